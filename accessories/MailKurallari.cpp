#include "accessories/MailKurallari.h"

#include "core/general/ZtGenel.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/net/Smtp.h"

namespace mailkural {

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
} // namespace

QString Dogrula(const Alanlar& a, bool Toplu) {
    QString m;
    auto bos = [&](const QString& v, const char* mesaj) {
        if (v.trimmed().isEmpty()) m = T(mesaj);
    };
    bos(a.Sunucu, "Sunucu Adresini belirtmelisiniz...");
    bos(a.Port, "Port numarasını belirtmelisiniz...");
    bos(a.Kullanici, "Kullanıcı adını belirtmelisiniz...");
    bos(a.Parola, "Parolayı belirtlemlisiniz...");
    bos(a.Gonderen, "Gönderenin mail adresini belirtmelisiniz...");
    if (!Toplu) bos(a.Alici, "Alıcının mail adresini belirtmelisiniz...");
    bos(a.Konu, "Mail konusunu belirtmelisiniz...");
    return m;
}

int Port(const QString& s) {
    bool ok = false;
    const int p = s.trimmed().toInt(&ok);
    return ok ? p : 25;
}

net::SmtpOptions Secenekler(const Alanlar& a, const QString& CaDosyasi) {
    net::SmtpOptions o;
    o.host = a.Sunucu.trimmed();
    o.port = Port(a.Port);
    o.user = a.Kullanici;
    o.password = a.Parola;
    o.tls = !net::loopback(o.host);
    o.caFile = CaDosyasi;
    return o;
}

QString MesajAyarla(QString Metin, const std::function<db::DataSet*(const QString&)>& Tablo,
                    const std::function<void(const QString&)>& Uyari) {
    static const char* const adlar[] = {
        "BAKIYE.CARIKODU",   "BAKIYE.UNVANI",     "BAKIYE.ADI",        "BAKIYE.SOYADI",     "BAKIYE.TPLBORC",
        "BAKIYE.TPL_ALC",    "BAKIYE.TPL_BKY",    "BAKIYE.TPL_BTR",    "BAKIYE.KPB_VALOR",  "BAKIYE.DVZ_TPLBRC",
        "BAKIYE.DVZ_TPLALC", "BAKIYE.DVZ_BAKIYE", "BAKIYE.DVZBRM1",    "BAKIYE.DVZ_BTR",    "BAKIYE.DVZ_VALOR",
        "BAKIYE.GRUBU",      "BAKIYE.ALTGRUP",    "BLCRKODU",          "OZEL_KOD",          "AYAR.PARA_SIMGE"};
    for (const char* a : adlar) {
        const QString ad = QString::fromLatin1(a);
        const qsizetype nokta = ad.indexOf(QLatin1Char('.'));
        const QString tablo = nokta < 0 ? QString() : ad.left(nokta);
        const QString alan = nokta < 0 ? ad : ad.mid(nokta + 1);
        // replaced one occurrence at a time; a value holding the name itself
        // is not replaced again
        qsizetype from = 0;
        for (qsizetype i; (i = Metin.indexOf(ad, from)) >= 0;) {
            db::DataSet* ds = tablo.isEmpty() ? nullptr : Tablo(tablo);
            db::Field* f = ds && ds->active() ? ds->findField(alan) : nullptr;
            if (!f) {
                if (Uyari)
                    Uyari(T("Kullandığınız Tabloya veya Alana erişilemiyor") + QStringLiteral("\r\n") + T("Tablo Adı : ") +
                          tablo + QStringLiteral("\r\n") + T("Alan Adı : ") + alan);
                break;
            }
            const QString v = f->displayText();
            Metin.replace(i, ad.size(), v);
            from = i + v.size();
        }
    }
    return Metin;
}

QString Durum(const QString& s) {
    QString r = s;
    const struct {
        const char *ing, *tr;
    } tablo[] = {{"Resolving Host", "Sunucu bulunamadı..."}, {"Connecting", "Bağlanılıyor..."},
                 {"Connected", "Bağlanıldı..."},           {"Encoding attachment", "Ekler Çözülüyor..."},
                 {"Disconnecting", "Bağlantı kesiliyor..."}, {"Disconnected", "Bağlantı kesildi.."}};
    for (const auto& t : tablo)
        if (s.contains(QLatin1String(t.ing))) r = T(t.tr);
    return r;
}

} // namespace mailkural
