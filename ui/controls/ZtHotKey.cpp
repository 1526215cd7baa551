/*
 * Turns key presses into a stored shortcut and converts shortcuts to and from a single integer.
 * The edit is read-only, so its text comes from SetHotKey, which keyPressEvent calls before it
 * emits Degisti. KisayolKodu and KisayolTusu don't touch the control; both go through the same key
 * table, one searching by Qt key and the other by virtual-key code.
 */
#include "ui/controls/ZtHotKey.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <array>
#include <utility>

namespace {

// The flags lie above the low byte, so they can be OR-ed with a virtual-key code without touching
// it.
constexpr int kShift = 0x2000, kCtrl = 0x4000, kAlt = 0x8000;

// Keys whose virtual-key code is not their Qt code.
constexpr std::array<std::pair<int, int>, 35> kTablo{{
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},      {Qt::Key_Return, 0x0D},   {Qt::Key_Enter, 0x0D},
    {Qt::Key_Pause, 0x13},     {Qt::Key_Escape, 0x1B},   {Qt::Key_Space, 0x20},    {Qt::Key_PageUp, 0x21},
    {Qt::Key_PageDown, 0x22},  {Qt::Key_End, 0x23},      {Qt::Key_Home, 0x24},     {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},        {Qt::Key_Right, 0x27},    {Qt::Key_Down, 0x28},     {Qt::Key_Print, 0x2C},
    {Qt::Key_Insert, 0x2D},    {Qt::Key_Delete, 0x2E},   {Qt::Key_Asterisk, 0x6A}, {Qt::Key_Plus, 0x6B},
    {Qt::Key_Semicolon, 0xBA}, {Qt::Key_Equal, 0xBB},    {Qt::Key_Comma, 0xBC},    {Qt::Key_Minus, 0xBD},
    {Qt::Key_Period, 0xBE},    {Qt::Key_Slash, 0xBF},    {Qt::Key_QuoteLeft, 0xC0}, {Qt::Key_BracketLeft, 0xDB},
    {Qt::Key_Backslash, 0xDC}, {Qt::Key_BracketRight, 0xDD}, {Qt::Key_Apostrophe, 0xDE}, {Qt::Key_NumLock, 0x90},
    {Qt::Key_ScrollLock, 0x91}, {Qt::Key_CapsLock, 0x14}, {Qt::Key_Menu, 0x5D},
}};

// Letters and digits have the same number in both systems, and F1 to F24 are consecutive in both:
// F5 gives 0x70 + 4 = 0x74. The other keys are looked up in kTablo, and 0 means no match.
int sanalKod(int key) {
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 0x70 + (key - Qt::Key_F1);
    for (const auto& [qt, vk] : kTablo)
        if (qt == key) return vk;
    return 0;
}

// The first table match wins, so 0x0D comes back as Key_Return and not Key_Enter. Number pad
// digits don't survive a round trip: 0x61 gives Key_1, which sanalKod turns into 0x31.
int qtTusu(int vk) {
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return vk;
    if (vk >= 0x70 && vk <= 0x87) return Qt::Key_F1 + (vk - 0x70);
    if (vk >= 0x60 && vk <= 0x69) return Qt::Key_0 + (vk - 0x60);  // the number pad's digits
    for (const auto& [qt, v] : kTablo)
        if (v == vk) return qt;
    return 0;
}

bool degistirici(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
}

} // namespace

// Shift+F5 gives 0x2000 + 0x74 = 8308. Meta and keypad modifiers are dropped, and without a key
// code the modifiers alone still give 0.
int KisayolKodu(QKeyCombination Key) {
    const int vk = sanalKod(Key.key());
    if (!vk) return 0;
    const Qt::KeyboardModifiers m = Key.keyboardModifiers();
    return vk | (m & Qt::ShiftModifier ? kShift : 0) | (m & Qt::ControlModifier ? kCtrl : 0) |
           (m & Qt::AltModifier ? kAlt : 0);
}

QKeyCombination KisayolTusu(int Kod) {
    const int key = qtTusu(Kod & 0xFF);
    // A default QKeyCombination holds Key_unknown, which SetHotKey shows as empty text.
    if (!key) return QKeyCombination();
    Qt::KeyboardModifiers m;
    if (Kod & kShift) m |= Qt::ShiftModifier;
    if (Kod & kCtrl) m |= Qt::ControlModifier;
    if (Kod & kAlt) m |= Qt::AltModifier;
    return QKeyCombination(m, Qt::Key(key));
}

TZtHotKey::TZtHotKey(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void TZtHotKey::SetHotKey(QKeyCombination Key) {
    key_ = Key;
    setText(Key.key() == Qt::Key_unknown || Key.toCombined() == 0 ? QString()
                                                                   : QKeySequence(Key).toString(QKeySequence::NativeText));
}

void TZtHotKey::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    // Tab and Backtab go to the base class so that they are not taken as shortcuts.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || degistirici(key) || key == Qt::Key_unknown) {
        if (!degistirici(key)) QLineEdit::keyPressEvent(e);
        return;
    }
    e->accept();
    const Qt::KeyboardModifiers m =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Only the bare keys clear; Ctrl+Delete is stored like any other shortcut.
    const QKeyCombination yeni = (m == Qt::NoModifier && (key == Qt::Key_Backspace || key == Qt::Key_Delete))
                                     ? QKeyCombination()
                                     : QKeyCombination(m, Qt::Key(key));
    SetHotKey(yeni);
    emit Degisti(yeni);
}
