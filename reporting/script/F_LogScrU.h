#pragma once
// The script log window: one row per AddLogScr entry (number, time, kind,
// message), the message of the current row below a splitter, "Temizle"
// empties it. At most one exists; closing it frees it.
#include <QDialog>
#include <memory>

class QPlainTextEdit;
class QPushButton;
class QSplitter;
class TZTRXDBGrid;
class TsDBMemo;
namespace db {
class MemDataSet;
class DataSource;
} // namespace db

namespace zps {

class TF_LogScrF : public QDialog {
public:
    TF_LogScrF();
    ~TF_LogScrF() override;
    // The open window, made (and shown) when none exists.
    static TF_LogScrF* Instance(bool create);
    void AddLog(const QString& ALogType, const QString& ALogMsg);
    void Temizle();

    std::unique_ptr<db::MemDataSet> Log_M;
    std::unique_ptr<db::DataSource> Log_S;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    TsDBMemo* DBMemo1 = nullptr;
    QSplitter* Splitter1 = nullptr;
    QPushButton* BtnTemizle = nullptr;
};

} // namespace zps
