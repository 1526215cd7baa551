#include "accessories/K_SifreDegU.h"

#include "company/PersonelYetki.h"
#include "company/YetkiliSifre.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Error.h"
#include "platform/db/ServiceManager.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/services/Klasor.h"
#include "shell/settings/AyarIni.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <ibase.h>
#include <stdexcept>

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
void bilgi(const QString& m, QWidget* c = nullptr) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(m, 1, c);
}

// SYSDBA of the server on this machine, logged in with Eski. False when no
// server answers there; a refusing server throws.
bool sunucuSifresi(const QString& Eski, const QString& Yeni) {
    db::ServiceManager sm;
    sm.server = YerelSunucu;
    sm.user = QStringLiteral("SYSDBA");
    sm.password = Eski;
    try {
        sm.attach();
    } catch (const db::Error& e) {
        if (e.engineCode() == isc_network_error) return false;
        throw;
    }
    db::ServiceUser u;
    u.name = QStringLiteral("SYSDBA");
    u.password = Yeni;
    sm.modifyUser(u);
    return true;
}
} // namespace

TK_SifreDegF::TK_SifreDegF(QWidget* Owner) : TZtFormBaseF(Owner), VeriDizini(::VeriDizini()) {
    setObjectName(QStringLiteral("K_SifreDegF"));
    setWindowTitle(T("Şifre Değiştir"));
    auto* f = new QFormLayout(this);
    auto edit = [&](const char* ad, const char* etiket) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(ad));
        e->setEchoMode(QLineEdit::Password);
        f->addRow(T(etiket), e);
        return e;
    };
    EdtEski = edit("EdtEski", "Eski Şifre");
    EdtYeni = edit("EdtYeni", "Yeni Şifre");
    EdtTekrar = edit("EdtTekrar", "Şifre Tekrarı");
    auto* d = new QHBoxLayout;
    BtnTamam = new QPushButton(T("Tamam"), this);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnIptal = new QPushButton(T("İptal"), this);
    BtnIptal->setObjectName(QStringLiteral("BtnIptal"));
    d->addWidget(BtnTamam);
    d->addWidget(BtnIptal);
    f->addRow(d);
    connect(BtnTamam, &QPushButton::clicked, this, [this] { Tamam(); });
    connect(BtnIptal, &QPushButton::clicked, this, [this] { reject(); });
}

void TK_SifreDegF::Tamam() {
    const QString eski = EdtEski->text(), yeni = EdtYeni->text();
    if (yeni.isEmpty()) return bilgi(T("Yeni şifreyi girmelisiniz."), EdtYeni);
    const QString dosya = YetkiliSifreDosyasi(VeriDizini);
    try {
        if (!YetkiliSifreDogrula(dosya, eski, ayarini::VarsayilanADPSW))
            return bilgi(T("Hatalı Eski Şifre..."), EdtEski);
    } catch (const std::runtime_error& e) {
        return bilgi(QString::fromStdString(e.what()));
    }
    if (yeni != EdtTekrar->text()) return bilgi(T("Girdiğiniz yeni şifreler uyumsuz.Lütfen yeniden giriniz."), EdtYeni);
    bool sunucu = false;
    try {
        sunucu = sunucuSifresi(eski, yeni);
    } catch (const db::Error& e) {
        return bilgi(T("Sunucunun yetkili şifresi değiştirilemedi; şifre değiştirilmedi.") + QStringLiteral("\r\n") +
                     e.message());
    }
    try {
        YetkiliSifreYaz(dosya, yeni);
    } catch (const std::runtime_error& e) {
        if (sunucu) {
            try {
                sunucuSifresi(yeni, eski);
            } catch (const db::Error&) {
            }
        }
        return bilgi(QString::fromStdString(e.what()));
    }
    bilgi(T("Şifreniz değiştirildi."));
    SifreDegisti = true;
    accept();
}
