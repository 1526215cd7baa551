#include "accessories/ZtScannerU.h"

#include "core/general/ZtGenel.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <sane/sane.h>

namespace {
QString T(TZtGenelCmp* g, const char* s) { return g ? g->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }

// One page of the open device as a picture; null on failure.
QImage sayfaOku(SANE_Handle h) {
    if (sane_start(h) != SANE_STATUS_GOOD) return {};
    SANE_Parameters p;
    if (sane_get_parameters(h, &p) != SANE_STATUS_GOOD || p.pixels_per_line <= 0) {
        sane_cancel(h);
        return {};
    }
    QByteArray data;
    SANE_Byte buf[32768];
    SANE_Int n = 0;
    SANE_Status st;
    while ((st = sane_read(h, buf, sizeof buf, &n)) == SANE_STATUS_GOOD) data.append(reinterpret_cast<const char*>(buf), n);
    sane_cancel(h);
    if (st != SANE_STATUS_EOF || p.bytes_per_line <= 0) return {};
    const int lines = p.lines > 0 ? p.lines : int(data.size() / p.bytes_per_line);
    const bool rgb = p.format == SANE_FRAME_RGB;
    QImage img(p.pixels_per_line, lines, QImage::Format_RGB32);
    for (int y = 0; y < lines; ++y) {
        const auto* row = reinterpret_cast<const uchar*>(data.constData()) + qsizetype(y) * p.bytes_per_line;
        if (qsizetype(y + 1) * p.bytes_per_line > data.size()) break;
        for (int x = 0; x < p.pixels_per_line; ++x) {
            auto sample = [&](int i) -> int {
                if (p.depth == 16) return row[i * 2 + 1];
                if (p.depth == 1) return (row[i / 8] >> (7 - i % 8)) & 1 ? 0 : 255;
                return row[i];
            };
            if (rgb) img.setPixel(x, y, qRgb(sample(x * 3), sample(x * 3 + 1), sample(x * 3 + 2)));
            else {
                const int v = sample(x);
                img.setPixel(x, y, qRgb(v, v, v));
            }
        }
    }
    return img;
}
} // namespace

std::function<QString(TZtGenelCmp*, QWidget*, const QStringList&)> TZtScanner::AygitSecici =
    [](TZtGenelCmp* g, QWidget* parent, const QStringList& aygitlar) {
        QDialog d(parent);
        d.setObjectName(QStringLiteral("TarayiciSecimi"));
        d.setWindowTitle(T(g, "Tarayıcı Seçimi"));
        auto* box = new QVBoxLayout(&d);
        auto* list = new QListWidget(&d);
        list->setObjectName(QStringLiteral("ListAygitlar"));
        list->addItems(aygitlar);
        list->setCurrentRow(0);
        box->addWidget(list);
        auto* row = new QHBoxLayout;
        auto* ok = new QPushButton(T(g, "Tamam"), &d);
        ok->setObjectName(QStringLiteral("BtnTamam"));
        auto* no = new QPushButton(T(g, "Vazgeç"), &d);
        no->setObjectName(QStringLiteral("BtnVazgec"));
        QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
        QObject::connect(no, &QPushButton::clicked, &d, &QDialog::reject);
        row->addStretch();
        row->addWidget(ok);
        row->addWidget(no);
        box->addLayout(row);
        if (d.exec() != QDialog::Accepted || !list->currentItem()) return QString();
        return list->currentItem()->text();
    };

bool TZtScanner::Execute(const QString& AFileName) {
    HataKodu = 0;
    SANE_Int version = 0;
    if (sane_init(&version, nullptr) != SANE_STATUS_GOOD) {
        HataKodu = 2;
        return false;
    }
    struct Son {
        ~Son() { sane_exit(); }
    } son;
    const SANE_Device** list = nullptr;
    if (sane_get_devices(&list, SANE_TRUE) != SANE_STATUS_GOOD || !list || !list[0]) {
        HataKodu = 2;
        return false;
    }
    QStringList aygitlar;
    for (int i = 0; list[i]; ++i) aygitlar << QString::fromLocal8Bit(list[i]->name);
    const QString secilen = AygitSecici ? AygitSecici(ZtGenel, Parent, aygitlar) : aygitlar.first();
    if (secilen.isEmpty()) {
        HataKodu = 1;
        return false;
    }
    SANE_Handle h = nullptr;
    if (sane_open(secilen.toLocal8Bit().constData(), &h) != SANE_STATUS_GOOD) {
        HataKodu = 1;
        return false;
    }
    const QImage img = sayfaOku(h);
    sane_close(h);
    QApplication::processEvents();
    if (img.isNull()) return false;
    alindi(img, AFileName);
    return true;
}

void TZtScanner::alindi(const QImage& img, const QString& hedef) {
    if (!hedef.trimmed().isEmpty() && !QFileInfo::exists(hedef)) img.save(hedef, "JPEG");
    if (!TempDir.isEmpty() && QDir(TempDir).exists()) {
        QString f;
        do {
            const QDateTime t = QDateTime::currentDateTime();
            f = QDir(TempDir).filePath(QString::asprintf("%d.%d.%d_%d.%d.%d.jpg", t.time().hour(), t.time().minute(),
                                                         t.time().second(), t.date().day(), t.date().month(),
                                                         t.date().year()));
        } while (QFileInfo::exists(f));
        img.save(f, "JPEG");
    }
    bool cancel = false;
    if (OnAfterScanner) OnAfterScanner(*this, 0, img, cancel);
}
