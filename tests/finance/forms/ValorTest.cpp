// The value-date reports: the computations as tables of cases without a
// form, then both forms from their menu items over a real year database
// (the rows listed and split, the grids' calculated columns from the
// form's values, the slider, an unreadable or negative rate refused).
#include "accounts/D_CariU.h"
#include "finance/D_CekSen.h"
#include "finance/forms/F_ValorU.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/ValorHesap.h"
#include "tests/finance/forms/FinansFormFixture.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {

using namespace finansfx;

TEST(ValorHesap, PresentValuesWithOptionDaysAndRate) {
    const struct {
        double gun, opsiyon, oran, beklenen;
    } cases[] = {{10, 15, 3, 1000}, {20, 15, 3, 1000 / 1.02}, {-20, 15, 3, 1000 * 1.02}, {0, 0, 3, 1000},
                 {30, 0, 0, 1000}};
    for (const auto& c : cases)
        EXPECT_NEAR(valor::PesinDeger(1000, c.gun, c.opsiyon, c.oran), c.beklenen, 1e-9) << c.gun;
}

TEST(ValorHesap, AveragesValueDatesAndTheBalanceDifference) {
    const QDate r(2026, 12, 1);
    const auto s = [](double t, double g) { return valor::Satir{t, g, t}; };
    const struct {
        const char* ad;
        valor::Tur tur;
        QList<valor::Satir> borc, alc;
        double bakiyeGunu;
        double borcOrt, alcOrt, fark;
    } cases[] = {
        {"30/0", valor::Tur::Cari, {s(1000, 30)}, {s(1000, 0)}, 60, 30, 0, -30},
        {"balance 50", valor::Tur::Cari, {s(1000, 10)}, {}, 60, 10, 0, 50},
        {"papers 45", valor::Tur::CekSenet, {s(1000, 30)}, {s(2000, 60)}, 0, 30, 60, 45},
        {"papers -40", valor::Tur::CekSenet, {s(500, 20)}, {s(500, -20)}, 0, 20, -20, -40},
    };
    for (const auto& c : cases) {
        const valor::Sonuc v = valor::Hesapla(c.borc, c.alc, r, c.tur, c.bakiyeGunu);
        EXPECT_DOUBLE_EQ(v.Borc.Ortalama, c.borcOrt) << c.ad;
        EXPECT_DOUBLE_EQ(v.Alacak.Ortalama, c.alcOrt) << c.ad;
        EXPECT_DOUBLE_EQ(v.BkyFark, c.fark) << c.ad;
    }
    const valor::Sonuc v = valor::Hesapla({s(1000, 30)}, {s(1000, 0)}, r, valor::Tur::Cari, 60);
    EXPECT_EQ(v.Borc.Valor, r.addDays(30));
    EXPECT_EQ(v.Alacak.Valor, r);
    // a half goes to the even neighbour
    const struct {
        QList<valor::Satir> rows;
        double ort, yuv;
    } yarim[] = {{{s(1, 12), s(1, 13)}, 12.5, 12}, {{s(1, 13), s(1, 14)}, 13.5, 14}};
    for (const auto& y : yarim) {
        const valor::Taraf t = valor::TarafHesapla(y.rows, r, false);
        EXPECT_DOUBLE_EQ(t.Ortalama, y.ort);
        EXPECT_DOUBLE_EQ(t.Yuvarlak, y.yuv);
    }
    const valor::Sonuc bos = valor::Hesapla({}, {}, r, valor::Tur::Cari, 60);
    EXPECT_FALSE(bos.Borc.Valor.isValid());
    EXPECT_EQ(bos.BkyFark, 0);
}

class ValorForm : public FinansFormTest {
protected:
    void SetUp() override {
        FinansFormTest::SetUp();
        ayar("PARA_SIMGE", "TL");
        ayar("CRTOPKD", "0");  // the currency side is left out after clearing
    }
    void cariHr(double kod, const char* tur, double tutar, int vadeGun, const char* dvzkul = "0",
                const char* hsisle = "0", bool vadesiz = false) {
        calistir(QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, CARIKODU, TARIHI, VADE, TUTAR_TURU, TUTAR, "
                                "IS_TURU, DVZKUL, DVZ_HSISLE) VALUES (?, 1, 'C1', ?, ?, ?, ?, 'Nakit', ?, ?)"),
                 {kod, bugun, vadesiz ? QVariant() : QVariant(bugun.addDays(vadeGun)), QString::fromLatin1(tur), tutar,
                  QString::fromLatin1(dvzkul), QString::fromLatin1(hsisle)});
    }
    void evrak(double kod, const char* tur, double tutar, int vadeGun, const char* teminat = "0") {
        calistir(QStringLiteral("INSERT INTO CEKSENET (BLCSKODU, EVRAK_TURU, EVRAK_DURUMU, EVRAK_NO, TARIHI, ODEME_GUNU, "
                                "KPBDVZ, KPB_TUTAR, DVZ_TUTAR, TEMINAT_MI) VALUES (?, ?, ?, ?, ?, ?, '1', ?, 0, ?)"),
                 {kod, U(tur), U("Portföy"), QStringLiteral("E%1").arg(kod), bugun.addDays(-10), bugun.addDays(vadeGun),
                  tutar, QString::fromLatin1(teminat)});
    }
    template <class T>
    void ac(const char* sinif, const std::function<void(T*)>& Is) {
        bool kosdu = false;
        testmodal::whenOpen<T>([&](T* f) {
            QApplication::setActiveWindow(f);
            Is(f);
            kosdu = true;
            if (f->isVisible()) f->close();
        });
        anamenu::FormuAc(QString::fromLatin1(sinif));
        EXPECT_TRUE(kosdu);
    }
};

TEST_F(ValorForm, TheMovementReportSplitsItsRowsAndTheGridFollowsTheFormsValues) {
    cariHr(1, "1", 1000, 30);
    cariHr(2, "0", 1000, 0);
    cariHr(3, "1", 500, 0, "1", "1");        // posted to the currency side: left out
    cariHr(4, "0", 300, 20, "0", "0", true);  // no due date: counts by its date
    ac<TVmenuf>("TVmenuf", [&](TVmenuf* v) {
        EXPECT_TRUE(ValorFormAcik);
        EXPECT_EQ(CSValorFormu, static_cast<ICSValorFormu*>(v));
        EXPECT_EQ(v->DateBAKIYE->Date(), bugun.addDays(60));
        tus(v->EditCARIKODU, Qt::Key_F2);
        EXPECT_EQ(D_Cari->Valor_DS.recordCount(), 3);
        EXPECT_DOUBLE_EQ(v->CalcBRCGUN->Value(), 30);
        EXPECT_DOUBLE_EQ(v->CalcALKSVD->Value(), 0);
        EXPECT_EQ(finansform::tarih(v->DateBRVLTR), bugun.addDays(30));
        EXPECT_DOUBLE_EQ(v->CalcBRTUT->Value(), 1000);
        EXPECT_DOUBLE_EQ(v->CalcALTUT->Value(), 1300);
        EXPECT_EQ(v->LabelBTR->text(), U("Alacak"));
        // the print row holds the boxes
        EXPECT_DOUBLE_EQ(f(v->Alt_T, "BORC_ORTGUN").asFloat(), 30);
        EXPECT_EQ(f(v->Alt_T, "BKY_BTR_VDSIZ").asString(), U("Alacak"));
        // the grid's columns from the form's rate and option days
        v->CalcVADE->SetValue(3);
        v->CalcOPSIYON->SetValue(15);
        tus(v->EditCARIKODU, Qt::Key_F2);
        ASSERT_TRUE(D_Cari->Valor_DS.locate(QStringLiteral("BLCHKODU"), 1.0));
        EXPECT_DOUBLE_EQ(f(D_Cari->Valor_DS, "VADEGUNU").asFloat(), 30);
        EXPECT_NEAR(f(D_Cari->Valor_DS, "PESINDEGERI").asFloat(), 1000 / 1.03, 1e-9);
        ASSERT_TRUE(D_Cari->Valor_DS.locate(QStringLiteral("BLCHKODU"), 4.0));
        EXPECT_DOUBLE_EQ(f(D_Cari->Valor_DS, "PESINDEGERI").asFloat(), 300);
        // the currency side ticked lists it too
        v->CheckDVZ->setChecked(true);
        tus(v->EditCARIKODU, Qt::Key_F2);
        EXPECT_EQ(D_Cari->Valor_DS.recordCount(), 4);
        // a negative rate is refused before listing
        v->CalcVADE->SetValue(-5);
        mesajlar.clear();
        tus(v->EditCARIKODU, Qt::Key_F2);
        EXPECT_EQ(mesajlar.value(0), U("Vade veya Opsiyon oranlarını kontrol ediniz..."));
    });
    EXPECT_FALSE(ValorFormAcik);
    EXPECT_EQ(CSValorFormu, nullptr);
}

TEST_F(ValorForm, ThePapersReportCountsOwnAgainstCustomerPapersAndLeavesGuaranteesOut) {
    evrak(1, "Kendi Çekim", 1000, 30);
    evrak(2, "Müşteri Senedi", 2000, 60);
    evrak(3, "Müşteri Çeki", 700, 5, "1");  // a guarantee
    ac<TK_CSValorF>("TK_CSValorF", [&](TK_CSValorF* v) {
        EXPECT_EQ(CSValorFormu, static_cast<ICSValorFormu*>(v));
        v->RadioVADE->SetItemIndex(0);
        tus(v->EditGLCRKODU, Qt::Key_F2);
        EXPECT_TRUE(v->Listelendi());
        EXPECT_EQ(D_CekSen->Valor_Ds.recordCount(), 2);
        EXPECT_DOUBLE_EQ(v->CalcBRCGUN->Value(), 30);
        EXPECT_DOUBLE_EQ(v->CalcALKSVD->Value(), 60);
        EXPECT_DOUBLE_EQ(v->CalcBKYKSVD->Value(), 45);
        // the slider: centred on the reference date, a move sets the balance date
        EXPECT_EQ(finansform::tarih(v->DateEdit2), bugun.addDays(-90));
        EXPECT_EQ(v->TrackBar1->value(), 90);
        v->TrackBar1->setValue(100);
        EXPECT_EQ(finansform::tarih(v->DateEdit1), bugun.addDays(10));
        // "Kendi Çekim" alone
        v->ComboEVRTR->setCurrentIndex(v->ComboEVRTR->findText(U("Kendi Çekim")));
        tus(v->EditGLCRKODU, Qt::Key_F2);
        EXPECT_EQ(D_CekSen->Valor_Ds.recordCount(), 1);
        // mode 1: no value dates
        v->RadioVADE->SetItemIndex(1);
        v->ComboEVRTR->setCurrentIndex(0);
        tus(v->EditGLCRKODU, Qt::Key_F2);
        EXPECT_FALSE(finansform::tarih(v->DateBRVLTR).isValid());
        EXPECT_TRUE(f(v->Alt_T, "BORC_VALORTRH").isNull());  // nor in the print row
        EXPECT_DOUBLE_EQ(v->CalcBRCGUN->Value(), 40);  // from each paper's own date
        // an unreadable rate: the message and no list open
        v->EditVadeOrani->setText(QStringLiteral("on"));
        mesajlar.clear();
        tus(v->EditGLCRKODU, Qt::Key_F2);
        EXPECT_EQ(mesajlar.value(0), U("Vade veya Opsiyon oranlarını kontrol ediniz..."));
        EXPECT_FALSE(D_CekSen->Valor_Ds.active());
        EXPECT_TRUE(v->isEnabled());
    });
    EXPECT_EQ(CSValorFormu, nullptr);
}

// The account search fills its box and lists; F4 and "Özel Rapor" preview
// the listed rows with the boxes of the listing, and refuse an empty list.
TEST_F(ValorForm, TheMovementReportSearchesItsAccountAndPrintsItsRowsWithTheBoxes) {
    Onizlemeler o(dir.path());
    Onizlemeler::Secim("VMenuFOZR.ini", "Dvalor.lrd");
    cariHr(1, "1", 1000, 30);
    cariHr(2, "0", 400, 0);
    calistir(QStringLiteral("UPDATE CARIHR SET CARIKODU='C2' WHERE BLCHKODU=2"));
    liste::secimler().CariAra = [](const QString&) { return liste::Secim{1, QStringLiteral("C1")}; };
    ac<TVmenuf>("TVmenuf", [&](TVmenuf* v) {
        // nothing listed yet: no print
        mesajlar.clear();
        tus(v->EditCARIKODU, Qt::Key_F4);
        EXPECT_EQ(mesajlar.value(0), U("Listelenmiş kayıt bulunamadı..."));
        v->OzelRaporOgeleri[1]->trigger();
        EXPECT_EQ(o.Sayi, 0);
        // the button beside the code: its tab, the code, a listing, the balance date again
        v->PageControl1->setCurrentIndex(1);
        v->DateBAKIYE->SetDate(bugun.addDays(5));
        QTest::mouseClick(v->Kartac, Qt::LeftButton);
        EXPECT_EQ(v->PageControl1->currentIndex(), 0);
        EXPECT_EQ(v->EditCARIKODU->text(), QStringLiteral("C1"));
        EXPECT_EQ(D_Cari->Valor_DS.recordCount(), 1);
        EXPECT_EQ(v->DateBAKIYE->Date(), bugun.addDays(60));
        EXPECT_EQ(finansform::tarih(v->DateEdit1), bugun.addDays(60));
        // F5 the same
        v->EditCARIKODU->clear();
        tus(v->EditOZEL_KODU, Qt::Key_F5);
        EXPECT_EQ(v->EditCARIKODU->text(), QStringLiteral("C1"));
        // F4: the fixed layout with the rows and the boxes
        tus(v->EditCARIKODU, Qt::Key_F4);
        ASSERT_EQ(o.Sayi, 1) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(o.Metin.contains(U("VALÖR HESAPLI CARİ HAREKET RAPORU"))) << o.Metin.toStdString();
        EXPECT_TRUE(o.Metin.contains(U("Borç Bilgileri"))) << o.Metin.toStdString();
        EXPECT_TRUE(o.Metin.contains(QStringLiteral("C1"))) << o.Metin.toStdString();
        EXPECT_FALSE(o.Metin.contains(QStringLiteral("C2"))) << o.Metin.toStdString();
        EXPECT_TRUE(o.Metin.contains(bugun.addDays(30).toString(QStringLiteral("dd.MM.yyyy")))) << o.Metin.toStdString();
        // "Özel Rapor" > "Önizleme Yap": the choice file's default
        EXPECT_TRUE(v->OzelRapor->isEnabled());
        EXPECT_EQ(v->OzelRaporOgeleri[1]->text(), U("Önizleme Yap"));
        v->OzelRaporOgeleri[1]->trigger();
        ASSERT_EQ(o.Sayi, 2) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(o.Metin.contains(U("Alacak Bilgileri"))) << o.Metin.toStdString();
        // an empty listing prints nothing
        v->EditCARIKODU->setText(QStringLiteral("YOK"));
        tus(v->EditCARIKODU, Qt::Key_F2);
        EXPECT_EQ(D_Cari->Valor_DS.recordCount(), 0);
        mesajlar.clear();
        v->OzelRaporOgeleri[1]->trigger();
        EXPECT_EQ(mesajlar.value(0), U("Listelenmiş kayıt bulunamadı..."));
        EXPECT_EQ(o.Sayi, 2);
    });
    liste::secimler() = {};
}

// "Kimden Geldi" and "Kime Gitti" each take the picked account from their
// own button, F5 fills neither; the papers print with the boxes, without
// value dates in mode 1.
TEST_F(ValorForm, ThePapersReportSearchesEachSideAndPrintsWithoutValueDatesInModeOne) {
    Onizlemeler o(dir.path());
    Onizlemeler::Secim("K_CSValorFOZR.ini", "ValorCEKSENET.lrd");
    hassasiyet::ModulKaydet(QStringLiteral("D_CekSen"), [](const QString& d) -> db::DataSet* {
        return d == QLatin1String("Valor_Ds") ? &D_CekSen->Valor_Ds : nullptr;
    });
    evrak(1, "Kendi Çekim", 1000, 30);
    evrak(2, "Müşteri Senedi", 2000, 60);
    calistir(QStringLiteral("UPDATE CEKSENET SET GD_CRKODU='C1' WHERE BLCSKODU=1"));
    calistir(QStringLiteral("UPDATE CEKSENET SET GL_CRKODU='C1' WHERE BLCSKODU=2"));
    liste::secimler().CariAra = [](const QString&) { return liste::Secim{1, QStringLiteral("C1")}; };
    ac<TK_CSValorF>("TK_CSValorF", [&](TK_CSValorF* v) {
        QTest::mouseClick(v->IQGrap5, Qt::LeftButton);
        EXPECT_EQ(v->EditGLCRKODU->text(), QStringLiteral("C1"));
        EXPECT_TRUE(v->EditGDCRKODU->text().isEmpty());
        EXPECT_TRUE(v->Listelendi());
        ASSERT_EQ(D_CekSen->Valor_Ds.recordCount(), 1);
        EXPECT_EQ(s(D_CekSen->Valor_Ds, "EVRAK_NO"), QStringLiteral("E2"));
        v->EditGLCRKODU->clear();
        QTest::mouseClick(v->IQGrap4, Qt::LeftButton);
        EXPECT_EQ(v->EditGDCRKODU->text(), QStringLiteral("C1"));
        ASSERT_EQ(D_CekSen->Valor_Ds.recordCount(), 1);
        EXPECT_EQ(s(D_CekSen->Valor_Ds, "EVRAK_NO"), QStringLiteral("E1"));
        // F5: a search and a listing, no box filled
        v->EditGDCRKODU->clear();
        const int n = v->FiltreSayisi;
        tus(v->EditEVRNO, Qt::Key_F5);
        EXPECT_TRUE(v->EditGLCRKODU->text().isEmpty());
        EXPECT_TRUE(v->EditGDCRKODU->text().isEmpty());
        EXPECT_EQ(v->FiltreSayisi, n + 1);
        EXPECT_EQ(D_CekSen->Valor_Ds.recordCount(), 2);
        // the balance date a week on: printed in mode 0 only
        const QString hafta = bugun.addDays(7).toString(QStringLiteral("dd.MM.yyyy"));
        v->TrackBar1->setValue(97);
        ASSERT_EQ(finansform::tarih(v->DateEdit1), bugun.addDays(7));
        tus(v->EditEVRNO, Qt::Key_F4);
        ASSERT_EQ(o.Sayi, 1) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(o.Metin.contains(U("ÇEK/SENET VALÖR HESAPLI RAPOR"))) << o.Metin.toStdString();
        EXPECT_TRUE(o.Metin.contains(QStringLiteral("E1")) && o.Metin.contains(QStringLiteral("E2")))
            << o.Metin.toStdString();
        EXPECT_FALSE(o.Metin.contains(hafta)) << o.Metin.toStdString();
        // mode 0, through the choice file's layout
        v->RadioVADE->SetItemIndex(0);
        tus(v->EditEVRNO, Qt::Key_F2);
        v->TrackBar1->setValue(97);
        v->OzelRaporOgeleri[1]->trigger();
        ASSERT_EQ(o.Sayi, 2) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(o.Metin.contains(hafta)) << o.Metin.toStdString();
    });
    liste::secimler() = {};
    hassasiyet::ModulSil(QStringLiteral("D_CekSen"));
}

} // namespace
