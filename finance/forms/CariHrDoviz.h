#pragma once
// The currency controls of a card that edits D_Cari's CariHr_Ds: the
// account's currency text, "Döviz işlemi", the money radio "KPB"/"Döviz" and
// the currency group (the foreign amount, the currency combo, "Döviz
// Hesabına işle", the rate button and "Döviz Birim Kayıt"). The card gives
// its local amount edit, its conversion and where the date is asked for.
//
// Which controls show follows TD_Cari::HareketDovizDurumu: 1 (the row is
// in currency) all of them, the foreign amount enabled only with "Döviz";
// 2 (only the account keeps currencies) the account text and "Döviz
// işlemi"; 3 none.
#include <QObject>
#include <functional>

class QGroupBox;
class QToolButton;
class QWidget;
class TJvDBCalcEdit;
class TsDBCheckBox;
class TsDBComboBox;
class TsDBRadioGroup;
class TsDBText;

namespace finansform {

class TCariHrDoviz : public QObject {
public:
    // DovizAlani: the CARIHR column of the foreign amount edit; Yerel: the
    // card's local amount edit.
    TCariHrDoviz(QWidget* Form, const char* DovizAlani, TJvDBCalcEdit* Yerel);

    TsDBText* LabelCariDVZ = nullptr;
    TsDBCheckBox *DBCheckDVZKUL = nullptr, *DBCheckDVZHSISLE = nullptr;
    TsDBRadioGroup* DBRadioGroup1 = nullptr;  // KPBDVZ
    QGroupBox* GroupBoxDOVIZ = nullptr;
    TJvDBCalcEdit* RxDBDVZ = nullptr;
    TsDBComboBox* DBComboDoviz = nullptr;
    QToolButton *BitBtnKur = nullptr, *BtnDovizKayit = nullptr;

    // The card's conversion of the row's amounts.
    std::function<void()> Cevir;
    // The rate lookup found no date: the card shows its date edit.
    std::function<void()> TarihIste;
    // Whether the card is shown (the data module's calls come at any time).
    std::function<bool()> Acik;
    // After the money radio (the card's panels follow the row).
    std::function<void()> RadyoSonrasi;

    // The currency list when currencies are in use (the card's show).
    void Hazirla();
    void ObjAyar();
    // The rates of the row's currency and date (a row in currency only).
    void KurAktar();
    void ComboDegisti();
    void DvzKulTiklandi();
    void RadyoDegisti();
    void HsIsleTiklandi();
    // The rate display on the row, then the conversion; only while its button shows.
    void KurGoster();

private:
    QWidget* form_;
    TJvDBCalcEdit* yerel_;
};

} // namespace finansform
