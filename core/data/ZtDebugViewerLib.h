#pragma once
// The debug trace channel: trace lines for an outside viewer, off at start,
// switched on by the application message 7573 and off by 7574.
#include <QString>

namespace ztdebug {

enum : int { MsgTraceOn = 7573, MsgTraceOff = 7574 };

bool tracing();
void setTracing(bool on);
// Watches the application's messages for the two switch messages; the
// general component calls it once an application object exists. From
// outside, SIGUSR1 posts the switch-on message and SIGUSR2 the switch-off one
// (kill -USR1 <pid>).
void installSwitch();

// A trace line "prefix:text" (or the text alone), sent when tracing is on.
void DebugTrace(const QString& text, const QString& prefix = QString());
// Sends text in chunks of at most chunkSize characters.
void SendDebugString(const QString& text, int chunkSize);
// A new GUID as 32 hexadecimal digits.
QString NewCompactGuid();

} // namespace ztdebug
