#include "accessories/ZtDBDosya.h"

#include "accessories/ZtDBDosyaKayitU.h"
#include "accessories/ZtImageCrop.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

std::function<QString(TZtGenelCmp&, const QString&)> TZtDBResDosya::KirpmaAdimi = TZtImageCrop::Execute;

QString TZtDBResDosya::KayitSQL() { return QStringLiteral("SELECT * FROM DOSYA WHERE  BAGKODU=:P1"); }

TZtDBResDosya::TZtDBResDosya()
    : conn_(std::make_unique<TZtAdConnection>()), kayit_(std::make_unique<TZtAdQuery>(*conn_)),
      filtre_(std::make_unique<TZtAdQuery>(*conn_)) {
    kayit_->setSql(KayitSQL());
    filtre_->setSql(KayitSQL());
    kayit_->updateTable = QStringLiteral("DOSYA");
    kayit_->keyFields = QStringLiteral("BLKODU");
    kayit_->beforePost = [this](db::DataSet& d) {
        db::Field& k = d.fieldByName(QStringLiteral("BLKODU"));
        if (!k.isNull()) return;
        if (!genName_.isEmpty() && genTr_) genel().NewKoduFieldIB(*genTr_, k, genName_);
        else genel().NewKoduField(*conn_, k, QStringLiteral("DOSYA_GEN"));
    };
}

TZtDBResDosya::~TZtDBResDosya() {
    kayit_.reset();
    filtre_.reset();
    if (conn_->Connected()) conn_->SetConnected(false);
}

TZtGenelCmp& TZtDBResDosya::genel() const {
    if (!ZtGenel) throw db::Error(QString::fromUtf8("Dosya deposu bir veritabanına bağlanmadı."));
    return *ZtGenel;
}

void TZtDBResDosya::Open(TZtAdConnection& SourceDB, TZtGenelCmp& Genel, const QString& DatabaseName, bool Connected) {
    ZtGenel = &Genel;
    kayit_->close();
    filtre_->close();
    kayit_->unprepare();
    filtre_->unprepare();
    Genel.ConnectDatabase(SourceDB, *conn_, DatabaseName, Connected);
    active_ = Connected;
}

void TZtDBResDosya::Close() {
    kayit_->close();
    filtre_->close();
    kayit_->unprepare();
    filtre_->unprepare();
    if (conn_->Connected()) conn_->SetConnected(false);
    active_ = false;
}

void TZtDBResDosya::ReOpen() {
    kayit_->close();
    filtre_->close();
    kayit_->unprepare();
    filtre_->unprepare();
    conn_->SetConnected(false);
    conn_->SetConnected(true);
    if (!conn_->Transaction().active()) conn_->Transaction().start();
    active_ = true;
}

void TZtDBResDosya::kayitAc(const QString& BagKodu) {
    kayit_->close();
    kayit_->setSql(KayitSQL());
    kayit_->paramByName(QStringLiteral("P1")).setValue(BagKodu);
    kayit_->open();
}

bool TZtDBResDosya::DosyaEkle(const QString& FileName, const QString& BagKodu, int MaxFileSize,
                              const QString& PhysGenName, db::Transaction* IBNewKoduTr) {
    genName_ = PhysGenName;
    genTr_ = IBNewKoduTr;
    QString file = FileName;
    const QString ext = QFileInfo(FileName).suffix().toLower();
    const bool resim = ext == QLatin1String("bmp") || ext == QLatin1String("jpg") || ext == QLatin1String("jpeg") ||
                       ext == QLatin1String("png");
    QString kirpik;
    if (DoCropImage && resim && KirpmaAdimi) {
        file = KirpmaAdimi(genel(), FileName);
        if (file.isEmpty()) return false;
        if (file != FileName) kirpik = file;
    }
    struct Sil {
        QString f;
        ~Sil() {
            if (!f.isEmpty()) QFile::remove(f);
        }
    } sil{kirpik};
    if (!kayit_->active()) kayitAc(QStringLiteral("NULLVALUE"));
    const int once = kayit_->recordCount();
    try {
        genel().GDBAddEditFile(file, BagKodu, kayit_->fieldByName(QStringLiteral("FILEDATA")), true, MaxFileSize, true,
                               QStringLiteral("DOSYA_KAPASITE"), ImageMaxWidth, true);
        // the cropped copy keeps the name the user chose
        if (!kirpik.isEmpty() && kayit_->recordCount() > once) {
            kayit_->edit();
            QString ad = QFileInfo(FileName).fileName();
            if (ad.size() > 75) ad = ad.left(71) + QLatin1Char('.') + QFileInfo(FileName).suffix();
            if (QFileInfo(FileName).suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0)
                ad = QFileInfo(FileName).completeBaseName() + QStringLiteral(".jpg");
            kayit_->fieldByName(QStringLiteral("DOSYAADI")).setAsString(ad);
            kayit_->post();
        }
        genel().TrsCommit(*conn_);
    } catch (...) {
        if (kayit_->editing()) kayit_->cancel();
        genel().TrsRollBack(*conn_);
        throw;
    }
    return kayit_->recordCount() > once;
}

void TZtDBResDosya::DosyaSil(const QString& BagKodu) {
    DosyaDetaySil(BagKodu, 0);
    genel().SQLCalistir1(*conn_, QStringLiteral("DELETE FROM DOSYA WHERE BAGKODU=") + db::quoteLiteral(BagKodu), QVariant(),
                         false, true);
}

void TZtDBResDosya::DosyaDetaySil(const QString& ABagKodu, qint64 ABlKodu) {
    const QString sql = ABlKodu != 0
                            ? QStringLiteral("DELETE FROM DOSYA_DETAY WHERE BLMASKODU =") + QString::number(ABlKodu)
                            : QStringLiteral("DELETE FROM DOSYA_DETAY WHERE BLMASKODU IN (SELECT BLKODU FROM DOSYA WHERE "
                                             "BAGKODU=") +
                                  db::quoteLiteral(ABagKodu) + QLatin1Char(')');
    genel().SQLCalistir1(*conn_, sql, QVariant(), false, true);
}

void TZtDBResDosya::DosyaDetayEkle(const QStringList& Sql) {
    genel().SQLCalistir1(*conn_, Sql.join(QLatin1Char('\n')), QVariant(), false, true);
}

void TZtDBResDosya::DosyaDetayList(qint64 ABlKodu, QStringList& AList) {
    auto q = genel().QueryCreate(*conn_, QStringLiteral("SELECT * FROM DOSYA_DETAY WHERE BLMASKODU=") + QString::number(ABlKodu),
                                 false);
    for (q->first(); !q->eof(); q->next()) AList << q->fieldByName(QStringLiteral("DETAY_KODU")).asString();
}

void TZtDBResDosya::temizle(QObject* Image) {
    if (auto* l = qobject_cast<QLabel*>(Image)) l->setPixmap(QPixmap());
    else if (Image) Image->setProperty("Picture", QImage());
}

bool TZtDBResDosya::ResimOku(const QString& BagKodu, QObject* Image) {
    kayitAc(BagKodu);
    if (kayit_->recordCount() != 1) {
        temizle(Image);
        return false;
    }
    genel().GDBFileLoad(kayit_->fieldByName(QStringLiteral("DOSYAADI")).asString(), Image,
                        kayit_->fieldByName(QStringLiteral("FILEDATA")), false, false, QStringLiteral("open"));
    return true;
}

bool TZtDBResDosya::ResimOku2(qint64 BlKodu, QObject* Image) {
    auto q = genel().QueryCreate(*conn_, QStringLiteral("SELECT * FROM DOSYA WHERE BLKODU=") + QString::number(BlKodu), false);
    if (q->recordCount() != 1) {
        temizle(Image);
        return false;
    }
    genel().GDBFileLoad(q->fieldByName(QStringLiteral("DOSYAADI")).asString(), Image,
                        q->fieldByName(QStringLiteral("FILEDATA")), false, false, QStringLiteral("open"));
    return true;
}

bool TZtDBResDosya::ResimOku3(const QString& BagKodu, QObject* Image, const QStringList& Extensions) {
    kayitAc(BagKodu);
    for (kayit_->first(); !kayit_->eof(); kayit_->next()) {
        const QString ad = kayit_->fieldByName(QStringLiteral("DOSYAADI")).asString();
        const qsizetype dot = ad.lastIndexOf(QLatin1Char('.'));
        const QString ext = dot >= 0 ? ad.mid(dot) : QString();
        if (!Extensions.contains(ext)) continue;
        genel().GDBFileLoad(ad, Image, kayit_->fieldByName(QStringLiteral("FILEDATA")), false, false, QStringLiteral("open"));
        return true;
    }
    temizle(Image);
    return false;
}

QImage TZtDBResDosya::ResimAl(qint64 BlKodu) {
    QObject resim;
    ResimOku2(BlKodu, &resim);
    return resim.property("Picture").value<QImage>();
}

QImage TZtDBResDosya::ResimAl(const QString& BagKodu, const QStringList& Uzantilar) {
    QObject resim;
    ResimOku3(BagKodu, &resim, Uzantilar);
    return resim.property("Picture").value<QImage>();
}

bool TZtDBResDosya::FiltreKonumlan(const QString& BagKodu) {
    if (!conn_->Connected()) return false;
    filtre_->close();
    filtre_->paramByName(QStringLiteral("P1")).setValue(BagKodu);
    filtre_->open();
    return !filtre_->isEmpty();
}

int TZtDBResDosya::GetRecordCount(const QString& BagKodu) {
    if (!conn_->Connected()) return 0;
    return genel()
        .SQLCalistir1(*conn_, QStringLiteral("SELECT COUNT(*) FROM DOSYA WHERE BAGKODU=%1").arg(db::quoteLiteral(BagKodu)), 0,
                      false)
        .toInt();
}

bool TZtDBResDosya::DosyaKaydet(const QString& Ad, const QString& Hedef) {
    if (!filtre_->active()) return false;
    if (!filtre_->locate(QStringLiteral("DOSYAADI"), Ad)) return false;
    genel().GDBFileSaveAs(Ad, filtre_->fieldByName(QStringLiteral("FILEDATA")), Hedef);
    return QFileInfo::exists(Hedef);
}

bool TZtDBResDosya::DosyaYaz(const QString& BaglantiKodu, const QString& Ad, const QString& Kaynak) {
    if (!conn_->Connected()) return false;
    kayitAc(BaglantiKodu);
    if (!kayit_->locate(QStringLiteral("DOSYAADI"), Ad)) return false;
    try {
        genel().GDBAddEditFile(Kaynak, BaglantiKodu, kayit_->fieldByName(QStringLiteral("FILEDATA")), false, 0, true,
                               QStringLiteral("DOSYA_KAPASITE"), 0, true);
        genel().TrsCommit(*conn_);
    } catch (...) {
        if (kayit_->editing()) kayit_->cancel();
        genel().TrsRollBack(*conn_);
        throw;
    }
    if (filtre_->active()) {
        filtre_->close();
        filtre_->open();
    }
    return true;
}

QStringList TZtDBResDosya::Dosyalar() {
    QStringList r;
    if (!filtre_->active()) return r;
    for (filtre_->first(); !filtre_->eof(); filtre_->next())
        r << filtre_->fieldByName(QStringLiteral("DOSYAADI")).asString();
    return r;
}

bool TZtDBResDosya::KayitFormu(const QString& Baslik, const QString& BaglantiKodu, QString& Secilen) {
    // the designs of a report program are kept under its identifier + "_1"
    tasarim_ = true;
    struct Geri {
        bool& b;
        ~Geri() { b = false; }
    } geri{tasarim_};
    ExecuteKayitForm(Baslik, BaglantiKodu, 1, true, true, true, nullptr, 0, false, {}, {});
    Secilen = SecilenDosya;
    return !Secilen.isEmpty();
}

void TZtDBResDosya::ExecuteKayitForm(const QString& KayitCaption, const QString& MasterTip, qint64 MasterKod, bool YEkleme,
                                     bool YDuzenleme, bool YSilme, QObject*, int, bool WEBdeGrns,
                                     std::function<void(QObject*)> ARunShowEvent, const QString& AVaryantKodu) {
    SecilenDosya.clear();
    TZtGenelCmp& g = genel();
    if (FormTitle.trimmed().isEmpty()) FormTitle = g._(QString::fromUtf8("KARTA AİT DÖKUMAN VE DOSYALAR"));
    TZtDBDosyaKayitF f(g.MainForm);
    f.KayitMasterTip = MasterTip;
    f.KayitMasterKod = MasterKod;
    f.EklemeYetkisi = YEkleme;
    f.DuzenlemeYetkisi = YDuzenleme;
    f.SilmeYetkisi = YSilme;
    f.ZtDBResDosya1 = this;
    f.RunShowEvent = std::move(ARunShowEvent);
    f.xVaryantKodu = AVaryantKodu;
    f.Tasarim = tasarim_;
    f.Hazirla(KayitCaption, FormTitle, WEBdeGrns);
    f.exec();
}

bool CalisabilirDosya(const QString& FileName, const QByteArray& Content) {
    static const QStringList uzantilar{
        QStringLiteral("exe"), QStringLiteral("com"),  QStringLiteral("bat"),     QStringLiteral("cmd"),
        QStringLiteral("scr"), QStringLiteral("pif"),  QStringLiteral("msi"),     QStringLiteral("vbs"),
        QStringLiteral("vbe"), QStringLiteral("js"),   QStringLiteral("jse"),     QStringLiteral("wsf"),
        QStringLiteral("ps1"), QStringLiteral("lnk"),  QStringLiteral("sh"),      QStringLiteral("bash"),
        QStringLiteral("csh"), QStringLiteral("zsh"),  QStringLiteral("py"),      QStringLiteral("pl"),
        QStringLiteral("rb"),  QStringLiteral("php"),  QStringLiteral("jar"),     QStringLiteral("run"),
        QStringLiteral("bin"), QStringLiteral("elf"),  QStringLiteral("desktop"), QStringLiteral("appimage"),
        QStringLiteral("out"), QStringLiteral("so"),   QStringLiteral("deb"),     QStringLiteral("rpm"),
        QStringLiteral("reg"), QStringLiteral("hta"),  QStringLiteral("cpl"),     QStringLiteral("dll")};
    if (uzantilar.contains(QFileInfo(FileName).suffix().toLower())) return true;
    static const QByteArray imzalar[] = {QByteArrayLiteral("\x7f" "ELF"), QByteArrayLiteral("MZ"), QByteArrayLiteral("#!"),
                                         QByteArrayLiteral("[Desktop Entry]")};
    for (const QByteArray& i : imzalar)
        if (Content.startsWith(i)) return true;
    return false;
}
