#include "accessories/ZtFotoCekU.h"

#include "core/general/ZtGenel.h"

#include <QApplication>
#include <QCamera>
#include <QCameraDevice>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

namespace {
// A camera of Qt Multimedia; the sink keeps the current frame.
class QtKamera : public IKameraAygiti {
public:
    explicit QtKamera(const QCameraDevice& d) : dev_(d) {}
    QString Ad() const override { return dev_.description(); }
    void Baslat() override {
        cam_ = std::make_unique<QCamera>(dev_);
        sink_ = std::make_unique<QVideoSink>();
        session_.setCamera(cam_.get());
        session_.setVideoSink(sink_.get());
        QObject::connect(sink_.get(), &QVideoSink::videoFrameChanged, sink_.get(), [this](const QVideoFrame& f) {
            kare_ = f.toImage();
            if (OnKare) OnKare(kare_);
        });
        cam_->start();
    }
    void Durdur() override {
        if (cam_) cam_->stop();
    }
    QImage Kare() const override { return kare_; }

private:
    QCameraDevice dev_;
    QMediaCaptureSession session_;
    std::unique_ptr<QCamera> cam_;
    std::unique_ptr<QVideoSink> sink_;
    QImage kare_;
};
} // namespace

std::function<QList<std::shared_ptr<IKameraAygiti>>()> TZtFotoCekF::Aygitlar = [] {
    QList<std::shared_ptr<IKameraAygiti>> l;
    for (const QCameraDevice& d : QMediaDevices::videoInputs()) l << std::make_shared<QtKamera>(d);
    return l;
};

TZtFotoCekF::TZtFotoCekF(TZtGenelCmp* Genel, QWidget* parent) : QDialog(parent), FZtGenelCmp(Genel) {
    setObjectName(QStringLiteral("ZtFotoCekF"));
    setWindowTitle(QApplication::applicationName());
    auto* box = new QVBoxLayout(this);
    auto* baslik = new QLabel(QString::fromUtf8("Fotoğraf Çek"), this);
    baslik->setObjectName(QStringLiteral("FormHeader"));
    box->addWidget(baslik);
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QString::fromUtf8("Sistemde Yüklü Cihazlar"), this));
    ComboAygit = new QComboBox(this);
    ComboAygit->setObjectName(QStringLiteral("ComboAygit"));
    ust->addWidget(ComboAygit, 1);
    box->addLayout(ust);
    auto* orta = new QHBoxLayout;
    Goruntu = new QLabel(QString::fromUtf8("Kamera Görüntüsü"), this);
    Goruntu->setObjectName(QStringLiteral("VideoWindow1"));
    Goruntu->setMinimumSize(320, 240);
    Goruntu->setAlignment(Qt::AlignCenter);
    Fotograf = new QLabel(QString::fromUtf8("Fotoğraf"), this);
    Fotograf->setObjectName(QStringLiteral("Image1"));
    Fotograf->setMinimumSize(320, 240);
    Fotograf->setScaledContents(true);
    orta->addWidget(Goruntu);
    orta->addWidget(Fotograf);
    box->addLayout(orta);
    auto* alt = new QHBoxLayout;
    BtnCek = new QPushButton(QString::fromUtf8("Fotoğraf Çek"), this);
    BtnCek->setObjectName(QStringLiteral("BtnCek"));
    BtnAktar = new QPushButton(QStringLiteral("Aktar"), this);
    BtnAktar->setObjectName(QStringLiteral("BtnAktar"));
    BtnAktar->setEnabled(false);
    alt->addStretch();
    alt->addWidget(BtnCek);
    alt->addWidget(BtnAktar);
    box->addLayout(alt);
    connect(BtnCek, &QPushButton::clicked, this, [this] { FotografCek(); });
    connect(BtnAktar, &QPushButton::clicked, this, [this] { Aktar(); });
    try {
        aygitlar_ = Aygitlar ? Aygitlar() : QList<std::shared_ptr<IKameraAygiti>>{};
        for (const auto& a : aygitlar_) ComboAygit->addItem(a->Ad());
        connect(ComboAygit, &QComboBox::activated, this, [this](int i) { AygitSec(i); });
        if (!aygitlar_.isEmpty()) AygitSec(0);
    } catch (const std::exception&) {
        // a device that does not start leaves the form without a picture
    }
}

TZtFotoCekF::~TZtFotoCekF() {
    if (aygit_) aygit_->Durdur();
}

void TZtFotoCekF::AygitSec(int Index) {
    if (Index < 0 || Index >= aygitlar_.size()) return;
    if (aygit_) aygit_->Durdur();
    aygit_ = aygitlar_[Index];
    aygit_->OnKare = [this](const QImage& k) {
        Goruntu->setPixmap(QPixmap::fromImage(k.scaled(Goruntu->size(), Qt::KeepAspectRatio)));
    };
    aygit_->Baslat();
}

void TZtFotoCekF::FotografCek() {
    if (!aygit_) return;
    foto_ = aygit_->Kare();
    if (foto_.isNull()) return;
    Fotograf->setPixmap(QPixmap::fromImage(foto_));
    BtnAktar->setEnabled(true);
}

void TZtFotoCekF::Aktar() {
    if (!aygit_ || !FZtGenelCmp || foto_.isNull()) return;
    const QString f = QDir(FZtGenelCmp->TempDizini()).filePath(QStringLiteral("WebCam.jpg"));
    QFile::remove(f);
    foto_.save(f, "JPEG", 30);
    accept();
}

void TZtFotoCekF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (FZtGenelCmp) FZtGenelCmp->ControlDilYukle(this);
}

void TZtFotoCekF::done(int r) {
    if (aygit_) aygit_->Durdur();
    QDialog::done(r);
}
