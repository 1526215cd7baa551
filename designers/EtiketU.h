#pragma once
// The label design: the sheet the page record of a label design file keeps
// (size, margins, gaps, label height, columns, label count; lengths in
// surface pixels) and the items of its one label.
#include "reporting/engine/RaporKaydi.h"

#include <QList>
#include <QString>

namespace report {
struct RowsData;
}
namespace rapor {
class Tprn_etiketF;
}

namespace tasarim {

inline const QString HataliDeger = QStringLiteral("Hatalı değer girdiniz.");
// The smallest width of an item on the label.
inline constexpr int EnAzOgeGenisligi = 20;

struct TEtiketSayfasi {
    int Genislik = 794, Yukseklik = 1123;  // the sheet
    int SolBosluk = 0, SagBosluk = 0, UstBosluk = 0, AltBosluk = 0;
    int EYatayAralik = 0, EDikeyAralik = 0, EYukseklik = 0;
    int SutunSayisi = 3, EtiketSayi = 21;
    quint32 CizgiRengi = 0;
    int CizgiGenisligi = 1;
    QString Dataset;
    bool NakliYekun = false;

    // One column of the sheet, laid out as the label sheet printer lays its columns.
    int EtiketGenisligi() const;
    // Values that lay out at least one label: a column or more, no negative
    // count, gap, margin or height, and width left for a label.
    bool Gecerli() const;

    // The default sheet: A4, 3 columns 3 mm apart, labels 38 mm high, margins
    // 7 mm left and right and 15 mm top and bottom, 21 labels.
    static TEtiketSayfasi Varsayilan();
    dizayn::TRaporKaydi Kayit() const;
    static TEtiketSayfasi Coz(const dizayn::TRaporKaydi& k);
};

struct TEtiketTasarimi {
    TEtiketSayfasi Sayfa = TEtiketSayfasi::Varsayilan();
    QList<dizayn::TRaporKaydi> Ogeler;

    // The page record, then the items, each put on the label.
    QList<dizayn::TRaporKaydi> Kayitlar() const;
};

// An item inside a label of w × h pixels, at least EnAzOgeGenisligi wide.
void EtiketeSigdir(dizayn::TRaporKaydi& o, int w, int h);

// The whole file, read before anything is used; throws std::runtime_error
// naming the file when it cannot be read.
TEtiketTasarimi EtiketTasarimiOku(const QString& Dosya);
// Replaces the file only once the whole design is written.
void EtiketTasarimiYaz(const QString& Dosya, const TEtiketTasarimi& t);

// The preview sheet on the label sheet printer: Veri becomes EtiketSayi empty
// rows of one text field "DEFAULT", every item a fixed text of its caption,
// and the "ÖNİZLEME" watermark is drawn in front of each label. AralikYuvarla
// rounds the column spacing to whole millimetres (the panel's rule).
void OnizlemeKur(const TEtiketTasarimi& t, rapor::Tprn_etiketF& s, report::RowsData& Veri, bool AralikYuvarla);
inline const QString Filigran = QStringLiteral("ÖNİZLEME");

} // namespace tasarim
