// The script host on a real form: {$CompFinder} binds controls of the account
// card, opened as the program opens it, to the script's variables.
#include "accounts/forms/K_CariU.h"
#include "platform/script/ScriptEngine.h"
#include "reporting/script/ZtPascalScriptU.h"
#include "tests/accounts/forms/CariFormFixture.h"
#include "ui/controls/ZtDBControls.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using carifx::CariFormTest;

// Adds nothing to the account card fixture; the derived name just gives this case a suite of its
// own.
class BetikForm : public CariFormTest {};

TEST_F(BetikForm, CompFinderBindsControlsOfTheAccountCardToTheScriptsVariables) {
    zps::TZtPascalScript host;
    host.SetComponent(&genel, nullptr);
    QStringList out;
    // Has to be set before Compile: the hook hands over the engine being compiled, and the scripts
    // below would not compile without the declaration of Out.
    host.OnScriptCompImport = [&out](zps::TZtPascalScript&, pscript::Engine& e) {
        e.addFunction(QStringLiteral("procedure Out(const V: Variant);"), [&out](pscript::Engine&, pscript::Value* const* a, int) {
            out << pscript::toStr(*a[0]);
            return pscript::Value();
        });
    };
    // The first directive names no variable, so the control's own name becomes the script
    // variable; the second one's fourth part renames DBEdit3 to Unvan. Directive, form and control
    // names are matched whatever their case.
    const zps::TCompileResult r = host.Compile(QStringLiteral(
        "var\n"
        "  {$CompFinder K_CariF, BtnKodDegistir, TButton}\n"
        "  {$compfinder k_carif, DBEdit3, TEdit, Unvan}\n"
        "procedure Oku;\n"
        "begin Out(BtnKodDegistir.Caption); Unvan.Text := 'Betik Ltd'; btnkoddegistir.Enabled := False; end;\n"));
    ASSERT_TRUE(r.Compile) << r.HataMsg.toStdString();
    ASSERT_EQ(host.ZtFormVariableList().size(), 2u);
    EXPECT_EQ(host.ZtFormVariableList()[0]->VarName, QStringLiteral("btnkoddegistir"));
    EXPECT_EQ(host.ZtFormVariableList()[1]->CompClassName, QStringLiteral("tedit"));
    EXPECT_EQ(host.ZtFormVariableList()[1]->ID, 2);
    bool dugmeAcik = true;
    QString unvan;
    // Queued before the card opens, because CariKartiAc returns once the card is closed, which
    // this block does as its last step.
    sonra([&] {
        auto* k = testmodal::active<TK_CariF>();
        ASSERT_TRUE(k);
        // before binding the variables are nil
        EXPECT_FALSE(host.CallProc(QStringLiteral("Oku"), {}));
        EXPECT_EQ(host.ComponentToGlobalVariable(k, QString()), k);
        EXPECT_TRUE(host.CallProc(QStringLiteral("Oku"), {})) << host.PSScript().lastErrorText().toStdString();
        // The control states are copied out while the card still exists; the checks after
        // CariKartiAc then need no widget.
        dugmeAcik = k->BtnKodDegistir->isEnabled();
        unvan = k->DBEdit3->text();
        k->close();
    });
    ASSERT_TRUE(carif::CariKartiAc(true));
    // One line, not two: the first call of Oku failed on the nil button before its Out could
    // write.
    EXPECT_EQ(out, QStringList{QString::fromUtf8("Cari kodunu değiştir")});
    EXPECT_FALSE(dugmeAcik);
    EXPECT_EQ(unvan, QStringLiteral("Betik Ltd"));

    // a directive without a class: the message, and no directive is kept
    mesajlar.clear();
    const zps::TCompileResult h = host.Compile(QStringLiteral("var {$CompFinder K_CariF, BtnKodDegistir}\nprocedure P; begin end;"));
    EXPECT_TRUE(mesajlar.contains(QStringLiteral("ZtForm variable kullanım hatası."))) << mesajlar.join('|').toStdString();
    EXPECT_TRUE(host.ZtFormVariableList().empty());
    (void)h;
}

} // namespace
