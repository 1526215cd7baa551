#pragma once
// "Dönemsel Stok Hareket Raporu": stock cards with what came in and went
// out within a period (a date range, optionally one special code of the
// movements), local money and one currency side by side (STDNMHRKUST), and
// the totals per money (STDNMHRKALT). Nothing is brought in from before
// the period.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"

class TF_StokHrDonemF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_StokHrDonemF(QWidget* owner = nullptr);
    ~TF_StokHrDonemF() override;

    TZtAdQuery Stok_Q, IBQuery1;
    TZtMemoryData Alt_T;
    db::DataSource Stok_S, Alt_S;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    QLineEdit *EditSTOKKODU = nullptr, *EditOZELKODU = nullptr;
    QComboBox *ComboGRUBU = nullptr, *ComboALTGRUP = nullptr, *ComboDOVIZ = nullptr;
    QWidget* GroupDVZ = nullptr;
    QCheckBox *CheckKPBDVZ = nullptr, *CheckBAKIYE = nullptr;
    TRadyoGrubu* RadioISLEM = nullptr;
    TsDBDateEdit *DateTARIH1 = nullptr, *DateTARIH2 = nullptr;
    int Sayi = 0;

    // The movement condition text the procedures get, its literals quoted.
    QString Sart() const;
    QStringList ListeSql(liste::TKosullar& K);
    void AltToplamAl(const QStringList& Sql, const liste::TKosullar& K);

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    void KartAcIslem() override;
    void KayitYok() override;
    int KayitSayisi() override { return Sayi; }
    QString YazdirDosyasi() const override { return QStringLiteral("DStDnmRap.lrb"); }

private:
    void bagla(TZtAdQuery& Q, const liste::TKosullar& K) const;
};
