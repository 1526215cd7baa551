/*
 * Moves source documents into a new document's line and rate buffers and finishes the job once the
 * target is stored. satirAktar looks for a line to merge into through birlesecekSatir, which
 * leaves the buffer's cursor on the line it found, and then either appends or rewrites that line.
 * kurlariAktar does the same for rates, by currency. kaynaklariIsaretle runs last, against
 * D_Genel's connection, when the target already exists. The remaining functions serve the
 * selection forms: account choice, checks on the chosen rows, merge options and row colours.
 */
#include "documents/forms/DonusumTamponu.h"

#include "accounts/D_CariU.h"
#include "company/BelgeAktarimi.h"
#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeFormu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/menu/AnaMenu.h"
#include "ui/grid/ZTRXDBGrid.h"
#include "ui/grid/ZtGridRow.h"

#include <QLineEdit>

#include <exception>

namespace belgef {

namespace {

// Looks the text up through ZtGenel1; before that object exists the Turkish text itself is used.
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
QString L(const char* s) { return QString::fromLatin1(s); }

// A field the dataset does not have counts as 0, so buffers with fewer columns can be compared and
// summed too.
double sayi(const db::DataSet& d, const QString& Alan) {
    const db::Field* f = d.findField(Alan);
    return f ? f->asFloat() : 0;
}

const char* const kFiyatlar[] = {"KPB_FIYAT", "DVZ_FIYAT"};

// A buffered line of the source's stock card that takes the line; false when none.
bool birlesecekSatir(db::DataSet& t, const db::DataSet& k, const TSatirAktarimi& A) {
    const double stok = sayi(k, L("BLSTKODU"));
    if (A.Mod == bmAyri || stok == 0) return false;
    // The first match wins, and returning from inside the loop leaves t on that line, which
    // satirAktar then edits without searching again. Prices are compared exactly, so 10 and 10.01
    // stay two lines under bmFiyatiFarkliAyri.
    for (t.first(); !t.eof(); t.next()) {
        if (sayi(t, L("BLSTKODU")) != stok) continue;
        if (A.Mod == bmAyniSatir) return true;
        if (sayi(t, L("KPB_FIYAT")) == sayi(k, L("KPB_FIYAT")) &&
            (!A.DovizFiyati || sayi(t, L("DVZ_FIYAT")) == sayi(k, L("DVZ_FIYAT"))))
            return true;
    }
    return false;
}

} // namespace

double satirAktar(db::DataSet& t, const db::DataSet& k, const TSatirAktarimi& A, int& Sayac) {
    QStringList haric = A.Haric;
    // The running number is kept out of the copy: an appended line gets its own, and a merged line
    // must not take over the source's.
    if (A.SatirNo) haric << L(A.SatirNo);
    if (!birlesecekSatir(t, k, A)) {
        t.append();
        TZtGenelCmp::AssignDsRecord(k, t, haric);
        // Only an appended line advances Sayac, so merging leaves no gaps in the numbering.
        if (A.SatirNo) t.fieldByName(L(A.SatirNo)).setValue(double(++Sayac));
        const double no = A.SatirNo ? double(Sayac) : 0;
        t.post();
        return no;
    }
    // what the line holds before the source comes in
    const QString miktar = L("MIKTARI");
    // All sums and prices are worked out before t.edit(), because AssignDsRecord overwrites the
    // old quantity, amounts and prices with the source's.
    const double m0 = sayi(t, miktar), mk = sayi(k, miktar), toplam = m0 + mk;
    QList<std::pair<QString, double>> toplananlar;
    for (const QString& a : A.Miktarlar + A.Tutarlar)
        if (t.findField(a) && k.findField(a)) toplananlar.append({a, sayi(t, a) + sayi(k, a)});
    QList<std::pair<QString, double>> fiyatlar;
    for (const char* f : kFiyatlar) {
        const QString a = L(f);
        if (!t.findField(a) || !k.findField(a)) continue;
        // the summed amount over the summed quantity; no quantity keeps the source's price
        const double tutar = m0 * sayi(t, a) + mk * sayi(k, a);
        // Example: 2 pieces at 10 and 3 at 20 give (20 + 60) / 5 = 16. Quantities of 2 and -2 add
        // up to 0, so the division is skipped.
        fiyatlar.append({a, toplam != 0 ? tutar / toplam : sayi(k, a)});
    }
    t.edit();
    TZtGenelCmp::AssignDsRecord(k, t, haric);
    t.fieldByName(miktar).setValue(toplam);
    // Written after the copy, so that the totals replace the source's own values.
    for (const auto& [a, v] : toplananlar + fiyatlar) t.fieldByName(a).setValue(v);
    const double no = A.SatirNo ? t.fieldByName(L(A.SatirNo)).asFloat() : 0;
    t.post();
    return no;
}

void kurlariAktar(db::DataSet& t, db::DataSet& kur) {
    for (kur.first(); !kur.eof(); kur.next()) {
        const QString dvz = kur.fieldByName(L("DVZBRM")).asString().trimmed();
        bool var = false;
        // The search runs over the growing buffer, so a currency that occurs twice in the source
        // is taken once, with its first rate.
        for (t.first(); !t.eof() && !var; t.next()) var = t.fieldByName(L("DVZBRM")).asString().trimmed() == dvz;
        if (var) continue;
        t.append();
        TZtGenelCmp::AssignDsRecord(kur, t, {});
        t.post();
    }
}

bool kaynaklariIsaretle(const std::function<void()>& Isaretle, const QString& Hedef, const QStringList& Numaralar) {
    db::Connection& c = D_Genel->Lumora_DB;
    try {
        // An exception from the marking or from the commit undoes the marks only; the target was
        // saved earlier and stays, which is why the message opens with Hedef.
        Isaretle();
        VeriModuluCommit(c);
        return true;
    } catch (const std::exception& e) {
        VeriModuluRollback(c);
        kutu(Hedef + T(", ancak şu kaynak belgeler işaretlenemedi: ") + Numaralar.join(QStringLiteral(", ")) +
                 QStringLiteral("\r\n") + QString::fromUtf8(e.what()),
             "Dikkat", 0x30);
        return false;
    }
}

bool cariSec(QLineEdit& Edit) {
    // The search form answers through globals. Without this reset an earlier choice would pass for
    // a new one when the search is closed without choosing.
    SecilenCariBlKodu = -1;
    anamenu::FormuAc(QStringLiteral("TA_CariAraF"));
    if (SecilenCariBlKodu == -1) return false;
    Edit.setText(SecilenCariKodu);
    Edit.setFocus();
    return true;
}

bool secilenlerCarinin(db::DataSet& d, const QList<int>& Satirlar, const QString& Cari) {
    for (int s : Satirlar) {
        // Rows count from 0 and record numbers from 1. The check moves the list's cursor and
        // leaves it on the last row looked at.
        d.setRecNo(s + 1);
        if (TZtGenelCmp::ZtUpperCase(d.fieldByName(L("CARIKODU")).asString().trimmed()) != TZtGenelCmp::ZtUpperCase(Cari)) {
            kutu(T("Seçilen kayıtlar \"") + Cari + T("\" carisine ait değil! Listeyi yeniden filtreleyiniz..."), "Bilgi", 0x40);
            return false;
        }
    }
    return true;
}

void notaEkle(QString& Metin, const QString& Parca) {
    // A text of 240 characters still takes a part of 9 but not one of 10. A part that does not fit
    // is left out whole, and a shorter one after it may still be added.
    if (Parca.size() < 250 - Metin.size()) Metin += Parca + QStringLiteral("  ");
}

QString kaydedilenFatura(double BLFTKODU) {
    return D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT FATURA_NO FROM FATURA WHERE BLFTKODU = ?"), {BLFTKODU})
               .toString() +
           T(" Nolu fatura kaydedildi");
}

bool muhasebelendi(const QString& Durum) {
    // Both sides go through the same upper-casing, so the Turkish i cannot make them differ.
    return TZtGenelCmp::ZtUpperCase(Durum.trimmed()) == TZtGenelCmp::ZtUpperCase(QStringLiteral("Muhasebelendi"));
}

TRadyoGrubu* birlesimSecenekleri(QWidget* Ust) {
    auto* r = new TRadyoGrubu(Ust);
    r->setObjectName(QStringLiteral("RadioGroup1"));
    r->setTitle(T(" Seçenekler "));
    // The order must follow TBirlesimModu, whose values serve as item indexes.
    r->SetItems({T("Tüm Satırları ayrı ayrı aktar"), T("Aynı olan stok hareketlerinde, fiyatları farklı olanları ayır"),
                 T("Aynı olan stok hareketlerini, aynı satıra aktar")});
    r->SetItemIndex(bmAyri);
    return r;
}

void fisRenkleri(TZTRXDBGrid& Grid) {
    // blue, green, red from the high byte down
    Grid.OnGetCellParams = [](TZTRXDBGrid& g, db::Field*, TZtCellParams& p, bool secili) {
        if (secili) return;
        const std::optional<TZtGridRow> r = TZtGridRow::Painted(g);
        p.Background = r && muhasebelendi(r->AsString("FIS_DURUM")) ? 0xB4F5F2 : 0xD7FFAE;
    };
}

// Both refusals show their own message and give an empty list, so a caller needs only to test for
// empty and stop.
QList<int> secilenSatirlar(db::DataSet* Liste, const TZTRXDBGrid& Grid) {
    if (!Liste || !Liste->active() || Liste->isEmpty()) {
        kutu(T("Listelenmiş kayıt bulunamadı!.."), "Bilgi", 0x40);
        return {};
    }
    const QList<int> satirlar = Grid.SelectedRowsInOrder();
    if (satirlar.isEmpty()) kutu(T("En az bir kayıt seçmelisiniz!.."), "Bilgi", 0x40);
    return satirlar;
}

} // namespace belgef
