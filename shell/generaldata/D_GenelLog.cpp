// The deletion log (DELETE_LOG), the e-document log (EFATURA_LOG) and the
// rules of the log datasets.
#include "shell/generaldata/D_Genel.h"
#include "shell/services/HataYakala.h"

#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "company/BelgeAktarimi.h"
#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"

#include <QSysInfo>
#include <QMutex>
#include <QMutexLocker>

namespace {

// Returns a reference, so it suits columns that must be present; v looks its column up by pointer
// instead and copes with one that is absent.
db::Field& f(db::DataSet& ds, const char* n) { return ds.fieldByName(QLatin1String(n)); }

// The value of column n of the row as text: dates as dates, amounts by their display format.
QString v(db::DataSet& ds, const char* n) {
    // A missing column and a null value both give empty text, which lets metinler describe
    // datasets that lack some of the columns it asks for.
    const db::Field* fl = ds.findField(QLatin1String(n));
    if (!fl || fl->isNull()) return {};
    switch (fl->dataType()) {
    case db::FieldType::Date: return fl->asDate().toString(QStringLiteral("dd.MM.yyyy"));
    case db::FieldType::Float:
    case db::FieldType::Integer:
    case db::FieldType::LargeInt: return fl->displayText();
    default: break;
    }
    return fl->asString();
}

// Only the exact text "1" counts as true, so null, a missing column and every other value are
// false. The text comes through v, so a numeric flag column is compared in its display format.
bool bir(db::DataSet& ds, const char* n) { return v(ds, n) == QLatin1String("1"); }

// Reads the symbol only when the settings are already open and never opens them itself; otherwise
// the amount is written without a symbol.
QString yerelSimge() {
    if (!D_Genel || !D_Genel->Ayar_Ds.active()) return {};
    const db::Field* s = D_Genel->Ayar_Ds.findField(QStringLiteral("PARA_SIMGE"));
    return s ? s->asString() : QString();
}

// The local amount and its symbol when KPBDVZ is "1", else the foreign amount and DVZBRM.
QString para(db::DataSet& ds, const char* yerel, const char* yabanci) {
    // With KPBDVZ "1" and a local amount shown as 100,00 the text is "100,00 TL" when PARA_SIMGE
    // is TL; with any other flag value a foreign amount of 30,00 and DVZBRM USD give "30,00 USD".
    if (bir(ds, "KPBDVZ")) return v(ds, yerel) + QLatin1Char(' ') + yerelSimge();
    return v(ds, yabanci) + QLatin1Char(' ') + v(ds, "DVZBRM");
}

// The title in UNVANI is preferred; the column named by yedek is used only when the title is
// empty, for example for a private customer without one.
QString ad(db::DataSet& ds, const char* yedek) {
    const QString u = v(ds, "UNVANI");
    return u.isEmpty() ? v(ds, yedek) : u;
}

QString T(const char* s) { return QString::fromUtf8(s); }

// The module name, document number and description of one deleted row, still uncut; SilmeLoguYaz
// shortens them to the lengths it stores.
struct Metinler {
    QString Modul, Kod, Aciklama;
};

// Builds the texts from the row Ds stands on, so it must run while that row is still current and
// readable. Kod selects the wording, and the lambdas hold the parts that several codes share.
// Columns are read through v, so an absent column leaves a gap in the sentence instead of stopping
// the deletion.
Metinler metinler(const QString& kod, db::DataSet& ds) {
    const QString sp = QStringLiteral(" ");
    // Common start of the CH and TKHR sentences. It stops after the amount, and the caller adds
    // the debit or credit ending chosen by TUTAR_TURU.
    auto cariHr = [&](const char* isim) {
        return ad(ds, isim) + T(", ") + v(ds, "IS_TURU") + T(" İşlem Türünde, ") + v(ds, "TARIHI") + T(" Tarihli ") +
               para(ds, "TUTAR", "DOVIZ") + T(" tutarında ");
    };
    // Common part of invoices and delivery notes. Aciklama is deliberately left open at the end:
    // the caller must append the kind of document. The total is shown with the local symbol,
    // without looking at KPBDVZ.
    auto belge = [&](const char* no, const char* modul) {
        return Metinler{T(modul), v(ds, no),
                        ad(ds, "ADISOYADI") + T(" Carisine ait, ") + v(ds, "TARIHI") + T(" Tarihli, ") +
                            v(ds, "VADE") + T(" Vadeli, ") + v(ds, "TOPLAM_GENEL") + sp + yerelSimge() +
                            T(" tutarında, ")};
    };
    // Like belge but without a due date, and complete in itself: GELEN_GIDEN "1" takes the alinan
    // ending, any other value the verilen one.
    auto sipTek = [&](const char* no, const char* modul, const char* alinan, const char* verilen) {
        return Metinler{T(modul), v(ds, no),
                        ad(ds, "ADISOYADI") + T(" Carisine ait, ") + v(ds, "TARIHI") + T(" Tarihli, ") +
                            v(ds, "TOPLAM_GENEL") + sp + yerelSimge() + T(" tutarında, ") +
                            T(bir(ds, "GELEN_GIDEN") ? alinan : verilen)};
    };
    if (kod == QLatin1String("CR"))
        return {T("Cari"), v(ds, "CARIKODU"), v(ds, "UNVANI") + T(" Ticari unvanlı ") + T(" Cari Kartı")};
    if (kod == QLatin1String("CH"))
        return {T("Cari Hareket"), v(ds, "EVRAKNO"),
                cariHr("ADSOYAD") + T(bir(ds, "TUTAR_TURU") ? " Borç Türünde, Cari Hareketi"
                                                            : " Alacak Türünde, Cari Hareketi")};
    // Two flags are read here: TUTAR_TURU picks debit or credit and ODEDI picks paid or unpaid, so
    // there are four possible endings. A null ODEDI reads as unpaid.
    if (kod == QLatin1String("TKHR"))
        return {T("Taksit Hareket"), v(ds, "EVRAKNO"),
                cariHr("ADSOYAD") + T(bir(ds, "TUTAR_TURU") ? " Borç Türünde, " : " Alacak Türünde, ") +
                    T(bir(ds, "ODEDI") ? " Ödenmiş Taksit Hareketi" : " Ödenmemiş Taksit Hareketi")};
    // A bank card has no document number, so Kod stays empty and the bank is identified by the
    // description alone; KASA below does the same.
    if (kod == QLatin1String("BANKA"))
        return {T("Banka"), {},
                v(ds, "BANKA_ADI") + T(" Adında, ") + v(ds, "SUBESI") + T(" Şubeli, ") + v(ds, "HESAP_TURU") +
                    T(" Hesaplı Banka Kaydı")};
    if (kod == QLatin1String("BANKAHR"))
        return {T("Banka Hareket"), v(ds, "EVRAK_NO"),
                v(ds, "BANKA_ADI") + T(" Bankasına ait, ") + v(ds, "IS_TURU") + T(" İşlem Türünde, ") +
                    v(ds, "TARIHI") + T(" Tarihli ") + v(ds, "TUTARI") + T(" tutarında ") +
                    T(bir(ds, "TUTAR_TURU") ? " Bankadan Çıkan Tutar türünde, Banka Hareketi"
                                            : " Bankaya Giren Tutar türünde, Banka Hareketi")};
    if (kod == QLatin1String("CS"))
        return {T("Çek/Senet"), v(ds, "EVRAK_NO"),
                v(ds, "GL_UNVANI") + T(" Carisine ait, ") + v(ds, "ODEME_GUNU") + T(" Tarihli, ") +
                    v(ds, "BANKA_ADI") + T(" Bankasına ait, ") + para(ds, "KPB_TUTAR", "DVZ_TUTAR") +
                    T(" Tutarında ") + v(ds, "EVRAK_TURU")};
    if (kod == QLatin1String("CSHR"))
        return {T("Çek/Senet"), v(ds, "EVRAKNO"),
                ad(ds, "ADSOYAD") + T(" Carisine ait, ") + v(ds, "IS_TURU") + T(" İşlem Türünde, ") +
                    v(ds, "TARIHI") + T(" Tarihli ") + v(ds, "VADE") + T(" Vadesinde, ") + v(ds, "TUTAR") + sp +
                    yerelSimge() + T(" tutarında ") +
                    T(bir(ds, "TUTAR_TURU") ? " Borç Tutar türünde, Çek/Senet Hareketi "
                                            : " Alacak Tutar türünde, Çek/Senet Hareketi")};
    if (kod == QLatin1String("FT")) {
        Metinler m = belge("FATURA_NO", "Fatura");
        // Only "1" means a purchase; a null or missing ALIS_SATIS is described as a sale.
        m.Aciklama += T(bir(ds, "ALIS_SATIS") ? " Alış Faturası " : " Satış Faturası ");
        return m;
    }
    if (kod == QLatin1String("IRS")) {
        Metinler m = belge("IRSALIYE_NO", "İrsaliye");
        m.Aciklama += T(bir(ds, "GELEN_GIDEN") ? " Gelen İrsaliye" : " Giden İrsaliye");
        return m;
    }
    if (kod == QLatin1String("KASA"))
        return {T("Kasa"), {}, v(ds, "KASA_ADI") + T(" İsimli, ") + v(ds, "YETKILISI") + T(" Yetkilisine ait Kasa Kartı")};
    if (kod == QLatin1String("KASAHR"))
        return {T("Kasa Hareket"), v(ds, "EVRAK_NO"),
                v(ds, "KASA_ADI") + T(" Kasasına ait, ") + v(ds, "TARIHI") + T(" Tarihli, ") +
                    para(ds, "KPB_TUTAR", "DOVIZ_TUTAR") + T(" tutarında, ") + T(" Gider Hareketi")};
    if (kod == QLatin1String("SIP"))
        return sipTek("SIPARIS_NO", "Sipariş", " Alınan Sipariş Kaydı", " Verilen Sipariş Kaydı");
    if (kod == QLatin1String("ST"))
        return {T("Stok"), v(ds, "STOKKODU"), v(ds, "CINSI") + T(" Adında Stok Kartı ")};
    if (kod == QLatin1String("SH"))
        return {T("Stok Hareket"), v(ds, "EVRAK_NO"),
                v(ds, "CINSI") + T(" Stoğuna ait, ") + v(ds, "TARIHI") + T(" Tarihli, ") +
                    para(ds, "KPB_TUTAR", "DOVIZ_TUTAR") + T(" tutarında, ") + v(ds, "MIKTARI") + sp +
                    v(ds, "BIRIMI") + T(bir(ds, "IS_TURU") ? " Giriş Hareketi" : " Çıkış Hareketi")};
    if (kod == QLatin1String("TEKLIF"))
        return sipTek("TEKLIF_NO", "Teklif", " Alınan Teklif Kaydı", " Verilen Teklif Kaydı");
    if (kod == QLatin1String("SERVIS"))
        return {T("Servis"), v(ds, "FIS_NO"),
                ad(ds, "ADISOYADI") + T(" Carisine ait, ") + v(ds, "GEL_TARIHI") + T(" Geliş Tarihli, ") +
                    v(ds, "GEN_TOPLAM") + sp + yerelSimge() + T(" tutarında Servis Fişi ")};
    // A code not listed above gives three empty texts. SilmeLoguYaz still writes its row then,
    // with user, machine and time but without a description, so a new kind of record needs its own
    // branch here.
    return {};
}

// Created on first use, which C++ makes safe even when several threads arrive together.
QMutex& logKilidi() {
    static QMutex m;
    return m;
}

} // namespace

QString BilgisayarAdiAl() { return QSysInfo::machineHostName(); }

// Writes one DELETE_LOG row for the current row of Ds. The post runs the handlers set in
// logKurallari: the one before it assigns the key BLDLKODU, which is why no key is set here, and
// the one after it calls VeriModuluCommit.
void SilmeLoguYaz(const QString& Kod, db::DataSet& Ds) {
    // The texts are taken before the log dataset is touched, so a failure while reading Ds leaves
    // no half-filled log row behind.
    const Metinler m = metinler(Kod, Ds);
    TZtAdQuery& log = D_Genel->DelLog_Ds;
    if (!log.active()) log.open();
    log.append();
    f(log, "USERNAME").setValue(AktifKullanici);
    // the session's own names: a list may have moved the staff dataset
    if (AktifKullanici != YetkiliKullanici) {
        // Names are stored for ordinary users only; for YetkiliKullanici both columns are left
        // unset and USERNAME alone identifies the user.
        f(log, "ADI").setValue(AktifKullaniciAdi.left(30));
        f(log, "SOYADI").setValue(AktifKullaniciSoyadi.left(30));
    }
    f(log, "MAKINA_ADI").setValue(BilgisayarAdiAl().left(64));
    // One clock reading serves both columns. Two readings around midnight could pair the old day
    // with a time of the new one, putting the entry almost a day off.
    const QDateTime now = platform::now();
    f(log, "TARIHI").setValue(now.date());
    f(log, "SAATI").setValue(now.time());
    // Long texts are cut, not rejected: a description of 180 characters loses its last 30. The
    // module names used in metinler all fit, the longest being "Taksit Hareket" with 14 characters
    // against 15.
    f(log, "KODU").setValue(m.Kod.left(30));
    f(log, "MODULU").setValue(m.Modul.left(15));
    f(log, "ACIKLAMA").setValue(m.Aciklama.left(150));
    try {
        log.post();
    } catch (...) {
        // The pending row is dropped before closing so that the next call starts with a clean
        // append. The error is then passed on, so the caller learns that the deletion was not
        // logged.
        log.cancel();
        log.close();
        throw;
    }
    log.close();
}

// Adds one line to EFATURA_LOG and reports success by its result: a standard exception is written
// out by HataIniYaz and becomes false, so a failed log entry does not stop the e-document work.
// The lock lets one thread write at a time. Conn, when given, takes precedence over the company
// connection.
bool EFaturaLogYaz(const QString& Mesaj, int Seviye, db::Connection* Conn) {
    QMutexLocker lock(&logKilidi());
    try {
        db::Connection* c = Conn ? Conn : (D_Sirket ? &D_Sirket->Sirket_DB : nullptr);
        if (!c || !c->connected()) throw db::Error(QStringLiteral("EFATURA_LOG: no connection"));
        // A separate transaction, so the log line is committed by itself and does not commit the
        // caller's other work along with it.
        db::Transaction tr(*c);
        tr.start();
        // The three placeholders take the list in order: time, Seviye, message. BLKODU comes from
        // the generator inside the statement, MODUL is always 4, and only the first 100 characters
        // of the message are kept.
        c->execute(QStringLiteral("INSERT INTO EFATURA_LOG (BLKODU, TARIHI, LOG_TIPI, MODUL, MESAJ) "
                                  "VALUES (GEN_ID(EFATURA_LOG_GEN, 1), ?, ?, 4, ?)"),
                   {platform::now(), Seviye, Mesaj.left(100)}, &tr);
        tr.commit();
        return true;
    } catch (const std::exception& e) {
        HataIniYaz(QString::fromUtf8(e.what()));
        return false;
    }
}

// Attaches the handlers that the log datasets rely on, so it has to run before rows are posted or
// deleted through them. Without it SilmeLoguYaz would post rows with no key.
void TD_Genel::logKurallari() {
    // The key is drawn from the generator just before posting, so code that appends a row need not
    // set BLPLKODU.
    PerLog_Ds.beforePost = [this](db::DataSet& ds) {
        GenIdAta(NewKodu_SQL, ds.fieldByName(QStringLiteral("BLPLKODU")), QStringLiteral("PERSONEL_LOG_GEN"));
    };
    PerLog_Ds.afterPost = [this](db::DataSet&) { VeriModuluCommit(Lumora_DB); };
    PerLog_Ds.afterDelete = [this](db::DataSet&) { VeriModuluCommit(Lumora_DB); };
    PerLogAra_Ds.afterDelete = [this](db::DataSet&) { VeriModuluCommit(Lumora_DB); };
    // the session list shows DURUM as a word: DURUM2, calculated beside the table's columns
    using db::FieldType;
    // The size matters for the String columns; dates, times and numbers pass 0.
    const struct {
        const char* ad;
        FieldType tur;
        int boy;
    } alanlar[] = {{"BLPLKODU", FieldType::Float, 0},   {"DURUM", FieldType::String, 1},
                   {"USERNAME", FieldType::String, 31}, {"ADI", FieldType::String, 30},
                   {"SOYADI", FieldType::String, 30},   {"MAKINA_ADI", FieldType::String, 64},
                   {"TARIHI", FieldType::Date, 0},      {"SAATI", FieldType::Time, 0}};
    for (const auto& a : alanlar) PerLogAra_Ds.addField(QLatin1String(a.ad), a.tur, a.boy);
    db::Field& durum2 = PerLogAra_Ds.addField(QStringLiteral("DURUM2"), FieldType::Boolean, 0, db::FieldKind::Calculated);
    // A null value leaves the text as it came in, so a row whose DURUM2 is not calculated yet
    // shows neither word.
    durum2.onGetText = [](db::Field& f, QString& t, bool) {
        if (!f.isNull()) t = f.asBoolean() ? QString::fromUtf8("Açıldı") : QStringLiteral("Kapandı");
    };
    // DURUM "1" gives true, shown as "Açıldı"; any other value gives false, shown as "Kapandı".
    PerLogAra_Ds.onCalcFields = [](db::DataSet& ds) {
        ds.fieldByName(QStringLiteral("DURUM2")).setValue(ds.fieldByName(QStringLiteral("DURUM")).asString() ==
                                                          QLatin1String("1"));
    };
    // DELETE_LOG has a generator of its own, separate from the one behind PERSONEL_LOG keys.
    DelLog_Ds.beforePost = [this](db::DataSet& ds) {
        GenIdAta(NewKodu_SQL, ds.fieldByName(QStringLiteral("BLDLKODU")), QStringLiteral("DELETE_LOG_GEN"));
    };
    // a delete inside a save is logged in the save's transaction: no commit while it holds
    DelLog_Ds.afterPost = [this](db::DataSet&) { VeriModuluCommit(Lumora_DB); };
    DelLog_Ds.afterDelete = [this](db::DataSet&) { VeriModuluCommit(Lumora_DB); };
}
