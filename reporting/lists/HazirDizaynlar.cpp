/*
 * Describes the report layouts shipped with the program in code and writes them out as layout
 * files. Small helpers make text and field items, the builders above the list place them on bands,
 * and HazirDizaynlar collects the results once in a static list. HazirDizaynlariYaz walks that
 * list: a layout with parts is written as a combined file, and another one is first flattened by
 * DizaynKayitlari into a page record, seven band records and one record per item. Positions are
 * pixels inside the owning band, and table and field names must match those the reports offer.
 */
#include "reporting/lists/HazirDizaynlar.h"

#include <QDir>
#include <tuple>

namespace {

constexpr int kGenislik = 718;  // between the 38-pixel margins of an A4 page

// Makes a plain caption. Its Tablo stays empty, and that is what DizaynKayitlari later uses to
// tell fixed text from a data field. Sahip is the number of the owning band: the builders use 2
// for the page header, 3 for the title, 5 for the detail, 6 for the sub-detail, 7 for the summary
// and 8 for the page footer. Hiza 1 sets the text to the right.
HazirOge metin(int sahip, const char* m, int x, int y, int w = 120, int boyut = 9, bool kalin = false, int hiza = 0) {
    HazirOge o;
    o.Sahip = sahip;
    o.Metin = QString::fromUtf8(m);
    o.Sol = x;
    o.Ust = y;
    o.Genislik = w;
    o.Boyut = boyut;
    o.Kalin = kalin;
    o.Hiza = hiza;
    return o;
}

// Makes a data field by taking a caption and adding the table and field it reads. The title does
// not appear as a label of its own; it becomes part of the field's reference, so a visible caption
// needs a separate metin item. The size is fixed at 9 and not bold.
HazirOge alan(int sahip, const char* tablo, const char* ad, const char* baslik, int x, int y, int w = 160,
              int hiza = 0) {
    HazirOge o = metin(sahip, baslik, x, y, w, 9, false, hiza);
    o.Tablo = QString::fromUtf8(tablo);
    o.Alan = QString::fromLatin1(ad);
    return o;
}

// A row's file: its folder, name and the page's table caption.
HazirDizayn dosya(const char* klasor, const char* ad, const char* tablo) {
    // The folder and name are plain ASCII, while the table caption holds Turkish letters and must
    // be read as UTF-8. The sub-detail table, the bands, the items and the parts are left as they
    // are for the caller to fill.
    HazirDizayn d;
    d.Klasor = QString::fromLatin1(klasor);
    d.Ad = QString::fromLatin1(ad);
    d.SayfaTablosu = QString::fromUtf8(tablo);
    return d;
}

// The band heights in pixels, by band.
void bantlar(HazirDizayn& d, std::initializer_list<std::pair<dizayn::Bant, int>> l) {
    // Sets the listed bands only. A height above zero is also what switches a band on in
    // DizaynKayitlari, so an item placed on a band missing from this list belongs to a band that
    // is off.
    for (const auto& [b, h] : l) d.Bantlar[b] = h;
}

// The company's title and the layout's own at the top of the page header.
QList<HazirOge> sayfaBasi(const char* baslik) {
    // The company field takes 0 to 420 and the title 440 to 718, set to the right, so the title
    // ends at the right margin. Callers that add a second header line place it at 26 or lower to
    // stay clear of this one.
    return {alan(2, "Özel Değerler", "SIRKETTICARIUNVANI", "Şirket Ticari Unvanı", 0, 4, 420),
            metin(2, baslik, 440, 4, 278, 14, true, 1)};
}

// A document of one header row and its lines: the company and the title in
// the page header, the account and the document in the detail band with the
// column titles under them, the lines in the sub-detail, the totals in the summary.
HazirDizayn belge(const char* ad, const char* baslik, const char* tablo, const char* satirlar, const char* noAlani,
                  const char* noBasligi) {
    // Shared by the invoice, dispatch note, quotation and order. They differ in the two table
    // captions and the number field, so the other field names used here, such as TOPLAM_ARA or
    // KPB_TOPTUTAR, must exist in the tables of all four.
    HazirDizayn d = dosya("Raporlar", ad, tablo);
    d.AltTablo = QString::fromUtf8(satirlar);
    // The detail band is 150 high and its column titles stand at 126, near the bottom edge, so the
    // first line of the sub-detail follows directly under them.
    bantlar(d, {{dizayn::SayfaBaslik, 60}, {dizayn::Detay, 150}, {dizayn::AltDetay, 20}, {dizayn::Ozet, 90},
                {dizayn::SayfaAlti, 30}});
    // Short names for the owner numbers of the bands, so the item table below stays readable. They
    // are not the indexes of the Bantlar array, which uses the dizayn constants.
    const int B = 2, D = 5, S = 6, O = 7, A = 8;
    const char* oz = "Özel Değerler";
    // Assigns the list, so it has to come before the items are appended; the other way round it
    // would discard them.
    d.Ogeler = sayfaBasi(baslik);
    // noBasligi is used twice, as the visible caption and as the title inside the field's
    // reference, so an invoice number is stored as "FATURA_NO-Fatura No :". Column titles on the
    // detail band and line fields on the sub-detail share their left edge and width: "Miktar" and
    // MIKTARI both take 390 to 470. A column that is moved or widened must change in both places,
    // and the last one ends at 718.
    d.Ogeler << QList<HazirOge>{
        alan(B, oz, "SIRKETADRES1", "Şirket Adres1", 0, 26, 420),
        alan(D, tablo, "UNVANI", "Ünvanı", 0, 4, 430),
        alan(D, tablo, "ADRES1", "Adres", 0, 24, 430),
        alan(D, tablo, "VERGI_DAIRE", "Vergi Dairesi", 0, 44, 210),
        alan(D, tablo, "VERGI_NO", "Vergi No", 220, 44, 210),
        metin(D, noBasligi, 470, 4, 100),
        alan(D, tablo, noAlani, noBasligi, 575, 4, 143),
        metin(D, "Tarih :", 470, 24, 100),
        alan(D, tablo, "TARIHI", "Tarihi", 575, 24, 143),
        metin(D, "Stok Kodu", 0, 126, 110, 9, true),
        metin(D, "Cinsi", 115, 126, 270, 9, true),
        metin(D, "Miktar", 390, 126, 80, 9, true, 1),
        metin(D, "Birim", 475, 126, 50, 9, true),
        metin(D, "Fiyat", 530, 126, 85, 9, true, 1),
        metin(D, "Tutar", 620, 126, 98, 9, true, 1),
        alan(S, satirlar, "STOKKODU", "Stok Kodu", 0, 1, 110),
        alan(S, satirlar, "CINSI", "Cinsi", 115, 1, 270),
        alan(S, satirlar, "MIKTARI", "Miktarı", 390, 1, 80, 1),
        alan(S, satirlar, "BIRIMI", "Birimi", 475, 1, 50),
        alan(S, satirlar, "KPB_FIYAT", "Fiyat", 530, 1, 85, 1),
        alan(S, satirlar, "KPB_TOPTUTAR", "Tutar", 620, 1, 98, 1),
        metin(O, "Ara Toplam :", 470, 8, 140, 9, true, 1),
        alan(O, tablo, "TOPLAM_ARA", "Ara Toplam", 620, 8, 98, 1),
        metin(O, "KDV :", 470, 28, 140, 9, true, 1),
        alan(O, tablo, "TOPLAM_KDV", "KDV Toplamı", 620, 28, 98, 1),
        metin(O, "Genel Toplam :", 470, 48, 140, 9, true, 1),
        alan(O, tablo, "TOPLAM_GENEL", "Genel Toplam", 620, 48, 98, 1),
        alan(O, oz, "YAZIILE", "Yazı İle", 0, 68, 718),
        alan(A, tablo, "ACIKLAMA", "Açıklama", 0, 4, 560),
        alan(A, oz, "RAPOR_TARIHI", "Rapor Tarihi", 598, 4, 120, 1),
    };
    // Underlines the column titles by picking them out by position: detail band, top 126. If the
    // titles move, this number has to move with them, and another detail item placed at 126 would
    // get a line too.
    for (HazirOge& o : d.Ogeler)
        if (o.Sahip == D && o.Ust == 126) o.Cizgi = true;
    return d;
}

// The transport slip: the sender and the receiver, the slip's line, point,
// driver and plate, its goods lines and the fee and payment.
HazirDizayn nakliye() {
    // Follows the pattern of belge but has its own items, since a slip names two parties and
    // counts weight instead of price. It is one of the layouts that HazirDizaynlar also copies to
    // DefDizayn, so the folder set here is that of the working copy.
    HazirDizayn d = dosya("Raporlar", "dNakliye.lrd", "Nakliye");
    d.AltTablo = QStringLiteral("Nakliye Hareketleri");
    // The detail band is 20 higher than in belge, and the column titles stand 20 lower, at 146,
    // which again leaves 24 pixels for them above the goods lines.
    bantlar(d, {{dizayn::SayfaBaslik, 60}, {dizayn::Detay, 170}, {dizayn::AltDetay, 20}, {dizayn::Ozet, 70},
                {dizayn::SayfaAlti, 30}});
    const int D = 5, S = 6, O = 7, A = 8;
    const char *t = "Nakliye", *hr = "Nakliye Hareketleri";
    d.Ogeler = sayfaBasi("TESELLÜM FİŞİ");
    // The sender and receiver fill the left half up to 425, and the slip's data the right from
    // 470. Where two fields share one caption the space is split: HAT takes 575 to 645 and NOKTA
    // 648 to 718. The goods columns repeat the positions of their titles, as in belge.
    d.Ogeler << QList<HazirOge>{
        metin(D, "Gönderen :", 0, 4, 90),
        alan(D, t, "GON_UNVANI", "Gönderen Ünvanı", 95, 4, 330),
        alan(D, t, "GON_ADRES", "Gönderen Adresi", 95, 24, 330),
        metin(D, "Alıcı :", 0, 48, 90),
        alan(D, t, "ALC_UNVANI", "Alıcı Ünvanı", 95, 48, 330),
        alan(D, t, "ALC_ADRES", "Alıcı Adresi", 95, 68, 330),
        metin(D, "Fiş No :", 470, 4, 100),
        alan(D, t, "FIS_NO", "Fiş No", 575, 4, 143),
        metin(D, "Tarih :", 470, 24, 100),
        alan(D, t, "TARIHI", "Tarihi", 575, 24, 143),
        metin(D, "Hat / Nokta :", 470, 48, 100),
        alan(D, t, "HAT", "Hat", 575, 48, 70),
        alan(D, t, "NOKTA", "Nokta", 648, 48, 70),
        metin(D, "Şoför / Plaka :", 470, 68, 100),
        alan(D, t, "SOFOR", "Şoför", 575, 68, 80),
        alan(D, t, "PLAKA", "Plaka", 658, 68, 60),
        metin(D, "Miktar", 0, 146, 80, 9, true, 1),
        metin(D, "Birim", 85, 146, 70, 9, true),
        metin(D, "Cinsi", 160, 146, 455, 9, true),
        metin(D, "Kilo", 620, 146, 98, 9, true, 1),
        alan(S, hr, "MIKTARI", "Miktarı", 0, 1, 80, 1),
        alan(S, hr, "BIRIMI", "Birimi", 85, 1, 70),
        alan(S, hr, "CINSI", "Cinsi", 160, 1, 455),
        alan(S, hr, "KILO", "Kilo", 620, 1, 98, 1),
        metin(O, "Nakliye Ücreti :", 470, 8, 140, 9, true, 1),
        alan(O, t, "NAK_UCRETI", "Nakliye Ücreti", 620, 8, 98, 1),
        metin(O, "İskonto :", 470, 28, 140, 9, true, 1),
        alan(O, t, "ISK_TUT", "İskonto Tutarı", 620, 28, 98, 1),
        metin(O, "Genel Toplam :", 470, 48, 140, 9, true, 1),
        alan(O, t, "TOPL_NAKUCR", "Genel Toplam", 620, 48, 98, 1),
        metin(O, "Ödenen :", 0, 8, 90),
        alan(O, t, "ODENEN_TUTAR", "Ödenen Tutar", 95, 8, 120, 1),
        alan(A, t, "ACIKLAMA", "Açıklama", 0, 4, 560),
        alan(A, "Özel Değerler", "RAPOR_TARIHI", "Rapor Tarihi", 598, 4, 120, 1),
    };
    // The same marking by position as in belge, here for top 146.
    for (HazirOge& o : d.Ogeler)
        if (o.Sahip == D && o.Ust == 146) o.Cizgi = true;
    return d;
}

// The receipt of a current-account movement: the current movement once,
// its page on the one row of the report values.
HazirDizayn makbuz() {
    // Filled by hand instead of through belge, because a receipt has no lines: there is no
    // sub-detail table, and the movement's fields stand on the detail band.
    HazirDizayn d;
    d.Klasor = QStringLiteral("Raporlar");
    d.Ad = QStringLiteral("dMakbuz.lrd");
    // The page runs on the report values, which have one row, so the detail band prints once. With
    // the movement table here it would follow that table's rows instead.
    d.SayfaTablosu = QStringLiteral("Özel Değerler");
    // Uses the title band instead of the page header, which is why the items at the top carry
    // owner 3 and not 2.
    bantlar(d, {{dizayn::Baslik, 70}, {dizayn::Detay, 200}, {dizayn::Ozet, 80}});
    const char* hr = "Cari Hareket(Makbuz)";
    const char* oz = "Özel Değerler";
    const int T = 3, D = 5, O = 7;
    // Captions without a width take the default 120 of metin, and their fields start at 130. A
    // field without a width takes 160 and so ends at 290, clear of the second column at 360. The
    // two signature captions keep the same distance from both edges: one starts at 40, the other
    // ends at 678 of 718.
    d.Ogeler = {
        alan(T, oz, "SIRKETTICARIUNVANI", "Şirket Ticari Unvanı", 0, 4, 460),
        alan(T, oz, "SIRKETADRES1", "Şirket Adres1", 0, 24, 460),
        metin(T, "MAKBUZ", 470, 4, 248, 16, true, 1),
        alan(T, oz, "RAPOR_TARIHI", "Rapor Tarihi", 598, 40, 120, 1),
        alan(T, oz, "MAKBUZTURU", "Makbuz Türü", 0, 46, 300),
        metin(D, "Tarih :", 0, 4),
        alan(D, hr, "TARIHI", "Tarihi", 130, 4),
        metin(D, "Evrak No :", 360, 4),
        alan(D, hr, "EVRAKNO", "Evrak No", 490, 4, 228),
        metin(D, "Cari Kodu :", 0, 28),
        alan(D, hr, "CARIKODU", "Cari Kodu", 130, 28),
        metin(D, "Ünvanı :", 0, 52),
        alan(D, hr, "UNVANI", "Ünvanı", 130, 52, 588),
        metin(D, "İşlem Türü :", 0, 76),
        alan(D, hr, "IS_TURU", "İşlem Türü", 130, 76),
        metin(D, "Tutar :", 360, 76),
        alan(D, hr, "TUTAR", "Tutar", 490, 76, 140, 1),
        alan(D, hr, "DVZBRM", "Döviz Birimi", 635, 76, 83),
        metin(D, "Açıklama :", 0, 100),
        alan(D, hr, "ACIKLAMA", "Açıklama", 130, 100, 588),
        metin(D, "Yazı İle :", 0, 124),
        alan(D, oz, "MAKBUZYZKPB", "Yazı İle (Makbuz KPB)", 130, 124, 588),
        metin(D, "Bakiye :", 0, 148),
        alan(D, oz, "KPB_BAKIYE", "KPB Bakiyesi", 130, 148, 588),
        metin(O, "Teslim Eden", 40, 10, 200, 9, true, 2),
        metin(O, "Teslim Alan", 478, 10, 200, 9, true, 2),
    };
    return d;
}

// A list of cheques and notes, one row a document, from the table Tablo.
HazirDizayn cekListesi(const char* klasor, const char* ad, const char* baslik, const char* tablo,
                       const char* sonAlan, const char* sonBaslik) {
    // Serves the cheque list, the endorsement printout and the clearing printout. Their tables
    // must share the fixed fields below; only the fifth column changes, through sonAlan and
    // sonBaslik, for example GD_UNVANI with "Ciro Edilen" for endorsed papers.
    HazirDizayn d = dosya(klasor, ad, tablo);
    // There is no summary band here, so these printouts carry no totals row.
    bantlar(d, {{dizayn::SayfaBaslik, 70}, {dizayn::Detay, 20}, {dizayn::SayfaAlti, 30}});
    const int B = 2, D = 5, A = 8;
    const char* oz = "Özel Değerler";
    d.Ogeler = sayfaBasi(baslik);
    // The titles stand on the page header and so repeat on a new page, while the row fields are on
    // the 20-pixel detail band. Both use the same seven column positions, with 5 pixels between
    // columns: 0 to 90, 95 to 205, and so on up to 718.
    d.Ogeler << QList<HazirOge>{
        metin(B, "Çek No", 0, 48, 90, 9, true),
        metin(B, "Türü", 95, 48, 110, 9, true),
        metin(B, "Durumu", 210, 48, 100, 9, true),
        metin(B, "Vade", 315, 48, 80, 9, true),
        metin(B, sonBaslik, 400, 48, 160, 9, true),
        metin(B, "Tutar", 565, 48, 100, 9, true, 1),
        metin(B, "Döviz", 670, 48, 48, 9, true),
        alan(D, tablo, "EVRAK_NO", "Evrak No", 0, 1, 90),
        alan(D, tablo, "EVRAK_TURU", "Evrak Türü", 95, 1, 110),
        alan(D, tablo, "EVRAK_DURUMU", "Evrak Durumu", 210, 1, 100),
        alan(D, tablo, "ODEME_GUNU", "Ödeme Günü", 315, 1, 80),
        alan(D, tablo, sonAlan, sonBaslik, 400, 1, 160),
        alan(D, tablo, "KPB_TUTAR", "KPB Tutar", 565, 1, 100, 1),
        alan(D, tablo, "DVZBRM", "Döviz Birimi", 670, 1, 48),
        alan(A, oz, "RAPOR_TARIHI", "Rapor Tarihi", 598, 4, 120, 1),
    };
    // Underlines the titles at top 48; the company and the report title stand at 4 and are left
    // alone.
    for (HazirOge& o : d.Ogeler)
        if (o.Sahip == B && o.Ust == 48) o.Cizgi = true;
    return d;
}

// A list of one row a record of Tablo under column titles, with the totals
// row of ToplamTablo in the summary band; a column is its field, title and
// width, and whether it stands right (amounts).
struct Kolon {
    const char* Alan;
    const char* Baslik;
    // Includes the 5-pixel gap to the next column, so the cell is 5 narrower. In a totals entry it
    // is not read: the total takes the width of the column above it, which is why the tables below
    // pass 0.
    int Genislik;
    // Sets both the title and the value of a list column to the right. In a totals entry it has no
    // effect, because liste sets totals to the right in any case.
    bool Sag;
    // Needed when the totals table names its field differently from the list: MIK_GIREN stands
    // under GIREN_MIK that way. It also places a total under an unrelated column, such as HESAP
    // under CARIKODU.
    const char* Altinda = nullptr;  // a total: the list column it stands under (else its own field's)
};
// Lays the columns out from left to right by adding up their widths, so a report is described by
// its column table alone. The sum is not checked against the page; the account analysis, for
// example, has 238 + 3 * 130 + 90 = 718. Callers that need another folder, a higher band or more
// items change the returned value.
HazirDizayn liste(const char* ad, const char* baslik, const char* tablo, const QList<Kolon>& kolonlar,
                  const char* toplamTablo, const QList<Kolon>& toplamlar) {
    HazirDizayn d = dosya("DefDizayn", ad, tablo);
    d.Bantlar[dizayn::SayfaBaslik] = 70;
    d.Bantlar[dizayn::Detay] = 20;
    // Without totals the height is 0, and DizaynKayitlari then switches the summary band off. A
    // caller that puts its own items there must set a height afterwards, as valorListesi does.
    d.Bantlar[dizayn::Ozet] = toplamlar.isEmpty() ? 0 : 30;
    d.Bantlar[dizayn::SayfaAlti] = 30;
    const int B = 2, D = 5, O = 7, A = 8;
    const char* oz = "Özel Değerler";
    d.Ogeler = {alan(B, oz, "SIRKETTICARIUNVANI", "Şirket Ticari Unvanı", 0, 4, 420),
                metin(B, baslik, 440, 4, 278, 14, true, 1)};
    // Left edge of the current column. Title, value and total are all placed from it, so the three
    // stay in line whatever the widths are.
    int x = 0;
    for (const Kolon& k : kolonlar) {
        // The title is underlined here as it is made, so this builder needs no later search by
        // position.
        HazirOge t = metin(B, k.Baslik, x, 48, k.Genislik - 5, 9, true, k.Sag ? 1 : 0);
        t.Cizgi = true;
        // Adds the title and its field together. The loop that follows looks for totals belonging
        // to this column and compares the names as QByteArray, by content; comparing the char
        // pointers would depend on where the literals are stored. A total whose column is not in
        // the list is left out without a message, and two totals for one column would lie on top
        // of each other.
        d.Ogeler << t << alan(D, tablo, k.Alan, k.Baslik, x, 1, k.Genislik - 5, k.Sag ? 1 : 0);
        // a total stands under the column of the same field
        for (const Kolon& t2 : toplamlar)
            if (QByteArray(t2.Altinda ? t2.Altinda : t2.Alan) == k.Alan)
                d.Ogeler << alan(O, toplamTablo, t2.Alan, t2.Baslik, x, 6, k.Genislik - 5, 1);
        // Moves on by the full width, gap included. In the account analysis the columns therefore
        // start at 0, 238, 368, 498 and 628, and the BORC total stands at 238 with a width of 125.
        x += k.Genislik;
    }
    d.Ogeler << alan(A, oz, "RAPOR_TARIHI", "Rapor Tarihi", 598, 4, 120, 1);
    return d;
}

// A value-date report: the listed rows, and in the summary band the boxes
// of the print row Alt (debit, credit and balance by column; present-value
// total, average days, rounded, value date, nominal total by row).
HazirDizayn valorListesi(const char* ad, const char* baslik, const char* tablo, const QList<Kolon>& kolonlar,
                         const char* alt) {
    // Takes the plain list without totals and adds its own block, since the results form a grid of
    // five rows by three sides and not one total per column. The empty totals table name is not
    // used, because the totals list is empty.
    HazirDizayn d = liste(ad, baslik, tablo, kolonlar, "", {});
    // liste has left this band at 0, which would switch it off. The five rows start at 26 and are
    // 20 apart, the last at 106, so 130 leaves room for it.
    d.Bantlar[dizayn::Ozet] = 130;
    const int O = 7;
    // Row captions; they run parallel to alanlar, so entry i of one belongs to entry i of the
    // other and both must keep the same order and length.
    const char* satirlar[] = {"Vadeli Toplam", "Ortalama Vade günü", "Yuvarlanmış Gün", "Valör Tarihi",
                              "Vadesiz Toplam"};
    const char* alanlar[] = {"_VADELI", "_ORTGUN", "_ORTGUNYV", "_VALORTRH", "_VADESIZ"};
    const struct {
        const char *onek, *baslik;
    } taraflar[] = {{"BORC", "Borç Bilgileri"}, {"ALC", "Alacak Bilgileri"}, {"BKY", "Bakiye Bilgileri"}};
    // The captions take the first 150 pixels, and the loop below uses the same 26 + 20 * i, so a
    // caption and its three values share a line.
    for (int i = 0; i < 5; ++i) d.Ogeler << metin(O, satirlar[i], 0, 26 + 20 * i, 150);
    for (int t = 0; t < 3; ++t) {
        // The sides start at 150, 320 and 490. With a width of 140 the last ends at 630, which
        // leaves 640 to 718 free for the balance's side.
        const int x = 150 + 170 * t;
        HazirOge b = metin(O, taraflar[t].baslik, x, 4, 140, 9, true, 1);
        b.Cizgi = true;
        d.Ogeler << b;
        for (int i = 0; i < 5; ++i) {
            // The field name is the side's prefix plus the row's ending: "ALC" and "_ORTGUN" give
            // ALC_ORTGUN. The QByteArray must stay alive during the call to alan, which copies the
            // text into a QString.
            const QByteArray ad2 = QByteArray(taraflar[t].onek) + alanlar[i];
            d.Ogeler << alan(O, alt, ad2.constData(), satirlar[i], x, 26 + 20 * i, 140, 1);
        }
    }
    // the balance's side beside its two totals
    d.Ogeler << alan(O, alt, "BKY_BTR_VDLI", "Bakiye Türü (Vadeli)", 640, 26, 78)
             << alan(O, alt, "BKY_BTR_VDSIZ", "Bakiye Türü (Vadesiz)", 640, 106, 78);
    return d;
}

// The rate history: the rates listed, each currency's lowest, highest and
// average rates in the sub-detail.
HazirDizayn kurListesi() {
    const char* hr = "Döviz Hareketleri";
    const char* tp = "Dv. Hr. Alt Toplam";
    // Starts from a plain list without totals and then adds a sub-detail band on a second table.
    // The figures per currency can take several rows, and the summary band of liste holds a single
    // totals row.
    HazirDizayn d = liste("dKurara.lrd", "DÖVİZ KURLARI", hr,
                          {{"TARIH", "Tarih", 80, false},
                           {"SAAT", "Saat", 60, false},
                           {"SIMGE", "Simge", 60, false},
                           {"DOVIZ", "Döviz", 140, false},
                           {"ALIS", "Alış", 100, true},
                           {"SATIS", "Satış", 100, true},
                           {"ACIKLAMA", "Açıklama", 178, false}},
                          "", {});
    d.AltTablo = QString::fromUtf8(tp);
    // Twice the usual height, because a currency takes two lines on this band: its titles at 2 and
    // its values at 20.
    d.Bantlar[dizayn::AltDetay] = 40;
    const int S = 6;
    const struct {
        const char *alan, *baslik;
        int x, w;
    } kolonlar[] = {{"HESAP", "Simge", 0, 55},
                    {"ALIS_UCUZ", "En Düşük Alış", 60, 105},
                    {"ALIS_PAHALI", "En Yüksek Alış", 170, 105},
                    {"SATIS_UCUZ", "En Düşük Satış", 280, 105},
                    {"SATIS_PAHALI", "En Yüksek Satış", 390, 105},
                    {"ORT_ALIS", "Ortalama Alış", 500, 105},
                    {"ORT_SATIS", "Ortalama Satış", 610, 108}};
    // These columns have their own positions, independent of the rate list above, and end at 610 +
    // 108 = 718.
    for (const auto& k : kolonlar) {
        // The starting position doubles as the alignment rule: the column at 0, the currency,
        // stands left, and the rate columns stand right. Moving the first column away from 0 would
        // turn it to the right.
        HazirOge t = metin(S, k.baslik, k.x, 2, k.w, 9, true, k.x ? 1 : 0);
        t.Cizgi = true;
        d.Ogeler << t << alan(S, tp, k.alan, k.baslik, k.x, 20, k.w, k.x ? 1 : 0);
    }
    return d;
}

// The day-end report's pages: a list without totals, the range in the page header.
HazirDizayn gunSonu(const char* ad, const char* baslik, const char* tablo, const QList<Kolon>& kolonlar, bool aralik) {
    // The two pages differ in one point beyond their columns: with aralik the header also shows
    // the start and end date, read from the report's own table. That table must then have the
    // fields BSL_TARIH and BTS_TARIH.
    HazirDizayn d = liste(ad, baslik, tablo, kolonlar, "", {});
    if (aralik) {
        // Index 2 is just behind the company and the title, the first two items liste adds. Both
        // dates are inserted at that same index, so the second insertion pushes the first back and
        // the start date ends up before the end date. On the page they take 440 to 576 and 582 to
        // 718, under the title.
        d.Ogeler.insert(2, alan(2, tablo, "BTS_TARIH", "Bitiş Tarihi", 582, 26, 136, 1));
        d.Ogeler.insert(2, alan(2, tablo, "BSL_TARIH", "Başlangıç Tarihi", 440, 26, 136, 1));
    }
    return d;
}

// The bank movement list: one row a movement, the in/out totals per
// currency in the sub-detail.
HazirDizayn bankaListesi() {
    const char* hr = "Banka Hareketleri";
    const char* tp = "Banka Hareketleri Alt Toplam";
    // Built by hand rather than with liste, because the totals come one row per currency from a
    // second table and so need the sub-detail band; no height is set for the summary band.
    HazirDizayn d = dosya("DefDizayn", "dBankaListe.lrd", hr);
    d.AltTablo = QString::fromUtf8(tp);
    d.Bantlar[dizayn::SayfaBaslik] = 70;
    d.Bantlar[dizayn::Detay] = 20;
    d.Bantlar[dizayn::AltDetay] = 20;
    d.Bantlar[dizayn::SayfaAlti] = 30;
    const int B = 2, D = 5, S = 6, A = 8;
    const char* oz = "Özel Değerler";
    // The movement columns run from 0 to 718 in step with their titles. The totals on the
    // sub-detail use positions of their own: the account name starts at 220, under the movement
    // type, and the three amounts are wider than the columns above, so they do not line up with
    // "Tutar".
    d.Ogeler = {
        alan(B, oz, "SIRKETTICARIUNVANI", "Şirket Ticari Unvanı", 0, 4, 420),
        metin(B, "BANKA HAREKETLERİ", 440, 4, 278, 14, true, 1),
        metin(B, "Tarihi", 0, 48, 70, 9, true),
        metin(B, "Banka Adı", 75, 48, 140, 9, true),
        metin(B, "İşlem Türü", 220, 48, 80, 9, true),
        metin(B, "Evrak No", 305, 48, 80, 9, true),
        metin(B, "Açıklama", 390, 48, 130, 9, true),
        metin(B, "Tutar", 525, 48, 115, 9, true, 1),
        metin(B, "B/A", 645, 48, 73, 9, true),
        alan(D, hr, "TARIHI", "Tarihi", 0, 1, 70),
        alan(D, hr, "BANKA_ADI", "Banka Adı", 75, 1, 140),
        alan(D, hr, "IS_TURU", "İşlem Türü", 220, 1, 80),
        alan(D, hr, "EVRAK_NO", "Evrak No", 305, 1, 80),
        alan(D, hr, "ACIKLAMA", "Açıklama", 390, 1, 130),
        alan(D, hr, "TUTARI", "Tutar", 525, 1, 115, 1),
        alan(D, hr, "TUTAR_TURU2", "Tutar Türü", 645, 1, 73),
        alan(S, tp, "HESAP", "Hesap", 220, 1, 80),
        alan(S, tp, "BRCTPL_STR", "Toplam Borç", 305, 1, 130, 1),
        alan(S, tp, "ALCTPL_STR", "Toplam Alacak", 440, 1, 130, 1),
        alan(S, tp, "BKYTPL_STR", "Toplam Bakiye", 575, 1, 100, 1),
        alan(S, tp, "BTRTPL", "B/A/S", 680, 1, 38),
        alan(A, oz, "RAPOR_TARIHI", "Rapor Tarihi", 598, 4, 120, 1),
    };
    // Underlines the column titles, recognised by the page header as owner and top 48.
    for (HazirOge& o : d.Ogeler)
        if (o.Sahip == B && o.Ust == 48) o.Cizgi = true;
    return d;
}

// The cheque/note entry slip: the papers it created with their accounts, the
// totals and average value days per currency in the sub-detail, the slip
// number in the page header.
HazirDizayn cekBordrosu() {
    const char* cs = "Çek Senet Bordrosu";
    const char* tp = "Çek Senet Bordro Alt Toplam";
    HazirDizayn d = dosya("DefDizayn", "dCekBordro.lrd", cs);
    d.AltTablo = QString::fromUtf8(tp);
    // The sub-detail band holds the totals per currency, so no height is given for a summary band.
    bantlar(d, {{dizayn::SayfaBaslik, 70}, {dizayn::Detay, 20}, {dizayn::AltDetay, 20}, {dizayn::SayfaAlti, 30}});
    const int B = 2, D = 5, S = 6, A = 8;
    const char* oz = "Özel Değerler";
    d.Ogeler = sayfaBasi("ÇEK/SENET BORDROSU");
    // The slip number stands at 26, between the page title and the column titles at 48. The title
    // "Döviz" spans 620 to 718 and covers two fields, the foreign amount up to 680 and its
    // currency from 685. In the totals row debit and credit stand side by side, each amount
    // followed by its average value days.
    d.Ogeler << QList<HazirOge>{
        metin(B, "Bordro No :", 440, 26, 110, 9, true),
        alan(B, oz, "CSB_BORDRO_NO", "Ç/Sn.Brdr.No", 555, 26, 163),
        metin(B, "Cari Kodu", 0, 48, 80, 9, true),
        metin(B, "Ünvanı", 85, 48, 160, 9, true),
        metin(B, "Evrak Türü", 250, 48, 100, 9, true),
        metin(B, "Evrak No", 355, 48, 80, 9, true),
        metin(B, "Vade", 440, 48, 70, 9, true),
        metin(B, "Tutar", 515, 48, 100, 9, true, 1),
        metin(B, "Döviz", 620, 48, 98, 9, true, 1),
        alan(D, cs, "HR_CARIKODU", "Cari Kodu", 0, 1, 80),
        alan(D, cs, "HR_UNVANI", "Ünvanı", 85, 1, 160),
        alan(D, cs, "EVRAK_TURU", "Evrak Türü", 250, 1, 100),
        alan(D, cs, "EVRAK_NO", "Evrak No", 355, 1, 80),
        alan(D, cs, "ODEME_GUNU", "Vade", 440, 1, 70),
        alan(D, cs, "KPB_TUTAR", "KPB Tutar", 515, 1, 100, 1),
        alan(D, cs, "DVZ_TUTAR", "Döviz Tutar", 620, 1, 60, 1),
        alan(D, cs, "DVZBRM", "Döviz Birimi", 685, 1, 33),
        alan(S, tp, "HESAP", "Hesap", 250, 1, 60),
        alan(S, tp, "B_TOPLAM_STR", "Borç Toplamı", 315, 1, 100, 1),
        alan(S, tp, "B_ORT_VALOR", "Borç Ort.Valör", 420, 1, 60, 1),
        alan(S, tp, "A_TOPLAM_STR", "Alacak Toplamı", 515, 1, 100, 1),
        alan(S, tp, "A_ORT_VALOR", "Alc.Ort.Valör", 620, 1, 98, 1),
        alan(A, oz, "RAPOR_TARIHI", "Rapor Tarihi", 598, 4, 120, 1),
    };
    // The slip number's caption is on the same band but at 26, so this test leaves it without a
    // line.
    for (HazirOge& o : d.Ogeler)
        if (o.Sahip == B && o.Ust == 48) o.Cizgi = true;
    return d;
}

// The current-account movement report: the movements with their running
// balance, the carry-over above and the totals below; Hesap adds the
// account's title and address to the page header.
HazirDizayn cariHareketleri(const char* ad, const char* baslik, bool hesap) {
    // One builder for the plain movement report and the account statement. The detail rows are the
    // same in both; hesap changes the header's height, the position of the column titles and the
    // account fields added further down.
    HazirDizayn d = dosya("DefDizayn", ad, "Cari Hareketleri");
    // The account block needs 40 pixels more in the page header. The title band carries the
    // balance brought forward and the summary band the totals, so the figures read from top to
    // bottom as opening balance, movements and result.
    bantlar(d, {{dizayn::SayfaBaslik, hesap ? 110 : 70}, {dizayn::Baslik, 24}, {dizayn::Detay, 20}, {dizayn::Ozet, 30},
                {dizayn::SayfaAlti, 30}});
    const int B = 2, T = 3, D = 5, O = 7, A = 8;
    const char* oz = "Özel Değerler";
    const char* hr = "Cari Hareketleri";
    // Moves with the header's height: 110 - 88 and 70 - 48 both leave 22 pixels for the column
    // titles at the lower edge of the band.
    const int y = hesap ? 88 : 48;
    d.Ogeler = sayfaBasi(baslik);
    // The carry-over and the totals come from two different tables, "Üst Toplam" and "Alt Toplam",
    // with the same field names; mixing them up would still print, but with the wrong figures.
    // Debit, credit and balance keep the positions 430, 525 and 620 on all bands, so the amounts
    // stand under one another. On a movement row the balance column is split, 620 to 690 for the
    // amount and 692 to 718 for its side.
    d.Ogeler << QList<HazirOge>{
        metin(B, "Tarih", 0, y, 80, 9, true),
        metin(B, "Evrak No", 85, y, 90, 9, true),
        metin(B, "İşlem Türü", 180, y, 90, 9, true),
        metin(B, "Açıklama", 275, y, 150, 9, true),
        metin(B, "Borç", 430, y, 90, 9, true, 1),
        metin(B, "Alacak", 525, y, 90, 9, true, 1),
        metin(B, "Bakiye", 620, y, 98, 9, true, 1),
        metin(T, "Devir :", 275, 2, 150, 9, true),
        alan(T, "Cari Hareket Üst Toplam", "BRCTPL_STR", "Toplam Borç", 430, 2, 90, 1),
        alan(T, "Cari Hareket Üst Toplam", "ALCTPL_STR", "Toplam Alacak", 525, 2, 90, 1),
        alan(T, "Cari Hareket Üst Toplam", "BKYTPL_STR", "Bakiye", 620, 2, 98, 1),
        alan(D, hr, "TARIHI", "İşl.Tarihi", 0, 1, 80),
        alan(D, hr, "EVRAKNO", "Evrak No", 85, 1, 90),
        alan(D, hr, "IS_TURU", "İşl.Türü", 180, 1, 90),
        alan(D, hr, "ACIKLAMA", "Açıklaması", 275, 1, 150),
        alan(D, hr, "KPB_BTUT", "Borç Tutarı", 430, 1, 90, 1),
        alan(D, hr, "KPB_ATUT", "Alacak Tutarı", 525, 1, 90, 1),
        alan(D, hr, "KTPLBKY", "KPB Hareket Bk.", 620, 1, 70, 1),
        alan(D, hr, "KTPLBTR", "KPB B/A/S", 692, 1, 26),
        metin(O, "Toplam :", 275, 4, 150, 9, true),
        alan(O, "Cari Hareket Alt Toplam", "BRCTPL_STR", "Toplam Borç", 430, 4, 90, 1),
        alan(O, "Cari Hareket Alt Toplam", "ALCTPL_STR", "Toplam Alacak", 525, 4, 90, 1),
        alan(O, "Cari Hareket Alt Toplam", "BKYTPL_STR", "Bakiye", 620, 4, 98, 1),
        alan(A, oz, "RAPOR_TARIHI", "Rapor Tarihi", 598, 4, 120, 1),
    };
    // The code and title share the line at 30 and the address follows at 52, both above the column
    // titles, which stand at 88 in this case.
    if (hesap)
        d.Ogeler << alan(B, "Cari", "CARIKODU", "Cari Kodu", 0, 30, 160) << alan(B, "Cari", "UNVANI", "Ünvanı", 165, 30, 553)
                 << alan(B, "Cari", "ADRES1", "Adres", 0, 52, 718);
    // Compares with y instead of a fixed number, because the titles stand at 48 or 88. The account
    // fields at 30 and 52 do not match and stay without a line.
    for (HazirOge& o : d.Ogeler)
        if (o.Sahip == B && o.Ust == y) o.Cizgi = true;
    return d;
}

// The detailed statement of one account: each movement with its invoice's
// kind under it and, for a movement of an invoice, that invoice's lines.
HazirDizayn cariAyrintili() {
    // Extends the account statement instead of repeating it: header, carry-over and totals come
    // from cariHareketleri, so a change there also changes this layout. Only the folder, the
    // sub-detail for the invoice lines and the height of the movement row are set here.
    HazirDizayn d = cariHareketleri("dCariHrAyr.lrd", "CARİ AYRINTILI HAREKET RAPORU", true);
    d.Klasor = QStringLiteral("Raporlar");
    d.AltTablo = QStringLiteral("Fatura Hareketleri");
    // Raised from 20 to 36 because the invoice type is printed on a second line at 18, below the
    // movement type and with the same left edge and width.
    d.Bantlar[dizayn::Detay] = 36;
    d.Bantlar[dizayn::AltDetay] = 18;
    const int D = 5, S = 6;
    const char* fh = "Fatura Hareketleri";
    // The invoice lines begin at 85, indented under the document number, so they can be told from
    // the movements. This layout adds no titles for them.
    d.Ogeler << alan(D, "Cari Hareketleri", "FATURA_TIPI", "Fatura Tipi", 180, 18, 90)
             << alan(S, fh, "STOKKODU", "Stok Kodu", 85, 1, 100) << alan(S, fh, "CINSI", "Cinsi", 190, 1, 230)
             << alan(S, fh, "MIKTARI", "Miktarı", 425, 1, 60, 1) << alan(S, fh, "BIRIMI", "Birimi", 490, 1, 40)
             << alan(S, fh, "KPB_FIYAT", "Fiyat", 535, 1, 85, 1) << alan(S, fh, "KPB_TOPTUTAR", "Tutar", 625, 1, 93, 1);
    return d;
}

// The serial promissory notes, one note a detail band: the blanks of a
// pre-printed note form alone, or the complete note with its wording.
HazirDizayn seriSenet(const char* ad, bool komple) {
    const char* sn = "Seri Senet";
    HazirDizayn d = dosya("Raporlar", ad, sn);
    // The detail band is the whole note, and no other band is given a height. The printable height
    // is 1123 - 2 * 38 = 1047 pixels, so two notes of 360 fit and a third does not.
    bantlar(d, {{dizayn::Detay, 360}});
    const int D = 5;
    // The fields stand where the blanks of the form are, so their positions are fixed by the paper
    // in the blanks-only layout. Field name and title are the same word, which gives references
    // such as "VADESI-VADESI". The words are stored in two fields, YAZI_ILE and YAZI_ILE2, placed
    // next to each other on the line at 118.
    d.Ogeler = {
        alan(D, sn, "NO", "NO", 40, 30, 90),
        alan(D, sn, "VADE_YAZI", "VADE_YAZI", 240, 30, 200),
        alan(D, sn, "TUTARI", "TUTARI", 480, 30, 150, 1),
        alan(D, sn, "KURUS", "KURUS", 640, 30, 78, 1),
        alan(D, sn, "SENET_TURU", "SENET_TURU", 250, 70, 40),
        alan(D, sn, "VADESI", "VADESI", 330, 70, 90),
        alan(D, sn, "ALACAKLI", "ALACAKLI", 40, 94, 300),
        alan(D, sn, "EMRUHAVALE", "EMRUHAVALE", 470, 94, 40),
        alan(D, sn, "YAZI_ILE", "YAZI_ILE", 150, 118, 420),
        alan(D, sn, "YAZI_ILE2", "YAZI_ILE2", 575, 118, 143),
        alan(D, sn, "ODEME_TIPI", "ODEME_TIPI", 650, 142, 40),
        alan(D, sn, "BEDEL_TURU", "BEDEL_TURU", 80, 166, 120),
        alan(D, sn, "MAHKEME", "MAHKEME", 40, 214, 200),
        alan(D, sn, "ADI_SOYADI", "ADI_SOYADI", 90, 250, 300),
        alan(D, sn, "ADRESI", "ADRESI", 90, 274, 300),
        alan(D, sn, "VERGI_DR", "VERGI_DR", 90, 298, 300),
        alan(D, sn, "KEFIL", "KEFIL", 480, 250, 238),
        alan(D, sn, "ACIKLAMA", "ACIKLAMA", 40, 330, 678),
    };
    // The wording fills the gaps between the fields above, so caption and field positions depend
    // on each other. On the line at 70 the sentence begins at 40 and runs to 250, SENET_TURU
    // follows from 250 to 290, VADESI from 330 to 420, and "mukabilinde" starts at 420. Moving a
    // field without its neighbouring words would print one over the other.
    if (komple)
        d.Ogeler << QList<HazirOge>{
            metin(D, "No.", 0, 10, 40, 9, true),
            metin(D, "Ödeme Günü", 240, 10, 200, 9, true),
            metin(D, "Türk Lirası", 480, 10, 150, 9, true, 1),
            metin(D, "Kuruş", 640, 10, 78, 9, true, 1),
            metin(D, "İş bu emre muharrer senedim", 40, 70, 210),
            metin(D, "mukabilinde", 420, 70, 90),
            metin(D, "tarihinde", 510, 70, 90),
            metin(D, "Bay", 0, 94, 40),
            metin(D, "veyahut emrühavale", 345, 94, 125),
            metin(D, "yukarıda yazılı yalnız", 0, 118, 150),
            metin(D, "ödeyeceği", 575, 142, 75),
            metin(D, "Bedeli", 0, 166, 80),
            metin(D, "ahzolunmuştur.İş bu bono vadesinde ödenmediği", 205, 166, 513),
            metin(D, "taktirde müteakip bonoların da mucceliyet kesbedeceğini , ihtilaf vukuunda ", 0, 190, 718),
            metin(D, "mahkemelerinin selahiyetini şimdiden kabul eylerim.", 245, 214, 473),
            metin(D, "İsim", 0, 250, 90, 9, true),
            metin(D, "Adresi", 0, 274, 90, 9, true),
            metin(D, "Vergi Da. No.", 0, 298, 90, 9, true),
            metin(D, "KEFİL", 400, 250, 80, 9, true),
        };
    return d;
}

// The service slip list: the slips with their three totals, the totals of
// the listed slips under them.
HazirDizayn servisListesi(const char* klasor) {
    // Here the totals table uses other field names than the list, so each total names its column:
    // PARCA_STR stands under PARCA_TOPLAM. HESAP has no column of its own and is put under
    // FIS_DURUM, just left of the three amounts.
    HazirDizayn d = liste("dServisListe.lrd", "SERVİS FİŞ DÖKÜMÜ", "Servis Raporu",
                          {{"FIS_NO", "Fiş No", 80, false}, {"GEL_TARIHI", "Geliş Tarihi", 70, false},
                           {"CARIKODU", "Cari Kodu", 80, false}, {"UNVANI", "Ticari Ünvanı", 173, false},
                           {"FIS_DURUM", "Fiş Durumu", 85, false}, {"PARCA_TOPLAM", "Parça Toplamı", 75, true},
                           {"ISCILIK_TOPLAM", "İşçilik Toplamı", 75, true}, {"GEN_TOPLAM", "Genel Toplam", 80, true}},
                          "Servis Raporu Alt Toplam",
                          {{"HESAP", "Hesap", 0, false, "FIS_DURUM"}, {"PARCA_STR", "Parça Toplamı", 0, true, "PARCA_TOPLAM"},
                           {"ISCILIK_STR", "İşçilik Toplamı", 0, true, "ISCILIK_TOPLAM"},
                           {"GN_TPL_STR", "Genel Toplam", 0, true, "GEN_TOPLAM"}});
    // Replaces the folder set by liste. HazirDizaynlar calls this twice, so the same layout is
    // listed once for DefDizayn and once for Raporlar.
    d.Klasor = QString::fromLatin1(klasor);
    return d;
}

// The serial-number report's rows: the serial with both sides and the warranty.
HazirDizayn seriNoListesi(const char* klasor) {
    // Has no totals, so liste leaves the summary band off. GRCARI and GRTARIH show one side of the
    // serial, CKCARI and CKTARIH the other; the widths add up to 718.
    HazirDizayn d = liste("SeriNo.lrd", "SERİ NO RAPORU", "Seri No Raporu",
                          {{"SERINO", "Seri Numarası", 100, false}, {"STOKKODU", "Stok Kodu", 80, false},
                           {"STOK_ADI", "Stok Adı", 128, false}, {"GRCARI", "Gr.Cari Kodu", 75, false},
                           {"GRTARIH", "Gr.Tarihi", 65, false}, {"CKCARI", "Çk.Cari Kodu", 75, false},
                           {"CKTARIH", "Çk.Tarihi", 65, false}, {"GRN_TRH", "Garanti Tarihi", 65, false},
                           {"DONUSUM", "Dönüşüm", 65, true}},
                          "", {});
    d.Klasor = QString::fromLatin1(klasor);
    return d;
}

// The warranty document of the listed serials: customer, sale and warranty end.
HazirDizayn garantiBelgesi() {
    // Reads the same table as seriNoListesi, so it prints the serials that report has listed, but
    // with the customer's title from CKCARI_UNVANI instead of the account codes of both sides.
    HazirDizayn d = liste("dGaranti.lrd", "GARANTİ BELGESİ", "Seri No Raporu",
                          {{"SERINO", "Seri Numarası", 120, false}, {"STOKKODU", "Stok Kodu", 90, false},
                           {"STOK_ADI", "Stok Adı", 170, false}, {"CKCARI_UNVANI", "Müşteri", 178, false},
                           {"CKTARIH", "Satış Tarihi", 80, false}, {"GRN_TRH", "Garanti Bitişi", 80, false}},
                          "", {});
    // This one is listed for Raporlar alone, unlike the serial list, which also goes to DefDizayn.
    d.Klasor = QStringLiteral("Raporlar");
    return d;
}

// The transport slip list's bulk carriage print: the listed slips and, in
// the summary, the sub-totals the printer adds up with the footnote.
HazirDizayn nakliyeListesi(const char* klasor) {
    // The fee and transfer totals are placed by liste under their columns, at 550 and 635. The
    // other two values of the totals row have no column to stand under and are added by hand
    // below.
    HazirDizayn d = liste("dNakliyeListe.lrd", "TOPLU TAŞIMA İRSALİYESİ", "Toplu Tş.İrs.",
                          {{"FIS_NO", "Fiş No", 70, false}, {"TARIHI", "Fiş Tarihi", 65, false},
                           {"GON_UNVANI", "Gönderen", 130, false}, {"ALC_UNVANI", "Alıcı", 130, false},
                           {"SOFOR", "Şoför", 90, false}, {"PLAKA", "Plaka", 65, false},
                           {"NAK_UCRETI", "Nakliye Ücreti", 85, true}, {"HAVALE_TUTARI", "Havale Ücreti", 83, true}},
                          "Toplu Tş.İrs.Toplam",
                          {{"GENEL_TPL", "Genel Toplam", 0, true, "NAK_UCRETI"},
                           {"HAVALE_TPL", "Havale Toplamı", 0, true, "HAVALE_TUTARI"}});
    // Raised from the 30 given by liste, because the footnote takes a second line at 28.
    d.Bantlar[dizayn::Ozet] = 50;
    // Owner 7 is the summary band. The amount takes 290 to 380, well left of the fee total at 550,
    // and the footnote uses the full width of the page.
    d.Ogeler << alan(7, "Toplu Tş.İrs.Toplam", "ALICIDAN", "Alıcıdan", 290, 6, 90, 1)
             << alan(7, "Toplu Tş.İrs.Toplam", "ALT_BILGI", "Alt Bilgi", 0, 28, 718);
    d.Klasor = QString::fromLatin1(klasor);
    return d;
}

// The trip list's chosen-layout print starts from the page frame: the
// company, the title and the report date (no table caption names the trips).
HazirDizayn sevkListesi() {
    HazirDizayn d = dosya("Raporlar", "dSevkListe.lrd", "Özel Değerler");
    // No height is given for a detail band, so the layout starts without rows; the page runs on
    // the report values instead of a table of trips.
    bantlar(d, {{dizayn::SayfaBaslik, 50}, {dizayn::SayfaAlti, 30}});
    d.Ogeler = sayfaBasi("SEVK LİSTESİ");
    d.Ogeler << alan(8, "Özel Değerler", "RAPOR_TARIHI", "Rapor Tarihi", 598, 4, 120, 1);
    return d;
}

// Describes a combined file, which has no page of its own: a filled Parcalar is the sign by which
// HazirDizaynlariYaz writes the part names instead of records. Parts are given by file name
// without a folder. In the entries below the named layout is listed for DefDizayn, the folder of
// the combined file, so renaming a layout means changing it here as well. One layout may serve
// several files, as dBakiye.lrd does.
HazirDizayn birlesik(const char* klasor, const char* ad, const QStringList& parcalar) {
    HazirDizayn d = dosya(klasor, ad, "");
    d.Parcalar = parcalar;
    return d;
}

} // namespace

// Builds the list on the first call and returns the same object from then on. The reference is not
// const, so a change made by a caller is seen by later callers and also ends up in what
// HazirDizaynlariYaz writes. File names must be unique within a folder: dTeklif.lrd already goes
// to DefDizayn as a document, so the quotation list is called dTeklifListe.lrd.
QList<HazirDizayn>& HazirDizaynlar() {
    static QList<HazirDizayn> l = [] {
        // These six are the layouts of single documents, set for Raporlar. They must stay the only
        // entries up to the loop below, because it copies whatever the list holds at that point.
        QList<HazirDizayn> r = {
            belge("dFatura.lrd", "FATURA", "Fatura", "Fatura Hareketleri", "FATURA_NO", "Fatura No :"),
            belge("dIrsaliye.lrd", "SEVK İRSALİYESİ", "İrsaliye", "İrsaliye Hareketleri", "IRSALIYE_NO",
                  "İrsaliye No :"),
            belge("dTeklif.lrd", "TEKLİF", "Teklif", "Teklif Hareketleri", "TEKLIF_NO", "Teklif No :"),
            belge("dSiparis.lrd", "SİPARİŞ", "Sipariş", "Sipariş Hareketleri", "SIPARIS_NO", "Sipariş No :"),
            makbuz(),
            nakliye(),
        };
        // the shipped copies that "Kopyala" restores
        const qsizetype n = r.size();
        // Runs to the size taken before the loop. The body appends to the same list, so testing
        // against r.size() would never end; this way six entries become twelve.
        for (qsizetype i = 0; i < n; ++i) {
            // A separate copy, so that the change of folder leaves the original in Raporlar, and
            // so that no reference into r is held while the list grows.
            HazirDizayn k = r[i];
            k.Klasor = QStringLiteral("DefDizayn");
            r << k;
        }
        // the cheque and note list (F4) and the endorsement and clearing printouts of its operations page
        r << cekListesi("DefDizayn", "dCeksenListe.lrd", "ÇEK/SENET RAPORU", "Çek Senet", "BANKA_ADI", "Takas Banka")
          << birlesik("DefDizayn", "DCeksen.lrb", {QStringLiteral("dCeksenListe.lrd")});
        // the guarantee cheque and note list (F4)
        r << liste("dTeminatCekSen.lrd", "TEMİNAT ÇEK/SENET RAPORU", "Teminat Çek-Senet Raporu",
                   {{"TARIHI", "Kayıt Tarihi", 70, false}, {"EVRAK_TURU", "Evrak Türü", 120, false},
                    {"EVRAK_NO", "Çek No", 80, false}, {"EVRAK_DURUMU", "Evrak Durumu", 80, false},
                    {"ODEME_GUNU", "Ödeme Günü", 70, false}, {"GL_UNVANI", "Gl.Tic.Unvanı", 128, false},
                    {"KPB_TUTAR", "KPB Tutarı", 90, true}, {"DVZ_TUTAR", "Dvz.Tutarı", 80, true}},
                   "Teminat Çek-Senet Rap.Alt.Top",
                   {{"HESAP", "Hesap", 0, false, "EVRAK_DURUMU"},
                    {"BRCTPL_STR", "Toplam Borç", 0, true, "GL_UNVANI"},
                    {"ALCTPL_STR", "Toplam Alacak", 0, true, "KPB_TUTAR"},
                    {"BKYTPL_STR", "Toplam Bakiye", 0, true, "DVZ_TUTAR"}})
          << birlesik("DefDizayn", "DTeminatCekSen.lrb", {QStringLiteral("dTeminatCekSen.lrd")});
        // the bank movement list (F4)
        r << bankaListesi() << birlesik("DefDizayn", "DBanka.lrb", {QStringLiteral("dBankaListe.lrd")});
        // the cheque/note entry slip
        r << cekBordrosu();
        // the serial promissory notes: blanks only, or complete
        r << seriSenet("dSeriSenetBos.lrd", false) << seriSenet("dSeriSenetKomple.lrd", true);
        // Gives four entries: the endorsement and the clearing layout, each for both folders. k is
        // passed as the folder and everything else is the same, so the copies cannot drift apart.
        for (const char* k : {"Raporlar", "DefDizayn"})
            r << cekListesi(k, "dCekCiro.lrd", "CİRO EDİLEN EVRAKLAR", "Çek Senet Cirolama", "GD_UNVANI", "Ciro Edilen")
              << cekListesi(k, "dCekTakas.lrd", "TAKASA VERİLEN EVRAKLAR", "Çek Senet Takas", "BANKA_ADI", "Banka");
        // the period analyses of accounts and stock (F4)
        r << liste("dCariHrAnalz.lrd", "CARİ HAREKET ANALİZİ", "Cari Hareket Analizi",
                   {{"ANALIZ", "Hareket Zamanı", 238, false},
                    {"BORC", "Hr. Toplam Borç", 130, true},
                    {"ALACAK", "Hr. Toplam Alacak", 130, true},
                    {"BAKIYE", "Hr. Toplam Bakiye", 130, true},
                    {"BTR", "B/A/S", 90, false}},
                   "Cari Hareket Analiz Alt Toplamı",
                   {{"BORC", "Toplam Borç", 0, true},
                    {"ALACAK", "Toplam Alacak", 0, true},
                    {"BAKIYE", "Toplam Bakiye", 0, true},
                    {"BTR", "B/A/S", 0, false}})
          << birlesik("DefDizayn", "DCariHrAnalz.lrb", {QStringLiteral("dCariHrAnalz.lrd")})
          << liste("dStHrAnalz.lrd", "STOK HAREKET ANALİZİ", "Stok Hareket Analizi",
                   {{"ANALIZ", "Hareket Zamanı", 198, false},
                    {"GIREN_MIK", "Giren Miktar", 130, true},
                    {"CIKAN_MIK", "Çıkan Miktar", 130, true},
                    {"GIREN_TUTAR", "Giren Tutar", 130, true},
                    {"CIKAN_TUTAR", "Çıkan Tutar", 130, true}},
                   "Stok Hareket Analiz Alt Toplamı",
                   {{"MIK_GIREN", "Tpl.Giren Mik.", 0, true, "GIREN_MIK"},
                    {"MIK_CIKAN", "Tpl.Çıkan Mik.", 0, true, "CIKAN_MIK"},
                    {"TUTAR_GIREN", "Girenler Tutar Toplamı", 0, true, "GIREN_TUTAR"},
                    {"TUTAR_CIKAN", "Çıkanlar Tutar Toplamı", 0, true, "CIKAN_TUTAR"}})
          << birlesik("DefDizayn", "DStHrAnalz.lrb", {QStringLiteral("dStHrAnalz.lrd")})
          // the cash and bank reports (F4)
          << liste("dKasaRap.lrd", "KASA RAPORU", "Kasa Hareketleri",
                   {{"TARIHI", "Kayıt Tarihi", 75, false}, {"KASA_ADI", "Kasa Adı", 100, false},
                    {"EVRAK_NO", "Evrak No", 85, false}, {"ACIKLAMA", "Açıklama", 168, false},
                    {"IS_TURU2", "İşlem Türü", 70, false}, {"KPB_TUTAR", "KPB Tutarı", 110, true},
                    {"KPBBAKIYE", "KPB Bakiye", 110, true}},
                   "Kasa Alt Toplam",
                   {{"TPL_KALAN_STR", "Bugünkü Kasa Toplamı", 0, true, "KPBBAKIYE"},
                    {"TPL_GELIR_STR", "Gelir Toplamı", 0, true, "KPB_TUTAR"}})
          << birlesik("DefDizayn", "DKasaRap.lrb", {QStringLiteral("dKasaRap.lrd")})
          << liste("dKasaAnalz.lrd", "KASA HAREKET ANALİZİ", "Kasa Hareket Analizi",
                   {{"ANALIZ", "Hareket Zamanı", 238, false},
                    {"TPL_GELIR", "Gelir Toplamı", 160, true},
                    {"TPL_GIDER", "Gider Toplamı", 160, true},
                    {"TPL_KASA", "Kasa Toplamı", 160, true}},
                   "Kasa Hareket Analiz Alt Toplamı",
                   {{"TPL_GELIR", "Gelir Toplamı", 0, true},
                    {"TPL_GIDER", "Gider Toplamı", 0, true},
                    {"TPL_KASA", "Kasa Toplamı", 0, true}})
          << birlesik("DefDizayn", "DKasaAnalz.lrb", {QStringLiteral("dKasaAnalz.lrd")})
          << liste("dBankaBky.lrd", "BANKA BAKİYELERİ", "Banka Bakiyeler Listesi",
                   {{"BANKA_ADI", "Banka Adı", 150, false}, {"SUBESI", "Şubesi", 110, false},
                    {"HESAP_NO", "Hesap No", 100, false}, {"BORC", "Toplam Borç", 110, true},
                    {"ALACAK", "Toplam Alacak", 110, true}, {"BAKIYE", "Toplam Bakiye", 88, true},
                    {"BTR", "B/A/S", 50, false}},
                   "Banka Bakiyeler Alt Toplam",
                   {{"BRCTPL_STR", "Toplam Borç", 0, true, "BORC"},
                    {"ALCTPL_STR", "Toplam Alacak", 0, true, "ALACAK"},
                    {"BKYTPL_STR", "Toplam Bakiye", 0, true, "BAKIYE"},
                    {"BTRTPL", "B/A/S", 0, false, "BTR"}})
          << birlesik("DefDizayn", "DBankaBky.lrb", {QStringLiteral("dBankaBky.lrd")})
          // the value-date reports and the rate history (F4)
          << valorListesi("Dvalor.lrd", "VALÖR HESAPLI CARİ HAREKET RAPORU", "Valor Raporu",
                          {{"CARIKODU", "Cari Kodu", 80, false},
                           {"TARIHI", "Tarih", 70, false},
                           {"VADE", "Vade Tarihi", 70, false},
                           {"TUTAR", "Tutarı", 95, true},
                           {"TUTAR_TURU2", "Türü", 55, false},
                           {"PESINDEGERI", "Peşin Değeri", 95, true},
                           {"VADEGUNU", "Vade Günü", 60, true},
                           {"IS_TURU", "İşlem Türü", 70, false},
                           {"UNVANI", "Ünvanı", 123, false}},
                          "Valor Alt Toplam")
          << valorListesi("ValorCEKSENET.lrd", "ÇEK/SENET VALÖR HESAPLI RAPOR", "Çek/Senet Valörü",
                          {{"TARIHI", "Tarih", 70, false},
                           {"ODEME_GUNU", "Vade Tarihi", 70, false},
                           {"KPB_TUTAR", "Tutarı", 95, true},
                           {"PESIN_TUTARI", "Peşin Değeri", 95, true},
                           {"VADE_GUNU", "Vade Günü", 60, true},
                           {"EVRAK_TURU", "Evrak Türü", 100, false},
                           {"EVRAK_DURUMU", "Evrak Durumu", 85, false},
                           {"EVRAK_NO", "Evrak No", 70, false},
                           {"GL_CRKODU", "Gl.Cr.Kodu", 73, false}},
                          "Çek/Senet Valör Alt Tpl.")
          << kurListesi() << birlesik("DefDizayn", "DKurara.lrb", {QStringLiteral("dKurara.lrd")})
          // the stock reports (F4)
          << liste("dDepoEnvanteri.lrd", "DEPO ENVANTERİ", "Depo Envanteri",
                   {{"DEPOADI", "Depo Adı", 110, false}, {"STOKKODU", "Stok Kodu", 100, false},
                    {"STOKADI", "Stok Adı", 178, false}, {"MIKTAR_GIREN", "Giren", 80, true},
                    {"MIKTAR_CIKAN", "Çıkan", 80, true}, {"MIKTAR_KALAN", "Kalan", 80, true},
                    {"KPB_TUTAR", "Tutar", 90, true}},
                   "Depo Envanteri Alt Tpl.",
                   {{"GIREN_MIKTAR", "Giren Miktar", 0, true, "MIKTAR_GIREN"},
                    {"CIKAN_MIKTAR", "Çıkan Miktar", 0, true, "MIKTAR_CIKAN"},
                    {"KALAN_MIKTAR", "Kalan Miktar", 0, true, "MIKTAR_KALAN"},
                    {"TOPLAM", "Toplam", 0, true, "KPB_TUTAR"}})
          << birlesik("DefDizayn", "DepoEnvanteri.lrb", {QStringLiteral("dDepoEnvanteri.lrd")})
          << liste("dStHar.lrd", "STOK HAREKET RAPORU", "Stok Hareketleri",
                   {{"TARIHI", "Tarihi", 75, false}, {"STOKKODU", "Stok Kodu", 95, false},
                    {"CINSI", "Stok Adı", 150, false}, {"EVRAK_NO", "Evrak No", 85, false},
                    {"MIKTAR_GIREN", "Giren", 70, true}, {"MIKTAR_CIKAN", "Çıkan", 70, true},
                    {"KPB_FIYAT", "Fiyat", 80, true}, {"KPB_TUTAR", "Tutar", 93, true}},
                   "Stok Hareket Alt Toplam",
                   {{"MIK_GIREN", "Giren Miktar", 0, true, "MIKTAR_GIREN"},
                    {"MIK_CIKAN", "Çıkan Miktar", 0, true, "MIKTAR_CIKAN"},
                    {"TUTAR_GIREN_STR", "Giren Tutar", 0, true, "KPB_FIYAT"},
                    {"TUTAR_CIKAN_STR", "Çıkan Tutar", 0, true, "KPB_TUTAR"}})
          << birlesik("DefDizayn", "DStHar.lrb", {QStringLiteral("dStHar.lrd")})
          << liste("dStHar2.lrd", "STOK HAREKETLERİ", "Stok Hareketleri",
                   {{"TARIHI", "Tarihi", 75, false}, {"STOKKODU", "Stok Kodu", 95, false},
                    {"CINSI", "Stok Adı", 150, false}, {"CARIKODU", "Cari Kodu", 90, false},
                    {"IS_TURU2", "İşlem", 60, false}, {"MIKTARI", "Miktar", 70, true},
                    {"KPB_FIYAT", "Fiyat", 80, true}, {"KPB_TUTAR", "Tutar", 98, true}},
                   "Stok Hareket Alt Toplam",
                   {{"MIK_KALAN", "Kalan Miktar", 0, true, "MIKTARI"}})
          << birlesik("DefDizayn", "DStHar2.lrb", {QStringLiteral("dStHar2.lrd")})
          << liste("dStDnmRap.lrd", "STOK DÖNEMSEL RAPOR", "Stok Dönemsel Rapor",
                   {{"STOKKODU", "Stok Kodu", 100, false}, {"CINSI", "Stok Adı", 178, false},
                    {"GIREN", "Giren", 80, true}, {"CIKAN", "Çıkan", 80, true}, {"KALAN", "Kalan", 80, true},
                    {"KPB_GIREN", "Giren Tutar", 100, true}, {"KPB_CIKAN", "Çıkan Tutar", 100, true}},
                   "Stok Dönemsel Rapor Alt Toplam",
                   {{"TPL_GIREN", "Toplam Giren", 0, true, "GIREN"},
                    {"TPL_CIKAN", "Toplam Çıkan", 0, true, "CIKAN"},
                    {"TPL_KALAN", "Toplam Kalan", 0, true, "KALAN"},
                    {"GIREN_TUTAR_STR", "Giren Tutar", 0, true, "KPB_GIREN"},
                    {"CIKAN_TUTAR_STR", "Çıkan Tutar", 0, true, "KPB_CIKAN"}})
          << birlesik("DefDizayn", "DStDnmRap.lrb", {QStringLiteral("dStDnmRap.lrd")})
          << liste("dDepoHrk.lrd", "DEPO HAREKETLERİ", "Depo Hareketleri",
                   {{"KAYIT_TARIHI", "Tarihi", 80, false}, {"STKODU", "Stok Kodu", 100, false},
                    {"STCINSI", "Stok Adı", 170, false}, {"DEPOADI_CIKAN", "Çıkan Depo", 120, false},
                    {"DEPOADI_GIREN", "Giren Depo", 120, false}, {"MIKTARI", "Miktar", 90, true}},
                   "", {})
          << liste("DFiyatListesi.lrd", "FİYAT LİSTESİ", "Stok Arama",
                   {{"STOKKODU", "Stok Kodu", 100, false}, {"CINSI", "Stok Adı", 218, false},
                    {"BIRIMI", "Birimi", 60, false}, {"FIYAT_SATIS1", "Satış Fiyatı 1", 85, true},
                    {"FIYAT_SATIS2", "Satış Fiyatı 2", 85, true}, {"FIYAT_SATIS3", "Satış Fiyatı 3", 85, true},
                    {"FIYAT_SATIS4", "Satış Fiyatı 4", 85, true}},
                   "", {})
          << liste("dStokAra.lrd", "STOK LİSTESİ", "Stok Arama",
                   {{"STOKKODU", "Stok Kodu", 100, false}, {"BARKODU", "Barkodu", 100, false},
                    {"CINSI", "Stok Adı", 188, false}, {"GRUP_ADI", "Grubu", 90, false},
                    {"BIRIMI", "Birimi", 60, false}, {"MIKTAR_KALAN", "Kalan", 90, true},
                    {"FIYAT_SATIS1", "Satış Fiyatı", 90, true}},
                   "", {})
          << liste("dEnvanter.lrd", "STOK ENVANTERİ", "Envanter Stok",
                   {{"STOKKODU", "Stok Kodu", 100, false}, {"CINSI", "Stok Adı", 168, false},
                    {"MIKTAR_DEVIR", "Devir", 75, true}, {"MIKTAR_GIREN", "Giren", 75, true},
                    {"MIKTAR_CIKAN", "Çıkan", 75, true}, {"MIKTAR_KALAN", "Kalan", 75, true},
                    {"KPB_KALAN", "Kalan Tutar", 100, true}},
                   "Envanter Alt Toplam",
                   {{"DEVIR_MIK", "Devir Miktarı", 0, true, "MIKTAR_DEVIR"},
                    {"GIREN_MIKTAR", "Giren Miktar", 0, true, "MIKTAR_GIREN"},
                    {"CIKAN_MIKTAR", "Çıkan Miktar", 0, true, "MIKTAR_CIKAN"},
                    {"KALAN_MIKTAR", "Kalan Miktar", 0, true, "MIKTAR_KALAN"},
                    {"TUTAR_KALAN_STR", "Kalan Tutar", 0, true, "KPB_KALAN"}})
          << birlesik("DefDizayn", "DEnvanter.lrb", {QStringLiteral("dEnvanter.lrd")})
          << liste("dEnvanter2.lrd", "STOK ENVANTERİ (FIFO-LIFO)", "Envanter Stok(FIFO-LIFO)",
                   {{"STOKKODU", "Stok Kodu", 100, false}, {"CINSI", "Stok Adı", 168, false},
                    {"MIKTAR_DEVIR", "Devir", 75, true}, {"MIKTAR_GIREN", "Giren", 75, true},
                    {"MIKTAR_CIKAN", "Çıkan", 75, true}, {"MIKTAR_KALAN", "Kalan", 75, true},
                    {"TUTAR_KALAN", "Kalan Tutar", 100, true}},
                   "Envanter Alt Toplam(FIFO-LIFO)",
                   {{"DEVIR_MIK", "Devir Miktarı", 0, true, "MIKTAR_DEVIR"},
                    {"GIREN_MIKTAR", "Giren Miktar", 0, true, "MIKTAR_GIREN"},
                    {"CIKAN_MIKTAR", "Çıkan Miktar", 0, true, "MIKTAR_CIKAN"},
                    {"KALAN_MIKTAR", "Kalan Miktar", 0, true, "MIKTAR_KALAN"},
                    {"TUTAR_KALAN", "Kalan Tutar", 0, true, "TUTAR_KALAN"}})
          << birlesik("DefDizayn", "DEnvanter2.lrb", {QStringLiteral("dEnvanter2.lrd")})
          << liste("dStGC.lrd", "STOK GİRİŞ ÇIKIŞ RAPORU", "St. Giriş Çıkış-Stok",
                   {{"STOKKODU", "Stok Kodu", 100, false}, {"CINSI", "Stok Adı", 188, false},
                    {"MIKTAR_GIREN", "Giren", 80, true}, {"MIKTAR_CIKAN", "Çıkan", 80, true},
                    {"MIKTAR_KALAN", "Kalan", 80, true}, {"TUTAR_GIREN", "Giren Tutar", 95, true},
                    {"TUTAR_CIKAN", "Çıkan Tutar", 95, true}},
                   "St Giriş Çıkış AltToplam",
                   {{"MIK_GIREN", "Giren Miktar", 0, true, "MIKTAR_GIREN"},
                    {"MIK_CIKAN", "Çıkan Miktar", 0, true, "MIKTAR_CIKAN"},
                    {"TUTAR_GIREN_STR", "Giren Tutar", 0, true, "TUTAR_GIREN"},
                    {"TUTAR_CIKAN_STR", "Çıkan Tutar", 0, true, "TUTAR_CIKAN"}})
          << birlesik("DefDizayn", "DStGC.lrb", {QStringLiteral("dStGC.lrd")})
          << liste("dStokKz.lrd", "STOK KAR-ZARAR RAPORU", "Stok Kar Zarar",
                   {{"STOKKODU", "Stok Kodu", 95, false}, {"CINSI", "Stok Adı", 148, false},
                    {"MIKTAR_GIREN", "Giren", 65, true}, {"MIKTAR_CIKAN", "Çıkan", 65, true},
                    {"TUTAR_GIREN", "Giriş Tutarı", 85, true}, {"TUTAR_CIKAN", "Çıkış Tutarı", 85, true},
                    {"KAR_ZARAR", "Kar/Zarar", 90, true}, {"KAR_ZARAR_TURU", "K/Z/S", 85, false}},
                   "Stok Kar Zarar Alt Toplam",
                   {{"TUTAR_GIRIS_STR", "Giriş Alt Toplam", 0, true, "TUTAR_GIREN"},
                    {"TUTAR_CIKIS_STR", "Çıkış Alt Toplam", 0, true, "TUTAR_CIKAN"},
                    {"KAR_ZARAR_STR", "Kar Zarar", 0, true, "KAR_ZARAR"},
                    {"KAR_ZARAR_TURU", "K/Z/S", 0, false, "KAR_ZARAR_TURU"}})
          << birlesik("DefDizayn", "DStokKz.lrb", {QStringLiteral("dStokKz.lrd")})
          // the account reports (F4)
          << liste("CariYaslandirma.lrd", "CARİ YAŞLANDIRMA RAPORU", "Cari Yaşlandırma",
                   {{"CARIKODU", "Cari Kodu", 100, false}, {"UNVANI", "Ticari Ünvanı", 238, false},
                    {"KPB_BKY1", "Vadesi Geçen", 110, true}, {"KPB_BTR1", "B/A/S", 50, false},
                    {"KPB_BKY2", "Vadesi Gelmeyen", 110, true}, {"KPB_BTR2", "B/A/S", 50, false}},
                   "Cari Yaşl.Alt Toplam",
                   {{"BAKIYE", "Bakiye", 0, true, "KPB_BKY2"}, {"BTR", "B/A/S", 0, false, "KPB_BTR2"}})
          << liste("dBakiye.lrd", "CARİ BAKİYELER LİSTESİ", "Cari Bakiye-Cari",
                   {{"CARIKODU", "Cari Kodu", 100, false}, {"UNVANI", "Ticari Ünvanı", 228, false},
                    {"TPL_BRC", "Toplam Borç", 110, true}, {"TPL_ALC", "Toplam Alacak", 110, true},
                    {"TPL_BKY", "Bakiye", 110, true}, {"TPL_BTR", "B/A/S", 60, false}},
                   "Cari Bakiye-Alt Toplam",
                   {{"TPL_BRC_STR", "Toplam Borç", 0, true, "TPL_BRC"},
                    {"TPL_ALC_STR", "Toplam Alacak", 0, true, "TPL_ALC"},
                    {"TPL_BKY_STR", "Toplam Bakiye", 0, true, "TPL_BKY"},
                    {"TPL_BTR", "B/A/S", 0, false, "TPL_BTR"}})
          << birlesik("DefDizayn", "DBakiye.lrb", {QStringLiteral("dBakiye.lrd")})
          << birlesik("DefDizayn", "CariBakiyeHrk.lrb", {QStringLiteral("dBakiye.lrd")})
          << liste("dCariIsTuru.lrd", "İŞLEM TÜRÜ RAPORU", "Cari İşlem Türü",
                   {{"HESAP", "Hesap", 90, false}, {"IS_TURU", "İşlem Türü", 188, false},
                    {"TPL_BRC_STR", "Toplam Borç", 120, true}, {"TPL_ALC_STR", "Toplam Alacak", 120, true},
                    {"TPL_BKY_STR", "Toplam Bakiye", 120, true}, {"TPL_BTR", "B/A/S", 80, false}},
                   "Cari İşlem Türü Alt Toplam",
                   {{"TPL_BRC_STR", "Toplam Borç", 0, true}, {"TPL_ALC_STR", "Toplam Alacak", 0, true},
                    {"TPL_BKY_STR", "Toplam Bakiye", 0, true}, {"TPL_BTR", "B/A/S", 0, false}})
          << birlesik("DefDizayn", "DCariIsTuru.lrb", {QStringLiteral("dCariIsTuru.lrd")})
          << liste("dCariDnmBky.lrd", "DÖNEMSEL CARİ HAREKET RAPORU", "Cari Dönemsel Bakiye",
                   {{"CARIKODU", "Cari Kodu", 100, false}, {"UNVANI", "Ticari Ünvanı", 258, false},
                    {"KPB_BKY", "KPB Bakiyesi", 120, true}, {"KPB_BTR", "B/A/S", 60, false},
                    {"DVZ_BKY", "Dvz.Bakiyesi", 120, true}, {"DVZ_BTR", "B/A/S", 60, false}},
                   "Cari Dönemsel Bakiye Alt Toplam",
                   {{"TPL_BKY_STR", "Toplam Bakiye", 0, true, "KPB_BKY"}, {"TPL_BTR", "B/A/S", 0, false, "KPB_BTR"}})
          << birlesik("DefDizayn", "DCariDnmBky.lrb", {QStringLiteral("dCariDnmBky.lrd")})
          // the quotation and order lists (F4)
          << liste("dTeklifListe.lrd", "TEKLİF DÖKÜMÜ", "Teklif Raporu",
                   {{"TEKLIF_NO", "Teklif No", 85, false}, {"TARIHI", "Tarihi", 70, false},
                    {"CARIKODU", "Cari Kodu", 80, false}, {"UNVANI", "Ticari Ünvanı", 203, false},
                    {"GELEN_GIDEN2", "Verl./Aln.", 60, false}, {"TOPLAM_GENEL", "Genel Toplam", 100, true},
                    {"DVZBRM", "Simge", 45, false}, {"TOPLAM_DOVIZ", "Döviz Tutarı", 75, true}},
                   "Teklif Raporu Alt Toplam",
                   {{"HESAP", "Hesap", 0, false, "CARIKODU"}, {"TPL_SATIS_STR", "Toplam Verilen", 0, true, "UNVANI"},
                    {"TPL_ALIS_STR", "Toplam Alınan", 0, true, "TOPLAM_GENEL"},
                    {"FARK_STR", "Fark", 0, true, "TOPLAM_DOVIZ"}})
          << birlesik("DefDizayn", "DTeklif.lrb", {QStringLiteral("dTeklifListe.lrd")})
          << liste("dSiparisListe.lrd", "SİPARİŞ DÖKÜMÜ", "Sipariş Raporu",
                   {{"SIPARIS_NO", "Sipariş No", 85, false}, {"TARIHI", "Tarihi", 70, false},
                    {"CARIKODU", "Cari Kodu", 80, false}, {"UNVANI", "Ticari Ünvanı", 193, false},
                    {"TES_TARIHI", "Teslim Trh.", 70, false}, {"TOPLAM_GENEL", "Genel Toplam", 100, true},
                    {"DVZBRM", "Simge", 45, false}, {"TOPLAM_DOVIZ", "Döviz Tutarı", 75, true}},
                   "Sipariş Raporu Alt Toplam",
                   {{"HESAP", "Hesap", 0, false, "CARIKODU"}, {"TPL_SATIS_STR", "Toplam Verilen", 0, true, "UNVANI"},
                    {"TPL_ALIS_STR", "Toplam Alınan", 0, true, "TOPLAM_GENEL"},
                    {"FARK_STR", "Fark", 0, true, "TOPLAM_DOVIZ"}})
          << birlesik("DefDizayn", "DSiparis.lrb", {QStringLiteral("dSiparisListe.lrd")})
          // the service slip list (F4), and the copy its choice file starts with
          << servisListesi("DefDizayn") << servisListesi("Raporlar")
          << birlesik("DefDizayn", "RServis.lrb", {QStringLiteral("dServisListe.lrd")})
          // the serial-number report (F4), its choice file's copy and the warranty document
          << seriNoListesi("DefDizayn") << seriNoListesi("Raporlar") << garantiBelgesi()
          // the transport slip list's bulk carriage print, and the copy its choice file starts with
          << nakliyeListesi("DefDizayn") << nakliyeListesi("Raporlar")
          // the trip list's choice file starts with it
          << sevkListesi()
          // the invoice and dispatch-note lists (F4)
          << liste("dFaturaListe.lrd", "FATURA DÖKÜMÜ", "Fatura Raporu",
                   {{"FATURA_NO", "Fatura No", 85, false}, {"TARIHI", "Tarihi", 70, false},
                    {"CARIKODU", "Cari Kodu", 80, false}, {"UNVANI", "Ticari Ünvanı", 203, false},
                    {"ALIS_SATIS2", "Alış/Satış", 60, false}, {"TOPLAM_GENEL", "Genel Toplam", 100, true},
                    {"DVZBRM", "Simge", 45, false}, {"TOPLAM_DOVIZ", "Döviz Tutarı", 75, true}},
                   "Fatura Raporu Alt Toplam",
                   {{"HESAP", "Hesap", 0, false, "CARIKODU"}, {"TPL_SATIS_STR", "Toplam Satış", 0, true, "UNVANI"},
                    {"TPL_ALIS_STR", "Toplam Alış", 0, true, "TOPLAM_GENEL"},
                    {"FARK_STR", "Fark", 0, true, "TOPLAM_DOVIZ"}})
          << birlesik("DefDizayn", "DFaturaR.lrb", {QStringLiteral("dFaturaListe.lrd")})
          << liste("dIrsaliyeListe.lrd", "İRSALİYE DÖKÜMÜ", "İrsaliye Raporu",
                   {{"IRSALIYE_NO", "İrsaliye No", 85, false}, {"TARIHI", "Tarihi", 70, false},
                    {"CARIKODU", "Cari Kodu", 80, false}, {"UNVANI", "Ticari Ünvanı", 203, false},
                    {"GELEN_GIDEN2", "Gelen/Giden", 60, false}, {"TOPLAM_GENEL", "Genel Toplam", 100, true},
                    {"DVZBRM", "Simge", 45, false}, {"TOPLAM_DOVIZ", "Döviz Tutarı", 75, true}},
                   "İrsaliye Raporu Alt Toplam",
                   {{"HESAP", "Hesap", 0, false, "CARIKODU"}, {"TPL_SATIS_STR", "Toplam Giden", 0, true, "UNVANI"},
                    {"TPL_ALIS_STR", "Toplam Gelen", 0, true, "TOPLAM_GENEL"},
                    {"FARK", "Fark", 0, true, "TOPLAM_DOVIZ"}})
          << birlesik("DefDizayn", "DIrsaliye.lrb", {QStringLiteral("dIrsaliyeListe.lrd")})
          // the order delivery reports (F4)
          << liste("dSiparisTes.lrd", "SİPARİŞ TESLİM RAPORU", "Sipariş Teslim",
                   {{"STOKKODU", "Stok Kodu", 120, false}, {"CINSI", "Stok Adı", 238, false},
                    {"SIPTOPLAM", "Siparişler Toplamı", 120, true}, {"TESLIMTOPLAM", "Teslim Miktarı", 120, true},
                    {"KALAN", "Kalan Miktar", 120, true}},
                   "Sipariş Teslim Alt Toplam",
                   {{"SIP_TOPLAMI", "Sipariş Toplamları", 0, true, "SIPTOPLAM"},
                    {"TES_TOPLAMI", "Teslim Toplamları", 0, true, "TESLIMTOPLAM"}, {"KALAN", "Kalan", 0, true}})
          << birlesik("DefDizayn", "DSiparisTes.lrb", {QStringLiteral("dSiparisTes.lrd")})
          << liste("dSiparisTesHr.lrd", "SİPARİŞ TESLİM RAPORU", "Sipariş Teslim (Har.)",
                   {{"TARIHI", "İşl.Tarihi", 80, false}, {"EVRAK_NO", "Evrak No", 110, false},
                    {"STOKKODU", "Stok Kodu", 100, false}, {"UNVANI", "Ticari Ünvanı", 188, false},
                    {"SIPTOPLAM", "Sipariş", 120, true}, {"TESTOPLAM", "Teslim", 120, true}},
                   "Sipariş Teslim Alt Toplam (Har.)",
                   {{"SIP_TOPLAMI", "Sipariş Toplamları", 0, true, "SIPTOPLAM"},
                    {"TES_TOPLAMI", "Teslim Toplamları", 0, true, "TESTOPLAM"}, {"KALAN", "Kalan", 0, true, "UNVANI"}})
          << birlesik("DefDizayn", "DSiparisTesHr.lrb", {QStringLiteral("dSiparisTesHr.lrd")})
          // the invoice and dispatch-note reports (F4)
          << liste("dFaturaHrRaporu.lrd", "HAREKETLİ FATURA RAPORU", "Fatura Hr.Rp.(Ft.)",
                   {{"FATURA_NO", "Fatura No", 90, false}, {"TARIHI", "Tarihi", 75, false},
                    {"CARIKODU", "Cari Kodu", 90, false}, {"UNVANI", "Ticari Ünvanı", 213, false},
                    {"FATDURUM2", "Fatura Türü", 100, false}, {"TOPLAM_GENEL", "Genel Toplam", 100, true},
                    {"DVZBRM", "Simge", 50, false}},
                   "Fatura Hr.Rp.(Alt Tp.)",
                   {{"HESAP", "Hesap", 0, false, "FATDURUM2"}, {"TOPLAM_STR", "Toplam Tutar", 0, true, "TOPLAM_GENEL"}})
          << birlesik("DefDizayn", "FaturaHrRaporu.lrb", {QStringLiteral("dFaturaHrRaporu.lrd")})
          << liste("dIrsaliyeHrRaporu.lrd", "HAREKETLİ İRSALİYE RAPORU", "İrsaliye Hr.Rp.(İrs.)",
                   {{"IRSALIYE_NO", "İrsaliye No", 90, false}, {"TARIHI", "Tarihi", 75, false},
                    {"GELEN_GIDEN2", "Gelen/Giden", 70, false}, {"CARIKODU", "Cari Kodu", 90, false},
                    {"UNVANI", "Ticari Ünvanı", 243, false}, {"TOPLAM_GENEL", "Genel Toplam", 100, true},
                    {"DVZBRM", "Simge", 50, false}},
                   "İrsaliye Hr.Rp.(Alt Tp.)",
                   {{"HESAP", "Hesap", 0, false, "UNVANI"}, {"TOPLAM_STR", "Toplam Tutar", 0, true, "TOPLAM_GENEL"}})
          << birlesik("DefDizayn", "IrsaliyeHrRaporu.lrb", {QStringLiteral("dIrsaliyeHrRaporu.lrd")})
          << liste("FaturaStokBazli1.lrd", "STOK BAZLI FATURA RAPORU", "Fatura Stok Bazlı Rapor",
                   {{"STOKKODU", "Stok Kodu", 120, false}, {"CINSI", "Stok Adı", 288, false},
                    {"BIRIMI", "Birimi", 80, false}, {"MIKTARI", "Miktarı", 110, true},
                    {"TUTARI", "Tutarı", 120, true}},
                   "Fatura Stok Bazlı Rp.Alt Tpl.",
                   {{"MIKTAR", "Toplam Miktar", 0, true, "MIKTARI"}, {"TOPLAM_STR", "Toplam Tutar", 0, true, "TUTARI"}})
          << liste("dFaturaKarZarar.lrd", "FATURA BAZLI KAR/ZARAR RAPORU", "Fatura Bazlı Kar/Zarar",
                   {{"FATURA_NO", "Fatura No", 85, false}, {"TARIHI", "Tarihi", 70, false},
                    {"UNVANI", "Ticari Ünvanı", 173, false}, {"TUTAR_TOPLAMI", "Satış Tutarı", 95, true},
                    {"MALIYET_TUTARI", "Maliyet", 95, true}, {"KAR_ZARAR", "Kar/Zarar", 90, true},
                    {"KAR_ZARAR_TURU", "K/Z", 45, false}, {"KAR_ORANI", "Kar %", 65, true}},
                   "Fatura Bazlı Kar/Zarar Alt Tp.",
                   {{"TUTAR_TOPLAMI", "Satış Tutarı", 0, true}, {"MALIYET_TUTARI", "Maliyet", 0, true},
                    {"KAR_ZARAR", "Kar/Zarar", 0, true}, {"KAR_ZARAR_TURU", "K/Z", 0, false},
                    {"KAR_ORANI", "Kar %", 0, true}})
          << birlesik("DefDizayn", "DFaturaKarZarar.lrb", {QStringLiteral("dFaturaKarZarar.lrd")})
          // the lines mode prints the same invoice list
          << birlesik("DefDizayn", "DFaturaKarZararHrk.lrb", {QStringLiteral("dFaturaKarZarar.lrd")})
          << liste("dFaturaKarZararCari.lrd", "CARİ - STOK BAZINDA KAR/ZARAR RAPORU", "Fat.Cr.St.Bazlı K/Z",
                   {{"FATURA_NO", "Fatura No", 80, false}, {"UNVANI", "Ticari Ünvanı", 133, false},
                    {"STOKKODU", "Stok Kodu", 80, false}, {"MIKTARI", "Miktarı", 60, true},
                    {"KPB_TOPTUTAR", "Satış Tutarı", 85, true}, {"MALIYET_TUTARI", "Maliyet", 85, true},
                    {"KAR_ZARAR", "Kar/Zarar", 85, true}, {"KAR_ZARAR_TURU", "K/Z", 45, false},
                    {"KAR_ORANI", "Kar %", 65, true}},
                   "Fat.Cr.St.Bazlı K/Z Alt Tp.",
                   {{"TUTAR_TOPLAMI", "Satış Tutarı", 0, true, "KPB_TOPTUTAR"}, {"MALIYET_TUTARI", "Maliyet", 0, true},
                    {"KAR_ZARAR", "Kar/Zarar", 0, true}, {"KAR_ZARAR_TURU", "K/Z", 0, false},
                    {"KAR_ORANI", "Kar %", 0, true}})
          << birlesik("DefDizayn", "DFaturaKarZararCari.lrb", {QStringLiteral("dFaturaKarZararCari.lrd")})
        // the day-end report's two pages (F4, Ctrl+F4)
          << gunSonu("GunSonu.lrd", "GÜN SONU RAPORU", "Gün Sonu Raporu",
                     {{"TARIHI", "Tarihi", 85, false}, {"ACIKLAMA", "Açıklama", 423, false}, {"GELIR", "Gelir", 110, true},
                      {"GIDER", "Gider", 110, true}},
                     true)
          << gunSonu("GenelBakiyeler.lrd", "GENEL BAKİYELER", "Genel Bakiyeler Raporu",
                     {{"ACIKLAMA", "Açıklama", 328, false}, {"BORC", "Borç", 100, true}, {"ALACAK", "Alacak", 100, true},
                      {"BAKIYE", "Bakiye", 100, true}, {"BTR", "B/A/S", 95, false}},
                     false);
        // The movement reports come from their own builder, since liste has no carry-over band.
        // The detailed statement is added without a combined file; it goes to Raporlar, while the
        // other two are listed for DefDizayn together with theirs.
        r << cariHareketleri("dCariHr.lrd", "CARİ HAREKET RAPORU", false)
          << birlesik("DefDizayn", "DCariHr.lrb", {QStringLiteral("dCariHr.lrd")})
          << cariHareketleri("dCrOzelHr.lrd", "CARİ HESAP EKSTRESİ", true)
          << birlesik("DefDizayn", "DCrOzelHr.lrb", {QStringLiteral("dCrOzelHr.lrd")})
          << cariAyrintili()
          // the card list (Yazdır)
          << liste("CariKartlar.lrd", "CARİ KARTLAR", "Cari Kart Arama",
                   {{"CARIKODU", "Cari Kodu", 95, false}, {"UNVANI", "Ticari Ünvanı", 203, false},
                    {"ADISOYADI", "Adı Soyadı", 120, false}, {"IL1", "İli", 75, false}, {"ILCE1", "İlçesi", 75, false},
                    {"TEL1", "Telefon1", 75, false}, {"CEPTEL", "Cep Telefonu", 75, false}},
                   "", {});
        return r;
    }();
    return l;
}

// Flattens a layout into the record order of a report file: record 0 is the page, records 1 to 7
// are the bands in the order of the Bantlar array, and the items follow from record 8 in the order
// they were added. A layout made by birlesik does not come through here.
QList<dizayn::TRaporKaydi> DizaynKayitlari(const HazirDizayn& d) {
    // Creates the page and band records at once. p refers into this list and is used only before
    // the items are appended, since appending may move the records and leave the reference
    // dangling.
    QList<dizayn::TRaporKaydi> k(8);
    dizayn::TRaporKaydi& p = k[0];
    // 794 by 1123 pixels is A4 at 96 dots per inch. With margins of 38 on both sides 718 remain
    // for the items, the right edge the builders work to.
    p.Genislik = 794;
    p.Yukseklik = 1123;
    p.Sol = p.Ust = p.Sag = p.Alt = 38;
    p.InfoGroup = d.SayfaTablosu;
    // None of the builders in this file sets NakliYekun, so the value written is the one
    // HazirDizayn starts with.
    p.WWrap = d.NakliYekun;
    p.CizgiRengi = 0;
    // A band is on when its height is above zero, and its record is written in either case so that
    // the count stays at eight. A band that is off gets a height of 40 instead of 0. For the
    // cheque list this means a page header that is on with 70 and a summary band that is off with
    // 40.
    for (int b = 0; b < 7; ++b) {
        p.Bantlar[b] = d.Bantlar[b] > 0;
        k[1 + b].Yukseklik = d.Bantlar[b] > 0 ? d.Bantlar[b] : 40;
        k[1 + b].Renk = 0x00FFFFFF;
    }
    // The sub-detail's table is kept on its band record, while the page's table stands on the page
    // record; it is empty for layouts without a sub-detail.
    k[1 + dizayn::AltDetay].InfoGroup = d.AltTablo;
    for (const HazirOge& o : d.Ogeler) {
        dizayn::TRaporKaydi r;
        r.Sahip = o.Sahip;
        // An empty table name marks fixed text, with tag 1; a field gets tag 2. An item made by
        // alan with an empty table would therefore be written as a caption showing its title.
        r.Tag = o.Tablo.isEmpty() ? 1 : 2;
        r.InfoGroup = o.Tablo;
        // The reference joins field and title with a dash, for example "UNVANI-Ünvanı". The field
        // names used in this file contain no dash themselves, so the part before the first one is
        // the field.
        if (!o.Tablo.isEmpty()) r.Info = o.Alan + QLatin1Char('-') + o.Metin;
        // A field shows its own reference as text, so it can be recognised in the layout before
        // data is filled in.
        r.Metin = o.Tablo.isEmpty() ? o.Metin : r.Info;
        r.FontAdi = QStringLiteral("DejaVu Sans");
        r.FontBoyut = o.Boyut;
        r.FontStili = o.Kalin ? 1 : 0;
        r.Sol = o.Sol;
        r.Ust = o.Ust;
        r.Genislik = o.Genislik;
        r.Yukseklik = o.Yukseklik;
        r.Hizalama = quint8(o.Hiza);
        // Cizgi stands for one line only, the one below the item; that is how the column titles
        // get their underline.
        r.Cizgiler[dizayn::AltCizgi] = o.Cizgi;
        r.Renk = 0x00FFFFFF;
        k << r;
    }
    return k;
}

// Writes the layouts below the given program folder and returns the full paths in list order. An
// exception from a writer is not caught here: the run stops at that file, the ones before it stay
// on disk, and the build step prints the message and ends with code 1.
QStringList HazirDizaynlariYaz(const QString& ProgramKlasoru) {
    QStringList yazilan;
    for (const HazirDizayn& d : HazirDizaynlar()) {
        const QString klasor = QDir(ProgramKlasoru).filePath(d.Klasor);
        // Creates the folder with its parents if needed; an existing folder is fine, so repeating
        // this for each file does no harm.
        QDir().mkpath(klasor);
        const QString dosya = QDir(klasor).filePath(d.Ad);
        // The parts are written as names only. Their own layouts are separate entries of the list,
        // so their place before or after the combined file makes no difference here.
        if (!d.Parcalar.isEmpty()) dizayn::BirlesikDosyaYaz(dosya, d.Parcalar);
        else dizayn::RaporDosyasiYaz(dosya, DizaynKayitlari(d));
        // Reached only after the writer has returned, so a path is not recorded if the writer
        // threw.
        yazilan << dosya;
    }
    return yazilan;
}
