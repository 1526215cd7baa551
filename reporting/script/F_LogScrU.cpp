/*
 * Shows script log entries in a dialog that exists at most once. Rows live in an in-memory
 * dataset, and one data source feeds both the grid and the memo, so the memo follows the grid's
 * current row. Instance creates the window on request and hands it out, AddLog appends a row to it
 * and Temizle empties it. Closing the window frees it together with its rows, and the next request
 * for it starts with an empty log.
 */
#include "reporting/script/F_LogScrU.h"

#include "core/general/ZtGenel.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "shell/services/HataYakala.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTime>
#include <QVBoxLayout>

namespace zps {

namespace {
// Becomes null by itself when the dialog is deleted on close, so Instance can tell that a new one
// is needed; a plain pointer would dangle.
QPointer<TF_LogScrF> acik;
} // namespace

TF_LogScrF::TF_LogScrF() : QDialog(nullptr) {
    setObjectName(QStringLiteral("F_LogScrF"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Script Log"));
    resize(709, 545);
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());

    // The fields must be defined before open, and the dataset must exist before the source that
    // points to it. Log_M is declared ahead of Log_S, so on destruction the source goes first.
    Log_M = std::make_unique<db::MemDataSet>();
    Log_M->addField(QStringLiteral("BLKODU"), db::FieldType::LargeInt).setDisplayLabel(QStringLiteral("Sıra No"));
    Log_M->addField(QStringLiteral("LOG_TYPE"), db::FieldType::String, 500).setDisplayLabel(QStringLiteral("Log Türü"));
    Log_M->addField(QStringLiteral("LOG_TIME"), db::FieldType::Time).setDisplayLabel(QStringLiteral("Loglama Zamanı"));
    Log_M->addField(QStringLiteral("LOG_MSG"), db::FieldType::Memo);
    Log_M->open();
    Log_S = std::make_unique<db::DataSource>(Log_M.get());

    auto* ana = new QVBoxLayout(this);
    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    ZTRXDBGrid1 = new TZTRXDBGrid(Splitter1);
    ZTRXDBGrid1->setObjectName(QStringLiteral("ZTRXDBGrid1"));
    ZTRXDBGrid1->SetReadOnly(true);
    if (VarsayilanGenelCmp) ZTRXDBGrid1->SetZtGenel1(VarsayilanGenelCmp);
    ZTRXDBGrid1->SetColumns({{QStringLiteral("BLKODU"), QStringLiteral("Sıra No")},
                             {QStringLiteral("LOG_TIME"), QStringLiteral("Loglama Zamanı")},
                             {QStringLiteral("LOG_TYPE"), QStringLiteral("Log Türü")}});
    ZTRXDBGrid1->FieldStyle(QStringLiteral("LOG_TIME")).Width = 139;
    ZTRXDBGrid1->FieldStyle(QStringLiteral("LOG_TYPE")).Width = 398;
    ZTRXDBGrid1->SetDataSource(Log_S.get());
    Splitter1->addWidget(ZTRXDBGrid1);
    auto* grup = new QGroupBox(QStringLiteral("Log Mesajı"), Splitter1);
    grup->setObjectName(QStringLiteral("GroupBox1"));
    auto* gl = new QVBoxLayout(grup);
    DBMemo1 = new TsDBMemo(grup);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->FDataLink.setReadOnly(true);
    DBMemo1->setReadOnly(true);
    DBMemo1->SetDataSource(Log_S.get());
    DBMemo1->SetDataField(QStringLiteral("LOG_MSG"));
    gl->addWidget(DBMemo1);
    Splitter1->addWidget(grup);
    ana->addWidget(Splitter1, 1);
    BtnTemizle = new QPushButton(QStringLiteral("Temizle"), this);
    BtnTemizle->setObjectName(QStringLiteral("BtnTemizle"));
    // Push buttons in a dialog are auto-default, so without this the Enter key could press the
    // button and empty the log.
    BtnTemizle->setAutoDefault(false);
    connect(BtnTemizle, &QPushButton::clicked, this, [this] { Temizle(); });
    ana->addWidget(BtnTemizle);
}

// The widgets are deleted by the base class destructor, after the members Log_S and Log_M are
// gone. Detaching them here keeps them from reaching a destroyed source.
TF_LogScrF::~TF_LogScrF() {
    ZTRXDBGrid1->SetDataSource(nullptr);
    DBMemo1->SetDataSource(nullptr);
}

TF_LogScrF* TF_LogScrF::Instance(bool create) {
    if (!acik && create) {
        acik = new TF_LogScrF();
        // Runs once per process, however often the window is reopened. The callbacks read acik at
        // each call and capture no window, so they stay valid after a close.
        static const bool kayitli = [] {
            hata::FormKaydet(QStringLiteral("TF_LogScrF"), {[] { return !acik.isNull(); }, nullptr, [] {
                                                                if (acik) acik->close();
                                                            },
                                                            [](const QString& ad) -> db::DataSet* {
                                                                return acik && ad == QLatin1String("Log_M") ? acik->Log_M.get()
                                                                                                            : nullptr;
                                                            }});
            return true;
        }();
        (void)kayitli;
        acik->show();
    }
    return acik;
}

// Keeps the reader's place: the view moves to the new entry only if it stood on the last row or
// the log was empty. With 10 rows and the cursor on row 4, the entry gets number 11 and the cursor
// returns to 4; from row 10 it moves on to 11.
void TF_LogScrF::AddLog(const QString& ALogType, const QString& ALogMsg) {
    db::MemDataSet& m = *Log_M;
    // Position and count are read before append, which changes both.
    const bool sonda = m.isEmpty() || m.recNo() >= m.recordCount();
    const int eski = m.recNo();
    const int n = m.recordCount();
    m.append();
    m.fieldByName(QStringLiteral("BLKODU")).setValue(QVariant::fromValue<qint64>(n + 1));
    m.fieldByName(QStringLiteral("LOG_TIME")).setValue(QTime::currentTime());
    m.fieldByName(QStringLiteral("LOG_TYPE")).setValue(ALogType);
    m.fieldByName(QStringLiteral("LOG_MSG")).setValue(ALogMsg);
    m.post();
    if (sonda) m.last();
    else m.setRecNo(eski);
}

void TF_LogScrF::Temizle() { Log_M->emptyDataSet(); }

} // namespace zps
