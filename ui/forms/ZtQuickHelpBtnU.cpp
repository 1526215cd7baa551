/*
 * A click on the button runs Execute, which fills a modal window with the page from HelpHtml and
 * blocks until that window closes. The marked texts live in two parallel lists: extract writes the
 * same text to FOriginal and FHtmlStrings, a translator may then replace FHtmlStrings, and
 * HelpHtml swaps the one for the other by index. The window measures its content in LoadHtml, so
 * its starting size and its title have to be set before that call.
 */
#include "ui/forms/ZtQuickHelpBtnU.h"

#include "platform/ProgramFolder.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

std::function<void(const QUrl&)> TZtQuickHelpFormF::OpenUrl = [](const QUrl& u) { QDesktopServices::openUrl(u); };

// ---- help window ----

TZtQuickHelpFormF::TZtQuickHelpFormF(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("ZtQuickHelpFormF"));
    setWindowTitle(QApplication::applicationDisplayName());
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    ZtFormHeader1 = new TZTFormHeader(this);
    ZtFormHeader1->setObjectName(QStringLiteral("ZtFormHeader1"));
    ZtFormHeader1->setFixedHeight(54);
    // Stays hidden until ShowTitle, so a window without a title gives the header no space in the
    // layout or in LoadHtml's sum.
    ZtFormHeader1->hide();
    box->addWidget(ZtFormHeader1);
    EmbeddedWB1 = new QTextBrowser(this);
    EmbeddedWB1->setObjectName(QStringLiteral("EmbeddedWB1"));
    EmbeddedWB1->setFrameShape(QFrame::NoFrame);
    EmbeddedWB1->setOpenLinks(false); // links open outside, the page stays
    connect(EmbeddedWB1, &QTextBrowser::anchorClicked, this, [](const QUrl& u) {
        if (OpenUrl) OpenUrl(u);
    });
    box->addWidget(EmbeddedWB1);
    auto* kapat = new QAction(this);
    kapat->setObjectName(QStringLiteral("Kapat"));
    kapat->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(kapat, &QAction::triggered, this, &QDialog::reject);
    addAction(kapat);
}

void TZtQuickHelpFormF::ShowTitle(const QString& Title) {
    ZtFormHeader1->SetTitle(Title);
    ZtFormHeader1->show();
}

void TZtQuickHelpFormF::LoadHtml(const QString& Html) {
    EmbeddedWB1->setHtml(Html);
    EmbeddedWB1->verticalScrollBar()->setValue(0);
    EmbeddedWB1->horizontalScrollBar()->setValue(0);
    if (!AutoResize) return;
    QTextDocument* doc = EmbeddedWB1->document();
    // The text is wrapped at the window's current width before its height is measured; qMax keeps
    // the width positive, since a negative text width would switch wrapping off.
    doc->setTextWidth(qMax(1, width() - 2 * int(doc->documentMargin())));
    // The ideal width exceeds the text width when something cannot be wrapped, such as a wide
    // table, and the window then widens to fit it.
    const int scrollW = qCeil(qMax(doc->idealWidth(), doc->textWidth())), scrollH = qCeil(doc->size().height());
    // isVisibleTo also answers for a window that is not on screen yet, as when Execute calls this
    // before exec; isVisible would be false there.
    const int header = ZtFormHeader1->isVisibleTo(this) ? ZtFormHeader1->height() : 0;
    const QRect work = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    int w = width(), h = height();
    // The size grows but does not shrink: with a 54 pixel header and a page 600 high, 54 + 600 +
    // 55 = 709 replaces a height of 490.
    if (h < header + scrollH + 55) h = header + scrollH + 55;
    if (w < scrollW + 55) w = scrollW + 55;
    w = qMin(w, work.width());
    h = qMin(h, work.height());
    resize(w, h);
    move(work.center() - QPoint(w / 2, h / 2));
}

// ---- button ----

TZtQuickHelpBtn::TZtQuickHelpBtn(QWidget* parent) : QToolButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setAutoRaise(true);
    connect(this, &QToolButton::clicked, this, &TZtQuickHelpBtn::Execute);
    loadIcon();
}

// A round "?" glyph of 16 or 32 pixels, by the button's size.
void TZtQuickHelpBtn::loadIcon() {
    const int size = width() >= 32 && height() >= 32 ? 32 : 16;
    // FIconSize starts at 0, so the first call draws; later resizes redraw just when the button
    // crosses the 32 pixel limit.
    if (size == FIconSize) return;
    FIconSize = size;
    QPixmap px(size, size);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1E, 0x6F, 0xC8));
    p.setPen(Qt::NoPen);
    p.drawEllipse(px.rect().adjusted(1, 1, -1, -1));
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(size * 3 / 4);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(px.rect(), Qt::AlignCenter, QStringLiteral("?"));
    p.end();
    setIcon(QIcon(px));
    setIconSize(QSize(size, size));
}

void TZtQuickHelpBtn::resizeEvent(QResizeEvent* e) {
    QToolButton::resizeEvent(e);
    loadIcon();
}

void TZtQuickHelpBtn::SetZt_Html(const QStringList& Value) {
    FHtml = Value;
    // Fills both lists afresh, so translations have to be set after the HTML, not before it.
    extract();
}

void TZtQuickHelpBtn::extract() {
    FHtmlStrings.clear();
    FOriginal.clear();
    const QString html = FHtml.join(QLatin1Char('\n'));
    qsizetype at = 0;
    while ((at = html.indexOf(QLatin1String("<lng>"), at, Qt::CaseInsensitive)) >= 0) {
        const qsizetype from = at + 5;
        const qsizetype end = html.indexOf(QLatin1String("</lng>"), from, Qt::CaseInsensitive);
        // An unclosed mark ends the scan; the texts found before it stay listed.
        if (end < 0) break;
        const QString text = html.mid(from, end - from);
        // Texts that differ only in case are listed once, because HelpHtml replaces without regard
        // to case.
        if (!FHtmlStrings.contains(text, Qt::CaseInsensitive)) {
            FHtmlStrings << text;
            FOriginal << text;
        }
        at = from;
    }
}

QString TZtQuickHelpBtn::HelpHtml() const {
    QString html = FHtml.join(QLatin1Char('\n'));
    for (int i = 0; i < FOriginal.size(); ++i)
        if (!FOriginal[i].trimmed().isEmpty())
            html.replace(QStringLiteral("<lng>%1</lng>").arg(FOriginal[i]), FHtmlStrings.value(i), Qt::CaseInsensitive);
    // Runs after the translations, so a translated text may contain the placeholder as well.
    html.replace(QLatin1String("#FPATH#"), platform::programFolder());
    if (!html.toLower().contains(QLatin1String("<html>")))
        html = QStringLiteral("<html><style type=\"text/css\">body { font-family: Tahoma; }</style><body> %1 </body> </html>")
                   .arg(html);
    return html;
}

void TZtQuickHelpBtn::Execute() {
    TZtQuickHelpFormF form(this);
    form.AutoResize = Zt_PanelResize;
    form.setMinimumSize(Zt_PanelMinWidth, Zt_PanelMinHeight);
    form.resize(Zt_PanelMinWidth, Zt_PanelMinHeight);
    // Built before OnClick: a handler that changes the HTML affects the next click, while a
    // changed title is read below and shows at once.
    const QString html = HelpHtml(); // the text as it was when clicked
    if (OnClick) OnClick(this);
    if (!Zt_Title.trimmed().isEmpty() && Zt_TitlePanel) form.ShowTitle(Zt_Title);
    form.LoadHtml(html);
    if (OnHelpShow) OnHelpShow(form);
    form.exec();
}
