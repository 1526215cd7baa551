/*
 * Exercises the carry-over of a working year into a new one, both through the form and by calling
 * single steps. The fixture writes accounts, cash, bank, cheques, stock and documents straight
 * into the 2025 database; a test then runs the form and reads the new year's database, comparing
 * it with balances worked out by hand. The year that was open must be open again afterwards, which
 * the helpers check by database paths, folders, row counts and generators. Tests that call one
 * step build its TDevirOrtami, read the table list first and roll the work back at the end.
 */
#include "tests/company/DevirFixture.h"

#include "company/BelgeAktarimi.h"
#include "company/BelgeDevri.h"
#include "company/K_SirketU.h"
#include "core/util/TextLines.h"
#include "platform/ProgramFolder.h"
#include "platform/db/Field.h"
#include "platform/db/Statement.h"
#include "tests/support/Modal.h"
#include "ui/forms/EkranaSigdir.h"
#include "ui/controls/JvCalcEdit.h"

#include <QPushButton>
#include <QScrollArea>
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTProgress.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QFileInfo>
#include <QTimer>
#include <array>

using namespace devirfx;

namespace {

// Last day whose movements are summed; the form offers it as its default cut-off.
const QDate kSon(2025, 12, 31);
// The day after the cut-off, which the carried balances are dated when a cut-off is given.
const QDate kDevir(2026, 1, 1);

class CalismaYiliDevriTest : public DevirTest {
protected:
    void SetUp() override {
        DevirTest::SetUp();
        // a missing day's rate is not entered here: the stored rates answer
        genel.FOnMessageHook = [this](bool& accept, TMesajHookType, const QString& text, int& result) {
            mesajlar << text;
            accept = true;
            // The rate question is answered no without using up cevaplar. Other questions take the
            // next prepared answer, or yes when none is left.
            if (text.contains(U("Kur girmek"))) result = mrNo;
            else result = cevaplar.isEmpty() ? mrYes : cevaplar.takeFirst();
        };
    }
    // Returns the key, counting up from 1, which the movement helpers take as their account. The
    // code also makes the title, so A gets the title A Ltd that a later test looks for in the
    // carried row.
    double cari(const QString& kod, bool dovizli = false) {
        const double k = ++sonCari;
        satir(QStringLiteral("CARI"), {{QStringLiteral("BLCRKODU"), k},
                                       {QStringLiteral("CARIKODU"), kod},
                                       {QStringLiteral("UNVANI"), kod + QStringLiteral(" Ltd")},
                                       {QStringLiteral("DVZKUL"), dovizli ? QStringLiteral("1") : QStringLiteral("0")}});
        return k;
    }
    // A movement as the movement rules store it.
    void hareket(double cari, const QDate& tarih, bool borc, double tutar, std::map<QString, QVariant> diger = {}) {
        // The amount lands on one side only: 1000 as a debit gives KPB_BTUT 1000 and KPB_ATUT 0.
        // The defaults describe a local movement that is no instalment and falls due on its own
        // date.
        std::map<QString, QVariant> a{{QStringLiteral("BLCHKODU"), ++sonHareket},
                                      {QStringLiteral("BLCRKODU"), cari},
                                      {QStringLiteral("TARIHI"), tarih},
                                      {QStringLiteral("VADE"), tarih},
                                      {QStringLiteral("IS_TURU"), QStringLiteral("Virman")},
                                      {QStringLiteral("TUTAR_TURU"), borc ? QStringLiteral("1") : QStringLiteral("0")},
                                      {QStringLiteral("TUTAR"), tutar},
                                      {QStringLiteral("KPB_BTUT"), borc ? tutar : 0.0},
                                      {QStringLiteral("KPB_ATUT"), borc ? 0.0 : tutar},
                                      {QStringLiteral("DVZ_BTUT"), 0.0},
                                      {QStringLiteral("DVZ_ATUT"), 0.0},
                                      {QStringLiteral("KPBDVZ"), QStringLiteral("1")},
                                      {QStringLiteral("DVZKUL"), QStringLiteral("0")},
                                      {QStringLiteral("DVZ_HSISLE"), QStringLiteral("0")},
                                      {QStringLiteral("TAKSIT"), QStringLiteral("0")},
                                      {QStringLiteral("ODEDI"), QStringLiteral("1")}};
        // Applied last, so a caller can replace a default such as TAKSIT or add a column such as
        // TEMINAT_BLKODU that the defaults leave out.
        for (auto& [k, v] : diger) a[k] = v;
        satir(QStringLiteral("CARIHR"), a);
    }
    // A currency movement kept on the currency balance.
    void dovizHareketi(double cari, const QDate& tarih, bool borc, double doviz, double tutar) {
        // hareket() still fills the local sides with tutar, while the overrides put the currency
        // amount on the matching currency side. A debit of 100 USD worth 3000 thus has DVZ_BTUT
        // 100 beside KPB_BTUT 3000, and the carry-over can derive a rate from the two.
        hareket(cari, tarih, borc, tutar,
                {{QStringLiteral("DVZKUL"), QStringLiteral("1")},
                 {QStringLiteral("DVZ_HSISLE"), QStringLiteral("1")},
                 {QStringLiteral("KPBDVZ"), QStringLiteral("0")},
                 {QStringLiteral("DVZBRM"), QStringLiteral("USD")},
                 {QStringLiteral("DOVIZ"), doviz},
                 {QStringLiteral("DVZ_BTUT"), borc ? doviz : 0.0},
                 {QStringLiteral("DVZ_ATUT"), borc ? 0.0 : doviz}});
    }
    void dovizTanimla(double alis, double satis) {
        // Turns currencies on in the settings as well as adding USD, since the card's own flag is
        // a separate switch. Passing 0 for both rates makes a currency without a usable rate.
        ayar("DVZKUL", QStringLiteral("1"));
        satir(QStringLiteral("DOVIZ"), {{QStringLiteral("BLDVKODU"), 1.0},
                                        {QStringLiteral("SIMGE"), QStringLiteral("USD")},
                                        {QStringLiteral("ALIS"), alis},
                                        {QStringLiteral("SATIS"), satis}});
    }

    // ---- cash, bank, cheques, stock, invoices written straight into the source
    void kasa(const QString& ad) {
        satir(QStringLiteral("KASA"), {{QStringLiteral("BLKSKODU"), ++sonKod}, {QStringLiteral("KASA_ADI"), ad},
                                       {QStringLiteral("YETKILISI"), QStringLiteral("Ali")}});
    }
    // An empty dvz makes a local row with a null currency; otherwise the row is marked as currency
    // and doviz holds its amount. cikis true stores IS_TURU 1, money going out, so a desk with 500
    // in and 200 out is worth 300.
    void kasaHareketi(const QString& ad, const QDate& t, bool cikis, double kpb, const QString& dvz = {}, double doviz = 0) {
        satir(QStringLiteral("KASAHR"), {{QStringLiteral("BLKHKODU"), ++sonKod},
                                         {QStringLiteral("KASA_ADI"), ad},
                                         {QStringLiteral("EVRAK_NO"), QStringLiteral("K1")},
                                         {QStringLiteral("TARIHI"), t},
                                         {QStringLiteral("IS_TURU"), cikis ? QStringLiteral("1") : QStringLiteral("0")},
                                         {QStringLiteral("KPBDVZ"), dvz.isEmpty() ? QStringLiteral("1") : QStringLiteral("0")},
                                         {QStringLiteral("DVZKUL"), dvz.isEmpty() ? QStringLiteral("0") : QStringLiteral("1")},
                                         {QStringLiteral("DVZBRM"), dvz.isEmpty() ? QVariant() : QVariant(dvz)},
                                         {QStringLiteral("KPB_TUTAR"), kpb},
                                         {QStringLiteral("DOVIZ_TUTAR"), doviz}});
    }
    // Several accounts may share ad; kod and hesap are what tell them apart.
    void banka(double kod, const QString& ad, const QString& hesap) {
        satir(QStringLiteral("BANKA"), {{QStringLiteral("BLBKKODU"), kod}, {QStringLiteral("BANKA_ADI"), ad},
                                        {QStringLiteral("HESAP_NO"), hesap}});
    }
    // tur is the side as stored, 1 or 0, and the two sides are totalled apart. vade matters
    // besides the date: the carry-over leaves a row alone when it falls due after the cut-off. An
    // empty durum and a cek of 0 are stored as null, and the row then belongs to no cheque.
    void bankaHareketi(double hesap, const QString& ad, const QDate& t, const QDate& vade, const char* tur, double tutar,
                       const QString& isTuru = QStringLiteral("Havale"), const QString& durum = {}, double cek = 0) {
        satir(QStringLiteral("BANKAHR"), {{QStringLiteral("BLBHKODU"), ++sonKod},
                                          {QStringLiteral("BLBKKODU"), hesap},
                                          {QStringLiteral("BANKA_ADI"), ad},
                                          {QStringLiteral("TARIHI"), t},
                                          {QStringLiteral("VADE"), vade},
                                          {QStringLiteral("TUTAR_TURU"), QLatin1String(tur)},
                                          {QStringLiteral("TUTARI"), tutar},
                                          {QStringLiteral("IS_TURU"), isTuru},
                                          {QStringLiteral("CS_DURUMU"), durum.isEmpty() ? QVariant() : QVariant(durum)},
                                          {QStringLiteral("BLCSKODU"), cek > 0 ? QVariant(cek) : QVariant()}});
    }
    // DEVIR_ODENEN starts at 5 and not at 0, so a test can tell adding to the stored amount from
    // replacing it: 5 plus a payment of 90 must give 95.
    void cek(double kod, const QString& durum, bool teminat = false, const QString& dvz = {}) {
        satir(QStringLiteral("CEKSENET"), {{QStringLiteral("BLCSKODU"), kod},
                                           {QStringLiteral("EVRAK_DURUMU"), durum},
                                           {QStringLiteral("TEMINAT_MI"), teminat ? QStringLiteral("1") : QStringLiteral("0")},
                                           {QStringLiteral("DVZBRM"), dvz.isEmpty() ? QVariant() : QVariant(dvz)},
                                           {QStringLiteral("DEVIR_ODENEN"), 5.0}});
    }
    // fiyat is a QVariant so that a card can also be stored with a null purchase price, as the
    // test of the price choices needs.
    double stok(const QString& kod, bool dovizli, bool depolu, const QVariant& fiyat) {
        const double k = ++sonKod;
        satir(QStringLiteral("STOK"), {{QStringLiteral("BLSTKODU"), k},
                                       {QStringLiteral("STOKKODU"), kod},
                                       {QStringLiteral("CINSI"), kod + QStringLiteral(" cinsi")},
                                       {QStringLiteral("DVZKUL"), dovizli ? QStringLiteral("1") : QStringLiteral("0")},
                                       {QStringLiteral("DEPOKUL"), depolu ? QStringLiteral("1") : QStringLiteral("0")},
                                       {QStringLiteral("FIYAT_ALIS"), fiyat}});
        return k;
    }
    // A stock movement with its buckets; in currency when dvz is given.
    void stokHareketi(double st, const QDate& t, bool giris, double mik, double fiyat, const QString& depo = {},
                      const QString& dvz = {}) {
        // p names the buckets that take the quantity and o the ones that are zeroed. A receipt of
        // 8 in USD gives DVZ_GMIK 8, and 0 in DVZ_CMIK, KPB_GMIK and KPB_CMIK.
        const char* p = dvz.isEmpty() ? "KPB_" : "DVZ_";
        const char* o = dvz.isEmpty() ? "DVZ_" : "KPB_";
        std::map<QString, QVariant> a{{QStringLiteral("BLSHKODU"), ++sonKod},
                                      {QStringLiteral("BLSTKODU"), st},
                                      {QStringLiteral("IS_TURU"), giris ? QStringLiteral("1") : QStringLiteral("0")},
                                      {QStringLiteral("IADE"), QStringLiteral("0")},
                                      {QStringLiteral("DEVIR"), QStringLiteral("0")},
                                      {QStringLiteral("TARIHI"), t},
                                      {QStringLiteral("MIKTARI"), mik},
                                      {QStringLiteral("KPB_FIYAT"), fiyat},
                                      {QStringLiteral("KPB_TUTAR"), mik * fiyat},
                                      {QStringLiteral("DVZKUL"), dvz.isEmpty() ? QStringLiteral("0") : QStringLiteral("1")},
                                      {QStringLiteral("DVZ_HSISLE"), dvz.isEmpty() ? QStringLiteral("0") : QStringLiteral("1")},
                                      {QStringLiteral("KPBDVZ"), dvz.isEmpty() ? QStringLiteral("1") : QStringLiteral("0")},
                                      {QStringLiteral("DVZBRM"), dvz.isEmpty() ? QVariant() : QVariant(dvz)},
                                      {QStringLiteral("DEPOKUL"), depo.isEmpty() ? QStringLiteral("0") : QStringLiteral("1")},
                                      {QStringLiteral("DEPOADI"), depo.isEmpty() ? QVariant() : QVariant(depo)},
                                      {QStringLiteral("FATURA_STOK"), QStringLiteral("0")}};
        // One of the two is the quantity and the other 0, as a row is either a receipt or an
        // issue.
        a[QLatin1String(p) + QStringLiteral("GMIK")] = giris ? mik : 0.0;
        a[QLatin1String(p) + QStringLiteral("CMIK")] = giris ? 0.0 : mik;
        a[QLatin1String(o) + QStringLiteral("GMIK")] = 0.0;
        a[QLatin1String(o) + QStringLiteral("CMIK")] = 0.0;
        satir(QStringLiteral("STOKHR"), a);
    }
    // Writes the invoice, one line and one description. The description refers to its invoice by
    // text, FAT_ and the number, not by a numeric key, so whatever removes the invoice has to find
    // it by that text.
    void fatura(double kod, const QDate& t) {
        satir(QStringLiteral("FATURA"), {{QStringLiteral("BLFTKODU"), kod}, {QStringLiteral("BLCRKODU"), 1.0},
                                         {QStringLiteral("TARIHI"), t}, {QStringLiteral("FATURA_NO"), QStringLiteral("F%1").arg(kod)}});
        satir(QStringLiteral("FATURAHR"), {{QStringLiteral("BLFHKODU"), kod * 10}, {QStringLiteral("BLFTKODU"), kod}});
        satir(QStringLiteral("HRK_ACIKLAMA"), {{QStringLiteral("BLKODU"), kod * 10}, {QStringLiteral("BLMDKODU"), QStringLiteral("FAT_%1").arg(kod)}});
    }
    // The description's key is 100 + kod, which keeps it clear of the kod * 10 that fatura() uses
    // in the same table: for 1 and 2 the keys are 101 and 102 against 10 and 20.
    void irsaliye(double kod, const QDate& t, bool faturalandi) {
        satir(QStringLiteral("IRSALIYE"), {{QStringLiteral("BLIRKODU"), kod}, {QStringLiteral("BLCRKODU"), 1.0},
                                           {QStringLiteral("TARIHI"), t}, {QStringLiteral("IRSALIYE_NO"), QStringLiteral("I%1").arg(kod)},
                                           {QStringLiteral("FATURALANDI"), faturalandi ? QStringLiteral("1") : QStringLiteral("0")}});
        satir(QStringLiteral("IRSALIYEHR"), {{QStringLiteral("BLIHKODU"), kod * 10}, {QStringLiteral("BLIRKODU"), kod}});
        satir(QStringLiteral("SERINO_IRSALIYE"), {{QStringLiteral("BLKODU"), kod * 10}, {QStringLiteral("BLIRKODU"), kod}});
        satir(QStringLiteral("HRK_ACIKLAMA"), {{QStringLiteral("BLKODU"), 100 + kod}, {QStringLiteral("BLMDKODU"), QStringLiteral("IRS_%1").arg(kod)}});
    }

    // The source's rows and generators, to compare after a run.
    QString kaynakOzeti() {
        // Builds one text of name=value pairs, so a single comparison covers all the listed tables
        // and user generators, and a mismatch shows which one moved. It takes in row counts, not
        // the values in the rows.
        QStringList l;
        for (const QString& t : g->Lumora_DB.tableNames())
            l << t + QLatin1Char('=') + sql(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(t)).toString();
        db::Statement st(g->Lumora_DB);
        // The flag filter leaves out the system's own generators. GEN_ID with a step of 0 reads a
        // generator without moving it, so taking the summary does not alter what it compares.
        st.prepare(QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG,0)=0"));
        st.execute();
        QStringList gens;
        while (st.fetch()) gens << st.value(0).toString();
        for (const QString& n : gens)
            l << n + QLatin1Char('=') + sql(QStringLiteral("SELECT GEN_ID(\"%1\", 0) FROM RDB$DATABASE").arg(n)).toString();
        return l.join(' ');
    }
    // Generated keys start at 1001, above the small keys such as 1, 2 or 401 that tests give by
    // hand.
    double sonKod = 1000;

    // The form made as the card's F8 makes it, shown, its year typed.
    std::unique_ptr<TK_CalismaYilDvF> form(const QString& yil = QStringLiteral("2026")) {
        auto f = std::make_unique<TK_CalismaYilDvF>(*s);
        // Shown before use, because the click in calistirForm() is meant for a visible button.
        f->show();
        f->Edit1->setText(yil);
        return f;
    }
    // Runs the form: the counter dialog is closed as it opens.
    void calistirForm(TK_CalismaYilDvF& f) {
        // The click returns only when the run is over, and the run opens a modal dialog that waits
        // for an answer. The timer therefore has to be going before the click: its ticks are
        // delivered by the dialog's own event loop and accept it. The form itself is passed over,
        // because it is modal too when the company card opened it, and accepting it would end it
        // early.
        QTimer t;
        t.setInterval(5);
        QObject::connect(&t, &QTimer::timeout, [&f] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (d && d != &f) d->accept();
        });
        t.start();
        QTest::mouseClick(f.IQGrap1, Qt::LeftButton);
    }
    // Only the current-account steps run.
    static void sadeceCari(TK_CalismaYilDvF& f) {
        // Boxes not named here keep the state the form gave them, and so does the balance option,
        // which a test sets for itself where it matters.
        for (QCheckBox* c : {f.CheckSKART, f.CheckKKART, f.CheckCSPR, f.CheckCSODN, f.CheckBNKR}) c->setChecked(false);
    }
    // Needs exactly one success message, so a test that runs the form more than once clears
    // mesajlar in between.
    bool basarili() const { return mesajlar.filter(U("Çalışma yılı oluşturuldu...")).size() == 1; }
    // Null when no failure was reported. Otherwise it is the first such message, in which tests
    // look for the failed step after "Adım:".
    QString hata() const {
        const QStringList l = mesajlar.filter(U("Çalışma yılı oluşturulamadı"));
        return l.isEmpty() ? QString() : l.first();
    }
    // A run must end with both the main and the picture database on the folder that was open
    // before, after success as well as after failure.
    bool acikYildaMi() const {
        return g->Lumora_DB.Connected() && g->Lumora_DB.param(QStringLiteral("Database")) == kaynak + QStringLiteral("/LUMORA.FDB") &&
               g->Resim_DB.param(QStringLiteral("Database")) == kaynak + QStringLiteral("/RESIM.FDB");
    }
    QStringList klasorler() {
        // Lists every folder by name, so a working folder such as 2026.devir that a run left
        // behind makes a comparison fail as well.
        return QDir(s->VeriDizini + QStringLiteral("ACME")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }
    // Movement keys begin at 1000001, account keys at 1.
    double sonCari = 0, sonHareket = 1000000;
};

TEST_F(CalismaYiliDevriTest, F8OnACompanyWithAYearOpensTheCarryOverFormWithItsDefaults) {
    TK_SirketF kart(*s, &g->Resim_DB, QString());
    kart.show();
    bool acildi = false;
    // Set up before F8 is sent, because the key press does not return while the modal form is
    // open; the open form can only be checked inside this callback.
    testmodal::whenOpen<TK_CalismaYilDvF>([&](TK_CalismaYilDvF* f) {
        acildi = true;
        EXPECT_EQ(K_CalismaYilDvF, f);
        // Goes over the boxes by type, so a box added to the form later has to start checked too.
        for (QCheckBox* c : f->findChildren<QCheckBox*>())
            EXPECT_EQ(c->isChecked(), c != f->CheckYTL) << c->objectName().toStdString();
        EXPECT_EQ(f->DateSON->Date(), kSon);
        // Choice 5 takes the price from the stock card. Choice 0 of RadioCRBKY, further down,
        // carries debit and credit totals rather than one balance.
        EXPECT_EQ(f->RadioSTFY->ItemIndex(), 5);
        EXPECT_EQ(f->RadioVAL->ItemIndex(), 1);
        EXPECT_EQ(f->RadioCRBKY->ItemIndex(), 0);
        EXPECT_EQ(f->RadioTEMINAT->ItemIndex(), 0);
        EXPECT_TRUE(f->CalcDVZ->isVisible()) << "currencies are on";
        // "Tümünü Kaldır" spares the conversion switch, "Tümünü Seç" too
        f->CheckYTL->setChecked(true);
        // The conversion switch unchecks and disables CheckIRS, so the two buttons must pass over
        // it until the switch is off again.
        EXPECT_FALSE(f->CheckIRS->isEnabled());
        QTest::mouseClick(f->ZtWinButton2, Qt::LeftButton);
        EXPECT_TRUE(f->CheckYTL->isChecked());
        EXPECT_FALSE(f->CheckCKART->isChecked());
        EXPECT_FALSE(f->CheckIRS->isChecked()) << "disabled: left as the switch set it";
        f->CheckYTL->setChecked(false);
        QTest::mouseClick(f->ZtWinButton1, Qt::LeftButton);
        EXPECT_TRUE(f->CheckCKART->isChecked());
        EXPECT_TRUE(f->CheckIRS->isChecked());
        EXPECT_FALSE(f->CheckYTL->isChecked());
        // Choice 1 carries only the balance, for which the form hides the RadioVAL options.
        f->RadioCRBKY->SetItemIndex(1);
        EXPECT_FALSE(f->RadioVAL->isVisibleTo(f));
        // Closes the modal form, without which the key press below would not return.
        f->reject();
    });
    // The card has to be the active window before the key is sent, so the test waits for that and
    // stops here if it does not happen.
    kart.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&kart));
    QTest::keyClick(&kart, Qt::Key_F8);
    EXPECT_TRUE(acildi);
    // The global follows the life of the form. Being set, it also tells other code that a
    // carry-over is going on, so it must not stay behind.
    EXPECT_EQ(K_CalismaYilDvF, nullptr);
    EXPECT_TRUE(mesajlar.filter(U("bu sürümde yoktur")).isEmpty());
}

// On a 1280 x 800 screen the form fits the free area and its contents
// scroll: "Çalışma Yılını Oluştur" can be reached and pressed.
TEST_F(CalismaYiliDevriTest, OnA1280x800ScreenTheFormFitsAndItsButtonScrollsIntoView) {
    // Leaves 1280 by 770 pixels. The form may then be at most 750 high, since 20 go to its title
    // bar.
    const QRect alan(0, 0, 1280, 800 - 30);  // a panel of 30 pixels
    ekran::Alani = [alan](const QWidget&) { return alan; };
    // Resets the global in a destructor, so that it is cleared also when ASSERT_TRUE leaves the
    // test early; otherwise later tests would lay out their forms for this small screen.
    struct Geri {
        ~Geri() { ekran::Alani = nullptr; }
    } geri;
    TK_SirketF kart(*s, &g->Resim_DB, QString());
    kart.show();
    bool acildi = false;
    testmodal::whenOpen<TK_CalismaYilDvF>([&](TK_CalismaYilDvF* f) {
        acildi = true;
        EXPECT_LE(f->height(), alan.height() - 20) << "room for the title bar";
        EXPECT_LE(f->width(), alan.width());
        EXPECT_TRUE(alan.contains(f->geometry())) << f->geometry().y() << " " << f->geometry().height();
        QPushButton* b = f->IQGrap1;
        auto* k = f->findChild<QScrollArea*>();
        // Scrolls only when the form has a scroll area; a form that fits as a whole has to pass
        // the same checks without one.
        if (k) k->ensureWidgetVisible(b);
        // The button may sit in nested widgets, so its centre is brought into the form's
        // coordinates before the comparison.
        const QPoint merkez = b->mapTo(f, b->rect().center());
        EXPECT_TRUE(f->rect().contains(merkez)) << merkez.y() << " of " << f->height();
        // Lying within the form's rectangle isn't enough, as a scroll area may still clip the
        // button; an empty visible region would show that.
        EXPECT_FALSE(b->visibleRegion().isEmpty());
        f->grab().save(dir.filePath(QStringLiteral("calisma-yili.png")));
        f->reject();
    });
    kart.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&kart));
    QTest::keyClick(&kart, Qt::Key_F8);
    EXPECT_TRUE(acildi);
}

TEST_F(CalismaYiliDevriTest, AccountBalancesCarryOverIntoANewYearAndTheSourceStays) {
    dovizTanimla(30, 31);
    // A keeps no currencies and B does, so both kinds of account pass through the account step.
    const double a = cari(QStringLiteral("A"));
    const double b = cari(QStringLiteral("B"), true);
    hareket(a, QDate(2025, 3, 1), true, 1000);
    hareket(a, QDate(2025, 6, 1), false, 400);
    hareket(a, QDate(2026, 1, 5), true, 70);  // after the cut-off: stays as it is
    // an unpaid instalment before the cut-off stays, unsummed
    hareket(a, QDate(2025, 11, 1), true, 250, {{QStringLiteral("TAKSIT"), QStringLiteral("1")}, {QStringLiteral("ODEDI"), QStringLiteral("0")}});
    // a guarantee's payment stays for the cheque step
    hareket(a, QDate(2025, 7, 1), false, 90, {{QStringLiteral("TEMINAT_BLKODU"), 77.0}});
    // 60 USD remain, worth 3000 - 1300 = 1700 in local money. B's local 55 below must be carried
    // apart from them.
    dovizHareketi(b, QDate(2025, 4, 1), true, 100, 3000);
    dovizHareketi(b, QDate(2025, 5, 1), false, 40, 1300);
    hareket(b, QDate(2025, 5, 2), true, 55);
    // Counted before the run: five rows of A and three of B.
    const int kaynakSatir = sql(QStringLiteral("SELECT COUNT(*) FROM CARIHR")).toInt();

    auto f = form();
    // The cheque step stays off, and so the guarantee's payment is counted for A yet left in
    // place.
    sadeceCari(*f);
    f->RadioCRBKY->SetItemIndex(1);  // the balance only
    calistirForm(*f);
    // Stops here on failure, since the checks below open the new year's database, which a failed
    // run doesn't leave behind.
    ASSERT_TRUE(basarili()) << mesajlar.join('\n').toStdString();
    EXPECT_TRUE(acikYildaMi());
    EXPECT_EQ(yilSayisi(), 2);
    EXPECT_EQ(klasorler(), (QStringList{QStringLiteral("2025"), QStringLiteral("2026")}));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CARIHR")).toInt(), kaynakSatir) << "the source year is unchanged";

    auto y = yeni();
    // A: 1000 - 400 - 90 = 510 debit (the guarantee's payment counts here), dated the carry-over date
    EXPECT_EQ(y->sayi("CARIHR", QStringLiteral("BLCRKODU=%1 AND IS_TURU='Devir'").arg(a)), 1);
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT TUTAR FROM CARIHR WHERE BLCRKODU=? AND IS_TURU='Devir'"), {a}).toDouble(), 510);
    EXPECT_EQ((*y)(QStringLiteral("SELECT TUTAR_TURU FROM CARIHR WHERE BLCRKODU=? AND IS_TURU='Devir'"), {a}).toString(),
              QStringLiteral("1"));
    EXPECT_EQ((*y)(QStringLiteral("SELECT TARIHI FROM CARIHR WHERE BLCRKODU=? AND IS_TURU='Devir'"), {a}).toDate(), kDevir);
    EXPECT_EQ((*y)(QStringLiteral("SELECT UNVANI FROM CARIHR WHERE BLCRKODU=? AND IS_TURU='Devir'"), {a}).toString(),
              QStringLiteral("A Ltd"))
        << "the movement rules filled the card's snapshot";
    EXPECT_EQ(y->sayi("CARIHR", QStringLiteral("BLCRKODU=%1 AND TARIHI='2026-01-05'").arg(a)), 1);
    EXPECT_EQ(y->sayi("CARIHR", QStringLiteral("BLCRKODU=%1 AND TAKSIT='1'").arg(a)), 1);
    EXPECT_EQ(y->sayi("CARIHR", QStringLiteral("TEMINAT_BLKODU=77")), 1) << "left for the cheque step";
    // B: 60 USD debit at the rate of its local sums, and its local 55
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT DOVIZ FROM CARIHR WHERE BLCRKODU=? AND IS_TURU='Devir' AND KPBDVZ='0'"), {b}).toDouble(), 60);
    // The rate is worked out from the sums, 1700 / 60 = 28.33, and not from the 30 and 31 stored
    // for USD.
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT DVZ_ALIS FROM CARIHR WHERE BLCRKODU=? AND IS_TURU='Devir' AND KPBDVZ='0'"), {b}).toDouble(),
                     1700.0 / 60);
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT TUTAR FROM CARIHR WHERE BLCRKODU=? AND IS_TURU='Devir' AND KPBDVZ='0'"), {b}).toDouble(),
                     1700);
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT DVZ_BTUT FROM CARIHR WHERE BLCRKODU=? AND IS_TURU='Devir' AND KPBDVZ='0'"), {b}).toDouble(),
                     60);
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT TUTAR FROM CARIHR WHERE BLCRKODU=? AND IS_TURU='Devir' AND KPBDVZ='1'"), {b}).toDouble(), 55);
    // Apart from the instalment and the guarantee's payment, nothing dated up to the cut-off may
    // remain next to the balance rows that replaced it.
    EXPECT_EQ(y->sayi("CARIHR", QStringLiteral("TARIHI <= '2025-12-31' AND TAKSIT<>'1' AND TEMINAT_BLKODU IS NULL")), 0);
    // the kept cards, the emptied logs, the record of the emptying
    EXPECT_EQ(y->sayi("CARI"), 2);
    EXPECT_EQ(y->sayi("DOVIZ"), 1);
    EXPECT_EQ(y->sayi("AYAR"), 1);
    EXPECT_EQ(y->sayi("PERSONEL_LOG"), 0);
    // The run writes the names of the tables it emptied to this file, so tables that were kept or
    // carried over must be missing from it.
    const QStringList tablo = textlines::read(platform::programFolder() + QStringLiteral("Data/Ini/Table.ini"));
    EXPECT_TRUE(tablo.contains(QStringLiteral("PERSONEL_LOG")));
    EXPECT_FALSE(tablo.contains(QStringLiteral("CARIHR")));
    EXPECT_FALSE(tablo.contains(QStringLiteral("CARI")));
}

// The fixture year of the default run: every module with its kinds of rows.
class VarsayilanDevirTest : public CalismaYiliDevriTest {
protected:
    // The numbers below are worked into the expected values of the default-run test, and the other
    // tests of this fixture count the same rows, so a changed row here means changed expectations
    // there.
    void SetUp() override {
        CalismaYiliDevriTest::SetUp();
        dovizTanimla(30, 31);
        ayar("DEPOKUL", QStringLiteral("1"));
        ayar("KASA_ADI", QStringLiteral("MERKEZ"));
        // accounts
        a = cari(QStringLiteral("A"));
        b = cari(QStringLiteral("B"), true);
        hareket(a, QDate(2025, 3, 1), true, 1000);
        hareket(a, QDate(2025, 6, 1), false, 400);
        hareket(a, QDate(2026, 1, 5), true, 70);
        hareket(a, QDate(2025, 11, 1), true, 250, {{QStringLiteral("TAKSIT"), QStringLiteral("1")}, {QStringLiteral("ODEDI"), QStringLiteral("0")}});
        // Payment of guarantee 501. It counts in A's credit, 400 + 90 = 490, and the cheque step
        // adds it to what the guarantee has received, 5 + 90 = 95.
        hareket(a, QDate(2025, 7, 1), false, 90, {{QStringLiteral("TEMINAT_BLKODU"), 501.0}});
        dovizHareketi(b, QDate(2025, 4, 1), true, 100, 3000);
        dovizHareketi(b, QDate(2025, 5, 1), false, 40, 1300);
        // stock: local with two warehouses and a transfer, currency
        satir(QStringLiteral("DEPO"), {{QStringLiteral("BLDPKODU"), 1.0}, {QStringLiteral("DEPOKODU"), QStringLiteral("D1")}, {QStringLiteral("DEPOADI"), QStringLiteral("ANA")}});
        satir(QStringLiteral("DEPO"), {{QStringLiteral("BLDPKODU"), 2.0}, {QStringLiteral("DEPOKODU"), QStringLiteral("D2")}, {QStringLiteral("DEPOADI"), QStringLiteral("YAN")}});
        s1 = stok(QStringLiteral("S1"), false, true, 12.5);
        // The movements up to the cut-off give ANA 10 - 3 = 7 and YAN 5. The transfer of 2 in the
        // STOKDEPO rows below turns this into 5 and 7, with 12 as the card's total either way.
        stokHareketi(s1, QDate(2025, 2, 1), true, 10, 12, QStringLiteral("ANA"));
        stokHareketi(s1, QDate(2025, 3, 1), false, 3, 20, QStringLiteral("ANA"));
        stokHareketi(s1, QDate(2025, 4, 1), true, 5, 12, QStringLiteral("YAN"));
        stokHareketi(s1, QDate(2026, 1, 3), true, 1, 12, QStringLiteral("ANA"));
        // A transfer is kept as quantities in the warehouse rows and has no movement here, so the
        // carry-over has to add it in before it clears the two columns.
        satir(QStringLiteral("STOKDEPO"), {{QStringLiteral("BLSDKODU"), 1001.0}, {QStringLiteral("BLSTKODU"), s1}, {QStringLiteral("DEPOKODU"), QStringLiteral("D1")},
                                           {QStringLiteral("DEPOADI"), QStringLiteral("ANA")}, {QStringLiteral("DEVIR_MIKTAR"), 0.0},
                                           {QStringLiteral("MIKTAR_TRGIREN"), 0.0}, {QStringLiteral("MIKTAR_TRCIKAN"), 2.0}});
        satir(QStringLiteral("STOKDEPO"), {{QStringLiteral("BLSDKODU"), 1002.0}, {QStringLiteral("BLSTKODU"), s1}, {QStringLiteral("DEPOKODU"), QStringLiteral("D2")},
                                           {QStringLiteral("DEPOADI"), QStringLiteral("YAN")}, {QStringLiteral("DEVIR_MIKTAR"), 0.0},
                                           {QStringLiteral("MIKTAR_TRGIREN"), 2.0}, {QStringLiteral("MIKTAR_TRCIKAN"), 0.0}});
        // The card's price is 7 but the USD price row says 2.5; the carried row of this currency
        // card must take the latter. Its quantity is 8 - 2 = 6.
        s2 = stok(QStringLiteral("S2"), true, false, 7.0);
        satir(QStringLiteral("STOKDVZ"), {{QStringLiteral("BLSDKODU"), 1.0}, {QStringLiteral("BLSTKODU"), s2}, {QStringLiteral("SIMGE"), QStringLiteral("USD")},
                                          {QStringLiteral("FIYAT_ALIS"), 2.5}});
        stokHareketi(s2, QDate(2025, 5, 1), true, 8, 0, {}, QStringLiteral("USD"));
        stokHareketi(s2, QDate(2025, 6, 1), false, 2, 0, {}, QStringLiteral("USD"));
        // two cash desks
        kasa(QStringLiteral("MERKEZ"));
        kasa(QStringLiteral("ŞUBE"));
        // MERKEZ ends with 500 - 200 = 300 in local money and, carried separately, 50 USD.
        kasaHareketi(QStringLiteral("MERKEZ"), QDate(2025, 1, 10), false, 500);
        kasaHareketi(QStringLiteral("MERKEZ"), QDate(2025, 2, 10), true, 200);
        kasaHareketi(QStringLiteral("MERKEZ"), QDate(2025, 2, 11), false, 0, QStringLiteral("USD"), 50);
        kasaHareketi(QStringLiteral("ŞUBE"), QDate(2025, 3, 10), false, 80);
        kasaHareketi(QStringLiteral("ŞUBE"), QDate(2025, 3, 11), true, 80);  // equal: no row
        kasaHareketi(QStringLiteral("ŞUBE"), QDate(2026, 1, 2), false, 15);
        // two accounts at one bank, the same name
        banka(1, QStringLiteral("ZIRAAT"), QStringLiteral("111"));
        banka(2, QStringLiteral("ZIRAAT"), QStringLiteral("222"));
        // Both accounts share a bank name and can be told apart only by key and account number, so
        // totals made by name would mix the 300 of the first with the 40 of the second.
        bankaHareketi(1, QStringLiteral("ZIRAAT"), QDate(2025, 5, 1), QDate(2025, 5, 1), "1", 300);
        bankaHareketi(1, QStringLiteral("ZIRAAT"), QDate(2025, 5, 2), QDate(2025, 5, 2), "0", 100);
        bankaHareketi(2, QStringLiteral("ZIRAAT"), QDate(2025, 6, 1), QDate(2025, 6, 1), "1", 40);
        bankaHareketi(2, QStringLiteral("ZIRAAT"), QDate(2025, 6, 2), QDate(2099, 1, 1), "1", 9);  // due later: stays
        // cheques and notes in each state; bank rows of two of them
        cek(401, QString::fromUtf8("Portföy"));
        cek(402, QStringLiteral("Bankada"));
        cek(403, QString::fromUtf8("Ödenmedi"));
        cek(404, QString::fromUtf8("Banka İşlemli"));
        cek(405, QString::fromUtf8("Tahsil Edildi"));
        // The card still says Bankada, but its bank row further down says Tahsil Edildi. That row
        // decides: the cheque goes and its 70 joins the account's credit.
        cek(406, QStringLiteral("Bankada"));
        // 402 is still at the bank, so its 60 stays as a row and is left out of the total.
        bankaHareketi(1, QStringLiteral("ZIRAAT"), QDate(2025, 8, 1), QDate(2025, 8, 1), "0", 60, QString::fromUtf8("Çek"), QStringLiteral("Bankada"), 402);
        bankaHareketi(1, QStringLiteral("ZIRAAT"), QDate(2025, 8, 2), QDate(2025, 8, 2), "0", 70, QString::fromUtf8("Çek"), QStringLiteral("Tahsil Edildi"), 406);
        // 501 is open and 502 returned. Under the default option only the open guarantee is kept.
        cek(501, QStringLiteral("Portföy"), true);
        cek(502, QString::fromUtf8("İade Edildi"), true);
        // invoices before and after the cut-off
        fatura(1, QDate(2025, 12, 30));
        fatura(2, QDate(2026, 1, 2));
        // dispatch notes: an invoiced one goes, an open one stays with its rows
        irsaliye(1, QDate(2025, 12, 29), true);
        irsaliye(2, QDate(2025, 12, 29), false);
        // A value other than 0, so that a reset would show; cheques remain after the run, and the
        // counter has to keep its 7.
        calistir(QStringLiteral("SET GENERATOR CEKSENETNO_GEN TO 7"));
        // an address-book row
        satir(QStringLiteral("REHBER"), {{QStringLiteral("BLRHKODU"), 7.0}, {QStringLiteral("ADI"), QStringLiteral("Ayşe")},
                                         {QStringLiteral("T_EMAIL"), QStringLiteral("ayse@ornek.com")}});
    }
    double a = 0, b = 0, s1 = 0, s2 = 0;
};

TEST_F(VarsayilanDevirTest, TheDefaultRunCarriesEveryModuleOverAndLeavesTheSourceAsItWas) {
    // Taken before the form is opened, to be compared when the run is over.
    const QString once = kaynakOzeti();
    // from the company card, as the user does: F8, the year typed, the button
    TK_SirketF kart(*s, &g->Resim_DB, QString());
    kart.show();
    kart.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&kart));
    bool acildi = false;
    testmodal::whenOpen<TK_CalismaYilDvF>([&](TK_CalismaYilDvF* f) {
        acildi = true;
        QTest::keyClicks(f->Edit1, QStringLiteral("20x26"));
        EXPECT_EQ(f->Edit1->text(), QStringLiteral("2026")) << "digits only";
        calistirForm(*f);
        // A run that failed leaves the form open. Closing it lets the key press return, and the
        // test can then report the messages instead of hanging.
        if (f->isVisible()) f->reject();
    });
    QTest::keyClick(&kart, Qt::Key_F8);
    ASSERT_TRUE(acildi);
    EXPECT_EQ(K_CalismaYilDvF, nullptr) << "the form closed itself";
    ASSERT_TRUE(basarili()) << mesajlar.join('\n').toStdString();
    EXPECT_TRUE(acikYildaMi());
    EXPECT_EQ(kaynakOzeti(), once) << "the source year is unchanged";
    EXPECT_EQ(klasorler(), (QStringList{QStringLiteral("2025"), QStringLiteral("2026")}));
    EXPECT_EQ(yilSayisi(), 2);
    // After the run the dataset also stands on the new year's record.
    EXPECT_EQ(s->SYil_Ds.fieldByName(QStringLiteral("YOL")).asString(), s->VeriDizini + QStringLiteral("ACME/2026"));
    auto y = yeni();
    // accounts: totals rows of A (debit 1000, credit 400 and the guarantee's 90), the instalment
    EXPECT_EQ(y->sayi("CARIHR", QStringLiteral("BLCRKODU=%1 AND IS_TURU='Devir'").arg(a)), 2);
    // The default option carries totals, so A gets a debit row and a credit row and no single
    // balance of 510.
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT TUTAR FROM CARIHR WHERE BLCRKODU=? AND IS_TURU='Devir' AND TUTAR_TURU='1'"), {a}).toDouble(), 1000);
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT TUTAR FROM CARIHR WHERE BLCRKODU=? AND IS_TURU='Devir' AND TUTAR_TURU='0'"), {a}).toDouble(), 490);
    EXPECT_EQ(y->sayi("CARIHR", QStringLiteral("BLCRKODU=%1 AND TAKSIT='1'").arg(a)), 1);
    // The payment left with the cheque step, which took it into guarantee 501.
    EXPECT_EQ(y->sayi("CARIHR", QStringLiteral("TEMINAT_BLKODU IS NOT NULL")), 0);
    // One row for the 100 USD on the debit side and one for the 40 on the credit side.
    EXPECT_EQ(y->sayi("CARIHR", QStringLiteral("BLCRKODU=%1 AND IS_TURU='Devir' AND DVZBRM='USD'").arg(b)), 2);
    // stock: S1 12 in, priced by the card's purchase price; warehouses rolled
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT MIKTARI FROM STOKHR WHERE BLSTKODU=? AND DEVIR='1'"), {s1}).toDouble(), 12);
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT KPB_FIYAT FROM STOKHR WHERE BLSTKODU=? AND DEVIR='1'"), {s1}).toDouble(), 12.5);
    // 12 pieces at 12.5.
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT KPB_TUTAR FROM STOKHR WHERE BLSTKODU=? AND DEVIR='1'"), {s1}).toDouble(), 150);
    EXPECT_EQ(y->sayi("STOKHR", QStringLiteral("BLSTKODU=%1").arg(s1)), 2) << "the carry-over row and the one after the cut-off";
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT DEVIR_MIKTAR FROM STOKDEPO WHERE BLSTKODU=? AND DEPOADI='ANA'"), {s1}).toDouble(), 5);
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT DEVIR_MIKTAR FROM STOKDEPO WHERE BLSTKODU=? AND DEPOADI='YAN'"), {s1}).toDouble(), 7);
    // The transfers are now part of DEVIR_MIKTAR, and leaving them here would count them twice.
    EXPECT_EQ(y->sayi("STOKDEPO", QStringLiteral("MIKTAR_TRGIREN<>0 OR MIKTAR_TRCIKAN<>0")), 0);
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT MIKTARI FROM STOKHR WHERE BLSTKODU=? AND DEVIR='1' AND DVZBRM='USD'"), {s2}).toDouble(), 6);
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT DOVIZ_FIYAT FROM STOKHR WHERE BLSTKODU=? AND DEVIR='1'"), {s2}).toDouble(), 2.5);
    EXPECT_EQ(y->sayi("STOKDVZ"), 1) << "kept with the cards";
    // cash: MERKEZ 300 in and 50 USD in; ŞUBE only its later row
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT KPB_TUTAR FROM KASAHR WHERE KASA_ADI='MERKEZ' AND EVRAK_NO='Devir' AND KPBDVZ='1'")).toDouble(), 300);
    // 0 is money coming in: a positive balance is carried as a receipt.
    EXPECT_EQ((*y)(QStringLiteral("SELECT IS_TURU FROM KASAHR WHERE KASA_ADI='MERKEZ' AND EVRAK_NO='Devir' AND KPBDVZ='1'")).toString(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT DOVIZ_TUTAR FROM KASAHR WHERE KASA_ADI='MERKEZ' AND EVRAK_NO='Devir' AND DVZBRM='USD'")).toDouble(), 50);
    EXPECT_EQ((*y)(QStringLiteral("SELECT ACIKLAMA FROM KASAHR WHERE KASA_ADI='MERKEZ' AND EVRAK_NO='Devir' AND KPBDVZ='1'")).toString(),
              U("2025 yılından Devir"));
    EXPECT_EQ(y->sayi("KASAHR", U("KASA_ADI='ŞUBE'")), 1);
    // bank: each account its own totals, the later-due row stays
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT TUTARI FROM BANKAHR WHERE BLBKKODU=1 AND IS_TURU='Devir' AND TUTAR_TURU='1'")).toDouble(), 300);
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT TUTARI FROM BANKAHR WHERE BLBKKODU=1 AND IS_TURU='Devir' AND TUTAR_TURU='0'")).toDouble(), 170)
        << "the collected cheque is settled";
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT TUTARI FROM BANKAHR WHERE BLBKKODU=2 AND IS_TURU='Devir' AND TUTAR_TURU='1'")).toDouble(), 40);
    EXPECT_EQ((*y)(QStringLiteral("SELECT HESAP_NO FROM BANKAHR WHERE BLBKKODU=2 AND IS_TURU='Devir'")).toString(), QStringLiteral("222"));
    // Dated 2025-06-02 but due in 2099, so the due date is what spares it.
    EXPECT_EQ(y->sayi("BANKAHR", QStringLiteral("VADE='2099-01-01'")), 1);
    EXPECT_EQ(y->sayi("BANKAHR", QStringLiteral("BLCSKODU=402")), 1) << "still at the bank";
    EXPECT_EQ(y->sayi("BANKAHR", QStringLiteral("BLCSKODU=406")), 0);
    // cheques: the four open states stay, 406 left the bank, the returned guarantee goes
    EXPECT_EQ(y->sayi("CEKSENET", QStringLiteral("BLCSKODU IN (401,402,403,404)")), 4);
    EXPECT_EQ(y->sayi("CEKSENET", QStringLiteral("BLCSKODU IN (405,406,502)")), 0);
    // 5 stored before, and the 90 paid by A.
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT DEVIR_ODENEN FROM CEKSENET WHERE BLCSKODU=501")).toDouble(), 95);
    // invoices: the one after the cut-off with its line and description
    EXPECT_EQ(y->sayi("FATURA"), 1);
    EXPECT_EQ(y->sayi("FATURAHR", QStringLiteral("BLFTKODU=2")), 1);
    EXPECT_EQ(y->sayi("FATURAHR"), 1);
    EXPECT_EQ(y->sayi("HRK_ACIKLAMA"), 2);
    // The rows are sorted before LIST joins them, so the text can be compared as a whole.
    EXPECT_EQ((*y)(QStringLiteral("SELECT LIST(BLMDKODU, ' ') FROM (SELECT BLMDKODU FROM HRK_ACIKLAMA ORDER BY 1)")).toString(),
              QStringLiteral("FAT_2 IRS_2"));
    // dispatch notes: the open one with its line and serial row
    EXPECT_EQ((*y)(QStringLiteral("SELECT LIST(IRSALIYE_NO) FROM IRSALIYE")).toString(), QStringLiteral("I2"));
    EXPECT_EQ(y->sayi("IRSALIYEHR"), 1);
    EXPECT_EQ(y->sayi("SERINO_IRSALIYE"), 1);
    // counters: rows found stay, none found reset
    EXPECT_EQ((*y)(QStringLiteral("SELECT GEN_ID(CEKSENETNO_GEN, 0) FROM RDB$DATABASE")).toInt(), 7);
    // the address book comes whole
    EXPECT_EQ((*y)(QStringLiteral("SELECT ADI || ' ' || T_EMAIL FROM REHBER WHERE BLRHKODU=7")).toString(),
              QString::fromUtf8("Ayşe ayse@ornek.com"));
    y.reset();
    // The new year needs its own picture database beside the main one.
    EXPECT_TRUE(QFileInfo::exists(s->VeriDizini + QStringLiteral("ACME/2026/RESIM.FDB")));
}

TEST_F(VarsayilanDevirTest, AFailureAtAnyStepLeavesNothingAndTheSameRunThenSucceeds) {
    const QString once = kaynakOzeti();
    // The names are those the run passes to DevirAdimArasi and puts into its failure message. They
    // include steps after Commit, where a failure must still take away the new folder and the
    // year's record.
    const QStringList adimlar{QStringLiteral("Kopya"),         QStringLiteral("Bağlantı"),      QStringLiteral("DCariBkyAktar"),
                              QStringLiteral("DTaksitAktar"),  QStringLiteral("DStokBkyAktar"), QStringLiteral("DKasaBkyAktar"),
                              QStringLiteral("DFaturaAktar"),  QStringLiteral("DCekSenAktar"),  QStringLiteral("DBankaBkyAktar"),
                              QStringLiteral("Boşaltma"),      QStringLiteral("Sayaçlar"),      QStringLiteral("Sayaç Alanları"),
                              QStringLiteral("Commit"),        QStringLiteral("Generatörler"),  QStringLiteral("Resimler"),
                              QStringLiteral("Geri Dönüş"),    QStringLiteral("Klasör"),        QStringLiteral("Yıl")};
    auto f = form();
    for (const QString& adim : adimlar) {
        SCOPED_TRACE(adim.toStdString());
        mesajlar.clear();
        // Throws only at the step under test, so the run goes through the earlier ones before it
        // fails. The name is captured by value, which keeps the hook usable after the loop's
        // variable is gone.
        DevirAdimArasi = [adim](const QString& a) {
            if (a == adim) throw db::Error(QStringLiteral("deneme hatası"));
        };
        // The same form is used for every step, which also shows that a failed run leaves it ready
        // for another.
        calistirForm(*f);
        EXPECT_TRUE(hata().contains(U("Adım: ") + adim)) << mesajlar.join('\n').toStdString();
        EXPECT_TRUE(hata().contains(QStringLiteral("deneme hatası")));
        EXPECT_FALSE(basarili());
        // Neither the folder of the new year nor a working folder may be left.
        EXPECT_EQ(klasorler(), QStringList{QStringLiteral("2025")});
        EXPECT_EQ(yilSayisi(), 1);
        EXPECT_TRUE(acikYildaMi());
        EXPECT_EQ(kaynakOzeti(), once);
        EXPECT_TRUE(f->IQGrap1->isEnabled());
        EXPECT_FALSE(f->ZTProgress1->isVisible());
    }
    // a failure inside a module step, from a trigger the copy brings along
    calistir(QStringLiteral("CREATE EXCEPTION T_DEVIR_HATA 'devir tetik hatası'"));
    // Only carried cash rows have Devir in EVRAK_NO, so the trigger lets other inserts pass and
    // strikes in the middle of the cash step.
    calistir(QStringLiteral("CREATE TRIGGER T_DEVIR FOR KASAHR BEFORE INSERT AS BEGIN IF (NEW.EVRAK_NO = 'Devir') THEN "
                            "EXCEPTION T_DEVIR_HATA; END"));
    // Summed up again, so that the comparison after the failed run starts from the database with
    // the trigger in it.
    const QString tetikli = kaynakOzeti();
    // With the hook cleared, only the trigger is left to make the run fail.
    DevirAdimArasi = nullptr;
    mesajlar.clear();
    calistirForm(*f);
    // The cash step has to be named although the error came from the database and not from the
    // hook.
    EXPECT_TRUE(hata().contains(U("Adım: DKasaBkyAktar"))) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(klasorler(), QStringList{QStringLiteral("2025")});
    EXPECT_EQ(kaynakOzeti(), tetikli);
    calistir(QStringLiteral("DROP TRIGGER T_DEVIR"));
    mesajlar.clear();
    calistirForm(*f);
    EXPECT_TRUE(basarili()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(yilSayisi(), 2);
    EXPECT_TRUE(acikYildaMi());
    // The 300 and the 50 USD of MERKEZ; ŞUBE was even.
    EXPECT_EQ(yeni()->sayi("KASAHR", QStringLiteral("EVRAK_NO='Devir'")), 2);
}

TEST_F(VarsayilanDevirTest, AnUnregisteredStepWhoseTablesArePresentRefusesTheRunBeforeAnythingIsMade) {
    // Takes the step out of the global registry. The cash tables are there and their box is
    // checked, so the run would lose the cash balances if it went on.
    DevirAdimiSil(QStringLiteral("DKasaBkyAktar"));
    auto f = form();
    calistirForm(*f);
    // Put back before the first check, since an ASSERT that fails leaves the test, and the
    // following ones would then run without the step.
    FinansDevirAdimlariKaydet();
    EXPECT_FALSE(basarili());
    ASSERT_EQ(mesajlar.filter(QStringLiteral("DKasaBkyAktar")).size(), 1) << mesajlar.join('\n').toStdString();
    // The message also has to name the table that would be left without its step.
    EXPECT_TRUE(mesajlar.filter(QStringLiteral("DKasaBkyAktar")).first().contains(QStringLiteral("KASAHR")));
    EXPECT_EQ(klasorler(), QStringList{QStringLiteral("2025")});
    EXPECT_EQ(yilSayisi(), 1);
    // without the cash balances the step is not needed
    f->CheckKSBK->setChecked(false);
    // Taken out again, because it was registered anew above. With its box off, the missing step
    // must not stop the run.
    DevirAdimiSil(QStringLiteral("DKasaBkyAktar"));
    mesajlar.clear();
    calistirForm(*f);
    FinansDevirAdimlariKaydet();
    EXPECT_TRUE(basarili()) << mesajlar.join('\n').toStdString();
    // With the cash balances off the table is emptied whole, even the ŞUBE row dated after the
    // cut-off.
    EXPECT_EQ(yeni()->sayi("KASAHR"), 0);
}

TEST_F(CalismaYiliDevriTest, ARateOfZeroRefusesTheRunNamingCurrencyAndDate) {
    dovizTanimla(0, 0);
    const double b = cari(QStringLiteral("B"), true);
    dovizHareketi(b, QDate(2025, 4, 1), false, 100, 0);  // no local amount: the day's rate is asked
    auto f = form();
    sadeceCari(*f);
    calistirForm(*f);
    // The hook declines to enter a rate, so the stored 0 is what the step finds.
    const QString m = hata();
    EXPECT_TRUE(m.contains(QStringLiteral("USD"))) << mesajlar.join('\n').toStdString();
    // The rate asked for is today's, not that of the cut-off date.
    EXPECT_TRUE(m.contains(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    EXPECT_TRUE(m.contains(U("Adım: DCariBkyAktar")));
    EXPECT_EQ(klasorler(), QStringList{QStringLiteral("2025")});
    EXPECT_TRUE(acikYildaMi());
    // The refusal must not leave a rate row in the source either.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM DOVIZHR")).toInt(), 0);
}

// Current-account rows by the options: the totals with their valor dates,
// the balance only, the minimum.
TEST_F(CalismaYiliDevriTest, AccountCarryOverRowsFollowTheBalanceOptions) {
    // Due dates are set from today because their average is measured against today.
    const QDate bugun = QDate::currentDate();
    const double a = cari(QStringLiteral("A"));
    // due on average 10 days before today
    hareket(a, QDate(2025, 3, 1), true, 100, {{QStringLiteral("VADE"), bugun.addDays(-5)}});
    hareket(a, QDate(2025, 3, 2), true, 100, {{QStringLiteral("VADE"), bugun.addDays(-15)}});
    // Brings A to a balance of exactly 0, which the balance-only option must not carry while the
    // totals option still does.
    hareket(a, QDate(2025, 3, 3), false, 200);
    const double z = cari(QStringLiteral("Z"));
    hareket(z, QDate(2025, 3, 4), true, 99.99);
    // In turn: totals give A two rows and Z one. The balance only gives A none, as 200 - 200 is 0,
    // and Z one. With a minimum of 100, Z's 99.99 is left out as well.
    struct Durum {
        int crbky, val;
        double minKpb;
        int aSatir;
        int zSatir;
    } durumlar[] = {{0, 1, 0, 2, 1}, {1, 1, 0, 0, 1}, {1, 1, 100, 0, 0}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.crbky * 100 + d.minKpb);
        // Each case makes 2026 anew. The folder and the record of the case before have to go
        // first, or the form would refuse the year as existing.
        QDir(s->VeriDizini + QStringLiteral("ACME/2026")).removeRecursively();
        s->SYil_Ds.last();
        if (s->SYil_Ds.fieldByName(QStringLiteral("CYILI")).asInteger() == 2026) {
            // Keeps the delete from asking for confirmation; set back right after it because the
            // switch is global.
            SilmeOnayiSor = false;
            s->SYil_Ds.remove();
            SilmeOnayiSor = true;
            s->Sirket_DB.Transaction().commitRetaining();
        }
        mesajlar.clear();
        // A successful run closes its form, so each case opens another.
        auto f = form();
        sadeceCari(*f);
        f->RadioCRBKY->SetItemIndex(d.crbky);
        f->RadioVAL->SetItemIndex(d.val);
        f->CalcKPB->SetValue(d.minKpb);
        calistirForm(*f);
        ASSERT_TRUE(basarili()) << mesajlar.join('\n').toStdString();
        auto y = yeni();
        EXPECT_EQ(y->sayi("CARIHR", QStringLiteral("BLCRKODU=%1").arg(a)), d.aSatir);
        EXPECT_EQ(y->sayi("CARIHR", QStringLiteral("BLCRKODU=%1").arg(z)), d.zSatir);
        // Only the totals option gives A any rows. Its dues lie 5 and 15 days back with 100 each,
        // on average 10, and that distance is taken from the carry-over date: 2026-01-01 becomes
        // 2025-12-22.
        if (d.crbky == 0) {
            EXPECT_EQ((*y)(QStringLiteral("SELECT TARIHI FROM CARIHR WHERE BLCRKODU=? AND TUTAR_TURU='1'"), {a}).toDate(), kDevir);
            EXPECT_EQ((*y)(QStringLiteral("SELECT VADE FROM CARIHR WHERE BLCRKODU=? AND TUTAR_TURU='1'"), {a}).toDate(), kDevir.addDays(-10));
        }
    }
}

// Mends: currency rows of a card without currencies count in its local
// sums; a stock card without currencies keeps its currency quantities.
TEST_F(CalismaYiliDevriTest, CurrencyRowsOfCardsWithoutCurrenciesKeepTheirBalanceAndQuantity) {
    const double a = cari(QStringLiteral("A"));  // program without currencies
    hareket(a, QDate(2025, 3, 1), true, 100);
    dovizHareketi(a, QDate(2025, 3, 2), true, 10, 300);
    // A card without currencies with 5 local pieces and 3 booked in USD. The 3 sit in the DVZ_
    // buckets and would be lost if only the local ones were summed.
    const double st = stok(QStringLiteral("S"), false, false, 4.0);
    stokHareketi(st, QDate(2025, 3, 1), true, 5, 4);
    stokHareketi(st, QDate(2025, 3, 2), true, 3, 0, {}, QStringLiteral("USD"));
    auto f = form();
    // Unlike sadeceCari(), this leaves CheckSKART on, so the stock step runs too.
    for (QCheckBox* c : {f->CheckKKART, f->CheckCSPR, f->CheckCSODN, f->CheckBNKR}) c->setChecked(false);
    calistirForm(*f);
    ASSERT_TRUE(basarili()) << mesajlar.join('\n').toStdString();
    auto y = yeni();
    // 100 local and the 300 the currency row is worth.
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT SUM(TUTAR) FROM CARIHR WHERE BLCRKODU=?"), {a}).toDouble(), 400);
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT SUM(MIKTARI) FROM STOKHR WHERE BLSTKODU=?"), {st}).toDouble(), 8);
}

TEST_F(CalismaYiliDevriTest, WithoutACutOffDateTheCarryOverIsDatedTodayAndNoInvoiceSurvives) {
    const double a = cari(QStringLiteral("A"));
    hareket(a, QDate(2025, 3, 1), true, 100);
    // Dated 2026, yet without a cut-off it must be summed too: 100 + 50 = 150.
    hareket(a, QDate(2026, 2, 1), true, 50);
    fatura(1, QDate(2026, 2, 1));
    // Values other than 0, so that the restart in the new year can be seen and the source's 5 can
    // be checked to have stayed.
    calistir(QStringLiteral("SET GENERATOR CARIHRKODU_GEN TO 5"));
    calistir(QStringLiteral("SET GENERATOR KASAHRKODU_GEN TO 6"));
    auto f = form();
    sadeceCari(*f);
    // A null date stands for no cut-off.
    f->DateSON->SetDate(QDate());
    calistirForm(*f);
    ASSERT_TRUE(basarili()) << mesajlar.join('\n').toStdString();
    EXPECT_TRUE(mesajlar.filter(U("son devir tarihinden")).isEmpty()) << "no question without a date";
    auto y = yeni();
    EXPECT_EQ(y->sayi("CARIHR"), 1);
    EXPECT_EQ((*y)(QStringLiteral("SELECT TARIHI FROM CARIHR")).toDate(), QDate::currentDate());
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT TUTAR FROM CARIHR")).toDouble(), 150);
    EXPECT_EQ(y->sayi("FATURA"), 0);
    EXPECT_EQ(y->sayi("FATURAHR"), 0);
    // counters whose queries find nothing restart: the generator and its setting
    EXPECT_EQ((*y)(QStringLiteral("SELECT GEN_ID(CARIHRKODU_GEN, 0) FROM RDB$DATABASE")).toInt(), 0);
    EXPECT_EQ((*y)(QStringLiteral("SELECT GEN_ID(KASAHRKODU_GEN, 0) FROM RDB$DATABASE")).toInt(), 0);
    // The setting restarts at 1, the generator at 0.
    EXPECT_EQ((*y)(QStringLiteral("SELECT CHNO FROM AYAR")).toInt(), 1);
    EXPECT_EQ(sql(QStringLiteral("SELECT GEN_ID(CARIHRKODU_GEN, 0) FROM RDB$DATABASE")).toInt(), 5);
}

TEST_F(CalismaYiliDevriTest, TheSourceIsTheHighestYearAlsoWhenAnOlderOneIsOpen) {
    // Adds 2026 while 2025 stays the open year.
    yilEkle(2026);
    {
        db::Connection c;
        c.setParam(QStringLiteral("Database"), s->VeriDizini + QStringLiteral("ACME/2026/LUMORA.FDB"));
        c.connect();
        c.execute(QStringLiteral("INSERT INTO AYAR (BLAYKODU, PARA_SIMGE) VALUES (1, 'TL')"));
        // This card exists only in 2026. Finding it in 2027 shows which year was copied.
        c.execute(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU) VALUES (9, 'Y2026')"));
        c.defaultTransaction().commit();
    }
    auto f = form(QStringLiteral("2027"));
    sadeceCari(*f);
    calistirForm(*f);
    ASSERT_TRUE(basarili()) << mesajlar.join('\n').toStdString();
    // The highest year served as the source, but 2025, the year that was open, is the one open
    // again.
    EXPECT_TRUE(acikYildaMi());
    EXPECT_EQ(yeni(2027)->sayi("CARI", QStringLiteral("CARIKODU='Y2026'")), 1);
    EXPECT_EQ(klasorler(), (QStringList{QStringLiteral("2025"), QStringLiteral("2026"), QStringLiteral("2027")}));
}

TEST_F(CalismaYiliDevriTest, TheFormRefusesAnEmptyOrExistingYearAndAnExistingFolder) {
    // The refusals are tried one after the other on one form: no year, a year already recorded,
    // and a folder without a record. Messages are cleared in between so that each count is for one
    // attempt.
    auto f = form(QString());
    calistirForm(*f);
    EXPECT_EQ(mesajlar.filter(U("Çalışma yılını giriniz...")).size(), 1);
    mesajlar.clear();
    f->Edit1->setText(QStringLiteral("2025"));
    calistirForm(*f);
    EXPECT_EQ(mesajlar.filter(U("Bu şirkete ait 2025 çalışma yılı daha önceden oluşturulmuş.")).size(), 1);
    // Only the folder is made; no year is recorded for it.
    QDir().mkpath(s->VeriDizini + QStringLiteral("ACME/2026"));
    mesajlar.clear();
    f->Edit1->setText(QStringLiteral("2026"));
    calistirForm(*f);
    EXPECT_EQ(mesajlar.filter(U("2026 Çalışma yılı sistemde mevcut. Lütfen kontrol ediniz..")).size(), 1);
    EXPECT_EQ(yilSayisi(), 1);
    // a working folder an interrupted run left is taken away by the next run
    QDir(s->VeriDizini + QStringLiteral("ACME/2026")).removeRecursively();
    // A run names its working folder with the year and .devir after it. The database file placed
    // in it must not stop the next run's own copy.
    QDir().mkpath(s->VeriDizini + QStringLiteral("ACME/2026.devir"));
    QFile::copy(kaynak + QStringLiteral("/LUMORA.FDB"), s->VeriDizini + QStringLiteral("ACME/2026.devir/LUMORA.FDB"));
    mesajlar.clear();
    sadeceCari(*f);
    calistirForm(*f);
    EXPECT_TRUE(basarili()) << mesajlar.join('\n').toStdString();
    // The listing would also show 2026.devir if it had stayed.
    EXPECT_EQ(klasorler(), (QStringList{QStringLiteral("2025"), QStringLiteral("2026")}));
}

// The cheque step on its own, on the year database: which items stay by
// the options, what the kept guarantees take in.
TEST_F(CalismaYiliDevriTest, ChequesNotesAndGuaranteesFollowTheirOptions) {
    // The options in turn: portfolio items off; all guarantees kept; all guarantees dropped;
    // unpaid items off. 404, a bounced item, goes in every case, and 502, a returned guarantee,
    // stays only when all guarantees are kept.
    struct Durum {
        bool cspr, csodn;
        int teminat;
        QString kalan;      // items left
        double odenen501;   // -1: gone
        int teminatSatiri;  // CARIHR rows of guarantees left
    } durumlar[] = {
        {false, true, 0, QStringLiteral("403,501"), 105, 0},
        {true, true, 1, QStringLiteral("401,403,501,502"), 105, 0},
        {true, true, 2, QStringLiteral("401,403"), -1, 0},
        {true, false, 0, QStringLiteral("401,501"), 105, 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kalan.toStdString());
        // The keys are the same in every case, so the tables are emptied before they are filled
        // again. Only the account is new each time, because cards are not deleted.
        calistir(QStringLiteral("DELETE FROM CEKSENET"));
        calistir(QStringLiteral("DELETE FROM CARIHR"));
        cek(401, QString::fromUtf8("Portföy"));
        cek(403, QString::fromUtf8("Ödenmedi"));
        cek(404, QString::fromUtf8("Karşılıksız"));
        cek(501, QString::fromUtf8("Portföy"), true, QStringLiteral("USD"));
        cek(502, QString::fromUtf8("İade Edildi"), true);
        const double a = cari(QStringLiteral("C%1").arg(sonCari));
        // Guarantee 501 is in USD. It takes in this local 90 and the 10 USD of the next payment,
        // not that payment's local worth of 300, while the EUR payment is left out as it matches
        // neither: 5 + 90 + 10 = 105.
        hareket(a, QDate(2025, 3, 1), false, 90, {{QStringLiteral("TEMINAT_BLKODU"), 501.0}});
        hareket(a, QDate(2025, 3, 2), false, 300, {{QStringLiteral("TEMINAT_BLKODU"), 501.0}, {QStringLiteral("KPBDVZ"), QStringLiteral("0")},
                                                   {QStringLiteral("DVZBRM"), QStringLiteral("USD")}, {QStringLiteral("DOVIZ"), 10.0}});
        hareket(a, QDate(2025, 3, 3), false, 200, {{QStringLiteral("TEMINAT_BLKODU"), 501.0}, {QStringLiteral("KPBDVZ"), QStringLiteral("0")},
                                                   {QStringLiteral("DVZBRM"), QStringLiteral("EUR")}, {QStringLiteral("DOVIZ"), 7.0}});
        hareket(a, QDate(2026, 1, 3), false, 40, {{QStringLiteral("TEMINAT_BLKODU"), 501.0}});  // after the cut-off
        hareket(a, QDate(2025, 3, 4), true, 55);
        // The options are a plain object with the names of the form's controls, so the step can be
        // run without a form.
        TDevirSecenekleri sc;
        sc.CheckCSPR = d.cspr;
        sc.CheckCSODN = d.csodn;
        sc.RadioTEMINAT = d.teminat;
        // Payments are taken in up to this day; the 40 paid in 2026 lies after it.
        sc.DateSON = kSon;
        TDevirOrtami o(g->Lumora_DB, g->Resim_DB, sc, 2025, QDate::currentDate());
        // Has to come before the step: it reads which tables there are, and the step takes those
        // it keeps off ListTABLE.
        o.TablolariOku();
        DB_VERIFY(DCekSenAktar(o));
        QStringList kalan;
        db::Statement st(g->Lumora_DB);
        // Cast to whole numbers because the keys are written as doubles and are compared here as
        // text.
        st.prepare(QStringLiteral("SELECT CAST(BLCSKODU AS INTEGER) FROM CEKSENET ORDER BY 1"));
        st.execute();
        while (st.fetch()) kalan << st.value(0).toString();
        EXPECT_EQ(kalan.join(','), d.kalan);
        const QVariant odenen = sql(QStringLiteral("SELECT DEVIR_ODENEN FROM CEKSENET WHERE BLCSKODU=501"));
        EXPECT_DOUBLE_EQ(odenen.isNull() ? -1 : odenen.toDouble(), d.odenen501);
        if (d.teminat == 1) {
            // Kept though returned, and with no payments its 5 stays.
            EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT DEVIR_ODENEN FROM CEKSENET WHERE BLCSKODU=502")).toDouble(), 5);
        }
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CARIHR WHERE TEMINAT_BLKODU IS NOT NULL AND TARIHI <= '2025-12-31'")).toInt(),
                  d.teminatSatiri);
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CARIHR WHERE TARIHI > '2025-12-31'")).toInt(), 1);
        // The ordinary movement of 55 belongs to no guarantee, so this step must leave it alone.
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CARIHR WHERE TEMINAT_BLKODU IS NULL")).toInt(), 1);
        EXPECT_FALSE(o.ListTABLE.contains(QStringLiteral("CEKSENET")));
        // Drops what the step did before the next case.
        g->Lumora_DB.Transaction().rollbackRetaining();
    }
}

// A bank account gone by the time its rows are written refuses the run
// instead of losing its balance.
TEST_F(CalismaYiliDevriTest, ABankAccountGoneBeforeItsRowsAreWrittenRefusesTheStep) {
    banka(1, QStringLiteral("ZIRAAT"), QStringLiteral("111"));
    banka(2, U("GİDEN"), QStringLiteral("222"));
    bankaHareketi(2, U("GİDEN"), QDate(2025, 5, 1), QDate(2025, 5, 1), "1", 300);
    bankaHareketi(1, QStringLiteral("ZIRAAT"), QDate(2025, 5, 1), QDate(2025, 5, 1), "0", 30);
    // an issued cheque neither paid nor at the bank: deleted, not summed
    bankaHareketi(1, QStringLiteral("ZIRAAT"), QDate(2025, 5, 2), QDate(2025, 5, 2), "1", 70, U("Çek"), QStringLiteral("Portföy"), 9);
    // Removing the old movements fires this trigger, which deletes account 2 after its 300 was
    // summed and before it is written back.
    calistir(QStringLiteral("CREATE TRIGGER T_GIDEN FOR BANKAHR AFTER DELETE AS BEGIN DELETE FROM BANKA WHERE BLBKKODU = 2; END"));
    TDevirSecenekleri sc;
    sc.DateSON = kSon;
    // The year 2025 passed here is the one the carried rows name in their description.
    TDevirOrtami o(g->Lumora_DB, g->Resim_DB, sc, 2025, QDate::currentDate());
    o.TablolariOku();
    // as in the run: one hold, so the module's own commits wait
    try {
        // Leaves the try block uncommitted when the step throws, so its destructor rolls back both
        // the deleted movements and the account the trigger removed. The counts of 2 and 3 below
        // rely on that.
        TBelgeAktarimi tutma(g->Lumora_DB);
        DBankaBkyAktar(o);
        ADD_FAILURE() << "not refused";
    } catch (const TDevirHatasi& e) {
        // The message ends with the key of the missing account.
        EXPECT_TRUE(e.Mesaj().endsWith(QStringLiteral(": 2"))) << e.Mesaj().toStdString();
    }
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM BANKA")).toInt(), 2);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM BANKAHR")).toInt(), 3);
    calistir(QStringLiteral("DROP TRIGGER T_GIDEN"));
    // A second hold for the run without the trigger. The same o is used again, and this hold is
    // rolled back at the end of the test.
    TBelgeAktarimi tutma(g->Lumora_DB);
    DB_VERIFY(DBankaBkyAktar(o));
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT TUTARI FROM BANKAHR WHERE BLBKKODU=2 AND IS_TURU='Devir'")).toDouble(), 300);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT TUTARI FROM BANKAHR WHERE BLBKKODU=1 AND IS_TURU='Devir'")).toDouble(), 30);
    // One row remains, so the cheque's row was deleted, and the 30 above shows that its 70 was not
    // added.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM BANKAHR WHERE BLBKKODU=1")).toInt(), 1);
    EXPECT_EQ(sql(QStringLiteral("SELECT ACIKLAMA FROM BANKAHR WHERE BLBKKODU=2")).toString(), U("2025 yılından devir"));
    tutma.Rollback();
}

// The new-lira conversion: the tab's texts into the settings, amounts and
// rates divided and rounded, all or nothing.
TEST_F(CalismaYiliDevriTest, TheNewLiraConversionDividesAmountsInOneTransaction) {
    const double a = cari(QStringLiteral("A"));
    // The conversion divides by 1000000: the amount 2500000 becomes 2.5 and the rate 1350000
    // becomes 1.35.
    hareket(a, QDate(2025, 3, 1), true, 2500000, {{QStringLiteral("DVZ_ALIS"), 1350000.0}});
    banka(1, QStringLiteral("ZIRAAT"), QStringLiteral("111"));
    calistir(QStringLiteral("UPDATE BANKA SET HESAP_TURU = 'TL'"));
    stok(QStringLiteral("S"), false, false, 1234567.0);
    kasa(QStringLiteral("MERKEZ"));
    kasaHareketi(QStringLiteral("MERKEZ"), QDate(2025, 1, 1), false, 7000000);
    auto f = form();
    // a failure anywhere leaves everything as it was
    calistir(QStringLiteral("CREATE EXCEPTION T_YTL_HATA 'ytl'"));
    // Strikes at the cash table, while the checks that follow look at CARIHR and AYAR. These must
    // show the old values whichever tables were converted before the failure.
    calistir(QStringLiteral("CREATE TRIGGER T_YTL FOR KASAHR BEFORE UPDATE AS BEGIN EXCEPTION T_YTL_HATA; END"));
    EXPECT_THROW(f->YTLCevir(), db::Error);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT TUTAR FROM CARIHR")).toDouble(), 2500000);
    EXPECT_EQ(sql(QStringLiteral("SELECT PARA_SIMGE FROM AYAR")).toString(), QStringLiteral("TL"));
    calistir(QStringLiteral("DROP TRIGGER T_YTL"));
    f->YTLCevir();
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT TUTAR FROM CARIHR")).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT KPB_BTUT FROM CARIHR")).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT DVZ_ALIS FROM CARIHR")).toDouble(), 1.35);
    // 1234567 / 1000000 = 1.234567, rounded to two places.
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT FIYAT_ALIS FROM STOK")).toDouble(), 1.23);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT KPB_TUTAR FROM KASAHR")).toDouble(), 7);
    // Texts that name the currency have to change along with the amounts.
    EXPECT_EQ(sql(QStringLiteral("SELECT HESAP_TURU FROM BANKA")).toString(), QStringLiteral("YTL"));
    EXPECT_EQ(sql(QStringLiteral("SELECT PARA_SIMGE FROM AYAR")).toString(), QStringLiteral("YTL"));
    EXPECT_EQ(sql(QStringLiteral("SELECT PARA_BIRIMI FROM AYAR")).toString(), U("Yeni Türk Lirası"));
    EXPECT_EQ(sql(QStringLiteral("SELECT PR_ORAN FROM AYAR")).toString(), QStringLiteral("1/100"));
}

// The stock step on its own: the price choice, a warehouse the movements
// name but DEPO lacks, and the step that keeps the cards without balances.
TEST_F(CalismaYiliDevriTest, StockCarryOverPricesAndWarehouses) {
    QWidget form;  // the carry-over form exists: no limit checks, no price updates
    // Any widget will do, as the pointer only has to be set. It is cleared at the end, before the
    // local widget is gone.
    K_CalismaYilDvF = &form;
    satir(QStringLiteral("DEPO"), {{QStringLiteral("BLDPKODU"), 1.0}, {QStringLiteral("DEPOKODU"), QStringLiteral("D1")}, {QStringLiteral("DEPOADI"), QStringLiteral("ANA")}});
    // With a null purchase price, choice 5 has nothing to take and gives 0.
    const double st = stok(QStringLiteral("S"), false, true, QVariant());
    // Up to the cut-off ANA has 10 - 6 = 4 and KAYIP 4, together 8. The receipt of 2026 stays a
    // row of its own.
    stokHareketi(st, QDate(2025, 2, 1), true, 10, 12, QStringLiteral("ANA"));
    stokHareketi(st, QDate(2025, 3, 1), true, 4, 15, QStringLiteral("KAYIP"));
    stokHareketi(st, QDate(2025, 4, 1), false, 6, 20, QStringLiteral("ANA"));
    stokHareketi(st, QDate(2026, 1, 2), true, 1, 12, QStringLiteral("ANA"));
    // LIFO issues 1 @ 12, 4 @ 15 and 1 @ 12, which leaves 9 * 12 = 108, and 108 / 8 = 13.5. FIFO
    // issues 6 @ 12, which leaves 48 + 60 + 12 = 120, and 120 / 8 = 15.
    const struct {
        int fiyat;
        double kpb;
    } durumlar[] = {
        {5, 0},      // no purchase price on the card
        // the statistics and the valuation run over the whole copy: the
        // purchase after the cut-off counts; the value is divided by the
        // carried quantity (8)
        {0, 12},     // last purchase: 1 @ 12 in 2026
        {9, 13.5},   // LIFO: 6 issued from the latest, 9 @ 12 remain
        {10, 15},    // FIFO: 6 issued from the earliest, 4 @ 12 + 4 @ 15 + 1 @ 12 remain
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.fiyat);
        TDevirSecenekleri sc;
        sc.RadioSTFY = d.fiyat;
        sc.DateSON = kSon;
        // One hold per case keeps the module's own commits back, so that Rollback() below can
        // restore the movements for the next price choice.
        TBelgeAktarimi tutma(g->Lumora_DB);
        TDevirOrtami o(g->Lumora_DB, g->Resim_DB, sc, 2025, QDate::currentDate());
        o.TablolariOku();
        DB_VERIFY(DStokBkyAktar(o));
        EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT MIKTARI FROM STOKHR WHERE DEVIR='1'")).toDouble(), 8);
        EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT KPB_FIYAT FROM STOKHR WHERE DEVIR='1'")).toDouble(), d.kpb);
        // The carried row and the one of 2026; the three older ones are gone.
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKHR")).toInt(), 2);
        EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT DEVIR_MIKTAR FROM STOKDEPO WHERE DEPOADI='ANA'")).toDouble(), 4);
        EXPECT_EQ(sql(QStringLiteral("SELECT DEPOKODU FROM STOKDEPO WHERE DEPOADI='ANA'")).toString(), QStringLiteral("D1"));
        EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT DEVIR_MIKTAR FROM STOKDEPO WHERE DEPOADI='KAYIP'")).toDouble(), 4);
        // A warehouse that DEPO doesn't list keeps its quantity but gets no code.
        EXPECT_TRUE(sql(QStringLiteral("SELECT DEPOKODU FROM STOKDEPO WHERE DEPOADI='KAYIP'")).isNull());
        EXPECT_TRUE(sql(QStringLiteral("SELECT FIYAT_ALIS FROM STOK")).isNull()) << "the card's price is left alone";
        tutma.Rollback();
    }
    // A warehouse row with 3 carried and transfers of 2 and 1. The step below must set the three
    // to 0 without deleting the row.
    satir(QStringLiteral("STOKDEPO"), {{QStringLiteral("BLSDKODU"), 1001.0}, {QStringLiteral("BLSTKODU"), st}, {QStringLiteral("DEPOADI"), QStringLiteral("ANA")},
                                       {QStringLiteral("DEVIR_MIKTAR"), 3.0}, {QStringLiteral("MIKTAR_TRGIREN"), 2.0}, {QStringLiteral("MIKTAR_TRCIKAN"), 1.0}});
    TDevirSecenekleri sc;
    TDevirOrtami o(g->Lumora_DB, g->Resim_DB, sc, 2025, QDate::currentDate());
    o.TablolariOku();
    DB_VERIFY(DStokBkyBosalt(o));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKDEPO WHERE DEVIR_MIKTAR=0 AND MIKTAR_TRGIREN=0 AND MIKTAR_TRCIKAN=0")).toInt(), 1);
    EXPECT_EQ(sql(QStringLiteral("SELECT DEPOADI FROM STOKDEPO")).toString(), QStringLiteral("ANA"));
    g->Lumora_DB.Transaction().rollbackRetaining();
    K_CalismaYilDvF = nullptr;
}

} // namespace

// Quotations and orders alike: closed and archived ones up to the cut-off go
// while the state box is checked, every one up to it while unchecked, and
// none after it; the detail rows follow their documents.
TEST_F(CalismaYiliDevriTest, OpenQuotationsAndOrdersSurviveByStateAndCutOffDate) {
    // Describes one kind of document, so the same cases run for quotations and orders. kutu points
    // to the option that holds the kind's state box and adim to its step. Each detail table is
    // tied to the document by the document's key and has a key of its own besides.
    struct Tur {
        const char *baslik, *anahtar, *no;
        std::array<std::pair<const char*, const char*>, 4> detaylar;  // table, its own key
        bool TDevirSecenekleri::*kutu;
        void (*adim)(TDevirOrtami&);
    } turler[] = {
        {"TEKLIF", "BLTKKODU", "TEKLIF_NO",
         {{{"TEKLIFHR", "BLTHKODU"}, {"TEKLIFKUR", "BLTHKODU"}, {"TEKLIF_KDV", "BLKDVKODU"}, {"TEKLIF_ODEME", "BLTK_ODKODU"}}},
         &TDevirSecenekleri::CheckTEKLIF_DURUMU, &DTeklifAktar},
        {"SIPARIS", "BLSPKODU", "SIPARIS_NO",
         {{{"SIPARISHR", "BLSHKODU"}, {"SIPARISKUR", "BLSKKODU"}, {"SIPARIS_KDV", "BLKDVKODU"}, {"SERINO_SIPARIS", "BLSSKODU"}}},
         &TDevirSecenekleri::CheckSIPARIS_DURUMU, &DSiparisAktar},
    };
    // key: date, state; 1–4 up to the cut-off in states 0, 2, 1, 3; 5 after it, closed
    const struct {
        // States 1 and 3 are the closed and archived ones. Document 2 lies on the cut-off day
        // itself, which still counts as up to the cut-off.
        int kod;
        QDate tarih;
        const char* durum;
    } belgeler[] = {{1, QDate(2025, 6, 1), "0"}, {2, QDate(2025, 12, 31), "2"}, {3, QDate(2025, 6, 1), "1"},
                    {4, QDate(2025, 6, 1), "3"}, {5, QDate(2026, 1, 2), "1"}};
    const struct {
        // With the box checked 3 and 4 go, with it unchecked 1 to 4. Without a date nothing counts
        // as lying after the cut-off, so 5 is treated like the rest and goes as a closed one in
        // the third case.
        bool kutu;
        QDate son;
        const char* kalan;
    } durumlar[] = {
        {true, kSon, "1,2,5"},
        {false, kSon, "5"},
        {true, QDate(), "1,2"},
        {false, QDate(), ""},
    };
    for (const Tur& t : turler) {
        for (const auto& d : durumlar) {
            SCOPED_TRACE(QStringLiteral("%1 box %2 date %3").arg(t.baslik).arg(d.kutu).arg(d.son.toString()).toStdString());
            calistir(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t.baslik)));
            for (const auto& [tablo, kendi] : t.detaylar) calistir(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tablo)));
            for (const auto& b : belgeler) {
                satir(QLatin1String(t.baslik), {{QLatin1String(t.anahtar), double(b.kod)},
                                                {QStringLiteral("BLCRKODU"), 1.0},
                                                {QStringLiteral("TARIHI"), b.tarih},
                                                {QLatin1String(t.no), QStringLiteral("B%1").arg(b.kod)},
                                                {QStringLiteral("FATURALANDI"), QLatin1String(b.durum)}});
                // One detail row per document in each table, so the details left must give the
                // same list as the documents.
                for (const auto& [tablo, kendi] : t.detaylar)
                    satir(QLatin1String(tablo), {{QLatin1String(kendi), double(b.kod * 10)}, {QLatin1String(t.anahtar), double(b.kod)}});
            }
            TDevirSecenekleri sc;
            // Sets the state box of this kind alone; the other options keep their defaults.
            sc.*t.kutu = d.kutu;
            sc.DateSON = d.son;
            // Built anew for each case, since the step changes ListTABLE.
            TDevirOrtami o(g->Lumora_DB, g->Resim_DB, sc, 2025, QDate::currentDate());
            o.TablolariOku();
            DB_VERIFY(t.adim(o));
            // Reads the document's key and not the detail's own, which is why one query serves
            // both kinds of table.
            const auto kalan = [&](const char* tablo) {
                db::Statement st(g->Lumora_DB);
                st.prepare(QStringLiteral("SELECT CAST(%1 AS INTEGER) FROM %2 ORDER BY 1").arg(QLatin1String(t.anahtar), QLatin1String(tablo)));
                st.execute();
                QStringList l;
                while (st.fetch()) l << st.value(0).toString();
                return l.join(',');
            };
            EXPECT_EQ(kalan(t.baslik), QLatin1String(d.kalan));
            for (const auto& [tablo, kendi] : t.detaylar) EXPECT_EQ(kalan(tablo), QLatin1String(d.kalan)) << tablo;
            EXPECT_FALSE(o.ListTABLE.contains(QLatin1String(t.baslik))) << "kept out of the emptying";
            g->Lumora_DB.Transaction().rollbackRetaining();
        }
    }
}

// An older year without the instalment, dispatch-note and order tables: the
// steps of those modules run nothing and the rest is carried over.
TEST_F(CalismaYiliDevriTest, AYearWithoutInstalmentDispatchNoteAndOrderTablesIsCarriedOver) {
    const double a = cari(QStringLiteral("A"));
    hareket(a, QDate(2025, 3, 1), true, 100);
    fatura(1, QDate(2026, 2, 1));
    // Detail tables come ahead of the documents they belong to, which are dropped last in each
    // group.
    for (const char* t : {"TAKSIT_DT", "TAKSIT", "SERINO_IRSALIYE", "IRSALIYEGRUP", "IRSALIYE_KDV", "IRSALIYEKUR",
                          "IRSALIYEHR", "IRSALIYE", "STOKSIP", "SERINO_SIPARIS", "SIPARIS_GRUP", "SIPARIS_KDV",
                          "SIPARISKUR", "SIPARISHR", "SIPARIS"})
        calistir(QStringLiteral("DROP TABLE %1").arg(QLatin1String(t)));
    // The boxes keep their defaults, so the modules of the dropped tables are still asked for and
    // the run has to get by without them.
    auto f = form();
    calistirForm(*f);
    ASSERT_TRUE(basarili()) << mesajlar.join('\n').toStdString();
    auto y = yeni();
    EXPECT_DOUBLE_EQ((*y)(QStringLiteral("SELECT TUTAR FROM CARIHR WHERE BLCRKODU=? AND IS_TURU='Devir'"), {a}).toDouble(), 100);
    EXPECT_EQ(y->sayi("FATURA"), 1) << "the invoice after the cut-off";
    // The run must not create the dropped tables in the new year either.
    EXPECT_EQ((*y)(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME IN ('TAKSIT', 'IRSALIYE', "
                                  "'SIPARIS')")).toInt(),
              0);
}
