/*
 * Collects what the backup forms take from the running program into one TYedekOrtami.
 * ProgramYedekOrtami copies the company, year, folders and version as they stand at the call, but
 * hands on the connections and the settings store as pointers, which must outlive their use. The
 * two callbacks are set only when D_Genel exists, so a caller must test them first.
 */
#include "accessories/YedekOrtami.h"

#include "accessories/AksesuarFormlari.h"
#include "accessories/YedekIslemleri.h"
#include "accessories/ZtDBDosya.h"
#include "company/D_Sirket.h"
#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "core/util/ZtStorage.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/services/Klasor.h"

QString TYedekOrtami::VeritabaniKlasoru() const {
    return yedek::VeritabaniKlasoru(SirketKodu, VeriyoluKul, Veriyolu, VeriDizini, Yil);
}

QString TYedekOrtami::AyarMetni(const QString& Ad) const {
    // The name is looked up in upper case, so callers may write it in any case: "YedekDizin" is
    // read as "YEDEKDIZIN".
    return Ayar ? Ayar->StoredValue1(Ad.toUpper()).toString() : QString();
}

bool TYedekOrtami::AyarEvet(const QString& Ad) const {
    return AyarMetni(Ad).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

TYedekOrtami ProgramYedekOrtami() {
    TYedekOrtami o;
    if (D_Sirket && D_Sirket->Sirket_Ds.active()) {
        db::DataSet& s = D_Sirket->Sirket_Ds;
        o.SirketKodu = s.fieldByName(QStringLiteral("SIRKETKODU")).asString();
        o.VeriyoluKul = s.fieldByName(QStringLiteral("VERIYOLU_KUL")).asString();
        o.Veriyolu = s.fieldByName(QStringLiteral("VERIYOLU")).asString();
    }
    o.VeriDizini = VeriDizini();
    o.IniDizini = VeriIniDizini();
    o.Yil = SeciliCalismaYili;
    if (D_Genel) {
        o.YilDB = &D_Genel->Lumora_DB;
        o.ResimDB = &D_Genel->Resim_DB;
        o.BaglantiKes = [](TZtAdConnection& c) {
            // the attached-files store holds the year database open as well
            if (&c == &D_Genel->Lumora_DB) AnaDosyaDeposu().Close();
            D_Genel->BaglantiKes(c);
        };
        o.YenidenBaglan = [] {
            // The globals are read when the call comes, not when the struct was filled, so D_Genel
            // is tested again. Connections come before the datasets that are reopened; one still
            // connected is left alone.
            if (!D_Genel) return;
            for (TZtAdConnection* c : {&D_Genel->Lumora_DB, &D_Genel->Resim_DB})
                if (!c->Connected()) c->connect();
            if (anaf::DosyaDeposunuBagla) anaf::DosyaDeposunuBagla(true);
            if (D_Sirket) {
                D_Sirket->Personel_Ds.close();
                D_Sirket->Personel_Ds.open();
            }
            for (TZtAdQuery* q : {&D_Genel->Resim_Ds, &D_Genel->Ayar_Ds}) {
                q->close();
                q->open();
            }
        };
    }
    if (AnaF) {
        o.Ayar = &AnaF->FSAyar;
        o.Baslik = AnaF->windowTitle();
    }
    o.Surum = ProgramSurumu;
    o.SadeceYedekleme = SadeceYedekleme;
    return o;
}
