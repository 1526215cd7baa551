#pragma once
// One workbook file and its current sheet, read and written directly: .xls
// through the binary spreadsheet library, .xlsx and .ods through the office
// workbook reader and writer. ExcelTuru keeps each office family's rules
// (when a new file is written, sheet numbering, width and height units,
// number-format codes); the file format follows the file's extension.
#include "ui/controls/ZtColor.h"

#include <QString>
#include <functional>
#include <memory>

class TZtGenelCmp;

namespace xls {
class TXLSFile;
class TSheet;
class TCell;
}

enum TExcelTuru { MSExcel, OOExcel };
enum THucreFormati { hfNone, hfMetin, hfTarih, hfPara, hfSayi, hfGenel };
enum THucreHiza { hhNone, hhLeft, hhCenter, hhRight };

// A font style set.
enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = int;

struct THucreFontRec {
    QString Name;
    int Size = 0;
    ztcolor::TColor BackColor = 0;
    ztcolor::TColor Color = 0;
    TFontStyles Style = 0;
};

struct THucreOzellikRec {
    THucreFormati Format = hfNone;
    THucreHiza Hiza = hhNone;
    THucreFontRec Font;
};

struct THucreFont {
    QString Name;
    int Size = 0;
    ztcolor::TColor Color = 0;
    TFontStyles Style = 0;
};

class THucreOzellikClass {
public:
    THucreOzellikClass() : Font(std::make_unique<THucreFont>()) {}
    THucreFormati HucreFormati = hfNone;
    THucreHiza HucreHiza = hhNone;
    ztcolor::TColor Color = 0; // background
    std::unique_ptr<THucreFont> Font;
};

using TOnSetValue =
    std::function<void(int aSutun, int aSatir, THucreOzellikRec& aHucreOzellik, QString& aValue, bool& aYazilsin)>;

class TZtExcel {
public:
    TZtExcel();
    ~TZtExcel();
    TZtExcel(const TZtExcel&) = delete;
    TZtExcel& operator=(const TZtExcel&) = delete;

    TExcelTuru ExcelTuru = MSExcel;
    QString DosyaAdi;
    int SayfaNo = 1;
    QString VeriSifre;
    TOnSetValue OnSetValue;

    bool Active() const { return active_; }
    // True opens the file (or makes a new workbook), false closes it unsaved.
    // A failed opening leaves the component inactive and raises the message.
    void setActive(bool v);
    xls::TSheet* WorkSheet() const { return sheet_; }
    int UsedRows() const;
    int UsedColums() const;
    THucreOzellikClass* HucreOzellik() const { return hucreOzellik_.get(); }

    // ---- connection, file and sheets
    void OpenFile(const QString& FileName, const QString& DataPassword, int PageNumber, TZtGenelCmp* AZtGenel,
                  TExcelTuru ExcelType);
    bool IsActive() const;
    // Writes to a temporary file beside the target and puts it in place; a
    // failure raises the message and keeps the workbook and the file on disk.
    void Save();
    void SaveAs(const QString& DosyaAdi);
    void SayfaSec(const QString& SayfaAdi);
    void AddSheet(const QString& SheetName);
    void DeleteSheet(int SheetIndex);

    // ---- reading (column first, row second, 1-based)
    QString GetStrValue(int Sutun, int Satir) const;
    int GetIntValue(int Sutun, int Satir) const;
    long double GetExtValue(int Sutun, int Satir) const;

    // ---- writing values
    void SetValue(int Sutun, int Satir, const QString& Value);
    void SetValue(int Sutun, int Satir, const QString& Value, const THucreOzellikRec& AHucreOzellik);
    void SetValueEncrypt(int Sutun, int Satir, const QString& Value);
    void SetDeger2(int Sutun, int Satir, const QString& Value);
    void SetDeger3(int Sutun, int Satir, const QString& Value);
    void SetDegerExt(int Sutun, int Satir, long double Value, const QString& DisplayFormat);
    void SetDeger(int Sutun, int Satir, const QString& Deger, THucreFormati HucreFormati, int FontSize,
                  const QString& FontName, ztcolor::TColor FontColor, ztcolor::TColor Backcolor, THucreHiza HucreHiza,
                  int FontBold, int FontItalic, int FontUnderline);

    // ---- formatting one cell
    void SetHucreFormati(int Sutun, int Satir, THucreFormati HucreFormati);
    void SetHucreHiza(int Sutun, int Satir, THucreHiza HucreHiza);
    void SetFontName(int Sutun, int Satir, const QString& Value);
    void SetFontSize(int Sutun, int Satir, int Value);
    void SetFontColor(int Sutun, int Satir, ztcolor::TColor Value);
    void SetBackColor(int Sutun, int Satir, ztcolor::TColor Value);
    void SetFontBold(int Sutun, int Satir, bool Value);
    void SetFontItalic(int Sutun, int Satir, bool Value);
    void SetFontUnderline(int Sutun, int Satir, bool Value);

    // ---- cell-property sets
    void SetHucreOzellikleri(int Sutun, int Satir, const THucreOzellikRec& AHucreOzellik);
    void SetHucreOzellikleri(int Sutun, int Satir, const THucreOzellikClass& AHucreOzellik);
    void AssignHucreOzellikleri(THucreOzellikRec& AHucreOzellikRec) const;
    static void AssignHucreOzellikleri(const THucreOzellikClass* AKaynakHucreOzellik,
                                       THucreOzellikClass* AHedefHucreOzellik);
    static void AssignHucreOzellikleri(const THucreOzellikRec& AHucreOzellikRec,
                                       THucreOzellikClass* AHedefHucreOzellik);

    // ---- ranges, columns and rows
    void SelectRows(const QString& IlkSatir, const QString& Sonsatir);
    void SatirGruplandir(const QString& IlkSatir, const QString& Sonsatir);
    void SetHucreBirlestir(const QString& IlkHucre, const QString& SonHucre);
    // Excel: Boyut / 7.5 characters (rows: Boyut / 10 × 7.5 points); Calc:
    // Boyut × 4000 / 141 hundredths of a millimetre.
    void SetColumsWidth(int Sutun, double Boyut);
    void SetRowsHeight(int Satir, double Boyut);
    void SetColumsAutoWidth(int Sutun);
    void SetAutoWidth();

    // Office colour order: red × 65536 + green × 256 + blue, top byte dropped.
    static qint32 RGBRenk(ztcolor::TColor Color);
    // The file name as the family takes it: a relative name lies in the
    // user's documents folder.
    QString DosyaAdiURL(const QString& ADosyaAdi) const;

private:
    void Baglan();
    void BaglantiKes();
    void need() const;
    xls::TCell& cell(int Sutun, int Satir) const;
    QString VeriSifrele(const QString& Value) const;
    QString VeriSifreCoz(const QString& Value) const;
    void writeFile(const QString& fileName);
    void readFile(const QString& fileName);

    std::unique_ptr<xls::TXLSFile> file_;
    xls::TSheet* sheet_ = nullptr;
    std::unique_ptr<THucreOzellikClass> hucreOzellik_;
    TZtGenelCmp* ZtGenel = nullptr;
    QString path_; // the file the workbook is saved to
    bool active_ = false;
    int selTop_ = 0, selBottom_ = 0;
};
