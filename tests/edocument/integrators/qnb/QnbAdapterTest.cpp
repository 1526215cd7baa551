/*
 * Drives the QNB integrator adapter against a loopback SOAP peer and checks both what the adapter
 * returns and which requests it sent. The tests install canned answers per endpoint and operation,
 * call the adapter, then read the recorded requests back. An answer stays in force until it is
 * replaced and recorded requests pile up through a test, so the order of set-ups and calls matters
 * and some counts are taken as differences. Requests logged to the temp folder are checked too,
 * for the mask they must carry and for a secret text that must not be there.
 */
#include "core/util/ZipArsiv.h"
#include "edocument/ubl/ZtUBL.h"
#include "tests/edocument/integrators/qnb/QnbFixture.h"
#include "tests/edocument/ubl/UblDogrulama.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

using namespace qnbtest;
using testdb::LoopbackSoap;

namespace {

const QString kLoginFailed = QString::fromUtf8("e-Fatura sunucusuna bağlanılamadı yada kullanıcı bilgileri hatalıdır.");

// A file that cannot be opened reads as empty, so a missing log or sample shows up as a failed
// comparison later on instead of an error here.
QByteArray readAll(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// LUMORA_SOURCE_DIR has to be a string literal from the build, because it is joined to the path by
// literal concatenation. sample(1) reads FATURA_1.xml.
QByteArray sample(int n) { return readAll(QStringLiteral(LUMORA_SOURCE_DIR "/tests/data/ubl-tr/samples/FATURA_%1.xml").arg(n)); }

// A download answer: the zip of one entry, base64 in "return".
LoopbackSoap::Answer Zipped(const QByteArray& op, const QByteArray& entry, const QByteArray& name = "fatura.xml") {
    // The default entry name suits the UBL documents; the PDF test passes its own.
    return Peer(op, "<return>" + ziparsiv::packBytes(QString::fromLatin1(name), entry).toBase64() + "</return>");
}

QByteArray state(const QByteArray& fields) { return "<return>" + fields + "</return>"; }

} // namespace

TEST_F(Qnb, ConnectFollowsTheLogin) {
    // An HTML page with status 404 is no SOAP answer at all, while the fault set further down is a
    // proper refusal. Both have to end as a failed login.
    LoopbackSoap::Answer page;
    page.status = 404;
    page.raw = "<html>Not found</html>";
    set(kUser, "wsLogin", page);
    EXPECT_FALSE(adapter.Connect(false));
    // The flag picks how a failure is reported: false returns false, true raises the message.
    EXPECT_EQ(Raised([&] { adapter.Connect(true); }), kLoginFailed);
    set(kUser, "wsLogin", Fault("S:Client", "Hatalı parola"));
    EXPECT_FALSE(adapter.Connect(false));
    // The failed logins left no session, so an operation is refused with its own message.
    EXPECT_EQ(Raised([&] { adapter.CheckCustomerB("1"); }), QString::fromUtf8("Entegratör oturumu açık değil."));
    connect();
    EXPECT_EQ(adapter.Service()->VKN_TCKN, "1234567803");
    // Connecting while already connected must return true without a request, so the count stays at
    // this value. After DisConnect the next login adds exactly one, which gives before + 1.
    const int before = sent();
    EXPECT_TRUE(adapter.Connect(true));
    EXPECT_EQ(sent(), before);
    adapter.DisConnect();
    EXPECT_EQ(adapter.Service(), nullptr);
    connect(); // a fresh client logs in again
    EXPECT_EQ(sent(), before + 1);
    EXPECT_TRUE(adapter.CheckUserInfo());
    EXPECT_TRUE(testdb::NoSecret(GetETempFolder(), {"Parola-77"}));
}

// SendInvoice posts the document with belgeGonderExt, takes the belgeOid from the answer and asks
// gidenBelgeDurumSorgula about it until the state is decided or PollLimit is reached.
TEST_F(Qnb, SendInvoicePollsTheStateUntilItIsDecided) {
    connect();
    const QByteArray sentOid = "<belgeOid>OID-7</belgeOid>";
    // Undecided: the adapter has to ask again after this one. The table also holds durum 2, which
    // ends as successful even with gonderimDurumu 0, and durum 3 with gonderimDurumu 4, which ends
    // as an error carrying the aciklama text.
    const QByteArray waiting = state("<durum>1</durum><gonderimDurumu>1</gonderimDurumu>");
    const QByteArray done = state("<belgeNo>ABC2025000000007</belgeNo><durum>3</durum><ettn>ETTN-7</ettn><gonderimDurumu>3</gonderimDurumu>");
    // One row per course of polling: the states the peer gives in turn, the number of state
    // queries expected and the outcome. An empty uuid means that no invoice may be in the result
    // and that ErrorCode is 1.
    const struct {
        const char* name;
        QList<QByteArray> states;
        int queries;
        TProcessState result;
        QString uuid;
        int status;
        QString description;
    } cases[] = {
        {"at once", {done}, 1, TProcessState::Successful, "ETTN-7", 0, {}},
        {"after two", {waiting, waiting, done}, 3, TProcessState::Successful, "ETTN-7", 0, {}},
        {"durum 2", {state("<durum>2</durum><gonderimDurumu>0</gonderimDurumu><ettn>ETTN-8</ettn>")}, 1,
         TProcessState::Successful, "ETTN-8", 0, {}},
        {"explained", {state("<durum>3</durum><gonderimDurumu>4</gonderimDurumu><aciklama>Alıcı kayıtlı değil</aciklama>")}, 1,
         TProcessState::Error, {}, 0, QString::fromUtf8("Alıcı kayıtlı değil")},
        {"bound", {waiting}, 4, TProcessState::Successful, "GUID-1", 25, {}},
    };
    // Needed by the "bound" row, whose only state is the undecided one. After 4 queries the send
    // still counts as successful, with StatusCode 25 and the sender's own GUID-1 as UUID, since no
    // ettn ever came.
    adapter.PollLimit = 4;
    struct Recording : TZtEFatura {
        int events = 0;
        void ProcessEvents(TEventType, TProcessState, ZtEF_Result*) override { ++events; }
    } component;
    // This adapter was not made by a component, so its event hook is connected by hand to the
    // counting one.
    adapter.FProcessEvents = [&](TEventType e, TProcessState s, ZtEF_Result* r) { component.ProcessEvents(e, s, r); };
    for (const auto& k : cases) {
        // The handler is kept by the peer and called once per query, so the queue is shared
        // through a pointer, which also lets the const lambda take from it. The last state is
        // never removed: {waiting, waiting, done} answers waiting, waiting, done and then done for
        // good.
        auto queue = std::make_shared<QList<QByteArray>>(k.states);
        kit.handle(kConnector, "gidenBelgeDurumSorgula", [queue](const LoopbackSoap::Request&) {
            const QByteArray s = queue->size() > 1 ? queue->takeFirst() : queue->first();
            return Peer("gidenBelgeDurumSorgula", s);
        });
        set(kConnector, "belgeGonderExt", Peer("belgeGonderExt", sentOid));
        // Requests and events add up over the rows, so each row compares against the counts taken
        // before its send.
        const int before = int(of("gidenBelgeDurumSorgula").size());
        const int events = component.events;
        ZtEF_SenderType s;
        s.SetUBLXML("<Invoice/>");
        s.FATURANO = "ABC2025000000007";
        s.GUID = "GUID-1";
        s.PostBox = "urn:mail:pk@b";
        const auto r = adapter.SendInvoice(s);
        EXPECT_EQ(int(of("gidenBelgeDurumSorgula").size()) - before, k.queries) << k.name;
        // The query must name the document by the OID that the send was answered with.
        EXPECT_EQ(Children(of("gidenBelgeDurumSorgula").last()).value(1), "belgeOid=OID-7");
        EXPECT_EQ(r->ServiceResult, k.result) << k.name;
        EXPECT_EQ(r->ServiceResultDescription, k.description) << k.name;
        // A successful send raises one event, a failed one raises none.
        EXPECT_EQ(component.events - events, k.result == TProcessState::Successful ? 1 : 0) << k.name;
        if (k.uuid.isEmpty()) {
            EXPECT_TRUE(r->Invoices.empty()) << k.name;
            EXPECT_EQ(r->ErrorCode, 1);
        } else {
            ASSERT_EQ(r->Invoices.size(), 1u) << k.name;
            EXPECT_EQ(r->Invoices[0]->UUID, k.uuid) << k.name;
            EXPECT_EQ(r->Invoices[0]->StatusCode, k.status) << k.name;
        }
    }
    // The rows all send the same input, so looking at the last request is enough. The sender's
    // PostBox travels as alanEtiket.
    const QStringList ext = Children(of("belgeGonderExt").last());
    EXPECT_EQ(ext.value(1), "parametreler/belgeTuru=FATURA_UBL");
    EXPECT_TRUE(ext.contains("parametreler/alanEtiket=urn:mail:pk@b"));
    EXPECT_FALSE(ext.join(',').contains("xsltVeri"));
    EXPECT_TRUE(readAll(GetETempFolder() + "EFatura_Request_belgeGonderExt.xml").contains("*****"));
    EXPECT_TRUE(testdb::NoSecret(GetETempFolder(), {"Parola-77"}));
}

TEST_F(Qnb, NothingReachesTheAdapterWhileItPolls) {
    connect();
    set(kConnector, "belgeGonderExt", Peer("belgeGonderExt", "<belgeOid>O</belgeOid>"));
    // The first state is undecided so that the send has to pause at least once; the second one
    // ends it.
    auto queue = std::make_shared<QList<QByteArray>>(
        QList<QByteArray>{state("<gonderimDurumu>0</gonderimDurumu>"), state("<gonderimDurumu>3</gonderimDurumu><ettn>E</ettn>")});
    kit.handle(kConnector, "gidenBelgeDurumSorgula", [queue](const LoopbackSoap::Request&) {
        return Peer("gidenBelgeDurumSorgula", queue->size() > 1 ? queue->takeFirst() : queue->first());
    });
    // The pause must outlast the timer's 100 ms, otherwise the send could be over before the
    // second call is tried.
    adapter.PollPauseMs = 300;
    QString during;
    // The call runs inside the send's own wait, on the same thread. Raised turns the exception
    // into text there, as an exception must not escape into Qt's event loop. If the timer did not
    // fire during the send, the text stays empty and the comparison below fails.
    QTimer::singleShot(100, [&] { during = Raised([&] { adapter.CheckCustomerB("1"); }); });
    ZtEF_SenderType s;
    s.SetUBLXML("<Invoice/>");
    EXPECT_EQ(adapter.SendInvoice(s)->Invoices.size(), 1u);
    EXPECT_EQ(during, QString::fromUtf8("Entegratör işlemi sürüyor."));
    // The refusal has to come before anything is sent, not from the peer.
    EXPECT_TRUE(of("efaturaKullaniciBilgisi").isEmpty());
}

// A key the user presses while the send polls comes through the window
// system's queue, as a real one does; it reaches the field only after the
// send has returned.
TEST_F(Qnb, AKeyPressedWhileItPollsWaitsForTheSend) {
    connect();
    set(kConnector, "belgeGonderExt", Peer("belgeGonderExt", "<belgeOid>O</belgeOid>"));
    // Two undecided states give two pauses in which the key could slip through; the third state
    // ends the send, hence the 3 queries expected below.
    auto queue = std::make_shared<QList<QByteArray>>(QList<QByteArray>{
        state("<gonderimDurumu>1</gonderimDurumu>"), state("<gonderimDurumu>1</gonderimDurumu>"),
        state("<gonderimDurumu>3</gonderimDurumu><ettn>E</ettn>")});
    kit.handle(kConnector, "gidenBelgeDurumSorgula", [queue](const LoopbackSoap::Request&) {
        return Peer("gidenBelgeDurumSorgula", queue->size() > 1 ? queue->takeFirst() : queue->first());
    });
    QLineEdit field;
    field.show();
    field.activateWindow();
    field.setFocus();
    // Lets the show and focus requests take effect. The key events are addressed to the native
    // window, which exists only once the widget has been shown.
    QCoreApplication::processEvents();
    ASSERT_NE(field.windowHandle(), nullptr);
    // the requests block without an event loop: the timer fires in the poll's wait
    bool pressed = false;
    QTimer::singleShot(0, [&] {
        // Asynchronous delivery puts the key in the window system's queue. A synchronous one would
        // be handled on the spot and reach the field in the middle of the poll, whatever the
        // poll's wait holds back.
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            field.windowHandle(), QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            field.windowHandle(), QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        pressed = true;
    });
    ZtEF_SenderType s;
    s.SetUBLXML("<Invoice/>");
    EXPECT_EQ(adapter.SendInvoice(s)->Invoices.size(), 1u);
    EXPECT_EQ(of("gidenBelgeDurumSorgula").size(), 3);
    // Shows that the key was really queued during the send; without this an empty field would
    // prove nothing.
    EXPECT_TRUE(pressed);
    EXPECT_EQ(field.text(), QString());
    // held input goes at the loop's next wake-up, as the user's next event gives
    QAbstractEventDispatcher::instance()->wakeUp();
    QCoreApplication::processEvents();
    EXPECT_EQ(field.text(), "a");
}

TEST_F(Qnb, IncomingInvoicesReadFromTheirUblDocuments) {
    connect();
    // the outgoing download fails, the incoming one answers
    set(kConnector, "gidenBelgeleriIndirEttn", Fault("S:Server", "Giden belge yok"));
    set(kConnector, "gelenBelgeleriIndirExt", Zipped("gelenBelgeleriIndirExt", sample(1)));
    // The outgoing download is tried first, and its fault must not end the call: the incoming one
    // supplies the document. The fields checked below come from sample 1.
    const auto i = adapter.GetInvoice(false, "6be7cd25-94de-44f9-9f30-1a0d346b7035");
    EXPECT_EQ(i->ServiceResult, TProcessState::Successful);
    EXPECT_EQ(i->InvoiceId, "DMY2018625143222");
    EXPECT_EQ(i->Sendertaxid, "4840847211");
    EXPECT_EQ(i->Partyname, QString::fromUtf8("İZİBİZ BİLİŞİM TEKNOLOJİLERİ ANONİM ŞİRKETİ"));
    EXPECT_EQ(i->Issuedate.date(), QDate(2018, 6, 25));
    EXPECT_EQ(i->Createdate.date(), QDate(2018, 6, 25));
    EXPECT_DOUBLE_EQ(i->Payableamount, 118.0);
    EXPECT_DOUBLE_EQ(i->TaxTotalAmount, 18.0);
    EXPECT_EQ(i->Profileid, "TICARIFATURA");
    EXPECT_EQ(i->Invoicetypecode, "SATIS");
    EXPECT_EQ(i->DocumentCurrency, "TRY");
    EXPECT_TRUE(i->XML.contains("DMY2018625143222"));
    EXPECT_TRUE(i->Issuetime.isNull());
    EXPECT_EQ(of("gidenBelgeleriIndirEttn").size(), 1);
    // the working files went with the call
    EXPECT_TRUE(QDir(GetETempFolder()).entryList({"QNB-*"}, QDir::Dirs).isEmpty());

    // the list: answer state "1" left out, "0" in progress, another 0
    set(kConnector, "gelenBelgeleriListeleExt",
        Peer("gelenBelgeleriListeleExt", "<belgeler><ettn>A</ettn></belgeler><belgeler><ettn>B</ettn></belgeler>"
                                         "<belgeler><ettn>C</ettn></belgeler>"));
    // The third child of the query holds the ettn as name=value. A is answered "1", B "0" and C
    // "2", so A drops out, B gets StatusCode 25 and C gets 0.
    kit.handle(kConnector, "gelenBelgeDurumSorgula", [](const LoopbackSoap::Request& r) {
        const QString e = Children(r).value(2).section('=', 1);
        const QByteArray d = e == "A" ? "1" : e == "B" ? "0" : "2";
        return Peer("gelenBelgeDurumSorgula", state("<yanitDurumu>" + d + "</yanitDurumu>"));
    });
    const auto pack = adapter.GetAvaliableInvoice();
    EXPECT_EQ(pack->ServiceResult, TProcessState::Successful);
    ASSERT_EQ(pack->Invoices.size(), 2u);
    EXPECT_EQ(pack->Invoices[0]->UUID, "B");
    EXPECT_EQ(pack->Invoices[0]->StatusCode, 25);
    EXPECT_EQ(pack->Invoices[1]->UUID, "C");
    EXPECT_EQ(pack->Invoices[1]->StatusCode, 0);
    // The count takes in the whole list, including A, which GetAvaliableInvoice leaves out.
    EXPECT_EQ(adapter.GetAvaliableInvoiceCount(), 3);

    // the state of a sent invoice by its answer code
    set(kConnector, "gidenBelgeleriIndirEttn", Zipped("gidenBelgeleriIndirEttn", sample(1)));
    // Answer code and the StatusCode expected for it; 9999 stands for a code without a mapping of
    // its own, which gives 0.
    const std::pair<const char*, int> codes[] = {{"1000", -100}, {"1100", 25}, {"1150", 9988}, {"1300", 9987}, {"9999", 0}};
    for (const auto& [code, want] : codes) {
        set(kConnector, "gidenBelgeDurumSorgulaEttn",
            Peer("gidenBelgeDurumSorgulaEttn", state(QByteArray("<gonderimCevabiKodu>") + code +
                                                     "</gonderimCevabiKodu><gonderimCevabiDetayi>d</gonderimCevabiDetayi>")));
        const auto st = adapter.CheckInvoiceState("E-1");
        EXPECT_EQ(st->StatusCode, want) << code;
        // The state answer holds only a code and a detail, so the number has to come from the
        // downloaded document.
        EXPECT_EQ(st->InvoiceId, "DMY2018625143222");
        EXPECT_EQ(st->ServiceResultDescription, "d");
    }
    // registered users: two aliases, then none
    set(kConnector, "efaturaKullaniciBilgisi",
        Peer("efaturaKullaniciBilgisi", "<return><etiket>urn:mail:pk@x</etiket><unvan>X A.Ş.</unvan><kayitZamani>20200102030405</kayitZamani>"
                                        "</return><return><etiket>urn:mail:pk2@x</etiket><unvan>X A.Ş.</unvan></return>"));
    std::unique_ptr<ZtEF_EInvoiceCustomerList> l;
    EXPECT_TRUE(adapter.CheckCustomer("1111111111", l));
    ASSERT_EQ(l->CustomerInfoList.size(), 2u);
    EXPECT_EQ(l->CustomerInfoList[1]->Alias, "urn:mail:pk2@x");
    // kayitZamani is read as year, month, day, hour, minute, second without separators:
    // 20200102030405 is 2 January 2020, 03:04:05. The second alias has none and is listed all the
    // same.
    EXPECT_EQ(l->CustomerInfoList[0]->RegisterTime, QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    set(kConnector, "efaturaKullaniciBilgisi", Peer("efaturaKullaniciBilgisi", ""));
    // No user found returns false, yet the list is still handed out, with its state set to Error.
    EXPECT_FALSE(adapter.CheckCustomer("1111111111", l));
    EXPECT_EQ(l->ServiceResult, TProcessState::Error);
    EXPECT_TRUE(testdb::NoSecret(GetETempFolder(), {"Parola-77"}));
}

TEST_F(Qnb, ThePdfIsReplacedOnlyByAWholeNewOne) {
    connect();
    QDir().mkpath(dir.filePath("pdf"));
    const QString pdf = dir.filePath("pdf/fatura.pdf");
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("eski");
    // The old content must be on disk before the adapter runs, as the checks below read the file
    // by its path.
    f.close();
    set(kConnector, "gidenBelgeleriIndirEttn", Zipped("gidenBelgeleriIndirEttn", sample(1)));
    set(kConnector, "gelenBelgeleriIndirExt", Peer("gelenBelgeleriIndirExt", "<return>" +
                                                   ziparsiv::packBytes("bos.pdf", {}).toBase64() + "</return>"));
    // An entry of zero bytes counts as no invoice, and the old PDF stays. The outgoing operation
    // has a usable answer installed, so a download from the wrong direction would not raise this
    // message.
    EXPECT_EQ(Raised([&] { adapter.GetInvoicePDF("E", pdf, false, TIslemYonu::IyGelen); }), QString::fromUtf8("Fatura Bulunamadı."));
    EXPECT_EQ(readAll(pdf), "eski");
    set(kConnector, "gelenBelgeleriIndirExt", Zipped("gelenBelgeleriIndirExt", "%PDF-1.4 yeni", "f.pdf"));
    const auto info = adapter.GetInvoicePDF("E", pdf, false, TIslemYonu::IyGelen);
    EXPECT_EQ(readAll(pdf), "%PDF-1.4 yeni");
    ASSERT_NE(info, nullptr);
    // Hidden files are listed as well, so a leftover working file next to the PDF would be
    // noticed.
    EXPECT_EQ(QDir(dir.filePath("pdf")).entryList(QDir::Files | QDir::Hidden), QStringList{"fatura.pdf"});
    // nothing downloaded: the file stays as well
    set(kConnector, "gelenBelgeleriIndirExt", Peer("gelenBelgeleriIndirExt", "<return></return>"));
    EXPECT_EQ(Raised([&] { adapter.GetInvoicePDF("E", pdf, false, TIslemYonu::IyGelen); }), QString::fromUtf8("Fatura Bulunamadı."));
    EXPECT_EQ(readAll(pdf), "%PDF-1.4 yeni");
    // GetInvoiceXML touches nothing
    const int before = sent();
    adapter.GetInvoiceXML("E", dir.filePath("x.xml"));
    EXPECT_EQ(sent(), before);
    EXPECT_FALSE(QFile::exists(dir.filePath("x.xml")));
    EXPECT_TRUE(readAll(GetETempFolder() + "EFatura_Request_gelenBelgeleriIndirExt.xml").contains("*****"));
    EXPECT_TRUE(testdb::NoSecret(GetETempFolder(), {"Parola-77"}));
}

TEST_F(Qnb, AnswersToIncomingInvoices) {
    connect();
    set(kConnector, "gelenBelgeleriIndirExt", Zipped("gelenBelgeleriIndirExt", sample(1)));
    set(kConnector, "belgeGonder", Peer("belgeGonder", "<return><resultCode>AE00000</resultCode></return>"));
    set(kConnector, "belgelerAlindi", Peer("belgelerAlindi", "<return><resultCode>AE00000</resultCode></return>"));
    EXPECT_TRUE(adapter.AcceptInvoice("6be7cd25-94de-44f9-9f30-1a0d346b7035"));
    EXPECT_TRUE(adapter.RejectInvoice("6be7cd25-94de-44f9-9f30-1a0d346b7035", "Fiyat <yanlış> & eksik"));
    // Acceptance and rejection both go out through belgeGonder, in call order: index 0 is the
    // acceptance, index 1 the rejection.
    const QList<LoopbackSoap::Request> answers = of("belgeGonder");
    ASSERT_EQ(answers.size(), 2);
    QMap<QString, QByteArray> docs;
    for (int k = 0; k < 2; ++k) {
        const QStringList c = Children(answers[k]);
        EXPECT_EQ(c.value(0), "vergiTcKimlikNo=1234567803");
        EXPECT_EQ(c.value(1), "belgeTuru=UYGULAMA_YANITI_UBL");
        // The calls passed only the UUID; the number is read from the downloaded invoice.
        EXPECT_EQ(c.value(2), "belgeNo=DMY2018625143222");
        // section from field 1 keeps everything after the first '=', so the padding of the base64
        // text survives: "name=QUI=" gives "QUI=".
        const QByteArray x = QByteArray::fromBase64(c.value(3).section('=', 1).toLatin1());
        // The hash is taken over the XML itself, not over its base64 form.
        EXPECT_EQ(c.value(4), "belgeHash=" + Md5HexUtf8(QString::fromUtf8(x)));
        const xml::Document d = xml::Document::fromBytes(x);
        const xml::Node note = d.documentElement().childByLocalName("Note");
        if (k == 0) {
            EXPECT_FALSE(note) << "acceptance with a note";
        } else {
            // The reason holds '<', '>' and '&', so it comes back unchanged only if it was escaped
            // when written into the XML.
            EXPECT_EQ(note.text(), QString::fromUtf8("Fiyat <yanlış> & eksik"));
        }
        EXPECT_TRUE(x.contains(k == 0 ? "KABUL" : "RED"));
        EXPECT_TRUE(x.contains("6be7cd25-94de-44f9-9f30-1a0d346b7035"));
        EXPECT_EQ(ubltest::SemaHatalari(ubltest::ImzaYeriDolu(x), "UBL-ApplicationResponse-2.1.xsd"), QStringList());
        docs.insert(QStringLiteral("yanit%1.xml").arg(k), x);
    }
#ifdef LUMORA_UBLTR_RULES
    // Built only where LUMORA_UBLTR_RULES is defined. The keys tell the documents apart in a
    // failure: yanit0.xml is the acceptance, yanit1.xml the rejection.
    const QMap<QString, QStringList> rules = ubltest::KuralHatalari(docs, "efatura");
    for (auto it = rules.cbegin(); it != rules.cend(); ++it)
        EXPECT_TRUE(it.value().isEmpty()) << it.key().toStdString() << ": " << it.value().join(" | ").toStdString();
#endif
    // the rejection marks the invoice first; a failed mark sends no rejection
    const QList<LoopbackSoap::Request> all = kit.requests();
    int mark = -1, reject = -1;
    for (int k = 0; k < all.size(); ++k) {
        if (all[k].bodyElement().localName() == "belgelerAlindi") mark = k;
        // The acceptance sent a belgeGonder too; keeping the last index leaves that of the
        // rejection.
        if (all[k].bodyElement().localName() == "belgeGonder") reject = k;
    }
    EXPECT_LT(mark, reject);
    set(kConnector, "belgelerAlindi", Peer("belgelerAlindi", "<return><resultCode>AE00013</resultCode><resultText>Alınamadı</resultText></return>"));
    // A result code other than AE00000 raises an error made of the operation's name and the
    // resultText.
    EXPECT_EQ(Raised([&] { adapter.RejectInvoice("E", "x"); }), QString::fromUtf8("e-Sistem Hatası \"belgelerAlindi\"\r\nAlınamadı"));
    // Still the two from before: the failed mark stopped the rejection.
    EXPECT_EQ(of("belgeGonder").size(), 2);
    // an archive without entries: the invoice is not there
    set(kConnector, "gelenBelgeleriIndirExt", Peer("gelenBelgeleriIndirExt", "<return></return>"));
    EXPECT_EQ(Raised([&] { adapter.AcceptInvoice("E"); }), QString::fromUtf8("Fatura Bulunamadı."));
    EXPECT_EQ(of("belgeGonder").size(), 2);
    EXPECT_TRUE(testdb::NoSecret(GetETempFolder(), {"Parola-77"}));
}

TEST_F(Qnb, EArchiveSendReadsTheNumberItWasGiven) {
    connect();
    const struct {
        QByteArray answer;
        TProcessState result;
        QString number, description;
    } cases[] = {
        {"<return><resultCode>AE00000</resultCode><resultExtra><entry><key>faturaNo</key><value>GIB2025000000001</value></entry>"
         "<entry><key>uuid</key><value>x</value></entry></resultExtra></return>",
         TProcessState::Successful, "GIB2025000000001", {}},
        {"<return></return>", TProcessState::Error, {}, QString::fromUtf8("Fatura gönderiminde hatalar meydana geldi")},
    };
    // The first answer carries the number under the key faturaNo among other entries. The second
    // has no resultCode, which counts as a failure and gives the general error text.
    for (const auto& k : cases) {
        set(kArchive, "faturaOlustur", Peer("faturaOlustur", k.answer));
        ZtEF_SenderType s;
        s.SetUBLXML("<Invoice/>");
        s.GUID = "G-1";
        const auto r = adapter.SendEArchive(s);
        EXPECT_EQ(r->ServiceResult, k.result);
        EXPECT_EQ(r->ServiceResultDescription, k.description);
        if (k.result == TProcessState::Successful) {
            ASSERT_EQ(r->Invoices.size(), 1u);
            EXPECT_EQ(r->Invoices[0]->InvoiceId, k.number);
            // The UUID is the sender's GUID, not the "x" that the answer holds under uuid.
            EXPECT_EQ(r->Invoices[0]->UUID, "G-1");
        }
    }
    EXPECT_TRUE(readAll(GetETempFolder() + "EFatura_Request_faturaOlustur.xml").contains("*****"));
    EXPECT_TRUE(testdb::NoSecret(GetETempFolder(), {"Parola-77"}));
}

TEST_F(Qnb, TheComponentMakesTheAdapterAndHearsItsSends) {
    struct Recording : TZtEFatura {
        QList<TEventType> seen;
        void ProcessEvents(TEventType e, TProcessState, ZtEF_Result*) override { seen << e; }
    } c;
    c.SetIntegratorType(IT_QNB);
    // The component keeps the adapter it made; the cast proves its class and gives access to the
    // login setters.
    auto* a = dynamic_cast<TZtEFatura_QNB*>(c.Integrator);
    ASSERT_NE(a, nullptr);
    a->SetUserName("u");
    a->SetPassword("p");
    set(kUser, "wsLogin", Peer("wsLogin", "<return>ok</return>"));
    ASSERT_TRUE(a->Connect(false));
    set(kArchive, "faturaOlustur", Peer("faturaOlustur", "<return><resultCode>AE00000</resultCode></return>"));
    ZtEF_SenderType s;
    s.SetUBLXML("<Invoice/>");
    EXPECT_EQ(a->SendEArchive(s)->ServiceResult, TProcessState::Successful);
    // No hook was connected by hand here, so the event arrives only if the component did that
    // while making the adapter. The list also proves that there was just one.
    EXPECT_EQ(c.seen, QList<TEventType>{ET_SendEArchive});
    // the operations QNB does not offer answer nothing
    EXPECT_EQ(a->GetCustomerList(QDate(2025, 1, 1)), nullptr);
    EXPECT_EQ(a->CheckEArchiveState("G"), nullptr);
}
