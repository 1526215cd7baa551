#pragma once
// The sort frame of list forms: five sort combos, each with its "Ters"
// (descending) box, and the page that carries it.
#include <QFrame>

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

// Adds a tab "TabSIRA" captioned "Sıralama" holding a frame "FR_FilterSort1"
// at PageIndex (-1: at the end) and returns it.
QWidget* CreateFilterSortPage(QTabWidget* Page, int PageIndex, TZtGenelCmp* Genel = nullptr);
