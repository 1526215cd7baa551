// The service slip card from the main menu: a slip typed by keys (account
// by F5, lines by barcode, code, the stock search, a package and a labour
// line, serials, a picture, Alt+F2) with its rows read back, a stored slip
// changed, cancelled and deleted, the card's edge cases and the conversions
// into a sales invoice and an outgoing dispatch note.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"
#include "tests/documents/trade/forms/PaketArama.h"
#include "tests/support/PersonelYetki.h"

#include "documents/forms/BelgeCariPaneli.h"
#include "documents/forms/BelgeDovizPaneli.h"
#include "documents/forms/K_FatKurGosU.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "documents/forms/BelgeYazdir.h"
#include "documents/forms/K_FaturaStFyU.h"
#include "ui/controls/JvCalcEdit.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "documents/trade/forms/IrsaliyeFormlari.h"
#include "documents/trade/forms/K_IrsaliyeU.h"
#include "service/servis/D_ServisU.h"
#include "service/servis/ServisBelgeBaglari.h"
#include "service/servis/forms/K_SerPerU.h"
#include "service/servis/forms/K_ServisU.h"
#include "service/servis/forms/ServisSecimleri.h"
#include "shell/mainwindow/ModGlobal.h"
#include "stock/forms/A_StokAraU.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QRadioButton>
#include <QPushButton>
#include <QImage>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>

namespace {

using namespace faturaformfx;

// The searches and the serial dialog of forms not in the program yet, as
// stand-ins that hand back what the test set.
double sahteIscilik = -1, sahteAriza = 0;
int sahteSeri = 0;
// Builds a form class whose window does its work by itself: it runs Is and accepts, so the card
// gets the result as if a user had chosen something. What it hands back is read at that moment, so
// a test may change the sahte values between two openings.
template <class Is> TZtFormClass sahteForm(Is is) {
    return {&TZtFormBaseF::staticMetaObject, [is](QWidget* o) -> QWidget* {
                auto* a = new TZtFormBaseF(o);
                // The delay of 0 lets the card start the dialog first; the work and the accept
                // then run from the dialog's event loop. With a as the context object the call is
                // dropped if the dialog is destroyed before.
                QTimer::singleShot(0, a, [a, is] {
                    is();
                    a->accept();
                });
                return a;
            }};
}

// The fixture drives the slip card itself. formda opens it through its menu action, satir and
// numara type into it, bas sends the shortcuts, and kayitliFis puts these together into a stored
// slip for tests that start from one. Dialogs opened by the card are modal, so their answers are
// queued beforehand: by acilinca, stokSecilince and cariSecilince, or through cevaplar for
// questions.
class ServisFormTest : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        // As the base SetUp may end at a fatal assertion, nothing further is built in that case.
        if (HasFatalFailure()) return;
        irs = std::make_unique<TD_Irsaliye>();
        srv = std::make_unique<TD_Servis>();
        IrsaliyeFormlariniKaydet();
        ServisFormlariniKaydet();
        ServisBelgeBaglariniKaydet();
        anamenu::FormKaydet(QStringLiteral("TA_SerIsAraF"), sahteForm([] { SerIsAraSonuc = sahteIscilik; }));
        anamenu::FormKaydet(QStringLiteral("TA_SerArAraF"), sahteForm([] { SerArAraSonuc = sahteAriza; }));
        anamenu::FormKaydet(QStringLiteral("TK_ServSeriF"), sahteForm([] {
                                // the serial dialog's confirmation with sahteSeri new rows
                                ServSeriAcik = true;
                                for (int i = 0; i < sahteSeri; ++i) {
                                    D_Servis->SeriHr_T.append();
                                    D_Servis->SeriHr_T.fieldByName(QStringLiteral("SERINO")).setValue(QStringLiteral("SN-%1").arg(i + 1));
                                    D_Servis->SeriHr_T.post();
                                }
                                ServSeriAcik = false;
                                // Takes the rows over from SeriHr_T; the tests then count them in
                                // Seri_T.
                                D_Servis->SeriHrKaydet();
                            }));
        anamenu::DurumYenile(p->Ana->menuBar());
        // The common starting settings: "3" for SERVIS_CRSORU neither asks for nor copies the
        // account's service info, "0" for SERVIS_CLNFAT refuses staff a second conversion. Tests
        // that need another value call ayar again before opening the card.
        for (auto [n, v] : {std::pair{"SROTONO", "0"}, std::pair{"SERVIS_CRSORU", "3"}, std::pair{"SR_SERVISADI", "Genel"},
                            std::pair{"MIKTAR_HAS", "3"}, std::pair{"SERVIS_CLNFAT", "0"}, std::pair{"GDI_IRSOTONO", "0"}})
            ayar(n, QString::fromLatin1(v));
        // Has to follow the settings, since the decimals are read from Ayar_Ds: MIKTAR_HAS 3 is
        // what later rounds 1,23456 to 1.235.
        hassasiyet::Oku(D_Genel->Ayar_Ds);
        somun = stok("SOMUN", "Somun", {{"FIYAT_SATIS1", 100.0}, {"BARKODU", QStringLiteral("8690001")}, {"KDV", 0.0}});
        stok("VIDA", "Vida", {{"FIYAT_SATIS1", 4.0}});
    }
    void TearDown() override {
        testmodal::closeActive();
        FaturaBaglari.ServisTamponlari = {};
        srv.reset();
        irs.reset();
        for (bool* b : {&ServisFormAcik, &ServisListesiAcik, &SerPerKartAcik, &ServSeriAcik, &IrsaliyeFormAcik,
                        &IrsGelenGiden, &YetkiliGiris})
            *b = false;
        AcilacakServisKodu = 0;
        ServisDurum = 0;
        ServisSatirNo = 0;
        SerIsAraSonuc = -1;
        SerArAraSonuc = 0;
        sahteIscilik = -1;
        sahteAriza = 0;
        sahteSeri = 0;
        K_IrsaliyeF = nullptr;
        AcilacakIrsaliyeKodu = 0;
        IrsaliyeDurum = 0;
        FaturaFormTest::TearDown();
    }
    // Header and lines are fetched through functions and not kept as references, because the
    // service module is built anew for every test.
    static db::DataSet& sh() { return D_Servis->Servis_Ds; }
    static db::DataSet& sl() { return D_Servis->ServisHr_T; }
    static double d(db::DataSet& t, const char* n) { return t.fieldByName(QString::fromLatin1(n)).asFloat(); }
    // The step runs inside the open card. To open a stored slip, set AcilacakServisKodu before
    // calling; the card takes the key and puts it back to 0, so it has to be set again for each
    // opening.
    void formda(std::function<void(TK_ServisF&)> Adim) {
        formdaAc<TK_ServisF>("YeniFi1", &ServisFormTest::sh, std::move(Adim));
    }
    static TZTRXDBGrid* g(TK_ServisF& f) { return f.ZTRXDBGrid1; }
    // Keys to the card where its focus is.
    static void bas(TK_ServisF& f, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // A key goes to the focused widget if that lies within the card, as with a real user;
        // otherwise to the card, so that a focus left in another window does not swallow the
        // shortcut.
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w && f.isAncestorOf(w) ? w : &f, k, m);
        // The key may have opened and closed a dialog, so the card is made the active window again
        // for the next step.
        QApplication::setActiveWindow(&f);
    }
    // A new line, then each (column, text) typed and left by Tab.
    void satir(TK_ServisF& f, const QList<std::pair<const char*, QString>>& Hucreler) {
        g(f)->setFocus();
        // A line left half typed is stored first, and the cursor goes to the last line, because
        // Down opens a new line from there.
        if (sl().editing()) sl().post();
        if (!sl().isEmpty()) sl().last();
        gridTus(g(f), Qt::Key_Down);
        // If Down did not open a new line the data set is asked for one directly, so the cells
        // below are not typed over an existing line.
        if (sl().state() != db::DataSetState::Insert) sl().append();
        for (const auto& [alan, metin] : Hucreler) {
            // The Tab after each text leaves the cell, and that is when the typed code, barcode or
            // price takes effect. The order in Hucreler therefore matters: a price typed before
            // the code could be replaced by the card's price.
            g(f)->SelectField(QString::fromLatin1(alan));
            gridYaz(g(f), metin);
            gridTus(g(f), Qt::Key_Tab);
        }
        if (sl().editing()) sl().post();
    }
    void numara(TK_ServisF& f, const QString& No) {
        // The text is selected first so that typing replaces a number already there. It is typed
        // by keys and left by Tab so that the edit's own handling, such as the capitals, takes
        // part.
        f.Odakla(QStringLiteral("FIS_NO"));
        f.DBEditFIS_NO->selectAll();
        QTest::keyClicks(f.DBEditFIS_NO, No);
        QTest::keyClick(f.DBEditFIS_NO, Qt::Key_Tab);
    }
    // The stock search about to open picks the stock of that code.
    static void stokSecilince(const QString& Kod) {
        // Call this before the key that opens the search. Kod is captured by value, as the step
        // runs after this function has returned.
        sonra([Kod] {
            auto* a = testmodal::active<TA_StokAraF>();
            if (!a) return;
            QApplication::setActiveWindow(a);
            QTest::keyClicks(a->Edit2, Kod);
            QTest::keyClick(a->Edit2, Qt::Key_Return);
            // If the code found nothing the search is still open and would keep the card waiting;
            // it is closed and the test fails at its own check.
            if (QApplication::activeModalWidget() == a) a->reject();
        });
    }
    // A slip on ALICI saved with the number and the lines (code, quantity, price); its key.
    double kayitliFis(const QString& No, const QList<std::tuple<const char*, const char*, const char*>>& Satirlar) {
        // The slip is made through the card and not by SQL, so its totals, line numbers and keys
        // are those the program writes.
        formda([&](TK_ServisF& f) {
            cariSec(f, QStringLiteral("ALICI"));
            for (const auto& [kod, miktar, fiyat] : Satirlar)
                satir(f, {{"STOKKODU", QString::fromLatin1(kod)}, {"MIKTARI", QString::fromLatin1(miktar)},
                          {"KPB_FIYAT", QString::fromLatin1(fiyat)}});
            numara(f, No);
            bas(f, Qt::Key_F2, Qt::AltModifier);
            EXPECT_EQ(sh().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        });
        // A slip that was not stored gives 0, which is why the callers check for a key above 0
        // before they go on.
        return sql(QStringLiteral("SELECT BLSVKODU FROM SERVIS WHERE FIS_NO=?"), {No}).toDouble();
    }
    QString liste(const QString& Sql, const QVariantList& v = {}) { return sql(Sql, v).toString(); }
    // The messages shown so far, joined to one text as the explanation of a failed check.
    QString hatalar() const { return mesajlar.join('|'); }

    std::unique_ptr<TD_Irsaliye> irs;
    std::unique_ptr<TD_Servis> srv;
    double somun = 0;
};

// One long run over a single slip: six lines come in by six different roads, then serials, a
// refused save, the number, the save and a picture. The rows are read back from the database after
// the card has closed, so the checks do not rest on the card's own data sets.
TEST_F(ServisFormTest, ASlipTypedByKeysFromTheMenuWritesItsHeaderLinesSerialsAndPicture) {
    testpaket::ornekPaket([this](const QString& s, const QVariantList& v) { calistir(s, v); });
    testpaket::aramaKaydet(1);
    // Answers the package quantity with 3 and confirms any other input question with its value
    // unchanged.
    ZtGenel1->OnInputQuery = [](const QString&, const QString& Soru, QString& v) {
        if (Soru == U("Paket Miktarı :")) v = QStringLiteral("3");
        return true;
    };
    // The hook is global, so it is taken off on every way out, including an ASSERT that ends the
    // test early.
    const auto geri = qScopeGuard([] { ZtGenel1->OnInputQuery = nullptr; });
    // A second price that differs from the first (10) is needed to see that the price dialog
    // really changed the line.
    calistir(QStringLiteral("UPDATE STOK SET FIYAT_SATIS2 = 15 WHERE STOKKODU = 'KALEM'"));
    sahteSeri = 2;
    // Pictures live in a database of their own; this one is made fresh in the test's directory so
    // that the count of its rows starts at zero.
    D_Genel->Resim_DB.setParam(QStringLiteral("Database"),
                               testdb::freshDatabase(schema::DbKind::Picture, dir.path(), QStringLiteral("RESIM.FDB")));
    D_Genel->Resim_DB.connect();
    formda([&](TK_ServisF& f) {
        EXPECT_EQ(ServisDurum, 0);
        // Without an account there is no slip yet, so the header panel, printing and conversion
        // are all closed.
        EXPECT_FALSE(f.PanelUst->isEnabled());
        EXPECT_FALSE(f.YazdirDugmesi->isEnabled());
        EXPECT_FALSE(f.Muhasebelendir->isEnabled());
        // a line command without an account says so
        mesajlar.clear();
        bas(f, Qt::Key_F6);
        EXPECT_TRUE(mesajlar.contains(U("Cari Kart Bilgilerini Girmelisiniz!"))) << hatalar().toStdString();
        cariSec(f, QStringLiteral("ALICI"));
        ASSERT_EQ(sh().state(), db::DataSetState::Insert) << hatalar().toStdString();
        EXPECT_TRUE(f.PanelUst->isEnabled());
        EXPECT_EQ(m(sh(), "FIS_DURUM"), U("İşleme Girdi"));
        // A fixed day, so the arrival date has to come from the program's working date and not
        // from the machine's clock.
        EXPECT_EQ(sh().fieldByName(QStringLiteral("GEL_TARIHI")).asDate(), QDate(2026, 1, 31));
        EXPECT_EQ(m(sh(), "UNVANI"), U("Alıcı Ticaret"));
        EXPECT_EQ(m(sh(), "ADISOYADI"), QStringLiteral("Ali Veli"));
        EXPECT_EQ(f.CariPaneli->DBEditTIC_UNVANI->text(), U("Alıcı Ticaret"));
        // by barcode, then two of them; a labour line typed by name
        satir(f, {{"BARKODU", QStringLiteral("8690001")}, {"MIKTARI", QStringLiteral("2")}});
        // The barcode alone has to find the card: the code column was not typed.
        EXPECT_EQ(m(sl(), "STOKKODU"), QStringLiteral("SOMUN")) << hatalar().toStdString();
        mesajlar.clear();
        satir(f, {{"CINSI", U("İşçilik")}, {"MIKTARI", QStringLiteral("1")}, {"KPB_FIYAT", QStringLiteral("50")}});
        EXPECT_TRUE(mesajlar.isEmpty()) << hatalar().toStdString();
        // Lines without a stock card count as labour: 2 x 100 goes to the parts, 1 x 50 to the
        // labour, and both to the general total of 250.
        EXPECT_EQ(d(sh(), "PARCA_TOPLAM"), 200.0);
        EXPECT_EQ(d(sh(), "ISCILIK_TOPLAM"), 50.0);
        EXPECT_EQ(d(sh(), "GEN_TOPLAM"), 250.0);
        // by code in small letters; Ctrl+F7 takes the second sales price
        satir(f, {{"STOKKODU", QStringLiteral("kalem")}});
        EXPECT_EQ(m(sl(), "STOKKODU"), QStringLiteral("KALEM"));
        EXPECT_EQ(d(sl(), "KPB_FIYAT"), 10.0);
        bool fiyatAcildi = false;
        // The price dialog is modal, so its step is queued before Ctrl+F7. The flag tells a dialog
        // that did not open from one whose click had no effect.
        acilinca<TK_FaturaStFyF>([&](TK_FaturaStFyF* s) {
            if (!s) return;
            fiyatAcildi = true;
            // This entry must bring the 15 written to FIYAT_SATIS2 above; 10 afterwards would mean
            // that the line kept its first price.
            QTest::mouseClick(s->KpbFiyatlar[5], Qt::LeftButton);
            if (s->isVisible()) s->reject();
        });
        bas(f, Qt::Key_F7, Qt::ControlModifier);
        EXPECT_TRUE(fiyatAcildi);
        EXPECT_EQ(d(sl(), "KPB_FIYAT"), 15.0);
        // F6: a new line from the stock search
        stokSecilince(QStringLiteral("vida"));
        bas(f, Qt::Key_F6);
        EXPECT_EQ(m(sl(), "STOKKODU"), QStringLiteral("VIDA")) << hatalar().toStdString();
        // After a pick the cell cursor stands on the quantity, ready for typing, since the search
        // has already filled the code.
        EXPECT_EQ(g(f)->SelectedFieldName(), QStringLiteral("MIKTARI"));
        // Ctrl+P: three packages, the item of quantity 2 makes 6 (a code without a card counts as labour)
        ASSERT_TRUE(f.PaketBul->isEnabled());
        bas(f, Qt::Key_P, Qt::ControlModifier);
        // The package holds an item whose code has no stock card. It has to come in as a line all
        // the same, at its own price of 9.
        ASSERT_TRUE(sl().locate(QStringLiteral("STOKKODU"), QStringLiteral("YOK")));
        EXPECT_EQ(d(sl(), "MIKTARI"), 6.0);
        EXPECT_EQ(d(sl(), "KPB_FIYAT"), 9.0);
        // Ctrl+S on the first line: two serials
        sl().first();
        ASSERT_TRUE(f.SeriNo->isEnabled());
        bas(f, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(D_Servis->Seri_T.recordCount(), 2);
        // no number: refused, the slip stays in insert
        mesajlar.clear();
        bas(f, Qt::Key_F2, Qt::AltModifier);
        // A refused save must not lose the typing: the slip is still a new one and the same key
        // works once the number is there.
        EXPECT_EQ(sh().state(), db::DataSetState::Insert);
        EXPECT_TRUE(mesajlar.contains(U("Fiş Numarasını girmelisiniz..."))) << hatalar().toStdString();
        numara(f, QStringLiteral("sv-i1"));
        // Capitals follow Turkish rules, so the small dotted i becomes İ. The queries below have
        // to ask for the number in this form.
        EXPECT_EQ(f.DBEditFIS_NO->text(), U("SV-İ1"));
        bas(f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(sh().state(), db::DataSetState::Browse) << hatalar().toStdString();
        EXPECT_TRUE(f.YazdirDugmesi->isEnabled());
        // a picture on the saved slip is stored and the slip saved with its key
        const QString png = dir.filePath(QStringLiteral("cihaz.png"));
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(Qt::blue);
        ASSERT_TRUE(img.save(png));
        // Adding a picture to a stored slip also saves the slip again, so the data set is back in
        // browse and already carries the picture's key.
        f.FotoEkle(png);
        EXPECT_EQ(sh().state(), db::DataSetState::Browse) << hatalar().toStdString();
        EXPECT_GT(d(sh(), "BLRSKODU"), 0.0);
    });
    const QVariantList no{U("SV-İ1")};
    // The totals over all six lines: parts 200 + 15 + 4 + 10 = 229, labour 50 + 6 x 9 = 104,
    // together 333. The package item without a card is on the labour side.
    EXPECT_EQ(liste(QStringLiteral("SELECT FIS_DURUM || '/' || MUHASEBELENDI || '/' || CARIKODU || '/' || "
                                   "CAST(GEN_TOPLAM AS INTEGER) || '/' || CAST(PARCA_TOPLAM AS INTEGER) || '/' || "
                                   "CAST(ISCILIK_TOPLAM AS INTEGER) FROM SERVIS WHERE FIS_NO=?"),
                    no),
              U("İşleme Girdi/0/ALICI/333/229/104"));
    EXPECT_EQ(liste(QStringLiteral("SELECT LIST(S, ',') FROM (SELECT COALESCE(H.STOKKODU, '-') || ':' || "
                                   "CAST(H.MIKTARI AS INTEGER) || 'x' || CAST(H.KPB_FIYAT AS INTEGER) || '#' || "
                                   "CAST(H.BLSNKODU AS INTEGER) S FROM SERVISHR H JOIN SERVIS S ON "
                                   "S.BLSVKODU=H.BLSRKODU WHERE S.FIS_NO=? ORDER BY H.BLSHKODU)"),
                    no),
              QStringLiteral("SOMUN:2x100#1,-:1x50#2,KALEM:1x15#3,VIDA:1x4#4,KALEM:1x10#5,YOK:6x9#6"));
    // The serials were entered before the slip had a number, yet each row carries the final one,
    // so the save has to write it into them. The middle value is the order number of the line they
    // belong to.
    EXPECT_EQ(liste(QStringLiteral("SELECT LIST(R.SERINO || '@' || CAST(R.BLSHKODU AS INTEGER) || '@' || R.SERVIS_NO, ',') "
                                   "FROM SERINO_SERVIS R JOIN SERVIS S ON S.BLSVKODU=R.BLSVKODU WHERE S.FIS_NO=?"),
                    no),
              U("SN-1@1@SV-İ1,SN-2@1@SV-İ1"));
    EXPECT_EQ(D_Genel->Resim_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM RESIM")).toInt(), 1);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM SERVIS WHERE BLRSKODU > 0")).toInt(), 1);
}

// The middle one of three lines is removed, so there is a line on each side whose key must survive
// the save. The same slip is then edited and cancelled, and in a second opening deleted.
TEST_F(ServisFormTest, AStoredSlipLosesOneOfThreeLinesKeepsTheOthersKeysCancelsAnEditAndIsDeletedWithItsLog) {
    const double kod = kayitliFis(QStringLiteral("S-1"), {{"KALEM", "1", "10"}, {"SOMUN", "2", "3"}, {"VIDA", "3", "1"}});
    ASSERT_GT(kod, 0);
    // The keys of the two lines that stay, taken before the card is opened; the same query without
    // the stock condition must give the same text after the save.
    const QString anahtarlar = liste(QStringLiteral("SELECT LIST(BLSHKODU, ',') FROM (SELECT BLSHKODU FROM SERVISHR "
                                                    "WHERE BLSRKODU=? AND STOKKODU<>'SOMUN' ORDER BY BLSHKODU)"),
                                     {kod});
    AcilacakServisKodu = kod;
    formda([&](TK_ServisF& f) {
        // The card has taken the key and cleared it; a key left here would open this slip again
        // when a new one is wanted.
        EXPECT_EQ(AcilacakServisKodu, 0);
        EXPECT_EQ(ServisDurum, 1);
        EXPECT_EQ(sh().state(), db::DataSetState::Browse);
        ASSERT_EQ(sl().recordCount(), 3);
        ASSERT_TRUE(sl().locate(QStringLiteral("STOKKODU"), QStringLiteral("SOMUN")));
        g(f)->setFocus();
        // the line's delete question: No keeps it, Yes removes it
        cevaplar = {mrNo};
        bas(f, Qt::Key_F3, Qt::ShiftModifier);
        EXPECT_EQ(sl().recordCount(), 3);
        cevaplar = {mrYes};
        bas(f, Qt::Key_F3, Qt::ShiftModifier);
        EXPECT_EQ(sl().recordCount(), 2);
        // Removing a line changes the slip's totals, so the header goes into edit as well and the
        // removal is not final until the slip is saved.
        EXPECT_EQ(sh().state(), db::DataSetState::Edit);
        bas(f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(sh().state(), db::DataSetState::Browse) << hatalar().toStdString();
        // The lines were 10 + 6 + 3 = 19; without SOMUN's 6 there are 13 left.
        EXPECT_EQ(d(sh(), "GEN_TOPLAM"), 13.0);
        // an edit of the title, cancelled: the stored slip again
        f.CariPaneli->DBEditTIC_UNVANI->setFocus();
        f.CariPaneli->DBEditTIC_UNVANI->selectAll();
        QTest::keyClicks(f.CariPaneli->DBEditTIC_UNVANI, QStringLiteral("Yeni Unvan"));
        QTest::keyClick(f.CariPaneli->DBEditTIC_UNVANI, Qt::Key_Tab);
        EXPECT_EQ(sh().state(), db::DataSetState::Edit);
        cevaplar = {mrYes};
        mesajlar.clear();
        // F3 alone gives up the changes of the whole slip, unlike Shift+F3 for a line and Ctrl+F3
        // for deleting the slip.
        bas(f, Qt::Key_F3);
        EXPECT_TRUE(mesajlar.contains(U("Fiste yapılan değişiklikler iptal edilecektir. Emin misiniz?"))) << hatalar().toStdString();
        EXPECT_EQ(sh().state(), db::DataSetState::Browse);
        EXPECT_EQ(m(sh(), "UNVANI"), U("Alıcı Ticaret"));
        // The cancel goes back to the slip as last stored, so two lines: the removed one was saved
        // away before and does not return.
        EXPECT_EQ(sl().recordCount(), 2);
    });
    // Equal keys show that the save left the remaining lines in place instead of deleting and
    // writing all of them anew.
    EXPECT_EQ(liste(QStringLiteral("SELECT LIST(BLSHKODU, ',') FROM (SELECT BLSHKODU FROM SERVISHR WHERE BLSRKODU=? "
                                   "ORDER BY BLSHKODU)"),
                    {kod}),
              anahtarlar);
    EXPECT_EQ(liste(QStringLiteral("SELECT UNVANI FROM SERVIS WHERE BLSVKODU=?"), {kod}), U("Alıcı Ticaret"));
    // the delete: the slip, its lines and one log row
    AcilacakServisKodu = kod;
    formda([&](TK_ServisF& f) {
        cevap = mrYes;
        bas(f, Qt::Key_F3, Qt::ControlModifier);
        // 0 is the state of a card with no slip on it, the same as right after opening.
        EXPECT_EQ(ServisDurum, 0) << hatalar().toStdString();
        EXPECT_FALSE(f.PanelUst->isEnabled());
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM SERVIS")).toInt(), 0);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM SERVISHR")).toInt(), 0);
    // The log names the slip by its number, not by its key, since the row with that key is gone.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DELETE_LOG WHERE MODULU='Servis' AND KODU='S-1'")).toInt(), 1);
}


// AYAR.SERVIS_CRSORU: "1" copies the account's slip info unasked, "2" asks
// and copies on Yes, "3" and any other value copy nothing and ask nothing.
TEST_F(ServisFormTest, TheAccountsServiceInfoIsCopiedByTheSetting) {
    calistir(QStringLiteral("UPDATE CARI SET SR_BILGIS1=?, SR_BILGIS4='AS-9' WHERE CARIKODU='ALICI'"), {U("Yazıcı")});
    // soru tells whether the question has to appear, urun what the slip then holds; an empty urun
    // means that nothing was copied. "7" stands for a value the setting does not know.
    const struct {
        const char* ayar;
        QList<int> cevap;
        bool soru;
        const char* urun;
    } durumlar[] = {{"1", {}, false, "Yazıcı"}, {"2", {mrNo}, true, ""}, {"2", {mrYes}, true, "Yazıcı"},
                    {"3", {}, false, ""},       {"7", {}, false, ""}};
    for (const auto& c : durumlar) {
        SCOPED_TRACE(std::string(c.ayar) + (c.cevap == QList<int>{mrYes} ? " yes" : ""));
        ayar("SERVIS_CRSORU", QString::fromLatin1(c.ayar));
        formda([&](TK_ServisF& f) {
            // Messages from the opening of the card are dropped, so the check sees just those that
            // choosing the account brings.
            mesajlar.clear();
            cevaplar = c.cevap;
            cariSec(f, QStringLiteral("ALICI"));
            EXPECT_EQ(mesajlar.contains(U("Cari Servis bilgileri aktarılsın mı?")), c.soru) << hatalar().toStdString();
            EXPECT_EQ(m(sh(), "BILGIS1"), U(c.urun));
            EXPECT_EQ(m(sh(), "BILGIS4"), *c.urun ? QStringLiteral("AS-9") : QString());
            // The combo has to show the copied text too, not just the data set behind it.
            EXPECT_EQ(f.DBComboBILGIS1->currentText(), U(c.urun));
        });
    }
}

// Two fault searches: the codes and the findings joined by " , ", the
// focus on the fault code; a search left without a choice changes nothing.
TEST_F(ServisFormTest, TwoFaultSearchesJoinTheirCodesAndFindings) {
    calistir(QStringLiteral("INSERT INTO SERVIS_ARIZA (BLSAKODU, ARIZA_KODU, ARIZA) VALUES (1, 'A1', ?)"), {U("Güç yok")});
    calistir(QStringLiteral("INSERT INTO SERVIS_ARIZA (BLSAKODU, ARIZA_KODU, ARIZA) VALUES (2, 'B2', 'Ekran')"));
    formda([&](TK_ServisF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        ASSERT_TRUE(f.SpeedButtonAriza->isEnabled());
        // The 0 in the middle is a search left without a choice. It comes between two real ones,
        // so an additional separator or a lost first code would show in the joined text.
        for (double a : {1.0, 0.0, 2.0}) {
            sahteAriza = a;
            QTest::mouseClick(f.SpeedButtonAriza, Qt::LeftButton);
        }
        EXPECT_EQ(m(sh(), "ARIZA_KODU"), QStringLiteral("A1 , B2"));
        // The findings follow the codes in the same order, so the first code and the first finding
        // belong together.
        EXPECT_EQ(m(sh(), "TESLIM_BILG"), U("Güç yok , Ekran"));
        EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet3);
    });
}

// The buttons a staff member's module rights hide, and the same card for
// one who holds them all.
TEST_F(ServisFormTest, TheModuleRightsHideTheAccountStockInvoiceSerialAndDispatchButtons) {
    // The empty text takes the five rights away and "1" gives them; SERVIS_GOR stays granted in
    // both rounds, or the card itself could not be opened.
    for (const char* hak : {"", "1"}) {
        SCOPED_TRACE(hak);
        // A fresh directory for each round's company database, removed at the end of the loop
        // body.
        QTemporaryDir sirket;
        testdb::personelOturumu(sirket.path(), QStringLiteral("AHMET"),
                                {{"SERVIS_GOR", "1"}, {"CARI_GOR", hak}, {"STOK_GOR", hak}, {"FATURA_GOR", hak},
                                 {"SERINO_GOR", hak}, {"IRS_GOR", hak}});
        formda([&](TK_ServisF& f) {
            const bool gorunur = *hak != 0;
            // All six buttons follow rights that are switched together here, so one expected value
            // serves for all.
            for (QAction* a : {f.CariAc, f.StAc, f.StokKartAc, f.Muhasebelendir, f.SeriNo, f.Irsaliyelendir})
                EXPECT_EQ(a->isVisible(), gorunur) << a->objectName().toStdString();
            // F8 stays inert without its button
            if (!gorunur) {
                bas(f, Qt::Key_F8);
                // If F8 had opened anything, another window would be the active modal one.
                EXPECT_EQ(QApplication::activeModalWidget(), &f);
            }
        });
        // The data set and the connection are closed before the temporary directory goes, as the
        // database file lies in it.
        D_Sirket->PerYetki_DS.close();
        D_Sirket->Sirket_DB.disconnect();
    }
    AktifKullanici = QStringLiteral("Yetkili");
}

// Printing waits for the save; once saved every road gets the amount in words.
TEST_F(ServisFormTest, PrintingRefusesWhileEditingAndPreparesTheAmountInWordsOnEveryRoad) {
    formda([&](TK_ServisF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        satir(f, {{"STOKKODU", QStringLiteral("KALEM")}, {"MIKTARI", QStringLiteral("3")}});
        // Holds the prepared values for printing. It is emptied so that a row found later can only
        // come from the command just given.
        auto& r = D_Genel->RxOzelDeger;
        if (r.active()) r.emptyDataSet();
        ASSERT_TRUE(f.YazdirDugmesi->isEnabled());
        mesajlar.clear();
        // The slip is still in insert and was not saved, so the command has to stop at its
        // message, before anything is prepared.
        bas(f, Qt::Key_F4, Qt::ControlModifier);
        EXPECT_EQ(mesajlar, QStringList{U("Öncelikle Servis Fiş kaydınızı tamamlamalısınız")});
        EXPECT_TRUE(!r.active() || r.isEmpty()) << "nothing prepared, nothing printed";
        numara(f, QStringLiteral("P-1"));
        bas(f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(sh().state(), db::DataSetState::Browse) << hatalar().toStdString();
        // Three of KALEM at 10 make 30, so the words expected on each road are those of 30.
        const QString yazi = belgef::tutarYaziyla(30);
        ASSERT_FALSE(yazi.isEmpty());
        // Two shortcuts and one entry from each of the two print menus; all of them must pass
        // through the same preparation.
        const struct {
            const char* yol;
            std::function<void()> calistir;
        } yollar[] = {{"F4", [&] { bas(f, Qt::Key_F4); }},
                      {"Ctrl+F4", [&] { bas(f, Qt::Key_F4, Qt::ControlModifier); }},
                      {"Yazdır menu", [&] { f.YazdirMenu->actions().at(1)->trigger(); }},
                      {"Tutanak menu", [&] { f.TutanakMenu->actions().at(1)->trigger(); }}};
        for (const auto& y : yollar) {
            SCOPED_TRACE(y.yol);
            // Emptied before each road, otherwise the row of the previous one would let a road
            // pass that prepares nothing.
            if (r.active()) r.emptyDataSet();
            y.calistir();
            QApplication::setActiveWindow(&f);
            ASSERT_TRUE(r.active() && !r.isEmpty()) << hatalar().toStdString();
            EXPECT_EQ(r.fieldByName(QStringLiteral("YAZIILE")).asString(), yazi);
        }
    });
}

// The grid's quantity rounds to the quantity decimals; a labour-named line
// keeps a code no card has, unasked, where another line asks.
TEST_F(ServisFormTest, TypedQuantitiesRoundAndALabourLineAsksNothingForAnUnknownCode) {
    formda([&](TK_ServisF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        satir(f, {{"STOKKODU", QStringLiteral("KALEM")}, {"MIKTARI", QStringLiteral("1,23456")}});
        // The comma is the decimal sign typed by the user. With three quantity decimals 1,23456
        // becomes 1.235, and the total is worked out from the rounded value: 1.235 x 10 = 12.35.
        EXPECT_DOUBLE_EQ(d(sl(), "MIKTARI"), 1.235) << hatalar().toStdString();
        EXPECT_NEAR(d(sh(), "GEN_TOPLAM"), 12.35, 1e-9);
        // The same line is renamed and given a code without a card. Named "İşçilik" it counts as
        // labour and takes the code silently; named "Kalem" it brings the question.
        const struct {
            const char *ad, *kod;
            bool soru;
        } durumlar[] = {{"İşçilik", "YOK-1", false}, {"Kalem", "YOK-2", true}};
        for (const auto& c : durumlar) {
            SCOPED_TRACE(c.ad);
            sl().first();
            sl().edit();
            sl().fieldByName(QStringLiteral("CINSI")).setValue(U(c.ad));
            sl().post();
            // The line was changed through the data set and not through the grid, so the form's
            // remembered code is set by hand to the one the line has now.
            f.EskiStokKodu = m(sl(), "STOKKODU");
            mesajlar.clear();
            // No to the question, so no stock card is opened from here.
            cevaplar = {mrNo};
            g(f)->setFocus();
            g(f)->SelectField(QStringLiteral("STOKKODU"));
            gridYaz(g(f), QString::fromLatin1(c.kod));
            gridTus(g(f), Qt::Key_Tab);
            EXPECT_EQ(mesajlar.contains(U("Dikkat: Bu Kodda bir Stok Kartı bulunamadı. Tanımlamak ister misiniz?")), c.soru)
                << hatalar().toStdString();
            if (sl().editing()) sl().post();
            // The labour case asks nothing and leaves its answer unused; it must not be waiting
            // for some later question.
            cevaplar.clear();
        }
    });
}

// The staff card: each missing name refused with its message and the focus
// on its edit, an apostrophe dropped from the first name, a half-typed row
// given up by No at the close, the saved member offered by the slip card.
TEST_F(ServisFormTest, TheStaffCardRefusesMissingNamesAndItsMembersReachTheSlipCardsCombos) {
    // An accessor in the form formdaAc expects, as sh is for the slip card. Being static, it can
    // be used in the lambda without being captured.
    static db::DataSet& (*per)() = [] () -> db::DataSet& { return D_Servis->SerPer_Ds; };
    // Each case leaves one of the two names empty; odak is the edit that has to hold the focus
    // after the refusal, so the user can type at once.
    const struct {
        const char *ad, *soyad, *mesaj, *odak;
    } retler[] = {{"", "Kaya", "Personelin adını girmelisiniz...", "DBEditADI"},
                  {"Ayse", "", "Personelin soyadını girmelisiniz...", "DBEditSOYADI"}};
    formdaAc<TK_SerPerF>("ServisPersonelKayt1", per, [&](TK_SerPerF& k) {
        EXPECT_TRUE(SerPerKartAcik);
        EXPECT_EQ(k.DBNavigator1->Button(nbPost)->toolTip(), U("Kaydet (Alt+F2)"));
        for (const auto& r : retler) {
            SCOPED_TRACE(r.mesaj);
            QTest::keyClick(&k, Qt::Key_F2, Qt::ControlModifier);
            ASSERT_EQ(per().state(), db::DataSetState::Insert);
            for (auto [e, t] : {std::pair{k.DBEditADI, r.ad}, std::pair{k.DBEditSOYADI, r.soyad}}) {
                e->setFocus();
                QTest::keyClicks(e, QString::fromLatin1(t));
            }
            mesajlar.clear();
            // Sent to whichever edit has the focus, after the loop that is the surname, so a focus
            // on DBEditADI afterwards was moved there by the refusal.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2, Qt::AltModifier);
            EXPECT_EQ(mesajlar, QStringList{U(r.mesaj)});
            EXPECT_EQ(per().state(), db::DataSetState::Insert);
            // Checked first, because the next line reads the name of this widget.
            ASSERT_TRUE(QApplication::focusWidget());
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(r.odak));
            // The refused row is still in insert; it is dropped so that the next round starts a
            // row of its own.
            per().cancel();
        }
        QTest::keyClick(&k, Qt::Key_F2, Qt::ControlModifier);
        k.DBEditADI->setFocus();
        QTest::keyClicks(k.DBEditADI, QStringLiteral("Ay'se"));
        // The apostrophe is already missing in the edit itself while typing, not first in the
        // stored row.
        EXPECT_EQ(k.DBEditADI->text(), QStringLiteral("Ayse"));
        k.DBEditSOYADI->setFocus();
        QTest::keyClicks(k.DBEditSOYADI, QStringLiteral("Kaya"));
        QTest::keyClick(k.DBEditSOYADI, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(per().state(), db::DataSetState::Browse) << hatalar().toStdString();
        // a second one half typed, given up at the close
        QTest::keyClick(&k, Qt::Key_F2, Qt::ControlModifier);
        k.DBEditADI->setFocus();
        QTest::keyClicks(k.DBEditADI, QStringLiteral("Yarim"));
        QTest::mouseClick(k.ZtWinButtonKayitSayisi, Qt::LeftButton);
        // The half typed row is not counted: one member is stored.
        EXPECT_EQ(k.StatusPanel2->text(), QStringLiteral("1"));
        // The close asks about the open row; No gives it up, and the query after the card shows
        // that "Yarim" was not written.
        cevaplar = {mrNo};
        k.close();
        EXPECT_FALSE(k.isVisible());
    });
    EXPECT_FALSE(SerPerKartAcik);
    EXPECT_EQ(liste(QStringLiteral("SELECT LIST(ADI || ' ' || SOYADI) FROM SERPER")), QStringLiteral("Ayse Kaya"));
    EXPECT_GT(sql(QStringLiteral("SELECT MIN(BLSPKODU) FROM SERPER")).toDouble(), 0);
    // A slip card opened after the staff card has the new member in its lists as first name and
    // surname; the first and the third combo are looked at.
    formda([&](TK_ServisF& f) {
        EXPECT_EQ(ogeler(f.DBComboPERSONEL1), QStringList{QStringLiteral("Ayse Kaya")});
        EXPECT_EQ(ogeler(f.DBComboPERSONEL3), QStringList{QStringLiteral("Ayse Kaya")});
    });
}

// "Muhs.lendir" (F9) and "İrs.lendir" open the sales invoice and the outgoing
// note with the slip's account and lines; only a saved target marks the
// slip "Muhasebelendi", one closed unsaved leaves it as it was.
TEST_F(ServisFormTest, ASlipConvertedIsMarkedOnlyWhenTheInvoiceOrNoteIsSaved) {
    const double kod = kayitliFis(QStringLiteral("S-7"), {{"KALEM", "2", "10"}});
    ASSERT_GT(kod, 0);
    // The two abandoned targets come first, then the two saved ones, for invoice and note in turn.
    const struct {
        bool fatura, kaydet;
        const char* durum;
    } durumlar[] = {{true, false, "İşleme Girdi"}, {false, false, "İşleme Girdi"}, {true, true, "Muhasebelendi"},
                    {false, true, "Muhasebelendi"}};
    int sira = 0;
    for (const auto& c : durumlar) {
        SCOPED_TRACE(std::string(c.fatura ? "invoice" : "note") + (c.kaydet ? " saved" : " abandoned"));
        // The third round marks the slip, and the fourth would then meet the question for
        // converted slips; each round therefore starts from an open one.
        calistir(QStringLiteral("UPDATE SERVIS SET FIS_DURUM=? WHERE BLSVKODU=?"), {U("İşleme Girdi"), kod});
        const QString no = QStringLiteral("B-%1").arg(++sira);
        AcilacakServisKodu = kod;
        formda([&](TK_ServisF& f) {
            ASSERT_EQ(ServisDurum, 1);
            bool acildi = false;
            QString cari, satirlar;
            // Shared by both targets: it reads account and lines from the data sets of the target
            // that opened, saves if the case says so, and closes the window. cari and satirlar are
            // kept for the checks on the card.
            const auto hedefte = [&](QDialog* t, db::DataSet& b, db::DataSet& l, TsDBEdit* No) {
                if (!t) return;
                acildi = true;
                QApplication::setActiveWindow(t);
                cari = m(b, "CARIKODU");
                for (l.first(); !l.eof(); l.next())
                    satirlar += m(l, "STOKKODU") + QLatin1Char(':') + QString::number(ServisFormTest::d(l, "MIKTARI"));
                if (c.kaydet) {
                    // A target needs its own number before it can be saved. sira gives B-1 to B-4,
                    // so no round meets the number of another.
                    No->setFocus();
                    QTest::keyClicks(No, no);
                    QTest::keyClick(No, Qt::Key_Tab);
                    QTest::keyClick(t, Qt::Key_F2, Qt::AltModifier);
                    EXPECT_EQ(b.state(), db::DataSetState::Browse) << hatalar().toStdString();
                }
                cevaplar = {mrNo, mrYes};  // closed unsaved: not saved, the new document given up
                t->close();
                // If the questions kept the window open it is forced shut, as the slip card waits
                // behind it.
                if (t->isVisible()) t->reject();
            };
            if (c.fatura)
                acilinca<TK_FaturaF>([&](TK_FaturaF* t) {
                    if (t) hedefte(t, D_Fatura->Fatura_Ds, D_Fatura->FaturaHr_T, t->DBEditFATURA_NO);
                });
            else
                acilinca<TK_IrsaliyeF>([&](TK_IrsaliyeF* t) {
                    if (t) hedefte(t, D_Irsaliye->Irsaliye_Ds, D_Irsaliye->IrsaliyeHr_T, t->DBEditIRSALIYE_NO);
                });
            // The invoice is reached by its key, the note through its action; either call returns
            // when the target has closed.
            if (c.fatura) bas(f, Qt::Key_F9);
            else f.Irsaliyelendir->trigger();
            QApplication::setActiveWindow(&f);
            EXPECT_TRUE(acildi) << hatalar().toStdString();
            EXPECT_EQ(cari, QStringLiteral("ALICI"));
            EXPECT_EQ(satirlar, QStringLiteral("KALEM:2"));
            // The open card has to show the new state without being opened again, and without
            // being left in edit by it.
            EXPECT_EQ(m(sh(), "FIS_DURUM"), U(c.durum));
            EXPECT_EQ(sh().state(), db::DataSetState::Browse);
            EXPECT_FALSE(KopyaFisVar);
        });
        EXPECT_EQ(liste(QStringLiteral("SELECT FIS_DURUM FROM SERVIS WHERE BLSVKODU=?"), {kod}), U(c.durum));
        // An abandoned target was not stored, so there is nothing to look up for it.
        if (!c.kaydet) continue;
        if (c.fatura) {
            EXPECT_TRUE(liste(QStringLiteral("SELECT NOT2 FROM FATURA WHERE FATURA_NO=?"), {no}).contains(QStringLiteral("S-7")));
            EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM FATURAHR H JOIN FATURA F ON F.BLFTKODU=H.BLFTKODU "
                                         "WHERE F.FATURA_NO=? AND H.STOKKODU='KALEM' AND H.MIKTARI=2"),
                          {no})
                          .toInt(),
                      1);
        } else {
            // the slip number and the arrival date as the bulk conversion gives them
            EXPECT_EQ(liste(QStringLiteral("SELECT TRIM(NOT2) FROM IRSALIYE WHERE IRSALIYE_NO=?"), {no}),
                      QStringLiteral("31.01.2026"));
            // TRIM takes off the blank that follows each number and date in these texts, as in
            // "SV-1 " of the collected invoice.
            EXPECT_EQ(liste(QStringLiteral("SELECT TRIM(NOT1) FROM IRSALIYE WHERE IRSALIYE_NO=?"), {no}),
                      QStringLiteral("S-7"));
            EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM IRSALIYEHR H JOIN IRSALIYE I ON I.BLIRKODU=H.BLIRKODU "
                                         "WHERE I.IRSALIYE_NO=? AND H.STOKKODU='KALEM' AND H.MIKTARI=2"),
                          {no})
                          .toInt(),
                      1);
        }
    }
}

// A slip already converted: refused for a staff member while the setting is
// off, asked (No first) for the administrator; one being edited converts nothing.
TEST_F(ServisFormTest, AConvertedSlipConvertsAgainOnlyAfterTheQuestionAndNeverWhileEdited) {
    const double kod = kayitliFis(QStringLiteral("S-8"), {{"KALEM", "1", "10"}});
    // Marked by SQL, as the way a slip came to this state does not matter here.
    calistir(QStringLiteral("UPDATE SERVIS SET FIS_DURUM='Muhasebelendi' WHERE BLSVKODU=?"), {kod});
    // The setting "0" binds staff alone: AHMET is refused outright, the administrator is asked.
    // With "1" AHMET is asked as well.
    const struct {
        const char *kullanici, *ayar, *mesaj;
    } durumlar[] = {{"AHMET", "0", "Muhasebelendi durumunda olan fiş muhasebelendirilemez..."},
                    {"Yetkili", "0", "Muhasebelendi durumunda olan Servis Fişini muhasebelendirmek istiyor musunuz?"},
                    {"AHMET", "1", "Muhasebelendi durumunda olan Servis Fişini muhasebelendirmek istiyor musunuz?"}};
    for (const auto& c : durumlar) {
        SCOPED_TRACE(std::string(c.kullanici) + c.ayar);
        ayar("SERVIS_CLNFAT", QString::fromLatin1(c.ayar));
        AcilacakServisKodu = kod;
        formda([&](TK_ServisF& f) {
            // The user is changed after the card has opened and put back right after the key, so
            // just the conversion sees the other name.
            AktifKullanici = QString::fromLatin1(c.kullanici);
            mesajlar.clear();
            // No is the answer in all three cases; the refused one does not ask and leaves it
            // unused.
            cevaplar = {mrNo};
            bas(f, Qt::Key_F9);
            AktifKullanici = QStringLiteral("Yetkili");
            EXPECT_EQ(mesajlar, QStringList{U(c.mesaj)});
            // Neither refusal nor No may open a target, so the slip card is still the modal window
            // on top.
            EXPECT_EQ(QApplication::activeModalWidget(), &f);
        });
    }
    AcilacakServisKodu = kod;
    formda([&](TK_ServisF& f) {
        sh().edit();
        mesajlar.clear();
        bas(f, Qt::Key_F9);
        // This slip is marked as converted too, yet the message about the unfinished slip is the
        // single one: the check for editing comes before the question.
        EXPECT_EQ(mesajlar, QStringList{U("Öncelikle Servis Fiş kaydınızı tamamlamalısınız")});
        EXPECT_FALSE(KopyaFisVar);
    });
}

// The mark fails after the invoice was saved: the invoice stays, the slip
// is not marked and the message names both.
TEST_F(ServisFormTest, AFailedMarkNamesTheSavedInvoiceAndTheUnmarkedSlip) {
    const double kod = kayitliFis(QStringLiteral("S-9"), {{"KALEM", "1", "10"}});
    calistir(QStringLiteral("CREATE EXCEPTION T_SERVIS_HATA 'enjekte'"));
    // Only an update that writes the converted state fails, so the slip can be opened and read as
    // usual and the error falls exactly on the mark.
    calistir(QStringLiteral("CREATE TRIGGER T_SERVIS_ISARET FOR SERVIS BEFORE UPDATE AS BEGIN "
                            "IF (NEW.FIS_DURUM = 'Muhasebelendi') THEN EXCEPTION T_SERVIS_HATA; END"));
    AcilacakServisKodu = kod;
    formda([&](TK_ServisF& f) {
        acilinca<TK_FaturaF>([&](TK_FaturaF* t) {
            if (!t) return;
            QApplication::setActiveWindow(t);
            t->DBEditFATURA_NO->setFocus();
            QTest::keyClicks(t->DBEditFATURA_NO, QStringLiteral("F-9"));
            QTest::keyClick(t->DBEditFATURA_NO, Qt::Key_F2, Qt::AltModifier);
            t->close();
        });
        // Cleared so that the search below looks at messages of this conversion.
        mesajlar.clear();
        bas(f, Qt::Key_F9);
        QApplication::setActiveWindow(&f);
        bool adli = false;
        // One message has to name both documents, since the user must find the slip that was left
        // unmarked and the invoice that belongs to it.
        for (const QString& s : mesajlar)
            adli = adli || (s.contains(QStringLiteral("F-9")) && s.contains(QStringLiteral("S-9")));
        EXPECT_TRUE(adli) << hatalar().toStdString();
    });
    // The invoice was stored before the mark was tried, so the failed mark does not take it back.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM FATURA WHERE FATURA_NO='F-9'")).toInt(), 1);
    EXPECT_EQ(liste(QStringLiteral("SELECT FIS_DURUM FROM SERVIS WHERE BLSVKODU=?"), {kod}), U("İşleme Girdi"));
}

// A foreign-currency account: the service default keeps the slip in local
// money until "Döviz işlemi" is ticked, which takes the account's currency
// and today's rates; priced in the currency, a selling rate of 30 makes 10
// dollars 300. The rate dialog shows the slip's rates on its arrival date,
// and the save stores them.
TEST_F(ServisFormTest, ACurrencySlipTakesTheArrivalDatesRatesAndPricesTheLinesByThem) {
    // Currency work is switched on in general but off by default for service slips, which start
    // priced in local money.
    for (auto [n, v] : {std::pair{"DVZKUL", "1"}, std::pair{"SRDVZKUL", "0"}, std::pair{"SRKPBDVZ", "0"}})
        ayar(n, QString::fromLatin1(v));
    calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (1, 'USD', 'Dolar', 29, 30)"));
    // The same rates are also entered for 31 January 2026, the arrival date a new slip gets, so
    // the slip finds them under its own date.
    calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) "
                            "VALUES (1, 1, 'USD', 29, 30, '2026-01-31')"));
    cari("DOVIZLI", "DOVIZLI MUSTERI", {{"DVZKUL", "1"}, {"DVZBRM", "USD"}});
    formda([&](TK_ServisF& f) {
        cariSec(f, QStringLiteral("DOVIZLI"));
        ASSERT_EQ(sh().state(), db::DataSetState::Insert) << hatalar().toStdString();
        EXPECT_EQ(m(sh(), "DVZKUL"), QStringLiteral("0"));
        EXPECT_EQ(m(sh(), "KPBDVZ"), QStringLiteral("1"));
        // The account's wish to work in currency is kept on the slip beside the slip's own choice,
        // which is still "0"; ticking the box can build on it.
        EXPECT_EQ(m(sh(), "CRDVZKUL"), QStringLiteral("1"));
        belgef::TBelgeDovizPaneli& p = *f.DovizPaneli;
        f.Odakla(QStringLiteral("DBComboFIS_DURUM"));
        ASSERT_TRUE(p.DBCheckDVZKUL->isVisible());
        tikla(p.DBCheckDVZKUL);
        EXPECT_EQ(m(sh(), "DVZKUL"), QStringLiteral("1")) << hatalar().toStdString();
        EXPECT_EQ(m(sh(), "DVZBRM"), QStringLiteral("USD"));
        // This is the slip's own rate table and not the general one: both the buying and the
        // selling rate have to be copied into it.
        ASSERT_TRUE(D_Servis->SerKur_T.locate(QStringLiteral("DVZBRM"), QStringLiteral("USD")));
        EXPECT_EQ(d(D_Servis->SerKur_T, "DVZ_SATIS"), 30.0);
        EXPECT_EQ(d(D_Servis->SerKur_T, "DVZ_ALIS"), 29.0);
        // priced in the currency
        QList<QRadioButton*> secenekler = p.DBRadioKPBDVZ->findChildren<QRadioButton*>();
        ASSERT_EQ(secenekler.size(), 2);
        // The second button prices the slip in the currency and turns KPBDVZ from "1" to "0".
        QTest::mouseClick(secenekler[1], Qt::LeftButton);
        EXPECT_EQ(m(sh(), "KPBDVZ"), QStringLiteral("0"));
        satir(f, {{"STOKKODU", QStringLiteral("KALEM")}, {"DVZ_FIYAT", QStringLiteral("10")}});
        // The foreign price is typed and the local one follows by the selling rate: 10 x 30 = 300.
        // The buying rate would give 290.
        EXPECT_EQ(d(sl(), "KPB_FIYAT"), 300.0) << hatalar().toStdString();
        EXPECT_EQ(d(sh(), "GEN_TOPLAM"), 300.0);
        // the slip's rate dialog on its arrival date
        QString baslik, tarihAlani;
        // The dialog is shared with other documents, so title and date field show whether it was
        // set up for the service slip. Both are read while it is open.
        acilinca<TK_FatKurGosF>([&](TK_FatKurGosF* k) {
            if (!k) return;
            baslik = k->ZTFormHeader1->Title();
            tarihAlani = k->DBDateEdit1->DataField();
            k->reject();
        });
        QTest::mouseClick(p.BitBtnKur, Qt::LeftButton);
        QApplication::setActiveWindow(&f);
        EXPECT_EQ(baslik, U("Bu Servis Fişine Ait Kurlar"));
        EXPECT_EQ(tarihAlani, QStringLiteral("GEL_TARIHI"));
        numara(f, QStringLiteral("D-1"));
        bas(f, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(sh().state(), db::DataSetState::Browse) << hatalar().toStdString();
    });
    // The rates are stored with the slip, so a later change of the general rates does not reach
    // it.
    EXPECT_EQ(liste(QStringLiteral("SELECT K.DVZBRM || ':' || CAST(K.DVZ_ALIS AS INTEGER) || '/' || CAST(K.DVZ_SATIS AS INTEGER) "
                                   "FROM SERVISKUR K JOIN SERVIS S ON S.BLSVKODU=K.BLSRKODU WHERE S.FIS_NO='D-1'")),
              QStringLiteral("USD:29/30"));
    EXPECT_EQ(sql(QStringLiteral("SELECT H.KPB_FIYAT FROM SERVISHR H JOIN SERVIS S ON S.BLSVKODU=H.BLSRKODU "
                                 "WHERE S.FIS_NO='D-1'"))
                  .toDouble(),
              300.0);
}

// "Yeni Fiş" (Ctrl+F2) saves the slip being typed and starts the next one
// from the account search; a removed picture goes at once and closing
// then asks to save the slip without it.
TEST_F(ServisFormTest, CtrlF2SavesAndStartsTheNextSlipAndARemovedPictureAsksAtTheClose) {
    D_Genel->Resim_DB.setParam(QStringLiteral("Database"),
                               testdb::freshDatabase(schema::DbKind::Picture, dir.path(), QStringLiteral("RESIM.FDB")));
    D_Genel->Resim_DB.connect();
    // A picture row with the known key 5, without its image, which is enough for linking and
    // removing it.
    D_Genel->Resim_DB.execute(QStringLiteral("INSERT INTO RESIM (BLRSKODU, DOSYAADI) VALUES (5, 'cihaz.jpg')"));
    // Makes the row permanent while the transaction stays open for the work that follows.
    D_Genel->Resim_DB.Transaction().commitRetaining();
    formda([&](TK_ServisF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        satir(f, {{"STOKKODU", QStringLiteral("KALEM")}});
        numara(f, QStringLiteral("N-1"));
        // Ctrl+F2 goes on to the account search for the next slip, so the choice is queued before
        // the key.
        cariSecilince(QStringLiteral("ALICI"));
        bas(f, Qt::Key_F2, Qt::ControlModifier);
        // Looked up while the card is still open: the first slip is stored before the next one
        // begins.
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM SERVIS WHERE FIS_NO='N-1'")).toInt(), 1) << hatalar().toStdString();
        EXPECT_EQ(sh().state(), db::DataSetState::Insert);
        // 1 means that a slip is on the card, whether stored or just begun; 0 is the empty card.
        EXPECT_EQ(ServisDurum, 1);
        // The new slip must not keep the line of the one just saved.
        EXPECT_EQ(sl().recordCount(), 0);
        EXPECT_EQ(m(sh(), "CARIKODU"), QStringLiteral("ALICI"));
    });
    // The picture is linked by SQL, after the card has closed, so the slip opens with it in the
    // next step.
    calistir(QStringLiteral("UPDATE SERVIS SET BLRSKODU=5 WHERE FIS_NO='N-1'"));
    AcilacakServisKodu = sql(QStringLiteral("SELECT BLSVKODU FROM SERVIS WHERE FIS_NO='N-1'")).toDouble();
    formda([&](TK_ServisF& f) {
        QTest::mouseClick(f.BtnFotoKaldir, Qt::LeftButton);
        // The picture's row is gone before the slip is saved. The slip in turn is in edit with the
        // key 0, so its link still has to be saved.
        EXPECT_EQ(D_Genel->Resim_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM RESIM")).toInt(), 0);
        EXPECT_EQ(sh().state(), db::DataSetState::Edit);
        EXPECT_EQ(d(sh(), "BLRSKODU"), 0.0);
        mesajlar.clear();
        // A second click has nothing to remove and must say so instead of touching the slip again.
        QTest::mouseClick(f.BtnFotoKaldir, Qt::LeftButton);
        EXPECT_EQ(mesajlar, QStringList{U("Resim eklenmemiş")});
        mesajlar.clear();
        // Yes to saving at the close; a slip left unsaved would still point to picture 5, which no
        // longer exists.
        cevaplar = {mrYes};
        f.close();
        EXPECT_FALSE(f.isVisible());
        // One question and nothing after it: the save on closing went through without a message of
        // its own.
        EXPECT_EQ(mesajlar.size(), 1) << hatalar().toStdString();
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT BLRSKODU FROM SERVIS WHERE FIS_NO='N-1'")).toInt(), 0);
}

// The caption labels show the service kind's captions; a click renames one
// only for an administrator's login, and the kind's row keeps the new text.
TEST_F(ServisFormTest, ACaptionLabelIsRenamedOnlyByAnAdministratorsLogin) {
    // The hook checks the question as well as answering it: the present caption has to be offered
    // as the starting text, and "Cihaz" is handed back as the new one.
    ZtGenel1->OnInputQuery = [](const QString& Baslik, const QString& Soru, QString& v) {
        EXPECT_EQ(Baslik, U("Servis Genel bilgiler"));
        EXPECT_EQ(Soru, U("Yeni başlık adını giriniz"));
        EXPECT_EQ(v, U("Ürün"));
        v = QStringLiteral("Cihaz");
        return true;
    };
    // Takes the global hook off again, even if an ASSERT in the card ends the step early.
    const auto geri = qScopeGuard([] { ZtGenel1->OnInputQuery = nullptr; });
    formda([&](TK_ServisF& f) {
        // Looked up by object name; without the label the rest of the step has nothing to click,
        // hence the ASSERT.
        TsDBText* etiket = f.findChild<TsDBText*>(QStringLiteral("DBTextCapBILGIS1"));
        ASSERT_TRUE(etiket);
        EXPECT_EQ(etiket->text(), U("Ürün"));
        EXPECT_EQ(f.SpeedButtonUrun->toolTip(), U("Ürün Kaydı"));
        // The refused login comes first. If its click did change the caption, the hook would be
        // offered "Cihaz" in the second round and fail its check for "Ürün".
        for (bool yetkili : {false, true}) {
            SCOPED_TRACE(yetkili);
            YetkiliGiris = yetkili;
            mesajlar.clear();
            QTest::mouseClick(etiket, Qt::LeftButton);
            EXPECT_EQ(mesajlar.contains(U("Başlık değerlerini yalnızca yetkili kişi değiştirebilir !")), !yetkili)
                << hatalar().toStdString();
        }
        EXPECT_EQ(etiket->text(), QStringLiteral("Cihaz"));
    });
    // The caption belongs to the service kind and not to the slip: it is stored in the row of
    // "Genel", the kind named by SR_SERVISADI in SetUp.
    EXPECT_EQ(liste(QStringLiteral("SELECT BILGIS1 FROM SERVISCAP WHERE SERVIS_TURU='Genel'")), QStringLiteral("Cihaz"));
}
} // namespace
