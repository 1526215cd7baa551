#pragma once
// The invoice data module: headers (FATURA), lines (FATURAHR), stored rates
// (FATURAKUR), VAT rows (FATURA_KDV), withholding-return references
// (FATURA_TEVKIFAT_IADE), groups (FATURAGRUP), serial numbers of lines
// (SERINO_FATURA) and line explanations (HRK_ACIKLAMA) of the year database,
// with the working set of the open invoice that the invoice form binds to.
//
// States of the header Fatura_Ds and the functions that change them:
//
//   closed --open--> browse               Fatura_DsAfterScroll loads the details and the working set
//   browse --insert--> insert              Fatura_DsAfterInsert: the defaults of a new invoice
//   browse --edit--> edit                  Fatura_DsBeforeEdit: guards, the values before the edit
//   insert/edit --post--> browse           the save (FaturaKayit.cpp): one transaction from the
//                                          cheque record to the commit in Fatura_DsAfterPost
//   insert/edit --post fails--> insert/edit  everything rolled back, typed values and the working
//                                          set kept, link keys back to where the attempt began
//   edit --cancel--> browse                the stored invoice reloaded into the working set
//   insert --cancel--> closed              the working set emptied
//   browse --delete--> (next row)          one transaction to the commit in Fatura_DsAfterDelete
//
// The save and the delete hold TBelgeAktarimi (BelgeAktariliyor) and the
// marker FaturaYaziliyor, through which the current-account and stock rules
// let the invoice's own movements be deleted without an open form.
#include "documents/common/BelgeModulu.h"
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TBelgeAktarimi;
class QComboBox;
class QWidget;

// ---- globals of the invoice unit (single values of the user-interface thread)

// The line walk of the totals and the line writing of the save run.
extern bool HareketlerYaziliyor;
// Serial entry of a line is active: the rules of SeriHr_T act only then.
extern bool SeriGirisAktif;
// The invoice list is showing; it was opened by the invoice form to pick an older invoice.
extern bool FaturaListesiAcik, EskiFaturaSecimi;
// A conversion waits in the copy buffers, and its source kind ("IRSALIYE" ...).
extern bool KopyaFisVar;
extern QString KopyaKaynak;
// Set while the invoice copy dialog shows; the quotation and order copy
// commands read it.
extern bool KopyalamaDialoguAcik;
// The invoice form was opened to invoice a transport slip.
extern bool NakliyeFaturalama;
// Key of the invoice the form loads (not 0 only while it loads).
extern double AcilacakFaturaKodu;
// 1 while a stored invoice is loaded in the form.
extern qint16 FaturaYuklu;
// The highest line sequence key BLSRKODU of the open invoice.
extern int SatirSayaci;
// The values before the current edit have been taken.
extern bool DuzenlemeKaydedildi;
struct TEskiFaturaDegerleri {
    double BLCRKODU = 0, PAZ_PERSONELK = 0;
};
extern TEskiFaturaDegerleri EskiFaturaDegerleri;
// The product and labour premium bases of the totals.
extern long double PazUrunMatrahi, PazIscilikMatrahi;
// The salesperson's account a converting form hands over; 0 when none.
extern double KopyaPazarlamaciKodu;
// A service conversion's texts: the slip numbers and arrival dates, each
// followed by two blanks, the first slip's arrival date and a single slip's
// note. The invoice form empties them once it has read them.
extern QString KopyaServisNolari, KopyaServisTarihleri, ServisKopyaNotu;
extern QDate KopyaServisTarihi;

// ---- what the invoice form offers the module while FaturaFormuAktif is set

struct IFaturaFormu : belge::IBelgeFormu {
    // The form and its header panel are visible.
    virtual bool BaslikGorunur() const { return false; }
    // The automatic explanation from the line names (AcDrm 0 always, 1 when empty and on).
    virtual void Aciklamaduzenle(int AcDrm) { (void)AcDrm; }
    // The e-document check box DBCheckEFAT is visible.
    virtual bool EFaturaKutusuGorunur() const { return true; }
    virtual void CekSenComboAyarla() {}
    virtual void CekSenObjDuzenle() {}
    virtual void FatButonayarla(int Durum) { (void)Durum; }
    virtual void PazObjAyar() {}
    virtual void DBComboBANKAChange() {}
    virtual void OTVObjAyar() {}
    virtual void EFaturaOBJAyarla() {}
    virtual void DBCheckCRISKClick() {}
    virtual void DBCheckFAISKClick() {}
    // Reloads a stored invoice into the form (FatDuzenle, AcilacakFaturaKodu set).
    virtual void FatDuzenle() {}
    // The start column of a new line (AYAR.FAT_HRK_INDEX).
    virtual void FatHrSelectedIndexAyarla() {}
    // The design file of a running print, preview or mail (RpDosya); empty otherwise.
    virtual QString RaporDosyasi() const { return {}; }
};
extern IFaturaFormu* K_FaturaF;

// The line-explanation dialog (TK_FatHrAciklamaF) while it exists.
extern QWidget* K_FatHrAciklamaF;

// ---- what the invoice list (TF_FaturalarF) offers the module while it exists
struct IFaturalarF {
    virtual ~IFaturalarF() = default;
    // Its check box CheckTEVKIFAT ("Tevkifat Oranlarına Göre Grupla") is ticked.
    virtual bool TevkifatOranliGrupla() const = 0;
};
extern IFaturalarF* F_FaturalarF;

// ---- what the dispatch-to-invoice form (TK_IrsaliyeFatF) offers while it exists
struct IIrsaliyeFatF {
    virtual ~IIrsaliyeFatF() = default;
    // Its filter boxes "Cari Hareketlere İşlensin" and "Stok Hareketlere
    // İşlensin" are ticked: the notes posted already, the invoice does not.
    virtual bool CariHrIsle() const = 0;
    virtual bool StokHrIsle() const = 0;
};
extern IIrsaliyeFatF* K_IrsaliyeFatF;

// ---- what higher subsystems register (unset: their feature is off)

// The e-document side. Unset Kullan: the company uses no e-documents and
// every e-document step is skipped.
struct TFaturaEBelgeKontrolu {
    db::DataSet *Sirket = nullptr, *Fatura = nullptr, *Kurlar = nullptr, *Cari = nullptr, *KDV = nullptr,
                *Satirlar = nullptr;
};
struct TFaturaOnizleme {
    QStringList Hatalar;
    std::function<void(QWidget* Sahip)> Goster;
};
struct TFaturaPDF {
    QString Dosya;  // empty: none, Hata says why
    QString Hata;
};
struct TFaturaEBelgeTarafi {
    std::function<bool()> Kullan;                        // TAnaF.EFaturaKullan
    std::function<int()> EntegratorNo;                   // 0: no integrator
    std::function<QVariant(const QString& Kolon)> Ayar;  // a value of EFATURA_AYAR
    // The builder in check mode: the lines of what is missing.
    std::function<QStringList(const TFaturaEBelgeKontrolu&)> Kontrol;
    // Sends the invoice of that number and key through the e-document sender.
    std::function<void(const QString& FaturaNo, qint64 FaturaKodu)> Gonder;
    // The receiving mailboxes the public registry holds for a tax number
    // (through the company's integrator). Unset, or with the taxpayer query
    // off, the local EFATURA_FIRMA list answers.
    std::function<QStringList(const QString& VergiNo)> PostaKutulari;
    // The preview of an invoice not sent yet: its UBL-TR text built from
    // Sirket and Fatura, written to Dosya with the stylesheet line of Sablon.
    // With Hatalar (what the builder found missing) nothing is written;
    // otherwise Goster shows the preview rendered by Sablon.
    std::function<TFaturaOnizleme(const TFaturaEBelgeKontrolu&, const QString& Sablon, const QString& Dosya)> Onizleme;
    // The PDF of a sent document by its GUID: the local copy when it is a
    // PDF, else fetched from the integrator (Gelen: a received document).
    std::function<TFaturaPDF(const QString& GUID, bool EArsiv, bool Gelen)> PDF;
};
extern TFaturaEBelgeTarafi FaturaEBelge;

// The service module's copy buffers of a slip conversion, same-named fields
// of FATURA and FATURAHR; Kapat closes the line, rate and serial buffers.
struct TServisTamponlari {
    db::DataSet *Baslik = nullptr, *Satir = nullptr, *Kur = nullptr, *Seri = nullptr;
    std::function<void()> Kapat;
};
// The transport slips to invoice: the open slip card's one slip (Kart) or the
// open slip list's, with the item lines of the current slip (NAK_HR: CINSI,
// MIKTARI, FIYATI), which KalemleriYukle reloads. Fisler null: neither is open.
struct TNakliyeFisleri {
    db::DataSet* Fisler = nullptr;
    bool Kart = false;
    db::DataSet* Kalemler = nullptr;
    std::function<void()> KalemleriYukle;
};
// What the service and transport module (subsystem 14) registers at start-up.
// Unregistered, a service conversion is refused and no transport slip is invoiced.
struct TFaturaBaglari {
    // Transport slips invoiced by this invoice count as not invoiced again
    // (inside the delete's transaction).
    std::function<void(double BLFTKODU)> NakliyeCoz;
    // The slips added to an invoice get its key, inside the save's transaction.
    std::function<void(double BLFTKODU, const QList<double>& BLNKKODU)> NakliyeBagla;
    std::function<TServisTamponlari()> ServisTamponlari;
    std::function<TNakliyeFisleri()> NakliyeFisleri;
    // "İşçilik Ekle": the labour search; the chosen labour's name and price,
    // false when none was chosen.
    std::function<bool(QString& Adi, double& Fiyati)> IscilikSec;
};
extern TFaturaBaglari FaturaBaglari;

class TD_Fatura : public belge::BelgeModulu {
public:
    TD_Fatura();
    ~TD_Fatura() override;

    TZtAdQuery Fatura_Ds, FaturaHr_Ds, FatKur_Ds, FatKDV_Ds, ETevkifatIade_Ds, FatSeri_Ds, Aciklama_Ds, FGrup_Ds,
        Fatura_Ara_Ds, Tevkifat_Q, FatNo_SQL, KdvSQL, IBSQL1, Genel_Q, Birim_Q;
    db::DataSource Fatura_S, FaturaHr_s, FatKur_S, FatKDV_S, ETevkifatIade_S, FatSeri_S, FGrup_S, Fatura_Ara_S,
        Tevkifat_S;

    // The working set of the open invoice: lines, rates, VAT rows,
    // withholding-return rows (the form binds to them), serial numbers of all
    // lines and of the current line, line explanations.
    TZtMemoryData FaturaHr_T, FatKur_T, KDV_T, ETevkifatIade_T, Seri_T, SeriHr_T, Aciklama_T;
    db::DataSource FaturaHr_S, FatKur_TS, KDV_S, ETevkifatIade_TS, SeriHr_S, Aciklama_S;
    // Copy buffers of a conversion into an invoice.
    TZtMemoryData CFat_T, CFatHr_T, CFatKur_T, CFatSeri_T, CFatAck_T;
    // While the form's print runs and the user asked for it (FT_STOK), the
    // current line's stock card in D_Stok->StokAktif_Q for the report.
    void RaporSatirStoku();
    // Transport slips added to the invoice being made: linked by its save, forgotten by its cancel.
    QList<double> BekleyenNakliyeFisleri;

    // Key of the invoice saved last; 0 after the header opens and after a delete.
    double KaydedilenFaturaBlKodu = 0;

    // ---- calculation
    void FaturaHareketTopla(const QString& Kolon = {});
    // The current line of FaturaHr_T; Kolon is the grid column being edited.
    void FHrkIslemleri(const QString& Kolon = {});
    // A currency invoice in the full sense: AYAR.DVZKUL, the header's and the
    // account's DVZKUL all "1".
    bool FaturaDovizKullan();

    // ---- loading the working set from the stored rows
    void FaturaHrAktar();
    void FaturaKDVAktar();
    void FaturaAciklamaAktar();
    void FaturaKurYukle();

    // ---- save road
    bool CariStokHrAktar();
    bool SeriNoKontrol();
    // The serial dialog's rows (SeriHr_T) replace the current line's rows of
    // Seri_T; the header goes into edit, so the invoice counts as changed.
    void SeriHrKaydet();
    void Fatura_StokKilitle();
    // ---- postings
    void Fatura_StokHrAktar();
    void Fatura_CariHrAktar(int HrDurum);
    void Fatura_CariHrAktar2();
    // ---- payments and rates
    bool BankaHesapKontrol();
    bool CekSenKaydet();

    // ---- the cheque or note linked to the payment at once (FaturaCekSen.cpp)
    // A change of a document the header links (endorsed to the invoice's
    // account, its endorsement undone, deleted) waits while the header is in
    // edit or insert; the next save writes the waiting changes in its own
    // transaction, a cancel drops them.
    enum class TCekSenIslemi { Cirola, CiroCoz, Sil };
    struct TBekleyenCekSen {
        TCekSenIslemi Islem;
        double BLCSKODU;
    };
    const std::vector<TBekleyenCekSen>& BekleyenCekSenler() const { return bekleyenCekSen_; }
    // The customer's document of that key endorsed by this invoice: the
    // header takes its key, due date and amounts, the endorsement waits and
    // the invoice is saved. False when the document is not there (after
    // the message); a refused save leaves the header in edit with both.
    bool CekSenCirola(double BLCSKODU);
    // "Çek Senet Kaydını Sil": an endorsement by this invoice undone, a
    // customer's document not endorsed or an own one deleted (each asked),
    // a missing one just unlinked; the header in edit without BLCSKODU.
    // False when nothing changed.
    bool CekSenBagiCoz();
    // Stores FatKur_T as the invoice's FATURAKUR rows.
    void FaturaKurAktar();
    // Fills FatKur_T with a row for every currency of DOVIZ and the rates of
    // the invoice date where a row's rate is not above 0 (a typed rate
    // stays); false, after the message, when the invoice has no date.
    bool KurAktar();
    // The stored rates of the invoice date into FatKur_T without a question
    // (KayitliKurlariAl): a new invoice and a conversion take them where
    // their rates are 0, a changed date replaces them all.
    void TarihKurlariniAl(bool Tumu);
    // Converts the closed invoice's payment into the other money
    // (KAPFAT_TUT_K, KAPFAT_TUT_D) by the side KPBDVZ_CR names, at the rate
    // the movement entries take (DovizIslemKuru); a rate of 0 keeps the
    // other side. Runs on any change of either amount, never re-entered.
    void KurlaCarp();
    // The rate the account side of a currency invoice converts by (the
    // movement and the payment at once); false when the invoice has no row
    // for its currency.
    bool HesapKuru(double& Kur);
    // The header's discount switches turned on for the discounts the current
    // line of FaturaHr_T uses (a copied line); rates of unused ones become 0.
    void KopyaIskontoAktar();

    // ---- the lines of the working set
    // Fills the current line of FaturaHr_T from the current row of
    // D_Stok->Stok_Ds (its currency prices in StokDvz_Ds), recalculates,
    // posts the line and shows the stock warnings. VarsayilanDepo is the
    // form's default warehouse (empty or a single blank: none).
    void StokBilgiFatAktar(const QString& VarsayilanDepo = {});
    // The negative-stock and limit warnings of the current line's stock,
    // collected in the message form and shown when there are any.
    void StokUyarilari();
    // Stock code of the current line as it was when the line became current.
    QString OncekiStokKodu;

    // The receiver mailboxes of the invoice's VERGI_NO for its combo: the
    // empty default first, then the registry's or the local list's aliases.
    QStringList PostaKutulari();

    // ---- lifecycle
    void Fatura_DsAfterScroll(db::DataSet& DataSet);
    void EFaturaGonderildiKontrol();
    void FaturaDovizObjAyar();
    void EBelgeGonderimTeklifi();
    // The invoice group names into Combo's items, in table order; a plain
    // (not data-aware) combo gets the blank choice " " first.
    void FaturaGrupComboYukle(QComboBox& Combo);

    // Key lists of the save.
    QStringList FtSListCR, FtSListCH, FtSListST, FtSListSH;

private:
    void veriKumeleri();
    void calismaSeti();
    void kopyaTamponlari();
    void detayKurallari();
    void baslikKurallari();
    void calismaSetiKurallari();
    void satirKurallari();
    void satirKayitOncesi(db::DataSet& l);
    void satirSilmeOncesi(db::DataSet& l);
    void hesapAlanlari();
    // The save (FaturaKayit.cpp) and the delete (FaturaYasam.cpp).
    void kayitOncesi(db::DataSet& ds) override;
    void kayitSonrasi(db::DataSet& ds) override;
    void kayitBasarisiz() override;
    void silmeOncesi(db::DataSet& ds) override;
    void silmeSonrasi() override;
    void silmeBasarisiz() override;
    void yeniFaturaVarsayilanlari(db::DataSet& ds);
    void eBelgeAlanKurallari(db::DataSet& ds);
    void iptalOncesi(db::DataSet& ds) override;
    void iptalSonrasi() override;
    // Reopens the detail datasets on the current header (or on none).
    void detaylariAc();
    void calismaSetiniBosalt();
    void seriHrDoldur();
    void aciklamaSuz();
    bool eBelgeKullan() const;
    QVariant eBelgeAyar(const char* Kolon) const;
    // The link keys of the header as stored, put back when a save fails.
    struct Baglar {
        QVariant BLCHKODU1, BLCHKODU2, BLCHKODU3, BLCSKODU;
        std::vector<QVariant> BLSHKODU;  // per line of FaturaHr_T
    } bag_;
    std::unique_ptr<TBelgeAktarimi> kayit_;
    struct AnahtarIslemi;
    std::unique_ptr<AnahtarIslemi> anahtar_;
    bool kurlaCarpiyor_ = false;
    std::vector<TBekleyenCekSen> bekleyenCekSen_;
    // Writes the waiting cheque changes (inside the save's transaction).
    void bekleyenCekSenYaz();
    bool bekleyenCirolamaVar(double BLCSKODU) const;
    void bekleyenCirolamaBirak(double BLCSKODU);
    void kurKurallari();
    void odemeAlanKurallari(db::DataSet& ds);
    void sifirKurKontrolu();
    // One key query per generator on the key transaction: a save draws from
    // several in turn, and each stays prepared.
    std::map<QString, std::unique_ptr<TZtAdQuery>> anahtarlar_;
    // The calculation's views of the header, the lines and the rates, kept so
    // that the calculated fields find their columns once.
    struct Tablolar;
    std::unique_ptr<Tablolar> tablolar_;

public:
    TZtAdQuery& AnahtarSorgusu(const QString& Generator);
    // Fills the key field from the generator when it is empty.
    void AnahtarAta(db::Field& Field, const char* Generator);
};

extern TD_Fatura* D_Fatura;

// The invoice group names in table order, for the combo fillers.
QStringList FaturaGrupAdlari();

// Registers the module with the main window (the fourth module data module)
// and its datasets with the precision resolver.
void FaturaModulKaydet();
