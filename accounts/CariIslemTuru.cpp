#include "accounts/CariIslemTuru.h"

#include "accounts/CariTaraf.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Params.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"

#include <cmath>

namespace caritur {

namespace {

db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
QString taraf(double b, double a, int d) { return cari::BakiyeTarafi(b, a, d); }
QString ayarMetni(const char* n) {
    return D_Genel && D_Genel->Ayar_Ds.active() ? F(D_Genel->Ayar_Ds, n).asString() : QString();
}

void yeni(db::DataSet& t, const QString& Hesap) {
    t.append();
    F(t, "HESAP").setValue(Hesap);
    for (const char* a : {"TPL_BRC", "TPL_ALC", "TPL_BKY"}) F(t, a).setValue(0.0);
}

// Sums of one side, by type: Doviz empty for local money.
void topla(TZtAdConnection& B, const Secim& S, const QString& Doviz, bool Borc, db::DataSet& Tur) {
    const bool dvz = !Doviz.isEmpty();
    liste::TKosullar k;
    k.Esit(QStringLiteral("CARIKODU"), S.CariKodu);
    k.TarihAraligi(QStringLiteral("TARIHI"), S.Tarih1, S.Tarih2);
    QStringList sql{QStringLiteral("SELECT IS_TURU, SUM(SAYIYUVARLA(%1, :OND, 0)) AS TPL FROM CARIHR")
                        .arg(dvz ? QStringLiteral("DOVIZ") : QStringLiteral("TUTAR")),
                    // an unpaid instalment never counts
                    QStringLiteral("WHERE NOT (COALESCE(TAKSIT,'')='1' AND COALESCE(ODEDI,'')<>'1')")};
    if (dvz) sql << QStringLiteral(" AND DVZKUL='1' AND DVZ_HSISLE='1' AND DVZBRM=:BRM");
    else if (S.Ayir) sql << QStringLiteral(" AND NOT (COALESCE(DVZKUL,'')='1' AND COALESCE(DVZ_HSISLE,'')='1')");
    sql << k.Satirlar();
    sql << (dvz ? QStringLiteral("GROUP BY DVZBRM, IS_TURU, TUTAR_TURU") : QStringLiteral("GROUP BY TUTAR_TURU, IS_TURU"));
    const bool tur = !S.IsTuru.trimmed().isEmpty();
    sql << QStringLiteral("HAVING TUTAR_TURU='%1'").arg(Borc ? QLatin1Char('1') : QLatin1Char('0')) +
               (tur ? QStringLiteral(" AND UPPERTR(IS_TURU)=:TUR") : QString());
    TZtAdQuery q(B);
    q.setSql(sql);
    k.Bagla(q);
    q.paramByName(QStringLiteral("OND")).setValue(dvz ? DvzHassasiyeti : KpbHassasiyeti);
    if (dvz) q.paramByName(QStringLiteral("BRM")).setValue(Doviz);
    if (tur) q.paramByName(QStringLiteral("TUR")).setValue(TZtGenelCmp::ZtUpperCase(S.IsTuru));
    q.open();
    const QString hesap = dvz ? Doviz : ayarMetni("PARA_SIMGE");
    for (; !q.eof(); q.next()) {
        const QString t = F(q, "IS_TURU").asString();
        // a currency's debits make new rows; the credits and local sums merge
        if ((dvz && Borc) || !KayitAra(Tur, hesap, t)) {
            yeni(Tur, hesap);
            F(Tur, "IS_TURU").setValue(t);
        } else {
            Tur.edit();
        }
        const char* alan = Borc ? "TPL_BRC" : "TPL_ALC";
        F(Tur, alan).setValue(F(Tur, alan).asFloat() + F(q, "TPL").asFloat());
        Tur.post();
    }
}

void bitir(db::DataSet& t, bool genel) {
    const QString yerel = ayarMetni("PARA_SIMGE");
    for (t.first(); !t.eof(); t.next()) {
        const bool kpb = F(t, "HESAP").asString() == yerel;
        const double b = F(t, "TPL_BRC").asFloat(), a = F(t, "TPL_ALC").asFloat();
        t.edit();
        F(t, "TPL_BKY").setValue(std::fabs(b - a));
        F(t, "TPL_BTR").setValue(taraf(b, a, genel && !kpb ? DvzHassasiyeti : KpbHassasiyeti));
        for (const char* n : {"TPL_BRC", "TPL_ALC", "TPL_BKY"}) {
            db::Field& f = F(t, n);
            f.displayFormat = kpb ? KpbDisplayFormat : DvzDisplayFormat;
            t.fieldByName(QLatin1String(n) + QStringLiteral("_STR")).setValue(f.displayText());
        }
        t.post();
    }
    t.first();
}

} // namespace

void Tablolar(db::DataSet& Tur, db::DataSet& Genel) {
    for (db::DataSet* t : {&Tur, &Genel}) {
        t->addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
        t->addField(QStringLiteral("IS_TURU"), db::FieldType::String, 12);
        for (const char* a : {"TPL_BRC", "TPL_ALC", "TPL_BKY"}) t->addField(QLatin1String(a), db::FieldType::Float);
        t->addField(QStringLiteral("TPL_BTR"), db::FieldType::String, 6);
        for (const char* a : {"TPL_BRC_STR", "TPL_ALC_STR", "TPL_BKY_STR"})
            t->addField(QLatin1String(a), db::FieldType::String, 25);
    }
}

bool KayitAra(db::DataSet& Tur, const QString& Hesap, const QString& IsTuru) {
    for (Tur.first(); !Tur.eof(); Tur.next())
        if (F(Tur, "IS_TURU").asString() == IsTuru && F(Tur, "HESAP").asString() == Hesap) return true;
    return false;
}

void Topla(TZtAdConnection& Baglanti, const Secim& S, db::MemDataSet& Tur, db::MemDataSet& Genel) {
    for (db::MemDataSet* t : {&Tur, &Genel}) {
        if (!t->active()) t->open();
        t->emptyDataSet();
    }
    const bool borc = S.TutarTuru != 2, alacak = S.TutarTuru != 1;
    if (borc) topla(Baglanti, S, {}, true, Tur);
    if (alacak) topla(Baglanti, S, {}, false, Tur);
    QStringList hesaplar{ayarMetni("PARA_SIMGE")};
    if (DovizKullan()) {
        TZtAdQuery d(Baglanti);
        d.setSql(QStringLiteral("SELECT * FROM DOVIZ"));
        d.open();
        for (; !d.eof(); d.next()) hesaplar << F(d, "SIMGE").asString();
        for (qsizetype i = 1; i < hesaplar.size(); ++i) {
            if (borc) topla(Baglanti, S, hesaplar[i], true, Tur);
            if (alacak) topla(Baglanti, S, hesaplar[i], false, Tur);
        }
    }
    for (const QString& h : hesaplar) {
        double b = 0, a = 0;
        for (Tur.first(); !Tur.eof(); Tur.next())
            if (F(Tur, "HESAP").asString() == h) {
                b += F(Tur, "TPL_BRC").asFloat();
                a += F(Tur, "TPL_ALC").asFloat();
            }
        yeni(Genel, h);
        F(Genel, "TPL_BRC").setValue(b);
        F(Genel, "TPL_ALC").setValue(a);
        Genel.post();
    }
    bitir(Tur, false);
    bitir(Genel, true);
}

} // namespace caritur
