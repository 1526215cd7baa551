#pragma once
// The small settings files of the grid and its dialogs.
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

class TZtGenelCmp;

// Memo panel size: "PANELBLOB_W=" and "PANELBLOB_H=" lines; missing or
// non-numeric values give the fallback's.
QSize MemoPanelSizeRead(const QString& fileName, const QSize& fallback);
void MemoPanelSizeWrite(const QString& fileName, const QSize& size);

// "GlbGridSettings.ini" of the grid menu's spreadsheet import.
struct TGlbGridSettings {
    int ExceldenAktarimTuru = 0;        // 0 Microsoft Office Excel, 1 Open Office
    bool ExceldenAktarimBaslik = true;  // the first row holds titles
    static QString FileName(const TZtGenelCmp& genel);
    void Read(const QString& fileName);
    void Write(const QString& fileName) const;
};

// The footer box's function file below "Grid_SummaryFooter"; the folder is created.
QString FooterFunctionFileName(const TZtGenelCmp& genel, const QString& formClass, const QString& gridName,
                               const QString& fieldName);
// -1 when the file holds no function.
int FooterFunctionRead(const QString& fileName);
void FooterFunctionWrite(const QString& fileName, int mathType);

// Chart report definitions: one key per report in the section with the empty name.
struct TGrfRaporVeri {
    QString FieldName;
    int Islem_Turu = 1;  // 1 total, 2 count
    int Color = 255;
};
struct TGrfRaporTanim {
    QString RaporAdi;
    QString GrupFieldName;
    std::vector<TGrfRaporVeri> Veriler;
    int AnalizTipi = -1;
};
// IniDizini + "Graphics/" + form name + "_" + grid name + ".ini"; the folder is created.
QString GrfRaporFileName(const TZtGenelCmp& genel, const QString& formName, const QString& gridName);
QString GrfRaporValue(const TGrfRaporTanim& t);
// Parses a stored value; the report name is not part of the result.
TGrfRaporTanim GrfRaporParse(const QString& value);
// The names of the saved reports (keys with a value that is not blank), in file order.
QStringList GrfRaporNames(const QString& fileName);
QString GrfRaporRead(const QString& fileName, const QString& name);
// Deletes the key of oldName (when given) and writes the definition under its name.
void GrfRaporWrite(const QString& fileName, const TGrfRaporTanim& t, const QString& oldName = {});
void GrfRaporDelete(const QString& fileName, const QString& name);
