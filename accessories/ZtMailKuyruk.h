#pragma once
// The bulk mailer's queue on disk: one folder per run, named after its
// subject and start time, one ".msg" file per recipient; the files sent one
// by one with pacing, kept when the server cannot be reached, listed again
// as unsent mail later.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class DataSet;
}
namespace ztmail {
class TMailDLL;
}

namespace mailkuyruk {

// Letters, digits, blank, "-", "_" and "." stay, the rest becomes "_"; at
// most 100 characters. A name is never "." or "..".
QString GuvenliAd(const QString& s);
// "[" + subject + "]" + " [" + yyyy_MM_dd_hh_mm_ss + "]"
QString KlasorAdi(const QString& Konu, const QDateTime& Zaman);
// The recipient box split at ";" (blank parts dropped, trimmed), the sender
// added when asked.
QStringList Alicilar(const QString& Kutu, bool Gonderene, const QString& Gonderen);

// Builds SendData for Adres and writes it to Dizin + its safe name + ".msg".
// Empty on success, else the reason.
QString MesajYaz(ztmail::TMailDLL& Dll, const QString& Dizin, const QString& Adres);

// Every "[name]" of a field of the current record replaced by its display
// text (case-sensitive; the origin name when the field has one).
QString AlanlariDoldur(QString Metin, const db::DataSet& Veri);

// The body as the message carries it: the inner HTML of the document's
// body, every image whose source starts with "file" pointing to "cid:" +
// its file name; those images in Resimler.
struct GovdeResmi {
    QString Kaynak, Id, Dosya;   // the source as written, the content id, the local file
};
QString GovdeHazirla(const QString& Html, QList<GovdeResmi>* Resimler);

struct Gonderilmeyen {
    QString Dizin, Konu;
    int Adet = 0;
    QDateTime Tarih;
};
// The run folders under Kok: one without ".msg" files is deleted; a name
// whose time cannot be read is left out.
QList<Gonderilmeyen> Tara(const QString& Kok);
// Every folder under Kok with its contents.
void Temizle(const QString& Kok);

struct Ayarlar {
    int Port = 25;
    QString Sunucu, Kullanici, Parola;
    bool SSL = false;
    int TekSeferde = 0;   // messages per batch; 0: no pacing
    int BeklemeSn = 0;    // pause after a batch
    bool Koruma = false;  // the spam group is in use
};

struct Sonuc {
    QStringList Hepsi, Basarili, Hatalar;
    QString Mesaj;        // the message that stopped the run; empty: none
};

struct Gonderici {
    // Whether the user asked to stop; looked at before every file and
    // during pauses.
    std::function<bool()> Iptal;
    // Status texts ("Gönderiliyor...", the pause's remaining time).
    std::function<void(const QString&)> Durum;
    // After each file: position and count.
    std::function<void(int, int)> Ilerleme;
    // One 500 ms step of a pause; the default keeps the window alive.
    std::function<void(int)> Bekle;

    // Sends every ".msg" file of Dizin; the folder goes when none is left.
    Sonuc Gonder(ztmail::TMailDLL& Dll, const QString& Dizin, const Ayarlar& A);
};

} // namespace mailkuyruk
