/*
 * Lets the user choose what goes into the barcode exchange file and writes it from the rows of the
 * stock list. The check boxes and the price combo are read when the button is pressed, and Aktar
 * hands them to stok::BarkodSatirlari, which turns the query's rows into text lines. Those lines
 * are collected in memory and passed to stok::BarkodDosyasiYaz in one call. The query is the
 * shared D_Stok->Stok_Ara2_Ds; nothing here opens it, so the list must already be loaded.
 */
#include "stock/forms/K_BarkodAktarU.h"

#include "shell/services/FiyatListesiAdlari.h"
#include "stock/BarkodDosyasi.h"
#include "stock/D_StokU.h"
#include "stock/forms/StokFormOrtak.h"

#include "company/KartYardim.h"
#include "company/SirketForm.h"
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "reporting/frame/ListeFormu.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/forms/ZTFormHeader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using stokform::U;

TK_BarkodAktarF::TK_BarkodAktarF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_BarkodAktarF"));
    FormKonumAyarla(this);
    ZTFormHeader1 = new TZTFormHeader(this);
    ZTFormHeader1->setObjectName(QStringLiteral("ZTFormHeader1"));
    ZTFormHeader1->SetTitle(U("Barkod Dosyası Oluşturma"));
    CheckKONTROL = new QCheckBox(U("Barkodlarda Kontrol Numarası Var"), this);
    CheckKONTROL->setObjectName(QStringLiteral("CheckKONTROL"));
    CheckFIYAT = new QCheckBox(U("Stok Fiyatlarını da Aktar"), this);
    CheckFIYAT->setObjectName(QStringLiteral("CheckFIYAT"));
    GroupFIYAT = new QGroupBox(this);
    GroupFIYAT->setObjectName(QStringLiteral("GroupFIYAT"));
    ComboFIYAT = new QComboBox(GroupFIYAT);
    ComboFIYAT->setObjectName(QStringLiteral("ComboFIYAT"));
    {
        // sales first here
        const QStringList adlar =
            FiyatListesiAdlari({U("Alış Fiyatı -1"), U("Alış Fiyatı -2"), U("Alış Fiyatı -3"), U("Alış Fiyatı -4"),
                                U("Satış Fiyatı -1"), U("Satış Fiyatı -2"), U("Satış Fiyatı -3"), U("Satış Fiyatı -4")});
        // The combo's index goes unchanged to BarkodSatirlari, so this order must match what that
        // function expects: 0 to 3 are the sales prices and 4 to 7 the purchase prices.
        ComboFIYAT->addItems(adlar.mid(4) + adlar.mid(0, 4));
    }
    ComboFIYAT->setCurrentIndex(0);
    auto* gl = new QHBoxLayout(GroupFIYAT);
    gl->addWidget(new QLabel(U("Aktarılacak Fiyat : "), GroupFIYAT));
    gl->addWidget(ComboFIYAT, 1);
    auto* not1 = new QLabel(U("Fiyatların aktarılabilmesi için etiket programının son sürümü gereklidir."), this);
    not1->setWordWrap(true);
    BtnAktar = KartDugmesi(this, "BtnAktar", "Aktar");
    connect(BtnAktar, &QPushButton::clicked, this, [this] {
        // Aktar's result is dropped because it has already shown its own message on failure.
        platform::runAtBoundary([this] {
            Aktar();
            return true;
        });
    });
    connect(CheckFIYAT, &QCheckBox::toggled, this, [this] { fiyatGrubu(); });
    stokform::FormEylemi(this, "KapatExecute", "Kapat", nullptr, QKeySequence(Qt::Key_Escape), [this] { reject(); });
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(ZTFormHeader1);
    l->addWidget(CheckKONTROL);
    l->addWidget(CheckFIYAT);
    l->addWidget(GroupFIYAT);
    l->addWidget(not1);
    l->addWidget(BtnAktar);
    l->addWidget(StatusBar1);
    // The toggled signal fires only on a change, so the initial unticked state has to be applied
    // once by hand.
    fiyatGrubu();
    resize(360, 240);
}

TK_BarkodAktarF::~TK_BarkodAktarF() = default;

void TK_BarkodAktarF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    setWindowTitle(AnaPencereBasligi());
    CheckKONTROL->setFocus();
}

// Disabling the group also disables the combo inside it. The chosen index is kept, but Aktar
// ignores it while CheckFIYAT is off.
void TK_BarkodAktarF::fiyatGrubu() {
    const bool on = CheckFIYAT->isChecked();
    GroupFIYAT->setEnabled(on);
    ComboFIYAT->setStyleSheet(on ? QStringLiteral("QComboBox { background: white; }")
                                 : QStringLiteral("QComboBox { background: silver; }"));
}

// The two parts are joined without a separator, so the folder name must already end with one.
QString TK_BarkodAktarF::DosyaAdi() { return TZtGenelCmp::ProgramDizini() + QStringLiteral("BARKOD.BRC"); }

bool TK_BarkodAktarF::Aktar() {
    TZtAdQuery& q = D_Stok->Stok_Ara2_Ds;
    auto* bar = new QProgressBar(StatusBar1);
    bar->setObjectName(QStringLiteral("ProgressBar1"));
    bar->setFormat(U("Barkod dosyası oluşturuluyor...") + QStringLiteral(" %v"));
    // With a closed or empty query the maximum is 0, and QProgressBar then shows a busy indicator
    // instead of a count.
    bar->setMaximum(q.active() ? q.recordCount() : 0);
    StatusBar1->addWidget(bar, 1);
    bar->show();
    // The progress callback below processes events, so the form is disabled to keep a second run
    // from starting inside this one.
    setEnabled(false);
    q.disableControls();
    // gauge, dialog and list restored on every way out
    const struct Geri {
        TK_BarkodAktarF* f;
        QProgressBar* b;
        TZtAdQuery& q;
        // Runs when Aktar returns or an exception leaves it. The closing messages are shown before
        // that, while the form is still disabled and the bar still visible.
        ~Geri() {
            delete b;
            q.enableControls();
            f->setEnabled(true);
        }
    } geri{this, bar, q};
    QStringList satirlar;
    // A price index of -1 is passed when no price is wanted; otherwise it is the combo's index,
    // for example 5 for the second purchase price. A closed query leaves the list empty, and the
    // file is still written from it.
    if (q.active())
        satirlar = stok::BarkodSatirlari(q, CheckKONTROL->isChecked(), CheckFIYAT->isChecked() ? ComboFIYAT->currentIndex() : -1,
                                         liste::AyarMetni("PARA_SIMGE"), [bar](int n) {
                                             bar->setValue(n);
                                             QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                         });
    const QString yol = DosyaAdi();
    // An empty string means success; any other text is the reason shown to the user.
    const QString hata = stok::BarkodDosyasiYaz(yol, satirlar);
    if (!hata.isEmpty()) {
        stokform::Uyari(U("Barkod dosyası yazılamadı: ") + yol + QStringLiteral("\r\n") + hata, "Dikkat");
        return false;
    }
    if (ZtGenel1) ZtGenel1->MesajBilgi(U("Barkod dosyası ") + yol + U(" olarak kaydedildi..."));
    return true;
}
