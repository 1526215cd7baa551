/*
 * Creates a new working year out of the latest existing one. The form gathers and confirms the
 * options; TCalismaYiliDevri then copies the source databases into a ".devir" folder, points the
 * shared year and picture connections at the copy, runs the carry-over steps, empties the tables
 * no step kept and resets the counters. After that the connections go back, the folder takes the
 * year's name and the year row is added. Steps of other modules are found by name in a registry,
 * and EksikAdimlar is to be asked before Calistir whether one is lacking.
 */
#include "company/K_CalismaYilDvU.h"

#include "company/BelgeAktarimi.h"
#include "company/BelgeDevri.h"
#include "company/D_Sirket.h"
#include "company/K_CalismaYilU.h"
#include "company/K_PasswordU.h"
#include "company/KartYardim.h"
#include "company/Oturum.h"
#include "company/SirketForm.h"
#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "core/util/DosyaBul.h"
#include "core/util/TextLines.h"
#include "platform/ProgramFolder.h"
#include "platform/db/DataSet.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/ServiceManager.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/forms/ZTProgress.h"

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

QWidget* K_CalismaYilDvF = nullptr;
// Called by adim() with the name of the step about to start, after Adim is set. Within Calistir an
// exception thrown from it takes the ordinary failure path, with that step named in the message.
std::function<void(const QString&)> DevirAdimArasi;

namespace {

// Passes a UTF-8 text through the translation of ZtGenel1; while that object does not exist the
// text itself is used, so messages can be built without it.
QString U(const char* t) {
    const QString m = QString::fromUtf8(t);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}

// The map is a local static, made on first use: a module that registers its step from a static
// initialiser finds it ready, whatever order the translation units are initialised in.
QMap<QString, TDevirAdimi>& adimlar() {
    static QMap<QString, TDevirAdimi> m;
    return m;
}

// An identifier as SQL text.
QString tirnakli(const QString& ad) {
    // Doubles the quotes inside the name, so AB"C becomes "AB""C". A quoted identifier is
    // case-sensitive in Firebird, so the name must be given exactly as the database stores it.
    QString q = ad;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// The suffix of the working folder, "2025.devir" for 2025. It lies beside the final folder, which
// lets the last step be a plain rename, and kopyala() recognises the leftovers of earlier runs by
// it.
const QString kCalismaEki = QStringLiteral(".devir");

// The module steps the run calls, the tables whose presence needs each, and
// what the refusal calls it.
struct ModulAdimi {
    // Ad has to be the same text in this table, in adimGerekli, in moduller() and in the module's
    // registration. A name adimGerekli does not know counts as not needed, so a typing slip would
    // switch the check off without a message.
    const char* Ad;
    const char* Tablo;
    const char* Aciklama;
};
// EksikAdimlar walks these rows. A new registry step called from moduller() needs a row here and a
// branch in adimGerekli; otherwise its absence goes unnoticed and modulAdimi skips it.
constexpr ModulAdimi kModulAdimlari[] = {
    {"DCariBkyAktar", "CARIHR", "Cari bakiyelerinin devri"},
    {"DTaksitAktar", "CARIHR", "Taksitlerin devri"},
    {"DStokBkyAktar", "STOKHR", "Stok bakiyelerinin devri"},
    {"DStokBkyBosalt", "STOKDEPO", "Depo bakiyelerinin sıfırlanması"},
    {"DKasaBkyAktar", "KASAHR", "Kasa bakiyelerinin devri"},
    {"DCekSenAktar", "CEKSENET", "Çek/Senetlerin devri"},
    {"DBankaBkyAktar", "BANKAHR", "Banka bakiyelerinin devri"},
};

// Which module steps the options run.
bool adimGerekli(const QString& ad, const TDevirSecenekleri& s) {
    // These conditions repeat the ones around the modulAdimi calls in moduller(). When one side
    // changes the other has to follow, or a run is refused for a step it would not call, or starts
    // without one it needs.
    if (ad == QLatin1String("DCariBkyAktar")) return s.CheckCKART && s.CheckCBKY;
    // moduller() calls this step whatever boxes are ticked, so it is needed whenever the table
    // exists.
    if (ad == QLatin1String("DTaksitAktar")) return true;
    if (ad == QLatin1String("DStokBkyAktar")) return s.CheckSKART && s.CheckSBKY;
    // The counterpart of DStokBkyAktar: with the stock cards carried, exactly one of the two is
    // needed, depending on CheckSBKY. Without the cards neither is.
    if (ad == QLatin1String("DStokBkyBosalt")) return s.CheckSKART && !s.CheckSBKY;
    if (ad == QLatin1String("DKasaBkyAktar")) return s.CheckKKART && s.CheckKSBK;
    if (ad == QLatin1String("DCekSenAktar")) return s.CheckCSPR || s.CheckCSODN;
    if (ad == QLatin1String("DBankaBkyAktar")) return s.CheckBNKR && s.CheckBNBKY;
    return false;
}

// The year and picture connections on other files: one scope that returns
// them (and the settings datasets, the precisions) on every way out.
class YilBaglantisi {
public:
    YilBaglantisi(const QString& Yil, const QString& Resim) {
        TGirisOrtami& g = GirisOrtami;
        if (!g.Lumora_DB || !g.Resim_DB) throw db::Error(U("Yıl veritabanı bağlantıları kurulmamış."));
        // The file names and the connected states are noted before anything is switched, because
        // Geri() puts back these four values. A connection that was closed before the run is left
        // closed again.
        eskiYil_ = g.Lumora_DB->param(QStringLiteral("Database"));
        eskiResim_ = g.Resim_DB->param(QStringLiteral("Database"));
        resimBagliydi_ = g.Resim_DB->Connected();
        yilBagliydi_ = g.Lumora_DB->Connected();
        degistir(Yil, Resim, true, true);
    }
    ~YilBaglantisi() {
        // Geri() has usually run by now; the destructor does the work when an exception leaves the
        // scope early. It swallows errors because throwing while another exception unwinds the
        // stack would end the program.
        if (geri_) return;
        try {
            Geri();
        } catch (...) {
            // on the way out of a failure: its own message is the one shown
        }
    }
    void Geri() {
        // Set before the switch and not after it: if going back fails, the destructor must not try
        // a second time.
        geri_ = true;
        degistir(eskiYil_, eskiResim_, yilBagliydi_, resimBagliydi_);
    }

private:
    static void kes(TZtAdConnection& c) {
        // The BaglantiKes hook, when set, replaces the plain disconnect for both connections.
        if (GirisOrtami.BaglantiKes) GirisOrtami.BaglantiKes(c);
        else if (c.Connected()) c.disconnect();
    }
    static void degistir(const QString& yil, const QString& resim, bool yilBagla, bool resimBagla) {
        TGirisOrtami& g = GirisOrtami;
        // Both connections are closed before either gets its new file name, since the Database
        // parameter is used when connecting. The settings and precisions are refreshed last and
        // only with the year connected, because they are to reflect the year database now open.
        kes(*g.Resim_DB);
        kes(*g.Lumora_DB);
        g.Lumora_DB->setParam(QStringLiteral("Database"), yil);
        g.Resim_DB->setParam(QStringLiteral("Database"), resim);
        if (yilBagla) g.Lumora_DB->connect();
        if (resimBagla) g.Resim_DB->connect();
        if (yilBagla && g.AyarlariAc) g.AyarlariAc();
        if (yilBagla && g.HassasiyetAyarla) g.HassasiyetAyarla();
    }
    QString eskiYil_, eskiResim_;
    bool yilBagliydi_ = true, resimBagliydi_ = true, geri_ = false;
};

// The picture copy's transaction: rolled back unless committed.
struct ResimIslemi {
    TZtAdConnection& c;
    bool bitti = false;
    ~ResimIslemi() {
        // Nothing is left to undo after Commit() or on a closed connection. Errors of the rollback
        // are dropped, as this may run while another exception is on its way.
        if (bitti || !c.Connected()) return;
        try {
            if (c.defaultTransaction().active()) c.defaultTransaction().rollbackRetaining();
        } catch (...) {
        }
    }
    void Commit() {
        // Without an active transaction there is nothing to write, yet bitti is still set, so the
        // destructor stays out of it.
        if (c.Connected() && c.defaultTransaction().active()) c.defaultTransaction().commitRetaining();
        bitti = true;
    }
};

// Counter rows: generator, settings field, message, count query and the table it counts.
struct SayacTanimi {
    const char *Gen, *Alan, *Mesaj, *Sorgu, *Tablo;
};
// The conditions leave out carry-over rows and rows that carry a mark of another document, so a
// count of 0 means that no entry of its own has used the number yet. Forty CARIHR rows all of type
// 'Devir' count as 0, and the counter is proposed for a reset. Offers and orders have two counters
// on one table, told apart by GELEN_GIDEN.
constexpr SayacTanimi kSayaclar[] = {
    {"CARIHRKODU_GEN", "CHNO", "Cari Hareket Evrak Numarasını Sıfırla",
     "SELECT COUNT(*) FROM CARIHR WHERE IS_TURU<>'Devir' AND COALESCE(FATCARI,0)<>1", "CARIHR"},
    {"STOKHRKODU_GEN", "SHNO", "Stok Hareket Evrak Numarasını Sıfırla",
     "SELECT COUNT(*) FROM STOKHR WHERE COALESCE(DEVIR,0)<>1 AND COALESCE(FATURA_STOK,0)<>1", "STOKHR"},
    {"KASAHRKODU_GEN", "KHNO", "Kasa Hareket Evrak Numarasını Sıfırla",
     "SELECT COUNT(*) FROM KASAHR WHERE EVRAK_NO<>'Devir'", "KASAHR"},
    {"BANKAHRNO_GEN", "BHNO", "Banka Hareket Evrak Numarasını Sıfırla",
     "SELECT COUNT(*) FROM BANKAHR WHERE IS_TURU<>'Devir' AND COALESCE(BLCSKODU,0)<1", "BANKAHR"},
    {"TEKLIFGDNO_GEN", "VTK_TEKNO", "Verilen Teklif Numarasını Sıfırla",
     "SELECT COUNT(*) FROM TEKLIF WHERE GELEN_GIDEN=0", "TEKLIF"},
    {"TEKLIFGLNO_GEN", "ATK_TEKNO", "Alınan Teklif Numarasını Sıfırla",
     "SELECT COUNT(*) FROM TEKLIF WHERE GELEN_GIDEN=1", "TEKLIF"},
    {"SIPARISGDNO_GEN", "VSP_SIPNO", "Verilen Sipariş Numarasını Sıfırla",
     "SELECT COUNT(*) FROM SIPARIS WHERE GELEN_GIDEN=0", "SIPARIS"},
    {"SIPARISGLNO_GEN", "ASP_SIPNO", "Alınan Sipariş Numarasını Sıfırla",
     "SELECT COUNT(*) FROM SIPARIS WHERE GELEN_GIDEN=1", "SIPARIS"},
    {"CEKSENETNO_GEN", "CSNO", "Çek/Senet Evrak Numarasını Sıfırla", "SELECT COUNT(*) FROM CEKSENET", "CEKSENET"},
    {"SERVISNO_GEN", "SRNO", "Servis Fiş Numarasını Sıfırla", "SELECT COUNT(*) FROM SERVIS", "SERVIS"},
    {"NAK_NO_GEN", "NKNO", "Nakliye Fiş Numarasını Sıfırla", "SELECT COUNT(*) FROM NAKLIYE", "NAKLIYE"},
    {"URETIM_NO_GEN", "URT_NO", "Üretim Kodu Sayacını Sıfırla", "SELECT COUNT(*) FROM URETIM", "URETIM"},
};

// Asks the system table, so a generator of a module that is not installed can be passed over
// instead of failing a later statement. The name is compared as stored, upper case for the names
// used here.
bool uretecVar(TZtAdConnection& c, const QString& ad) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = ?"), {ad}).toInt() > 0;
}

bool alanVar(TZtAdConnection& c, const QString& tablo, const QString& alan) {
    // Gives false for a missing table as well as for a missing column, so callers need no separate
    // table test.
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? AND "
                                   "RDB$FIELD_NAME = ?"),
                    {tablo, alan})
               .toInt() > 0;
}

} // namespace

// ---- the step context and the registry

TDevirOrtami::TDevirOrtami(TZtAdConnection& Baglanti_, TZtAdConnection& ResimBaglanti_,
                           const TDevirSecenekleri& Secenek_, int AcikYil_, const QDate& Bugun_)
    : Baglanti(Baglanti_), ResimBaglanti(ResimBaglanti_), Secenek(Secenek_), AcikYil(AcikYil_), Bugun(Bugun_) {}

// A cut-off date of 31.12.2024 gives 1.1.2025.
QDate TDevirOrtami::GetDevirTarihi() const { return KesimVar() ? Secenek.DateSON.addDays(1) : Bugun; }

// ListTABLE is the list of tables to empty, so a table survives by being named. A table that
// neither moduller() nor a step names loses its rows in bosalt(), and that includes tables added
// to the schema later.
void TDevirOrtami::TableAndGenAyarla(const QStringList& Tablolar) {
    for (const QString& t : Tablolar) ListTABLE.removeAll(t);
}

// Looks in the full list, not in ListTABLE, and so still answers true for a table already marked
// as kept.
bool TDevirOrtami::TabloVar(const QString& Tablo) const { return tablolar_.contains(Tablo); }

// Has to run before the first step. Called later, it would put tables back on ListTABLE that a
// step had already taken off.
void TDevirOrtami::TablolariOku() {
    tablolar_ = Baglanti.tableNames();
    ListTABLE = tablolar_;
}

TDevirKapat::~TDevirKapat() {
    // Each dataset has its own try block, so one that fails to close does not keep the following
    // ones open.
    for (db::DataSet* d : veriler_) {
        try {
            if (d->editing()) d->cancel();
            d->close();
        } catch (...) {
            // closing on the way out of a failure adds nothing to it
        }
    }
}

// A second registration under the same name replaces the first.
void DevirAdimiKaydet(TDevirAdimi Adim) { adimlar().insert(Adim.Ad, std::move(Adim)); }
void DevirAdimiSil(const QString& Ad) { adimlar().remove(Ad); }

// The pointer leads into the registry itself: it is good until the step of that name is removed or
// the registry ends, and must not be kept beyond that.
const TDevirAdimi* DevirAdimiBul(const QString& Ad) {
    auto it = adimlar().constFind(Ad);
    return it == adimlar().constEnd() ? nullptr : &*it;
}

// ---- the run

TCalismaYiliDevri::TCalismaYiliDevri(TD_Sirket& Sirket, const QString& Yil, const TDevirSecenekleri& Secenek)
    : s_(Sirket), yil_(Yil), secenek_(Secenek) {
    AyarDizini = platform::programFolder() + QStringLiteral("Data/Ini/");
    sirketKlasoru_ = s_.SirketKlasoru();
    // The source is the year with the largest CYILI, not the selected row: rows 2022, 2024 and
    // 2023 give 2024. The walk moves the shared dataset, so the controls are disabled meanwhile
    // and the bookmark brings the user's row back. With the dataset closed kaynakYil_ keeps its
    // initial value, and the form refuses a year of 0 or less.
    db::DataSet& y = s_.SYil_Ds;
    if (y.active()) {
        const db::Bookmark b = y.bookmark();
        y.disableControls();
        for (y.first(); !y.eof(); y.next()) kaynakYil_ = std::max(kaynakYil_, y.fieldByName(QStringLiteral("CYILI")).asInteger());
        if (y.bookmarkValid(b)) y.gotoBookmark(b);
        y.enableControls();
    }
}

TCalismaYiliDevri::~TCalismaYiliDevri() = default;

// With source 2024 and new year 2025 the three folders are "2024", "2025" and "2025.devir", side
// by side in the company folder.
QString TCalismaYiliDevri::KaynakKlasor() const { return sirketKlasoru_ + QLatin1Char('/') + QString::number(kaynakYil_); }
QString TCalismaYiliDevri::YeniKlasor() const { return sirketKlasoru_ + QLatin1Char('/') + yil_; }
QString TCalismaYiliDevri::CalismaKlasoru() const { return YeniKlasor() + kCalismaEki; }

void TCalismaYiliDevri::adim(const QString& Ad) {
    // Adim keeps the last name after a failure; the form prints it in the error message. It is
    // therefore set before the work of a step begins.
    Adim = Ad;
    if (DevirAdimArasi) DevirAdimArasi(Ad);
}

// Returns an empty text when the run may start, otherwise the message to show. It opens a
// connection of its own to the source database and reads just the table names, so the shared
// connections stay where they are and nothing has to be undone after a refusal.
QString TCalismaYiliDevri::EksikAdimlar() {
    const QString kaynak = DosyaBul(KaynakKlasor(), QStringLiteral("LUMORA.FDB"));
    if (!QFileInfo(kaynak).isFile())
        return U("Kaynak çalışma yılının veritabanı bulunamadı: ") + KaynakKlasor() + QStringLiteral("/LUMORA.FDB");
    db::Connection c;
    // Parameters the shared connection leaves empty are not copied, so the defaults of the new
    // connection stay in force.
    for (const char* p : {"Server", "User_Name", "Password"}) {
        const QString v = GirisOrtami.Lumora_DB->param(QLatin1String(p));
        if (!v.isEmpty()) c.setParam(QLatin1String(p), v);
    }
    c.setParam(QStringLiteral("Database"), kaynak);
    c.connect();
    const QStringList tablolar = c.tableNames();
    c.disconnect();
    QStringList eksik;
    // A step is missing when three things hold together: the options ask for it, the source has
    // its table, and no module registered it. A source without CEKSENET passes even if
    // DCekSenAktar is unknown.
    for (const ModulAdimi& m : kModulAdimlari)
        if (adimGerekli(QLatin1String(m.Ad), secenek_) && tablolar.contains(QLatin1String(m.Tablo)) &&
            !DevirAdimiBul(QLatin1String(m.Ad)))
            eksik << U(m.Aciklama) + QStringLiteral(" (") + QLatin1String(m.Ad) + QStringLiteral(", ") +
                         QLatin1String(m.Tablo) + QLatin1Char(')');
    if (eksik.isEmpty()) return {};
    return U("Bu kurulumda şu devir adımları yok:") + QStringLiteral("\r\n") + eksik.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\n") + U("Çalışma yılı oluşturulmadı.");
}

// Fills the working folder with copies of the two source databases. It cleans up nothing itself
// when it throws halfway, for instance when LUMORA was copied and RESIM is not found: Calistir
// removes the folder.
void TCalismaYiliDevri::kopyala() {
    // what an interrupted run left
    const QFileInfoList eski = QDir(sirketKlasoru_).entryInfoList({QLatin1Char('*') + kCalismaEki}, QDir::Dirs | QDir::NoDotAndDotDot);
    // Removes each folder ending in ".devir" in the company folder, also one left by a run for
    // another year. A second run for the same company at the same time would lose its working
    // folder here.
    for (const QFileInfo& i : eski) QDir(i.absoluteFilePath()).removeRecursively();
    const QString calisma = CalismaKlasoru();
    const QFileInfo ornek = OrnekYilKlasoru(sirketKlasoru_, calisma);
    if (!QDir().mkpath(calisma)) throw db::Error(U("Çalışma klasörü oluşturulamadı: ") + calisma);
    SahipVer(ornek, calisma);
    db::ServiceManager sm;
    TZtAdConnection& c = *GirisOrtami.Lumora_DB;
    sm.server = c.param(QStringLiteral("Server"));
    // Without a user name on the shared connection the service manager keeps its own default user;
    // server and password are taken over as they are.
    if (!c.param(QStringLiteral("User_Name")).isEmpty()) sm.user = c.param(QStringLiteral("User_Name"));
    sm.password = c.param(QStringLiteral("Password"));
    for (const char* ad : {"LUMORA", "RESIM"}) {
        const QString dosya = QLatin1String(ad) + QStringLiteral(".FDB");
        const QString kaynak = DosyaBul(KaynakKlasor(), dosya);
        if (!QFileInfo(kaynak).isFile())
            throw db::Error(U("Kaynak çalışma yılının veritabanı bulunamadı: ") + KaynakKlasor() + QLatin1Char('/') + dosya);
        const QString hedef = calisma + QLatin1Char('/') + dosya;
        // The copy passes through an .FBK file next to the target, so the working folder needs
        // room for more than the finished databases.
        sm.verifiedCopy(kaynak, calisma + QLatin1Char('/') + QLatin1String(ad) + QStringLiteral(".FBK"), hedef);
        SahipVer(QFileInfo(kaynak), hedef);
    }
}

void TCalismaYiliDevri::modulAdimi(TDevirOrtami& o, const QString& Ad) {
    // The name is noted before the lookup, so a failure inside the step is reported under it.
    adim(Ad);
    const TDevirAdimi* a = DevirAdimiBul(Ad);
    // a step whose module is missing here has nothing to carry (refused
    // before the copy when its tables are there)
    if (a && a->Calistir) a->Calistir(o);
}

// Decides table by table what the new year keeps. tut() protects whole tables, steps bring over or
// rework rows, and what neither touches is emptied later by bosalt(). With CheckCKART off, for
// example, CARI stays on the delete list and no balance step runs. The steps share one context and
// transaction, so a later step sees what an earlier one wrote.
void TCalismaYiliDevri::moduller(TDevirOrtami& o) {
    const TDevirSecenekleri& s = secenek_;
    auto tut = [&](std::initializer_list<const char*> l) {
        QStringList t;
        for (const char* n : l) t << QLatin1String(n);
        o.TableAndGenAyarla(t);
    };
    // Clears a preset in AYAR that refers to cards which are not carried over; AYAR itself is
    // kept, so the preset would outlive its card. A column name cannot be a parameter, hence the
    // text replacement, which takes fixed names from this method.
    auto ayarTemizle = [&](const char* alan) {
        if (alanVar(o.Baglanti, QStringLiteral("AYAR"), QLatin1String(alan)))
            o.Baglanti.execute(QStringLiteral("UPDATE AYAR SET %1 = NULL").arg(QLatin1String(alan)));
    };
    // current accounts
    if (s.CheckCKART) {
        // The cards are kept, but the movement table CARIHR is not named here: it stays on the
        // delete list unless a step takes it off.
        tut({"CARI", "CARIBK"});
        if (s.CheckCBKY) modulAdimi(o, QStringLiteral("DCariBkyAktar"));
    }
    if (s.CheckCRGR) tut({"CARIGRUP", "CARIGRUP2"});
    // Called with no condition around it, also when the boxes for instalments and accounts are
    // off; the step has the options at hand through its context.
    modulAdimi(o, QStringLiteral("DTaksitAktar"));
    if (s.CheckTKPL) tut({"TAKSIT", "TAKSIT_DT"});
    // stock
    if (s.CheckSKART) {
        tut({"STOK", "DEPO", "STOKDEPO", "STOK_PAKET", "STOK_PAKETDT", "STOKDVZ", "STOKSIP"});
        // When the cards come over without balances, STOKDEPO is kept all the same, so its old
        // quantities need the emptying step. Leaving both steps out would carry the balances
        // against the user's choice.
        modulAdimi(o, QLatin1String(s.CheckSBKY ? "DStokBkyAktar" : "DStokBkyBosalt"));
        if (s.CheckSTGR) tut({"STOKGRUP", "STOKGRUP2"});
    } else {
        adim(QStringLiteral("Stok Ayarı"));
        ayarTemizle("ST_DEPO");
    }
    // cash
    if (s.CheckKKART) {
        tut({"KASA"});
        if (s.CheckKSBK) modulAdimi(o, QStringLiteral("DKasaBkyAktar"));
        if (s.CheckKSGR) tut({"KASAGRUP", "KASAGRUP2"});
    } else {
        adim(QStringLiteral("Kasa Ayarı"));
        ayarTemizle("KASA_ADI");
    }
    // documents
    belgeAdimlari(o);
    // cheques and notes
    if (s.CheckCSPR || s.CheckCSODN) modulAdimi(o, QStringLiteral("DCekSenAktar"));
    // bank
    if (s.CheckBNKR) {
        tut({"BANKA", "KKARTI_DETAY", "SLIP_DETAY"});
        if (s.CheckBNBKY) modulAdimi(o, QStringLiteral("DBankaBkyAktar"));
    }
    // Stricter than cash: the preset bank is cleared when the cards stay behind and also when just
    // their balances do, whereas KASA_ADI is cleared only without the cash cards.
    if (!s.CheckBNKR || !s.CheckBNBKY) {
        adim(QStringLiteral("Banka Ayarı"));
        ayarTemizle("CS_BANKA_ADI");
    }
    // service
    if (s.CheckSRVFAT) {
        // A direct call and not one through the registry, as with the document steps; that is why
        // it has no row in kModulAdimlari.
        adim(QStringLiteral("DServisFisAktar"));
        DServisFisAktar(o);
    }
    if (s.CheckSRVGR) tut({"SERVISGRUP"});
    if (s.CheckSRVSB)
        tut({"SERPER", "SERVISIS", "SERVIS_ARIZA", "SERVIS_FISDURUM", "SERVIS_MARKA", "SERVIS_MODEL", "SERVIS_URUN"});
    if (s.CheckSRNO) tut({"SERINO"});
    if (s.CheckNAKGR) tut({"NAK_GRUP"});
    if (s.CheckNAKSBT) tut({"NAK_HAT", "NAK_NOKTA", "NAK_SOFOR"});
    if (s.CheckURTTN) tut({"URETIM", "URT_HAR"});
    if (s.CheckDVZHR) tut({"DOVIZHR"});
    // Kept under every set of options: settings, currencies, definitions and group tables. AYAR
    // must be among them, since ayarTemizle and sayaclar() update its row.
    tut({"AYAR", "DOVIZ", "SERVISCAP", "REHBER", "BARKOD_TIPI", "OZELALANGRUP", "OZELALANTANIM", "STOK_BIRIM_TANIM",
         "EFATURA_AYAR", "EFATURA_ESLESTIRME", "EFATURA_ESL_DETAY1", "EFATURA_ESL_DETAY2", "EFATURA_FIRMA",
         "EFATURA_OPSALAN", "GRUP", "GRUP_ALT", "GRUP_ARA"});
}

void TCalismaYiliDevri::belgeAdimlari(TDevirOrtami& o) {
    const TDevirSecenekleri& s = secenek_;
    // The invoice, offer and order steps run whatever is ticked; here only the delivery-note step
    // depends on its box. The group tables have separate boxes, so groups can come over without
    // their documents and the other way round.
    adim(QStringLiteral("DFaturaAktar"));
    DFaturaAktar(o);
    if (s.CheckFTGR) o.TableAndGenAyarla({QStringLiteral("FATURAGRUP")});
    if (s.CheckIRS) {
        adim(QStringLiteral("DIrsaliyeAktar"));
        DIrsaliyeAktar(o);
    }
    if (s.CheckIRSGR) o.TableAndGenAyarla({QStringLiteral("IRSALIYEGRUP")});
    adim(QStringLiteral("DTeklifAktar"));
    DTeklifAktar(o);
    if (s.CheckTEKGR) o.TableAndGenAyarla({QStringLiteral("TEKLIF_GRUP")});
    adim(QStringLiteral("DSiparisAktar"));
    DSiparisAktar(o);
    if (s.CheckSIPGR) o.TableAndGenAyarla({QStringLiteral("SIPARIS_GRUP")});
}

// Must come after moduller(): until then ListTABLE still holds tables that a later step would
// keep. The deletes run in the transaction Calistir holds, so a failure halfway through the list
// loses nothing for good.
void TCalismaYiliDevri::bosalt(TDevirOrtami& o) {
    o.IlerlemeBasla(int(o.ListTABLE.size()), U("Veriler Düzenleniyor..."));
    QDir().mkpath(AyarDizini);
    // Written before the first delete, so the file shows what was to be emptied even when a delete
    // fails.
    textlines::write(AyarDizini + QStringLiteral("Table.ini"), o.ListTABLE);
    for (const QString& t : o.ListTABLE) {
        o.Baglanti.execute(QStringLiteral("DELETE FROM ") + tirnakli(t));
        o.Adim();
    }
    o.IlerlemeBasla(int(o.ListGEN.size()), U("Generatörler Düzenleniyor..."));
    // ListGEN is just written out here. The generators that Calistir sets to 0 come from
    // sayacListesi_.
    textlines::write(AyarDizini + QStringLiteral("Generator.ini"), o.ListGEN);
}

// Has to follow bosalt(), because the counts are to show what is left in the new year. Before the
// emptying, last year's documents would be counted and hardly a counter would be proposed for a
// reset.
void TCalismaYiliDevri::sayaclar(TDevirOrtami& o) {
    o.IlerlemeBasla(100, U("Devir Bilgileri Hazırlanıyor..."));
    std::vector<TDevirSayaci> l;
    for (const SayacTanimi& t : kSayaclar) {
        // a counter of a module the copy lacks is left out
        if (!o.TabloVar(QLatin1String(t.Tablo)) || !uretecVar(o.Baglanti, QLatin1String(t.Gen))) continue;
        TDevirSayaci r;
        r.GEN_NAME = QLatin1String(t.Gen);
        r.AYARDS_ALAN = QLatin1String(t.Alan);
        r.MESAJ = U(t.Mesaj);
        r.COUNT = o.Baglanti.scalar(QLatin1String(t.Sorgu)).toInt();
        // A proposal only: without remaining documents the number may start again; with even one
        // left, a restart could give a number twice.
        r.SIFIRLA = r.COUNT == 0;
        l.push_back(r);
    }
    // The callback may change SIFIRLA row by row. Without a callback the proposals stand.
    if (SayacSor) SayacSor(l);
    adim(QStringLiteral("Sayaç Alanları"));
    // Added after the question, so the user is not asked about these. The index -1 stands for the
    // name without a digit, 0 to 9 give FISTURU0_GEN to FISTURU9_GEN: eleven names, of which the
    // existing ones are reset.
    for (int i = -1; i <= 9; ++i) {
        TDevirSayaci r;
        r.GEN_NAME = i < 0 ? QStringLiteral("FISTURU_GEN") : QStringLiteral("FISTURU%1_GEN").arg(i);
        r.SIFIRLA = true;
        if (uretecVar(o.Baglanti, r.GEN_NAME)) l.push_back(r);
    }
    // Collects the settings columns into one statement, such as "UPDATE AYAR SET CHNO = 1, SHNO =
    // 1". The FISTURU rows have no settings column and drop out here, but their generators are
    // still reset.
    QStringList alanlar;
    for (const TDevirSayaci& r : l)
        if (r.SIFIRLA && !r.AYARDS_ALAN.isEmpty() && alanVar(o.Baglanti, QStringLiteral("AYAR"), r.AYARDS_ALAN))
            alanlar << r.AYARDS_ALAN + QStringLiteral(" = 1");
    // An empty list would leave an UPDATE with nothing after SET, which is a syntax error.
    if (!alanlar.isEmpty()) o.Baglanti.execute(QStringLiteral("UPDATE AYAR SET ") + alanlar.join(QStringLiteral(", ")));
    // Kept for Calistir, which resets the generators once the data is committed. From 0 the next
    // draw with step 1 gives 1, in line with the 1 written to AYAR.
    sayacListesi_ = std::move(l);
}

// Runs the whole carry-over and either finishes or throws. Up to the rename the work takes place
// in the working folder; the source year is read for the copy and no step writes to it. The nested
// blocks set the order in which things are closed, so a declaration moved between them changes
// what happens on failure.
void TCalismaYiliDevri::Calistir() {
    Adim.clear();
    // Tells the handler below whether the folder with the year's name was made by this run. Before
    // the rename, a folder of that name belongs to someone else and must stay.
    bool yeniKlasor = false;
    try {
        adim(QStringLiteral("Kopya"));
        kopyala();
        {
            adim(QStringLiteral("Bağlantı"));
            const QString calisma = CalismaKlasoru();
            // Declared first in this block and therefore destroyed last: the transactions below
            // end while the connections still stand on the copy, and only then do they return to
            // the old files.
            YilBaglantisi baglanti(calisma + QStringLiteral("/LUMORA.FDB"), calisma + QStringLiteral("/RESIM.FDB"));
            TZtAdConnection& yil = *GirisOrtami.Lumora_DB;
            ResimIslemi resim{*GirisOrtami.Resim_DB};
            {
                // The year's transaction is held by this object for all steps, the emptying and
                // the counters. Its block closes before the generators are set, so those
                // statements come after the data is committed.
                TBelgeAktarimi tutma(yil);
                TDevirOrtami o(yil, *GirisOrtami.Resim_DB, secenek_, SeciliCalismaYili, QDate::currentDate());
                o.Ilerleme = Ilerleme;
                o.Ilerle = Ilerle;
                // Fills ListTABLE with the tables of the copy; moduller() and bosalt() depend on
                // it.
                o.TablolariOku();
                moduller(o);
                adim(QStringLiteral("Boşaltma"));
                bosalt(o);
                adim(QStringLiteral("Sayaçlar"));
                sayaclar(o);
                adim(QStringLiteral("Commit"));
                tutma.Commit();
            }
            adim(QStringLiteral("Generatörler"));
            // Generator values are not under transaction control in Firebird: a rollback would not
            // bring them back. They are set when the year's data is already committed.
            for (const TDevirSayaci& r : sayacListesi_)
                if (r.SIFIRLA) yil.execute(QStringLiteral("SET GENERATOR %1 TO 0").arg(tirnakli(r.GEN_NAME)));
            // The statements may have left a transaction active; it is closed before the
            // connection moves to another file.
            if (yil.defaultTransaction().active()) yil.defaultTransaction().commitRetaining();
            adim(QStringLiteral("Resimler"));
            // Pictures are committed after the year data, so a failure in the steps takes the
            // picture changes back too.
            resim.Commit();
            adim(QStringLiteral("Geri Dönüş"));
            // Called openly although the destructor would do it: here a failure to reconnect is
            // raised, there it would be swallowed. The databases must also be released before
            // their folder is renamed.
            baglanti.Geri();
        }
        adim(QStringLiteral("Klasör"));
        // From here on the year exists under its final name. The row in the year list follows
        // last, so the list does not point to a folder that is not there yet.
        if (!QDir().rename(CalismaKlasoru(), YeniKlasor()))
            throw db::Error(U("Çalışma klasörü yeni yılın adını alamadı: ") + YeniKlasor());
        yeniKlasor = true;
        adim(QStringLiteral("Yıl"));
        db::DataSet& y = s_.SYil_Ds;
        y.append();
        try {
            y.fieldByName(QStringLiteral("CYILI")).setValue(yil_.toInt());
            y.fieldByName(QStringLiteral("YOL")).setValue(YeniKlasor());
            y.post();
        } catch (...) {
            // Leaves the shared dataset out of insert mode, where the next user of it would
            // otherwise find a half-filled row.
            if (y.editing()) y.cancel();
            throw;
        }
    } catch (...) {
        // The inner block has been unwound by now, so the connections have been told to leave the
        // files before these are deleted. After the rename the first call finds nothing and the
        // second removes the finished folder. The exception then goes on to the form.
        QDir(CalismaKlasoru()).removeRecursively();
        if (yeniKlasor) QDir(YeniKlasor()).removeRecursively();
        throw;
    }
}

// ---- the form

namespace {

// Boxes start ticked, which agrees with the defaults of TDevirSecenekleri; CheckYTL is built
// separately because it starts off.
QCheckBox* kutu(QWidget* owner, QVBoxLayout* l, const char* name, const char* text) {
    auto* c = new QCheckBox(U(text), owner);
    c->setObjectName(QLatin1String(name));
    c->setChecked(true);
    l->addWidget(c);
    return c;
}

// Returns the layout inside the new group box, so that the following controls land in the box and
// not beside it.
QVBoxLayout* grup(QWidget* owner, QVBoxLayout* l, const char* name, const char* caption) {
    auto* g = new QGroupBox(U(caption), owner);
    g->setObjectName(QLatin1String(name));
    auto* v = new QVBoxLayout(g);
    l->addWidget(g);
    return v;
}

TsDBRadioGroup* secim(QWidget* owner, QLayout* l, const char* name, const char* caption,
                      std::initializer_list<const char*> items, int index) {
    auto* r = new TsDBRadioGroup(owner);
    r->setObjectName(QLatin1String(name));
    r->setTitle(U(caption));
    QStringList t;
    for (const char* i : items) t << U(i);
    r->SetItems(t);
    // The index is set after the items, as it refers to them.
    r->SetItemIndex(index);
    l->addWidget(r);
    return r;
}

QLineEdit* metin(QWidget* owner, QGridLayout* g, int row, const char* name, const char* label, const char* text) {
    g->addWidget(new QLabel(U(label), owner), row, 0);
    auto* e = new QLineEdit(U(text), owner);
    e->setObjectName(QLatin1String(name));
    g->addWidget(e, row, 1);
    return e;
}

QString ayarDegeri(const char* alan) {
    TZtAdConnection* c = GirisOrtami.Lumora_DB;
    // A closed connection, a missing column or another database error gives an empty text. The
    // callers turn that into their default, so the form also opens without a usable settings row.
    if (!c || !c->Connected()) return {};
    try {
        return c->scalar(QStringLiteral("SELECT %1 FROM AYAR").arg(QLatin1String(alan))).toString();
    } catch (const db::Error&) {
        return {};
    }
}

QString bicim(int ondalik) {
    // Two decimals give "#,##0.00", none gives "#,##0" without the point.
    return ondalik > 0 ? QStringLiteral("#,##0.") + QString(ondalik, QLatin1Char('0')) : QStringLiteral("#,##0");
}

} // namespace

TK_CalismaYilDvF::TK_CalismaYilDvF(TD_Sirket& Sirket, QWidget* owner) : TZtFormBaseF(owner), s_(Sirket) {
    setObjectName(QStringLiteral("K_CalismaYilDvF"));
    // Set at construction, not at display: code that tests this variable sees the form from here
    // until its destructor.
    K_CalismaYilDvF = this;
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMaximizeButtonHint);
    auto* header = new TZTFormHeader(this);
    header->setObjectName(QStringLiteral("ZTFormHeader1"));
    header->SetTitle(U("Çalışma Yılı Oluştur"));

    // top panel
    auto* ust = new QWidget(this);
    ust->setObjectName(QStringLiteral("PanelUST"));
    auto* ug = new QGridLayout(ust);
    ug->addWidget(new QLabel(U("Verilerin alınacağı Şirket : ") + QLatin1Char('\n') + U("(Aktif Şirket)"), ust), 0, 0, 1, 2);
    ug->addWidget(new QLabel(U("Oluşturulacak Çalışma Yılı :"), ust), 1, 0);
    Edit1 = new QLineEdit(ust);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(4);
    Edit1->installEventFilter(this);
    ug->addWidget(Edit1, 1, 1);
    ug->addWidget(new QLabel(U("Devir için son işlem tarihi"), ust), 2, 0);
    DateSON = new TsDBDateEdit(ust);
    DateSON->setObjectName(QStringLiteral("DateSON"));
    ug->addWidget(DateSON, 2, 1);
    // Proposes the last day of the open year: for 2024 this is 31.12.2024, and the carry-over rows
    // are then dated 1.1.2025. Without an open year the field stays as the control starts.
    if (SeciliCalismaYili > 0) DateSON->SetDate(QDate(SeciliCalismaYili, 12, 31));

    // the options
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabAktarim = new QWidget;
    TabAktarim->setObjectName(QStringLiteral("TabAktarim"));
    auto* ta = new QVBoxLayout(TabAktarim);
    ScrollBox1 = new QScrollArea(TabAktarim);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    ta->addWidget(ScrollBox1);
    auto* icerik = new QWidget;
    auto* il = new QVBoxLayout(icerik);
    ScrollBox1->setWidget(icerik);

    QVBoxLayout* g = grup(icerik, il, "GroupCARI", " Cari Ayarları ");
    CheckCKART = kutu(icerik, g, "CheckCKART", "Cari Kartlarını Aktar");
    CheckCBKY = kutu(icerik, g, "CheckCBKY", "Cari Bakiyelerini Aktar");
    CheckCRGR = kutu(icerik, g, "CheckCRGR", "Cari Gruplarını Aktar");
    auto* min = new QGroupBox(U(" Minumum Bakiyeler"), icerik);
    min->setObjectName(QStringLiteral("GroupMINBKY"));
    auto* mg = new QGridLayout(min);
    mg->addWidget(new QLabel(U("KPB"), min), 0, 0);
    CalcKPB = new TJvCalcEdit(min);
    CalcKPB->setObjectName(QStringLiteral("CalcKPB"));
    mg->addWidget(CalcKPB, 0, 1);
    LabelDVZ = new QLabel(U("Döviz"), min);
    LabelDVZ->setObjectName(QStringLiteral("LabelDVZ"));
    mg->addWidget(LabelDVZ, 1, 0);
    CalcDVZ = new TJvCalcEdit(min);
    CalcDVZ->setObjectName(QStringLiteral("CalcDVZ"));
    mg->addWidget(CalcDVZ, 1, 1);
    g->addWidget(min);
    RadioCRBKY = secim(icerik, g, "RadioCRBKY", "Bakiye Tipi ", {"Borç ve Alacak Tpl.Aktar", "Sadece Bakiyesini Aktar"}, 0);
    RadioVAL = secim(icerik, g, "RadioVAL", " Valör Tarihi ", {"İşlem Tarihi Esaslı", "Vade Tarihi Esaslı"}, 1);
    // The due-date choice belongs to debit and credit totals; the handler hides it when the
    // balance alone is carried.
    connect(RadioCRBKY, &TsDBRadioGroup::IndexDegisti, this, [this](int) { RadioCRBKYClick(); });

    g = grup(icerik, il, "GroupTAKSIT", " Taksit Ayarları ");
    CheckTAKSIT = kutu(icerik, g, "CheckTAKSIT", "Ödenmeyen Taksitleri Aktar");
    CheckTKPL = kutu(icerik, g, "CheckTKPL", "Taksit Planlarını Aktar");

    g = grup(icerik, il, "GroupSTOK", " Stok Ayarları ");
    CheckSKART = kutu(icerik, g, "CheckSKART", "Stok Kartlarını Aktar");
    CheckSBKY = kutu(icerik, g, "CheckSBKY", "Stok Bakiyelerini Aktar");
    CheckSTGR = kutu(icerik, g, "CheckSTGR", "Stok Gruplarını Aktar");
    // The position in this list is the value that goes into RadioSTFY: 0 is the last purchase
    // price, 5 the first purchase price of the card, 10 FİFO. Inserting an item in the middle
    // would shift the meaning for the steps.
    RadioSTFY = secim(icerik, g, "RadioSTFY", " Devir Tutarları İçin Fiyat Seçimi ",
                      {"En son alış fiyatı", "Yıllık ortalama alış fiyatı", "Yıllık ortlm ağır.alış fiyat",
                       "Yıllık en ucuz alış fiyatı", "Yıllık en pahalı alış fiyatı", "Stok Alış Fiyatı -1",
                       "Stok Alış Fiyatı -2", "Stok Alış Fiyatı -3", "Stok Alış Fiyatı -4", "LİFO", "FİFO"},
                      5);

    g = grup(icerik, il, "GroupKASA", " Kasa Ayarları ");
    CheckKKART = kutu(icerik, g, "CheckKKART", "Kasa Kartlarını Aktar");
    CheckKSBK = kutu(icerik, g, "CheckKSBK", "Kasa Bakiyelerini Aktar");
    CheckKSGR = kutu(icerik, g, "CheckKSGR", "Kasa Gruplarını Aktar");

    g = grup(icerik, il, "GroupFATURA", " Fatura Ayarları");
    CheckFTGR = kutu(icerik, g, "CheckFTGR", "Fatura Gruplarını Aktar");

    g = grup(icerik, il, "GroupIRSALIYE", " İrsaliye Ayarları");
    CheckIRS = kutu(icerik, g, "CheckIRS", "Faturalanmamış İrsaliyeleri Aktar");
    CheckIRSGR = kutu(icerik, g, "CheckIRSGR", "İrsaliye Gruplarını Aktar");

    g = grup(icerik, il, "GroupTEKLIF", " Teklif Ayarları");
    CheckTEKGR = kutu(icerik, g, "CheckTEKGR", "Teklif Gruplarını Aktar");
    CheckTEKLIF_DURUMU = kutu(icerik, g, "CheckTEKLIF_DURUMU", "Sadece \"Teklifte\" ve \"Onaylandı\" durumundaki teklifleri aktar");

    g = grup(icerik, il, "GroupSIPARIS", " Sipariş Ayarları");
    CheckSIPGR = kutu(icerik, g, "CheckSIPGR", "Sipariş Gruplarını Aktar");
    CheckSIPARIS_DURUMU =
        kutu(icerik, g, "CheckSIPARIS_DURUMU", "Sadece \"Siparişte\" ve \"Onaylandı\" durumundaki siparişleri aktar");

    g = grup(icerik, il, "GroupCEKSEN", " Çek/Senet Ayarları");
    CheckCSPR = kutu(icerik, g, "CheckCSPR", "Portföy deki Çek/Senetleri Aktar");
    CheckCSODN = kutu(icerik, g, "CheckCSODN", "Ödenmeyen Çek/Sn. aktar");
    RadioTEMINAT = secim(icerik, g, "RadioTEMINAT", "Teminat Çek/Senetleri için",
                         {"İşlemi bitenleri aktarma", "Hepsini aktar", "Hiçbirini aktarma"}, 0);

    g = grup(icerik, il, "GroupBANKA", " Banka Ayarları");
    CheckBNKR = kutu(icerik, g, "CheckBNKR", "Banka Kartlarını Aktar");
    CheckBNBKY = kutu(icerik, g, "CheckBNBKY", "Banka Bakiyelerini Aktar");

    g = grup(icerik, il, "GroupSERVIS", " Servis Ayarları");
    CheckSRVFAT = kutu(icerik, g, "CheckSRVFAT", "Faturalanmamış Fişleri Aktar");
    CheckSRVGR = kutu(icerik, g, "CheckSRVGR", "Servis Gruplarını Aktar");
    CheckSRVSB = kutu(icerik, g, "CheckSRVSB",
                      "Servis Sabitleri Aktar (Personel, İşçilik, Arıza, Fiş Durum, Ürün, Marka/Model)");

    g = grup(icerik, il, "GroupSERINO", " Seri No Ayarları");
    CheckSRNO = kutu(icerik, g, "CheckSRNO", "Seri No Hareketlerini Aktar");

    g = grup(icerik, il, "GroupNAKLIYE", " Nakliye Ayarları");
    CheckNAKGR = kutu(icerik, g, "CheckNAKGR", "Nakliye Gruplarını Aktar");
    CheckNAKSBT = kutu(icerik, g, "CheckNAKSBT", "Nakliye Sabitlerini Aktar (Hat, Nokta vb.)");

    g = grup(icerik, il, "GroupURETIM", " Üretim Ayarları");
    CheckURTTN = kutu(icerik, g, "CheckURTTN", "Üretim Tanımlarını Aktar");

    g = grup(icerik, il, "GroupDOVIZ", " Döviz Ayarları ");
    CheckDVZHR = kutu(icerik, g, "CheckDVZHR", "Döviz Hareketlerini Aktar");
    PageControl1->addTab(TabAktarim, U("Aktarımlar"));

    // the local-currency conversion
    TabYTL = new QWidget;
    TabYTL->setObjectName(QStringLiteral("TabYTL"));
    auto* yl = new QVBoxLayout(TabYTL);
    CheckYTL = new QCheckBox(U("YTL Çevrimini Uygula"), TabYTL);
    CheckYTL->setObjectName(QStringLiteral("CheckYTL"));
    // The tooltip text doubles as a mark: TumunuSec passes over boxes that carry it, so "select
    // all" does not switch the conversion on.
    CheckYTL->setToolTip(QStringLiteral("ZT"));
    yl->addWidget(CheckYTL);
    connect(CheckYTL, &QCheckBox::toggled, this, [this] { CheckYTLClick(); });
    auto* yg = new QGridLayout;
    EditPRBR = metin(TabYTL, yg, 0, "EditPRBR", "Para Birimi", "Yeni Türk Lirası");
    EditPRSM = metin(TabYTL, yg, 1, "EditPRSM", "Simgesi", "YTL");
    EditKC_BR = metin(TabYTL, yg, 2, "EditKC_BR", "Küçük Birim", "Yeni Kuruş");
    EditKC_SMG = metin(TabYTL, yg, 3, "EditKC_SMG", "Küçük Birim Simgesi", "YKr");
    yl->addLayout(yg);
    // The index equals the number of decimals, "Yok" being 0. The control is disabled, so it stays
    // at 2 decimals, just as RadioORAN stays at 1/100.
    RadioHAS = secim(TabYTL, yl, "RadioHAS", " Virgülden Sonraki Basamak Sayısı ",
                     {"Yok", "1 Basamak", "2 Basamak", "3 Basamak", "4 Basamak", "5 Basamak"}, 2);
    RadioHAS->setEnabled(false);
    RadioORAN = secim(TabYTL, yl, "RadioORAN", "Oran", {"1/10", "1/100", "1/1000", "1/10000"}, 1);
    RadioORAN->setEnabled(false);
    RadioSTOK = secim(TabYTL, yl, "RadioSTOK", " Stok Birim Fiyat Hassasiyeti ",
                      {"Yok", "1 Basamak", "2 Basamak", "3 Basamak", "4 Basamak", "5 Basamak", "6 Basamak", "7 Basamak"},
                      2);
    RadioYUVARLA = secim(TabYTL, yl, "RadioYUVARLA", " 10.000 TL nin altındaki tutarları yuvarlama ",
                         {"Otomatik Yuvarla", "Aşağı Yuvarla", "Yukarı Yuvarla"}, 0);
    LabelYUV0 = new QLabel(U("Otomatik Yuvarlama : 5.000 TL nin altındaki tutarları sıfırlar, 5.000 TL nin üstündeki "
                             "tutarları 1 Kuruş olarak yuvarlar."),
                           TabYTL);
    LabelYUV1 = new QLabel(U("Aşağı Yuvarlama : 10.000 TL nin altındaki tutarları sıfırlar."), TabYTL);
    LabelYUV2 = new QLabel(U("Aşağı Yuvarlama : 10.000 TL nin altındaki tutarları 1 Kuruş olarak yuvarlar."), TabYTL);
    for (QLabel* l : {LabelYUV0, LabelYUV1, LabelYUV2}) {
        l->setWordWrap(true);
        yl->addWidget(l);
    }
    LabelYUV0->setObjectName(QStringLiteral("LabelYUV0"));
    LabelYUV1->setObjectName(QStringLiteral("LabelYUV1"));
    LabelYUV2->setObjectName(QStringLiteral("LabelYUV2"));
    connect(RadioYUVARLA, &TsDBRadioGroup::IndexDegisti, this, [this](int) { RadioYUVARLAClick(); });
    // The signal was connected after the index was set, so the labels are brought in line by hand
    // once.
    RadioYUVARLAClick();
    yl->addStretch();
    PageControl1->addTab(TabYTL, U("YTL Ayarları"));

    // bottom panel
    auto* alt = new QWidget(this);
    alt->setObjectName(QStringLiteral("PanelALT"));
    auto* al = new QHBoxLayout(alt);
    IQGrap1 = new QPushButton(U("Çalışma Yılını Oluştur"), alt);
    IQGrap1->setObjectName(QStringLiteral("IQGrap1"));
    ZtWinButton1 = new QPushButton(U("Tümünü Seç"), alt);
    ZtWinButton1->setObjectName(QStringLiteral("ZtWinButton1"));
    ZtWinButton2 = new QPushButton(U("Tümünü Kaldır"), alt);
    ZtWinButton2->setObjectName(QStringLiteral("ZtWinButton2"));
    for (QPushButton* b : {IQGrap1, ZtWinButton1, ZtWinButton2}) {
        // Otherwise Enter in a field of the dialog could press one of these buttons.
        b->setAutoDefault(false);
        al->addWidget(b);
    }
    connect(IQGrap1, &QPushButton::clicked, this, &TK_CalismaYilDvF::IQGrap1Click);
    connect(ZtWinButton1, &QPushButton::clicked, this, [this] { TumunuSec(true); });
    connect(ZtWinButton2, &QPushButton::clicked, this, [this] { TumunuSec(false); });
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setMinimumHeight(24);
    // Sits on the status bar without a layout; calistir() gives it its size right before the run,
    // when the width is known.
    ZTProgress1 = new TZTProgress(StatusBar1);
    ZTProgress1->setObjectName(QStringLiteral("ZTProgress1"));
    ZTProgress1->hide();

    // the counter list, shown during the run
    PanelGEN = new QWidget(this);
    PanelGEN->setObjectName(QStringLiteral("PanelGEN"));
    PanelGEN->hide();
    auto* pl = new QVBoxLayout(PanelGEN);
    GeneratorListesi = new QListWidget(PanelGEN);
    GeneratorListesi->setObjectName(QStringLiteral("DBCtrlGrid1"));
    GeneratorListesi->setMinimumHeight(10 * 22);
    pl->addWidget(GeneratorListesi);
    ZtWinButton3 = new QPushButton(U("Tamam"), PanelGEN);
    ZtWinButton3->setObjectName(QStringLiteral("ZtWinButton3"));
    ZtWinButton3->setProperty("ModalResult", int(mrOK));
    pl->addWidget(ZtWinButton3);
    PanelGEN->resize(420, 10 * 22 + 60);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(header);
    l->addWidget(ust);
    l->addWidget(PageControl1, 1);
    l->addWidget(alt);
    l->addWidget(StatusBar1);
    resize(560, 640);
}

TK_CalismaYilDvF::~TK_CalismaYilDvF() {
    // The test keeps a form that is destroyed late from clearing the pointer of a newer one.
    if (K_CalismaYilDvF == this) K_CalismaYilDvF = nullptr;
}

// Runs at each display, so a form shown again starts at the top of the first tab, with the
// precisions of the year that is open at that moment.
void TK_CalismaYilDvF::showEvent(QShowEvent* e) {
    setWindowTitle(AnaPencereBasligi());
    ScrollBox1->verticalScrollBar()->setValue(0);
    PageControl1->setCurrentWidget(TabAktarim);
    for (QGroupBox* g : TabAktarim->findChildren<QGroupBox*>()) g->setVisible(true);
    const bool dvz = ayarDegeri("DVZKUL") == QLatin1String("1");
    CalcDVZ->setVisible(dvz);
    LabelDVZ->setVisible(dvz);
    bool ok = false;
    int k = ayarDegeri("PRBRHASSAS").toInt(&ok);
    // An empty or non-numeric setting counts as 2 decimals.
    if (!ok) k = 2;
    CalcKPB->setHassasiyet(k, bicim(k));
    int d = ayarDegeri("DVZHASSAS").toInt(&ok);
    if (!ok) d = 2;
    CalcDVZ->setHassasiyet(d, bicim(d));
    // If the box was ticked, this fires CheckYTLClick, which releases and ticks the three boxes it
    // had locked.
    CheckYTL->setChecked(false);
    RadioCRBKYClick();
    TZtFormBaseF::showEvent(e);
    Edit1->setFocus();
}

bool TK_CalismaYilDvF::eventFilter(QObject* o, QEvent* e) {
    // When YilTusu returns true the key is used up and does not reach the edit field. The function
    // passed along starts the run just as the button does.
    if (o == Edit1 && e->type() == QEvent::KeyPress && YilTusu(static_cast<QKeyEvent*>(e), [this] { IQGrap1Click(); }))
        return true;
    return TZtFormBaseF::eventFilter(o, e);
}

void TK_CalismaYilDvF::RadioCRBKYClick() { RadioVAL->setVisible(RadioCRBKY->ItemIndex() == 0); }

void TK_CalismaYilDvF::RadioYUVARLAClick() {
    const int i = RadioYUVARLA->ItemIndex();
    LabelYUV0->setVisible(i == 0);
    LabelYUV1->setVisible(i == 1);
    LabelYUV2->setVisible(i == 2);
}

void TK_CalismaYilDvF::TumunuSec(bool Secili) {
    // Disabled boxes keep their state. While the conversion is ticked, CheckIRS, CheckSRVFAT and
    // CheckURTTN therefore stay off even after "select all".
    for (QCheckBox* c : findChildren<QCheckBox*>())
        if (c->isEnabled() && c->toolTip() != QLatin1String("ZT")) c->setChecked(Secili);
}

void TK_CalismaYilDvF::CheckYTLClick() {
    const bool ytl = CheckYTL->isChecked();
    // The conversion excludes these three transfers: they are unticked and locked. Taking the tick
    // away switches them on again, whatever the user had chosen for them before.
    for (QCheckBox* c : {CheckIRS, CheckSRVFAT, CheckURTTN}) {
        c->setChecked(!ytl);
        c->setEnabled(!ytl);
    }
}

TDevirSecenekleri TK_CalismaYilDvF::Secenekler() const {
    // A snapshot of the form: the run works on this copy, so later changes to the controls do not
    // reach it. A new option has to be added here as well, or its default is used whatever the
    // form shows.
    TDevirSecenekleri s;
    s.CheckCKART = CheckCKART->isChecked();
    s.CheckCBKY = CheckCBKY->isChecked();
    s.CheckCRGR = CheckCRGR->isChecked();
    s.CheckTAKSIT = CheckTAKSIT->isChecked();
    s.CheckTKPL = CheckTKPL->isChecked();
    s.CheckSKART = CheckSKART->isChecked();
    s.CheckSBKY = CheckSBKY->isChecked();
    s.CheckSTGR = CheckSTGR->isChecked();
    s.CheckKKART = CheckKKART->isChecked();
    s.CheckKSBK = CheckKSBK->isChecked();
    s.CheckKSGR = CheckKSGR->isChecked();
    s.CheckFTGR = CheckFTGR->isChecked();
    s.CheckIRS = CheckIRS->isChecked();
    s.CheckIRSGR = CheckIRSGR->isChecked();
    s.CheckTEKGR = CheckTEKGR->isChecked();
    s.CheckTEKLIF_DURUMU = CheckTEKLIF_DURUMU->isChecked();
    s.CheckSIPGR = CheckSIPGR->isChecked();
    s.CheckSIPARIS_DURUMU = CheckSIPARIS_DURUMU->isChecked();
    s.CheckCSPR = CheckCSPR->isChecked();
    s.CheckCSODN = CheckCSODN->isChecked();
    s.CheckBNKR = CheckBNKR->isChecked();
    s.CheckBNBKY = CheckBNBKY->isChecked();
    s.CheckSRVFAT = CheckSRVFAT->isChecked();
    s.CheckSRVGR = CheckSRVGR->isChecked();
    s.CheckSRVSB = CheckSRVSB->isChecked();
    s.CheckSRNO = CheckSRNO->isChecked();
    s.CheckNAKGR = CheckNAKGR->isChecked();
    s.CheckNAKSBT = CheckNAKSBT->isChecked();
    s.CheckURTTN = CheckURTTN->isChecked();
    s.CheckDVZHR = CheckDVZHR->isChecked();
    s.CheckYTL = CheckYTL->isChecked();
    // Takes over an amount that was typed but not yet left with the cursor, so the value read next
    // is the one on the screen.
    CalcKPB->Commit();
    CalcDVZ->Commit();
    s.CalcKPB = CalcKPB->Value();
    s.CalcDVZ = CalcDVZ->isVisibleTo(const_cast<TK_CalismaYilDvF*>(this)) ? CalcDVZ->Value() : 0;
    // The indexes are passed on as they are; the order of the items in the constructor must match
    // the numbers documented in TDevirSecenekleri.
    s.RadioCRBKY = RadioCRBKY->ItemIndex();
    s.RadioVAL = RadioVAL->ItemIndex();
    s.RadioSTFY = RadioSTFY->ItemIndex();
    s.RadioTEMINAT = RadioTEMINAT->ItemIndex();
    s.DateSON = DateSON->Date();
    return s;
}

// The progress callbacks process window messages during the run. Were the controls left enabled, a
// click could start a second run or change the options in the middle of the first.
void TK_CalismaYilDvF::etkin(bool Acik) {
    for (QWidget* w : {static_cast<QWidget*>(PageControl1), static_cast<QWidget*>(IQGrap1),
                       static_cast<QWidget*>(ZtWinButton1), static_cast<QWidget*>(ZtWinButton2),
                       static_cast<QWidget*>(Edit1), static_cast<QWidget*>(DateSON)})
        w->setEnabled(Acik);
}

// Item k of the list stands for l[k]; the ticks are carried back by position, so the list must not
// be sorted or filtered in between.
void TK_CalismaYilDvF::sayacSor(std::vector<TDevirSayaci>& l) {
    GeneratorListesi->clear();
    for (const TDevirSayaci& r : l) {
        auto* i = new QListWidgetItem(r.MESAJ, GeneratorListesi);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(r.SIFIRLA ? Qt::Checked : Qt::Unchecked);
    }
    if (GeneratorListesi->count() > 0) GeneratorListesi->setCurrentRow(0);
    // Without ZtGenel1 no window appears, and the ticks set just above come back unchanged.
    if (ZtGenel1) ZtGenel1->PanelFormGoster(PanelGEN, U("Sayaç Ayarları"), true, true, false);
    // however the dialog was closed, the rows count as ticked
    for (int k = 0; k < GeneratorListesi->count() && k < int(l.size()); ++k)
        l[size_t(k)].SIFIRLA = GeneratorListesi->item(k)->checkState() == Qt::Checked;
    PanelGEN->hide();
}

void TK_CalismaYilDvF::YTLCevir() {
    TZtAdConnection* c = GirisOrtami.Lumora_DB;
    if (!c || !c->Connected()) throw db::Error(U("Yıl veritabanı bağlı değil."));
    TZtAdConnection& b = *c;
    const int tutarOnd = RadioHAS->ItemIndex(), fiyatOnd = RadioSTOK->ItemIndex();
    {
        TBelgeAktarimi tutma(b);
        // Read before the update that replaces it: the bank accounts further down are found by the
        // old symbol.
        const QString eskiSimge = b.scalar(QStringLiteral("SELECT PARA_SIMGE FROM AYAR")).toString();
        b.execute(QStringLiteral("UPDATE AYAR SET PARA_BIRIMI = ?, PARA_SIMGE = ?, PR_KCBIRIMI = ?, PR_KCSIMGE = ?, "
                                 "PRBRHASSAS = ?, PR_ORAN = ?"),
                  {EditPRBR->text(), EditPRSM->text(), EditKC_BR->text(), EditKC_SMG->text(), QString::number(tutarOnd),
                   RadioORAN->Items().value(RadioORAN->ItemIndex())});
        // table, its amounts and rates, and whether they are prices of the stock precision
        struct Tablo {
            const char *Ad, *Metin;
            std::vector<const char*> Kolonlar;
            bool Fiyat;
        };
        // STOKHR appears twice because its unit prices are rounded to the stock precision and its
        // amounts to the currency precision. Each column stands in one of the two rows; listed in
        // both it would be divided twice.
        const Tablo tablolar[] = {
            {"BANKAHR", "Banka Hareketleri", {"TUTARI", "KPB_TUTAR"}, false},
            {"CARI", "Cari Kartları", {"KPB_KLIM"}, false},
            {"CARIHR", "Cari Hareketleri", {"TUTAR", "KPB_BTUT", "KPB_ATUT", "TK_TUTAR", "DVZ_ALIS", "DVZ_SATIS"}, false},
            {"CEKSENET", "Çek/Senetler", {"KPB_TUTAR", "DVZ_ALIS", "DVZ_SATIS", "DEVIR_ODENEN"}, false},
            {"DOVIZ", "Döviz Kurları", {"ALIS", "SATIS"}, false},
            {"DOVIZHR", "Günlük Kurlar", {"ALIS", "SATIS"}, false},
            {"KASAHR", "Kasa Hareketleri", {"KPB_TUTAR", "DVZ_ALIS", "DVZ_SATIS"}, false},
            {"SERINO", "Seri Numaraları", {"DONUSUM"}, false},
            {"SERINO_SERVIS", "Servis Seri Numaraları", {"DONUSUM"}, false},
            {"SERVISIS", "Servis İşçilikleri", {"FIYATI"}, true},
            {"STOK", "Stok Fiyatları", {"FIYAT_ALIS", "FIYAT_ALIS2", "FIYAT_ALIS3", "FIYAT_ALIS4", "FIYAT_SATIS1", "FIYAT_SATIS2", "FIYAT_SATIS3", "FIYAT_SATIS4"}, true},
            {"STOKHR", "Stok Hareketleri", {"KPB_FIYAT"}, true},
            {"STOKHR", "Stok Hareketleri", {"KPB_TUTAR", "KPB_GTUT", "KPB_CTUT", "DVZ_ALIS", "DVZ_SATIS"}, false},
            {"STOK_PAKETDT", "Paket Fiyatları", {"FIYATI"}, true},
            {"ARAMALAR", "Santral Aramaları", {"UCRET"}, false},
        };
        if (alanVar(b, QStringLiteral("BANKA"), QStringLiteral("HESAP_TURU")))
            b.execute(QStringLiteral("UPDATE BANKA SET HESAP_TURU = ? WHERE HESAP_TURU = ?"), {EditPRSM->text(), eskiSimge});
        ZTProgress1->show();
        for (const Tablo& t : tablolar) {
            QStringList set;
            // Columns the database lacks are left out of the statement, and a table with none of
            // them is skipped. An amount of 1,250,000 divided by 1000000.0 is 1.25 before the
            // rounding; the same marker names the column on both sides of the assignment.
            for (const char* k : t.Kolonlar)
                if (alanVar(b, QLatin1String(t.Ad), QLatin1String(k)))
                    set << QStringLiteral("%1 = SAYIYUVARLA(%1 / 1000000.0, %2, 0)").arg(QLatin1String(k)).arg(t.Fiyat ? fiyatOnd : tutarOnd);
            if (set.isEmpty()) continue;
            ZTProgress1->SetStatement(U(t.Metin) + U(" YTL Düzenlemesi Yapılıyor..."));
            QApplication::processEvents();
            b.execute(QStringLiteral("UPDATE %1 SET %2").arg(QLatin1String(t.Ad), set.join(QStringLiteral(", "))));
        }
        tutma.Commit();
    }
    ZTProgress1->hide();
    // The settings row was rewritten above, so the open settings and the precisions are read again
    // after the commit.
    if (GirisOrtami.AyarlariAc) GirisOrtami.AyarlariAc();
    if (GirisOrtami.HassasiyetAyarla) GirisOrtami.HassasiyetAyarla();
}

void TK_CalismaYilDvF::IQGrap1Click() {
    Eylem([this] { calistir(); });
}

// The checks run from cheap to costly, and up to etkin(false) nothing on disk has changed, so each
// of them can simply return.
void TK_CalismaYilDvF::calistir() {
    const QString yil = Edit1->text();
    auto bilgi = [](const QString& m) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(m);
    };
    // Without ZtGenel1 no question can be asked, and the answer counts as no: the run does not
    // start unconfirmed.
    auto evet = [](const QString& m, int pos) { return ZtGenel1 && ZtGenel1->MesajYESNO(m, pos) == mrYes; };
    // 1
    if (yil.isEmpty()) {
        bilgi(U("Çalışma yılını giriniz..."));
        Edit1->setFocus();
        return;
    }
    // 2
    const QDate son = DateSON->Date();
    // Asked only with a cut-off date. Rows after that day are carried over as they are, which the
    // user has to accept first.
    if (son.isValid() &&
        !evet(U("Dikkat : Belirtmiş olduğunuz son devir tarihinden sonraki kayıtlar") + QLatin1Char('\n') +
                  U("oluşturulacak olan yeni çalışma yılına olduğu gibi aktarılacaktır.") + QLatin1Char('\n') +
                  U("Devam etmek istiyor musunuz?"),
              0))
        return;
    // 3
    db::DataSet& y = s_.SYil_Ds;
    // With the year list closed var stays false; an existing folder is still caught by the check
    // further down. The loop ends at the first match, and the bookmark brings the user's row back.
    bool var = false;
    if (y.active()) {
        const db::Bookmark b = y.bookmark();
        y.disableControls();
        for (y.first(); !y.eof() && !var; y.next()) var = y.fieldByName(QStringLiteral("CYILI")).asString() == yil;
        if (y.bookmarkValid(b)) y.gotoBookmark(b);
        y.enableControls();
    }
    if (var) {
        SirketMesaj(U("Bu şirkete ait ") + yil + U(" çalışma yılı daha önceden oluşturulmuş."), QStringLiteral("Bilgi"));
        return;
    }
    // 4
    if (!evet(U("Bu işlemi yapmadan önce diğer kullanıcıların bağlı olmadıklarından emin olun!..") + QLatin1Char('\n') +
                  U("Aksi taktirde problemle karşılaşabilirsiniz!...") + QLatin1Char('\n') +
                  U("Devam etmek istiyor musunuz?"),
              256))
        return;
    // 5, 6
    TCalismaYiliDevri devir(s_, yil, Secenekler());
    if (devir.KaynakYil() <= 0) {
        SirketMesaj(U("Verilerin alınacağı çalışma yılı bulunamadı."), QStringLiteral("Bilgi"));
        return;
    }
    // Catches a folder that is on disk without a row in the year list. The final rename could not
    // take that name, and finding out here spares the copying.
    if (QFileInfo::exists(devir.YeniKlasor())) {
        SirketMesaj(yil + U(" Çalışma yılı sistemde mevcut. Lütfen kontrol ediniz.."), QStringLiteral("Bilgi"));
        return;
    }
    // Asked before anything is copied. During the run a missing step is passed over in silence, so
    // this is the one place where it is reported.
    const QString eksik = devir.EksikAdimlar();
    if (!eksik.isEmpty()) {
        SirketMesaj(eksik, QStringLiteral("Dikkat"));
        return;
    }
    // 7 on
    etkin(false);
    ZTProgress1->setGeometry(2, 2, StatusBar1->width() - 4, StatusBar1->height() - 4);
    ZTProgress1->SetMax(0);
    ZTProgress1->SetPosition(0);
    ZTProgress1->show();
    // The bar goes back to 0 before it gets the new maximum, so the old position is not measured
    // against a shorter range. Processing messages lets the window repaint, since the run blocks
    // the event loop.
    devir.Ilerleme = [this](int maks, const QString& metin) {
        ZTProgress1->SetPosition(0);
        ZTProgress1->SetMax(maks);
        ZTProgress1->SetStatement(metin);
        QApplication::processEvents();
    };
    devir.Ilerle = [this] {
        ZTProgress1->SetPosition(ZTProgress1->Position() + 1);
        QApplication::processEvents();
    };
    // Called from within the run, with the year's transaction still open: the copy waits until the
    // user closes the counter window.
    devir.SayacSor = [this](std::vector<TDevirSayaci>& l) { sayacSor(l); };
    try {
        devir.Calistir();
    } catch (const std::exception& e) {
        ZTProgress1->hide();
        etkin(true);
        // Both own exception types hold their message as a QString and are asked for it directly;
        // for others what() is read as UTF-8. The form stays open with its controls enabled again,
        // so the user can correct something and retry.
        const QString neden = dynamic_cast<const TDevirHatasi*>(&e) ? static_cast<const TDevirHatasi&>(e).Mesaj()
                              : dynamic_cast<const db::Error*>(&e) ? static_cast<const db::Error&>(e).message()
                                                                    : QString::fromUtf8(e.what());
        SirketMesaj(U("Çalışma yılı oluşturulamadı; hiçbir değişiklik kalmadı.") + QStringLiteral("\r\n") + U("Adım: ") +
                        devir.Adim + QStringLiteral("\r\n") + neden,
                    QStringLiteral("Dikkat"));
        return;
    }
    // 16
    if (CheckYTL->isChecked() && GirisOrtami.HassasiyetAyarla) GirisOrtami.HassasiyetAyarla();
    // 17
    ZTProgress1->hide();
    etkin(true);
    bilgi(yil + U(" Çalışma yılı oluşturuldu...") + QLatin1Char('\n') +
          U("Veritabanı performansını artırmak için Yetkili -> Veritabanı İşlemleri ->") + QLatin1Char('\n') +
          U("Veritabanı bakım bölümünü kullanınız."));
    bilgi(U("Dikkat : Yeni çalışma yılına bilgi girişi yapmadan önce") + QLatin1Char('\n') +
          U("Tüm bakiyelerin doğruluğunu kontrol ediniz."));
    // Reached only after a successful run, so the caller can tell by the dialog's result that a
    // year was made.
    accept();
}
