/*
 * Sends a company's invoices to an e-document integrator and reads back their state and PDFs.
 * SetComponent has to succeed first: it opens the settings and company queries and builds
 * FEFatura, which makes the XML and gives access to the service adapter. SendInovice then
 * connects, checks the invoice, has ExportXML build the document and hands over to Gonder, whose
 * returned GUID names the stored XML copy and the PDF. Helpers that fail put the reason into the
 * caller's TSendStatus, which SendInovice returns as it stands. The free functions at the end add
 * a batch run, an SQL condition on the sending state and the send hook of the invoice form.
 */
#include "edocument/EStatetSender_LumoraU.h"

#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "documents/invoice/D_FaturaU.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

// Falls back to the untranslated text while ZtGenel1 is null, so messages can be built before the
// application object exists. The literals hold Turkish letters, hence fromUtf8.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
const QString kCRLF = QStringLiteral("\r\n");

QString metin(db::DataSet& d, const char* a) { return d.fieldByName(QLatin1String(a)).asString(); }
int sayi(db::DataSet& d, const char* a) { return d.fieldByName(QLatin1String(a)).asInteger(); }

// Builds a fresh status, so assigning its result over an existing one also resets the other
// fields, for example an AttachPDF set earlier.
TSendStatus durum(bool Sonuc, const QString& Mesaj, THataTuru Tur) {
    TSendStatus s;
    s.Sonuc = Sonuc;
    s.Mesaj = Mesaj;
    s.HataTuru = Tur;
    return s;
}

// The payment-means text of an internet sale.
QString odemeSekli(int Kod) {
    switch (Kod) {
    case 48: return QStringLiteral("KREDIKARTI/BANKAKARTI");
    case 30: return QStringLiteral("EFT/HAVALE");
    case 10: return QStringLiteral("KAPIDAODEME");
    case 1:
    // Codes 1 and 97 share this text. A code outside the list gives an empty string, not an error.
    case 97: return QStringLiteral("ODEMEARACISI");
    default: return {};
    }
}

} // namespace

TEStatetSender_Lumora::TEStatetSender_Lumora(QObject* AOwner) : QObject(AOwner) {}

TEStatetSender_Lumora::~TEStatetSender_Lumora() = default;

// Can be called again: the ready flag and the old error are cleared first, and the queries and
// FEFatura are replaced. Returns false with the reason in KurulumHatasi. The third parameter is
// not used.
bool TEStatetSender_Lumora::SetComponent(const QString& APRGKODU, qint64 ABLSIRKETKODU, qint64, TZtTessaroGenelCmp& AZtGenel,
                                         TZtAdConnection& ASirket_DB, TZtAdConnection& ATessaro_DB) {
    hazir_ = false;
    KurulumHatasi.clear();
    FPRGKODU = APRGKODU;
    FBLSIRKETKODU = ABLSIRKETKODU;
    // Only the addresses are kept, so the general object and both connections must outlive this
    // sender.
    FZtGenel = &AZtGenel;
    FTessaro_DB = &ATessaro_DB;
    FSirket_DB = &ASirket_DB;
    try {
        FAyarQ = std::make_unique<TZtAdQuery>(ATessaro_DB);
        FAyarQ->setSql(QStringLiteral("SELECT * FROM AYAR"));
        FAyarQ->open();
        // This query stays open after setup: EFaturaKullan reads the company row from it and
        // SendInovice passes it to ExportXML.
        FSirketQ = std::make_unique<TZtAdQuery>(ASirket_DB);
        FSirketQ->setSql(QStringLiteral("SELECT * FROM SIRKET WHERE BLSIRKETKODU=:P1"));
        FSirketQ->paramByName(QStringLiteral("P1")).setValue(ABLSIRKETKODU);
        FSirketQ->open();
        FEFatura = std::make_unique<TZtEFatura_Lumora>();
        FEFatura->SetComponent(AZtGenel, ATessaro_DB, {QStringLiteral("DRAVOSEN"), QStringLiteral("127.0.0.1"), APRGKODU},
                               false);
        // the precisions of the settings row
        db::DataSet& a = *FAyarQ;
        const bool ayar = !a.isEmpty();
        QString ds, ed;
        qint16 n = 2;
        // The three calls share ds, ed and n, so each result has to be copied into FEFatura before
        // the next call. Without a settings row the digits are 2 for local currency, 2 for foreign
        // currency and 4 for exchange rates.
        TZtGenelCmp::HassasiyetBul(ds, ed, n, ayar ? sayi(a, "PRBRHASSAS") : 2);
        FEFatura->KPBHASds = ds, FEFatura->KPBHASed = ed, FEFatura->KPBOndalik = n;
        TZtGenelCmp::HassasiyetBul(ds, ed, n, ayar ? sayi(a, "DVZHASSAS") : 2);
        FEFatura->DVZHASds = ds, FEFatura->DVZHASed = ed, FEFatura->DVZOndalik = n;
        TZtGenelCmp::HassasiyetBul(ds, ed, n, ayar ? sayi(a, "KUR_HASS") : 4);
        FEFatura->KurHasDs = ds, FEFatura->KurHasEd = ed, FEFatura->KurOndalik = n;
        FEFatura->DovizKullan = ayar && metin(a, "DVZKUL") == QLatin1String("1");
        FEFatura->KPBSimge = ayar ? metin(a, "PARA_SIMGE") : QString();
        // FEFatura gets pointers to these lists, not copies, so they must stay alive as long as it
        // uses them.
        FEFatura->ISTURU_Items = &IsTuruItems;
        FEFatura->ISTURU_FieldList = &IsTuruValues;
        db::DataSet& s = *FSirketQ;
        // With no company row the sender party keeps its previous value. Its tax number later goes
        // into each request as Gonderici_VKN.
        if (!s.isEmpty())
            EEfaturaSenderParty = {metin(s, "VERGINUMARASI"), metin(s, "TICARIUNVAN"), metin(s, "IL"), metin(s, "ILCE")};
        FEFatura->LoadUserInfo();
        // Set as the last step, so an exception anywhere above leaves the sender not ready.
        hazir_ = true;
    } catch (const std::exception& e) {
        // nothing half made is used: every later call reports this
        KurulumHatasi = T("e-Fatura gönderimi hazırlanamadı: ") + QString::fromUtf8(e.what());
        FEFatura.reset();
    }
    return hazir_;
}

// A company query that is not created or has no row counts as not using e-invoices.
bool TEStatetSender_Lumora::EFaturaKullan() {
    return FSirketQ && !FSirketQ->isEmpty() && sayi(*FSirketQ, "EFATURA_KULLAN") == 1;
}

// Makes sure the adapter is active and otherwise leaves the reason in ConnectErrorStr. Calling it
// before each operation is cheap, because an active adapter is not connected again.
bool TEStatetSender_Lumora::ConnectEFT() {
    ConnectErrorStr.clear();
    if (!hazir_) {
        ConnectErrorStr = KurulumHatasi;
        return false;
    }
    IZtEFATURA* a = FEFatura->Adapter();
    if (!a) {
        ConnectErrorStr = FEFatura->AdapterYok();
        return false;
    }
    bool sonuc = false;
    try {
        // A new connection is opened just for companies that use e-invoices. The result comes from
        // GetActive, so an adapter that is already active passes even when the company flag is
        // off.
        if (EFaturaKullan() && !a->GetActive()) a->Connect(true);
        sonuc = a->GetActive();
        if (!sonuc) ConnectErrorStr = T("E-Fatura sunucusuna bağlanılamadı yada kullanıcı bilgileri hatalıdır.");
    } catch (const std::exception& e) {
        ConnectErrorStr = QString::fromUtf8(e.what());
        sonuc = false;
    }
    return sonuc;
}

// When the lookup throws, today's server date is returned. EntegratorDestekBitti then compares
// today with today and says no, so a failed lookup does not block sending.
QDate TEStatetSender_Lumora::EntegratorBitisTarihi() {
    try {
        return FZtGenel->EntegratorSonKullanimTarihi(FEFatura ? int(FEFatura->IntegratorType()) : 0);
    } catch (...) {
        return FZtGenel->ServerDate.date();
    }
}

// The last day still counts as supported: with an end date of the 10th, the answer is false on the
// 10th and true from the 11th. The server's date is used, not the clock of the workstation.
bool TEStatetSender_Lumora::EntegratorDestekBitti() { return EntegratorBitisTarihi() < FZtGenel->ServerDate.date(); }

// Nothing is put between the directory and the next part, so TempDizini must end with a separator.
// The same holds for EFaturaPDFDizini in PDFDosyasi.
QString TEStatetSender_Lumora::GidenDosyasi(const QString& GUID) const {
    return FZtGenel->TempDizini() + QStringLiteral("EFatura_Giden/") + GUID + QStringLiteral(".xml");
}

QString TEStatetSender_Lumora::PDFDosyasi(const QString& GUID) const {
    return FZtGenel->EFaturaPDFDizini() + GUID + QStringLiteral(".PDF");
}

// The checks run from cheap to costly, and nothing reaches the integrator before Gonder. The
// connection check also has to come first because EntegratorDestekBitti uses FZtGenel, which is
// set in SetComponent.
TSendStatus TEStatetSender_Lumora::SendInovice(qint64 ABLFTKODU) {
    if (!ConnectEFT()) return durum(false, ConnectErrorStr, htBaglantiHatasi);
    if (EntegratorDestekBitti())
        return durum(false,
                     T("Bu entegratör artık desteklenmemektedir.\r\nSon geçerlilik tarihi : ") +
                         QLocale::system().toString(EntegratorBitisTarihi(), QLocale::ShortFormat),
                     htGonderimHatasi);
    // Creates a query without opening it. The settings, currencies and invoice are opened below;
    // lines, VAT, customer, rates and withholding go to ExportXML unopened and with their
    // parameters still unset. Renaming P1, P2 or PARAM1 therefore affects more than this method.
    auto sorgu = [this](const char* sql) {
        auto q = std::make_unique<TZtAdQuery>(*FTessaro_DB);
        q->setSql(QString::fromLatin1(sql));
        return q;
    };
    auto fatura = sorgu("SELECT * FROM FATURA WHERE BLFTKODU=:P1");
    auto satirlar = sorgu("SELECT FH.*, (SELECT INT_BIRIM_KODU FROM STOK_BIRIM_TANIM WHERE BIRIMI=FH.BIRIMI) INTUNITCODE "
                          "FROM FATURAHR FH WHERE BLFTKODU=:P1");
    auto kdv = sorgu("SELECT * FROM FATURA_KDV WHERE BLFTKODU=:P1 ORDER BY KDV_ORANI");
    auto cari = sorgu("SELECT C.*  FROM CARI C WHERE BLCRKODU=:P1");
    auto doviz = sorgu("SELECT * FROM DOVIZ");
    auto kur = sorgu("SELECT * FROM FATURAKUR WHERE BLFTKODU=:P1 AND DVZBRM=:P2");
    auto ayar = sorgu("SELECT * FROM EFATURA_AYAR");
    auto iade = sorgu("SELECT * FROM FATURA_TEVKIFAT_IADE WHERE BLFTKODU=:PARAM1 ORDER BY BLKODU");
    ayar->open();
    doviz->open();
    fatura->paramByName(QStringLiteral("P1")).setValue(ABLFTKODU);
    fatura->open();
    // Kept in a member because GonderimBilgileriDoldur reads it later to decide where the
    // recipient's e-mail address comes from.
    FATURADAN_BILGI_AL = !ayar->isEmpty() && sayi(*ayar, "FATURADAN_BILGI_AL") == 1;
    if (fatura->isEmpty()) return durum(false, T("Fatura bulunamadı."), htFaturaBulunamadi);
    TSendStatus s;
    s.AttachPDF = !ayar->isEmpty() && sayi(*ayar, "DOSYA_OLARAK_EKLE") == 1;
    const int tur = sayi(*fatura, "EFATURA_TURU");
    // Type 1 goes out through SendInvoice and type 2 through SendEArchive; other types stop here,
    // before XML is built.
    if (tur != 1 && tur != 2) return durum(false, T("Bu e-belge türü gönderilemez."), htGonderimHatasi);
    // the customs postbox of export and passenger invoices is a setting: without it nothing is built or sent
    QString pk;
    // Here the box itself is not used, just the yes or no. Gonder looks it up again when it fills
    // the request.
    if (tur == 1 && !PostaKutusuAl(*fatura, pk, s)) return s;
    FEFatura->ExportXML(FSirketQ.get(), fatura.get(), satirlar.get(), kdv.get(), cari.get(), nullptr, doviz.get(), kur.get(),
                        iade.get(), efxmlReal);
    // Problems found while building the XML are joined one per line and end the run before the
    // service is called.
    if (!FEFatura->ErrorList().isEmpty()) return durum(false, FEFatura->ErrorList().join(kCRLF), htEksikBilgi);
    QString guid;
    if (tur == 2) {
        guid = Gonder(true, *fatura, *ayar, *cari, s);
    } else {
        const int senaryo = sayi(*fatura, "EFATURA_SENARYO");
        // Scenarios 1 and 2 need a recipient registered for e-invoices. Scenarios 3 and 4 skip
        // this check, as they are addressed to a customs postbox from the settings.
        if ((senaryo == 1 || senaryo == 2) && !SenaryoKontrol(*fatura, *cari, s)) return s;
        guid = Gonder(false, *fatura, *ayar, *cari, s);
    }
    // Gonder returns an empty string on failure, with the reason already in s.
    if (guid.trimmed().isEmpty() || (!s.Sonuc && s.HataTuru != htOk)) return s;
    const bool pdfMesaji = s.Mesaj.isEmpty();
    // From here the integrator has accepted the invoice, so the result stays a success even if the
    // GUID is unusable as a file name or the PDF is missing. Such problems are reported in Mesaj
    // alone.
    s.Sonuc = true;
    s.HataTuru = htOk;
    s.GUID = guid;
    // the integrator's GUID names files only in its own form
    if (!GUIDGecerli(guid)) {
        s.Mesaj = T("Entegratörün verdiği GUID dosya adı olarak kullanılamaz: ") + guid;
        return s;
    }
    const QString kopya = GidenDosyasi(guid);
    QDir().mkpath(QFileInfo(kopya).absolutePath());
    // The first copy is kept: a file already stored under this GUID is not replaced.
    if (!QFileInfo::exists(kopya)) QFile::copy(FEFatura->XMLDosyasi(), kopya);
    const QString pdf = PDFDosyasi(guid);
    // An e-invoice asks for a PDF in every case, an e-archive invoice only when EFATURA_GONDTIPI
    // is 1. A PDF that is already on disk is attached either way.
    const bool kagit = tur == 1 || sayi(*fatura, "EFATURA_GONDTIPI") == 1;
    if (!QFileInfo::exists(pdf) && kagit) PDFIndir(guid, tur == 2);
    // Opening the file decides whether there is a PDF, which is why the result of PDFIndir is not
    // looked at. The note that it is not ready yet fills only a message that was empty.
    QFile f(pdf);
    if (f.open(QIODevice::ReadOnly)) {
        s.PDFFile = f.readAll();
        s.PDFFileName = pdf;
    } else if (kagit && pdfMesaji) {
        s.Mesaj = T("PDF dosyası entegratör tarafından henüz hazırlanmadı.");
    }
    return s;
}

bool TEStatetSender_Lumora::PDFIndir(const QString& GUID, bool EArsiv) {
    // The leading :: is needed: inside the class the member's name hides the free function, and
    // the five-argument call would not compile.
    return ::PDFIndir(*FEFatura->Adapter(), GUID, PDFDosyasi(GUID), EArsiv, TIslemYonu::IyGiden);
}

bool PDFDosyasiMi(const QString& Dosya) {
    // Judges by the first five bytes, so a missing file, a shorter one or an error text saved
    // under the name gives false.
    QFile f(Dosya);
    return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
}

bool PDFIndir(IZtEFATURA& Adapter, const QString& GUID, const QString& Hedef, bool EArsiv, TIslemYonu Yon) {
    // The temporary file lies beside the target, so the final step is a rename within one
    // directory and readers do not meet a half-written PDF under the real name.
    const QString gecici = Hedef + QStringLiteral(".part");
    QDir().mkpath(QFileInfo(Hedef).absolutePath());
    // A leftover from an earlier run must go first. Otherwise, if the adapter writes nothing, the
    // old part file would be taken for the new answer, since the file is examined and not the
    // call's return value.
    QFile::remove(gecici);
    try {
        Adapter.GetInvoicePDF(GUID, gecici, EArsiv, Yon);
    } catch (const std::exception&) {
        QFile::remove(gecici);
        return false;
    }
    // only a whole PDF takes the name: a broken answer is never the cached file
    if (!PDFDosyasiMi(gecici) || (QFile::exists(Hedef) && !QFile::remove(Hedef)) || !QFile::rename(gecici, Hedef)) {
        QFile::remove(gecici);
        return false;
    }
    return true;
}

// F is the invoice, A the settings and C the customer. ExportXML must have run before, because the
// UBL text, the GUID and the XSLT flag are taken from FEFatura. Without a settings row the values
// that come from it fall back to empty or false.
void TEStatetSender_Lumora::GonderimBilgileriDoldur(ZtEF_SenderType& G, db::DataSet& F, db::DataSet& A, db::DataSet& C) {
    const bool arsiv = sayi(F, "EFATURA_TURU") == 2;
    const bool ayar = !A.isEmpty();
    G.SetUBLXML(FEFatura->GetUBLXML());
    G.TemplateCode = ayar ? metin(A, arsiv ? "EARSIV_SABLONKODU" : "EFATURA_SABLONKODU") : QString();
    G.MapCode = metin(F, "EFATURA_MAPCODE");
    G.VKN = metin(F, "VERGI_NO");
    G.SetMobil(metin(F, "CEP_TEL"));
    G.GUID = FEFatura->GUID;
    G.FATURANO = metin(F, "FATURA_NO");
    G.TaslakOlarakGonderim = ayar && sayi(A, "TASLAK_DURUMU") == 1;
    G.Gonderici_VKN = EEfaturaSenderParty.VKN_TCKN;
    G.XSLT_Adi = ayar ? metin(A, "EFATURA_XSLT_NAME") : QString();
    G.XSLT_YUKLENDI = FEFatura->ZtUBL && FEFatura->ZtUBL->Fatura() && FEFatura->ZtUBL->Fatura()->XSLT_YUKLENDI;
    if (arsiv) {
        G.InternetSatis = sayi(F, "EFATURA_ETICARET") == 1;
        G.EMail_Gonderimi = ayar && sayi(A, "EMAIL_GONDERILSIN") == 1;
        // The address comes from the invoice itself or from the customer card, depending on
        // FATURADAN_BILGI_AL. The card is read only if its query is open and has a row; otherwise
        // the address stays empty.
        G.PostBox = FATURADAN_BILGI_AL ? metin(F, "E_MAIL") : (C.active() && !C.isEmpty() ? metin(C, "EMAIL") : QString());
        if (G.InternetSatis) {
            G.InternetSatisDetay = std::make_unique<ZtEF_InternetSatis>();
            ZtEF_InternetSatis& d = *G.InternetSatisDetay;
            bool ok = false;
            // The field is text, so ok separates a real number from anything else. "48" gives
            // KREDIKARTI/BANKAKARTI, while an empty or non-numeric value leaves OdemeSekli
            // untouched.
            const int odeme = metin(F, "EFATURA_ODEME_TURU").toInt(&ok);
            d.WebAdresi = metin(F, "EFATURA_SITE_ADI");
            if (ok && odeme > 0) d.OdemeSekli = odemeSekli(odeme);
            d.OdemeTarihi = F.fieldByName(QStringLiteral("TARIHI")).asDateTime();
            if (ok && odeme == 1) d.OdemeAracisi = metin(F, "EFATURA_ODEME_TURU");
            // The invoice date serves as both payment date and dispatch date.
            d.GondermeTarihi = d.OdemeTarihi;
            d.AraciFirma = metin(F, "EFATURA_ARACI_FIRMA");
            d.TasiyiciFirma = metin(F, "EFATURA_TFIRMA_ADI");
            d.TasiyiciVKNTc = metin(F, "EFATURA_TFIRMA_VKN");
        }
    }
}

// For scenarios 3 and 4 the box on the invoice is replaced by the configured one, and a missing
// setting is a failure. Other scenarios return true even when the invoice's box is empty; Gonder
// deals with that case. S is written only on failure.
bool TEStatetSender_Lumora::PostaKutusuAl(db::DataSet& F, QString& PostBox, TSendStatus& S) {
    PostBox = metin(F, "EFATURA_POSTA_KUTUSU");
    const int senaryo = sayi(F, "EFATURA_SENARYO");
    if (senaryo != 3 && senaryo != 4) return true;
    const char* anahtar = senaryo == 3 ? "GumrukPostaKutusuIhracat" : "GumrukPostaKutusuYolcu";
    PostBox = EBelgeAyari(anahtar);
    if (!PostBox.isEmpty()) return true;
    S = durum(false, T("Gümrük posta kutusu ayarlanmamış: EEntegrator.ini [EBelge] ") + QLatin1String(anahtar),
              htGonderimHatasi);
    return false;
}

// Returns the GUID given by the integrator, or an empty string with the reason in S. On success S
// is left alone, so what SendInovice put there survives.
QString TEStatetSender_Lumora::Gonder(bool EArsiv, db::DataSet& F, db::DataSet& A, db::DataSet& C, TSendStatus& S) {
    ZtEF_SenderType g;
    try {
        GonderimBilgileriDoldur(g, F, A, C);
    } catch (const std::exception&) {
        // the request goes as far as it got
    }
    if (!EArsiv) {
        QString pk;
        if (!PostaKutusuAl(F, pk, S)) return {};
        g.PostBox = pk;
        // For this integrator type an empty box is looked up by the recipient's tax number. With
        // other types the request goes out with the box empty.
        if (g.PostBox.trimmed().isEmpty() && FEFatura->IntegratorType() == IT_EDM) g.PostBox = FEFatura->GetPostaKutusu(g.VKN);
    }
    IZtEFATURA* a = FEFatura->Adapter();
    std::unique_ptr<ZtEF_EnvelopeState> fatura;
    std::unique_ptr<ZtEF_EArchiveState> arsiv;
    try {
        if (EArsiv) arsiv = a->SendEArchive(g);
        else fatura = a->SendInvoice(g);
    } catch (const std::exception& e) {
        S = durum(false, QString::fromUtf8(e.what()), htGonderimHatasi);
        return {};
    }
    // At most one of the two pointers is filled, the one EArsiv selects. After this check the
    // conditional expressions below can read that one.
    if (!fatura && !arsiv) {
        S = durum(false, T("Dönüş değeri bulunamadı."), htGonderimHatasi);
        return {};
    }
    const TProcessState sonuc = EArsiv ? arsiv->ServiceResult : fatura->ServiceResult;
    if (sonuc == TProcessState::Error) {
        S = durum(false, EArsiv ? arsiv->ServiceResultDescription : fatura->ServiceResultDescription, htGonderimHatasi);
        return {};
    }
    // The last entry of the answer supplies the GUID: with two invoices listed, the second one's
    // UUID is returned. An empty list or a null entry gives an empty string.
    const auto& l = EArsiv ? arsiv->Invoices : fatura->Invoices;
    return l.empty() || !l.back() ? QString() : l.back()->UUID;
}

// Asks the integrator whether the invoice's tax number is registered and returns true only if the
// first entry of the answer says so.
bool TEStatetSender_Lumora::SenaryoKontrol(db::DataSet& F, db::DataSet& C, TSendStatus& S) {
    try {
        // The query is closed before its parameter changes, then reopened for the customer of this
        // invoice. The row supplies the name for the message below.
        if (C.active()) C.close();
        if (auto* q = dynamic_cast<TZtAdQuery*>(&C)) {
            q->paramByName(QStringLiteral("P1")).setValue(F.fieldByName(QStringLiteral("BLCRKODU")).value());
            q->open();
        }
        std::unique_ptr<ZtEF_EInvoiceCustomerList> l;
        FEFatura->Adapter()->CheckCustomer(metin(F, "VERGI_NO"), l);
        const QString hata = T("Firma/Kişi kontrolü esnasında hata meydana geldi.");
        if (!l) {
            S = durum(false, hata, htGonderimHatasi);
            return false;
        }
        if (l->ServiceResult == TProcessState::Error) {
            S = durum(false, hata + kCRLF + l->ServiceResultDescription, htGonderimHatasi);
            return false;
        }
        // an empty list is no registration
        if (!l->CustomerInfoList.empty() && l->CustomerInfoList.front() && l->CustomerInfoList.front()->IsExist) return true;
        // The title is preferred. If it is blank, ADI and SOYADI are joined with a space, and
        // without a customer row the message ends with no name.
        QString ad = C.isEmpty() ? QString() : metin(C, "UNVANI").trimmed();
        if (ad.isEmpty() && !C.isEmpty()) ad = metin(C, "ADI") + QLatin1Char(' ') + metin(C, "SOYADI");
        S = durum(false,
                  T("Aşağıda belirtilen firma/kişi e-Fatura sistemine kayıtlı değildir.") + T("Lütfen kontrol ediniz.") +
                      kCRLF + kCRLF + ad,
                  htGonderimHatasi);
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

// Fetches the result of an invoice by a GUID entered by hand and stores status and number on the
// invoice. The unnamed bool is not used.
void TEStatetSender_Lumora::ManeulFaturaOnayla(qint64 ABLFTKODU, const QString& AGUID, bool, TSendStatus& ASendStatus) {
    const QString guid = AGUID.trimmed();
    // a typed GUID names the PDF and goes to the integrator: only in its own form
    if (!GUIDGecerli(guid)) {
        ASendStatus = durum(false, T("Geçersiz GUID: ") + AGUID, htFaturaBulunamadi);
        return;
    }
    if (!ConnectEFT()) {
        ASendStatus = durum(false, ConnectErrorStr, htBaglantiHatasi);
        return;
    }
    try {
        TZtAdQuery f(*FTessaro_DB);
        f.setSql(QStringLiteral("SELECT * FROM FATURA WHERE BLFTKODU=:P1"));
        f.paramByName(QStringLiteral("P1")).setValue(ABLFTKODU);
        f.open();
        try {
            const QString pdf = PDFDosyasi(guid);
            // The stored PDF is deleted first, so that a failed download does not leave an older
            // one in place under this GUID.
            QFile::remove(pdf);
            if (f.isEmpty() || sayi(f, "EFATURA_TURU") == 3) {
                ASendStatus = durum(false, T("Entegerasyon servisi sonuç bulamadı."), htFaturaBulunamadi);
                return;
            }
            const auto r = FEFatura->Adapter()->GetInvoicePDF(guid, pdf, sayi(f, "EFATURA_TURU") == 2, TIslemYonu::IyGiden);
            if (!r) {
                ASendStatus = durum(false, T("Entegerasyon servisi sonuç bulamadı."), htFaturaBulunamadi);
                return;
            }
            const bool hatali = r->ServiceResult == TProcessState::Error;
            const qint64 kod = qint64(f.fieldByName(QStringLiteral("BLFTKODU")).asFloat());
            // An error answer is recorded on the invoice too, with the error code and description
            // in place of the status pair.
            FEFatura->FaturaSonucYaz(guid, r->InvoiceId, hatali ? r->ErrorCode : r->StatusCode,
                                     hatali ? r->ServiceResultDescription : r->StatusDescription, kod);
            FEFatura->FaturaNoGuncelle(kod, r->InvoiceId);
            ASendStatus = durum(true, {}, htOk);
        } catch (const std::exception& e) {
            ASendStatus = durum(false, QString::fromUtf8(e.what()), htFaturaBulunamadiEntegrator);
        }
    } catch (const std::exception&) {
    }
}

// For types 1 and 2, Sonuc says that the service answered, not that the invoice is in order: a
// service error also gives true, with its error code in InvState. Callers have to look at the
// code. A missing answer or an exception leaves just Mesaj filled.
TFaturaDurum TEStatetSender_Lumora::FaturaDurumSorgulama(int AEFATURA_TURU, const QString& AGUID) {
    TFaturaDurum d;
    if (!ConnectEFT()) {
        d.Mesaj = T("Entegratör servisine bağlanamadı.");
        return d;
    }
    try {
        IZtEFATURA* a = FEFatura->Adapter();
        int kod = 0;
        QString aciklama;
        if (AEFATURA_TURU == 2) {
            const auto r = a->CheckEArchiveState(AGUID);
            if (!r) {
                d.Mesaj = T("Fatura bulunamadı.");
                return d;
            }
            const bool h = r->ServiceResult == TProcessState::Error;
            kod = h ? r->ErrorCode : r->InvoiceStatusCode;
            aciklama = h ? r->ServiceResultDescription : r->InvoiceStatusDescription;
        } else if (AEFATURA_TURU == 1) {
            const auto r = a->CheckInvoiceState(AGUID);
            if (!r) {
                d.Mesaj = T("Fatura bulunamadı.");
                return d;
            }
            const bool h = r->ServiceResult == TProcessState::Error;
            kod = h ? r->ErrorCode : r->StatusCode;
            aciklama = h ? r->ServiceResultDescription : r->StatusDescription;
        }
        d.Sonuc = true;
        d.InvState = kod;
        d.InvDesc = aciklama;
    } catch (const std::exception& e) {
        d.Mesaj = QString::fromUtf8(e.what());
    }
    return d;
}

// Needs a finished SetComponent but does not connect by itself. APDFDizini is passed where the
// other callers give a full file path, not a directory.
bool TEStatetSender_Lumora::GetPDF(const QString& AEFATURA_GUID, const QString& APDFDizini, bool AEasriv) {
    if (!hazir_ || !FEFatura->Adapter()) return false;
    try {
        FEFatura->Adapter()->GetInvoicePDF(AEFATURA_GUID, APDFDizini, AEasriv, TIslemYonu::IyGiden);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Mode 2 selects sent invoices whose state is outside the list, mode 3 those inside it, and any
// other mode adds no condition. The text starts with AND and uses the alias F, so the query needs
// a WHERE condition before it and the invoice table named F.
QString EFaturaDurumSarti(int Mod) {
    if (Mod != 2 && Mod != 3) return {};
    // ELSE -1: an empty or unknown scenario never puts NULL into the list
    const QString son = QStringLiteral("1,9101,9102,9986,9987,9988,24, CASE WHEN F.EFATURA_SENARYO IN (1,3,4) THEN 33 "
                                       "WHEN F.EFATURA_SENARYO=2 THEN -1 ELSE -1 END ,54,60,61");
    // With scenario 1, state 33 is in the list, so mode 3 finds the invoice; with scenario 2 the
    // entry becomes -1 and mode 2 finds it. A NULL state counts as 0 and falls under mode 2. A
    // NULL inside the list would keep NOT IN from ever being true, and mode 2 would return no
    // rows.
    return QStringLiteral("AND F.EFATURA_DURUM=2 AND COALESCE(F.EFATURA_GIB_DURUM,0) %1 IN(%2) ")
        .arg(Mod == 2 ? QStringLiteral("NOT") : QString(), son);
}

// Sends the invoices one after another. A failure is recorded and the run goes on, and Son ends up
// holding the result of the last one.
TGonderimCalismasi EFaturalariGonder(TEStatetSender_Lumora& Gonderici, const QList<qint64>& FaturaKodlari) {
    TGonderimCalismasi c;
    for (qint64 kod : FaturaKodlari) {
        TSendStatus s;
        QString no;
        try {
            s = Gonderici.SendInovice(kod);
        } catch (const std::exception& e) {
            s = durum(false, QString::fromUtf8(e.what()), htGonderimHatasi);
        }
        if (TZtAdConnection* b = Gonderici.Baglanti()) {
            try {
                no = b->scalar(QStringLiteral("SELECT FATURA_NO FROM FATURA WHERE BLFTKODU=?"), {kod}).toString();
                // The commit comes after each invoice, sent or not, so a later failure does not
                // undo what is already done on this connection.
                b->Transaction().commitRetaining();
            } catch (const std::exception&) {
                no.clear();
            }
        }
        // The error line starts with the invoice number, or with the key if the number could not
        // be read, as in "125: " followed by the message.
        if (s.Sonuc) ++c.Gonderilen;
        else c.Hatalar << (no.isEmpty() ? QString::number(kod) : no) + QStringLiteral(": ") + s.Mesaj;
        c.Son = s;
    }
    return c;
}

// Has to run before the invoice form offers sending, since it fills the hook. The function
// captures nothing and reads the selected company, year and connections at the moment of the call,
// so a later change of company is picked up.
void EFaturaGonderimKaydet() {
    // the invoice form's send offer: that invoice, by its key, through a sender of its own
    FaturaEBelge.Gonder = [](const QString& FaturaNo, qint64 FaturaKodu) {
        auto* genel = dynamic_cast<TZtTessaroGenelCmp*>(ZtGenel1);
        // Without the general object or the two data modules there is nothing to send with, and
        // the hook returns without a message.
        if (!genel || !D_Genel || !D_Sirket) return;
        TEStatetSender_Lumora g;
        if (!g.SetComponent(QStringLiteral("LUMORA"), qint64(SeciliSirketKodu), SeciliCalismaYili, *genel,
                            D_Sirket->Sirket_DB, D_Genel->Lumora_DB)) {
            genel->MesajBilgi(g.KurulumHatasi);
            return;
        }
        const TSendStatus s = g.SendInovice(FaturaKodu);
        if (s.Sonuc) {
            QString m = FaturaNo + T(" numaralı fatura gönderildi.");
            // A successful sending can still carry a note, such as a PDF that is not ready yet,
            // and it is shown under the confirmation.
            if (!s.Mesaj.isEmpty()) m += kCRLF + s.Mesaj;
            genel->MesajBilgi(m);
        } else if (!s.Mesaj.isEmpty()) {
            genel->MesajBilgi(FaturaNo + T(" numaralı fatura gönderilemedi.") + kCRLF + s.Mesaj);
        }
    };
}
