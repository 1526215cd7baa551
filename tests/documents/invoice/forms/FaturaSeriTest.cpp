// The invoice line's serial dialog opened by the invoice form's Ctrl+S: the
// sales and the purchase side (warranty column, balances on F9, the kind and
// warranty end of a new row), the quantity limit, Esc and an empty apply,
// the stored box that starts the next row on Enter, the bulk entry's preset
// and the brand and model lists of the service module.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "documents/trade/MarkaModel.h"
#include "documents/trade/forms/K_SeriGirisU.h"
#include "stock/forms/K_SeriNoOtoU.h"
#include "ui/controls/ZtBtnEdit.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

using namespace faturaformfx;

class FaturaSeriTest : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        if (HasFatalFailure()) return;
        FaturaSeriFormuKaydet();
        for (auto [n, v] : {std::pair{"SERI_YIL", 1}, std::pair{"SERI_AY", 6}, std::pair{"SERI_GUN", 10}}) ayar(n, v);
        // sn-1 bought (stored in lower case) and still in stock
        calistir(QStringLiteral("INSERT INTO SERINO (BLSRKODU, SERINO, STOKKODU, IS_TURU, TARIHI, MARKASI) "
                                "VALUES (9001, 'sn-1', 'KALEM', '1', '2026-01-10', 'Marka')"));
    }
    void TearDown() override {
        MarkaModelDoldurucuKaydet({});
        FaturaFormTest::TearDown();
    }
    static TZTRXDBGrid* g(TK_FaturaF& f) { return f.ZTRXDBGrid1; }
    static db::DataSet& l() { return D_Fatura->FaturaHr_T; }
    static db::DataSet& sh() { return D_Fatura->SeriHr_T; }
    // A line typed on a new row: code, Tab, quantity, Tab.
    static void satir(TK_FaturaF& f, const QString& kod, const QString& miktar) {
        g(f)->setFocus();
        if (!l().isEmpty()) g(f)->SelectField(QStringLiteral("STOKKODU"));
        gridTus(g(f), Qt::Key_Down);
        if (l().state() != db::DataSetState::Insert) l().append();
        g(f)->SelectField(QStringLiteral("STOKKODU"));
        gridYaz(g(f), kod);
        gridTus(g(f), Qt::Key_Tab);
        g(f)->SelectField(QStringLiteral("MIKTARI"));
        gridYaz(g(f), miktar);
        gridTus(g(f), Qt::Key_Tab);
        if (l().editing()) l().post();
    }
    // Ctrl+S in the line grid; Adim runs on the dialog, which is then closed
    // if Adim left it open. False when it did not open.
    bool seride(TK_FaturaF& f, std::function<void(TK_FatSeriF&)> Adim) {
        bool acildi = false;
        sonra([&] {
            auto* s = testmodal::active<TK_FatSeriF>();
            if (!s) return;
            acildi = true;
            QApplication::setActiveWindow(s);
            Adim(*s);
            if (s->isVisible()) s->reject();
        });
        ctrlS(f);
        return acildi;
    }
    // Ctrl+S that is to open nothing: the form stays the modal window (what
    // opened instead is closed).
    static bool acmaz(TK_FaturaF& f) {
        bool baska = false;
        sonra([&f, &baska] {
            if (QApplication::activeModalWidget() == &f) return;
            baska = true;
            testmodal::closeActive();
        });
        ctrlS(f);
        return !baska && QApplication::activeModalWidget() == &f;
    }
    static void ctrlS(TK_FaturaF& f) {
        g(f)->setFocus();
        gridTus(g(f), Qt::Key_S, Qt::ControlModifier);
        QApplication::setActiveWindow(&f);
    }
    // A serial typed into a new row of the dialog, as the user types it.
    static void seriYaz(TK_FatSeriF& s, const QString& Seri, bool Kaydet = true) {
        QTest::mouseClick(s.DBNavigator1->Button(nbInsert), Qt::LeftButton);
        s.ZTRXDBGrid1->setFocus();
        s.ZTRXDBGrid1->SelectField(QStringLiteral("SERINO"));
        gridYaz(s.ZTRXDBGrid1, Seri);
        gridTus(s.ZTRXDBGrid1, Qt::Key_Return);
        if (Kaydet) QTest::mouseClick(s.DBNavigator1->Button(nbPost), Qt::LeftButton);
    }
    // The serial numbers of the rows, sorted.
    static QStringList seriler(db::DataSet& d) {
        QStringList r;
        for (d.first(); !d.eof(); d.next()) r << m(d, "SERINO");
        r.sort();
        return r;
    }
    // Alt+F2 with an invoice number typed; the invoice is then stored.
    void kaydet(TK_FaturaF& f, const QString& No) {
        f.PageControl1->setCurrentWidget(f.TabSheet1);
        if (h().state() == db::DataSetState::Insert) {
            f.DBEditFATURA_NO->setFocus();
            QTest::keyClicks(f.DBEditFATURA_NO, No);
        }
        QApplication::setActiveWindow(&f);
        tus(f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    }
    QString kayitliSeriler(const QString& No) {
        return sql(QStringLiteral("SELECT LIST(SERINO || ':' || IS_TURU, ',') FROM (SELECT S.SERINO, S.IS_TURU FROM "
                                  "SERINO_FATURA S JOIN FATURA F ON F.BLFTKODU = S.BLFTKODU WHERE F.FATURA_NO = ? "
                                  "ORDER BY S.SERINO)"),
                   {No})
            .toString();
    }
};

TEST_F(FaturaSeriTest, CtrlSWithoutAStockLineSaysSoAndOpensNothing) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        ASSERT_TRUE(f.SeriNo->isEnabled()) << "the dialog is registered";
        mesajlar.clear();
        EXPECT_TRUE(acmaz(f));
        EXPECT_EQ(mesajlar, QStringList{U("Stok hareketi yok!..")});
        // a typed line without a stock card
        g(f)->setFocus();
        gridTus(g(f), Qt::Key_Down);
        g(f)->SelectField(QStringLiteral("CINSI"));
        gridYaz(g(f), QStringLiteral("Montaj"));
        gridTus(g(f), Qt::Key_Tab);
        mesajlar.clear();
        EXPECT_TRUE(acmaz(f));
        EXPECT_EQ(mesajlar, QStringList{U("Bu hareket geçerli bir stok hareketi değil...")});
    });
}

// A line of 2 on each side: the top panel, the warranty column, F9 and what a
// new row takes; a third serial refused; applied and stored with the invoice.
TEST_F(FaturaSeriTest, EachSideShowsItsColumnsAndBalancesAndANewRowTakesItsKindAndWarranty) {
    const struct {
        const char *oge, *no;
        bool satis;
        const char *tur, *garanti, *kayit;
    } durumlar[] = {
        {"YurtiSat1", "S-1", true, "0", "10.08.2027", "A1:0,SN-1:0"},
        {"AlFaturas2", "A-1", false, "1", "", "A1:1"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.oge);
        formda(d.oge, [&](TK_FaturaF& f) {
            cariSec(f, QStringLiteral("ALICI"));
            satir(f, QStringLiteral("KALEM"), QStringLiteral("2"));
            ASSERT_EQ(l().recordCount(), 1) << mesajlar.join('|').toStdString();
            const bool acildi = seride(f, [&](TK_FatSeriF& s) {
                EXPECT_EQ(s.objectName(), QStringLiteral("K_FatSeriF"));
                EXPECT_EQ(s.LabelSTOKKODU->text(), QStringLiteral("KALEM"));
                EXPECT_EQ(s.LabelCINSI->text(), QStringLiteral("Kalem"));
                TZTRXDBGrid* sg = s.ZTRXDBGrid1;
                EXPECT_EQ(!sg->isColumnHidden(sg->ColumnByFieldName(QStringLiteral("GRN_TRH"))), d.satis);
                EXPECT_EQ(!s.BitBtnBakiye->isHidden(), d.satis);
                EXPECT_EQ(s.BitBtnOto->text(), U("Toplu Seri No Girişi"));
                seriYaz(s, QStringLiteral("A1"));
                ASSERT_EQ(sh().recordCount(), 1) << mesajlar.join('|').toStdString();
                EXPECT_EQ(m(sh(), "IS_TURU"), QString::fromLatin1(d.tur));
                EXPECT_EQ(sh().fieldByName(QStringLiteral("GRN_TRH")).asDate().toString(QStringLiteral("dd.MM.yyyy")),
                          QString::fromLatin1(d.garanti));
                EXPECT_EQ(m(sh(), "CARIKODU") + m(sh(), "STOKKODU"), QStringLiteral("ALICIKALEM"));
                // F9: the serials in stock of the line's card, on the sales side only
                bool secici = false;
                sonra([&] {
                    auto* b = testmodal::active<TK_SeriNoBkyF>();
                    if (!b) return;
                    secici = true;
                    EXPECT_EQ(seriler(b->Rx_T), QStringList{QStringLiteral("SN-1")});
                    QTest::mouseClick(b->BitBtnAktar, Qt::LeftButton);
                    QTest::mouseClick(b->BitBtnKapat, Qt::LeftButton);
                });
                QTest::keyClick(&s, Qt::Key_F9);
                QApplication::setActiveWindow(&s);
                EXPECT_EQ(secici, d.satis);
                if (!d.satis) seriYaz(s, QStringLiteral("A2"));
                ASSERT_EQ(sh().recordCount(), 2);
                // a third serial for two pieces
                mesajlar.clear();
                QTest::mouseClick(s.DBNavigator1->Button(nbInsert), Qt::LeftButton);
                EXPECT_EQ(mesajlar, QStringList{U("Stok hareket miktarından daha fazla Seri No hareketi girilemez...")});
                EXPECT_EQ(sh().recordCount(), 2);
                if (!d.satis) {
                    // the purchase keeps one: the row just typed removed again (the delete is confirmed)
                    ASSERT_EQ(m(sh(), "SERINO"), QStringLiteral("A2"));
                    QTest::mouseClick(s.DBNavigator1->Button(nbDelete), Qt::LeftButton);
                }
                QTest::mouseClick(s.BitBtnUygula, Qt::LeftButton);
                EXPECT_FALSE(s.isVisible());
            });
            ASSERT_TRUE(acildi) << mesajlar.join('|').toStdString();
            EXPECT_FALSE(SeriGirisAktif) << "the rules rest once the dialog is gone";
            kaydet(f, QString::fromLatin1(d.no));
        });
        EXPECT_EQ(kayitliSeriler(QString::fromLatin1(d.no)), QString::fromLatin1(d.kayit));
    }
}

// A stored invoice's line of two serials: Esc after removing one leaves both;
// an apply with every row removed empties the line and makes the invoice
// changed, and its save removes the stored serials.
TEST_F(FaturaSeriTest, EscKeepsTheLinesSerialsAndAnEmptyApplyRemovesThemAndChangesTheInvoice) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        satir(f, QStringLiteral("KALEM"), QStringLiteral("2"));
        ASSERT_TRUE(seride(f, [&](TK_FatSeriF& s) {
            seriYaz(s, QStringLiteral("A1"));
            seriYaz(s, QStringLiteral("A2"));
            QTest::mouseClick(s.BitBtnUygula, Qt::LeftButton);
        }));
        kaydet(f, QStringLiteral("E-1"));
    });
    ASSERT_EQ(kayitliSeriler(QStringLiteral("E-1")), QStringLiteral("A1:0,A2:0"));
    AcilacakFaturaKodu = sql(QStringLiteral("SELECT BLFTKODU FROM FATURA")).toDouble();
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        ASSERT_EQ(h().state(), db::DataSetState::Browse);
        ASSERT_EQ(D_Fatura->Seri_T.recordCount(), 2);
        ASSERT_TRUE(seride(f, [&](TK_FatSeriF& s) {
            EXPECT_EQ(seriler(sh()), (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
            QTest::mouseClick(s.DBNavigator1->Button(nbDelete), Qt::LeftButton);
            EXPECT_EQ(sh().recordCount(), 1);
            // a serial being typed is given up too
            seriYaz(s, QStringLiteral("A3"), false);
            QTest::keyClick(&s, Qt::Key_Escape);
            EXPECT_FALSE(s.isVisible());
        }));
        EXPECT_EQ(seriler(D_Fatura->Seri_T), (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
        EXPECT_EQ(h().state(), db::DataSetState::Browse);
        ASSERT_TRUE(seride(f, [&](TK_FatSeriF& s) {
            ASSERT_EQ(sh().recordCount(), 2) << "the line's rows shown again";
            QTest::mouseClick(s.DBNavigator1->Button(nbDelete), Qt::LeftButton);
            QTest::mouseClick(s.DBNavigator1->Button(nbDelete), Qt::LeftButton);
            ASSERT_EQ(sh().recordCount(), 0);
            QTest::mouseClick(s.BitBtnUygula, Qt::LeftButton);
        }));
        EXPECT_EQ(D_Fatura->Seri_T.recordCount(), 0);
        EXPECT_EQ(h().state(), db::DataSetState::Edit) << "the invoice counts as changed";
        kaydet(f, QString());
    });
    EXPECT_EQ(kayitliSeriler(QStringLiteral("E-1")), QString());
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM FATURAHR")).toInt(), 1);
}

// The box ticked: Enter after a serial starts the next row in the serial
// column, up to the line's quantity; it stays ticked in the next dialog.
// Unticked with the barcode setting on, Enter moves down.
TEST_F(FaturaSeriTest, TheStoredBoxStartsTheNextRowOnEnterAndKeepsItsStateBetweenDialogs) {
    ayar("BARKOD_KUL", QStringLiteral("1"));
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        satir(f, QStringLiteral("KALEM"), QStringLiteral("2"));
        ASSERT_TRUE(seride(f, [&](TK_FatSeriF& s) {
            ASSERT_TRUE(s.CheckYENISATIR);
            EXPECT_EQ(s.CheckYENISATIR->text(), U("Seri Numarası girişinden sonra yeni satır ekle"));
            EXPECT_FALSE(s.CheckYENISATIR->isChecked());
            QTest::mouseClick(s.CheckYENISATIR, Qt::LeftButton, {}, QPoint(6, s.CheckYENISATIR->height() / 2));
            ASSERT_TRUE(s.CheckYENISATIR->isChecked());
            seriYaz(s, QStringLiteral("B1"), false);
            EXPECT_EQ(sh().state(), db::DataSetState::Insert) << "the next row is started";
            EXPECT_EQ(s.ZTRXDBGrid1->SelectedFieldName(), QStringLiteral("SERINO"));
            gridYaz(s.ZTRXDBGrid1, QStringLiteral("B2"));
            mesajlar.clear();
            gridTus(s.ZTRXDBGrid1, Qt::Key_Return);
            EXPECT_EQ(mesajlar, QStringList{U("Stok hareket miktarından daha fazla Seri No hareketi girilemez...")});
            EXPECT_EQ(seriler(sh()), (QStringList{QStringLiteral("B1"), QStringLiteral("B2")}));
            QTest::mouseClick(s.BitBtnUygula, Qt::LeftButton);
        }));
        EXPECT_EQ(seriler(D_Fatura->Seri_T), (QStringList{QStringLiteral("B1"), QStringLiteral("B2")}));
        ASSERT_TRUE(seride(f, [&](TK_FatSeriF& s) {
            EXPECT_TRUE(s.CheckYENISATIR->isChecked()) << "kept from the last dialog";
            QTest::mouseClick(s.CheckYENISATIR, Qt::LeftButton, {}, QPoint(6, s.CheckYENISATIR->height() / 2));
            sh().first();
            s.ZTRXDBGrid1->setFocus();
            s.ZTRXDBGrid1->SelectField(QStringLiteral("SERINO"));
            gridTus(s.ZTRXDBGrid1, Qt::Key_Return);
            EXPECT_EQ(m(sh(), "SERINO"), QStringLiteral("B2")) << "a barcode reader's Enter moves down";
            EXPECT_EQ(sh().state(), db::DataSetState::Browse);
            QTest::keyClick(&s, Qt::Key_Escape);
        }));
        ASSERT_TRUE(seride(f, [&](TK_FatSeriF& s) { EXPECT_FALSE(s.CheckYENISATIR->isChecked()); }));
    });
}

// "Toplu Seri No Girişi": the account and the line preset, the quantity the
// user's, the kind fixed by the side; the run obeys the line's rules.
TEST_F(FaturaSeriTest, TheBulkEntryIsPresetByTheInvoiceAndItsRunIsStoredWithIt) {
    const struct {
        const char *oge, *no, *tur, *kayit;
    } durumlar[] = {{"YurtiSat1", "T-1", "Çıkış", "AB0007:0,AB0008:0"},
                    {"AlFaturas2", "T-2", "Giriş", "AB0007:1,AB0008:1"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.oge);
        formda(d.oge, [&](TK_FaturaF& f) {
            cariSec(f, QStringLiteral("ALICI"));
            satir(f, QStringLiteral("KALEM"), QStringLiteral("5"));
            bool oto = false;
            ASSERT_TRUE(seride(f, [&](TK_FatSeriF& s) {
                ASSERT_TRUE(s.BitBtnOto->isEnabled());
                sonra([&] {
                    auto* o = testmodal::active<TK_SeriNoOtoF>();
                    if (!o) return;
                    oto = true;
                    QApplication::setActiveWindow(o);
                    EXPECT_TRUE(o->EditMiktar->isEnabled()) << "no quantity preset";
                    EXPECT_EQ(o->EditMiktar->text(), QStringLiteral("1"));
                    EXPECT_FALSE(o->ComboIslemTuru->isEnabled());
                    EXPECT_EQ(o->ComboIslemTuru->currentText(), U(d.tur));
                    EXPECT_EQ(o->EditCariKodu->text(), QStringLiteral("ALICI"));
                    EXPECT_EQ(o->EditStokKodu->text(), QStringLiteral("KALEM"));
                    EXPECT_EQ(o->EditStokAdi->text(), QStringLiteral("Kalem"));
                    o->EditSeriNo->setFocus();
                    QTest::keyClicks(o->EditSeriNo, QStringLiteral("AB0007"));
                    o->EditMiktar->selectAll();
                    QTest::keyClicks(o->EditMiktar, QStringLiteral("2"));
                    QTest::keyClick(o, Qt::Key_F2);
                    if (o->isVisible()) o->reject();
                });
                QTest::mouseClick(s.BitBtnOto, Qt::LeftButton);
                QApplication::setActiveWindow(&s);
                EXPECT_EQ(seriler(sh()), (QStringList{QStringLiteral("AB0007"), QStringLiteral("AB0008")}))
                    << mesajlar.join('|').toStdString();
                QTest::mouseClick(s.BitBtnUygula, Qt::LeftButton);
            }));
            EXPECT_TRUE(oto);
            kaydet(f, QString::fromLatin1(d.no));
        });
        EXPECT_EQ(kayitliSeriler(QString::fromLatin1(d.no)), QString::fromLatin1(d.kayit));
    }
}

// The brand and model columns offer what the service module's filler gives
// them; without it they offer nothing.
TEST_F(FaturaSeriTest, TheBrandAndModelColumnsOfferTheServiceModulesLists) {
    const QStringList markalar{U("Arçelik"), QStringLiteral("Vestel")}, modeller{QStringLiteral("A-10"),
                                                                                  QStringLiteral("V-20")};
    for (const bool kayitli : {false, true}) {
        SCOPED_TRACE(kayitli ? "registered" : "not registered");
        // the service module's filler as a stand-in: the lists into the columns of the fields it is given
        if (kayitli)
            MarkaModelDoldurucuKaydet([&](TZtGridKolonlari& Grid, const QString& Marka, const QString& Model) {
                for (int i = 0; i < Grid.KolonSayisi(); ++i) {
                    if (Grid.KolonAlani(i) == Marka) Grid.KolonPickListYap(i, markalar);
                    if (Grid.KolonAlani(i) == Model) Grid.KolonPickListYap(i, modeller);
                }
            });
        formda("YurtiSat1", [&](TK_FaturaF& f) {
            cariSec(f, QStringLiteral("ALICI"));
            satir(f, QStringLiteral("KALEM"), QStringLiteral("1"));
            ASSERT_TRUE(seride(f, [&](TK_FatSeriF& s) {
                seriYaz(s, QStringLiteral("C1"));
                TZTRXDBGrid* sg = s.ZTRXDBGrid1;
                // Alt+Down in each column opens its list
                const auto liste = [&](const char* Alan) {
                    sg->setFocus();
                    sg->SelectField(QString::fromLatin1(Alan));
                    gridTus(sg, Qt::Key_Down, Qt::AltModifier);
                    QStringList r;
                    for (QComboBox* c : sg->viewport()->findChildren<QComboBox*>(QStringLiteral("ZtPickList")))
                        if (c->isVisible()) {
                            for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
                            c->hidePopup();
                        }
                    // the open editor given up (the dialog's own Esc would close it)
                    if (QApplication::focusWidget() != sg) gridTus(sg, Qt::Key_Escape);
                    return r;
                };
                EXPECT_EQ(liste("MARKASI"), kayitli ? markalar : QStringList());
                EXPECT_EQ(liste("MODELI"), kayitli ? modeller : QStringList());
                QTest::mouseClick(s.BitBtnUygula, Qt::LeftButton);
            }));
        });
    }
}

} // namespace
