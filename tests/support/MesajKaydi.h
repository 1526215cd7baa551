#pragma once
// The general component's messages recorded instead of shown.
#include "core/general/ZtGenel.h"

#include <QStringList>

namespace testdb {

// Every message is accepted, its text appended to Into and answered with Answer.
inline TZtGenelCmp::TMesajHook mesajKaydi(QStringList& Into, int Answer = 1) {
    return [&Into, Answer](bool& accept, TMesajHookType, const QString& text, int& result) {
        Into << text;
        accept = true;
        result = Answer;
    };
}

// The same, answered with the value *Answer holds when the message comes.
inline TZtGenelCmp::TMesajHook mesajKaydi(QStringList& Into, const int* Answer) {
    return [&Into, Answer](bool& accept, TMesajHookType, const QString& text, int& result) {
        Into << text;
        accept = true;
        result = *Answer;
    };
}

} // namespace testdb
