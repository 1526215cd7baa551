#pragma once
// The run-time report form: for one run it loads a report file, binds every
// control of the design to the host's data and parameters through the report
// component, applies the printer and copies, runs the report script's
// procedures and then previews, prints or exports the report. It is never
// shown itself; the preview window is modal.
#include "platform/report/BandReport.h"
#include "reporting/engine/MetinRaporu.h"
#include "reporting/engine/RaporIfade.h"
#include "reporting/engine/ZrpDosya.h"

#include <QObject>
#include <QString>
#include <deque>
#include <map>
#include <memory>
#include <vector>

class QPrinter;
namespace db {
class DataSet;
}

namespace rapor {

class TZtRapor;

// A host dataset as the rows of a band.
class DataSetRows : public report::BandData {
public:
    explicit DataSetRows(db::DataSet* d) : ds(d) {}
    db::DataSet* ds;
    void first() override;
    void next() override;
    bool eof() const override;
    QString text(const QString& field) const override;
    int count() const override;
};

class TDizaynPreviewF {
public:
    explicit TDizaynPreviewF(TZtRapor* Component);
    ~TDizaynPreviewF();

    TZtRapor* FZtRaporComponent;
    QString Filename;
    QString FProcess;  // "Print", "Preview", "EMail", "PDF", "TXT", "QRP", "HTML"
    QString PDFFileName;
    int DefaultPrinterIndex = -1;
    int PrinterIndexYedek = -1;
    std::vector<db::DataSet*> DataSetList;
    bool DynamicSubDetailVar = false;
    bool QrBagImageVar = false; // a picture control takes its picture from a file store
    bool BarkodIslemVar = false; // the first report has barcodes and a detail band
    int FRecordNumber = 0;
    int FHareketSayisi = 10;
    int FPageCount = 0;
    QPrinter* Printer = nullptr; // the program's printer; null: one of the run's own

    // The dispatcher.
    void Button1Click();
    // Fetches a "database:" design and loads it; throws "<file> can not be read".
    void LoadReportFile(const QString& FileToLoad);
    int QuickRepCount() const;
    int ZRepCount() const;
    bool IsFatura(const TRaporNesnesi* Qr) const;
    static bool IsPrinterMatrix(int PrinterIndex);
    static bool IsOSNT() { return true; }
    // A label value in plain letters: Turkish letters unaccented, no-break space a space.
    static QString DuzHarf(const QString& s);

    Nesneler& Kontroller() { return controls_; }
    // For the report script: the design object of a name (any depth, any
    // case), and what the run built from it (null before the build).
    TRaporNesnesi* NesneBul(const QString& Ad);
    report::PageReport* KurulanRapor(const QString& Ad);
    report::Band* KurulanBant(const QString& Ad);
    // The built report a built band belongs to.
    report::PageReport* BantRaporu(const report::Band* Bant);
    report::ReportItem* KurulanOge(const QString& Ad);
    // Builds a built control anew from its design object (a script changed it).
    void OgeYenile(TRaporNesnesi& Nesne);
    // Built reports one after the other in one output of this run: Islem
    // "Print" or "Preview"; the number of pages.
    int BirlesikCikti(const std::vector<report::PageReport*>& Raporlar, const QString& Islem);
    // True while the run prepares or gives an output (band events run then).
    bool CiktiSuruyor() const { return outputDepth_ > 0; }
    // A page report's paper, orientation, margins and columns from its design's Page.* properties.
    static void SayfaAyarla(report::PageReport& Rapor, const TRaporNesnesi& Qr);
    // A page control as it looks, unbound: its box, font, colours, frame and
    // kind, with the text the design holds (a data text its field, an
    // expression its formula); false for a class the page engine does not print.
    static bool TasarimOgesi(const TRaporNesnesi& Nesne, report::ReportItem& Oge);
    // A graphical band's background: its colour unless the band is
    // transparent, the picture of the control its BackImageControl names,
    // laid over the band (its width, else the printable width); false when none.
    static bool BantArkaPlani(const TRaporNesnesi& Bant, report::ReportItem& Arka);
    // A variable the binding made for a text-mode report ("gfield_" names; any case).
    std::shared_ptr<TZRVariable> DegiskenBul(const QString& Ad) const;
    // Destroyed when those variables go (a new binding or the form).
    QObject* DegiskenOmru() const { return variablesLife_.get(); }
    // Expires when the form goes.
    std::weak_ptr<void> Omur() const { return life_; }
    // The prepared pages of the last output.
    const report::PageStore& Pages() const { return pages_; }

private:
    void designRun(const QString& file);
    void labelPrint(const QString& file);
    void wordRun(const QString& file);
    void textRun();
    void bind(TRaporNesnesi& o);
    report::PageReport& build(TRaporNesnesi& qr);
    void buildBand(report::PageReport& r, TRaporNesnesi& b, std::map<QString, report::Band*>& bands);
    void buildControl(report::PageReport& r, report::Band& band, TRaporNesnesi& c);
    void handlers(report::PageReport& r, TRaporNesnesi& qr, bool first);
    // Picture binding: a picture of the detail or a sub-detail taken from a
    // file store by a key or a link code made from the row.
    void QrImageBag(const TRaporNesnesi& c, report::ReportItem& it);
    // Re-opens the report's dynamic sub-details on the master's current row.
    void DetaySubDetailDatasetOpen(const TRaporNesnesi& qr);
    QString evaluate(const QString& expr, TQRAggregates* aggregates = nullptr, bool accumulate = false) const;
    // An expression control's value; one with aggregates adds up on its
    // master's record advances and starts again after printing when asked.
    std::function<QString()> expressionValue(report::PageReport& r, const TRaporNesnesi& c, const QString& expr);
    DataSetRows* rows(db::DataSet* d);
    db::DataSet* dataOf(const TRaporNesnesi& o) const;
    void output(report::PageReport* one, report::CompositeReport* composite);
    void message(const QString& text);
    db::DataSet* named(const QString& Ad) const; // a data name through the host

    Nesneler controls_;
    std::vector<std::unique_ptr<report::PageReport>> reports_;
    std::deque<DataSetRows> rows_;
    std::map<const TRaporNesnesi*, db::DataSet*> bound_;
    std::map<const TRaporNesnesi*, MetinDegiskenleri> variables_; // by text-mode report
    std::unique_ptr<QObject> variablesLife_ = std::make_unique<QObject>();
    std::map<QString, db::DataSet*> byName_; // dataset component names for expressions
    struct Toplam {
        report::PageReport* Rapor;
        QString Master; // the sub-detail band whose rows it adds; empty or the report: the report's
        QString Ifade;
        std::shared_ptr<TQRAggregates> Degerler;
    };
    std::vector<Toplam> toplamlar_;
    bool missingData_ = false;
    bool printOptions_ = false;
    TRaporNesnesi* firstQr_ = nullptr;
    double rowHeight_ = 0; // invoice rows, tenths of a millimetre
    bool scriptMessage_ = false, dynamicMessage_ = false;
    report::PageStore pages_;
    std::shared_ptr<void> life_ = std::make_shared<int>(0);
    TDizaynPreviewF* previousForm_ = nullptr;
    int outputDepth_ = 0;
};

} // namespace rapor
