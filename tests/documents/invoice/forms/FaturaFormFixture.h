#pragma once
// The invoice form reached from the main menu over a fresh year database:
// the main block made, the administrator, the settings row, one account and
// one stock card (the menu's entry guard asks for both), the account, stock,
// cash, bank, cheque and invoice modules, and the forms registered as the
// program registers them. Messages go to the hook: cevaplar in order, then cevap.
#include "tests/support/GridMetni.h"
#include "tests/support/TestHome.h"
#include "accounts/D_CariU.h"
#include "accounts/forms/A_CariAraU.h"
#include "accounts/forms/CariFormlari.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "documents/common/EFaturaMukellef.h"
#include "documents/invoice/D_FaturaU.h"
#include "documents/invoice/forms/FaturaFormlari.h"
#include "documents/invoice/forms/K_FaturaU.h"
#include "finance/D_Banka.h"
#include "finance/D_CekSen.h"
#include "finance/D_Kasa.h"
#include "platform/Clock.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/MesajF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/mainwindow/Program.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "shell/settings/AyarVarsayilan.h"
#include "stock/D_StokU.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/StokFormlari.h"
#include "ui/controls/ZtDBControls.h"
#include "tests/support/Modal.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <map>

namespace faturaformfx {

inline QString U(const char* s) { return QString::fromUtf8(s); }

class FaturaFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        IlkAcilis = true;
        AktifKullanici = QStringLiteral("Yetkili");
        p = std::make_unique<TProgram>();
        ProgramOlustur(*p, {QStringLiteral("-sp")});
        ZtGenel1->FOnMessageHook = [this](bool& accept, TMesajHookType, const QString& text, int& result) {
            mesajlar << text;
            accept = true;
            result = cevaplar.isEmpty() ? cevap : cevaplar.takeFirst();
        };
        ZtGenel1->LoginUserName = QStringLiteral("Yetkili");
        D_Genel->Lumora_DB.setParam(QStringLiteral("Database"),
                                    testdb::freshDatabase(schema::DbKind::Year, dir.path(), QStringLiteral("LUMORA.FDB")));
        D_Genel->Lumora_DB.connect();
        D_Genel->Ayar_Ds.open();
        DefaultAyariYukle(*D_Genel, QStringLiteral("/prg/"));
        for (auto [n, v] : {std::pair{"DVZKUL", "0"}, std::pair{"PARA_SIMGE", "TL"}, std::pair{"DEPOKUL", "0"},
                            std::pair{"SF_FTOTONO", "0"}, std::pair{"AF_FTOTONO", "0"}})
            ayar(n, QString::fromLatin1(v));
        hassasiyet::Oku(D_Genel->Ayar_Ds);
        platform::setClock([] { return QDateTime(QDate(2026, 1, 31), QTime(10, 0)); });
        cariMod = std::make_unique<TD_Cari>();
        kasa = std::make_unique<TD_Kasa>();
        D_Kasa = kasa.get();
        banka = std::make_unique<TD_Banka>();
        D_Banka = banka.get();
        cek = std::make_unique<TD_CekSen>();
        D_CekSen = cek.get();
        stokMod = std::make_unique<TD_Stok>();
        fatura = std::make_unique<TD_Fatura>();
        CariFormlariniKaydet();
        StokFormlariKaydet();
        FaturaFormlariniKaydet();
        anamenu::DurumYenile(p->Ana->menuBar());
        ilkCari = cari("ALICI", "Alıcı Ticaret");
        ilkStok = stok("KALEM", "Kalem", {{"FIYAT_SATIS1", 10.0}, {"FIYAT_ALIS", 6.0}, {"KDV", 20.0}});
    }
    void TearDown() override {
        testmodal::closeActive();
        fatura.reset();
        stokMod.reset();
        cek.reset();
        banka.reset();
        kasa.reset();
        cariMod.reset();
        D_CekSen = nullptr;
        D_Banka = nullptr;
        D_Kasa = nullptr;
        anaf::GizliFormlariBirak();
        anamenu::KayitlariTemizle();
        hata::FormKayitlariniTemizle();
        p.reset();
        platform::setClock({});
        for (bool* b : {&FaturaFormuAktif, &EFaturaKullan, &AlisTarafi, &KopyaFisVar}) *b = false;
        FatDurum = 0;
        FaturaYuklu = 0;
        AcilacakFaturaKodu = 0;
        SecilenCariBlKodu = -1;
        SecilenStokBlKodu = -1;
        AktifKullanici.clear();
        testdb::restoreHome();
    }

    void ayar(const char* n, const QVariant& v) {
        TZtAdQuery& a = D_Genel->Ayar_Ds;
        if (!a.active()) a.open();
        a.edit();
        a.fieldByName(QString::fromLatin1(n)).setValue(v);
        a.post();
        D_Genel->Lumora_DB.Transaction().commitRetaining();
    }
    QVariant sql(const QString& s, const QVariantList& v = {}) { return D_Genel->Lumora_DB.scalar(s, v); }
    void calistir(const QString& s, const QVariantList& v = {}) {
        D_Genel->Lumora_DB.execute(s, v);
        D_Genel->Lumora_DB.Transaction().commitRetaining();
    }
    // A row of Tablo with these columns, and the named extras.
    void satirYaz(const QString& Tablo, QStringList kolon, QVariantList deger, const std::map<QString, QVariant>& diger) {
        for (const auto& [k, v] : diger) {
            if (const int i = kolon.indexOf(k); i >= 0) {
                deger[i] = v;
                continue;
            }
            kolon << k;
            deger << v;
        }
        QStringList soru;
        for (int i = 0; i < kolon.size(); ++i) soru << QStringLiteral("?");
        calistir(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(Tablo, kolon.join(','), soru.join(',')), deger);
    }
    double cari(const QString& kod, const QString& unvan, const std::map<QString, QVariant>& diger = {}) {
        const double n = ++anahtar;
        satirYaz(QStringLiteral("CARI"), {"BLCRKODU", "CARIKODU", "UNVANI", "ADI", "SOYADI", "DVZKUL"},
                 {n, kod, unvan, QStringLiteral("Ali"), QStringLiteral("Veli"), QStringLiteral("0")}, diger);
        return n;
    }
    double stok(const QString& kod, const QString& ad, const std::map<QString, QVariant>& diger = {}) {
        const double n = ++anahtar;
        satirYaz(QStringLiteral("STOK"), {"BLSTKODU", "STOKKODU", "CINSI", "BIRIMI", "DVZKUL", "DEPOKUL", "UYARI"},
                 {n, kod, ad, QStringLiteral("Adet"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")},
                 diger);
        return n;
    }

    // A picture of the form as the user sees it, kept in the test's folder.
    void ekran(QWidget& w, const char* ad) { w.grab().save(dir.filePath(QString::fromLatin1(ad) + QStringLiteral(".png"))); }
    static void sonra(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }
    // Runs Adim on the modal window of class T once it is the one open (a
    // window opened over another, whose opening may turn the event loop
    // first); null after 20 s without it.
    template <class T>
    static void acilinca(std::function<void(T*)> Adim) {
        auto* t = new QTimer(qApp);
        const QDeadlineTimer son(20000);
        QObject::connect(t, &QTimer::timeout, [t, son, Adim] {
            T* f = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!f && !son.hasExpired()) return;
            t->stop();
            t->deleteLater();
            Adim(f);
        });
        t->start(5);
    }
    // Adim on the invoice another form opens, once it is the modal one; then
    // saved under No (Alt+F2) or, with no number, given up, and closed.
    void faturadaKaydet(bool& Acildi, const QString& No, std::function<void(TK_FaturaF&)> Adim) {
        acilinca<TK_FaturaF>([this, &Acildi, No, Adim](TK_FaturaF* k) {
            if (!k) return;
            Acildi = true;
            QApplication::setActiveWindow(k);
            Adim(*k);
            if (!No.isEmpty()) {
                k->DBEditFATURA_NO->setFocus();
                k->DBEditFATURA_NO->selectAll();
                QTest::keyClicks(k->DBEditFATURA_NO, No);
                QTest::keyClick(k, Qt::Key_F2, Qt::AltModifier);
                EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
            }
            if (h().active() && h().editing()) cevaplar = {mrNo, mrYes};
            k->close();
            if (k->isVisible()) k->hide();
        });
    }
    static TK_FaturaF* form() { return qobject_cast<TK_FaturaF*>(QApplication::activeModalWidget()); }
    static db::DataSet& h() { return D_Fatura->Fatura_Ds; }
    static QString m(db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)).asString(); }

    // Opens the form by the menu item and runs Adim on it; the form is then
    // closed, a pending document (Baslik in edit) given up without saving.
    template <class Form>
    void formdaAc(const char* Oge, db::DataSet& (*Baslik)(), std::function<void(Form&)> Adim) {
        bool calisti = false;
        sonra([&] {
            Form* f = qobject_cast<Form*>(QApplication::activeModalWidget());
            if (!f) {
                QWidget* w = QApplication::activeModalWidget();
                ADD_FAILURE() << "open instead of the form: " << (w ? w->metaObject()->className() : "nothing") << " "
                              << mesajlar.join('|').toStdString();
                return (void)testmodal::closeActive();
            }
            calisti = true;
            QApplication::setActiveWindow(f);
            Adim(*f);
            for (const QString& s : mesajlar) EXPECT_FALSE(s.contains(U("Programda bir hata"))) << s.toStdString();
            if (!f->isVisible()) return;
            if (Baslik().active() && Baslik().editing()) cevaplar = {mrNo, mrYes};
            f->close();
            if (f->isVisible()) f->hide();
        });
        ASSERT_TRUE(p->Ana->MenuCalistir(QString::fromLatin1(Oge)));
        EXPECT_TRUE(calisti) << Oge;
    }
    // Opens a list form by the menu item and runs Adim on it; the list is then closed.
    template <class Liste>
    void listedeAc(const char* Oge, std::function<void(Liste&)> Adim) {
        bool calisti = false;
        sonra([&] {
            auto* f = testmodal::active<Liste>();
            if (!f) {
                ADD_FAILURE() << "the list did not open " << mesajlar.join('|').toStdString();
                return (void)testmodal::closeActive();
            }
            calisti = true;
            QApplication::setActiveWindow(f);
            Adim(*f);
            if (f->isVisible()) f->reject();
        });
        ASSERT_TRUE(p->Ana->MenuCalistir(QString::fromLatin1(Oge)));
        EXPECT_TRUE(calisti) << Oge;
    }
    void formda(const char* Oge, std::function<void(TK_FaturaF&)> Adim) {
        formdaAc<TK_FaturaF>(Oge, &FaturaFormTest::h, std::move(Adim));
    }
    // Presses F5 on the form and picks the account of that code in the search.
    void cariSec(QWidget& f, const QString& kod) {
        cariSecilince(kod);
        QTest::keyClick(&f, Qt::Key_F5);
        QApplication::setActiveWindow(&f);
    }
    // The account search about to open picks the account of that code.
    static void cariSecilince(const QString& kod) {
        sonra([kod] {
            auto* a = testmodal::active<TA_CariAraF>();
            if (!a) return;
            QApplication::setActiveWindow(a);
            QTest::keyClicks(a->Edit2, kod);
            QTest::keyClick(a->Edit2, Qt::Key_Return);
            // no single hit: the search is closed, not left open
            if (QApplication::activeModalWidget() == a) a->reject();
        });
    }
    // Enter in a header edit: it moves on as Tab once the event loop turns.
    static void enter(QWidget* w) {
        QTest::keyClick(w, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Keys typed into the line grid (its cell editor once it opens).
    static QWidget* gridOdak(QWidget* Grid) { return gridfx::odak(Grid); }
    static void gridYaz(QWidget* Grid, const QString& t) { gridfx::yaz(Grid, t); }
    static void gridTus(QWidget* Grid, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { gridfx::tus(Grid, k, m); }
    // An item of a drop-down list chosen as the user chooses it.
    static void sec(QComboBox* c, const QString& t) {
        const int i = c->findText(t);
        ASSERT_GE(i, 0) << t.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    static QStringList ogeler(QComboBox* c) {
        QStringList r;
        for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
        return r;
    }
    // A click on a check box's indicator, which a wide box's centre misses.
    static void tikla(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }
    // A key pressed where the focus is on the form.
    static void tus(TK_FaturaF& f, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w && f.isAncestorOf(w) ? w : &f, k, m);
    }

    QTemporaryDir dir;
    std::unique_ptr<TProgram> p;
    std::unique_ptr<TD_Cari> cariMod;
    std::unique_ptr<TD_Kasa> kasa;
    std::unique_ptr<TD_Banka> banka;
    std::unique_ptr<TD_CekSen> cek;
    std::unique_ptr<TD_Stok> stokMod;
    std::unique_ptr<TD_Fatura> fatura;
    QStringList mesajlar;
    QList<int> cevaplar;
    int cevap = mrYes;
    int anahtar = 100;
    double ilkCari = 0, ilkStok = 0;
};

} // namespace faturaformfx
