#pragma once
// A help button with a piece of HTML (or plain text): a click shows it in a
// modal help window that sizes itself to the content. Texts marked with
// "<lng>" tags are listed in Zt_HtmlStrings, which the translator walks.
#include <QDialog>
#include <QStringList>
#include <QToolButton>
#include <QUrl>
#include <functional>

class QTextBrowser;
class TZTFormHeader;

class TZtQuickHelpFormF : public QDialog {
    Q_OBJECT
public:
    explicit TZtQuickHelpFormF(QWidget* owner = nullptr);

    TZTFormHeader* ZtFormHeader1 = nullptr;
    QTextBrowser* EmbeddedWB1 = nullptr;
    bool AutoResize = true;
    void ShowTitle(const QString& Title);
    // Loads the text and, with AutoResize, grows to the content within the work area.
    void LoadHtml(const QString& Html);
    // How a link is opened: outside the help, by the desktop's handler.
    static std::function<void(const QUrl&)> OpenUrl;
};

class TZtQuickHelpBtn : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(QStringList Zt_Html READ Zt_Html WRITE SetZt_Html)
    Q_PROPERTY(QStringList Zt_HtmlStrings READ Zt_HtmlStrings WRITE SetZt_HtmlStrings)
    Q_PROPERTY(QString Zt_Title MEMBER Zt_Title)
public:
    explicit TZtQuickHelpBtn(QWidget* parent = nullptr);

    QStringList Zt_Html() const { return FHtml; }
    // Copies the lines and lists the marked texts again.
    void SetZt_Html(const QStringList& Value);
    QStringList Zt_HtmlStrings() const { return FHtmlStrings; }
    void SetZt_HtmlStrings(const QStringList& Value) { FHtmlStrings = Value; }
    QString Zt_Title;
    bool Zt_TitlePanel = true;
    bool Zt_PanelResize = true;
    int Zt_PanelMinWidth = 600;
    int Zt_PanelMinHeight = 490;
    // The designed click handler; runs before the help shows.
    std::function<void(QObject* Sender)> OnClick;
    // Runs with the help window before it shows modally (tests look at it there).
    std::function<void(TZtQuickHelpFormF& Form)> OnHelpShow;

    // The page shown: translated marked texts, "#FPATH#", the generated page around plain text.
    QString HelpHtml() const;
    void Execute();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void extract();
    void loadIcon();
    QStringList FHtml, FHtmlStrings, FOriginal;
    int FIconSize = 0;
};
