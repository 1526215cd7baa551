/*
 * Supplies the parts that document entry forms are built and run from: the window frame, actions,
 * grids, total panels, closing rules and the trips to other forms. belgeCercevesi creates the
 * frame, and a form can then fill its tabs, toolbars and bottom strip through sekme, eylem and
 * gezgin. Flags such as FormAcik and Secim change while another form is open, and a local object's
 * destructor puts them back, so they are restored on early returns and exceptions as well. Lookups
 * by control name go through a cache shared by odakla and kontrolGorunur.
 */
#include "documents/forms/BelgeFormKit.h"

#include "accounts/D_CariU.h"
#include "accounts/forms/CariFormlari.h"
#include "company/D_Sirket.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "documents/forms/BelgeCariPaneli.h"
#include "documents/forms/BelgeIskontoPaneli.h"
#include "documents/forms/BelgeSatirGridi.h"
#include "finance/FinansOrtak.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/generaldata/K_GrupU.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "stock/D_StokU.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QDialog>
#include <QPointer>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

namespace belgef {

namespace {
// Name of the dynamic property in which aracEylemi stores the form class; araclariYenile reads it
// and so skips the actions without one.
constexpr const char* kAracSinifi = "ztAracSinifi";
// the title colour of the currency columns (red 128, green 128, blue 0)
constexpr ztcolor::TColor kZeytin = 0x008080;
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
} // namespace

QAction* eylem(QWidget* Form, const char* Ad, const char* Baslik, const QKeySequence& Tus, const char* Ipucu,
               std::function<void()> Is) {
    QAction* a = carif::eylem(Form, Ad, Baslik, Tus, std::move(Is));
    // The shortcut works wherever the focus is inside the form's window, and not in other windows.
    a->setShortcutContext(Qt::WindowShortcut);
    if (Ipucu) a->setToolTip(T(Ipucu));
    return a;
}

QAction* kapaliEylem(QWidget* Form, const char* Ad, const char* Baslik, const QKeySequence& Tus, const char* Ipucu) {
    QAction* a = eylem(Form, Ad, Baslik, Tus, Ipucu, [] {});
    a->setEnabled(false);
    return a;
}

// Runs a handler inside runAtBoundary, since Qt does not support exceptions that leave a slot. The
// constant true only gives the boundary the result it expects.
std::function<void()> sinirda(std::function<void()> Is) {
    return [Is = std::move(Is)] {
        platform::runAtBoundary([&] {
            Is();
            return true;
        });
    };
}

TsDBCheckBox* evetHayirKutusu(QWidget* Ust, const char* Ad, db::DataSource* Kaynak, const char* Alan, const char* Metin) {
    auto* c = bagli(new TsDBCheckBox(Ust), Ad, Kaynak, Alan);
    const QString m = QString::fromUtf8(Metin);
    c->setText(ZtGenel1 ? ZtGenel1->_(m) : m);
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    return c;
}

QAction* aracEylemi(QWidget* Form, const char* Ad, const char* Baslik, const QKeySequence& Tus, const char* Ipucu,
                    const QString& Sinif, std::function<void()> Is) {
    QAction* a = eylem(Form, Ad, Baslik, Tus, Ipucu, [Sinif, Is = std::move(Is)] {
        // Registration is asked again at the click, because the enabled state is set only here and
        // in araclariYenile and can be out of date.
        if (anamenu::Kayitli(Sinif)) Is();
    });
    a->setProperty(kAracSinifi, Sinif);
    a->setEnabled(anamenu::Kayitli(Sinif));
    return a;
}

void araclariYenile(QWidget* Form) {
    for (QAction* a : Form->findChildren<QAction*>()) {
        const QString s = a->property(kAracSinifi).toString();
        if (!s.isEmpty()) a->setEnabled(anamenu::Kayitli(s));
    }
}

// Lets the user pick an earlier document from the list and returns true when the list left a code
// above zero in Acilacak. While Duzenleniyor or Bos is set it refuses with a message.
bool eskiBelgeSec(QWidget* Form, bool Duzenleniyor, bool Bos, const TEskiBelgeSecimi& S) {
    if (Duzenleniyor) {
        kutu(ZtGenel1->_(QString::fromUtf8(S.Tamamla)), "Bilgi", 0x40);
        return false;
    }
    if (Bos) {
        kutu(ZtGenel1->_(QString::fromUtf8(S.Kaydet)), "Bilgi", 0x40);
        return false;
    }
    // opened from the list: back to it rather than a second list
    if (*S.ListeAcik) {
        Form->close();
        return false;
    }
    // Declared before the flags change, so each way out after this point, even an exception from
    // the list, sets FormAcik and clears Secim. The return value is worked out before the
    // destructor runs.
    struct Geri {
        const TEskiBelgeSecimi& s;
        ~Geri() {
            *s.FormAcik = true;
            *s.Secim = false;
        }
    } geri{S};
    *S.FormAcik = false;
    *S.Secim = true;
    *S.Acilacak = 0;
    if (S.Mod) *S.Mod = QLatin1String(S.EskiMod);
    anamenu::FormuAc(QLatin1String(S.Liste));
    // Acilacak was zeroed before the list opened, so a list closed without a choice gives false
    // rather than an older pick.
    return *S.Acilacak > 0;
}

// The literal 1 is never null, so a null result means that the table gave no row; FIRST 1 stops
// the read at the first one.
bool tabloBos(const char* Tablo) {
    return D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT FIRST 1 1 FROM %1").arg(QLatin1String(Tablo))).isNull();
}

TZTRXDBGrid* satirGridi(QWidget* Ust, db::DataSource* Kaynak, const QList<std::pair<QString, QString>>& Kolonlar) {
    auto* g = new TZTRXDBGrid(Ust);
    g->SetDataSource(Kaynak);
    QList<std::pair<QString, QString>> k;
    for (const auto& [alan, baslik] : Kolonlar) k.append({alan, ZtGenel1 ? ZtGenel1->_(baslik) : baslik});
    g->SetColumns(k);
    return g;
}

TZTRXDBGrid* satirGridi(QWidget* Ust, db::DataSource* Kaynak, const QList<SatirKolonu>& Kolonlar) {
    QList<std::pair<QString, QString>> k;
    for (const SatirKolonu& c : Kolonlar) k.append({QString::fromLatin1(c.Alan), QString::fromUtf8(c.Baslik)});
    TZTRXDBGrid* g = satirGridi(Ust, Kaynak, k);
    for (const SatirKolonu& c : Kolonlar) {
        TZtColumnStyle& st = g->FieldStyle(QString::fromLatin1(c.Alan));
        st.ReadOnly = c.Bayrak & kSalt;
        // The colour is more than looks: dovizKolonlari recognises the currency columns by it, so
        // a column given this title colour for another reason would be hidden with them.
        if (c.Bayrak & kDoviz) st.TitleFontColor = kZeytin;
        if (c.Bayrak & kDugme) st.ButtonStyle = 1;
    }
    return g;
}

void dovizKolonlari(TZTRXDBGrid& Grid, bool Goster) {
    for (int c = 0; c < Grid.ColumnCount(); ++c)
        if (Grid.ColumnStyle(c).TitleFontColor == kZeytin)
            Grid.setColumnHidden(c, !(Goster && Grid.GetUserColVisible(Grid.ColumnFieldName(c))));
}

QWidget* toplamPaneli(QWidget* Ust, const char* Ad, db::DataSource* Kaynak, const QList<ToplamSatiri>& Satirlar) {
    auto* w = adli(new QWidget(Ust), Ad);
    auto* g = new QGridLayout(w);
    int r = 0, c = 0;
    // Half the entries, rounded up, since they run down the first pair of columns and then the
    // second: 5 entries give (5+1)/2 = 3, so three stand on the left and two on the right.
    const int yukseklik = (int(Satirlar.size()) + 1) / 2;
    for (const ToplamSatiri& s : Satirlar) {
        auto* e = adli(new QLabel(T(s.Baslik), w), s.Etiket);
        auto* t = new TsDBText(w);
        t->setObjectName(QStringLiteral("DBText_%1_%2").arg(QString::fromLatin1(Ad), QString::fromLatin1(s.Alan)));
        t->SetDataSource(Kaynak);
        t->SetDataField(QString::fromLatin1(s.Alan));
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setMinimumWidth(100);
        g->addWidget(e, r, c);
        g->addWidget(t, r, c + 1);
        if (++r == yukseklik) r = 0, c += 2;
    }
    return w;
}

bool cariVar(db::DataSource& Kaynak, db::DataSet& Baslik) {
    // A new record in insert counts although the set is still empty; an empty set that is not
    // being edited has no account to read.
    if (!Kaynak.enabled || !Baslik.active() || (Baslik.isEmpty() && !Baslik.editing())) return false;
    const db::Field* f = Baslik.findField(QStringLiteral("BLCRKODU"));
    return f && !f->isNull();
}

void cariYokReddet() {
    SesCal(ayarMetni("SES_CARIKART1"), ayarMetni("SES_YOLCARIKARTI"));
    kutu(T("Cari Kart Bilgilerini Girmelisiniz!"), "Bilgi", 0x40);
    db::Abort();
}

// A header in edit is posted on yes and cancelled on no, and any other answer keeps the form open.
// Without ZtGenel1 nobody can be asked and the edit is cancelled. A header still in edit after the
// post or cancel gives false.
bool kapanabilir(db::DataSet& Baslik) {
    if (!Baslik.editing()) return true;
    const int c = ZtGenel1 ? ZtGenel1->MesajGosterONAY(mtFormClose) : mrNo;
    if (c != mrYes && c != mrNo) return false;
    return platform::runAtBoundary([&] {
               if (c == mrYes) Baslik.post();
               else Baslik.cancel();
               return true;
           }) &&
           !Baslik.editing();
}

// Returns true when the group named in GRUBU was missing and the user was asked, whatever the
// answer; false means an empty or known group.
bool grupDenetle(db::DataSet& Baslik, TZtAdQuery& Grup, const char* Tablo, const std::function<void()>& Ekle) {
    db::DataSet& d = Baslik;
    const QString ad = d.active() && (d.editing() || !d.isEmpty()) ? d.fieldByName(QStringLiteral("GRUBU")).asString()
                                                                  : QString();
    if (ad.isEmpty()) return false;
    Grup.close();
    // Both sides are upper-cased, the column in SQL and the name by ZtUpperCase, so a difference
    // in case alone does not make a new group.
    Grup.setSql(QStringLiteral("SELECT * FROM %1 WHERE UPPERTR(GRUP_ADI)=:A").arg(QLatin1String(Tablo)));
    Grup.paramByName(QStringLiteral("A")).setValue(TZtGenelCmp::ZtUpperCase(ad));
    Grup.open();
    const bool var = !Grup.isEmpty();
    Grup.close();
    if (var) return false;
    if (kutu(T("Böyle bir grup mevcut değil. Şimdi eklemek ister misiniz?"), "Soru", 0x24) == mrYes) {
        EklenecekGrupAdi = ad;
        // EklenecekGrupAdi is a global that hands the name to the code behind Ekle; it is emptied
        // even when Ekle throws, so the name does not linger for a later call.
        struct Temizle {
            ~Temizle() { EklenecekGrupAdi.clear(); }
        } temizle;
        Ekle();
    } else if (d.editing()) {
        d.fieldByName(QStringLiteral("GRUBU")).setValue(QString());
    }
    return true;
}

void paketEkle(const QString& Baslik, db::DataSet& Satirlar, bool Birlestir, std::function<void()> StokDoldur) {
    if (!D_Stok) return;
    // Cleared before the search opens, since PaketSecildi is global and a pick from an earlier
    // call would otherwise look like a new one.
    PaketSecildi = false;
    anamenu::FormuAc(QStringLiteral("TA_StokPkAraF"));
    struct Kapat {
        ~Kapat() {
            if (D_Stok) D_Stok->Paket_Ds.close();
        }
    } kapat;
    if (!PaketSecildi || !ZtGenel1) return;
    PaketStokAktar(*ZtGenel1, Baslik, Satirlar, D_Stok->Stok_Ds, D_Stok->PaketDt_Ds, Birlestir,
                   ayarMetni("MIKTAR_HAS").toInt(), [&StokDoldur](db::DataSet&, db::DataSet&) { StokDoldur(); });
}

int kutu(const QString& Metin, const char* Baslik, int Bayraklar) { return finans::Kutu(Metin, Baslik, Bayraklar); }

void BelgeFormParcalari::cerceveKur(QWidget* Form, db::DataSource* Kaynak, const char* YeniMetni,
                                    const char* YeniIpucu) {
    const BelgeCercevesi c = belgeCercevesi(Form, Kaynak, YeniMetni, YeniIpucu);
    ZTFormHeader1 = c.Baslik;
    ToolBar1 = c.AracCubugu;
    PanelUst = c.PanelUst;
    CariPaneli = c.CariPaneli;
    PageControl1 = c.UstSayfalar;
    PanelOrta = c.PanelOrta;
    ToolBarSatir = c.SatirCubugu;
    PageControl2 = c.AltSayfalar;
    BitBtn1 = c.YeniDugmesi;
    StatusBar1 = c.Durum;
    BtnKayitSayisi = c.KayitSayisi;
    OrtaDuzen = c.OrtaDuzen;
    AltDuzen = c.AltDuzen;
}

// Builds the frame from top to bottom; the order of the calls on ana is the order on the screen.
// Only PanelOrta is added there with a stretch, so the middle band takes the extra height. The
// returned pointers belong to Form through Qt's parent links, not to the caller.
BelgeCercevesi belgeCercevesi(QWidget* Form, db::DataSource* Kaynak, const char* YeniMetni, const char* YeniIpucu) {
    BelgeCercevesi c;
    auto* ana = new QVBoxLayout(Form);
    ana->setContentsMargins(0, 0, 0, 0);
    ana->setSpacing(2);
    // 1. the header band with the toolbar on its right
    auto* ust = new QHBoxLayout;
    c.Baslik = adli(new TZTFormHeader(Form), "ZTFormHeader1");
    c.Baslik->setFixedHeight(58);
    c.AracCubugu = adli(new QToolBar(Form), "ToolBar1");
    c.AracCubugu->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ust->addWidget(c.Baslik, 1);
    ust->addWidget(c.AracCubugu);
    ana->addLayout(ust);
    // 2. the upper band: the account block and the header tabs
    c.PanelUst = adli(new QWidget(Form), "PanelUst");
    c.PanelUst->setFixedHeight(207);
    auto* ub = new QHBoxLayout(c.PanelUst);
    ub->setContentsMargins(2, 0, 2, 0);
    c.CariPaneli = new TBelgeCariPaneli(c.PanelUst, Kaynak);
    ub->addWidget(c.CariPaneli);
    c.UstSayfalar = adli(new QTabWidget(c.PanelUst), "PageControl1");
    ub->addWidget(c.UstSayfalar, 1);
    ana->addWidget(c.PanelUst);
    // 3. the middle band: line toolbar and line grid
    c.PanelOrta = adli(new QWidget(Form), "PanelOrta");
    c.OrtaDuzen = new QVBoxLayout(c.PanelOrta);
    c.OrtaDuzen->setContentsMargins(2, 0, 2, 0);
    c.SatirCubugu = adli(new QToolBar(c.PanelOrta), "ToolBarSatir");
    c.OrtaDuzen->addWidget(c.SatirCubugu);
    ana->addWidget(c.PanelOrta, 1);
    // 4. the lower page control
    c.AltSayfalar = adli(new QTabWidget(Form), "PageControl2");
    c.AltSayfalar->setFixedHeight(120);
    ana->addWidget(c.AltSayfalar);
    // 5. the bottom strip
    c.AltDuzen = new QHBoxLayout;
    c.YeniDugmesi = adli(new QPushButton(T(YeniMetni), Form), "BitBtn1");
    c.YeniDugmesi->setToolTip(T(YeniIpucu));
    c.YeniDugmesi->setAutoDefault(false);
    c.AltDuzen->addWidget(c.YeniDugmesi);
    c.AltDuzen->addStretch(1);
    ana->addLayout(c.AltDuzen);
    // 6. the status bar
    c.Durum = adli(new QStatusBar(Form), "StatusBar1");
    c.KayitSayisi = adli(new QPushButton(T("Kayıt Sayısı ?"), c.Durum), "BtnKayitSayisi");
    c.KayitSayisi->setAutoDefault(false);
    c.Durum->addWidget(c.KayitSayisi);
    ana->addWidget(c.Durum);
    return c;
}

QWidget* sekme(QTabWidget* Sayfalar, const char* Ad, const char* Baslik) {
    // Made without a parent; addTab takes it over, so the page goes with the tab control.
    auto* w = adli(new QWidget, Ad);
    Sayfalar->addTab(w, T(Baslik));
    return w;
}

void gezgin(QWidget* Form, QHBoxLayout* AltDuzen, const QList<QAction*>& Eylemler) {
    auto* nav = new QToolBar(Form);
    nav->setObjectName(QStringLiteral("DBNavigator1"));
    for (QAction* a : Eylemler) nav->addAction(a);
    AltDuzen->addWidget(nav);
}

void buyukHarfle(QLineEdit* Edit) {
    // textEdited reports only the user's typing, so the setText below does not call this again.
    // Letters are replaced one for one, so the length stays and the old cursor position still
    // fits.
    QObject::connect(Edit, &QLineEdit::textEdited, Edit, [Edit](const QString& t) {
        QString b = t;
        for (QChar& c : b) c = TRBuyukHarf(c);
        if (b == t) return;
        const int p = Edit->cursorPosition();
        Edit->setText(b);
        Edit->setCursorPosition(p);
    });
}

// A shortcut or toolbar click can run an action while the focus stays in an edit, so the typed
// value may not be in the data set yet; this writes it.
void odaktakiniYaz() {
    if (auto* k = dynamic_cast<TZtDBKontrol*>(QApplication::focusWidget()); k && k->FDataLink.isModified())
        k->FDataLink.updateRecord();
}

namespace {
// The names a form has no control of, forgotten as soon as an object joins
// the form's tree or any of its objects changes its name.
class BulunmayanAdlar : public QObject {
public:
    explicit BulunmayanAdlar(QWidget* Form) : QObject(Form) { izle(Form); }
    static BulunmayanAdlar& of(QWidget* Form) {
        for (QObject* c : Form->children())
            if (auto* b = dynamic_cast<BulunmayanAdlar*>(c)) return *b;
        return *new BulunmayanAdlar(Form);
    }
    QSet<QString> adlar;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ChildAdded) {
            adlar.clear();
            // An added object may bring a whole subtree and is often named only later, so it is
            // watched for both new children and name changes.
            if (QObject* c = static_cast<QChildEvent*>(e)->child(); c != this) izle(c);
        }
        return false;
    }

private:
    void unut() { adlar.clear(); }
    void izle(QObject* o) {
        o->installEventFilter(this);
        connect(o, &QObject::objectNameChanged, this, &BulunmayanAdlar::unut, Qt::UniqueConnection);
        for (QObject* c : o->children())
            if (c != this) izle(c);
    }
};

// A form's control by its name: the forms ask for the same few names on every
// document they load, and a search walks hundreds of widgets.
QWidget* adliKontrol(QWidget* Form, const QString& Ad) {
    static QHash<QPair<const QWidget*, QString>, QPointer<QWidget>> bulunan;
    const auto anahtar = qMakePair(static_cast<const QWidget*>(Form), Ad);
    if (auto it = bulunan.constFind(anahtar); it != bulunan.cend()) {
        QWidget* w = it->data();
        // The entry is checked before use: the control may have been deleted, renamed or moved, or
        // another form may stand at the address of a deleted one.
        if (w && w->objectName() == Ad && Form->isAncestorOf(w)) return w;
    }
    BulunmayanAdlar& yok = BulunmayanAdlar::of(Form);
    if (yok.adlar.contains(Ad)) return nullptr;
    QWidget* w = Form->findChild<QWidget*>(Ad);
    if (w) bulunan.insert(anahtar, w);
    else {
        bulunan.remove(anahtar);
        yok.adlar.insert(Ad);
    }
    return w;
}
} // namespace

void odakla(QWidget* Form, const QList<QTabWidget*>& Sayfalar, const QString& Kontrol) {
    QWidget* w = adliKontrol(Form, Kontrol);
    if (!w) return;
    for (QTabWidget* p : Sayfalar)
        for (int i = 0; i < p->count(); ++i)
            if (p->widget(i) == w || p->widget(i)->isAncestorOf(w)) p->setCurrentIndex(i);
    // In a form not yet shown the tabs are turned to the control, but the focus is left alone.
    if (Form->isVisible()) w->setFocus();
}

void sekmeGorunur(QTabWidget* Sayfalar, int Sira, bool Gorunur) {
    if (Sira >= 0 && Sayfalar->isTabVisible(Sira) != Gorunur) Sayfalar->setTabVisible(Sira, Gorunur);
}

void kontrolGorunur(QWidget* Form, const QList<QTabWidget*>& Sayfalar, TZTRXDBGrid& Grid, const QString& Kontrol,
                    bool Gorunur) {
    // Tab pages are tried first: a page is a widget too, and hiding it by setVisible would leave
    // its tab standing. Next comes a grid column, and last any other control.
    for (QTabWidget* p : Sayfalar)
        for (int i = 0; i < p->count(); ++i)
            if (p->widget(i)->objectName() == Kontrol) return sekmeGorunur(p, i, Gorunur);
    if (Grid.ColumnByFieldName(Kontrol) >= 0) return kolonGoster(Grid, Kontrol, Gorunur);
    if (QWidget* w = adliKontrol(Form, Kontrol)) w->setVisible(Gorunur);
}

namespace {
// Applies a changed VAT rate when the focus leaves the edit. Only text the user altered while the
// header is in edit counts, and the event is passed on, so the edit still handles its own focus
// change.
class KdvOraniSuzgeci : public QObject {
public:
    KdvOraniSuzgeci(QLineEdit* e, std::function<db::DataSet*()> b, std::function<void()> d)
        : QObject(e), edit_(e), baslik_(std::move(b)), degisti_(std::move(d)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        db::DataSet* h = baslik_();
        if (o == edit_ && e->type() == QEvent::FocusOut && h && h->active() && h->editing() && edit_->isModified()) {
            platform::runAtBoundary([&] {
                degisti_();
                // Shows the rate the header holds after degisti_ ran, which need not be the typed
                // one. setText also clears the modified mark, so leaving the edit again without
                // typing does nothing.
                edit_->setText(h->fieldByName(QStringLiteral("KDV_ORAN")).asString());
                return true;
            });
        }
        return false;
    }

private:
    QLineEdit* edit_;
    std::function<db::DataSet*()> baslik_;
    std::function<void()> degisti_;
};
} // namespace

void kdvOraniKutusu(QLineEdit* Edit, std::function<db::DataSet*()> Baslik, std::function<void()> Degisti) {
    Edit->installEventFilter(new KdvOraniSuzgeci(Edit, std::move(Baslik), std::move(Degisti)));
}

void satirHassasiyetleri(db::DataSet& Satirlar, db::DataSet& Kurlar, db::DataSet& Kdv) {
    // The adjacent pieces join into one text, so the comma or space at the end of a piece belongs
    // to it: commas part the columns and a space parts the lettered groups.
    hassasiyet::AlanlaraUygula(
        Satirlar,
        QStringLiteral("F:KPB_FIYAT,KPB_IND_FIYAT "
                       "K:KPB_ARATUTAR,KPB_TOPTUTAR,CARI_ISK_TUTAR,ISK_ARATUTAR,KDV_TUTAR,ISK_TUTAR1,ISK_TUTAR2,ISK_TUTAR3,"
                       "STOK_ISK_TUTAR,KPB_IND_TUTAR M:MIKTARI B:MIKTARI2 "
                       "D:DVZ_FIYAT,DVZ_ARATUTAR,DVZ_TOPTUTAR,DVZ_IND_FIYAT,DVZ_IND_TUTAR,DVZ_ISK_ARATUTAR,DVZ_CARI_ISK_TUTAR,"
                       "DVZ_ISK_TUTAR1,DVZ_ISK_TUTAR2,DVZ_ISK_TUTAR3,DVZ_STOK_ISK_TUTAR"));
    hassasiyet::AlanlaraUygula(Kurlar, QStringLiteral("R:DVZ_ALIS,DVZ_SATIS"));
    hassasiyet::AlanlaraUygula(Kdv, QStringLiteral("K:KDV_MATRAHI,KDV_TUTARI"));
}

void sormadanSil(db::DataSet& Satirlar) {
    const bool sor = SilmeOnayiSor;
    // The switch is global, so Geri restores the value found, not plain true, even when remove
    // throws.
    SilmeOnayiSor = false;
    struct Geri {
        bool s;
        ~Geri() { SilmeOnayiSor = s; }
    } geri{sor};
    Satirlar.remove();
}

void belgeFormuKaydet(const QString& Sinif, BelgeFormKaydi Kayit) {
    hata::FormKaydi k;
    auto form = Kayit.Form;
    k.Acik = [form] { return form() && form()->isVisible(); };
    k.Odakla = Kayit.Odakla;
    k.Kapat = [Kayit] {
        QDialog* f = Kayit.Form();
        if (!f) return;
        // Cancelling may run code that deletes the form; the QPointer then turns null and reject
        // is not called on a dead object.
        QPointer<QDialog> p(f);
        // the open document is given up without its question, then the form closes
        platform::runAtBoundary([&] {
            db::DataSet* h = Kayit.Baslik();
            if (h && h->active() && h->editing()) {
                // The header's own beforeCancel is swapped for one that only resets the state.
                // Geri puts it back after the cancel, also on an exception, so later cancels run
                // the form's handler again.
                auto onceki = h->beforeCancel;
                auto sifirla = Kayit.Sifirla;
                h->beforeCancel = [sifirla](db::DataSet&) {
                    if (sifirla) sifirla();
                };
                struct Geri {
                    db::DataSet& h;
                    std::function<void(db::DataSet&)> o;
                    ~Geri() { h.beforeCancel = o; }
                } geri{*h, onceki};
                h->cancel();
            }
            return true;
        });
        if (p) p->reject();
    };
    k.VeriBul = Kayit.VeriBul;
    hata::FormKaydet(Sinif, k);
}

// When the user declines the new values, only the account's currency and its DVZKUL are taken
// over, into DVZBRM and CRDVZKUL; this function leaves the other header columns alone.
bool cariKartiAc(db::DataSet& Baslik, bool Tutuluyor, bool& FormAcik, const std::function<void()>& Aktar) {
    return cariKartiAc(Baslik, "BLCRKODU", Tutuluyor, FormAcik, Aktar, [&Baslik] {
        auto f = [&Baslik](const char* n) -> db::Field& { return Baslik.fieldByName(QString::fromLatin1(n)); };
        if (!Baslik.editing()) Baslik.edit();
        f("DVZBRM").setValue(D_Cari->Cari_Ds.fieldByName(QStringLiteral("DVZBRM")).value());
        f("CRDVZKUL").setValue(D_Cari->Cari_Ds.fieldByName(QStringLiteral("DVZKUL")).value());
    });
}

// The account is loaded twice: before the card opens, to see that it exists, and after it closes,
// since the card may have changed or deleted it. True means that it was there both times and the
// question was answered. Without a held account the card is opened and the result is false.
bool cariKartiAc(db::DataSet& Baslik, const char* KodAlani, bool Tutuluyor, bool& FormAcik,
                 const std::function<void()>& Aktar, const std::function<void()>& Hayir) {
    auto f = [&Baslik](const char* n) -> db::Field& { return Baslik.fieldByName(QString::fromLatin1(n)); };
    const double kod = Tutuluyor ? f(KodAlani).asFloat() : 0;
    const QString yok = T("Cari kart bulunamıyor. Silinmiş olabilir!");
    {
        // The inner block bounds the guard's life: FormAcik is false while the card is open and
        // true again before the reload, the question and the callbacks.
        FormAcik = false;
        struct Geri {
            bool& b;
            ~Geri() { b = true; }
        } geri{FormAcik};
        if (!Tutuluyor) {
            carif::CariKartiAc(true);
            return false;
        }
        if (!carif::CariYukle(kod)) {
            kutu(yok, "Dikkat", 0x30);
            return false;
        }
        if (!carif::CariKartiAc()) return false;
    }
    if (!carif::CariYukle(kod)) {
        // The account could not be loaded again, so the header, put in edit if need be, gets code
        // 0 instead of pointing to a missing account.
        if (!Baslik.editing()) Baslik.edit();
        f(KodAlani).setValue(0.0);
        kutu(yok, "Dikkat", 0x30);
        return false;
    }
    if (kutu(T("Yeni değerler aktarılsın mı?"), "Soru", 0x24) == mrYes) Aktar();
    else if (Hayir) Hayir();
    return true;
}

// Opens the stock card of the current line and offers to take over its values. The code is kept in
// kod, so the reload after the card asks for the same stock, and Doldur runs only if that reload
// succeeds.
void satirStokKartiAc(db::DataSet& Satirlar, bool& FormAcik, const QString& Yok, const std::function<void()>& Doldur) {
    if (!Satirlar.active() || Satirlar.isEmpty()) return (void)kutu(Yok, "Bilgi", 0x40);
    const double kod = Satirlar.fieldByName(QStringLiteral("BLSTKODU")).asFloat();
    if (!StokYukle(kod)) return (void)kutu(T("Stok kartı bulunamıyor. Silinmiş olabilir!"), "Dikkat", 0x30);
    {
        FormAcik = false;
        struct Geri {
            bool& b;
            ~Geri() { b = true; }
        } geri{FormAcik};
        if (!anamenu::KartYetkisi(QStringLiteral("STOK_GOR"))) return;
        anamenu::FormuAc(QStringLiteral("TK_StokF"));
    }
    if (kutu(T("Yeni değerler aktarılsın mı?"), "Soru", 0x24) != mrYes) return;
    if (StokYukle(kod)) Doldur();
}

KopyaDugmeleri kopyaDugmeleri(QDialog* Form, QVBoxLayout* Duzen, std::function<void()> Kopyala) {
    KopyaDugmeleri d;
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    d.Kopyala = adli(new QPushButton(T("Kopyala"), Form), "BitBtn1");
    d.Iptal = adli(new QPushButton(T("İptal"), Form), "BitBtn2");
    for (QPushButton* b : {d.Kopyala, d.Iptal}) {
        b->setAutoDefault(false);
        alt->addWidget(b);
    }
    Duzen->addLayout(alt);
    // Kopyala is copied here and moved only at its last use below, since moving it now would leave
    // the button with nothing to call.
    d.KopyalaEylemi = eylem(Form, "Kopyala", "Kopyala", QKeySequence(Qt::Key_F8), nullptr, Kopyala);
    d.Kapat = eylem(Form, "Kapat", "İptal", QKeySequence(Qt::Key_Escape), nullptr, [Form] { Form->close(); });
    QObject::connect(d.Kopyala, &QPushButton::clicked, Form, sinirda(std::move(Kopyala)));
    QObject::connect(d.Iptal, &QPushButton::clicked, Form, [Form] { Form->close(); });
    return d;
}

} // namespace belgef
