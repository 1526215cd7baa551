#pragma once
// The menu search: a box that drops down under a search button and finds
// main-menu entries as the user types, by a piece of the caption (three
// letters or more) or by the initials of its words. Results are listed in
// groups; Enter, a double click or a click on a result runs it. The caller
// may add result groups of its own and run its own results.
#include <QEvent>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

class QAction;
class QLineEdit;
class QMenuBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TZtGenelCmp;
class TZtPopup;
class TK_PGMenuAramaF;

enum class TItemType { ITItem, ITGroup };

// One list group or result item; owned by the search form.
class TAramaItem : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    TItemType ItemType = TItemType::ITItem;
    QString Prefix;      // "MENU" for main-menu results; a group's own prefix
    QString GrupPrefix;  // the group an item belongs to
    QPointer<QObject> Data;  // the menu item of a "MENU" result (not owned)
};

using TAfterItemArama = std::function<void(const QString& AArama, TK_PGMenuAramaF* ASender)>;
using TItemExecute = std::function<void(TAramaItem* ASender)>;
using TNotifyEvent = std::function<void(QObject* Sender)>;

// Private messages, as posted events.
inline constexpr int ZT_WM_ARAMA_SEC = 13312;     // select the clicked result
inline constexpr int ZT_WM_ARAMA_CALISTIR = 9216; // run the selected result

class TK_PGMenuAramaF : public QWidget {
    Q_OBJECT
public:
    TK_PGMenuAramaF();
    ~TK_PGMenuAramaF() override;

    QWidget* PanelMenuArama = nullptr;
    QLineEdit* EditGenelMenuArama = nullptr;
    QToolButton* AyarButonu = nullptr;
    QTreeWidget* EList = nullptr;
    TZtPopup* ZtPopup1 = nullptr;
    QTimer Timer1;

    QPointer<QMenuBar> FMainMenu;
    QString EdiTextUP;
    TNotifyEvent FAyarlarNot;
    TAfterItemArama FAfterItemArama;
    TItemExecute FItemExecute;
    QStringList FGrupList;  // prefix=caption
    bool AramaEnabled = true;
    TZtGenelCmp* ZtGenel = nullptr;

    // Adds a result to the (last) group of that prefix; null when none.
    QTreeWidgetItem* ItemEkle(const QString& ACaption, const QString& APrefix, const QString& AGrupPrefix,
                              int AImageIndex, QObject* AData);
    // The search (the timer's work).
    void Timer1Timer();
    void Ara();
    // The result of a list row (null for a group row).
    TAramaItem* AramaItem(QTreeWidgetItem* Row) const;
    QTreeWidgetItem* Secili() const;
    // The initials of a caption.
    static QString Kisaltma(const QString& Caption);
    static constexpr int EnCokSonuc = 10;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void grupEkle(const QString& Prefix, const QString& Baslik);
    void gez(QWidget* Menu, QAction* Tepe, int& Sayi);
    void calistirIste();
};

// The menu search, class services only.
class TGenelArama {
public:
    static void AramaKisayolOlustur(TZtGenelCmp* AZtGenel, TAfterItemArama AAfterItemArama, TItemExecute AItemExecute,
                                    TNotifyEvent AAyarlarEvent);
    // Shows the search under Button's parent over MainMenu, with the caller's groups.
    static void Execute(QWidget* Button, QMenuBar* MainMenu, const QStringList& GrupPrefixleri,
                        const QStringList& GrupBasliklari);
    // The one form, made on first use.
    static TK_PGMenuAramaF* Form();
    static void FormuBirak();
};
