// The mail of a report: the Outlook 2010 recipient rule, the unsent mail file
// read by Python's email package, and the route a design run takes, the
// recipient dialog driven as a user does.
#include "core/general/ZtGenel.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/MailSorU.h"
#include "reporting/engine/ZrpDosya.h"
#include "tests/platform/report/PdfText.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace rapor;

// Every piece between semicolons is trimmed and gets its own smtp: prefix. The third case pins the
// trailing semicolon: the empty piece after it is kept and prefixed too, so the result ends in
// ";smtp:".
TEST(Mail, Outlook2010Recipients) {
    struct Case {
        QString in, out;
    };
    for (const Case& c : {Case{"ali@ornek.com", "smtp:ali@ornek.com"},
                          Case{"ali@ornek.com; veli@ornek.com ", "smtp:ali@ornek.com;smtp:veli@ornek.com"},
                          Case{" ali@ornek.com ;veli@ornek.com;", "smtp:ali@ornek.com;smtp:veli@ornek.com;smtp:"}})
        EXPECT_EQ(Outlook2010Alici(c.in), c.out) << c.in.toStdString();
}

// The message is parsed back instead of compared byte by byte, so the folding of headers or the
// encoding of the attachment may change as long as the meaning stays.
TEST(Mail, TheUnsentMailFileReadsBack) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("mail.pdf");
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 sahte");
    // Closing flushes the bytes to disk, so SaveToEmlFile finds the whole attachment when it opens
    // it by path.
    f.close();
    // The fresh temporary folder has no SendMail in it, so the save succeeds only if the function
    // creates the missing folder.
    const QString eml = dir.filePath("SendMail/mail1.eml");
    ASSERT_TRUE(SaveToEmlFile(eml, QStringLiteral("smtp:ali@ornek.com;smtp:veli@ornek.com"), QStringLiteral("Fatura Şubat"),
                              QString(), pdf));
    // json.dumps escapes letters outside ASCII, so what comes back through the pipe does not
    // depend on the console's encoding.
    const QString out = pdftest::run(QStringLiteral(LUMORA_PYTHON3),
                                     {QStringLiteral("-c"),
                                      QStringLiteral("import email,email.header,json,sys\n"
                                                     "m=email.message_from_binary_file(open(sys.argv[1],'rb'))\n"
                                                     "s=str(email.header.make_header(email.header.decode_header(m['Subject'])))\n"
                                                     "a=[p for p in m.walk() if p.get_filename()]\n"
                                                     "print(json.dumps([m['X-Unsent'],m['To'],s,m.get_content_type(),"
                                                     "a[0].get_filename(),a[0].get_payload(decode=True).decode('latin-1')]))"),
                                      eml});
    EXPECT_EQ(out.trimmed(), QStringLiteral(R"(["1", "smtp:ali@ornek.com;smtp:veli@ornek.com", "Fatura \u015eubat", )"
                                            R"("multipart/mixed", "mail.pdf", "%PDF-1.4 sahte"])"));
}

namespace {
// The mailer is handed over as a unique_ptr and may be gone when the test looks, so it writes into
// a list owned by the test, which must outlive it.
struct FakeMailer : ITopluPosta {
    QStringList* log;
    explicit FakeMailer(QStringList* l) : log(l) {}
    void SetStorageFileName(const QString& n) override { *log << "storage:" + n; }
    bool Gonder(const QString& a, const QString&, const QString& d) override {
        *log << "send:" + a + "|" + d;
        return true;
    }
};

// A report component with its outside effects replaced by log entries, and a one-label design
// saved to disk. The replaced hooks are global and capture this object, so only one MailRun may
// live at a time.
struct MailRun {
    QTemporaryDir dir;
    TZtGenelCmp genel;
    TZtRapor r;
    QStringList messages, log;
    QString design;
    MailRun() {
        r.ZtGenel = &genel;
        // This address must come back as the text the dialog proposes; send() checks it there.
        r.OnGetMailAdress = [](TZtRapor&, QString& a) { a = QStringLiteral("cari@ornek.com"); };
        TZtRapor::MesajGoster = [this](const QString& m, const QString&) { messages << m; };
        MailProgramiCalistir = [this](const QString& p, const QStringList& a) {
            log << p + " " + a.join(' ');
            return true;
        };
        DosyaAc = [this](const QString& f) {
            log << "open:" + f;
            return true;
        };
        // The classes have to be registered before Yap can make objects of them by name.
        RaporSiniflariniKaydet();
        Nesneler d;
        auto qr = SinifKaydi::Genel().Yap(QStringLiteral("TQuickRep"));
        qr->Name = QStringLiteral("Report1");
        auto b = SinifKaydi::Genel().Yap(QStringLiteral("TQRBand"));
        b->Name = QStringLiteral("B");
        b->Set(QStringLiteral("BandType"), QStringLiteral("rbTitle"));
        auto l = SinifKaydi::Genel().Yap(QStringLiteral("TQRLabel"));
        l->Name = QStringLiteral("L");
        l->Set(QStringLiteral("Caption"), QStringLiteral("Ekstre"));
        l->Set(QStringLiteral("Width"), QStringLiteral("40"));
        l->Set(QStringLiteral("Height"), QStringLiteral("6"));
        // Add takes ownership, so l, b and qr are empty once moved; properties are set first and
        // the tree is closed from the inside out.
        b->Add(std::move(l));
        qr->Add(std::move(b));
        d.push_back(std::move(qr));
        design = dir.filePath("ekstre.zrp");
        ZrpKaydet(d, design);
    }
    // The hooks hold lambdas over this object and would dangle in the next test if they stayed
    // set.
    ~MailRun() {
        TZtRapor::MesajGoster = nullptr;
        MailProgramiCalistir = nullptr;
        DosyaAc = nullptr;
        // This also drops the bulk mailer factory, which refers to the test's local MailRun.
        Kayit() = Kayitlar{};
    }
    // The dialog answered as a user does: the address as proposed, the boxes, OK or cancel.
    void send(bool outlook, bool alternative, bool ok = true) {
        // EMail blocks in the modal dialog's event loop, so the answer has to be queued before the
        // call. The zero timer fires once that loop runs, when the dialog is the active modal
        // widget.
        QTimer::singleShot(0, [=] {
            auto* d = qobject_cast<TMailSorF*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->EditEmail->text(), QStringLiteral("cari@ornek.com"));
            d->CheckBoxOotlook2010->setChecked(outlook);
            d->chkCheckBoxAlternatifSistem->setChecked(alternative);
            (ok ? d->ButtonOK : d->ButtonCancel)->click();
        });
        // Returns only after the queued click has closed the dialog, so the callers can check the
        // log straight away.
        r.EMail(design, QString());
    }
    // The name is fixed and lies in the user's temporary folder, not in this object's own dir, so
    // a file from an earlier run can still be there.
    QString pdf() const { return QDir(genel.TempDizini()).filePath("mail.pdf"); }
};
} // namespace

TEST(Mail, TheRouteOfAMailRun) {
    {
        // Each route has its own block, so the hooks are reset before the next one sets them.
        MailRun m;
        m.r.SunucuSistemi = true;
        m.r.MailStorageFileName = QStringLiteral("posta.ini");
        Kayit().TopluPosta = [&] { return std::make_unique<FakeMailer>(&m.log); };
        // With both boxes ticked the address gets its smtp: prefix from the Outlook box, and no
        // xdg-email entry appears in the log.
        m.send(true, true);
        EXPECT_EQ(m.log, (QStringList{"storage:posta.ini", "send:smtp:cari@ornek.com|" + m.pdf()}))
            << "the bulk mailer, the alternative box not consulted";
        EXPECT_EQ(pdftest::pageCount(m.pdf()), 1) << "the PDF in the user's own temporary folder";
    }
    {
        MailRun m;
        // On a server system with no bulk mailer registered, the run ends in a message instead of
        // falling back to a mail program.
        m.r.SunucuSistemi = true;
        m.send(false, false);
        EXPECT_EQ(m.messages, QStringList{"\"ZtMail.DLL\" Bulunamadı"});
    }
    {
        MailRun m;
        // The Outlook box is off, so the address goes to the program without a prefix.
        m.send(false, true);
        EXPECT_EQ(m.log, QStringList{"xdg-email --attach " + m.pdf() + " cari@ornek.com"});
    }
    {
        MailRun m;
        m.send(false, false);
        // An assertion, since the lines below index the first entry.
        ASSERT_EQ(m.log.size(), 1);
        EXPECT_TRUE(m.log[0].startsWith("open:" + m.genel.TempDizini() + "SendMail/mail")) << m.log[0].toStdString();
        EXPECT_TRUE(m.log[0].endsWith(".eml"));
        // The first five characters are the "open:" written by the hook; the rest is the path.
        EXPECT_TRUE(QFile::exists(m.log[0].mid(5)));
    }
    {
        MailRun m;
        // Removed first, since a PDF left by an earlier run would make the last check fail.
        QFile::remove(m.pdf());
        m.send(false, false, false);
        EXPECT_TRUE(m.log.isEmpty());
        EXPECT_FALSE(QFile::exists(m.pdf())) << "a cancelled mail writes nothing";
    }
}

// The two boxes are kept with the user's own settings, which cleaning the
// temporary files leaves alone.
TEST(Mail, TheBoxesAreKeptWithTheUsersSettings) {
    MailRun m;
    m.send(true, true);
    const QString temp = m.genel.TempDizini();
    // The whole temporary folder goes, so ticks that survive must have been stored elsewhere.
    ASSERT_TRUE(QDir(temp).removeRecursively());
    // Both start false, so a true can only have been read from the dialog.
    bool outlook = false, alternative = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TMailSorF*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        outlook = d->CheckBoxOotlook2010->isChecked();
        alternative = d->chkCheckBoxAlternatifSistem->isChecked();
        d->ButtonCancel->click();
    });
    m.r.EMail(m.design, QString());
    EXPECT_TRUE(outlook);
    EXPECT_TRUE(alternative);
    EXPECT_TRUE(QFile::exists(QDir(m.genel.FormAyarDizini()).filePath(QStringLiteral("TMailSorF.ini"))));
    m.send(false, false); // the next runs of this file start unchecked again

    // the boxes an earlier version kept in the temporary folder are taken over
    QFile::remove(QDir(m.genel.FormAyarDizini()).filePath(QStringLiteral("TMailSorF.ini")));
    {
        // The inner block destroys this dialog before EMail opens the next one, which then has the
        // old file to read.
        TMailSorF earlier(QDir(m.genel.TempDizini()).filePath(QStringLiteral("MailSorF.ini")));
        earlier.CheckBoxOotlook2010->setChecked(true);
    }
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TMailSorF*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        outlook = d->CheckBoxOotlook2010->isChecked();
        alternative = d->chkCheckBoxAlternatifSistem->isChecked();
        d->ButtonCancel->click();
    });
    m.r.EMail(m.design, QString());
    // The run before left both boxes off and the current settings file was removed, so this tick
    // can only come from the old file.
    EXPECT_TRUE(outlook);
    EXPECT_FALSE(alternative);
    m.send(false, false);
}
