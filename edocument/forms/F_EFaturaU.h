#pragma once
// The e-invoice list in three modes (FormDurumKodu): 1 invoices waiting to be
// sent, sent by selection; 2 sent invoices whose state is not final, queried
// from the integrator; 3 sent invoices in a final state. Sending, querying
// and approval go through the form's own sender.
#include "reporting/frame/ListeFormu.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QToolButton;
class TEStatetSender_Lumora;
class TZtAdQuery;
class TZtFormStorage;
class TZtTimeEdit;
namespace db {
class DataSource;
}

class TF_EFaturaF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_EFaturaF(QWidget* owner = nullptr);
    ~TF_EFaturaF() override;

    std::unique_ptr<TZtAdQuery> Fatura_Q;
    std::unique_ptr<db::DataSource> Fatura_S;
    QWidget* TabSheet1 = nullptr;
    TRadyoGrubu* RadioFATTIPI = nullptr;
    TsDBDateEdit *DateTARIH1 = nullptr, *DateTARIH2 = nullptr;
    // the invoice's time (SAATI) from / to, beside the dates
    TZtTimeEdit *EditSAAT1 = nullptr, *EditSAAT2 = nullptr;
    QLineEdit *EditFaturaNo1 = nullptr, *EditFaturaNo2 = nullptr, *EditFaturaNo = nullptr, *EditCRKODU1 = nullptr;
    QComboBox *ComboDRM = nullptr, *ComboGONDTIPI = nullptr, *ComboYAZDIRILDI = nullptr;
    QWidget *PanelDRMFiltre = nullptr, *PanelGONDERIM = nullptr, *PanelDURUMSRG = nullptr;
    QPushButton *ZtWinButton1 = nullptr, *ZtWinButton2 = nullptr, *BtnGONDER = nullptr, *BtnDURUMSRG = nullptr,
                *BtnEFATYAZDIR = nullptr;
    QDialog* PanelMnlFtOnay = nullptr;
    // Options of the send: what happens to the PDF of a paper e-archive invoice.
    QPushButton* sBitBtnZT2 = nullptr;
    QDialog* PanelSecenek = nullptr;
    QCheckBox *CheckEArsivKagitYazdir = nullptr, *CheckEArsivKagitGoruntule = nullptr;
    // Keeps the two option boxes from one use of the form to the next.
    TZtFormStorage* JvFormStorage1 = nullptr;
    QLineEdit* EditGUID = nullptr;
    QPushButton* sBitBtnZT3 = nullptr;
    QAction *Gonder = nullptr, *MnlFtOnayla = nullptr;
    QToolButton* SpeedMnlFtOnay = nullptr;
    // A message of the form: AAbortSatate is true for an error that ended the
    // running action. When set, the messages of sending, the state query and
    // the approval go here instead of message boxes.
    using TOperationMessage = std::function<void(bool AAbortSatate, const QString& AMessage)>;
    TOperationMessage OperationMessage;
    // The failures of the last send run, one line each: "<fatura no>: <mesaj>".
    QStringList SonHatalar;

    // The sender, made on first use with the active company and year.
    TEStatetSender_Lumora* Gonderici();
    void GonderExecute();
    void BtnDURUMSRGClick();
    // Prints the PDF of every listed invoice (fetched when missing) and marks it printed.
    void BtnEFATYAZDIRClick();
    void MnlFtOnaylaExecute();
    void sBitBtnZT3Click();
    void ZtWinButton1Click();
    void ZtWinButton2Click();

    // Prints a PDF file on the program's current printer; false when it cannot.
    static bool PDFYazdir(const QString& Dosya);
    // Opens a file in the program the system gives it; replaceable (tests).
    static inline std::function<bool(const QString&)> DosyaAcici;

    // Display texts of the list's codes ("" for others).
    static QString EFaturaTuruMetni(int Tur);
    static QString SenaryoMetni(int Senaryo);
    static QString FatDurumMetni(int FatDurum);

protected:
    void DurumKoduChange() override;
    void GosterIlk() override;
    void FiltreUygula() override;
    void FiltreSonrasi() override;
    void TemizleEk() override;
    void KartAcIslem() override;
    void KayitYok() override;
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    // An error that ends the action / an information, through OperationMessage when set.
    void HataMesaji(const QString& Mesaj, QWidget* Kontrol = nullptr);
    void BilgiMesaji(const QString& Mesaj, QWidget* Kontrol = nullptr);
    QString durumSarti() const;
    QList<qint64> seciliKodlar();
    std::unique_ptr<TEStatetSender_Lumora> gonderici_;
    QAction* mnlFtOnayTusu_ = nullptr;
    bool pazGizlendi_ = false;
    bool odaklandi_ = false;
};
