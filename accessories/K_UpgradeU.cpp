#include "accessories/K_UpgradeU.h"

#include "company/YetkiliSifre.h"
#include "core/general/ZtGenel.h"
#include "core/util/DosyaBul.h"
#include "core/util/DosyaKopya.h"
#include "core/util/ZtStorage.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/services/Klasor.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
void bilgi(const QString& m, QWidget* c = nullptr) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(m, 1, c);
}
QString dizinsiz(QString d) {
    d.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (d.size() > 1 && d.endsWith(QLatin1Char('/'))) d.chop(1);
    return d;
}
} // namespace

TK_UpgradeF::TK_UpgradeF(QWidget* Owner) : TZtFormBaseF(Owner), ProgramDizini(UygulamaDizini()) {
    setObjectName(QStringLiteral("K_UpgradeF"));
    setWindowTitle(T("Lumora 7 Upgrade"));
    if (AnaF) Ayar = &AnaF->FSAyar;
    auto* l = new QVBoxLayout(this);
    auto* kaynak = new QGroupBox(T("Kaynak Program"), this);
    kaynak->setObjectName(QStringLiteral("RgKaynak"));
    auto* kl = new QVBoxLayout(kaynak);
    RbFennic = new QRadioButton(QStringLiteral("Fennic"), kaynak);
    RbFennic->setObjectName(QStringLiteral("RbFennic"));
    RbLumora6 = new QRadioButton(QStringLiteral("Lumora 6"), kaynak);
    RbLumora6->setObjectName(QStringLiteral("RbLumora6"));
    RbFennic->setChecked(true);
    kl->addWidget(RbFennic);
    kl->addWidget(RbLumora6);
    l->addWidget(kaynak);
    GrpDizin = new QGroupBox(T("Eski sürümün kurulu olduğu dizin"), this);
    GrpDizin->setObjectName(QStringLiteral("GrpDizin"));
    auto* gl = new QVBoxLayout(GrpDizin);
    EdtDizin = new QLineEdit(GrpDizin);
    EdtDizin->setObjectName(QStringLiteral("EdtDizin"));
    EdtDizin->setPlaceholderText(T("Dizin seçiniz"));
    gl->addWidget(EdtDizin);
    l->addWidget(GrpDizin);
    l->addWidget(new QLabel(T("İşlemden önce veritabanınızın mutlaka yedeğini alınız !"), this));
    BtnBasla = new QPushButton(T("Upgrade İşlemine Başla"), this);
    BtnBasla->setObjectName(QStringLiteral("BtnBasla"));
    l->addWidget(BtnBasla);
    connect(RbFennic, &QRadioButton::toggled, this, [this] { KaynakDegisti(); });
    connect(BtnBasla, &QPushButton::clicked, this, [this] { Basla(); });
    KaynakDegisti();
}

void TK_UpgradeF::KaynakDegisti() {
    if (RbLumora6->isChecked()) {
        GrpDizin->setTitle(T("Lumora 6 programının kullandığı \"DATA\" klasörünün tam yolu :"));
        EdtDizin->setText(QStringLiteral("C:\\DRAVOSEN\\LUMORA6\\DATA"));
    } else {
        GrpDizin->setTitle(T("Fennic programının kullandığı \"DATA\" klasörünün tam yolu :"));
        EdtDizin->setText(QStringLiteral("C:\\DRAVOSEN\\PENDRAL5\\DATA"));
    }
}

bool TK_UpgradeF::KlasorKopyala(const QString& Kaynak, const QString& Hedef) {
    if (QFileInfo::exists(Hedef) || !QDir().mkpath(Hedef)) return false;
    const QDir k(Kaynak);
    for (const QFileInfo& f : k.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QString h = Hedef + QLatin1Char('/') + f.fileName();
        if (f.isSymLink()) continue;  // a link is not followed out of the tree
        if (f.isDir()) {
            if (!KlasorKopyala(f.filePath(), h)) return false;
        } else if (!QFile::copy(f.filePath(), h)) {
            return false;
        }
    }
    return true;
}

namespace {
// The path with links and ".." resolved (as far as it exists).
QString gercekYol(const QString& Yol) {
    const QFileInfo f(Yol);
    return f.exists() ? f.canonicalFilePath() : QDir::cleanPath(f.absoluteFilePath());
}
// A is B or lies inside it.
bool icinde(const QString& A, const QString& B) { return A == B || A.startsWith(B + QLatin1Char('/')); }
// Every file below Kaynak (links are not copied) is in Kopya with the same content.
bool ayniIcerik(const QString& Kaynak, const QString& Kopya) {
    QDirIterator it(Kaynak, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        if (f.isSymLink()) continue;
        bool bagli = false;  // below a linked folder that the copy does not follow
        for (QString u = f.absolutePath(); icinde(u, Kaynak) && u != Kaynak; u = QFileInfo(u).absolutePath())
            if (QFileInfo(u).isSymLink()) bagli = true;
        if (bagli) continue;
        const QString k = Kopya + f.absoluteFilePath().mid(Kaynak.size());
        if (QFileInfo(k).size() != f.size() || DosyaOzeti(k) != DosyaOzeti(f.absoluteFilePath()) ||
            DosyaOzeti(k).isEmpty())
            return false;
    }
    return true;
}
} // namespace

// The live folder stays where it is until a verified copy of the source lies
// beside it; only then are the two swapped by rename. Nothing is deleted that
// this run did not make: an earlier keep folder stays and the live folder is
// kept under the next free name.
void TK_UpgradeF::Basla() {
    const QString girilen = dizinsiz(EdtDizin->text().trimmed());
    // 1
    if (girilen.isEmpty() || !QFileInfo(girilen).isDir()) return bilgi(T("Geçersiz Dizin ismi"), EdtDizin);
    const QString s = gercekYol(girilen);
    const QString p = gercekYol(dizinsiz(ProgramDizini));
    const QString d = p + QStringLiteral("/Data");
    const QString yedekAdi = p + QStringLiteral("/Data_Yedek");
    for (const QString& korunan : {gercekYol(d), gercekYol(yedekAdi), d, yedekAdi}) {
        if (icinde(s, korunan) || icinde(korunan, s))
            return bilgi(T("Seçilen klasör (%1) programın %2 klasörüyle iç içe: onun kendisi, içinde ya da onu "
                           "içeriyor. Eski sürümün veri klasörünü seçiniz.")
                             .arg(girilen, korunan),
                         EdtDizin);
    }
    // 2
    if (ZtGenel1 && ZtGenel1->MesajYESNO(T("İşleme başlamak istiyor musunuz ?\r\nVeritabanını yedeklediğinizden "
                                           "emin olun !")) != mrYes)
        return;
    QString k = yedekAdi;
    for (int i = 2; QFileInfo::exists(k) || QFileInfo(k).isSymLink(); ++i) k = yedekAdi + QString::number(i);
    const QString yerinde = T("Veri klasörünüz yerinde, değişmedi: ") + d;
    // 5 and 6: the copy lands in a folder of this run beside the live one
    QTemporaryDir gecici(p + QStringLiteral("/Data.aktarim-XXXXXX"));
    const QString yeni = gecici.path() + QStringLiteral("/Data");
    if (!gecici.isValid() || !KlasorKopyala(s, yeni) || !ayniIcerik(s, yeni))
        return bilgi(T("Hedef \"Data\" klasörü kullanımda.") + QStringLiteral("\r\n") + yerinde);
    // 4
    if (!QDir().rename(d, k)) return bilgi(T("Kaynak \"Data\" klasörü kullanımda."));
    // puts the live folder back; says where each folder is
    auto geriAl = [&]() -> QString {
        if (!QDir().rename(d, yeni))
            return T("Aktarılan klasör %1 adıyla duruyor; eski veri klasörünüz %2 adıyla korunuyor.").arg(d, k);
        if (!QDir().rename(k, d))
            return T("Eski veri klasörünüz %1 adıyla korunuyor; %2 adına geri konulamadı.").arg(k, d);
        return T("Veri klasörünüz yerine konuldu: ") + d;
    };
    if (!QDir().rename(yeni, d)) {
        const QString m = QDir().rename(k, d) ? yerinde : T("Eski veri klasörünüz %1 adıyla korunuyor; %2 adına geri konulamadı.").arg(k, d);
        return bilgi(T("Hedef \"Data\" klasörü kullanımda.") + QStringLiteral("\r\n") + m);
    }
    // 7: the new version's empty templates and no old settings
    QDir(DosyaBul(d, QStringLiteral("DBBackup"))).removeRecursively();
    QDir(DosyaBul(d, QStringLiteral("Ini"))).removeRecursively();
    const QString sablonlar = DosyaBul(k, QStringLiteral("DBBackup"));
    if (QFileInfo(sablonlar).isDir() && !KlasorKopyala(sablonlar, d + QStringLiteral("/DBBackup"))) {
        const QString m = geriAl();
        return bilgi(T("Boş veritabanı şablonları kopyalanamadı; aktarım geri alındı.") + QStringLiteral("\r\n") + m);
    }
    // the administrator's password stays the one of this installation
    const QString hash = YetkiliSifreDosyasi(k);
    if (QFileInfo::exists(hash)) {
        QFile::remove(YetkiliSifreDosyasi(d));
        QFile::copy(hash, YetkiliSifreDosyasi(d));
        QFile::setPermissions(YetkiliSifreDosyasi(d), QFile::ReadOwner | QFile::WriteOwner);
    }
    // 8
    QStringList veritabanlari;
    QDirIterator it(d, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (f.startsWith(d + QStringLiteral("/DBBackup/"))) continue;
        if (f.endsWith(QStringLiteral(".gdb"), Qt::CaseInsensitive)) {
            const QString yeniAd = f.left(f.size() - 4) + QStringLiteral(".fdb");
            if (QFile::rename(f, yeniAd)) veritabanlari << yeniAd;
        } else if (f.endsWith(QStringLiteral(".fdb"), Qt::CaseInsensitive)) {
            veritabanlari << f;
        }
    }
    // every copied database must open with this engine
    QStringList reddedilen;
    for (const QString& f : veritabanlari) {
        try {
            db::Connection c;
            c.setParam(QStringLiteral("Database"), f);
            c.connect();
            c.disconnect();
        } catch (const db::Error&) {
            reddedilen << f;
        }
    }
    if (!reddedilen.isEmpty()) {
        const QString m = geriAl();
        return bilgi(T("Aktarılan şu veritabanları bu sürümle açılamadı; aktarım geri alındı:") +
                     QStringLiteral("\r\n") + reddedilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n") +
                     T("Eski programın aldığı bir yedeği geri yükleyerek verilerinizi aktarabilirsiniz.") +
                     QStringLiteral("\r\n") + m);
    }
    // 9
    if (Ayar) {
        for (const char* a : {"VARSAYILANSIRKODU", "VARSAYILANSIRADI", "VARSAYILANCYILI"})
            Ayar->SetStoredValue(QLatin1String(a), QString());
        Ayar->SaveValues();
    }
    // 10
    bilgi(k == yedekAdi ? T("Aktarım işlemi tamamlandı")
                        : T("Aktarım işlemi tamamlandı") + QStringLiteral("\r\n") + T("Eski veri klasörünüz: ") + k);
    accept();
}
