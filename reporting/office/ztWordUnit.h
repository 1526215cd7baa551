#pragma once
// Word-processor template reports: a .docx (Word) or .odt (Writer) document
// holding keys in square brackets is read, its keys are checked against the
// host's datasets and a filled copy is written.
//
// Keys: "[" [marker] TABLE "." FIELDS "]". FIELDS is one field, a comma list
// or "*". Markers: "$" a table of all records at the key, "@" the row holding
// the key repeated once per record, "#" (inside a repeated row) a table of
// the detail records at each repetition. No marker: the current record.
// Last-page blocks: in Word the table holding "&", in Writer the text from
// "{" to the next "}"; cut out before filling and appended at the end.
//
// The engine's states: created (keys unread) -> ReadKeyFromFile (Opened, the
// template open in the wrapper of its kind) -> Compare -> WordFileCreate
// (the document filled and saved under the new name) -> destroyed (the
// document closed, the working copy and the run's block files removed).
#include "reporting/office/ztMsWordExportUnit.h"
#include "reporting/office/ztOOWordExportUnit.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace db {
class DataSet;
}
class QObject;
class QLabel;
class QPushButton;
class QWidget;
class TZtGenelCmp;

enum TWordTip { wtMSWord, wtOOWord };
enum TCompareMetot { cmNormal, cmDosyaKont, cmVeriKont };

// One key of the document, in document order (a key typed twice: two entries).
struct TAnahtarRec {
    QString Anahtar;           // the key with its brackets, as in the document
    QString TabloAdi;          // the table part
    QString Alanlar;           // the field part
    bool SatirKopyasi = false; // "@": row repetition
    bool CokAlan = false;      // the field part holds "," or "*"
    bool CokKayit = false;     // "$": all records as a table
};

class TAnahtarList : public std::vector<TAnahtarRec> {
public:
    // An entry's table part equals the name (case-sensitive).
    bool TabloVarmi(const QString& aTabloAdi) const;
};

struct TFileInfoRec {
    QString Surucu; // drive ("C:"); empty on this system
    QString Yol;    // folder with a leading and a trailing separator
    QString Dosya;  // name without extension
    QString Uzanti; // extension with its point
};
TFileInfoRec DosyaBilgisiAl(const QString& aFileName);

// Deletes the Writer lock files of a document (beside it and in the
// temporary folder) and, unless DosyaKalsin, the document itself.
void KilitDosyaSil(const QString& aFileName, bool DosyaKalsin);

// Whether the template is a binary ".doc", which the engine cannot read.
bool SablonDocMu(const QString& aFileName);
// "<ad>: .doc biçimi okunamıyor; belgeyi .docx olarak kaydedin."
QString DocOkunamiyorMesaji(const QString& aFileName);

class TztWordRapor {
public:
    using TGetDataSetEvent = std::function<void(TztWordRapor& Sender, const QString& DataStr, db::DataSet*& Gdataset)>;
    using TGetParamEvent =
        std::function<void(TztWordRapor& Sender, QObject*& Component, const QString& ParamStr, QString& GValue)>;
    using TSetVeriEvent = std::function<void(TztWordRapor& Sender, const QString& aTabloAdi, const QString& aAlanAdi,
                                             QString& sResult, bool& bCik)>;
    using TAfterOpenEvent = std::function<void(TztWordRapor& Sender, const QString& aFileName)>;
    using TAfterCloseEvent = std::function<void(TztWordRapor& Sender, const QString& aFileName)>;

    explicit TztWordRapor(const QString& aSourceFileName);
    ~TztWordRapor();
    TztWordRapor(const TztWordRapor&) = delete;
    TztWordRapor& operator=(const TztWordRapor&) = delete;

    // ---- published
    TGetDataSetEvent OnGetDataSet;
    TGetParamEvent OnGetParam;
    TSetVeriEvent OnSetVeriEvent;
    TAfterOpenEvent AfterOpen;
    TAfterCloseEvent AfterClose;
    bool WriteFieldTitle = false; // field titles over a Writer detail table
    TWordTip WordTipi = wtMSWord;
    const TAnahtarList& AnahtarList() const { return FAnahtarList; }
    bool Opened() const { return FOpened; }
    bool IslemiDurdur() const { return FIslemiDurdur; }
    void SetIslemiDurdur(bool Value);
    // The per-user temporary folder of the working copy and the block files;
    // null: the program's general component, else the system's folder.
    TZtGenelCmp* ZtGenel = nullptr;
    QString TempDizini() const;

    // ---- reading, checking, filling
    // Throws "<file> dosyası yok"; a template the wrapper cannot open (or a
    // ".doc") leaves the keys unread.
    void ReadKeyFromFile(const QString& aFileName, TWordTip aType);
    // Throws unless keys were read. False with the report lines in aList.
    bool Compare(QStringList& aList, TCompareMetot CompareMetot);
    // The report lines in a modal window.
    void ShowCompareInfoForm(const QStringList& aList);
    // Fills the open template and saves it as aNewFileName; true when every
    // fill succeeded. Throws (the progress window freed) on the failures.
    bool WordFileCreate(const QString& aNewFileName);
    // The working copy in the temporary folder under a name of this run;
    // FName becomes its name. Throws on a ".doc" or a file that cannot be copied.
    void SaveToTempFile(QString& FName, TWordTip aWordTip);

    // ---- documents
    // Opens without reading keys (blank: the file given to the constructor).
    void Open(const QString& aFileName, bool bShow);
    void Show();
    void Hide();
    void print();
    bool DataSetExport(db::DataSet& ADataSet, const TOnGetDataEvent& aOnGetDataEvent);
    bool DataSetExport(db::DataSet& ADataSet, const TOnGetDataEvent& aOnGetDataEvent, bool AddFieldTitle,
                       bool AllFields, const QStringList& AlanList);
    void CreateDataSetFieldNameScript(db::DataSet& aDataSet, const QString& aDataSetName, const QString& aFileName);
    void SablonFileCreateFromAnahtar(const QString& aFileName, TWordTip aTip, const QStringList& aAnahtarlar);
    void SetKullanilabilirDataSetListesi(const QStringList& aAdlar, const std::vector<db::DataSet*>& aDataSetler);

    // The wrappers (null until needed) and the progress window while a fill runs.
    TZtMSWordExport* MSWord() const { return FMSWord.get(); }
    TZtOOWordExport* OOWord() const { return FOOWord.get(); }
    QWidget* IlerlemeFormu() const { return FIlerlemeFormu; }
    QPushButton* BeniDurdurBtn() const { return tmpBeniDurdurBtn; }
    QLabel* IlerlemeLabel() const { return tmpLabel; }

private:
    office::Document& doc();
    void AnahtarlariAyikla(const QString& Metin);
    db::DataSet* TabloDataSetiBul(const QString& aTablo);
    QString AnahtarAlanKontrol(const QString& aTablo, const QString& aAlan, const QString& aAnahtar,
                               TCompareMetot aMetot);
    QString AlanDegeriAl(const QString& aTablo, const QString& aAlan);
    QString BirlesikDeger(const QString& aTablo, const QString& aAlanlar);
    QString TabloAlanlari(const QString& aTablo);
    QString AlanlarOf(const TAnahtarRec& e);
    bool BelgeDoldur(office::Document& d);
    bool AnahtarDoldur(office::Document& d, const TAnahtarRec& e);
    bool TabloDoldur(office::Document& d, const QString& aAnahtar, const QString& aTablo, const QString& aAlanlar,
                     bool cokAlan);
    bool SatirKopyala(office::Document& d, const TAnahtarRec& e, const TAnahtarList& liste);
    void DetayDoldur(office::Document& d, const TAnahtarRec& e);
    void KayitDoldur(office::Document& m, const TAnahtarList& liste);
    int SayfaSonuAyir();
    void IlerlemeFormuOlustur();
    void IlerlemeFormuSil();
    void IlerlemeGoster();
    QString calismaAdi(const QString& ek) const;

    std::unique_ptr<TZtMSWordExport> FMSWord;
    std::unique_ptr<TZtOOWordExport> FOOWord;
    QString FSourceFileName;
    QStringList FEditor;
    TAnahtarList FAnahtarList;
    std::vector<db::DataSet*> FKDataSet;
    QStringList FKTabloAdlari;
    bool FOpened = false;
    int FAppPrcCount = 0;
    bool FIslemiDurdur = false;
    std::unique_ptr<QObject> tmpParamComp;
    QWidget* FIlerlemeFormu = nullptr;
    QPushButton* tmpBeniDurdurBtn = nullptr;
    QLabel* tmpLabel = nullptr;
    QElapsedTimer FEtiketZamani; // the label's last change
    QString FRunTag;                 // makes the run's file names unique
    QStringList FGeciciDosyalar;     // the run's files, removed at the end
    QStringList FBlokDosyalari;      // the last-page blocks cut out, one file each
};

// Registers the template engine as the report run's SablonRapor.
void SablonRaporKaydet();
