#pragma once
// The company card: companies with their general, private and identity
// data, working years, e-document switches and logo.
#include "company/KartYardim.h"

#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TD_Sirket;
class TsDBCheckBox;
class TsDBMemo;
class TZTRXDBGrid;
class TZtAdConnection;
class TZtStorage;
namespace db { class DataSource; }

// The card is shown; VERIYOLU_KUL when it was shown; the e-invoice switch
// was changed in it; the card changed a setting the session depends on
// (the main window logs off then).
extern bool IlkVeriYoluKul, EFaturaSecimiDegisti, SirketAyariDegisti;
// Ends the program when the card's last question says so (no company at
// all); quits the application by default.
extern std::function<void()> ProgramiBitir;
// The online help page of the card: Ayar.Ini YARDIMADRESI, else this default.
QString SirketYardimAdresi(const TZtStorage* Ayar);

class TK_SirketF : public TKartF {
    Q_OBJECT
public:
    // Resim: the session's picture database (the logo panel hides when it
    // is not connected); YardimAdresi: the page "Yardım" opens.
    TK_SirketF(TD_Sirket& Sirket, TZtAdConnection* Resim, const QString& YardimAdresi, QWidget* owner = nullptr);
    ~TK_SirketF() override;

    QTabWidget* PageControl1 = nullptr;
    QWidget *TabGenel = nullptr, *TabOzel = nullptr, *TabNufus = nullptr, *TabYillar = nullptr, *TabEDevlet = nullptr;
    QLineEdit *SIRKETKODU = nullptr, *VERIYOLU = nullptr;
    TsDBCheckBox *VeriYoluKul = nullptr, *EFaturaKullan = nullptr, *EArsivKullan = nullptr;
    // One program a line; read-only unless the session is the administrator's.
    TsDBMemo* BetikProgramlari = nullptr;
    QGroupBox *EAdres = nullptr, *LogoPanel = nullptr;
    QLabel* Logo = nullptr;
    TZTRXDBGrid* YilGrid = nullptr;
    QToolButton *SirketBulBtn = nullptr, *YardimBtn = nullptr, *KapatBtn = nullptr;
    QPushButton *YilOlusturBtn = nullptr, *YilSilBtn = nullptr, *MailYazBtn = nullptr, *WebBtn = nullptr,
                *LogoEkleBtn = nullptr, *LogoKaldirBtn = nullptr, *LogoGosterBtn = nullptr;

    void SirketBulClick();
    void YardimClick();
    void YilOlusturClick();
    void YilSilClick();
    void MailYazClick();
    void WebClick();
    void LogoEkle(const QString& Dosya);
    void LogoEkleClick();
    void LogoKaldirClick();
    void LogoGosterClick();
    void EFaturaClick();
    void VeriYoluClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool kapanabilir() override;

private:
    void logoGoster();
    void alanaGit(const QString& Alan);
    TD_Sirket& s_;
    TZtAdConnection* resim_;
    QString yardim_;
    std::unique_ptr<db::DataSource> sirketSrc_, yilSrc_;
};
