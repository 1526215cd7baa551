#pragma once
// The database work a document save must do, done on the statement layer
// alone: the reads the save's rules make (the number check, the account card,
// every line's stock card by key, every column read), every non-null column
// of every row a first save stored inserted again with the same values by
// prepared statements, one commit, then the reload of the stored document by
// the statements its data module's after-scroll runs (every column read).
#include "bench/BelgeOrtami.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QHash>
#include <QStringList>
#include <map>
#include <vector>

namespace bench {

class AyniIs {
public:
    // Tablolar: the tables the save writes, its header first; Numara: the
    // header's number column. Call before the first save.
    AyniIs(db::Connection& c, QStringList tablolar, QString numara)
        : c_(c), numaraKolonu_(std::move(numara)) {
        for (const QString& t : tablolar) {
            Tablo x;
            x.ad = t;
            x.anahtar = c_.scalar(QStringLiteral("SELECT TRIM(s.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS r "
                                                 "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = r.RDB$INDEX_NAME "
                                                 "WHERE r.RDB$RELATION_NAME = ? AND r.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"),
                                  {t})
                            .toString();
            x.enBuyuk = c_.scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2").arg(x.anahtar, t)).toDouble();
            tablolar_.push_back(x);
        }
        c_.defaultTransaction().commitRetaining();
    }

    // After the first save of the document numbered No on the account Cari:
    // its rows, and the statements of the data module's reload (Yeniden).
    void yakala(const QString& No, double Cari, std::vector<Deyim> Yeniden) {
        eskiNo_ = No;
        cari_ = Cari;
        for (Tablo& t : tablolar_) {
            db::Statement st(c_, &c_.defaultTransaction());
            st.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 > ? ORDER BY %2").arg(t.ad, t.anahtar));
            st.setParams({t.enBuyuk});
            st.execute();
            while (st.fetch()) {
                if (t.tumKolonlar.isEmpty()) {
                    for (int i = 0; i < st.columnCount(); ++i) t.tumKolonlar << st.column(i).alias;
                    t.anahtarSirasi = int(t.tumKolonlar.indexOf(t.anahtar));
                }
                QVariantList satir;
                for (int i = 0; i < st.columnCount(); ++i) satir << st.value(i);
                t.satirlar.push_back(satir);
            }
        }
        // The columns of the insert: the key and each column non-null in some row.
        for (Tablo& t : tablolar_) {
            for (int i = 0; i < t.tumKolonlar.size(); ++i) {
                bool dolu = false;
                for (const QVariantList& s : t.satirlar) dolu = dolu || !s[i].isNull();
                if (dolu) t.kolonlar << i;
            }
            QStringList adlar;
            for (int i : t.kolonlar) adlar << t.tumKolonlar[i];
            t.ekle = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(t.ad, adlar.join(','), QStringList(adlar.size(), QStringLiteral("?")).join(','));
            // A column holding another written table's key (its name starts with it) follows that key.
            for (int i : t.kolonlar)
                for (size_t j = 0; j < tablolar_.size(); ++j)
                    if (t.tumKolonlar[i] != t.anahtar && t.tumKolonlar[i].startsWith(tablolar_[j].anahtar))
                        t.baglar[i] = int(j);
        }
        const Tablo& b = tablolar_.front();
        const double eskiBaslik = b.satirlar.empty() ? -1 : b.satirlar.front()[b.anahtarSirasi].toDouble();
        for (Deyim& d : Yeniden)
            for (QVariant& v : d.degerler)
                if (v.toDouble() == eskiBaslik) v = QStringLiteral("\x01");  // the header's new key goes here
        yeniden_ = std::move(Yeniden);
        stoklar_ = satirlarStok();
    }

    // The same work again, as a document numbered No.
    void calistir(const QString& No) {
        db::Transaction tr(c_);
        tr.start();
        auth(tr, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(tablolar_.front().ad, numaraKolonu_), {No});
        auth(tr, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU = ?"), {cari_});
        {
            db::Statement st(c_, &tr);
            st.prepare(QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU = ?"));
            for (const QVariantList& s : stoklar_) {
                st.setParams(s);
                st.execute();
                oku(st);
            }
        }
        // New keys for every row, drawn as the save draws them.
        std::vector<QHash<double, double>> yeni(tablolar_.size());
        for (size_t j = 0; j < tablolar_.size(); ++j) {
            db::Statement gen(c_, &tr);
            gen.prepare(QStringLiteral("SELECT GEN_ID(%1_GEN, 1) FROM RDB$DATABASE").arg(tablolar_[j].ad));
            for (const QVariantList& s : tablolar_[j].satirlar) {
                gen.execute();
                gen.fetch();
                yeni[j][s[tablolar_[j].anahtarSirasi].toDouble()] = gen.value(0).toDouble();
                gen.close();
            }
        }
        for (size_t j = tablolar_.size(); j-- > 0;) {
            const Tablo& t = tablolar_[j];
            if (t.satirlar.empty()) continue;
            db::Statement ins(c_, &tr);
            ins.prepare(t.ekle);
            QVariantList p;
            for (const QVariantList& s : t.satirlar) {
                p.clear();
                for (int i : t.kolonlar) {
                    QVariant v = s[i];
                    if (i == t.anahtarSirasi) v = yeni[j].value(v.toDouble());
                    else if (auto b = t.baglar.find(i); b != t.baglar.end() && yeni[size_t(b->second)].contains(v.toDouble()))
                        v = yeni[size_t(b->second)].value(v.toDouble());
                    else if (v.typeId() == QMetaType::QString && v.toString() == eskiNo_)
                        v = No;
                    p << v;
                }
                ins.setParams(p);
                ins.execute();
            }
        }
        tr.commit();
        const double baslik = yeni.front().isEmpty() ? -1 : yeni.front().begin().value();
        db::Transaction oku2(c_);
        oku2.start();
        for (const Deyim& d : yeniden_) {
            QVariantList p = d.degerler;
            for (QVariant& v : p)
                if (v.typeId() == QMetaType::QString && v.toString() == QStringLiteral("\x01")) v = baslik;
            auth(oku2, d.sql, p);
        }
        oku2.commit();
    }

private:
    struct Tablo {
        QString ad, anahtar;
        double enBuyuk = 0;
        int anahtarSirasi = 0;
        QStringList tumKolonlar;
        QList<int> kolonlar;
        std::vector<QVariantList> satirlar;
        QString ekle;
        std::map<int, int> baglar;  // column -> the table whose key it holds
    };
    static void oku(db::Statement& st) {
        int n = 0;
        while (st.fetch())
            for (int i = 0; i < st.columnCount(); ++i) benchmark::DoNotOptimize(st.value(i)), ++n;
        benchmark::DoNotOptimize(n);
    }
    void auth(db::Transaction& tr, const QString& sql, const QVariantList& p) {
        db::Statement st(c_, &tr);
        st.prepare(sql);
        st.setParams(p);
        st.execute();
        oku(st);
    }
    // The stock keys of the lines, one a line.
    std::vector<QVariantList> satirlarStok() const {
        std::vector<QVariantList> r;
        for (const Tablo& t : tablolar_) {
            const qsizetype i = t.tumKolonlar.indexOf(QStringLiteral("BLSTKODU"));
            if (i < 0 || t.ad.startsWith(QStringLiteral("STOKHR"))) continue;
            for (const QVariantList& s : t.satirlar)
                if (!s[i].isNull()) r.push_back({s[i]});
            break;
        }
        return r;
    }

    db::Connection& c_;
    QString numaraKolonu_, eskiNo_;
    double cari_ = 0;
    std::vector<Tablo> tablolar_;
    std::vector<Deyim> yeniden_;
    std::vector<QVariantList> stoklar_;
};

// A document save against the same work (and against its rows inserted
// alone, when there is such a reference) in rotating rounds. Hazirla(no)
// makes a new document numbered no, Kaydet saves it; the first save, not
// timed, gives the same-work reference its rows, and Yeniden the statements
// of the data module's reload.
inline void belgeKaydiTurlari(benchmark::State& state, const std::string& ad, AyniIs& ayni,
                              const std::function<void(const QString&)>& Hazirla, const std::function<void()>& Kaydet,
                              const std::function<std::vector<Deyim>()>& Yeniden,
                              const std::function<void()>& YalnizEkleme) {
    Hazirla(QStringLiteral("B0"));
    Kaydet();
    ayni.yakala(QStringLiteral("B0"), 1, Yeniden());
    int no = 0, ref = 0;
    std::vector<Taraf> t{{"ours", [&] { Hazirla(QStringLiteral("B%1").arg(++no)); }, Kaydet},
                         {"same_work", {}, [&] { ayni.calistir(QStringLiteral("R%1").arg(++ref)); }}};
    if (YalnizEkleme) t.push_back({"insert_only", {}, YalnizEkleme});
    const auto r = donusluTurlar(t, roundCount(7));
    oranYaz(state, ad + "_vs_same_work", r[0], r[1]);
    if (YalnizEkleme) oranYaz(state, ad + "_vs_insert_only", r[0], r[2]);
}

} // namespace bench
