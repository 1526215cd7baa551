/*
 * Builds the whole reminder in its constructor: a borderless translucent window of fixed size,
 * holding one label driven by a repeating timer. Showing and closing it is left to the creator.
 */
#include "company/K_TSGWarningLastYearsU.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

TK_TSGWarningLastYearsF::TK_TSGWarningLastYearsF(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("K_TSGWarningLastYearsF"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(120, 120);
    Label1 = new QLabel(QStringLiteral("Son çalışma yılında değilsiniz!!!"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Label1);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1500);
    // A full blink takes two ticks, 3000 ms. While the window itself is hidden isVisible() is
    // false, so each tick just marks the label as shown.
    connect(Timer1, &QTimer::timeout, this, [this] { Label1->setVisible(!Label1->isVisible()); });
    Timer1->start();
}
