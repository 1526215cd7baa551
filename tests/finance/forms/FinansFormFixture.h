#pragma once
// The cash, currency and cheque forms over a fresh year database: the
// administrator logged in, the default settings (currencies on, desk
// "KASA1"), one currency USD (the settings' currency) with today's rate,
// questions answered No unless a test says otherwise, the forms registered
// as the program does.
#include "finance/forms/FinansFormlari.h"
#include "finance/forms/K_KasaTrU.h"
#include "finance/forms/K_KurGosterU.h"
#include "core/general/ZtGenel.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPage.h"
#include "reporting/lists/HazirDizaynlar.h"
#include "reporting/lists/OzelRapU.h"
#include "shell/mainwindow/RaporSecim.h"
#include "tests/platform/report/PdfText.h"
#include "shell/generaldata/Doviz.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "tests/finance/FinansFixture.h"
#include "tests/support/Modal.h"
#include "tests/support/TestHome.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

namespace finansfx {

// The shipped layouts in the program folder and the layout printer
// registered; every preview is caught and read back as its text.
struct Onizlemeler {
    int Sayi = 0;
    QString Metin;
    explicit Onizlemeler(const QString& Klasor) {
        HazirDizaynlariYaz(TZtGenelCmp::ProgramDizini());
        OzelRaporKaydet();
        report::PreviewHook = [this, Klasor](const report::PageStore& s, const QString&,
                                             const QList<report::PreviewAction>&) {
            const QString pdf = Klasor + QStringLiteral("/onizleme%1.pdf").arg(++Sayi);
            report::SavePdf(s, pdf);
            Metin = pdftest::pages(pdf).join(QLatin1Char('\n')).simplified();
        };
    }
    ~Onizlemeler() { report::PreviewHook = nullptr; }
    // A choice file of the settings folder whose default is the layout Dosya of "DefDizayn".
    static void Secim(const char* SecimDosyasi, const char* Dosya) {
        const QString d = TZtGenelCmp::ProgramDizini() + QStringLiteral("DefDizayn/") + QString::fromLatin1(Dosya);
        ozelrapor::ListeYaz(ZtGenel1->IniDizini() + QString::fromLatin1(SecimDosyasi), {{d}, d});
    }
};

class FinansFormTest : public FinansTest {
protected:
    void SetUp() override {
        FinansTest::SetUp();
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        AktifKullanici = QStringLiteral("Yetkili");
        genel.LoginUserName = QStringLiteral("Yetkili");
        calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (1, 'USD', 'Dolar', 30, 30.5)"));
        // today's rate is entered: the rate check asks nothing for today
        calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (100, 1, 'USD', 30, 30.5, ?)"),
                 {bugun});
        // keys drawn by the rules stay clear of the rows the tests write
        calistir(QStringLiteral("ALTER SEQUENCE DOVIZ_GEN RESTART WITH 10"));
        calistir(QStringLiteral("ALTER SEQUENCE DOVIZHR_GEN RESTART WITH 1000"));
        ayar("DVZBRM", "USD");
        cevap = mrNo;  // a question no test expects opens nothing
        FinansFormlariniKaydet();
    }
    void TearDown() override {
        anamenu::KayitlariTemizle();
        hata::FormKayitlariniTemizle();
        doviz::formlar() = {};
        for (bool* b : {&DovizKartiAcik, &KurGirisiAcik, &KurGosterAcik, &KasaTrFAcik, &FormGecisIstendi,
                        &KurGirisYeniKayit, &KurListesiAcik})
            *b = false;
        KurFormGecisi = 0;
        YeniDovizSimgesi.clear();
        YeniKurSimgesi.clear();
        testdb::restoreHome();
        FinansTest::TearDown();
    }
    // Runs f on the next turn of the event loop (a modal window then shows).
    static void sonra(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }
    static QString s(db::DataSet& d, const char* n) { return f(d, n).asString(); }
    // Types into a control that has the focus, then leaves it with Tab.
    static void yaz(QWidget* w, const QString& metin) {
        QApplication::setActiveWindow(w->window());
        w->setFocus();
        if (auto* le = qobject_cast<QLineEdit*>(w)) le->selectAll();
        else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) c->lineEdit()->selectAll();
        QTest::keyClicks(w, metin);
        QTest::keyClick(w, Qt::Key_Tab);
    }
    static void tus(QWidget* w, int key, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QApplication::setActiveWindow(w->window());
        QTest::keyClick(w, Qt::Key(key), m);
    }
};

} // namespace finansfx
