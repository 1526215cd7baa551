/*
 * Builds mail messages, sends them over SMTP, and saves or loads them as files. TMailDLL is the
 * front: it encodes the HTML and passes a TSendData to TZtMailKutuphane, which decodes it, builds
 * the message into kurulan_ and, if asked, sends it. A message loaded from a file sits apart in
 * yuklenen_ and leaves through Send2(); both ways meet in gonder(). Sending reports failure as a
 * text, empty meaning success, while the file methods throw.
 */
#include "platform/mail/ZtMailDLLU.h"

#include "platform/net/MimeYazici.h"
#include "platform/net/Smtp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

namespace ztmail {

void TSendData::Clear() {
    Priority = mpNormal;
    ReceiverMail.clear();
    SenderMail.clear();
    HtmlText.clear();
    DisplayText.clear();
    Subject.clear();
    ReadMore = false;
    Files.clear();
    HtmlFiles.clear();
    HtmlFilesContentIds.clear();
}

TZtMailKutuphane::TZtMailKutuphane() = default;
TZtMailKutuphane::~TZtMailKutuphane() = default;

void TZtMailKutuphane::AddStatusEvent(TStatusEvent AStatusEvent) { status_ = std::move(AStatusEvent); }

void TZtMailKutuphane::durum(const QString& s) const {
    if (status_) status_(s);
}

// Only stores the values; Connect() reads them when it creates a connection, so one already open
// keeps its old settings until Disconnect().
void TZtMailKutuphane::SetSettings(int APort, const QString& AHost, const QString& AUsername,
                                   const QString& APassword, bool ASSL, int ATimeOut) {
    port_ = APort;
    host_ = AHost.trimmed();
    user_ = AUsername;
    password_ = APassword;
    ssl_ = ASSL;
    timeout_ = ATimeOut;
}

QString TZtMailKutuphane::Connect() {
    if (baglanti_) return {};
    durum(QStringLiteral("Bağlanılıyor..."));
    net::SmtpOptions o;
    o.host = host_;
    o.port = port_;
    o.user = user_;
    o.password = password_;
    o.tls = ssl_;
    o.caFile = caFile_;
    // One value in milliseconds serves both limits; zero or less leaves the defaults of
    // SmtpOptions.
    if (timeout_ > 0) o.connectTimeoutMs = o.readTimeoutMs = timeout_;
    baglanti_ = std::make_unique<net::SmtpBaglanti>(o);
    durum(QStringLiteral("Bağlanıldı..."));
    return {};
}

QString TZtMailKutuphane::Disconnect(bool) {
    if (!baglanti_) return {};
    durum(QStringLiteral("Bağlantı kesiliyor..."));
    baglanti_.reset();
    durum(QStringLiteral("Bağlantı kesildi.."));
    return {};
}

bool TZtMailKutuphane::Connected() const { return baglanti_ != nullptr; }

namespace {

// Reverses TMailDLL::KodlaHtml(); text without the prefix is returned as it is. The 7 is the
// length of "base64:". For example "base64:YV5NYg==" decodes to "a^Mb" and ends as "a", CR LF,
// "b".
QString cozHtml(const QString& AHtml) {
    if (!AHtml.startsWith(QLatin1String("base64:"))) return AHtml;
    return QString::fromUtf8(QByteArray::fromBase64(AHtml.mid(7).toLatin1()))
        .replace(QLatin1String("^M"), QLatin1String("\r\n"));
}

} // namespace

QString TZtMailKutuphane::Send(const QString& ReceiverMail, const QString& ReceiptRecipient,
                               const QString& SenderMail, const QString& AHtml, const QString& DisplayText,
                               const QString& Subject, bool ReadMore, const QStringList& Files,
                               const QStringList& HtmlFiles, const QStringList& HtmlFilesContentIds,
                               const QStringList& CCList, const QStringList& BCCList, int Priority, bool ASend) {
    net::MailIcerigi m;
    m.gonderen = SenderMail;
    // "name<address>": the name is shown, the address is the sender's
    const QString d = DisplayText.trimmed();
    // For "Depo<abc>" lt is 4 and the size 9, so the name is "Depo" and the address is the 9 - 4 -
    // 2 = 3 characters from position 5, "abc". A text that starts with "<" has no name and does
    // not take this branch.
    const qsizetype lt = d.indexOf(QLatin1Char('<'));
    if (lt > 0 && d.endsWith(QLatin1Char('>'))) {
        m.gorunenAd = d.left(lt).trimmed();
        m.gonderen = d.mid(lt + 1, d.size() - lt - 2).trimmed();
    } else if (!d.isEmpty() && SenderMail.trimmed().isEmpty()) {
        m.gonderen = d;
    }
    m.alicilar << ReceiverMail;
    m.kopyalar = CCList;
    m.konu = Subject;
    m.html = cozHtml(AHtml);
    // Ids pair with files by position; a file beyond the end of the id list uses its own file name
    // as content id.
    for (qsizetype i = 0; i < HtmlFiles.size(); ++i)
        m.resimler.append({HtmlFiles[i], i < HtmlFilesContentIds.size() ? HtmlFilesContentIds[i]
                                                                        : QFileInfo(HtmlFiles[i]).fileName()});
    m.ekler = Files;
    // Has to follow the DisplayText step, since the fallback is the sender address settled there.
    if (ReadMore)
        m.okunduAdresi = ReceiptRecipient.trimmed().isEmpty() ? m.gonderen : ReceiptRecipient;
    m.oncelik = Priority;
    // Emptied first, so that after a failed build IdMessageSaveToFile() throws instead of writing
    // the previous message.
    kurulan_.clear();
    try {
        kurulan_ = net::mesajYaz(m);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    // Without sending, the message stays in kurulan_ for IdMessageSaveToFile().
    if (!ASend) return {};
    // Blind copies are never put into m; they join only the recipient list given to the server. A
    // message saved and loaded again has therefore lost them, and Send2() passes none.
    QList<QByteArray> gizliler;
    for (const QString& b : BCCList)
        if (!b.trimmed().isEmpty()) gizliler << b.trimmed().toUtf8();
    return gonder(kurulan_, gizliler);
}

QString TZtMailKutuphane::gonder(const QByteArray& mesaj, const QList<QByteArray>& gizliler) {
    // a password never travels in clear, unless to this machine
    if (!ssl_ && !password_.isEmpty() && !net::loopback(host_)) return net::tlsYokMetni();
    // Sender and recipients are read back from the message itself, so a loaded file needs no other
    // data. The connection stays open afterwards for the next send.
    const net::Zarf z = net::zarfOku(mesaj);
    Connect();
    durum(QStringLiteral("Gönderiliyor..."));
    const QString r = baglanti_->gonder(z.gonderen, z.alicilar + gizliler, mesaj);
    if (r.isEmpty()) durum(QStringLiteral("Gönderildi..."));
    return r;
}

QString TZtMailKutuphane::Send2() {
    if (yuklenen_.isEmpty()) return QStringLiteral("Gönderilecek mail yüklenmedi.");
    return gonder(yuklenen_, {});
}

void TZtMailKutuphane::IdMessageSaveToFile(const QString& AFileName) {
    if (kurulan_.isEmpty()) throw std::runtime_error("Kaydedilecek mail hazırlanmadı.");
    QDir().mkpath(QFileInfo(AFileName).absolutePath());
    // QSaveFile replaces the target only at commit(), so a failed write leaves an existing file as
    // it was.
    QSaveFile f(AFileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(kurulan_) != kurulan_.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("\"%1\" dosyası yazılamadı.").arg(AFileName).toStdString());
}

void TZtMailKutuphane::IdMessageLoadFromFile(const QString& AFileName) {
    QFile f(AFileName);
    // Cleared before opening, so a failed load makes Send2() refuse rather than send the mail
    // loaded earlier.
    yuklenen_.clear();
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("\"%1\" dosyası okunamadı.").arg(AFileName).toStdString());
    yuklenen_ = f.readAll();
}

TMailDLL::TMailDLL() = default;
TMailDLL::~TMailDLL() = default;

bool TMailDLL::RegisterDLL() {
    if (!lib_) {
        lib_ = std::make_unique<TZtMailKutuphane>();
        // OnStatus is looked up at each message, so it may be set or changed after registration.
        lib_->AddStatusEvent([this](const QString& s) {
            if (OnStatus) OnStatus(s);
        });
    }
    return true;
}

QString TMailDLL::KodlaHtml(const QString& html) {
    QString s = html;
    // CR LF has to go first; otherwise the single replacements would turn one line break into two
    // "^M" marks.
    s.replace(QLatin1String("\r\n"), QLatin1String("^M"))
        .replace(QLatin1Char('\r'), QLatin1String("^M"))
        .replace(QLatin1Char('\n'), QLatin1String("^M"));
    return QStringLiteral("base64:") + QString::fromLatin1(s.toUtf8().toBase64());
}

QString TMailDLL::Send2(const TSendData& d, bool ASend) {
    if (!lib_) return QStringLiteral("Mail kütüphanesi bağlanmadı.");
    return lib_->Send(d.ReceiverMail, d.ReceiptRecipient, d.SenderMail, KodlaHtml(d.HtmlText), d.DisplayText,
                      d.Subject, d.ReadMore, d.Files, d.HtmlFiles, d.HtmlFilesContentIds, d.CCList, d.BCCList,
                      int(d.Priority), ASend);
}

} // namespace ztmail
