#pragma once
// The files of a backup of a company's year: the folders, the project file
// (".ZBB"), the stamp "Yedek.ZTK", and the backup and the replacing restore
// of the two databases through the services manager. No widgets.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>

namespace db { class Connection; class ServiceManager; }

namespace yedek {

inline const QString YilDosyasi = QStringLiteral("LUMORA.FDB");
inline const QString ResimDosyasi = QStringLiteral("RESIM.FDB");
inline const QString YilYedegi = QStringLiteral("Lumora.ZBK");
inline const QString ResimYedegi = QStringLiteral("Resim.ZBK");
inline const QString ProjeDosyasi = QStringLiteral("LUMORA.ZBB");
inline const QString DamgaDosyasi = QStringLiteral("Yedek.ZTK");
// The backup's manifest: its files' names, sizes and SHA-256 digests, the
// program's and the databases' versions.
inline const QString BilgiDosyasi = QStringLiteral("LUMORA.ZBM");
inline const QString ProjeAciklamaBasi = QStringLiteral("*****-AÇIKLAMA");
inline const QString ProjeAciklamaSonu = QStringLiteral("******");

// The folder of a company's year databases: the company's own folder when
// VeriyoluKul is "1" and Veriyolu is set, else the data folder; with no
// trailing "/".
QString VeritabaniKlasoru(const QString& SirketKodu, const QString& VeriyoluKul, const QString& Veriyolu,
                          const QString& VeriDizini, int Yil);
// A database of the folder found without regard to case; the upper-case
// name when there is none.
QString VeritabaniDosyasi(const QString& Klasor, const QString& Ad);

// Year, month, day, "ZtGenel._", hour, minute; all but the year in two digits.
QString ZamanDamgasi(const QDate& Tarih, const QTime& Saat);
QString YedekKlasoru(const QString& Hedef, const QString& SirketKodu, int Yil, const QDate& Tarih,
                     const QTime& Saat);

struct TYedekProjesi {
    QString Ad, Konum;
    QStringList Aciklama;
    bool Sirket = false, Resim = false;
    QString Surum;  // empty: no version line
};
// CP1254, CR LF, written whole. Throws std::runtime_error.
void ProjeYaz(const QString& Dosya, const TYedekProjesi& P);
// Throws std::runtime_error with a Turkish message when the file cannot be
// read or has no "******" line.
TYedekProjesi ProjeOku(const QString& Dosya);

// "SonYedekTarihi" and "SonYedekSaati", written whole.
void DamgaYaz(const QString& VeritabaniKlasoru, const QString& Tarih, const QString& Saat);

// A line of the services manager's output as the user reads it: the table,
// record and index steps of a backup or restore in Turkish, empty for the
// engine's other lines (which the tools do not show).
QString ServisSatiri(const QString& Satir);

// The services manager of a connection: in process without a server, else
// through its server, with its user and password.
void ServisAyarla(db::ServiceManager& S, const db::Connection& Baglanti);

// Backs the checked databases of DbKlasoru up into YedekKlasoru, which must
// not exist: it is made with its parents and, on any failure, removed with
// what was written into it. The manifest (BilgiDosyasi) is written beside
// the backups. With Dogrula each backup is restored into a temporary file
// and compared with what its database held as the backup began (every row,
// generator, procedure and trigger); a difference fails the backup. Satir
// gets each output line. Throws std::runtime_error (Turkish) or db::Error.
void YedekAl(db::ServiceManager& S, const QString& DbKlasoru, const QString& YedekKlasoru, bool Sirket, bool Resim,
             const std::function<void(const QString&)>& Satir = {}, const QString& ProgramSurumu = {},
             bool Dogrula = false);

// The backups of YedekKlasoru against their manifest: false when there is
// none (an older backup); throws std::runtime_error "Yedek dosyası bozuk: …"
// when a file is missing or its size or digest differs.
bool BilgiDenetle(const QString& YedekKlasoru, bool Sirket, bool Resim);

// Restores the backups of YedekKlasoru into DbKlasoru (the replacing
// restore of the services manager: both databases or neither). The report
// of an interrupted earlier restore that was completed or undone first
// (empty when there was none).
QString GeriYukle(db::ServiceManager& S, const QString& YedekKlasoru, const QString& DbKlasoru, bool Sirket,
                  bool Resim, const QString& FixFssCharSet = {});

// Against a server on another computer: each backup is restored into a new
// file beside its database on the server (never over it). The new files'
// paths, as the server sees them.
QStringList YeniDosyayaGeriYukle(db::ServiceManager& S, const QString& YedekKlasoru, const QString& DbKlasoru,
                                 bool Sirket, bool Resim, const QString& Ek, const QString& FixFssCharSet = {});
QString YeniDosyaAdi(const QString& Veritabani, const QString& Ek);

} // namespace yedek
