#pragma once
// The general data module: the connections of the working company and year,
// the settings datasets and the datasets of the tables that belong to no
// business module. It connects nothing itself: the login fills the
// connection parameters and connects, the shutdown disconnects.
#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "company/GenId.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "platform/db/Transaction.h"

#include <QStringList>

class QComboBox;
namespace db { class Connection; }
#include <functional>
#include <memory>

class TD_Genel {
public:
    TD_Genel();
    ~TD_Genel();
    TD_Genel(const TD_Genel&) = delete;
    TD_Genel& operator=(const TD_Genel&) = delete;

    TZtAdConnection Lumora_DB, Resim_DB;
    db::Transaction& Lumora_Tr;
    db::Transaction& Resim_Tr;
    // Keys are drawn on transactions of their own: a rolled-back post never
    // reuses a key.
    db::Transaction NewKodu_Tr, NewKoduR_Tr;

    TZtAdQuery Ayar_Ds, Ayar2_Ds, Doviz_Ds, DovizHr_Ds, Grup_Ds, GrupAra_Ds, GrupAlt_Ds, PerLog_Ds, PerLogAra_Ds,
        DelLog_Ds, Update_Ds, Resim_Ds, NewKodu_SQL, NewKoduR_SQL, Genel_SQL, Personel_SQL, Personel_Q, Resim_SQL,
        IBSQL1;
    TZtMemoryData RxOzelDeger, DvzTop_T;
    // Countries, cities and districts for the group editors and the cards.
    db::DataSource Grup_S{&Grup_Ds}, GrupAra_S{&GrupAra_Ds}, GrupAlt_S{&GrupAlt_Ds};
    // The settings row, for the program settings form.
    db::DataSource Ayar_S{&Ayar_Ds};
    // Statements with their parameters queued by the group datasets'
    // before-handlers, run by their after-handlers.
    struct Komut {
        QString Sql;
        QVariantList Params;
    };
    QList<Komut> SQLList;
    // The scripts of the price-log triggers: "DELETE", "STOK_SFD_TRG", "STOKDVZ_SFD_TRG".
    static QString HolderSFLogTrg(const QString& name);

    // Closes the datasets of a connection (their statements go with the
    // attachment) and disconnects it.
    void BaglantiKes(TZtAdConnection& Connection);

    // Every time the year database connects (the login and the company
    // switch). Does nothing until the transport module's refresh of the report
    // field list is set here or registered for every module (NakliyeAlanKaydi,
    // by the custom-field unit at start-up).
    void Lumora_DBAfterConnect();
    std::function<void()> NakliyeAlanlariYenile;
    static std::function<void()> NakliyeAlanKaydi;
    // A module's step after every connect of the year database (its
    // datasets that stay open, reopened on the new attachment); the same
    // name replaces, an empty step removes. Run in name order.
    static void BaglantiSonrasiKaydet(const QString& Ad, std::function<void()> Adim);

    // Re-creates or drops the price-log triggers by the settings row.
    void StokFiyatLogTetikleyiciAyarla();

    // What a save of the settings does to the main window while the
    // settings form is open (menus, hints, window size); set by the main window.
    std::function<void(bool dovizBurosu)> DovizBurosuMenuAyarla;
    std::function<void()> AyarPencereAyarla;

    // The currency of Simge takes the rate as its current one (DOVIZ ALIS,
    // SATIS, TARIH); "Para birimi bulunamıyor. Silinmiş olabilir!" without it.
    void GecerliKuraYaz(const QString& Simge, const QVariant& Alis, const QVariant& Satis, const QVariant& Tarih);

    // The default provinces (cities) and districts under the country Ulke, each
    // only when the country has no row of that name; committed together, rolled
    // back whole on a failure. Adim runs after each district line. The rows added.
    int IlleriAktar(const QString& Ulke, const std::function<void()>& Adim = {});

    // The report values of the document being printed into the one row of
    // RxOzelDeger: the company, the user, then the registered writers in
    // their order (rapordeger::Kaydet), then the post. The balance and word
    // fields the writers fill are emptied first, so nothing of an earlier
    // print stays; fields other code writes before the call are kept.
    void SirketRaporAktar();

private:
    void ayarKurallari();
    void logKurallari();
    void dovizKurallari();
    void grupKurallari();
    void resimKurallari();
    void grupKomutlariniCalistir();
    void grupKaynaklariniSil();
    bool ilkDoviz_ = false;          // the currency being posted is the first one
    QString silinenKurSimgesi_;      // symbol of the rate being deleted
};

extern TD_Genel* D_Genel;

// The writers of SirketRaporAktar by document kind, and what they share.
namespace rapordeger {
using Yazici = std::function<void(db::DataSet& Rx)>;
// Sira orders the writers (3 receipts, 4 invoices, 5 and 6 the balance lists;
// other documents their own); a writer of the same name is replaced.
void Kaydet(int Sira, const QString& Ad, Yazici Y);
void Sil(const QString& Ad);
// The fields the writers fill, emptied at the start of each call.
const QStringList& YazilanAlanlar();
// The side of debit B and credit A rounded to the local precision ("Borç",
// "Alacak" or the zero text), the amount |B - A| in Format, and the sentence
// "<date> itibarı ile bakiyeniz <amount> <symbol> <side>" (Tarihli) or
// "<amount> <symbol> <side>".
QString Taraf(long double B, long double A);
QString Tutar(long double B, long double A, const QString& Format);
QString BakiyeCumlesi(long double B, long double A, const QString& Simge, const QString& Format, bool Tarihli);
// Sub-unit digits for amounts in words: local money by PRBRHASSAS and
// PR_ORAN; a currency by DVZHASSAS and its DOVIZ.ORAN (3 when no integer).
int ParaOran();
int ParaOran2(const QString& DovizOran);
} // namespace rapordeger

// The program settings form is shown: the full rules of AYAR run only then.
extern bool PrgAyarAcik;
// The mail password of the settings row (AYAR.MAIL_PAS), kept protected by
// the year database's ENDECRYPT (its key lives with the engine, the same for
// every workstation). An older clear value is given as it is and protected
// at the next save of the row; a protected value that does not open (another
// engine's key file) gives "" with the reason in Hata and is left as it is.
QString MailSifresi(QString* Hata = nullptr);
// Whether a stored MAIL_PAS value is in the protected form.
bool MailSifresiKorumali(const QString& Deger);

// The application's hint switch (AYAR.BUTTON_HINT).
extern bool ButonIpuclari;

// One row of the session log for the session user on this computer: true a
// login ("1"), false a logout ("0"). Nothing without a connected year database.
void OturumLoguYaz(bool Giris);

// One row of the deletion log describing the current row of Ds, deleted by
// the module of Kod ("CR", "CH", "TKHR", "ST", "SH", "KASA", "KASAHR",
// "BANKA", "BANKAHR", "CS", "CSHR", "FT", "IRS", "SIP", "TEKLIF", "SERVIS");
// another code writes empty texts. Texts are cut to their columns.
void SilmeLoguYaz(const QString& Kod, db::DataSet& Ds);
// One row of the e-document log on the company list (MESAJ cut to 100
// characters). Conn: the caller's own connection (a worker thread passes
// its own); null: D_Sirket's. A failure goes to the error log; false then.
bool EFaturaLogYaz(const QString& Mesaj, int Seviye, db::Connection* Conn = nullptr);
// Country, city and district names into a combo's items (a data-aware
// combo gets a blank item first).
void ComboUlkeAktar(QComboBox& Combo);
void ComboSehirAktar(QComboBox& Combo, const QString& Ulke);
void ComboIlceAktar(QComboBox& Combo, const QString& Sehir, const QString& Ulke);
// Re-queries Resim_Ds on RESIM's column AlanAdi = Deger; false without a
// query when the name is empty or the value not above 0.
bool ResimLocate(const QString& AlanAdi, double Deger);
// The built-in lists of the province import: the 81 provinces in the order of
// their official numbers, and "province|district" lines of the official list
// (973 districts; "Merkez" for the central district of a province that is
// not a metropolitan municipality).
QStringList VarsayilanIller();
QStringList VarsayilanIlceler();
// The computer name.
QString BilgisayarAdiAl();
