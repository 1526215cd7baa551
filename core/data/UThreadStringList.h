#pragma once
// A string list whose every operation runs under one lock, so the
// user-interface thread can write connection parameters while worker
// threads read them.
#include <QChar>
#include <QString>
#include <QStringList>
#include <mutex>

class QIODevice;

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TThreadStringList {
public:
    TThreadStringList();
    ~TThreadStringList();
    TThreadStringList(const TThreadStringList&) = delete;
    TThreadStringList& operator=(const TThreadStringList&) = delete;

    // Enter the lock and use the inner list until UnlockList.
    QStringList& LockList();
    void UnlockList();

    int Add(const QString& S);
    void AddStrings(const QStringList& Strings);
    void Delete(int Index);
    void Clear();
    void Exchange(int Index1, int Index2);
    // Binary search of a sorted list; Index is the place of S or where it belongs.
    bool Find(const QString& S, int& Index);
    void Insert(int Index, const QString& S);
    int IndexOf(const QString& S);
    int IndexOfName(const QString& Name);
    void Sort();
    void LoadFromFile(const QString& FileName);
    void LoadFromStream(QIODevice& Stream);
    void SaveToFile(const QString& FileName);
    void SaveToStream(QIODevice& Stream);

    TDuplicates Duplicates();
    void SetDuplicates(TDuplicates d);
    int Capacity();
    void SetCapacity(int c);
    QString CommaText();
    void SetCommaText(const QString& s);
    int Count();
    QChar Delimiter();
    void SetDelimiter(QChar c);
    QString DelimitedText();
    void SetDelimitedText(const QString& s);
    QString Text();
    void SetText(const QString& s);
    // Name=value access; an absent name gives an empty text.
    QString GetValue(const QString& Name);
    void SetValue(const QString& Name, const QString& Value);
    QString operator[](int i);

private:
    std::mutex lock_;
    QStringList* list_;
    TDuplicates dup_ = TDuplicates::dupIgnore;
    QChar delimiter_ = QLatin1Char(',');
};
