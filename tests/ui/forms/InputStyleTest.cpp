// Input style: the shared context menu and the stored styles, through form opening.
#include "tests/support/TestHome.h"
#include "ui/forms/F_CCMenuU.h"
#include "ui/forms/ZtFormBaseU.h"

#include "core/general/ZtFormClass.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtStorage.h"
#include "tests/support/MesajKaydi.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class StyleForm : public TZtFormBaseF {
    Q_OBJECT
public:
    // The style sections are named after the form and the control, as in StyleForm_EditAdi, so
    // these object names are part of the stored format.
    explicit StyleForm(QWidget* owner = nullptr) : TZtFormBaseF(owner) {
        setObjectName(QStringLiteral("StyleForm"));
        edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("EditAdi"));
        memo = new QPlainTextEdit(this);
        memo->setObjectName(QStringLiteral("MemoNot"));
        own = new QLineEdit(this);
        own->setObjectName(QStringLiteral("EditOzel"));
        own->setContextMenuPolicy(Qt::ActionsContextMenu); // a menu of its own
    }
    QLineEdit *edit, *own;
    QPlainTextEdit* memo;
};

class OtherForm : public TZtFormBaseF {
    Q_OBJECT
public:
    // Reuses the control name EditAdi on purpose, to show that the form is part of the key.
    explicit OtherForm(QWidget* owner = nullptr) : TZtFormBaseF(owner) {
        edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("EditAdi"));
    }
    QLineEdit* edit;
};

class InputStyle : public ::testing::Test {
protected:
    // The order matters: the home is redirected before genel exists, and the hooks and the user
    // name are in place before SetComponent runs. The style file's path contains the user name.
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        RegisterInputStyle();
        genel = std::make_unique<TZtGenelCmp>();
        genel->LoginUserName = QStringLiteral("AHMET");
        genel->FOnMessageHook = testdb::mesajKaydi(messages);
        genel->SetComponent(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, dtTimeStamp, nullptr,
                            nullptr);
    }
    // Forms are deleted while genel still exists. The three hooks are static, so they are emptied
    // here to keep later tests free of the context menu.
    void TearDown() override {
        qDeleteAll(forms);
        genel.reset();
        TZtGenelCmp::AddComponentContextMenu = {};
        TZtGenelCmp::ContextMenuInitialize = {};
        TZtGenelCmp::ContextMenuFinalize = {};
        testdb::restoreHome();
    }
    template <class F>
    F* open() {
        QWidget* f = nullptr;
        genel->FormGoster(ZtFormClassOf<F>(), f, false, false);
        forms << f;
        return static_cast<F*>(f);
    }
    // Replaces the whole file, so sections from an earlier call are lost. Call it before open(),
    // because a form takes its style while it is being opened.
    void writeStyle(const QString& text) {
        QFile f(genel->IniDizini() + QStringLiteral("InputStyle.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        f.close();
        TCustomContextMenu::Initalize(); // the file is read when the menu is set up
    }
    // A missing file reads as an empty string, so a check that a section is absent also holds when
    // nothing was ever written.
    QString styleText() {
        QFile f(genel->IniDizini() + QStringLiteral("InputStyle.ini"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Answers the appearance panel with OK once it shows.
    void answerPanel(const char* button) {
        QTimer::singleShot(0, [button] {
            TF_CCMenuF* m = TCustomContextMenu::MenuForm();
            m->PanelFontStyle->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        });
    }
    QTemporaryDir dir;
    std::unique_ptr<TZtGenelCmp> genel;
    QStringList messages;
    QList<QWidget*> forms;
};

TEST_F(InputStyle, EditsGetTheMenuAndTheirStoredStyle) {
    // Colours keep red in the lowest byte: 255 is pure red, and 16711680 (255 * 65536) is pure
    // blue. FONT_STYLE=3 combines two bits, bold and italic. EditOzel gets a section too, so its
    // unchanged colour shows that the control was skipped.
    writeStyle(QStringLiteral("[StyleForm_EditAdi]\r\nCOLOR=255\r\nFONT_COLOR=16711680\r\nFONT_SIZE=14\r\n"
                              "FONT_NAME=Courier\r\nFONT_STYLE=3\r\n[StyleForm_EditOzel]\r\nCOLOR=255\r\n"));
    StyleForm* f = open<StyleForm>();
    EXPECT_EQ(f->edit->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(f->memo->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(f->own->contextMenuPolicy(), Qt::ActionsContextMenu) << "its own menu stays";
    EXPECT_EQ(f->edit->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(f->edit->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(f->edit->font().pointSize(), 14);
    EXPECT_EQ(f->edit->font().family(), QStringLiteral("Courier"));
    EXPECT_TRUE(f->edit->font().bold());
    EXPECT_TRUE(f->edit->font().italic());
    EXPECT_NE(f->own->palette().color(QPalette::Base), QColor(255, 0, 0)) << "no stored style either";

    // another form class with a control of the same name has its own section
    OtherForm* o = open<OtherForm>();
    EXPECT_NE(o->edit->palette().color(QPalette::Base), QColor(255, 0, 0));

    // the menu acts on the control it popped up for
    TF_CCMenuF* m = TCustomContextMenu::MenuForm();
    ASSERT_NE(m, nullptr);
    QStringList captions;
    // Separators become "-", so one comparison covers the texts, their order and the grouping.
    for (QAction* a : m->CustomPopupMenu->actions()) captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(captions, (QStringList{"Geri Al", "-", "Kes", "Kopyala", "Yapıştır", "Sil", "-", "Tümünü Seç", "-",
                                     "Görünüm Ayarı"}));
    f->memo->setPlainText(QStringLiteral("bir iki"));
    // A control text: if the commands reached the wrong editor, this would be lost.
    f->edit->setText(QStringLiteral("kalsın"));
    m->PopupFor(f->memo, QPoint(0, 0));
    m->CustomPopupMenu->hide();
    m->findChild<QAction*>(QStringLiteral("EditSelectAll1"))->trigger();
    // The first popup was prepared with nothing selected. Popping up again lets the delete command
    // see the selection just made.
    m->PopupFor(f->memo, QPoint(0, 0)); // the commands follow the selection
    m->CustomPopupMenu->hide();
    m->findChild<QAction*>(QStringLiteral("EditDelete1"))->trigger();
    EXPECT_EQ(f->memo->toPlainText(), QString());
    EXPECT_EQ(f->edit->text(), QStringLiteral("kalsın"));
}

TEST_F(InputStyle, SwitchedOffGivesNoMenuAndNoStyle) {
    // The section for EditAdi is valid, so the missing colour can be put down to ENABLED=0 alone.
    writeStyle(QStringLiteral("[STYLE_STATE]\r\nENABLED=0\r\n[StyleForm_EditAdi]\r\nCOLOR=255\r\n"));
    StyleForm* f = open<StyleForm>();
    EXPECT_EQ(f->edit->contextMenuPolicy(), Qt::DefaultContextMenu);
    EXPECT_NE(f->edit->palette().color(QPalette::Base), QColor(255, 0, 0));
}

TEST_F(InputStyle, AppearanceWritesOnlyAChangeAndDefaultErasesIt) {
    StyleForm* f = open<StyleForm>();
    TF_CCMenuF* m = TCustomContextMenu::MenuForm();
    m->PopupFor(f->edit, QPoint(0, 0));
    m->CustomPopupMenu->hide();
    // First round: the panel is accepted without a new colour, so no section may appear.
    answerPanel("BtnTamam");
    m->GorunumAyari();
    EXPECT_FALSE(styleText().contains(QLatin1String("StyleForm_EditAdi"))) << "nothing changed, nothing written";

    m->PopupFor(f->edit, QPoint(0, 0));
    m->CustomPopupMenu->hide();
    // Stands for the user picking a colour, set after PopupFor has chosen the control. Green 128
    // sits in the second byte, so the file gets 128 * 256 = 32768.
    m->SecilenRenk = QColor(0, 128, 0);
    answerPanel("BtnTamam");
    m->GorunumAyari();
    EXPECT_TRUE(styleText().contains(QLatin1String("[StyleForm_EditAdi]")));
    EXPECT_TRUE(styleText().contains(QLatin1String("COLOR=32768")));
    EXPECT_EQ(f->edit->palette().color(QPalette::Base), QColor(0, 128, 0)) << "applied at once";

    // a form opened again takes it
    StyleForm* again = open<StyleForm>();
    EXPECT_EQ(again->edit->palette().color(QPalette::Base), QColor(0, 128, 0));

    m->PopupFor(f->edit, QPoint(0, 0));
    m->CustomPopupMenu->hide();
    // The default button removes the section instead of writing default values into it.
    answerPanel("BtnVarsayilan");
    m->GorunumAyari();
    EXPECT_FALSE(styleText().contains(QLatin1String("StyleForm_EditAdi")));
    // Index 0 is the first message recorded, so the two earlier rounds reported nothing.
    EXPECT_EQ(messages.value(0), QStringLiteral("Ayarların aktif olabilmesi için formu yeniden açınız."));
}

TEST_F(InputStyle, AnotherUserReadsTheirOwnFile) {
    writeStyle(QStringLiteral("[StyleForm_EditAdi]\r\nCOLOR=255\r\n"));
    // The file was written for AHMET. The menu is not set up again after the switch, so the path
    // has to follow the current user name at the time of opening.
    genel->LoginUserName = QStringLiteral("AYSE");
    StyleForm* f = open<StyleForm>();
    EXPECT_NE(f->edit->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_TRUE(TCustomContextMenu::StyleFile().contains(QLatin1String("/AYSE/")));
}

} // namespace

#include "InputStyleTest.moc"
