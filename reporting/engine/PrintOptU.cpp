#include "reporting/engine/PrintOptU.h"

#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/RaporNesnesi.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace rapor {

TPrintOptF::TPrintOptF(TZtRapor* Component, QWidget* Parent) : QDialog(Parent) {
    auto _ = [Component](const QString& s) { return Component ? Component->_(s) : s; };
    auto* main = new QVBoxLayout(this);
    auto* box = new QGroupBox(_(QStringLiteral("Yazdırma Seçenekleri")), this);
    auto* radios = new QVBoxLayout(box);
    RadioGroup1 = new QButtonGroup(this);
    const QString items[] = {QStringLiteral("Sadece İlk Sayfaya Yaz"), QStringLiteral("Sadece Son Sayfaya Yaz"),
                             QStringLiteral("Sadece İlk Sayfaya Yazma"), QStringLiteral("Sadece Son Sayfaya Yazma"),
                             QStringLiteral("Hiçbiri")};
    for (int i = 0; i < 5; ++i) {
        auto* r = new QRadioButton(_(items[i]), box);
        RadioGroup1->addButton(r, i);
        radios->addWidget(r);
    }
    main->addWidget(box);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Button1 = new QPushButton(_(QStringLiteral("&Tamam")), this);
    Button2 = new QPushButton(_(QStringLiteral("&Vazgeç")), this);
    Button1->setDefault(true);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    main->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

int TPrintOptF::ItemIndex() const { return RadioGroup1->checkedId(); }

void TPrintOptF::SetItemIndex(int Index) {
    if (QAbstractButton* b = RadioGroup1->button(Index)) b->setChecked(true);
}

int TPrintOptF::LabelOption(const TRaporNesnesi& Label) {
    bool ok = false;
    const int option = Label.HintDeger(QStringLiteral("PRINTOPTION")).trimmed().toInt(&ok);
    return ok && option >= 0 && option <= 4 ? option : 4;
}

void TPrintOptF::showEvent(QShowEvent* e) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w)) {
            setWindowTitle(m->windowTitle());
            break;
        }
    QDialog::showEvent(e);
}

} // namespace rapor
