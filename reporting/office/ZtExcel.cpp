/*
 * Works on a spreadsheet file in memory, imitating either Excel or Calc according to ExcelTuru.
 * Activating the object loads or creates the workbook and picks the sheet; from then on cell,
 * format and sheet calls change only the model, and Save or SaveAs puts it on disk. Callers count
 * rows and columns from 1 with the column first, while the model counts from 0 with the row first.
 * Where VeriSifre is set, cell texts can be stored encoded, and the readers decode what they
 * fetch. Failures are thrown as std::runtime_error.
 */
#include "reporting/office/ZtExcel.h"

#include "core/util/TUtils.h"
#include "spreadsheet/OfficeWorkbook.h"
#include "spreadsheet/XLSFile.h"
#include "platform/office/OfficeSheet.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString& msg) { throw std::runtime_error(msg.toStdString()); }

const QString kNotConnected = QStringLiteral("Baglanti Kurulmadı...");

// Number formats of the two families, by THucreFormati.
const char* const kExcelFormats[] = {"@", "@", "dd-mm-yyyy", "#,##0.00", "0.00", "@"};
// Both tables are indexed directly by THucreFormati without a range check, so a new format needs
// an entry at the same position in each.
const int kCalcKeys[] = {100, 100, 37, 106, 0, 100};

// What a Calc number-format key stands for in the workbook model.
QString calcKeyCode(int key) {
    // Key 0 takes the default branch, so the format that is "0.00" in Excel becomes "General" in
    // Calc.
    switch (key) {
    case 100: return QStringLiteral("@");
    case 37: return QStringLiteral("dd.mm.yyyy");
    case 106: return QStringLiteral("#,##0.00");
    default: return QStringLiteral("General");
    }
}

// Horizontal alignment by THucreHiza: hhNone aligns left, as hhLeft.
const xls::TCellHAlignment kAligns[] = {xls::xlHAlignLeft, xls::xlHAlignLeft, xls::xlHAlignCenter, xls::xlHAlignRight};

// The model's colour (0x00BBGGRR) of a colour value; system colours through the palette.
xls::TColor modelColor(ztcolor::TColor c) {
    // System colours have the high bit set and are therefore negative; they must be resolved to
    // real red, green and blue first. Pure red packs to 0x0000FF.
    if (c < 0) {
        const QColor q = ztcolor::toQColor(c);
        return xls::TColor(q.red() | (q.green() << 8) | (q.blue() << 16));
    }
    return xls::TColor(c) & 0xFFFFFF;
}

// "3" -> 3; "C7" -> 7 (the row of a cell text); 0 when none.
int rowOf(const QString& s) {
    // Only leading letters are skipped, so "$C$7" gives 0. Callers can treat 0 as invalid because
    // rows start at 1.
    int i = 0;
    while (i < s.size() && s[i].isLetter()) ++i;
    bool ok = false;
    const int r = s.mid(i).trimmed().toInt(&ok);
    return ok ? r : 0;
}

QLocale plainLocale() {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

bool isXls(const QString& f) { return f.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive); }

} // namespace

// These defaults are the look that SetValue gives a cell when the caller passes no record of its
// own.
TZtExcel::TZtExcel() : hucreOzellik_(std::make_unique<THucreOzellikClass>()) {
    hucreOzellik_->HucreFormati = hfGenel;
    hucreOzellik_->HucreHiza = hhNone;
    hucreOzellik_->Color = ztcolor::clWindow;
    hucreOzellik_->Font->Name = QStringLiteral("Tahoma");
    hucreOzellik_->Font->Size = 10;
    hucreOzellik_->Font->Color = ztcolor::clBlack;
    hucreOzellik_->Font->Style = 0;
}

// Closing drops the model without saving, so changes made since the last Save or SaveAs are lost.
TZtExcel::~TZtExcel() {
    if (active_) setActive(false);
}

// Setting the current state again does nothing; in particular it does not reload the file. When
// connecting fails, the flag is reset and the half-built workbook released before the error is
// passed on, so the object can be activated again.
void TZtExcel::setActive(bool v) {
    if (v == active_) return;
    active_ = v;
    if (!v) {
        BaglantiKes();
        return;
    }
    try {
        Baglan();
    } catch (const std::exception& e) {
        active_ = false;
        BaglantiKes();
        fail(QString::fromUtf8(e.what()));
    }
}

// A relative name is placed in the user's documents folder. An empty name stays empty, which
// Baglan takes as a new, unnamed workbook under Excel.
QString TZtExcel::DosyaAdiURL(const QString& ADosyaAdi) const {
    if (ADosyaAdi.isEmpty() || QDir::isAbsolutePath(ADosyaAdi)) return ADosyaAdi;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(ADosyaAdi);
}

void TZtExcel::readFile(const QString& fileName) {
    file_ = std::make_unique<xls::TXLSFile>();
    if (isXls(fileName)) file_->openFile(fileName);
    else xls::readOfficeWorkbook(file_->workbook(), fileName);
}

void TZtExcel::writeFile(const QString& fileName) {
    if (fileName.isEmpty()) fail(QStringLiteral("Çalışma kitabının dosya adı verilmedi."));
    // Written beside the target under another name, checked, then put in place.
    const QString tmp = fileName + QStringLiteral(".~yaz");
    // A leftover from an earlier run must go first, because the QFile::rename below refuses an
    // existing target.
    QFile::remove(tmp);
    try {
        if (isXls(fileName)) file_->saveAs(tmp);
        else {
            // An office name decides the format by itself; ExcelTuru matters only for other names.
            // "liste" is written as ods under Calc and as xlsx under Excel.
            const bool ods = fileName.endsWith(QLatin1String(".ods"), Qt::CaseInsensitive) ||
                             (ExcelTuru == OOExcel && !xls::isOfficeWorkbookName(fileName));
            // The writer gets a name with the real extension, "liste.~yaz.ods" for example, and
            // the result is then renamed to "liste.~yaz" so that both branches end with the same
            // temporary file.
            xls::writeOfficeWorkbook(file_->workbook(), tmp + (ods ? QStringLiteral(".ods") : QStringLiteral(".xlsx")));
            if (!QFile::rename(tmp + (ods ? QStringLiteral(".ods") : QStringLiteral(".xlsx")), tmp))
                fail(QStringLiteral("\"%1\" yazılamadı.").arg(fileName));
        }
        // QFileInfo reports size 0 for a missing file too, so this catches both an empty and an
        // absent result.
        if (QFileInfo(tmp).size() <= 0) fail(QStringLiteral("\"%1\" yazılamadı.").arg(fileName));
    } catch (const std::exception& e) {
        // The failure may have come before or after the inner rename, so each possible temporary
        // name is removed.
        QFile::remove(tmp);
        QFile::remove(tmp + QStringLiteral(".ods"));
        QFile::remove(tmp + QStringLiteral(".xlsx"));
        const QString why = QString::fromUtf8(e.what());
        // A message that already names the file is passed on unchanged, which avoids naming it
        // twice.
        fail(why.contains(fileName) ? why : QStringLiteral("\"%1\" kaydedilemedi: %2").arg(fileName, why));
    }
    // The target is touched only here, after the new file is complete; until then an existing
    // workbook keeps its old content.
    if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(fileName).constData()) != 0) {
        QFile::remove(tmp);
        fail(QStringLiteral("\"%1\" kaydedilemedi: dosya yerine konamadı.").arg(fileName));
    }
}

// An existing file is read, otherwise a new workbook with the sheet "Sayfa1" is made. Under Excel
// the name may be empty; path_ is then empty as well and Save fails until SaveAs has supplied a
// name.
void TZtExcel::Baglan() {
    const QString name = DosyaAdiURL(DosyaAdi);
    if (ExcelTuru == OOExcel && name.isEmpty()) fail(QStringLiteral("Çalışma kitabının dosya adı verilmedi."));
    path_ = name;
    if (!name.isEmpty() && QFileInfo::exists(name)) readFile(name);
    else {
        file_ = std::make_unique<xls::TXLSFile>();
        file_->workbook().sheets()[0]->setName(QStringLiteral("Sayfa1"));
        // Calc stores a new document at once; Excel writes nothing until a save.
        if (ExcelTuru == OOExcel) writeFile(name);
    }
    // SayfaNo counts from 1. For a new Calc document the file is already on disk when this check
    // throws.
    if (SayfaNo < 1 || SayfaNo > file_->workbook().sheets().count())
        fail(QStringLiteral("\"%1\" içinde %2. sayfa yok.").arg(name).arg(SayfaNo));
    sheet_ = file_->workbook().sheets()[SayfaNo - 1];
}

// sheet_ points into the workbook that file_ owns, so the two must be cleared together. The row
// selection belongs to that workbook and goes too.
void TZtExcel::BaglantiKes() {
    sheet_ = nullptr;
    file_.reset();
    selTop_ = selBottom_ = 0;
}

// Guards the use of sheet_, which is null while no workbook is connected.
void TZtExcel::need() const {
    if (!active_ || !sheet_) fail(kNotConnected);
}

// Turns the caller's column and row into the model's row and column: (3, 7), which is C7, becomes
// cell(6, 2). The limits of 256 columns and 65536 rows are those of the xls format and hold here
// for the other formats too.
xls::TCell& TZtExcel::cell(int Sutun, int Satir) const {
    need();
    if (Sutun < 1 || Satir < 1 || Sutun > 256 || Satir > 65536)
        fail(QStringLiteral("Hücre (%1. sütun, %2. satır) sayfanın dışında.").arg(Sutun).arg(Satir));
    return *sheet_->cell(Satir - 1, Sutun - 1);
}

// The old connection is closed before the properties change, since setActive(true) would otherwise
// return at once and leave the old workbook open. DataPassword is not used to open the file; it is
// the key for cell texts.
void TZtExcel::OpenFile(const QString& FileName, const QString& DataPassword, int PageNumber, TZtGenelCmp* AZtGenel,
                        TExcelTuru ExcelType) {
    setActive(false);
    DosyaAdi = FileName;
    SayfaNo = PageNumber;
    ZtGenel = AZtGenel;
    ExcelTuru = ExcelType;
    VeriSifre = DataPassword;
    setActive(true);
}

// Never returns false: an inactive object throws, so callers must be ready for the exception.
bool TZtExcel::IsActive() const {
    if (!active_) fail(QStringLiteral("Bağlantı Kurulamadı..."));
    return true;
}

void TZtExcel::Save() {
    need();
    writeFile(path_);
}

// path_ changes only after the write has succeeded, so a failed SaveAs leaves Save pointing at the
// former file. DosyaAdi is not changed, and a later reconnect opens that name.
void TZtExcel::SaveAs(const QString& ADosyaAdi) {
    need();
    const QString name = DosyaAdiURL(ADosyaAdi);
    writeFile(name);
    path_ = name;
}

// Only the current sheet changes; SayfaNo keeps its value, and methods that go by SayfaNo still
// refer to that number.
void TZtExcel::SayfaSec(const QString& SayfaAdi) {
    need();
    xls::TSheet* s = file_->workbook().sheetByName(SayfaAdi);
    if (!s) fail(QStringLiteral("\"%1\" adlı sayfa yok.").arg(SayfaAdi));
    sheet_ = s;
}

void TZtExcel::AddSheet(const QString& SheetName) {
    need();
    // Under Calc the call has no effect, and SheetName is ignored.
    if (ExcelTuru == OOExcel) return;
    auto& sheets = file_->workbook().sheets();
    // The new sheet goes before the current one; then sheet SayfaNo is named.
    QString temp;
    // Looks for a free provisional name: with two sheets it tries "Sayfa3", then "Sayfa4" if that
    // is taken.
    for (int i = sheets.count() + 1;; ++i) {
        temp = QStringLiteral("Sayfa%1").arg(i);
        if (!file_->workbook().sheetByName(temp)) break;
    }
    // The new sheet takes the current one's position. With SayfaNo 1 and the first sheet current,
    // the old sheet moves to second place and sheets[0] is the new one, which then gets SheetName.
    sheets.addTo(sheet_->index(), temp);
    if (SayfaNo < 1 || SayfaNo > sheets.count()) fail(QStringLiteral("%1. sayfa yok.").arg(SayfaNo));
    sheet_ = sheets[SayfaNo - 1];
    if (sheet_->name() != SheetName) sheet_->setName(SheetName);
}

// SheetIndex counts from 0 under Calc and from 1 under Excel: 2 means the third sheet in the first
// case and the second in the other.
void TZtExcel::DeleteSheet(int SheetIndex) {
    need();
    auto& sheets = file_->workbook().sheets();
    const int i = ExcelTuru == OOExcel ? SheetIndex : SheetIndex - 1;
    if (i < 0 || i >= sheets.count()) fail(QStringLiteral("%1. sayfa yok.").arg(SheetIndex));
    if (sheets.count() == 1) fail(QStringLiteral("Çalışma kitabının tek sayfası silinemez."));
    // Compared before the removal, because afterwards sheet_ may point at a sheet that no longer
    // exists.
    const bool current = sheets[i] == sheet_;
    sheets.remove(i);
    // Excel goes back to the first sheet after a deletion. Calc moves only if the current sheet
    // was deleted, and the position is capped: with SayfaNo 3 and two sheets left, the second is
    // taken.
    if (ExcelTuru == MSExcel) sheet_ = sheets[0];
    else if (current) sheet_ = sheets[std::min(SayfaNo, sheets.count()) - 1];
}

// Calc gives the number of the last used row, Excel the height of the used block: with rows 3 to
// 10 filled the results are 10 and 8. Calc measures the sheet at SayfaNo and falls back to the
// current one when that number is out of range. An empty sheet gives 1.
int TZtExcel::UsedRows() const {
    need();
    xls::TRangeRect r;
    if (ExcelTuru == OOExcel) {
        xls::TSheet* s = SayfaNo >= 1 && SayfaNo <= file_->workbook().sheets().count() ? file_->workbook().sheets()[SayfaNo - 1] : sheet_;
        return s->getUsedRect(r) ? r.RowTo + 1 : 1;
    }
    return sheet_->getUsedRect(r) ? r.RowTo - r.RowFrom + 1 : 1;
}

// Follows the same two rules as UsedRows: with columns C to E filled, Calc gives 5 and Excel 3.
int TZtExcel::UsedColums() const {
    need();
    xls::TRangeRect r;
    if (ExcelTuru == OOExcel) {
        xls::TSheet* s = SayfaNo >= 1 && SayfaNo <= file_->workbook().sheets().count() ? file_->workbook().sheets()[SayfaNo - 1] : sheet_;
        return s->getUsedRect(r) ? r.ColumnTo + 1 : 1;
    }
    return sheet_->getUsedRect(r) ? r.ColumnTo - r.ColumnFrom + 1 : 1;
}

// ------------------------------------------------------------------ reading
QString TZtExcel::GetStrValue(int Sutun, int Satir) const {
    need();
    if (Sutun < 1 || Satir < 1) fail(QStringLiteral("Hücre (%1. sütun, %2. satır) sayfanın dışında.").arg(Sutun).arg(Satir));
    // Past the workbook's last column or row there is no cell.
    const xls::TCell* c = Sutun <= 256 && Satir <= 65536 ? sheet_->cells().findCell(Satir - 1, Sutun - 1) : nullptr;
    // Stays empty when there is no cell or its value is none of the kinds tested below. Dates are
    // tested before plain numbers, so a value marked as a date is not shown as its serial number.
    QString text;
    if (c) {
        const xls::XLSValue v = c->value();
        if (v.isString()) text = v.toText();
        else if (v.isBool()) text = ExcelTuru == MSExcel ? (v.toBool() ? QStringLiteral("True") : QStringLiteral("False"))
                                                         : (v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        else if (v.isDate()) {
            const double d = v.toDouble();
            // Serial day 0 is 30 December 1899, so 45000.5 is noon on 15 March 2023. Rounding to
            // whole milliseconds keeps a binary fraction from falling just short of the intended
            // time.
            const QDateTime dt = QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(qint64(std::llround(d * 86400000.0)));
            const QLocale l;
            // A serial from 0 up to 1 has no day part and is shown as a time alone; a whole number
            // is shown as a date alone.
            if (d < 1 && d >= 0) text = l.toString(dt.time(), QLocale::ShortFormat);
            else if (dt.time() == QTime(0, 0)) text = l.toString(dt.date(), QLocale::ShortFormat);
            else text = l.toString(dt, QLocale::ShortFormat);
        } else if (v.isNumeric()) text = plainLocale().toString(v.toDouble(), 'g', 15);
    }
    return VeriSifreCoz(text);
}

// Reads the leading number of the cell's text and cuts off its fraction: with Turkish separators
// "1.234,9 TL" gives 1234. Text without a leading number gives 0, so the result cannot tell that
// apart from a real zero.
int TZtExcel::GetIntValue(int Sutun, int Satir) const {
    const QString s = GetStrValue(Sutun, Satir).trimmed();
    const QLocale l;
    // The leading number as the user writes it: sign, digits, group and decimal separators.
    QString num;
    for (QChar c : s) {
        if (c.isDigit() || c == l.groupSeparator().front() || c == l.decimalPoint().front() ||
            ((c == QLatin1Char('-') || c == QLatin1Char('+') || c == l.negativeSign().front()) && num.isEmpty()))
            num += c;
        else break;
    }
    bool ok = false;
    double d = l.toDouble(num, &ok);
    // A second try with a decimal point: "12.5" is not a valid Turkish number, but is read here as
    // 12.5.
    if (!ok) d = QLocale::c().toDouble(num, &ok);
    if (!ok || !std::isfinite(d)) return 0;
    d = std::trunc(d);
    // Converting a double outside the int range is undefined in C++, so such values give 0
    // instead.
    if (d > std::numeric_limits<int>::max() || d < std::numeric_limits<int>::min()) return 0;
    return int(d);
}

// Unlike GetIntValue, this filters the whole text instead of stopping at the first foreign
// character: with Turkish separators "1.234,50 TL" becomes "1234,50" and gives 1234.5. A minus
// sign is kept wherever it stands, so "12-5" does not parse and gives 0. The precision is that of
// a double.
long double TZtExcel::GetExtValue(int Sutun, int Satir) const {
    const QString s = GetStrValue(Sutun, Satir);
    const QLocale l;
    const QChar dec = l.decimalPoint().front();
    QString kept;
    for (QChar c : s)
        if (c.isDigit() || c == QLatin1Char('-') || c == dec) kept += c;
    bool ok = false;
    const double d = l.toDouble(kept, &ok);
    return ok ? d : 0;
}

// ------------------------------------------------------------------ writing
QString TZtExcel::VeriSifrele(const QString& Value) const {
    // A password of blanks counts as none; VeriSifreCoz makes the same test, so both directions
    // agree on when to leave the text alone.
    if (VeriSifre.trimmed().isEmpty()) return Value;
    QStringEncoder enc("windows-1254");
    QStringDecoder dec("windows-1254");
    // Value and key are turned into single-byte windows-1254 text for the byte routine, and its
    // result back into a string a cell can hold. VeriSifreCoz must use the same code page to undo
    // it.
    return dec(TUtils::MadSifrele(enc(Value), enc(VeriSifre)));
}

QString TZtExcel::VeriSifreCoz(const QString& Value) const {
    if (VeriSifre.trimmed().isEmpty()) return Value;
    QStringEncoder enc("windows-1254");
    QStringDecoder dec("windows-1254");
    return dec(TUtils::MadSifreCoz(enc(Value), enc(VeriSifre)));
}

// Applies the default look and then the text. OnSetValue sees copies before anything is written:
// it can change the look or the text, or set yaz to false and leave the cell untouched. The text
// is stored without encoding.
void TZtExcel::SetValue(int Sutun, int Satir, const QString& Value) {
    THucreOzellikRec rec;
    AssignHucreOzellikleri(rec);
    QString v = Value;
    bool yaz = true;
    if (OnSetValue) OnSetValue(Sutun, Satir, rec, v, yaz);
    if (!yaz) return;
    SetHucreOzellikleri(Sutun, Satir, rec);
    SetDeger3(Sutun, Satir, v);
}

// Here the look starts from the caller's record, which stays unchanged because the handler works
// on a copy, and the text goes through VeriSifrele.
void TZtExcel::SetValue(int Sutun, int Satir, const QString& Value, const THucreOzellikRec& AHucreOzellik) {
    THucreOzellikRec rec = AHucreOzellik;
    QString v = Value;
    bool yaz = true;
    if (OnSetValue) OnSetValue(Sutun, Satir, rec, v, yaz);
    if (!yaz) return;
    SetValueEncrypt(Sutun, Satir, v);
    SetHucreOzellikleri(Sutun, Satir, rec);
}

// The value is stored as text even when it looks like a number.
void TZtExcel::SetValueEncrypt(int Sutun, int Satir, const QString& Value) {
    cell(Sutun, Satir).setValue(xls::XLSValue::fromString(VeriSifrele(Value)));
}

void TZtExcel::SetDeger2(int Sutun, int Satir, const QString& Value) { SetValueEncrypt(Sutun, Satir, Value); }

void TZtExcel::SetDeger3(int Sutun, int Satir, const QString& Value) {
    cell(Sutun, Satir).setValue(xls::XLSValue::fromString(Value));
}

// The number is stored as a double without encoding. Under Excel, DisplayFormat is set last
// because SetHucreFormati writes the same format index and would overwrite it; under Calc the
// cell's format stays as it was.
void TZtExcel::SetDegerExt(int Sutun, int Satir, long double Value, const QString& DisplayFormat) {
    cell(Sutun, Satir).setValue(xls::XLSValue::fromDouble(double(Value)));
    if (ExcelTuru == MSExcel) {
        SetHucreFormati(Sutun, Satir, hfSayi);
        cell(Sutun, Satir).setFormatStringIndex(file_->workbook().formatStrings().addOrFindFormat(DisplayFormat));
    }
}

// Apart from the text, an argument can say "leave as is": hfNone, hhNone, an empty font name, a
// negative size or style flag, or a colour of 0 or below. Black is 0 and so counts as no colour
// here. A style flag of 1 switches the style on; 0 or a number above 1 switches it off.
void TZtExcel::SetDeger(int Sutun, int Satir, const QString& Deger, THucreFormati HucreFormati, int FontSize,
                        const QString& FontName, ztcolor::TColor FontColor, ztcolor::TColor Backcolor,
                        THucreHiza HucreHiza, int FontBold, int FontItalic, int FontUnderline) {
    SetDeger2(Sutun, Satir, Deger);
    if (HucreFormati != hfNone) SetHucreFormati(Sutun, Satir, HucreFormati);
    if (FontSize >= 0) SetFontSize(Sutun, Satir, FontSize);
    if (!FontName.isEmpty()) SetFontName(Sutun, Satir, FontName);
    if (FontColor > 0) SetFontColor(Sutun, Satir, FontColor);
    if (Backcolor > 0) SetBackColor(Sutun, Satir, Backcolor);
    if (HucreHiza != hhNone) SetHucreHiza(Sutun, Satir, HucreHiza);
    if (FontBold >= 0) SetFontBold(Sutun, Satir, FontBold == 1);
    if (FontItalic >= 0) SetFontItalic(Sutun, Satir, FontItalic == 1);
    if (FontUnderline >= 0) SetFontUnderline(Sutun, Satir, FontUnderline == 1);
}

// ------------------------------------------------------------------ one cell's look
void TZtExcel::SetHucreFormati(int Sutun, int Satir, THucreFormati HucreFormati) {
    xls::TCell& c = cell(Sutun, Satir);
    const QString code = ExcelTuru == MSExcel ? QString::fromLatin1(kExcelFormats[HucreFormati])
                                              : calcKeyCode(kCalcKeys[HucreFormati]);
    c.setFormatStringIndex(file_->workbook().formatStrings().addOrFindFormat(code));
}

void TZtExcel::SetHucreHiza(int Sutun, int Satir, THucreHiza HucreHiza) { cell(Sutun, Satir).setHAlign(kAligns[HucreHiza]); }
void TZtExcel::SetFontName(int Sutun, int Satir, const QString& Value) { cell(Sutun, Satir).setFontName(Value); }
void TZtExcel::SetFontSize(int Sutun, int Satir, int Value) {
    // Limits the size to 1 through 409, the largest font height Excel accepts; 0 becomes 1.
    cell(Sutun, Satir).setFontHeight(quint16(std::clamp(Value, 1, 409)));
}
void TZtExcel::SetFontColor(int Sutun, int Satir, ztcolor::TColor Value) { cell(Sutun, Satir).setFontColorRGB(modelColor(Value)); }
void TZtExcel::SetBackColor(int Sutun, int Satir, ztcolor::TColor Value) {
    // In a solid fill the pattern's foreground colour is what shows, so both settings are needed.
    xls::TCell& c = cell(Sutun, Satir);
    c.setFillPattern(xls::xlPatternSolid);
    c.setFillPatternFGColorRGB(modelColor(Value));
}
void TZtExcel::SetFontBold(int Sutun, int Satir, bool Value) { cell(Sutun, Satir).setFontBold(Value); }
void TZtExcel::SetFontItalic(int Sutun, int Satir, bool Value) { cell(Sutun, Satir).setFontItalic(Value); }
void TZtExcel::SetFontUnderline(int Sutun, int Satir, bool Value) { cell(Sutun, Satir).setFontUnderline(Value); }

// Swaps red and blue and drops the top byte: 0x0000FF becomes 0xFF0000.
qint32 TZtExcel::RGBRenk(ztcolor::TColor Color) {
    const quint32 c = quint32(Color);
    return qint32(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
}

// Unset members leave the cell as it was, but the three styles are written regardless: a Style of
// 0 clears bold, italic and underline.
void TZtExcel::SetHucreOzellikleri(int Sutun, int Satir, const THucreOzellikRec& r) {
    if (r.Format != hfNone) SetHucreFormati(Sutun, Satir, r.Format);
    if (r.Font.Size >= 0) SetFontSize(Sutun, Satir, r.Font.Size);
    if (!r.Font.Name.isEmpty()) SetFontName(Sutun, Satir, r.Font.Name);
    if (r.Font.Color > 0) SetFontColor(Sutun, Satir, r.Font.Color);
    if (r.Font.BackColor > 0) SetBackColor(Sutun, Satir, r.Font.BackColor);
    if (r.Hiza != hhNone) SetHucreHiza(Sutun, Satir, r.Hiza);
    SetFontBold(Sutun, Satir, r.Font.Style & fsBold);
    SetFontItalic(Sutun, Satir, r.Font.Style & fsItalic);
    SetFontUnderline(Sutun, Satir, r.Font.Style & fsUnderline);
}

// Writes each property without exceptions, so black is applied, and hhNone aligns left instead of
// keeping the cell's alignment.
void TZtExcel::SetHucreOzellikleri(int Sutun, int Satir, const THucreOzellikClass& o) {
    SetHucreFormati(Sutun, Satir, o.HucreFormati);
    SetFontSize(Sutun, Satir, o.Font->Size);
    SetFontName(Sutun, Satir, o.Font->Name);
    SetBackColor(Sutun, Satir, o.Color);
    SetFontColor(Sutun, Satir, o.Font->Color);
    SetHucreHiza(Sutun, Satir, o.HucreHiza);
    SetFontBold(Sutun, Satir, o.Font->Style & fsBold);
    SetFontItalic(Sutun, Satir, o.Font->Style & fsItalic);
    SetFontUnderline(Sutun, Satir, o.Font->Style & fsUnderline);
}

// The cell colour travels as Font.BackColor in the record; the overload taking a record maps it
// back to Color.
void TZtExcel::AssignHucreOzellikleri(THucreOzellikRec& r) const {
    r.Font.Name = hucreOzellik_->Font->Name;
    r.Format = hucreOzellik_->HucreFormati;
    r.Font.Size = hucreOzellik_->Font->Size;
    r.Font.Color = hucreOzellik_->Font->Color;
    r.Font.BackColor = hucreOzellik_->Color;
    r.Font.Style = hucreOzellik_->Font->Style;
    r.Hiza = hucreOzellik_->HucreHiza;
}

// Copies the font's members one by one, so both objects keep their own Font. A null on either side
// makes the call do nothing.
void TZtExcel::AssignHucreOzellikleri(const THucreOzellikClass* k, THucreOzellikClass* h) {
    if (!k || !h) return;
    h->HucreFormati = k->HucreFormati;
    h->HucreHiza = k->HucreHiza;
    h->Color = k->Color;
    h->Font->Name = k->Font->Name;
    h->Font->Size = k->Font->Size;
    h->Font->Color = k->Font->Color;
    h->Font->Style = k->Font->Style;
}

void TZtExcel::AssignHucreOzellikleri(const THucreOzellikRec& r, THucreOzellikClass* h) {
    if (!h) return;
    h->HucreFormati = r.Format;
    h->HucreHiza = r.Hiza;
    h->Color = r.Font.BackColor;
    h->Font->Name = r.Font.Name;
    h->Font->Size = r.Font.Size;
    h->Font->Color = r.Font.Color;
    h->Font->Style = r.Font.Style;
}

// ------------------------------------------------------------------ ranges, columns, rows
void TZtExcel::SelectRows(const QString& IlkSatir, const QString& Sonsatir) {
    // Accepts plain row numbers or cell names: "C7" and "C9" select rows 7 to 9. The bounds are
    // kept counting from 1, and an invalid range throws before the earlier selection is changed.
    need();
    const int a = rowOf(IlkSatir), b = rowOf(Sonsatir);
    if (a < 1 || b < a || b > 65536) fail(QStringLiteral("\"%1:%2\" geçerli bir satır aralığı değil.").arg(IlkSatir, Sonsatir));
    selTop_ = a;
    selBottom_ = b;
}

void TZtExcel::SatirGruplandir(const QString& IlkSatir, const QString& Sonsatir) {
    // Leaves the rows selected as a side effect. The model counts from 0, so rows 5 to 8 are
    // grouped as 4 to 7.
    SelectRows(IlkSatir, Sonsatir);
    sheet_->groupRows(selTop_ - 1, selBottom_ - 1);
}

void TZtExcel::SetHucreBirlestir(const QString& IlkHucre, const QString& SonHucre) {
    need();
    const QString ref = IlkHucre + QLatin1Char(':') + SonHucre;
    // A bad reference may show up as an exception or as a null range; both end in the same
    // message.
    xls::TRange* r = nullptr;
    try {
        r = sheet_->ranges().addFromA1Ref(ref);
    } catch (const std::exception&) {
        r = nullptr;
    }
    if (!r) fail(QStringLiteral("\"%1\" geçerli bir hücre aralığı değil.").arg(ref));
    r->mergeCells();
}

void TZtExcel::SetColumsWidth(int Sutun, double Boyut) {
    need();
    if (Sutun < 1 || Sutun > 256) fail(QStringLiteral("%1. sütun sayfanın dışında.").arg(Sutun));
    // Excel's width is in characters: a Boyut of 75 gives 10.
    double chars = Boyut / 7.5;
    if (ExcelTuru == OOExcel) {
        // Calc's width goes through hundredths of a millimetre, rounded to two decimals: 75 gives
        // 2127.66, about 60.31 points, which is then divided by the points per character.
        const double mm100 = std::round(Boyut * 4000.0 / 141.0 * 100) / 100;
        chars = mm100 / 100.0 / 25.4 * 72.0 / office::Sheet::PointsPerChar;
    }
    sheet_->columns().column(Sutun - 1)->setWidth(chars);
}

void TZtExcel::SetRowsHeight(int Satir, double Boyut) {
    need();
    if (Satir < 1 || Satir > 65536) fail(QStringLiteral("%1. satır sayfanın dışında.").arg(Satir));
    // Row heights are in points: a Boyut of 20 gives 15 under Excel, while the Calc conversion
    // below gives about 16.08.
    double pts = Boyut / 10.0 * 7.5;
    if (ExcelTuru == OOExcel) {
        const double mm100 = std::round(Boyut * 4000.0 / 141.0 * 100) / 100;
        pts = mm100 / 100.0 / 25.4 * 72.0;
    }
    sheet_->rows().row(Satir - 1)->setHeight(pts);
}

void TZtExcel::SetColumsAutoWidth(int Sutun) {
    need();
    if (Sutun < 1 || Sutun > 256) fail(QStringLiteral("%1. sütun sayfanın dışında.").arg(Sutun));
    sheet_->columns().autoFit(Sutun - 1, Sutun - 1);
}

// UsedColums returns at least 1, so column 1 is fitted even on an empty sheet.
void TZtExcel::SetAutoWidth() {
    const int n = UsedColums();
    for (int c = 1; c <= n; ++c) SetColumsAutoWidth(c);
}
