/*
 * Runs one report of the host component: picks the route by the file's extension, loads the
 * design, binds its objects to the host's datasets and sends the result to the requested output.
 * Button1Click starts a run; a design goes through designRun, which binds, then builds page
 * reports for output or hands text-mode reports to textRun. Binding must come before building,
 * since build, buildControl and handlers read bound_ and the rewritten properties. The print
 * handlers made there run later, inside Prepare, and share FRecordNumber, FPageCount and the
 * aggregate list with the output step.
 */
#include "reporting/engine/DizaynPreviewU.h"
#include "reporting/engine/OnizlemeBasligi.h"

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/Field.h"
#include "platform/print/Printers.h"
#include "platform/report/ReportExport.h"
#include "platform/report/ReportOutput.h"
#include "core/general/ZtGenel.h"
#include "platform/report/ReportPage.h"
#include "core/util/TUtils.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/MailSorU.h"
#include "reporting/engine/MetinRaporu.h"
#include "reporting/engine/RaporIfade.h"
#include "reporting/engine/RaporListesi.h"
#include "reporting/engine/RaporXls.h"
#include "reporting/engine/ZtQrLabel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <stdexcept>

namespace rapor {

// Rewinds the rows for a new pass over the band. A query with a master gets the master's current
// values in its parameters, matched by field name, and is closed and opened so that it runs again
// for that row. With an inactive master the query keeps the rows it has.
void DataSetRows::first() {
    // a detail query follows its master's current row also while the
    // master's controls are off
    if (auto* q = dynamic_cast<db::SqlQuery*>(ds); q && q->masterSource() && q->masterSource()->dataSet()) {
        db::DataSet* m = q->masterSource()->dataSet();
        if (m->active()) {
            for (db::Param& p : q->params())
                if (db::Field* f = m->findField(p.name())) p.setValue(f->value());
            // Closing first makes the new parameter values count: the rows already fetched belong
            // to the master row before.
            q->close();
            q->open();
        }
    }
    if (ds && ds->active()) ds->first();
}
void DataSetRows::next() {
    if (ds && ds->active()) ds->next();
}
// A missing or closed dataset reads as ended, so a band loop over it stops at once instead of
// asking a null dataset for rows.
bool DataSetRows::eof() const { return !ds || !ds->active() || ds->eof(); }
int DataSetRows::count() const { return ds && ds->active() ? ds->recordCount() : 0; }
// A field the dataset lacks gives an empty text, not an error, so a design may name a field that
// the current dataset does not have.
QString DataSetRows::text(const QString& field) const {
    if (!ds || !ds->active()) return {};
    db::Field* f = ds->findField(field);
    return f ? f->displayText() : QString();
}

namespace {
const QString kScriptMsg = QStringLiteral("Rapor betiği çalıştırılamadı; rapor betiksiz yazdırılıyor.");
const QString kDynamicMsg = QStringLiteral("Dinamik veri kümesi kullanılamıyor; alt detay boş yazdırılıyor.");

// Objects with this tag are the form's own templates. They are left out of binding, building and
// the report counts.
bool isTemplate(const TRaporNesnesi& o) { return o.Tag() == -100; }

// The classes whose DATASET hint is honoured by bind. A class that is not in the list keeps its
// hint unread there, and a wrong name in it does not stop the run.
bool hasDataSet(const TRaporNesnesi& o) {
    static const QStringList classes{"TQuickRep",    "TQRSubDetail", "TQRDBText",   "TQRDBImage",
                                     "TStDbBarCode", "TZtQrDBText",  "TQrDBDataMatrixBarcode", "TZReport",
                                     "TZRSubDetail", "TZRLabel",     "TZRTotalLabel", "TQRPDBText"};
    return classes.contains(o.ClassName());
}

// Any value other than right or centre falls to the left. The vertical part is centred here;
// TasarimOgesi changes it to the top for memos.
int alignment(const QString& a) {
    const int h = a == QLatin1String("taRightJustify") ? Qt::AlignRight
                  : a == QLatin1String("taCenter")     ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
    return h | Qt::AlignVCenter;
}

// A colour by name (clRed) or number (decimal or $BBGGRR, blue in the high byte).
quint32 color(const QString& c, quint32 fallback) {
    static const std::map<QString, quint32> names{
        {"clBlack", 0xff000000},  {"clWhite", 0xffffffff}, {"clRed", 0xffff0000},    {"clBlue", 0xff0000ff},
        {"clGreen", 0xff008000},  {"clGray", 0xff808080},  {"clSilver", 0xffc0c0c0}, {"clNavy", 0xff000080},
        {"clYellow", 0xffffff00}, {"clAqua", 0xff00ffff},  {"clFuchsia", 0xffff00ff}, {"clLime", 0xff00ff00},
        {"clMaroon", 0xff800000}, {"clOlive", 0xff808000}, {"clPurple", 0xff800080}, {"clTeal", 0xff008080}};
    const auto it = names.find(c.trimmed());
    if (it != names.end()) return it->second;
    // A number holds blue in the high byte and red in the low one, so the two swap places and full
    // opacity is added: "$0000FF" and "255" both become 0xffff0000, red. Text that is neither a
    // listed name nor a number returns the fallback as given, without added opacity, which lets
    // callers pass 0 for "no fill".
    bool ok = false;
    const QString t = c.trimmed();
    const uint bgr = t.startsWith(QLatin1Char('$')) ? t.mid(1).toUInt(&ok, 16) : t.toUInt(&ok);
    if (!ok) return fallback;
    return 0xff000000u | ((bgr & 0xff) << 16) | (bgr & 0xff00) | ((bgr >> 16) & 0xff);
}

int symbology(const QString& t) {
    static const std::map<QString, int> codes{{"bcCode128", 20}, {"bcCode39", 8},  {"bcEAN13", 13}, {"bcEAN8", 13},
                                              {"bcEAN_13", 13}, {"bcEAN_8", 13}, {"bcCode11", 1},
                                              {"bcInterleaved2of5", 3}, {"bcCodabar", 18}, {"bcCode93", 25},
                                              {"bcUPC_A", 34}, {"bcUPC_E", 37}};
    const auto it = codes.find(t);
    // An unlisted type gets the same code as bcCode128, so an unknown name in a design still
    // produces a bar code.
    return it == codes.end() ? 20 : it->second;
}

report::BandKind bandKind(const QString& t) {
    static const std::map<QString, report::BandKind> kinds{
        {"rbTitle", report::BandKind::Title},           {"rbPageHeader", report::BandKind::PageHeader},
        {"rbColumnHeader", report::BandKind::ColumnHeader}, {"rbDetail", report::BandKind::Detail},
        {"rbPageFooter", report::BandKind::PageFooter}, {"rbSummary", report::BandKind::Summary},
        {"rbGroupHeader", report::BandKind::GroupHeader}, {"rbGroupFooter", report::BandKind::GroupFooter},
        {"rbSubDetail", report::BandKind::SubDetail}};
    const auto it = kinds.find(t);
    // A band type that is missing or not listed is treated as a detail band.
    return it == kinds.end() ? report::BandKind::Detail : it->second;
}

// The program's printer is current again on every way out of a run.
struct PrinterRestore {
    // A reference, not a copy: the index is read when the guard ends, so the guard can be made
    // before the index to return to is stored. Until armed is set the destructor does nothing,
    // which covers a run without a component.
    int& index;
    bool armed = false;
    ~PrinterRestore() {
        if (armed) platform::printers::SetCurrentIndex(index);
    }
};

// The datasets' controls stay off while the report is prepared and produced.
struct ControlsOff {
    std::vector<db::DataSet*> list;
    // The list is copied, so the datasets switched on at the end are exactly those switched off
    // here, even if DataSetList changes while the report is being produced.
    explicit ControlsOff(const std::vector<db::DataSet*>& l) : list(l) {
        for (db::DataSet* d : list) d->disableControls();
    }
    ~ControlsOff() {
        for (db::DataSet* d : list) d->enableControls();
    }
};
} // namespace

// Makes this form the component's running one and remembers the form that was running before. A
// run started from inside another therefore nests, and the destructor hands the place back.
TDizaynPreviewF::TDizaynPreviewF(TZtRapor* Component) : FZtRaporComponent(Component) {
    if (Component) {
        previousForm_ = Component->CalisanForm;
        Component->CalisanForm = this;
    }
}

TDizaynPreviewF::~TDizaynPreviewF() {
    life_.reset();
    if (FZtRaporComponent && FZtRaporComponent->PSScript()) FZtRaporComponent->PSScript()->DynamicDatasetListClear();
    // The former form is put back only while this one is still the current form; otherwise a newer
    // value would be overwritten.
    if (FZtRaporComponent && FZtRaporComponent->CalisanForm == this) FZtRaporComponent->CalisanForm = previousForm_;
}

// Finds a design object by name, ignoring case and outer spaces, in the order of the loaded tree.
// An empty name returns null before the search, as it would otherwise match the first unnamed
// object.
TRaporNesnesi* TDizaynPreviewF::NesneBul(const QString& Ad) {
    if (Ad.trimmed().isEmpty()) return nullptr;
    TRaporNesnesi* found = nullptr;
    for (const auto& c : controls_) {
        c->Walk([&](TRaporNesnesi& o) {
            // Walk visits the whole tree and cannot be stopped, so the test on found keeps the
            // first match from being replaced by a later one with the same name.
            if (!found && o.Name.compare(Ad.trimmed(), Qt::CaseInsensitive) == 0) found = &o;
        });
        if (found) break;
    }
    return found;
}

// Looks up a text-mode variable by its own name, then by the name of the variable it refers to.
// The result shares ownership, so it stays valid for the caller after variables_ is emptied for
// the next run.
std::shared_ptr<TZRVariable> TDizaynPreviewF::DegiskenBul(const QString& Ad) const {
    const QString ad = Ad.trimmed();
    for (const auto& [report, vars] : variables_)
        for (const auto& [label, v] : vars) {
            if (v->Name.compare(ad, Qt::CaseInsensitive) == 0) return v;
            if (v->Variable && v->Variable->Name.compare(ad, Qt::CaseInsensitive) == 0) return v->Variable;
        }
    return nullptr;
}

// The pointer starts as null, so a host that does not know the name, or has no handler, leaves "no
// dataset" as the answer. An empty name is not sent to the host.
db::DataSet* TDizaynPreviewF::named(const QString& Ad) const {
    db::DataSet* d = nullptr;
    if (FZtRaporComponent && !Ad.isEmpty()) FZtRaporComponent->DoGetDataSet(Ad, d);
    return d;
}

// Searches the built page reports, not the design objects. The reports are held by pointer, so the
// address stays good while more reports are added, until designRun empties the list for a new run.
report::PageReport* TDizaynPreviewF::KurulanRapor(const QString& Ad) {
    for (const auto& r : reports_)
        if (r->Name.compare(Ad, Qt::CaseInsensitive) == 0) return r.get();
    return nullptr;
}

// Compares addresses rather than names, since bands of different reports may carry the same name.
report::PageReport* TDizaynPreviewF::BantRaporu(const report::Band* Bant) {
    for (const auto& r : reports_)
        for (const auto& b : r->bands())
            if (b.get() == Bant) return r.get();
    return nullptr;
}

report::Band* TDizaynPreviewF::KurulanBant(const QString& Ad) {
    for (const auto& r : reports_)
        for (const auto& b : r->bands())
            if (b->Name.compare(Ad, Qt::CaseInsensitive) == 0) return b.get();
    return nullptr;
}

// Searches the built items over all reports in build order, so with equal names the one built
// first is returned. NesneBul is the counterpart for the design objects.
report::ReportItem* TDizaynPreviewF::KurulanOge(const QString& Ad) {
    for (const auto& r : reports_)
        for (const auto& b : r->bands())
            for (report::ReportItem& it : b->Items)
                if (it.Name.compare(Ad, Qt::CaseInsensitive) == 0) return &it;
    return nullptr;
}

// Brings a changed design object into the item already built from it. The object is built again
// into a scratch band and the results are copied over the live item, which keeps its address and
// its place in the band.
void TDizaynPreviewF::OgeYenile(TRaporNesnesi& Nesne) {
    report::ReportItem* it = KurulanOge(Nesne.Name);
    if (!it) return;
    for (const auto& r : reports_)
        for (const auto& b : r->bands()) {
            // The built item is searched by address to find its band, and with it the report that
            // the rebuilding needs for expressions.
            if (b->Items.empty() || std::none_of(b->Items.begin(), b->Items.end(), [it](auto& x) { return &x == it; }))
                continue;
            report::Band scratch;
            buildControl(*r, scratch, Nesne);
            // A control can yield no item, for example a data bar code without a dataset. The live
            // item then stays as it was.
            if (scratch.Items.empty()) return;
            // every field but the print handler, which may be the caller
            report::ReportItem& n = scratch.Items.front();
            it->Kind = n.Kind;
            it->Rect = n.Rect;
            it->Text = n.Text;
            it->DataField = n.DataField;
            it->Data = n.Data;
            it->Value = std::move(n.Value);
            it->Sys = n.Sys;
            it->Shape = n.Shape;
            it->Font = n.Font;
            it->PointSize = n.PointSize;
            it->Bold = n.Bold;
            it->Italic = n.Italic;
            it->Underline = n.Underline;
            it->Alignment = n.Alignment;
            it->WordWrap = n.WordWrap;
            it->Elide = n.Elide;
            it->Color = n.Color;
            it->Fill = n.Fill;
            it->PenMm = n.PenMm;
            it->Angle = n.Angle;
            it->Image = n.Image;
            it->Symbology = n.Symbology;
            it->Module = n.Module;
            it->ShowText = n.ShowText;
            it->Stretch = n.Stretch;
            it->Enabled = n.Enabled;
            it->Tag = n.Tag;
            return;
        }
}

// Texts are written here in Turkish and translated by the component just before they are shown.
// Without a component there is nowhere to show them and the call does nothing.
void TDizaynPreviewF::message(const QString& text) {
    if (FZtRaporComponent) FZtRaporComponent->Mesaj(FZtRaporComponent->_(text), QStringLiteral("Lumora"));
}

// Replaces the loaded design. A file kept in the database is first fetched to a local path by the
// component; other names pass through unchanged.
void TDizaynPreviewF::LoadReportFile(const QString& FileToLoad) {
    const QString file = FZtRaporComponent ? FZtRaporComponent->VeritabaniDosyasi(FileToLoad) : FileToLoad;
    controls_.clear();
    controls_ = ZrpYukle(file);
}

int TDizaynPreviewF::QuickRepCount() const {
    int n = 0;
    for (const auto& c : controls_)
        if (c->ClassName() == QLatin1String("TQuickRep") && !isTemplate(*c)) ++n;
    return n;
}

int TDizaynPreviewF::ZRepCount() const {
    int n = 0;
    for (const auto& c : controls_)
        if (c->ClassName() == QLatin1String("TZReport") && !isTemplate(*c)) ++n;
    return n;
}

// An invoice is recognised by a hint line whose key is HAREKETSAYISI, as in "HAREKETSAYISI=12".
// The key must match in case, and its value is not checked here; handlers reads it and falls back
// to 10 rows when it is no positive number.
bool TDizaynPreviewF::IsFatura(const TRaporNesnesi* Qr) const {
    if (!Qr) return false;
    for (const QString& l : Qr->Get(QStringLiteral("Hint")).split(QLatin1Char('\n')))
        if (l.section(QLatin1Char('='), 0, 0).trimmed() == QLatin1String("HAREKETSAYISI")) return true;
    return false;
}

bool TDizaynPreviewF::IsPrinterMatrix(int PrinterIndex) { return platform::printers::IsMatrix(PrinterIndex); }

// Gives one row source per dataset, so bands and items bound to the same dataset share it. Bands
// and items keep the returned address, so rows_ must be a container that leaves its elements in
// place when it grows.
DataSetRows* TDizaynPreviewF::rows(db::DataSet* d) {
    for (DataSetRows& r : rows_)
        if (r.ds == d) return &r;
    rows_.emplace_back(d);
    return &rows_.back();
}

// Bindings are looked up by the address of the design object, as bind stored them. An object
// without a binding gives null, which buildControl treats differently from class to class.
db::DataSet* TDizaynPreviewF::dataOf(const TRaporNesnesi& o) const {
    const auto it = bound_.find(&o);
    return it == bound_.end() ? nullptr : it->second;
}

// Starts one run. The state of the last run is cleared first, including the datasets its script
// made, because bind only adds to DataSetList and only raises missingData_ when a name fails. The
// extension then selects the route: "prn" for raw labels, "zrp" or none for a design, and anything
// else for a template document.
void TDizaynPreviewF::Button1Click() {
    DataSetList.clear();
    DynamicSubDetailVar = false;
    scriptMessage_ = dynamicMessage_ = missingData_ = false;
    if (FZtRaporComponent && FZtRaporComponent->PSScript()) FZtRaporComponent->PSScript()->DynamicDatasetListClear();
    QString file = Filename;
    // While a designer is open, the file it has active is run instead of Filename.
    if (FZtRaporComponent && FZtRaporComponent->DizaynForm()) file = FZtRaporComponent->DizaynForm()->AktifDosya();
    const QString ext = QFileInfo(file).suffix().toLower();
    if (ext == QLatin1String("prn")) {
        // A raw label file holds printer commands, not pages, so there is nothing to preview or
        // export.
        if (FProcess != QLatin1String("Print")) {
            if (FZtRaporComponent)
                FZtRaporComponent->Mesaj(FZtRaporComponent->_(
                    QStringLiteral("prn uzantılı dosyalar sadece yazdırma işlemi yapılabilir.")));
            return;
        }
        labelPrint(file);
        return;
    }
    if (ext == QLatin1String("zrp") || ext.isEmpty()) {
        designRun(file);
        return;
    }
    wordRun(file);
}

// A word-processor template filled by the template engine into "tmpprint"
// with the template's extension in the per-user temporary folder, then
// opened with the program the desktop associates with it.
void TDizaynPreviewF::wordRun(const QString& file) {
    if (!Kayit().SablonRapor || !FZtRaporComponent) {
        message(QStringLiteral("Şablon raporlar bu sürümde kullanılamıyor."));
        return;
    }
    // The component's own helper is preferred and the global one is used without it. The file name
    // is appended to the folder as it stands, so the folder must end with a separator; the
    // fallback adds one.
    TZtGenelCmp* genel = FZtRaporComponent->ZtGenel ? FZtRaporComponent->ZtGenel : ZtGenel1;
    const QString dir = genel ? genel->TempDizini() : QDir::tempPath() + QLatin1Char('/');
    QDir().mkpath(dir);
    const QString out = dir + QStringLiteral("tmpprint.") + QFileInfo(file).suffix();
    // An office program leaves this lock file beside a document it has open. A leftover one would
    // make the new document look as if it were in use.
    QFile::remove(dir + QStringLiteral(".~lock.tmpprint.odt#"));
    // The old output is removed so that the existence test after filling does not take the
    // document of an earlier run for the new one.
    QFile::remove(out);
    const bool ok = Kayit().SablonRapor()->Doldur(*FZtRaporComponent, file, out);
    if (!ok || !QFileInfo::exists(out)) return;
    if (genel) genel->ShellExecute(out, QStringLiteral("open"));
    else TUtils::ShellExecEx(out, {}, QStringLiteral("open"));
}

QString TDizaynPreviewF::DuzHarf(const QString& s) {
    static const QString from = QStringLiteral("ÇÖÜçöüĞğİıŞş"), to = QStringLiteral("COUcouGgIiSs");
    QString out = s;
    for (QChar& c : out) {
        // A no-break space becomes an ordinary one before the letter lookup.
        if (c == QChar(0xA0)) c = QLatin1Char(' ');
        const qsizetype i = from.indexOf(c);
        if (i >= 0) c = to[i];
    }
    return out;
}

// A raw label template filled from the label dataset, a row of places at a
// time, sent to the label printer.
void TDizaynPreviewF::labelPrint(const QString& file) {
    TZtRapor* comp = FZtRaporComponent;
    if (!comp || !comp->ZtGenel) return;
    const QString settings = comp->PrintingReportSettingFile;
    const QString noTable = QStringLiteral("Etiket basımına uygun veri tablosu seçilmemiş.");
    if (settings.isEmpty() || !QFileInfo::exists(settings)) {
        message(noTable);
        return;
    }
    // An index of -1 means that the run was given no printer. The current one is then the starting
    // value, which the host may change.
    int index = DefaultPrinterIndex;
    if (index == -1) {
        index = platform::printers::CurrentIndex();
        comp->DoGetPrinter(index);
    }
    const QString printer = platform::printers::Name(index);
    if (printer.isEmpty()) {
        message(QStringLiteral("Lütfen barkod yazıcısını belirtiniz"));
        return;
    }
    QFile tf(file);
    if (!tf.open(QIODevice::ReadOnly)) {
        message(QStringLiteral("PRN dosyası bulunamadı."));
        return;
    }
    const QString tmpl = QString::fromUtf8(tf.readAll());
    TRaporListesi list;
    list.Yukle(settings);
    // The table and the count field chosen for a report are kept in the settings list under keys
    // ending in a hash of the report file, so one list serves several reports.
    const QString hash = RaporHash(comp->PrintingReportFile);
    const QString table = list.Deger(QStringLiteral("[*]DATA_TABLE_") + hash);
    const QString countField = list.Deger(QStringLiteral("[*]DATA_FIELD_") + hash);
    db::DataSet* labels = nullptr;
    if (!table.isEmpty()) comp->DoGetDataSet(table, labels);
    if (!labels || !labels->active()) {
        message(noTable);
        return;
    }
    // the other datasets the template names as [DATA.FIELD]
    std::vector<std::pair<QString, db::DataSet*>> others;
    for (const QString& line : tmpl.split(QLatin1Char('\n'))) {
        // Takes the text between the brackets and, when it has a dot, asks the host for the part
        // before it: "[STOK.ADI]" asks for "STOK". Names that give no dataset, the label dataset
        // itself and names already collected are skipped.
        const qsizetype a = line.indexOf(QLatin1Char('[')), b = line.indexOf(QLatin1Char(']'));
        if (a < 0 || b < a) continue;
        const QString inner = line.mid(a + 1, b - a - 1);
        if (!inner.contains(QLatin1Char('.'))) continue;
        const QString name = inner.left(inner.indexOf(QLatin1Char('.')));
        db::DataSet* d = nullptr;
        comp->DoGetDataSet(name, d);
        if (d && d != labels && std::none_of(others.begin(), others.end(), [&](auto& o) { return o.first == name; }))
            others.emplace_back(name, d);
    }
    // A value goes into a line of printer commands, so a line break in it would cut the command in
    // two; the letters are also reduced to plain ones.
    auto clean = [](const QString& v) { return DuzHarf(QString(v).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'))); };
    QString output, current;
    labels->disableControls();
    for (labels->first(); !labels->eof(); labels->next()) {
        // One label per row unless a count is configured. The setting is tried first as a field
        // name, then as a fixed number, so "3" prints three labels for each row when the dataset
        // has no field of that name.
        int count = 1;
        if (!countField.isEmpty()) {
            if (db::Field* f = labels->findField(countField)) {
                // a number field by its number (its display text may group thousands)
                bool ok = f->isNumeric() && !f->isNull();
                // A text field may hold a decimal comma: "2,0" is read as 2.0 and gives two
                // labels. A value that is no number gives one label, and a zero or negative one
                // gives none, as the loop below does not run.
                const double v = ok ? f->asFloat()
                                    : f->displayText().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
                count = ok ? int(std::lround(v)) : 1;
            } else {
                bool ok = false;
                const int n = countField.toInt(&ok);
                if (ok && n > 0) count = n;
            }
        }
        for (int k = 0; k < count; ++k) {
            // A copy of the template without "[" left in it is full, so it goes to the output and
            // a new one is begun. Before the first label current is empty, which takes the same
            // path and only loads the template.
            if (!current.contains(QLatin1Char('['))) {
                output += current;
                current = tmpl;
            }
            for (const QString& fn : labels->fieldNames()) {
                // Only the first free place of each field is filled per label. With three places
                // for a field side by side, three labels fill one copy of the template and the
                // fourth begins another.
                const qsizetype at = current.indexOf(QLatin1Char('[') + fn + QLatin1Char(']'));
                if (at >= 0) current.replace(at, fn.size() + 2, clean(labels->fieldByName(fn).displayText()));
            }
            // Places of the other datasets take those datasets' current row; only the label
            // dataset is moved by the loop.
            for (const auto& [name, d] : others)
                for (const QString& fn : d->fieldNames()) {
                    const QString key = QLatin1Char('[') + name + QLatin1Char('.') + fn + QLatin1Char(']');
                    const qsizetype at = current.indexOf(key);
                    if (at >= 0) current.replace(at, key.size(), clean(d->fieldByName(fn).displayText()));
                }
        }
    }
    labels->enableControls();
    // A full copy is written out only when the next label begins, so the last one is still waiting
    // here. Four labels on a three-place template give one full copy and one with two places
    // emptied.
    if (current != tmpl) {
        // the unfilled places of a last row print empty
        static const QRegularExpression place(QStringLiteral(R"(\[[^\[\]\r\n]*\])"));
        output += QString(current).remove(place);
    }
    const QString out = QDir(comp->ZtGenel->TempDizini()).filePath(QStringLiteral("temp.prn"));
    QFile of(out);
    if (!of.open(QIODevice::WriteOnly | QIODevice::Truncate) || of.write(output.toUtf8()) < 0) {
        message(QStringLiteral("Yazdırma esnasında problem oluştu"));
        return;
    }
    // The file is closed before it is sent, so that its buffered end is on disk when the printer
    // side reads it by name.
    of.close();
    if (platform::printers::SendRaw(out, printer, QStringLiteral("temp.prn")) != 0)
        message(QStringLiteral("Yazdırma esnasında problem oluştu"));
}

// Runs a design: load, compile the script, bind, translate captions, then either prepare the
// text-mode reports or build the page reports and output them. If the design has both kinds, the
// text-mode reports are printed and the page reports are not built.
void TDizaynPreviewF::designRun(const QString& file) {
    LoadReportFile(file);
    TZtRapor* comp = FZtRaporComponent;
    // the report script
    for (const auto& c : controls_)
        if (c->Name == QLatin1String("ReportScript") && !c->Get(QStringLiteral("Lines")).trimmed().isEmpty() && comp &&
            comp->ScriptCompile) {
            if (comp->PSScript()) comp->PSScript()->CompileScript(*comp, c->Get(QStringLiteral("Lines")));
            else if (!scriptMessage_) {
                // The flag keeps the message to one per run. The report then goes on without its
                // script.
                scriptMessage_ = true;
                message(kScriptMsg);
            }
        }
    // binding, in component order
    TRaporNesnesi* firstQr = nullptr;
    TRaporNesnesi* firstZr = nullptr;
    for (const auto& c : controls_) {
        if (isTemplate(*c)) continue;
        c->Walk([&](TRaporNesnesi& o) {
            if (!isTemplate(o)) bind(o);
        });
        if (!firstQr && c->ClassName() == QLatin1String("TQuickRep")) firstQr = c.get();
        if (!firstZr && c->ClassName() == QLatin1String("TZReport")) firstZr = c.get();
    }
    if (!firstQr && !firstZr) return; // only the form's own templates
    // the design's texts in the interface's language
    if (comp && comp->ZtGenel && !comp->ZtGenel->TurkceAraYuz() &&
        !QFileInfo(QCoreApplication::applicationFilePath()).fileName().contains(QLatin1String("_release")))
        for (const auto& c : controls_)
            c->Walk([&](TRaporNesnesi& o) {
                // This happens after binding, so captions that bind filled from host parameters go
                // through the translation too.
                if (isTemplate(o) || !o.Has(QStringLiteral("Caption"))) return;
                const QString caption = o.Get(QStringLiteral("Caption"));
                if (!caption.isEmpty()) o.Set(QStringLiteral("Caption"), comp->ZtGenel->_(caption));
            });
    // Variables are prepared for each text-mode report before textRun, which looks them up by the
    // same design object.
    if (firstZr) {
        // a text-mode invoice prints its movement rows one line each
        if (IsFatura(firstZr))
            for (const auto& b : firstZr->Children())
                if (b->ClassName() == QLatin1String("TZRBand") && b->Get(QStringLiteral("BandType")) == QLatin1String("zbtDetail"))
                    b->Set(QStringLiteral("Height"), QStringLiteral("1"));
        variablesLife_ = std::make_unique<QObject>();
        variables_.clear();
        for (const auto& c : controls_)
            if (c->ClassName() == QLatin1String("TZReport") && !isTemplate(*c))
                variables_[c.get()] = MetinDegiskenleriKur(*c, [this](const QString& n) { return named(n); });
        textRun();
        return;
    }
    // Both lists are emptied together, because the aggregate entries hold plain pointers to the
    // reports.
    reports_.clear();
    toplamlar_.clear();
    // Kept for the print step, which looks at the first report's paper setting to decide whether
    // custom paper must be set on the printer.
    firstQr_ = firstQr;
    for (const auto& c : controls_)
        if (c->ClassName() == QLatin1String("TQuickRep") && !isTemplate(*c)) build(*c);
    // The script engine is told once the reports, bands and items exist, so it can find them by
    // name from here on.
    if (comp && comp->PSScript()) comp->PSScript()->Kuruldu();
    // printer and copies
    PrinterRestore restore{PrinterIndexYedek};
    int index = platform::printers::CurrentIndex(), copies = 1;
    if (comp) {
        PrinterIndexYedek = index;
        restore.armed = true;
        // A printer given for the run wins over the host's choice; the host is asked only when the
        // value is -1.
        if (DefaultPrinterIndex == -1) comp->DoGetPrinter(index);
        else index = DefaultPrinterIndex;
        // The list cannot be empty here: firstQr is a report that is not a template, so the loop
        // above built at least that one.
        reports_[0]->PrinterIndex = index;
        comp->DoGetPrinterCopies(copies);
        reports_[0]->Copies = copies;
        // Several reports are printed together, so the chosen printer is made current for the
        // whole process; a single report carries it in its own PrinterIndex.
        if (reports_.size() > 1) platform::printers::SetCurrentIndex(index);
    }
    IRaporBetik* script = comp ? comp->PSScript() : nullptr;
    if (script && script->HasProc(QStringLiteral("StartScript"))) script->StartScript();
    if (script && script->HasProc(QStringLiteral("ReportBeforePrint"))) {
        bool go = true;
        script->ReportBeforePrint(reports_[0].get(), go);
        // A script that refuses the report ends the run at this point: no output is made and
        // EndScript is not called.
        if (!go) return;
    }
    // Set by bind when the host had no dataset for a name in the design. Printing would give a
    // report with missing rows, so the user gets a message instead.
    if (missingData_) {
        message(QStringLiteral("Bu raporu yazdırmak için uygun raporlama formunda değilsiniz"));
    } else if (reports_.size() == 1) {
        output(reports_[0].get(), nullptr);
    } else {
        report::CompositeReport composite;
        // The composite only refers to the reports; they stay owned by reports_.
        composite.AddReports = [this](report::CompositeReport& c) {
            for (auto& r : reports_) c.Reports.push_back(r.get());
        };
        output(reports_[0].get(), &composite);
    }
    if (restore.armed) platform::printers::SetCurrentIndex(PrinterIndexYedek);
    if (script && script->HasProc(QStringLiteral("EndScript"))) script->EndScript();
}

// Outputs the text-mode reports that designRun has bound and given variables. The printer and
// script steps follow the same order as for page reports, but the result is lines of text: written
// to a file, recorded as pages for the preview or sent raw to the printer.
void TDizaynPreviewF::textRun() {
    TZtRapor* comp = FZtRaporComponent;
    PrinterRestore restore{PrinterIndexYedek};
    int index = platform::printers::CurrentIndex(), copies = 1;
    if (comp) {
        PrinterIndexYedek = index;
        restore.armed = true;
        if (DefaultPrinterIndex == -1) comp->DoGetPrinter(index);
        else index = DefaultPrinterIndex;
        platform::printers::SetCurrentIndex(index);
        comp->DoGetPrinterCopies(copies);
    }
    IRaporBetik* script = comp ? comp->PSScript() : nullptr;
    if (script && script->HasProc(QStringLiteral("StartScript"))) script->StartScript();
    if (script && script->HasProc(QStringLiteral("ReportBeforePrint"))) {
        bool go = true;
        script->ReportBeforePrint(nullptr, go);
        if (!go) return;
    }
    if (missingData_) {
        message(QStringLiteral("Bu raporu yazdırmak için uygun raporlama formunda değilsiniz"));
    } else {
        // Lasts until the end of this block, so the datasets' controls are on again before
        // EndScript runs.
        ControlsOff off(DataSetList);
        auto data = [this](const QString& n) { return named(n); };
        auto label = [comp](TRaporNesnesi&, QString&) { (void)comp; };
        MetinSayfalari text;
        bool first = true;
        for (const auto& c : controls_) {
            if (c->ClassName() != QLatin1String("TZReport") || isTemplate(*c)) continue;
            MetinSayfalari one = MetinRaporuHazirla(*c, data, label, &variables_[c.get()]);
            // The first report is taken whole and later ones add their pages only, so the settings
            // stored beside the pages come from the first report.
            if (first) text = one;
            else text.Pages += one.Pages;
            first = false;
        }
        FPageCount = int(text.Pages.size());
        const QString title = OnizlemeBasligi({}, Filename);
        try {
            if (FProcess == QLatin1String("TXT")) {
                // The file name set by the host is used without asking; only an empty one brings
                // up the dialog. Cancelling leaves the name empty and nothing is written.
                QString out = comp ? comp->DefaultSaveFileName : QString();
                if (out.isEmpty())
                    out = QFileDialog::getSaveFileName(nullptr, QString(), comp ? comp->DefaultSaveDialogFileName : QString(),
                                                       QStringLiteral("Metin (*.txt)"));
                if (!out.isEmpty()) {
                    QFile f(out);
                    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                        throw std::runtime_error("Dosya yazılamadı: " + out.toStdString());
                    f.write(TUtils::ToAnsi(text.Txt()));
                }
            } else if (FProcess == QLatin1String("Preview")) {
                pages_.clear();
                text.Record(pages_);
                report::Preview(pages_, nullptr, title);
            } else if (FProcess == QLatin1String("Print")) {
                // The count is zero until the printer has taken the data, so a failed run does not
                // leave the page count of an earlier one.
                if (comp) comp->SetPrinterPageCount(0);
                const QString dir = comp && comp->ZtGenel ? comp->ZtGenel->TempDizini() : QDir::tempPath();
                // The X's are replaced by a unique part, so two runs do not write to the same
                // file. The file is deleted when this block ends, which is after the sending.
                QTemporaryFile f(QDir(dir).filePath(QStringLiteral("tmpprint-XXXXXX.prn")));
                if (!f.open()) throw std::runtime_error("Geçici yazdırma dosyası açılamadı.");
                // Copies are put into the raw data itself, as no printer setting takes part on
                // this path.
                f.write(text.Raw(copies));
                // The sender opens the file by name, so the buffered text must reach it first.
                f.flush();
                if (platform::printers::SendRaw(f.fileName(), platform::printers::Name(index), title) != 0)
                    throw std::runtime_error("Yazıcıya gönderilemedi.");
                if (comp) {
                    comp->SetPrinterPageCount(FPageCount);
                    comp->DoAfterReportPrint(nullptr, nullptr);
                }
            } else if (FProcess == QLatin1String("EMail")) {
                message(QStringLiteral("Dot Matrix raporlar için email gönderilemez"));
            } else if (FProcess == QLatin1String("PDF")) {
                message(QStringLiteral("Dot Matrix raporlar için pdf dosyası oluşturulamaz."));
            }
        } catch (const std::exception& e) {
            message(QStringLiteral("Yazdırma işlemninde problem meydana geldi") + QLatin1Char('\n') +
                    QString::fromUtf8(e.what()));
        }
    }
    if (restore.armed) platform::printers::SetCurrentIndex(PrinterIndexYedek);
    if (script && script->HasProc(QStringLiteral("EndScript"))) script->EndScript();
}

// Prepares the pages once and delivers them in the form FProcess names. "one" is the single report
// or the first of a composite; even for a composite it supplies the title, printer, copies and
// paper size. Exceptions from preparing or saving end in a message here and do not reach the
// caller.
void TDizaynPreviewF::output(report::PageReport* one, report::CompositeReport* composite) {
    TZtRapor* comp = FZtRaporComponent;
    ++outputDepth_;
    // Lowers the depth again on every way out, including the return in the middle of the print
    // branch.
    const auto derinlik = qScopeGuard([this] { --outputDepth_; });
    ControlsOff off(DataSetList);
    try {
        // A forward-only dataset cannot go back to its first row, so it is opened again to be read
        // from the start.
        for (db::DataSet* d : DataSetList)
            if (d->unidirectional && d->active()) {
                d->close();
                d->open();
            }
        // labels printed by page need the page count: a counting pass first
        if (printOptions_) {
            // This pass only finds the number of pages and its store is thrown away. Print options
            // 1 and 3 compare the page with FPageCount, which must therefore be known before the
            // real pass.
            report::PageStore count;
            FRecordNumber = 0;
            FPageCount = composite ? composite->Prepare(count) : one->Prepare(count);
        }
        // The row counter drives the page breaks of invoices. A value left from the counting pass
        // would move the breaks in the real one.
        FRecordNumber = 0;
        if (composite) {
            // The host is called at different moments. For a composite it comes before the pages
            // are made, so changes to the reports can still show in them. For a single report the
            // pages are already recorded, and the title, printer and copies are what is still read
            // afterwards.
            if (comp) comp->DoBeforeReportPrint(nullptr, composite);
            composite->Prepare(pages_);
        } else {
            one->Prepare(pages_);
            if (comp) comp->DoBeforeReportPrint(one, nullptr);
        }
        FPageCount = pages_.count();
        FRecordNumber = 0;
        const QString title = OnizlemeBasligi(one->Title, Filename);
        if (FProcess == QLatin1String("Preview")) {
            // the preview saves in every form of ours
            using Saver = std::function<void(const QString&)>;
            // The savers refer to the local title and to pages_, and the preview's buttons call
            // them later. report::Preview must therefore not return before its window is closed.
            const std::vector<std::tuple<QString, QString, Saver>> forms{
                {QStringLiteral("PDF"), QStringLiteral("PDF Dosyalari (*.pdf)"), [&](const QString& f) { report::SavePdf(pages_, f, title); }},
                {QStringLiteral("Hazır Rapor"), QStringLiteral("QRP Dosyalari (*.qrp)"),
                 [&](const QString& f) {
                     QFile out(f);
                     if (out.open(QIODevice::WriteOnly)) pages_.save(out);
                 }},
                {QStringLiteral("HTML"), QStringLiteral("HTML (*.html)"), [&](const QString& f) { report::SaveHtml(pages_, f, title); }},
                {QStringLiteral("Metin"), QStringLiteral("Metin (*.txt)"), [&](const QString& f) { report::SaveTextLines(pages_, f); }},
                {QStringLiteral("CSV"), QStringLiteral("CSV (*.csv)"), [&](const QString& f) { report::SaveCsvLines(pages_, f); }},
                {QStringLiteral("XML"), QStringLiteral("XML (*.xml)"), [&](const QString& f) { report::SaveXml(pages_, f, title); }},
                {QStringLiteral("RTF"), QStringLiteral("RTF (*.rtf)"), [&](const QString& f) { report::SaveRtf(pages_, f); }},
                {QStringLiteral("XLS"), QStringLiteral("Excel Dosyalari (*.xls)"), [&](const QString& f) { XlsKaydet(pages_, f); }}};
            QList<report::PreviewAction> actions;
            for (const auto& [text, filter, save] : forms)
                actions << report::PreviewAction{text, [this, comp, filter, save](QWidget* dlg) {
                               const QString f = QFileDialog::getSaveFileName(
                                   dlg, QString(), comp ? comp->DefaultSaveDialogFileName : QString(), filter);
                               if (f.isEmpty()) return;
                               // A failed save is reported here, so the exception does not pass
                               // through the window's event handling and the preview stays open
                               // for another try.
                               try {
                                   save(f);
                               } catch (const std::exception& e) {
                                   message(QString::fromUtf8(e.what()));
                               }
                           }};
            report::Preview(pages_, nullptr, title, actions, [&] {
                // The program's printer is used when there is one, otherwise a temporary one.
                // Nothing is printed when the printer cannot be set up.
                QPrinter own(QPrinter::HighResolution);
                QPrinter& p = Printer ? *Printer : own;
                if (platform::printers::Setup(p, one->PrinterIndex)) report::PrintPages(pages_, p, one->Copies, title);
            });
        } else if (FProcess == QLatin1String("EMail")) {
            if (comp) {
                // the PDF of a mail goes to the per-user temporary folder
                const QString dir = comp->ZtGenel ? comp->ZtGenel->TempDizini() : QDir::tempPath() + QLatin1Char('/');
                const QString name = PDFFileName.trimmed().isEmpty() ? QStringLiteral("mail.pdf") : PDFFileName.trimmed();
                // Only the last part of the given name is used, so a name with folders still ends
                // up in the temporary folder: "x/fatura.pdf" becomes "fatura.pdf". The PDF is
                // passed as a function, so the mail step decides when it is written.
                RaporMailGonder(*comp, QDir(dir).filePath(QFileInfo(name).fileName()),
                                [&](const QString& f) { report::SavePdf(pages_, f, title); });
            }
        } else if (FProcess == QLatin1String("HTML")) {
            const QString out = comp ? comp->DefaultSaveFileName : QString();
            // HTML is written only to a name set beforehand; this kind does not ask for one.
            if (!out.isEmpty()) report::SaveHtml(pages_, out, title);
        } else if (FProcess == QLatin1String("Print")) {
            if (comp) comp->SetPrinterPageCount(0);
            QPrinter own(QPrinter::HighResolution);
            QPrinter& p = Printer ? *Printer : own;
            if (!platform::printers::Setup(p, one->PrinterIndex))
                throw std::runtime_error("Yazıcı bulunamadı.");
            // custom paper as a named paper size of its own, the printer's size back after
            const QPageLayout before = p.pageLayout();
            // Puts the page layout back on success, failure and exception alike. The layout is
            // taken after Setup, so what returns is the chosen printer's own layout.
            struct Back {
                QPrinter& p;
                QPageLayout l;
                bool on = false;
                ~Back() {
                    if (on) p.setPageLayout(l);
                }
            } back{p, before};
            if (firstQr_ && firstQr_->Get(QStringLiteral("Page.PaperSize")) == QLatin1String("Custom")) {
                const QSizeF mm = one->pageSizeMm();
                // Switched on before the attempt, so a paper change that fails halfway is undone
                // too.
                back.on = true;
                // The height is passed before the width, both rounded to whole millimetres: a page
                // 210.4 wide and 99.6 high is passed as 100 and 210.
                if (!platform::printers::SetCustomPaper(p, int(std::lround(mm.height())), int(std::lround(mm.width())))) {
                    if (comp) comp->Mesaj(comp->_(QStringLiteral("Yazdırma esnasında problem oluştu")));
                    return;
                }
            }
            const int sent = report::PrintPages(pages_, p, one->Copies, title);
            if (comp) {
                comp->SetPrinterPageCount(sent);
                comp->DoAfterReportPrint(composite ? nullptr : one, composite);
            }
        } else if (FProcess == QLatin1String("PDF")) {
            QString out = comp ? comp->DefaultSaveFileName : QString();
            if (out.isEmpty())
                out = QFileDialog::getSaveFileName(nullptr, QString(),
                                                   comp ? comp->DefaultSaveDialogFileName : QString(),
                                                   QStringLiteral("PDF (*.pdf)"));
            if (!out.isEmpty()) report::SavePdf(pages_, out, title);
        } else if (FProcess == QLatin1String("QRP")) {
            QString out = comp ? comp->DefaultSaveFileName : QString();
            if (out.isEmpty())
                out = QFileDialog::getSaveFileName(nullptr, QString(),
                                                   comp ? comp->DefaultSaveDialogFileName : QString(),
                                                   QStringLiteral("Hazır rapor (*.qrp)"));
            if (!out.isEmpty()) {
                QFile f(out);
                if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("Dosya yazılamadı: " + out.toStdString());
                pages_.save(f);
            }
        } else if (FProcess != QLatin1String("TXT")) {
            message(QStringLiteral("Bu çıktı türü bu sürümde kullanılamıyor."));
        }
    } catch (const std::exception& e) {
        message(QStringLiteral("Yazdırma işlemninde problem meydana geldi") + QLatin1Char('\n') +
                QString::fromUtf8(e.what()));
    }
}

// Resolves one design object's hints through the host and writes the results into its properties,
// bound_ and DataSetList. It runs before anything is built, since the building reads captions,
// expressions and field names from those properties.
void TDizaynPreviewF::bind(TRaporNesnesi& o) {
    TZtRapor* comp = FZtRaporComponent;
    if (!comp) return;
    const QString cls = o.ClassName();
    const QString param = o.HintDeger(QStringLiteral("PARAMETRE"));
    if (!param.isEmpty() && (cls == QLatin1String("TQRLabel") || cls == QLatin1String("TZRLabel") ||
                             cls == QLatin1String("TQRPLabel") ||
                             cls == QLatin1String("TQRImage") || cls == QLatin1String("TQRDBImage"))) {
        QString value;
        QObject* c = nullptr;
        comp->DoGetParam(c, param, value);
        // An empty answer prints as "ERROR", so an unresolved parameter is visible on paper. For
        // picture classes the host is asked but no caption is written.
        if (cls != QLatin1String("TQRImage") && cls != QLatin1String("TQRDBImage"))
            o.Set(QStringLiteral("Caption"), value.isEmpty() ? QStringLiteral("ERROR") : value);
    }
    if (cls == QLatin1String("TQRExpr")) {
        QString e = o.Get(QStringLiteral("Expression"));
        // The part before the first dot is tried as a data name. If the dataset has a name of its
        // own, the expression is rewritten to it: "SATIS.TUTAR" becomes "qSatis.TUTAR" for a
        // dataset named qSatis. The name is stored in upper case because evaluate looks it up that
        // way.
        if (e.contains(QLatin1Char('.'))) {
            const QString name = e.left(e.indexOf(QLatin1Char('.')));
            db::DataSet* d = nullptr;
            comp->DoGetDataSet(name, d);
            if (d) {
                const QString cname = d->name.isEmpty() ? name : d->name;
                byName_[cname.toUpper()] = d;
                e.replace(name, cname);
            }
        }
        while (e.toUpper().contains(QLatin1String("GETDATASET(")) && e.contains(QLatin1Char(')'))) {
            // Skips the 11 characters of "GETDATASET(" to reach the name: "GETDATASET(STOK).ADI"
            // becomes "qStok.ADI" when the host's dataset is called qStok.
            const qsizetype at = e.toUpper().indexOf(QLatin1String("GETDATASET(")) + 11;
            const QString name = e.mid(at, e.indexOf(QLatin1Char(')'), at) - at);
            db::DataSet* d = nullptr;
            comp->DoGetDataSet(name, d);
            QString next = e;
            if (d) {
                const QString cname = d->name.isEmpty() ? name : d->name;
                byName_[cname.toUpper()] = d;
                next.replace(QStringLiteral("GETDATASET(") + name + QLatin1Char(')'), cname, Qt::CaseInsensitive);
            }
            // An unknown dataset, or a replacement that changed nothing, would keep the loop
            // running for ever. The whole expression is given up instead.
            if (!d || next == e) {
                e = QStringLiteral("XYZ()");
                break;
            }
            e = next;
        }
        o.Set(QStringLiteral("Expression"), e);
    }
    const QString data = o.HintDeger(QStringLiteral("DATASET"));
    if (!data.isEmpty() && hasDataSet(o)) {
        db::DataSet* d = nullptr;
        comp->DoGetDataSet(data, d);
        if (d) {
            bound_[&o] = d;
            // A dataset is listed once however many objects use it, so its controls are switched
            // off once per run and it is reopened at most once before preparing.
            if (std::find(DataSetList.begin(), DataSetList.end(), d) == DataSetList.end()) DataSetList.push_back(d);
        } else {
            missingData_ = true;
        }
    }
    if (cls == QLatin1String("TQRSubDetail") && !o.HintDeger(QStringLiteral("DYNAMICDATASETDB")).trimmed().isEmpty() &&
        !o.HintDeger(QStringLiteral("DYNAMICDATASETNAME")).trimmed().isEmpty() &&
        !o.HintDeger(QStringLiteral("DYNAMICDATASETSQL")).trimmed().isEmpty()) {
        // A sub-detail with database, name and SQL hints brings its own query, which the script
        // engine creates. Its DATASET hint is passed as the master table.
        IRaporBetik* s = comp->PSScript();
        db::DataSet* q = s ? s->DynamicDatasetAdd(*comp, o.HintDeger(QStringLiteral("DYNAMICDATASETDB")),
                                                  o.HintDeger(QStringLiteral("DYNAMICDATASETNAME")),
                                                  o.HintDeger(QStringLiteral("DYNAMICDATASETSQL")), data)
                           : nullptr;
        if (q) {
            DynamicSubDetailVar = true;
            missingData_ = false;
            bound_[&o] = q;
            if (std::find(DataSetList.begin(), DataSetList.end(), q) == DataSetList.end()) DataSetList.push_back(q);
        } else if (!s && !dynamicMessage_) {
            dynamicMessage_ = true;
            message(kDynamicMsg);
        }
    }
    // memos go to the host, which may give their content
    if (cls == QLatin1String("TQRMemo") && o.Name != QLatin1String("Dpst_TQRMemo")) comp->DoGetSqlContent(o);
    const QString field = o.HintDeger(QStringLiteral("DATAFIELD"));
    if (!field.isEmpty()) {
        // The hint overrides the field in the design, but only for properties the object has, so
        // no class gains a property it does not know.
        if (o.Has(QStringLiteral("DataField"))) o.Set(QStringLiteral("DataField"), field);
        if (o.Has(QStringLiteral("BarcodeDataField"))) o.Set(QStringLiteral("BarcodeDataField"), field);
    }
    if (o.Has(QStringLiteral("Mask")) && o.Get(QStringLiteral("Mask")).isEmpty() && cls != QLatin1String("TQRDBText") &&
        !comp->Hassasiyet.isEmpty())
        o.Set(QStringLiteral("Mask"), comp->Hassasiyet);
}

// Turns one design report into a page report. Bands are made first and linked by name afterwards,
// because a band may name a master or footer that comes later in the design. The print handlers
// come last, as they rely on the links.
report::PageReport& TDizaynPreviewF::build(TRaporNesnesi& qr) {
    auto r = std::make_unique<report::PageReport>();
    r->Name = qr.Name;
    r->Title = qr.Get(QStringLiteral("ReportTitle"));
    r->Tag = qr.Tag();
    SayfaAyarla(*r, qr);
    r->PrintIfEmpty = qr.GetBool(QStringLiteral("PrintIfEmpty"));
    if (db::DataSet* d = dataOf(qr)) r->Data = rows(d);
    std::map<QString, report::Band*> bands;
    for (const auto& b : qr.Children())
        if (!isTemplate(*b)) buildBand(*r, *b, bands);
    // links by name: masters, headers and footers of sub-details, group footers
    for (const auto& b : qr.Children()) {
        auto self = bands.find(b->Name);
        if (self == bands.end()) continue;
        auto link = [&](const char* prop) -> report::Band* {
            // A name that is empty or belongs to no built band gives null, so the link is simply
            // left out.
            const auto l = bands.find(b->Get(QString::fromLatin1(prop)));
            return l == bands.end() ? nullptr : l->second;
        };
        if (b->ClassName() == QLatin1String("TQRSubDetail")) {
            self->second->Master = link("Master");
            self->second->Header = link("HeaderBand");
            self->second->Footer = link("FooterBand");
        } else if (b->ClassName() == QLatin1String("TQRGroup")) {
            self->second->GroupFooterBand = link("FooterBand");
        } else if (b->ClassName() == QLatin1String("TQRChildBand")) {
            // printed right after its parent band
            if (report::Band* parent = link("ParentBand"); parent && parent != self->second) parent->Child = self->second;
        }
    }
    // The list is still empty only for the first report. That one gets the invoice rules and the
    // search for bar codes. The handlers keep references to the report and its design object, so
    // both must outlive the printing; moving the pointer into the list does not change the
    // report's address.
    handlers(*r, qr, reports_.empty());
    reports_.push_back(std::move(r));
    return *reports_.back();
}

// Outputs reports built elsewhere as one document, under a different kind of output if wanted.
// FProcess is changed only for the call and put back even if output is left by an exception. An
// empty list returns 0 before anything is touched, because output needs a first report.
int TDizaynPreviewF::BirlesikCikti(const std::vector<report::PageReport*>& Raporlar, const QString& Islem) {
    if (Raporlar.empty()) return 0;
    report::CompositeReport c;
    c.Reports = Raporlar;
    const auto geri = qScopeGuard([this, once = FProcess] { FProcess = once; });
    FProcess = Islem;
    output(Raporlar.front(), &c);
    return FPageCount;
}

void TDizaynPreviewF::SayfaAyarla(report::PageReport& Rapor, const TRaporNesnesi& Qr) {
    const QString paper = Qr.Get(QStringLiteral("Page.PaperSize"));
    static const std::map<QString, QPageSize::PageSizeId> sizes{
        {"A3", QPageSize::A3}, {"A4", QPageSize::A4}, {"A5", QPageSize::A5}, {"Letter", QPageSize::Letter},
        {"Legal", QPageSize::Legal}, {"B5", QPageSize::B5}};
    const auto it = sizes.find(paper);
    Rapor.Landscape = Qr.Get(QStringLiteral("Page.Orientation")) == QLatin1String("poLandscape");
    if (it != sizes.end()) Rapor.PageSize = QPageSize(it->second);
    else {
        // A paper name outside the table uses the measures of the design. These are as seen on the
        // page, while PageSize is kept upright and Landscape turns it. A landscape page of 297 by
        // 210 is therefore stored as 210 by 297.
        QSizeF mm(Qr.GetDouble(QStringLiteral("Page.Width")), Qr.GetDouble(QStringLiteral("Page.Length")));
        if (Rapor.Landscape) mm.transpose();
        Rapor.PageSize = QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    }
    Rapor.Margins = QMarginsF(Qr.GetDouble(QStringLiteral("Page.LeftMargin")), Qr.GetDouble(QStringLiteral("Page.TopMargin")),
                              Qr.GetDouble(QStringLiteral("Page.RightMargin")), Qr.GetDouble(QStringLiteral("Page.BottomMargin")));
    // At least one column and no negative spacing, whatever the design holds; a missing property
    // reads as a single column.
    Rapor.Columns = std::max(1, Qr.GetInt(QStringLiteral("Page.Columns")));
    Rapor.ColumnSpacing = std::max(0.0, Qr.GetDouble(QStringLiteral("Page.ColumnSpace")));
}

// Creates one band with its data, group rule, background and controls, and enters it under its
// name for build to link. Objects on the report that are not bands are skipped.
void TDizaynPreviewF::buildBand(report::PageReport& r, TRaporNesnesi& b, std::map<QString, report::Band*>& bands) {
    const QString cls = b.ClassName();
    report::BandKind kind = report::BandKind::Detail;
    if (cls == QLatin1String("TQRBand")) kind = bandKind(b.Get(QStringLiteral("BandType")));
    else if (cls == QLatin1String("TQRSubDetail")) kind = report::BandKind::SubDetail;
    else if (cls == QLatin1String("TQRGroup")) kind = report::BandKind::GroupHeader;
    else if (cls == QLatin1String("TQRChildBand")) kind = report::BandKind::Child;
    else return;
    report::Band& band = r.addBand(kind, b.GetDouble(QStringLiteral("Height")), b.Name);
    band.Enabled = b.GetBool(QStringLiteral("Enabled"));
    band.ForceNewPage = b.GetBool(QStringLiteral("ForceNewPage"));
    band.Tag = b.Tag();
    if (kind == report::BandKind::SubDetail) {
        band.PrintIfEmpty = b.GetBool(QStringLiteral("PrintIfEmpty"));
        if (db::DataSet* d = dataOf(b)) band.Data = rows(d);
        else {
            static report::RowsData none;
            // An unbound sub-detail gets an empty row source when dynamic sub-details are in play,
            // so it prints no rows. Otherwise its data is null, meaning that no source is
            // attached.
            band.Data = DynamicSubDetailVar || !b.HintDeger(QStringLiteral("DYNAMICDATASETSQL")).isEmpty() ? &none : nullptr;
        }
    }
    if (kind == report::BandKind::GroupHeader && !b.Get(QStringLiteral("Expression")).isEmpty()) {
        const QString expr = b.Get(QStringLiteral("Expression"));
        // The expression is copied into the function and evaluated while printing, so it sees the
        // current row.
        band.GroupValue = [this, expr] { return evaluate(expr); };
    }
    bands[b.Name] = &band;
    report::ReportItem back;
    if (BantArkaPlani(b, back)) {
        band.Fill = back.Fill;
        if (!back.Image.isNull()) band.add(back); // behind the band's controls
    }
    for (const auto& c : b.Children())
        if (!isTemplate(*c)) buildControl(r, band, *c);
}

// Fills an item with the band's background colour and picture and returns whether there is
// anything to paint. Being static work on design objects alone, it needs no built report.
bool TDizaynPreviewF::BantArkaPlani(const TRaporNesnesi& b, report::ReportItem& it) {
    if (!b.Has(QStringLiteral("TransparentBand")) || !b.Parent) return false;
    it.Kind = report::ItemKind::Picture;
    it.Name = b.Name + QStringLiteral("_ArkaPlan");
    // Zero stands for "no fill". It cannot clash with a real colour, since color makes the ones it
    // reads opaque.
    it.Fill = !b.GetBool(QStringLiteral("TransparentBand")) && b.Has(QStringLiteral("Color"))
                  ? color(b.Get(QStringLiteral("Color")), 0)
                  : 0;
    const QString name = b.Get(QStringLiteral("BackImageControl")).trimmed();
    const TRaporNesnesi* page = b.Parent;
    if (!name.isEmpty() && page) {
        // The picture control is searched in the whole page, not just in this band. An object with
        // the right name but no Picture property is passed over, so the search goes on.
        std::function<const TRaporNesnesi*(const TRaporNesnesi&)> find = [&](const TRaporNesnesi& o) -> const TRaporNesnesi* {
            if (o.Name.compare(name, Qt::CaseInsensitive) == 0 && o.Has(QStringLiteral("Picture"))) return &o;
            for (const auto& c : o.Children())
                if (const TRaporNesnesi* hit = find(*c)) return hit;
            return nullptr;
        };
        if (const TRaporNesnesi* pic = find(*page))
            it.Image.loadFromData(QByteArray::fromBase64(pic->Get(QStringLiteral("Picture")).toLatin1()));
    }
    double width = b.GetDouble(QStringLiteral("Width"));
    // A band without a width takes the space between the page margins: on A4 with 10 mm at each
    // side, 210 - 10 - 10 = 190.
    if (width <= 0) {
        report::PageReport r;
        SayfaAyarla(r, *page);
        width = r.pageSizeMm().width() - r.Margins.left() - r.Margins.right();
    }
    it.Rect = QRectF(0, 0, width, b.GetDouble(QStringLiteral("Height")));
    return it.Fill || !it.Image.isNull();
}

// Translates the static properties of a control into a report item without touching data or
// handlers; buildControl adds those. Returns false for a class that has no item here, and the
// item's contents must then not be used.
bool TDizaynPreviewF::TasarimOgesi(const TRaporNesnesi& c, report::ReportItem& it) {
    const QString cls = c.ClassName();
    it.Name = c.Name;
    it.Tag = c.Tag();
    it.Rect = QRectF(c.GetDouble(QStringLiteral("Left")), c.GetDouble(QStringLiteral("Top")),
                     c.GetDouble(QStringLiteral("Width")), c.GetDouble(QStringLiteral("Height")));
    // Only an explicit "False" switches the item off, so a class that lacks these properties stays
    // enabled.
    it.Enabled = c.Get(QStringLiteral("Enabled")) != QLatin1String("False") &&
                 c.Get(QStringLiteral("Visible")) != QLatin1String("False");
    it.Font = c.Get(QStringLiteral("Font.Name"));
    it.PointSize = std::max(1.0, c.GetDouble(QStringLiteral("Font.Size")));
    const QString style = c.Get(QStringLiteral("Font.Style"));
    it.Bold = style.contains(QLatin1String("fsBold"));
    it.Italic = style.contains(QLatin1String("fsItalic"));
    it.Underline = style.contains(QLatin1String("fsUnderline"));
    it.Color = color(c.Get(QStringLiteral("Font.Color")), 0xff000000);
    if (c.GetBool(QStringLiteral("ParentFont"))) {
        // the page's font
        const TRaporNesnesi* page = c.Parent;
        while (page && !page->Has(QStringLiteral("Page.Length"))) page = page->Parent;
        if (page) {
            it.Font = page->Get(QStringLiteral("Font.Name"));
            it.PointSize = std::max(1.0, page->GetDouble(QStringLiteral("Font.Size")));
            it.Bold = it.Italic = it.Underline = false;
        }
    }
    // White counts as no fill, so a white label does not cover what lies behind it. A missing
    // Transparent property also leaves the item unfilled.
    if (c.Get(QStringLiteral("Transparent")) == QLatin1String("False") && c.Has(QStringLiteral("Color")) &&
        c.Get(QStringLiteral("Color")) != QLatin1String("clWhite"))
        it.Fill = color(c.Get(QStringLiteral("Color")), 0);
    it.Alignment = alignment(c.Get(QStringLiteral("Alignment")));
    it.WordWrap = c.GetBool(QStringLiteral("WordWrap"));
    if (cls == QLatin1String("TQRLabel") || cls == QLatin1String("TZtQrLabel") || cls == QLatin1String("TQRPLabel")) {
        it.Kind = report::ItemKind::Label;
        it.Text = c.Get(QStringLiteral("Caption"));
    } else if (cls == QLatin1String("TQRDBText") || cls == QLatin1String("TZtQrDBText") ||
               cls == QLatin1String("TQRPDBText")) {
        it.Kind = report::ItemKind::DataText;
        it.DataField = c.Get(QStringLiteral("DataField"));
        it.Text = c.Has(QStringLiteral("Caption")) ? c.Get(QStringLiteral("Caption")) : it.DataField;
    } else if (cls == QLatin1String("TQRExpr")) {
        it.Kind = report::ItemKind::Computed;
        it.Text = c.Get(QStringLiteral("Expression"));
    } else if (cls == QLatin1String("TQRSysData")) {
        static const std::map<QString, report::SysKind> kinds{
            {"qrsPageNumber", report::SysKind::PageNumber}, {"qrsDate", report::SysKind::Date},
            {"qrsTime", report::SysKind::Time},             {"qrsDateTime", report::SysKind::DateTime},
            {"qrsDetailNo", report::SysKind::RecordNumber}, {"qrsDetailCount", report::SysKind::DetailCount},
            {"qrsReportTitle", report::SysKind::ReportTitle}};
        it.Kind = report::ItemKind::SysData;
        const auto k = kinds.find(c.Get(QStringLiteral("Data")));
        it.Sys = k == kinds.end() ? report::SysKind::PageNumber : k->second;
        it.Text = c.Get(QStringLiteral("Text"));
    } else if (cls == QLatin1String("TQRMemo")) {
        it.Kind = report::ItemKind::Label;
        it.Text = c.Get(QStringLiteral("Lines"));
        // A memo has several lines, so its text starts at the top and not in the middle of the
        // rectangle.
        it.Alignment = (it.Alignment & ~Qt::AlignVCenter) | Qt::AlignTop;
    } else if (cls == QLatin1String("TQRShape")) {
        static const std::map<QString, report::ShapeKind> shapes{
            {"qrsRectangle", report::ShapeKind::Rectangle}, {"qrsHorLine", report::ShapeKind::HorLine},
            {"qrsVertLine", report::ShapeKind::VertLine},   {"qrsCircle", report::ShapeKind::Circle},
            {"qrsTopAndBottom", report::ShapeKind::HorLine}};
        it.Kind = report::ItemKind::Shape;
        const auto s = shapes.find(c.Get(QStringLiteral("Shape")));
        it.Shape = s == shapes.end() ? report::ShapeKind::Rectangle : s->second;
        // One unit of pen width is 0.2 mm, so a pen of 2 draws 0.4 mm. A clear pen draws no
        // outline whatever its width.
        it.PenMm = std::max(0.0, c.GetDouble(QStringLiteral("Pen.Width")) * 0.2);
        if (c.Get(QStringLiteral("Pen.Style")) == QLatin1String("psClear")) it.PenMm = 0;
        it.Color = color(c.Get(QStringLiteral("Pen.Color")), 0xff000000);
        it.Fill = c.Get(QStringLiteral("Brush.Style")) == QLatin1String("bsSolid")
                      ? color(c.Get(QStringLiteral("Brush.Color")), 0)
                      : 0;
    } else if (cls == QLatin1String("TQRImage") || cls == QLatin1String("TZtQrBarcodeImage")) {
        it.Kind = report::ItemKind::Picture;
        it.Image.loadFromData(QByteArray::fromBase64(c.Get(QStringLiteral("Picture")).toLatin1()));
    } else if (cls == QLatin1String("TQRDBImage")) {
        it.Kind = report::ItemKind::Picture;
    } else if (cls == QLatin1String("TStBarCode") || cls == QLatin1String("TStDbBarCode")) {
        it.Kind = report::ItemKind::Barcode;
        it.Symbology = symbology(c.Get(QStringLiteral("BarCodeType")));
        it.ShowText = c.GetBool(QStringLiteral("ShowCode"));
        if (cls == QLatin1String("TStDbBarCode")) it.DataField = c.Get(QStringLiteral("DataField"));
        else it.Text = c.Get(QStringLiteral("Code"));
    } else if (cls == QLatin1String("TQrDataMatrixBarcode") || cls == QLatin1String("TQrDBDataMatrixBarcode")) {
        it.Kind = report::ItemKind::Barcode;
        it.Symbology = c.Get(QStringLiteral("QrBarcodeType")) == QLatin1String("qrDmQrCode") ? 58 : 71;
        it.ShowText = false;
        // At 96 pixels to the inch, a module of 4 pixels is 4 * 25.4 / 96, about 1.06 mm. A
        // missing or zero value counts as one pixel.
        it.Module = std::max(1, c.GetInt(QStringLiteral("Module"))) * 25.4 / 96.0; // a module is that many pixels
        it.Stretch = c.GetBool(QStringLiteral("Stretch"));
        if (cls == QLatin1String("TQrDataMatrixBarcode")) it.Text = c.Get(QStringLiteral("Barcode"));
        else it.DataField = c.Get(QStringLiteral("BarcodeDataField"));
    } else {
        return false; // classes the page engine does not print (text-mode cells, the script memo)
    }
    // Both properties hold tenths of a degree: 900 is 90 degrees. When an object has both, Degree
    // is read last and wins.
    if (c.Has(QStringLiteral("Escapment"))) it.Angle = c.GetDouble(QStringLiteral("Escapment")) / 10.0;
    if (c.Has(QStringLiteral("Degree"))) it.Angle = c.GetDouble(QStringLiteral("Degree")) / 10.0;
    if (c.Has(QStringLiteral("Frame.DrawTop"))) {
        it.FrameTop = c.GetBool(QStringLiteral("Frame.DrawTop"));
        it.FrameBottom = c.GetBool(QStringLiteral("Frame.DrawBottom"));
        it.FrameLeft = c.GetBool(QStringLiteral("Frame.DrawLeft"));
        it.FrameRight = c.GetBool(QStringLiteral("Frame.DrawRight"));
        it.FrameColor = color(c.Get(QStringLiteral("Frame.Color")), 0xff000000);
        it.FrameMm = std::max(1, c.GetInt(QStringLiteral("Frame.Width"))) * 0.2;
    }
    return true;
}

// Builds the printed item of one control and attaches its data and print handlers. Handlers are
// layered: a later step keeps the one already set and calls it first, so the order of the blocks
// below matters.
void TDizaynPreviewF::buildControl(report::PageReport& r, report::Band& band, TRaporNesnesi& c) {
    const QString cls = c.ClassName();
    report::ReportItem it;
    if (!TasarimOgesi(c, it)) return;
    db::DataSet* d = dataOf(c);
    if (it.Kind == report::ItemKind::DataText) {
        if (d) it.Data = rows(d);
        else if (cls == QLatin1String("TZtQrDBText")) it.Kind = report::ItemKind::Label; // prints its caption as it stands
    } else if (it.Kind == report::ItemKind::Computed) {
        // The function is made once, here, so that an aggregate registers once and keeps its
        // totals between rows. Line ends are reduced to a single character for the text layout.
        it.Value = [value = expressionValue(r, c, c.Get(QStringLiteral("Expression")))] {
            return value().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        };
    } else if (cls == QLatin1String("TQRDBImage")) {
        // the picture the row's field holds
        if (d) {
            const QString field = c.Get(QStringLiteral("DataField"));
            it.BeforePrint = [d, field](report::ReportItem& item, QString&, bool&) {
                // Read anew for each row. A null field, a missing field or the end of the data
                // gives an empty picture, so the picture of the row before does not appear again.
                db::Field* f = d->active() && !d->eof() ? d->findField(field) : nullptr;
                item.Image = f && !f->isNull() ? QImage::fromData(f->asBytes()) : QImage();
            };
        }
    } else if (cls == QLatin1String("TStDbBarCode")) {
        if (!d) return; // an unbound code prints nothing
        it.Data = rows(d);
    } else if (cls == QLatin1String("TQrDataMatrixBarcode")) {
        const QString expr = c.Get(QStringLiteral("Expression"));
        if (!expr.isEmpty()) it.Value = expressionValue(r, c, expr);
    } else if (cls == QLatin1String("TQrDBDataMatrixBarcode")) {
        // any field's display text is encoded; an empty one prints nothing
        if (!d) return;
        it.Data = rows(d);
    }
    // Comes after the database picture's handler, which the picture store's handler then wraps.
    // Only the detail kinds repeat per row, so only they get it.
    if (it.Kind == report::ItemKind::Picture &&
        (band.Kind == report::BandKind::Detail || band.Kind == report::BandKind::SubDetail))
        QrImageBag(c, it);
    const bool label = it.Kind == report::ItemKind::Label || it.Kind == report::ItemKind::DataText ||
                       it.Kind == report::ItemKind::Computed;
    const bool dbCode = cls == QLatin1String("TQrDBDataMatrixBarcode");
    if (label || dbCode) {
        // the print option: 0 only on the first page, 1 only on the last,
        // 2 not on the first, 3 not on the last, 4 (or none) on every page
        bool ok = false;
        int option = c.HintDeger(QStringLiteral("PRINTOPTION")).trimmed().toInt(&ok);
        if (!ok || option < 0 || option > 4 || dbCode) option = 4;
        // Makes output run its counting pass. The default option 4 does not need the page count
        // and saves that pass.
        if (option != 4) printOptions_ = true;
        const bool dataText = it.Kind == report::ItemKind::DataText || dbCode;
        const int tag = c.Tag();
        TZtRapor* comp = FZtRaporComponent;
        report::PageReport* rep = &r;
        it.BeforePrint = [this, comp, rep, option, dataText, dbCode, tag, d](report::ReportItem& item, QString& value,
                                                                             bool& print) {
            // a page label goes to the host first (a two-dimensional code does not)
            if (comp && !dbCode) comp->DoLabelPrint(item, value);
            // A positive tag prints a single character of the value, so a number can be spread
            // over separate boxes: tag 3 with "12345" prints "3". Past the end of the value the
            // text is empty.
            if (dataText && tag > 0) value = value.mid(tag - 1, 1);
            // A negative tag prints the field from a fixed row instead of the current one: tag -3
            // goes to the first row, moves on by 2 and reads the third. If there are fewer rows
            // the text is empty.
            if (dataText && tag < 0 && d && d->active()) {
                const db::Bookmark at = d->bookmark();
                d->disableControls();
                d->first();
                const int moved = d->moveBy(-tag - 1);
                db::Field* f = d->findField(item.DataField);
                value = moved == -tag - 1 && !d->eof() && f ? f->displayText() : QString();
                // The bookmark returns the dataset to the row being printed; without it the band
                // loop would go on from the wrong row.
                d->gotoBookmark(at);
                d->enableControls();
            }
            const int page = rep->PageNumber();
            // With five pages, option 1 prints on page 5 only and option 3 on pages 1 to 4. The
            // flag is only ever cleared here, so an item already refused is not brought back.
            const bool hide = (option == 0 && page != 1) || (option == 1 && page != FPageCount) ||
                              (option == 2 && page == 1) || (option == 3 && page == FPageCount);
            if (hide) print = false;
        };
    }
    if (cls == QLatin1String("TZtQrLabel") || cls == QLatin1String("TZtQrDBText")) {
        // the text starts where its direction and alignment put it, turned by the escapement
        const TZtLabelDir dir = LabelDir(c.Get(QStringLiteral("Direction")));
        const TZtLabelAlign align = LabelAlign(c.Get(QStringLiteral("Alignment")));
        const int escapment = c.GetInt(QStringLiteral("Escapment"));
        const bool autoSize = c.GetBool(QStringLiteral("AutoSize")) && c.Get(QStringLiteral("Align")) == QLatin1String("alNone");
        // The design rectangle is copied because the handler below overwrites the item's own
        // rectangle. Each print starts again from this copy, so positions do not drift from row to
        // row.
        const QRectF control = it.Rect;
        it.Alignment = Qt::AlignLeft | Qt::AlignTop;
        it.WordWrap = false;
        auto own = it.BeforePrint;
        it.BeforePrint = [own, dir, align, escapment, autoSize, control](report::ReportItem& item, QString& value,
                                                                         bool& print) {
            // The earlier handler runs first, since it may change the value and the text can be
            // measured only when it is final.
            if (own) own(item, value, print);
            constexpr double pxPerMm = 96 / 25.4;
            QFont font(item.Font);
            font.setPointSizeF(item.PointSize);
            font.setBold(item.Bold);
            font.setItalic(item.Italic);
            font.setUnderline(item.Underline);
            const QSize extent = YaziBoyu(value, font);
            // Measuring is done in screen pixels, about 3.78 to the millimetre: a control 50 mm
            // wide is 189 pixels. With automatic size the text's own extent replaces the control's
            // size, in both units.
            QSize size(YuvarlaCift(control.width() * pxPerMm), YuvarlaCift(control.height() * pxPerMm));
            QSizeF units = control.size();
            if (autoSize) {
                size = OtomatikBoyut(dir, extent);
                units = QSizeF(size) / pxPerMm;
            }
            // placed in whole millimetres and cut to the control's rectangle
            const QPoint at = BirimNoktasi(YaziNoktasi(dir, align, size, extent), size.height(), units.height(), pxPerMm);
            const QRectF box = YaziKutusu(at, QSizeF(extent) / pxPerMm, escapment);
            item.Rect = box.translated(control.topLeft());
            item.Clip = QRectF(control.topLeft(), units);
            item.WholeMm = true;
            item.Angle = escapment / 10.0;
        };
    }
    band.add(std::move(it));
}

// Gives a picture control a handler that fetches its image from one of the host's file stores. The
// hints supply a prefix and a store number; without a prefix or a valid number the control is left
// as it was.
void TDizaynPreviewF::QrImageBag(const TRaporNesnesi& c, report::ReportItem& it) {
    const QString prefix = c.HintDeger(QStringLiteral("DATAPREFIX"));
    bool ok = false;
    const int n = c.HintDeger(QStringLiteral("DATADBDOSYA")).trimmed().toInt(&ok);
    if (prefix.trimmed().isEmpty() || !ok || n < 1) return;
    QrBagImageVar = true;
    TZtRapor* comp = FZtRaporComponent;
    // Stores are numbered from 1, so number 1 is element 0. A number beyond the list gives no
    // store, and the handler then leaves the picture alone.
    IDBDosyaDeposu* store = comp && n <= int(comp->ZtDbDosyaAllComp.size()) ? comp->ZtDbDosyaAllComp[n - 1] : nullptr;
    const QString ds = c.HintDeger(QStringLiteral("DATASET")), df = c.HintDeger(QStringLiteral("DATAFIELD"));
    auto own = it.BeforePrint;
    it.BeforePrint = [comp, store, prefix, ds, df, own](report::ReportItem& item, QString& value, bool& print) {
        if (own) own(item, value, print);
        if (!store) return;
        auto field = [comp](const QString& name, const QString& fieldName, bool& found) {
            db::DataSet* d = nullptr;
            if (comp && !name.isEmpty()) comp->DoGetDataSet(name, d);
            // Tells whether there was a row to read. A field missing from an existing row still
            // counts as found and gives an empty text.
            found = d && d->active() && !d->isEmpty();
            db::Field* f = found ? d->findField(fieldName) : nullptr;
            return f ? f->asString() : QString();
        };
        if (prefix.startsWith(QLatin1String("BLKODU="))) {
            // "BLKODU=" and the key, whose GETVALUE(name.field) markers take the row's values;
            // a row without a key prints no picture (not the one of the row before)
            QString text = prefix.mid(7);
            QImage image;
            // Each marker is replaced by the row's value and the whole text is then tried as a
            // key: "GETVALUE(STOK.KOD)" with the value 42 becomes "42" and fetches picture 42. A
            // marker without data is stepped over, and the position moves past an inserted value
            // so that it is not searched again.
            for (qsizetype at = 0; (at = text.indexOf(QLatin1String("GETVALUE("), at)) >= 0;) {
                const qsizetype end = text.indexOf(QLatin1Char(')'), at);
                if (end < 0) break;
                const QString marker = text.mid(at + 9, end - at - 9);
                bool found = false;
                const QString v = field(marker.section(QLatin1Char('.'), 0, 0), marker.section(QLatin1Char('.'), 1), found);
                if (!found) {
                    at = end;
                    continue;
                }
                text.replace(at, end - at + 1, v);
                at += v.size();
                bool whole = false;
                const qlonglong key = text.trimmed().toLongLong(&whole);
                if (whole && key > 0) image = store->ResimAl(key);
            }
            item.Image = image;
            return;
        }
        QString code = prefix;
        // The field's text takes the place of "%ad": the prefix "urun_%ad" with the value 15 asks
        // the store for "urun_15", together with the picture extensions below.
        if (!ds.isEmpty() && !df.isEmpty() && code.contains(QLatin1String("%ad"))) {
            bool found = false;
            code.replace(QLatin1String("%ad"), field(ds, df, found));
        }
        item.Image = store->ResimAl(code, {QStringLiteral(".bmp"), QStringLiteral(".jpg"), QStringLiteral(".jpeg"),
                                           QStringLiteral(".png"), QStringLiteral(".pneg")});
    };
}

// Attaches the row-dependent behaviour of a report: for the first report, when it is an invoice, a
// fixed number of rows per page; otherwise the styles, page breaks and switches that fields of the
// row ask for. An invoice returns early and gets none of the latter.
void TDizaynPreviewF::handlers(report::PageReport& r, TRaporNesnesi& qr, bool first) {
    db::DataSet* master = dataOf(qr);
    report::Band* detail = r.band(report::BandKind::Detail);
    auto count = [](report::BandData* d) {
        auto* rows = dynamic_cast<DataSetRows*>(d);
        // The value -1 means that the number of rows is unknown. It never equals a row counter, so
        // a page break is then not held back at the end.
        return rows && rows->ds && rows->ds->active() ? rows->ds->recordCount() : -1;
    };
    if (first && IsFatura(&qr)) {
        bool ok = false;
        int n = qr.HintDeger(QStringLiteral("HAREKETSAYISI")).trimmed().toInt(&ok);
        if (!ok || n <= 0) n = 10;
        double area = qr.HintDeger(QStringLiteral("HAREKETALANIYUKSEKLIK")).trimmed().toDouble(&ok);
        if (!ok) area = 100;
        FHareketSayisi = n;
        // Kept in tenths, as the handlers divide by 10 again: an area of 120 for 12 rows gives 100
        // here and a row height of 10.
        rowHeight_ = 10 * area / n;
        // after every FHareketSayisi rows a new page, unless the rows end
        // there (a sub-detail's rows counted against its own rows); the
        // detail counts every row, the others only the rows they printed
        auto after = [this, count](bool always) {
            return [this, count, always](report::Band& b, bool printed) {
                if (!printed && !always) return;
                ++FRecordNumber;
                const int total = count(b.Kind == report::BandKind::SubDetail ? b.Data : reports_.front()->Data);
                // With 10 rows to a page, 12 rows break after the tenth. Twenty rows break after
                // the tenth but not after the twentieth, which would leave an empty last page.
                if (FRecordNumber != total && FRecordNumber % FHareketSayisi == 0) reports_.front()->NewPage();
            };
        };
        if (detail) {
            detail->Tag = n;
            detail->BeforePrint = [this, &qr](report::Band& b, bool&) {
                if (DynamicSubDetailVar) DetaySubDetailDatasetOpen(qr);
                // Set before each print, so that the rows fill the movement area evenly whatever
                // height the design gives. A child band gets the same height as its detail.
                b.Height = rowHeight_ / 10;
                if (b.Child) b.Child->Height = rowHeight_ / 10;
            };
            detail->AfterPrint = after(true);
            if (detail->Child) detail->Child->AfterPrint = after(false);
        }
        for (const auto& b : r.bands())
            if (b->Kind == report::BandKind::SubDetail) b->AfterPrint = after(false);
        return;
    }
    if (!detail) return;
    // the barcode step of the band (its "BAS" rule) only when the design has
    // barcodes and its first report a detail band
    if (first) {
        // Worked out once, over the whole design, and used by the handlers of later reports too.
        BarkodIslemVar = false;
        for (const auto& c : controls_)
            c->Walk([&](TRaporNesnesi& o) {
                if (!isTemplate(o) && o.Parent &&
                    (o.ClassName() == QLatin1String("TStBarCode") || o.ClassName() == QLatin1String("TStDbBarCode")))
                    BarkodIslemVar = true;
            });
    }
    // data-driven band styles, page breaks and hidden controls
    detail->BeforePrint = [this, master, &r, &qr](report::Band& b, bool&) {
        // Comes before the test of the master, so the sub-details have the rows of this record by
        // the time their bands print.
        if (DynamicSubDetailVar) DetaySubDetailDatasetOpen(qr);
        if (!master || !master->active()) return;
        if (db::Field* ek = master->findField(QStringLiteral("QR_EK")); ek && !ek->displayText().trimmed().isEmpty()) {
            QStringList pieces = ek->displayText().split(QLatin1Char('|'));
            // Directives are closed by "|", as in "COLOR=clRed|FONT.STYLE=BOLD|". Splitting leaves
            // an empty piece at the end, which is dropped here.
            pieces.removeLast(); // the text after the last "|" is no directive
            // Cleared before the directives are applied, so that bold type asked for by an earlier
            // row does not carry over to this one.
            for (report::ReportItem& it : b.Items) it.Bold = it.Italic = it.Underline = false;
            for (const QString& p : pieces) {
                const QString v = p.mid(p.indexOf(QLatin1Char('=')) + 1);
                // The start of the piece is compared, because "FONT.COLOR=" contains "COLOR=" as
                // well and must reach its own branch.
                if (p.left(6) == QLatin1String("COLOR=")) b.Fill = color(v, b.Fill);
                else if (p.contains(QLatin1String("FONT.SIZE=")))
                    for (report::ReportItem& it : b.Items) it.PointSize = std::max(1.0, v.toDouble());
                else if (p.contains(QLatin1String("FONT.COLOR=")))
                    for (report::ReportItem& it : b.Items) it.Color = color(v, it.Color);
                else if (p.contains(QLatin1String("FONT.STYLE=")))
                    for (report::ReportItem& it : b.Items) {
                        if (v == QLatin1String("BOLD")) it.Bold = true;
                        if (v == QLatin1String("ITALIC")) it.Italic = true;
                        if (v == QLatin1String("UNDERLINE")) it.Underline = true;
                    }
            }
        }
        if (db::Field* k = master->findField(QStringLiteral("QR_KOMUT")); k && k->displayText() == QLatin1String("NEWPAGE"))
            r.NewPage();
        if (db::Field* bas = BarkodIslemVar ? master->findField(QStringLiteral("BAS")) : nullptr)
            for (report::ReportItem& it : b.Items) it.Enabled = !bas->asBoolean();
    };
}

// The report's dynamic sub-details opened again for the current row of its
// dataset.
void TDizaynPreviewF::DetaySubDetailDatasetOpen(const TRaporNesnesi& qr) {
    TZtRapor* comp = FZtRaporComponent;
    IRaporBetik* s = comp ? comp->PSScript() : nullptr;
    // Dynamic datasets exist only through the script engine, so without one there is nothing to
    // reopen.
    if (!s) return;
    const QString master = qr.HintDeger(QStringLiteral("DATASET"));
    for (const auto& c : qr.Children())
        c->Walk([&](TRaporNesnesi& o) {
            if (o.ClassName() != QLatin1String("TQRSubDetail") || isTemplate(o)) return;
            const QString db = o.HintDeger(QStringLiteral("DYNAMICDATASETDB")), name = o.HintDeger(QStringLiteral("DYNAMICDATASETNAME")),
                          sql = o.HintDeger(QStringLiteral("DYNAMICDATASETSQL"));
            if (!db.trimmed().isEmpty() && !name.trimmed().isEmpty() && !sql.trimmed().isEmpty())
                s->DynamicDatasetOpen(*comp, db, name, sql, master);
        });
}

// Returns the function that yields an expression's text at print time. A plain expression is
// evaluated on the spot. One with an aggregate also gets totals that grow as the report moves
// through its rows, and printing then shows what has been gathered so far.
std::function<QString()> TDizaynPreviewF::expressionValue(report::PageReport& r, const TRaporNesnesi& c,
                                                          const QString& expr) {
    if (!HasAggregate(expr)) return [this, expr] { return evaluate(expr); };
    // Shared by the list entry, which adds rows, and the returned function, which reads and may
    // reset the totals.
    auto values = std::make_shared<TQRAggregates>();
    toplamlar_.push_back(Toplam{&r, c.Get(QStringLiteral("Master")).trimmed(), expr, values});
    const bool reset = c.GetBool(QStringLiteral("ResetAfterPrint"));
    // The hooks are set once per report. They go through the whole list when called, so aggregates
    // registered later for the same report are served too.
    if (!r.RecordAdvance) {
        r.RunStart = [this](report::PageReport& rep) {
            // Totals return to zero at each start of a run. Without this the counting pass would
            // leave its sums in the printed report.
            for (Toplam& t : toplamlar_)
                if (t.Rapor == &rep) t.Degerler->Reset();
        };
        r.RecordAdvance = [this](report::PageReport& rep, report::Band* master) {
            for (Toplam& t : toplamlar_) {
                if (t.Rapor != &rep) continue;
                // A row counts only for aggregates that belong to the level that moved: a
                // sub-detail's by band name, the report's own by an empty Master or the report's
                // name. Otherwise a detail total would also grow with each sub-detail row.
                const bool own = master ? t.Master.compare(master->Name, Qt::CaseInsensitive) == 0
                                        : t.Master.isEmpty() || t.Master.compare(rep.Name, Qt::CaseInsensitive) == 0;
                if (own) evaluate(t.Ifade, t.Degerler.get(), true);
            }
        };
    }
    return [this, expr, values, reset] {
        const QString text = evaluate(expr, values.get());
        // Resetting after the text is made gives totals per group: rows of 10 and 20 print 30, and
        // a following row of 5 then prints 5 instead of 35.
        if (reset) values->Reset();
        return text;
    };
}

// An expression over the bound datasets and the registered library; a
// failed one prints its error text.
QString TDizaynPreviewF::evaluate(const QString& expr, TQRAggregates* aggregates, bool accumulate) const {
    TQREvEnvironment env;
    env.Aggregates = aggregates;
    env.Accumulate = accumulate;
    env.ZtGenel = FZtRaporComponent ? FZtRaporComponent->ZtGenel : nullptr;
    env.FieldOf = [this](const QString& data, const QString& field) -> db::Field* {
        db::DataSet* ds = nullptr;
        // Names stored by bind come first, since those expressions were rewritten to them; the
        // host is asked for the rest. A closed dataset counts as having no field, so no value is
        // read from it.
        if (const auto d = byName_.find(data.toUpper()); d != byName_.end()) ds = d->second;
        else if (FZtRaporComponent) FZtRaporComponent->DoGetDataSet(data, ds); // a data name inside a call
        return ds && ds->active() ? ds->findField(field) : nullptr;
    };
    return EvaluateExpression(expr, env).Text();
}

} // namespace rapor
