/*
 * Lets the user set an invoice design's page height, where the movement rows start, how much
 * height they take and how many there are. Showing the dialog fills the fields from the active
 * report: the page height from its properties, the rest from its hint. Confirming checks the
 * numbers, turns them into band heights written straight into the design, and leaves the hint
 * lines in FSonuc. A page report is measured in millimetres and a text-mode report in lines, and
 * both loading and confirming decide afresh which kind is active.
 */
#include "reporting/engine/FaturaAyarU.h"

#include "reporting/engine/RaporArayuzleri.h"
#include "reporting/engine/RaporNesnesi.h"
#include "ui/controls/JvCalcEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace rapor {

namespace {
QString sayi(double v) { return QString::number(v, 'g', 15); }

// A hint value as a number; Varsayilan when absent or no number.
double hintSayisi(const TRaporNesnesi& r, const char* Anahtar, double Varsayilan) {
    bool ok = false;
    const double v = r.HintDeger(QLatin1String(Anahtar)).trimmed().toDouble(&ok);
    return ok ? v : Varsayilan;
}

// The page with the header, the movement area from its start and the footer.
QPixmap yerlesimResmi() {
    QPixmap pm(120, 160);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.drawRect(10, 5, 80, 150);
    p.fillRect(11, 45, 79, 80, QColor(225, 235, 250));
    p.drawLine(10, 45, 90, 45);
    p.drawLine(10, 125, 90, 125);
    for (int y = 55; y < 125; y += 10) p.drawLine(14, y, 86, y);
    // The red marks show how the fields are measured: the start runs from the top edge of the
    // paper (5 to 45), so it includes the margin and header, and the area runs from there down to
    // the footer (45 to 125).
    p.setPen(QColor(180, 0, 0));
    p.drawLine(100, 5, 100, 45);   // start
    p.drawLine(110, 45, 110, 125); // area
    p.drawLine(96, 5, 104, 5);
    p.drawLine(96, 45, 114, 45);
    p.drawLine(106, 125, 114, 125);
    return pm;
}
} // namespace

TFaturaAyarF::TFaturaAyarF(IRaporDizayner* Dizayner, TZtRapor* Component, QWidget* Parent)
    : TAyarDiyalogu(Component, Parent), FDizayner(Dizayner) {
    setObjectName(QStringLiteral("FaturaAyarF"));
    auto* main = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(yerlesimResmi());
    top->addWidget(Image1);
    auto* grid = new QGridLayout;
    int row = 0;
    // Fills the member pointers through references and moves row on, so the order of the calls is
    // the order on screen. The unit label stays empty until FormCreate.
    auto edit = [&](TJvCalcEdit*& e, const char* name, QLabel*& caption, const char* text, QLabel*& unit) {
        e = new TJvCalcEdit(this);
        e->setObjectName(QLatin1String(name));
        caption = new QLabel(_(QString::fromUtf8(text)), this);
        unit = new QLabel(this);
        grid->addWidget(caption, row, 0);
        grid->addWidget(e, row, 1);
        grid->addWidget(unit, row, 2);
        ++row;
    };
    edit(ceYukseklik, "ceYukseklik", Label1, "Kağıt Yüksekliği", LabelBr1);
    edit(ceBaslangic, "ceBaslangic", Label2, "Hareket Başlangıç Yüksekliği", LabelBr2);
    edit(ceHareketAlani, "ceHareketAlani", Label3, "Hareket Alanı Yüksekliği", LabelBr3);
    edit(CeHareketSayisi, "CeHareketSayisi", Label4, "Hareket Sayısı", LabelBr4);
    top->addLayout(grid);
    main->addLayout(top);
    Dugmeler(*main, Button2, Button1);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    // Must come last: it dereferences the edits and unit labels created above.
    FormCreate();
}

void TFaturaAyarF::FormCreate() {
    FSonuc.clear();
    for (QLabel* l : {LabelBr1, LabelBr2, LabelBr3}) l->setText(_(QStringLiteral("mm.")));
    LabelBr4->setText(_(QStringLiteral("ad.")));
    for (TJvCalcEdit* e : {ceYukseklik, ceBaslangic, ceHareketAlani}) MmBicimi(*e);
    AdetBicimi(*CeHareketSayisi);
}

TRaporNesnesi* TFaturaAyarF::sayfaRaporu() const { return AktifRapor(FDizayner, "TQuickRep"); }
TRaporNesnesi* TFaturaAyarF::metinRaporu() const { return AktifRapor(FDizayner, "TZReport"); }

void TFaturaAyarF::showEvent(QShowEvent* e) {
    TAyarDiyalogu::showEvent(e);
    FormShow();
}

void TFaturaAyarF::FormShow() {
    TRaporNesnesi* r = sayfaRaporu();
    // The page report wins; the text-mode one is looked up only when there is none. The assignment
    // inside the condition leaves r on whichever was found.
    const bool metin = !r && (r = metinRaporu());
    if (!r) return;
    ceYukseklik->SetValue(metin ? r->GetDouble(QStringLiteral("Height")) : r->GetDouble(QStringLiteral("Page.Length")));
    ceBaslangic->SetValue(hintSayisi(*r, "HAREKETBASLANGIC", 50));
    ceHareketAlani->SetValue(hintSayisi(*r, "HAREKETALANIYUKSEKLIK", 150));
    CeHareketSayisi->SetValue(hintSayisi(*r, "HAREKETSAYISI", 20));
    if (!metin) return;
    // a text-mode report counts lines, one movement row a line
    for (QLabel* l : {LabelBr1, LabelBr2, LabelBr3}) l->setText(_(QStringLiteral("st.")));
    for (TJvCalcEdit* e : {ceYukseklik, ceBaslangic, ceHareketAlani}) AdetBicimi(*e);
    // The count is not asked for here, because Button2Click derives it from the area. The list
    // type is spelled out since edits and labels are different pointer types.
    for (QWidget* w : std::initializer_list<QWidget*>{CeHareketSayisi, Label4, LabelBr4}) w->hide();
}

void TFaturaAyarF::Button2Click() {
    TRaporNesnesi* r = sayfaRaporu();
    const bool metin = !r && (r = metinRaporu());
    if (!r) return;
    for (TJvCalcEdit* e : {ceYukseklik, ceBaslangic, ceHareketAlani, CeHareketSayisi}) e->Commit();
    const double baslangic = ceBaslangic->Value(), alan = ceHareketAlani->Value();
    // The same keys FormShow reads from the hint; the third is added in the branches below, once
    // the check has passed.
    FSonuc = QStringLiteral("HAREKETBASLANGIC=") + sayi(baslangic) + QLatin1Char('\n') +
             QStringLiteral("HAREKETALANIYUKSEKLIK=") + sayi(alan) + QLatin1Char('\n');
    const QString height = QStringLiteral("Height");
    const double ust = r->GetDouble(metin ? QStringLiteral("Margins.Top") : QStringLiteral("Page.TopMargin"));
    const double alt = metin ? r->GetDouble(QStringLiteral("Margins.Bottom")) : 0;
    // no band may come out of negative height: then nothing changes
    if (baslangic < ust || alan < 0 || (metin && ceYukseklik->Value() - (baslangic - ust) - alan - ust - alt < 0)) {
        // The lines were already begun, so they are dropped, and the dialog stays open for
        // correction. With a top margin of 10, a start of 5 would give a header of -5 and ends
        // here.
        FSonuc.clear();
        Uyari(_(QStringLiteral("Girilen yükseklikler sayfaya sığmıyor; rapor değiştirilmedi.")));
        return;
    }
    if (!metin) {
        r->Set(QStringLiteral("Page.Length"), sayi(ceYukseklik->Value()));
        // The start counts from the paper's edge but the band begins below the margin: start 50
        // with margin 10 gives a header of 40. A band the design lacks is skipped.
        if (TRaporNesnesi* b = BandBul(*r, QStringLiteral("rbPageHeader")))
            b->Set(height, sayi(baslangic - ust));
        if (TRaporNesnesi* b = BandBul(*r, QStringLiteral("rbDetail"))) b->Set(height, sayi(alan));
        FSonuc += QStringLiteral("HAREKETSAYISI=") + QString::number(qRound64(CeHareketSayisi->Value()));
    } else {
        // Text-mode heights are whole lines. Height 66, start 12, area 40, margins 2 and 1 give a
        // header of 10 and a footer of 66 - 10 - 40 - 2 - 1 = 13.
        const int satir = int(std::lround(ceYukseklik->Value()));
        const int basla = int(std::lround(baslangic)), hareket = int(std::lround(alan));
        const int baslik = basla - int(ust);
        if (TRaporNesnesi* b = BandBul(*r, QStringLiteral("zbtColumnHeader"))) b->Set(height, QString::number(baslik));
        if (TRaporNesnesi* b = BandBul(*r, QStringLiteral("zbtDetail"))) b->Set(height, QString::number(hareket));
        // the footer takes what is left of the new page height
        if (TRaporNesnesi* b = BandBul(*r, QStringLiteral("zbtPageFooter")))
            b->Set(height, QString::number(satir - baslik - hareket - int(ust) - int(alt)));
        r->Set(height, QString::number(satir));
        FSonuc += QStringLiteral("HAREKETSAYISI=") + QString::number(hareket);
    }
    // Refreshed only after all heights are set, so the designer does not show a half-changed
    // layout.
    FDizayner->TasarimYenile();
    accept();
}

} // namespace rapor
