#include "accessories/K_UpgradeU.h"

#include "company/YetkiliSifre.h"
#include "core/general/ZtGenel.h"
#include "core/util/DosyaBul.h"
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

void TK_UpgradeF::Basla() {
    const QString s = dizinsiz(EdtDizin->text().trimmed());
    // 1
    if (s.isEmpty() || !QFileInfo(s).isDir()) return bilgi(T("Geçersiz Dizin ismi"), EdtDizin);
    // 2
    if (ZtGenel1 && ZtGenel1->MesajYESNO(T("İşleme başlamak istiyor musunuz ?\r\nVeritabanını yedeklediğinizden "
                                           "emin olun !")) != mrYes)
        return;
    const QString p = dizinsiz(ProgramDizini);
    const QString d = p + QStringLiteral("/Data"), k = p + QStringLiteral("/Data_Yedek");
    const QString n = QFileInfo(s).fileName();
    if (QFileInfo(s).canonicalFilePath() == QFileInfo(d).canonicalFilePath()) return bilgi(T("Geçersiz Dizin ismi"), EdtDizin);
    // 4
    QDir(k).removeRecursively();
    if (!QDir().rename(d, k)) return bilgi(T("Kaynak \"Data\" klasörü kullanımda."));
    auto geriAl = [&] {
        QDir(d).removeRecursively();
        QDir(p + QLatin1Char('/') + n).removeRecursively();
        QDir().rename(k, d);
    };
    // 5 and 6: the copy lands as D, whatever the source's name
    const QString kopya = n == QLatin1String("Data") ? d : p + QLatin1Char('/') + n;
    if (QFileInfo::exists(kopya) || !KlasorKopyala(s, kopya)) {
        if (kopya != d) QDir(kopya).removeRecursively();
        QDir(d).removeRecursively();
        QDir().rename(k, d);
        return bilgi(T("Hedef \"Data\" klasörü kullanımda."));
    }
    if (kopya != d && !QDir().rename(kopya, d)) {
        geriAl();
        return bilgi(T("Hedef \"Data\" klasörü kullanımda."));
    }
    // 7: the new version's empty templates and no old settings
    QDir(DosyaBul(d, QStringLiteral("DBBackup"))).removeRecursively();
    QDir(DosyaBul(d, QStringLiteral("Ini"))).removeRecursively();
    KlasorKopyala(DosyaBul(k, QStringLiteral("DBBackup")), d + QStringLiteral("/DBBackup"));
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
            const QString yeni = f.left(f.size() - 4) + QStringLiteral(".fdb");
            if (QFile::rename(f, yeni)) veritabanlari << yeni;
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
        geriAl();
        return bilgi(T("Aktarılan şu veritabanları bu sürümle açılamadı; aktarım geri alındı:") +
                     QStringLiteral("\r\n") + reddedilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n") +
                     T("Eski programın aldığı bir yedeği geri yükleyerek verilerinizi aktarabilirsiniz."));
    }
    // 9
    if (Ayar) {
        for (const char* a : {"VARSAYILANSIRKODU", "VARSAYILANSIRADI", "VARSAYILANCYILI"})
            Ayar->SetStoredValue(QLatin1String(a), QString());
        Ayar->SaveValues();
    }
    // 10
    bilgi(T("Aktarım işlemi tamamlandı"));
    accept();
}
