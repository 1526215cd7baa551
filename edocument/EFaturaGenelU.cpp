// The older "Invoices" text of one invoice: the run, the parties, the
// invoice information, references, notes and the other header sections.
#include "edocument/EFaturaGenelU.h"

#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "shell/generaldata/XMLKodListesi.h"
#include "shell/services/Klasor.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QSaveFile>
#include <QRegularExpression>
#include <cmath>

namespace {

using Tutar = long double;

// Literals with Turkish letters must go through U8. L1 turns each byte into one character, so it
// suits only plain ASCII such as column names, codes and SQL.
QString U8(const char* s) { return QString::fromUtf8(s); }
QString L1(const char* s) { return QString::fromLatin1(s); }

// Contract columns: a column the dataset lacks is raised as the database would.
db::Field& kolon(db::DataSet* d, const char* n) { return d->fieldByName(QLatin1StringView(n)); }
// A null or closed dataset reads as empty text, so optional datasets need no check at the call. An
// empty result then meets the required-value test in AddXMLValue. A column missing from an open
// dataset still raises.
QString metin(db::DataSet* d, const char* n) {
    if (!d || !d->active()) return {};
    return kolon(d, n).asString();
}
// Null counts as 0, as does a dataset that is absent or closed. The value passes through double
// before it becomes long double, so it carries no more than double precision.
Tutar sayi(db::DataSet* d, const char* n) {
    if (!d || !d->active()) return 0;
    db::Field& f = kolon(d, n);
    return f.isNull() ? 0 : Tutar(f.asFloat());
}
// The text is tried first and the float is the fallback. "1" is read directly, while "2.00" fails
// toInt and comes back as 2 through asFloat. The fallback cuts the fraction off and does not
// round. Flags and codes are read this way whatever type the column has.
int tam(db::DataSet* d, const char* n) {
    if (!d || !d->active()) return 0;
    db::Field& f = kolon(d, n);
    if (f.isNull()) return 0;
    bool ok = false;
    const int v = f.asString().trimmed().toInt(&ok);
    return ok ? v : int(f.asFloat());
}
// Keys are read through double, so they are exact up to 2^53. Null gives 0, which the callers
// treat as no record.
qint64 anahtar(db::DataSet* d, const char* n) { return qint64(std::llround(double(sayi(d, n)))); }
bool bos(const QString& s) { return s.trimmed().isEmpty(); }

// A parameter query of the caller's is reopened on its keys; another dataset stays as it is.
void yenidenAc(db::DataSet* d, const QVariantList& degerler) {
    auto* q = dynamic_cast<db::SqlQuery*>(d);
    if (!q) return;
    q->close();
    db::Params& ps = q->params();
    // Values go to the parameters by position, and the shorter of the two lists ends the loop. A
    // query with one parameter that is handed two values takes the first and ignores the second.
    for (int i = 0; i < degerler.size() && i < ps.count(); ++i) ps[i].setValue(degerler[i]);
    q->open();
}

// Null gives an invalid QDateTime, so callers must test isValid or tarihVar before they format it.
QDateTime tarihSaat(db::DataSet* d, const char* n) {
    if (!d || !d->active()) return {};
    db::Field& f = kolon(d, n);
    return f.isNull() ? QDateTime() : f.asDateTime();
}
// A date "greater than 0": after the zero day of the date type.
bool tarihVar(const QDateTime& t) { return t.isValid() && t.date() > QDate(1899, 12, 30); }

// OpsiyonelDeger applies the configured number of decimals to these field types only. Integer and
// text fields keep their display text.
bool kayanNokta(const db::Field& f) {
    const db::FieldType t = f.dataType();
    return t == db::FieldType::Float || t == db::FieldType::Currency || t == db::FieldType::BCD;
}

} // namespace

// ---- the default source ----

std::unique_ptr<db::DataSet> TEFaturaXMLSorgulari::ac(const QString& Sql, const QVariantList& Degerler) {
    // Binding is by position, so the order of Degerler must follow :P1, :P2 in the SQL. The query
    // comes back open and belongs to the caller.
    auto q = std::make_unique<TZtAdQuery>(FBaglanti);
    q->setSql(Sql);
    db::Params& ps = q->params();
    for (int i = 0; i < Degerler.size() && i < ps.count(); ++i) ps[i].setValue(Degerler[i]);
    q->open();
    return q;
}

std::unique_ptr<db::DataSet> TEFaturaXMLSorgulari::EBelgeAyari() { return ac(L1("SELECT * FROM EFATURA_AYAR")); }
std::unique_ptr<db::DataSet> TEFaturaXMLSorgulari::Ulkeler() {
    return ac(L1("SELECT * FROM GRUP WHERE MODUL='ULKE'"));
}
std::unique_ptr<db::DataSet> TEFaturaXMLSorgulari::Birimler() { return ac(L1("SELECT * FROM STOK_BIRIMLERI")); }
std::unique_ptr<db::DataSet> TEFaturaXMLSorgulari::ProgramAyari() { return ac(L1("SELECT * FROM AYAR")); }
std::unique_ptr<db::DataSet> TEFaturaXMLSorgulari::Stok(qint64 BlKodu) {
    return ac(L1("SELECT * FROM STOK WHERE BLKODU=:P1"), {BlKodu});
}
std::unique_ptr<db::DataSet> TEFaturaXMLSorgulari::OpsiyonelAlanlar(const QString& ModulKodu) {
    return ac(L1("SELECT * FROM EFATURA_OPSALAN WHERE MODUL_KODU=:P1"), {ModulKodu});
}
std::unique_ptr<db::DataSet> TEFaturaXMLSorgulari::Fatura(qint64 BlKodu) {
    return ac(L1("SELECT * FROM FATURA WHERE BLKODU=:P1"), {BlKodu});
}
std::unique_ptr<db::DataSet> TEFaturaXMLSorgulari::FaturaHr(qint64 BlKodu) {
    return ac(L1("SELECT * FROM FATURAHR WHERE BLKODU=:P1"), {BlKodu});
}
// Empty when the currency is not in DOVIZ. WriteNotes uses the result as the minor unit when it
// writes a foreign amount in words.
QString TEFaturaXMLSorgulari::KucukSimge(const QString& DovizBirimi) {
    auto q = ac(L1("SELECT KUCUK_SIMGESI FROM DOVIZ WHERE DOVIZ_BIRIMI=:P1"), {DovizBirimi});
    return q->isEmpty() ? QString() : q->field(0).asString();
}
std::unique_ptr<db::DataSet> TEFaturaXMLSorgulari::CariBakiye(qint64 BlCrKodu, int KpbOndalik, int DvzOndalik,
                                                              bool DovizKullan) {
    // The first SELECT covers the movements that are not kept on a foreign currency account. It
    // has no GROUP BY, so it returns exactly one row even for a customer without movements. The
    // sums are then null, sayi reads them as 0, and WriteNotes skips the row because both sides
    // are equal. arg replaces both occurrences of %1.
    QString sql = QStringLiteral("SELECT 'KPB' HESAP, SUM(SAYIYUVARLA(KPB_BTUT,%1,0)) BTUT, "
                                 "SUM(SAYIYUVARLA(KPB_ATUT,%1,0)) ATUT FROM CARIHR\n"
                                 "WHERE BLCRKODU=:P1 AND SILINDI=0\n"
                                 " AND (DOVIZ_KULLAN<>1 OR DOVIZ_HES_ISLE<>1)")
                      .arg(KpbOndalik);
    QVariantList d{BlCrKodu};
    // The second part takes the movements with both flags at 1, one row per currency, with the
    // currency in the HESAP column. Without DovizKullan those movements are not in the result at
    // all.
    if (DovizKullan) {
        sql += QStringLiteral("\nUNION ALL\n"
                              "SELECT DOVIZ_BIRIMI2, SUM(SAYIYUVARLA(DVZ_BTUT2,%1,0)), SUM(SAYIYUVARLA(DVZ_ATUT2,%1,0)) "
                              "FROM CARIHR\n"
                              "WHERE BLCRKODU=:P2 AND SILINDI=0\n"
                              " AND (DOVIZ_KULLAN=1 AND DOVIZ_HES_ISLE=1)\n"
                              "GROUP BY DOVIZ_BIRIMI2")
                   .arg(DvzOndalik);
        // The key is bound a second time because :P2 is a parameter of its own and ac fills
        // parameters by position. It must be added exactly when the UNION part is.
        d << BlCrKodu;
    }
    return ac(sql, d);
}
// At most one row comes back, and none is a normal answer. WriteReferences tests for an empty
// result before it writes the order.
std::unique_ptr<db::DataSet> TEFaturaXMLSorgulari::IrsaliyeSiparisi(qint64 BlIrKodu) {
    return ac(L1("SELECT FIRST 1 * FROM IRSALIYE_DISMODUL WHERE BLIRKODU=:P1 AND MODUL=:P2"),
              {BlIrKodu, L1("SIPARIS2")});
}
QString TEFaturaXMLSorgulari::TedarikciStokKodu(qint64 BlStKodu, qint64 BlCrKodu) {
    auto q = ac(L1("SELECT STOKKODU FROM STOK_TEDARIKCI WHERE AKTIF=1 AND BLMASKODU=:P1 AND BLCRKODU=:P2"),
                {BlStKodu, BlCrKodu});
    return q->isEmpty() ? QString() : q->field(0).asString();
}
// BAG_NO is a text key made of "FAT_" and the invoice key, so invoice 15 is looked up as "FAT_15".
// Sorting by BLKODU keeps the notes of a line in the same order on each run.
std::unique_ptr<db::DataSet> TEFaturaXMLSorgulari::HareketAciklamalari(qint64 BlFtKodu, qint64 BlHrKodu) {
    return ac(L1("SELECT ACIKLAMA FROM HRK_ACIKLAMA WHERE BAG_NO=:P1 AND BLHRKODU=:P2 ORDER BY BLKODU"),
              {QStringLiteral("FAT_") + QString::number(BlFtKodu), BlHrKodu});
}
std::unique_ptr<db::DataSet> TEFaturaXMLSorgulari::SeriNolari(qint64 BlFtKodu, qint64 BlFhKodu) {
    return ac(L1("SELECT SERINO, MIKTARI, SON_KULLANMA_TARIHI FROM FATURA_SERINO "
                 "WHERE BLFTKODU=:P1 AND BLFHKODU=:P2 ORDER BY BLKODU"),
              {BlFtKodu, BlFhKodu});
}

// ---- the component ----

TEFaturaXML::TEFaturaXML() = default;
TEFaturaXML::~TEFaturaXML() = default;

// The folder and the file name are joined without a separator, so TempDizini must end with one.
// With neither general object at hand the name is relative to the current directory.
QString TEFaturaXML::XMLDosyasi() const {
    TZtGenelCmp* g = ZtGenel ? ZtGenel : ZtGenel1;
    return (g ? g->TempDizini() : QString()) + QStringLiteral("EFatura.XML");
}

// Returns the text of the last run, encoded as UTF-8 without the byte order mark that the file
// gets. The list outlives the run because Birak does not clear it. A real run that stopped on
// errors leaves a partial document here, without the closing Invoices tag, so the error list has
// to be looked at first.
QByteArray TEFaturaXML::GetDTPXML() const {
    QString s;
    for (const QString& l : FXMLList) s += l + QStringLiteral("\r\n");
    return s.toUtf8();
}

// Keeps the indentation. A closing tag lowers the count before it is written, so it lines up with
// its opening tag, and an opening tag raises the count only after its own line. Value lines pass
// Structural as false and leave the count alone. The XML declaration is passed as structural too,
// so the root element starts one tab in.
void TEFaturaXML::AddXMLLine(const QString& Text, bool Structural) {
    const bool kapanis = Text.startsWith(QLatin1String("</"));
    if (Structural && kapanis) --FTabCount;
    FXMLList << QString(qMax(0, FTabCount), QLatin1Char('\t')) + Text;
    if (Structural && !kapanis) ++FTabCount;
}

// Message makes a value required. When it is given and the value is empty or exactly "0", the
// message goes to the error list and no element is written. Without a message an empty value still
// produces an empty element. Amounts that may rightly be zero must therefore be passed without a
// message.
void TEFaturaXML::AddXMLValue(const QString& Name, const QString& Value, const QString& Message) {
    if (!Message.isEmpty() && (Value.isEmpty() || Value == QLatin1String("0"))) {
        FErrorList << Message;
        return;
    }
    // The ampersand has to be replaced first, otherwise the entities made by the later steps would
    // be escaped again and "<" would end as "&amp;lt;". "\r\n" goes before the single characters
    // so that one line break becomes one space and not two.
    QString v = Value;
    v.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('"'), QLatin1String("&quot;"))
        .replace(QLatin1Char('\''), QLatin1String("&apos;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"))
        .replace(QLatin1String("\r\n"), QLatin1String(" "))
        .replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    AddXMLLine(QLatin1Char('<') + Name + QLatin1Char('>') + v + QStringLiteral("</") + Name + QLatin1Char('>'), false);
}

void TEFaturaXML::Kimlik(const QString& Attribute, const QString& Value, const QString& Message) {
    Ac(QStringLiteral("Identification"));
    AddXMLValue(QStringLiteral("Attribute"), Attribute);
    AddXMLValue(QStringLiteral("Value"), Value, Message);
    Kapat(QStringLiteral("Identification"));
}

// The currency written here comes from the invoice, not from the amount. The caller must pass an
// amount already taken from the columns of that currency, as kolonAdi arranges, or converted to
// it.
void TEFaturaXML::AddXMLAmount(const QString& Element, const QString& Amount) {
    Ac(Element);
    AddXMLCurrency(QStringLiteral("Currency"));
    AddXMLValue(QStringLiteral("Amount"), Amount);
    Kapat(Element);
}

// Closes TaxCategory and TaxSubTotals, which the caller opened. WriteLineTaxSubTotal and
// WriteTaxSubTotal both end with this call and must not close those elements themselves.
void TEFaturaXML::CloseTaxSubTotal(const QString& Name, const QString& Code) {
    Ac(QStringLiteral("TaxScheme"));
    if (!Name.isEmpty()) AddXMLValue(QStringLiteral("Name"), Name);
    AddXMLValue(QStringLiteral("TaxTypeCode"), Code);
    Kapat(QStringLiteral("TaxScheme"));
    Kapat(QStringLiteral("TaxCategory"));
    Kapat(QStringLiteral("TaxSubTotals"));
}

void TEFaturaXML::AddXMLCurrency(const QString& Name) {
    AddXMLValue(Name, IsForeignCurrency() ? InvoiceCurrencyCode() : QStringLiteral("TRY"));
}

// Both settings are needed. An invoice that uses foreign currency but has EFATURA_HESAP other than
// 2 is written in TRY from the local columns. This answer steers the currency code, the choice of
// columns and the exchange rate section, so they have to keep asking the same question.
bool TEFaturaXML::IsForeignCurrency() const {
    return tam(FFaturaQ, "DOVIZ_KULLAN") == 1 && tam(FFaturaQ, "EFATURA_HESAP") == 2;
}

// Reads whichever currency row is current. ExportXML places the dataset on the invoice's currency
// before a run that is not a check; a check run takes the row as the caller left it. Without a
// currency dataset the code is "DV".
QString TEFaturaXML::InvoiceCurrencyCode() const {
    return FDovizQ ? metin(FDovizQ, "DOVIZ_BIRIMI") : QStringLiteral("DV");
}

int TEFaturaXML::ScenarioNo() const { return tam(FFaturaQ, "EFATURA_SENARYO"); }

// Both names are upper-cased before they are compared, and the code is taken from ACIKLAMA. A
// country that is not in the list gives an empty code, which WriteRecipient treats like a foreign
// country. The search moves the cursor of FUlkeQ.
QString TEFaturaXML::CountryCodeOf(const QString& Country) const {
    const QString u = TZtGenelCmp::ZtUpperCase(Country);
    db::DataSet* q = FUlkeQ.get();
    for (q->first(); !q->eof(); q->next())
        if (TZtGenelCmp::ZtUpperCase(metin(q, "GRUP_ADI")) == u) return metin(q, "ACIKLAMA");
    return {};
}

// An export-registered invoice is payable without its tax, so its subtotal column is taken. In
// foreign currency it reads TOPLAM_ARA_DVZ, while an ordinary local invoice reads
// TOPLAM_GENEL_KPB. WriteTotals and the amount in words both use this name, which keeps the two
// figures on the same column.
QString TEFaturaXML::PayableTotalField() const {
    const bool ihrac = tam(FFaturaQ, "IHRAC_KAYDI") == 1 && metin(FFaturaQ, "EFATURA_TIPI") == QLatin1String("IHRACKAYITLI");
    return (ihrac ? QStringLiteral("TOPLAM_ARA_") : QStringLiteral("TOPLAM_GENEL_")) +
           (IsForeignCurrency() ? QStringLiteral("DVZ") : QStringLiteral("KPB"));
}

// A null date and the zero day both give empty text, so a required date is reported as missing
// instead of being written as 1899.
QString TEFaturaXML::XMLDate(db::DataSet* d, const char* Column) {
    const QDateTime t = tarihSaat(d, Column);
    return tarihVar(t) ? t.date().toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// Builds a mask with a separate part for negative numbers: 2 gives "0.00;-0.00". The number of
// digits is held between 0 and 10 whatever the settings table contains.
QString TEFaturaXML::FloatMask(int N) {
    const QString z(qBound(0, N, 10), QLatin1Char('0'));
    return QStringLiteral("0.") + z + QStringLiteral(";-0.") + z;
}

QString TEFaturaXML::Num(Tutar v) { return TZtGenelCmp::SQLSayiCevir(v); }
TEFaturaXML::Tutar TEFaturaXML::R2(Tutar v) { return TZtGenelCmp::SayiYuvarla(v, 2, sydOtomatik); }

// The column is looked up before the row is tested, so a wrong column name in the definitions is
// raised even when the row is empty. A floating value with a precision above 0 is formatted with
// that many decimals; 12.5 with precision 2 gets two. With precision 0 the field's own display
// text is used.
QString TEFaturaXML::OpsiyonelDeger(db::DataSet& Row, const QString& Column, int Precision) {
    db::Field& f = Row.fieldByName(Column);
    const QString t = Row.isEmpty() ? QString() : f.displayText();
    if (t.isEmpty()) return {};
    if (kayanNokta(f) && Precision > 0) return db::formatFloat(FloatMask(Precision), f.asFloat());
    return t;
}

// A settings table without a row counts as every option being off. A column missing from an
// existing row still raises, so an option that a database may lack needs findField first, as
// WriteLines does for the supplier's stock code.
int TEFaturaXML::AyarInt(const char* Column) const {
    db::DataSet* a = FAyarQ.get();
    if (!a || !a->active() || a->isEmpty()) return 0;
    return tam(a, Column);
}

// The line number kept in the record, used in messages so that the user can find the line. The ID
// element of a line is a separate running count and may differ from it.
QString TEFaturaXML::SiraNo() const { return QString::number(tam(FFaturaHrQ, "SIRA_NO")); }

// When there is no settings row the members keep the values they had before. It runs first in
// WriteInvoice because the notes round and format with KPBOndalik, DVZOndalik and KPBHASds.
void TEFaturaXML::HassasiyetleriAl() {
    db::DataSet* a = FWAyarQ.get();
    if (!a || a->isEmpty()) return;
    TZtGenelCmp::HassasiyetBul(KPBHASds, KPBHASed, KPBOndalik, tam(a, "PRBRHASSAS"));
    TZtGenelCmp::HassasiyetBul(DVZHASds, DVZHASed, DVZOndalik, tam(a, "DVZHASSAS"));
    TZtGenelCmp::HassasiyetBul(KurHasDs, KurHasEd, KurOndalik, tam(a, "KUR_HASS"));
    TZtGenelCmp::HassasiyetBul(StBrFyHasDs, StBrFyHasEd, StBrFyOndalik, tam(a, "STOKFIYAT_HAS"));
}

// A check run works on the datasets exactly as the caller holds them and always ends with a
// complete text. The other types reopen the detail queries on the invoice's keys and stop at the
// first error found. Only efxmlReal writes the file. The datasets passed in remain the caller's.
void TEFaturaXML::ExportXML(db::DataSet* aSirket_Q, db::DataSet* aFatura_Q, db::DataSet* aFaturaHr_Q,
                            db::DataSet* aKDV_Q, db::DataSet* aCari_Q, db::DataSet* aDisModul_Q, db::DataSet* aDovizQ,
                            db::DataSet* aFatKurQ, TZtGenelCmp* aZtGenel, TEFaturaXMLType aXMLType) {
    FSirketQ = aSirket_Q;
    FFaturaQ = aFatura_Q;
    FFaturaHrQ = aFaturaHr_Q;
    FKDVQ = aKDV_Q;
    FCariQ = aCari_Q;
    FDisModulQ = aDisModul_Q;
    FDovizQ = aDovizQ;
    FFatKurQ = aFatKurQ;
    ZtGenel = aZtGenel ? aZtGenel : ZtGenel1;
    FXMLType = aXMLType;
    if (!ZtGenel || !FFaturaQ) throw db::Error(U8("e-Belge: fatura bilgileri eksik."));

    // the code lists first: a missing file leaves the last run's result
    {
        const QString dosya =
            KodListesiDosyasi.isEmpty() ? OrtakVeriDizini() + QStringLiteral("INT_UNIT_CODE.XML") : KodListesiDosyasi;
        QDomDocument belge;
        XMLKodListesiYukle(*ZtGenel, belge, dosya, QStringLiteral("ERP_kismiTevkifatUygulananIslemTurleri"),
                           QStringLiteral("kodlar"), FTevkifatT);
        // The exemption list depends on the invoice. With IHRAC_KAYDI at 1 only the
        // export-registered codes are loaded, so WriteLineTaxSubTotal refuses a code that stands
        // only in the general list.
        XMLKodListesiYukle(*ZtGenel, belge, dosya,
                           tam(FFaturaQ, "IHRAC_KAYDI") == 1 ? QStringLiteral("ERP_ihracKayitliIstisnalar")
                                                             : QStringLiteral("ERP_tumIstisnalar"),
                           QStringLiteral("kodlar"), FIstisnaT);
    }
    FTabCount = 0;
    // WriteLines adds to these over the lines and WriteTaxes reads them, so they must start at
    // zero on each run. In the two rate members 0 means no rate yet and -1 means that the lines
    // have different rates.
    FOTVMatrah = FOIVMatrah = FOTVPercent = FOIVPercent = 0;

    // Releases what the run opened on each way out, including the early returns and exceptions. It
    // stands before the first dataset is opened so that a failing query is cleaned up as well. The
    // datasets go before the source they came from. FXMLList and FErrorList are left alone because
    // they are the result.
    struct Birak {
        TEFaturaXML& c;
        ~Birak() {
            c.FExtModuleExportedList.clear();
            c.FAyarQ.reset();
            c.FUlkeQ.reset();
            c.FBirimQ.reset();
            c.FStockQ.reset();
            c.FWAyarQ.reset();
            c.FIstisnaList.clear();
            c.FTevkifatList.clear();
            c.FVarsayilanKaynak.reset();
            c.FKaynak = nullptr;
        }
    } birak{*this};

    FXMLList.clear();
    FErrorList.clear();
    // A source set by the caller wins. Otherwise a default one is made on the connection of the
    // invoice query, which works only when that dataset is a TZtAdQuery; any other dataset without
    // a source is refused.
    FKaynak = Kaynak;
    if (!FKaynak) {
        auto* q = dynamic_cast<TZtAdQuery*>(FFaturaQ);
        if (!q) throw db::Error(U8("e-Belge: fatura veritabanı bağlantısı bulunamadı."));
        FVarsayilanKaynak = std::make_unique<TEFaturaXMLSorgulari>(q->AdConnection());
        FKaynak = FVarsayilanKaynak.get();
    }
    // Forgets the stock row of an earlier run, so the first call of StokAc reads afresh.
    FStockKey = -1;
    FAyarQ = FKaynak->EBelgeAyari();
    FUlkeQ = FKaynak->Ulkeler();
    FBirimQ = FKaynak->Birimler();
    FWAyarQ = FKaynak->ProgramAyari();

    AddXMLLine(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"), true);
    Ac(QStringLiteral("Invoices"));
    AddXMLValue(QStringLiteral("Version"), QStringLiteral("2.1"));
    // The record being checked may not be saved yet, so reopening the queries by key would lose
    // what the user has typed. That is why this branch reads the datasets as they stand.
    if (FXMLType == efxmlCheck) {
        WriteInvoice();
    } else {
        const QVariant fk = kolon(FFaturaQ, "BLKODU").value();
        yenidenAc(FCariQ, {kolon(FFaturaQ, "BLCRKODU").value()});
        yenidenAc(FFaturaHrQ, {fk});
        yenidenAc(FKDVQ, {fk});
        // This query takes two values in this order: the invoice key, then the invoice's currency.
        // FDisModulQ is not reopened here because WriteReferences does it when linked documents
        // are to be sent.
        yenidenAc(FFatKurQ, {fk, kolon(FFaturaQ, "DOVIZ_BIRIMI").value()});
        if (FDovizQ) {
            // The invoice's DOVIZ_BIRIMI is matched with DOVIZ_SIMGESI of the list, and
            // InvoiceCurrencyCode then reads DOVIZ_BIRIMI of the row found. A failed search
            // matters only for an invoice written in foreign currency.
            const QString simge = metin(FFaturaQ, "DOVIZ_BIRIMI");
            // a currency not in the list would take the current row's code
            if (!FDovizQ->locate(QStringLiteral("DOVIZ_SIMGESI"), QVariant(simge)) && IsForeignCurrency()) {
                FErrorList << U8("Fatura - Döviz birimi döviz tanımlarında bulunamadı: %1").arg(simge);
                return;
            }
        }
        // Needed before WriteInvoice, since WriteInvoiceInfo takes recordCount as the LineCount of
        // the document.
        if (FFaturaHrQ) FFaturaHrQ->fetchAll();
        WriteInvoice();
        // Nothing reaches the disk while an error stands, so the file of an earlier run stays as
        // it was.
        if (!FErrorList.isEmpty()) return;
    }
    Kapat(QStringLiteral("Invoices"));
    if (FXMLType != efxmlReal) return;

    // written beside the old file and put in its place whole
    const QString hedef = XMLDosyasi();
    QDir().mkpath(QFileInfo(hedef).absolutePath());
    QSaveFile f(hedef);
    // The file starts with the UTF-8 byte order mark.
    QByteArray b("\xEF\xBB\xBF");
    for (const QString& l : FXMLList) b += (l + QStringLiteral("\r\n")).toUtf8();
    // The tests run from left to right, so commit is reached only after the whole text was
    // written. If open or write fails, the temporary file is dropped and the old file remains.
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size() || !f.commit())
        throw db::Error(U8("Dosya yazılamadı: %1").arg(hedef));
}

// The order is more than layout. WriteLines must come before WriteTaxes, which uses the exemption
// and withholding totals and the tax bases collected there. WriteInvoiceInfo must come before
// WriteNotes, which looks for a due date already written. WriteReferences must also come before
// WriteNotes, which lists only the despatch notes not yet referenced.
void TEFaturaXML::WriteInvoice() {
    HassasiyetleriAl();
    Ac(QStringLiteral("Invoice"));
    WriteRecipient();
    WriteSender();
    WriteInvoiceInfo();
    WriteLines();
    WriteTaxes();
    WriteTotals();
    WriteReferences();
    WriteNotes();
    if (IsForeignCurrency()) WriteExchangeRate();
    WriteOptions();
    WriteECommerce();
    WriteSGKReferences();
    Kapat(QStringLiteral("Invoice"));
}

// LongMessages changes only the wording of the errors. Country, city and district are required in
// both uses; the other parts of the address are written even when empty.
void TEFaturaXML::WriteCustomerAddress(bool LongMessages) {
    db::DataSet* c = FCariQ;
    auto m = [&](const char* kisa, const char* uzun) { return U8(LongMessages ? uzun : kisa); };
    Ac(QStringLiteral("Address"));
    AddXMLValue(QStringLiteral("Country"), metin(c, "ULKESI_1"),
                m("Alıcı - Ülkesi veya ülke kodu eksik",
                  "Alıcı - Ülkesi veya ülke kodu eksik (Cari tanımları içerisinde \"Ülkesi\" alanı boş)"));
    AddXMLValue(QStringLiteral("CityName"), metin(c, "ILI_1"),
                m("Alıcı - İli", "Alıcı - İli (Cari tanımları içerisinde \"İli\" alanı boş)"));
    AddXMLValue(QStringLiteral("CitySubdivisionName"), metin(c, "ILCESI_1"),
                m("Alıcı - İlçesi", "Alıcı - İlçesi (Cari tanımları içerisinde \"İlçesi\" alanı boş)"));
    AddXMLValue(QStringLiteral("Room"), metin(c, "EFATURA_ADR_ICNO"));
    // With EKLE_ACIK_ADRES the whole address text goes into StreetName in place of the street
    // column. The remaining address parts are still written from their own columns.
    AddXMLValue(QStringLiteral("StreetName"),
                AyarInt("EKLE_ACIK_ADRES") == 1 ? metin(c, "ADRESI_1") : metin(c, "EFATURA_ADR_CADDE"));
    AddXMLValue(QStringLiteral("BuildingName"), metin(c, "EFATURA_ADR_BINAADI"));
    AddXMLValue(QStringLiteral("BuildingNumber"), metin(c, "EFATURA_ADR_DISNO"));
    AddXMLValue(QStringLiteral("PostalZone"), metin(c, "EFATURA_ADR_PKODU"));
    AddXMLValue(QStringLiteral("Region"), metin(c, "EFATURA_ADR_KOY"));
    AddXMLValue(QStringLiteral("District"), metin(c, "EFATURA_ADR_MAHALLE"));
    AddXMLValue(QStringLiteral("BlockName"), metin(c, "EFATURA_ADR_BLOKADI"));
    AddXMLValue(QStringLiteral("ID"), metin(c, "EFATURA_ADR_ID"));
    Kapat(QStringLiteral("Address"));
}

// In scenarios 3 and 4 the customer is not the recipient. The recipient is then a fixed public
// body, and the customer goes into BuyerCustomerParty. In the other scenarios the customer is the
// recipient and the method returns early.
void TEFaturaXML::WriteRecipient() {
    db::DataSet* c = FCariQ;
    const int sn = ScenarioNo();
    if (sn != 3 && sn != 4) {
        // The tax number comes first and the identity number stands in when it is blank. The
        // length decides the rest: 10 characters make a firm with VKN and PartyName, any other
        // length makes a person with TCKN and a Person element.
        QString T = metin(c, "VERGI_NO");
        if (bos(T)) T = metin(c, "TC_KIMLIK_NO");
        const bool firma = T.size() == 10;
        // A country whose code is not TR needs the fixed number, and so does a country that is
        // missing from the definitions, because its code is empty. That is why the message also
        // speaks of the country definitions. The fixed number has 10 characters, so such a buyer
        // is written as a firm.
        if (CountryCodeOf(metin(c, "ULKESI_1")) != QLatin1String("TR") && T != QLatin1String("2222222222"))
            FErrorList << U8("Yurt dışı firmalarında vergi numarası \"2222222222\" olmalıdır! (Ülke tanımları "
                             "yapılmalıdır.)");
        if (metin(FFaturaQ, "EFATURA_TIPI") == QLatin1String("SGK") && T != QLatin1String("7750409379"))
            FErrorList << U8("SGK ya kesilecek E-Faturalarda vergi numarası \"7750409379\" olmalıdı!.");
        Ac(QStringLiteral("ReceipentInfo"));
        Ac(QStringLiteral("Identifications"));
        Kimlik(firma ? QStringLiteral("VKN") : QStringLiteral("TCKN"), T,
                  U8("Alıcı - Vergi No/TC No (Cari tanımları içerisinde \"Vergi No/TC No\" alanı boş)"));
        Kapat(QStringLiteral("Identifications"));
        if (firma) {
            AddXMLValue(QStringLiteral("PartyName"), metin(c, "TICARI_UNVANI"), U8("Alıcı - Unvanı"));
        } else {
            Ac(QStringLiteral("Person"));
            // The title is cut at 50 characters. A title of 70 gives 50 to FirstName and 20 to
            // FamilyName, and anything after the hundredth character is dropped. A title of up to
            // 50 leaves nothing for FamilyName, so a dot is written there instead of an empty
            // element.
            if (AyarInt("EKLE_SAHISFRM_UNVAN") == 1) {
                const QString u = metin(c, "TICARI_UNVANI");
                AddXMLValue(QStringLiteral("FirstName"), u.left(50), U8("Alıcı - Unvanı"));
                AddXMLValue(QStringLiteral("FamilyName"), u.size() <= 50 ? QStringLiteral(".") : u.mid(50, 50));
            } else {
                AddXMLValue(QStringLiteral("FirstName"), metin(c, "ADI"),
                            U8("Alıcı - Adı (Cari tanımları içerisinde \"Adı\" alanı boş)"));
                AddXMLValue(QStringLiteral("FamilyName"), metin(c, "SOYADI"),
                            U8("Alıcı - Soyadı (Cari tanımları içerisinde \"Soyadı\" alanı boş)"));
            }
            Kapat(QStringLiteral("Person"));
        }
        AddXMLValue(QStringLiteral("WebURL"), metin(c, "WEB"));
        WriteCustomerAddress(false);
        Ac(QStringLiteral("CommunicationChannels"));
        AddXMLValue(QStringLiteral("Telephone"), metin(c, "TEL1"));
        AddXMLValue(QStringLiteral("Telefax"), metin(c, "FAKS"));
        AddXMLValue(QStringLiteral("ElectronicMail"), metin(c, "E_MAIL"));
        Kapat(QStringLiteral("CommunicationChannels"));
        // The tax office is required for a firm only. For a person the message is empty, so a
        // missing office is written as an empty element.
        AddXMLValue(QStringLiteral("PartyTaxScheme"), metin(c, "VERGI_DAIRESI"),
                    firma ? U8("Alıcı - Vergi Dairesi") : QString());
        Kapat(QStringLiteral("ReceipentInfo"));
        return;
    }

    // export and passenger invoices go to the customs authority
    Ac(QStringLiteral("ReceipentInfo"));
    Ac(QStringLiteral("Identifications"));
    Kimlik(QStringLiteral("VKN"), QStringLiteral("1460415308"), {});
    Kapat(QStringLiteral("Identifications"));
    AddXMLValue(QStringLiteral("PartyName"), U8("GÜMRÜK VE TİCARET BAKANLIĞI BİLGİ İŞLEM DAİRESİ BAŞKANLIĞI"));
    AddXMLValue(QStringLiteral("WebURL"), {});
    Ac(QStringLiteral("Address"));
    AddXMLValue(QStringLiteral("Country"), U8("Türkiye"));
    AddXMLValue(QStringLiteral("CityName"), QStringLiteral("Ankara"));
    AddXMLValue(QStringLiteral("CitySubdivisionName"), U8("Çankaya"));
    AddXMLValue(QStringLiteral("StreetName"), U8("Üniversiteler Mahallesi Dumlupınar Bulvarı"));
    AddXMLValue(QStringLiteral("BuildingName"), QStringLiteral("151"));
    AddXMLValue(QStringLiteral("ID"), {});
    Kapat(QStringLiteral("Address"));
    AddXMLValue(QStringLiteral("PartyTaxScheme"), QStringLiteral("Ulus"));
    Kapat(QStringLiteral("ReceipentInfo"));

    Ac(QStringLiteral("BuyerCustomerParty"));
    Ac(QStringLiteral("Identifications"));
    Kimlik(QStringLiteral("PARTYTYPE"), sn == 3 ? QStringLiteral("EXPORT") : QStringLiteral("TAXFREE"), {});
    Kapat(QStringLiteral("Identifications"));
    const QString adSoyad = metin(c, "ADI_SOYADI");
    // Both halves come from the single ADI_SOYADI column, and both are required. The same error
    // text appears twice when the column is blank.
    auto kisiAdi = [&] {
        AddXMLValue(QStringLiteral("FirstName"), TZtGenelCmp::AdSoyadAyir(adSoyad, 1), U8("Alıcı - Adı Soyadı"));
        AddXMLValue(QStringLiteral("FamilyName"), TZtGenelCmp::AdSoyadAyir(adSoyad, 2), U8("Alıcı - Adı Soyadı"));
    };
    // An export buyer is written as a person only when EFATURA_GERCEK_KISI is 1; otherwise the
    // trade title is required.
    if (sn == 3) {
        if (tam(c, "EFATURA_GERCEK_KISI") == 1) {
            Ac(QStringLiteral("Person"));
            kisiAdi();
            Kapat(QStringLiteral("Person"));
        } else {
            AddXMLValue(QStringLiteral("PartyName"), metin(c, "TICARI_UNVANI"), U8("Alıcı - Ticari Unvanı"));
        }
    } else {
        // The passenger's nationality and passport details come from the invoice, not from the
        // customer card, and all three are required.
        Ac(QStringLiteral("Person"));
        kisiAdi();
        AddXMLValue(QStringLiteral("NationalityID"), metin(FFaturaQ, "EFATURA_UYRUK"), U8("Alıcı - Uyruk"));
        Ac(QStringLiteral("IdentityDocumentReference"));
        AddXMLValue(QStringLiteral("Type"), QStringLiteral("IdentityDocumentReference"));
        AddXMLValue(QStringLiteral("ID"), metin(FFaturaQ, "EFATURA_PASAPORT_NO"), U8("Alıcı - Pasaport No"));
        AddXMLValue(QStringLiteral("IssueDate"), XMLDate(FFaturaQ, "EFATURA_PASAPORT_TARIHI"),
                    U8("Alıcı - Pasaport Tarihi"));
        Kapat(QStringLiteral("IdentityDocumentReference"));
        Kapat(QStringLiteral("Person"));
    }
    WriteCustomerAddress(true);
    // RegistrationName is required for each export invoice, so a buyer entered as a natural person
    // needs a trade title as well.
    if (sn == 3) {
        Ac(QStringLiteral("PartyTaxScheme"));
        AddXMLValue(QStringLiteral("TaxTypeCode"), QStringLiteral("VAT"));
        Kapat(QStringLiteral("PartyTaxScheme"));
        Ac(QStringLiteral("PartyLegalEntity"));
        AddXMLValue(QStringLiteral("RegistrationName"), metin(c, "TICARI_UNVANI"), U8("Alıcı - Ticari Unvanı"));
        Kapat(QStringLiteral("PartyLegalEntity"));
    }
    Kapat(QStringLiteral("BuyerCustomerParty"));

    // The intermediary of a passenger invoice is taken from the invoice without required messages,
    // so missing values give empty elements and no error. The address is written as empty elements
    // to keep the structure.
    if (sn == 4) {
        Ac(QStringLiteral("TaxRepresentativeParty"));
        Ac(QStringLiteral("Identifications"));
        Kimlik(QStringLiteral("ARACIKURUMVKN"), metin(FFaturaQ, "EFATURA_ARCKRM_VERGINO"), {});
        Kimlik(QStringLiteral("ARACIKURUMETIKET"), {}, {});
        Kapat(QStringLiteral("Identifications"));
        AddXMLValue(QStringLiteral("PartyName"), metin(FFaturaQ, "EFATURA_ARCKRM_UNVANI"));
        Ac(QStringLiteral("Address"));
        for (const char* n : {"Country", "CityName", "CitySubdivisionName", "ID"}) AddXMLValue(L1(n), {});
        Kapat(QStringLiteral("Address"));
        AddXMLValue(QStringLiteral("PartyTaxScheme"), {});
        Kapat(QStringLiteral("TaxRepresentativeParty"));
    }
}

// The company's own details are required only in a real run. In a check run m returns an empty
// message, so gaps in the company record do not stop the user from entering an invoice.
void TEFaturaXML::WriteSender() {
    db::DataSet* s = FSirketQ;
    const bool gercek = FXMLType == efxmlReal;
    auto m = [gercek](const char* t) { return gercek ? U8(t) : QString(); };
    // The same rule as for the recipient: 10 characters mean a firm, any other length a person
    // whose name is split out of YETKILISI.
    QString T = metin(s, "VERGI_NO");
    if (bos(T)) T = metin(s, "TC_KIMLIK_NO");
    const bool firma = T.size() == 10;
    Ac(QStringLiteral("SenderInfo"));
    Ac(QStringLiteral("Identifications"));
    Kimlik(firma ? QStringLiteral("VKN") : QStringLiteral("TCKN"), T, m("Satıcı - Vergi No/TC No"));
    // These two identifications are left out entirely when blank, since Kimlik would otherwise
    // write an element with an empty Value.
    if (!bos(metin(s, "MERSIS_NO"))) Kimlik(QStringLiteral("MERSISNO"), metin(s, "MERSIS_NO"), {});
    if (!bos(metin(s, "TICARI_SICIL_NO")))
        Kimlik(QStringLiteral("TICARETSICILNO"), metin(s, "TICARI_SICIL_NO"), {});
    Kapat(QStringLiteral("Identifications"));
    if (firma) {
        AddXMLValue(QStringLiteral("PartyName"), metin(s, "TICARI_UNVANI"), m("Satıcı - Unvanı"));
    } else {
        const QString y = metin(s, "YETKILISI");
        Ac(QStringLiteral("Person"));
        AddXMLValue(QStringLiteral("FirstName"), TZtGenelCmp::AdSoyadAyir(y, 1), m("Satıcı - Adı Soyadı"));
        AddXMLValue(QStringLiteral("FamilyName"), TZtGenelCmp::AdSoyadAyir(y, 2), m("Satıcı - Adı Soyadı"));
        Kapat(QStringLiteral("Person"));
    }
    AddXMLValue(QStringLiteral("WebURL"), metin(s, "WEB"));
    Ac(QStringLiteral("Address"));
    AddXMLValue(QStringLiteral("Country"), QStringLiteral("TR"));
    AddXMLValue(QStringLiteral("CityName"), metin(s, "ILI"), m("Satıcı - İli"));
    AddXMLValue(QStringLiteral("CitySubdivisionName"), metin(s, "ILCESI"), m("Satıcı - İlçesi"));
    Kapat(QStringLiteral("Address"));
    Ac(QStringLiteral("CommunicationChannels"));
    AddXMLValue(QStringLiteral("Telephone"), metin(s, "TEL1"));
    AddXMLValue(QStringLiteral("Telefax"), metin(s, "FAX"));
    AddXMLValue(QStringLiteral("ElectronicMail"), metin(s, "EMAIL"));
    Kapat(QStringLiteral("CommunicationChannels"));
    AddXMLValue(QStringLiteral("PartyTaxScheme"), metin(s, "VERGI_DAIRESI"));
    Kapat(QStringLiteral("SenderInfo"));
}

void TEFaturaXML::WriteInvoiceInfo() {
    db::DataSet* f = FFaturaQ;
    const int tur = tam(f, "EFATURA_TURU"), sn = ScenarioNo();
    const QString tip = metin(f, "EFATURA_TIPI");
    QString S;
    // EFATURA_TURU 2 decides before the scenario is looked at, so an e-archive invoice is
    // EARSIVFATURA whatever scenario the record holds. With no match the Scenario element is
    // written empty.
    if (tur == 2) S = QStringLiteral("EARSIVFATURA");
    else if (sn == 1) S = QStringLiteral("TEMELFATURA");
    else if (sn == 2) S = QStringLiteral("TICARIFATURA");
    else if (sn == 3) S = QStringLiteral("IHRACAT");
    else if (sn == 4) S = QStringLiteral("YOLCUBERABERFATURA");
    if ((S == QLatin1String("IHRACAT") || S == QLatin1String("YOLCUBERABERFATURA")) && tip != QLatin1String("ISTISNA"))
        FErrorList << U8("Fatura - Fatura Tipi \"İstisna\" olmalıdır!");
    // FATURA_DURUMU 6 is a return. InvoiceTypeCode then becomes IADE whatever EFATURA_TIPI says,
    // and with EFATURA_TURU 1 the only scenario accepted is TEMELFATURA. The closing type checks
    // of WriteLines skip returns for the same reason.
    const bool iade = tam(f, "FATURA_DURUMU") == 6;
    if (tur == 1 && iade && S != QLatin1String("TEMELFATURA"))
        FErrorList << U8("Fatura - İade faturalarında senaryo \"Temel Fatura\" olmalıdır!");

    Ac(QStringLiteral("InvoiceInfo"));
    AddXMLValue(QStringLiteral("InvoiceID"), metin(f, "FATURA_NO"));
    // An absent, closed or empty line dataset gives "0", which AddXMLValue reports as an error
    // because a message is passed.
    AddXMLValue(QStringLiteral("LineCount"), QString::number(FFaturaHrQ && FFaturaHrQ->active() ? FFaturaHrQ->recordCount() : 0),
                U8("Fatura Hareket - Hareket Sayısı"));
    AddXMLValue(QStringLiteral("Scenario"), S);
    AddXMLValue(QStringLiteral("IssueDate"), XMLDate(f, "TARIHI"), U8("Fatura - Tarihi"));
    QDateTime t = tarihSaat(f, "TARIHI");
    // A missing date is replaced by the zero day so that IssueTime still has its form. IssueDate
    // just above has already recorded the error.
    if (!t.isValid()) t = QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    AddXMLValue(QStringLiteral("IssueTime"), t.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")));
    AddXMLValue(QStringLiteral("InvoiceTypeCode"), iade ? QStringLiteral("IADE") : tip);
    AddXMLValue(QStringLiteral("CopyIndicator"), QStringLiteral("false"));
    Ac(QStringLiteral("Currency"));
    AddXMLValue(QStringLiteral("Attribute"), QStringLiteral("DocumentCurrencyCode"));
    AddXMLCurrency(QStringLiteral("Value"));
    Kapat(QStringLiteral("Currency"));

    if (tur == 2) {
        const int g = tam(f, "EFATURA_GONDTIPI");
        if (g == 1) AddXMLValue(QStringLiteral("SendingType"), QStringLiteral("KAGIT"));
        else if (g == 2) AddXMLValue(QStringLiteral("SendingType"), QStringLiteral("ELEKTRONIK"));
        // Payment details are written only for an e-archive internet sale. Payment type "97" needs
        // its own description and "1" needs the name of the agent; other types get no
        // InstructionNote. The PaymentDueDate written here keeps WriteNotes from repeating the due
        // date as a note.
        if (tam(f, "EFATURA_ETICARET") == 1) {
            const QString odeme = metin(f, "EFATURA_ODEME_TURU");
            Ac(QStringLiteral("PaymentMeans"));
            AddXMLValue(QStringLiteral("PaymentMeansCode"), odeme, U8("Fatura - Ödeme Türü"));
            AddXMLValue(QStringLiteral("PaymentDueDate"), XMLDate(f, "VADESI"), U8("Fatura - Vadesi"));
            if (odeme == QLatin1String("97"))
                AddXMLValue(QStringLiteral("InstructionNote"), metin(f, "EFATURA_ODEME_TURU_DIGER"),
                            U8("Fatura - Ödeme Türü Diğer"));
            else if (odeme == QLatin1String("1"))
                AddXMLValue(QStringLiteral("InstructionNote"), metin(f, "EFATURA_ARACI_FIRMA"), U8("Fatura - Aracı Firma"));
            Kapat(QStringLiteral("PaymentMeans"));
        }
    }
    if (tip == QLatin1String("SGK")) {
        if (tur != 1) FErrorList << U8("SGK ya kesilen faturalar E-Fatura olmalıdır!");
        const QString sgk = metin(f, "EFATURA_SGK_FATURA_TIPI");
        AddXMLValue(QStringLiteral("AccountingCost"), sgk, U8("Fatura - SGK İlave Fatura Tipi"));
        // These kinds need a billing period with both dates. MAL_HIZMET, which WriteSGKReferences
        // also knows, has none.
        if (QStringList{QStringLiteral("SAGLIK_ECZ"), QStringLiteral("SAGLIK_HAS"), QStringLiteral("SAGLIK_OPT"),
                        QStringLiteral("SAGLIK_MED"), QStringLiteral("ABONELIK")}
                .contains(sgk)) {
            Ac(QStringLiteral("InvoicePeriod"));
            AddXMLValue(QStringLiteral("StartDate"), XMLDate(f, "EFATURA_SGK_DONEM_BSL"),
                        U8("Fatura - Dönem Başlangıç Tarihi"));
            AddXMLValue(QStringLiteral("EndDate"), XMLDate(f, "EFATURA_SGK_DONEM_BTS"), U8("Fatura - Dönem Bitiş Tarihi"));
            Kapat(QStringLiteral("InvoicePeriod"));
        }
    }
    Kapat(QStringLiteral("InvoiceInfo"));
}

namespace {
bool irsaliyeSatiri(db::DataSet* d) {
    return metin(d, "MODUL") == QLatin1String("IRSALIYE") ||
           TZtGenelCmp::ZtUpperCase(metin(d, "MODUL_ADI")) == U8("İRSALİYE");
}
// The module code is tested with contains, so SIPARIS2 counts as an order as well. The upper-cased
// module name is the second chance for both kinds of row.
bool siparisSatiri(db::DataSet* d) {
    return metin(d, "MODUL").contains(QLatin1String("SIPARIS")) ||
           TZtGenelCmp::ZtUpperCase(metin(d, "MODUL_ADI")) == U8("SİPARİŞ");
}
} // namespace

// Writes the first despatch note with the order behind it, then the first order linked directly.
// Up to two OrderReference elements can result. The keys of the rows written go into
// FExtModuleExportedList, and WriteNotes lists the despatch notes that are not in it.
void TEFaturaXML::WriteReferences() {
    db::DataSet* d = FDisModulQ;
    if (!d || AyarInt("DISMODUL_BILG_GONDER") != 1) return;
    auto belgeYaz = [&](const char* eleman, const QString& tur, db::DataSet* r) {
        Ac(L1(eleman));
        if (!tur.isEmpty()) AddXMLValue(QStringLiteral("Type"), tur);
        AddXMLValue(QStringLiteral("ID"), metin(r, "EVRAK_NO"));
        AddXMLValue(QStringLiteral("IssueDate"), XMLDate(r, "TARIHI"));
        Kapat(L1(eleman));
    };
    yenidenAc(d, {kolon(FFaturaQ, "BLKODU").value()});
    if (d->active() && !d->isEmpty()) {
        for (d->first(); !d->eof(); d->next()) {
            if (!irsaliyeSatiri(d)) continue;
            belgeYaz("DocumentReference", QStringLiteral("DespatchDocumentReference"), d);
            FExtModuleExportedList << QString::number(anahtar(d, "BLKODU"));
            // The order is found through BLDMKODU of the linked row, not through the row's own
            // key. A missing order is normal and simply writes nothing.
            auto siparis = FKaynak->IrsaliyeSiparisi(anahtar(d, "BLDMKODU"));
            if (siparis && siparis->active() && !siparis->isEmpty() && sayi(siparis.get(), "BLKODU") > 0)
                belgeYaz("OrderReference", {}, siparis.get());
            // One despatch note is enough here; the remaining ones become the "Diğer İrsaliyeler"
            // note.
            break;
        }
    }
    if (d->active() && !d->isEmpty()) {
        for (d->first(); !d->eof(); d->next()) {
            if (!siparisSatiri(d)) continue;
            belgeYaz("OrderReference", {}, d);
            FExtModuleExportedList << QString::number(anahtar(d, "BLKODU"));
            break;
        }
    }
}

void TEFaturaXML::WriteNotes() {
    db::DataSet* f = FFaturaQ;
    auto not_ = [this](const QString& n) { AddXMLValue(QStringLiteral("Note"), n); };
    Ac(QStringLiteral("Notes"));
    // Each line of the text becomes a Note of its own, because AddXMLValue would turn the breaks
    // into spaces. The pattern tries "\r\n" first so that it counts as one break. Blank lines are
    // dropped.
    if (AyarInt("EKLE_ACIKLAMA_2") == 1 && !bos(metin(f, "ACIKLAMA_2")))
        for (const QString& satir : metin(f, "ACIKLAMA_2").split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
            if (!bos(satir)) not_(satir);

    db::DataSet* d = FDisModulQ;
    // A single linked row has nothing further to list. With more, the text grows as "A1 -
    // dd.MM.yyyy, A2 - dd.MM.yyyy, " from the despatch notes not yet referenced. The final chop
    // takes off the last comma and space and does nothing to an empty text.
    if (d && d->active() && d->recordCount() > 1 && AyarInt("DISMODUL_BILG_GONDER") == 1) {
        QString s;
        for (d->first(); !d->eof(); d->next())
            if (irsaliyeSatiri(d) && !FExtModuleExportedList.contains(QString::number(anahtar(d, "BLKODU")))) {
                const QDateTime t = tarihSaat(d, "TARIHI");
                s += metin(d, "EVRAK_NO") + QStringLiteral(" - ") +
                     (t.isValid() ? t.date().toString(QStringLiteral("dd.MM.yyyy")) : QString()) + QStringLiteral(", ");
            }
        s.chop(2);
        if (!s.isEmpty()) not_(U8("Diğer İrsaliyeler : ") + s);
    }

    if (tarihVar(tarihSaat(f, "VADESI")) && AyarInt("VADE_EKLE") == 1) {
        // The lines written so far are searched for the due date, so it is given only once. This
        // works only because WriteInvoiceInfo has already run.
        bool yazildi = false;
        for (const QString& l : FXMLList)
            if (l.contains(QLatin1String("PaymentDueDate"))) { yazildi = true; break; }
        if (!yazildi) not_(QStringLiteral("Fatura Vadesi : ") + kolon(f, "VADESI").displayText());
    }
    if (tam(f, "EFATURA_TURU") == 2 && tam(f, "EFATURA_ETICARET") == 1) {
        not_(U8("Bu satış İnternet üzerinden yapılmıştır."));
        if (tam(f, "EFATURA_GONDTIPI") == 1) not_(U8("İrsaliye yerine geçer."));
    }
    // The same two conditions make WriteTotals write a payable amount of 0, so the note and the
    // amount must be changed together.
    if (ScenarioNo() == 3 && tam(f, "EFATURA_BEDELSIZ") == 1) not_(U8("İhracat Faturası BEDELSİZ olarak kesilmiştir."));

    if (FXMLType == efxmlReal) {
        const qint64 fk = anahtar(f, "BLKODU");
        auto alanlar = FKaynak->OpsiyonelAlanlar(QStringLiteral("FATURA"));
        if (alanlar && !alanlar->isEmpty()) {
            // The row is read again from FATURA because the user may name columns that the
            // caller's query does not select. Each value that is not empty becomes
            // "ALAN_ADI_XML:value"; empty ones leave no note.
            auto kopya = FKaynak->Fatura(fk);
            for (alanlar->first(); !alanlar->eof(); alanlar->next()) {
                const QString v = OpsiyonelDeger(*kopya, metin(alanlar.get(), "ALAN_ADI"), tam(alanlar.get(), "HASSASIYET"));
                if (!v.isEmpty()) not_(metin(alanlar.get(), "ALAN_ADI_XML") + QLatin1Char(':') + v);
            }
        }
        db::DataSet* w = FWAyarQ.get();
        // findField is used because the column may be absent, where fieldByName would raise. The
        // lira sign is used only when the column exists and holds 1; otherwise the symbol comes
        // from PARA_SIMGESI.
        db::Field* yeni = w ? w->findField(QLatin1StringView("YENITL_SIMGESI")) : nullptr;
        const QString M = yeni && !w->isEmpty() && tam(w, "YENITL_SIMGESI") == 1 ? U8("₺")
                                                                               : metin(w, "PARA_SIMGESI");
        if (AyarInt("OPS_YAZI_ILE") == 1) {
            // The amount in words starts from the column that WriteTotals writes as payable. The
            // byte array made by toLatin1 lives until the call has ended, so the pointer may be
            // passed on here but must not be kept.
            const Tutar V = TZtGenelCmp::SayiYuvarla(sayi(f, PayableTotalField().toLatin1().constData()), KPBOndalik,
                                                     sydOtomatik);
            QString yazi;
            if (IsForeignCurrency()) {
                const QString kod = InvoiceCurrencyCode();
                yazi = ZtGenel->SayiyiYaziyaCevir(V, 2, kod, FKaynak->KucukSimge(kod));
            } else {
                yazi = ZtGenel->SayiyiYaziyaCevir(V, 2, M, QStringLiteral("Kr"));
            }
            not_(QStringLiteral("YAZI_ILE:") + yazi);
        }
        if (AyarInt("EKLE_CARI_BAKIYE") == 1) {
            db::Field* dk = w ? w->findField(QLatin1StringView("DVZKUL")) : nullptr;
            const bool dovizKul = dk && !w->isEmpty() && dk->asString() == QLatin1String("1");
            auto b = FKaynak->CariBakiye(anahtar(f, "BLCRKODU"), KPBOndalik, DVZOndalik, dovizKul);
            QString s;
            for (b->first(); !b->eof(); b->next()) {
                const Tutar bt = sayi(b.get(), "BTUT"), at = sayi(b.get(), "ATUT");
                const Tutar br = TZtGenelCmp::SayiYuvarla(bt, KPBOndalik), ar = TZtGenelCmp::SayiYuvarla(at, KPBOndalik);
                // An account whose debit and credit are equal after rounding has no balance and is
                // left out. With a debit of 1000 and a credit of 400 the note shows 600. The
                // figure is absolute, so the ending from BorcAlacakHesapla tells which side it is
                // on.
                if (br == ar) continue;
                const QString hesap = metin(b.get(), "HESAP");
                s += QStringLiteral("; ") +
                     db::formatFloat(KPBHASds, double(std::fabs(TZtGenelCmp::SayiYuvarla(bt - at, KPBOndalik)))) +
                     QLatin1Char(' ') + (hesap == QLatin1String("KPB") ? M : hesap) + QLatin1Char(' ') +
                     ZtGenel->BorcAlacakHesapla(bt, at, KPBOndalik);
            }
            // Each part was added with a leading "; ", so the first two characters are removed
            // once at the end. With no open account the text stays empty and no note is written.
            s.remove(0, 2);
            if (!s.isEmpty()) not_(QStringLiteral("CARI_BAKIYE:") + s);
        }
    }
    Kapat(QStringLiteral("Notes"));
}

void TEFaturaXML::WriteExchangeRate() {
    Ac(QStringLiteral("ExchangeRate"));
    AddXMLValue(QStringLiteral("Type"), QStringLiteral("PricingExchangeRate"));
    AddXMLValue(QStringLiteral("SourceCurrencyCode"), InvoiceCurrencyCode());
    AddXMLValue(QStringLiteral("TargetCurrencyCode"), QStringLiteral("TRY"));
    // The rate says how much TRY one unit of the invoice currency is worth. WriteTaxes divides the
    // KDV rows by the same column, so the two sections agree.
    AddXMLValue(QStringLiteral("CalculationRate"), Num(sayi(FFatKurQ, "DOVIZ_SATIS")));
    Kapat(QStringLiteral("ExchangeRate"));
}

void TEFaturaXML::WriteOptions() {
    Ac(QStringLiteral("Options"));
    AddXMLValue(QStringLiteral("OptionText"), QStringLiteral("InvoiceID"));
    AddXMLValue(QStringLiteral("OptionValue"), metin(FFaturaQ, "FATURA_NO"));
    Kapat(QStringLiteral("Options"));
}

void TEFaturaXML::WriteECommerce() {
    db::DataSet* f = FFaturaQ;
    // The same condition as for PaymentMeans in WriteInvoiceInfo. The site name, the carrier's
    // title and the carrier's number are all required here, and the agent's name only for payment
    // type "1".
    if (tam(f, "EFATURA_TURU") != 2 || tam(f, "EFATURA_ETICARET") != 1) return;
    Ac(QStringLiteral("eCommerceInfo"));
    AddXMLValue(QStringLiteral("WebURL"), metin(f, "EFATURA_SITE_ADI"), U8("Fatura - Site Adı"));
    if (metin(f, "EFATURA_ODEME_TURU") == QLatin1String("1"))
        AddXMLValue(QStringLiteral("PaymentAgentName"), metin(f, "EFATURA_ARACI_FIRMA"), U8("Fatura - Aracı Firma"));
    Ac(QStringLiteral("ShipperInfo"));
    AddXMLValue(QStringLiteral("PartyName"), metin(f, "EFATURA_TFIRMA_ADI"), U8("Fatura - Taşıyıcı Unvanı"));
    AddXMLValue(QStringLiteral("SendingDate"), XMLDate(f, "TARIHI"));
    const QString vkn = metin(f, "EFATURA_TFIRMA_VKN");
    Ac(QStringLiteral("Identification"));
    // The length rule used for the parties applies to the carrier too: 10 characters are written
    // as VKN, any other length as TCKN.
    AddXMLValue(QStringLiteral("Attribute"), vkn.size() == 10 ? QStringLiteral("VKN") : QStringLiteral("TCKN"));
    AddXMLValue(QStringLiteral("Value"), vkn, U8("Fatura - Taşıyıcı VKN/TC.No"));
    Kapat(QStringLiteral("Identification"));
    Kapat(QStringLiteral("ShipperInfo"));
    Kapat(QStringLiteral("eCommerceInfo"));
}

void TEFaturaXML::WriteSGKReferences() {
    db::DataSet* f = FFaturaQ;
    if (metin(f, "EFATURA_TIPI") != QLatin1String("SGK")) return;
    struct Hucre {
        const char *tip, *kod, *ad, *dosya;
    };
    // Each row holds the description texts for one kind of SGK invoice, and nullptr means that
    // this reference is not written. SAGLIK_ECZ gives three DocumentReference elements, ABONELIK
    // only the one with "Abone No". A kind that is not in the table gives none.
    static const Hucre tablo[] = {
        {"SAGLIK_ECZ", "Eczane Sicil Numarası", "Eczane Adı", "Evrak No"},
        {"SAGLIK_HAS", "Sağlık Tesis Kodu", "Sağlık Tesisi Adı", "Evrak No"},
        {"SAGLIK_OPT", "Optisyenlik Müessesesi Tesis Kodu", "Optisyenlik Müessesesi Adı", "Evrak No"},
        {"SAGLIK_MED", "Satış Merkezi Kodu", "Satış Merkezi Adı", "Evrak No"},
        {"ABONELIK", nullptr, nullptr, "Abone No"},
        {"MAL_HIZMET", nullptr, nullptr, "Harcama Referans No"},
    };
    const QString tip = metin(f, "EFATURA_SGK_FATURA_TIPI");
    for (const Hucre& h : tablo) {
        if (tip != L1(h.tip)) continue;
        auto yaz = [&](const char* metni, const char* kod, const char* kolon_, const char* mesaj) {
            if (!metni) return;
            Ac(QStringLiteral("DocumentReference"));
            AddXMLValue(QStringLiteral("Type"), QStringLiteral("AdditionalDocumentReference"));
            AddXMLValue(QStringLiteral("ID"), QStringLiteral("1234"));
            AddXMLValue(QStringLiteral("IssueDate"), XMLDate(f, "TARIHI"));
            AddXMLValue(QStringLiteral("DocumentTypeCode"), L1(kod));
            AddXMLValue(QStringLiteral("DocumentType"), metin(f, kolon_), U8(mesaj));
            AddXMLValue(QStringLiteral("DocumentDescription"), U8(metni));
            Kapat(QStringLiteral("DocumentReference"));
        };
        yaz(h.kod, "MUKELLEF_KODU", "EFATURA_SGK_MKL_KODU", "SGK - Mükellef Kodu");
        yaz(h.ad, "MUKELLEF_ADI", "EFATURA_SGK_MKL_ADI", "SGK - Mükellef Adı");
        yaz(h.dosya, "DOSYA_NO", "EFATURA_SGK_DOSYA_NO", "SGK - Dosya No");
    }
}

// ---- lines, taxes and totals ----

namespace {
// The first five places of these arrays belong together: the same index is the switch, the rate
// and the amount of one discount. The sixth amount has neither switch nor rate, so loops over
// switches stop at 5 and the sum of amounts goes to 6.
const char* const kIskKul[5] = {"ISK_KUL_CARI", "ISK_KUL_1", "ISK_KUL_2", "ISK_KUL_3", "ISK_KUL_STOK"};
const char* const kIskOran[5] = {"ISK_ORAN_CARI", "ISK_ORAN_1", "ISK_ORAN_2", "ISK_ORAN_3", "ISK_ORAN_STOK"};
const char* const kIskTutar[6] = {"ISK_TUTAR_CARI", "ISK_TUTAR_1", "ISK_TUTAR_2", "ISK_TUTAR_3", "ISK_TUTAR_STOK",
                                  "ISK_OZEL"};
const char* const kIskTutarDvz[6] = {"ISK_TUTAR_CARI_DVZ", "ISK_TUTAR_1_DVZ", "ISK_TUTAR_2_DVZ", "ISK_TUTAR_3_DVZ",
                                     "ISK_TUTAR_STOK_DVZ", "ISK_OZEL_DVZ"};
// Turns the name of a local column into its foreign counterpart. KPB_IND_TUTAR becomes
// DVZ_IND_TUTAR, TOPLAM_KDV_KPB becomes TOPLAM_KDV_DVZ and OTV_TUTARI becomes OTV_TUTARI_DVZ.
// Callers always give the local name and let the invoice's currency decide.
QString kolonAdi(const char* yerel, bool doviz) {
    // pairs KPB_X / DVZ_X, X_KPB / X_DVZ and X / X_DVZ
    const QString y = L1(yerel);
    if (!doviz) return y;
    if (y.startsWith(QLatin1String("KPB_"))) return QStringLiteral("DVZ_") + y.mid(4);
    if (y.endsWith(QLatin1String("_KPB"))) return y.left(y.size() - 4) + QStringLiteral("_DVZ");
    return y + QStringLiteral("_DVZ");
}
} // namespace

// Counts a discount only when it is switched on in the invoice and has an amount on the current
// line. Local amounts are enough, since only their presence matters. The special discount is not
// counted.
int TEFaturaXML::DiscountCount() const {
    int n = 0;
    for (int k = 0; k < 5; ++k)
        if (tam(FFaturaQ, kIskKul[k]) == 1 && sayi(FFaturaHrQ, kIskTutar[k]) > 0) ++n;
    return n;
}

// WriteLines uses this sum only when DiscountCount is 1. With several discounts no factor is
// written at all.
TEFaturaXML::Tutar TEFaturaXML::DiscountRateSum() const {
    Tutar t = 0;
    for (int k = 0; k < 5; ++k)
        if (tam(FFaturaQ, kIskKul[k]) == 1) t += sayi(FFaturaHrQ, kIskOran[k]);
    return t;
}

// A blank unit counts as "Adet". NIU is written as C62. A unit without a definition gives empty
// text, and the caller's message turns that into an error.
QString TEFaturaXML::UnitCodeOf(const QString& Unit) {
    const QString u = TZtGenelCmp::ZtUpperCase(bos(Unit) ? QStringLiteral("Adet") : Unit);
    db::DataSet* q = FBirimQ.get();
    for (q->first(); !q->eof(); q->next())
        if (TZtGenelCmp::ZtUpperCase(metin(q, "BIRIMI")) == u) {
            const QString k = metin(q, "INT_BIRIM_KODU");
            return k == QLatin1String("NIU") ? QStringLiteral("C62") : k;
        }
    return {};
}

QString TEFaturaXML::SupplierStockCode() {
    const qint32 S = qint32(sayi(FFaturaHrQ, "BLSTKODU")), C = qint32(sayi(FFaturaQ, "BLCRKODU"));
    // Without a stock or customer key there is nothing to look up, so no query is sent.
    if (S <= 0 || C <= 0) return {};
    return FKaynak->TedarikciStokKodu(S, C);
}

void TEFaturaXML::StokAc(qint64 BlStKodu) {
    // Keeps the last stock row, because the export block and LineNote ask for the same item within
    // one line. The pointer is tested as well, since the dataset is released at the end of each
    // run.
    if (FStockQ && FStockKey == BlStKodu) return;
    FStockQ = FKaynak->Stok(BlStKodu);
    FStockKey = BlStKodu;
}

// Holds one entry per withholding code for the whole invoice. Two lines with the same code and VAT
// of 180 and 90 give a taxable amount of 270. The name and rate of the latest line stand. Amounts
// are added unrounded and rounded once in WriteTaxes.
void TEFaturaXML::AddTevkifat(const QString& Code, const QString& Name, Tutar Percent, Tutar Taxable,
                              Tutar TaxAmount) {
    auto it = std::find_if(FTevkifatList.begin(), FTevkifatList.end(),
                           [&](const TEFaturaTev& t) { return t.FCode == Code; });
    // insert returns an iterator to the new entry, so the assignments below reach it even when the
    // list had to grow.
    if (it == FTevkifatList.end()) it = FTevkifatList.insert(FTevkifatList.end(), TEFaturaTev{});
    it->FCode = Code;
    it->FName = Name;
    it->FPercent = Percent;
    it->FTaxableAmount += Taxable;
    it->FTaxAmount += TaxAmount;
}

// A tax without an amount is skipped unless Forced. KDV is always forced, so each line has a KDV
// subtotal even at rate 0, and the exemption and scenario rules below are tested for each line.
void TEFaturaXML::WriteLineTaxSubTotal(const QString& Name, const QString& Code, bool Forced, Tutar Taxable,
                                       Tutar Percent, Tutar TaxAmount) {
    if (!(TaxAmount > 0) && !Forced) return;
    db::DataSet* hr = FFaturaHrQ;
    const QString ik = metin(hr, "ISTISNA_KODU");
    const int sn = ScenarioNo();
    Ac(QStringLiteral("TaxSubTotals"));
    AddXMLAmount(QStringLiteral("TaxableAmount"), Num(R2(Taxable)));
    AddXMLAmount(QStringLiteral("TaxAmount"), Num(R2(TaxAmount)));
    if (Percent > 0 || Forced) AddXMLValue(QStringLiteral("Percent"), Num(Percent));
    Ac(QStringLiteral("TaxCategory"));
    // A KDV subtotal needs an exemption code in three cases: the rate is 0, the invoice is
    // export-registered, or the price is 0. The code must stand in the list that ExportXML loaded.
    // A blank code and an unknown one have different messages.
    if (Code == QLatin1String("0015") &&
        (Percent == 0 || metin(FFaturaQ, "EFATURA_TIPI") == QLatin1String("IHRACKAYITLI") ||
         sayi(hr, "KPB_FIYATI") == 0)) {
        if (bos(ik)) {
            FErrorList << U8("İstisna Kodu belirtilmemiş! (Sıra No : %1)").arg(SiraNo());
        } else if (FIstisnaT.active() && FIstisnaT.locate(QStringLiteral("kod"), QVariant(ik))) {
            AddXMLValue(QStringLiteral("TaxExemptionReason"), FIstisnaT.fieldByName(QStringLiteral("aciklama")).asString());
            AddXMLValue(QStringLiteral("TaxExemptionReasonCode"), ik);
            // Adds up the base per exemption code, in the order in which the codes first appear.
            // Each line is rounded before it is added, so the total in WriteTaxes equals the sum
            // of the line figures.
            auto it = std::find_if(FIstisnaList.begin(), FIstisnaList.end(), [&](const auto& e) { return e.first == ik; });
            if (it == FIstisnaList.end()) it = FIstisnaList.insert(FIstisnaList.end(), {ik, 0});
            it->second += R2(Taxable);
        } else {
            FErrorList << U8("Geçersiz istisna kodu : %1 (Sıra No : %2)").arg(ik, SiraNo());
        }
    }
    // Scenario rules: 3 needs code 301 and rate 0, and 4 needs code 501. Code 351 with a rate
    // above 0 is refused outside scenario 3. These only record errors; the element is still
    // finished so that the nesting holds.
    if (sn == 3 && ik != QLatin1String("301"))
        FErrorList << U8("\"İhracat\" faturalarında istisna kodu \"301\" olmalıdır! (Sıra No : %1)").arg(SiraNo());
    if (sn == 3 && sayi(hr, "KDV_ORANI") != 0)
        FErrorList << U8("\"İhracat\" faturalarında kdv oranı \"0\" olmalıdır! (Sıra No : %1)").arg(SiraNo());
    if (sn == 4 && ik != QLatin1String("501"))
        FErrorList << U8("\"Yolcu Beraber\" faturalarında istisna kodu \"501\" olmalıdır! (Sıra No : %1)").arg(SiraNo());
    if (Percent > 0 && ik == QLatin1String("351") && sn != 3)
        FErrorList << U8("\"351\" kodlu istisna için KDV Oranı \"0\" girilmelidir! (Sıra No : %1)").arg(SiraNo());
    CloseTaxSubTotal(Name, Code);
}

// Writes the lines and gathers what the header needs on the way: exemption and withholding totals,
// the ÖTV and ÖİV bases and their common rates. The type of the invoice can be judged only after
// the last line, so that check stands at the end.
void TEFaturaXML::WriteLines() {
    db::DataSet* hr = FFaturaHrQ;
    db::DataSet* fa = FFaturaQ;
    const bool dvz = IsForeignCurrency();
    const int sn = ScenarioNo();
    // Reads an amount in the invoice's currency from the name of its local column.
    auto ikisi = [&](const char* yerel) { return sayi(hr, kolonAdi(yerel, dvz).toLatin1().constData()); };
    auto tutarYaz = [this](const char* eleman, const QString& deger) { AddXMLAmount(L1(eleman), deger); };
    FTevkifatIsareti = FIstisnaIsareti = false;
    Ac(QStringLiteral("InvoiceLines"));
    int no = 0;
    if (hr && hr->active())
        for (hr->first(); !hr->eof(); hr->next()) {
            ++no;
            const QString ik = metin(hr, "ISTISNA_KODU");
            // Only these two codes let a line have a zero amount or a zero price without an error.
            const bool istisna301ya351 = ik == QLatin1String("301") || ik == QLatin1String("351");
            Ac(QStringLiteral("Line"));
            AddXMLValue(QStringLiteral("ID"), QString::number(no));
            Ac(QStringLiteral("InvoicedQuantity"));
            AddXMLValue(QStringLiteral("UnitCode"), UnitCodeOf(metin(hr, "BIRIMI")),
                        U8("Fatura Hareket - Uluslararası birim kodu bulunamadı (\"Stok birim tanımları\" tanımlamaları "
                           "yapılmamış.)"));
            AddXMLValue(QStringLiteral("Quantity"), Num(sayi(hr, "MIKTARI")), U8("Fatura Hareket - Miktarı"));
            Kapat(QStringLiteral("InvoicedQuantity"));

            const Tutar L = ikisi("KPB_IND_TUTAR");
            // The rounded value is tested, so an amount of 0.004 counts as zero.
            if (R2(L) == 0 && !istisna301ya351)
                FErrorList << U8("Fatura Hareket - Ara Tutar sıfır ise \"351\" nolu istisna seçilmelidir! (Sıra No : %1)")
                                  .arg(SiraNo());
            tutarYaz("LineExtensionAmount", Num(R2(L)));

            Tutar D = 0;
            // All six discounts are added whether or not their switch is on, because the amounts
            // are already in the record.
            for (int k = 0; k < 6; ++k) D += sayi(hr, dvz ? kIskTutarDvz[k] : kIskTutar[k]);
            if (D > 0) {
                Ac(QStringLiteral("AllowanceCharge"));
                AddXMLValue(QStringLiteral("ChargeIndicator"), QStringLiteral("false"));
                AddXMLValue(QStringLiteral("AllowanceChargeReason"), U8("İndirim"));
                // The factor is a fraction: a rate of 10 is written as 0.1. It is left out unless
                // exactly one discount applies, since one figure could not describe several.
                if (DiscountCount() == 1 && DiscountRateSum() > 0)
                    AddXMLValue(QStringLiteral("MultiplierFactorNumeric"), Num(DiscountRateSum() / 100));
                tutarYaz("ChargeAmount", Num(D));
                tutarYaz("BaseAmount", Num(ikisi("KPB_ARA_TUTAR")));
                Kapat(QStringLiteral("AllowanceCharge"));
            }

            const Tutar otvli = ikisi("OTVLI_TOPLAM");
            // The KDV base includes the ÖTV when there is one. With a net amount of 100, an ÖTV
            // total of 120 and a rate of 20, the base is 120 and the KDV 24. Without ÖTV the total
            // is lower than the net amount, and the net amount is taken.
            const Tutar B = std::max(otvli, L);
            const Tutar V = sayi(hr, "KDV_ORANI") * B / 100;
            const Tutar otv = ikisi("OTV_TUTARI"), oiv = ikisi("OIV_TUTARI");
            const Tutar T = V + otv + oiv;
            const int pay = tam(hr, "TEVKIFAT_ORANI_1"), payda = tam(hr, "TEVKIFAT_ORANI_2");
            // Both parts of the fraction must be positive, which also keeps the division below
            // from a zero denominator. With 5/10 and a VAT of 20 the share withheld is 10, and the
            // line's tax falls by the same 10.
            const bool tevkifat = pay > 0 && payda > 0;
            // withholding takes its share of the VAT alone; the rest is payable
            const Tutar W = tevkifat ? pay * V / payda : 0;
            const Tutar P = pay >= 1 && payda > 0 ? T - W : T;
            Ac(QStringLiteral("TaxTotal"));
            AddXMLValue(QStringLiteral("Withholding"), QStringLiteral("false"));
            tutarYaz("TaxAmount", Num(P));
            // ÖTV is based on the net amount, while ÖİV and KDV use the larger base. The first two
            // disappear when their amount is 0; KDV is forced.
            WriteLineTaxSubTotal(U8("ÖTV"), metin(FAyarQ.get(), "VERGIKODU_OTV"), false, L, sayi(hr, "OTV_ORANI"), otv);
            WriteLineTaxSubTotal(U8("ÖİV"), QStringLiteral("4080"), false, B, sayi(hr, "OIV_ORANI"), oiv);
            WriteLineTaxSubTotal(QStringLiteral("KDV"), QStringLiteral("0015"), true, B, sayi(hr, "KDV_ORANI"), V);
            Kapat(QStringLiteral("TaxTotal"));

            // The code is required as soon as a numerator is entered, even when the denominator is
            // missing and no withholding block can be written.
            if (pay > 0) {
                const QString kod = metin(hr, "TEVKIFAT_KODU");
                QString ad;
                if (bos(kod))
                    FErrorList << U8("Tevkifat Kodu belirtilmemiş! (Sıra No : %1)").arg(SiraNo());
                else if (FTevkifatT.active() && FTevkifatT.locate(QStringLiteral("kod"), QVariant(kod)))
                    ad = FTevkifatT.fieldByName(QStringLiteral("ad")).asString();
                else
                    FErrorList << U8("Geçersiz tevkifat kodu : %1 (Sıra No : %2)").arg(kod, SiraNo());
                if (tevkifat) {
                    // The fraction as a percentage: 5/10 gives 50. For withholding the taxable
                    // amount is the line's VAT, not its net amount.
                    const Tutar Q = Tutar(pay) / payda * 100;
                    Ac(QStringLiteral("TaxTotal"));
                    AddXMLValue(QStringLiteral("Withholding"), QStringLiteral("true"));
                    tutarYaz("TaxAmount", Num(R2(W)));
                    WriteLineTaxSubTotal(ad, kod, false, R2(V), Q, W);
                    Kapat(QStringLiteral("TaxTotal"));
                    AddTevkifat(kod, ad, Q, V, W);
                }
                FTevkifatIsareti = true;
            }

            Ac(QStringLiteral("Item"));
            AddXMLValue(QStringLiteral("Name"), metin(hr, "STOK_ADI"), U8("Fatura Hareket - Stok Adı"));
            db::DataSet* a = FAyarQ.get();
            // The column may be missing from the settings table, and AyarInt would then raise, so
            // its presence is tested first.
            if (a && a->findField(QLatin1StringView("TEDARIKCI_STKKODU_EKLE")) && AyarInt("TEDARIKCI_STKKODU_EKLE") == 1)
                AddXMLValue(QStringLiteral("BuyersItemIdentification"), SupplierStockCode());
            AddXMLValue(QStringLiteral("SellersItemIdentification"), metin(hr, "STOKKODU"));
            Kapat(QStringLiteral("Item"));

            const Tutar fiyat = ikisi("KPB_KDV_HARICFY");
            if (fiyat == 0 && !istisna301ya351)
                FErrorList << U8("Fatura Hareket - Fiyatı sıfır ise \"351\" nolu istisna seçilmelidir! (Sıra No : %1)")
                                  .arg(SiraNo());
            Ac(QStringLiteral("Price"));
            AddXMLCurrency(QStringLiteral("Currency"));
            // In foreign currency the price is required, so a zero is reported even with code 351.
            // In local currency a zero price is written as it is.
            AddXMLValue(QStringLiteral("Amount"), Num(fiyat), dvz ? U8("Fatura Hareket - Fiyatı") : QString());
            Kapat(QStringLiteral("Price"));

            if (sn == 3) {
                // Only the export scenario needs delivery details for each line. The customs
                // number comes from the stock card, which is read here and then reused by
                // LineNote.
                StokAc(anahtar(hr, "BLSTKODU"));
                const QString gtip = metin(FStockQ.get(), "GTIP_NO");
                Ac(QStringLiteral("Delivery"));
                Ac(QStringLiteral("DeliveryAddress"));
                AddXMLValue(QStringLiteral("Country"), metin(hr, "EFATURA_TESLIM_ULKE"), U8("Fatura Hareket - Tes.ve Ödeme Ülkesi"));
                AddXMLValue(QStringLiteral("CityName"), metin(hr, "EFATURA_TESLIM_IL"), U8("Fatura Hareket - Tes.ve Ödeme İli"));
                AddXMLValue(QStringLiteral("CitySubdivisionName"), metin(hr, "EFATURA_TESLIM_ILCE"),
                            U8("Fatura Hareket - Tes.ve Ödeme İlçesi"));
                Kapat(QStringLiteral("DeliveryAddress"));
                Ac(QStringLiteral("DeliveryTerms"));
                AddXMLValue(QStringLiteral("ID"), metin(hr, "EFATURA_TESLIM_SARTI"), U8("Fatura Hareket - Teslim Şartı"));
                Kapat(QStringLiteral("DeliveryTerms"));
                Ac(QStringLiteral("Shipment"));
                AddXMLValue(QStringLiteral("ID"), QStringLiteral("1"));
                // Only a number of the wrong length is reported here. A blank one is left to the
                // required message of the ID element below, so it is not reported twice.
                if (!gtip.isEmpty() && gtip.size() != 12)
                    FErrorList << U8("GTIP numarası 12 karakter olmalıdır! (Sıra No : %1)").arg(SiraNo());
                Ac(QStringLiteral("GoodsItem"));
                AddXMLValue(QStringLiteral("ID"), gtip,
                            U8("Fatura Hareket (Stok tanımlarından) - GTIP No (Sıra No : %1)").arg(SiraNo()));
                AddXMLValue(QStringLiteral("RequiredCustomsID"), gtip);
                Kapat(QStringLiteral("GoodsItem"));
                Ac(QStringLiteral("ShipmentStage"));
                AddXMLValue(QStringLiteral("TransportModeCode"), metin(hr, "EFATURA_TASIMA_SEKLI"),
                            U8("Fatura Hareket - Taşıma Şekli"));
                Kapat(QStringLiteral("ShipmentStage"));
                // The package block depends on the kind of package alone; its number and count are
                // written as they are, even when empty or zero.
                if (!metin(hr, "EFATURA_TASIMA_KAP_CINSI").isEmpty()) {
                    Ac(QStringLiteral("TransportHandlingUnit"));
                    Ac(QStringLiteral("ActualPackage"));
                    AddXMLValue(QStringLiteral("ID"), metin(hr, "EFATURA_TASIMA_KAP_NOSU"));
                    AddXMLValue(QStringLiteral("PackagingTypeCode"), metin(hr, "EFATURA_TASIMA_KAP_CINSI"));
                    AddXMLValue(QStringLiteral("Quantity"), Num(sayi(hr, "EFATURA_TASIMA_KAP_ADEDI")));
                    Kapat(QStringLiteral("ActualPackage"));
                    Kapat(QStringLiteral("TransportHandlingUnit"));
                }
                Kapat(QStringLiteral("Shipment"));
                Kapat(QStringLiteral("Delivery"));
            }
            // The note is built from saved rows, so it is written in a real run only.
            if (FXMLType == efxmlReal) AddXMLValue(QStringLiteral("Note"), LineNote());
            // A line without KDV and with an exemption code makes the whole invoice an exemption
            // invoice. Code 351 does not.
            if (sayi(hr, "KDV_ORANI") == 0 && !ik.isEmpty() && ik != QLatin1String("351")) FIstisnaIsareti = true;
            Kapat(QStringLiteral("Line"));

            // The header bases are sums of rounded line amounts. For ÖİV the total with ÖTV is
            // taken when the line has one, otherwise the net amount.
            if (otv > 0) FOTVMatrah += R2(L);
            if (oiv > 0) FOIVMatrah += otvli > 0 ? R2(otvli) : R2(L);
            // Finds out whether all lines share a rate. Rates 10 and 10 leave 10, and 10 and 20
            // leave -1. Once at -1 it stays there, because no positive rate equals it. Lines
            // without the tax are ignored.
            auto oranTopla = [](Tutar& ortak, Tutar oran) {
                if (!(oran > 0)) return;
                if (ortak == 0) ortak = oran;
                else if (ortak != oran) ortak = -1;
            };
            oranTopla(FOTVPercent, sayi(hr, "OTV_ORANI"));
            oranTopla(FOIVPercent, sayi(hr, "OIV_ORANI"));
        }

    if (tam(fa, "FATURA_DURUMU") != 6) {
        const QString tip = metin(fa, "EFATURA_TIPI");
        if (FTevkifatIsareti && tip != QLatin1String("TEVKIFAT") && tip != QLatin1String("SGK"))
            FErrorList << U8("Fatura tipi \"Tevkifat Faturası\" olarak seçilmelidir!");
        if (FIstisnaIsareti && tip != QLatin1String("ISTISNA")) {
            // In a check run on a record still being inserted the type is set for the user,
            // straight in the caller's dataset. In all other cases the data is left alone and an
            // error is recorded.
            if (FXMLType == efxmlCheck && fa->state() == db::DataSetState::Insert)
                kolon(fa, "EFATURA_TIPI").setValue(QStringLiteral("ISTISNA"));
            else
                FErrorList << U8("Fatura tipi \"İstisna Faturası\" olarak seçilmelidir!");
        }
    }
    Kapat(QStringLiteral("InvoiceLines"));
}

// Writes one subtotal of the header, and only when there is tax or an exemption code. KDV rows at
// rate 0 are thus dropped when they come from the KDV dataset and appear instead once per
// exemption code.
void TEFaturaXML::WriteTaxSubTotal(const QString& Name, const QString& Code, const QString& ExemptionCode,
                                   Tutar Taxable, Tutar TaxAmount, Tutar Percent, const QString& ExemptionReason) {
    const bool istisna = !ExemptionCode.isEmpty();
    if (!(TaxAmount > 0) && !istisna) return;
    Ac(QStringLiteral("TaxSubTotals"));
    if (Taxable > 0 || istisna) AddXMLAmount(QStringLiteral("TaxableAmount"), Num(R2(Taxable)));
    if (Percent > 0 || istisna) AddXMLValue(QStringLiteral("Percent"), Num(Percent));
    AddXMLAmount(QStringLiteral("TaxAmount"), Num(TaxAmount));
    Ac(QStringLiteral("TaxCategory"));
    if (istisna) {
        AddXMLValue(QStringLiteral("TaxExemptionReasonCode"), ExemptionCode);
        AddXMLValue(QStringLiteral("TaxExemptionReason"), ExemptionReason);
    }
    CloseTaxSubTotal(Name, Code);
}

void TEFaturaXML::WriteTaxes() {
    db::DataSet* fa = FFaturaQ;
    const bool dvz = IsForeignCurrency();
    auto top = [&](const char* yerel) { return sayi(fa, kolonAdi(yerel, dvz).toLatin1().constData()); };
    auto tutarYaz = [this](Tutar v) { AddXMLAmount(QStringLiteral("TaxAmount"), Num(v)); };
    const QString otvKodu = metin(FAyarQ.get(), "VERGIKODU_OTV");
    Ac(QStringLiteral("Taxes"));
    AddXMLValue(QStringLiteral("Withholding"), QStringLiteral("false"));
    tutarYaz(top("TOPLAM_KDV_KPB") + top("TOPLAM_OTV_KPB") + top("TOPLAM_OIV_KPB"));
    // The code comes from the settings and is needed only when the invoice carries this tax. Its
    // absence is an error in a real run alone.
    if (FXMLType == efxmlReal && sayi(fa, "TOPLAM_OTV_KPB") > 0 && bos(otvKodu))
        FErrorList << U8("ÖTV vergi kodu tanımlanmamış.");
    // The mark for mixed rates becomes 0 here, and WriteTaxSubTotal then leaves the Percent
    // element out.
    WriteTaxSubTotal(U8("ÖTV"), otvKodu, {}, FOTVMatrah, top("TOPLAM_OTV_KPB"), FOTVPercent == -1 ? 0 : FOTVPercent, {});
    WriteTaxSubTotal(U8("ÖİV"), QStringLiteral("4080"), {}, FOIVMatrah, top("TOPLAM_OIV_KPB"),
                     FOIVPercent == -1 ? 0 : FOIVPercent, {});
    db::DataSet* k = FKDVQ;
    if (k && k->active()) {
        // The KDV rows hold local amounts only, so they are divided by the invoice's rate. A base
        // of 3600 at a rate of 36 is written as 100. The other totals have foreign columns of
        // their own and need no division. A rate of 0 skips the division.
        const Tutar kur = dvz ? sayi(FFatKurQ, "DOVIZ_SATIS") : 1;
        for (k->first(); !k->eof(); k->next()) {
            Tutar matrah = sayi(k, "KDV_MATRAHI"), vergi = sayi(k, "KDV_TUTARI");
            if (dvz && kur != 0) {
                matrah /= kur;
                vergi /= kur;
            }
            WriteTaxSubTotal(QStringLiteral("KDV"), QStringLiteral("0015"), {}, matrah, vergi, sayi(k, "KDV_ORANI"), {});
        }
    }
    // These totals were gathered by WriteLines in the invoice's currency, so they are not divided.
    // Tax and rate are 0, and the exemption code is what lets the subtotal be written.
    for (const auto& [kod, toplam] : FIstisnaList) {
        QString neden;
        if (FIstisnaT.active() && FIstisnaT.locate(QStringLiteral("kod"), QVariant(kod)))
            neden = FIstisnaT.fieldByName(QStringLiteral("aciklama")).asString();
        WriteTaxSubTotal(QStringLiteral("KDV"), QStringLiteral("0015"), kod, toplam, 0, 0, neden);
    }
    Kapat(QStringLiteral("Taxes"));

    // Withholding gets a second Taxes element. The local column decides whether there is any, and
    // the amount comes from the column of the invoice's currency.
    if (sayi(fa, "TEVKIFAT_TUTARI_KPB") > 0) {
        Ac(QStringLiteral("Taxes"));
        AddXMLValue(QStringLiteral("Withholding"), QStringLiteral("true"));
        tutarYaz(top("TEVKIFAT_TUTARI_KPB"));
        for (const TEFaturaTev& t : FTevkifatList)
            WriteTaxSubTotal(t.FName, t.FCode, {}, R2(t.FTaxableAmount), R2(t.FTaxAmount), t.FPercent, {});
        Kapat(QStringLiteral("Taxes"));
    }
}

void TEFaturaXML::WriteTotals() {
    db::DataSet* fa = FFaturaQ;
    const bool dvz = IsForeignCurrency();
    auto top = [&](const char* yerel) { return sayi(fa, kolonAdi(yerel, dvz).toLatin1().constData()); };
    auto yaz = [this](const char* eleman, const QString& v) { AddXMLAmount(L1(eleman), v); };
    Ac(QStringLiteral("InvoiceTotals"));
    yaz("LineExtensionAmount", Num(top("TOPLAM_ALT_KPB")));
    yaz("TaxExclusiveAmount", Num(R2(top("TOPLAM_ARA_KPB"))));
    // The general total already has the withholding taken off and the rounding put on, so both are
    // undone. A net of 1000 with VAT 180, withholding 90 and rounding 1 has a general total of
    // 1091, and 1091 - 1 + 90 gives 1180.
    yaz("TaxInclusiveAmount", Num(top("TOPLAM_GENEL_KPB") - top("YUVARLAMA_KPB") + top("TEVKIFAT_TUTARI_KPB")));
    if (sayi(fa, "TOPLAM_ISK_KPB") > 0) yaz("AllowanceTotalAmount", Num(top("TOPLAM_ISK_KPB")));
    // a negative rounding too: the inclusive amount above has it taken off
    if (sayi(fa, "YUVARLAMA_KPB") != 0) yaz("PayableRoundingAmount", Num(top("YUVARLAMA_KPB")));
    // A free export invoice keeps its real amounts above and has only the payable amount set to 0.
    // The zero is accepted because AddXMLAmount passes no required message.
    const bool bedelsiz = ScenarioNo() == 3 && tam(fa, "EFATURA_BEDELSIZ") == 1;
    yaz("PayableAmount", Num(bedelsiz ? 0 : sayi(fa, PayableTotalField().toLatin1().constData())));
    Kapat(QStringLiteral("InvoiceTotals"));
}

// Joins the extra details of one line with "|". The parts come in a fixed order: line columns,
// stock columns, notes, then serial numbers. Each group depends on its own setting or definitions,
// and with none of them the note is empty.
QString TEFaturaXML::LineNote() {
    db::DataSet* hr = FFaturaHrQ;
    const qint64 fk = anahtar(FFaturaQ, "BLKODU"), hk = anahtar(hr, "BLKODU");
    QString n;
    auto ekle = [&](const QString& parca) {
        if (!n.isEmpty()) n += QLatin1Char('|');
        n += parca;
    };
    auto alanlar = FKaynak->OpsiyonelAlanlar(QStringLiteral("FATURAHR"));
    if (alanlar && !alanlar->isEmpty()) {
        auto kopya = FKaynak->FaturaHr(hk);
        for (alanlar->first(); !alanlar->eof(); alanlar->next()) {
            // the separator comes before the value is looked at
            if (!n.isEmpty()) n += QLatin1Char('|');
            // Empty line values keep their place once some text has been written: "A", empty and
            // "B" give "A||B". Empty values before the first text leave no separator, so they do
            // not hold a place. The stock columns below skip empty values altogether.
            n += OpsiyonelDeger(*kopya, metin(alanlar.get(), "ALAN_ADI"), tam(alanlar.get(), "HASSASIYET"));
        }
    }
    alanlar = FKaynak->OpsiyonelAlanlar(QStringLiteral("STOK"));
    if (alanlar && !alanlar->isEmpty()) {
        StokAc(anahtar(hr, "BLSTKODU"));
        for (alanlar->first(); !alanlar->eof(); alanlar->next()) {
            const QString v = OpsiyonelDeger(*FStockQ, metin(alanlar.get(), "ALAN_ADI"), tam(alanlar.get(), "HASSASIYET"));
            if (!v.isEmpty()) ekle(v);
        }
    }
    if (AyarInt("HRK_ACIKLAMA") == 1) {
        auto q = FKaynak->HareketAciklamalari(fk, hk);
        for (q->first(); !q->eof(); q->next())
            if (!bos(metin(q.get(), "ACIKLAMA"))) ekle(QStringLiteral("ACKL=") + kolon(q.get(), "ACIKLAMA").displayText());
    }
    // Each serial number becomes one part such as "SERILOT=S1,MKT=2", with ",SKT=" added only when
    // there is a real expiry date. Rows without a serial number are passed over even if they have
    // a quantity.
    if (AyarInt("HRK_SERINO") == 1) {
        auto q = FKaynak->SeriNolari(fk, hk);
        for (q->first(); !q->eof(); q->next()) {
            if (bos(metin(q.get(), "SERINO"))) continue;
            QString p = QStringLiteral("SERILOT=") + kolon(q.get(), "SERINO").displayText() + QStringLiteral(",MKT=") +
                        kolon(q.get(), "MIKTARI").displayText();
            const QDateTime skt = tarihSaat(q.get(), "SON_KULLANMA_TARIHI");
            if (tarihVar(skt)) p += QStringLiteral(",SKT=") + skt.date().toString(QStringLiteral("dd.MM.yyyy"));
            ekle(p);
        }
    }
    return n;
}
