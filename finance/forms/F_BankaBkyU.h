#pragma once
// "Banka Bakiyeler Listesi": for every bank account the filter keeps, money
// in, money out, the balance and its side up to a value date (cheques and
// notes only once settled), and the same per currency. A row opens the
// account card or the movement list on its account.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"

class QComboBox;
class QLineEdit;

namespace bankabky {
// Banka_T and RxMemoryData2 from the grouped rows of Q (BLBKKODU,
// TUTAR_TURU, BANKA_ADI, HESAP_NO, HESAP_TURU, SUBESI, TUTARI).
void Doldur(db::DataSet& Q, TZtMemoryData& Banka_T, TZtMemoryData& Toplam_T);
} // namespace bankabky

class TF_BankaBkyF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_BankaBkyF(QWidget* owner = nullptr);
    ~TF_BankaBkyF() override;

    TZtAdQuery Banka_Q;
    TZtMemoryData Banka_T, RxMemoryData2;
    db::DataSource Banka_S, Toplam_S;

    QLineEdit *EditBKKODU1 = nullptr, *EditBKKODU2 = nullptr, *EditBNADI = nullptr, *EditSUBESI = nullptr,
              *EditHESNO = nullptr;
    QComboBox* ComboHESTURU = nullptr;
    TsDBDateEdit* DateTARIH1 = nullptr;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    QAction *BankaBul = nullptr, *BnHrk = nullptr, *BnLkt = nullptr;

    QStringList ListeSql(liste::TKosullar& K);
    void BankaBulExecute();
    // The movement list on the current row's account (liquidity flow or not).
    void HareketListesi(bool Likit);
    db::DataSet* VeriBul(const QString& Bilesen);

    void GosterIlk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    void KartAcIslem() override;
    int KayitSayisi() override { return Banka_T.active() ? Banka_T.recordCount() : 0; }
    QString YazdirDosyasi() const override { return QStringLiteral("DBankaBky.lrb"); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

extern TF_BankaBkyF* F_BankaBkyF;
