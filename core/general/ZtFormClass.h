#pragma once
// Form classes as values, action lists, and the walk that form opening makes
// over a new form's components. Classes built in other folders add their own
// walk rules where they live (RegisterFormWalkRule).
#include <QMetaObject>
#include <QObject>
#include <QList>
#include <QStringList>
#include <functional>

class QAction;
class QAbstractButton;
class QStatusBar;
class QWidget;
class TZtGenelCmp;

// A form class: its meta object (for "is of this class") and its constructor.
struct TZtFormClass {
    const QMetaObject* Meta = nullptr;
    std::function<QWidget*(QWidget* owner)> Create;
    QString ClassName() const { return Meta ? QString::fromLatin1(Meta->className()) : QString(); }
};
template <class T>
TZtFormClass ZtFormClassOf() {
    return {&T::staticMetaObject, [](QWidget* owner) -> QWidget* { return new T(owner); }};
}

// A form's list of actions: its child QActions, in order.
class TActionList : public QObject {
    Q_OBJECT
public:
    explicit TActionList(QObject* owner = nullptr) : QObject(owner) {}
    QList<QAction*> Actions() const;
};

// Working state of one walk over a new form.
struct TZtFormWalkState {
    TZtGenelCmp& Genel;
    QWidget* Form;
    bool Performans_KSY = false;
    bool Performans_VKEND = false;
    QWidget* FormOwner = nullptr;
    QStringList Accels;                          // accelerator characters used so far (case-blind)
    TActionList* ActionKS = nullptr;             // the first "ActionKS"
    QAbstractButton* NavButtons[4] = {};          // "BtnFirst", "BtnPrior", "BtnNext", "BtnLast"
    QStatusBar* StatusBar = nullptr;             // the first status bar
    QObject* FormStorage = nullptr;              // the first form storage
    QObject* IniStorage = nullptr;               // the first INI storage
    bool HasPageControl = false;
};

// A rule of the chain: true when it handled the component (the chain ends).
using TZtFormWalkRule = std::function<bool(TZtFormWalkState&, QObject*)>;
// A rule that runs for every component after the chain.
using TZtFormWalkAfterRule = std::function<void(TZtFormWalkState&, QObject*)>;

// Adds a rule for objects of class Cls (or a descendant). Rules are tried by
// Position, then in the order they were added. The built-in positions:
// 10 "ActionKS", 20 "ActionDS", 30 data navigator, 40 navigation buttons,
// 50 "KAYIT_SAYISI", 60 data grid, 70 tab page, 80 filter radio group,
// 90 status bar, 100 combo box, 110..130 filter edits, 140 data texts,
// 150/160 form storages, 170 skin provider, 180 panel, 190..200 data edits,
// 210 group box.
void RegisterFormWalkRule(const QMetaObject* Cls, int Position, TZtFormWalkRule Rule);
void RegisterFormWalkAfterRule(const QMetaObject* Cls, TZtFormWalkAfterRule Rule);
// The walk: frames (widgets with the property ztFrame) are walked at the point
// where they are met, then handled themselves.
void ZtFormWalk(TZtFormWalkState& State, QObject* Root);
// Root's children in component order (a page stack's pages by index).
QObjectList orderedChildren(QObject* root);
