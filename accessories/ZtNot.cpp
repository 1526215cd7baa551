#include "accessories/ZtNot.h"

#include "accessories/BaslikRenk.h"
#include "accessories/NotListeU.h"
#include "accessories/ZtNot1U.h"
#include "accessories/ZtNot2U.h"
#include "accessories/ZtNotKurallari.h"
#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "ui/controls/ZtFindFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRandomGenerator>
#include <stdexcept>

TZtNot::TZtNot(QObject* Owner) : TZtNotArayuz(Owner) {
    Rastgele = [] { return int(QRandomGenerator::global()->bounded(10000)); };
    FKontrolTimer.setInterval(FKontrolTimerInt);
    QObject::connect(&FKontrolTimer, &QTimer::timeout, this, [this] { Kontrol(); });
}

QString TZtNot::Cevir(const char* Metin) const {
    const QString m = QString::fromUtf8(Metin);
    return ZtGenel ? ZtGenel->_(m) : m;
}

void TZtNot::parentKontrol() const {
    if (!FParentForm) throw std::runtime_error("ParentForm belirtilmemiş...");
}

void TZtNot::SetNotDizini(const QString& Dizin) {
    FNotDizini = Dizin;
    if (!FNotDizini.isEmpty() && !FNotDizini.endsWith(QLatin1Char('/'))) FNotDizini += QLatin1Char('/');
}

void TZtNot::SetActive(bool Value) {
    parentKontrol();
    FActive = Value;
    if (Value)
        FKontrolTimer.start(FKontrolTimerInt);
    else
        FKontrolTimer.stop();
}

void TZtNot::SetKontrolAraligi(int Value) {
    FKontrolTimerInt = Value;
    FKontrolTimer.setInterval(Value);
    if (FActive) FKontrolTimer.start(Value);
}

QString TZtNot::EncodeLineBreak(const QString& Value) { return notlar::EncodeLineBreak(Value); }
QString TZtNot::DecodeLineBreak(const QString& Value) { return notlar::DecodeLineBreak(Value); }

QList<TZtNot1F*> TZtNot::Pencereler() const {
    QList<TZtNot1F*> l;
    if (!FParentForm) return l;
    for (TZtNot1F* f : FParentForm->findChildren<TZtNot1F*>(Qt::FindDirectChildrenOnly))
        if (f->property("tag").toInt() == NotPencereTag) l << f;
    return l;
}

TZtNot1F* TZtNot::Pencere(const QString& Dosya) const {
    for (TZtNot1F* f : Pencereler())
        if (f->Dosya() == Dosya) return f;
    return nullptr;
}

TZtNot1F* TZtNot::pencereAc(const QString& Dosya) {
    auto* f = new TZtNot1F(FParentForm, this);
    f->setWindowTitle(Dosya);
    f->setProperty("tag", NotPencereTag);
    if (!f->Yukle(true)) {
        delete f;
        return nullptr;
    }
    return f;
}

void TZtNot::NotlariYukle() {
    parentKontrol();
    for (TZtNot1F* f : Pencereler()) delete f;
    TZtFindFile bul;
    bul.CurDirectory = FNotDizini;
    bul.FileName = QStringLiteral("*.INI");
    bul.SubFiles = true;
    if (FNotDizini.isEmpty() || !QFileInfo(FNotDizini).isDir()) return;
    bul.ScanFiles(false, true);
    for (const QString& d : bul.Files)
        if (QFileInfo(d).isFile()) pencereAc(d);
}

QString TZtNot::yeniDosya() const {
    return FNotDizini + notlar::DosyaAdi(platform::now(), Rastgele ? Rastgele() : 0);
}

void TZtNot::EskiNotKaydet(const QString& EskiDosya) {
    parentKontrol();
    QFile f(EskiDosya);
    if (!f.exists() || f.size() == 0 || !f.open(QIODevice::ReadOnly)) return;
    const QByteArray veri = f.readAll();
    f.close();
    QList<notlar::TEskiNot> l;
    // a note not written takes the ones written before it back, and the old file stays
    QStringList yazilan;
    bool tamam = notlar::EskiNotlariCoz(veri, l);
    if (tamam) {
        QDir().mkpath(FNotDizini);
        for (const notlar::TEskiNot& n : l) {
            QString ad = yeniDosya();
            for (int i = 0; i < 100 && (QFileInfo::exists(ad) || yazilan.contains(ad)); ++i) ad = yeniDosya();
            notlar::TNotDosyasi d;
            const QTime saat = QTime(0, 0).addMSecs(qint64(n.Saat * 86400000.0 + 0.5) % 86400000);
            d.Ata(QStringLiteral("D_UST"), QString::number(n.Ust));
            d.Ata(QStringLiteral("D_SOL"), QString::number(n.Sol));
            d.Ata(QStringLiteral("D_TARIH"), QString::number(qint64(n.Tarih)));
            d.Ata(QStringLiteral("D_SAAT1"), saat.toString(QStringLiteral("HH")));
            d.Ata(QStringLiteral("D_SAAT2"), saat.toString(QStringLiteral("mm")));
            d.Ata(QStringLiteral("D_ALARM"), n.Alarm ? QStringLiteral("-1") : QStringLiteral("0"));
            d.Ata(QStringLiteral("D_NOT"), notlar::EncodeLineBreak(n.Not));
            try {
                d.Yaz(ad);
                yazilan << ad;
            } catch (const std::exception&) {
                tamam = false;
                break;
            }
        }
    }
    if (!tamam) {
        for (const QString& d : yazilan) QFile::remove(d);
        return;
    }
    QFile::remove(EskiDosya);
}

void TZtNot::TumNotlariKaydet() {
    parentKontrol();
    for (TZtNot1F* f : Pencereler()) {
        if (!QFileInfo::exists(f->Dosya())) continue;
        notlar::TNotDosyasi d;
        if (!d.Oku(f->Dosya())) continue;
        d.Ata(QStringLiteral("D_UST"), QString::number(f->y()));
        d.Ata(QStringLiteral("D_SOL"), QString::number(f->x()));
        try {
            d.Yaz(f->Dosya());
        } catch (const std::exception&) {
        }
    }
}

bool TZtNot::NotDuzenle(const QString& Dosya, TZTFormHeader* Header) {
    parentKontrol();
    TZtNot2F f(FParentForm, this, Dosya, Dosya.isEmpty() ? yeniDosya() : QString());
    BaslikRenkAktar(f.ZTFormHeader1, Header);
    return f.exec() == QDialog::Accepted;
}

void TZtNot::YeniNotEkle(TZTFormHeader* Header) {
    parentKontrol();
    TZtNot2F f(FParentForm, this, {}, yeniDosya());
    BaslikRenkAktar(f.ZTFormHeader1, Header);
    if (f.exec() != QDialog::Accepted) return;
    if (TZtNot1F* p = pencereAc(f.Dosya)) {
        p->move(0, 0);
        p->Goster();
    }
    if (FNotListeForm) FNotListeForm->Doldur();
}

namespace {
void gosterimYaz(const QString& Dosya, bool Goster) {
    notlar::TNotDosyasi d;
    if (!d.Oku(Dosya)) return;
    d.Ata(QStringLiteral("D_GOSTER"), Goster ? QStringLiteral("True") : QStringLiteral("False"));
    try {
        d.Yaz(Dosya);
    } catch (const std::exception&) {
    }
}
} // namespace

void TZtNot::NotlariGizle() {
    parentKontrol();
    for (TZtNot1F* f : Pencereler())
        if (f->isVisible()) {
            f->hide();
            gosterimYaz(f->Dosya(), false);
        }
}

void TZtNot::NotlariGoster() {
    parentKontrol();
    for (TZtNot1F* f : Pencereler())
        if (!f->isVisible()) {
            f->Goster();
            gosterimYaz(f->Dosya(), true);
        }
}

void TZtNot::NotlariListele(TZTFormHeader* Header) {
    parentKontrol();
    TNotListeF f(FParentForm, this);
    BaslikRenkAktar(f.ZTFormHeader1, Header);
    FNotListeForm = &f;
    f.Doldur();
    f.exec();
    FNotListeForm = nullptr;
}

void TZtNot::Kontrol() {
    if (!FActive || !FParentForm) return;
    if (OturumKapali && OturumKapali()) return;
    const QDateTime simdi = platform::now();
    bool caldi = false;
    for (TZtNot1F* f : Pencereler()) {
        if (!f->AlarmVar()) continue;
        const QDate tarih = QDate::fromString(f->LblTarih->text(), notlar::KisaTarih);
        const QTime saat = QTime::fromString(f->LblSaat->text(), notlar::UzunSaat);
        if (!notlar::AlarmZamani(simdi.date(), simdi.time(), tarih, saat)) continue;
        if (!f->isVisible()) {
            f->Goster();
            gosterimYaz(f->Dosya(), true);
        }
        f->BlinkBaslat();
        caldi = true;
    }
    if (caldi && SesCal)
        SesCal(!NotifySoundFile.isEmpty() && QFileInfo::exists(NotifySoundFile) ? NotifySoundFile
                                                                                : QStringLiteral(":/sesler/NOTWAV.wav"));
    if (FNotListeForm) FNotListeForm->Doldur();
}
