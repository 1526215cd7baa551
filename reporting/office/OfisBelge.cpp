/*
 * Keeps document output all-or-nothing and turns dataset fields into export text. Saving writes a
 * neighbouring temporary file, reads it back and only then renames it over the target. Printing
 * fits the printer's page to the document's own. A table export first picks its columns with
 * exportFields, then asks fieldText for the cell texts. Errors travel as std::runtime_error with
 * UTF-8 text, which showFailure can put before the user.
 */
#include "reporting/office/OfisBelge.h"

#include "core/general/ZtGenel.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/print/Printers.h"

#include <QClipboard>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPrinter>
#include <cstdio>
#include <stdexcept>

namespace ofis {

namespace {
[[noreturn]] void fail(const QString& msg) { throw std::runtime_error(msg.toStdString()); }
office::Fragment& clip() {
    static office::Fragment f;
    return f;
}
} // namespace

void setClipboard(const office::Fragment& f) {
    clip() = f;
    // Without an application object there is no system clipboard, so only the in-process fragment
    // is kept.
    if (QGuiApplication::instance()) QGuiApplication::clipboard()->setText(f.plain);
}

const office::Fragment& clipboard() { return clip(); }

void saveDocument(const office::Document& d, const QString& fileName) {
    if (fileName.isEmpty()) fail(QStringLiteral("Belgenin dosya adı verilmedi."));
    const QString ext = fileName.endsWith(QLatin1String(".odt"), Qt::CaseInsensitive) ? QStringLiteral(".odt") : QStringLiteral(".docx");
    // "a.odt" is written as "a.odt.~yaz.odt" and "a.doc" as "a.doc.~yaz.docx". Staying in the
    // target's folder lets the later rename work within one file system.
    const QString tmp = fileName + QStringLiteral(".~yaz") + ext;
    QFile::remove(tmp);
    try {
        d.write(tmp);
        // The written file must read back before it replaces anything.
        office::Document::read(tmp);
    } catch (const std::exception& e) {
        QFile::remove(tmp);
        fail(QStringLiteral("\"%1\" kaydedilemedi: %2").arg(fileName, QString::fromUtf8(e.what())));
    }
    // On POSIX systems std::rename replaces an existing target in one step, where QFile::rename
    // would refuse it.
    if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(fileName).constData()) != 0) {
        QFile::remove(tmp);
        fail(QStringLiteral("\"%1\" kaydedilemedi: dosya yerine konamadı.").arg(fileName));
    }
}

void printDocument(const office::Document& d, const QString& title) {
    QPrinter printer(QPrinter::HighResolution);
    if (!platform::printers::Setup(printer, platform::printers::CurrentIndex()))
        fail(QStringLiteral("Belgenin yazdırılacağı bir yazıcı yok."));
    printer.setDocName(title);
    // The document's page carries its own margins, so the printer must add none; its origin is the
    // paper's corner.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QSizeF(d.page.width, d.page.height), QPageSize::Point, QString(), QPageSize::ExactMatch));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    d.print(printer);
}

void showFailure(const QString& message) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(message);
    else qWarning().noquote() << message;
}

// Numbers come out the same under both rules: locale decimal sign, no group separators, at most 15
// significant digits.
QString fieldText(const db::Field& f, bool wordRules) {
    QLocale l;
    switch (f.dataType()) {
    case db::FieldType::Float:
    case db::FieldType::Currency:
    case db::FieldType::BCD:
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l.toString(f.value().toDouble(), 'g', 15);
    default: break;
    }
    if (!wordRules) {
        const QVariant v = f.value();
        switch (f.dataType()) {
        case db::FieldType::Date: return l.toString(v.toDate(), QLocale::ShortFormat);
        case db::FieldType::Time: return l.toString(v.toTime(), QLocale::LongFormat);
        case db::FieldType::DateTime:
        case db::FieldType::Timestamp: return l.toString(v.toDateTime(), QLocale::ShortFormat);
        default: return f.asString();
        }
    }
    switch (f.dataType()) {
    case db::FieldType::Date: return l.toString(f.asDateTime().date(), QLocale::ShortFormat);
    case db::FieldType::Time: return l.toString(f.asDateTime().time(), QLocale::LongFormat);
    case db::FieldType::DateTime:
    case db::FieldType::Timestamp: {
        const QDateTime dt = f.asDateTime();
        const QString date = l.toString(dt.date(), QLocale::ShortFormat);
        return dt.time() == QTime(0, 0) ? date : date + QLatin1Char(' ') + l.toString(dt.time(), QLocale::LongFormat);
    }
    default: return f.asString();
    }
}

// The pointers refer to the dataset's own fields, so the caller must not delete them. A name
// listed twice gives two columns, and an empty list gives none.
std::vector<db::Field*> exportFields(db::DataSet& ds, bool allFields, const QStringList& names) {
    std::vector<db::Field*> out;
    if (allFields) {
        for (int i = 0; i < ds.fieldCount(); ++i) out.push_back(&ds.field(i));
        return out;
    }
    for (const QString& n : names) {
        db::Field* f = ds.findField(n.trimmed());
        if (!f) fail(QStringLiteral("\"%1\" alanı veri kümesinde yok.").arg(n.trimmed()));
        out.push_back(f);
    }
    return out;
}

// The floor of 36 points keeps later width arithmetic positive: a 595 point page with margins of
// 300 and 300 would otherwise give -5.
double textWidth(const office::PageSetup& p) { return std::max(36.0, p.width - p.left - p.right); }

} // namespace ofis
