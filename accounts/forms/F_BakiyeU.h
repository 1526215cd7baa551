#pragma once
// "Cari Bakiyeler Listesi (Ort.Valör)": the cards with their local and
// currency balances, sides and valors computed by the balance procedures,
// the general totals per currency and the current card's currency balances.
#include "core/data/ZtAdQuery.h"
#include "accounts/forms/CariListeOrtak.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"

#include <QVariantMap>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Bakiyeler Listesi (Hareketli)": the balances list without valors, with the
// selected card's last movements in D_Cari's CariHr_Ara_Ds.
class TF_BakiyeHrkF;

class TF_BakiyeF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_BakiyeF(QWidget* owner = nullptr);
    ~TF_BakiyeF() override;
    // The list with movements: no valors, the last N movements of the card.
    bool Hareketli() const { return hareketli_; }

    TZtAdQuery Bky_Q, Toplam_Q;
    TZtMemoryData Alt_T, RxDVZ;
    db::DataSource Bky_S, Alt_S, RxDVZ_S;
    TZTRXDBGrid *ZTRXDBGrid2 = nullptr, *ZTRXDBGrid3 = nullptr;
    QLabel* LabelSTATE = nullptr;
    QWidget* PanelDVZ = nullptr;
    // "Filtreleme"
    QLineEdit *EditBLCRKODU1 = nullptr, *EditBLCRKODU2 = nullptr, *EditCARIKODU = nullptr, *EditOZEL_KOD = nullptr,
              *EditOZEL_KOD2 = nullptr, *EditOZEL_KOD3 = nullptr, *EditUNVANI = nullptr, *EditADI = nullptr,
              *EditSOYADI = nullptr, *EditIL = nullptr, *EditILCE = nullptr;
    QComboBox *ComboGRUBU = nullptr, *ComboGRUPALT = nullptr, *ComboDVBKY = nullptr;
    QCheckBox* CheckPAZ = nullptr;
    // "Aralıklar"
    QComboBox* ComboBox2 = nullptr;
    TJvCalcEdit *RxCalcEditKPB1 = nullptr, *RxCalcEditKPB2 = nullptr, *RxCalcEditDVZ1 = nullptr, *RxCalcEditDVZ2 = nullptr;
    QCheckBox *CBHasKPB = nullptr, *CBHasDVZ = nullptr, *CheckKPBDVZ = nullptr;
    QWidget *GroupBoxDV = nullptr, *GroupBoxKPB = nullptr;
    TsDBDateEdit* DateSONTRH = nullptr;
    // "Aralıklar 2"
    TsDBDateEdit* DateBUGUN = nullptr;
    TRadyoGrubu* RadioVAL = nullptr;
    QCheckBox *CheckMAIL = nullptr, *CheckBoxCep = nullptr;
    QAction *CrHarRapor = nullptr, *TopluHar = nullptr;
    // "Toplu Mail Gönder" (off: the mail form is not part of this installation)
    QPushButton* ZtWinButton1 = nullptr;
    // The SMS list (SMS mode): one row per listed card, its grid and message.
    TZtMemoryData RxSave;
    db::DataSource RxSave_S;
    QWidget* PanelSMS = nullptr;
    TZTRXDBGrid* ZTRXDBGrid4 = nullptr;
    QPlainTextEdit *MemoMesajMetni = nullptr, *MemoOrnekMesaj = nullptr;
    QLabel *LabelMesajUzunlugu = nullptr, *LabelMesajUzunlugu2 = nullptr;
    QPushButton* Gonder = nullptr;
    QAction *HepsiniIsaretle = nullptr, *Hepsinikaldir = nullptr, *Sablon = nullptr;
    // Opened by "Bakiyeler Listesinden SMS".
    const bool SmsModu;
    // "Son " ... "Hareketi göster" (the list with movements)
    TJvCalcEdit* RxCalcHRK = nullptr;
    // The currency expression of the last listing.
    QString VrsDvz;
    // The per-card sums in grouped statements (the default) or by the balance
    // procedures, one call per card.
    bool GrupluYol = true;

    // The list statement's lines (its typed values bound from K).
    QStringList ListeSql(liste::TKosullar& K);
    // Fills the open dealer export's table from a listing and closes
    // (nothing while no export form is open).
    void DisariBesle();
    // The tables by component name (layout printing).
    db::DataSet* Veri(const QString& Ad);
    // RxSave from the listed cards (at most 3000), each with its local and
    // shown-currency balance texts.
    void SMSListeAktar();
    // The personal message of the current SMS row ("#1" .. "#4").
    QString OzelMesajOlustur(const QString& Mesaj);

protected:
    TF_BakiyeF(const QString& Ad, bool Hareketli, QWidget* owner);
    void GosterIlk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    void KartAcIslem() override;
    QString YazdirDosyasi() const override {
        return hareketli_ ? QStringLiteral("CariBakiyeHrk.lrb") : QStringLiteral("DBakiye.lrb");
    }
    void done(int r) override;

private:
    void altToplamAyarla(const QStringList& Sql, const liste::TKosullar& K);
    void dovizAyrintisi();
    void sonHareketler();
    void topluHareket();
    void smsPaneli();
    carif::SmsPaneli sms_{};
    bool hareketli_ = false;
    void hassasiyetKutusu(QCheckBox* Kutu, TJvCalcEdit* Min, bool Doviz);
    QString yerelKosul_, dovizKosul_, tplBaglanti_, dovizFiltre_;
    QVariantMap bakiyeDegerleri_;
};

class TF_BakiyeHrkF : public TF_BakiyeF {
    Q_OBJECT
public:
    explicit TF_BakiyeHrkF(QWidget* owner = nullptr) : TF_BakiyeF(QStringLiteral("F_BakiyeHrkF"), true, owner) {}
};

// "Toplu Mail Gönder": the mail form in bulk mode over the listed rows, their
// e-mail and key columns. Filled by the accessories; empty keeps the button off.
extern std::function<void(db::DataSet& Veri, const QString& MailAlani, const QString& KodAlani)> BakiyeTopluMail;
