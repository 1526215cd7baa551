#include "accessories/ZtMailKuyruk.h"

#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/mail/ZtMailDLLU.h"
#include "platform/net/MimeYazici.h"
#include "platform/net/Smtp.h"

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QThread>
#include <QTime>
#include <QUrl>

namespace mailkuyruk {

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }

QStringList mesajlar(const QString& dizin) {
    return QDir(dizin).entryList({QStringLiteral("*.msg")}, QDir::Files, QDir::Name);
}
} // namespace

QString GuvenliAd(const QString& s) {
    QString r;
    for (QChar c : s) {
        const bool kalir = c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') ||
                           c == QLatin1Char('_') || c == QLatin1Char('.');
        r += kalir ? c : QLatin1Char('_');
    }
    r = r.left(100);
    if (r == QLatin1String(".") || r == QLatin1String("..")) r.fill(QLatin1Char('_'));
    return r;
}

QString KlasorAdi(const QString& Konu, const QDateTime& Zaman) {
    return QStringLiteral("[") + GuvenliAd(Konu) + QStringLiteral("] [") +
           Zaman.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")) + QStringLiteral("]");
}

QStringList Alicilar(const QString& Kutu, bool Gonderene, const QString& Gonderen) {
    QStringList out;
    QString k = Kutu;
    k.replace(QLatin1Char(';'), QLatin1Char('\n'));
    if (Gonderene) k += QLatin1Char('\n') + Gonderen;
    for (const QString& p : k.split(QLatin1Char('\n')))
        if (!p.trimmed().isEmpty()) out << p.trimmed();
    return out;
}

QString MesajYaz(ztmail::TMailDLL& Dll, const QString& Dizin, const QString& Adres) {
    Dll.SendData.ReceiverMail = Adres;
    const QString r = Dll.Send2(Dll.SendData, false);
    if (!r.trimmed().isEmpty()) return r;
    try {
        Dll.IdMessageSaveToFile(QDir(Dizin).filePath(GuvenliAd(Adres) + QStringLiteral(".msg")));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

QString AlanlariDoldur(QString Metin, const db::DataSet& Veri) {
    for (int i = 0; i < Veri.fieldCount(); ++i) {
        const db::Field& f = Veri.field(i);
        const QString ad = f.origin.isEmpty() ? f.name() : f.origin;
        Metin.replace(QLatin1Char('[') + ad + QLatin1Char(']'), f.displayText());
    }
    return Metin;
}

namespace {
void resimler(xmlNode* n, QList<GovdeResmi>* out) {
    for (; n; n = n->next) {
        if (n->type == XML_ELEMENT_NODE && xmlStrcasecmp(n->name, BAD_CAST "img") == 0) {
            xmlChar* src = xmlGetProp(n, BAD_CAST "src");
            const QString kaynak = src ? QString::fromUtf8(reinterpret_cast<const char*>(src)) : QString();
            xmlFree(src);
            if (kaynak.left(4).toLower() == QLatin1String("file")) {
                const QString dosya = QUrl(kaynak).toLocalFile();
                const QString id = QFileInfo(dosya).fileName();
                if (out) out->append({kaynak, id, dosya});
                xmlSetProp(n, BAD_CAST "src", BAD_CAST(QStringLiteral("cid:") + id).toUtf8().constData());
            }
        }
        resimler(n->children, out);
    }
}
xmlNode* govde(xmlNode* n) {
    for (; n; n = n->next) {
        if (n->type == XML_ELEMENT_NODE && xmlStrcasecmp(n->name, BAD_CAST "body") == 0) return n;
        if (xmlNode* b = govde(n->children)) return b;
    }
    return nullptr;
}
} // namespace

QString GovdeHazirla(const QString& Html, QList<GovdeResmi>* Resimler) {
    if (Resimler) Resimler->clear();
    const QByteArray b = Html.toUtf8();
    htmlDocPtr doc = htmlReadMemory(b.constData(), int(b.size()), nullptr, "UTF-8",
                                    HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
    if (!doc) return {};
    resimler(xmlDocGetRootElement(doc), Resimler);
    QByteArray out;
    if (xmlNode* body = govde(xmlDocGetRootElement(doc))) {
        xmlBufferPtr buf = xmlBufferCreate();
        for (xmlNode* c = body->children; c; c = c->next) htmlNodeDump(buf, doc, c);
        out = QByteArray(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
        xmlBufferFree(buf);
    }
    xmlFreeDoc(doc);
    return QString::fromUtf8(out);
}

QList<Gonderilmeyen> Tara(const QString& Kok) {
    QList<Gonderilmeyen> out;
    const QDir kok(Kok);
    for (const QString& ad : kok.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString dizin = kok.filePath(ad);
        const int adet = int(mesajlar(dizin).size());
        if (adet == 0) {
            QDir(dizin).removeRecursively();
            continue;
        }
        Gonderilmeyen g;
        g.Dizin = dizin;
        g.Adet = adet;
        const qsizetype a = ad.indexOf(QLatin1Char('['));
        if (a >= 0) {
            const qsizetype b = ad.indexOf(QLatin1Char(']'), a);
            g.Konu = b < 0 ? ad.mid(a + 1) : ad.mid(a + 1, b - a - 1);
            QString kalan = b < 0 ? QString() : ad.mid(b + 1);
            kalan.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
            g.Tarih = QDateTime::fromString(kalan.trimmed(), QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
            if (!g.Tarih.isValid()) continue;
        }
        out << g;
    }
    return out;
}

void Temizle(const QString& Kok) {
    const QDir kok(Kok);
    for (const QString& ad : kok.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) QDir(kok.filePath(ad)).removeRecursively();
}

Sonuc Gonderici::Gonder(ztmail::TMailDLL& Dll, const QString& Dizin, const Ayarlar& A) {
    Sonuc s;
    auto durum = [&](const QString& m) {
        if (Durum) Durum(m);
    };
    auto iptal = [&] { return Iptal && Iptal(); };
    durum(T("Gönderiliyor") + QStringLiteral("..."));
    const QStringList dosyalar = mesajlar(Dizin);
    for (const QString& d : dosyalar) s.Hepsi << QDir(Dizin).filePath(d);
    Dll.SetSettings(A.Port, A.Sunucu, A.Kullanici, A.Parola, A.SSL, -1);
    int sayac = 0;
    for (int i = 0; i < s.Hepsi.size(); ++i) {
        if (iptal()) break;
        const QString dosya = s.Hepsi[i];
        QString r;
        QString alici = QFileInfo(dosya).completeBaseName();
        try {
            Dll.IdMessageLoadFromFile(dosya);
            QFile f(dosya);
            if (f.open(QIODevice::ReadOnly)) {
                const net::Zarf z = net::zarfOku(f.readAll());
                if (!z.alicilar.isEmpty()) alici = QString::fromUtf8(z.alicilar.first());
            }
            Dll.Connect();
            r = Dll.SendRaw().trimmed();
        } catch (const std::exception& e) {
            r = QString::fromUtf8(e.what());
        }
        const bool baglanti = r.contains(QLatin1String("Host Not Found")) || r.contains(QLatin1String("Socket Error"));
        const bool giris = r.toUpper().contains(QLatin1String("AUTHORIZATION")) || r.toUpper().contains(QLatin1String("PASSWORD"));
        // a refusal to send in clear holds for every file alike
        const bool tls = r == net::tlsYokMetni();
        if (baglanti || giris || tls) {
            s.Mesaj = baglanti ? T("Mail sunucusuna bağlanılamadı.") : giris ? T("Geçersiz kullanıcı adı veya parolası.") : r;
            s.Hatalar << (tls ? r : s.Mesaj + QStringLiteral("\r\n") + r);
            break;
        }
        if (r.isEmpty())
            s.Basarili << dosya;
        else
            s.Hatalar << alici + QStringLiteral(" - ") + T("Hata") + QStringLiteral(" : ") + r;
        ++sayac;
        QFile::remove(dosya);
        if (Ilerleme) Ilerleme(i + 1, int(s.Hepsi.size()));
        if (i + 1 == s.Hepsi.size()) break;
        if (A.BeklemeSn > 0 && A.TekSeferde > 0 && A.Koruma && !iptal() && sayac >= A.TekSeferde) {
            sayac = 0;
            durum(T("Spam koruması bekleme süresi") + QStringLiteral("..."));
            const QDateTime bas = platform::now();
            const qint64 sure = qint64(A.BeklemeSn) * 1000;
            while (!iptal()) {
                const qint64 gecen = bas.msecsTo(platform::now());
                if (gecen > sure) break;
                durum(T("Spam koruması bekleme süresi") + QStringLiteral(" (") + T("Kalan Süre") + QStringLiteral(" : ") +
                      QLocale().toString(QTime(0, 0).addMSecs(int(sure - gecen)), QLocale::LongFormat) +
                      QStringLiteral(")"));
                if (Bekle)
                    Bekle(500);
                else {
                    QApplication::processEvents();
                    QThread::msleep(500);
                }
            }
            durum(T("Gönderiliyor") + QStringLiteral("..."));
        }
    }
    Dll.Disconnect(true);
    if (mesajlar(Dizin).isEmpty()) QDir(Dizin).removeRecursively();
    return s;
}

} // namespace mailkuyruk
