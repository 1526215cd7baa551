#include "accessories/web/K_DownloaderU.h"

#include "core/general/ZtGenel.h"
#include "core/util/ZipArsiv.h"
#include "platform/Clock.h"
#include "platform/net/Http.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>
#include <cstdio>

TK_DownloaderF::TK_DownloaderF(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("K_DownloaderF"));
    setWindowTitle(t("Dosya İndirme Yöneticisi"));
    setModal(true);
    auto* y = new QVBoxLayout(this);
    LabelAciklama = new QLabel(QStringLiteral("Label Açıklama"), this);
    LabelAciklama->setObjectName(QStringLiteral("LabelAciklama"));
    Gauge = new QProgressBar(this);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    Gauge->setRange(0, 100);
    Gauge->setFormat(QStringLiteral("%p%"));
    Marquee = new QProgressBar(this);
    Marquee->setObjectName(QStringLiteral("Marquee"));
    Marquee->setRange(0, 0);
    Marquee->hide();
    y->addWidget(LabelAciklama);
    y->addWidget(Gauge);
    y->addWidget(Marquee);
    resize(420, 110);
}

TK_DownloaderF::~TK_DownloaderF() {
    durdur_ = true;
    if (is_.joinable()) is_.join();
}

QString TK_DownloaderF::t(const char* Metin) const {
    const QString s = QString::fromUtf8(Metin);
    return VarsayilanGenelCmp ? VarsayilanGenelCmp->_(s) : s;
}

bool TK_DownloaderF::StartDownload(const QString& ATitle, const QString& AFileURL, const QString& AOutFileName) {
    LabelAciklama->setText(ATitle);
    url_ = AFileURL;
    dosya_ = AOutFileName;
    Gauge->setRange(0, 100);
    Gauge->setValue(0);
    sonuc_ = false;
    QTimer::singleShot(0, this, [this] { baslat(); });
    exec();
    return sonuc_;
}

bool TK_DownloaderF::StartDownloadExtractZip(const QString& ATitle, const QString& AFileURL,
                                             const QString& AOutFolderName) {
    ayikla_ = true;
    klasor_ = AOutFolderName;
    const QString gecici = VarsayilanGenelCmp ? VarsayilanGenelCmp->TempDizini() : QDir::tempPath() + QLatin1Char('/');
    const bool r = StartDownload(ATitle, AFileURL,
                                 gecici + platform::now().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss_zzz")));
    ayikla_ = false;
    return r;
}

void TK_DownloaderF::baslat() {
    Gauge->setVisible(GaugeMode);
    Marquee->setVisible(!GaugeMode);
    sonuc_ = false;
    if (is_.joinable()) is_.join();
    const QString url = url_, dosya = dosya_;
    QIODevice* akis = OutStream;
    const int sure = ZamanAsimiMs;
    is_ = std::thread([this, url, dosya, akis, sure] {
        QString hataMetni;
        if (!net::safeServiceUrl(url)) {
            hataMetni = QStringLiteral("Güvensiz indirme adresi: ") + url;
        } else {
            net::Options o;
            o.connectTimeoutMs = sure;
            o.readTimeoutMs = sure;
            o.progress = [this](qint64 toplam, qint64 simdi) {
                QMetaObject::invokeMethod(this, [this, toplam, simdi] { ilerleme(toplam, simdi); }, Qt::QueuedConnection);
                return !durdur_;
            };
            const QString parca = dosya + QStringLiteral(".part");
            QFile f(parca);
            net::Response r;
            if (akis) {
                r = net::get(url, *akis, o);
            } else if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                r = net::get(url, f, o);
                f.close();
            } else {
                r.error = f.errorString();
            }
            if (!r.ok) {
                hataMetni = r.error.isEmpty() ? QStringLiteral("İndirme başarısız.") : r.error;
                if (!akis) QFile::remove(parca);
            } else if (!akis && std::rename(QFile::encodeName(parca).constData(), QFile::encodeName(dosya).constData()) != 0) {
                hataMetni = QStringLiteral("Dosya yerine konamadı: ") + dosya;
                QFile::remove(parca);
            }
        }
        if (hataMetni.isEmpty()) QMetaObject::invokeMethod(this, [this] { bitti(); }, Qt::QueuedConnection);
        else QMetaObject::invokeMethod(this, [this, hataMetni] { hata(hataMetni); }, Qt::QueuedConnection);
    });
}

void TK_DownloaderF::ilerleme(qint64 Toplam, qint64 Simdi) {
    // a server that sends no length leaves the maximum as it was
    if (Toplam > 0 && Gauge->maximum() != int(qMin<qint64>(Toplam, INT_MAX))) Gauge->setRange(0, int(qMin<qint64>(Toplam, INT_MAX)));
    Gauge->setValue(int(qMin<qint64>(Simdi, Gauge->maximum())));
}

void TK_DownloaderF::bitti() {
    if (is_.joinable()) is_.join();
    sonuc_ = true;
    if (ayikla_) sonuc_ = ac();
    accept();
}

void TK_DownloaderF::hata(const QString& Metin) {
    if (is_.joinable()) is_.join();
    sonuc_ = false;
    const QString soru = Metin + QStringLiteral("\r\n") + t("İndirme işlemini tekrar dene.");
    const bool tekrar =
        VarsayilanGenelCmp
            ? VarsayilanGenelCmp->MesajYESNO(soru, 256) == mrYes
            : QMessageBox::question(this, QApplication::applicationName() + QLatin1Char(' ') + t("Soru"), soru,
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    if (tekrar) baslat();
    else accept();
}

bool TK_DownloaderF::ZipAc(const QString& ZipDosyasi, const QString& Klasor, QString& Hata,
                           const std::function<void(int Yuzde)>& Ilerleme) {
    const QString hedef = QDir::cleanPath(Klasor);
    const QString yeni = hedef + QStringLiteral(".yeni-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    const QString eski = hedef + QStringLiteral(".eski-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    bool tamam = false;
    try {
        if (!QDir().mkpath(yeni)) throw std::runtime_error(("Klasör açılamadı: " + yeni).toStdString());
        ziparsiv::CikarmaAyari a;
        a.keepFolders = true;
        if (Ilerleme)
            a.progress = [&Ilerleme](quint64 Acilan, quint64 Toplam) {
                if (Toplam > 0) Ilerleme(int(Acilan * 100 / Toplam));
            };
        const int kod = ziparsiv::extract(ZipDosyasi, yeni, a);
        if (kod > 0) Hata = ziparsiv::errorText(kod);
        else tamam = true;
    } catch (const std::exception& e) {
        Hata = QString::fromUtf8(e.what());
    }
    if (tamam) {
        // swap the whole new folder in; the old one goes only after that
        const bool vardi = QFileInfo::exists(hedef);
        if (vardi && !QDir().rename(hedef, eski)) {
            Hata = QStringLiteral("Klasör değiştirilemedi: ") + hedef;
            tamam = false;
        } else if (!QDir().rename(yeni, hedef)) {
            if (vardi) QDir().rename(eski, hedef);
            Hata = QStringLiteral("Klasör değiştirilemedi: ") + hedef;
            tamam = false;
        } else if (vardi) {
            QDir(eski).removeRecursively();
        }
    }
    if (!tamam) QDir(yeni).removeRecursively();
    return tamam;
}

bool TK_DownloaderF::ac() {
    LabelAciklama->setText(t("Sıkıştırılmış dosya ayrıştırılıyor"));
    Gauge->setRange(0, 100);
    Gauge->setValue(0);
    Gauge->show();
    Marquee->hide();
    QApplication::processEvents();
    QString hataMetni;
    const bool tamam = ZipAc(dosya_, klasor_, hataMetni, [this](int Yuzde) {
        if (Yuzde == Gauge->value()) return;
        Gauge->setValue(Yuzde);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    if (tamam) Gauge->setValue(100);
    QFile::remove(dosya_);
    if (!tamam) {
        const QString m = hataMetni + QStringLiteral("\r\n") + t("Zip dosyasından çıkartılırken bazı hatalar oluştu.");
        if (VarsayilanGenelCmp) VarsayilanGenelCmp->MesajBilgi(m);
        else QMessageBox::information(this, QApplication::applicationName() + QStringLiteral(" - ") + t("Bilgi"), m);
    }
    return tamam;
}
