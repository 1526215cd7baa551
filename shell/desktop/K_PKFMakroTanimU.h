#pragma once
// The macro definition form: every runnable main-menu command with its macro
// name and its speed-button caption, kept per user in "MainMenu_Macro.ini"
// and "MainMenu_SpdBtnCaption.ini" of the shortcut folder. It works on the
// macro table of the shortcut form object's hidden data form.
#include "platform/db/DataSource.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QHash>

class QAction;
class QLineEdit;
class QPushButton;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtProjeKisayolForm;

namespace db {
class MemDataSet;
}

class TK_PKFMakroTanimF : public TZtFormBaseF {
    Q_OBJECT
public:
    TK_PKFMakroTanimF(QWidget* owner, TZtProjeKisayolForm* ZtPKF);
    ~TK_PKFMakroTanimF() override;

    TZtProjeKisayolForm* ZtPKF1 = nullptr;
    bool MemTableInsert = false;
    TZTFormHeader* ZTFormHeader1 = nullptr;
    QLineEdit* EditArama = nullptr;
    TZTRXDBGrid* DBGrid1 = nullptr;
    QPushButton* BtnVarsayilan = nullptr;  // "Varsayılanı Yükle"
    QAction* ActKapat = nullptr;           // "Kapat" (Esc)
    db::DataSource Makro_S;

    // Fills the macro table from the main menu and the two files.
    void MakroYukle();
    // Writes the two files from the macro table.
    void MakroKaydet();
    void VarsayilaniYukle();
    // The initials of the caption's words, upper-cased: "Kasa Giriş-Çıkış (Toplu)" gives "KGÇT".
    static QString VarsayilanMakroAdi(const QString& Caption);
    // The name=value lines of a shortcut file, names upper-cased; UTF-8 when its
    // byte-order mark says so, else Windows-1254; empty when the file is missing.
    static QHash<QString, QString> DosyaOku(const QString& Dosya, bool* Var = nullptr);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    db::MemDataSet& tablo() const;
    QString dosya(const char* Ad) const;
    void filtrele();
    void kapanis();
    bool gosterildi_ = false;
    bool aramaDegisti_ = false;
};
