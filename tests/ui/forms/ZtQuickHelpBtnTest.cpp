// Quick help: marked texts, the generated page, the window's size and links.
#include "ui/forms/ZtQuickHelpBtnU.h"

#include "ui/forms/ZTFormHeader.h"

#include <QApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(QuickHelp, MarkedTextsAreListedOnceAndAllReplaced) {
    TZtQuickHelpBtn b;
    b.SetZt_Html({QStringLiteral("<html><body><lng>Kayıt</lng> ve <LNG>kayıt</LNG>"),
                  QStringLiteral("<lng>Sil</lng> #FPATH# <lng>yarım</body></html>")});
    EXPECT_EQ(b.Zt_HtmlStrings(), (QStringList{"Kayıt", "Sil"})) << "case-blind; an unclosed mark is no text";
    // The replacements go by position: entry 0 stands for both spellings of the first text, so
    // Record appears twice, and entry 1 stands for Sil.
    b.SetZt_HtmlStrings({QStringLiteral("Record"), QStringLiteral("Delete")}); // as the translator leaves them
    const QString html = b.HelpHtml();
    EXPECT_EQ(html.count(QLatin1String("Record")), 2);
    EXPECT_TRUE(html.contains(QLatin1String("Delete")));
    EXPECT_FALSE(html.contains(QLatin1String("#FPATH#")));
    EXPECT_FALSE(html.contains(QLatin1String("Tahoma"))) << "an html page is shown as it is";
    // Text that is no html page of its own is wrapped in a generated one, which brings the font
    // style.
    b.SetZt_Html({QStringLiteral("Düz metin")});
    EXPECT_TRUE(b.HelpHtml().startsWith(QLatin1String("<html><style type=\"text/css\">body { font-family: Tahoma; }")));
    EXPECT_TRUE(b.HelpHtml().contains(QStringLiteral("<body> Düz metin </body> </html>")));
}

TEST(QuickHelp, WindowKeepsItsSizeForShortTextAndGrowsWithinTheWorkArea) {
    const QRect work = QApplication::primaryScreen()->availableGeometry();
    struct Case {
        int lines;
        bool grows;
    } cases[] = {{3, false}, {400, true}};
    for (const Case& c : cases) {
        TZtQuickHelpBtn b;
        b.Zt_Title = QStringLiteral("Yardım");
        QStringList text;
        for (int i = 0; i < c.lines; ++i) text << QStringLiteral("<p>satır %1</p>").arg(i);
        b.SetZt_Html(text);
        QSize shown;
        bool header = false;
        int clicks = 0;
        b.OnClick = [&clicks](QObject*) { ++clicks; };
        // The size is read in this callback, so the window must have been fitted to its text
        // before OnHelpShow is called.
        b.OnHelpShow = [&](TZtQuickHelpFormF& f) {
            shown = f.size();
            header = f.ZtFormHeader1->isVisibleTo(&f) && f.ZtFormHeader1->Title() == QStringLiteral("Yardım");
            // Queued for the dialog's own event loop, this closes it without a user, so that
            // click() below can return.
            QTimer::singleShot(0, &f, &QDialog::reject);
        };
        b.click();
        EXPECT_EQ(clicks, 1);
        EXPECT_TRUE(header);
        // Three paragraphs fit the initial 600 by 490, which must stay untouched; 400 do not fit,
        // so the height grows but stops at the work area.
        if (c.grows) {
            EXPECT_GT(shown.height(), 490);
            EXPECT_LE(shown.height(), work.height());
        } else {
            EXPECT_EQ(shown, QSize(600, 490));
        }
    }
}

TEST(QuickHelp, ALinkOpensOutsideAndThePageStays) {
    QList<QUrl> opened;
    // OpenUrl is static. It is replaced so that no browser is started, and put back at the end
    // because the lambda refers to the local list.
    auto saved = TZtQuickHelpFormF::OpenUrl;
    TZtQuickHelpFormF::OpenUrl = [&opened](const QUrl& u) { opened << u; };
    TZtQuickHelpFormF f;
    f.LoadHtml(QStringLiteral("<html><body><a href=\"https://example.org/yardim\">bağlantı</a></body></html>"));
    const QString before = f.EmbeddedWB1->toHtml();
    // Emitting the signal directly replaces a mouse click on the link; the page is compared
    // afterwards to show that the browser widget did not navigate.
    emit f.EmbeddedWB1->anchorClicked(QUrl(QStringLiteral("https://example.org/yardim")));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/yardim"))});
    EXPECT_EQ(f.EmbeddedWB1->toHtml(), before);
    TZtQuickHelpFormF::OpenUrl = saved;
}

} // namespace
