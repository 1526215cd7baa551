// The demo company: its records made twice from one seed are the same, every
// balance, quantity and cash total is the sum of the movements its documents
// wrote, and after the first login the lists and the balances report open on
// it; screenshots of the main window and three lists go to the test's folder.
#include "tests/shell/GirisFixture.h"

#include "accounts/forms/F_BakiyeU.h"
#include "apps/Lumora7/Kayitlar.h"
#include "company/K_PasswordU.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/Transaction.h"
#include "platform/script/ScriptEngine.h"
#include "reporting/script/ZtPascalScriptU.h"
#include "reporting/frame/ListeFormu.h"
#include "scripts/DemoKayitlari.h"
#include "shell/menu/AnaMenu.h"
#include "accounts/forms/A_CariAraU.h"
#include "accounts/D_CariU.h"
#include "documents/invoice/D_FaturaU.h"
#include "documents/forms/BelgeYazdir.h"
#include "documents/invoice/forms/K_FaturaU.h"
#include "platform/report/ReportPage.h"
#include "platform/report/ReportOutput.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/services/Klasor.h"
#include "reporting/lists/HazirDizaynlar.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/GridMetni.h"
#include "ui/grid/ZTRXDBGrid.h"
#include "shell/settings/AyarIni.h"
#include "shell/settings/AyarVarsayilan.h"
#include "tests/support/Modal.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Today, within the demo's year, so that the lists' default periods hold its records.
const QDate kBugun = QDate::currentDate().year() == girisfx::kYil ? QDate::currentDate() : QDate(girisfx::kYil, 12, 31);

// The year database of a demo folder, read on a connection of its own.
struct Yil {
    db::Connection c;
    explicit Yil(const QString& Dosya) {
        c.setParam(QStringLiteral("Database"), Dosya);
        c.connect();
    }
    ~Yil() {
        c.defaultTransaction().commit();
        c.disconnect();
    }
    QVariant deger(const QString& s) { return c.scalar(s); }
    double sayi(const char* s) { return deger(QString::fromUtf8(s)).toDouble(); }
    // Every row of the statement as one text, in order.
    QStringList satirlar(const QString& s) {
        QStringList r;
        db::SqlQuery q(c, &c.defaultTransaction());
        q.setSql(s);
        q.open();
        for (; !q.eof(); q.next()) {
            QStringList alan;
            for (int i = 0; i < q.fieldCount(); ++i) alan << q.field(i).asString();
            r << alan.join(QLatin1Char('|'));
        }
        return r;
    }
};

class Demo : public girisfx::GirisTest {
protected:
    void SetUp() override {
        GirisTest::SetUp();
        LumoraKayitlari();
    }
    void TearDown() override {
        if (p && p->Ana) p->Ana->hide();
        anaf::GizliFormlariBirak();
        p.reset();
        anaf::ModulKayitlariniTemizle();
        anamenu::KayitlariTemizle();
        anaf::FiltreFormuOlustur = nullptr;
        zps::TZtPascalScript::IzinliProgramlar.clear();
        GirisTest::TearDown();
    }
    // The demo folder with its records under Veri; the year database's path.
    QString demoKur(const QString& Veri) {
        TZtTessaroGenelCmp genel;
        auto* onceki = ZtGenel1;
        ZtGenel1 = &genel;
        QString yol;
        TDemoSecenekleri s;
        s.Bugun = kBugun;
        EXPECT_TRUE(DemoVerisiKur(Veri, girisfx::sablonlar(Veri + QStringLiteral("-tpl")), girisfx::kYil,
                                  [&](const QString& Dosya) {
                                      yol = Dosya;
                                      sonuc = DemoKayitlariYaz(Dosya, s);
                                  }));
        ZtGenel1 = onceki;
        return yol;
    }
    // The administrator's first login on the demo folder, as YolTest logs in.
    // Once runs on the company list before the login.
    void girisYap(const std::function<void(db::Connection& SirketDB)>& Once = {}) {
        demoKur(dir.filePath(QStringLiteral("Data")));
        if (Once) {
            db::Connection c;
            c.setParam(QStringLiteral("Database"), dir.filePath(QStringLiteral("Data/SIRKET.FDB")));
            c.connect();
            Once(c);
            c.defaultTransaction().commit();
            c.disconnect();
        }
        baslat();
        OturumParcalariniKaydet();
        secimiKaydet();
        anaf::GirisFormuAc = [this] {
            TK_PasswordF& f = yeniForm();
            f.EditPass->setText(ayarini::VarsayilanADPSW);
            f.IQGrap1Click();
        };
        p->Ana->show();
        p->Ana->activateWindow();
        p->Ana->ErtelenmisBaslangic();
        ASSERT_TRUE(D_Genel->Lumora_DB.Connected()) << mesajlar.join('\n').toStdString();
    }
    // The picture of a window in the test's folder (and in DEMO_GORUNTULERI
    // when that names a folder, to look at them).
    void resim(QWidget* w, const QString& ad) {
        const QPixmap p = w->grab();
        EXPECT_FALSE(p.isNull()) << ad.toStdString();
        EXPECT_TRUE(p.save(dir.filePath(ad))) << ad.toStdString();
        const QString disari = qEnvironmentVariable("DEMO_GORUNTULERI");
        if (!disari.isEmpty() && QDir().mkpath(disari)) p.save(disari + QLatin1Char('/') + ad);
    }
    // The list of a menu item: its "Filtrele" (F2) lists, Is runs on it, then it closes.
    void liste(const char* Menu, const std::function<void(QWidget*)>& Is) {
        QAction* a = p->Ana->menuBar()->findChild<QAction*>(QString::fromLatin1(Menu));
        ASSERT_TRUE(a) << Menu;
        ASSERT_TRUE(a->isEnabled()) << Menu;
        bool acildi = false;
        QTimer::singleShot(0, qApp, [&] {
            QWidget* m = QApplication::activeModalWidget();
            auto* filtrele = m ? m->findChild<QAction*>(QStringLiteral("Filtrele")) : nullptr;
            EXPECT_TRUE(filtrele) << Menu << " " << (m ? m->metaObject()->className() : "no modal window") << " "
                                  << mesajlar.join('|').toStdString();
            if (!filtrele) {
                if (m) m->close();
                return;
            }
            acildi = true;
            filtrele->trigger();
            QApplication::processEvents();
            Is(m);
            m->close();
        });
        a->trigger();
        EXPECT_TRUE(acildi) << Menu;
    }
    // The rows the list's main grid shows.
    static int satirSayisi(QWidget* Liste) {
        auto* g = Liste->findChild<QAbstractItemView*>(QStringLiteral("ZTRXDBGrid1"));
        EXPECT_TRUE(g && g->model());
        if (!g || !g->model()) return -1;
        while (g->model()->canFetchMore({})) g->model()->fetchMore({});
        return g->model()->rowCount();
    }
    TDemoSonucu sonuc;
};

// What the documents and cards hold, without the keys the generators gave
// and the record times.
QStringList parmakIzi(Yil& y) {
    QStringList r;
    r << y.satirlar(QStringLiteral("SELECT CARIKODU, UNVANI, GRUBU, VERGI_NO, IL1, KPB_KLIM FROM CARI ORDER BY CARIKODU"));
    r << y.satirlar(QStringLiteral("SELECT STOKKODU, CINSI, BARKODU, KDV, FIYAT_ALIS, FIYAT_SATIS1 FROM STOK ORDER BY STOKKODU"));
    r << y.satirlar(QStringLiteral("SELECT FATURA_NO, TARIHI, CARIKODU, ALIS_SATIS, TOPLAM_GENEL, TOPLAM_KDV FROM FATURA "
                                   "ORDER BY TARIHI, FATURA_NO"));
    r << y.satirlar(QStringLiteral("SELECT C.CARIKODU, H.TARIHI, H.IS_TURU, H.KPB_BTUT, H.KPB_ATUT FROM CARIHR H JOIN CARI C "
                                   "ON C.BLCRKODU = H.BLCRKODU ORDER BY C.CARIKODU, H.TARIHI, H.KPB_BTUT, H.KPB_ATUT"));
    r << y.satirlar(QStringLiteral("SELECT S.STOKKODU, H.TARIHI, H.IS_TURU, H.MIKTARI, H.DEPOADI FROM STOKHR H JOIN STOK S "
                                   "ON S.BLSTKODU = H.BLSTKODU ORDER BY S.STOKKODU, H.TARIHI, H.IS_TURU, H.MIKTARI, H.DEPOADI"));
    r << y.satirlar(QStringLiteral("SELECT EVRAK_TURU, EVRAK_DURUMU, EVRAK_NO, KPB_TUTAR FROM CEKSENET ORDER BY EVRAK_NO"));
    return r;
}

TEST_F(Demo, OneSeedGivesTheSameRecordsAndEveryTotalIsTheSumOfItsMovements) {
    const QString yol = demoKur(dir.filePath(QStringLiteral("Data")));
    ASSERT_FALSE(yol.isEmpty());
    EXPECT_TRUE(sonuc.Uyarilar.isEmpty()) << sonuc.Uyarilar.join('\n').toStdString();
    const QString ikinci = demoKur(dir.filePath(QStringLiteral("Data2")));
    Yil y(yol), y2(ikinci);
    EXPECT_EQ(parmakIzi(y), parmakIzi(y2));

    // what a new user finds in it
    EXPECT_GE(y.sayi("SELECT COUNT(*) FROM CARI"), 60);
    EXPECT_GE(y.sayi("SELECT COUNT(DISTINCT GRUBU) FROM CARI"), 3);
    EXPECT_GE(y.sayi("SELECT COUNT(*) FROM STOK"), 250);
    EXPECT_EQ(y.sayi("SELECT COUNT(*) FROM DEPO"), 2);
    EXPECT_EQ(y.sayi("SELECT COUNT(DISTINCT DEPOADI) FROM STOKHR"), 2);
    EXPECT_EQ(y.satirlar(QStringLiteral("SELECT DISTINCT CAST(KDV_ORANI AS INTEGER) FROM FATURA_KDV ORDER BY 1")),
              (QStringList{"1", "10", "20"}));
    EXPECT_GT(y.sayi("SELECT COUNT(*) FROM FATURA WHERE ALIS_SATIS = '0'"), 50);
    EXPECT_GT(y.sayi("SELECT COUNT(*) FROM FATURA WHERE ALIS_SATIS = '1'"), 10);
    EXPECT_GT(y.sayi("SELECT COUNT(*) FROM FATURAHR WHERE ISK_TUTAR1 > 0"), 0) << "discounted lines";
    EXPECT_EQ(y.sayi("SELECT COUNT(*) FROM FATURA WHERE DVZBRM = 'USD' AND DVZKUL = '1'"), 1);
    EXPECT_GT(y.sayi("SELECT MIN(K.DVZ_ALIS) FROM FATURAKUR K JOIN FATURA F ON F.BLFTKODU = K.BLFTKODU "
                     "WHERE F.DVZBRM = 'USD' AND K.DVZBRM = 'USD'"),
              30);
    EXPECT_EQ(y.sayi("SELECT COUNT(*) FROM FATURA F WHERE NOT EXISTS (SELECT 1 FROM DOVIZHR D WHERE D.SIMGE = 'USD' "
                     "AND D.TARIH = F.TARIHI)"),
              0)
        << "a rate for every invoice's day";
    EXPECT_GT(y.sayi("SELECT COUNT(*) FROM IRSALIYE WHERE FATURALANDI = '1'"), 0);
    EXPECT_EQ(y.sayi("SELECT COUNT(*) FROM IRSALIYE WHERE STOKHR_ISLE = '1'"), y.sayi("SELECT COUNT(*) FROM IRSALIYE"))
        << "the notes move the goods";
    EXPECT_GT(y.sayi("SELECT COUNT(*) FROM IRSALIYE WHERE FATURALANDI = '0'"), 0);
    EXPECT_EQ(y.sayi("SELECT COUNT(*) FROM SIPARIS"), 1);
    EXPECT_EQ(y.sayi("SELECT COUNT(*) FROM TEKLIF"), 1);
    EXPECT_GT(y.sayi("SELECT COUNT(*) FROM KASAHR"), 10);
    EXPECT_GT(y.sayi("SELECT COUNT(*) FROM BANKAHR"), 5);
    EXPECT_GE(y.sayi("SELECT COUNT(DISTINCT EVRAK_DURUMU) FROM CEKSENET"), 4);
    EXPECT_GE(y.sayi("SELECT COUNT(DISTINCT EVRAK_TURU) FROM CEKSENET"), 3);
    EXPECT_GT(y.sayi("SELECT COUNT(*) FROM CARIHR WHERE TAKSIT = '1'"), 2) << "the instalments";
    EXPECT_EQ(y.sayi("SELECT COUNT(*) FROM URETIM"), 1);
    EXPECT_GT(y.sayi("SELECT COUNT(*) FROM STOKHR WHERE ENTEGRASYON STARTING WITH 'URT'"), 0) << "the run's rows";

    // every invoice that posts to its account wrote one movement of its total
    EXPECT_EQ(y.satirlar(QStringLiteral(
                  "SELECT F.FATURA_NO, F.TOPLAM_GENEL, H.KPB_BTUT + H.KPB_ATUT FROM FATURA F LEFT JOIN CARIHR H "
                  "ON H.BLCHKODU = F.BLCHKODU1 WHERE F.CARIHR_ISLE = '1' AND (H.BLCHKODU IS NULL OR "
                  "ABS(H.KPB_BTUT + H.KPB_ATUT - F.TOPLAM_GENEL) > 0.005)")),
              QStringList{});
    // every stock line of a document that posts stock wrote its quantity
    EXPECT_EQ(y.satirlar(QStringLiteral(
                  "SELECT F.FATURA_NO, L.STOKKODU, L.MIKTARI AS SATIR, S.MIKTARI AS HAREKET FROM FATURAHR L JOIN FATURA F ON F.BLFTKODU = L.BLFTKODU "
                  "LEFT JOIN STOKHR S ON S.BLSHKODU = L.BLSHKODU WHERE F.STOKHR_ISLE = '1' AND L.BLSTKODU > 0 "
                  "AND (S.BLSHKODU IS NULL OR S.MIKTARI <> L.MIKTARI)")),
              QStringList{});
    EXPECT_EQ(y.satirlar(QStringLiteral(
                  "SELECT I.IRSALIYE_NO, L.STOKKODU FROM IRSALIYEHR L JOIN IRSALIYE I ON I.BLIRKODU = L.BLIRKODU "
                  "LEFT JOIN STOKHR S ON S.BLSHKODU = L.BLSHKODU WHERE I.STOKHR_ISLE = '1' AND L.BLSTKODU > 0 AND (S.BLSHKODU IS NULL OR "
                  "S.MIKTARI <> L.MIKTARI)")),
              QStringList{});
    // a card's quantity in the program's own sum is what its movements add up to
    EXPECT_EQ(y.satirlar(QStringLiteral(
                  "SELECT S.STOKKODU, P.KALAN_MIK, (SELECT SUM(KPB_GMIK - KPB_CMIK) FROM STOKHR H WHERE H.BLSTKODU = S.BLSTKODU) "
                  "FROM STOK S LEFT JOIN STOKHAREKETTOPLA(S.BLSTKODU, 0, 3) P ON 1 = 1 WHERE ABS(COALESCE(P.KALAN_MIK, 0) - "
                  "COALESCE((SELECT SUM(KPB_GMIK - KPB_CMIK) FROM STOKHR H WHERE H.BLSTKODU = S.BLSTKODU), 0)) > 0.0005")),
              QStringList{});
    EXPECT_EQ(y.sayi("SELECT COUNT(*) FROM STOK S WHERE (SELECT SUM(KPB_GMIK - KPB_CMIK) FROM STOKHR H WHERE "
                     "H.BLSTKODU = S.BLSTKODU) < 0"),
              0)
        << "no card goes below zero";
    // cash: every cash-paid account movement has its cash row of the same amount
    EXPECT_EQ(y.satirlar(QStringLiteral(
                  "SELECT H.BLCHKODU, H.TUTAR FROM CARIHR H LEFT JOIN KASAHR K ON K.BLCHKODU = H.BLCHKODU "
                  "WHERE H.IS_TURU = 'Nakit' AND (K.BLKHKODU IS NULL OR ABS(K.KPB_TUTAR - H.TUTAR) > 0.005)")),
              QStringList{});
    EXPECT_EQ(y.satirlar(QStringLiteral(
                  "SELECT H.BLCHKODU, H.TUTAR FROM CARIHR H LEFT JOIN BANKAHR B ON B.BLCHKODU = H.BLCHKODU "
                  "WHERE H.IS_TURU = 'Havale' AND (B.BLBHKODU IS NULL OR ABS(B.TUTARI - H.TUTAR) > 0.005)")),
              QStringList{});
    // an account's balance in the program's procedure is the sum of its movements
    EXPECT_EQ(y.satirlar(QStringLiteral(
                  "SELECT C.CARIKODU FROM CARI C LEFT JOIN CRBKYKPBUST(C.BLCRKODU, 'WHERE BLCRKODU = ' || "
                  "CAST(C.BLCRKODU AS INTEGER), 2) P ON 1 = 1 WHERE ABS(P.BORC - P.ALACAK - COALESCE((SELECT "
                  "SUM(KPB_BTUT - KPB_ATUT) FROM CARIHR H WHERE H.BLCRKODU = C.BLCRKODU), 0)) > 0.005")),
              QStringList{});
}

TEST_F(Demo, AfterTheFirstLoginTheListsAndTheBalancesReportOpenOnIt) {
    girisYap();
    if (HasFatalFailure()) return;
    QApplication::processEvents();
    resim(p->Ana.get(), QStringLiteral("ana-pencere.png"));
    const struct {
        const char* menu;
        const char* resim;
        int enAz;  // rows the list shows at least
    } listeler[] = {
        {"CariKartArama1", "cari-kartlar.png", 61},
        {"EskiKartlar1", "stok-kartlari.png", 253},
        {"FaturaDkm1", "fatura-dokumu.png", 20},
    };
    for (const auto& l : listeler) {
        SCOPED_TRACE(l.menu);
        liste(l.menu, [&](QWidget* r) {
            auto* lf = qobject_cast<TListeFormF*>(r);
            const int satir = lf && lf->ListeSorgusu() ? lf->ListeSorgusu()->recordCount() : satirSayisi(r);
            EXPECT_GE(satir, l.enAz) << mesajlar.join('|').toStdString();
            resim(r, QString::fromLatin1(l.resim));
        });
    }
    // the balances report: its local totals are the sums of the movements,
    // open instalments and the currency postings of the dollar account apart
    const QString kosul = QStringLiteral(" FROM CARIHR WHERE COALESCE(TAKSIT, '0') <> '1' AND "
                                         "(COALESCE(DVZKUL, '') <> '1' OR COALESCE(DVZ_HSISLE, '') <> '1')");
    const double borc = D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT SUM(SAYIYUVARLA(KPB_BTUT, 2, 0))") + kosul).toDouble();
    const double alacak = D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT SUM(SAYIYUVARLA(KPB_ATUT, 2, 0))") + kosul).toDouble();
    ASSERT_GT(borc, 0);
    liste("CariBakiyelerListesi1", [&](QWidget* r) {
        auto* b = qobject_cast<TF_BakiyeF*>(r);
        ASSERT_TRUE(b);
        EXPECT_GE(b->Bky_Q.recordCount(), 50);
        bool yerel = false;
        for (b->Alt_T.first(); !b->Alt_T.eof(); b->Alt_T.next()) {
            if (b->Alt_T.fieldByName(QStringLiteral("HESAP_TURU")).asString() != QLatin1String("TL")) continue;
            yerel = true;
            // the accounts' debits and credits, and the net of their balances
            EXPECT_NEAR(b->Alt_T.fieldByName(QStringLiteral("CARI_BORC")).asFloat(), borc, 0.01);
            EXPECT_NEAR(b->Alt_T.fieldByName(QStringLiteral("CARI_ALACAK")).asFloat(), alacak, 0.01);
            EXPECT_NEAR(b->Alt_T.fieldByName(QStringLiteral("TPL_BRC")).asFloat() -
                            b->Alt_T.fieldByName(QStringLiteral("TPL_ALC")).asFloat(),
                        borc - alacak, 0.01);
        }
        EXPECT_TRUE(yerel) << "the local money's totals row";
        resim(r, QStringLiteral("cari-bakiyeler.png"));
    });
}

// The company's program list reaches the scripts at the login, and a session's end takes it away.
TEST_F(Demo, AScriptStartsOnlyTheProgramsItsCompanyLists) {
    const QString isaret = dir.filePath(QStringLiteral("calisti"));
    girisYap([](db::Connection& c) { c.execute(QStringLiteral("UPDATE SIRKET SET BETIK_PROGRAMLARI = '/bin/true\nsh'")); });
    if (HasFatalFailure()) return;
    EXPECT_EQ(zps::TZtPascalScript::IzinliProgramlar, QStringList{QFileInfo(QStringLiteral("/bin/true")).canonicalFilePath()});
    zps::TZtPascalScript host;
    host.SetComponent(ZtGenel1, nullptr);
    auto kos = [&](const QString& Govde) {
        const zps::TCompileResult r = host.Compile(QStringLiteral("procedure P;\nbegin\n") + Govde + QStringLiteral("\nend;\n"));
        EXPECT_TRUE(r.Compile) << r.HataMsg.toStdString();
        return r.Compile && host.CallProc(QStringLiteral("P"), {});
    };
    const QString yoksaHata = QStringLiteral("if not ShellExecAndWait(%1, '') then raise Exception.Create('olmadi');");
    EXPECT_TRUE(kos(yoksaHata.arg(QStringLiteral("'/bin/true'"))));
    // the bare name of the list and a program that is not in it
    EXPECT_FALSE(kos(yoksaHata.arg(QStringLiteral("'sh'"))));
    EXPECT_FALSE(kos(QStringLiteral("ShellExecAndWait('/bin/sh', '-c \"touch %1\"');").arg(isaret)));
    EXPECT_FALSE(QFileInfo::exists(isaret));
    anaf::OturumOlayi(0);
    EXPECT_TRUE(zps::TZtPascalScript::IzinliProgramlar.isEmpty());
    EXPECT_FALSE(kos(yoksaHata.arg(QStringLiteral("'/bin/true'"))));
}

// The road on the demo: a sales invoice of three lines typed on the form
// from the menu (the new line starts at the barcode), saved with Alt+F2 and
// previewed with F4 on the shipped layout; without the layout F4 says which
// file is missing. Then the new invoice is found through the "Raporlar" menu.
TEST_F(Demo, ASalesInvoiceOfThreeLinesIsPreviewedAndFoundFromTheReportMenu) {
    girisYap();
    if (HasFatalFailure()) return;
    auto sql = [](const QString& s) { return D_Genel->Lumora_DB.scalar(s); };
    const QString cari = sql(QStringLiteral("SELECT FIRST 1 UNVANI FROM CARI WHERE CARIKODU STARTING WITH 'M' ORDER BY CARIKODU")).toString();
    QStringList barkodlar, cinsler;
    {
        db::SqlQuery q(D_Genel->Lumora_DB, &D_Genel->Lumora_DB.Transaction());
        q.setSql(QStringLiteral("SELECT FIRST 3 BARKODU, CINSI FROM STOK WHERE BARKODU IS NOT NULL ORDER BY STOKKODU"));
        q.open();
        for (; !q.eof(); q.next()) barkodlar << q.field(0).asString(), cinsler << q.field(1).asString();
    }
    ASSERT_EQ(barkodlar.size(), 3);
    const double sonKod = sql(QStringLiteral("SELECT MAX(BLFTKODU) FROM FATURA")).toDouble();
    QList<QStringList> onizlemeler;
    report::PreviewHook = [&](const report::PageStore& s, const QString&, const QList<report::PreviewAction>&) {
        QStringList t;
        for (int i = 0; i < s.count(); ++i)
            for (const report::DrawOp& o : s.page(i).ops)
                if (o.kind == report::DrawOp::Text) t << o.text;
        onizlemeler << t;
    };
    const QString dizayn = QDir(UygulamaDizini()).filePath(QStringLiteral("DefDizayn/fatura.zrp"));
    QFile::remove(dizayn);
    QStringList eksikMesaji;
    bool acildi = false;
    QTimer::singleShot(0, qApp, [&] {
        auto* f = qobject_cast<TK_FaturaF*>(QApplication::activeModalWidget());
        if (!f) return (void)testmodal::closeActive();
        acildi = true;
        QApplication::setActiveWindow(f);
        // F5: the account by its title; two hits keep the search open for a second Enter
        QTimer::singleShot(0, qApp, [&] {
            auto* a = testmodal::active<TA_CariAraF>();
            if (!a) return;
            QApplication::setActiveWindow(a);
            for (QChar c : cari) {
                QKeyEvent bas(QEvent::KeyPress, c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(a->Edit2, &bas);
            }
            QTest::keyClick(a->Edit2, Qt::Key_Return);
            if (QApplication::activeModalWidget() == a) QTest::keyClick(a->Edit2, Qt::Key_Return);
        });
        QTest::keyClick(f, Qt::Key_F5);
        QApplication::setActiveWindow(f);
        ASSERT_EQ(D_Fatura->Fatura_Ds.state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
        TZTRXDBGrid* g = f->ZTRXDBGrid1;
        for (int i = 0; i < 3; ++i) {
            g->setFocus();
            gridfx::tus(g, Qt::Key_Down);
            gridfx::yaz(g, barkodlar[i]);
            gridfx::tus(g, Qt::Key_Return);
            gridfx::yaz(g, QString::number(i + 2));
            gridfx::tus(g, Qt::Key_Return);
            gridfx::tus(g, Qt::Key_Tab);
            if (D_Fatura->FaturaHr_T.editing()) D_Fatura->FaturaHr_T.post();
        }
        EXPECT_EQ(D_Fatura->FaturaHr_T.recordCount(), 3) << mesajlar.join('|').toStdString();
        resim(f, QStringLiteral("satis-faturasi.png"));
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w && f->isAncestorOf(w) ? w : f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(D_Fatura->Fatura_Ds.state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        mesajlar.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        eksikMesaji = mesajlar;
        EXPECT_TRUE(onizlemeler.isEmpty());
        // with the shipped layout in the program folder; the second print asks first (Yes)
        QDir().mkpath(QFileInfo(dizayn).absolutePath());
        EXPECT_TRUE(QFile::copy(QStringLiteral(LUMORA_DEFDIZAYN "/fatura.zrp"), dizayn));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        f->close();
    });
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("YeniSatFaturas1")));
    ASSERT_TRUE(acildi);
    report::PreviewHook = nullptr;
    EXPECT_EQ(eksikMesaji, QStringList{QString::fromUtf8("Rapor dizaynı bulunamadı: ") + dizayn});
    const QString no = sql(QStringLiteral("SELECT FATURA_NO FROM FATURA WHERE BLFTKODU > %1").arg(qint64(sonKod))).toString();
    ASSERT_FALSE(no.isEmpty());
    EXPECT_EQ(sql(QStringLiteral("SELECT SUM(MIKTARI) FROM FATURAHR WHERE BLFTKODU > %1").arg(qint64(sonKod))).toDouble(), 9.0);
    ASSERT_EQ(onizlemeler.size(), 1) << mesajlar.join('|').toStdString();
    const QString sayfa = onizlemeler[0].join(QLatin1Char('\n'));
    EXPECT_TRUE(sayfa.contains(no)) << sayfa.toStdString();
    EXPECT_TRUE(sayfa.contains(cari)) << sayfa.toStdString();
    for (const QString& c : cinsler) EXPECT_TRUE(sayfa.contains(c)) << c.toStdString();

    // "Raporlar" → "Fatura Raporları" → "Fatura Dökümü" lists the new invoice
    QAction* raporlar = p->Ana->menuBar()->findChild<QAction*>(QStringLiteral("Raporlar1"));
    ASSERT_TRUE(raporlar && raporlar->menu());
    QAction* dokum = nullptr;
    for (QAction* a : raporlar->menu()->actions())
        if (a->menu() && a->text() == QString::fromUtf8("Fatura Raporları"))
            for (QAction* b : a->menu()->actions())
                if (b->text() == QString::fromUtf8("Fatura Dökümü")) dokum = b;
    ASSERT_TRUE(dokum);
    bool bulundu = false;
    QTimer::singleShot(0, qApp, [&] {
        auto* r = qobject_cast<TListeFormF*>(QApplication::activeModalWidget());
        if (!r) return (void)testmodal::closeActive();
        r->Filtrele->trigger();
        QApplication::processEvents();
        if (db::DataSet* q = r->ListeSorgusu())
            for (q->first(); !q->eof(); q->next())
                if (q->fieldByName(QStringLiteral("FATURA_NO")).asString() == no) bulundu = true;
        resim(r, QStringLiteral("rapor-menusu-fatura-dokumu.png"));
        r->close();
    });
    dokum->trigger();
    EXPECT_TRUE(bulundu) << no.toStdString();
}

// "Yaz" (F4) of each document list prints its listed documents through the
// list's shipped layout: the pages, written as PDF, hold the first and the
// last number listed.
TEST_F(Demo, EachDocumentListPrintsItsRowsThroughItsLayout) {
    girisYap();
    if (HasFatalFailure()) return;
    HazirDizaynlariYaz(TZtGenelCmp::ProgramDizini());  // as the build ships them
    int sayi = 0;
    QString metin;
    report::PreviewHook = [&](const report::PageStore& s, const QString&, const QList<report::PreviewAction>&) {
        const QString pdf = dir.filePath(QStringLiteral("liste%1.pdf").arg(++sayi));
        report::SavePdf(s, pdf);
        metin = pdftest::pages(pdf).join(QLatin1Char('\n'));
    };
    const struct {
        const char* menu;
        const char* no;
    } listeler[] = {
        {"FaturaDkm1", "FATURA_NO"},
        {"rsaliyeDkm1", "IRSALIYE_NO"},
        {"SipariDkm1", "SIPARIS_NO"},
        {"eklifDkm1", "TEKLIF_NO"},
    };
    for (const auto& l : listeler) {
        SCOPED_TRACE(l.menu);
        const int once = sayi;
        metin.clear();
        QStringList numaralar;
        liste(l.menu, [&](QWidget* r) {
            auto* lf = qobject_cast<TListeFormF*>(r);
            ASSERT_TRUE(lf && lf->ListeSorgusu());
            db::DataSet& q = *lf->ListeSorgusu();
            ASSERT_GT(q.recordCount(), 0);
            q.first();
            numaralar << q.fieldByName(QLatin1String(l.no)).asString();
            q.last();
            numaralar << q.fieldByName(QLatin1String(l.no)).asString();
            EXPECT_TRUE(lf->Yaz->isEnabled());
            QApplication::setActiveWindow(r);
            QTest::keyClick(r, Qt::Key_F4);
        });
        ASSERT_EQ(sayi, once + 1) << mesajlar.join('|').toStdString();
        for (const QString& n : numaralar) EXPECT_TRUE(metin.contains(n)) << n.toStdString() << "\n" << metin.toStdString();
    }
    report::PreviewHook = nullptr;
}

}  // namespace

namespace menuyolu {

// Items that open no form: web pages, outside programs, the session and the menu's own switches.
const QStringList kFormsuz = {
    "EFaturaPortal1", "ekSMSGnder1", "opluSMSletimRaporuAl1", "KalanKontrbilgisi1", "SMSHesab1", "OturumuKapat1",
    "KlasikMenu1", "GenelMenArama1", "NotlarSakla1", "Notlargster1", "LumoraOnlineYardm1", "rtibat1", "WebSitemiz1",
    "ProgramsrmnKontrolEt1", "MusteriPaneli1", "Egitim1", "k1", "MBKurlarWebSitesi1", "MBKurDownload1", "irketSeimi1"};

// The first two enabled items of Menu (depth first) that open a form; the
// disabled ones met before them go to Kapali.
void ilkIki(QMenu* Menu, QList<QAction*>& Secilen, QStringList& Kapali) {
    for (QAction* a : Menu->actions()) {
        if (Secilen.size() >= 2) return;
        if (a->isSeparator() || !a->isVisible()) continue;
        if (a->menu()) {
            if (a->isEnabled()) ilkIki(a->menu(), Secilen, Kapali);
            else Kapali << a->objectName();
            continue;
        }
        if (!a->isEnabled()) Kapali << a->objectName();
        else if (!kFormsuz.contains(a->objectName())) Secilen << a;
    }
}

// English words a Turkish caption or message never holds.
bool ingilizce(const QString& s) {
    static const QRegularExpression r(QStringLiteral(
        "\\b(the|and|of|to|is|are|error|invalid|failed|cannot|file|record|save|cancel|close|open|new|print|"
        "search|report|name|date|total|yes|please|not found|unknown|exception|warning)\\b"),
                                      QRegularExpression::CaseInsensitiveOption |
                                          QRegularExpression::UseUnicodePropertiesOption);  // "Şoför" holds no "of"
    return r.match(s).hasMatch();
}

// The texts a user reads on a window.
QStringList yazilar(QWidget* w) {
    QStringList r{w->windowTitle()};
    for (auto* l : w->findChildren<QLabel*>()) if (l->isVisibleTo(w)) r << l->text();
    for (auto* b : w->findChildren<QAbstractButton*>()) if (b->isVisibleTo(w)) r << b->text() << b->toolTip();
    for (auto* a : w->findChildren<QAction*>()) if (!a->text().isEmpty()) r << a->text();
    for (auto* g : w->findChildren<QGroupBox*>()) r << g->title();
    for (auto* t : w->findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i) r << t->tabText(i);
    r.removeAll(QString());
    return r;
}

// The path of menu entries from the menu bar down to Item; empty when it is not in Menu.
bool yolBul(const QList<QAction*>& Menu, QAction* Item, QList<QAction*>& Yol) {
    for (QAction* a : Menu) {
        Yol << a;
        if (a == Item || (a->menu() && yolBul(a->menu()->actions(), Item, Yol))) return true;
        Yol.removeLast();
    }
    return false;
}

// Clicks Item with the mouse as a user does: its group on the menu bar, each submenu, the item.
void menudenTikla(QMenuBar* Bar, QAction* Item) {
    QList<QAction*> yol;
    if (!yolBul(Bar->actions(), Item, yol)) return ADD_FAILURE() << Item->objectName().toStdString() << " is not in the menu";
    if (Bar->rect().contains(Bar->actionGeometry(yol[0]))) {
        QTest::mouseClick(Bar, Qt::LeftButton, {}, Bar->actionGeometry(yol[0]).center());
    } else {
        // a group past the bar's width (the offscreen screen is narrow) opens
        // as the bar's keys open it
        Bar->setActiveAction(yol[0]);
    }
    for (int i = 1; i < yol.size(); ++i) {
        QMenu* m = yol[i - 1]->menu();
        if (!m->isVisible() && i == 1) Bar->setActiveAction(yol[0]);  // a click that closed a popup still open
        if (!m->isVisible())
            if (auto* ustMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) QTest::keyClick(ustMenu, Qt::Key_Right);
        if (!QTest::qWaitFor([m] { return m->isVisible(); }, 2000)) {
            while (QWidget* acik = QApplication::activePopupWidget()) acik->close();
            return ADD_FAILURE() << m->objectName().toStdString() << " does not open";
        }
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(yol[i]).center());
    }
}

// Opens Item from the menu and runs Is on the window it opens (the modal
// one, or a new window shown without waiting); a window that opens after it
// closed (a search before its card) goes to Sonra, which closes it. False
// when no window opens.
bool menudenAc(QMenuBar* Bar, QAction* Item, const std::function<void(QWidget*)>& Is,
               const std::function<void(QWidget*)>& Sonra) {
    QWidgetList once;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) once << w;
    bool acildi = false;
    QTimer t;
    t.setInterval(5);
    QObject::connect(&t, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || qobject_cast<QMenu*>(w)) return;
        t.stop();
        acildi = true;
        Is(w);
        for (int i = 0; i < 3 && QApplication::activeModalWidget(); ++i) {
            QWidget* sonraki = QApplication::activeModalWidget();
            if (sonraki == w) {
                ADD_FAILURE() << w->metaObject()->className() << " stays open after its close";
                testmodal::closeActive();
            } else {
                Sonra(sonraki);
            }
        }
        if (testmodal::closeActive()) ADD_FAILURE() << "a window stays open";
    });
    t.start();
    menudenTikla(Bar, Item);
    t.stop();
    if (acildi) return true;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !once.contains(w) && !qobject_cast<QMenu*>(w)) {
            Is(w);
            if (w->isVisible()) ADD_FAILURE() << w->metaObject()->className() << " stays open after its close";
            return true;
        }
    return false;
}

// What the walk does on the form of a menu item beyond opening and closing it.
struct Adim {
    const char* menu;
    const char* tablo = nullptr;  // an entry card: the table its record goes to
    QList<std::pair<const char*, const char*>> alanlar = {};  // field and text typed, in Tab order; the first finds the record
    bool yeni = false;  // the card opens on its records: Ctrl+F2 first
    int enAz = 0;       // a list or report: the rows it shows at least on the demo
    const char* ara = nullptr;  // a search: the text typed before it lists
};

// Text typed key by key, Turkish letters included.
void yaz(QWidget* w, const QString& Metin) {
    if (auto* cb = qobject_cast<QComboBox*>(w); cb && !cb->isEditable()) {
        // a list to pick from: the arrow keys down to the item
        const int hedef = cb->findText(Metin);
        EXPECT_GE(hedef, 0) << Metin.toStdString() << " is not among " << cb->count() << " items";
        for (int i = 0; i <= cb->count() && cb->currentIndex() < hedef; ++i) QTest::keyClick(cb, Qt::Key_Down);
        return;
    }
    for (QChar c : Metin) {
        const Qt::Key k = c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue()) : c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_unknown;
        QKeyEvent bas(QEvent::KeyPress, k, Qt::NoModifier, QString(c)), birak(QEvent::KeyRelease, k, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &bas);
        QApplication::sendEvent(w, &birak);
    }
}

// The field a focused control writes (an editable combo's line edit writes its combo's).
QString alanAdi(QWidget* w) {
    for (int i = 0; w && i < 2; ++i, w = w->parentWidget()) {
        const QString a = w->property("DataField").toString();
        if (!a.isEmpty()) return a;
    }
    return {};
}

// The most rows any grid of the form shows, after its "Filtrele" when it has one.
int listeSatirlari(QWidget* w) {
    if (auto* f = w->findChild<QAction*>(QStringLiteral("Filtrele"))) {
        f->trigger();
        QApplication::processEvents();
    }
    if (auto* lf = qobject_cast<TListeFormF*>(w))
        if (lf->ListeSorgusu()) return lf->ListeSorgusu()->recordCount();
    int enCok = 0;
    for (auto* g : w->findChildren<QAbstractItemView*>()) {
        if (!g->isVisibleTo(w) || !g->model()) continue;
        while (g->model()->canFetchMore({})) g->model()->fetchMore({});
        enCok = qMax(enCok, g->model()->rowCount());
    }
    return enCok;
}

}  // namespace menuyolu

// The road of a new user on the demo: of every top-level group of the main
// menu, the first two enabled items that open a form are opened with the
// mouse through the menu. Each form opens inside the screen with Turkish
// texts and no English message; an entry card takes a record typed field by
// field (Tab between them), saved with Alt+F2 and found in the database when
// the form is opened again, and closes then without a question; a list or a
// report shows rows of the demo. Each form's picture goes to the test's folder.
TEST_F(Demo, EveryMenuGroupsFirstTwoFormsOpenTakeARecordAndClose) {
    girisYap();
    if (HasFatalFailure()) return;
    using menuyolu::Adim;
    const Adim adimlar[] = {
        {"HzlCariArama1"},
        {"CariHareketGirii1"},
        {"KasaKart1", "KASA", {{"KASA_ADI", "YOL KASASI"}, {"YETKILISI", "Ayşe Yılmaz"}}, true},
        {"YeniKasaHareketi1", "KASAHR", {{"ACIKLAMA", "Yol gideri"}, {"KPB_TUTAR", "125"}}},
        {"HzlStokArama1"},
        {"YeniHareket2"},
        {"retimKayd1"},
        {"retimYap1"},
        {"YeniSatFaturas1"},
        {"Sattanadeler1"},
        {"ekKayt1"},
        {"SenetKayt1"},
        {"BankaHareketGirii1"},
        {"BankaKayd1", "BANKA", {{"BANKA_ADI", "YOL BANKASI"}, {"SUBESI", "Merkez"}, {"HESAP_NO", "123456"}}, true},
        {"Gidenrsaliye1"},
        {"Gelenrsaliye1"},
        {"VerilenTeklifDzenle1"},
        {"eklifDzenle1"},
        {"SipariDuzenle1"},
        {"AlnanSipariDzenle1"},
        {"YeniFi1"},
        {"EskiServisFileri1"},
        {"esellmFii1"},
        {"HatveNoktaKaytlar1", "NAK_HAT", {{"HAT", "YOL HATTI"}}, true},
        {"TaksitTakip1", nullptr, {}, false, 1},
        {"TaksitGirii1"},
        {"GnlkKurgirii1"},
        {"DvizSabitleri1", "DOVIZ", {{"DOVIZ", "Yol Doları"}, {"SIMGE", "YOL"}}, true},
        {"CariKartlarListesinden1", nullptr, {}, false, 61},
        {"BakiyelerListesinden1", nullptr, {}, false, 50},
        {"ExceldenBilgiAktarma1"},
        {"ExceldenFiyatAlma1"},
        {"CariHareketRaporlari0", nullptr, {}, false, 1},
        {"CariAyrintiliHareketRaporu1", nullptr, {}, false, 1},
        {"SQLMonitr1"},
        {"PersonelKayt1"},
        {"AralarMenusnDzenle1"},
        {"HesapMakinesi1"},
        {"YeniNotEkle1"},
        {"NotlarListele1"},
        {"Hakknda1"},
    };
    int cevap = mrYes;
    ZtGenel1->FOnMessageHook = testdb::mesajKaydi(mesajlar, &cevap);
    QMenuBar* bar = p->Ana->menuBar();
    QStringList yuruyen, kapali, adimsiz;
    for (QAction* ust : bar->actions()) {
        if (!ust->menu() || !ust->isVisible()) continue;
        QList<QAction*> secilen;
        menuyolu::ilkIki(ust->menu(), secilen, kapali);
        for (QAction* a : secilen) {
            const QString ad = a->objectName();
            yuruyen << ad;
            const Adim* adim = nullptr;
            for (const Adim& d : adimlar)
                if (ad == QLatin1String(d.menu)) adim = &d;
            if (!adim) {
                adimsiz << ad;
                continue;
            }
            SCOPED_TRACE(ad.toStdString());
            mesajlar.clear();
            const auto kayitSayisi = [&] {
                const auto& [alan, metin] = adim->alanlar.front();
                return D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = '%3'")
                                                     .arg(QLatin1String(adim->tablo), QLatin1String(alan), QString::fromUtf8(metin)))
                    .toInt();
            };
            QStringList zincir;  // the windows opened after the first closed
            const auto bak = [&](QWidget* w, const QString& Resim) {
                QApplication::setActiveWindow(w);
                QApplication::processEvents();
                const QRect ekran = w->screen()->availableGeometry();
                EXPECT_TRUE(ekran.contains(w->frameGeometry()))
                    << w->metaObject()->className() << " at " << w->frameGeometry().x() << "," << w->frameGeometry().y() << " "
                    << w->frameGeometry().width() << "x" << w->frameGeometry().height() << " on " << ekran.width() << "x"
                    << ekran.height();
                EXPECT_FALSE(w->windowTitle().trimmed().isEmpty()) << w->metaObject()->className();
                for (const QString& y : menuyolu::yazilar(w)) {
                    EXPECT_FALSE(menuyolu::ingilizce(y)) << y.toStdString();
                }
                resim(w, Resim);
            };
            const auto sonra = [&](QWidget* w) {
                zincir << QString::fromLatin1(w->metaObject()->className());
                bak(w, QStringLiteral("menu-%1-%2.png").arg(ad).arg(zincir.size()));
                testmodal::closeActive();
            };
            const bool acildi = menuyolu::menudenAc(bar, a, [&](QWidget* w) {
                bak(w, QStringLiteral("menu-%1.png").arg(ad));
                if (adim->ara) {
                    menuyolu::yaz(QApplication::focusWidget(), QString::fromUtf8(adim->ara));
                    QApplication::processEvents();
                }
                if (adim->enAz > 0) {
                    EXPECT_GE(menuyolu::listeSatirlari(w), adim->enAz);
                }
                if (adim->tablo) {
                    EXPECT_EQ(kayitSayisi(), 0);
                    if (adim->yeni) QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2, Qt::ControlModifier);
                    QStringList yazilan;
                    for (int i = 0; i < 60 && yazilan.size() < adim->alanlar.size(); ++i) {
                        QWidget* f = QApplication::focusWidget();
                        if (!f || !w->isAncestorOf(f)) break;
                        for (const auto& [alan, metin] : adim->alanlar)
                            if (menuyolu::alanAdi(f) == QLatin1String(alan) && !yazilan.contains(QLatin1String(alan))) {
                                QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
                                menuyolu::yaz(f, QString::fromUtf8(metin));
                                yazilan << QLatin1String(alan);
                            }
                        QTest::keyClick(f, Qt::Key_Tab);
                    }
                    EXPECT_EQ(yazilan.size(), adim->alanlar.size()) << "typed " << yazilan.join(',').toStdString();
                    QWidget* f = QApplication::focusWidget();
                    QTest::keyClick(f && w->isAncestorOf(f) ? f : w, Qt::Key_F2, Qt::AltModifier);
                    resim(w, QStringLiteral("menu-%1-kayit.png").arg(ad));
                }
                cevap = mrNo;  // nothing else typed is kept
                w->close();
                cevap = mrYes;
            }, sonra);
            EXPECT_TRUE(acildi) << mesajlar.join('|').toStdString();
            if (adim->tablo) {
                // opened again: the record is in the database, and closing asks nothing
                EXPECT_EQ(kayitSayisi(), 1) << mesajlar.join('|').toStdString();
                for (const auto& [alan, metin] : adim->alanlar)
                    EXPECT_EQ(D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '%4'")
                                                            .arg(QLatin1String(alan), QLatin1String(adim->tablo),
                                                                 QLatin1String(adim->alanlar.front().first),
                                                                 QString::fromUtf8(adim->alanlar.front().second)))
                                  .toString(),
                              QString::fromUtf8(metin));
            }
            for (const QString& m : mesajlar) EXPECT_FALSE(menuyolu::ingilizce(m)) << m.toStdString();
            // a question on the untouched form is answered No, as one who typed nothing does
            mesajlar.clear();
            cevap = mrNo;
            EXPECT_TRUE(menuyolu::menudenAc(bar, a, [](QWidget* w) { w->close(); }, [](QWidget*) { testmodal::closeActive(); }));
            cevap = mrYes;
            EXPECT_EQ(mesajlar, QStringList{}) << "closing the form opened again and left untouched";
        }
    }
    EXPECT_EQ(adimsiz, QStringList{}) << "items the walk has no step for";
    QStringList fazla;
    for (const Adim& d : adimlar)
        if (!yuruyen.contains(QLatin1String(d.menu))) fazla << QLatin1String(d.menu);
    EXPECT_EQ(fazla, QStringList{}) << "steps of items no longer among the first two";
    std::printf("walked: %s\nskipped, disabled: %s\n", qPrintable(yuruyen.join(' ')), qPrintable(kapali.join(' ')));
}
