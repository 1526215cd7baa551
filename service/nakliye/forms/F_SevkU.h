#pragma once
// "Eski Sevk Kayıtları": the trips of NAK_SEVK with their driver, the fuel
// taken and the income and expense of their expense rows, the kilometres
// driven and the fuel consumption; totals per tonnage unit (with the drivers
// and plates of the unit) and a general row; F8 opens the trip card.
//
// A trip whose return and departure readings are equal has no consumption
// (NULL): the division goes through NULLIF, so the list, its filter on the
// consumption and its totals still run.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"
#include "service/nakliye/forms/SevkListeOrtak.h"

class QPlainTextEdit;
class TZtBtnEdit;
class TZTOzelAlan;

class TF_SevkF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_SevkF(QWidget* owner = nullptr);
    ~TF_SevkF() override;

    TZtAdQuery SevkAra_Q, IBQuery1;
    TZtMemoryData Toplam_T;
    db::DataSource SevkAra_S, Toplam_S;
    // The designed statement every filter starts from.
    QStringList SevkAra_Q_SQL;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    // the trip and driver filters of "Filtre 1" and "Filtre 2"
    nakliyef::SevkFiltreleri Sevk;
    QLineEdit *EditSVKODU1 = nullptr, *EditSVKODU2 = nullptr, *EditSEVKNO = nullptr, *EditADI = nullptr,
              *EditSOYADI = nullptr, *EditPLAKA = nullptr, *EditSILI = nullptr;
    TZtBtnEdit* EditSOFOR = nullptr;
    QPlainTextEdit* MemoSADRES = nullptr;
    TsDBDateEdit *RxDateSEVK1 = nullptr, *RxDateSEVK2 = nullptr, *RxDateCIKIS1 = nullptr, *RxDateCIKIS2 = nullptr,
                 *RxDateDONUS1 = nullptr, *RxDateDONUS2 = nullptr;
    TJvCalcEdit *RxCalcNak1 = nullptr, *RxCalcNak2 = nullptr, *RxCalcTon1 = nullptr, *RxCalcTon2 = nullptr,
                *RxCalcMazot1 = nullptr, *RxCalcMazot2 = nullptr;
    QCheckBox* CheckGRUPLA = nullptr;
    TZTOzelAlan* ZTOzelAlan1 = nullptr;
    QAction *actYazdir = nullptr;

    // The list statement with its conditions (the same ones for the totals).
    QStringList ListeSql(liste::TKosullar& K);
    // Previews "SevkListe" (0 print, 1 preview, 2 the report list editor).
    void SevkListeYazdir(int Oge);

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    void KartAcIslem() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void altToplamAl(const QStringList& Sql, const liste::TKosullar& K);
    void genelToplam();
};
