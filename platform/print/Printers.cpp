#include "platform/print/Printers.h"

#include "platform/print/HamYazdir.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <cups/cups.h>

namespace platform::printers {

namespace {
// standIn is kept apart from list because installing an empty list is valid: it means no printers
// at all, not a return to the system's.
struct State {
    bool standIn = false;
    QList<StandInPrinter> list;
    QStringList jobs;
    int current = -1;
};
State& state() {
    static State s;
    return s;
}

const StandInPrinter* standIn(int index) {
    State& s = state();
    if (!s.standIn) return nullptr;
    if (index < 0 || index >= s.list.size()) index = s.list.isEmpty() ? -1 : 0;
    return index < 0 ? nullptr : &s.list[index];
}
} // namespace

QStringList Names() {
    State& s = state();
    if (s.standIn) {
        QStringList n;
        for (const StandInPrinter& p : s.list) n << p.Name;
        return n;
    }
    return QPrinterInfo::availablePrinterNames();
}

int Index(const QString& Name) {
    const QStringList n = Names();
    for (int i = 0; i < n.size(); ++i)
        if (n[i].compare(Name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int DefaultIndex() {
    if (state().standIn) return state().list.isEmpty() ? -1 : 0;
    return Index(QPrinterInfo::defaultPrinterName());
}

QString Name(int Index) {
    const QStringList n = Names();
    if (Index >= 0 && Index < n.size()) return n[Index];
    const int d = DefaultIndex();
    return d >= 0 && d < n.size() ? n[d] : QString();
}

int CurrentIndex() { return state().current; }

void SetCurrentIndex(int Index) { state().current = Index < 0 || Index >= Names().size() ? -1 : Index; }

bool Setup(QPrinter& Printer, int Index) {
    State& s = state();
    if (s.standIn) {
        const StandInPrinter* p = standIn(Index);
        if (!p) return false;
        QDir().mkpath(p->OutputDir);
        const QString file =
            QDir(p->OutputDir).filePath(QStringLiteral("%1-%2.pdf").arg(p->Name).arg(s.jobs.size() + 1));
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(file);
        s.jobs << file;
        return true;
    }
    const QString name = Name(Index);
    if (name.isEmpty()) return false;
    Printer.setOutputFormat(QPrinter::NativeFormat);
    Printer.setPrinterName(name);
    return Printer.isValid();
}

QPageSize DefaultPaper(int Index) {
    if (state().standIn) {
        const StandInPrinter* p = standIn(Index);
        return p ? p->Paper : QPageSize(QPageSize::A4);
    }
    const QString name = Name(Index);
    const QPageSize size = name.isEmpty() ? QPageSize() : QPrinterInfo::printerInfo(name).defaultPageSize();
    return size.isValid() ? size : QPageSize(QPageSize::A4);
}

bool IsMatrix(int Index) {
    if (state().standIn) {
        const StandInPrinter* p = standIn(Index);
        return p && p->Matrix;
    }
    // A monochrome queue whose model names a dot-matrix printer, or a raw queue.
    const QByteArray name = Name(Index).toUtf8();
    if (name.isEmpty()) return false;
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests(&dests);
    bool matrix = false;
    if (cups_dest_t* d = cupsGetDest(name.constData(), nullptr, n, dests)) {
        const char* type = cupsGetOption("printer-type", d->num_options, d->options);
        const char* model = cupsGetOption("printer-make-and-model", d->num_options, d->options);
        const bool colour = type && (QByteArray(type).toUInt() & CUPS_PRINTER_COLOR);
        const QByteArray m = QByteArray(model ? model : "").toLower();
        // A colour queue never counts as matrix; a missing printer-type counts as not colour, and
        // a missing model as matrix. type and model point into dests, so they are used before
        // cupsFreeDests.
        matrix = !colour && (m.contains("matrix") || m.contains("raw") || m.isEmpty());
    }
    cupsFreeDests(n, dests);
    return matrix;
}

QString CustomPaperName(int Len, int Wid) { return QStringLiteral("DRAVOSENCF_%1X%2").arg(Len).arg(Wid); }

bool SetCustomPaper(QPrinter& Printer, int Len, int Wid) {
    if (Len <= 0 || Wid <= 0) return false;
    if (state().standIn) {
        const QString file = Printer.outputFileName();
        for (const StandInPrinter& p : state().list)
            if (p.RefusesCustomPaper && file.startsWith(QDir(p.OutputDir).filePath(p.Name + QLatin1Char('-'))))
                return false;
    }
    // QSizeF takes the width first while the name puts the length first: Len 280 and Wid 240 give
    // a 240 by 280 page named "DRAVOSENCF_280X240". ExactMatch keeps a near standard size from
    // being taken instead.
    const QPageSize size(QSizeF(Wid, Len), QPageSize::Millimeter, CustomPaperName(Len, Wid), QPageSize::ExactMatch);
    return Printer.setPageSize(size);
}

void InstallStandIns(const QList<StandInPrinter>& List) {
    State& s = state();
    s.standIn = true;
    s.list = List;
    s.jobs.clear();
    // An index chosen from the former list would point at another printer in the new one.
    s.current = -1;
}

void RemoveStandIns() { state() = State(); }

QStringList StandInJobs() { return state().jobs; }

int SendRaw(const QString& File, const QString& Printer, const QString& Title) {
    if (RawJob) return RawJob(File, Printer, Title);
    return hamYazdir(File, Printer, Title);
}

} // namespace platform::printers
