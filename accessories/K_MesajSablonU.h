#pragma once
// SMS message templates kept in "SmsSablon.ini" of the data folder; "Aktar"
// copies the current one into the message box of the open list that sends
// messages.
#include "ui/forms/ZtFormBaseU.h"

#include <memory>

class QPushButton;
class TZTRXDBGrid;
class TZtDBNavigator;
namespace db {
class DataSource;
class MemDataSet;
}

class TK_MesajSablonF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_MesajSablonF(QWidget* Owner = nullptr);
    ~TK_MesajSablonF() override;

    std::unique_ptr<db::MemDataSet> Sablon_T;
    std::unique_ptr<db::DataSource> Sablon_S;
    TZTRXDBGrid* DBGrid1 = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;
    QPushButton *BtnAktar = nullptr, *BtnKapat = nullptr;
    QString Dosya;   // default: the data folder's "SmsSablon.ini"

    void Aktar();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
};
