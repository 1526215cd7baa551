/*
 * Opens small forms through FormAc and FormHazirla and checks what the opening does to them:
 * whether they are modal or hidden, whether an open copy is reused, where they are placed and
 * which rules their controls receive. The fixture lends its own general component to the global
 * pointer and replaces the Ctrl key by a flag, so the tests steer both without a user. Modal
 * openings block, so their checks are queued with a timer beforehand and run inside the form's
 * event loop. The last test follows the kept forms from registration through creation and menu use
 * to their release.
 */
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/mainwindow/K_TessaroGenelForm.h"
#include "ui/forms/ZtPopupU.h"
#include "tests/support/Modal.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include "platform/db/MemDataSet.h"
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Counts its constructions, which is how the tests tell a new form from a reused one. SetUp puts
// the count back to zero.
class ListeF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit ListeF(QWidget* owner = nullptr) : TZtFormBaseF(owner) {
        setObjectName(QStringLiteral("f_ListeF"));
        resize(300, 200);
        ++made;
    }
    static inline int made = 0;
};

// The globals point into this object during a test, so TearDown clears them before the members go.
class FormAcTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZtGenel1 = &genel;
        ListeF::made = 0;
        // Reads the flag at each call, so a test can press and release Ctrl halfway through.
        CtrlBasili = [this] { return ctrl; };
    }
    void TearDown() override {
        ZtGenel1 = nullptr;
        genel.MainForm = nullptr;
        D_Genel = nullptr;
    }
    TZtTessaroGenelCmp genel;
    bool ctrl = false;
};

TEST_F(FormAcTest, ModalFormIsShownThenFreedWithItsVariableCleared) {
    QWidget* var = nullptr;
    QPointer<QWidget> seen;
    bool wasVisible = false;
    QWidget* modal = nullptr;
    // Queued first, because FormAc returns only after the form has closed; the timer fires while
    // the form is open.
    QTimer::singleShot(0, [&] {
        seen = modal = QApplication::activeModalWidget();
        wasVisible = seen && seen->isVisible();
        // Read before the closing, since the variable is cleared when FormAc ends. The comparison
        // afterwards uses the addresses only.
        const QWidget* held = var;
        testmodal::closeActive();
        EXPECT_EQ(held, modal);
    });
    FormAc<ListeF>(var);
    EXPECT_TRUE(wasVisible);
    EXPECT_EQ(var, nullptr);
    EXPECT_TRUE(seen.isNull());  // freed
    EXPECT_EQ(ListeF::made, 1);
}

// With false as the second argument the form is made but not shown, the variable keeps it and the
// caller has to delete it.
TEST_F(FormAcTest, NotModalGivesACreatedHiddenForm) {
    QWidget* var = nullptr;
    FormAc<ListeF>(var, false);
    ASSERT_NE(var, nullptr);
    EXPECT_FALSE(var->isVisible());
    EXPECT_EQ(var->objectName(), QStringLiteral("f_ListeF"));
    delete var;
}

// The last argument is the kind. The count goes 1 for the first form of kind 1, stays 1 when kind
// 1 is asked for again, becomes 2 for kind 2 and 3 for kind 1 with Ctrl held.
TEST_F(FormAcTest, OneCopyPerKindUnlessCtrlIsHeld) {
    QMainWindow main;
    // The main form gets an MDI area as its centre, to hold the forms opened below.
    main.setCentralWidget(new QMdiArea);
    main.resize(800, 600);
    main.show();
    genel.MainForm = &main;
    QWidget* a = nullptr;
    FormHazirla(ZtFormClassOf<ListeF>(), a, true, true, 1);
    ASSERT_NE(a, nullptr);
    a->show();
    QWidget* b = nullptr;
    FormHazirla(ZtFormClassOf<ListeF>(), b, true, true, 1);
    EXPECT_EQ(b, a);  // brought forward
    EXPECT_EQ(ListeF::made, 1);
    QWidget* other = nullptr;
    FormHazirla(ZtFormClassOf<ListeF>(), other, true, true, 2);
    EXPECT_NE(other, a);  // another kind
    EXPECT_EQ(ListeF::made, 2);
    ctrl = true;
    QWidget* c = nullptr;
    FormHazirla(ZtFormClassOf<ListeF>(), c, true, true, 1);
    EXPECT_NE(c, a);
    EXPECT_EQ(ListeF::made, 3);
}

TEST_F(FormAcTest, PositionsFromTheSettingsRow) {
    db::MemDataSet ayar;
    for (const char* n : {"FORM_STATE1", "FORM_STATE2"}) ayar.addField(QString::fromLatin1(n), db::FieldType::Float);
    for (const char* n : {"FORM_TOP", "FORM_LEFT"}) ayar.addField(QString::fromLatin1(n), db::FieldType::Integer);
    ayar.open();
    ayar.append();
    // FORM_STATE2 of 2 takes the position from FORM_TOP and FORM_LEFT. FORM_STATE1 of 1 leaves the
    // window at its normal size, while 0 and null maximise it; the stored position is set in both
    // cases.
    const struct { QVariant s1, s2; int top, left; bool maximized; } cases[] = {
        {1.0, 2.0, 5000, -300, false},  // off the screen: kept as it is
        {0.0, 2.0, 10, 20, true},
        {QVariant(), 2.0, 30, 40, true},
    };
    for (const auto& c : cases) {
        ayar.fieldByName(QStringLiteral("FORM_STATE1")).setValue(c.s1);
        ayar.fieldByName(QStringLiteral("FORM_STATE2")).setValue(c.s2);
        ayar.fieldByName(QStringLiteral("FORM_TOP")).setValue(c.top);
        ayar.fieldByName(QStringLiteral("FORM_LEFT")).setValue(c.left);
        // A new form for each row, so that no position or maximised state is carried over.
        ListeF f;
        FormKonumAyarla(&f, &ayar);
        EXPECT_EQ(f.pos(), QPoint(c.left, c.top));
        EXPECT_EQ(f.windowState().testFlag(Qt::WindowMaximized), c.maximized);
    }
    // centred: on the screen (1) or the whole desktop (anything else)
    for (const QVariant& s2 : {QVariant(1.0), QVariant(0.0), QVariant()}) {
        // Only FORM_STATE2 varies here: 1 centres on the available area of the primary screen,
        // while 0 and null centre on the rectangle around all screens.
        ayar.fieldByName(QStringLiteral("FORM_STATE1")).setValue(1.0);
        ayar.fieldByName(QStringLiteral("FORM_STATE2")).setValue(s2);
        ListeF f;
        FormKonumAyarla(&f, &ayar);
        QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        if (s2 != QVariant(1.0)) {
            // Starts from an empty rectangle, which united ignores, so the result covers exactly
            // the screens.
            area = {};
            for (QScreen* s : QGuiApplication::screens()) area = area.united(s->geometry());
        }
        // Halving hides some rounding of the centre: 400 and 401 both give 200. Only the
        // horizontal centre is compared.
        EXPECT_EQ(f.frameGeometry().center().x() / 2, area.center().x() / 2);
    }
}

// Climbs from an object to the last parent above it; an object without a parent is its own answer
// and null stays null. The objects are declared from top to bottom, so the children are destroyed
// before their parents.
TEST(AnaSahip, TopOfTheOwnerChain) {
    QObject top, mid(&top), low(&mid);
    EXPECT_EQ(AnaSahipBul(&low), &top);
    EXPECT_EQ(AnaSahipBul(&top), &top);
    EXPECT_EQ(AnaSahipBul(nullptr), nullptr);
}

// Carries a bound and an unbound calculator edit, a bound text and a bound date edit, each
// starting in a state that the opening rules must change or leave.
class KartF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit KartF(QWidget* owner = nullptr) : TZtFormBaseF(owner) {
        setObjectName(QStringLiteral("KartF"));
        calc = new TJvDBCalcEdit(this);
        calc->setObjectName(QStringLiteral("CalcTUTAR"));
        plain = new TJvCalcEdit(this);
        text = new TsDBText(this);
        // A leftover text, so that the test can see it being emptied.
        text->setText(QStringLiteral("eski"));
        text->SetDataSource(&src);
        date = new TsDBDateEdit(this);
        // Starts as read-only, so that the rule which lifts this has something to do.
        date->SetReadOnly(true);
    }
    db::MemDataSet ds;  // closed
    db::DataSource src{&ds};
    TJvDBCalcEdit* calc;
    TJvCalcEdit* plain;
    TsDBText* text;
    TsDBDateEdit* date;
};

TEST_F(FormAcTest, FormOpeningSetsTheCalculatorAndDataEditRules) {
    // Comes before the opening, since the rules are applied to the controls while FormAc prepares
    // the form.
    RegisterDBControlRules();
    QWidget* var = nullptr;
    FormAc<KartF>(var, false);
    auto* f = static_cast<KartF*>(var);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->calc->ZeroEmpty());
    EXPECT_TRUE(f->plain->ZeroEmpty());  // only the bound one
    for (TJvCalcEdit* c : {static_cast<TJvCalcEdit*>(f->calc), f->plain}) {
        EXPECT_TRUE(c->DecimalPlacesAlwaysShown());
        EXPECT_TRUE(c->FormatOnEditing());
        EXPECT_FALSE(c->ShowButton());  // FormHazirla hides the calculator button
    }
    // The dataset is closed, so there is no value to show and the old text must not stay.
    EXPECT_EQ(f->text->text(), QString());
    EXPECT_FALSE(f->date->ReadOnly());
    delete var;
}

// A card with a navigator over a dataset that records who saved, and one over a plain dataset.
class NavF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit NavF(QWidget* owner = nullptr) : TZtFormBaseF(owner) {
        setObjectName(QStringLiteral("NavF"));
        // The KAYDEDEN field is what makes this dataset one that records who saved; the other has
        // only ADI.
        kayitli.addField(QStringLiteral("KAYDEDEN"), db::FieldType::String, 20);
        duz.addField(QStringLiteral("ADI"), db::FieldType::String, 20);
        for (db::MemDataSet* d : {&kayitli, &duz}) d->open();
        nav1 = new TZtDBNavigator(this);
        nav1->SetDataSource(&s1);
        nav1->resize(240, 25);
        nav2 = new TZtDBNavigator(this);
        nav2->SetDataSource(&s2);
        nav2->Zt_Table = QStringLiteral("CARI");  // without the right YETKILI_GOR
        // Shares the first source but is taller, to show that the button's size follows the
        // navigator.
        nav3 = new TZtDBNavigator(this);
        nav3->SetDataSource(&s1);
        nav3->resize(300, 40);
    }
    db::MemDataSet kayitli, duz;
    db::DataSource s1{&kayitli}, s2{&duz};
    TZtDBNavigator *nav1, *nav2, *nav3;
};

TEST_F(FormAcTest, TheRecordInformationButtonIsTheAdministratorsOnDatasetsThatRecordWhoSaved) {
    // The right is set before each opening, because the buttons are checked as the opening left
    // them.
    for (bool yetkili : {false, true}) {
        genel.Yetkili = yetkili;
        QWidget* var = nullptr;
        FormAc<NavF>(var, false);
        auto* f = static_cast<NavF*>(var);
        ASSERT_NE(f, nullptr);
        // The form is still hidden, so isVisible would be false in either case; isVisibleTo asks
        // only about the button within its navigator.
        EXPECT_EQ(f->nav1->Zt_UserButton()->isVisibleTo(f->nav1), yetkili);
        EXPECT_FALSE(f->nav2->Zt_UserButton()->isVisibleTo(f->nav2));
        if (yetkili) {
            TUserSpeedButton* b = f->nav1->Zt_UserButton();
            EXPECT_EQ(b->toolTip(), QString::fromUtf8("Kayıt Bilgileri"));
            EXPECT_TRUE(b->text().isEmpty());
            // The button is as wide as its navigator is high: 25 here and 40 for the third one.
            EXPECT_EQ(b->width(), 25);
            EXPECT_EQ(f->nav3->Zt_UserButton()->width(), 40) << "a 32-pixel navigator";
            f->show();
            b->click();  // the main window's handler opens the popup
            TZtPopup* p = TessaroGenelForm().ZtPopupDBNav;
            ASSERT_TRUE(p->PopupForm());
            EXPECT_TRUE(p->PopupForm()->isVisible());
            p->FormPopupClose();
            // Deleted by the test once the popup is closed, and before the card whose button
            // opened it.
            delete K_TessaroGenelFormF;
        }
        delete var;
    }
}

} // namespace

#include "FormAcTest.moc"

// The movement entry forms kept hidden from start-up to shutdown.
TEST_F(FormAcTest, KeptFormsAreMadeHiddenInOrderShownByTheMenuAndFreedAtShutdown) {
    QStringList yapilan;
    QWidget* cariVar = nullptr;
    QWidget* stokVar = nullptr;
    // the makers capture this test's locals: later tests of the binary must not run them
    struct MakerlariBirak {
        // Runs on every way out, also after a failed ASSERT. It is declared after the locals that
        // the makers capture, so it is destroyed before them.
        ~MakerlariBirak() {
            for (const char* ad : {"TK_StokHrF", "TK_CariHrkF"}) anaf::GizliFormKaydet(QString::fromLatin1(ad), {});
            anamenu::KayitlariTemizle();
        }
    } birak;
    // Registered first but expected second below: the order of creation does not follow the order
    // of registration.
    anaf::GizliFormKaydet(QStringLiteral("TK_StokHrF"), [&] {
        yapilan << QStringLiteral("TK_StokHrF");
        FormAc<ListeF>(stokVar, false);
        return stokVar;
    });
    anaf::GizliFormKaydet(QStringLiteral("TK_CariHrkF"), [&] {
        yapilan << QStringLiteral("TK_CariHrkF");
        FormAc<ListeF>(cariVar, false);
        return cariVar;
    });
    // Registering a kept form also makes it known to the menu, without a separate call.
    EXPECT_TRUE(anamenu::Kayitli(QStringLiteral("TK_CariHrkF")));
    anaf::GizliFormlariYap();
    EXPECT_EQ(yapilan, (QStringList{"TK_CariHrkF", "TK_StokHrF"}));
    ASSERT_NE(cariVar, nullptr);
    EXPECT_FALSE(cariVar->isVisible());
    QPointer<QWidget> cari = cariVar;
    // shown twice through the menu: the same instance, hidden after each close
    for (int i = 0; i < 2; ++i) {
        bool gordu = false;
        // Queued anew in each pass, since the menu call blocks until the form is closed.
        QTimer::singleShot(0, [&] {
            gordu = testmodal::is(cari);
            testmodal::closeActive();
        });
        anamenu::FormuAc(QStringLiteral("TK_CariHrkF"));
        EXPECT_TRUE(gordu);
        EXPECT_FALSE(cari.isNull());
        EXPECT_FALSE(cari->isVisible());
    }
    // Forms that already exist are left as they are, so the list of makers that ran does not grow.
    anaf::GizliFormlariYap();
    EXPECT_EQ(yapilan.size(), 2);  // nothing made twice
    EXPECT_EQ(ListeF::made, 2);
    // Releasing deletes the forms, which the guarded pointer shows by turning null.
    anaf::GizliFormlariBirak();
    EXPECT_TRUE(cari.isNull());
    EXPECT_EQ(anaf::GizliForm(QStringLiteral("TK_YokF")), nullptr);
}
