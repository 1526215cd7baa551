#include "UblBelgeleri.h"
#include "UblDogrulama.h"

#include "edocument/ubl/ZtUBL.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace ubltest;

namespace {

struct Entegrator {
    TEF_IntegratorType tip;
    const char* ad;
};
const Entegrator kEntegratorler[] = {{IT_DTP, "DTP"}, {IT_EDM, "EDM"}, {IT_IZIBIZ, "IZIBIZ"}, {IT_QNB, "QNB"}, {IT_SUPER, "SUPER"}};

std::unique_ptr<TZtUBL> kur(TEF_IntegratorType tip, const Durum* d = nullptr) {
    auto u = YeniUBL(tip, d ? d->ihracKaydi : 0);
    TemelFatura(*u);
    if (tip == IT_IZIBIZ) u->ImzaliyacakFirmaVKN = u->Fatura()->GONDEREN.VERGI_NO;
    if (d) d->doldur(*u);
    return u;
}

QString metin(TZtUBL& u) { return u.XMLList().join(QLatin1Char('\n')); }

bool hepsiIcerir(const QStringList& l, const QStringList& adlar) {
    for (const QString& s : l) {
        bool var = false;
        for (const QString& a : adlar) var = var || s.contains(a);
        if (!var) return false;
    }
    return !l.isEmpty();
}

// The integrators' deviations from the schema, taken out of a copy.
QByteArray sapmasiz(const QByteArray& x, TEF_IntegratorType tip, const QString& no) {
    QString t = QString::fromUtf8(x);
    if (tip == IT_DTP) {
        t.remove(QRegularExpression(QStringLiteral("\\s*<cbc:Withholding>false</cbc:Withholding>")));
        t.remove(QRegularExpression(QStringLiteral("\\s*<cac:Options>.*</cac:Options>"), QRegularExpression::DotMatchesEverythingOption));
        t.replace(QRegularExpression(QStringLiteral("<cac:PartyTaxScheme>(\\s*)<cbc:TaxTypeCode>VAT</cbc:TaxTypeCode>")),
                  QStringLiteral("<cac:PartyTaxScheme>\\1<cac:TaxScheme><cbc:TaxTypeCode>VAT</cbc:TaxTypeCode></cac:TaxScheme>"));
    }
    if (tip == IT_QNB) t.replace(QRegularExpression(QStringLiteral("(</cbc:ProfileID>)")), QStringLiteral("\\1<cbc:ID>") + no + QStringLiteral("</cbc:ID>"));
    return t.toUtf8();
}

} // namespace

// Every kind of document for every integrator: the schema with the signature's
// place filled, the named deviations, the tax administration's rules.
TEST(ZtUBL, EveryDocumentValidates) {
    QMap<QString, QByteArray> efatura, earsiv;
    int belgeSayisi = 0;
    for (const Entegrator& e : kEntegratorler) {
        for (const Durum& d : Durumlar()) {
            const std::string ad = QStringLiteral("%1_%2").arg(QLatin1String(e.ad), d.ad).toStdString();
            auto u = kur(e.tip, &d);
            ASSERT_TRUE(u->XMLHazirla()) << ad << ": " << u->ErrorList().join(QLatin1String(" | ")).toStdString();
            const QByteArray x = metin(*u).toUtf8();
            const bool mustahsil = u->Fatura()->EFATURA_TURU == 3;
            const QString xsd = mustahsil ? QStringLiteral("UBL-CreditNote-2.1.xsd") : QStringLiteral("UBL-Invoice-2.1.xsd");
            // the builder leaves the signature's place empty; filled, that error alone goes
            const QStringList bos = SemaHatalari(x, xsd);
            const QByteArray dolu = ImzaYeriDolu(x);
            const QStringList hatalar = SemaHatalari(dolu, xsd);
            EXPECT_EQ(bos.size(), hatalar.size() + 1) << ad;
            EXPECT_TRUE(bos.filter(QStringLiteral("ExtensionContent")).join(' ').contains(QLatin1String("Missing child element(s)"))) << ad;
            EXPECT_TRUE(hatalar.filter(QStringLiteral("ExtensionContent")).isEmpty()) << ad;
            const QByteArray duz = sapmasiz(dolu, e.tip, FaturaNo(17));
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
            const QString idMetni = no.match(QString::fromUtf8(duz)).captured(1);
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z0-9]{3}20[0-9]{2}[0-9]{9}$")).match(idMetni).hasMatch()) << ad << " " << idMetni.toStdString();
            static const QRegularExpression tarih(QStringLiteral(">(20[0-9]{2}-[0-9]{2}-[0-9]{2})<"));
            for (auto m = tarih.globalMatch(QString::fromUtf8(duz)); m.hasNext();)
                EXPECT_LE(QDate::fromString(m.next().captured(1), Qt::ISODate), QDate::currentDate()) << ad;
            ++belgeSayisi;
            if (mustahsil) continue;
            const QString dosya = QString::fromStdString(ad) + QStringLiteral(".xml");
            (u->Fatura()->EFATURA_TURU == 2 ? earsiv : efatura).insert(dosya, duz);
        }
    }
    EXPECT_EQ(belgeSayisi, 5 * Durumlar().size());
    // the rules do find faults: a copy with a profile the administration does not know
    QByteArray yanlis = efatura.value(QStringLiteral("EDM_temel.xml"));
    yanlis.replace("<cbc:ProfileID>TEMELFATURA</cbc:ProfileID>", "<cbc:ProfileID>YANLIS</cbc:ProfileID>");
    efatura.insert(QStringLiteral("yanlis.xml"), yanlis);
    for (const auto& [tip, belgeler] : {std::pair{QStringLiteral("efatura"), efatura}, std::pair{QStringLiteral("earchive"), earsiv}}) {
        const QMap<QString, QStringList> k = KuralHatalari(belgeler, tip);
        for (auto it = k.cbegin(); it != k.cend(); ++it)
            if (it.key() == QLatin1String("yanlis.xml"))
                EXPECT_TRUE(it.value().join(' ').contains(QStringLiteral("Geçersiz cbc:ProfileID"))) << it.value().join(' ').toStdString();
            else
                EXPECT_TRUE(it.value().isEmpty()) << it.key().toStdString() << ": " << it.value().join(QLatin1String(" | ")).toStdString();
    }
}

