#pragma once
// What the designer tests share: the designer registered and opened through
// "Tasarla" of the report list on a design file, the question boxes and file
// dialogs answered, messages recorded, and the user's hand on the stage (a
// palette object laid into a band, a drag, an inspector row given a value).
#include "platform/print/Printers.h"
#include "reporting/designer/DizaynAnaF.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/RaporListesi.h"
#include "reporting/engine/RaporSecU.h"
#include "tests/support/Modal.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace dizayntest {

using namespace rapor;
namespace pp = platform::printers;

inline QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The user's hand on the report list and the designer.
struct Eller {
    // The report list with one row naming the design; "Tasarla" opens the
    // designer, act runs on it, then it is closed.
    static void tasarla(TZtRapor& r, const QString& liste, const QString& design,
                        const std::function<void(TDizaynAnaF&)>& act) {
        TRaporListesi l;
        l.Satirlar = {design + QStringLiteral("|Rapor")};
        l.Kaydet(liste);
        TRaporSecF f(&r, false);
        f.FFileName = liste;
        f.FVarsayilan = design;
        f.FormShow();
        f.show();
        f.ListViewRaporlar->setCurrentItem(f.ListViewRaporlar->topLevelItem(1));
        bool ran = false;
        testmodal::whenOpen<TDizaynAnaF>([&](TDizaynAnaF* d) {
            ran = true;
            QApplication::setActiveWindow(d);
            d->DsnStage1->setFocus();
            act(*d);
            if (d->isVisible()) d->close();
            if (d->isVisible()) d->reject();
        });
        QTest::mouseClick(f.ButtonTasarla, Qt::LeftButton);
        EXPECT_TRUE(ran);
    }
    // Types the text key by key (Turkish letters too).
    static void yaz(QWidget* w, const QString& text) {
        for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), {});
    }
    // Drags from a point of w by the distance, in small moves.
    static void drag(QWidget* w, QPoint from, QPoint by) {
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        const QPointF global = w->mapToGlobal(QPointF(from)); // the screen does not move with the control
        for (int i = 1; i <= 4; ++i) {
            QMouseEvent m(QEvent::MouseMove, QPointF(from + by * i / 4), global + QPointF(by * i / 4),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w, &m);
        }
        QTest::mouseRelease(w, Qt::LeftButton, {}, from + by);
    }
    static QWidget* band(TDizaynAnaF& d) { return d.Oge(QStringLiteral("DetailBand1")); }
    // Lays a palette object into the band at the point.
    static TDsnOge* lay(TDizaynAnaF& d, const char* tmpl, QPoint at) {
        QToolButton* b = d.findChild<QToolButton*>(QStringLiteral("Btn") + QString::fromLatin1(tmpl));
        EXPECT_NE(b, nullptr) << tmpl;
        QTest::mouseClick(b, Qt::LeftButton);
        const int before = int(d.findChildren<TDsnOge*>().size());
        QTest::mouseClick(band(d), Qt::LeftButton, {}, at);
        EXPECT_EQ(int(d.findChildren<TDsnOge*>().size()), before + 1) << tmpl;
        return d.Secili().value(0);
    }
    // Chooses the inspector row with the caption and gives its editor a value.
    static void row(TDizaynAnaF& d, const QString& caption, const QString& value) {
        int i = 0;
        for (; i < d.Satirlar().size(); ++i)
            if (d.Satirlar()[i].Baslik == caption) break;
        ASSERT_LT(i, d.Satirlar().size()) << caption.toStdString();
        QTest::mouseClick(d.PaintBox1, Qt::LeftButton, {}, QPoint(30, i * 20 + 10));
        QWidget* ed = d.AktifEditor();
        ASSERT_NE(ed, nullptr);
        if (auto* e = qobject_cast<QLineEdit*>(ed)) {
            e->selectAll();
            yaz(e, value);
            QTest::keyClick(e, Qt::Key_Return);
        } else if (auto* c = qobject_cast<QComboBox*>(ed)) {
            c->setCurrentIndex(c->findText(value));
            emit c->activated(c->currentIndex());
        }
        QApplication::processEvents(); // what the edit queued (the refresh after a re-registration)
    }
};

class DizaynTest : public ::testing::Test, public Eller {
protected:
    QTemporaryDir dir;
    TZtRapor r;
    QStringList mesajlar;
    QList<int> cevaplar; // the answers of the question boxes, in order
    QString kaydetAdi;   // what the save dialog gives

    void SetUp() override {
        RaporDizayneriKaydet();
        pp::InstallStandIns({{QStringLiteral("Lazer"), dir.filePath("lazer")}});
        TZtRapor::MesajGoster = [this](const QString& m, const QString&) { mesajlar << m; };
        TDizaynAnaF::Soru = [this](const QString&, const QString&, int) {
            return cevaplar.isEmpty() ? int(QMessageBox::No) : cevaplar.takeFirst();
        };
        TDizaynAnaF::DosyaSor = [this](QWidget*, bool) { return kaydetAdi; };
    }
    void TearDown() override {
        TZtRapor::MesajGoster = nullptr;
        TDizaynAnaF::Soru = nullptr;
        TDizaynAnaF::DosyaSor = nullptr;
        Kayit().Dizayner = nullptr;
        pp::RemoveStandIns();
    }
    void tasarla(const QString& design, const std::function<void(TDizaynAnaF&)>& act) {
        Eller::tasarla(r, dir.filePath("liste.ini"), design, act);
    }
};

} // namespace dizayntest
