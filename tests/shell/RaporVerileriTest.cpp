// The main window's report vocabulary: the field list's data names and
// fields in order, the shipped designs naming only what it offers, the
// datasets behind the names (modules, open forms, the report values, the
// company) and the transport list's footer parameter.
#include "tests/shell/AnaFFixture.h"

#include "company/D_Sirket.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/ZrpDosya.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/RaporVerileri.h"
#include "shell/services/HataYakala.h"
#include "ui/forms/AcikFormlar.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QSet>
#include <QWidget>
#include <map>
#include <stdexcept>

// The transport slip list as the registry of open forms knows it.
class TF_NakliyeF : public QWidget {
    Q_OBJECT
public:
    // The memo carries an object name, so it can be found as a child of the form without knowing
    // the member.
    TF_NakliyeF() {
        Memo = new QPlainTextEdit(this);
        Memo->setObjectName(QStringLiteral("MemoALTBILGI"));
    }
    QPlainTextEdit* Memo;
};

namespace {

using ozelrapor::RaporVeriSetleri;

// The order of the rows matters: the field list is compared by position, and two checks further
// down pick entries by index.
TEST(RaporVerileri, TheFieldListHasTheThirtyNineDataNamesWithTheirFieldsInOrder) {
    // name, group, field count, first and last field
    const struct {
        const char *ad, *grup;
        int sayi;
        const char *ilk, *son;
    } beklenen[] = {
        {"FATURA", "FATURA", 98, "TARIHI", "TOPLAM_ISK_YZ_DVZ"},
        {"FATURAHAREKET", "FATURA", 69, "BLFHKODU", "DVZ_KDVDH_TOPLAM"},
        {"FATURAOZEL", "FATURA", 24, "KDV_ORAN", "KDV_TUTARI_20"},
        {"FATURASERINO", "FATURA", 18, "BLFHKODU", "STOK_ADI"},
        {"FATURAACIKLAMA", "FATURA", 1, "ACIKLAMA", "ACIKLAMA"},
        {"FATURAKUR", "FATURA", 3, "DVZBRM", "DVZ_SATIS"},
        {"IRSALIYE", "IRSALIYE", 80, "BLIRKODU", "TOPLAM_ISK_YZ_DVZ"},
        {"IRSALIYEHR", "IRSALIYE", 54, "BLIHKODU", "DVZ_STOK_ISK_TUTAR"},
        {"IRSALIYEOZEL", "IRSALIYE", 5, "KDV_ORAN", "YAZIILE_DVZ"},
        {"IRSALIYESERINO", "IRSALIYE", 18, "BLSHKODU", "STOK_ADI"},
        {"IRSALIYEACIKLAMA", "IRSALIYE", 1, "ACIKLAMA", "ACIKLAMA"},
        {"IRSALIYEKUR", "IRSALIYE", 3, "DVZBRM", "DVZ_SATIS"},
        {"TEKLIF", "TEKLIF", 71, "BLTKKODU", "TOPLAM_ISK_YZ_DVZ"},
        {"TEKLIFHR", "TEKLIF", 49, "BLTHKODU", "DVZ_STOK_ISK_TUTAR"},
        {"TEKLIFODEME", "TEKLIF", 5, "VADE", "TURU"},
        {"TEKLIFOZEL", "TEKLIF", 5, "KDV_ORAN", "YAZIILE_DVZ"},
        {"TEKLIFKUR", "TEKLIF", 3, "DVZBRM", "DVZ_SATIS"},
        {"SIPARIS", "SIPARIS", 72, "BLSPKODU", "TOPLAM_ISK_YZ_DVZ"},
        {"SIPARISHR", "SIPARIS", 49, "BLSHKODU", "DVZ_STOK_ISK_TUTAR"},
        {"SIPARISOZEL", "SIPARIS", 5, "KDV_ORAN", "YAZIILE_DVZ"},
        {"SIPARISKUR", "SIPARIS", 3, "DVZBRM", "DVZ_SATIS"},
        {"SENET", "SENET", 24, "ADI", "YAZI_ILE_BIRLESIK"},
        {"STOKETIKET", "ETIKET", 48, "BLSTKODU", "DEG_DKSF4"},
        {"CARIETIKET", "ETIKET", 36, "BLCRKODU", "ILCE2"},
        {"CARI", "CARI", 34, "BLCRKODU", "TC_KIMLIK_NO"},
        {"TOPLUTASIMA", "NAKLIYE", 62, "FIS_NO", "VD_NO"},
        {"NAKSEVKLIST", "NAKLIYE", 47, "BLNK_SVKODU", "MAZOT_YUZDESI"},
        {"NAKSEVKLISTALT", "NAKLIYE", 10, "TONAJ_BIRIM", "MAZOT_YUZDESI"},
        {"NAKSEVKSOFOR", "NAKLIYE", 16, "BLNK_SFKODU", "SOFOR_ADSOYAD_STR"},
        {"NAKSEVK", "NAKLIYE", 28, "BLNK_SVKODU", "DONUS_TAR"},
        {"NAKHARCAMA", "NAKLIYE", 16, "BLHARKODU", "GURUBU"},
        {"NAKHARCAMALISTEALT", "NAKLIYE", 7, "GURUBU", "BTR"},
        {"NAKHARCAMAALT", "NAKLIYE", 6, "COUNT", "BTR"},
        {"SIRKET", "GENEL", 47, "KURULUSTARIH", "TICARI_SICIL_NO"},
        {"SERVISDETAY", "SERVIS", 77, "BLSVKODU", "EKBILGI_4"},
        {"SERVISDETAYALT", "SERVIS", 4, "HESAP", "TUTARI"},
        {"AKTIFSTOK", "GENEL", 40, "BLSTKODU", "MODEL"},
        {"TAKSITHR", "TAKSIT", 17, "TARIHI", "BLCHKODU"},
        {"TAKSITHRRAPORU", "TAKSIT", 38, "CARIKODU", "ONAY_KODU"},
    };
    // The loop uses the same index for both lists, so a longer list would read past the end of the
    // table.
    ASSERT_EQ(RaporVeriSetleri().size(), 39);
    for (qsizetype i = 0; i < RaporVeriSetleri().size(); ++i) {
        const auto& v = RaporVeriSetleri()[i];
        const auto& b = beklenen[i];
        SCOPED_TRACE(b.ad);
        EXPECT_EQ(v.Ad, QLatin1String(b.ad));
        EXPECT_EQ(v.Grup, QLatin1String(b.grup));
        // A wrong count stops here. Since each expected count is at least 1, the first and last
        // field can be read below.
        ASSERT_EQ(v.Alanlar.size(), b.sayi);
        EXPECT_EQ(v.Alanlar.front(), QLatin1String(b.ilk));
        EXPECT_EQ(v.Alanlar.back(), QLatin1String(b.son));
        EXPECT_EQ(QSet<QString>(v.Alanlar.begin(), v.Alanlar.end()).size(), v.Alanlar.size()) << "a field twice";
    }
    // the two shared heads: the first 40 label fields and the first 20 dispatch list fields
    EXPECT_EQ(RaporVeriSetleri()[36].Alanlar, RaporVeriSetleri()[22].Alanlar.mid(0, 40));
    // Index 36 is AKTIFSTOK, whose 40 fields are the first 40 of the 48 in STOKETIKET at 22. Index
    // 29 is NAKSEVK, which shares its first 20 fields with NAKSEVKLIST at 26.
    EXPECT_EQ(RaporVeriSetleri()[29].Alanlar.mid(0, 20), RaporVeriSetleri()[26].Alanlar.mid(0, 20));

    // the lines: six parts each, the data names' blocks in this order, with their titles
    const QStringList l = ozelrapor::RaporAlanListesi();
    int aktif = 0;
    QStringList sira;
    for (const QString& s : l) {
        // Titles and switched-off fields both begin with two slashes and are not counted.
        if (s.isEmpty() || s.startsWith(QLatin1String("//"))) continue;
        ++aktif;
        // Each part is closed by a bar, the last one too, so six parts give six bars. Parts may be
        // empty, as in TAKSIT||TAKSITHR||VADE|Vadesi|.
        ASSERT_EQ(s.count(QLatin1Char('|')), 6) << s.toStdString();
        ASSERT_TRUE(s.endsWith(QLatin1Char('|'))) << s.toStdString();
        // Sections count from 0, so this is the third part: TAKSITHR in the line
        // TAKSIT||TAKSITHR||VADE|Vadesi|.
        const QString ad = s.section(QLatin1Char('|'), 2, 2);
        // A name is added when it differs from the one before it. A data name whose lines were
        // split into two blocks would therefore appear twice and break the count of 39.
        if (sira.isEmpty() || sira.back() != ad) sira << ad;
    }
    // This is also the sum of the field counts in the table: 213 for FATURA, 161 for IRSALIYE, 133
    // for TEKLIF, 129 for SIPARIS and 557 for the rest. A field added to one list needs its line
    // in the other.
    EXPECT_EQ(aktif, 1193);
    ASSERT_EQ(sira.size(), 39);
    for (int i = 0; i < 39; ++i) EXPECT_EQ(sira[i], QLatin1String(beklenen[i].ad));
    // Samples of exact lines: a title, full lines, switched-off fields, and lines with an empty
    // group title or caption.
    for (const char* s : {"//Fatura Bilgileri", "FATURA|Fatura Yazdırma|FATURAOZEL|Fatura Özel Bilgiler|YAZIILE|KPB Yazı ile|",
                          "IRSALIYE|İrsaliye Yazdırma|IRSALIYEOZEL|İrsaliye Özel Bilgiler|YAZIILE_DVZ|Döviz Yazı İle|",
                          "//FATURA|Fatura Yazdırma|FATURAHAREKET|Fatura Hareket Bilgileri|ISK_SNTT_CR||",
                          "//FATURA|Fatura Yazdırma|FATURAHAREKET|Fatura Hareket Bilgileri|ISK_SNTT_ST||",
                          "TAKSIT|Taksit Hareketleri|TAKSITHR|Taksit Hareket|TARIHI|İşlem Tarihi|",
                          "TAKSIT||TAKSITHR||VADE|Vadesi|",
                          "TAKSIT|Taksit Hareket Raporu|TAKSITHRRAPORU|Taksit Hareket Raporu|CARIKODU|Cr. Kodu|",
                          "GENEL|Genel Bilgiler|SIRKET|Şirket Bilgileri|KISAAD||", ""})
        EXPECT_TRUE(l.contains(QString::fromUtf8(s))) << s;
    // The footer test at the end of the file asks for this parameter by its name.
    EXPECT_EQ(ozelrapor::RaporParametreListesi().back(), QStringLiteral("NAKLIYEALTBILGI|Taşıma İrsaliyesi Alt Bilgi"));
}

TEST(RaporVerileri, EveryShippedDesignNamesOnlyDataNamesAndFieldsOfTheList) {
    // Fields by data name, so that each object of a design can be looked up directly.
    std::map<QString, QSet<QString>> alanlar;
    for (const auto& v : RaporVeriSetleri()) alanlar[v.Ad] = QSet<QString>(v.Alanlar.begin(), v.Alanlar.end());
    const QDir dir(QStringLiteral(LUMORA_DEFDIZAYN));
    const QStringList dosyalar = dir.entryList({"*.zrp"}, QDir::Files, QDir::Name);
    // Without this, a wrong folder would give an empty loop and a test that checks nothing.
    ASSERT_FALSE(dosyalar.isEmpty());
    for (const QString& n : dosyalar) {
        SCOPED_TRACE(n.toStdString());
        // Counts the objects tied to a dataset. A design that yields none fails below, which also
        // catches a file that loads as empty.
        int bagli = 0;
        for (auto& c : rapor::ZrpYukle(dir.filePath(n)))
            c->Walk([&](rapor::TRaporNesnesi& o) {
                const QString ds = o.HintDeger(QStringLiteral("DATASET"));
                const QString alan = o.HintDeger(QStringLiteral("DATAFIELD"));
                // Lines, labels and the like may name no dataset and are passed over.
                if (ds.isEmpty()) return;
                ++bagli;
                const auto it = alanlar.find(ds);
                // Inside the lambda a failed ASSERT leaves just this call, not the test. That is
                // enough to keep the lookup below from using the end iterator.
                ASSERT_NE(it, alanlar.end()) << o.Name.toStdString() << " " << ds.toStdString();
                // An object may be tied to a dataset without naming a field, and then the data
                // name alone is checked.
                if (!alan.isEmpty()) {
                    EXPECT_TRUE(it->second.contains(alan)) << ds.toStdString() << "." << alan.toStdString();
                }
            });
        EXPECT_GT(bagli, 0);
    }
}

// Asks the report component for datasets and parameters the way a report does. Modules and forms
// are registered by the tests with callbacks, and the datasets are told apart by their addresses,
// so they need no rows.
class RaporVeriAnaF : public anafx::AnaFTest {
protected:
    // The callbacks refer to the fixture and to local flags of the test, so they leave the shared
    // registries before either can be called again.
    void TearDown() override {
        for (const char* m : {"D_Fatura", "D_Nakliye"}) hassasiyet::ModulSil(QLatin1String(m));
        hata::FormKayitlariniTemizle();
        anafx::AnaFTest::TearDown();
    }
    db::DataSet* sor(const QString& ad) {
        // If the lookup left d untouched, the fixture's own address would come back and match no
        // expected value. A null result therefore proves that the component set it.
        db::DataSet* d = reinterpret_cast<db::DataSet*>(this);  // anything: the answer starts as none
        p->Ana->ZtRapor1->DoGetDataSet(ad, d);
        return d;
    }
    // A form whose openness the test sets, with its own datasets.
    void form(const char* ad, bool& acik, std::map<QString, db::DataSet*> veriler) {
        // The flag is held by reference, so a test can open the form later, while the map of
        // datasets is copied into the callback. A name that is not in the map gives null.
        hata::FormKaydet(QLatin1String(ad), {[&acik] { return acik; }, {}, {}, [veriler](const QString& b) {
                                                 const auto it = veriler.find(b);
                                                 return it == veriler.end() ? nullptr : it->second;
                                             }});
    }
    db::MemDataSet baslik, satirlar, liste, kart, sevk, harcama, sofor;
};

TEST_F(RaporVeriAnaF, TheDataNamesAnswerWithTheirModulesFormsReportValuesAndCompany) {
    // The component must already hold both lists when the main window is ready, with nothing set
    // by the test.
    EXPECT_EQ(p->Ana->ZtRapor1->FieldList, ozelrapor::RaporAlanListesi());
    EXPECT_EQ(p->Ana->ZtRapor1->ParametreList, ozelrapor::RaporParametreListesi());
    hassasiyet::ModulKaydet(QStringLiteral("D_Fatura"), [this](const QString& d) -> db::DataSet* {
        if (d == QLatin1String("Fatura_Ds")) return &baslik;
        // Makes one lookup fail, to show that the error ends in "no dataset" and does not reach
        // the report.
        if (d == QLatin1String("SeriHr_T")) throw std::runtime_error("kayıp");
        return nullptr;
    });
    hassasiyet::ModulKaydet(QStringLiteral("D_Nakliye"), [this](const QString& d) -> db::DataSet* {
        if (d == QLatin1String("Nakliye_Ds")) return &kart;
        if (d == QLatin1String("Sevk_Ds")) return &sevk;
        return nullptr;
    });
    bool fatura = false, nakliyeListe = false, nakliyeKart = false, harcamaListe = false, sevkKart = false;
    form("TK_FaturaF", fatura, {{"FaturaHr_T", &satirlar}});
    form("TF_NakliyeF", nakliyeListe, {{"RxTopluTasima", &liste}});
    // The card has no datasets of its own. While it is open, TOPLUTASIMA is answered by Nakliye_Ds
    // of the module.
    form("TK_NakliyeF", nakliyeKart, {});
    form("TF_NakHarcamaF", harcamaListe, {{"HarcamaAra_Q", &harcama}});
    form("TK_NakSevkF", sevkKart, {{"Sofor_DS", &sofor}});

    // The rows run in order and the forms they open stay open. TOPLUTASIMA shows the choice: null
    // with nothing open, although the module has Nakliye_Ds, then the list's dataset, then the
    // card's once both are open. For NAKSEVKSOFOR it is the other way round: the route list wins
    // over the dispatch card. FATURA needs no open form, but FATURAHAREKET does.
    const struct {
        const char* ne;
        std::function<void()> kur;
        const char* ad;
        db::DataSet* beklenen;
    } durumlar[] = {
        {"the invoice header from its module", [] {}, "FATURA", &baslik},
        {"lower case finds nothing", [] {}, "fatura", nullptr},
        {"an unknown name", [] {}, "YOK", nullptr},
        {"the lines while the invoice form is closed", [] {}, "FATURAHAREKET", nullptr},
        {"the lines of the open invoice form", [&] { fatura = true; }, "FATURAHAREKET", &satirlar},
        {"a lookup that fails gives none", [] {}, "FATURASERINO", nullptr},
        {"a module that is not there", [] {}, "CARI", nullptr},
        {"the report values", [] {}, "FATURAOZEL", &D_Genel->RxOzelDeger},
        {"the report values of orders", [] {}, "SIPARISOZEL", &D_Genel->RxOzelDeger},
        {"the company, whatever form prints", [] {}, "SIRKET", &D_Sirket->Sirket_Ds},
        {"the transport slips, nothing open", [] {}, "TOPLUTASIMA", nullptr},
        {"the transport slips, the list open", [&] { nakliyeListe = true; }, "TOPLUTASIMA", &liste},
        {"the transport slips, list and card open", [&] { nakliyeKart = true; }, "TOPLUTASIMA", &kart},
        {"the drivers of the dispatch card", [&] { sevkKart = true; }, "NAKSEVKSOFOR", &sofor},
        {"the dispatch card's dispatch", [] {}, "NAKSEVK", &sevk},
        {"the drivers from the route list, the card open too", [&] { harcamaListe = true; }, "NAKSEVKSOFOR", &harcama},
        {"the dispatch from the card, the route list open too", [] {}, "NAKSEVK", &sevk},
        {"the dispatch list is not open", [] {}, "NAKSEVKLIST", nullptr},
    };
    for (const auto& d : durumlar) {
        // The state is set before the question, since the answer depends on which forms are open
        // at that moment.
        d.kur();
        EXPECT_EQ(sor(QLatin1String(d.ad)), d.beklenen) << d.ne;
    }
    // Unknown names, closed forms and the lookup that threw must all pass without a word to the
    // user.
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(hatalar.isEmpty());
}

TEST_F(RaporVeriAnaF, TheCompanyNameStandsOnTheActiveCompanysRow) {
    TD_Sirket& s = *D_Sirket;
    s.Sirket_DB.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
    s.Sirket_DB.connect();
    // The active company is the middle one of three, so neither the first nor the last row can
    // pass by chance.
    for (int k : {1, 2, 3})
        s.Sirket_DB.execute(QStringLiteral("INSERT INTO SIRKET (BLSIRKETKODU, SIRKETKODU, KISAAD) VALUES (?, ?, ?)"),
                            {k, QStringLiteral("S%1").arg(k), QStringLiteral("Şirket %1").arg(k)});
    s.Sirket_DB.Transaction().commit();
    // The dataset is closed before its SQL is changed. The ordering makes company 1 the first row.
    s.Sirket_Ds.close();
    s.Sirket_Ds.setSql(QStringLiteral("SELECT * FROM SIRKET ORDER BY BLSIRKETKODU"));
    s.Sirket_Ds.open();
    // Stands on company 1, so the right answer needs a move to company 2.
    s.Sirket_Ds.first();
    const double once = SeciliSirketKodu;
    SeciliSirketKodu = 2;
    db::DataSet* d = sor(QStringLiteral("SIRKET"));
    // Put back before the ASSERT, which would leave the test on failure and keep company 2
    // selected for later tests.
    SeciliSirketKodu = once;
    ASSERT_EQ(d, &s.Sirket_Ds);
    // The answer is the shared dataset itself and not a copy, so the move to the company's row
    // shows in the field read here.
    EXPECT_EQ(d->fieldByName(QStringLiteral("KISAAD")).asString(), QStringLiteral("Şirket 2"));
}

TEST_F(RaporVeriAnaF, TheTransportFooterIsAnsweredOnlyWhileTheListIsShown) {
    // Hides the fixture's method of the same name and asks for a parameter. The text passed in
    // comes back unchanged when the component has no answer.
    auto sor = [this](const QString& ad, const QString& gelen) {
        QString v = gelen;
        QObject* c = nullptr;
        p->Ana->ZtRapor1->DoGetParam(c, ad, v);
        return v;
    };
    EXPECT_EQ(sor("NAKLIYEALTBILGI", "önceki"), "önceki") << "no list";
    TF_NakliyeF liste;
    acikform::Kaydet(&liste);
    // Being registered is not enough: the form must also be visible.
    EXPECT_EQ(sor("NAKLIYEALTBILGI", "önceki"), "önceki") << "the list made but not shown";
    liste.show();
    // The answer is a space followed by the memo's text. An empty memo therefore gives one space,
    // which differs from "not answered".
    EXPECT_EQ(sor("NAKLIYEALTBILGI", "önceki"), " ") << "an empty footer";
    liste.Memo->setPlainText(QStringLiteral("Teslimde ödenir"));
    EXPECT_EQ(sor("NAKLIYEALTBILGI", "önceki"), " Teslimde ödenir");
    // Other parameter names keep their value even while the list is shown.
    EXPECT_EQ(sor("MUSTERI", "önceki"), "önceki");
    EXPECT_EQ(sor("PAKETTOPLAMI", ""), "");
}

} // namespace

#include "RaporVerileriTest.moc"
