// Display fields of the header and lines, the rules of the serial and
// explanation tables, the e-document field handlers and the taxpayer kind.
#include "tests/documents/invoice/FaturaFixture.h"

#include "shell/services/HataYakala.h"
#include "shell/generaldata/K_GrupU.h"
#include "tests/support/Modal.h"
#include "ui/controls/ZtDBControls.h"

#include <QComboBox>
#include <QTimer>

using namespace faturafx;

namespace {

// Drives the invoice engine through the fixture's helpers and reads back the fields it fills in,
// the rows it refuses and the calls it makes on a form. Most tests open a header with yeni, add
// lines with satir and then save with kaydet or drop the header with cancel. SetUp supplies one
// account and one stock card, whose keys go into those helpers. Behaviour is switched through
// global flags and pointers, set before the step that depends on them. Pointers to a test's own
// local objects must not outlive that test, so some tests clear them at their end.
class FaturaAlan : public FaturaTest {
protected:
    // The base runs first because hesap and stokKarti write rows into the database it prepares.
    void SetUp() override {
        FaturaTest::SetUp();
        c = hesap("C1", "Alıcı");
        s = stokKarti("S1", "Vida");
    }
    double c = 0, s = 0;
};

} // namespace

// Kinds 0 and 5 are expected to show the SF_DIPNOT1 note, kinds 3 and 4 the AF_DIPNOT1 note. A
// return thus takes the note of the opposite side: a sales return (3) shows the purchase note.
TEST_F(FaturaAlan, HeaderDisplayFields) {
    ayar("SF_DIPNOT1", QStringLiteral("satış notu"));
    ayar("AF_DIPNOT1", QStringLiteral("alış notu"));
    const struct {
        int durum;
        const char* tip;
        const char* dipnot;
    } durumlar[] = {{0, "Satış Fat.", "satış notu"}, {3, "Satış İade", "alış notu"}, {4, "Alış Fat.", "alış notu"},
                    {5, "Alış İade", "satış notu"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.durum);
        yeni(d.durum, c);
        f(h(), "FATURA_NO").setValue(QStringLiteral("N%1").arg(d.durum));
        f(h(), "DIPNOP_KUL").setValue(QStringLiteral("1"));
        // Stock key 0 makes a line without a stock card, so its name comes from the last argument.
        // The rate of 0 keeps the total at 1000.
        satir(0, 1, 1000, 0, QStringLiteral("hizmet"));
        fatura->FaturaHareketTopla();
        // Written after the totalling and followed by kaydetHesapsiz, which does not call
        // FaturaHareketTopla again. The display field adds it back: 1000 + 100 = 1100.
        f(h(), "TEVKIFAT_TUTARI_KPB").setValue(100.0);
        ASSERT_TRUE(kaydetHesapsiz());
        EXPECT_EQ(f(h(), "FATURA_TIPI").asString(), U(d.tip));
        EXPECT_EQ(f(h(), "DIPNOT1").asString(), U(d.dipnot));
        EXPECT_DOUBLE_EQ(f(h(), "TEVKIFATSIZ_GENTOP_KPB").asFloat(), 1100.0);
        // Kind 3 is a return by its text too, yet the flag is expected for kind 5 alone.
        EXPECT_EQ(f(h(), "IADE_FAT").asBoolean(), d.durum == 5);
    }
    // a stored line without any discount switch shows empty discounted prices
    EXPECT_TRUE(f(fatura->FaturaHr_Ds, "KPB_IND_FIYAT").isNull());
}

// Runs once as a sale (0) and once as a purchase (4). The warranty end is today plus SERI_YIL,
// SERI_AY and SERI_GUN, so 2026-03-10 plus 2 years gives 2028-03-10; on a purchase the date stays
// empty.
TEST_F(FaturaAlan, SerialRowsTakeTheWarrantyAndTheLineQuantityLimitsThem) {
    ayar("SERI_YIL", 2);
    ayar("SERI_AY", 0);
    ayar("SERI_GUN", 0);
    // The fixture's clock reads this member at each call, so the assignment moves the engine's
    // today at once.
    bugun = QDate(2026, 3, 10);
    SeriGirisAktif = true;
    for (int durum : {0, 4}) {
        SCOPED_TRACE(durum);
        yeni(durum, c);
        satir(s, 3, 10);
        db::DataSet& t = fatura->SeriHr_T;
        // Three serial rows use up the line quantity of 3, which makes the next append the first
        // one over the limit.
        for (int i = 0; i < 3; ++i) {
            t.append();
            f(t, "SERINO").setValue(QStringLiteral("SN%1").arg(i));
            t.post();
        }
        EXPECT_EQ(f(t, "IS_TURU").asString(), durum == 0 ? QStringLiteral("0") : QStringLiteral("1"));
        EXPECT_EQ(f(t, "GRN_TRH").asDate(), durum == 0 ? QDate(2028, 3, 10) : QDate());
        // A serial row is tied to its line by the line's sequence key and also carries the stock
        // code.
        EXPECT_EQ(f(t, "BLFHKODU").asFloat(), f(fatura->FaturaHr_T, "BLSRKODU").asFloat());
        EXPECT_EQ(f(t, "STOKKODU").asString(), QStringLiteral("S1"));
        mesajlar.clear();
        // The refusal comes at the append, before anything is typed, with a message and a silent
        // abort.
        EXPECT_THROW(t.append(), db::SilentAbort);
        EXPECT_EQ(mesajlar.value(0), U("Stok hareket miktarından daha fazla Seri No hareketi girilemez..."));
        // While this flag is set the quantity limit is not applied. It goes back to false below so
        // that the purchase pass meets the limit again.
        KopyaFisVar = true;
        EXPECT_NO_THROW(t.append());
        t.cancel();
        KopyaFisVar = false;
        h().cancel();
    }
}

TEST_F(FaturaAlan, ExplanationsOfALinePutTheHeaderIntoEdit) {
    yeni(0, c);
    f(h(), "FATURA_NO").setValue(QStringLiteral("F1"));
    satir(s, 1, 10);
    ASSERT_TRUE(kaydet());
    db::DataSet& a = fatura->Aciklama_T;
    a.append();
    // The header was in Browse after the save. Without this switch to Edit the later kaydet would
    // have no open header edit to post, and the explanation is stored through that post.
    EXPECT_EQ(h().state(), db::DataSetState::Edit);
    f(a, "ACIKLAMA").setValue(QStringLiteral("teslim edildi"));
    a.post();
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(kaliciDeger("SELECT ACIKLAMA FROM HRK_ACIKLAMA").toString(), QStringLiteral("teslim edildi"));
    // The owner key is the text FAT_ followed by the invoice key. Format 'f' with 0 decimals keeps
    // a large key from turning into exponent notation.
    EXPECT_EQ(kaliciDeger("SELECT BLMDKODU FROM HRK_ACIKLAMA").toString(),
              QStringLiteral("FAT_") + QString::number(f(h(), "BLFTKODU").asFloat(), 'f', 0));
}

TEST_F(FaturaAlan, AnEmptyExplanationIsRefusedWhileTheExplanationDialogExists) {
    db::DataSet& a = fatura->Aciklama_T;
    if (!a.active()) a.open();
    QWidget diyalog;
    K_FatHrAciklamaF = &diyalog;
    a.append();
    // The refused post leaves the row in Insert, so the same row can be filled in and posted again
    // without a new append.
    EXPECT_THROW(a.post(), db::SilentAbort);
    EXPECT_EQ(mesajlar, QStringList{U("Açıklamayı giriniz.")});
    EXPECT_EQ(a.state(), db::DataSetState::Insert);
    f(a, "ACIKLAMA").setValue(QStringLiteral("teslim edildi"));
    a.post();
    // The pointer refers to a local widget, and clearing it also switches the check off for the
    // second half: the filled row and the empty one make 2.
    K_FatHrAciklamaF = nullptr;
    a.append();
    a.post();
    EXPECT_EQ(a.recordCount(), 2) << "without the dialog an empty row is kept";
}

// The rows build on each other, since the type is set once before the loop. Scenario 2 leaves
// SATIS, 4 turns it into ISTISNA, and 1 and 3 do not bring SATIS back.
TEST_F(FaturaAlan, EDocumentScenarioAndTypeFollowTheirFields) {
    KayitliForm form;
    K_FaturaF = &form;
    FaturaFormuAktif = true;
    yeni(0, c);
    const struct {
        int senaryo;
        const char* tip;
    } durumlar[] = {{2, "SATIS"}, {4, "ISTISNA"}, {1, "ISTISNA"}, {3, "ISTISNA"}};
    f(h(), "EFATURA_TIPI").setValue(QStringLiteral("SATIS"));
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.senaryo);
        f(h(), "EFATURA_SENARYO").setValue(d.senaryo);
        EXPECT_EQ(f(h(), "EFATURA_TIPI").asString(), QLatin1String(d.tip));
    }
    // Drops the calls made by the scenario changes, so the two checks below see just what the type
    // change caused.
    form.cagrilar.clear();
    f(h(), "EFATURA_TIPI").setValue(QStringLiteral("IADE"));
    EXPECT_TRUE(form.cagrilar.contains(QStringLiteral("Gorunur:TabETevkifatIade=1")));
    EXPECT_TRUE(form.cagrilar.contains(QStringLiteral("Gorunur:TabEFat_SGK=0")));
    h().cancel();
}

// Kinds 0, 2 and 5 get 1 for the number listed in EFATURA_FIRMA and 2 for 3333333333, while
// 2222222222 gives 3. Kinds 1, 3 and 4 end at 3 even with the listed number.
TEST_F(FaturaAlan, TheTaxpayerKindOfADomesticSale) {
    EFaturaKullan = true;
    calistir(QStringLiteral("INSERT INTO EFATURA_FIRMA (BLKODU, VERGI_NO) VALUES (1, '1111111111')"));
    const struct {
        int durum;
        const char* vergi;
        int tur;
    } durumlar[] = {{0, "1111111111", 1}, {0, "3333333333", 2}, {0, "2222222222", 3}, {1, "1111111111", 3},
                    {2, "1111111111", 1}, {2, "3333333333", 2}, {3, "1111111111", 3}, {4, "1111111111", 3},
                    {5, "1111111111", 1}, {5, "3333333333", 2}};
    int n = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(n);
        yeni(d.durum, c);
        // The trace shows n before this increment, so trace 0 belongs to invoice M1.
        f(h(), "FATURA_NO").setValue(QStringLiteral("M%1").arg(++n));
        f(h(), "VERGI_NO").setValue(QLatin1String(d.vergi));
        // Starting from 3 means that a 1 or 2 found after the save was worked out after this line.
        f(h(), "EFATURA_TURU").setValue(3);
        satir(s, 1, 10);
        ASSERT_TRUE(kaydet());
        EXPECT_EQ(f(h(), "EFATURA_TURU").asInteger(), d.tur);
    }
}

TEST_F(FaturaAlan, InvoiceGroupsAreASourceOfTheGroupEditorAndCommitAlone) {
    EXPECT_NE(grup::KaynakAdiyla(QStringLiteral("D_Fatura.FGrup_S")), nullptr);
    db::DataSet& gr = fatura->FGrup_Ds;
    gr.open();
    gr.append();
    f(gr, "GRUP_ADI").setValue(QStringLiteral("Toptan"));
    gr.post();
    // No invoice is saved in this test, so the stored row shows that the group's own post commits
    // it.
    EXPECT_EQ(kalici("FATURAGRUP"), 1);
    EXPECT_EQ(FaturaGrupAdlari(), QStringList{"Toptan"});
    // Compares addresses: the registry must hand out the module's own dataset, not another one of
    // the same name.
    EXPECT_EQ(hassasiyet::Kayitli(QStringLiteral("D_Fatura"), QStringLiteral("FaturaHr_Ds")), &fatura->FaturaHr_Ds);
}

TEST_F(FaturaAlan, TheGroupComboGetsTheNamesWithABlankFirstOnlyWhenPlain) {
    calistir(QStringLiteral("INSERT INTO FATURAGRUP (BLFTKODU, GRUP_ADI) VALUES (1, 'Toptan')"));
    calistir(QStringLiteral("INSERT INTO FATURAGRUP (BLFTKODU, GRUP_ADI) VALUES (2, 'Perakende')"));
    QComboBox duz;
    TsDBComboBox bagli;
    // The casts give the list one element type. Both boxes arrive as QComboBox&, so the loader has
    // to tell the bound one apart at run time.
    for (QComboBox* k : {static_cast<QComboBox*>(&duz), static_cast<QComboBox*>(&bagli)}) {
        // The old item must be gone afterwards, which shows that loading replaces the content
        // instead of adding to it.
        k->addItem(QStringLiteral("eski"));
        fatura->FaturaGrupComboYukle(*k);
        EXPECT_FALSE(fatura->FGrup_Ds.active());
    }
    auto ogeler = [](const QComboBox& k) {
        QStringList r;
        for (int i = 0; i < k.count(); ++i) r << k.itemText(i);
        return r;
    };
    EXPECT_EQ(ogeler(duz), (QStringList{" ", "Toptan", "Perakende"}));
    EXPECT_EQ(ogeler(bagli), (QStringList{"Toptan", "Perakende"}));
}

TEST_F(FaturaAlan, ANewGroupTakesTheFocusToTheNameOfTheGroupEditor) {
    bool goruldu = false;
    // GrupAyarla blocks in a modal dialog, so the checks are queued beforehand and run inside the
    // dialog's event loop. If no such dialog is active, goruldu stays false and the last check
    // fails.
    QTimer::singleShot(0, [&] {
        TK_GrupF* e = testmodal::active<TK_GrupF>();
        if (!e) return;
        goruldu = true;
        // Focus starts on the other field, otherwise finding it on DBEdit1 would prove nothing.
        e->DBEdit2->setFocus();
        fatura->FGrup_Ds.append();
        EXPECT_EQ(e->focusWidget(), e->DBEdit1);
        fatura->FGrup_Ds.cancel();
        // Closes the dialog; without it GrupAyarla would not return and the test would hang.
        e->reject();
    });
    GrupAyarla(QStringLiteral("D_Fatura.FGrup_S"), U("Fatura Hareket Grupları"), 0);
    EXPECT_TRUE(goruldu);
}

// The ratio needs both an open list and its grouping switch: columns 5 and 10 then show as 5/10,
// and in the other two cases the text is empty.
TEST_F(FaturaAlan, TheWithholdingRatioShowsOnlyWhileTheListGroupsByRatios) {
    calistir(QStringLiteral("INSERT INTO FATURA (BLFTKODU, BLCRKODU, TARIHI, FATURA_NO, FATDURUM, TEVKIFAT_ORANI_1, "
                            "TEVKIFAT_ORANI_2) VALUES (1, ?, '2026-12-01', 'T1', 0, 5, 10)"),
             {c});
    struct Liste : IFaturalarF {
        bool grupla = false;
        bool TevkifatOranliGrupla() const override { return grupla; }
    } liste;
    const struct {
        bool var, grupla;
        const char* oran;
    } durumlar[] = {{false, true, ""}, {true, false, ""}, {true, true, "5/10"}};
    for (const auto& d : durumlar) {
        liste.grupla = d.grupla;
        F_FaturalarF = d.var ? &liste : nullptr;
        FaturaListesiAcik = d.var;
        TZtAdQuery& q = fatura->Tevkifat_Q;
        // Closed and reopened on each pass, so the ratio text is worked out under the flags just
        // set.
        q.close();
        q.setSql(QStringLiteral("SELECT FATDURUM, TEVKIFAT_ORANI_1, TEVKIFAT_ORANI_2 FROM FATURA"));
        q.open();
        EXPECT_EQ(f(q, "TEVKIFAT_ORANI").asString(), QLatin1String(d.oran)) << d.var << d.grupla;
        q.close();
    }
    // The list stub is a local object, so the global pointer is cleared before it goes out of
    // scope.
    F_FaturalarF = nullptr;
    FaturaListesiAcik = false;
}

// The steps are cumulative on one unsaved header. Each cures the previous refusal and leaves the
// next check to fail: missing return data, no line, both identity numbers, no integrator. Moving a
// step would change which message comes first.
TEST_F(FaturaAlan, EDocumentChecksRefuseInTheirOrder) {
    KayitliForm form;
    K_FaturaF = &form;
    FaturaFormuAktif = true;
    int entegrator = 3;
    FaturaEBelge.Kullan = [] { return true; };
    // Captured by reference, so a later step can set the number to 0 and the engine sees it at its
    // next call.
    FaturaEBelge.EntegratorNo = [&entegrator] { return entegrator; };
    FaturaEBelge.Kontrol = [](const TFaturaEBelgeKontrolu&) { return QStringList(); };
    const struct {
        const char* ad;
        std::function<void()> hazirla;
        const char* mesaj;
        const char* odak;
    } adimlar[] = {
        {"iade", [this] { f(h(), "EFATURA_TIPI").setValue(QStringLiteral("IADE")); },
         "E-Fatura detaylarında fatura bilgilerini doldurmalısınız.", "btnEFATURA"},
        {"satır", [this] { f(h(), "EFATURA_TIPI").setValue(QStringLiteral("SATIS")); },
         "E-Fatura için en az bir tane hareket girilmelidir.", "ZTRXDBGrid1"},
        {"vkn ve tckn", [this] {
             satir(s, 1, 10);
             calistir(QStringLiteral("UPDATE CARI SET VERGI_NO='1', TC_KIMLIK_NO='2'"));
         },
         "e-Fatura kullanılırken \"Vergi No\" ve \"T.C. Kimlik No\" aynı anda girilemez.", nullptr},
        {"entegratör", [this, &entegrator] {
             calistir(QStringLiteral("UPDATE CARI SET TC_KIMLIK_NO=NULL"));
             entegrator = 0;
         },
         "e-Fatura Entegrator Bilgilerini giriniz!...", nullptr},
    };
    yeni(0, c);
    f(h(), "FATURA_NO").setValue(QStringLiteral("E1"));
    f(h(), "EFATURA_KULLAN").setValue(1);
    for (const auto& a : adimlar) {
        SCOPED_TRACE(a.ad);
        a.hazirla();
        form.cagrilar.clear();
        mesajlar.clear();
        EXPECT_FALSE(kaydet());
        // The last message counts. With no message the index is -1, for which value returns an
        // empty string, so the check fails cleanly instead of reading out of range.
        EXPECT_EQ(mesajlar.value(mesajlar.size() - 1), U(a.mesaj)) << mesajlar.join('|').toStdString();
        if (a.odak) {
            EXPECT_TRUE(form.cagrilar.contains(QStringLiteral("Odakla:") + QLatin1String(a.odak)));
        }
        // Counts cannot be negative, so a sum of 0 proves that none of the three tables got a row.
        EXPECT_EQ(kalici("FATURA") + kalici("STOKHR") + kalici("CARIHR"), 0);
    }
    entegrator = 3;
    // With the integrator number back, the same header saves, so the earlier refusals left it
    // usable.
    EXPECT_TRUE(kaydet()) << mesajlar.join('|').toStdString();
    EXPECT_EQ(kalici("FATURA"), 1);
}
