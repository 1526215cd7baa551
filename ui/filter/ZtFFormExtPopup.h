#pragma once
// The saved filter criteria of the list forms: a drop-down menu that saves the
// current values of a form's filter controls as a named set, loads, overwrites or
// deletes sets, marks one as the form's default, shows a help text and the SQL of
// the form's queries. The sets live in one INI file per user.
#include <QMenu>
#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class TZtGenelCmp;

// What a list form offers the "SQL" item: its queries by name, open state and text.
struct TZtFormSorgu {
    QString Name;
    bool Active = false;
    QString SQL;
};
class IZtFormSorgulari {
public:
    virtual ~IZtFormSorgulari() = default;
    virtual QList<TZtFormSorgu> FormSorgulari() const = 0;
};

class TZtFFormExtPopup;

// The menu form opening attaches to the list form's "Button_FiltreKaydet".
class TZtFFormExtPopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit TZtFFormExtPopupMenu(TZtFFormExtPopup& owner);
    Q_INVOKABLE void SetDefaultFormValue(QWidget* aForm);

private:
    TZtFFormExtPopup& owner_;
};

class TZtFFormExtPopup : public QObject {
    Q_OBJECT
public:
    explicit TZtFFormExtPopup(QObject* owner = nullptr);
    QMenu* PopupMenu() const { return FPopupMenu; }
    std::function<void(QObject* Sender, const QString& BilgiMesaj)> BilgiItemOnClick;
    std::function<void(QObject* Sender, const QString& SQLStr)> GetSQLItemOnClick;

    // The general component and the caller's user name (followed by reference).
    void SetComponent(TZtGenelCmp* AZtGenel, const QString* ALoginUserName);
    void SetDefaultFormValue(QWidget* aForm);
    QString GetBilgiMesaj() const;
    // IniDizini + "FFormKriter_" + the login user name + ".ini".
    QString CriteriaFile() const;
    // The menu's rebuild for a form (done on every popup for the form of the button).
    void Rebuild(QWidget* form);
    QWidget* Form() const { return form_; }

    QAction *FKriterKaydet, *FYeniKriter, *FVarsayilanAyarla, *FKriteriYukle, *FKriteriSil, *FPopupBilgi, *FSQLGoster;
    // The per-set items under save, load and delete (hidden ones are reused).
    QList<QAction*> SetItems(QAction* parentItem) const;
    // The sets of a form: section names in file order and their default flags.
    struct Set {
        QString Section, Name;
        bool Default = false;
    };
    QList<Set> FormSets(QWidget* form) const;
    // The default chooser; answers the chosen set's position (-1 "Yok") or -2 when cancelled.
    static inline std::function<int(const QStringList& names, int current)> DefaultDialog;
    void VarsayilanAyarla();
    void Sil(const QString& section);

private:
    QString tr_(const QString& s) const;
    QString prefixOf(QWidget* form) const;
    void fill(QAction* parentItem, const QList<Set>& sets, bool checks, const std::function<void(QAction*)>& bind);
    TZtFFormExtPopupMenu* FPopupMenu;
    TZtGenelCmp* ZtGenel = nullptr;
    const QString* LoginUserName = nullptr;
    QPointer<QWidget> form_;
};
