/*
 * Shows five exclusive radio buttons whose group ids are the print options themselves, so the
 * checked id needs no translation. LabelOption reads the same numbers from a label's hint.
 */
#include "reporting/engine/PrintOptU.h"

#include "reporting/engine/RaporNesnesi.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace rapor {

TPrintOptF::TPrintOptF(TZtRapor* Component, QWidget* Parent) : TAyarDiyalogu(Component, Parent) {
    auto* main = new QVBoxLayout(this);
    auto* box = new QGroupBox(_(QStringLiteral("Yazdırma Seçenekleri")), this);
    auto* radios = new QVBoxLayout(box);
    RadioGroup1 = new QButtonGroup(this);
    const QString items[] = {QStringLiteral("Sadece İlk Sayfaya Yaz"), QStringLiteral("Sadece Son Sayfaya Yaz"),
                             QStringLiteral("Sadece İlk Sayfaya Yazma"), QStringLiteral("Sadece Son Sayfaya Yazma"),
                             QStringLiteral("Hiçbiri")};
    for (int i = 0; i < 5; ++i) {
        auto* r = new QRadioButton(_(items[i]), box);
        // The id is the position in items, so reordering the texts would change what options
        // already stored in hints mean.
        RadioGroup1->addButton(r, i);
        radios->addWidget(r);
    }
    main->addWidget(box);
    Dugmeler(*main, Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

// Gives -1 until a button is checked; the constructor checks none.
int TPrintOptF::ItemIndex() const { return RadioGroup1->checkedId(); }

void TPrintOptF::SetItemIndex(int Index) {
    // An index without a button leaves the current choice as it was.
    if (QAbstractButton* b = RadioGroup1->button(Index)) b->setChecked(true);
}

int TPrintOptF::LabelOption(const TRaporNesnesi& Label) {
    bool ok = false;
    const int option = Label.HintDeger(QStringLiteral("PRINTOPTION")).trimmed().toInt(&ok);
    // Hints such as "abc" or "7" both end as 4.
    return ok && option >= 0 && option <= 4 ? option : 4;
}

} // namespace rapor
