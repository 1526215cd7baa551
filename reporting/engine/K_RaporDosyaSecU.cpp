/*
 * Shows a list of report files and hands the chosen name back in FDosya. The button, a double
 * click and Enter in the list lead to TamamClick, which stores the name and accepts; the other
 * button and Esc lead to VazgecClick, which empties it and rejects.
 */
#include "reporting/engine/K_RaporDosyaSecU.h"

#include "core/general/ZtGenel.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Translates a caption when the global ZtGenel1 is set and otherwise gives the Turkish text
// unchanged.
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
} // namespace

TK_RaporDosyaSecF::TK_RaporDosyaSecF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_RaporDosyaSecF"));
    auto* main = new QVBoxLayout(this);
    ZTFormHeader1 = new TZTFormHeader(this);
    ZTFormHeader1->setObjectName(QStringLiteral("ZTFormHeader1"));
    ZTFormHeader1->SetTitle(T("Rapor Dosyası Seçiniz"));
    main->addWidget(ZTFormHeader1);
    ListBoxDosya = new QListWidget(this);
    ListBoxDosya->setObjectName(QStringLiteral("ListBoxDosya"));
    ListBoxDosya->installEventFilter(this);
    main->addWidget(ListBoxDosya);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    BitBtnTamam = new QPushButton(T("Tamam"), this);
    BitBtnTamam->setObjectName(QStringLiteral("BitBtnTamam"));
    BitBtnVazgec = new QPushButton(T("Vazgeç"), this);
    BitBtnVazgec->setObjectName(QStringLiteral("BitBtnVazgec"));
    for (QPushButton* b : {BitBtnTamam, BitBtnVazgec}) {
        // With autoDefault off, Enter does not press a button by itself; the event filter decides
        // what Enter does in the list.
        b->setAutoDefault(false);
        alt->addWidget(b);
    }
    main->addLayout(alt);
    connect(BitBtnTamam, &QPushButton::clicked, this, [this] { TamamClick(); });
    connect(BitBtnVazgec, &QPushButton::clicked, this, [this] { VazgecClick(); });
    connect(ListBoxDosya, &QListWidget::itemDoubleClicked, this, [this] { TamamClick(); });
    FormRenkAyarla(this);
    FDosya.clear();
}

void TK_RaporDosyaSecF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (!AnaBaslik.isEmpty()) setWindowTitle(AnaBaslik);
    ListBoxDosya->setFocus();
    // Preselects the first file so that Enter works at once, but keeps a row the creator has
    // already made current.
    if (ListBoxDosya->count() > 0 && !ListBoxDosya->currentItem()) ListBoxDosya->setCurrentRow(0);
}

void TK_RaporDosyaSecF::TamamClick() {
    QListWidgetItem* s = ListBoxDosya->currentItem();
    // A current row can be unselected, so both are checked; without a choice the dialog stays
    // open.
    if (!s || !s->isSelected()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Seçilmiş rapor dosyası yok"), 1);
        return;
    }
    FDosya = s->text();
    accept();
}

void TK_RaporDosyaSecF::VazgecClick() {
    FDosya.clear();
    reject();
}

bool TK_RaporDosyaSecF::eventFilter(QObject* o, QEvent* e) {
    if (o == ListBoxDosya && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            TamamClick();
            // The key is consumed here; passed on, the list would handle it too after the dialog
            // has been accepted.
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}

void TK_RaporDosyaSecF::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        VazgecClick();
        return;
    }
    TZtFormBaseF::keyPressEvent(e);
}
