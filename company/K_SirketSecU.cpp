/*
 * Lets the user pick the company and year to work in, and shows the stored default beside the
 * current choice. Two grids sit on the company and year datasets of the shared data module, and
 * data links refresh the labels as those datasets change. Confirming checks that a year exists,
 * sets the globals SirketVeriYolu and SeciliCalismaYili, then accepts; cancelling puts the company
 * row back first. SirketSecimAcik is true from the showing of the form until done.
 */
#include "company/K_SirketSecU.h"

#include "company/A_SirketAraU.h"
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "company/SirketForm.h"
#include "core/util/ZtStorage.h"
#include "platform/db/DataSource.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

bool SirketSecimAcik = false;

// Keeps the " Çalışılacak Şirket " labels on the current company and year.
struct TK_SirketSecF::Izle {
    struct Link : db::DataLink {
        std::function<void()> f;
        void activeChanged() override { f(); }
        void dataSetChanged() override { f(); }
        void dataSetScrolled() override { f(); }
        void recordChanged(db::Field*) override { f(); }
    };
    Link sirket, yil;
};

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

QToolButton* aracDugmesi(QWidget* owner, const char* name, const char* text, const QKeySequence& key) {
    auto* b = new QToolButton(owner);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(U(text));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    if (!key.isEmpty()) b->setShortcut(key);
    return b;
}

bool enter(QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

} // namespace

TK_SirketSecF::TK_SirketSecF(TD_Sirket& Sirket, TZtStorage& Ayar, QWidget* owner)
    : TZtFormBaseF(owner), s_(Sirket), ayar_(Ayar), sirketSrc_(std::make_unique<db::DataSource>(&Sirket.Sirket_Ds)),
      yilSrc_(std::make_unique<db::DataSource>(&Sirket.SYil_Ds)), izle_(std::make_unique<Izle>()) {
    setObjectName(QStringLiteral("K_SirketSecF"));
    auto* header = new TZTFormHeader(this);
    header->setObjectName(QStringLiteral("ZTFormHeader1"));
    header->SetTitle(U("Şirket Seçimi"));

    SirketAraBtn = aracDugmesi(this, "SirketAraBtn", "Şirket Ara", QKeySequence(Qt::Key_F5));
    VarsSirketBtn = aracDugmesi(this, "VarsSirketBtn", "Vars.Şirket", {});
    KapatBtn = aracDugmesi(this, "KapatBtn", "Kapat", {});
    connect(SirketAraBtn, &QToolButton::clicked, this, &TK_SirketSecF::SirketAraClick);
    connect(VarsSirketBtn, &QToolButton::clicked, this, &TK_SirketSecF::VarsSirketClick);
    connect(KapatBtn, &QToolButton::clicked, this, &TK_SirketSecF::KapatClick);

    SirketGrid = SecimGridi(this, "SirketGrid", sirketSrc_.get());
    GridKolonlari(*SirketGrid, {{"SIRKETKODU", "Kodu"}, {"KISAAD", "Kısa Adı"}, {"TICARIUNVAN", "Ticari Ünvan"},
                                {"YETKILI", "Yetkili"}});
    YilGrid = SecimGridi(this, "YilGrid", yilSrc_.get());
    GridKolonlari(*YilGrid, {{"CYILI", "Çalışma Yılı"}});
    YilGrid->setMaximumWidth(140);
    for (QWidget* g : {static_cast<QWidget*>(SirketGrid), static_cast<QWidget*>(YilGrid)}) g->installEventFilter(this);
    connect(SirketGrid, &QAbstractItemView::doubleClicked, this, &TK_SirketSecF::TamamClick);
    connect(YilGrid, &QAbstractItemView::doubleClicked, this, &TK_SirketSecF::TamamClick);

    VarsayilanGrup = new QGroupBox(U(" Varsayılan Şirket "), this);
    VarsayilanGrup->setObjectName(QStringLiteral("VarsayilanGrup"));
    VarsSirketLabel = new QLabel(VarsayilanGrup);
    VarsSirketLabel->setObjectName(QStringLiteral("VarsSirketLabel"));
    VarsYilLabel = new QLabel(VarsayilanGrup);
    VarsYilLabel->setObjectName(QStringLiteral("VarsYilLabel"));
    CalisilacakGrup = new QGroupBox(U(" Çalışılacak Şirket "), this);
    CalisilacakGrup->setObjectName(QStringLiteral("CalisilacakGrup"));
    SirketLabel = new QLabel(CalisilacakGrup);
    SirketLabel->setObjectName(QStringLiteral("SirketLabel"));
    YilLabel = new QLabel(CalisilacakGrup);
    YilLabel->setObjectName(QStringLiteral("YilLabel"));
    for (auto [grup, a, b] : {std::tuple{VarsayilanGrup, VarsSirketLabel, VarsYilLabel},
                              std::tuple{CalisilacakGrup, SirketLabel, YilLabel}}) {
        auto* l = new QHBoxLayout(grup);
        l->addWidget(a, 1);
        l->addWidget(b);
    }
    TamamBtn = new QPushButton(U("Tamam"), this);
    TamamBtn->setObjectName(QStringLiteral("TamamBtn"));
    TamamBtn->setToolTip(U("Şirketi Seç"));
    // Qt makes push buttons in a dialog auto-default, so without this an Enter typed elsewhere in
    // the form could click Tamam.
    TamamBtn->setAutoDefault(false);
    connect(TamamBtn, &QPushButton::clicked, this, &TK_SirketSecF::TamamClick);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 4);
    main->addWidget(header);
    auto* araclar = new QHBoxLayout;
    araclar->setContentsMargins(4, 0, 4, 0);
    for (QToolButton* b : {SirketAraBtn, VarsSirketBtn, KapatBtn}) araclar->addWidget(b);
    araclar->addStretch();
    main->addLayout(araclar);
    auto* gridler = new QHBoxLayout;
    gridler->setContentsMargins(4, 0, 4, 0);
    gridler->addWidget(SirketGrid, 1);
    gridler->addWidget(YilGrid);
    main->addLayout(gridler, 1);
    auto* alt = new QHBoxLayout;
    alt->setContentsMargins(4, 0, 4, 0);
    alt->addWidget(VarsayilanGrup, 1);
    alt->addWidget(CalisilacakGrup, 1);
    alt->addWidget(TamamBtn);
    main->addLayout(alt);
    resize(640, 420);

    izle_->sirket.f = izle_->yil.f = [this] { calisilacakGoster(); };
    sirketSrc_->addLink(&izle_->sirket);
    yilSrc_->addLink(&izle_->yil);
    varsayilanGoster();
    calisilacakGoster();
}

// The members, links and sources among them, are destroyed before the base class deletes child
// widgets. So the links are taken off first and the grids deleted here, while the sources they
// were built on still exist.
TK_SirketSecF::~TK_SirketSecF() {
    sirketSrc_->removeLink(&izle_->sirket);
    yilSrc_->removeLink(&izle_->yil);
    delete SirketGrid;
    delete YilGrid;
}

void TK_SirketSecF::showEvent(QShowEvent* e) {
    setWindowTitle(AnaPencereBasligi());
    SirketSecimAcik = true;
    // Showing the form moves no row, so the scroll handler is called by hand to do its work for
    // the company that is already current.
    if (s_.Sirket_Ds.active() && s_.Sirket_Ds.afterScroll) s_.Sirket_Ds.afterScroll(s_.Sirket_Ds);
    varsayilanGoster();
    calisilacakGoster();
    TZtFormBaseF::showEvent(e);
}

bool TK_SirketSecF::eventFilter(QObject* o, QEvent* e) {
    // Enter goes from the company grid to the year grid, and from there confirms. Returning true
    // keeps the key from the grid's own handling.
    if (enter(e)) {
        if (o == SirketGrid) YilGrid->setFocus();
        else TamamClick();
        return true;
    }
    return TZtFormBaseF::eventFilter(o, e);
}

void TK_SirketSecF::varsayilanGoster() {
    VarsSirketLabel->setText(ayar_.StoredValue1(QStringLiteral("VarsayilanSirAdi")).toString());
    VarsYilLabel->setText(ayar_.StoredValue1(QStringLiteral("VarsayilanCYili")).toString());
}

void TK_SirketSecF::calisilacakGoster() {
    auto metin = [](TZtAdQuery& ds, const char* alan) {
        // A closed or empty dataset gives an empty label, so no field is read without a row.
        return ds.active() && !ds.isEmpty() ? ds.fieldByName(QLatin1String(alan)).asString() : QString();
    };
    SirketLabel->setText(metin(s_.Sirket_Ds, "KISAAD"));
    YilLabel->setText(metin(s_.SYil_Ds, "CYILI"));
}

namespace {
// A year list that could not be read because the company database's connection
// is gone is said to be so, not taken for a company without a year.
bool baglantiKoptu(TD_Sirket& s) {
    QString neden;
    try {
        // RDB$DATABASE holds a single row, which makes this a cheap probe of the connection. An
        // answer means the connection is alive, and the caller goes on to its own checks.
        s.Sirket_DB.scalar(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
        return false;
    } catch (const db::Error& e) {
        neden = e.message();
    }
    // Both markers are filled in one call, so a "%2" inside the connect string would not be taken
    // for a marker.
    SirketMesaj(QStringLiteral("Şirket listesinin veritabanı ile bağlantı koptu: %1\n%2")
                    .arg(s.Sirket_DB.connectString(), neden),
                QStringLiteral("Dikkat"));
    return true;
}
} // namespace

void TK_SirketSecF::TamamClick() {
    TZtAdQuery& yil = s_.SYil_Ds;
    // The connection is probed only when the year list is closed. A list that is open but empty
    // skips the probe and gets the message about a missing year.
    if (!yil.active() && baglantiKoptu(s_)) return;
    if (!s_.Sirket_Ds.active() || s_.Sirket_Ds.isEmpty() || !yil.active() || yil.isEmpty()) {
        SirketMesaj(U("Bu Şirket için Geçerli Çalışma Yılı bulunamadı..."), U("Dikkat"));
        return;
    }
    // The globals change only after the checks have passed. With 2024 in CYILI, SirketVeriYolu
    // gets the result of SirketYilKlasoru for 2024 and SeciliCalismaYili becomes 2024, both before
    // accept closes the form.
    const int cyili = yil.fieldByName(QStringLiteral("CYILI")).asInteger();
    SirketVeriYolu = SirketYilKlasoru(s_, cyili);
    SeciliCalismaYili = cyili;
    accept();
}

void TK_SirketSecF::SirketAraClick() {
    TA_SirketAraF ara(s_, this);
    ara.exec();
    // The search form's result is read from the global SirketAraKodu; zero or less leaves the
    // current row where it is.
    if (SirketAraKodu > 0) s_.Sirket_Ds.locate(QStringLiteral("BLSIRKETKODU"), SirketAraKodu);
}

void TK_SirketSecF::VarsSirketClick() {
    TZtAdQuery& yil = s_.SYil_Ds;
    if (!yil.active() && baglantiKoptu(s_)) return;
    if (!s_.Sirket_Ds.active() || s_.Sirket_Ds.isEmpty() || !yil.active() || yil.isEmpty()) {
        SirketMesaj(U("Geçerli Çalışma Yılı bulunamadı. Lütfen kontrol ediniz..."), U("Bilgi"));
        return;
    }
    TZtAdQuery& s = s_.Sirket_Ds;
    // The code is read as a floating value and made an integer before it becomes text. A code of
    // 1234567 is stored as "1234567", where QString::number on the double would give
    // "1.23457e+06".
    ayar_.SetStoredValue(QStringLiteral("VarsayilanSirKodu"),
                         QString::number(qint64(s.fieldByName(QStringLiteral("BLSIRKETKODU")).asFloat())));
    ayar_.SetStoredValue(QStringLiteral("VarsayilanSirAdi"), s.fieldByName(QStringLiteral("KISAAD")).asString());
    ayar_.SetStoredValue(QStringLiteral("VarsayilanCYili"), yil.fieldByName(QStringLiteral("CYILI")).asString());
    ayar_.SaveValues();
    varsayilanGoster();
}

// Browsing the grid moves the shared company dataset itself, so cancelling returns it to the
// company in SeciliSirketKodu before the form closes.
void TK_SirketSecF::reject() {
    if (s_.Sirket_Ds.active()) s_.Sirket_Ds.locate(QStringLiteral("BLSIRKETKODU"), SeciliSirketKodu);
    TZtFormBaseF::reject();
}

// Accepting and cancelling both end here in a Qt dialog, so the work common to them belongs in
// this method: PerSirket_Ds is moved to the row of SeciliSirketKodu and the open flag is cleared.
void TK_SirketSecF::done(int r) {
    if (s_.PerSirket_Ds.active()) s_.PerSirket_Ds.locate(QStringLiteral("BLSRKODU"), SeciliSirketKodu);
    SirketSecimAcik = false;
    TZtFormBaseF::done(r);
}

// False means either that there is no data module or that the form was not accepted. After true,
// the globals set by TamamClick hold the chosen year and its folder.
bool SirketSecimiYap(TZtStorage& Ayar) {
    if (!D_Sirket) return false;
    TK_SirketSecF f(*D_Sirket, Ayar, AnaPencere());
    return f.exec() == QDialog::Accepted;
}
