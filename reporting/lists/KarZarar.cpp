/*
 * Works out profit or loss from sales and cost figures, puts the result into report rows and a
 * totals row, and supplies the filter controls and conditions that go with them. Hesapla holds the
 * arithmetic; AlanlariYaz stores its result, and ToplamYaz goes through it too. AlanlariEkle or
 * ToplamAlanlari must have created the fields before values are written to them. For the totals,
 * ToplamAl runs a summing query and hands the two sums to ToplamYaz.
 */
#include "reporting/lists/KarZarar.h"

#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "documents/invoice/D_FaturaU.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeFormu.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/Hassasiyet.h"
#include "documents/invoice/forms/FaturaFiltre.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"

#include <QCheckBox>
#include <QLabel>
#include <cmath>

namespace karzarar {

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
} // namespace

QStringList IstatistikOgeleri() {
    // The position is the value: index 0 gives statistic 1 and the default index 6 gives 7, so
    // moving an item changes which statistic is asked for.
    return {QStringLiteral("Stok Alış Fiyatı - 1 "), QStringLiteral("Stok Alış Fiyatı - 2 "),
            QStringLiteral("Stok Alış Fiyatı - 3 "), QStringLiteral("Stok Alış Fiyatı - 4 "),
            QString::fromUtf8("En son alış fiyatı"), QString::fromUtf8("Yıllık ortalama alış fiyatı"),
            QString::fromUtf8("Yıllık ortlm ağır.alış fiyat"), QString::fromUtf8("Yıllık en ucuz alış fiyatı"),
            QString::fromUtf8("Yıllık en pahalı alış fiyatı"), QString::fromUtf8("Stok Satış Fiyatı - 1")};
}

TKarZarar Hesapla(double Satis, double Maliyet, bool Toplam, int KpbOndalik) {
    TKarZarar r;
    const double fark = Satis - Maliyet;
    // A row stores the size of the difference unrounded, while the totals row keeps its sign and
    // is rounded. Sales 80 against cost 100 give 20, "Zarar" and -20 percent on a row, but -20 as
    // the amount in the totals.
    r.KarZarar = Toplam ? double(TZtGenelCmp::SayiYuvarla(fark, KpbOndalik)) : std::fabs(fark);
    r.Tur = Maliyet < Satis ? T("Kar") : Maliyet > Satis ? T("Zarar") : T("Sıfır");
    // Guards the division: a zero or negative cost gives 100 whatever the sales are.
    r.Oran = Maliyet > 0 ? double(TZtGenelCmp::SayiYuvarla(fark / Maliyet * 100, 2)) : 100.0;
    return r;
}

void AlanlariYaz(db::DataSet& Ds, double Satis, double Maliyet, bool Toplam, int KpbOndalik) {
    const TKarZarar k = Hesapla(Satis, Maliyet, Toplam, KpbOndalik);
    F(Ds, "KAR_ZARAR").setValue(k.KarZarar);
    F(Ds, "KAR_ZARAR_TURU").setValue(k.Tur);
    F(Ds, "KAR_ORANI").setValue(k.Oran);
}

void AlanlariEkle(db::DataSet& Ds, bool FatDurum) {
    // The query's statement does not supply these calculated fields; AlanlariYaz has to fill them
    // row by row.
    Ds.addField(QStringLiteral("KAR_ZARAR"), db::FieldType::Float, 0, db::FieldKind::Calculated);
    Ds.addField(QStringLiteral("KAR_ZARAR_TURU"), db::FieldType::String, 6, db::FieldKind::Calculated);
    Ds.addField(QStringLiteral("KAR_ORANI"), db::FieldType::Float, 0, db::FieldKind::Calculated)
        .displayFormat = QStringLiteral(",0.00;-,0.00");
    if (FatDurum) Ds.addField(QStringLiteral("FATDURUM2"), db::FieldType::String, 25, db::FieldKind::Calculated);
}

QColor Renk(const TZtGridRow& Satir) {
    const QString t = Satir.AsString("KAR_ZARAR_TURU");
    if (t.startsWith(QLatin1Char('K'))) return QColor(0xD2, 0xD2, 0xFF);
    if (t.startsWith(QLatin1Char('Z'))) return QColor(0xD5, 0xFF, 0xEA);
    return QColor(0xE6, 0xFF, 0xFF);
}

void ToplamYaz(db::DataSet& Alt, double Satis, double Maliyet, int KpbOndalik) {
    // Alt holds one totals row, so a later call overwrites it instead of adding another.
    if (Alt.isEmpty()) Alt.append();
    else {
        Alt.first();
        Alt.edit();
    }
    F(Alt, "TUTAR_TOPLAMI").setValue(Satis);
    F(Alt, "MALIYET_TUTARI").setValue(Maliyet);
    // The profit is worked out anew from the sums. Adding up the row amounts would count losses as
    // gains, since those carry no sign.
    AlanlariYaz(Alt, Satis, Maliyet, true, KpbOndalik);
    Alt.post();
}

void ToplamAlanlari(db::DataSet& Alt) {
    for (const char* a : {"TUTAR_TOPLAMI", "MALIYET_TUTARI", "KAR_ZARAR"})
        Alt.addField(QLatin1String(a), db::FieldType::Float).displayFormat = KpbDisplayFormat;
    Alt.addField(QStringLiteral("KAR_ZARAR_TURU"), db::FieldType::String, 6);
    Alt.addField(QStringLiteral("KAR_ORANI"), db::FieldType::Float).displayFormat = QStringLiteral(",0.00;-,0.00");
}

void IslenenKutulari(TListeFormF& F, QWidget* S, QCheckBox*& Cari, QCheckBox*& Stok) {
    Cari = F.Kutu(S, "CheckCHISLE", "Cari harekete işlenenler", true);
    TListeFormF::Satir(S, "", Cari);
    Stok = F.Kutu(S, "CheckSHISLE", "Stok harekete işlenenler", true);
    TListeFormF::Satir(S, "", Stok);
}

void IslenenKosullari(const QCheckBox* Cari, const QCheckBox* Stok, liste::TKosullar& K) {
    // An unticked box adds no condition, so it does not narrow the list. The statement must know
    // the invoice table as F.
    if (Cari->isChecked()) K.Sabit(QStringLiteral(" AND F.CARIHR_ISLE = '1'"));
    if (Stok->isChecked()) K.Sabit(QStringLiteral(" AND F.STOKHR_ISLE = '1'"));
}

TRadyoGrubu* MaliyetSekmesi(TListeFormF& F) {
    QWidget* mh = F.Sekme("TabSheetMALIYET", "Maliyet Hes.");
    TRadyoGrubu* r = F.Radyo(mh, "RadioGroupHESAP", " Maliyet Birim Fiyatı ", IstatistikOgeleri(), VarsayilanIstatistik);
    TListeFormF::Satir(mh, "", r);
    auto* not1 = new QLabel(T(" Not : Stok Fiyatları sık değişiyorsa günlük rapor almanız önerilir."), mh);
    not1->setWordWrap(true);
    TListeFormF::Satir(mh, "", not1);
    return r;
}

void ToplamAl(TZtAdQuery& Sorgu, const QStringList& ListeSql, const QString& IlkSatir, const liste::TKosullar& K,
              db::DataSet& Alt, int KpbOndalik) {
    Sorgu.close();
    Sorgu.setSql(liste::TuretilmisSql(ListeSql, IlkSatir));
    // Bound after the new text is set, because the values belong to that statement's parameters.
    K.Bagla(Sorgu);
    if (!Sorgu.transaction().active()) Sorgu.transaction().start();
    Sorgu.open();
    ToplamYaz(Alt, F(Sorgu, "TUTAR_TOPLAMI").asFloat(), F(Sorgu, "MALIYET_TUTARI").asFloat(), KpbOndalik);
    Sorgu.close();
}

void FaturaAc(TListeFormF& Form, db::DataSet& Ds) {
    if (!AnaF) return;
    // FaturaGiris takes no arguments, so the invoice, its side and its state are handed over in
    // these shared variables, which must be set before the call.
    AcilacakFaturaKodu = F(Ds, "BLFTKODU").asFloat();
    AlisTarafi = F(Ds, "ALIS_SATIS").asString() == QLatin1String("1");
    FatDurum = F(Ds, "FATDURUM").asInteger();
    AnaF->FaturaGiris();
    Form.YenidenFiltreleSor();
}

} // namespace karzarar
