/*
 * Converts 32-bit colour values to and from text and Qt colours. One table of names serves both
 * text directions, and a value outside it is written as hexadecimal digits. For painting, a top
 * byte of 0xFF selects a system colour from the application palette; other values, apart from
 * clNone and clDefault, are split into red, green and blue. Going to QColor and back loses the
 * system index, so keep the TColor where the index still matters.
 */
#include "ui/controls/ZtColor.h"

#include <QApplication>
#include <QPalette>

namespace ztcolor {
namespace {

struct Named {
    TColor value;
    const char* name;
};

// The numbers have red in the low byte, so 0x0000FF is clRed and 0xFF0000 is clBlue. System index
// 25 has no entry and is written as "$FF000019".
constexpr Named kNames[] = {
    {0x000000, "clBlack"}, {0x000080, "clMaroon"}, {0x008000, "clGreen"}, {0x008080, "clOlive"},
    {0x800000, "clNavy"}, {0x800080, "clPurple"}, {0x808000, "clTeal"}, {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"}, {0x0000FF, "clRed"}, {0x00FF00, "clLime"}, {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"}, {0xFF00FF, "clFuchsia"}, {0xFFFF00, "clAqua"}, {0xFFFFFF, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"}, {0xF0CAA6, "clSkyBlue"}, {0xF0FBFF, "clCream"}, {0xA4A0A0, "clMedGray"},
    {clSystem | 0, "clScrollBar"}, {clSystem | 1, "clBackground"}, {clSystem | 2, "clActiveCaption"},
    {clSystem | 3, "clInactiveCaption"}, {clSystem | 4, "clMenu"}, {clSystem | 5, "clWindow"},
    {clSystem | 6, "clWindowFrame"}, {clSystem | 7, "clMenuText"}, {clSystem | 8, "clWindowText"},
    {clSystem | 9, "clCaptionText"}, {clSystem | 10, "clActiveBorder"}, {clSystem | 11, "clInactiveBorder"},
    {clSystem | 12, "clAppWorkSpace"}, {clSystem | 13, "clHighlight"}, {clSystem | 14, "clHighlightText"},
    {clSystem | 15, "clBtnFace"}, {clSystem | 16, "clBtnShadow"}, {clSystem | 17, "clGrayText"},
    {clSystem | 18, "clBtnText"}, {clSystem | 19, "clInactiveCaptionText"}, {clSystem | 20, "clBtnHighlight"},
    {clSystem | 21, "cl3DDkShadow"}, {clSystem | 22, "cl3DLight"}, {clSystem | 23, "clInfoText"},
    {clSystem | 24, "clInfoBk"}, {clSystem | 26, "clHotLight"}, {clSystem | 27, "clGradientActiveCaption"},
    {clSystem | 28, "clGradientInactiveCaption"}, {clSystem | 29, "clMenuHighlight"},
    {clSystem | 30, "clMenuBar"}, {clNone, "clNone"}, {clDefault, "clDefault"},
};

} // namespace

QString ColorToString(TColor c) {
    for (const Named& n : kNames)
        if (n.value == c) return QString::fromLatin1(n.name);
    // Padding to eight digits turns 0x123456 into "$00123456".
    return QStringLiteral("$%1").arg(static_cast<quint32>(c), 8, 16, QLatin1Char('0')).toUpper();
}

bool StringToColor(const QString& text, TColor& out) {
    const QString s = text.trimmed();
    for (const Named& n : kNames)
        if (s.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) {
            out = n.value;
            return true;
        }
    bool ok = false;
    qint64 v = 0;
    if (s.startsWith(QLatin1Char('$'))) v = s.mid(1).toLongLong(&ok, 16);
    else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) v = s.mid(2).toLongLong(&ok, 16);
    else v = s.toLongLong(&ok);
    // Signed and unsigned spellings of the same 32 bits both pass: -16777211 and $FF000005 become
    // clWindow. On failure out keeps its old value.
    if (!ok || v < INT32_MIN || v > UINT32_MAX) return false;
    out = static_cast<TColor>(static_cast<quint32>(v));
    return true;
}

QColor toQColor(TColor c) {
    const quint32 u = static_cast<quint32>(c);
    // clNone and clDefault have the top bytes 0x1F and 0x20, so they do not enter this branch and
    // reach their own check below.
    if ((u & 0xFF000000u) == 0xFF000000u) {
        const QPalette pal = QApplication::palette();
        switch (u & 0xFF) {
        case 5: return pal.color(QPalette::Base);
        case 8: return pal.color(QPalette::Text);
        case 13: case 29: return pal.color(QPalette::Highlight);
        case 14: return pal.color(QPalette::HighlightedText);
        case 7: case 9: case 18: case 19: return pal.color(QPalette::ButtonText);
        case 17: return pal.color(QPalette::Disabled, QPalette::Text);
        case 23: return pal.color(QPalette::ToolTipText);
        case 24: return pal.color(QPalette::ToolTipBase);
        // Indexes not listed above are painted as a button face, clBtnFace (15) among them.
        default: return pal.color(QPalette::Button);
        }
    }
    if (c == clNone || c == clDefault) return {};
    // A top byte other than 0xFF is ignored here: 0x020000FF gives pure red.
    return QColor(int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF));
}

TColor fromQColor(const QColor& c) {
    // toQColor makes clNone and clDefault invalid alike, so clDefault comes back as clNone. Alpha
    // is dropped: QColor(255, 128, 0) becomes 0x0080FF at any opacity.
    if (!c.isValid()) return clNone;
    return static_cast<TColor>(quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16);
}

} // namespace ztcolor
