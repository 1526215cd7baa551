#pragma once
// The transport data module on the general fixture with the real
// current-account, cash, bank and cheque modules, the default settings row,
// a receiver, a sender, a driver's account, a bank and the second connection.
#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "finance/FinansOrtak.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "service/nakliye/D_NakliyeU.h"
#include "shell/generaldata/D_Genel.h"
#include "tests/support/FinansModulleri.h"
#include "tests/support/GenelDbTest.h"

#include <map>
#include <memory>

namespace nakfx {

inline QString U(const char* s) { return QString::fromUtf8(s); }

// The card as the module sees it while it is open.
struct KartKancasi : INakliyeKarti {
    QStringList odaklar;
    void Odakla(const QString& Alan) override { odaklar << Alan; }
};

class NakliyeTest : public testdb::GenelDbTest, protected testdb::FinansModulleri {
protected:
    void SetUp() override {
        GenelDbTest::SetUp();
        varsayilanAyar();
        ayar("DVZKUL", QStringLiteral("0"));
        ayar("NKOTONO", QStringLiteral("0"));
        platform::setClock([this] { return QDateTime(bugun, QTime(10, 0)); });
        modulleriKur();
        nak = std::make_unique<TD_Nakliye>();
        gorenBagla();
        alici = hesap("ALC", U("Alıcı Ltd."));
        gonderen = hesap("GON", U("Gönderen AŞ"));
        aracihesap = hesap("SOF", U("Şoför Hesabı"));
        calistir(QStringLiteral("INSERT INTO BANKA (BLBKKODU, BANKA_ADI, HESAP_TURU, POS_KULLAN, POS_DURUMU, POS_ORAN, "
                                "POS_VADE1, POS_VADE2, K_KARTI_KULLAN, KK_TARIH1, KK_TARIH2, RESMITATIL_KUL) VALUES "
                                "(1, 'Ziraat', 'TL', '0', '0', 0, 3, 7, '0', 15, 25, '0')"));
    }
    void TearDown() override {
        nak.reset();
        modulleriBirak();
        for (bool* b : {&NakliyeKartAcik, &LocateAktif, &NakliyeListesiAcik}) *b = false;
        SilmeOnayiSor = true;
        K_NakliyeF = nullptr;
        AcilacakNakliyeKodu = 0;
        platform::setClock({});
        GenelDbTest::TearDown();
    }

    db::DataSet& n() { return nak->Nakliye_Ds; }
    db::DataSet& t() { return nak->NakHr_T; }

    double hesap(const QString& kod, const QString& unvan) {
        static int k = 500;
        calistir(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, GRUBU, DVZKUL, DVZBRM) "
                                "VALUES (?, ?, ?, 'Ali', 'Veli', 'G1', '0', NULL)"),
                 {++k, kod, unvan});
        return k;
    }
    // A new slip the receiver pays and posts itself: fee 100 from line, point, driver and plate.
    void yeniFis(const std::map<QString, QVariant>& diger = {}) {
        nak->YeniNakliye();
        const std::map<QString, QVariant> alanlar{
            {"FIS_NO", "N-1"},           {"ALC_BLCRKODU", alici},     {"ALC_UNVANI", U("Alıcı Ltd.")},
            {"GON_BLCRKODU", gonderen},  {"GON_UNVANI", U("Gönderen AŞ")}, {"HAT", "Ege"},
            {"NOKTA", U("İzmir")},       {"SOFOR", U("Veli Yıldız")}, {"PLAKA", "35 AB 12"},
            {"ACIKLAMA", "2 Koli Kitap"}, {"CARIHRK_ISLE", "1"},       {"NAK_UCRETI", 100.0},
            {"TOPL_NAKUCR", 100.0}};
        for (const auto& [a, v] : alanlar)
            if (!diger.count(a)) n().fieldByName(a).setValue(v);
        for (const auto& [a, v] : diger) n().fieldByName(a).setValue(v);
    }
    void satir(const QVariant& miktar, const QString& birimi, const QString& cinsi, double fiyat) {
        t().append();
        f(t(), "MIKTARI").setValue(miktar);
        f(t(), "BIRIMI").setValue(birimi);
        f(t(), "CINSI").setValue(cinsi);
        f(t(), "FIYATI").setValue(fiyat);
        t().post();
    }
    // Saves; false when the save was refused silently.
    bool kaydet() {
        try {
            n().post();
            return true;
        } catch (const db::SilentAbort&) {
            return false;
        }
    }
    double anahtar() { return f(n(), "BLNKKODU").asFloat(); }
    void duzenle(const std::map<QString, QVariant>& alanlar) {
        if (!n().editing()) n().edit();
        for (const auto& [a, v] : alanlar) n().fieldByName(a).setValue(v);
    }
    // Every row a save or a delete writes, as committed.
    QString yazilanlar() {
        QStringList r;
        for (const char* s : {"NAKLIYE", "NAK_HR", "CARIHR", "KASAHR", "BANKAHR", "CEKSENET"})
            r << QStringLiteral("%1=%2").arg(QString::fromLatin1(s)).arg(kalici(QString::fromLatin1(s)));
        return r.join(' ');
    }
    QVariant kaliciSql(const QString& s) { return kaliciDeger(s); }

    std::unique_ptr<TD_Nakliye> nak;
    QDate bugun{2026, 12, 16};
    double alici = 0, gonderen = 0, aracihesap = 0;
};

} // namespace nakfx
