#pragma once
// The current-account data module: cards (CARI), movements (CARIHR), credit
// limits per currency (CARIBK), groups (CARIGRUP) and sub-groups (CARIGRUP2)
// of the year database. Every write of these tables goes through its
// datasets, so the card rules, the movement rules, the cash and bank
// postings and the limit check run for each of them. The forms only show:
// what the module needs of an open form comes through the form's hooks.
#include "company/DevirAdimi.h"
#include "core/data/ZtAdQuery.h"
#include "finance/FinansOrtak.h"
#include "platform/db/DataSource.h"
#include "documents/common/BelgeRutin.h"
#include "shell/services/HataYakala.h"
#include "shell/mainwindow/ModGlobal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
class TBelgeAktarimi;

// ---- open forms (each set in the form's show handler, cleared when it closes)

extern bool CariKartAcik,   // the account card
    CekIslemi,              // the cheque/note movement form works on cheques (else on notes)
    TopluCariHrAcik,        // the bulk movement entry
    BakiyeAcik,             // the balances list
    CarHarRapAcik,          // the movement report
    BakiyeHrkAcik,          // the balances-with-movements list
    OzelRaporBasiliyor,     // the movement report prints one of its own layouts
    ValorFormAcik;          // the value-date form (its values: CSValorFormu)
// The cheque/note movement form (CekSenHrkAcik), the cheque/note card
// (CekSenKartAcik), the bank movement form (BankaHrkAcik), the instalment
// movement card (TaksitHrkAcik), list (TaksitListesiAcik) and plan card
// (TaksitPlanAcik) are the finance module's flags; the movement entry form is
// CariHrFormAcik, the invoice form FaturaFormuAktif and the dispatch-note form
// IrsaliyeFormAcik (documents/common/BelgeRutin.h).
// The group and sub-group editors are the shell's (GrupKartiAcik, AltGrupKartiAcik).
inline bool& TaksitHrkKartAcik = TaksitHrkAcik;
// The movement report's detailed print is running.
inline bool& AyrintiliYazdirma = OzelRaporBasiliyor;
inline bool& TaksitKartAcik = TaksitPlanAcik;

// ---- the current-account forms' program-wide values

extern bool CariAraAcik,   // the account search
    HizliCariAcik,         // the quick current-account window
    CariListesiAcik,       // the account list
    CariAraPazarlamaci,    // the search lists salesperson accounts only (set after creating it)
    KarttanAcildi;         // the movement report was opened by the card
inline bool& CariKartlarAcik = CariListesiAcik;
inline bool& BakiyeListesiAcik = BakiyeAcik;
inline bool& BakiyeHrkListesiAcik = BakiyeHrkAcik;
inline bool& CariHarRapAcik = CarHarRapAcik;
inline bool& CariHrkAcik = CariHrFormAcik;
// The movement entry works on the account (and movement) current in D_Cari:
// set by the card, the lists and the quick window, cleared by the menu.
inline bool& CariHrCariSecili = CariHrkKarttan;
inline bool& ListedenAcildi = CariHrkKarttan;
// The form chain: a form that wants the user back at a form open further
// down sets FormZinciriKapat and the target's code and closes; every form
// regaining control from a modal child closes too while it is set and the
// code is not its own. Account codes: 11 card, 12 movement entry forms,
// 13 account list, 14 balance lists, 15 movement lists and reports.
extern bool FormZinciriKapat;
inline bool& ZincirKapat = FormZinciriKapat;
extern int CariFormHedef;
inline int& FormDonusKodu = CariFormHedef;
// The result query of the balance list or the balance-movement list while
// one of them is open (set by that list): the card walks it.
extern db::DataSet* BakiyeListeSonucu;
// What the movement lists hand to the form they open for a listed row: the
// movement's key, its account's key, the cheque/note movement's key and
// whether it is a cheque (the form clears nothing; the list clears them).
extern double HedefCariHrBlKodu, HedefCariBlKodu, HedefCekSenHrBlKodu;
extern bool CekSecili;
// The search's pick: the key (-1 nothing picked) and the code (empty).
extern double SecilenCariBlKodu;
extern QString SecilenCariKodu;
// False while KurlaCarp runs and while document postings write movement
// amounts, so that the amount edits' changes do not convert meanwhile.
extern bool CariKurHesapSerbest;
inline bool& KurlaCarpAktif = CariKurHesapSerbest;

// ---- what open forms offer the module (null while the form does not exist)

// The account card. Controls are found by their names on Form.
struct TCariKartFormu {
    QWidget* Form = nullptr;
    std::function<void()> PazObjAyar, BakiyeTemizle, DBCheckVADEClick, DBComboEFATDataChange;
    // Its own checks run by the card's save; each may abort.
    std::function<void()> DBComboBox1Exit, DBEdit7Exit, DBEdit16Exit, sDBEdit1Exit;
    // After the account's save has committed, and after its edit was cancelled.
    std::function<void()> KayitSonrasi, IptalSonrasi;
    // Raised by typing into the code, tax number and identity number.
    bool CariKoduKontrol = false, VergiNoKontrol = false, TCNoKontrol = false;
};
// The movement entry form.
struct TCariHrkFormu {
    QWidget* Form = nullptr;
    std::function<void()> CHDovizObjAyar, DBComboBox1DataChange, DBComboBANKAChange;
};
// The cheque/note movement form.
struct TCekSenHrkFormu {
    QWidget* Form = nullptr;
    std::function<void()> CSDovizObjAyar, CekSenObjDuzenle;
};
// The instalment movement card.
struct TTaksitHrkFormu {
    QWidget* Form = nullptr;
    std::function<void()> TaksitObjAyarla;
    // The receipt preview of the current row (its "Önizleme Yap").
    std::function<void()> OzrOnizle;
};
// The instalment movement list.
struct TTaksitListeFormu {
    QWidget* Form = nullptr;
    std::function<void()> TaksitObjAyarla;
    // Fills its payment panel from the current row of CariHr_Ara_Ds.
    std::function<void()> OdemePaneliDoldur;
    db::DataSet* RxBky_T = nullptr;  // its running-balance table
    // The running balance after a movement found by its key, as the
    // movement report's; in place of a search through RxBky_T when set.
    std::function<bool(double BLCHKODU, QVariantList& Degerler)> Bakiye;
};
// The movement report.
struct TCariHrRaporFormu {
    QWidget* Form = nullptr;
    db::DataSet* RxBky_T = nullptr;  // its running-balance table
    // The running balance after a movement (KPB_HRK_BKY, KPB_HRK_BTR,
    // DVZ_HRK_BKY, DVZ_HRK_BTR of RxBky_T) found by its key; false when the
    // movement has none. In place of a search through RxBky_T when set.
    std::function<bool(double BLCHKODU, QVariantList& Degerler)> Bakiye;
};
extern TCariKartFormu* K_CariF;
extern TCariHrkFormu* K_CariHrkF;
extern TCekSenHrkFormu* K_CekSenHrkF;
extern TTaksitHrkFormu* K_TaksitHrkF;
extern TTaksitListeFormu* F_TaksitHrkF;
extern TCariHrRaporFormu* F_CarHarRapF;
// The dealer-balance export while it exists: its dealer table Quorin_T
// (CARIKODU, OZEL_KODU2, BBAKTIFLIK_TARIHI, BORC_SAYI, ALACAK_SAYI ...),
// the bonus start date and the base balance of the debit threshold.
struct TPalvorAktarFormu {
    QWidget* Form = nullptr;
    db::DataSet* Quorin_T = nullptr;
    std::function<QDate()> BaslangicTarihi;
    std::function<double()> TabanBakiye;
    std::function<QString()> Grubu;
};
extern TPalvorAktarFormu* K_PalvorAktarF;
extern QWidget* F_BakiyeF;  // the balances list (its state label "LabelSTATE")
// Forms the rules only ask about: they exist while these are set. (The
// transport slip, the cheque slip and the guarantee list are the finance
// module's NakliyeKartAcik, CSBordro and TemCekSenListesi.)
// The carry-over form's K_CalismaYilDvF is the company module's
// (company/DevirAdimi.h).
extern QWidget* K_ExcelCariF;
// The name of the first form on the screen (the active modal one, else the
// active window); empty when there is none.
extern std::function<QString()> EkrandakiIlkForm;

// ---- what lies higher: the invoice module's reads (unset: no invoice kind, nothing loaded)

struct TCariFaturaOkuma {
    // The invoice kind FATDURUM of the current invoice; -1 when none.
    std::function<int()> FaturaDurumu;
    // Closes the invoice lines.
    std::function<void()> SatirlariKapat;
    // Loads the invoice whose number equals Number (upper-cased) and its lines.
    std::function<void(const QString& Number)> FaturaYukle;
    // The header of the invoice open in the invoice form (FATURA columns);
    // null when none is open.
    std::function<db::DataSet*()> AcikFatura;
};
extern TCariFaturaOkuma CariFaturaOkuma;

// The source documents of movements, opened by their keys; the invoice and
// dispatch-note forms register them. Each returns false when the document
// is not there. Unset: that document does not open from the movement lists.
struct TCariBelgeAcicilari {
    std::function<bool(double BLFTKODU)> Fatura;
    std::function<bool(double BLIRKODU)> Irsaliye;
};
extern TCariBelgeAcicilari CariBelgeAcicilari;

// The movement list of the lists and reports: its calculated fields can be
// worked out again over the rows already read (the running balances, known
// only once the rows are).
class TCariHrAraQuery : public TZtAdQuery {
public:
    using TZtAdQuery::TZtAdQuery;
    void HesaplariYenile();
    // The current row's calculated fields again.
    void SatiriYenile();
};

class TD_Cari {
public:
    TD_Cari();
    ~TD_Cari();
    TD_Cari(const TD_Cari&) = delete;
    TD_Cari& operator=(const TD_Cari&) = delete;

    TZtAdQuery Cari_Ds, CariHr_Ds, CariBk_Ds, CariGrup_Ds, CariGrup2_Ds, Cari_Topla, Cari_Ara1_Ds, Cari_Ara2_Ds;
    TCariHrAraQuery CariHr_Ara_Ds;
    TZtAdQuery CariHr_Dv_Ds, CariBk_Ara_Ds, Valor_DS, Cari_Q, CariBk_Q, Update_SQL, CariGrup_SQL;
    db::DataSource Cari_S, CariHr_S, CariBk_S, CariGrup_S, CariGrup2_S, DataSource1, Cari_Ara1_S, Cari_Ara2_S,
        CariHr_Ara_S, CariHr_Dv_S, CariBk_Ara_S, Valor_S;

    // Title and name of the card when its edit began, group name when the
    // group's edit began, transfer twin of the movement being deleted.
    QString YedekUnvan, YedekAdiSy, YedekCariGrubu;
    double YedekBlTrKodu = 0;

    // A dataset by name; nullptr for another name.
    db::DataSet* DataSetBul(const QString& Name);

    // ---- reload and calculation handlers
    void Cari_DsAfterScroll(db::DataSet& DataSet);
    void CariHr_DsAfterScroll(db::DataSet& DataSet);
    void Cari_Ara2_DsAfterScroll(db::DataSet& DataSet);
    void CariHr_Ara_DsAfterScroll(db::DataSet& DataSet);
    void CariHr_SStateChange();

    // ---- card rules
    void CrDovizObjAyar();
    bool CariGrupLocate(const QString& Alan, const QVariant& LocateD);
    bool CariGrupKontrol();
    bool CariAltGrupKontrol();
    void CariGrup_DsAfterScroll(db::DataSet& DataSet);
    // Group names in table order; sub-group names of a group.
    QStringList CariGrupAdlari();
    QStringList CariAltGrupAdlari(const QString& Grup);

    // ---- balance and credit limit
    // Sums the account's movements into Cari_Topla (left open): local money
    // (KPB_BTUT, KPB_ATUT) or per currency (DVZBRM, DVZ_BTUT, DVZ_ATUT).
    // DevirDrm 2 only carried-over balances, 3 all but those.
    void CariHareketTopla(bool KPBDVZ, double BLCRKODU, const QString& DVZBRM, int DevirDrm,
                          const QString& KPBDvzAyir);
    // The account's balance before a document into Cari_Topla: every movement
    // of the account but the document's own (Haric; a null key excludes
    // nothing) and unpaid instalments; local money (KPB_BTUT, KPB_ATUT, rows
    // whose currency balance is carried left out when DVZKUL and CRTOPKD are
    // "1") or, not Kpb, the carried rows of the currency DVZBRM (DVZ_BTUT, DVZ_ATUT).
    void OncekiBakiyeTopla(const QVariant& BLCRKODU, const QVariantList& Haric, bool Kpb = true,
                           const QString& DVZBRM = {});
    // Adds at most one warning line when the saved movement takes the card
    // beyond its credit limit; never refuses.
    void CariLimitKontrol();

    // ---- the movement's currency routines over CariHr_Ds and the settings; the
    // movement entry form calls them, shown or hidden, and so do other writers
    // Rates of the movement currency on the movement date into DVZ_ALIS and
    // DVZ_SATIS; false (both amounts 0, after the warning) without a date.
    bool KurAktar();
    // The rates a movement of Simge dated Tarih takes: that day's rate when
    // there is one and the date is not today, else the currency's current
    // rates (a missing rate may be entered meanwhile). False, after the
    // warning, when the currency is unknown and was not added: the rates stay.
    static bool KurBul(const QString& Simge, const QDate& Tarih, double& Alis, double& Satis);
    // Kaynak converted with the rate of case Islem (DovizIslemKuru): cases 3
    // and 4 multiply into local money (rounded to PRBRHASSAS), 1 and 2 divide
    // into currency (rounded to DVZHASSAS); 0 for a Kaynak of 0, nothing
    // for a rate of 0.
    static std::optional<double> KurlaCevir(double Kaynak, int Islem, double Alis, double Satis);
    // Recomputes the other amount of a movement in edit or insert; Girilen is
    // the value being typed into the source amount edit, else the field.
    void KurlaCarp(std::optional<double> Girilen = std::nullopt);
    // The instalment amounts of a row in edit or insert: a foreign row's
    // TK_TUTAR from TK_DOVIZ, a local row's TK_DOVIZ from TK_TUTAR, at the
    // rate of the movement rule (0 at a rate of 0); a paid amount above 0
    // follows. A row that may not use a currency becomes local.
    void TaksitKurlaCarp();
    // An amount changed: KurlaCarp unless CariKurHesapSerbest is false.
    void RxDBKPBChange(std::optional<double> Girilen = std::nullopt);
    // The movement's currency state: 1 the movement is in currency, 2 only
    // the account uses currencies, 3 neither.
    int HareketDovizDurumu();

    // ---- movement rules
    // Whether the current movement may be edited or deleted from here.
    bool FatIrsBagKontrol();
    // Deletes the transfer twin of the deleted movement (YedekBlTrKodu).
    void TransferHrAyarla();
    // Writes or links the cheque or note of a "Çek" or "Senet" movement.
    bool CekSenKaydet();
    // Loads the movement's bank account and checks its currency; a new
    // movement gets the due date of a slip or card payment.
    bool BankaHesapKontrol();
    // The due date of a "Slip" or "Kredi Kartı" movement from the current bank
    // account's settings into VadeField, counted from TarihField; the slip and
    // card definitions SLIP_DETAY, KKARTI_DETAY are read from Detay (default:
    // the movement).
    bool KKSlipKontrol(const QString& IsTuru, db::Field& TarihField, db::Field& VadeField,
                       db::DataSet* Detay = nullptr);
    // The cash and the bank twin of the movement just saved or deleted.
    void KasaHareketAyarla();
    void BankaHareketAyarla();

private:
    void kurluCevir(const char* DovizAlani, const std::function<void(bool, bool, double, double)>& Cevir);
    void veriKumeleri();
    void hesapAlanlari();
    void yenilemeKurallari();
    void kartKurallari();
    void limitKurallari();
    void grupKurallari();
    void altGrupKurallari();
    void hareketKurallari();
    void kartOncesiKayit(db::DataSet& ds);
    void kartSilmeOncesi(db::DataSet& ds);
    void pdaSifresi(db::DataSet& ds);
    void hareketOncesiKayit(db::DataSet& ds);
    void hareketSonrasiKayit(db::DataSet& ds);
    void hareketSilmeOncesi(db::DataSet& ds);
    void hareketSonrasiSilme();
    void CekSenSilmeKontrol();
    void teminatBagla(db::DataSet& ds);
    bool kartDovizli(const QVariant& BLCRKODU);
    void hareketKaydiBasla();
    void hareketKaydiBitir();
    void hareketKaydiIptal();
    std::unique_ptr<TBelgeAktarimi> hareketKaydi_;
    void pdaSifreSifirla();
    // A card's save or delete, with its limit rows and its log row, commits once.
    void kartKaydiBasla();
    void kartKaydiBitir();
    void kartKaydiIptal();
    std::unique_ptr<TBelgeAktarimi> kartKaydi_;
    QString pdaOzet_, pdaDuz_;  // the hash last written and what was typed
    QString ayar(const char* Name) const;
    QString kpbDvzAyir(const QString& Verilen) const;
    bool dovizKullan() const;
    void commit();
    void rollback();
};

extern TD_Cari* D_Cari;

// Amount of a paid instalment when its edit began on the instalment card
// (-1: none); key of the movement being deleted (0: none).
extern double EskiOdenenTaksit, SilinenHrKodu;

// The late-payment penalty of a paid instalment.
struct TCariVadeFarki {
    double BLCRKODU = 0;
    QString Doviz, TutarTuru, Aciklama, KasaAdi;
    double Tutar = 0;
    int Gun = 0;
};
// The dialogs the movement rules open after a save; unset while those
// dialogs are not built.
struct TCariHrDiyaloglari {
    std::function<void(const TCariVadeFarki&)> VadeFarki;  // shown modally
    std::function<void()> TaksitOdeme;                     // the over/under-payment dialog
};
extern TCariHrDiyaloglari CariHrDiyaloglari;

// Registers the module with the main window (made first of the module data
// modules) and its datasets with the precision resolver.
void CariModulKaydet();

