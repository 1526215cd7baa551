// The lines of the open invoice's working set: the defaults of a new line,
// the header put into edit by any line change, the checks and rounding of a
// line before it is posted, the delete with the line's explanations, the
// totals after a change, the fill of a line from a stock card and the stock
// warnings that follow it.
#include "documents/invoice/D_FaturaU.h"
#include "documents/invoice/FaturaIc.h"

#include "company/D_Sirket.h"
#include "documents/common/BelgeCalisma.h"
#include "platform/db/Abort.h"
#include "platform/db/Format.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/MesajF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "stock/D_StokU.h"

#include <array>
#include <cstring>

using namespace fatura;

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// Numbers of the warnings: up to 15 significant digits, no grouping.
QString genel(double v) { return QString::number(v, 'g', 15); }

} // namespace

// The handlers stay quiet while AcilacakFaturaKodu is set or yukleniyor_ is up, since loaded lines
// must neither move the focus nor trigger totals. HareketlerYaziliyor additionally mutes afterEdit
// and afterPost.
void TD_Fatura::satirKurallari() {
    db::DataSet& l = FaturaHr_T;
    // a new line is typed in the grid, from the column the settings give
    l.beforeInsert = [this](db::DataSet&) {
        if (AcilacakFaturaKodu != 0 || yukleniyor_) return;
        if (IFaturaFormu* k = form()) {
            k->Odakla(QStringLiteral("ZTRXDBGrid1"));
            k->FatHrSelectedIndexAyarla();
        }
    };
    l.afterInsert = [this](db::DataSet& d) {
        if (AcilacakFaturaKodu != 0 || yukleniyor_) return;
        // The counter rises before it is used, so the first line of an empty invoice gets BLSRKODU
        // 1. After a load it continues from the value Fatura_DsAfterScroll gave it.
        ++SatirSayaci;
        if (Fatura_Ds.active() && !Fatura_Ds.editing()) Fatura_Ds.edit();
        // The line holds -1 until a stock card's key is copied over it.
        F(d, "BLSTKODU").setValue(-1.0);
        F(d, "BLSRKODU").setValue(SatirSayaci);
        F(d, "KDV_ORANI").setValue(F(Fatura_Ds, "KDV_ORAN").value());
    };
    // any change of a line marks the invoice changed (the totals walk runs with it in edit already)
    l.afterEdit = [this](db::DataSet&) {
        if (AcilacakFaturaKodu != 0 || yukleniyor_ || HareketlerYaziliyor) return;
        if (Fatura_Ds.active() && !Fatura_Ds.editing()) Fatura_Ds.edit();
    };
    l.beforePost = [this](db::DataSet& d) { satirKayitOncesi(d); };
    l.afterPost = [this](db::DataSet& d) {
        // FaturaHareketTopla works on the lines itself, so posts made under HareketlerYaziliyor
        // must not start it again.
        if (HareketlerYaziliyor || AcilacakFaturaKodu != 0 || yukleniyor_ || d.isEmpty()) return;
        FaturaHareketTopla();
    };
    l.beforeDelete = [this](db::DataSet& d) { satirSilmeOncesi(d); };
    l.afterDelete = [this](db::DataSet&) {
        if (AcilacakFaturaKodu != 0 || yukleniyor_) return;
        FaturaHareketTopla();
    };
}

// The refusals and the rounding of the typed column apply to entered lines only. The quantity
// text, the total with VAT and the exemption rule below run for loaded lines too.
void TD_Fatura::satirKayitOncesi(db::DataSet& l) {
    db::DataSet& h = Fatura_Ds;
    const bool yukleme = AcilacakFaturaKodu != 0 || yukleniyor_;
    // a stored line is taken as it was stored
    if (!yukleme) {
        auto reddetSatir = [&l](const char* Metin) {
            // Controls still detached at this point are attached again first, so that the user can
            // see and correct the refused line.
            if (l.controlsDisabled()) l.enableControls();
            reddet(T(Metin));
        };
        // The currency is demanded only if settings, line, account and invoice all use one; with
        // any of the four off an empty DVZBRM passes.
        if (ayarBir("DVZKUL") && bir(l, "DVZKUL") && Metin(l, "DVZBRM").isEmpty() && bir(h, "CRDVZKUL") &&
            bir(h, "DVZKUL"))
            reddetSatir("Döviz birimini belirtmelisiniz!...");
        if (ayarBir("DEPOKUL") && bir(l, "DEPOKUL") && Metin(l, "DEPOADI").isEmpty())
            reddetSatir("Depo adını belirtmelisiniz!...");
        if (IFaturaFormu* k = form()) {
            const QString kolon = k->SeciliKolon();
            // Only the grid column being typed in is rounded. -1 means the column has no rounding,
            // while 0 is a valid setting that rounds to whole numbers. With MIKTAR_HAS 2 a typed
            // 1.237 becomes 1.24.
            int ondalik = -1;
            if (kolon == QLatin1String("MIKTARI")) ondalik = ayarSayi("MIKTAR_HAS");
            else if (kolon == QLatin1String("MIKTARI2")) ondalik = ayarSayi("BIRIM2_HAS");
            else if (kolon == QLatin1String("KPB_ARATUTAR")) ondalik = KpbHassasiyeti;
            if (ondalik >= 0) {
                db::Field& f = F(l, kolon.toLatin1().constData());
                // A null is left null, because rounding it would store a 0 nobody entered.
                if (!f.isNull()) f.setValue(yuvarla(f.asFloat(), ondalik));
            }
        }
    }
    {
        // If a load has set up yuklemeBirimleri, its kept texts are used; otherwise the null
        // pointer makes miktarBirimiYaz search the unit query.
        auto& b = tablolar_->yuklemeBirimleri;
        miktarBirimiYaz(l, Birim_Q, b ? &*b : nullptr);
    }
    F(l, "KPB_KDVLI_TUTAR").setValue(yuvarla(sayi(l, "KDVDH_TOPLAM"), KpbHassasiyeti));
    // an exemption code stays only on lines without VAT
    if (sayi(l, "KDV_ORANI") > 0 && !Metin(l, "ISTISNA_KODU").isEmpty() && sayi(l, "KPB_FIYAT") > 0)
        F(l, "ISTISNA_KODU").clear();
}

// Fields of the same name are copied in the loop, those named differently on the card one by one
// after it. The line must already be in edit or insert, since nothing here opens it.
void fatura::stokKartiniSatiraAl(db::DataSet& l, db::DataSet& s, db::DataSet& h, const QString& Depo) {
    for (const char* n : {"BLSTKODU", "STOKKODU", "BARKODU", "CINSI", "OZEL_KODU", "BIRIMI", "BIRIM_CARPAN", "DEPOKUL",
                          "DEPOADI", "UYARI", "MIN_STOK", "MAX_STOK", "SONKUL_TARIHI", "SONKUL_UYARI", "SIP_EKLE",
                          "DVZKUL", "DVZBRM"})
        F(l, n).setValue(F(s, n).value());
    F(l, "BIRIM2").setValue(F(s, "BIRIM_2").value());
    F(l, "SIP_MIN").setValue(F(s, "SIP_MIN_ADET").value());
    F(l, "SIP_MAX").setValue(F(s, "SIP_EKLE_ADET").value());
    F(l, "ALTGRUBU").setValue(F(s, "ALTGRUP").value());
    F(l, "GRUBU").setValue(F(s, "GRUP_ADI").value());
    // The given depot replaces the card's own, but only where both the settings and the card use
    // depots.
    if (ayarBir("DEPOKUL") && bir(s, "DEPOKUL") && !Depo.trimmed().isEmpty()) F(l, "DEPOADI").setValue(Depo);
    // A card without currency takes the header's, so this must come after the card's DVZBRM was
    // copied.
    if (Metin(l, "DVZKUL") == QLatin1String("0")) F(l, "DVZBRM").setValue(F(h, "DVZBRM").value());
    // The quantity becomes 1 before the second quantity is derived from it.
    if (sayi(l, "MIKTARI") == 0) F(l, "MIKTARI").setValue(1.0);
    // With BIRIM_CARPAN 12 and MIKTARI 30, MIKTARI2 becomes 2.5 if BIRIM2_HAS allows a decimal. A
    // factor of 0 skips the division and leaves MIKTARI2 as it was.
    const double carpan = sayi(l, "BIRIM_CARPAN");
    if (carpan > 0 && sayi(l, "MIKTARI") > 0)
        F(l, "MIKTARI2").setValue(yuvarla(sayi(l, "MIKTARI") / carpan, ayarSayi("BIRIM2_HAS")));
}

namespace {

// Names are upper-cased on the server because miktarBirimiYaz looks them up in upper case.
constexpr const char* kBirimSql = "SELECT UPPERTR(BIRIMI) BIRIMI,HASSASIYET FROM STOK_BIRIM_TANIM";

void birimleriAc(TZtAdQuery& Birim_Q) {
    if (!Birim_Q.active()) ac(Birim_Q, QString::fromLatin1(kBirimSql));
}

// The six display masks, made once.
const QString& miktarMaskesi(int Ondalik) {
    static const std::array<QString, 6> maskeler = [] {
        std::array<QString, 6> m;
        QString duzenleme;
        int ondalik = 0;
        for (int i = 0; i < 6; ++i) FormatMaskeHazirla(m[size_t(i)], duzenleme, ondalik, i);
        return m;
    }();
    // The index is the number of decimals; a setting of 8 is held at 5 and a negative one at 0.
    return maskeler[size_t(qBound(0, Ondalik, 5))];
}

} // namespace

// Takes the unit table into a hash once, so that loading many lines needs no search in the query
// for each line.
fatura::BirimOndaliklari::BirimOndaliklari(TZtAdQuery& Birim_Q) : varsayilan_(ayarSayi("MIKTAR_HAS")) {
    birimleriAc(Birim_Q);
    const int ad = F(Birim_Q, "BIRIMI").index(), has = F(Birim_Q, "HASSASIYET").index();
    // a unit named twice answers as a search from the top finds it
    for (int i = 0, n = Birim_Q.recordCount(); i < n; ++i) {
        const QVariant b = Birim_Q.valueAt(i, ad);
        if (b.isNull()) continue;
        const QString birim = b.toString();
        if (!birimler_.contains(birim)) birimler_.insert(birim, Birim_Q.valueAt(i, has).toInt());
    }
}

// Formats a quantity once per number of decimals and exact value. The returned reference points
// into the hash, so use it before another call can insert.
const QString& fatura::BirimOndaliklari::miktarMetni(const QString& Birim, double Miktar) {
    const auto b = Birim.isEmpty() ? birimler_.cend() : birimler_.constFind(Birim);
    // An empty or unknown unit falls back to MIKTAR_HAS as it was when the object was made.
    const int ondalik = qBound(0, b != birimler_.cend() ? *b : varsayilan_, 5);
    quint64 anahtar;
    // The bit pattern of the double serves as the key, so two quantities share a text only when
    // they are identical, not merely close.
    std::memcpy(&anahtar, &Miktar, sizeof anahtar);
    QHash<quint64, QString>& m = metinler_[size_t(ondalik)];
    if (auto it = m.constFind(anahtar); it != m.cend()) return *it;
    return *m.insert(anahtar, db::formatFloat(miktarMaskesi(ondalik), Miktar));
}

// Both branches follow the same rule for decimals and must stay in step, or a loaded line would
// show its quantity differently from a typed one.
void fatura::miktarBirimiYaz(db::DataSet& l, TZtAdQuery& Birim_Q, BirimOndaliklari* Yukleme) {
    const QString birim = TZtGenelCmp::ZtUpperCase(Metin(l, "BIRIMI"));
    if (Yukleme) {
        F(l, "MIKTAR_BRM").setValue(Yukleme->miktarMetni(birim, sayi(l, "MIKTARI")));
        return;
    }
    birimleriAc(Birim_Q);
    const bool bilinen = !birim.isEmpty() && Birim_Q.locate(QStringLiteral("BIRIMI"), birim);
    const int ondalik = qBound(0, bilinen ? F(Birim_Q, "HASSASIYET").asInteger() : ayarSayi("MIKTAR_HAS"), 5);
    F(l, "MIKTAR_BRM").setValue(db::formatFloat(miktarMaskesi(ondalik), sayi(l, "MIKTARI")));
}

void TD_Fatura::satirSilmeOncesi(db::DataSet& l) {
    // With the question switched off, this handler also leaves the line's explanations alone; code
    // that deletes that way has to see to them itself.
    if (!SilmeOnayiSor) return;
    if (!evet(T("Fatura Hareketi Silinsin mi?"), false)) db::Abort();
    // An open edit is dropped only after the user agreed, so answering no keeps what was typed.
    if (l.editing()) l.cancel();
    if (!Aciklama_T.active()) return;
    // The loop below removes every row Aciklama_T shows, so the filter has to be in place before
    // it starts.
    aciklamaSuz();
    SormadanSil s;
    while (!Aciklama_T.isEmpty()) Aciklama_T.remove();
}

// Expects the chosen card as the current row of D_Stok->Stok_Ds. Card values come first, then
// rates and price, then the totals, and only then is the line posted and checked for warnings.
void TD_Fatura::StokBilgiFatAktar(const QString& VarsayilanDepo) {
    if (!D_Stok) return;
    db::DataSet& l = FaturaHr_T;
    db::DataSet& s = D_Stok->Stok_Ds;
    db::DataSet& h = Fatura_Ds;
    // The line is opened and its former stock key kept before the card overwrites BLSTKODU.
    OncekiStokKodu = belge::stokSatiriniAc(l);
    stokKartiniSatiraAl(l, s, h, VarsayilanDepo);
    // A card without a VAT rate clears the rate the new line took from the header, whereas a rate
    // of 0 is copied as a real one.
    if (F(s, "KDV").isNull()) F(l, "KDV_ORANI").clear();
    else F(l, "KDV_ORANI").setValue(F(s, "KDV").value());
    const char* kul = AlisTarafi ? "ALIS_ISK_KUL" : "SATIS_ISK_KUL";
    const char* oran = AlisTarafi ? "ALIS_ISK_ORANI" : "SATIS_ISK_ORANI";
    // A card whose discount switch is off gives 0, so a rate from the line's former card does not
    // linger.
    F(l, "STOK_ISK_ORAN").setValue(bir(s, kul) ? sayi(s, oran) : 0.0);
    F(l, "CARI_ISK_ORAN").setValue(F(h, "CARI_ISK_ORAN").value());
    F(l, "ISK_ORAN_1").setValue(F(h, "ISK_ORAN1").value());
    F(l, "ISK_ORAN_2").setValue(F(h, "ISK_ORAN2").value());
    F(l, "ISK_ORAN_3").setValue(F(h, "ISK_ORAN3").value());
    // the price list of the account: purchases read the purchase prices
    const int liste = F(h, "STOK_FIYAT").asInteger();
    const bool alis = FatDurum == 4 || FatDurum == 5;
    static const char* const alisK[] = {"FIYAT_ALIS", "FIYAT_ALIS2", "FIYAT_ALIS3", "FIYAT_ALIS4"};
    static const char* const satisK[] = {"FIYAT_SATIS1", "FIYAT_SATIS2", "FIYAT_SATIS3", "FIYAT_SATIS4"};
    // List 3 gives index 2, thus FIYAT_SATIS3 or FIYAT_ALIS3; anything outside 1 to 4 reads the
    // first list.
    const int i = liste >= 1 && liste <= 4 ? liste - 1 : 0;
    const char* kolon = alis ? alisK[i] : satisK[i];
    if (bir(h, "KPBDVZ_ST")) {
        F(l, "KPB_FIYAT").setValue(F(s, kolon).value());
    } else {
        // The foreign price comes from the row of the card's currency. If that row is not found,
        // DVZ_FIYAT keeps its value.
        db::DataSet& dv = D_Stok->StokDvz_Ds;
        if (dv.active() && dv.locate(QStringLiteral("SIMGE"), F(s, "DVZBRM").value()))
            F(l, "DVZ_FIYAT").setValue(F(dv, kolon).value());
    }
    // Totals come before the post because satirKayitOncesi derives KPB_KDVLI_TUTAR from
    // KDVDH_TOPLAM. The line may no longer be in edit afterwards, hence the check.
    FaturaHareketTopla();
    if (l.editing()) l.post();
    StokUyarilari();
}

void TD_Fatura::StokUyarilari() {
    db::DataSet& l = FaturaHr_T;
    if (!D_Stok || !l.active() || l.isEmpty()) return;
    const QString uyari = Metin(l, "UYARI");
    // Empty and 0 mean the card wants no warning, which also saves the stock sum.
    if (uyari.isEmpty() || uyari == QLatin1String("0")) return;
    D_Stok->StokHareketTopla(sayi(l, "BLSTKODU"), 1, QDate());
    TZtAdQuery& t = D_Stok->StokHr_Topla;
    // Stock is what came in less what went out; both sums are read before the query is closed.
    const double b = sayi(t, "TPLGIREN") - sayi(t, "TPLCIKAN");
    t.close();
    const QString cinsi = Metin(l, "CINSI");
    const double mn = sayi(l, "MIN_STOK"), mx = sayi(l, "MAX_STOK");
    if (uyari == QLatin1String("1") && b < 0)
        MesajSatirEkle(cinsi + T(" Stoğunuz (-) eksiye düştü. Stoktaki Miktar : ") + genel(b));
    // A limit of 0 means none was set. With a minimum of 10, a stock of 7 warns and a stock of
    // exactly 10 does not.
    if (uyari == QLatin1String("2") && mn != 0 && b < mn)
        MesajSatirEkle(cinsi + T(" stoğunuz belirlenen Minimum limitin altına indi.") + kCRLF +
                       T("Stoktaki Miktar    : ") + genel(b) + kCRLF + T("Min Olması Gereken : ") + genel(mn));
    if (uyari == QLatin1String("2") && mx != 0 && b > mx)
        MesajSatirEkle(cinsi + T(" stoğunuz belirlenen Maximum limitin üzerine çıktı.") + kCRLF +
                       T("Stoktaki Miktar    : ") + genel(b) + kCRLF + T("Max Olması Gereken : ") + genel(mx));
    MesajFGoster();
}
