#pragma once
// "Fotoğraf Çek": a still from a camera, left as "WebCam.jpg" in the
// temporary folder.
#include <QDialog>
#include <QImage>
#include <QList>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class TZtGenelCmp;

// One camera: started, it shows its frames through OnKare and keeps the last.
class IKameraAygiti {
public:
    virtual ~IKameraAygiti() = default;
    virtual QString Ad() const = 0;
    virtual void Baslat() = 0;
    virtual void Durdur() = 0;
    virtual QImage Kare() const = 0;
    std::function<void(const QImage&)> OnKare;
};

class TZtFotoCekF : public QDialog {
    Q_OBJECT
public:
    explicit TZtFotoCekF(TZtGenelCmp* Genel, QWidget* parent = nullptr);
    ~TZtFotoCekF() override;
    TZtGenelCmp* FZtGenelCmp = nullptr;

    void AygitSec(int Index);
    void FotografCek();
    void Aktar();

    QComboBox* ComboAygit = nullptr;
    QLabel *Goruntu = nullptr, *Fotograf = nullptr;
    QPushButton *BtnCek = nullptr, *BtnAktar = nullptr;

    // The cameras of the system (tests give a stand-in).
    static std::function<QList<std::shared_ptr<IKameraAygiti>>()> Aygitlar;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    QList<std::shared_ptr<IKameraAygiti>> aygitlar_;
    std::shared_ptr<IKameraAygiti> aygit_;
    QImage foto_;
};
