// The day-end report from the main menu on a year database of known
// movements: the daily sections with their totals, order and boxes, the
// general balances with the comparison rows, foreign money, the closing into
// AYAR2, a failing statement, and the boxes kept between openings.
#include "accounts/CariToplamlari.h"
#include "accounts/D_CariU.h"
#include "core/general/ZtGenel.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPage.h"
#include "reporting/lists/dayend/GunSonu.h"
#include "reporting/lists/HazirDizaynlar.h"
#include "reporting/lists/OzelRapU.h"
#include "reporting/lists/dayend/K_GunlukMizanU.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/Program.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/FinansModulleri.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/Modal.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestHome.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBComboBox.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
// The day under report; the other dates in the data are offsets from it.
const QDate kGun(2026, 3, 10);

// Fixture that starts the program on a fresh year database with a fixed set of movements. Tests
// open the report through ac(), compute with calistir() and compare the two result tables as text.
// Messages land in mesajlar and caught exceptions in hatalar, so a test can also prove that
// nothing was asked or nothing failed.
class GunSonu : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        IlkAcilis = true;
        AktifKullanici = QStringLiteral("Yetkili");
        p = std::make_unique<TProgram>();
        ProgramOlustur(*p, {QStringLiteral("-sp")});
        ZtGenel1->FOnMessageHook = testdb::mesajKaydi(mesajlar, &cevap);
        ZtGenel1->LoginUserName = QStringLiteral("Yetkili");
        // The path must be set before connect(), which opens that file.
        D_Genel->Lumora_DB.setParam(QStringLiteral("Database"),
                                    testdb::freshDatabase(schema::DbKind::Year, dir.path(), QStringLiteral("LUMORA.FDB")));
        D_Genel->Lumora_DB.connect();
        TZtAdQuery& a = D_Genel->Ayar_Ds;
        a.open();
        a.append();
        // PARA_SIMGE is the local money that the report's currency box lists first.
        for (auto [n, v] : {std::pair{"DVZKUL", "1"}, std::pair{"PARA_SIMGE", "TL"}})
            a.fieldByName(QString::fromLatin1(n)).setValue(QString::fromLatin1(v));
        a.post();
        KpbHassasiyeti = DvzHassasiyeti = 2;
        hareketler();
        moduller.modulleriKur();
        GunSonuFormuKaydet();
        // The menu is refreshed after the forms are registered, since ac() reaches the report
        // through its menu entry.
        p->Ana->MenuDurumYenile();
        // Collects exceptions instead of showing them, which lets tests count failures. The
        // previous handler is kept for TearDown.
        eski = platform::setExceptionHandler([this](std::exception_ptr e) {
            hatalar << QString::fromUtf8(platform::exceptionMessage(e));
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is replaced before anything else is taken down.
        platform::setExceptionHandler(eski);
        anamenu::KayitlariTemizle();
        hata::FormKayitlariniTemizle();
        moduller.modulleriBirak();
        p.reset();
        AktifKullanici.clear();
        testdb::restoreHome();
    }
    static void sql(const QString& s, const QVariantList& v = {}) { D_Genel->Lumora_DB.execute(s, v); }
    static QVariant deger(const QString& s) { return D_Genel->Lumora_DB.scalar(s); }
    // Inserts one row with a parameter for each value, so three values give "?,?,?". The list must
    // have as many values as kolonlar has names, in the same order.
    static void satir(const char* tablo, const char* kolonlar, const QVariantList& v) {
        sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(QLatin1String(tablo), QLatin1String(kolonlar), QStringList(v.size(), QStringLiteral("?")).join(',')),
            v);
    }
    // One day of every kind of movement, a day before and one after it.
    void hareketler() {
        // An empty variant, bound as NULL.
        const QVariant N;
        const QDate d = kGun, dun = kGun.addDays(-1);
        for (const char* k : {"MERKEZ", "SUBE"}) satir("KASA", "BLKSKODU, KASA_ADI, YETKILISI", {k[0] == 'M' ? 1 : 2, k, "x"});
        const char* kh = "BLKHKODU, TARIHI, IS_TURU, EVRAK_NO, KASA_ADI, ACIKLAMA, KPB_TUTAR, DOVIZ_TUTAR, KPBDVZ, DVZKUL, DVZBRM, KAYDEDEN";
        satir("KASAHR", kh, {1, d, "0", "1", "MERKEZ", U("Satış"), 100, N, "1", "0", N, "ali"});
        satir("KASAHR", kh, {2, d, "1", "2", "SUBE", "Kira", 40, N, "1", "0", N, "veli"});
        // The day before: outside the daily section but part of the cash balance, where MERKEZ has
        // 100 + 7 + 5 = 112.
        satir("KASAHR", kh, {3, dun, "0", "3", "MERKEZ", U("Dün"), 7, N, "1", "0", N, N});
        // Null money flags count as local money, and this row must stay out of a USD report.
        satir("KASAHR", kh, {4, d, "0", "4", "MERKEZ", U("Bayraksız"), 5, N, N, N, N, N});
        // A foreign row: its 300 may not appear in local money, and in USD it counts as 10.
        satir("KASAHR", kh, {5, d, "0", "5", "MERKEZ", "Dolar", 300, 10, "0", "1", "USD", N});
        for (int i = 1; i <= 3; ++i)
            satir("CARI", "BLCRKODU, CARIKODU, UNVANI", {i, QStringLiteral("C%1").arg(i), QStringLiteral("Cari %1").arg(i)});
        const char* ch = "BLCHKODU, BLCRKODU, TARIHI, IS_TURU, TUTAR_TURU, UNVANI, ADSOYAD, TUTAR, DOVIZ, KPB_BTUT, KPB_ATUT, "
                         "DVZKUL, DVZ_HSISLE, DVZBRM, TAKSIT, ODEDI";
        // Account 1 ends at 500 - 200 = 300 debit, account 2 at 100 credit and account 3 at zero.
        // The balance row therefore reads 300 and 100: sides are added up by account, not by
        // movement.
        satir("CARIHR", ch, {1, 1, dun, "Nakit", "0", "Cari 1", N, 500, N, 500, N, "0", "0", N, N, N});
        satir("CARIHR", ch, {2, 1, dun, "Nakit", "1", "Cari 1", N, 200, N, N, 200, "0", "0", N, N, N});
        satir("CARIHR", ch, {3, 2, dun, "Nakit", "1", "Cari 2", N, 100, N, N, 100, "0", "0", N, N, N});
        satir("CARIHR", ch, {4, 3, dun, "Nakit", "0", "Cari 3", N, 50, N, 50, N, "0", "0", N, N, N});
        satir("CARIHR", ch, {5, 3, dun, "Nakit", "1", "Cari 3", N, 50, N, N, 50, "0", "0", N, N, N});
        // The cheque and note rows have no KPB amounts. They feed the daily cheque and note
        // sections and leave the account balances as they are.
        satir("CARIHR", ch, {6, 3, d, U("Çek"), "0", "Alfa", "Ali", 200, N, N, N, "0", "0", N, N, N});
        satir("CARIHR", ch, {7, 3, d, "Senet", "0", "Alfa", "Ali", 150, N, N, N, "0", "0", N, N, N});
        satir("CARIHR", ch, {8, 3, d, U("Çek"), "1", "Beta", "Can", 80, N, N, N, "0", "0", N, N, N});
        satir("CARIHR", ch, {9, 3, d, "Senet", "1", "Beta", "Can", 60, N, N, N, "0", "0", N, N, N});
        // Unpaid instalments of 70 in local money, 5 USD and 9 EUR; the last one, with ODEDI 1, is
        // paid and must not show up.
        satir("CARIHR", ch, {10, 1, d.addDays(30), "Taksit", "0", "Cari 1", N, 70, N, N, N, N, N, N, "1", "0"});
        satir("CARIHR", ch, {11, 1, d.addDays(30), "Taksit", "0", "Cari 1", N, 150, 5, N, N, "1", "1", "USD", "1", "0"});
        satir("CARIHR", ch, {12, 1, d.addDays(30), "Taksit", "0", "Cari 1", N, 270, 9, N, N, "1", "1", "EUR", "1", "0"});
        satir("CARIHR", ch, {13, 1, d.addDays(30), "Taksit", "0", "Cari 1", N, 33, N, N, N, N, N, N, "1", "1"});
        const char* cs = "BLCSKODU, EVRAK_DURUMU, EVRAK_TURU, KPBDVZ, KPB_TUTAR, DVZ_TUTAR, DVZBRM";
        // Cheques and notes in hand or unpaid are balanced from this table, separately from the
        // account movements above.
        satir("CEKSENET", cs, {1, U("Portföy"), U("Müşteri Çeki"), "1", 200, N, N});
        satir("CEKSENET", cs, {2, U("Portföy"), U("Müşteri Senedi"), "1", 150, N, N});
        satir("CEKSENET", cs, {3, U("Ödenmedi"), U("Kendi Çekim"), "1", 80, N, N});
        satir("CEKSENET", cs, {4, U("Ödenmedi"), U("Kendi Senedim"), "1", 60, N, N});
        satir("CEKSENET", cs, {5, U("Portföy"), U("Müşteri Çeki"), "0", 300, 10, "USD"});
        const char* bk = "BLBKKODU, BANKA_ADI, HESAP_TURU";
        satir("BANKA", bk, {1, "ZIRAAT", "TL"});
        satir("BANKA", bk, {2, "GARANTI", "TL"});
        // The lower-case "tl" is deliberate test data: AKBANK is expected in the daily bank
        // sections but not among the bank balances.
        satir("BANKA", bk, {3, "AKBANK", "tl"});
        satir("BANKA", bk, {4, "CITI", "USD"});
        const char* bh = "BLBHKODU, BLBKKODU, BANKA_ADI, HESAP_TURU, TARIHI, VADE, IS_TURU, TUTAR_TURU, ACIKLAMA, CS_DURUMU, TUTARI";
        // Shortens the bank rows. The two dates are the movement's day and its due date, which
        // differ for slips, cards and cheques.
        const auto bhr = [&](int k, int b, const char* ad, const char* ht, QDate t, QDate v, const QString& tur,
                             const char* tt, const QString& ac, const QString& csd, double tutar) {
            satir("BANKAHR", bh, {k, b, ad, ht, t, v, tur, tt, ac, csd, tutar});
        };
        const QDate ay = d.addDays(30);
        bhr(1, 1, "ZIRAAT", "TL", d, ay, U("Slip"), "0", "Pos1", QString(), 120);
        bhr(2, 2, "GARANTI", "TL", d, ay, U("Slip"), "0", "Pos2", QString(), 80);
        bhr(3, 1, "ZIRAAT", "TL", d, d, "HAVALE", "0", "Havale", QString(), 500);
        bhr(4, 1, "ZIRAAT", "TL", d, d, "EFT", "1", "Eft", QString(), 90);
        bhr(5, 2, "GARANTI", "TL", d, d, "DEKONT", "0", "Dekont", QString(), 30);
        bhr(6, 2, "GARANTI", "TL", d, d, "DEKONT", "1", "Dekont", QString(), 20);
        bhr(7, 1, "ZIRAAT", "TL", d, d, "Nakit", "0", "Yatan", QString(), 1000);
        bhr(8, 1, "ZIRAAT", "TL", d, d, "Nakit", "1", U("Çekilen"), QString(), 300);
        bhr(9, 2, "GARANTI", "TL", d, d.addDays(20), U("Kredi Kartı"), "1", "Kart", QString(), 45);
        bhr(10, 3, "AKBANK", "tl", d, d, "HAVALE", "0", "Havale", QString(), 11);
        // The state of a cheque decides its place. A collected one adds its 250 to the bank
        // balance, one still at the bank goes to the customer cheques in clearing, and the
        // outgoing one of 66 to the own cheques in clearing.
        bhr(11, 1, "ZIRAAT", "TL", d.addDays(-5), ay, U("Çek"), "0", U("Çek"), "Tahsil Edildi", 250);
        bhr(12, 1, "ZIRAAT", "TL", d.addDays(-5), ay, U("Çek"), "0", U("Çek"), "Bankada", 400);
        bhr(13, 2, "GARANTI", "TL", d.addDays(-5), ay, "Senet", "0", "Senet", "Bankada", 35);
        bhr(14, 2, "GARANTI", "TL", d.addDays(-5), ay, U("Çek"), "1", U("Çek"), U("Banka İşlemli"), 66);
        // A transfer ten days later, outside the day. It appears when the range has no end or the
        // balances have no due date.
        bhr(15, 1, "ZIRAAT", "TL", d.addDays(10), d.addDays(10), "HAVALE", "0", "Sonra", QString(), 700);
        const char* ft = "BLFTKODU, BLCRKODU, TARIHI, FATURA_NO, UNVANI, ADISOYADI, ACIKLAMA, TOPLAM_GENEL, FATDURUM, "
                         "CARIHR_ISLE, IPTAL, ALIS_SATIS";
        // Sales are F1 and F2, 1000 + 200, where the null IPTAL counts as not cancelled. F3 is a
        // purchase return, F4 a purchase, F5 and F6 are sales returns. F6 has no UNVANI and is
        // listed under ADISOYADI. The cancelled F7 and the unposted F8 must not appear.
        satir("FATURA", ft, {1, 1, d, "F1", "Alfa Ltd", N, U("Satış"), 1000, 0, "1", "0", "0"});
        satir("FATURA", ft, {2, 1, d, "F2", "Alfa Ltd", N, U("İhracat"), 200, 2, "1", N, "0"});
        satir("FATURA", ft, {3, 1, d, "F3", "Beta", N, U("İade"), 50, 5, "1", "0", "1"});
        satir("FATURA", ft, {4, 1, d, "F4", "Beta", N, U("Alış"), 400, 4, "1", "0", "1"});
        satir("FATURA", ft, {5, 1, d, "F5", "Alfa Ltd", N, U("İade"), 30, 1, "1", "0", "0"});
        satir("FATURA", ft, {6, 1, d, "F6", N, "Veli Kaya", U("İade2"), 20, 3, "1", "0", "0"});
        satir("FATURA", ft, {7, 1, d, "F7", "Alfa Ltd", N, U("İptal"), 999, 0, "1", "1", "0"});
        satir("FATURA", ft, {8, 1, d, "F8", "Alfa Ltd", N, U("İşlenmedi"), 888, 0, "0", "0", "0"});
        const char* ir = "BLIRKODU, BLCRKODU, TARIHI, IRSALIYE_NO, UNVANI, ACIKLAMA, TOPLAM_GENEL, GELEN_GIDEN, CARIHR_ISLE";
        satir("IRSALIYE", ir, {1, 1, d, "I1", "Alfa Ltd", "Giden", 300, "0", "1"});
        satir("IRSALIYE", ir, {2, 1, d, "I2", "Beta", "Gelen", 120, "1", "1"});
        // Not posted to the account, so it stays out of the dispatch notes.
        satir("IRSALIYE", ir, {3, 1, d, "I3", "Beta", U("İşlenmedi"), 77, "0", "0"});
        // Yesterday's balance as the report finds it: 500 on the credit side.
        satir("AYAR2", "BLKODU, GUNSONU_BAKIYE, GUNSONU_BTR", {1, 500, "Alacak"});
        D_Genel->Lumora_DB.Transaction().commitRetaining();
    }
    // Opens the report from the main menu; Is runs on the open form.
    void ac(std::function<void(TK_GunlukMizanF*)> Is) {
        bool acildi = false;
        // Running the menu entry blocks until the modal form closes, so the test's steps are
        // handed over beforehand and run inside it.
        testmodal::whenOpen<TK_GunlukMizanF>([&](TK_GunlukMizanF* f) {
            acildi = true;
            QApplication::setActiveWindow(f);
            // The balances are bounded by this due date; tests that need another bound change it
            // before computing.
            finansform::tarihYaz(f->DateEdit2, kGun);
            Is(f);
            // Without this the modal loop would go on and MenuCalistir would not return.
            if (f->isVisible()) f->close();
        });
        ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("GnSonuRaporu1")));
        ASSERT_TRUE(acildi);
    }
    // The day into both range edits (an invalid date: none), then F2.
    static void calistir(TK_GunlukMizanF* f, QDate t1 = kGun, QDate t2 = kGun) {
        finansform::tarihYaz(f->DateTARIH1, t1);
        finansform::tarihYaz(f->DateTARIH2, t2);
        QTest::keyClick(f, Qt::Key_F2);
    }
    // An item chosen with the arrow keys.
    static void sec(QComboBox* c, int i) {
        // Real key presses take the path of a user's edit. The item must exist, because the loops
        // run until the index is reached.
        c->setFocus();
        while (c->currentIndex() < i) QTest::keyClick(c, Qt::Key_Down);
        while (c->currentIndex() > i) QTest::keyClick(c, Qt::Key_Up);
    }
    // Null becomes an empty string while a stored zero prints as "0", so the expected rows can
    // tell a missing amount from a zero one.
    static QString tutar(db::DataSet& d, const char* a) {
        const db::Field& x = d.fieldByName(QLatin1String(a));
        return x.isNull() ? QString() : QString::number(x.asFloat());
    }
    // Genel_T as "code|text|income|expense".
    static QStringList gunluk(db::DataSet& g) {
        // Walking the table leaves its cursor at the end, so a test that reads a certain row has
        // to locate it afterwards.
        QStringList l;
        for (g.first(); !g.eof(); g.next())
            l << QStringLiteral("%1|%2|%3|%4")
                     .arg(g.fieldByName(QStringLiteral("DURUM")).asInteger())
                     .arg(g.fieldByName(QStringLiteral("ACIKLAMA")).asString(), tutar(g, "GELIR"), tutar(g, "GIDER"));
        return l;
    }
    // Bakiye_T as "text|debit|credit|balance|side".
    static QStringList bakiye(db::DataSet& b) {
        QStringList l;
        for (b.first(); !b.eof(); b.next())
            l << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(b.fieldByName(QStringLiteral("ACIKLAMA")).asString(), tutar(b, "BORC"), tutar(b, "ALACAK"),
                          tutar(b, "BAKIYE"), b.fieldByName(QStringLiteral("BTR")).asString());
        return l;
    }
    // Compares the whole number before the first bar, so code 11 does not pick up 111.
    static QStringList kodlu(const QStringList& l, int kod) {
        QStringList r;
        for (const QString& s : l)
            if (s.section('|', 0, 0).toInt() == kod) r << s;
        return r;
    }
    // Reads the stored row through a separate statement, as "500/Alacak", so an edit still pending
    // in the form's data set does not count.
    static QString ayar2() {
        return QString::number(deger(QStringLiteral("SELECT GUNSONU_BAKIYE FROM AYAR2")).toDouble()) + QLatin1Char('/') +
               deger(QStringLiteral("SELECT GUNSONU_BTR FROM AYAR2")).toString();
    }

    QTemporaryDir dir;
    std::unique_ptr<TProgram> p;
    testdb::FinansModulleri moduller;
    QStringList mesajlar, hatalar;
    // No is the default answer, so a computation leaves AYAR2 unchanged unless the test asks for
    // the closing.
    int cevap = mrNo;
    platform::ExceptionHandler eski;
};

// The expected day, in order. A section total has a code ending in 0 and its detail rows the next
// number, such as 50 and 51. Income is 105 + 200 + 200 + 150 + 541 + 1000 = 2196 and expense 40 +
// 45 + 80 + 60 + 110 + 300 = 635, which leaves 1561. Cash alone leaves 105 - 40 = 65. Invoices and
// dispatch notes come after the grand total and are not part of it.
const QStringList kGunluk = {
    U("0|TAHSİLATLAR||"),
    U("10|NAKİT TAHSİLATLAR|105|"),
    U("11|MERKEZ - Satış|100|"),
    U("11|MERKEZ - Bayraksız|5|"),
    U("20|SLİPLER|200|"),
    U("21|ZIRAAT|120|"),
    U("21|GARANTI|80|"),
    U("21|AKBANK||"),
    U("30|ALINAN ÇEKLER|200|"),
    U("31|Alfa - Ali|200|"),
    U("40|ALINAN SENETLER|150|"),
    U("41|Alfa - Ali|150|"),
    U("50|GELEN HAVALELER|541|"),
    U("51|ZIRAAT / Havale|500|"),
    U("51|GARANTI / Dekont|30|"),
    U("51|AKBANK / Havale|11|"),
    U("60|BANKA NAKİT GİRİŞLERİ|1000|"),
    U("61|ZIRAAT / Yatan|1000|"),
    U("69|TEDİYELER||"),
    U("70|NAKİT TEDİYELER||40"),
    U("71|SUBE - Kira||40"),
    U("80|KREDİ KARTLARI||45"),
    U("81|GARANTI / Kart||45"),
    U("90|VERİLEN ÇEKLER||80"),
    U("91|Beta - Can||80"),
    U("100|VERİLEN SENETLER||60"),
    U("101|Beta - Can||60"),
    U("110|GİDEN HAVALELER||110"),
    U("111|ZIRAAT / Eft||90"),
    U("111|GARANTI / Dekont||20"),
    U("120|BANKA NAKİT ÇIKIŞLARI||300"),
    U("121|ZIRAAT / Çekilen||300"),
    U("122|GENEL TOPLAM|2196|635"),
    U("123|BAKİYE|1561|"),
    U("124|KASA(LAR) BAKİYESİ (Nakit Tahs. - Nakit Tediyeler)|65|"),
    U("128|||"),
    U("130|SATIŞ FATURALARI TOPLAMI|1200|"),
    U("131|Alfa Ltd / Satış|1000|"),
    U("131|Alfa Ltd / İhracat|200|"),
    U("140|ALIŞTAN İADELER TOPLAMI|50|"),
    U("141|Beta / İade|50|"),
    U("150|ALIŞ FATURALARI TOPLAMI||400"),
    U("151|Beta / Alış||400"),
    U("160|SATIŞTAN İADELER TOPLAMI||50"),
    U("161|Alfa Ltd / İade||30"),
    U("161|Veli Kaya / İade2||20"),
    U("168|||"),
    U("170|GİDEN İRSALİYELER TOPLAMI|300|"),
    U("171|Alfa Ltd / Giden|300|"),
    U("180|GELEN İRSALİYELER TOPLAMI||120"),
    U("181|Beta / Gelen||120"),
};

// The expected balances. The instalment row is shown but not added: the other section rows give
// 3177 debit and 801 credit, so the total is 2376. Bank rows are details of the section row above
// them. FARK takes yesterday and the documents off the total: 2376 + 500 - 800 - 180 = 1896, where
// yesterday's credit of 500 raises it. Tests address these rows by index, for example 27 for GENEL
// TOPLAM and 28 for yesterday, so a new row shifts those numbers.
const QStringList kBakiye = {
    U("CARİ BAKİYELERİ|300|100|200|Borç"),
    U("TAKSİT HAREKETLERİ|70||70|Borç"),
    U("KASA BAKİYELERİ|112|40|72|Borç"),
    U("MERKEZ|112||112|Borç"),
    U("SUBE||40|40|Alacak"),
    U("PORTFÖYDEKİ ÇEKLER|200||200|Borç"),
    U("PORTFÖYDEKİ SENETLER|150||150|Borç"),
    U("ÖDENMEYEN ÇEKLERİM||80|80|Alacak"),
    U("ÖDENMEYEN SENETLERİM||60|60|Alacak"),
    U("BANKA BAKİYELERİ|1780|410|1370|Borç"),
    U("ZIRAAT|1750|390|1360|Borç"),
    U("GARANTI|30|20|10|Borç"),
    U("TAKASTAKİ MÜŞTERİ ÇEKLERİ|400|0|400|Borç"),
    U("ZIRAAT|400||400|Borç"),
    U("GARANTI|||0|Sıfır"),
    U("TAKASTAKİ MÜŞTERİ SENETLERİ|35|0|35|Borç"),
    U("ZIRAAT|||0|Sıfır"),
    U("GARANTI|35||35|Borç"),
    U("TAKASTAKİ KENDİ ÇEKLERİM|0|66|66|Alacak"),
    U("ZIRAAT||||Sıfır"),
    U("GARANTI||66|66|Alacak"),
    U("SLİP ALACAKLARI|200|0|200|Borç"),
    U("ZIRAAT|120||120|Borç"),
    U("GARANTI|80||80|Borç"),
    U("KREDİ KARTI BORÇLARI|0|45|45|Alacak"),
    U("ZIRAAT||||Sıfır"),
    U("GARANTI||45|45|Alacak"),
    U("GENEL TOPLAM|3177|801|2376|Borç"),
    U("DÜNÜN BAKİYESİ||500|500|Alacak"),
    U("SATIŞ / ALIŞ FATURALARI|1250|450|800|Borç"),
    U("GİDEN / GELEN İRSALİYELER|300|120|180|Borç"),
    U("FARK|||1896|Borç"),
};

TEST_F(GunSonu, TheMenuOpensTheReportAndTheDayIsComputedSectionBySection) {
    const anamenu::Satir* satir = anamenu::SatirBul(QStringLiteral("GnSonuRaporu1"));
    ASSERT_TRUE(satir);
    EXPECT_EQ(satir->Yetki, QStringLiteral("GUNSONU_GOR"));
    ac([&](TK_GunlukMizanF* f) {
        EXPECT_EQ(finansform::tarih(f->DateTARIH1), QDate::currentDate());
        EXPECT_EQ(f->ComboPRBR->itemText(0), QStringLiteral("TL"));
        EXPECT_EQ(f->ComboPRBR->findText(QStringLiteral("USD")) > 0, false) << "no currencies in DOVIZ yet";
        // A single blank stands for everybody; an empty text would match no row, as the filter
        // test shows.
        EXPECT_EQ(f->ComboKAYDEDEN->currentText(), QStringLiteral(" "));
        // The open form has to be known to the error service under its class name, together with
        // its data sets.
        const hata::FormKaydi* k = hata::FormBul(QStringLiteral("TK_GunlukMizanF"));
        ASSERT_TRUE(k);
        EXPECT_TRUE(k->Acik());
        EXPECT_EQ(k->VeriBul(QStringLiteral("Bakiye_T")), &f->Bakiye_T);
        EXPECT_FALSE(f->Yazdir1->isEnabled()) << "no layout printer registered";
        // the money takes no key
        QTest::keyClick(f->ComboPRBR, Qt::Key_Down);
        EXPECT_EQ(f->ComboPRBR->currentIndex(), 0);

        calistir(f);
        EXPECT_EQ(gunluk(f->Genel_T), kGunluk);
        EXPECT_EQ(bakiye(f->Bakiye_T), kBakiye);
        // Finds the first cash row, which must carry the movement's date as well as both ends of
        // the chosen range.
        f->Genel_T.locate(QStringLiteral("DURUM"), 11);
        EXPECT_EQ(f->Genel_T.fieldByName(QStringLiteral("TARIHI")).asDate(), kGun);
        EXPECT_EQ(f->Genel_T.fieldByName(QStringLiteral("BSL_TARIH")).asDate(), kGun);
        EXPECT_EQ(f->Genel_T.fieldByName(QStringLiteral("BTS_TARIH")).asDate(), kGun);
        EXPECT_TRUE(f->isEnabled());
        EXPECT_EQ(f->Gauge, nullptr);
        EXPECT_EQ(mesajlar, QStringList{U("Gün Sonu Kapatma işlemi yapılsın mı?")});
        EXPECT_EQ(ayar2(), U("500/Alacak")) << "No stores nothing";

        // the colours: total rows red, section headings light yellow, movements white
        const auto renk = [](TZTRXDBGrid* g, int satir) { return g->CellParamsAt(1, satir, false).Background; };
        EXPECT_EQ(renk(f->ZTRXDBGrid2, 1), 255);          // TAHSİLATLAR
        EXPECT_EQ(renk(f->ZTRXDBGrid2, 2), 11859442);     // NAKİT TAHSİLATLAR
        EXPECT_EQ(renk(f->ZTRXDBGrid2, 3), 0xFFFFFF);     // a cash row
        EXPECT_EQ(renk(f->ZTRXDBGrid3, 1), 255);          // CARİ BAKİYELERİ
        EXPECT_EQ(renk(f->ZTRXDBGrid3, 28), 11859442);    // GENEL TOPLAM
    });
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// Unchecks one box at a time and expects just its detail codes to vanish, with section totals and
// grand totals unchanged. The second half covers the slip details, the empty rows and the boxes of
// the balance table.
TEST_F(GunSonu, TheBoxesHideRowsButKeepTheTotals) {
    ac([&](TK_GunlukMizanF* f) {
        struct Durum {
            QCheckBox* kutu;
            QList<int> gizli;
        };
        for (const Durum& d : {Durum{f->CheckKASA, {11, 71}}, Durum{f->CheckSLIP, {21}}, Durum{f->CheckALCEK, {31}},
                               Durum{f->CheckALSEN, {41}}, Durum{f->CheckGLHVL, {51}}, Durum{f->CheckBNNK, {61, 121}},
                               Durum{f->CheckKKARTI, {81}}, Durum{f->CheckVRCEK, {91}}, Durum{f->CheckVRSEN, {101}},
                               Durum{f->CheckGDHVL, {111}}, Durum{f->CheckFAT, {131, 141, 151, 161}},
                               Durum{f->CheckIRS, {171, 181}}}) {
            // Clicks near the left edge, on the indicator, because the middle of a wide box may
            // lie beyond its label.
            QTest::mouseClick(d.kutu, Qt::LeftButton, {}, QPoint(5, d.kutu->height() / 2));
            ASSERT_FALSE(d.kutu->isChecked());
            calistir(f);
            QStringList beklenen = kGunluk;
            // Starts from the full list and takes out the hidden codes, so a total that changed
            // with them would fail the comparison.
            beklenen.removeIf([&](const QString& s) { return d.gizli.contains(s.section('|', 0, 0).toInt()); });
            EXPECT_EQ(gunluk(f->Genel_T), beklenen) << d.kutu->objectName().toStdString();
            d.kutu->setChecked(true);
        }
        // a box changed without computing changes nothing
        f->CheckKASA->setChecked(false);
        EXPECT_EQ(kodlu(gunluk(f->Genel_T), 11).size(), 2);
        f->CheckKASA->setChecked(true);

        // the slips one row per movement
        f->CheckSLIP2->setChecked(true);
        calistir(f);
        // The rows now come from the movements instead of the banks, so AKBANK, which has no slip,
        // drops out.
        EXPECT_EQ(kodlu(gunluk(f->Genel_T), 21), (QStringList{U("21|ZIRAAT / Pos1|120|"), U("21|GARANTI / Pos2|80|")}));
        f->CheckSLIP2->setChecked(false);
        // rows without amounts go; the headings and totals stay
        f->CheckBKY->setChecked(false);
        calistir(f);
        QStringList beklenen = kGunluk;
        beklenen.removeAll(U("21|AKBANK||"));
        EXPECT_EQ(gunluk(f->Genel_T), beklenen);

        // the balances' boxes
        f->CheckDETAY->setChecked(false);
        calistir(f);
        QStringList b = bakiye(f->Bakiye_T);
        // Twelve section rows without the instalments, the grand total and the four comparison
        // rows.
        EXPECT_EQ(b.size(), 12 + 1 + 4);
        EXPECT_EQ(b[0], kBakiye[0]);
        EXPECT_EQ(b[1], kBakiye[2]) << "the instalment row goes with the details";
        EXPECT_EQ(b[12], kBakiye[27]) << "GENEL TOPLAM keeps its sums";
        f->CheckDETAY->setChecked(true);
        f->CheckBAKIYE->setChecked(false);
        calistir(f);
        b = bakiye(f->Bakiye_T);
        // Rows whose side is Sıfır have to go; FARK is exempt and may stay even at zero.
        for (const QString& s : b) EXPECT_FALSE(s.endsWith(U("|Sıfır")) && !s.startsWith(U("FARK"))) << s.toStdString();
        EXPECT_TRUE(b.contains(kBakiye[27]));

        // Hepsi resets every box and the dates to today
        QTest::keyClick(f, Qt::Key_F3);
        EXPECT_TRUE(f->CheckBKY->isChecked());
        EXPECT_TRUE(f->CheckBAKIYE->isChecked());
        EXPECT_EQ(finansform::tarih(f->DateTARIH2), QDate::currentDate());
        EXPECT_EQ(kodlu(gunluk(f->Genel_T), 11).size(), 0) << "nothing moved today";
    });
}

TEST_F(GunSonu, TheRangeAndTheRecordedByFilter) {
    ac([&](TK_GunlukMizanF* f) {
        struct Durum {
            QDate t1, t2;
            const char* kaydeden;
            int nakit, havale;
        };
        // The last two numbers are the expected cash and incoming transfer rows. An open start
        // lets in the cash row of the day before, giving 3; an open end lets in the later
        // transfer, giving 4. A name filters the transfers out, as the bank rows have no KAYDEDEN.
        // "ALİ" must find "ali", so upper and lower case are matched with the Turkish dotted
        // letter.
        for (const Durum& d : {Durum{kGun, kGun, " ", 2, 3}, Durum{{}, kGun, " ", 3, 3}, Durum{kGun, {}, " ", 2, 4},
                               Durum{kGun.addDays(-1), kGun.addDays(-1), " ", 1, 0}, Durum{kGun, kGun, "", 0, 0},
                               Durum{kGun, kGun, "ali", 1, 0}, Durum{kGun, kGun, "ALİ", 1, 0}}) {
            f->ComboKAYDEDEN->setCurrentText(QString::fromUtf8(d.kaydeden));
            calistir(f, d.t1, d.t2);
            const QStringList g = gunluk(f->Genel_T);
            EXPECT_EQ(kodlu(g, 11).size(), d.nakit) << d.kaydeden << " " << d.t1.toString().toStdString();
            EXPECT_EQ(kodlu(g, 51).size(), d.havale) << d.kaydeden;
        }
    });
}

TEST_F(GunSonu, ADueDateBoundsTheBankBalances) {
    ac([&](TK_GunlukMizanF* f) {
        f->PageControl2->setCurrentWidget(f->TabSheet5);
        // An invalid date removes the bound altogether.
        finansform::tarihYaz(f->DateEdit2, {});
        calistir(f);
        const QStringList b = bakiye(f->Bakiye_T);
        // every other movement counts: the slips and the later transfer too
        EXPECT_EQ(b[10], U("ZIRAAT|2570|390|2180|Borç"));
        EXPECT_EQ(b[22], U("ZIRAAT|120||120|Borç"));
        EXPECT_EQ(b[26], U("GARANTI||45|45|Alacak"));
        // Ten days ahead, the transfer is inside this bound and gives 1750 + 700 = 2450. The slip
        // is due after 30 days and stays out. The card payment is due after 20 days and is no
        // longer an open debt.
        finansform::tarihYaz(f->DateEdit2, kGun.addDays(25));
        calistir(f);
        const QStringList c = bakiye(f->Bakiye_T);
        EXPECT_EQ(c[10], U("ZIRAAT|2450|390|2060|Borç"));
        EXPECT_EQ(c[26], U("GARANTI||||Sıfır")) << "the card payment is due before the 25th";
    });
}

TEST_F(GunSonu, ForeignMoneyKeepsToItsOwnMoneyAndOffersNoClosing) {
    // Inserted before the form opens, since the box is filled with the currencies known at that
    // time.
    sql(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (1, 'USD', 'Dolar', 30, 31)"));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    ac([&](TK_GunlukMizanF* f) {
        const int usd = f->ComboPRBR->findText(QStringLiteral("USD"));
        ASSERT_GT(usd, 0);
        EXPECT_EQ(f->ComboPRBR->itemText(0), QStringLiteral("TL"));
        // Set by index, as this box ignores the keyboard.
        f->ComboPRBR->setCurrentIndex(usd);
        calistir(f);
        const QStringList g = gunluk(f->Genel_T);
        EXPECT_EQ(kodlu(g, 11), QStringList{U("11|MERKEZ - Dolar|10|")}) << "rows with null flags count in local money only";
        // CITI is the one USD account; it has no movements, so its row is empty.
        EXPECT_EQ(kodlu(g, 21), QStringList{U("21|CITI||")});
        EXPECT_EQ(kodlu(g, 131).size(), 0);
        const QStringList b = bakiye(f->Bakiye_T);
        EXPECT_EQ(b[1], U("TAKSİT HAREKETLERİ|5||5|Borç")) << "the EUR instalment stays out";
        EXPECT_EQ(b[3], U("MERKEZ|10||10|Borç"));
        EXPECT_EQ(b[5], U("PORTFÖYDEKİ ÇEKLER|10||10|Borç"));
        EXPECT_TRUE(b.last().startsWith(U("GENEL TOPLAM|"))) << "no comparison rows";
        EXPECT_TRUE(mesajlar.isEmpty()) << "no closing question";
    });
}

TEST_F(GunSonu, TheClosingKeepsTheGrandTotalAsYesterdaysBalance) {
    ac([&](TK_GunlukMizanF* f) {
        cevap = mrYes;
        calistir(f);
        // The answer Yes stores the grand total of 2376 with its side. The earlier 500 served as
        // yesterday's balance in this run.
        EXPECT_EQ(ayar2(), U("2376/Borç"));
        // a typed balance is used at once: Sıfır adds nothing to FARK
        sec(f->ComboBTR, 2);
        cevap = mrNo;
        calistir(f);
        QStringList b = bakiye(f->Bakiye_T);
        EXPECT_EQ(b[28], U("DÜNÜN BAKİYESİ|||0|Sıfır"));
        EXPECT_EQ(b.last(), U("FARK|||1396|Borç"));  // 2376 - (1200 + 50 + 300 - 400 - 50 - 120)
        // The stored amount remains and only the side changes; with Sıfır the amount is left out
        // of the calculation.
        EXPECT_EQ(ayar2(), U("2376/Sıfır")) << "posted at the start";
        // a typed amount on the debit side, saved at close
        sec(f->ComboBTR, 0);
        f->CalcBKY->setFocus();
        f->CalcBKY->selectAll();
        QTest::keyClicks(f->CalcBKY, QStringLiteral("100"));
        // Leaving the field with Tab completes the typed amount before the computation reads it.
        QTest::keyClick(f->CalcBKY, Qt::Key_Tab);
        calistir(f);
        b = bakiye(f->Bakiye_T);
        EXPECT_EQ(b[28], U("DÜNÜN BAKİYESİ|100||100|Borç"));
        // 2376 - 100 - 980 = 1296, where 980 is the net of invoices and dispatch notes.
        EXPECT_EQ(b.last(), U("FARK|||1296|Borç"));
        // a second Yes overwrites
        sql(QStringLiteral("DELETE FROM KASAHR WHERE BLKHKODU = 2"));
        D_Genel->Lumora_DB.Transaction().commitRetaining();
        cevap = mrYes;
        calistir(f);
        EXPECT_EQ(ayar2(), U("2416/Borç"));
        // This edit is left pending on purpose: no computation follows, so the closing form has to
        // post it.
        sec(f->ComboBTR, 1);
    });
    EXPECT_EQ(ayar2(), U("2416/Alacak")) << "the edit is posted at close";
}

// An empty AYAR2 must read as a zero balance without an error, so FARK is 2376 - 980 = 1396.
// Answering Yes then has to insert the row it would normally update.
TEST_F(GunSonu, WithoutASettingsRowYesterdayIsZeroAndTheClosingMakesTheRow) {
    sql(QStringLiteral("DELETE FROM AYAR2"));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    ac([&](TK_GunlukMizanF* f) {
        cevap = mrYes;
        calistir(f);
        const QStringList b = bakiye(f->Bakiye_T);
        EXPECT_EQ(b[28], U("DÜNÜN BAKİYESİ|||0|Sıfır"));
        EXPECT_EQ(b.last(), U("FARK|||1396|Borç"));
    });
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM AYAR2")).toInt(), 1);
    EXPECT_EQ(ayar2(), U("2376/Borç"));
}

TEST_F(GunSonu, AFailingStatementLeavesTheFormUsableAndAsksNothing) {
    // Without this column the dispatch note statement fails, after the cash, bank and invoice
    // sections have already run.
    sql(QStringLiteral("ALTER TABLE IRSALIYE DROP GELEN_GIDEN"));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    // Yes would store a new balance if the question were asked, so the unchanged 500 at the end
    // proves that it was not.
    cevap = mrYes;
    ac([&](TK_GunlukMizanF* f) {
        calistir(f);
        ASSERT_EQ(hatalar.size(), 1);
        EXPECT_TRUE(f->isEnabled());
        EXPECT_EQ(f->Gauge, nullptr);
        // An error in mid-run must still release the table's controls, or the grid would stop
        // following it.
        EXPECT_FALSE(f->Genel_T.controlsDisabled());
        EXPECT_EQ(kodlu(gunluk(f->Genel_T), 131).size(), 2) << "the rows so far stay";
        EXPECT_TRUE(mesajlar.isEmpty());
    });
    EXPECT_EQ(ayar2(), U("500/Alacak"));
}

// A trigger refuses the save of a typed yesterday's balance: the computation
// stops before its first row, asks nothing, and the form does not close on it.
TEST_F(GunSonu, ARefusedSaveOfYesterdaysBalanceStopsTheComputationAndTheClose) {
    sql(QStringLiteral("CREATE EXCEPTION T_AYAR2_HATA 'kaydedilemez'"));
    // The trigger refers to the exception by name, so the exception is committed first.
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    sql(QStringLiteral("CREATE TRIGGER T_AYAR2 FOR AYAR2 BEFORE UPDATE AS BEGIN EXCEPTION T_AYAR2_HATA; END"));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    cevap = mrYes;
    ac([&](TK_GunlukMizanF* f) {
        // Changes the side to Borç, which leaves an edit that has to be saved at the start of the
        // computation.
        sec(f->ComboBTR, 0);
        calistir(f);
        ASSERT_EQ(hatalar.size(), 1);
        EXPECT_TRUE(hatalar[0].contains(QStringLiteral("kaydedilemez"))) << hatalar[0].toStdString();
        EXPECT_TRUE(f->isEnabled());
        EXPECT_FALSE(f->Genel_T.active()) << "no section ran";
        EXPECT_TRUE(mesajlar.isEmpty());
        QTest::keyClick(f, Qt::Key_Escape);
        EXPECT_TRUE(f->isVisible()) << "the failed save keeps the form open";
        // One refusal from the computation and one from the attempt to close.
        EXPECT_EQ(hatalar.size(), 2);
        // Drops the refused edit. Otherwise the close in ac() would be refused too and the modal
        // form would stay open.
        D_Genel->Ayar2_Ds.cancel();
    });
    EXPECT_EQ(ayar2(), U("500/Alacak"));
}

// The boxes are changed without computing, so closing alone has to keep them. CheckIRS comes back
// checked whatever it was, and CheckSLIP shows that an untouched box stays as it was.
TEST_F(GunSonu, TheBoxesAreKeptBetweenOpeningsButNotTheDispatchNotes) {
    ac([&](TK_GunlukMizanF* f) {
        f->CheckKASA->setChecked(false);
        f->CheckBAKIYE->setChecked(false);
        f->CheckIRS->setChecked(false);
    });
    ac([&](TK_GunlukMizanF* f) {
        EXPECT_FALSE(f->CheckKASA->isChecked());
        EXPECT_FALSE(f->CheckBAKIYE->isChecked());
        EXPECT_TRUE(f->CheckIRS->isChecked());
        EXPECT_TRUE(f->CheckSLIP->isChecked());
    });
}

// The balances take every account's sums from one grouped statement: the same
// sums, account by account, as the account module's own totals.
TEST_F(GunSonu, TheGroupedAccountSumsAreTheAccountByAccountSums) {
    const QVariant N;
    const char* ch = "BLCHKODU, BLCRKODU, TARIHI, IS_TURU, TUTAR_TURU, KPB_BTUT, KPB_ATUT, DVZ_BTUT, DVZ_ATUT, "
                     "DVZKUL, DVZ_HSISLE, DVZBRM, TAKSIT, ODEDI";
    // Extra rows for cases where the two ways of adding up could part: USD and EUR amounts, one
    // with three decimals, a paid and an unpaid instalment, and a movement of an account that does
    // not exist.
    satir("CARIHR", ch, {20, 2, kGun, "Nakit", "0", 30, N, 1, N, "1", "1", "USD", N, N});
    satir("CARIHR", ch, {21, 3, kGun, "Nakit", "1", N, 12.345, N, 4, "1", "1", "USD", N, N});
    satir("CARIHR", ch, {22, 1, kGun, "Nakit", "0", 8, N, 7, N, "1", "1", "EUR", N, N});
    satir("CARIHR", ch, {23, 2, kGun, "Taksit", "0", 10, N, N, N, N, N, N, "1", "1"});
    satir("CARIHR", ch, {24, 2, kGun, "Taksit", "0", 99, N, N, N, N, N, N, "1", "0"});
    satir("CARIHR", ch, {25, 9, kGun, "Nakit", "0", 5, N, N, N, N, N, N, N, N});  // no such account
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    // One way may list an account with two zero sums where the other leaves it out, so such
    // entries are removed before comparing.
    const auto sifirsiz = [](QMap<double, std::pair<double, double>> m) {
        m.removeIf([](const auto& e) { return e.value() == std::pair<double, double>{0, 0}; });
        return m;
    };
    // The sums must agree under both values of this setting.
    for (const char* ayir : {"0", "1"}) {
        D_Genel->Ayar_Ds.edit();
        D_Genel->Ayar_Ds.fieldByName(QStringLiteral("CRTOPKD")).setValue(QString::fromLatin1(ayir));
        D_Genel->Ayar_Ds.post();
        for (const QString& birim : {QString(), QStringLiteral("USD"), QStringLiteral("EUR")}) {
            const bool kpb = birim.isEmpty();
            QMap<double, std::pair<double, double>> tek;
            // Account 9 is not visited, so if the grouped statement returned it the maps would
            // differ.
            for (int kod = 1; kod <= 3; ++kod) {
                D_Cari->CariHareketTopla(kpb, kod, birim, 0, QString());
                TZtAdQuery& t = D_Cari->Cari_Topla;
                if (t.isEmpty()) continue;
                tek.insert(kod, {t.fieldByName(kpb ? QStringLiteral("KPB_BTUT") : QStringLiteral("DVZ_BTUT")).asFloat(),
                                 t.fieldByName(kpb ? QStringLiteral("KPB_ATUT") : QStringLiteral("DVZ_ATUT")).asFloat()});
            }
            // Two empty maps would compare equal and prove nothing.
            EXPECT_FALSE(sifirsiz(tek).isEmpty());
            EXPECT_EQ(sifirsiz(CariToplamlari(D_Genel->Lumora_DB, kpb, birim)), sifirsiz(tek))
                << ayir << " " << birim.toStdString();
        }
    }
}

TEST_F(GunSonu, BothLayoutsPrintTheTablesAsTheyStand) {
    // The layouts are written and their printer registered before the form opens; without a
    // registered printer the print action is disabled, as the first test shows.
    HazirDizaynlariYaz(TZtGenelCmp::ProgramDizini());
    OzelRaporKaydet();
    QStringList metinler;
    // Takes the place of the preview window: the pages are saved as a PDF and its text is kept.
    // The number of texts so far names the file, so the three prints do not overwrite each other.
    report::PreviewHook = [&](const report::PageStore& s, const QString&, const QList<report::PreviewAction>&) {
        const QString pdf = dir.filePath(QStringLiteral("cikti%1.pdf").arg(metinler.size()));
        report::SavePdf(s, pdf);
        // Runs of spaces and line breaks become single blanks, which lets a row be searched as one
        // text across its columns.
        metinler << pdftest::pages(pdf).join(QLatin1Char('\n')).simplified();
    };
    ac([&](TK_GunlukMizanF* f) {
        ASSERT_TRUE(f->Yazdir1->isEnabled());
        QTest::keyClick(f, Qt::Key_F4);  // before a computation: an empty table
        // Makes the report the active window again after printing, so that the next key reaches
        // it.
        QApplication::setActiveWindow(f);
        calistir(f);
        QTest::keyClick(f, Qt::Key_F4);
        QApplication::setActiveWindow(f);
        // F4 prints the day's table; with Ctrl it prints the balances.
        QTest::keyClick(f, Qt::Key_F4, Qt::ControlModifier);
    });
    // The hook refers to local variables of this test, so it must be cleared before they go out of
    // scope.
    report::PreviewHook = {};
    ASSERT_EQ(metinler.size(), 3);
    EXPECT_TRUE(metinler[0].contains(U("GÜN SONU RAPORU")));
    // The print made before computing has the title but no rows.
    EXPECT_FALSE(metinler[0].contains(U("TAHSİLATLAR")));
    for (const char* m : {"TAHSİLATLAR", "MERKEZ - Satış", "GENEL TOPLAM 2196 635", "10.03.2026"})
        EXPECT_TRUE(metinler[1].contains(U(m))) << m << "\n" << metinler[1].toStdString();
    for (const char* m : {"GENEL BAKİYELER", "CARİ BAKİYELERİ", "FARK 1896 Borç", "SUBE 40 40 Alacak"})
        EXPECT_TRUE(metinler[2].contains(U(m))) << m << "\n" << metinler[2].toStdString();
}

} // namespace
