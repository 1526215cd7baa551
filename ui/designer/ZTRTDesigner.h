#pragma once
// The run-time form layout designer: while a form is being designed its
// controls sit on a design stage where the user moves, sizes, aligns, cuts
// and pastes and hides them; at the end the layout is stored per form class
// (and state code) as a custom layout file, which every later opening of such
// a form applies through the form-opening hook.
#include "ui/designer/DsnStage.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QAction;
class QListWidget;
class QMenu;
class TZtImageList;
class TZtSpeedButton;
class TZTRTDesigner;

// The designer in charge: the first one made, until it goes.
extern TZTRTDesigner* AktifRTDesigner;

// Never shown: holds the design stage's context menu.
class TZTRTDesignerFormF : public QWidget {
    Q_OBJECT
public:
    explicit TZTRTDesignerFormF(TZTRTDesigner* designer);
    QMenu* PopupMenu1 = nullptr;
    QAction *Kes1 = nullptr, *Yapistir1 = nullptr, *Gizle1 = nullptr, *Goster1 = nullptr,
            *GizlenenNesneler1 = nullptr, *Hizalama1 = nullptr, *Tab_OrderGoster1 = nullptr, *d1 = nullptr,
            *OrjinalYerlesim1 = nullptr;
    TZTRTDesigner* ZtRtDesigner1 = nullptr;
    // The items' states as the menu opens.
    void MenuAcilirken();
};

// "Hizalama": ten alignment buttons.
class TZTRTDesignerAlignF : public QWidget {
    Q_OBJECT
public:
    explicit TZTRTDesignerAlignF(TZTRTDesigner* designer);
    enum Islem {
        LeftAlign, HorzAlign, CenterHorz, HorzEqualSpace, RightAlign,
        TopAlign, VertAlign, CenterVert, VertEqualSpace, BottomAlign
    };
    QList<TZtSpeedButton*> Butonlar;
    TZtImageList* Resimler = nullptr;
    TZTRTDesigner* ZTRTDesigner1 = nullptr;
};

// "Gizlenmiş Nesneler": the controls marked hidden.
class TZTRTDesignerNonVsbF : public QWidget {
    Q_OBJECT
public:
    explicit TZTRTDesignerNonVsbF(TZTRTDesigner* designer);
    QListWidget* ListNesne = nullptr;
    TZTRTDesigner* ZTRTDesigner1 = nullptr;
    void RefreshList();
    void ListNesneClick();
};

class TZTRTDesigner : public QObject {
    Q_OBJECT
public:
    explicit TZTRTDesigner(QObject* owner = nullptr);
    ~TZTRTDesigner() override;

    QString IniDizini() const { return FIniFolder; }
    // Stored with a path separator at the end.
    void SetIniDizini(const QString& Value);

    void Execute(QWidget* aForm);
    void EndDesign();
    bool Designing() const { return FDesigning; }
    QWidget* DesignedForm() const { return FForm; }

    // The two steps of the opening hook.
    void OrgSaveToFile(QWidget* aForm);
    void CustomLoadFromFile(QWidget* aForm);
    void DeleteCustomFile();
    void CutToMoveList();
    void PasteComponent();
    bool IsVisible(QWidget* aCont) const;
    void AddNonVisible(QWidget* aCont);
    void DeleteNonVisible(QWidget* aCont);
    void AddNonVisibleL(const QList<QWidget*>& aList);
    void DeleteNonVisibleL(const QList<QWidget*>& aList);

    // The palette's operations on the selection.
    void Hizala(TZTRTDesignerAlignF::Islem Islem);
    // The context menu's commands.
    void Gizle();
    void Goster();
    void TabOrderGoster();
    void OrjinalYerlesimeDon();

    TDsnStage* DsnStage() const { return FDsnStage; }
    TDsnDpRegister* DsnRegister() const { return FDsnRegister; }
    TDsnSelect* DsnSelect() const { return FDsnSelect; }
    TDsnInspector* DsnInspector() const { return FDsnInspector; }
    QList<QWidget*> MoveList() const;
    QList<QWidget*> NonVisibleList() const;
    TZTRTDesignerFormF* MenuFormu() const { return FMenuF; }
    TZTRTDesignerAlignF* AlignFormu() const { return FAlignF; }
    TZTRTDesignerNonVsbF* NonVsbFormu() const { return FNonVsbF; }

    // File names (they need a non-blank IniDizini).
    QString Klasor() const;
    static QString FormKey(QWidget* aForm);
    QString CustomFile(QWidget* aForm) const;
    QString OrgFile(QWidget* aForm) const;
    // The form's controls in their order of creation.
    static QList<QWidget*> Bilesenler(QWidget* aForm);
    // Shown: a tab sheet's tab, any other control's own visibility.
    static bool Gorunur(QWidget* w);
    static void GorunurYap(QWidget* w, bool Value);

    // Runs after each numbered step of Execute (3 to 10).
    std::function<void(int Adim)> AdimSonrasi;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct ParentKaydi {
        QPointer<QWidget> aComp;
        QPointer<QWidget> aParent;
    };
    void adim(int n);
    void kesileniGeriKoy();
    void sahneyiKaldir();
    void pencereleriKaldir();
    void formuGeriVer();
    void ozelYaz();
    bool tusla(QKeyEvent* k);

    bool FDesigning = false;
    QString FIniFolder;
    QPointer<QWidget> FForm;
    QList<ParentKaydi> FOrgParentList;
    bool FOldKeyPreview = false;
    QPointer<TDsnStage> FDsnStage;
    QPointer<TDsnDpRegister> FDsnRegister;
    QPointer<TDsnSelect> FDsnSelect;
    QPointer<TDsnInspector> FDsnInspector;
    QList<QPointer<QWidget>> FMoveList, FNonVisibleList;
    QPointer<TZTRTDesignerFormF> FMenuF;
    QPointer<TZTRTDesignerAlignF> FAlignF;
    QList<QPointer<TZTRTDesignerAlignF>> eskiPaletler_;
    QPointer<TZTRTDesignerNonVsbF> FNonVsbF;
    QList<QPair<QPointer<QAction>, bool>> askidakiler_;
    QList<QPointer<QWidget>> gizlenenCubuklar_;
    QPointer<QAction> kapat_;
    bool kapatVardi_ = false;
    bool formBagli_ = false;
};

// Makes the form-opening routine apply the custom layouts (called once at start-up).
void RegisterRTDesigner();
