/*
 * Checks a mail binding end to end against small SMTP servers started on this machine, comparing
 * what arrived with what the binding reported. A message is filled into the binding's SendData
 * record, built by Send2, and then either sent at once or saved to a file, loaded back and passed
 * on by SendRaw. The record outlives a send, so its contents carry over until Clear. Server
 * settings belong to one binding and have to be in place before it connects. An empty result text
 * means success; otherwise the start of the text tells the kind of failure.
 */
#include "platform/mail/ZtMailDLLU.h"
#include "platform/net/Smtp.h"
#include "tests/support/SmtpSunucu.h"

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ztmail;

namespace {

// The file closes when f leaves scope, so the bytes are on disk before the caller hands the
// returned path to the binding.
QString yaz(const QTemporaryDir& d, const QString& ad, const QByteArray& icerik) {
    QFile f(d.filePath(ad));
    f.open(QIODevice::WriteOnly);
    f.write(icerik);
    return f.fileName();
}

// Flattens the MIME tree into one comparable string by recursion: a leaf gives its bare type, a
// container adds its children in order, as in "multipart/mixed(text/html,text/plain)".
QString turler(const QJsonObject& node) {
    QString s = node["type"].toString();
    if (node.contains("parts")) {
        QStringList kids;
        for (const QJsonValue& k : node["parts"].toArray()) kids << turler(k.toObject());
        s += "(" + kids.join(",") + ")";
    }
    return s;
}

// Listening without a port number lets the system pick a free one. The server is destroyed on
// return, so nothing listens there and a connection to that port is refused.
int kapaliPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    return s.serverPort();
}

// One message built to a ".msg" file, loaded back and sent as stored.
QString dosyadanGonder(TMailDLL& dll, const QTemporaryDir& d, const QString& alici, const QString& konu = "Konu") {
    // The record keeps lists and addresses from an earlier call on the same binding, so it is
    // emptied before being filled.
    dll.SendData.Clear();
    dll.SendData.SenderMail = "satis@ornek.com";
    dll.SendData.ReceiverMail = alici;
    dll.SendData.Subject = konu;
    dll.SendData.HtmlText = "<p>Merhaba</p>";
    // With false the message is built but not sent; sending is left to SendRaw below, after the
    // trip through the file.
    EXPECT_EQ(dll.Send2(dll.SendData, false), "");
    const QString msg = d.filePath(alici + ".msg");
    dll.IdMessageSaveToFile(msg);
    dll.IdMessageLoadFromFile(msg);
    dll.Connect();
    return dll.SendRaw().trimmed();
}

} // namespace

TEST(MailKutuphanesi, TheBodyTravelsAsBase64WithOneMarkPerLineBreak) {
    struct Case {
        QString html, isaretli;
    };
    // A line feed, a carriage return and the pair of both each count as one break. In "\n\r\r\n"
    // the first two stand alone and the last two form a pair, which gives three marks, not four.
    for (const Case& c : {Case{"a\nb", "a^Mb"}, Case{"a\r\nb\rc\nd\r\n", "a^Mb^Mc^Md^M"}, Case{"\n\r\r\n", "^M^M^M"},
                          Case{"şğ", "şğ"}, Case{"", ""}}) {
        const QString k = TMailDLL::KodlaHtml(c.html);
        // The prefix is seven characters long, which is what mid(7) cuts off before decoding.
        ASSERT_TRUE(k.startsWith("base64:"));
        EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(k.mid(7).toLatin1())), c.isaretli) << c.html.toStdString();
    }
    EXPECT_EQ(TMailDLL::KodlaHtml("a\nb"), "base64:" + QByteArray("a^Mb").toBase64());
}

TEST(MailKutuphanesi, AStoredMessageReachesThePeerWithImagesAttachmentsAndReceipt) {
    SmtpSunucu smtp("plain");
    ASSERT_GT(smtp.port, 0) << "the SMTP stand-in did not start (python3-aiosmtpd)";
    QTemporaryDir d;
    // The length 8 is given explicitly for the PNG signature; the 40 bytes after it are filler, as
    // the image is carried and never drawn.
    const QString logo = yaz(d, "logo.png", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(40, 'x'));
    const QString ek = yaz(d, "ekstre.pdf", "%PDF-1.4 ekstre");
    TMailDLL dll;
    QStringList durumlar;
    dll.OnStatus = [&](const QString& s) { durumlar << s; };
    ASSERT_TRUE(dll.RegisterDLL());
    // A reference, not a copy: what is set through sd is what the binding holds.
    TSendData& sd = dll.SendData;
    sd.SenderMail = "satis@ornek.com";
    sd.DisplayText = "Ayşe Yılmaz<satis@ornek.com>";
    sd.ReceiverMail = "musteri@ornek.com";
    sd.Subject = "Şubat ekstresi";
    sd.HtmlText = "<p>Sayın müşterimiz,\r\n<img src=\"cid:logo.png\"></p>\n<p>Saygılar</p>";
    sd.ReadMore = true;
    sd.Files << ek;
    sd.HtmlFiles << logo;
    // Pairs by position with HtmlFiles, and has to match the "cid:logo.png" in the HTML for the
    // image to show inside the body.
    sd.HtmlFilesContentIds << "logo.png";
    // This binding was never given a server, so an empty result here shows that building needs no
    // connection.
    ASSERT_EQ(dll.Send2(sd, false), "");
    const QString msg = d.filePath("musteri@ornek.com.msg");
    dll.IdMessageSaveToFile(msg);
    ASSERT_TRUE(QFile::exists(msg));

    // a second binding, as a later run would, sends the file as stored
    TMailDLL ikinci;
    ikinci.OnStatus = [&](const QString& s) { durumlar << s; };
    ikinci.RegisterDLL();
    ikinci.SetSettings(smtp.port, "127.0.0.1", "", "", false, -1);
    ikinci.IdMessageLoadFromFile(msg);
    ikinci.Connect();
    EXPECT_TRUE(ikinci.Connected());
    ASSERT_EQ(ikinci.SendRaw(), "");
    ikinci.Disconnect(true);
    EXPECT_FALSE(ikinci.Connected());
    EXPECT_TRUE(durumlar.contains("Gönderildi...")) << durumlar.join('|').toStdString();

    // Mails are numbered from 1 in the order the server took them.
    const QJsonObject m = smtp.mail(1);
    ASSERT_FALSE(m.isEmpty());
    EXPECT_EQ(m["mail_from"].toString(), "satis@ornek.com");
    EXPECT_EQ(m["rcpt"].toArray().size(), 1);
    // The name was given without a space before the bracket; the header on the wire has one.
    EXPECT_EQ(SmtpSunucu::header(m, "From"), QStringList{"Ayşe Yılmaz <satis@ornek.com>"});
    EXPECT_EQ(SmtpSunucu::header(m, "To"), QStringList{"musteri@ornek.com"});
    EXPECT_EQ(SmtpSunucu::header(m, "Subject"), QStringList{"Şubat ekstresi"});
    // Comes from ReadMore, and asks for the receipt to go to the sender's address.
    EXPECT_EQ(SmtpSunucu::header(m, "Disposition-Notification-To"), QStringList{"satis@ornek.com"});
    const QJsonObject tree = m["tree"].toObject();
    // The inline image sits beside the HTML in the related part, while the attachment stays
    // outside it in the mixed part.
    EXPECT_EQ(turler(tree), "multipart/mixed(multipart/related(text/html,image/png),application/pdf)");
    const QJsonObject related = tree["parts"][0].toObject();
    // The lone line feed after the first paragraph arrives as a CRLF pair; the pair that was
    // already there is not doubled.
    EXPECT_EQ(related["parts"][0]["text"].toString(),
              "<p>Sayın müşterimiz,\r\n<img src=\"cid:logo.png\"></p>\r\n<p>Saygılar</p>");
    EXPECT_EQ(related["parts"][1]["filename"].toString(), "logo.png");
    EXPECT_EQ(QByteArray::fromBase64(tree["parts"][1]["data"].toString().toLatin1()), "%PDF-1.4 ekstre");
}

TEST(MailKutuphanesi, EmptyListsGiveABareBodyAndAnUnclearedRecordRepeatsItsAttachments) {
    SmtpSunucu smtp("plain");
    ASSERT_GT(smtp.port, 0);
    QTemporaryDir d;
    const QString ek = yaz(d, "not.txt", "ek");
    TMailDLL dll;
    dll.RegisterDLL();
    dll.SetSettings(smtp.port, "127.0.0.1", "", "", false, -1);
    TSendData& sd = dll.SendData;
    sd.SenderMail = "a@ornek.com";
    sd.ReceiverMail = "b@ornek.com";
    sd.HtmlText = "yalın";
    // With true Send2 builds and sends in one step, without a separate Connect.
    ASSERT_EQ(dll.Send2(sd, true), "");
    sd.Files << ek;
    ASSERT_EQ(dll.Send2(sd, true), "");
    sd.ReceiverMail = "c@ornek.com";  // no Clear: the attachment stays
    ASSERT_EQ(dll.Send2(sd, true), "");
    dll.Disconnect(true);
    ASSERT_EQ(smtp.mailSayisi(), 3);
    EXPECT_EQ(turler(smtp.mail(1)["tree"].toObject()), "text/html");
    EXPECT_TRUE(SmtpSunucu::header(smtp.mail(1), "Disposition-Notification-To").isEmpty());
    EXPECT_EQ(turler(smtp.mail(2)["tree"].toObject()), "multipart/mixed(text/html,text/plain)");
    // The third mail has one attachment, not two: the list is kept between sends but does not grow
    // by itself.
    EXPECT_EQ(turler(smtp.mail(3)["tree"].toObject()), "multipart/mixed(text/html,text/plain)");
    EXPECT_EQ(smtp.mail(3)["rcpt"].toArray()[0].toString(), "c@ornek.com");
    sd.Clear();
    EXPECT_TRUE(sd.Files.isEmpty() && sd.HtmlFiles.isEmpty() && sd.ReceiverMail.isEmpty());
    EXPECT_EQ(sd.Priority, mpNormal);
}

TEST(MailKutuphanesi, ErrorTextsCarryTheMarkerTheMailerSortsBy) {
    SmtpSunucu plain("plain"), auth("auth", "posta", "gizli"), drop("drop"), slow("slow"), notls("notls");
    for (const SmtpSunucu* s : {&plain, &auth, &drop, &slow, &notls}) ASSERT_GT(s->port, 0);
    // One failure or success per row. Where isaretsiz is set, the text must also be free of the
    // words that stand for a connection or login failure.
    struct Case {
        const char* ne;
        int port;
        QString user, pass;
        bool ssl;
        int timeout;
        QString alici, konu;
        QString bas;  // the text starts with it; empty: success
        bool isaretsiz = false;  // a refusal of this message only
    };
    const QString tls = net::tlsYokMetni();
    for (const Case& c : {
             Case{"closed port", kapaliPort(), "", "", false, -1, "x@ornek.com", "K", "Socket Error"},
             Case{"login refused", auth.port, "posta", "yanlis", false, -1, "x@ornek.com", "K", "Authorization"},
             Case{"login taken", auth.port, "posta", "gizli", false, -1, "x@ornek.com", "K", ""},
             Case{"line cut", drop.port, "", "", false, -1, "x@ornek.com", "K", "Socket Error"},
             Case{"slow answer", slow.port, "", "", false, 1500, "x@ornek.com", "K", "Socket Error"},
             Case{"recipient refused", plain.port, "", "", false, -1, "red@ornek.com", "K", "Sunucu", true},
             Case{"message refused", plain.port, "", "", false, -1, "x@ornek.com", "REDDET", "Sunucu", true},
             Case{"no STARTTLS offered", notls.port, "", "", true, -1, "x@ornek.com", "K", tls, true},
         }) {
        // A fresh folder and binding per row, so no connection, setting or stored message reaches
        // the next one.
        QTemporaryDir d;
        TMailDLL dll;
        dll.RegisterDLL();
        dll.SetSettings(c.port, "127.0.0.1", c.user, c.pass, c.ssl, c.timeout);
        const QString r = dosyadanGonder(dll, d, c.alici, c.konu);
        if (c.bas.isEmpty()) {
            EXPECT_EQ(r, "") << c.ne;
            continue;
        }
        EXPECT_TRUE(r.startsWith(c.bas)) << c.ne << ": " << r.toStdString();
        if (c.isaretsiz) {
            EXPECT_FALSE(r.contains("Socket Error") || r.contains("Host Not Found") ||
                         r.toUpper().contains("AUTHORIZATION") || r.toUpper().contains("PASSWORD"))
                << c.ne << ": " << r.toStdString();
        }
    }
    // The plain server saw just the two refused messages, and the auth server accepted one of its
    // two logins.
    EXPECT_EQ(plain.mailSayisi(), 0);
    EXPECT_EQ(auth.mailSayisi(), 1);
}

TEST(MailKutuphanesi, APasswordNeverTravelsInClearButToThisMachine) {
    QTemporaryDir d;
    TMailDLL dll;
    dll.RegisterDLL();
    // a documentation address: the refusal comes before any connection
    dll.SetSettings(25, "192.0.2.1", "posta", "gizli", false, 500);
    EXPECT_EQ(dosyadanGonder(dll, d, "x@ornek.com"), net::tlsYokMetni());
    for (const char* h : {"127.0.0.1", "localhost", "::1", "127.1.2.3"}) EXPECT_TRUE(net::loopback(h)) << h;
    for (const char* h : {"192.0.2.1", "mail.ornek.com", "", "128.0.0.1"}) EXPECT_FALSE(net::loopback(h)) << h;
}

TEST(MailKutuphanesi, StartTlsWithTheCertificateChecked) {
    SmtpSunucu smtp("starttls", "posta", "gizli");
    ASSERT_GT(smtp.port, 0);
    QTemporaryDir d;
    TMailDLL dll;
    dll.RegisterDLL();
    dll.SetSettings(smtp.port, "127.0.0.1", "posta", "gizli", true, -1);
    // No file of that name was written, so the server's certificate has no authority to be checked
    // against and the send must fail.
    dll.Kutuphane().SetCAFile(d.filePath("yok.pem"));
    EXPECT_FALSE(dosyadanGonder(dll, d, "x@ornek.com").isEmpty()) << "an unknown authority";
    // Ends the failed session so that the next Connect starts a new handshake with the authority
    // set below.
    dll.Disconnect(true);
    dll.Kutuphane().SetCAFile(smtp.ca());
    EXPECT_EQ(dosyadanGonder(dll, d, "y@ornek.com"), "");
    const QJsonObject m = smtp.mail(1);
    EXPECT_TRUE(m["tls"].toBool());
    EXPECT_TRUE(m["authenticated"].toBool());
}
