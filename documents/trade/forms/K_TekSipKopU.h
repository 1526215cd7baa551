#pragma once
// "Kayıt Kopyala": the quotation or order shown in its entry form becomes a
// new, unsaved quotation or order of either direction. The dialog buffers
// the source's header, lines and rates (no keys, number, date, direction,
// state, recorder or approval code) and opens the target form, whose
// preparation takes the copy through KopyaAktar while KayitKopyalaniyor is
// set. Nothing is written until the user saves the new document.
#include "core/data/ZtMemoryData.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QList>
#include <QString>

class QAction;
class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;
namespace db { class DataSet; }

// "TEKLIF" or "SIPARIS": the entry form that opened the dialog.
extern QString KopyaFormKaynagi;
// The dialog is showing; the target form is taking the copy.
extern bool KopyaFormAcik, KayitKopyalaniyor;

class TK_TekSipKopF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_TekSipKopF(QWidget* owner = nullptr);
    ~TK_TekSipKopF() override;

    TZtMemoryData Rx_T, RxHr_T, RxKur_T;  // header, lines, rates of the source
    QGroupBox* RadioGroup1 = nullptr;     // "Kopyalanma Şeklini Seçiniz"
    QList<QRadioButton*> Secenekler;      // the choices the user's rights leave
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    QAction *Kopyala = nullptr, *Kapat = nullptr;

    void KopyalaClick();
    // The buffered copy into a new document: Baslik inserted (its new-document
    // defaults run) and overwritten by the same-named buffered fields, the
    // lines and the rates appended to emptied tables.
    void KopyaAktar(db::DataSet& Baslik, db::DataSet& Satirlar, db::DataSet& Kurlar);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    QButtonGroup* grup_ = nullptr;
    bool gosterildi_ = false;
};

// The copy dialog while it exists; null otherwise.
TK_TekSipKopF* TekSipKopyasi();
