#pragma once
// The bulk mail form ("Toplu Mail"): one message file per recipient written
// to a queue folder, then sent one by one with optional pacing; the files of
// a stopped run stay as unsent mail that can be sent again later.
#include "accessories/ZtMailKuyruk.h"
#include "core/util/ZtStorage.h"
#include "platform/mail/ZtMailDLLU.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTextBrowser;
class QTextEdit;
class QTreeWidget;
class TZtAppIniFileStorage;
class TZtFormStorage;
class TZtGenelCmp;
class TZtLangComboBox;
class TZtMailer;
namespace db {
class DataSet;
}

// Every message file of a run and those sent.
using TBittiEvent = std::function<void(const QStringList& MailListesi, const QStringList& Basarili)>;
// Before a record's message; false skips the record.
using TBeforeMailDosya = std::function<void(db::DataSet& Ds, bool& Devam)>;

class TMailFormF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TMailFormF(QWidget* Owner = nullptr);
    ~TMailFormF() override;

    TZtMailer* Mailer = nullptr;
    TZtGenelCmp* ZtGenel = nullptr;
    QObject* ZtTSG = nullptr;
    QString OcxPath;
    TZtLangComboBox* FieldCombo = nullptr;
    db::DataSet* Ds = nullptr;
    QString EMailField;
    int KayitSayisi = 0;
    bool SrkMail = false;
    TBittiEvent OnBitti;
    TBeforeMailDosya BeforeMailDosya;
    QString StorageFileName;

    // Whether the machine is on line; "unknown" counts as connected.
    static std::function<bool()> InternetVar;
    // One 500 ms step of a pause; the default keeps the window alive.
    std::function<void(int)> Bekle;

    QWidget* PanelBaslik = nullptr;
    QPushButton* BtnBaslik = nullptr;
    QLineEdit *EdtSunucu, *EdtGonderen, *EdtGorunen, *EdtKullanici, *EdtParola, *EdtAlici, *EdtKonu;
    QSpinBox *SpnPort, *SpnAdet, *SpnSure;
    QLabel* LblSSLYardim = nullptr;
    QCheckBox *ChkSSL, *ChkKopya, *ChkOkundu;
    QWidget* PanelAlici = nullptr;
    QPushButton *BtnCokSatir, *BtnRehber;
    QGroupBox* GrpSpam = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabMesaj, *TabOnizleme, *TabEkler, *TabHatalar, *TabGonderilmeyen;
    QRadioButton *RbGrafik, *RbMetin, *RbDuz;
    QTextEdit* XHtmlEditor = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QTreeWidget* LstAlanlar = nullptr;
    QPushButton *BtnGovdeEkle, *BtnGovdeKaydet, *BtnEkEkle, *BtnEkSil;
    QTextBrowser* Onizleme = nullptr;
    QTableWidget *GrdEkler, *GrdGonderilmeyen;
    QPlainTextEdit* MemoHatalar = nullptr;
    QPushButton *BtnGonder, *BtnTemizle;
    QLabel* StatusBar = nullptr;
    // the progress panel, shown in the popup "Bekleyiniz" during a run
    QDialog* DlgIlerleme = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* LblGonderiliyor = nullptr;
    QPushButton* BtnIptal = nullptr;
    // the multi-line address panel
    QDialog* DlgAdres = nullptr;
    QPlainTextEdit* MemoAdres = nullptr;
    QPushButton *BtnAdresTamam, *BtnAdresVazgec;

    QStringList Ekler;                              // attachments
    QList<mailkuyruk::GovdeResmi> RxHTMLImages;     // embedded images
    QList<QPair<QString, QString>> RxFieldList;     // field, caption
    QList<mailkuyruk::Gonderilmeyen> Gonderilmeyen_M;

    bool GonderimIptal = false;
    QString GonderilecekDizin;
    QStringList MailListesi, BasariliGonderimLst;
    bool Gonderilemeyenler = false;
    QString HTMLPartBody;
    ztmail::TMailDLL MailDLL;
    TZtStorage Storage;

    QString GetMesaj() const;
    void SetMesaj(const QString& AContent);
    void SetMesaj(const QStringList& AList);
    void SetHeaderColapse(bool AKapat);
    bool IsXHtmlCreated() const { return XHtmlEditor != nullptr; }

    // 0 the rich editor, 1 the memo with HTML highlighting, 2 plain text.
    int Mod() const;
    void ModSec(int Mod);
    void EkEkle(const QString& Dosya);
    // The queue root: the user's temporary folder + "Mail/".
    QString KuyrukKoku() const;
    void GonderClick();
    void GonderilmeyenleriTara();
    void ListeyiTemizle();
    void CokSatirYaz();
    void IptalClick();
    // The send loop, run inside the progress popup.
    void GonderimDongusu();

signals:
    void Ilerledi(int Sira, int Adet);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void govdeHazirla();
    QString mesajOlustur(const QString& Adres);
    bool kuyrukHazirla();
    void sekmeDegisti(int i);
    void onizle();
    void alanCiftTik();
    void govdeEkle();
    void govdeKaydet();
    void ekleriGoster();
    void ayarlariOku();
    void ayarlariYaz();
    QString metin() const;

    bool acildi_ = false;
    bool kapandi_ = false;
    TZtAppIniFileStorage* formDosya_ = nullptr;
    TZtFormStorage* formDurum_ = nullptr;
};
