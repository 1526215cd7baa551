#include "ui/controls/Simgeler.h"

#include <QAbstractButton>
#include <QHash>
#include <QStandardPaths>
#include <QStringList>

#include <iterator>

namespace simge {

namespace {

// Image indexes of the main image list: the message and card buttons, the
// shortcut editors, the grid's popup menu, the menu folders and the items
// without a picture of their own.
const struct {
    int index;
    const char* icon;
} kResimler[] = {
    {0, "dialog-ok"},            // OK of the general forms
    {1, "dialog-cancel"},        // cancel of the general forms
    {2, "window-close"},         // "Kapat" of the shortcut editors
    {3, "bookmarks"},            // header of the shortcut editors
    {70, "x-office-spreadsheet"}, // "Excel'e Aktar"
    {71, "text-html"},           // "HTML'ye Aktar"
    {72, "document-open"},       // "Kayıtlı tablo yerleşimini yükle"
    {73, "document-save"},       // "Tablo yerleşimini kaydet"
    {74, "document-revert"},     // "Orjinal tablo yerleşimini yükle"
    {75, "view-fullscreen"},     // "Tam Ekran"
    {112, "configure"},          // "Özelleştir"
    {601, "folder"},             // a menu level
    {602, "text-x-generic"},     // a menu item without a picture
    // the top-level groups of the main menu, each its own; their items take it too
    {603, "system-users"},                      // "Cari"
    {604, "view-financial-account-cash"},       // "Kasa"
    {605, "package-x-generic"},                 // "Stok"
    {606, "run-build"},                         // "Üretim"
    {607, "view-financial-list"},               // "Fatura"
    {608, "document-send"},                     // "e-Fatura"
    {609, "view-financial-account-checking"},   // "Çek/Senet"
    {610, "view-bank"},                         // "Banka"
    {611, "mail-folder-outbox"},                // "İrsaliye"
    {612, "document-edit-sign"},                // "Teklif"
    {613, "amarok_cart_view"},                  // "Sipariş"
    {614, "tools"},                             // "Servis"
    {615, "view-calendar-list"},                // "Taksit Takip"
    {616, "transform-move"},                    // "Nakliye"
    {617, "view-currency-list"},                // "Döviz Takip"
    {618, "smartphone"},                        // "SMS"
    {619, "folder-sync"},                       // "Transfer"
    {620, "office-chart-bar"},                  // "Raporlar"
    {621, "user-identity"},                     // "Yetkili"
    {622, "document-properties"},               // "Özel Tanımlar"
    {623, "applications-utilities"},            // "Araçlar"
    {624, "knotes"},                            // "Notlar"
    {625, "help-contents"},                     // "Yardım"
    {626, "office-report"},                     // a "Raporlar" submenu and its reports
};

// Buttons of the cards and lists, by component name.
const struct {
    const char* button;
    const char* icon;
} kDugmeler[] = {
    {"BtnDovizKayit", "view-currency-list"}, {"BitBtnKur", "view-refresh"},
    {"BtnKPBListe", "view-list-details"},    {"BtnDVZListe", "view-list-details"},
    {"BtnCari", "edit-find"},                {"BtnDepoKart", "document-edit"},
    {"BtnGrup", "document-edit"},            {"BtnBarkod", "view-barcode"},
    {"BtnFotoEkle", "list-add"},             {"BtnFotoKaldir", "list-remove"},
    {"BtnFotoGoster", "zoom-original"},      {"FotoEkleBtn", "list-add"},
    {"FotoKaldirBtn", "list-remove"},        {"FotoGosterBtn", "zoom-original"},
    {"LogoEkleBtn", "list-add"},             {"LogoKaldirBtn", "list-remove"},
    {"LogoGosterBtn", "zoom-original"},      {"BtnKodDegistir", "edit-rename"},
    {"BtnKpbIst", "view-statistics"},        {"BtnDvzIst", "view-statistics"},
    {"BtnStokBakiye", "view-statistics"},    {"BtnKpbDevir", "go-next"},
    {"MailYazBtn", "mail-message-new"},      {"WebBtn", "internet-web-browser"},
    {"YilOlusturBtn", "list-add"},           {"YilSilBtn", "list-remove"},
    {"EkleBtn", "list-add"},                 {"SilBtn", "list-remove"},
    {"KartAcBtn", "document-open"},          {"SirketBulBtn", "edit-find"},
    {"YardimBtn", "help-contents"},          {"KapatBtn", "window-close"},
    {"BtnKapat", "window-close"},            {"BtnKaydet", "document-save"},
    {"BtnVazgec", "dialog-cancel"},          {"KayitBilgileri", "documentinfo"},  // the navigators' record button
};

// The data navigators' buttons: first, prior, next, last, insert, delete,
// edit, post, cancel, refresh.
const char* const kNavigator[] = {"go-first", "go-previous", "go-next",         "go-last",       "list-add",
                                  "list-remove", "document-edit", "dialog-ok-apply", "dialog-cancel", "view-refresh"};

} // namespace

void TemaKur() {
    if (QIcon::themeName() == TemaAdi) return;
    // the desktop's icon folders, also where the platform names none (offscreen)
    QStringList yollar = QIcon::themeSearchPaths();
    for (const QString& y :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory))
        if (!yollar.contains(y)) yollar << y;
    QIcon::setThemeSearchPaths(yollar);
    QIcon::setThemeName(TemaAdi);
}

QString ResimAdi(int index) {
    for (const auto& r : kResimler)
        if (r.index == index) return QString::fromLatin1(r.icon);
    return {};
}

int SonResim() { return 626; }

QIcon Resim(int index) {
    const QString ad = ResimAdi(index);
    if (ad.isEmpty()) return {};
    TemaKur();
    return QIcon::fromTheme(ad);
}

QIcon NavigatorResmi(int button) {
    if (button < 0 || button >= int(std::size(kNavigator))) return {};
    TemaKur();
    return QIcon::fromTheme(QString::fromLatin1(kNavigator[button]));
}

QString DugmeAdi(const QString& buttonName) {
    static const QHash<QString, QString> tablo = [] {
        QHash<QString, QString> t;
        for (const auto& d : kDugmeler) t.insert(QString::fromLatin1(d.button), QString::fromLatin1(d.icon));
        return t;
    }();
    return tablo.value(buttonName);
}

void DugmeSimgesi(QAbstractButton& button) {
    const QString ad = DugmeAdi(button.objectName());
    if (ad.isEmpty()) return;
    TemaKur();
    button.setIcon(QIcon::fromTheme(ad));
}

} // namespace simge
