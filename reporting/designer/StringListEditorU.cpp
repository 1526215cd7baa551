#include "reporting/designer/StringListEditorU.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rapor {

TStringListEditorF::TStringListEditorF(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("StringListEditorF"));
    setWindowTitle(QStringLiteral("Yazı Editörü"));
    resize(607, 382);
    auto* lay = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    lay->addWidget(Memo1, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* vazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    vazgec->setObjectName(QStringLiteral("Button1"));
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setObjectName(QStringLiteral("Button2"));
    row->addWidget(vazgec);
    row->addWidget(tamam);
    lay->addLayout(row);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(tamam, &QPushButton::clicked, this, [this] {
        FText = Memo1->toPlainText();
        accept();
    });
}

void TStringListEditorF::showEvent(QShowEvent* e) {
    Memo1->setPlainText(FText);
    QDialog::showEvent(e);
}

} // namespace rapor
