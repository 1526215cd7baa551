#pragma once
// The progress form of a rebuild of database files: each checked file is
// backed up and restored into a new file that takes its place only when it
// opens; a file that fails keeps its old database and stays checked.
#include "accessories/ZTFBUtil.h"
#include "ui/forms/ZtFormBaseU.h"

#include <functional>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

class TZTFBBacResF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TZTFBBacResF(TZTFBUtil* Sahip, QWidget* Owner = nullptr);

    TZTFBUtil* FBUtil;
    QString LogFile;
    bool AutoStart = false;
    TActionEvent ActionEvent;

    QListWidget* ListeDosyalar;  // "Veritabanı Dosyaları"
    QLabel *LblVeritabani, *LblDurum;
    QProgressBar* Gauge;
    QPushButton* BtnBasla;
    QStringList Log;

    void DosyalariDoldur(const QStringList& Dosyalar);
    void Calistir();
    // Opens the log with the shell (a stand-in replaces it in tests).
    static std::function<void(const QString&)> DosyaAc;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool calisti_ = false;
};
