/*
 * Creates a working year from the two database templates and holds the small form that asks for
 * the year. The form's button and its Enter key both lead to IQGrap1Click, which closes the dialog
 * only when BosCalismaYiliOlustur returns true. That function checks first, then makes the
 * folders, copies the files and posts the year row last, so a row is added only after both files
 * are in place. Until then a failure removes the folders this call made.
 */
#include "company/K_CalismaYilU.h"

#include "company/D_Sirket.h"
#include "company/KartYardim.h"
#include "company/SirketForm.h"
#include "core/util/DosyaBul.h"
#include "platform/db/Field.h"
#include "ui/forms/ZTFormHeader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <unistd.h>

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

} // namespace

// The owner and mode of a reference path put on a new one; a change the
// process may not make leaves what it has.
void SahipVer(const QFileInfo& ornek, const QString& yol) {
    // Without a model the new path keeps the owner and mode it was created with.
    if (!ornek.exists()) return;
    if (::chown(QFile::encodeName(yol).constData(), ornek.ownerId(), ornek.groupId()) != 0) {
        // not ours to give: the server reaches it by its mode
    }
    QFile::setPermissions(yol, ornek.permissions());
}

// A year folder of the company other than the new one (else the company
// folder itself), with a year database in it when it has one.
QFileInfo OrnekYilKlasoru(const QString& sirketKlasoru, const QString& yeni) {
    // The first folder in name order that is not the new year's wins: with 2021, 2022 and a new
    // 2023 the model is 2021.
    const QFileInfoList l = QDir(sirketKlasoru).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& i : l)
        if (i.absoluteFilePath() != QFileInfo(yeni).absoluteFilePath()) return i;
    return QFileInfo(sirketKlasoru);
}


bool BosCalismaYiliOlustur(TD_Sirket& S, const QString& Yil) {
    db::DataSet& y = S.SYil_Ds;
    bool var = false;
    if (y.active()) {
        // The scan moves the cursor, so the row is remembered and the bound controls are held
        // still until it is back.
        const db::Bookmark b = y.bookmark();
        y.disableControls();
        for (y.first(); !y.eof() && !var; y.next())
            var = y.fieldByName(QStringLiteral("CYILI")).asString() == Yil;
        if (y.bookmarkValid(b)) y.gotoBookmark(b);
        y.enableControls();
    }
    if (var) {
        SirketMesaj(U("Bu şirkete ait ") + Yil + U(" çalışma yılı daha önceden oluşturulmuş."), QStringLiteral("Bilgi"));
        return false;
    }
    const QString sirketKlasoru = S.SirketKlasoru();
    const QString klasor = Yil.isEmpty() ? sirketKlasoru : sirketKlasoru + QLatin1Char('/') + Yil;
    if (QFileInfo::exists(klasor)) {
        SirketMesaj(Yil + U(" Çalışma yılı sistemde mevcut. Lütfen kontrol ediniz.."), QStringLiteral("Bilgi"));
        return false;
    }
    // every parent made here is taken back with the folder when a copy fails
    QStringList yapilan;
    // Must run before mkpath, while the missing folders can still be told apart. If only /d exists
    // and /d/A/2024 is wanted, the list becomes /d/A, /d/A/2024, parents first.
    for (QString p = klasor; !QFileInfo::exists(p); p = QFileInfo(p).path()) yapilan.prepend(p);
    const QFileInfo ornek = OrnekYilKlasoru(sirketKlasoru, klasor);
    // Goes through the list backwards, deepest folder first, and leaves folders that were there
    // before alone.
    auto geriAl = [&] {
        for (auto it = yapilan.crbegin(); it != yapilan.crend(); ++it) QDir(*it).removeRecursively();
    };
    if (!QDir().mkpath(klasor)) {
        geriAl();
        SirketMesaj(U("Çalışma yılı klasörü oluşturulamadı: ") + klasor, QStringLiteral("Dikkat"));
        return false;
    }
    for (const QString& p : yapilan) SahipVer(ornek, p);
    const QString sablonlar = S.VeriDizini + QStringLiteral("DBBackup");
    const QFileInfo ornekDosya(DosyaBul(ornek.absoluteFilePath(), QStringLiteral("LUMORA.FDB")));
    for (const auto& [sablon, hedef] : {std::pair{QStringLiteral("Lumora.FDB"), QStringLiteral("LUMORA.FDB")},
                                        std::pair{QStringLiteral("Resim.FDB"), QStringLiteral("RESIM.FDB")}}) {
        const QString kaynak = DosyaBul(sablonlar, sablon);
        const QString yol = klasor + QLatin1Char('/') + hedef;
        if (!QFileInfo::exists(kaynak)) {
            geriAl();
            SirketMesaj(U("Boş veritabanı şablonu bulunamadı: ") + kaynak, QStringLiteral("Dikkat"));
            return false;
        }
        if (!QFile::copy(kaynak, yol)) {
            geriAl();
            SirketMesaj(U("Çalışma yılı dosyası kopyalanamadı: ") + yol, QStringLiteral("Dikkat"));
            return false;
        }
        // The new file follows the model year's LUMORA.FDB; without one, owner and group get read
        // and write.
        if (ornekDosya.isFile()) SahipVer(ornekDosya, yol);
        else QFile::setPermissions(yol, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    }
    try {
        y.append();
        y.fieldByName(QStringLiteral("CYILI")).setValue(Yil.toInt());
        y.post();
    } catch (...) {
        // An insert left pending would stay in the shared dataset, so it is cancelled before the
        // error goes on to the caller.
        if (y.editing()) y.cancel();
        geriAl();
        throw;
    }
    SirketMesaj(Yil + U(" Çalışma yılı oluşturuldu..."), QStringLiteral("Bilgi"));
    return true;
}

TK_CalismaYilF::TK_CalismaYilF(TD_Sirket& Sirket, QWidget* owner) : TZtFormBaseF(owner), s_(Sirket) {
    setObjectName(QStringLiteral("K_CalismaYilF"));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMaximizeButtonHint);
    auto* header = new TZTFormHeader(this);
    header->setObjectName(QStringLiteral("ZTFormHeader1"));
    header->SetTitle(U("Çalışma Yılı Oluştur"));
    auto* etiket = new QLabel(U("Oluşturulacak Çalışma Yılı :"), this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(4);
    QFont f = Edit1->font();
    f.setBold(true);
    // the form's font is set in pixels, where pointSize() gives -1
    f.setPointSizeF(QFontInfo(f).pointSizeF() + 6);
    Edit1->setFont(f);
    Edit1->installEventFilter(this);
    IQGrap1 = new QPushButton(U("Çalışma Yılını Oluştur"), this);
    IQGrap1->setObjectName(QStringLiteral("IQGrap1"));
    // Enter is handled by the event filter on Edit1; as an auto-default button this one could
    // react to it too.
    IQGrap1->setAutoDefault(false);
    connect(IQGrap1, &QPushButton::clicked, this, &TK_CalismaYilF::IQGrap1Click);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(header);
    auto* satir = new QHBoxLayout;
    satir->setContentsMargins(8, 8, 8, 8);
    satir->addWidget(etiket);
    satir->addWidget(Edit1);
    l->addLayout(satir);
    l->addWidget(IQGrap1);
    l->addWidget(StatusBar1);
    l->setSizeConstraint(QLayout::SetFixedSize);
}

void TK_CalismaYilF::showEvent(QShowEvent* e) {
    setWindowTitle(AnaPencereBasligi());
    TZtFormBaseF::showEvent(e);
}

bool YilTusu(QKeyEvent* k, const std::function<void()>& Enter) {
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        Enter();
        return true;
    }
    if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
    // Keys without text, such as arrows, and control characters, such as those of Ctrl shortcuts,
    // pass: "7" gives false and reaches the edit, "a" gives true and is dropped.
    const QString t = k->text();
    return !t.isEmpty() && t[0].isPrint() && !(t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9'));
}

bool TK_CalismaYilF::eventFilter(QObject* o, QEvent* e) {
    // Returning true keeps the key from Edit1, which is how a refused character never appears.
    if (o == Edit1 && e->type() == QEvent::KeyPress && YilTusu(static_cast<QKeyEvent*>(e), [this] { IQGrap1Click(); }))
        return true;
    return TZtFormBaseF::eventFilter(o, e);
}

void TK_CalismaYilF::IQGrap1Click() {
    Eylem([this] {
        // After a refusal or a reported failure the dialog stays open, so another year can be
        // tried.
        if (BosCalismaYiliOlustur(s_, Edit1->text())) accept();
    });
}
