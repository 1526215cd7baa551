// The code change of a current-account or stock card: the card's own table
// and every table that keeps the code beside (or instead of) the key, in one
// transaction of its own on the year database.
#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"

#include "core/general/ZtGenel.h"
#include "platform/db/Error.h"
#include "shell/generaldata/D_Genel.h"

namespace {

// Table, code column, row column; a row column of "" finds the rows by the old code.
struct Guncelleme {
    // Anahtar is tested by its first character only, so a row that is to be found by its old code
    // needs "" here and never a null pointer.
    const char *Tablo, *Kolon, *Anahtar;
};

// NAKLIYE stands twice because one of its rows holds two code and key pairs; each pair is updated
// by its own key, so changing one account leaves the other pair alone. The names must match the
// catalogue letter for letter, since kolonVar makes a misspelt entry drop out without an error.
const Guncelleme kCari[] = {
    {"CARI", "CARIKODU", "BLCRKODU"},           {"CARIHR", "CARIKODU", "BLCRKODU"},
    {"CEKSENET", "GL_CRKODU", ""},              {"FATURA", "CARIKODU", "BLCRKODU"},
    {"IRSALIYE", "CARIKODU", "BLCRKODU"},       {"NAKLIYE", "ALC_CARIKODU", "ALC_BLCRKODU"},
    {"NAKLIYE", "GON_CARIKODU", "GON_BLCRKODU"}, {"SERINO", "CARIKODU", ""},
    {"SERINO_FATURA", "CARIKODU", ""},          {"SERINO_IRSALIYE", "CARIKODU", ""},
    {"SERINO_SERVIS", "CARIKODU", ""},          {"SERINO_SIPARIS", "CARIKODU", ""},
    {"SERVIS", "CARIKODU", "BLCRKODU"},         {"STOKHR", "CARIKODU", ""},
    {"TEKLIF", "CARIKODU", "BLCRKODU"},         {"SIPARIS", "CARIKODU", "BLCRKODU"},
};

// The column names differ between tables: DEPOHR writes the code in STKODU and MASAHAREKET keeps
// the key in BLSTOKKODU, so a new entry has to be taken from the table itself.
const Guncelleme kStok[] = {
    {"DEPOHR", "STKODU", "BLSTKODU"},        {"FATURAHR", "STOKKODU", "BLSTKODU"},
    {"IRSALIYEHR", "STOKKODU", "BLSTKODU"},  {"SERINO", "STOKKODU", ""},
    {"SERINO_FATURA", "STOKKODU", ""},       {"SERINO_IRSALIYE", "STOKKODU", ""},
    {"SERINO_SERVIS", "STOKKODU", ""},       {"SERINO_SIPARIS", "STOKKODU", ""},
    {"SERVISHR", "STOKKODU", "BLSTKODU"},    {"SIPARISHR", "STOKKODU", "BLSTKODU"},
    {"STOK", "STOKKODU", "BLSTKODU"},        {"STOKHR", "STOKKODU", "BLSTKODU"},
    {"STOKSIP", "STOKKODU", "BLSTKODU"},     {"STOK_PAKETDT", "STOKKODU", ""},
    {"TEKLIFHR", "STOKKODU", "BLSTKODU"},    {"URETIM", "STOKKODU", "BLSTKODU"},
    {"URT_HAR", "STOKKODU", "BLSTKODU"},     {"URT_RAPOR", "STOKKODU", ""},
    {"MASAHAREKET", "STOKKODU", "BLSTOKKODU"},
};

// Whether the year's catalogue holds the column (and so the table).
bool kolonVar(db::Transaction& tr, const char* Tablo, const char* Kolon) {
    // A missing table gives a count of 0 just as a missing column does, so one query answers for
    // both. It runs in the caller's transaction.
    return D_Genel->Lumora_DB
               .scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? AND "
                                      "RDB$FIELD_NAME = ?"),
                       {QString::fromLatin1(Tablo), QString::fromLatin1(Kolon)}, &tr)
               .toInt() > 0;
}

} // namespace

// Compares without regard to case, as both sides are put in upper case. The card's own row counts
// too, so going from abc to ABC on the same card answers true. The transaction only reads and is
// not committed.
bool TD_Stok::KartKoduMevcut(bool Cari, const QString& YeniKod) {
    db::Transaction tr(D_Genel->Lumora_DB);
    db::TransactionGuard g(tr);
    const QString sql = Cari ? QStringLiteral("SELECT COUNT(*) FROM CARI WHERE UPPERTR(CARIKODU) = ?")
                             : QStringLiteral("SELECT COUNT(*) FROM STOK WHERE UPPERTR(STOKKODU) = ?");
    return D_Genel->Lumora_DB.scalar(sql, {TZtGenelCmp::ZtUpperCase(YeniKod)}, &tr).toInt() > 0;
}

// Writes the new code without looking whether it is taken; KartKoduMevcut answers that beforehand.
// BlKodu finds the rows where the table holds a key, EskiKod finds them elsewhere.
void TD_Stok::KartKoduDegistir(bool Cari, const QString& EskiKod, const QString& YeniKod, double BlKodu) {
    db::Transaction tr(D_Genel->Lumora_DB);
    db::TransactionGuard g(tr);
    const QString eskiBuyuk = TZtGenelCmp::ZtUpperCase(EskiKod);
    // The parameter is generic because kCari and kStok are arrays of different lengths; taken by
    // reference, each keeps its length for the loop.
    auto adimlar = [&](const auto& liste) {
        for (const Guncelleme& u : liste) {
            if (!kolonVar(tr, u.Tablo, u.Kolon)) continue;
            const bool anahtarla = *u.Anahtar != 0;
            // A table that has the code but lacks its listed key column is skipped whole. It does
            // not fall back to the old code.
            if (anahtarla && !kolonVar(tr, u.Tablo, u.Anahtar)) continue;
            // Names cannot be bound as parameters, so they go into the text, and only from the
            // constant lists above. FATURA gives UPDATE FATURA SET CARIKODU = ? WHERE BLCRKODU =
            // ?, while SERINO gives WHERE UPPERTR(CARIKODU) = ?.
            const QString sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE ").arg(QString::fromLatin1(u.Tablo),
                                                                              QString::fromLatin1(u.Kolon)) +
                                (anahtarla ? QString::fromLatin1(u.Anahtar) + QStringLiteral(" = ?")
                                           : QStringLiteral("UPPERTR(%1) = ?").arg(QString::fromLatin1(u.Kolon)));
            // The order of the values follows the text: first the new code, then the key or the
            // old code in upper case.
            D_Genel->Lumora_DB.execute(sql, {YeniKod, anahtarla ? QVariant(BlKodu) : QVariant(eskiBuyuk)}, &tr);
        }
    };
    if (Cari) adimlar(kCari);
    else adimlar(kStok);
    // Reached only when every update went through; an exception on the way leaves before the
    // commit.
    g.commit();
}
