/*
 * Holds the state the finance forms and data modules share, all starting closed, null or zero, and
 * the helpers their rules call for messages, settings, queries and fields. Kutu is the common path
 * for message boxes, so Bilgi, Evet and Reddet get the hook and the default answer from it. Reddet
 * shows its text and then aborts, which is how a rule stops a post. TTekIslem wraps a dataset's
 * handlers so that a before event opens a hold on the transaction and the matching after event
 * commits it, while a failure on the way drops the hold.
 */
#include "finance/FinansOrtak.h"

#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"

#include <algorithm>

bool KasaKartAcik = false, KasaHrFAcik = false, KasaRaporuAcik = false,
     BankaKartAcik = false, BankaHrkKartAcik = false, BankaHrkListeAcik = false, CekSenKartAcik = false,
     CekSenListeAcik = false, CekSenHrkAcik = false, CekSenHrkListeAcik = false, CiroCozuluyor = false,
     TaksitPlanAcik = false, TaksitHrkAcik = false, TaksitListesiAcik = false, NakliyeKartAcik = false;
bool CiroSecimAcik = false, CekSenSecildi = false;
double SecilenCekSenKodu = 0;
IKasaKarti* KasaKarti = nullptr;
IKasaHrKarti* KasaHrKarti = nullptr;
IBankaKarti* BankaKarti = nullptr;
IBankaHrKarti* BankaHrKarti = nullptr;
ICekSenKarti* CekSenKarti = nullptr;
ITemCekSenKarti* TemCekSenKarti = nullptr;
ITemCekSenListesi* TemCekSenListesi = nullptr;
ICSValorFormu* CSValorFormu = nullptr;
ICSBordro* CSBordro = nullptr;
db::DataSet* KasaRaporuBky_T = nullptr;
std::function<const std::pair<double, double>*(double)> KasaRaporuBakiyesi;
bool BankaBkyListeAcik = false;
QString BankaBkyBankaAdi;
db::DataSet* BankaHrBky_T = nullptr;
std::function<const double*(double)> BankaHrBakiyesi;
QString BankaHrAcilis;

namespace finans {

QString T(const char* Text) {
    const QString t = QString::fromUtf8(Text);
    return ZtGenel1 ? ZtGenel1->_(t) : t;
}

int Kutu(const QString& Metin, const char* Baslik, int Bayraklar) {
    const bool soru = (Bayraklar & 0x0F) == mbYesNo;
    // The low four bits carry the button set, so Evet's 4 or 0x20 gives 0x24, which masks to 4, a
    // question. Until someone answers, a question counts as No and a plain message as OK, so
    // without ZtGenel1 nothing is agreed to.
    int sonuc = soru ? mrNo : mrOK;
    if (!ZtGenel1) return sonuc;
    if (ZtGenel1->FOnMessageHook) {
        bool kabul = false;
        // The hook may change both kabul and sonuc. The real box is skipped only when it sets
        // kabul.
        ZtGenel1->FOnMessageHook(kabul, soru ? mhtMesajYesNo : mhtMesajBilgi, Metin, sonuc);
        if (kabul) return sonuc;
    }
    return ZtGenel1->MessageBox(Metin, T(Baslik), Bayraklar);
}

void Bilgi(const QString& Metin, const char* Baslik, int Ikon) { Kutu(Metin, Baslik, Ikon); }

bool Evet(const QString& Metin, const char* Baslik, int Bayraklar) {
    return Kutu(Metin, Baslik, Bayraklar | mbYesNo) == mrYes;
}

// Without ZtGenel1 nobody can be asked, so the delete counts as refused.
bool SilmeOnayi() { return ZtGenel1 && ZtGenel1->MesajGosterONAY(mtKayitSil) == mrYes; }

void Reddet(const QString& Metin, const char* Baslik, int Ikon) {
    Kutu(Metin, Baslik, Ikon);
    db::Abort();
}

db::Field& F(db::DataSet& Ds, const char* Alan) { return Ds.fieldByName(QLatin1String(Alan)); }

QString Metin(db::DataSet& Ds, const char* Alan) { return F(Ds, Alan).asString(); }

// The key travels as a double. The cast drops any fraction, so 1234.0 is shown as 1234 with no
// decimal point or exponent.
QString AnahtarMetni(double Kod) { return QString::number(qint64(Kod)); }

void Sorgu(TZtAdQuery& Query, const char* Ad, const char* Sql) {
    Query.name = QString::fromLatin1(Ad);
    if (Sql) Query.setSql(QString::fromLatin1(Sql));
}

void SorusuzSil(db::DataSet& Ds, bool Hepsi) {
    // The earlier value is put back on both the normal and the error path, so a call made while
    // the question is already off leaves it off.
    const bool onceki = SilmeOnayiSor;
    SilmeOnayiSor = false;
    try {
        if (Hepsi) {
            // Each removal shrinks the dataset, so the loop ends when it is empty. A removal that
            // throws leaves the loop at once, with the rows already removed staying removed in the
            // dataset.
            Ds.first();
            while (!Ds.isEmpty()) Ds.remove();
        } else {
            Ds.remove();
        }
    } catch (...) {
        SilmeOnayiSor = onceki;
        throw;
    }
    SilmeOnayiSor = onceki;
}

QString Ayar(const char* Alan) {
    if (!D_Genel) return {};
    // The settings dataset is opened on first use and left open for later calls. A missing module,
    // an unknown field and an empty table all give an empty text, so AyarAcik reads each of them
    // as off.
    TZtAdQuery& a = D_Genel->Ayar_Ds;
    if (!a.active()) a.open();
    const db::Field* f = a.findField(QLatin1String(Alan));
    return f && !a.isEmpty() ? f->asString() : QString();
}

bool AyarAcik(const char* Alan) { return Ayar(Alan) == QLatin1String("1"); }

bool Ac(TZtAdQuery& Query, const QString& Sql, const QVariantList& Degerler) {
    // The query runs in its own transaction, which must be active before the open. One that
    // already runs is joined, not restarted.
    if (!Query.transaction().active()) Query.transaction().start();
    Query.close();
    Query.setSql(Sql);
    // List positions count from 0 but parameters from 1, so Degerler[0] goes to :P1 and
    // Degerler[2] to :P3. The SQL needs a parameter for each value given.
    for (int i = 0; i < Degerler.size(); ++i) Query.paramByName(QStringLiteral("P%1").arg(i + 1)).setValue(Degerler[i]);
    Query.open();
    return !Query.isEmpty();
}

void MetinYaz(db::Field& Alan, const QString& Metin) {
    // A size of 0 means the field has no width limit, so the text goes in whole. With a size of
    // 15, a text of 20 characters keeps its first 15.
    Alan.setValue(Alan.size() > 0 ? Metin.left(Alan.size()) : Metin);
}

void DuzenleyenYaz(db::DataSet& Ds) {
    F(Ds, "DUZENLEYEN").setValue(AktifKullanici);
    db::Field& onay = F(Ds, "ONAY_KODU");
    // Only a row that already carries an approval code is marked; one without a code stays
    // without.
    if (!onay.isNull() && !onay.asString().isEmpty()) onay.setValue(QString::fromUtf8("Değişti"));
}

QDate Bugun() { return platform::now().date(); }

qint64 NumaraAl(const QString& Generator) {
    QString neden;
    const qint64 v = GenIdAl(D_Genel->NewKodu_SQL, Generator, 1, &neden);
    // A number that cannot be drawn is no number: the post stops here.
    if (v < 0) Reddet(T("Evrak numarası alınamadı!..") + QStringLiteral("\r\n") + neden, "Dikkat", mbUyari);
    return v;
}

QString NumaraOlustur(const QString& Onek, qint64 Deger, const QString& Basamak, const QString& Sonek) {
    return Onek + NumaraSifirDoldur(QString::number(Deger), Basamak) + Sonek;
}

double Kod(db::DataSet& Ds, const char* Alan) {
    const db::Field& f = F(Ds, Alan);
    return f.isNull() ? 0 : f.asFloat();
}

void AlanlariKur(TZtAdQuery& Query, const QString& Tablo, const QString& Modul,
                 std::function<void(TZtAdQuery&)> Ekle) {
    // The handler replaces any beforeOpen set earlier on the query. Tablo, Modul and Ekle are
    // captured by value because it runs long after this call has returned.
    Query.beforeOpen = [Tablo, Modul, Ekle = std::move(Ekle)](db::DataSet& ds) {
        auto& q = static_cast<TZtAdQuery&>(ds);
        // Fields survive a close, so only the first open builds them.
        if (q.fieldCount() > 0) return;
        db::SqlQuery tanim(q.connection(), &q.transaction());
        if (!q.transaction().active()) q.transaction().start();
        // The condition is never true, so the table yields its column definitions without fetching
        // a row.
        tanim.setSql(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(Tablo));
        tanim.open();
        for (int i = 0; i < tanim.fieldCount(); ++i) {
            const db::Field& k = tanim.field(i);
            q.addField(k.name(), k.dataType(), k.size()).setPrecision(k.precision());
        }
        tanim.close();
        if (Ekle) Ekle(q);
        // The resolver asks for datasets by module and name. Answering null for all but this query
        // limits the pass to it, and it comes after Ekle so that the calculated fields exist by
        // then.
        hassasiyet::Uygula([&](const QString& m, const QString& d) -> db::DataSet* {
            return m == Modul && d == q.name ? &q : nullptr;
        });
    };
}

// ---- TTekIslem

TTekIslem::TTekIslem(db::Connection& Connection) : conn_(Connection) {}
TTekIslem::~TTekIslem() = default;

void TTekIslem::basla(db::DataSet& ds) { tutmalar_.emplace_back(&ds, std::make_unique<TBelgeAktarimi>(conn_)); }

void TTekIslem::bitir(db::DataSet& ds, bool commit) {
    // the innermost hold of this dataset: holds of one dataset nest in order
    auto it = std::find_if(tutmalar_.rbegin(), tutmalar_.rend(), [&](const auto& p) { return p.first == &ds; });
    // A failure can be reported after the hold has already ended, so finding none is normal.
    if (it == tutmalar_.rend()) return;
    std::unique_ptr<TBelgeAktarimi> t = std::move(it->second);
    // A reverse iterator's base lies one past its element, hence the step. With three holds and a
    // match at index 2, it.base() is index 3 and the next one's is index 2, the entry to erase.
    // The hold itself was moved out first and lives until the function returns.
    tutmalar_.erase(std::next(it).base());
    if (commit) t->Commit();
    // a hold that ends without its commit rolls back (the outermost one)
}

void TTekIslem::Bagla(db::DataSet& Ds) {
    // once opens the hold before the original handler runs, and commit closes it after that
    // handler succeeds. Rows written by an after-post rule are therefore still inside the
    // transaction.
    auto sar = [this](db::DataSet::Event kural, bool once, bool commit) -> db::DataSet::Event {
        return [this, kural = std::move(kural), once, commit](db::DataSet& ds) {
            if (once) basla(ds);
            try {
                if (kural) kural(ds);
            } catch (...) {
                bitir(ds, false);
                throw;
            }
            if (commit) bitir(ds, true);
        };
    };
    db::DataSet::Event oncePost = sar(Ds.beforePost, true, false);
    Ds.beforePost = [this, oncePost](db::DataSet& ds) {
        oncePost(ds);
        // the dataset refuses a missing required value next: the hold ends first
        for (int i = 0; i < ds.fieldCount(); ++i) {
            const db::Field& f = ds.field(i);
            // The check follows the original handler, so values that handler fills in count as
            // present. Calculated and read-only fields are passed over.
            if (f.required && f.isData() && !f.readOnly && f.isNull()) {
                bitir(ds, false);
                return;
            }
        }
    };
    Ds.afterPost = sar(Ds.afterPost, false, true);
    Ds.beforeDelete = sar(Ds.beforeDelete, true, false);
    Ds.afterDelete = sar(Ds.afterDelete, false, true);
    // An error from the engine arrives after the before event has succeeded, where the wrapper's
    // own catch no longer reaches, so the hold is ended here.
    Ds.onPostError = [this](db::DataSet& ds, const db::Error&, db::ErrorAction&) { bitir(ds, false); };
    Ds.onDeleteError = [this](db::DataSet& ds, const db::Error&, db::ErrorAction&) { bitir(ds, false); };
}

} // namespace finans
