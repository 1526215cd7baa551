/*
 * Prints a sheet of labels from a label design and a set of data. The detail band is one label and
 * its child band the gap below it; the report repeats both over the columns. Ac reads a design
 * file and hands its records to Kur, which sets up the page and fills the detail band. Calistir
 * then prepares pages_ through Hazirla and shows or prints them, so a design has to be loaded
 * first.
 */
#include "reporting/engine/prn_etiketU.h"

#include "platform/print/Printers.h"
#include "platform/report/ReportOutput.h"
#include "reporting/engine/KayitOgesi.h"
#include "reporting/engine/RaporKaydi.h"

#include <QPrinter>
#include <zint.h>
#include <stdexcept>

namespace rapor {

Tprn_etiketF::Tprn_etiketF() : Faktor(dizayn::PikselMm) {
    QuickRep1.Name = QStringLiteral("QuickRep1");
    QuickRep1.PageSize = QPageSize(QSizeF(210, 297), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    QuickRep1.Margins = QMarginsF(7, 15, 7, 15);
    QuickRep1.Columns = 3;
    QuickRep1.ColumnSpacing = 3;
    QuickRep1.PrintIfEmpty = false;
    DetailBand1 = &QuickRep1.addBand(report::BandKind::Detail, 20, QStringLiteral("DetailBand1"));
    QRChildBand1 = &QuickRep1.addBand(report::BandKind::Child, 0, QStringLiteral("QRChildBand1"));
    DetailBand1->Child = QRChildBand1;
    // Restarts the count for each preparation, so a preview followed by a print skips the same
    // positions.
    QuickRep1.BeforePrint = [this](report::PageReport&, bool&) { sayac_ = 1; };
    // a skipped position prints nothing of the label, its fixed texts included
    DetailBand1->BeforePrint = [this](report::Band& b, bool&) {
        // With EtiketBaslangic 3 the first two calls switch the items off and the third switches
        // them on again. The flag is set both ways because the same items serve every label.
        const bool bos = sayac_ < EtiketBaslangic;
        for (report::ReportItem& it : b.Items) it.Enabled = !bos;
        ++sayac_;
    };
}

void Tprn_etiketF::Temizle() { DetailBand1->Items.clear(); }

// The old items are cleared before the file is read, so after a false result the band is empty
// while the page settings are still the earlier ones.
bool Tprn_etiketF::Ac(const QString& DosyaAdi, bool Zemin) {
    Temizle();
    QList<dizayn::TRaporKaydi> kayitlar;
    try {
        kayitlar = dizayn::EtiketDosyasiOku(DosyaAdi);
    } catch (const std::runtime_error&) {
        return false;
    }
    if (kayitlar.isEmpty()) return false;
    Kur(kayitlar, Zemin);
    return true;
}

void Tprn_etiketF::Kur(const QList<dizayn::TRaporKaydi>& kayitlar, bool Zemin) {
    Temizle();
    if (kayitlar.isEmpty()) return;
    // The first record describes the page and the label grid; the records after it are the label's
    // items. Its measures are divided by Faktor to get millimetres.
    const dizayn::TRaporKaydi& p = kayitlar.first();
    const double f = Faktor;
    // A record without a usable size leaves the current page size in place.
    if (p.Genislik > 0 && p.Yukseklik > 0)
        QuickRep1.PageSize = QPageSize(QSizeF(p.Genislik / f, p.Yukseklik / f), QPageSize::Millimeter, QString(),
                                       QPageSize::ExactMatch);
    QuickRep1.Margins = QMarginsF(p.Sol / f, p.Ust / f, p.Sag / f, p.Alt / f);
    // A record with no columns still gets one, and negative gaps and heights become 0.
    QuickRep1.Columns = qMax(1, p.SutunSayisi);
    QuickRep1.ColumnSpacing = qMax(0, p.EYatayAralik) / f;
    DetailBand1->Height = qMax(0, p.EYukseklik) / f;
    QRChildBand1->Height = qMax(0, p.EDikeyAralik) / f;
    EtiketSayi = p.EtiketSayi;
    std::deque<report::ReportItem> ogeler;
    for (qsizetype i = 1; i < kayitlar.size(); ++i) {
        const dizayn::TRaporKaydi& k = kayitlar[i];
        report::ReportItem it;
        if (k.Tag == 1) {
            it.Kind = report::ItemKind::Label;
            it.Text = k.Metin;
        } else {
            it.Kind = report::ItemKind::DataText;
            it.DataField = dizayn::AlanBul(k.Info);
        }
        dizayn::OgeBicimle(it, k, Zemin, f);
        // Tested after OgeBicimle, which therefore still sees a plain data text; fixed labels
        // never become barcodes.
        if (it.Kind == report::ItemKind::DataText && Code39Alanlari.contains(it.DataField, Qt::CaseInsensitive)) {
            // bars only, as the font drew them; the asterisks are the symbol's own start and stop
            it.Kind = report::ItemKind::Barcode;
            it.Symbology = BARCODE_CODE39;
            it.ShowText = false;
            it.Stretch = true;
            it.BeforePrint = [](report::ReportItem&, QString& Deger, bool&) {
                // "*123*" becomes "123". The length test keeps a lone "*", which both starts and
                // ends with an asterisk, as it is.
                if (Deger.size() >= 2 && Deger.startsWith(QLatin1Char('*')) && Deger.endsWith(QLatin1Char('*')))
                    Deger = Deger.mid(1, Deger.size() - 2);
            };
        }
        ogeler.push_back(it);
        dizayn::CerceveEkle(ogeler, it.Rect, k, Zemin, f);
    }
    // The band gets its items in one step, after all records have been turned into items.
    DetailBand1->Items = std::move(ogeler);
}

int Tprn_etiketF::Hazirla(report::BandData& Veri) {
    // The data is only borrowed: the pointer is taken back after Prepare, since Veri belongs to
    // the caller and may not outlive the call.
    QuickRep1.Data = &Veri;
    const int n = QuickRep1.Prepare(pages_);
    QuickRep1.Data = nullptr;
    return n;
}

void Tprn_etiketF::Calistir(report::BandData& Veri, bool Yazdir, const QString& Baslik, QWidget* Sahip) {
    Hazirla(Veri);
    if (!Yazdir) {
        // A hook that is set replaces the preview window and gets the same pages; Sahip is not
        // used then.
        if (report::PreviewHook) {
            report::PreviewHook(pages_, Baslik, {});
            return;
        }
        report::Preview(pages_, Sahip, Baslik);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // A negative PrinterIndex means the current printer. If the chosen one can't be set up, Setup
    // is tried once more with -1.
    const int index = PrinterIndex >= 0 ? PrinterIndex : platform::printers::CurrentIndex();
    if (!platform::printers::Setup(printer, index)) platform::printers::Setup(printer, -1);
    report::PrintPages(pages_, printer, 1, Baslik);
}

} // namespace rapor
