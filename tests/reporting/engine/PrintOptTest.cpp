// The page rule dialog of a label: preset from the label's hint, a choice
// taken with the keyboard, Esc leaving it.
#include "reporting/engine/PrintOptU.h"
#include "reporting/engine/RaporNesnesi.h"
#include "reporting/engine/ZrpDosya.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace rapor;

TEST(PrintOpt, PresetFromTheHintAndChosen) {
    RaporSiniflariniKaydet();
    // Choice 4 is the preset when the hint gives no usable number: no entry, a text, or 7, which
    // is out of range. Blanks around a number are ignored, so " 2 " presets 2.
    const struct {
        const char* hint;
        int preset;
        int key;      // the radio clicked, -1 none
        bool accept;  // Enter, else Esc
        int want;
    } cases[] = {
        {"", 4, -1, true, 4},
        {"DATASET=X\nPRINTOPTION=1", 1, -1, true, 1},
        {"PRINTOPTION=x", 4, 0, true, 0},
        {"PRINTOPTION=7", 4, 3, true, 3},
        {"PRINTOPTION= 2 ", 2, 0, false, -1},
    };
    for (const auto& c : cases) {
        auto label = SinifKaydi::Genel().Yap(QStringLiteral("TQRLabel"));
        label->Set(QStringLiteral("Hint"), QString::fromUtf8(c.hint));
        TPrintOptF f;
        f.SetItemIndex(TPrintOptF::LabelOption(*label));
        EXPECT_EQ(f.ItemIndex(), c.preset) << c.hint;
        // Queued before exec, which blocks until the dialog closes.
        QTimer::singleShot(0, [&] {
            if (QApplication::activeModalWidget() != &f) return;
            if (c.key >= 0) QTest::mouseClick(f.RadioGroup1->button(c.key), Qt::LeftButton);
            // The key goes to the checked button, and the dialog answers it as its parent.
            QTest::keyClick(f.RadioGroup1->button(f.ItemIndex()), c.accept ? Qt::Key_Return : Qt::Key_Escape);
        });
        const int r = f.exec();
        // After Esc the choice is dropped, so the last case expects -1 although button 0 was
        // clicked.
        EXPECT_EQ(r == QDialog::Accepted ? f.ItemIndex() : -1, c.want) << c.hint;
    }
}
