/*
 * Exercises the UBL builder from the outside: a test sets fields on a TZtUBL, calls XMLHazirla and
 * then reads the text from XMLList and the messages from ErrorList. kur supplies the builder for
 * most tests, starting from the basic invoice and laying one of the cases of Durumlar() over it
 * when asked. Whole documents are measured against the XSD schemas and the tax administration's
 * rules, while tables of small changes pin down single messages, elements and variants. Further
 * tests cover the element order pass, the event hooks, the vocabularies and the code lists. Tests
 * share no builder, so what one changes does not reach the next.
 */
#include "UblBelgeleri.h"
#include "UblDogrulama.h"

#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/ubl/ZtUBL.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <libxml/tree.h>
#include <vector>
#include <stdexcept>

using namespace ubltest;

namespace {

struct Entegrator {
    TEF_IntegratorType tip;
    const char* ad;
};
// The names become part of the document keys, and EveryDocumentValidates later looks up
// "EDM_temel.xml" by that spelling. The same test counts with a literal 5, so a new row here needs
// that number raised as well.
const Entegrator kEntegratorler[] = {{IT_DTP, "DTP"}, {IT_EDM, "EDM"}, {IT_IZIBIZ, "IZIBIZ"}, {IT_QNB, "QNB"}, {IT_SUPER, "SUPER"}};

// Linear search by name. The reference points into the list that Durumlar() hands out, and callers
// keep its address, so that list has to outlive the call. An unknown name throws with the name as
// its text.
const Durum& durum(const char* ad) {
    for (const Durum& d : Durumlar())
        if (d.ad == QLatin1String(ad)) return d;
    // Throwing stops a test at once on a misspelt case name instead of letting it run with some
    // other document.
    throw std::logic_error(ad);
}

// The order matters: ihracKaydi is needed when the builder is created, TemelFatura lays the valid
// base, and the case's doldur runs last so that its values win over the base. Without d the result
// is the basic invoice with ihracKaydi 0.
std::unique_ptr<TZtUBL> kur(TEF_IntegratorType tip, const Durum* d = nullptr) {
    auto u = YeniUBL(tip, d ? d->ihracKaydi : 0);
    TemelFatura(*u);
    // Reads the sender's tax number, so it has to come after TemelFatura.
    if (tip == IT_IZIBIZ) u->ImzaliyacakFirmaVKN = u->Fatura()->GONDEREN.VERGI_NO;
    if (d) d->doldur(*u);
    return u;
}

QString metin(TZtUBL& u) { return u.XMLList().join(QLatin1Char('\n')); }

// True when each message mentions at least one of the names. It does not ask that each name turns
// up: {"..ID.."} passes against {"ID", "Options"}.
bool hepsiIcerir(const QStringList& l, const QStringList& adlar) {
    for (const QString& s : l) {
        bool var = false;
        for (const QString& a : adlar) var = var || s.contains(a);
        if (!var) return false;
    }
    // An empty list counts as failure, so callers also demand that the expected deviation really
    // occurs.
    return !l.isEmpty();
}

} // namespace

// Every kind of document for every integrator: the schema with the signature's
// place filled, the named deviations, the tax administration's rules.
TEST(ZtUBL, EveryDocumentValidates) {
    // Documents that pass the schema are gathered here under their file names and go through the
    // administration's rules in batches after the loops.
    QMap<QString, QByteArray> efatura, earsiv;
    int belgeSayisi = 0;
    for (const Entegrator& e : kEntegratorler) {
        for (const Durum& d : Durumlar()) {
            const std::string ad = QStringLiteral("%1_%2").arg(QLatin1String(e.ad), d.ad).toStdString();
            auto u = kur(e.tip, &d);
            ASSERT_TRUE(u->XMLHazirla()) << ad << ": " << u->ErrorList().join(QLatin1String(" | ")).toStdString();
            const QByteArray x = metin(*u).toUtf8();
            // Kind 3 is written as a CreditNote and needs its own schema; the other kinds are
            // written as an Invoice.
            const bool mustahsil = u->Fatura()->EFATURA_TURU == 3;
            const QString xsd = mustahsil ? QStringLiteral("UBL-CreditNote-2.1.xsd") : QStringLiteral("UBL-Invoice-2.1.xsd");
            // the builder leaves the signature's place empty; filled, that error alone goes
            const QStringList bos = SemaHatalari(x, xsd);
            const QByteArray dolu = ImzaYeriDolu(x);
            const QStringList hatalar = SemaHatalari(dolu, xsd);
            // Compares the counts before and after filling the signature's place: a document
            // without deviations goes from 1 error to 0, one with two deviations from 3 to 2.
            EXPECT_EQ(bos.size(), hatalar.size() + 1) << ad;
            EXPECT_TRUE(bos.filter(QStringLiteral("ExtensionContent")).join(' ').contains(QLatin1String("Missing child element(s)"))) << ad;
            EXPECT_TRUE(hatalar.filter(QStringLiteral("ExtensionContent")).isEmpty()) << ad;
            // Works on the filled text, so that neither the signature's place nor the integrator's
            // deviations are left to hide a real error in the check of duz below.
            const QByteArray duz = Sapmasiz(dolu, e.tip, FaturaNo(17));
            // Three expectations: DTP invoices and QNB documents must show their known deviations
            // and no others, all the rest must be free of errors. A DTP credit note fails this
            // condition and lands in the last branch, so no deviation is accepted there.
            if (e.tip == IT_DTP && !mustahsil)
                EXPECT_TRUE(hepsiIcerir(hatalar, {QStringLiteral("Withholding"), QStringLiteral("Options"), QStringLiteral("TaxTypeCode")}))
                    << ad << ": " << hatalar.join(QLatin1String(" | ")).toStdString();
            else if (e.tip == IT_QNB)
                EXPECT_TRUE(hepsiIcerir(hatalar, {QStringLiteral("ID")})) << ad << ": " << hatalar.join(QLatin1String(" | ")).toStdString();
            else
                EXPECT_TRUE(hatalar.isEmpty()) << ad << ": " << hatalar.join(QLatin1String(" | ")).toStdString();
            const QStringList kalan = SemaHatalari(duz, xsd);
            EXPECT_TRUE(kalan.isEmpty()) << ad << ": " << kalan.join(QLatin1String(" | ")).toStdString();
            // numbers of the tax administration's form, no date in the future
            static const QRegularExpression no(QStringLiteral("<cbc:ID>([^<]*)</cbc:ID>"));
            // Takes the first cbc:ID written without attributes, which has to be the document's
            // own number. Without a match the capture is empty and the pattern below refuses it.
            const QString idMetni = no.match(QString::fromUtf8(duz)).captured(1);
            // Three letters or digits, a year from 2000 to 2099 and nine digits, 16 characters in
            // all: ABC2009123456789 splits into ABC, 2009 and 123456789.
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z0-9]{3}20[0-9]{2}[0-9]{9}$")).match(idMetni).hasMatch()) << ad << " " << idMetni.toStdString();
            // The angle brackets limit the match to dates that are the whole content of an
            // element; a date inside a longer note is passed over.
            static const QRegularExpression tarih(QStringLiteral(">(20[0-9]{2}-[0-9]{2}-[0-9]{2})<"));
            // The loop header has no step because m.next() in the expectation moves the iterator
            // on. The macro evaluates its argument once, so each date is compared once.
            for (auto m = tarih.globalMatch(QString::fromUtf8(duz)); m.hasNext();)
                EXPECT_LE(QDate::fromString(m.next().captured(1), Qt::ISODate), QDate::currentDate()) << ad;
            // Counted before the credit notes are skipped, so the total below covers them too.
            ++belgeSayisi;
            // Credit notes end here: the rules pass below takes only the invoice and archive
            // batches.
            if (mustahsil) continue;
            const QString dosya = QString::fromStdString(ad) + QStringLiteral(".xml");
            (u->Fatura()->EFATURA_TURU == 2 ? earsiv : efatura).insert(dosya, duz);
        }
    }
    EXPECT_EQ(belgeSayisi, 5 * Durumlar().size());
    // the rules do find faults: a copy with a profile the administration does not know
    QByteArray yanlis = efatura.value(QStringLiteral("EDM_temel.xml"));
    // QByteArray::replace changes nothing when the text is not found, so this relies on the basic
    // EDM invoice carrying exactly this profile element.
    yanlis.replace("<cbc:ProfileID>TEMELFATURA</cbc:ProfileID>", "<cbc:ProfileID>YANLIS</cbc:ProfileID>");
    efatura.insert(QStringLiteral("yanlis.xml"), yanlis);
    // Kind 2 goes to the "earchive" rules and the other invoices to "efatura". The spoilt copy
    // sits in the first batch only.
    for (const auto& [tip, belgeler] : {std::pair{QStringLiteral("efatura"), efatura}, std::pair{QStringLiteral("earchive"), earsiv}}) {
        const QMap<QString, QStringList> k = KuralHatalari(belgeler, tip);
        // The key decides what is expected: the spoilt copy must be reported for its profile, and
        // every other document returned must have no complaint.
        for (auto it = k.cbegin(); it != k.cend(); ++it)
            if (it.key() == QLatin1String("yanlis.xml"))
                EXPECT_TRUE(it.value().join(' ').contains(QStringLiteral("Geçersiz cbc:ProfileID"))) << it.value().join(' ').toStdString();
            else
                EXPECT_TRUE(it.value().isEmpty()) << it.key().toStdString() << ": " << it.value().join(QLatin1String(" | ")).toStdString();
    }
}


namespace {

// One content check: boz spoils a valid invoice in a single respect and mesaj is the complete
// message that must follow.
struct Kontrol {
    const char* ad;
    std::function<void(TZtUBL&)> boz;
    QString mesaj;
    // Whether ecIstisnaFaturasi must be recorded as well. Only row L2 sets it, and the other rows
    // prove that the code is not raised for them.
    bool kod = false;
};

// Indexes without a check, so the invoice must already have a line; kur provides it through
// TemelFatura.
TFaturaHareket& ilk(TZtUBL& u) { return *u.FaturaHareketleri[0]; }
// Relies on the first tax of the first line being its VAT entry. Taxes added later, as in
// tevkifatli, go behind it and leave this index valid.
TVergi& ilkKdv(TZtUBL& u) { return *ilk(u).VERGILER[0]; }
// Turns the first line into one with withheld VAT. Type, line flag and tax entry belong together:
// the flag without the type is case L1, which is refused. The figures agree with each other: 50
// percent of the base 6 is the amount 3. The code is left to the caller, who may pass an empty or
// unknown one to provoke L5a and L5b.
void tevkifatli(TZtUBL& u, const char* kod) {
    u.Fatura()->EFATURA_TIPI = EFT_Tevkifat;
    ilk(u).STOPAJ = true;
    ilk(u).TEVKIFAT_ORANI = 50;
    TVergi& t = *ilk(u).VERGILER.add();
    t.KDV_GRUBU = KG_Tevkifat;
    t.VERGIKODU = QLatin1String(kod);
    t.TUTAR = 3;
    t.MATRAH = 6;
    t.ORAN = 50;
}
// Sets what the export checks ask for, so that a row can then break one point alone: H1 puts the
// type back to a sale, H3 empties the template code.
void ihracat(TZtUBL& u) {
    u.Fatura()->SENARYO = 3;
    u.Fatura()->EFATURA_TIPI = EFT_Istisna;
    u.Fatura()->SABLONKODU = QStringLiteral("S");
}

} // namespace

// Every content check: its condition, its message, the one error code.
TEST(ZtUBL, ContentChecks) {
    // The closing bracket inside L is part of the expected text. Put into "(%1)", L gives "(Sira
    // No - 1) )", which is exactly T, so line and tax messages end alike although they are put
    // together differently here.
    const QString L = QStringLiteral("Sira No - 1) ");
    const QString T = QStringLiteral("(Sira No - 1) )");
    // Rows are told apart by the first letter of their names: H and D change the document, L its
    // first line and T that line's tax. L4 uses 0.004 and still expects the message for a zero
    // amount, so the check must not compare with exactly 0. L7 gives an 11-character GTIP where 12
    // are required. T1a and T4 are the two sides of one rule: rate 0 needs an exemption code, and
    // code 351 needs rate 0.
    const Kontrol tablo[] = {
        {"D0", [](TZtUBL& u) { u.Fatura()->UUID.clear(); }, QStringLiteral("Fatura GUID Yok")},
        {"H1", [](TZtUBL& u) { ihracat(u); u.Fatura()->EFATURA_TIPI = EFT_Satis; }, QStringLiteral("Fatura - Fatura Tipi \"İstisna\" olmalıdır!")},
        {"H2", [](TZtUBL& u) { u.Fatura()->FATURA_DURUMU = ftAlisIade; u.Fatura()->SENARYO = 2; },
         QStringLiteral("Fatura - İade faturalarında senaryo \"Temel Fatura\" olmalıdır!")},
        {"H3", [](TZtUBL& u) { ihracat(u); u.Fatura()->SABLONKODU.clear(); }, QStringLiteral("İhracat faturlarında şablon kodu olması zorunludur!")},
        {"H4", [](TZtUBL& u) { u.Fatura()->EFATURA_TIPI = EFT_SGK; u.Fatura()->EFATURA_TURU = 2; u.Fatura()->SGK_FATURA_TIPI = QStringLiteral("MAL_HIZMET"); },
         QStringLiteral("SGK ya kesilen faturalar E-Fatura olmalıdır!")},
        {"D1", [](TZtUBL& u) { u.Fatura()->EFATURA_TURU = 3; }, QStringLiteral("G.V.Stopajı bulunamadı.")},
        {"L1", [](TZtUBL& u) { ilk(u).STOPAJ = true; }, QStringLiteral("Fatura tipi \"Tevkifat Faturası\" olarak seçilmelidir!")},
        {"L2", [](TZtUBL& u) { ilk(u).VERGI_NEDENI = true; }, QStringLiteral("Fatura tipi \"İstisna Faturası\" olarak seçilmelidir!"), true},
        {"L3", [](TZtUBL& u) { ilk(u).BIRIMKODU = QStringLiteral("  "); }, L + QStringLiteral("Satır Stok Birim Kodunu Giriniz")},
        {"L4", [](TZtUBL& u) { ilk(u).TOPLAM_TUTAR = 0.004L; },
         QStringLiteral("Fatura Hareket - Ara Tutar sıfır ise \"351\" nolu istisna seçilmelidir! (%1)").arg(L)},
        {"L5a", [](TZtUBL& u) { tevkifatli(u, ""); }, QStringLiteral("Tevkifat Kodu belirtilmemiş! (%1)").arg(L)},
        {"L5b", [](TZtUBL& u) { tevkifatli(u, "699"); }, QStringLiteral("Geçersiz tevkifat kodu : (%1)").arg(L)},
        {"L6", [](TZtUBL& u) { ilk(u).FIYATI = 0; }, QStringLiteral("Fatura Hareket - Fiyatı sıfır ise \"351\" nolu istisna seçilmelidir! (%1)").arg(L)},
        {"L7", [](TZtUBL& u) { ihracat(u); ilk(u).GTIP_NO = QStringLiteral("84181020001"); }, QStringLiteral("GTIP numarası 12 karakter olmalıdır! (%1)").arg(L)},
        {"T1a", [](TZtUBL& u) { ilkKdv(u).ORAN = 0; }, QStringLiteral("İstisna Kodu belirtilmemiş! %1").arg(T)},
        {"T1b", [](TZtUBL& u) { ilkKdv(u).ORAN = 0; ilkKdv(u).MUHAFIYET_KODU = QStringLiteral("999"); },
         QStringLiteral("Geçersiz istisna kodu : 999 %1").arg(T)},
        {"T1c", [](TZtUBL& u) { u.Fatura()->EFATURA_TIPI = EFT_Ozel_Matrah; ilkKdv(u).STOK_FIYATI_VAR = false; ilkKdv(u).MUHAFIYET_KODU = QStringLiteral("899"); },
         QStringLiteral("Geçersiz özel matrah kodu : 899 %1").arg(T)},
        {"T2", [](TZtUBL& u) { ihracat(u); ilkKdv(u).MUHAFIYET_KODU = QStringLiteral("213"); },
         QStringLiteral("\"İhracat\" faturalarında istisna kodu \"301\" olmalıdır! %1").arg(T)},
        {"T3", [](TZtUBL& u) { u.Fatura()->SENARYO = 4; ilkKdv(u).MUHAFIYET_KODU = QStringLiteral("301"); },
         QStringLiteral("\"Yolcu Beraber\" faturalarında istisna kodu \"501\" olmalıdır! %1").arg(T)},
        {"T4", [](TZtUBL& u) { ilkKdv(u).MUHAFIYET_KODU = QStringLiteral("351"); },
         QStringLiteral("\"351\" kodlu istisna için KDV Oranı \"0\" girilmelidir! %1").arg(T)},
        {"etiket", [](TZtUBL& u) { u.Fatura()->SENARYO = 4; u.AraciKurumEtiketi.clear(); },
         QStringLiteral("Fatura - Aracı kurum posta kutusu etiketi ayarlanmamış.")},
    };
    for (const Kontrol& k : tablo) {
        // A fresh builder for each row, since messages pile up over several runs and a leftover
        // one could satisfy the wrong row.
        auto u = kur(IT_IZIBIZ);
        k.boz(*u);
        EXPECT_FALSE(u->XMLHazirla()) << k.ad;
        // A refused document must leave no partial text behind.
        EXPECT_TRUE(u->XMLList().isEmpty()) << k.ad;
        // Looks for a complete message, not a part of one. Further messages may stand beside it,
        // as one change can upset more than one check.
        EXPECT_TRUE(u->ErrorList().contains(k.mesaj)) << k.ad << ": " << u->ErrorList().join(QLatin1String(" | ")).toStdString();
        EXPECT_EQ(u->FindError(ecIstisnaFaturasi), k.kod) << k.ad;
    }
    // the checks that decide nothing else: a line of "351" writes its zeros without messages
    auto u = kur(IT_IZIBIZ);
    // The counterpart to L4, L6, T1a and T4: with code 351 on the line and on its tax, and with
    // rate 0, zero price and zero amount are accepted. Dropping one of these settings would bring
    // back one of those messages.
    ilk(*u).ISTISNA_KODU = QStringLiteral("351");
    ilk(*u).FIYATI = ilk(*u).TOPLAM_TUTAR = 0;
    ilkKdv(*u).ORAN = 0;
    ilkKdv(*u).MUHAFIYET_KODU = QStringLiteral("351");
    ASSERT_TRUE(u->XMLHazirla()) << u->ErrorList().join(QLatin1String(" | ")).toStdString();
    EXPECT_TRUE(metin(*u).contains(QLatin1String("<cbc:PriceAmount currencyID=\"TRY\">0</cbc:PriceAmount>")));
    // a purchase return is spared the line type checks
    u = kur(IT_IZIBIZ);
    // The scenario stays as the basic invoice has it; with SENARYO 2 this status would be refused,
    // as H2 shows.
    u->Fatura()->FATURA_DURUMU = ftAlisIade;
    // On a sales invoice these two flags cause the messages of L1 and L2.
    ilk(*u).STOPAJ = ilk(*u).VERGI_NEDENI = true;
    EXPECT_TRUE(u->XMLHazirla()) << u->ErrorList().join(QLatin1String(" | ")).toStdString();
}

// Mandatory values per integrator: empty or "0" is missing; an empty
// optional value is written only for EDM and QNB.
TEST(ZtUBL, MissingValuesPerIntegrator) {
    // Hides the Durum of the document cases within this test. The second loop calls kur without a
    // case, so the two never meet.
    struct Durum {
        TEF_IntegratorType tip;
        const char* deger;
        const char* mesaj;
        const char* yazilan; // nullptr: nothing written
        // True when the list of messages must be exactly "M"; otherwise it must be empty.
        bool hata;
    };
    // The message decides how a value is treated. With text, the value is mandatory, and "", "0"
    // or blanks add the message and write nothing. With a single blank, "0" is dropped by DTP but
    // written by IZIBIZ and EDM. With no message the value is optional. The last row traces the
    // cleaning of "a\r\nb & <c> ": the line break becomes one space, the special characters are
    // escaped and the trailing space goes.
    const Durum tablo[] = {
        {IT_DTP, "0", " ", nullptr, false},       // blank message: missing, and the blank message is dropped
        {IT_IZIBIZ, "0", " ", "<cbc:X>0</cbc:X>", false},
        {IT_EDM, "0", " ", "<cbc:X>0</cbc:X>", false},
        {IT_DTP, "", "M", nullptr, true},
        {IT_QNB, "0", "M", nullptr, true},
        {IT_IZIBIZ, "  ", "M", nullptr, true},
        {IT_IZIBIZ, "", "", nullptr, false},
        {IT_DTP, "", "", nullptr, false},
        {IT_EDM, "", "", "<cbc:X></cbc:X>", false},
        {IT_QNB, "  ", "", "<cbc:X></cbc:X>", false},
        {IT_SUPER, "a\r\nb & <c> ", "", "<cbc:X>a b &amp; &lt;c&gt;</cbc:X>", false},
    };
    for (const Durum& d : tablo) {
        auto u = YeniUBL(d.tip);
        // Calls the primitive on a bare builder, so the list holds this one value or nothing and
        // can be compared as a whole.
        u->AddValueV(QStringLiteral("X"), QString::fromLatin1(d.deger), QString::fromLatin1(d.mesaj));
        const std::string ad = std::string(d.deger) + "/" + d.mesaj + "/" + std::to_string(int(d.tip));
        if (d.yazilan) EXPECT_EQ(u->XMLList(), QStringList{QString::fromLatin1(d.yazilan)}) << ad;
        else EXPECT_TRUE(u->XMLList().isEmpty()) << ad;
        // Exact equality also proves that a blank message leaves no entry in the list.
        EXPECT_EQ(u->ErrorList(), d.hata ? QStringList{QStringLiteral("M")} : QStringList{}) << ad;
    }
    // a whole document: an empty Telefax is an empty element for EDM, absent for IZIBIZ
    for (const Entegrator& e : kEntegratorler) {
        auto u = kur(e.tip);
        ASSERT_TRUE(u->XMLHazirla());
        // In the finished document the empty element has the short form, while AddValueV by itself
        // puts <cbc:X></cbc:X> into the list. The two loops therefore look for different
        // spellings.
        const bool bosYazar = e.tip == IT_EDM || e.tip == IT_QNB;
        EXPECT_EQ(metin(*u).contains(QLatin1String("<cbc:Telefax/>")), bosYazar) << e.ad;
    }
}

// Two faults and one message of the caller's own show that XMLHazirla appends to ErrorList and
// does not reset it. A caller who builds again has to call Temizle or empty the list himself.
TEST(ZtUBL, MessagesAccumulateUntilCleared) {
    auto u = kur(IT_IZIBIZ);
    u->Fatura()->UUID.clear();
    ilk(*u).BIRIMKODU.clear();
    u->ErrorList() << QStringLiteral("Çağıranın iletisi");
    EXPECT_FALSE(u->XMLHazirla());
    const QStringList bir = u->ErrorList();
    // One message from the caller plus one each for the UUID and the unit code.
    ASSERT_EQ(bir.size(), 3) << bir.join(QLatin1String(" | ")).toStdString();
    EXPECT_FALSE(u->XMLHazirla());
    // The second run repeats the builder's two messages but not the caller's: 3 + 2 = 5 entries,
    // with the caller's still first.
    EXPECT_EQ(u->ErrorList(), bir + bir.mid(1));
    EXPECT_TRUE(u->GetXML().isEmpty());
    // Clears more than the messages: the lines and the invoice fields go too, so the builder has
    // to be filled again before its next use.
    u->Temizle();
    EXPECT_TRUE(u->ErrorList().isEmpty());
    EXPECT_TRUE(u->FaturaHareketleri.empty());
    EXPECT_TRUE(u->Fatura()->UUID.isEmpty());
}

// What each integrator and document kind writes differently.
TEST(ZtUBL, IntegratorAndKindVariants) {
    // Texts in var must occur in the finished document and those in yok must not. Both are plain
    // substrings, so "Withholding" in yok rules out every element with that word in its name, and
    // "<cbc:ID>" + no without a closing tag also rules out longer numbers.
    struct Varyant {
        TEF_IntegratorType tip;
        const char* durum; // a case of Durumlar(), or "" for the basic invoice
        QStringList var, yok;
    };
    const QString no = FaturaNo(17);
    // Rows for the same case under different integrators belong together. EDM and SUPER write a
    // fixed number where IZIBIZ writes the invoice's own. DTP passes InvoiceID in cac:Options on
    // an invoice but as an EkPrm reference on a credit note. The internet sale appears as WebURL
    // and PaymentAgentName for EDM, and as a carrier and a web address for IZIBIZ.
    const QList<Varyant> tablo = {
        {IT_EDM, "", {"<cbc:ID>ABC2009123456789</cbc:ID>"}, {"<cbc:ID>" + no}},
        {IT_SUPER, "", {"<cbc:ID>ABC2009123456789</cbc:ID>"}, {}},
        {IT_QNB, "", {}, {"<cbc:ID>" + no}},
        {IT_IZIBIZ, "", {"<cbc:ID>" + no + "</cbc:ID>", "<cbc:URI>#Signature</cbc:URI>", "<cbc:ID schemeID=\"VKN_TCKN\">1234567801</cbc:ID>",
                         "<cbc:DocumentTypeCode>EkPrm</cbc:DocumentTypeCode>", "<cbc:DocumentDescription>InvoiceID</cbc:DocumentDescription>"},
         {"cac:Options", "Withholding"}},
        {IT_DTP, "", {"<cbc:Withholding>false</cbc:Withholding>", "<cac:Options>", "<cbc:OptionText>InvoiceID</cbc:OptionText>",
                      "<cbc:OptionValue>" + no + "</cbc:OptionValue>"},
         {"EkPrm", "cac:Signature"}},
        {IT_DTP, "mustahsil", {"<cbc:DocumentTypeCode>EkPrm</cbc:DocumentTypeCode>", "<cbc:CustomizationID>TR1.2.1</cbc:CustomizationID>",
                               "<cac:CreditNoteLine>", "<cbc:CreditedQuantity unitCode=\"C62\">3</cbc:CreditedQuantity>",
                               "<cbc:CreditNoteTypeCode>MUSTAHSILMAKBUZ</cbc:CreditNoteTypeCode>", "<cbc:ProfileID>EARSIVBELGE</cbc:ProfileID>",
                               "<cbc:Name>GV. STOPAJI</cbc:Name>", "</CreditNote>"},
         {"Withholding", "cac:Options", "InvoiceLine", "InvoiceTypeCode"}},
        {IT_DTP, "ihracat", {"<cbc:TaxTypeCode>VAT</cbc:TaxTypeCode>", "<cbc:ID schemeID=\"PARTYTYPE\">EXPORT</cbc:ID>",
                             "<cbc:ID schemeID=\"INCOTERMS\">FOB</cbc:ID>", "<cbc:RequiredCustomsID>841810200011</cbc:RequiredCustomsID>",
                             "<cbc:ID schemeID=\"VKN\">1460415308</cbc:ID>", "<cbc:PackagingTypeCode>BX</cbc:PackagingTypeCode>"},
         {"Alıcı Gıda"}},
        {IT_EDM, "ihracat", {"<cbc:Name>VAT</cbc:Name>"}, {"<cbc:TaxTypeCode>VAT"}},
        {IT_EDM, "earsiv_internet", {"<cbc:DocumentTypeCode>WebURL</cbc:DocumentTypeCode>", "<cbc:DocumentTypeCode>PaymentAgentName</cbc:DocumentTypeCode>",
                                     "<cbc:DocumentType>ELEKTRONIK</cbc:DocumentType>", "<cbc:PaymentMeansCode>1</cbc:PaymentMeansCode>",
                                     "<cbc:InstructionNote>Öde Aracı Hizmetleri A.Ş.</cbc:InstructionNote>"},
         {"cac:CarrierParty"}},
        {IT_IZIBIZ, "earsiv_internet", {"<cac:CarrierParty>", "<cbc:WebsiteURI>https://magaza.lumora.example</cbc:WebsiteURI>",
                                        "<cbc:ActualDespatchDate>"},
         {"WebURL", "PaymentAgentName"}},
        {IT_IZIBIZ, "earsiv_kagit", {"<cbc:DocumentType>KAGIT</cbc:DocumentType>", "<cbc:ProfileID>EARSIVFATURA</cbc:ProfileID>",
                                     "<cbc:FirstName>Ayşe</cbc:FirstName>", "<cbc:ID schemeID=\"TCKN\">12345678901</cbc:ID>"},
         {"cac:PaymentMeans"}},
        {IT_IZIBIZ, "yolcuberaber", {"<cbc:ID schemeID=\"PARTYTYPE\">TAXFREE</cbc:ID>", "<cbc:ID schemeID=\"ARACIKURUMETIKET\">urn:mail:yolcuberaber@aracikurum.example</cbc:ID>",
                                     "<cbc:ID>P1234567</cbc:ID>", "<cbc:NationalityID>GB</cbc:NationalityID>", "<cac:TaxRepresentativeParty>",
                                     "<cbc:TaxExemptionReasonCode>501</cbc:TaxExemptionReasonCode>"},
         {"Alıcı Gıda"}},
        {IT_IZIBIZ, "kamu", {"<cbc:ProfileID>KAMU</cbc:ProfileID>", "<cbc:ID schemeID=\"VKN\">5555555555</cbc:ID>",
                             "<cbc:ID>TR330006100519786457841326</cbc:ID>", "<cbc:PaymentMeansCode>30</cbc:PaymentMeansCode>", "<cbc:BuildingName/>"},
         {}},
        {IT_IZIBIZ, "sgk", {"<cbc:AccountingCost>SAGLIK_ECZ</cbc:AccountingCost>", "<cbc:DocumentTypeCode>MUKELLEF_KODU</cbc:DocumentTypeCode>",
                            "<cbc:DocumentDescription>Eczane Sicil Numarası</cbc:DocumentDescription>", "<cac:InvoicePeriod>"},
         {}},
        {IT_IZIBIZ, "iade", {"<cbc:DocumentTypeCode>IADE</cbc:DocumentTypeCode>", "<cbc:DocumentType>İade Edilen Fatura</cbc:DocumentType>"}, {}},
        {IT_IZIBIZ, "tevkifat", {"<cbc:TaxTypeCode>605</cbc:TaxTypeCode>", "<cbc:Name>605 - Organizasyon Hizmeti</cbc:Name>", "<cac:WithholdingTaxTotal>"},
         {"eski ad"}},
        {IT_IZIBIZ, "ihrackayitli", {"<cbc:ID schemeID=\"DIBSATIRKOD\">12345678901</cbc:ID>", "<cbc:TaxExemptionReasonCode>702</cbc:TaxExemptionReasonCode>",
                                     "<cac:CustomsDeclaration>"},
         {}},
        {IT_IZIBIZ, "doviz", {"<cbc:SourceCurrencyCode>USD</cbc:SourceCurrencyCode>", "<cbc:CalculationRate>34.5125</cbc:CalculationRate>",
                              "currencyID=\"USD\""},
         {"currencyID=\"TRY\""}},
        {IT_IZIBIZ, "ticari", {"<cbc:ProfileID>TICARIFATURA</cbc:ProfileID>", "<cac:DespatchDocumentReference>", "<cac:OrderReference>"}, {}},
    };
    for (const Varyant& d : tablo) {
        // Stays null when no case bears the name, as with "", and kur then builds the basic
        // invoice.
        const Durum* x = nullptr;
        for (const Durum& c : Durumlar())
            if (c.ad == QLatin1String(d.durum)) x = &c;
        auto u = kur(d.tip, x);
        ASSERT_TRUE(u->XMLHazirla()) << d.durum << ": " << u->ErrorList().join(QLatin1String(" | ")).toStdString();
        const QString t = metin(*u);
        for (const QString& s : d.var) EXPECT_TRUE(t.contains(s)) << int(d.tip) << " " << d.durum << " lacks " << s.toStdString();
        for (const QString& s : d.yok) EXPECT_FALSE(t.contains(s)) << int(d.tip) << " " << d.durum << " has " << s.toStdString();
    }
}

// Covers the writing primitives first, then references to other documents and attachments in
// complete invoices.
TEST(ZtUBL, PrimitivesAndReferences) {
    auto u = YeniUBL(IT_IZIBIZ);
    // closing a section that is not the innermost leaves the stack
    u->AddSection(QStringLiteral("Party"), true);
    u->AddSection(QStringLiteral("PartyName"), true);
    u->AddSection(QStringLiteral("Party"), false);
    // After the refused closing of Party both names are still on the stack, in upper case whatever
    // the caller's spelling. That is why "partyname" closes PartyName below.
    EXPECT_EQ(u->FSectionPozList, (QStringList{QStringLiteral("PARTY"), QStringLiteral("PARTYNAME")}));
    u->AddSection(QStringLiteral("partyname"), false);
    EXPECT_EQ(u->FSectionPozList, QStringList{QStringLiteral("PARTY")});
    // The closing tag keeps the caller's spelling; only the stack is folded to upper case.
    EXPECT_EQ(u->XMLList().last(), QStringLiteral("</cac:partyname>"));
    // the empty-element form, with and without attributes
    u->AddValueV(QStringLiteral("ID"), QString(), {}, {}, QString(), true);
    u->AddValueV(QStringLiteral("ID"), QString(), {QStringLiteral("schemeID")}, {QStringLiteral("VKN")}, QString(), true);
    // The spacing is part of the comparison: one space before the slash without attributes, two
    // spaces before the first attribute and none before the slash with them.
    EXPECT_EQ(u->XMLList().mid(u->XMLList().size() - 2), (QStringList{QStringLiteral("<cbc:ID />"), QStringLiteral("<cbc:ID  schemeID=\"VKN\"/>")}));
    // A CR LF pair turns into one space, and so does a lone CR or LF. Treating the pair as two
    // characters would give two spaces between f and g.
    EXPECT_EQ(TZtUBL::GetValueReplace(QStringLiteral("a&b\"c'd<e>f\r\ng\rh\ni")), QStringLiteral("a&amp;b&quot;c&apos;d&lt;e&gt;f g h i"));

    // two despatch notes and three orders: one reference each, the others as notes
    u = kur(IT_IZIBIZ);
    TFatura& F = *u->Fatura();
    const char* belgeler[][2] = {{"I", "IRS-1"}, {"S", "SIP-1"}, {"S", "SIP-2"}, {"I", "IRS-2"}, {"S", "SIP-3"}};
    TDisModul* son = nullptr;
    for (const auto& b : belgeler) {
        auto* m = new TDisModul;
        m->MODUL_TURU = b[0][0] == 'I' ? DMT_Irsaliye : DMT_Siparis;
        m->EVRAK_NO = QLatin1String(b[1]);
        m->TARIHI = Gun(4);
        // Only IRS-1 enters DIS_MODUL; the other four hang behind it through ALT_DIS_MODUL. A
        // reader of the model must follow the chain and not just index the list.
        if (son) son->ALT_DIS_MODUL = m; // a chain from one head
        else F.DIS_MODUL.add(m);
        son = m;
    }
    ASSERT_TRUE(u->XMLHazirla());
    const QString t = metin(*u);
    // The notes print dates as day.month.year, so the expected text is formatted that way here.
    const QString gun = UblDateTime(Gun(4)).date().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(t.count(QLatin1String("<cac:DespatchDocumentReference>")), 1);
    EXPECT_EQ(t.count(QLatin1String("<cac:OrderReference>")), 1);
    // SIP-1 is the one written as a reference, so the note lists SIP-2 and SIP-3 in chain order.
    // arg fills both places of %1 with the same date.
    EXPECT_TRUE(t.contains(QStringLiteral("<cbc:Note>Diğer Siparişler : SIP-2 - %1, SIP-3 - %1</cbc:Note>").arg(gun))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("<cbc:Note>Diğer İrsaliyeler : IRS-2 - %1</cbc:Note>").arg(gun)));
    // every despatch note its own reference
    for (TDisModul* m = F.DIS_MODUL[0]; m; m = m->ALT_DIS_MODUL) m->SATIR_SATIR_IRS = true;
    // Builds again with the same builder. The count of 2 below also shows that the first text was
    // replaced: kept, it would add its one reference and make 3.
    ASSERT_TRUE(u->XMLHazirla());
    EXPECT_EQ(metin(*u).count(QLatin1String("<cac:DespatchDocumentReference>")), 2);
    EXPECT_FALSE(metin(*u).contains(QStringLiteral("Diğer İrsaliyeler")));

    // an attachment: its binary object with the four attributes, escaped
    u = kur(IT_IZIBIZ);
    TEkBelge* e = u->Fatura()->EK_BELGELER.add();
    e->ID = QStringLiteral("X-1");
    e->IssueDate = Gun();
    e->BelgeTuru = QStringLiteral("XSLT");
    // The line break inside the Base64 text comes out as a space. XML Schema's base64Binary allows
    // white space, so the content stays readable.
    e->Value = QStringLiteral("PD94bWwg\r\ndmVyc2lvbj0=");
    e->MimeCode = QStringLiteral("application/xml");
    e->EncodingCode = QStringLiteral("Base64");
    e->CharacterSetCode = QStringLiteral("UTF-8");
    e->FileName = QStringLiteral("A&B \"1\".xslt");
    ASSERT_TRUE(u->XMLHazirla());
    EXPECT_TRUE(metin(*u).contains(QStringLiteral("<cbc:EmbeddedDocumentBinaryObject mimeCode=\"application/xml\" encodingCode=\"Base64\" "
                                                  "characterSetCode=\"UTF-8\" filename=\"A&amp;B &quot;1&quot;.xslt\">PD94bWwg dmVyc2lvbj0=</cbc:EmbeddedDocumentBinaryObject>")))
        << metin(*u).toStdString();
}

// Attribute values carry user text: a quote or "&" leaves the document well-formed.
TEST(ZtUBL, AttributeValuesAreEscaped) {
    auto u = kur(IT_EDM);
    // Each line gets the awkward unit code, so the walk below meets it once per line.
    for (const auto& h : u->FaturaHareketleri) h->BIRIMKODU = QStringLiteral("K\"G&<M>");
    u->Fatura()->HEDEF_PARABIRIMI_KODU = QStringLiteral("T'R&");
    ASSERT_TRUE(u->XMLHazirla()) << u->ErrorList().join(' ').toStdString();
    // Parsing undoes the escaping, so the attributes are compared with the raw input. A value
    // escaped twice would still show entities here and fail.
    const xml::Document d = xml::Document::fromBytes(metin(*u).toUtf8());
    int miktar = 0;
    // A named std::function, because the lambda calls itself for the children; it captures itself
    // and the counter by reference.
    std::function<void(const xml::Node&)> gez = [&](const xml::Node& n) {
        if (n.localName() == QLatin1String("InvoicedQuantity")) {
            EXPECT_EQ(n.attribute(QStringLiteral("unitCode")).toString(), QStringLiteral("K\"G&<M>"));
            ++miktar;
        }
        if (n.hasAttribute(QStringLiteral("currencyID"))) {
            EXPECT_EQ(n.attribute(QStringLiteral("currencyID")).toString(), QStringLiteral("T'R&"));
        }
        for (xml::Node c = n.firstChildElement(); c; c = c.nextSiblingElement()) gez(c);
    };
    gez(d.documentElement());
    // One InvoicedQuantity for each of the two lines. Without this count a walk that found no
    // element would pass unnoticed.
    EXPECT_EQ(miktar, 2);
}

// A negative rounding is written; the payable amount is then what the totals explain.
TEST(ZtUBL, NegativeRoundingIsWritten) {
    for (const long double yuvarlama : {-0.02L, 0.03L, 0.0L}) {
        auto u = kur(IT_IZIBIZ);
        u->Fatura()->TOPLAMLAR.YuvarlamaToplami = yuvarlama;
        // Runs after the rounding is set, so that the totals are worked out with it.
        Topla(*u);
        ASSERT_TRUE(u->XMLHazirla());
        const QString t = metin(*u);
        // Cast to double because QString::arg has no overload for long double; -0.02 is then
        // printed as "-0.02".
        const QString s = QStringLiteral("<cbc:PayableRoundingAmount currencyID=\"TRY\">%1</cbc:PayableRoundingAmount>").arg(double(yuvarlama));
        EXPECT_EQ(t.contains(s), yuvarlama != 0) << t.toStdString();
        // Searches for the bare name, so with rounding 0 the element may not appear in any form,
        // not even with a zero in it.
        EXPECT_EQ(t.contains(QLatin1String("PayableRoundingAmount")), yuvarlama != 0);
        // LegalMonetaryTotal keeps schema order: rounding right before the payable amount
        if (yuvarlama != 0) {
            EXPECT_LT(t.indexOf(s), t.indexOf(QLatin1String("<cbc:PayableAmount")));
        }
    }
}

namespace {

// Every element's children in reverse order, the text left as it was.
void ters(xmlNode* n) {
    // The children are collected first because unlinking a node clears its next pointer and would
    // end a walk over the live list.
    std::vector<xmlNode*> k;
    for (xmlNode* c = n->children; c; c = c->next) k.push_back(c);
    for (xmlNode* c : k) xmlUnlinkNode(c);
    for (auto it = k.rbegin(); it != k.rend(); ++it) {
        // Appending from the back of the list turns a, b, c into c, b, a. Attributes are not among
        // an element's children, so they stay where they are.
        xmlAddChild(n, *it);
        // Only elements have children to reverse; texts and comments are moved whole.
        if ((*it)->type == XML_ELEMENT_NODE) ters(*it);
    }
}

} // namespace

// Checks the table that drives the order pass: its size, the lookup rules and the effect of the
// document kind. The table exists only after SiralamaHazirla, which reads EFATURA_TURU, so the
// kind must be set first.
TEST(ZtUBL, ElementOrderTable) {
    auto u = YeniUBL(IT_IZIBIZ);
    u->Fatura()->EFATURA_TURU = 1;
    u->SiralamaHazirla();
    EXPECT_EQ(u->Siralama().size(), 148);
    ASSERT_TRUE(u->FindSiralama(QStringLiteral("Invoice")));
    EXPECT_EQ(u->FindSiralama(QStringLiteral("Invoice"))->size(), 44);
    EXPECT_EQ(u->FindSiralama(QStringLiteral("CreditNote")), nullptr);
    // The line's list is present for an invoice too; only the list of the root element depends on
    // the kind.
    EXPECT_EQ(u->FindSiralama(QStringLiteral("CreditNoteLine"))->size(), 28);
    // the prefix plays no part, letters compare without case
    for (const char* ad : {"cac:Party", "x:Party", "PARTY", "party", ":Party"})
        EXPECT_EQ(u->FindSiralama(QLatin1String(ad)), u->FindSiralama(QStringLiteral("Party"))) << ad;
    EXPECT_EQ(u->FindSiralama(QStringLiteral("Party"))->first(), QStringLiteral("WebsiteURI"));
    EXPECT_EQ(u->FindSiralama(QStringLiteral("Nope")), nullptr);
    // A letter outside ASCII is not folded to its plain form, so the lookup finds nothing.
    EXPECT_EQ(u->FindSiralama(QStringLiteral("Pärty")), nullptr);
    // entries in ascending order of their names' character codes
    for (int i = 2; i < u->Siralama().size(); ++i)
        EXPECT_LT(u->Siralama()[i - 1]->Name.toLatin1(), u->Siralama()[i]->Name.toLatin1());
    // A new kind takes effect only after another SiralamaHazirla. The size stays at 148 because
    // the table is rebuilt with the CreditNote list in place of the Invoice list, not extended.
    u->Fatura()->EFATURA_TURU = 3;
    u->SiralamaHazirla();
    EXPECT_EQ(u->Siralama().size(), 148);
    EXPECT_EQ(u->FindSiralama(QStringLiteral("CreditNote"))->size(), 51);
    EXPECT_EQ(u->FindSiralama(QStringLiteral("Invoice")), nullptr);
    u->Temizle();
    EXPECT_EQ(u->Siralama().size(), 0);
    EXPECT_EQ(u->FindSiralama(QStringLiteral("Party")), nullptr);
}

// The order pass on a hand-made document: what the lists name moves, the rest
// gathers behind in document order, the extension block and values stay.
TEST(ZtUBL, ElementOrderEdgeCases) {
    // Used for the input and the expected text alike, so the root's declarations must come back
    // unchanged and in the same order.
    const QString ns = QStringLiteral(
        "xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" "
        "xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\" "
        "xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\" "
        "xmlns:ext=\"urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2\" "
        "xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"");
    // Each piece tests one rule: cbc:NOTE is matched without regard to case, ds:ID and the
    // unprefixed ID share a listed name but not its namespace, "serbest" is loose text among
    // elements, and the party inside UBLExtensions is in the wrong order on purpose.
    const QString girdi = QStringLiteral(
        "<Invoice %1>"
        "<cac:Options><cbc:OptionText>a</cbc:OptionText></cac:Options>"
        "<cbc:NOTE>ikinci</cbc:NOTE>"
        "<ds:ID>imza</ds:ID>"
        "<cac:AccountingSupplierParty><cac:Party>serbest<cac:PartyName><cbc:Name>N</cbc:Name></cac:PartyName>"
        "<cbc:WebsiteURI>w</cbc:WebsiteURI></cac:Party></cac:AccountingSupplierParty>"
        "<cbc:Note>üçüncü</cbc:Note>"
        "<ID>yalin</ID>"
        "<cac:Signature/>"
        "<cbc:ID schemeID=\"X\">v</cbc:ID>"
        "<ext:UBLExtensions><cac:Party><cac:PartyName/><cbc:WebsiteURI/></cac:Party></ext:UBLExtensions>"
        "</Invoice>").arg(ns);
    auto u = kur(IT_IZIBIZ);
    // Replaces the document the builder made with the hand-made one, at a point where the order
    // pass is still to come. The handler refers to girdi, which must live until XMLHazirla
    // returns.
    u->OnAfterXML = [&](TZtUBL* s) { s->ZtXMLClass->LoadFromText(girdi); };
    ASSERT_TRUE(u->XMLHazirla());
    QString t = metin(*u);
    // Removes line breaks together with the indentation around them, so the comparison does not
    // depend on the layout. Spaces within a line are kept.
    t.remove(QRegularExpression(QStringLiteral("\\s*\\n\\s*")));
    // Inside Party, WebsiteURI moves ahead of PartyName and the loose text goes last. cac:Options,
    // ds:ID and the plain ID follow the ordered elements in the sequence they had in the input.
    const QString beklenen = QStringLiteral(
        "<Invoice %1>"
        "<ext:UBLExtensions><cac:Party><cac:PartyName/><cbc:WebsiteURI/></cac:Party></ext:UBLExtensions>"
        "<cbc:ID schemeID=\"X\">v</cbc:ID>"
        "<cbc:NOTE>ikinci</cbc:NOTE><cbc:Note>üçüncü</cbc:Note>"
        "<cac:Signature/>"
        "<cac:AccountingSupplierParty><cac:Party><cbc:WebsiteURI>w</cbc:WebsiteURI><cac:PartyName><cbc:Name>N</cbc:Name></cac:PartyName>"
        "serbest</cac:Party></cac:AccountingSupplierParty>"
        "<cac:Options><cbc:OptionText>a</cbc:OptionText></cac:Options>"
        "<ds:ID>imza</ds:ID>"
        "<ID>yalin</ID>"
        "</Invoice>").arg(ns);
    // section drops everything up to the first ">", which ends the XML declaration, and keeps the
    // rest with its separators.
    EXPECT_EQ(t.section(QLatin1Char('>'), 1).toStdString(), beklenen.toStdString()) << t.toStdString();

    // a document in schema order comes out the same
    auto a = kur(IT_DTP, &durum("ihracat"));
    ASSERT_TRUE(a->XMLHazirla());
    const QString sirali = metin(*a);
    auto b = kur(IT_DTP, &durum("ihracat"));
    // Feeds the finished text through the pass a second time. The comparison is made on the full
    // text, so the layout has to be stable as well as the order.
    b->OnAfterXML = [&](TZtUBL* s) { s->ZtXMLClass->LoadFromText(sirali); };
    ASSERT_TRUE(b->XMLHazirla());
    EXPECT_EQ(metin(*b).toStdString(), sirali.toStdString());
}

// A sample turned inside out comes back in schema order; what no list names
// stays behind the named children, with texts, attributes and comments kept.
TEST(ZtUBL, ShuffledSampleComesBackInSchemaOrder) {
    for (const char* ad : {"FATURA_1.xml", "FATURA_13.xml", "FATURA_21.xml"}) {
        // The path comes from a compile-time macro, so the test needs the source tree at run time.
        QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/tests/data/ubl-tr/samples/") + QLatin1String(ad));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray ornek = f.readAll();
        // The sample has to be valid to begin with; otherwise an error found after the order pass
        // could not be put down to that pass.
        ASSERT_TRUE(SemaHatalari(ImzaYeriDolu(xml::Document::fromBytes(ornek).toBytes()), QStringLiteral("UBL-Invoice-2.1.xsd")).isEmpty()) << ad;
        xml::Document d = xml::Document::fromBytes(ornek);
        // Reverses each level of the tree, not only the root's children.
        ters(d.documentElement().raw());
        // one element no list names, and a comment
        xmlNode* yabanci = xmlNewChild(d.documentElement().raw(), nullptr, BAD_CAST "Yabanci", BAD_CAST "kalir");
        xmlAddChild(d.documentElement().raw(), xmlNewComment(BAD_CAST " not "));
        const QByteArray karisik = d.toBytes();
        (void)yabanci;
        // Proves that the reversal really broke the order. A document that was still valid would
        // make the rest of the test empty.
        ASSERT_FALSE(SemaHatalari(ImzaYeriDolu(karisik), QStringLiteral("UBL-Invoice-2.1.xsd")).isEmpty());

        // the script pass hands the shuffled text to the order pass
        auto u = kur(IT_IZIBIZ);
        u->OnAfterXML = [&](TZtUBL* s) { s->ZtXMLClass->LoadFromText(QString::fromUtf8(karisik)); };
        ASSERT_TRUE(u->XMLHazirla());
        QByteArray sirali = ImzaYeriDolu(metin(*u).toUtf8());
        const QStringList hatalar = SemaHatalari(sirali, QStringLiteral("UBL-Invoice-2.1.xsd"));
        // only the foreign element is out of place, and it stands last
        ASSERT_EQ(hatalar.size(), 1) << ad << ": " << hatalar.join(" | ").toStdString();
        EXPECT_TRUE(hatalar[0].contains(QLatin1String("Yabanci")));
        // Checks order and layout at once: the foreign element, then the comment, each on its own
        // line, then the end of the root.
        EXPECT_TRUE(sirali.contains("<Yabanci>kalir</Yabanci>\n  <!-- not -->\n</Invoice>")) << ad;
        // With the foreign element gone nothing may be left to report, so the single error above
        // came from it alone.
        sirali.replace("<Yabanci>kalir</Yabanci>", "");
        EXPECT_TRUE(SemaHatalari(sirali, QStringLiteral("UBL-Invoice-2.1.xsd")).isEmpty()) << ad;
        // the values are the sample's
        TZtXMLClass a, b;
        // Reads the original and the restored text through the same class and compares the payable
        // amount as text, so a change in its digits or format would show.
        a.LoadFromText(QString::fromUtf8(ornek));
        b.LoadFromText(QString::fromUtf8(sirali));
        EXPECT_EQ(a.RootNode()->FindNodeParent({QStringLiteral("LegalMonetaryTotal"), QStringLiteral("PayableAmount")})->NodeValue,
                  b.RootNode()->FindNodeParent({QStringLiteral("LegalMonetaryTotal"), QStringLiteral("PayableAmount")})->NodeValue);
    }
}

// Follows the hooks around a build: handlers that change nodes, a handler that throws, and the
// step, section and value events with the switch that silences them. The handlers capture locals
// by reference, so they may run only while those locals live.
TEST(ZtUBL, ScriptPass) {
    // a handler changes a node; every node is visited, parents first
    auto u = kur(IT_IZIBIZ);
    QStringList sira;
    bool once = false;
    u->OnBeforeXML = [&](TZtUBL*) { once = true; };
    u->OnAddNode = [&](TZtXMLNode* n) {
        // Three names are enough to show that parents come before their children. They are
        // recorded without a prefix.
        if (sira.size() < 3) sira << n->NodeName;
        // The handler assigns a raw "&" and the finished text shows "&amp;", so handlers must
        // supply unescaped values.
        if (n->NodeName == QLatin1String("Note") && n->NodeValue.startsWith(QLatin1String("Teslimat"))) n->NodeValue = QStringLiteral("Betik & değiştirdi");
    };
    ASSERT_TRUE(u->XMLHazirla());
    EXPECT_TRUE(once);
    EXPECT_EQ(sira, (QStringList{QStringLiteral("Invoice"), QStringLiteral("UBLExtensions"), QStringLiteral("UBLExtension")}));
    EXPECT_TRUE(metin(*u).contains(QStringLiteral("<cbc:Note>Betik &amp; değiştirdi</cbc:Note>")));
    EXPECT_TRUE(SemaHatalari(ImzaYeriDolu(metin(*u).toUtf8()), QStringLiteral("UBL-Invoice-2.1.xsd")).isEmpty());

    // a handler that raises: the pass's own message; collected errors empty the text
    for (const bool hatali : {false, true}) {
        u = kur(IT_IZIBIZ);
        // Adds a collected message to the second round, so that both kinds of failure meet in one
        // build.
        if (hatali) u->Fatura()->UUID.clear();
        u->OnAddNode = [](TZtXMLNode* n) {
            if (n->NodeName == QLatin1String("TaxTotal")) throw std::runtime_error("betik hatası");
        };
        try {
            u->XMLHazirla();
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            // The handler's exception has the same type, so only the text shows that the pass
            // replaced it with its own message.
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("e-Fatura scripti çalıştırılırken bazı hatalar meydana geldi."));
        }
        // After the exception the text is still in the list when no message was collected, and
        // gone when one was. An exception alone therefore does not tell a caller that the list is
        // empty.
        EXPECT_EQ(u->XMLList().isEmpty(), hatali);
    }
    // the step and section events, while TriggerEvent lets them
    u = kur(IT_IZIBIZ);
    QStringList adimlar;
    int bolum = 0, deger = 0;
    u->OnStepLine = [&](int n, const QString& a) { adimlar << QString::number(n) + a; };
    u->OnAddSection = [&](bool, const QString&, bool) { ++bolum; };
    // The parameter once hides the flag of the same name declared above. A value changed while it
    // is true reaches the document, and n and d are parallel lists of attribute names and values,
    // so both must grow together.
    u->OnAddValue = [&](bool once, const QString& ad, QString& v, QStringList& n, QStringList& d, QString&) {
        ++deger;
        if (once && ad == QLatin1String("CopyIndicator")) {
            v = QStringLiteral("true");
            n << QStringLiteral("x");
            d << QStringLiteral("1");
        }
    };
    ASSERT_TRUE(u->XMLHazirla());
    EXPECT_EQ(adimlar, (QStringList{"1begin_xml", "2after_header", "3after_data", "4end_xml"}));
    // A lower bound only, so that sections added to the basic invoice do not upset the test.
    EXPECT_GT(bolum, 20);
    EXPECT_TRUE(metin(*u).contains(QLatin1String("<cbc:CopyIndicator x=\"1\">true</cbc:CopyIndicator>")));
    // The handlers stay attached for the next build; unchanged counters show that TriggerEvent
    // alone held them back.
    const int b = bolum, d = deger;
    u->TriggerEvent = false;
    ASSERT_TRUE(u->XMLHazirla());
    EXPECT_EQ(bolum, b);
    EXPECT_EQ(deger, d);
}

// Pins the conversions between codes and names, the parameter list, the defaults of the model and
// the day-number dates.
TEST(ZtUBL, ModelVocabularies) {
    EXPECT_EQ(OdemeTuruToStr(97), QStringLiteral("ODEMEARACISI"));
    // Codes 1 and 97 share one name, so the name cannot be turned back into a single code. A code
    // without a name, such as 2, gives an empty string.
    EXPECT_EQ(OdemeTuruToStr(1), QStringLiteral("ODEMEARACISI"));
    EXPECT_EQ(OdemeTuruToStr(48), QStringLiteral("KREDIKARTI/BANKAKARTI"));
    EXPECT_EQ(OdemeTuruToStr(2), QString());
    EXPECT_EQ(SenaryoToStr(0), QString());
    EXPECT_EQ(SenaryoToStr(4), QStringLiteral("YOLCUBERABERFATURA"));
    EXPECT_EQ(SenaryoFromStr(QStringLiteral("IHRACAT")), 3);
    // An unknown scenario name yields 0, and 0 in turn has no name. 3 for IHRACAT is the number
    // that the helper ihracat sets.
    EXPECT_EQ(SenaryoFromStr(QStringLiteral("KAMU")), 0);
    EXPECT_EQ(EFaturaTipiFromStr(QStringLiteral("satis")), EFT_Satis);
    EXPECT_EQ(EFaturaTipiFromStr(QStringLiteral("TEVKIFATIADE")), EFT_Tevkifat_Iade);
    EXPECT_EQ(EFaturaTipiToStr(EFT_Ozel_Matrah), QStringLiteral("OZELMATRAH"));
    TEKParametreler p;
    p.AddParams(QStringLiteral("A"), QStringLiteral("1"));
    p.AddParams(QStringLiteral("InvoiceID"), QStringLiteral("X"));
    p.AddParams(QStringLiteral("A"), QStringLiteral("2"));
    // The second "A" overwrites the first in its old place and is not appended. An empty value
    // removes the entry, as the next call shows.
    EXPECT_EQ(p.Params, (QStringList{QStringLiteral("A=2"), QStringLiteral("InvoiceID=X")}));
    p.AddParams(QStringLiteral("InvoiceID"), QString());
    EXPECT_EQ(p.Params, QStringList{QStringLiteral("A=2")});
    TFatura f;
    EXPECT_TRUE(f.VERGILER.empty() && f.NOTLAR.isEmpty() && f.ALICI.VERGI_NO.isEmpty() && !f.DOVIZ_KULLAN && f.TOPLAMLAR.GenelToplam == 0);
    EXPECT_EQ(TFaturaHareket().SIRA, QStringLiteral("0"));
    EXPECT_EQ(UblDateTime(0), QDateTime());
    // Days are counted from 30 December 1899: 2 is 1 January 1900 and the .5 is noon. 0 stands for
    // no date and gives a null QDateTime.
    EXPECT_EQ(UblDateTime(2.5), QDateTime(QDate(1900, 1, 1), QTime(12, 0)));
    EXPECT_DOUBLE_EQ(UblDate(QDateTime(QDate(1900, 1, 1), QTime(12, 0))), 2.5);
}

// The code lists the builder reads: every code is one the administration's
// rules accept, and the builder's fields are there.
TEST(ZtUBL, CodeListsMatchTheRules) {
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/tests/data/ubl-tr/gib-schematron/UBL-TR_Codelist.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString kurallar = QString::fromUtf8(f.readAll());
    // Finds the named list in the rules file as text and splits its quoted value at the commas.
    // SkipEmptyParts drops the empty pieces that leading or trailing commas leave: ",351,501,"
    // gives 351 and 501.
    auto liste = [&](const char* ad) {
        const QRegularExpression re(QStringLiteral("name=\"%1\" value=\"'([^']*)'\"").arg(QLatin1String(ad)));
        return re.match(kurallar).captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    };
    const QStringList istisna = liste("TaxExemptionReasonCodeType"), ihrac = liste("ihracExemptionReasonCodeType"),
                      ozel = liste("ozelMatrahTaxExemptionReasonCodeType"), tevkifat = liste("WithholdingTaxType");
    // A name that is not found gives an empty list, so the test stops here rather than reporting
    // each code as unknown.
    ASSERT_FALSE(istisna.isEmpty() || ihrac.isEmpty() || ozel.isEmpty() || tevkifat.isEmpty());
    struct Liste {
        const char* ad;
        const char* alan;
        QStringList kabul;
        int enAz;
    };
    // The code's field is "kodu" in the special base list and "kod" in the other three, so each
    // row names its own. The minimum counts keep a nearly empty list from passing the loop below.
    const Liste listeler[] = {{"ERP_tumIstisnalar", "kod", istisna, 30},
                              {"ERP_ihracKayitliIstisnalar", "kod", ihrac, 3},
                              {"ozel_matrah_kodlari", "kodu", ozel, 12},
                              {"ERP_kismiTevkifatUygulananIslemTurleri", "kod", tevkifat, 27}};
    for (const Liste& l : listeler) {
        xml::Document d;
        TZtMemoryData t;
        ASSERT_FALSE(LoadCodeListFromXML(d, KodListesi(), t, QStringLiteral("kodlar"), QLatin1String(l.ad)).isEmpty()) << l.ad;
        EXPECT_GE(t.recordCount(), l.enAz) << l.ad;
        for (t.first(); !t.eof(); t.next())
            EXPECT_TRUE(l.kabul.contains(t.fieldByName(QLatin1String(l.alan)).asString())) << l.ad << " " << t.fieldByName(QLatin1String(l.alan)).asString().toStdString();
    }
    auto u = YeniUBL(IT_IZIBIZ);
    // locate places the cursor on the record that the next line reads, so a failed search has to
    // end the test.
    ASSERT_TRUE(u->FTevkifatT.locate(QStringLiteral("kod"), QStringLiteral("605")));
    EXPECT_EQ(u->FTevkifatT.fieldByName(QStringLiteral("ad")).asString(), QStringLiteral("605 - Organizasyon Hizmeti"));
    ASSERT_TRUE(u->FStopajT.locate(QStringLiteral("kodu"), QStringLiteral("0003")));
    EXPECT_EQ(u->FStopajT.fieldByName(QStringLiteral("adi")).asString(), QStringLiteral("GV. STOPAJI"));
    // The 1 is the ihracKaydi passed at creation; with it, the exemption list loaded must not
    // offer 704.
    EXPECT_FALSE(YeniUBL(IT_IZIBIZ, 1)->FIstisnaT.locate(QStringLiteral("kod"), QStringLiteral("704")));
}

namespace {

// Converts the count to int, so that it compares with the plain numbers in the expectations
// without mixing integer types.
int say(const QString& t, const QString& s) { return int(t.count(s)); }

} // namespace

// Parties and lines: who is written as what, and what is left out.
TEST(ZtUBL, PartyAndLineSections) {
    // A change to the basic invoice and what must follow. Without messages the build has to
    // succeed and is judged by var and yok; with messages it has to fail and the texts are not
    // looked at.
    struct Bolum {
        const char* ad;
        TEF_IntegratorType tip;
        std::function<void(TZtUBL&)> doldur;
        QStringList var, yok;
        QStringList mesajlar = {}; // empty: the build succeeds
    };
    const QList<Bolum> tablo = {
        {"satici kisi", IT_IZIBIZ,
         [](TZtUBL& u) {
             TKisi& G = u.Fatura()->GONDEREN;
             // Nine digits, where the valid tax numbers in these tests have ten. The seller is
             // then written as a person, with the TCKN and a first name, and the company title is
             // left out.
             G.VERGI_NO = QStringLiteral("123456789");
             G.TC_NO = QStringLiteral("11111111111");
             G.ADI = QStringLiteral("Ali");
             G.SOYADI = QStringLiteral("Veli");
         },
         {"<cbc:ID schemeID=\"TCKN\">11111111111</cbc:ID>", "<cbc:FirstName>Ali</cbc:FirstName>"},
         {"Lumora Deneme Ticaret"}},
        {"alici unvanli kisi", IT_IZIBIZ,
         [](TZtUBL& u) {
             TKisi& A = u.Fatura()->ALICI;
             // An empty tax number leads to the same choice as the short one above: the buyer is
             // written as a person and the title is dropped.
             A.VERGI_NO.clear();
             A.TC_NO = QStringLiteral("22222222222");
             A.ADI = QStringLiteral("Ece");
             A.SOYADI = QStringLiteral("Su");
             A.VERGI_DAIRESI.clear();
         },
         {"<cbc:FirstName>Ece</cbc:FirstName>"},
         {"Alıcı Gıda"}},
        {"kamu harcama birimsiz", IT_IZIBIZ, [](TZtUBL& u) { u.Fatura()->KAMU_KURUMU = true; }, {"<cbc:ProfileID>KAMU</cbc:ProfileID>"},
         {"cac:BuyerCustomerParty"}},
        {"internet odeme karti", IT_EDM,
         [](TZtUBL& u) {
             durum("earsiv_internet").doldur(u);
             // Has to follow doldur, or the case's own payment type would replace it. 48 is the
             // card payment, for which no payment agent is named.
             u.Fatura()->ODEME_TURU = 48;
         },
         {}, {"PaymentAgentName", "cac:Delivery"}},
        {"iskontosuz oranli", IT_IZIBIZ, [](TZtUBL& u) { ilk(u).ISKONTO_ORANI = 0.2L; }, {}, {"<cbc:MultiplierFactorNumeric>0.2"}},
        {"satir stopaji", IT_IZIBIZ,
         [](TZtUBL& u) {
             // 10 percent of the base 30 is the amount 3. On an ordinary invoice this deduction
             // must not appear: neither its code nor a further TaxSubtotal.
             TVergi& s = *ilk(u).VERGILER.add();
             s.KDV_GRUBU = KG_Stopaj;
             s.VERGIKODU = QStringLiteral("0003");
             s.MATRAH = 30;
             s.TUTAR = 3;
             s.ORAN = 10;
         },
         {}, {"0003"}},
        {"ihracat paketsiz", IT_IZIBIZ,
         [](TZtUBL& u) {
             durum("ihracat").doldur(u);
             // Without a package type the handling unit is left out, but the shipment stage stays.
             for (const auto& h : u.FaturaHareketleri) h->TASIMA_KAP_CINSI.clear();
         },
         {"<cac:ShipmentStage>"}, {"cac:TransportHandlingUnit"}},
        {"ihracat teslim sartsiz", IT_IZIBIZ,
         [](TZtUBL& u) {
             durum("ihracat").doldur(u);
             // Two gaps in one line must give two messages, so the check may not stop at the
             // first.
             ilk(u).TESLIM_SARTI.clear();
             ilk(u).GTIP_NO.clear();
         },
         {}, {},
         {"Fatura Hareket - Teslim Şartı", "Fatura Hareket (Stok tanımlarından) - GTIP No (Sıra No : 1)"}},
        {"702 kisa gtip", IT_IZIBIZ,
         [](TZtUBL& u) {
             // The loop builds with ihracKaydi 0, so the lists for this case have to be loaded
             // afresh, and before its data are filled in as kur does it.
             u.SetComponent(KodListesi(), durum("ihrackayitli").ihracKaydi, IT_IZIBIZ);
             durum("ihrackayitli").doldur(u);
             // 11 characters again, but here the customs part is silently left out, whereas the
             // export scenario in L7 refuses the document.
             for (const auto& h : u.FaturaHareketleri) h->GTIP_NO = QStringLiteral("84181020001");
         },
         {}, {"cac:CustomsDeclaration", "RequiredCustomsID"}},
        {"mustahsil tevkifatli", IT_IZIBIZ,
         [](TZtUBL& u) {
             durum("mustahsil").doldur(u);
             // Adds the withheld VAT on top of the credit note's own data; it must appear in its
             // own total and not as a second cac:TaxTotal.
             tevkifatli(u, "601");
         },
         {"<cac:WithholdingTaxTotal>", "<cbc:TaxTypeCode>601</cbc:TaxTypeCode>"}, {}},
    };
    for (const Bolum& b : tablo) {
        auto u = kur(b.tip);
        b.doldur(*u);
        const bool tamam = u->XMLHazirla();
        EXPECT_EQ(tamam, b.mesajlar.isEmpty()) << b.ad << ": " << u->ErrorList().join(QLatin1String(" | ")).toStdString();
        for (const QString& m : b.mesajlar) EXPECT_TRUE(u->ErrorList().contains(m)) << b.ad << ": " << m.toStdString();
        // A refused build has no text to search, so rows with messages end here.
        if (!tamam) continue;
        const QString t = metin(*u);
        for (const QString& s : b.var) EXPECT_TRUE(t.contains(s)) << b.ad << " lacks " << s.toStdString();
        for (const QString& s : b.yok) EXPECT_FALSE(t.contains(s)) << b.ad << " has " << s.toStdString();
        // Some rows need a count as well as a search. They are picked by name, so renaming a row
        // in the table silently drops its count.
        const QLatin1String ad(b.ad);
        if (ad == QLatin1String("internet odeme karti")) {
            // 1 + 5 + 1 = 7 references; the sum is spelled out to show which part is off when it
            // changes.
            EXPECT_EQ(say(t, QStringLiteral("<cac:AdditionalDocumentReference>")), 1 + 5 + 1) << "SendingType, five facts, InvoiceID";
        } else if (ad == QLatin1String("alici unvanli kisi")) {
            // One for the seller and one for the buyer: clearing the tax office does not remove
            // the buyer's section.
            EXPECT_EQ(say(t, QStringLiteral("<cac:PartyTaxScheme>")), 2) << "the customer's without its tax office";
        } else if (ad == QLatin1String("satir stopaji")) {
            EXPECT_EQ(say(t, QStringLiteral("<cac:TaxSubtotal>")), 2 + 2);
        } else if (ad == QLatin1String("mustahsil tevkifatli")) {
            // The opening "<cac:" keeps WithholdingTaxTotal out of this count.
            EXPECT_EQ(say(t, QStringLiteral("<cac:TaxTotal>")), 1);
        }
    }
}
