#include "reporting/lists/KarZarar.h"

#include "core/general/ZtGenel.h"
#include "documents/invoice/D_FaturaU.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeFormu.h"
#include "reporting/lists/FaturaFiltre.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"

#include <cmath>

namespace karzarar {

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
} // namespace

QStringList IstatistikOgeleri() {
    return {QStringLiteral("Stok Alış Fiyatı - 1 "), QStringLiteral("Stok Alış Fiyatı - 2 "),
            QStringLiteral("Stok Alış Fiyatı - 3 "), QStringLiteral("Stok Alış Fiyatı - 4 "),
            QString::fromUtf8("En son alış fiyatı"), QString::fromUtf8("Yıllık ortalama alış fiyatı"),
            QString::fromUtf8("Yıllık ortlm ağır.alış fiyat"), QString::fromUtf8("Yıllık en ucuz alış fiyatı"),
            QString::fromUtf8("Yıllık en pahalı alış fiyatı"), QString::fromUtf8("Stok Satış Fiyatı - 1")};
}

TKarZarar Hesapla(double Satis, double Maliyet, bool Toplam, int KpbOndalik) {
    TKarZarar r;
    const double fark = Satis - Maliyet;
    r.KarZarar = Toplam ? double(TZtGenelCmp::SayiYuvarla(fark, KpbOndalik)) : std::fabs(fark);
    r.Tur = Maliyet < Satis ? T("Kar") : Maliyet > Satis ? T("Zarar") : T("Sıfır");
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
    Ds.addField(QStringLiteral("KAR_ZARAR"), db::FieldType::Float, 0, db::FieldKind::Calculated);
    Ds.addField(QStringLiteral("KAR_ZARAR_TURU"), db::FieldType::String, 6, db::FieldKind::Calculated);
    Ds.addField(QStringLiteral("KAR_ORANI"), db::FieldType::Float, 0, db::FieldKind::Calculated)
        .displayFormat = QStringLiteral(",0.00;-,0.00");
    if (FatDurum) Ds.addField(QStringLiteral("FATDURUM2"), db::FieldType::String, 25, db::FieldKind::Calculated);
}

QColor Renk(db::DataSet& Ds) {
    const QString t = F(Ds, "KAR_ZARAR_TURU").asString();
    if (t.startsWith(QLatin1Char('K'))) return QColor(0xD2, 0xD2, 0xFF);
    if (t.startsWith(QLatin1Char('Z'))) return QColor(0xD5, 0xFF, 0xEA);
    return QColor(0xE6, 0xFF, 0xFF);
}

void ToplamYaz(db::DataSet& Alt, double Satis, double Maliyet, int KpbOndalik) {
    if (Alt.isEmpty()) Alt.append();
    else {
        Alt.first();
        Alt.edit();
    }
    F(Alt, "TUTAR_TOPLAMI").setValue(Satis);
    F(Alt, "MALIYET_TUTARI").setValue(Maliyet);
    AlanlariYaz(Alt, Satis, Maliyet, true, KpbOndalik);
    Alt.post();
}

void FaturaAc(TListeFormF& Form, db::DataSet& Ds) {
    if (!AnaF) return;
    AcilacakFaturaKodu = F(Ds, "BLFTKODU").asFloat();
    AlisTarafi = F(Ds, "ALIS_SATIS").asString() == QLatin1String("1");
    FatDurum = F(Ds, "FATDURUM").asInteger();
    AnaF->FaturaGiris();
    Form.YenidenFiltreleSor();
}

} // namespace karzarar
