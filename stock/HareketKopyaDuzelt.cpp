/*
 * Copies the current values of account and stock cards over the duplicates kept in movement and
 * document tables. Both public functions read the cards into memory, then send one UPDATE per card
 * and table, matched by the card's key and limited to the chosen fields. tekIslem wraps each run
 * in a single hold, so an error undoes all of it. The work keeps the shared text yer up to date,
 * because that text becomes the start of the error message.
 */
#include "stock/HareketKopyaDuzelt.h"

#include "company/BelgeAktarimi.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"

#include <QList>
#include <QVariant>

namespace hrkkopya {

namespace {

QString tr(const char* s) { return QString::fromUtf8(s); }

// A text value as the copy stores it: an empty card value empties the copy.
QVariant metin(const QVariant& v) { return v.isNull() ? QVariant(QStringLiteral("")) : QVariant(v.toString()); }

// Reads the whole result before returning, so no cursor stays open on the cards during the
// updates, and the row count is known for the progress call.
QList<QVariantList> satirlar(db::Connection& c, const QString& Sql) {
    QList<QVariantList> r;
    db::Statement st(c, &c.defaultTransaction());
    st.prepare(Sql);
    st.execute();
    while (st.fetch()) {
        QVariantList s;
        for (int i = 0; i < st.columnCount(); ++i) s << st.value(i);
        r << s;
    }
    return r;
}

// The columns of a table, from the system tables (none when it is absent).
QStringList kolonlar(db::Connection& c, const QString& Tablo) {
    QStringList r;
    db::Statement st(c, &c.defaultTransaction());
    // Firebird pads these names with blanks, and TRIM is what lets the later contains tests match.
    st.prepare(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ?"));
    st.setParams({Tablo});
    st.execute();
    while (st.fetch()) r << st.value(0).toString();
    return r;
}

struct Atama {
    QString Kolon;
    QVariant Deger;
};

// Atamalar must not be empty, or the SET part would have no content; callers see to that.
void guncelle(db::Connection& c, const QString& Tablo, const QList<Atama>& Atamalar, const QString& Anahtar,
              const QVariant& Kod) {
    QStringList set;
    QVariantList p;
    for (const Atama& a : Atamalar) {
        set << a.Kolon + QStringLiteral(" = ?");
        p << a.Deger;
    }
    // The key goes last because its placeholder follows those of the assignments, as in UPDATE
    // STOKHR SET STOKKODU = ?, BARKODU = ? WHERE BLSTKODU = ?.
    p << Kod;
    c.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(Tablo, set.join(QStringLiteral(", ")), Anahtar), p,
              &c.defaultTransaction());
}

// Runs the work in one hold; an error rolls back and is named by Yer.
void tekIslem(db::Connection& c, const std::function<void(QString& Yer)>& Is) {
    TBelgeAktarimi hold(c);
    hold.Toplu();
    QString yer;
    try {
        Is(yer);
        // A commit that fails is handled like a failed update, and the message then carries the
        // last place set in yer.
        hold.Commit();
    } catch (const std::exception& e) {
        hold.Rollback();
        throw db::Error(yer + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
}

} // namespace

// These are candidates only: CariHareketleri drops those that are absent or lack BLCRKODU. CARIHR
// is not among them, as it is updated separately under other column names.
const QStringList& BagliTablolar() {
    static const QStringList t{QStringLiteral("FATURA"),          QStringLiteral("CEKSENET"),
                               QStringLiteral("IRSALIYE"),        QStringLiteral("NAKLIYE"),
                               QStringLiteral("SERINO"),          QStringLiteral("SERINO_FATURA"),
                               QStringLiteral("SERINO_IRSALIYE"), QStringLiteral("SERINO_SERVIS"),
                               QStringLiteral("SERINO_SIPARIS"),  QStringLiteral("SERVIS"),
                               QStringLiteral("STOKHR"),          QStringLiteral("TEKLIF"),
                               QStringLiteral("SIPARIS")};
    return t;
}

void CariHareketleri(db::Connection& Yil, const CariAlanlar& A, const Ilerleme& Ilerle) {
    tekIslem(Yil, [&](QString& yer) {
        yer = tr("Cari kartlar");
        // Accounts without a row in CARIHR are not selected, so their copies in the linked tables
        // stay unchanged as well. The k[...] indexes below follow this column order, from k[0] for
        // BLCRKODU to k[7] for SOYADI.
        const QList<QVariantList> kartlar = satirlar(
            Yil, QStringLiteral("SELECT C.BLCRKODU, C.CARIKODU, C.GRUBU, C.ALTGRUP, C.OZEL_KOD, C.UNVANI, C.ADI, C.SOYADI "
                                "FROM CARI C WHERE EXISTS (SELECT 1 FROM CARIHR H WHERE H.BLCRKODU = C.BLCRKODU) "
                                "ORDER BY C.BLCRKODU"));
        // the linked tables that exist, each with the columns it has
        QList<std::pair<QString, QStringList>> bagli;
        if (A.BagliTablolar)
            for (const QString& t : BagliTablolar()) {
                // Looked up once per table before the walk instead of once per card.
                const QStringList k = kolonlar(Yil, t);
                if (k.contains(QLatin1String("BLCRKODU"))) bagli << std::pair{t, k};
            }
        int sira = 0;
        for (const QVariantList& k : kartlar) {
            yer = tr("Cari Kodu ") + k[1].toString();
            // Called before the card's updates, with a count that starts at 1.
            if (Ilerle) Ilerle(++sira, int(kartlar.size()), k[5].toString());
            for (const auto& [tablo, kol] : bagli) {
                yer = tr("Cari Kodu ") + k[1].toString() + QStringLiteral(", ") + tr("tablo ") + tablo;
                // Setting the key to its own value keeps the assignment list filled even when the
                // table has none of the chosen columns.
                QList<Atama> a{{QStringLiteral("BLCRKODU"), k[0]}};
                auto ekle = [&](bool Secili, const char* Kolon, const QVariant& Deger) {
                    // A chosen field that this table does not have is passed over, so tables with
                    // different columns can share the code.
                    if (Secili && kol.contains(QLatin1String(Kolon))) a << Atama{QLatin1String(Kolon), metin(Deger)};
                };
                ekle(A.Kodu, "CARIKODU", k[1]);
                ekle(A.Grubu, "CRGRUBU", k[2]);
                ekle(A.AltGrup, "CRALTGRUP", k[3]);
                ekle(A.OzelKod, "CROZELKODU", k[4]);
                guncelle(Yil, tablo, a, QStringLiteral("BLCRKODU"), k[0]);
            }
            yer = tr("Cari Kodu ") + k[1].toString() + QStringLiteral(", ") + tr("cari hareketleri");
            QList<Atama> a;
            // Here the columns are not checked beforehand, so one missing from CARIHR makes the
            // update fail and ends the run. UNVANI and ADSOYAD are refreshed in this table only.
            if (A.Kodu) a << Atama{QStringLiteral("CARIKODU"), metin(k[1])};
            if (A.Grubu) a << Atama{QStringLiteral("GRUBU"), metin(k[2])};
            if (A.AltGrup) a << Atama{QStringLiteral("ALTGRUP"), metin(k[3])};
            if (A.OzelKod) a << Atama{QStringLiteral("CROZELKODU"), metin(k[4])};
            if (A.Unvan) a << Atama{QStringLiteral("UNVANI"), metin(k[5])};
            // the contact's copy holds 30 characters
            if (A.Yetkili)
                a << Atama{QStringLiteral("ADSOYAD"), (k[6].toString() + QLatin1Char(' ') + k[7].toString()).left(30)};
            if (!a.isEmpty()) guncelle(Yil, QStringLiteral("CARIHR"), a, QStringLiteral("BLCRKODU"), k[0]);
        }
    });
}

void StokHareketleri(db::Connection& Yil, const StokAlanlar& A, const Ilerleme& Ilerle) {
    tekIslem(Yil, [&](QString& yer) {
        yer = tr("Stok kartları");
        // Every stock is read, with or without movements; for one without, the UPDATE simply
        // matches no row.
        const QList<QVariantList> kartlar =
            satirlar(Yil, QStringLiteral("SELECT BLSTKODU, STOKKODU, BARKODU, GRUP_ADI, ALTGRUP, OZEL_KODU, CINSI, "
                                         "BIRIMI, BIRIM_2 FROM STOK ORDER BY BLSTKODU"));
        int sira = 0;
        for (const QVariantList& k : kartlar) {
            yer = tr("Stok Kodu ") + k[1].toString();
            if (Ilerle) Ilerle(++sira, int(kartlar.size()), k[6].toString());
            QList<Atama> a;
            // The index is the column's place in the SELECT above, so the two must be changed
            // together.
            auto ekle = [&](bool Secili, const char* Kolon, int i) {
                if (Secili) a << Atama{QLatin1String(Kolon), metin(k[i])};
            };
            ekle(A.Kodu, "STOKKODU", 1);
            ekle(A.Barkod, "BARKODU", 2);
            ekle(A.Grup, "GRUP_ADI", 3);
            ekle(A.AltGrup, "ALTGRUP", 4);
            ekle(A.OzelKod, "OZEL_KODU", 5);
            ekle(A.Adi, "CINSI", 6);
            ekle(A.Birim, "BIRIMI", 7);
            // The names differ here: the card's BIRIM_2 goes into the movement's BIRIM2.
            ekle(A.Birim2, "BIRIM2", 8);
            // With no field chosen there is nothing to set, so the walk only reports progress.
            if (!a.isEmpty()) guncelle(Yil, QStringLiteral("STOKHR"), a, QStringLiteral("BLSTKODU"), k[0]);
        }
    });
}

} // namespace hrkkopya
