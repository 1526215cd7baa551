#pragma once
// The report form designer's main window for tests: shown offscreen, its
// start-up run, its message boxes and dialogs answered and recorded.
#include "designers/Diyaloglar.h"
#include "designers/FaturaText.h"
#include "designers/InspectorU.h"
#include "designers/RaporDizaynU.h"
#include "designers/RaporBirlestirU.h"
#include "designers/RaporU.h"
#include "designers/ShapeSizeable.h"
#include "designers/YORLRuler.h"
#include "designers/ZTBands.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace tasarimtest {

// Presses this far apart (in the events' time) are never a double click.
inline constexpr int kAra = 1000;

struct Tasarimci {
    std::unique_ptr<tasarim::TRaporDizaynF> w;
    QStringList Mesajlar;           // "title|text" of every message box
    int Cevap = QMessageBox::No;    // the answer to a question
    QStringList Dosyalar;           // answers of the file dialogs, in turn ("" cancels)
    int DosyaSorulari = 0;
    QString SonKlasor;              // the folder the last file dialog started in
    QList<QColor> Renkler;          // answers of the colour dialog
    QList<QFont> Fontlar;

    explicit Tasarimci(const QStringList& Arg = {}, bool Etiket = false) {
        auto& d = tasarim::DiyalogIsleyicileri();
        d.Mesaj = [this](QWidget*, tasarim::MesajTuru, const QString& b, const QString& m, int) {
            Mesajlar << b + QLatin1Char('|') + m;
            return Cevap;
        };
        d.Dosya = [this](QWidget*, bool, const QString& k, const QString&, const QString&) {
            ++DosyaSorulari;
            SonKlasor = k;
            return Dosyalar.isEmpty() ? QString() : Dosyalar.takeFirst();
        };
        d.Renk = [this](QWidget*, QColor& c) {
            if (Renkler.isEmpty()) return false;
            c = Renkler.takeFirst();
            return true;
        };
        d.Font = [this](QWidget*, QFont& f) {
            if (Fontlar.isEmpty()) return false;
            f = Fontlar.takeFirst();
            return true;
        };
        w = std::make_unique<tasarim::TRaporDizaynF>(Arg, nullptr, Etiket);
        w->resize(1400, 1000);
        w->show();
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w.get());
        QTest::qWait(0);
        for (int i = 0; i < 100 && w->Timer1->isActive(); ++i) QTest::qWait(10);
    }
    ~Tasarimci() {
        if (w) {
            w->setDegisti(false);
            w->close();
        }
        w.reset();
        tasarim::DiyalogIsleyicileri() = tasarim::Diyaloglar();
    }

    tasarim::TRaporF* R() const { return w->RaporF; }
    tasarim::TInspectorF* I() const { return w->InspectorF; }
    QWidget* Sayfa() const { return w->RaporF->Panel1; }
    QList<tasarim::TFaturaText*> Ogeler() const { return w->RaporF->Ogeler(); }
    QString L(int n) const { return w->InspectorF->L(n)->text(); }

    // A press at p (in t's coordinates), moves in steps by Fark, and the release.
    static void Surukle(QWidget* t, QPoint p, QPoint Fark, Qt::KeyboardModifiers m = {}, int Adim = 4) {
        const QPoint g0 = t->mapToGlobal(p);
        QTest::mousePress(t, Qt::LeftButton, m, p, kAra);
        QPoint g = g0;
        for (int i = 1; i <= Adim; ++i) {
            g = g0 + Fark * i / Adim;
            QTest::mouseMove(t, t->mapFromGlobal(g));
        }
        QTest::mouseRelease(t, Qt::LeftButton, m, t->mapFromGlobal(g));
    }
    static void Tikla(QWidget* t, QPoint p, Qt::KeyboardModifiers m = {}, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(t, b, m, p, kAra);
    }
    // A new item made with the toolbar's tool on the page (Bant 0) or in a band.
    tasarim::TFaturaText* Yap(bool Veri, QPoint p, int Bant = 0) {
        (Veri ? w->VeriButon : w->MetinButon)->trigger();
        QWidget* hedef = Bant ? static_cast<QWidget*>(R()->ZTBands1->Band(Bant)) : Sayfa();
        Tikla(hedef, p);
        return Ogeler().isEmpty() ? nullptr : Ogeler().last();
    }
    // A band switched on from the page's row of the property panel.
    void BantAc(int n, bool Ac = true) {
        Tikla(Sayfa(), QPoint(700, 1100));
        Satir(n);
        Sec(I()->Combo, Ac ? QStringLiteral("Var") : QStringLiteral("Yok"));
    }
    // Opens the editor of row n by a click on its value label.
    void Satir(int n) { Tikla(I()->L(n), QPoint(2, 2)); }
    // Chooses the entry t of an open choice and presses Enter.
    static void Sec(QComboBox* c, const QString& t) {
        c->setCurrentIndex(c->findText(t));
        QTest::keyClick(c, Qt::Key_Return);
    }
    // Types t into the open text edit and presses Enter.
    void Yaz(const QString& t) {
        I()->Edit->selectAll();
        for (const QChar c : t) {
            if (c.unicode() < 128) QTest::keyClick(I()->Edit, c.toLatin1());
            else QTest::sendKeyEvent(QTest::Click, I()->Edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QTest::keyClick(I()->Edit, Qt::Key_Return);
    }
};

} // namespace tasarimtest
