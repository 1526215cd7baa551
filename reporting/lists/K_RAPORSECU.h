#pragma once
// The layout chooser of a print action: the list of layouts the user has
// attached to it, its default entry, and the commands that add, remove and
// restore layouts and start the two designer programs. It works on the list
// it is given; the caller reads and writes the report choice file and reads
// the result in ozelrapor::SeciliRapor.
#include "ui/forms/ZtFormBaseU.h"

#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TZTFormHeader;

class TK_RaporSecF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_RaporSecF(QWidget* owner = nullptr);

    TZTFormHeader* ZTFormHeader1;
    QListWidget* ListBox1;
    QLineEdit* Edit1;
    QLabel *Label1, *Label2, *Label3;
    QPushButton *BitBtn5, *BitBtn6, *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *Button6, *ZtWinButton1, *BitBtn7,
        *BitBtn8;

    // The entries and the default; the default entry is selected when shown.
    void ListeYukle(const QStringList& Liste, const QString& Varsayilan);
    QStringList Liste() const;
    QString Varsayilan() const;

    void Button5Click();   // "Yazdır"
    void Button9Click();   // "E-Mail"
    void Button1Click();   // "Ekle"
    void Button2Click();   // "Sil"
    void Button7Click();   // "Düzenle"
    void Button8Click();   // "Yeni Rapor"
    void Button6Click();   // "Varsayılan Yap"
    void ZtWinButton1Click(); // "Kopyala"
    void Button3Click();   // "Tamam"
    void Button4Click();   // "Vazgeç"

    // The label context: the current-account cards, stocks or address book list is open.
    static bool EtiketBaglami();
    // The designer program an entry opens in ("LumoraEtiket7" or "LumoraDesign7").
    static QString Dizayner(bool YeniRapor);

    // The open-file dialog (several files); tests replace it.
    static inline std::function<QStringList(QWidget* Parent, const QString& Klasor)> DosyaSec;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void baslat(const QString& program, const QString& arguman);
    QString secili() const;
};

// Registers the chooser as the main window's (ozelrapor::Kayit().Sec).
void RaporSecKaydet();
