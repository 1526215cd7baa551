#pragma once
// Small services of the general data module's unit that many forms call.
#include <QString>
#include <QStringList>
#include <functional>

namespace db { class DataSet; }
class QAction;
class QCheckBox;
class QComboBox;
class QObject;
class QWidget;
class TJvDBCalcEdit;

// Plays an event sound when AYAR.SES_KULLAN is "1", Bayrak is "1" and the
// file exists; a failure is not reported.
void SesCal(const QString& Bayrak, const QString& Dosya);
// The player SesCal uses (the main window's; empty: no sound).
extern std::function<bool(const QString& Dosya)> SesOynatici;

// The value in the shortest general format, with "." as decimal separator.
QString NoktaliSayiYaz(double Deger);
QString TurkceKarakterCevir(const QString& Metin);
// As TurkceKarakterCevir, with tab, '"', '\'', '<' and '>' made blanks.
QString SMSKarakterDuzelt(const QString& Metin);
QString KisayolHarfiSil(const QString& Baslik);
bool NTPlatformu();
// UNVANI, else ADI + " " + SOYADI; two lines when both are filled and IkiSatir.
QString UnvanAdSoyad(db::DataSet& Ds, bool IkiSatir);
// Display and edit masks of N decimals (at most 5 in the masks).
void FormatMaskeHazirla(QString& DisplayFormat, QString& EditFormat, int& Ondalik, int N);
// The conditions of the record-information tab of a list form: the texts
// of the recorded-by, edited-by and approval combos and the code-differs
// box (Gorunur: whether it is shown; Isaretli: ticked). One line per
// condition, to be added to the list query's SQL.
QString KayitBilgiFiltresi(QString Kaydeden, QString Duzenleyen, QString Onay, bool KutuGorunur, bool KutuIsaretli);
// The three-zeros key: when the edit's "Tag" is one of Taglar and its
// dataset is open, the dataset goes into edit and the edit's value is
// multiplied by 1000, the caret at the end of its text.
void UcSifirEkle(TJvDBCalcEdit& Edit, const QList<int>& Taglar);
// Copies rows of an open query into a memory table: all of them from the
// first (Hepsi) or the current one; each row is appended and posted, every
// field the table also has copied as text (null stays null).
void MemoryDataAktar(db::DataSet& Query, db::DataSet& Tablo, bool Hepsi);
// The per-rate VAT totals of a document (rows with KDV_ORANI, KDV_MATRAHI,
// KDV_TUTARI) into the report values KDV_MATRAHI_n / KDV_TUTARI_n of
// D_Genel->RxOzelDeger for the rates 1, 8, 10, 18 and 20.
void KDVToplamlariAktar(db::DataSet& KdvTablosu);

// A control's item and value lists, read and written through the control.
struct TFiltreListeleri {
    bool Var = false;  // the control has the two lists
    QStringList Ogeler, Degerler;
    std::function<void(const QStringList& Ogeler, const QStringList& Degerler)> Yaz;
};
// For the filter combos, the value combo and the check-list filter edit their
// lists; for a control of class "TZtIWFiltreEdit" its properties
// "ComboItems" and "ComboValues"; none for other controls.
TFiltreListeleri FiltreListeleriAl(QObject* Kontrol);
// The e-document kinds into a filter or value combo's lists (only when it has
// lists and Etkin): a blank first with BosEkle, "Hayır"/"0" with
// IlkSecimZorunlu or without e-archive, "E-Fatura"/"1", "E-Arşiv"/"2" with it.
void ComboEFaturaAktar(bool Etkin, bool EArsivKullan, QObject* Combo, bool IlkSecimZorunlu, bool BosEkle);
void MenuGorunurAyarla(const QList<QAction*>& Ogeler, bool Gorunur);
// The grid's full-screen copy, modal.
void TamEkranGrid(QWidget* Grid);
// Pixels per millimetre of the screen; the main window keeps it in PikselMmOrani.
double PikselMmOraniHesapla();
extern double PikselMmOrani;
// The record-information tab of a list form: hidden (with the grid's
// KAYDEDEN, DUZENLEYEN and ONAY_KODU columns) for a user without the right
// YETKILI_GOR; otherwise shown with both user combos filled, the approve
// button (may be null) shown for YETKILI_ONAY or the administrator.
void KayitBilgiSekmesiAyarla(QComboBox* Kaydeden, QComboBox* Duzenleyen, QWidget* Sekme, QWidget* OnayButonu,
                             QWidget* Grid);
// The right to see the record-information tab and columns: the
// administrator, or YETKILI_GOR "1".
bool KayitBilgisiYetkisi();
// The right to approve listed records: the administrator, or YETKILI_ONAY "1".
// The approve button's visibility and every approval run check it.
bool OnayYetkisi();
// The tab's conditions (KayitBilgiFiltresi) added as one line of the query's SQL.
void KayitBilgiFiltreEkle(QComboBox* Kaydeden, QComboBox* Duzenleyen, QComboBox* Onay, QCheckBox* KodFarkli,
                          db::DataSet& Query);
// Whether the server of the year database has a user of that name (case-insensitive).
bool Personel_Ara(const QString& KullaniciAdi);
inline void BosIslem() {}
// Sends a ready print file to a printer (empty: the default one) as it is;
// 0, or the spooler's error code.
int DosyayiYaziciyaGonder(const QString& DosyaAdi, const QString& YaziciAdi);
// The spooler DosyayiYaziciyaGonder uses (tests put a recorder in its place).
extern std::function<int(const QString& Dosya, const QString& Yazici)> YaziciyaGonderici;
