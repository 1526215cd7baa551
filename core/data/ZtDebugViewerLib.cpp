/*
 * Carries trace text to the platform's debug output, gated by one process-wide flag that starts
 * off. Once an application object exists, installSwitch puts an event filter on it and hooks two
 * signals; the signals only post events, so both ways of switching end in the filter, which sets
 * the flag. DebugTrace reads the flag and passes its text on to be cut into pieces.
 */
#include "core/data/ZtDebugViewerLib.h"
#include "platform/DebugOutput.h"
#include "platform/Signals.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QUuid>
#include <atomic>
#include <csignal>

namespace ztdebug {

namespace {

std::atomic<bool> g_on{false};

// Sees every event the application delivers; the two switch messages are
// not consumed.
class SwitchFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == static_cast<QEvent::Type>(MsgTraceOn)) g_on = true;
        else if (e->type() == static_cast<QEvent::Type>(MsgTraceOff)) g_on = false;
        return QObject::eventFilter(watched, e);
    }
};

QPointer<SwitchFilter> g_filter;

// From outside the process: SIGUSR1 posts the switch-on message to the
// application, SIGUSR2 the switch-off message.
void installSignals(QCoreApplication* app) {
    struct sigaction cur {};
    // Signals are hooked only while SIGUSR1 has its default action, so a handler set earlier stays
    // in place.
    if (sigaction(SIGUSR1, nullptr, &cur) != 0 || cur.sa_handler != SIG_DFL) return;
    const auto post = [app](int sig) {
        QCoreApplication::postEvent(app, new QEvent(static_cast<QEvent::Type>(sig == SIGUSR1 ? MsgTraceOn : MsgTraceOff)));
    };
    platform::onSignal(SIGUSR1, post);
    platform::onSignal(SIGUSR2, post);
}

} // namespace

bool tracing() { return g_on; }
void setTracing(bool on) { g_on = on; }

void installSwitch() {
    QCoreApplication* app = QCoreApplication::instance();
    // The filter is a child of the application, so g_filter turns null with it and a later
    // application gets a new one.
    if (!app || g_filter) return;
    g_filter = new SwitchFilter(app);
    app->installEventFilter(g_filter);
    installSignals(app);
}

QString NewCompactGuid() { return QUuid::createUuid().toString(QUuid::Id128).toUpper(); }

void SendDebugString(const QString& text, int chunkSize) {
    if (chunkSize <= 0) return;
    // Rounded up: 1001 characters at 500 make three pieces, while 500 make one, sent without a
    // header.
    const qsizetype count = (text.size() + chunkSize - 1) / chunkSize;
    if (count == 0) return;
    if (count == 1) {
        platform::debugOutput(text);
        return;
    }
    const QString id = NewCompactGuid();
    for (qsizetype i = 0; i < count; ++i) {
        const char* part = i == 0 ? "ZTPARSESTR" : (i == count - 1 ? "ZTPARSEEND" : "ZTPARSECON");
        // The last arg call fills %3 and %4 in one pass, so a "%1" inside the traced text stays as
        // it is.
        platform::debugOutput(QStringLiteral("%1|*_*|%2|*_*|%3|*_*|%4")
                                  .arg(QLatin1String(part))
                                  .arg(i + 1)
                                  .arg(id, text.mid(i * chunkSize, chunkSize)));
    }
}

void DebugTrace(const QString& text, const QString& prefix) {
    if (!g_on) return;
    SendDebugString(prefix.trimmed().isEmpty() ? text : prefix + QLatin1Char(':') + text, 500);
}

} // namespace ztdebug
