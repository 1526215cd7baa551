/*
 * Builds a fixed-size dialog with four path fields, each with a browse button, and writes their
 * texts as one merged report file. The constructor wires the buttons, and the file is written from
 * KaydetClick alone. The dialog closes as accepted when that returns true, so a cancelled or
 * failed save leaves the entered paths on screen.
 */
#include "designers/RaporBirlestirU.h"

#include "designers/Diyaloglar.h"
#include "reporting/engine/RaporKaydi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

namespace tasarim {

TRaporBirlestirF::TRaporBirlestirF(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("RaporBirlestirF"));
    setWindowTitle(QStringLiteral("RaporBirlestirF"));
    auto* g = new QGridLayout(this);
    for (int i = 0; i < 4; ++i) {
        g->addWidget(new QLabel(QStringLiteral("%1. Rapor").arg(i + 1), this), i, 0);
        Dosya[i] = new QLineEdit(this);
        Dosya[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        Dosya[i]->setMaxLength(255);
        Dosya[i]->setMinimumWidth(320);
        g->addWidget(Dosya[i], i, 1);
        Gozat[i] = new QPushButton(QStringLiteral("..."), this);
        Gozat[i]->setObjectName(QStringLiteral("Gozat%1").arg(i + 1));
        g->addWidget(Gozat[i], i, 2);
        // i is captured by value, so each button keeps its own row after the loop has ended. A
        // cancelled choice leaves the row's text as it was.
        connect(Gozat[i], &QPushButton::clicked, this, [this, i] {
            const QString ad = DosyaSor(this, false, ProgramKlasoru(QStringLiteral("Raporlar")),
                                        QStringLiteral("Lumora Rapor Dosyası (*.lrd)"), QStringLiteral("lrd"));
            if (!ad.isEmpty()) Dosya[i]->setText(ad);
        });
    }
    auto* d = new QHBoxLayout;
    Kaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    Kaydet->setObjectName(QStringLiteral("Kaydet"));
    Vazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    Vazgec->setObjectName(QStringLiteral("Vazgec"));
    d->addStretch(1);
    d->addWidget(Kaydet);
    d->addWidget(Vazgec);
    g->addLayout(d, 4, 0, 1, 3);
    connect(Kaydet, &QPushButton::clicked, this, [this] {
        if (KaydetClick()) accept();
    });
    connect(Vazgec, &QPushButton::clicked, this, &QDialog::reject);
    // The size hint is taken here, after the rows and buttons are in the layout, so that it covers
    // them.
    setFixedSize(sizeHint());
}

bool TRaporBirlestirF::KaydetClick() {
    const QString ad = DosyaSor(this, true, ProgramKlasoru(QStringLiteral("Design")),
                                QStringLiteral("Lumora Birleşik Rapor (*.lrb)"), QStringLiteral("lrb"));
    if (ad.isEmpty()) return false;
    QStringList l;
    // Empty rows are passed on too: the list has four entries, in row order.
    for (auto* e : Dosya) l << e->text();
    try {
        dizayn::BirlesikDosyaYaz(ad, l);
    } catch (const std::exception&) {
        MesajGoster(this, MesajTuru::Uyari, QStringLiteral("Dikkat"), QStringLiteral("Kayıt sırasında hata meydana geldi"));
        return false;
    }
    return true;
}

} // namespace tasarim
