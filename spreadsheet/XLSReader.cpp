/*
 * Reads a BIFF8 workbook from a compound file into a TXLSFile in two passes. The record pass walks
 * the Workbook stream, and dispatch() sends each record to a reader by its number and by whether
 * the globals or a sheet are open. Fonts, formats and shared strings come in the globals and must
 * be in place before the cells that refer to them by index. finish() then does what needs the
 * complete file: defined names, formula text and drawings. Format errors go through damaged(),
 * which adds file, sheet, cell and record.
 */
#include "spreadsheet/XLSReader.h"

#include "spreadsheet/BIFFStream.h"
#include "spreadsheet/CFile.h"
#include "spreadsheet/MSOData.h"
#include "spreadsheet/XLSDisplay.h"
#include "spreadsheet/XLSFile.h"
#include "spreadsheet/XLSPtg.h"
#include "spreadsheet/XLSRichText.h"
#include "spreadsheet/XLSUnits.h"
#include "spreadsheet/XLSWorkbook.h"
#include "spreadsheet/XLSWriter.h"

#include <QBuffer>
#include <QFile>
#include <QIODevice>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace xls {

namespace {
constexpr quint16 kContinue = 0x003C;
// Merged areas and hyperlink ranges mark every cell they cover; a file may make
// at most this many cells that way.
constexpr qint64 kAreaCellLimit = 1 << 20;
// 1904-01-01 is day 1462 of the 1900 date system.
constexpr double kDate1904Offset = 1462;

// Copies the bytes because the offset need not be aligned for a double. The caller has to make
// sure that eight bytes are there.
double readDouble(const QByteArray& b, int at) {
    double d;
    std::memcpy(&d, b.constData() + at, 8);
    return d;
}

// Unpacks a number stored in 32 bits. Bit 1 selects a signed 30-bit integer, otherwise the upper
// 30 bits are the top of a double whose other bits are zero; bit 0 divides by 100. 0x134B is 4939,
// has both bits set, and gives 1234 / 100 = 12.34, while 0x3FF00000 gives 1.0.
double rkValue(quint32 rk) {
    double v;
    if (rk & 2) {
        v = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&v, &bits, 8);
    }
    return (rk & 1) ? v / 100 : v;
}

QString hex4(quint16 v) { return QString("%1").arg(v, 4, 16, QChar('0')).toUpper(); }

// Open a compound file held in memory; what is no compound file has no Workbook stream.
std::unique_ptr<TCFile> openCompound(const QByteArray& bytes) {
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    try {
        return TCFile::createFromStream(buf);
    } catch (const ECFileError&) {
        throw EXLSError::fmt(EXLS_STREAMNOTFOUND, "Workbook");
    }
}

QByteArray readWholeFile(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) throw ECFileError(ECFILE_OPEN_DOCFILE);
    return f.readAll();
}

TCFileStream* workbookStream(TCFile& cfile) {
    TCFileItem* item = cfile.root()->findItem("Workbook");
    // A storage of that name is refused as well, which is what makes the cast below valid.
    if (!item || item->isStorage()) throw EXLSError::fmt(EXLS_STREAMNOTFOUND, "Workbook");
    return static_cast<TCFileStream*>(item);
}
} // namespace

// file_, wbk_ and linkTable_ are filled in place, so the TXLSFile has to outlive the reader.
TXLSReader::TXLSReader(TXLSFile& file)
    : file_(file), wbk_(file.workbook()), linkTable_(file.workbook().linkTable()),
      shared_(std::make_unique<TXLSSharedFormulas>()), mso_(std::make_unique<TMSOData>()) {}

TXLSReader::~TXLSReader() = default;

// ---------------------------------------------------------------- entry points
void TXLSReader::readFromFile(const QString& fileName, const QString& password, const TReaderOptions& options) {
    options_ = options;
    password_ = password;
    name_ = fileName;
    // Cleared before the file is opened, so a failed open does not bring the earlier contents
    // back.
    file_.clear();
    std::unique_ptr<TCFile> cfile = openCompound(readWholeFile(fileName));
    read(*cfile, password);
}

void TXLSReader::readFromStream(QIODevice* stream, const QString& password, const TReaderOptions& options) {
    // A null stream is ignored before anything is changed, so the workbook keeps what it held.
    if (!stream) return;
    options_ = options;
    password_ = password;
    name_ = "(stream)";
    file_.clear();
    // Reads from the start wherever the caller left the position; the stream must therefore allow
    // seeking.
    stream->seek(0);
    std::unique_ptr<TCFile> cfile = openCompound(stream->readAll());
    read(*cfile, password);
}

// Answers 8 when the file opens and has a Workbook stream, and 0 for any standard exception on the
// way, including a file that cannot be opened. No record is read.
int TXLSReader::getFileVersion(const QString& fileName) {
    try {
        std::unique_ptr<TCFile> cfile = openCompound(readWholeFile(fileName));
        workbookStream(*cfile);
        return 8;
    } catch (const std::exception&) {
        return 0;
    }
}

// Returns 0 when no password has to be asked for, 10 when one is needed and -1 for an encryption
// readFilePass() would refuse or a record that is too short. Unlike getFileVersion() it lets
// errors from opening the file through.
int TXLSReader::getFileProtectionMethod(const QString& fileName) {
    std::unique_ptr<TCFile> cfile = openCompound(readWholeFile(fileName));
    TBIFFStream biff(workbookStream(*cfile));
    biff.reset();
    // The encryption record stands near the start of the globals, so five records are looked at
    // and a file without it is not walked to its end.
    for (int i = 0; i < 5 && biff.readBIFFRecord(); ++i) {
        if (biff.record().RecNum != 0x002F) continue;
        const QByteArray& b = biff.record().data().data();
        // 54 bytes are six of header and three blocks of 16 for salt, verifier and hash, at 6, 22
        // and 38.
        if (b.size() < 54 || getWord(b, 0) != 1 || getWord(b, 4) != 1) return -1;
        TMD5Digest digest;
        // A file encrypted with the default password opens without asking the user, so it counts
        // as 0.
        return checkRc4Password(defaultWorkbookPassword(), b.mid(6, 16), b.mid(22, 16), b.mid(38, 16), digest) ? 0
                                                                                                                : 10;
    }
    return 0;
}

void TXLSReader::read(TCFile& cfile, const QString&) {
    TCFileStream* stream = workbookStream(cfile);
    wbk_.setProcessingState(TXLSProcessingState::psReading);
    // finish() relies on this pass having met the end of the last sheet; a stream that stops
    // earlier throws here.
    recordPass(*stream);
    wbk_.setProcessingState(TXLSProcessingState::psDataFromFile);
    try {
        finish();
    } catch (const EXLSError& e) {
        // A damaged-file error already names the file, so context is added just to the others.
        if (e.code() == EXLS_DAMAGEDFILE) throw;
        throw e.withContext(QString("(file \"%1\")").arg(name_));
    }
}

// ---------------------------------------------------------------- record pass
void TXLSReader::recordPass(TCFileStream& stream) {
    biff_ = std::make_unique<TBIFFStream>(&stream);
    biff_->reset();
    try {
        // Ends as soon as the last sheet is closed; bytes after that are not looked at.
        while (!complete_ && nextRecord()) {
            // Set before dispatch() because a handler may read ahead and clear it again through
            // peekContinue().
            processed_ = true;
            dispatch();
        }
    } catch (const EXLSError& e) {
        if (e.code() == EXLS_DAMAGEDFILE) throw;
        throw e.withContext(context());
    } catch (const std::out_of_range& e) {
        damaged(QString::fromStdString(e.what()));
    }
    if (!complete_) {
        // Nothing was opened or closed, so the stream is told apart from a workbook that was cut
        // off halfway.
        if (sheetIndex_ < 0 && !globalsRead_ && bofEofCounter_ == 0) damaged("the stream holds no workbook records");
        damaged(QString("the stream ends before the end of %1")
                    .arg(globalsRead_ ? QString("sheet %1").arg(sheetIndex_ + 1) : QString("the workbook globals")));
    }
}

// Hands out the record that peekContinue() fetched but did not want, or else fetches the next one.
// The same record is given back once; a second time without a fetch in between would loop forever,
// so it throws.
bool TXLSReader::nextRecord() {
    if (!processed_) {
        if (redelivered_) throw XLSPlainError("Error: BIFF record can not be processed");
        redelivered_ = true;
        return true;
    }
    return fetch();
}

bool TXLSReader::fetch() {
    redelivered_ = false;
    if (!biff_->readBIFFRecord()) {
        // A clean end returns false, while a record whose stated length runs past the stream is
        // damage.
        if (biff_->recordCutOff())
            damaged(QString("the record at byte %1 runs past the end of the stream").arg(biff_->recordStart()));
        return false;
    }
    if (OnProgress) {
        // The share is capped at 1, and an empty stream reports 1 to avoid dividing by zero.
        const quint32 size = biff_->size();
        OnProgress(size == 0 ? 1.0 : std::min(1.0, double(biff_->position()) / size));
    }
    return true;
}

// Moves on to the next record if it continues the current one. On true, body() is the new record,
// so positions and references taken from the old one no longer apply. On false the fetched record
// is kept for nextRecord(), and handlers must not read body() as their own record any more. With
// drawingGroup set, another 0x00EB record counts as a continuation too.
bool TXLSReader::peekContinue(bool drawingGroup) {
    processed_ = true;
    if (!fetch()) return false;
    const quint16 num = biff_->record().RecNum;
    if (num == kContinue || (drawingGroup && num == 0x00EB)) return true;
    processed_ = false;
    return false;
}

const QByteArray& TXLSReader::body() const { return biff_->record().data().data(); }

// Checks the fixed part of a record before fields are read by offset; what names the record in the
// error.
void TXLSReader::need(int bytes, const char* what) const {
    if (body().size() < bytes) damaged(QString("the %1 record is too short").arg(what));
}

QString TXLSReader::context() const {
    QStringList parts;
    parts << QString("file \"%1\"").arg(name_);
    if (TSheet* s = sheet()) parts << QString("sheet \"%1\"").arg(s->name());
    // The cell is named when a handler has set it. Columns up to 255 are written as letters, so
    // row 4, column 2 is C5, and larger ones in the R1C1 form.
    if (curRow_ >= 0 && curCol_ >= 0)
        parts << QString("cell %1").arg(curCol_ <= 255 ? columnToLetters(curCol_) + QString::number(curRow_ + 1)
                                                        : QString("R%1C%2").arg(curRow_ + 1).arg(curCol_ + 1));
    if (biff_)
        parts << QString("record %1 at byte %2").arg(hex4(biff_->record().RecNum)).arg(biff_->recordStart());
    return "(" + parts.join(", ") + ")";
}

// Does not return, so the code after a call can count on the condition that was checked.
void TXLSReader::damaged(const QString& detail) const {
    throw EXLSError::fmt(EXLS_DAMAGEDFILE, QString("\"%1\"").arg(name_)).withContext(detail + " " + context() + ".");
}

// The open sheet, or null in the globals, between substreams and inside a nested one. A depth of
// exactly 1 is asked for so that the records of an embedded chart are not taken for the sheet's.
TSheet* TXLSReader::sheet() const {
    if (!globalsRead_ || sheetIndex_ < 0 || sheetIndex_ >= wbk_.sheets().count() || bofEofCounter_ != 1)
        return nullptr;
    return wbk_.sheets()[sheetIndex_];
}

void TXLSReader::dispatch() {
    const quint16 num = biff_->record().RecNum;
    // Forgotten for each record, so that an error does not name the cell of an earlier one.
    curRow_ = curCol_ = -1;
    // A formula waiting for its text must not get it from another substream.
    if (num == 0x0809 || num == 0x000A) pendingRow_ = -1;
    if (num == 0x0809) { // BOF
        ++bofEofCounter_;
        continued_ = Continued::None;
        return;
    }
    if (num == 0x000A) { // EOF
        // The depth returns to 0 at the end of the globals and of each sheet. sheetIndex_ starts
        // below zero, so with two sheets the globals' end makes it 0, the first sheet's 1 and the
        // second's 2, which equals the count and completes the pass.
        if (--bofEofCounter_ == 0) {
            if (!globalsRead_) globalsRead_ = true;
            ++sheetIndex_;
            complete_ = sheetIndex_ >= wbk_.sheets().count();
        }
        if (bofEofCounter_ < 0) damaged("an end-of-substream record has no beginning");
        return;
    }
    if (bofEofCounter_ == 0) damaged("a record lies outside every substream");
    if (bofEofCounter_ > 1) return; // an embedded chart's records
    // A CONTINUE belongs to the last object or text record, so other records end that link. 0x00EC
    // is let through because drawing data may stand between them.
    if (num != kContinue && num != 0x00EC) continued_ = Continued::None;
    const bool globals = !globalsRead_;
    TSheet* sh = sheet();
    if (!globals && !sh) return; // a substream without a sheet
    const QByteArray& b = body();
    switch (num) {
    case 0x0085: if (globals) readBoundSheet(); break;
    case 0x002F: if (globals) readFilePass(); break;
    case 0x0022: if (globals) date1904_ = b.size() >= 2 && getWord(b, 0) == 1; break;
    case 0x0031: if (globals) readFont(); break;
    case 0x041E: if (globals) readFormat(); break;
    case 0x00E0: if (globals) readXF(); break;
    case 0x0092: if (globals) readPalette(); break;
    case 0x0018: if (globals) linkTable_.addName(b); break;
    case 0x0017: if (globals) linkTable_.addExternsheet(b); break;
    case 0x0023: if (globals) linkTable_.addExternname(b); break;
    case 0x01AE: if (globals) linkTable_.addSupbook(b); break;
    case 0x00FC: if (globals) readSST(); break;
    case 0x0013:
        need(2, "PASSWORD");
        if (globals) wbk_.setProtectPasswordHash(getWord(b, 0));
        else sh->setProtectPasswordHash(getWord(b, 0));
        break;
    // This word starts at the odd offset 19, so 21 bytes are needed; shorter records are passed
    // over.
    case 0x0867: if (sh && b.size() > 20) sh->setProtectMode(getWord(b, 19)); break;
    case 0x00EB: if (globals && options_.ReadDrawings) readDrawingGroup(); break;
    default:
        if (!sh) break;
        switch (num) {
        case 0x00FD: readLabelSST(); break;
        case 0x0204: readLabel(); break;
        case 0x027E: readRK(); break;
        case 0x00BD: readMulRK(); break;
        case 0x0203: readNumber(); break;
        case 0x0205: readBoolErr(); break;
        case 0x0201: if (options_.ReadEmptyCells) readBlank(false); break;
        case 0x00BE: if (options_.ReadEmptyCells) readBlank(true); break;
        case 0x0006: readFormula(); break;
        case 0x0207: readString(); break;
        // Kept with the sheet's index, since finish() looks shared formulas up by sheet and cell.
        case 0x04BC: if (options_.ReadFormulas) shared_->addSharedFormula(quint16(sheetIndex_), b); break;
        case 0x0208: if (options_.ReadRowFormats) readRow(); break;
        case 0x007D: if (options_.ReadColumnFormats) readColInfo(); break;
        case 0x00E5: readMergedCells(); break;
        case 0x00A1: readPageSetup(); break;
        case 0x0081: {
            need(2, "WSBOOL");
            const quint16 w = getWord(b, 0);
            TPageSetup& ps = sh->pageSetup();
            ps.RowGroupAtTop = !(w & 0x0040);
            ps.ColumnGroupAtLeft = !(w & 0x0080);
            // The bit means fit to pages, the opposite of scaling by a zoom factor.
            ps.Zoom = !(w & 0x0100);
            break;
        }
        case 0x002A: case 0x002B: case 0x0083: case 0x0084: {
            need(2, "print option");
            const bool on = getWord(b, 0) == 1;
            TPageSetup& ps = sh->pageSetup();
            (num == 0x002A ? ps.PrintRowColLabels : num == 0x002B ? ps.PrintGrid
                             : num == 0x0083 ? ps.CenterHorizontally : ps.CenterVertically) = on;
            break;
        }
        case 0x0028: case 0x0029: case 0x0026: case 0x0027: {
            need(8, "margin");
            TPageSetup& ps = sh->pageSetup();
            (num == 0x0028 ? ps.TopMargin : num == 0x0029 ? ps.BottomMargin
                             : num == 0x0026 ? ps.LeftMargin : ps.RightMargin) = readDouble(b, 0);
            break;
        }
        case 0x0014: readHeaderFooter(true); break;
        case 0x0015: readHeaderFooter(false); break;
        case 0x0041:
            need(4, "PANE");
            // The record holds the column split first and the row split second, while freeze() is
            // called with the row count first.
            sh->freeze(getWord(b, 2), std::min<int>(getWord(b, 0), 255));
            break;
        case 0x00A0:
            need(4, "SCL");
            // The zoom is a fraction, so 3 over 4 becomes 75 percent. A zero denominator leaves
            // the setting alone, and the clamp keeps the result within a byte.
            if (getWord(b, 2) != 0)
                sh->WindowOptions.ZoomPercent = quint8(std::clamp(getWord(b, 0) * 100 / getWord(b, 2), 0, 255));
            break;
        case 0x023E: {
            need(2, "WINDOW2");
            const quint16 w = getWord(b, 0);
            TSheetWindowOptions& wo = sh->WindowOptions;
            wo.DisplayGrids = w & 0x0002;
            wo.DisplayRowColHeaders = w & 0x0004;
            wo.DisplayZero = w & 0x0010;
            wo.DisplayRightToLeft = w & 0x0040;
            sh->setSelected(w & 0x0200);
            wo.PageBreakPreview = w & 0x0800;
            break;
        }
        case 0x01BE: {
            TPtgParser parser(&linkTable_);
            // The list takes over the validation that parseDvBody() returns.
            sh->cellValidations().addItem(
                parseDvBody(b, parser, quint16(sheetIndex_), options_.RaiseErrorOnReadUnknownFormula));
            break;
        }
        case 0x01B8: readHlink(); break;
        case 0x00EC: if (options_.ReadDrawings) mso_->addMSODrawingData(b, sheetIndex_); break;
        case 0x005D:
            if (!options_.ReadDrawings) break;
            mso_->addDescribesObjectData(b, sheetIndex_);
            continued_ = Continued::Obj;
            break;
        case 0x01B6:
            if (!options_.ReadDrawings) break;
            mso_->addTextObjectData(b, sheetIndex_, 0);
            continued_ = Continued::Txo;
            txoPart_ = 0;
            break;
        case kContinue:
            if (!options_.ReadDrawings || continued_ == Continued::None) break;
            // The text record itself was added as part 0, and the first two CONTINUE records after
            // it become parts 1 and 2. Later ones carry drawing data again.
            if (continued_ == Continued::Txo && txoPart_ < 2) mso_->addTextObjectData(b, sheetIndex_, ++txoPart_);
            else mso_->addMSODrawingData(b, sheetIndex_);
            break;
        case 0x001C: if (options_.ReadDrawings) mso_->addCommentData(b, sheetIndex_); break;
        default: break;
        }
    }
}

// ---------------------------------------------------------------- strings
QString TXLSReader::continuedChars(int count, bool wide, int& at, bool* anyWide) {
    QString out;
    // The count comes from the file, so the space reserved ahead is limited; longer texts grow as
    // they are read.
    out.reserve(std::min(count, 8224));
    if (anyWide && wide) *anyWide = true;
    while (count > 0) {
        const QByteArray& b = body();
        const int avail = int(b.size()) - at;
        if (avail <= 0 || (wide && avail < 2)) {
            if (!peekContinue()) damaged("a text is longer than its record");
            // One byte left over in a wide text is half a character, and a new record starts with
            // an option byte, so the halves could not be joined.
            if (avail > 0) damaged("a text character is split between two records");
            at = 0;
            // An empty CONTINUE has no option byte to read; the next turn of the loop moves past
            // it.
            if (body().isEmpty()) continue;
            wide = quint8(body()[0]) & 1;
            if (anyWide && wide) *anyWide = true;
            at = 1;
            continue;
        }
        const int n = std::min(count, wide ? avail / 2 : avail);
        if (wide) out += bytesToWide(b.mid(at, 2 * n));
        else out += QString::fromLatin1(b.constData() + at, n);
        at += wide ? 2 * n : n;
        count -= n;
    }
    return out;
}

// Like continuedChars() but for plain bytes: here a CONTINUE has no option byte and the data goes
// on at its first byte. With keep false the bytes are just stepped over and the result is empty.
QByteArray TXLSReader::continuedBytes(qint64 count, int& at, bool keep) {
    QByteArray out;
    while (count > 0) {
        const int avail = int(body().size()) - at;
        if (avail <= 0) {
            if (!peekContinue()) damaged("a text's formatting runs are longer than its records");
            at = 0;
            continue;
        }
        const int n = int(std::min<qint64>(count, avail));
        if (keep) out.append(body().constData() + at, n);
        at += n;
        count -= n;
    }
    return out;
}

// A string of one record: a character count of 1 or 2 bytes, the option byte, the characters.
QString TXLSReader::recordString(int& at, int countBytes) {
    const QByteArray& b = body();
    if (at + countBytes > b.size()) damaged("a text is longer than its record");
    const int n = countBytes == 1 ? quint8(b[at]) : getWord(b, at);
    at += countBytes;
    if (n == 0) {
        // Some empty texts come without an option byte, so it is skipped only if it is there.
        if (at < b.size()) ++at;
        return {};
    }
    if (at >= b.size()) damaged("a text is longer than its record");
    const bool wide = quint8(b[at]) & 1;
    ++at;
    const int bytes = wide ? 2 * n : n;
    if (at + bytes > b.size()) damaged("a text is longer than its record");
    QString s = wide ? bytesToWide(b.mid(at, bytes)) : QString::fromLatin1(b.constData() + at, n);
    at += bytes;
    return s;
}

// Compressed characters are the low bytes of UTF-16; such a text stays an 8-bit
// value where the library's code page holds every character of it.
XLSValue TXLSReader::textValue(const QString& text, bool wide) {
    if (!wide) {
        const QByteArray ansi = wideToAnsi(text);
        if (ansiToWide(ansi) == text) return XLSValue::fromAnsi(ansi);
    }
    return XLSValue::fromString(text);
}

// ---------------------------------------------------------------- globals
void TXLSReader::readBoundSheet() {
    need(8, "BOUNDSHEET");
    const QByteArray& b = body();
    const quint16 options = getWord(b, 4);
    int at = 6;
    const QString name = recordString(at, 1);
    TSheet* s = wbk_.sheets().add(name);
    // The low two bits tell hidden and very hidden sheets apart; both become not visible.
    if (options & 3) s->setVisible(false);
    linkTable_.localDocument()->addSheetName(name);
}

void TXLSReader::readFilePass() {
    const QByteArray& b = body();
    if (b.size() < 2 || getWord(b, 0) != 1)
        throw XLSPlainError("Error: data is protected, and this encryption type not supported.");
    if (b.size() < 6 || getWord(b, 4) != 1) throw XLSPlainError("Error: strong encryption not supported.");
    if (b.size() < 54) damaged("the FILEPASS record is too short");
    const QByteArray salt = b.mid(6, 16), verifier = b.mid(22, 16), hash = b.mid(38, 16);
    TMD5Digest digest;
    auto opens = [&](const QString& password) {
        try {
            return checkRc4Password(password, salt, verifier, hash, digest);
        } catch (const XLSPlainError&) {
            return false; // longer than a password of the format can be
        }
    };
    // The given password is tried first, then the default one. The check that succeeds is the last
    // to run, so digest belongs to the password that fits and can serve as the key below.
    if (!opens(password_) && !opens(defaultWorkbookPassword()))
        throw XLSPlainError("Error: file is protected, and password is invalid!");
    // Has to happen while this record is handled, because the records that follow are encrypted.
    biff_->setBIFF8Encryption(digest);
}

void TXLSReader::readFont() {
    TVirtualFontTable& fonts = wbk_.fontTable();
    // The first font of the file replaces the table's initial ones; later fonts are appended.
    if (!fontsSeen_) {
        fonts.clear();
        fontsSeen_ = true;
    }
    fonts.clearBuffer();
    fonts.buffer() = fontFromRecordBody(body());
    // Equal fonts are kept apart, since cell formats name a font by its position and merging two
    // would shift all later ones.
    fonts.saveChangedBufferWithDuplicates();
}

void TXLSReader::readFormat() {
    need(3, "FORMAT");
    int at = 2;
    const QString text = recordString(at, 2);
    wbk_.formatStrings().addFormatAndIfmt(text, getWord(body(), 0));
}

void TXLSReader::readXF() {
    need(20, "XF");
    TVirtualXFTable& xfs = wbk_.xfTable();
    if (!xfsSeen_) {
        xfs.clear();
        xfsSeen_ = true;
    }
    TXFData x = xfFromRecordBody(body());
    // The file's font numbers leave out 4, so the fifth font is number 5. Taking one off those
    // above 3 turns 5 into position 4 and leaves 0 to 3 as they are.
    if (x.FontIndex > 3) --x.FontIndex;
    // Fonts have to come before cell formats for this check to hold.
    if (x.FontIndex >= wbk_.fontTable().count())
        damaged(QString("cell format %1 names font %2, which the file does not hold").arg(xfs.count()).arg(x.FontIndex));
    // The record names a number format by its file number, while the table wants a position. A
    // negative position, for a number that is not there, becomes 0.
    x.FormatIndex = quint16(std::max(0, wbk_.formatStrings().positionOfIfmt(x.FormatIndex)));
    xfs.clearBuffer();
    xfs.buffer() = x;
    // Cells refer to formats by position too, so duplicates keep their own entries.
    xfs.saveChangedBufferWithDuplicates();
}

// The file's colours replace the workbook's palette (the format has 56).
void TXLSReader::readPalette() {
    need(2, "PALETTE");
    const QByteArray& b = body();
    // The stated count is cut to the colours really present, four bytes each, of which the fourth
    // is not used.
    const int n = std::min<int>(getWord(b, 0), int(b.size() - 2) / 4);
    TXLPalette& pal = wbk_.palette();
    for (int i = 0; i < n && i < 56 && i < pal.colorCount(); ++i)
        pal.setColor(i, rgbColor(quint8(b[2 + 4 * i]), quint8(b[3 + 4 * i]), quint8(b[4 + 4 * i])));
}

// Reads the shared strings, which cell records refer to by position. The two counts at the start
// are skipped, and the loop runs until the data ends and no CONTINUE follows. Each entry has a
// character count, flags, an optional run count, an optional extra size, the characters, the runs
// and the extra data, in this order.
void TXLSReader::readSST() {
    need(8, "SST");
    sst_.clear();
    int at = 8;
    for (;;) {
        if (at >= body().size()) {
            if (!peekContinue()) break;
            // Between two strings a CONTINUE has no option byte of its own, so the next entry
            // starts at byte 0 and not at 1.
            at = 0;
            continue;
        }
        int h = at;
        // Fetched through continuedBytes() so that a header split between two records is still
        // read whole.
        QByteArray head = continuedBytes(3, h, true);
        const int count = getWord(head, 0);
        const quint8 flags = quint8(head[2]);
        at = h;
        quint16 runs = 0;
        quint32 ext = 0;
        if (flags & 0x08) runs = quint16(getWord(continuedBytes(2, at, true), 0));
        if (flags & 0x04) ext = getDWord(continuedBytes(4, at, true), 0);
        bool anyWide = false;
        const QString text = continuedChars(count, flags & 1, at, &anyWide);
        SstEntry e{textValue(text, anyWide), {}};
        if (runs) {
            // A run takes four bytes. It names fonts by number, so the font table and the palette
            // must have been read by now.
            const QByteArray r = continuedBytes(qint64(runs) * 4, at, true);
            e.RichFormat = rich::sstRunsToDescription(r, int(text.size()), wbk_.fontTable(), wbk_.palette());
        }
        // Stepped over without keeping it, so that at reaches the next string.
        if (ext) continuedBytes(ext, at, false);
        sst_.push_back(std::move(e));
    }
}

// ---------------------------------------------------------------- cells
TCell* TXLSReader::cellAt(int row, int col) {
    // Noted before the check so that the error can name the cell.
    curRow_ = row;
    curCol_ = col;
    if (!validRow(row) || !validCol(col)) damaged("the cell lies outside the sheet");
    return sheet()->cell(row, col);
}

bool TXLSReader::dateFormat(int xf) {
    // Cells with the same format often follow each other, so the last answer is kept. The cell
    // formats are complete before the first sheet starts, so it does not go stale. The caller has
    // to pass an index that is in the table.
    if (xf != cacheXF_) {
        cacheXF_ = xf;
        const TNumberFormat f = wbk_.formatStrings().format(wbk_.xfTable().xf(xf).FormatIndex);
        QString kind = display::builtInFormatClass(f.ifmt);
        if (kind.isEmpty()) kind = display::formatClass(f.FormatString);
        cacheDate_ = kind == "date";
    }
    return cacheDate_;
}

// The cell's XF, then its value; a number in a date format becomes a date.
void TXLSReader::setCell(TCell* cell, const XLSValue& value, int xf) {
    const bool knownXF = xf >= 0 && xf < wbk_.xfTable().count();
    if (knownXF) cell->setXFTableIndex(xf);
    if (knownXF && value.isNumeric() && dateFormat(xf)) {
        const double serial = value.toDouble() + (date1904_ ? kDate1904Offset : 0);
        // The 1900 system counts a 29 February 1900 that never was as day 60, so earlier serials
        // are moved up by one: 1 is passed on as 2, while 61, the first of March, stays. In a 1904
        // file a stored 0 becomes 1462 first and is not moved.
        cell->setValue(XLSValue::fromDateSerial(serial >= 61 ? serial : serial + 1));
    } else if (!value.isEmpty()) {
        cell->setValue(value);
    }
}

void TXLSReader::readLabelSST() {
    need(10, "LABELSST");
    const QByteArray& b = body();
    TCell* c = cellAt(getWord(b, 0), getWord(b, 2));
    const quint32 index = getDWord(b, 6);
    if (index >= sst_.size())
        damaged(QString("the text %1 lies outside the shared strings (%2 of them)").arg(index).arg(sst_.size()));
    const SstEntry& e = sst_[index];
    setCell(c, e.Value, getWord(b, 4));
    if (!e.RichFormat.isEmpty()) c->setRichFormat(e.RichFormat);
}

void TXLSReader::readLabel() {
    need(8, "LABEL");
    const QByteArray& b = body();
    TCell* c = cellAt(getWord(b, 0), getWord(b, 2));
    int at = 6;
    // Looked up here because recordString() does not report the width, and textValue() needs it.
    const bool wide = b.size() > 8 && (quint8(b[8]) & 1);
    const QString text = recordString(at, 2);
    setCell(c, text.isEmpty() ? XLSValue::fromString({}) : textValue(text, wide), getWord(b, 4));
}

void TXLSReader::readRK() {
    need(10, "RK");
    const QByteArray& b = body();
    setCell(cellAt(getWord(b, 0), getWord(b, 2)), XLSValue::fromDouble(rkValue(getDWord(b, 6))), getWord(b, 4));
}

void TXLSReader::readMulRK() {
    need(6, "MULRK");
    const QByteArray& b = body();
    const int row = getWord(b, 0);
    int col = getWord(b, 2);
    // An entry is a format word and a packed number, six bytes, and the last column ends the
    // record as one word. A record of 18 bytes gives two cells: 14 and 8 bytes are left at their
    // turns, then 2, which stops the loop.
    for (int at = 4; b.size() - at > 6; at += 6, ++col)
        setCell(cellAt(row, col), XLSValue::fromDouble(rkValue(getDWord(b, at + 2))), getWord(b, at));
}

void TXLSReader::readNumber() {
    need(14, "NUMBER");
    const QByteArray& b = body();
    setCell(cellAt(getWord(b, 0), getWord(b, 2)), XLSValue::fromDouble(readDouble(b, 6)), getWord(b, 4));
}

void TXLSReader::readBoolErr() {
    need(8, "BOOLERR");
    const QByteArray& b = body();
    const quint16 v = getWord(b, 6);
    // The low byte is the value and the high byte marks an error, so one comparison sorts out each
    // error code: TRUE is 1, while an error is at least 256. The cell is not created.
    if (v > 1) return; // an error value
    setCell(cellAt(getWord(b, 0), getWord(b, 2)), XLSValue::fromBool(v == 1), getWord(b, 4));
}

void TXLSReader::readBlank(bool multiple) {
    need(6, multiple ? "MULBLANK" : "BLANK");
    const QByteArray& b = body();
    const int row = getWord(b, 0);
    int col = getWord(b, 2);
    TVirtualXFTable& xfs = wbk_.xfTable();
    // Creates a cell only where its format shows something; a plain format with default alignment
    // and no rotation is the same as no cell. Unknown format indexes are skipped.
    auto blank = [&](int xf) {
        if (xf >= xfs.count()) return;
        const TXFData x = xfs.xf(xf);
        if (x.isPlain() && x.Rotation == 0 && x.HAlign == xlHAlignGeneral && x.VAlign == xlVAlignBottom) return;
        cellAt(row, col)->setXFTableIndex(xf);
    };
    if (!multiple) {
        blank(getWord(b, 4));
        return;
    }
    // Two bytes per cell, with the last column as a closing word. The column moves on for skipped
    // cells too, so the later ones keep their places.
    for (int at = 4; b.size() - at > 2; at += 2, ++col) blank(getWord(b, at));
}

void TXLSReader::readFormula() {
    need(20, "FORMULA");
    const QByteArray& b = body();
    const int row = getWord(b, 0), col = getWord(b, 2), xf = getWord(b, 4);
    TCell* c = cellAt(row, col);
    pendingRow_ = -1;
    XLSValue v;
    // The eight result bytes are a double unless the last two are both 0xFF. Then byte 6 gives the
    // kind: 0 for text that follows in a STRING record, 1 for a truth value in byte 8. Other kinds
    // leave the value empty.
    if (quint8(b[12]) == 0xFF && quint8(b[13]) == 0xFF) {
        const quint8 type = quint8(b[6]);
        if (type == 0) {
            // Remembers where the text belongs until readString() picks it up.
            pendingRow_ = row;
            pendingCol_ = col;
            pendingXF_ = xf;
        } else if (type == 1) {
            v = XLSValue::fromBool(quint8(b[8]) == 1);
        }
    } else {
        v = XLSValue::fromDouble(readDouble(b, 6));
    }
    setCell(c, v, xf);
    if (options_.ReadFormulas) {
        need(22, "FORMULA");
        const int cce = getWord(b, 20);
        if (22 + cce > b.size()) damaged("the formula is longer than its record");
        // The tokens are kept and not parsed now, because a shared formula's record comes after
        // the first cell that uses it.
        formulas_.push_back({sheetIndex_, row, col, getWord(b, 14), b.mid(22, cce)});
        // Until finish() writes the text, the cell carries the index of its entry in formulas_.
        c->setFormula(QString::number(formulas_.size() - 1));
    }
}

void TXLSReader::readString() {
    // A text without a waiting formula has no cell to go to and is ignored.
    if (pendingRow_ < 0) return;
    const int row = pendingRow_;
    // Cleared before reading, so one formula takes one text at most.
    pendingRow_ = -1;
    need(3, "STRING");
    curRow_ = row;
    curCol_ = pendingCol_;
    int at = 2;
    bool anyWide = false;
    const int count = getWord(body(), 0);
    // The option byte is read here because continuedChars() expects it from its caller for the
    // first record and reads it itself for the following ones.
    const bool wide = quint8(body()[at]) & 1;
    ++at;
    const QString text = continuedChars(count, wide, at, &anyWide);
    setCell(cellAt(row, pendingCol_), text.isEmpty() ? XLSValue::fromString({}) : textValue(text, anyWide), pendingXF_);
}

// ---------------------------------------------------------------- rows, columns, ranges
void TXLSReader::readRow() {
    need(16, "ROW");
    const QByteArray& b = body();
    const int index = getWord(b, 0);
    const quint16 flags = getWord(b, 12);
    TSheet* sh = sheet();
    TRow* r = sh->rows().row(index);
    // Heights are in twentieths of a point in the low 15 bits, so 300 becomes 15 points.
    r->setHeight((getWord(b, 6) & 0x7FFF) / 20.0);
    if (flags & 0x0020) r->setHidden(true);
    // The low three bits are the outline level, and each call adds one level. The row is looked up
    // again afterwards instead of using the earlier pointer.
    for (int i = 0; i < (flags & 7); ++i) sh->groupRows(index, index);
    r = sh->rows().row(index);
    // Without the flag for a height set by hand, the row is fitted to its content.
    if (!(flags & 0x0040)) r->autoFit();
    const int xf = getWord(b, 14) & 0x0FFF;
    // The row's format counts only if its own flag is set; its index is the low 12 bits.
    if ((flags & 0x0080) && xf < wbk_.xfTable().count()) r->setXFTableIndex(xf);
}

void TXLSReader::readColInfo() {
    need(10, "COLINFO");
    const QByteArray& b = body();
    // The last column may be stated as 256 for a whole sheet, so it is cut to 255.
    const int first = getWord(b, 0), last = std::min<int>(getWord(b, 2), 255);
    const quint16 options = getWord(b, 8);
    const int xf = getWord(b, 6);
    TSheet* sh = sheet();
    for (int c = first; c <= last; ++c) {
        TColumn* col = sh->columns().column(c);
        col->setWidth(units::charsFromFileUnits(getWord(b, 4)));
        if (options & 1) col->setHidden(true);
        if (xf < wbk_.xfTable().count()) col->setXFTableIndex(xf);
        sh->columns().storeItem(col);
    }
    // Grouped after all columns are stored, once for each outline level in bits 8 to 10, and as
    // one range so that the columns share a group.
    if (first <= last)
        for (int i = 0; i < ((options >> 8) & 7); ++i) sh->groupColumns(first, last);
}

// Adds to a total for the whole file and is called before any cell of an area is touched, so that
// a few bytes cannot demand endless work. Sixteen full columns of 65536 rows give exactly 1048576
// and pass; one more cell does not.
void TXLSReader::chargeCells(qint64 cells) {
    cellBudget_ += cells;
    if (cellBudget_ > kAreaCellLimit)
        damaged(QString("merged areas and links cover more than %1 cells").arg(kAreaCellLimit));
}

void TXLSReader::readMergedCells() {
    need(2, "MERGEDCELLS");
    const QByteArray& b = body();
    TSheet* sh = sheet();
    // Runs over the areas that are really in the record, eight bytes each, and does not use the
    // count in front of them.
    for (int at = 2; b.size() - at > 7; at += 8) {
        const int r0 = getWord(b, at), r1 = getWord(b, at + 2), c0 = getWord(b, at + 4), c1 = getWord(b, at + 6);
        curRow_ = r0;
        curCol_ = c0;
        // Rows need no check against the sheet, as a word cannot exceed the last row, 65535.
        if (r1 < r0 || c1 < c0 || !validCol(c1)) damaged("a merged area lies outside the sheet");
        chargeCells(qint64(r1 - r0 + 1) * (c1 - c0 + 1));
        TRange* r = sh->ranges().add();
        r->addRect(r0, r1, c0, c1);
        r->mergeCells();
    }
    curRow_ = curCol_ = -1;
}

void TXLSReader::readPageSetup() {
    need(34, "PAGESETUP");
    const QByteArray& b = body();
    TPageSetup& ps = sheet()->pageSetup();
    ps.PaperSize = TXLPaperSize(getWord(b, 0));
    ps.Scale = getWord(b, 2);
    ps.StartPageNum = getWord(b, 4);
    ps.FitPagesWidth = getWord(b, 6);
    ps.FitPagesHeight = getWord(b, 8);
    const quint16 o = getWord(b, 10);
    ps.PrintPagesOrder = (o & 1) ? xlOverDown : xlDownOver;
    ps.Orientation = (o & 2) ? xlPortrait : xlLandscape;
    ps.BlackAndWhite = o & 8;
    ps.Draft = o & 16;
    // The start page counts only with this flag; otherwise 0xFFFF stands for none given.
    if (!(o & 0x80)) ps.StartPageNum = 0xFFFF;
    ps.HeaderMargin = readDouble(b, 16);
    ps.FooterMargin = readDouble(b, 24);
}

// "&L", "&C" and "&R" start the three parts; text before any of them is the centre's.
void TXLSReader::readHeaderFooter(bool header) {
    if (body().isEmpty()) return;
    int at = 0;
    const QString t = recordString(at, 2);
    if (t.isEmpty()) return;
    QString parts[3];
    // Starts at the centre part, for text without a leading code.
    int part = 1;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == '&' && i + 1 < t.size()) {
            const QChar k = t[i + 1];
            if (k == 'L' || k == 'C' || k == 'R') {
                part = k == 'L' ? 0 : k == 'C' ? 1 : 2;
                ++i;
                continue;
            }
            // Other codes are copied together with their second character, so that an escaped "&&"
            // cannot start a part. "&LA&&L" puts "A&&L" into the left part: the second "&" is
            // consumed and the "L" after it is plain text.
            parts[part] += t[i];
            parts[part] += k;
            ++i;
            continue;
        }
        parts[part] += t[i];
    }
    TPageSetup& ps = sheet()->pageSetup();
    (header ? ps.HeaderTextLeft : ps.FooterTextLeft) = parts[0];
    (header ? ps.HeaderText : ps.FooterText) = parts[1];
    (header ? ps.HeaderTextRight : ps.FooterTextRight) = parts[2];
}

void TXLSReader::readHlink() {
    const THlinkData h = parseHlinkBody(body());
    if (h.Text.isEmpty()) return;
    curRow_ = h.RowFrom;
    curCol_ = h.ColumnFrom;
    if (h.RowTo < h.RowFrom || h.ColumnTo < h.ColumnFrom || !validCol(h.ColumnTo))
        damaged("a hyperlink's range lies outside the sheet");
    // Charged before the loop, which creates every cell of the range.
    chargeCells(qint64(h.RowTo - h.RowFrom + 1) * (h.ColumnTo - h.ColumnFrom + 1));
    TSheet* sh = sheet();
    for (int r = h.RowFrom; r <= h.RowTo; ++r)
        for (int c = h.ColumnFrom; c <= h.ColumnTo; ++c) {
            TCell* cell = sh->cell(r, c);
            cell->setHyperlink(h.Text);
            cell->setHyperlinkType(h.Type);
        }
    curRow_ = curCol_ = -1;
}

void TXLSReader::readDrawingGroup() {
    // A copy, because body() changes with each record that is read ahead. The pieces are joined
    // without option bytes.
    QByteArray data = body();
    while (peekContinue(true)) data += body();
    mso_->addMSODrawingGroupData(data);
}

// ---------------------------------------------------------------- finishing steps
void TXLSReader::finish() {
    TSheets& sheets = wbk_.sheets();
    TXLSLinkDocument* local = linkTable_.localDocument();
    for (int i = 0; i < local->namesCount(); ++i) {
        const TXLSLinkName& n = *local->name(i);
        // Names without an area, or whose sheet index is outside the workbook, have nothing to be
        // attached to.
        if (n.SheetIndex >= sheets.count() || n.Area.rectsCount() == 0) continue;
        TSheet* s = sheets[n.SheetIndex];
        if (n.BuiltInName == binPrintArea) {
            s->pageSetup().printArea().addRangeRects(n.Area);
        } else if (n.BuiltInName == binPrintTitles) {
            const TRangeRect r = n.Area.rect(0);
            s->pageSetup().printTitleRows(r.RowFrom, r.RowTo);
            if (n.Area.rectsCount() > 1) {
                const TRangeRect c = n.Area.rect(1);
                s->pageSetup().printTitleColumns(c.ColumnFrom, c.ColumnTo);
            }
        } else if (n.BuiltInName == binNoName && !n.Name.isEmpty()) {
            TRange* r = s->ranges().add();
            r->setName(n.Name);
            r->addRangeRects(n.Area);
        }
    }
    if (!formulas_.empty()) {
        TPtgParser parser(&linkTable_);
        parser.SharedFormulas = shared_.get();
        for (const FormulaEntry& f : formulas_) {
            TCell* c = sheets[f.Sheet]->cells().findCell(f.Row, f.Col);
            if (!c) continue;
            int rc = -1;
            try {
                rc = parser.parse(quint16(f.Sheet), f.Row, f.Tokens, f.Options, f.Col);
            } catch (const std::exception&) {
                rc = -1;
            }
            if (rc == 0) {
                c->setFormula(parser.expression());
            } else {
                if (options_.RaiseErrorOnReadUnknownFormula)
                    throw EXLSError(EXLS_UNKNOWNFORMULA)
                        .withContext(QString("(file \"%1\", sheet \"%2\", cell %3)")
                                         .arg(name_, sheets[f.Sheet]->name(),
                                              columnToLetters(f.Col) + QString::number(f.Row + 1)));
                // Takes away the index that readFormula() left, which would otherwise look like a
                // formula.
                c->setFormula({});
            }
        }
    }
    wbk_.xfTable().updateDefaultIndex();
    // Must wait until the formulas are parsed, since their names are looked up through this
    // document.
    linkTable_.clearLocalDocumentData();
    if (options_.ReadDrawings) finishDrawings();
}

// Turns the collected shapes into images and comments. Anchors give cells and fractions of cells,
// so they are converted to pixels with the column and row sizes of the sheet.
void TXLSReader::finishDrawings() {
    mso_->deleteUnconfirmedShapes();
    TSheets& sheets = wbk_.sheets();
    auto bad = [] { return EXLSError(EXLS_INVALIDDRAWING); };
    std::vector<std::vector<qint64>> colEdges(size_t(sheets.count())), rowEdges(size_t(sheets.count()));
    for (int i = 0; i < mso_->shapesCount(); ++i) {
        const TMSOShape& s = mso_->shape(i);
        if (s.SheetIndex < 0 || s.SheetIndex >= sheets.count()) throw bad();
        TSheet& sh = *sheets[s.SheetIndex];
        const TMSOClientAnchor& a = s.Anchor;
        // Keeps the anchor's cells within the edge tables below and in order; a shape outside them
        // stops the reading.
        if (a.ColumnFrom > 255 || a.ColumnTo > 255 || a.RowFrom > 65535 || a.RowTo > 65535 ||
            a.ColumnTo < a.ColumnFrom || a.RowTo < a.RowFrom)
            throw bad();
        std::vector<qint64>& cols = colEdges[size_t(s.SheetIndex)];
        std::vector<qint64>& rows = rowEdges[size_t(s.SheetIndex)];
        // Built when a sheet's first shape is met, so sheets without drawings cost nothing. There
        // is one edge more than columns or rows, which lets the size of the last one be taken as a
        // difference too.
        if (cols.empty()) {
            // Pixel edges of every column and row, so a span costs one subtraction.
            cols.assign(257, 0);
            for (int c = 0; c < 256; ++c) {
                TColumn* col = sh.columns().find(c);
                cols[size_t(c) + 1] = cols[size_t(c)] + (col ? col->visibleWidthPx() : units::kDefaultColumnWidthPx);
            }
            rows.assign(65537, 0);
            for (int r = 0; r < 65536; ++r) {
                TRow* row = sh.rows().find(r);
                rows[size_t(r) + 1] = rows[size_t(r)] + (row ? row->visibleHeightPx() : units::kDefaultRowHeightPx);
            }
        }
        auto colW = [&](int c) { return int(cols[size_t(c) + 1] - cols[size_t(c)]); };
        auto rowH = [&](int r) { return int(rows[size_t(r) + 1] - rows[size_t(r)]); };
        // Offsets inside a column are in 1/1024 of its width, inside a row in 1/256 of its height.
        auto part = [](quint32 fraction, int size, double scale) { return qint64(roundEven(fraction * size / scale)); };
        const int left = int(part(a.ColumnFromAddition, colW(int(a.ColumnFrom)), 1024));
        const int top = int(part(a.RowFromAddition, rowH(int(a.RowFrom)), 256));
        // The width is the end offset less the start offset plus the distance between the two
        // column edges. From the middle of column 1 to a quarter of column 3, at 64 pixels each,
        // it is 16 - 32 + 192 - 64 = 112.
        const qint64 w = part(a.ColumnToAddition, colW(int(a.ColumnTo)), 1024) - left + cols[a.ColumnTo] - cols[a.ColumnFrom];
        const qint64 h = part(a.RowToAddition, rowH(int(a.RowTo)), 256) - top + rows[a.RowTo] - rows[a.RowFrom];
        // At least one pixel, as hidden columns or an offset order within one cell can bring the
        // difference to zero or below.
        const int width = int(std::clamp<qint64>(w, 1, 1 << 30)), height = int(std::clamp<qint64>(h, 1, 1 << 30));
        if (!s.isComment()) {
            const auto& im = static_cast<const TMSOShapeImage&>(s);
            // Picture numbers start at 1, so 0 names no picture, and one is taken off for the
            // lookup below.
            if (im.BLIPID < 1 || im.BLIPID > mso_->blipCount()) throw bad();
            sh.images().addItem(TXLSImage::createFromStreamPx(mso_->blip(im.BLIPID - 1).ImageData.data(),
                                                              int(a.ColumnFrom), int(a.RowFrom), left, top, width,
                                                              height));
        } else {
            const auto& c = static_cast<const TMSOShapeComment&>(s);
            // A comment belongs to the cell it is linked to, which need not be the cell where its
            // box is anchored.
            if (!validRow(c.LinkedToRow) || !validCol(c.LinkedToColumn)) throw bad();
            const QByteArray rich = c.RichFormat.isEmpty()
                                        ? QByteArray()
                                        : rich::txoRunsToDescription(c.RichFormat, int(c.Text.size()),
                                                                     wbk_.fontTable(), wbk_.palette());
            sh.cellComments().at(c.LinkedToRow, c.LinkedToColumn)->assignWithSize(c.Text, c.Author, rich, width,
                                                                                  height, false);
        }
    }
}

} // namespace xls
