#pragma once
// The editor of the tools menu ("Araçlar Menüsünü Düzenle") and its entry
// dialog ("Menü Ekle/Düzenle").
#include "ui/forms/ZtFormBaseU.h"

class QKeySequenceEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class TZTFormHeader;
class TZtAraclar;
struct TAraclarItem;

class TK_ZtAracEkleF : public TZtFormBaseF {
    Q_OBJECT
public:
    // Item: the entry edited (its name fixed when Sabit); null adds a user entry.
    TK_ZtAracEkleF(QWidget* Owner, TZtAraclar* Araclar, TAraclarItem* Item, bool Sabit, const QString& Ad);

    TZTFormHeader* ZTFormHeader1;
    QLineEdit *EdtAd, *EdtYol;
    QToolButton* BtnGozat;
    QKeySequenceEdit* HotKey1;
    QPushButton *BtnTamam, *BtnIptal;
    void Tamam();
    // The browse button's choice: the path and, as the name, the file's name.
    void DosyaSecildi(const QString& Dosya);

private:
    TZtAraclar* araclar_;
    TAraclarItem* item_;
};

class TK_ZtAracMenuF : public TZtFormBaseF {
    Q_OBJECT
public:
    TK_ZtAracMenuF(QWidget* Owner, TZtAraclar* Araclar);

    TZTFormHeader* ZTFormHeader1;
    QListWidget* ListBox1;
    QPushButton *BtnEkle, *BtnDuzenle, *BtnKaldir, *BtnKapat;
    void Listele();
    void Ekle();
    void Duzenle();
    void Kaldir();

private:
    int tanimNo() const;  // the selected user entry, -1 for none or a fixed one
    TZtAraclar* araclar_;
};
