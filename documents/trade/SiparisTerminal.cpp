#include "documents/trade/SiparisTerminal.h"
#include "documents/trade/SiparisIc.h"

#include "accounts/D_CariU.h"
#include "core/util/TextLines.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "shell/services/Klasor.h"
#include "stock/D_StokU.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

using namespace siparis;

namespace terminal {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// The lines of a file: UTF-8 after a byte-order mark, Windows-1254 without.
QStringList satirlar(const QString& Yol, bool* ok) {
    // Only the first three bytes are looked at here; the file is closed again because the readers
    // below open it by its path.
    QFile f(Yol);
    if (!f.open(QIODevice::ReadOnly)) {
        if (ok) *ok = false;
        return {};
    }
    const bool bom = f.peek(3) == QByteArray("\xEF\xBB\xBF");
    f.close();
    return bom ? textlines::read(Yol, ok) : textlines::readAnsi(Yol, ok);
}

// The account of a code in Turkish capitals into D_Cari->Cari_Ds (with Ek appended).
bool cariBul(const QString& Kod, const char* Ek = "") {
    ac(D_Cari->Cari_Ds, QStringLiteral("SELECT * FROM CARI WHERE UPPERTR(CARIKODU)=:K") + QString::fromLatin1(Ek),
       {TZtGenelCmp::ZtUpperCase(Kod)});
    return !D_Cari->Cari_Ds.isEmpty();
}

} // namespace

QString SiparisDizini() { return VeriDizini() + QStringLiteral("El_Terminali/Siparis"); }

QString Alan(const QString& Satir, int& Konum) {
    // For "A<tab>B" the first call gives "A" and moves Konum to 2; the second finds no tab, gives
    // an empty text and moves to 3. A last field is therefore read only when a tab closes it.
    const int t = Satir.indexOf(QLatin1Char('\t'), Konum);
    if (t < 0) {
        ++Konum;
        return {};
    }
    const QString r = Satir.mid(Konum, t - Konum);
    Konum = t + 1;
    return r;
}

double StrToNumeric(const QString& Metin) {
    // "12,5 TL" gives 12.5, while "1.250,50" has two separators and gives 0. A minus sign is
    // dropped like any other character, so the result is never negative.
    QString s;
    int ayirac = 0;
    for (QChar c : Metin) {
        if (c.isDigit()) s += c;
        else if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            s += QLatin1Char('.');
            ++ayirac;
        }
    }
    if (s.isEmpty() || ayirac > 1) return 0;
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? v : 0;
}

// Having no value is kept apart from 0, so that SiparisAktar can leave a discount or quantity
// field null when the file has none.
std::optional<double> Sayi(const QString& Metin, const QString& Ne) {
    const QString t = Metin.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = QLocale::system().toDouble(t, &ok);
    if (!ok) throw db::Error(Ne + QStringLiteral(": '") + t + T("' geçerli bir sayı değil."));
    return v;
}

void FormDatCevir(const QString& Dizin) {
    const QString yol = Dizin + QStringLiteral("/form.dat");
    if (!QFile::exists(yol)) return;
    // Failure is not asked for here: a file that cannot be read gives no lines, and so nothing is
    // converted.
    const QStringList l = satirlar(yol, nullptr);
    for (int n = 0; n < l.size(); ++n) {
        const QStringList a = l[n].split(QLatin1Char(','));
        // Fields up to a[4] are read below, so a shorter line is passed over. Its number stays
        // unused, which leaves a gap in the file names.
        if (a.size() < 5) continue;
        try {
            // The placeholder remains when no card has the barcode. The order file is still
            // written, and SiparisAktar reports the line as skipped unless a card really has this
            // code.
            QString kod = QStringLiteral("...");
            if (D_Stok) {
                ac(D_Stok->Stok_Ds, QStringLiteral("SELECT * FROM STOK WHERE UPPERTR(BARKODU)=:K"),
                   {TZtGenelCmp::ZtUpperCase(a[2])});
                if (!D_Stok->Stok_Ds.isEmpty()) kod = Metin(D_Stok->Stok_Ds, "STOKKODU");
                D_Stok->Stok_Ds.close();
            }
            const QChar t(QLatin1Char('\t'));
            textlines::writeAnsi(Dizin + QStringLiteral("/Terminal_%1.txt").arg(n),
                                 {a[0] + t + a[1] + t + QStringLiteral("0") + t + QStringLiteral("False"),
                                  kod + t + a[4] + t + QStringLiteral("0\t0\t0\t") + a[3] + t});
        } catch (...) {
            // a line that cannot be converted is skipped
        }
    }
}

QList<SiparisDosyasi> ListeAl(const QString& Dizin) {
    // Must come before the folder is walked, so that the files it writes are listed in the same
    // run.
    FormDatCevir(Dizin);
    QStringList dosyalar;
    for (QDirIterator it(Dizin, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString y = it.next();
        if (y.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) dosyalar << y;
    }
    // The directory walk promises no order, so the paths are sorted.
    dosyalar.sort();
    QList<SiparisDosyasi> liste;
    for (const QString& y : dosyalar) {
        bool ok = false;
        const QStringList l = satirlar(y, &ok);
        if (!ok || l.isEmpty()) continue;
        int k = 0;
        SiparisDosyasi d;
        d.Yol = y;
        // Each call moves k on to the next field, so these declarations have to stay in the order
        // of the file's fields.
        const QString cari = Alan(l[0], k), paz = Alan(l[0], k), yuzde = Alan(l[0], k), indirim = Alan(l[0], k),
                      kdv = Alan(l[0], k);
        if (!cariBul(cari)) {
            kutu(T("Dikkat : ") + y + kCRLF + T(" isimli sipariş dosyasında bulunan ") + cari +
                     T(" müşteri kodlu cari kaydı bulunamadı.."),
                 "Bilgi", 0x40);
            continue;
        }
        // Copied now, because the salesperson search below puts its own result into Cari_Ds.
        d.CariKodu = Metin(D_Cari->Cari_Ds, "CARIKODU");
        d.Unvani = Metin(D_Cari->Cari_Ds, "UNVANI");
        // The account must also be marked as a salesperson. When it is not found and the user goes
        // on, PazBlKodu stays 0 and SiparisAktar leaves the salesperson out.
        if (cariBul(paz, " AND PAZ_KULLAN=1")) {
            db::DataSet& p = D_Cari->Cari_Ds;
            d.PazBlKodu = sayi(p, "BLCRKODU");
            d.PazKodu = Metin(p, "CARIKODU");
            d.PazAdi = Metin(p, "ADI") + QLatin1Char(' ') + Metin(p, "SOYADI");
        } else if (!evet(T("Dikkat : ") + y + kCRLF + T("isimli sipariş dosyasında bulunan ") + paz +
                             T(" kodlu pazarlamacı cari kaydı bulunamadı.") + kCRLF +
                             T("Bu sipariş pazarlamacı olmadan aktarılacaktır. Devam etmek istiyor musunuz?"),
                         false)) {
            continue;
        }
        try {
            d.IskYuzde = Sayi(yuzde, y);
        } catch (const db::Error& e) {
            // the listing stops, naming file and value
            kutu(e.message(), "Dikkat", 0x30);
            return {};
        }
        // Both texts must match exactly; any other spelling, or a missing field, counts as off.
        d.CariIndirim = indirim == QLatin1String("1");
        d.KdvDahil = kdv == QLatin1String("True");
        liste << d;
    }
    D_Cari->Cari_Ds.close();
    return liste;
}

QStringList SiparisAktar(const SiparisDosyasi& d) {
    TD_Siparis& m = *D_Siparis;
    db::DataSet& h = m.Siparis_Ds;
    bool ok = false;
    const QStringList l = satirlar(d.Yol, &ok);
    if (!ok || l.isEmpty()) throw db::Error(d.Yol + T(" dosyası okunamadı."));
    QStringList atlanan;
    AlinanSiparis = true;
    if (!h.active()) {
        // No stored order has a null key, so this opens an empty dataset that serves only to
        // insert into.
        m.Siparis_Ds.setSql(QStringLiteral("SELECT * FROM SIPARIS WHERE BLSPKODU IS NULL"));
        h.open();
    }
    try {
        h.insert();
        // Searched again because the listing has moved on to other accounts and closed Cari_Ds
        // since this file was checked.
        if (!cariBul(d.CariKodu)) throw db::Error(d.CariKodu + T(" müşteri kodlu cari kaydı bulunamadı.."));
        m.CariBilgiSipAktar();
        if (d.PazBlKodu > 0) m.PazarlamaciAktar(d.PazBlKodu);
        const double yuzde = d.IskYuzde.value_or(0);
        if (sayi(h, "CARI_ISK_ORAN") > 0 || yuzde > 0) F(h, "CARI_ISK_KUL").setValue(QStringLiteral("1"));
        F(h, "CARI_ISK_ORAN").setValue(sayi(h, "CARI_ISK_ORAN") + yuzde);
        F(h, "KDVDH").setValue(d.KdvDahil ? QStringLiteral("1") : QStringLiteral("0"));
        if (d.CariIndirim) {
            F(h, "CARI_ISK_KUL").setValue(QStringLiteral("1"));
            F(h, "CARI_ISK_ORAN").setValue(yuzde);
        } else {
            F(h, "CARI_ISK_KUL").setValue(QStringLiteral("0"));
        }
        db::DataSet& hr = m.SiparisHr_T;
        for (int i = 1; i < l.size(); ++i) {
            if (l[i].isEmpty()) continue;
            int k = 0;
            const QString kod = Alan(l[i], k), fiyat = Alan(l[i], k), i1 = Alan(l[i], k), i2 = Alan(l[i], k),
                          i3 = Alan(l[i], k), miktar = Alan(l[i], k);
            if (!m.StokBul("STOKKODU", kod)) {
                atlanan << QFileInfo(d.Yol).fileName() + QStringLiteral(", ") + T("satır") + QLatin1Char(' ') +
                               QString::number(i + 1) + QStringLiteral(", ") + kod;
                continue;
            }
            // The card fills the new line first and posts it; the edit() reopens it so that the
            // file's price, discounts and quantity replace the card's values.
            hr.append();
            m.StokBilgiSipAktar();
            hr.edit();
            // An unreadable price becomes 0, whereas an unreadable discount or quantity below
            // throws and gives up the whole order.
            F(hr, "KPB_FIYAT").setValue(StrToNumeric(fiyat));
            const std::pair<const char*, const QString*> iskontolar[] = {
                {"ISK_ORAN_1", &i1}, {"ISK_ORAN_2", &i2}, {"ISK_ORAN_3", &i3}};
            int n = 0;
            // n ties each line discount to its header switch: an ISK_ORAN_2 above 0 turns ISK_KUL2
            // on for the order. An empty or zero rate leaves the switch as it is.
            for (auto [alan, metin] : iskontolar) {
                ++n;
                const std::optional<double> v = Sayi(*metin, d.Yol);
                F(hr, alan).setValue(v ? QVariant(*v) : QVariant());
                if (v && *v > 0) F(h, QStringLiteral("ISK_KUL%1").arg(n).toLatin1().constData()).setValue(QStringLiteral("1"));
            }
            const std::optional<double> mk = Sayi(miktar, d.Yol);
            F(hr, "MIKTARI").setValue(mk ? QVariant(*mk) : QVariant());
            hr.post();
        }
        // the number is drawn by the save (a received order's automatic numbering)
        h.post();
    } catch (...) {
        // the order is given up before the next one
        try {
            // An error while giving up is swallowed, so that the throw below passes on the
            // original one.
            m.SiparisVazgec();
        } catch (...) {
        }
        throw;
    }
    // Reached only after the order has been posted, so a file whose order failed stays in the
    // folder for another try.
    if (!QFile::remove(d.Yol))
        kutu(d.Yol + T(" dosyası silinemedi; sipariş kaydedildi."), "Dikkat", 0x30);
    return atlanan;
}

} // namespace terminal
