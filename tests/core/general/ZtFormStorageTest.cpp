// Form placement: the INI storage made by form opening and the file per form class.
#include "tests/support/TestHome.h"
#include "core/general/ZtFormClass.h"
#include "core/general/ZtFormStorage.h"
#include "core/general/ZtGenel.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A form that already owns a storage named JvFormStorage1 when FormGoster receives it. The tests
// use two names derived from this class: the file is TK_KonumF.ini with the full class name, while
// the section inside it is K_KonumF, without the first letter. Renaming the class changes both
// expectations.
class TK_KonumF : public QWidget {
    Q_OBJECT
public:
    explicit TK_KonumF(QWidget* owner = nullptr) : QWidget(owner) {
        storage = new TZtFormStorage(this);
        storage->setObjectName(QStringLiteral("JvFormStorage1"));
    }
    TZtFormStorage* storage;
};

// Gives each test its own temporary home and its own component, so a placement saved by one test
// cannot be restored by another. The member dir is declared before genel and therefore outlives it
// on destruction.
class FormStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // genel is already constructed when this runs, so its settings folder has to be asked for
        // after this line, as the tests do.
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        genel.LoginUserName = QStringLiteral("ali");
    }
    void TearDown() override { testdb::restoreHome(); }
    QTemporaryDir dir;
    TZtGenelCmp genel;
};

} // namespace

// The steps depend on each other: open, move, close, then read, because the close is what writes
// the file. The second opening then has to find these numbers.
TEST_F(FormStorageTest, FormOpeningRestoresAndTheCloseSavesThePlacement) {
    const QString file = genel.FormAyarDizini() + QStringLiteral("TK_KonumF.ini");
    QWidget* w = nullptr;
    // w goes in null and comes back holding the new form, which the test must delete itself.
    genel.FormGoster(ZtFormClassOf<TK_KonumF>(), w, false, false);
    auto* f = qobject_cast<TK_KonumF*>(w);
    ASSERT_TRUE(f);
    auto* ini = f->findChild<TZtAppIniFileStorage*>(QStringLiteral("JvAppIniFileStorage1"));
    ASSERT_TRUE(ini);
    EXPECT_EQ(f->storage->AppStorage, ini);
    EXPECT_EQ(f->storage->AppStoragePath, QStringLiteral("K_KonumF\\"));
    EXPECT_EQ(ini->FileName, file);
    f->setGeometry(40, 60, 320, 240);
    f->close();
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // The whole file is compared, so the byte order mark, the CRLF line ends and the order of the
    // keys count as well as the four numbers from setGeometry.
    EXPECT_EQ(in.readAll(), QByteArray("\xEF\xBB\xBF[K_KonumF]\r\nLeft=40\r\nTop=60\r\nWidth=320\r\nHeight=240\r\nState=0\r\n"));
    in.close();
    delete f;

    // a second form of the class comes back where the first one was; a second
    // INI storage keeps no name (the name is taken)
    w = nullptr;
    genel.FormGoster(ZtFormClassOf<TK_KonumF>(), w, false, false);
    EXPECT_EQ(w->geometry(), QRect(40, 60, 320, 240));
    auto* again = static_cast<TK_KonumF*>(w);
    // Calling this directly on a form that FormGoster has already equipped gives it a second INI
    // storage. Two are then found by type, but just one by name.
    genel.CreateJvStorage(again, again->storage);
    EXPECT_EQ(again->findChildren<TZtAppIniFileStorage*>().size(), 2);
    EXPECT_EQ(again->findChildren<TZtAppIniFileStorage*>(QStringLiteral("JvAppIniFileStorage1")).size(), 1);
    delete w;
}

TEST_F(FormStorageTest, AFormWithItsOwnIniStorageIsLeftAlone) {
    // A local class cannot carry Q_OBJECT, so its meta-object is still that of TK_KonumF. This is
    // why the opening below passes that meta-object with a hand-written factory instead of using
    // ZtFormClassOf.
    class TK_KendiF : public TK_KonumF {
    public:
        // The form's own INI storage gets no object name, so the search by name at the end would
        // find one only if FormGoster had added it.
        explicit TK_KendiF(QWidget* owner) : TK_KonumF(owner) { new TZtAppIniFileStorage(this); }
    };
    QWidget* w = nullptr;
    genel.FormGoster({&TK_KonumF::staticMetaObject, [](QWidget* o) -> QWidget* { return new TK_KendiF(o); }}, w,
                     false, false);
    auto* f = static_cast<TK_KonumF*>(w);
    EXPECT_EQ(f->storage->AppStorage, nullptr);
    EXPECT_EQ(f->findChild<QObject*>(QStringLiteral("JvAppIniFileStorage1")), nullptr);
    delete w;
}

// Inside an MDI area the numbers belong to the QMdiSubWindow, not to the form inside it, whose
// geometry is relative to the frame.
TEST_F(FormStorageTest, AnMdiChildKeepsThePlacementOfItsFrame) {
    const QString file = genel.FormAyarDizini() + QStringLiteral("TK_KonumF.ini");
    {
        // The inner block closes the file, and so flushes it, before anything reads the placement.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("[K_KonumF]\r\nLeft=30\r\nTop=20\r\nWidth=300\r\nHeight=200\r\nState=0\r\n");
    }
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    auto* f = new TK_KonumF;
    // The storage is attached while the form still has no frame. The placement can reach the frame
    // only after addSubWindow has wrapped the form.
    genel.CreateJvStorage(f, f->storage);
    QMdiSubWindow* sub = area.addSubWindow(f);
    sub->show();
    EXPECT_EQ(sub->geometry(), QRect(30, 20, 300, 200));
    sub->setGeometry(50, 40, 310, 210);
    sub->close();
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_TRUE(in.readAll().contains("Left=50\r\nTop=40\r\nWidth=310\r\nHeight=210\r\n"));
}


namespace {
// RadioButton1 starts checked, so finding RadioButton2 checked after reopening can come only from
// the restored values. The storage is created after the buttons it refers to.
class TK_SecimF : public QWidget {
    Q_OBJECT
public:
    explicit TK_SecimF(QWidget* owner = nullptr) : QWidget(owner) {
        for (const char* n : {"RadioButton1", "RadioButton2"}) {
            auto* r = new QRadioButton(this);
            r->setObjectName(QString::fromLatin1(n));
        }
        findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->setChecked(true);
        storage = new TZtFormStorage(this);
        // An entry is the object name, a dot and the property name. No child is called Yok, so
        // saving and restoring must both get past an entry that leads nowhere.
        storage->StoredProps = {QStringLiteral("RadioButton1.checked"), QStringLiteral("RadioButton2.checked"),
                                QStringLiteral("Yok.checked")};
    }
    TZtFormStorage* storage;
};
} // namespace

TEST_F(FormStorageTest, StoredPropertiesComeBackAtTheNextOpening) {
    QWidget* w = nullptr;
    genel.FormGoster(ZtFormClassOf<TK_SecimF>(), w, false, false);
    ASSERT_TRUE(w);
    // Radio buttons under one parent exclude each other, so this also unchecks RadioButton1, and
    // the two stored values are false and true.
    w->findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->setChecked(true);
    w->close();
    delete w;
    w = nullptr;
    genel.FormGoster(ZtFormClassOf<TK_SecimF>(), w, false, false);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->isChecked());
    EXPECT_FALSE(w->findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->isChecked());
    delete w;
}

#include "ZtFormStorageTest.moc"
