/*
 * Turns the adapter's invoice calls into requests of the connector client and its XML or zip
 * answers into result objects. Connect logs in and opens the session; methods that talk to the
 * service fetch the client through one gate, which refuses them while no session is open or a send
 * is waiting between state queries. Downloaded documents pass through a temporary folder that
 * lives as long as the local object holding it. Some methods catch failures and report them in the
 * returned object, while others, such as the PDF download and the answers to invoices, let them
 * reach the caller as exceptions.
 */
#include "edocument/integrators/qnb/ZtEFatura_QNBU.h"

#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/ubl/ZtUBL.h"
#include "edocument/ubl/ZtUBLCevap.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>
#include <stdexcept>

using namespace qnb;

namespace {

const char* kLoginFailed = "e-Fatura sunucusuna bağlanılamadı yada kullanıcı bilgileri hatalıdır.";

// The text travels as UTF-8 inside the exception and messageOf turns it back, so Turkish letters
// survive the round trip. Being noreturn, it may end a function that has to return a value.
[[noreturn]] void fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

QString messageOf(const std::exception& e) { return QString::fromUtf8(e.what()); }

// A fresh folder of the user's temporary folder for one call's files.
class WorkFolder {
public:
    // QTemporaryDir replaces the XXXXXX with random characters, so two calls at once do not share
    // files.
    WorkFolder() : dir_(GetETempFolder() + QStringLiteral("QNB-XXXXXX")) {
        if (!dir_.isValid()) fail(QStringLiteral("Geçici klasör açılamadı: ") + GetETempFolder());
    }
    QString file(const QString& name) const { return dir_.filePath(name); }
    QString path() const { return dir_.path(); }

private:
    // Deletes the folder and its contents on destruction. Paths from file() are therefore good
    // only while the WorkFolder lives.
    QTemporaryDir dir_;
};

xml::Document parse(const QString& answer) { return xml::Document::fromBytes(answer.toUtf8()); }

// The first entry of a downloaded zip, unpacked into the folder; empty when none.
QString firstEntry(const QByteArray& zip, const WorkFolder& w, const QString& zipName) {
    // An empty path is the sign for "no document" that callers test; a damaged zip is a different
    // case and is left to UnzipFile.
    if (zip.isEmpty()) return {}; // nothing came: no document
    const QString z = w.file(zipName);
    BytesToFile(zip, z);
    // Unpacked into a subfolder of its own, so the zip lying beside it cannot be picked up as the
    // first file.
    const QString out = w.file(QStringLiteral("acilan"));
    QStringList entries;
    UnzipFile(z, out, &entries);
    const QString first = FirstFileInFolder(out);
    // The path points into the work folder, so the caller must read the file before w goes out of
    // scope.
    return first.isEmpty() ? QString() : QDir(out).filePath(first);
}

// Replaces the file only with a complete new one.
void replaceWith(const QString& FileName, const QByteArray& Bytes) {
    // QSaveFile writes to a temporary file and renames it over the target in commit().
    QSaveFile f(FileName);
    // The order matters: a failed open or a short write stops before commit(), and the destructor
    // then discards the partial file, leaving the old one as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(Bytes) != Bytes.size() || !f.commit())
        fail(QStringLiteral("Dosya yazılamadı: %1").arg(FileName));
}

QByteArray readFile(const QString& FileName) {
    QFile f(FileName);
    // Raises rather than returning an empty array, so that callers do not take an unreadable file
    // for an empty document.
    if (!f.open(QIODevice::ReadOnly)) fail(QStringLiteral("Dosya okunamadı: %1").arg(FileName));
    return f.readAll();
}

} // namespace

// The client exists from the start but is not logged in; FActive stays false and Client() refuses
// until Connect succeeds.
TZtEFatura_QNB::TZtEFatura_QNB(QObject* owner) : TZtEFaturaAdapter(owner), FService(std::make_unique<TQNBService>()) {}

TZtEFatura_QNB::~TZtEFatura_QNB() { DisConnect(); }

// Best set before Connect, which hands VKN_TCKN to the client only when it logs in. A change
// during an open session reaches the documents built afterwards, but not the client's own copy.
void TZtEFatura_QNB::AssingGonderici(const TParty& AParty) {
    Gonderici.VKN_TCKN = AParty.VKN_TCKN;
    Gonderici.Unvan = AParty.Unvan;
    Gonderici.Il = AParty.Il;
    Gonderici.Ilce = AParty.Ilce;
}

// The gate for service calls. The reference is valid until DisConnect, which destroys the client,
// so it should not be kept beyond one call.
TQNBService& TZtEFatura_QNB::Client() {
    // Wait runs the event loop, and a timer firing there could call back into this object in the
    // middle of a send. This check turns such a nested call away.
    if (FPolling) fail(QStringLiteral("Entegratör işlemi sürüyor."));
    if (!FActive || !FService) fail(QStringLiteral("Entegratör oturumu açık değil."));
    return *FService;
}

// Pauses the send's poll for about Ms milliseconds while keeping the windows alive. FPolling is up
// for the whole pause.
void TZtEFatura_QNB::Wait(int Ms) {
    // paints and timers only: the user's input waits until the call is done
    FPolling = true;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < Ms) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        // Sleeps for what is left, at most 20 ms. With Ms 2000, at 1990 ms elapsed it sleeps 10;
        // if handling events ran on to 2030, the remainder of -30 is raised to 0, as msleep takes
        // an unsigned value.
        QThread::msleep(std::min<qint64>(20, std::max<qint64>(0, Ms - t.elapsed())));
    }
    FPolling = false;
}

bool TZtEFatura_QNB::GetActive() { return FActive; }

// Does nothing more when a session is already open, so new credentials take effect only after
// DisConnect.
bool TZtEFatura_QNB::Connect(bool aShowError) {
    if (FPolling) fail(QStringLiteral("Entegratör işlemi sürüyor."));
    if (!FActive) {
        try {
            // DisConnect destroys the client, so a reconnect has to build a new one.
            if (!FService) FService = std::make_unique<TQNBService>();
            FService->UserName = FUserName;
            FService->UserPass = FPassword;
            FService->VKN_TCKN = Gonderici.VKN_TCKN;
            FService->Login(GetIntegratorServerUrl(IT_QNB, ST_EAuth).trimmed());
            // The session counts as open by the client's LoginState, not by the return value of
            // Login.
            FActive = FService->LoginState;
        } catch (...) {
            // Whatever went wrong, a network failure or refused credentials, ends as "not active".
            // The caller gets the one general message below, or just false when aShowError is not
            // set.
            FActive = false;
        }
    }
    if (!FActive && aShowError) fail(QString::fromUtf8(kLoginFailed));
    return FActive;
}

void TZtEFatura_QNB::DisConnect() {
    // Pointers obtained from Service() dangle from here on.
    FService.reset();
    FActive = false;
}

bool TZtEFatura_QNB::CheckCustomer(const QString& aTaxID, std::unique_ptr<ZtEF_EInvoiceCustomerList>& aResult) {
    // Outside the try on purpose of the contract: a closed session raises, while a failing query
    // is reported in aResult.
    TQNBService& c = Client();
    aResult = std::make_unique<ZtEF_EInvoiceCustomerList>();
    try {
        const xml::Document d = parse(c.efaturaKullaniciBilgisi({}, aTaxID));
        // AnswerNode compares whole names, so the prefixes S: and ns2: are part of the match. An
        // answer using other prefixes would give a null node.
        const xml::Node r = AnswerNode(d, {QStringLiteral("S:Body"), QStringLiteral("ns2:efaturaKullaniciBilgisiResponse")});
        // An answer without a single entry is reported as Error, with no description, and the
        // method returns false.
        aResult->ServiceResult = r && r.firstChildElement() ? TProcessState::Successful : TProcessState::Error;
        // Each child element is one registration: a tax number with two aliases gives two list
        // entries.
        for (xml::Node e = r ? r.firstChildElement() : xml::Node(); e; e = e.nextSiblingElement()) {
            auto u = std::make_unique<ZtEF_EInvoiceCustomer>();
            u->Name_ = ChildText(e, QStringLiteral("unvan"));
            u->Alias = ChildText(e, QStringLiteral("etiket"));
            u->RegisterTime = CompactTextToDateTime(ChildText(e, QStringLiteral("kayitZamani")));
            u->IsExist = true;
            aResult->CustomerInfoList.push_back(std::move(u));
        }
        return !aResult->CustomerInfoList.empty() && aResult->CustomerInfoList.front()->IsExist;
    } catch (const std::exception& e) {
        aResult->ServiceResult = TProcessState::Error;
        aResult->ServiceResultDescription = messageOf(e);
        return false;
    }
}

// For callers that need only yes or no. A failed query also gives false, and its description is
// lost with the list.
bool TZtEFatura_QNB::CheckCustomerB(const QString& aTaxID) {
    std::unique_ptr<ZtEF_EInvoiceCustomerList> l;
    return CheckCustomer(aTaxID, l);
}

// Gives null without sending a request, so the caller must test the pointer.
std::unique_ptr<ZtEF_EInvoiceCustomerList> TZtEFatura_QNB::GetCustomerList(const QDate&) { return nullptr; }
std::unique_ptr<ZtEF_EInvoiceCustomerListUpdate> TZtEFatura_QNB::GetCustomerList2(const QDate&, const QDate&) { return nullptr; }
std::unique_ptr<ZtEF_EArchiveInvoiceState> TZtEFatura_QNB::CheckEArchiveState(const QString&) { return nullptr; }
std::unique_ptr<ZtEF_InvoicePack> TZtEFatura_QNB::GetAvaliableInvoiceByDate(const QDateTime&, const QDateTime&) { return nullptr; }
std::unique_ptr<ZtEF_InvoiceState> TZtEFatura_QNB::CheckInvoiceStateWithReconciliationID(const QString&) { return nullptr; }

// Asks by the service's own document id when there is one, otherwise by ETTN.
void TZtEFatura_QNB::QueryOutgoingState(const QString& AOid, const QString& AETTN, TBelgeDurum& S) {
    TQNBService& c = Client();
    const bool byOid = !AOid.trimmed().isEmpty();
    // The operation name also forms the name of the answer element looked up below, so it must
    // match the method called on the next line.
    const QString op = byOid ? QStringLiteral("gidenBelgeDurumSorgula") : QStringLiteral("gidenBelgeDurumSorgulaEttn");
    const xml::Document d = parse(byOid ? c.gidenBelgeDurumSorgula({}, AOid) : c.gidenBelgeDurumSorgulaEttn({}, AETTN));
    const xml::Node r =
        AnswerNode(d, {QStringLiteral("S:Body"), QStringLiteral("ns2:") + op + QStringLiteral("Response"), QStringLiteral("return")});
    // S is left untouched here, so a polling caller keeps the values of its previous query.
    if (!r) return;
    // Pairs each answer element with the member of S that receives it. A new field needs a member
    // in TBelgeDurum and a line here.
    const std::pair<const char*, QString*> fields[] = {
        {"alimTarihi", &S.alimTarihi},       {"belgeNo", &S.belgeNo},
        {"durum", &S.durum},                 {"ettn", &S.ettn},
        {"gonderimCevabiDetayi", &S.gonderimCevabiDetayi}, {"gonderimCevabiKodu", &S.gonderimCevabiKodu},
        {"gonderimDurumu", &S.gonderimDurumu}, {"gonderimTarihi", &S.gonderimTarihi},
        {"olusturulmaTarihi", &S.olusturulmaTarihi}, {"yanitDetayi", &S.yanitDetayi},
        {"yanitDurumu", &S.yanitDurumu},     {"aciklama", &S.aciklama},
    };
    // A missing element empties its field, so no value from an earlier query remains beside new
    // ones.
    for (const auto& [name, field] : fields) *field = ChildText(r, QString::fromLatin1(name));
}

// Sends the invoice once, then polls its state until it is settled or PollLimit is reached. The
// outcome is an invoice entry under the ETTN given by the service, an entry with status 25 for one
// still in progress, or an error with its text.
std::unique_ptr<ZtEF_EnvelopeState> TZtEFatura_QNB::SendInvoice(ZtEF_SenderType& S) {
    TQNBService& c = Client();
    auto r = std::make_unique<ZtEF_EnvelopeState>();
    try {
        TBelge b;
        b.vergiTcKimlikNo = Gonderici.VKN_TCKN;
        b.belgeTuru = btFATURA_UBL;
        b.belgeNo = S.FATURANO;
        // The UBL arrives already in Base64 and is passed on unchanged; the hash comes from the
        // sender object as well.
        b.veri = S.UBLXMLBASE64;
        b.belgeHash = S.UBLMD5();
        b.xsltAdi = S.TemplateCode;
        b.gonderenEtiket = S.Gonderici_PostBox;
        b.alanEtiket = S.PostBox;
        const xml::Document sent = parse(c.belgeGonderExt({}, b));
        const xml::Node ans = AnswerNode(sent, {QStringLiteral("S:Body"), QStringLiteral("ns2:belgeGonderExtResponse")});
        // The first child of the response holds the id under which the state is asked.
        const QString oid = ans && ans.firstChildElement() ? ans.firstChildElement().text() : QString();
        TBelgeDurum st;
        QueryOutgoingState(oid, {}, st);
        int queries = 1;
        // In progress means gonderimDurumu is "0", "-1" or "1" while durum is not "2". So "1" with
        // durum "2" ends the poll, and so does an empty state.
        auto inProgress = [&] {
            return (st.gonderimDurumu == QLatin1String("0") || st.gonderimDurumu == QLatin1String("-1") ||
                    st.gonderimDurumu == QLatin1String("1")) &&
                   st.durum != QLatin1String("2");
        };
        // The query above counts as the first. With the defaults of 15 queries and 2000 ms there
        // are at most 14 pauses, about 28 seconds plus the time of the requests.
        while (inProgress() && queries < PollLimit) {
            Wait(PollPauseMs);
            QueryOutgoingState(oid, {}, st);
            ++queries;
        }
        // Once an ETTN has been given the invoice is treated as accepted further down, even if its
        // state is still in progress.
        if (inProgress() && st.ettn.trimmed().isEmpty()) {
            // still at the integrator: asked again later
            auto i = std::make_unique<ZtEF_InvoiceState>();
            // There is no ETTN from the service yet, so the caller's own GUID and number identify
            // the invoice for the later query.
            i->UUID = S.GUID;
            i->InvoiceId = S.FATURANO;
            i->StatusCode = 25;
            r->Invoices.push_back(std::move(i));
            r->ServiceResult = TProcessState::Successful;
            ProcessEvents(ET_SendInvoice, TProcessState::Successful, r.get());
            return r;
        }
        // A description without an ETTN is a refusal; the throw carries its text into the result
        // through the catch below.
        if (!st.aciklama.trimmed().isEmpty() && st.ettn.trimmed().isEmpty()) fail(st.aciklama);
        if (!st.ettn.trimmed().isEmpty()) {
            auto i = std::make_unique<ZtEF_InvoiceState>();
            i->UUID = st.ettn;
            i->InvoiceId = st.belgeNo;
            r->Invoices.push_back(std::move(i));
            r->ServiceResult = TProcessState::Successful;
            ProcessEvents(ET_SendInvoice, TProcessState::Successful, r.get());
        }
    } catch (const std::exception& e) {
        // An exception leaving Wait would skip its last line. Without this reset Client() would
        // refuse every later call.
        FPolling = false;
        r->Invoices.clear();
        r->ErrorCode = 1;
        r->ServiceResult = TProcessState::Error;
        r->ServiceResultDescription = messageOf(e);
    }
    return r;
}

// One request and no polling: the answer to the upload already holds the final result and the
// invoice number.
std::unique_ptr<ZtEF_EArchiveState> TZtEFatura_QNB::SendEArchive(ZtEF_SenderType& S) {
    TQNBService& c = Client();
    auto r = std::make_unique<ZtEF_EArchiveState>();
    try {
        const xml::Document d =
            parse(c.earsiv_faturaOlustur({}, S.UBLXMLBASE64, S.GUID, S.FATURANO, S.TemplateCode, S.XSLT_YUKLENDI));
        const xml::Node ret =
            AnswerNode(d, {QStringLiteral("S:Body"), QStringLiteral("ns2:faturaOlusturResponse"), QStringLiteral("return")});
        // An answer with no result code counts as a refusal too, since an empty text differs from
        // "AE00000".
        if (ChildText(ret, QStringLiteral("resultCode")).trimmed() != QLatin1String("AE00000"))
            fail(QStringLiteral("Fatura gönderiminde hatalar meydana geldi"));
        QString no;
        // The resultExtra elements hold entries of key and value. The entry with key faturaNo
        // supplies the invoice number; should it occur twice, the last one wins.
        for (xml::Node c2 = ret.firstChildElement(); c2; c2 = c2.nextSiblingElement()) {
            if (c2.name().compare(QLatin1String("resultExtra"), Qt::CaseInsensitive) != 0) continue;
            for (xml::Node e = c2.firstChildElement(); e; e = e.nextSiblingElement())
                if (ChildText(e, QStringLiteral("key")) == QLatin1String("faturaNo")) no = ChildText(e, QStringLiteral("value"));
        }
        r->ServiceResult = TProcessState::Successful;
        auto i = std::make_unique<ZtEF_InvoiceState>();
        i->InvoiceId = no;
        i->UUID = S.GUID;
        r->Invoices.push_back(std::move(i));
        ProcessEvents(ET_SendEArchive, TProcessState::Successful, r.get());
    } catch (const std::exception& e) {
        r->Invoices.clear();
        r->ServiceResult = TProcessState::Error;
        r->ServiceResultDescription = messageOf(e);
    }
    return r;
}

std::unique_ptr<ZtEF_InvoiceState> TZtEFatura_QNB::CheckInvoiceState(const QString& aGUID) {
    // Called only for its checks, so that a closed session raises here instead of ending up in the
    // result.
    Client();
    auto r = std::make_unique<ZtEF_InvoiceState>();
    try {
        // The invoice number comes from the downloaded document, the status from the separate
        // query by ETTN below.
        std::unique_ptr<ZtEF_InvoiceInfo> inv = GetInvoice(false, aGUID);
        TBelgeDurum st;
        QueryOutgoingState({}, aGUID, st);
        if (inv) {
            r->UUID = aGUID;
            r->InvoiceId = inv->InvoiceId;
            r->StatusCode = StatusNumberToStateCode(st.gonderimCevabiKodu);
            r->ServiceResultDescription = st.gonderimCevabiDetayi;
            r->ServiceResult = TProcessState::Successful;
            r->ErrorCode = 0;
        }
    } catch (const std::exception& e) {
        r->ServiceResult = TProcessState::Error;
        r->ServiceResultDescription = messageOf(e);
    }
    return r;
}

// Tests only that both are filled in; whether the service accepts them shows at Connect.
bool TZtEFatura_QNB::CheckUserInfo() { return !FUserName.isEmpty() && !FPassword.isEmpty(); }

// Downloads the UBL document and fills the result from its parsed fields. Failures are returned in
// the object, not raised, so the pointer is never null.
std::unique_ptr<ZtEF_InvoiceInfo> TZtEFatura_QNB::GetInvoice(bool aEArchive, const QString& aGUID) {
    TQNBService& c = Client();
    auto r = std::make_unique<ZtEF_InvoiceInfo>();
    try {
        // Must stay in scope until the document has been loaded, as ublFile lies in this folder.
        WorkFolder w;
        QString ublFile;
        if (aEArchive) {
            // The e-archive service returns the document itself, not a zip. Format 0 is used for
            // UBL here, and 3 for PDF in GetInvoicePDF.
            const QByteArray ubl = c.earsiv_faturaSorgula({}, aGUID, 0);
            ublFile = w.file(QStringLiteral("TempUBL.xml"));
            BytesToFile(ubl, ublFile);
        } else {
            QByteArray zip;
            // The caller does not say which direction the invoice has, so outgoing is tried first
            // and incoming after an exception. If both fail, only the error of the second is
            // reported.
            try {
                zip = c.gidenBelgeleriIndirEttn({}, aGUID, QStringLiteral("UBL"), uEFatura);
            } catch (const std::exception&) {
                zip = c.gelenBelgeleriIndirExt({}, aGUID, QStringLiteral("UBL"), uEFatura);
            }
            ublFile = firstEntry(zip, w, QStringLiteral("TempUBL.zip"));
        }
        // With no document the result goes back with its fields unfilled and no error set.
        if (!ublFile.isEmpty() && QFile::exists(ublFile)) {
            TZtUBL u;
            u.LoadFromXML(ublFile);
            // Refers into u, so the values must be copied out before u ends.
            const TFatura& f = *u.Fatura();
            r->UUID = aGUID;
            r->InvoiceId = f.FATURA_NO;
            r->Sendertaxid = f.GONDEREN.VERGI_NO;
            r->Partyname = f.GONDEREN.TICARI_UNVANI;
            r->Issuedate = UblDateTime(f.FATURA_TARIHI);
            r->PaymentDueDate = UblDateTime(f.VADE_TARIHI);
            r->Payableamount = double(f.TOPLAMLAR.GenelToplam);
            r->TaxTotalAmount = double(f.TOPLAM_VERGI_TUTARI);
            r->AllowanceTotalAmount = double(f.TOPLAMLAR.IskontoToplami);
            r->Invoicetypecode = EFaturaTipiToStr(f.EFATURA_TIPI);
            r->Profileid = SenaryoToStr(f.SENARYO);
            r->Createdate = UblDateTime(f.FATURA_TARIHI);
            r->DocumentCurrency = f.HEDEF_PARABIRIMI_KODU;
            r->XML = u.XMLDocument.isNull() ? QString() : QString::fromUtf8(u.XMLDocument.toBytes());
        }
    } catch (const std::exception& e) {
        r->ErrorCode = 1;
        r->ServiceResult = TProcessState::Error;
        // The text goes to StatusDescription here, not to ServiceResultDescription as in the other
        // methods.
        r->StatusDescription = messageOf(e);
    }
    return r;
}

// Failures of the PDF download are raised, but the details come from GetInvoice, whose failure
// stays inside the returned object and does not keep the PDF from being saved.
std::unique_ptr<ZtEF_InvoiceInfo> TZtEFatura_QNB::GetInvoicePDF(const QString& aGUID, const QString& aPDFFileName, bool aEArchive,
                                                                TIslemYonu AFaturaYonu) {
    TQNBService& c = Client();
    QByteArray pdf;
    if (aEArchive) pdf = c.earsiv_faturaSorgula({}, aGUID, 3);
    else if (AFaturaYonu == TIslemYonu::IyGiden) pdf = c.gidenBelgeleriIndirEttn({}, aGUID, QStringLiteral("PDF"), uEFatura);
    else pdf = c.gelenBelgeleriIndirExt({}, aGUID, QStringLiteral("PDF"), uEFatura);
    std::unique_ptr<ZtEF_InvoiceInfo> r = GetInvoice(aEArchive, aGUID);
    // Documents from the connector service come zipped; the e-archive PDF is already plain bytes.
    if (!aEArchive) {
        WorkFolder w;
        const QString entry = firstEntry(pdf, w, QStringLiteral("TempPDF.zip"));
        // Read into memory now, because the work folder is gone at the end of this block.
        pdf = entry.isEmpty() ? QByteArray() : readFile(entry);
    }
    // the user's earlier file stays until a whole new one replaces it
    if (pdf.isEmpty()) fail(QStringLiteral("Fatura Bulunamadı."));
    replaceWith(aPDFFileName, pdf);
    return r;
}

void TZtEFatura_QNB::GetInvoiceXML(const QString&, const QString&) {}

// Looks among incoming invoices only. When nothing came it returns quietly without creating the
// file, so the caller has to check that it exists.
void TZtEFatura_QNB::GetInvoiceUBL(const QString& aGUID, const QString& aXMLName) {
    TQNBService& c = Client();
    const QByteArray zip = c.gelenBelgeleriIndirExt({}, aGUID, QStringLiteral("UBL"), uEFatura);
    WorkFolder w;
    const QString entry = firstEntry(zip, w, QStringLiteral("TempUBL.zip"));
    if (entry.isEmpty()) return;
    replaceWith(aXMLName, readFile(entry));
}

std::unique_ptr<ZtEF_InvoicePack> TZtEFatura_QNB::GetAvaliableInvoice() {
    TQNBService& c = Client();
    auto p = std::make_unique<ZtEF_InvoicePack>();
    try {
        // Invoices are added to the pack one by one. If a later one raises, those collected before
        // it stay in the pack beside the error.
        CollectIncomingInvoices(parse(c.gelenBelgeleriListeleExt({}, uEFatura)), *p);
    } catch (const std::exception& e) {
        p->ErrorCode = 1;
        p->ServiceResultDescription = messageOf(e);
        p->ServiceResult = TProcessState::Error;
    }
    return p;
}

// Costly for long lists: each entry takes a state query and one or two downloads, since GetInvoice
// tries outgoing before incoming. Ten entries can mean thirty requests.
void TZtEFatura_QNB::CollectIncomingInvoices(const xml::Document& Answer, ZtEF_InvoicePack& Pack) {
    const xml::Node list = AnswerNode(Answer, {QStringLiteral("S:Body"), QStringLiteral("ns2:gelenBelgeleriListeleExtResponse")});
    for (xml::Node e = list ? list.firstChildElement() : xml::Node(); e; e = e.nextSiblingElement()) {
        std::unique_ptr<ZtEF_InvoiceInfo> inv = GetInvoice(false, ChildText(e, QStringLiteral("ettn")));
        TFaturaDurum st;
        QueryIncomingAnswerState(inv->UUID, st);
        // Entries whose yanitDurumu is "1" are left out; "0" gives status 25 and other values give
        // 0.
        if (st.yanitDurumu == QLatin1String("1")) continue;
        inv->StatusCode = st.yanitDurumu == QLatin1String("0") ? 25 : 0;
        Pack.Invoices.push_back(std::move(inv));
    }
}

void TZtEFatura_QNB::QueryIncomingAnswerState(const QString& AETTN, TFaturaDurum& S) {
    const xml::Document d = parse(Client().gelenBelgeDurumSorgula({}, AETTN, uEFatura));
    const xml::Node r =
        AnswerNode(d, {QStringLiteral("S:Body"), QStringLiteral("ns2:gelenBelgeDurumSorgulaResponse"), QStringLiteral("return")});
    S.yanitDetayi = ChildText(r, QStringLiteral("yanitDetayi"));
    S.yanitDurumu = ChildText(r, QStringLiteral("yanitDurumu"));
    S.yanitGonderimCevabiKodu = ChildText(r, QStringLiteral("yanitGonderimCevabiKodu"));
    S.yanitGonderimDurumu = ChildText(r, QStringLiteral("yanitGonderimDurumu"));
}

// Counts the entries as listed, without the yanitDurumu filter of CollectIncomingInvoices, so it
// can exceed the number of invoices GetAvaliableInvoice returns. Failures are raised.
int TZtEFatura_QNB::GetAvaliableInvoiceCount() {
    const xml::Document d = parse(Client().gelenBelgeleriListeleExt({}, uEFatura));
    int n = 0;
    const xml::Node list = AnswerNode(d, {QStringLiteral("S:Body"), QStringLiteral("ns2:gelenBelgeleriListeleExtResponse")});
    for (xml::Node e = list ? list.firstChildElement() : xml::Node(); e; e = e.nextSiblingElement()) ++n;
    return n;
}

// Answers an incoming invoice. The document is fetched first because the response needs its date,
// number and supplier. Returns true or raises, never false.
bool TZtEFatura_QNB::SendAnswerDocument(const QString& AETTN, bool AAccept, const QString& ANote) {
    try {
        TQNBService& c = Client();
        WorkFolder w;
        const QString ubl = w.file(QStringLiteral("TempUBL.xml"));
        GetInvoiceUBL(AETTN, ubl);
        // The work folder is new, so a file found here can only come from the download just made.
        if (!QFile::exists(ubl)) fail(QStringLiteral("Fatura Bulunamadı."));
        TZtUBL u;
        u.LoadFromXML(ubl);
        const TFatura& f = *u.Fatura();
        TZtUBLCevap cevap;
        cevap.KabulEdildi = AAccept;
        cevap.Aciklama = ANote;
        cevap.FaturaUUID = AETTN;
        cevap.FaturaTarihi = f.FATURA_TARIHI;
        cevap.Gonderici->VKnTCKn = Gonderici.VKN_TCKN;
        cevap.Gonderici->TicariUnvan = Gonderici.Unvan;
        cevap.Gonderici->Il = Gonderici.Il;
        cevap.Gonderici->Ilce = Gonderici.Ilce;
        // The roles swap: the invoice's sender is the recipient of the answer.
        cevap.Alici->VKnTCKn = f.GONDEREN.VERGI_NO;
        cevap.Alici->TicariUnvan = f.GONDEREN.TICARI_UNVANI;
        cevap.Alici->Il = f.GONDEREN.ILI;
        cevap.Alici->Ilce = f.GONDEREN.ILCESI;
        // Builds the XML from the members set above, so it must come after them and before XML and
        // XMLBase64 are read.
        cevap.Hazirla();
        TBelge b;
        b.vergiTcKimlikNo = Gonderici.VKN_TCKN;
        b.belgeTuru = btUYGULAMA_YANITI_UBL;
        b.belgeNo = f.FATURA_NO;
        b.veri = cevap.XMLBase64;
        // The hash is taken over the XML text, not over its Base64 form.
        b.belgeHash = Md5HexUtf8(cevap.XML);
        // The content of the answer is not used; parsing it lets an unreadable one raise.
        parse(c.belgeGonder({}, b));
        return true;
    } catch (const std::exception& e) {
        fail(messageOf(e));
    }
}

bool TZtEFatura_QNB::AcceptInvoice(const QString& aGUID) { return SendAnswerDocument(aGUID, true, {}); }

bool TZtEFatura_QNB::RejectInvoice(const QString& aGUID, const QString& aDescription) {
    // Comes first, so if it raises no rejection is sent. If the rejection itself fails, this step
    // has already been done and is not undone. AcceptInvoice has no such step.
    InvoiceToArchive(aGUID);
    return SendAnswerDocument(aGUID, false, aDescription);
}

// Sends belgelerAlindi for this single invoice and drops the answer text; a fault raises.
void TZtEFatura_QNB::InvoiceToArchive(const QString& aGUID) { Client().belgelerAlindi({}, aGUID, uEFatura); }
