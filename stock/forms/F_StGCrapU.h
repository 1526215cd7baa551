#pragma once
// "Giriş Çıkış Raporu": stock cards with the quantity and local amount that
// came in and went out in a date range (carry-over excluded), optionally of
// one warehouse (STGRCKRPUST), the split of the current stock by money and
// the totals per money (STGRCKRPALT).
#include "stock/forms/StokEnvanterCercevesi.h"

class QLabel;

class TF_StGCrapF : public TStokEnvanterF {
    Q_OBJECT
public:
    explicit TF_StGCrapF(QWidget* owner = nullptr);
    ~TF_StGCrapF() override;

    TZtMemoryData Dvz_T;
    db::DataSource Dvz_S;
    TZTRXDBGrid* ZTRXDBGrid3 = nullptr;
    QLabel* LabelST2 = nullptr;
    QCheckBox* CheckBAKIYE = nullptr;
    TRadyoGrubu* RadioISLEM = nullptr;
    TJvCalcEdit *RxCalcKPB1 = nullptr, *RxCalcKPB2 = nullptr;
    QLineEdit *EditMIKTAR1 = nullptr, *EditMIKTAR2 = nullptr;
    TsDBDateEdit *DateEdit1 = nullptr, *DateEdit2 = nullptr;

    // The condition text the procedures get, as an SQL expression of the
    // list statement: typed values stand in it as literals whose quotes the
    // database doubles. Dovizli: with the currency-account condition.
    QString SartIfadesi(bool Dovizli) const;
    QStringList ListeSql(liste::TKosullar& K);
    void AltToplamAl(const QStringList& Sql, const liste::TKosullar& K);
    // The split of the current stock by money into Dvz_T.
    void DovizDokumu();

protected:
    void GosterEk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    QString YazdirDosyasi() const override { return QStringLiteral("DStGC.lrb"); }

private:
    void bagla(TZtAdQuery& Q, const liste::TKosullar& K) const;
};
