#pragma once
// Hidden administrator settings: named program variables registered by the
// code, restored from an enciphered store file, and a hidden editor that the
// shortcut Shift+Ctrl+Alt+A opens after asking for a password.
//
// The store is the name=value lines of the items kept in the file (line breaks
// as "^M"), enciphered with authentication under the installation's pass
// phrase. A file that does not decipher counts as no store.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

enum TauVarType { auVtString, auVtBoolean, auVtInteger, auVtInt64, auVtExtended };

class TZtStoreCollection;

class TZtStoreCollectionItem {
public:
    QString Name() const { return FName; }
    // Trimmed and upper-cased; a name another item has raises.
    void SetName(const QString& Value);
    QString Aciklama;
    bool IniSave = true;
    TauVarType VarType = auVtBoolean;
    // The program variable: QString, bool, qint32, qint64 or long double by VarType.
    void* Var = nullptr;
    // The variable's value; invalid without a variable.
    QVariant GetValue() const;
    // Converts to the type; a value that does not convert raises std::runtime_error.
    void SetValue(const QVariant& Value);
    QString DisplayName() const { return FName.trimmed().isEmpty() ? QStringLiteral("<.....>") : FName; }
    static QString VarTypeStr(TauVarType t); // "String", "Boolean", "Integer", "Int64", "Extended"

private:
    friend class TZtStoreCollection;
    TZtStoreCollection* FOwner = nullptr;
    QString FName;
};

class TZtStoreCollection {
public:
    TZtStoreCollectionItem& Add();
    TZtStoreCollectionItem& Insert(int Index);
    bool DoesNameExist(const QString& AName) const;
    TZtStoreCollectionItem* FindItem(const QString& AName) const; // the last match
    int Count() const { return int(items_.size()); }
    TZtStoreCollectionItem& operator[](int i) const { return *items_[i]; }

private:
    QList<std::shared_ptr<TZtStoreCollectionItem>> items_;
};

// Item, its old value, the new one (the handler may change what is stored).
using TStoreChangeValue =
    std::function<void(TZtStoreCollectionItem& Item, const QVariant& OldValue, QVariant& NewValue)>;

class TZtAdminUser : public QObject {
public:
    explicit TZtAdminUser(QObject* owner = nullptr);
    ~TZtAdminUser() override;

    QString FileName() const { return FFileName; }
    void SetFileName(const QString& Value); // loads the store
    static QString ShortCut() { return QStringLiteral("Shift+Ctrl+Alt+A"); }
    QString ShortCutPass; // compared without regard to case
    TZtStoreCollection ZtStore;
    std::function<void(QObject* Sender)> OnLogin;
    TStoreChangeValue OnStoreChangeValue;
    bool LoginState = false;

    // Registers a variable; nothing when the name exists. Its stored value applies at once.
    TZtStoreCollectionItem* Add(const QString& AName, const QString& AAciklama, void* AVar, TauVarType AVarType,
                                bool AIniSave = true);
    void LoadStore();
    // Writes a temporary file and renames it over the store; throws
    // std::runtime_error when that fails (the old file stays).
    void SaveStore();
    // Deletes the store file; the variables keep their values.
    void Sifirla();
    // The plain lines of the loaded store.
    const QStringList& Strings() const { return FStrings; }
    bool StoreLoaded() const { return FLoaded; }
    // The lines of the items kept in the file.
    QStringList StoreLines() const;

    // The shortcut was pressed: asks for the password (message 5121).
    void ShortCutPressed();

    // Registered by the user-interface library: the password prompt (true
    // when confirmed) and the store list form.
    static std::function<bool(const QString& Caption, const QString& Label, QString& Text)> PasswordPrompt;
    static std::function<void(TZtAdminUser& AdminUser)> StoreListFormGoster;
    // The pass phrase of the store (the installation setting).
    static QByteArray PassPhrase();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void install();
    void apply(TZtStoreCollectionItem& Item);
    QString FFileName;
    QStringList FStrings;
    bool FLoaded = false;
    bool FCompLoaded = false;
};
