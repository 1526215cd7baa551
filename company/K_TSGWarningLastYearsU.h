#pragma once
// The "not the last working year" reminder: a small frameless window that
// stays on top, its label blinking every 1500 ms.
#include <QWidget>

class QLabel;
class QTimer;

class TK_TSGWarningLastYearsF : public QWidget {
public:
    explicit TK_TSGWarningLastYearsF(QWidget* parent = nullptr);
    QLabel* Label1;
    QTimer* Timer1;
};
