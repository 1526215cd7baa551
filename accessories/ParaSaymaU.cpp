/*
 * Counts cash by denomination on two tab pages, one for local and one for foreign money. One
 * routine builds both, and the calculation and reset methods take the page as a reference. A
 * change to a unit value or a quantity recomputes that page's row amounts and totals at once. A
 * finished total can then be copied as a named row into the page's in-memory table, whose sum is
 * shown under the grid. The constructor builds the widgets, and the first show opens the tables
 * and sets decimals and formats, so it has to come before the first transfer.
 */
#include "accessories/ParaSaymaU.h"

#include "core/general/ZtGenel.h"
#include "platform/db/Format.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Translates through ZtGenel1 and gives back the source text while that object does not exist. The
// literals hold Turkish letters, so they are read as UTF-8.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
// Start values only, since the user can edit each unit afterwards. The index is the row, and the
// length is tied to Satir, so a longer list needs a larger Satir.
constexpr double kBirimler[TParaSaymaF::Satir] = {100, 50, 20, 10, 5, 1, 0.5, 0.25, 0.1, 0.05, 0.01};

// A closed or empty settings table, or a column that does not exist, gives an empty string, so
// callers can compare the result without checks of their own.
QString ayar(const char* Ad) {
    if (!D_Genel || !D_Genel->Ayar_Ds.active() || D_Genel->Ayar_Ds.recordCount() == 0) return {};
    const db::Field* f = D_Genel->Ayar_Ds.findField(QLatin1String(Ad));
    return f ? f->asString() : QString();
}
bool ayarVar() { return D_Genel && D_Genel->Ayar_Ds.active() && D_Genel->Ayar_Ds.recordCount() > 0; }
} // namespace

TParaSaymaF::TParaSaymaF(QWidget* Owner) : TZtFormBaseF(Owner) {
    setObjectName(QStringLiteral("ParaSaymaF"));
    auto* v = new QVBoxLayout(this);
    ZTFormHeader1 = new TZTFormHeader(this);
    ZTFormHeader1->setObjectName(QStringLiteral("ZTFormHeader1"));
    ZTFormHeader1->SetTitle(T("Para Sayma"));
    v->addWidget(ZTFormHeader1);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    v->addWidget(PageControl1);
    ComboDOVIZ = new QComboBox(this);
    ComboDOVIZ->setObjectName(QStringLiteral("ComboDOVIZ"));
    sayfaKur(KPB, QStringLiteral("KPB"), 2);
    sayfaKur(DVZ, QStringLiteral("DVZ"), 4);
    // The cast relies on sayfaKur having given the tab a grid layout. That routine starts its
    // captions at row 1, which leaves row 0 free for the currency box.
    static_cast<QGridLayout*>(DVZ.Tab->layout())->addWidget(ComboDOVIZ, 0, 0);
    connect(ComboDOVIZ, &QComboBox::currentIndexChanged, this, [this] { ComboDOVIZChange(); });
    // Connected only after both pages exist, because the first addTab already changes the current
    // tab, at a time when M[0] is still null.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (QWidget* w = Gosterilen().M[0]) w->setFocus();
    });
    // The page is looked up when the key is pressed, so F5 to F7 act on the page shown at that
    // moment, while F8 clears both.
    auto kisa = [this](QKeySequence k, std::function<void()> f) {
        auto* s = new QShortcut(k, this);
        connect(s, &QShortcut::activated, this, std::move(f));
    };
    kisa(QKeySequence(Qt::Key_Escape), [this] { reject(); });
    kisa(QKeySequence(Qt::Key_F5), [this] { Sifirla(Gosterilen()); });
    kisa(QKeySequence(Qt::Key_F6), [this] { Aktar(Gosterilen()); });
    kisa(QKeySequence(Qt::Key_F7), [this] { TSifirla(Gosterilen()); });
    kisa(QKeySequence(Qt::Key_F8), [this] { TumunuTemizle(); });
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

// On goes into the object names (the first unit field becomes RxCalcKPBBRM1) and selects the tab
// caption and the button names. The connected lambdas keep a reference to S, so S must live as
// long as the form, as the two member pages do.
void TParaSaymaF::sayfaKur(Sayfa& S, const QString& On, int Tag) {
    S.Tab = new QWidget(PageControl1);
    S.Tab->setObjectName(QStringLiteral("TabSheet") + On);
    PageControl1->addTab(S.Tab, On == QLatin1String("KPB") ? T("KPB") : T("Döviz"));
    auto* g = new QGridLayout(S.Tab);
    g->addWidget(new QLabel(T("Para Tutarı"), S.Tab), 1, 0);
    g->addWidget(new QLabel(T("Miktarı"), S.Tab), 1, 2);
    g->addWidget(new QLabel(T("Toplam Tutarı"), S.Tab), 1, 4);
    // Read-only fields take no focus, so Enter and Tab pass over the computed amounts. The range
    // rules out negative counts and caps amounts at 1e12, because a spin box clamps what setValue
    // gives it.
    auto alan = [&](const QString& Ad, int Tg, bool Salt, int Ondalik) {
        auto* e = new QDoubleSpinBox(S.Tab);
        e->setObjectName(Ad);
        e->setProperty("tag", Tg);
        e->setButtonSymbols(QAbstractSpinBox::NoButtons);
        e->setRange(0, 1e12);
        e->setDecimals(Ondalik);
        e->setReadOnly(Salt);
        e->setAlignment(Qt::AlignRight);
        if (Salt) e->setFocusPolicy(Qt::NoFocus);
        e->installEventFilter(this);
        return e;
    };
    for (int i = 0; i < Satir; ++i) {
        const QString n = QString::number(i + 1);
        S.BRM[i] = alan(QStringLiteral("RxCalc%1BRM%2").arg(On, n), Tag, false, 2);
        S.BRM[i]->setValue(kBirimler[i]);
        S.M[i] = alan(QStringLiteral("RxCalc%1M%2").arg(On, n), 1, false, 0);
        S.T[i] = alan(QStringLiteral("RxCalc%1T%2").arg(On, n), Tag, true, 2);
        g->addWidget(S.BRM[i], i + 2, 0);
        g->addWidget(new QLabel(QStringLiteral("X"), S.Tab), i + 2, 1);
        g->addWidget(S.M[i], i + 2, 2);
        g->addWidget(new QLabel(QStringLiteral("Adet  =  "), S.Tab), i + 2, 3);
        g->addWidget(S.T[i], i + 2, 4);
        // Connected after this row's start value is set. Hesapla reads all rows and writes MT and
        // TT, so a signal during construction would reach pointers that are still null.
        for (QDoubleSpinBox* e : {S.BRM[i], S.M[i]})
            connect(e, &QDoubleSpinBox::valueChanged, this, [this, &S] { Hesapla(S); });
    }
    S.MT = alan(QStringLiteral("RxCalc%1MT").arg(On), 1, true, 0);
    S.TT = alan(QStringLiteral("RxCalc%1TT").arg(On), Tag, true, 2);
    g->addWidget(new QLabel(T("Toplam"), S.Tab), Satir + 2, 0);
    g->addWidget(S.MT, Satir + 2, 2);
    g->addWidget(S.TT, Satir + 2, 4);
    auto* not_ = new QLabel(T("Not : İstediğiniz para tutarını, değiştirebilirsiniz. Değişiklikler otomatik olarak "
                              "geçerli olur."),
                            S.Tab);
    not_->setWordWrap(true);
    g->addWidget(not_, Satir + 3, 0, 1, 5);
    auto* grup = new QGroupBox(T(" Toplamlar "), S.Tab);
    auto* gv = new QVBoxLayout(grup);
    // The width of 25 matches the cut that Aktar makes to the description.
    S.Tablo.addField(QStringLiteral("ACIKLAMA"), db::FieldType::String, 25);
    S.Tablo.addField(QStringLiteral("TUTAR"), db::FieldType::Float);
    S.Kaynak.setDataSet(&S.Tablo);
    S.Grid = new TZTRXDBGrid(grup);
    S.Grid->setObjectName(QStringLiteral("Grid") + On);
    S.Grid->SetDataSource(&S.Kaynak);
    gv->addWidget(S.Grid);
    auto* alt = new QHBoxLayout;
    alt->addWidget(new QLabel(T(" Alt Toplam : "), grup));
    S.LblALT = new QLabel(QStringLiteral("... "), grup);
    S.LblALT->setObjectName(QStringLiteral("Label%1ALT").arg(On));
    alt->addWidget(S.LblALT, 1);
    gv->addLayout(alt);
    auto dugme = [&](const char* Ad, const char* Metin) {
        auto* b = new QPushButton(T(Metin), S.Tab);
        b->setObjectName(QLatin1String(Ad));
        // Keeps Enter in the dialog from pressing the button. With no focus policy either, a click
        // leaves the cursor in the field being typed.
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    const bool yerel = On == QLatin1String("KPB");
    S.BtnSifirla = dugme(yerel ? "ZtWinButton2" : "ZtWinButton5", "Sıfırla");
    S.BtnAktar = dugme(yerel ? "ZtWinButton3" : "ZtWinButton6", "Toplamlara Aktar >");
    S.BtnTSifirla = dugme(yerel ? "ZtWinButton1" : "ZtWinButton4", "Toplamları Sıfırla");
    gv->addWidget(S.BtnTSifirla);
    g->addWidget(S.BtnSifirla, Satir + 4, 0, 1, 2);
    g->addWidget(S.BtnAktar, Satir + 4, 2, 1, 3);
    // Starts at row 1 and spans 11 + 4 = 15 rows, so the box reaches down to the button row.
    g->addWidget(grup, 1, 5, Satir + 4, 1);
    connect(S.BtnSifirla, &QPushButton::clicked, this, [this, &S] { Sifirla(S); });
    connect(S.BtnAktar, &QPushButton::clicked, this, [this, &S] { Aktar(S); });
    connect(S.BtnTSifirla, &QPushButton::clicked, this, [this, &S] { TSifirla(S); });
}

void TParaSaymaF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // Runs once, so hiding and showing the form again keeps the counts and the sub-total list.
    if (!gosterildi_) {
        gosterildi_ = true;
        FormShow();
    }
}

void TParaSaymaF::FormShow() {
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    PageControl1->setCurrentIndex(0);
    // Index 1 is the foreign page because the constructor builds it second.
    PageControl1->setTabVisible(1, ayar("DVZKUL") == QLatin1String("1") && ayarVar());
    if (ayarVar()) {
        ComboDovizAktarBos(*ComboDOVIZ);
        // Dropped before the preset currency is looked up, since the removal shifts the indexes.
        if (ComboDOVIZ->count() > 0 && ComboDOVIZ->itemText(0).trimmed().isEmpty()) ComboDOVIZ->removeItem(0);
        const QString brm = ayar("DVZBRM");
        const int i = brm.isEmpty() ? 0 : ComboDOVIZ->findText(brm);
        // findText gives -1 for a currency that is not in the list, and the first entry is taken
        // then.
        ComboDOVIZ->setCurrentIndex(i < 0 ? 0 : i);
    }
    KPB.Bicim = KpbDisplayFormat.isEmpty() ? hassasiyet::DisplayMask(2) : KpbDisplayFormat;
    DVZ.Bicim = DvzDisplayFormat.isEmpty() ? hassasiyet::DisplayMask(2) : DvzDisplayFormat;
    const QString simge = ayar("PARA_SIMGE");
    for (QLabel* l : findChildren<QLabel*>())
        if (l->property("tag").toInt() == 2 && l->toolTip() == QLatin1String("2")) l->setText(simge);
    for (Sayfa* s : {&KPB, &DVZ}) {
        const int ondalik = s == &KPB ? KpbHassasiyeti : DvzHassasiyeti;
        for (int i = 0; i < Satir; ++i) {
            // A precision of zero or less falls back to two decimals. The quantities keep the zero
            // decimals they were built with.
            s->BRM[i]->setDecimals(ondalik > 0 ? ondalik : 2);
            s->T[i]->setDecimals(ondalik > 0 ? ondalik : 2);
        }
        s->TT->setDecimals(ondalik > 0 ? ondalik : 2);
        s->Tablo.open();
        s->Tablo.emptyDataSet();
        s->Tablo.fieldByName(QStringLiteral("TUTAR")).displayFormat = s->Bicim;
    }
    ComboDOVIZChange();
    KPB.M[0]->setFocus();
}

TParaSaymaF::Sayfa& TParaSaymaF::Gosterilen() { return PageControl1->currentIndex() == 1 ? DVZ : KPB; }

// With 3 pieces of 50 and 2 of 0.25 the row amounts are 150 and 0.5, the quantity total is 5 and
// the amount total 150.5. Writing T, MT and TT does not call this method again, because only BRM
// and M are connected to it.
void TParaSaymaF::Hesapla(Sayfa& S) {
    double miktar = 0, tutar = 0;
    for (int i = 0; i < Satir; ++i) {
        const double t = S.BRM[i]->value() * S.M[i]->value();
        S.T[i]->setValue(t);
        miktar += S.M[i]->value();
        tutar += t;
    }
    S.MT->setValue(miktar);
    S.TT->setValue(tutar);
}

// Adds the page total as a sub-total; a total of zero does nothing. With two rows in the table the
// suggested name is "Toplam 3", and cancelling the prompt keeps that name and still adds the row.
// The counts stay as they are.
void TParaSaymaF::Aktar(Sayfa& S) {
    if (S.TT->value() <= 0) return;
    const QString varsayilan = QStringLiteral("Toplam %1").arg(S.Tablo.recordCount() + 1);
    bool ok = false;
    QString a = QInputDialog::getText(this, T("Açıklamayı Giriniz."), T("Açıklama"), QLineEdit::Normal, varsayilan, &ok);
    if (!ok) a = varsayilan;
    S.Tablo.append();
    S.Tablo.fieldByName(QStringLiteral("ACIKLAMA")).setValue(a.left(25));
    S.Tablo.fieldByName(QStringLiteral("TUTAR")).setValue(S.TT->value());
    S.Tablo.post();
    // Summed again from the rows, so the label always follows the table: rows of 150.5 and 20 show
    // 170.5. The walk leaves the table's cursor at the end.
    double top = 0;
    S.Tablo.first();
    while (!S.Tablo.eof()) {
        top += S.Tablo.fieldByName(QStringLiteral("TUTAR")).asFloat();
        S.Tablo.next();
    }
    S.LblALT->setText(db::formatFloat(S.Bicim, top) + QLatin1Char(' '));
}

void TParaSaymaF::Sifirla(Sayfa& S) {
    // Each quantity that changes signals Hesapla, which brings the row amounts and the total back
    // to zero. Edited unit values are kept.
    for (QDoubleSpinBox* e : S.M) e->setValue(0);
    S.MT->setValue(0);
    // TumunuTemizle resets both pages, so the page that is not shown must not ask for the focus.
    if (S.Tab->isVisible()) S.M[0]->setFocus();
}

void TParaSaymaF::TSifirla(Sayfa& S) {
    S.Tablo.emptyDataSet();
    S.LblALT->setText(QStringLiteral("... "));
}

// Asks first, and without ZtGenel1 to ask the question nothing is cleared.
void TParaSaymaF::TumunuTemizle() {
    if (!ZtGenel1 || ZtGenel1->MesajYESNO(T("Tüm değerler sıfırlansın mı?")) != mrYes) return;
    for (Sayfa* s : {&KPB, &DVZ}) {
        Sifirla(*s);
        TSifirla(*s);
    }
}

void TParaSaymaF::ComboDOVIZChange() {
    for (QLabel* l : findChildren<QLabel*>())
        if (l->property("tag").toInt() == 3) l->setText(ComboDOVIZ->currentText());
}

// Makes Enter work like Tab in the number fields. Returning true consumes the key, so it does not
// travel on to the dialog.
bool TParaSaymaF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}
