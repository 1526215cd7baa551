#pragma once
// A shortcut-key control: the next key pressed with its modifiers (Shift,
// Ctrl, Alt) becomes its key, shown as text; Backspace or Delete alone
// clears it. Modifier keys alone change nothing.
#include <QKeyCombination>
#include <QLineEdit>

class TZtHotKey : public QLineEdit {
    Q_OBJECT
public:
    explicit TZtHotKey(QWidget* parent = nullptr);
    QKeyCombination HotKey() const { return key_; }
    // Shows the key without a change signal.
    void SetHotKey(QKeyCombination Key);

signals:
    // The user pressed a new key (or cleared it).
    void Degisti(QKeyCombination Key);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QKeyCombination key_;
};

// The integer form of a key that the settings keep: the Windows virtual-key
// code plus 0x2000 for Shift, 0x4000 for Ctrl and 0x8000 for Alt (16469 is
// Ctrl+U). 0 is no key; a key without a virtual-key code gives 0 too.
int KisayolKodu(QKeyCombination Key);
QKeyCombination KisayolTusu(int Kod);
