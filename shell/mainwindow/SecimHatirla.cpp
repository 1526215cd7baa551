// The remembered choices of report forms: the radio group's item in
// "RadioItem.Ini" (36-byte records) and the check box in "CheckSira.Ini"
// (32-byte records), one record per form name, and the shared button BitBtn1
// a report form borrows to save its radio group.
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "shell/mainwindow/AnaF.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QToolButton>
#include <QtEndian>
#include <stdexcept>

namespace {

QString dosyaYolu(const char* ad) { return (ZtGenel1 ? ZtGenel1->IniDizini() : QString()) + QLatin1String(ad); }

[[noreturn]] void hata(const QFile& f) {
    throw std::runtime_error(
        QStringLiteral("%1 dosyası kullanılamadı: %2").arg(f.fileName(), f.errorString()).toUtf8().toStdString());
}

// A record file opened for reading and writing, made empty when missing.
struct KayitDosyasi {
    QFile f;
    int boyut;
    KayitDosyasi(const char* ad, int Boyut) : f(dosyaYolu(ad)), boyut(Boyut) {
        if (!f.open(QIODevice::ReadWrite)) hata(f);
    }
    // The record of Ad; its index, or the count when there is none.
    int bul(const QString& Ad, QByteArray* kayit = nullptr) {
        QStringDecoder dec("windows-1254");
        const int n = int(f.size() / boyut);
        f.seek(0);
        for (int i = 0; i < n; ++i) {
            const QByteArray r = f.read(boyut);
            if (r.size() != boyut) hata(f);
            const int len = qMin(int(quint8(r[0])), 30);
            if (dec(r.mid(1, len)) == Ad) {
                if (kayit) *kayit = r;
                return i;
            }
        }
        return n;
    }
    void yaz(int i, QByteArray r) {
        if (!f.seek(qint64(i) * boyut) || f.write(r) != boyut || !f.flush()) hata(f);
    }
};

// The name part of a record: the name cut to 30 characters, length-prefixed.
QByteArray adBolumu(const QString& Ad, int boyut) {
    QStringEncoder enc("windows-1254");
    QByteArray b(boyut, '\0');
    const QByteArray ad = QByteArray(enc(Ad.left(30))).left(30);
    b[0] = char(ad.size());
    b.replace(1, ad.size(), ad);
    return b;
}

} // namespace

void TAnaF::BitBtn1Kur() {
    BitBtn1 = new QToolButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setFixedSize(25, 23);
    BitBtn1->setCursor(Qt::PointingHandCursor);
    BitBtn1->hide();
    connect(BitBtn1, &QToolButton::clicked, this, [this] {
        platform::runAtBoundary([this] {
            BitBtn1Click();
            return true;
        });
    });
    // a form freed with the button on it takes it along: the main window makes a new one
    connect(BitBtn1, &QObject::destroyed, this, [this](QObject* o) {
        if (o != BitBtn1) return;
        BitBtn1 = nullptr;
        if (!kapatildi_) BitBtn1Kur();
    });
}

void TAnaF::PopupButton(QWidget* Group) {
    if (!Group || !BitBtn1) return;
    BitBtn1->setParent(Group);
    BitBtn1->move(Group->width() - 30, 10);
    BitBtn1->show();
    BitBtn1->raise();
}

void TAnaF::BitBtnControl() {
    if (!BitBtn1 || !BitBtn1->isVisible()) return;
    BitBtn1->hide();
    BitBtn1->setParent(this);
}

void TAnaF::BitBtn1Click() {
    QWidget* grup = BitBtn1 ? BitBtn1->parentWidget() : nullptr;
    QWidget* form = QApplication::activeModalWidget();
    if (!form) form = QApplication::activeWindow();
    const QString ad = form ? form->objectName() : QString();
    const int indeks = grup ? grup->property("ItemIndex").toInt() : -1;
    BitBtn1->hide();
    BitBtn1->setParent(this);
    KayitDosyasi d("RadioItem.Ini", 36);
    QByteArray r = adBolumu(ad, 36);
    qToLittleEndian<qint32>(indeks, r.data() + 32);
    d.yaz(d.bul(ad), r);
}

void TAnaF::RadioGrYukle(QWidget* Form, QWidget* RGr) {
    KayitDosyasi d("RadioItem.Ini", 36);
    QByteArray r;
    const int n = int(d.f.size() / 36);
    if (Form && RGr && d.bul(Form->objectName(), &r) < n)
        RGr->setProperty("ItemIndex", qFromLittleEndian<qint32>(r.constData() + 32));
    if (BitBtn1) {
        BitBtn1->setParent(this);
        BitBtn1->hide();
    }
}

void TAnaF::CheckSiraKaydet(QWidget* Form, QAbstractButton* Check) {
    if (!Form || !Check) return;
    KayitDosyasi d("CheckSira.Ini", 32);
    QByteArray r = adBolumu(Form->objectName(), 32);
    r[31] = Check->isChecked() ? 1 : 0;
    d.yaz(d.bul(Form->objectName()), r);
}

void TAnaF::CheckSiraYukle(QWidget* Form, QAbstractButton* Check) {
    KayitDosyasi d("CheckSira.Ini", 32);
    QByteArray r;
    const int n = int(d.f.size() / 32);
    if (Form && Check && d.bul(Form->objectName(), &r) < n) Check->setChecked(r[31] != 0);
}
