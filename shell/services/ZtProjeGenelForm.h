#pragma once
// The general-form services the main window gives every other form: the
// long-message window, the list-view message window, the field picker of
// custom filter criteria, the filter-control customiser and the window
// switcher.
#include "core/general/ZtGenel.h" // TKeyPressEvent

#include <QObject>
#include <QPointer>
#include <QStringList>

class QComboBox;
class QListWidget;
class QWidget;
class TZtAdConnection;
class TZtImageList;
class TK_PGFMesajF;
class TK_PGFMesajLVF;
class TK_PGFFiltreOzelKriterF;
class TK_PGFFiltreCutomizeF;
class TK_PGFTaskMenuF;
namespace db { class DataSet; }

class TZtProjeGenelFormBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    TZtGenelCmp* ZtGenel = nullptr;
    TZtImageList* ImageList = nullptr;
    int IconIndexOK = 0, IconIndexCANCEL = 1;
    TZtAdConnection* Sirket_DB = nullptr;
    void SetComponent(TZtGenelCmp* AZtGenel, TZtImageList* AImageList, TZtAdConnection* ASirket_DB,
                      int AIconIndexCANCEL, int AIconIndexOK);
    // The component given, else the program's.
    TZtGenelCmp* Genel() const;
    QString Ceviri(const QString& Metin) const;
    // The OK or cancel picture of the image list on a button.
    void DugmeResmi(QWidget* Dugme, bool Tamam) const;
};

class TZtProjeGenelForm : public TZtProjeGenelFormBase {
    Q_OBJECT
public:
    explicit TZtProjeGenelForm(QObject* owner = nullptr);
    ~TZtProjeGenelForm() override;

    TK_PGFMesajF* K_MesajF = nullptr;
    TK_PGFMesajLVF* K_MesajLVF = nullptr;
    // Made by CreateFiltreOzelKriterForm; its caller frees it (the pointer then clears itself).
    QPointer<TK_PGFFiltreOzelKriterF> K_FiltreOzelKriterF;
    QPointer<TK_PGFFiltreCutomizeF> K_FiltreCustomizeF;
    QPointer<TK_PGFTaskMenuF> TaskMenuF;

    // The long-message window with Mesaj, modally; a message hook that accepts
    // the text takes it instead.
    void UzunMesaj(const QString& Mesaj);
    // The picker, made once (translated, wide text fields on a Unicode
    // database, the OK and cancel pictures on its buttons).
    void CreateFiltreOzelKriterForm();
    // The customiser on the focused filter control of the active window (or on
    // Control); false when there is none.
    bool ExecuteFiltreCustomizeForm(QWidget* Control = nullptr);
    // The switcher over the child windows of the main window's document area;
    // nothing with fewer than two.
    void ExecuteTaskMenu();
};

// The one instance, made by the main window.
extern TZtProjeGenelForm* ZtProjeGenelForm1;
// The instance, made on first use when no main window made one (a module
// used on its own, the tests).
TZtProjeGenelForm& ProjeGenelForm();
// The long-message window ("Sistem Mesajları") with Mesaj, modally.
void UzunMesajGoster(const QString& Mesaj);
