/*
 * Wraps one QStringList so that its public methods hold lock_ while they touch it and give out
 * copies; LockList is the exception and lends the list itself until UnlockList. The mutex is not
 * recursive, so code that holds it may call the helpers of the unnamed namespace, which get the
 * list or text as arguments, but no other public method. Lookup, search and sorting all ignore
 * case.
 */
#include "core/data/UThreadStringList.h"

#include <QFile>
#include <QIODevice>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

namespace {

// Returns the first match. A name ends at the first '=', so A=B=C has the name A; lines without
// '=' are passed over. The caller must hold the lock.
int nameIndex(const QStringList& l, const QString& name) {
    for (int i = 0; i < l.size(); ++i) {
        qsizetype eq = l[i].indexOf(QLatin1Char('='));
        if (eq >= 0 && l[i].left(eq).compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

// Quotes what splitItems would otherwise break or lose: an empty item, the delimiter, a quote and,
// with blankSeparates, any character up to the space. The item a"b becomes "a""b".
QString quoteItem(const QString& s, QChar delim, bool blankSeparates) {
    bool needs = s.isEmpty() || s.contains(delim) || s.contains(QLatin1Char('"'));
    if (blankSeparates)
        for (QChar c : s)
            if (c.unicode() <= ' ') needs = true;
    if (!needs) return s;
    QString q = s;
    q.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString joinItems(const QStringList& l, QChar delim) {
    QStringList q;
    for (const QString& s : l) q << quoteItem(s, delim, true);
    return q.join(delim);
}

// Items separated by the delimiter (and blanks when blankSeparates), a
// quoted item may hold either; "" in a quoted item is one quote.
QStringList splitItems(const QString& s, QChar delim, bool blankSeparates) {
    QStringList out;
    qsizetype i = 0, n = s.size();
    auto isSep = [&](QChar c) { return c == delim || (blankSeparates && c.unicode() <= ' '); };
    while (i < n && blankSeparates && s[i].unicode() <= ' ') ++i;
    while (i < n) {
        QString item;
        // An unclosed quote runs to the end of the text. Characters right after a closing quote
        // join the same item, so "a"b gives ab.
        if (s[i] == '"') {
            ++i;
            while (i < n) {
                if (s[i] == '"') {
                    if (i + 1 < n && s[i + 1] == '"') { item += QLatin1Char('"'); i += 2; continue; }
                    ++i;
                    break;
                }
                item += s[i++];
            }
            while (i < n && !isSep(s[i])) item += s[i++];
        } else {
            while (i < n && !isSep(s[i])) item += s[i++];
        }
        out << item;
        while (i < n && blankSeparates && s[i].unicode() <= ' ') ++i;
        if (i < n && s[i] == delim) {
            ++i;
            while (i < n && blankSeparates && s[i].unicode() <= ' ') ++i;
            // A delimiter at the very end announces one more, empty item: the text a, gives two
            // items, the text a only one.
            if (i == n) out << QString();
        }
    }
    return out;
}

QStringList textLines(const QString& s) {
    // The two-character line end stands first in the pattern, so that it counts as one break and
    // not two.
    QStringList l = s.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // Drops the empty piece behind a final line break; an empty text therefore gives no lines at
    // all.
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

} // namespace

TThreadStringList::TThreadStringList() : list_(new QStringList) {}

TThreadStringList::~TThreadStringList() {
    std::lock_guard<std::mutex> g(lock_);
    delete list_;
    list_ = nullptr;
}

// Each call needs its UnlockList on the same thread. Until then that thread must call no other
// method of this object, as it would wait for a lock it holds itself; after the unlock the
// reference must not be used.
QStringList& TThreadStringList::LockList() {
    lock_.lock();
    return *list_;
}
void TThreadStringList::UnlockList() { lock_.unlock(); }

// The guard lasts to the end of the method, so the lock is also released when a bounds check
// throws.
#define LOCKED std::lock_guard<std::mutex> guard_(lock_)

int TThreadStringList::Add(const QString& S) {
    LOCKED;
    list_->append(S);
    return static_cast<int>(list_->size() - 1);
}
void TThreadStringList::AddStrings(const QStringList& Strings) {
    LOCKED;
    list_->append(Strings);
}
void TThreadStringList::Delete(int Index) {
    LOCKED;
    if (Index < 0 || Index >= list_->size()) throw std::out_of_range("List index out of bounds");
    list_->removeAt(Index);
}
void TThreadStringList::Clear() {
    LOCKED;
    list_->clear();
}
void TThreadStringList::Exchange(int a, int b) {
    LOCKED;
    if (a < 0 || b < 0 || a >= list_->size() || b >= list_->size())
        throw std::out_of_range("List index out of bounds");
    list_->swapItemsAt(a, b);
}
bool TThreadStringList::Find(const QString& S, int& Index) {
    LOCKED;
    int lo = 0, hi = static_cast<int>(list_->size()) - 1;
    bool found = false;
    // Needs the order that Sort makes. After a match the search goes on to the left, so Index is
    // the first of equal items: in a, b, b, d the text b gives 1, and the absent c gives 3, where
    // Insert keeps the order.
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int c = list_->at(mid).compare(S, Qt::CaseInsensitive);
        if (c < 0) lo = mid + 1;
        else {
            hi = mid - 1;
            if (c == 0) found = true;
        }
    }
    Index = lo;
    return found;
}
void TThreadStringList::Insert(int Index, const QString& S) {
    LOCKED;
    if (Index < 0 || Index > list_->size()) throw std::out_of_range("List index out of bounds");
    list_->insert(Index, S);
}
int TThreadStringList::IndexOf(const QString& S) {
    LOCKED;
    for (int i = 0; i < list_->size(); ++i)
        if (list_->at(i).compare(S, Qt::CaseInsensitive) == 0) return i;
    return -1;
}
int TThreadStringList::IndexOfName(const QString& Name) {
    LOCKED;
    return nameIndex(*list_, Name);
}
void TThreadStringList::Sort() {
    LOCKED;
    // The sort is not stable: texts that differ only in case may change places.
    std::sort(list_->begin(), list_->end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}
void TThreadStringList::LoadFromStream(QIODevice& Stream) {
    LOCKED;
    *list_ = textLines(QString::fromUtf8(Stream.readAll()));
}
void TThreadStringList::LoadFromFile(const QString& FileName) {
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("Cannot open file " + FileName).toStdString());
    // LoadFromStream takes the lock itself, so it must not be held here. A file that does not open
    // leaves the list as it was.
    LoadFromStream(f);
}
void TThreadStringList::SaveToStream(QIODevice& Stream) {
    LOCKED;
    QString t;
    // The last line gets an ending too. textLines drops just that one on loading, so empty lines
    // at the end survive.
    for (const QString& l : *list_) t += l + QStringLiteral("\r\n");
    Stream.write(t.toUtf8());
}
void TThreadStringList::SaveToFile(const QString& FileName) {
    QFile f(FileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(("Cannot create file " + FileName).toStdString());
    SaveToStream(f);
}

TDuplicates TThreadStringList::Duplicates() {
    LOCKED;
    return dup_;
}
void TThreadStringList::SetDuplicates(TDuplicates d) {
    LOCKED;
    dup_ = d;
}
int TThreadStringList::Capacity() {
    LOCKED;
    return static_cast<int>(list_->capacity());
}
void TThreadStringList::SetCapacity(int c) {
    LOCKED;
    list_->reserve(c);
}
QString TThreadStringList::CommaText() {
    LOCKED;
    return joinItems(*list_, QLatin1Char(','));
}
void TThreadStringList::SetCommaText(const QString& s) {
    LOCKED;
    *list_ = splitItems(s, QLatin1Char(','), true);
}
int TThreadStringList::Count() {
    LOCKED;
    return static_cast<int>(list_->size());
}
QChar TThreadStringList::Delimiter() {
    LOCKED;
    return delimiter_;
}
void TThreadStringList::SetDelimiter(QChar c) {
    LOCKED;
    delimiter_ = c;
}
QString TThreadStringList::DelimitedText() {
    LOCKED;
    return joinItems(*list_, delimiter_);
}
void TThreadStringList::SetDelimitedText(const QString& s) {
    LOCKED;
    *list_ = splitItems(s, delimiter_, true);
}
QString TThreadStringList::Text() {
    LOCKED;
    QString t;
    for (const QString& l : *list_) t += l + QLatin1Char('\n');
    return t;
}
void TThreadStringList::SetText(const QString& s) {
    LOCKED;
    *list_ = textLines(s);
}
QString TThreadStringList::GetValue(const QString& Name) {
    LOCKED;
    int i = nameIndex(*list_, Name);
    return i < 0 ? QString() : list_->at(i).mid(list_->at(i).indexOf(QLatin1Char('=')) + 1);
}
void TThreadStringList::SetValue(const QString& Name, const QString& Value) {
    LOCKED;
    int i = nameIndex(*list_, Name);
    // An empty value removes the line instead of storing a bare name. A changed value keeps its
    // line's place but takes the spelling of Name given here.
    if (Value.isEmpty()) {
        if (i >= 0) list_->removeAt(i);
    } else if (i < 0) {
        list_->append(Name + QLatin1Char('=') + Value);
    } else {
        (*list_)[i] = Name + QLatin1Char('=') + Value;
    }
}
// Returns a copy, as a reference would outlive the lock.
QString TThreadStringList::operator[](int i) {
    LOCKED;
    if (i < 0 || i >= list_->size()) throw std::out_of_range("List index out of bounds");
    return list_->at(i);
}
