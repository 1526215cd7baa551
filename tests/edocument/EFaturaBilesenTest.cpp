// The program's e-document component on a year database with saved
// invoices: the adapter and credentials it picks from the settings, the
// write-back of a send through a stand-in adapter (state, renumbering,
// failures logged and told), its registrations with the main window, the
// invoice module and the taxpayer-list worker.
#include "company/D_Sirket.h"
#include "company/PersonelYetki.h"
#include "edocument/ZtEFatura_LumoraU.h"
#include "edocument/integrators/dtp/ZtEFatura_DTPU.h"
#include "edocument/integrators/edm/ZtEFatura_EDMU.h"
#include "edocument/integrators/izibiz/ZtEFatura_IZIBIZ.h"
#include "platform/db/Statement.h"
#include "shell/mainwindow/GibGuncelleme.h"
#include "tests/documents/invoice/FaturaFixture.h"
#include "tests/edocument/EntegratorStandIn.h"
#include "tests/support/TestDb.h"

using namespace faturafx;
using namespace ebelgetest;

namespace {

// Upper-case GUID of 36 characters that gonder puts on its sends. The tests look for it again in
// EFATURA_GUID, in YazmaHatalari, in the message to the user and in the log row, so all of them
// must keep using this one constant.
const char* const kGUID = "5B1E0C9A-7D2F-4E3B-9A1C-0F2E3D4C5B6A";

// Drives the component from a saved invoice to its written-back result. kayitli saves an invoice
// and returns its key, bilesen builds a component on that key, gonder sends through its adapter,
// and kolon, numaralar and loglar read back what the send left. The settings row is written by
// ayarlar, which has to run before the component is built, because the integrator is picked from
// it.
class EFaturaBileseni : public FaturaTest {
protected:
    void SetUp() override {
        FaturaTest::SetUp();
        sirket = std::make_unique<TD_Sirket>();
        D_Sirket = sirket.get();
        // The company database is a second one beside the year database. Its path has to be set
        // before ayarlar runs, since anahtar derives the key file from this very parameter.
        sirket->Sirket_DB.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
        sirket->Sirket_DB.connect();
        c = hesap(QStringLiteral("C1"), U("Alıcı Gıda"));
        s = stokKarti(QStringLiteral("S1"), QStringLiteral("Defter"));
    }
    void TearDown() override {
        // Both factories are globals that outlive the fixture. Clearing them keeps a registration
        // made by one test from being found by the next.
        efatura::BilesenYap = nullptr;
        gib::MukellefKaynagi = nullptr;
        // The global pointer owns nothing, so it is cleared straight after its object is destroyed
        // and the base teardown no longer finds a dangling address in it.
        sirket.reset();
        D_Sirket = nullptr;
        FaturaTest::TearDown();
    }
    // Sealing in ayarlar and opening in the component must name the same key file; with a
    // different one the password reads as empty.
    QString anahtar() const { return PersonelAnahtarDosyasi(sirket->Sirket_DB.param(QStringLiteral("Database"))); }
    // Replaces the settings row instead of adding one, because BLKODU is fixed at 1 and a test may
    // call this several times. The password goes in sealed, and a null integer as entegrator
    // stores NULL, which is a different case from having no row.
    void ayarlar(const QVariant& entegrator, int numaraGuncelle = 1, const QString& sifre = QStringLiteral("gizli-1")) {
        calistir(QStringLiteral("DELETE FROM EFATURA_AYAR"));
        calistir(QStringLiteral("INSERT INTO EFATURA_AYAR (BLKODU, ENTEGRATOR, FIRMA_KODU, WS_USER, WS_PWD, "
                                "FATURA_NO_GUNCELLE) VALUES (1, ?, 'KURUM1', 'kullanici', ?, ?)"),
                 {entegrator, SifreSakla(sifre, anahtar()), numaraGuncelle});
    }
    // A sale of two lines to the account, saved with its postings, and a
    // cash, a bank and a serial-number row on the same invoice.
    double kayitli(const QString& no) {
        yeni(0, c);
        f(h(), "FATURA_NO").setValue(no);
        satir(s, 3, 10, 20);
        satir(s, 1, 5, 20);
        EXPECT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
        // The key is read after the save and is what the other helpers and the later SQL use to
        // find this invoice.
        const double kod = f(h(), "BLFTKODU").asFloat();
        // This link value ties the cash and bank rows below to the invoice; numaralar follows the
        // same value to find them again.
        const QVariant ch = sql(QStringLiteral("SELECT BLCHKODU1 FROM FATURA WHERE BLFTKODU=?"), {kod});
        // The cash, bank and serial-number rows are put in directly with the invoice's own number,
        // so that a renumbering has something to change in those tables as well.
        calistir(QStringLiteral("INSERT INTO KASAHR (BLKHKODU, EVRAK_NO, KASA_ADI, BLCHKODU) VALUES (GEN_ID(KASAHR_GEN, 1), ?, 'K', ?)"),
                 {no, ch});
        calistir(QStringLiteral("INSERT INTO BANKAHR (BLBHKODU, BLBKKODU, EVRAK_NO, BLCHKODU) VALUES (GEN_ID(BANKAHR_GEN, 1), 1, ?, ?)"),
                 {no, ch});
        calistir(QStringLiteral("INSERT INTO SERINO (BLSRKODU, SERINO, BLFTKODU, FATURA_NO) VALUES (GEN_ID(SERINO_GEN, 1), 'SN1', ?, ?)"),
                 {kod, no});
        return kod;
    }
    // The numbers the invoice and its postings carry.
    QStringList numaralar(double kod) {
        // Gives six entries in a fixed order: invoice, account, cash, bank, stock and serial
        // number. LIST(DISTINCT) folds equal numbers into one, so six plain copies of a number
        // mean that all rows agree. Had one of two stock rows been renumbered, that entry would
        // hold both numbers joined by a comma and the comparison would fail.
        const QVariant ch = kaliciDeger(QStringLiteral("SELECT BLCHKODU1 FROM FATURA WHERE BLFTKODU=%1").arg(kod));
        const QString k = ch.toString();
        return {kaliciDeger(QStringLiteral("SELECT FATURA_NO FROM FATURA WHERE BLFTKODU=%1").arg(kod)).toString(),
                kaliciDeger(QStringLiteral("SELECT LIST(DISTINCT EVRAKNO) FROM CARIHR WHERE BLCHKODU=%1").arg(k)).toString(),
                kaliciDeger(QStringLiteral("SELECT LIST(DISTINCT EVRAK_NO) FROM KASAHR WHERE BLCHKODU=%1").arg(k)).toString(),
                kaliciDeger(QStringLiteral("SELECT LIST(DISTINCT EVRAK_NO) FROM BANKAHR WHERE BLCHKODU=%1").arg(k)).toString(),
                kaliciDeger(QStringLiteral("SELECT LIST(DISTINCT EVRAK_NO) FROM STOKHR WHERE BLSHKODU IN "
                                           "(SELECT BLSHKODU FROM FATURAHR WHERE BLFTKODU=%1)")
                                .arg(kod))
                    .toString(),
                kaliciDeger(QStringLiteral("SELECT LIST(DISTINCT FATURA_NO) FROM SERINO WHERE BLFTKODU=%1").arg(kod)).toString()};
    }
    // A column name cannot be bound as a parameter, so it is spliced into the statement; pass
    // literals here.
    QVariant kolon(double kod, const char* ad) {
        return kaliciDeger(QStringLiteral("SELECT %1 FROM FATURA WHERE BLFTKODU=%2").arg(QLatin1String(ad)).arg(kod));
    }
    QStringList loglar() {
        QStringList l;
        // The log is read on the company connection, apart from the year database that holds the
        // invoice, so a rollback of the invoice's write-back does not take the log row with it.
        db::Statement st(sirket->Sirket_DB);
        st.prepare(QStringLiteral("SELECT MESAJ FROM EFATURA_LOG ORDER BY BLKODU"));
        st.execute();
        while (st.fetch()) l << st.value(0).toString();
        st.close();
        sirket->Sirket_DB.Transaction().commitRetaining();
        return l;
    }
    // A component on the year database whose last export was that invoice,
    // sending through the stand-in.
    std::unique_ptr<TZtEFatura_Lumora> bilesen(double kod) {
        // The key file is set before SetComponent. LoadUserInfo is not called here: the adapter is
        // there without it, which gonder checks before it sends.
        auto e = std::make_unique<TZtEFatura_Lumora>();
        e->AnahtarDosyasi = anahtar();
        e->SetComponent(genel, g->Lumora_DB, {}, false);
        // The component gets a bare pointer to this query, so the fixture keeps the query alive.
        // Another call to bilesen frees the earlier query, and the earlier component must not be
        // used after that.
        fq = std::make_unique<TZtAdQuery>(g->Lumora_DB);
        fq->setSql(QStringLiteral("SELECT * FROM FATURA WHERE BLFTKODU=:P1"));
        fq->paramByName(QStringLiteral("P1")).setValue(kod);
        fq->open();
        e->FFaturaQ = fq.get();
        return e;
    }
    // Calls the adapter and not the component, so whatever lands in the database has come back
    // through the component's handling of the adapter's events. A result object is expected even
    // when the scenario answers with an error. The assertion on the adapter leaves this helper,
    // not the calling test.
    void gonder(TZtEFatura_Lumora& e, bool arsiv = false) {
        ZtEF_SenderType g;
        g.GUID = QString::fromLatin1(kGUID);
        ASSERT_NE(e.Adapter(), nullptr);
        if (arsiv) EXPECT_NE(e.Adapter()->SendEArchive(g), nullptr);
        else EXPECT_NE(e.Adapter()->SendInvoice(g), nullptr);
    }

    std::unique_ptr<TD_Sirket> sirket;
    std::unique_ptr<TZtAdQuery> fq;
    double c = 0, s = 0;
    StandInSenaryo sen;
};

// ---- the adapter and its credentials ----

TEST_F(EFaturaBileseni, SettingsPickTheIntegratorAndHandItTheOpenedCredentials) {
    // One settings value and the integrator expected from it.
    struct Durum {
        QVariant entegrator;  // invalid: no settings row
        TEF_IntegratorType tip;
    };
    // Without a row, with NULL and with 1 the choice is DTP; 2 and 3 pick EDM and IZIBIZ; 0, 4 and
    // 5 pick none. The second case is a valid QVariant holding a null integer, so it writes a row
    // with NULL, while the first leaves the table empty.
    const Durum durumlar[] = {{QVariant(), IT_DTP}, {QVariant(QMetaType(QMetaType::Int)), IT_DTP}, {1, IT_DTP},
                              {2, IT_EDM},          {3, IT_IZIBIZ},                              {0, IT_None},
                              {4, IT_None},         {5, IT_None}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.entegrator.toString().toStdString());
        if (d.entegrator.isValid()) ayarlar(d.entegrator);
        else calistir(QStringLiteral("DELETE FROM EFATURA_AYAR"));
        TZtEFatura_Lumora e;
        e.AnahtarDosyasi = anahtar();
        e.SetComponent(genel, g->Lumora_DB, {}, false);
        e.LoadUserInfo();
        EXPECT_EQ(e.IntegratorType(), d.tip);
        EXPECT_EQ(e.Integrator(), int(d.tip));
        const bool satir = d.entegrator.isValid();
        // The credentials depend on the row and not on the integrator: with 4 there is no adapter
        // but the user name is still read, and without a row DTP is chosen with empty credentials.
        EXPECT_EQ(e.UserName, satir ? QStringLiteral("kullanici") : QString());
        EXPECT_EQ(e.Password, satir ? QStringLiteral("gizli-1") : QString());
        if (d.tip == IT_None) {
            EXPECT_EQ(e.Adapter(), nullptr);
        } else if (auto* dtp = dynamic_cast<TZtEFatura_DTP*>(e.Adapter())) {
            EXPECT_EQ(dtp->CorpCode(), satir ? QStringLiteral("KURUM1") : QString());
            EXPECT_EQ(dtp->Password(), e.Password);
        } else if (auto* edm = dynamic_cast<TZtEFatura_EDM*>(e.Adapter())) {
            EXPECT_EQ(edm->UserName(), QStringLiteral("kullanici"));
            EXPECT_EQ(edm->Password(), QStringLiteral("gizli-1"));
        } else {
            // This branch is reached when the adapter is neither DTP nor EDM, so a failed cast
            // here means that the component built an adapter of an unexpected kind.
            auto* izi = dynamic_cast<TZtEFatura_IZIBIZ*>(e.Adapter());
            ASSERT_NE(izi, nullptr);
            EXPECT_EQ(izi->Password, QStringLiteral("gizli-1"));
        }
    }
}

TEST_F(EFaturaBileseni, APasswordThatDoesNotOpenOrWasStoredUnsealedReadsAsEmpty) {
    // The first value was never sealed; the second is sealed properly but under another key file.
    // Both are written over the good password that ayarlar has just stored, so the rest of the row
    // stays valid.
    for (const QString& saklanan : {QStringLiteral("duz-metin"), SifreSakla(QStringLiteral("x"), dir.filePath("BASKA.KEY"))}) {
        ayarlar(1);
        calistir(QStringLiteral("UPDATE EFATURA_AYAR SET WS_PWD=?"), {saklanan});
        TZtEFatura_Lumora e;
        e.AnahtarDosyasi = anahtar();
        e.SetComponent(genel, g->Lumora_DB, {}, false);
        e.LoadUserInfo();
        EXPECT_EQ(e.Password, QString());
        // The adapter holds its own copy of the password, so it is checked apart from the
        // component's.
        EXPECT_EQ(dynamic_cast<TZtEFatura_DTP*>(e.Adapter())->Password(), QString());
    }
}

TEST_F(EFaturaBileseni, AnIntegratorWithoutAnAdapterIsVisiblyOffAndNeverRaises) {
    ayarlar(2);
    // With IT_EDM named here, EDM is left without an adapter although the settings choose it,
    // while DTP still has one, as the end of the test shows.
    StandInKur kur(sen, {IT_EDM});
    TZtEFatura_Lumora e;
    e.AnahtarDosyasi = anahtar();
    e.SetComponent(genel, g->Lumora_DB, {}, false);
    EXPECT_NO_THROW(e.LoadUserInfo());
    EXPECT_EQ(e.Adapter(), nullptr);
    EXPECT_EQ(e.AdapterYok(), U("EDM entegratörü bu sürümde kurulu değil."));
    // the worker's source says so through its error, which the worker logs
    EFaturaBileseniKaydet();
    // Making the source does not raise even without an adapter; the error comes at Connect, where
    // the worker can catch and log it.
    auto k = gib::MukellefKaynagi(2, g->Lumora_DB);
    try {
        k->Connect();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& x) {
        EXPECT_EQ(QString::fromUtf8(x.what()), U("EDM entegratörü bu sürümde kurulu değil."));
    }
    ayarlar(1);
    TZtEFatura_Lumora d;
    // An empty text means that the chosen integrator has its adapter. Neither a key file nor
    // LoadUserInfo is needed to find that out.
    d.SetComponent(genel, g->Lumora_DB, {}, false);
    EXPECT_EQ(d.AdapterYok(), QString());
}

TEST(EFaturaGUID, OnlyThirtySixHexDigitsAndHyphensPass) {
    // Both letter cases pass; one character too few or too many fails. The path fails on its dots
    // and slashes, and the quote stands in the last place of a text of the right length. The
    // trailing line break is listed because a regular expression ending in a dollar sign would
    // accept it.
    const std::pair<const char*, bool> durumlar[] = {
        {"5B1E0C9A-7D2F-4E3B-9A1C-0F2E3D4C5B6A", true}, {"5b1e0c9a-7d2f-4e3b-9a1c-0f2e3d4c5b6a", true},
        {"5B1E0C9A-7D2F-4E3B-9A1C-0F2E3D4C5B6", false}, {"5B1E0C9A-7D2F-4E3B-9A1C-0F2E3D4C5B6AA", false},
        {"../../etc/passwd-0000000000000000000", false}, {"5B1E0C9A-7D2F-4E3B-9A1C-0F2E3D4C5B6'", false},
        {"", false},                                     {"5B1E0C9A-7D2F-4E3B-9A1C-0F2E3D4C5B6A\n", false}};
    for (const auto& [g, gecerli] : durumlar) EXPECT_EQ(GUIDGecerli(QString::fromLatin1(g)), gecerli) << g;
}

// ---- the write-back ----

TEST_F(EFaturaBileseni, ASentInvoiceTakesItsStateAndTheIntegratorsNumberOnItsPostings) {
    // One scripted send and what the invoice has to hold after it.
    struct Durum {
        const char* ad;
        int numaraGuncelle;
        // The states that a single send reports, in order. The last one decides what is stored.
        std::vector<StandInDurum> durumlar;
        bool arsiv;
        QString sonNo;   // FATURA_NO and every posting's number after it; empty: the program's
        bool nurv;       // FATURA_NO_NURV holds the program's number
        int gibDurum;
        QString aciklama;
    };
    // Longer than the description that is kept: the case using it expects the first 100 of these
    // 150 characters.
    const QString uzun = QString(150, QLatin1Char('a'));
    const Durum durumlar[] = {
        {"e-invoice renumbered", 1, {{{}, QStringLiteral("GIB2026000000001"), 1300, U("Başarılı")}}, false,
         QStringLiteral("GIB2026000000001"), true, 1300, U("Başarılı")},
        {"e-archive renumbered", 1, {{{}, QStringLiteral("ARS2026000000001"), 100, U("Kuyrukta")}}, true,
         QStringLiteral("ARS2026000000001"), true, 100, U("Kuyrukta")},
        {"renumbering off", 0, {{{}, QStringLiteral("GIB2026000000001"), 1300, uzun}}, false, QString(),
         false, 1300, QString(100, QLatin1Char('a'))},
        {"empty number renumbers nothing", 1, {{{}, QString(), 1300, U("Başarılı")}}, false, QString(),
         false, 1300, U("Başarılı")},
        {"error item keeps its error code", 1, {{{}, QStringLiteral("GIB2026000000009"), 1163, U("Şema hatası"), true}},
         false, QStringLiteral("GIB2026000000009"), true, 1163, U("Şema hatası")},
        {"second state wins, program number kept", 1,
         {{{}, QStringLiteral("GIB2026000000001"), 100, U("Kuyrukta")},
          {{}, QStringLiteral("GIB2026000000002"), 1300, U("Başarılı")}},
         false, QStringLiteral("GIB2026000000002"), true, 1300, U("Başarılı")},
        {"quotes bound, not spliced", 1, {{{}, QStringLiteral("A'B;--"), 1300, QStringLiteral("it's ok")}}, false,
         QStringLiteral("A'B;--"), true, 1300, QStringLiteral("it's ok")},
    };
    StandInKur kur(sen);
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ayarlar(1, d.numaraGuncelle);
        // All cases share one database, so each invoice gets a number of its own, F-1 to F-7.
        const QString no = QStringLiteral("F-%1").arg(++n);
        const double kod = kayitli(no);
        sen.Durumlar = d.durumlar;
        auto e = bilesen(kod);
        gonder(*e, d.arsiv);
        EXPECT_EQ(e->YazmaHatalari, QStringList());
        EXPECT_EQ(kolon(kod, "EFATURA_GUID").toString(), QString::fromLatin1(kGUID));
        // The integrator's number is kept in this column even when renumbering is off, and an
        // empty one is stored as empty.
        EXPECT_EQ(kolon(kod, "EFATURA_FATURANO").toString(), d.durumlar.back().No);
        EXPECT_EQ(kolon(kod, "EFATURA_GIB_DURUM").toInt(), d.gibDurum);
        EXPECT_EQ(kolon(kod, "EFATURA_ACIKLAMA").toString(), d.aciklama);
        // The state is 2 for the error item too; that the item failed shows in its code, 1163, in
        // EFATURA_GIB_DURUM.
        EXPECT_EQ(kolon(kod, "EFATURA_DURUM").toInt(), 2);
        EXPECT_FALSE(kolon(kod, "EFATURA_GOND_TARIHI").isNull());
        // The first renumbering saves the program's number and a later one must not overwrite it.
        // In the sixth case the invoice goes from F-6 to GIB2026000000001 and then to
        // GIB2026000000002, and this column still holds F-6.
        EXPECT_EQ(kolon(kod, "FATURA_NO_NURV").toString(), d.nurv ? no : QString());
        EXPECT_EQ(numaralar(kod), QStringList(6, d.sonNo.isEmpty() ? no : d.sonNo));
        EXPECT_EQ(mesajlar, QStringList());
    }
}

TEST_F(EFaturaBileseni, AnErrorAnswerOrAnotherEventWritesNothing) {
    StandInKur kur(sen);
    ayarlar(1);
    const double kod = kayitli(QStringLiteral("F-1"));
    sen.Durumlar = {{{}, QStringLiteral("GIB2026000000001")}};
    // The answer carries a usable number but its result is an error, so a write-back that looked
    // at the states alone would renumber the invoice.
    sen.Sonuc = TProcessState::Error;
    auto e = bilesen(kod);
    gonder(*e);
    ZtEF_EnvelopeState r;
    r.Invoices.push_back(std::make_unique<ZtEF_InvoiceState>());
    r.Invoices.back()->InvoiceId = QStringLiteral("GIB2026000000002");
    // Here the result is successful and the invoice query is still attached, so the event type is
    // what has to stop the write.
    e->ProcessEvents(ET_SendDespatch, TProcessState::Successful, &r);
    EXPECT_TRUE(kolon(kod, "EFATURA_GUID").toString() != QString::fromLatin1(kGUID));
    EXPECT_NE(kolon(kod, "EFATURA_DURUM").toInt(), 2);
    EXPECT_EQ(numaralar(kod), QStringList(6, QStringLiteral("F-1")));
}

TEST_F(EFaturaBileseni, AFailingStateUpdateIsLoggedAndToldWithTheGUIDAndTheSendStaysDone) {
    StandInKur kur(sen);
    ayarlar(1);
    const double kod = kayitli(QStringLiteral("F-1"));
    // Prepared after the invoice is saved and switched on just before the send, so the save goes
    // through and the write-back is what fails.
    enjekteHazirla({QStringLiteral("FATURA")});
    enjekte(QStringLiteral("FATURA"), true);
    sen.Durumlar = {{{}, QStringLiteral("GIB2026000000001")}};
    auto e = bilesen(kod);
    // Sent by hand instead of through gonder because the result itself is checked below.
    ZtEF_SenderType gs;
    gs.GUID = QString::fromLatin1(kGUID);
    const auto sonuc = e->Adapter()->SendInvoice(gs);
    ASSERT_NE(sonuc, nullptr);
    // The document has already reached the integrator when the update fails. Reporting the send as
    // failed would invite a second send of the same invoice.
    EXPECT_EQ(sonuc->ServiceResult, TProcessState::Successful);
    enjekte(QStringLiteral("FATURA"), false);
    // The failure shows in three places, each with the GUID: the component's own list, the message
    // to the user and the log.
    ASSERT_EQ(e->YazmaHatalari.size(), 1);
    EXPECT_TRUE(e->YazmaHatalari[0].contains(QString::fromLatin1(kGUID))) << e->YazmaHatalari[0].toStdString();
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].startsWith(U("e-Belge gönderildi ancak sonucu faturaya yazılamadı. GUID: ") + kGUID));
    const QStringList l = loglar();
    ASSERT_EQ(l.size(), 1);
    EXPECT_TRUE(l[0].contains(QString::fromLatin1(kGUID)));
    EXPECT_NE(kolon(kod, "EFATURA_DURUM").toInt(), 2);
    // Renumbering does not go ahead once the state update has failed, so the invoice and its
    // postings still agree on F-1.
    EXPECT_EQ(numaralar(kod), QStringList(6, QStringLiteral("F-1")));
}

TEST_F(EFaturaBileseni, ARenumberingFailingHalfWayChangesNoNumberButKeepsTheState) {
    StandInKur kur(sen);
    // Failing on two different tables shows that the numbers already changed in the others are
    // taken back, wherever the renumbering stops.
    for (const char* tablo : {"STOKHR", "SERINO"}) {
        SCOPED_TRACE(tablo);
        ayarlar(1);
        const QString no = QStringLiteral("F-") + QLatin1String(tablo);
        const double kod = kayitli(no);
        enjekteHazirla({QString::fromLatin1(tablo)});
        enjekte(QString::fromLatin1(tablo), true);
        sen.Durumlar = {{{}, QStringLiteral("GIB2026000000001")}};
        // The message of the first pass would otherwise be counted in the second.
        mesajlar.clear();
        auto e = bilesen(kod);
        gonder(*e);
        enjekte(QString::fromLatin1(tablo), false);
        // The next pass prepares its own trigger, exception and table, so these must be gone by
        // then. The trigger goes first, because Firebird refuses to drop objects that a trigger
        // still refers to.
        calistir(QStringLiteral("DROP TRIGGER T_ENJEKTE_%1").arg(QLatin1String(tablo)));
        calistir(QStringLiteral("DROP EXCEPTION T_ENJEKTE_HATA"));
        calistir(QStringLiteral("DROP TABLE T_ENJEKTE"));
        // The state is kept although the renumbering was undone, so the two cannot share one
        // all-or-nothing transaction.
        EXPECT_EQ(kolon(kod, "EFATURA_DURUM").toInt(), 2);
        EXPECT_EQ(kolon(kod, "EFATURA_FATURANO").toString(), QStringLiteral("GIB2026000000001"));
        EXPECT_EQ(numaralar(kod), QStringList(6, no));
        // The saved program number belongs to the renumbering and is rolled back with it.
        EXPECT_TRUE(kolon(kod, "FATURA_NO_NURV").toString().isEmpty());
        ASSERT_EQ(mesajlar.size(), 1);
        EXPECT_TRUE(mesajlar[0].contains(U("numaralar değişmedi. GUID: ") + kGUID)) << mesajlar[0].toStdString();
    }
    EXPECT_EQ(loglar().size(), 2);
}

// ---- the registrations ----

TEST_F(EFaturaBileseni, TheMainWindowsComponentAndTheInvoiceModulesSettingsComeFromTheYearDatabase) {
    EFaturaBileseniKaydet();
    ayarlar(3);
    calistir(QStringLiteral("UPDATE EFATURA_AYAR SET EFATURA_SABLONKODU='SABLON-1'"));
    auto b = efatura::BilesenYap(nullptr, {QStringLiteral("DRAVOSEN"), QStringLiteral("127.0.0.1"), QStringLiteral("L")});
    auto* e = dynamic_cast<TZtEFatura_Lumora*>(b.get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(b->Integrator(), 3);
    EXPECT_EQ(e->OtherInformations.CompanyName, QStringLiteral("DRAVOSEN"));
    // The three decimal counts differ, so a mix-up shows: the first, 3, has to arrive in
    // KPBOndalik and the third, 5, in StBrFyOndalik.
    b->HassasiyetAyarla({true, 3, 4, 5, QStringLiteral("#,##0.000"), QStringLiteral("TL")});
    EXPECT_TRUE(e->DovizKullan);
    EXPECT_EQ(e->KPBOndalik, 3);
    EXPECT_EQ(e->StBrFyOndalik, 5);
    // No key file is assigned in this test, so a password that opens shows that the factory has
    // set the one used for sealing.
    b->LoadUserInfo();  // the key file of the company list
    EXPECT_EQ(e->Password, QStringLiteral("gizli-1"));

    EXPECT_EQ(FaturaEBelge.EntegratorNo(), 3);
    EXPECT_EQ(FaturaEBelge.Ayar(QStringLiteral("EFATURA_SABLONKODU")).toString(), QStringLiteral("SABLON-1"));
    // a column name is a name: anything else reads nothing
    EXPECT_FALSE(FaturaEBelge.Ayar(QStringLiteral("ENTEGRATOR FROM EFATURA_AYAR; --")).isValid());
    // Again a trailing line break, which a loosely anchored name check would let through.
    EXPECT_FALSE(FaturaEBelge.Ayar(QStringLiteral("ENTEGRATOR\n")).isValid());
    // Well formed but not a column of the table: the answer is an invalid value, not an exception.
    EXPECT_FALSE(FaturaEBelge.Ayar(QStringLiteral("YOK_BOYLE")).isValid());
    // Kullan follows the global switch at the time of the call, so nothing has to be registered
    // again after a change.
    EFaturaKullan = true;
    EXPECT_TRUE(FaturaEBelge.Kullan());
    EFaturaKullan = false;
    EXPECT_FALSE(FaturaEBelge.Kullan());
    calistir(QStringLiteral("DELETE FROM EFATURA_AYAR"));
    // Without a settings row this gives 0, whereas the component itself falls back to DTP.
    EXPECT_EQ(FaturaEBelge.EntegratorNo(), 0);
}

TEST_F(EFaturaBileseni, TheWorkersSourceReadsItsOwnConnectionAndListsTheChangedUsers) {
    EFaturaBileseniKaydet();
    ayarlar(1);
    // A second connection to the same year database, as the worker would hold; the source has to
    // read its settings through the connection it is given.
    db::Connection isci;
    isci.setParam(QStringLiteral("Database"), yol);
    isci.connect();
    {
        // the real adapter: the stored credentials reached it
        auto k = gib::MukellefKaynagi(1, isci);
        EXPECT_EQ(k->Ad(), QStringLiteral("DTP"));
        EXPECT_TRUE(k->CheckUserInfo());
        calistir(QStringLiteral("UPDATE EFATURA_AYAR SET WS_PWD=NULL"));
        // A new source is made because the point is what it reads when it is built: the password
        // is now NULL, so the credentials no longer count as complete.
        EXPECT_FALSE(gib::MukellefKaynagi(1, isci)->CheckUserInfo());
    }
    // Installed after the block above, which needs the real adapter.
    StandInKur kur(sen);
    sen.Degisenler = {{QStringLiteral("1111111111"), 2}, {QStringLiteral("2222222222"), 1}};
    auto k = gib::MukellefKaynagi(1, isci);
    ASSERT_TRUE(k->Connect());
    const QList<gib::TMukellef> l = k->GetCustomerList2(QDate(2026, 12, 1), QDate(2026, 12, 2));
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].VergiNo, QStringLiteral("1111111111"));
    EXPECT_EQ(l[0].PostaKutusu, QStringLiteral("urn:mail:defaultpk@1111111111"));
    EXPECT_EQ(l[0].Olusturma, QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    EXPECT_EQ(l[0].Silindi, 2);
    EXPECT_EQ(l[1].Silindi, 1);
    // One Connect serves the list call, and both dates arrive unchanged.
    EXPECT_EQ(sen.Istekler, (QStringList{QStringLiteral("Connect"), QStringLiteral("GetCustomerList2:2026-12-01-2026-12-02")}));
    sen.Sonuc = TProcessState::Error;
    sen.SonucAciklama = U("Oturum süresi doldu");
    // An error answer must not look like an empty list, which the worker could take for a day
    // without changes; it is raised instead.
    EXPECT_THROW(k->GetCustomerList2(QDate(2026, 12, 2), QDate(2026, 12, 3)), std::runtime_error);
    isci.disconnect();
}

} // namespace
