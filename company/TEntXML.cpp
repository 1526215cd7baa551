/*
 * Collects an XML document as a list of text lines and writes it to disk as UTF-8. StartXML fixes
 * the kind of document, and kKinds supplies the element names that the later calls use. Section
 * calls remember one open name for AEnd, and nothing checks the nesting, so the caller is
 * responsible for the order of calls. SaveToFile may be called directly; the destructor writes a
 * started document in either case.
 */
#include "company/TEntXML.h"

#include "company/TessaroSirketGenel.h"
#include "core/general/ZtGenel.h"
#include "core/util/TUtils.h"
#include "core/util/ZtKurulum.h"

#include <QSaveFile>
#include <stdexcept>

namespace {

// Names that a kind lacks are empty strings, not null pointers, so they can be dereferenced and
// turned into strings without a test.
struct Kind {
    const char *root, *tag, *version, *record, *line, *rate;
};

// In the order of TTXType.
const Kind kKinds[] = {
    {"FT", "FT", "1.02.03", "FATURA", "FATURAHAREKET", "FATURAKUR"},
    {"CH", "CH", "1.02.03", "CARIHAREKET", "", ""},
    {"SH", "SH", "1.02.03", "STOKHAREKET", "", ""},
    {"SP", "SP", "1.02.03", "SIPARIS", "SIPARISHAREKET", "SIPARISKUR"},
    {"CR", "CR", "1.02.03", "CARI", "", ""},
    {"KH", "KH", "1.02.03", "KASAHAREKET", "", ""},
    {"IR", "IR", "1.02.03", "IRSALIYE", "IRSALIYEHAREKET", "IRSALIYEKUR"},
    {"ADGM", "ADGM", "1.02.03", "", "", ""},
    {"CS", "CS", "1.02.03", "CEKSENET", "", ""},
    {"ST", "ST", "1.02.03", "STOK", "", ""},
    {"GM", "GM", "1.02.03", "", "", ""},
    {"TK", "TEK", "1.02.01", "TEKLIF", "TEKLIFHAREKET", "TEKLIFKUR"},
    {"KT", "KSTRS", "1.02.01", "KASATRANSFER", "", ""},
    {"DE", "", "", "", "", ""},
    {"SR", "SF", "1.02.01", "SERVIS", "", ""},
    {"BNTR", "BNTRS", "1.02.01", "BANKATRANSFER", "", ""},
    {"BSTURT", "BSTURYAP", "1.02.01", "", "", ""},
    {"DEPOTRS", "DEPOTRS", "1.02.01", "", "", ""},
    {"SVK", "SVK", "1.02.01", "", "", ""},
    {"SVKPLNYKL", "SVKPLNYKL", "1.02.01", "", "", ""},
};

// The enum value is the index, without a range check: Teklif is 11 and finds the row "TK". A new
// TTXType therefore needs its row at the same position.
const Kind& kind(TTXType t) { return kKinds[static_cast<int>(t)]; }

// The SERVER_ flags use -1 for true, unlike DBISUNICODE and OSAUTHENT in the same header, which
// use 1.
QString flag(bool v) { return v ? QStringLiteral("-1") : QStringLiteral("0"); }

} // namespace

TTEntXML::TTEntXML(QObject* owner) : QObject(owner) {}

// Also writes when SaveToFile was called before, so the file must not be edited by others until
// the object is gone.
TTEntXML::~TTEntXML() {
    if (!started_ || fileName_.isEmpty()) return;
    try {
        SaveToFile();
    } catch (...) {
        // Nothing can be reported from a destructor.
    }
}

QByteArray TTEntXML::DisAktarimParolasi() {
    return TUtils::ToAnsi(
        kurulum::deger(QStringLiteral("DisAktarimParolasi"), QStringLiteral("7B9C4E20-5D31-4F86-A7E2-C1D3409B8E65")));
}

// Root element and format tag can differ within a kind: Teklif has the root TTK but the tag
// ZTTTEK1.02.01.
QString TTEntXML::RootElement(TTXType t) { return QLatin1Char('T') + QLatin1String(kind(t).root); }
QString TTEntXML::FormatTag(TTXType t) {
    const Kind& k = kind(t);
    // A kind without a tag, such as depoenvanter, gives an empty string and not a bare prefix.
    if (!*k.tag) return {};
    return QStringLiteral("ZTT") + QLatin1String(k.tag) + QLatin1String(k.version);
}
QString TTEntXML::RecordElement(TTXType t) { return QLatin1String(kind(t).record); }
QString TTEntXML::LineElement(TTXType t) { return QLatin1String(kind(t).line); }
QString TTEntXML::RateElement(TTXType t) { return QLatin1String(kind(t).rate); }

// CDATA cannot contain its own end mark, so the mark is cut after its two brackets. The value
// a]]>b becomes <![CDATA[a]]]]><![CDATA[>b]]>, which a parser joins to the original text.
QString TTEntXML::XMLSpecialChange(const QString& Value) {
    return QStringLiteral("<![CDATA[") + QString(Value).replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>")) +
           QStringLiteral("]]>");
}

// Only the value is wrapped; Name is written as it is and has to be a valid element name.
QString TTEntXML::pair(const QString& Name, const QString& Value) const {
    return QLatin1Char('<') + Name + QLatin1Char('>') + XMLSpecialChange(Value) + QStringLiteral("</") + Name +
           QLatin1Char('>');
}

void TTEntXML::StartXML(TTXType XMLType, const QString& FileName, const QString& DBFileName, const QString& SubeKodu,
                        const QString& PersUser, int StokBilgiAktarOzelDrm) {
    // The old file stays until the new document replaces it.
    lines_.clear();
    // From here on the destructor writes the file, even if the caller stops halfway.
    started_ = true;
    type_ = XMLType;
    fileName_ = FileName;
    FStartValue.clear();
    lines_ << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    const TZtTessaroGenelCmp* g = FZtGenel;
    const TTSGSunucuDurumu none;
    // Without a module reply the header is still complete, with the flags of a default object.
    const TTSGSunucuDurumu& s = FSunucu ? *FSunucu : none;
    QStringList h;
    auto add = [&h, this](const char* name, const QString& v) { h << QStringLiteral("  ") + pair(QLatin1String(name), v); };
    add("TRSVER", FormatTag(XMLType));
    add("DATABASETYPE", QString::number(g ? int(g->DatabaseType) : 0));
    add("SERVERNAME", g ? g->DBServer : QString());
    add("DBFILENAME", DBFileName);
    add("USERNAME", g ? g->DBUserName : QString());
    add("PASSWORD", g ? QString::fromLatin1(TUtils::MadSifrele(TUtils::ToAnsi(g->DBPassword), DisAktarimParolasi()))
                      : QString());
    add("LCTYPE", g ? g->DBCharSet : QString());
    add("DBISUNICODE", g && g->DBIsUnicode() ? QStringLiteral("1") : QStringLiteral("0"));
    add("COLLATE", g ? g->DBCollate : QString());
    add("OSAUTHENT", g && g->DBOSAuthent ? QStringLiteral("1") : QStringLiteral("0"));
    // A blank user name is replaced by the login's own.
    add("PERSUSER", PersUser.trimmed().isEmpty() && g ? g->LoginUserName : PersUser);
    add("SUBE_KODU", SubeKodu);
    add("SERVER_OMYUKLU", flag(s.OMYuklu));
    add("SERVER_GMYUKLU", flag(s.GMYuklu));
    add("SERVER_BYYUKLU", flag(s.BeyannameYuklu));
    add("SERVER_IMYUKLU", flag(s.IMYuklu));
    add("SERVER_DMYUKLU", flag(s.DemirbasYuklu));
    add("SERVER_IKYUKLU", flag(s.IKYuklu));
    add("SERVER_OFFLINE", flag(g && g->OffLineMode));
    add("STOKBILGIAKTAROZELDRM", QString::number(StokBilgiAktarOzelDrm));
    if (!FSource_App.trimmed().isEmpty()) add("SOURCE_APP", FSource_App);
    // Root and settings block go in as one list entry with inner line breaks. ServerInfoYaz finds
    // the block again by looking for <AYAR> and </AYAR> alone on a line, so that layout must stay.
    lines_ << QLatin1Char('<') + RootElement(XMLType) + QStringLiteral(">\r\n<AYAR>\r\n") + h.join(QStringLiteral("\r\n")) +
                  QStringLiteral("\r\n</AYAR>");
    // These two kinds get their section opened here, so their caller must close it with AEnd
    // before EndXML.
    if (XMLType == TTXType::CariHr) StartCariHrk();
    else if (XMLType == TTXType::StokHr) StartStokHrk();
}

// Needs a kind with a record name in kKinds, such as Fatura or Cari. The element is closed at
// once, and when the lists differ in length the surplus entries are left out.
void TTEntXML::AddFatura(const QStringList& Names, const QStringList& Values) {
    const QString rec = RecordElement(type_);
    lines_ << QLatin1Char('<') + rec + QLatin1Char('>');
    for (int i = 0; i < Names.size() && i < Values.size(); ++i) lines_ << pair(Names[i], Values[i]);
    lines_ << QStringLiteral("</") + rec + QLatin1Char('>');
}

void TTEntXML::AddValues(const QStringList& Names, const QStringList& Values) {
    lines_ << QStringLiteral("<HAREKET>");
    for (int i = 0; i < Names.size() && i < Values.size(); ++i) lines_ << pair(Names[i], Values[i]);
    lines_ << QStringLiteral("</HAREKET>");
}

void TTEntXML::AddValues(const QString& FieldName, const QString& FieldValue) { lines_ << pair(FieldName, FieldValue); }
// The text goes in unescaped, as it does in AddString and WriteStr; the caller must supply
// finished XML.
void TTEntXML::AddValues(const QString& ValueStr) { lines_ << ValueStr; }
void TTEntXML::AddString(const QString& Value) {
    if (!Value.trimmed().isEmpty()) lines_ << Value;
}

// There is room for one open name. Opening a second section before AEnd would lose the first one's
// closing tag.
void TTEntXML::open(const QString& Name) {
    lines_ << QLatin1Char('<') + Name + QLatin1Char('>');
    FStartValue = Name;
}
void TTEntXML::StartFaturaHrk() { open(LineElement(type_)); }
void TTEntXML::StartFaturaKur() { open(RateElement(type_)); }
void TTEntXML::StartKapaliFatura() { open(QStringLiteral("KAPALIFATURA")); }
void TTEntXML::StartCariHrk() { open(QStringLiteral("CARIHAREKET")); }
void TTEntXML::StartStokHrk() { open(QStringLiteral("STOKHAREKET")); }

void TTEntXML::AEnd() {
    lines_ << QStringLiteral("</") + FStartValue + QLatin1Char('>');
    FStartValue.clear();
}

void TTEntXML::EndXML() { lines_ << QStringLiteral("</") + RootElement(type_) + QLatin1Char('>'); }
void TTEntXML::WriteStr(const QString& Value) { lines_ << Value; }
// Empties the text but keeps the started state and the file name, so destruction still writes the
// file.
void TTEntXML::ClearAll() { lines_.clear(); }

void TTEntXML::SaveToFile(const QString& aFileName) {
    const QString name = aFileName.isEmpty() ? fileName_ : aFileName;
    if (name.isEmpty()) throw std::runtime_error("Kaydetmek için bir dosya adı girin.");
    if (!started_) throw std::runtime_error("XML Nesnesi oluşturulmamış");
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failure on the way
    // leaves an existing file as it was.
    QSaveFile f(name);
    QByteArray data("\xEF\xBB\xBF");
    for (const QString& l : lines_) data += l.toUtf8() + "\r\n";
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("%1 dosyası yazılamadı.").arg(name).toStdString());
}
