// The order form from the main menu: an order typed with the keys (account
// by F5, lines by barcode, code and the stock search, quantities in the
// grid), saved by Alt+F2 and read back, edited, cancelled and deleted; the
// two directions; the tools that are not in the program yet.
#include "accounts/D_CariU.h"
#include "accounts/forms/A_CariAraU.h"
#include "accounts/forms/CariFormlari.h"
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/trade/D_SiparisU.h"
#include "documents/trade/forms/K_SipStokU.h"
#include "documents/trade/forms/K_SipVeriAlU.h"
#include "core/util/TextLines.h"
#include "shell/services/Klasor.h"
#include <QDir>
#include <QFile>
#include "documents/trade/forms/K_SiparisU.h"
#include "documents/trade/forms/K_TekSipKopU.h"
#include "core/general/ZtFormClass.h"
#include <QRadioButton>
#include "documents/trade/D_UretimU.h"
#include "documents/trade/forms/K_UretimU.h"
#include "finance/D_Banka.h"
#include "finance/D_CekSen.h"
#include "finance/D_Kasa.h"
#include "platform/Clock.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/Program.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "shell/settings/AyarVarsayilan.h"
#include "stock/D_StokU.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/StokFormlari.h"
#include "tests/support/Modal.h"
#include "tests/support/PersonelYetki.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestHome.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

class SiparisFormTest : public ::testing::Test {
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
        for (auto [n, v] : {std::pair{"DVZKUL", "0"}, std::pair{"PARA_SIMGE", "TL"}, std::pair{"ASP_SIPOTONO", "0"},
                            std::pair{"VSP_SIPOTONO", "0"}, std::pair{"ASP_OTOACKLM", "0"}})
            ayar(n, QString::fromLatin1(v));
        hassasiyet::Oku(D_Genel->Ayar_Ds);
        platform::setClock([] { return QDateTime(QDate(2026, 3, 2), QTime(10, 0)); });
        cariMod = std::make_unique<TD_Cari>();
        kasa = std::make_unique<TD_Kasa>();
        D_Kasa = kasa.get();
        banka = std::make_unique<TD_Banka>();
        D_Banka = banka.get();
        cek = std::make_unique<TD_CekSen>();
        D_CekSen = cek.get();
        stokMod = std::make_unique<TD_Stok>();
        sip = std::make_unique<TD_Siparis>();
        CariFormlariniKaydet();
        StokFormlariKaydet();
        SiparisFormlariniKaydet();
        anamenu::DurumYenile(p->Ana->menuBar());
        calistir(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, DVZKUL, STOK_FIYATI) "
                                "VALUES (11, 'ALICI', 'Alıcı Ticaret', 'Ali', 'Veli', '0', 2)"));
        const QVariantList stoklar[] = {{21, QStringLiteral("KALEM"), QStringLiteral("Kalem"), QStringLiteral("KLM-1"), 10, 11},
                                        {22, U("İĞNE"), U("İğne"), QStringLiteral("869ABC"), 4, 5},
                                        {23, QStringLiteral("SILGI"), QStringLiteral("Silgi"), QVariant(), 2, 3}};
        for (const QVariantList& s : stoklar)
            calistir(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, BARKODU, FIYAT_SATIS1, FIYAT_SATIS2) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     s);
        calistir(QStringLiteral("UPDATE STOK SET BIRIMI='Adet', DVZKUL='0', DEPOKUL='0', UYARI='0', KDV=20"));
    }
    void TearDown() override {
        testmodal::closeActive();
        sip.reset();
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
        SipGelenGiden = SiparisFormAcik = false;
        SiparisDurum = 0;
        AcilacakSiparisKodu = 0;
        SecilenCariBlKodu = -1;
        SecilenStokBlKodu = -1;
        AktifKullanici.clear();
        testdb::restoreHome();
    }

    void ayar(const char* n, const QVariant& v) {
        TZtAdQuery& a = D_Genel->Ayar_Ds;
        a.edit();
        a.fieldByName(QString::fromLatin1(n)).setValue(v);
        a.post();
        D_Genel->Lumora_DB.Transaction().commitRetaining();
    }
    QVariant sql(const QString& s) { return D_Genel->Lumora_DB.scalar(s, {}); }
    void calistir(const QString& s, const QVariantList& v = {}) {
        D_Genel->Lumora_DB.execute(s, v);
        D_Genel->Lumora_DB.Transaction().commitRetaining();
    }

    static void sonra(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }
    static TK_SiparisF* form() { return qobject_cast<TK_SiparisF*>(QApplication::activeModalWidget()); }
    static db::DataSet& h() { return D_Siparis->Siparis_Ds; }
    static db::DataSet& l() { return D_Siparis->SiparisHr_T; }
    static QString m(db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)).asString(); }

    // Opens the form by the menu item and runs Adim on it; the form is then
    // closed, an open order given up without saving.
    void formda(const char* Oge, std::function<void(TK_SiparisF&)> Adim) {
        bool calisti = false;
        sonra([&] {
            TK_SiparisF* f = form();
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
            if (h().active() && h().editing()) cevaplar = {mrNo, mrYes};
            f->close();
            if (f->isVisible()) f->hide();
        });
        ASSERT_TRUE(p->Ana->MenuCalistir(QString::fromLatin1(Oge)));
        EXPECT_TRUE(calisti) << Oge;
    }
    // A pick in a search form opened by the key: the text typed, Enter.
    template <class Ara> void ara(QWidget& f, Qt::Key k, Qt::KeyboardModifiers mod, const QString& metin) {
        sonra([metin] {
            auto* a = testmodal::active<Ara>();
            if (!a) return;
            QApplication::setActiveWindow(a);
            QTest::keyClicks(a->Edit2, metin);
            QTest::keyClick(a->Edit2, Qt::Key_Return);
            if (QApplication::activeModalWidget() == a) a->reject();
        });
        QTest::keyClick(&f, k, mod);
        QApplication::setActiveWindow(&f);
    }
    static QWidget* odak(TK_SiparisF& f) {
        QWidget* w = QApplication::focusWidget();
        return w && (w == f.ZTRXDBGrid1 || f.ZTRXDBGrid1->isAncestorOf(w)) ? w : f.ZTRXDBGrid1;
    }
    // Characters typed where the grid's focus is (its cell editor once it opens).
    static void yaz(TK_SiparisF& f, const QString& t) {
        for (QChar c : t) {
            const int k = c.isDigit() ? Qt::Key_0 + c.digitValue()
                          : c.unicode() < 128 && c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A')
                                                              : Qt::Key_unknown;
            QKeyEvent p(QEvent::KeyPress, k, Qt::NoModifier, QString(c));
            QApplication::sendEvent(odak(f), &p);
            QKeyEvent r(QEvent::KeyRelease, k, Qt::NoModifier, QString(c));
            QApplication::sendEvent(odak(f), &r);
        }
    }
    static void tus(TK_SiparisF& f, Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(odak(f), k, mod);
        QApplication::processEvents();
    }
    // A new line typed in the grid: Down, then the text in Kolon, Enter, the quantity, Enter.
    static void satirYaz(TK_SiparisF& f, const char* Kolon, const QString& Metin, const char* Miktar) {
        f.ZTRXDBGrid1->setFocus();
        tus(f, Qt::Key_Down);
        f.ZTRXDBGrid1->SelectField(QString::fromLatin1(Kolon));
        yaz(f, Metin);
        tus(f, Qt::Key_Return);
        f.ZTRXDBGrid1->SelectField(QStringLiteral("MIKTARI"));
        yaz(f, QString::fromLatin1(Miktar));
        tus(f, Qt::Key_Return);
    }

    QTemporaryDir dir;
    std::unique_ptr<TProgram> p;
    std::unique_ptr<TD_Cari> cariMod;
    std::unique_ptr<TD_Kasa> kasa;
    std::unique_ptr<TD_Banka> banka;
    std::unique_ptr<TD_CekSen> cek;
    std::unique_ptr<TD_Stok> stokMod;
    std::unique_ptr<TD_Siparis> sip;
    QStringList mesajlar;
    QList<int> cevaplar;
    int cevap = mrYes;
};

TEST_F(SiparisFormTest, AReceivedOrderTypedWithTheKeysIsSavedEditedAndDeleted) {
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        EXPECT_EQ(f.ZTFormHeader1->Title(), U("Alınan Sipariş"));
        EXPECT_FALSE(f.PanelOrta->isEnabled()) << "no order before an account";
        ara<TA_CariAraF>(f, Qt::Key_F5, Qt::NoModifier, QStringLiteral("ALICI"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
        EXPECT_EQ(m(h(), "CARIKODU"), QStringLiteral("ALICI"));
        EXPECT_EQ(m(h(), "GELEN_GIDEN"), QStringLiteral("1"));
        // a lower-case barcode, a lower-case code, the stock search
        satirYaz(f, "BARKODU", QStringLiteral("869abc"), "3");
        satirYaz(f, "STOKKODU", QStringLiteral("kalem"), "2");
        ara<TA_StokAraF>(f, Qt::Key_F6, Qt::NoModifier, QStringLiteral("silgi"));
        ASSERT_EQ(l().recordCount(), 3) << mesajlar.join('|').toStdString();
        EXPECT_EQ(m(l(), "STOKKODU"), QStringLiteral("SILGI"));
        EXPECT_EQ(l().fieldByName(QStringLiteral("KPB_FIYAT")).asFloat(), 3) << "the account's second price list";
        // no number typed: the save is refused and the order stays
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_TRUE(mesajlar.contains(U("Sipariş Numarasını girmelisiniz...")));
        EXPECT_EQ(h().state(), db::DataSetState::Insert);
        f.DBEditSIPARIS_NO->setFocus();
        QTest::keyClicks(f.DBEditSIPARIS_NO, QStringLiteral("s-1"));
        EXPECT_EQ(f.DBEditSIPARIS_NO->text(), QStringLiteral("S-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT SIPARIS_NO || '/' || GELEN_GIDEN || '/' || CARIKODU || '/' || FATURALANDI "
                                 "FROM SIPARIS")).toString(),
              QStringLiteral("S-1/1/ALICI/0"));
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(STOKKODU || ':' || CAST(MIKTARI AS INTEGER) || ':' || CAST(KPB_FIYAT AS INTEGER), ' ') "
                                 "FROM (SELECT * FROM SIPARISHR ORDER BY BLSNKODU)")).toString(),
              U("İĞNE:3:5 KALEM:2:11 SILGI:1:3"));
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT TOPLAM_GENEL FROM SIPARIS")).toDouble(), (15 + 22 + 3) * 1.2);
    EXPECT_EQ(sql(QStringLiteral("SELECT CAST(KDV_MATRAHI AS INTEGER) FROM SIPARIS_KDV")).toInt(), 40);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKHR")).toInt(), 0) << "an order posts no stock";
    const double kod = sql(QStringLiteral("SELECT BLSPKODU FROM SIPARIS")).toDouble();
    const double kalemKey = sql(QStringLiteral("SELECT BLSHKODU FROM SIPARISHR WHERE STOKKODU='KALEM'")).toDouble();

    // the stored order opened again: a line removed with Shift+F3, saved; then F3 on a change; then Ctrl+F3
    AcilacakSiparisKodu = kod;
    SipGelenGiden = true;
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        ASSERT_EQ(SiparisDurum, 1);
        ASSERT_EQ(l().recordCount(), 3);
        l().first();
        f.ZTRXDBGrid1->setFocus();
        tus(f, Qt::Key_F3, Qt::ShiftModifier);
        EXPECT_TRUE(mesajlar.contains(U("Sipariş Hareketi Silinsin mi?")));
        EXPECT_EQ(h().state(), db::DataSetState::Edit);
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse);
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM SIPARISHR")).toInt(), 2);
        EXPECT_EQ(sql(QStringLiteral("SELECT BLSHKODU FROM SIPARISHR WHERE STOKKODU='KALEM'")).toDouble(), kalemKey);
        // a changed note given up by F3
        f.PageControl1->setCurrentWidget(f.TabSheet2);
        f.DBEditNOT1->setFocus();
        QTest::keyClicks(f.DBEditNOT1, QStringLiteral("iptal"));
        QTest::keyClick(f.DBEditNOT1, Qt::Key_Tab);
        QTest::keyClick(&f, Qt::Key_F3);
        EXPECT_TRUE(mesajlar.contains(U("Sipariste yapılan değişiklikler iptal edilecektir. Emin misiniz?")));
        EXPECT_EQ(h().state(), db::DataSetState::Browse);
        EXPECT_EQ(l().recordCount(), 2);
        // Ctrl+F3 deletes the order
        QTest::keyClick(&f, Qt::Key_F3, Qt::ControlModifier);
        EXPECT_EQ(SiparisDurum, 0);
        EXPECT_FALSE(f.PanelOrta->isEnabled());
    });
    EXPECT_TRUE(sql(QStringLiteral("SELECT NOT1 FROM SIPARIS")).isNull());
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM SIPARIS")).toInt() + sql(QStringLiteral("SELECT COUNT(*) FROM SIPARISHR")).toInt(),
              0);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DELETE_LOG")).toInt(), 1);
}

TEST_F(SiparisFormTest, AGivenOrderHasItsTitleAndDirectionAndTheOtherToolsAreOff) {
    formda("SipariDuzenle1", [&](TK_SiparisF& f) {
        EXPECT_EQ(f.ZTFormHeader1->Title(), U("Verilen Sipariş"));
        ara<TA_CariAraF>(f, Qt::Key_F5, Qt::NoModifier, QStringLiteral("ALICI"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert);
        EXPECT_EQ(m(h(), "GELEN_GIDEN"), QStringLiteral("0"));
        satirYaz(f, "STOKKODU", QStringLiteral("kalem"), "4");
        EXPECT_EQ(l().fieldByName(QStringLiteral("KPB_FIYAT")).asFloat(), 0) << "a given order takes the purchase price";
        EXPECT_TRUE(f.SiparisListe->isEnabled());
        for (QAction* a : {f.Faturalandir, f.Irsaliyelendir, f.Kopyala, f.EskiSip, f.SeriNo, f.PaketBul, f.KDV, f.stfiyat}) {
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
            mesajlar.clear();
            if (a->shortcut().isEmpty()) continue;
            QTest::keySequence(&f, a->shortcut());
            EXPECT_EQ(QApplication::activeModalWidget(), &f) << a->objectName().toStdString();
        }
        f.DBEditSIPARIS_NO->setFocus();
        QTest::keyClicks(f.DBEditSIPARIS_NO, QStringLiteral("v-9"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT SIPARIS_NO || '/' || GELEN_GIDEN FROM SIPARIS")).toString(), QStringLiteral("V-9/0"));
    // an order deleted meanwhile leaves the form idle
    AcilacakSiparisKodu = 999;
    formda("SipariDuzenle1", [&](TK_SiparisF& f) {
        EXPECT_EQ(SiparisDurum, 0);
        EXPECT_FALSE(f.PanelUst->isEnabled());
        EXPECT_EQ(AcilacakSiparisKodu, 0);
    });
}

TEST_F(SiparisFormTest, TheLinesProductionOpensTheRunFormForItsStock) {
    TD_Uretim urt;
    UretimFormlariniKaydet();
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        // without an account the command is refused
        mesajlar.clear();
        f.UretimYap1->trigger();
        EXPECT_EQ(mesajlar, QStringList{U("Cari Kart Bilgilerini Girmelisiniz!")});
        ara<TA_CariAraF>(f, Qt::Key_F5, Qt::NoModifier, QStringLiteral("ALICI"));
        mesajlar.clear();
        f.UretimYap1->trigger();
        EXPECT_EQ(mesajlar, QStringList{U("Sipariş haraketi yok.")});
        satirYaz(f, "STOKKODU", QStringLiteral("kalem"), "2");
        // the run form for the line's stock, which has no recipe: asked, answered No
        bool acildi = false;
        sonra([&] {
            auto* u = testmodal::active<TK_UretimF>();
            if (!u) return;
            acildi = true;
            QApplication::processEvents();
            EXPECT_TRUE(u->PanelURETIM->isVisibleTo(u));
            EXPECT_TRUE(mesajlar.contains(U("KALEM stoğuna ait üretim kaydı bulunamadı...\nŞimdi eklemek ister misiniz?")))
                << mesajlar.join('|').toStdString();
            u->close();
        });
        mesajlar.clear();
        cevaplar = {mrNo};
        ASSERT_TRUE(f.UretimYap1->isEnabled());
        f.UretimYap1->trigger();
        EXPECT_TRUE(acildi);
        QApplication::setActiveWindow(&f);
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM URETIM")).toInt(), 0);
}

TEST_F(SiparisFormTest, RowsOfTheStockToOrderListBecomeLinesAndAreMarkedWithTheSave) {
    calistir(QStringLiteral("INSERT INTO STOKSIP (BLSSKODU, BLSTKODU, STOKKODU, CINSI, MIKTARI, EKLENDI, EK_TARIHI) "
                            "SELECT BLSTKODU + 100, BLSTKODU, STOKKODU, CINSI, BLSTKODU - 10, '0', '2026-02-01' FROM STOK"));
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        ara<TA_CariAraF>(f, Qt::Key_F5, Qt::NoModifier, QStringLiteral("ALICI"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert);
        bool acildi = false;
        sonra([&] {
            auto* k = testmodal::active<TK_SipStokF>();
            if (!k) return;
            acildi = true;
            QApplication::setActiveWindow(k);
            // a quantity that is no number lists nothing and names its box
            k->EditMIN->setFocus();
            QTest::keyClicks(k->EditMIN, QStringLiteral("on"));
            QTest::keyClick(k, Qt::Key_F2);
            EXPECT_TRUE(mesajlar.contains(U("\"Minumum\" alanına bir sayı girmelisiniz...")));
            EXPECT_FALSE(D_Siparis->StokSip_Ds.active());
            // F8 on nothing listed, F3 lists all, then three rows picked with Ctrl and the mouse
            QTest::keyClick(k, Qt::Key_F8);
            EXPECT_TRUE(mesajlar.contains(U("Listelenmiş kayıt bulunamadı!..")));
            QTest::keyClick(k, Qt::Key_F3);
            ASSERT_EQ(D_Siparis->StokSip_Ds.recordCount(), 3);
            EXPECT_TRUE(k->EditMIN->text().isEmpty());
            QTest::keyClick(k, Qt::Key_F8);
            EXPECT_TRUE(mesajlar.contains(U("En az bir kayıt seçmelisiniz!..")));
            TZTRXDBGrid* g = k->ZTRXDBGrid1;
            for (int r : {2, 0, 1}) {
                const QRect rc = g->visualRect(g->model()->index(r, 1));
                QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, rc.center());
            }
            QTest::keyClick(k, Qt::Key_F8);
            EXPECT_EQ(D_Siparis->StokSip_Ds.fieldByName(QStringLiteral("EKLENDI2")).displayText(), U("Eklendi")) << "the list shows the change at once";
            QTest::keyClick(k, Qt::Key_Escape);
            if (k->isVisible()) k->reject();
        });
        QTest::keyClick(&f, Qt::Key_F7);
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(acildi);
        ASSERT_EQ(l().recordCount(), 3) << mesajlar.join('|').toStdString();
        QStringList satirlar;
        for (l().first(); !l().eof(); l().next()) satirlar << m(l(), "STOKKODU") + QLatin1Char(':') + m(l(), "MIKTARI");
        EXPECT_EQ(satirlar.join(' '), U("SILGI:13 KALEM:11 İĞNE:12")) << "in the order of the selection";
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKSIP WHERE EKLENDI = '1'")).toInt(), 0);
        f.DBEditSIPARIS_NO->setFocus();
        QTest::keyClicks(f.DBEditSIPARIS_NO, QStringLiteral("L-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKSIP WHERE EKLENDI = '1' AND SIP_TARIHI = '2026-03-02'")).toInt(), 3);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM SIPARISHR")).toInt(), 3);
}

TEST_F(SiparisFormTest, TheTerminalImportListsOnItsFirstActivationAndSavesTheSelectedFiles) {
    ayar("ASP_SIPOTONO", QStringLiteral("1"));
    const QString klasor = VeriDizini() + QStringLiteral("El_Terminali/Siparis");
    QDir().mkpath(klasor + QStringLiteral("/alt"));
    textlines::writeAnsi(klasor + QStringLiteral("/A.TXT"),
                         {QStringLiteral("ALICI\t\t\t\t\t"), QStringLiteral("kalem\t7\t\t\t\t2\t"), QStringLiteral("YOK\t1\t\t\t\t1\t")});
    textlines::writeAnsi(klasor + QStringLiteral("/alt/b.txt"), {QStringLiteral("ALICI\t\t\t\t\t"), QStringLiteral("SILGI\t3\t\t\t\t1\t")});
    bool acildi = false;
    sonra([&] {
        auto* k = testmodal::active<TK_SipVeriAlF>();
        if (!k) return;
        acildi = true;
        QApplication::setActiveWindow(k);
        // the first listing runs once the form stands, after its show
        EXPECT_TRUE(QTest::qWaitFor([k] { return k->Sip_T.recordCount() > 0; }, 5000));
        EXPECT_EQ(k->Sip_T.recordCount(), 2) << mesajlar.join('|').toStdString();
        mesajlar.clear();
        QTest::keyClick(k, Qt::Key_F8);
        EXPECT_TRUE(mesajlar.contains(U("Dikkat : 2 adet sipariş kaydı yapılacaktır.\r\nİşleme devam edilsin mi?")));
        EXPECT_TRUE(mesajlar.contains(U("Siparişlendirme işlemi tamamlandı...")));
        EXPECT_EQ(k->Sip_T.recordCount(), 0) << mesajlar.join('|').toStdString();
        k->close();
    });
    anamenu::FormuAc(QStringLiteral("TK_SipVeriAlF"));
    EXPECT_TRUE(acildi);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM SIPARIS WHERE GELEN_GIDEN = '1'")).toInt(), 2);
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(STOKKODU, ',') FROM (SELECT STOKKODU FROM SIPARISHR ORDER BY STOKKODU)")).toString(),
              QStringLiteral("KALEM,SILGI"));
    EXPECT_FALSE(QFile::exists(klasor + QStringLiteral("/A.TXT")));
    // the skipped line is named in the message window
    EXPECT_TRUE(mesajlar.join('|').contains(U("A.TXT, satır 3, YOK"))) << mesajlar.join('|').toStdString();
}

} // namespace

namespace {

// A stand-in for the order list: what the form handed it, and a row picked.
class EskiSiparisler : public QDialog {
public:
    static inline QString Mod;
    static inline bool Secim = false, FormAcik = true;
    static inline double Secilen = 0;
    explicit EskiSiparisler(QWidget* owner = nullptr) : QDialog(owner) {
        Mod = SiparisListeTipi;
        Secim = EskiSiparisSecimi;
        FormAcik = SiparisFormAcik;
        AcilacakSiparisKodu = Secilen;
        AlinanSiparis = false;  // the row's direction: a given order
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

TEST_F(SiparisFormTest, OldOrdersOpenTheListToPickOneWhichTheFormThenShows) {
    calistir(QStringLiteral("INSERT INTO SIPARIS (BLSPKODU, BLCRKODU, TARIHI, SIPARIS_NO, CARIKODU, GELEN_GIDEN) "
                            "VALUES (7, 101, '2026-01-20', 'ESKI-7', 'ALICI', '0')"));
    anamenu::FormKaydet(QStringLiteral("TF_SiparisF"), ZtFormClassOf<EskiSiparisler>());
    EskiSiparisler::Secilen = 7;
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        ASSERT_TRUE(f.EskiSip->isEnabled()) << "on once the list is registered";
        QTest::keyClick(&f, Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(EskiSiparisler::Mod, QStringLiteral("ESKI_SIPARIS"));
        EXPECT_TRUE(EskiSiparisler::Secim);
        EXPECT_FALSE(EskiSiparisler::FormAcik);
        EXPECT_FALSE(EskiSiparisSecimi) << "the flags come back";
        EXPECT_TRUE(SiparisFormAcik);
        EXPECT_EQ(f.DBEditSIPARIS_NO->text(), QStringLiteral("ESKI-7")) << "the picked order shown";
        EXPECT_EQ(f.ZTFormHeader1->Title(), U("Verilen Sipariş")) << "in its own direction";
        // while the order is being edited the list does not open
        EskiSiparisler::Mod.clear();
        h().edit();
        mesajlar.clear();
        EXPECT_TRUE(f.EskiSip->isEnabled());
        f.EskiSip->trigger();
        EXPECT_TRUE(mesajlar.contains(U("Lütfen Sipariş kaydını tamamlayınız"))) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(EskiSiparisler::Mod.isEmpty());
        h().cancel();
    });
    EskiSiparisler::Secilen = 0;
}

TEST_F(SiparisFormTest, AStaffMemberCopiesAnOrderOnlyAsAnOrderAndTheCopyIsAnUnapprovedNewOneWithThePriceList) {
    anamenu::FormKaydet(QStringLiteral("TK_TekSipKopF"), ZtFormClassOf<TK_TekSipKopF>());
    testdb::personelOturumu(dir.path(), QStringLiteral("AHMET"),
                            {{"CARI_GOR", "1"}, {"STOK_GOR", "1"}, {"SIP_GOR", "1"}, {"TEKLIF_GOR", ""}});
    calistir(QStringLiteral("INSERT INTO SIPARIS (BLSPKODU, BLCRKODU, CARIKODU, UNVANI, SIPARIS_NO, TARIHI, GELEN_GIDEN, "
                            "FATURALANDI, KAYDEDEN, DUZENLEYEN, ONAY_KODU, STOK_FIYAT, KPBDVZ, DVZKUL, CRDVZKUL, KDVDH) "
                            "VALUES (700, 11, 'ALICI', ?, 'A-700', '2026-02-20', '1', '2', 'ESKI', 'ESKI', 'ONAY-7', 3, "
                            "'1', '0', '0', '0')"),
             {U("Alıcı Ticaret")});
    calistir(QStringLiteral("INSERT INTO SIPARISHR (BLSHKODU, BLSPKODU, BLSTKODU, STOKKODU, CINSI, BIRIMI, MIKTARI, "
                            "KPB_FIYAT, KDV_ORANI) VALUES (700, 700, 21, 'KALEM', 'Kalem', 'Adet', 3, 11, 20)"));
    AcilacakSiparisKodu = 700;
    formda("AlnanSipariDzenle1", [&](TK_SiparisF& f) {
        ASSERT_EQ(m(h(), "SIPARIS_NO"), QStringLiteral("A-700"));
        ASSERT_TRUE(f.Kopyala->isEnabled());
        bool acildi = false;
        sonra([&] {
            auto* k = testmodal::active<TK_TekSipKopF>();
            if (!k) return;
            acildi = true;
            QApplication::setActiveWindow(k);
            QStringList secenekler;
            for (QRadioButton* r : k->Secenekler) secenekler << r->text() + (r->isChecked() ? QStringLiteral("*") : QString());
            EXPECT_EQ(secenekler.join('|'), U("Verilen Sipariş olarak kopyala*|Alınan Sipariş olarak kopyala"));
            QTest::keyClick(k, Qt::Key_F8);
            if (QApplication::activeModalWidget() == k) k->reject();
        });
        QTest::keyClick(&f, Qt::Key_F10);
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(acildi);
        EXPECT_EQ(h().state(), db::DataSetState::Insert);
        EXPECT_EQ(SiparisDurum, 1);
        EXPECT_EQ(f.ZTFormHeader1->Title(), U("Verilen Sipariş"));
        EXPECT_EQ(m(h(), "GELEN_GIDEN"), QStringLiteral("0"));
        EXPECT_EQ(m(h(), "KAYDEDEN"), QStringLiteral("AHMET"));
        EXPECT_EQ(m(h(), "ONAY_KODU"), QString());
        EXPECT_EQ(l().recordCount(), 1);
        f.DBEditSIPARIS_NO->setFocus();
        QTest::keyClicks(f.DBEditSIPARIS_NO, QStringLiteral("V-1"));
        QTest::keyClick(&f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(SIPARIS_NO || ':' || GELEN_GIDEN || ':' || KAYDEDEN || ':' || "
                                 "COALESCE(ONAY_KODU, '-') || ':' || STOK_FIYAT, ',') FROM (SELECT * FROM SIPARIS ORDER BY "
                                 "SIPARIS_NO)"))
                  .toString(),
              QStringLiteral("A-700:1:ESKI:ONAY-7:3,V-1:0:AHMET:-:3"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM SIPARISHR WHERE STOKKODU='KALEM' AND MIKTARI=3")).toInt(), 2);
}

} // namespace
