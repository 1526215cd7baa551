#pragma once
// The property panel: the object list of all items on top, then 26 rows
// (P1..P26, value labels L1..L26) for the surface's current subject. A row
// clicked opens its editor; a change is applied at once to the design.
#include <QWidget>

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tasarim {

class TRaporF;
class TFaturaText;

class TInspectorF : public QWidget {
    Q_OBJECT
public:
    explicit TInspectorF(TRaporF* Rapor, QWidget* parent = nullptr);
    // Rows 27..31 are the label sheet's (label designer only).
    static constexpr int SatirSayisi = 31;

    QComboBox* ComboBox1;
    QLineEdit* Edit;
    QComboBox *Combo, *ComboTable, *ComboVeri, *ComboHizalama;
    QLineEdit *EditFont, *EditRenk;
    QPushButton *ButonFont, *ButonRenk;

    QFrame* P(int n) const { return FSatir[n - 1]; }
    QLabel* L(int n) const { return FDeger[n - 1]; }
    void Deger(int n, const QString& t);
    QString DegerAl(int n) const;
    bool SatirGorunur(int n) const;
    // The row whose editor is open (0: none).
    int AcikSatir() const { return FAcik; }

    // Shows exactly the listed rows (20 pixels high), hides the others.
    void InspectorAyarla(const QList<int>& Satirlar);
    void P5Click(int n);
    void Duzelt();
    void LabelCombo();
    void LabelEdit();

    // The object list.
    void NesneEkle(const QString& Ad);
    void NesneSil(const QString& Ad);
    void NesneDegistir(const QString& Eski, const QString& Yeni);
    void NesneGoster(const QString& Ad);
    void NesneleriTemizle();
    void NesneListesiAc();
    void NesneListesiKapat();
    // The field choice from the list of a table caption.
    void AlanListesiniDoldur(const QString& Tablo);

    static QString HizalamaMetni(int h);

    void EditUygula();
    void ComboChange();
    void ComboTableChange();
    void ComboVeriChange();
    void ComboHizalamaChange();
    void ButonFontClick();
    void ButonRenkClick();
    void ComboBox1Change(int i);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void degisti();
    void gez(int Yon);
    QList<TFaturaText*> secililer() const;
    TRaporF* FF;
    const int FSol;  // where a row's value and editor begin
    QFrame* FSatir[SatirSayisi];
    QLabel* FDeger[SatirSayisi];
    int FEtiket[SatirSayisi];
    int FAcik = 0;
    bool FDolduruluyor = false;
};

} // namespace tasarim
