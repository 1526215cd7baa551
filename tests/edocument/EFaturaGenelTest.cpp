// The older "Invoices" text: written from memory datasets of its data
// contract, its own reads answered by a memory source, the text parsed back.
#include "core/data/ZtAdQuery.h"
#include "edocument/EFaturaGenelU.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "tests/support/GenelDbTest.h"

#include <QDomDocument>
#include <QFile>
#include <functional>
#include <map>

namespace {

// The path is joined at compile time, so LUMORA_SOURCE_DIR must be a string literal. SetUp hands
// this file to the builder for each test; only the failure test swaps it for a path that does not
// exist, and then puts it back.
const char* const kKodListesi = LUMORA_SOURCE_DIR "/shell/generaldata/CommonData/INT_UNIT_CODE.XML";

// Decodes a narrow literal as UTF-8. Texts with Turkish letters need this, because fromLatin1,
// which serves for the column names, would turn each such letter into two wrong characters.
QString U(const char* s) { return QString::fromUtf8(s); }

// Columns as "NAME" (text), "NAME:f" (number), "NAME:i" (integer), "NAME:d" (date).
void yapi(db::DataSet& d, const char* kolonlar) {
    // The column lists below are adjacent literals that the compiler joins into one string, so
    // each piece has to end with its comma; without it the last name of one piece and the first
    // name of the next would become one column. Empty parts are skipped, so a doubled or trailing
    // comma adds no column.
    for (const QString& k : QString::fromLatin1(kolonlar).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList p = k.trimmed().split(QLatin1Char(':'));
        // value(1) gives an empty string when the name has no suffix, where p[1] would be out of
        // range. The empty string, like any suffix other than f, i and d, then falls through to
        // the text type.
        const QString tur = p.value(1);
        const db::FieldType t = tur == QLatin1String("f")   ? db::FieldType::Float
                                : tur == QLatin1String("i") ? db::FieldType::Integer
                                : tur == QLatin1String("d") ? db::FieldType::Date
                                                            : db::FieldType::String;
        // Only text columns take a size. The longest text the tests store is the 120-character
        // title in the recipient test, which fits in 200.
        d.addField(p[0], t, t == db::FieldType::String ? 200 : 0);
    }
    d.open();
}
using Satir = std::map<QString, QVariant>;
// Appends one row and posts it. Fields are set by name in the map's sorted key order, not in the
// order written at the call, so no value may depend on another being set first. Columns that s
// does not name are left as append made them.
void ekle(db::DataSet& d, const Satir& s) {
    d.append();
    for (const auto& [k, v] : s) d.fieldByName(k).setValue(v);
    d.post();
}
// Changes the current row only, so the cursor decides which record is hit. Callers with several
// rows, or with a table that a run has just walked through, move to the right row first.
void degistir(db::DataSet& d, const Satir& s) {
    d.edit();
    for (const auto& [k, v] : s) d.fieldByName(k).setValue(v);
    d.post();
}
// The rows of kaynak that pass the filter, in a table of their own.
std::unique_ptr<db::DataSet> suz(db::DataSet& kaynak, const std::function<bool(db::DataSet&)>& uyar) {
    // The result is a separate table owned by the caller. The builder can move through it or drop
    // it without touching the rows that the test goes on to edit.
    auto t = std::make_unique<TZtMemoryData>();
    t->copyStructure(kaynak);
    t->open();
    // The scan uses kaynak's own cursor and leaves it at the end. A test that edits a source table
    // after a run therefore has to call first() or last() on it before degistir.
    for (kaynak.first(); !kaynak.eof(); kaynak.next()) {
        if (!uyar(kaynak)) continue;
        t->append();
        // Values are copied by position, which holds because copyStructure took the columns from
        // this same kaynak.
        for (int i = 0; i < kaynak.fieldCount(); ++i) t->field(i).setValue(kaynak.field(i).value());
        t->post();
    }
    // The appends leave the cursor on the last copied row; going back to the first lets the reader
    // start without moving it. When nothing passed the filter, the caller gets an open table with
    // no rows, not a null pointer.
    t->first();
    return t;
}
// The comparison is between QVariants, so v should have the type the column holds. The filters
// below pass a QString for a text column each time.
bool esit(db::DataSet& d, const char* n, const QVariant& v) { return d.fieldByName(QLatin1StringView(n)).value() == v; }
// Record codes sit in float columns here while the builder asks with qint64 keys. The cast makes
// the two comparable, and a double holds whole numbers exactly up to 2^53, far above the codes
// used in these tests.
qint64 k(db::DataSet& d, const char* n) { return qint64(d.fieldByName(QLatin1StringView(n)).asFloat()); }

// The builder's own reads, answered from memory tables.
class BellekKaynagi : public TEFaturaXMLKaynagi {
public:
    // Builds the default world for a run. The settings row carries only the ÖTV tax code and
    // leaves its integer switches unset, so each optional note or field appears only after a test
    // turns its switch on. The tables from stok down to bakiye get columns but no rows; tests add
    // the rows they need.
    BellekKaynagi() {
        yapi(ayar, "VERGIKODU_OTV,EKLE_ACIKLAMA_2:i,EKLE_SAHISFRM_UNVAN:i,EKLE_ACIK_ADRES:i,OPS_YAZI_ILE:i,HRK_ACIKLAMA:i,"
                   "DISMODUL_BILG_GONDER:i,EKLE_CARI_BAKIYE:i,VADE_EKLE:i,HRK_SERINO:i,TEDARIKCI_STKKODU_EKLE:i");
        ekle(ayar, {{QStringLiteral("VERGIKODU_OTV"), QStringLiteral("0071")}});
        yapi(ulke, "GRUP_ADI,ACIKLAMA");
        // The list spells the country in capitals while the customer card says "Türkiye". The
        // domestic cases thus also show that the lookup bridges the difference in case, dotted İ
        // included.
        ekle(ulke, {{QStringLiteral("GRUP_ADI"), U("TÜRKİYE")}, {QStringLiteral("ACIKLAMA"), QStringLiteral("TR")}});
        yapi(birim, "BIRIMI,INT_BIRIM_KODU");
        // Adet is listed here as NIU, yet the line test expects C62 for it, whereas Kg comes out
        // as the KGM listed. Changing this row alone should not be expected to change the unit
        // written for Adet.
        ekle(birim, {{QStringLiteral("BIRIMI"), QStringLiteral("Adet")}, {QStringLiteral("INT_BIRIM_KODU"), QStringLiteral("NIU")}});
        ekle(birim, {{QStringLiteral("BIRIMI"), QStringLiteral("Kg")}, {QStringLiteral("INT_BIRIM_KODU"), QStringLiteral("KGM")}});
        yapi(program, "PRBRHASSAS:i,DVZHASSAS:i,KUR_HASS:i,STOKFIYAT_HAS:i,YENITL_SIMGESI:i,PARA_SIMGESI,DVZKUL");
        // TL is the symbol that the amount in words and the balance note are later checked for.
        // The other values are number precisions and switches, kept plain so that expected amounts
        // can be worked out by hand.
        ekle(program, {{QStringLiteral("PRBRHASSAS"), 2}, {QStringLiteral("DVZHASSAS"), 2}, {QStringLiteral("KUR_HASS"), 4},
                       {QStringLiteral("STOKFIYAT_HAS"), 2}, {QStringLiteral("YENITL_SIMGESI"), 0},
                       {QStringLiteral("PARA_SIMGESI"), QStringLiteral("TL")}, {QStringLiteral("DVZKUL"), QStringLiteral("0")}});
        yapi(stok, "BLKODU:f,GTIP_NO,RAF");
        yapi(opsAlan, "ALAN_ADI,ALAN_ADI_XML,HASSASIYET:i,MODUL_KODU");
        yapi(faturaKopya, "BLKODU:f,OZEL_KOD,ORAN:f");
        yapi(hrKopya, "BLKODU:f,RENK,BEDEN");
        yapi(aciklama, "BAG_NO,BLHRKODU:f,ACIKLAMA");
        yapi(seri, "BLFTKODU:f,BLFHKODU:f,SERINO,MIKTARI:f,SON_KULLANMA_TARIHI:d");
        yapi(irsSiparis, "BLIRKODU:f,BLKODU:f,EVRAK_NO,TARIHI:d");
        yapi(bakiye, "HESAP,BTUT:f,ATUT:f");
    }
    // The filter that accepts each row makes suz a plain copy. The settings are copied anew at
    // each call, so a switch changed between two runs is seen by the second.
    std::unique_ptr<db::DataSet> EBelgeAyari() override { return suz(ayar, [](db::DataSet&) { return true; }); }
    std::unique_ptr<db::DataSet> Ulkeler() override { return suz(ulke, [](db::DataSet&) { return true; }); }
    std::unique_ptr<db::DataSet> Birimler() override { return suz(birim, [](db::DataSet&) { return true; }); }
    std::unique_ptr<db::DataSet> ProgramAyari() override { return suz(program, [](db::DataSet&) { return true; }); }
    std::unique_ptr<db::DataSet> Stok(qint64 BlKodu) override {
        // Each request is recorded, including one that finds no card, so a test can count how
        // often the builder reads stock cards.
        stokIstekleri << BlKodu;
        // The lambda holds BlKodu by reference. That is enough because suz finishes filtering
        // before this method returns; a filter kept for later would need a copy.
        return suz(stok, [&](db::DataSet& d) { return k(d, "BLKODU") == BlKodu; });
    }
    std::unique_ptr<db::DataSet> OpsiyonelAlanlar(const QString& ModulKodu) override {
        return suz(opsAlan, [&](db::DataSet& d) { return esit(d, "MODUL_KODU", ModulKodu); });
    }
    std::unique_ptr<db::DataSet> Fatura(qint64 BlKodu) override {
        return suz(faturaKopya, [&](db::DataSet& d) { return k(d, "BLKODU") == BlKodu; });
    }
    std::unique_ptr<db::DataSet> FaturaHr(qint64 BlKodu) override {
        return suz(hrKopya, [&](db::DataSet& d) { return k(d, "BLKODU") == BlKodu; });
    }
    QString KucukSimge(const QString& DovizBirimi) override {
        // Only USD has a small unit here; other currencies get an empty string.
        return DovizBirimi == QLatin1String("USD") ? QStringLiteral("Cent") : QString();
    }
    std::unique_ptr<db::DataSet> CariBakiye(qint64, int, int, bool DovizKullan) override {
        // The customer and the two integers are ignored, so the test's rows answer for any
        // customer. Without DovizKullan only the KPB row is returned; with it, all rows are.
        return suz(bakiye, [&](db::DataSet& d) { return DovizKullan || esit(d, "HESAP", QStringLiteral("KPB")); });
    }
    std::unique_ptr<db::DataSet> IrsaliyeSiparisi(qint64 BlIrKodu) override {
        return suz(irsSiparis, [&](db::DataSet& d) { return k(d, "BLIRKODU") == BlIrKodu; });
    }
    QString TedarikciStokKodu(qint64 S, qint64 C) override {
        // The pair 7 and 3 matches the fixture's defaults: satir writes stock code 7 and the
        // invoice has customer code 3. "MUS-7" in the output therefore shows that both codes
        // arrive, and in this order.
        return S == 7 && C == 3 ? QStringLiteral("MUS-7") : QString();
    }
    std::unique_ptr<db::DataSet> HareketAciklamalari(qint64 F, qint64 H) override {
        // Line descriptions are keyed by a text and a number: invoice 5 gives "FAT_5", and the
        // line code must match as well. A row with only one of the two right is not returned.
        const QString bag = QStringLiteral("FAT_") + QString::number(F);
        return suz(aciklama, [&](db::DataSet& d) { return esit(d, "BAG_NO", bag) && k(d, "BLHRKODU") == H; });
    }
    std::unique_ptr<db::DataSet> SeriNolari(qint64 F, qint64 H) override {
        // Serial numbers need both the invoice code and the line code to match, for example 5 and
        // 11 for the fixture's first line.
        return suz(seri, [&](db::DataSet& d) { return k(d, "BLFTKODU") == F && k(d, "BLFHKODU") == H; });
    }

    // Public so that tests can fill and edit the tables directly. The methods read them at call
    // time, so a change takes effect at the next read without building the source again.
    TZtMemoryData ayar, ulke, birim, program, stok, opsAlan, faturaKopya, hrKopya, aciklama, seri, irsSiparis, bakiye;
    QList<qint64> stokIstekleri;
};

// The company's columns. SetUp fills only five of them and leaves the web address, phone and the
// like unset, which the first test uses to check that check mode writes empty elements for them
// and gives no message.
const char* const kSirket = "VERGI_NO,TC_KIMLIK_NO,MERSIS_NO,TICARI_SICIL_NO,TICARI_UNVANI,YETKILISI,WEB,ILI,ILCESI,TEL1,"
                            "FAX,EMAIL,VERGI_DAIRESI";
// Most amounts come in pairs, _KPB for the local currency and _DVZ for the foreign one. SetUp
// fills only local ones, so a test that turns DOVIZ_KULLAN on has to supply the _DVZ values it
// checks.
const char* const kFatura =
    "BLKODU:f,BLCRKODU:f,FATURA_NO,TARIHI:d,VADESI:d,FATURA_DURUMU:i,DOVIZ_KULLAN:i,DOVIZ_BIRIMI,IHRAC_KAYDI:i,ACIKLAMA_2,"
    "EFATURA_HESAP:i,EFATURA_TURU:i,EFATURA_SENARYO:i,EFATURA_TIPI,EFATURA_GONDTIPI:i,EFATURA_ETICARET:i,"
    "EFATURA_ODEME_TURU,EFATURA_ODEME_TURU_DIGER,EFATURA_ARACI_FIRMA,EFATURA_SITE_ADI,EFATURA_TFIRMA_ADI,"
    "EFATURA_TFIRMA_VKN,EFATURA_SGK_FATURA_TIPI,EFATURA_SGK_DONEM_BSL:d,EFATURA_SGK_DONEM_BTS:d,EFATURA_SGK_MKL_KODU,"
    "EFATURA_SGK_MKL_ADI,EFATURA_SGK_DOSYA_NO,EFATURA_UYRUK,EFATURA_PASAPORT_NO,EFATURA_PASAPORT_TARIHI:d,"
    "EFATURA_ARCKRM_VERGINO,EFATURA_ARCKRM_UNVANI,EFATURA_BEDELSIZ:i,ISK_KUL_CARI:i,ISK_KUL_1:i,ISK_KUL_2:i,ISK_KUL_3:i,"
    "ISK_KUL_STOK:i,TOPLAM_ALT_DVZ:f,TOPLAM_ALT_KPB:f,TOPLAM_ARA_DVZ:f,TOPLAM_ARA_KPB:f,TOPLAM_GENEL_DVZ:f,"
    "TOPLAM_GENEL_KPB:f,YUVARLAMA_DVZ:f,YUVARLAMA_KPB:f,TEVKIFAT_TUTARI_DVZ:f,TEVKIFAT_TUTARI_KPB:f,TOPLAM_ISK_DVZ:f,"
    "TOPLAM_ISK_KPB:f,TOPLAM_KDV_DVZ:f,TOPLAM_KDV_KPB:f,TOPLAM_OTV_DVZ:f,TOPLAM_OTV_KPB:f,TOPLAM_OIV_DVZ:f,"
    "TOPLAM_OIV_KPB:f";
// Columns of one invoice line. As in the header, amounts exist in a local and a foreign form;
// satir fills the local ones, and discounts, ÖTV, withholding and delivery data stay unset until a
// test gives them.
const char* const kSatir =
    "BLKODU:f,SIRA_NO:i,BIRIMI,MIKTARI:f,KPB_IND_TUTAR:f,DVZ_IND_TUTAR:f,KPB_ARA_TUTAR:f,DVZ_ARA_TUTAR:f,"
    "ISK_TUTAR_CARI:f,ISK_TUTAR_1:f,ISK_TUTAR_2:f,ISK_TUTAR_3:f,ISK_TUTAR_STOK:f,ISK_OZEL:f,ISK_TUTAR_CARI_DVZ:f,"
    "ISK_TUTAR_1_DVZ:f,ISK_TUTAR_2_DVZ:f,ISK_TUTAR_3_DVZ:f,ISK_TUTAR_STOK_DVZ:f,ISK_OZEL_DVZ:f,ISK_ORAN_CARI:f,"
    "ISK_ORAN_1:f,ISK_ORAN_2:f,ISK_ORAN_3:f,ISK_ORAN_STOK:f,OTVLI_TOPLAM:f,OTVLI_TOPLAM_DVZ:f,KDV_ORANI:f,OTV_ORANI:f,"
    "OTV_TUTARI:f,OTV_TUTARI_DVZ:f,OIV_ORANI:f,OIV_TUTARI:f,OIV_TUTARI_DVZ:f,TEVKIFAT_ORANI_1:i,TEVKIFAT_ORANI_2:i,"
    "TEVKIFAT_KODU,ISTISNA_KODU,KPB_FIYATI:f,KPB_KDV_HARICFY:f,DVZ_KDV_HARICFY:f,STOK_ADI,STOKKODU,BLSTKODU:f,"
    "EFATURA_TESLIM_ULKE,EFATURA_TESLIM_IL,EFATURA_TESLIM_ILCE,EFATURA_TESLIM_SARTI,EFATURA_TASIMA_SEKLI,"
    "EFATURA_TASIMA_KAP_CINSI,EFATURA_TASIMA_KAP_NOSU,EFATURA_TASIMA_KAP_ADEDI:f";
// The customer card's columns. They hold both ways of naming a recipient, a company title with a
// tax number or a person's names with an identity number, and the recipient test switches between
// them by overlaying values.
const char* const kCari = "VERGI_NO,TC_KIMLIK_NO,TICARI_UNVANI,ADI,SOYADI,ADI_SOYADI,EFATURA_GERCEK_KISI:i,WEB,ULKESI_1,"
                          "ILI_1,ILCESI_1,ADRESI_1,EFATURA_ADR_ICNO,EFATURA_ADR_CADDE,EFATURA_ADR_BINAADI,EFATURA_ADR_DISNO,"
                          "EFATURA_ADR_PKODU,EFATURA_ADR_KOY,EFATURA_ADR_MAHALLE,EFATURA_ADR_BLOKADI,EFATURA_ADR_ID,TEL1,"
                          "FAKS,E_MAIL,VERGI_DAIRESI";

// Starts each test with a consistent local-currency sale of 100 plus 20 VAT, 120 in all, but with
// no lines. A test adds lines with satir, changes rows with degistir, runs uret, and reads the
// result through ErrorList and the parsed text. A run without satir gives the line-count message,
// which only the layout test wants.
class EFaturaGenel : public testdb::GenelDbTest {
protected:
    void SetUp() override {
        GenelDbTest::SetUp();
        x.Kaynak = &kaynak;
        x.KodListesiDosyasi = QString::fromLatin1(kKodListesi);
        yapi(sirket, kSirket);
        ekle(sirket, {{"VERGI_NO", QStringLiteral("1234567801")}, {"TICARI_UNVANI", U("Lumora Deneme A.Ş.")},
                      {"ILI", U("İstanbul")}, {"ILCESI", U("Kadıköy")}, {"VERGI_DAIRESI", U("Kadıköy")}});
        yapi(fatura, kFatura);
        // The totals agree with one default line: 100 before tax, 20 VAT, 120 to pay. Code 5 and
        // customer 3 are the keys that the source's filters are matched against.
        ekle(fatura, {{"BLKODU", 5}, {"BLCRKODU", 3}, {"FATURA_NO", QStringLiteral("A2026000001")},
                      {"TARIHI", QDate(2026, 12, 1)}, {"EFATURA_TURU", 1}, {"EFATURA_SENARYO", 1},
                      {"EFATURA_TIPI", QStringLiteral("SATIS")}, {"TOPLAM_ALT_KPB", 100}, {"TOPLAM_ARA_KPB", 100},
                      {"TOPLAM_KDV_KPB", 20}, {"TOPLAM_GENEL_KPB", 120}});
        yapi(satirlar, kSatir);
        yapi(kdv, "KDV_MATRAHI:f,KDV_TUTARI:f,KDV_ORANI:f");
        // One VAT row that fits the default line, 20 on a base of 100. Tests that use exempt lines
        // or foreign currency empty or change it themselves.
        ekle(kdv, {{"KDV_MATRAHI", 100}, {"KDV_TUTARI", 20}, {"KDV_ORANI", 20}});
        yapi(cari, kCari);
        cariYaz({});
        yapi(disModul, "MODUL,MODUL_ADI,EVRAK_NO,TARIHI:d,BLKODU:f,BLDMKODU:f");
        yapi(doviz, "DOVIZ_SIMGESI,DOVIZ_BIRIMI");
        ekle(doviz, {{"DOVIZ_SIMGESI", QStringLiteral("$")}, {"DOVIZ_BIRIMI", QStringLiteral("USD")}});
        yapi(kur, "DOVIZ_SATIS:f");
        // The rate is chosen to divide evenly: the currency test's VAT row of 65 and 13 becomes 2
        // and 0.4.
        ekle(kur, {{"DOVIZ_SATIS", 32.5}});
    }
    // The customer card, a company in Ankara unless ek says otherwise.
    void cariYaz(const Satir& ek) {
        // Emptying first keeps the card at exactly one row however often a test calls this, so
        // values from an earlier case cannot linger.
        cari.emptyDataSet();
        Satir t{{"VERGI_NO", QStringLiteral("9876543210")}, {"TICARI_UNVANI", U("Alıcı Gıda Ltd.")},
                {"ULKESI_1", U("Türkiye")}, {"ILI_1", QStringLiteral("Ankara")}, {"ILCESI_1", U("Çankaya")},
                {"VERGI_DAIRESI", U("Çankaya")}};
        // Values in ek replace the defaults of the same name. A default is taken away by giving an
        // empty string, as the cases for a person do with VERGI_NO.
        for (const auto& [a, v] : ek) t[a] = v;
        ekle(cari, t);
    }
    // A line of 100 at VAT 20 and the given values.
    void satir(const Satir& s = {}) {
        Satir t{{"BLKODU", satirlar.recordCount() + 11}, {"SIRA_NO", satirlar.recordCount() + 1},
                {"BIRIMI", QStringLiteral("Adet")}, {"MIKTARI", 1}, {"KPB_IND_TUTAR", 100}, {"KPB_ARA_TUTAR", 100},
                {"KDV_ORANI", 20}, {"KPB_FIYATI", 120}, {"KPB_KDV_HARICFY", 100}, {"STOK_ADI", QStringLiteral("Defter")},
                {"STOKKODU", QStringLiteral("S1")}, {"BLSTKODU", 7}};
        for (const auto& [a, v] : s) t[a] = v;
        ekle(satirlar, t);
    }
    // One run of the builder over the fixture's tables. Linked documents are passed only on
    // request; otherwise the pointer is null, even if disModul has rows. Results stay in x until
    // the next run, so they have to be checked before calling this again.
    void uret(TEFaturaXMLType tur = efxmlCheck, bool baglanti = false) {
        x.ExportXML(&sirket, &fatura, &satirlar, &kdv, &cari, baglanti ? &disModul : nullptr, &doviz, &kur, &genel, tur);
    }
    // Joins the messages so that a check against an empty string prints their text when it fails.
    QString hatalar() const { return x.ErrorList().join(QLatin1Char('\n')); }
    QDomElement kok() {
        // Parses the current text again at each call. An element taken before a later uret still
        // shows the older text, so look it up again after each run. Text that is not well formed
        // fails the test with the parser's message, and the root returned is then null.
        belge = QDomDocument();
        QString hata;
        EXPECT_TRUE(belge.setContent(x.GetDTPXML(), &hata)) << hata.toStdString();
        return belge.documentElement();
    }
    // The first element on the path ("Invoice/InvoiceInfo/LineCount"); null when none.
    QDomElement yol(const QString& p, QDomElement e = {}) {
        // A null e counts as not given, so a search below an element that was not found starts at
        // the root instead. Paths are relative to the root Invoices, which is why they begin with
        // "Invoice".
        if (e.isNull()) e = kok();
        // Once a step finds nothing, the further steps on the null element give null too, so a
        // long path needs no check in between.
        for (const QString& ad : p.split(QLatin1Char('/'))) e = e.firstChildElement(ad);
        return e;
    }
    // A missing element and an empty one both give an empty text. Where the difference matters,
    // the tests ask yol(...).isNull() instead.
    QString deger(const QString& p) { return yol(p).text(); }
    // Texts of every element named ad under e, in document order.
    static QStringList hepsi(const QDomElement& e, const QString& ad) {
        QStringList r;
        // elementsByTagName looks at all depths below e, unlike yol, which goes through direct
        // children. Asking for "Note" on the whole invoice therefore also collects the notes
        // inside lines.
        const QDomNodeList l = e.elementsByTagName(ad);
        for (int i = 0; i < l.size(); ++i) r << l.at(i).toElement().text();
        return r;
    }
    // Makes a Satir from plain literals, for the case tables and for degistir. When a name occurs
    // twice, the last value stays.
    static Satir S(std::initializer_list<std::pair<const char*, QVariant>> l) {
        Satir s;
        for (const auto& [a, v] : l) s[QString::fromLatin1(a)] = v;
        return s;
    }

    // Declared before x, which holds a pointer to it: members are destroyed in reverse order, so
    // the source outlives the builder.
    BellekKaynagi kaynak;
    TEFaturaXML x;
    TZtMemoryData sirket, fatura, satirlar, kdv, cari, disModul, doviz, kur;
    QDomDocument belge;
};

using testdb::GenelDbTest;

TEST_F(EFaturaGenel, LayoutEscapingAndTheLineCountMessage) {
    // Clears any file left at this path; the check near the end that check mode writes no file
    // would mean nothing otherwise.
    QFile::remove(x.XMLDosyasi());
    // The value packs the escaping rules into one field. Text that already looks escaped is
    // escaped again, so "&amp;" becomes "&amp;amp;", and CR LF, a lone CR and a lone LF each
    // become one space.
    degistir(cari, S({{"WEB", U("a&b \"c\" 'd' <e> &amp;\r\nf\rg\nh")}}));
    uret();
    const QStringList& l = x.XMLList();
    // Fatal, because the fixed indexes below would read past the end of a shorter list.
    ASSERT_GE(l.size(), 4);
    EXPECT_EQ(l.first(), QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    EXPECT_EQ(l[1], QStringLiteral("\t<Invoices>"));
    EXPECT_EQ(l[2], QStringLiteral("\t\t<Version>2.1</Version>"));
    EXPECT_EQ(l.last(), QStringLiteral("\t</Invoices>"));
    EXPECT_TRUE(l.contains(QStringLiteral("\t\t\t\t<WebURL>a&amp;b &quot;c&quot; &apos;d&apos; &lt;e&gt; &amp;amp; f g h</WebURL>")));
    // no lines: the message, no element; check mode still closes the text
    EXPECT_EQ(x.ErrorList(), QStringList{U("Fatura Hareket - Hareket Sayısı")});
    EXPECT_TRUE(yol(QStringLiteral("Invoice/InvoiceInfo/LineCount")).isNull());
    EXPECT_EQ(deger(QStringLiteral("Invoice/InvoiceInfo/IssueDate")), QStringLiteral("2026-12-01"));
    EXPECT_EQ(deger(QStringLiteral("Invoice/InvoiceInfo/IssueTime")), QStringLiteral("2026-12-01T00:00:00"));
    // the seller's missing data gives empty elements and no message in check mode
    EXPECT_TRUE(yol(QStringLiteral("Invoice/SenderInfo/WebURL")).text().isEmpty());
    EXPECT_FALSE(QFile::exists(x.XMLDosyasi()));
    // The text is the lines joined by CR LF, with one more after the last, in UTF-8 and without a
    // byte order mark. The mark is added only in the saved file, as the next test checks.
    EXPECT_EQ(x.GetDTPXML(), (l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

TEST_F(EFaturaGenel, RealModeSavesOnlyAWholeDocument) {
    QFile eski(x.XMLDosyasi());
    satir();
    // Puts known content in the target file so that the failed run can be shown to leave it alone.
    ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
    eski.write("eski");
    eski.close();
    degistir(sirket, S({{"ILI", QString()}}));  // a seller message in real mode
    uret(efxmlReal);
    EXPECT_EQ(x.ErrorList(), QStringList{U("Satıcı - İli")});
    // With a message in real mode the text stops after the invoice, and the closing Invoices tag
    // is not written. In check mode the same tag is the last line even when there are messages.
    EXPECT_EQ(x.XMLList().last(), QStringLiteral("\t\t</Invoice>"));
    ASSERT_TRUE(eski.open(QIODevice::ReadOnly));
    EXPECT_EQ(eski.readAll(), QByteArray("eski"));
    eski.close();

    // The same builder runs again with the data corrected. The empty message list afterwards shows
    // that each run starts with a fresh one.
    degistir(sirket, S({{"ILI", U("İstanbul")}}));
    uret(efxmlReal);
    ASSERT_TRUE(x.ErrorList().isEmpty()) << hatalar().toStdString();
    ASSERT_TRUE(eski.open(QIODevice::ReadOnly));
    // The saved file is the byte order mark EF BB BF followed by the same bytes that GetDTPXML
    // returns.
    EXPECT_EQ(eski.readAll(), QByteArray("\xEF\xBB\xBF") + x.GetDTPXML());
    EXPECT_FALSE(QFile::exists(x.XMLDosyasi() + QStringLiteral(".tmp")));
}

TEST_F(EFaturaGenel, RecipientKindsAndTheirMessages) {
    satir();
    // Each case lays cari over the default card and ayar over the settings, then checks one
    // element. The messages are compared as a whole list, so their order and number count too.
    struct Durum {
        const char* ad;
        Satir cari, ayar;
        QString yol, beklenen;
        QStringList mesajlar;
    };
    // Three blocks of different letters show where a title is cut: the first 50 characters are A,
    // the next 50 B, the last 20 C. The expected family name is exactly the B block, so it starts
    // after 50 characters and the C block is not in it.
    const QString uzun = QString(50, QLatin1Char('A')) + QString(50, QLatin1Char('B')) + QString(20, QLatin1Char('C'));
    // The short title of exactly 50 characters is the boundary: nothing is left for the family
    // name, and "." is expected in its place. In the foreign case the province "0" counts as
    // missing, so its message follows the one about the tax number.
    const Durum durumlar[] = {
        {"company", {}, {}, QStringLiteral("Invoice/ReceipentInfo/PartyName"), U("Alıcı Gıda Ltd."), {}},
        {"person by identity number",
         S({{"VERGI_NO", QString()}, {"TC_KIMLIK_NO", QStringLiteral("12345678901")}, {"ADI", QStringLiteral("Ali")},
            {"SOYADI", QStringLiteral("Veli")}}),
         {}, QStringLiteral("Invoice/ReceipentInfo/Identifications/Identification/Attribute"), QStringLiteral("TCKN"), {}},
        {"person named by a long title",
         S({{"VERGI_NO", QString()}, {"TC_KIMLIK_NO", QStringLiteral("12345678901")}, {"TICARI_UNVANI", uzun}}),
         S({{"EKLE_SAHISFRM_UNVAN", 1}}), QStringLiteral("Invoice/ReceipentInfo/Person/FamilyName"),
         QString(50, QLatin1Char('B')), {}},
        {"person named by a short title",
         S({{"VERGI_NO", QString()}, {"TC_KIMLIK_NO", QStringLiteral("12345678901")},
            {"TICARI_UNVANI", QString(50, QLatin1Char('A'))}}),
         S({{"EKLE_SAHISFRM_UNVAN", 1}}), QStringLiteral("Invoice/ReceipentInfo/Person/FamilyName"), QStringLiteral("."), {}},
        {"person without names",
         S({{"VERGI_NO", QString()}, {"TC_KIMLIK_NO", QStringLiteral("12345678901")}}), {},
         QStringLiteral("Invoice/ReceipentInfo/Person/FirstName"), QString(),
         {U("Alıcı - Adı (Cari tanımları içerisinde \"Adı\" alanı boş)"),
          U("Alıcı - Soyadı (Cari tanımları içerisinde \"Soyadı\" alanı boş)")}},
        {"foreign company", S({{"ULKESI_1", QStringLiteral("Almanya")}, {"ILI_1", QStringLiteral("0")}}), {},
         QStringLiteral("Invoice/ReceipentInfo/Address/Country"), QStringLiteral("Almanya"),
         {U("Yurt dışı firmalarında vergi numarası \"2222222222\" olmalıdır! (Ülke tanımları yapılmalıdır.)"),
          U("Alıcı - İli")}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        cariYaz(d.cari);
        // The run before this left the settings cursor at the end, so it has to return to the row
        // before the edit.
        kaynak.ayar.first();
        // Takes back the switch that an earlier case may have set; otherwise a later person
        // without names would be named from the title and give no message.
        degistir(kaynak.ayar, S({{"EKLE_SAHISFRM_UNVAN", 0}}));
        if (!d.ayar.empty()) degistir(kaynak.ayar, d.ayar);
        uret();
        EXPECT_EQ(x.ErrorList(), d.mesajlar);
        EXPECT_EQ(deger(d.yol), d.beklenen);
    }
    // an empty country list makes every customer foreign
    kaynak.ulke.emptyDataSet();
    cariYaz({});
    uret();
    EXPECT_TRUE(hatalar().contains(QStringLiteral("2222222222")));
}

TEST_F(EFaturaGenel, LineAmountsTaxesAndWithholding) {
    // vergi is the amount in the line's first TaxTotal, and altToplamSayisi the number of
    // subtotals in it: one for VAT and one more for ÖTV. An empty tevkifat means that no second
    // TaxTotal may follow.
    struct Durum {
        const char* ad;
        Satir satir;
        QString vergi, tevkifat, tevkifatOrani, birim;
        int altToplamSayisi;
    };
    // T = 20 + OTV + OIV on a base of 100 (or OTVLI_TOPLAM when greater)
    const Durum durumlar[] = {
        {"plain line: the forced VAT subtotal alone", {}, QStringLiteral("20"), {}, {}, QStringLiteral("C62"), 1},
        {"VAT rate 0 keeps its subtotal", S({{"KDV_ORANI", 0}, {"ISTISNA_KODU", QStringLiteral("351")}}),
         QStringLiteral("0"), {}, {}, QStringLiteral("C62"), 1},
        {"blank unit looked up as Adet", S({{"BIRIMI", QString()}}), QStringLiteral("20"), {}, {}, QStringLiteral("C62"), 1},
        {"kilogram", S({{"BIRIMI", QStringLiteral("KG")}}), QStringLiteral("20"), {}, {}, QStringLiteral("KGM"), 1},
        {"withholding 5/10", S({{"TEVKIFAT_ORANI_1", 5}, {"TEVKIFAT_ORANI_2", 10}, {"TEVKIFAT_KODU", QStringLiteral("605")}}),
         QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("C62"), 1},
        // the payable share is what the withholding leaves: 20 - 2/3 of 20
        {"withholding 2/3", S({{"TEVKIFAT_ORANI_1", 2}, {"TEVKIFAT_ORANI_2", 3}, {"TEVKIFAT_KODU", QStringLiteral("605")}}),
         QString::number(20.0 / 3, 'g', 15), QStringLiteral("13.33"), QString::number(200.0 / 3, 'g', 15),
         QStringLiteral("C62"), 1},
        // the withholding takes its share of the VAT, not of the special consumption tax
        {"withholding beside ÖTV",
         S({{"TEVKIFAT_ORANI_1", 5}, {"TEVKIFAT_ORANI_2", 10}, {"TEVKIFAT_KODU", QStringLiteral("605")},
            {"OTVLI_TOPLAM", 110}, {"OTV_TUTARI", 10}, {"OTV_ORANI", 10}}),
         QStringLiteral("21"), QStringLiteral("11"), QStringLiteral("50"), QStringLiteral("C62"), 2},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Emptying also restarts the numbering in satir, so each case has a single line with code
        // 11 and number 1.
        satirlar.emptyDataSet();
        satir(d.satir);
        // The invoice type has to fit the line, or the run adds a message about the type and the
        // check for no messages fails. The case with exemption 351 passes as a plain sale, unlike
        // 302 in the next test.
        degistir(fatura, S({{"EFATURA_TIPI", d.tevkifat.isEmpty() ? QStringLiteral("SATIS") : QStringLiteral("TEVKIFAT")}}));
        uret();
        EXPECT_EQ(hatalar(), QString());
        const QDomElement line = yol(QStringLiteral("Invoice/InvoiceLines/Line"));
        EXPECT_EQ(yol(QStringLiteral("InvoicedQuantity/UnitCode"), line).text(), d.birim);
        QDomElement tt = line.firstChildElement(QStringLiteral("TaxTotal"));
        // Worked for the ÖTV case: VAT is 20 percent of 110, so 22, and half of it is withheld.
        // The first total holds the ÖTV of 10 plus the remaining 11, which makes 21.
        EXPECT_EQ(yol(QStringLiteral("TaxAmount/Amount"), tt).text(), d.vergi);
        EXPECT_EQ(tt.elementsByTagName(QStringLiteral("TaxSubTotals")).size(), d.altToplamSayisi);
        // The withholding is written as a second TaxTotal directly among the line's children, so
        // the variable moves on to it here.
        tt = tt.nextSiblingElement(QStringLiteral("TaxTotal"));
        EXPECT_EQ(tt.isNull(), d.tevkifat.isEmpty());
        if (!tt.isNull()) {
            EXPECT_EQ(yol(QStringLiteral("Withholding"), tt).text(), QStringLiteral("true"));
            // For 2/3 of 20 the withheld amount is written rounded, 13.33, while the payable part
            // and the percentage keep up to 15 digits. The two amounts therefore do not add up to
            // exactly 20 as text.
            EXPECT_EQ(yol(QStringLiteral("TaxAmount/Amount"), tt).text(), d.tevkifat);
            EXPECT_EQ(yol(QStringLiteral("TaxSubTotals/Percent"), tt).text(), d.tevkifatOrani);
            EXPECT_EQ(yol(QStringLiteral("TaxSubTotals/TaxCategory/TaxScheme/Name"), tt).text(),
                      U("605 - Organizasyon Hizmeti"));
        }
    }
}

TEST_F(EFaturaGenel, LineChecksAndTheInvoiceTypeRules) {
    // satir goes over the default line and fatura over the header values that the loop resets. tip
    // is checked after the run because the run itself may change the invoice type.
    struct Durum {
        const char* ad;
        Satir satir, fatura;
        QStringList mesajlar;
        QString tip;  // EFATURA_TIPI after the run
    };
    // The header type decides how many messages a case expects. A withholding without a code on a
    // plain sale draws two, one for the code and one for the type, while an unknown code on a
    // TEVKIFAT invoice draws only the one about the code.
    const Durum durumlar[] = {
        {"withholding without a code", S({{"TEVKIFAT_ORANI_1", 5}, {"TEVKIFAT_ORANI_2", 10}}), {},
         {U("Tevkifat Kodu belirtilmemiş! (Sıra No : 1)"), U("Fatura tipi \"Tevkifat Faturası\" olarak seçilmelidir!")},
         QStringLiteral("SATIS")},
        {"unknown withholding code",
         S({{"TEVKIFAT_ORANI_1", 5}, {"TEVKIFAT_ORANI_2", 10}, {"TEVKIFAT_KODU", QStringLiteral("699")}}),
         S({{"EFATURA_TIPI", QStringLiteral("TEVKIFAT")}}), {U("Geçersiz tevkifat kodu : 699 (Sıra No : 1)")},
         QStringLiteral("TEVKIFAT")},
        {"unknown exemption code", S({{"KDV_ORANI", 0}, {"ISTISNA_KODU", QStringLiteral("999")}}),
         S({{"EFATURA_TIPI", QStringLiteral("ISTISNA")}}), {U("Geçersiz istisna kodu : 999 (Sıra No : 1)")},
         QStringLiteral("ISTISNA")},
        {"zero amount and price without 351", S({{"KPB_IND_TUTAR", 0}, {"KPB_KDV_HARICFY", 0}, {"KDV_ORANI", 0},
                                                 {"ISTISNA_KODU", QStringLiteral("350")}}),
         S({{"EFATURA_TIPI", QStringLiteral("ISTISNA")}}),
         {U("Fatura Hareket - Ara Tutar sıfır ise \"351\" nolu istisna seçilmelidir! (Sıra No : 1)"),
          U("Fatura Hareket - Fiyatı sıfır ise \"351\" nolu istisna seçilmelidir! (Sıra No : 1)")},
         QStringLiteral("ISTISNA")},
        {"351 with a VAT rate", S({{"ISTISNA_KODU", QStringLiteral("351")}, {"KPB_FIYATI", 0}}), {},
         {U("\"351\" kodlu istisna için KDV Oranı \"0\" girilmelidir! (Sıra No : 1)")}, QStringLiteral("SATIS")},
        {"exemption on a sale being typed in check mode: the type follows",
         S({{"KDV_ORANI", 0}, {"ISTISNA_KODU", QStringLiteral("302")}}), S({{"*insert", 1}}), {},
         QStringLiteral("ISTISNA")},
        {"exemption on a stored sale", S({{"KDV_ORANI", 0}, {"ISTISNA_KODU", QStringLiteral("302")}}), {},
         {U("Fatura tipi \"İstisna Faturası\" olarak seçilmelidir!")}, QStringLiteral("SATIS")},
        {"return invoice: neither type rule",
         S({{"KDV_ORANI", 0}, {"ISTISNA_KODU", QStringLiteral("302")}, {"TEVKIFAT_ORANI_1", 5}, {"TEVKIFAT_ORANI_2", 10},
            {"TEVKIFAT_KODU", QStringLiteral("605")}}),
         S({{"FATURA_DURUMU", 6}}), {}, QStringLiteral("SATIS")},
        {"export lines", S({{"ISTISNA_KODU", QStringLiteral("302")}}),
         S({{"EFATURA_SENARYO", 3}, {"EFATURA_TIPI", QStringLiteral("ISTISNA")}}),
         {U("\"İhracat\" faturalarında istisna kodu \"301\" olmalıdır! (Sıra No : 1)"),
          U("\"İhracat\" faturalarında kdv oranı \"0\" olmalıdır! (Sıra No : 1)"),
          U("Fatura Hareket - Tes.ve Ödeme Ülkesi"), U("Fatura Hareket - Tes.ve Ödeme İli"),
          U("Fatura Hareket - Tes.ve Ödeme İlçesi"), U("Fatura Hareket - Teslim Şartı"),
          U("GTIP numarası 12 karakter olmalıdır! (Sıra No : 1)"), U("Fatura Hareket - Taşıma Şekli")},
         QStringLiteral("ISTISNA")},
    };
    // The card's GTIP number has 4 characters, so the export case expects the message asking for
    // 12.
    ekle(kaynak.stok, {{"BLKODU", 7}, {"GTIP_NO", QStringLiteral("8471")}});
    // A name of two words keeps the export case free of name messages; the passenger test gives a
    // single word and expects them.
    cariYaz({{"ADI_SOYADI", QStringLiteral("John Smith")}});
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        satirlar.emptyDataSet();
        satir(d.satir);
        fatura.first();
        // Puts back each header field that a case can change, since the table is shared by all
        // cases in the loop.
        degistir(fatura, S({{"EFATURA_TIPI", QStringLiteral("SATIS")}, {"FATURA_DURUMU", 0}, {"EFATURA_SENARYO", 1}}));
        Satir f = d.fatura;
        // "*insert" is a mark for this loop, not a column. It has to leave the map before
        // degistir, which would look it up as a field; erase returns 1 when it was there.
        const bool ekleniyor = f.erase(QStringLiteral("*insert")) > 0;
        if (!f.empty()) degistir(fatura, f);
        if (ekleniyor) {
            // the same row being typed: an insert carrying the stored values
            Satir kayit;
            for (int i = 0; i < fatura.fieldCount(); ++i) kayit[fatura.field(i).name()] = fatura.field(i).value();
            // The values are saved before this append because the new row becomes the current one.
            // There is no post afterwards: the run has to find the dataset still inserting, since
            // only then is the type expected to change to ISTISNA instead of a message being
            // given.
            fatura.append();
            for (const auto& [a, v] : kayit) fatura.fieldByName(a).setValue(v);
        }
        uret();
        EXPECT_EQ(x.ErrorList(), d.mesajlar);
        // Read before the cancel below, which drops the pending row together with the type that
        // the run wrote into it.
        EXPECT_EQ(fatura.fieldByName(QStringLiteral("EFATURA_TIPI")).asString(), d.tip);
        if (ekleniyor) {
            fatura.cancel();
            fatura.first();
        }
    }
    // Across all nine cases stock card 7 is requested once. A second request from any case would
    // lengthen the list and fail here.
    EXPECT_EQ(kaynak.stokIstekleri, QList<qint64>{7});
}

TEST_F(EFaturaGenel, DiscountsSpecialTaxesAndExemptionTotals) {
    // The ÖTV total of 45 is the sum of the two lines below, 18 and 27. The type ISTISNA is needed
    // because both lines carry exemption code 301.
    degistir(fatura, S({{"ISK_KUL_CARI", 1}, {"ISK_KUL_1", 1}, {"EFATURA_TIPI", QStringLiteral("ISTISNA")},
                         {"TOPLAM_OTV_KPB", 45}, {"TOPLAM_KDV_KPB", 0}}));
    // Without VAT rows the invoice's tax part holds only ÖTV and the exemption, which the count of
    // two below depends on.
    kdv.emptyDataSet();
    // First line: 100 less 10 percent is 90, and 18 of ÖTV on it gives 108.
    satir({{"ISK_ORAN_CARI", 10}, {"ISK_TUTAR_CARI", 10}, {"KPB_IND_TUTAR", 90}, {"KDV_ORANI", 0},
           {"ISTISNA_KODU", QStringLiteral("301")}, {"OTV_ORANI", 20}, {"OTV_TUTARI", 18}, {"OTVLI_TOPLAM", 108}});
    // The second line has two discounts, the 5 percent taken from what the first one left: 10,
    // then 4.5 of 90, leaving 85.5. With 27 of ÖTV the taxed amount is 112.5.
    satir({{"ISK_ORAN_CARI", 10}, {"ISK_TUTAR_CARI", 10}, {"ISK_ORAN_1", 5}, {"ISK_TUTAR_1", 4.5},
           {"KPB_IND_TUTAR", 85.5}, {"KDV_ORANI", 0}, {"ISTISNA_KODU", QStringLiteral("301")}, {"OTV_ORANI", 25},
           {"OTV_TUTARI", 27}, {"OTVLI_TOPLAM", 112.5}});
    uret();
    ASSERT_EQ(hatalar(), QString());
    const QDomNodeList lines = kok().elementsByTagName(QStringLiteral("Line"));
    ASSERT_EQ(lines.size(), 2);
    const QDomElement l1 = lines.at(0).toElement(), l2 = lines.at(1).toElement();
    // A single discount is written with its factor, 10 percent as 0.1. With two discounts the line
    // has no factor, only the sum 10 + 4.5 = 14.5 on the base of 100.
    EXPECT_EQ(yol(QStringLiteral("AllowanceCharge/MultiplierFactorNumeric"), l1).text(), QStringLiteral("0.1"));
    EXPECT_TRUE(yol(QStringLiteral("AllowanceCharge/MultiplierFactorNumeric"), l2).isNull());
    EXPECT_EQ(yol(QStringLiteral("AllowanceCharge/ChargeAmount/Amount"), l2).text(), QStringLiteral("14.5"));
    EXPECT_EQ(yol(QStringLiteral("AllowanceCharge/BaseAmount/Amount"), l2).text(), QStringLiteral("100"));
    // the VAT subtotal's base is the amount with ÖTV, and it carries the exemption
    const QDomElement kdv1 = l1.elementsByTagName(QStringLiteral("TaxSubTotals")).at(1).toElement();
    EXPECT_EQ(yol(QStringLiteral("TaxableAmount/Amount"), kdv1).text(), QStringLiteral("108"));
    EXPECT_EQ(yol(QStringLiteral("TaxCategory/TaxExemptionReasonCode"), kdv1).text(), QStringLiteral("301"));

    const QDomElement taxes = yol(QStringLiteral("Invoice/Taxes"));
    const QDomNodeList alt = taxes.elementsByTagName(QStringLiteral("TaxSubTotals"));
    ASSERT_EQ(alt.size(), 2);  // ÖTV and the exemption
    const QDomElement otv = alt.at(0).toElement(), ist = alt.at(1).toElement();
    EXPECT_TRUE(otv.firstChildElement(QStringLiteral("Percent")).isNull());  // 20 and 25 differ
    // The ÖTV base is the sum of the discounted amounts, 90 + 85.5 = 175.5. The exemption's base
    // below adds the amounts with ÖTV, 108 + 112.5 = 220.5.
    EXPECT_EQ(yol(QStringLiteral("TaxableAmount/Amount"), otv).text(), QStringLiteral("175.5"));
    EXPECT_EQ(yol(QStringLiteral("TaxableAmount/Amount"), ist).text(), QStringLiteral("220.5"));
    EXPECT_EQ(yol(QStringLiteral("Percent"), ist).text(), QStringLiteral("0"));
    EXPECT_EQ(yol(QStringLiteral("TaxAmount/Amount"), ist).text(), QStringLiteral("0"));
    // Checks position as well as presence: the reason code has to be the first child of
    // TaxCategory.
    EXPECT_EQ(ist.firstChildElement(QStringLiteral("TaxCategory")).firstChildElement().tagName(),
              QStringLiteral("TaxExemptionReasonCode"));

    // equal rates give the common one
    satirlar.last();
    // The cursor was just placed on the second line, so its rate of 25 becomes 20 like the first
    // line's. The path below then finds the ÖTV subtotal, which comes first.
    degistir(satirlar, {{"OTV_ORANI", 20}});
    uret();
    EXPECT_EQ(deger(QStringLiteral("Invoice/Taxes/TaxSubTotals/Percent")), QStringLiteral("20"));
}

TEST_F(EFaturaGenel, TotalsRoundingAndForeignCurrency) {
    satir();
    // The totals agree: 119.98 to pay with a rounding of -0.02 gives 119.98 + 0.02 = 120 before
    // rounding. The zero discount total is there to show that its element is left out.
    degistir(fatura, S({{"YUVARLAMA_KPB", -0.02}, {"TOPLAM_GENEL_KPB", 119.98}, {"TOPLAM_ISK_KPB", 0}}));
    uret();
    // a negative rounding is written: the inclusive amount has it taken off
    EXPECT_EQ(deger(QStringLiteral("Invoice/InvoiceTotals/TaxInclusiveAmount/Amount")), QStringLiteral("120"));
    EXPECT_EQ(deger(QStringLiteral("Invoice/InvoiceTotals/PayableRoundingAmount/Amount")), QStringLiteral("-0.02"));
    EXPECT_EQ(deger(QStringLiteral("Invoice/InvoiceTotals/PayableAmount/Amount")), QStringLiteral("119.98"));
    EXPECT_TRUE(yol(QStringLiteral("Invoice/InvoiceTotals/AllowanceTotalAmount")).isNull());
    EXPECT_TRUE(yol(QStringLiteral("Invoice/ExchangeRate")).isNull());

    // foreign currency: DVZ columns, the rate, the VAT rows divided by it;
    // the allowance still asks the local column
    degistir(fatura, S({{"DOVIZ_KULLAN", 1}, {"EFATURA_HESAP", 2}, {"DOVIZ_BIRIMI", QStringLiteral("$")},
                         {"TOPLAM_GENEL_DVZ", 4}, {"TOPLAM_ISK_KPB", 3}, {"TOPLAM_ISK_DVZ", 0.1}}));
    // The foreign price is set to zero while the local one stays 100. Both price messages expected
    // below show that the check reads the foreign column once the invoice is in currency.
    degistir(satirlar, S({{"DVZ_IND_TUTAR", 3.08}, {"DVZ_KDV_HARICFY", 0}}));
    // Divided by the rate of 32.5 these give the 2 and 0.4 expected below.
    degistir(kdv, S({{"KDV_MATRAHI", 65}, {"KDV_TUTARI", 13}}));
    uret();
    EXPECT_EQ(x.ErrorList(),
              (QStringList{U("Fatura Hareket - Fiyatı sıfır ise \"351\" nolu istisna seçilmelidir! (Sıra No : 1)"),
                           U("Fatura Hareket - Fiyatı")}));
    // The invoice stores the symbol "$"; the currency table turns it into the code USD.
    EXPECT_EQ(deger(QStringLiteral("Invoice/InvoiceInfo/Currency/Value")), QStringLiteral("USD"));
    EXPECT_EQ(deger(QStringLiteral("Invoice/ExchangeRate/CalculationRate")), QStringLiteral("32.5"));
    EXPECT_EQ(deger(QStringLiteral("Invoice/InvoiceLines/Line/LineExtensionAmount/Amount")), QStringLiteral("3.08"));
    const QDomElement kdvAlt = yol(QStringLiteral("Invoice/Taxes/TaxSubTotals"));
    EXPECT_EQ(yol(QStringLiteral("TaxableAmount/Amount"), kdvAlt).text(), QStringLiteral("2"));
    EXPECT_EQ(yol(QStringLiteral("TaxAmount/Amount"), kdvAlt).text(), QStringLiteral("0.4"));
    EXPECT_EQ(deger(QStringLiteral("Invoice/InvoiceTotals/AllowanceTotalAmount/Amount")), QStringLiteral("0.1"));
    EXPECT_EQ(deger(QStringLiteral("Invoice/InvoiceTotals/PayableAmount/Amount")), QStringLiteral("4"));

    // no currency list in check mode: "DV"
    x.ExportXML(&sirket, &fatura, &satirlar, &kdv, &cari, nullptr, nullptr, &kur, &genel, efxmlCheck);
    EXPECT_EQ(deger(QStringLiteral("Invoice/InvoiceInfo/Currency/Value")), QStringLiteral("DV"));

    // real mode with a currency the list lacks builds nothing
    degistir(fatura, S({{"DOVIZ_BIRIMI", QStringLiteral("EUR")}}));
    uret(efxmlReal);
    EXPECT_EQ(x.ErrorList(), QStringList{U("Fatura - Döviz birimi döviz tanımlarında bulunamadı: EUR")});

    // a free-of-charge export pays 0
    degistir(fatura, S({{"DOVIZ_KULLAN", 0}, {"EFATURA_SENARYO", 3}, {"EFATURA_BEDELSIZ", 1}}));
    uret();
    // The stored total is still 119.98, so the zero comes from the free-of-charge flag and not
    // from the data.
    EXPECT_EQ(deger(QStringLiteral("Invoice/InvoiceTotals/PayableAmount/Amount")), QStringLiteral("0"));
    EXPECT_TRUE(hepsi(kok(), QStringLiteral("Note")).contains(U("İhracat Faturası BEDELSİZ olarak kesilmiştir.")));
}

TEST_F(EFaturaGenel, ReferencesAndNotes) {
    satir();
    degistir(kaynak.ayar, S({{"DISMODUL_BILG_GONDER", 1}, {"VADE_EKLE", 1}, {"EKLE_ACIKLAMA_2", 1}}));
    // The second description holds three lines, the middle one only spaces. It is dropped, so two
    // notes come from this field.
    degistir(fatura, S({{"VADESI", QDate(2027, 1, 15)}, {"ACIKLAMA_2", QStringLiteral("Birinci\r\n  \r\nİkinci")}}));
    ekle(disModul, {{"MODUL", QStringLiteral("IRSALIYE")}, {"EVRAK_NO", QStringLiteral("I-1")},
                    {"TARIHI", QDate(2026, 11, 30)}, {"BLKODU", 1}, {"BLDMKODU", 40}});
    // BLIRKODU 40 matches the BLDMKODU of the linked waybill above. This is how order S-9 reaches
    // the invoice without being linked to it directly.
    ekle(kaynak.irsSiparis, {{"BLIRKODU", 40}, {"BLKODU", 9}, {"EVRAK_NO", QStringLiteral("S-9")},
                             {"TARIHI", QDate(2026, 11, 20)}});
    uret(efxmlCheck, true);
    ASSERT_EQ(hatalar(), QString());
    QDomElement inv = yol(QStringLiteral("Invoice"));
    EXPECT_EQ(yol(QStringLiteral("DocumentReference/ID"), inv).text(), QStringLiteral("I-1"));
    EXPECT_EQ(yol(QStringLiteral("DocumentReference/Type"), inv).text(), QStringLiteral("DespatchDocumentReference"));
    EXPECT_EQ(yol(QStringLiteral("OrderReference/ID"), inv).text(), QStringLiteral("S-9"));
    QStringList notlar = hepsi(inv, QStringLiteral("Note"));
    // A single waybill goes into DocumentReference, so there is no note listing others.
    EXPECT_FALSE(notlar.join('|').contains(U("Diğer İrsaliyeler")));
    EXPECT_TRUE(notlar.contains(QStringLiteral("Birinci")) && notlar.contains(U("İkinci")));
    EXPECT_EQ(notlar.size(), 3);  // two description lines and the due date
    EXPECT_TRUE(notlar.last().startsWith(QStringLiteral("Fatura Vadesi : ")));

    // This row has no MODUL, only the module's name, and still counts as a waybill. With three of
    // them the first keeps the reference, and the note lists I-2 and I-3.
    ekle(disModul, {{"MODUL_ADI", U("İrsaliye")}, {"EVRAK_NO", QStringLiteral("I-2")}, {"TARIHI", QDate(2026, 11, 28)},
                    {"BLKODU", 2}});
    ekle(disModul, {{"MODUL", QStringLiteral("IRSALIYE")}, {"EVRAK_NO", QStringLiteral("I-3")},
                    {"TARIHI", QDate(2026, 11, 29)}, {"BLKODU", 3}});
    uret(efxmlCheck, true);
    EXPECT_TRUE(hepsi(kok(), QStringLiteral("Note"))
                    .contains(U("Diğer İrsaliyeler : I-2 - 28.11.2026, I-3 - 29.11.2026")));

    // an e-archive internet sale writes its due date as PaymentDueDate: no due-date note
    degistir(fatura, S({{"EFATURA_TURU", 2}, {"EFATURA_ETICARET", 1}, {"EFATURA_ODEME_TURU", QStringLiteral("1")},
                         {"EFATURA_ARACI_FIRMA", QStringLiteral("Ödeme A.Ş.")}, {"EFATURA_SITE_ADI", QStringLiteral("x.example")},
                         {"EFATURA_TFIRMA_ADI", QStringLiteral("Kargo")}, {"EFATURA_TFIRMA_VKN", QStringLiteral("1111111111")},
                         {"EFATURA_GONDTIPI", 2}}));
    // Runs without the linked documents, so the waybill rows above play no part in the notes
    // checked here.
    uret();
    ASSERT_EQ(hatalar(), QString());
    notlar = hepsi(kok(), QStringLiteral("Note"));
    EXPECT_FALSE(notlar.join('|').contains(QStringLiteral("Fatura Vadesi")));
    EXPECT_TRUE(notlar.contains(U("Bu satış İnternet üzerinden yapılmıştır.")));
    EXPECT_EQ(deger(QStringLiteral("Invoice/InvoiceInfo/Scenario")), QStringLiteral("EARSIVFATURA"));
    EXPECT_EQ(deger(QStringLiteral("Invoice/InvoiceInfo/SendingType")), QStringLiteral("ELEKTRONIK"));
    EXPECT_EQ(deger(QStringLiteral("Invoice/InvoiceInfo/PaymentMeans/PaymentDueDate")), QStringLiteral("2027-01-15"));
    EXPECT_EQ(deger(QStringLiteral("Invoice/eCommerceInfo/ShipperInfo/Identification/Attribute")), QStringLiteral("VKN"));
}

TEST_F(EFaturaGenel, RealModeLineNoteAndInvoiceNotes) {
    satir();
    degistir(kaynak.ayar, S({{"HRK_ACIKLAMA", 1}, {"HRK_SERINO", 1}, {"OPS_YAZI_ILE", 1}, {"EKLE_CARI_BAKIYE", 1},
                             {"TEDARIKCI_STKKODU_EKLE", 1}}));
    // Fields under FATURAHR go into the line's note and those under FATURA into the invoice's
    // notes. The copied rows are found by code, 11 for the line and 5 for the invoice.
    ekle(kaynak.opsAlan, {{"ALAN_ADI", QStringLiteral("RENK")}, {"MODUL_KODU", QStringLiteral("FATURAHR")}});
    ekle(kaynak.opsAlan, {{"ALAN_ADI", QStringLiteral("BEDEN")}, {"MODUL_KODU", QStringLiteral("FATURAHR")}});
    // ALAN_ADI_XML replaces the field's name in the note, and HASSASIYET sets the decimals: 1.5
    // with three decimals is written as "1,500".
    ekle(kaynak.opsAlan, {{"ALAN_ADI", QStringLiteral("ORAN")}, {"ALAN_ADI_XML", QStringLiteral("ORAN_XML")},
                          {"HASSASIYET", 3}, {"MODUL_KODU", QStringLiteral("FATURA")}});
    ekle(kaynak.hrKopya, {{"BLKODU", 11}, {"RENK", U("Kırmızı")}});
    ekle(kaynak.faturaKopya, {{"BLKODU", 5}, {"ORAN", 1.5}});
    // The balance is the difference of the two columns, 300 - 120 = 180, which the note shows as
    // "180,00 TL".
    ekle(kaynak.bakiye, {{"HESAP", QStringLiteral("KPB")}, {"BTUT", 300}, {"ATUT", 120}});
    uret(efxmlReal);
    ASSERT_EQ(hatalar(), QString());
    // the second optional field is empty: the separator stays
    EXPECT_EQ(deger(QStringLiteral("Invoice/InvoiceLines/Line/Note")), U("Kırmızı|"));
    EXPECT_EQ(deger(QStringLiteral("Invoice/InvoiceLines/Line/Item/BuyersItemIdentification")), QStringLiteral("MUS-7"));
    QStringList notlar = hepsi(yol(QStringLiteral("Invoice/Notes")), QStringLiteral("Note"));
    EXPECT_TRUE(notlar.contains(QStringLiteral("ORAN_XML:1,500"))) << notlar.join('\n').toStdString();
    ASSERT_EQ(notlar.filter(QStringLiteral("YAZI_ILE:")).size(), 1);
    EXPECT_TRUE(notlar.filter(QStringLiteral("YAZI_ILE:")).first().contains(QStringLiteral("TL")));
    ASSERT_EQ(notlar.filter(QStringLiteral("CARI_BAKIYE:")).size(), 1);
    EXPECT_TRUE(notlar.filter(QStringLiteral("CARI_BAKIYE:")).first().startsWith(QStringLiteral("CARI_BAKIYE:180,00 TL ")))
        << notlar.join('\n').toStdString();

    ekle(kaynak.aciklama, {{"BAG_NO", QStringLiteral("FAT_5")}, {"BLHRKODU", 11}, {"ACIKLAMA", QStringLiteral("kutulu")}});
    ekle(kaynak.seri, {{"BLFTKODU", 5}, {"BLFHKODU", 11}, {"SERINO", QStringLiteral("SN1")}, {"MIKTARI", 1},
                       {"SON_KULLANMA_TARIHI", QDate(2027, 6, 30)}});
    // A serial made only of a space is left out of the note, although its codes match.
    ekle(kaynak.seri, {{"BLFTKODU", 5}, {"BLFHKODU", 11}, {"SERINO", QStringLiteral(" ")}, {"MIKTARI", 1}});
    uret(efxmlReal);
    // The parts are joined by "|" in a fixed order: the two optional fields, then the description,
    // then the serials. The empty second field keeps its place, hence the two bars in a row.
    EXPECT_EQ(deger(QStringLiteral("Invoice/InvoiceLines/Line/Note")),
              U("Kırmızı||ACKL=kutulu|SERILOT=SN1,MKT=1,SKT=30.06.2027"));
}

TEST_F(EFaturaGenel, ExportAndPassengerRecipients) {
    satir({{"KDV_ORANI", 0}, {"ISTISNA_KODU", QStringLiteral("501")}, {"KPB_FIYATI", 100}});
    // A single word cannot be split into a first and a last name, and the name message is expected
    // twice in the list below.
    cariYaz({{"ADI_SOYADI", QStringLiteral("Smith")}});
    degistir(fatura, S({{"EFATURA_SENARYO", 4}, {"EFATURA_TIPI", QStringLiteral("ISTISNA")},
                         {"EFATURA_UYRUK", QStringLiteral("GB")}, {"EFATURA_PASAPORT_NO", QStringLiteral("P1")},
                         {"EFATURA_PASAPORT_TARIHI", QDate(2020, 5, 1)}}));
    uret();
    // 501 is not among the shipped exemption codes
    EXPECT_EQ(x.ErrorList(), (QStringList{U("Alıcı - Adı Soyadı"), U("Alıcı - Adı Soyadı"),
                                          U("Geçersiz istisna kodu : 501 (Sıra No : 1)")}));
    // The card still holds the fixture's default tax number, so the number expected here does not
    // come from the card. The customer appears under BuyerCustomerParty instead, with the passport
    // data from the invoice.
    EXPECT_EQ(deger(QStringLiteral("Invoice/ReceipentInfo/Identifications/Identification/Value")),
              QStringLiteral("1460415308"));
    EXPECT_EQ(deger(QStringLiteral("Invoice/BuyerCustomerParty/Identifications/Identification/Value")),
              QStringLiteral("TAXFREE"));
    EXPECT_EQ(deger(QStringLiteral("Invoice/BuyerCustomerParty/Person/IdentityDocumentReference/IssueDate")),
              QStringLiteral("2020-05-01"));
    const QDomElement temsil = yol(QStringLiteral("Invoice/TaxRepresentativeParty"));
    const QDomNodeList ids = temsil.elementsByTagName(QStringLiteral("Identification"));
    ASSERT_EQ(ids.size(), 2);
    EXPECT_EQ(yol(QStringLiteral("Attribute"), ids.at(1).toElement()).text(), QStringLiteral("ARACIKURUMETIKET"));
    // Nothing in this test fills the EFATURA_ARCKRM columns. The second identification is still
    // written, with its attribute but without a value.
    EXPECT_TRUE(yol(QStringLiteral("Value"), ids.at(1).toElement()).text().isEmpty());
    EXPECT_FALSE(temsil.firstChildElement(QStringLiteral("PartyTaxScheme")).isNull());
}

TEST_F(EFaturaGenel, SocialSecurityInvoice) {
    satir();
    cariYaz({{"VERGI_NO", QStringLiteral("7750409379")}});
    // The file number is the one SGK field left unset, so it gives the only message expected.
    degistir(fatura, S({{"EFATURA_TIPI", QStringLiteral("SGK")}, {"EFATURA_SGK_FATURA_TIPI", QStringLiteral("SAGLIK_ECZ")},
                         {"EFATURA_SGK_DONEM_BSL", QDate(2026, 11, 1)}, {"EFATURA_SGK_DONEM_BTS", QDate(2026, 11, 30)},
                         {"EFATURA_SGK_MKL_KODU", QStringLiteral("E1")}, {"EFATURA_SGK_MKL_ADI", QStringLiteral("Eczane")}}));
    uret();
    EXPECT_EQ(x.ErrorList(), QStringList{U("SGK - Dosya No")});
    EXPECT_EQ(deger(QStringLiteral("Invoice/InvoiceInfo/InvoicePeriod/StartDate")), QStringLiteral("2026-11-01"));
    EXPECT_EQ(deger(QStringLiteral("Invoice/InvoiceInfo/InvoicePeriod/EndDate")), QStringLiteral("2026-11-30"));
    const QStringList tipler = hepsi(yol(QStringLiteral("Invoice")), QStringLiteral("DocumentTypeCode"));
    // the file number's reference stays, without its missing value
    EXPECT_EQ(tipler, (QStringList{QStringLiteral("MUKELLEF_KODU"), QStringLiteral("MUKELLEF_ADI"), QStringLiteral("DOSYA_NO")}));
    // Three references but only two DocumentType elements: the one for the file number has its
    // code and no value.
    EXPECT_EQ(hepsi(yol(QStringLiteral("Invoice")), QStringLiteral("DocumentType")).size(), 2);
}

TEST_F(EFaturaGenel, FailuresReachTheCaller) {
    satir();
    uret();
    // A copy of the list, not a reference, because it is compared after the next call on x.
    const QStringList onceki = x.XMLList();
    // a missing code-list file stops the run before anything changes
    x.KodListesiDosyasi = dir.path() + QStringLiteral("/yok.xml");
    EXPECT_THROW(uret(), db::Error);
    EXPECT_EQ(x.XMLList(), onceki);

    // the default reads on the year database: its tables lack the contract's, so the database says so
    x.KodListesiDosyasi = QString::fromLatin1(kKodListesi);
    x.Kaynak = nullptr;
    TZtAdQuery q(g->Lumora_DB);
    // RDB$DATABASE always has exactly one row in Firebird, so the query gives an open invoice
    // dataset with one record and, unlike the memory table, a database connection behind it.
    q.setSql(QStringLiteral("SELECT 1 AS X FROM RDB$DATABASE"));
    q.open();
    EXPECT_THROW(x.ExportXML(&sirket, &q, &satirlar, &kdv, &cari, nullptr, &doviz, &kur, &genel, efxmlCheck), db::Error);
    // a memory invoice has no connection to read from
    EXPECT_THROW(uret(), db::Error);
}

}  // namespace
