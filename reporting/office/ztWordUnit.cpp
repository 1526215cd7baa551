/*
 * Fills a template document with database values: bracketed keys such as [STOK.KOD] are read from
 * the text, checked against the datasets, and replaced by values, tables or repeated rows.
 * ReadKeyFromFile opens the template in a Word or Writer wrapper and builds FAnahtarList; Compare
 * and WordFileCreate work from that list and raise an error when no keys were read. WordFileCreate
 * first cuts out the last-page blocks, fills the main document, then fills the blocks and appends
 * them before saving. WordTipi selects the wrapper throughout, and FIslemiDurdur, set from the
 * progress window, ends the record loops early. The report engine reaches all this through the
 * template object registered at the end.
 */
#include "reporting/office/ztWordUnit.h"

#include "core/general/ZtGenel.h"
#include "core/util/TUtils.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/office/OfisBelge.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QThread>
#include <QVBoxLayout>
#include <atomic>
#include <stdexcept>

namespace {

// Carries the message as UTF-8, which is how the catch in the template engine turns it back into a
// QString. Callers use it to leave from any depth, so what must be undone on the way is held in
// guard objects.
[[noreturn]] void fail(const QString& msg) { throw std::runtime_error(msg.toStdString()); }

// Three cell marks and a blank: the bullet of a report line.
const QString kMadde = QString(3, QChar(7)) + QLatin1Char(' ');

// Keeps the order of the names and drops blank entries: "KOD, ,AD" gives KOD and AD, so a stray
// comma adds no empty column or value.
QStringList alanListesi(const QString& s) {
    QStringList out;
    for (const QString& a : s.split(QLatin1Char(','))) {
        const QString t = a.trimmed();
        if (!t.isEmpty()) out << t;
    }
    return out;
}

// The widget's own middle is taken off the middle of the free screen area, which gives the top
// left corner that move expects. Without a screen the window stays where it is.
void ortala(QWidget& w) {
    if (const QScreen* s = QGuiApplication::primaryScreen()) w.move(s->availableGeometry().center() - w.rect().center());
}

// The format of the text at a place of a paragraph.
office::CharFormat bicim(const office::Paragraph& p, int at) {
    // Runs that are not text also advance pos, because they take up places in the paragraph too.
    // If no text run covers the place, the first text run gives the format, and a paragraph
    // without text gives the default one.
    int pos = 0;
    for (const office::Run& r : p.runs) {
        if (r.kind == office::Run::Text && at >= pos && at < pos + r.length()) return r.fmt;
        pos += r.length();
    }
    for (const office::Run& r : p.runs)
        if (r.kind == office::Run::Text) return r.fmt;
    return {};
}

// Every occurrence of key (case ignored) in d, or the first, becomes value.
bool degistir(office::Document& d, const QString& key, const QString& value, bool hepsi) {
    bool any = false;
    int from = 0, e = 0;
    for (int s = d.find(key, from, false, false, &e); s >= 0; s = d.find(key, from, false, false, &e)) {
        // A refused replacement moves the search one place on; without that the same occurrence
        // would be found again forever.
        if (!d.replace(s, e, value)) {
            from = s + 1;
            continue;
        }
        any = true;
        if (!hepsi) break;
        // The search goes on behind the inserted value, so a value that itself contains the key is
        // not replaced again and the loop ends. With an empty value it goes on at s, where the
        // following text now begins.
        from = s + int(value.size());
    }
    return any;
}

// The rows of values at [s, e) of d: a table in a body paragraph; in a table
// cell, where the model holds no table, one line per row with the values
// separated by tabs (as a table nested in a cell is read from a file).
void tabloKoy(office::Document& d, int s, int e, const std::vector<QStringList>& rows, int cols, const QString& ad) {
    office::ParaSpan span;
    if (!d.locate(s, e, span)) return;
    if (span.ref.inTable()) {
        QStringList lines;
        for (const QStringList& r : rows) lines << r.join(QLatin1Char('\t'));
        // Each row ends up as a paragraph of its own inside the cell, since character 13 is the
        // paragraph mark of the text form.
        d.replace(s, e, lines.join(QChar(13)));
        return;
    }
    // The format is read before insertTable removes the key, so that the cells look like the key
    // did.
    const office::CharFormat f = bicim(d.para(span.ref), s - span.start);
    // A table needs at least one row and one column, also when rows or cols is 0; the width is
    // that of the text area of the page.
    office::Table t = office::Table::make(std::max<int>(1, int(rows.size())), std::max(1, cols), ofis::textWidth(d.page));
    t.name = ad;
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < cols && c < rows[size_t(r)].size(); ++c) {
            const QString& v = rows[size_t(r)][c];
            // An empty value adds no run, so the cell keeps its bare paragraph. Rows shorter than
            // cols leave their last cells empty in the same way.
            if (!v.isEmpty()) t.rows[size_t(r)][size_t(c)].paras[0].runs.push_back(office::Run{office::Run::Text, v, f, -1});
        }
    d.insertTable(s, e, t);
}

// Puts a finished table at [s, e). In a body paragraph it goes in as it is, with its formats;
// inside a cell it is first reduced to plain values, which the other overload writes as
// tab-separated lines.
void tabloKoy(office::Document& d, int s, int e, const office::Table& t) {
    office::ParaSpan span;
    if (!d.locate(s, e, span)) return;
    if (!span.ref.inTable()) {
        d.insertTable(s, e, t);
        return;
    }
    std::vector<QStringList> rows;
    for (const auto& row : t.rows) {
        QStringList r;
        for (const office::Cell& c : row) {
            QStringList ps;
            // Several paragraphs of one cell are joined by blanks, because a paragraph mark within
            // a value would break the one line per row.
            for (const office::Paragraph& p : c.paras) ps << p.plain();
            r << ps.join(QLatin1Char(' '));
        }
        rows.push_back(r);
    }
    tabloKoy(d, s, e, rows, t.colCount(), t.name);
}

// A document of the blocks, ending with a paragraph as a body must.
office::Document parcaBelge(const office::Document& like, std::vector<office::Block> blocks) {
    office::Document m;
    // Page and defaults are taken over so that the part is laid out like its source. The picture
    // list is not: picture runs keep the source's indexes, which hold again once the blocks return
    // there, and a caller that writes the part to a file must add the pictures itself.
    m.page = like.page;
    m.defaults = like.defaults;
    m.body = std::move(blocks);
    if (m.body.empty() || !std::holds_alternative<office::Paragraph>(m.body.back())) m.body.push_back(office::Paragraph());
    return m;
}

// The key's table and its row, 0-based; -1 when the key is in no table.
struct TabloYeri {
    int block = -1, row = -1;
};
TabloYeri tabloYeri(const office::Document& d, int pos) {
    office::ParaSpan s;
    if (!d.locate(pos, s) || !s.ref.inTable()) return {};
    return {s.ref.block, s.ref.row};
}

// The pictures of blocks moved to a document whose list grew by kayma before them.
void resimKaydir(std::vector<office::Block>& body, int kayma) {
    auto kaydir = [kayma](office::Paragraph& p) {
        // With two pictures already in the target, kayma is 2 and a run pointing to picture 0
        // points to picture 2 afterwards. Runs with a negative index have no picture and stay
        // unchanged.
        for (office::Run& r : p.runs)
            if (r.kind == office::Run::Picture && r.picture >= 0) r.picture += kayma;
    };
    for (office::Block& b : body) {
        if (auto* p = std::get_if<office::Paragraph>(&b)) {
            kaydir(*p);
            continue;
        }
        for (auto& row : std::get<office::Table>(b).rows)
            for (office::Cell& c : row)
                for (office::Paragraph& p : c.paras) kaydir(p);
    }
}

// Shared by all objects of the process and atomic, so that objects made in different threads still
// get different numbers.
std::atomic<int> calismaSayaci{0};

} // namespace

// ------------------------------------------------------------------ unit routines
bool TAnahtarList::TabloVarmi(const QString& aTabloAdi) const {
    // The comparison is exact, including case.
    return std::any_of(begin(), end(), [&](const TAnahtarRec& r) { return r.TabloAdi == aTabloAdi; });
}

// Splits a file name into drive, folder, name and extension: "C:/rapor/a.b.odt" gives "C:",
// "/rapor/", "a.b" and ".odt". The folder part comes out with a slash at both ends and the
// extension keeps its dot.
TFileInfoRec DosyaBilgisiAl(const QString& aFileName) {
    const QFileInfo fi(aFileName);
    TFileInfoRec r;
    QString yol = QDir::fromNativeSeparators(fi.path());
    if (yol.size() >= 2 && yol[1] == QLatin1Char(':')) {
        r.Surucu = yol.left(2);
        yol = yol.mid(2);
    }
    if (!yol.startsWith(QLatin1Char('/'))) yol.prepend(QLatin1Char('/'));
    if (!yol.endsWith(QLatin1Char('/'))) yol += QLatin1Char('/');
    r.Yol = yol;
    const QString ad = fi.fileName();
    // Only a dot after the first character starts an extension, so a name like ".ayar" is all name
    // and has no extension.
    const int nokta = int(ad.lastIndexOf(QLatin1Char('.')));
    r.Dosya = nokta > 0 ? ad.left(nokta) : ad;
    r.Uzanti = nokta > 0 ? ad.mid(nokta) : QString();
    return r;
}

// Deletes the lock files the office program leaves beside an open document: for "rapor.odt" that
// is ".~lock.rapor.odt#". They are looked for in the temporary folders and in the file's own
// folder; a missing one is ignored. With DosyaKalsin false the document itself goes too.
void KilitDosyaSil(const QString& aFileName, bool DosyaKalsin) {
    const QString ad = QFileInfo(aFileName).completeBaseName();
    const QString kilit = QStringLiteral(".~lock.") + ad + QStringLiteral(".odt#");
    QStringList klasorler{TZtGenelCmp::ProgramDizini() + QStringLiteral("Temp/")};
    if (ZtGenel1) klasorler << ZtGenel1->TempDizini();
    // The folder texts are joined directly to the file name, so each of them has to end with a
    // slash.
    for (const QString& k : klasorler) {
        QFile::remove(k + QStringLiteral(".~lock.Yeni.odt#"));
        QFile::remove(k + kilit);
    }
    QFile::remove(QFileInfo(aFileName).absolutePath() + QLatin1Char('/') + kilit);
    if (!DosyaKalsin) QFile::remove(aFileName);
}

// Case does not matter, and just the last extension counts: "A.DOC" is true, "a.docx" is false.
bool SablonDocMu(const QString& aFileName) { return QFileInfo(aFileName).suffix().toLower() == QLatin1String("doc"); }

QString DocOkunamiyorMesaji(const QString& aFileName) {
    return QStringLiteral("%1: .doc biçimi okunamıyor; belgeyi .docx olarak kaydedin.").arg(QFileInfo(aFileName).fileName());
}

// ------------------------------------------------------------------ life
TztWordRapor::TztWordRapor(const QString& aSourceFileName)
    : FSourceFileName(aSourceFileName), tmpParamComp(std::make_unique<QObject>()) {
    // Process number and running number together, such as "4312-1", keep the working files of two
    // runs apart in the shared temporary folder.
    FRunTag = QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(++calismaSayaci);
}

// The documents are closed before the files are deleted, so that no wrapper still holds one of
// them. AfterClose runs while its wrapper still exists, and gets the name given to the
// constructor, whereas AfterOpen gets the name that was really opened.
TztWordRapor::~TztWordRapor() {
    IlerlemeFormuSil();
    if (FMSWord) {
        FMSWord->CloseDocument();
        if (AfterClose) AfterClose(*this, FSourceFileName);
        FMSWord.reset();
    }
    if (FOOWord) {
        FOOWord->CloseDocument();
        if (AfterClose) AfterClose(*this, FSourceFileName);
        FOOWord.reset();
    }
    for (const QString& f : FGeciciDosyalar) QFile::remove(f);
    for (const QString& f : FBlokDosyalari) QFile::remove(f);
}

// The object's own ZtGenel goes before the global ZtGenel1, and the system's temporary folder is
// the last choice. The folder is created if needed, and a slash is added to the system path
// because callers append the file name directly.
QString TztWordRapor::TempDizini() const {
    QString d;
    if (ZtGenel) d = ZtGenel->TempDizini();
    else if (ZtGenel1) d = ZtGenel1->TempDizini();
    else d = QDir::tempPath() + QLatin1Char('/');
    QDir().mkpath(d);
    return d;
}

// Gives names such as "~ab~4312-1-2.odt" when ek is "2.odt".
QString TztWordRapor::calismaAdi(const QString& ek) const {
    return TempDizini() + QStringLiteral("~ab~") + FRunTag + QLatin1Char('-') + ek;
}

// Only sets the flag: the loops over the records look at it before each record and end by
// themselves. WordFileCreate does not break off, so the file is still saved with what was filled
// by then.
void TztWordRapor::SetIslemiDurdur(bool Value) {
    FIslemiDurdur = Value;
    if (tmpBeniDurdurBtn) {
        tmpBeniDurdurBtn->setText(QStringLiteral("İşlem Durduruldu"));
        // The event loop must run once for the new caption to be painted; the pause then leaves it
        // readable for half a second.
        QCoreApplication::processEvents();
        QThread::msleep(500);
    }
}

// Both wrappers may exist at the same time, so WordTipi decides whose document is meant. It raises
// an error instead of giving back nothing, which is why callers use the reference without a check.
office::Document& TztWordRapor::doc() {
    office::Document* d = nullptr;
    if (WordTipi == wtMSWord && FMSWord) d = FMSWord->Document();
    if (WordTipi == wtOOWord && FOOWord) d = FOOWord->OfficeDocument();
    if (!d) fail(QStringLiteral("Açık bir şablon belgesi yok."));
    return *d;
}

// ------------------------------------------------------------------ keys
void TztWordRapor::ReadKeyFromFile(const QString& aFileName, TWordTip aType) {
    // A stop asked for in an earlier run must not end the loops of this one.
    FIslemiDurdur = false;
    if (!QFileInfo::exists(aFileName)) fail(aFileName + QStringLiteral(" dosyası yok"));
    WordTipi = aType;
    FEditor.clear();
    if (SablonDocMu(aFileName)) {
        // A .doc file and a failed opening return without an exception and leave FOpened as it
        // was. On a new object, Compare and WordFileCreate then refuse to work.
        ofis::showFailure(DocOkunamiyorMesaji(aFileName));
        return;
    }
    bool acildi = false;
    if (aType == wtMSWord) {
        if (!FMSWord) FMSWord = std::make_unique<TZtMSWordExport>();
        acildi = FMSWord->Open(aFileName);
    } else {
        if (!FOOWord) FOOWord = std::make_unique<TZtOOWordExport>();
        acildi = FOOWord->Open(aFileName);
    }
    if (!acildi) return;
    FOpened = true;
    // The event comes before the text is read, so keys that a handler adds to the document are
    // found as well.
    if (AfterOpen) AfterOpen(*this, aFileName);
    AnahtarlariAyikla(doc().text());
}

// Keys lie inside one paragraph: a "[" whose "]" comes after a paragraph or
// cell mark starts no key. A bracketed text without "." is no key.
void TztWordRapor::AnahtarlariAyikla(const QString& Metin) {
    FOpened = true;
    FAnahtarList.clear();
    // Kept for the brace check in Compare. The cell marks become blanks here, while the keys below
    // are cut from the unchanged text.
    FEditor = QStringList{QString(Metin).replace(QChar(7), QLatin1Char(' '))};
    const QString& t = Metin;
    int pos = 0;
    while (pos < t.size()) {
        int i = int(t.indexOf(QLatin1Char('['), pos));
        if (i < 0) break;
        const int j = int(t.indexOf(QLatin1Char(']'), i));
        if (j < 0) break;
        const int son = int(t.lastIndexOf(QLatin1Char('['), j));
        // The last "[" before the "]" counts, so "[not [STOK.KOD]" gives the key "[STOK.KOD]" and
        // the first bracket stays text.
        i = std::max(i, son);
        const QString key = t.mid(i, j - i + 1);
        if (key.contains(QChar(13)) || key.contains(QChar(7)) || key.contains(QLatin1Char('\n'))) {
            pos = i + 1;
            continue;
        }
        pos = j + 1;
        const int nokta = int(key.indexOf(QLatin1Char('.')));
        if (nokta < 0) continue;
        // A sign after the bracket is not part of the table name. In "[$STOK.KOD,AD]" the dot is
        // at 6 and bas is 2, so the table is the four characters STOK and the fields are "KOD,AD";
        // CokAlan and CokKayit are both set.
        const bool isaretli = key.size() > 1 && QStringLiteral("$@#").contains(key[1]);
        const int bas = isaretli ? 2 : 1;
        TAnahtarRec r;
        r.Anahtar = key;
        r.TabloAdi = key.mid(bas, nokta - bas).remove(QLatin1Char('.')).trimmed();
        r.Alanlar = key.mid(nokta + 1).remove(QLatin1Char(']')).trimmed();
        r.CokAlan = r.Alanlar.contains(QLatin1Char(',')) || r.Alanlar.contains(QLatin1Char('*'));
        r.CokKayit = key.contains(QLatin1Char('$'));
        r.SatirKopyasi = key.contains(QLatin1Char('@'));
        // A key that occurs twice is listed twice. Filling a Word document depends on this,
        // because there each entry replaces one occurrence.
        FAnahtarList.push_back(r);
    }
}

// ------------------------------------------------------------------ data
db::DataSet* TztWordRapor::TabloDataSetiBul(const QString& aTablo) {
    // Every lookup of a table also moves the progress display and handles waiting events, which is
    // what lets the stop button react during a long fill. Event handlers can therefore run in the
    // middle of a fill.
    IlerlemeGoster();
    QCoreApplication::processEvents();
    // Once this event is set its answer is final: the list of known datasets is not searched, even
    // if the handler finds nothing.
    if (OnGetDataSet) {
        db::DataSet* ds = nullptr;
        OnGetDataSet(*this, aTablo, ds);
        return ds;
    }
    // The names in this list were put in upper case when it was set, and the comparison is exact,
    // so a table name matches here only when the key has it in upper case.
    for (int i = 0; i < FKTabloAdlari.size() && i < int(FKDataSet.size()); ++i)
        if (FKTabloAdlari[i] == aTablo) return FKDataSet[size_t(i)];
    return nullptr;
}

void TztWordRapor::SetKullanilabilirDataSetListesi(const QStringList& aAdlar, const std::vector<db::DataSet*>& aDataSetler) {
    FKTabloAdlari.clear();
    FKDataSet.clear();
    for (int i = 0; i < aAdlar.size(); ++i) {
        FKTabloAdlari << aAdlar[i].toUpper();
        // A name without a dataset gets a null entry, which keeps both lists at the same length
        // and a name's index valid in both.
        FKDataSet.push_back(i < int(aDataSetler.size()) ? aDataSetler[size_t(i)] : nullptr);
    }
}

// Gives an empty text when table and field exist, otherwise the message. With cmVeriKont the
// message is short, because AlanDegeriAl puts it into the document in place of the value; the
// other modes give a full line for the list of Compare.
QString TztWordRapor::AnahtarAlanKontrol(const QString& aTablo, const QString& aAlan, const QString& aAnahtar,
                                         TCompareMetot aMetot) {
    db::DataSet* ds = TabloDataSetiBul(aTablo);
    if (!ds) return aMetot == cmVeriKont ? aTablo + QStringLiteral(" Yok")
                                         : kMadde + aAnahtar + QStringLiteral(" »» ") + aTablo + QStringLiteral(" Tablosu Yok.");
    // Only cmDosyaKont accepts a closed table; with the other modes this message comes before any
    // look at the fields.
    if (!ds->active() && aMetot != cmDosyaKont) return aTablo + QStringLiteral(" Tablosu Kapalı");
    if (aAlan.trimmed() == QLatin1String("*")) return {};
    // a closed query has no fields to ask yet
    if (!ds->active() && ds->fieldCount() == 0) return {};
    if (!ds->findField(aAlan.trimmed()))
        return aMetot == cmVeriKont ? aAlan + QStringLiteral(" Yok. ")
                                    : kMadde + aAnahtar + QStringLiteral(" »» ") + aAlan + QStringLiteral(" Alanı Yok.");
    return {};
}

// Asks three sources in order: OnSetVeriEvent, whose answer counts as soon as it sets cik, even if
// empty; OnGetParam, whose answer counts if it is not empty; and last the field of the dataset.
QString TztWordRapor::AlanDegeriAl(const QString& aTablo, const QString& aAlan) {
    if (OnSetVeriEvent) {
        QString s;
        bool cik = false;
        OnSetVeriEvent(*this, aTablo, aAlan, s, cik);
        if (cik) return s;
    }
    if (OnGetParam) {
        // The event takes the pointer by reference, so it gets a local copy; a handler that
        // assigns another object does not touch the owned one.
        QObject* c = tmpParamComp.get();
        QString v;
        OnGetParam(*this, c, aAlan, v);
        if (!v.isEmpty()) return v;
    }
    const QString hata = AnahtarAlanKontrol(aTablo, aAlan, QString(), cmVeriKont);
    // The message is returned as the value, so a missing field shows up in the finished document
    // where its value would stand.
    if (!hata.isEmpty()) return hata;
    try {
        db::DataSet* ds = TabloDataSetiBul(aTablo);
        db::Field* f = ds ? ds->findField(aAlan.trimmed()) : nullptr;
        return f ? f->displayText() : QString();
    } catch (const std::exception&) {
        // A field that fails while giving its text leaves an empty value instead of ending the
        // whole fill.
        return {};
    }
}

QString TztWordRapor::BirlesikDeger(const QString& aTablo, const QString& aAlanlar) {
    QString v;
    // Each value gets a blank before it, the first one too: 12 and Vida become " 12 Vida".
    for (const QString& a : alanListesi(aAlanlar)) v += QLatin1Char(' ') + AlanDegeriAl(aTablo, a);
    return v;
}

QString TztWordRapor::TabloAlanlari(const QString& aTablo) {
    db::DataSet* ds = TabloDataSetiBul(aTablo);
    // There is no list of fields without the table, so this raises an error, unlike AlanDegeriAl,
    // which would give a text.
    if (!ds) fail(aTablo + QStringLiteral(" Tablosu Bulunamıyor"));
    return ds->fieldNames().join(QLatin1Char(','));
}

// The field part with "*" spelled out (a detail key: "*" anywhere in it).
QString TztWordRapor::AlanlarOf(const TAnahtarRec& e) {
    const bool detay = e.Anahtar.size() > 1 && e.Anahtar[1] == QLatin1Char('#');
    // "[#D.KOD,*]" stands for all fields of D, whereas in a key without "#" the star has to stand
    // alone to be spelled out here.
    const bool hepsi = e.Alanlar.trimmed() == QLatin1String("*") || (detay && e.Alanlar.contains(QLatin1Char('*')));
    return hepsi ? TabloAlanlari(e.TabloAdi) : e.Alanlar;
}

// ------------------------------------------------------------------ check
bool TztWordRapor::Compare(QStringList& aList, TCompareMetot CompareMetot) {
    // An empty key list would otherwise pass as a template without errors.
    if (!FOpened) fail(QStringLiteral("Anahtar İfadeler Okunmadan Karşılaştırma Yapılamaz..."));
    bool ok = true;
    aList.clear();
    auto ekle = [&](const QString& l) {
        // An empty answer of AnahtarAlanKontrol means the key is in order, so only real messages
        // enter the list and turn the result to false.
        if (l.trimmed().isEmpty()) return;
        aList << l;
        ok = false;
    };
    for (const TAnahtarRec& e : FAnahtarList) {
        // For "*" only the table can be checked, as no field is named.
        if (e.Alanlar.trimmed() == QLatin1String("*")) ekle(AnahtarAlanKontrol(e.TabloAdi, QStringLiteral("*"), e.Anahtar, CompareMetot));
        else if (!e.Alanlar.contains(QLatin1Char(','))) ekle(AnahtarAlanKontrol(e.TabloAdi, e.Alanlar, e.Anahtar, CompareMetot));
        else {
            // every missing field of the list has its line; a missing table one line
            QStringList satirlar;
            for (const QString& a : alanListesi(e.Alanlar)) {
                const QString l = AnahtarAlanKontrol(e.TabloAdi, a, e.Anahtar, CompareMetot);
                if (!l.trimmed().isEmpty() && !satirlar.contains(l)) satirlar << l;
            }
            for (const QString& l : satirlar) ekle(l);
        }
    }
    if (WordTipi == wtOOWord) {
        const QString t = FEditor.join(QChar(13));
        // Looking at the last "{" is enough: in "{a} {b" it stands at 4 with no "}" behind it, and
        // that is the block SayfaSonuAyir would leave in the text. Word documents mark their
        // blocks with "&", so the check is for Writer alone.
        const int ac = int(t.lastIndexOf(QLatin1Char('{')));
        if (ac >= 0 && t.indexOf(QLatin1Char('}'), ac) < 0)
            ekle(kMadde + QStringLiteral("{ »» Sayfa Sonu Bloğunun Kapanışı (}) Yok; Blok Metin Olarak Kalır."));
    }
    return ok;
}

// Shows the messages of Compare in a modal window, so the call returns when the user closes it.
// The widgets belong to the local dialog and go with it.
void TztWordRapor::ShowCompareInfoForm(const QStringList& aList) {
    QDialog f(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    f.setObjectName(QStringLiteral("CompareInfoForm"));
    f.setWindowTitle(QStringLiteral("Geçerli Dosya Aktif Modülle Uyumsuz !!"));
    f.resize(500, 400);
    f.setFont(QFont(QStringLiteral("Tahoma"), 9));
    auto* lay = new QVBoxLayout(&f);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* memo = new QPlainTextEdit(&f);
    memo->setObjectName(QStringLiteral("Memo"));
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setPlainText(aList.join(QLatin1Char('\n')));
    lay->addWidget(memo, 1);
    auto* panel = new QWidget(&f);
    panel->setFixedHeight(37);
    auto* btn = new QPushButton(QStringLiteral("&Kapat"), panel);
    btn->setObjectName(QStringLiteral("KapatBtn"));
    btn->move((500 - btn->sizeHint().width()) / 2, 6);
    QObject::connect(btn, &QPushButton::clicked, &f, &QDialog::reject);
    lay->addWidget(panel);
    ortala(f);
    f.exec();
}

// ------------------------------------------------------------------ progress
namespace {
// A small window on top of the others that calls Durdur on Ctrl+End. The key is caught in two
// places: in event when the window itself gets it, and in eventFilter when a widget it watches has
// the focus.
class IlerlemePenceresi : public QWidget {
public:
    std::function<void()> Durdur;
    IlerlemePenceresi() : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {}

protected:
    bool event(QEvent* e) override {
        // Accepting ShortcutOverride makes Qt deliver the keys as a normal key press rather than
        // as a shortcut. Durdur is called for the key press alone, so one stroke does not stop
        // twice.
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_End && (k->modifiers() & Qt::ControlModifier)) {
                if (e->type() == QEvent::KeyPress && Durdur) Durdur();
                e->accept();
                return true;
            }
        }
        return QWidget::event(e);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_End && (k->modifiers() & Qt::ControlModifier)) {
                if (Durdur) Durdur();
                // True keeps the key press from the watched widget, which has nothing more to do
                // with it.
                return true;
            }
        }
        return QWidget::eventFilter(o, e);
    }
};
} // namespace

void TztWordRapor::IlerlemeFormuOlustur() {
    // A window left from an earlier call goes first, so there is at most one and the member
    // pointers always belong to it.
    IlerlemeFormuSil();
    auto* w = new IlerlemePenceresi;
    w->setObjectName(QStringLiteral("IlerlemeFormu"));
    // Closing the window may only hide it: FIlerlemeFormu still points to it, and IlerlemeFormuSil
    // is the place that deletes it.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->resize(300, 145);
    QFont font(QStringLiteral("Tahoma"), 9);
    font.setBold(true);
    w->setFont(font);
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    w->setPalette(pal);
    w->setWindowTitle(QFileInfo(FSourceFileName).fileName() + QStringLiteral(" Yazılıyor."));
    auto* btn = new QPushButton(QStringLiteral("VAZGEÇ [Ctrl + End]"), w);
    btn->setObjectName(QStringLiteral("BeniDurdurBtn"));
    btn->setCursor(Qt::PointingHandCursor);
    btn->setGeometry(40, 10, 200, 75);
    // The button can hold the focus and would then receive Ctrl+End instead of the window.
    btn->installEventFilter(w);
    auto* lbl = new QLabel(QStringLiteral("Lütfen Bekleyiniz."), w);
    lbl->setObjectName(QStringLiteral("IlerlemeLabel"));
    QFont lf = lbl->font();
    lf.setPointSize(9);
    lbl->setFont(lf);
    // QRect::bottom is the last row inside the button, 10 + 75 - 1 = 84, so one more leaves the
    // button and five more make the gap: the label starts at 90.
    lbl->move(40, btn->geometry().bottom() + 1 + 5);
    lbl->adjustSize();
    lbl->setMinimumWidth(240); // room for the points: no layout at each change
    lbl->resize(240, lbl->height());
    // An invalid timer lets the first lookup update the label at once instead of waiting 50 ms.
    FEtiketZamani.invalidate();
    w->Durdur = [this] { SetIslemiDurdur(true); };
    QObject::connect(btn, &QPushButton::clicked, [this] { SetIslemiDurdur(true); });
    FIlerlemeFormu = w;
    tmpBeniDurdurBtn = btn;
    tmpLabel = lbl;
    ortala(*w);
    w->show();
}

void TztWordRapor::IlerlemeFormuSil() {
    // Button and label are children of the window and are deleted with it. Their pointers are
    // cleared first because IlerlemeGoster and SetIslemiDurdur take a null pointer to mean that no
    // window is shown. Calling this without a window does nothing.
    tmpBeniDurdurBtn = nullptr;
    tmpLabel = nullptr;
    delete FIlerlemeFormu;
    FIlerlemeFormu = nullptr;
}

// The counter moves at every lookup; the label shows it at most every 50 ms,
// its paint posted, so that a long fill does not spend its time drawing.
void TztWordRapor::IlerlemeGoster() {
    ++FAppPrcCount;
    if (!tmpLabel) return;
    if (FAppPrcCount == 22) FAppPrcCount = 1;
    if (FEtiketZamani.isValid() && FEtiketZamani.elapsed() < 50) return;
    FEtiketZamani.start();
    tmpLabel->setText(QStringLiteral("Lütfen Bekleyiniz.") + QString(FAppPrcCount + 1, QLatin1Char('.')));
}

// ------------------------------------------------------------------ filling
bool TztWordRapor::WordFileCreate(const QString& aNewFileName) {
    IlerlemeFormuOlustur();
    // Its destructor runs on every way out, also when an error is raised, so neither the progress
    // window nor the block files outlive the call.
    struct Sil {
        TztWordRapor& r;
        ~Sil() {
            r.IlerlemeFormuSil();
            for (const QString& f : r.FBlokDosyalari) QFile::remove(f);
            r.FBlokDosyalari.clear();
        }
    } sil{*this};
    if (!FOpened) fail(QStringLiteral("Anahtar İfadeler Okunmadan Dosya Oluşturulamaz..."));
    if (FAnahtarList.empty()) fail(FSourceFileName + QStringLiteral(" Dosyasında Tanımlı Anahtar İfade Bulunamadı"));
    office::Document& d = doc();
    // The blocks must leave before the fill: a repetition outside a table copies everything up to
    // the end of a Writer document and would copy them too. FAnahtarList still names their keys,
    // but the fill skips keys it does not find.
    SayfaSonuAyir();
    bool ok = BelgeDoldur(d);
    // Collected here because reading the keys of a block replaces FAnahtarList.
    QStringList anahtarlar;
    for (const TAnahtarRec& e : FAnahtarList) anahtarlar << e.Anahtar;
    // The last-page blocks come at the end, filled with their own keys.
    for (const QString& dosya : FBlokDosyalari) {
        office::Document blok = office::Document::read(dosya);
        AnahtarlariAyikla(blok.text());
        for (const TAnahtarRec& e : FAnahtarList) anahtarlar << e.Anahtar;
        if (!BelgeDoldur(blok)) ok = false;
        // The empty paragraph at the end of the block and the one at the end of the document are
        // dropped, so that no blank line parts them. A last paragraph with sectionEnd stays, since
        // the section settings would go with it.
        if (!blok.body.empty() && std::holds_alternative<office::Paragraph>(blok.body.back()) &&
            std::get<office::Paragraph>(blok.body.back()).runs.empty())
            blok.body.pop_back();
        if (!d.body.empty() && std::holds_alternative<office::Paragraph>(d.body.back()) &&
            std::get<office::Paragraph>(d.body.back()).runs.empty() && !std::get<office::Paragraph>(d.body.back()).sectionEnd)
            d.body.pop_back();
        // The shift has to be taken from the picture count before the block's pictures are added
        // behind the others.
        resimKaydir(blok.body, int(d.pictures.size()));
        d.pictures.insert(d.pictures.end(), blok.pictures.begin(), blok.pictures.end());
        d.body.insert(d.body.end(), blok.body.begin(), blok.body.end());
        // A body must end with a paragraph, and the block may end with a table.
        d.body.push_back(office::Paragraph());
    }
    if (WordTipi == wtMSWord) {
        if (!FMSWord->SaveAs(aNewFileName)) fail(QStringLiteral("\"%1\" kaydedilemedi.").arg(aNewFileName));
        FMSWord->setVisible(true);
    } else {
        // Clears keys that the fill left standing, for instance after a stop, so that a Writer
        // document shows none of them. In Word such keys stay visible.
        for (const QString& a : anahtarlar) degistir(d, a, QString(), true);
        if (!FOOWord->SaveAs(aNewFileName)) fail(QStringLiteral("\"%1\" kaydedilemedi.").arg(aNewFileName));
    }
    return ok;
}

// The first row repetition, then every other key still in the document.
bool TztWordRapor::BelgeDoldur(office::Document& d) {
    bool ok = true;
    // The fill uses its own copy of the list; event handlers run meanwhile, and the entries in use
    // must not change under it.
    const TAnahtarList liste = FAnahtarList;
    int tekrar = -1;
    // Only the first "@" key starts a repetition. The whole list is filled into each copy, so
    // other "@" keys within the repeated part get their values there.
    for (int i = 0; i < int(liste.size()); ++i)
        if (liste[size_t(i)].SatirKopyasi) {
            tekrar = i;
            break;
        }
    if (tekrar >= 0 && !SatirKopyala(d, liste[size_t(tekrar)], liste)) ok = false;
    for (int i = 0; i < int(liste.size()); ++i) {
        const TAnahtarRec& e = liste[size_t(i)];
        // Keys already filled in the repeated rows, or cut out with a last-page block, are no
        // longer found here and need nothing more.
        if (e.SatirKopyasi || d.find(e.Anahtar, 0, false, false) < 0) continue;
        if (!AnahtarDoldur(d, e)) ok = false;
    }
    return ok;
}

bool TztWordRapor::AnahtarDoldur(office::Document& d, const TAnahtarRec& e) {
    const QString alanlar = AlanlarOf(e);
    const bool detay = e.Anahtar.size() > 1 && e.Anahtar[1] == QLatin1Char('#');
    // A "#" key always gets one column per field. A "$" key with a single field goes through the
    // same way with one column.
    if (e.CokKayit || detay) return TabloDoldur(d, e.Anahtar, e.TabloAdi, alanlar, e.CokAlan || detay);
    const QString v = e.CokAlan ? BirlesikDeger(e.TabloAdi, alanlar) : AlanDegeriAl(e.TabloAdi, alanlar);
    // Writer replaces every occurrence at once. Word replaces the first one found, and since a key
    // is listed as often as it occurs, its later entries fill the remaining places.
    degistir(d, e.Anahtar, v, WordTipi == wtOOWord);
    return true;
}

// All records of the table at the key: one column per field, or the field part as one.
bool TztWordRapor::TabloDoldur(office::Document& d, const QString& aAnahtar, const QString& aTablo, const QString& aAlanlar,
                               bool cokAlan) {
    db::DataSet* ds = TabloDataSetiBul(aTablo);
    if (!ds) fail(aTablo + QStringLiteral(" Tablosuna erişilemiyor!"));
    if (!ds->active()) fail(aTablo + QStringLiteral(" Tablosu kapalı!"));
    int e = 0;
    const int s = d.find(aAnahtar, 0, false, false, &e);
    if (s < 0) return true;
    const QStringList alanlar = cokAlan ? alanListesi(aAlanlar) : QStringList{aAlanlar.trimmed()};
    ds->disableControls();
    // Turns the controls on again also when a field or the table raises an error during the loop.
    struct Ac {
        db::DataSet* ds;
        ~Ac() { ds->enableControls(); }
    } ac{ds};
    std::vector<db::Field*> fields;
    // A field that is not found stays as a null entry: its column remains and is empty, so the
    // others keep their places.
    for (const QString& a : alanlar) fields.push_back(ds->findField(a));
    std::vector<QStringList> rows;
    ds->first();
    while (!ds->eof() && !FIslemiDurdur) {
        QStringList r;
        for (db::Field* f : fields) r << (f ? f->displayText() : QString());
        rows.push_back(r);
        ds->next();
        IlerlemeGoster();
    }
    // Without records the key still has to go, so an empty row replaces it by a table with one
    // blank row.
    if (rows.empty()) rows.push_back(QStringList());
    tabloKoy(d, s, e, rows, int(fields.size()), aTablo);
    return true;
}

// The detail table of a "#" key in a copy of a repeated row.
void TztWordRapor::DetayDoldur(office::Document& d, const TAnahtarRec& e) {
    int son = 0;
    const int s = d.find(e.Anahtar, 0, false, false, &son);
    // The key may lie in another part of the document than the one being repeated.
    if (s < 0) return;
    const QString alanlar = AlanlarOf(e);
    if (WordTipi == wtMSWord) {
        TabloDoldur(d, e.Anahtar, e.TabloAdi, alanlar, true);
        return;
    }
    db::DataSet* ds = TabloDataSetiBul(e.TabloAdi);
    if (!ds) fail(e.TabloAdi + QStringLiteral(" Tablosuna erişilemiyor!"));
    if (!ds->active()) fail(e.TabloAdi + QStringLiteral(" Tablosu kapalı!"));
    // Writer's detail: the dataset exported by a second, hidden wrapper.
    TZtOOWordExport ikinci;
    ikinci.setVisible(false);
    ikinci.AddPage();
    if (!ikinci.DataSetExport(*ds, WriteFieldTitle, false, alanListesi(alanlar))) return;
    // The model counts tables from 1, and the new document holds just the exported one.
    const office::Table* t = ikinci.OfficeDocument()->table(1);
    if (!t) return;
    // A copy is needed, since the document of the second wrapper ends with this function.
    office::Table tablo = *t;
    if (tablo.name.isEmpty()) tablo.name = e.TabloAdi;
    tabloKoy(d, s, son, tablo);
}

// A record's values into a copy of the repeated part.
void TztWordRapor::KayitDoldur(office::Document& m, const TAnahtarList& liste) {
    for (const TAnahtarRec& e : liste) {
        if (e.Anahtar.size() > 1 && e.Anahtar[1] == QLatin1Char('#')) {
            DetayDoldur(m, e);
            continue;
        }
        if (m.find(e.Anahtar, 0, false, false) < 0) continue;
        // Here a star anywhere in the field part stands for all fields, also in a key without "#",
        // which differs from AlanlarOf.
        const QString alanlar = e.Alanlar.contains(QLatin1Char('*')) ? TabloAlanlari(e.TabloAdi) : e.Alanlar;
        const QString v = e.CokAlan ? BirlesikDeger(e.TabloAdi, alanlar) : AlanDegeriAl(e.TabloAdi, alanlar);
        // All occurrences are replaced in both document types, because each copy belongs to one
        // record.
        degistir(m, e.Anahtar, v, true);
    }
}

// Row repetition: in a table, the rows from the key's row to the table's
// last row, once per record; in Writer outside a table, the text from the
// key's paragraph to the end of the document. Word outside a table fills
// the key once with the first record.
bool TztWordRapor::SatirKopyala(office::Document& d, const TAnahtarRec& e, const TAnahtarList& liste) {
    db::DataSet* ds = TabloDataSetiBul(e.TabloAdi);
    if (!ds) fail(e.TabloAdi + QStringLiteral(" Tablosuna erişilemiyor!"));
    if (!ds->active()) fail(e.TabloAdi + QStringLiteral(" Tablosu kapalı!"));
    const int s = d.find(e.Anahtar, 0, false, false);
    if (s < 0) return true;
    // Detail datasets follow the master only while its controls are on.
    const bool detayVar = std::any_of(liste.begin(), liste.end(),
                                      [](const TAnahtarRec& r) { return r.Anahtar.size() > 1 && r.Anahtar[1] == QLatin1Char('#'); });
    // Taken before the first move, so that the caller's record is current again afterwards.
    const db::Bookmark yer = ds->bookmark();
    if (!detayVar) ds->disableControls();
    struct Geri {
        db::DataSet* ds;
        db::Bookmark yer;
        bool ac;
        ~Geri() {
            // A destructor must not let an exception out, above all while another one is under
            // way, so a failed return to the old record is ignored. The controls are turned on
            // after the move, which keeps bound controls from following it.
            try {
                if (ds->active() && ds->bookmarkValid(yer)) ds->gotoBookmark(yer);
            } catch (...) {
            }
            if (ac) ds->enableControls();
        }
    } geri{ds, yer, !detayVar};
    ds->first();
    const TabloYeri y = tabloYeri(d, s);
    if (y.block < 0 && WordTipi == wtMSWord) {
        if (!ds->eof()) KayitDoldur(d, liste);
        return true;
    }
    if (y.block >= 0) {
        office::Table& t = std::get<office::Table>(d.body[size_t(y.block)]);
        office::Table kalip = t;
        // In a table of four rows with the key in row 2, rows 2 and 3 form the pattern and rows 0
        // and 1 stay. Three records then give 2 + 3 * 2 = 8 rows.
        kalip.rows.assign(t.rows.begin() + y.row, t.rows.end());
        t.rows.erase(t.rows.begin() + y.row, t.rows.end());
        std::vector<std::vector<office::Cell>> out;
        int k = 0;
        while (!ds->eof() && !FIslemiDurdur) {
            office::Document m = parcaBelge(d, {office::Block(kalip)});
            KayitDoldur(m, liste);
            // Only the rows of tables are taken over; the closing paragraph that parcaBelge added
            // is left behind.
            for (const office::Block& b : m.body)
                if (const auto* mt = std::get_if<office::Table>(&b)) out.insert(out.end(), mt->rows.begin(), mt->rows.end());
            ++k;
            ds->next();
        }
        office::Table& hedef = std::get<office::Table>(d.body[size_t(y.block)]);
        hedef.rows.insert(hedef.rows.end(), out.begin(), out.end());
        // When the key stood in the first row and there was no record, no row is left, and the
        // empty table is removed from the body.
        if (hedef.rows.empty()) d.body.erase(d.body.begin() + y.block);
        return true;
    }
    // Writer, outside a table: from the key's paragraph to the end.
    office::ParaSpan span;
    d.locate(s, span);
    const int b = span.ref.block;
    // The pattern is copied before its blocks are erased from the document; with no record the
    // text from the key's paragraph on is therefore gone.
    std::vector<office::Block> kalip(d.body.begin() + b, d.body.end());
    d.body.erase(d.body.begin() + b, d.body.end());
    // The end's empty paragraph joins no two copies.
    if (kalip.size() > 1 && std::holds_alternative<office::Paragraph>(kalip.back()) &&
        std::get<office::Paragraph>(kalip.back()).runs.empty())
        kalip.pop_back();
    while (!ds->eof() && !FIslemiDurdur) {
        office::Document m = parcaBelge(d, kalip);
        for (office::Block& bl : m.body)
            if (auto* tb = std::get_if<office::Table>(&bl)) tb->id = office::Table().id;
        KayitDoldur(m, liste);
        // Removes the closing paragraph that parcaBelge adds behind a table. The size is compared
        // so that a paragraph of the pattern itself stays even when its value was empty: with a
        // lone table as pattern the copy has 2 blocks against 1, and the last one goes.
        if (std::holds_alternative<office::Paragraph>(m.body.back()) && std::get<office::Paragraph>(m.body.back()).runs.empty() &&
            m.body.size() > kalip.size())
            m.body.pop_back();
        d.body.insert(d.body.end(), m.body.begin(), m.body.end());
        ds->next();
    }
    if (d.body.empty() || !std::holds_alternative<office::Paragraph>(d.body.back())) d.body.push_back(office::Paragraph());
    return true;
}

// ------------------------------------------------------------------ last-page blocks
// Cuts the blocks out of the document, each into a file of this run in the
// temporary folder. Word: the table holding "&" (an "&" outside a table is
// text). Writer: the text from "{" to the next "}" (a "{" without "}" stays).
int TztWordRapor::SayfaSonuAyir() {
    office::Document& d = doc();
    const QString uzanti = WordTipi == wtMSWord ? QStringLiteral(".docx") : QStringLiteral(".odt");
    int n = 0;
    auto yaz = [&](std::vector<office::Block> blocks) {
        office::Document blok = parcaBelge(d, std::move(blocks));
        // The whole picture list goes along, so the indexes in the cut blocks stay right without
        // renumbering.
        blok.pictures = d.pictures;
        const QString ad = calismaAdi(QString::number(++n) + uzanti);
        // Noted before writing, so that a file left by a failed write is deleted as well.
        FBlokDosyalari << ad;
        blok.write(ad);
    };
    if (WordTipi == wtMSWord) {
        int from = 0;
        for (int s = d.find(QStringLiteral("&"), from, true, false); s >= 0; s = d.find(QStringLiteral("&"), from, true, false)) {
            const int no = d.tableAt(s);
            if (!no) {
                from = s + 1;
                continue;
            }
            const int b = d.tableBlock(no);
            office::Table t = std::get<office::Table>(d.body[size_t(b)]);
            d.body.erase(d.body.begin() + b);
            // the mark goes; the other text of the table stays
            office::Document tek = parcaBelge(d, {office::Block(t)});
            int e = 0;
            const int m = tek.find(QStringLiteral("&"), 0, true, false, &e);
            if (m >= 0) tek.replace(m, e, QString());
            // Takes off the paragraph parcaBelge added, because yaz builds a document from the
            // blocks again and adds its own.
            tek.body.pop_back();
            yaz(tek.body);
            // The erased table has moved all positions behind it, so the search starts anew. It
            // comes to an end because each such round takes one table out.
            from = 0;
        }
        return n;
    }
    for (;;) {
        // Read again in each round, since cutting out a block changes the positions.
        const QString t = d.text();
        const int ac = int(t.indexOf(QLatin1Char('{')));
        if (ac < 0) break;
        const int kapa = int(t.indexOf(QLatin1Char('}'), ac));
        if (kapa < 0) break;
        office::ParaSpan sa, sk;
        if (!d.locate(ac, sa) || !d.locate(kapa, sk)) break;
        std::vector<office::Block> blok;
        if (!sa.ref.inTable() && !sk.ref.inTable() && sa.ref.block == sk.ref.block) {
            office::Paragraph& p = d.para(sa.ref);
            office::Paragraph c = p;
            // The end is cut off first, while the offset of "{" still holds. For "ab{cd}ef" the
            // first cut leaves "ab{cd}", the second gives "{cd}" for the block, and the paragraph
            // in the document becomes "abef".
            c.splitAt(kapa + 1 - sa.start);
            office::Paragraph orta = c.splitAt(ac - sa.start);
            // The end of the section stays with the paragraph in the document; in the block it
            // would end the section a second time.
            orta.sectionEnd.reset();
            blok.push_back(office::Block(orta));
            p.replace(ac - sa.start, kapa + 1 - sa.start, QString());
        } else {
            // whole tables at either end; paragraphs cut at the marks
            int bb = sa.ref.block, be = sk.ref.block;
            bool basKesik = false, sonKesik = false;
            office::Paragraph basPara, sonPara;
            if (!sa.ref.inTable()) {
                basPara = std::get<office::Paragraph>(d.body[size_t(bb)]);
                // basPara keeps the text before the "{" for the document, and the part from the
                // mark on goes into the block.
                office::Paragraph tail = basPara.splitAt(ac - sa.start);
                basKesik = true;
                blok.push_back(office::Block(tail));
            } else blok.push_back(d.body[size_t(bb)]);
            for (int i = bb + 1; i < be; ++i) blok.push_back(d.body[size_t(i)]);
            if (!sk.ref.inTable()) {
                office::Paragraph p = std::get<office::Paragraph>(d.body[size_t(be)]);
                sonPara = p.splitAt(kapa + 1 - sk.start);
                sonKesik = true;
                blok.push_back(office::Block(p));
            } else blok.push_back(d.body[size_t(be)]);
            d.body.erase(d.body.begin() + bb, d.body.begin() + be + 1);
            // What stood before "{" and after "}" becomes one paragraph: "ab{c" and "d}ef" leave
            // "abef". The section end comes from the last paragraph, whose end this now is. If
            // tables stood at both ends, nothing is left to join.
            office::Paragraph birlesik = basKesik ? basPara : office::Paragraph();
            if (sonKesik) {
                for (office::Run& r : sonPara.runs) birlesik.runs.push_back(r);
                birlesik.sectionEnd = sonPara.sectionEnd;
            }
            if (basKesik || sonKesik) d.body.insert(d.body.begin() + bb, office::Block(birlesik));
            if (d.body.empty()) d.body.push_back(office::Paragraph());
        }
        // the marks go
        office::Document m = parcaBelge(d, blok);
        degistir(m, QStringLiteral("{"), QString(), false);
        int e = 0;
        const QString mt = m.text();
        const int k = int(mt.lastIndexOf(QLatin1Char('}')));
        if (k >= 0) {
            e = k + 1;
            m.replace(k, e, QString());
        }
        yaz(m.body);
    }
    return n;
}

// ------------------------------------------------------------------ files
void TztWordRapor::SaveToTempFile(QString& FName, TWordTip aWordTip) {
    if (SablonDocMu(FName)) fail(DocOkunamiyorMesaji(FName));
    const TFileInfoRec fi = DosyaBilgisiAl(FName);
    // Qt replaces the six X by characters that make the name unique, so the same template can be
    // used by several runs at once; the extension stays at the end because the wrappers and the
    // type check go by it.
    QTemporaryFile yer(TempDizini() + fi.Dosya + QStringLiteral("~XXXXXX") + fi.Uzanti);
    // The file has to outlast this object. It is noted in FGeciciDosyalar instead and deleted by
    // the destructor.
    yer.setAutoRemove(false);
    if (!yer.open()) fail(QStringLiteral("\"%1\" için geçici kopya oluşturulamadı.").arg(FName));
    const QString hedef = yer.fileName();
    // Closed so that the wrapper can write to the same name.
    yer.close();
    FGeciciDosyalar << hedef;
    bool ok = false;
    if (aWordTip == wtMSWord) {
        TZtMSWordExport w;
        w.setVisible(false);
        ok = w.Open(FName) && w.SaveAs(hedef);
    } else {
        TZtOOWordExport w;
        w.setVisible(false);
        ok = w.Open(FName) && w.SaveAs(hedef);
    }
    if (!ok) fail(QStringLiteral("\"%1\" için geçici kopya oluşturulamadı.").arg(FName));
    FName = hedef;
}

// Just opens a document, a blank name meaning the source file. Any extension but odt goes to the
// Word wrapper. No keys are read, so ReadKeyFromFile is still needed before Compare or
// WordFileCreate.
void TztWordRapor::Open(const QString& aFileName, bool bShow) {
    const QString ad = aFileName.trimmed().isEmpty() ? FSourceFileName : aFileName;
    WordTipi = QFileInfo(ad).suffix().toLower() == QLatin1String("odt") ? wtOOWord : wtMSWord;
    if (SablonDocMu(ad)) {
        ofis::showFailure(DocOkunamiyorMesaji(ad));
        return;
    }
    if (WordTipi == wtOOWord) {
        if (!FOOWord) FOOWord = std::make_unique<TZtOOWordExport>();
        // Set before opening, because changing it with a file loaded makes the wrapper load the
        // file again.
        FOOWord->setVisible(bShow);
        FOOWord->Open(ad);
    } else {
        if (!FMSWord) FMSWord = std::make_unique<TZtMSWordExport>();
        FMSWord->setVisible(bShow);
        FMSWord->Open(ad);
    }
}

void TztWordRapor::Show() {
    if (WordTipi == wtMSWord && FMSWord) FMSWord->setVisible(true);
    else if (FOOWord) FOOWord->setVisible(true);
}

void TztWordRapor::Hide() {
    if (WordTipi == wtMSWord && FMSWord) FMSWord->setVisible(false);
    else if (FOOWord) FOOWord->setVisible(false);
}

void TztWordRapor::print() {
    if (!FOpened) fail(QStringLiteral("Anahtar İfadeler Okunmadan Dosya Oluşturulamaz..."));
    if (WordTipi == wtMSWord && FMSWord) FMSWord->Print();
    else if (FOOWord) FOOWord->Print();
}

bool TztWordRapor::DataSetExport(db::DataSet& ADataSet, const TOnGetDataEvent& aOnGetDataEvent) {
    return DataSetExport(ADataSet, aOnGetDataEvent, true, true, {});
}

// Writes the records through the wrapper of the current type into the document already open there.
// The event is stored in the wrapper and stays set after the call.
bool TztWordRapor::DataSetExport(db::DataSet& ADataSet, const TOnGetDataEvent& aOnGetDataEvent, bool AddFieldTitle,
                                 bool AllFields, const QStringList& AlanList) {
    if (WordTipi == wtMSWord) {
        if (!FMSWord || !FMSWord->Document()) fail(QStringLiteral("Açık bir şablon belgesi yok."));
        FMSWord->OnGetData = aOnGetDataEvent;
        return FMSWord->DataSetExport(ADataSet, AddFieldTitle, AllFields, AlanList);
    }
    if (!FOOWord || !FOOWord->OfficeDocument()) fail(QStringLiteral("Açık bir şablon belgesi yok."));
    FOOWord->OnGetData = aOnGetDataEvent;
    return FOOWord->DataSetExport(ADataSet, AddFieldTitle, AllFields, AlanList);
}

void TztWordRapor::CreateDataSetFieldNameScript(db::DataSet& aDataSet, const QString& aDataSetName, const QString& aFileName) {
    QByteArray out;
    // One key per line in the ANSI character set, such as [STOK.KOD], ready to be copied into a
    // template. The table name is used as given, while the fields come in the order of the
    // dataset.
    for (const QString& f : aDataSet.fieldNames())
        out += TUtils::ToAnsi(QLatin1Char('[') + aDataSetName + QLatin1Char('.') + f + QLatin1Char(']')) + "\r\n";
    QFile file(aFileName);
    // The written length is compared as well, so a write that was cut short counts as a failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size())
        fail(QStringLiteral("\"%1\" yazılamadı.").arg(aFileName));
}

// Makes a new template with one paragraph per key, in the order given, and saves it. The wrapper
// stays hidden while the body is built and is shown after a successful save.
void TztWordRapor::SablonFileCreateFromAnahtar(const QString& aFileName, TWordTip aTip, const QStringList& aAnahtarlar) {
    WordTipi = aTip;
    office::Document* d = nullptr;
    if (aTip == wtMSWord) {
        if (!FMSWord) FMSWord = std::make_unique<TZtMSWordExport>();
        FMSWord->setVisible(false);
        d = FMSWord->AddPage();
    } else {
        if (!FOOWord) FOOWord = std::make_unique<TZtOOWordExport>();
        FOOWord->setVisible(false);
        d = FOOWord->AddPage();
    }
    d->body.clear();
    for (const QString& a : aAnahtarlar) {
        office::Paragraph p;
        p.runs.push_back(office::Run{office::Run::Text, a, {}, -1});
        d->body.push_back(office::Block(p));
    }
    // The body ends with an empty paragraph, also when no keys were given.
    d->body.push_back(office::Paragraph());
    const bool ok = aTip == wtMSWord ? FMSWord->SaveAs(aFileName) : FOOWord->SaveAs(aFileName);
    if (!ok) fail(QStringLiteral("\"%1\" kaydedilemedi.").arg(aFileName));
    if (aTip == wtMSWord) FMSWord->setVisible(true);
    else FOOWord->setVisible(true);
}

// ------------------------------------------------------------------ the report run's template engine
namespace {
// Runs one template for the report engine: copy, read the keys, check, fill. False means that
// nothing was written by a normal run, and the user has been told why by a message or by the list
// of Compare.
class SablonRaporu : public rapor::ISablonRapor {
public:
    bool Doldur(rapor::TZtRapor& Rapor, const QString& Sablon, const QString& Cikti) override {
        if (SablonDocMu(Sablon)) {
            Rapor.Mesaj(DocOkunamiyorMesaji(Sablon));
            return false;
        }
        try {
            TztWordRapor w(Sablon);
            // Has to be set before SaveToTempFile, which asks it for the temporary folder.
            w.ZtGenel = Rapor.ZtGenel;
            const TWordTip tip = QFileInfo(Sablon).suffix().toLower() == QLatin1String("odt") ? wtOOWord : wtMSWord;
            QString kopya = Sablon;
            // The copy is filled instead of the template. The object itself was made with the
            // template's name, so the progress window shows that one.
            w.SaveToTempFile(kopya, tip);
            // Both events go straight to the report and must be in place before Compare, which
            // already looks up the tables. They hold Rapor by reference, which is enough because
            // the object ends within this call.
            w.OnGetDataSet = [&Rapor](TztWordRapor&, const QString& Ad, db::DataSet*& Ds) {
                Ds = nullptr;
                Rapor.DoGetDataSet(Ad, Ds);
            };
            w.OnGetParam = [&Rapor](TztWordRapor&, QObject*& Component, const QString& Ad, QString& Deger) {
                Deger.clear();
                Rapor.DoGetParam(Component, Ad, Deger);
            };
            w.ReadKeyFromFile(kopya, tip);
            QStringList satirlar;
            if (!w.Compare(satirlar, cmNormal)) {
                w.ShowCompareInfoForm(satirlar);
                return false;
            }
            // A failed save comes as an exception, so reaching the next line means that the file
            // exists; this also holds after the user stopped the fill.
            w.WordFileCreate(Cikti);
            return true;
        } catch (const std::exception& e) {
            Rapor.Mesaj(QString::fromUtf8(e.what()));
            return false;
        }
    }
};
} // namespace

void SablonRaporKaydet() {
    // Stores a factory rather than an object, so each call of it gives a new one. It has to run
    // before the engine can fill a template.
    rapor::Kayit().SablonRapor = [] { return std::make_unique<SablonRaporu>(); };
}
