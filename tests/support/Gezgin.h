#pragma once
// A click on a command's button in a form's navigator strip ("DBNavigator1"),
// as a user clicks it.
#include <QAction>
#include <QTest>
#include <QToolBar>
#include <QWidget>
#include <gtest/gtest.h>

namespace gezginfx {

inline void tikla(QWidget& Form, QAction* Eylem) {
    auto* nav = Form.findChild<QToolBar*>(QStringLiteral("DBNavigator1"));
    QWidget* b = nav && Eylem ? nav->widgetForAction(Eylem) : nullptr;
    if (!b) return (void)(ADD_FAILURE() << "no navigator button for " << (Eylem ? Eylem->objectName().toStdString() : ""));
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace gezginfx
