#pragma once
// The translator: a language file held as one UTF-16 text, searched for
// "\n" + key + "=" with a Boyer-Moore-Horspool scan, and the walk that
// translates a form's texts (and puts the source texts back).
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QWidget;
class QTreeWidgetItem;

class TBaseSearch : public QObject {
public:
    explicit TBaseSearch(QObject* owner = nullptr);
    ~TBaseSearch() override;

    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool v);
    QString Pattern() const { return key_; }
    void SetPattern(const QString& key);
    QChar Ayirac = QLatin1Char('=');
    QString DonusDegeri() const { return value_; }
    int ActCapMaxLen = 0;
    // Optional override list of "translation=replacement" lines.
    QStringList SList_LangCust;

    // The translation of FindString; when missing, FindString itself
    // (OrjMetniDondur) or "". Also left in DonusDegeri.
    QString Find(const QString& FindString, bool OrjMetniDondur);
    // Zero-based index of the next match in code units, or -1.
    int FindFrom(int StartPos);
    int FindNext();

    // The text to search; a null pointer or a length <= 0 empties the searcher.
    virtual void SetSearchText(const char16_t* text, int length);
    int TextLength() const { return textLen_; }

protected:
    const char16_t* text_ = nullptr;
    int textLen_ = 0;

private:
    char16_t fold(char16_t c) const { return caseSensitive_ ? c : (*lowerTable_)[c]; }
    void buildShiftTable();

    bool caseSensitive_ = true;
    QString key_;
    std::u16string pattern_;  // "\n" + key + "="
    bool shiftBuilt_ = false;
    std::vector<quint32> shift_;
    quint32 jump_ = 0;
    std::shared_ptr<const std::vector<char16_t>> lowerTable_;
    int pos_ = 0;  // index in text_
    QString value_;
    QString foundWord_;
};

// One record of a translated text, for putting the source text back.
struct RTranslatedObject {
    QPointer<QObject> RefObject;
    QString RefPropInfo;        // the translated property; empty for tree nodes
    QString RefPropValue;       // the source text (a list line: its escaped key)
    QString RefNewValue;        // a list line: the escaped translation put in
    bool RefIsStrings = false;
    int Index = -1;             // column of a header, tab of a tab widget
    QTreeWidgetItem* Node = nullptr;
};

// The records of one form, a child object named "TranslatedObject1".
class TFormTrsObject : public QObject {
    Q_OBJECT
public:
    explicit TFormTrsObject(QObject* owner);
    ~TFormTrsObject() override;
    void Clear() { items_.clear(); }
    void Add(RTranslatedObject r) { items_.push_back(std::move(r)); }
    const std::vector<RTranslatedObject>& Items() const { return items_; }

private:
    std::vector<RTranslatedObject> items_;
};

class TFileSearch : public TBaseSearch {
public:
    explicit TFileSearch(QObject* owner = nullptr);
    ~TFileSearch() override;

    QString Filename() const { return filename_; }
    void SetFilename(const QString& name);
    static QString About() { return QStringLiteral("s1.01"); }
    QString LngFontName = QStringLiteral("Tahoma");
    int LngFontCharSet = 1;
    static QString GetTanim();

    void SetSearchText(const char16_t* text, int length) override;

    // Translates the widgets and actions below Control.
    void DilDosyasiYukle(QObject* Control, bool BackupOriginal = true);
    // Puts back the source texts recorded on Form.
    void ReLoadOrginal(QObject* Form);
    void SetFontsNameCharset(QObject* o);
    TFormTrsObject* CreateTranslatedObject(QObject* Form);

    // Whether the loaded file is the source language file ("türkçe.lng").
    bool IsSourceLanguageFile() const;

    static QString EscapeLangKey(const QString& s);
    static QString UnescapeLangText(const QString& s);

private:
    void translateComponent(QObject* c, TFormTrsObject* trs);
    void translateStringProperty(QObject* o, const QString& prop, TFormTrsObject* trs, int index = -1);
    void translateStringsProperty(QObject* o, const QString& prop, TFormTrsObject* trs);

    QString filename_;
    QString data_;  // the whole file, lines joined with CR LF
};

// Lower-cases the letters A to Z only (the test of language file names).
QString LowerAsciiLetters(const QString& s);
