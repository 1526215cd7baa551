// Rules of the current-account movements (CARIHR): defaults, checks,
// numbers, the debit and credit split, the protection of document-made
// movements, transfers, and what follows a save or a delete.
#include "accounts/D_CariIc.h"
#include "accounts/D_CariU.h"

#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "company/Oturum.h"
#include "documents/common/BelgeRutin.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/mainwindow/MesajF.h"

#include <QComboBox>
#include <cmath>

using namespace cari;

// -1 means that no paid amount is remembered. beforeEdit stores the old amount of a paid
// instalment, and the save, the cancel and the delete put -1 back.
double EskiOdenenTaksit = -1;
// Holds the key of the movement being deleted while the steps after the delete run; 0 at other
// times.
double SilinenHrKodu = 0;
TCariHrDiyaloglari CariHrDiyaloglari;

namespace {

// Without ZtGenel1 the answer counts as No, so the delete is refused.
bool silmeOnayi() { return ZtGenel1 && ZtGenel1->MesajGosterONAY(mtKayitSil) == mrYes; }

bool odenmisTaksit(db::DataSet& d) { return bir(d, "TAKSIT") && bir(d, "ODEDI"); }

[[noreturn]] void durKutu(const char* text, const char* caption, int flags = 0) {
    kutu(T(text), caption, flags);
    db::Abort();
}

// The information message, then the silent abort (also when a message hook answers it).
[[noreturn]] void durBilgi(const char* text) {
    if (ZtGenel1) ZtGenel1->MesajBilgiExit(true, T(text), 1);
    db::Abort();
}

// A document-made movement edited or deleted from elsewhere: refused after
// the warning, or allowed after the question when the setting allows it.
bool belgeHareketi(const QString& mudahale, const char* tur, const char* bolum, const char* secenek) {
    // The opening of the text serves both outcomes: the refusal adds how to change the setting,
    // the question adds the warning about the accounts.
    const QString bas = T("Bu Hareket ") + T(tur) + T(" Hareketidir!\rDüzenleme/Silme işlemleri için ") + T(bolum) +
                        T(" bölümünü kullanınız.\r");
    if (mudahale != QLatin1String("1")) {
        kutu(bas + T("Yada Ayarlar bölümünden\r") + T(secenek) + T(" hareketlerine mudahale edilsin seçeneğini seçiniz"),
             "Uyarı", 0x30);
        return false;
    }
    return kutu(bas + T("Aksi taktirde hesaplarda problem olabilir devam etmek istiyor musunuz?"), "Dikkat", 0x34) == mrYes;
}

// An unlisted form gives an empty code, and hareketSilmeOncesi then writes no delete log.
QString silmeKodu(const QString& form) {
    if (form == QLatin1String("K_CariHrkF")) return QStringLiteral("CH");
    if (form == QLatin1String("K_CekSenHrkF")) return QStringLiteral("CSHR");
    if (form == QLatin1String("K_TaksitHrkF")) return QStringLiteral("TKHR");
    return {};
}

} // namespace

// Each flag is tested only while its own document is neither open nor being saved, so a document
// can change its own movement freely. A refusal does not end the method: a movement with two flags
// can bring up two messages.
bool TD_Cari::FatIrsBagKontrol() {
    db::DataSet& d = CariHr_Ds;
    bool izin = true;
    if (!FaturaFormuAktif && !FaturaYaziliyor && bir(d, "FATCARI") &&
        !belgeHareketi(ayar("FATIRS_MUDAHALE"), "Fatura", "fatura", "Fatura"))
        izin = false;
    if (!IrsaliyeFormAcik && !IrsaliyeYaziliyor && bir(d, "IRSCARI") &&
        !belgeHareketi(ayar("FATIRS_MUDAHALE"), "İrsaliye", "irsaliye", "İrsaliye"))
        izin = false;
    if (!NakliyeKartAcik && bir(d, "NAKCARI") && !belgeHareketi(ayar("NAK_MUDAHALE"), "Nakliye", "Nakliye", "Nakliye"))
        izin = false;
    return izin;
}

// Deletes the other half of a transfer by the key that hareketSilmeOncesi kept in YedekBlTrKodu. A
// half that no longer exists is passed over without a message. CariHr_Ara_Ds is reused for this,
// so the rows it held before are gone afterwards.
void TD_Cari::TransferHrAyarla() {
    TZtAdQuery& q = CariHr_Ara_Ds;
    q.close();
    q.sql() = {QStringLiteral("SELECT * FROM CARIHR WHERE BLCHKODU=:BLCHKODU")};
    q.paramByName(QStringLiteral("BLCHKODU")).setValue(YedekBlTrKodu);
    q.open();
    if (!q.isEmpty()) {
        q.remove();
        if (ZtGenel1)
            ZtGenel1->MesajBilgi(QString::number(YedekBlTrKodu, 'f', 0) + T(" nolu Cari Hareketi Virman hareketine") +
                                     QStringLiteral("\r\n") + T("bağlı olduğu için silindi..."),
                                 1);
    }
    YedekBlTrKodu = 0;
    q.close();
}

// Answers from the open card when it is the same account and asks the database otherwise, because
// a movement may belong to an account that is not on the screen.
bool TD_Cari::kartDovizli(const QVariant& BLCRKODU) {
    if (Cari_Ds.active() && !Cari_Ds.isEmpty() && f(Cari_Ds, "BLCRKODU").value() == BLCRKODU)
        return bir(Cari_Ds, "DVZKUL");
    return D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT DVZKUL FROM CARI WHERE BLCRKODU=?"), {BLCRKODU}).toString() ==
           QLatin1String("1");
}

// A hold that is already open is kept, so a second call starts nothing new.
void TD_Cari::hareketKaydiBasla() {
    if (!hareketKaydi_) hareketKaydi_ = std::make_unique<TBelgeAktarimi>(D_Genel->Lumora_DB);
}

// The member is emptied before Commit runs. If Commit throws, a following hareketKaydiIptal finds
// no hold and does not roll back the same one twice.
void TD_Cari::hareketKaydiBitir() {
    if (auto h = std::move(hareketKaydi_)) h->Commit();
    else commit();
}

void TD_Cari::hareketKaydiIptal() {
    if (auto h = std::move(hareketKaydi_)) h->Rollback();
}

void TD_Cari::hareketKurallari() {
    db::DataSet& hr = CariHr_Ds;
    hr.beforeInsert = [this](db::DataSet&) {
        if (CariHrFormAcik && K_CariHrkF) {
            // Keeps the form's controls from following the half-filled new row; afterInsert
            // enables the source again.
            CariHr_S.enabled = false;
            if (QWidget* c = kontrol(K_CariHrkF->Form, "DBComboBox1")) c->setEnabled(true);
        }
        if (CekSenHrkAcik && K_CekSenHrkF)
            if (QWidget* c = kontrol(K_CekSenHrkF->Form, "DBComboBox1")) c->setEnabled(true);
    };
    hr.afterInsert = [this](db::DataSet& d) {
        // Enables the source again on each way out, so an exception while the defaults are set
        // does not leave the form cut off from its data.
        struct Ac {
            db::DataSource& s;
            ~Ac() { s.enabled = true; }
        } ac{CariHr_S};
        db::DataSet& k = Cari_Ds;
        const bool kart = k.active() && !k.isEmpty();
        // Gives a null value when no card is open, so a movement can be started without an account
        // on the screen.
        auto kartin = [&](const char* n) { return kart ? f(k, n).value() : QVariant(); };
        f(d, "TARIHI").setValue(QDate::currentDate());
        f(d, "VADE").setValue(QDate::currentDate());
        f(d, "ADSOYAD").setValue(kart ? s(k, "ADI") + QLatin1Char(' ') + s(k, "SOYADI") : QVariant());
        for (const char* n : {"UNVANI", "GRUBU", "ALTGRUP", "CARIKODU"}) f(d, n).setValue(kartin(n));
        f(d, "OZEL_KOD").setValue(kartin("OZEL_KOD"));
        f(d, "CROZELKODU").setValue(kartin("OZEL_KOD"));
        // TUTAR_TURU "1" is the debit side; the CH_TUTAR_TURU setting may replace it below, though
        // not for cheque and note movements.
        for (auto [n, v] : {std::pair{"TAKSIT", "0"}, std::pair{"ODEDI", "1"}, std::pair{"TUTAR_TURU", "1"},
                            std::pair{"FATCARI", "0"}, std::pair{"IRSCARI", "0"}, std::pair{"CS_CIROLANDI", "0"}})
            f(d, n).setValue(QString::fromLatin1(v));
        if (CekSenHrkAcik) {
            f(d, "IS_TURU").setValue(CekIslemi ? T("Çek") : T("Senet"));
            f(d, "CEK_BAGNO").setValue(0.0);
        } else {
            f(d, "IS_TURU").setValue(ayar("CH_IS_TURU"));
            const QString taraf = ayar("CH_TUTAR_TURU");
            if (!taraf.isEmpty()) f(d, "TUTAR_TURU").setValue(taraf);
        }
        f(d, "DVZBRM").setValue(kartin("DVZBRM"));
        // A currency movement needs both the program setting and a card with DVZKUL. If either is
        // missing, KPBDVZ becomes "1", which makes TUTAR rather than DOVIZ the amount that counts.
        if (!dovizKullan() || !(kart && bir(k, "DVZKUL"))) {
            f(d, "DVZKUL").setValue(QStringLiteral("0"));
            f(d, "KPBDVZ").setValue(QStringLiteral("1"));
            f(d, "DVZ_HSISLE").setValue(QStringLiteral("0"));
        } else {
            const QString islem = ayar("CHDVZKUL");
            f(d, "DVZKUL").setValue(islem);
            f(d, "KPBDVZ").setValue(islem == QLatin1String("1") ? ayar("CHKPBDVZ") : QStringLiteral("1"));
            f(d, "DVZ_HSISLE").setValue(islem == QLatin1String("1") ? ayar("CHDVZ_HES_ISLE") : QStringLiteral("0"));
        }
        f(d, "KAYDEDEN").setValue(AktifKullanici);
        if (CariHrFormAcik && K_CariHrkF) {
            // The guard would enable the source only at the end of the handler, which is too late
            // for the grid update and the change handler called here.
            CariHr_S.enabled = true;
            if (QWidget* g = kontrol(K_CariHrkF->Form, "RxDBGrid1")) g->update();
            cagir(K_CariHrkF->DBComboBox1DataChange);
        }
    };
    // Aborting here stops the edit before it starts. The amount of a paid instalment is remembered
    // in the column it was entered in, TUTAR for local money and DOVIZ otherwise, so that the save
    // compares like with like.
    hr.beforeEdit = [this](db::DataSet& d) {
        if (!FatIrsBagKontrol()) db::Abort();
        if (TaksitHrkKartAcik && odenmisTaksit(d))
            EskiOdenenTaksit = f(d, bir(d, "KPBDVZ") ? "TUTAR" : "DOVIZ").asFloat();
    };
    hr.afterEdit = [](db::DataSet& d) {
        f(d, "DUZENLEYEN").setValue(AktifKullanici);
        // Only a movement that already carries an approval code is marked as changed; an empty
        // code stays empty.
        if (!f(d, "ONAY_KODU").isNull()) f(d, "ONAY_KODU").setValue(T("Değişti"));
    };
    // The hold opens before the checks because they may also write the cheque or note. The catch
    // takes in the silent aborts too, so a refused save leaves no hold open for the next one.
    hr.beforePost = [this](db::DataSet& d) {
        hareketKaydiBasla();
        try {
            hareketOncesiKayit(d);
        } catch (...) {
            hareketKaydiIptal();
            throw;
        }
    };
    hr.onPostError = [this](db::DataSet&, const db::Error&, db::ErrorAction&) { hareketKaydiIptal(); };
    hr.afterPost = [this](db::DataSet& d) {
        // the movement and its cash, bank and cheque sides commit together or not at all
        try {
            KasaHareketAyarla();
            BankaHareketAyarla();
            hareketKaydiBitir();
        } catch (...) {
            hareketKaydiIptal();
            throw;
        }
        // inside a document's save a failure here rolls the whole document
        // back; on its own the movement is committed and the failure only reported
        if (BelgeAktariliyor) {
            hareketSonrasiKayit(d);
            return;
        }
        platform::runAtBoundary([&] {
            hareketSonrasiKayit(d);
            return true;
        });
    };
    // The remembered amount must go as well, or the next paid instalment saved would be compared
    // with the amount of this one.
    hr.afterCancel = [this](db::DataSet& d) {
        EskiOdenenTaksit = -1;
        rollback();
        CariHr_DsAfterScroll(d);
    };
    hr.beforeDelete = [this](db::DataSet& d) {
        hareketKaydiBasla();
        try {
            hareketSilmeOncesi(d);
        } catch (...) {
            hareketKaydiIptal();
            throw;
        }
    };
    hr.onDeleteError = [this](db::DataSet&, const db::Error&, db::ErrorAction&) {
        SilinenHrKodu = 0;
        YedekBlTrKodu = 0;
        hareketKaydiIptal();
    };
    // The row is already deleted but not yet committed. A failure in the cash, bank or transfer
    // step therefore brings it back through the rollback, and the remembered keys are cleared so
    // that the next delete does not use them.
    hr.afterDelete = [this](db::DataSet&) {
        try {
            hareketSonrasiSilme();
        } catch (...) {
            SilinenHrKodu = 0;
            YedekBlTrKodu = 0;
            EskiOdenenTaksit = -1;
            hareketKaydiIptal();
            throw;
        }
    };
}

// The field checks come first, so a movement they refuse draws no key and writes no cheque.
// Numbers follow, then the document, and the debit and credit split last.
void TD_Cari::hareketOncesiKayit(db::DataSet& d) {
    const bool kpb = bir(d, "KPBDVZ");
    // An instalment remembered at 500 cannot be saved with 400. At -1 nothing was remembered, as
    // with a new row, and the test is skipped.
    if (TaksitHrkKartAcik && odenmisTaksit(d) && EskiOdenenTaksit != -1 &&
        f(d, kpb ? "TUTAR" : "DOVIZ").asFloat() != EskiOdenenTaksit)
        durBilgi("Daha önce eksik ödeme yapıldığı için tutarı değiştiremezsiniz !");
    if ((TaksitHrkKartAcik || TaksitListesiAcik || TaksitKartAcik) && !CariHrFormAcik) {
        if (bir(d, "TAKSIT") && f(d, "TK_TUTAR").asFloat() <= 0) durKutu("Taksit Tutarını girmelisiniz!", "Dikkat");
        if (odenmisTaksit(d)) {
            const QString tur = s(d, "TAK_ODTURU");
            if (f(d, "TAK_ODTURU").isNull()) durKutu("Taksit İşlem Türünü girmelisiniz!", "Dikkat");
            if ((tur == QLatin1String("Slip") || tur == QLatin1String("Kredi Kartı") || tur == QLatin1String("Dekont")) &&
                f(d, "BANKA_ADI").isNull())
                durKutu("Banka adını girmelisiniz!", "Dikkat");
        }
        // A new instalment takes its planned amounts as the movement's amounts. This must precede
        // the split at the end, which reads TUTAR and DOVIZ.
        if (d.state() == db::DataSetState::Insert && EkrandakiIlkForm() != QLatin1String("K_CariVadeFarkiF")) {
            f(d, "TUTAR").setValue(f(d, "TK_TUTAR").value());
            f(d, "DOVIZ").setValue(f(d, "TK_DOVIZ").value());
        }
    } else if (f(d, "TUTAR").asFloat() <= 0 && !FaturaFormuAktif && !FaturaYaziliyor && !IrsaliyeFormAcik && !IrsaliyeYaziliyor &&
               !K_CalismaYilDvF) {
        // Reached only outside the instalment screens. An amount of 0 passes while an invoice or
        // waybill is open or being saved, or while K_CalismaYilDvF exists.
        durKutu("İşlem Tutarını girmelisiniz!", "Dikkat");
    }
    if (CariHrFormAcik && K_CariHrkF) {
        QWidget* form = K_CariHrkF->Form;
        if (f(d, "IS_TURU").isNull()) {
            kutu(T("İşlem türünü girmelisiniz!"), "Dikkat", 0);
            odakla(form, "DBComboBox1");
            db::Abort();
        }
        if (f(d, "TARIHI").isNull()) {
            kutu(T("İşlem tarihini girmelisiniz!"), "Dikkat", 0);
            odakla(form, "DBDateEdit1");
            db::Abort();
        }
        QWidget* banka = kontrol(form, "GroupBoxBANKA");
        // The bank name is demanded only when the form shows its bank group, so the rule follows
        // the chosen kind of movement.
        if (banka && banka->isVisibleTo(form) && f(d, "BANKA_ADI").isNull()) durKutu("Banka adını giriniz...", "Bilgi", 0x40);
        // Once saved from its own form, the movement no longer counts as made by an invoice, and
        // FatIrsBagKontrol stops asking the invoice question for it.
        f(d, "FATCARI").setValue(QStringLiteral("0"));
        if (s(d, "IS_TURU") == QLatin1String("Nakit") && s(d, "KASA_ADI").isEmpty()) durBilgi("Kasa Adını giriniz...");
    }
    // entered in local money and held on the currency balance: a rate of 0
    // would leave the currency balance unmoved by this movement (the entry
    // forms and the cheque/note forms convert at a rate of 0 to 0)
    if (((CariHrFormAcik && K_CariHrkF) || (CekSenHrkAcik && (K_CekSenHrkF || CSBordro))) && HareketDovizDurumu() == 1 && bir(d, "KPBDVZ") &&
        bir(d, "DVZ_HSISLE") && DovizIslemKuru(1, f(d, "DVZ_ALIS").asFloat(), f(d, "DVZ_SATIS").asFloat()) == 0) {
        kutu(s(d, "DVZBRM") + T(" para biriminin ") + f(d, "TARIHI").asDate().toString(QStringLiteral("dd.MM.yyyy")) +
                 T(" tarihli kuru 0 olduğu için döviz tutarı hesaplanamadı. Kur girilmeden hareket kaydedilemez."),
             "Dikkat", 0x30);
        if (CariHrFormAcik && K_CariHrkF) odakla(K_CariHrkF->Form, "RxDBKPB");
        db::Abort();
    }
    if (CariHrFormAcik || TopluCariHrAcik || TaksitListesiAcik || TaksitHrkKartAcik)
        if (!BankaHesapKontrol()) db::Abort();
    teminatBagla(d);
    // The account must be known before the split, because kartDovizli looks it up by this key.
    if (f(d, "BLCRKODU").isNull() && Cari_Ds.active()) f(d, "BLCRKODU").setValue(f(Cari_Ds, "BLCRKODU").value());
    GenIdAta(D_Genel->NewKodu_SQL, f(d, "BLCHKODU"), QStringLiteral("CARIHR_GEN"));
    for (const char* n : {"DVZKUL", "DVZ_HSISLE", "TAKSIT", "ODEDI"})
        if (f(d, n).isNull()) f(d, n).setValue(QStringLiteral("0"));
    // Only a new movement without a number draws one; a typed number is kept. This must happen
    // before CekSenKaydet, which copies EVRAKNO to the cheque or note.
    if (ayar("CHOTONO") == QLatin1String("1") && d.state() == db::DataSetState::Insert && f(d, "EVRAKNO").isNull()) {
        QString hata;
        const qint64 n = GenIdAl(D_Genel->NewKodu_SQL, QStringLiteral("CARIHRKODU_GEN"), 1, &hata);
        // a failed draw never gives a number ending in "-1"
        if (n < 0) {
            if (ZtGenel1)
                ZtGenel1->MesajBilgi(T("Otomatik evrak numarası alınamadı; kayıt yapılmadı.") + QStringLiteral("\r\n") + hata);
            db::Abort();
        }
        f(d, "EVRAKNO").setValue(ayar("CHBASEK") + NumaraSifirDoldur(QString::number(n), ayar("CHBASSAYI")) +
                                 ayar("CHSONEK"));
    }
    // Runs while the movement is still unposted, so the CEK_BAGNO it writes is saved with it. With
    // the cheque card itself open the step is left out.
    if ((CekSenHrkAcik || NakliyeKartAcik) && !CekSenKartAcik && !CekSenKaydet()) {
        rollback();
        db::Abort();
    }
    // the split follows the movement's own account, whichever card Cari_Ds shows
    const double tutar = f(d, "TUTAR").asFloat(), doviz = f(d, "DOVIZ").asFloat();
    const bool borc = bir(d, "TUTAR_TURU");
    // The currency columns are filled only when the program, the movement and the account all use
    // currency and the movement is to count on the currency balance; otherwise both are 0.
    if (dovizKullan() && bir(d, "DVZKUL") && bir(d, "DVZ_HSISLE") && kartDovizli(f(d, "BLCRKODU").value())) {
        f(d, "DVZ_BTUT").setValue(borc ? doviz : 0.0);
        f(d, "DVZ_ATUT").setValue(borc ? 0.0 : doviz);
    } else {
        f(d, "DVZ_BTUT").setValue(0.0);
        f(d, "DVZ_ATUT").setValue(0.0);
    }
    // A debit of 250 gives KPB_BTUT 250 and KPB_ATUT 0. The other side is written as 0 on purpose:
    // after a change from debit to credit no old amount stays behind.
    f(d, "KPB_BTUT").setValue(borc ? tutar : 0.0);
    f(d, "KPB_ATUT").setValue(borc ? 0.0 : tutar);
}

void TD_Cari::hareketSonrasiKayit(db::DataSet& d) {
    if (!K_CalismaYilDvF && !K_ExcelCariF) CariLimitKontrol();
    if ((TaksitHrkKartAcik || TaksitListesiAcik || TaksitKartAcik) && !CariHrFormAcik &&
        EkrandakiIlkForm() != QLatin1String("K_TaksitOdemeF") && odenmisTaksit(d)) {
        const QDate odeme = f(d, "TAK_ODTRH").asDate(), vade = f(d, "VADE").asDate();
        // An instalment due on 1 March and paid on 11 March gives Gun 10. Payment on the due date
        // or earlier offers no late charge.
        if (odeme.isValid() && vade.isValid() && odeme > vade && CariHrDiyaloglari.VadeFarki) {
            // the list's row only while it is this movement; else (paid on the
            // card, the list closed or on another row) the saved instalment
            db::DataSet& liste = CariHr_Ara_Ds;
            const bool listedeki = liste.active() && !liste.isEmpty() &&
                                   f(liste, "BLCHKODU").asFloat() == f(d, "BLCHKODU").asFloat();
            db::DataSet& a = listedeki ? liste : d;
            const bool dvz = dovizKullan() && s(a, "KPBDVZ") == QLatin1String("0") && bir(a, "DVZ_HSISLE");
            TCariVadeFarki v;
            v.BLCRKODU = f(a, "BLCRKODU").asFloat();
            v.TutarTuru = s(a, "TUTAR_TURU");
            v.Tutar = f(a, dvz ? "DOVIZ" : "TUTAR").asFloat();
            v.Doviz = dvz ? s(a, "DVZBRM") : ayar("PARA_SIMGE");
            v.Aciklama = T("Taksit Gecikme Cezası");
            v.Gun = int(vade.daysTo(odeme));
            // The values are captured by copy, so the dialog does not depend on the row that was
            // current during the save.
            TBelgeAktarimi::Sonra([v] { CariHrDiyaloglari.VadeFarki(v); });
        }
        const bool kpb = bir(d, "KPBDVZ");
        const double odenen = f(d, kpb ? "TUTAR" : "DOVIZ").asFloat(), plan = f(d, kpb ? "TK_TUTAR" : "TK_DOVIZ").asFloat();
        // With a plan of 500 and a payment of 300 the dialog opens. A later save that leaves the
        // 300 unchanged does not open it again, since it equals the remembered amount.
        if (odenen != EskiOdenenTaksit && plan != odenen && CariHrDiyaloglari.TaksitOdeme)
            TBelgeAktarimi::Sonra([] { CariHrDiyaloglari.TaksitOdeme(); });
    }
    if (!BelgeAktariliyor) TBelgeAktarimi::Sonra([] { MesajFGoster(); });
    // Reset only now, because the comparison above still needs the old amount.
    EskiOdenenTaksit = -1;
    if (CekSenHrkAcik) CariHr_DsAfterScroll(d);
}

void TD_Cari::hareketSilmeOncesi(db::DataSet& d) {
    if (d.editing()) {
        bilgiKutusu(CekSenHrkAcik ? "Lütfen Çek/Senet Hareket kaydını tamamlayınız!.."
                                  : "Lütfen Cari Hareket kaydını tamamlayınız!..",
                    "Bilgi");
        db::Abort();
    }
    if (!FatIrsBagKontrol()) db::Abort();
    // Deletes made by the program itself clear SilmeOnayiSor and skip both the question and the
    // cheque check, except that an open NakliyeKartAcik still brings the cheque check. The
    // question comes first, so a No leaves the document untouched.
    if (SilmeOnayiSor || NakliyeKartAcik) {
        if (SilmeOnayiSor && !silmeOnayi()) db::Abort();
        CekSenSilmeKontrol();
    }
    const QString kod = silmeKodu(EkrandakiIlkForm());
    if (!kod.isEmpty()) SilmeLoguYaz(kod, d);
    // Both keys are read now because the row is gone when hareketSonrasiSilme needs them.
    SilinenHrKodu = f(d, "BLCHKODU").asFloat();
    YedekBlTrKodu = f(d, "BLTRKODU").asFloat();
}

// The other half of a transfer is removed before the hold is committed, so both halves go
// together. SilinenHrKodu is cleared only after the cash and bank steps have run.
void TD_Cari::hareketSonrasiSilme() {
    KasaHareketAyarla();
    BankaHareketAyarla();
    if (YedekBlTrKodu > 0) TransferHrAyarla();
    hareketKaydiBitir();
    SilinenHrKodu = 0;
    EskiOdenenTaksit = -1;
}
