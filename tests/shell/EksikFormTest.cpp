// A feature whose form is not in this installation: its question is not
// asked, and a guard that can still be reached says in Turkish what is
// missing. No message of these roads holds an English sentence.
#include "tests/shell/DovizFixture.h"

#include "shell/generaldata/K_GrupU.h"

#include <QRegularExpression>
#include <stdexcept>

namespace {

using dovizfx::GenelTest;

// Words of the English texts these guards used to raise.
bool ingilizce(const QString& s) {
    static const QRegularExpression r(
        QStringLiteral("\\b(the|is|not|registered|cannot|does|exist|missing|found|no such|failed|error)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return r.match(s).hasMatch();
}

class EksikForm : public GenelTest {
protected:
    void SetUp() override {
        GenelTest::SetUp();
        ozelDiyalog = TZtGenelCmp::OzelDiyalogGoster;
        panelPopup = TZtGenelCmp::PanelPopupFormGoster;
        TZtGenelCmp::OzelDiyalogGoster = nullptr;
        TZtGenelCmp::PanelPopupFormGoster = nullptr;
    }
    void TearDown() override {
        TZtGenelCmp::OzelDiyalogGoster = ozelDiyalog;
        TZtGenelCmp::PanelPopupFormGoster = panelPopup;
        GenelTest::TearDown();
    }
    decltype(TZtGenelCmp::OzelDiyalogGoster) ozelDiyalog;
    decltype(TZtGenelCmp::PanelPopupFormGoster) panelPopup;
};

TEST_F(EksikForm, NoQuestionForAMissingFormAndEveryGuardSpeaksTurkish) {
    QWidget panel, konum;
    const struct {
        const char* ad;
        std::function<void()> yol;
        bool hata;            // the guard still raises (its menu item or button is off)
        const char* mesaj;    // the one message shown, or nothing
    } yollar[] = {
        {"unknown currency", [] { EXPECT_FALSE(Doviz_BirimKontrol(QStringLiteral("CHF"))); }, false,
         "Döviz Tablonuzda ( CHF ) Para Birimi Mevcut Değil.."},
        {"no currency at all", [] { Doviz_Kontrol(); }, false, nullptr},
        {"daily rates without currencies", [] { GnlkKurgirii1Click(); }, false, nullptr},
        {"currency card", [] { DvizSabitleri1Click(); }, true, nullptr},
        {"rate entry", [] { doviz::KurGirisAc({}); }, true, nullptr},
        {"rate search", [] { Kurarama1Click(); }, true, nullptr},
        {"group source", [] { GrupAyarla(QStringLiteral("D_Yok.Yok_S"), QStringLiteral("Yok"), 0); }, true, nullptr},
        {"message dialog", [] { ZtGenel1->OzelDiyalog(3, QStringLiteral("x"), 1, {}, {}, QStringLiteral("m")); }, true,
         nullptr},
        {"panel popup", [&] { ZtGenel1->PanelPopupGoster(&panel, &konum, QStringLiteral("Başlık"), true, true); }, true,
         nullptr},
    };
    for (const auto& y : yollar) {
        SCOPED_TRACE(y.ad);
        mesajlar.clear();
        QString hata;
        try {
            y.yol();
        } catch (const std::exception& e) {
            hata = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(!hata.isEmpty(), y.hata) << hata.toStdString();
        EXPECT_FALSE(ingilizce(hata)) << hata.toStdString();
        EXPECT_EQ(mesajlar, y.mesaj ? QStringList{QString::fromUtf8(y.mesaj)} : QStringList()) << "no question asked";
        for (const QString& m : mesajlar) EXPECT_FALSE(ingilizce(m)) << m.toStdString();
    }
}

} // namespace
