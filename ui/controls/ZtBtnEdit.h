#pragma once
// A single-line edit with an optional embedded button: selects all text when
// entered from the keyboard, swallows Enter, keeps no line breaks.
#include "ui/controls/ZtFieldType.h"

#include <QFrame>
#include <QLineEdit>
#include <QPointer>

class QAction;
class QListWidget;
namespace db {
class DataSet;
}

// Pastes Clip without line breaks over the edit's selection.
void ZtPasteText(QLineEdit& Edit, const QString& Clip);

class TZtBtnEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TZtBtnEdit(QWidget* parent = nullptr);
    static QString About() { return QStringLiteral("s1.04"); }
    virtual QString GetTanim() const;
    void SetButtonVisible(bool on);
    bool ButtonVisible() const;
    // The button's width when shown, else 0.
    int ButtonWidth() const;
    // Pastes the clipboard text without line breaks over the selection.
    void PasteText(const QString& Clip);
signals:
    void ButtonClick();

protected:
    // Drop-down sizes: the edit's width or the widest item + 30 (capped by a
    // positive maxWidth); the rows' heights + 10.
    int PopupAutoWidth(const QListWidget* list, const QStringList& items, int maxWidth) const;
    static int PopupListHeight(const QListWidget* list);
    // Every record's ItemsField and ValuesField texts, from the first record to the end.
    static void ReadItems(db::DataSet& Query, const QString& ItemsField, const QString& ValuesField,
                          QStringList& Items, QStringList& Values);
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
private:
    QAction* button_;
};

// The borderless drop-down window: closes when it loses activation (a click
// outside) or on Esc, which gives the focus back to FControl.
class TZtPopupForm : public QFrame {
    Q_OBJECT
public:
    explicit TZtPopupForm(QWidget* parent = nullptr);
    // The control that owns the drop-down.
    QPointer<QWidget> FControl;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
