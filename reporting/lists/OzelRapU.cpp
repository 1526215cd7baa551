/*
 * Loads report layout files into up to four report pages and previews them, prints them or sends
 * them as page images. Yukle, YukleYaz and YukleEMail share one path: yukle reads a single or a
 * merged file, YukleGenel turns its records into bands and items, and hazirla renders them into
 * pages_. While pages are rendered, the band events set up in olayKur keep the running total, the
 * carried-forward texts and the day-end row styles. The record being handled passes between
 * methods in kayit_, and loadFailed_ tells the callers to stop. Loading must succeed before
 * hazirla runs.
 */
#include "reporting/lists/OzelRapU.h"

#include "company/D_Sirket.h"
#include "company/KartYardim.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtStorage.h"
#include "platform/db/DataSet.h"
#include "platform/AppException.h"
#include "platform/db/Format.h"
#include "platform/print/Printers.h"
#include "platform/report/ReportOutput.h"
#include "reporting/engine/DizaynPreviewU.h"
#include "reporting/engine/KayitOgesi.h"
#include "reporting/engine/OnizlemeBasligi.h"
#include "reporting/lists/GifYaz.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/OzelRaporGiris.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "ui/forms/AcikFormlar.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTimer>

TOzelRaporF* OzelRaporF = nullptr;
// When set, this store is used for the printer settings in place of the main window's FSAyar.
TZtStorage* OzelRaporAyarDeposu = nullptr;
// When set, it supplies the name of the front form in place of the active window's class name.
std::function<QString()> OzelRaporOndekiForm;

QString OzelRaporCeviri(const char* Metin) {
    const QString t = QString::fromUtf8(Metin);
    return ZtGenel1 ? ZtGenel1->_(t) : t;
}

void OzelRaporBilgi(const QString& Metin) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(Metin);
}

OzelRaporMail& OzelRaporMailKaydi() {
    static OzelRaporMail m;
    return m;
}

namespace {

QString T(const char* s) { return OzelRaporCeviri(s); }
void bilgi(const QString& s) { OzelRaporBilgi(s); }

// Reads a field of the current settings row. A missing module, closed or empty table or unknown
// field gives an empty string, so a switch compared with "1" counts as off.
QString ayar(const char* alan) {
    if (!D_Genel || !D_Genel->Ayar_Ds.active() || D_Genel->Ayar_Ds.isEmpty()) return {};
    const db::Field* f = D_Genel->Ayar_Ds.findField(QLatin1String(alan));
    return f ? f->asString() : QString();
}

bool formAcik(const char* ad) { return hata::FormAcik(QLatin1String(ad)); }

QString ondekiForm() {
    if (OzelRaporOndekiForm) return OzelRaporOndekiForm();
    QWidget* w = QApplication::activeWindow();
    if (!w) return {};
    // The leading T of the class name is dropped: TK_FaturaF becomes K_FaturaF, the spelling used
    // by the table in printerAyarla.
    QString n = QString::fromLatin1(w->metaObject()->className());
    return n.startsWith(QLatin1Char('T')) ? n.mid(1) : n;
}

// A path whose folders are looked up without regard to letter case, one
// component at a time; the part from the first component not found stays as written.
QString klasorCoz(const QString& yol) {
    if (QFileInfo::exists(yol)) return yol;
    const QStringList parts = QDir::fromNativeSeparators(yol).split(QLatin1Char('/'));
    // For an absolute path the first part is empty, so the walk starts at the root; for a relative
    // path the first part is taken as written, without a lookup.
    QString cur = parts.value(0);
    for (int i = 1; i < parts.size(); ++i) {
        const QString& p = parts[i];
        if (p.isEmpty()) {
            cur += QLatin1Char('/');
            continue;
        }
        const QString base = cur.isEmpty() ? QStringLiteral("/") : cur;
        QString next = (cur.endsWith(QLatin1Char('/')) ? cur : cur + QLatin1Char('/')) + p;
        if (!QFileInfo::exists(next)) {
            // In a folder that does not exist this list is empty, so the remaining components are
            // appended unchanged. Where two entries differ in case alone, the first one listed is
            // taken.
            const QStringList ents = QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            for (const QString& e : ents)
                if (e.compare(p, Qt::CaseInsensitive) == 0) {
                    next = (cur.endsWith(QLatin1Char('/')) ? cur : cur + QLatin1Char('/')) + e;
                    break;
                }
        }
        cur = next;
    }
    return cur;
}

quint32 argb(const QColor& c) { return c.rgba(); }
constexpr quint32 kSiyah = 0xff000000;

bool merged(const QString& f) { return QFileInfo(f).suffix().compare(QLatin1String("lrb"), Qt::CaseInsensitive) == 0; }

} // namespace

// A name that starts with [pf] points into the DefDizayn folder beside the program: "[pf]/A"
// becomes the program folder followed by "/DefDizayn/A". The result may still name a file that
// does not exist, so callers have to check.
QString TOzelRaporF::DosyaCoz(const QString& DosyaAdi) {
    QString n = DosyaAdi;
    if (n.contains(QLatin1String("[pf]"))) {
        QString dizin = TZtGenelCmp::ProgramDizini();
        if (dizin.endsWith(QLatin1Char('/'))) dizin.chop(1);
        n = dizin + QStringLiteral("/DefDizayn") + n.mid(4);
    }
    return klasorCoz(QDir::fromNativeSeparators(n));
}

TOzelRaporF::TOzelRaporF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("OzelRaporF"));
    // FormCreate: the pixel factor, both carried-forward labels empty
    PikselFaktor = 794.0 / 210.0;
    // sayfaKur divides by PikselFaktor, so the factor must be set before this loop.
    for (Sayfa* s : {&QR, &QR2, &QR3, &QR4}) sayfaKur(*s);
    QR.QR.Name = QStringLiteral("QR");
    QR2.QR.Name = QStringLiteral("QR2");
    QR3.QR.Name = QStringLiteral("QR3");
    QR4.QR.Name = QStringLiteral("QR4");
    report::ReportItem foot;
    foot.Name = QStringLiteral("QRLabelNakliYekun");
    foot.Kind = report::ItemKind::Computed;
    // Evaluated while a page is rendered, so the band events can change the text from page to
    // page.
    foot.Value = [this] { return footText_; };
    foot.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    foot.Rect = QRectF(0, 0, 60, 5);
    QR.QR.PageItems.push_back(foot);
    // PageItems is a deque, where adding at the end leaves references to earlier items valid. This
    // pointer and the one for the upper label therefore survive the items a layout adds, as long
    // as the two labels stay at the front.
    QRLabelNakliYekun = &QR.QR.PageItems.back();
    report::ReportItem head = foot;
    head.Name = QStringLiteral("QRLabelNakliyekunUst");
    head.Value = [this] { return headText_; };
    QR.QR.PageItems.push_back(head);
    QRLabelNakliyekunUst = &QR.QR.PageItems.back();
    olayKur();
    QRCompositeReport1.AddReports = [this](report::CompositeReport& c) {
        // line 1 (QR2) first, then QR, QR3, QR4
        for (Sayfa* s : {&QR2, &QR, &QR3, &QR4})
            if (s->Yuklu) c.Reports.push_back(&s->QR);
    };
    OzelRaporF = this;
    // every layout print refreshes the report values
    if (D_Genel) D_Genel->SirketRaporAktar();
}

TOzelRaporF::~TOzelRaporF() {
    footPlaced_ = headPlaced_ = false;
    // A newer form may have taken over the global pointer, so it is cleared only if it still names
    // this one.
    if (OzelRaporF == this) OzelRaporF = nullptr;
}

void TOzelRaporF::sayfaKur(Sayfa& s) {
    // A4 portrait, 10 mm margins, an empty report still prints, every band 40 pixels high
    s.QR.PageSize = QPageSize(QPageSize::A4);
    s.QR.Margins = QMarginsF(10, 10, 10, 10);
    s.QR.PrintIfEmpty = true;
    // Layout measures are pixels and the report engine works in millimetres. The factor is 794 /
    // 210, about 3.78 pixels to the millimetre, so 40 pixels give about 10.6 mm.
    const double h = 40 / PikselFaktor;
    s.PageHeaderBand = &s.QR.addBand(report::BandKind::PageHeader, h, QStringLiteral("PageHeaderBand"));
    s.TitleBand = &s.QR.addBand(report::BandKind::Title, h, QStringLiteral("TitleBand"));
    s.ColumnHeaderBand = &s.QR.addBand(report::BandKind::ColumnHeader, h, QStringLiteral("ColumnHeaderBand"));
    s.DetailBand = &s.QR.addBand(report::BandKind::Detail, h, QStringLiteral("DetailBand"));
    s.QRSubDetail = &s.QR.addBand(report::BandKind::SubDetail, h, QStringLiteral("QRSubDetail"));
    s.SummaryBand = &s.QR.addBand(report::BandKind::Summary, h, QStringLiteral("SummaryBand"));
    s.PageFooterBand = &s.QR.addBand(report::BandKind::PageFooter, h, QStringLiteral("PageFooterBand"));
    // a sub-detail with a dataset prints only when that dataset holds a record
    report::Band* sd = s.QRSubDetail;
    Sayfa* sp = &s;
    // Without a second dataset, or with height 0, the engine's own decision stands. BandAyarla
    // clears the band's items but not this handler, so it stays in force after a layout is loaded.
    sd->BeforePrint = [sp](report::Band& b, bool& print) {
        if (sp->AltDataSet && b.Height > 0) print = sp->AltDataSet->active() && !sp->AltDataSet->isEmpty();
    };
}

// The handlers are attached to QR alone, so the running total, the carried-forward texts and the
// day-end styles do not work on QR2, QR3 or QR4.
void TOzelRaporF::olayKur() {
    // Starts a run from zero. The rows of AltToplam_T are removed because nakliyeAra adds to what
    // it finds there; a second run would otherwise count the first one's amounts again.
    QR.QR.BeforePrint = [this](report::PageReport&, bool&) {
        total_ = 0;
        summaryPrinted_ = false;
        footText_.clear();
        headText_.clear();
        if (formAcik("TF_NakliyeF"))
            if (db::DataSet* t = hata::FormVeriBul(QStringLiteral("TF_NakliyeF"), QStringLiteral("AltToplam_T"))) {
                if (!t->active()) t->open();
                t->first();
                while (!t->isEmpty()) t->remove();
            }
        // Done here and not while loading, since the band heights and the paper are settled by
        // now.
        labelsPlace(QR);
    };
    QR.DetailBand->AfterPrint = [this](report::Band&, bool printed) {
        if (printed) detailAfter();
    };
    QR.PageHeaderBand->BeforePrint = [this](report::Band&, bool&) {
        // The upper label stays blank on QR's own first page, where nothing has been carried yet.
        // In a merged report QR2 comes first: if QR starts on page 2, the text appears from page
        // 3.
        headText_ = totalsOn_ && QR.QR.PageNumber() > qrFirstPage_ ? yekunMetni() : QString();
    };
    QR.QR.StartPage = [this](report::PageReport& r) {
        // Zero means not yet recorded. hazirla sets it back, so a later run finds its own first
        // page.
        if (qrFirstPage_ == 0) qrFirstPage_ = r.PageNumber();
    };
    QR.SummaryBand->AfterPrint = [this](report::Band&, bool printed) {
        if (!printed) return;
        summaryPrinted_ = true;
        // Once the summary is out there is nothing left to carry, so the lower label goes blank on
        // that page.
        footText_.clear();
    };
    QR.PageFooterBand->BeforePrint = [this](report::Band&, bool& print) {
        // With carried totals on, the footer band is held back until the summary has printed;
        // earlier pages show the carried-forward label at that place instead.
        if (totalsOn_) print = summaryPrinted_;
    };
    QR.DetailBand->BeforePrint = [this](report::Band& b, bool&) {
        if (!gunSonu_ || !QR.DataSet || !QR.DataSet->active()) return;
        // day-end row styles
        db::DataSet& d = *QR.DataSet;
        auto fi = [&](const char* n) {
            const db::Field* f = d.findField(QLatin1String(n));
            return f ? f->asInteger() : 0;
        };
        auto fb = [&](const char* n) {
            const db::Field* f = d.findField(QLatin1String(n));
            return f && f->asBoolean();
        };
        // In Genel_T a MASTER row is grey at size 9 unless DURUM is 128 or 168. Those two fall to
        // the next test: 168 lies above 140 and turns plain italic, while 128 stays bold at size 8
        // on white unless HAREKET is set.
        const int durum = fi("DURUM");
        bool grey = false, bold = true, italic = false;
        int size = 8;
        if (d.name == QLatin1String("Genel_T")) {
            if (fb("MASTER") && durum != 128 && durum != 168) grey = true, size = 9;
            else if (durum < 1 || durum > 140 || fb("HAREKET")) bold = false, italic = true;
        } else if (d.name == QLatin1String("Bakiye_T")) {
            if (fb("MASTER")) grey = true, size = 9;
            else if (durum < 2 || fb("HAREKET")) bold = false, italic = true;
        } else {
            return;
        }
        // Fill and fonts are set again for each row, because the band and its items are reused and
        // would otherwise keep the look of the row before. Fixed texts and pictures keep their
        // layout style.
        b.Fill = grey ? qRgb(209, 209, 209) : qRgb(255, 255, 255);
        for (report::ReportItem& it : b.Items)
            if (it.Kind == report::ItemKind::DataText || it.Kind == report::ItemKind::SysData ||
                it.Kind == report::ItemKind::Computed) {
                it.Bold = bold;
                it.Italic = italic;
                it.PointSize = size;
                it.Color = kSiyah;
            }
    };
}

QString TOzelRaporF::yekunMetni() const {
    // Uses two decimals when no currency format has been set.
    const QString mask = KpbDisplayFormat.isEmpty() ? hassasiyet::DisplayMask(2) : KpbDisplayFormat;
    return QStringLiteral("NAKLI YEKUN   :  ") + db::formatFloat(mask, double(total_));
}

// Runs after a printed detail row. With totals on, the first open card form in the list adds its
// current row's TKPB_ARATUTAR: rows of 100 and 50 make the lower label show 150, and the next
// page's upper label repeats it. In the other cases both texts are cleared, and the shipping
// totals are updated if TF_NakliyeF is open.
void TOzelRaporF::detailAfter() {
    struct Kart {
        const char* form;
        const char* tablo;
    };
    static const Kart kartlar[] = {{"TK_FaturaF", "FaturaHr_T"},
                                   {"TK_IrsaliyeF", "IrsaliyeHr_T"},
                                   {"TK_TeklifF", "TeklifHr_T"},
                                   {"TK_SiparisF", "SiparisHr_T"}};
    for (const Kart& k : kartlar) {
        if (!formAcik(k.form) || !totalsOn_) continue;
        if (db::DataSet* d = hata::FormVeriBul(QLatin1String(k.form), QLatin1String(k.tablo)); d && d->active())
            if (const db::Field* f = d->findField(QStringLiteral("TKPB_ARATUTAR")); f && !f->isNull())
                total_ += f->asFloat();
        footText_ = yekunMetni();
        return;
    }
    if (formAcik("TF_NakliyeF")) nakliyeAra();
    footText_.clear();
    headText_.clear();
}

// Adds the current record of NakAra_Ds to the one totals row in AltToplam_T, so it has to run once
// per printed row while that record is still current. It does nothing when the list is closed or
// either table is not found.
void TOzelRaporF::nakliyeAra() {
    db::DataSet* t = hata::FormVeriBul(QStringLiteral("TF_NakliyeF"), QStringLiteral("AltToplam_T"));
    db::DataSet* n = hassasiyet::Kayitli(QStringLiteral("D_Nakliye"), QStringLiteral("NakAra_Ds"));
    if (!t || !n || !n->active()) return;
    // A null or missing amount counts as 0, so it cannot blank out a sum already gathered.
    auto v = [](db::DataSet& d, const char* a) {
        const db::Field* f = d.findField(QLatin1String(a));
        return f && !f->isNull() ? f->asFloat() : 0.0;
    };
    auto ekle = [&](const char* a, double x) {
        if (db::Field* f = t->findField(QLatin1String(a))) f->setValue(v(*t, a) + x);
    };
    if (!t->active()) t->open();
    // The first printed row creates the totals row; later ones edit it.
    if (t->isEmpty()) t->append();
    else t->edit();
    const double ucret = v(*n, "NAK_UCRETI");
    ekle("GENEL_TPL", ucret);
    ekle("HAVALE_TPL", v(*n, "HAVALE_TUTARI"));
    const db::Field* ga = n->findField(QStringLiteral("GON_ALAN"));
    if (ga && ga->asString() == QLatin1String("1")) {
        ekle("ALICIDAN", ucret);
        ekle("PESIN_ODENEN", ucret);
    }
    ekle("ODENEN_TUTAR", v(*n, "ODENEN_TUTAR"));
    if (db::Field* f = t->findField(QStringLiteral("ALT_BILGI"))) {
        QString memo;
        if (QWidget* liste = acikform::Bul(QStringLiteral("TF_NakliyeF")))
            if (QObject* m = liste->findChild<QObject*>(QStringLiteral("MemoALTBILGI")))
                memo = m->property("plainText").toString();
        f->setValue(memo);
    }
    t->post();
}

// Gives a default position to the labels the layout did not place itself. On A4 with 10 mm margins
// and a label 60 mm wide, the left edge is 210 - 10 - 20 - 60 = 120 mm. The lower label starts
// where the footer band begins; the upper one ends at the bottom of the page header.
void TOzelRaporF::labelsPlace(Sayfa& s) {
    const QSizeF page = s.QR.pageSizeMm();
    const QMarginsF m = s.QR.Margins;
    if (!footPlaced_) {
        const double pf = s.PageFooterBand->Enabled ? s.PageFooterBand->Height : 0;
        QRectF& r = QRLabelNakliYekun->Rect;
        r.moveTop(page.height() - pf - m.bottom());
        r.moveLeft(page.width() - m.right() - 20 - r.width());
    }
    if (!headPlaced_) {
        const double ph = s.PageHeaderBand->Enabled ? s.PageHeaderBand->Height : 0;
        QRectF& r = QRLabelNakliyekunUst->Rect;
        r.moveTop(m.top() + ph - r.height());
        r.moveLeft(page.width() - m.right() - 20 - QRLabelNakliYekun->Rect.width());
    }
}

// Keeps one row source per dataset, so bands and items that name the same table move through it
// together. Report items hold these pointers, so entries of rows_ must neither move nor be removed
// while a report is in use.
rapor::DataSetRows* TOzelRaporF::rows(db::DataSet* d) {
    if (!d) return nullptr;
    auto it = byDs_.find(d);
    if (it != byDs_.end()) return it->second;
    rows_.emplace_back(d);
    byDs_[d] = &rows_.back();
    return &rows_.back();
}

void TOzelRaporF::loadFail() {
    // the form closes itself first, then the flag is set for the caller
    close();
    // closeEvent clears this flag, so setting it before close() would lose it and the callers
    // would carry on with a half-built page.
    loadFailed_ = true;
}

void TOzelRaporF::printerAyarla(Sayfa& s) {
    // Without a replacement store or a main window the settings read as empty, and the page keeps
    // its printer and paper.
    TZtStorage* st = OzelRaporAyarDeposu ? OzelRaporAyarDeposu : (AnaF ? &AnaF->FSAyar : nullptr);
    auto deger = [st](const QString& n) { return st ? st->StoredValue1(n).toString() : QString(); };
    auto yazici = [&](const QString& ad) {
        if (ad.isEmpty()) return;
        s.QR.PrinterIndex = platform::printers::Index(ad);  // not installed: the default printer
        s.QR.PageSize = platform::printers::DefaultPaper(s.QR.PrinterIndex);
    };
    static const char* listeli[] = {"TK_FaturaF",  "TK_IrsaliyeF",  "TK_TeklifF",   "TK_SiparisF",   "TF_NakliyeF",
                                    "TK_NakliyeF", "TK_ServisF",    "TK_SeriSenetF", "TK_DvzBuro2F", "TK_CariHrkF",
                                    "TK_CekSenHrkF", "TK_TaksitHrkF", "TF_TaksitHrkF"};
    bool biri = false;
    for (const char* f : listeli) biri = biri || formAcik(f);
    // With none of the listed forms open, the general printer setting 10 applies and the copy
    // count is left alone.
    if (!biri) {
        yazici(deger(QStringLiteral("PrinterStr10")));
        return;
    }
    struct Satir {
        int n;
        const char* form;
    };
    static const Satir satirlar[] = {{1, "K_FaturaF"},     {2, "K_IrsaliyeF"},   {3, "K_TeklifF"},
                                     {4, "K_SiparisF"},    {5, "K_NakliyeF"},    {6, "F_NakliyeF"},
                                     {7, "K_ServisF"},     {11, "K_DvzBuro2F"},  {12, "K_SeriSenetF"},
                                     {13, "K_CariHrkF"},   {13, "K_CekSenHrkF"}, {13, "K_TaksitHrkF"},
                                     {18, "K_TaksitHrkF"}, {19, "F_TaksitHrkF"}};
    // The number that belongs to the front form picks the settings: K_FaturaF reads Kopya1 and
    // PrinterStr1. If a listed form is open but the front one is not in this table, printer, paper
    // and copies stay as they are.
    const QString front = ondekiForm();
    for (const Satir& r : satirlar) {
        if (front != QLatin1String(r.form)) continue;
        bool ok = false;
        const int kopya = deger(QStringLiteral("Kopya%1").arg(r.n)).trimmed().toInt(&ok);
        s.QR.Copies = ok && kopya > 0 ? kopya : 1;  // an absent value gives one copy
        yazici(deger(QStringLiteral("PrinterStr%1").arg(r.n)));
    }
}

void TOzelRaporF::frame(std::deque<report::ReportItem>& into, QRectF r, const dizayn::TRaporKaydi& k) {
    dizayn::CerceveEkle(into, r, k, zemin_, PikselFaktor);
}

// Works on kayit_, which must already hold the band's record, and needs bandWidth_ from the page
// record for the frame.
void TOzelRaporF::BandAyarla(report::Band& MBand) {
    const dizayn::TRaporKaydi& k = kayit_;
    MBand.Height = qMax(0, k.Yukseklik) / PikselFaktor;
    MBand.Items.clear();
    const quint32 fill = zemin_ ? argb(dizayn::Renk(k.Renk)) : 0;  // white: no fill
    // In Fill, 0 stands for no background, so opaque white is turned into 0 as well.
    MBand.Fill = fill == 0xffffffff ? 0 : fill;
    // the frame runs along the band's edges between the page margins
    frame(MBand.Items, QRectF(0, 0, bandWidth_, MBand.Height), k);
}

void TOzelRaporF::itemStyle(report::ReportItem& it, const dizayn::TRaporKaydi& k, bool text) {
    dizayn::OgeBicimle(it, k, zemin_, PikselFaktor, text);
    if (!text) return;
    if (gunSonu_ && it.Kind == report::ItemKind::DataText) {
        // the day-end report's data texts are transparent and take their band's font
        it.Fill = 0;
        it.Font = QStringLiteral("Tahoma");
        it.PointSize = 8;
    }
}

void TOzelRaporF::itemBuild(Sayfa& s, const dizayn::TRaporKaydi& k) {
    report::Band* bands[] = {nullptr,          s.PageHeaderBand, s.TitleBand,     s.ColumnHeaderBand,
                             s.DetailBand,     s.QRSubDetail,    s.SummaryBand,   s.PageFooterBand};
    const bool onPage = k.Sahip == 1;
    // Sahip 1 is the page and 2 to 8 are the bands: 5 gives bands[4], the detail band. Other
    // values put the item in extraItems_, away from the page and its bands.
    report::Band* band = k.Sahip >= 2 && k.Sahip <= 8 ? bands[k.Sahip - 1] : nullptr;
    std::deque<report::ReportItem>& into = onPage ? s.QR.PageItems : band ? band->Items : extraItems_;
    report::ReportItem it;
    if (k.Tag == 1) {
        it.Kind = report::ItemKind::Label;
        it.Text = k.Metin;
        itemStyle(it, k, true);
        into.push_back(it);
        frame(into, it.Rect, k);
        return;
    }
    const QString alan = AlanBul(k.Info);
    if (alan == QLatin1String("NAKLIYEKUN") || alan == QLatin1String("NAKLIYEKUNUST")) {
        const bool ust = alan == QLatin1String("NAKLIYEKUNUST");
        // These labels belong to QR, so a layout loaded into another page restyles the same two.
        // Marking one as placed keeps labelsPlace from moving it.
        report::ReportItem* l = ust ? QRLabelNakliyekunUst : QRLabelNakliYekun;
        (ust ? headPlaced_ : footPlaced_) = true;
        totalsOn_ = true;
        // The callback and the name are saved and put back around the styling, since the events
        // and the printed text depend on them.
        const auto value = l->Value;
        const QString name = l->Name;
        l->Kind = report::ItemKind::Computed;
        itemStyle(*l, k, true);
        l->Value = value;
        l->Name = name;
        frame(QR.QR.PageItems, l->Rect, k);  // it stays on the page itself
        return;
    }
    auto sys = [&](report::SysKind kind) {
        it.Kind = report::ItemKind::SysData;
        it.Sys = kind;
        itemStyle(it, k, true);
    };
    if (alan == QLatin1String("RAPOR_TARIHI")) {
        sys(report::SysKind::Date);
    } else if (alan == QLatin1String("RAPOR_SAATI")) {
        sys(report::SysKind::Time);
    } else if (alan == QLatin1String("SIRA_NO")) {
        it.Kind = report::ItemKind::Computed;
        report::PageReport* r = &s.QR;
        // Asked for at print time, when the record number is known; the pointer stays valid
        // because the page is part of the form.
        it.Value = [r] { return QString::number(r->RecordNumber()); };
        itemStyle(it, k, true);
    } else if (alan == QLatin1String("LISTE_ADEDI")) {
        it.Kind = report::ItemKind::Computed;
        Sayfa* sp = &s;
        it.Value = [sp] {
            return QString::number(sp->DataSet && sp->DataSet->active() ? sp->DataSet->recordCount() : 0);
        };
        itemStyle(it, k, true);
    } else if (alan == QLatin1String("SIRKETLOGO") && ayar("YAZICI_SRKLOGO") == QLatin1String("1")) {
        // Reached only with the logo setting on; otherwise SIRKETLOGO is looked up as a data field
        // below. Without an open company record the picture stays empty.
        it.Kind = report::ItemKind::Picture;
        itemStyle(it, k, false);
        if (D_Genel && D_Sirket && D_Sirket->Sirket_Ds.active() && !D_Sirket->Sirket_Ds.isEmpty())
            if (const db::Field* f = D_Sirket->Sirket_Ds.findField(QStringLiteral("BLRSKODU")))
                it.Image = ResimOku(D_Genel->Resim_DB, f->asFloat());
    } else {
        // DataSetBul may replace kayit_.Info when the caption is unknown, so the field name is
        // taken from kayit_ afterwards and not from k.
        kayit_ = k;
        db::DataSet* d = DataSetBul(k.InfoGroup);
        if (!d) {
            loadFail();
            return;
        }
        it.Kind = report::ItemKind::DataText;
        it.Data = rows(d);
        it.DataField = AlanBul(kayit_.Info);
        itemStyle(it, k, true);
    }
    into.push_back(it);
    frame(into, it.Rect, k);
}

// Builds one page from the file's records: record 0 is the page, 1 to 7 are the bands and the rest
// are items. The order counts, since paper and margins give the band width, and the bands must be
// ready before items are put into them. Yuklu is set at the very end, so a page that stopped
// halfway is not rendered.
void TOzelRaporF::YukleGenel(Sayfa& QRep, const QString& DosyaAdi) {
    const QString dosya = DosyaCoz(DosyaAdi);
    if (!QFileInfo::exists(dosya) || QFileInfo(dosya).isDir()) {
        bilgi(T("Özel rapor dosyası bulunamadı"));
        return;
    }
    const QList<dizayn::TRaporKaydi> kayitlar = dizayn::RaporDosyasiOku(dosya);  // a short file raises
    zemin_ = ayar("YAZICI_ZEMIN") == QLatin1String("1");
    gunSonu_ = acikform::Bul(QStringLiteral("TK_GunlukMizanF")) != nullptr;
    report::PageReport& r = QRep.QR;
    for (report::Band* b : {QRep.PageHeaderBand, QRep.TitleBand, QRep.ColumnHeaderBand, QRep.DetailBand,
                            QRep.QRSubDetail, QRep.SummaryBand, QRep.PageFooterBand})
        b->Items.clear();
    // QR keeps its two carried-forward labels, the first of its page items
    r.PageItems.resize(&QRep == &QR ? 2 : 0);
    // the page record
    const dizayn::TRaporKaydi& p = kayitlar[0];
    kayit_ = p;
    r.Margins = QMarginsF(p.Sol / PikselFaktor, p.Ust / PikselFaktor, p.Sag / PikselFaktor, p.Alt / PikselFaktor);
    // The layout's paper size is taken only when both sides are given; otherwise the page keeps
    // the size it has.
    if (p.Genislik > 0 && p.Yukseklik > 0)
        r.PageSize = QPageSize(QSizeF(p.Genislik / PikselFaktor, p.Yukseklik / PikselFaktor), QPageSize::Millimeter,
                               QString(), QPageSize::ExactMatch);
    printerAyarla(QRep);  // a chosen printer brings its own paper
    // Read after printerAyarla, which may have changed the paper. A 210 mm page with 10 mm margins
    // leaves bands of 190 mm.
    const QSizeF sz = r.pageSizeMm();
    bandWidth_ = sz.width() - r.Margins.left() - r.Margins.right();
    frame(r.PageItems, QRectF(r.Margins.left(), r.Margins.top(), bandWidth_,
                              sz.height() - r.Margins.top() - r.Margins.bottom()),
          p);
    QRep.PageHeaderBand->Enabled = p.Bantlar[dizayn::SayfaBaslik];
    QRep.TitleBand->Enabled = p.Bantlar[dizayn::Baslik];
    QRep.ColumnHeaderBand->Enabled = p.Bantlar[dizayn::DetayBaslik];
    QRep.DetailBand->Enabled = p.Bantlar[dizayn::Detay];
    QRep.PageFooterBand->Enabled = p.Bantlar[dizayn::SayfaAlti];
    // The sub-detail and the summary are switched off by height 0, the other bands by Enabled. The
    // loop below tests them the same way, so the two must stay in step.
    if (!p.Bantlar[dizayn::AltDetay]) QRep.QRSubDetail->Height = 0;
    if (!p.Bantlar[dizayn::Ozet]) QRep.SummaryBand->Height = 0;
    if (p.NakliYekun()) totalsOn_ = true;
    QRep.DataSet = DataSetBul(p.InfoGroup);
    if (!QRep.DataSet) {
        loadFail();
        return;
    }
    r.Data = rows(QRep.DataSet);
    // the band records, in file order; a band that is off still takes its record
    report::Band* bandlar[] = {QRep.PageHeaderBand, QRep.TitleBand,   QRep.ColumnHeaderBand, QRep.DetailBand,
                               QRep.QRSubDetail,    QRep.SummaryBand, QRep.PageFooterBand};
    for (int i = 0; i < 7; ++i) {
        // Band i takes record i + 1, because record 0 is the page. DataSetBul and BandAyarla rely
        // on kayit_ being set here.
        kayit_ = kayitlar[1 + i];
        report::Band& b = *bandlar[i];
        if (&b == QRep.QRSubDetail) {
            if (b.Height <= 0) continue;
            BandAyarla(b);
            QRep.AltDataSet = DataSetBul(kayit_.InfoGroup);
            if (!QRep.AltDataSet) {
                loadFail();
                return;
            }
            b.Data = rows(QRep.AltDataSet);
        } else if (&b == QRep.SummaryBand) {
            if (b.Height > 0) BandAyarla(b);
        } else if (b.Enabled) {
            BandAyarla(b);
        }
    }
    // the items: 1 a fixed text, 2 a data item; other kinds are read and skipped
    for (qsizetype i = 8; i < kayitlar.size(); ++i) {
        const dizayn::TRaporKaydi& k = kayitlar[i];
        if (k.Tag != 1 && k.Tag != 2) continue;
        itemBuild(QRep, k);
        if (loadFailed_) return;
    }
    QRep.Yuklu = true;
}

void TOzelRaporF::closeEvent(QCloseEvent* e) {
    loadFailed_ = false;  // FormClose: the load-failed flag is cleared
    TZtFormBaseF::closeEvent(e);
}

// Calls must come in pairs with the same pages loaded, or a dataset would be left with its
// controls off.
void TOzelRaporF::disableControls(bool off) {
    for (Sayfa* s : {&QR, &QR2, &QR3, &QR4})
        if (s->Yuklu && s->DataSet) {
            if (off) s->DataSet->disableControls();
            else s->DataSet->enableControls();
        }
}

bool TOzelRaporF::tekYukle(const QString& dosya) {
    Yukle1(dosya);
    return !loadFailed_ && QR.Yuklu;
}

bool TOzelRaporF::birlesikYukle(const QString& dosya) {
    const QStringList satirlar = dizayn::BirlesikDosyaOku(DosyaCoz(dosya));
    // A count above zero makes hazirla use the composite report, even when a single part was
    // loaded.
    RepCount = int(satirlar.size());
    const QString klasor = QFileInfo(DosyaCoz(dosya)).absolutePath() + QLatin1Char('/');
    Sayfa* sayfalar[] = {&QR2, &QR, &QR3, &QR4};
    for (int i = 0; i < 4 && i < satirlar.size(); ++i) {
        const QString satir = satirlar[i].trimmed();
        if (satir.isEmpty()) continue;
        // A plain name is looked for beside the merged file; absolute names and names with [pf]
        // are passed on as they are.
        const QString tam = QFileInfo(satir).isAbsolute() || satir.contains(QLatin1String("[pf]")) ? satir : klasor + satir;
        try {
            YukleGenel(*sayfalar[i], tam);
        } catch (const std::exception& e) {
            // an error while reading ends the reading; the parts read so far stay
            bilgi(QString::fromUtf8(e.what()));
            break;
        }
        if (loadFailed_) return false;
        if (!sayfalar[i]->Yuklu) return false;  // a missing part stops the list
    }
    return QR.Yuklu || QR2.Yuklu || QR3.Yuklu || QR4.Yuklu;
}

bool TOzelRaporF::yukle(const QString& dosya) {
    RepCount = 0;
    if (merged(dosya) ? birlesikYukle(dosya) : tekYukle(dosya)) return true;
    close();  // nothing is previewed, printed or mailed
    return false;
}

int TOzelRaporF::hazirla() {
    qrFirstPage_ = 0;
    pages_.clear();
    // A single layout is rendered directly. A merged file whose second line alone is filled also
    // loads just QR, but its RepCount is not 0, so it goes through the composite report.
    const bool tekSayfa = QR.Yuklu && !QR2.Yuklu && !QR3.Yuklu && !QR4.Yuklu && RepCount == 0;
    if (tekSayfa) return QR.QR.Prepare(pages_);
    return QRCompositeReport1.Prepare(pages_);
}

void TOzelRaporF::Yukle(const QString& DosyaAdi) {
    if (!yukle(DosyaAdi)) return;
    disableControls(true);
    // Its destructor turns the controls back on at either return below and also when rendering or
    // the preview raises an exception.
    struct Geri {
        TOzelRaporF* f;
        ~Geri() { f->disableControls(false); }
    } geri{this};
    hazirla();
    const QString baslik = rapor::OnizlemeBasligi({}, DosyaAdi);
    if (report::PreviewHook) {
        report::PreviewHook(pages_, baslik, {});
        return;
    }
    report::Preview(pages_, this, baslik);
}

void TOzelRaporF::YukleYaz(const QString& DosyaAdi) {
    if (!yukle(DosyaAdi)) return;
    hazirla();
    // the printer and copies of the first loaded page
    const Sayfa* s = QR2.Yuklu ? &QR2 : &QR;
    QPrinter printer(QPrinter::HighResolution);
    // If the chosen printer cannot be set up, the call is repeated with -1 for the default
    // printer.
    if (!platform::printers::Setup(printer, s->QR.PrinterIndex)) platform::printers::Setup(printer, -1);
    report::PrintPages(pages_, printer, qMax(1, s->QR.Copies), QFileInfo(DosyaAdi).completeBaseName());
}

void TOzelRaporF::YukleEMail(const QString& DosyaAdi) {
    if (!OzelRaporMailKaydi().Gonder) {
        bilgi(T("E-Mail formu yüklü değil; e-posta ile gönderim yapılamıyor."));
        return;
    }
    if (!yukle(DosyaAdi)) return;
    const int n = hazirla();
    const QString klasor = ZtGenel1 ? ZtGenel1->TempDizini() : QDir::tempPath() + QLatin1Char('/');
    QDir().mkpath(klasor);
    // the one-line text of each page: the company's web address
    QString web;
    if (D_Genel && D_Genel->RxOzelDeger.active() && !D_Genel->RxOzelDeger.isEmpty())
        if (const db::Field* f = D_Genel->RxOzelDeger.findField(QStringLiteral("SIRKETWEB"))) web = f->asString();
    QStringList resimler;
    for (int i = 0; i < n; ++i) {
        // the page at 96 dpi, framed, with the one-line text
        const report::PageRecord page = pages_.page(i);
        // Millimetres become pixels at 96 dpi: an A4 page of 210 by 297 mm gives an image of 794
        // by 1123.
        QImage img(qRound(page.sizeMm.width() / 25.4 * 96), qRound(page.sizeMm.height() / 25.4 * 96),
                   QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            // The inner block ends the painter before the image is written to its file.
            QPainter p(&img);
            report::PaintPage(p, page, 96 / 25.4, n);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Qt::black));
            // An outline one pixel wide reaches one pixel beyond the given size, so 1 is taken off
            // to keep the right and bottom edges inside the image.
            p.drawRect(0, 0, img.width() - 1, img.height() - 1);
            if (!web.isEmpty()) p.drawText(img.width() - 120, img.height() - 20, web);
        }
        // Numbering starts at 1 and the names repeat on each call, so the receiver has to be done
        // with the files before the next mailing.
        const QString ad = klasor + QStringLiteral("Temp%1.Gif").arg(i + 1);
        gifyaz::Yaz(img, ad);
        resimler << ad;
    }
    if (OzelRaporMailKaydi().Gonder) OzelRaporMailKaydi().Gonder(resimler);
}

void TOzelRaporF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // A form created for a direct call has no file here and does nothing on show. loadedOnce_
    // keeps a second show event from loading again; the zero timer lets the current event finish
    // first.
    if (yukleDosya_.isEmpty() || loadedOnce_) return;
    loadedOnce_ = true;
    // opened through the registry: preview the file, then close
    QTimer::singleShot(0, this, [this] {
        platform::runAtBoundary([this] {
            Yukle(yukleDosya_);
            return true;
        });
        reject();
    });
}

void OzelRaporKaydet() {
    anamenu::FormKaydet(QStringLiteral("TOzelRaporF"), ZtFormClassOf<TOzelRaporF>());
    auto giris = [](void (TOzelRaporF::*f)(const QString&)) {
        return [f](const QString& dosya) {
            // A fresh form per call starts with no loaded pages, totals or flags from an earlier
            // report. It lives until the entry returns, so a mail handler must not keep pointers
            // into it.
            TOzelRaporF form;
            form.setAttribute(Qt::WA_DontShowOnScreen);
            (form.*f)(dosya);
        };
    };
    ozelrapor::Girisler& g = ozelrapor::Kayit();
    g.Yukle = giris(&TOzelRaporF::Yukle);
    g.YukleYaz = giris(&TOzelRaporF::YukleYaz);
    g.YukleEMail = giris(&TOzelRaporF::YukleEMail);
}
