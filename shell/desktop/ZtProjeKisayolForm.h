#pragma once
// The shortcut form object "ZtPKF" of the main window: the collaborators every
// shortcut bar and desktop form needs, the hidden data form with the offered
// shortcut texts and the macro table, the references of the bar and desktop
// forms the main window makes, and the two editors of the user's shortcut keys.
#include "platform/db/MemDataSet.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QAction;
class QComboBox;
class QMenuBar;
class TZTFormHeader;
class TActionList;
class TZtGenelCmp;
class TZtImageList;
class TK_PKFKisayolCubugu2F;
class TK_PKFKisayolCubuguDesktop2F;

// Never shown: the list of offered shortcut texts and the macro table.
class TK_PKFGenelF : public QWidget {
    Q_OBJECT
public:
    TK_PKFGenelF();
    // The 162 texts in their fixed order; entry 0 "Yok" stands for no shortcut.
    static const QStringList& KisayolMetinleri();
    QComboBox* ComboKisayol = nullptr;
    db::MemDataSet Makro_T;  // NAME, CAPTION, MAKRO_ADI, SPDBTN_CAPTION
    // The macro table's order: CAPTION ascending, without regard to case.
    static inline const QString MakroSirasi = QStringLiteral("MakroCaption");
};

class TZtProjeKisayolFormBase : public QObject {
    Q_OBJECT
public:
    explicit TZtProjeKisayolFormBase(QObject* owner);
    ~TZtProjeKisayolFormBase() override;
    TZtGenelCmp* ZtGenel = nullptr;
    TZtImageList* ImageList = nullptr;
    QMenuBar* MainMenu = nullptr;
    int IconKapatIndex = -1;
    int KisayolImageIndex = -1;
    QAction* BenimMenumItem = nullptr;
    TK_PKFGenelF* K_PKFGenelF = nullptr;  // lives exactly as long as the object

    void SetComponent(TZtGenelCmp* AZtGenel, TZtImageList* AImageList, int AIconKapatIndex, int AKisayolImageIndex,
                      QMenuBar* AMainMenu, QAction* ABenimMenumItem);

    // Through the general component's translation (as it is when there is none).
    QString Ceviri(const QString& Metin) const;
    // The editors' header "ZTFormHeader1" with the translated title and the
    // shortcut picture; Pkf may be null.
    static TZTFormHeader* BaslikOlustur(const TZtProjeKisayolFormBase* Pkf, QWidget* Form, const QString& Baslik);
    // The editors' close action "ActKapat" (Esc) with the close picture, added to Form.
    static QAction* KapatOlustur(const TZtProjeKisayolFormBase* Pkf, QWidget* Form);
    // The items of a menu or menu bar, depth first (an item, then its sub-items), separators left out.
    static void MenuOgeleri(const QWidget* Menu, QList<QAction*>& Ogeler);
};

class TZtProjeKisayolForm : public TZtProjeKisayolFormBase {
    Q_OBJECT
public:
    // Named "ZtPKF"; the shortcut bar switch of the general component finds its
    // forms through it.
    explicit TZtProjeKisayolForm(QObject* owner);
    ~TZtProjeKisayolForm() override;

    // Empty while the form does not exist; a form clears its own when it goes.
    QPointer<QWidget> K_KisayolFormF, K_KisayolF, K_MakroTanimF, K_MakroBulF, K_KisayolCubuguF;
    QPointer<TK_PKFKisayolCubugu2F> K_KisayolCubugu2F;
    QPointer<QWidget> K_KisayolCubuguDeskF;
    QPointer<TK_PKFKisayolCubuguDesktop2F> K_KisayolCubuguDesk2F;
    QPointer<QWidget> K_BenimMenumF;

    // The bar and desktop forms that exist now.
    QList<QWidget*> Formlar() const;
    // The form-shortcut editor over ActionKS, modal, freed after its run.
    void ExecuteKisayolFom(TActionList* ActionKS);
    // The main-menu and navigation shortcut editor, modal, freed after its run.
    void ExecuteKisayolAyarForm();
    // The macro definition form, modal, freed after its run.
    void ExecuteMakroTanimForm();
    // Fills the macro table through a definition form that is never shown.
    void MakroYukle();
    // The macro search window over the main window (made when missing).
    QWidget* MakroBulAc();
    // The user's own menu under BenimMenumItem's menu, from "MyMenus.Ini" (or
    // the open editor): left-column rows, right-column rows (tag 65), a
    // separator where the column changes; the item shows only with entries.
    void BenimMenumYukle();
    // The classic speed-button bar, when it exists, rebuilds the right panel
    // of the left panel's last choice.
    void KisayolCubuguMenuYenile();

    // The component "ZtPKF" of the application's main form, or null.
    static TZtProjeKisayolForm* Bul();
};
