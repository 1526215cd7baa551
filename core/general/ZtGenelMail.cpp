// Mail over SMTP, one SMS through the outside sender program, mail and SMS
// templates, the SMS counter, the mail and SMS queue, the debug line.
#include "core/general/ZtGenel.h"
#include "platform/net/MailBasligi.h"
#include "core/general/SmsListesi.h"

#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "core/util/TUtils.h"
#include "core/util/ZtKurulum.h"
#include "platform/Clock.h"
#include "platform/DebugOutput.h"
#include "platform/Processes.h"
#include "platform/ProgramFolder.h"
#include "platform/db/DataSet.h"
#include "platform/net/Smtp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QThread>
#include <stdexcept>

namespace {

const QString kSmsProgram = QStringLiteral("telvexa.exe");

QString oneLine(const QString& s) { return mail::TekSatir(s); }
QByteArray headerWords(const QString& s) { return mail::BaslikKelimeleri(s); }
QByteArray displayName(const QString& name) { return mail::GorunenAd(name); }

// The value of a name=value line of a file the sender program writes
// (UTF-8, else the Windows code page).
QString answerValue(const QString& file, const QString& key) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray data = f.readAll();
    if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(data);
    if (utf8.hasError()) text = TUtils::FromAnsi(data);
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && line.left(eq).compare(key, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
    }
    return {};
}

} // namespace

std::function<void(int)> TZtGenelCmp::SmsBekle = [](int ms) { QThread::msleep(ulong(ms)); };

QString TZtGenelCmp::OtmMailGonder(const QString& MailSunucu, const QString& GoruntuAdi, const QString& MailAdresi,
                                   const QString& KullaniciAdi, const QString& KullaniciPwd, const QString& Alici,
                                   const QString& Konu, const QString& Mesaj, int Port, bool SSL,
                                   const QStringList* AAttachments) {
    auto text = [](const QByteArray& subtype, const QString& body) {
        net::MailPart p;
        p.type = "text/" + subtype + "; charset=utf-8";
        p.data = body.toUtf8();
        p.encoding = "quoted-printable";
        return p;
    };
    net::MailPart alternative;
    alternative.type = "multipart/alternative";
    if (Mesaj.toLower().contains(QLatin1String("<html>"))) {
        alternative.parts << text("plain", QStringLiteral("HTML MESSAGE")) << text("html", Mesaj);
    } else {
        alternative.parts << text("plain", Mesaj);
    }
    net::MailPart related;
    related.type = "multipart/related; type=\"multipart/alternative\"";
    related.parts << alternative;
    net::MailPart mixed;
    mixed.type = "multipart/mixed";
    mixed.parts << related;
    if (AAttachments)
        for (const QString& file : *AAttachments) {
            net::MailPart a;
            a.filePath = file;
            a.type = "application/octet-stream";
            a.encoding = "base64";
            mixed.parts << a;
        }

    const QString address = oneLine(MailAdresi).trimmed();
    const QString name = oneLine(GoruntuAdi).trimmed();
    const QString to = oneLine(Alici);
    QList<QByteArray> headers;
    headers << "From: " + (name.isEmpty() ? address.toUtf8() : displayName(name) + '<' + address.toUtf8() + '>');
    headers << "Reply-To: " + address.toUtf8();
    headers << "To: " + to.toUtf8();
    headers << "Subject: " + headerWords(oneLine(Konu));
    headers << "Date: " + platform::now().toString(Qt::RFC2822Date).toLatin1();
    headers << QByteArray("X-Priority: 3");
    QList<QByteArray> recipients;
    for (const QString& r : to.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!r.trimmed().isEmpty()) recipients << r.trimmed().toUtf8();

    net::SmtpOptions o;
    o.host = MailSunucu.trimmed();
    o.port = Port;
    o.user = KullaniciAdi;
    o.password = KullaniciPwd;
    o.tls = SSL;
    o.caFile = MailCAFile.isEmpty() ? kurulum::deger(QStringLiteral("PostaSertifikaDosyasi"), QString()) : MailCAFile;
    QString error;
    try {
        error = net::sendMail(o, address.toUtf8(), recipients, headers, mixed);
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    if (error.isEmpty()) return {};
    return _(QStringLiteral("Hata")) + QStringLiteral(" : ") +
           platform::now().toString(QStringLiteral("dd.MM.yyyy:hh:mm ")) + error;
}

QString TZtGenelCmp::OtomatikSMSGonder(const QString& SMSAppFolder, const QString& Alici, const QString& Mesaj) {
    if (CepTelKontrol(Alici).contains(QLatin1Char('?')))
        return _(QStringLiteral("Cep telefonu numarası girilmemiş veya hatalı")) + QStringLiteral(" - ") + Alici;
    QString mesaj = Mesaj;
    mesaj.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
        .replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString smsDir = SMSAppFolder + QStringLiteral("SMS/");
    QDir().mkpath(smsDir);
    const QString requestName = platform::now().toString(QStringLiteral("yyyyMMddhhmmsszzz")) + QStringLiteral(".txt");
    {
        // The sender reads the Windows code page with CR LF.
        QFile f(smsDir + requestName);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return _(QStringLiteral("Mesaj gönderilemedi.")) + QStringLiteral(" ") + f.errorString();
        f.write(TUtils::ToAnsi(CepTelHarfDuzelt(mesaj)) + "\r\n" + TUtils::ToAnsi(Alici + QLatin1Char('|') + Alici + QLatin1Char('|')) + "\r\n");
    }
    const QString okFile = smsDir + QStringLiteral("smsok.txt");
    const QString errorFile = smsDir + QStringLiteral("smserror.txt");
    QFile::remove(okFile);
    QFile::remove(errorFile);

    QString result;
    const QString program = SMSAppFolder + kSmsProgram;
    if (!QFile::exists(program)) {
        result = _(QStringLiteral("Telvexa.exe programı bulunamadı. Bu programı Cd nizdeki ZT_ARAC klasöründen veya "
                                  "internet sitemizden edinebilirsiniz."));
    } else {
        // No shell: the two words of the sender's command line as arguments.
        QProcess::startDetached(program, QProcess::splitCommand(QStringLiteral("TOPLUSMS_SILENT ") + requestName),
                                SMSAppFolder);
        // At most 60 s in all; from the 21st pass on the sender is ended on every pass.
        const int limit = 60000;
        int waited = 2000;
        SmsBekle(2000);
        int passes = 0;
        bool gaveUp = false;
        while (CalisanProgramSay(kSmsProgram) > 0) {
            if (waited >= limit) {
                gaveUp = true;
                break;
            }
            SmsBekle(500);
            waited += 500;
            if (++passes >= 21) {
                platform::endProcesses(platform::processesNamed(kSmsProgram));
                SmsBekle(2000);
                waited += 2000;
            }
        }
        if (gaveUp) result = _(QStringLiteral("Mesaj gönderilemedi."));
        else if (QFile::exists(okFile)) result.clear();
        else if (QFile::exists(errorFile)) result = answerValue(errorFile, QStringLiteral("DESCRIPTION"));
        else result = _(QStringLiteral("Mesaj gönderilemedi."));
    }
    QFile::remove(okFile);
    QFile::remove(errorFile);
    return result;
}

namespace {
QString tekSatirSms(QString s) {
    return s.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
        .replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}
} // namespace

sms::TopluSmsSonucu sms::TopluSMSGonder(const QString& SMSAppFolder, const QStringList& Satirlar,
                                                        const QString& Baslangic) {
    TopluSmsSonucu r;
    const QString smsDir = SMSAppFolder + QStringLiteral("SMS/");
    QDir().mkpath(smsDir);
    const QString kok = platform::now().toString(QStringLiteral("yyyyMMddhhmmss"));
    QString ad = kok + QStringLiteral(".txt");
    for (int n = 1; QFile::exists(smsDir + ad); ++n) ad = kok + QStringLiteral("_%1.txt").arg(n);
    QByteArray icerik;
    for (const QString& satir : Satirlar) icerik += TUtils::ToAnsi(tekSatirSms(satir)) + "\r\n";
    QFile f(smsDir + ad);
    // NewOnly: a name taken meanwhile by another writer is never overwritten
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(icerik) != icerik.size()) {
        r.Hata = f.errorString();
        f.remove();
        return r;
    }
    f.close();
    r.Dosya = ad;
    const QString program = SMSAppFolder + kSmsProgram;
    if (!SmsGondericiVar(SMSAppFolder)) return r;
    QStringList args = QProcess::splitCommand(Baslangic);
    args << ad;
    r.ProgramVar = true;
    if (!QProcess::startDetached(program, args, SMSAppFolder))
        r.Hata = ZtGenel1 ? ZtGenel1->_(QStringLiteral("SMS gönderici programı başlatılamadı."))
                          : QStringLiteral("SMS gönderici programı başlatılamadı.");
    return r;
}

bool sms::SmsGondericiVar(const QString& SMSAppFolder) { return QFile::exists(SMSAppFolder + kSmsProgram); }

QString sms::SmsAliciSatiri(const QStringList& Alanlar) {
    QStringList temiz;
    temiz.reserve(Alanlar.size());
    for (QString a : Alanlar) temiz << tekSatirSms(a).replace(QLatin1Char('|'), QLatin1Char(' '));
    return temiz.join(QLatin1Char('|'));
}

QString TZtGenelCmp::MakeMailSMSSablon(const QString& Sablon, const QStringList& TableNames,
                                       const QList<db::DataSet*>& DataSets, bool RaiseNotFound, QChar OpenChar,
                                       QChar CloseChar) const {
    if (OpenChar == CloseChar)
        throw std::invalid_argument(
            _(QStringLiteral("Şablonun açılış ve kapanış karakterleri farklı olmalıdır.")).toStdString());
    // One pass from left to right; an inserted value is never scanned.
    QString out;
    out.reserve(Sablon.size());
    qsizetype i = 0;
    while (i < Sablon.size()) {
        const qsizetype open = Sablon.indexOf(OpenChar, i);
        if (open < 0) {
            out += Sablon.mid(i);
            break;
        }
        out += Sablon.mid(i, open - i);
        const qsizetype close = Sablon.indexOf(CloseChar, open + 1);
        if (close < 0) {
            // an opening character without its closing one is dropped
            out += Sablon.mid(open + 1).remove(OpenChar);
            break;
        }
        const QString body = Sablon.mid(open + 1, close - open - 1);
        const qsizetype dot = body.indexOf(QLatin1Char('.'));
        const QString table = dot < 0 ? body : body.left(dot);
        const QString fieldName = dot < 0 ? QString() : body.mid(dot + 1);
        db::DataSet* ds = nullptr;
        for (qsizetype k = 0; k < TableNames.size() && k < DataSets.size(); ++k)
            if (TableNames[k].compare(table, Qt::CaseInsensitive) == 0) {
                ds = DataSets[k];
                break;
            }
        if (ds) {
            db::Field* f = ds->findField(fieldName);
            if (f) out += f->displayText();
            else if (RaiseNotFound)
                throw std::runtime_error((_(QStringLiteral("Tanımlanamayan Alan Adı : ")) + QStringLiteral("\r\n") + fieldName).toStdString());
        } else if (RaiseNotFound) {
            throw std::runtime_error((_(QStringLiteral("Tanımlanamayan Tablo Adı : ")) + QStringLiteral("\r\n") + table).toStdString());
        }
        i = close + 1;
    }
    return out;
}

bool TZtGenelCmp::UzunSmsAktif() const {
    const QString folder = dynamic_cast<const TZtTessaroGenelCmp*>(this) ? UtilsDizini() : ProgramDizini();
    const QString file = folder + QStringLiteral("smsayar.txt");
    return QFile::exists(file) && answerValue(file, QStringLiteral("KARAKTERSAYISISERBEST")) == QLatin1String("True");
}

QString TZtGenelCmp::SmsMemoLabelCaption(const QString& SmsMesaji, bool IzinLinkiGonder) const {
    const qsizetype n = SmsMesaji.size() + (IzinLinkiGonder ? 66 : 0);
    if (UzunSmsAktif()) {
        const qsizetype sms = n / 160 + (n % 160 ? 1 : 0);
        return QString::number(n) + QLatin1Char(' ') + _(QStringLiteral("karakter")) + QLatin1Char(' ') +
               QString::number(sms) + QLatin1Char(' ') + _(QStringLiteral("SMS"));
    }
    return QString::number(160 - n) + QStringLiteral("/160");
}

void TZtGenelCmp::OutputString(const QString& AValue) {
    platform::debugOutput(QStringLiteral("%1 - %2").arg(QFileInfo(platform::programFile()).fileName(), AValue));
}

qint64 TZtTessaroGenelCmp::SendMailSMS(TZtAdConnection& ASirketConnection, const QString& ASirketKodu,
                                       int ACalismaYili, const QString& AModul, int AGonderimTipi,
                                       const QString& AliciAdres, const QString& AKonu, const QString& aSablon) {
    std::unique_ptr<TZtAdQuery> q = QueryCreate(ASirketConnection, {}, false);
    q->setCachedUpdates(true);
    q->setSql(QStringLiteral("SELECT * FROM MAILSMS_KUYRUK WHERE 1=2"));
    q->open();
    q->append();
    const qint64 key = NewKodu(ASirketConnection, QStringLiteral("MAILSMS_KUYRUK_GEN"), 1);
    if (key < 0) throw std::runtime_error("MAILSMS_KUYRUK_GEN: yeni anahtar değeri alınamadı.");
    q->fieldByName(QStringLiteral("BLKODU")).setAsLargeInt(key);
    q->fieldByName(QStringLiteral("SIRKETKODU")).setAsString(ASirketKodu);
    q->fieldByName(QStringLiteral("CALISMA_YILI")).setAsInteger(ACalismaYili);
    q->fieldByName(QStringLiteral("MODUL")).setAsString(AModul);
    q->fieldByName(QStringLiteral("KAYDEDEN")).setAsString(LoginUserName);
    q->fieldByName(QStringLiteral("GONDERIM_TIPI")).setAsInteger(AGonderimTipi);
    q->fieldByName(QStringLiteral("ALICI_ADRES")).setAsString(AliciAdres);
    q->fieldByName(QStringLiteral("KONU")).setAsString(AKonu);
    q->fieldByName(QStringLiteral("KAYIT_TARIHI")).setAsDateTime(ServerDate.isValid() ? ServerDate : platform::now());
    q->fieldByName(QStringLiteral("SABLON")).setAsString(aSablon);
    q->post();
    TrsCommitB(ASirketConnection, {q.get()}, {}, nullptr, nullptr);
    return key;
}
