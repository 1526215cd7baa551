#pragma once
// A bar-style tab strip of open windows: one tab per MDI child with a form
// header, found again by the form's component name; the bar shows only while
// active and holding at least MinVisibleTab tabs.
#include "ui/tabs/FormIzleme.h"

#include <QPointer>
#include <QStringList>
#include <QTabBar>
#include <functional>

#include "core/util/ZtImageList.h"

class TZtJvTabMenu : public QTabBar {
    Q_OBJECT
public:
    using TTabSelected = std::function<void(QObject* Sender, int Item)>;
    using TTabClosing = std::function<void(QObject* Sender, int Item, bool& AllowClose)>;

    // Keeps one form's tab in step with the form (owned by the form).
    class TFormEventControl : public sekme::TFormIzleyici {
    public:
        TFormEventControl(QWidget* Form, TZtJvTabMenu* Menu);

    protected:
        void Aktiflesti() override;
        void BaslikDegisti() override;
        void ResimDegisti() override;
        void Kapandi(sekme::Kapanis k) override;

    private:
        int tab() const;
        QPointer<TZtJvTabMenu> FMenu;
    };

    // Selected and Closing: the handlers present at construction, which the bar chains with its own.
    explicit TZtJvTabMenu(QWidget* owner = nullptr, TTabSelected Selected = {}, TTabClosing Closing = {});

    // The bar's events; assigning one replaces the bar's own handler.
    TTabSelected OnTabSelected;
    TTabClosing OnTabClosing;

    void MenuOlustur(QWidget* Form);
    bool Active() const { return FActive; }
    void SetActive(bool Value);
    int MinVisibleTab() const { return FMinVisibleTab; }
    void SetMinVisibleTab(int Value);
    TZtImageList* ImagesSource() const { return FImagesSource; }
    void SetImagesSource(TZtImageList* Value) { FImagesSource = Value; }
    TZtImageList* Images() const { return FImages; }
    void SetImages(TZtImageList* Value) { FImages = Value; }
    int CaptionMaxSize = 30;
    const QStringList& Formlar() const { return FFormlar; }
    // The caption a title gets on a tab.
    QString Baslik(const QString& Title) const;

private:
    void updateVisible();
    void ownSelected(int Item);
    void ownClosing(int Item, bool& AllowClose);
    void setImage(int Tab, int ImageIndex);
    QStringList FFormlar;
    bool FActive = false;
    int FMinVisibleTab = 2;
    TTabSelected FOnTabSelectedAs;
    TTabClosing FZtJVTabMenuTabClosing;
    QPointer<TZtImageList> FImagesSource;
    QPointer<TZtImageList> FImages;
    bool FYeniTabEkleniyor = false;
};
