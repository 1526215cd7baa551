// Prepared reports (.qrp) from strangers: every damaged or forged file is
// refused with "Hazır rapor dosyası bozuk: …" before anything of the size it
// claims is reserved. Built under the sanitizers in make hostile too.
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPage.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

using namespace report;

namespace {

// Builds one page: the size as two doubles (16 bytes), then the drawing count (4 bytes), then tail
// as raw bytes. Nothing ties ops to what tail holds, which is how a count is forged.
QByteArray pageBytes(double w, double h, qint32 ops, const QByteArray& tail = {}) {
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_0);
    s << QSizeF(w, h) << ops;
    b += tail;
    return b;
}

// The smallest qint32 marks "use the real count", which leaves other negative numbers such as -5
// free to be written as forged counts.
constexpr qint32 kPageCount = -2147483647 - 1; // the count of the pages given

QByteArray qrp(const QList<QByteArray>& pages, qint32 count = kPageCount) {
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_0);
    s.writeRawData("LUMQRP", 6);
    s << quint16(1) << (count == kPageCount ? qint32(pages.size()) : count);
    // Streaming a QByteArray puts a 32-bit length in front of its bytes, whereas writeRawData
    // above adds none.
    for (const QByteArray& p : pages) s << p;
    return b;
}

QByteArray sound() {
    PageStore st;
    PageRecord p;
    DrawOp t;
    t.text = QStringLiteral("Sayfa");
    t.rect = QRectF(10, 10, 50, 8);
    p.ops << t;
    DrawOp l;
    l.kind = DrawOp::Line;
    l.rect = QRectF(10, 20, 100, 0);
    p.ops << l;
    st.add(p);
    st.add(p);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    st.save(out);
    return out.data();
}

enum class Outcome { Refused, NotQrp, Loads };

// A failed load is told apart by loadError(): empty means the data is not taken for a prepared
// report, and message is then left alone; otherwise it is a damaged one. Either way the store must
// hold no pages.
Outcome load(const QByteArray& data, PageStore& st, QString* message = nullptr) {
    QBuffer in;
    in.setData(data);
    in.open(QIODevice::ReadOnly);
    if (!st.load(in)) {
        EXPECT_EQ(st.count(), 0);
        if (st.loadError().isEmpty()) return Outcome::NotQrp;
        if (message) *message = st.loadError();
        return Outcome::Refused;
    }
    // what loads, reads back
    for (int i = 0; i < st.count(); ++i) st.page(i);
    return Outcome::Loads;
}

QByteArray file(const char* name) {
    QFile f(QStringLiteral(HOSTILE_DATA "/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

} // namespace

TEST(ReportPageHostile, ForgedCountsAndSizesAreRefused) {
    const double nan = std::nan("");
    // The forged length 7fffffff claims 2^31-1 bytes with a single byte behind it. "LUMQRX\0\1" is
    // given its length, 8, because it holds a zero byte. A negative page count counts as no report
    // at all, while a huge one is a damaged report.
    struct Case {
        const char* name;
        QByteArray data;
        Outcome want;
    } cases[] = {
        {"36-byte file claiming 2^31-1 drawings", file("islem-sayisi.qrp"), Outcome::Refused},
        {"a page of 1,000,000 x 1,000,000 mm", file("sayfa-boyu.qrp"), Outcome::Refused},
        {"2^31-1 pages", qrp({pageBytes(210, 297, 0)}, 2147483647), Outcome::Refused},
        {"negative page count", qrp({}, -5), Outcome::NotQrp},
        {"negative drawing count", qrp({pageBytes(210, 297, -1)}), Outcome::Refused},
        {"zero size", qrp({pageBytes(0, 297, 0)}), Outcome::Refused},
        {"negative size", qrp({pageBytes(210, -297, 0)}), Outcome::Refused},
        {"NaN size", qrp({pageBytes(nan, 297, 0)}), Outcome::Refused},
        {"infinite size", qrp({pageBytes(HUGE_VAL, 297, 0)}), Outcome::Refused},
        {"a drawing cut short", qrp({pageBytes(210, 297, 1, QByteArray(20, 'x'))}), Outcome::Refused},
        {"a page length past the end", qrp({}, 1) + QByteArray::fromHex("7fffffff00"), Outcome::Refused},
        {"not a prepared report", QByteArray("LUMQRX\0\1", 8), Outcome::NotQrp},
        {"an empty page", qrp({pageBytes(210, 297, 0)}), Outcome::Loads},
        {"a sound file", sound(), Outcome::Loads},
    };
    for (const Case& c : cases) {
        PageStore st;
        QString message;
        EXPECT_EQ(load(c.data, st, &message), c.want) << c.name;
        if (c.want == Outcome::Refused) {
            EXPECT_TRUE(message.startsWith(QStringLiteral("Hazır rapor dosyası bozuk: "))) << c.name << message.toStdString();
        }
    }
}

TEST(ReportPageHostile, EveryTruncationOfASoundFileIsRefusedOrNotAReport) {
    const QByteArray ok = sound();
    // Starts at the empty file and stops one byte short of the whole. Only Loads is ruled out,
    // since a cut may end in either of the other two outcomes.
    for (int n = 0; n < ok.size(); ++n) {
        PageStore st;
        EXPECT_NE(load(ok.left(n), st), Outcome::Loads) << n;
    }
    // The whole file must load, which shows that the refusals above come from the cut and not from
    // the sample.
    PageStore st;
    EXPECT_EQ(load(ok, st), Outcome::Loads);
    EXPECT_EQ(st.count(), 2);
    EXPECT_EQ(st.page(1).ops.size(), 2);
}

TEST(ReportPageHostile, PicturesOfPagesStopAtTheLargestPaper) {
    PageStore st;
    PageRecord a4, roll;
    // At 150 dpi, 9000 mm is 9000 / 25.4 * 150, about 53,149 pixels high.
    roll.sizeMm = QSizeF(80, 9000); // a receipt roll: recorded, printed, but no picture at 150 dpi
    st.add(a4);
    st.add(roll);
    const QImage img = PageImage(st, 0, 150);
    // 210 / 25.4 * 150 is 1240.16, cut to 1240.
    EXPECT_EQ(img.width(), int(210 / 25.4 * 150));
    EXPECT_THROW(PageImage(st, 1, 150), DamagedPages);
    // The page that was fine at 150 dpi would be about 49,606 pixels wide at 6000, so the limit is
    // on the picture and not only on the paper. Zero dpi throws as well.
    EXPECT_THROW(PageImage(st, 0, 6000), DamagedPages);
    EXPECT_THROW(PageImage(st, 0, 0), DamagedPages);
}
