#include "spreadsheet/XLSUnits.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <array>
#include <iterator>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace xls::units {

double charsFromPixels(double px) {
    if (px > 11) return (px - kColumnPaddingPx) / kCharWidthPx;
    return px * kCharsPerPixelSmall;
}

double pixelsFromChars(double chars) {
    if (chars >= 1) return chars * kCharWidthPx + kColumnPaddingPx;
    return chars / kCharsPerPixelSmall;
}

int fileUnitsFromChars(double chars) { return int(roundEven(pixelsFromChars(chars) / kCharWidthPx * 256)); }

double charsFromFileUnits(int units) { return charsFromPixels(units / 256.0 * kCharWidthPx); }

namespace {

int pixelSizeOf(const TFontData& f) { return int(std::lround(kPixelsPerInch * f.Height / 72.0)); }

// Characters of number texts: digits, separators, signs and blanks.
constexpr char16_t kNumberChars[] = u" %()+,-./0123456789:\u00A0";
constexpr int kNumberCharCount = int(std::size(kNumberChars)) - 1;

int numberCharIndex(QChar c) {
    static const auto table = [] {
        std::array<qint8, 128> t;
        t.fill(-1);
        for (int i = 0; i < kNumberCharCount; ++i)
            if (kNumberChars[i] < 128) t[kNumberChars[i]] = qint8(i);
        return t;
    }();
    const char16_t u = c.unicode();
    if (u < 128) return table[u];
    return u == 0x00A0 ? kNumberCharCount - 1 : -1;
}

QString pairText(QChar a, QChar b) {
    const QChar t[2] = {a, b};
    return QString(t, 2);
}

} // namespace

// A font's metrics, and whether it shapes number texts as the sums of their characters.
struct FontMetrics {
    explicit FontMetrics(const QFont& font) : fm(font), height(int(std::ceil(fm.height()))) {}
    QFontMetricsF fm;
    int height;
    std::array<double, kNumberCharCount> numberAdvance{};

    bool numbersAdd() {
        if (numbersChecked_) return numbersAdd_;
        numbersChecked_ = true;
        for (int i = 0; i < kNumberCharCount; ++i) numberAdvance[size_t(i)] = fm.horizontalAdvance(QString(QChar(kNumberChars[i])));
        // Every pair, and some longer texts, must measure as the sums (no kerning, ligatures or contextual forms).
        for (int i = 0; i < kNumberCharCount; ++i)
            for (int j = 0; j < kNumberCharCount; ++j)
                if (!measuresAsSum(pairText(QChar(kNumberChars[i]), QChar(kNumberChars[j])))) return false;
        for (const char* t : {"-1.234.567,89", "(12,345.00)", "100 %", "12:30:45", "1/2", "+0.000.001"})
            if (!measuresAsSum(QString::fromLatin1(t))) return false;
        numbersAdd_ = true;
        return true;
    }

private:
    bool measuresAsSum(const QString& t) const {
        double sum = 0;
        for (QChar c : t) sum += numberAdvance[size_t(numberCharIndex(c))];
        return fm.horizontalAdvance(t) == sum;
    }
    bool numbersChecked_ = false, numbersAdd_ = false;
};

namespace {

// The metrics of a font; null without a GUI application (no font system).
FontMetrics* metricsOf(const TFontData& f) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
    // One metrics object per distinct font (fonts are few; texts are many).
    static std::unordered_map<QByteArray, std::unique_ptr<FontMetrics>> cache;
    auto& fm = cache[f.image()];
    if (!fm) {
        QFont font(f.name());
        font.setPixelSize(qMax(1, pixelSizeOf(f)));
        font.setBold(f.Bold);
        font.setItalic(f.Italic);
        font.setUnderline(f.Underline || f.UnderlineStyle != xlFontUnderlineNone);
        font.setStrikeOut(f.StrikeOut);
        fm = std::make_unique<FontMetrics>(font);
    }
    return fm.get();
}

QSize extentIn(FontMetrics* m, const QString& text, const TFontData& f) {
    if (text.isEmpty()) return {0, 0};
    if (!m) {
        // No font system: estimate from the default metrics.
        const int pixelSize = pixelSizeOf(f);
        return {int(text.size()) * kCharWidthPx * pixelSize / 13, pixelSize * 5 / 4};
    }
    return {int(std::ceil(m->fm.horizontalAdvance(text))), m->height};
}

// A head whose advance plus a number run's is the whole text's: left to right
// (no mirroring or reordering can touch the run), ending in a plain character,
// and without the character at which measuring stops.
bool plainHead(QStringView head) {
    for (QChar c : head)
        if (c.unicode() >= 0x0590 || c.unicode() == 0x9C) return false;
    switch (head.back().category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate: return false;
    default: return true;
    }
}

} // namespace

QSize textExtent(const QString& text, const TFontData& f) {
    if (text.isEmpty()) return {0, 0};
    return extentIn(metricsOf(f), text, f);
}

TextMeasure::TextMeasure(const TFontData& font) : font_(font), metrics_(metricsOf(font)) {}

QSize TextMeasure::extent(const QString& text) {
    if (text.isEmpty() || !metrics_) return extentIn(metrics_, text, font_);
    FontMetrics& m = *metrics_;
    double w;
    if (m.numbersAdd()) {
        qsizetype head = text.size();
        double run = 0;
        for (int k; head > 0 && (k = numberCharIndex(text[head - 1])) >= 0; --head) run += m.numberAdvance[size_t(k)];
        if (head == 0) w = run;
        else if (head < text.size() && plainHead(QStringView(text).first(head)) && joinsAsSum(text[head - 1], text[head]))
            w = shaped(text.first(head)) + run;
        else w = shaped(text);
    } else {
        w = shaped(text);
    }
    return {int(std::ceil(w)), m.height};
}

double TextMeasure::shaped(const QString& text) {
    auto it = advances_.constFind(text);
    if (it != advances_.constEnd()) return *it;
    const double w = metrics_->fm.horizontalAdvance(text);
    advances_.insert(text, w);
    return w;
}

// Whether a character followed by a number character measures as their sum.
bool TextMeasure::joinsAsSum(QChar a, QChar b) {
    const quint32 key = quint32(a.unicode()) << 16 | b.unicode();
    auto it = joints_.constFind(key);
    if (it != joints_.constEnd()) return *it;
    const QFontMetricsF& fm = metrics_->fm;
    const bool sum = fm.horizontalAdvance(pairText(a, b)) ==
                     fm.horizontalAdvance(QString(a)) + metrics_->numberAdvance[size_t(numberCharIndex(b))];
    joints_.insert(key, sum);
    return sum;
}

} // namespace xls::units
