#pragma once
// The download manager: one file over HTTPS (HTTP only to this machine) on a
// worker thread while a modal form shows the progress, optionally unpacked
// into a folder. The download goes to "<name>.part" and takes the name only
// when complete; an unpacked folder replaces the old one only when whole.
// Nothing downloaded is ever started.
#include <QDialog>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class QIODevice;
class QLabel;
class QProgressBar;

class TK_DownloaderF : public QDialog {
    Q_OBJECT
public:
    explicit TK_DownloaderF(QWidget* Parent = nullptr);
    // Waits for the worker.
    ~TK_DownloaderF() override;

    bool StartDownload(const QString& ATitle, const QString& AFileURL, const QString& AOutFileName);
    // Downloads to a time-named file in the user's temporary folder and unpacks it into AOutFolderName.
    bool StartDownloadExtractZip(const QString& ATitle, const QString& AFileURL, const QString& AOutFolderName);

    QLabel* LabelAciklama = nullptr;
    QProgressBar* Gauge = nullptr;    // percentage, maximum 100
    QProgressBar* Marquee = nullptr;  // busy bar
    bool GaugeMode = true;
    // When set the body goes to this device instead of a file.
    QIODevice* OutStream = nullptr;
    // The connect and read time-outs.
    int ZamanAsimiMs = 60000;
    bool Sonuc() const { return sonuc_; }
    QString IndirilenDosya() const { return dosya_; }

    // What a downloaded zip is unpacked as: into a sibling folder first, then swapped in.
    static bool ZipAc(const QString& ZipDosyasi, const QString& Klasor, QString& Hata,
                      const std::function<void(int Yuzde)>& Ilerleme = {});

private:
    void baslat();
    void bitti();
    void hata(const QString& Metin);
    void ilerleme(qint64 Toplam, qint64 Simdi);
    bool ac();
    QString t(const char* Metin) const;
    QString url_, dosya_, klasor_;
    bool ayikla_ = false, sonuc_ = false;
    std::thread is_;
    std::atomic<bool> durdur_{false};
};
