/*
 * Holds the session's global state and two helpers for year folders: one builds the folder path of
 * a company and year from the current row and the logged-in user, the other passes both databases
 * of a year folder to the service manager's restore recovery and joins the reports.
 */
#include "company/Oturum.h"

#include "company/D_Sirket.h"
#include "core/util/DosyaBul.h"
#include "platform/db/Field.h"
#include "platform/db/ServiceManager.h"

#include <QStringList>

QString AktifKullanici, AktifKullaniciSifre, AktifKullaniciAdi, AktifKullaniciSoyadi;
QString SunucuAdi, VeritabaniKlasoru, SirketVeriYolu;
bool YetkiliGiris = false, GirisKapanabilir = false, GirisEkraniAcik = false, KullaniciYetkiHatasi = false;
bool BaglantiAsamasi = false;

QString SirketYilKlasoru(const TD_Sirket& S, int Yil) {
    auto& ds = const_cast<TZtAdQuery&>(S.Sirket_Ds);
    const bool kendiYolu = ds.fieldByName(QStringLiteral("VERIYOLU_KUL")).asString() == QLatin1String("1") &&
                           !ds.fieldByName(QStringLiteral("VERIYOLU")).asString().isEmpty();
    if (kendiYolu || AktifKullanici == YetkiliKullanici) return S.SirketKlasoru(Yil);
    // Trailing slashes go first so the joined path has single separators: "/veri//", code 001 and
    // year 2024 give "/veri/001/2024".
    QString kok = VeritabaniKlasoru;
    while (kok.endsWith(QLatin1Char('/'))) kok.chop(1);
    return kok + QLatin1Char('/') + ds.fieldByName(QStringLiteral("SIRKETKODU")).asString() + QLatin1Char('/') +
           QString::number(Yil);
}

QString YarimGeriYuklemeyiBitir(const QString& YilKlasoru) {
    db::ServiceManager sm;
    QStringList r;
    for (const char* ad : {"LUMORA.FDB", "RESIM.FDB"}) {
        const QString m = sm.recoverRestore(DosyaBul(YilKlasoru, QString::fromLatin1(ad)));
        if (!m.isEmpty()) r << m;
    }
    return r.join(QLatin1Char('\n'));
}
