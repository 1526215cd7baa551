#pragma once
// The record navigator of entry and card forms. Its first ten button children
// are, in order: first, prior, next, last, insert, delete, edit, post, cancel,
// refresh (form opening and the shortcut services find them by position); the
// extra user button follows them at the right end. Enabling follows the state
// of the bound dataset. In table mode first, prior, next and last step through
// a database table by key, loading each record into the form's dataset.
#include "platform/db/DataSource.h"

#include <QPointer>
#include <QSet>
#include <QToolButton>
#include <QWidget>
#include <functional>

class QAction;
class TZtGenelCmp;

enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };

class TUserSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TUserSpeedButton(QWidget* navigator);
};

class TZtDBNavigator : public QWidget {
    Q_OBJECT
public:
    explicit TZtDBNavigator(QWidget* parent = nullptr);
    ~TZtDBNavigator() override;

    QString About() const { return QStringLiteral("s1.02"); }
    // The bound source while it lives (a source that goes first unbinds the navigator).
    db::DataSource* DataSource() const;
    // The source's data-change handler is kept and called before the buttons refresh.
    void SetDataSource(db::DataSource* Value);
    QSet<TNavigateBtn> VisibleButtons() const { return FVisible; }
    void SetVisibleButtons(const QSet<TNavigateBtn>& Value);
    bool ConfirmDelete = false;
    bool Zt_DsPriorNext = false;
    QString Zt_Table, Zt_BlKodu, Zt_EkSart;
    QAction* Zt_PriorControl() const { return FPriorControl; }
    void SetZt_PriorControl(QAction* a);
    QAction* Zt_NextControl() const { return FNextControl; }
    void SetZt_NextControl(QAction* a);
    std::function<void(QObject* Sender)> Zt_PriorNextChange;
    TUserSpeedButton* Zt_UserButton() const { return FUserButton; }
    // Shows or hides the user button and lays the navigator out again.
    void SetUserButtonVisible(bool Visible);
    int BorderWidth = 0;

    // Without one the first general component of the program is used.
    void SetComponent(TZtGenelCmp* ZtGenelCmp);
    void SetFilterDs(db::DataSet* Value);
    QToolButton* Button(TNavigateBtn b) const { return FButtons[b]; }
    bool TableMode() const;
    void UpdateButtons();
    // A click on a button (as the user makes it).
    void BtnClick(TNavigateBtn b);

    // A row of the visible buttons at their own size, so a layout never
    // squeezes the navigator to nothing.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    class Link;
    TZtGenelCmp* genel() const;
    void layoutButtons();
    void step(QObject* Sender, TNavigateBtn b);
    void standard(TNavigateBtn b);
    QToolButton* FButtons[10] = {};
    TUserSpeedButton* FUserButton = nullptr;
    QSet<TNavigateBtn> FVisible;
    std::function<void(db::DataSource&, db::Field*)> FOldDataChange;
    bool FDataChangeReplaced = false;
    std::unique_ptr<Link> FLink;
    TZtGenelCmp* FZtGenel = nullptr;
    db::DataSet* FFilterDs = nullptr;
    QPointer<QAction> FPriorControl, FNextControl;
    QMetaObject::Connection FPriorLink, FNextLink;
};

// Form opening gives every navigator the images and hints of the shared
// navigators (once at start-up).
void RegisterNavigatorFormRule();
