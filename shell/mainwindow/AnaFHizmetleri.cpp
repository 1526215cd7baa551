#include "shell/mainwindow/AnaFHizmetleri.h"

#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "core/util/DosyaBul.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "platform/db/Statement.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/services/Klasor.h"

#include <QDirIterator>
#include <QEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QProcess>

namespace anaf {

std::function<TBackupRestore(QObject*, std::function<void()>, std::function<void()>)> VeritabaniAraciKur;
TBackupRestore DBBackupRestore;
std::function<void()> TabMenuRefreshData;

namespace {

QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}

QString ayar(const char* Ad) {
    if (!D_Genel || !D_Genel->Ayar_Ds.active() || D_Genel->Ayar_Ds.isEmpty()) return {};
    const db::Field* f = D_Genel->Ayar_Ds.findField(QLatin1String(Ad));
    return f ? f->asString() : QString();
}

bool logTuru(int En) {
    const int tur = ayar("STOK_FIYAT_LOG_TURU").toInt();
    return ayar("STOK_FIYAT_LOG_ARALIGI").toInt() > 0 && tur >= En && tur <= 3;
}

void dosyalar(const QString& Klasor, bool Alt, QStringList& Liste) {
    QDirIterator it(Klasor, {QStringLiteral("*.GDB"), QStringLiteral("*.FDB"), QStringLiteral("*.gdb"), QStringLiteral("*.fdb")},
                    QDir::Files, Alt ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QString f = it.next();
        if (!Liste.contains(f)) Liste << f;
    }
}

// After the maintenance: abort while the login shows, else log off.
void bakimSonrasi() {
    if (GirisEkraniAcik) db::Abort();
    if (AnaF) AnaF->MenuCalistir(QStringLiteral("OturumuKapat1"));
}

class BaslikTiklamasi : public QObject {
public:
    BaslikTiklamasi(QWidget* S, QWidget* K) : QObject(S), s_(S), k_(K) {
        S->installEventFilter(this);
        K->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton || !AnaF)
            return false;
        if (o == s_) platform::runAtBoundary([] {
                AnaF->irketSeimi1Click();
                return true;
            });
        else if (o == k_) platform::runAtBoundary([] {
                AnaF->OturumukapatClick();
                return true;
            });
        return false;
    }

private:
    QObject *s_, *k_;
};

} // namespace

void SmsProgramiCalistir(const QString& Kelime) {
    const QString klasor = UygulamaDizini();
    for (const char* ad : {"kavrelon.exe", "kavrelon"}) {
        const QString yol = DosyaBul(klasor, QLatin1String(ad));
        if (QFileInfo(yol).isFile() && QProcess::startDetached(yol, {Kelime}, klasor)) return;
    }
    if (ZtGenel1)
        ZtGenel1->MesajBilgi(T("Kavrelon.exe programı bulunamadı.\r\nBu programı Cd nizdeki ZT_ARAC klasöründen veya "
                               "internet sitemizden edinebilirsiniz."));
}

bool SatisFiyatiLoglama() { return logTuru(2); }
bool StokFiyatLoglama() { return logTuru(1); }

void NakHarComboGrup(QStringList& Liste) {
    Liste.clear();
    if (!D_Genel || !D_Genel->Lumora_DB.Connected()) return;
    db::Statement st(D_Genel->Lumora_DB);
    st.prepare(QStringLiteral("SELECT GURUBU FROM NAK_HARCAMA\nGROUP BY GURUBU"));
    st.execute();
    while (st.fetch()) Liste << st.value(0).toString();
}

void ZTFBUtil1ODSServer() {
    ZtGenel1->MesajBilgi(T("Dikkat : Kullanmakta olduğunuz veritabanına bakım yapılması gerekiyor.\r\nŞimdi veritabanı "
                           "bakım sistemi çalışacaktır.\r\nLütfen diğer kullanıcıların bağlı olmadıklarından emin olun."));
    QStringList liste;
    const QString veri = D_Sirket ? D_Sirket->VeriDizini : VeriDizini();
    if (D_Sirket && D_Sirket->Sirket_Ds.active()) {
        db::DataSet& s = D_Sirket->Sirket_Ds;
        for (s.first(); !s.eof(); s.next()) {
            QString kok = s.fieldByName(QStringLiteral("VERIYOLU")).asString();
            if (s.fieldByName(QStringLiteral("VERIYOLU_KUL")).asString() != QLatin1String("1") || kok.isEmpty()) kok = veri;
            else if (!kok.endsWith(QLatin1Char('/'))) kok += QLatin1Char('/');
            dosyalar(kok + s.fieldByName(QStringLiteral("SIRKETKODU")).asString(), true, liste);
        }
    }
    dosyalar(veri, false, liste);
    if (D_Sirket) D_Sirket->Sirket_DB.SetConnected(false);
    if (D_Genel) {
        D_Genel->BaglantiKes(D_Genel->Lumora_DB);
        D_Genel->BaglantiKes(D_Genel->Resim_DB);
    }
    if (DBBackupRestore) DBBackupRestore(liste, veri, veri + QStringLiteral("DBRepair.Log"));
    else ZtGenel1->MesajBilgi(T("Veritabanı bakım sistemi bu programda bulunmuyor."));
    bakimSonrasi();
}

void ZTFBUtil1ODSClient() {
    ZtGenel1->MesajBilgi(T("Dikkat : Kullanmakta olduğunuz veritabanına bakım yapılması gerekiyor.\r\nLumora programında "
                           "\"Yetkili\" olarak oturum açınız.\r\nOtomatik olarak veritabanı bakım sistemi devreye girecektir."));
    bakimSonrasi();
}

void BaslikBolumleriniBagla(QWidget* Sirket, QWidget* Kullanici) { new BaslikTiklamasi(Sirket, Kullanici); }

} // namespace anaf
