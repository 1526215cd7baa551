/*
 * Builds the page of an account card that edits the account's SR_ service fields, with captions
 * that follow the service kind in use. The constructor binds the value controls to D_Cari's
 * account row and the captions to D_Servis's caption row, then hooks the card's top window. Each
 * showing of that window refreshes captions, lists, buttons and tooltips. The brand text drives
 * the model list, so brand is filled before model wherever both are refilled. Both data modules
 * are read through globals and should exist before the page is built, because the bindings are
 * taken once.
 */
#include "service/servis/forms/ServisCariSayfa.h"

#include "accounts/D_CariU.h"
#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "service/servis/D_ServisU.h"
#include "service/servis/forms/ServisFiltre.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBTimeEdit.h"
#include "ui/controls/ZtTusFiltresi.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Before ZtGenel1 exists the source text itself is returned, so captions can be made without the
// translator.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }

// The legend's colours: text, date and time, numbers.
const char* const kMetin = "#FFFFE1";
const char* const kTarih = "#E1F0FF";
const char* const kSayi = "#E6FFE6";

// The account's stored text of that column ("" without an account).
QString alanMetni(const char* Alan) {
    if (!D_Cari || !D_Cari->Cari_Ds.active()) return {};
    db::DataSet& d = D_Cari->Cari_Ds;
    // A new row on an empty dataset is still readable while editing, so emptiness alone does not
    // end the lookup.
    if (d.isEmpty() && !d.editing()) return {};
    // A column missing from the account's dataset gives a null field here and ends as empty text.
    const db::Field* f = d.findField(QLatin1String(Alan));
    return f ? f->asString() : QString();
}

// A filler that keeps the value being edited, or else the stored one.
void doldur(TsDBComboBox& c, void (*Aktar)(QComboBox&), const char* Alan) {
    const bool duzenleniyor = D_Cari && D_Cari->Cari_Ds.active() && D_Cari->Cari_Ds.editing();
    // The text is taken before Aktar runs and put back after it, so whatever the refill does to
    // the edit text is undone. With "ABC" stored and "ABD" typed but not yet posted, an editing
    // dataset keeps "ABD", while a browsed one goes back to "ABC".
    const QString t = duzenleniyor ? c.currentText() : alanMetni(Alan);
    Aktar(c);
    c.setEditText(t);
}

void renk(QWidget* w, const char* Renk) {
    // The rule has no selector, so child widgets such as a combo's line edit take the colour too.
    // It replaces any style sheet set on the widget earlier.
    w->setStyleSheet(QStringLiteral("background-color: %1;").arg(QLatin1String(Renk)));
}
} // namespace

TServisCariSayfasi::TServisCariSayfasi(QWidget* Sahip) : QWidget(Sahip) {
    // Without a module the source is null and the controls are still created, just unbound.
    db::DataSource* cs = D_Cari ? &D_Cari->Cari_S : nullptr;
    db::DataSource* caps = D_Servis ? &D_Servis->ServisCap_S : nullptr;
    auto* ana = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    ana->addLayout(ust, 1);
    // a caption of the kind in use
    auto baslik = [this, caps](QWidget* p, const char* alan) {
        // The caption's column has no SR_ prefix: BILGIS1 names the label "DBTextCapBILGIS1" and
        // captions the account field SR_BILGIS1. Each label is also kept in Basliklar for the
        // destructor.
        auto* t = belgef::bagli(new TsDBText(p), (QByteArray("DBTextCap") + alan).constData(), caps, alan);
        Basliklar << t;
        return t;
    };
    auto dugme = [](QWidget* p, const char* ad) {
        auto* b = new QToolButton(p);
        b->setObjectName(QString::fromLatin1(ad));
        b->setText(QStringLiteral("..."));
        return b;
    };
    {
        auto* gb = new QGroupBox(T(" Genel Bilgiler "), this);
        gb->setObjectName(QStringLiteral("GroupBoxSRGenel"));
        ust->addWidget(gb);
        auto* g = new QGridLayout(gb);
        DBComboSR_BILGIS1 = belgef::bagli(new TsDBComboBox(gb), "DBComboSR_BILGIS1", cs, "SR_BILGIS1");
        DBComboSR_BILGIS2 = belgef::bagli(new TsDBComboBox(gb), "DBComboSR_BILGIS2", cs, "SR_BILGIS2");
        DBComboSR_BILGIS3 = belgef::bagli(new TsDBComboBox(gb), "DBComboSR_BILGIS3", cs, "SR_BILGIS3");
        for (QComboBox* c : {static_cast<QComboBox*>(DBComboSR_BILGIS1), static_cast<QComboBox*>(DBComboSR_BILGIS2),
                             static_cast<QComboBox*>(DBComboSR_BILGIS3)}) {
            // This must come first, since lineEdit() is null on a combo that is not editable.
            // NoInsert keeps a typed value out of the list when Enter is pressed, and the 30
            // character limit also applies to text set by code.
            c->setEditable(true);
            c->setInsertPolicy(QComboBox::NoInsert);
            c->lineEdit()->setMaxLength(30);
            renk(c, kMetin);
        }
        SpeedButtonUrun = dugme(gb, "SpeedButtonUrun");
        SpeedButtonMarka = dugme(gb, "SpeedButtonMarka");
        SpeedButtonModel = dugme(gb, "SpeedButtonModel");
        DBEditSR_BILGIS4 = belgef::bagli(new TsDBEdit(gb), "DBEditSR_BILGIS4", cs, "SR_BILGIS4");
        DBEditSR_BILGIS5 = belgef::bagli(new TsDBEdit(gb), "DBEditSR_BILGIS5", cs, "SR_BILGIS5");
        DBDateSR_BILGITR1 = belgef::bagli(new TsDBDateEdit(gb), "DBDateSR_BILGITR1", cs, "SR_BILGITR1");
        DBEditSR_BILGID1 = belgef::bagli(new TsDBEdit(gb), "DBEditSR_BILGID1", cs, "SR_BILGID1");
        DBEditSR_BILGID2 = belgef::bagli(new TsDBEdit(gb), "DBEditSR_BILGID2", cs, "SR_BILGID2");
        // Table order is screen order. The second widget is the button beside the field, and null
        // leaves that cell empty.
        const struct {
            const char* alan;
            QWidget *w, *yan;
            const char* renk;
        } satirlar[] = {{"BILGIS1", DBComboSR_BILGIS1, SpeedButtonUrun, kMetin},
                        {"BILGIS2", DBComboSR_BILGIS2, SpeedButtonMarka, kMetin},
                        {"BILGIS3", DBComboSR_BILGIS3, SpeedButtonModel, kMetin},
                        {"BILGIS4", DBEditSR_BILGIS4, nullptr, kMetin},
                        {"BILGIS5", DBEditSR_BILGIS5, nullptr, kMetin},
                        {"BILGITR1", DBDateSR_BILGITR1, nullptr, kTarih},
                        {"BILGID1", DBEditSR_BILGID1, nullptr, kSayi},
                        {"BILGID2", DBEditSR_BILGID2, nullptr, kSayi}};
        int r = 0;
        for (const auto& s : satirlar) {
            g->addWidget(baslik(gb, s.alan), r, 0);
            g->addWidget(s.w, r, 1);
            renk(s.w, s.renk);
            if (s.yan) g->addWidget(s.yan, r, 2);
            ++r;
        }
    }
    {
        auto* gb = new QGroupBox(T(" Ek Bilgiler "), this);
        gb->setObjectName(QStringLiteral("GroupBoxSREk"));
        ust->addWidget(gb);
        auto* g = new QGridLayout(gb);
        DBEditSR_BILGIS6 = belgef::bagli(new TsDBEdit(gb), "DBEditSR_BILGIS6", cs, "SR_BILGIS6");
        DBEditSR_BILGIS7 = belgef::bagli(new TsDBEdit(gb), "DBEditSR_BILGIS7", cs, "SR_BILGIS7");
        DBEditSR_BILGIS8 = belgef::bagli(new TsDBEdit(gb), "DBEditSR_BILGIS8", cs, "SR_BILGIS8");
        DBDateSR_BILGITR2 = belgef::bagli(new TsDBDateEdit(gb), "DBDateSR_BILGITR2", cs, "SR_BILGITR2");
        DBTimeSR_BILGIST1 = belgef::bagli(new TZtDBTimeEdit(gb), "DBTimeSR_BILGIST1", cs, "SR_BILGIST1");
        DBEditSR_BILGID3 = belgef::bagli(new TsDBEdit(gb), "DBEditSR_BILGID3", cs, "SR_BILGID3");
        DBEditSR_BILGID4 = belgef::bagli(new TsDBEdit(gb), "DBEditSR_BILGID4", cs, "SR_BILGID4");
        const struct {
            const char* alan;
            QWidget* w;
            const char* renk;
        } satirlar[] = {{"BILGIS6", DBEditSR_BILGIS6, kMetin},   {"BILGIS7", DBEditSR_BILGIS7, kMetin},
                        {"BILGIS8", DBEditSR_BILGIS8, kMetin},   {"BILGITR2", DBDateSR_BILGITR2, kTarih},
                        {"BILGIST1", DBTimeSR_BILGIST1, kTarih}, {"BILGID3", DBEditSR_BILGID3, kSayi},
                        {"BILGID4", DBEditSR_BILGID4, kSayi}};
        int r = 0;
        for (const auto& s : satirlar) {
            g->addWidget(baslik(gb, s.alan), r, 0);
            g->addWidget(s.w, r++, 1);
            renk(s.w, s.renk);
        }
        DBCheckSR_BILGIC1 = belgef::evetHayirKutusu(gb, "DBCheckSR_BILGIC1", cs, "SR_BILGIC1", "Kontrol 1");
        DBCheckSR_BILGIC2 = belgef::evetHayirKutusu(gb, "DBCheckSR_BILGIC2", cs, "SR_BILGIC2", "Kontrol 2");
        DBCheckSR_BILGIC3 = belgef::evetHayirKutusu(gb, "DBCheckSR_BILGIC3", cs, "SR_BILGIC3", "Kontrol 3");
        DBCheckSR_BILGIC4 = belgef::evetHayirKutusu(gb, "DBCheckSR_BILGIC4", cs, "SR_BILGIC4", "Kontrol 4");
        // The row count restarts so the four boxes stand in the third column, beside the first
        // four fields.
        r = 0;
        for (QWidget* w : {DBCheckSR_BILGIC1, DBCheckSR_BILGIC2, DBCheckSR_BILGIC3, DBCheckSR_BILGIC4})
            g->addWidget(w, r++, 2);
    }
    {
        auto* lejant = new QHBoxLayout;
        // The legend uses the same colour constants as the fields, so changing one constant
        // changes both.
        const std::pair<const char*, const char*> renkler[] = {
            {"Metin Alanı", kMetin}, {"Tarih ve Saat Alanı", kTarih}, {"Sayı Alanları", kSayi}};
        int i = 1;
        for (const auto& [metin, r] : renkler) {
            auto* l = new QLabel(T(metin), this);
            l->setObjectName(QStringLiteral("LabelLejant%1").arg(i++));
            renk(l, r);
            lejant->addWidget(l);
        }
        lejant->addStretch(1);
        ana->addLayout(lejant);
    }
    connect(SpeedButtonUrun, &QToolButton::clicked, this, belgef::sinirda([this] { tanimAc("SERVIS_URUN"); }));
    connect(SpeedButtonMarka, &QToolButton::clicked, this, belgef::sinirda([this] { tanimAc("SERVIS_MARKA"); }));
    // Brand and model share one definition table. tanimAc refills both lists for it, so the two
    // buttons behave alike.
    connect(SpeedButtonModel, &QToolButton::clicked, this, belgef::sinirda([this] { tanimAc("SERVIS_MARKA"); }));
    // the apostrophe is dropped and Enter moves on, as everywhere on the card
    tusfiltre::GenelFiltre(Sahip ? Sahip->window() : this,
                           {DBComboSR_BILGIS1, DBComboSR_BILGIS2, DBComboSR_BILGIS3, DBEditSR_BILGIS4, DBEditSR_BILGIS5,
                            DBDateSR_BILGITR1, DBEditSR_BILGID1, DBEditSR_BILGID2, DBEditSR_BILGIS6, DBEditSR_BILGIS7,
                            DBEditSR_BILGIS8, DBDateSR_BILGITR2, DBTimeSR_BILGIST1, DBEditSR_BILGID3, DBEditSR_BILGID4});
    // Fires on Enter and on loss of focus, so the model list follows a typed brand as well as a
    // picked one.
    connect(DBComboSR_BILGIS2->lineEdit(), &QLineEdit::editingFinished, this, belgef::sinirda([this] { MarkaCikis(); }));
    // set up at every showing of the card
    if (QWidget* kart = Sahip ? Sahip->window() : nullptr) kart->installEventFilter(this);
}

TServisCariSayfasi::~TServisCariSayfasi() {
    // This body runs before QWidget deletes the children, so the label pointers are still valid
    // while they let go of the module's source.
    for (TsDBText* t : Basliklar) t->SetDataSource(nullptr);
}

bool TServisCariSayfasi::eventFilter(QObject* o, QEvent* e) {
    // The window is watched, not the page, so the setup runs even when the page's tab is hidden.
    // The true returned inside goes to runAtBoundary and does not swallow the event.
    if (e->type() == QEvent::Show && o == window())
        platform::runAtBoundary([this] {
            Hazirla();
            return true;
        });
    return QWidget::eventFilter(o, e);
}

void TServisCariSayfasi::Hazirla() {
    if (!D_Servis) return;
    TD_Servis& m = *D_Servis;
    m.ServisCapYenile();
    doldur(*DBComboSR_BILGIS1, ComboUrunAktar, "SR_BILGIS1");
    doldur(*DBComboSR_BILGIS2, ComboMarkaAktar, "SR_BILGIS2");
    MarkaCikis();
    // The definition buttons work only when that form is registered with the menu; tanimAc repeats
    // the test for calls that come another way.
    const bool tanim = anamenu::Kayitli(QStringLiteral("TK_SUMMF"));
    for (QToolButton* b : {SpeedButtonUrun, SpeedButtonMarka, SpeedButtonModel}) b->setEnabled(tanim);
    m.ServisCheckBaslikAktar(DBCheckSR_BILGIC1, DBCheckSR_BILGIC2, DBCheckSR_BILGIC3, DBCheckSR_BILGIC4);
    // The tooltips below read the caption row directly, so it is refreshed once more if it is not
    // open by now.
    if (!m.ServisCap_Ds.active()) m.ServisCapYenile();
    db::DataSet& cap = m.ServisCap_Ds;
    const auto ipucu = [&cap](const char* Alan) {
        // A caption "Marka" gives "Marka Kaydı". With no caption row just the suffix remains, and
        // its leading space is the separator.
        return (cap.active() && !cap.isEmpty() ? cap.fieldByName(QLatin1String(Alan)).asString() : QString()) + T(" Kaydı");
    };
    SpeedButtonUrun->setToolTip(ipucu("BILGIS1"));
    SpeedButtonMarka->setToolTip(ipucu("BILGIS2"));
    SpeedButtonModel->setToolTip(ipucu("BILGIS3"));
}

// Lists the models for the brand text as it stands in the combo, posted or not.
void TServisCariSayfasi::MarkaCikis() { ComboModelAktar(*DBComboSR_BILGIS3, DBComboSR_BILGIS2->currentText()); }

void TServisCariSayfasi::tanimAc(const char* Tablo) {
    if (!D_Servis || !anamenu::Kayitli(QStringLiteral("TK_SUMMF"))) return;
    const QString tablo = QString::fromLatin1(Tablo);
    // The table name is copied into a QString that the callback holds by value, so it stays valid
    // whenever the callback runs.
    anamenu::FormuAc(QStringLiteral("TK_SUMMF"), [tablo](QWidget*) { ServisTanimTablo = tablo; });
    if (tablo == QLatin1String("SERVIS_URUN")) {
        doldur(*DBComboSR_BILGIS1, ComboUrunAktar, "SR_BILGIS1");
        return;
    }
    // Reached for every table but SERVIS_URUN. The brand text is restored first because MarkaCikis
    // reads it.
    doldur(*DBComboSR_BILGIS2, ComboMarkaAktar, "SR_BILGIS2");
    MarkaCikis();
}
