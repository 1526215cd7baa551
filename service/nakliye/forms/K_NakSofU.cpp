/*
 * Builds the driver card in code and binds its controls to D_Nakliye->Sofor_S, so that typing,
 * navigating and saving act on the shared dataset Sofor_Ds. The constructor lays out the page,
 * wires the keys and loads the drivers; the first show registers the card in the global K_NakSofF,
 * through which other code can reach it. The find command and the driver search form exchange
 * their result through globals, and closing the card also closes the shared dataset.
 */
#include "service/nakliye/forms/K_NakSofU.h"

#include "core/general/ZtGenel.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "service/nakliye/forms/A_NakliyeSoforAraU.h"
#include "service/nakliye/forms/NakliyeOzelAlan.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/ZtBitBtn.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace finansform;
using finans::T;

TK_NakSofF::TK_NakSofF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_NakSofF"));
    resize(520, 520);
    db::DataSource* s = &D_Nakliye->Sofor_S;
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    Bul = eylem(this, "Bul", "Bul", QKeySequence(Qt::Key_F7), [this] { BulExecute(); });
    Bul->setToolTip(T("Şoför Bul"));
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    arac->addAction(Bul);
    arac->addAction(Kapat);
    ana->addWidget(arac);
    ZTFormHeader1 = KartBasligi(this, "Şoför Kayıt");
    ana->addWidget(ZTFormHeader1);
    PageControl1 = adli(new QTabWidget(this), "PageControl1");
    TabSheet1 = SayfaEkle(PageControl1, "TabSheet1", "Şoför Bilgiler");
    TabSheet2 = SayfaEkle(PageControl1, "TabSheet2", "Özel Tanımlar");
    auto* g = new QFormLayout(TabSheet1);
    // Object name and column come from one string: edit("ADI") makes a control named DBEditADI
    // bound to ADI. A misspelt column would therefore give both a wrong name and a wrong binding.
    const auto edit = [this, s](const char* alan) {
        return bagla(new TsDBEdit(TabSheet1), QByteArray("DBEdit").append(alan).constData(), s, alan);
    };
    DBEditADI = edit("ADI");
    DBEditSOYADI = edit("SOYADI");
    DBEditTEL1 = edit("TEL1");
    DBEditTEL2 = edit("TEL2");
    DBEditEVTEL = edit("EVTEL");
    DBEditFAX = edit("FAX");
    DBEditCEPTEL = edit("CEPTEL");
    DBEditARAC_TEL = edit("ARAC_TEL");
    DBEditPLAKA = edit("PLAKA");
    DBEditOZEL_KODU = edit("OZEL_KODU");
    DBDateEditKY_TARIHI = bagla(new TsDBDateEdit(TabSheet1), "DBDateEditKY_TARIHI", s, "KY_TARIHI");
    DBMemoADRES = bagla(new TsDBMemo(TabSheet1), "DBMemoADRES", s, "ADRES");
    DBMemoNOT1 = bagla(new TsDBMemo(TabSheet1), "DBMemoNOT1", s, "NOT1");
    for (TsDBMemo* m : {DBMemoADRES, DBMemoNOT1}) m->setMaximumHeight(60);
    g->addRow(T("Adı"), DBEditADI);
    g->addRow(T("Soyadı"), DBEditSOYADI);
    g->addRow(T("Telefon 1"), DBEditTEL1);
    g->addRow(T("Telefon 2"), DBEditTEL2);
    g->addRow(T("Ev Telefonu"), DBEditEVTEL);
    g->addRow(T("Fax"), DBEditFAX);
    g->addRow(T("Cep Telefonu"), DBEditCEPTEL);
    g->addRow(T("Araç Tel."), DBEditARAC_TEL);
    g->addRow(T("Plaka"), DBEditPLAKA);
    g->addRow(T("Özel Kodu"), DBEditOZEL_KODU);
    g->addRow(T("Kayıt Tarihi"), DBDateEditKY_TARIHI);
    g->addRow(T("Adresi"), DBMemoADRES);
    g->addRow(T("Not"), DBMemoNOT1);
    ZTOzelAlan1 = adli(new TZTOzelAlan(TabSheet2), "ZTOzelAlan1");
    (new QVBoxLayout(TabSheet2))->addWidget(ZTOzelAlan1);
    ana->addWidget(PageControl1, 1);
    auto* alt = new QHBoxLayout;
    DBNavigator1 = adli(new TZtDBNavigator(this), "DBNavigator1");
    DBNavigator1->SetDataSource(s);
    alt->addWidget(DBNavigator1, 1);
    ZtWinButtonKayitSayisi = KartDugmesi(this, "ZtWinButtonKayitSayisi", "Kayıt Sayısı ?");
    alt->addWidget(ZtWinButtonKayitSayisi);
    ana->addLayout(alt);
    StatusPanel1 = adli(new QLabel(this), "StatusPanel1");
    ana->addWidget(StatusPanel1);
    // The count is taken on demand only, and the click does nothing while the dataset is closed or
    // ZtGenel1 is not there.
    connect(ZtWinButtonKayitSayisi, &QPushButton::clicked, this, sinirda([this] {
                if (ZtGenel1 && D_Nakliye->Sofor_Ds.active())
                    StatusPanel1->setText(QString::number(ZtGenel1->KayitSayisiAl1(
                        D_Nakliye->Sofor_Ds, QStringLiteral("NAK_SOFOR"), QStringLiteral("BLNK_SFKODU"))));
            }));

    KartKisayollari(this, D_Nakliye->Sofor_Ds);
    const QList<QWidget*> sira{DBEditADI,   DBEditSOYADI,   DBEditTEL1,  DBEditTEL2,      DBEditEVTEL,
                               DBEditFAX,   DBEditCEPTEL,   DBEditARAC_TEL, DBEditPLAKA, DBEditOZEL_KODU,
                               DBDateEditKY_TARIHI};
    // Enter walks through the controls in this order. The two memos are left out, since Enter has
    // to start a new line there.
    tusfiltre::EnterIleGec(this, sira);
    FormKonumAyarla(this);
    FormRenkAyarla(this);

    nakliyef::ozelAlanKur(*ZTOzelAlan1, s, QStringLiteral("NAK_SOFOR"), QStringLiteral("NAKSEVKSOFOR"));
    // every driver; a row the slip card hands in (an account made a driver) stays
    TZtAdQuery& d = D_Nakliye->Sofor_Ds;
    // A dataset in Insert state already holds a row prepared by the caller, as AraciBulExecute of
    // the slip card does. Opening the full list then would throw that row away.
    if (d.state() != db::DataSetState::Insert) finans::Ac(d, QStringLiteral("SELECT * FROM NAK_SOFOR"));
}

TK_NakSofF::~TK_NakSofF() {
    if (K_NakSofF == this) K_NakSofF = nullptr;
}

// Show events come again whenever the card is hidden and shown, so gosterildi_ lets the setup run
// once per opening; kapanabilir resets it.
void TK_NakSofF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    baslikAl(this);
    K_NakSofF = this;
    PageControl1->setCurrentWidget(TabSheet1);
    if (TsBitBtnZT* b = ZTOzelAlan1->ZtWinButton()) b->setText(T("Ayar"));
    DBEditADI->setFocus();
}

// The page is turned first because a control on a hidden page cannot take the focus. A name other
// than SOYADI or PLAKA lands on the first name.
void TK_NakSofF::Odakla(const QString& Alan) {
    PageControl1->setCurrentWidget(TabSheet1);
    if (Alan == QLatin1String("SOYADI")) DBEditSOYADI->setFocus();
    else if (Alan == QLatin1String("PLAKA")) DBEditPLAKA->setFocus();
    else DBEditADI->setFocus();
}

void TK_NakSofF::BulExecute() {
    TZtAdQuery& d = D_Nakliye->Sofor_Ds;
    if (ZtGenel1 && ZtGenel1->DsKontrol(d, dksEditInsert)) {
        ZtGenel1->MesajBilgi(T("Öncelikle kaydı tamamlayınız."));
        return;
    }
    // Cleared before the search opens, so that a choice left from an earlier search is not taken
    // when this one is cancelled.
    NakSoforSecildi = false;
    anamenu::FormuAc(QStringLiteral("TA_NakliyeSoforAraF"));
    if (!NakSoforSecildi) return;
    // The row can be located only in an open list, so a closed dataset is loaded with every driver
    // first.
    if (!d.active()) finans::Ac(d, QStringLiteral("SELECT * FROM NAK_SOFOR"));
    d.locate(QStringLiteral("BLNK_SFKODU"), SecilenSoforKodu);
}

// False keeps the card open with its data untouched. Once KayitKapanisi agrees, the dataset is
// closed and the global pointer given up, but only if it still points to this card.
bool TK_NakSofF::kapanabilir() {
    TZtAdQuery& d = D_Nakliye->Sofor_Ds;
    if (!KayitKapanisi(d)) return false;
    d.close();
    if (K_NakSofF == this) K_NakSofF = nullptr;
    gosterildi_ = false;
    return true;
}
