// The bulk serial-number entry, the package search and the barcode types,
// driven as a user drives them over a fresh year database.
#include "tests/stock/forms/StokFormFixture.h"

#include "platform/db/MemDataSet.h"
#include "platform/db/Statement.h"
#include "stock/TopluSeriNo.h"
#include "stock/forms/A_StokPkAraU.h"
#include "stock/forms/K_BarkodTipiU.h"
#include "stock/forms/K_SeriNoOtoU.h"
#include "ui/controls/ZtBtnEdit.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace stokfx;

namespace {

// The tests share the fixture's database and data module; the two helpers here read the stored
// serials and run SQL that must be committed at once.
class KucukFormlarTest : public StokFormTest {
protected:
    // Kosul is a complete WHERE clause put into the query as it stands; left empty, every serial
    // in the table is returned. The result is sorted by serial.
    QStringList seriler(const QString& Kosul = {}) {
        QStringList r;
        db::Statement st(g->Lumora_DB);
        st.prepare(QStringLiteral("SELECT SERINO FROM SERINO ") + Kosul + QStringLiteral(" ORDER BY SERINO"));
        st.execute();
        while (st.fetch()) r << st.value(0).toString();
        return r;
    }
    // Commits after each statement, because the triggers created and dropped through it take
    // effect only then.
    void calistir(const QString& Sql) {
        g->Lumora_DB.execute(Sql);
        g->Lumora_Tr.commitRetaining();
    }
};

// The run of a typed serial number and quantity, or the message refusing it.
TEST_F(KucukFormlarTest, SerialRunsAndTheirLimits) {
    // The last four characters are the counter and what precedes them is a fixed prefix. From 0998
    // a run of 9002 ends at 998 + 9002 - 1 = 9999, and one more would need a fifth digit. "12" is
    // padded to 0012, while "AB7" and "A1B2C3" have letters among their last four. A quantity of 0
    // gives an empty run without a message, but -1 is refused.
    struct Durum {
        const char* Seri;
        int Miktar;
        QStringList Beklenen;
        const char* Mesaj;
    } const durumlar[] = {
        {"ABCDE0998", 3, {"ABCDE0998", "ABCDE0999", "ABCDE1000"}, ""},
        {"ABCDE0998", 9003, {}, "Son dört basamak limiti aşmıştır. Daha az miktarda giriş yapınız veya \r\nmanuel olarak giriş yapınız."},
        {"ABCDE0998", 9002, {}, ""},
        {"12", 2, {"0012", "0013"}, ""},
        {"AB7", 1, {}, "Seri Numarasının son 4 basamağında rakam olmalıdır."},
        {"A1B2C3", 1, {}, "Seri Numarasının son 4 basamağında rakam olmalıdır."},
        {"", 1, {}, "Seri No yu giriniz..."},
        {"AB0007", -1, {}, "İşlem miktarını giriniz..."},
        {"AB0007", 0, {}, ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.Seri) + " x " + std::to_string(d.Miktar));
        QStringList r;
        // Uret returns the message, empty on success, and puts the run into r.
        EXPECT_EQ(toplusn::Uret(T(d.Seri), d.Miktar, r), T(d.Mesaj));
        // The longest run is checked by its size and last number instead of being listed, so its
        // Beklenen stays empty.
        if (d.Miktar == 9002) {
            EXPECT_EQ(r.size(), 9002);
            EXPECT_EQ(r.last(), QStringLiteral("ABCDE9999"));
        } else {
            EXPECT_EQ(r, d.Beklenen);
        }
    }
}

// From the stock serial-number card: all rows in one transaction, or none
// when a row fails midway; the form stays open with the error.
TEST_F(KucukFormlarTest, BulkRunFromTheSerialCardWritesAllOrNone) {
    kart("SN1", "Seri Nolu");
    calistir(QStringLiteral("CREATE EXCEPTION E_SERI 'seri reddedildi'"));
    // Refuses only the third of the five rows. AB0007 and AB0008 are accepted before it, so an
    // empty table afterwards proves that they were rolled back.
    calistir(QStringLiteral("CREATE TRIGGER T_SERI FOR SERINO BEFORE INSERT AS BEGIN "
                            "IF (NEW.SERINO = 'AB0009') THEN EXCEPTION E_SERI; END"));
    // A global pointer to the dataset that receives the rows. It is set before the form runs and
    // cleared at the end so that no later test inherits it.
    toplusn::SeriNoHedef = &s->SeriNo_Ds;
    // In this test the local f hides the fixture's field helper of the same name.
    TK_SeriNoOtoF f;
    // With no account given the account box stays open for input, while the given stock is locked.
    // "0" selects "Çıkış", and the quantity can be edited.
    f.DurumAyarla(QString(), QStringLiteral("SN1"), T("Seri Nolu"), QStringLiteral("0"), true, 0);
    EXPECT_TRUE(f.EditCariKodu->isEnabled());
    EXPECT_FALSE(f.EditStokKodu->isEnabled());
    EXPECT_TRUE(f.EditMiktar->isEnabled());
    EXPECT_EQ(f.ComboIslemTuru->currentText(), T("Çıkış"));
    f.show();
    QApplication::setActiveWindow(&f);
    f.EditSeriNo->setFocus();
    QTest::keyClicks(f.EditSeriNo, QStringLiteral("AB0007"));
    // Selects what DurumAyarla left in the box, so the typed 5 replaces it and is not added to it.
    f.EditMiktar->selectAll();
    QTest::keyClicks(f.EditMiktar, QStringLiteral("5"));
    QTest::keyClicks(f.EditMarkasi, QStringLiteral("Marka"));
    cevap = mrYes;
    QTest::keyClick(&f, Qt::Key_F2);
    // Asserted because the lines below index the list directly: first the question, then the
    // error.
    ASSERT_GE(mesajlar.size(), 2);
    EXPECT_EQ(mesajlar[0], T("5 adet seri no \"Çıkış\" işlemi yapılacaktır.\r\nEmin misiniz?"));
    EXPECT_TRUE(mesajlar[1].startsWith(T("Toplu seri no işleminde hata ile karşılaşıldı.\r\n"))) << mesajlar[1].toStdString();
    EXPECT_TRUE(mesajlar[1].contains(QStringLiteral("seri reddedildi")));
    EXPECT_TRUE(f.isVisible());
    // Not even the two rows before the refused one remain.
    EXPECT_EQ(seriler(), QStringList{});

    calistir(QStringLiteral("DROP TRIGGER T_SERI"));
    mesajlar.clear();
    // The form kept its entries after the error, so F2 alone repeats the same run once the trigger
    // is gone.
    QTest::keyClick(&f, Qt::Key_F2);
    // Index 0 is the question again; the outcome is the second message.
    EXPECT_EQ(mesajlar.value(1), T("Toplu seri no işlemi tamamlandı."));
    EXPECT_FALSE(f.isVisible());
    // The condition also checks that the stock, the direction "0" and the typed brand reached all
    // five rows.
    EXPECT_EQ(seriler(QStringLiteral("WHERE STOKKODU = 'SN1' AND IS_TURU = '0' AND MARKASI = 'Marka'")),
              (QStringList{"AB0007", "AB0008", "AB0009", "AB0010", "AB0011"}));
    toplusn::SeriNoHedef = nullptr;
}

// A preset account: the rows go into the document's serial lines; the
// quantity comes from the line and the empty special code stays unset.
TEST_F(KucukFormlarTest, PresetAccountFillsTheDocumentLines) {
    // An in-memory dataset stands in for the document's lines, so the form is tested without any
    // document form.
    db::MemDataSet satirlar;
    for (const char* a : {"SERINO", "ANASERINO", "MARKASI", "MODELI", "OZEL_KODU", "ACIKLAMA"})
        satirlar.addField(QLatin1String(a), db::FieldType::String, 30);
    satirlar.addField(QStringLiteral("DONUSUM"), db::FieldType::Float, 0);
    satirlar.open();
    toplusn::SeriNoHedef = &satirlar;
    TK_SeriNoOtoF f;
    // The preset account, the fixed quantity of 3 and the direction each lock their box.
    f.DurumAyarla(QStringLiteral("C1"), QStringLiteral("SN1"), T("Seri Nolu"), QStringLiteral("1"), false, 3);
    EXPECT_FALSE(f.EditCariKodu->isEnabled());
    EXPECT_FALSE(f.EditMiktar->isEnabled());
    EXPECT_FALSE(f.ComboIslemTuru->isEnabled());
    EXPECT_EQ(f.EditMiktar->text(), QStringLiteral("3"));
    f.show();
    QApplication::setActiveWindow(&f);
    // No quantity is typed: "12" with the line's 3 gives 0012, 0013 and 0014.
    QTest::keyClicks(f.EditSeriNo, QStringLiteral("12"));
    f.EditAciklama->setText(T("açık"));
    QTest::mouseClick(f.BtnBasla, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    QStringList r;
    // Joins serial, note and the null state of the special code for each line. A special code
    // written as an empty string might read as "set", which the expected "null" rules out.
    for (satirlar.first(); !satirlar.eof(); satirlar.next())
        r << satirlar.fieldByName(QStringLiteral("SERINO")).asString() + QLatin1Char('|') +
                 satirlar.fieldByName(QStringLiteral("ACIKLAMA")).asString() + QLatin1Char('|') +
                 (satirlar.fieldByName(QStringLiteral("OZEL_KODU")).isNull() ? QStringLiteral("null") : QStringLiteral("set"));
    EXPECT_EQ(r, (QStringList{T("0012|açık|null"), T("0013|açık|null"), T("0014|açık|null")}));
    // satirlar is destroyed at the end of this test, and the global pointer would be left
    // dangling.
    toplusn::SeriNoHedef = nullptr;
}

// Enter chooses at once when one package matches the typed code; with
// several the grid shows them and a second Enter chooses the current one.
TEST_F(KucukFormlarTest, PackageSearchEnter) {
    // "pk1" matches one package, "pk" two of them, and XA is there to be filtered out.
    for (auto [n, kod, ad, barkod] : {std::tuple{1, "PK1", "Paket Bir", "111"}, std::tuple{2, "PK2", "Paket İki", "222"},
                                      std::tuple{3, "XA", "Ayrı", "333"}})
        g->Lumora_DB.execute(QStringLiteral("INSERT INTO STOK_PAKET (BLST_PKKODU, KODU, ADI, BARKODU) VALUES (?, ?, ?, ?)"),
                             {n, T(kod), T(ad), T(barkod)});
    g->Lumora_Tr.commitRetaining();
    struct Durum {
        QStringList Yazilan;  // typed, each followed by Enter
        int Satir;            // rows shown after the first Enter
        bool Secildi;
        QString Kod;
    } const durumlar[] = {
        {{QStringLiteral("pk1")}, 1, true, QStringLiteral("PK1")},
        {{QStringLiteral("pk"), QString()}, 2, true, QStringLiteral("PK1")},
        {{QStringLiteral("yok")}, 0, false, QString()},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.Yazilan.first().toStdString());
        int satir = -1;
        modalda<TA_StokPkAraF>([&](TA_StokPkAraF& a) {
            QApplication::setActiveWindow(&a);
            EXPECT_EQ(s->Paket_Ds.recordCount(), 3) << "all packages at first";
            // The empty second entry types nothing, so the text stays "pk" and only Enter is
            // pressed again.
            for (int i = 0; i < d.Yazilan.size(); ++i) {
                QTest::keyClicks(a.Edit1, d.Yazilan[i]);
                QTest::keyClick(a.Edit1, Qt::Key_Return);
                // Read after the first Enter only. With one match the form has already made its
                // choice, but the dataset belongs to the data module and can still be counted.
                if (i == 0) satir = s->Paket_Ds.recordCount();
            }
            // Nothing was chosen for "yok", so Esc is needed to end the modal form.
            if (a.isVisible()) QTest::keyClick(a.Edit1, Qt::Key_Escape);
        });
        // Starts from the opposite of the expected value, so the check passes only if the form
        // really sets the flag.
        PaketSecildi = !d.Secildi;
        anamenu::FormuAc(QStringLiteral("TA_StokPkAraF"));
        EXPECT_EQ(satir, d.Satir);
        EXPECT_EQ(PaketSecildi, d.Secildi);
        if (d.Secildi) {
            // The dataset's current row is the choice; with two matches it is PK1.
            EXPECT_EQ(f(s->Paket_Ds, "KODU").asString(), d.Kod);
        }
    }
}

// The barcode types: a row typed and left by Esc gets the closing question;
// Yes keeps it, No drops it.
TEST_F(KucukFormlarTest, BarcodeTypesCloseQuestion) {
    for (int cevapNo : {mrYes, mrNo}) {
        SCOPED_TRACE(cevapNo);
        modalda<TK_BarkodTipiF>([&](TK_BarkodTipiF& b) {
            QApplication::setActiveWindow(&b);
            // Ctrl+F2 starts a new row, as the Insert state below confirms.
            QTest::keyClick(&b, Qt::Key_F2, Qt::ControlModifier);
            TZtAdQuery& d = s->BarkodTp_Ds;
            ASSERT_EQ(d.state(), db::DataSetState::Insert);
            // Each answer gets its own type, so the final list tells which row was kept.
            f(d, "TIPI").setValue(cevapNo == mrYes ? QStringLiteral("29") : QStringLiteral("28"));
            f(d, "STKODU_UZNL").setValue(7);
            f(d, "GRAMAJ_UZNL").setValue(5);
            // Cleared so that the single message counted after Esc is the closing question.
            mesajlar.clear();
            cevap = cevapNo;
            QTest::keyClick(&b, Qt::Key_Escape);
            EXPECT_EQ(mesajlar.size(), 1);
            if (b.isVisible()) b.close();
        });
        anamenu::FormuAc(QStringLiteral("TK_BarkodTipiF"));
        // Closing the form also closes its dataset, whichever answer was given.
        EXPECT_FALSE(s->BarkodTp_Ds.active());
    }
    // LIST joins the types of all rows into one string, so a row 28 surviving the No would appear
    // beside 29.
    EXPECT_EQ(g->Lumora_DB.scalar(QStringLiteral("SELECT LIST(TIPI) FROM BARKOD_TIPI")).toString(), QStringLiteral("29"));
}

} // namespace
