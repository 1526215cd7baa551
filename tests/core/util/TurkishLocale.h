#pragma once
// The program runs under the Turkish locale: "," decimal, "." thousands.
#include <QLocale>
#include <gtest/gtest.h>

class TurkishLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    }
    void TearDown() override { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};
