// The invoice form's "Pazarlama" tab: who sees it, the salesperson picked,
// handed over or cleared, and the premium percents and amounts following
// each other on the product and labour bases.
#include "documents/invoice/forms/K_FaturaU.h"
#include "documents/invoice/forms/FaturaFormIc.h"

#include "accounts/D_CariU.h"
#include "company/Oturum.h"
#include "documents/forms/BelgeFormKit.h"
#include "platform/AppException.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

using belgef::adli;
using faturaf::F;
using faturaf::M;
using faturaf::T;

namespace {
// Every key typed into the salesperson's name is swallowed.
class TusYut : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Returning true ends the key press here. Tab and Backtab get false, so the keyboard can
        // still leave the field.
        return k != Qt::Key_Tab && k != Qt::Key_Backtab;
    }
};
} // namespace

void TK_FaturaF::pazarlamaSayfasiKur() {
    db::DataSource* hs = D_Fatura ? &D_Fatura->Fatura_S : nullptr;
    auto* g = new QGridLayout(TabPAZ);
    DBCheckPAZKUL = belgef::evetHayirKutusu(TabPAZ, "DBCheckPAZKUL", hs, "PAZ_KULLAN", "Pazarlama Kullan");
    g->addWidget(DBCheckPAZKUL, 0, 0);
    GroupPAZ = adli(new QGroupBox(TabPAZ), "GroupPAZ");
    g->addWidget(GroupPAZ, 1, 0);
    auto* p = new QGridLayout(GroupPAZ);
    DBEdit2 = belgef::bagli(new TsDBEdit(GroupPAZ), "DBEdit2", hs, "PAZ_PERSONEL");
    // The edit is the filter's parent, so the filter is destroyed together with the edit.
    DBEdit2->installEventFilter(new TusYut(DBEdit2));
    SpeedButton16 = adli(new QToolButton(GroupPAZ), "SpeedButton16");
    SpeedButton16->setText(T("Pazarlamacı Bul"));
    SpeedButton17 = adli(new QToolButton(GroupPAZ), "SpeedButton17");
    SpeedButton17->setText(QStringLiteral("X"));
    SpeedButton17->setToolTip(T("Pazarlamacı bilgilerini temizle"));
    p->addWidget(new QLabel(T("Pazarlamayı yapan personel"), GroupPAZ), 0, 0);
    p->addWidget(DBEdit2, 0, 1, 1, 3);
    p->addWidget(SpeedButton16, 0, 4);
    p->addWidget(SpeedButton17, 0, 5);
    DBEdit1 = belgef::bagli(new TJvDBCalcEdit(GroupPAZ), "DBEdit1", hs, "PAZ_URUNORAN");
    RxDBCalcEdit1 = belgef::bagli(new TJvDBCalcEdit(GroupPAZ), "RxDBCalcEdit1", hs, "PAZ_URUNTUTAR");
    RxDBCalcEdit4 = belgef::bagli(new TJvDBCalcEdit(GroupPAZ), "RxDBCalcEdit4", hs, "PAZ_ISCORAN");
    RxDBCalcEdit5 = belgef::bagli(new TJvDBCalcEdit(GroupPAZ), "RxDBCalcEdit5", hs, "PAZ_ISCTUTAR");
    const QString simge = belgef::ayarMetni("PARA_SIMGE");
    int r = 1;
    for (auto [baslik, oran, tutar] : {std::tuple{"Ürün de", DBEdit1, RxDBCalcEdit1},
                                       std::tuple{"İşçilik te", RxDBCalcEdit4, RxDBCalcEdit5}}) {
        p->addWidget(new QLabel(T(baslik), GroupPAZ), r, 0);
        p->addWidget(new QLabel(QStringLiteral("%"), GroupPAZ), r, 1);
        p->addWidget(oran, r, 2);
        p->addWidget(tutar, r, 3);
        p->addWidget(new QLabel(simge, GroupPAZ), r, 4);
        ++r;
    }
    auto sinir = [](std::function<void()> f) { return belgef::sinirda(std::move(f)); };
    connect(DBCheckPAZKUL, &QCheckBox::clicked, this, sinir([this] { DBCheckPAZKULClick(); }));
    connect(SpeedButton16, &QToolButton::clicked, this, sinir([this] { SpeedButton16Click(); }));
    connect(SpeedButton17, &QToolButton::clicked, this, sinir([this] { SpeedButton17Click(); }));
    // The first flag picks the base, product or labour. The second tells whether the percent or
    // the amount was typed, so PrimDegisti() knows which of the pair it has to work out.
    connect(DBEdit1, &TJvCalcEdit::ValueEntered, this, sinir([this] { PrimDegisti(true, true); }));
    connect(RxDBCalcEdit1, &TJvCalcEdit::ValueEntered, this, sinir([this] { PrimDegisti(true, false); }));
    connect(RxDBCalcEdit4, &TJvCalcEdit::ValueEntered, this, sinir([this] { PrimDegisti(false, true); }));
    connect(RxDBCalcEdit5, &TJvCalcEdit::ValueEntered, this, sinir([this] { PrimDegisti(false, false); }));
}

// Gives 3 when the page is to be hidden, 1 when the page and its group show, and 2 when the page
// shows with the tick box alone. The user "Yetkili" passes without the module right being asked. A
// closed header counts as 2.
int TK_FaturaF::PazarlamaModu() const {
    if (AktifKullanici != QLatin1String("Yetkili") && !anamenu::ModulYetkisi(QStringLiteral("PAZ_GOR"))) return 3;
    db::DataSet& d = D_Fatura->Fatura_Ds;
    return d.active() && M(d, "PAZ_KULLAN") == QLatin1String("1") ? 1 : 2;
}

void TK_FaturaF::PazObjAyar() {
    const int mod = PazarlamaModu();
    belgef::sekmeGorunur(PageControl1, PageControl1->indexOf(TabPAZ), mod != 3);
    GroupPAZ->setVisible(mod == 1);
}

void TK_FaturaF::DBCheckPAZKULClick() {
    // Outside an edit the tick is not stored. PazObjAyar() reads the field and not the box, so the
    // group follows what the header holds.
    if (h().editing()) F(h(), "PAZ_KULLAN").setValue(DBCheckPAZKUL->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    PazObjAyar();
}

// Puts one account card's name, key and two percents into the header. The lookup replaces the SQL
// of the shared D_Cari->Cari_Ds and leaves it on this card, so a caller must not expect the
// customer there afterwards. An unknown code changes no field. The totals run last, when both
// percents are already in place.
void TK_FaturaF::pazarlamaciYukle(double BlCrKodu) {
    if (!h().editing()) h().edit();
    TZtAdQuery& c = D_Cari->Cari_Ds;
    c.close();
    c.setSql(QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU = :B"));
    c.paramByName(QStringLiteral("B")).setValue(BlCrKodu);
    c.open();
    if (c.isEmpty()) return;
    F(h(), "PAZ_PERSONEL").setValue(M(c, "ADI") + QLatin1Char(' ') + M(c, "SOYADI"));
    F(h(), "PAZ_PERSONELK").setValue(F(c, "BLCRKODU").value());
    F(h(), "PAZ_URUNORAN").setValue(F(c, "PAZ_URUN").asFloat());
    F(h(), "PAZ_ISCORAN").setValue(F(c, "PAZ_ISCILIK").asFloat());
    D_Fatura->FaturaHareketTopla();
}

void TK_FaturaF::SpeedButton16Click() {
    // -1 means nothing picked. It is set before the search opens, so a choice left from an earlier
    // search is not taken when the user gives up this one.
    SecilenCariBlKodu = -1;
    anamenu::FormuAc(QStringLiteral("TA_CariAraF"), [](QWidget*) { CariAraPazarlamaci = true; });
    if (SecilenCariBlKodu == -1) return;
    pazarlamaciYukle(SecilenCariBlKodu);
}

void TK_FaturaF::SpeedButton17Click() {
    if (!h().editing()) h().edit();
    // Key and name are cleared together, since pazarlamaciYukle() sets them as a pair. PAZ_KULLAN
    // is left alone, so the group stays on the page.
    F(h(), "PAZ_PERSONELK").setValue(0.0);
    F(h(), "PAZ_PERSONEL").setValue(QString());
    for (const char* n : {"PAZ_URUNORAN", "PAZ_URUNTUTAR", "PAZ_ISCORAN", "PAZ_ISCTUTAR"}) F(h(), n).setValue(0.0);
}

void TK_FaturaF::PazarlamaciAktar() {
    if (!(KopyaPazarlamaciKodu > 0) || !PageControl1->isTabVisible(PageControl1->indexOf(TabPAZ))) return;
    // The card is counted before the header is touched: for a deleted account the header is
    // neither put into edit nor ticked as using marketing.
    if (D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM CARI WHERE BLCRKODU = ?"), {KopyaPazarlamaciKodu})
            .toInt() == 0)
        return;
    if (!h().editing()) h().edit();
    F(h(), "PAZ_KULLAN").setValue(QStringLiteral("1"));
    pazarlamaciYukle(KopyaPazarlamaciKodu);
    PazObjAyar();
}

// Keeps a percent and its amount in step on one base. With a base of 2000, a typed 5 percent gives
// 5 * 2000 / 100 = 100, and a typed amount of 50 gives 50 / (2000 / 100) = 2.5 percent. Does
// nothing unless the header is being edited.
void TK_FaturaF::PrimDegisti(bool Urun, bool Oran) {
    if (!h().active() || !h().editing() || primYaziliyor_) return;
    const char* oran = Urun ? "PAZ_URUNORAN" : "PAZ_ISCORAN";
    const char* tutar = Urun ? "PAZ_URUNTUTAR" : "PAZ_ISCTUTAR";
    const long double matrah = Urun ? PazUrunMatrahi : PazIscilikMatrahi;
    // Writing a field below may bring the other box's event back into this method; the flag makes
    // such a nested call return at once. Bitir lowers it on every way out, the early return and an
    // exception included.
    primYaziliyor_ = true;
    struct Bitir {
        bool& b;
        ~Bitir() { b = false; }
    } bitir{primYaziliyor_};
    if (F(h(), oran).asFloat() > 100) F(h(), oran).setValue(100.0);
    // The amount is capped before the base is tested, so with a base of 0 an amount of 30 becomes
    // 0 while the percent is kept.
    if (F(h(), tutar).asFloat() > double(matrah)) F(h(), tutar).setValue(double(matrah));
    // Without a positive base there is nothing to take a percent of, and the last line would
    // divide by zero.
    if (!(matrah > 0)) return;
    if (Oran) F(h(), tutar).setValue(double(F(h(), oran).asFloat() * matrah / 100));
    else F(h(), oran).setValue(double(F(h(), tutar).asFloat() / (matrah / 100)));
}
