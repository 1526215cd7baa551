#pragma once
// The main menu MainMenu1: one table of every group and item (names,
// captions, tags, shortcuts, hints, pictures, what each item opens and the
// rights that show it), the registry of the module forms the items open, and
// the one route by which every entry point runs an item.
#include "core/general/ZtFormClass.h"

#include <QList>
#include <QString>
#include <functional>

class QAction;
class QMenuBar;
class QWidget;
class TAnaF;
class TZTSurumKontrol;
class TZtAdQuery;
class TZtImageList;

namespace anamenu {

// ---- Forms of the modules, registered by class name at start-up ----
// A form opened through FormAc / FormHazirla.
void FormKaydet(const QString& SinifAdi, const TZtFormClass& Sinif);
// A form that start-up keeps and shows again modally (it is never freed).
void KaliciFormKaydet(const QString& SinifAdi, std::function<void()> ModalGoster);
// The card dataset of a module ("CARI", "STOK"), which the existing-card
// path loads the chosen row into before the card opens.
void KartVeriKaydet(const QString& Tablo, std::function<TZtAdQuery*()> Ds);
bool Kayitli(const QString& SinifAdi);
const TZtFormClass* FormSinifi(const QString& SinifAdi);
std::function<void()> KaliciForm(const QString& SinifAdi);
TZtAdQuery* KartVeri(const QString& Tablo);
void KayitlariTemizle();

// ---- The table ----
enum class Desen {
    Grup,       // a submenu
    Ayrac,      // a separator
    Form,       // mode values, then FormAc; a kept form is shown again
    Hazir,      // FormHazirla, fields set by name, shown modally, freed
    Ozel,       // its own handler
};
struct Satir {
    QString Ad, Ust, Baslik;
    int Tag = 0;
    QString Kisayol, Hint;
    int Resim = -1;
    Desen desen = Desen::Form;
    QString Sinif;                          // the form class opened (Form, Hazir)
    QStringList Gerekenler;                 // class names, "@TABLE" card datasets, "#D_X.Y_S" group sources, "!Name" accessories of the main window that must be registered
    std::function<void()> Once, Sonra;      // mode values before; while-open flags cleared after (every way out)
    std::function<void(QWidget*)> Alanlar;  // fields of the prepared form
    std::function<void(TAnaF&)> Islem;      // Ozel
    QString Yetki, YetkiAyar;               // "see" right column, AYAR switch ("1") of the rights table
    bool Yonetici = false;                  // an administrator's item, hidden for staff
    bool Gizli = false;                     // not visible at design time
};
const QList<Satir>& Tablo();
const Satir* SatirBul(const QString& Ad);

// Makes the menu on Bar; every item's click runs through TAnaF::MenuCalistir.
void MenuKur(QMenuBar* Bar, TAnaF& Ana);
// Enables each item exactly when everything its row needs is registered.
void DurumYenile(QMenuBar* Bar);
bool Calisabilir(const Satir& s);
// Runs the row's handler pattern (TAnaF::MenuCalistir checks the item first).
void SatirCalistir(const Satir& s, TAnaF& Ana);
// Opens a registered form by class name: a kept form is shown again, any
// other is made, shown modally and freed.
void FormuAc(const QString& SinifAdi, const std::function<void(QWidget*)>& Alanlar = {});
// The "see" right of a module ("CARI_GOR", "STOK_GOR" ...): the administrator
// always has it, a staff member by the rights row of the active company.
bool ModulYetkisi(const QString& Kolon);
// The one card-right check of the menu and of every form that opens a card:
// without the right the refusal message is shown and false returned.
bool KartYetkisi(const QString& Kolon);
// The item's parent item (the submenu it is in), or null at the top.
QAction* UstEylem(QAction* Item);

// Marks the items MenuKur made from the table.
inline constexpr const char* TabloOzelligi = "ztMenuSatiri";
// Set on an item that a staff member's right hid; the route then shows this
// message instead of running nothing.
inline constexpr const char* YetkiGizliOzelligi = "ztYetkiGizli";
extern std::function<void(QAction* Gizli)> YetkiRetMesaji;

// The class name the menu opened a form by (a property of the form).
inline constexpr const char* FormAdiOzelligi = "ztSinifAdi";
// Sets a property of a prepared form; a form without it raises an error
// naming the form and the field.
void AlanAyarla(QWidget* Form, const char* Alan, const QVariant& Deger);
// A component of a prepared form by object name, with the same error.
QObject* BilesenBul(QWidget* Form, const QString& Ad);

// The 32-pixel pictures of the menu: 601 a menu level, 602 an item without a picture.
void ResimleriDoldur(TZtImageList& Liste);

// Addresses of the web items (Ayar.Ini values, these defaults when empty).
QString WebAdresi(const QString& Ayar);
// The version check's caption, pages and time-out from the main window's settings.
void SurumKontrolAyarla(TZTSurumKontrol& k, const TAnaF* Ana);

} // namespace anamenu
