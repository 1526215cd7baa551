// The saved-criteria popup: sets of a form in the user's file, the menu's items,
// saving, loading, deleting, the default set through form opening's popup.
#include "tests/support/TestHome.h"
#include "core/general/ZtGenel.h"
#include "tests/support/MesajKaydi.h"
#include "ui/filter/ZtFFormExtPopup.h"
#include "ui/filter/ZtFiltreKontrol.h"
#include "ui/filter/ZtOzelFiltre.h"

#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Stands in for a list form. FormPrefix is a Qt property, so it can be read through the
// meta-object without knowing this class. The two queries differ in their active flag so that both
// values show up in the SQL text checked at the end.
class TK_KriterListeF : public QWidget, public IZtFormSorgulari {
    Q_OBJECT
    Q_PROPERTY(QString FormPrefix MEMBER FormPrefix)
public:
    using QWidget::QWidget;
    QString FormPrefix;
    QList<TZtFormSorgu> FormSorgulari() const override {
        return {{QStringLiteral("Q_Liste"), true, QStringLiteral("SELECT * FROM T_KRITER")},
                {QStringLiteral("Q_Detay"), false, QStringLiteral("SELECT 1 FROM RDB$DATABASE")}};
    }
};

// Gives each test its own settings directory, user, form and popup, and answers the dialogs
// through hooks so nothing waits for input. Tests steer it by changing answer and nextName before
// they trigger a menu action.
struct Home {
    Home() {
        RegisterFiltreAyar();  // the filter controls' values, as the program registers them
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        genel.LoginUserName = QStringLiteral("ali");
        // The hook gets the address of answer, so a test can switch between mrYes and mrNo after
        // construction.
        genel.FOnMessageHook = testdb::mesajKaydi(shown, &answer);
        // nextName is read when the question is asked, and returning true stands for confirming
        // the input.
        genel.OnInputQuery = [this](const QString&, const QString&, QString& v) {
            v = nextName;
            return true;
        };
        // The popup is given the address of the user name, not its text; a test changes the name
        // later and expects the next Rebuild to follow it.
        popup.SetComponent(&genel, &genel.LoginUserName);
        edit = new TZtFiltreEdit(&form);
        edit->setObjectName(QStringLiteral("ZtFiltreAD"));
        edit->F_FieldName = QStringLiteral("ADI");
    }
    ~Home() { testdb::restoreHome(); }
    // Returns the captions of the visible items under one menu entry, with "*" after a checked
    // one. Hidden items must be skipped, because SetItems also returns those kept for reuse.
    QStringList visibleSets(QAction* item) {
        QStringList out;
        for (QAction* a : popup.SetItems(item))
            if (a->isVisible()) out << a->text() + (a->isChecked() ? QStringLiteral("*") : QString());
        return out;
    }
    // The visible item of a set; a missing one fails the test.
    QAction& setItem(QAction* item, const QString& name) {
        for (QAction* a : popup.SetItems(item))
            if (a->isVisible() && a->text() == name) return *a;
        ADD_FAILURE() << "no item " << name.toStdString();
        // The function returns a reference, so a failed search still needs an object that outlives
        // the call; triggering this one does nothing.
        static QAction none;
        return none;
    }
    // Members are destroyed in reverse order: the form and popup go before genel, whose address
    // the popup was given, and the directory goes last. Keep this order when adding members.
    QTemporaryDir dir;
    TZtGenelCmp genel;
    TZtFFormExtPopup popup;
    TK_KriterListeF form;
    TZtFiltreEdit* edit;
    QStringList shown;
    int answer = mrYes;
    QString nextName;
};

} // namespace

TEST(CriteriaPopup, SetsAreSavedLoadedDeletedPerFormAndUser) {
    Home h;
    h.popup.Rebuild(&h.form);
    EXPECT_FALSE(h.popup.FKriteriYukle->isEnabled()) << "no set: load and delete are off";
    EXPECT_FALSE(h.popup.FKriteriSil->isEnabled());
    EXPECT_TRUE(h.visibleSets(h.popup.FKriterKaydet).isEmpty());
    EXPECT_EQ(h.popup.CriteriaFile(), h.genel.IniDizini() + QStringLiteral("FFormKriter_ali.ini"));

    // Each trigger of FYeniKriter saves the edit's present text under nextName, so both must be
    // set beforehand. The edit is left at "silgi", which makes the later return to "kalem" proof
    // of a load.
    h.edit->setText(QStringLiteral("kalem"));
    h.nextName = QStringLiteral("Günlük");
    h.popup.FYeniKriter->trigger();
    h.edit->setText(QStringLiteral("silgi"));
    h.nextName = QStringLiteral("Haftalık");
    h.popup.FYeniKriter->trigger();
    // The lists of sets are checked only after a Rebuild for the form concerned, here and in the
    // steps below.
    h.popup.Rebuild(&h.form);
    EXPECT_EQ(h.visibleSets(h.popup.FKriteriYukle), (QStringList{"Günlük", "Haftalık"}));
    EXPECT_TRUE(h.popup.FKriteriSil->isEnabled());
    h.setItem(h.popup.FKriteriYukle, QStringLiteral("Günlük")).trigger();
    EXPECT_EQ(h.edit->text(), QStringLiteral("kalem"));

    // Another prefix of the same class is another form.
    TK_KriterListeF other;
    other.FormPrefix = QStringLiteral("2");
    h.popup.Rebuild(&other);
    EXPECT_TRUE(h.visibleSets(h.popup.FKriteriYukle).isEmpty());

    // Deleting asks: No keeps the set, Yes erases it; the items are reused.
    h.popup.Rebuild(&h.form);
    h.answer = mrNo;
    h.setItem(h.popup.FKriteriSil, QStringLiteral("Haftalık")).trigger();
    h.popup.Rebuild(&h.form);
    EXPECT_EQ(h.visibleSets(h.popup.FKriteriSil).size(), 2);
    h.answer = mrYes;
    h.setItem(h.popup.FKriteriSil, QStringLiteral("Haftalık")).trigger();
    EXPECT_EQ(h.shown.last(), QString::fromUtf8("Seçilen kayıt silinsin mi?"));
    h.popup.Rebuild(&h.form);
    EXPECT_EQ(h.visibleSets(h.popup.FKriteriSil), QStringList{"Günlük"});
    // One set is left but two items exist: the item of the deleted set is hidden, not removed.
    EXPECT_EQ(h.popup.SetItems(h.popup.FKriteriSil).size(), 2) << "hidden items wait for reuse";

    // Another user's file holds none of ali's sets.
    h.genel.LoginUserName = QStringLiteral("veli");
    h.popup.Rebuild(&h.form);
    EXPECT_TRUE(h.visibleSets(h.popup.FKriteriYukle).isEmpty());
}

TEST(CriteriaPopup, DefaultSetThroughFormOpeningsPopupAndTheTexts) {
    Home h;
    h.edit->setText(QStringLiteral("varsayılan"));
    h.nextName = QStringLiteral("Ana");
    h.popup.Rebuild(&h.form);
    h.popup.FYeniKriter->trigger();
    h.edit->setText(QStringLiteral("ikinci"));
    h.nextName = QStringLiteral("İkinci");
    h.popup.FYeniKriter->trigger();
    h.popup.Rebuild(&h.form);
    QStringList offered;
    // Replaces the selection dialog. It receives the set names and the index of the present
    // default, -1 for none, and returns the chosen index; 0 picks "Ana".
    TZtFFormExtPopup::DefaultDialog = [&](const QStringList& names, int current) {
        offered = names;
        EXPECT_EQ(current, -1);
        return 0;
    };
    h.popup.FVarsayilanAyarla->trigger();
    EXPECT_EQ(offered, (QStringList{"Ana", "İkinci"}));
    h.popup.Rebuild(&h.form);
    EXPECT_EQ(h.visibleSets(h.popup.FKriterKaydet), (QStringList{"Ana*", "İkinci"}));

    // Form opening reaches the menu's SetDefaultFormValue.
    h.edit->clear();
    h.genel.FZtFFormExtPopup = h.popup.PopupMenu();
    // The method is called by name through the meta-object, which returns false if the menu has no
    // such invokable method. The direct connection makes it finish before the next line reads the
    // edit.
    ASSERT_TRUE(QMetaObject::invokeMethod(h.popup.PopupMenu(), "SetDefaultFormValue", Qt::DirectConnection,
                                          Q_ARG(QWidget*, &h.form)));
    EXPECT_EQ(h.edit->text(), QString::fromUtf8("varsayılan"));
    // Home destroys the popup before genel, so the borrowed menu pointer is taken back while both
    // exist.
    h.genel.FZtFFormExtPopup = nullptr;

    // "Yok" clears every default flag.
    TZtFFormExtPopup::DefaultDialog = [](const QStringList&, int current) {
        // "Ana" became the default above and is first in the list, hence 0; returning -1 chooses
        // no default.
        EXPECT_EQ(current, 0);
        return -1;
    };
    h.popup.FVarsayilanAyarla->trigger();
    // DefaultDialog is static and would otherwise stay set for later tests.
    TZtFFormExtPopup::DefaultDialog = nullptr;
    h.popup.Rebuild(&h.form);
    EXPECT_EQ(h.visibleSets(h.popup.FKriterKaydet), (QStringList{"Ana", "İkinci"}));

    // The help text and the form's queries.
    QString bilgi, sql;
    h.popup.BilgiItemOnClick = [&](QObject*, const QString& m) { bilgi = m; };
    h.popup.GetSQLItemOnClick = [&](QObject*, const QString& m) { sql = m; };
    h.popup.FPopupBilgi->trigger();
    h.popup.FSQLGoster->trigger();
    EXPECT_TRUE(bilgi.endsWith(QString::fromUtf8("\"11.11.1111\" şeklinde giriş yapmalısınız.")));
    // Each query gives a heading with its name and active flag, then its SQL and a blank line, in
    // the order FormSorgulari returns them.
    EXPECT_EQ(sql, QStringLiteral("Q_Liste: - Active : 1\nSELECT * FROM T_KRITER\n\nQ_Detay: - Active : 0\nSELECT 1 FROM "
                                  "RDB$DATABASE\n\n"));
}

#include "ZtFFormExtPopupTest.moc"
