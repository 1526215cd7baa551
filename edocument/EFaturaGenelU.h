#pragma once
// The older e-document text: one invoice in the integrator's "Invoices"
// layout (element "Version" 2.1), written straight from the datasets of its
// data contract, with a message for every value that is missing or breaks an
// e-invoice rule. The older DTP client sends its UTF-8 bytes.
#include "core/data/ZtMemoryData.h"
#include "edocument/ZtEFatura_LumoraU.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TZtAdConnection;
class TZtGenelCmp;
namespace db { class DataSet; }

// Where the builder reads what it asks for itself: settings, code tables,
// fresh copies of the invoice, its lines and stock cards, link and serial
// rows. The default answers with the builder's own queries on a connection.
class TEFaturaXMLKaynagi {
public:
    virtual ~TEFaturaXMLKaynagi() = default;
    virtual std::unique_ptr<db::DataSet> EBelgeAyari() = 0;                 // EFATURA_AYAR
    virtual std::unique_ptr<db::DataSet> Ulkeler() = 0;                     // GRUP of MODUL 'ULKE'
    virtual std::unique_ptr<db::DataSet> Birimler() = 0;                    // STOK_BIRIMLERI
    virtual std::unique_ptr<db::DataSet> ProgramAyari() = 0;                // AYAR
    virtual std::unique_ptr<db::DataSet> Stok(qint64 BlKodu) = 0;           // STOK by BLKODU
    virtual std::unique_ptr<db::DataSet> OpsiyonelAlanlar(const QString& ModulKodu) = 0; // EFATURA_OPSALAN
    virtual std::unique_ptr<db::DataSet> Fatura(qint64 BlKodu) = 0;         // FATURA by BLKODU
    virtual std::unique_ptr<db::DataSet> FaturaHr(qint64 BlKodu) = 0;       // FATURAHR by BLKODU
    // KUCUK_SIMGESI of the currency; empty when there is none.
    virtual QString KucukSimge(const QString& DovizBirimi) = 0;
    // Rows HESAP, BTUT, ATUT: the local balance and, with DovizKullan, one
    // row per account currency.
    virtual std::unique_ptr<db::DataSet> CariBakiye(qint64 BlCrKodu, int KpbOndalik, int DvzOndalik,
                                                    bool DovizKullan) = 0;
    // The order link of a despatch note (IRSALIYE_DISMODUL, MODUL 'SIPARIS2').
    virtual std::unique_ptr<db::DataSet> IrsaliyeSiparisi(qint64 BlIrKodu) = 0;
    // The customer's own code for the stock (STOK_TEDARIKCI); empty when none.
    virtual QString TedarikciStokKodu(qint64 BlStKodu, qint64 BlCrKodu) = 0;
    virtual std::unique_ptr<db::DataSet> HareketAciklamalari(qint64 BlFtKodu, qint64 BlHrKodu) = 0; // HRK_ACIKLAMA
    virtual std::unique_ptr<db::DataSet> SeriNolari(qint64 BlFtKodu, qint64 BlFhKodu) = 0;          // FATURA_SERINO
};

// The builder's queries on a database connection, every value bound.
class TEFaturaXMLSorgulari : public TEFaturaXMLKaynagi {
public:
    explicit TEFaturaXMLSorgulari(TZtAdConnection& Baglanti) : FBaglanti(Baglanti) {}
    std::unique_ptr<db::DataSet> EBelgeAyari() override;
    std::unique_ptr<db::DataSet> Ulkeler() override;
    std::unique_ptr<db::DataSet> Birimler() override;
    std::unique_ptr<db::DataSet> ProgramAyari() override;
    std::unique_ptr<db::DataSet> Stok(qint64 BlKodu) override;
    std::unique_ptr<db::DataSet> OpsiyonelAlanlar(const QString& ModulKodu) override;
    std::unique_ptr<db::DataSet> Fatura(qint64 BlKodu) override;
    std::unique_ptr<db::DataSet> FaturaHr(qint64 BlKodu) override;
    QString KucukSimge(const QString& DovizBirimi) override;
    std::unique_ptr<db::DataSet> CariBakiye(qint64 BlCrKodu, int KpbOndalik, int DvzOndalik, bool DovizKullan) override;
    std::unique_ptr<db::DataSet> IrsaliyeSiparisi(qint64 BlIrKodu) override;
    QString TedarikciStokKodu(qint64 BlStKodu, qint64 BlCrKodu) override;
    std::unique_ptr<db::DataSet> HareketAciklamalari(qint64 BlFtKodu, qint64 BlHrKodu) override;
    std::unique_ptr<db::DataSet> SeriNolari(qint64 BlFtKodu, qint64 BlFhKodu) override;

private:
    std::unique_ptr<db::DataSet> ac(const QString& Sql, const QVariantList& Degerler = {});
    TZtAdConnection& FBaglanti;
};

class TEFaturaXML {
public:
    TEFaturaXML();
    ~TEFaturaXML();
    TEFaturaXML(const TEFaturaXML&) = delete;
    TEFaturaXML& operator=(const TEFaturaXML&) = delete;

    // Builds the document into XMLList and the findings into ErrorList.
    // Real mode opens the related datasets on the invoice's keys and, when
    // nothing is missing, writes "EFatura.XML" into the temporary folder.
    // Database errors and a missing code-list file are raised.
    void ExportXML(db::DataSet* aSirket_Q, db::DataSet* aFatura_Q, db::DataSet* aFaturaHr_Q, db::DataSet* aKDV_Q,
                   db::DataSet* aCari_Q, db::DataSet* aDisModul_Q, db::DataSet* aDovizQ, db::DataSet* aFatKurQ,
                   TZtGenelCmp* aZtGenel, TEFaturaXMLType aXMLType);
    // The lines joined by CR LF (each line ends with one), UTF-8 without BOM.
    QByteArray GetDTPXML() const;
    const QStringList& XMLList() const { return FXMLList; }
    const QStringList& ErrorList() const { return FErrorList; }

    // Where the builder's own reads go; empty: its queries on the
    // connection of the invoice dataset.
    TEFaturaXMLKaynagi* Kaynak = nullptr;
    // The code-list file; empty: "INT_UNIT_CODE.XML" of the shared data folder.
    QString KodListesiDosyasi;
    // The file real mode writes.
    QString XMLDosyasi() const;

private:
    using Tutar = long double;
    void AddXMLLine(const QString& Text, bool Structural);
    void AddXMLValue(const QString& Name, const QString& Value, const QString& Message = {});
    void AddXMLCurrency(const QString& Name);
    // Element with "Currency" and "Amount"
    void AddXMLAmount(const QString& Element, const QString& Amount);
    // "TaxScheme" with its name and code, closing the category and the subtotal
    void CloseTaxSubTotal(const QString& Name, const QString& Code);
    void Ac(const QString& Name) { AddXMLLine(QLatin1Char('<') + Name + QLatin1Char('>'), true); }
    void Kapat(const QString& Name) { AddXMLLine(QStringLiteral("</") + Name + QLatin1Char('>'), true); }
    // "Identification" with its "Attribute" and "Value"
    void Kimlik(const QString& Attribute, const QString& Value, const QString& Message = {});
    bool IsForeignCurrency() const;
    QString InvoiceCurrencyCode() const;
    int ScenarioNo() const;
    QString CountryCodeOf(const QString& Country) const;
    QString PayableTotalField() const;
    static QString XMLDate(db::DataSet* d, const char* Column);
    static QString FloatMask(int N);
    static QString Num(Tutar v);
    static Tutar R2(Tutar v);
    // Display text of a column; a floating-point column with Precision above 0 formatted by it.
    static QString OpsiyonelDeger(db::DataSet& Row, const QString& Column, int Precision);

    void HassasiyetleriAl();
    void WriteInvoice();
    void WriteRecipient();
    void WriteCustomerAddress(bool LongMessages);
    void WriteSender();
    void WriteInvoiceInfo();
    void WriteReferences();
    void WriteNotes();
    void WriteExchangeRate();
    void WriteOptions();
    void WriteECommerce();
    void WriteSGKReferences();
    void WriteLines();
    void WriteTaxes();
    void WriteTotals();
    void WriteLineTaxSubTotal(const QString& Name, const QString& Code, bool Forced, Tutar Taxable, Tutar Percent,
                              Tutar TaxAmount);
    void WriteTaxSubTotal(const QString& Name, const QString& Code, const QString& ExemptionCode, Tutar Taxable,
                          Tutar TaxAmount, Tutar Percent, const QString& ExemptionReason);
    void AddTevkifat(const QString& Code, const QString& Name, Tutar Percent, Tutar Taxable, Tutar TaxAmount);
    QString UnitCodeOf(const QString& Unit);
    int DiscountCount() const;
    Tutar DiscountRateSum() const;
    QString SupplierStockCode();
    QString LineNote();
    void StokAc(qint64 BlStKodu);
    int AyarInt(const char* Column) const;
    QString SiraNo() const;

    QStringList FXMLList, FErrorList;
    int FTabCount = 0;
    db::DataSet *FSirketQ = nullptr, *FFaturaQ = nullptr, *FFaturaHrQ = nullptr, *FCariQ = nullptr,
                *FDisModulQ = nullptr, *FKDVQ = nullptr, *FDovizQ = nullptr, *FFatKurQ = nullptr;
    TZtGenelCmp* ZtGenel = nullptr;
    TEFaturaXMLType FXMLType = efxmlCheck;
    TZtMemoryData FIstisnaT, FTevkifatT;
    // exemption code and its summed taxable amount, in order of first use
    std::vector<std::pair<QString, Tutar>> FIstisnaList;
    std::vector<TEFaturaTev> FTevkifatList;
    Tutar FOTVMatrah = 0, FOIVMatrah = 0, FOTVPercent = 0, FOIVPercent = 0;
    std::unique_ptr<db::DataSet> FAyarQ, FUlkeQ, FBirimQ, FStockQ, FWAyarQ;
    qint64 FStockKey = -1;
    QStringList FExtModuleExportedList;
    TEFaturaXMLKaynagi* FKaynak = nullptr;
    std::unique_ptr<TEFaturaXMLKaynagi> FVarsayilanKaynak;
    bool FTevkifatIsareti = false, FIstisnaIsareti = false;
    // money, currency, rate and stock-price precisions of the run
    QString KPBHASds, KPBHASed, DVZHASds, DVZHASed, KurHasDs, KurHasEd, StBrFyHasDs, StBrFyHasEd;
    qint16 KPBOndalik = 2, DVZOndalik = 2, KurOndalik = 4, StBrFyOndalik = 2;
};
