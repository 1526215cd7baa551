#pragma once
// The editors of the user's shortcut keys. The form-shortcut editor works on a
// form's action list and its section of "ShortCuts.ini"; both editors list
// their rows in the same shortcut table.
#include "core/util/ZtStorage.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QPointer>
#include <QTimer>

class QAction;
class QLineEdit;
class QPushButton;
class TActionList;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtGenelCmp;
class TZtProjeKisayolForm;

// A memory table NAME, CAPTION, KISAYOL under a grid ("Menü", "Kısayol" from
// the offered texts only) with a search box filtering by the caption; rows are
// added by the editor only.
class TZtKisayolTablosu : public QWidget {
    Q_OBJECT
public:
    TZtKisayolTablosu(QWidget* parent, TZtGenelCmp* Genel);
    db::MemDataSet Tablo;
    db::DataSource Kaynak;
    TZTRXDBGrid* Grid = nullptr;
    QLineEdit* EditArama = nullptr;
    QTimer TimerArama;  // 100 ms after the last change
    bool MemTableInsert = false;

    // Opens the table empty, the drop-down offering Metinler.
    void Hazirla(const QStringList& Metinler);
    // An empty shortcut becomes the translated "Yok".
    void Ekle(const QString& Name, const QString& Caption, const QString& Kisayol);
    // Sorted by CAPTION, on the first row.
    void Sirala(const QString& Alan = QStringLiteral("CAPTION"));
    void Filtrele();
    // Every row (the filter switched off first): NAME, KISAYOL.
    QList<QPair<QString, QString>> Satirlar();

private:
    TZtGenelCmp* genel_;
};

class TK_AKFKisayolFormF : public TZtFormBaseF {
    Q_OBJECT
public:
    TK_AKFKisayolFormF(QWidget* owner, TZtProjeKisayolForm* ZtPKF, TActionList* ActionKS);
    ~TK_AKFKisayolFormF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    TZtKisayolTablosu* Kisayol_T = nullptr;  // its table is the form's Kisayol_T
    QPushButton* BtnVarsayilan = nullptr;   // "Varsayılanı Yükle"
    QAction* ActKapat = nullptr;            // "Kapat" (Esc)

    // The form's section: the name of the list's owner form.
    QString Bolum() const;
    void VarsayilaniYukle();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void doldur();
    void kaydet();
    TZtProjeKisayolForm* pkf_;
    QPointer<TActionList> actions_;
    TZtIniLines ini_;
    QString dosya_;
    bool dolduruldu_ = false;
};
