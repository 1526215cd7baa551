/*
 * Ties the e-document component to the program's database: the integrator number and credentials
 * in EFATURA_AYAR choose and log in an adapter, and the adapter's answer to a send is written back
 * to FATURA. SetComponent has to run first, because it supplies the connection that the later
 * steps read and write through. During a send, the component's event handler receives the result
 * and stores the state, then the invoice number, in two separate transactions. The registration
 * functions at the end publish the same component through global hooks, so the invoice save check,
 * the settings lookups and the taxpayer list reach it without creating it themselves.
 */
#include "edocument/ZtEFatura_LumoraU.h"

#include "company/D_Sirket.h"
#include "company/PersonelYetki.h"
#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtStorage.h"
#include "documents/common/EFaturaMukellef.h"
#include "documents/invoice/D_FaturaU.h"
#include "edocument/EStatetSender_LumoraU.h"
#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/integrators/dtp/ZtEFatura_DTPU.h"
#include "edocument/integrators/edm/ZtEFatura_EDMU.h"
#include "edocument/integrators/izibiz/ZtEFatura_IZIBIZ.h"
#include "edocument/integrators/super/ZtEFatura_SUPERU.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/GibGuncelleme.h"
#include "shell/services/Klasor.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <stdexcept>

// The four tables are parallel: one index names the flag, rate, amount and currency amount of the
// same discount. Index 1 gives ISK_KUL1, ISK_ORAN_1, ISK_TUTAR1 and DVZ_ISK_TUTAR1. A reordering
// or an added discount has to be made in all four.
const char* const kIskontoKullan[5] = {"CARI_ISK_KUL", "ISK_KUL1", "ISK_KUL2", "ISK_KUL3", "STOK_ISK_KUL"};
const char* const kIskontoOran[5] = {"CARI_ISK_ORAN", "ISK_ORAN_1", "ISK_ORAN_2", "ISK_ORAN_3", "STOK_ISK_ORAN"};
const char* const kIskontoTutar[5] = {"CARI_ISK_TUTAR", "ISK_TUTAR1", "ISK_TUTAR2", "ISK_TUTAR3", "STOK_ISK_TUTAR"};
const char* const kIskontoDvzTutar[5] = {"DVZ_CARI_ISK_TUTAR", "DVZ_ISK_TUTAR1", "DVZ_ISK_TUTAR2", "DVZ_ISK_TUTAR3",
                                         "DVZ_STOK_ISK_TUTAR"};

TZtEFatura_Lumora::TZtEFatura_Lumora(QObject* AOwner) : TZtEFatura(AOwner), ZtUBL(std::make_unique<TZtUBL>()) {
    FIstisnaT.name = QStringLiteral("FIstisnaT");
    FTevkifatT.name = QStringLiteral("FTevkifatT");
}

TZtEFatura_Lumora::~TZtEFatura_Lumora() = default;

// Keeps only the addresses of the general component and the connection, so both must outlive this
// object.
void TZtEFatura_Lumora::SetComponent(TZtGenelCmp& AZtGenel, TZtAdConnection& ALumora_DB,
                                     const TZtOtherInformations& AOtherInformations, bool AGMEntegrasyonYap) {
    ZtGenel = &AZtGenel;
    FLumora_DB = &ALumora_DB;
    FGMEntegrasyonYap = AGMEntegrasyonYap;
    // Needs FLumora_DB already set, because GetEntegrator queries through it.
    SetIntegratorType(GetEntegrator());
    AssignedCompanyInfo(AOtherInformations);
}

namespace {

// Before the general component exists the Turkish source text is returned untranslated, so
// messages can be built at any stage of startup.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }

// An explicitly given path wins; otherwise the path is derived from the open company's database
// name, and it is empty while no company is open.
QString anahtarDosyasi(const QString& Verilen) {
    if (!Verilen.isEmpty()) return Verilen;
    return D_Sirket ? PersonelAnahtarDosyasi(D_Sirket->Sirket_DB.param(QStringLiteral("Database"))) : QString();
}

} // namespace

// The file is loaded again on each call, so an edited setting takes effect without a restart.
// Trimming makes a value of spaces count as blank.
QString EBelgeAyari(const char* Anahtar) {
    TZtIniLines ini;
    ini.Load(EntegratorAyarDosyasi());
    bool found = false;
    return ini.ReadString(QStringLiteral("EBelge"), QLatin1String(Anahtar), &found).trimmed();
}

QString KuruluDegilMesaji(TEF_IntegratorType Tip) {
    QString ad;
    GetIntegratorTypeToStr(Tip, ad);
    return ad + T(" entegratörü bu sürümde kurulu değil.");
}

bool GUIDGecerli(const QString& GUID) {
    // anchored whole: "$" alone would let a final line break through
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Fa-f-]{36}")));
    // The usual 8-4-4-4-12 form has 32 hex digits and 4 hyphens, which makes the 36 characters
    // asked for; the same GUID in braces has 38 and is refused.
    return re.match(GUID).hasMatch();
}

// The adapters share no common credential setter, so the concrete type decides which fields are
// passed on. A null adapter fails each cast and the call does nothing, which lets callers pass an
// integrator that has no adapter.
void KimlikVer(IZtEFATURA* a, const TIntegrator& I) {
    if (auto* d = dynamic_cast<TZtEFatura_DTP*>(a)) {
        d->SetCorpCode(I.CompanyCode);
        d->SetUserName(I.UserName);
        d->SetPassword(I.UserPass);
    } else if (auto* e = dynamic_cast<TZtEFatura_EDM*>(a)) {
        e->SetUserName(I.UserName);
        e->SetPassword(I.UserPass);
    } else if (auto* z = dynamic_cast<TZtEFatura_IZIBIZ*>(a)) {
        z->UserName = I.UserName;
        z->Password = I.UserPass;
    } else if (auto* s = dynamic_cast<TZtEFatura_SUPER*>(a)) {
        s->SetUserName(I.UserName);
        s->SetPassword(I.UserPass);
        s->TCVKN = I.IdNumber;
    }
}

// Reads the settings row in a transaction of its own on the given connection, so it also works on
// a worker's connection. Without a row the result keeps its default values.
TIntegrator KayitliKimlik(db::Connection& Baglanti, const QString& AnahtarDosyasi) {
    TIntegrator k;
    db::Transaction tr(Baglanti);
    tr.start();
    {
        // The inner block ends the statement's life before the transaction it belongs to is
        // committed.
        db::Statement st(Baglanti, &tr);
        st.prepare(QStringLiteral("SELECT FIRST 1 ENTEGRATOR, FIRMA_KODU, WS_USER, WS_PWD FROM EFATURA_AYAR"));
        st.execute();
        if (st.fetch()) {
            k.IntegratorType = st.value(0).toInt();
            k.CompanyCode = st.value(1).toString();
            k.UserName = st.value(2).toString();
            const QString muhurlu = st.value(3).toString();
            if (!muhurlu.isEmpty()) {
                // A stored password that cannot be opened with this key file leaves the password
                // empty, while the integrator and user name are still returned. Exceptions other
                // than runtime_error go on to the caller.
                try {
                    k.UserPass = SifreAc(muhurlu, AnahtarDosyasi);
                } catch (const std::runtime_error&) {
                    k.UserPass.clear();
                }
            }
        }
        st.close();
    }
    tr.commit();
    return k;
}

void TZtEFatura_Lumora::HassasiyetAyarla(const TEFaturaHassasiyet& H) {
    DovizKullan = H.DovizKullan;
    KPBOndalik = qint16(H.KPBOndalik);
    DVZOndalik = qint16(H.DVZOndalik);
    StBrFyOndalik = qint16(H.StBrFyOndalik);
    KPBHASds = H.KPBHASds;
    KPBSimge = H.KPBSimge;
}

// Refreshes the credentials only: the integrator number read along with them is not applied, so
// the adapter chosen in SetComponent stays in use.
void TZtEFatura_Lumora::LoadUserInfo() {
    if (!FLumora_DB) return;
    const TIntegrator k = KayitliKimlik(*FLumora_DB, anahtarDosyasi(AnahtarDosyasi));
    UserName = k.UserName;
    Password = k.UserPass;
    if (IntegratorType() == IT_None) return;
    KimlikVer(Adapter(), k);
}

// An empty result means an adapter is present. Otherwise the message tells apart no integrator
// chosen and one chosen without an adapter here.
QString TZtEFatura_Lumora::AdapterYok() const {
    if (Adapter()) return {};
    if (IntegratorType() == IT_None) return T("e-Fatura entegratörü seçilmemiş.");
    return KuruluDegilMesaji(IntegratorType());
}

QString TZtEFatura_Lumora::GetPostaKutusu(const QString& AVKN) {
    QString a;
    if (FLumora_DB) GetPostBoxAlias(0, ZtGenel ? *ZtGenel : *ZtGenel1, *FLumora_DB, a, AVKN);
    return a;
}

// ---- the write-back of a send ----

void TZtEFatura_Lumora::ProcessEvents(TEventType AEventCode, TProcessState AState, ZtEF_Result* AResultObject) {
    TZtEFatura::ProcessEvents(AEventCode, AState, AResultObject);
    YazmaHatalari.clear();
    try {
        SonuclariYaz(AEventCode, AState, AResultObject);
    } catch (const std::exception& e) {
        yazmaHatasi(QString::fromUtf8(e.what()));
    }
}

// The error is kept for the caller and logged even when there is no general component to show it
// to the user.
void TZtEFatura_Lumora::yazmaHatasi(const QString& Mesaj) {
    YazmaHatalari << Mesaj;
    EFaturaLogYaz(Mesaj, 3);
    if (TZtGenelCmp* g = ZtGenel ? ZtGenel : ZtGenel1) g->MesajBilgi(Mesaj);
}

void TZtEFatura_Lumora::SonuclariYaz(TEventType AEventCode, TProcessState AState, ZtEF_Result* AResultObject) {
    // A send that failed as a whole writes nothing, so the invoice keeps its earlier state.
    // FFaturaQ must still stand on the invoice being sent, since its BLFTKODU decides which row is
    // updated.
    if (AState == TProcessState::Error || !AResultObject || !FFaturaQ || !FLumora_DB) return;
    const qint64 kod = qint64(FFaturaQ->fieldByName(QStringLiteral("BLFTKODU")).asFloat());
    const std::vector<std::unique_ptr<ZtEF_InvoiceState>>* durumlar = nullptr;
    // The two kinds of send answer with different result types. An event of another kind, or a
    // result of an unexpected type, leaves durumlar null and ends the method.
    if (AEventCode == ET_SendInvoice) {
        if (auto* r = dynamic_cast<ZtEF_EnvelopeState*>(AResultObject)) durumlar = &r->Invoices;
    } else if (AEventCode == ET_SendEArchive) {
        if (auto* r = dynamic_cast<ZtEF_EArchiveState*>(AResultObject)) durumlar = &r->Invoices;
    }
    if (!durumlar) return;
    for (const auto& d : *durumlar) {
        if (!d) continue;
        // With a service error on the invoice, the error code and its description take the place
        // of the state and its text.
        const bool hatali = d->ServiceResult == TProcessState::Error;
        const int durum = hatali ? d->ErrorCode : d->StatusCode;
        const QString aciklama = hatali ? d->ServiceResultDescription : d->StatusDescription;
        // the state is kept first; a failure leaves the send a success, told with its GUID
        try {
            FaturaSonucYaz(d->UUID, d->InvoiceId, durum, aciklama, kod);
        } catch (const std::exception& e) {
            yazmaHatasi(T("e-Belge gönderildi ancak sonucu faturaya yazılamadı. GUID: ") + d->UUID +
                        QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
            // Without a stored state the invoice is not renumbered either.
            return;
        }
        // The state is already committed at this point, so a failed renumbering rolls back the
        // numbers alone and the invoice still counts as sent.
        try {
            FaturaNoGuncelle(kod, d->InvoiceId);
        } catch (const std::exception& e) {
            yazmaHatasi(T("e-Belge gönderildi ancak fatura numarası entegratör numarasıyla güncellenemedi; "
                          "numaralar değişmedi. GUID: ") +
                        d->UUID + QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
            return;
        }
    }
}

// Writes the outcome in one short transaction and passes a failure on to SonuclariYaz, which
// reports it with the GUID. The description is cut to 100 characters before it is stored.
void TZtEFatura_Lumora::FaturaSonucYaz(const QString& AUUID, const QString& AFaturaNo, int ADurum,
                                       const QString& AAciklama, qint64 AFaturaKodu) {
    db::Transaction tr(*FLumora_DB);
    tr.start();
    try {
        FLumora_DB->execute(QStringLiteral("UPDATE FATURA SET EFATURA_GUID=?, EFATURA_FATURANO=?, "
                                           "EFATURA_GOND_TARIHI=CURRENT_TIMESTAMP, EFATURA_GIB_DURUM=?, "
                                           "EFATURA_ACIKLAMA=?, EFATURA_DURUM=2 WHERE BLFTKODU=?"),
                            {AUUID, AFaturaNo, ADurum, AAciklama.left(100), AFaturaKodu}, &tr);
        tr.commit();
    } catch (...) {
        // The exception may come from the commit itself, so the rollback is tried only while the
        // transaction is still active.
        if (tr.active()) tr.rollback();
        throw;
    }
}

// Replaces the invoice number with the integrator's in the invoice and in its account, cash, bank,
// stock and serial number records. One transaction covers them all, so a failure leaves every
// record with its old number. An empty number, or a FATURA_NO_GUNCELLE other than 1, changes
// nothing.
void TZtEFatura_Lumora::FaturaNoGuncelle(qint64 AFaturaKodu, const QString& AFaturaNo) {
    if (AFaturaNo.trimmed().isEmpty()) return;
    db::Transaction tr(*FLumora_DB);
    tr.start();
    try {
        if (FLumora_DB->scalar(QStringLiteral("SELECT FIRST 1 FATURA_NO_GUNCELLE FROM EFATURA_AYAR"), {}, &tr).toInt() != 1) {
            tr.commit();
            return;
        }
        // The order is fixed by the statements below: the first placeholder is the new number, the
        // second the invoice code. If invoice A1 becomes B2 and later B3, FATURA_NO_NURV holds A1
        // throughout, because it is filled only while empty.
        const QVariantList p{AFaturaNo, AFaturaKodu};
        // the program's own number is kept once, from before the first renumbering
        FLumora_DB->execute(QStringLiteral("UPDATE FATURA SET FATURA_NO_NURV=FATURA_NO WHERE BLFTKODU=? AND "
                                           "(FATURA_NO_NURV IS NULL OR FATURA_NO_NURV='')"),
                            {AFaturaKodu}, &tr);
        // The ledger rows are found through the invoice's BLCHKODU1 and the stock rows through its
        // lines in FATURAHR, so a new table that carries the invoice number needs its own
        // statement here.
        for (const char* sql :
             {"UPDATE FATURA SET FATURA_NO=? WHERE BLFTKODU=?",
              "UPDATE CARIHR SET EVRAKNO=? WHERE BLCHKODU IN (SELECT BLCHKODU1 FROM FATURA WHERE BLFTKODU=?)",
              "UPDATE KASAHR SET EVRAK_NO=? WHERE BLCHKODU IN (SELECT BLCHKODU1 FROM FATURA WHERE BLFTKODU=?)",
              "UPDATE BANKAHR SET EVRAK_NO=? WHERE BLCHKODU IN (SELECT BLCHKODU1 FROM FATURA WHERE BLFTKODU=?)",
              "UPDATE STOKHR SET EVRAK_NO=? WHERE BLSHKODU IN (SELECT BLSHKODU FROM FATURAHR WHERE BLFTKODU=?)",
              "UPDATE SERINO SET FATURA_NO=? WHERE BLFTKODU=?"})
            FLumora_DB->execute(QString::fromLatin1(sql), p, &tr);
        tr.commit();
    } catch (...) {
        if (tr.active()) tr.rollback();
        throw;
    }
}

// A missing row, a NULL and a failed query all count as 1 and give IT_DTP. A stored number outside
// 1 to 3, such as 0, gives IT_None instead.
TEF_IntegratorType TZtEFatura_Lumora::GetEntegrator() {
    int v = 1;
    try {
        const QVariant r = FLumora_DB->scalar(QStringLiteral("SELECT ENTEGRATOR FROM EFATURA_AYAR"));
        if (r.isValid() && !r.isNull()) v = r.toInt();
    } catch (const std::exception&) {
        v = 1;
    }
    switch (v) {
    case 1: return IT_DTP;
    case 2: return IT_EDM;
    case 3: return IT_IZIBIZ;
    default: return IT_None;
    }
}

QString TZtEFatura_Lumora::GetUBLXML() { return ZtUBL ? ZtUBL->GetXML() : QString(); }

QString TZtEFatura_Lumora::KodListesi() const {
    return KodListesiDosyasi.isEmpty() ? OrtakVeriDizini() + QStringLiteral("INT_UNIT_CODE.XML") : KodListesiDosyasi;
}

// The name is fixed, so components with the same temporary folder share this one path. Without a
// general component it is a bare file name, relative to the working directory.
QString TZtEFatura_Lumora::XMLDosyasi() const {
    TZtGenelCmp* g = ZtGenel ? ZtGenel : ZtGenel1;
    return (g ? g->TempDizini() : QString()) + QStringLiteral("EFatura.XML");
}

// Builds a positive and a negative pattern with n fixed decimals: 2 gives "0.00;-0.00". A negative
// n counts as 0, and more than 10 yields 10 decimals, the length of the zero string.
QString TZtEFatura_Lumora::OndalikFormat(int n) {
    const QString z = QStringLiteral("0000000000").left(qMax(0, n));
    return QStringLiteral("0.") + z + QStringLiteral(";-0.") + z;
}

// The comparison is exact and case sensitive, and a text that matches no entry is treated as a
// plain sale: "IADE" gives EFT_Iade, but "iade" gives EFT_Satis.
TEFaturaTipi TZtEFatura_Lumora::EFaturaTipiBul(const QString& ATip) {
    static const std::pair<const char*, TEFaturaTipi> tipler[] = {
        {"SATIS", EFT_Satis},         {"TEVKIFAT", EFT_Tevkifat}, {"ISTISNA", EFT_Istisna},
        {"IHRACKAYITLI", EFT_IhracKayitli}, {"SGK", EFT_SGK}, {"IADE", EFT_Iade},
        {"OZELMATRAH", EFT_Ozel_Matrah}, {"TEVKIFATIADE", EFT_Tevkifat_Iade}};
    for (const auto& [t, v] : tipler)
        if (ATip == QLatin1String(t)) return v;
    return EFT_Satis;
}

// Collects withholding per code, so lines with the same code end up in one entry. Two calls with
// taxable 100 and 200 and amounts 10 and 20 add 300 and 30 to it. Name and percentage are
// overwritten, so those of the last call stand.
void TZtEFatura_Lumora::TevkifatEkle(const QString& ACode, const QString& AName, long double APercent,
                                     long double ATaxable, long double AAmount) {
    TEFaturaTev* t = nullptr;
    for (TEFaturaTev& e : FTevkifatList)
        if (e.FCode == ACode) t = &e;
    if (!t) {
        FTevkifatList.push_back({});
        t = &FTevkifatList.back();
    }
    t->FCode = ACode;
    t->FName = AName;
    t->FPercent = APercent;
    t->FTaxableAmount += ATaxable;
    t->FTaxAmount += AAmount;
}

// ---- the check of the invoice save ----

void EFaturaKontrolKaydet() {
    // The hook captures nothing and looks at the globals when it is called, so it can be
    // registered before a database is open. Without a connection it returns an error text rather
    // than an empty list, which would read as a passed check.
    FaturaEBelge.Kontrol = [](const TFaturaEBelgeKontrolu& k) -> QStringList {
        if (!D_Genel || !ZtGenel1)
            return {QString::fromUtf8("e-Belge denetimi için veritabanı bağlantısı yok.")};
        // A fresh component for each check keeps errors and totals of an earlier invoice out of
        // this one.
        TZtEFatura_Lumora c;
        c.SetComponent(*ZtGenel1, D_Genel->Lumora_DB, {}, false);
        c.ExportXML(k.Sirket, k.Fatura, k.Satirlar, k.KDV, k.Cari, nullptr, nullptr, k.Kurlar, nullptr, efxmlCheck);
        return c.ErrorList();
    };
}

// ---- the registrations ----

namespace {

// The taxpayer-list source: a component of the settings' integrator with
// the stored credentials, on the worker's own connection.
class TMukellefKaynagiLumora : public gib::TMukellefKaynagi {
public:
    TMukellefKaynagiLumora(int Entegrator, db::Connection& Yil, const QString& AnahtarDosyasi) {
        // The cast holds only while the enum values equal the numbers 1 to 3 that GetEntegrator
        // maps by name; other numbers become IT_None.
        tip_ = Entegrator >= 1 && Entegrator <= 3 ? TEF_IntegratorType(Entegrator) : IT_None;
        c_.SetIntegratorType(tip_);
        TIntegrator k = KayitliKimlik(Yil, AnahtarDosyasi);
        // The adapter may be null here. Construction still succeeds, and the first call that needs
        // the adapter throws the message instead.
        KimlikVer(c_.Integrator, k);
    }
    QString Ad() const override {
        QString a;
        GetIntegratorTypeToStr(tip_, a);
        return a;
    }
    bool CheckUserInfo() override { return adapter().CheckUserInfo(); }
    bool Connect() override { return adapter().Connect(false); }
    // No answer and an answer with a service error both become exceptions, so the caller cannot
    // take a failed query for an empty list.
    QList<gib::TMukellef> GetCustomerList2(const QDate& Baslangic, const QDate& Bitis) override {
        const auto r = adapter().GetCustomerList2(Baslangic, Bitis);
        if (!r) throw std::runtime_error(T("Entegratör mükellef listesine cevap vermedi.").toStdString());
        if (r->ServiceResult == TProcessState::Error)
            throw std::runtime_error(r->ServiceResultDescription.toStdString());
        QList<gib::TMukellef> l;
        auto ekle = [&l](const std::vector<std::unique_ptr<ZtEF_EInvoiceCustomer>>& v, int Silindi) {
            for (const auto& m : v) {
                if (!m) continue;
                // The alias's own creation date is preferred; the registration time stands in when
                // that date is not valid.
                const QDateTime t = m->AliasCreateDate.isValid() ? m->AliasCreateDate : m->RegisterTime;
                l.append({m->TaxIdOrPersonalId, m->Name_, m->Alias, t, Silindi});
            }
        };
        // The last field marks the row: 2 for an inserted taxpayer, 1 for a deleted one. Inserted
        // rows come first in the list.
        ekle(r->InsertedList, 2);
        ekle(r->DeletedList, 1);
        return l;
    }

private:
    // The calls to the integrator go through here, so a missing adapter ends in a readable message
    // instead of a null dereference.
    IZtEFATURA& adapter() {
        if (!c_.Integrator) throw std::runtime_error(KuruluDegilMesaji(tip_).toStdString());
        return *c_.Integrator;
    }
    TEF_IntegratorType tip_ = IT_None;
    TZtEFatura c_;
};

// A column name cannot be a bound parameter and goes into the SQL text itself, so only 1 to 31
// capitals, digits and underscores are accepted. A refused name, a closed connection and a failed
// query all give an invalid QVariant.
QVariant eBelgeAyari(const QString& Kolon) {
    static const QRegularExpression ad(QRegularExpression::anchoredPattern(QStringLiteral("[A-Z0-9_]{1,31}")));
    if (!D_Genel || !D_Genel->Lumora_DB.connected() || !ad.match(Kolon).hasMatch()) return {};
    try {
        return D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT FIRST 1 %1 FROM EFATURA_AYAR").arg(Kolon));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

void EFaturaBileseniKaydet() {
    efatura::BilesenYap = [](QObject*, const TZtOtherInformations& Bilgi) -> std::unique_ptr<TZtEFaturaBileseni> {
        // Null tells the caller that no component can be made yet, since the database and the
        // general component are looked up at call time.
        if (!D_Genel || !ZtGenel1) return nullptr;
        auto c = std::make_unique<TZtEFatura_Lumora>();
        c->SetComponent(*ZtGenel1, D_Genel->Lumora_DB, Bilgi, false);
        return c;
    };
    FaturaEBelge.Kullan = [] { return ::EFaturaKullan; };
    // An unreadable setting arrives as an invalid QVariant and becomes 0, whereas GetEntegrator
    // falls back to 1.
    FaturaEBelge.EntegratorNo = [] { return eBelgeAyari(QStringLiteral("ENTEGRATOR")).toInt(); };
    FaturaEBelge.Ayar = eBelgeAyari;
    EFaturaGonderimKaydet();
    // The source works on the connection passed in, not on the main one, and the key file path is
    // worked out from the company open at the time of the call.
    gib::MukellefKaynagi = [](int Entegrator, db::Connection& Yil) -> std::unique_ptr<gib::TMukellefKaynagi> {
        return std::make_unique<TMukellefKaynagiLumora>(Entegrator, Yil, anahtarDosyasi({}));
    };
}
