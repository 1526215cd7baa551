#include "accessories/OtoYedekU.h"

#include "accessories/YedekIslemleri.h"
#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "platform/db/Error.h"
#include "platform/db/ServiceManager.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/services/HataYakala.h"
#include "shell/settings/AyarIni.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
} // namespace

TOtoYedekF::TOtoYedekF(QWidget* Owner, TYedekOrtami Ortam) : TZtFormBaseF(Owner), o_(std::move(Ortam)) {
    setObjectName(QStringLiteral("OtoYedekF"));
    setWindowTitle(T("Otomatik Yedekleme"));
    auto* l = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    LblDurum = new QLabel(this);
    LblDurum->setObjectName(QStringLiteral("LblDurum"));
    DtTarih = new QDateEdit(this);
    DtTarih->setObjectName(QStringLiteral("DtTarih"));
    DtTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DtTarih->hide();
    ListeCikti = new QListWidget(this);
    ListeCikti->setObjectName(QStringLiteral("ListeCikti"));
    ListeCikti->hide();
    l->addWidget(Label1);
    l->addWidget(LblDurum);
    l->addWidget(ListeCikti);
    KapanmaTimer = new QTimer(this);
    KapanmaTimer->setObjectName(QStringLiteral("KapanmaTimer"));
    KapanmaTimer->setSingleShot(true);
    KapanmaTimer->setInterval(1500);
    connect(KapanmaTimer, &QTimer::timeout, this, [this] { close(); });
}

void TOtoYedekF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (calisti_ || calisiyor_) return;  // once per showing, never re-entered
    calisti_ = true;
    if (!o_.Baslik.isEmpty()) setWindowTitle(o_.Baslik);
    DtTarih->setDate(platform::now().date());
    setEnabled(false);
    Label1->setText(T("Yedekleme yapılıyor. Lütfen bekleyiniz..."));
    LblDurum->setText(T("Yedekleme işlemi başlatılıyor ..."));
    LblDurum->show();
    QTimer::singleShot(0, this, [this] { yedekle(); });
}

void TOtoYedekF::hideEvent(QHideEvent* e) {
    TZtFormBaseF::hideEvent(e);
    KapanmaTimer->stop();
    if (!calisiyor_) calisti_ = false;
}

void TOtoYedekF::yedekle() {
    calisiyor_ = true;
    QString hedef = o_.AyarMetni(QStringLiteral("YedekDizin"));
    // an emptied setting backs up into the default folder, never below the root
    if (hedef.trimmed().isEmpty()) hedef = ayarini::VarsayilanYedekDizin();
    const QString db = o_.VeritabaniKlasoru();
    klasor_ = yedek::YedekKlasoru(hedef, o_.SirketKodu, o_.Yil, DtTarih->date(), platform::now().time());
    if (QFileInfo::exists(klasor_)) {
        KapanmaTimer->setInterval(3000);
        Label1->setStyleSheet(QStringLiteral("color: red"));
        Label1->setText(T("Hedef dizin mevcut..."));
        LblDurum->hide();
        calisiyor_ = false;
        KapanmaTimer->start();
        return;
    }
    const bool sirket = o_.AyarEvet(QStringLiteral("SirketYedekle")), resim = o_.AyarEvet(QStringLiteral("ResimYedekle"));
    try {
        db::ServiceManager sm;
        if (o_.YilDB) yedek::ServisAyarla(sm, *o_.YilDB);
        ListeCikti->show();
        // verified unless the settings switch it off
        const QString d = o_.AyarMetni(QStringLiteral("YedekDogrula"));
        const bool dogrula = d != QLatin1String("0") && d.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0;
        yedek::YedekAl(sm, db, klasor_, sirket, resim, [this](const QString& s) {
            LblDurum->setText(s);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }, o_.Surum, dogrula);
        yedek::TYedekProjesi p;
        p.Ad = QStringLiteral("Otomatik Yedekleme");
        p.Konum = klasor_;
        p.Aciklama = QStringList{QStringLiteral("Otomatik Yedekleme")};
        p.Sirket = sirket;
        p.Resim = resim;
        yedek::ProjeYaz(klasor_ + QLatin1Char('/') + yedek::ProjeDosyasi, p);
        yedek::DamgaYaz(db, DtTarih->text(), platform::now().time().toString(QStringLiteral("HH:mm:ss")));
        Label1->setText(T("Yedekleme işlemi tamamlandı..."));
        LblDurum->clear();
        ListeCikti->hide();
    } catch (const std::exception& e) {
        const auto* d = dynamic_cast<const db::Error*>(&e);
        const QString metin = d ? d->message() : QString::fromStdString(e.what());
        KapanmaTimer->setInterval(3000);
        Label1->setStyleSheet(QStringLiteral("color: red"));
        Label1->setText(T("Yedeklemede sorunla karşılaşıldı. İşlem tamamlanamadı."));
        HataIniYaz(metin);
        LblDurum->hide();
        if (ZtGenel1)
            ZtGenel1->MesajBilgi(
                T("Dikkat : Yedeklemede sorunla karşılaşıldı ve işlem tamamlanamadı.\r\nLütfen yetkili satınıcınızla "
                  "irtibata geçiniz.") +
                QStringLiteral("\r\n\r\n") + T("Yedekleme dizini : ") + hedef + QStringLiteral("\r\n") +
                T("Bu dizin \"Yedekleme\" ayar sayfasındaki \"Yedekleme Dizini\" alanından değiştirilebilir."));
        QDir(klasor_).removeRecursively();
        calisiyor_ = false;
        if (anaf::ProgramiSonlandir) anaf::ProgramiSonlandir();
        close();
        return;
    }
    calisiyor_ = false;
    KapanmaTimer->start();
}
