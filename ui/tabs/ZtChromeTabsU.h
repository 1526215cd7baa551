#pragma once
// A browser-style tab strip of open windows on a plain tab bar: one tab per
// MDI child, each carrying its form; a tab's close button and a middle click
// close the form, and the tab goes when the form closes.
#include "ui/tabs/FormIzleme.h"

#include <QPointer>
#include <QTabBar>
#include <functional>

class QKeyEvent;

class TZtChromeTabs : public QTabBar {
    Q_OBJECT
public:
    // Keeps one form's tab in step with the form (owned by the form).
    class TFormEventControl : public sekme::TFormIzleyici {
    public:
        TFormEventControl(QWidget* Form, TZtChromeTabs* Strip);
        ~TFormEventControl() override;

    protected:
        void Aktiflesti() override;
        void Gosterildi() override;
        void BaslikDegisti() override;
        void Kapandi(sekme::Kapanis k) override;

    private:
        QPointer<TZtChromeTabs> FZtChromeTabs;
    };

    using TShortCutEvent = std::function<void(QKeyEvent* Msg, bool& Handled)>;
    // The application's shortcut handler: runs for every key press before its receiver.
    static TShortCutEvent ApplicationOnShortCut;

    explicit TZtChromeTabs(QWidget* owner = nullptr);
    ~TZtChromeTabs() override;

    void AddForm(QWidget* AForm);
    int AddObject(const QString& ACapiton, QObject* AObject);
    int FindTab(QObject* AObject) const;
    bool ReplaceTitle(const QString& ACapiton, QObject* AObject);
    bool ActiveTabObj(QObject* AObject);
    QObject* TabObject(int AIndex) const;
    void OnShortCut(QKeyEvent* Msg, bool& Handled);

    // A main menu (QMenuBar or QMenu) whose shortcuts the strip runs.
    QWidget* MainMenu() const { return FMainMenu; }
    void SetMainMenu(QWidget* Value) { FMainMenu = Value; }
    bool Loaded() const { return FOnLoaded; }

protected:
    bool NotTabActiveChange = false;
    void DoOnActiveTabChanged(int AIndex);
    void DoOnButtonCloseTabClick(int AIndex);
    QSize tabSizeHint(int index) const override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    TShortCutEvent FOldShortCut;
    QPointer<QWidget> FMainMenu;
    bool FOnLoaded = false;
};
