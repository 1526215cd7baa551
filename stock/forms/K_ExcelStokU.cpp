#include "stock/forms/K_ExcelStokU.h"

#include "accounts/forms/CariFormOrtak.h"
#include "company/BelgeAktarimi.h"
#include "company/GenId.h"
#include "core/general/ZtGenel.h"
#include "core/util/SayiYuvarla.h"
#include "documents/common/BelgeRutin.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "spreadsheet/ImportSheet.h"
#include "stock/StokOrtak.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <cmath>
#include <stdexcept>

using namespace stok::detail;
using carif::adli;

namespace {

enum class Tur { Metin, Sayi, Carpan };
struct AlanTanimi {
    const char* kok;
    const char* baslik;
    const char* kolon;  // the card column written (null: not a card field)
    Tur tur;
};
// The card's fields, in the order they are checked and written.
const AlanTanimi kKartAlanlari[] = {
    {"BARKOD", "Barkodu", "BARKODU", Tur::Metin},
    {"CINSI", "Stok Adı", "CINSI", Tur::Metin},
    {"GRUP", "Grubu", "GRUP_ADI", Tur::Metin},
    {"ALTGRUP", "Alt Grubu", "ALTGRUP", Tur::Metin},
    {"OZKOD", "Özel Kodu", "OZEL_KODU", Tur::Metin},
    {"BIRIM", "Birimi", "BIRIMI", Tur::Metin},
    {"BIRIM2", "Birim 2", "BIRIM_2", Tur::Metin},
    {"BRMCRP", "Birim Çarpan", "BIRIM_CARPAN", Tur::Carpan},
    {"KDV", "KDV Oranı", "KDV", Tur::Sayi},
    {"MARKA", "Marka", "MARKA", Tur::Metin},
    {"MODEL", "Model", "MODEL", Tur::Metin},
    {"DEPO", "Depo Adi", "DEPOADI", Tur::Metin},
    {"AF1", "Alış Fiyatı -1", "FIYAT_ALIS", Tur::Sayi},
    {"AF2", "Alış Fiyatı -2", "FIYAT_ALIS2", Tur::Sayi},
    {"AF3", "Alış Fiyatı -3", "FIYAT_ALIS3", Tur::Sayi},
    {"AF4", "Alış Fiyatı -4", "FIYAT_ALIS4", Tur::Sayi},
    {"SF1", "Satış Fiyatı -1", "FIYAT_SATIS1", Tur::Sayi},
    {"SF2", "Satış Fiyatı -2", "FIYAT_SATIS2", Tur::Sayi},
    {"SF3", "Satış Fiyatı -3", "FIYAT_SATIS3", Tur::Sayi},
    {"SF4", "Satış Fiyatı -4", "FIYAT_SATIS4", Tur::Sayi},
    {"URFRM", "Üretici Firma", "URETICI_FRM", Tur::Metin},
    {"NOT1", "Açıklama -1", "ACIKLAMA1", Tur::Metin},
    {"NOT2", "Açıklama -2", "ACIKLAMA2", Tur::Metin},
    {"NOT3", "Açıklama -3", "ACIKLAMA3", Tur::Metin},
    {"IBM", "IBM Deprt.", "ENTRYKDVDEPARTMAN", Tur::Sayi},
};
// The eight prices of a currency row: the stem after "D1"/"D2", caption and column.
const AlanTanimi kDovizFiyatlari[] = {
    {"AF1", "Alış Fiyatı -1", "FIYAT_ALIS", Tur::Sayi},    {"AF2", "Alış Fiyatı -2", "FIYAT_ALIS2", Tur::Sayi},
    {"AF3", "Alış Fiyatı -3", "FIYAT_ALIS3", Tur::Sayi},   {"AF4", "Alış Fiyatı -4", "FIYAT_ALIS4", Tur::Sayi},
    {"SF1", "Satış Fiyatı -1", "FIYAT_SATIS1", Tur::Sayi}, {"SF2", "Satış Fiyatı -2", "FIYAT_SATIS2", Tur::Sayi},
    {"SF3", "Satış Fiyatı -3", "FIYAT_SATIS3", Tur::Sayi}, {"SF4", "Satış Fiyatı -4", "FIYAT_SATIS4", Tur::Sayi},
};

QString T(const char* s) { return tr_(s); }
QByteArray dovizKok(int Set, const char* Kok) { return QByteArray("D") + QByteArray::number(Set) + Kok; }

} // namespace

TK_ExcelStokF::TK_ExcelStokF(QWidget* owner)
    : TExcelAktarimF(owner, "K_ExcelStokF",
                     {"Stok", "Stoğa Excel'den Bilgi Aktarma", "Stok Kodu", " Stok Mevcutsa ", " Stok Mevcut Değilse  ",
                      "Yeni stok olarak ekle"}) {
    K_ExcelStokF = this;
    auto* alanlar = new QGroupBox(T("Stok Bilgileri"), this);
    auto* al = new QGridLayout(alanlar);
    int n = 0;
    for (const AlanTanimi& t : kKartAlanlari) {
        AlanEkle(alanlar, al, QString::fromLatin1(t.kok), T(t.baslik), n % 13, (n / 13) * 2);
        ++n;
    }
    Ana->addWidget(alanlar);
    PanelDVZ = adli(new QGroupBox(this), "PanelDVZ");
    auto* dl = new QGridLayout(PanelDVZ);
    for (int set = 1; set <= 2; ++set) {
        const int sutun = (set - 1) * 2;
        dl->addWidget(new QLabel(set == 1 ? T("1. Döviz Bilgileri") : T("2. Döviz Bilgileri"), PanelDVZ), 0, sutun, 1, 2);
        AlanEkle(PanelDVZ, dl, QStringLiteral("DVZ%1").arg(set), T("Döviz Birimi"), 1, sutun);
        int satir = 2;
        for (const AlanTanimi& t : kDovizFiyatlari)
            AlanEkle(PanelDVZ, dl, QString::fromLatin1(dovizKok(set, t.kok)), T(t.baslik), satir++, sutun);
    }
    Ana->addWidget(PanelDVZ);
    auto* devir = new QGroupBox(T("Devir Bilgileri"), this);
    auto* vl = new QGridLayout(devir);
    AlanEkle(devir, vl, QStringLiteral("DVMIK"), T("Devir Miktarı"), 0, 0);
    AlanEkle(devir, vl, QStringLiteral("DVTUT"), T("Devir Tutarı"), 1, 0);
    CheckDEPODEVIR = adli(new QCheckBox(T("Devirleri depoya aktar"), devir), "CheckDEPODEVIR");
    vl->addWidget(CheckDEPODEVIR, 2, 0, 1, 2);
    Ana->addWidget(devir);
    Tamamla();
    Gosterge->setFormat(T("Excel den Aktarılıyor... ") + QStringLiteral("%p%"));

    // "Alt Grubu" only with "Grubu", "Devir Tutarı" only with "Devir Miktarı"
    auto bagla = [this](const char* Ust, const char* Bagli, std::function<void()> Acilinca) {
        QCheckBox* a = Alan(Ust).Check;
        QCheckBox* b = Alan(Bagli).Check;
        b->setEnabled(false);
        connect(a, &QCheckBox::toggled, this, [this, b, Acilinca](bool on) {
            b->setEnabled(on);
            if (!on) b->setChecked(false);
            if (on && Acilinca) Acilinca();
            devirDurumu();
        });
    };
    bagla("GRUP", "ALTGRUP", {});
    bagla("DVMIK", "DVTUT", [] {
        bilgi(T("Dikkat : Excel den devir bilgilerini aktarma işlemi\r\ndaha önceki devir hareketlerini gözönüne almaz!..."));
    });
    connect(Alan("DEPO").Check, &QCheckBox::toggled, this, [this] { devirDurumu(); });
    devirDurumu();
    // without currencies the currency panel is off; "Depo Adi" only with warehouses
    if (!DovizKullan())
        for (QWidget* w : PanelDVZ->findChildren<QWidget*>()) w->setEnabled(false);
    const bool depo = ayarBir("DEPOKUL");
    Alan("DEPO").Check->setEnabled(depo);
    Alan("DEPO").Combo->setEnabled(depo);
}

TK_ExcelStokF::~TK_ExcelStokF() {
    if (K_ExcelStokF == this) K_ExcelStokF = nullptr;
}

void TK_ExcelStokF::devirDurumu() {
    const bool on = Alan("DEPO").Check->isChecked() && Alan("DVMIK").Check->isChecked();
    CheckDEPODEVIR->setEnabled(on);
    if (!on) CheckDEPODEVIR->setChecked(false);
}

double TK_ExcelStokF::SayiDegeri(const QVariant& Hucre, int Ondalik, bool Isaretli) {
    double v = 0;
    // a number cell as its number, never through its text
    if (Hucre.typeId() == QMetaType::Double) {
        v = Hucre.toDouble();
        if (!Isaretli) v = std::fabs(v);
    } else {
        const QString metin = Hucre.toString().trimmed();
        v = ImportSheet::DigitsAndCommas(metin);
        if (Isaretli && metin.startsWith(QLatin1Char('-'))) v = -v;
    }
    return double(SayiYuvarla(v, Ondalik, sydOtomatik));
}

bool TK_ExcelStokF::AlanKontrol() {
    for (const AlanTanimi& t : kKartAlanlari)
        if (eksik(t.kok)) return false;
    for (int set = 1; set <= 2; ++set) {
        const QByteArray dvz = "DVZ" + QByteArray::number(set);
        if (eksik(dvz.constData())) return false;
        if (Alan(dvz.constData()).Check->isChecked())
            for (const AlanTanimi& t : kDovizFiyatlari)
                if (eksik(dovizKok(set, t.kok).constData())) return false;
    }
    return !eksik("DVMIK") && !eksik("DVTUT");
}

bool TK_ExcelStokF::ZtWinButton1Click() {
    if (!D_Stok || !ZtGenel1) return false;
    const QString dosya = dosyaKontrol();
    if (dosya.isEmpty() || !AlanKontrol()) return false;
    if (!evet(T("Dikkat : Bu işlem stok kodu ile bağlantı çalışmaktadır.\r\nDevam etmek istiyor musunuz?"))) return false;
    if (!kutu(T("Bu işlemi yapmadan önce diğer kullanıcıların bağlı olmadıklarından emin olun!..\r\nAksi taktirde problemle "
                "karşılaşabilirsiniz!...\r\nDevam etmek istiyor musunuz?"),
              "Dikkat", true, 0x30))
        return false;
    if (!aktar(dosya, [this](ImportSheet& Sayfa, int Satir, QStringList& Hatalar) { satirAktar(Sayfa, Satir, Hatalar); }))
        return false;
    D_Stok->Stok_Ds.close();
    ozet("Stokta mevcut olup bilgileri güncellenen stok sayısı : %1",
         "Stokta mevcut olup hiçbir değişiklik yapılmayan stok sayısı : %1",
         "Stokta mevcut olmayıp yeni eklenen stok sayısı : %1", "Stokta mevcut olmayıp hiçbir işlem yapılmayan stok sayısı : %1");
    return true;
}

void TK_ExcelStokF::satirAktar(ImportSheet& Sayfa, int Satir, QStringList& Hatalar) {
    TZtAdQuery& kart = D_Stok->Stok_Ds;
    auto metin = [&](const Eslesme& e) { return Sayfa.text(Satir, kolon(e)); };
    auto sayi = [&](const char* kok, int ondalik, bool isaretli = false) {
        return secili(kok) ? SayiDegeri(Sayfa.value(Satir, kolon(Alan(kok))), ondalik, isaretli) : 0.0;
    };
    const QString kod = Sayfa.text(Satir, KodCombo->currentIndex() + 1).trimmed();
    // the stock by its code, in any letter case
    if (!kartBul(kart, "STOK", "STOKKODU", kod)) return;
    const bool var = !kart.isEmpty();
    // the card, its groups, prices and carry-over commit together or not at all
    TBelgeAktarimi tut(D_Genel->Lumora_DB);
    tut.Toplu();
    TZtAdQuery& dvz = D_Stok->StokDvz_Ds;
    TZtAdQuery& hr = D_Stok->StokHr_Ds;
    try {
        if (var) kart.edit();
        else kart.append();
        const QString yeniKod = kod.isEmpty() ? TExcelAktarimF::yeniKod("STOKKODU_GEN", "ST") : kod;
        f(kart, "STOKKODU").setValue(yeniKod);
        // the mapped fields; a field's failure is listed and the row goes on
        for (const AlanTanimi& t : kKartAlanlari) {
            if (!secili(t.kok)) continue;
            if (!qstrcmp(t.kok, "ALTGRUP") && !secili("GRUP")) continue;
            const Eslesme& e = Alan(t.kok);
            try {
                db::Field& alan = kart.fieldByName(QString::fromLatin1(t.kolon));
                if (t.tur == Tur::Sayi) alan.setValue(sayi(t.kok, fiyatOnd()));
                else if (t.tur == Tur::Carpan) alan.setAsString(metin(e));
                else alan.setValue(metin(e));
                if (!qstrcmp(t.kok, "DEPO")) f(kart, "DEPOKUL").setValue(QStringLiteral("1"));
            } catch (const std::exception& x) {
                Hatalar << alanHatasi(Satir, e, x);
            }
        }
        for (const char* d : {"DVZ1", "DVZ2"})
            if (secili(d)) {
                f(kart, "DVZBRM").setValue(metin(Alan(d)).trimmed());
                break;
            }
        if (s(kart, "DVZBRM").isEmpty()) f(kart, "DVZKUL").setValue(QStringLiteral("0"));
        kart.post();
        // the group and the sub-group, made when missing
        if (secili("GRUP") && !s(kart, "GRUP_ADI").isEmpty()) {
            const QString grup = s(kart, "GRUP_ADI");
            TZtAdQuery& g = D_Stok->StokGrup_Ds;
            g.close();
            g.setSql(QStringLiteral("SELECT * FROM STOKGRUP WHERE UPPERTR(GRUP_ADI) = :GRUP"));
            g.paramByName(QStringLiteral("GRUP")).setValue(TZtGenelCmp::ZtUpperCase(grup));
            g.open();
            if (g.isEmpty()) {
                g.append();
                f(g, "GRUP_ADI").setValue(grup);
                g.post();
            }
            const QString alt = s(kart, "ALTGRUP");
            if (secili("ALTGRUP") && !alt.isEmpty() &&
                say(QStringLiteral("SELECT COUNT(*) FROM STOKGRUP2 WHERE UPPERTR(GRUP_ADI) = ? AND UPPERTR(GRUP_ADI2) = ?"),
                    {TZtGenelCmp::ZtUpperCase(alt), TZtGenelCmp::ZtUpperCase(grup)}) == 0) {
                TZtAdQuery& g2 = D_Stok->StokGrup2_Ds;
                detayAc(g2, "STOKGRUP2", "BLSGKODU", f(g, "BLSGKODU").value());
                g2.append();
                f(g2, "GRUP_ADI").setValue(alt);
                g2.post();
            }
        }
        // the currency price rows: the card's row of the symbol, else a new one
        if (ayarBir("DVZKUL")) {
            for (int set = 1; set <= 2; ++set) {
                const QByteArray kok = "DVZ" + QByteArray::number(set);
                if (!secili(kok.constData())) continue;
                const QString simge = metin(Alan(kok.constData())).trimmed();
                if (simge.isEmpty()) continue;  // no currency, no price row
                detayAc(dvz, "STOKDVZ", "BLSTKODU", f(kart, "BLSTKODU").value());
                if (dvz.locate(QStringLiteral("SIMGE"), simge)) dvz.edit();
                else dvz.append();
                f(dvz, "SIMGE").setValue(simge);
                for (const AlanTanimi& t : kDovizFiyatlari) {
                    const QByteArray fk = dovizKok(set, t.kok);
                    if (secili(fk.constData())) f(dvz, t.kolon).setValue(sayi(fk.constData(), fiyatOnd()));
                }
                dvz.post();
            }
            // a new price row puts the card into edit: saved with it
            if (kart.editing()) kart.post();
        }
        // the opening carry-over: an in-movement, a negative quantity kept
        const double miktar = sayi("DVMIK", miktarOnd(), true);
        if (miktar != 0) {
            if (!hr.active()) detayAc(hr, "STOKHR", "BLSTKODU", f(kart, "BLSTKODU").value());
            hr.append();
            if (s(kart, "DVZBRM").isEmpty()) {
                f(hr, "DVZKUL").setValue(QStringLiteral("0"));
                f(hr, "DVZ_HSISLE").setValue(QStringLiteral("0"));
                f(hr, "KPBDVZ").setValue(QStringLiteral("1"));
            }
            f(hr, "DEVIR").setValue(QStringLiteral("1"));
            f(hr, "IS_TURU").setValue(QStringLiteral("1"));
            const double tutar = sayi("DVTUT", fiyatOnd());
            f(hr, "KPB_FIYAT").setValue(double(SayiYuvarla(tutar / std::fabs(miktar), fiyatOnd(), sydOtomatik)));
            if (!CheckDEPODEVIR->isChecked()) {
                f(hr, "DEPOKUL").setValue(QStringLiteral("0"));
                f(hr, "DEPOADI").clear();
            }
            stok::RxDBMikChange(miktar);
            hr.post();
        }
        tut.Commit();
    } catch (const std::exception& x) {
        for (db::DataSet* d : {static_cast<db::DataSet*>(&hr), static_cast<db::DataSet*>(&dvz), static_cast<db::DataSet*>(&kart)})
            if (d->active() && d->editing()) d->cancel();
        tut.Rollback();
        Hatalar << satirHatasi(Satir, x);
    }
}
