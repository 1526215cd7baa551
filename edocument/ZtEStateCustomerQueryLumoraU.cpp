/*
 * Answers whether a tax number is registered for e-invoices, and under which titles and aliases,
 * and plugs that query into the hooks of the document routines, the invoice module and the main
 * window. The cached entry points run through QueryCustomerList, which looks in the cache, then
 * passes key and integrator on as texts to CustomerQueryCached, where the sources are asked in
 * turn. An answer travels and is cached as JSON text, so each caller gets a list of its own.
 * Sources raise on failure; kaynaktan turns the raise into ErrorMessage, and that text, not
 * Success, decides whether the next source is asked and whether the answer is cached.
 * InitCustomerQuery has to run before answers are remembered; without it queries still work,
 * uncached.
 */
#include "edocument/ZtEStateCustomerQueryLumoraU.h"

#include "core/general/ZtGenel.h"
#include "core/util/ZtKurulum.h"
#include "core/util/ZtStorage.h"
#include "documents/invoice/D_FaturaU.h"
#include "edocument/ZtEFatura_LumoraU.h"
#include "edocument/integrators/common/ZtEFaturaU.h"
#include "edocument/integrators/common/ZtEGenelU.h"
#include "platform/net/Http.h"
#include "shell/services/Klasor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <map>
#include <stdexcept>

namespace mukellefsorgu {
std::function<QDateTime()> Saat = [] { return QDateTime::currentDateTime(); };
int ListeZamanAsimiMs = 60000;
int RaporZamanAsimiMs = 10000;

// The parent step is joined as plain text, so the program folder's path has to end with a
// separator for the dots to mean the folder above. InitCustomerQuery reads the result once, so a
// marker file added later counts only after the next Init.
bool GelistiriciModu() {
    return QFileInfo::exists(QDir(UygulamaDizini() + QStringLiteral("..")).filePath(QLatin1String(kGelistiriciDosyasi)));
}
} // namespace mukellefsorgu

namespace {

struct TCacheItem {
    QString JSonData;
    QDateTime DateTime;
};

// Null outside Init and Done; GetQueryCache then reports a miss and PutQueryCache stores nothing,
// so callers need no check of their own.
std::unique_ptr<std::map<QString, TCacheItem>> CustomerCache;
bool DeveloperMode = false;
QString ProgramCode;

// Translates through the general component when it is there and gives the source text otherwise,
// so messages can also be built before it exists.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }

// The message travels as UTF-8 in the exception, and the handlers below read it back with
// fromUtf8; both sides have to keep that encoding or the Turkish letters break.
[[noreturn]] void hata(const QString& Mesaj) { throw std::runtime_error(Mesaj.toStdString()); }

// Joins the kind's key and the trimmed number: kind 0 with " 1234567890 " gives
// "efatura1234567890". The integrator is not part of the key, so an answer obtained through one
// also serves a query made with another.
QString cacheKey(quint8 Kind, const QString& TaxNo) {
    QString k;
    GetEStateTypeKey(Kind, k);
    return k + TaxNo.trimmed();
}

bool GetQueryCache(quint8 Kind, const QString& TaxNo, QString& Json) {
    if (!CustomerCache) return false;
    const auto it = CustomerCache->find(cacheKey(Kind, TaxNo));
    if (it == CustomerCache->end()) return false;
    // Whole minutes, rounded down: an answer 7199 seconds old counts as 119 and is still fresh,
    // one of 7200 seconds counts as 120 and is a miss. The absolute value keeps an entry from
    // staying fresh without end when the clock is set back. A stale entry stays in the map until a
    // new answer for the same key overwrites it.
    const qint64 dakika = qAbs(it->second.DateTime.secsTo(mukellefsorgu::Saat())) / 60;
    if (dakika >= mukellefsorgu::kTazelikDakika) return false;
    Json = it->second.JSonData;
    return true;
}

void PutQueryCache(quint8 Kind, const QString& TaxNo, const QString& Json) {
    if (!CustomerCache) return;
    (*CustomerCache)[cacheKey(Kind, TaxNo)] = {Json, mukellefsorgu::Saat()};
}

// A setting of the "EBelge" section.
QString ebelgeAyari(const char* Anahtar) { return EBelgeAyari(Anahtar); }

// The service address of a setting: a bare host gets https, no trailing "/".
QString servisAdresi(const QString& Host) {
    QString a = Host.trimmed();
    // A scheme already written in the setting is kept, even if it is not https, which is why the
    // callers test the finished address with safeServiceUrl. They also return or raise on an empty
    // setting before calling this.
    if (!a.contains(QStringLiteral("://"))) a = QStringLiteral("https://") + a;
    while (a.endsWith(QLatin1Char('/'))) a.chop(1);
    return a;
}

// Adds one customer per entry of the service's answer and raises on a missing address, a time-out,
// a failed request or unreadable JSON. Returning without a customer is a valid result: the caller,
// kaynaktan, then records a successful query of an unregistered number.
void GetPublicUserList(TCustomerList& List) {
    const QString host = ebelgeAyari("UserListHost");
    if (host.isEmpty())
        hata(T("Mükellef listesi servis adresi ayarlanmamış: EEntegrator.ini [EBelge] UserListHost"));
    const QString adres = servisAdresi(host) + QStringLiteral("/api/GIBUserList");
    // checked before the key joins the address
    if (!net::safeServiceUrl(adres)) hata(T("Güvensiz servis adresi: ") + adres);
    // Percent-encoding keeps a character such as "&" or "+" in the key or the number from being
    // read as part of the query's own syntax.
    const auto kodla = [](const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); };
    const QString istek = adres + QStringLiteral("?apiKey=") + kodla(ebelgeAyari("UserListKey")) +
                          QStringLiteral("&identifier=") + kodla(List.IdentityNo) +
                          QStringLiteral("&gibalias=1&documenttype=invoice");
    net::Options o;
    o.connectTimeoutMs = mukellefsorgu::ListeZamanAsimiMs;
    o.readTimeoutMs = mukellefsorgu::ListeZamanAsimiMs;
    const net::Response r = net::get(istek, o);
    if (r.timedOut) hata(T("Mükellef listesi servisi zamanında cevap vermedi."));
    if (!r.ok) hata(T("Mükellef listesi servisine ulaşılamadı: ") + r.error);
    // An empty body means "not registered", not an error. It has to be caught here because the
    // JSON parser would reject empty text and turn the answer into a failure.
    if (r.body.trimmed().isEmpty()) return;
    QJsonParseError pe;
    const QJsonDocument d = QJsonDocument::fromJson(r.body, &pe);
    if (pe.error != QJsonParseError::NoError || !d.isObject())
        hata(T("Mükellef listesi servisinin cevabı okunamadı."));
    // A missing "response", or one that is no array, reads as an empty array and so also ends as
    // "not registered".
    for (const QJsonValue& v : d.object().value(QStringLiteral("response")).toArray()) {
        const QJsonObject e = v.toObject();
        List.AddCustomer(e.value(QStringLiteral("title")).toString(), e.value(QStringLiteral("alias")).toString());
    }
}

// Runs one check on a short-lived component. The order matters: the type selects the adapter, the
// adapter must exist before it can take the credentials, and it needs them before Connect. Each
// failure raises, so a normal return means that the integrator answered successfully, with or
// without customers.
void CheckIntegratorCustomer(TCustomerList& List, const TIntegrator& I) {
    TZtEFatura c;
    c.SetIntegratorType(TEF_IntegratorType(I.IntegratorType));
    if (!c.Integrator) hata(KuruluDegilMesaji(TEF_IntegratorType(I.IntegratorType)));
    c.AssignedCompanyInfo({QStringLiteral("DRAVOSEN"), QStringLiteral("127.0.0.1"), QCoreApplication::applicationName()});
    KimlikVer(c.Integrator, I);
    if (!c.Integrator->Connect(true)) hata(T("Entegratör bağlantısı sağlanamadı."));
    std::unique_ptr<ZtEF_EInvoiceCustomerList> sonuc;
    c.Integrator->CheckCustomer(List.IdentityNo, sonuc);
    // an Error answer is no "not registered": it is an error, never cached
    if (!sonuc) hata(T("Entegratör mükellef sorgusuna cevap vermedi."));
    // The integrator's own description is preferred as the error text; a blank one is replaced by
    // a general message, because an empty ErrorMessage would pass for success in
    // CustomerQueryCached.
    if (sonuc->ServiceResult != TProcessState::Successful) {
        const QString aciklama = sonuc->ServiceResultDescription.trimmed();
        hata(aciklama.isEmpty() ? T("Entegratör mükellef sorgusu başarısız oldu.") : aciklama);
    }
    for (const auto& m : sonuc->CustomerInfoList)
        if (m) List.AddCustomer(m->Name_, m->Alias);
}

// The list of one source: success and registration after it ran, the
// error's text when it raised.
std::unique_ptr<TCustomerList> kaynaktan(const QString& TaxNo, const std::function<void(TCustomerList&)>& Kaynak) {
    auto l = std::make_unique<TCustomerList>();
    l->IdentityNo = TaxNo;
    try {
        Kaynak(*l);
        l->Success = true;
        l->Registered = !l->Customers.empty();
    } catch (const std::exception& e) {
        // A source can raise after it has added some customers; clearing them keeps a failed
        // answer from carrying half a list.
        l->Customers.clear();
        l->Success = l->Registered = false;
        l->ErrorMessage = QString::fromUtf8(e.what());
    }
    return l;
}

// Asks the sources in order and leaves the answer in Json. Example: the public list times out, the
// error is reported, and the integrator then returns two aliases; its list replaces the failed one
// whole, so Json says Registered with two Items and no error, and it is cached. If the integrator
// fails too, its message is the one that remains.
void CustomerQueryCached(quint8 Kind, const QString& TaxNo, const TIntegrator& I, QString& Json) {
    if (GetQueryCache(Kind, TaxNo, Json)) return;
    auto sonuc = std::make_unique<TCustomerList>();
    sonuc->IdentityNo = TaxNo;
    if (Kind == EST_EFatura) sonuc = kaynaktan(TaxNo, GetPublicUserList);
    const bool kamuHatasi = !sonuc->ErrorMessage.trimmed().isEmpty();
    if (DeveloperMode || kamuHatasi) {
        if (kamuHatasi) SendEStateError(Kind, sonuc->ErrorMessage, {}, 1);
        // Without an integrator the public list's result stands, be it an answer or an error.
        if (I.IntegratorType != IT_None) {
            sonuc = kaynaktan(TaxNo, [&I](TCustomerList& l) { CheckIntegratorCustomer(l, I); });
            if (!sonuc->ErrorMessage.trimmed().isEmpty()) SendEStateError(Kind, sonuc->ErrorMessage, I.IntegratorName, 1);
        }
    }
    Json = WriteQueryResultJSON(*sonuc);
    // Answers of "not registered" are cached like the others; only one with an error text is left
    // out, so that the next query asks the sources again.
    if (sonuc->ErrorMessage.trimmed().isEmpty()) PutQueryCache(Kind, TaxNo, Json);
}

// The query with the integrator rebuilt from its texts, as a worker would get it.
void QueryCustomerText(const QString& Key, const QString& TaxNo, const QString& TypeName, const QString& CompanyCode,
                       const QString& IdNumber, const QString& UserName, const QString& UserPass, QString& Json) {
    // The rebuilt integrator is of type IT_None when its user name or password is blank, and the
    // integrator step is then skipped.
    const TIntegrator i = CreateIntegrator(TypeName, CompanyCode, IdNumber, UserName, UserPass);
    CustomerQueryCached(EStateTypeFromKey(Key), TaxNo, i, Json);
}

// Does not raise for a failed source or an unreadable answer: the error text comes back in the
// list. The cache is tried first, so a hit returns before a wait display is opened.
std::unique_ptr<TCustomerList> QueryCustomerList(quint8 Kind, const QString& TaxNo, const TIntegrator& I,
                                                 TZtGenelCmp& Genel, bool ShowWait) {
    QString json;
    if (GetQueryCache(Kind, TaxNo, json)) return CustomerListFromJSON(json);
    // Closes the wait display on every way out, including the early return for an empty number.
    // The pointer is set only after the display has been opened, so the destructor does nothing
    // when none was shown.
    struct Bekleme {
        TZtGenelCmp* g = nullptr;
        ~Bekleme() {
            if (g) g->FFormFiltreBitir(nullptr, nullptr);
        }
    } bekleme;
    if (ShowWait) {
        QString baslik;
        GetEStateTypeCaption(Kind, baslik);
        Genel.FFormFiltreBasla(nullptr, nullptr, Genel._(QStringLiteral("%1 Mükellefliği Sorgulanıyor")).arg(baslik));
        bekleme.g = &Genel;
    }
    auto l = std::make_unique<TCustomerList>();
    // A blank number asks no source and gives an empty answer: neither Success nor Registered, and
    // no error text.
    if (TaxNo.trimmed().isEmpty()) return l;
    try {
        QString key, tur;
        GetEStateTypeKey(Kind, key);
        GetIntegratorTypeToStr(TEF_IntegratorType(I.IntegratorType), tur);
        QueryCustomerText(key, TaxNo, tur, I.CompanyCode, I.IdNumber, I.UserName, I.UserPass, json);
        if (!json.trimmed().isEmpty()) {
            l = CustomerListFromJSON(json);
            if (l->ErrorMessage.trimmed().isEmpty()) PutQueryCache(Kind, TaxNo, json);
        }
    } catch (const std::exception& e) {
        l->ErrorMessage = QString::fromUtf8(e.what());
    }
    return l;
}

} // namespace

// ---- kinds ----

void GetEStateTypeKey(quint8 Kind, QString& Text) {
    if (Kind == EST_EFatura) Text = QStringLiteral("efatura");
}

void GetEStateTypeCaption(quint8 Kind, QString& Text) {
    if (Kind == EST_EFatura) Text = QStringLiteral("e-Fatura");
}

// The comparison uses QString's locale-independent upper case, so the "i" of a key does not become
// a dotted capital on a Turkish system.
quint8 EStateTypeFromKey(const QString& Key) {
    return Key.toUpper() == QLatin1String("EFATURA") ? EST_EFatura : EST_Bilinmiyor;
}

// ---- the answer ----

void TCustomerList::AddCustomer(const QString& Title, const QString& Alias) { Customers.push_back({Title, Alias}); }

// The braces fill the record by position, so this order has to match the fields of
// TCustomerListRec. The customers themselves are not carried over.
TCustomerListRec TCustomerList::ToRec() const { return {Success, Registered, IdentityNo, ErrorMessage}; }

// Both lists grow in step, so one index finds the alias and the title of the same customer. With
// AddEmpty, two customers give three items and the first customer stands at index 1. Either
// pointer may be null.
void TCustomerList::FillStrings(QStringList* Aliases, QStringList* Titles, bool AddEmpty) const {
    for (QStringList* l : {Aliases, Titles}) {
        if (!l) continue;
        l->clear();
        if (AddEmpty) l->append(QString());
    }
    for (const TCustomer& c : Customers) {
        if (Aliases) Aliases->append(c.PK);
        if (Titles) Titles->append(c.IdentityName);
    }
}

QString WriteQueryResultJSON(const TCustomerList& List) {
    QJsonObject o;
    o.insert(QStringLiteral("Success"), List.Success);
    o.insert(QStringLiteral("Registered"), List.Registered);
    o.insert(QStringLiteral("ErrorMessage"), List.ErrorMessage);
    o.insert(QStringLiteral("IdentityNo"), List.IdentityNo);
    if (!List.Customers.empty()) {
        QJsonArray a;
        for (const TCustomer& c : List.Customers)
            a.append(QJsonObject{{QStringLiteral("IdentityName"), c.IdentityName}, {QStringLiteral("PK"), c.PK}});
        o.insert(QStringLiteral("Items"), a);
    }
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Raises when the text is no JSON object. Missing fields read as false or empty, and Items is read
// only when Registered is true, so an unregistered answer has no customers whatever the text
// holds.
std::unique_ptr<TCustomerList> CustomerListFromJSON(const QString& Json) {
    auto l = std::make_unique<TCustomerList>();
    QJsonParseError pe;
    const QJsonDocument d = QJsonDocument::fromJson(Json.toUtf8(), &pe);
    if (pe.error != QJsonParseError::NoError || !d.isObject()) hata(T("Mükellef sorgu cevabı okunamadı."));
    const QJsonObject o = d.object();
    l->Success = o.value(QStringLiteral("Success")).toBool(false);
    l->Registered = o.value(QStringLiteral("Registered")).toBool(false);
    l->ErrorMessage = o.value(QStringLiteral("ErrorMessage")).toString();
    l->IdentityNo = o.value(QStringLiteral("IdentityNo")).toString();
    if (l->Registered)
        for (const QJsonValue& v : o.value(QStringLiteral("Items")).toArray()) {
            const QJsonObject e = v.toObject();
            l->AddCustomer(e.value(QStringLiteral("IdentityName")).toString(), e.value(QStringLiteral("PK")).toString());
        }
    return l;
}

// ---- the integrator ----

TIntegrator CreateIntegrator(const QString& Name, const QString& CompanyCode, const QString& IdNumber,
                             const QString& UserName, const QString& UserPass) {
    TIntegrator i;
    // All three are needed to log in, so a blank one gives back the untouched default instead of a
    // half-filled integrator.
    if (Name.trimmed().isEmpty() || UserName.trimmed().isEmpty() || UserPass.trimmed().isEmpty()) return i;
    i.IntegratorName = Name;
    i.CompanyCode = CompanyCode;
    i.IdNumber = IdNumber;
    i.UserName = UserName;
    i.UserPass = UserPass;
    // Only the comparison uses the trimmed upper-case name: " edm " selects IT_EDM, while
    // IntegratorName keeps the text as it was given.
    const QString n = Name.trimmed().toUpper();
    if (n == QLatin1String("DTP")) i.IntegratorType = IT_DTP;
    else if (n == QLatin1String("EDM")) i.IntegratorType = IT_EDM;
    else if (n == QLatin1String("IZIBIZ")) i.IntegratorType = IT_IZIBIZ;
    else if (n == QLatin1String("SUPER")) i.IntegratorType = IT_SUPER;
    return i;
}

// Goes straight to the integrator, past the cache and the public list, and lets errors through to
// the caller. The lines after the check are therefore reached only on a successful answer.
std::unique_ptr<TCustomerList> QueryIntegratorCustomerList(TZtGenelCmp&, const QString& TaxNo, const TIntegrator& I) {
    auto l = std::make_unique<TCustomerList>();
    l->IdentityNo = TaxNo.trimmed();
    CheckIntegratorCustomer(*l, I);
    l->Success = true;
    l->Registered = !l->Customers.empty();
    return l;
}

// ---- the state ----

void InitCustomerQuery(const QString& AProgramCode) {
    DeveloperMode = mukellefsorgu::GelistiriciModu();
    CustomerCache = std::make_unique<std::map<QString, TCacheItem>>();
    ProgramCode = AProgramCode;
}

// A query made after this still works; it asks the sources every time.
void DoneCustomerQuery() { CustomerCache.reset(); }

// ---- entry points ----

std::unique_ptr<TCustomerList> QueryCustomer(TZtGenelCmp& Genel, quint8 Kind, const QString& TaxNo,
                                             const TIntegrator& Integrator, bool ShowWait) {
    // The number is trimmed here, so the sources and IdentityNo get it without surrounding blanks.
    auto l = QueryCustomerList(Kind, TaxNo.trimmed(), Integrator, Genel, ShowWait);
    const QString h = l->ErrorMessage.trimmed();
    // The message only informs; the list is returned all the same, with its ErrorMessage still set
    // for the caller.
    if (!h.isEmpty())
        Genel.MesajBilgi(Genel._(QStringLiteral("Mükellef sorgulama işleminde bazı hatalar meydana geldi.")) +
                             QStringLiteral("\r\n") + h,
                         1, nullptr);
    return l;
}

bool QueryCustomerAliases(TZtGenelCmp& Genel, quint8 Kind, const QString& TaxNo, const TIntegrator& Integrator,
                          QStringList* Aliases, QStringList* Titles, bool AddEmpty, bool ShowWait) {
    // The result is always true and says nothing about the query. After a failure the given lists
    // are cleared and hold at most the empty item of AddEmpty.
    QueryCustomer(Genel, Kind, TaxNo, Integrator, ShowWait)->FillStrings(Aliases, Titles, AddEmpty);
    return true;
}

void QueryCustomerRec(TZtGenelCmp& Genel, quint8 Kind, const QString& TaxNo, const TIntegrator& Integrator,
                      bool ShowWait, TCustomerListRec& Rec) {
    Rec = QueryCustomer(Genel, Kind, TaxNo, Integrator, ShowWait)->ToRec();
}

// ---- the error report ----

void SendEStateError(quint8 Kind, const QString& Error, const QString& IntegratorName, int Version) {
    try {
        const QString musteri = kurulum::deger(QStringLiteral("MusteriNo"), QString());
        if (musteri.isEmpty() || Error.trimmed().isEmpty()) return;
        const QString host = ebelgeAyari("ErrorReportHost");
        if (host.isEmpty()) return;
        const QString adres = servisAdresi(host) + QStringLiteral("/log_service/setEstateError.php");
        if (!net::safeServiceUrl(adres)) return;
        QString key;
        GetEStateTypeKey(Kind, key);
        QString metin = Error;
        // Line breaks of the CR LF form become spaces before the text is encoded as Base64 in
        // UTF-8; a lone LF stays as it is.
        metin.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        // text parts only: no value is read as a file
        const QList<net::FormPart> alanlar = {
            {"error_message", metin.toUtf8().toBase64(), {}},
            {"licence_no", musteri.toUtf8(), {}},
            {"integrator", IntegratorName.toUtf8(), {}},
            {"version", QByteArray::number(Version), {}},
            {"estate_type", key.toUtf8(), {}},
            {"aprgkodu", ProgramCode.toUtf8(), {}},
        };
        net::Options o;
        o.connectTimeoutMs = mukellefsorgu::RaporZamanAsimiMs;
        o.readTimeoutMs = mukellefsorgu::RaporZamanAsimiMs;
        net::postForm(adres, alanlar, o);
    } catch (...) {
        // the report never stops the query
    }
}

// ---- registration ----

namespace {
// Without the general component the reason comes back in the record's ErrorMessage instead of
// being raised, so a caller of this hook has to look at that field.
TCustomerListRec kayit(int Kind, const QString& VergiNo, bool Ilerleme) {
    TCustomerListRec r;
    if (!ZtGenel1) {
        r.ErrorMessage = QString::fromUtf8("Genel bileşen hazır değil.");
        return r;
    }
    QueryCustomerRec(*ZtGenel1, quint8(Kind), VergiNo, GlobalIntegrator, Ilerleme, r);
    return r;
}
} // namespace

// Sets the hooks through which other modules reach the query. They read ZtGenel1 and
// GlobalIntegrator when they run, not when they are registered, so this may be called before
// either is set up and a later change of integrator is picked up.
void MukellefSorguKaydet() {
    efatura::MukellefSorguBaslat = [](const QString& Kod) { InitCustomerQuery(Kod); };
    efatura::MukellefSorguBitir = [] { DoneCustomerQuery(); };
    EBelgeServisleri.MukellefSorgula = kayit;
    EBelgeServisleri.MukellefUnvani = [](int Kind, const QString& VergiNo) -> QString {
        if (!ZtGenel1) return {};
        const auto l = QueryCustomer(*ZtGenel1, quint8(Kind), VergiNo, GlobalIntegrator, true);
        // With several customers the title of the first one received is used; an unregistered
        // number and a failed query both give an empty text.
        return l->Registered && !l->Customers.empty() ? l->Customers.front().IdentityName : QString();
    };
    // Unlike the other query hooks this one raises, since it asks the integrator directly through
    // QueryIntegratorCustomerList.
    EBelgeServisleri.EntegratorMukellefKontrol = [](const QString& VergiNo, QList<TMukellefPostaKutusu>& Kutular) {
        if (!ZtGenel1) hata(QString::fromUtf8("Genel bileşen hazır değil."));
        if (GlobalIntegrator.IntegratorType == IT_None) hata(T("Entegratör bağlantısı sağlanamadı."));
        const auto l = QueryIntegratorCustomerList(*ZtGenel1, VergiNo, GlobalIntegrator);
        // Cleared only after the query has succeeded, so an error leaves the caller's list as it
        // was.
        Kutular.clear();
        for (const TCustomer& c : l->Customers) Kutular.append({c.IdentityName, c.PK});
        return l->Registered;
    };
    FaturaEBelge.PostaKutulari = [](const QString& VergiNo) {
        QStringList a;
        if (ZtGenel1) QueryCustomerAliases(*ZtGenel1, EST_EFatura, VergiNo, GlobalIntegrator, &a, nullptr, false, true);
        return a;
    };
}
