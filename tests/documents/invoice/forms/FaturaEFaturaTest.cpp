// The invoice form's e-invoice fields: the check box by company, kind and
// state, the details window and its switches (types, "Hesap", e-commerce,
// SGK), the mailbox list.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "ui/controls/ZtDBComboBox.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

using namespace faturaformfx;

// Drives the invoice form's e-document controls in a running form and reads the header row back to
// see what they stored. SetUp switches the e-document hook and the EFaturaKullan flag on and
// writes an account whose tax number also has a mailbox row, so an invoice for it starts with the
// box shown. The tests open the form by menu item, pick that account and look into the details
// window through detaylar, which runs their checks while the window is modal. The hook is global
// state, so TearDown empties it before the base fixture goes.
class FaturaEFaturaForm : public FaturaFormTest {
protected:
    void SetUp() override {
        // The base comes first: cari and calistir below write through the database connection that
        // it opens.
        FaturaFormTest::SetUp();
        FaturaEBelge.Kullan = [] { return true; };
        EFaturaKullan = true;
        // EFATURA_KULLAN and VERGI_NO are not among the columns cari fills by default, so satirYaz
        // appends them to the insert.
        cari("EFAT", "EFAT Alıcı", {{"EFATURA_KULLAN", 1}, {"VERGI_NO", QStringLiteral("1234567890")}});
        // The mailbox row carries the same number as the account's VERGI_NO. That match is what
        // makes the address appear in the mailbox list later.
        calistir(QStringLiteral("INSERT INTO EFATURA_FIRMA (BLKODU, VERGI_NO, POSTA_KUTUSU) "
                                "VALUES (1, '1234567890', 'urn:mail:alici')"));
    }
    void TearDown() override {
        // EFaturaKullan needs no reset here because the base TearDown sets it to false.
        FaturaEBelge = {};
        FaturaFormTest::TearDown();
    }
    // Asks about the tab's button, not the page: a page that is not the current one is itself
    // invisible even when its tab is offered.
    static bool sekmede(QTabWidget* p, QWidget* t) { return p->isTabVisible(p->indexOf(t)); }
    // "?" pressed; Adim runs in the details window, then "Tamam".
    void detaylar(TK_FaturaF& f, std::function<void(QDialog&)> Adim) {
        bool acildi = false;
        // Armed before the click, because the click does not return until the window has closed.
        // On a timeout acilinca passes null, acildi stays false and the check after the click
        // reports it.
        acilinca<QDialog>([&](QDialog* w) {
            if (!w) return;
            acildi = true;
            EXPECT_EQ(w->windowTitle(), U("E-Fatura Detaylar"));
            // The window borrows PanelEFATURA from the form, so the controls checked by Adim are
            // still reached through f. After closing, the panel must be a hidden child of the form
            // again.
            EXPECT_TRUE(f.PanelEFATURA->isVisible());
            Adim(*w);
            // Closes the window and so lets the outer click return. It is pressed even when an
            // ASSERT in Adim failed, since that leaves only the Adim lambda.
            QTest::mouseClick(f.BtnEFatTamam, Qt::LeftButton);
        });
        QTest::mouseClick(f.btnEFATURA, Qt::LeftButton);
        EXPECT_TRUE(acildi);
        EXPECT_EQ(f.PanelEFATURA->parentWidget(), &f) << "the panel is back in its place";
        EXPECT_FALSE(f.PanelEFATURA->isVisible());
    }
};

TEST_F(FaturaEFaturaForm, TheDetailsFollowTheKindTheTypeTheCommerceAndTheSgkChoices) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("EFAT"));
        // The collected messages are printed because a refused new invoice explains itself there.
        // A failed ASSERT returns from this lambda only, and formdaAc still closes the form.
        ASSERT_EQ(h().state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(f.DBCheckEFAT->isVisible());
        EXPECT_TRUE(f.DBCheckEFAT->isEnabled());
        EXPECT_EQ(f.DBCheckEFAT->text(), QStringLiteral("E-Fatura"));
        EXPECT_TRUE(f.btnEFATURA->isVisible());
        // For an e-invoice the scenario and the mailbox can be chosen and the sending type cannot.
        // The e-archive block further down expects exactly the reverse for these three boxes.
        detaylar(f, [&](QDialog&) {
            EXPECT_TRUE(f.DBComboEFATSENARYO->isEnabled());
            EXPECT_FALSE(f.DBComboEFATGONDTIPI->isEnabled());
            EXPECT_TRUE(f.DBComboEFATPK->isEnabled());
            EXPECT_EQ(ogeler(f.DBComboEFATHESAP), QStringList{QStringLiteral("KPB")}) << "a local invoice";
            EXPECT_EQ(ogeler(f.DBComboEFATTIPI), (QStringList{U("Normal Fatura"), U("Tevkifat Faturası"),
                                                              U("İstisna Faturası"), QStringLiteral("SGK")}));
            EXPECT_FALSE(sekmede(f.PageControlEFAT, f.TabEFatETicaret)) << "an e-invoice has no e-commerce";
            EXPECT_FALSE(sekmede(f.PageControlEFAT, f.TabEFatYolcu));
            EXPECT_FALSE(sekmede(f.PageControlEFAT, f.TabEFat_SGK));
            // the mailboxes of the account's number, after the default
            QTest::mouseClick(f.DBComboEFATPKButton, Qt::LeftButton);
            EXPECT_EQ(ogeler(f.DBComboEFATPK), (QStringList{U("Varsayılan"), QStringLiteral("urn:mail:alici")}));
            // sec also emits activated, as a user's choice does; the field check after it shows
            // that the choice reached the header row.
            sec(f.DBComboEFATPK, QStringLiteral("urn:mail:alici"));
            EXPECT_EQ(m(h(), "EFATURA_POSTA_KUTUSU"), QStringLiteral("urn:mail:alici"));
            // SGK: its tab, and MAL/HİZMET keeps only the file number
            sec(f.DBComboEFATTIPI, QStringLiteral("SGK"));
            EXPECT_EQ(m(h(), "EFATURA_TIPI"), QStringLiteral("SGK"));
            EXPECT_TRUE(sekmede(f.PageControlEFAT, f.TabEFat_SGK));
            f.PageControlEFAT->setCurrentWidget(f.TabEFat_SGK);
            // Starts from a kind that leaves the fields open and fills them, so that the next
            // choice has values to clear. Without this the isNull checks would pass on fields that
            // were never set.
            sec(f.DBComboSGK_FTTP, QStringLiteral("ECZANE"));
            for (auto [alan, deger] : {std::pair{"EFATURA_SGK_MKL_KODU", "M1"}, std::pair{"EFATURA_SGK_MKL_ADI", "Mükellef"},
                                       std::pair{"EFATURA_SGK_DOSYA_NO", "D9"}})
                h().fieldByName(QString::fromLatin1(alan)).setValue(U(deger));
            h().fieldByName(QStringLiteral("EFATURA_SGK_DONEM_BSL")).setValue(QDate(2026, 1, 1));
            EXPECT_TRUE(f.DBEditSGKMKLKODU->isEnabled());
            // The choice both disables the fields and empties them: code M1 and the period start
            // become null, while file number D9 stays. The following choice, DİĞER, then clears D9
            // too.
            sec(f.DBComboSGK_FTTP, U("MAL/HİZMET"));
            EXPECT_FALSE(f.DBEditSGKMKLKODU->isEnabled());
            EXPECT_TRUE(f.DBEditSGKDOSYA->isEnabled());
            EXPECT_FALSE(f.DBDateSGKBSL->isEnabled());
            EXPECT_TRUE(h().fieldByName(QStringLiteral("EFATURA_SGK_MKL_KODU")).isNull());
            EXPECT_TRUE(h().fieldByName(QStringLiteral("EFATURA_SGK_DONEM_BSL")).isNull());
            EXPECT_EQ(m(h(), "EFATURA_SGK_DOSYA_NO"), QStringLiteral("D9"));
            sec(f.DBComboSGK_FTTP, U("DİĞER"));
            EXPECT_TRUE(h().fieldByName(QStringLiteral("EFATURA_SGK_DOSYA_NO")).isNull());
            // a return of withholding shows the invoices it returns
            sec(f.DBComboEFATTIPI, U("Normal Fatura"));
            EXPECT_FALSE(sekmede(f.PageControlEFAT, f.TabEFat_SGK));
        });
        // an e-archive invoice: the caption, the sending type, e-commerce
        h().fieldByName(QStringLiteral("EFATURA_TURU")).setValue(2);
        EXPECT_EQ(f.DBCheckEFAT->text(), U("E-Arşiv"));
        detaylar(f, [&](QDialog&) {
            EXPECT_FALSE(f.DBComboEFATSENARYO->isEnabled());
            EXPECT_TRUE(f.DBComboEFATGONDTIPI->isEnabled());
            EXPECT_FALSE(f.DBComboEFATPK->isEnabled());
            EXPECT_TRUE(sekmede(f.PageControlEFAT, f.TabEFatETicaret));
            f.PageControlEFAT->setCurrentWidget(f.TabEFatETicaret);
            sec(f.DBComboEFATETIC1, QStringLiteral("Evet"));
            EXPECT_TRUE(f.DBComboEFATODEME->isEnabled());
            EXPECT_TRUE(f.DBEditEFATSITE->isEnabled());
            EXPECT_FALSE(f.DBEditEFATODEMEDIGER->isEnabled());
            // The list shows a text and the field stores a code: "Diğer" is stored as 97. It opens
            // the free text field, while the agent field waits for "Ödeme Aracısı".
            sec(f.DBComboEFATODEME, U("Diğer"));
            EXPECT_EQ(m(h(), "EFATURA_ODEME_TURU"), QStringLiteral("97"));
            EXPECT_TRUE(f.DBEditEFATODEMEDIGER->isEnabled());
            EXPECT_FALSE(f.DBEditEFATARACI->isEnabled());
            sec(f.DBComboEFATODEME, U("Ödeme Aracısı"));
            EXPECT_TRUE(f.DBEditEFATARACI->isEnabled());
            h().fieldByName(QStringLiteral("EFATURA_SITE_ADI")).setValue(QStringLiteral("ornek.com"));
            // Answering no to e-commerce disables all six dependent controls but does not empty
            // their fields, in contrast to the SGK choices, which set theirs to null.
            sec(f.DBComboEFATETIC1, U("Hayır"));
            for (QWidget* w : std::initializer_list<QWidget*>{f.DBComboEFATODEME, f.DBEditEFATSITE, f.DBEditEFATTVKN,
                                                              f.DBEditEFATTUNVAN, f.DBEditEFATARACI, f.DBEditEFATODEMEDIGER})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            EXPECT_EQ(m(h(), "EFATURA_SITE_ADI"), QStringLiteral("ornek.com")) << "values are kept";
            // The 97 stored by "Diğer" has been replaced since the later choice of "Ödeme
            // Aracısı".
            EXPECT_EQ(m(h(), "EFATURA_ODEME_TURU"), QStringLiteral("1"));
        });
        // the spending unit takes the account's number
        f.PageControl1->setCurrentWidget(f.TabSheet1);
        QTest::mouseClick(f.ZtSpeedButtonHarcamaBirimi, Qt::LeftButton);
        // The expected number is the VERGI_NO that SetUp gave the account.
        EXPECT_EQ(m(h(), "EFATURA_HBIRIMI_VERGINO"), QStringLiteral("1234567890"));
        // a sent invoice: the box stays but cannot be changed
        h().fieldByName(QStringLiteral("EFATURA_DURUM")).setValue(2);
        f.EFaturaOBJAyarla();
        EXPECT_TRUE(f.DBCheckEFAT->isVisible());
        EXPECT_FALSE(f.DBCheckEFAT->isEnabled());
        // cleared: no details button
        h().fieldByName(QStringLiteral("EFATURA_DURUM")).setValue(1);
        f.EFaturaOBJAyarla();
        tikla(f.DBCheckEFAT);
        EXPECT_EQ(h().fieldByName(QStringLiteral("EFATURA_KULLAN")).asInteger(), 0);
        EXPECT_FALSE(f.btnEFATURA->isVisible());
    });
}

TEST_F(FaturaEFaturaForm, ACompanyWithoutEDocumentsShowsNoBoxAndAPurchaseReturnOnlyIade) {
    // Replaces the hook that SetUp installed. EFaturaKullan and the account's own switch stay on,
    // so the hook alone accounts for the hidden box.
    FaturaEBelge.Kullan = [] { return false; };
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("EFAT"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert);
        EXPECT_FALSE(f.DBCheckEFAT->isVisible());
        EXPECT_FALSE(f.btnEFATURA->isVisible());
    });
    FaturaEBelge.Kullan = [] { return true; };
    formda("AladeFaturas1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("EFAT"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
        // Makes sure the menu item led to kind 5, the purchase return, since the single-item type
        // list is expected for that kind.
        ASSERT_EQ(FatDurum, 5);
        ASSERT_TRUE(f.btnEFATURA->isVisible());
        // Written straight to the field before the window opens, because the type box is disabled
        // for this kind and could not be used to choose it.
        h().fieldByName(QStringLiteral("EFATURA_TIPI")).setValue(QStringLiteral("IADE"));
        detaylar(f, [&](QDialog&) {
            EXPECT_EQ(ogeler(f.DBComboEFATTIPI), QStringList{U("İade")});
            EXPECT_FALSE(f.DBComboEFATTIPI->isEnabled());
            // the invoices returned, typed through the navigator
            ASSERT_TRUE(sekmede(f.PageControlEFAT, f.TabETevkifatIade));
            f.PageControlEFAT->setCurrentWidget(f.TabETevkifatIade);
            db::DataSet& t = D_Fatura->ETevkifatIade_T;
            QTest::mouseClick(f.DBNavigatorETevkifatIade->Button(nbInsert), Qt::LeftButton);
            ASSERT_EQ(t.state(), db::DataSetState::Insert);
            // Emptied so that value(0) below is the message of this post and not one left from
            // opening the invoice.
            mesajlar.clear();
            // Posting with no document number is refused and the row stays in insert, so the same
            // row can be completed and posted again.
            QTest::mouseClick(f.DBNavigatorETevkifatIade->Button(nbPost), Qt::LeftButton);
            EXPECT_EQ(mesajlar.value(0), U("Eksik/Geçersiz bilgi girişi : Evrak No"));
            EXPECT_EQ(t.state(), db::DataSetState::Insert) << "the row stays in edit";
            t.fieldByName(QStringLiteral("EVRAK_NO")).setValue(QStringLiteral("R-1"));
            t.fieldByName(QStringLiteral("TARIHI")).setValue(QDate(2026, 1, 20));
            QTest::mouseClick(f.DBNavigatorETevkifatIade->Button(nbPost), Qt::LeftButton);
            EXPECT_EQ(t.state(), db::DataSetState::Browse);
            // One row in the grid shows that the refused attempt did not leave a second one
            // behind.
            EXPECT_EQ(f.ZTRXDBGridETevkifatIade->model()->rowCount(), 1);
        });
    });
}

} // namespace
