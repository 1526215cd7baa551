#pragma once
// The about box window.
#include <QDialog>
#include <QTimer>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

class TAboutF : public QDialog {
    Q_OBJECT
public:
    explicit TAboutF(QWidget* Owner = nullptr);

    QLabel *LblLogo, *LblProgram, *LblVersiyon, *LblUyari, *LblWeb1, *LblWeb2, *LblEkip;
    QListWidget* ListEkip;   // the staff list, hidden
    QWidget* PanelEkip;      // the fading staff panel
    QListWidget* ListGosterilen;
    QPushButton* BtnTamam;
    QTimer TimerEkip;
    // The staff presentation (the hidden link "Yazılım Ekibi").
    void EkipTikla();
    void EkipAdim();
    // Opens an address label's text (a mail label through "mailto:").
    std::function<void(const QString&)> Ac;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int ekipSatir_ = 0;
};
