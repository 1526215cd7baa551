#pragma once
// A new working year with the data of the company's latest year: the form
// and the run.
//
// The run, in this order (each name is the step a failure message names):
//   "Kopya"        backup of the source year's two databases and a verified
//                  restore into a working folder "<year>.devir" beside the
//                  company's years (a leftover one goes first);
//   "Bağlantı"     the year and picture connections switch to the copies
//                  (one scope: they return on every way out);
//   module steps   current accounts, stock, cash, documents, cheques, bank
//                  (company/DevirAdimi.h) and the kept tables;
//   "Boşaltma"     every table still listed is emptied (Table.ini);
//   "Sayaçlar"     the counter dialog and the counter fields of AYAR;
//   "Commit"       the one transaction of the copy;
//   "Generatörler" the generators of the reset counters (outside transactions);
//   "Resimler"     the picture copy's deletions, a transaction of their own;
//   "Geri Dönüş"   the connections back on the open year;
//   "Klasör"       the working folder takes the year's name;
//   "Yıl"          the SIRKET_YIL row, last.
// Any failure rolls back both transactions, removes the working folder and
// adds no row; the connections are back on the open year.
#include "company/DevirAdimi.h"
#include "ui/forms/ZtFormBaseU.h"

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QTabWidget;
class TD_Sirket;
class TJvCalcEdit;
class TsDBDateEdit;
class TsDBRadioGroup;
class TZTProgress;
class TZtMemoryData;

// Called between the run's steps with the next step's name (tests fail the
// run there); unset: nothing.
extern std::function<void(const QString& Adim)> DevirAdimArasi;

// The counter list: one row per counter the run may reset.
struct TDevirSayaci {
    QString GEN_NAME, AYARDS_ALAN, MESAJ;
    int COUNT = 0;
    bool SIFIRLA = false;
};

class TCalismaYiliDevri {
public:
    TCalismaYiliDevri(TD_Sirket& Sirket, const QString& Yil, const TDevirSecenekleri& Secenek);
    ~TCalismaYiliDevri();

    std::function<void(int Maks, const QString& Metin)> Ilerleme;
    std::function<void()> Ilerle;
    // Shows the counter list; the user ticks rows. Unset: kept as proposed.
    std::function<void(std::vector<TDevirSayaci>& Sayaclar)> SayacSor;
    // Where Table.ini and Generator.ini go (with trailing "/").
    QString AyarDizini;

    // The source year (the company's highest), its folder and the new one.
    int KaynakYil() const { return kaynakYil_; }
    QString KaynakKlasor() const;
    QString YeniKlasor() const;
    QString CalismaKlasoru() const;

    // The module steps the options need whose tables the source holds but
    // which no module registered: the message naming them, empty when none.
    QString EksikAdimlar();
    // Steps 7 to 15 and the year row; throws on failure after taking back
    // everything (Adim names the step that failed).
    void Calistir();
    QString Adim;

private:
    void kopyala();
    void moduller(TDevirOrtami& o);
    void bosalt(TDevirOrtami& o);
    void sayaclar(TDevirOrtami& o);
    void adim(const QString& Ad);
    void modulAdimi(TDevirOrtami& o, const QString& Ad);
    void belgeAdimlari(TDevirOrtami& o);
    std::vector<TDevirSayaci> sayacListesi_;
    TD_Sirket& s_;
    QString yil_;
    TDevirSecenekleri secenek_;
    int kaynakYil_ = 0;
    QString sirketKlasoru_;
};

class TK_CalismaYilDvF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_CalismaYilDvF(TD_Sirket& Sirket, QWidget* owner = nullptr);
    ~TK_CalismaYilDvF() override;

    QLineEdit* Edit1 = nullptr;
    TsDBDateEdit* DateSON = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QWidget *TabAktarim = nullptr, *TabYTL = nullptr;
    QPushButton *IQGrap1 = nullptr, *ZtWinButton1 = nullptr, *ZtWinButton2 = nullptr, *ZtWinButton3 = nullptr;
    TZTProgress* ZTProgress1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QCheckBox *CheckCKART, *CheckCBKY, *CheckCRGR, *CheckTAKSIT, *CheckTKPL, *CheckSKART, *CheckSBKY, *CheckSTGR,
        *CheckKKART, *CheckKSBK, *CheckKSGR, *CheckFTGR, *CheckIRS, *CheckIRSGR, *CheckTEKGR, *CheckTEKLIF_DURUMU,
        *CheckSIPGR, *CheckSIPARIS_DURUMU, *CheckCSPR, *CheckCSODN, *CheckBNKR, *CheckBNBKY, *CheckSRVFAT,
        *CheckSRVGR, *CheckSRVSB, *CheckSRNO, *CheckNAKGR, *CheckNAKSBT, *CheckURTTN, *CheckDVZHR, *CheckYTL;
    TJvCalcEdit *CalcKPB, *CalcDVZ;
    QLabel* LabelDVZ;
    TsDBRadioGroup *RadioCRBKY, *RadioVAL, *RadioSTFY, *RadioTEMINAT, *RadioHAS, *RadioORAN, *RadioSTOK,
        *RadioYUVARLA;
    QLineEdit *EditPRBR, *EditPRSM, *EditKC_BR, *EditKC_SMG;
    QLabel *LabelYUV0, *LabelYUV1, *LabelYUV2;
    QWidget* PanelGEN = nullptr;
    QListWidget* GeneratorListesi = nullptr;

    // The options as the controls hold them.
    TDevirSecenekleri Secenekler() const;
    void IQGrap1Click();
    void TumunuSec(bool Secili);
    void CheckYTLClick();
    void RadioCRBKYClick();
    void RadioYUVARLAClick();
    // The old lira of the open year into new lira: the tab's texts into
    // AYAR, every local-money amount and rate divided by 1,000,000 and
    // rounded to the tab's decimals, in one transaction. Nothing calls it.
    void YTLCevir();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void calistir();
    void sayacSor(std::vector<TDevirSayaci>& Sayaclar);
    void etkin(bool Acik);
    TD_Sirket& s_;
};
