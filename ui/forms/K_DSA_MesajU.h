#pragma once
// An information message the user can switch off ("Bu mesajı bir daha
// gösterme"), optionally closing itself after a count-down. The choice per
// message name is kept in "DSA.ini" of the user's settings folder.
#include "ui/forms/ZtFormBaseU.h"

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class TZtIniLines;

class TK_DSA_MesajF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_DSA_MesajF(QWidget* owner = nullptr);
    ~TK_DSA_MesajF() override;

    TZtGenelCmp* FZtGenel = nullptr;
    QString DSA_NAME;
    int OtoKapanSure = 0;
    QString OtoKapanMesaj;
    QLabel* LabelMesaj = nullptr;
    QLabel* LabelOTOKAPAT = nullptr;
    QPushButton* ZtWinButton1 = nullptr;
    QCheckBox* CheckDSA = nullptr;
    QTimer* JvTimer1 = nullptr;

    // Shows the message modally unless the name is switched off.
    void MesajAyarla(const QString& Mesaj, const QString& DSAName, bool OtoKapan, int KapanmaSuresi);
    // Whether a message name is to be shown (a name never seen is).
    static bool Gosterilecek(const QString& IniFileName, const QString& DSAName);

    void done(int r) override; // every close writes the choice

private:
    void tick();
    QString iniFileName() const;
    bool shown_ = false;
};

// Makes DSAMesajGoster of the general component show this form (once at start-up).
void RegisterDSAMesaj();
