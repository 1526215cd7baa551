/*
 * Imports current account cards and their opening balances from a spreadsheet, one row per
 * account. The kAlanlar table drives both the form, where each field gets a check box and a column
 * choice, and the writing of the card. ZtWinButton1Click checks the file and the mappings, asks
 * for confirmation and passes satirAktar to the base class's aktar as the row handler. satirAktar
 * writes the card, then its group and sub-group, then the opening movements, in one transaction
 * per row. A failing row is rolled back and listed in Hatalar.
 */
#include "accounts/forms/K_ExcelCariU.h"

#include "accounts/D_CariIc.h"
#include "accounts/D_CariU.h"
#include "accounts/forms/CariFormOrtak.h"
#include "company/BelgeAktarimi.h"
#include "company/GenId.h"
#include "core/general/ZtGenel.h"
#include "core/util/SayiYuvarla.h"
#include "documents/common/BelgeRutin.h"
#include "platform/db/Abort.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "spreadsheet/ImportSheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <cmath>
#include <stdexcept>

using namespace cari;
using carif::adli;

namespace {

// One importable field. kok is the key used with Alan and secili throughout, so renaming one means
// changing the kontrol list and the string comparisons in satirAktar as well.
struct AlanTanimi {
    const char* kok;
    const char* baslik;
    const char* kolon;  // the card column written (null: not a card field)
};
// In the order the fields are written.
const AlanTanimi kAlanlar[] = {
    {"UNVAN", "Unvanı", "UNVANI"},         {"AD", "Adı", "ADI"},
    {"SOYAD", "Soyadı", "SOYADI"},         {"ADSOYAD", "Adı Soyadı", nullptr},
    {"GRUP", "Grubu", "GRUBU"},            {"ALTGRUP", "Alt Grubu", "ALTGRUP"},
    {"OKOD1", "Özel Kodu -1", "OZEL_KOD"}, {"OKOD2", "Özel Kodu -2", "OZEL_KODU2"},
    {"OKOD3", "Özel Kodu -3", "OZEL_KODU3"}, {"VRDR", "Vergi Dairesi", "VERGI_DR"},
    {"VRNO", "Vergi No", "VERGI_NO"},      {"Ulkesi", "Ülkesi", "ULKESI_1"},
    {"ADRES", "Adresi", "ADRES1"},         {"IL", "İli", "IL1"},
    {"ILCE", "İlçesi", "ILCE1"},           {"TEL1", "Telefon -1", "TEL1"},
    {"TEL2", "Telefon -2", "TEL2"},        {"EVTEL", "Ev Telefonu", "EVTEL"},
    {"CEPTEL", "Cep Telefonu", "CEPTEL"},  {"FAX", "Fax", "FAX"},
    {"EMAIL", "E-Mail", "EMAIL"},          {"ICQ", "ICQ", "ICQ"},
    {"WEB", "WEB Adresi", "WEB"},          {"NOT1", "Not -1", "NOT1"},
    {"NOT2", "Not -2", "NOT2"},            {"NOT3", "Not -3", "NOT3"},
    {"SADRES", "Sevk Adresi", "ADRES2"},   {"SIL", "Sevk İli", "IL2"},
    {"SILCE", "Sevk İlçesi", "ILCE2"},     {"DVZBRM", "Döviz Birimi", "DVZBRM"},
    {"DEVBRC", "Borç Bakiye", nullptr},    {"DEVALC", "Alacak Bky.", nullptr},
    {"DVZ1", "Döviz Birimi", nullptr},     {"D1BRC", "Borç Bakiye", nullptr},
    {"D1ALC", "Alacak Bky.", nullptr},     {"DVZ2", "Döviz Birimi", nullptr},
    {"D2BRC", "Borç Bakiye", nullptr},     {"D2ALC", "Alacak Bky.", nullptr},
};
// The order of the checks before the run.
const char* const kKontrolSirasi[] = {"UNVAN", "AD",    "SOYAD", "ADSOYAD", "GRUP",   "ALTGRUP", "OKOD1", "OKOD2",
                                      "OKOD3", "VRDR",  "Ulkesi", "VRNO",  "ADRES",  "IL",      "ILCE",  "TEL1",
                                      "TEL2",  "EVTEL", "CEPTEL", "FAX",   "EMAIL",  "ICQ",     "WEB",   "NOT1",
                                      "NOT2",  "NOT3",  "SADRES", "SIL",   "SILCE",  "DVZBRM",  "DEVBRC", "DEVALC"};

double yuvarla(double v, int ondalik) { return double(SayiYuvarla(v, ondalik, sydOtomatik)); }

} // namespace

TK_ExcelCariF::TK_ExcelCariF(QWidget* owner)
    : TExcelAktarimF(owner, "K_ExcelCariF",
                     {"Cari", "Cariye Excel den Bilgi Aktarma", "Cari Kodu", " Cari Mevcutsa ", " Cari Mevcut Değilse  ",
                      "Yeni cari olarak ekle"}) {
    // Makes this form reachable through the global pointer; the destructor takes it back.
    K_ExcelCariF = this;
    auto* alanlar = new QGroupBox(T("Alanlar"), this);
    auto* al = new QGridLayout(alanlar);
    PanelDVZ = adli(new QGroupBox(this), "PanelDVZ");
    auto* dl = new QGridLayout(PanelDVZ);
    dl->addWidget(new QLabel(T("1. Döviz Devir Bilgileri"), PanelDVZ), 0, 0, 1, 2);
    dl->addWidget(new QLabel(T("2. Döviz Devir Bilgileri"), PanelDVZ), 0, 2, 1, 2);
    int n = 0, d1 = 0, d2 = 0;
    for (const AlanTanimi& t : kAlanlar) {
        const QString kok = QString::fromLatin1(t.kok);
        // These prefixes pick out the two sets of currency balances. DVZBRM, the card's own unit,
        // and the local DEVBRC and DEVALC match none of them and stay with the ordinary fields.
        const bool doviz = kok.startsWith(QLatin1String("DVZ1")) || kok.startsWith(QLatin1String("D1")) ||
                           kok.startsWith(QLatin1String("DVZ2")) || kok.startsWith(QLatin1String("D2"));
        if (!doviz) {
            // Fields run down 17 rows and then start a new block two grid columns to the right.
            // Field 16 (TEL2) is at row 16, column 0; field 17 (EVTEL) is at row 0, column 2.
            AlanEkle(alanlar, al, kok, T(t.baslik), n % 17, (n / 17) * 2);
            ++n;
        } else if (kok.contains(QLatin1Char('1'))) {
            // The counter is raised before use because row 0 holds the headings. Set 1 starts at
            // column 0 and set 2 at column 2.
            AlanEkle(PanelDVZ, dl, kok, T(t.baslik), ++d1, 0);
        } else {
            AlanEkle(PanelDVZ, dl, kok, T(t.baslik), ++d2, 2);
        }
    }
    Ana->addWidget(alanlar);
    Ana->addWidget(PanelDVZ);
    Tamamla();

    // "Alt Grubu" only with "Grubu"
    QCheckBox* grup = Alan("GRUP").Check;
    QCheckBox* alt = Alan("ALTGRUP").Check;
    alt->setEnabled(false);
    connect(grup, &QCheckBox::toggled, this, [alt](bool on) {
        alt->setEnabled(on);
        // Clearing the box matters as well as disabling it, since a box that is disabled but still
        // checked would count as selected.
        if (!on) alt->setChecked(false);
    });
    // 1. without currency use the currency opening balances are off
    if (!DovizKullan())
        for (QWidget* w : PanelDVZ->findChildren<QWidget*>()) w->setEnabled(false);
}

TK_ExcelCariF::~TK_ExcelCariF() {
    // Cleared only while it still points here, so closing an older form doesn't drop a newer one.
    if (K_ExcelCariF == this) K_ExcelCariF = nullptr;
}

// Turns a balance cell into an amount without a sign: a numeric -250 becomes 250. Debit or credit
// is decided by the column the value comes from, not by its sign.
double TK_ExcelCariF::BakiyeDegeri(const QVariant& Hucre) {
    // a number cell as its number, never through its text
    if (Hucre.typeId() == QMetaType::Double) return std::fabs(Hucre.toDouble());
    return ImportSheet::DigitsAndCommas(Hucre.toString());
}

// Stops at the first field that eksik reports.
bool TK_ExcelCariF::AlanKontrol() {
    for (const char* k : kKontrolSirasi)
        if (eksik(k)) return false;
    for (const char* set : {"1", "2"}) {
        const QByteArray dvz = QByteArray("DVZ") + set;
        if (eksik(dvz.constData())) return false;
        // A set's amounts are checked only when its unit is selected; set "1" means DVZ1, then
        // D1BRC and D1ALC. satirAktar likewise skips the amounts of a set whose unit is not
        // selected.
        if (Alan(dvz.constData()).Check->isChecked())
            for (const char* yan : {"BRC", "ALC"})
                if (eksik((QByteArray("D") + set + yan).constData())) return false;
    }
    return true;
}

// Returns true only after a finished run. The file and the mappings are checked before the
// questions, so the user confirms only an import that can start.
bool TK_ExcelCariF::ZtWinButton1Click() {
    if (!D_Cari || !ZtGenel1) return false;
    // 2.
    const QString dosya = dosyaKontrol();
    if (dosya.isEmpty()) return false;
    if (!AlanKontrol()) return false;
    if (kutu(T("Dikkat : Bu işlem cari kodu ile bağlantılı çalışmaktadır.\r\nDevam etmek istiyor musunuz?"), "Soru", 0x24) != mrYes)
        return false;
    if (kutu(T("Bu işlemi yapmadan önce diğer kullanıcıların bağlı olmadıklarından emin olun!..\r\nAksi taktirde problemle "
               "karşılaşabilirsiniz!...\r\nDevam etmek istiyor musunuz?"),
             "Dikkat", 0x34) != mrYes)
        return false;
    // DVZ1 and DVZ2 count here too, because they are written to the card's unit as well as to the
    // movements.
    if ((secili("DVZBRM") || secili("DVZ1") || secili("DVZ2")) &&
        kutu(T("Dikkat : Cari kartına veya Cari Harekete döviz bilgileri aktarılacak.\r\nAktarılacak döviz birimlerinin kaydı "
               "yapılmamış ise hesaplarda sorunlarla karşılaşabilirsiniz.\r\nDevam etmek istiyor musunuz?"),
             "Soru", 0x24) != mrYes)
        return false;
    // 3. to 5.
    if (!aktar(dosya, [this](ImportSheet& Sayfa, int Satir, QStringList& Hatalar) { satirAktar(Sayfa, Satir, Hatalar); }))
        return false;
    D_Cari->Cari_Ds.close();
    ozet("Caride mevcut olup bilgileri güncellenen cari sayısı : %1",
         "Caride mevcut olup hiçbir değişiklik yapılmayan cari sayısı : %1",
         "Caride mevcut olmayıp yeni eklenen cari sayısı : %1", "Caride mevcut olmayıp hiçbir işlem yapılmayan cari sayısı : %1");
    return true;
}

// Handles one sheet row. Errors end up in Hatalar instead of leaving the method once the
// transaction has begun, so one bad row doesn't stop the rows after it.
void TK_ExcelCariF::satirAktar(ImportSheet& Sayfa, int Satir, QStringList& Hatalar) {
    TZtAdQuery& kart = D_Cari->Cari_Ds;
    auto hucre = [&](const Eslesme& e) { return Sayfa.text(Satir, kolon(e)); };
    // Sheet columns are counted from 1 and the combo from 0, so its first entry means column 1.
    const QString kod = Sayfa.text(Satir, KodCombo->currentIndex() + 1).trimmed();
    // 4.1, 4.2
    if (!kartBul(kart, "CARI", "CARIKODU", kod)) return;
    // An empty result means the code has no card yet, and one is appended below.
    const bool var = !kart.isEmpty();
    // the card, its groups and its balances commit together or not at all
    TBelgeAktarimi tut(D_Genel->Lumora_DB);
    tut.Toplu();
    TZtAdQuery& hr = D_Cari->CariHr_Ds;
    try {
        if (var) kart.edit();
        else kart.append();
        // 4.3
        const QString yeniKod = kod.isEmpty() ? TExcelAktarimF::yeniKod("CARIKODU_GEN", "CR") : kod;
        f(kart, "CARIKODU").setValue(yeniKod);
        // 4.4 the mapped fields; a field's failure is listed and the row goes on
        for (const AlanTanimi& t : kAlanlar) {
            const Eslesme& e = Alan(t.kok);
            const QString kok = e.Kok;
            if (!secili(t.kok)) continue;
            // Picks the fields that go to the card; the balance amounts are left for the steps
            // after it. DVZ1 comes later in the table than DVZBRM and replaces it: with USD in
            // DVZBRM and EUR in DVZ1 the card gets EUR. DVZ2 reaches the card only when DVZ1 is
            // not selected.
            const bool yazilir = t.kolon || kok == QLatin1String("ADSOYAD") || kok == QLatin1String("DVZ1") ||
                                 (kok == QLatin1String("DVZ2") && !secili("DVZ1"));
            if (!yazilir) continue;
            if (kok == QLatin1String("ALTGRUP") && !secili("GRUP")) continue;
            try {
                const QString v = hucre(e);
                if (kok == QLatin1String("ADSOYAD")) AdSoyadAlanaAyir(v, f(kart, "ADI"), f(kart, "SOYADI"));
                else if (kok.startsWith(QLatin1String("DVZ")) && kok != QLatin1String("DVZBRM")) f(kart, "DVZBRM").setValue(v);
                else kart.fieldByName(QString::fromLatin1(t.kolon)).setValue(v);
            } catch (const std::exception& x) {
                Hatalar << alanHatasi(Satir, e, x);
            }
        }
        // 4.5
        if (s(kart, "DVZBRM").isEmpty()) f(kart, "DVZKUL").setValue(QStringLiteral("0"));
        // The card is posted before its opening movements are inserted; those set no account key
        // here and rely on this card being the current one.
        kart.post();
        // 4.6 the group and the sub-group, made when missing
        if (secili("GRUP") && !s(kart, "GRUBU").isEmpty()) {
            const QString grup = s(kart, "GRUBU");
            // Names are compared in upper case on both sides, so a group that differs only in case
            // is reused and not added again.
            QVariant grupKodu = D_Genel->Lumora_DB.scalar(
                QStringLiteral("SELECT FIRST 1 BLCGKODU FROM CARIGRUP WHERE UPPERTR(GRUP_ADI) = ?"), {TZtGenelCmp::ZtUpperCase(grup)});
            if (grupKodu.isNull()) {
                TZtAdQuery& g = D_Cari->CariGrup_Ds;
                if (!g.active()) g.open();
                g.append();
                f(g, "GRUP_ADI").setValue(grup);
                g.post();
                // A group just added has its key read from the posted row, as the sub-group needs
                // it.
                grupKodu = f(g, "BLCGKODU").value();
            }
            // In CARIGRUP2 the sub-group's name is in GRUP_ADI and its parent's in GRUP_ADI2. Both
            // are compared, so the same sub-group name can exist under two groups.
            const QString alt = s(kart, "ALTGRUP");
            if (secili("ALTGRUP") && !alt.isEmpty() &&
                D_Genel->Lumora_DB
                    .scalar(QStringLiteral("SELECT COUNT(*) FROM CARIGRUP2 WHERE UPPERTR(GRUP_ADI) = ? AND UPPERTR(GRUP_ADI2) = ?"),
                            {TZtGenelCmp::ZtUpperCase(alt), TZtGenelCmp::ZtUpperCase(grup)})
                        .toInt() == 0) {
                TZtAdQuery& g2 = D_Cari->CariGrup2_Ds;
                if (!g2.active()) g2.open();
                g2.append();
                f(g2, "GRUP_ADI").setValue(alt);
                f(g2, "GRUP_ADI2").setValue(grup);
                f(g2, "BLCGKODU").setValue(grupKodu);
                g2.post();
            }
        }
        // 4.7 the local opening balances
        auto bakiye = [&](const char* kok) { return secili(kok) ? BakiyeDegeri(Sayfa.value(Satir, kolon(Alan(kok)))) : 0.0; };
        if (!hr.active()) hr.open();
        // "1" is the debit side and "0" the credit side. A row with both amounts gets two
        // movements, and they are always added as new rows: an opening movement already on the
        // account is neither looked for nor changed.
        for (auto [kok, tur] : {std::pair{"DEVBRC", "1"}, std::pair{"DEVALC", "0"}}) {
            const double v = bakiye(kok);
            if (!(v > 0)) continue;
            hr.insert();
            if (s(kart, "DVZBRM").isEmpty()) {
                f(hr, "DVZKUL").setValue(QStringLiteral("0"));
                f(hr, "DVZ_HSISLE").setValue(QStringLiteral("0"));
                f(hr, "KPBDVZ").setValue(QStringLiteral("1"));
            }
            f(hr, "IS_TURU").setValue(QStringLiteral("Devir"));
            f(hr, "TUTAR_TURU").setValue(QString::fromLatin1(tur));
            f(hr, "TUTAR").setValue(yuvarla(v, KpbHassasiyeti));
            hr.post();
        }
        // 4.8 the currency opening balances of each set
        if (DovizKullan() && bir(kart, "DVZKUL"))
            for (const char* set : {"1", "2"}) {
                const QByteArray dvz = QByteArray("DVZ") + set;
                if (!secili(dvz.constData())) continue;
                // Each set uses the unit from its own column, so the second set can be in another
                // currency than the card.
                const QString simge = hucre(Alan(dvz.constData())).trimmed();
                for (auto [yan, tur] : {std::pair{"BRC", "1"}, std::pair{"ALC", "0"}}) {
                    const double v = bakiye((QByteArray("D") + set + yan).constData());
                    if (!(v > 0)) continue;
                    hr.insert();
                    f(hr, "IS_TURU").setValue(QStringLiteral("Devir"));
                    f(hr, "DVZKUL").setValue(QStringLiteral("1"));
                    f(hr, "DVZ_HSISLE").setValue(QStringLiteral("1"));
                    f(hr, "KPBDVZ").setValue(QStringLiteral("0"));
                    f(hr, "DVZBRM").setValue(simge);
                    // The unit has to be in the row before the rates are fetched, and the rates
                    // and the currency amount before RxDBKPBChange recalculates.
                    D_Cari->KurAktar();
                    f(hr, "TUTAR_TURU").setValue(QString::fromLatin1(tur));
                    f(hr, "DOVIZ").setValue(yuvarla(v, DvzHassasiyeti));
                    D_Cari->RxDBKPBChange();
                    hr.post();
                }
            }
        // Reached only when each step after the field loop went through; a failed group or
        // movement therefore takes the card back with it.
        tut.Commit();
    } catch (const std::exception& x) {
        // Unposted edits are dropped before the rollback, the movement first and then the card, so
        // the shared datasets are not left in edit state for the next row.
        if (hr.active() && hr.editing()) hr.cancel();
        if (kart.active() && kart.editing()) kart.cancel();
        tut.Rollback();
        Hatalar << satirHatasi(Satir, x);
    }
}
