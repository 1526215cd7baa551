#pragma once
// A small report data dictionary in the shipped line format, and the user's
// hand on the data grids that show it.
#include "ui/grid/ZTRXDBGrid.h"

#include <QStringList>
#include <QTest>

namespace sozlukfx {

// Two invoice sections and a dispatch section, the instalment lines whose
// texts stand only on their first line, a table whose texts stand nowhere,
// a field without a text, comments and blank lines.
inline QStringList sozluk() {
    return {
        "//Fatura Bilgileri",
        "FATURA|Fatura Yazdırma|FATURA|Fatura Bilgileri|TARIHI|Fatura tarihi|",
        "FATURA|Fatura Yazdırma|FATURA|Fatura Bilgileri|FATURA_NO|Fatura numarası|",
        "FATURA|Fatura Yazdırma|FATURA|Fatura Bilgileri|TOPLAM_KDV|Toplam vergi|",
        "",
        "//Fatura Hareket Bilgileri",
        "FATURA|Fatura Yazdırma|FATURAHAREKET|Fatura Hareket Bilgileri|STOKKODU|Stok kodu|",
        "FATURA|Fatura Yazdırma|FATURAHAREKET|Fatura Hareket Bilgileri|CINSI|Malın cinsi|",
        "FATURA|Fatura Yazdırma|FATURAHAREKET|Fatura Hareket Bilgileri|MIKTARI|Miktarı|",
        "FATURA|Fatura Yazdırma|FATURAHAREKET|Fatura Hareket Bilgileri|KPB_FIYAT|Birim fiyat|",
        "FATURA|Fatura Yazdırma|FATURAHAREKET|Fatura Hareket Bilgileri|KDV_ORANI|Vergi oranı|",
        "FATURA|Fatura Yazdırma|FATURAHAREKET|Fatura Hareket Bilgileri|KDV_TUTAR|Vergi tutarı|",
        "FATURA|Fatura Yazdırma|FATURAHAREKET|Fatura Hareket Bilgileri|KDVDH_TOPLAM|Vergi dahil toplam|",
        "FATURA|Fatura Yazdırma|FATURAHAREKET|Fatura Hareket Bilgileri|ISK_ORAN_1|Kdv'siz iskonto oranı|",
        "//FATURA|Fatura Yazdırma|FATURAHAREKET|Fatura Hareket Bilgileri|ISK_SNTT_CR|Kapalı alan|",
        "//IPTAL|İptal Edilen|IPTAL|İptal|KOD|Kod|",
        "   ",
        "FATURA|Fatura Yazdırma|FATURAOZEL|Fatura Özel Bilgiler|YAZIILE|Yazı ile|",
        "FATURA|Fatura Yazdırma|FATURASERINO|Fatura Seri No Bilgileri|SERINO|Seri no|",
        "FATURA|Fatura Yazdırma|FATURAACIKLAMA|Fatura Açıklama Bilgileri|ACIKLAMA|Açıklama|",
        "FATURA|Fatura Yazdırma|FATURAKUR|Fatura Döviz Kuru Bilgileri|DVZBRM|Döviz birimi|",
        "",
        "//İrsaliye Bilgileri",
        "IRSALIYE|İrsaliye Yazdırma|IRSALIYE|İrsaliye Bilgileri|IRSALIYE_NO|İrsaliye numarası|",
        "IRSALIYE|İrsaliye Yazdırma|IRSALIYEHR|İrsaliye Hareket Bilgileri|MIKTARI|Miktarı|",
        "",
        "//Taksit",
        "TAKSIT|Taksit Hareketleri|TAKSITHR|Taksit Hareket|TARIHI|İşlem Tarihi|",
        "TAKSIT||TAKSITHR||VADE|Vadesi|",
        "TAKSIT||TAKSITHR||TK_TUTAR||",
        "TAKSIT|Taksit Hareket Raporu|TAKSITHRRAPORU|Taksit Hareket Raporu|CARIKODU|Cr. Kodu|",
        "TAKSIT||TAKSITHRRAPORU||ADSOYAD|Adı soyadı|",
        "TAKSIT||TAKSITYOK||TUTAR|Tutar|",
    };
}

// The texts of a grid's column (by field), in the shown order.
inline QStringList sutun(const TZTRXDBGrid& g, const QString& alan) {
    QStringList l;
    const int c = g.ColumnByFieldName(alan);
    if (c < 0) return l;
    for (int r = 0; r < g.model()->rowCount(); ++r) l << g.model()->index(r, c).data().toString();
    return l;
}

// The grid row that shows the text in the column; -1 when none.
inline int satirBul(const TZTRXDBGrid& g, const QString& alan, const QString& metin) {
    return int(sutun(g, alan).indexOf(metin));
}

// The text of the grid's current row in the column.
inline QString secili(const TZTRXDBGrid& g, const QString& alan) {
    const int c = g.ColumnByFieldName(alan);
    return c < 0 || !g.currentIndex().isValid() ? QString() : g.model()->index(g.currentIndex().row(), c).data().toString();
}

inline QPoint hucre(const TZTRXDBGrid& g, int row) {
    const int c = g.ColumnAtPosition(0);
    return g.visualRect(g.model()->index(row, c)).center();
}

// A click on the row that shows the text; false when no row shows it.
inline bool tikla(TZTRXDBGrid& g, const QString& alan, const QString& metin, bool cift = false) {
    const int r = satirBul(g, alan, metin);
    if (r < 0) return false;
    g.scrollTo(g.model()->index(r, 0));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, hucre(g, r));
    if (cift) QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, hucre(g, r)); // the second press of the pair
    return true;
}

} // namespace sozlukfx
