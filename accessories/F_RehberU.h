#pragma once
// The address-book list over D_Rehber->RehberAra_Ds: rows found by filters
// and letter buttons, the card opened for a row, and address labels of a
// label design printed on the label sheet (one per listed row, or the
// current row repeated).
#include "core/data/ZtMemoryData.h"
#include "ui/forms/ZtFormBaseU.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QToolButton;
class TsDBDateEdit;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtLangComboBox;

// Set while the list is shown: the report choice hands it the label designs.
extern bool RehberListeAcik;

class TF_RehberF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TF_RehberF(QWidget* owner = nullptr);
    ~TF_RehberF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTabWidget* PageKriter = nullptr;
    QWidget *TabFiltre = nullptr, *TabAralik = nullptr, *TabSira = nullptr;
    QLineEdit *EditADI = nullptr, *EditSOYADI = nullptr, *EditMESLEGI = nullptr, *EditTIC_UNVANI = nullptr,
              *EditHATIRLATMA = nullptr, *EditOZEL_KOD1 = nullptr, *EditOZEL_KOD2 = nullptr, *EditOZEL_KOD3 = nullptr,
              *EditO_SEHIR = nullptr, *EditT_SEHIR = nullptr, *EditKOD1 = nullptr, *EditKOD2 = nullptr;
    QComboBox* ComboETIKET = nullptr;  // "Var", "Yok", "---"
    TsDBDateEdit *DateEdit1 = nullptr, *DateEdit2 = nullptr;
    TZtLangComboBox* ComboSIRA[5] = {};
    QCheckBox* CheckTERS[5] = {};
    QList<QPushButton*> Harfler;  // the 28 letter buttons
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* ZtWinButtonKayitSayisi = nullptr;
    QLabel* StatusPanel2 = nullptr;
    QToolButton *ButtonEtiketYaz = nullptr, *ButtonSeriEtiketYaz = nullptr;
    QMenu *EtiketMenusu = nullptr, *SeriEtiketMenusu = nullptr;
    QAction *Filtrele = nullptr, *Hepsi = nullptr, *Clear = nullptr, *Kayitlar = nullptr, *Kapat = nullptr;

    // The label table: the list's columns, one row per label position.
    TZtMemoryData RxMemoryData1;

    void SpeedButton1Click();  // the filter run
    void Temizle();
    // The letter into "Adı " and the filter run.
    void HarfClick(const QString& Harf);
    // F8 and the grid's double click: the card of the listed row.
    void KayitlarExecute(bool CiftTik);
    void KayitSayisiClick();
    // Labels of the design Dosya: one per listed row (DB) or the current row
    // as many times as the design asks (SERI); Yazdir prints, else previews.
    void DBEtiketYukle(const QString& Dosya, bool Yazdir);
    void SeriEtiketYukle(const QString& Dosya, bool Yazdir);
    // Whether the design file can be read onto the label sheet.
    bool Ac(const QString& Dosya);

    static const QStringList& HarfListesi();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool bos() const;
    void etiketTablosu();
    void etiketYazdir(const QString& Dosya, bool Yazdir, bool Seri);
    bool gosterildi_ = false;
};
