/*
 * Shows one tab per form and links the two by the form's object name, kept in FFormlar at the same
 * index as the tab. MenuOlustur creates a tracker that adds the tab and then updates its caption,
 * image and selection, or removes it when the form is destroyed. Selecting or closing a tab looks
 * up the MDI child with that name and queues a request to it. FYeniTabEkleniyor is raised around
 * changes made by the code so that they don't bring a form forward.
 */
#include "ui/tabs/ZtJvTabMenu.h"

#include "core/general/ZtGenel.h"
#include "core/util/ZtImageList.h"
#include "ui/forms/ZTFormHeader.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

TZtJvTabMenu::TFormEventControl::TFormEventControl(QWidget* Form, TZtJvTabMenu* Menu)
    : sekme::TFormIzleyici(Form), FMenu(Menu) {
    setObjectName(QStringLiteral("ZtJvTabMenuFormEventControl"));
    TZTFormHeader* h = Header();
    // addTab and setCurrentIndex both can report a selection while the name list is still
    // incomplete; the flag keeps ownSelected from acting on it. Header() must not be null here, as
    // its title and image are read at once.
    Menu->FYeniTabEkleniyor = true;
    const int i = Menu->addTab(Menu->Baslik(h->Title()));
    // Inserted at the tab's own index, since the two lists are read in parallel everywhere.
    Menu->FFormlar.insert(i, Form->objectName());
    Menu->setImage(i, h->ImageIndex());
    Menu->setCurrentIndex(i);
    Menu->FYeniTabEkleniyor = false;
    ResimIzle();
    Menu->updateVisible();
}

int TZtJvTabMenu::TFormEventControl::tab() const {
    // the tab is found by the form's name each time: a change of Active may have removed it
    if (!FMenu) return -1;
    const int i = int(FMenu->FFormlar.indexOf(Form()->objectName()));
    // The range check covers the moments when the name list is longer than the bar, such as while
    // SetActive is emptying it.
    return i < FMenu->count() ? i : -1;
}

void TZtJvTabMenu::TFormEventControl::Aktiflesti() {
    const int i = tab();
    if (i < 0) return;
    try {
        FMenu->FYeniTabEkleniyor = true;
        FMenu->setCurrentIndex(i);
    } catch (...) {
    }
    // Reached after an exception too, so that later clicks on tabs still bring forms forward.
    FMenu->FYeniTabEkleniyor = false;
}

void TZtJvTabMenu::TFormEventControl::BaslikDegisti() {
    const int i = tab();
    if (i >= 0 && Header()) FMenu->setTabText(i, FMenu->Baslik(Header()->Title()));
}

void TZtJvTabMenu::TFormEventControl::ResimDegisti() {
    const int i = tab();
    if (i >= 0 && Header()) FMenu->setImage(i, Header()->ImageIndex());
}

void TZtJvTabMenu::TFormEventControl::Kapandi(sekme::Kapanis k) {
    // A form that is only hidden keeps its tab, because it can be shown again.
    if (k != sekme::Kapanis::Serbest) return;
    const int i = tab();
    if (i < 0) return;
    FMenu->FYeniTabEkleniyor = true;
    FMenu->removeTab(i);
    // Has to follow removeTab at the same index, or later names would point at the wrong tabs.
    FMenu->FFormlar.removeAt(i);
    FMenu->FYeniTabEkleniyor = false;
    FMenu->updateVisible();
}

TZtJvTabMenu::TZtJvTabMenu(QWidget* owner, TTabSelected Selected, TTabClosing Closing)
    : QTabBar(owner), OnTabSelected(std::move(Selected)), OnTabClosing(std::move(Closing)) {
    setObjectName(QStringLiteral("ZtJvTabMenu1"));
    setCursor(Qt::PointingHandCursor);
    setTabsClosable(true);
    hide();
    // The handlers given at construction are set aside before the bar's own take their place;
    // ownSelected and ownClosing call them in turn.
    FOnTabSelectedAs = OnTabSelected;
    FZtJVTabMenuTabClosing = OnTabClosing;
    OnTabSelected = [this](QObject*, int Item) { ownSelected(Item); };
    OnTabClosing = [this](QObject*, int Item, bool& AllowClose) { ownClosing(Item, AllowClose); };
    connect(this, &QTabBar::currentChanged, this, [this](int i) {
        if (OnTabSelected && i >= 0) OnTabSelected(this, i);
    });
    connect(this, &QTabBar::tabCloseRequested, this, [this](int i) {
        bool allow = true;
        if (OnTabClosing) OnTabClosing(this, i, allow);
    });
}

QString TZtJvTabMenu::Baslik(const QString& Title) const {
    // With the default limit of 30, 27 characters are kept: a title of 27 stays whole, while one
    // of 28 becomes 27 plus three dots.
    const int keep = CaptionMaxSize - 3;
    return Title.size() > keep ? Title.left(keep) + QStringLiteral("...") : Title;
}

void TZtJvTabMenu::setImage(int Tab, int ImageIndex) {
    if (FImages && ImageIndex >= 0) setTabIcon(Tab, QIcon(FImages->Image(ImageIndex)));
    else setTabIcon(Tab, QIcon());
}

// With the default minimum of 2, a single open form shows no bar.
void TZtJvTabMenu::updateVisible() { setVisible(FActive && count() >= FMinVisibleTab); }

void TZtJvTabMenu::SetActive(bool Value) {
    if (Value == FActive) return;
    // Removing the current tab selects a neighbour; the flag prevents its form from being brought
    // forward while the bar is emptied.
    FYeniTabEkleniyor = true;
    while (count()) removeTab(0);
    FYeniTabEkleniyor = false;
    FFormlar.clear();
    FActive = Value;
    updateVisible();
    // A change of state also refills the bar's images with copies from the source list.
    if (FImages && FImagesSource) {
        FImages->Clear();
        for (int i = 0; i < FImagesSource->Count(); ++i) FImages->Add(FImagesSource->Image(i).copy());
    }
}

void TZtJvTabMenu::SetMinVisibleTab(int Value) {
    FMinVisibleTab = Value;
    updateVisible();
}

void TZtJvTabMenu::MenuOlustur(QWidget* Form) {
    if (!FActive || !Form) return;
    if (!qobject_cast<TZTFormHeader*>(TZtGenelCmp::FindComponent(Form, QStringLiteral("ZtFormHeader1")))) return;
    // The object name is the key, so a second form with the same name gets no tab of its own.
    if (FFormlar.contains(Form->objectName())) return;
    new TFormEventControl(Form, this);
}

void TZtJvTabMenu::ownSelected(int Item) {
    if (FActive && !FYeniTabEkleniyor && Item >= 0 && Item < FFormlar.size()) {
        QWidget* main = VarsayilanGenelCmp ? VarsayilanGenelCmp->MainForm : nullptr;
        if (!main) main = window();
        if (QMdiArea* area = main ? main->findChild<QMdiArea*>() : nullptr)
            for (QMdiSubWindow* sub : area->subWindowList())
                if (sub->widget() && sub->widget()->objectName() == FFormlar[Item]) {
                    sekme::OneGetir(sub->widget());
                    break;
                }
    }
    // Runs for selections made by the code as well, since the flag guards just the activation
    // above.
    if (FOnTabSelectedAs) FOnTabSelectedAs(this, Item);
}

void TZtJvTabMenu::ownClosing(int Item, bool& AllowClose) {
    if (!FActive) return;
    if (FZtJVTabMenuTabClosing) FZtJVTabMenuTabClosing(this, Item, AllowClose);
    if (Item < 0 || Item >= FFormlar.size()) return;
    QWidget* main = VarsayilanGenelCmp ? VarsayilanGenelCmp->MainForm : nullptr;
    if (!main) main = window();
    if (QMdiArea* area = main ? main->findChild<QMdiArea*>() : nullptr)
        for (QMdiSubWindow* sub : area->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == FFormlar[Item]) {
                // Queued; the tab is removed later by Kapandi, when the form is really destroyed.
                sekme::KapatIste(sub->widget());
                break;
            }
}
