/*
 * Keeps the main menu as one fixed table of rows, builds the menu bar from it and decides which
 * items can run in this installation. Modules register form classes, modal openers and card
 * queries under a name, and a row lists the names it needs; each registration re-evaluates the
 * items once the main window exists. MenuKur turns the rows into menus and actions in table order
 * and sends a triggered action to TAnaF::MenuCalistir, while SatirBul leads from an action's
 * object name back to its row. Many rows open the same form class in different modes, which they
 * choose by setting shared variables first. The registry, the table and the AnaF pointer are
 * shared by nearly all the functions here.
 */
#include "shell/menu/AnaMenu.h"
#include "shell/mainwindow/CevrimiciArayuz.h"

#include "core/general/ZtGenel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/generaldata/Doviz.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/generaldata/GrupKaynaklari.h"
#include "shell/generaldata/K_GrupU.h"
#include "shell/settings/K_PrgAyarU.h"
#include "shell/services/KurDownloadU.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/mainwindow/ZTSurumKontrol.h"
#include "shell/mainwindow/AnaFHizmetleri.h"
#include "shell/services/Klasor.h"
#include "ui/forms/K_RenkAyarU.h"

#include "ui/controls/Simgeler.h"
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QToolTip>
#include "core/util/ZtImageList.h"
#include <QHash>
#include <QRegularExpression>
#include <QMenu>
#include <QMenuBar>
#include <stdexcept>

namespace anamenu {

// Empty until something assigns it. Calling an empty std::function throws, so test it before use.
std::function<void(QAction*)> YetkiRetMesaji;

namespace {

// The names are the keys, so one name holds one entry per map and a later registration replaces
// the earlier one. A class name may stand in formlar or in kalicilar; Kayitli accepts either.
struct Kayitlar {
    QHash<QString, TZtFormClass> formlar;
    QHash<QString, std::function<void()>> kalicilar;
    QHash<QString, std::function<TZtAdQuery*()>> kartlar;
};
// The registry is a local static, built on first use. A module may therefore register from a
// static initialiser in another source file, whatever order those run in.
Kayitlar& kayit() {
    static Kayitlar k;
    return k;
}

// Before the main window exists there is nothing to refresh. Those early registrations are not
// lost, because MenuKur ends with its own DurumYenile.
void kayitSonrasi() {
    if (AnaF) DurumYenile(AnaF->menuBar());
}

// The captions in the table are UTF-8 literals with Turkish letters; reading them as Latin-1 would
// garble them.
QString L(const char* s) { return QString::fromUtf8(s); }

// True for a vowel. Both cases are listed, the dotted and the dotless i included, so the test
// needs no case conversion, which for these letters depends on the language.
bool sessizSesli(QChar c) { return QStringLiteral("aeıioöuüAEIİOÖUÜ").contains(c); }

// The button caption of an item: each word's first letter and the first
// consonant after it ("Hızlı Cari Arama" gives "Hz.Cr.Ar."), at most ten characters.
QString kisaBaslik(const QString& baslik) {
    QString r;
    // The accelerator mark goes first, so that it can't become a word's first letter. Skipping
    // empty parts matters for captions such as "Kasa <--> Banka", which leaves just two words and
    // gives "Ks.Bn."; it also guarantees that front() below has a character to return.
    const QStringList kelimeler = QString(baslik).remove(QLatin1Char('&')).split(QRegularExpression(QStringLiteral("[\\s/\\-()<>.]+")),
                                                                        Qt::SkipEmptyParts);
    for (const QString& k : kelimeler) {
        QString p(k.front());
        // The search starts after the first letter. A word with no later consonant keeps its first
        // letter alone: "e-Fatura Ayarları" gives "e.Ft.Ay.".
        for (int i = 1; i < k.size(); ++i)
            if (k[i].isLetter() && !sessizSesli(k[i])) {
                p += k[i];
                break;
            }
        p += QLatin1Char('.');
        // The length is tested before appending, so an abbreviation is never cut in the middle.
        // "Toplu Cari Hareket Girişi" reaches "Tp.Cr.Hr." with 9 characters; "Gr." would make 12,
        // so the loop ends there and later words aren't tried, even if they were shorter.
        if (r.size() + p.size() > 10) break;
        r += p;
    }
    return r;
}

} // namespace

// Registering a class makes the rows that list SinifAdi in Gerekenler eligible, and the refresh
// enables them at once if the menu is already on screen. The same holds for the two registrations
// below.
void FormKaydet(const QString& SinifAdi, const TZtFormClass& Sinif) {
    kayit().formlar.insert(SinifAdi, Sinif);
    kayitSonrasi();
}
// For forms opened through a function instead of a form class. The name shares its meaning with
// FormKaydet's, because Kayitli looks in both maps.
void KaliciFormKaydet(const QString& SinifAdi, std::function<void()> ModalGoster) {
    kayit().kalicilar.insert(SinifAdi, std::move(ModalGoster));
    kayitSonrasi();
}
// Tablo is given without a prefix; a row asks for it with "@" in front, so "CARI" here answers
// "@CARI" in the table.
void KartVeriKaydet(const QString& Tablo, std::function<TZtAdQuery*()> Ds) {
    kayit().kartlar.insert(Tablo, std::move(Ds));
    kayitSonrasi();
}
// Answers one entry of a row's Gerekenler. The prefix picks the place to look: "@@" a currency
// form, "@" a card query, "!" a desk accessory, "#" a group source, none a form class. "@@" has to
// be tested before "@", otherwise "@@KurGiris" would be looked up as a card query named
// "@KurGiris".
bool Kayitli(const QString& SinifAdi) {
    if (SinifAdi.startsWith(QLatin1String("@@"))) {
        // the currency forms of the finance module
        const doviz::Formlar& d = doviz::formlar();
        const QString n = SinifAdi.mid(2);
        // A name other than the first two is answered by KurArama, so a new currency form needs
        // its own case here before a row can ask for it.
        return n == QLatin1String("KurGiris") ? bool(d.KurGiris)
               : n == QLatin1String("DovizKarti") ? bool(d.DovizKarti)
                                                   : bool(d.KurArama);
    }
    // A new accessory, card or group source is found without a change here; just the name behind
    // the prefix is passed on. For "!" the answer is false as long as there is no main window.
    if (SinifAdi.startsWith(QLatin1Char('@'))) return kayit().kartlar.contains(SinifAdi.mid(1));
    // a desk accessory of the main window
    if (SinifAdi.startsWith(QLatin1Char('!'))) return AnaF && AnaF->AksesuarVar(SinifAdi.mid(1));
    if (SinifAdi.startsWith(QLatin1Char('#'))) return grup::KaynakAdiyla(SinifAdi.mid(1)) != nullptr;
    // Either kind of registration is enough, as a row names just the class and not how it is
    // opened.
    return kayit().formlar.contains(SinifAdi) || kayit().kalicilar.contains(SinifAdi);
}
// The pointer leads into the hash itself, so use it at once and don't keep it: a later FormKaydet
// may move the entries and KayitlariTemizle destroys them. Null means that the name isn't
// registered.
const TZtFormClass* FormSinifi(const QString& SinifAdi) {
    auto it = kayit().formlar.constFind(SinifAdi);
    return it == kayit().formlar.constEnd() ? nullptr : &*it;
}
// Returns a copy, which stays usable after the registry changes. For an unknown name the copy is
// empty and must not be called.
std::function<void()> KaliciForm(const QString& SinifAdi) { return kayit().kalicilar.value(SinifAdi); }
// Calls the registered function on each request and hands on its result. An unregistered table
// gives null, and so may the function itself, so callers have to test the pointer.
TZtAdQuery* KartVeri(const QString& Tablo) {
    auto f = kayit().kartlar.value(Tablo);
    return f ? f() : nullptr;
}
// Empties the three maps and then refreshes, so that the items that relied on them go grey.
// Currency forms, accessories and group sources are kept elsewhere and stay available.
void KayitlariTemizle() {
    kayit() = Kayitlar{};
    kayitSonrasi();
}

namespace {
// Builds the message from the form's FormAdiOzelligi property and falls back to its C++ class
// name; with a null Form the name part stays empty. As it never returns, the callers can go on as
// if the field had been found.
[[noreturn]] void alanYok(QWidget* Form, const QString& Alan) {
    QString form = Form ? Form->property(FormAdiOzelligi).toString() : QString();
    if (form.isEmpty() && Form) form = QString::fromLatin1(Form->metaObject()->className());
    throw std::runtime_error(QStringLiteral("%1 formunda %2 alanı yok.").arg(form, Alan).toStdString());
}
} // namespace

void AlanAyarla(QWidget* Form, const char* Alan, const QVariant& Deger) {
    // The property must be declared in the form's meta-object. Without this test, setProperty with
    // a mistyped name would quietly create a dynamic property that the form's code knows nothing
    // about, and the form would open in the wrong mode.
    if (!Form || Form->metaObject()->indexOfProperty(Alan) < 0) alanYok(Form, QString::fromLatin1(Alan));
    Form->setProperty(Alan, Deger);
}

// Searches the form's children at any depth by object name. The result is never null, because a
// missing component throws, so the rows below use it without a test.
QObject* BilesenBul(QWidget* Form, const QString& Ad) {
    QObject* o = Form ? Form->findChild<QObject*>(Ad) : nullptr;
    if (!o) alanYok(Form, Ad);
    return o;
}

// Fills in the settings that come from the program's stored values. Call it before Execute, since
// the page to ask is set here. Ana may be null; the caption and the time limit then stay as they
// were.
void SurumKontrolAyarla(TZTSurumKontrol& k, const TAnaF* Ana) {
    if (Ana) {
        k.Caption = Ana->windowTitle();
        const int sure = Ana->FSAyar.StoredValue1(QStringLiteral("SURUM_KONTROL_SURESI")).toInt();
        // A missing, non-numeric or zero setting gives 0 and a negative one is refused too, so the
        // default of 30000 ms remains. A stored 15000 would shorten the limit to 15 seconds.
        if (sure > 0) k.ZamanAsimiMs = sure;
    }
    k.WebServicePage = WebAdresi(QStringLiteral("WEB_SURUM_KONTROL"));
    k.HaberSayfasi = WebAdresi(QStringLiteral("WEB_GUNCELLEME_HABER"));
}

// Looks in three steps: the exchange-rate site has its own source, then a stored setting wins,
// then the built-in address applies. An unknown name gives an empty string.
QString WebAdresi(const QString& Ayar) {
    if (Ayar == QLatin1String("MBKURSITESI")) return kurdownload::Site();
    static const QHash<QString, QString> varsayilan = {
        {QStringLiteral("WEB_YARDIM"), QStringLiteral("https://www.dravosen.com.tr/yardim")},
        {QStringLiteral("WEB_IRTIBAT"), QStringLiteral("https://www.dravosen.com.tr/iletisim")},
        {QStringLiteral("WEB_SITE"), QStringLiteral("https://www.dravosen.com.tr")},
        {QStringLiteral("WEB_PANEL_TR"), QStringLiteral("https://panel.dravosen.com.tr/giris")},
        {QStringLiteral("WEB_PANEL"), QStringLiteral("https://panel.dravosen.com.tr/en/login")},
        {QStringLiteral("WEB_EGITIM"), QStringLiteral("https://www.dravosen.com.tr/egitim")},
        {QStringLiteral("WEB_SURUM_KONTROL"), QStringLiteral("https://musteri.dravosen.com.tr/versiyonkontrol.php")},
        {QStringLiteral("WEB_GUNCELLEME_HABER"), QStringLiteral("https://musteri.dravosen.com.tr/guncelleme.php")},
        {QStringLiteral("WEB_INDIR"), QStringLiteral("https://www.dravosen.com.tr/indir")},
        // the usage and news services: no address until one is set, so nothing is sent
        {QStringLiteral("WEB_KULLANIM_ANALIZ"), QString()},
        {QStringLiteral("WEB_HABER"), QString()},
    };
    // A stored value that is blank or only spaces counts as not set, so clearing the setting
    // brings the built-in address back. Before the main window exists the built-in addresses are
    // the only ones used.
    if (AnaF) {
        const QString s = AnaF->FSAyar.StoredValue1(Ayar).toString().trimmed();
        if (!s.isEmpty()) return s;
    }
    return varsayilan.value(Ayar);
}

// ---- The table: every group and item in menu order ----
namespace {

// Menu actions and widgets are separate branches of QObject, hence the two casts. Any other object
// gets a "visible" property, which has an effect only if the object declares or reads one.
void gorunurYap(QObject* o) {
    if (auto* w = qobject_cast<QWidget*>(o))
        w->setVisible(true);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setVisible(true);
    else
        o->setProperty("visible", true);
}

void RenkAyarlariAc() {
    QWidget* f = nullptr;
    FormAc(ZtFormClassOf<TK_RenkAyarF>(), f);
}

// The pictures of the menu: each top-level group its own, a "Raporlar"
// submenu the report picture, another submenu the folder; an item without
// a picture of its own takes the one of the nearest group above it that is
// not a plain folder.
void resimleriVer(QList<Satir>& t) {
    // The names must match the Ad of the top-level rows in tabloKur exactly, odd spellings
    // included. A group that isn't listed keeps the folder picture, 601, that grup gave it.
    static const struct {
        const char* ad;
        int resim;
    } kGruplar[] = {
        {"Cari1", 603},      {"Kasa1", 604},       {"Stok1", 605},      {"retim1", 606},         {"Fatura1", 607},
        {"eFaturaMenu", 608}, {"ekSenet1", 609},   {"Banka1", 610},     {"rsaliye1", 611},       {"Teklif1", 612},
        {"Sipari1", 613},    {"Servis1", 614},     {"TaksitTakip3", 615}, {"Nakliye1", 616},     {"DvizTakip1", 617},
        {"SMS1", 618},       {"Transfer1", 619},   {"Raporlar1", 620},  {"YetkiliKii1", 621},    {"K2", 622},
        {"Aralar1", 623},    {"Notlar1", 624},     {"Yardm1", 625},
    };
    // Holds pointers to rows of t, so no row may be added or removed while this function runs.
    QHash<QString, const Satir*> gruplar;
    // One pass is enough because a group stands above its items in the table: when an item is
    // reached, the groups over it are already in gruplar with their final pictures.
    for (Satir& s : t) {
        if (s.desen == Desen::Grup) {
            if (s.Ust.isEmpty()) {
                for (const auto& g : kGruplar)
                    if (s.Ad == QLatin1String(g.ad)) s.Resim = g.resim;
            } else if (s.Tag == 65) {
                // Tag 65 marks a report submenu. A submenu with another Tag keeps 601 and is
                // passed over by the search below.
                s.Resim = 626;
            }
            gruplar.insert(s.Ad, &s);
        } else if (s.desen != Desen::Ayrac && s.Resim < 0) {
            // Climbs from the item's group to the groups above it and stops at the first that
            // isn't a plain folder. For "DepoKayd1" the group "Depolar1" has 601, so the search
            // goes on to "Stok1" and takes 605; an item in "CariRaporlar1" stops at once with 626.
            // Above a top-level group the name is empty, the lookup gives null and the loop ends.
            for (const Satir* g = gruplar.value(s.Ust); g; g = gruplar.value(g->Ust))
                if (g->Resim != 601) {
                    s.Resim = g->Resim;
                    break;
                }
        }
    }
}

// Writes the menu out as a list of calls whose order is the order on screen. The helpers share ust
// and ustTag, so a row lands in the group opened last, and moving a line can move it to another
// menu. They return a reference to the row just added for setting extra fields; it is valid only
// until the next row is appended, because the list may then move.
QList<Satir> tabloKur() {
    QList<Satir> t;
    QString ust;     // the submenu the next rows go into
    int ustTag = 0;  // 65 inside a "Raporlar" submenu
    auto ekle = [&](Satir s) -> Satir& {
        // Fills in the short caption unless the row brings its own Hint. Separators and groups go
        // without.
        if (s.Hint.isEmpty() && s.desen != Desen::Ayrac && s.desen != Desen::Grup) s.Hint = kisaBaslik(s.Baslik);
        t.append(std::move(s));
        return t.last();
    };
    // Adds a group and makes it the current one for the rows that follow. An empty ustAd puts it
    // on the bar; otherwise ustAd must name a group that was added earlier, since MenuKur looks
    // the parent up while it builds.
    auto grup = [&](const char* ad, const char* ustAd, const char* baslik, int tag) -> Satir& {
        Satir s;
        s.Ad = L(ad), s.Ust = L(ustAd), s.Baslik = L(baslik), s.Tag = tag, s.desen = Desen::Grup, s.Resim = 601;
        // Taken before s is moved into the list, after which its name could no longer be relied
        // on.
        ust = s.Ad;
        ustTag = tag == 65 ? 65 : 0;
        return ekle(std::move(s));
    };
    auto ayrac = [&](const char* ad) {
        // Separators have a name too, which MenuKur uses as the action's object name. The helper
        // returns nothing, so extra fields are set through t.last().
        Satir s;
        s.Ad = L(ad), s.Ust = ust, s.Baslik = QStringLiteral("-"), s.desen = Desen::Ayrac;
        ekle(std::move(s));
    };
    // Back to an enclosing menu after a submenu.
    auto don = [&](const char* ad) {
        ust = L(ad);
        // The menus returned to in this table are not report submenus, so the Tag for their rows
        // goes back to 0. Returning to a report submenu would need 65 here.
        ustTag = 0;
    };
    // Items of a "Raporlar" submenu carry its Tag 65.
    auto rapor = [&] { return ustTag; };
    // A row that opens a registered form class. The class becomes the row's single requirement, so
    // the item stays grey until that class is registered. The once and sonra functions are only
    // stored here; they run with a click, not while the table is built.
    auto form = [&](const char* ad, const char* baslik, const char* sinif, std::function<void()> once = {},
                    std::function<void()> sonra = {}) -> Satir& {
        Satir s;
        s.Ad = L(ad), s.Ust = ust, s.Baslik = L(baslik), s.Tag = rapor(), s.desen = Desen::Form, s.Sinif = L(sinif);
        s.Gerekenler = {s.Sinif};
        s.Once = std::move(once), s.Sonra = std::move(sonra);
        return ekle(std::move(s));
    };
    auto hazir = [&](const char* ad, const char* baslik, const char* sinif, std::function<void()> once,
                     std::function<void(QWidget*)> alanlar, std::function<void()> sonra = {}) -> Satir& {
        // The same row as form makes, with a different desen and a function that receives the form
        // widget to set its fields. The reference is used before anything else is appended, so it
        // is still valid.
        Satir& s = form(ad, baslik, sinif, std::move(once), std::move(sonra));
        s.desen = Desen::Hazir;
        s.Alanlar = std::move(alanlar);
        return s;
    };
    // A row with its own action on the main window. What the action needs goes into gerek; with an
    // empty list the item is always enabled, so leave it empty only if the action works without
    // any registered module.
    auto ozel = [&](const char* ad, const char* baslik, std::function<void(TAnaF&)> islem,
                    QStringList gerek = {}) -> Satir& {
        Satir s;
        s.Ad = L(ad), s.Ust = ust, s.Baslik = L(baslik), s.Tag = rapor(), s.desen = Desen::Ozel;
        s.Islem = std::move(islem), s.Gerekenler = std::move(gerek);
        return ekle(std::move(s));
    };
    auto web = [&](const char* ad, const char* baslik, const char* ayar) -> Satir& {
        const QString a = L(ayar);
        // Keeps the setting's name and not the address. The address is looked up at each click, so
        // a changed setting takes effect without rebuilding the table, which exists once per run.
        return ozel(ad, baslik, [a](TAnaF&) { ZtGenel1->WebTo(WebAdresi(a)); });
    };
    using A = TAnaF;

    grup("Cari1", "", "Cari", 2).Yetki = L("CARI_GOR");
    form("HzlCariArama1", "Hızlı Cari Arama", "TA_HizliCariF");
    ozel("CariHareketGirii1", "Cari Hareket Girişi", [](A& a) { a.CariHareketGirii1Click(); }, {L("TK_CariHrkF")});
    ozel("opluCariHrkGirii1", "Toplu Cari Hareket Girişi", [](A& a) { a.opluCariHrkGirii1Click(); },
         {L("TK_TopluCrGr")});
    form("VirmanGirii1", "Virman Girişi", "TK_CariVirmanF");
    ayrac("N1");
    ozel("YeniKar1", "Yeni Cari Kart Kaydı ", [](A& a) { a.YeniKar1Click(); }, {L("TK_CariF")});
    // Needs three registrations together: the search form, the card form and the card query. If
    // one is absent, the item is grey.
    ozel("EskiCariKartlar1", "Eski Cari Kartlar", [](A& a) { a.EskiCariKartlar1Click(); },
         {L("TA_CariAraF"), L("TK_CariF"), L("@CARI")});
    ayrac("N2");
    // This row and the report rows below open the same class and tell it apart by CariHarRapTipi.
    // The variable keeps its last value between clicks, so each of these rows has to set it; a new
    // row without it would open in the mode of the previous click.
    form("EskiHareketler1", "Cari Eski Hareketler", "TF_CarHarRapF", [] { CariHarRapTipi = L("eskihar"); });
    form("CariKartArama1", "Cari Kart Arama", "TF_CariKartlarF", [] { CariListeTipi = L("CARI_ARAMA"); });
    form("CariKartAramaSeriEtiket1", "Cari Kart Arama (Seri Etiket)", "TF_CariKartlarF",
         [] { CariListeTipi = L("CARI_KARTOTEKS"); });
    ayrac("N3");
    grup("CariRaporlar1", "Cari1", "Raporlar", 65);
    form("CariHareketRaporlar1", "Cari Hareket Raporları", "TF_CarHarRapF", [] { CariHarRapTipi = L("harrap"); });
    hazir("AyrntlHareketRaporu1", "Cari Ayrıntılı Hareket Raporu", "TF_CarHarRapF",
          [] {
              CariHarRapTipi = L("harrap");
              AyrintiliCariRapor = true;
          },
          [](QWidget* f) { gorunurYap(BilesenBul(f, QStringLiteral("SpeedYazdir3"))); });
    form("CrHareketAnalizi1", "Cari Hareket Analizi", "TF_CarHarAnlzF");
    form("CariBakiyelerListesi1", "Cari Bakiyeler Listesi (Ort.Valör)", "TF_BakiyeF",
         [] { BakiyeListeTipi = L("Bakiye"); });
    form("BakiyelerListesiHareketli1", "Cari Bakiyeler Listesi (Hareketli)", "TF_BakiyeHrkF",
         [] { BakiyeListeTipi = L("Bakiye"); });
    form("CariYalandrmaRaporu1", "Cari Yaşlandırma Raporu", "TF_YaslandirmaF");
    form("PazarlamacBakiyelerListes1", "Pazarlamacı Bakiyeler Listesi", "TF_BakiyeF",
         [] { BakiyeListeTipi = L("PazBakiye"); })
        .Yetki = L("PAZ_GOR");
    ozel("lemTrRaporu3", "Cari İşlem Türü Raporu", [](A& a) { a.lemTrRaporu3Click(); }, {L("TK_ITEF")});
    form("DnemselBakiyeler1", "Cari Dönemsel Hareketler Raporu", "TF_DonemBkyF");
    form("Valr2", "Cari Valör Hesaplı Rapor", "TVmenuf");

    grup("Kasa1", "", "Kasa", 2).Yetki = L("KASA_GOR");
    form("KasaKart1", "Kasa Kartı", "TK_KasaF");
    // The form has to declare a YeniKayit property, or AlanAyarla throws with the form's and the
    // field's name.
    hazir("YeniKasaHareketi1", "Yeni Kasa Hareketi", "TK_KasaHrF", {},
          [](QWidget* f) { AlanAyarla(f, "YeniKayit", true); });
    form("KasaTransferi1", "Kasa Transferi", "TK_KasaTrF");
    form("ParaSayma1", "Para Sayma", "TParaSaymaF");
    ayrac("N4");
    grup("KasaRaporlar1", "Kasa1", "Raporlar", 65);
    // The daily and the carried-over report are one form, so both rows set the flag, one to true
    // and one to false.
    form("GnlkKasaRaporu1", "Günlük Kasa Raporu", "TF_KasaF", [] { GunlukKasaRaporu = true; });
    form("GenelKasaRaporu1", "Devirli Kasa Raporu", "TF_KasaF", [] { GunlukKasaRaporu = false; });
    form("KasaToplamlar2", "Kasa Toplamları", "TF_DvzBuroKasaF");
    form("KasaHareketAnalizi1", "Kasa Hareket Analizi", "TF_KasaAnlzF");

    grup("Stok1", "", "Stok", 2).Yetki = L("STOK_GOR");
    form("HzlStokArama1", "Hızlı Stok Arama", "TA_HizliStokF");
    ozel("YeniHareket2", "Stok Hareket Girişi", [](A& a) { a.YeniHareket2Click(); }, {L("TK_StokHrF")});
    ozel("opluStokHrkGirii1", "Toplu Stok Hareket Girişi", [](A& a) { a.opluStokHrkGirii1Click(); },
         {L("TK_TopluStGr")});
    form("SeriNoHareketGirii1", "Seri No Hareket Girişi", "TK_SeriNoF");
    ayrac("N5");
    ozel("YeniKart1", "Yeni Stok Kaydı", [](A& a) { a.YeniKart1Click(); }, {L("TK_StokF")});
    ozel("EskiStokKaytlar1", "Eski Stok Kayıtları", [](A& a) { a.EskiStokKaytlar1Click(); },
         {L("TA_StokAraF"), L("TK_StokF"), L("@STOK")});
    form("PaketTanmlar1", "Paket Tanımları", "TK_StokPaketF");
    form("StokBirimTanm1", "Stok Birim Tanım", "TK_StokBirimTanimF");
    grup("Depolar1", "Stok1", "Depolar", 0);
    // Two fields have to be set, so the row is reached through t.last(). This must stay directly
    // after the grup call, before another row is added.
    t.last().Yetki = L("STOK_GOR"), t.last().YetkiAyar = L("DEPOKUL");
    form("DepoKayd1", "Depo Kaydı", "TK_DepoF");
    form("DepoTransferi1", "Depo Transferi", "TK_DepoHrkF", [] { DepoTransferi = true; });
    form("ransferHareketRaporlar1", "Depo Hareket Raporları", "TF_DepoHrkF");
    form("DepoMiktarBakiyeleri1", "Depo Envanteri", "TF_DepoEnvF");
    don("Stok1");
    ayrac("N6");
    form("EskiHareketler3", "Stok Eski Hareketler", "TF_StHarRapF", [] { StokHarRapTipi = L("eskihar"); });
    form("EskiKartlar1", "Stok Arama", "TF_StoklarF", [] { StokListeTipi = L("STOK_ARAMA"); });
    form("StokAramaSeriEtiket1", "Stok Arama (Seri Etiket)", "TF_StoklarF",
         [] { StokListeTipi = L("STOK_KARTOTEKS"); });
    form("FiyatDeitirmeFiyatListesi1", "Fiyat Değiştirme / Fiyat Listesi", "TF_StoklarF",
         [] { StokListeTipi = L("STOK_FIYAT"); });
    ayrac("N7");
    grup("StokRaporlar1", "Stok1", "Raporlar", 65);
    form("EskiHareketler2", "Stok Hareket Raporu", "TF_StHarRapF", [] { StokHarRapTipi = L("harrap"); });
    form("StHareketAnalizi2", "Stok Hareket Analizi", "TF_StHarAnlzF");
    form("StokGirikRaporu1", "Stok Giriş-Çıkış Raporu", "TF_StGCrapF");
    form("stokRaporu1", "Stok Envanter", "TF_EnvanterF");
    form("EnvanterLIFOFIFO1", "Stok Envanter (LIFO-FIFO)", "TF_Envanter2F");
    // Here and in the next row both flags are written, so neither report depends on which of them
    // was opened before.
    form("SeriNoRaporu1", "Seri No Raporu", "TF_SeriNoF", [] {
        SeriRaporModu = true;
        SeciciModu = false;
    }).Yetki = L("SERINO_GOR");
    form("GarantiTakipRaporu1", "Stok Garanti Takip Raporu", "TF_SeriNoF", [] {
        SeriRaporModu = false;
        SeciciModu = false;
    });
    form("StokKarZararRaporu1", "Stok Kar-Zarar Raporu", "TF_KarZarar");
    form("DnemselHareketRaporu1", "Stok Dönemsel Hareket Raporu", "TF_StokHrDonemF");

    grup("retim1", "", "Üretim", 2).Yetki = L("URETIM_GOR");
    form("retimKayd1", "Üretim Reçetesi", "TK_UretimF", [] { UretimYap = false; });
    form("retimYap1", "Üretim Yap", "TK_UretimF", [] { UretimYap = true; });
    ayrac("N8");
    grup("retimRaporlar1", "retim1", "Raporlar", 65);
    form("retimRaporlar2", "Üretim Raporları", "TF_UrRaporF");
    form("EksiyeDenStoklarOtomatikret1", "Eksiye Düşen Stokları Otomatik Üret", "TK_OtomatikUretF");

    // The invoice items: the entry guard, then the invoice form of the kind.
    auto fatura = [&](const char* ad, const char* baslik, int durum, bool alis) {
        // The variables are set before FaturaGiris so that the form opens with the right kind.
        // durum runs from 0 to 5, and AlisTarafi is true for 1, 3 and 4: a return changes sides,
        // so a sales return counts with the purchases and a purchase return (5) with the sales.
        // Both values are captured by copy, because the row outlives this function.
        ozel(ad, baslik, [durum, alis](A& a) {
            FatDurum = durum;
            AlisTarafi = alis;
            a.FaturaGiris();
        }, {L("TK_FaturaF")});
    };
    grup("Fatura1", "", "Fatura", 2).Yetki = L("FATURA_GOR");
    grup("SatFaturasi1", "Fatura1", "Satış Faturası", 0);
    fatura("YurtiSat1", "Yurt İçi Satış", 0, false);
    fatura("YurtiSatade1", "Yurt İçi Satıştan İadeler", 1, true);
    fatura("YurtDSat1", "Yurt Dışı Satış", 2, false);
    fatura("YurtDSatade1", "Yurt Dışı Satıştan İadeler", 3, true);
    grup("AlFaturas1", "Fatura1", "Alış Faturası", 0);
    fatura("AlFaturas2", "Alış", 4, true);
    fatura("AladeFaturas1", "Alıştan İadeler", 5, false);
    don("Fatura1");
    // These four repeat kinds 0, 1, 4 and 5 from the submenus directly in the invoice menu. They
    // need names of their own, since rows and actions are found by name.
    fatura("YeniSatFaturas1", "Satış Faturası", 0, false);
    fatura("Sattanadeler1", "Satıştan İadeler", 1, true);
    fatura("YeniAlFaturas1", "Alış Faturası", 4, true);
    fatura("Altanadeler1", "Alıştan İadeler", 5, false);
    ayrac("N9");
    form("EskiFaturalar1", "Eski Faturalar", "TF_FaturalarF", [] { FaturaListeTipi = L("eskifatura"); });
    ayrac("N10");
    grup("FaturaRaporlar1", "Fatura1", "Raporlar", 65);
    form("FaturaDkm1", "Fatura Dökümü", "TF_FaturalarF", [] { FaturaListeTipi = L("faturadokum"); });
    form("HareketliFaturaRaporu1", "Hareketli Fatura Raporu", "TF_FaturalarHrF");
    form("StokBazlFaturaRaporu1", "Stok Bazlı Fatura Raporu", "TF_FaturaStokluF");
    form("FaturaYalandrmaRaporu1", "Fatura Yaşlandırma Raporu", "TF_YaslandirmaF");
    // This row and the next share one class and differ just in the KZDurum text, which the form
    // must declare as a property.
    hazir("FaturaBazndaKarZararRaporu1", "Fatura ve Cari Bazında Kar/Zarar Raporu", "TF_FatKarZararF", {},
          [](QWidget* f) { AlanAyarla(f, "KZDurum", QStringLiteral("Normal")); });
    hazir("FaturaBazndaKarZararRapHrk1", "Fatura ve Cari Bazında Kar/Zarar Rap.(Hrk.)", "TF_FatKarZararF", {},
          [](QWidget* f) { AlanAyarla(f, "KZDurum", QStringLiteral("Hrk")); });
    form("CariStokBazndaKarZararRaporu1", "Cari - Stok Bazında Kar/Zarar Raporu", "TF_FatKarZararCariF");

    grup("eFaturaMenu", "", "e-Fatura", 0).Yetki = L("EFATURA_GOR");
    // the e-invoice list: a new copy per click, shown without waiting
    ozel("EFaturaGnderimi1", "e-Fatura Gönderimi", [](A& a) { a.EFaturaListesiAc(1); }, {L("TF_EFaturaF")});
    // The number passed on is what separates the three list items: 1 for sending, 2 for the status
    // query, 3 for the sent ones.
    ozel("EFaturaDurumSorgula1", "e-Fatura Durum Sorgula", [](A& a) { a.EFaturaListesiAc(2); }, {L("TF_EFaturaF")});
    ozel("GnderilmiEFaturalar1", "Gönderilmiş e-Faturalar", [](A& a) { a.EFaturaListesiAc(3); }, {L("TF_EFaturaF")});
    ozel("EFaturaPortal1", "e-Fatura Portal", [](A& a) { a.EFaturaPortal1Click(); });
    // the usage table and the unique facts follow the e-document settings
    form("EFaturaAyarlar1", "e-Fatura Ayarları", "TK_EFaturaAyarF", {}, [] {
        if (AnaF) AnaF->SetAnalyzer();
    });

    grup("ekSenet1", "", "Çek/Senet", 2).Yetki = L("CS_GOR");
    // Cheque and note entry go through the same handler, so CekKaydi must be set before
    // CekSenetGirisi is called.
    ozel("ekKayt1", "Çek Kayıt", [](A& a) {
        CekKaydi = true;
        a.CekSenetGirisi();
    }, {L("TK_CekSenHrkF")});
    ozel("SenetKayt1", "Senet Kayıt", [](A& a) {
        CekKaydi = false;
        a.CekSenetGirisi();
    }, {L("TK_CekSenHrkF")});
    form("ekSenetBordrous1", "Çek/Senet Bordrosu", "TK_CSBordroF");
    // Opens the list form in its transaction mode and switches the mode off again in sonra. That
    // matters because "ekSenetRaporu1" below opens the same form with the same type 3 and does not
    // set CekSenIslemleri; a flag left on would turn the report into the transaction screen.
    form("ekSenetlemleri1", "Çek/Senet İşlemleri", "TF_CekSenAraF", [] {
        CekSenTuru.clear();
        CekSenAraTipi = 3;
        CekSenIslemleri = true;
    }, [] { CekSenIslemleri = false; });
    ayrac("N11");
    // The four collateral rows share one form and differ only in the CekSenTuru code, which each
    // of them sets.
    form("AlnanTeminateki1", "Alınan Teminat Çeki", "TK_TemCekSenF", [] { CekSenTuru = L("MTC"); });
    form("VerilenTeminateki1", "Verilen Teminat Çeki", "TK_TemCekSenF", [] { CekSenTuru = L("KTC"); });
    form("AlnanTeminatSenedi1", "Alınan Teminat Senedi", "TK_TemCekSenF", [] { CekSenTuru = L("MTS"); });
    form("VerilenTeminatSenedi1", "Verilen Teminat Senedi", "TK_TemCekSenF", [] { CekSenTuru = L("KTS"); });
    ayrac("N12");
    form("SeriSenetBasm1", "Seri Senet Basımı", "TK_SeriSenetF");
    grup("ekSenetRaporlar1", "ekSenet1", "Raporlar", 65);
    // Makes the field-setting function for the two old-movement rows, so header and filter can't
    // drift apart. The text pointers are captured as they are and read at click time; pass string
    // literals only, as a temporary buffer would be gone by then.
    auto cekHareket = [](const char* baslik, int resim, const char* tur) {
        return [baslik, resim, tur](QWidget* f) {
            auto* header = BilesenBul(f, QStringLiteral("ZTFormHeader1"));
            header->setProperty("Title", L(baslik));
            header->setProperty("ImageIndex", resim);
            BilesenBul(f, QStringLiteral("ComboIS_TURU"))->setProperty("currentText", L(tur));
        };
    };
    hazir("ekRaporlar1", "Eski Çek Hareketleri", "TF_CekSenHrkF", {}, cekHareket("Eski Çek Hareketleri", 178, "Çek"));
    hazir("EskiSenetHareketleri1", "Eski Senet Hareketleri", "TF_CekSenHrkF", {},
          cekHareket("Eski Senet Hareketleri", 179, "Senet"));
    form("ekSenetHareketleri1", "Çek/Senet Hareketleri", "TF_CekSenHrkF");
    hazir("MreriEvraklar1", "Müşteri Evrakları", "TF_CekSenAraF", [] { CekSenAraTipi = 1; }, [](QWidget* f) {
        BilesenBul(f, QStringLiteral("ComboEVRAK_TR"))->setProperty("currentText", QStringLiteral("Müşteri"));
    });
    hazir("KendiEvraklarm1", "Kendi Evraklarım", "TF_CekSenAraF", [] { CekSenAraTipi = 1; }, [](QWidget* f) {
        BilesenBul(f, QStringLiteral("ComboEVRAK_TR"))->setProperty("currentText", QStringLiteral("Kendi"));
    });
    form("ekSenetRaporu1", "Çek-Senet Raporu", "TF_CekSenAraF", [] {
        CekSenTuru.clear();
        CekSenAraTipi = 3;
    });
    // The four rows on this form are told apart by TeminatListeTipi alone: 1 received, 2 given, 0
    // the overall report, 3 the note deduction.
    form("AlnanTeminatlar1", "Alınan Teminatlar", "TF_TemCekSenAraF", [] { TeminatListeTipi = 1; });
    form("VerilenTeminatlar1", "Verilen Teminatlar", "TF_TemCekSenAraF", [] { TeminatListeTipi = 2; });
    form("eminatekSenetRaporu1", "Teminat Çek-Senet Raporu", "TF_TemCekSenAraF", [] { TeminatListeTipi = 0; });
    form("TeminatSenediArkasindanDusme1", "Teminat Senedi Arkasından Düşme", "TF_TemCekSenAraF",
         [] { TeminatListeTipi = 3; });
    form("Valr1", "Valör Hesaplı Rapor", "TK_CSValorF");

    grup("Banka1", "", "Banka", 2).Yetki = L("BANKA_GOR");
    ozel("BankaHareketGirii1", "Banka Hareket Girişi", [](A& a) { a.BankaHareketGirii1Click(); },
         {L("TK_BankaHrkF")});
    ozel("BankaKayd1", "Banka Kaydı", [](A& a) { a.BankaKayd1Click(); }, {L("TK_BankaF")});
    form("BankaTransferi1", "Banka Transferi", "TK_BankaTrnsF");
    // Belongs to the bank menu but opens the cash movement form, so the row carries the cash right
    // besides the group's bank right.
    ozel("KasaBankaGirii1", "Kasa <--> Banka", [](A& a) { a.KasaBankaGirii1Click(); }, {L("TK_KasaHrF")})
        .Yetki = L("KASA_GOR");
    form("ResmiTatilGirileri1", "Resmi Tatil Girişleri", "TK_ResmiTatilF");
    ayrac("N13");
    grup("BankaRaporlar1", "Banka1", "Raporlar", 65);
    form("BankaHareketRaporlar1", "Banka Hareket Raporları", "TF_BankaHrkF", [] { BankaLikitAkisi = false; });
    form("BankaLikitAk1", "Banka Likit Akışı", "TF_BankaHrkF", [] { BankaLikitAkisi = true; });
    form("BankaBakiyelerListesi1", "Banka Bakiyeler Listesi", "TF_BankaBkyF");

    grup("rsaliye1", "", "İrsaliye", 2).Yetki = L("IRS_GOR");
    // The direction flag is false for outgoing and true for incoming, and it is set before the
    // handler runs. The quotation and order rows follow the same pattern, with false for given and
    // true for received.
    ozel("Gidenrsaliye1", "Giden İrsaliye", [](A& a) {
        IrsGelenGiden = false;
        a.IrsaliyeGiris();
    }, {L("TK_IrsaliyeF")});
    ozel("Gelenrsaliye1", "Gelen İrsaliye", [](A& a) {
        IrsGelenGiden = true;
        a.IrsaliyeGiris();
    }, {L("TK_IrsaliyeF")});
    form("Eskirsaliyeler1", "Eski İrsaliyeler", "TF_IrsaliyeF", [] { IrsaliyeListeTipi = L("ESKI_IRSALIYE"); });
    grup("rsaliyeRaporlar1", "rsaliye1", "Raporlar", 65);
    form("rsaliyeDkm1", "İrsaliye Dökümü", "TF_IrsaliyeF", [] { IrsaliyeListeTipi = L("IRSALIYE_DOKUM"); });
    form("HareketlirsaliyeRaporu1", "Hareketli İrsaliye Raporu", "TF_IrsaliyeHrkF");

    grup("Teklif1", "", "Teklif", 2).Yetki = L("TEKLIF_GOR");
    ozel("VerilenTeklifDzenle1", "Verilen Teklif Düzenle", [](A& a) {
        TekGelenGiden = false;
        a.TeklifGiris();
    }, {L("TK_TeklifF")});
    ozel("eklifDzenle1", "Alınan Teklif Düzenle", [](A& a) {
        TekGelenGiden = true;
        a.TeklifGiris();
    }, {L("TK_TeklifF")});
    form("EskiTeklifler1", "Eski Teklifler", "TF_TeklifF", [] { TeklifListeTipi = L("ESKI_TEKLIF"); });
    grup("TeklifRaporlar1", "Teklif1", "Raporlar", 65);
    form("eklifDkm1", "Teklif Dökümü", "TF_TeklifF", [] { TeklifListeTipi = L("TEKLIF_DOKUM"); });

    grup("Sipari1", "", "Sipariş", 2).Yetki = L("SIP_GOR");
    ozel("SipariDuzenle1", "Verilen Sipariş Duzenle", [](A& a) {
        SipGelenGiden = false;
        a.SiparisGiris();
    }, {L("TK_SiparisF")});
    ozel("AlnanSipariDzenle1", "Alınan Sipariş Düzenle", [](A& a) {
        SipGelenGiden = true;
        a.SiparisGiris();
    }, {L("TK_SiparisF")});
    form("EskiSipariler1", "Eski Siparişler", "TF_SiparisF", [] { SiparisListeTipi = L("ESKI_SIPARIS"); });
    grup("SipariRaporlar1", "Sipari1", "Raporlar", 65);
    form("SipariDkm1", "Sipariş Dökümü", "TF_SiparisF", [] { SiparisListeTipi = L("SIPARIS_DOKUM"); });
    form("SipariTeslimRaporu1", "Sipariş Teslim Raporu", "TF_SiparisTeslimF");
    form("SipariTeslimRaporuHareketBz1", "Sipariş Teslim Raporu (Hareket Bz.)", "TF_SiparisTeslimHrF");

    grup("Servis1", "", "Servis", 2).Yetki = L("SERVIS_GOR");
    ozel("YeniFi1", "Yeni Servis Fiş", [](A& a) { a.ServisGiris(); }, {L("TK_ServisF")});
    form("EskiServisFileri1", "Eski Servis Fişleri", "TF_ServisF", [] { ServisDokumModu = L("eskiservis"); });
    ayrac("N14");
    form("ServisPersonelKayt1", "Servis Personel Kayıt", "TK_SerPerF");
    form("f1", "Servis İşçilik Kayıt", "TK_ServisIsF");
    form("ServisArzaKayd1", "Servis Arıza Kaydı", "TK_SerArizaF");
    form("FiDurumKayd1", "Servis Fiş Durum Kaydı", "TK_SerFDurumF");
    // One definition form serves two tables; ServisTanimTablo names the one to edit, so both rows
    // must set it.
    form("rnKayd1", "Servis Ürün Kaydı", "TK_SUMMF", [] { ServisTanimTablo = L("SERVIS_URUN"); });
    form("MarkaModelKayd1", "Servis Marka/Model Kaydı", "TK_SUMMF", [] { ServisTanimTablo = L("SERVIS_MARKA"); });
    grup("ServisRaporlar1", "Servis1", "Raporlar", 65);
    form("ServisFiDkm1", "Servis Fiş Dökümü", "TF_ServisF", [] { ServisDokumModu = L("servisdokum"); });
    form("ServisFiDetaylar1", "Servis Fiş Detayları", "TF_ServisDetayF");

    grup("TaksitTakip3", "", "Taksit Takip", 2).Yetki = L("TAKSIT_GOR");
    form("TaksitTakip1", "Taksit Takip", "TF_TaksitHrkF", [] { TaksitListeTipi = L("taksittakip"); });
    ozel("TaksitGirii1", "Taksitlendirme Yap", [](A& a) { a.TaksitGirii1Click(); }, {L("TK_TaksitHrkF")});
    form("aksitlendirmePlanKayd1", "Taksitlendirme Plan Kaydı", "TK_TaksitF", [] { TaksitBelgeden = false; });
    form("SenetBasm1", "Seri Senet Basımı", "TK_SeriSenetF");
    grup("TaksitTakipRaporlar1", "TaksitTakip3", "Raporlar", 65);
    form("aksitRaporlar1", "Taksit Raporları", "TF_TaksitHrkF", [] { TaksitListeTipi = L("taksitrapor"); });
    form("TaksitValr1", "Taksit Valör Hesaplı Rapor", "TVmenuf");

    // Transport has no report submenu: its four lists carry Tag 65 themselves.
    grup("Nakliye1", "", "Nakliye", 2).Yetki = L("NAKLIYE_GOR");
    form("esellmFii1", "Tesellüm Fişi", "TK_NakliyeF");
    form("HatveNoktaKaytlar1", "Hat ve Nokta Kayıtları", "TK_NakHtNkF");
    form("ofrKayt1", "Şoför Kayıt", "TK_NakSofF");
    form("SevkKayt1", "Sevk Kayıt", "TK_NakSevkF");
    ayrac("N15");
    // Tag 65 on an item doesn't change its picture: resimleriVer looks at the Tag of submenus
    // only, so these lists take 616 from "Nakliye1".
    hazir("EskiTesellmFileri1", "Eski Tesellüm Fişleri", "TF_NakliyeF", {},
          [](QWidget* f) { AlanAyarla(f, "RaporDurumu", 1); }).Tag = 65;
    hazir("EskiTesellmFileriHareketli1", "Eski Tesellüm Fişleri (Detaylı)", "TF_NakliyeF", {},
          [](QWidget* f) { AlanAyarla(f, "RaporDurumu", 2); }).Tag = 65;
    form("EskiSevkKaytlar1", "Eski Sevk Kayıtları", "TF_SevkF").Tag = 65;
    form("EskiSevkGzergahDetayveHarcamalar1", "Eski Sevk Güzergah Detay ve Harcamaları", "TF_NakHarcamaF").Tag = 65;

    grup("DvizTakip1", "", "Döviz Takip", 2).Yetki = L("DOVIZ_GOR");
    // Reaches the group row just added, as its Yetki was already set through the returned
    // reference.
    t.last().YetkiAyar = L("DVZKUL");
    ozel("GnlkKurgirii1", "Günlük Kur girişi", [](A&) { GnlkKurgirii1Click(); }, {L("@@KurGiris")});
    ozel("DvizSabitleri1", "Döviz Birimleri", [](A&) { DvizSabitleri1Click(); }, {L("@@DovizKarti")});
    ozel("Kurarama1", "Kur Arama", [](A&) { Kurarama1Click(); }, {L("@@KurArama")});
    ayrac("N17");
    form("DvizBrosu1", "Döviz Alış Satışı", "TK_DvzBuroF", [] { Doviz_Kontrol(); });
    t.last().Yetki = L("KASA_GOR"), t.last().YetkiAyar = L("DVZKUL");
    form("DvizBrosu2", "Döviz Bürosu", "TK_DvzBuro2F");
    form("KasaToplamlar1", "Kasa Toplamları", "TF_DvzBuroKasaF");
    form("ParaSayma2", "Para Sayma", "TParaSaymaF");
    ayrac("N18");
    // Names its form class in code instead of by a registered name, so the row lists no
    // requirement and the item is always enabled. The settings and colour items do the same.
    ozel("MBKurDownload1", "M.B. Kur Download", [](A&) {
        QWidget* f = nullptr;
        FormAc(ZtFormClassOf<TKurDownloadF>(), f);
    });
    ozel("MBKurlarWebSitesi1", "M.B.Kurlar Web Sitesi",
         [](A&) { ZtGenel1->WebTo(WebAdresi(QStringLiteral("MBKURSITESI")) + QStringLiteral("/kurlar/today.xml")); });

    grup("SMS1", "", "SMS", 2);
    ozel("ekSMSGnder1", "Tek SMS Gönder", [](A&) { anaf::SmsProgramiCalistir(QStringLiteral("TEKSMS")); });
    grup("opluSMSGnder1", "SMS1", "Toplu SMS Gönder", 0);
    // Opens the ordinary card list with the SMS flag on and clears the flag afterwards.
    // "CariKartArama1" uses the same form and list type without touching the flag, so it relies on
    // finding it off. The two rows below work alike with their own flags.
    form("CariKartlarListesinden1", "Cari Kartlar Listesinden SMS", "TF_CariKartlarF", [] {
        CariListeTipi = L("CARI_ARAMA");
        CariListeSMS = true;
    }, [] { CariListeSMS = false; });
    form("BakiyelerListesinden1", "Bakiyeler Listesinden SMS", "TF_BakiyeF", [] {
        BakiyeListeTipi = L("Bakiye");
        BakiyeListeSMS = true;
    }, [] { BakiyeListeSMS = false; });
    form("denmeyenTaksitlerden1", "Ödenmeyen Taksitlerden SMS", "TF_TaksitHrkF", [] {
        TaksitListeTipi = L("taksittakip");
        TaksitListeSMS = true;
    }, [] { TaksitListeSMS = false; });
    don("SMS1");
    ozel("opluSMSletimRaporuAl1", "Toplu SMS İletim Raporu Al", [](A&) { anaf::SmsProgramiCalistir(QStringLiteral("RAPOR")); });
    ozel("KalanKontrbilgisi1", "Kalan Kontör Bilgisi", [](A&) { anaf::SmsProgramiCalistir(QStringLiteral("KONTOR")); });
    ozel("SMSHesab1", "SMS Hesabı", [](A&) { anaf::SmsProgramiCalistir(QStringLiteral("AYAR")); });

    grup("Transfer1", "", "Transfer", 2).Yetki = L("TRANSFER_GOR");
    form("ExceldenBilgiAktarma1", "Cariye Excel den Bilgi Aktarma", "TK_ExcelCariF").Yetki = L("CARI_GOR");
    form("ExceldenFiyatAlma1", "Stoğa Excel den Bilgi Aktarma", "TK_ExcelStokF").Yetki = L("STOK_GOR");

    // No row in this table goes into this group, as the next call opens another one.
    grup("Raporlar1", "", "Raporlar", 0);

    grup("YetkiliKii1", "", "Yetkili", 0);
    ozel("OturumuKapat1", "Oturumu Kapat", [](A& a) { a.OturumukapatClick(); }).Tag = -1;
    ozel("SQLMonitr1", "SQL Monitör", [](A& a) { a.SQLMonitr1Click(); }).Yonetici = true;
    grup("PersonelKayt2", "YetkiliKii1", "Personel İşlemleri", 0).Yonetici = true;
    ozel("PersonelKayt1", "Personel Kayıt", [](A& a) { a.PersonelKayt1Click(); });
    form("PersonelKontrol1", "Personel Kontrol", "TF_PerLogF");
    form("Delete1", "Silinen Kayıt Logları ", "TF_DelLogF");
    don("YetkiliKii1");
    ayrac("N16");
    // ayrac gives no reference back, so the flag is set on the last row of the list, which is
    // still the separator.
    t.last().Yonetici = true;
    grup("irketlemleri1", "YetkiliKii1", "Şirket İşlemleri", 0);
    ozel("Yeniirket1", "Şirket İşlemleri", [](A& a) { a.Yeniirket1Click(); }).Yonetici = true;
    // The reference is used in the very next statement and no later; the next row added may move
    // the list and leave it pointing at nothing.
    Satir& secim = ozel("irketSeimi1", "Şirket Seçimi", [](A& a) { a.irketSeimi1Click(); });
    secim.Tag = -1, secim.Kisayol = L("F2");
    form("SistemLoglar1", "Sistem Logları", "TF_EFaturaLogF").Yonetici = true;
    don("YetkiliKii1");
    ayrac("N22");
    grup("Ayarlar1", "YetkiliKii1", "Ayarlar", 0);
    // The window caption is set again after FormAc has returned.
    ozel("ProgramAyarlar1", "Genel Ayarlar", [](A& a) {
        QWidget* f = nullptr;
        FormAc(ZtFormClassOf<TK_PrgAyarF>(), f);
        a.SetCaption();
    }).Yonetici = true;
    ozel("YetkiliifresiniDeitir1", "&Yetkili Şifresini Değiştir", [](A& a) { a.YetkiliifresiniDeitir1Click(); },
         {L("TK_SifreDegF")}).Yonetici = true;
    form("YazcAyarlar1", "Yazıcı ve Rapor Ayarları", "TK_YaziciAyarF");
    ozel("RenkAyarlar1", "Renk Ayarları", [](A&) { RenkAyarlariAc(); });
    grup("VeriTaban1", "YetkiliKii1", "Veri Tabanı İşlemleri", 0).Yonetici = true;
    form("Yedekleme1", "Yedekleme - Geri Yükleme", "TYedekF").Yonetici = true;
    ozel("VeritabanBakm1", "Veritabanı Bakımı", [](A& a) { a.VeritabanBakm1Click(); }, {L("TK_VeriBakimF")});
    ozel("Upgrade1", "Upgrade", [](A& a) { a.Upgrade1Click(); }, {L("TK_UpgradeF")}).Yonetici = true;
    don("YetkiliKii1");
    form("GnderilenMailLoglar1", "Gönderilen Mail Logları", "TK_MailLogF");
    grup("GrupGirileri1", "YetkiliKii1", "Grup Girişleri", 0);
    // The group editor on a module's registered group source.
    auto grupItem = [&](const char* ad, const char* baslik, const char* kaynak, const char* yazi, int renk) -> Satir& {
        // The texts are copied into the action, which runs long after this function has ended. The
        // source name appears twice: plain for GrupAyarla and with "#" as the requirement, so
        // "D_Cari.CariGrup_S" keeps its item grey until a group source of that name can be found.
        const QString k = L(kaynak), b = L(yazi);
        return ozel(ad, baslik, [k, b, renk](TAnaF&) { GrupAyarla(k, b, renk); }, {QLatin1Char('#') + k});
    };
    grupItem("CariGruplar1", "Cari Grupları", "D_Cari.CariGrup_S", "Cari Grupları", 0x00F8F0FF).Yetki = L("CARI_GOR");
    grupItem("KasaGruplar1", "Kasa Grupları", "D_Kasa.KasaGrup_S", "Kasa Hareket Grupları", 0x00EEEEDB).Yetki =
        L("KASA_GOR");
    grupItem("StokAyarlar1", "Stok Grupları", "D_Stok.StokGrup_S", "Stok Grupları", 0x00F8F0FF).Yetki = L("STOK_GOR");
    grupItem("FaturaGruplar1", "Fatura Grupları", "D_Fatura.FGrup_S", "Fatura Hareket Grupları", 0x00F8F0FF).Yetki =
        L("FATURA_GOR");
    grupItem("rsaliyeGruplar1", "İrsaliye Grupları", "D_Irsaliye.IrsGrup_S", "İrsaliye Hareket Grupları", 0x00F8F0FF)
        .Yetki = L("IRS_GOR");
    grupItem("TeklifGruplar1", "Teklif Grupları", "D_Teklif.TekGrup_S", "Teklif Grupları", 0x00F8F0EE).Yetki =
        L("TEKLIF_GOR");
    grupItem("SipariGruplar1", "Sipariş Grupları", "D_Siparis.SipGrup_S", "Sipariş Grupları", 0x00F8F0EE).Yetki =
        L("SIP_GOR");
    grupItem("ServisGruplar1", "Servis Grupları", "D_Servis.SerGrup_S", "Servis Grupları", 0x00F8F0EE).Yetki =
        L("SERVIS_GOR");
    grupItem("NakliyeGruplar1", "Nakliye Grupları", "D_Nakliye.Grup_S", "Nakliye Grupları", 0x00F8F0EE).Yetki =
        L("NAKLIYE_GOR");
    don("YetkiliKii1");
    form("GnSonuRaporu1", "Gün Sonu Raporu", "TK_GunlukMizanF").Yetki = L("GUNSONU_GOR");
    grupItem("mnUlkeTenimlar", "Ülke Tanımları", "D_Genel.Grup_S", "Ülke Tanımları", 0x00F8F0FF);

    grup("K2", "", "Özel Tanımlar", 0);
    ozel("KlasikMenu1", "Klasik Menüye Geç", [](A& a) { a.KlasikMenu1Click(); });
    ozel("GenelMenArama1", "Genel Menü Arama", [](A& a) { a.GenelMenArama1Click(); }).Kisayol = L("Ctrl+Space");

    grup("Aralar1", "", "Ara&çlar", 0);
    // A "!" requirement names a desk accessory of the main window, so this item depends on
    // AksesuarVar and not on a registered form.
    ozel("AralarMenusnDzenle1", "Araçlar Menusünü Düzenle", [](A& a) { a.AralarMenusnDzenle1Click(); },
         {L("!ZtAraclar1")});
    ozel("HesapMakinesi1", "Hesap Makinesi", [](A& a) { a.HesapMakinesi1Click(); }, {L("!ZtCalc1")}).Kisayol =
        L("F11");
    ayrac("N19");
    form("elefonAdreDefteri1", "Telefon-Adres Defteri", "TF_RehberF");
    form("Takvim1", "Takvim", "TTakvimF");

    grup("Notlar1", "", "Notlar", 2);
    ozel("YeniNotEkle1", "Yeni Not Ekle", [](A& a) { a.YeniNotEkle1Click(); }, {L("!ZtNot1")});
    ozel("NotlarSakla1", "Notları Gizle", [](A& a) { a.NotlarSakla1Click(); }, {L("!ZtNot1")});
    ozel("Notlargster1", "Notları Göster", [](A& a) { a.Notlargster1Click(); }, {L("!ZtNot1")});
    ozel("NotlarListele1", "Notları Listele", [](A& a) { a.NotlarListele1Click(); }, {L("!ZtNot1")});

    grup("Yardm1", "", "Yardım", 0);
    web("LumoraOnlineYardm1", "Lumora Online Yardım", "WEB_YARDIM").Kisayol = L("Ctrl+F1");
    web("rtibat1", "İrtibat", "WEB_IRTIBAT");
    ozel("Hakknda1", "Lumora Hakkında", [](A& a) { a.Hakknda1Click(); }, {L("!ZTAbout1")});
    web("WebSitemiz1", "Web Sitemiz", "WEB_SITE");
    ozel("ProgramsrmnKontrolEt1", "Internetten Program Sürümünü Kontrol Et", [](A& a) {
        // Lives on the stack although the main window is its parent. It is destroyed at the end of
        // the action and removes itself from its parent, so nothing piles up from one check to the
        // next.
        TZTSurumKontrol k(&a);
        SurumKontrolAyarla(k, &a);
        k.SaveFileName = VeriIniDizini() + QStringLiteral("Vers.ZTK");
        k.ProgName = QStringLiteral("Lumora 7");
        k.ProgKod = QString::fromLatin1(anaf::ProgramKodu);
        k.ProgVers = ProgramSurumu;
        k.DwnlAdres = WebAdresi(QStringLiteral("WEB_INDIR"));
        // Runs last, when the page, the program code and the release in use are filled in. The
        // false asks for the check that isn't silent, as the user started it.
        k.Execute(false);
    });
    // The panel address is chosen at click time from the interface language, so it follows a
    // language change without a new table.
    ozel("MusteriPaneli1", "DRAVOSEN Müşteri Paneli", [](A&) {
        ZtGenel1->WebTo(WebAdresi(ZtGenel1->TurkceAraYuz() ? QStringLiteral("WEB_PANEL_TR")
                                                           : QStringLiteral("WEB_PANEL")));
    });
    web("Egitim1", "DRAVOSEN Eğitim", "WEB_EGITIM");
    ayrac("N20");
    ozel("k1", "Çıkış", [](A& a) { a.close(); }).Kisayol = L("Esc");
    // Must come after the last row: pictures are handed down from groups, and a picture that a row
    // set for itself has to be known by then.
    resimleriVer(t);
    return t;
}

} // namespace

void ResimleriDoldur(TZtImageList& Liste) {
    // The list's Width and Height decide the size of the pictures, so set them before calling.
    // Clearing first allows a second call, for example after a size change.
    Liste.Clear();
    // every index from the icon theme's table; an index it leaves out shows nothing
    for (int i = 0; i <= simge::SonResim(); ++i) {
        const QIcon ic = simge::Resim(i);
        // Add is called for each index, even without an icon, so that a picture's place equals its
        // number. Skipping a gap would shift all later pictures, and a row's Resim would point at
        // the wrong one.
        Liste.Add(ic.isNull() ? QPixmap() : ic.pixmap(Liste.Width, Liste.Height));
    }
}

// Built at the first call and constant afterwards, so references and pointers to its rows stay
// valid until the program ends.
const QList<Satir>& Tablo() {
    static const QList<Satir> t = tabloKur();
    return t;
}

const Satir* SatirBul(const QString& Ad) {
    // The index from name to position is built once, which is enough because the table doesn't
    // change. Names have to be unique: with a duplicate the later row would win here and the
    // earlier one could not be found.
    static const QHash<QString, int> dizin = [] {
        QHash<QString, int> d;
        for (int i = 0; i < Tablo().size(); ++i) d.insert(Tablo()[i].Ad, i);
        return d;
    }();
    auto it = dizin.constFind(Ad);
    return it == dizin.constEnd() ? nullptr : &Tablo()[*it];
}

// Tells whether an item can run at all in this installation; rights, the administrator flag and
// visibility are not looked at. Groups and separators always pass. A custom row needs its action,
// and all entries of Gerekenler must be registered; an empty list passes.
bool Calisabilir(const Satir& s) {
    if (s.desen == Desen::Grup || s.desen == Desen::Ayrac) return true;
    if (s.desen == Desen::Ozel && !s.Islem) return false;
    for (const QString& g : s.Gerekenler)
        if (!Kayitli(g)) return false;
    return true;
}

namespace {

// The menu bar draws a group's picture with its caption beside it (the
// platform's style draws the picture alone once an entry has one), and shows
// the entry's tooltip.
class MenuCubuguStili : public QProxyStyle {
public:
    // Widens the entry to fit picture, gap and caption, since drawControl paints them side by
    // side. With a 16 pixel picture and a caption of 40 by 14 the content is 60 by 16. Entries
    // without a picture or without a text keep the platform's measure.
    QSize sizeFromContents(ContentsType t, const QStyleOption* o, const QSize& s, const QWidget* w) const override {
        const auto* m = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
        if (t != CT_MenuBarItem || !m || m->icon.isNull() || m->text.isEmpty())
            return QProxyStyle::sizeFromContents(t, o, s, w);
        const QSize metin = m->fontMetrics.size(Qt::TextShowMnemonic, m->text);
        const int ikon = pixelMetric(PM_SmallIconSize, o, w);
        return QProxyStyle::sizeFromContents(t, o, QSize(ikon + kAra + metin.width(), qMax(ikon, metin.height())), w);
    }
    // Paints in two steps: the platform's style draws a copy of the entry without picture and
    // text, so background and highlight keep its look, then picture and caption go on top. The
    // widths must be computed as in sizeFromContents, or the caption would not fit its entry.
    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
        const auto* m = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
        if (e != CE_MenuBarItem || !m || m->icon.isNull() || m->text.isEmpty()) return QProxyStyle::drawControl(e, o, p, w);
        QStyleOptionMenuItem zemin(*m);  // the background and the highlight of the entry
        zemin.icon = QIcon();
        zemin.text.clear();
        QProxyStyle::drawControl(e, &zemin, p, w);
        const int ikon = pixelMetric(PM_SmallIconSize, o, w);
        const QSize metin = m->fontMetrics.size(Qt::TextShowMnemonic, m->text);
        const bool acik = m->state & State_Enabled;
        // Picture, gap and caption form one block that is centred in the entry. In an entry 100
        // wide with a 16 pixel picture and a 40 pixel caption the block is 60 wide, the picture
        // starts at 20 and the caption at 40.
        QRect r(QPoint(0, 0), QSize(ikon + kAra + metin.width(), m->rect.height()));
        r.moveCenter(m->rect.center());
        m->icon.paint(p, QRect(r.left(), r.center().y() - ikon / 2, ikon, ikon), Qt::AlignCenter,
                      acik ? QIcon::Normal : QIcon::Disabled);
        drawItemText(p, r.adjusted(ikon + kAra, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                     m->palette, acik, m->text, m->state & State_Selected ? QPalette::HighlightedText : QPalette::ButtonText);
    }
    // MenuKur installs the style as a filter on the bar so that tooltip events arrive here. Over
    // an entry with a tooltip it is shown; elsewhere on the bar an old one is hidden. Both cases
    // return true, which ends the event's handling. Other events go on to the base class.
    bool eventFilter(QObject* Nesne, QEvent* Olay) override {
        if (Olay->type() == QEvent::ToolTip)
            if (auto* bar = qobject_cast<QMenuBar*>(Nesne)) {
                auto* h = static_cast<QHelpEvent*>(Olay);
                QAction* a = bar->actionAt(h->pos());
                if (a && !a->toolTip().isEmpty()) QToolTip::showText(h->globalPos(), a->toolTip(), bar);
                else QToolTip::hideText();
                return true;
            }
        return QProxyStyle::eventFilter(Nesne, Olay);
    }

private:
    // Used for measuring and for drawing alike, so a change here keeps both in step.
    static constexpr int kAra = 4;  // between the picture and the caption
};

} // namespace

// Builds menus and actions from the table in one pass. Rows are only appended and nothing is
// cleared, so it expects a bar that doesn't hold the table yet.
void MenuKur(QMenuBar* Bar, TAnaF& Ana) {
    // Keeps a second style and filter from being installed on the same bar. The style class has no
    // Q_OBJECT macro, so qobject_cast can't recognise it and dynamic_cast is needed.
    if (!dynamic_cast<MenuCubuguStili*>(Bar->style())) {
        auto* stil = new MenuCubuguStili;
        // QWidget::setStyle doesn't take ownership; as a child of the bar the style is deleted
        // together with it.
        stil->setParent(Bar);
        Bar->setStyle(stil);
        Bar->installEventFilter(stil);
    }
    QHash<QString, QMenu*> menuler;
    for (const Satir& s : Tablo()) {
        // Finds the parent among the menus made so far, so a group's row must stand above its
        // items. Items and separators must have a group, because ust is used directly for them
        // further down; only a group may have an empty Ust.
        QMenu* ust = s.Ust.isEmpty() ? nullptr : menuler.value(s.Ust);
        QAction* a = nullptr;
        if (s.desen == Desen::Grup) {
            // The parent chosen here is more than ownership: UstEylem climbs from a submenu to its
            // menu through it.
            QMenu* m = ust ? new QMenu(s.Baslik, ust) : new QMenu(s.Baslik, Bar);
            m->setObjectName(s.Ad);
            if (ust)
                ust->addMenu(m);
            else
                Bar->addMenu(m);
            m->menuAction()->setToolTip(QString(s.Baslik).remove(QLatin1Char('&')));
            menuler.insert(s.Ad, m);
            // A group is represented by the action of its menu, so that the properties below are
            // set in the same way for groups and items.
            a = m->menuAction();
        } else {
            // a separator carries no text: a menu would draw it as a section title
            a = new QAction(s.desen == Desen::Ayrac ? QString() : s.Baslik, ust);
            if (s.desen == Desen::Ayrac) a->setSeparator(true);
            ust->addAction(a);
            // The main window is the context of the connection, so it ends when the window is
            // destroyed and the captured reference isn't used afterwards.
            QObject::connect(a, &QAction::triggered, &Ana, [&Ana, a] { Ana.MenuCalistir(a); });
        }
        // The object name is the link back to the table: DurumYenile finds the action by it, and
        // SatirBul finds the row.
        a->setObjectName(s.Ad);
        // Marks the action as coming from the table, so it can be told from actions added to the
        // menus by other means.
        a->setProperty(TabloOzelligi, true);
        a->setProperty("Tag", s.Tag);
        a->setProperty("Hint", s.Hint);
        a->setProperty("ImageIndex", s.Resim);
        if (s.Resim >= 0) a->setIcon(simge::Resim(s.Resim));
        if (!s.Kisayol.isEmpty()) a->setShortcut(TZtGenelCmp::TextToShortCut(s.Kisayol));
        if (s.Gizli) a->setVisible(false);
    }
    // Comes last because it searches the bar for finished actions; it also takes account of
    // modules that registered before the bar was built.
    DurumYenile(Bar);
}

// Brings the items in line with the registry. It can be called at any time and as often as needed:
// a null bar is ignored and a row whose action isn't in the bar is skipped. Only the enabled state
// and the status text change, so an item hidden elsewhere stays hidden.
void DurumYenile(QMenuBar* Bar) {
    if (!Bar) return;
    for (const Satir& s : Tablo()) {
        if (s.desen == Desen::Grup || s.desen == Desen::Ayrac) continue;
        QAction* a = Bar->findChild<QAction*>(s.Ad);
        if (!a) continue;
        const bool var = Calisabilir(s);
        a->setEnabled(var);
        // An available item shows its short caption, a grey one says that it isn't part of this
        // installation. The caption loses its accelerator mark and outer spaces first, as some
        // captions in the table end in a space.
        a->setStatusTip(var ? s.Hint : QStringLiteral("%1 bu kurulumda bulunmuyor.").arg(KisayolHarfiSil(s.Baslik).trimmed()));
    }
}

// Gives the action of the menu that holds Item, or null for a top-level group, a null Item or an
// action whose parent isn't a menu. Repeated calls climb the tree: "DepoKayd1" leads to
// "Depolar1", then "Stok1", then null.
QAction* UstEylem(QAction* Item) {
    auto* m = qobject_cast<QMenu*>(Item ? Item->parent() : nullptr);
    // A menu's own action is a child of that same menu, so for a group the first parent is the
    // group itself. One more step reaches the enclosing menu; for a top-level group that parent is
    // the bar, the cast fails and the result is null.
    if (m && m->menuAction() == Item) m = qobject_cast<QMenu*>(m->parent());
    return m ? m->menuAction() : nullptr;
}

} // namespace anamenu
