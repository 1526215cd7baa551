#include "accessories/K_VeriBakimU.h"

#include "accessories/YedekIslemleri.h"
#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "platform/Clock.h"
#include "platform/db/Error.h"
#include "platform/db/ServiceManager.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
const QDate kSifirGun(1899, 12, 30);
} // namespace

qint64 TK_VeriBakimF::GunNumarasi(const QDate& Tarih) { return kSifirGun.daysTo(Tarih); }

QString TK_VeriBakimF::SonBakimMetni(const QString& Klasor, const QDate& Bugun) {
    const QString f = Klasor + QStringLiteral("/Bakim.ZTK");
    if (!QFileInfo::exists(f)) return QStringLiteral("Hiç Yapılmamış...");
    bool ok = false;
    const double gun = textlines::readAnsi(f).value(0).trimmed().toDouble(&ok);
    const QDate d = ok ? kSifirGun.addDays(qint64(gun)) : Bugun;
    return (d.isValid() ? d : Bugun).toString(QStringLiteral("dd.MM.yyyy"));
}

TK_VeriBakimF::TK_VeriBakimF(QWidget* Owner, TYedekOrtami Ortam) : TZtFormBaseF(Owner), o_(std::move(Ortam)) {
    setObjectName(QStringLiteral("K_VeriBakimF"));
    setWindowTitle(T("Veritabanı Bakımı"));
    auto* l = new QVBoxLayout(this);
    LblVeriTabani = new QLabel(this);
    LblVeriTabani->setObjectName(QStringLiteral("LblVeriTabani"));
    LblSonBakim = new QLabel(this);
    LblSonBakim->setObjectName(QStringLiteral("LblSonBakim"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    BtnBasla = new QPushButton(T("İşleme Başla"), this);
    BtnBasla->setObjectName(QStringLiteral("BtnBasla"));
    BtnKapat = new QPushButton(T("Kapat"), this);
    BtnKapat->setObjectName(QStringLiteral("BtnKapat"));
    for (QWidget* w : {static_cast<QWidget*>(LblVeriTabani), static_cast<QWidget*>(LblSonBakim),
                       static_cast<QWidget*>(Memo1), static_cast<QWidget*>(BtnBasla), static_cast<QWidget*>(BtnKapat)})
        l->addWidget(w);
    connect(BtnBasla, &QPushButton::clicked, this, [this] { IslemeBasla(); });
    connect(BtnKapat, &QPushButton::clicked, this, [this] { reject(); });
}

void TK_VeriBakimF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (!o_.Baslik.isEmpty()) setWindowTitle(o_.Baslik);
    LblVeriTabani->setText(T("Veri Tabanı : ") + o_.VeritabaniKlasoru());
    LblSonBakim->setText(T("Son Bakım Trh. : ") + SonBakimMetni(o_.VeritabaniKlasoru(), platform::now().date()));
}

void TK_VeriBakimF::IslemeBasla() {
    if (ZtGenel1 &&
        ZtGenel1->MesajYESNO(T("Bu işlemi yapmadan önce diğer kullanıcıların bağlı olmadıklarından emin olun!..\r\n"
                               "Aksi taktirde problemle karşılaşabilirsiniz!...\r\nDevam etmek istiyor musunuz?")) !=
            mrYes)
        return;
    const QString k = o_.VeritabaniKlasoru();
    const QString yil = yedek::VeritabaniDosyasi(k, yedek::YilDosyasi), resim = yedek::VeritabaniDosyasi(k, yedek::ResimDosyasi);
    const QString gYil = k + QStringLiteral("/TEMPLU.GBK"), gResim = k + QStringLiteral("/TEMPRS.GBK");
    setEnabled(false);
    if (o_.BaglantiKes) {
        if (o_.YilDB) o_.BaglantiKes(*o_.YilDB);
        if (o_.ResimDB) o_.BaglantiKes(*o_.ResimDB);
    }
    db::ServiceManager sm;
    if (o_.YilDB) yedek::ServisAyarla(sm, *o_.YilDB);
    sm.onLine = [this](const QString& s) {
        Memo1->appendPlainText(s.contains(QStringLiteral("going")) ? T("Yedek dosyası kapatılıyor") : s);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    try {
        sm.backup(yil, gYil);
        sm.backup(resim, gResim);
        sm.restoreReplacing({{gYil, yil}, {gResim, resim}});
        QFile::remove(gYil);
        QFile::remove(gResim);
        textlines::writeAnsi(k + QStringLiteral("/Bakim.ZTK"), {QString::number(GunNumarasi(platform::now().date()))});
    } catch (const std::exception& e) {
        QFile::remove(gYil);
        QFile::remove(gResim);
        setEnabled(true);
        const auto* d = dynamic_cast<const db::Error*>(&e);
        if (ZtGenel1) ZtGenel1->MesajBilgi(d ? d->message() : QString::fromStdString(e.what()));
        if (o_.YenidenBaglan) o_.YenidenBaglan();
        return;
    }
    setEnabled(true);
    if (ZtGenel1) ZtGenel1->MesajBilgi(T("Veri tabanı bakımı tamamlandı..."));
    accept();
}
