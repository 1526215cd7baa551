// The invoice (header, lines, VAT rows, rates, account, company) into the
// builder's UBL-TR model: ExportXML and UBLDoldur with the line and tax step.
#include "edocument/ZtEFatura_LumoraU.h"

#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "core/util/SayiYazi.h"
#include "documents/common/BelgeRutin.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/Transaction.h"
#include "shell/generaldata/XMLKodListesi.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <stdexcept>

namespace {

using Tutar = long double;

// The readers below fetch columns through this lookup. A null dataset, a closed one or an absent
// column gives a null pointer, so a column that a query does not select reads as empty or 0
// instead of failing.
db::Field* alan(db::DataSet* d, const char* n) {
    return d && d->active() ? d->findField(QLatin1StringView(n)) : nullptr;
}
// The emptiness test comes before the read because a field of a dataset without rows has no
// current record to take text from.
QString metin(db::DataSet* d, const char* n) {
    db::Field* f = alan(d, n);
    return f && !d->isEmpty() ? f->asString() : QString();
}
// Null, no row and no column all become 0, so a caller cannot tell a missing amount from a stored
// zero.
Tutar sayi(db::DataSet* d, const char* n) {
    db::Field* f = alan(d, n);
    return f && !d->isEmpty() && !f->isNull() ? Tutar(f->asFloat()) : 0;
}
// The text is tried first and the floating-point value is the fallback, so a column holding "2"
// gives 2 directly, while a numeric column whose text is "2.75" goes through asFloat and is cut to
// 2, not rounded.
int tam(db::DataSet* d, const char* n) {
    db::Field* f = alan(d, n);
    if (!f || d->isEmpty() || f->isNull()) return 0;
    bool ok = false;
    const int v = f->asString().trimmed().toInt(&ok);
    return ok ? v : int(f->asFloat());
}
// A missing or invalid date comes back as 0, which is why callers test for a date with "> 0".
TDateTime tarih(db::DataSet* d, const char* n) {
    db::Field* f = alan(d, n);
    if (!f || d->isEmpty() || f->isNull()) return 0;
    const QDateTime t = f->asDateTime();
    return t.isValid() ? UblDate(t) : 0;
}
// Default rounding of document amounts: two decimals unless the caller passes a precision of the
// run.
Tutar R(Tutar v, int n = 2) { return SayiYuvarla(v, n, sydOtomatik); }

// A query of the sender's is reopened on its keys; a working set stays as it is.
void yenidenAc(db::DataSet* d, const QVariantList& degerler) {
    // A null pointer fails the cast as well, so optional datasets can be passed without a test of
    // their own.
    auto* q = dynamic_cast<db::SqlQuery*>(d);
    if (!q) return;
    q->close();
    db::Params& ps = q->params();
    // Values are bound by position, not by name, so the order of the list at the call must match
    // the order of the parameters in the query. Surplus values on either side are left out.
    for (int i = 0; i < degerler.size() && i < ps.count(); ++i) ps[i].setValue(degerler[i]);
    q->open();
}

// The engine's kinds of invoice by meaning (0 domestic sale ... 5 purchase return).
TFaturaTuru faturaTuru(int FatDurum) {
    switch (FatDurum) {
    case 0: return ftYurtIciSatis;
    case 1: return ftYurtIciIade;
    case 2: return ftYurtDisiSatis;
    case 3: return ftYurtDisiIade;
    case 4: return ftAlis;
    case 5: return ftAlisIade;
    default: return ftNull;
    }
}

QString U8(const char* s) { return QString::fromUtf8(s); }
// Reads the current row without the checks of metin. The separate name is needed in opsiyonelEkle,
// where a parameter called metin hides the function.
QString metin_(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1StringView(n)).asString(); }

} // namespace

// A setting that is null, absent or without a row reads as 0, so options compared with 1 are off
// by default.
int TZtEFatura_Lumora::AyarInt(const char* AKolon) { return tam(FAyarQ.get(), AKolon); }

// Has to run before amounts are rounded or formatted, because the precisions it sets are used for
// rates, unit prices, notes and balances. UBLDoldur therefore calls it in its preparation step.
void TZtEFatura_Lumora::HassasiyetleriAl() {
    auto bir = [this](const char* kolon, QString& ds, QString& ed, qint16& ondalik) {
        db::Field* f = alan(FWAyarQ.get(), kolon);
        // A setting that is not filled in leaves the mask and the number of decimals as they were.
        if (!f || FWAyarQ->isEmpty() || f->isNull()) return;
        TZtGenelCmp::HassasiyetBul(ds, ed, ondalik, tam(FWAyarQ.get(), kolon));
    };
    bir("PRBRHASSAS", KPBHASds, KPBHASed, KPBOndalik);
    bir("DVZHASSAS", DVZHASds, DVZHASed, DVZOndalik);
    bir("KUR_HASS", KurHasDs, KurHasEd, KurOndalik);
    bir("STOKFIYAT_HAS", StBrFyHasDs, StBrFyHasEd, StBrFyOndalik);
}

// Walks the country rows and compares names in upper case; the code is taken from ACIKLAMA. An
// unknown country gives an empty text, which the customer check treats as not being "TR". FUlkeQ
// exists only while ExportXML runs, so it must not be called outside of it.
QString TZtEFatura_Lumora::GetUlkeKodu(const QString& AUlke) {
    const QString u = TZtGenelCmp::ZtUpperCase(AUlke);
    for (FUlkeQ->first(); !FUlkeQ->eof(); FUlkeQ->next())
        if (TZtGenelCmp::ZtUpperCase(metin(FUlkeQ.get(), "GRUP_ADI")) == u) return metin(FUlkeQ.get(), "ACIKLAMA");
    return {};
}

// Reads the row FDovizQ stands on and does not search. Real mode places that row in ExportXML; in
// a check the position is the one the caller left.
QString TZtEFatura_Lumora::GetDovizKodu() {
    if (!FDovizQ) return QStringLiteral("DV");
    return metin(FDovizQ, "DOVIZ");
}

int TZtEFatura_Lumora::GetSenaryo() { return tam(FFaturaQ, "EFATURA_SENARYO"); }

// Both conditions are needed: an invoice with currency amounts (DVZKUL 1) is still written in
// local currency unless EFATURA_HESAP is 2. The answer decides, for header, lines and taxes alike,
// which column of each local and currency pair is read.
bool TZtEFatura_Lumora::DovizliFatura() {
    return tam(FFaturaQ, "DVZKUL") == 1 && tam(FFaturaQ, "EFATURA_HESAP") == 2;
}

// A blank unit counts as "Adet". A unit without a definition gives an empty code, and the code NIU
// is replaced by C62. Like the country lookup it needs the query that ExportXML opens.
QString TZtEFatura_Lumora::GetBirimKodu(const QString& ABirim) {
    const QString b = TZtGenelCmp::ZtUpperCase(ABirim.trimmed().isEmpty() ? QStringLiteral("Adet") : ABirim);
    QString kod;
    for (FBirimQ->first(); !FBirimQ->eof(); FBirimQ->next())
        if (TZtGenelCmp::ZtUpperCase(metin(FBirimQ.get(), "BIRIMI")) == b) {
            kod = metin(FBirimQ.get(), "INT_BIRIM_KODU");
            break;
        }
    return kod == QLatin1String("NIU") ? QStringLiteral("C62") : kod;
}

// One switch chooses the source of the customer's data: the copy stored on the invoice or the
// account card. Both column names are passed because the two tables name some columns differently,
// such as VERGI_DR and VERGI_DAIRE.
QString TZtEFatura_Lumora::AliciBilgisi(const char* CariKolon, const char* FaturaKolon) {
    return AyarInt("FATURADAN_BILGI_AL") == 1 ? metin(FFaturaQ, FaturaKolon) : metin(FCariQ, CariKolon);
}

// Puts the rate dataset on the invoice's currency. Code that reads DVZ_SATIS calls this first,
// since the dataset may hold other currencies and its position is shared.
void TZtEFatura_Lumora::kurSatirinaGit() {
    if (FFatKurQ && FFatKurQ->active())
        FFatKurQ->locate(QStringLiteral("DVZBRM"), QVariant(metin(FFaturaQ, "DVZBRM")));
}

// ---- ExportXML ----

void TZtEFatura_Lumora::ExportXML(db::DataSet* aSirket_Q, db::DataSet* aFatura_Q, db::DataSet* aFaturaHr_Q,
                                  db::DataSet* aKDV_Q, db::DataSet* aCari_Q, db::DataSet* aDisModul_Q,
                                  db::DataSet* aDovizQ, db::DataSet* aFatKurQ, db::DataSet* aETevkifatIadeQ,
                                  TEFaturaXMLType aXMLType) {
    // The datasets are kept as plain pointers and stay the caller's. They must outlive the call,
    // and their cursors are moved by it.
    FSirketQ = aSirket_Q;
    FFaturaQ = aFatura_Q;
    FFaturaHrQ = aFaturaHr_Q;
    FKDVQ = aKDV_Q;
    FCariQ = aCari_Q;
    FDisModulQ = aDisModul_Q;
    FDovizQ = aDovizQ;
    FFatKurQ = aFatKurQ;
    FETevkifatIadeQ = aETevkifatIadeQ;
    FXMLType = aXMLType;
    // Cleared first, so that a run that stops early does not leave the GUID of the previous
    // invoice behind.
    GUID.clear();
    // Without a component from the caller the global one is used and remembered, because the notes
    // step calls ZtGenel directly.
    TZtGenelCmp& genel = ZtGenel ? *ZtGenel : *ZtGenel1;
    if (!ZtGenel) ZtGenel = &genel;
    if (!FLumora_DB) throw std::runtime_error("e-Belge: veritabanı bağlantısı yok");
    {
        // Both code lists are loaded before the model is filled: withholding names are looked up
        // in FTevkifatT and exemption reasons in FIstisnaT while the lines are written.
        QDomDocument belge;
        XMLKodListesiYukle(genel, belge, KodListesi(), QStringLiteral("ERP_kismiTevkifatUygulananIslemTurleri"),
                           QStringLiteral("kodlar"), FTevkifatT);
        XMLKodListesiYukle(genel, belge, KodListesi(), QStringLiteral("ERP_tumIstisnalar"), QStringLiteral("kodlar"),
                           FIstisnaT);
    }
    ZtUBL->Temizle();
    ZtUBL->SetComponent(KodListesi(), 0, IntegratorType());

    auto sorgu = [this](const QString& sql) {
        auto q = std::make_unique<TZtAdQuery>(*FLumora_DB);
        q->setSql(sql);
        return q;
    };
    FAyarQ = sorgu(QStringLiteral("SELECT * FROM EFATURA_AYAR"));
    FUlkeQ = sorgu(QStringLiteral("SELECT * FROM GRUP WHERE MODUL='ULKE'"));
    FBirimQ = sorgu(QStringLiteral("SELECT * FROM STOK_BIRIM_TANIM"));
    FWAyarQ = sorgu(QStringLiteral("SELECT * FROM AYAR"));
    // This query is only prepared here. Its parameter is the stock key of a line, so SatirNotu
    // sets it and opens it for each line.
    FStockQ = sorgu(QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU=:P1"));
    // Releases the working queries and lists on the way out. A destructor does it because the
    // function has several early returns and can also leave by an exception. After that FUlkeQ and
    // FBirimQ are null.
    struct Birak {
        TZtEFatura_Lumora& c;
        ~Birak() {
            c.FAyarQ.reset();
            c.FUlkeQ.reset();
            c.FBirimQ.reset();
            c.FWAyarQ.reset();
            c.FStockQ.reset();
            c.FIstisnaList.clear();
            c.FTevkifatList.clear();
        }
    } birak{*this};
    for (TZtAdQuery* q : {FAyarQ.get(), FUlkeQ.get(), FBirimQ.get(), FWAyarQ.get()}) q->open();

    // A check works on the datasets as the user has them, including unsaved values, and writes
    // neither a GUID nor a file. Real mode goes back to the stored rows instead.
    if (FXMLType == efxmlCheck) {
        if (FFaturaQ->state() == db::DataSetState::Insert) {
            // A new invoice is filled twice. The first pass only finds out whether the builder
            // reports ecIstisnaFaturasi; if so the type on the record becomes ISTISNA, and the
            // second pass below then reads that new type.
            UBLDoldur();
            ZtUBL->XMLHazirla();
            if (ZtUBL->FindError(ecIstisnaFaturasi))
                FFaturaQ->fieldByName(QStringLiteral("EFATURA_TIPI")).setValue(QStringLiteral("ISTISNA"));
            ZtUBL->Temizle();
        }
        // No GUID is taken from the database for a check; the model gets a dot as its UUID.
        GUID = QStringLiteral(".");
        UBLDoldur();
    } else {
        const QVariant fk = FFaturaQ->fieldByName(QStringLiteral("BLFTKODU")).value();
        // The reopened sets depend on the invoice record alone: the account on BLCRKODU, lines,
        // VAT rows and returned invoices on BLFTKODU, and the rates on BLFTKODU followed by the
        // currency.
        yenidenAc(FCariQ, {FFaturaQ->fieldByName(QStringLiteral("BLCRKODU")).value()});
        yenidenAc(FFaturaHrQ, {fk});
        yenidenAc(FKDVQ, {fk});
        yenidenAc(FETevkifatIadeQ, {fk});
        yenidenAc(FFatKurQ, {fk, FFaturaQ->fieldByName(QStringLiteral("DVZBRM")).value()});
        if (FDovizQ) {
            const QString simge = metin(FFaturaQ, "DVZBRM");
            // The search must stand first in the condition, because it also places the row
            // GetDovizKodu reads later. A currency that is not found matters only when the
            // document is issued in it; a local-currency invoice goes on.
            if (!FDovizQ->locate(QStringLiteral("SIMGE"), QVariant(simge)) && DovizliFatura()) {
                ZtUBL->ErrorList() << U8("Fatura - Döviz birimi döviz tanımlarında bulunamadı: %1").arg(simge);
                return;
            }
        }
        // The lines are read completely before the commit below.
        if (FFaturaHrQ) FFaturaHrQ->fetchAll();
        // the GUID is committed before the text leaves: a resend carries the same one
        db::Transaction& t = FLumora_DB->Transaction();
        GUID = BelgeGUIDAl(*FLumora_DB, t, QStringLiteral("FATURA"), qint64(fk.toDouble()), QStringLiteral("EFATURA_GUID"));
        t.commitRetaining();
        UBLDoldur();
        // Findings end real mode here, before any text is prepared. The GUID is already committed
        // by then, so the next attempt for this invoice finds the same one.
        if (!ZtUBL->ErrorList().isEmpty()) return;
    }
    if (!metin(FCariQ, "TC_KIMLIK_NO").trimmed().isEmpty() && !metin(FCariQ, "VERGI_NO").trimmed().isEmpty())
        ZtUBL->ErrorList() << U8("e-Fatura kullanılırken \"Vergi No\" ve \"T.C. Kimlik No\" aynı anda girilmiş cari kart "
                                 "kullanamazsınız.");
    ZtUBL->XMLHazirla();
    if (FXMLType == efxmlReal) {
        // written beside the old one and put in its place whole
        const QString hedef = XMLDosyasi();
        QDir().mkpath(QFileInfo(hedef).absolutePath());
        // The temporary file lies in the same folder as the target, so putting it in place is a
        // rename and not a copy.
        const QString gecici = hedef + QStringLiteral(".tmp");
        QFile f(gecici);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error(U8("Dosya yazılamadı: %1").arg(gecici).toStdString());
        // The file starts with the UTF-8 byte order mark and its lines are parted by CR LF, with
        // none after the last line.
        QByteArray b("\xEF\xBB\xBF");
        b += ZtUBL->XMLList().join(QStringLiteral("\r\n")).toUtf8();
        // A short write, such as on a full disk, shows up as a smaller count or a failed flush.
        // Both are tested before the existing file is touched.
        const bool tamam = f.write(b) == b.size() && f.flush();
        f.close();
        // QFile::rename does not overwrite, so the old file has to be removed first. The order of
        // the conditions matters: a failed write stops the chain before the removal.
        if (!tamam || (QFile::exists(hedef) && !QFile::remove(hedef)) || !QFile::rename(gecici, hedef)) {
            QFile::remove(gecici);
            throw std::runtime_error(U8("Dosya yazılamadı: %1").arg(hedef).toStdString());
        }
    }
}

// ---- UBLDoldur ----

void TZtEFatura_Lumora::UBLDoldur() {
    db::DataSet* fa = FFaturaQ;
    TFatura& F = *ZtUBL->Fatura();
    // A: preparation
    FOTVMatrah = FOTVPercent = 0;
    // These start from nothing in each pass, because a check of a new invoice runs this method
    // twice and the exemption bases would otherwise be counted double.
    FIstisnaList.clear();
    FTevkifatList.clear();
    HassasiyetleriAl();
    if (IntegratorType() == IT_IZIBIZ) ZtUBL->ImzaliyacakFirmaVKN = QStringLiteral("4840847211");
    const bool dvz = DovizliFatura();

    // B: header
    F.UUID = GUID;
    F.EFATURA_TURU = quint8(tam(fa, "EFATURA_TURU"));
    F.EFATURA_TIPI = EFaturaTipiBul(metin(fa, "EFATURA_TIPI"));
    F.EFATURA_GONDERIM_TURU = quint8(tam(fa, "EFATURA_GONDTIPI"));
    F.VADE_TARIHI = tarih(fa, "VADE");
    F.ODEME_TURU_DIGER = metin(fa, "EFATURA_ODEME_TURU_DIGER");
    F.ODEME_ARACI_FIRMA = metin(fa, "EFATURA_ARACI_FIRMA");
    F.SENARYO = quint8(GetSenaryo());
    F.FATURA_NO = metin(fa, "FATURA_NO");
    {
        TDateTime t = tarih(fa, "TARIHI");
        // The date and the time of day are stored in two columns. Whatever time TARIHI carries is
        // dropped by floor and SAATI is added as a fraction of a day: 12:00 is 43200000 ms,
        // divided by 86400000 gives 0.5. Without a valid time the date stays as read.
        if (db::Field* s = alan(fa, "SAATI"); s && !s->isNull()) {
            const QTime z = s->value().toTime();
            if (z.isValid()) t = std::floor(t) + z.msecsSinceStartOfDay() / 86400000.0;
        }
        F.FATURA_TARIHI = t;
    }
    F.FATURA_DURUMU = faturaTuru(tam(fa, "FATDURUM"));
    // Both currencies start as TRY. Only the target currency is changed further down, and only for
    // an invoice issued in foreign currency.
    F.KENDI_PARABIRIMI_KODU = F.HEDEF_PARABIRIMI_KODU = QStringLiteral("TRY");
    F.ETICARET = tam(fa, "EFATURA_ETICARET") == 1;
    F.SABLONKODU = metin(fa, "EFATURA_SABLONKODU");
    F.BANKA_HESAP1 = metin(FSirketQ, "BANKA1");
    F.BANKA_HESAP2 = metin(FSirketQ, "BANKA2");
    F.BANKA_HESAP3 = metin(FSirketQ, "BANKA3");
    F.SGK_FATURA_TIPI = metin(fa, "EFATURA_SGK_FATURA_TIPI");
    F.SGK_MKL_KODU = metin(fa, "EFATURA_SGK_MKL_KODU");
    F.SGK_MKL_ADI = metin(fa, "EFATURA_SGK_MKL_ADI");
    F.SGK_DOSYA_NO = metin(fa, "EFATURA_SGK_DOSYA_NO");
    F.SGK_DONEM_BSL = tarih(fa, "EFATURA_SGK_DONEM_BSL");
    F.SGK_DONEM_BTS = tarih(fa, "EFATURA_SGK_DONEM_BTS");
    // An empty payment type leaves the model's own value in place; a text that is not a number
    // becomes 0.
    if (db::Field* o = alan(fa, "EFATURA_ODEME_TURU"); o && !o->isNull() && !o->asString().trimmed().isEmpty())
        F.ODEME_TURU = quint8(o->asString().trimmed().toInt());
    // a producer receipt carries no income-tax stoppage entry
    if (F.EFATURA_TURU == 3) F.EMUH_GVSTOPAJ_BOS = true;

    // C: the display template, its stored bytes in Base64
    {
        // E-archive invoices (type 2) have a template column of their own; the other types share
        // EFATURA_SABLON.
        const char* kolon = F.EFATURA_TURU == 2 ? "EFATURA_SABLON_EARSIV" : "EFATURA_SABLON";
        db::Field* s = alan(FAyarQ.get(), kolon);
        const QByteArray b = s && !FAyarQ->isEmpty() && !s->isNull() ? s->asBytes() : QByteArray();
        // Trimming only decides whether there is a template at all. What is encoded are the
        // untrimmed bytes, read as bytes so that no text conversion alters them.
        if (!b.trimmed().isEmpty()) {
            TEkBelge& e = *F.EK_BELGELER.add();
            e.ID = F.UUID;
            e.IssueDate = F.FATURA_TARIHI;
            e.Value = QString::fromLatin1(b.toBase64());
            e.FileName = QStringLiteral("%1.xslt").arg(F.FATURA_NO);
            e.MimeCode = QStringLiteral("application/xml");
            e.EncodingCode = QStringLiteral("Base64");
            e.CharacterSetCode = QStringLiteral("UTF-8");
            e.BelgeTuru = QStringLiteral("XSLT");
            F.XSLT_YUKLENDI = true;
        }
    }

    // D: currency
    if (dvz) {
        // The rate row must be current before the rate is read just below.
        kurSatirinaGit();
        F.DOVIZ_KULLAN = true;
        F.HEDEF_PARABIRIMI_KODU = GetDovizKodu();
        // The rate takes the precision from the settings but at most six decimals: a setting of 4
        // gives 4, a setting of 8 gives 6.
        F.DOVIZ_KURU = R(sayi(FFatKurQ, "DVZ_SATIS"), qMin<int>(KurOndalik, 6));
    }

    // Stands after the header step because the notes read VADE_TARIHI and ETICARET from the model,
    // not from the dataset.
    NotlariDoldur(F);

    // F: internet sale of an e-archive invoice
    if (tam(fa, "EFATURA_TURU") == 2 && F.ETICARET) {
        F.WEB_URL = metin(fa, "EFATURA_SITE_ADI");
        F.ODEME_ARACI_FIRMA = metin(fa, "EFATURA_ARACI_FIRMA");
        F.TASIYICI_FIRMA_ADI = metin(fa, "EFATURA_TFIRMA_ADI");
        F.TASIYICI_FIRMA_VKN = metin(fa, "EFATURA_TFIRMA_VKN");
    }
    // G: the dispatch note
    if (!metin(fa, "IRS_NO").isEmpty() && AyarInt("DISMODUL_BILG_GONDER") == 1) {
        TDisModul& d = *F.DIS_MODUL.add();
        d.MODUL_TURU = DMT_Irsaliye;
        d.EVRAK_NO = metin(fa, "IRS_NO");
        d.TARIHI = tarih(fa, "IRS_TARIHI");
    }
    // H: the invoices a return returns
    if (F.EFATURA_TIPI == EFT_Iade && FETevkifatIadeQ) {
        if (FXMLType == efxmlReal) yenidenAc(FETevkifatIadeQ, {fa->fieldByName(QStringLiteral("BLFTKODU")).value()});
        if (FETevkifatIadeQ->active())
            for (FETevkifatIadeQ->first(); !FETevkifatIadeQ->eof(); FETevkifatIadeQ->next()) {
                TTevkifatIade& t = *F.TEVKIFAT_IADE.add();
                t.EVRAK_NO = metin(FETevkifatIadeQ, "EVRAK_NO");
                t.TARIHI = tarih(FETevkifatIadeQ, "TARIHI");
            }
    }
    // I: lines and taxes
    SatirlariDoldur();

    // J: supplier
    {
        TKisi& G = F.GONDEREN;
        db::DataSet* s = FSirketQ;
        G.WEBURL = metin(s, "WEB");
        G.VERGI_NO = metin(s, "VERGINUMARASI");
        G.VERGI_DAIRESI = metin(s, "VERGIDAIRESI");
        G.TC_NO = metin(s, "TCKIMLIK");
        G.TICARI_UNVANI = metin(s, "TICARIUNVAN");
        G.ADI = TZtGenelCmp::AdSoyadAyir(metin(s, "YETKILI"), 1);
        G.SOYADI = TZtGenelCmp::AdSoyadAyir(metin(s, "YETKILI"), 2);
        G.ILI = metin(s, "ILI");
        G.ILCESI = metin(s, "ILCESI");
        G.TELEFON = metin(s, "TEL1");
        G.FAX = metin(s, "FAX");
        G.E_MAIL = metin(s, "EMAIL");
        G.CADDE_SOKAK = metin(s, "ADR_CADDE");
        G.ICKAPI_NO = metin(s, "ADR_KAPI_NO");
        G.DIS_KAPI_NO = metin(s, "ADR_BINA_NO");
        G.POSTA_KODU = metin(s, "POSTA_KODU");
        G.BINA_ADI = metin(s, "ADR_BINA_ADI");
        G.KOY = metin(s, "ADR_KOY");
        G.MAHALLE = metin(s, "ADR_MAHALLE");
        G.BLOK_ADI = metin(s, "ADR_BLOK_ADI");
        G.MERSIS_NO = metin(s, "MERSIS_NO");
        G.TICARI_SICIL_NO = metin(s, "TICARI_SICIL_NO");
    }
    // K: customer
    {
        TKisi& A = F.ALICI;
        // The tax number comes first and the personal identity number only when it is empty. With
        // data taken from the invoice both calls read the same column, since the invoice has one
        // field for either number.
        QString vkn = AliciBilgisi("VERGI_NO", "VERGI_NO");
        if (vkn.isEmpty()) vkn = AliciBilgisi("TC_KIMLIK_NO", "VERGI_NO");
        // A country that is not defined yields an empty code and so also lands here, even for a
        // domestic customer; the message therefore mentions the country definitions.
        if (GetUlkeKodu(AliciBilgisi("ULKESI_1", "ULKESI")) != QLatin1String("TR") && vkn != QLatin1String("2222222222"))
            ZtUBL->ErrorList() << U8("Yurt dışı firmalarında vergi numarası \"2222222222\" olmalıdır! (Ülke tanımları "
                                     "yapılmalıdır.)");
        if (metin(fa, "EFATURA_TIPI") == QLatin1String("SGK") && vkn != QLatin1String("7750409379"))
            ZtUBL->ErrorList() << U8("SGK ya kesilecek E-Faturalarda vergi numarası \"7750409379\" olmalıdı!.");
        QString ad, soyad;
        if (AyarInt("FATURADAN_BILGI_AL") == 1) {
            ad = TZtGenelCmp::AdSoyadAyir(metin(fa, "ADISOYADI"), 1);
            soyad = TZtGenelCmp::AdSoyadAyir(metin(fa, "ADISOYADI"), 2);
            // The invoice keeps both kinds of number in one column, so the length decides: a
            // 10-digit value goes to VERGI_NO, one of 11 digits to TC_NO.
            const QString v = metin(fa, "VERGI_NO");
            (v.size() < 11 ? A.VERGI_NO : A.TC_NO) = v;
        } else {
            // The split address fields, the web address and the two separate numbers are filled
            // from the card in this branch only. When the invoice is the source they keep the
            // model's initial values.
            db::DataSet* c = FCariQ;
            ad = metin(c, "ADI");
            soyad = metin(c, "SOYADI");
            A.VERGI_NO = metin(c, "VERGI_NO");
            A.TC_NO = metin(c, "TC_KIMLIK_NO");
            A.WEBURL = metin(c, "WEB");
            A.BINA_ADI = metin(c, "EFATURA_ADR_BINAADI");
            A.POSTA_KODU = metin(c, "EFATURA_ADR_PKODU");
            A.KOY = metin(c, "EFATURA_ADR_KOY");
            A.MAHALLE = metin(c, "EFATURA_ADR_MAHALLE");
            A.BLOK_ADI = metin(c, "EFATURA_ADR_BLOKADI");
            A.ADRES_ID = metin(c, "EFATURA_ADR_ID");
            A.ICKAPI_NO = metin(c, "EFATURA_ADR_ICNO");
        }
        A.VERGI_DAIRESI = AliciBilgisi("VERGI_DR", "VERGI_DAIRE");
        A.ULKESI = AliciBilgisi("ULKESI_1", "ULKESI");
        A.TICARI_UNVANI = AliciBilgisi("UNVANI", "UNVANI");
        A.TELEFON = AliciBilgisi("TEL1", "TEL1");
        A.FAX = AliciBilgisi("FAX", "FAX");
        A.E_MAIL = AliciBilgisi("EMAIL", "E_MAIL");
        A.ILI = AliciBilgisi("IL1", "IL1");
        A.ILCESI = AliciBilgisi("ILCE1", "ILCE1");
        // With this option the title replaces the person's name, cut into two parts of up to 50
        // characters: 70 characters give 50 and 20, anything beyond 100 is dropped. A title that
        // fits the first part leaves a dot as surname, so the surname is not empty.
        if (AyarInt("EKLE_SAHISFRM_UNVAN") == 1) {
            const QString u = AliciBilgisi("UNVANI", "UNVANI");
            A.ADI = u.left(50);
            A.SOYADI = u.size() > 50 ? u.mid(50, 50) : QStringLiteral(".");
        } else {
            A.ADI = ad;
            A.SOYADI = soyad;
        }
        // Without the open address option the street comes from the account card, even when the
        // other customer data is taken from the invoice.
        A.CADDE_SOKAK = AyarInt("EKLE_ACIK_ADRES") == 1 ? AliciBilgisi("ADRES1", "ADRES1")
                                                          : metin(FCariQ, "EFATURA_ADR_CADDE");
    }
    // L: public institution
    if (tam(FCariQ, "KAMU_KURUMU") == 1) {
        // A public institution needs two things, each reported on its own: the tax number of the
        // spending unit, and at least one of the company's three bank accounts.
        if (metin(fa, "EFATURA_HBIRIMI_VERGINO").trimmed().isEmpty())
            ZtUBL->ErrorList() << U8("Kamu kurumlarına kesilen faturalarda harcama birimi vergi numarası girişi zorunludur.");
        if ((F.BANKA_HESAP1 + F.BANKA_HESAP2 + F.BANKA_HESAP3).trimmed().isEmpty())
            ZtUBL->ErrorList() << U8("Kamu kurumlarına kesilen faturalarda banka hesap bilgileri zorunludur. Şirket "
                                     "işlemleri üzerinden \"Özel Bilgiler\" sekmesinden giriş yapabilirsiniz.");
    }
    F.KAMU_KURUMU = tam(FCariQ, "KAMU_KURUMU") == 1;
    F.HARCAMA_BIRIMI_VKN = metin(fa, "EFATURA_HBIRIMI_VERGINO");

    // M: totals
    TToplamlar& T = F.TOPLAMLAR;
    // Reads the local or the currency column of a header total, by the same decision as the lines,
    // so the totals and the lines stay in one currency.
    auto ikisi = [&](const char* yerel, const char* doviz) { return sayi(fa, dvz ? doviz : yerel); };
    // A free-of-charge export (scenario 3 with EFATURA_BEDELSIZ 1) has nothing to pay. Only this
    // total becomes 0; the other totals keep their amounts.
    T.GenelToplam = GetSenaryo() == 3 && tam(fa, "EFATURA_BEDELSIZ") == 1 ? 0 : R(ikisi("TOPLAM_GENEL", "TOPLAM_DOVIZ"));
    // a negative rounding (VAT-inclusive prices) is written too
    if (sayi(fa, "YUVARLAMA") != 0) T.YuvarlamaToplami = R(ikisi("YUVARLAMA", "YUVARLAMA_DVZ"));
    // Goes back from the payable total to the total with full tax: rounding is taken out and the
    // withheld tax added again. TOPLAM_GENEL 1020 with rounding 0 and withholding 180 gives 1200.
    T.VergiDahilToplam = R(ikisi("TOPLAM_GENEL", "TOPLAM_DOVIZ") - ikisi("YUVARLAMA", "YUVARLAMA_DVZ") +
                           ikisi("TEVKIFAT_TUTARI_KPB", "TEVKIFAT_TUTARI_DVZ"));
    T.AraToplam = R(ikisi("TOPLAM_ARA", "DVZ_TOPARA"));
    // the lines carry their own discounts net: the document's line total is
    // their sum, and its allowance what the footer takes off beyond them
    Tutar satirlar = 0;
    for (const auto& h : ZtUBL->FaturaHareketleri) satirlar += h->TOPLAM_TUTAR;
    // SatirlariDoldur has to run before this, as the sum is taken over the lines it added. Without
    // lines the header's own total is used.
    T.AltToplam = ZtUBL->FaturaHareketleri.empty() ? R(ikisi("TOPLAM", "DVZ_TOPLAM")) : R(satirlar);
    // If the net lines add up to 900 and TOPLAM_ARA is 850, the document discount is 50. When the
    // line discounts already explain everything the difference is 0 and no discount is set, so
    // they are not deducted twice.
    if (sayi(fa, "TOPLAM_ISKONTO") > 0 && R(T.AltToplam - T.AraToplam) > 0) T.IskontoToplami = R(T.AltToplam - T.AraToplam);
}

void TZtEFatura_Lumora::NotlariDoldur(TFatura& F) {
    db::DataSet* fa = FFaturaQ;
    // Notes that can be made from the invoice and the settings are written in a check too; those
    // that need further queries belong to real mode.
    const bool gercek = FXMLType == efxmlReal;
    if (AyarInt("EKLE_ACIKLAMA_2") == 1)
        for (const QString& s : metin(fa, "ACIKLAMA_2").split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
            if (!s.trimmed().isEmpty()) F.NOTLAR << s;
    // The rates become one note, with entries parted by commas. With four decimals an entry looks
    // like USD=A_32.1000|S_32.2000, buying rate first.
    if (gercek && DovizKullan && AyarInt("DOVIZ_KUR_AKTAR") == 1) {
        TZtAdQuery q(*FLumora_DB);
        q.setSql(QStringLiteral("SELECT SIMGE,ALIS,SATIS FROM DOVIZ"));
        q.open();
        QStringList l;
        for (q.first(); !q.eof(); q.next())
            l << QStringLiteral("%1=A_%2|S_%3")
                     .arg(metin(&q, "SIMGE"), QString::number(double(sayi(&q, "ALIS")), 'f', KurOndalik),
                          QString::number(double(sayi(&q, "SATIS")), 'f', KurOndalik));
        if (!l.join(',').trimmed().isEmpty()) F.NOTLAR << QStringLiteral("DVZ_KUR:") + l.join(',');
    }
    if (F.VADE_TARIHI > 0 && !F.ETICARET && AyarInt("VADE_EKLE") == 1)
        F.NOTLAR << QStringLiteral("Fatura Vadesi : ") + fa->fieldByName(QStringLiteral("VADE")).displayText();
    if (tam(fa, "EFATURA_TURU") == 2 && tam(fa, "EFATURA_ETICARET") == 1) {
        F.NOTLAR << U8("Bu satış İnternet üzerinden yapılmıştır.");
        if (tam(fa, "EFATURA_GONDTIPI") == 1) F.NOTLAR << U8("İrsaliye yerine geçer.");
    }
    if (GetSenaryo() == 3 && tam(fa, "EFATURA_BEDELSIZ") == 1)
        F.NOTLAR << U8("İhracat Faturası BEDELSİZ olarak kesilmiştir.");
    // What follows reads stored rows by the invoice key, so a check, whose invoice may not be
    // saved yet, ends here.
    if (!gercek) return;
    // optional fields of the invoice, read afresh
    QString paraSimge;
    {
        TZtAdQuery f(*FLumora_DB), a(*FLumora_DB);
        f.setSql(QStringLiteral("SELECT * FROM FATURA WHERE BLFTKODU=:P1"));
        f.paramByName(QStringLiteral("P1")).setValue(fa->fieldByName(QStringLiteral("BLFTKODU")).value());
        f.open();
        a.setSql(QStringLiteral("SELECT * FROM EFATURA_OPSALAN WHERE MODUL_KODU='FATURA' ORDER BY BLKODU"));
        a.open();
        for (a.first(); !a.eof(); a.next()) {
            const QString ad = metin(&a, "ALAN_ADI");
            // The column name comes from the settings and may not exist in FATURA. The note is
            // then still written, with nothing after the colon, unlike the fields of a line, where
            // only the separator remains.
            db::Field* k = f.findField(ad);
            QString deger;
            if (k && !f.isEmpty()) {
                // The configured precision applies to floating-point columns that hold a value.
                // Everything else keeps its display text, so a null does not turn into 0.00.
                const int h = tam(&a, "HASSASIYET");
                if (k->dataType() == db::FieldType::Float && h > 0 && !k->isNull())
                    deger = QString::number(k->asFloat(), 'f', h);
                else
                    deger = k->displayText();
            }
            F.NOTLAR << metin(&a, "ALAN_ADI_XML") + QLatin1Char(':') + deger;
        }
        paraSimge = FLumora_DB->scalar(QStringLiteral("SELECT PARA_SIMGE FROM AYAR")).toString();
    }
    if (AyarInt("OPS_YAZI_ILE") == 1) {
        QString yazi;
        if (DovizliFatura()) {
            // The amount is rounded before it is put into words, so that the words agree with the
            // rounded figure.
            const Tutar t = R(sayi(fa, "TOPLAM_DOVIZ"), KPBOndalik);
            const QString kc = FLumora_DB->scalar(QStringLiteral("SELECT KCSIMGE FROM DOVIZ WHERE DOVIZ=?"), {GetDovizKodu()})
                                   .toString();
            yazi = ZtGenel->SayiyiYaziyaCevir(t, 2, GetDovizKodu(), kc);
        } else {
            yazi = ZtGenel->SayiyiYaziyaCevir(R(sayi(fa, "TOPLAM_GENEL"), KPBOndalik), 2, paraSimge, QStringLiteral("Kr"));
        }
        F.NOTLAR << QStringLiteral("YAZI_ILE:") + yazi;
    }
    // The account key is passed through qint64 because it is inserted into the SQL text below and
    // must be plain digits there.
    const QString cari = QString::number(qint64(sayi(fa, "BLCRKODU")));
    if (AyarInt("EKLE_CARI_BAKIYE") == 1) {
        // The first row is the local balance without movements that are kept in a foreign
        // currency. Those come from the second part, one row for each currency, so a movement is
        // not counted in both.
        QString sql = QStringLiteral("SELECT 'KPB' HESAP, SUM(SAYIYUVARLA(KPB_BTUT,%1,0)) BTUT, SUM(SAYIYUVARLA(KPB_ATUT,%1,0)) "
                                     "ATUT FROM CARIHR WHERE BLCRKODU=%2 AND (DVZKUL<>1 OR DVZ_HSISLE<>1)")
                          .arg(KPBOndalik)
                          .arg(cari);
        if (DovizKullan)
            sql += QStringLiteral(" UNION ALL SELECT DVZBRM, SUM(SAYIYUVARLA(DVZ_BTUT,%1,0)), SUM(SAYIYUVARLA(DVZ_ATUT,%1,0)) "
                                  "FROM CARIHR WHERE BLCRKODU=%2 AND (DVZKUL=1 AND DVZ_HSISLE=1) GROUP BY DVZBRM")
                       .arg(DVZOndalik)
                       .arg(cari);
        TZtAdQuery q(*FLumora_DB);
        q.setSql(sql);
        q.open();
        QString t;
        for (q.first(); !q.eof(); q.next()) {
            const Tutar b = sayi(&q, "BTUT"), a = sayi(&q, "ATUT");
            // An account that is even after rounding is left out. Otherwise the note shows the
            // absolute difference, so debit 1500 and credit 500 appear as 1000, followed by the
            // result of BorcAlacakHesapla for the pair.
            if (R(b, KPBOndalik) == R(a, KPBOndalik)) continue;
            const QString hesap = metin(&q, "HESAP");
            t += QStringLiteral("; ") + db::formatFloat(KPBHASds, double(R(std::fabs(double(b - a)), KPBOndalik))) +
                 QLatin1Char(' ') + (hesap == QLatin1String("KPB") ? paraSimge : hesap) + QLatin1Char(' ') +
                 ZtGenel->BorcAlacakHesapla(b, a, KPBOndalik);
        }
        // Each entry was added with a leading "; ", so the first two characters of the whole text
        // are dropped.
        t = t.mid(2);
        if (!t.isEmpty()) F.NOTLAR << QStringLiteral("CARI_BAKIYE:") + t;
    }
    if (AyarInt("KAPALI_FATURA_BILGILERI") == 1) {
        TZtAdQuery q(*FLumora_DB);
        // Finds the account movement the invoice points to with BLCHKODU2. An invoice without such
        // a link returns no row and gets no payment note.
        q.setSql(QStringLiteral("SELECT IS_TURU,KPB_BTUT, KPB_ATUT, DVZBRM, DVZ_BTUT,DVZ_ATUT, KPBDVZ FROM CARIHR WHERE "
                                "BLCHKODU=(SELECT BLCHKODU2 FROM FATURA WHERE BLFTKODU=:P1)"));
        q.paramByName(QStringLiteral("P1")).setValue(fa->fieldByName(QStringLiteral("BLFTKODU")).value());
        q.open();
        QString t;
        for (q.first(); !q.eof(); q.next()) {
            if (!t.trimmed().isEmpty()) t += QStringLiteral(" - ");
            // The two lists are read in parallel: the position of the code in one is the position
            // of its caption in the other. An unknown code gives -1, and the entry then shows the
            // amount alone.
            const qsizetype i = ISTURU_FieldList ? ISTURU_FieldList->indexOf(metin(&q, "IS_TURU")) : -1;
            if (i >= 0 && ISTURU_Items && i < ISTURU_Items->size()) t += ISTURU_Items->at(i);
            // Debit and credit are added so that the amount appears whichever side the movement
            // was booked on.
            if (DovizKullan && tam(&q, "KPBDVZ") != 1 && !metin(&q, "DVZBRM").trimmed().isEmpty())
                t += QStringLiteral(" : ") + QString::number(double(sayi(&q, "DVZ_BTUT") + sayi(&q, "DVZ_ATUT")), 'f', DVZOndalik) +
                     QLatin1Char(' ') + metin(&q, "DVZBRM");
            else
                t += QStringLiteral(" : ") + QString::number(double(sayi(&q, "KPB_BTUT") + sayi(&q, "KPB_ATUT")), 'f', KPBOndalik) +
                     QLatin1Char(' ') + KPBSimge;
        }
        if (!t.trimmed().isEmpty()) F.NOTLAR << QStringLiteral("ODEMELER:") + t;
    }
}

// ---- lines and taxes ----

// The optional fields of a row whose values are not empty, "|" before each
// after the text so far.
static void opsiyonelEkle(TZtAdConnection& c, const QString& modul, db::DataSet& satir, QString& metin) {
    TZtAdQuery a(c);
    a.setSql(QStringLiteral("SELECT * FROM EFATURA_OPSALAN WHERE MODUL_KODU=:P1 ORDER BY BLKODU"));
    a.paramByName(QStringLiteral("P1")).setValue(modul);
    a.open();
    bool ilk = true;
    for (a.first(); !a.eof(); a.next()) {
        // The separator is written before the value is examined, so an empty field still holds its
        // position: values A, empty and C give A||C. Only the very first field of an empty text
        // goes without one.
        if (!ilk || !metin.trimmed().isEmpty()) metin += QLatin1Char('|');
        ilk = false;
        db::Field* k = satir.active() && !satir.isEmpty() ? satir.findField(metin_(a, "ALAN_ADI")) : nullptr;
        if (!k || k->displayText().isEmpty()) continue;
        const int h = a.fieldByName(QStringLiteral("HASSASIYET")).asInteger();
        metin += k->dataType() == db::FieldType::Float && h > 0 ? QString::number(k->asFloat(), 'f', h) : k->displayText();
    }
}

// Builds the note of the current line in a fixed order: fields of the line, fields of the stock
// card, movement descriptions, serial numbers. It runs several queries for each line and relies on
// FFaturaHrQ standing on that line.
QString TZtEFatura_Lumora::SatirNotu() {
    db::DataSet* hr = FFaturaHrQ;
    QString m;
    {
        TZtAdQuery s(*FLumora_DB);
        s.setSql(QStringLiteral("SELECT * FROM FATURAHR WHERE BLFHKODU=:P1"));
        s.paramByName(QStringLiteral("P1")).setValue(hr->fieldByName(QStringLiteral("BLFHKODU")).value());
        s.open();
        opsiyonelEkle(*FLumora_DB, QStringLiteral("FATURAHR"), s, m);
    }
    // Closed and opened again for each line, so the stock fields belong to this line's BLSTKODU
    // and not to the one before.
    FStockQ->close();
    FStockQ->paramByName(QStringLiteral("P1")).setValue(hr->fieldByName(QStringLiteral("BLSTKODU")).value());
    FStockQ->open();
    opsiyonelEkle(*FLumora_DB, QStringLiteral("STOK"), *FStockQ, m);
    // Same rule as in opsiyonelEkle: a separator before each entry, except for the first one when
    // there is no text yet. Each block starts with its own flag.
    auto ayrac = [&m](bool& ilk) {
        if (!ilk || !m.trimmed().isEmpty()) m += QLatin1Char('|');
        ilk = false;
    };
    if (AyarInt("HRK_ACIKLAMA") == 1) {
        TZtAdQuery q(*FLumora_DB);
        q.setSql(QStringLiteral("SELECT ACIKLAMA FROM HRK_ACIKLAMA WHERE BLMDKODU=:P1 AND BLHRKODU=:P2 ORDER BY BLKODU"));
        // The descriptions are keyed by a text made of "FAT_" and the invoice key, and the line is
        // matched by BLSRKODU, whereas the serial numbers below use the numeric invoice key with
        // BLFHKODU.
        q.paramByName(QStringLiteral("P1")).setValue(QStringLiteral("FAT_") + metin(FFaturaQ, "BLFTKODU"));
        q.paramByName(QStringLiteral("P2")).setValue(hr->fieldByName(QStringLiteral("BLSRKODU")).value());
        q.open();
        bool ilk = true;
        for (q.first(); !q.eof(); q.next()) {
            const QString a = q.fieldByName(QStringLiteral("ACIKLAMA")).displayText();
            ayrac(ilk);
            if (!a.trimmed().isEmpty()) m += QStringLiteral("ACKL=") + a;
        }
    }
    if (AyarInt("HRK_SERINO") == 1) {
        TZtAdQuery q(*FLumora_DB);
        q.setSql(QStringLiteral("SELECT * FROM SERINO_FATURA WHERE BLFTKODU=:P1 AND BLFHKODU=:P2 ORDER BY BLKODU"));
        q.paramByName(QStringLiteral("P1")).setValue(FFaturaQ->fieldByName(QStringLiteral("BLFTKODU")).value());
        q.paramByName(QStringLiteral("P2")).setValue(hr->fieldByName(QStringLiteral("BLFHKODU")).value());
        q.open();
        bool ilk = true;
        for (q.first(); !q.eof(); q.next()) {
            ayrac(ilk);
            const QString seri = q.fieldByName(QStringLiteral("SERINO")).displayText();
            if (seri.trimmed().isEmpty()) continue;
            m += QStringLiteral("SERILOT=") + seri + QStringLiteral(",MKT=") + q.fieldByName(QStringLiteral("DONUSUM")).displayText();
            const QString ana = q.fieldByName(QStringLiteral("ANASERINO")).displayText();
            if (!ana.trimmed().isEmpty()) m += QStringLiteral(",ASERILOT=") + ana;
            // 30.12.1899 is day zero of the TDateTime count, so a date stored as 0 is treated as
            // no date and SKT is left out.
            const QDate grn = q.fieldByName(QStringLiteral("GRN_TRH")).asDate();
            if (grn.isValid() && grn > QDate(1899, 12, 30)) m += QStringLiteral(",SKT=") + grn.toString(QStringLiteral("dd.MM.yyyy"));
        }
    }
    return m;
}

// A discount level counts only when the invoice header has it switched on, even if the line
// carries a value for it.
long double TZtEFatura_Lumora::IskontoDegeri(const char* AKullan, const char* ADeger) {
    return tam(FFaturaQ, AKullan) == 1 ? sayi(FFaturaHrQ, ADeger) : 0;
}

// Counts levels by their local amount, so a level that is switched on but has no amount on this
// line does not count.
int TZtEFatura_Lumora::KullanilanIskontoSayisi() {
    int n = 0;
    for (int i = 0; i < 5; ++i)
        if (IskontoDegeri(kIskontoKullan[i], kIskontoTutar[i]) > 0) ++n;
    return n;
}

// A plain sum of the rates. It equals the real discount only when a single level is in use, which
// is why the caller checks KullanilanIskontoSayisi first.
long double TZtEFatura_Lumora::IskontoOranToplami() {
    Tutar t = 0;
    for (int i = 0; i < 5; ++i) t += IskontoDegeri(kIskontoKullan[i], kIskontoOran[i]);
    return t;
}

// Applies the rates one after another, each to what the level before has left: 1000 with 10 and 5
// percent becomes 900 and then 855, not 850. The special discount is an amount and comes off last.
// The result is not rounded; callers round it.
long double TZtEFatura_Lumora::SatirNetTutar(bool AYerel) {
    Tutar t = sayi(FFaturaHrQ, AYerel ? "KPB_ARATUTAR" : "DVZ_ARATUTAR");
    for (int i = 0; i < 5; ++i)
        if (metin(FFaturaQ, kIskontoKullan[i]) == QLatin1String("1")) t -= t * sayi(FFaturaHrQ, kIskontoOran[i]) / 100;
    if (alan(FFaturaQ, "ISKONTO_OZELKUL") && metin(FFaturaQ, "ISKONTO_OZELKUL") == QLatin1String("1"))
        t -= sayi(FFaturaHrQ, AYerel ? "ISKONTO_OZEL" : "DVZ_ISKONTO_OZEL");
    return t;
}

// Adds one tax to a line and, when the line has a known exemption code, also adds its base to
// FIstisnaList, from which the document's exemption rows are made after the last line.
void TZtEFatura_Lumora::SatirVergiEkle(TFaturaHareket& H, TKDV_Grubu AGrup, const QString& AAd, const QString& AKod,
                                       long double ATutar, long double AOran, long double AMatrah, bool AZorunlu) {
    // Taxes without an amount are dropped unless forced. VAT is forced, so a line at rate 0 still
    // carries its VAT entry and has a place for the exemption.
    if (!(ATutar > 0) && !AZorunlu) return;
    TVergi& v = *H.VERGILER.add();
    v.MATRAH = R(AMatrah);
    v.TUTAR = ATutar;
    v.ORAN = AOran;
    v.VERGIADI = AAd;
    v.VERGIKODU = AKod;
    v.KDV_GRUBU = AGrup;
    v.STOK_FIYATI_VAR = sayi(FFaturaHrQ, "KPB_FIYAT") > 0;
    const QString kod = metin(FFaturaHrQ, "ISTISNA_KODU").trimmed();
    // A code that is not in the code list is ignored: the tax stays, without exemption code or
    // reason and without a share in the exemption bases.
    if (kod.isEmpty() || !FIstisnaT.active() || !FIstisnaT.locate(QStringLiteral("kod"), QVariant(kod))) return;
    v.MUHAFIYET_KODU = kod;
    v.MUHAFIYET_NEDENI = FIstisnaT.fieldByName(QStringLiteral("aciklama")).asString();
    // Entries have the form code=amount. The comparison includes the equals sign, so that a code
    // 30 does not match an entry beginning with 301.
    for (QString& s : FIstisnaList)
        if (s.startsWith(kod + QLatin1Char('='))) {
            // A second line with the same code is added to the existing entry: 301=100.00 and a
            // base of 50 give 301=150.00.
            s = kod + QLatin1Char('=') + QString::number(double(s.mid(kod.size() + 1).toDouble() + R(AMatrah)), 'f', 2);
            return;
        }
    FIstisnaList << kod + QLatin1Char('=') + QString::number(double(R(AMatrah)), 'f', 2);
}

// Adds a tax to the document, either to the normal or to the withholding list. The returned
// pointer refers to an entry of the model; it is null when nothing was added.
TVergi* TZtEFatura_Lumora::FaturaVergiEkle(bool ATevkifat, const QString& AAd, const QString& AKod, long double AMatrah,
                                           long double ATutar, long double AOran, const QString& AIstisnaKodu,
                                           const QString& AIstisnaNedeni) {
    // A tax of zero is accepted only together with an exemption code. A VAT row at rate 0 is
    // therefore skipped here and shows up through the exemption list instead.
    if (!(ATutar > 0) && AIstisnaKodu.isEmpty()) return nullptr;
    TFatura& F = *ZtUBL->Fatura();
    TVergi& v = *(ATevkifat ? F.VERGILER_TEVKIFAT : F.VERGILER).add();
    v.KDV_GRUBU = ATevkifat ? KG_Tevkifat : KG_KDV;
    v.MATRAH = R(AMatrah);
    v.TUTAR = ATutar;
    v.ORAN = AOran;
    v.VERGIADI = AAd;
    v.VERGIKODU = AKod;
    v.MUHAFIYET_KODU = AIstisnaKodu;
    v.MUHAFIYET_NEDENI = AIstisnaNedeni;
    return &v;
}

// Runs in two stages. The lines come first and collect the special consumption tax base and rate,
// the exemption bases and the withholding groups; the document's taxes are then written from these
// and from the header and VAT rows, so the stages cannot change places.
void TZtEFatura_Lumora::SatirlariDoldur() {
    TFatura& F = *ZtUBL->Fatura();
    db::DataSet* fa = FFaturaQ;
    db::DataSet* hr = FFaturaHrQ;
    const bool dvz = DovizliFatura();
    auto ikisi = [&](const char* yerel, const char* doviz) { return sayi(hr, dvz ? doviz : yerel); };
    // The withholding is a fraction held in two columns. Both parts must be above 0, which also
    // keeps the later divisions away from a zero denominator.
    const int pay = tam(fa, "TEVKIFAT_ORANI_1"), payda = tam(fa, "TEVKIFAT_ORANI_2");
    const bool tevkifat = pay > 0 && payda > 0;
    const QString tevKodu = metin(fa, "TEVKIFAT_KODU");
    const QString otvKodu = metin(FAyarQ.get(), "VERGIKODU_OTV");
    int sira = 0;
    if (hr && hr->active())
        for (hr->first(); !hr->eof(); hr->next()) {
            TFaturaHareket& H = *ZtUBL->AddFaturaHareket();
            H.STOPAJ = H.VERGI_NEDENI = false;
            H.SIRA = QString::number(++sira);
            H.BLKODU = qint64(sayi(hr, "BLFHKODU"));
            H.BIRIMKODU = GetBirimKodu(metin(hr, "BIRIMI"));
            H.MIKTAR = sayi(hr, "MIKTARI");
            H.STOK_ADI = metin(hr, "CINSI");
            H.STOK_KODU = metin(hr, "STOKKODU");
            H.ISTISNA_KODU = metin(hr, "ISTISNA_KODU");
            H.TOPLAM_TUTAR = R(ikisi("KPB_ARATUTAR", "DVZ_ARATUTAR"));
            // A producer receipt (type 3) gets no discounts and no taxes on its lines, and the
            // method ends after the loop for it.
            if (F.EFATURA_TURU != 3) {
                Tutar D = 0;
                for (int i = 0; i < 5; ++i) D += sayi(hr, dvz ? kIskontoDvzTutar[i] : kIskontoTutar[i]);
                D += ikisi("ISKONTO_OZEL", "DVZ_ISKONTO_OZEL");
                const Tutar net = SatirNetTutar(!dvz);
                if (D > 0) {
                    H.ISKONTO_ACIKLAMA = U8("İndirim");
                    // The rate is written only when one discount level is used, as a fraction: 10
                    // percent is 0.1. With 10 and 5 percent the true rate is 14.5 and the sum 15
                    // would not match the amount, so then the amount stands alone.
                    if (KullanilanIskontoSayisi() == 1 && IskontoOranToplami() > 0)
                        H.ISKONTO_ORANI = IskontoOranToplami() / 100;
                    H.ISKONTO_TUTARI = R(D);
                    H.ARA_TUTAR = R(ikisi("KPB_ARATUTAR", "DVZ_ARATUTAR"));
                    // the line's amount is net of its discounts
                    H.TOPLAM_TUTAR = H.ARA_TUTAR - H.ISKONTO_TUTARI;
                }
                // The VAT base is the larger of the total including special consumption tax and
                // the net amount, so a line whose OTVLI_TOP is 0 falls back to its net amount.
                const Tutar B = std::max(ikisi("OTVLI_TOP", "DVZ_OTVLI_TOP"), net);
                const Tutar otv = R(ikisi("OTV_TUTARI", "DVZ_OTV_TUTARI"));
                // VAT is calculated from the rate and the base, not read from a column: 20 percent
                // of 855 gives 171.00.
                const Tutar V = R(sayi(hr, "KDV_ORANI") * B / 100);
                const Tutar T = otv + V;
                // withholding takes a share of the VAT alone
                const Tutar W = tevkifat ? R(pay * V / payda) : 0;
                // With VAT 200 and a fraction of 9/10 the withheld part is 180, and 20 remains for
                // the line to pay. The withholding entry below uses the VAT of 200 as its base and
                // 90 as its rate.
                H.ODENECEK_TOPLAM_VERGI = R(T - W);
                SatirVergiEkle(H, KG_KDV, U8("ÖTV"), otvKodu, otv, sayi(hr, "OTV_ORAN"), 0, false);
                SatirVergiEkle(H, KG_KDV, QStringLiteral("KDV"), QStringLiteral("0015"), V, sayi(hr, "KDV_ORANI"), B, true);
                if (tevkifat) {
                    const Tutar oran = Tutar(pay) / payda * 100;
                    H.TEVKIFAT_ORANI = pay;
                    SatirVergiEkle(H, KG_Tevkifat, QString(), tevKodu, W, oran, V, false);
                    QString ad;
                    if (FTevkifatT.active() && FTevkifatT.locate(QStringLiteral("kod"), QVariant(tevKodu)))
                        ad = FTevkifatT.fieldByName(QStringLiteral("ad")).asString();
                    TevkifatEkle(tevKodu, ad, oran, R(V), W);
                    H.STOPAJ = true;
                }
            }
            // The unit price has its own precision from the stock price setting, which can be
            // finer than the two decimals of the amounts.
            H.FIYATI = R(ikisi("KDVHR_FIYAT", "DVZ_KDVHR_FIYAT"), StBrFyOndalik);
            // Left out in a check because the note is read from stored rows, with queries for each
            // line.
            if (FXMLType == efxmlReal) H.ACIKLAMA = SatirNotu();
            const QString ik = metin(hr, "ISTISNA_KODU");
            // Set for a line at VAT rate 0 with an exemption code; code 351 is excluded.
            H.VERGI_NEDENI = sayi(hr, "KDV_ORANI") == 0 && !ik.isEmpty() && ik != QLatin1String("351");
            // the line net of its discounts (the engine leaves ISK_ARATUTAR 0 on a line without any)
            if (ikisi("OTV_TUTARI", "DVZ_OTV_TUTARI") > 0) FOTVMatrah += R(SatirNetTutar(!dvz));
            // FOTVPercent holds the common rate while all taxed lines agree and becomes -1 at the
            // first difference. From then on no later rate can match it, so it stays -1, and the
            // document's tax entry is written with rate 0.
            const Tutar otvOran = sayi(hr, "OTV_ORAN");
            if (otvOran > 0) {
                if (FOTVPercent == 0) FOTVPercent = otvOran;
                else if (otvOran != FOTVPercent) FOTVPercent = -1;
            }
        }
    if (F.EFATURA_TURU == 3) return;
    auto baslik = [&](const char* yerel, const char* doviz) { return sayi(fa, dvz ? doviz : yerel); };
    // The document's tax total is taken from the header and not added up from the lines.
    F.TOPLAM_VERGI_TUTARI = R(baslik("TOPLAM_KDV", "DVZ_TOPKDV") + baslik("TOPLAM_OTV", "DVZ_TOPOTV"));
    if (sayi(fa, "TOPLAM_OTV") > 0 && otvKodu.trimmed().isEmpty() && FXMLType == efxmlReal)
        ZtUBL->ErrorList() << U8("ÖTV vergi kodu tanımlanmamış.");
    FaturaVergiEkle(false, U8("ÖTV"), otvKodu, FOTVMatrah, R(baslik("TOPLAM_OTV", "DVZ_TOPOTV")),
                    FOTVPercent == -1 ? 0 : FOTVPercent, {}, {});
    if (FKDVQ && FKDVQ->active()) {
        kurSatirinaGit();
        // The VAT rows are divided by the selling rate for an invoice in foreign currency: a base
        // of 3200 at a rate of 32 becomes 100. The unrounded rate is used here, and a rate of 0 is
        // not divided by.
        const Tutar kur = dvz ? sayi(FFatKurQ, "DVZ_SATIS") : 1;
        for (FKDVQ->first(); !FKDVQ->eof(); FKDVQ->next()) {
            Tutar m = sayi(FKDVQ, "KDV_MATRAHI"), t = sayi(FKDVQ, "KDV_TUTARI");
            if (dvz && kur > 0) m /= kur, t /= kur;
            FaturaVergiEkle(false, QStringLiteral("KDV"), QStringLiteral("0015"), m, R(t), sayi(FKDVQ, "KDV_ORANI"), {}, {});
        }
    }
    // One VAT entry with zero tax for each exemption code, with the base summed over the lines and
    // the reason looked up again by the code.
    for (const QString& s : FIstisnaList) {
        const QString kod = s.section(QLatin1Char('='), 0, 0);
        QString neden;
        if (FIstisnaT.locate(QStringLiteral("kod"), QVariant(kod))) neden = FIstisnaT.fieldByName(QStringLiteral("aciklama")).asString();
        FaturaVergiEkle(false, QStringLiteral("KDV"), QStringLiteral("0015"), s.section(QLatin1Char('='), 1).toDouble(), 0,
                        0, kod, neden);
    }
    // The local amount decides whether there is withholding at all, even when the currency amount
    // is written. One entry follows for each group collected from the lines.
    if (sayi(fa, "TEVKIFAT_TUTARI_KPB") > 0) {
        F.TOPLAM_TEVKIFAT_TUTARI = R(baslik("TEVKIFAT_TUTARI_KPB", "TEVKIFAT_TUTARI_DVZ"));
        for (const TEFaturaTev& t : FTevkifatList)
            FaturaVergiEkle(true, t.FName, t.FCode, R(t.FTaxableAmount), R(t.FTaxAmount), t.FPercent, {}, {});
    }
}
