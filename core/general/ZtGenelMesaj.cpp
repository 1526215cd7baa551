// Messages and message dialogs of the general service component.
#include "core/general/ZtGenel.h"

#include "core/data/ZtTempData.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QToolTip>
#include <QTranslator>
#include <optional>
#include <stdexcept>

// Filled in from outside this component. OzelDiyalog throws while it is empty, whereas
// DSAMesajGoster falls back to a plain box when its own builder below is empty.
TZtGenelCmp::TOzelDiyalogBuilder TZtGenelCmp::OzelDiyalogGoster;
TZtGenelCmp::TDSAMesajBuilder TZtGenelCmp::DSAMesajFormGoster;

namespace {

// Hook step: true when the hook answered the message.
bool offerToHook(const TZtGenelCmp::TMesajHook& hook, TMesajHookType kind, const QString& text, int& result) {
    // The hook answers through its reference arguments: accept says whether it took over, result
    // carries the answer. An unset hook counts as not accepted, so the caller shows its own
    // message.
    bool accept = false;
    if (hook) hook(accept, kind, text, result);
    return accept;
}

QString& uygulamaBasligi() {
    // A static inside the function is created on first use, so the title can be set or read from
    // other static initialisers too.
    static QString t;
    return t;
}

QString applicationTitle() { return UygulamaBasligi(); }

// The message box's own button texts of its details area, in Turkish while a
// box with details is up.
class DetayCevirisi : public QTranslator {
public:
    // Both texts are fetched before the translator is installed, so these lookups do not pass
    // through this object. The object has to live as long as the box whose buttons it translates.
    explicit DetayCevirisi(const TZtGenelCmp& g)
        : goster_(g._(QStringLiteral("Ayrıntıları Göster..."))), gizle_(g._(QStringLiteral("Ayrıntıları Gizle..."))) {
        QCoreApplication::installTranslator(this);
    }
    ~DetayCevirisi() override { QCoreApplication::removeTranslator(this); }
    // No translation file is loaded here, so the base class would report itself as empty.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // A null string means "not mine", and Qt goes on to the next installed translator. That
        // keeps other contexts and texts unaffected.
        if (qstrcmp(context, "QMessageBox") != 0) return {};
        // The comparison is with Qt's exact source text; a different spelling there would leave
        // the button untranslated.
        if (qstrcmp(source, "Show Details...") == 0) return goster_;
        if (qstrcmp(source, "Hide Details...") == 0) return gizle_;
        return {};
    }

private:
    QString goster_, gizle_;
};

} // namespace

// An empty title means "not set" and falls back to the display name of the application, so setting
// an empty title restores that fallback.
QString UygulamaBasligi() {
    return uygulamaBasligi().isEmpty() ? QGuiApplication::applicationDisplayName() : uygulamaBasligi();
}
void SetUygulamaBasligi(const QString& Baslik) { uygulamaBasligi() = Baslik; }

// Flags packs three choices into one number: the lowest hex digit picks the buttons, the next the
// icon, the third the default button. 0x124 gives Yes and No, a question icon and No as default.
// Callers build it by adding, so each part must stay within its own digit.
int TZtGenelCmp::MessageBox(const QString& Text, const QString& Caption, int Flags, const QString& Details) {
    struct ButtonDef {
        QMessageBox::StandardButton button;
        int result;
        const char* caption;
    };
    static const ButtonDef ok{QMessageBox::Ok, mrOK, "Tamam"}, cancel{QMessageBox::Cancel, mrCancel, "İptal"},
        abort{QMessageBox::Abort, mrAbort, "Durdur"}, retry{QMessageBox::Retry, mrRetry, "Yeniden Dene"},
        ignore{QMessageBox::Ignore, mrIgnore, "Yoksay"}, yes{QMessageBox::Yes, mrYes, "Evet"},
        no{QMessageBox::No, mrNo, "Hayır"};
    QList<const ButtonDef*> buttons;
    switch (Flags & 0x0F) {
    case 1: buttons = {&ok, &cancel}; break;
    case 2: buttons = {&abort, &retry, &ignore}; break;
    case 3: buttons = {&yes, &no, &cancel}; break;
    case 4: buttons = {&yes, &no}; break;
    case 5: buttons = {&retry, &cancel}; break;
    // Value 0 and button sets not listed above get a single OK button.
    default: buttons = {&ok}; break;
    }
    // Declared before the box so that it is destroyed after it. Boxes without details never
    // install the translator.
    std::optional<DetayCevirisi> ceviri;
    if (!Details.isEmpty()) ceviri.emplace(*this);
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(Caption);
    // Plain text keeps characters such as "<" in a message visible instead of having them read as
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(Text);
    if (!Details.isEmpty()) box.setDetailedText(Details);
    switch (Flags & 0xF0) {
    case 0x10: box.setIcon(QMessageBox::Critical); break;
    case 0x20: box.setIcon(QMessageBox::Question); break;
    case 0x30: box.setIcon(QMessageBox::Warning); break;
    case 0x40: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    // Runs parallel to buttons: the same position in both lists means the same button. The default
    // choice and the result lookup below depend on that.
    QList<QPushButton*> made;
    for (const ButtonDef* b : buttons) {
        QPushButton* w = box.addButton(b->button);
        w->setText(_(QString::fromUtf8(b->caption)));
        made << w;
    }
    // The digit is an index from 0, limited to the buttons present: 0x300 with two buttons gives
    // index 1.
    const int def = qBound(0, (Flags & 0xF00) >> 8, int(made.size()) - 1);
    box.setDefaultButton(made[def]);
    box.exec();
    const int at = int(made.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
    if (at >= 0) return buttons[at]->result;
    // Reached when the clicked button is none of those made here, for example when there is none.
    // Cancel is the answer if the box offers it, otherwise the result of the first button.
    return buttons.contains(&cancel) ? mrCancel : buttons.front()->result;
}

// The hook is asked first, then a balloon at the control is tried, and a modal box is the last
// choice. Type 1 forces the box, as do a missing control and BalloonHint being off.
void TZtGenelCmp::MesajBilgi(const QString& Mesaj, quint16 MesajTipiA, QWidget* Control) {
    int result = 0;
    if (offerToHook(FOnMessageHook, mhtMesajBilgi, Mesaj, result)) return;
    if (MesajTipiA != 1 && Control && BalloonHint) {
        // The balloon text is HTML, so the message is escaped first and its line breaks become
        // tags afterwards. In the other order the tags themselves would be escaped.
        const QString html = QStringLiteral("<b>%1</b><br/>%2").arg(_(QStringLiteral("Bilgi")).toHtmlEscaped(),
                                                                   Mesaj.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br/>")));
        // Placed at the middle of the control's lower edge for 5000 ms. The call does not wait, so
        // the caller goes on while the balloon is showing.
        QToolTip::showText(Control->mapToGlobal(QPoint(Control->width() / 2, Control->height())), html, Control,
                           QRect(), 5000);
        return;
    }
    // MessageBox does not return until the user has answered, so the notice has to be posted
    // before it.
    PostZtMessage(Handle(), ZT_MSG_TOUCH_MESSAGEBOX, 0, 0);
    MessageBox(Mesaj, applicationTitle() + QStringLiteral(" - ") + _(QStringLiteral("Bilgi")), 0x40);
}

void TZtGenelCmp::MesajBilgiB(const QString& Mesaj, QWidget* Control) { MesajBilgi(Mesaj, MesajTipi, Control); }

// Does nothing unless Sart is true; the condition describes the case that stops the caller. A hook
// that declines here is asked once more inside MesajBilgi, then with the kind mhtMesajBilgi.
void TZtGenelCmp::MesajBilgiExit(bool Sart, const QString& Mesaj, quint16 MesajTipiA, QWidget* Control) {
    if (!Sart) return;
    int result = 0;
    // When the hook accepts, the method returns normally without reaching Abort, so the caller's
    // next lines run.
    if (offerToHook(FOnMessageHook, mhtMesajBilgiExit, Mesaj, result)) return;
    // The focus moves first, so the tab page with the control is already showing when the message
    // appears.
    SetFocus(Control);
    MesajBilgi(Mesaj, MesajTipiA, Control);
    db::Abort();
}

void TZtGenelCmp::MesajBilgiExitB(bool Sart, const QString& Mesaj, QWidget* Control) {
    MesajBilgiExit(Sart, Mesaj, MesajTipi, Control);
}

void TZtGenelCmp::MesajBilgiExitDs(db::DataSet& Ds, bool Sart, const QString& Mesaj, quint16 MesajTipiA,
                                   QWidget* Control) {
    if (!Sart) return;
    int result = 0;
    if (offerToHook(FOnMessageHook, mhtMesajBilgiExit, Mesaj, result)) return;
    // Controls that the caller had disabled are enabled again before the focus moves and the
    // message appears, as the Abort below ends the normal path.
    if (Ds.controlsDisabled()) Ds.enableControls();
    SetFocus(Control);
    // An empty message skips the display but still aborts, which allows a silent stop.
    if (!Mesaj.isEmpty()) MesajBilgi(Mesaj, MesajTipiA, Control);
    db::Abort();
}

// Reports by return value instead of Abort: true means go on, false means the message was shown.
// If the hook accepts, only mrOK lets the caller go on.
bool TZtGenelCmp::MesajBilgiExitF(bool Sart, const QString& Mesaj, quint16 MesajTipiA, QWidget* Control) {
    if (!Sart) return true;
    int result = 0;
    if (offerToHook(FOnMessageHook, mhtMesajBilgiExitF, Mesaj, result)) return result == mrOK;
    SetFocus(Control);
    MesajBilgi(Mesaj, MesajTipiA, Control);
    return false;
}

int TZtGenelCmp::MesajYESNO(const QString& Mesaj, int Pos, int Iconx) {
    int result = 0;
    if (offerToHook(FOnMessageHook, mhtMesajYesNo, Mesaj, result)) return result;
    PostZtMessage(Handle(), ZT_MSG_TOUCH_MESSAGEBOX, 0, 0);
    // The 4 selects Yes and No. Pos and Iconx are added to it, so they may carry only the
    // default-button and icon digits: 0x100 + 0x20 + 4 = 0x124 makes No the default.
    return MessageBox(Mesaj, applicationTitle() + QLatin1Char(' ') + _(QStringLiteral("Soru")), Pos + Iconx + 4);
}

int TZtGenelCmp::MesajGosterONAY(TMesajGosterONAYTipi MsgDrm, quint16 DefaultButonState) {
    // Both questions are prepared before the hook is asked, because the hook receives the text
    // that would be shown.
    const QString sil = _(QStringLiteral("Bu kaydı silmek istediğinizden emin misiniz?"));
    const QString kapat = _(QStringLiteral("Kart üzerindeki değişiklikleri kaydetmek ister misiniz?"));
    int result = 0;
    if (offerToHook(FOnMessageHook, mhtMesajOnay, MsgDrm == mtKayitSil ? sil : kapat, result)) return result;
    PostZtMessage(Handle(), ZT_MSG_TOUCH_MESSAGEBOX, 0, 0);
    // 36 is 0x24, a question icon with Yes and No. DefaultButonState is added on top, so 0x100
    // makes No the default.
    if (MsgDrm == mtKayitSil) return MessageBox(sil, _(QStringLiteral("Soru")), DefaultButonState + 36);
    // 0x23 asks with Yes, No and Cancel. DefaultButonState is not used for this question, so Yes
    // is the default.
    return MessageBox(kapat, _(QStringLiteral("Soru")), 0x20 + 3);
}

int TZtGenelCmp::OzelDiyalog(int DialogType, const QString& Caption, int DefaultResult, const QList<int>& Results,
                             const QStringList& Captions, const QString& Message) {
    // The result has to come from a real dialog, so a missing builder is an error here and no
    // default answer is returned.
    if (!OzelDiyalogGoster) throw std::logic_error(_(QStringLiteral("Mesaj penceresi bu kurulumda bulunmuyor.")).toStdString());
    QString caption = Caption;
    if (caption.trimmed().isEmpty()) caption = applicationTitle() + QLatin1Char(' ') + _(QStringLiteral("Soru"));
    return OzelDiyalogGoster(DialogType, caption, DefaultResult, Results, Captions, Message);
}

void TZtGenelCmp::DSAMesajGoster(const QString& AMesaj, const QString& aDSAName, bool aOtoKapan, int aKapanmaSuresi) {
    // The builder takes the closing time before the auto-close flag, the reverse of this method's
    // parameter order.
    if (DSAMesajFormGoster)
        DSAMesajFormGoster(*this, AMesaj, aDSAName, aKapanmaSuresi, aOtoKapan);
    else
        MesajBilgi(AMesaj, 1, nullptr); // without the do-not-show-again form: a plain information box
}

// Appends one line to Error.Log and opens the file anew for each call. A file that cannot be
// opened is passed over silently, so failed logging does not replace the error being reported.
void TZtGenelCmp::AddError(const QString& Error) {
    try {
        QFile f(QDir(IniDizini()).filePath(QStringLiteral("Error.Log")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
        f.write((QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")) + QStringLiteral(" : ") +
                 Error + QStringLiteral("\r\n"))
                    .toUtf8());
    } catch (...) {
        // never raises
    }
}

// Swallows the typed character and sends a Tab in its place. Key is cleared even when there is no
// form.
void TZtGenelCmp::TabMesaj(QWidget* Form, QChar& Key) {
    Key = QChar();
    if (!Form) return;
    // The event is posted, so it arrives after the current key handler has finished. Qt's event
    // queue owns and deletes it, which is why it is created with new.
    if (QWidget* focused = Form->focusWidget())
        QCoreApplication::postEvent(focused, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

void TZtGenelCmp::ControlExitMessage() {
    if (QWidget* focused = QApplication::focusWidget()) {
        // sendEvent delivers at once and returns afterwards, so the event may live on the stack.
        // The focus itself does not move.
        QEvent exitEvent{QEvent::Type(ZT_CM_EXIT)};
        QCoreApplication::sendEvent(focused, &exitEvent);
    }
}

// Keeps one row per form name and is called twice for a measurement: Step 0 stores the start, any
// other step stores the end and the difference. With 1000 and then 1350, DIFF_TIME becomes 350.
void TZtGenelCmp::FormCreateTimeKaydet(const QString& FormClassName, int Step, qint64 TickCount) {
    TZtTempData t;
    // The second call reads START_TIME written by the first, so the table has to outlive this
    // object. Both switches are set before Open.
    t.DatabaseDelete = false;
    t.TableDelete = false;
    t.SetDatabaseName(ProgramDizini() + QStringLiteral("TEMP/FormCreateTime.db"));
    t.SetTableName(QStringLiteral("FORMCREATE_TIME"));
    t.ZT_SQL = QStringList{QStringLiteral("SELECT * FROM FORMCREATE_TIME")};
    t.addField(QStringLiteral("TEMPBLKODU"), db::FieldType::AutoInc);
    t.addField(QStringLiteral("FORM_NAME"), db::FieldType::String, 50);
    t.addField(QStringLiteral("START_TIME"), db::FieldType::LargeInt);
    t.addField(QStringLiteral("END_TIME"), db::FieldType::LargeInt);
    t.addField(QStringLiteral("DIFF_TIME"), db::FieldType::LargeInt);
    t.Open();
    // An existing row is edited, so a new measurement of the same form overwrites the old one.
    if (t.locate(QStringLiteral("FORM_NAME"), FormClassName)) {
        t.edit();
    } else {
        t.append();
        t.fieldByName(QStringLiteral("FORM_NAME")).setValue(FormClassName);
    }
    if (Step == 0) {
        t.fieldByName(QStringLiteral("START_TIME")).setValue(TickCount);
    } else {
        t.fieldByName(QStringLiteral("END_TIME")).setValue(TickCount);
        t.fieldByName(QStringLiteral("DIFF_TIME"))
            .setValue(TickCount - t.fieldByName(QStringLiteral("START_TIME")).asLargeInt());
    }
    t.post();
    t.Close();
}

void TZtGenelCmp::SetFocus(QWidget* Comp) {
    if (!Comp) return;
    // show the nearest enclosing tab page
    QWidget* child = Comp;
    // Climbs from the control upwards, with child always the widget just below p. The walk stops
    // at the first tab widget, so outer tab widgets keep their current page.
    for (QWidget* p = Comp->parentWidget(); p; child = p, p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
            // Qt keeps the pages inside an inner stack widget, so child is usually that stack and
            // not the page. The ancestor test is what finds the page then.
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i) == child || tabs->widget(i)->isAncestorOf(Comp)) {
                    tabs->setCurrentIndex(i);
                    break;
                }
            break;
        }
    QWidget* form = Comp->window();
    // A control that cannot take the focus now is left alone; the page switch above has still
    // taken place.
    if (Comp->focusPolicy() != Qt::NoFocus && Comp->isEnabled() && form->isVisible() && form->isEnabled())
        Comp->setFocus(Qt::OtherFocusReason);
}
