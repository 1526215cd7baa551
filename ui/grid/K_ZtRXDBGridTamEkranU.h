#pragma once
// A read-only copy of a data grid on the whole screen, with a larger or
// smaller font and an automatic refresh every few minutes, both kept per form
// and grid in "GridFullScreen.Ini".
#include <QDialog>
#include <QPointer>
#include <QStringList>

class QPushButton;
class QSpinBox;
class QTimer;
class TZTRXDBGrid;
class TZtGenelCmp;

class TK_ZtRXDBGridTamEkranF : public QDialog {
    Q_OBJECT
public:
    explicit TK_ZtRXDBGridTamEkranF(QWidget* parent = nullptr);
    TZTRXDBGrid* ZTRXDBGrid1;
    QSpinBox* sSpinEdit1;
    QTimer* Timer1;
    QPushButton *BtnBuyut, *BtnKucult, *BtnKapat, *BtnIptal;
    int FontSize = 12;
    QStringList FList;
    QPointer<TZTRXDBGrid> FGrid;
    TZtGenelCmp* FZtGenel = nullptr;

    void SetGrid(TZTRXDBGrid* aGrid, TZtGenelCmp* aZtGenel);
    // Every column's font takes the size.
    void FontAyarla(int Size);
    void IntervalAyarla(int Minutes);
    // One tick: a query in browse state opens again with the same parameters.
    void Yenile();
    QString DosyaAdi() const;
    QString Anahtar(const QString& Suffix) const;

protected:
    void done(int r) override;
};
