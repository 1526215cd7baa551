#pragma once
// The service data module: slips (SERVIS) with their lines (SERVISHR),
// stored rates (SERVISKUR) and serial numbers (SERINO_SERVIS), the
// definition tables (groups, staff, labour, faults, products, brands,
// models, slip states, service kinds), the working set of the slip on the
// card, the copy tables of a conversion and the fillers of combo boxes.
// A slip posts nothing into the books by itself.
//
// States of the header Servis_Ds and the functions that change them:
//
//   closed --open--> browse               Servis_DsAfterScroll loads the details and the working set
//   browse --insert--> insert              yeniServisVarsayilanlari: "İşleme Girdi", today, the user
//   browse --edit--> edit                  the editor's name, an approved slip marked "Değişti"
//   insert/edit --post--> browse           kayitOncesi .. kayitSonrasi: one TBelgeAktarimi from the
//                                          number check to the commit (header, lines, rates, serials)
//   insert/edit --post fails--> insert/edit  kayitBasarisiz: everything rolled back, typed values,
//                                          ServisHr_T, SerKur_T and Seri_T kept; a retry writes once
//   edit --cancel--> browse                the stored slip read again into the working set
//   insert --cancel--> closed              the working set emptied
//   browse --delete--> (next row)          silmeOncesi .. silmeSonrasi: one transaction with its log row
#include "documents/common/BelgeYasam.h"
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TBelgeAktarimi;
class QAbstractButton;
class QComboBox;
class TZtGridKolonlari;

// ---- globals of the service unit (single values of the user-interface thread)

// The slip card is shown; the rules that reach into it act only then.
extern bool ServisFormAcik;
// Key of the slip the card opens (not 0 only while it loads).
extern double AcilacakServisKodu;
// 0 no slip on the card, 1 a slip on the card.
extern int ServisDurum;
// The last line link number BLSNKODU given on the card.
extern int ServisSatirNo;
// The totals are being recalculated.
extern bool ServisToplamaAktif;
// Name of the service kind being deleted.
extern QString SilinenServisTuru;
// The slip list, the staff, labour and fault cards, the slip serial dialog are shown.
extern bool ServisListesiAcik, SerPerKartAcik, ServisIsKartAcik, SerArizaKartAcik, ServSeriAcik;
// The open definition card's focus (staff, labour, fault): the field whose
// edit takes the focus when a rule refuses a row; unset while none is open.
extern std::function<void(const QString& Alan)> ServisTanimOdakla;

// ---- what the slip card offers the module while ServisFormAcik is set

struct IServisFormu {
    virtual ~IServisFormu() = default;
    // Brings the page of the control bound to that field ("UNVANI",
    // "FIS_NO", "GEL_TARIHI", "GRUBU") to the front and focuses it.
    virtual void Odakla(const QString& Alan) { (void)Alan; }
    // The group combo's exit: a group that does not exist is added or cleared.
    virtual void DBComboGRUBUExit() {}
    virtual void ServisButonayarla(int Drm) { (void)Drm; }
    // Shows or hides "DovizIslemi" (the check box) or "DovizGrubu" (price
    // basis and rate button); the currency columns of the grid.
    virtual void KontrolGorunur(const QString& Kontrol, bool Gorunur) {
        (void)Kontrol;
        (void)Gorunur;
    }
    virtual void DovizKolonlari(bool Goster) { (void)Goster; }
    virtual void KopyalaEtkin(bool Etkin) { (void)Etkin; }
    // The picture: a stored file (Dosya true, its name) or an image blob; empty Veri clears it.
    virtual void Resim(const QByteArray& Veri, const QString& DosyaAdi, bool Dosya) {
        (void)Veri;
        (void)DosyaAdi;
        (void)Dosya;
    }
    // The grid's updates while the working set is refilled.
    virtual void SatirlarAyrik(bool Ayrik) { (void)Ayrik; }
    // The field of the line grid's selected column (empty: none).
    virtual QString SeciliKolon() const { return {}; }
};
extern IServisFormu* K_ServisF;

class TD_Servis {
public:
    TD_Servis();
    ~TD_Servis();
    TD_Servis(const TD_Servis&) = delete;
    TD_Servis& operator=(const TD_Servis&) = delete;

    TZtAdQuery Servis_Ds, ServisHr_Ds, SerKur_Ds, SeriNo_Ds, SerGrup_Ds, SerPer_Ds, Servisis_Ds, SerAriza_Ds,
        SerAriza_Ara, Urun_Ds, Marka_Ds, Model_Ds, FisDurum_Ds, ServisCap_Ds, ServisCap2_Ds, Servis_Ara_Ds,
        ServisAra2_Ds, ServHrAra_Ds, SerKurAra_Ds, ServisDetayAra_Ds, Seri_Q, Genel_Q, IBSQL1;
    db::DataSource Servis_S, ServisHr_S, SerGrup_S, SerPer_S, Servisis_S, SerAriza_S, SerAriza_AraS, Urun_S, Marka_S,
        Model_S, FisDurum_S, ServisCap_S, Servis_Ara_S, ServisAra2_S, ServisDetayAra_S;

    // The working set of the slip on the card: lines and rates (the card
    // binds to them), serial rows of all lines and of the current line. The
    // rules of the line table (link numbers, totals, the delete question,
    // the serials of the current line) are the module's.
    TZtMemoryData ServisHr_T, SerKur_T, Seri_T, SeriHr_T;
    db::DataSource ServisHr_TS, SerKur_S, SeriHr_S;
    // Copy tables of a conversion into an invoice.
    TZtMemoryData CopySrv_T, CopySrvHr_T, CopyKur_T, CopySeri_T;

    // Key of the slip saved last; 0 after the header opens and after a delete.
    double KaydedilenServisBlKodu = 0;

    // A dataset of the module by its name (the precision resolver); null when none.
    db::DataSet* DataSetBul(const QString& Ad);

    // ---- calculation
    void ServisHareketTopla();
    void ServisHrkIslemleri();
    // AYAR.DVZKUL, the slip's CRDVZKUL and DVZKUL all "1".
    bool ServisDovizKullan();
    void ServisDovizObjAyar();

    // ---- save road (inside the save's transaction)
    void ServisHrAktar();
    void ServisKurAktar();
    void SeriNoAktar();

    // ---- loading the working set from the stored rows
    void Servis_DsAfterScroll(db::DataSet& DataSet);
    void ServisHrYukle();
    void SerKurYukle();

    // ---- what comes in from outside
    // Copies the account current in D_Cari->Cari_Ds into the slip, its
    // service info by AYAR.SERVIS_CRSORU ("1" copies, "2" asks, else nothing).
    void CariBilgiServisAktar();
    // The stock card D_Stok->Stok_Ds stands on into the current line
    // (appended when there is none).
    void StokBilgiServisAktar();
    // Fills SerKur_T for the arrival date; false, with a message, without a date.
    bool KurAktar();
    // Replaces the current line's rows of Seri_T by those of SeriHr_T.
    void SeriHrKaydet();
    // The current line's serials into SeriHr_T.
    void SeriHrDoldur();

    // ---- conversions: the copy of the slip on Servis_Ds
    // Into CopySrv_T .. CopySeri_T (a new invoice) and sets KopyaCariKodu,
    // KopyaPazarlamaciKodu, KopyaFisVar, KopyaKaynak; gives the note
    // "Servis Fiş No : " + FIS_NO + "; Geliş Tarihi : " + GEL_TARIHI.
    QString FaturaKopyasiHazirla();
    // Into D_Irsaliye's CIrs_T .. CIrsSeri_T (a new outgoing note), the
    // serials relinked to the note's running line numbers; sets
    // KopyaCariKodu, KopyaFisVar, KopyaKaynak and gives the same note.
    QString IrsaliyeKopyasiHazirla();

    // ---- service kinds
    // The kind in use: AYAR.SR_SERVISADI, "Genel" when it is empty.
    static QString KullanilanServisTuru();
    // Puts ServisCap_Ds on the kind in use and gives the four captions
    // BILGIC1 .. BILGIC4 to the boxes (null ones skipped); a warning and
    // ServisCap_Ds closed when the kind is not there.
    void ServisCheckBaslikAktar(QAbstractButton* C1, QAbstractButton* C2, QAbstractButton* C3, QAbstractButton* C4);
    // ServisCap_Ds opened again on the kind in use (the year database
    // connected). A year without any kind gets "Genel" with the captions
    // "Ürün", "Marka", "Model", "Ana Seri No" here and in
    // ServisCheckBaslikAktar, and SR_SERVISADI is emptied to name it.
    void ServisCapYenile();

    // The brand and model pick lists of a serial grid.
    void MarkaModelGridAktar(TZtGridKolonlari& Grid, const QString& MarkaAlani, const QString& ModelAlani);

private:
    template <class M, class FormBul>
    friend void belge::baslikYasami(M&, const belge::Tanim&, db::DataSet&, db::DataSource&, FormBul);
    void veriKumeleri();
    void calismaSeti();
    void kopyaTablolari();
    void hesapAlanlari();
    void tanimKurallari();
    void detayKurallari();
    void baslikKurallari();
    void calismaSetiKurallari();
    void yeniServisVarsayilanlari(db::DataSet& d);
    void kayitOncesi(db::DataSet& d);
    void kayitSonrasi(db::DataSet& d);
    void kayitBasarisiz();
    void silmeOncesi(db::DataSet& d);
    void silmeSonrasi();
    void silmeBasarisiz();
    void iptalOncesi(db::DataSet& d);
    void iptalSonrasi();
    void detaylariAc();
    void seriYukle();
    void resimGoster();
    void calismaSetiniBosalt();
    void fisNumarasi(db::DataSet& h);
    void turYoksaGenel();
    void calistir(const QString& Sql, const QVariantList& Degerler);
    // The keys of the working set before the save: a failed attempt gives them back.
    struct Baglar {
        std::vector<QVariant> Satir, Kur;
        QVariant Fis, FisNo;
    } bag_;
    std::unique_ptr<TBelgeAktarimi> kayit_, silme_;
    bool yukleniyor_ = false;
    bool iptalYukle_ = false;
};

extern TD_Servis* D_Servis;

// ---- fillers: each clears the list and adds one item per row of its table
void ComboServisGrupAktar(QComboBox& Combo);      // a blank item first
void DBComboServisGrupAktar(QComboBox& Combo);
void ServisPersonelComboAktar(QComboBox& Combo);  // ADI + " " + SOYADI
void ComboServisTuruAktar(QComboBox& Combo);
void FisDurumAktar(QComboBox& Combo);
void ComboUrunAktar(QComboBox& Combo);
void ComboMarkaAktar(QComboBox& Combo);

// Registers the module with the main window, the settings form's service
// lists and the dispatch note's slip reader.
void ServisModulKaydet();
