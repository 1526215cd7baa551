/*
 * Edits the page geometry of the active page report. FormShow loads the fields from the report
 * each time the dialog is shown; Button2Click writes them back, adds a detail band if there is
 * none, refreshes the designer and closes. Both look the report up afresh, so only the field
 * contents carry over from one to the other.
 */
#include "reporting/engine/K_EtiketU.h"

#include "reporting/engine/RaporArayuzleri.h"
#include "reporting/engine/RaporNesnesi.h"
#include "ui/controls/JvCalcEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rapor {

namespace {
const QString kDetay = QStringLiteral("rbDetail");

// Report properties are set as text, so the number is written with up to 15 significant digits and
// a point in any locale: 0.1 + 0.2 gives "0.3".
QString sayi(double v) { return QString::number(v, 'g', 15); }
} // namespace

TK_EtiketF::TK_EtiketF(IRaporDizayner* Dizayner, TZtRapor* Component, QWidget* Parent)
    : TAyarDiyalogu(Component, Parent), FDizayner(Dizayner) {
    setObjectName(QStringLiteral("K_EtiketF"));
    auto* main = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    int row = 0;
    // Builds one grid row and hands the new field back through the reference, so the order of the
    // calls below is the order on screen.
    auto edit = [&](TJvCalcEdit*& e, const char* name, const char* label, const char* unit) {
        e = new TJvCalcEdit(this);
        e->setObjectName(QLatin1String(name));
        grid->addWidget(new QLabel(_(QString::fromUtf8(label)), this), row, 0);
        grid->addWidget(e, row, 1);
        grid->addWidget(new QLabel(_(QString::fromUtf8(unit)), this), row, 2);
        ++row;
        if (qstrcmp(name, "ceSutun") == 0) AdetBicimi(*e);
        else MmBicimi(*e);
    };
    edit(ceSolBosluk, "ceSolBosluk", "Sol Boşluk", "mm.");
    edit(ceUstBosluk, "ceUstBosluk", "Üst Boşluk", "mm.");
    edit(ceSagBosluk, "ceSagBosluk", "Sağ Boşluk", "mm.");
    edit(ceAltBosluk, "ceAltBosluk", "Alt Boşluk", "mm.");
    edit(ceGenislik, "ceGenislik", "Sayfa Genişliği", "mm.");
    edit(ceYukseklik, "ceYukseklik", "Sayfa Yüksekliği", "mm.");
    edit(ceYatay, "ceYatay", "Etiket Yatay Aralık", "mm.");
    edit(ceSutun, "ceSutun", "Sütun Sayısı", "adet");
    edit(ceEtiketYukseklik, "ceEtiketYukseklik", "Etiket Yüksekliği", "mm.");
    main->addLayout(grid);
    Dugmeler(*main, Button2, Button1);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TK_EtiketF::showEvent(QShowEvent* e) {
    TAyarDiyalogu::showEvent(e);
    FormShow();
}

void TK_EtiketF::FormShow() {
    TRaporNesnesi* qr = AktifRapor(FDizayner, "TQuickRep");
    if (!qr) return;
    ceSolBosluk->SetValue(qr->GetDouble(QStringLiteral("Page.LeftMargin")));
    ceUstBosluk->SetValue(qr->GetDouble(QStringLiteral("Page.TopMargin")));
    ceSagBosluk->SetValue(qr->GetDouble(QStringLiteral("Page.RightMargin")));
    ceAltBosluk->SetValue(qr->GetDouble(QStringLiteral("Page.BottomMargin")));
    ceGenislik->SetValue(qr->GetDouble(QStringLiteral("Page.Width")));
    ceYukseklik->SetValue(qr->GetDouble(QStringLiteral("Page.Length")));
    ceYatay->SetValue(qr->GetDouble(QStringLiteral("Page.ColumnSpace")));
    ceSutun->SetValue(qr->GetInt(QStringLiteral("Page.Columns")));
    // Without a detail band the height field is left as it is; Button2Click creates the band.
    if (TRaporNesnesi* d = BandBul(*qr, kDetay)) ceEtiketYukseklik->SetValue(d->GetDouble(QStringLiteral("Height")));
}

void TK_EtiketF::Button2Click() {
    TRaporNesnesi* qr = AktifRapor(FDizayner, "TQuickRep");
    if (!qr) return;
    for (TJvCalcEdit* e : {ceSolBosluk, ceUstBosluk, ceSagBosluk, ceAltBosluk, ceGenislik, ceYukseklik, ceYatay, ceSutun,
                           ceEtiketYukseklik})
        e->Commit();
    // The size is compared before it is written, since afterwards field and report would agree.
    // Going from 210 x 297 to 100 x 297 makes the paper custom; an unchanged size keeps the paper
    // the report had.
    const double w = ceGenislik->Value(), l = ceYukseklik->Value();
    // a size of its own is a custom paper
    if (w != qr->GetDouble(QStringLiteral("Page.Width")) || l != qr->GetDouble(QStringLiteral("Page.Length")))
        qr->Set(QStringLiteral("Page.PaperSize"), QStringLiteral("Custom"));
    qr->Set(QStringLiteral("Page.LeftMargin"), sayi(ceSolBosluk->Value()));
    qr->Set(QStringLiteral("Page.TopMargin"), sayi(ceUstBosluk->Value()));
    qr->Set(QStringLiteral("Page.RightMargin"), sayi(ceSagBosluk->Value()));
    qr->Set(QStringLiteral("Page.BottomMargin"), sayi(ceAltBosluk->Value()));
    qr->Set(QStringLiteral("Page.Width"), sayi(w));
    qr->Set(QStringLiteral("Page.Length"), sayi(l));
    qr->Set(QStringLiteral("Page.ColumnSpace"), sayi(ceYatay->Value()));
    // The fraction is dropped and the count kept at 1 or more: 2.9 gives 2 and 0 gives 1.
    qr->Set(QStringLiteral("Page.Columns"), QString::number(qMax(1, int(ceSutun->Value()))));
    TRaporNesnesi* d = BandBul(*qr, kDetay);
    if (!d) {
        QString ad = QStringLiteral("DetailBand1");
        // Looks for a free name: with DetailBand1 and DetailBand2 taken, the new band becomes
        // DetailBand3.
        for (int i = 2; qr->Find(ad); ++i) ad = QStringLiteral("DetailBand%1").arg(i);
        auto band = SinifKaydi::Genel().Yap(QStringLiteral("TQRBand"));
        band->Name = ad;
        // The report takes ownership, so d must come from what Add returns; band is empty after
        // the move.
        d = &qr->Add(std::move(band));
    }
    d->Set(QStringLiteral("Height"), sayi(ceEtiketYukseklik->Value()));
    FDizayner->TasarimYenile();
    accept();
}

} // namespace rapor
