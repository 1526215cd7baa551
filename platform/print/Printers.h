#pragma once
// The printers a job can go to: the system's list (or, in tests, stand-in
// printers that write PDF files), the current printer by index (-1: the
// default printer), jobs set up on QPrinter, custom paper and the one seam
// that raw jobs pass.
#include <QList>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;

namespace platform {

// A printer that writes each job as a PDF file in OutputDir, named after the
// printer and the job's number ("<Name>-<n>.pdf").
struct StandInPrinter {
    QString Name;
    QString OutputDir;
    bool Matrix = false;             // answers as a dot-matrix printer
    bool RefusesCustomPaper = false; // a custom paper size is refused
    QPageSize Paper{QPageSize::A4};  // its default paper
};

namespace printers {

// The printer names in list order; the index of a printer is its position.
QStringList Names();
// The index of a printer (letter case ignored), -1 when it is not in the list.
int Index(const QString& Name);
// The name of the printer at Index; -1 or an index out of the list gives the
// default printer (empty when there is none).
QString Name(int Index);
int DefaultIndex();

// The current printer of the program: -1 until one is chosen (the default).
int CurrentIndex();
void SetCurrentIndex(int Index);

// Points Printer at the printer of Index (-1: the default); false when there
// is no such printer.
bool Setup(QPrinter& Printer, int Index);
// The default paper of the printer of Index (-1: the default printer); A4
// when there is no such printer.
QPageSize DefaultPaper(int Index);
// Whether the printer of Index is a dot-matrix printer.
bool IsMatrix(int Index);

// A custom paper of Len by Wid millimetres, named "DRAVOSENCF_<Len>X<Wid>";
// false when the printer refuses it (the printer keeps its size).
bool SetCustomPaper(QPrinter& Printer, int Len, int Wid);
QString CustomPaperName(int Len, int Wid);

// Stand-in printers replace the system's list until removed.
void InstallStandIns(const QList<StandInPrinter>& List);
void RemoveStandIns();
// The PDF files stand-in printers wrote, in the order of the jobs.
QStringList StandInJobs();

// Sends a ready print file raw to a printer (empty: the default printer);
// 0 on success. RawJob, when set, receives the job instead of the spooler.
int SendRaw(const QString& File, const QString& Printer, const QString& Title);
inline std::function<int(const QString& File, const QString& Printer, const QString& Title)> RawJob;

} // namespace printers
} // namespace platform
