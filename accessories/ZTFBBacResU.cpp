/*
 * Runs backup and restore over a checked list of database files and shows the progress.
 * DosyalariDoldur fills the list first; then either showEvent (AutoStart) or the start button
 * enters Calistir, which does the whole run on the GUI thread and closes the form at its end. The
 * list's check marks are the work queue: Calistir skips unchecked rows and unchecks a row once its
 * restore has succeeded. Log gathers a line for the file and one for each stage, and is written
 * out once after the loop.
 */
#include "accessories/ZTFBBacResU.h"

#include "accessories/YedekIslemleri.h"
#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/ServiceManager.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QString T(const QString& s) {
    // Translates first and replaces "^M" afterwards, so the lookup key is the text with the marker
    // still in it. Without ZtGenel1 the source text itself is used.
    QString m = ZtGenel1 ? ZtGenel1->_(s) : s;
    return m.replace(QStringLiteral("^M"), QStringLiteral("\r\n"));
}
QString T(const char* s) { return T(QString::fromUtf8(s)); }
} // namespace

std::function<void(const QString&)> TZTFBBacResF::DosyaAc = [](const QString& f) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(f));
};

TZTFBBacResF::TZTFBBacResF(TZTFBUtil* Sahip, QWidget* Owner) : TZtFormBaseF(Owner), FBUtil(Sahip) {
    setObjectName(QStringLiteral("ZTFBBacResF"));
    setWindowTitle(T("Veritabanı Bakımı"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(T("Veritabanı Dosyaları")));
    ListeDosyalar = new QListWidget(this);
    ListeDosyalar->setObjectName(QStringLiteral("ListeDosyalar"));
    ListeDosyalar->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* secHepsi = new QAction(T("Tümünü Seç"), ListeDosyalar);
    auto* kaldirHepsi = new QAction(T("Tümünü Kaldır"), ListeDosyalar);
    ListeDosyalar->addAction(secHepsi);
    ListeDosyalar->addAction(kaldirHepsi);
    auto isaretle = [this](bool v) {
        for (int i = 0; i < ListeDosyalar->count(); ++i)
            ListeDosyalar->item(i)->setCheckState(v ? Qt::Checked : Qt::Unchecked);
    };
    connect(secHepsi, &QAction::triggered, this, [isaretle] { isaretle(true); });
    connect(kaldirHepsi, &QAction::triggered, this, [isaretle] { isaretle(false); });
    l->addWidget(ListeDosyalar);
    LblVeritabani = new QLabel(this);
    LblVeritabani->setObjectName(QStringLiteral("LblVeritabani"));
    LblDurum = new QLabel(this);
    LblDurum->setObjectName(QStringLiteral("LblDurum"));
    Gauge = new QProgressBar(this);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    Gauge->hide();
    BtnBasla = new QPushButton(T("Bakım İşlemlerine Başla"), this);
    BtnBasla->setObjectName(QStringLiteral("BtnBasla"));
    for (QWidget* w : {static_cast<QWidget*>(LblVeritabani), static_cast<QWidget*>(LblDurum),
                       static_cast<QWidget*>(Gauge), static_cast<QWidget*>(BtnBasla)})
        l->addWidget(w);
    connect(BtnBasla, &QPushButton::clicked, this, [this] { Calistir(); });
}

void TZTFBBacResF::DosyalariDoldur(const QStringList& Dosyalar) {
    ListeDosyalar->clear();
    for (const QString& d : Dosyalar) {
        auto* it = new QListWidgetItem(d, ListeDosyalar);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Checked);
    }
}

void TZTFBBacResF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // calisti_ is set only by an automatic start, so showing such a form again doesn't begin a
    // second run. A manually started form gets every row checked again each time it is shown.
    if (calisti_) return;
    for (int i = 0; i < ListeDosyalar->count(); ++i) ListeDosyalar->item(i)->setCheckState(Qt::Checked);
    if (AutoStart) {
        calisti_ = true;
        BtnBasla->setEnabled(false);
        // The timer lets the show event return before the long run blocks the thread; calling
        // Calistir directly would do the work before the form had been displayed.
        QTimer::singleShot(1, this, [this] { Calistir(); });
    }
}

void TZTFBBacResF::Calistir() {
    // An automatic start asks nothing. Otherwise both questions need a yes, and a refusal leaves
    // before ActionEvent is called, so the caller gets neither the 0 nor the 1 call.
    if (!AutoStart && ZtGenel1) {
        const QString devam = QStringLiteral("\r\n") + T("Devam etmek istiyor musunuz?");
        if (ZtGenel1->MesajYESNO(T("Veritabanı bakımına başlanılacaktır.") + devam) != mrYes) return;
        if (ZtGenel1->MesajYESNO(T("Bu işlemi yapmadan önce diğer kullanıcıların bağlı olmadıklarından emin "
                                   "olun!..^MAksi takdirde problemle karşılaşabilirsiniz.") +
                                 devam) != mrYes)
            return;
    }
    if (ActionEvent) ActionEvent(this, 0);
    // The maximum is one less than the count and the loop caps its value there: three files give a
    // maximum of 2 and the values 1, 2, 2. An empty list would give -1, hence the lower bound of
    // 0.
    Gauge->setMaximum(qMax(0, ListeDosyalar->count() - 1));
    Gauge->setValue(0);
    Gauge->show();
    BtnBasla->hide();
    db::ServiceManager sm;
    if (FBUtil && FBUtil->Database) yedek::ServisAyarla(sm, *FBUtil->Database);
    sm.onLine = [this](const QString& s) {
        if (const QString t = yedek::ServisSatiri(s); !t.isEmpty()) LblDurum->setText(t);
        // Repaints the label during a long service call. User input is excluded, so a click can't
        // re-enter the run from here.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    setEnabled(false);
    bool kalan = false;
    for (int i = 0; i < ListeDosyalar->count(); ++i) {
        QListWidgetItem* it = ListeDosyalar->item(i);
        const QString f = it->text();
        LblVeritabani->setText(f);
        Gauge->setValue(qMin(Gauge->maximum(), i + 1));
        ListeDosyalar->setCurrentItem(it);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (it->checkState() != Qt::Checked) continue;
        const QString yedekDosyasi = TZTFBUtil::YedekDosyasi(f);
        Log << f;
        // durum holds the stage prefix until the stage ends. If the service call throws, the
        // handler appends the error text to it, so the log line shows whether the backup or the
        // restore failed.
        QString durum = T("Yedekleniyor") + QStringLiteral(" : ");
        try {
            sm.backup(f, yedekDosyasi);
            durum += T("OK") + QStringLiteral("...");
            Log << durum;
            durum = T("Geri Yükleniyor") + QStringLiteral(" : ");
            sm.restoreReplacing({{yedekDosyasi, f}});
            // Reached only when the restore returned without an error; until then the backup is
            // the source being read.
            QFile::remove(yedekDosyasi);
            durum += T("OK") + QStringLiteral("...");
            Log << durum;
            it->setCheckState(Qt::Unchecked);
        } catch (const db::Error& e) {
            Log << durum + e.message();
            QFile::remove(yedekDosyasi);
            // A failed restore can leave its half-made file behind, so it is removed under the
            // name the service manager derives from f. The loop then goes on with the next file.
            QFile::remove(db::ServiceManager::restoreTempName(f));
            kalan = true;
        }
    }
    try {
        if (!LogFile.isEmpty()) textlines::write(LogFile, Log);
    } catch (const std::runtime_error& e) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(QString::fromStdString(e.what()));
    }
    setEnabled(true);
    if (kalan) {
        if (ZtGenel1)
            ZtGenel1->MesajBilgi(T("Dikkat : Bazı veritabanlarının bakımı tamamlanamadı.^MLütfen yetkili satıcınızla "
                                   "irtibat kurunuz."));
        if (DosyaAc) DosyaAc(LogFile);
    }
    if (!AutoStart && ZtGenel1)
        ZtGenel1->MesajBilgi(T("Veritabanı bakımı işlemi tamamlandı.^MBakım log dosyası \"%s\" olarak kaydedildi.")
                                 .replace(QStringLiteral("%s"), LogFile));
    Gauge->hide();
    BtnBasla->show();
    if (ActionEvent) ActionEvent(this, 1);
    close();
}
