/*
 * Binds the company list's datasets to rules that run as event handlers on insert, edit, post,
 * delete and scroll. Scrolling a master reopens its detail: company to working years, member to
 * company rows, company row to rights row. Rows the rules write by statement go on Sirket_Tr, and
 * VeriModuluCommit ends the work unless a TBelgeAktarimi hold stands. A staff save or delete takes
 * such a hold in its before event, carries the server user's data in islem_, and drops the hold in
 * its after event or on failure. Company and year deletes move the year folders before any row
 * goes.
 */
#include "company/D_Sirket.h"

#include "company/BelgeAktarimi.h"
#include "company/GenId.h"
#include "company/KartYardim.h"
#include "company/PersonelYetki.h"
#include "company/SirketForm.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/Statement.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <tuple>

TD_Sirket* D_Sirket = nullptr;
bool SirketKartiAcik = false, PersonelKartiAcik = false, PersonelGenelAcik = false;
// With SilmeOnayiSor off, the year rules skip the question, the folder move and their own commit.
// LocateAktif stops the staff scroll from reloading its details, and YetkiAktariliyor keeps a
// company row's post from calling PerSirketKaydediliyor.
bool SilmeOnayiSor = true, LocateAktif = false, YetkiAktariliyor = false;
// The active company and year, which the delete rules compare against so that neither can be
// deleted while in use.
double SeciliSirketKodu = 0;
int SeciliCalismaYili = 0;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

db::Field& F(db::DataSet& ds, const char* name) { return ds.fieldByName(QLatin1String(name)); }

// Shows the message and aborts the running post or delete.
[[noreturn]] void dur(const QString& text) {
    // Without ZtGenel1 the text is not shown, but the abort still happens, so callers can rely on
    // control not coming back.
    if (ZtGenel1) ZtGenel1->MesajBilgi(ZtGenel1->_(text));
    db::Abort();
}

// A user name for a statement: checked by the login's rule, quoted.
QString kullaniciKimligi(const QString& ad) {
    // A user name stands in the statement text as an identifier and cannot be a bound value, hence
    // the check and the quotes. Quoted identifiers are case-sensitive, so the name is upper-cased
    // first: " ali " becomes "ALI" in quotes.
    const QString u = ad.trimmed().toUpper();
    if (!KullaniciAdiGecerli(u)) throw db::Error(QStringLiteral("Geçersiz kullanıcı adı: %1").arg(ad));
    return db::quoteIdentifier(u);
}

// Only the answer 6 counts as yes. With no ZtGenel1 there is nobody to ask, and the caller goes on
// as if the answer were yes.
bool evet(const QString& text) { return !ZtGenel1 || ZtGenel1->MesajYESNO(ZtGenel1->_(text)) == 6; }


// The rights a new row starts without. DOVIZ_GOR is left out because it starts at "1"; a name
// added here must be a column of the rights dataset.
const char* const kYetkiAlanlari[] = {"CARI_GOR", "KASA_GOR", "STOK_GOR", "FATURA_GOR", "EFATURA_GOR", "IRS_GOR",
                                      "CS_GOR", "TAKSIT_GOR", "TEKLIF_GOR", "SIP_GOR", "BANKA_GOR", "SERVIS_GOR",
                                      "PAZ_GOR", "SERINO_GOR", "YETKILI_GOR", "YETKILI_ONAY"};

} // namespace

// Used both by the afterInsert rule of PerYetki_DS and by yetkiSatirlariEkle, whose local query
// does not have that rule.
void YetkiVarsayilanlari(db::DataSet& PerYetki) {
    for (const char* n : kYetkiAlanlari) F(PerYetki, n).setValue(QStringLiteral("0"));
    F(PerYetki, "DOVIZ_GOR").setValue(QStringLiteral("1"));
}

// NewKoduS_SQL, which the key numbers come through, gets a transaction of its own, apart from
// Sirket_Tr that carries the rows. Nothing is opened here; the SQL and fields are set first and
// the rules attached last.
TD_Sirket::TD_Sirket()
    : Sirket_Tr(Sirket_DB.Transaction()), NewKoduS_Tr(Sirket_DB), Sirket_Ds(Sirket_DB), SYil_Ds(Sirket_DB),
      Personel_Ds(Sirket_DB), PerSirket_Ds(Sirket_DB), PerYetki_DS(Sirket_DB), PerYetAra_Ds(Sirket_DB),
      SirAra_Ds(Sirket_DB), IBSQL1(Sirket_DB), Personel_SQL(Sirket_DB), Sirket_SQL(Sirket_DB),
      NewKoduS_SQL(Sirket_DB, &NewKoduS_Tr) {
    Sirket_DB.SetDriverName(QStringLiteral("IB"));
    Sirket_Ds.name = QStringLiteral("Sirket_Ds");
    // Lists just the companies the member may see: PARAM takes the member's BLPRKODU, and a link
    // row with YETKI_GORME other than 1 hides its company.
    Sirket_Ds.setSql(QStringLiteral("SELECT S.* FROM SIRKET S JOIN PERSONEL_SIRKET PS ON S.BLSIRKETKODU=PS.BLSRKODU "
                                    "WHERE PS.BLPRKODU=:PARAM AND PS.YETKI_GORME=1"));
    SYil_Ds.name = QStringLiteral("SYil_Ds");
    // A starting text that asks for years without a company; the company scroll replaces it with
    // the years of the row it lands on.
    SYil_Ds.setSql(QStringLiteral("SELECT * FROM SIRKET_YIL WHERE BLSRKODU IS NULL"));
    Personel_Ds.name = QStringLiteral("Personel_Ds");
    Personel_Ds.setSql(QStringLiteral("SELECT * FROM PERSONEL"));
    PerSirket_Ds.name = QStringLiteral("PerSirket_Ds");
    PerSirket_Ds.setSql(QStringLiteral("SELECT * FROM PERSONEL_SIRKET WHERE BLPRKODU=:BLPRKODU"));
    PerYetki_DS.name = QStringLiteral("PerYetki_DS");
    PerYetki_DS.setSql(QStringLiteral("SELECT * FROM PERSONEL_YETKI WHERE BLPRKODU=:BLPRKODU"));
    PerYetAra_Ds.name = QStringLiteral("PerYetAra_Ds");
    SirAra_Ds.name = QStringLiteral("SirAra_Ds");
    // the company rows of a member with their two switches as Booleans
    for (auto [ad, tur, boy] : {std::tuple{"BLPSKODU", db::FieldType::Float, 0}, {"BLPRKODU", db::FieldType::Float, 0},
                                {"BLSRKODU", db::FieldType::Float, 0}, {"KISAAD", db::FieldType::String, 30},
                                {"TICARIUNVANI", db::FieldType::String, 50}, {"YETKI", db::FieldType::String, 1},
                                {"YETKI_GORME", db::FieldType::String, 1}})
        PerSirket_Ds.addField(QLatin1String(ad), tur, boy);
    // The switches are stored as text, so these calculated Booleans exist beside them. Only "1"
    // reads as true; "0", an empty text and null read as false.
    PerSirket_Ds.addField(QStringLiteral("YETKI2"), db::FieldType::Boolean, 0, db::FieldKind::Calculated);
    PerSirket_Ds.addField(QStringLiteral("YETKI_GORME2"), db::FieldType::Boolean, 0, db::FieldKind::Calculated);
    PerSirket_Ds.onCalcFields = [](db::DataSet& ds) {
        F(ds, "YETKI2").setValue(F(ds, "YETKI").asString() == QLatin1String("1"));
        F(ds, "YETKI_GORME2").setValue(F(ds, "YETKI_GORME").asString() == QLatin1String("1"));
    };
    sirketKurallari();
    yilKurallari();
    yetkiKurallari();
    personelKurallari();
}

TD_Sirket::~TD_Sirket() {
    BaglantiKes();
    // The global is cleared only when it points at this object, so destroying a second module
    // leaves the one in use reachable.
    if (D_Sirket == this) D_Sirket = nullptr;
}

// Closes the queries before the connection they run on. It can be called again after a disconnect,
// since the connection is tested first.
void TD_Sirket::BaglantiKes() {
    for (db::DataSet* ds : std::initializer_list<db::DataSet*>{&Sirket_Ds, &SYil_Ds, &Personel_Ds, &PerSirket_Ds,
                                                              &PerYetki_DS, &PerYetAra_Ds, &SirAra_Ds, &IBSQL1,
                                                              &Personel_SQL, &Sirket_SQL, &NewKoduS_SQL})
        ds->close();
    if (Sirket_DB.Connected()) Sirket_DB.disconnect();
}

// With VeriDizini "/veri/" and code ABC, year 2024 gives /veri/ABC/2024 and year 0 gives
// /veri/ABC. The company's own VERIYOLU replaces the root only when its switch is "1" and the path
// is filled. It gets a closing slash if it lacks one, while VeriDizini must already end with one.
// The casts are there because reading a field needs a non-const dataset.
QString TD_Sirket::SirketKlasoru(int Yil) const {
    const QString kod = const_cast<TZtAdQuery&>(Sirket_Ds).fieldByName(QStringLiteral("SIRKETKODU")).asString();
    QString kok = VeriDizini;
    auto& ds = const_cast<TZtAdQuery&>(Sirket_Ds);
    if (F(ds, "VERIYOLU_KUL").asString() == QLatin1String("1") && !F(ds, "VERIYOLU").asString().isEmpty()) {
        kok = F(ds, "VERIYOLU").asString();
        if (!kok.endsWith(QLatin1Char('/'))) kok += QLatin1Char('/');
    }
    return Yil ? kok + kod + QLatin1Char('/') + QString::number(Yil) : kok + kod;
}

// Where a deleted year's folder goes: code ABC and year 2024 give Silinenler/ABC/2024 under
// YedekDizin.
QString TD_Sirket::tasimaHedefi(int yil) const {
    QString hedef = YedekDizin;
    if (!hedef.endsWith(QLatin1Char('/'))) hedef += QLatin1Char('/');
    hedef += QStringLiteral("Silinenler/") + const_cast<TZtAdQuery&>(Sirket_Ds).fieldByName(QStringLiteral("SIRKETKODU")).asString() +
             QLatin1Char('/') + QString::number(yil);
    // A year deleted earlier under the same code may already lie there, so the current date and
    // time are added to the name to keep the two apart.
    if (QFileInfo::exists(hedef))
        hedef += QStringLiteral("_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmm"));
    return hedef;
}

// Moves a folder; a missing source counts as moved (nothing to keep).
static bool klasorTasi(const QString& kaynak, const QString& hedef) {
    if (!QFileInfo::exists(kaynak)) return true;
    // A rename does not create missing parents, so the target's parent folder is made first. The
    // target itself is left for the rename to create.
    QDir().mkpath(QFileInfo(hedef).absolutePath());
    return QDir().rename(kaynak, hedef);
}

// Reads one program path per line. Blank lines are skipped, and lines that are not absolute or
// hold a null character go to Goreli when the caller passes it. The rest are resolved to real
// files and listed once, in the order they came.
QStringList BetikProgramlari(const QString& Deger, QStringList* Goreli) {
    QStringList r;
    for (const QString& satir : Deger.split(QLatin1Char('\n'))) {
        const QString yol = satir.trimmed();
        if (yol.isEmpty()) continue;
        if (!QDir::isAbsolutePath(yol) || yol.contains(QChar(0))) {
            if (Goreli) *Goreli << yol;
            continue;
        }
        const QFileInfo f(yol);
        // The canonical path resolves links and dots, so two spellings of one file make one entry.
        // It is empty for a file that does not exist, and such a line is dropped without being
        // reported in Goreli.
        const QString gercek = f.canonicalFilePath();
        if (!gercek.isEmpty() && QFileInfo(gercek).isFile() && !r.contains(gercek)) r << gercek;
    }
    return r;
}

// Any database error, such as a company list without this column, gives an empty list instead of
// an exception, so the caller sees no permitted programs.
QStringList SirketBetikProgramlari(db::Connection& SirketDB, double Kod) {
    try {
        return BetikProgramlari(SirketDB
                                    .scalar(QStringLiteral("SELECT BETIK_PROGRAMLARI FROM %1 WHERE BLSIRKETKODU = ?")
                                                .arg(OkunacakTablo(SirketDB, QStringLiteral("SIRKET"))),
                                            {Kod})
                                    .toString());
    } catch (const db::Error&) {
        return {};
    }
}

// The company rules. A post checks the card, takes the key, writes the staff rows and makes the
// folder in beforePost, then commits in afterPost. A failed or cancelled post rolls the
// transaction back.
void TD_Sirket::sirketKurallari() {
    Sirket_Ds.afterInsert = [](db::DataSet& ds) { F(ds, "VERIYOLU_KUL").setValue(QStringLiteral("0")); };
    Sirket_Ds.beforePost = [this](db::DataSet& ds) {
        const struct { const char* field; const char* text; } zorunlu[] = {
            {"SIRKETKODU", "Şirket kodunu girmelisiniz."}, {"KISAAD", "Şirket kısa adını girmelisiniz."},
            {"TICARIUNVAN", "Şirket ticari ünvanını girmelisiniz."}, {"ILI", "Şirket ilini girmelisiniz."},
            {"ILCESI", "Şirket ilçesini girmelisiniz."}, {"TEL1", "Telefon 1 i girmelisiniz."}};
        // each refusal selects the card's first page and focuses the field
        auto alanda = [this](const char* alan, const QString& text) {
            // The form is optional: without the callback the message still shows and the post
            // still aborts.
            if (SirketAlanaGit) SirketAlanaGit(QLatin1String(alan));
            SirketMesaj(text, QStringLiteral("Dikkat"));
            db::Abort();
        };
        // The first empty field ends the post, because alanda aborts and does not return. The
        // order of the list is thus the order in which the user is asked.
        for (const auto& z : zorunlu)
            if (F(ds, z.field).asString().trimmed().isEmpty()) alanda(z.field, S(z.text));
        const bool yeni = ds.state() == db::DataSetState::Insert;
        const QString kod = F(ds, "SIRKETKODU").asString().trimmed();
        // the code names a folder: letters and digits only, also when pasted
        if (KodMetni(kod) != kod) alanda("SIRKETKODU", S("Eksik/Geçersiz bilgi girişi : Şirket Kodu"));
        const QString klasor = VeriDizini + kod;
        // Only a new company is refused for an existing folder; an edited one is expected to find
        // its own folder there.
        if (yeni && QFileInfo::exists(klasor)) dur(S("Bu kodla daha önce bir şirket kaydı yapılmış"));
        // The address parts an e-invoice needs are asked for only while the company card is open,
        // so a post from elsewhere is not held up by them.
        if (SirketKartiAcik && F(ds, "EFATURA_KULLAN").asInteger() == 1) {
            auto bos = [&](const char* n) { return F(ds, n).asString().trimmed().isEmpty(); };
            const QString on = S("Eksik/Geçersiz bilgi girişi : ");
            // A street or a neighbourhood is enough; the refusal comes only when both are blank.
            if (bos("ADR_CADDE") && bos("ADR_MAHALLE")) alanda("ADR_CADDE", on + S("Cadde/Mahalle"));
            if (bos("ILCESI")) alanda("ILCESI", on + S("İlçesi"));
            if (bos("ILI")) alanda("ILI", on + S("İli"));
            if (bos("POSTA_KODU")) alanda("POSTA_KODU", on + S("Posta Kodu"));
            if (bos("ADR_BINA_NO")) alanda("ADR_BINA_NO", on + S("Dış Kapı No"));
            if (bos("ADR_KAPI_NO")) alanda("ADR_KAPI_NO", on + S("İç Kapı No"));
        }
        // The dataset may lack this column, hence findField with its null test. One relative path
        // is enough to refuse the post, and the message names the first of them.
        if (db::Field* p = ds.findField(QLatin1String("BETIK_PROGRAMLARI")); p && !p->isNull()) {
            QStringList goreli;
            BetikProgramlari(p->asString(), &goreli);
            if (!goreli.isEmpty())
                alanda("BETIK_PROGRAMLARI", S("Betiklerin çalıştırabileceği programlar tam yoluyla yazılmalıdır: ") +
                                                goreli.first());
        }
        // Runs only on the change from off to on of a stored company. An old value of null counts
        // as 0, and a new company has no years whose accounts could be changed.
        if (F(ds, "EARSIV_KULLAN").asInteger() == 1 && F(ds, "EARSIV_KULLAN").oldValue().toInt() == 0 && !yeni)
            earsivGecisi(ds);
        // the key first, so that the staff rows below carry it
        db::Field& key = F(ds, "BLSIRKETKODU");
        GenIdAta(NewKoduS_SQL, key, QStringLiteral("SIRKET_GEN"));
        // The statements below name Sirket_Tr explicitly, so it has to be running before the first
        // of them.
        if (!Sirket_Tr.active()) Sirket_Tr.start();
        const double sirket = key.asFloat();
        TZtAdQuery personel(Sirket_DB);
        personel.setSql(QStringLiteral("SELECT BLPRKODU FROM PERSONEL ORDER BY BLPRKODU"));
        personel.open();
        for (personel.first(); !personel.eof(); personel.next()) {
            const double pr = personel.field(0).asFloat();
            // A new company gets a company row and a rights row for each member: four members make
            // four of both. An edited one only has its names refreshed in the rows that exist.
            if (yeni) {
                yetkiSatirlariEkle(pr, sirket, F(ds, "KISAAD").asString(), F(ds, "TICARIUNVAN").asString());
            } else {
                // PERSONEL_SIRKET keeps its own copy of the two names, so a renamed company would
                // show its old names to the staff without this update. The trade name is cut to
                // the 50 characters the copy holds.
                Sirket_DB.execute(QStringLiteral("UPDATE PERSONEL_SIRKET SET KISAAD = ?, TICARIUNVANI = ? "
                                                 "WHERE BLPRKODU = ? AND BLSRKODU = ?"),
                                  {F(ds, "KISAAD").asString(), F(ds, "TICARIUNVAN").asString().left(50), pr, sirket},
                                  &Sirket_Tr);
            }
        }
        // On an edit the folder is normally there already, and mkpath accepts that.
        QDir().mkpath(klasor);
        F(ds, "VERITABANIYOLU").setValue(klasor);
    };
    // the company and its staff rows are one transaction: a failed write takes both back
    Sirket_Ds.onPostError = [this](db::DataSet&, const db::Error&, db::ErrorAction&) { VeriModuluRollback(Sirket_DB); };
    // The commit comes first, then the scroll rule is called by hand, because the years must be
    // reopened for the posted company's key.
    Sirket_Ds.afterPost = [this](db::DataSet& ds) {
        VeriModuluCommit(Sirket_DB);
        if (ds.afterScroll) ds.afterScroll(ds);
    };
    Sirket_Ds.afterCancel = [this](db::DataSet&) { VeriModuluRollback(Sirket_DB); };
    Sirket_Ds.afterScroll = [this](db::DataSet& ds) {
        SYil_Ds.close();
        // A company being inserted, or an empty list, has no key to filter by. The years dataset
        // is still opened, so the form has its columns to bind to.
        if (ds.state() == db::DataSetState::Insert || ds.isEmpty()) {
            SYil_Ds.setSql(QStringLiteral("SELECT * FROM %1 WHERE BLSRKODU IS NULL").arg(tablo("SIRKET_YIL")));
            SYil_Ds.open();
            if (SirketGosterildi) SirketGosterildi();
            return;
        }
        // The key is a double but goes into the text as a whole number: 12.0 is written 12, and a
        // large key does not turn into exponent form.
        SYil_Ds.setSql(QStringLiteral("SELECT * FROM %1 WHERE BLSRKODU=%2 ORDER BY CYILI")
                           .arg(tablo("SIRKET_YIL"))
                           .arg(qint64(F(ds, "BLSIRKETKODU").asFloat())));
        SYil_Ds.open();
        // The years are sorted upward, so this puts the latest one in front of the user.
        SYil_Ds.last();
        if (SirketGosterildi) SirketGosterildi();
    };
    // Deleting a company: the refusals and the question come first, then the folders, then the
    // dependent rows, all before the dataset deletes the company row itself.
    Sirket_Ds.beforeDelete = [this](db::DataSet& ds) {
        const double sirket = F(ds, "BLSIRKETKODU").asFloat();
        if (sirket == SeciliSirketKodu) dur(S("Aktif olan şirket kaydını silemezsiniz!.."));
        if (!evet(S("Bu Şirketi silmek istiyor musunuz?"))) db::Abort();
        if (!Sirket_Tr.active()) Sirket_Tr.start();
        // the folders move first: when the move fails nothing is deleted
        tasinanlar_.clear();
        // The years are gathered and the query closed before any folder is touched, so the moves
        // do not depend on an open cursor.
        QList<int> yillar;
        TZtAdQuery yil(Sirket_DB);
        yil.setSql(QStringLiteral("SELECT CYILI FROM SIRKET_YIL WHERE BLSRKODU=%1 ORDER BY CYILI").arg(qint64(sirket)));
        yil.open();
        for (yil.first(); !yil.eof(); yil.next()) yillar << yil.field(0).asInteger();
        yil.close();
        QList<std::pair<QString, QString>> tasinan;
        for (int y : yillar) {
            const QString kaynak = SirketKlasoru(y), hedef = tasimaHedefi(y);
            if (!klasorTasi(kaynak, hedef)) {
                // Undoes the moves made so far, last one first. If 2022 and 2023 have moved and
                // 2024 fails, 2023 goes back, then 2022, and the delete aborts with no row
                // removed.
                for (auto it = tasinan.crbegin(); it != tasinan.crend(); ++it) QDir().rename(it->second, it->first);
                dur(S("Çalışma yılı klasörü taşınamadı: ") + kaynak);
            }
            tasinan.append({kaynak, hedef});
        }
        // Kept for afterDelete, which tells the user where the folders went once the rows are
        // gone.
        for (const auto& t : tasinan) tasinanlar_ << t.second;
        // The BLPRKODU of a rights row holds the BLPSKODU of a company row, not the member's key.
        // The rights must therefore go first, while the subquery can still find those company
        // rows.
        Sirket_DB.execute(QStringLiteral("DELETE FROM PERSONEL_YETKI WHERE BLPRKODU IN "
                                         "(SELECT BLPSKODU FROM PERSONEL_SIRKET WHERE BLSRKODU = ?)"),
                          {sirket}, &Sirket_Tr);
        Sirket_DB.execute(QStringLiteral("DELETE FROM PERSONEL_SIRKET WHERE BLSRKODU = ?"), {sirket}, &Sirket_Tr);
        Sirket_DB.execute(QStringLiteral("DELETE FROM SIRKET_YIL WHERE BLSRKODU = ?"), {sirket}, &Sirket_Tr);
        QDir().rmdir(SirketKlasoru());  // only when empty
    };
    Sirket_Ds.onDeleteError = [this](db::DataSet&, const db::Error&, db::ErrorAction&) { VeriModuluRollback(Sirket_DB); };
    Sirket_Ds.afterDelete = [this](db::DataSet&) {
        // The user hears of the moved folders only after the commit, when the deletion is final.
        VeriModuluCommit(Sirket_DB);
        if (!tasinanlar_.isEmpty() && ZtGenel1)
            ZtGenel1->MesajBilgi(S("Silinen şirkete ait çalışma yılları;\r\n") + tasinanlar_.join(QStringLiteral("\r\n")) +
                                 QStringLiteral("\r\n") + S("klasörlerine taşındı."));
        tasinanlar_.clear();
    };
}

// Ticking e-archive use: the current accounts of the latest year that use
// no e-document become e-archive accounts.
void TD_Sirket::earsivGecisi(db::DataSet& ds) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(S("Dikkat : E-Arşiv sistemini kullanmaya başladıktan sonra matbu Fatura kesilemez!"));
    // Without a working year there are no current accounts to change, so the switch is simply
    // saved.
    if (!SYil_Ds.active() || SYil_Ds.isEmpty()) return;
    SYil_Ds.last();
    // Answering no stops the whole company post, not just this change.
    if (!evet(S("Dikkat : Cari E-Fatura Kullan seçeneği \"E-Arşiv\" olarak ayarlanacaktır (E-Fatura kullanıcıları hariç)!\r\n") +
              S("Devam etmek istiyor musunuz?")))
        db::Abort();
    // For code ABC and latest year 2024 this gives ABC/2024/LUMORA.FDB under the data root or
    // under the company's own VERIYOLU.
    const QString yol = VeritabaniYoluAl(QStringLiteral("%sLUMORA.FDB"), QStringLiteral("S"), &ds, &SYil_Ds, VeriDizini);
    // GConnection is shared, so whatever it had open is closed here, and it is left disconnected
    // at the end. It takes the company list's login parameters, with only the database replaced.
    if (GConnection.Connected()) GConnection.disconnect();
    GConnection.setParams(Sirket_DB.params());
    GConnection.setParam(QStringLiteral("Database"), yol);
    GConnection.connect();
    // The accounts live in the year's own database, so this change has its own transaction and is
    // committed apart from the company row.
    db::Transaction tr(GConnection);
    tr.start();
    // Null counts as 0, so accounts with no choice made are changed as well; those with another
    // value, such as e-invoice users, stay as they are.
    GConnection.execute(QStringLiteral("UPDATE CARI SET EFATURA_KULLAN=2, EFATURA_SENARYO=1, EFATURA_GONDTIPI=1 "
                                       "WHERE COALESCE(EFATURA_KULLAN, 0) = 0"),
                        {}, &tr);
    tr.commit();
    GConnection.disconnect();
}

// Builds a database path by putting a folder in place of %s. Kind "S" means the company's year
// folder, such as ABC/2024/; another Kind is inserted as it stands. Missing datasets and an empty
// VeriDizini are taken from D_Sirket when it exists.
QString VeritabaniYoluAl(const QString& Pattern, const QString& Kind, db::DataSet* Sirket, db::DataSet* Yil,
                         const QString& VeriDizini) {
    if (!Sirket && D_Sirket) Sirket = &D_Sirket->Sirket_Ds;
    if (!Yil && D_Sirket) Yil = &D_Sirket->SYil_Ds;
    QString kok = VeriDizini.isEmpty() && D_Sirket ? D_Sirket->VeriDizini : VeriDizini;
    QString klasor = Kind;
    const bool s = Kind == QLatin1String("S");
    if (s && Sirket && Yil)
        klasor = F(*Sirket, "SIRKETKODU").asString() + QLatin1Char('/') + QString::number(F(*Yil, "CYILI").asInteger()) +
                 QLatin1Char('/');
    // Only the "S" kind follows the company's own data root; other kinds stay under VeriDizini.
    if (s && Sirket && F(*Sirket, "VERIYOLU_KUL").asInteger() != 0) {
        kok = F(*Sirket, "VERIYOLU").asString();
        if (!kok.endsWith(QLatin1Char('/'))) kok += QLatin1Char('/');
    }
    // The replace works in place, so it runs on a copy and the caller's pattern is unchanged.
    return kok + QString(Pattern).replace(QStringLiteral("%s"), klasor);
}

// The rules of the working years. While SilmeOnayiSor is off, posts and deletes neither ask nor
// move folders nor commit, and the rows wait for a commit made elsewhere.
void TD_Sirket::yilKurallari() {
    SYil_Ds.beforePost = [this](db::DataSet& ds) {
        db::Field& key = F(ds, "BLSYKODU");
        GenIdAta(NewKoduS_SQL, key, QStringLiteral("SIRKET_YIL_GEN"));
        // Values the caller has set are kept; only nulls are filled, from the company the card
        // stands on. For code ABC and year 2024, YOL becomes VeriDizini followed by ABC/2024.
        if (F(ds, "BLSRKODU").isNull()) F(ds, "BLSRKODU").setValue(F(Sirket_Ds, "BLSIRKETKODU").value());
        if (F(ds, "YOL").isNull())
            F(ds, "YOL").setValue(VeriDizini + F(Sirket_Ds, "SIRKETKODU").asString() + QLatin1Char('/') +
                                  QString::number(F(ds, "CYILI").asInteger()));
    };
    SYil_Ds.afterPost = [this](db::DataSet&) {
        if (SilmeOnayiSor) VeriModuluCommit(Sirket_DB);
    };
    SYil_Ds.beforeDelete = [this](db::DataSet& ds) {
        const int y = F(ds, "CYILI").asInteger();
        // Company and year must both match, so other years of the active company can go. The test
        // stands before the SilmeOnayiSor check and therefore holds for silent deletes too.
        if (F(Sirket_Ds, "BLSIRKETKODU").asFloat() == SeciliSirketKodu && y == SeciliCalismaYili)
            dur(S("Aktif olan çalışma yılı silinemez..."));
        if (!SilmeOnayiSor) return;
        if (ZtGenel1 && ZtGenel1->MesajGosterONAY(mtKayitSil) != 6) db::Abort();
        const QString hedef = tasimaHedefi(y);
        // The folder moves before the row is deleted: when the move fails the delete aborts, and
        // the year stays listed with its folder in place.
        if (!klasorTasi(SirketKlasoru(y), hedef)) dur(S("Çalışma yılı klasörü taşınamadı: ") + SirketKlasoru(y));
        tasinanlar_ = {hedef};
    };
    SYil_Ds.afterDelete = [this](db::DataSet&) {
        // A silent delete moved no folder, so there is nothing to report here, and its commit is
        // left to others.
        if (!SilmeOnayiSor) return;
        VeriModuluCommit(Sirket_DB);
        if (!tasinanlar_.isEmpty() && ZtGenel1)
            ZtGenel1->MesajBilgi(S("Silinen çalışma yılı\r\n") + tasinanlar_.first() + QStringLiteral("\r\n") +
                                 S("klasörüne taşındı."));
        tasinanlar_.clear();
    };
    SYil_Ds.afterCancel = [this](db::DataSet&) { VeriModuluRollback(Sirket_DB); };
}

// The rules of the rights chain: a member has one company row per company, and each of those has a
// rights row. The link between the last two is PERSONEL_YETKI.BLPRKODU, which carries the company
// row's BLPSKODU.
void TD_Sirket::yetkiKurallari() {
    Personel_Ds.afterScroll = [this](db::DataSet& ds) {
        // While a locate runs through the staff, reopening the details at each row would be wasted
        // work.
        if (LocateAktif) return;
        PerSirket_Ds.close();
        // A member being inserted has no company rows yet, so they stay closed, but the form is
        // still told to redraw.
        if (ds.state() == db::DataSetState::Insert || ds.isEmpty()) {
            if (PersonelGosterildi) PersonelGosterildi();
            return;
        }
        // The SQL is set anew with the table name tablo gives, so the parameter has to be bound
        // after it and before the open.
        PerSirket_Ds.setSql(QStringLiteral("SELECT * FROM %1 WHERE BLPRKODU=:BLPRKODU").arg(tablo("PERSONEL_SIRKET")));
        PerSirket_Ds.paramByName(QStringLiteral("BLPRKODU")).setValue(F(ds, "BLPRKODU").value());
        PerSirket_Ds.open();
        if (PersonelGosterildi) PersonelGosterildi();
    };
    // Editing a company or rights row also puts the member in edit, so the change is saved through
    // the staff rules. The guards leave a closed, empty or already edited staff list alone.
    auto personelDuzenle = [this](db::DataSet&) {
        if (Personel_Ds.active() && !Personel_Ds.editing() && !Personel_Ds.isEmpty()) Personel_Ds.edit();
    };
    PerSirket_Ds.beforeEdit = personelDuzenle;
    PerYetki_DS.beforeEdit = personelDuzenle;
    PerSirket_Ds.afterScroll = [this](db::DataSet& ds) {
        PerYetki_DS.close();
        if (ds.state() == db::DataSetState::Insert || ds.isEmpty()) return;
        PerYetki_DS.setSql(QStringLiteral("SELECT * FROM %1 WHERE BLPRKODU=:BLPRKODU").arg(tablo("PERSONEL_YETKI")));
        // The company row's BLPSKODU is bound here, although the parameter is called BLPRKODU.
        PerYetki_DS.paramByName(QStringLiteral("BLPRKODU")).setValue(F(ds, "BLPSKODU").value());
        PerYetki_DS.open();
    };
    PerSirket_Ds.beforePost = [this](db::DataSet& ds) {
        GenIdAta(NewKoduS_SQL, F(ds, "BLPSKODU"), QStringLiteral("PERSONEL_SIRKET_GEN"));
        if (F(ds, "BLPRKODU").isNull()) F(ds, "BLPRKODU").setValue(F(Personel_Ds, "BLPRKODU").value());
        if (F(ds, "BLSRKODU").isNull()) F(ds, "BLSRKODU").setValue(F(Sirket_Ds, "BLSIRKETKODU").value());
        // The rights row is posted from inside the company row's post. It comes after the key is
        // set above, because its own beforePost copies BLPSKODU from this row.
        if (PerYetki_DS.editing()) PerYetki_DS.post();
        if (PersonelKartiAcik && Personel_Ds.editing() && !YetkiAktariliyor && PerSirketKaydediliyor)
            PerSirketKaydediliyor();
    };
    PerSirket_Ds.afterPost = [this](db::DataSet& ds) {
        // Commits at once for a company row saved on its own; during a staff save the hold keeps
        // this from happening until the server user is in place.
        VeriModuluCommit(Sirket_DB);
        if (ds.afterScroll) ds.afterScroll(ds);
    };
    PerSirket_Ds.afterDelete = [this](db::DataSet&) { VeriModuluCommit(Sirket_DB); };
    PerSirket_Ds.afterCancel = [this](db::DataSet&) { VeriModuluRollback(Sirket_DB); };
    PerSirket_Ds.beforeDelete = [this](db::DataSet& ds) {
        if (!Sirket_Tr.active()) Sirket_Tr.start();
        // Removes the rights row with the company row it hangs on; otherwise it would keep a
        // BLPSKODU that no row has.
        Sirket_DB.execute(QStringLiteral("DELETE FROM PERSONEL_YETKI WHERE BLPRKODU = ?"), {F(ds, "BLPSKODU").value()},
                          &Sirket_Tr);
    };
    PerYetki_DS.afterInsert = [](db::DataSet& ds) { YetkiVarsayilanlari(ds); };
    // Any edit of a rights row sets DOVIZ_GOR back to "1", so a different stored value does not
    // survive the next edit.
    PerYetki_DS.afterEdit = [](db::DataSet& ds) { F(ds, "DOVIZ_GOR").setValue(QStringLiteral("1")); };
    PerYetki_DS.beforePost = [this](db::DataSet& ds) {
        // The right to approve implies the right to see, so ticking the first switches on the
        // second.
        if (F(ds, "YETKILI_ONAY").asString() == QLatin1String("1")) F(ds, "YETKILI_GOR").setValue(QStringLiteral("1"));
        db::Field& key = F(ds, "BLPYKODU");
        GenIdAta(NewKoduS_SQL, key, QStringLiteral("PERSONEL_YETKI_GEN"));
        if (F(ds, "BLPRKODU").isNull()) F(ds, "BLPRKODU").setValue(F(PerSirket_Ds, "BLPSKODU").value());
    };
    PerYetki_DS.afterPost = [this](db::DataSet&) { VeriModuluCommit(Sirket_DB); };
    PerYetki_DS.afterDelete = [this](db::DataSet&) { VeriModuluCommit(Sirket_DB); };
}

// Adds one member's link to one company together with its default rights row. A new company calls
// it for each member, a new member for each company. It does not commit; the caller's save does.
void TD_Sirket::yetkiSatirlariEkle(double Personel, double Sirket, const QString& KisaAd, const QString& Unvan) {
    if (!Sirket_Tr.active()) Sirket_Tr.start();
    // Drawn before either insert, since the company row is stored under this number and the rights
    // row points to it.
    const double ps = double(GenIdAl(NewKoduS_SQL, QStringLiteral("PERSONEL_SIRKET_GEN"), 1));
    Sirket_DB.execute(QStringLiteral("INSERT INTO PERSONEL_SIRKET (BLPSKODU, BLPRKODU, BLSRKODU, KISAAD, "
                                     "TICARIUNVANI, YETKI) VALUES (?, ?, ?, ?, ?, '0')"),
                      {ps, Personel, Sirket, KisaAd.left(30), Unvan.left(50)}, &Sirket_Tr);
    TZtAdQuery yetki(Sirket_DB);
    // The key is not null in stored rows, so this opens with the columns and no rows, ready for
    // the append.
    yetki.setSql(QStringLiteral("SELECT * FROM PERSONEL_YETKI WHERE BLPYKODU IS NULL"));
    yetki.open();
    yetki.append();
    YetkiVarsayilanlari(yetki);
    F(yetki, "BLPYKODU").setValue(double(GenIdAl(NewKoduS_SQL, QStringLiteral("PERSONEL_YETKI_GEN"), 1)));
    F(yetki, "BLPRKODU").setValue(ps);
    yetki.post();
}

// The comparison is exact, so the name has to come in the upper-case form in which personelDenetle
// stores it.
bool TD_Sirket::Personel_Ara(const QString& UserName) {
    return Sirket_DB.scalar(QStringLiteral("SELECT COUNT(USERNAME) FROM PERSONEL WHERE USERNAME=?"), {UserName}).toInt() > 0;
}

// Runs the statements built for this user on Sirket_Tr and does not commit, so the caller ends the
// transaction. SirketProcYetkiKaldir is the counterpart, differing only in the last argument.
void TD_Sirket::SirketProcYetkiVer(const QString& UserName) {
    for (const QString& k : CagriHakkiKomutlari(Sirket_DB, Sirket_Tr, kullaniciKimligi(UserName), true))
        Sirket_DB.execute(k, {}, &Sirket_Tr);
}

void TD_Sirket::SirketProcYetkiKaldir(const QString& UserName) {
    for (const QString& k : CagriHakkiKomutlari(Sirket_DB, Sirket_Tr, kullaniciKimligi(UserName), false))
        Sirket_DB.execute(k, {}, &Sirket_Tr);
}

// The leading :: is needed because the member hides the free function of the same name.
void TD_Sirket::SirketYetkilendir(const QString& UserName) { ::SirketYetkilendir(Sirket_DB, UserName); }

QString TD_Sirket::tablo(const char* Tablo) const { return OkunacakTablo(Sirket_DB, QLatin1String(Tablo)); }

// Fills the list with a blank entry, "Yetkili" and then the user names, so the first user has
// index 2. With the staff list closed, just the two fixed entries remain.
void ComboKullaniciAktar(QComboBox* Combo) {
    Combo->clear();
    Combo->addItem(QStringLiteral(" "));
    Combo->addItem(QStringLiteral("Yetkili"));
    if (!D_Sirket || !D_Sirket->Personel_Ds.active()) return;
    db::DataSet& p = D_Sirket->Personel_Ds;
    const db::Bookmark b = p.bookmark();
    // The loop moves the shared staff dataset, so its controls are switched off meanwhile and the
    // row the user was on is restored before they come back.
    p.disableControls();
    for (p.first(); !p.eof(); p.next()) Combo->addItem(F(p, "USERNAME").asString());
    if (p.bookmarkValid(b)) p.gotoBookmark(b);
    p.enableControls();
}

// The staff rules. A save is one unit: the rows (member, company rows and
// rights rows) wait under a hold from the before-post, the server user is
// added or changed in the after-post, then the company-list grants go on a
// transaction of their own, and only then the rows commit. Any failure takes
// the rows back, removes a server user the save added and sets a changed
// user's password back to the stored one.
void TD_Sirket::personelKurallari() {
    Personel_Ds.afterInsert = [this](db::DataSet&) {
        if (PersonelEklendi) PersonelEklendi();
    };
    Personel_Ds.beforePost = [this](db::DataSet& ds) { personelDenetle(ds); };
    // Reached when the row's own write fails after personelDenetle took the hold. If the checks
    // refused earlier no hold exists, hence the test.
    Personel_Ds.onPostError = [this](db::DataSet&, const db::Error&, db::ErrorAction&) {
        if (personelTutma_) personelTutma_->Rollback();
        personelTutma_.reset();
    };
    Personel_Ds.afterPost = [this](db::DataSet& ds) {
        personelKaydet(ds);
        if (ds.afterScroll) ds.afterScroll(ds);
    };
    Personel_Ds.afterCancel = [this](db::DataSet& ds) {
        VeriModuluRollback(Sirket_DB);
        // The company rows on screen may hold cancelled changes, so they are read again.
        if (ds.afterScroll) ds.afterScroll(ds);
    };
    Personel_Ds.beforeDelete = [this](db::DataSet& ds) { personelSilinecek(ds); };
    Personel_Ds.onDeleteError = [this](db::DataSet&, const db::Error&, db::ErrorAction&) {
        if (personelTutma_) personelTutma_->Rollback();
        personelTutma_.reset();
    };
    Personel_Ds.afterDelete = [this](db::DataSet& ds) {
        try {
            // Removing a server user cannot be rolled back, so it waits until the rows are deleted
            // and comes right before their commit.
            sunucuKullanicilari()
                .Sil(islem_.Ad);
        } catch (const db::Error& e) {
            // Destroying the hold without a commit rolls it back, so the member's rows return when
            // the server refuses to remove the user.
            personelTutma_.reset();
            SirketMesaj(SunucuServisiHatasi(e.message()), QStringLiteral("Dikkat"));
            db::Abort();
        }
        if (personelTutma_) personelTutma_->Commit();
        personelTutma_.reset();
        if (ds.afterScroll) ds.afterScroll(ds);
    };
}

// The server's users as the session's administrator, in the server's own
// security database. A database name given to the user service names the
// security database to manage: the company list, which holds none, would be
// refused with "Install incomplete" by the server's Srp user manager.
TSunucuKullanicilari TD_Sirket::sunucuKullanicilari() const {
    return TSunucuKullanicilari(ZtGenel1 ? ZtGenel1->LoginUserPass : QString(), QString());
}

namespace {

// Shown for a reserved name, for one another staff row has and for one only the server knows.
const char* const kPersonelAyni = "Bu kullanıcı adı daha önce kaydedilmiş. Lütfen değiştiriniz.";

} // namespace

// Checks a staff row before its post and prepares the save. The checks write nothing, so a refusal
// has nothing to undo. Then islem_ is filled for personelKaydet, the hold is taken and the
// dependent rows are written.
void TD_Sirket::personelDenetle(db::DataSet& ds) {
    auto alanda = [this](const char* alan, const QString& text) {
        if (PersonelAlanaGit) PersonelAlanaGit(QLatin1String(alan));
        SirketMesaj(text, QStringLiteral("Dikkat"));
        db::Abort();
    };
    const struct { const char* field; const char* text; } zorunlu[] = {
        {"ADI", "Personel adını girmelisiniz."}, {"SOYADI", "Personel soyadını girmelisiniz."},
        {"USERNAME", "Personel kullanıcı adını girmelisiniz."}, {"USERPWD", "Personel kullanıcı şifresini girmelisiniz."}};
    for (const auto& z : zorunlu)
        if (F(ds, z.field).asString().trimmed().isEmpty()) alanda(z.field, S(z.text));
    const bool yeni = ds.state() == db::DataSetState::Insert;
    const QString ad = F(ds, "USERNAME").asString().trimmed().toUpper();
    if (!KullaniciAdiGecerli(ad))
        alanda("USERNAME", S("Personel kullanıcı adı yalnızca A-Z harfleri, rakamlar ve \"_\" içerebilir (en çok %1 "
                             "karakter).")
                               .arg(KullaniciAdiUzunlugu));
    if (KullaniciAdiAyrilmis(ad)) alanda("USERNAME", S(kPersonelAyni));
    // Both sides are trimmed and upper-cased, so a difference in case alone is not a rename. A
    // real one is refused because the server user and its grants go by the stored name.
    if (!yeni && ad != F(ds, "USERNAME").oldValue().toString().trimmed().toUpper())
        alanda("USERNAME", S("Kayıtlı personelin kullanıcı adı değiştirilemez."));
    if (yeni && Personel_Ara(ad)) alanda("USERNAME", S(kPersonelAyni));
    F(ds, "USERNAME").setValue(ad);

    // the password: a clear one was typed, else the stored one stays
    const QString anahtar = PersonelAnahtarDosyasi(Sirket_DB.param(QStringLiteral("Database")));
    // Built locally and copied to islem_ only after the checks have passed, so a refused save
    // leaves the previous value alone.
    PersonelIslemi p;
    p.Ad = ad;
    p.Yeni = yeni;
    const QString deger = F(ds, "USERPWD").asString();
    const QString eski = yeni ? QString() : F(ds, "USERPWD").oldValue().toString();
    try {
        // The old password is opened so that personelKaydet can put it back on the server if the
        // save fails after changing it.
        if (!eski.isEmpty() && SifreSaklanmis(eski)) p.EskiSifre = SifreAc(eski, anahtar);
        if (SifreSaklanmis(deger)) {
            // An untouched field still holds the stored text and reuses the password opened above.
            // Text that is not in stored form counts as newly typed and marks the password as
            // changed.
            p.Sifre = deger == eski ? p.EskiSifre : SifreAc(deger, anahtar);
        } else {
            p.Sifre = deger;
            p.SifreDegisti = true;
        }
    } catch (const std::runtime_error&) {
        alanda("USERPWD", S("Personelin kayıtlı şifresi bu kurulumun anahtarıyla (%1) açılamadı. Şifreyi yeniden "
                            "giriniz.")
                              .arg(anahtar));
    }
    // the server: a name it knows that no staff row names is someone else's
    try {
        TSunucuKullanicilari k = sunucuKullanicilari();
        p.SunucudaVar = k.Var(ad);
    } catch (const db::Error& e) {
        SirketMesaj(SunucuServisiHatasi(e.message()), QStringLiteral("Dikkat"));
        db::Abort();
    }
    // Only a new member is refused. A stored one the server does not know passes, and
    // personelKaydet then creates the server user for it.
    if (yeni && p.SunucudaVar) alanda("USERNAME", S(kPersonelAyni));
    // The typed password is replaced by its stored form only now, so the refusals above leave the
    // field as the user typed it.
    if (p.SifreDegisti) F(ds, "USERPWD").setValue(SifreSakla(p.Sifre, anahtar));
    islem_ = p;

    // From here on, the commits in the company and rights rows' afterPost do nothing, so those
    // rows wait for personelKaydet.
    personelTutma_ = std::make_unique<TBelgeAktarimi>(Sirket_DB);
    try {
        if (!Sirket_Tr.active()) Sirket_Tr.start();
        GenIdAta(NewKoduS_SQL, F(ds, "BLPRKODU"), QStringLiteral("PERSONEL_GEN"));
        if (yeni) {
            const double pr = F(ds, "BLPRKODU").asFloat();
            TZtAdQuery sirketler(Sirket_DB);
            sirketler.setSql(QStringLiteral("SELECT BLSIRKETKODU, KISAAD, TICARIUNVAN FROM SIRKET ORDER BY BLSIRKETKODU"));
            sirketler.open();
            for (sirketler.first(); !sirketler.eof(); sirketler.next())
                yetkiSatirlariEkle(pr, sirketler.field(0).asFloat(), sirketler.field(1).asString(),
                                   sirketler.field(2).asString());
        }
        // A company row still being edited joins this save; its own beforePost in turn posts an
        // open rights row.
        if (PerSirket_Ds.active() && PerSirket_Ds.editing()) PerSirket_Ds.post();
    } catch (...) {
        // The member's own row has not been written yet, so the rollback takes back only the
        // dependent rows before the failure goes on to the caller.
        personelTutma_->Rollback();
        personelTutma_.reset();
        throw;
    }
}

// Finishes the save in the order server user, grants, commit. The server user is outside the
// transaction, so the flags record what was done to it and the catch block can reverse exactly
// that.
void TD_Sirket::personelKaydet(db::DataSet&) {
    if (!personelTutma_) return;
    TSunucuKullanicilari k = sunucuKullanicilari();
    const PersonelIslemi p = islem_;
    bool eklendi = false, degisti = false, sunucuda = true;
    try {
        if (!p.SunucudaVar) {
            k.Ekle(p.Ad, p.Sifre);
            eklendi = true;
        } else if (p.SifreDegisti) {
            k.Degistir(p.Ad, p.Sifre);
            degisti = true;
        }
        // Past this point a failure comes from the grants or the commit. It is passed on as it is,
        // not shown as a user service error.
        sunucuda = false;
        ::SirketYetkilendir(Sirket_DB, p.Ad);
        personelTutma_->Commit();
        personelTutma_.reset();
    } catch (const std::exception& e) {
        personelTutma_->Rollback();
        personelTutma_.reset();
        // An added user is removed, and a changed password is set back if the old one is known. An
        // error in this undoing is swallowed.
        try {
            if (eklendi) k.Sil(p.Ad);
            else if (degisti && !p.EskiSifre.isEmpty()) k.Degistir(p.Ad, p.EskiSifre);
        } catch (const db::Error&) {
            // the first failure is the one to report
        }
        if (!sunucuda) throw;
        SirketMesaj(SunucuServisiHatasi(QString::fromUtf8(e.what())), QStringLiteral("Dikkat"));
        db::Abort();
    }
}

// A deleted member leaves nothing behind: the grants in every database go
// first (all of them open, or nothing is deleted), then the rows, and the
// server user with the commit.
void TD_Sirket::personelSilinecek(db::DataSet& ds) {
    if (ZtGenel1 && ZtGenel1->MesajGosterONAY(mtKayitSil) != 6) db::Abort();
    islem_ = {};
    islem_.Ad = F(ds, "USERNAME").asString().trimmed().toUpper();
    try {
        // The answer is not used. The call finds out whether the user service can be reached
        // before any grant or row is removed.
        sunucuKullanicilari()
            .Var(islem_.Ad);
    } catch (const db::Error& e) {
        SirketMesaj(SunucuServisiHatasi(e.message()), QStringLiteral("Dikkat"));
        db::Abort();
    }
    // Only a valid name can go into the statements that remove grants; for another name this step
    // is skipped and the rows can still be deleted.
    if (KullaniciAdiGecerli(islem_.Ad)) {
        try {
            PersonelYetkileriniSil(Sirket_DB, VeriDizini, islem_.Ad);
        } catch (const db::Error& e) {
            SirketMesaj(e.message(), QStringLiteral("Dikkat"));
            db::Abort();
        }
    }
    // The hold outlives this method: afterDelete commits it once the server user is gone, and
    // onDeleteError rolls it back.
    personelTutma_ = std::make_unique<TBelgeAktarimi>(Sirket_DB);
    try {
        if (!Sirket_Tr.active()) Sirket_Tr.start();
        const QVariant pr = F(ds, "BLPRKODU").value();
        // Rights rows hang on the company rows' BLPSKODU, so they are deleted while those rows can
        // still be looked up.
        Sirket_DB.execute(QStringLiteral("DELETE FROM PERSONEL_YETKI WHERE BLPRKODU IN "
                                         "(SELECT BLPSKODU FROM PERSONEL_SIRKET WHERE BLPRKODU = ?)"),
                          {pr}, &Sirket_Tr);
        Sirket_DB.execute(QStringLiteral("DELETE FROM PERSONEL_SIRKET WHERE BLPRKODU = ?"), {pr}, &Sirket_Tr);
    } catch (...) {
        personelTutma_->Rollback();
        personelTutma_.reset();
        throw;
    }
}
