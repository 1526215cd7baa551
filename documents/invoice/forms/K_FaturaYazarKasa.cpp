// The cash-register road of the new-invoice command: the day file an outside
// cash-register program hands over (MposDosyaYolu, from a "-mpos" start)
// becomes one closed invoice of the account "YAZARKASA": one line per stock
// and unit price, the day's discount and the cash received or paid back.
// A day and direction is imported once.
#include "documents/invoice/forms/K_FaturaU.h"
#include "documents/invoice/forms/FaturaFormIc.h"

#include "accounts/D_CariU.h"
#include "core/util/TextLines.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/forms/BelgeIskontoPaneli.h"
#include "documents/forms/BelgeSatirGridi.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/MesajF.h"
#include "stock/D_StokU.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QComboBox>
#include <algorithm>
#include <vector>
#include <QFile>
#include <QLocale>
#include <QStringDecoder>
#include <cmath>
#include <map>

using namespace faturaf;

namespace {

const QString kIsaret = QStringLiteral("*/*/");

struct TYazarKasaGunu {
    QString TarihMetni;
    QStringList Kalemler;
    std::map<QString, QString> Toplamlar;
    QStringList Diger;
};

// The file's lines: UTF-8 when the bytes are valid UTF-8, else Windows-1254.
QStringList satirlar(const QString& Yol, bool& Okundu) {
    QFile f(Yol);
    Okundu = f.open(QIODevice::ReadOnly);
    if (!Okundu) return {};
    const QByteArray b = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString metin = utf8.decode(b);
    if (!utf8.hasError() && !metin.isNull()) return textlines::split(b);
    return textlines::readAnsi(Yol, &Okundu);
}

TYazarKasaGunu bolumler(const QStringList& S) {
    TYazarKasaGunu g;
    if (S.isEmpty()) return g;
    g.TarihMetni = S.first().trimmed();
    int bolum = 0;
    for (qsizetype i = 1; i < S.size(); ++i) {
        if (bolum < 2 && S[i] == kIsaret) {
            ++bolum;
            continue;
        }
        if (bolum == 0) {
            if (!S[i].trimmed().isEmpty()) g.Kalemler << S[i];
        } else if (bolum == 1) {
            const qsizetype e = S[i].indexOf(QLatin1Char('='));
            if (e > 0) g.Toplamlar[S[i].left(e).trimmed()] = S[i].mid(e + 1).trimmed();
        } else {
            g.Diger << S[i];
        }
    }
    return g;
}

// A number in the system's number format (a plain point also reads).
bool sayiOku(const QString& Metin, double& Deger) {
    bool ok = false;
    Deger = QLocale::system().toDouble(Metin.trimmed(), &ok);
    if (!ok) Deger = QLocale::c().toDouble(Metin.trimmed(), &ok);
    return ok;
}

void uyar(const QString& Metin) { belgef::kutu(Metin, "Dikkat", 0x30); }

} // namespace

bool TK_FaturaF::YazarKasaYolu() const { return !MposDosyaYolu.isEmpty(); }

void TK_FaturaF::YazarKasaAktar() {
    // 1. the file, taken once
    const QString yol = MposDosyaYolu;
    MposDosyaYolu.clear();
    bool okundu = false;
    const QStringList s = satirlar(yol, okundu);
    if (!okundu) return uyar(T("Yazarkasa dosyası okunamadı: ") + yol);
    // a file without its section marks is refused before anything is filled
    if (!s.contains(kIsaret)) return uyar(T("Yazarkasa dosyasında \"*/*/\" bölüm işaretleri yok: ") + yol);
    const TYazarKasaGunu gun = bolumler(s);
    double seri = 0;
    if (!sayiOku(gun.TarihMetni, seri)) return uyar(T("Yazarkasa dosyasının tarihi okunamadı: ") + gun.TarihMetni);
    const QDate tarih = QDate(1899, 12, 30).addDays(qint64(std::floor(seri)));
    // 2.-3. the direction and the day imported before
    const bool satis = !AlisTarafi;
    const QString yon = satis ? QStringLiteral("0") : QStringLiteral("1");
    const int onceki = D_Genel->Lumora_DB
                           .scalar(QStringLiteral("SELECT COUNT(*) FROM FATURA WHERE UPPERTR(CARIKODU)='YAZARKASA' "
                                                  "AND TARIHI=? AND ALIS_SATIS=?"),
                                   {tarih, yon})
                           .toInt();
    if (onceki > 0)
        return (void)belgef::kutu(T("Bu tarihe ait yazarkasa ") + (satis ? T("satış") : T("iade")) +
                                      T(" işlemleri daha önce aktarılmış."),
                                  "Bilgi", 0x40);
    // 4.-5. the account, the header
    SabitCari(QStringLiteral("YAZARKASA"), QStringLiteral("YAZARKASA"), QString());
    db::DataSet& d = h();
    FatButonayarla(1);
    if (FaturaYuklu == 0) {
        FaturaYuklu = 1;
        d.insert();
        F(d, "KDVDH").setValue(QStringLiteral("1"));
        F(d, "KAP_FATURA").setValue(QStringLiteral("1"));
        F(d, "TARIHI").setValue(tarih);
    }
    CariBilgiFatAktar();
    F(d, "CARI_ISK_KUL").setValue(QStringLiteral("0"));
    // the closed invoice's payment kind and cash desk as a new invoice gets them
    DBCheckKAPFATClick();
    HizliSatis->setVisible(true);
    ZTRXDBGrid1->SelectField(QStringLiteral("BARKODU"));
    // 6. the items of the direction, one line per stock and price
    TD_Fatura& m = *D_Fatura;
    db::DataSet& l = m.FaturaHr_T;
    const QString tur = satis ? T("Satış") : T("İade");
    QStringList bilinmeyen;
    {
        l.disableControls();
        struct Ac {
            db::DataSet& l;
            ~Ac() { l.enableControls(); }
        } ac{l};
        // one line per stock and unit price, in the order they first come
        struct Satir {
            qint64 Stok;
            double Fiyat, Miktar;
        };
        std::vector<Satir> kalemler;
        for (const QString& k : gun.Kalemler) {
            const QStringList p = k.split(QLatin1Char('|'));
            if (p.size() < 4 || p[3].trimmed() != tur) continue;
            bool anahtarSayi = false;
            const qint64 stok = p[0].trimmed().toLongLong(&anahtarSayi);
            double miktar = 0, fiyat = 0;
            // a key that is no number is an unknown item
            if (!anahtarSayi || !belgef::StokYukle(double(stok))) {
                bilinmeyen << p[0].trimmed();
                continue;
            }
            if (!sayiOku(p[1], miktar) || !sayiOku(p[2], fiyat)) {
                bilinmeyen << k;
                continue;
            }
            auto i = std::find_if(kalemler.begin(), kalemler.end(),
                                  [&](const Satir& x) { return x.Stok == stok && x.Fiyat == fiyat; });
            if (i == kalemler.end()) kalemler.push_back({stok, fiyat, miktar});
            else i->Miktar += miktar;
        }
        // every line from its card first, then the day's quantities and prices
        std::vector<double> siralar;
        for (const Satir& x : kalemler) {
            if (!belgef::StokYukle(double(x.Stok))) continue;
            // the new line's key before the fill, which may leave another line current
            l.append();
            siralar.push_back(F(l, "BLSRKODU").asFloat());
            m.StokBilgiFatAktar(ComboSTDEPO->currentText());
        }
        for (std::size_t i = 0; i < siralar.size(); ++i) {
            if (!l.locate(QStringLiteral("BLSRKODU"), siralar[i])) continue;
            l.edit();
            F(l, "MIKTARI").setValue(kalemler[i].Miktar);
            F(l, "KPB_FIYAT").setValue(kalemler[i].Fiyat);
            // the second quantity follows, as when the quantity is typed
            m.FHrkIslemleri(QStringLiteral("MIKTARI"));
            l.post();
        }
    }
    if (!bilinmeyen.isEmpty()) {
        MesajSatirEkle(T("Yazarkasa dosyasındaki şu stoklar bulunamadı, faturaya aktarılmadı:"));
        for (const QString& b : bilinmeyen) MesajSatirEkle(b);
        MesajFGoster();
    }
    // 7.-8. the totals; a value that is no number leaves the invoice in insert
    const auto toplam = [&gun](const QString& Ad, double& Deger) {
        const auto i = gun.Toplamlar.find(Ad);
        if (i != gun.Toplamlar.end() && sayiOku(i->second, Deger)) return true;
        uyar(T("Yazarkasa dosyasındaki \"") + Ad + T("\" değeri bir sayı değil: ") +
             (i == gun.Toplamlar.end() ? T("(yok)") : i->second));
        return false;
    };
    const QString diger = gun.Diger.join(QStringLiteral("\r\n"));
    double nakit = 0;
    if (satis) {
        double indirim = 0;
        if (!toplam(QStringLiteral("İNDİRİM"), indirim) || !toplam(QStringLiteral("NAKİT"), nakit)) return;
        if (!d.editing()) d.edit();
        F(d, "NOT2").setValue(T("Diğer Ödemeler : ") + QStringLiteral("\r\n") + diger);
        F(d, "ISK_KUL").setValue(QStringLiteral("1"));
        F(d, "TOPLAM_ISK_OZ").setValue(indirim);
        IskontoPaneli->RxDBCalcISKExit();
    } else if (!toplam(QStringLiteral("IADENAKİT"), nakit)) {
        return;
    }
    if (!d.editing()) d.edit();
    F(d, "KAPFAT_TUT_K").setValue(nakit);
    d.post();
    // 9. what the program does not book, for the user
    if (satis && !diger.trimmed().isEmpty() && ZtGenel1)
        ZtGenel1->MesajBilgi(diger + QStringLiteral("\r\n\r\n\r\n") + T("Bu bilgiler Ek Bilgi 2 alanına kaydedilmiştir. ") +
                             QStringLiteral("\r\n") + T("Bu bilgileri muhasebelendirmek için elle işlemeniz gerekmektedir."));
}
