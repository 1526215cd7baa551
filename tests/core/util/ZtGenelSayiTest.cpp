// The helpers as the general component offers them: with its translation,
// its messages and its interface language.
#include "core/general/ZtGenel.h"
#include "core/util/SayiYazi.h"
#include "platform/db/Abort.h"
#include "platform/db/MemDataSet.h"

#include <QLocale>
#include <QTimer>
#include "tests/core/util/TurkishLocale.h"

#include <gtest/gtest.h>

namespace {
class ZtGenelSayi : public TurkishLocaleTest {
protected:
    void SetUp() override {
        TurkishLocaleTest::SetUp();
        g.FOnMessageHook = [this](bool& accept, TMesajHookType, const QString& text, int&) {
            shown << text;
            accept = true;
        };
    }
    TZtGenelCmp g;
    QStringList shown;
};
} // namespace

TEST_F(ZtGenelSayi, RoundingAndWordsThroughTheComponent) {
    EXPECT_EQ(static_cast<double>(TZtGenelCmp::SayiYuvarla(2.675, 2)), 2.68);
    EXPECT_EQ(static_cast<double>(TZtGenelCmp::SayiYuvarla(1.1, 2, sydYukari)), 1.11);
    EXPECT_EQ(g.SayiyiYaziyaCevir(1234.5, 2, "TL", "Kr"), QString::fromUtf8("Binİkiyüzotuzdört . TL Elli . Kr "));
    EXPECT_EQ(g.BorcAlacakHesapla(1, 2, 2), "Alacak");
    EXPECT_EQ(g.SureyiYaziyaCevir(3600), "1 Saat 0 Dk.");
    QDate order;
    EXPECT_EQ(g.AnalizGunBul(3, QDate(2026, 5, 15), order), QString::fromUtf8("2026 - 2.Dönem"));
    EXPECT_EQ(g.AnalizGunBulDB("2202612"), QString::fromUtf8("2026-Aralık"));
}

TEST_F(ZtGenelSayi, IdentityNumberCheckShowsItsMessageAndGoesOn) {
    g.CheckTCNoB("10000000146", nullptr);
    g.CheckTCNoB("   ", nullptr);
    EXPECT_TRUE(shown.isEmpty());
    g.CheckTCNoB("10000000147", nullptr);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0), QString::fromUtf8("Girilen TC No geçerli değildir.\r\n(Bu kontrol internet üzerinde yapılmamıştır.)"));
    EXPECT_EQ(g.CepTelKontrol("532 123 45 67"), "90-532-1234567");
}

TEST_F(ZtGenelSayi, ExpressionResultIsKept) {
    EXPECT_EQ(static_cast<double>(g.ExecuteMathScript("10/4", 1)), 2.5);
    EXPECT_EQ(static_cast<double>(g.MathScriptDeger), 2.5);
    EXPECT_EQ(static_cast<double>(g.ExecuteMathScript("abc", 7)), 7.0);
    EXPECT_EQ(static_cast<double>(g.MathScriptDeger), 7.0);
    EXPECT_EQ(shown, QStringList({QString::fromUtf8("Hatalı işlem girişi.")}));
}

TEST_F(ZtGenelSayi, AbortEndsTheWaitStateAndReenablesControls) {
    db::MemDataSet ds;
    ds.disableControls();
    ds.disableControls();
    QWidget* endedForm = nullptr;
    g.OnZtAbortFiltreBitir = [&](QWidget* f, QWidget*) { endedForm = f; };
    QObject formObj;
    auto* form = reinterpret_cast<QWidget*>(&formObj);   // only passed through
    EXPECT_THROW(g.ZtAbort(form, nullptr, &ds), db::SilentAbort);
    EXPECT_EQ(endedForm, form);
    EXPECT_FALSE(ds.controlsDisabled());
    EXPECT_THROW(g.ZtAbort(nullptr, nullptr, nullptr), db::SilentAbort);
}

TEST_F(ZtGenelSayi, PrecisionCopyAndCalculatorEdits) {
    db::MemDataSet a, b;
    a.addField("TUTAR", db::FieldType::Float).displayFormat = ",0.00";
    a.field(0).editFormat = "0.00";
    a.addField("ADET", db::FieldType::Integer).displayFormat = "#";
    b.addField("tutar", db::FieldType::Float);
    b.addField("ADET", db::FieldType::Integer);
    TZtGenelCmp::HassasiyetKopyala(a, b);
    EXPECT_EQ(b.field(0).displayFormat, ",0.00");
    EXPECT_EQ(b.field(0).editFormat, "0.00");
    EXPECT_EQ(b.field(1).displayFormat, "") << "only float fields";

    struct Calc : QObject, yardim::HassasiyetAlici {
        int places = -1;
        QString format;
        void setHassasiyet(int p, const QString& f) override { places = p; format = f; }
    } calc;
    QObject other;
    TZtGenelCmp::JvCalcHassAyarla({&calc, &other}, 3, ",0.000");
    EXPECT_EQ(calc.places, 3);
    EXPECT_EQ(calc.format, ",0.000");
}

TEST_F(ZtGenelSayi, DelayKeepsHandlingEvents) {
    // An event already waiting is handled within the shortest delay.
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    TZtGenelCmp::ZtDelay(0);
    EXPECT_TRUE(fired);
    TZtGenelCmp::ZtDelay(-5);
}
