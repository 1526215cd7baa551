#include "core/general/FileSearch.h"

#include "core/util/TextLines.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QWizard>

#include <functional>

// ---- TBaseSearch ----

namespace {

std::shared_ptr<const std::vector<char16_t>> lowerTable() {
    static const auto table = [] {
        auto t = std::make_shared<std::vector<char16_t>>(65536);
        for (int c = 0; c < 65536; ++c) (*t)[c] = QChar(char16_t(c)).toLower().unicode();
        return std::shared_ptr<const std::vector<char16_t>>(t);
    }();
    return table;
}

} // namespace

TBaseSearch::TBaseSearch(QObject* owner) : QObject(owner), shift_(65536, 0), lowerTable_(lowerTable()) {}

TBaseSearch::~TBaseSearch() = default;

void TBaseSearch::SetCaseSensitive(bool v) {
    if (v == caseSensitive_) return;
    caseSensitive_ = v;
    shiftBuilt_ = false;
}

void TBaseSearch::SetPattern(const QString& key) {
    if (key == key_ && (key.isEmpty() == pattern_.empty())) return;
    key_ = key;
    pattern_.clear();
    if (!key.isEmpty()) {
        const QString p = QLatin1Char('\n') + key + QLatin1Char('=');
        pattern_.assign(reinterpret_cast<const char16_t*>(p.utf16()), size_t(p.size()));
    }
    shiftBuilt_ = false;
}

void TBaseSearch::buildShiftTable() {
    shiftBuilt_ = true;
    const quint32 n = quint32(pattern_.size());
    if (n == 0) return;
    std::fill(shift_.begin(), shift_.end(), n);
    for (quint32 j = 0; j + 1 < n; ++j) shift_[fold(pattern_[j])] = n - 1 - j;
    const char16_t last = fold(pattern_[n - 1]);
    jump_ = shift_[last];
    shift_[last] = 0;
}

void TBaseSearch::SetSearchText(const char16_t* text, int length) {
    if (!text || length <= 0) {
        text_ = nullptr;
        textLen_ = 0;
    } else {
        text_ = text;
        textLen_ = length;
    }
    pos_ = 0;
}

int TBaseSearch::FindNext() {
    const int n = int(pattern_.size());
    if (n == 0 || textLen_ < n || pos_ >= textLen_) {
        pos_ = textLen_;
        return -1;
    }
    if (!shiftBuilt_) buildShiftTable();
    while (pos_ < textLen_) {
        const quint32 s = shift_[fold(text_[pos_])];
        if (s != 0) {
            pos_ += int(s);
            continue;
        }
        const int start = pos_ - n + 1;
        bool same = true;
        for (int j = 0; j + 1 < n && same; ++j) same = fold(pattern_[j]) == fold(text_[start + j]);
        if (same) {
            pos_ += n;
            if (!caseSensitive_) foundWord_ = QString(reinterpret_cast<const QChar*>(text_ + start), n);
            if (!Ayirac.isNull()) {
                int end = start + n;
                while (end < textLen_ && text_[end] != u'\r') ++end;
                value_ = QString(reinterpret_cast<const QChar*>(text_ + start + n), end - start - n);
            }
            return start;
        }
        pos_ += int(jump_);
    }
    pos_ = textLen_;
    return -1;
}

QString TBaseSearch::Find(const QString& FindString, bool OrjMetniDondur) {
    SetPattern(FindString);
    value_.clear();
    pos_ = int(pattern_.size()) - 1;
    if (FindNext() < 0 && OrjMetniDondur) value_ = FindString;
    if (!SList_LangCust.isEmpty()) {
        const QString prefix = value_ + QLatin1Char('=');
        for (const QString& line : SList_LangCust)
            if (line.startsWith(prefix)) {
                const QString v = line.mid(prefix.size());
                if (!v.isEmpty()) value_ = v;
                break;
            }
    }
    return value_;
}

int TBaseSearch::FindFrom(int StartPos) {
    const int n = int(pattern_.size());
    pos_ = StartPos < n - 1 ? n - 1 : StartPos;
    return FindNext();
}

// ---- TFormTrsObject ----

TFormTrsObject::TFormTrsObject(QObject* owner) : QObject(owner) {
    setObjectName(QStringLiteral("TranslatedObject1"));
}

TFormTrsObject::~TFormTrsObject() = default;

// ---- Texts of widgets, by the names the translator uses ----

namespace {

QTabWidget* tabWidgetOf(QWidget* page, int* index) {
    for (QWidget* p = page->parentWidget(); p; p = p->parentWidget())
        if (auto* tw = qobject_cast<QTabWidget*>(p)) {
            *index = tw->indexOf(page);
            return *index >= 0 ? tw : nullptr;
        }
    return nullptr;
}

bool hasQtProperty(const QObject* o, const char* name) {
    return o->metaObject()->indexOfProperty(name) >= 0 || o->dynamicPropertyNames().contains(name);
}

// Reads a text of o; false when o has no such text.
bool readText(QObject* o, const QString& prop, int index, QString* out) {
    if (prop == QLatin1String("Caption")) {
        if (auto* b = qobject_cast<QAbstractButton*>(o)) return *out = b->text(), true;
        if (auto* l = qobject_cast<QLabel*>(o)) return *out = l->text(), true;
        if (auto* g = qobject_cast<QGroupBox*>(o)) return *out = g->title(), true;
        if (auto* a = qobject_cast<QAction*>(o)) return a->menu() ? false : (*out = a->text(), true);
        if (auto* m = qobject_cast<QMenu*>(o)) return *out = m->title(), true;
        if (auto* w = qobject_cast<QWidget*>(o)) {
            int i = -1;
            if (auto* tw = tabWidgetOf(w, &i)) return *out = tw->tabText(i), true;
        }
    } else if (prop == QLatin1String("TextHint")) {
        if (auto* e = qobject_cast<QLineEdit*>(o)) return *out = e->placeholderText(), true;
        if (auto* e = qobject_cast<QPlainTextEdit*>(o)) return *out = e->placeholderText(), true;
        if (auto* e = qobject_cast<QTextEdit*>(o)) return *out = e->placeholderText(), true;
    } else if (prop == QLatin1String("Hint")) {
        if (auto* w = qobject_cast<QWidget*>(o)) return *out = w->toolTip(), true;
        if (auto* a = qobject_cast<QAction*>(o)) {
            QString plain = a->text();
            plain.remove(QLatin1Char('&'));
            return a->toolTip() == plain ? false : (*out = a->toolTip(), true); // no hint of its own
        }
    } else if (prop == QLatin1String("Text")) {
        if (auto* e = qobject_cast<QPlainTextEdit*>(o)) return *out = e->toPlainText(), true;
        if (auto* e = qobject_cast<QTextEdit*>(o)) return *out = e->toPlainText(), true;
    } else if (prop == QLatin1String("HeaderCaption")) {
        if (auto* v = qobject_cast<QAbstractItemView*>(o); v && v->model())
            return *out = v->model()->headerData(index, Qt::Horizontal).toString(), true;
        return false;
    } else if (prop == QLatin1String("SimpleText")) {
        if (auto* b = qobject_cast<QStatusBar*>(o)) return *out = b->currentMessage(), true;
        return false;
    }
    const QByteArray name = prop.toLatin1();
    if (hasQtProperty(o, name.constData())) {
        const QVariant v = o->property(name.constData());
        if (v.canConvert<QString>() && v.metaType().id() != QMetaType::QStringList) return *out = v.toString(), true;
    }
    return false;
}

void writeText(QObject* o, const QString& prop, int index, const QString& v) {
    if (prop == QLatin1String("Caption")) {
        if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->setText(v);
        if (auto* l = qobject_cast<QLabel*>(o)) return l->setText(v);
        if (auto* g = qobject_cast<QGroupBox*>(o)) return g->setTitle(v);
        if (auto* a = qobject_cast<QAction*>(o)) return a->setText(v);
        if (auto* m = qobject_cast<QMenu*>(o)) return m->setTitle(v);
        if (auto* w = qobject_cast<QWidget*>(o)) {
            int i = -1;
            if (auto* tw = tabWidgetOf(w, &i)) return tw->setTabText(i, v);
        }
    } else if (prop == QLatin1String("TextHint")) {
        if (auto* e = qobject_cast<QLineEdit*>(o)) return e->setPlaceholderText(v);
        if (auto* e = qobject_cast<QPlainTextEdit*>(o)) return e->setPlaceholderText(v);
        if (auto* e = qobject_cast<QTextEdit*>(o)) return e->setPlaceholderText(v);
    } else if (prop == QLatin1String("Hint")) {
        if (auto* w = qobject_cast<QWidget*>(o)) return w->setToolTip(v);
        if (auto* a = qobject_cast<QAction*>(o)) return a->setToolTip(v);
    } else if (prop == QLatin1String("Text")) {
        if (auto* e = qobject_cast<QPlainTextEdit*>(o)) return e->setPlainText(v);
        if (auto* e = qobject_cast<QTextEdit*>(o)) return e->setPlainText(v);
    } else if (prop == QLatin1String("HeaderCaption")) {
        if (auto* vw = qobject_cast<QAbstractItemView*>(o); vw && vw->model())
            vw->model()->setHeaderData(index, Qt::Horizontal, v);
        return;
    } else if (prop == QLatin1String("SimpleText")) {
        if (auto* b = qobject_cast<QStatusBar*>(o)) b->showMessage(v);
        return;
    }
    o->setProperty(prop.toLatin1().constData(), v);
}

// A list of texts of o ("Items", or a string-list property of that name).
bool readList(QObject* o, const QString& prop, QStringList* out) {
    out->clear();
    if (prop == QLatin1String("Items")) {
        if (auto* c = qobject_cast<QComboBox*>(o)) {
            for (int i = 0; i < c->count(); ++i) *out << c->itemText(i);
            return true;
        }
        if (auto* l = qobject_cast<QListWidget*>(o)) {
            for (int i = 0; i < l->count(); ++i) *out << l->item(i)->text();
            return true;
        }
    }
    const QByteArray name = prop.toLatin1();
    if (!hasQtProperty(o, name.constData())) return false;
    const QVariant v = o->property(name.constData());
    if (v.metaType().id() != QMetaType::QStringList) return false;
    *out = v.toStringList();
    return true;
}

void writeListLine(QObject* o, const QString& prop, int i, const QString& v) {
    if (prop == QLatin1String("Items")) {
        if (auto* c = qobject_cast<QComboBox*>(o)) return c->setItemText(i, v);
        if (auto* l = qobject_cast<QListWidget*>(o)) return l->item(i)->setText(v);
    }
    const QByteArray name = prop.toLatin1();
    QStringList list = o->property(name.constData()).toStringList();
    if (i >= 0 && i < list.size()) list[i] = v;
    o->setProperty(name.constData(), list);
}

int itemIndexOf(QObject* o) {
    if (auto* c = qobject_cast<QComboBox*>(o)) return c->currentIndex();
    if (auto* l = qobject_cast<QListWidget*>(o)) return l->currentRow();
    if (hasQtProperty(o, "ItemIndex")) return o->property("ItemIndex").toInt();
    return -2;
}

void setItemIndex(QObject* o, int i) {
    if (i == -2) return;
    if (auto* c = qobject_cast<QComboBox*>(o)) return c->setCurrentIndex(i);
    if (auto* l = qobject_cast<QListWidget*>(o)) return l->setCurrentRow(i);
    o->setProperty("ItemIndex", i);
}

bool isFrame(const QObject* o) { return o->property("ztFrame").toBool(); }

// The objects a form (or frame) owns: all below it, a frame's own objects excluded.
void collectOwned(QObject* root, QList<QObject*>& out) {
    for (QObject* c : root->children()) {
        if (qobject_cast<TFormTrsObject*>(c)) continue;
        // the inner parts of Qt's widgets are not the form's, but may hold its pages
        if (!c->objectName().startsWith(QLatin1String("qt_"))) out << c;
        if (!isFrame(c)) collectOwned(c, out);
    }
}

void forEachNode(QTreeWidget* t, const std::function<void(QTreeWidgetItem*)>& f) {
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* it) {
        f(it);
        for (int i = 0; i < it->childCount(); ++i) walk(it->child(i));
    };
    for (int i = 0; i < t->topLevelItemCount(); ++i) walk(t->topLevelItem(i));
}

bool nodeInTree(QTreeWidget* t, QTreeWidgetItem* node) {
    bool found = false;
    forEachNode(t, [&](QTreeWidgetItem* it) { found = found || it == node; });
    return found;
}

} // namespace

// ---- TFileSearch ----

QString LowerAsciiLetters(const QString& s) {
    QString r(s);
    for (QChar& c : r)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(char16_t(c.unicode() + 32));
    return r;
}

TFileSearch::TFileSearch(QObject* owner) : TBaseSearch(owner) {}
TFileSearch::~TFileSearch() = default;

QString TFileSearch::GetTanim() {
    return QStringLiteral("Dil dosyası çevirici: \"anahtar=çeviri\" satırlarından oluşan .lng dosyalarını arar.");
}

void TFileSearch::SetSearchText(const char16_t* text, int length) {
    if (!text || length <= 0)
        data_.clear();
    else if (text != reinterpret_cast<const char16_t*>(data_.utf16()))
        data_ = QString(reinterpret_cast<const QChar*>(text), length);
    TBaseSearch::SetSearchText(data_.isEmpty() ? nullptr : reinterpret_cast<const char16_t*>(data_.utf16()),
                               int(data_.size()));
}

void TFileSearch::SetFilename(const QString& name) {
    filename_ = name;
    QFile f(name);
    if (name.isEmpty() || !f.exists() || !f.open(QIODevice::ReadOnly)) {
        SetSearchText(nullptr, 0);
        return;
    }
    const QStringList lines = textlines::split(f.readAll());
    data_ = lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
    SetSearchText(reinterpret_cast<const char16_t*>(data_.utf16()), int(data_.size()));
}

bool TFileSearch::IsSourceLanguageFile() const {
    return LowerAsciiLetters(QFileInfo(filename_).fileName()) == QStringLiteral("türkçe.lng");
}

QString TFileSearch::EscapeLangKey(const QString& s) {
    QString r(s);
    r.replace(QLatin1String("\r\n"), QLatin1String("^M"))
        .replace(QLatin1Char('\r'), QLatin1String("^M"))
        .replace(QLatin1Char('\n'), QLatin1String("^M"))
        .replace(QLatin1Char('\''), QLatin1String("^T"))
        .replace(QLatin1Char('='), QLatin1String("^E"));
    const qsizetype amp = r.indexOf(QLatin1Char('&'));
    if (amp >= 0) r.remove(amp, 1);
    return r;
}

QString TFileSearch::UnescapeLangText(const QString& s) {
    QString r(s);
    return r.replace(QLatin1String("^M"), QLatin1String("\r\n"))
        .replace(QLatin1String("^T"), QLatin1String("'"))
        .replace(QLatin1String("^E"), QLatin1String("="));
}

TFormTrsObject* TFileSearch::CreateTranslatedObject(QObject* Form) {
    if (auto* t = Form->findChild<TFormTrsObject*>(QStringLiteral("TranslatedObject1"), Qt::FindDirectChildrenOnly)) {
        t->Clear();
        return t;
    }
    return new TFormTrsObject(Form);
}

void TFileSearch::SetFontsNameCharset(QObject* o) {
    if (IsSourceLanguageFile()) return;
    // The character set has no meaning for Qt's fonts; the name does.
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || LngFontName.trimmed().isEmpty()) return;
    QFont f = w->font();
    if (f.family() != LngFontName) {
        f.setFamily(LngFontName);
        w->setFont(f);
    }
}

void TFileSearch::translateStringProperty(QObject* o, const QString& prop, TFormTrsObject* trs, int index) {
    QString text;
    if (!readText(o, prop, index, &text)) return;
    QString result = Find(EscapeLangKey(text), true);
    if (result == text) return;
    if (prop == QLatin1String("Caption") && qobject_cast<QToolButton*>(o) && ActCapMaxLen > 0 &&
        result.size() > ActCapMaxLen)
        result = result.left(ActCapMaxLen - 2) + QLatin1String("..");
    if (trs) trs->Add({o, prop, text, {}, false, index, nullptr});
    writeText(o, prop, index, UnescapeLangText(result));
}

void TFileSearch::translateStringsProperty(QObject* o, const QString& prop, TFormTrsObject* trs) {
    QStringList lines;
    if (!readList(o, prop, &lines)) return;
    const int itemIndex = itemIndexOf(o);
    for (int i = 0; i < lines.size(); ++i) {
        const QString key = EscapeLangKey(lines[i]);
        const QString result = Find(key, true);
        if (result.isEmpty()) continue;
        if (trs) trs->Add({o, prop, key, result, true, -1, nullptr});
        writeListLine(o, prop, i, UnescapeLangText(result));
    }
    setItemIndex(o, itemIndex);
}

void TFileSearch::translateComponent(QObject* c, TFormTrsObject* trs) {
    SetFontsNameCharset(c);

    if (auto* combo = qobject_cast<QComboBox*>(c)) {
        if (combo->objectName() != QLatin1String("ComboLANG")) translateStringsProperty(c, QStringLiteral("Items"), trs);
    } else if (auto* tree = qobject_cast<QTreeWidget*>(c)) {
        forEachNode(tree, [&](QTreeWidgetItem* it) {
            const QString text = it->text(0);
            if (text.isEmpty()) return;
            if (trs) trs->Add({tree, {}, text, {}, false, -1, it});
            it->setText(0, Find(text, true));
        });
        for (int col = 0; col < tree->columnCount(); ++col)
            if (!tree->headerItem()->text(col).isEmpty())
                translateStringProperty(c, QStringLiteral("HeaderCaption"), trs, col);
    } else if (auto* grid = qobject_cast<QTableView*>(c)) {
        if (grid->model())
            for (int col = 0; col < grid->model()->columnCount(); ++col)
                if (!grid->model()->headerData(col, Qt::Horizontal).toString().isEmpty())
                    translateStringProperty(c, QStringLiteral("HeaderCaption"), trs, col);
    } else if (hasQtProperty(c, "Hints")) {
        translateStringsProperty(c, QStringLiteral("Hints"), trs);
    } else if (auto* wizard = qobject_cast<QWizard*>(c)) {
        for (int id : wizard->pageIds()) {
            QWizardPage* p = wizard->page(id);
            p->setTitle(Find(p->title(), true));
            p->setSubTitle(Find(p->subTitle(), true));
        }
    } else if (qobject_cast<QListWidget*>(c) || hasQtProperty(c, "Items")) {
        translateStringsProperty(c, QStringLiteral("Items"), trs);
    } else if (qobject_cast<QPlainTextEdit*>(c) || qobject_cast<QTextEdit*>(c)) {
        translateStringProperty(c, QStringLiteral("Text"), trs);
    } else if (auto* bar = qobject_cast<QStatusBar*>(c)) {
        // its panels are labels of their own, translated as such
        if (!bar->currentMessage().isEmpty()) translateStringProperty(c, QStringLiteral("SimpleText"), trs);
    } else if (isFrame(c)) {
        DilDosyasiYukle(c, false);
    } else if (hasQtProperty(c, "Zt_Items")) {
        translateStringsProperty(c, QStringLiteral("Zt_Items"), trs);
    } else if (hasQtProperty(c, "Zt_HtmlStrings")) {
        translateStringsProperty(c, QStringLiteral("Zt_HtmlStrings"), trs);
        translateStringProperty(c, QStringLiteral("Zt_Title"), trs);
    }

    translateStringProperty(c, QStringLiteral("Caption"), trs);
    translateStringProperty(c, QStringLiteral("TextHint"), trs);
    translateStringProperty(c, QStringLiteral("Title"), trs);
    translateStringProperty(c, QStringLiteral("Hint"), trs);
}

void TFileSearch::DilDosyasiYukle(QObject* Control, bool BackupOriginal) {
    // without a language file the forms keep their texts, mnemonics and fonts
    if (!Control || TextLength() == 0) return;
    QList<QObject*> owned;
    collectOwned(Control, owned);

    if (IsSourceLanguageFile() && SList_LangCust.isEmpty()) {
        for (QObject* c : owned)
            if (auto* combo = qobject_cast<QComboBox*>(c)) {
                const int idx = combo->currentIndex();
                for (int i = 0; i < combo->count(); ++i) combo->setItemText(i, Find(combo->itemText(i), true));
                if (idx >= 0) combo->setCurrentIndex(idx);
            }
        return;
    }

    auto* w = qobject_cast<QWidget*>(Control);
    TFormTrsObject* trs = BackupOriginal && w && w->isWindow() ? CreateTranslatedObject(Control) : nullptr;
    for (QObject* c : owned) translateComponent(c, trs);
}

void TFileSearch::ReLoadOrginal(QObject* Form) {
    if (!Form) return;
    auto* trs = Form->findChild<TFormTrsObject*>(QStringLiteral("TranslatedObject1"), Qt::FindDirectChildrenOnly);
    if (!trs) return;
    for (const RTranslatedObject& r : trs->Items()) {
        QObject* o = r.RefObject;
        if (!o) continue; // gone since
        if (r.RefIsStrings) {
            QStringList lines;
            if (!readList(o, r.RefPropInfo, &lines)) continue;
            const int itemIndex = itemIndexOf(o);
            // the lines hold display texts: compare and restore unescaped
            const qsizetype at = lines.indexOf(UnescapeLangText(r.RefNewValue));
            if (at >= 0) writeListLine(o, r.RefPropInfo, int(at), UnescapeLangText(r.RefPropValue));
            setItemIndex(o, itemIndex);
        } else if (r.Node) {
            auto* tree = qobject_cast<QTreeWidget*>(o);
            if (tree && nodeInTree(tree, r.Node)) r.Node->setText(0, r.RefPropValue);
        } else {
            writeText(o, r.RefPropInfo, r.Index, r.RefPropValue);
        }
    }
}
