#include "reporting/designer/ParametreEditorU.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace rapor {

TParametreEditorF::TParametreEditorF(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("ParametreEditorF"));
    setWindowTitle(QStringLiteral("Parametre Editörü"));
    resize(435, 446);
    auto* lay = new QVBoxLayout(this);
    RxParam = new QTableWidget(0, 2, this);
    RxParam->setObjectName(QStringLiteral("DBGrid1"));
    RxParam->setHorizontalHeaderLabels({QStringLiteral("Parametre"), QStringLiteral("Açıklama")});
    RxParam->setColumnWidth(0, 141);
    RxParam->horizontalHeader()->setStretchLastSection(true);
    RxParam->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RxParam->setSelectionBehavior(QAbstractItemView::SelectRows);
    lay->addWidget(RxParam, 1);
    auto* row = new QHBoxLayout;
    Button3 = new QPushButton(QStringLiteral("Parametre Bilgilerini Temizle"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setFixedWidth(231);
    Button1 = new QPushButton(QStringLiteral("Vazgeç"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Tamam"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    row->addWidget(Button3);
    row->addStretch();
    row->addWidget(Button1);
    row->addWidget(Button2);
    lay->addLayout(row);
    auto pick = [this] {
        const int r = RxParam->currentRow();
        if (r < 0) return;
        FParametre = RxParam->item(r, 0)->text();
        FOK = true;
        accept();
    };
    connect(Button2, &QPushButton::clicked, this, pick);
    connect(RxParam, &QTableWidget::cellDoubleClicked, this, pick);
    connect(Button3, &QPushButton::clicked, this, [this] {
        FParametre.clear();
        FOK = true;
        accept();
    });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
}

void TParametreEditorF::showEvent(QShowEvent* e) {
    RxParam->setRowCount(0);
    int current = 0;
    for (const QString& l : ParametreList) {
        if (!l.contains(QLatin1Char('|'))) continue;
        const int r = RxParam->rowCount();
        RxParam->insertRow(r);
        RxParam->setItem(r, 0, new QTableWidgetItem(l.section(QLatin1Char('|'), 0, 0)));
        RxParam->setItem(r, 1, new QTableWidgetItem(l.section(QLatin1Char('|'), 1)));
        if (l.section(QLatin1Char('|'), 0, 0) == FParametre) current = r;
    }
    if (RxParam->rowCount()) RxParam->setCurrentCell(current, 0);
    QDialog::showEvent(e);
}

} // namespace rapor
