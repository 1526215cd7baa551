/*
 * Raises or lowers the prices of all document lines by a percentage, taken from the edit box or
 * from the account's VADE_ORAN. Both buttons end in uygula, which fetches the line set and the
 * price kind through the caller's functions at that moment and leaves the arithmetic to
 * FiyatYuzdeDegistir.
 */
#include "documents/forms/BelgeFiyatPaneli.h"

#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "documents/forms/BelgeFormKit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace belgef {

namespace {
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
} // namespace

TBelgeFiyatPaneli::TBelgeFiyatPaneli(QWidget* Sayfa, FiyatPaneliIslemleri Islemler)
    : QObject(Sayfa), is_(std::move(Islemler)) {
    auto* g = new QGridLayout(Sayfa);
    RadioFIYATDEG = adli(new QGroupBox(T(" Fiyat Değiştirme "), Sayfa), "RadioFIYATDEG");
    RadioFiyatArtir = adli(new QRadioButton(T("Fiyatı Artır"), RadioFIYATDEG), "RadioFiyatArtir");
    RadioFiyatDusur = adli(new QRadioButton(T("Fiyatı Düşür"), RadioFIYATDEG), "RadioFiyatDusur");
    RadioFiyatArtir->setChecked(true);
    auto* rl = new QVBoxLayout(RadioFIYATDEG);
    rl->addWidget(RadioFiyatArtir);
    rl->addWidget(RadioFiyatDusur);
    EditFIYATORAN = adli(new QLineEdit(Sayfa), "EditFIYATORAN");
    EditFIYATORAN->setMaxLength(2);
    // The validator limits typing to digits; text set by code, as in IQGrap2Click, passes it and
    // is only cut to two characters.
    EditFIYATORAN->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditFIYATORAN));
    BitBtn2 = adli(new QPushButton(T("İşlemi Uygula"), Sayfa), "BitBtn2");
    IQGrap2 = adli(new QPushButton(T("Cari Vade Oranını Aktar"), Sayfa), "IQGrap2");
    for (QPushButton* b : {BitBtn2, IQGrap2}) b->setAutoDefault(false);
    g->addWidget(RadioFIYATDEG, 0, 0, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("%"), Sayfa), 0, 1);
    g->addWidget(EditFIYATORAN, 0, 2);
    g->addWidget(BitBtn2, 1, 2);
    g->addWidget(IQGrap2, 2, 2);
    g->setColumnStretch(3, 1);
    connect(BitBtn2, &QPushButton::clicked, this, sinirda([this] { BitBtn2Click(); }));
    connect(IQGrap2, &QPushButton::clicked, this, sinirda([this] { IQGrap2Click(); }));
}

void TBelgeFiyatPaneli::BitBtn2Click() { uygula(EditFIYATORAN->text()); }

void TBelgeFiyatPaneli::uygula(QString Yuzde) {
    db::DataSet* l = is_.Satirlar ? is_.Satirlar() : nullptr;
    if (!ZtGenel1 || !l || !l->active()) return;
    // A line still being edited is posted first, so that its pending values are in the set before
    // the prices change.
    if (l->editing()) l->post();
    // The direction goes in as 1 for lowering and 0 for raising; without a Para function the local
    // prices are changed.
    if (FiyatYuzdeDegistir(*ZtGenel1, Yuzde, *l, RadioFiyatDusur->isChecked() ? 1 : 0, is_.Para ? is_.Para() : 0))
        EditFIYATORAN->setText(Yuzde);
}

void TBelgeFiyatPaneli::IQGrap2Click() {
    if (kutu(T("Bu işlem Cari Kartında bulunan vade oranı düzeyinde, fiyatları artıracaktır.\r\n"
               "Devam etmek istiyor musunuz?"),
             "Soru", 0x24) != mrYes)
        return;
    const QVariant oran = D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT VADE_ORAN FROM CARI WHERE BLCRKODU=?"),
                                                    {is_.CariKodu ? is_.CariKodu() : 0.0});
    // Without a valid value the action ends before the radio buttons and the edit are touched; a
    // null rate goes on as empty text.
    if (!oran.isValid()) return;
    // The account's rate only raises prices, as the question has announced, whatever the radio
    // buttons were set to.
    RadioFiyatArtir->setChecked(true);
    // a rate with decimals is applied whole, whatever the edit can show
    const QString yuzde = oran.isNull() ? QString() : QString::number(oran.toDouble(), 'g', 12);
    // With a rate of 12.5 the edit keeps just "12", while uygula receives the full text "12.5".
    EditFIYATORAN->setText(yuzde);
    uygula(yuzde);
}

} // namespace belgef
