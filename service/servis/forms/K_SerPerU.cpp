/*
 * Edits the service staff of the table SERPER on SerPer_S, with entry fields, a grid, a navigator
 * and a status bar that counts records on request. This card builds its toolbar, navigator hints
 * and status bar itself. The first showEvent() sets SerPerKartAcik and the focus callback
 * ServisTanimOdakla, then opens the dataset if it is closed. kapanabilir() or, failing that, the
 * destructor releases these two globals. The dataset is not closed by this card.
 */
#include "service/servis/forms/K_SerPerU.h"

#include "core/general/ZtGenel.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/db/Field.h"
#include "service/servis/D_ServisU.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Translates through ZtGenel1 when it exists and otherwise returns the decoded text, so the form
// can also be built without it.
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
// Returns the control it names, with its exact type, so that creating, naming and assigning fit in
// one expression.
template <class W> W* adli(W* w, const char* ad) {
    w->setObjectName(QString::fromLatin1(ad));
    return w;
}

} // namespace

TK_SerPerF::TK_SerPerF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_SerPerF"));
    setWindowTitle(T("Servis Personel Kayıt"));
    resize(560, 460);
    db::DataSource* s = &D_Servis->SerPer_S;
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    Kapat = new QAction(T("Kapat"), this);
    Kapat->setObjectName(QStringLiteral("Kapat"));
    Kapat->setShortcut(QKeySequence(Qt::Key_Escape));
    // Added to the form as well as to the toolbar, the action answers to Escape from any control
    // in the window. It calls close() and does not hide the form directly.
    Kapat->setShortcutContext(Qt::WindowShortcut);
    connect(Kapat, &QAction::triggered, this, [this] { close(); });
    addAction(Kapat);
    arac->addAction(Kapat);
    ana->addWidget(arac);
    ana->addWidget(KartBasligi(this, "Servis Personel Kayıt"));
    auto* f = new QFormLayout;
    // Sets name, source and field in one step; all entry fields share the source s, so they show
    // the same current row.
    auto bagla = [s](TsDBEdit* e, const char* ad, const char* alan) {
        e->setObjectName(QString::fromLatin1(ad));
        e->SetDataSource(s);
        e->SetDataField(QString::fromLatin1(alan));
        return e;
    };
    DBEditBLSPKODU = bagla(new TsDBEdit(this), "DBEditBLSPKODU", "BLSPKODU");
    // The key is shown but cannot be edited or reached with Tab, and it is also left out of the
    // Enter order below.
    DBEditBLSPKODU->SetReadOnly(true);
    DBEditBLSPKODU->setFocusPolicy(Qt::NoFocus);
    DBEditADI = bagla(new TsDBEdit(this), "DBEditADI", "ADI");
    DBEditSOYADI = bagla(new TsDBEdit(this), "DBEditSOYADI", "SOYADI");
    DBEditGOREVI = bagla(new TsDBEdit(this), "DBEditGOREVI", "GOREVI");
    DBEditACIKLAMA = bagla(new TsDBEdit(this), "DBEditACIKLAMA", "ACIKLAMA");
    f->addRow(T("Bil.Kodu"), DBEditBLSPKODU);
    f->addRow(T("Adı"), DBEditADI);
    f->addRow(T("Soyadı"), DBEditSOYADI);
    f->addRow(T("Görevi"), DBEditGOREVI);
    f->addRow(T("Açıklama"), DBEditACIKLAMA);
    ana->addLayout(f);
    ZTRXDBGrid1 = adli(new TZTRXDBGrid(this), "ZTRXDBGrid1");
    ZTRXDBGrid1->SetDataSource(s);
    ZTRXDBGrid1->SetColumns({{QStringLiteral("ADI"), T("Adı")},
                             {QStringLiteral("SOYADI"), T("Soyadı")},
                             {QStringLiteral("GOREVI"), T("Görevi")},
                             {QStringLiteral("ACIKLAMA"), T("Açıklama")}});
    ana->addWidget(ZTRXDBGrid1, 1);
    DBNavigator1 = adli(new TZtDBNavigator(this), "DBNavigator1");
    DBNavigator1->SetDataSource(s);
    // The position in this list is the button number: entry 0 is the hint for the first record and
    // entry 7 the one for saving. The texts must keep the order of TNavigateBtn, and the loop
    // bound of 10 must match their number.
    const char* const ipuclari[] = {"İlk kayıt",           "Önceki kayıt",    "Sonraki kayıt",
                                    "Son kayıt",           "Yeni kayıt ekle (Ctrl+F2)", "Kaydı sil (Ctrl+F3)",
                                    "Kayıtta düzeltme yap", "Kaydet (Alt+F2)", "Değişiklikleri iptal et (F3)",
                                    "Kaydı yenile"};
    for (int i = 0; i < 10; ++i) DBNavigator1->Button(TNavigateBtn(i))->setToolTip(T(ipuclari[i]));
    ana->addWidget(DBNavigator1);
    StatusBar1 = adli(new QStatusBar(this), "StatusBar1");
    ZtWinButtonKayitSayisi = adli(new QPushButton(T("Kayıt Sayısı ?"), StatusBar1), "ZtWinButtonKayitSayisi");
    // In a dialog a push button would otherwise become the default button and react to Enter,
    // which here moves from field to field.
    ZtWinButtonKayitSayisi->setAutoDefault(false);
    StatusPanel1 = adli(new QLabel(StatusBar1), "StatusPanel1");
    StatusPanel2 = adli(new QLabel(StatusBar1), "StatusPanel2");
    StatusBar1->addWidget(ZtWinButtonKayitSayisi);
    StatusBar1->addWidget(StatusPanel1);
    StatusBar1->addWidget(StatusPanel2, 1);
    // Counting runs only on a click, wrapped in Eylem(); without ZtGenel1 the panel keeps its
    // text.
    connect(ZtWinButtonKayitSayisi, &QPushButton::clicked, this, [this] {
        Eylem([this] {
            if (ZtGenel1)
                StatusPanel2->setText(QString::number(
                    ZtGenel1->KayitSayisiAl1(D_Servis->SerPer_Ds, QStringLiteral("SERPER"), QStringLiteral("BLSPKODU"))));
        });
    });
    ana->addWidget(StatusBar1);
    KartKisayollari(this, D_Servis->SerPer_Ds);
    tusfiltre::EnterIleGec(this, {DBEditADI, DBEditSOYADI, DBEditGOREVI, DBEditACIKLAMA});
    // an apostrophe is no part of a name
    connect(DBEditADI, &QLineEdit::textEdited, this, [this](const QString& t) {
        // textEdited is sent for input by the user and not for setText(), so the correction below
        // does not call this handler again.
        if (!t.contains(QLatin1Char('\''))) return;
        // The position is read first because setText() moves the cursor to the end. Typing an
        // apostrophe after "O" gives "O'" with the cursor at 2; the text becomes "O" and the
        // cursor goes to 1. qMax keeps the position from falling below 0, and Qt limits one beyond
        // the end, as after pasting several apostrophes.
        const int p = DBEditADI->cursorPosition();
        DBEditADI->setText(QString(t).remove(QLatin1Char('\'')));
        DBEditADI->setCursorPosition(qMax(0, p - 1));
    });
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

// Detaches the controls from the longer-lived data source, then clears the globals only if this
// card was shown and has not released them in kapanabilir(). ServisTanimOdakla captures this, so
// leaving it set would let a later call reach a deleted card.
TK_SerPerF::~TK_SerPerF() {
    DBNavigator1->SetDataSource(nullptr);
    ZTRXDBGrid1->SetDataSource(nullptr);
    if (gosterildi_) {
        SerPerKartAcik = false;
        ServisTanimOdakla = nullptr;
    }
}

void TK_SerPerF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    finansform::baslikAl(this);
    SerPerKartAcik = true;
    // a refused row focuses the edit of the field it names
    ServisTanimOdakla = [this](const QString& Alan) {
        // The field is found by comparing the bound field names, so a new edit only has to be
        // added to this list. An unknown name or a hidden card leaves the focus unchanged.
        for (TsDBEdit* e : {DBEditADI, DBEditSOYADI, DBEditGOREVI, DBEditACIKLAMA})
            if (e->DataField() == Alan && isVisible()) e->setFocus();
    };
    TZtAdQuery& d = D_Servis->SerPer_Ds;
    // Since closing the card leaves the dataset open, a later showing usually finds it active and
    // goes on with the rows already loaded.
    if (!d.active()) {
        d.setSql(QStringLiteral("SELECT * FROM SERPER"));
        d.open();
    }
}

// Nothing is released unless KayitKapanisi() agrees. Afterwards gosterildi_ is false, so showing
// the same object again registers the flag and the callback anew.
bool TK_SerPerF::kapanabilir() {
    if (!KayitKapanisi(D_Servis->SerPer_Ds)) return false;
    SerPerKartAcik = false;
    ServisTanimOdakla = nullptr;
    gosterildi_ = false;
    return true;
}
