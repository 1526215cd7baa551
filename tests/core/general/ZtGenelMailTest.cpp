/*
 * Runs the outgoing messages of TZtGenelCmp against partners on the same machine: an SMTP server
 * started by the test, a shell script in the place of the SMS program, a local datagram socket for
 * debug output and a database for the request queue. The send functions report success as an empty
 * string and failure as text, so the tests check that result first and then what the other side
 * received. The SMS tests share a fixture that swaps the static wait function for a faster one and
 * restores it afterwards. Template filling and the SMS character counter are tested on plain data
 * without a partner.
 */
#include "tests/support/TestHome.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "core/general/SmsListesi.h"
#include "core/util/TUtils.h"
#include "platform/Processes.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Transaction.h"
#include "tests/core/general/WriteFile.h"
#include "tests/support/AdDbTest.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/SmtpSunucu.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// ---- mail against a loopback SMTP server of the test's own

int closedPort() {
    // The system picks a free port, and the server object closes it on return, so a connection to
    // the returned number is refused.
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    return s.serverPort();
}

// Flattens the MIME tree to one string by recursion, so a whole structure can be compared at once.
// A node with parts becomes its type and its children in brackets, as in
// "multipart/alternative(text/plain,text/html)"; a node without parts is just its type.
QString types(const QJsonObject& node) {
    QString s = node["type"].toString();
    if (node.contains("parts")) {
        QStringList kids;
        for (const QJsonValue& k : node["parts"].toArray()) kids << types(k.toObject());
        s += "(" + kids.join(",") + ")";
    }
    return s;
}

// Matches for example "Hata : 05.03.2024:09:07 text". The final .+ demands a message after the
// time, so an error line without a reason fails.
const QRegularExpression kHataSatiri("^Hata : \\d\\d\\.\\d\\d\\.\\d{4}:\\d\\d:\\d\\d .+");

TEST(GenelMail, HtmlMailWithAttachmentsOverStartTls) {
    SmtpSunucu smtp("starttls", "posta", "gizli");
    ASSERT_GT(smtp.port, 0) << "the SMTP stand-in did not start (python3-aiosmtpd, openssl)";
    QTemporaryDir d;
    QByteArray binary;
    // All 256 byte values occur, among them NUL, CR and LF, so any line-end conversion or text
    // decoding of the attachment would change it.
    for (int i = 0; i < 256; ++i) binary += char(i);
    const QString a1 = writeTestFile(d, "fatura.pdf", binary);
    const QString a2 = writeTestFile(d, "not.txt", "ikinci ek");
    const QStringList attachments{a1, a2};
    TZtGenelCmp g;
    // The test server's certificate is accepted only through this CA file; without it the sending
    // ends in a certificate error, as a later test shows.
    g.MailCAFile = smtp.ca();
    const QString html = "<HTML><body>Sayın müşterimiz, <b>ğüşıöç</b></body></HTML>";
    // The recipients are one comma-separated text, and the subject contains a line break followed
    // by what would be a header of its own if the break reached the mail.
    const QString r = g.OtmMailGonder("127.0.0.1", "Ayşe Yılmaz", "ayse@ornek.com", "posta", "gizli",
                                      "bir@ornek.com, iki@ornek.com", "Fatura\r\nBcc: gizli@kotu.com Şubat", html,
                                      smtp.port, true, &attachments);
    ASSERT_EQ(r, "");
    const QJsonObject m = smtp.mail(1);
    ASSERT_FALSE(m.isEmpty());
    EXPECT_TRUE(m["tls"].toBool());
    EXPECT_TRUE(m["authenticated"].toBool());
    EXPECT_EQ(m["mail_from"].toString(), "ayse@ornek.com");
    // Two envelope recipients, so the address in the subject did not become a third one. Only the
    // line break is removed, which joins the words to "FaturaBcc:".
    EXPECT_EQ(m["rcpt"].toArray().size(), 2);
    EXPECT_EQ(SmtpSunucu::header(m, "Subject"), QStringList{"FaturaBcc: gizli@kotu.com Şubat"}) << "one header line";
    EXPECT_TRUE(SmtpSunucu::header(m, "Bcc").isEmpty());
    EXPECT_EQ(SmtpSunucu::header(m, "From"), QStringList{"Ayşe Yılmaz <ayse@ornek.com>"});
    EXPECT_EQ(SmtpSunucu::header(m, "Reply-To"), QStringList{"ayse@ornek.com"});
    EXPECT_EQ(SmtpSunucu::header(m, "To"), QStringList{"bir@ornek.com, iki@ornek.com"});
    EXPECT_EQ(SmtpSunucu::header(m, "X-Priority"), QStringList{"3"});

    const QJsonObject tree = m["tree"].toObject();
    EXPECT_EQ(types(tree), "multipart/mixed(multipart/related(multipart/alternative(text/plain,text/html)),"
                           "application/octet-stream,application/octet-stream)");
    const QJsonObject related = tree["parts"][0].toObject();
    // The type parameter of multipart/related names the type of its root part, so it must agree
    // with the first child.
    EXPECT_EQ(related["param_type"].toString(), "multipart/alternative");
    const QJsonArray texts = related["parts"][0]["parts"].toArray();
    // The plain alternative is a fixed text and not the HTML without its tags.
    EXPECT_EQ(texts[0]["text"].toString(), "HTML MESSAGE");
    EXPECT_EQ(texts[0]["charset"].toString(), "utf-8");
    EXPECT_EQ(texts[1]["text"].toString().trimmed(), html);
    EXPECT_EQ(texts[1]["charset"].toString(), "utf-8");
    EXPECT_EQ(tree["parts"][1]["filename"].toString(), "fatura.pdf");
    // The server hands attachments over in base64, because JSON strings cannot carry arbitrary
    // bytes.
    EXPECT_EQ(QByteArray::fromBase64(tree["parts"][1]["data"].toString().toLatin1()), binary) << "byte for byte";
    EXPECT_EQ(tree["parts"][2]["filename"].toString(), "not.txt");
    EXPECT_EQ(QByteArray::fromBase64(tree["parts"][2]["data"].toString().toLatin1()), "ikinci ek");
}

TEST(GenelMail, PlainMailWithoutTlsAndABareFrom) {
    SmtpSunucu smtp("plain");
    ASSERT_GT(smtp.port, 0);
    TZtGenelCmp g;
    // A sender name of blanks counts as none, so the From header is the bare address without angle
    // brackets. No argument says whether the body is HTML: this text has no markup and gets only a
    // text/plain part, inside the same three multipart levels.
    const QString r = g.OtmMailGonder("127.0.0.1", "   ", "ali@ornek.com", "", "", "veli@ornek.com", "Selam",
                                      "Satır bir\nİkinci satır: çğş", smtp.port, false, nullptr);
    ASSERT_EQ(r, "");
    const QJsonObject m = smtp.mail(1);
    EXPECT_FALSE(m["tls"].toBool());
    EXPECT_EQ(SmtpSunucu::header(m, "From"), QStringList{"ali@ornek.com"});
    EXPECT_EQ(types(m["tree"].toObject()), "multipart/mixed(multipart/related(multipart/alternative(text/plain)))");
    const QJsonObject text = m["tree"]["parts"][0]["parts"][0]["parts"][0].toObject();
    EXPECT_EQ(text["text"].toString().trimmed(), "Satır bir\nİkinci satır: çğş");
}

TEST(GenelMail, FailuresBecomeTheErrorLineAndTlsNeverFallsBack) {
    SmtpSunucu tls("starttls", "posta", "gizli");
    SmtpSunucu notls("notls");
    ASSERT_GT(tls.port, 0);
    ASSERT_GT(notls.port, 0);
    TZtGenelCmp g;
    g.MailCAFile = tls.ca();
    // Only port, password and TLS wish vary, so each failure below has a single cause.
    auto send = [&](int port, const QString& pass, bool ssl) {
        return g.OtmMailGonder("127.0.0.1", "", "a@ornek.com", "posta", pass, "b@ornek.com", "Konu", "Metin", port, ssl,
                               nullptr);
    };
    // Only the password is wrong here. The server's own wording must appear in the result, which
    // the search for "denied" checks.
    const QString refused = send(tls.port, "yanlis", true);
    EXPECT_TRUE(kHataSatiri.match(refused).hasMatch()) << refused.toStdString();
    EXPECT_TRUE(refused.contains("denied", Qt::CaseInsensitive)) << refused.toStdString();
    const QString closed = send(closedPort(), "gizli", true);
    EXPECT_TRUE(kHataSatiri.match(closed).hasMatch()) << closed.toStdString();
    // TLS is requested from a server that does not offer it. The call must fail before anything is
    // delivered, or login and text would travel unencrypted.
    const QString noStartTls = send(notls.port, "gizli", true);
    EXPECT_TRUE(kHataSatiri.match(noStartTls).hasMatch()) << noStartTls.toStdString();
    EXPECT_TRUE(notls.mail(1).isEmpty()) << "no plain fallback";
    // The CA is cleared only now, because the cases above need it to fail for their own reasons.
    // Port and password are right in the next call, which leaves the certificate as the only
    // cause.
    g.MailCAFile.clear();
    const QString untrusted = send(tls.port, "gizli", true);
    EXPECT_TRUE(kHataSatiri.match(untrusted).hasMatch()) << untrusted.toStdString();
    EXPECT_TRUE(untrusted.contains("certificate", Qt::CaseInsensitive)) << untrusted.toStdString();
    // This covers every attempt on that server, the wrong password as well as the unknown
    // certificate.
    EXPECT_TRUE(tls.mail(1).isEmpty());
}

// ---- SMS through a stand-in sender

// A folder with a stand-in "telvexa.exe" whose behaviour the file "davranis" names.
class GenelSms : public ::testing::Test {
protected:
    void SetUp() override {
        // The slash is needed because paths are joined by plain appending, as in folder + "SMS".
        folder = dir.path() + "/";
        // SmsBekle is static and outlives the fixture. The replacement captures this, so TearDown
        // has to put the old function back before the object is gone.
        keep = TZtGenelCmp::SmsBekle;
        // the wait's clock: every sleep counts in full, a twentieth of it passes
        TZtGenelCmp::SmsBekle = [this](int ms) {
            // A requested wait of 500 ms adds 500 to waited but sleeps only 25 ms, so the limits
            // can be tested in counted time.
            waited += ms;
            QThread::msleep(ulong(ms / 20));
        };
    }
    void TearDown() override { TZtGenelCmp::SmsBekle = keep; }
    void sender(const QByteArray& behaviour) {
        writeTestFile(dir, "davranis", behaviour);
        // The script goes to its own folder, records its arguments and process id, and then acts
        // on davranis. An unlisted word such as "sessiz" matches no branch, so the script ends
        // without an answer file. The octal codes in the error text are single bytes, \366 for ö
        // and \375 for ı in the Turkish Windows code page, so the reader must decode that code
        // page and not UTF-8.
        const QString p = writeTestFile(dir, "telvexa.exe",
                                        "#!/bin/sh\n"
                                        "cd \"$(dirname \"$0\")\"\n"
                                        "echo \"$@\" > args.txt\n"
                                        "echo $$ > pid.txt\n"
                                        "case \"$(cat davranis)\" in\n"
                                        "ok) echo ok > SMS/smsok.txt ;;\n"
                                        "hata) printf 'CODE=5\\r\\nDESCRIPTION=Bakiye yetersiz, \\366deme yap\\375n\\r\\n' > SMS/smserror.txt ;;\n"
                                        "asili) trap '' TERM; while :; do sleep 0.05; done ;;\n"
                                        "esac\n");
        // Without the execute bit the script could not be started as a program.
        QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // The pattern also matches smsok.txt and smserror.txt, so the counts below hold only when the
    // answer files have been removed.
    QStringList requests() const { return QDir(folder + "SMS").entryList({"*.txt"}, QDir::Files); }
    QTemporaryDir dir;
    QString folder;
    TZtGenelCmp g;
    std::function<void(int)> keep;
    int waited = 0;
};

// One test for every case that starts a sender: the wait counts every
// process of that name, so senders of parallel tests would disturb each other.
TEST_F(GenelSms, TheSendersAnswersTheRequestFileAndAHangingSender) {
    const struct {
        const char* behaviour;
        QString result;
    } cases[] = {{"ok", ""},
                 {"hata", QString::fromUtf8("Bakiye yetersiz, ödeme yapın")},
                 {"sessiz", QString::fromUtf8("Mesaj gönderilemedi.")}};
    for (const auto& c : cases) {
        sender(c.behaviour);
        // waited keeps adding up within one test, so it is reset before each measured call.
        waited = 0;
        EXPECT_EQ(g.OtomatikSMSGonder(folder, "0532 123 45 67", "Merhaba"), c.result) << c.behaviour;
        // An answer file left behind would be taken for the answer to the next request.
        EXPECT_FALSE(QFile::exists(folder + "SMS/smsok.txt")) << "answer files are removed";
        EXPECT_FALSE(QFile::exists(folder + "SMS/smserror.txt"));
        // Even the sender that ends without an answer stays below this limit, so the end of the
        // process is noticed and the full wait is not used up.
        EXPECT_LT(waited, 10000) << c.behaviour;
        QThread::msleep(2); // a new request file name
    }
    EXPECT_EQ(requests().size(), 3) << "request files stay";

    // the request file: the message on one line with its letters adjusted, the number twice
    QDir(folder + "SMS").removeRecursively();
    // The SMS folder was just deleted, so the call has to create it again, and the one file found
    // afterwards belongs to this request.
    sender("ok");
    ASSERT_EQ(g.OtomatikSMSGonder(folder, "05321234567", "Merhaba\r\nŞükrü\rçok\nselam"), "");
    const QStringList files = requests();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(QRegularExpression("^\\d{17}\\.txt$").match(files[0]).hasMatch()) << files[0].toStdString();
    QFile f(folder + "SMS/" + files[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // CR LF, a single CR and a single LF each become one space. The expected text goes through
    // CepTelHarfDuzelt and ToAnsi itself, so this checks that both are applied, not which letters
    // they change.
    EXPECT_EQ(f.readAll(), TUtils::ToAnsi(TZtGenelCmp::CepTelHarfDuzelt("Merhaba Şükrü çok selam")) +
                               "\r\n05321234567|05321234567|\r\n");
    QFile args(folder + "args.txt");
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    // The program receives the file name without its folder.
    EXPECT_EQ(args.readAll().trimmed(), "TOPLUSMS_SILENT " + files[0].toLatin1());

    // a sender that ignores SIGTERM and never ends
    sender("asili");
    waited = 0;
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(g.OtomatikSMSGonder(folder, "05321234567", "x"), QString::fromUtf8("Mesaj gönderilemedi."));
    // The script writes its id before it starts to loop, so the file is there even though the
    // process had to be killed. The id singles out this one process among those of the same name.
    QFile pid(folder + "pid.txt");
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    const int senderPid = pid.readAll().trimmed().toInt();
    ASSERT_GT(senderPid, 0);
    EXPECT_FALSE(platform::processesNamed("telvexa.exe").contains(senderPid)) << "the sender was ended";
    // The limits are in counted time: at least 2000 + 21 * 500 = 12500 ms, which is about 625 ms
    // of real sleep, and at most 62500 ms, about 3.1 s.
    EXPECT_GE(waited, 2000 + 21 * 500) << "ended from the 21st pass on";
    EXPECT_LE(waited, 60000 + 2500) << "the wait is bound";
    EXPECT_LT(t.elapsed(), 20000);

    // a list's request file: the sender started with the list's start word and the file's name
    sender("sessiz");
    // The old file is removed so that its return proves a new start. The sender may still be
    // starting when the call returns, so the loop below waits up to 1000 * 10 ms for it.
    QFile::remove(folder + "args.txt");
    // The start word ends in a blank because the file name follows it directly.
    const auto r = sms::TopluSMSGonder(folder, {"Mesaj", "90-532-1234567|Ali"}, "TOPLUSMS ");
    ASSERT_FALSE(r.Dosya.isEmpty());
    EXPECT_TRUE(r.ProgramVar);
    EXPECT_TRUE(r.Hata.isEmpty()) << r.Hata.toStdString();
    QFile started(folder + "args.txt");
    for (int i = 0; i < 1000 && !started.exists(); ++i) QThread::msleep(10);
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    EXPECT_EQ(started.readAll().trimmed(), "TOPLUSMS " + r.Dosya.toLatin1());
}

TEST_F(GenelSms, AListsRequestFileKeepsEarlierFilesAndItsRecipientsFields) {
    // The first entry is the message, and its #1 and #3 reach the file unchanged. SmsAliciSatiri
    // joins the fields with a bar, so a bar or line break inside a field becomes a space;
    // otherwise "10,00" would no longer be the third field.
    const QStringList lines{QString::fromUtf8("Sayın #1\r\nborcunuz #3"),
                            sms::SmsAliciSatiri({"90-532-1234567", QString::fromUtf8("Şükrü|Ltd\nŞti"), "10,00"})};
    const auto a = sms::TopluSMSGonder(folder, lines, "TOPLUSMS ");
    const auto b = sms::TopluSMSGonder(folder, lines, "TOPLUSMS ");
    // The request file is written even when no program is found, so Dosya and ProgramVar have to
    // be looked at separately.
    EXPECT_FALSE(a.ProgramVar) << "no sender in the folder";
    ASSERT_FALSE(a.Dosya.isEmpty());
    ASSERT_FALSE(b.Dosya.isEmpty());
    EXPECT_NE(a.Dosya, b.Dosya) << "a second file in the same second takes a suffix";
    // The suffix is optional in the pattern because the two calls may fall into different seconds.
    EXPECT_TRUE(QRegularExpression("^\\d{14}(_\\d+)?\\.txt$").match(b.Dosya).hasMatch()) << b.Dosya.toStdString();
    EXPECT_EQ(requests().size(), 2) << "the files stay";
    for (const QString& name : {a.Dosya, b.Dosya}) {
        QFile f(folder + "SMS/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), TUtils::ToAnsi(QString::fromUtf8("Sayın #1 borcunuz #3\r\n"
                                                                 "90-532-1234567|Şükrü Ltd Şti|10,00\r\n")));
    }
}

TEST_F(GenelSms, MissingProgramAndAnInvalidNumber) {
    // An answer from an earlier run lies ready. It must be deleted before the wait, or it would
    // pass for the success of this request.
    writeTestFile(dir, "SMS/smsok.txt", "eski cevap");
    EXPECT_EQ(g.OtomatikSMSGonder(folder, "05321234567", "x"),
              QString::fromUtf8("Telvexa.exe programı bulunamadı. Bu programı Cd nizdeki ZT_ARAC klasöründen veya "
                                "internet sitemizden edinebilirsiniz."));
    EXPECT_FALSE(QFile::exists(folder + "SMS/smsok.txt"));
    EXPECT_EQ(requests().size(), 1) << "the request file is written first";

    // A fresh folder is used, because the SMS folder already exists in the other one. Its absence
    // afterwards shows that the number is checked before anything is written.
    QTemporaryDir other;
    EXPECT_EQ(g.OtomatikSMSGonder(other.path() + "/", "abc", "x"),
              QString::fromUtf8("Cep telefonu numarası girilmemiş veya hatalı - abc"));
    EXPECT_FALSE(QDir(other.path() + "/SMS").exists()) << "no file written";
}

// ---- templates, counter

TEST(GenelSablon, PlaceholdersFilledInOnePass) {
    db::MemDataSet cari;
    cari.addField("ADI", db::FieldType::String, 40);
    cari.addField("KODU", db::FieldType::String, 10);
    cari.open();
    // Both values contain brackets, and KODU holds its own placeholder. If inserted values were
    // scanned again, that one would be replaced without end.
    cari.appendRecord({"Ali [Veli]", "[CARI.KODU]"});
    db::MemDataSet fatura;
    fatura.addField("NO", db::FieldType::String, 10);
    fatura.open();
    fatura.appendRecord({"F-1"});
    TZtGenelCmp g;
    // Names and sets belong together by position. The small "cari" shows that table names are
    // matched without regard to case.
    const QStringList names{"cari", "FATURA"};
    const QList<db::DataSet*> sets{&cari, &fatura};
    // Without the strict flag an unknown table or field becomes empty text, which leaves two
    // blanks in "önce  sonra". An opening bracket with no closing one is dropped, while a lone
    // closing one stays. In "[a [CARI.ADI] b" the placeholder runs from the first opening to the
    // first closing bracket, names no known table and vanishes, so only " b" is left.
    const struct {
        const char* text;
        const char* result;
    } cases[] = {{"Sayın [CARI.ADI], [FATURA.NO] no'lu fatura", "Sayın Ali [Veli], F-1 no'lu fatura"},
                 {"[CARI.KODU] kendini anar", "[CARI.KODU] kendini anar"},
                 {"[CARI.ADI][CARI.ADI]", "Ali [Veli]Ali [Veli]"},
                 {"önce [CARI.YOK] sonra", "önce  sonra"},
                 {"önce [STOK.ADI] sonra", "önce  sonra"},
                 {"açık [ parantez", "açık  parantez"},
                 {"[a [CARI.ADI] b", " b"},
                 {"yalnız ] kapanış", "yalnız ] kapanış"},
                 {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(g.MakeMailSMSSablon(QString::fromUtf8(c.text), names, sets, false, '[', ']'), QString::fromUtf8(c.result))
            << c.text;
    EXPECT_EQ(g.MakeMailSMSSablon("<CARI.ADI>!", names, sets, false, '<', '>'), "Ali [Veli]!");
    // The flag true turns an unknown field or table into an error.
    EXPECT_THROW(g.MakeMailSMSSablon("[CARI.YOK]", names, sets, true, '[', ']'), std::runtime_error);
    EXPECT_THROW(g.MakeMailSMSSablon("[STOK.ADI]", names, sets, true, '[', ']'), std::runtime_error);
    // Equal opening and closing marks are refused even without the strict flag, since the start
    // and end of a placeholder could not be told apart.
    EXPECT_THROW(g.MakeMailSMSSablon("|CARI.ADI|", names, sets, false, '|', '|'), std::invalid_argument);
    // The call is repeated to read the message, which EXPECT_THROW does not hand over. That it
    // throws at all is checked above.
    try {
        g.MakeMailSMSSablon("[STOK.ADI]", names, sets, true, '[', ']');
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("Tanımlanamayan Tablo Adı : \r\nSTOK"));
    }
}

TEST(GenelSablon, SmsCounterWithAndWithoutLongMessages) {
    QTemporaryDir home;
    // smsayar.txt is looked up in this folder, so the test must not see the file of the real home.
    // restoreHome at the end undoes the change for the tests that follow.
    qputenv("LUMORA_HOME", home.path().toUtf8());
    TZtGenelCmp g;
    EXPECT_FALSE(g.UzunSmsAktif());
    // The first number is what remains of 160 and may go below zero. A link takes 66 characters,
    // which leaves 94.
    EXPECT_EQ(g.SmsMemoLabelCaption("", false), "160/160");
    EXPECT_EQ(g.SmsMemoLabelCaption("", true), "94/160");
    EXPECT_EQ(g.SmsMemoLabelCaption(QString(170, 'a'), false), "-10/160");
    writeTestFile(home, "smsayar.txt", "DIGER=1\r\nKARAKTERSAYISISERBEST=true\r\n");
    EXPECT_FALSE(g.UzunSmsAktif()) << "exact case";
    writeTestFile(home, "smsayar.txt", "DIGER=1\r\nKARAKTERSAYISISERBEST=True\r\n");
    // The same object sees the changed file, so the setting is read again on each call and not
    // kept.
    EXPECT_TRUE(g.UzunSmsAktif());
    // Long messages show the characters used and the parts of 160, rounded up: 170 gives 2 and 320
    // still gives 2. With the link, 94 + 66 = 160 fits one message and 95 + 66 = 161 needs two.
    const struct {
        int length;
        bool link;
        const char* caption;
    } cases[] = {{0, false, "0 karakter 0 SMS"}, {160, false, "160 karakter 1 SMS"}, {170, false, "170 karakter 2 SMS"},
                 {94, true, "160 karakter 1 SMS"}, {95, true, "161 karakter 2 SMS"}, {320, false, "320 karakter 2 SMS"}};
    for (const auto& c : cases) EXPECT_EQ(g.SmsMemoLabelCaption(QString(c.length, 'x'), c.link), c.caption) << c.length;
    testdb::restoreHome();
}

TEST(GenelDebug, OutputStringGoesToTheDebugChannelWithTheProgramsName) {
    QTemporaryDir d;
    const QByteArray path = QFile::encodeName(d.filePath("hata.sock"));
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    // The socket must be bound before OutputString runs, or the datagram would have no receiver.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    qputenv("LUMORA_DEBUG_SOCKET", path);
    TZtGenelCmp::OutputString(QString::fromUtf8("e-belge listesi açıldı"));
    qunsetenv("LUMORA_DEBUG_SOCKET");
    char buf[512] = {};
    // A local datagram is already queued when the sender returns, so there is nothing to wait for.
    // If none was sent, recv fails at once and the test does not hang.
    const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
    ::close(fd);
    ASSERT_GT(n, 0);
    EXPECT_EQ(QString::fromUtf8(buf, int(n)), QString::fromUtf8("test_core_general - e-belge listesi açıldı"));
}

// ---- the queue in the company list

class GenelKuyruk : public testdb::AdDbTest {
protected:
    schema::DbKind kind() const override { return schema::DbKind::Company; }
    TZtTessaroGenelCmp g;
};

TEST_F(GenelKuyruk, ARequestIsARowOfItsOwn) {
    // User and time are not arguments of SendMailSMS; it takes them from these members for
    // KAYDEDEN and KAYIT_TARIHI. The fixed time allows an exact comparison.
    g.LoginUserName = "KULLANICI";
    g.ServerDate = QDateTime(QDate(2026, 12, 16), QTime(9, 30));
    // 17 characters times 3000 make 51000, more than a Firebird VARCHAR can hold, so a shortened
    // template would show. The placeholders are stored unfilled.
    const QString sablon = QString("Sayın [CARI.ADI] ").repeated(3000);
    const qint64 k1 = g.SendMailSMS(c, "DEMO", 2026, "CARI", 2, "ali@ornek.com", "Ekstre", sablon);
    const qint64 k2 = g.SendMailSMS(c, "DEMO", 2026, "FATURA", 1, "05321234567", "", "kısa");
    EXPECT_GT(k1, 0);
    // The result is the key of the new row, and two requests in a row get neighbouring keys.
    EXPECT_EQ(k2, k1 + 1);
    auto q = g.QueryCreate(c, QString("SELECT * FROM MAILSMS_KUYRUK WHERE BLKODU=%1").arg(k1), false);
    ASSERT_FALSE(q->isEmpty());
    EXPECT_EQ(q->fieldByName("SIRKETKODU").asString(), "DEMO");
    EXPECT_EQ(q->fieldByName("CALISMA_YILI").asInteger(), 2026);
    EXPECT_EQ(q->fieldByName("MODUL").asString(), "CARI");
    EXPECT_EQ(q->fieldByName("KAYDEDEN").asString(), "KULLANICI");
    EXPECT_EQ(q->fieldByName("GONDERIM_TIPI").asInteger(), 2);
    EXPECT_EQ(q->fieldByName("ALICI_ADRES").asString(), "ali@ornek.com");
    EXPECT_EQ(q->fieldByName("KONU").asString(), "Ekstre");
    EXPECT_EQ(q->fieldByName("KAYIT_TARIHI").asDateTime(), g.ServerDate);
    EXPECT_EQ(q->fieldByName("SABLON").asString(), sablon);

    // a company code wider than the company list's: nothing is stored
    EXPECT_ANY_THROW(g.SendMailSMS(c, QString(21, 'X'), 2026, "CARI", 2, "a", "b", "c"));
    // The two rows are the requests from above; the failed call added none.
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM MAILSMS_KUYRUK").toInt(), 2);
}

} // namespace
