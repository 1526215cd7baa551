// The hidden general form's group lists: loaded from the group tables of the
// year database, and the operations that fill combo boxes from them.
#include "shell/mainwindow/K_TessaroGenelForm.h"

#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "platform/db/Field.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/filter/ZtFiltreKontrol.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <vector>

namespace {

QString metin(db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)).asString(); }

// Lower case of the letters A to Z only, as the intermediate and sub-group names are compared.
QString kucuk(const QString& s) {
    QString r = s;
    for (QChar& c : r)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    return r;
}

void temizle(QComboBox& Combo) {
    Combo.clear();
    // a plain combo offers the blank choice first; a data-aware one does not
    if (!dynamic_cast<TsDBComboBox*>(&Combo)) Combo.addItem(QStringLiteral(" "));
}

void satirlar(db::DataSet& t, const std::function<bool(db::DataSet&)>& kabul, QComboBox& Combo) {
    temizle(Combo);
    if (!t.active()) return;
    for (t.first(); !t.eof(); t.next())
        if (kabul(t)) Combo.addItem(metin(t, "GRUP_ADI"));
}

// One level of the groups: the level number and the common columns.
QString seviyeler(bool Ulke) {
    const QString kosul = Ulke ? QStringLiteral("MODUL='ULKE'") : QStringLiteral("(MODUL<>'ULKE' OR MODUL IS NULL)");
    const QString web = Ulke ? QStringLiteral("WEBDE_GORUNSUN,") : QString();
    return QStringLiteral(
               "SELECT 1 SEVIYE,GRUP_ADI,MODUL,CAST(NULL AS VARCHAR(35)) UST_GRUP_ADI,"
               "CAST(NULL AS VARCHAR(35)) UST_GRUP_ADI2,%1SIRA_NO FROM GRUP WHERE %2\n"
               "UNION ALL SELECT 2,GRUP_ADI,MODUL,UST_GRUP_ADI,CAST(NULL AS VARCHAR(35)),%1SIRA_NO FROM GRUP_ARA "
               "WHERE %2\n"
               "UNION ALL SELECT 3,GRUP_ADI,MODUL,UST_GRUP_ADI,UST_GRUP_ADI2,%1SIRA_NO FROM GRUP_ALT WHERE %2\n"
               "ORDER BY 1,%3,2")
        .arg(web, kosul, Ulke ? QStringLiteral("7") : QStringLiteral("6"));
}

} // namespace

void TK_TessaroGenelFormF::grupTablolari() {
    using db::FieldType;
    for (TZtMemoryData* t : {&Grup_T, &AraGrup_T, &AltGrup_T}) {
        t->addField(QStringLiteral("GRUP_ADI"), FieldType::String, 50);
        t->addField(QStringLiteral("MODUL"), FieldType::String, 10);
    }
    for (TZtMemoryData* t : {&AraGrup_T, &AltGrup_T}) t->addField(QStringLiteral("UST_GRUP_ADI"), FieldType::String, 50);
    AltGrup_T.addField(QStringLiteral("UST_GRUP_ADI2"), FieldType::String, 50);
    const struct {
        TZtTempData* t;
        const char* tablo;
        int ust;
    } yerler[] = {{&Ulke_Ds, "ULKE", 0}, {&Sehir_Ds, "SEHIR", 1}, {&Ilce_Ds, "ILCE", 2}};
    for (const auto& y : yerler) {
        // the fields only: the table is made in its file when the loader opens it
        y.t->addField(QStringLiteral("BLKODU"), FieldType::AutoInc);
        y.t->addField(QStringLiteral("GRUP_ADI"), FieldType::String, 35);
        y.t->addField(QStringLiteral("WEBDE_GORUNSUN"), FieldType::SmallInt);
        if (y.ust >= 1) y.t->addField(QStringLiteral("UST_GRUP_ADI"), FieldType::String, 35);
        if (y.ust >= 2) y.t->addField(QStringLiteral("UST_GRUP_ADI2"), FieldType::String, 35);
        y.t->SetTableName(QString::fromLatin1(y.tablo));
    }
}

void TK_TessaroGenelFormF::OMGrupAktar(QComboBox& Combo, const QString& Modul) {
    satirlar(Grup_T, [&](db::DataSet& t) { return metin(t, "MODUL") == Modul; }, Combo);
}

void TK_TessaroGenelFormF::OMGrupAktar(QStringList& Liste, const QString& Modul) {
    Liste.clear();
    if (!Grup_T.active()) return;
    for (Grup_T.first(); !Grup_T.eof(); Grup_T.next())
        if (metin(Grup_T, "MODUL") == Modul) Liste << metin(Grup_T, "GRUP_ADI");
}

void TK_TessaroGenelFormF::OMGrupAktar(TZtFiltreLangEdit& Edit, const QString& Modul) {
    QStringList adlar;
    OMGrupAktar(adlar, Modul);
    Edit.SetZT_Items(adlar);
    Edit.SetZT_Values(adlar);
    Edit.AssignItems();
}

void TK_TessaroGenelFormF::OMGrupAraAktar(QComboBox& Combo, const QString& UstGrupAdi, const QString& Modul) {
    const QString ust = kucuk(UstGrupAdi);
    satirlar(AraGrup_T,
             [&](db::DataSet& t) { return metin(t, "MODUL") == Modul && kucuk(metin(t, "UST_GRUP_ADI")) == ust; },
             Combo);
}

void TK_TessaroGenelFormF::OMGrupAltAktar(QComboBox& Combo, const QString& UstGrupAdi, const QString& UstGrupAdi2,
                                          const QString& Modul) {
    const QString ust = kucuk(UstGrupAdi), ust2 = kucuk(UstGrupAdi2);
    satirlar(AltGrup_T,
             [&](db::DataSet& t) {
                 return metin(t, "MODUL") == Modul && kucuk(metin(t, "UST_GRUP_ADI2")) == ust2 &&
                        kucuk(metin(t, "UST_GRUP_ADI")) == ust;
             },
             Combo);
}

void TK_TessaroGenelFormF::OMUlkeAktar(QComboBox& Combo) {
    satirlar(Ulke_Ds, [](db::DataSet&) { return true; }, Combo);
}

// The place names under a parent, regardless of case, the ones shown on the
// web first, then by name.
static void yerler(TZtTempData& t, const QList<std::pair<const char*, QString>>& ustler, QComboBox& Combo) {
    temizle(Combo);
    if (!t.active()) return;
    std::vector<std::pair<int, QString>> r;
    for (t.first(); !t.eof(); t.next()) {
        bool uyar = true;
        for (const auto& [alan, deger] : ustler)
            uyar = uyar && TZtGenelCmp::ZtUpperCase(metin(t, alan)) == TZtGenelCmp::ZtUpperCase(deger);
        if (uyar) r.emplace_back(t.fieldByName(QStringLiteral("WEBDE_GORUNSUN")).asInteger(), metin(t, "GRUP_ADI"));
    }
    std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    for (const auto& [w, ad] : r) Combo.addItem(ad);
}

void TK_TessaroGenelFormF::OMSehirAktar(QComboBox& Combo, const QString& UlkeAdi) {
    yerler(Sehir_Ds, {{"UST_GRUP_ADI", UlkeAdi}}, Combo);
}

void TK_TessaroGenelFormF::OMIlceAktar(QComboBox& Combo, const QString& SehirAdi, const QString& UlkeAdi) {
    yerler(Ilce_Ds, {{"UST_GRUP_ADI", SehirAdi}, {"UST_GRUP_ADI2", UlkeAdi}}, Combo);
}

void TK_TessaroGenelFormF::OnMuhasebeGrupYukle(TZtAdConnection& DBCon, TZtGenelCmp&) {
    TZtAdQuery q(DBCon);
    q.setSql(seviyeler(false));
    q.open();
    for (TZtMemoryData* t : {&Grup_T, &AraGrup_T, &AltGrup_T}) {
        if (!t->active()) t->open();
        t->emptyDataSet();
    }
    TZtMemoryData* hedef[] = {&Grup_T, &AraGrup_T, &AltGrup_T};
    for (q.first(); !q.eof(); q.next()) {
        const int s = q.fieldByName(QStringLiteral("SEVIYE")).asInteger();
        if (s < 1 || s > 3) continue;
        TZtMemoryData& t = *hedef[s - 1];
        t.append();
        TZtGenelCmp::AssignDsRecord(q, t, {});
        t.post();
    }
}

void TK_TessaroGenelFormF::OnMuhasebeUlkeYukle(TZtAdConnection& DBCon, TZtGenelCmp& ZtGenel) {
    TZtTempData* hedef[] = {&Ulke_Ds, &Sehir_Ds, &Ilce_Ds};
    for (TZtTempData* t : hedef) t->close();
    // a folder of its own under the temporary folder
    const QString klasor = ZtGenel.TempDizini() + QStringLiteral("DB/") + platform::now().time().toString(QStringLiteral("mmsszzz")) +
                           QLatin1Char('_') + QString::number(QRandomGenerator::global()->bounded(1, 10000000)) +
                           QLatin1Char('/');
    QDir().mkpath(klasor);
    const char* const dosyalar[] = {"COUNTRY.DB", "CITY.DB", "DISTRICT.DB"};
    for (int i = 0; i < 3; ++i) {
        const QString d = klasor + QString::fromLatin1(dosyalar[i]);
        QFile::remove(d);
        hedef[i]->ZT_SQL.clear();
        hedef[i]->TableDelete = true;
        hedef[i]->DatabaseDelete = true;
        hedef[i]->SetDatabaseName(d);
        hedef[i]->Open();
    }
    TZtAdQuery q(DBCon);
    q.setSql(seviyeler(true));
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        const int s = q.fieldByName(QStringLiteral("SEVIYE")).asInteger();
        if (s < 1 || s > 3) continue;
        TZtTempData& t = *hedef[s - 1];
        t.append();
        TZtGenelCmp::AssignDsRecord(q, t, {QStringLiteral("BLKODU")});
        t.post();
    }
}
