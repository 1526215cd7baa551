#pragma once
// "İrsaliye Kayıt Kopyala": the dispatch note shown in its entry form becomes
// a new, unsaved incoming or outgoing note in that form, its lines with their
// serial numbers and explanations, optionally at a price list of the stock
// cards. Nothing is written until the user saves the new note.
#include "core/data/ZtMemoryData.h"
#include "ui/forms/ZtFormBaseU.h"

class QAction;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class TK_IrsaliyeKopyalaF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_IrsaliyeKopyalaF(QWidget* owner = nullptr);

    TZtMemoryData Irsaliye_T, CIrsAck_T;  // the source's header and line explanations
    QGroupBox *RadioGroup1 = nullptr, *RadioGroup2 = nullptr;  // "Kopyalanma Şeklini Seçiniz", "Stok Fiyati"
    QRadioButton *RadioGelen = nullptr, *RadioGiden = nullptr, *RadioAktif = nullptr, *RadioStok = nullptr;
    QComboBox* ComboFIYAT = nullptr;  // the price list, shown for "Stok Fiyatini Aktar"
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    QAction *Kopyala = nullptr, *Kapat = nullptr;

    void KopyalaClick();

protected:
    void showEvent(QShowEvent* e) override;
};
