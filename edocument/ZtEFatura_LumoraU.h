#pragma once
// The program's e-document component: binds the general component and the
// year database, picks the integrator adapter from the e-document settings,
// hands it the stored credentials, turns one invoice into the UBL-TR model
// of its builder (ExportXML), which writes and checks the text, and writes
// the integrator's answer to a send back into the invoice.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "edocument/integrators/common/ZtEFaturaU.h"
#include "edocument/ubl/ZtUBL.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TZtAdConnection;
class TZtGenelCmp;
namespace db { class Connection; class DataSet; }

enum TEFaturaXMLType { efxmlReal, efxmlCheck };

// One withholding total per withholding code.
struct TEFaturaTev {
    QString FCode, FName;
    long double FPercent = 0, FTaxableAmount = 0, FTaxAmount = 0;
};

// The line discounts in their order (account discount, discounts 1 to 3,
// stock discount): use flags of FATURA, rates and amounts of FATURAHR.
extern const char* const kIskontoKullan[5];
extern const char* const kIskontoOran[5];
extern const char* const kIskontoTutar[5];
extern const char* const kIskontoDvzTutar[5];

// A value of section "EBelge" of "EEntegrator.ini", trimmed; empty when unset.
QString EBelgeAyari(const char* Anahtar);
// "<ad> entegratörü bu sürümde kurulu değil." of a type without an adapter.
QString KuruluDegilMesaji(TEF_IntegratorType Tip);
// A GUID as the integrators give it: 36 hexadecimal digits and hyphens.
bool GUIDGecerli(const QString& GUID);
// Hands the credentials to the adapter of their type (nothing for others).
void KimlikVer(IZtEFATURA* Adapter, const TIntegrator& Kimlik);
// The stored credentials of EFATURA_AYAR on the connection, the passwords
// opened with the key file; a password that does not open reads as empty.
TIntegrator KayitliKimlik(db::Connection& Baglanti, const QString& AnahtarDosyasi);

class TZtEFatura_Lumora : public TZtEFatura, public TZtEFaturaBileseni {
public:
    explicit TZtEFatura_Lumora(QObject* AOwner = nullptr);
    ~TZtEFatura_Lumora() override;

    // the main window's view of the component
    int Integrator() const override { return int(IntegratorType()); }
    void HassasiyetAyarla(const TEFaturaHassasiyet& H) override;
    // The credentials of the settings into UserName, Password and the adapter.
    void LoadUserInfo() override;
    // The adapter; null for IT_None and for a type without an adapter.
    IZtEFATURA* Adapter() const { return TZtEFatura::Integrator; }
    // Empty while an adapter is there; else why there is none.
    QString AdapterYok() const;
    // The key file the passwords open with; empty: the company list's.
    QString AnahtarDosyasi;
    // The receiver's e-invoice postbox of a tax number; empty when none.
    QString GetPostaKutusu(const QString& AVKN);
    // The adapter's send results written into the invoice of the last ExportXML.
    void ProcessEvents(TEventType AEventCode, TProcessState AState, ZtEF_Result* AResultObject) override;
    // The invoice and its postings renumbered with the integrator's number
    // when FATURA_NO_GUNCELLE is 1, in one transaction; an empty number
    // renumbers nothing. Raises when it fails, nothing changed.
    void FaturaNoGuncelle(qint64 AFaturaKodu, const QString& AFaturaNo);
    // The state columns of one answer, committed at once.
    void FaturaSonucYaz(const QString& AUUID, const QString& AFaturaNo, int ADurum, const QString& AAciklama,
                        qint64 AFaturaKodu);
    // The write-backs that failed since the last send (each logged and told).
    QStringList YazmaHatalari;

    TZtGenelCmp* ZtGenel = nullptr;
    TZtAdConnection* FLumora_DB = nullptr;
    db::DataSet *FSirketQ = nullptr, *FFaturaQ = nullptr, *FFaturaHrQ = nullptr, *FCariQ = nullptr,
                *FDisModulQ = nullptr, *FKDVQ = nullptr, *FDovizQ = nullptr, *FFatKurQ = nullptr,
                *FETevkifatIadeQ = nullptr;
    TEFaturaXMLType FXMLType = efxmlCheck;
    QStringList FIstisnaList;
    std::vector<TEFaturaTev> FTevkifatList;
    long double FOTVMatrah = 0, FOIVMatrah = 0, FOTVPercent = 0, FOIVPercent = 0;
    std::unique_ptr<TZtAdQuery> FAyarQ, FUlkeQ, FBirimQ, FStockQ, FWAyarQ;
    bool FGMEntegrasyonYap = false;
    TZtMemoryData FIstisnaT, FTevkifatT;
    QString KPBHASds, DVZHASds, KurHasDs, StBrFyHasDs;
    QString KPBHASed, DVZHASed, KurHasEd, StBrFyHasEd;
    qint16 KPBOndalik = 2, DVZOndalik = 2, KurOndalik = 4, StBrFyOndalik = 2;
    QString KPBSimge;
    bool DovizKullan = false;
    std::unique_ptr<TZtUBL> ZtUBL;
    QString UserName, Password;
    QString GUID;
    const QStringList* ISTURU_Items = nullptr;
    const QStringList* ISTURU_FieldList = nullptr;
    // The code-list file; empty: "INT_UNIT_CODE.XML" of the shared data folder.
    QString KodListesiDosyasi;

    void SetComponent(TZtGenelCmp& AZtGenel, TZtAdConnection& ALumora_DB, const TZtOtherInformations& AOtherInformations,
                      bool AGMEntegrasyonYap);
    TEF_IntegratorType GetEntegrator();

    // The invoice into the builder's model, the text written and checked;
    // the messages stay in ErrorList. Real mode stores the document's GUID
    // and leaves "EFatura.XML" in the temporary folder.
    void ExportXML(db::DataSet* aSirket_Q, db::DataSet* aFatura_Q, db::DataSet* aFaturaHr_Q, db::DataSet* aKDV_Q,
                   db::DataSet* aCari_Q, db::DataSet* aDisModul_Q, db::DataSet* aDovizQ, db::DataSet* aFatKurQ,
                   db::DataSet* aETevkifatIadeQ, TEFaturaXMLType aXMLType);
    QStringList& ErrorList() { return ZtUBL->ErrorList(); }
    QString GetUBLXML();
    // The file real mode writes.
    QString XMLDosyasi() const;

    // the mapping's routines
    void HassasiyetleriAl();
    static QString OndalikFormat(int n);
    QString GetUlkeKodu(const QString& AUlke);
    QString GetDovizKodu();
    int GetSenaryo();
    bool DovizliFatura();
    static TEFaturaTipi EFaturaTipiBul(const QString& ATip);
    QString GetBirimKodu(const QString& ABirim);
    void TevkifatEkle(const QString& ACode, const QString& AName, long double APercent, long double ATaxable,
                      long double AAmount);

private:
    void SonuclariYaz(TEventType AEventCode, TProcessState AState, ZtEF_Result* AResultObject);
    void yazmaHatasi(const QString& Mesaj);
    void UBLDoldur();
    void SatirlariDoldur();
    void NotlariDoldur(TFatura& F);
    // The real-mode note of the current line: optional line and stock
    // fields, explanations and serial numbers.
    QString SatirNotu();
    QString AliciBilgisi(const char* CariKolon, const char* FaturaKolon);
    void SatirVergiEkle(TFaturaHareket& H, TKDV_Grubu AGrup, const QString& AAd, const QString& AKod, long double ATutar,
                        long double AOran, long double AMatrah, bool AZorunlu);
    TVergi* FaturaVergiEkle(bool ATevkifat, const QString& AAd, const QString& AKod, long double AMatrah,
                            long double ATutar, long double AOran, const QString& AIstisnaKodu,
                            const QString& AIstisnaNedeni);
    long double SatirNetTutar(bool AYerel);
    long double IskontoDegeri(const char* AKullan, const char* ADeger);
    int KullanilanIskontoSayisi();
    long double IskontoOranToplami();
    int AyarInt(const char* AKolon);
    QString KodListesi() const;
    void kurSatirinaGit();
};

// The check the invoice save runs in check mode, through a short-lived
// component on the invoice's connection.
void EFaturaKontrolKaydet();
// The component as the main window's e-document component, the invoice
// module's settings and integrator, and the taxpayer-list worker's source.
void EFaturaBileseniKaydet();
