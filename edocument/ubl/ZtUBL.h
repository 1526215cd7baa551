/*
 * Holds one invoice in memory and declares the engine that turns it into XML and back. A TZtUBL
 * keeps the document data in a TFatura that it owns, while the invoice lines stand beside it in
 * FaturaHareketleri, so code that fills or resets an invoice has to handle both. TVergi serves
 * document taxes and line taxes alike; the list it sits in and its own marks tell them apart.
 * LoadFromXML fills the same model that callers reach through Fatura(), and the written text and
 * the errors come out through XMLList, ErrorList and ErrorCodeList. Child objects are owned by
 * TOwnList, which makes each type holding one non-copyable.
 */
#pragma once
// The UBL invoice model (one e-document: header, parties, lines, taxes,
// totals, references, attachments, extra parameters) and its UBL-TR builder
// TZtUBL, which writes the model as an Invoice or a CreditNote, checks it
// while it writes and brings every element's children into schema order.
#include "core/data/ZtMemoryData.h"
#include "edocument/ubl/ZtXMLClass.h"
#include "shell/mainwindow/EFaturaArayuz.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// Days since 30.12.1899, the fraction the time of day; 0 or below: no date.
using TDateTime = double;
// Amounts, rates, quantities and prices.
using TTutar = long double;

// The two functions convert between the day count and Qt's date type. On this scale 45366 is
// 15.03.2024 and 45366.75 is the same day at 18:00.
QDateTime UblDateTime(TDateTime Value);
TDateTime UblDate(const QDateTime& Value);

// EFT_Satis is the model's default. LoadFromXML turns it into EFT_Tevkifat when the document has a
// withholding total, and leaves the other types as they were read.
enum TEFaturaTipi { EFT_Satis, EFT_Tevkifat, EFT_Istisna, EFT_IhracKayitli, EFT_SGK, EFT_Iade, EFT_Ozel_Matrah, EFT_Tevkifat_Iade };
enum TFaturaTuru { ftNull, ftYurtIciSatis, ftYurtIciIade, ftYurtDisiSatis, ftYurtDisiIade, ftAlis, ftAlisIade, ftMasraf };
// A TVergi starts as KG_KDV. When a document is read, taxes found under a withholding total are
// marked KG_Tevkifat by the caller, since the shared tax reader does not set the group.
enum TKDV_Grubu { KG_KDV, KG_Tevkifat, KG_Stopaj };
enum TVTur { VT_Genel, VT_Satir };
enum TDis_Modul_Turu { DMT_Yok, DMT_Irsaliye, DMT_Siparis };
enum TErrorCode { ecNone, ecIstisnaFaturasi };

QString SenaryoToStr(quint8 Code);
QString EFaturaTipiToStr(TEFaturaTipi Value);
QString OdemeTuruToStr(quint8 Code);
quint8 SenaryoFromStr(const QString& Text);
// LoadFromXML passes the text of InvoiceTypeCode, which is empty when the element is missing, so
// an empty text has to give a usable type too.
TEFaturaTipi EFaturaTipiFromStr(const QString& Text);

// An owning list: elements freed last first.
template <class T>
class TOwnList {
public:
    TOwnList() = default;
    // Copying is ruled out because each element has exactly one owner.
    TOwnList(const TOwnList&) = delete;
    TOwnList& operator=(const TOwnList&) = delete;
    // Goes through clear() to fix the order of destruction, which the vector's own destructor does
    // not promise.
    ~TOwnList() { clear(); }
    T* add() { return add(new T); }
    // Takes ownership, so p must come from new and must not belong to another owner. The returned
    // pointer stays valid while the list grows, because the vector moves its unique_ptrs and not
    // the elements; it dies with pop_back or clear.
    T* add(T* p) { items_.emplace_back(p); return p; }
    void clear() { while (!items_.empty()) items_.pop_back(); }
    bool empty() const { return items_.empty(); }
    // The list must not be empty.
    void pop_back() { items_.pop_back(); }
    int size() const { return int(items_.size()); }
    // The index is not checked and must lie in 0 to size()-1. A const list still hands out a
    // changeable element, and the list keeps the ownership.
    T* operator[](int i) const { return items_[size_t(i)].get(); }
    // Iterating yields unique_ptr references, so a range loop has to bind them by reference; a
    // copy does not compile.
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<std::unique_ptr<T>> items_;
};

class TVergi {
public:
    // Set on taxes read from an invoice line; document taxes keep false.
    bool STOK_FIYATI_VAR = false;
    // Base, amount and rate as read from TaxableAmount, TaxAmount and Percent. ORAN is a
    // percentage and not a fraction: a base of 1000 at ORAN 20 goes with a TUTAR of 200.
    TTutar MATRAH = 0;
    TTutar TUTAR = 0;
    TTutar ORAN = 0;
    QString VERGIADI;
    QString VERGIKODU;
    QString MUHAFIYET_KODU;
    QString MUHAFIYET_NEDENI;
    TKDV_Grubu KDV_GRUBU = KG_KDV;
    // Document taxes keep VT_Genel, taxes read from a line get VT_Satir.
    TVTur VERGI_TUR = VT_Genel;
    QString SatirInfo;
};

class TFaturaHareket {
public:
    qint64 BLKODU = 0;
    // Text and not a number, because the line ID is taken over as written. A line without an ID
    // element keeps "0".
    QString SIRA = QStringLiteral("0");
    QString STOK_ADI;
    QString STOK_KODU;
    QString ALICI_STOK_KODU;
    // Unit price. After reading, it includes the line's charges spread over the quantity, so it
    // can be higher than the PriceAmount in the document.
    TTutar FIYATI = 0;
    QString BIRIMKODU;
    TTutar MIKTAR = 0;
    QString ACIKLAMA;
    QString NOTU;
    // A percentage. On reading it is worked out from ISKONTO_TUTARI and ARA_TUTAR, not taken from
    // the document.
    TTutar ISKONTO_ORANI = 0;
    TTutar ISKONTO_TUTARI = 0;
    QString ISKONTO_ACIKLAMA;
    TTutar ARTTIRIM_TUTARI = 0;
    // The amount before discount. The reader takes it from a discount's BaseAmount, so a line read
    // without a discount gets none from the document.
    TTutar ARA_TUTAR = 0;
    TTutar TOPLAM_TUTAR = 0;
    TTutar TEVKIFAT_ORANI = 0;
    TTutar ODENECEK_TOPLAM_VERGI = 0;
    QString ISTISNA_KODU;
    // Ordinary and withholding taxes of the line share this list; KDV_GRUBU separates them. At
    // document level they have two lists, VERGILER and VERGILER_TEVKIFAT.
    TOwnList<TVergi> VERGILER;
    bool STOPAJ = false;
    bool VERGI_NEDENI = false;
    QString TESLIM_ULKE;
    QString TESLIM_IL;
    QString TESLIM_ILCE;
    QString TESLIM_SARTI;
    QString GTIP_NO;
    QString TASIMA_SEKLI;
    QString TASIMA_KAP_NOSU;
    QString TASIMA_KAP_CINSI;
    TTutar TASIMA_KAP_ADEDI = 0;
    QString SATIR_KODU;
};

class TToplamlar {
public:
    TTutar AraToplam = 0;
    TTutar VergiDahilToplam = 0;
    TTutar IskontoToplami = 0;
    TTutar YuvarlamaToplami = 0;
    TTutar AltToplam = 0;
    TTutar GenelToplam = 0;
};

class TDisModul {
public:
    TDisModul() = default;
    TDisModul(const TDisModul&) = delete;
    TDisModul& operator=(const TDisModul&) = delete;
    // Deleting the child runs the same destructor on its own child, so the whole chain goes. A
    // module linked here must come from new and must not also sit in a TOwnList, or it would be
    // freed twice.
    ~TDisModul() { delete ALT_DIS_MODUL; }
    TDisModul* ALT_DIS_MODUL = nullptr; // owned: a chain is freed from its head
    TDis_Modul_Turu MODUL_TURU = DMT_Yok;
    QString EVRAK_NO;
    TDateTime TARIHI = 0;
    bool SATIR_SATIR_IRS = false;
};

class TTevkifatIade {
public:
    QString EVRAK_NO;
    TDateTime TARIHI = 0;
};

// Serves as supplier, customer and further buyer. VERGI_NO and TC_NO are alternatives: the reader
// puts a customer's number into one of them by its length, a supplier's by its scheme.
class TKisi {
public:
    QString ADRES_ID, ADI, SOYADI, TICARI_UNVANI, UYRUK_KODU, PASAPORT_NO;
    TDateTime PASAPORT_TARIHI = 0;
    bool GERCEK_KISI = false;
    QString ULKESI, ILI, ILCESI, ICKAPI_NO, CADDE_SOKAK, BINA_ADI, DIS_KAPI_NO, POSTA_KODU, KOY, MAHALLE, BLOK_ADI,
        VERGI_DAIRESI, VERGI_NO, TC_NO, WEBURL, TELEFON, FAX, E_MAIL, MERSIS_NO, TICARI_SICIL_NO;
};

class TYolcuBeraber {
public:
    QString PASAPORT_NO;
    TDateTime PASAPORT_TARIHI = 0;
    QString UYRUK_KODU, ARACI_KURUM_VERGI_NO, ARACI_KURUM_UNVANI, TURISTIN_ULKE, TURISTIN_IL, TURISTIN_ILCE;
};

class TEKParametreler {
public:
    // "name=value" lines.
    QStringList Params;
    // Replaces or appends the pair; an empty value removes it.
    void AddParams(const QString& AName, const QString& AValue);
};

class TEkBelge {
public:
    QString ID;
    TDateTime IssueDate = 0;
    QString Value, MimeCode, EncodingCode, CharacterSetCode, FileName, BelgeTuru;
};

class TSiralama {
public:
    QString Name;
    QStringList List;
};

class TFatura {
public:
    QString UUID;
    QString SABLONKODU;
    TOwnList<TDisModul> DIS_MODUL;
    TOwnList<TTevkifatIade> TEVKIFAT_IADE;
    QString HEDEF_PARABIRIMI_KODU;
    QString KENDI_PARABIRIMI_KODU;
    QString FATURA_NO;
    bool DOVIZ_KULLAN = false;
    TTutar DOVIZ_KURU = 0;
    TOwnList<TVergi> VERGILER;
    TOwnList<TVergi> VERGILER_TEVKIFAT;
    TOwnList<TEkBelge> EK_BELGELER;
    TTutar TOPLAM_VERGI_TUTARI = 0;
    TTutar TOPLAM_TEVKIFAT_TUTARI = 0;
    QStringList NOTLAR;
    // The reader numbers the profiles TEMELFATURA 1, TICARIFATURA 2, IHRACAT 3 and
    // YOLCUBERABERFATURA 4; another profile that is not an archive invoice gives 0. The values 3
    // and 4 also decide which parties are read.
    quint8 SENARYO = 0;
    TEFaturaTipi EFATURA_TIPI = EFT_Satis;
    QString SGK_FATURA_TIPI, SGK_MKL_ADI, SGK_MKL_KODU, SGK_DOSYA_NO;
    TDateTime SGK_DONEM_BSL = 0;
    TDateTime SGK_DONEM_BTS = 0;
    // The reader sets 2 for the profile EARSIVFATURA and 1 for any other.
    quint8 EFATURA_TURU = 0;
    // On reading an archive invoice, 1 stands for the sending type KAGIT and 2 for any other
    // sending type.
    quint8 EFATURA_GONDERIM_TURU = 0;
    TFaturaTuru FATURA_DURUMU = ftNull;
    TDateTime FATURA_TARIHI = 0;
    TDateTime VADE_TARIHI = 0;
    TKisi ALICI;
    // Filled from BuyerCustomerParty: the foreign buyer of an export, or a person with nationality
    // and passport data.
    TKisi DIGER_ALICI;
    TKisi GONDEREN;
    TYolcuBeraber YOLCUBERABER;
    // The payment means code. On reading, 97 sends the payment note to ODEME_TURU_DIGER and 1
    // sends it to ODEME_ARACI_FIRMA; with other codes the note is not kept.
    quint8 ODEME_TURU = 0;
    QString ODEME_TURU_STR, ODEME_TURU_DIGER, ODEME_ARACI_FIRMA;
    TEKParametreler EKParametreler;
    QString WEB_URL;
    bool ETICARET = false;
    QString TASIYICI_FIRMA_ADI, TASIYICI_FIRMA_VKN;
    TToplamlar TOPLAMLAR;
    bool XSLT_YUKLENDI = false;
    bool KAMU_KURUMU = false;
    QString HARCAMA_BIRIMI_VKN;
    QString BANKA_HESAP1, BANKA_HESAP2, BANKA_HESAP3;
    bool EMUH_GVSTOPAJ_BOS = false;
};

using TStepLine = std::function<void(int ALine, const QString& AAciklama)>;
using TEAddSection = std::function<void(bool ABefore, const QString& ASectionName, bool AStart)>;
using TEAddValue = std::function<void(bool ABefore, const QString& aNode, QString& aValue, QStringList& aNodeIc,
                                      QStringList& aNodeIcValue, QString& IsNullErrorMsg)>;
// Declared ahead because TNotifyEvent names the class before its definition.
class TZtUBL;
using TNotifyEvent = std::function<void(TZtUBL* Sender)>;
using TZtNodeEvent = std::function<void(TZtXMLNode* AXMLNode)>;

class TZtUBL : public QObject {
public:
    explicit TZtUBL(QObject* AOwner = nullptr);
    ~TZtUBL() override;

    // the lines
    TOwnList<TFaturaHareket> FaturaHareketleri;
    const QStringList& XMLList() const { return FXMLList; }
    QStringList& ErrorList() { return FErrorList; }
    const QStringList& ErrorCodeList() const { return FErrorCodeList; }
    // The object keeps the ownership: callers change the invoice through the pointer but must not
    // delete it or use it after the TZtUBL is gone.
    TFatura* Fatura() const { return FFatura.get(); }

    // events: nothing in the program assigns them
    TStepLine OnStepLine;
    TEAddSection OnAddSection;
    TEAddValue OnAddValue;
    TNotifyEvent OnBeforeXML;
    TZtNodeEvent OnAddNode;
    TNotifyEvent OnAfterXML;

    bool TriggerEvent = true;
    QStringList FSectionPozList;
    QString ImzaliyacakFirmaVKN;
    // The postbox label of the tax-free intermediary ("urn:mail:…"), filled
    // by the owner from its setting; tax-free invoices need it.
    QString AraciKurumEtiketi;
    TZtXMLClass* ZtXMLClass = nullptr;
    xml::Document XMLDocument;

    void SetComponent(const QString& ASablonXmlFileName, int AIhracKaydi, TEF_IntegratorType AEF_IntegratorType);
    TEF_IntegratorType IntegratorType() const { return FEF_IntegratorType; }
    void Temizle();
    TFaturaHareket* AddFaturaHareket();
    bool XMLHazirla();
    QString GetXML();
    // Reads a received document into the model (XMLDocument keeps it parsed).
    // False when the file is missing or does not parse (the model untouched)
    // or when a value cannot be read (the model keeps what was read): numbers
    // only with "." decimals, dates and times only in their XML Schema forms.
    bool LoadFromXML(const QString& AFileName);

    // writing primitives
    void AddValue(const QString& aValue);
    void AddSection(const QString& aSectionName, bool aStart);
    void AddValueV(const QString& aNode, const QString& aValue, const QStringList& aNodeIc, const QStringList& aNodeIcValue,
                   const QString& IsNullErrorMsg, bool AEmptyNode = false);
    void AddValueV(const QString& aNode, const QString& aValue, const QString& IsNullErrorMsg = QString());
    void AddReferences(const QString& aCode, const QString& aDocumentType, const QString& aDescription,
                       const QString& aErrorMessage, const QString& AID = QString());
    void AddReferences2(const QString& aCode, const QString& aDocumentType, const QString& aDescription,
                        const QString& aErrorMessage, const QString& AID, TDateTime ADate);
    void AddEkBelge(const TEkBelge& AEkbelgeItem);
    static QString GetValueReplace(const QString& AValue);

    void AddError(const QString& AMessage, TErrorCode ACode);
    bool FindError(TErrorCode AErrorCode) const;
    bool ValueSartKontrol(const QString& AValue, const QString& AIsNullErrorMsg) const;

    // element order
    void SiralamaUygula();
    void SiralamaHazirla();
    QStringList* AddSiralama(const QString& AName);
    const QStringList* FindSiralama(const QString& AName) const;
    const TOwnList<TSiralama>& Siralama() const { return FSiralama; }

    QString GetKindNodeName(const QString& AName) const;
    QString GetRootStartTag() const;
    QString GetRootEndTag() const;

    // the code tables
    TZtMemoryData FIstisnaT, FOzelMatrahT, FTevkifatT, FStopajT;

private:
    // amounts carry the document currency
    void AddAmount(const QString& aNode, TTutar aValue, const QString& IsNullErrorMsg = QString());
    void AddHeader();
    void AddNotes();
    void AddSignature();
    void AddAttachments();
    void AddModuleReferences();
    void AddBillingReferences();
    void AddMonetaryTotal();
    void AddExchangeRate();
    void AddExtraParams();
    void AddSGKReferences();
    void AddPublicPaymentMeans();
    void RunXMLEvents();
    // parties
    void AddSupplierParty();
    void AddTaxFreeBuyer();
    void AddPublicBuyer();
    void AddTaxRepresentative();
    void AddCustomsCustomer();
    void AddCustomerParty();
    void AddInternetSaleData();
    void AddPostalAddressLines(const TKisi& K);
    // lines and taxes
    void AddTaxTotals();
    void AddLines();
    void AddTaxSubtotal(TVergi& V);
    QString ProfileText() const;
    bool TableHas(TZtMemoryData& T, const QString& Field, const QString& Value, QString* Other = nullptr,
                  const QString& OtherField = QString());

    QStringList FXMLList;
    QStringList FErrorList;
    QStringList FErrorCodeList;
    std::unique_ptr<TFatura> FFatura;
    TOwnList<TSiralama> FSiralama;
    // upper-cased entry name to its position in FSiralama (first wins)
    QHash<QString, int> FSiralamaIndex;
    void SiraliKopyala(const xml::Node& S);
    // Also decides where LoadFromXML looks for the extra parameters: Options for IT_DTP,
    // additional document references for the rest. It therefore has to be set before a document is
    // loaded.
    TEF_IntegratorType FEF_IntegratorType = IT_None;
    xml::Document XMLDocument1;
};
