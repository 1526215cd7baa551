#pragma once
// What every data-aware control shares: its field data link, the DataSource
// and DataField it publishes, and the record update when the focus leaves it.
#include "platform/db/FieldDataLink.h"

#include <QMetaType>
#include <functional>

class QLineEdit;
class QWidget;

Q_DECLARE_METATYPE(db::DataSource*)

class TZtDBKontrol {
public:
    virtual ~TZtDBKontrol() = default;
    db::DataSource* DataSource() const { return FDataLink.dataSource(); }
    void SetDataSource(db::DataSource* s) { FDataLink.setDataSource(s); }
    QString DataField() const { return FDataLink.fieldName(); }
    void SetDataField(const QString& f) { FDataLink.setFieldName(f); }
    // The bound field; nullptr when none.
    db::Field* Field() const { return FDataLink.field(); }
    db::FieldDataLink FDataLink;

    // Writes the control's pending value into the field. When that fails the
    // control takes the focus back with its text selected and the error goes on.
    static void KayitGuncelle(QWidget* Control, db::FieldDataLink& Link, const std::function<void()>& SelectAll);
    // Selects the text and gives the control the focus back after the focus change under way.
    static void OdakGeriAl(QWidget* Control, const std::function<void()>& SelectAll);
    // Puts the dataset into edit for a change the user makes in Control. A key
    // typed into a browsing record starts the edit (or the insert of an empty
    // dataset), and the dataset's handlers may focus another control: the
    // control typed into keeps the focus and its cursor, so no keystroke
    // lands elsewhere. Returns the link's editing().
    static bool DuzenlemeyeGec(QWidget* Control, db::FieldDataLink& Link);
    // The focus leaves Control: Write stores its value first, then Base lets
    // the widget class finish the focus change (its "editing finished" then
    // sees the field written). A refused write still finishes the focus
    // change, silently, and goes on.
    static void OdakCikisi(QWidget* Control, const std::function<void()>& Write, const std::function<void()>& Base);
    // Shows Metin in Edit. An edit that already shows it, without the focus,
    // a selection or the user's changes, is left as it is: setting it again
    // would change nothing one can see, and lay the text out anew.
    static void MetinKoy(QLineEdit* Edit, const QString& Metin);
};

// Registers the form-opening rules of the data-aware controls: calculator
// edits (slot 190, ZeroEmpty off; after the chain DecimalPlacesAlwaysShown and
// FormatOnEditing on), date edits (slot 200, writable) and data texts (slot
// 140, empty caption over a closed dataset). Once at start-up.
void RegisterDBControlRules();
