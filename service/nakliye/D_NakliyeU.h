#pragma once
// The transport data module: slips (NAKLIYE) with their goods lines
// (NAK_HR), trips (NAK_SEVK) with their expenses (NAK_HARCAMA), drivers
// (NAK_SOFOR), lines (NAK_HAT) with their points (NAK_NOKTA), slip groups
// (NAK_GRUP) and bulk-carriage documents (NAK_TOPLUTASIMA) of the year
// database. Every transport form binds to these datasets; the rules below
// hold whichever form edits the data.
//
// States of the slip Nakliye_Ds and the functions that change them:
//
//   closed --open--> browse              slipAfterScroll: the stored lines into NakHr_Ds
//   browse --insert--> insert            the defaults; the card's line table NakHr_T emptied
//   browse --edit--> edit                refused while the slip's invoice exists
//   insert/edit --post--> browse         the save road (kayitOncesi .. kayitSonrasi): one
//                                        transaction from the number to the commit: the
//                                        number, the key, CariHareketAyarla, MemorydenDByeAktar
//   insert/edit --post fails--> insert/edit  everything rolled back; the typed values, NakHr_T
//                                        and the stored link keys kept
//   edit --cancel--> browse              NakHr_T reloaded from the stored lines
//   insert --cancel--> (no slip shown)   Nakliye_S disabled, NakHr_T emptied
//   browse --delete--> (no slip shown)   movements and lines removed in one transaction
//
// A trip delete (its expenses and their cash movements), a line delete (its
// points), a bulk-document delete and an expense save (its cash movement and
// the row) are one transaction each.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"

#include <QString>
#include <QVariant>
#include <memory>

class QComboBox;
class TBelgeAktarimi;
namespace finans { class TTekIslem; }

// ---- program-wide values of the transport forms

// Key of the slip the card shows when it opens (0 once shown).
extern double AcilacakNakliyeKodu;
// The slip list is shown.
extern bool NakliyeListesiAcik;
// The driver search ended with a choice.
extern bool NakSoforSecildi;
// The group name the group editor offers for a new group.
extern QString YeniGrupAdi;

// ---- what open forms offer the module (each form sets its pointer while it is shown)

// The slip card.
struct INakliyeKarti {
    virtual ~INakliyeKarti() = default;
    // Shows or hides the currency controls for the current slip.
    virtual void NKDovizObjAyar() {}
    // The automatic fee state and the description (the module's AciklamaOlustur).
    virtual void DBCheckOTOHESAPClick() {}
    // The panels follow Nakliye_S.
    virtual void FisButonAyarla() {}
    // The group check: a group not in the list is offered for creation or cleared.
    virtual void DBComboGRUBUExit() {}
    // Brings the page of the field's control to the front and focuses it
    // (ALC_UNVANI, FIS_NO, HAT, NOKTA, SOFOR, PLAKA, KASA_ADI, BANKA_ADI, DVZBRM).
    virtual void Odakla(const QString& Alan) { (void)Alan; }
    // The payment page's cash-desk and bank groups are visible.
    virtual bool KasaGrubuGorunur() const { return false; }
    virtual bool BankaGrubuGorunur() const { return false; }
    // The status bar's line count after a line was saved or deleted.
    virtual void SatirSayisiGoster(int Sayi) { (void)Sayi; }
    // The grid while NakHr_T is reloaded or walked.
    virtual void SatirlarAyrik(bool Ayrik) { (void)Ayrik; }
};
// The trip card.
struct INakSevkKarti {
    virtual ~INakSevkKarti() = default;
    // Its driver query, reopened on a driver key (below 1: closed).
    virtual void SoforAc(double BlSfKodu) { (void)BlSfKodu; }
    // SOFOR_ADSOYAD_STR of its driver query; empty when it is closed.
    virtual QString SoforAdSoyad() const { return {}; }
};
// The expense card.
struct INakHarcamaKarti {
    virtual ~INakHarcamaKarti() = default;
    virtual void AlttoplamHesapla() {}
    // TARIHI, DURAK_YERI, HARCAMA_ADI, KASA_ADI
    virtual void Odakla(const QString& Alan) { (void)Alan; }
    // The status bar's fourth panel (kilometres driven).
    virtual QString KmMetni() const { return {}; }
};
// The driver card.
struct INakSofKarti {
    virtual ~INakSofKarti() = default;
    // ADI, SOYADI, PLAKA
    virtual void Odakla(const QString& Alan) { (void)Alan; }
};
// The slip list.
struct INakliyeListesi {
    virtual ~INakliyeListesi() = default;
    // Its detail query Hrk_Q (parameter BLNKKODU).
    virtual TZtAdQuery* Hrk_Q() { return nullptr; }
    virtual int RaporDurumu() const { return 0; }
    virtual bool DetaylariGizle() const { return false; }
};
// The group editor while it is shown: its name edit.
struct INakGrupEditoru {
    virtual ~INakGrupEditoru() = default;
    virtual void AdOdakla() {}
};
extern INakliyeKarti* K_NakliyeF;
extern INakSevkKarti* K_NakSevkF;
extern INakHarcamaKarti* K_NakHarcamaF;
extern INakSofKarti* K_NakSofF;
extern INakliyeListesi* F_NakliyeF;
extern INakGrupEditoru* NakGrupEditoru;

class TD_Nakliye {
public:
    TD_Nakliye();
    ~TD_Nakliye();
    TD_Nakliye(const TD_Nakliye&) = delete;
    TD_Nakliye& operator=(const TD_Nakliye&) = delete;

    TZtAdQuery Nakliye_Ds, NakHr_Ds, NakAra_Ds, Sevk_Ds, NakHarcama_Ds, Sofor_Ds, Hatlar_Ds, Nokta_Ds, Grup_Ds,
        Irsaliye_Ds, OzelAlan_Q, OzelGrup_Q, Fis_SQL, Genel_Q, Nakliye_SQL;
    db::DataSource Nakliye_S, NakHr_S, NakAra_S, Sevk_S, NakHarcama_S, Sofor_S, Hatlar_S, Nokta_S, Grup_S, Irsaliye_S;

    // The card's goods lines of the slip shown (CINSI, BIRIMI, MIKTARI, KILO,
    // FIYATI, TUTARI; BLNK_HRKODU and BLNKKODU stay empty): the card binds to
    // it, the save writes it, the invoice entry reads it.
    TZtMemoryData NakHr_T;
    db::DataSource NakHr_TS;
    // Set while NakHr_T is filled from the stored lines: no line amount is worked out.
    bool TutarHesapAktar = false;
    // The quantity total of the lines (MIKTAR_TOPLAM of the slip).
    double MiktarToplam = 0;

    // A dataset of the module by its name (the precision resolver); null when none.
    db::DataSet* DataSetBul(const QString& Ad);

    // ---- the slip
    // Nakliye_Ds reopened on one slip (its stored lines into NakHr_Ds and NakHr_T); Nakliye_S enabled.
    void NakliyeAc(double BlNkKodu);
    // A new slip on an empty set; Nakliye_S enabled.
    void YeniNakliye();
    // The stored lines of the current slip into NakHr_T; MIKTAR_TOPLAM while the slip is edited.
    void DBdenHareketAktar();
    // The description from the lines (ACIKLAMA, else ACIKLAMA_2, when empty)
    // and, with OTO_HESAP, the automatic fee.
    void AciklamaOlustur();
    // Deletes and re-writes the current-account movements of the slip in
    // Nakliye_Ds (in edit or insert, key and number assigned).
    void CariHareketAyarla();
    // Rewrites the stored lines of the current slip from NakHr_T.
    void MemorydenDByeAktar();

    // ---- the invoice's links (inside the invoice's transaction)
    void NakliyeBagla(double BlFtKodu, const QList<double>& Fisler);
    void NakliyeCoz(double BlFtKodu);

private:
    void veriKumeleri();
    void hesapAlanlari();
    void nakliyeKurallari();
    void satirKurallari();
    void araKurallari();
    void sevkKurallari();
    void harcamaKurallari();
    void soforKurallari();
    void hatKurallari();
    void grupKurallari();
    void irsaliyeKurallari();
    void nakliyeSonrasi();
    void kayitOncesi(db::DataSet& d);
    void kayitSonrasi(db::DataSet& d);
    void kayitBasarisiz();
    void silmeOncesi(db::DataSet& d);
    void silmeSonrasi();
    void silmeBasarisiz();
    void kasaHareketi(db::DataSet& d);
    void harcamaHatasi();
    void kartTazele();
    void satirlariBosalt();
    void miktarToplamYaz(double Toplam);
    void sevkSonrasi(db::DataSet& d);
    void hatSonrasi();
    void sifirKurKontrolu(db::DataSet& d);
    void numaraKontrolu(db::DataSet& d);
    void cariHareketiSil(const QVariant& BlChKodu);
    // The link keys as stored (a retry starts from them) and the
    // intermediary's link when the attempt began.
    struct Baglar {
        QVariant BLCHKODU1, BLCHKODU2, ARACIBLCHKODU, Araci;
    } bag_;
    std::unique_ptr<TBelgeAktarimi> kayit_, silme_;
    std::unique_ptr<finans::TTekIslem> tekIslem_;
    QVariant harcamaBlKh_;
};

extern TD_Nakliye* D_Nakliye;

// The group names, line names, and the points of the line of that name
// (compared in Turkish capitals) into Combo; a plain combo gets the blank
// choice first. An empty line name leaves the items as they are.
void ComboNakliyeGrupAktar(QComboBox& Combo);
void ComboHatAktar(QComboBox& Combo);
void ComboNoktaAktar(const QString& Hat, QComboBox& Combo);

// Registers the module with the main window and the invoice module.
void NakliyeModulKaydet();
