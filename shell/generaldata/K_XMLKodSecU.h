#pragma once
// The code picker: one list of a code-list file in a read-only grid, a
// search box filtering on every field in Turkish capitals, "Seç" and "İptal".
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QDomDocument>
#include <functional>

class QLineEdit;
class QPushButton;
class TZTFormHeader;
class TZTRXDBGrid;

class TK_XMLKodSecF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_XMLKodSecF(QWidget* owner = nullptr);
    ~TK_XMLKodSecF() override;

    // Loads the list NodeName under ParentNode of XMLFile into XMLMem_T, on
    // the first row whose first field is SelectedValue (else the first row).
    void DurumAyarla(const QString& XMLFile, const QString& ParentNode, const QString& NodeName,
                     const QString& SelectedValue);

    TZTFormHeader* ZTFormHeader1 = nullptr;
    TZTRXDBGrid* DBGrid1 = nullptr;
    QLineEdit* EditARAMA = nullptr;
    QPushButton *BtnSec = nullptr, *BtnIptal = nullptr;
    TZtMemoryData XMLMem_T;
    db::DataSource XMLMem_S;
    QDomDocument XMLDocument1;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString arama_;
};

// Picks a row of a list of the shared data folder's code-list file: false
// when the user chose none; a missing list says so and shows no picker.
// Secilen reads the chosen row.
bool XMLKodSec(const QString& Dosya, const QString& Ust, const QString& Liste, const QString& Secili,
               const std::function<void(db::DataSet&)>& Secilen);
