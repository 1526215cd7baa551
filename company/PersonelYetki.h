#pragma once
// The database side of staff members: their server users, the privileges
// every member holds on the company-list database, the year and picture
// grants that a company row's rights give, and the re-grant after schema
// steps. No widgets: the staff card and the update program call these.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace db { class Connection; class Transaction; }

// The server of this machine ("localhost"; "host/port" for another port):
// the services manager for server users, and year databases that a running
// server holds open.
extern QString YerelSunucu;

// The login's limit on a user name.
inline constexpr int KullaniciAdiUzunlugu = 16;
// A–Z, 0–9 and "_", one to 16 characters.
bool KullaniciAdiGecerli(const QString& Ad);
// SYSDBA, YETKILI, PUBLIC: never a staff member's.
bool KullaniciAdiAyrilmis(const QString& Ad);

// A member's use of a company, from its PERSONEL_SIRKET row.
enum class SirketYetkisi { Yok, Gorme, Tam };
SirketYetkisi SirketYetkisiAl(const QString& Yetki, const QString& YetkiGorme);

// The company-list privileges of a member: one list, extended when staff
// must write another table of theirs. Tables the database lacks are left out.
// A member reads the company list only through the views of its own rows
// (UYE_ and the table's name: its staff row without the sealed password, and
// of the companies it may see or use its company and rights rows, the
// companies and their years).
struct SirketHakki {
    const char* Tablo;
    const char* Haklar;   // "SELECT" or "INSERT"
    const char* Uretici;  // USAGE with it, or null
};
const QList<SirketHakki>& SirketHaklari();
// The session on the company list is the administrator's (SYSDBA, also the
// in-process default): it reads and writes the tables.
bool SirketYoneticisi(const db::Connection& SirketDB);
// What a session reads for the company-list table Tablo: the table for the
// administrator, the view of the member's own rows for a member.
QString OkunacakTablo(const db::Connection& SirketDB, const QString& Tablo);

// The statements that give (Ver) or take the use of every routine of DB to
// Kime (a quoted user name): EXECUTE on its procedures, functions and
// packages, USAGE on its generators and exceptions, read on Tr.
QStringList CagriHakkiKomutlari(db::Connection& DB, db::Transaction& Tr, const QString& Kime, bool Ver);
// The statements that take every privilege User (as the catalogue holds
// it, upper case) holds in DB, read on tr.
QStringList HakKaldirmaKomutlari(db::Connection& DB, db::Transaction& Tr, const QString& User);
// Takes every privilege User holds in DB; its own transaction, committed.
void TumHaklariKaldir(db::Connection& DB, const QString& User);
// Every privilege of User on the company-list database revoked, then the
// list above granted, and the use of its routines (CagriHakkiKomutlari).
// Its own transaction.
void SirketYetkilendir(db::Connection& SirketDB, const QString& User);
// The grants of a right on a year database and its picture database (Resim
// may be null): everything revoked first. Full: all four on every table;
// see-only: SELECT, then AYAR and AYAR2 SELECT, INSERT, UPDATE, PERSONEL_LOG
// SELECT, INSERT; both with the use of every routine. None: nothing.
void YilYetkilendir(db::Connection& Yil, db::Connection* Resim, const QString& User, SirketYetkisi Yetki);

// A connection of its own to a database file, with the user and password
// of Ornek: through YerelSunucu when the server opens it (a file a running
// server holds cannot be opened in process), else in process. Throws the
// in-process failure.
std::unique_ptr<db::Connection> KendiBaglantisi(const db::Connection& Ornek, const QString& Dosya);

// The working years of a company with their two database files, by the
// folder rule (the company's own data folder when it uses one).
struct YilDosyasi {
    int Yil = 0;
    QString Lumora, Resim;
};
QList<YilDosyasi> SirketYilDosyalari(db::Connection& SirketDB, double SirketKodu, const QString& VeriDizini);

// The grants of a right on every year of a company, each over connections
// of its own; Ilerle after each year. A year that does not open stops the
// walk with its error; the years before it keep their new grants.
void SirketYillarinaYetkiVer(db::Connection& SirketDB, double SirketKodu, const QString& VeriDizini,
                             const QString& User, SirketYetkisi Yetki, const std::function<void()>& Ilerle = {});

// After schema steps: every member's grants again on the databases that
// received a step. SirketListesi: the company-list database did; Yil and
// Resim (either may be null): a year of company SirketKodu did.
void PersonelYetkileriniYenile(db::Connection& SirketDB, double SirketKodu, db::Connection* Yil,
                               db::Connection* Resim, bool SirketListesi);

// A deleted member's grants: every year and picture database of every
// company is opened first (a failure names the file in the error and
// nothing is revoked), then the member's privileges go there and in the
// company-list database.
void PersonelYetkileriniSil(db::Connection& SirketDB, const QString& VeriDizini, const QString& User);

// The server's users through the services manager on YerelSunucu, as
// SYSDBA with Sifre, in the security database UserDatabase (a security
// database itself, not a database that uses one); empty: the server's own.
// Every failure (refused, unreachable) is a db::Error.
class TSunucuKullanicilari {
public:
    TSunucuKullanicilari(const QString& Sifre, const QString& UserDatabase);
    bool Var(const QString& Ad);
    void Ekle(const QString& Ad, const QString& Sifre);
    void Degistir(const QString& Ad, const QString& Sifre);
    // A user who is not there counts as deleted.
    void Sil(const QString& Ad);

private:
    QString sifre_, userDatabase_;
};

// The message when the server's user service cannot be used.
QString SunucuServisiHatasi(const QString& Ayrinti);

// PERSONEL.USERPWD: authenticated encryption under the installation's key
// file beside the company-list database (made on first use, owner-only).
inline const QString PersonelAnahtarDosyaAdi = QStringLiteral("PERSONEL.KEY");
QString PersonelAnahtarDosyasi(const QString& SirketDbDosyasi);
bool SifreSaklanmis(const QString& Deger);
QString SifreSakla(const QString& Sifre, const QString& AnahtarDosyasi);
// The clear password; throws std::runtime_error when it was not sealed
// under this key or was altered.
QString SifreAc(const QString& Deger, const QString& AnahtarDosyasi);
