#pragma once
// The scanner: one page from a scanner device (SANE) as a JPEG file.
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class TZtGenelCmp;

class TZtScanner {
public:
    QString TempDir;
    std::function<void(TZtScanner& Sender, int Index, const QImage& Image, bool& Cancel)> OnAfterScanner;
    // 0 no error, 1 no device chosen, 2 the scanner library or no backend could be loaded.
    int HataKodu = 0;
    TZtGenelCmp* ZtGenel = nullptr;
    QWidget* Parent = nullptr;

    // True when a page was acquired; it goes to AFileName unless such a file exists.
    bool Execute(const QString& AFileName);

    // The device choice ("Tarayıcı Seçimi"); the chosen name, empty when given up.
    static std::function<QString(TZtGenelCmp* Genel, QWidget* Parent, const QStringList& Aygitlar)> AygitSecici;

private:
    void alindi(const QImage& img, const QString& hedef);
};
