// The designer's property inspector: its rows for the selection, their
// value texts, the editor placed over the current row and what an edit
// writes into every selected object.
#include "reporting/designer/DizaynAnaF.h"
#include "reporting/designer/ParametreEditorU.h"
#include "reporting/designer/StringListEditorU.h"
#include "platform/report/BandReport.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/DizaynPreviewU.h"
#include "reporting/engine/FaturaAyarU.h"
#include "reporting/engine/PrintOptU.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QFontDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <cmath>

namespace rapor {

namespace {
// These lists tie a combo box position to the stored name: SetItemIndex looks a name up with
// indexOf to choose the item, and PropEditorChange writes value(index) back. Their order must
// therefore match the order of the items in the matching combo box. An alignment at index 1, for
// example, is stored as taRightJustify and shown as "Sağa". Inserting or reordering an entry on
// one side alone would store the wrong name.
const QStringList kHiza{"taLeftJustify", "taRightJustify", "taCenter"};
const QStringList kSekil{"qrsRectangle", "qrsCircle", "qrsVertLine", "qrsHorLine", "qrsTopAndBottom", "qrsRightAndLeft"};
const QStringList kFirca{"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal", "bsBDiagonal", "bsCross", "bsDiagCross"};
const QStringList kKalem{"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"};
// This list and kMetinSistem share ComboSysData, so position i must mean the same system value in
// both: index 3 is the page number, stored as qrsPageNumber or zsdPageNumber depending on the
// object.
const QStringList kSistem{"qrsTime", "qrsDate", "qrsDateTime", "qrsPageNumber", "qrsReportTitle", "qrsDetailCount", "qrsDetailNo"};
const QStringList kMetinSistem{"zsdTime", "zsdDate", "zsdDateTime", "zsdPageNumber", "zsdReportTitle", "zsdDetailCount", "zsdDetailNo"};
const QStringList kBarkod{"bcUPC_A", "bcUPC_E", "bcEAN_8", "bcEAN_13", "bcInterleaved2of5", "bcCodabar", "bcCode11", "bcCode39", "bcCode93", "bcCode128"};

// Compares exact class names without regard to inheritance, so a derived or newly added class must
// be listed by name wherever it should get the same treatment.
bool sinif(const TRaporNesnesi& n, std::initializer_list<const char*> l) {
    for (const char* c : l)
        if (n.ClassName() == QLatin1String(c)) return true;
    return false;
}
// Turkish formatting groups thousands with a dot and uses a comma for decimals: 1234.5 becomes
// "1.234,5000". sayiOku reads this form back.
QString sayi4(double v) { return QLocale(QLocale::Turkish).toString(v, 'f', 4); }
// Reverses sayi4: grouping dots are dropped first, then the comma becomes the decimal point, so
// "1.234,5" is read as 1234.5. The order matters, since the new decimal point would be removed if
// the dots went last. Empty or non-numeric text leaves ok false, and the caller has to check it.
double sayiOku(const QString& s, bool* ok) {
    QString t = s.trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble(ok);
}
// Produces the stored form of a measure, with a point and no trailing zeros: 12.5 gives "12.5" and
// 100 gives "100". The loop stops once the point itself has been cut, which keeps the zeros of the
// whole part in 100.
QString mmYaz(double v) {
    QString s = QString::number(v, 'f', 4);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.')))) s.chop(1);
    return s;
}
// A text page's band flag of a row's path: the title is its header, the summary its footer.
QString metinBantBayragi(const QString& Yol) {
    // Any other path is returned unchanged, so callers can pass all band paths through here
    // without testing them first.
    if (Yol == QLatin1String("Bands.HasTitle")) return QStringLiteral("Bands.HasHeader");
    if (Yol == QLatin1String("Bands.HasSummary")) return QStringLiteral("Bands.HasFooter");
    return Yol;
}
// The band type a page's band flag switches.
QString bantTuru(const QString& Bayrak, bool Metin) {
    // The three lists run in parallel. The last two flags are the text page's own names and repeat
    // the summary and title types, so "Bands.HasTitle" and "Bands.HasHeader" both give zbtHeader
    // on a text page. An unknown flag has index -1, for which value() returns an empty string.
    static const QStringList flags{"Bands.HasColumnHeader", "Bands.HasDetail", "Bands.HasPageFooter", "Bands.HasPageHeader",
                                   "Bands.HasSummary",      "Bands.HasTitle",  "Bands.HasFooter",     "Bands.HasHeader"};
    static const QStringList types{"rbColumnHeader", "rbDetail", "rbPageFooter", "rbPageHeader", "rbSummary", "rbTitle", "rbSummary", "rbTitle"};
    static const QStringList textTypes{"zbtColumnHeader", "zbtDetail", "zbtPageFooter", "zbtPageHeader", "zbtSummary", "zbtHeader", "zbtSummary", "zbtHeader"};
    return (Metin ? textTypes : types).value(int(flags.indexOf(Bayrak)));
}
// The page's printable width (mm), or the band's own width when it has one.
double bantGenisligi(const TDsnOge& Bant) {
    // A band without a parent cannot be measured against a page, so its stored width is returned
    // even when it is zero. Otherwise the page setup is applied to a temporary report and the side
    // margins are subtracted: a 210 mm page with margins of 10 mm on both sides gives 190 mm.
    const TRaporNesnesi& b = *Bant.Nesne;
    if (b.GetDouble(QStringLiteral("Width")) > 0 || !b.Parent) return b.GetDouble(QStringLiteral("Width"));
    report::PageReport r;
    TDizaynPreviewF::SayfaAyarla(r, *b.Parent);
    return r.pageSizeMm().width() - r.Margins.left() - r.Margins.right();
}
// The page as drawn, down its height: millimetres and pixels.
struct SayfaOlcusu {
    // The defaults stand for 25.4 mm drawn over 96 pixels. They apply when there is no page to
    // measure, so callers can divide by either number without a zero check.
    double Mm = 25.4, Piksel = 96;
};
// Takes the height in millimetres from the page settings and the height in pixels from the widget,
// so the ratio follows the size at which the page is currently drawn. A missing page or one with
// no height yields the defaults.
SayfaOlcusu sayfaOlcusu(const TDsnOge* Sayfa) {
    if (!Sayfa || Sayfa->height() <= 0) return {};
    report::PageReport r;
    TDizaynPreviewF::SayfaAyarla(r, *Sayfa->Nesne);
    return {r.pageSizeMm().height(), double(Sayfa->height())};
}
// Writes the colour as a dollar sign and six hex digits in blue, green, red order, the reverse of
// the usual web order. Pure red becomes "$0000FF", and the left padding keeps the leading zeros
// that the number conversion drops.
QString renkAdi(const QColor& c) {
    return QLatin1Char('$') + QString::number((c.blue() << 16) | (c.green() << 8) | c.red(), 16).rightJustified(6, QLatin1Char('0')).toUpper();
}
} // namespace

// Tells whether the whole selection has the property. With nothing selected the loop finds no
// counterexample and the answer is true, so DrawInspector leaves on an empty selection before it
// asks.
bool TDizaynAnaF::CommonProps(const QString& PropName) const {
    for (TDsnOge* o : Secili())
        if (!o->Nesne->Has(PropName)) return false;
    return true;
}

// Adds one row. The caption goes through the translation function here, while the value is taken
// as given, so callers translate it themselves where needed. Yol later tells PropEditorChange what
// to write, and Tur decides which editor SetItemIndex opens. Both are cut to 150 characters.
void TDizaynAnaF::satirEkle(const QString& Baslik, const QString& Yol, const QString& Tur, const QString& Deger) {
    rows_ << Satir{_(Baslik), Yol.left(150), Tur.left(150), Deger};
}

// Hint is used as a small store of KEY=value lines. A line whose key matches exactly, case
// included, is replaced in place, and a new line is appended when none matches. Other entries are
// kept, while blank lines drop out. An empty value still leaves "KEY=" in the text.
void TDizaynAnaF::hintYaz(TRaporNesnesi& n, const QString& Anahtar, const QString& Deger) {
    QStringList lines = n.Get(QStringLiteral("Hint")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    bool found = false;
    for (QString& l : lines)
        if (l.section(QLatin1Char('='), 0, 0) == Anahtar) {
            l = Anahtar + QLatin1Char('=') + Deger;
            found = true;
        }
    if (!found) lines << Anahtar + QLatin1Char('=') + Deger;
    n.Set(QStringLiteral("Hint"), lines.join(QLatin1Char('\n')));
}

// Rebuilds rows_ for the current selection. Tests through all() need the property on the whole
// selection, whereas class tests and the displayed values look at the first selected object alone.
// The order of the calls is the order on screen. A row's path need not be the property's real
// name; where they differ, PropEditorChange or BtnEditBtnClick translates it when writing.
void TDizaynAnaF::DrawInspector() {
    rows_.clear();
    const QList<TDsnOge*> sel = Secili();
    if (sel.isEmpty()) return;
    const TRaporNesnesi& f = *sel[0]->Nesne;
    const bool single = sel.size() == 1;
    const bool text = IsZReport();
    auto all = [&](const char* p) { return CommonProps(QString::fromLatin1(p)); };
    // SetItemIndex compares the row text with the translated "Var" to preselect the Boolean combo
    // box, so both places must use the same word.
    auto var = [&](const QString& p) { return f.GetBool(p) ? _(QStringLiteral("Var")) : _(QStringLiteral("Yok")); };
    // The " mm" suffix is for display; SetItemIndex removes exactly this text before the value
    // enters the number editor.
    auto mmv = [&](double v) { return sayi4(v) + QStringLiteral(" mm"); };
    // Table and field are read from the Hint entries DATASET and DATAFIELD rather than from
    // properties of those names, because BtnEditBtnClick stores the chosen binding there.
    auto tablo = [&] { satirEkle(QStringLiteral("Tablo"), QStringLiteral("DataSet"), QStringLiteral("TDataSet"), f.HintDeger(QStringLiteral("DATASET"))); };
    auto alan = [&] { satirEkle(QStringLiteral("Alan"), QStringLiteral("DataField"), QStringLiteral("TDataField"), f.HintDeger(QStringLiteral("DATAFIELD"))); };
    if (sinif(f, {"TQuickRep", "TZReport"}) && IsFatura()) satirEkle(QStringLiteral("Fatura Ayarları"), QStringLiteral("Fatura"), QStringLiteral("TFatura"), _(QStringLiteral("Fatura Ayarları")));
    if (f.ClassName() == QLatin1String("TQuickRep") && all("Bands.HasDetail")) {
        // Captions and paths are paired by position, so an entry added to one array needs its
        // partner at the same place in the other, and the loop bound has to follow.
        const char* caps[] = {"Detay Başlığı", "Detay", "Sayfa Altı", "Sayfa Başlığı", "Detay Özeti", "Başlık"};
        const char* paths[] = {"Bands.HasColumnHeader", "Bands.HasDetail", "Bands.HasPageFooter", "Bands.HasPageHeader", "Bands.HasSummary", "Bands.HasTitle"};
        for (int i = 0; i < 6; ++i) satirEkle(QString::fromUtf8(caps[i]), QString::fromLatin1(paths[i]), QStringLiteral("Boolean"), var(QString::fromLatin1(paths[i])));
    }
    // The text page uses the same row paths as the page report but keeps title and summary under
    // other flags. The path stays "Bands.HasTitle" while the value comes from "Bands.HasHeader";
    // PropEditorChange makes the same translation when it writes.
    if (f.ClassName() == QLatin1String("TZReport") && all("Bands.HasDetail")) {
        const char* caps[] = {"Sayfa Başlığı", "Başlık", "Detay Başlığı", "Detay", "Detay Özeti", "Sayfa Altı"};
        const char* paths[] = {"Bands.HasPageHeader", "Bands.HasTitle", "Bands.HasColumnHeader", "Bands.HasDetail", "Bands.HasSummary", "Bands.HasPageFooter"};
        for (int i = 0; i < 6; ++i)
            satirEkle(QString::fromUtf8(caps[i]), QString::fromLatin1(paths[i]), QStringLiteral("Boolean"), var(metinBantBayragi(QString::fromLatin1(paths[i]))));
    }
    if (all("Page.Length")) {
        satirEkle(QStringLiteral("Yükseklik"), QStringLiteral("Page.Length"), QStringLiteral("Extended"), mmv(f.GetDouble(QStringLiteral("Page.Length"))));
        satirEkle(QStringLiteral("Genişlik"), QStringLiteral("Page.Width"), QStringLiteral("Extended"), mmv(f.GetDouble(QStringLiteral("Page.Width"))));
        satirEkle(QStringLiteral("Sol Boşluk"), QStringLiteral("Page.LeftMargin"), QStringLiteral("Extended"), mmv(f.GetDouble(QStringLiteral("Page.LeftMargin"))));
        satirEkle(QStringLiteral("Üst Boşluk"), QStringLiteral("Page.TopMargin"), QStringLiteral("Extended"), mmv(f.GetDouble(QStringLiteral("Page.TopMargin"))));
        satirEkle(QStringLiteral("Alt Boşluk"), QStringLiteral("Page.BottomMargin"), QStringLiteral("Extended"), mmv(f.GetDouble(QStringLiteral("Page.BottomMargin"))));
        satirEkle(QStringLiteral("Sağ Boşluk"), QStringLiteral("Page.RightMargin"), QStringLiteral("Extended"), mmv(f.GetDouble(QStringLiteral("Page.RightMargin"))));
        // Anything other than poPortrait is shown as landscape, and SetItemIndex makes the same
        // choice for the combo box.
        satirEkle(QStringLiteral("Sayfa"), QStringLiteral("Page.Orientation"), QStringLiteral("TOrientation"),
                  _(f.Get(QStringLiteral("Page.Orientation")) == QLatin1String("poPortrait") ? QStringLiteral("Dikey") : QStringLiteral("Yatay")));
        satirEkle(QStringLiteral("Sayfa Boyutu"), QStringLiteral("Page.PaperSize"), QStringLiteral("TPaperSize"), f.Get(QStringLiteral("Page.PaperSize")));
        satirEkle(QStringLiteral("Sütun Sayısı"), QStringLiteral("Page.Columns"), QStringLiteral("Integer"), f.Get(QStringLiteral("Page.Columns")));
        satirEkle(QStringLiteral("Sütun Aralığı"), QStringLiteral("Page.ColumnSpace"), QStringLiteral("Extended"), mmv(f.GetDouble(QStringLiteral("Page.ColumnSpace"))));
    }
    // A text page keeps its margins as whole numbers under "Margins.", yet the rows carry the
    // "Page." paths. PropEditorChange converts them, so "Page.LeftMargin" is written to
    // "Margins.Left".
    if (text && f.ClassName() == QLatin1String("TZReport")) {
        satirEkle(QStringLiteral("Sol Boşluk"), QStringLiteral("Page.LeftMargin"), QStringLiteral("Integer"), f.Get(QStringLiteral("Margins.Left")));
        satirEkle(QStringLiteral("Üst Boşluk"), QStringLiteral("Page.TopMargin"), QStringLiteral("Integer"), f.Get(QStringLiteral("Margins.Top")));
        satirEkle(QStringLiteral("Alt Boşluk"), QStringLiteral("Page.BottomMargin"), QStringLiteral("Integer"), f.Get(QStringLiteral("Margins.Bottom")));
        satirEkle(QStringLiteral("Sağ Boşluk"), QStringLiteral("Page.RightMargin"), QStringLiteral("Integer"), f.Get(QStringLiteral("Margins.Right")));
    }
    if (all("DataSet")) tablo();
    // These three settings live in the Hint text. Their paths select special editors in
    // SetItemIndex, so renaming a path here would break that choice as well as the write.
    if (all("Hint") && f.ClassName() == QLatin1String("TQRSubDetail")) {
        satirEkle(QStringLiteral("Veritabanı"), QStringLiteral("DynamicDatasetDb"), QStringLiteral("String"), f.HintDeger(QStringLiteral("DYNAMICDATASETDB")));
        satirEkle(QStringLiteral("Dataset Adı"), QStringLiteral("DynamicDatasetName"), QStringLiteral("String"), f.HintDeger(QStringLiteral("DYNAMICDATASETNAME")));
        satirEkle(QStringLiteral("SQL Sorgu"), QStringLiteral("DynamicDatasetSql"), QStringLiteral("String"), f.HintDeger(QStringLiteral("DYNAMICDATASETSQL")));
    }
    if (all("DataSource")) tablo();
    if (all("Variable")) {
        tablo();
        alan();
    }
    // Classes with "Image" in their name get no field row here; TQRImage receives its table and
    // field rows together with its other binding settings near the end.
    if (all("DataField") && !f.ClassName().contains(QLatin1String("Image"))) alan();
    if (all("BarcodeDataField")) alan();
    // The rows for Data and DataKind share the path "SysData". When writing, PropEditorChange
    // checks which of the two properties the object has and picks the matching name list.
    if (all("Data")) satirEkle(QStringLiteral("Sistem Bilgisi"), QStringLiteral("SysData"), QStringLiteral("TSysData"), f.Get(QStringLiteral("Data")));
    // The caption comes from the combo box item at the position of the stored name. An unknown
    // name has index -1 and is raised to 0, so the first item is shown.
    if (all("DataKind"))
        satirEkle(QStringLiteral("Sistem Bilgisi"), QStringLiteral("SysData"), QStringLiteral("TZSysLabel"),
                  ComboSysData->itemText(int(std::max<qsizetype>(0, kMetinSistem.indexOf(f.Get(QStringLiteral("DataKind")))))));
    if (all("Caption")) satirEkle(QStringLiteral("Metin"), QStringLiteral("Caption"), QStringLiteral("String"), f.Get(QStringLiteral("Caption")));
    if (all("BackImageControl")) satirEkle(QStringLiteral("Arka Plan Resim"), QStringLiteral("BackImageControl"), QStringLiteral("String"), f.Get(QStringLiteral("BackImageControl")));
    // The value column repeats the caption because a font has no short text form; the actual font
    // is read when the button opens the dialog.
    if (all("Font.Name") && !sinif(f, {"TQuickRep"})) satirEkle(QStringLiteral("Font"), QStringLiteral("Font"), QStringLiteral("TFont"), _(QStringLiteral("Font")));
    if (all("Color")) satirEkle(QStringLiteral("Renk"), QStringLiteral("Color"), QStringLiteral("TColor"), _(QStringLiteral("Renk")));
    // Offered for a single memo, since accepting the list editor replaces the whole text of the
    // selected objects.
    if (all("Lines") && single && f.ClassName() == QLatin1String("TQRMemo")) satirEkle(QStringLiteral("Yazı"), QStringLiteral("Lines"), QStringLiteral("TStringList"), _(QStringLiteral("Yazı")));
    if (all("Picture") && single && !sinif(f, {"TQrDataMatrixBarcode", "TQrDBDataMatrixBarcode"}))
        satirEkle(QStringLiteral("Resim"), QStringLiteral("Image"), QStringLiteral("TImage"), _(QStringLiteral("Resim")));
    if (text && f.ClassName() == QLatin1String("TZRLabel")) {
        // Position is offered for one label at a time, because an edit writes the same number into
        // all selected objects and would stack them on one spot.
        if (single) {
            satirEkle(QStringLiteral("Sol"), QStringLiteral("Left"), QStringLiteral("Integer"), f.Get(QStringLiteral("Left")));
            satirEkle(QStringLiteral("Üst"), QStringLiteral("Top"), QStringLiteral("Integer"), f.Get(QStringLiteral("Top")));
        }
        if (all("FontStyles")) satirEkle(QStringLiteral("Font"), QStringLiteral("Font"), QStringLiteral("TFont"), _(QStringLiteral("Font")));
    }
    if (text && single && f.Has(QStringLiteral("Width"))) satirEkle(QStringLiteral("Genişlik"), QStringLiteral("Width"), QStringLiteral("Integer"), f.Get(QStringLiteral("Width")));
    if (text && single && f.Has(QStringLiteral("Height"))) satirEkle(QStringLiteral("Yükseklik"), QStringLiteral("Height"), QStringLiteral("Integer"), f.Get(QStringLiteral("Height")));
    // the page engine's printables; one-dimensional barcodes have their own geometry rows
    if (!text && all("Left") && all("Height") && !sinif(f, {"TStBarCode", "TStDbBarCode"})) {
        // The "Size." prefix keeps these rows apart from the barcode geometry rows, which use the
        // bare names. PropEditorChange cuts the first five characters, so "Size.Left" writes Left.
        satirEkle(QStringLiteral("Sol Boşluk"), QStringLiteral("Size.Left"), QStringLiteral("Extended"), mmv(f.GetDouble(QStringLiteral("Left"))));
        satirEkle(QStringLiteral("Üst Boşluk"), QStringLiteral("Size.Top"), QStringLiteral("Extended"), mmv(f.GetDouble(QStringLiteral("Top"))));
        satirEkle(QStringLiteral("Genişlik"), QStringLiteral("Size.Width"), QStringLiteral("Extended"), mmv(f.GetDouble(QStringLiteral("Width"))));
        satirEkle(QStringLiteral("Yükseklik"), QStringLiteral("Size.Height"), QStringLiteral("Extended"), mmv(f.GetDouble(QStringLiteral("Height"))));
    } else if (!text && all("TransparentBand") && all("Height")) {
        // A band may have no width of its own, so the row shows the effective width from
        // bantGenisligi instead of a stored zero.
        satirEkle(QStringLiteral("Genişlik"), QStringLiteral("Size.Width"), QStringLiteral("Extended"), mmv(bantGenisligi(*sel[0])));
        satirEkle(QStringLiteral("Yükseklik"), QStringLiteral("Size.Height"), QStringLiteral("Extended"), mmv(f.GetDouble(QStringLiteral("Height"))));
    }
    // Index 1 is right and 2 is centre; everything else, including a name missing from the list,
    // is shown as left.
    auto hiza = [&](const QString& Tur) {
        const qsizetype i = kHiza.indexOf(f.Get(QStringLiteral("Alignment")));
        satirEkle(QStringLiteral("Hizalama"), QStringLiteral("Alignment"), Tur, _(i == 1 ? QStringLiteral("Sağa") : i == 2 ? QStringLiteral("Ortaya") : QStringLiteral("Sola")));
    };
    // The two alignment types differ by engine but lead to the same combo box and the same stored
    // names, so a change to one normally applies to the other.
    if (all("Alignment") && !f.ClassName().startsWith(QLatin1String("TZR"))) hiza(QStringLiteral("TAlignment"));
    if (all("Alignment") && f.ClassName().startsWith(QLatin1String("TZR"))) hiza(QStringLiteral("TZrAlignment"));
    // Here the frame sides are yes or no flags, plus a shared colour and width. Objects that have
    // "Frame.Bottom" instead get whole numbers for each side in the next block.
    if (all("Frame.DrawTop")) {
        satirEkle(QStringLiteral("Alt Çizgi"), QStringLiteral("Frame.DrawBottom"), QStringLiteral("Boolean"), var(QStringLiteral("Frame.DrawBottom")));
        satirEkle(QStringLiteral("Üst Çizgi"), QStringLiteral("Frame.DrawTop"), QStringLiteral("Boolean"), var(QStringLiteral("Frame.DrawTop")));
        satirEkle(QStringLiteral("Sol Çizgi"), QStringLiteral("Frame.DrawLeft"), QStringLiteral("Boolean"), var(QStringLiteral("Frame.DrawLeft")));
        satirEkle(QStringLiteral("Sağ Çizgi"), QStringLiteral("Frame.DrawRight"), QStringLiteral("Boolean"), var(QStringLiteral("Frame.DrawRight")));
        satirEkle(QStringLiteral("Çizgi Rengi"), QStringLiteral("Frame.Color"), QStringLiteral("TColor"), _(QStringLiteral("Çizgi Rengi")));
        satirEkle(QStringLiteral("Çizgi Genişliği"), QStringLiteral("Frame.Width"), QStringLiteral("Integer"), f.Get(QStringLiteral("Frame.Width")));
    }
    // The paths still say "Frame.Draw..." although the values come from "Frame.Bottom" and its
    // siblings; PropEditorChange strips "Draw" when the object has "Frame.Bottom".
    if (all("Frame.Bottom")) {
        satirEkle(QStringLiteral("Alt Çizgi"), QStringLiteral("Frame.DrawBottom"), QStringLiteral("Integer"), f.Get(QStringLiteral("Frame.Bottom")));
        satirEkle(QStringLiteral("Üst Çizgi"), QStringLiteral("Frame.DrawTop"), QStringLiteral("Integer"), f.Get(QStringLiteral("Frame.Top")));
        satirEkle(QStringLiteral("Sol Çizgi"), QStringLiteral("Frame.DrawLeft"), QStringLiteral("Integer"), f.Get(QStringLiteral("Frame.Left")));
        satirEkle(QStringLiteral("Sağ Çizgi"), QStringLiteral("Frame.DrawRight"), QStringLiteral("Integer"), f.Get(QStringLiteral("Frame.Right")));
    }
    if (all("Transparent")) satirEkle(QStringLiteral("Transparan"), QStringLiteral("Transparent"), QStringLiteral("Boolean"), var(QStringLiteral("Transparent")));
    if (all("TransparentBand")) satirEkle(QStringLiteral("Transparan"), QStringLiteral("TransparentBand"), QStringLiteral("Boolean"), var(QStringLiteral("TransparentBand")));
    if (all("WordWrap")) satirEkle(QStringLiteral("Kaydırma"), QStringLiteral("WordWrap"), QStringLiteral("Boolean"), var(QStringLiteral("WordWrap")));
    if (all("AutoSize")) satirEkle(QStringLiteral("Otomatik Boyut"), QStringLiteral("AutoSize"), QStringLiteral("Boolean"), var(QStringLiteral("AutoSize")));
    if (all("AutoStretch")) satirEkle(QStringLiteral("Otomatik Uzat"), QStringLiteral("AutoStretch"), QStringLiteral("Boolean"), var(QStringLiteral("AutoStretch")));
    if (all("Center") && !sinif(f, {"TQrDataMatrixBarcode", "TQrDBDataMatrixBarcode"})) satirEkle(QStringLiteral("Resim Ortalama"), QStringLiteral("Center"), QStringLiteral("Boolean"), var(QStringLiteral("Center")));
    // The same property gets two captions: on a text band it is labelled as automatic height, on
    // the image and matrix barcode classes as fitting the picture.
    if (all("Stretch") && sinif(f, {"TQRImage", "TQRDBImage", "TZRBand", "TQrDataMatrixBarcode", "TQrDBDataMatrixBarcode"}))
        satirEkle(f.ClassName() == QLatin1String("TZRBand") ? QStringLiteral("Otomatik Yükseklik") : QStringLiteral("Resim Sığdır"), QStringLiteral("Stretch"), QStringLiteral("Boolean"), var(QStringLiteral("Stretch")));
    // ComboShape supplies the visible text, so its items have to stand in the order of kSekil.
    if (all("Shape")) satirEkle(QStringLiteral("Şekil"), QStringLiteral("Shape"), QStringLiteral("TShape"), ComboShape->itemText(int(std::max<qsizetype>(0, kSekil.indexOf(f.Get(QStringLiteral("Shape")))))));
    if (all("Brush.Style")) {
        satirEkle(QStringLiteral("Dolgu Stili"), QStringLiteral("Brush.Style"), QStringLiteral("TBrush"), _(QStringLiteral("Dolgu")));
        satirEkle(QStringLiteral("Dolgu Rengi"), QStringLiteral("Brush.Color"), QStringLiteral("TColor"), _(QStringLiteral("Renk")));
    }
    if (all("Pen.Style")) {
        satirEkle(QStringLiteral("Kalem Stili"), QStringLiteral("Pen.Style"), QStringLiteral("TPen"), _(QStringLiteral("Kalem")));
        satirEkle(QStringLiteral("Kalem Rengi"), QStringLiteral("Pen.Color"), QStringLiteral("TColor"), _(QStringLiteral("Renk")));
        satirEkle(QStringLiteral("Kalem Boyutu"), QStringLiteral("Pen.Width"), QStringLiteral("Integer"), f.Get(QStringLiteral("Pen.Width")));
    }
    {
        // Each pair holds the property name and its caption. Links are shown for a single object,
        // and the value is the name of the linked band, which SetItemIndex looks up in the band
        // list.
        const char* links[][2] = {{"LinkBand", "Link Band"}, {"Master", "Master"}, {"FooterBand", "Alt Band"}, {"HeaderBand", "Üst Band"}};
        for (const auto& l : links)
            if (single && f.Has(QString::fromLatin1(l[0])))
                satirEkle(QString::fromUtf8(l[1]), QString::fromLatin1(l[0]), QStringLiteral("TBandClass"), f.Get(QString::fromLatin1(l[0])));
    }
    if (all("HasController")) satirEkle(QStringLiteral("Alt Detay"), QStringLiteral("HasController"), QStringLiteral("Boolean"), var(QStringLiteral("HasController")));
    // The number shown under this row is kept in Tag, so PropEditorChange maps the path "Karakter"
    // to that property.
    if (all("Tag") && sinif(f, {"TQRDBText", "TQrDBDataMatrixBarcode"})) satirEkle(QStringLiteral("Karakter"), QStringLiteral("Karakter"), QStringLiteral("Integer"), f.Get(QStringLiteral("Tag")));
    if (all("Hint") && sinif(f, {"TQRLabel", "TQRImage", "TZRLabel"})) satirEkle(QStringLiteral("Parametre"), QStringLiteral("Parameter"), QStringLiteral("TParameter"), f.HintDeger(QStringLiteral("PARAMETRE")));
    if (all("Expression") && single) satirEkle(QStringLiteral("Expression"), QStringLiteral("Expression"), QStringLiteral("String"), f.Get(QStringLiteral("Expression")));
    if (all("ResetAfterPrint")) satirEkle(QStringLiteral("Yaz Resetle"), QStringLiteral("ResetAfterPrint"), QStringLiteral("Boolean"), var(QStringLiteral("ResetAfterPrint")));
    if (all("Mask")) satirEkle(QStringLiteral("Gösterim Formatı"), QStringLiteral("Mask"), QStringLiteral("String"), f.Get(QStringLiteral("Mask")));
    if (f.ClassName() == QLatin1String("TZRLabel")) satirEkle(QStringLiteral("Gösterim Formatı"), QStringLiteral("DisplayFormat"), QStringLiteral("String"), f.HintDeger(QStringLiteral("DISPLAYFORMAT")));
    // A name has to stay unique among the components, so the row appears for one selected object
    // and is left out for the page report itself.
    if (single && f.ClassName() != QLatin1String("TQuickRep")) satirEkle(QStringLiteral("Nesne Adı"), QStringLiteral("ComponentName"), QStringLiteral("String"), f.Name);
    // the page labels' print event; the text labels' with their variable
    if (all("Hint") && (sinif(f, {"TQRLabel", "TQRDBText", "TQRExpr", "TQRPLabel", "TQRPDBText", "TQRSysData"}) ||
                        (all("BeforePrint") && all("Variable"))))
        satirEkle(QStringLiteral("Yazdırma"), QStringLiteral("PrintPage"), QStringLiteral("TPrintPage"), _(QStringLiteral("Yazdırma")));
    // The path is spelled "BarcodeType" and the property "BarCodeType". Names differ by case, so
    // the write has a branch of its own for this row.
    if (all("BarCodeType")) satirEkle(QStringLiteral("Barkod Tipi"), QStringLiteral("BarcodeType"), QStringLiteral("TBarcodeType"), f.Get(QStringLiteral("BarCodeType")));
    if (all("QrBarcodeType")) satirEkle(QStringLiteral("Barkod Tipi"), QStringLiteral("QrBarcodeType"), QStringLiteral("TQrDataMatrixBarcodeType"), f.Get(QStringLiteral("QrBarcodeType")));
    if (all("Code")) satirEkle(QStringLiteral("Barkod"), QStringLiteral("Code"), QStringLiteral("String"), f.Get(QStringLiteral("Code")));
    if (all("BarWidth")) satirEkle(QStringLiteral("Bar Genişliği"), QStringLiteral("BarWidth"), QStringLiteral("Extended"), sayi4(f.GetDouble(QStringLiteral("BarWidth"))));
    if (all("BarToSpaceRatio")) satirEkle(QStringLiteral("Çizgi Boşluk Oranı"), QStringLiteral("BarToSpaceRatio"), QStringLiteral("Extended"), sayi4(f.GetDouble(QStringLiteral("BarToSpaceRatio"))));
    if (all("ShowCode")) satirEkle(QStringLiteral("Kod Göster"), QStringLiteral("ShowCode"), QStringLiteral("Boolean"), var(QStringLiteral("ShowCode")));
    if (all("ForceNewPage")) satirEkle(QStringLiteral("Yeni Sayfa Aç"), QStringLiteral("ForceNewPage"), QStringLiteral("Boolean"), var(QStringLiteral("ForceNewPage")));
    if (all("ParentFont")) satirEkle(QStringLiteral("Parent Font"), QStringLiteral("ParentFont"), QStringLiteral("Boolean"), var(QStringLiteral("ParentFont")));
    // The angle is stored multiplied by ten: 900 is shown as 90, and an entered 90 is written back
    // as 900. The integer division drops a remainder, so 455 would be shown as 45.
    if (all("Degree")) satirEkle(QStringLiteral("Yazdırma Açısı"), QStringLiteral("Degree"), QStringLiteral("Integer"), QString::number(f.GetInt(QStringLiteral("Degree")) / 10));
    if (f.ClassName() == QLatin1String("TQrDataMatrixBarcode") && all("Barcode")) satirEkle(QStringLiteral("Barkod"), QStringLiteral("Barcode"), QStringLiteral("String"), f.Get(QStringLiteral("Barcode")));
    // An image's data binding is held entirely in Hint. The first two rows open the dictionary
    // editor, the third picks from a combo box and the last uses a text editor of its own.
    if (all("Hint") && f.ClassName() == QLatin1String("TQRImage")) {
        satirEkle(QStringLiteral("Bağ Tablo"), QStringLiteral("DataSet"), QStringLiteral("TDataSet"), f.HintDeger(QStringLiteral("DATASET")));
        satirEkle(QStringLiteral("Bağ Alan"), QStringLiteral("DataField"), QStringLiteral("TDataField"), f.HintDeger(QStringLiteral("DATAFIELD")));
        satirEkle(QStringLiteral("Veritabanı"), QStringLiteral("DataDbDosya"), QStringLiteral("String"), f.HintDeger(QStringLiteral("DATADBDOSYA")));
        satirEkle(QStringLiteral("Bağ Kodu Formatı"), QStringLiteral("DataPrefix"), QStringLiteral("String"), f.HintDeger(QStringLiteral("DATAPREFIX")));
    }
    if (sinif(f, {"TQrDataMatrixBarcode", "TQrDBDataMatrixBarcode"}) && all("Module")) satirEkle(QStringLiteral("Modül"), QStringLiteral("Module"), QStringLiteral("Integer"), f.Get(QStringLiteral("Module")));
    if (sinif(f, {"TStBarCode", "TStDbBarCode"})) {
        // Barcode sizes are shown as whole pixels of the page as drawn. The stored value is
        // converted with PikselMm, rounded, then turned back into millimetres by the page's ratio.
        // On a page of 297 mm drawn 1188 pixels high, a pixel is 0.25 mm, so 40 pixels read
        // "10,0000". The comma is set by hand so that sayiOku can parse the text.
        const SayfaOlcusu olcu = sayfaOlcusu(aktifSayfa());
        const char* geo[][2] = {{"Width", "Genişlik"}, {"Height", "Yükseklik"}, {"Left", "Sol Boşluk"}, {"Top", "Üst Boşluk"}, {"GuardHeight", "Y.Çizgi Yüksekliği"}};
        for (const auto& g : geo)
            if (CommonProps(QString::fromLatin1(g[0])))
                satirEkle(QString::fromUtf8(g[1]), QString::fromLatin1(g[0]), QStringLiteral("Extended"),
                          QString::number(std::lround(f.GetDouble(QString::fromLatin1(g[0])) * PikselMm) * olcu.Mm / olcu.Piksel, 'f', 4).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    // Upper bound for the current row in SetItemIndex, so it must be taken after the last row has
    // been added.
    FPropCount = int(rows_.size());
}

// Gives the pane a fresh background. The size is raised to at least one pixel each way because a
// QImage of zero size is null and cannot be painted on, and the fill is needed because a new
// QImage starts with undefined contents.
void TDizaynAnaF::DrawEmpty() {
    PaintBox1->Bitmap = QImage(PaintBox1->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    PaintBox1->Bitmap.fill(palette().color(QPalette::Button));
}

// Makes a row current: it redraws the pane, rebuilds the rows, paints them and places the fitting
// editor over the value. Rows count from 1 here, while rows_ counts from 0. It is also called with
// the unchanged index after an edit, to show what was really stored.
void TDizaynAnaF::SetItemIndex(int Index) {
    DrawEmpty();
    if (Secili().isEmpty()) return;
    DrawInspector();
    // Compared before the index is limited, so this asks whether the caller requested another row.
    // The answer decides about the focus at the end.
    const bool changed = Index != FItemIndex;
    // Keeps the row when the selection changes but limits it to the new row count: row 12 becomes
    // 8 if only 8 rows remain, and 0 becomes 1. With no rows the index is still 1, so the list is
    // checked for being empty before it is indexed.
    Index = std::min(Index, FPropCount);
    FItemIndex = Index >= 1 ? Index : 1;
    // The previous editor is hidden before a new one is chosen, because another row may use a
    // different widget and the old one would stay on top of the pane.
    if (editor_) editor_->hide();
    editor_ = nullptr;
    {
        // The surrounding block ends the painter before the pane is asked to repaint from the
        // bitmap.
        QPainter p(&PaintBox1->Bitmap);
        QFont f(QStringLiteral("Tahoma"));
        f.setPixelSize(11);
        p.setFont(f);
        const int w = PaintBox1->width();
        // Rows are 20 pixels high: row 3 covers 40 to 60. The caption lies left of the double
        // divider at 100 and 101, the value right of it. The editor is placed with the same
        // numbers, so they have to change together.
        for (int i = 1; i <= rows_.size(); ++i) {
            const Satir& r = rows_[i - 1];
            p.setPen(Qt::black);
            p.drawText(7, (i - 1) * 20 + 3, 92, 16, Qt::AlignLeft | Qt::AlignVCenter, r.Baslik);
            p.drawText(105, (i - 1) * 20 + 3, w - 108, 16, Qt::AlignLeft | Qt::AlignVCenter, r.Deger);
            p.setPen(palette().color(QPalette::Dark));
            p.drawLine(0, i * 20, w, i * 20);
            p.drawLine(100, (i - 1) * 20, 100, i * 20);
            p.setPen(palette().color(QPalette::Light));
            p.drawLine(101, (i - 1) * 20, 101, i * 20);
        }
    }
    if (rows_.isEmpty()) {
        PaintBox1->update();
        return;
    }
    // Values for the editors come from the first selected object, the same one that supplied the
    // row texts.
    const Satir& r = rows_[FItemIndex - 1];
    const TRaporNesnesi& f = *Secili()[0]->Nesne;
    auto combo = [](QComboBox* c, int i) {
        c->setCurrentIndex(i);
        return c;
    };
    QWidget* ed = nullptr;
    const QString& t = r.Tur;
    // The named types are tested before the general test for a leading T further down, which sends
    // what is left, such as TFont, TColor or TImage, to the button editor. A new type with its own
    // combo box needs its branch above that test.
    if (t == QLatin1String("TDataSet") || t == QLatin1String("TDataField")) {
        BtnEdit->setText(r.Deger);
        ed = BtnEdit;
    } else if (t == QLatin1String("TOrientation")) ed = combo(ComboOrientation, f.Get(QStringLiteral("Page.Orientation")) == QLatin1String("poPortrait") ? 0 : 1);
    else if (t == QLatin1String("TPaperSize")) ed = combo(ComboPaperSize, int(ComboPaperSize->findText(f.Get(QStringLiteral("Page.PaperSize")))));
    else if (t == QLatin1String("TAlignment") || t == QLatin1String("TZrAlignment")) ed = combo(ComboAlignment, int(std::max<qsizetype>(0, kHiza.indexOf(f.Get(QStringLiteral("Alignment"))))));
    else if (t == QLatin1String("TBrush")) ed = combo(ComboBrush, int(std::max<qsizetype>(0, kFirca.indexOf(f.Get(QStringLiteral("Brush.Style"))))));
    else if (t == QLatin1String("TPen")) ed = combo(ComboPen, int(std::max<qsizetype>(0, kKalem.indexOf(f.Get(QStringLiteral("Pen.Style"))))));
    else if (t == QLatin1String("TShape")) ed = combo(ComboShape, int(std::max<qsizetype>(0, kSekil.indexOf(f.Get(QStringLiteral("Shape"))))));
    else if (t == QLatin1String("TSysData")) ed = combo(ComboSysData, int(std::max<qsizetype>(0, kSistem.indexOf(f.Get(QStringLiteral("Data"))))));
    else if (t == QLatin1String("TZSysLabel")) ed = combo(ComboSysData, int(std::max<qsizetype>(0, kMetinSistem.indexOf(f.Get(QStringLiteral("DataKind"))))));
    else if (t == QLatin1String("TBarcodeType")) ed = combo(ComboBarcode, int(std::max<qsizetype>(0, kBarkod.indexOf(f.Get(QStringLiteral("BarCodeType"))))));
    else if (t == QLatin1String("TBandClass")) {
        // The list of bands depends on the current design, so it is refilled each time the row is
        // opened. A link not found in the list selects the first entry.
        ComboClass->clear();
        ComboClass->addItems(ComboClassStr().split(QLatin1Char('\n')));
        ComboClass->setCurrentIndex(std::max(0, int(ComboClass->findText(r.Deger))));
        ed = ComboClass;
    } else if (t == QLatin1String("TQrDataMatrixBarcodeType")) ed = combo(ComboQrBarcode, f.Get(QStringLiteral("QrBarcodeType")) == QLatin1String("qrDmQrCode") ? 0 : 1);
    else if (t.startsWith(QLatin1Char('T'))) {
        BtnEdit->setText(r.Deger);
        ed = BtnEdit;
    } else if (t == QLatin1String("Extended")) {
        // Leaves the plain number with its decimal comma, the form that sayiOku expects when the
        // edit comes back.
        QString v = r.Deger;
        v.remove(QStringLiteral(" mm"));
        CEdit->setText(v);
        ed = CEdit;
    } else if (t == QLatin1String("Boolean")) ed = combo(ComboBoolean, r.Deger == _(QStringLiteral("Var")) ? 1 : 0);
    else if (t == QLatin1String("Integer")) {
        CeInteger->setText(r.Deger);
        ed = CeInteger;
    } else {
        // Covers String rows and any type not handled above.
        Edit->setText(r.Deger);
        ed = Edit;
    }
    // by path, whatever the type
    if (r.Yol == QLatin1String("DataPrefix")) {
        // These rows are typed as String, so the chain above has already chosen Edit. Replacing ed
        // here means Edit is filled but not shown.
        EditQrImage->setText(r.Deger);
        ed = EditQrImage;
    } else if (r.Yol == QLatin1String("DynamicDatasetSql")) {
        EditDynamicSQL->setText(r.Deger);
        ed = EditDynamicSQL;
    } else if (r.Yol == QLatin1String("DynamicDatasetDb") || r.Yol == QLatin1String("DataDbDosya")) {
        // The Hint stores a position in this combo box, not a name. Position 0 is the blank entry
        // added first, so 1 is the first name from the component. Changing the order of the names
        // would therefore change what a saved number refers to.
        QComboBox* c = r.Yol == QLatin1String("DataDbDosya") ? ComboDosya : ComboDatabase;
        c->clear();
        c->addItem(QString());
        // The report component can be absent; the list then holds just the blank entry.
        if (FZtRaporComponent)
            c->addItems(r.Yol == QLatin1String("DataDbDosya") ? FZtRaporComponent->ZtDbDosyaAllName : FZtRaporComponent->ZtDbConnAllName);
        bool ok = false;
        // An empty or non-numeric value, or a number beyond the end of the list, leaves the combo
        // box without a selection.
        const int i = r.Deger.toInt(&ok);
        c->setCurrentIndex(ok && i < c->count() ? i : -1);
        ed = c;
    }
    // Covers the value cell exactly: it starts right of the divider and at the top of the current
    // row.
    ed->setGeometry(102, (FItemIndex - 1) * 20, PaintBox1->width() - 102, 20);
    ed->show();
    ed->raise();
    // Focus moves when another row was requested. A redraw after an edit leaves it where it is.
    if (changed) ed->setFocus();
    editor_ = ed;
    PaintBox1->update();
}

// Writes an edited value into the selected objects. Sender tells which editor holds the value and
// the current row's path tells where it goes; the work that concerns the whole design waits until
// after the loop. The last step redraws the row, so rejected input is replaced by the stored
// value.
void TDizaynAnaF::PropEditorChange(QObject* Sender) {
    const QList<TDsnOge*> sel = Secili();
    if (sel.isEmpty() || FItemIndex < 1 || FItemIndex > rows_.size()) return;
    const QString path = rows_[FItemIndex - 1].Yol;
    degisti();
    auto* combo = qobject_cast<QComboBox*>(Sender);
    const int idx = combo ? combo->currentIndex() : -1;
    // Collected during the loop and acted on once afterwards, however many objects are selected:
    // reRegister for changes to the set of bands, stage for changes to the page's measures.
    bool reRegister = false, stage = false;
    // Measured once before the loop, so all selected barcodes are converted with the same ratio.
    const SayfaOlcusu olcu = sayfaOlcusu(aktifSayfa());
    for (TDsnOge* o : sel) {
        TRaporNesnesi& n = *o->Nesne;
        if (Sender == Edit) {
            const QString v = Edit->text();
            if (path == QLatin1String("ComponentName")) {
                const QString old = n.Name;
                // An unchanged name stops here, before AdVar is asked whether the name is already
                // in use.
                if (v == old) continue;
                if (akis_->AdVar(v)) {
                    MesajBilgi(_(QStringLiteral("Bu komponent ismi daha önce verilmiş")));
                    DsnStage1->SetTargets({o});
                    continue;
                }
                // A name starts with an unaccented Latin letter or an underscore and continues
                // with letters, digits or underscores: "Bant_1" passes, "1Bant" and "Başlık" do
                // not.
                static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
                if (!ident.match(v).hasMatch()) continue; // an invalid name is refused silently
                // The name is held in three places, the report object, its designer item and the
                // object list in ComboBox1, and they are updated together so that lookups by name
                // keep agreeing.
                n.Name = v;
                o->setObjectName(v);
                const int i = ComboBox1->findText(old);
                if (i >= 0) {
                    ComboBox1->setItemText(i, v);
                    ComboBox1->setCurrentIndex(i);
                }
            } else if (path == QLatin1String("DisplayFormat") || path == QLatin1String("DynamicDatasetName")) {
                // The Hint key is the path in capitals, so "DisplayFormat" becomes DISPLAYFORMAT.
                // QString::toUpper ignores the system locale, which keeps i from turning into the
                // dotted Turkish capital.
                hintYaz(n, path.toUpper(), v);
            } else if (n.Has(path)) n.Set(path, v);
        } else if (Sender == EditQrImage) {
            hintYaz(n, QStringLiteral("DATAPREFIX"), EditQrImage->text());
        } else if (Sender == EditDynamicSQL) {
            hintYaz(n, QStringLiteral("DYNAMICDATASETSQL"), EditDynamicSQL->text());
        } else if (Sender == ComboDosya || Sender == ComboDatabase) {
            // Stores the combo box position. No selection, which is -1, is saved as 0, the blank
            // entry.
            hintYaz(n, Sender == ComboDosya ? QStringLiteral("DATADBDOSYA") : QStringLiteral("DYNAMICDATASETDB"),
                    QString::number(std::max(0, idx)));
        } else if (Sender == CeInteger) {
            bool ok = false;
            const int v = CeInteger->text().trimmed().toInt(&ok);
            // Text that is not a whole number leaves the object as it was.
            if (!ok) continue;
            // Cutting ten characters removes "Frame.Draw", so "Frame.DrawBottom" writes
            // "Frame.Bottom". The Has test limits this to objects that keep numbers for their
            // frame sides.
            if (path.startsWith(QLatin1String("Frame.Draw")) && n.Has(QStringLiteral("Frame.Bottom")))
                n.Set(QStringLiteral("Frame.") + path.mid(10), QString::number(v)); // a text cell's frame lines
            else if ((path == QLatin1String("Left") || path == QLatin1String("Top")) && IsZReport()) n.Set(path, QString::number(v));
            else if (path == QLatin1String("Karakter")) n.Set(QStringLiteral("Tag"), QString::number(v));
            else if (path == QLatin1String("Degree")) n.Set(QStringLiteral("Degree"), QString::number(v * 10));
            else if (path == QLatin1String("Width") || path == QLatin1String("Height")) n.Set(path, QString::number(v));
            else if (path.startsWith(QLatin1String("Page.")) && n.Has(QStringLiteral("Margins.Left")))
                n.Set(QStringLiteral("Margins.") + path.mid(5).remove(QStringLiteral("Margin")), QString::number(v));
            else if (n.Has(path)) n.Set(path, QString::number(v));
        } else if (Sender == CEdit) {
            bool ok = false;
            const double v = sayiOku(CEdit->text(), &ok);
            if (!ok) continue;
            // Must list the same properties as the barcode geometry rows in DrawInspector; a
            // property missing here would be stored without being rounded to pixels.
            static const QStringList geo{"Width", "Height", "Left", "Top", "GuardHeight"};
            if (sinif(n, {"TStBarCode", "TStDbBarCode"}) && geo.contains(path)) {
                // millimetres to whole pixels down the page as drawn, halves to even
                const double pixels = std::nearbyint(v * olcu.Piksel / olcu.Mm);
                // The pixel count is stored in millimetres through PikselMm, which DrawInspector
                // reverses. On a page of 297 mm drawn 1188 pixels high, an entered 10,1 is 40.4
                // pixels, is rounded to 40 and comes back as 10,0000.
                n.Set(path, mmYaz(pixels / PikselMm));
            } else if (path.startsWith(QLatin1String("Size."))) n.Set(path.mid(5), mmYaz(v));
            else if (n.Has(path)) n.Set(path, mmYaz(v));
            // Page measures affect the size of the design surface, which is recalculated after the
            // loop.
            if (path.startsWith(QLatin1String("Page."))) stage = true;
        } else if (Sender == ComboBoolean) {
            const QString b = idx == 1 ? QStringLiteral("True") : QStringLiteral("False");
            // A page's band flag has two effects: the flag itself is set, and the band it stands
            // for is shown, hidden or created.
            if (path.startsWith(QLatin1String("Bands.")) && sinif(n, {"TQuickRep", "TZReport"})) {
                const bool metin = n.ClassName() == QLatin1String("TZReport");
                n.Set(metin ? metinBantBayragi(path) : path, b);
                // the band of the flag: switched off it stays, hidden with its objects
                const QString type = bantTuru(path, metin);
                const QString cls = metin ? QStringLiteral("TZRBand") : QStringLiteral("TQRBand");
                TRaporNesnesi* band = nullptr;
                // Looks for an existing band among the page's direct children, by class and band
                // type. If several match, the last one is used.
                for (const auto& c : n.Children())
                    if (c->ClassName() == cls && c->Get(QStringLiteral("BandType")) == type) band = c.get();
                if (band) band->Set(QStringLiteral("Enabled"), b);
                else if (idx == 1) {
                    // A band is created when the flag is switched on and none exists yet. The name
                    // base drops the type's prefix, so rbDetail and zbtDetail both give
                    // "DetailBand". Name and type are set before the move, because Add takes
                    // ownership and nb is empty afterwards. Kur then builds the designer item from
                    // the reference that Add returns.
                    auto nb = SinifKaydi::Genel().Yap(cls);
                    nb->Name = akis_->YeniAd(type.mid(metin ? 3 : 2) + QStringLiteral("Band"));
                    nb->Set(QStringLiteral("BandType"), type);
                    akis_->Kur(n.Add(std::move(nb)), o)->show();
                }
                reRegister = true;
            } else if (n.Has(path)) {
                n.Set(path, b);
                // This flag also changes which objects belong together, so it triggers the same
                // registration as a band flag.
                if (path == QLatin1String("HasController")) reRegister = true;
            }
        } else if (Sender == ComboClass) {
            // a link by name; none when the list's text names no band
            const QString name = ComboClass->currentText();
            // The typed or chosen text is looked up among the design's items first, so a name that
            // matches nothing clears the link instead of being stored.
            n.Set(path, Oge(name) ? name : QString());
        } else if (combo) {
            // The remaining combo boxes are told apart by path. With no item selected the index is
            // -1 and the name lists return an empty string.
            if (path == QLatin1String("Alignment")) n.Set(path, kHiza.value(idx));
            else if (path == QLatin1String("Page.Orientation")) {
                n.Set(path, idx == 1 ? QStringLiteral("poLandscape") : QStringLiteral("poPortrait"));
                stage = true;
            } else if (path == QLatin1String("Page.PaperSize")) {
                // Paper size is stored as the visible text, so the items of ComboPaperSize must be
                // the stored names themselves; SetItemIndex finds them again by text.
                n.Set(path, combo->currentText());
                stage = true;
            } else if (path == QLatin1String("Brush.Style")) n.Set(path, kFirca.value(idx));
            else if (path == QLatin1String("Pen.Style")) n.Set(path, kKalem.value(idx));
            else if (path == QLatin1String("Shape")) n.Set(path, kSekil.value(idx));
            else if (path == QLatin1String("SysData") && n.Has(QStringLiteral("Data"))) n.Set(QStringLiteral("Data"), kSistem.value(idx));
            else if (path == QLatin1String("SysData") && n.Has(QStringLiteral("DataKind"))) n.Set(QStringLiteral("DataKind"), kMetinSistem.value(idx));
            else if (path == QLatin1String("BarcodeType")) n.Set(QStringLiteral("BarCodeType"), kBarkod.value(idx));
            else if (path == QLatin1String("QrBarcodeType")) n.Set(path, idx == 0 ? QStringLiteral("qrDmQrCode") : QStringLiteral("qrdmDataMatrix"));
        }
        o->update();
    }
    // Runs after the loop, when the set of bands has reached its final state. DeleteMessage is
    // queued and so runs once control is back in the event loop, after this edit has finished and
    // the calls below have returned.
    if (reRegister) {
        yenidenKaydet();
        QMetaObject::invokeMethod(this, &TDizaynAnaF::DeleteMessage, Qt::QueuedConnection);
        ZReportDuzenle();
    }
    TasarimYenile();
    // Follows the design refresh and precedes the selection frame's update, so the frame is placed
    // on a surface of the new size.
    if (stage) sahneBoyu();
    DsnStage1->UpdateControl();
    // Passing the current index rebuilds the rows, whose number may have changed, and leaves the
    // focus alone.
    SetItemIndex(FItemIndex);
}

// Handles the rows whose value is chosen in a dialog, with one branch per row type. The first
// selected object supplies the starting values. A cancelled dialog returns before anything is
// written; an accepted one writes to the objects, reports the change through degisti and redraws
// the row.
void TDizaynAnaF::BtnEditBtnClick() {
    const QList<TDsnOge*> sel = Secili();
    if (sel.isEmpty() || FItemIndex < 1 || FItemIndex > rows_.size()) return;
    // Copied rather than referenced, so it stays valid if rows_ is rebuilt while a dialog is open.
    const Satir r = rows_[FItemIndex - 1];
    TRaporNesnesi& f = *sel[0]->Nesne;
    // Copies the first object's complete Hint to the others, not just the key that changed, so it
    // has to run after the new value is in the first object.
    auto hintsToAll = [&] {
        for (TDsnOge* o : sel) o->Nesne->Set(QStringLiteral("Hint"), f.Get(QStringLiteral("Hint")));
    };
    // Joins table and field with a dot, such as "TABLO.ALAN". Data-bound texts take it as their
    // DataField, and text labels show it as their caption. It reads the first object's Hint, which
    // must be up to date by then.
    auto bind = [&] {
        const QString df = f.HintDeger(QStringLiteral("DATASET")) + QLatin1Char('.') + f.HintDeger(QStringLiteral("DATAFIELD"));
        for (TDsnOge* o : sel) {
            if (o->Nesne->ClassName() == QLatin1String("TQRDBText") || o->Nesne->ClassName() == QLatin1String("TQRPDBText"))
                o->Nesne->Set(QStringLiteral("DataField"), df);
            if (o->Nesne->ClassName() == QLatin1String("TZRLabel")) o->Nesne->Set(QStringLiteral("Caption"), df);
            o->update();
        }
    };
    if (r.Tur == QLatin1String("TColor")) {
        // A dotted path such as "Frame.Color" names the property directly; any other colour row
        // means the object's own Color.
        const QString prop = r.Yol.contains(QLatin1Char('.')) ? r.Yol : QStringLiteral("Color");
        QColor c = Qt::black;
        // RenkSor, when set, takes the place of the standard dialog. With the standard dialog,
        // cancelling gives an invalid colour, which is how a refusal is recognised.
        const bool ok = RenkSor ? RenkSor(this, c) : [&] {
            const QColor picked = QColorDialog::getColor(c, this);
            if (picked.isValid()) c = picked;
            return picked.isValid();
        }();
        if (!ok) return;
        for (TDsnOge* o : sel) o->Nesne->Set(prop, renkAdi(c));
        degisti();
    } else if (r.Tur == QLatin1String("TImage")) {
        const QString file = ResimSor ? ResimSor(this) : QFileDialog::getOpenFileName(this);
        QFile pic(file);
        if (file.isEmpty() || !pic.open(QIODevice::ReadOnly)) return; // a picture file that is not there is ignored
        const QByteArray data = pic.readAll();
        // A file that can be read but does not decode as a picture changes nothing.
        if (QImage::fromData(data).isNull()) return;
        // The file's bytes are stored as they were read, in base64, so the picture keeps its
        // original format and is not compressed again. Other classes in the selection are passed
        // over.
        for (TDsnOge* o : sel)
            if (o->Nesne->ClassName() == QLatin1String("TQRImage")) o->Nesne->Set(QStringLiteral("Picture"), QString::fromLatin1(data.toBase64()));
        degisti();
    } else if (r.Tur == QLatin1String("TFont")) {
        QFont font(f.Get(QStringLiteral("Font.Name")));
        // Qt accepts positive point sizes only, so a missing or zero size is raised to 1.
        font.setPointSizeF(std::max(1.0, f.GetDouble(QStringLiteral("Font.Size"))));
        // a text cell has styles only
        const bool cell = f.Has(QStringLiteral("FontStyles"));
        // Both engines keep the style as a list of names under different properties and prefixes,
        // so the property and the names searched for are chosen together.
        const QString style = f.Get(cell ? QStringLiteral("FontStyles") : QStringLiteral("Font.Style"));
        font.setBold(style.contains(cell ? QLatin1String("zfsBold") : QLatin1String("fsBold")));
        font.setItalic(style.contains(cell ? QLatin1String("zfsItalic") : QLatin1String("fsItalic")));
        font.setUnderline(style.contains(cell ? QLatin1String("zfsUnderline") : QLatin1String("fsUnderline")));
        bool ok = false;
        if (FontSor) ok = FontSor(this, font);
        else font = QFontDialog::getFont(&ok, font, this);
        if (!ok) return;
        // The form is decided for each object anew, so a mixed selection is written correctly even
        // though the dialog started from the first object.
        for (TDsnOge* o : sel) {
            TRaporNesnesi& n = *o->Nesne;
            if (n.Has(QStringLiteral("FontStyles"))) {
                // exactly bold, italic and underline; super- and subscript go
                QStringList st;
                if (font.bold()) st << QStringLiteral("zfsBold");
                if (font.italic()) st << QStringLiteral("zfsItalic");
                if (font.underline()) st << QStringLiteral("zfsUnderline");
                n.Set(QStringLiteral("FontStyles"), st.join(QLatin1Char(',')));
                o->update();
                continue;
            }
            // Objects without any font are passed over.
            if (!n.Has(QStringLiteral("Font.Name"))) continue;
            n.Set(QStringLiteral("ParentFont"), QStringLiteral("False")); // a font of its own
            n.Set(QStringLiteral("Font.Name"), font.family());
            // The size is stored as a whole number, so 10.5 points become 11.
            n.Set(QStringLiteral("Font.Size"), QString::number(std::lround(font.pointSizeF())));
            QStringList st;
            if (font.bold()) st << QStringLiteral("fsBold");
            if (font.italic()) st << QStringLiteral("fsItalic");
            if (font.underline()) st << QStringLiteral("fsUnderline");
            n.Set(QStringLiteral("Font.Style"), st.join(QLatin1Char(',')));
        }
        degisti();
    } else if (r.Tur == QLatin1String("TDataSet") || r.Tur == QLatin1String("TDataField")) {
        const bool field = r.Tur == QLatin1String("TDataField");
        // These copies go to the dictionary editor, which changes them in place. The object itself
        // is untouched until the editor has been accepted.
        QString grup = f.HintDeger(QStringLiteral("GRUPADI")), tablo = f.HintDeger(QStringLiteral("DATASET")),
                alan = f.HintDeger(QStringLiteral("DATAFIELD"));
        // Fields are chosen within a table, so the table has to be set first.
        if (field && tablo.isEmpty()) {
            MesajBilgi(_(QStringLiteral("Önce veri tablosunu seçiniz.")));
            return;
        }
        // The dictionary editor comes from a factory that may not be registered. Without it, or
        // without the report component it works on, the user gets a message and nothing changes.
        std::unique_ptr<ISozlukEditoru> ed = Kayit().SozlukEditoru ? Kayit().SozlukEditoru() : nullptr;
        if (!ed || !FZtRaporComponent) {
            MesajBilgi(_(QStringLiteral("Veri sözlüğü bu sürümde kullanılamıyor.")));
            return;
        }
        const QString oldTable = tablo;
        if (!ed->DizaynVerisiSec(*FZtRaporComponent, *this, field, grup, tablo, alan)) return;
        // Choosing another table clears the field, since the old one belonged to the previous
        // table. Choosing the same table again keeps it.
        hintYaz(f, QStringLiteral("DATASET"), tablo);
        if (field) hintYaz(f, QStringLiteral("DATAFIELD"), alan);
        else if (tablo != oldTable) hintYaz(f, QStringLiteral("DATAFIELD"), QString());
        hintYaz(f, QStringLiteral("GRUPADI"), grup);
        // The order matters here: the first object's Hint is complete, it is then copied to the
        // others, and bind derives the visible binding from it.
        hintsToAll();
        bind();
        degisti();
    } else if (r.Tur == QLatin1String("TParameter")) {
        TParametreEditorF d(this);
        if (FZtRaporComponent) d.ParametreList = FZtRaporComponent->ParametreList;
        d.FParametre = f.HintDeger(QStringLiteral("PARAMETRE"));
        d.exec();
        // Acceptance is read from the dialog's FOK flag, not from the result of exec.
        if (!d.FOK) return;
        hintYaz(f, QStringLiteral("PARAMETRE"), d.FParametre);
        hintsToAll();
        degisti();
    } else if (r.Tur == QLatin1String("TStringList")) {
        TStringListEditorF d(this);
        d.FText = f.Get(QStringLiteral("Lines"));
        if (d.exec() != QDialog::Accepted) return;
        // The row is offered for a single memo, so in practice this loop writes to one object.
        for (TDsnOge* o : sel) o->Nesne->Set(QStringLiteral("Lines"), d.FText);
        degisti();
    } else if (r.Tur == QLatin1String("TFatura")) {
        TFaturaAyarF d(this, FZtRaporComponent, this);
        if (d.exec() != QDialog::Accepted) return;
        QStringList lines = f.Get(QStringLiteral("Hint")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Updates the keys already present in the page's Hint; a key found only in the result is
        // not added. If Hint holds "A=1" and the result is "A=2" and "B=3", Hint becomes "A=2".
        // Lines without "=" or with nothing before it are skipped.
        for (const QString& l : d.FSonuc.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const qsizetype eq = l.indexOf(QLatin1Char('='));
            if (eq < 1) continue;
            for (QString& h : lines)
                if (h.section(QLatin1Char('='), 0, 0) == l.left(eq)) h = l.trimmed();
        }
        f.Set(QStringLiteral("Hint"), lines.join(QLatin1Char('\n')));
        TasarimYenile();
        degisti();
    } else if (r.Tur == QLatin1String("TPrintPage")) {
        TPrintOptF d(FZtRaporComponent, this);
        // Preselects the option that currently applies to the first object; the accepted choice is
        // stored in Hint as its number under PRINTOPTION.
        d.SetItemIndex(TPrintOptF::LabelOption(f));
        if (d.exec() != QDialog::Accepted) return;
        hintYaz(f, QStringLiteral("PRINTOPTION"), QString::number(d.ItemIndex()));
        hintsToAll();
        degisti();
    }
    // Rebuilds the rows so that the new value appears in the pane and in the button editor.
    SetItemIndex(FItemIndex);
}

} // namespace rapor
