// Outside services: the sibling product's integration library and the two
// e-cash-register libraries (loaded from the program folder and bound by
// name), a call through a virtual telephone exchange, and the client of the
// sibling product's local web service.
#include "core/general/ZtGenel.h"

#include "core/util/TUtils.h"
#include "platform/net/Http.h"

#include <QFile>
#include <QRegularExpression>
#include <dlfcn.h>
#include <iterator>

namespace {

// The vendor whose links select the second mode of the PBX call.
const QString kKobikomAlani = QStringLiteral("kobikom.com");

#define ZT_EXPORT(name) {#name, &TTessaroEntFonksiyonlari::name}
const std::pair<const char*, void* TTessaroEntFonksiyonlari::*> kTessaroExports[] = {
    ZT_EXPORT(FaturaKaydet), ZT_EXPORT(FaturaKaydetJ), ZT_EXPORT(FaturaIptal), ZT_EXPORT(IrsaliyeKaydet),
    ZT_EXPORT(IrsaliyeKaydetJ), ZT_EXPORT(IrsaliyeIptal), ZT_EXPORT(CariKaydet), ZT_EXPORT(CariKaydetJ),
    ZT_EXPORT(CariHrkKaydet), ZT_EXPORT(CariHrkKaydetJ), ZT_EXPORT(CariHrkIptal), ZT_EXPORT(CariTaksitOde),
    ZT_EXPORT(CariTaksitOdeJ), ZT_EXPORT(StokKaydet), ZT_EXPORT(StokKaydetJ), ZT_EXPORT(StokHrkKaydet),
    ZT_EXPORT(StokHrkKaydetJ), ZT_EXPORT(StokSayimKaydet), ZT_EXPORT(DepoTransferKaydet),
    ZT_EXPORT(DepoTransferKaydetJ), ZT_EXPORT(BasitUretimYapKaydet), ZT_EXPORT(SiparisKaydet),
    ZT_EXPORT(SiparisKaydetJ), ZT_EXPORT(SiparisIptal), ZT_EXPORT(TeklifKaydet), ZT_EXPORT(TeklifKaydetJ),
    ZT_EXPORT(TeklifIptal), ZT_EXPORT(KasaHrkKaydet), ZT_EXPORT(KasaHrkKaydetJ), ZT_EXPORT(KasaHrkIptal),
    ZT_EXPORT(KasaTransferKaydet), ZT_EXPORT(KasaTransferKaydetJ), ZT_EXPORT(BankaTransferKaydet),
    ZT_EXPORT(BankaTransferKaydetJ), ZT_EXPORT(CekSenetKaydet), ZT_EXPORT(CekSenetKaydetJ),
    ZT_EXPORT(ServisFisKaydet), ZT_EXPORT(ServisFisKaydetJ), ZT_EXPORT(ServisRobotuMiktarGuncelle),
    ZT_EXPORT(ServisRobotuMiktarGuncelleJ), ZT_EXPORT(SevkiyatKaydet), ZT_EXPORT(SevkiyatKaydetJ),
    ZT_EXPORT(SevkiyatPlanYuklemeKaydet), ZT_EXPORT(GMFisKaydet), ZT_EXPORT(AdisyonGMEntegrasyon),
    ZT_EXPORT(UnInstall)};
#undef ZT_EXPORT

using TUnInstall = void (*)();

// From the program folder; one that does not load: its message (the name
// of the library as users know it), then the end of the program.
bool loadLibrary(TZtGenelCmp& genel, void*& handle, const QString& file, const QString& message) {
    handle = dlopen(QFile::encodeName(TZtGenelCmp::ProgramDizini() + file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle) return true;
    genel.MesajBilgi(genel._(message), 1);
    TZtGenelCmp::ApplicationTerminate();
    return false;
}

// Calls the library's uninstall export when it has one, then unloads it.
void freeLibrary(void*& handle, void*& uninstall) {
    if (!handle) return;
    if (uninstall) reinterpret_cast<TUnInstall>(uninstall)();
    dlclose(handle);
    handle = nullptr;
}

QString lineValue(const QStringList& lines, const QString& name) {
    for (const QString& l : lines) {
        const qsizetype eq = l.indexOf(QLatin1Char('='));
        if (eq >= 0 && l.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) return l.mid(eq + 1).trimmed();
    }
    return {};
}

QString uniqueId(const QString& answer) {
    const QString id = lineValue(TZtGenelCmp::ParseSimpleJson(answer), QStringLiteral("uniqueId"));
    return id == QLatin1String("<unknown>") ? QString() : id;
}

} // namespace

void TZtTessaroGenelCmp::TEntDllInit() {
    static const char* const files[] = {"tessaro7ent.so", "tessaro8ent.so", "tessaro9ent.so"};
    TEntDllFree();
    if (!loadLibrary(*this, FTessaroDllHandle, QString::fromLatin1(files[TessaroVersion]),
                     QStringLiteral("tessaroent.dll dosyası yüklenemedi.")))
        return;
    for (const auto& [name, member] : kTessaroExports) TessaroEnt.*member = dlsym(FTessaroDllHandle, name);
}

void TZtTessaroGenelCmp::TEntDllFree() {
    freeLibrary(FTessaroDllHandle, TessaroEnt.UnInstall);
    TessaroEnt = {};
}

void TZtTessaroGenelCmp::ekassaDllInit() {
    ekassaDllFree();
    if (!loadLibrary(*this, FEKassaDllHandle, QStringLiteral("KassaDLL.so"),
                     QStringLiteral("KassaDLL.dll dosyası yüklenemedi.")))
        return;
    EKassa.ekassaUninstall = dlsym(FEKassaDllHandle, "ekassaUninstall");
    EKassa.ekassaCallRequests = dlsym(FEKassaDllHandle, "ekassaCallRequests");
}

void TZtTessaroGenelCmp::ekassaDllFree() {
    freeLibrary(FEKassaDllHandle, EKassa.ekassaUninstall);
    EKassa = {};
}

void TZtTessaroGenelCmp::ekassaomniDllInit() {
    ekassaomniDllFree();
    if (!loadLibrary(*this, FEKassaOmniDllHandle, QStringLiteral("KassaOmniDLL.so"),
                     QStringLiteral("KassaOmniDLL.dll dosyası yüklenemedi.")))
        return;
    EKassaOmni.ekassaomniUninstall = dlsym(FEKassaOmniDllHandle, "ekassaomniUninstall");
    EKassaOmni.ekassaomniCallRequests = dlsym(FEKassaOmniDllHandle, "ekassaomniCallRequests");
}

void TZtTessaroGenelCmp::ekassaomniDllFree() {
    freeLibrary(FEKassaOmniDllHandle, EKassaOmni.ekassaomniUninstall);
    EKassaOmni = {};
}

QString TZtGenelCmp::SanalSantralCagri(const QString& ApiUrl, const QString& Numara, QWidget* HintCtrl) {
    QString digits;
    for (QChar c : Numara)
        if (c.isDigit()) digits += c;
    const QString advice = _(QStringLiteral("Çağrı başlatılmadı ise ayarlarını kontrol ediniz ya da tekrar deneyiniz."));
    net::Options o;
    if (!ApiUrl.contains(kKobikomAlani, Qt::CaseInsensitive)) {
        o.connectTimeoutMs = 10000;
        const net::Response r = net::get(QString(ApiUrl).replace(QStringLiteral("[PHONE]"), digits), o);
        if (!r.ok) {
            MesajBilgi(_(QStringLiteral("Sanal santral bağlantısı yapılamadı. API linkinin doğruluğunu kontrol ediniz.")) +
                           QLatin1Char('\n') + r.error,
                       1);
            return {};
        }
        MesajBilgi(_(QStringLiteral("Telefon çağrısı isteği gönderildi.")) + QLatin1Char('\n') + advice, 2, HintCtrl);
        return uniqueId(QString::fromUtf8(r.body));
    }
    // The link, then a flat JSON object whose first member is the key.
    const qsizetype brace = ApiUrl.indexOf(QLatin1Char('{'));
    const QString url = brace < 0 ? ApiUrl : ApiUrl.left(brace);
    QStringList lines = brace < 0 ? QStringList() : ParseSimpleJson(ApiUrl.mid(brace).replace(QStringLiteral("[PHONE]"), digits));
    const QString key = lineValue(lines, QStringLiteral("ApiKey"));
    if (!lines.isEmpty()) lines.removeFirst();
    QList<QPair<QString, QString>> form;
    for (const QString& l : lines) {
        const qsizetype eq = l.indexOf(QLatin1Char('='));
        form.append({eq < 0 ? l : l.left(eq).trimmed(), eq < 0 ? QString() : l.mid(eq + 1).trimmed()});
    }
    o.connectTimeoutMs = 1000000;
    o.headers.append({QByteArrayLiteral("API"), key.toUtf8()});
    const net::Response r = net::post(url.trimmed(), net::urlEncodedForm(form), "application/x-www-form-urlencoded", o);
    if (!r.ok) {
        MesajBilgi(_(QStringLiteral("Kobikom Sanal santral bağlantısı yapılamadı. API linkinin doğruluğunu kontrol ediniz.")) +
                       QLatin1Char('\n') + r.error,
                   1);
        return {};
    }
    MesajBilgi(_(QStringLiteral("Kobikom telefon çağrısı isteği gönderildi.")) + QLatin1Char('\n') + advice, 2, HintCtrl);
    return uniqueId(QString::fromUtf8(r.body));
}

QString TZtGenelCmp::_SDK_HttpMessage(net::Options& IdHttp, const QString& AData, TMessageType AMessageType,
                                      int ATimeOut) {
    IdHttp.readTimeoutMs = ATimeOut * 1000;
    const QByteArray data = AData.toUtf8().toBase64();
    const QString base = QStringLiteral("http://%1:%2/").arg(KPServer(), Server_UpdatePort);
    const net::Response r =
        AMessageType == HTTP_POST
            ? net::post(base, net::urlEncodedForm({{QStringLiteral("DATA"), QString::fromLatin1(data)}}),
                        "application/x-www-form-urlencoded", IdHttp)
            : net::get(base + QStringLiteral("getdata.html?") + QString::fromLatin1(data), IdHttp);
    if (!r.ok) return {};
    auto decoded = QByteArray::fromBase64Encoding(r.body.trimmed());
    return decoded ? QString::fromUtf8(*decoded) : QString();
}

namespace {
// "&tpwd=...&command=<command>&sirketKodu=...&calismaYili=...&xmlValue=<xml on one line>&"
QString sdkPost(const QString& command, const QString& pass, const QString& xml, const QString& company,
                const QString& year) {
    return QStringLiteral("&tpwd=%1&command=%2&sirketKodu=%3&calismaYili=%4&xmlValue=%5&")
        .arg(pass, command, company, year, QString(xml).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
}
} // namespace

QString TZtGenelCmp::SDK_Login(net::Options& IdHttp) {
    const QString password = LoginUserPass.size() == 32 ? LoginUserPass : TUtils::MD5(LoginUserPass);
    const QString answer = _SDK_HttpMessage(
        IdHttp, QStringLiteral("command=wlogin&username=%1&password=%2").arg(LoginUserName, password), HTTP_POST, 10);
    return answer.startsWith(QLatin1Char('1')) ? answer.mid(2) : QString();
}

QString TZtGenelCmp::SDK_Logout(net::Options& IdHttp, const QString& ATrsfPass) {
    return _SDK_HttpMessage(IdHttp, QStringLiteral("command=wlogout&tPwd=%1").arg(ATrsfPass), HTTP_POST, 10);
}

#define ZT_SDK_POST(Operation, command)                                                                          \
    QString TZtGenelCmp::Operation(net::Options& IdHttp, const QString& ATrsfPass, const QString& AXML,          \
                                   const QString& AAktifSirketKodu, const QString& AAktifCalismaYili) {          \
        return _SDK_HttpMessage(IdHttp,                                                                          \
                                sdkPost(QStringLiteral(command), ATrsfPass, AXML, AAktifSirketKodu,              \
                                        AAktifCalismaYili),                                                     \
                                HTTP_POST, 20);                                                                  \
    }
ZT_SDK_POST(SDK_FaturaKaydet, "postxml_fatura")
ZT_SDK_POST(SDK_FaturaIptal, "postxml_faturaiptal")
ZT_SDK_POST(SDK_SiparisKaydet, "postxml_siparis")
ZT_SDK_POST(SDK_StokKaydet, "postxml_stok")
ZT_SDK_POST(SDK_IrsaliyeKaydet, "postxml_irsaliye")
ZT_SDK_POST(SDK_IrsaliyeIptal, "postxml_irsaliyeiptal")
ZT_SDK_POST(SDK_CariKaydet, "postxml_cari")
ZT_SDK_POST(SDK_CariHrKaydet, "postxml_carihrk")
ZT_SDK_POST(SDK_CariHrkIptal, "postxml_carihrkiptal")
ZT_SDK_POST(SDK_TeklifKaydet, "postxml_teklif")
#undef ZT_SDK_POST

QString TZtGenelCmp::SDK_CariBakiyeleri(net::Options& IdHttp, const QString& ATrsfPass,
                                        const QString& AAktifSirketKodu, const QString& AAktifCalismaYili,
                                        const QString& AEkSart, const QString& AField) {
    return _SDK_HttpMessage(
        IdHttp,
        QStringLiteral("&tpwd=%1&command=get_caribakiyeler&sirketKodu=%2&calismaYili=%3&ekSart=%4&fieldList=%5&XMLCData=1&")
            .arg(ATrsfPass, AAktifSirketKodu, AAktifCalismaYili, AEkSart, AField),
        HTTP_POST, 20);
}
