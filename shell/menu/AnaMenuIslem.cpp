// The handlers of the main menu that do more than open a form: the entry
// guards, the card searches, the administrator items that log off, the SQL
// monitor, Calistir, the hidden key and the one route every entry point uses.
#include "company/D_Sirket.h"
#include <QUrl>
#include <QLabel>
#include "company/K_PersonelGenelU.h"
#include "company/K_SirketU.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/desktop/K_PKFKisayolCubugu2U.h"
#include "shell/desktop/K_PKFKisayolCubuguDesktop2U.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/mainwindow/ZtNotifyArayuz.h"
#include "shell/desktop/ZtProjeKisayolForm.h"
#include "ui/forms/K_PGMenuAramaU.h"
#include "ui/grid/K_SQLMonitorWU.h"

#include <QAction>
#include <QDialog>
#include <QLayout>
#include <QPointer>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <cmath>
#include <QTimer>
#include <QToolButton>
#include <stdexcept>

namespace anamenu {

void FormuAc(const QString& SinifAdi, const std::function<void(QWidget*)>& Alanlar) {
    if (auto kalici = KaliciForm(SinifAdi); kalici && !Alanlar) {
        kalici();
        return;
    }
    const TZtFormClass* c = FormSinifi(SinifAdi);
    if (!c) throw std::runtime_error(QStringLiteral("%1 bu kurulumda bulunmuyor.").arg(SinifAdi).toStdString());
    QWidget* f = nullptr;
    FormHazirlaGoster(*c, f, [&](QWidget* form) {
        form->setProperty(FormAdiOzelligi, SinifAdi);  // errors name the form as the menu knows it
        if (Alanlar) Alanlar(form);
    });
}

void SatirCalistir(const Satir& s, TAnaF& Ana) {
    switch (s.desen) {
    case Desen::Grup:
    case Desen::Ayrac: return;
    case Desen::Ozel:
        if (s.Islem) s.Islem(Ana);
        return;
    case Desen::Form:
    case Desen::Hazir: {
        // the flags that hold only while the form is open are cleared on every way out
        struct Sonra {
            const std::function<void()>& f;
            ~Sonra() {
                if (f) f();
            }
        } sonra{s.Sonra};
        if (s.Once) s.Once();
        FormuAc(s.Sinif, s.Alanlar);
        return;
    }
    }
}

} // namespace anamenu

namespace {

using anamenu::FormuAc;

QString L(const char* s) { return QString::fromUtf8(s); }

// Yes/No with the question icon, caption "Soru"; the message hook answers first.
bool evet(const QString& soru) {
    if (ZtGenel1->FOnMessageHook) {
        bool accept = false;
        int result = 0;
        ZtGenel1->FOnMessageHook(accept, mhtMesajYesNo, soru, result);
        if (accept) return result == mrYes;
    }
    return ZtGenel1->MessageBox(ZtGenel1->_(soru), ZtGenel1->_(QStringLiteral("Soru")), 0x04 | 0x20) == mrYes;
}

// The whole table counted on the year database.
bool bos(const char* tablo, const char* kod) {
    return ZtGenel1->KayitSayisiAl2(D_Genel->Lumora_DB, QString::fromLatin1(tablo), QString::fromLatin1(kod), QString(),
                                    0) <= 0;
}

const QString cariSoru = QStringLiteral("Cari kart bulunamadı. Cari kart kaydetmek ister misiniz?");
const QString stokSoru = QStringLiteral("Stokta ürün bulunamadı.Ürün kaydetmek ister misiniz");
const QString bankaSoru = QStringLiteral("Banka kaydı bulunamadı!.. Şimdi kaydetmek ister misiniz?");

enum class Hayir { Sessiz, Hicbir };

// A single-table guard: true when the table has rows. Yes opens the first
// card and asks again; No ends silently (an abort) or just returns false.
bool tabloVar(const char* tablo, const char* kod, const QString& soru, Hayir hayir,
              const std::function<void()>& kartAc) {
    while (bos(tablo, kod)) {
        if (!evet(soru)) {
            if (hayir == Hayir::Sessiz) db::Abort();
            return false;
        }
        kartAc();
    }
    return true;
}

// The "see" right of a module: the administrator always has it.
bool modulYetkisi(const char* kolon) {
    if (AktifKullanici == QLatin1String("Yetkili")) return true;
    if (!D_Sirket || !D_Sirket->PerYetki_DS.active()) return false;
    const db::Field* f = D_Sirket->PerYetki_DS.findField(QLatin1String(kolon));
    return f && f->asString() == QLatin1String("1");
}

const char* const cariYetkiMesaji = "Cari Modülü Yetkiniz olmadığı için Cari Kartı tanımlayamazsınız...";
const char* const stokYetkiMesaji = "Stok Modülü Yetkiniz olmadığı için Stok Kartı tanımlayamazsınız...";

bool kartYetkisi(const char* kolon, const char* mesaj) {
    if (modulYetkisi(kolon)) return true;
    ZtGenel1->MesajBilgi(ZtGenel1->_(L(mesaj)));
    return false;
}


// Existing card: the search, then the chosen row into the module's card dataset.
void eskiKart(const char* arama, const char* kart, const char* tablo, const char* kod) {
    const TZtFormClass* c = anamenu::FormSinifi(L(arama));
    if (!c) throw std::runtime_error(QStringLiteral("%1 bu kurulumda bulunmuyor.").arg(L(arama)).toStdString());
    qint64 secilen = -1;
    QWidget* f = nullptr;
    FormHazirlaGoster(*c, f, [&](QWidget* form) {
        // the chosen key is read when the search closes
        QObject::connect(qobject_cast<QDialog*>(form), &QDialog::finished, form, [form, &secilen] {
            const QVariant v = form->property("SeciliKod");
            secilen = v.isValid() ? v.toLongLong() : -1;
            form->setProperty("SeciliKod", qint64(-1));
        });
    });
    if (secilen < 0) return;
    TZtAdQuery* ds = anamenu::KartVeri(L(tablo));
    if (!ds) throw std::runtime_error(QStringLiteral("%1 kart verisi bu kurulumda bulunmuyor.").arg(L(tablo)).toStdString());
    if (!ds->transaction().active()) ds->transaction().start();
    ds->close();
    ds->setSql(QStringLiteral("SELECT * FROM %1 WHERE %2=:KOD").arg(L(tablo), L(kod)));
    ds->paramByName(QStringLiteral("KOD")).setAsLargeInt(secilen);
    ds->open();
    if (QLatin1String(tablo) == QLatin1String("CARI"))
        FormuAc(L(kart), [](QWidget* form) { anamenu::AlanAyarla(form, "YeniKayit", false); });
    else
        FormuAc(L(kart));
}

} // namespace

bool anamenu::ModulYetkisi(const QString& Kolon) { return modulYetkisi(Kolon.toLatin1().constData()); }
bool anamenu::KartYetkisi(const QString& Kolon) {
    return kartYetkisi(Kolon.toLatin1().constData(),
                       Kolon == QLatin1String("STOK_GOR") ? stokYetkiMesaji : cariYetkiMesaji);
}

// ---- Entry guards ----

void TAnaF::belgeGiris(const char* sinif) {
    for (;;) {
        Doviz_Kontrol();
        if (bos("CARI", "BLCRKODU")) {
            if (!evet(cariSoru)) db::Abort();
            YeniKar1Click();
            continue;
        }
        if (bos("STOK", "BLSTKODU")) {
            if (!evet(QStringLiteral("Stok kart bulunamadı. Stok kartı kaydetmek ister misiniz"))) db::Abort();
            YeniKart1Click();
            continue;
        }
        break;
    }
    FormuAc(L(sinif));
}

void TAnaF::FaturaGiris() { belgeGiris("TK_FaturaF"); }
void TAnaF::IrsaliyeGiris() { belgeGiris("TK_IrsaliyeF"); }
void TAnaF::TeklifGiris() { belgeGiris("TK_TeklifF"); }
void TAnaF::SiparisGiris() { belgeGiris("TK_SiparisF"); }
void TAnaF::ServisGiris() { belgeGiris("TK_ServisF"); }

void TAnaF::CekSenetGirisi() {
    if (!tabloVar("CARI", "BLCRKODU", cariSoru, Hayir::Sessiz, [this] { YeniKar1Click(); })) return;
    CariHrkKarttan = false;
    FormuAc(QStringLiteral("TK_CekSenHrkF"));
}

void TAnaF::CariHareketGirii1Click() {
    if (!tabloVar("CARI", "BLCRKODU", cariSoru, Hayir::Sessiz, [this] { YeniKar1Click(); })) return;
    CariHrkKarttan = false;
    FormuAc(QStringLiteral("TK_CariHrkF"));
}

void TAnaF::opluCariHrkGirii1Click() {
    if (!tabloVar("CARI", "BLCRKODU", cariSoru, Hayir::Hicbir, [this] { YeniKar1Click(); })) return;
    FormuAc(QStringLiteral("TK_TopluCrGr"));
}

void TAnaF::lemTrRaporu3Click() {
    if (!tabloVar("CARI", "BLCRKODU", cariSoru, Hayir::Sessiz, [this] { YeniKar1Click(); })) return;
    IslemTuruRaporu = true;
    struct Temizle {
        ~Temizle() { IslemTuruRaporu = false; }
    } temizle;
    FormuAc(QStringLiteral("TK_ITEF"));
}

void TAnaF::TaksitGirii1Click() {
    if (!tabloVar("CARI", "BLCRKODU", cariSoru, Hayir::Sessiz, [this] { YeniKar1Click(); })) return;
    CariHrkKarttan = false;
    FormuAc(QStringLiteral("TK_TaksitHrkF"));
}

void TAnaF::YeniHareket2Click() {
    if (!tabloVar("STOK", "BLSTKODU", stokSoru, Hayir::Sessiz, [this] { YeniKart1Click(); })) return;
    StokHrkKarttan = false;
    FormuAc(QStringLiteral("TK_StokHrF"));
}

void TAnaF::opluStokHrkGirii1Click() {
    if (!tabloVar("STOK", "BLSTKODU", stokSoru, Hayir::Hicbir, [this] { YeniKart1Click(); })) return;
    FormuAc(QStringLiteral("TK_TopluStGr"));
}

void TAnaF::BankaHareketGirii1Click() {
    if (!tabloVar("BANKA", "BLBKKODU", bankaSoru, Hayir::Hicbir, [this] { BankaKayd1Click(); })) return;
    FormuAc(QStringLiteral("TK_BankaHrkF"));
}

void TAnaF::KasaBankaGirii1Click() {
    if (!tabloVar("BANKA", "BLBKKODU", bankaSoru, Hayir::Hicbir, [this] { BankaKayd1Click(); })) return;
    KasaBankaGirisi = true;
    struct Temizle {
        ~Temizle() { KasaBankaGirisi = false; }
    } temizle;
    FormuAc(QStringLiteral("TK_KasaHrF"), [](QWidget* f) { anamenu::AlanAyarla(f, "YeniKayit", true); });
}

void TAnaF::BankaKayd1Click() { FormuAc(QStringLiteral("TK_BankaF")); }

// ---- Cards ----

void TAnaF::YeniKar1Click() {
    if (!kartYetkisi("CARI_GOR", cariYetkiMesaji)) return;
    FormuAc(QStringLiteral("TK_CariF"), [](QWidget* f) { anamenu::AlanAyarla(f, "YeniKayit", true); });
}

void TAnaF::YeniKart1Click() {
    if (!kartYetkisi("STOK_GOR", stokYetkiMesaji)) return;
    FormuAc(QStringLiteral("TK_StokF"), [](QWidget* f) { anamenu::AlanAyarla(f, "YeniKayit", true); });
}

void TAnaF::EskiCariKartlar1Click() {
    if (!kartYetkisi("CARI_GOR", cariYetkiMesaji)) return;
    eskiKart("TA_CariAraF", "TK_CariF", "CARI", "BLCRKODU");
}

void TAnaF::EskiStokKaytlar1Click() {
    if (!kartYetkisi("STOK_GOR", stokYetkiMesaji)) return;
    eskiKart("TA_StokAraF", "TK_StokF", "STOK", "BLSTKODU");
}

// ---- Administrator items ----

void TAnaF::YetkiliifresiniDeitir1Click() {
    SifreDegisti = false;
    FormuAc(QStringLiteral("TK_SifreDegF"));
    if (SifreDegisti) OturumukapatClick();
}

void TAnaF::VeritabanBakm1Click() {
    GIBThreadStateControl();
    const TZtFormClass* c = anamenu::FormSinifi(QStringLiteral("TK_VeriBakimF"));
    if (!c) return;
    QWidget* f = nullptr;
    int sonuc = 0;
    FormHazirlaGoster(*c, f, [&sonuc](QWidget* form) {
        if (auto* d = qobject_cast<QDialog*>(form))
            QObject::connect(d, &QDialog::finished, d, [&sonuc](int r) { sonuc = r; });
    });
    if (sonuc == 1) OturumukapatClick();
}

// The takeover replaces the data folder: nothing may stay attached to it.
void TAnaF::Upgrade1Click() {
    if (!anamenu::Kayitli(QStringLiteral("TK_UpgradeF"))) return;
    kisayolBirak();
    if (D_Genel->Lumora_DB.Connected()) anaf::OturumOlayi(0);
    D_Genel->BaglantiKes(D_Genel->Resim_DB);
    D_Genel->BaglantiKes(D_Genel->Lumora_DB);
    if (D_Sirket) D_Sirket->Sirket_DB.disconnect();
    BtnKullanici->setText(QStringLiteral("Oturum Kapalı"));
    FormuAc(QStringLiteral("TK_UpgradeF"));
    OturumukapatClick();
}

void TAnaF::SQLMonitr1Click() {
    QWidget* f = nullptr;
    QAction* item = findChild<QAction*>(QStringLiteral("SQLMonitr1"));
    FormHazirlaGoster(ZtFormClassOf<TK_SQLMonitorWF>(), f, [this, item](QWidget* form) {
        static_cast<TK_SQLMonitorWF*>(form)->SetComponent(ZtGenel1, &D_Genel->Lumora_DB, KpbDisplayFormat, false, true,
                                                          ImageList4, 295,
                                                          item ? item->property("ImageIndex").toInt() : -1);
    });
}

void TAnaF::PersonelKayt1Click() {
    QWidget* f = nullptr;
    FormAc({&TK_PersonelGenel::staticMetaObject,
            [](QWidget* owner) -> QWidget* {
                return new TK_PersonelGenel(*D_Sirket, D_Genel->Lumora_DB, D_Genel->Resim_DB, owner);
            }},
           f);
}

void TAnaF::Yeniirket1Click() {
    SirketAyariDegisti = false;
    QWidget* f = nullptr;
    FormAc({&TK_SirketF::staticMetaObject,
            [this](QWidget* owner) -> QWidget* {
                return new TK_SirketF(*D_Sirket, &D_Genel->Resim_DB, SirketYardimAdresi(&FSAyar), owner);
            }},
           f);
    if (SirketAyariDegisti) OturumukapatClick();
    else anaf::BetikProgramlariniYukle(true);
}

// ---- The route ----

bool TAnaF::MenuCalistir(QAction* Item) {
    if (!Item || Item->isSeparator()) return false;
    for (QAction* a = Item; a; a = anamenu::UstEylem(a))
        if (!a->isVisible()) {
            if (a->property(anamenu::YetkiGizliOzelligi).toBool() && anamenu::YetkiRetMesaji)
                anamenu::YetkiRetMesaji(a);
            return false;
        }
    for (QAction* a = Item; a; a = anamenu::UstEylem(a))
        if (!a->isEnabled()) return false;
    const anamenu::Satir* s = anamenu::SatirBul(Item->objectName());
    if (s && Item->property(anamenu::TabloOzelligi).toBool()) {
        if (!anamenu::Calisabilir(*s)) return false;
        return platform::runAtBoundary([&] {
            anamenu::SatirCalistir(*s, *this);
            return true;
        });
    }
    // an item made at run time (report menu, tools) runs its own handler
    return platform::runAtBoundary([Item] {
        Item->activate(QAction::Trigger);
        return true;
    });
}

bool TAnaF::MenuCalistir(const QString& ItemName) {
    return MenuCalistir(menuBar()->findChild<QAction*>(ItemName));
}

void TAnaF::MenuCalistirErtele(QAction* Item) {
    QTimer::singleShot(0, this, [this, Item = QPointer<QAction>(Item)] {
        if (Item) MenuCalistir(Item);
    });
}

namespace {
bool tiklanir(QAction* a) {
    if (const anamenu::Satir* s = anamenu::SatirBul(a->objectName()))
        return s->desen == anamenu::Desen::Form || s->desen == anamenu::Desen::Hazir || bool(s->Islem);
    return !a->menu() && !a->isSeparator();
}
QAction* basliktanBul(QWidget* m, const QString& baslik) {
    for (QAction* a : m->actions()) {
        if (a->isSeparator()) continue;
        if (KisayolHarfiSil(a->text()) == baslik && tiklanir(a)) return a;
        if (a->menu())
            if (QAction* b = basliktanBul(a->menu(), baslik)) return b;
    }
    return nullptr;
}
} // namespace

void TAnaF::Calistir(const QString& MenuCaption) {
    if (QAction* a = basliktanBul(menuBar(), MenuCaption)) MenuCalistir(a);
}

void TAnaF::MenuDurumYenile() { anamenu::DurumYenile(menuBar()); }

// Ctrl+Alt+Space: the dealer-balance export, for whoever may see the balances.
void TAnaF::GizliTus() {
    if (!anamenu::Kayitli(QStringLiteral("TK_PalvorAktarF")) || !modulYetkisi("CARI_GOR")) return;
    platform::runAtBoundary([] {
        FormuAc(QStringLiteral("TK_PalvorAktarF"));
        return true;
    });
}

// "Klasik Menüye Geç": MENU_TIPI 1 becomes 0, anything else 1; saved, then
// the switch item recaptioned.
void TAnaF::KlasikMenu1Click() {
    const QString n = QStringLiteral("MENU_TIPI");
    FSAyar.SetStoredValue(n, FSAyar.StoredValue1(n).toInt() == 1 ? 0 : 1);
    FSAyar.SaveValues();
    KisayolCubugu1Click();
    ZtGenel1->KisayolMenuCaptionAyarla(FSAyar, KlasikMenu1, n);
}

// ---- Shortcut bar and desktop ----

void TAnaF::kisayolBirak() {
    if (ZtPKF->K_KisayolCubugu2F && ZtPKF->K_KisayolCubugu2F->parent() == this) {
        TK_PKFKisayolCubugu2F* f = ZtPKF->K_KisayolCubugu2F;
        f->PanelBase->setParent(f);  // back onto its own form before the form goes
        delete f;
    }
    if (ZtPKF->K_KisayolCubuguDesk2F && ZtPKF->K_KisayolCubuguDesk2F->parent() == this) {
        TK_PKFKisayolCubuguDesktop2F* f = ZtPKF->K_KisayolCubuguDesk2F;
        f->ZTAnaMenuDesktop1->setParent(f);
        delete f;  // the desktop writes its layout and membership files
    }
}

namespace {
// The favourites of the bar and the first desktop's folder, in this order.
const char* const kGenelIslemler[] = {"CariHareketGirii1", "CariHareketRaporlar1", "VirmanGirii1",
                                      "YeniHareket2",      "YeniKart1",            "EskiHareketler2",
                                      "YurtiSat1",         "AlFaturas2",           "FaturaDkm1"};
} // namespace

void TAnaF::KisayolCubugu1Click() {
    kisayolBirak();
    if (FSAyar.StoredValue1(QStringLiteral("MENU_TIPI")).toInt() != 1) return masaustuKur();
    auto* f = new TK_PKFKisayolCubugu2F(this, menuBar());
    f->MenuItem_NoneImageIndex = 602;
    f->MenuItem_FoldoerIconIndex = 601;
    f->SetComponent(ImageList4, QStringLiteral("Lumora 7"), 1);
    PanelAnaF->layout()->addWidget(f->PanelBase);
    f->PanelBase->show();
    QList<QAction*> varsayilan;
    for (const char* ad : kGenelIslemler) varsayilan << menuBar()->findChild<QAction*>(QString::fromLatin1(ad));
    f->AddDefaultMenu(varsayilan);
}

// The desktop on the client panel; on the first start the folder of the
// everyday operations and five items at the right edge.
void TAnaF::masaustuKur() {
    auto* f = new TK_PKFKisayolCubuguDesktop2F(this);
    TZTAnaMenuDesktop2* d = f->ZTAnaMenuDesktop1;
    PanelAnaF->layout()->addWidget(d);
    d->show();
    if (ImageMENU.isNull()) {
        // the background: a gradient made in memory
        ImageMENU = QImage(1024, 768, QImage::Format_RGB32);
        QPainter p(&ImageMENU);
        QLinearGradient g(0, 0, 0, ImageMENU.height());
        g.setColorAt(0, QColor(0x1F, 0x4E, 0x79));
        g.setColorAt(1, QColor(0x0B, 0x1E, 0x33));
        p.fillRect(ImageMENU.rect(), g);
    }
    f->SetComponent(ImageList4, ImageMENU, menuBar(), QString(), true);
    if (d->ItemCount() > 0) return;
    TZTAnaMenuDesktopItem* k = d->KlasorOlustur(QString(), QStringLiteral("Genel İşlemleri"), 0, 20, 20);
    for (const char* ad : kGenelIslemler) k->ItemEkle(QString::fromLatin1(ad));
    const int g = d->PayHeight() + d->FItem_Height;
    const int r = int(std::nearbyint(double(d->viewport()->height() - 40) / (d->FItem_Height + 10)));
    const std::pair<int, const char*> sag[] = {
        {5, "KlasikMenu1"}, {4, "rtibat1"}, {3, "Hakknda1"}, {2, "WebSitemiz1"}, {1, "k1"}};
    for (const auto& [kk, ad] : sag)
        d->AddShortCut(menuBar()->findChild<QAction*>(QString::fromLatin1(ad)), 2000, g * (r - kk) + 20, itMenuItem);
    d->FirstStartMessage();
}

void TAnaF::KisayolFormChange() {
    if (!ZtPKF->K_KisayolCubugu2F && !ZtPKF->K_KisayolCubuguDesk2F) return;
    KisayolCubugu1Click();
    ZtGenel1->KisayolMenuCaptionAyarla(FSAyar, KlasikMenu1, QStringLiteral("MENU_TIPI"));
}

// ---- News ----

std::function<TZtNotifyClientArayuz*(QObject*, TZtGenelCmp*)> anaf::NotifyClientOlustur;

void TAnaF::ZtNotifyClientNotifyChange() {
    if (!ZtNotifyClient) return;
    const int n = ZtNotifyClient->NotifyListCount();
    SpeedButtonNotify->setToolTip(n == 0 ? ZtGenel1->_(QStringLiteral("Yeni bildiriminiz yok."))
                                         : QStringLiteral("%1 %2").arg(n).arg(ZtGenel1->_(QStringLiteral("Yeni bildiriminiz var."))));
    SpeedButtonNotify->update();
}

void TAnaF::SpeedButtonNotifyClick() {
    if (!ZtNotifyClient) return;
    // below the bell's panel, as wide as it, down to the foot of the window
    QWidget* panel = SpeedButtonNotify->parentWidget();
    const QPoint ust = panel->mapToGlobal(QPoint(0, 0));
    const QWidget* tab = findChild<QWidget*>(QStringLiteral("PanelTab"));
    ZtNotifyClient->ShowNotifyPanel(
        QRect(ust.x(), ust.y() + panel->height(), panel->width(), height() - (tab ? tab->height() : 0)));
}

void TAnaF::ZtNotifyClientNotifyClick(qint64 ID, bool Flag, const QString& Url) {
    if (!ZtNotifyClient || Flag) return;
    // a news address opens only on the web, never as a local file or program
    const QString sema = QUrl(Url.trimmed()).scheme().toLower();
    if (sema == QLatin1String("http") || sema == QLatin1String("https")) ZtGenel1->WebTo(Url.trimmed());
    ZtNotifyClient->NewsMarkUser(ID);
    ZtNotifyClient->DeleteNotify(ID);
}

void TAnaF::ZtNotifyClientCloseNotifyClick(qint64 ID, bool Flag) {
    if (!ZtNotifyClient) return;
    if (!Flag) ZtNotifyClient->NewsMarkUser(ID);
    ZtNotifyClient->DeleteNotify(ID);
}

void TAnaF::GenelMenArama1Click() { TGenelArama::Execute(SpeedButtonGenelMenuArama, menuBar(), {}, {}); }
