#pragma once
// "Banka Hareket Raporları" and "Banka Likit Akışı": the bank movements of
// BANKAHR chosen by the filters through D_Banka->BankaHr_Ara_Ds, with a
// running balance when one account is listed and in/out totals per
// currency. The liquidity flow keeps only settled cheques and notes and
// looks at value dates up to today. A row opens the movement card, with the
// list's rows reachable from it, or the account card.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"

#include <QHash>
#include <QStringList>

class QComboBox;
class QLineEdit;
namespace liste { class TKosullar; }

class TF_BankaHrkF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_BankaHrkF(QWidget* owner = nullptr);
    ~TF_BankaHrkF() override;

    TZtAdQuery IBQuery1;
    TZtMemoryData Alt_T, Bky_T;
    db::DataSource Alt_S;

    // page "Bank.Bilg."
    QLineEdit *EditBKKODU1 = nullptr, *EditBKKODU2 = nullptr, *EditBNADI = nullptr, *EditSUBESI = nullptr,
              *EditHESNO = nullptr;
    QComboBox* ComboHESTURU = nullptr;
    // page "Hr.Bilg."
    QLineEdit *EditBHKODU1 = nullptr, *EditBHKODU2 = nullptr, *EditOKODU = nullptr, *EditKKT = nullptr,
              *EditSLIPT = nullptr;
    QComboBox *ComboISTURU = nullptr, *ComboCSISTURU = nullptr;
    TRadyoGrubu* RadioTTURU = nullptr;
    // page "Aralıklar"
    TsDBDateEdit *DateVADE1 = nullptr, *DateVADE2 = nullptr, *DateTARIH1 = nullptr, *DateTARIH2 = nullptr;
    TJvCalcEdit *RxCalc1 = nullptr, *RxCalc2 = nullptr;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    QAction *BankaBul = nullptr, *BankaKartAc = nullptr;

    // The list statement for the filters now on the form (its values bound).
    QStringList ListeSql(liste::TKosullar& K);
    void AltToplamAl(const QStringList& Sql, const liste::TKosullar& K);
    // Whether the running balance is shown: a bank name given or one account.
    bool BakiyeGoster();
    // The running balance of the listed rows, in list order, from 0.
    void BakiyeHesapla();
    void BankaBulExecute();
    void BankaKartAcExecute();
    // The list's own tables by component name, for the layout printer.
    db::DataSet* VeriBul(const QString& Bilesen);

    void GosterIlk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    void KartAcIslem() override;
    QString YazdirDosyasi() const override { return QStringLiteral("DBanka.lrb"); }

protected:
    void KayitYok() override;
    void showEvent(QShowEvent* e) override;

private:
    void kartAc();
    QHash<qint64, double> bakiyeler_;
    bool etkinlesti_ = false;
};

extern TF_BankaHrkF* F_BankaHrkF;
