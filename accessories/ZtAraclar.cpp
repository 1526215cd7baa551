/*
 * Builds a menu of outside programs from two lists, Sabitler for the fixed entries and Tanimlar
 * for the user's own, and reports clicks by list index. AraclarYukle reads both files into the
 * lists and rebuilds the entries; DosyalariYaz writes the lists back. MenuDuzenle runs the editor,
 * then saves, then rebuilds, in that order, because the rebuild reads the files again.
 */
#include "accessories/ZtAraclar.h"

#include "accessories/BaslikRenk.h"
#include "accessories/K_ZtAracMenuU.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtImageList.h"

#include <QAction>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMenu>

TZtAraclar::TZtAraclar(QObject* Owner) : TZtAraclarArayuz(Owner) {}

QString TZtAraclar::Cevir(const QString& Metin) const { return ZtGenel ? ZtGenel->_(Metin) : Metin; }

QString TZtAraclar::SabitDosya(int ItemNo) const {
    return ItemNo >= 0 && ItemNo < Sabitler.size() ? Sabitler[ItemNo].FileName : QString();
}

QString TZtAraclar::TanimDosya(int ItemNo) const {
    return ItemNo >= 0 && ItemNo < Tanimlar.size() ? Tanimlar[ItemNo].FileName : QString();
}

QList<QAction*> TZtAraclar::Girdiler() const {
    QList<QAction*> l;
    // An entry deleted together with its menu reads as null here and is left out; the separator is
    // included.
    for (const auto& a : girdiler_)
        if (a) l << a;
    return l;
}

void TZtAraclar::dosyaOku(const QString& Dosya, bool Sabit) {
    TAraclarItems l;
    switch (araclar::DosyaOku(Dosya, l)) {
    case araclar::Okuma::Yok:
        return;
    case araclar::Okuma::Bozuk: {
        // kept aside rather than lost; the editor writes the file again
        const QString yedek = Dosya + QStringLiteral(".bak");
        // QFile::rename does not overwrite, so an earlier backup has to go first.
        QFile::remove(yedek);
        if (!QFile::rename(Dosya, yedek)) QFile::remove(Dosya);
        return;
    }
    case araclar::Okuma::Tamam:
        break;
    }
    if (!Sabit) {
        Tanimlar = l;
        return;
    }
    // The file supplies only the program and the shortcut, matched by position; caption, hint and
    // image stay as set in Sabitler. With three fixed entries, a fourth record is ignored.
    for (int i = 0; i < l.size() && i < Sabitler.size(); ++i) {
        Sabitler[i].FileName = l[i].FileName;
        Sabitler[i].ShortCut = l[i].ShortCut;
    }
}

void TZtAraclar::AraclarYukle() {
    if (!FMenuItem) return;
    // Deleting an action also takes it out of the menu; one already gone reads as null, which
    // delete accepts.
    for (const auto& a : girdiler_) delete a.data();
    girdiler_.clear();
    dosyaOku(SbtFileName, true);
    dosyaOku(TnmFileName, false);
    auto girdi = [this](const QString& Ad, const TAraclarItem& it, int No, const QString& Baslik,
                        const QString& Ipucu) {
        auto* a = new TAraclarMenuItem(Baslik, FMenuItem);
        a->setObjectName(Ad);
        a->setToolTip(Ipucu);
        a->setStatusTip(Ipucu);
        a->setShortcut(QKeySequence::fromString(it.ShortCut));
        a->setProperty("FItemNo", No);
        a->setProperty("tag", -1);
        FMenuItem->addAction(a);
        girdiler_ << a;
        return a;
    };
    for (int i = 0; i < Sabitler.size(); ++i) {
        const TAraclarItem& it = Sabitler[i];
        QAction* a = girdi(QStringLiteral("AraclarSabit%1").arg(i), it, i, Cevir(it.Caption), Cevir(it.Hint));
        a->setProperty("ImageIndex", it.ImageIndex);
        if (FImageList && it.ImageIndex >= 0) a->setIcon(QIcon(FImageList->Image(it.ImageIndex)));
        // The index is captured by value and refers to the list as it was at this rebuild, so a
        // changed list needs another AraclarYukle.
        QObject::connect(a, &QAction::triggered, this, [this, i] {
            if (OnSbtClick) OnSbtClick(i);
        });
    }
    if (!Tanimlar.isEmpty()) {
        auto* s = FMenuItem->addSeparator();
        s->setObjectName(QStringLiteral("AraclarAyrac"));
        girdiler_ << s;
    }
    for (int i = 0; i < Tanimlar.size(); ++i) {
        const TAraclarItem& it = Tanimlar[i];
        // The user's own captions and hints are shown as typed, without passing through Cevir.
        QAction* a = girdi(QStringLiteral("AraclarTanim%1").arg(i), it, i, it.Caption, it.Hint);
        int resim = DefaultItemIndex;
        QIcon ikon;
        // An existing program shows its own icon; otherwise the image at DefaultItemIndex is used,
        // if there is an image list and the index is not negative.
        if (QFileInfo(it.FileName).isFile()) ikon = QFileIconProvider().icon(QFileInfo(it.FileName));
        if (!ikon.isNull()) {
            if (FImageList) resim = FImageList->Add(ikon.pixmap(FImageList->Width, FImageList->Height));
        } else if (FImageList && resim >= 0) {
            ikon = QIcon(FImageList->Image(resim));
        }
        a->setProperty("ImageIndex", resim);
        a->setIcon(ikon);
        QObject::connect(a, &QAction::triggered, this, [this, i] {
            if (OnTnmClick) OnTnmClick(i);
        });
    }
}

void TZtAraclar::DosyalariYaz() {
    auto yaz = [this](const QString& Dosya, const TAraclarItems& l) {
        if (Dosya.trimmed().isEmpty()) return;
        // Caught per file, so a failure on the first is reported and the second is still written.
        try {
            araclar::DosyaYaz(Dosya, l);
        } catch (const std::exception& e) {
            if (ZtGenel) ZtGenel->MesajBilgi(QString::fromUtf8(e.what()));
        }
    };
    yaz(SbtFileName, Sabitler);
    yaz(TnmFileName, Tanimlar);
}

void TZtAraclar::MenuDuzenle(TZTFormHeader* Header) {
    {
        TK_ZtAracMenuF f(qobject_cast<QWidget*>(parent()), this);
        BaslikRenkAktar(f.ZTFormHeader1, Header);
        // The result of exec is not looked at: the lists are saved however the dialog was closed.
        // The block destroys the dialog before that.
        f.exec();
    }
    DosyalariYaz();
    AraclarYukle();
}
