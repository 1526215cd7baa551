#include "accessories/ZtImageCrop.h"

#include "core/general/ZtGenel.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTransform>
#include <QVBoxLayout>
#include <cmath>

namespace kirpma {

double Oran(QSize Resim, QSize Panel) {
    if (Resim.isEmpty()) return 1;
    return std::min({1.0, double(Panel.width()) / Resim.width(), double(Panel.height()) / Resim.height()});
}

QRect KaynakAlani(const QRect& c, double r) {
    return {int(std::lround(c.x() / r)), int(std::lround(c.y() / r)), int(std::lround(c.width() / r)),
            int(std::lround(c.height() / r))};
}

bool Yaz(const QImage& Resim, const QString& Dosya, const QString& Ext) {
    const QString e = Ext.toLower();
    QImageWriter w(Dosya);
    if (e == QLatin1String(".jpg") || e == QLatin1String(".jpeg")) {
        w.setFormat("jpeg");
        w.setQuality(100);
        w.setProgressiveScanWrite(true);
    } else if (e == QLatin1String(".png")) {
        w.setFormat("png");
    } else if (e == QLatin1String(".bmp")) {
        w.setFormat("bmp");
    } else {
        return false;
    }
    return w.write(Resim);
}

QRect GripAlani(const QRect& c, int g) {
    if (g == 0) return c;
    int x = c.left() + c.width() / 2 - 6, y = c.top() + c.height() / 2 - 6;
    if (g & 8) x = c.left();
    if (g & 2) x = c.left() + c.width() - 12;
    if (g & 4) y = c.top();
    if (g & 1) y = c.top() + c.height() - 12;
    return {x, y, 12, 12};
}

int GripBul(const QRect& c, QPoint p) {
    for (int g : {12, 6, 3, 9, 8, 4, 2, 1, 0})
        if (GripAlani(c, g).contains(p)) return g;
    return -1;
}

QRect Surukle(const QRect& c, int g, QPoint P1, QPoint P2, QPoint n, QSize ekran) {
    int l = c.left(), t = c.top(), r = c.left() + c.width(), b = c.top() + c.height();
    if (g > 0) {
        if (g & 8) l = std::clamp(n.x() - P1.x(), 0, r - 32);
        if (g & 4) t = std::clamp(n.y() - P1.y(), 0, b - 32);
        if (g & 2) r = std::clamp(n.x() + P2.x(), l + 32, ekran.width());
        if (g & 1) b = std::clamp(n.y() + P2.y(), t + 32, ekran.height());
        return {l, t, r - l, b - t};
    }
    // the body keeps its size; past a border that edge stops on it
    const int w = c.width(), h = c.height();
    l = n.x() - P1.x();
    t = n.y() - P1.y();
    if (l < 0) l = 0;
    if (t < 0) t = 0;
    if (l + w > ekran.width()) l = ekran.width() - w;
    if (t + h > ekran.height()) t = ekran.height() - h;
    return {std::max(0, l), std::max(0, t), w, h};
}

} // namespace kirpma

TWorkFlowShape::TWorkFlowShape(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("WorkFlowShape1"));
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

QRect TWorkFlowShape::GetGripRect(int g) const { return kirpma::GripAlani(QRect(QPoint(0, 0), size()), g); }

QPoint TWorkFlowShape::GetGripConnectPoint(int g) const { return mapToParent(GetGripRect(g).center()); }

void TWorkFlowShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    p.setBrush(QColor(0, 255, 0));
    for (int g : {12, 6, 3, 9, 8, 4, 2, 1}) p.drawRect(GetGripRect(g).adjusted(0, 0, -1, -1));
}

void TWorkFlowShape::mousePressEvent(QMouseEvent* e) {
    basili_ = true;
    p1_ = e->position().toPoint();
    p2_ = QPoint(width() - p1_.x(), height() - p1_.y());
    grip_ = std::max(0, kirpma::GripBul(QRect(QPoint(0, 0), size()), p1_));
    mouseMoveEvent(e);
}

void TWorkFlowShape::mouseMoveEvent(QMouseEvent* e) {
    if (!basili_) return;
    const QPoint n = mapToParent(e->position().toPoint());
    setGeometry(kirpma::Surukle(geometry(), grip_, p1_, p2_, n, Ekran));
    if (parentWidget()) parentWidget()->update();
}

void TWorkFlowShape::mouseReleaseEvent(QMouseEvent*) { basili_ = false; }

TK_ImageCropFormF::TK_ImageCropFormF(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("K_ImageCropFormF"));
    setWindowTitle(QString::fromUtf8("Resmi Seçiniz"));
    auto* box = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    auto* sag = new QPushButton(QStringLiteral("↻"), this);
    sag->setObjectName(QStringLiteral("BtnSagaDondur"));
    sag->setToolTip(QString::fromUtf8("Sağa Döndür"));
    connect(sag, &QPushButton::clicked, this, [this] { SagaDondur(); });
    auto* sol = new QPushButton(QStringLiteral("↺"), this);
    sol->setObjectName(QStringLiteral("BtnSola"));
    sol->setToolTip(QStringLiteral("Sola"));
    connect(sol, &QPushButton::clicked, this, [this] { SolaDondur(); });
    ust->addWidget(sag);
    ust->addWidget(sol);
    ust->addStretch();
    box->addLayout(ust);
    Panel = new QWidget(this);
    Panel->setObjectName(QStringLiteral("PanelResim"));
    Panel->setMinimumSize(50, 50);
    box->addWidget(Panel, 1);
    Ekran = new QLabel(Panel);
    Ekran->setObjectName(QStringLiteral("Image1"));
    Cerceve = new TWorkFlowShape(Ekran);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setObjectName(QStringLiteral("BtnTamam"));
    connect(tamam, &QPushButton::clicked, this, [this] { Tamam(); });
    auto* iptal = new QPushButton(QString::fromUtf8("İptal"), this);
    iptal->setObjectName(QStringLiteral("BtnIptal"));
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    alt->addWidget(tamam);
    alt->addWidget(iptal);
    box->addLayout(alt);
}

void TK_ImageCropFormF::SetState(TZtGenelCmp* aCrop, const QString& aOriginalFileName, const QString& aTempFileName) {
    if (aCrop) aCrop->ControlDilYukle(this);
    kaynak_ = aOriginalFileName;
    gecici_ = aTempFileName;
    ext_ = QStringLiteral(".") + QFileInfo(aOriginalFileName).suffix().toLower();
    resim_ = QImage(aOriginalFileName);
    const QSize ekran = screen() ? screen()->availableSize() : QSize(1920, 1080);
    if (resim_.width() > ekran.width() || resim_.height() > ekran.height()) {
        setWindowState(Qt::WindowMaximized);
    } else {
        resize(std::max(380, resim_.width() + 25), std::max(165, resim_.height() + 75));
    }
}

void TK_ImageCropFormF::ActiveImageSettingSet() {
    oran_ = kirpma::Oran(resim_.size(), Panel->size());
    const QSize s(int(std::lround(resim_.width() * oran_)), int(std::lround(resim_.height() * oran_)));
    Ekran->setPixmap(QPixmap::fromImage(resim_.scaled(s, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    Ekran->setGeometry((Panel->width() - s.width()) / 2, (Panel->height() - s.height()) / 2, s.width(), s.height());
    Cerceve->Ekran = s;
    Cerceve->setGeometry(0, 0, s.width(), s.height());
}

void TK_ImageCropFormF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    ActiveImageSettingSet();
}

void TK_ImageCropFormF::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (isVisible()) ActiveImageSettingSet();
}

void TK_ImageCropFormF::dondur(int aci) {
    resim_ = resim_.transformed(QTransform().rotate(aci));
    aci_ += aci;
    ActiveImageSettingSet();
}

void TK_ImageCropFormF::Tamam() {
    const QRect tum(0, 0, Cerceve->Ekran.width(), Cerceve->Ekran.height());
    QFile::remove(gecici_);
    if (Cerceve->geometry() != tum) {
        const QImage kesik = resim_.copy(kirpma::KaynakAlani(Cerceve->geometry(), oran_));
        if (!kirpma::Yaz(kesik, gecici_, ext_)) return;
    } else if (aci_ % 360 != 0) {
        if (!kirpma::Yaz(resim_, gecici_, ext_)) return;
    } else if (!QFile::copy(kaynak_, gecici_)) {
        return;
    }
    accept();
}

QString TZtImageCrop::Execute(TZtGenelCmp& Genel, const QString& aFileName) {
    const QString ext = QFileInfo(aFileName).suffix().toLower();
    if (ext != QLatin1String("bmp") && ext != QLatin1String("jpg") && ext != QLatin1String("jpeg") &&
        ext != QLatin1String("png"))
        return aFileName;
    QString ad = QFileInfo(aFileName).fileName();
    if (ad.size() > 75) ad = ad.left(71) + QLatin1Char('.') + QFileInfo(aFileName).suffix();
    const QString gecici = Genel.TempDizini() + ad;
    TK_ImageCropFormF f(Genel.MainForm);
    f.SetState(&Genel, aFileName, gecici);
    return f.exec() == QDialog::Accepted ? gecici : aFileName;
}
