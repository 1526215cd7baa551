#pragma once
// The custom-field definition form: the categories of a module on the left,
// the fields of the current category on the right, the options editor of
// the choice types. Its rules are TOzelAlanAyarVeri's.
#include "accessories/OzelAlanTanim.h"
#include "ui/forms/ZtFormBaseU.h"

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TsDBRadioGroup;
class TZTRXDBGrid;
namespace db {
class DataSource;
}

class TOzelAlanAyarF : public TZtFormBaseF, public TOzelAlanAyarVeri {
    Q_OBJECT
public:
    explicit TOzelAlanAyarF(QWidget* owner = nullptr);
    ~TOzelAlanAyarF() override;
    QObject* OwnerZtOzelAlan = nullptr;

    // Binds the form's queries and sources; call before FormShow.
    void Bagla(TZtAdConnection& Connection, db::Transaction* Transaction = nullptr);
    void FormShow();
    void DBRadioGroup1Change();
    void SpeedButtonKodlamaClick();
    void SpeedButtonOrnekClick();
    void ZtWinButtonTamamClick();
    void KapatExecute() { close(); }
    // The options editor panel while it is shown (else nullptr).
    QPlainTextEdit* SecenekEditoru() const { return editor_; }

protected:
    bool FormGorunur() const override { return isVisible(); }
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void kur();
    int soru3(const QString& msg);
    std::unique_ptr<db::DataSource> grupSrc_, tanimSrc_;
    TsDBRadioGroup* radio_ = nullptr;
    QPlainTextEdit* editor_ = nullptr;
    QWidget* secenekKutu_ = nullptr;
    QLabel* uzunlukLabel_ = nullptr;
    QWidget* uzunluk_ = nullptr;
    QWidget* format_ = nullptr;
    QWidget* ornek_ = nullptr;
    QWidget* manuel_ = nullptr;
    QWidget* script_ = nullptr;
    TZTRXDBGrid* grupGrid_ = nullptr;
    TZTRXDBGrid* tanimGrid_ = nullptr;
};
