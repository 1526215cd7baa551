#pragma once
// A form's placement kept in an INI file: the form storage, which reads and
// writes the placement under its path, and the INI storage it writes through.
// A path "A\B\Key" names the section "A\B" and the key "Key".
#include "core/util/ZtStorage.h"

#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

class TZtAppIniFileStorage : public QObject {
    Q_OBJECT
public:
    explicit TZtAppIniFileStorage(QObject* owner = nullptr) : QObject(owner) {}
    QString FileName;
    // Reads the file again (a missing file is empty).
    void Reload();
    // Writes the file, creating its folder.
    void Flush();
    QString ReadString(const QString& Path, const QString& Default) const;
    void WriteString(const QString& Path, const QString& Value);

private:
    TZtIniLines ini_;
};

// Owned by its form; the placement is saved when the form closes. A form that
// is put into an MDI frame after the restore gets its frame placed when it shows.
class TZtFormStorage : public QObject {
    Q_OBJECT
public:
    explicit TZtFormStorage(QWidget* form);
    QPointer<TZtAppIniFileStorage> AppStorage;
    QString AppStoragePath;
    // Left, Top, Width, Height and State (0 normal, 1 minimised, 2 maximised),
    // then the stored properties.
    void RestoreFormPlacement();
    void SaveFormPlacement();
    // Properties of the form's controls kept with the placement, each
    // "Control.Property" ("RadioButton1.checked"); a missing control or a
    // value never stored is left alone.
    QStringList StoredProps;
    void RestoreProps();
    void SaveProps();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void apply(QWidget* w) const;
    QWidget* form_;
    QRect placement_;  // as read; empty when the file has none
    int state_ = 0;
    bool pending_ = false; // not yet applied to an MDI frame
};
