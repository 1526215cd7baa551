#pragma once
// What the cash, bank and cheque data modules share: the open flags and the
// small interfaces of their cards and lists, the one-action transaction of a
// post or delete, message boxes that the message hook answers in tests, and
// settings, field and query helpers.
#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TBelgeAktarimi;
class TZtAdQuery;
namespace db {
class Connection;
class DataSet;
class Field;
} // namespace db

// ---- open forms
// Set in a form's show handler and cleared in its close handler; code that
// posts on a form's behalf sets the flag around its post.
extern bool KasaKartAcik;       // cash desk card
extern bool KasaHrFAcik;        // cash movement card
extern bool KasaBankaGirisi;    // the main menu's cash-bank entry runs the cash movement card (shell/ModGlobal)
extern bool KasaRaporuAcik;     // cash report
extern bool BankaKartAcik;      // bank account card
extern bool BankaHrkKartAcik;   // bank movement card
extern bool BankaHrkListeAcik;  // bank movement list
// How the bank movement card is opened: "BANKAHR_ARAMA" from the movement
// list, on its row; empty from the menu.
extern QString BankaHrAcilis;
extern bool CekSenKartAcik;     // cheque and note card
extern bool CekSenListeAcik;    // cheque and note list
extern bool CekSenHrkAcik;      // cheque/note movement form of a current-account movement
extern bool CekSenHrkListeAcik; // cheque-linked current-account movement list
extern bool CiroCozuluyor;      // an endorsement release runs
extern bool TaksitPlanAcik;     // instalment plan card
extern bool TaksitHrkAcik;      // instalment payment card
extern bool TaksitListesiAcik;  // instalment movement list
extern bool NakliyeKartAcik;    // transport slip card
// The cheque list's pick mode: a caller sets CiroSecimAcik, the list leaves
// the picked document's key and CekSenSecildi.
extern bool CiroSecimAcik, CekSenSecildi;
extern double SecilenCekSenKodu;
// Other names the rules use for the same flags.
inline bool& KasaHrKartAcik = KasaHrFAcik;
inline bool& BankaHrkAcik = BankaHrkKartAcik;

// What the cards and lists offer the rules while they are open. Each card
// sets its pointer while it is shown; a null pointer counts as closed.
struct IKasaKarti {
    virtual ~IKasaKarti() = default;
    virtual void Odakla(const QString& Alan) = 0;  // KASA_ADI, KAYIT_TARIHI, YETKILISI
};
struct IKasaHrKarti {
    virtual ~IKasaHrKarti() = default;
    virtual void KHDovizAyar() = 0;
    virtual void BankaObjAyar() = 0;
    virtual void TransferObjAyar() = 0;
    // The first page, then the control of the field (KASA_ADI, TARIHI, DVZBRM, BANKA_ADI).
    virtual void Odakla(const QString& Alan) = 0;
    virtual bool DovizKutusuBos() const = 0;
    virtual bool BankaGrubuGorunur() const = 0;
};
struct IBankaKarti {
    virtual ~IBankaKarti() = default;
    virtual void Odakla(const QString& Alan) = 0;  // BANKA_ADI, HESAP_TURU
    // The POS, credit-card and cheque groups follow the account's switches.
    virtual void GruplariAyarla() = 0;
    virtual void AdSaltOkunur(bool SaltOkunur) = 0;
};
struct IBankaHrKarti {
    virtual ~IBankaHrKarti() = default;
    virtual void TarihleriBugun() = 0;   // the date edits show today
    virtual void DovizKilitAyarla() = 0; // currency and lock settings of the row
    virtual void Odakla(const QString& Alan) = 0;
};
struct ICekSenKarti {
    virtual ~ICekSenKarti() = default;
    virtual void IlkSayfa() = 0;                   // first page, transaction date focused
    virtual void Odakla(const QString& Alan) = 0;  // KASA_ADI, BANKA_ADI
    virtual void DurumDegisti() = 0;               // the state combo's change handler
    virtual void BankaKartiAc() = 0;               // the bank card, then the bank box refilled
};
// The guarantee cheque/note card: its groups are its own.
struct ITemCekSenKarti : ICekSenKarti {
    virtual bool KasaGrubuGorunur() const = 0;
    virtual bool BankaGrubuGorunur() const = 0;
    virtual void CariOdakla() = 0;
};
struct ITemCekSenListesi {
    virtual ~ITemCekSenListesi() = default;
    virtual TZtAdQuery& OdemeQ() = 0;
    virtual void OdemeAktar() = 0;
};
struct ICSValorFormu {
    virtual ~ICSValorFormu() = default;
    virtual QString Opsiyon() const = 0;    // EditOpsiyon
    virtual QString VadeOrani() const = 0;  // EditVadeOrani
    virtual int VadeSecimi() const = 0;     // RadioVADE: 0 today to due date, 1 transaction date to due date
    virtual QDate Tarih() const = 0;        // RxDateEditTarih
};
// The multi-document entry form: the current row of its table CS_T.
struct ICSBordro {
    virtual ~ICSBordro() = default;
    virtual QVariant Deger(const QString& Alan) const = 0;
};
extern IKasaKarti* KasaKarti;
extern IKasaHrKarti* KasaHrKarti;
extern IBankaKarti* BankaKarti;
extern IBankaHrKarti* BankaHrKarti;
extern ICekSenKarti* CekSenKarti;
extern ITemCekSenKarti* TemCekSenKarti;     // the guarantee card exists
extern ITemCekSenListesi* TemCekSenListesi; // the guarantee list exists
extern ICSValorFormu* CSValorFormu;
extern ICSBordro* CSBordro;
// The cash report's balance table (BLKHKODU, KPBBKY, DVZBKY) while it is open.
extern db::DataSet* KasaRaporuBky_T;
// The same balances (local, foreign) of one row by key (null when none).
extern std::function<const std::pair<double, double>*(double BLKHKODU)> KasaRaporuBakiyesi;
// The bank balances list is shown, on the account of this name.
extern bool BankaBkyListeAcik;
extern QString BankaBkyBankaAdi;
// The bank movement list's running balances (BLBHKODU, HESBKY) while it is
// open, and the balance of one of its rows by key (null when none).
extern db::DataSet* BankaHrBky_T;
extern std::function<const double*(double BLBHKODU)> BankaHrBakiyesi;

namespace finans {

// ---- texts and messages
QString T(const char* Text);
// Flags as the message box takes them.
enum : int {
    mbOk = 0, mbYesNo = 4, mbSoru = 0x20, mbUyari = 0x30, mbBilgi = 0x40, mbIkinciVarsayilan = 0x100
};
// A message box with its caption; the message hook answers it first.
int Kutu(const QString& Metin, const char* Baslik, int Bayraklar);
void Bilgi(const QString& Metin, const char* Baslik = "Bilgi", int Ikon = mbBilgi);
bool Evet(const QString& Metin, const char* Baslik = "Soru", int Bayraklar = mbSoru);
// The record-delete confirmation of the message service.
bool SilmeOnayi();
// Shows the message, then the silent abort.
[[noreturn]] void Reddet(const QString& Metin, const char* Baslik = "Dikkat", int Ikon = mbBilgi);

// ---- data
db::Field& F(db::DataSet& Ds, const char* Alan);
QString Metin(db::DataSet& Ds, const char* Alan);
// A key as the messages show it.
QString AnahtarMetni(double Kod);
// Names a module's query and gives it its design-time SQL (none: null).
void Sorgu(TZtAdQuery& Query, const char* Ad, const char* Sql);
// Deletes the current row (every row with Hepsi) with SilmeOnayiSor cleared
// around it: a delete the rules make themselves asks nothing.
void SorusuzSil(db::DataSet& Ds, bool Hepsi = false);
QString Ayar(const char* Alan);
bool AyarAcik(const char* Alan);  // the yes/no setting holds "1"
// Reopens Query on Sql with the values bound to :P1, :P2 …; whether rows came.
bool Ac(TZtAdQuery& Query, const QString& Sql, const QVariantList& Degerler = {});
// A text cut to the field's width.
void MetinYaz(db::Field& Alan, const QString& Metin);
// DUZENLEYEN the user; an approval code becomes "Değişti".
void DuzenleyenYaz(db::DataSet& Ds);
QDate Bugun();
// The next value of a number generator, refused with a message when it
// cannot be drawn.
qint64 NumaraAl(const QString& Generator);
// Prefix + the number padded to the digit count of DigitSetting + suffix.
QString NumaraOlustur(const QString& Onek, qint64 Deger, const QString& Basamak, const QString& Sonek);
// The key of a field (0 when null).
double Kod(db::DataSet& Ds, const char* Alan);
// Fields that stay: at the first open the query takes Tablo's columns as its
// own fields, then Ekle adds the calculated ones and sets tags; the
// precisions of Modul's dataset apply to them. The query's SQL must give
// Tablo's columns (more are left out).
void AlanlariKur(TZtAdQuery& Query, const QString& Tablo, const QString& Modul,
                 std::function<void(TZtAdQuery&)> Ekle);

// ---- one user action, one transaction
// The post or delete of a bound dataset holds the year transaction from its
// before-post (before-delete) to its after-post (after-delete): the rows its
// rules write elsewhere commit with it, or nothing does. A failure anywhere
// on the way (a refusal, a missing required field, the engine's error, a
// linked write) ends the hold; the outermost hold then rolls back. Only the
// outermost holder commits.
class TTekIslem {
public:
    explicit TTekIslem(db::Connection& Connection);
    ~TTekIslem();
    // Wraps the dataset's post and delete handlers; call after they are set.
    // The binding owns onPostError and onDeleteError.
    void Bagla(db::DataSet& Ds);

private:
    struct Tutma;
    void basla(db::DataSet& ds);
    void bitir(db::DataSet& ds, bool commit);
    db::Connection& conn_;
    std::vector<std::pair<db::DataSet*, std::unique_ptr<TBelgeAktarimi>>> tutmalar_;
};

} // namespace finans
