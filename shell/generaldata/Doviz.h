#pragma once
// Currencies and daily rates: the flags and form openers that the currency
// forms share with the rules of the general data module (D_GenelDoviz.cpp)
// and the currency checks of the main window (DovizKontrol.cpp).
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QObject;
class TZtStorage;
class TZTRXDBGrid;
class TZtGridKolonlari;

// Forms shown now; each set by the form's show and cleared by its close.
extern bool DovizKartiAcik, KurGirisiAcik, KurIndirmeAcik;
// The rates found by the last Doviz_KurKontrol; 0 when none.
extern double KurAlis, KurSatis;
extern bool KurGirisYeniKayit;    // the rate entry opens on a new row
extern bool DovizSonrasiKontrol;  // after the currency card: offer to define currencies
extern bool KurSesCalindi, GunlukKurKontrolu;
extern QString YeniKurSimgesi;    // preset into a new DOVIZHR row
extern QString YeniDovizSimgesi;  // preset into a new DOVIZ row by the currency card
// Switching among the currency forms: the number of the form asked for or of
// the form that opened another (51 currency card, 52 rate search list,
// 53 rate entry, 54 rate display and document rate dialog), and whether a
// form asked the chain of forms beneath it to close down to that one.
extern int KurFormGecisi;
extern bool FormGecisIstendi;
extern bool KurListesiAcik;  // the rate search list is shown

// The workstation settings the checks and the download read (Ayar.Ini).
extern TZtStorage* KurAyarIni;

namespace doviz {
// What the currency forms of the finance module register at start-up. An
// opener that is not registered raises a clear error when it is needed.
struct Formlar {
    std::function<void()> DovizKarti;                       // TK_DovizF, modal
    std::function<void(const QDate& KurTarihi)> KurGiris;   // TK_KurGirF, modal
    std::function<void()> KurArama;                         // TF_KurAraF, modal
    std::function<bool()> GecerliKurlaraAktar;              // the rate entry's "Geçerli kurlara aktar"
    std::function<void(const QString& Kontrol)> KurGirisOdakla; // focus a control of the rate entry
    std::function<void()> DovizAdiOdakla;                   // the currency card's name edit
    std::function<void(bool)> SimgeEtkin;                   // the currency card's symbol edit
    std::function<void()> KurDownload;                      // TKurDownloadF, modal (set by shell)
};
Formlar& formlar();
void DovizKartiAc();
void KurGirisAc(const QDate& KurTarihi);

// The switching rule of a currency form Kendi asking for the form Hedef
// (51, 52 or 53): when Hedef is open beneath, the request is set and true
// returned (the caller closes); otherwise Ac opens it modally, and true is
// returned when the chain must close on down (the request stands for
// another form), false when the caller stays open (the request cleared).
bool FormGecisi(int Kendi, int Hedef, const std::function<void()>& Ac);

// The currency pick lists of the open forms: a form adds its refresher on
// show and removes it on close (a destroyed form's goes by itself).
void ListeYenileyiciEkle(QObject* Form, std::function<void()> Yenile);
void ListeYenileyiciSil(QObject* Form);
} // namespace doviz

// Every open form's currency list reloaded (the currency card's close).
void Doviz_BirimleriYukle();

// The olive title colour (red 128, green 128, blue 0) marks foreign-currency columns.
void DovizKolonGizle(TZTRXDBGrid& Grid);
void DovizKolonGoster(TZTRXDBGrid& Grid);
// Every currency symbol in the order the database returns them; Doviz_Ds
// stays open after its last row.
QStringList DovizSimgeleri();
// The pick list of the grid's column at place Kolon becomes the currency symbols.
void GridDovizAktar(TZtGridKolonlari& Grid, int Kolon);
// Currency symbols into a combo's items (ComboDovizAktarBos: a blank item first).
void ComboDovizAktar(QComboBox& Combo);
void ComboDovizAktarBos(QComboBox& Combo);

// AYAR.DVZKUL is "1".
bool DovizKullan();
// The rate a movement's conversion uses: AYAR.DVZ_ISLEM<Islem> "1" chooses
// the buying rate, anything else the selling rate. Islem: 1 local to currency
// posted to the currency balance, 2 local to currency not posted there,
// 3 currency to local not posted there, 4 currency to local posted there.
double DovizIslemKuru(int Islem, double Alis, double Satis);
// The currency checks of the main window.
bool Doviz_BirimKontrol(const QString& Simge);
bool Doviz_KurKontrol(const QString& Simge, const QDate& Tarih);
void DovizGunlukKurKontrol();
void Doviz_Kontrol();
// Menu "Döviz Birimleri", "Günlük Kur girişi", "Kur Arama".
void DvizSabitleri1Click();
void GnlkKurgirii1Click();
void Kurarama1Click();
