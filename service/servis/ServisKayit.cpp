// The save road of a service slip: the checks, the number, the lines, rates
// and serials, the header, all in one transaction to the commit in
// kayitSonrasi; the delete in one transaction with its log row; the copies
// a conversion hands the invoice or the dispatch note.
//
// Held from the number check to the commit: kayit_ (TBelgeAktarimi), which
// keeps every rule's own commit from running. Any refusal or error before
// the commit ends in kayitBasarisiz(): one rollback, the key and number the
// attempt drew given back, the stored details read again; the header stays
// in insert or edit with its typed values, and ServisHr_T, SerKur_T and
// Seri_T keep their rows and keys, so a retry writes everything once.
#include "service/servis/D_ServisU.h"
#include "service/servis/ServisIc.h"

#include "company/BelgeAktarimi.h"
#include "documents/common/BelgeRutin.h"
#include "documents/invoice/D_FaturaU.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "platform/db/Abort.h"
#include "shell/generaldata/D_Genel.h"

#include <QSet>

using namespace servis;

void TD_Servis::calistir(const QString& Sql, const QVariantList& Degerler) {
    IBSQL1.close();
    IBSQL1.setSql(Sql);
    for (int i = 0; i < Degerler.size(); ++i) IBSQL1.params().at(i).setValue(Degerler[i]);
    IBSQL1.execSql();
}

namespace {

// Whether another slip than Kendi (null: none) has the number.
bool numaraKullanilmis(TZtAdQuery& q, const QVariant& No, const QVariant& Kendi) {
    QString sql = QStringLiteral("SELECT FIS_NO FROM SERVIS WHERE FIS_NO=:N");
    QVariantList p{No};
    if (!Kendi.isNull()) {
        sql += QStringLiteral(" AND BLSVKODU<>:K");
        p << Kendi;
    }
    ac(q, sql, p);
    const bool var = !q.isEmpty();
    q.close();
    return var;
}

} // namespace

// ---- the save

void TD_Servis::fisNumarasi(db::DataSet& h) {
    if (ayar("SROTONO") != QLatin1String("1") || h.state() != db::DataSetState::Insert ||
        !Metin(h, "FIS_NO").trimmed().isEmpty())
        return;
    // a drawn number some slip already carries (typed there) gives way to the next one
    for (int deneme = 0; deneme < 1000; ++deneme) {
        QString hata;
        const qint64 n = GenIdAl(D_Genel->NewKodu_SQL, QStringLiteral("SERVISNO_GEN"), 1, &hata);
        if (n < 0) throw db::Error(T("Servis fiş numarası alınamadı:") + QLatin1Char(' ') + hata);
        const QString no =
            ayar("SRBASEK") + NumaraSifirDoldur(QString::number(n), ayar("SRBASSAYI")) + ayar("SRSONEK");
        if (numaraKullanilmis(Genel_Q, no, F(h, "BLSVKODU").value())) continue;
        F(h, "FIS_NO").setValue(no);
        return;
    }
    throw db::Error(T("Servis fiş numarası alınamadı: verilen numaraların hepsi kullanılmış."));
}

void TD_Servis::kayitOncesi(db::DataSet& h) {
    IServisFormu* k = form();
    // the values the attempt may change, given back when it fails
    bag_ = {{}, {}, F(h, "BLSVKODU").value(), F(h, "FIS_NO").value()};
    kayit_ = std::make_unique<TBelgeAktarimi>(D_Genel->Lumora_DB, true);
    try {
        // 1. a typed number another slip has (bound values, inside the save)
        if (!Metin(h, "FIS_NO").isEmpty() && numaraKullanilmis(Genel_Q, F(h, "FIS_NO").value(), F(h, "BLSVKODU").value()))
            reddet(T("Bu Fiş Numarası daha önce kaydedilmiş!.."), "FIS_NO", "Dikkat");
        // 2. a number to type
        if (ayar("SROTONO") != QLatin1String("1") && Metin(h, "FIS_NO").trimmed().isEmpty())
            reddet(T("Fiş Numarasını girmelisiniz..."), "FIS_NO", "Dikkat");
        // a slip belongs to an account
        if (sayi(h, "BLCRKODU") < 1) reddet(T("Cari Kart Bilgilerini Girmelisiniz!"), "UNVANI", "Bilgi");
        // 3. the group
        if (k) k->DBComboGRUBUExit();
        // 4. and 5. the pending line, then lines without a stock and without a text go
        if (!ServisHr_T.active()) ServisHr_T.open();
        if (ServisHr_T.editing()) ServisHr_T.post();
        {
            SormadanSil s;
            Bayrak y(yukleniyor_, true);
            for (ServisHr_T.first(); !ServisHr_T.eof();) {
                if (sayi(ServisHr_T, "BLSTKODU") < 1 && Metin(ServisHr_T, "CINSI").trimmed().isEmpty())
                    ServisHr_T.remove();
                else
                    ServisHr_T.next();
            }
        }
        // 6. and 7.
        anahtarAta(F(h, "BLSVKODU"), "SERVIS_GEN");
        fisNumarasi(h);
        // 8. to 10.
        ServisHrAktar();
        ServisKurAktar();
        SeriNoAktar();
    } catch (...) {
        kayitBasarisiz();
        throw;
    }
}

void TD_Servis::ServisHrAktar() {
    db::DataSet& h = Servis_Ds;
    const QVariant k = F(h, "BLSVKODU").value();
    if (!ServisHr_Ds.active()) detaylariAc();
    Bayrak y(yukleniyor_, true);
    // the stored lines the card no longer has
    if (h.state() == db::DataSetState::Edit) {
        QSet<double> kalan;
        for (ServisHr_T.first(); !ServisHr_T.eof(); ServisHr_T.next())
            if (!F(ServisHr_T, "BLSHKODU").isNull()) kalan.insert(sayi(ServisHr_T, "BLSHKODU"));
        SormadanSil s;
        for (ServisHr_Ds.first(); !ServisHr_Ds.eof();) {
            if (!kalan.contains(sayi(ServisHr_Ds, "BLSHKODU"))) ServisHr_Ds.remove();
            else ServisHr_Ds.next();
        }
    }
    // what SERVISHR takes of a line: the same-named writable fields
    std::vector<std::pair<db::Field*, const db::Field*>> alanlar;
    for (int i = 0; i < ServisHr_T.fieldCount(); ++i) {
        const db::Field& s = ServisHr_T.field(i);
        if (!s.isData()) continue;
        db::Field* t = ServisHr_Ds.findField(s.name());
        if (t && t->isData() && !t->readOnly) alanlar.emplace_back(t, &s);
    }
    for (ServisHr_T.first(); !ServisHr_T.eof(); ServisHr_T.next()) {
        const QVariant anahtar = F(ServisHr_T, "BLSHKODU").value();
        if (!anahtar.isNull() && ServisHr_Ds.locate(QStringLiteral("BLSHKODU"), anahtar)) ServisHr_Ds.edit();
        else ServisHr_Ds.append();
        ServisHr_Ds.writeFields([&] {
            for (const auto& [t, s] : alanlar) t->setValue(s->value());
            F(ServisHr_Ds, "BLSRKODU").setValue(k);
        });
        ServisHr_Ds.post();
    }
}

void TD_Servis::ServisKurAktar() {
    if (!SerKur_T.active()) return;
    const QVariant k = F(Servis_Ds, "BLSVKODU").value();
    if (!SerKur_Ds.active()) detaylariAc();
    Bayrak y(yukleniyor_, true);
    for (SerKur_T.first(); !SerKur_T.eof(); SerKur_T.next()) {
        const QVariant anahtar = F(SerKur_T, "BLSKKODU").value();
        if (!anahtar.isNull() && SerKur_Ds.locate(QStringLiteral("BLSKKODU"), anahtar)) SerKur_Ds.edit();
        else SerKur_Ds.append();
        if (!anahtar.isNull()) F(SerKur_Ds, "BLSKKODU").setValue(anahtar);
        F(SerKur_Ds, "BLSRKODU").setValue(k);
        for (const char* n : {"DVZBRM", "DVZ_ALIS", "DVZ_SATIS"}) F(SerKur_Ds, n).setValue(F(SerKur_T, n).value());
        SerKur_Ds.post();
    }
}

void TD_Servis::SeriNoAktar() {
    db::DataSet& h = Servis_Ds;
    const QVariant k = F(h, "BLSVKODU").value();
    if (h.state() == db::DataSetState::Edit) calistir(QStringLiteral("DELETE FROM SERINO_SERVIS\nWHERE BLSVKODU=:K"), {k});
    if (!Seri_T.active()) return;
    if (!SeriNo_Ds.active()) detaylariAc();
    Bayrak y(yukleniyor_, true);
    Bayrak s(ServSeriAcik, false);
    const QVariant no = F(h, "FIS_NO").value();
    for (Seri_T.first(); !Seri_T.eof(); Seri_T.next()) {
        SeriNo_Ds.append();
        TZtGenelCmp::AssignDsRecord(Seri_T, SeriNo_Ds, {QStringLiteral("BLSSKODU")});
        F(SeriNo_Ds, "BLSVKODU").setValue(k);
        F(SeriNo_Ds, "SERVIS_NO").setValue(no);
        SeriNo_Ds.post();
        Seri_T.edit();
        F(Seri_T, "SERVIS_NO").setValue(no);
        Seri_T.post();
    }
}

void TD_Servis::kayitBasarisiz() {
    if (auto t = std::move(kayit_)) t->Rollback();
    db::DataSet& h = Servis_Ds;
    if (h.editing()) {
        // what the attempt drew names nothing now: the typed values come back
        if (F(h, "BLSVKODU").value() != bag_.Fis) F(h, "BLSVKODU").setValue(bag_.Fis);
        if (F(h, "FIS_NO").value() != bag_.FisNo) F(h, "FIS_NO").setValue(bag_.FisNo);
    }
    try {
        detaylariAc();
    } catch (...) {
        // the failure that brought us here is the one to report
    }
}

void TD_Servis::kayitSonrasi(db::DataSet& h) {
    try {
        if (auto t = std::move(kayit_)) t->Commit();
        else VeriModuluCommit(D_Genel->Lumora_DB);
    } catch (...) {
        kayitBasarisiz();
        throw;
    }
    // the working set takes the stored rows and their keys
    detaylariAc();
    ServisHrYukle();
    SerKurYukle();
    seriYukle();
    SeriHrDoldur();
    KaydedilenServisBlKodu = sayi(h, "BLSVKODU");
}

// ---- the delete

void TD_Servis::silmeOncesi(db::DataSet& d) {
    if (!ZtGenel1 || ZtGenel1->MesajGosterONAY(mtKayitSil) != mrYes) db::Abort();
    silme_ = std::make_unique<TBelgeAktarimi>(D_Genel->Lumora_DB, true);
    try {
        if (ServisFormAcik) {
            Bayrak y(yukleniyor_, true);
            ServisHr_T.emptyDataSet();
        }
        SilmeLoguYaz(QStringLiteral("SERVIS"), d);
        if (!ServisHr_Ds.active()) detaylariAc();
        SormadanSil s;
        Bayrak y(yukleniyor_, true);
        while (!ServisHr_Ds.isEmpty()) ServisHr_Ds.remove();
        while (!SeriNo_Ds.isEmpty()) SeriNo_Ds.remove();
        calistir(QStringLiteral("DELETE FROM SERVISKUR\nWHERE BLSRKODU=:K"), {F(d, "BLSVKODU").value()});
    } catch (...) {
        silmeBasarisiz();
        throw;
    }
}

void TD_Servis::silmeBasarisiz() {
    if (auto t = std::move(silme_)) t->Rollback();
    try {
        // the slip stays whole, on the card too
        detaylariAc();
        seriYukle();
        ServisHrYukle();
        SerKurYukle();
        SeriHrDoldur();
    } catch (...) {
    }
}

void TD_Servis::silmeSonrasi() {
    try {
        if (auto t = std::move(silme_)) t->Commit();
        else VeriModuluCommit(D_Genel->Lumora_DB);
    } catch (...) {
        silmeBasarisiz();
        throw;
    }
    ServisDurum = 0;
    if (IServisFormu* k = form()) k->ServisButonayarla(0);
    KaydedilenServisBlKodu = 0;
    calismaSetiniBosalt();
}

// ---- the copies of a conversion

namespace {

QString kopyaNotu(db::DataSet& h) {
    return T("Servis Fiş No : ") + Metin(h, "FIS_NO") + T("; Geliş Tarihi : ") +
           F(h, "GEL_TARIHI").asDate().toString(QStringLiteral("dd.MM.yyyy"));
}

void bosalt(std::initializer_list<db::DataSet*> l) {
    for (db::DataSet* t : l) {
        if (!t->active()) t->open();
        static_cast<db::MemDataSet*>(t)->emptyDataSet();
    }
}

} // namespace

QString TD_Servis::FaturaKopyasiHazirla() {
    db::DataSet& h = Servis_Ds;
    bosalt({&CopySrv_T, &CopySrvHr_T, &CopyKur_T, &CopySeri_T});
    CopySrv_T.append();
    TZtGenelCmp::AssignDsRecord(h, CopySrv_T, {});
    F(CopySrv_T, "KPBDVZ_ST").setValue(F(h, "KPBDVZ").value());
    CopySrv_T.post();
    for (ServisHr_Ds.first(); !ServisHr_Ds.eof(); ServisHr_Ds.next()) {
        CopySrvHr_T.append();
        TZtGenelCmp::AssignDsRecord(ServisHr_Ds, CopySrvHr_T, {});
        CopySrvHr_T.post();
    }
    {
        Bayrak y(yukleniyor_, true);
        for (SerKur_T.first(); !SerKur_T.eof(); SerKur_T.next()) {
            CopyKur_T.append();
            TZtGenelCmp::AssignDsRecord(SerKur_T, CopyKur_T, {});
            CopyKur_T.post();
        }
        for (Seri_T.first(); !Seri_T.eof(); Seri_T.next()) {
            CopySeri_T.append();
            TZtGenelCmp::AssignDsRecord(Seri_T, CopySeri_T, {});
            CopySeri_T.post();
        }
    }
    KopyaCariKodu = Metin(h, "CARIKODU");
    KopyaPazarlamaciKodu = sayi(h, "PERSONEL2K");
    KopyaFisVar = true;
    KopyaKaynak = QStringLiteral("SERVIS");
    return kopyaNotu(h);
}

QString TD_Servis::IrsaliyeKopyasiHazirla() {
    if (!D_Irsaliye) throw db::Error(T("İrsaliye modülü bulunmuyor."));
    db::DataSet& h = Servis_Ds;
    TD_Irsaliye& irs = *D_Irsaliye;
    bosalt({&irs.CIrs_T, &irs.CIrsHr_T, &irs.CIrsKur_T, &irs.CIrsSeri_T});
    irs.CIrs_T.append();
    TZtGenelCmp::AssignDsRecord(h, irs.CIrs_T, {});
    F(irs.CIrs_T, "TEL1").setValue(F(h, "TELEFONU").value());
    F(irs.CIrs_T, "KPBDVZ_ST").setValue(F(h, "KPBDVZ").value());
    irs.CIrs_T.post();
    {
        Bayrak y(yukleniyor_, true);
        int sira = 0;
        for (ServisHr_T.first(); !ServisHr_T.eof(); ServisHr_T.next()) {
            ++sira;
            irs.CIrsHr_T.append();
            TZtGenelCmp::AssignDsRecord(ServisHr_T, irs.CIrsHr_T, {});
            F(irs.CIrsHr_T, "BLSSNKODU").setValue(sira);
            irs.CIrsHr_T.post();
            // the line's serials, relinked to the note's line number
            const double bag = sayi(ServisHr_T, "BLSNKODU");
            for (Seri_T.first(); !Seri_T.eof(); Seri_T.next()) {
                if (sayi(Seri_T, "BLSHKODU") != bag) continue;
                irs.CIrsSeri_T.append();
                TZtGenelCmp::AssignDsRecord(Seri_T, irs.CIrsSeri_T, {});
                F(irs.CIrsSeri_T, "BLSSNKODU").setValue(sira);
                irs.CIrsSeri_T.post();
            }
        }
        for (SerKur_T.first(); !SerKur_T.eof(); SerKur_T.next()) {
            irs.CIrsKur_T.append();
            TZtGenelCmp::AssignDsRecord(SerKur_T, irs.CIrsKur_T, {});
            irs.CIrsKur_T.post();
        }
        ServisHr_T.first();
    }
    KopyaCariKodu = Metin(h, "CARIKODU");
    KopyaFisVar = true;
    KopyaKaynak = QStringLiteral("SERVIS");
    return kopyaNotu(h);
}
