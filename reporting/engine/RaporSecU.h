#pragma once
// The report list form: edits a document kind's report list file (the reports
// added, the default, each report's printer, copies and label data) or, in
// chooser mode, lets the user pick one report before printing. The first row
// is always the caller's default report ("Varsayılan"); it is not written as a
// report line.
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace rapor {

class TZtRapor;

class TRaporSecF : public QDialog {
    Q_OBJECT

public:
    // Columns of a row; the label data columns are hidden.
    enum Kolon { KolonAciklama, KolonDosya, KolonYazici, KolonKopya, KolonGrup, KolonTablo, KolonAlan };

    TRaporSecF(TZtRapor* Component, bool Secim, QWidget* Parent = nullptr);

    TZtRapor* FZtRaporComponent;
    QString FFileName;
    QString FVarsayilan;
    QString FReportSelected;

    QLabel* ZtFormHeader1;
    QTreeWidget* ListViewRaporlar;
    QWidget* Panel2;
    QPushButton* Button5;
    QPushButton* Button6;
    QCheckBox* CheckBoxGoster;
    QPushButton* ButtonRaporSec;
    QWidget* PanelIslemler;
    QPushButton *ButtonEkle, *ButtonDuzenle, *ButtonSil, *ButtonTasarla, *ButtonYeni, *ButtonVarsayilan;
    QMenu* PopupMenu;

    QDialog* PanelEdit;
    QLineEdit* EditAciklama;
    QLineEdit* FilenameRapor;
    QToolButton* FilenameRaporButton;
    QComboBox* ComboBoxPrinters;
    QComboBox* ComboBoxKopya;
    QPushButton *ButtonDbDizayn, *ButtonOK, *ButtonCancel;
    QWidget* PanelEtiketData;
    QLineEdit *EditEtiketTablo, *EditEtiketField, *EditEtiketGrup;
    QToolButton *EditEtiketTabloButton, *EditEtiketFieldButton;

    // Reads the list file into the rows; called when the form is shown.
    void FormShow();
    void ButtonEkleClick();
    void ButtonDuzenleClick();
    void ButtonSilClick();
    void ButtonTasarlaClick();
    void ButtonYeniClick() { YeniTasarimClick(0); }
    // 0: a report design, 1: a Word document, 2: a Writer document.
    void YeniTasarimClick(int Tag);
    void ButtonVarsayilanClick();
    void ButtonDbDizaynClick();
    void ButtonOKClick();
    // Writes the list file and closes; a file that cannot be written says so and keeps the form.
    void Button5Click();
    void ButtonRaporSecClick();
    void FilenameRaporAfterDialog();
    void EditEtiketTabloButtonClick();
    void EditEtiketFieldButtonClick();

    bool Secim() const { return secim_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString _(const QString& s) const;
    QString varsayilan() const; // the word for "default"
    QTreeWidgetItem* addRow(const QString& Aciklama, const QStringList& Alt, bool Varsayilan);
    void setDefault(QTreeWidgetItem* Row);
    void panelAc(QTreeWidgetItem* Row, const QString& Baslik);
    void panelYaz(QTreeWidgetItem* Row);
    void etiketPaneli();
    bool secim_;
    bool shown_ = false;
};

} // namespace rapor
