// The currency checks of the main window: a currency exists, a rate exists
// for a currency and a date, the daily check after login and company switch.
#include "shell/generaldata/Doviz.h"

#include "core/general/ZtGenel.h"
#include "core/util/ZtStorage.h"
#include "platform/Clock.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/GenelRutinler.h"

#include <stdexcept>

TZtStorage* KurAyarIni = nullptr;

namespace {

db::Field& f(db::DataSet& ds, const char* n) { return ds.fieldByName(QLatin1String(n)); }

// Opens the settings when they are closed, so the checks also work early in a session; D_Genel
// must already exist.
QString ayar(const char* n) {
    TZtAdQuery& a = D_Genel->Ayar_Ds;
    if (!a.active()) a.open();
    const db::Field* fl = a.findField(QLatin1String(n));
    return fl ? fl->asString() : QString();
}

QString T(const char* s) {
    const QString t = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(t) : t;
}

// Without ZtGenel1 nobody can be asked and the answer is no, which also ends the question loops
// below.
bool evet(const QString& s) { return ZtGenel1 && ZtGenel1->MesajYESNO(s) == mrYes; }

// Sets the statement only when the dataset is closed; one that is already open keeps the rows and
// the position it has.
void dovizAc() {
    TZtAdQuery& d = D_Genel->Doviz_Ds;
    if (!d.active()) {
        d.setSql(QStringLiteral("SELECT * FROM DOVIZ"));
        d.open();
    }
}

// Counts in the database and not in Doviz_Ds, so currencies added through the card are seen even
// if the dataset has not been read again.
int dovizSayisi() { return D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM DOVIZ")).toInt(); }

} // namespace

bool DovizKullan() { return ayar("DVZKUL") == QLatin1String("1"); }

// The movement kind becomes part of the column name: Islem 2 reads DVZ_ISLEM2, and with "1" there,
// rates of 30 buying and 31 selling give 30.
double DovizIslemKuru(int Islem, double Alis, double Satis) {
    const QByteArray n = "DVZ_ISLEM" + QByteArray::number(Islem);
    return ayar(n.constData()) == QLatin1String("1") ? Alis : Satis;
}

// Repeats until the currency is found or the user declines. Closing the card without adding the
// currency brings the question back. With currencies switched off it is always true.
bool Doviz_BirimKontrol(const QString& Simge) {
    if (!DovizKullan()) return true;
    for (;;) {
        dovizAc();
        if (D_Genel->Doviz_Ds.locate(QStringLiteral("SIMGE"), Simge)) return true;
        // without the currency card nothing can be added: the fact alone, no question
        if (!doviz::formlar().DovizKarti) {
            if (ZtGenel1) ZtGenel1->MesajBilgi(T("Döviz Tablonuzda ( ") + Simge + T(" ) Para Birimi Mevcut Değil.."));
            return false;
        }
        if (!evet(T("Döviz Tablonuzda ( ") + Simge + T(" ) Para Birimi Mevcut Değil..") + QLatin1Char('\r') +
                  T("Şimdi eklemek istermisiniz ?")))
            return false;
        DovizSonrasiKontrol = false;
        YeniDovizSimgesi = Simge;
        doviz::DovizKartiAc();
        D_Genel->Doviz_Ds.close();  // the card may have added it: read again
    }
}

// On true, KurAlis and KurSatis hold the rates to price with; on false they stay 0. A Yes opens
// the rate entry and the search starts again, a No tries the rates stored with the currency
// itself.
bool Doviz_KurKontrol(const QString& Simge, const QDate& Tarih) {
    // The check is skipped only when currencies are off and no valid date is given; with a valid
    // date it runs in either case.
    if (!DovizKullan() && !Tarih.isValid()) return true;
    // Its destructor acts on every way out, exceptions included. A single check lets the next one
    // sound again, while during the daily run the flag is kept so the whole run sounds once.
    struct SesSifirla {
        ~SesSifirla() {
            if (!GunlukKurKontrolu) KurSesCalindi = false;
        }
    } ses;
    TZtAdQuery& hr = D_Genel->DovizHr_Ds;
    for (;;) {
        // Cleared on each round, so a failed search cannot leave the rates of an earlier currency
        // in place.
        KurAlis = KurSatis = 0;
        hr.close();
        hr.setSql(QStringLiteral("SELECT * FROM DOVIZHR\nWHERE BLDHKODU > 0\nAND SIMGE=:SIMGE\nAND TARIH=:TARIH"));
        hr.paramByName(QStringLiteral("SIMGE")).setValue(Simge);
        hr.paramByName(QStringLiteral("TARIH")).setValue(Tarih);
        hr.open();
        if (!hr.isEmpty()) {
            hr.last();
            KurAlis = f(hr, "ALIS").asFloat();
            KurSatis = f(hr, "SATIS").asFloat();
            return true;
        }
        if (!KurSesCalindi) {
            KurSesCalindi = true;
            SesCal(ayar("SES_SORUKURGIRISI"), ayar("SES_YOLSORUKURGIRIS"));
        }
        const QString soru = Simge + T(" Dövizine ait ") + Tarih.toString(QStringLiteral("dd.MM.yyyy")) +
                             T(" tarihi kuru bulunamadı.") + QLatin1Char('\r') + T("Şimdi Kur girmek istermisiniz ?");
        if (evet(soru)) {
            KurGirisYeniKayit = true;
            YeniKurSimgesi = Simge;
            doviz::KurGirisAc(Tarih);
            continue;
        }
        // No: today's row from the currency's stored rates, which the callers
        // then price with; without positive rates nothing is written.
        TZtAdQuery& d = D_Genel->Doviz_Ds;
        if (!d.active()) {
            d.setSql(QStringLiteral("SELECT * FROM DOVIZ\nWHERE BLDVKODU > 0 "));
            d.open();
        }
        if (!d.locate(QStringLiteral("SIMGE"), Simge)) return false;
        const double alis = f(d, "ALIS").asFloat(), satis = f(d, "SATIS").asFloat();
        // Written as a negated comparison so that a value that is not a number is refused as well
        // as zero and negative ones.
        if (!(alis > 0) || !(satis > 0)) return false;
        const QString eskiYeni = YeniKurSimgesi;
        // Emptied while the row is appended because it is preset into new DOVIZHR rows; the symbol
        // is set explicitly below, and a request waiting in the variable is then put back.
        YeniKurSimgesi.clear();
        hr.append();
        YeniKurSimgesi = eskiYeni;
        f(hr, "DOVIZ").setValue(f(d, "DOVIZ").value());
        f(hr, "SIMGE").setValue(Simge);
        f(hr, "ALIS").setValue(alis);
        f(hr, "SATIS").setValue(satis);
        f(hr, "BLDVKODU").setValue(f(d, "BLDVKODU").value());
        const QDateTime now = platform::now();
        f(hr, "TARIH").setValue(now.date());
        f(hr, "SAAT").setValue(now.time());
        try {
            hr.post();
        } catch (...) {
            // Drops the unsaved row so that the shared DovizHr_Ds is not left in insert state.
            hr.cancel();
            throw;
        }
        KurAlis = alis;
        KurSatis = satis;
        return true;
    }
}

// Works in one of two ways: with downloading enabled it opens the download form if needed and
// ends, otherwise it asks for each currency marked GUNLUKKUR "1".
void DovizGunlukKurKontrol() {
    if (!DovizKullan()) return;
    const QDate bugun = platform::now().date();
    // without the download form the rates are asked for one by one
    const bool indir = ayar("DV_MB") == QLatin1String("1") && KurAyarIni &&
                       KurAyarIni->StoredValue1(QStringLiteral("KURDOWNLOAD")).toBool() && doviz::formlar().KurDownload;
    if (indir) {
        // With 5 currencies and 3 rate rows for today the download opens; with 5 or more rows
        // nothing happens.
        const int kurlar =
            D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM DOVIZHR WHERE TARIH=?"), {bugun}).toInt();
        if (kurlar < dovizSayisi()) doviz::formlar().KurDownload();
        return;
    }
    KurSesCalindi = false;
    // Tells Doviz_KurKontrol to keep its sound flag between currencies; Bitir resets both flags
    // however the loop ends.
    GunlukKurKontrolu = true;
    struct Bitir {
        ~Bitir() { KurSesCalindi = GunlukKurKontrolu = false; }
    } bitir;
    dovizAc();
    TZtAdQuery& d = D_Genel->Doviz_Ds;
    for (d.first(); !d.eof(); d.next()) {
        if (f(d, "GUNLUKKUR").asString() != QLatin1String("1")) continue;
        // Doviz_KurKontrol uses the same Doviz_Ds, so the key is noted first and, after a false
        // result, the row is found again before the loop moves on.
        const QVariant key = f(d, "BLDVKODU").value();
        if (!Doviz_KurKontrol(f(d, "SIMGE").asString(), bugun)) {
            dovizAc();
            d.locate(QStringLiteral("BLDVKODU"), key);
        }
    }
}

void Doviz_Kontrol() {
    dovizAc();
    if (!DovizKullan()) return;
    // Asks again until a currency exists or the user says no; without the currency card it ends
    // without a question.
    while (dovizSayisi() == 0 && doviz::formlar().DovizKarti) {
        if (!evet(T("Mevcut hiç Döviz para birimi yok. Şimdi girmek istermisiniz?"))) return;
        DovizSonrasiKontrol = false;
        doviz::DovizKartiAc();
    }
}

void DvizSabitleri1Click() {
    doviz::DovizKartiAc();
    if (dovizSayisi() > 0 && DovizSonrasiKontrol) Doviz_Kontrol();
    else DovizSonrasiKontrol = true;
}

void GnlkKurgirii1Click() {
    if (dovizSayisi() == 0) {
        // no currency to enter rates for, and none can be added without the card
        if (!doviz::formlar().DovizKarti || !evet(T("Döviz birimleri girilmemiş şimdi girmek ister misiniz?"))) return;
        DovizSonrasiKontrol = false;
        doviz::DovizKartiAc();
        // The card can be closed without adding anything, so the count is taken again before the
        // rate entry opens.
        if (dovizSayisi() == 0) return;
    }
    KurGirisYeniKayit = true;
    // No currency is preset when the entry is opened from the menu, and the empty date passed
    // below names no particular day.
    YeniKurSimgesi.clear();
    doviz::KurGirisAc({});
}

void Kurarama1Click() {
    if (!doviz::formlar().KurArama) throw std::logic_error(T("Kur arama listesi bu kurulumda bulunmuyor.").toStdString());
    doviz::formlar().KurArama();
}
