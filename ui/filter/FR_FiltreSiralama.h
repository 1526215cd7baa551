#pragma once
// The sort frame of list forms: five sort combos, each with its "Ters"
// (descending) box, and the page that carries it.
#include <QFrame>
#include <functional>

class QCheckBox;
class QTabWidget;
class TZtLangComboBox;
class TZtGenelCmp;

class TFR_FiltreSiralama : public QFrame {
    Q_OBJECT
public:
    explicit TFR_FiltreSiralama(QWidget* parent = nullptr, TZtGenelCmp* Genel = nullptr);
    TZtLangComboBox* ComboSIRA[5];
    QCheckBox* CheckTERS[5];
};

// A key-press handler: Key is the typed character ('\r' for Enter); a
// handler that clears it swallows the key, one that changes it types the new one.
using TKeyPressEvent = std::function<void(QObject* Sender, QChar& Key)>;

// Adds a tab "TabSIRA" captioned "Sıralama" holding a frame "FR_FilterSort1"
// at PageIndex (-1: at the end) and returns it. The sort combos are sized to
// their items as they drop down (the general component's ComboDropDown; Genel,
// else the program's first general component); every combo and "Ters" box
// passes its typed keys through KeyPress.
QWidget* CreateFilterSortPage(QTabWidget* Page, int PageIndex, TKeyPressEvent KeyPress = {},
                              TZtGenelCmp* Genel = nullptr);
