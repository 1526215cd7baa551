#pragma once
// The private window messages of the forms, as Qt events. A message number N
// is the event type QEvent::User + N; both parameters travel in the event.
//
//   5120  ZT_WM_FORM_HAZIR      sent (synchronously) when form opening has applied the
//                               conventions to a new form
//   5121  ZT_WM_FORM_ONE_GETIR  posted to an open form that is brought forward again
//   5142  ZT_WM_FORM_GOSTER     posted to a new form after it was made (the news components
//                               post the same number to their hidden windows)
// What a form does on them is its own business (event() or customEvent()).
#include <QEvent>
#include <QtGlobal>

enum : unsigned {
    ZT_WM_FORM_HAZIR = 5120,
    ZT_WM_FORM_ONE_GETIR = 5121,
    ZT_WM_FORM_GOSTER = 5142,
};

constexpr QEvent::Type ZtMessageEventType(unsigned msg) { return QEvent::Type(QEvent::User + int(msg)); }

class TZtFormMessageEvent : public QEvent {
public:
    TZtFormMessageEvent(unsigned msg, quintptr wParam = 0, quintptr lParam = 0)
        : QEvent(ZtMessageEventType(msg)), Msg(msg), WParam(wParam), LParam(lParam) {}
    unsigned Msg;
    quintptr WParam;
    quintptr LParam;
};
