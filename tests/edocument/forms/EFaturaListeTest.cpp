// The e-invoice list opened from its three menu items over a year database
// holding invoices in several states, with a stand-in integrator: what each
// mode lists, a send of selected invoices with failures, the state query and
// the manual approval by a typed GUID.
#include "company/D_Sirket.h"
#include "core/data/ZtAdQuery.h"
#include "edocument/forms/EFaturaFormlari.h"
#include "edocument/forms/F_EFaturaU.h"
#include "platform/db/Field.h"
#include "platform/print/Printers.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/services/Klasor.h"
#include "shell/menu/AnaMenu.h"
#include "tests/edocument/EntegratorStandIn.h"
#include "tests/shell/AnaFFixture.h"
#include "tests/support/Modal.h"
#include "documents/invoice/D_FaturaU.h"
#include "shell/mainwindow/ModGlobal.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtTimeEdit.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace ebelgetest;

namespace {

// Decodes UTF-8 source literals. Expected texts with Turkish letters have to come through here,
// because fromLatin1 would turn each of their bytes into a separate character and no comparison
// with the form's text could match.
QString U(const char* s) { return QString::fromUtf8(s); }
const QString kG1 = QStringLiteral("11111111-2222-3333-4444-555555555555");
// Unit code list in the source tree. gonderilebilir copies it into the common data folder when
// that folder has none.
const char* const kKodListesi = LUMORA_SOURCE_DIR "/shell/generaldata/CommonData/INT_UNIT_CODE.XML";
const QString kG2 = QStringLiteral("aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee");

// Fixture shared by the tests. SetUp prepares the company and year databases and installs the
// integrator over sen; a test then inserts invoices, opens the form through its menu item with ac,
// drives it with keys and clicks, and checks three places: the listed numbers, the texts gathered
// in mesajlar and the requests gathered in sen.Istekler. Most tests end by checking that hatalar
// stayed empty.
class EFaturaListeTest : public anafx::AnaFTest {
protected:
    // The base SetUp has to run first, because the company database is created under its dir and
    // the later inserts go to the year database it leaves ready. The Database parameter must be
    // set before connect.
    void SetUp() override {
        AnaFTest::SetUp();
        D_Sirket->Sirket_DB.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
        D_Sirket->Sirket_DB.connect();
        D_Sirket->Sirket_DB.execute(QStringLiteral("INSERT INTO SIRKET (BLSIRKETKODU, SIRKETKODU, KISAAD, EFATURA_KULLAN, "
                                                   "EARSIV_KULLAN, TICARIUNVAN, VERGINUMARASI) VALUES (1, 'ACME', 'Acme', 1, "
                                                   "1, 'Acme Ticaret', '1234567801')"));
        D_Sirket->Sirket_DB.Transaction().commit();
        SeciliSirketKodu = 1;
        SeciliCalismaYili = 2026;
        // Customer 1 uses e-invoices and customer 2 does not. An invoice of customer 2 can
        // therefore show that the list looks at the customer's flag as well as at the invoice's
        // own.
        yil(QStringLiteral("INSERT INTO EFATURA_AYAR (BLKODU, ENTEGRATOR) VALUES (1, 1)"));
        yil(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, EFATURA_KULLAN) VALUES (1, 'C1', 1)"));
        yil(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, EFATURA_KULLAN) VALUES (2, 'C2', 0)"));
        kur = std::make_unique<StandInKur>(sen);
        EFaturaFormlariniKaydet();
    }
    // Undoes the global state in dependency order: the file opener, the forms, the integrator, the
    // form registrations, the company selection, then the base. Forms go before kur, so none
    // outlives the integrator it works with.
    void TearDown() override {
        // DosyaAcici is static and a test may have stored a lambda that captures its locals by
        // reference. Those locals are gone by now, so the lambda must not reach the next test.
        TF_EFaturaF::DosyaAcici = nullptr;
        // The forms are gathered before any is deleted, since deleting changes the set of top
        // level widgets. QPointer turns null if a form disappears along with an earlier one, and
        // deleting null does nothing.
        QList<QPointer<TF_EFaturaF>> formlar;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TF_EFaturaF*>(w)) formlar << f;
        for (const QPointer<TF_EFaturaF>& f : formlar) delete f.data();
        // A form closed during the test may still wait for its deferred deletion, which normally
        // happens in an event loop. Sending these events here finishes it while the integrator and
        // the databases still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kur.reset();
        anamenu::KayitlariTemizle();
        SeciliSirketKodu = 0;
        AnaFTest::TearDown();
    }
    // One row for fatura, filled by position, so the order of the fields matters. The defaults
    // describe a sale of customer 1 that is not cancelled, has no GUID and has send type 1. For
    // durum the tests use 1 for an invoice waiting to be sent and 2 for a sent one.
    struct Fatura {
        int kod;
        const char* no;
        int gunOnce;      // days before today
        int tur;          // EFATURA_TURU
        QVariant senaryo; // null: none
        int durum;        // EFATURA_DURUM
        int gib;          // EFATURA_GIB_DURUM
        int fatDurum = 0;
        QString guid = {};
        int cari = 1;
        int iptal = 0;
        int gondTipi = 1;
    };
    // Inserts and commits one invoice that takes part in e-invoicing. The date counts back from
    // today, so a larger gunOnce means an older row that lists earlier. EFATURA_ACIKLAMA is built
    // from gib: 1300 gives "durum 1300", the text the state filter later offers. A missing
    // scenario or GUID is bound as a typed null, not as 0 or an empty string.
    void fatura(const Fatura& f) {
        D_Genel->Lumora_DB.execute(
            QStringLiteral("INSERT INTO FATURA (BLFTKODU, BLCRKODU, TARIHI, FATURA_NO, CARIKODU, FATDURUM, IPTAL, "
                           "EFATURA_KULLAN, EFATURA_TURU, EFATURA_SENARYO, EFATURA_DURUM, EFATURA_GIB_DURUM, "
                           "EFATURA_ACIKLAMA, EFATURA_GUID, EFATURA_GONDTIPI) VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?)"),
            {f.kod, f.cari, QDate::currentDate().addDays(-f.gunOnce), QString::fromLatin1(f.no),
             f.cari == 1 ? QStringLiteral("C1") : QStringLiteral("C2"), f.fatDurum, QString::number(f.iptal), f.tur,
             f.senaryo.isValid() ? f.senaryo : QVariant(QMetaType(QMetaType::Int)), f.durum, f.gib,
             QStringLiteral("durum %1").arg(f.gib), f.guid.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : f.guid,
             f.gondTipi});
        D_Genel->Lumora_DB.Transaction().commit();
    }
    // An electronic e-archive invoice with one line, complete enough to be built and sent.
    void gonderilebilir(int kod, const char* no, int gunOnce, int gondTipi = 2) {
        // The master data is written once per test, however many invoices are added, since a
        // second pass would insert the same keys again. GoogleTest makes a new fixture object for
        // each test, so the flag starts as false each time.
        if (!tamVeri) {
            tamVeri = true;
            const QString liste = OrtakVeriDizini() + QStringLiteral("INT_UNIT_CODE.XML");
            QDir().mkpath(OrtakVeriDizini());
            // QFile::copy does not overwrite and returns false when the target exists, so without
            // this check a list already in the folder would fail the assertion.
            if (!QFileInfo::exists(liste)) {
                ASSERT_TRUE(QFile::copy(QString::fromLatin1(kKodListesi), liste));
            }
            yil(QStringLiteral("INSERT INTO STOK_BIRIM_TANIM (BLKODU, BIRIMI, INT_BIRIM_KODU) VALUES (1, 'Adet', 'NIU')"));
            D_Genel->Lumora_DB.execute(
                QStringLiteral("INSERT INTO GRUP (BLKODU, GRUP_ADI, ACIKLAMA, MODUL) VALUES (1, ?, 'TR', 'ULKE')"), {U("TÜRKİYE")});
            D_Genel->Lumora_DB.execute(QStringLiteral("UPDATE CARI SET UNVANI=?, VERGI_NO='9876543210', VERGI_DR=?, ULKESI_1=?, "
                                                      "IL1='Ankara', ILCE1=?, EFATURA_ADR_CADDE=?, EMAIL='alici@alici.example' "
                                                      "WHERE BLCRKODU=1"),
                                       {U("Alıcı Gıda Ltd. Şti."), U("Çankaya"), U("Türkiye"), U("Çankaya"), U("Atatürk Bulvarı")});
            D_Sirket->Sirket_DB.execute(QStringLiteral("UPDATE SIRKET SET VERGIDAIRESI=?, ILI=?, ILCESI=?, IL=?, ILCE=?, "
                                                       "ADR_CADDE='Moda Caddesi', EMAIL='muhasebe@lumora.example'"),
                                        {U("Kadıköy"), U("İstanbul"), U("Kadıköy"), U("İstanbul"), U("Kadıköy")});
            D_Sirket->Sirket_DB.Transaction().commit();
        }
        // Type 2, scenario 1, waiting, sale of customer 1. The send type is passed on explicitly,
        // because this helper defaults to 2 (electronic) while the struct defaults to 1 (paper).
        fatura({kod, no, gunOnce, 2, 1, 1, 0, 0, {}, 1, 0, gondTipi});
        // The totals must agree with the line and the tax row below: 3 pieces at 10 make 30, 20
        // percent of that is 6, and 30 + 6 = 36.
        D_Genel->Lumora_DB.execute(
            QStringLiteral("UPDATE FATURA SET VERGI_NO='9876543210', UNVANI='Alici Gida', TOPLAM_GENEL=36, TOPLAM_ARA=30, "
                           "TOPLAM_KDV=6, EFATURA_TIPI='SATIS', SAATI='10:00:00' WHERE BLFTKODU=?"),
            {kod});
        // The invoice key doubles as the key of its single line and of its single tax row, so
        // several invoices can be added without their keys colliding.
        D_Genel->Lumora_DB.execute(
            QStringLiteral("INSERT INTO FATURAHR (BLFHKODU, BLFTKODU, STOKKODU, CINSI, BIRIMI, MIKTARI, KPB_FIYAT, "
                           "KPB_ARATUTAR, KPB_TOPTUTAR, KDV_ORANI, KDV_TUTAR, KDVHR_FIYAT) VALUES (?, ?, 'S1', 'Defter', 'Adet', 3, "
                           "10, 30, 36, 20, 6, 10)"),
            {kod, kod});
        D_Genel->Lumora_DB.execute(
            QStringLiteral("INSERT INTO FATURA_KDV (BLKDVKODU, BLFTKODU, KDV_ORANI, KDV_MATRAHI, KDV_TUTARI) VALUES (?, ?, 20, 30, 6)"),
            {kod, kod});
        D_Genel->Lumora_DB.Transaction().commit();
    }
    // Reads one value from the year database for a check. The commit after the read keeps a
    // transaction from staying open between the checks and the form's own work.
    QVariant deger(const QString& s) {
        const QVariant v = D_Genel->Lumora_DB.scalar(s);
        D_Genel->Lumora_DB.Transaction().commit();
        return v;
    }
    // The list opened from the menu item; the form shows without blocking.
    TF_EFaturaF* ac(const char* oge) {
        // The windows open before the click are remembered, because a list closed with Escape can
        // still be among the top level widgets until its deferred deletion runs. Without this the
        // search could return that old form instead of the new one.
        QList<QWidget*> onceki = QApplication::topLevelWidgets();
        EXPECT_TRUE(p->Ana->MenuCalistir(QString::fromLatin1(oge)));
        TF_EFaturaF* f = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* l = qobject_cast<TF_EFaturaF*>(w); l && !onceki.contains(w)) f = l;
        EXPECT_TRUE(f && f->isVisible());
        // Focus and window shortcuts in Qt depend on the active window, so the form is made active
        // before a test sends it keys. Tests repeat this call after another window has closed.
        if (f) QApplication::setActiveWindow(f);
        return f;
    }
    // Reads the invoice numbers in list order by walking the form's own query. The walk leaves the
    // cursor at the end, so a test that needs a current row must call locate afterwards. A query
    // that is not open gives an empty list, just like one without rows.
    static QStringList numaralar(TF_EFaturaF& f) {
        QStringList l;
        if (!f.Fatura_Q->active()) return l;
        for (f.Fatura_Q->first(); !f.Fatura_Q->eof(); f.Fatura_Q->next()) l << f.Fatura_Q->fieldByName("FATURA_NO").asString();
        return l;
    }
    // Ctrl + left click on the row holding the number.
    static void satirSec(TF_EFaturaF& f, const QString& no) {
        // Finds the row by its displayed number and clicks it with Ctrl, which adds it to the
        // selection instead of replacing it. The click goes to the viewport because visualRect is
        // given in viewport coordinates. The order of these clicks becomes the order of sending.
        TZTRXDBGrid* g = f.ZTRXDBGrid1;
        for (int r = 0; r < g->model()->rowCount(); ++r) {
            const QModelIndex i = g->model()->index(r, g->ColumnByFieldName(QStringLiteral("FATURA_NO")));
            if (i.data().toString() != no) continue;
            QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, g->visualRect(i).center());
            return;
        }
        ADD_FAILURE() << "no row " << no.toStdString();
    }
    // Requests the integrator received whose text starts with the given prefix, in order of
    // arrival. "Send" matches any kind of sending, while "SendEArchive:" matches that one request.
    QStringList istekler(const char* onek) const {
        QStringList l;
        for (const QString& i : sen.Istekler)
            if (i.startsWith(QLatin1String(onek))) l << i;
        return l;
    }

    // Declared before kur, so it is destroyed after it. Tests change its answers after SetUp and
    // read Istekler from it, so kur has to work on this same object throughout.
    StandInSenaryo sen;
    std::unique_ptr<StandInKur> kur;
    bool tamVeri = false;
};

// Ten invoices are spread over the three modes so that each one is either expected in exactly one
// list or in none. The second half checks the filters and the texts shown for coded fields.
TEST_F(EFaturaListeTest, EachModeListsItsInvoicesWithItsPanels) {
    // IPTAL (cancelled), CARI-KULLANMAZ (customer 2) and ALIS (kind 4) appear in no mode. State 33
    // is split by scenario: with scenario 1 it counts as finished and lists among the sent ones,
    // with scenario 2 it still belongs to the state query. State 1300 is queried even when the
    // scenario is null, and 54 is finished.
    const Fatura faturalar[] = {
        {1, "W-1", 1, 1, 1, 1, 0},
        {2, "W-2", 2, 2, 1, 1, 0, 5},
        {3, "F-33-TEMEL", 3, 1, 1, 2, 33, 0, kG1},
        {4, "Q-33-TICARI", 3, 1, 2, 2, 33, 0, kG2},
        {5, "Q-BOS-SENARYO", 4, 1, QVariant(), 2, 1300},
        {6, "F-54", 5, 2, 1, 2, 54, 2},
        {7, "IPTAL", 1, 1, 1, 1, 0, 0, {}, 1, 1},
        {8, "CARI-KULLANMAZ", 1, 1, 1, 1, 0, 0, {}, 2},
        {9, "ALIS", 1, 1, 1, 1, 0, 4},
        {10, "Q-ELEKTRONIK", 6, 2, 1, 2, 1300, 0, {}, 1, 0, 2},
    };
    for (const Fatura& f : faturalar) fatura(f);
    const struct {
        const char* oge;
        const char* baslik;
        QStringList hepsi;  // "Tümü", oldest first
        bool gonderim, sorgu, durumKolonu;
    } modlar[] = {
        {"EFaturaGnderimi1", "e-Fatura Gönderimi", {"W-2", "W-1"}, true, false, false},
        {"EFaturaDurumSorgula1", "e-Fatura Durum Sorgula", {"Q-ELEKTRONIK", "Q-BOS-SENARYO", "Q-33-TICARI"}, false, true, true},
        {"GnderilmiEFaturalar1", "Gönderilmiş e-Faturalar", {"F-54", "F-33-TEMEL"}, false, false, true},
    };
    for (const auto& m : modlar) {
        SCOPED_TRACE(m.oge);
        TF_EFaturaF* f = ac(m.oge);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->ZTFormHeader1->Title(), U(m.baslik));
        EXPECT_FALSE(f->isModal());
        // The send panel and the manual approval button belong to the sending mode, the query
        // panel to the query mode, and the state filters to both modes that deal with sent
        // invoices.
        EXPECT_EQ(f->PanelGONDERIM->isVisible(), m.gonderim);
        EXPECT_EQ(f->SpeedMnlFtOnay->isVisible(), m.gonderim);
        EXPECT_EQ(f->PanelDURUMSRG->isVisible(), m.sorgu);
        EXPECT_EQ(f->PanelDRMFiltre->isVisible(), !m.gonderim);
        // The form opens without rows; F2 runs the query with the current filters.
        QTest::keyClick(f, Qt::Key_F2);
        EXPECT_EQ(numaralar(*f), m.hepsi);
        EXPECT_EQ(f->ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("EFATURA_GIB_DURUM")) >= 0, m.durumKolonu);
        // The column must exist and yet be hidden. The index is tested first, so isColumnHidden is
        // not asked about -1.
        const int paz = f->ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("PAZ_PERSONEL"));
        EXPECT_TRUE(paz >= 0 && f->ZTRXDBGrid1->isColumnHidden(paz));
        // "Alış" asks for no kind the list holds
        f->RadioFATTIPI->SetItemIndex(0);
        QTest::keyClick(f, Qt::Key_F2);
        EXPECT_TRUE(numaralar(*f).isEmpty());
        // F3 resets the filters. The kind goes back from item 0 to item 3, the one that lists
        // every kind the mode holds.
        QTest::keyClick(f, Qt::Key_F3);
        EXPECT_EQ(f->RadioFATTIPI->ItemIndex(), 3);
        // Taken before Escape, since f dangles once the form is freed. Closing only schedules the
        // deletion, so the deferred delete events have to be sent before the pointer can be seen
        // to turn null.
        QPointer<TF_EFaturaF> acik(f);
        QTest::keyClick(f, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(acik.isNull()) << "freed when closed";
    }

    // a type, a number and the state, send type and printing lists
    TF_EFaturaF* f = ac("EFaturaGnderimi1");
    ASSERT_TRUE(f);
    // Item 2 keeps W-2, whose kind is 5, and drops W-1, whose kind is 0.
    f->RadioFATTIPI->SetItemIndex(2);
    QTest::keyClick(f, Qt::Key_F2);
    EXPECT_EQ(numaralar(*f), QStringList{"W-2"});
    // numaralar left the cursor at the end, so the row is located again. The fields store the
    // codes 2, 5 and 1; displayText has to turn them into words.
    ASSERT_TRUE(f->Fatura_Q->locate("FATURA_NO", QStringLiteral("W-2")));
    EXPECT_EQ(f->Fatura_Q->fieldByName("EFATURA_TURU").displayText(), U("e-Arşiv"));
    EXPECT_EQ(f->Fatura_Q->fieldByName("FATDURUM").displayText(), U("Alış İade"));
    EXPECT_EQ(f->Fatura_Q->fieldByName("EFATURA_SENARYO").displayText(), U("Temel Fatura"));
    // Clears the kind filter first, so that the number alone decides the next result.
    QTest::keyClick(f, Qt::Key_F3);
    f->EditFaturaNo1->setText(QStringLiteral("W-2"));
    QTest::keyClick(f, Qt::Key_F2);
    EXPECT_EQ(numaralar(*f), QStringList{"W-2"});
    QTest::keyClick(f, Qt::Key_Escape);

    f = ac("EFaturaDurumSorgula1");
    ASSERT_TRUE(f);
    QStringList durumlar;
    // The state filter is already filled when the form opens, before any F2. It starts with a
    // blank entry and offers the descriptions of this mode's rows in text order, so "durum 1300"
    // comes before "durum 33". Two rows share 1300 but give one entry, and "durum 54" is missing
    // because its row belongs to the sent list.
    for (int i = 0; i < f->ComboDRM->count(); ++i) durumlar << f->ComboDRM->itemText(i);
    EXPECT_EQ(durumlar, (QStringList{" ", "durum 1300", "durum 33"}));
    // Index 0 means no filter in each of the three boxes. State index 2 is "durum 33" and leaves
    // one row; send type 2 leaves the electronic row. No row has been marked as printed, so
    // printing index 1 gives nothing and index 2 removes nothing, which leaves the last two rows
    // through send type 1 alone.
    const struct {
        int drm, gond, yazdi;
        QStringList rows;
    } filtreler[] = {
        {2, 0, 0, {"Q-33-TICARI"}},
        {1, 0, 0, {"Q-ELEKTRONIK", "Q-BOS-SENARYO"}},
        {0, 2, 0, {"Q-ELEKTRONIK"}},
        {0, 1, 2, {"Q-BOS-SENARYO", "Q-33-TICARI"}},
        {0, 0, 1, {}},
    };
    for (const auto& k : filtreler) {
        f->ComboDRM->setCurrentIndex(k.drm);
        f->ComboGONDTIPI->setCurrentIndex(k.gond);
        f->ComboYAZDIRILDI->setCurrentIndex(k.yazdi);
        QTest::keyClick(f, Qt::Key_F2);
        EXPECT_EQ(numaralar(*f), k.rows) << k.drm << ' ' << k.gond << ' ' << k.yazdi;
    }
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('|').toStdString();
}

// None of the three can be sent, each for a reason found before the integrator is asked. Covers an
// empty selection, a partial one in click order and a full one, and that a failed send leaves the
// invoice waiting.
TEST_F(EFaturaListeTest, SendingTheSelectedInvoicesListsEveryFailure) {
    // Types 0 and 3 are kinds that cannot be sent. S-2 is of a sendable type, but its scenario 3
    // marks an export invoice, which needs a customs postbox that the settings row from SetUp does
    // not fill.
    fatura({1, "S-1", 3, 0, 1, 1, 0});
    fatura({2, "S-2", 2, 1, 3, 1, 0});
    fatura({3, "S-3", 1, 3, 1, 1, 0});
    TF_EFaturaF* f = ac("EFaturaGnderimi1");
    ASSERT_TRUE(f);
    QTest::keyClick(f, Qt::Key_F2);
    ASSERT_EQ(numaralar(*f), (QStringList{"S-1", "S-2", "S-3"}));
    QTest::keyClick(f, Qt::Key_F7);
    EXPECT_EQ(mesajlar.value(0), U("En az bir kayıt seçmelisiniz."));
    EXPECT_TRUE(sen.Istekler.isEmpty());

    // the third and the first, in that order; the second is left
    satirSec(*f, QStringLiteral("S-3"));
    // Clicked against the list order on purpose: the failures below must name S-3 before S-1, as
    // selected, and not as listed.
    satirSec(*f, QStringLiteral("S-1"));
    mesajlar.clear();
    QTest::mouseClick(f->BtnGONDER, Qt::LeftButton);
    ASSERT_EQ(mesajlar.size(), 2) << mesajlar.join('|').toStdString();
    EXPECT_EQ(mesajlar[0], U("Dikkat : yukarıda seçilen 2 adet fatura için e-Fatura gönderimine başlanılacaktır."));
    EXPECT_EQ(mesajlar[1], U("0 fatura gönderildi, 2 fatura gönderilemedi:\r\nS-3: Bu e-belge türü gönderilemez.\r\n"
                             "S-1: Bu e-belge türü gönderilemez."));
    // Both failures were decided locally, so no send request of any kind went out.
    EXPECT_TRUE(istekler("Send").isEmpty());

    // all three: the export invoice without its customs postbox fails too
    QTest::mouseClick(f->ZtWinButton1, Qt::LeftButton);
    mesajlar.clear();
    QTest::keyClick(f, Qt::Key_F7);
    ASSERT_EQ(mesajlar.size(), 2) << mesajlar.join('|').toStdString();
    // One summary line and one line per failure make four. With everything selected, the middle
    // row S-2 stands at index 2.
    const QStringList satirlar = mesajlar[1].split(QStringLiteral("\r\n"));
    ASSERT_EQ(satirlar.size(), 4) << mesajlar[1].toStdString();
    EXPECT_EQ(satirlar[0], U("0 fatura gönderildi, 3 fatura gönderilemedi:"));
    EXPECT_TRUE(satirlar[2].startsWith(U("S-2: Gümrük posta kutusu ayarlanmamış"))) << satirlar[2].toStdString();
    for (int kod : {1, 2, 3})
        EXPECT_EQ(deger(QStringLiteral("SELECT EFATURA_DURUM FROM FATURA WHERE BLFTKODU=%1").arg(kod)).toInt(), 1);
    // the list was rebuilt: nothing is selected any more
    mesajlar.clear();
    QTest::mouseClick(f->ZtWinButton1, Qt::LeftButton);
    // Takes back the selection made by the button before it, so F7 meets an empty selection again.
    QTest::mouseClick(f->ZtWinButton2, Qt::LeftButton);
    QTest::keyClick(f, Qt::Key_F7);
    EXPECT_EQ(mesajlar.value(0), U("En az bir kayıt seçmelisiniz."));
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('|').toStdString();
}

// The rows differ in document type and GUID to show which query each one takes, how the answer is
// stored, and that a malformed GUID stops its own row but not the run.
TEST_F(EFaturaListeTest, StateQueryStoresEachAnswerAndRefusesABadGUID) {
    fatura({1, "Q-1", 3, 1, 2, 2, 1300, 0, kG1});
    fatura({2, "Q-2", 2, 2, 1, 2, 1300, 0, kG2});
    // Not a GUID but text with quotes. It must be refused before it reaches a request, and the row
    // must keep its stored state.
    fatura({3, "Q-3", 1, 1, 2, 2, 1300, 0, QStringLiteral("x' OR '1'='1")});
    // 54 is a finished state, so an answered row leaves this mode. The description has 150
    // characters, while 100 are expected to be stored below.
    sen.SorguKodu = 54;
    sen.SorguAciklama = QString(150, QLatin1Char('a'));
    TF_EFaturaF* f = ac("EFaturaDurumSorgula1");
    ASSERT_TRUE(f);
    QTest::mouseClick(f->BtnDURUMSRG, Qt::LeftButton);
    EXPECT_EQ(mesajlar.value(0), U("Listelenmiş kayıt bulunamadı."));
    QTest::keyClick(f, Qt::Key_F2);
    ASSERT_EQ(numaralar(*f), (QStringList{"Q-1", "Q-2", "Q-3"}));
    // "no" ends before anything is asked
    cevap = mrNo;
    mesajlar.clear();
    QTest::mouseClick(f->BtnDURUMSRG, Qt::LeftButton);
    EXPECT_EQ(mesajlar, QStringList{U("Durum kontrol işlemine başlanılsın mı?")});
    EXPECT_TRUE(sen.Istekler.isEmpty());
    cevap = mrYes;
    mesajlar.clear();
    QTest::mouseClick(f->BtnDURUMSRG, Qt::LeftButton);
    EXPECT_EQ(mesajlar, (QStringList{U("Durum kontrol işlemine başlanılsın mı?"),
                                     U("Q-3: Geçersiz GUID: x' OR '1'='1"), U("İşlem tamamlandı.")}));
    // Type 1 is asked through CheckInvoiceState and type 2 through CheckEArchiveState. The row
    // with the bad GUID causes no request at all.
    EXPECT_EQ(istekler("Check"), (QStringList{"CheckInvoiceState:" + kG1, "CheckEArchiveState:" + kG2}));
    for (int kod : {1, 2}) {
        EXPECT_EQ(deger(QStringLiteral("SELECT EFATURA_GIB_DURUM FROM FATURA WHERE BLFTKODU=%1").arg(kod)).toInt(), 54);
        EXPECT_EQ(deger(QStringLiteral("SELECT EFATURA_ACIKLAMA FROM FATURA WHERE BLFTKODU=%1").arg(kod)).toString(),
                  QString(100, QLatin1Char('a')));
    }
    EXPECT_EQ(deger(QStringLiteral("SELECT EFATURA_GIB_DURUM FROM FATURA WHERE BLFTKODU=3")).toInt(), 1300);
    // the answered ones are final now: the list was rebuilt without them
    EXPECT_EQ(numaralar(*f), QStringList{"Q-3"});

    // an unanswered query is told and the run goes on
    fatura({4, "Q-4", 1, 1, 2, 2, 1300, 0, kG2});
    // The integrator now knows no state for any GUID. Q-3 still fails on its text before being
    // asked, while Q-4 fails on the answer, so the two messages differ.
    sen.DurumYok = true;
    QTest::keyClick(f, Qt::Key_F2);
    mesajlar.clear();
    QTest::mouseClick(f->BtnDURUMSRG, Qt::LeftButton);
    // mid(1) skips the opening question, which was checked in the run before.
    EXPECT_EQ(mesajlar.mid(1), (QStringList{U("Q-3: Geçersiz GUID: x' OR '1'='1"), U("Q-4: Fatura bulunamadı."),
                                            U("İşlem tamamlandı.")}));
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('|').toStdString();
}

// The approval dialog must refuse a malformed GUID and stay open, then accept a valid one, store
// it and mark the invoice as sent.
TEST_F(EFaturaListeTest, ManualApprovalTakesOnlyAValidGUID) {
    fatura({1, "M-1", 1, 1, 1, 1, 0});
    // With these answers a well-formed GUID gets approved, so the three refusals in the dialog
    // come from the check of the typed text alone.
    sen.Durumlar = {{{}, QStringLiteral("GIB2026000000007"), 1300, U("Başarılı")}};
    sen.SorguKodu = 1300;
    sen.SorguAciklama = U("Başarılı");
    TF_EFaturaF* f = ac("EFaturaGnderimi1");
    ASSERT_TRUE(f);
    QTest::mouseClick(f->SpeedMnlFtOnay, Qt::LeftButton);
    EXPECT_EQ(mesajlar.value(0), U("Listelenmiş kayıt bulunamadı."));
    QTest::keyClick(f, Qt::Key_F2);
    mesajlar.clear();
    bool acildi = false;
    // Must be set up before the click that opens the dialog, because that click does not return
    // until the dialog closes. acildi proves afterwards that these checks really ran.
    testmodal::whenOpen<QDialog>([&](QDialog* d) {
        acildi = true;
        EXPECT_EQ(d, f->PanelMnlFtOnay);
        EXPECT_TRUE(f->EditGUID->text().isEmpty());
        // Empty text, a path, and a valid GUID in braces are each refused. The GUID later becomes
        // part of a PDF file name, so text with path separators would point outside the PDF
        // folder.
        for (const QString& g : {QString(), QStringLiteral("../../etc/passwd"), QLatin1Char('{') + kG1 + QLatin1Char('}')}) {
            f->EditGUID->setText(g);
            QTest::mouseClick(f->sBitBtnZT3, Qt::LeftButton);
        }
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(istekler("GetInvoicePDF").isEmpty());
        f->EditGUID->clear();
        QTest::keyClicks(f->EditGUID, kG1);
        QTest::mouseClick(f->sBitBtnZT3, Qt::LeftButton);
        // If the approval did not close the dialog, the test would hang in it. Rejecting it lets
        // the expectations below report the failure instead.
        if (d->isVisible()) d->reject();
    });
    QTest::mouseClick(f->SpeedMnlFtOnay, Qt::LeftButton);
    ASSERT_TRUE(acildi);
    const QString eksik = U("Eksik/Geçersiz bilgi girişi : GUID");
    EXPECT_EQ(mesajlar, (QStringList{eksik, eksik, eksik, U("Fatura Başarıyla Onaylandı")}));
    // One request for the accepted GUID and none for the refused texts. The part after the bar is
    // 0 for this type 1 invoice; the printing test gets 1 for a type 2 one.
    EXPECT_EQ(istekler("GetInvoicePDF"), QStringList{"GetInvoicePDF:" + kG1 + "|0"});
    EXPECT_EQ(deger(QStringLiteral("SELECT EFATURA_GUID FROM FATURA WHERE BLFTKODU=1")).toString(), kG1);
    EXPECT_EQ(deger(QStringLiteral("SELECT EFATURA_DURUM FROM FATURA WHERE BLFTKODU=1")).toInt(), 2);
    // recorded as sent: the waiting list no longer holds it
    EXPECT_TRUE(numaralar(*f).isEmpty());
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('|').toStdString();
}

// A failure in the middle must not stop the invoices after it, and each result is committed on its
// own row. Afterwards a refused and an accepted run of a single invoice are checked.
TEST_F(EFaturaListeTest, ThreeSentWithTheSecondFailingSendsTheOthersAndNamesTheFailure) {
    gonderilebilir(1, "G-1", 3);
    // Type 0 cannot be sent, which makes the second of the three fail without a request.
    fatura({2, "G-2", 2, 0, 1, 1, 0});
    gonderilebilir(3, "G-3", 1);
    sen.Durumlar = {{{}, QStringLiteral("GIB2026000000001"), 1300, U("Başarılı")}};
    TF_EFaturaF* f = ac("EFaturaGnderimi1");
    ASSERT_TRUE(f);
    QTest::keyClick(f, Qt::Key_F2);
    QTest::mouseClick(f->ZtWinButton1, Qt::LeftButton);
    QTest::keyClick(f, Qt::Key_F7);
    EXPECT_EQ(mesajlar, (QStringList{U("Dikkat : yukarıda seçilen 3 adet fatura için e-Fatura gönderimine başlanılacaktır."),
                                     U("2 fatura gönderildi, 1 fatura gönderilemedi:\r\nG-2: Bu e-belge türü gönderilemez.")}));
    // G-1 and G-3 went out as e-archive documents; G-2 added no request.
    EXPECT_EQ(istekler("SendEArchive:").size(), 2);
    const struct {
        int kod, durum;
    } beklenen[] = {{1, 2}, {2, 1}, {3, 2}};
    for (const auto& b : beklenen)
        EXPECT_EQ(deger(QStringLiteral("SELECT EFATURA_DURUM FROM FATURA WHERE BLFTKODU=%1").arg(b.kod)).toInt(), b.durum)
            << b.kod;
    // rebuilt: only the one that failed still waits
    EXPECT_EQ(numaralar(*f), QStringList{"G-2"});

    // a run without a failure says it is done
    gonderilebilir(4, "G-4", 0);
    QTest::keyClick(f, Qt::Key_F2);
    satirSec(*f, QStringLiteral("G-4"));
    mesajlar.clear();
    cevap = mrNo;
    QTest::keyClick(f, Qt::Key_F7);
    // The question is the only message: after "no" there is neither a send nor a summary.
    EXPECT_EQ(mesajlar.size(), 1);
    EXPECT_EQ(istekler("SendEArchive:").size(), 2) << "no: nothing sent";
    cevap = mrYes;
    mesajlar.clear();
    QTest::keyClick(f, Qt::Key_F7);
    // Index 0 is the question. With no failure to list, the counts give way to the plain message
    // that the work is done.
    EXPECT_EQ(mesajlar.value(1), U("İşlem tamamlandı."));
    EXPECT_EQ(deger(QStringLiteral("SELECT EFATURA_DURUM FROM FATURA WHERE BLFTKODU=4")).toInt(), 2);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('|').toStdString();
}

// A one-page PDF file's bytes.
QByteArray birPdf();

// Both invoices are sent, but the option concerns paper e-archive invoices only, so K-1 with send
// type 1 is opened and E-2 with send type 2 is not.
TEST_F(EFaturaListeTest, PaperEArchivePDFIsShownWithoutPrintingWhenOnlyShowIsChecked) {
    gonderilebilir(1, "K-1", 1, 1);
    gonderilebilir(2, "E-2", 1, 2);
    sen.Durumlar = {{{}, QStringLiteral("GIB2026000000001"), 1300, U("Başarılı")}};
    sen.PDF = birPdf();
    QTemporaryDir cikti;
    // A printer is installed whose jobs can be counted, so that the absence of printing is a real
    // result and not the lack of a printer.
    platform::printers::InstallStandIns({{QStringLiteral("Lazer"), cikti.filePath("lazer")}});
    QStringList acilan;
    // Takes the place of opening the file in a viewer and records the path. It returns true to
    // report that the file was opened; TearDown removes it again.
    TF_EFaturaF::DosyaAcici = [&](const QString& d) {
        acilan << d;
        return true;
    };
    TF_EFaturaF* f = ac("EFaturaGnderimi1");
    ASSERT_TRUE(f);
    QTest::mouseClick(f->sBitBtnZT2, Qt::LeftButton);
    ASSERT_TRUE(f->PanelSecenek->isVisible());
    QTest::keyClick(f->CheckEArsivKagitGoruntule, Qt::Key_Space);
    // The button is looked up by name inside the panel, which makes sure it is the panel's own.
    QTest::mouseClick(f->PanelSecenek->findChild<QPushButton*>("sBitBtnZT1"), Qt::LeftButton);
    EXPECT_FALSE(f->PanelSecenek->isVisible());
    EXPECT_TRUE(f->CheckEArsivKagitGoruntule->isChecked());
    EXPECT_FALSE(f->CheckEArsivKagitYazdir->isChecked());
    QApplication::setActiveWindow(f);
    QTest::keyClick(f, Qt::Key_F2);
    QTest::mouseClick(f->ZtWinButton1, Qt::LeftButton);
    QTest::mouseClick(f->BtnGONDER, Qt::LeftButton);
    EXPECT_EQ(mesajlar.value(1), U("İşlem tamamlandı.")) << mesajlar.join('|').toStdString();
    // The GUID did not exist before the send, so it is read back from the row to build the
    // expected file name.
    const QString guid = deger(QStringLiteral("SELECT EFATURA_GUID FROM FATURA WHERE BLFTKODU=1")).toString();
    EXPECT_EQ(acilan, QStringList{ZtGenel1->EFaturaPDFDizini() + guid + QStringLiteral(".PDF")});
    EXPECT_TRUE(platform::printers::StandInJobs().isEmpty());
    QTest::keyClick(f, Qt::Key_Escape);
    // The installed printers are global and have to be removed, or they would remain for the next
    // test.
    platform::printers::RemoveStandIns();
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('|').toStdString();
}

// Draws a real page, so the result passes a check for PDF content. The inner block matters: the
// painter and then the writer must be destroyed to finish the document before the buffer is read,
// otherwise the bytes would be incomplete.
QByteArray birPdf() {
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    {
        QPdfWriter w(&b);
        QPainter p(&w);
        p.drawText(100, 100, QStringLiteral("Fatura"));
    }
    return b.data();
}

// Four sent invoices stand for a kept PDF, a missing one, an unusable GUID and a damaged kept
// file. Shows when a PDF is fetched, and that the printed mark follows actual printing row by row.
TEST_F(EFaturaListeTest, PrintingFetchesMissingPDFsAndMarksOnlyThePrintedOnes) {
    const QString g3 = QStringLiteral("33333333-2222-3333-4444-555555555555");
    fatura({1, "P-1", 3, 1, 1, 2, 54, 0, kG1});
    fatura({2, "P-2", 2, 2, 1, 2, 54, 0, kG2});
    fatura({3, "P-3", 1, 1, 1, 2, 54, 0, QStringLiteral("../x")});
    fatura({4, "P-4", 1, 1, 1, 2, 54, 0, g3});
    QTemporaryDir cikti;
    platform::printers::InstallStandIns({{QStringLiteral("Lazer"), cikti.filePath("lazer")}});
    platform::printers::SetCurrentIndex(0);
    TF_EFaturaF* f = ac("GnderilmiEFaturalar1");
    ASSERT_TRUE(f);
    QTest::keyClick(f, Qt::Key_F2);
    ASSERT_EQ(numaralar(*f), (QStringList{"P-1", "P-2", "P-3", "P-4"}));
    // P-1's PDF is kept already, P-2 has none, P-4's kept file is broken
    const QString klasor = ZtGenel1->EFaturaPDFDizini();
    QDir().mkpath(klasor);
    {
        QFile d(klasor + kG1 + QStringLiteral(".PDF"));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(birPdf());
    }
    // Ensures that P-2 starts without a file, so its PDF has to be fetched.
    QFile::remove(klasor + kG2 + QStringLiteral(".PDF"));
    {
        QFile d(klasor + g3 + QStringLiteral(".PDF"));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        // The file exists but its content is no PDF. Testing for existence alone would send these
        // bytes to the printer.
        d.write("bozuk");
    }
    sen.PDF = birPdf();
    cevap = mrNo;
    QTest::mouseClick(f->BtnEFATYAZDIR, Qt::LeftButton);
    EXPECT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(platform::printers::StandInJobs().isEmpty());
    cevap = mrYes;
    mesajlar.clear();
    QTest::mouseClick(f->BtnEFATYAZDIR, Qt::LeftButton);
    // P-1 is printed from its kept file and P-3 is not asked for because its GUID is malformed.
    // P-2 is fetched as type 2, hence 1, and the damaged P-4 is fetched again as type 1, hence 0.
    EXPECT_EQ(istekler("GetInvoicePDF:"), (QStringList{"GetInvoicePDF:" + kG2 + "|1", "GetInvoicePDF:" + g3 + "|0"}));
    EXPECT_EQ(platform::printers::StandInJobs().size(), 3);
    EXPECT_EQ(mesajlar.value(1), U("Yazdırma durumları aşağıdadır;\r\n\r\nP-1 nolu fatura yazdırıldı.\r\nP-2 nolu fatura "
                                   "yazdırıldı.\r\nP-3 nolu faturaya ait PDF bulunamadı!\r\nP-4 nolu fatura yazdırıldı.\r\n"));
    for (int kod : {1, 2, 4})
        EXPECT_EQ(deger(QStringLiteral("SELECT FATURA_KESILDI FROM FATURA WHERE BLFTKODU=%1").arg(kod)).toString(), "1");
    EXPECT_TRUE(deger(QStringLiteral("SELECT FATURA_KESILDI FROM FATURA WHERE BLFTKODU=3")).isNull());

    // an answer that is no PDF is neither kept nor printed
    QFile::remove(klasor + kG2 + QStringLiteral(".PDF"));
    // Clears the marks of the first run, so that a mark found later can only come from the second.
    yil(QStringLiteral("UPDATE FATURA SET FATURA_KESILDI=NULL"));
    sen.PDF = "<html>hata</html>";
    QTest::keyClick(f, Qt::Key_F2);
    mesajlar.clear();
    QTest::mouseClick(f->BtnEFATYAZDIR, Qt::LeftButton);
    EXPECT_TRUE(mesajlar.value(1).contains(U("P-2 nolu faturaya ait PDF bulunamadı!"))) << mesajlar.value(1).toStdString();
    // Neither the final file nor the .part file may remain, or the next run could take the bad
    // answer for a kept PDF.
    EXPECT_FALSE(QFileInfo::exists(klasor + kG2 + QStringLiteral(".PDF")));
    EXPECT_FALSE(QFileInfo::exists(klasor + kG2 + QStringLiteral(".PDF.part")));
    EXPECT_TRUE(deger(QStringLiteral("SELECT FATURA_KESILDI FROM FATURA WHERE BLFTKODU=2")).isNull());
    // Three jobs from the first run plus P-1 and P-4, which print from their kept files. P-2 and
    // P-3 add none.
    EXPECT_EQ(platform::printers::StandInJobs().size(), 5);
    QTest::keyClick(f, Qt::Key_Escape);
    platform::printers::SetCurrentIndex(-1);
    platform::printers::RemoveStandIns();
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('|').toStdString();
}

// Each round checks the boxes left by the round before, changes them, and closes the form. Then
// the form prepared without being shown must read the same values.
TEST_F(EFaturaListeTest, OptionBoxesAreKeptFromOneUseOfTheFormToTheNext) {
    // each opening finds the boxes of the one before and leaves new ones
    const struct {
        bool yazdir, goruntule;
    } durumlar[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    bool oncekiYazdir = false, oncekiGoruntule = false;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(d.yazdir).arg(d.goruntule).toStdString());
        TF_EFaturaF* f = ac("EFaturaGnderimi1");
        ASSERT_TRUE(f);
        EXPECT_EQ(f->CheckEArsivKagitYazdir->isChecked(), oncekiYazdir);
        EXPECT_EQ(f->CheckEArsivKagitGoruntule->isChecked(), oncekiGoruntule);
        QTest::mouseClick(f->sBitBtnZT2, Qt::LeftButton);
        ASSERT_TRUE(f->PanelSecenek->isVisible());
        // Space toggles a box, so it is pressed only when the wanted value differs from the
        // current one.
        if (f->CheckEArsivKagitYazdir->isChecked() != d.yazdir) QTest::keyClick(f->CheckEArsivKagitYazdir, Qt::Key_Space);
        if (f->CheckEArsivKagitGoruntule->isChecked() != d.goruntule)
            QTest::keyClick(f->CheckEArsivKagitGoruntule, Qt::Key_Space);
        QTest::mouseClick(f->PanelSecenek->findChild<QPushButton*>("sBitBtnZT1"), Qt::LeftButton);
        QApplication::setActiveWindow(f);
        QPointer<TF_EFaturaF> acik(f);
        QTest::keyClick(f, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The form must be gone before the next round, so the values it finds were kept outside
        // the closed form.
        ASSERT_TRUE(acik.isNull());
        oncekiYazdir = d.yazdir;
        oncekiGoruntule = d.goruntule;
    }
    // the hidden list of an invoice's own send takes them too
    QWidget* gizli = nullptr;
    // Creates the form through its registered class and hands it back in gizli. The test owns it
    // and deletes it, since no closing by the user will.
    FormHazirla(*anamenu::FormSinifi(QStringLiteral("TF_EFaturaF")), gizli, false, true, 1, true);
    auto* g = qobject_cast<TF_EFaturaF*>(gizli);
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->CheckEArsivKagitYazdir->isChecked());
    EXPECT_FALSE(g->CheckEArsivKagitGoruntule->isChecked());
    delete g;
    TF_EFaturaF* f = ac("EFaturaGnderimi1");
    ASSERT_TRUE(f);
    QTest::mouseClick(f->sBitBtnZT2, Qt::LeftButton);
    QTest::keyClick(f->CheckEArsivKagitYazdir, Qt::Key_Space);
    QTest::mouseClick(f->PanelSecenek->findChild<QPushButton*>("sBitBtnZT1"), Qt::LeftButton);
    QApplication::setActiveWindow(f);
    QTest::keyClick(f, Qt::Key_Escape);
    // Still points to the form just deleted, so it is reset before being filled again.
    gizli = nullptr;
    FormHazirla(*anamenu::FormSinifi(QStringLiteral("TF_EFaturaF")), gizli, false, true, 1, true);
    g = qobject_cast<TF_EFaturaF*>(gizli);
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->CheckEArsivKagitYazdir->isChecked());
    EXPECT_FALSE(g->CheckEArsivKagitGoruntule->isChecked());
    delete g;
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('|').toStdString();
}

// The hour bounds work on the time of day alone, beside the date filter and not joined with it
// into one moment.
TEST_F(EFaturaListeTest, TimeEditsBoundTheInvoiceHourBesideItsDate) {
    const struct {
        int kod;
        const char* no;
        int gunOnce;
        const char* saat;  // SAATI, null when none
    } faturalar[] = {{1, "T-0830", 2, "08:30:00"}, {2, "T-1200", 2, "12:00:00"}, {3, "T-1745", 1, "17:45:00"},
                     {4, "T-BOS", 1, nullptr}};
    for (const auto& k : faturalar) {
        fatura({k.kod, k.no, k.gunOnce, 1, 1, 1, 0});
        // T-BOS gets a typed null and not midnight, so it can show what a bound does to an invoice
        // without an hour.
        D_Genel->Lumora_DB.execute(QStringLiteral("UPDATE FATURA SET SAATI=? WHERE BLFTKODU=?"),
                                   {k.saat ? QVariant(QTime::fromString(QString::fromLatin1(k.saat), "HH:mm:ss"))
                                           : QVariant(QMetaType(QMetaType::QTime)),
                                    k.kod});
        D_Genel->Lumora_DB.Transaction().commit();
    }
    TF_EFaturaF* f = ac("EFaturaGnderimi1");
    ASSERT_TRUE(f);
    // the first date filter has the focus
    QWidget* odak = f->focusWidget();
    // The focus may sit on an editor inside the date control and not on the control itself, so
    // both cases are accepted.
    EXPECT_TRUE(odak == f->DateTARIH1 || f->DateTARIH1->isAncestorOf(odak));
    const struct {
        const char *ilk, *son;  // typed into the time edits ("" none)
        int ilkGun;             // the first date this many days back, -1 none
        QStringList beklenen;
    } durumlar[] = {
        {"", "", -1, {"T-0830", "T-1200", "T-1745", "T-BOS"}},
        {"0900", "", -1, {"T-1200", "T-1745"}},
        {"", "1200", -1, {"T-0830", "T-1200"}},
        {"0830", "1745", -1, {"T-0830", "T-1200", "T-1745"}},
        {"1201", "1744", -1, {}},
        {"1000", "", 1, {"T-1745"}},
        {"", "", 1, {"T-1745", "T-BOS"}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.ilk) + "-" + d.son + " " + std::to_string(d.ilkGun));
        // Clears the bounds and the date of the round before, so each case starts from an
        // unfiltered form.
        QTest::keyClick(f, Qt::Key_F3);
        EXPECT_TRUE(f->EditSAAT1->IsEmpty() && f->EditSAAT2->IsEmpty()) << "cleared";
        if (d.ilkGun >= 0) f->DateTARIH1->SetDate(QDate::currentDate().addDays(-d.ilkGun));
        for (auto [e, metin] : {std::pair{f->EditSAAT1, d.ilk}, std::pair{f->EditSAAT2, d.son}}) {
            if (!*metin) continue;
            e->setFocus();
            // Puts the caret at the first position, so the four digits fill the edit from its
            // start; 0900 is typed without a separator.
            e->home(false);
            QTest::keyClicks(e, QString::fromLatin1(metin));
        }
        // Enter in an edit filters
        QTest::keyClick(d.son[0] ? f->EditSAAT2 : f->EditSAAT1, Qt::Key_Return);
        EXPECT_EQ(numaralar(*f), d.beklenen);
    }
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('|').toStdString();
}

// The count must follow the filters, not the table: it is compared with the expected number and
// with the rows the list really holds.
TEST_F(EFaturaListeTest, QuestionMarkCountsTheListedInvoicesUnderItsHint) {
    fatura({1, "C-1", 3, 1, 1, 1, 0});
    fatura({2, "C-2", 2, 2, 1, 1, 0, 5});
    fatura({3, "C-3", 1, 1, 1, 1, 0, 2});
    fatura({4, "C-GONDERILDI", 1, 1, 1, 2, 54, 0, kG1});
    TF_EFaturaF* f = ac("EFaturaGnderimi1");
    ASSERT_TRUE(f);
    QPushButton* soru = f->ZtWinButtonKayitSayisi;
    EXPECT_EQ(soru->text(), QStringLiteral("?"));
    EXPECT_EQ(soru->toolTip(), U("Listelenen kayıt sayısını göster"));
    EXPECT_EQ(f->StatusPanel[0]->text(), U(" Listelenen Kayıt Sayısı"));
    // the label, the count, then the button
    EXPECT_LT(f->StatusPanel[1]->x(), soru->x());
    EXPECT_LT(f->StatusPanel[0]->x(), f->StatusPanel[1]->x());
    // Of the three waiting invoices, item 1 takes kinds 0 and 2, item 2 takes kind 5 and item 0
    // takes none, giving 2, 1 and 0. Item 3 takes all three, and adding the number C-3 leaves one.
    // C-GONDERILDI is already sent and is counted nowhere.
    const struct {
        int tip;  // "Fatura Tipi" item
        const char* no;
        const char* sayi;
    } durumlar[] = {{3, "", "3"}, {1, "", "2"}, {2, "", "1"}, {0, "", "0"}, {3, "C-3", "1"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.tip);
        QTest::keyClick(f, Qt::Key_F3);
        f->RadioFATTIPI->SetItemIndex(d.tip);
        f->EditFaturaNo1->setText(QString::fromLatin1(d.no));
        QTest::keyClick(f, Qt::Key_F2);
        // Emptied first, so the text checked below must come from this click and not from the
        // round before.
        f->StatusPanel[1]->clear();
        QTest::mouseClick(soru, Qt::LeftButton);
        EXPECT_EQ(f->StatusPanel[1]->text(), QString::fromLatin1(d.sayi));
        EXPECT_EQ(QString::number(numaralar(*f).size()), QString::fromLatin1(d.sayi));
    }
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('|').toStdString();
}

// With OperationMessage set, outcomes go to the event and no longer to a box. Questions stay boxes
// because the run needs their answer, and so does the notice about an empty list before a state
// query.
TEST_F(EFaturaListeTest, OperationMessageTakesTheMessagesInsteadOfTheBoxes) {
    gonderilebilir(1, "O-1", 3);
    fatura({2, "O-2", 2, 0, 1, 1, 0});
    sen.Durumlar = {{{}, QStringLiteral("GIB2026000000001"), 1300, U("Başarılı")}};
    QStringList olaylar;
    // Attaches a recorder to a form; it is called again for the second form, since the event
    // belongs to one object. The flag becomes the prefix: true gives "hata: ", false gives "bilgi:
    // ". olaylar is captured by reference and has to outlive the form's use of it.
    const auto dinle = [&](TF_EFaturaF& f) {
        f.OperationMessage = [&](bool Durdur, const QString& M) { olaylar << (Durdur ? "hata: " : "bilgi: ") + M; };
    };
    TF_EFaturaF* f = ac("EFaturaGnderimi1");
    ASSERT_TRUE(f);
    dinle(*f);
    QTest::keyClick(f, Qt::Key_F2);
    // Without a selection the event gets an error and no box appears. With both rows selected the
    // question is a box and the summary goes to the event, as information even though one invoice
    // failed.
    const struct {
        bool hepsi;
        QStringList olay, kutu;  // what the event and the message boxes got
    } gonderimler[] = {
        {false, {U("hata: En az bir kayıt seçmelisiniz.")}, {}},
        {true,
         {U("bilgi: 1 fatura gönderildi, 1 fatura gönderilemedi:\r\nO-2: Bu e-belge türü gönderilemez.")},
         {U("Dikkat : yukarıda seçilen 2 adet fatura için e-Fatura gönderimine başlanılacaktır.")}},
    };
    for (const auto& g : gonderimler) {
        olaylar.clear();
        mesajlar.clear();
        if (g.hepsi) QTest::mouseClick(f->ZtWinButton1, Qt::LeftButton);
        QTest::keyClick(f, Qt::Key_F7);
        EXPECT_EQ(olaylar, g.olay);
        EXPECT_EQ(mesajlar, g.kutu);
    }
    EXPECT_EQ(deger(QStringLiteral("SELECT EFATURA_DURUM FROM FATURA WHERE BLFTKODU=1")).toInt(), 2);

    // the approval's outcome
    fatura({4, "O-4", 0, 1, 1, 1, 0});
    sen.SorguKodu = 1300;
    sen.SorguAciklama = U("Başarılı");
    QTest::keyClick(f, Qt::Key_F2);
    // The approval works on the current row, and O-2 is still waiting in the same list, so the
    // right row must be chosen first.
    ASSERT_TRUE(f->Fatura_Q->locate("FATURA_NO", QStringLiteral("O-4")));
    olaylar.clear();
    mesajlar.clear();
    testmodal::whenOpen<QDialog>([&](QDialog* d) {
        f->EditGUID->clear();
        QTest::keyClicks(f->EditGUID, kG2);
        QTest::mouseClick(f->sBitBtnZT3, Qt::LeftButton);
        if (d->isVisible()) d->reject();
    });
    QTest::mouseClick(f->SpeedMnlFtOnay, Qt::LeftButton);
    EXPECT_EQ(olaylar, QStringList{U("bilgi: Fatura Başarıyla Onaylandı")});
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
    QTest::keyClick(f, Qt::Key_Escape);

    // the state query: each failed row, then the end; the empty list stays a box
    fatura({3, "O-3", 1, 1, 2, 2, 1300, 0, kG1});
    f = ac("EFaturaDurumSorgula1");
    ASSERT_TRUE(f);
    dinle(*f);
    olaylar.clear();
    mesajlar.clear();
    QTest::mouseClick(f->BtnDURUMSRG, Qt::LeftButton);
    EXPECT_TRUE(olaylar.isEmpty());
    EXPECT_EQ(mesajlar, QStringList{U("Listelenmiş kayıt bulunamadı.")});
    QTest::keyClick(f, Qt::Key_F2);
    // The rows fail in date order: O-1 from the send, O-3 inserted as sent, O-4 from the approval.
    // O-2 was never sent and is not in this mode.
    sen.DurumYok = true;
    mesajlar.clear();
    QTest::mouseClick(f->BtnDURUMSRG, Qt::LeftButton);
    // the two sent above wait for a final state too
    EXPECT_EQ(olaylar, (QStringList{U("bilgi: O-1: Fatura bulunamadı."), U("bilgi: O-3: Fatura bulunamadı."),
                                    U("bilgi: O-4: Fatura bulunamadı."), U("bilgi: İşlem tamamlandı.")}));
    EXPECT_EQ(mesajlar, QStringList{U("Durum kontrol işlemine başlanılsın mı?")});
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('|').toStdString();
}

// The invoice card as the menu opens it: what it was asked to open.
class AcilanFatura : public QDialog {
public:
    // The menu creates and closes the dialog itself, so a test gets no pointer to it. The static
    // members keep what the last one saw, and Sayi counts how many were made.
    static inline double Kod = -1;
    static inline int Durum = -1;
    static inline bool Alis = true;
    static inline int Sayi = 0;
    // The globals are copied during construction, while they still hold the request; the key is
    // expected to be 0 again after the call.
    explicit AcilanFatura(QWidget* owner = nullptr) : QDialog(owner) {
        Kod = AcilacakFaturaKodu;
        Durum = FatDurum;
        Alis = AlisTarafi;
        ++Sayi;
        // Closes the dialog as soon as its event loop runs, so the key press that opened it can
        // return to the test.
        QTimer::singleShot(0, this, &QDialog::reject);
    }
};

// F8 must reach the invoice through the menu item for its kind and so respect what the menu
// allows. Also covers an empty list, a double-click, a hidden item and a kind changed after
// listing.
TEST_F(EFaturaListeTest, F8OpensTheRowsInvoiceThroughTheMenuItemOfItsKind) {
    // Registered under the class name the menu uses for the invoice card, so the menu opens this
    // dialog instead. TearDown clears the registrations.
    anamenu::FormKaydet(QStringLiteral("TK_FaturaF"), ZtFormClassOf<AcilanFatura>());
    yil(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI) VALUES (1, 'S1', 'Defter')"));
    fatura({11, "A-SATIS", 3, 1, 1, 1, 0, 0});
    fatura({12, "A-YURTDISI", 2, 1, 1, 1, 0, 2});
    fatura({13, "A-ALISIADE", 1, 1, 1, 1, 0, 5});
    TF_EFaturaF* f = ac("EFaturaGnderimi1");
    ASSERT_TRUE(f);
    AcilanFatura::Sayi = 0;
    QTest::keyClick(f, Qt::Key_F8);
    EXPECT_EQ(mesajlar, QStringList{U("Listelenmiş kayıt bulunamadı.")});
    EXPECT_EQ(AcilanFatura::Sayi, 0);
    QTest::keyClick(f, Qt::Key_F2);
    // Kind 2 has no item of its own here and opens with state 0, like a plain sale. The purchase
    // return keeps its 5 and still counts as the sales side, so alis is false in all rows.
    const struct {
        const char* no;
        double kod;
        int fatDurum;  // of the menu item
        bool alis;
    } satirlar[] = {{"A-SATIS", 11, 0, false}, {"A-YURTDISI", 12, 0, false}, {"A-ALISIADE", 13, 5, false}};
    for (const auto& s : satirlar) {
        SCOPED_TRACE(s.no);
        ASSERT_TRUE(f->Fatura_Q->locate("FATURA_NO", QString::fromLatin1(s.no)));
        AcilanFatura::Sayi = 0;
        // Set to the opposite of the expected value, so the check passes only if the dialog really
        // wrote it.
        AcilanFatura::Alis = true;
        QApplication::setActiveWindow(f);
        QTest::keyClick(f, Qt::Key_F8);
        EXPECT_EQ(AcilanFatura::Sayi, 1);
        EXPECT_EQ(AcilanFatura::Kod, s.kod);
        EXPECT_EQ(AcilanFatura::Durum, s.fatDurum);
        EXPECT_EQ(AcilanFatura::Alis, s.alis);
        EXPECT_EQ(AcilacakFaturaKodu, 0) << "the key is not left behind";
    }
    // a double-click on a row opens it as well
    TZTRXDBGrid* g = f->ZTRXDBGrid1;
    const QModelIndex i = g->model()->index(0, g->ColumnByFieldName(QStringLiteral("FATURA_NO")));
    AcilanFatura::Sayi = 0;
    QApplication::setActiveWindow(f);
    // The single click must open nothing by itself: the count after both is still one. Row 0 is
    // the oldest invoice, A-SATIS with key 11.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->visualRect(i).center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->visualRect(i).center());
    EXPECT_EQ(AcilanFatura::Sayi, 1);
    EXPECT_EQ(AcilanFatura::Kod, 11);

    // a hidden menu item is a right the user lacks
    QAction* oge = p->Ana->menuBar()->findChild<QAction*>(QStringLiteral("Altanadeler1"));
    ASSERT_TRUE(oge);
    oge->setVisible(false);
    ASSERT_TRUE(f->Fatura_Q->locate("FATURA_NO", QStringLiteral("A-ALISIADE")));
    mesajlar.clear();
    // Reset here for both refusals that follow; the count has to stay 0 through the hidden item
    // and through the changed kind.
    AcilanFatura::Sayi = 0;
    QApplication::setActiveWindow(f);
    QTest::keyClick(f, Qt::Key_F8);
    EXPECT_EQ(mesajlar, QStringList{U("\"Alıştan İadeler\" bölümünü görmek için yetkiniz yok.")});
    EXPECT_EQ(AcilanFatura::Sayi, 0);
    // Shown again, so that the refusal in the next step cannot come from the missing right.
    oge->setVisible(true);
    // a row whose kind changed since it was listed opens as it is now
    yil(QStringLiteral("UPDATE FATURA SET FATDURUM=6 WHERE BLFTKODU=11"));
    // The listed row still carries kind 0, whose menu item works. The message about a missing
    // record shows that F8 read the new kind 6 from the database, for which no item is found.
    ASSERT_TRUE(f->Fatura_Q->locate("FATURA_NO", QStringLiteral("A-SATIS")));
    mesajlar.clear();
    QApplication::setActiveWindow(f);
    QTest::keyClick(f, Qt::Key_F8);
    EXPECT_EQ(mesajlar, QStringList{U("İlgili entegrasyon kaydı bulunamadı!")});
    EXPECT_EQ(AcilanFatura::Sayi, 0);
    QApplication::setActiveWindow(f);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('|').toStdString();
}

} // namespace
