/*
 * Hands a file to the CUPS spooler as one job holding a single raw document: the job is created,
 * the document started, the bytes written in 64 KiB pieces and the document finished. The file is
 * opened before the job is created, so a file that can't be read leaves no job in the queue. A
 * failed start or write cancels the job that already exists.
 */
#include "platform/print/HamYazdir.h"

#include <QFile>
#include <cups/cups.h>

namespace platform {

QString varsayilanYazici() {
    const char* d = cupsGetDefault();
    return d ? QString::fromUtf8(d) : QString();
}

int hamYazdir(const QString& File, const QString& Printer, const QString& Title) {
    const QByteArray yazici = (Printer.isEmpty() ? varsayilanYazici() : Printer).toUtf8();
    if (yazici.isEmpty()) return IPP_STATUS_ERROR_NOT_FOUND;
    QFile f(File);
    if (!f.open(QIODevice::ReadOnly)) return IPP_STATUS_ERROR_DOCUMENT_ACCESS;
    const QByteArray baslik = Title.toUtf8();
    const int is = cupsCreateJob(CUPS_HTTP_DEFAULT, yazici.constData(), baslik.constData(), 0, nullptr);
    if (is == 0) return cupsLastError();
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, yazici.constData(), is, baslik.constData(), CUPS_FORMAT_RAW, 1) !=
        HTTP_STATUS_CONTINUE) {
        // Read before cupsCancelJob2, whose own request would replace the last error with its
        // result.
        const int hata = cupsLastError();
        cupsCancelJob2(CUPS_HTTP_DEFAULT, yazici.constData(), is, 0);
        return hata ? hata : IPP_STATUS_ERROR_INTERNAL;
    }
    while (!f.atEnd()) {
        const QByteArray parca = f.read(64 * 1024);
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, parca.constData(), size_t(parca.size())) != HTTP_STATUS_CONTINUE) {
            cupsFinishDocument(CUPS_HTTP_DEFAULT, yazici.constData());
            cupsCancelJob2(CUPS_HTTP_DEFAULT, yazici.constData(), is, 0);
            const int hata = cupsLastError();
            return hata ? hata : IPP_STATUS_ERROR_INTERNAL;
        }
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, yazici.constData()) != IPP_STATUS_OK) return cupsLastError();
    return 0;
}

} // namespace platform
