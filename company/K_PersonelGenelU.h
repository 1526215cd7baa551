#pragma once
// The staff overview: every member in a list with a short-info panel, and
// the way into the staff card.
#include "ui/forms/ZtFormBaseU.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolButton;
class TD_Sirket;
class TZtAdConnection;

class TK_PersonelGenel : public TZtFormBaseF {
    Q_OBJECT
public:
    // Yil, Resim: the session's year and picture databases (the card's
    // hidden table list and the photos).
    TK_PersonelGenel(TD_Sirket& Sirket, TZtAdConnection& Yil, TZtAdConnection& Resim, QWidget* owner = nullptr);
    ~TK_PersonelGenel() override;

    QListWidget* ListView1 = nullptr;
    QLabel *SirketLabel = nullptr, *AdiLabel = nullptr, *SoyadiLabel = nullptr, *DogumLabel = nullptr,
           *CepLabel = nullptr, *Foto = nullptr;
    QToolButton *KartAcBtn = nullptr, *EkleBtn = nullptr, *SilBtn = nullptr, *KapatBtn = nullptr;

    // Refills the list from the first staff row.
    void ListeDoldur();
    void KartAcClick();
    void EkleClick();
    void SilClick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void secildi();
    void bilgiGoster();
    TD_Sirket& s_;
    TZtAdConnection& yil_;
    TZtAdConnection& resim_;
};
