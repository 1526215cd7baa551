// What comes into the invoice form from other documents: a conversion
// waiting in the copy buffers, which the new-document path of FatDuzenle
// takes (the account, the header texts, then the lines with their serial
// numbers, explanations and rates).
#include "documents/invoice/forms/K_FaturaU.h"

#include "accounts/D_CariU.h"
#include "documents/common/BelgeRutin.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/invoice/forms/FaturaFormIc.h"
#include "documents/invoice/forms/K_IrsaliyeFatU.h"
#include "documents/trade/FaturaAktarim.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "documents/trade/D_SiparisU.h"
#include "shell/mainwindow/ModGlobal.h"

#include <QComboBox>

using namespace faturaf;

namespace {

QString sonuKesik(const QString& s) { return s.isEmpty() ? s : s.chopped(1); }

// The buffers of one source kind and what a new line takes besides.
struct KopyaTamponu {
    db::DataSet *Satir, *Kur, *Seri, *Aciklama;  // Aciklama null: none copied
    const char* SatirAnahtari;                     // a buffered line's key
    const char* SeriAnahtari;                      // the line key of a buffered serial row
    std::function<void(db::DataSet&)> SatirEk;
};

void tabloBosalt(TZtMemoryData& t) {
    if (!t.active()) t.open();
    t.emptyDataSet();
}

// The buffered lines into the working set, each with its serial numbers and
// explanations; the rate buffer replaces the invoice's rates.
void satirlariAl(const KopyaTamponu& K) {
    TD_Fatura& m = *D_Fatura;
    SeriGirisAktif = true;
    db::DataSet& l = m.FaturaHr_T;
    l.disableControls();
    m.FatKur_T.disableControls();
    for (TZtMemoryData* t : {&m.FaturaHr_T, &m.FatKur_T, &m.Seri_T, &m.SeriHr_T}) tabloBosalt(*t);
    if (K.Aciklama) tabloBosalt(m.Aciklama_T);
    if (K.Kur->active())
        for (K.Kur->first(); !K.Kur->eof(); K.Kur->next()) {
            m.FatKur_T.append();
            TZtGenelCmp::AssignDsRecord(*K.Kur, m.FatKur_T, {});
            m.FatKur_T.post();
        }
    // a source without rates of its own: the invoice date's
    m.TarihKurlariniAl(false);
    FaturaFormuAktif = false;
    // the serial row takes the invoice's side, keys, account and stock from its line
    static const QStringList kSeriHaric{
        QStringLiteral("BLFHKODU"), QStringLiteral("BLFTKODU"), QStringLiteral("IS_TURU"),  QStringLiteral("GRN_TRH"),
        QStringLiteral("CARIKODU"), QStringLiteral("TARIHI"),   QStringLiteral("OZEL_KODU"), QStringLiteral("ACIKLAMA"),
        QStringLiteral("STOKKODU"), QStringLiteral("STOK_ADI")};
    db::DataSet& tampon = *K.Satir;
    if (tampon.active())
        for (tampon.first(); !tampon.eof(); tampon.next()) {
            l.append();
            TZtGenelCmp::AssignDsRecord(tampon, l, {QStringLiteral("BLSRKODU")});
            if (K.SatirEk) K.SatirEk(l);
            m.KopyaIskontoAktar();
            l.post();
            const double sira = F(l, "BLSRKODU").asFloat(), anahtar = F(tampon, K.SatirAnahtari).asFloat();
            if (K.Seri->active())
                for (K.Seri->first(); !K.Seri->eof(); K.Seri->next()) {
                    if (F(*K.Seri, K.SeriAnahtari).asFloat() != anahtar) continue;
                    m.SeriHr_T.append();
                    TZtGenelCmp::AssignDsRecord(*K.Seri, m.SeriHr_T, kSeriHaric);
                    F(m.SeriHr_T, "BLFHKODU").setValue(sira);
                    m.SeriHr_T.post();
                    m.Seri_T.append();
                    TZtGenelCmp::AssignDsRecord(m.SeriHr_T, m.Seri_T, {});
                    m.Seri_T.post();
                }
            if (K.Aciklama && K.Aciklama->active())
                for (K.Aciklama->first(); !K.Aciklama->eof(); K.Aciklama->next()) {
                    if (F(*K.Aciklama, "BLHRKODU").asFloat() != anahtar) continue;
                    m.Aciklama_T.append();
                    F(m.Aciklama_T, "BLHRKODU").setValue(sira);
                    F(m.Aciklama_T, "ACIKLAMA").setValue(F(*K.Aciklama, "ACIKLAMA").value());
                    m.Aciklama_T.post();
                }
        }
    FaturaFormuAktif = true;
    // the first line is current and shows its serial numbers and explanations
    l.first();
    m.FatKur_T.enableControls();
    l.enableControls();
    SeriGirisAktif = false;
}

QStringList baslikHaric(bool Irsaliye) {
    QStringList h{QStringLiteral("CARIHR_ISLE"), QStringLiteral("STOKHR_ISLE"), QStringLiteral("NOT2")};
    if (!Irsaliye)
        h << QStringLiteral("KPBDVZ_CR") << QStringLiteral("KPBDVZ_ST") << QStringLiteral("DVZ_HSISLE_CR")
          << QStringLiteral("DVZ_HSISLE_ST");
    return h;
}

void baslikAl(db::DataSet& Baslik, bool Irsaliye) {
    TZtMemoryData& c = D_Fatura->CFat_T;
    if (!c.active() || c.isEmpty()) return;
    c.first();
    TZtGenelCmp::AssignDsRecord(c, Baslik, baslikHaric(Irsaliye));
}

} // namespace

bool TK_FaturaF::KopyaFaturaAl() {
    // a service conversion's texts reach this invoice or none
    struct ServisNotlari {
        ~ServisNotlari() {
            for (QString* s : {&KopyaServisNolari, &KopyaServisTarihleri, &ServisKopyaNotu}) s->clear();
            KopyaServisTarihi = QDate();
        }
    } servisNotlari;
    db::DataSet& d = h();
    FaturaYuklu = 1;
    FatButonayarla(1);
    d.insert();
    TZtAdQuery& c = D_Cari->Cari_Ds;
    c.close();
    c.setSql(QStringLiteral("SELECT * FROM CARI WHERE UPPERTR(CARIKODU)=:K"));
    c.paramByName(QStringLiteral("K")).setValue(TZtGenelCmp::ZtUpperCase(KopyaCariKodu));
    c.open();
    if (c.isEmpty()) {
        belgef::kutu(T("Aktarılacak Cari Kaydı bulunamadı!.. Silinmiş olabilir!.."), "Dikkat", 0x30);
        return false;
    }
    CariBilgiFatAktar();
    if (KopyaKaynak == QLatin1String("IRSALIYE")) {
        F(d, "IRS_NO").setValue(sonuKesik(KopyaIrsaliyeNolari));
        F(d, "NOT2").setValue(sonuKesik(KopyaIrsaliyeTarihleri));
        F(d, "IRS_TARIHI").setValue(KopyaIrsaliyeTarihi.isValid() ? QVariant(KopyaIrsaliyeTarihi) : QVariant());
        KopyaFatHrAktar();
    } else if (KopyaKaynak == QLatin1String("TEKLIF")) {
        F(d, "NOT2").setValue(KopyaFatTeklifNotu);
        KopyaFatHrAktar();
    } else if (KopyaKaynak == QLatin1String("SIPARIS") && D_Siparis) {
        PazarlamaciAktar();
        F(d, "NOT2").setValue(KopyaFatSiparisNotu);
        KopyaSipHrAktar();
    } else if (KopyaKaynak == QLatin1String("SERVIS") && FaturaBaglari.ServisTamponlari) {
        KopyaSrvHrAktar();
        PazarlamaciAktar();
        // the slips' numbers and dates, then a single slip's note when it has one
        F(d, "IRS_NO").setValue(sonuKesik(KopyaServisNolari));
        F(d, "IRS_TARIHI").setValue(KopyaServisTarihi.isValid() ? QVariant(KopyaServisTarihi) : QVariant());
        F(d, "NOT2").setValue(sonuKesik(KopyaServisTarihleri));
        if (!ServisKopyaNotu.isEmpty()) F(d, "NOT2").setValue(ServisKopyaNotu);
    } else {
        // a service slip needs the service module, which is not part of this program
        belgef::kutu(T("Bu belgeden faturaya aktarım yapılamıyor: servis modülü bulunmuyor."), "Dikkat", 0x30);
    }
    D_Fatura->FaturaHareketTopla();
    KopyaFisVar = false;
    KopyaKaynak.clear();
    return true;
}

void TK_FaturaF::KopyaFatHrAktar() {
    TD_Fatura& m = *D_Fatura;
    baslikAl(h(), KopyaKaynak == QLatin1String("IRSALIYE"));
    satirlariAl({&m.CFatHr_T, &m.CFatKur_T, &m.CFatSeri_T, &m.CFatAck_T, "BLSSNKODU", "BLSSNKODU", {}});
}

void TK_FaturaF::KopyaSipHrAktar() {
    TD_Siparis& s = *D_Siparis;
    db::DataSet& d = h();
    baslikAl(d, false);
    if (F(d, "TARIHI").asDate().isValid()) F(d, "VADE").setValue(F(d, "TARIHI").asDate().addDays(qint64(KopyaFatVadeGunu)));
    const QString depokul = belgef::ayarMetni("DEPOKUL");
    const QVariant dvzkul = s.Siparis_Ds.active() && !s.Siparis_Ds.isEmpty() ? F(s.Siparis_Ds, "DVZKUL").value() : QVariant();
    const QString depo = ComboSTDEPO ? ComboSTDEPO->currentText() : QString();
    satirlariAl({&s.CopySipHr_T, &s.CopyKur_T, &s.CopySeri_T, nullptr, "BLSNKODU", "BLSHKODU",
                 [&](db::DataSet& l) {
                     F(l, "DVZKUL").setValue(dvzkul);
                     F(l, "DEPOKUL").setValue(depokul);
                     if (depokul == QLatin1String("1")) F(l, "DEPOADI").setValue(depo);
                 }});
    for (TZtMemoryData* t : {&s.CopySipHr_T, &s.CopyKur_T, &s.CopySeri_T}) t->close();
}

void TK_FaturaF::KopyaSrvHrAktar() {
    const TServisTamponlari t = FaturaBaglari.ServisTamponlari();
    struct Kapat {
        const TServisTamponlari& t;
        ~Kapat() {
            if (t.Kapat) t.Kapat();
        }
    } kapat{t};
    // the service header comes whole; a slip's text longer than the
    // invoice's column (the slip's note) is cut to it, or the save would fail
    if (t.Baslik && t.Baslik->active() && !t.Baslik->isEmpty()) {
        t.Baslik->first();
        TZtGenelCmp::AssignDsRecord(*t.Baslik, h(), {});
        for (int i = 0; i < t.Baslik->fieldCount(); ++i) {
            db::Field* f = h().findField(t.Baslik->field(i).name());
            if (!f || f->readOnly || f->dataType() != db::FieldType::String || f->size() <= 0) continue;
            if (const QString v = f->asString(); v.size() > f->size()) f->setValue(v.left(f->size()));
        }
    }
    if (!t.Satir || !t.Kur || !t.Seri) return;
    satirlariAl({t.Satir, t.Kur, t.Seri, nullptr, "BLSNKODU", "BLSHKODU", {}});
}
