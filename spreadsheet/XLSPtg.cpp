/*
 * Turns the binary tokens of a formula back into text. The tokens are in postfix order, so
 * TPtgParser keeps a stack of text pieces: operands are pushed, operators and functions pop their
 * arguments and push the joined result. Names and sheet references get their text from the link
 * table. Shared formulas must be added before the cells that use them are parsed, because parse()
 * looks the tokens up by sheet and cell. A token it doesn't know or that is cut short ends the
 * parse with -1 and an empty expression.
 */
#include "spreadsheet/XLSPtg.h"

#include "spreadsheet/XLSBase.h"
#include "spreadsheet/XLSCoords.h"
#include "spreadsheet/XLSDisplay.h"
#include "spreadsheet/XLSFormula.h"

#include <QStringList>
#include <cstring>

namespace xls {

// The first ten bytes hold the range and further header fields: rows as two words, columns as two
// bytes. What follows is kept as the token bytes, and a body too short for the header is dropped
// without an error.
void TXLSSharedFormulas::addSharedFormula(quint16 sheetIndex, const QByteArray& body) {
    if (body.size() < 10) return;
    TXLSSharedFormula f;
    f.SheetIndex = sheetIndex;
    f.rwFirst = getWord(body, 0);
    f.rwLast = getWord(body, 2);
    f.colFirst = quint8(body[4]);
    f.colLast = quint8(body[5]);
    f.BinaryData = body.mid(10);
    items_.push_back(f);
}

// Both ends of the stored range count as inside. If ranges overlap, the one added first wins; an
// empty result means that no range holds the cell.
QByteArray TXLSSharedFormulas::getSharedFormulaData(quint16 sheetIndex, int row, int column) const {
    for (const auto& f : items_)
        if (f.SheetIndex == sheetIndex && row >= f.rwFirst && row <= f.rwLast && column >= f.colFirst &&
            column <= f.colLast)
            return f.BinaryData;
    return {};
}

namespace {
// Thrown and caught inside parse() to leave nested lambdas and the switch at once; it never
// reaches a caller.
struct Failure {};

// Writes one reference in A1 form. Flag 0x80 marks the row as relative and 0x40 the column; a part
// without its flag gets a "$". Row 4, column 2 with flags 0x40 gives "C$5".
QString cellText(quint16 row, quint8 col, quint8 flags, bool relative, int baseRow, int baseCol) {
    const bool rowRel = flags & 0x80, colRel = flags & 0x40;
    if (relative) {
        // In a shared formula the relative parts are offsets from the cell being parsed, and the
        // narrow types make negative ones wrap. With baseRow 4, a stored 0xFFFF gives 65539, which
        // is cut to 3 and printed as row 4, one row above.
        if (rowRel) row = quint16(baseRow + row);
        if (colRel) col = quint8(baseCol + col);
    }
    return QString(colRel ? "" : "$") + columnToLetters(col) + (rowRel ? "" : "$") + QString::number(row + 1);
}
} // namespace

int TPtgParser::parse(quint16 sheetIndex, int row, const QByteArray& given, quint16 options, int column) {
    expression_.clear();
    QByteArray t = given;
    // The cell's own tokens only point to the shared formula, so they are replaced by the shared
    // ones. If none is found they stay, and a token the switch does not know then makes the parse
    // fail.
    if ((options & 0x08) && SharedFormulas) {
        QByteArray shared = SharedFormulas->getSharedFormulaData(sheetIndex, row, column);
        if (!shared.isEmpty()) t = shared;
    }
    std::vector<QString> stack;
    const QString sep = QString(QChar(listSeparator()));
    auto pop = [&] {
        if (stack.empty()) throw Failure();
        QString s = stack.back();
        stack.pop_back();
        return s;
    };
    // Guards each read of operand bytes; the callers below run it before they touch t at these
    // positions.
    auto need = [&](qsizetype at, int n) {
        if (at + n > t.size()) throw Failure();
    };
    // Pops the arguments from the last to the first, because the last one was pushed last, and so
    // restores their written order.
    auto callFunction = [&](int code, int args) {
        std::vector<QString> a(size_t(std::max(args, 0)));
        for (int i = args - 1; i >= 0; --i) a[size_t(i)] = pop();
        QString name;
        // Code 255 is a function called by name: its first argument is the name itself, not a
        // value. Arguments "MyFn", "A1" and "2" become MyFn(A1,2) when the list separator is a
        // comma.
        if (code == 255) {
            if (a.empty()) throw Failure();
            name = a.front();
            a.erase(a.begin());
        } else {
            const TXLSFunctionRec* f = functionByCode(code);
            if (!f) throw Failure();
            name = QString::fromLatin1(f->Name);
        }
        QStringList parts;
        for (const auto& s : a) parts << s;
        stack.push_back(name + "(" + parts.join(sep) + ")");
    };
    try {
        qsizetype i = 0;
        while (i < t.size()) {
            const quint8 ptg = quint8(t[i++]);
            switch (ptg) {
            case 0x03: case 0x04: case 0x05: case 0x06: case 0x08:
            case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x0E: case 0x11: {
                static const char* ops[] = {nullptr, nullptr, nullptr, "+", "-", "*", "/", nullptr, "&", "<",
                                            "<=", "=", ">=", ">", "<>", nullptr, nullptr, ":"};
                // The right operand lies on top of the stack, so b has to be popped before a. For
                // A1, B1 and token 0x04 this gives "A1-B1".
                QString b = pop(), a = pop();
                stack.push_back(a + ops[ptg] + b);
                break;
            }
            case 0x12: stack.push_back("+" + pop()); break; // the signs the compiler writes
            case 0x13: stack.push_back("-" + pop()); break;
            case 0x15: stack.push_back("(" + pop() + ")"); break;
            // A left-out argument is pushed as empty text, so the ones after it keep their places
            // between the separators.
            case 0x16: stack.push_back(QString()); break;
            case 0x17: {
                need(i, 2);
                int n = quint8(t[i]);
                // Bit 0 of the option byte tells two-byte characters from one-byte ones; n counts
                // characters, so the wide form takes 2 * n bytes.
                bool wide = quint8(t[i + 1]) & 1;
                i += 2;
                need(i, wide ? 2 * n : n);
                QString s = wide ? bytesToWide(t.mid(i, 2 * n)) : QString::fromLatin1(t.mid(i, n));
                i += wide ? 2 * n : n;
                stack.push_back('"' + s + '"');
                break;
            }
            case 0x19: {
                need(i, 3);
                quint8 flags = quint8(t[i]);
                i += 3;
                // These attributes concern spacing, jumps and recalculation and add nothing to the
                // text, so their three bytes are just passed over.
                if (flags & (0x40 | 0x02 | 0x08 | 0x01)) break;
                // A sum of one argument is stored as an attribute instead of a function token;
                // code 4 is SUM.
                if (flags & 0x10) callFunction(4, 1);
                else throw Failure();
                break;
            }
            case 0x1D: need(i, 1); stack.push_back(t[i] == 1 ? "TRUE" : "FALSE"); i += 1; break;
            case 0x1E: need(i, 2); stack.push_back(QString::number(getWord(t, int(i)))); i += 2; break;
            case 0x1F: {
                need(i, 8);
                double d;
                std::memcpy(&d, t.constData() + i, 8);
                stack.push_back(display::generalNumberText(d));
                i += 8;
                break;
            }
            case 0x21: case 0x41: case 0x61: {
                need(i, 2);
                // These tokens carry no argument count, so it comes from the function table. A
                // negative ArgsCount means there is no fixed number to pop, and the parse fails.
                int code = getWord(t, int(i)) & 0x7FFF;
                i += 2;
                const TXLSFunctionRec* f = functionByCode(code);
                if (!f || f->ArgsCount < 0) throw Failure();
                callFunction(code, f->ArgsCount);
                break;
            }
            case 0x22: case 0x42: case 0x62: {
                need(i, 3);
                // The count byte uses its low seven bits and the code its low fifteen; the top
                // bits are flags and would give wrong numbers if left in.
                int args = quint8(t[i]) & 0x7F;
                int code = getWord(t, int(i + 1)) & 0x7FFF;
                i += 3;
                if (code != 255 && !functionByCode(code)) throw Failure();
                callFunction(code, args);
                break;
            }
            case 0x23: case 0x43: case 0x63: {
                need(i, 4);
                TXLSLinkParameters p;
                p.LinkType = tlName;
                // Name numbers start at 1 in the file and at 0 in the link table.
                p.NameIndex = quint16(getWord(t, int(i)) - 1);
                i += 4;
                stack.push_back(linkTable_->compileLinkText(p));
                break;
            }
            case 0x24: case 0x44: case 0x64: case 0x2C: case 0x4C: case 0x6C: {
                need(i, 4);
                // Tokens 0x2C, 0x4C and 0x6C share the low five bits 0x0C and hold offsets; the
                // 0x24 group holds plain positions.
                const bool rel = (ptg & 0x1F) == 0x0C;
                stack.push_back(cellText(getWord(t, int(i)), quint8(t[i + 2]), quint8(t[i + 3]), rel, row, column));
                i += 4;
                break;
            }
            case 0x25: case 0x45: case 0x65: case 0x2D: case 0x4D: case 0x6D: {
                need(i, 8);
                const bool rel = (ptg & 0x1F) == 0x0D;
                stack.push_back(cellText(getWord(t, int(i)), quint8(t[i + 4]), quint8(t[i + 5]), rel, row, column) +
                                ":" +
                                cellText(getWord(t, int(i + 2)), quint8(t[i + 6]), quint8(t[i + 7]), rel, row, column));
                i += 8;
                break;
            }
            // Just the length word is skipped. The tokens it counts follow in the same array and
            // are parsed by the normal loop.
            case 0x29: need(i, 2); i += 2; break;
            case 0x39: case 0x59: case 0x79: {
                need(i, 6);
                TXLSLinkParameters p;
                p.LinkType = tlExternalName;
                p.ExternSheetIndex = getWord(t, int(i));
                p.NameIndex = quint16(getWord(t, int(i + 2)) - 1);
                i += 6;
                stack.push_back(linkTable_->compileLinkText(p));
                break;
            }
            case 0x3A: case 0x5A: case 0x7A: case 0x3B: case 0x5B: case 0x7B: {
                const bool area = (ptg & 0x1F) == 0x1B;
                need(i, area ? 10 : 6);
                TXLSLinkParameters p;
                p.LinkType = tlSheet;
                p.ExternSheetIndex = getWord(t, int(i));
                QString sheet = linkTable_->compileLinkText(p);
                // References with a sheet hold plain positions, so no base cell is applied. In an
                // area both rows come first and then both columns, each column followed by its
                // flags.
                QString ref = area ? cellText(getWord(t, int(i + 2)), quint8(t[i + 6]), quint8(t[i + 7]), false, 0, 0) +
                                         ":" +
                                         cellText(getWord(t, int(i + 4)), quint8(t[i + 8]), quint8(t[i + 9]), false, 0, 0)
                                   : cellText(getWord(t, int(i + 2)), quint8(t[i + 4]), quint8(t[i + 5]), false, 0, 0);
                stack.push_back(sheet + "!" + ref);
                i += area ? 10 : 6;
                break;
            }
            default:
                throw Failure();
            }
        }
        // Reached with nothing on the stack when the token array is empty or holds nothing that
        // pushes text.
        if (stack.empty()) throw Failure();
        expression_ = stack.front();
        return 0;
    } catch (const Failure&) {
        expression_.clear();
        return -1;
    }
}

} // namespace xls
