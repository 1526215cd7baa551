#pragma once
// The label sheet: a band report whose detail band is one label, printed in
// columns on the page a label design file gives, with a child band for the
// gap below each row of labels. The caller adds the label's items (Ac), binds
// the rows and prints; positions before EtiketBaslangic stay empty: nothing of
// a label prints while its running number is below it.
#include "platform/report/BandReport.h"
#include "platform/report/ReportPage.h"
#include "reporting/engine/RaporKaydi.h"

#include <QList>

#include <QString>
#include <QStringList>

class QWidget;

namespace rapor {

class Tprn_etiketF {
public:
    Tprn_etiketF();

    report::PageReport QuickRep1;
    report::Band* DetailBand1 = nullptr;
    report::Band* QRChildBand1 = nullptr;  // the vertical gap after each row of labels
    // Screen pixels per millimetre, measured once (794 pixels over 210 mm).
    const double Faktor;
    int EtiketBaslangic = 1;  // the first position that prints (1: the sheet's first)
    int EtiketSayi = 0;       // the copies of a serial label the design asks for
    int PrinterIndex = -1;    // -1: the program's current printer
    // Fields whose text stands between asterisks for a Code 39 font: their
    // items print as Code 39 symbols of the text within.
    QStringList Code39Alanlari{QStringLiteral("STOKKODUBARKOD"), QStringLiteral("BARKODU_2")};

    // Builds the sheet from a label design file; Zemin prints the design's
    // colours (the setting YAZICI_ZEMIN "1"), otherwise black on white. False
    // when the file cannot be read whole; then the sheet holds no items.
    bool Ac(const QString& DosyaAdi, bool Zemin);
    // The same from the records of a label design (the page record first).
    void Kur(const QList<dizayn::TRaporKaydi>& Kayitlar, bool Zemin);
    // Removes the items Ac made.
    void Temizle();
    // The pages of the labels over Veri.
    int Hazirla(report::BandData& Veri);
    const report::PageStore& Sayfalar() const { return pages_; }
    // Prints (Yazdir) or previews the labels over Veri.
    void Calistir(report::BandData& Veri, bool Yazdir, const QString& Baslik, QWidget* Sahip = nullptr);

private:
    int sayac_ = 1;  // the running number of the label being printed
    report::PageStore pages_;
};

// The sheet the report choice holds while a list prints its labels; null otherwise.
inline Tprn_etiketF* prn_etiketF = nullptr;

// The report choice's hold of a sheet: made and published for one label run.
class EtiketSayfasiKapsami {
public:
    EtiketSayfasiKapsami() : onceki_(prn_etiketF) { prn_etiketF = &sayfa_; }
    ~EtiketSayfasiKapsami() { prn_etiketF = onceki_; }
    EtiketSayfasiKapsami(const EtiketSayfasiKapsami&) = delete;
    EtiketSayfasiKapsami& operator=(const EtiketSayfasiKapsami&) = delete;

private:
    Tprn_etiketF sayfa_;
    Tprn_etiketF* onceki_;
};

} // namespace rapor
