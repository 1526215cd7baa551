#include "shell/services/HataYakala.h"

#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/services/Klasor.h"
#include "ui/forms/AcikFormlar.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QRegularExpression>
#include <QTime>
#include <QWidget>
#include <ibase.h>

bool GrupKartiAcik = false, GrupAraKartiAcik = false, AltGrupKartiAcik = false;

namespace hata {

QString TamirProgramiAdi = QStringLiteral("LumoraDBRepair7");
std::function<void()> AnaFKapat, OturumuKapat;
std::function<void(const Tepki&)> Goster;

namespace {

QMap<QString, FormKaydi>& kayitlar() {
    static QMap<QString, FormKaydi> m;
    return m;
}

QString T(const char* s) {
    const QString t = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(t) : t;
}

const QString CRLF = QStringLiteral("\r\n");

QString kullaniciBlogu(const char* bilgi) {
    return T("Kullanıcı Adı   : ") + AktifKullaniciAdi + QLatin1Char(' ') + AktifKullaniciSoyadi + CRLF +
           T("Bilgi Mesajı    : ") + T(bilgi);
}

Tepki kutu(const QString& metin, const char* baslik, int ikon = 0x40, Eylem e = Eylem::Yok) {
    Tepki t;
    t.Metin = metin;
    t.Baslik = T(baslik);
    t.Ikon = ikon;
    t.Ne = e;
    return t;
}

Tepki odak(Tepki t, const char* form, const char* alan) {
    if (!FormAcik(QString::fromLatin1(form))) return t;
    t.Ne = Eylem::Odakla;
    t.Form = QString::fromLatin1(form);
    t.Alan = QString::fromLatin1(alan);
    return t;
}

// The table and key column a unique-key violation names.
struct Anahtar {
    QString Tablo, Kolon;
};
Anahtar anahtar(const QString& m) {
    Anahtar a;
    static const QRegularExpression tablo(QStringLiteral("on table \"([^\"]+)\""));
    static const QRegularExpression kolon(QStringLiteral("Problematic key value is \\(\"([^\"]+)\""));
    if (auto r = tablo.match(m); r.hasMatch()) a.Tablo = r.captured(1);
    if (auto r = kolon.match(m); r.hasMatch()) a.Kolon = r.captured(1);
    return a;
}

Tepki mukerrer(const QString& m) {
    const Anahtar a = anahtar(m);
    auto is = [&](const char* integ, const char* tablo, const char* kolon) {
        return m.contains(QString::fromLatin1(integ)) ||
               (a.Tablo == QLatin1String(tablo) && (!kolon || a.Kolon == QLatin1String(kolon)));
    };
    auto dikkat = [](const char* s) { return kutu(T(s), "Dikkat"); };
    if (PersonelKartiAcik)
        return odak(kutu(kullaniciBlogu("Bu kullanıcı adı daha önce kaydedilmiş. Lütfen değiştiriniz."), "Bilgi"),
                    "TK_PersonelF", "USERNAME");
    if (is("INTEG_216", "STOK", "STOKKODU")) return odak(dikkat("Bu Stok Kodu daha önceden kaydedilmiş!.."), "TK_StokF", "STOKKODU");
    if ((m.contains(QLatin1String("INTEG_13")) && m.contains(QLatin1String("\"CARI\""))) ||
        (a.Tablo == QLatin1String("CARI") && a.Kolon == QLatin1String("CARIKODU")))
        return odak(dikkat("Bu Cari Kodu daha önceden kaydedilmiş!.."), "TK_CariF", "CARIKODU");
    if (FormAcik(QStringLiteral("TK_DepoF")) && is("UNQ_DEPO_DEPOKODU", "DEPO", "DEPOKODU"))
        return odak(dikkat("Bu Depo Kodu daha önceden kaydedilmiş!.."), "TK_DepoF", "DEPOKODU");
    if (FormAcik(QStringLiteral("TK_DepoF")) && is("UNQ_DEPO_DEPOADI", "DEPO", "DEPOADI"))
        return odak(dikkat("Bu Depo Adı daha önceden kaydedilmiş!.."), "TK_DepoF", "DEPOADI");
    if (FormAcik(QStringLiteral("TK_KasaF")) && is("INTEG_107", "KASA", "KASA_ADI"))
        return odak(dikkat("Bu Kasa Adı daha önceden kaydedilmiş!.."), "TK_KasaF", "KASA_ADI");
    if (FormAcik(QStringLiteral("TK_TaksitF")) && is("INTEG_244", "TAKSIT", "TAKSIT_ADI"))
        return odak(dikkat("Bu Taksit Planı Adı daha önceden kaydedilmiş!.."), "TK_TaksitF", "PLAN_ADI");
    if (is("INTEG_53", "DOVIZ", "SIMGE"))
        return odak(dikkat("Bu Döviz Birimi daha önceden kaydedilmiş!.."), "TK_DovizF", "SIMGE");
    if (GrupKartiAcik || AltGrupKartiAcik) {
        Tepki t = dikkat("Bu Grup Adı daha önceden kaydedilmiş!..");
        t.Ne = Eylem::Odakla;
        t.Form = AltGrupKartiAcik ? QStringLiteral("TK_AltGrupF") : GrupAraKartiAcik ? QStringLiteral("TK_GrupAraF")
                                                                                     : QStringLiteral("TK_GrupF");
        t.Alan = QStringLiteral("GRUP_ADI");
        return t;
    }
    if (m.contains(QLatin1String("BANKA")))
        return odak(dikkat("Bu Banka Adı daha önceden kaydedilmiş!.."), "TK_BankaF", "BANKA_ADI");
    if (m.contains(QLatin1String("INTEG_130"))) return dikkat("Bu Hesap Kodu daha önceden kaydedilmiş!..");
    static const struct {
        const char* parca;
        const char* metin;
    } parcalar[] = {{"URETIM", "Bu Üretim Kodu daha önce kaydedilmiş!.."},
                    {"TEKLIF", "Bu Teklif Numarası daha önce kaydedilmiş!.."},
                    {"SIPARIS", "Bu Sipariş Numarası daha önce kaydedilmiş!.."},
                    {"SERVIS", "Bu Fiş Numarası daha önce kaydedilmiş!.."},
                    {"STOK_PAKET", "Bu Paket Kodu daha önce kaydedilmiş!.."},
                    {"BARKOD_TIPI", "Bu Barkod Tipi daha önce kaydedilmiş!.."},
                    {"STOK_BIRIM_TANIM", "Bu stok birimi daha önce kaydedilmiş!.."}};
    for (const auto& p : parcalar)
        if (m.contains(QString::fromLatin1(p.parca))) return dikkat(p.metin);
    return kutu(m, "Bilgi");
}

Tepki eksik(const QString& m) {
    auto genel = [](const char* s, const char* form, const char* alan) {
        Tepki t;
        t.Metin = T(s);
        t.GenelMesaj = true;
        t.Ne = Eylem::Odakla;
        t.Form = QString::fromLatin1(form);
        t.Alan = QString::fromLatin1(alan);
        return t;
    };
    auto has = [&](const char* s) { return m.contains(QString::fromLatin1(s)); };
    if (FormAcik(QStringLiteral("TK_StokF")) && has("STOKKODU")) return genel("Stok Kodunu Girmelisiniz!..", "TK_StokF", "STOKKODU");
    if (FormAcik(QStringLiteral("TK_StokF")) && has("CINSI")) return genel("Stok Adını Girmelisiniz!..", "TK_StokF", "CINSI");
    if (FormAcik(QStringLiteral("TK_CariF")) && has("CARIKODU")) return genel("Cari Kodunu Girmelisiniz!..", "TK_CariF", "CARIKODU");
    if (FormAcik(QStringLiteral("TK_KasaHrF")) && has("EVRAK_NO"))
        return genel("Evrak Numarasını Girmelisiniz!..", "TK_KasaHrF", "EVRAK_NO");
    if ((GrupKartiAcik || AltGrupKartiAcik) && has("GRUP_ADI"))
        return genel("Grup Adını Girmelisiniz!..", AltGrupKartiAcik ? "TK_AltGrupF" : GrupAraKartiAcik ? "TK_GrupAraF" : "TK_GrupF",
                     "GRUP_ADI");
    return kutu(m, "Bilgi");
}

Tepki yetki(const QString& m) {
    if (m.contains(QLatin1String("SIRKET"))) return kutu(T("DRAVOSEN Lumora i kullanmak için yetkiniz yok!.."), "Dikkat");
    if (SirketDegisiyor || BaglantiAsamasi)
        return kutu(T("Bu şirketi kullanmak için yetkiniz yok!..."), "Bilgi", 0x40, Eylem::SirketYetkisi);
    // the table the engine names ("... access to TABLE KASAGRUP2"), else the message's last word
    static const QRegularExpression tabloRe(QStringLiteral("(?:TABLE|VIEW)\\s+\"?([A-Z0-9_$]+)\"?"));
    QString tablo;
    if (auto r = tabloRe.match(m); r.hasMatch()) tablo = r.captured(1);
    const QString son = m.trimmed();
    static const struct {
        const char* tablo;
        const char* modul;
    } moduller[] = {{"CARI", "Cari"}, {"CARIHR", "Cari Hareket"}, {"CARIBK", "Cari Döviz"}, {"CARIGRUP", "Cari Grup"},
                    {"STOK", "Stok"}, {"STOKHR", "Stok Hareket"}, {"STOKDVZ", "Stok Döviz"}, {"STOKDEPO", "Depo"},
                    {"STOKGRUP", "Stok Grup"}, {"DEPO", "Depo "}, {"DEPOHR", "Depo Hareket"}, {"KASA", "Kasa"},
                    {"KASAHR", "Kasa Hareket"}, {"KASAGRUP", "Kasa Grup"}, {"KASAGRUP2", "Kasa Grup"},
                    {"FATURA", "Fatura"}, {"FATURAHR", "Fatura Hareket"}, {"FATKUR", "Fatura"},
                    {"FATURAGRUP", "Fatura Grup"}, {"CEKSENET", "Çek/Senet"}, {"TAKSIT", "Taksit"}};
    QString modul;
    for (const auto& e : moduller) {
        const QString t = QString::fromLatin1(e.tablo);
        if (tablo.isEmpty() ? son.endsWith(t) : tablo.endsWith(t)) modul = T(e.modul);
    }
    return kutu(modul + T(" Modülünü kullanmak için yetkiniz yok!..") + CRLF + T("Yetkilinizle görüşünüz!.."), "Dikkat");
}

} // namespace

void FormKaydet(const QString& FormAdi, FormKaydi Kayit) { kayitlar().insert(FormAdi, std::move(Kayit)); }
void FormKayitlariniTemizle() { kayitlar().clear(); }
const FormKaydi* FormBul(const QString& FormAdi) {
    const auto it = kayitlar().constFind(FormAdi);
    return it == kayitlar().constEnd() ? nullptr : &*it;
}
bool FormAcik(const QString& FormAdi) {
    if (FormAdi == QLatin1String("TK_PersonelF")) return PersonelKartiAcik;
    const auto it = kayitlar().constFind(FormAdi);
    if (it != kayitlar().constEnd() && it->Acik) return it->Acik();
    const QWidget* f = acikform::Bul(FormAdi);
    return f && f->isVisible();
}

db::DataSet* FormVeriBul(const QString& FormAdi, const QString& Bilesen) {
    const FormKaydi* k = FormBul(FormAdi);
    return k && k->VeriBul && FormAcik(FormAdi) ? k->VeriBul(Bilesen) : nullptr;
}

void FormOdakla(const QString& FormAdi, const QString& Alan) {
    if (const FormKaydi* k = FormBul(FormAdi); k && k->Odakla) return k->Odakla(Alan);
    acikform::AlanaOdaklan(acikform::Bul(FormAdi), Alan);
}

void FormKapat(const QString& FormAdi) {
    if (const FormKaydi* k = FormBul(FormAdi); k && k->Kapat) return k->Kapat();
    if (QWidget* f = acikform::Bul(FormAdi)) {
        acikform::BekleyenleriIptal(f);
        f->close();
    }
}

// A line of the engine (it has a code) or of a library (a C++ or Qt name
// such as "QIODevice::read" and no Turkish letter), not one of the program's
// own messages.
static bool hamSatir(const QString& m, long kod) {
    if (kod != 0) return true;
    for (QChar c : m)
        if (c.unicode() > 0x7f && c.isLetter()) return false;
    return m.contains(QLatin1String("::"));
}

Tepki TepkiBul(const QString& m, long kod) {
    auto has = [&](const char* s) { return m.contains(QString::fromLatin1(s)); };
    const QString basta = m.left(17);
    if (kod == isc_dsql_relation_err || has("Table unknown")) {
        Tepki t = kutu(T("Programda bir hatayla karşılaşıldı!..") + CRLF + CRLF +
                           T("Veritabanınızı LumoraDbUpdate programını kullanarak güncelleyiniz"),
                       "Dikkat");
        t.Ayrinti = m;
        return t;
    }
    if (kod == isc_bad_checksum || m.contains(QLatin1String("bad checksum"), Qt::CaseInsensitive))
        return kutu(T("Veritabanında hata ile karşılaşıldı.\r\nŞimdi Veritabanı düzeltme programı çalıştırılacaktır.\r\n"
                      "Diğer kullanıcıların bağlı olmadığından emin olun ve devam ediniz.."),
                    "Dikkat", 0x30, Eylem::TamirProgrami);
    if (kod == isc_network_error || has("Unable to complete network request to host"))
        return kutu(SunucuAdi + T(" isimli bilgisayar bulunamadı."), "Bilgi", 0x40, Eylem::AgHatasi);
    if (has("Could not convert variant of type") && BaglantiAsamasi)
        return kutu(T("Hatalı Kullanıcı Adı veya Parolası!."), "Bilgi");
    if (basta == QLatin1String("Connection Failed") || basta == QLatin1String("Connect timed out"))
        return kutu(T("Aktif Bir İnternet Bağlantısı Bulunamadı..."), "Bilgi");
    if (kod == isc_deadlock || kod == isc_update_conflict || has("deadlock")) {
        Tepki t;
        t.Metin = T("İşlem yapmaya çalıştığınız kayıt başka bir kullanıcı tarafından düzenlenmektedir\r\n"
                    "İşleme başlamadan önce Kaydı Yenileyiniz (Refresh).");
        t.GenelMesaj = true;
        if (FormAcik(QStringLiteral("TK_FaturaF"))) t.Ne = Eylem::FaturaKapat;
        return t;
    }
    if (kod == isc_login || has("Your user name and password")) return kutu(T("Hatalı Kullanıcı Adı veya Parolası!."), "Bilgi");
    if (kod == isc_lost_db_connection || has("connection lost to database"))
        return kutu(T("Veritabanı ile bağlantı kurulamadı!.."), "Bilgi", 0x40, Eylem::AnaFKapat);
    if (kod == isc_io_error || has("I/O error for file")) {
        Tepki t;
        t.Metin = T("Veri tabanı dosyası açılamadı... Lütfen yolun doğruluğunu denetleyiniz.\r\n") + m;
        t.GenelMesaj = true;
        t.Ne = Eylem::VeritabaniAcilamadi;
        return t;
    }
    if (has("USER_NAME_INDEX"))
        return kutu(kullaniciBlogu("Bu kullanıcı adı daha önce kaydedilmiş. Lütfen değiştiriniz."), "Bilgi");
    if (has("Cannot insert into dataset")) return kutu(kullaniciBlogu("Kayıt eklemek için yetkiniz yok."), "Hata");
    if (has("Cannot update") || has("modify a read-only dataset"))
        return kutu(kullaniciBlogu("Kayıt düzenleme için yetkiniz yok."), "Hata");
    if (has("Cannot delete from dataset")) return kutu(kullaniciBlogu("Kayıt silmek için yetkiniz yok."), "Hata");
    if (kod == isc_unique_key_violation || kod == isc_no_dup || has("UNIQUE KEY constraint")) return mukerrer(m);
    const bool bos = has("*** null ***");
    if (has("must have a value") || (kod == isc_not_valid && bos)) return eksik(m);
    if (kod == isc_not_valid || has("validation error columns")) {
        if (!FormAcik(QStringLiteral("TK_StokF")) || !has("CINSI")) return kutu(m, "Bilgi");
        return odak(kutu(T("Stok Adını Girmelisiniz!.."), "Dikkat"), "TK_StokF", "CINSI");
    }
    if (kod == isc_no_priv || has("no permission for read/select")) return yetki(m);
    if (m.contains(QLatin1String("invalid input value"), Qt::CaseInsensitive)) {
        Tepki t;
        t.Metin = T("Yanlış veri girişi yaptınız. Lütfen kontrol ediniz.");
        t.GenelMesaj = true;
        return t;
    }
    if (hamSatir(m, kod)) {
        Tepki t = kutu(T("Programda bir hatayla karşılaşıldı!.."), "Dikkat");
        t.Ayrinti = m;
        return t;
    }
    return kutu(T("Programda bir hatayla karşılaşıldı!..\r\n") + m, "Dikkat");
}

} // namespace hata

namespace {

QMutex& hataIniKilidi() {
    static QMutex m;
    return m;
}

void yilKes() {
    if (D_Genel) D_Genel->BaglantiKes(D_Genel->Lumora_DB);
}

void uygula(const hata::Tepki& t) {
    using hata::Eylem;
    switch (t.Ne) {
    case Eylem::Yok: break;
    case Eylem::TamirProgrami: {
        const QString program = QCoreApplication::applicationDirPath() + QLatin1Char('/') + hata::TamirProgramiAdi;
        if (QFileInfo(program).isExecutable()) {
            // started without a shell, the year database its one argument
            QProcess::startDetached(program, {SirketVeriYolu + QStringLiteral("/LUMORA.FDB")});
            if (hata::AnaFKapat) hata::AnaFKapat();
        } else {
            hata::Tepki b;
            b.Metin = QString::fromUtf8("Veritabanı düzeltme programı (%1) bulunamadı.\r\n"
                                        "Programı web sitemizin araçlar bölümünden\r\n"
                                        "veya kurulum diskinizin araçlar klasöründen kurabilirsiniz.")
                          .arg(hata::TamirProgramiAdi);
            b.Baslik = QStringLiteral("Bilgi");
            if (hata::Goster) hata::Goster(b);
        }
        break;
    }
    case Eylem::AgHatasi:
        yilKes();
        if (!BaglantiAsamasi && hata::AnaFKapat) hata::AnaFKapat();
        break;
    case Eylem::AnaFKapat:
        if (hata::AnaFKapat) hata::AnaFKapat();
        break;
    case Eylem::FaturaKapat:
        hata::FormKapat(QStringLiteral("TK_FaturaF"));
        break;
    case Eylem::VeritabaniAcilamadi:
        yilKes();
        if (!BaglantiAsamasi && hata::OturumuKapat) hata::OturumuKapat();
        break;
    case Eylem::SirketYetkisi:
        if (BaglantiAsamasi) break;
        yilKes();
        SirketDegisiyor = false;
        if (hata::OturumuKapat) hata::OturumuKapat();
        break;
    case Eylem::Odakla:
        hata::FormOdakla(t.Form, t.Alan);
        break;
    }
}

// After the reaction: the first window of the screen, or the second when the
// first is the process window, is enabled again.
// The reaction's box, offered to the general component's message hook first.
void kutuGoster(const hata::Tepki& t) {
    if (ZtGenel1->FOnMessageHook) {
        bool kabul = false;
        int sonuc = 0;
        ZtGenel1->FOnMessageHook(kabul, mhtMesajBilgi, t.Metin, sonuc);
        if (kabul) return;
    }
    ZtGenel1->MessageBox(t.Metin, t.Baslik, t.Ikon, t.Ayrinti);
}

void pencereAc() {
    QList<QWidget*> list;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow() && w->isVisible()) list << w;
    if (list.isEmpty()) return;
    QWidget* w = list.first()->objectName() == QLatin1String("IslemF") ? (list.size() > 1 ? list[1] : nullptr)
                                                                      : list.first();
    if (w && !w->isEnabled()) w->setEnabled(true);
}

} // namespace

void HataIniYaz(const QString& Mesaj) {
    QMutexLocker lock(&hataIniKilidi());
    const QString yol = VeriIniDizini() + QStringLiteral("Hata.Ini");
    // The last 500 lines are kept, whatever their line ends; only the file's
    // tail is read, so a grown file costs no more than a trimmed one.
    constexpr qint64 kOkunanKuyruk = 1 << 20;
    QStringList satirlar;
    QFile f(yol);
    if (f.open(QIODevice::ReadOnly)) {
        const bool kesik = f.size() > kOkunanKuyruk;
        if (kesik) f.seek(f.size() - kOkunanKuyruk);
        static const QRegularExpression satirSonu(QStringLiteral("\r\n|\n|\r"));
        satirlar = QString::fromUtf8(f.readAll()).split(satirSonu);
        if (kesik && !satirlar.isEmpty()) satirlar.removeFirst();  // a partial line
        f.close();
    }
    if (satirlar.size() > 500) satirlar = satirlar.mid(satirlar.size() - 500);
    const QLocale l;
    const QDateTime now = QDateTime::currentDateTime();
    QString yeni = satirlar.join(QStringLiteral("\r\n"));
    yeni += QStringLiteral("\r\n") + l.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(':') +
            l.toString(now.time(), QLocale::LongFormat) + QStringLiteral(" - ") + Mesaj;
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(yeni.toUtf8());
}

void ApEvents1Exception(const QString& Mesaj, long MotorKodu) {
    // a wait bracket never leaves the window disabled
    if (ZtGenel1) ZtGenel1->FFormFiltreBitir(nullptr, nullptr);
    HataIniYaz(Mesaj);
    const hata::Tepki t = hata::TepkiBul(Mesaj, MotorKodu);
    if (t.GenelMesaj && ZtGenel1) ZtGenel1->MesajBilgi(t.Metin);
    else if (hata::Goster) hata::Goster(t);
    else if (ZtGenel1) kutuGoster(t);
    uygula(t);
    pencereAc();
}
