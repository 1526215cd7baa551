#pragma once
// An XML document of records for the sibling product's integration programs,
// built line by line: StartXML (the header with the connection data), records
// and sections (each section closed by AEnd), EndXML, then SaveToFile or
// destruction, which writes a started document to its file.
#include <QObject>
#include <QStringList>

class TZtTessaroGenelCmp;
struct TTSGSunucuDurumu;

enum class TTXType {
    Fatura, CariHr, StokHr, Siparis, Cari, KasaHr, Irsaliye, AdisyonGM, CekSenet, Stok, GM, Teklif, KasaTrs,
    depoenvanter, Servis, BankaTrs, BstUrtYap, DepoTransfer, Sevkiyat, SevkiyatPlanYukle
};

class TTEntXML : public QObject {
public:
    explicit TTEntXML(QObject* owner = nullptr);
    ~TTEntXML() override;

    TZtTessaroGenelCmp* FZtGenel = nullptr;
    // The installed-module flags of the control panel's reply; all false when unset.
    const TTSGSunucuDurumu* FSunucu = nullptr;
    QString FSource_App;

    void StartXML(TTXType XMLType, const QString& FileName, const QString& DBFileName, const QString& SubeKodu,
                  const QString& PersUser, int StokBilgiAktarOzelDrm);
    void AddFatura(const QStringList& Names, const QStringList& Values);
    void AddValues(const QStringList& Names, const QStringList& Values);
    void AddValues(const QString& FieldName, const QString& FieldValue);
    void AddValues(const QString& ValueStr);
    void AddString(const QString& Value);
    void StartFaturaHrk();
    void StartFaturaKur();
    void StartKapaliFatura();
    void StartCariHrk();
    void StartStokHrk();
    void AEnd();
    void EndXML();
    void WriteStr(const QString& Value);
    void ClearAll();
    // The value in CDATA; a "]]>" inside is split over two sections.
    static QString XMLSpecialChange(const QString& Value);
    // UTF-8 with a byte-order mark; an empty name writes the file of StartXML.
    // Throws std::runtime_error with the Turkish message.
    void SaveToFile(const QString& aFileName = {});

    QString FileName() const { return fileName_; }
    const QStringList* Lines() const { return started_ ? &lines_ : nullptr; }
    TTXType XMLType() const { return type_; }
    // The export pass phrase (Kurulum.Ini "DisAktarimParolasi").
    static QByteArray DisAktarimParolasi();
    // Root element, format tag and the record, line and rate elements of a kind.
    static QString RootElement(TTXType t);
    static QString FormatTag(TTXType t);
    static QString RecordElement(TTXType t);
    static QString LineElement(TTXType t);
    static QString RateElement(TTXType t);

private:
    void open(const QString& Name);
    QString pair(const QString& Name, const QString& Value) const;
    QStringList lines_;
    bool started_ = false;
    TTXType type_ = TTXType::Fatura;
    QString FStartValue;
    QString fileName_;
};
