#pragma once
// What the main window needs of its desk accessories: the notes, the tools
// menu of outside programs, the calculator, the notification popups and the
// about box. The accessories register one maker; without it the menu items
// that drive them stay off.
#include <QAction>
#include <QObject>
#include <QString>
#include <functional>

class QMenu;
class QWidget;
class TZtGenelCmp;
class TZTFormHeader;

// Desk notes (ZtNot1).
class TZtNotArayuz : public QObject {
public:
    using QObject::QObject;
    virtual void SetNotDizini(const QString& Dizin) = 0;
    virtual void EskiNotKaydet(const QString& EskiDosya) = 0;
    virtual void NotlariYukle() = 0;
    virtual void SetActive(bool Value) = 0;
    virtual void YeniNotEkle(TZTFormHeader* Header) = 0;
    virtual void NotlariGizle() = 0;
    virtual void NotlariGoster() = 0;
    virtual void NotlariListele(TZTFormHeader* Header) = 0;
    virtual void TumNotlariKaydet() = 0;
    // Whether the owner reads as logged off (no alarm fires then).
    std::function<bool()> OturumKapali;
};

// An entry of the tools menu: the desktop runs it at once, not after the
// current event as it runs other menu items.
class TAraclarMenuItem : public QAction {
public:
    using QAction::QAction;
};

// The tools menu (ZtAraclar1): fixed entries and the user's own.
class TZtAraclarArayuz : public QObject {
public:
    using QObject::QObject;
    virtual void SetDosyalar(const QString& SbtFileName, const QString& TnmFileName) = 0;
    virtual void SetMenuItem(QMenu* Menu) = 0;
    virtual void AraclarYukle() = 0;
    virtual void MenuDuzenle(TZTFormHeader* Header) = 0;
    // The program path of a fixed or a user entry; empty when there is none.
    virtual QString SabitDosya(int ItemNo) const = 0;
    virtual QString TanimDosya(int ItemNo) const = 0;
    // A menu entry clicked: its item number.
    std::function<void(int ItemNo)> OnSbtClick, OnTnmClick;
};

// The desk calculator (ZtCalc1).
class TZtCalcArayuz : public QObject {
public:
    using QObject::QObject;
    virtual void Execute() = 0;
};

// The notification popups (ZtNotify1).
class TZtNotifyArayuz : public QObject {
public:
    using QObject::QObject;
    // Delay in ms (-1 stays); colours of 0 or below take the component's.
    virtual void Notify(const QString& Title, const QString& Mesaj, const QString& ID, int Delay, int StartColor,
                        int EndColor, bool ShowPopup, const QString& SoundRES) = 0;
};

// The about box (ZTAbout1).
class TZTAboutArayuz : public QObject {
public:
    using QObject::QObject;
    virtual void Goster(const QString& Caption, const QString& ProgramName, TZtGenelCmp* Genel) = 0;
};

namespace anaf {
// The main window's accessory components, owned by the main window.
struct TAksesuarlar {
    TZtNotArayuz* ZtNot1 = nullptr;
    TZtAraclarArayuz* ZtAraclar1 = nullptr;
    TZtCalcArayuz* ZtCalc1 = nullptr;
    TZtNotifyArayuz* ZtNotify1 = nullptr;
    TZTAboutArayuz* ZTAbout1 = nullptr;
};
// Makes them for the main window Owner; empty while no accessories are built in.
extern std::function<TAksesuarlar(QWidget* Owner, TZtGenelCmp* Genel)> AksesuarlarOlustur;
} // namespace anaf
