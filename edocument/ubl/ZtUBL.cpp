// The model's vocabularies, the builder's primitives, error list, assembly
// and the header, reference, note, attachment, total and parameter sections.
#include "edocument/ubl/ZtUBL.h"

#include "edocument/integrators/common/ZtEGenelU.h"

#include <QFile>
#include <cmath>
#include <stdexcept>

// ---- dates ----

QDateTime UblDateTime(TDateTime Value) {
    // Zero and negative values stand for "no date" and give an invalid QDateTime.
    if (Value <= 0) return {};
    const double day = std::floor(Value);
    // The whole part counts days from 30 December 1899 and the fraction is the time of day:
    // 45292.5 gives 43200000 ms, so 1 January 2024 at 12:00. Rounding hides the small error of the
    // fraction; if it reaches a full day, addMSecs carries into the next date.
    const qint64 ms = qint64(std::llround((Value - day) * 86400000.0));
    return QDateTime(QDate(1899, 12, 30).addDays(qint64(day)), QTime(0, 0)).addMSecs(ms);
}

TDateTime UblDate(const QDateTime& Value) {
    // The inverse of UblDateTime: an invalid value becomes 0, which that function turns back into
    // an invalid one.
    if (!Value.isValid()) return 0;
    return double(QDate(1899, 12, 30).daysTo(Value.date())) + Value.time().msecsSinceStartOfDay() / 86400000.0;
}

// ---- vocabularies ----

namespace {

struct KodMetin {
    int kod;
    const char* metin;
};
constexpr KodMetin kSenaryo[] = {{1, "TEMELFATURA"}, {2, "TICARIFATURA"}, {3, "IHRACAT"}, {4, "YOLCUBERABERFATURA"}};
// The position is the numeric value of TEFaturaTipi, in both directions. A new text must take the
// place that matches its enum value, or the types after it are written under wrong names.
constexpr const char* kFaturaTipi[] = {"SATIS", "TEVKIFAT", "ISTISNA", "IHRACKAYITLI", "SGK", "IADE", "OZELMATRAH", "TEVKIFATIADE"};
// Codes 1 and 97 share one text, so a code cannot be recovered from it.
constexpr KodMetin kOdemeTuru[] = {{1, "ODEMEARACISI"}, {10, "KAPIDAODEME"}, {30, "EFT/HAVALE"}, {48, "KREDIKARTI/BANKAKARTI"}, {97, "ODEMEARACISI"}};
// Names that a producer receipt writes in its own words.
constexpr std::pair<const char*, const char*> kMustahsilAdlari[] = {{"InvoiceLine", "CreditNoteLine"},
                                                                    {"InvoicedQuantity", "CreditedQuantity"}};

template <size_t N>
QString kodMetni(const KodMetin (&t)[N], int kod) {
    // A code that is not in the table gives an empty text, which the callers pass on as it is.
    for (const KodMetin& k : t)
        if (k.kod == kod) return QString::fromLatin1(k.metin);
    return {};
}

bool bos(const QString& s) {
    // Blank means that no character lies above 0x20, so tabs, line breaks and control characters
    // count as blank, and so does an empty text. A no-break space (0xA0) does not.
    for (const QChar c : s)
        if (c.unicode() > 0x20) return false;
    return true;
}

QString kirp(const QString& s) {
    // Uses the same limit as bos, so a text that bos calls blank is trimmed to an empty one.
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 0x20) ++b;
    while (e > b && s[e - 1].unicode() <= 0x20) --e;
    return s.mid(b, e - b);
}

QString sayi(TTutar v) { return XMLFloatStr(double(v)); }
QString tarih(TDateTime v) { return XMLDateStr(UblDateTime(v)); }

} // namespace

QString SenaryoToStr(quint8 Code) { return kodMetni(kSenaryo, Code); }
QString EFaturaTipiToStr(TEFaturaTipi Value) {
    // The cast turns a negative value into a very large one, so a single comparison covers both
    // ends of the table.
    return unsigned(Value) < std::size(kFaturaTipi) ? QString::fromLatin1(kFaturaTipi[Value]) : QString();
}
QString OdemeTuruToStr(quint8 Code) { return kodMetni(kOdemeTuru, Code); }
// The match is exact, including case. An unknown text gives 0, a code that the table does not use.
quint8 SenaryoFromStr(const QString& Text) {
    for (const KodMetin& k : kSenaryo)
        if (Text == QLatin1String(k.metin)) return quint8(k.kod);
    return 0;
}
TEFaturaTipi EFaturaTipiFromStr(const QString& Text) {
    for (size_t i = 0; i < std::size(kFaturaTipi); ++i)
        if (Text == QLatin1String(kFaturaTipi[i])) return TEFaturaTipi(i);
    // An unknown text ends up as a sales invoice, so the caller cannot tell it from a real
    // "SATIS".
    return EFT_Satis;
}

// Sets, replaces or removes one "name=value" entry. A known name keeps its position in the list,
// an empty value deletes the entry, and an empty value for an unknown name changes nothing.
void TEKParametreler::AddParams(const QString& AName, const QString& AValue) {
    // The equals sign is part of the key, so the name "Kod" does not match an entry such as
    // "KodEk=5".
    const QString key = AName + QLatin1Char('=');
    for (qsizetype i = 0; i < Params.size(); ++i) {
        if (!Params[i].startsWith(key)) continue;
        if (AValue.isEmpty()) Params.removeAt(i);
        else Params[i] = key + AValue;
        return;
    }
    if (!AValue.isEmpty()) Params << key + AValue;
}

// ---- the builder ----

TZtUBL::TZtUBL(QObject* AOwner) : QObject(AOwner), FFatura(std::make_unique<TFatura>()) {
    ZtXMLClass = new TZtXMLClass(this);
    setObjectName(QStringLiteral("ZtUBLFATURA"));
}

TZtUBL::~TZtUBL() { Temizle(); }

void TZtUBL::SetComponent(const QString& ASablonXmlFileName, int AIhracKaydi, TEF_IntegratorType AEF_IntegratorType) {
    // Without the template file the code lists keep what they held before, and no error is raised;
    // the integrator type below is set in either case.
    if (QFile::exists(ASablonXmlFileName)) {
        const QString grup = QStringLiteral("kodlar");
        LoadCodeListFromXML(XMLDocument1, ASablonXmlFileName, FTevkifatT, grup, QStringLiteral("ERP_kismiTevkifatUygulananIslemTurleri"));
        LoadCodeListFromXML(XMLDocument1, ASablonXmlFileName, FIstisnaT, grup,
                            AIhracKaydi == 1 ? QStringLiteral("ERP_ihracKayitliIstisnalar") : QStringLiteral("ERP_tumIstisnalar"));
        LoadCodeListFromXML(XMLDocument1, ASablonXmlFileName, FOzelMatrahT, grup, QStringLiteral("ozel_matrah_kodlari"));
        LoadCodeListFromXML(XMLDocument1, ASablonXmlFileName, FStopajT, grup, QStringLiteral("evrenselKesintiKodlari"));
    }
    FEF_IntegratorType = AEF_IntegratorType;
}

// Starts a new invoice. References into the old TFatura and pointers to its lines must not be used
// after this. It is also the place where the error lists are emptied: XMLHazirla does not do so,
// and a message left from an earlier build makes the next one fail.
void TZtUBL::Temizle() {
    FFatura = std::make_unique<TFatura>();
    FreeListObjects(FaturaHareketleri);
    FreeListObjects(FSiralama);
    FSiralamaIndex.clear();
    FErrorList.clear();
    FErrorCodeList.clear();
    FXMLList.clear();
}

TFaturaHareket* TZtUBL::AddFaturaHareket() { return FaturaHareketleri.add(); }

QString TZtUBL::GetXML() {
    // Each call builds the text anew. An empty result means that errors were recorded, and their
    // messages stay in FErrorList; exceptions from the build pass through.
    if (!XMLHazirla()) return {};
    return kirp(FXMLList.join(QLatin1Char('\n')));
}

// ---- primitives ----

void TZtUBL::AddValue(const QString& aValue) { FXMLList << aValue; }

// Writes an opening or closing cac tag and keeps FSectionPozList as the path of open sections. The
// event fires once before the tag with true and once after it with false.
void TZtUBL::AddSection(const QString& aSectionName, bool aStart) {
    if (TriggerEvent && OnAddSection) OnAddSection(true, aSectionName, aStart);
    FXMLList << QStringLiteral("<%1cac:%2>").arg(aStart ? QString() : QStringLiteral("/"), aSectionName);
    const QString ust = aSectionName.toUpper();
    // A closing name takes its entry off the path only if it is the innermost open one. The
    // closing tag itself is written either way, so start and end calls have to be paired by the
    // caller.
    if (aStart)
        FSectionPozList << ust;
    else if (!FSectionPozList.isEmpty() && FSectionPozList.last().compare(ust, Qt::CaseInsensitive) == 0)
        FSectionPozList.removeLast();
    if (TriggerEvent && OnAddSection) OnAddSection(false, aSectionName, aStart);
}

QString TZtUBL::GetValueReplace(const QString& AValue) {
    QString v = AValue;
    // The ampersand must go first, because the entities put in below contain one and would
    // otherwise be escaped again. For the same reason, text that is already escaped gets escaped
    // twice.
    v.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    v.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    v.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    v.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    v.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    // The pair is replaced before the single characters, so a Windows line break gives one space
    // and not two. Without breaks in the value, a node stays one entry of FXMLList even after the
    // list is joined and split at line feeds.
    v.replace(QLatin1String("\r\n"), QLatin1String(" "));
    v.replace(QLatin1Char('\r'), QLatin1Char(' '));
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return v;
}

void TZtUBL::AddValueV(const QString& aNode, const QString& aValue, const QStringList& aNodeIc, const QStringList& aNodeIcValue,
                       const QString& IsNullErrorMsg, bool AEmptyNode) {
    // Trimmed and escaped before the event, so a handler sees the text in the form in which it is
    // written.
    QString v = GetValueReplace(kirp(aValue));
    // Working copies, since the parameters are constant; from here on the node is built from
    // these.
    QStringList adlar = aNodeIc, degerler = aNodeIcValue;
    QString mesaj = IsNullErrorMsg;
    if (TriggerEvent && OnAddValue) OnAddValue(true, aNode, v, adlar, degerler, mesaj);
    // attribute values carry user text (file names, unit and currency codes)
    QString nitelik;
    // Names and values are paired by position. A name without a value is still written, with an
    // empty attribute.
    for (qsizetype i = 0; i < adlar.size(); ++i)
        nitelik += QStringLiteral(" %1=\"%2\"").arg(adlar[i], GetValueReplace(i < degerler.size() ? degerler[i] : QString()));
    // A message marks the value as required: if the check fails, the message is recorded and no
    // node is written. An empty message makes the value optional.
    if (!mesaj.isEmpty() && !ValueSartKontrol(v, mesaj)) {
        AddError(mesaj, ecNone);
    } else if (!AEmptyNode) {
        // A blank optional value leaves the node out, except for IT_EDM and IT_QNB, which get the
        // empty element. Callers that want no empty node for those two must test the value
        // themselves.
        if (!bos(v) || FEF_IntegratorType == IT_EDM || FEF_IntegratorType == IT_QNB)
            FXMLList << QStringLiteral("<cbc:%1%2>%3</cbc:%1>").arg(aNode, nitelik, v);
    } else if (bos(v) && !aNode.isEmpty()) {
        FXMLList << QStringLiteral("<cbc:%1 %2/>").arg(aNode, nitelik);
    }
    // Fires even when the node was left out or an error was recorded.
    if (TriggerEvent && OnAddValue) OnAddValue(false, aNode, v, adlar, degerler, mesaj);
}

void TZtUBL::AddValueV(const QString& aNode, const QString& aValue, const QString& IsNullErrorMsg) {
    AddValueV(aNode, aValue, {}, {}, IsNullErrorMsg, false);
}

void TZtUBL::AddAmount(const QString& aNode, TTutar aValue, const QString& IsNullErrorMsg) {
    // The amount carries the invoice's target currency; nothing is converted here, so the caller
    // passes figures already in that currency.
    AddValueV(aNode, sayi(aValue), {QStringLiteral("currencyID")}, {FFatura->HEDEF_PARABIRIMI_KODU}, IsNullErrorMsg);
}

void TZtUBL::AddReferences(const QString& aCode, const QString& aDocumentType, const QString& aDescription,
                           const QString& aErrorMessage, const QString& AID) {
    // Uses the invoice date as the date of the reference; AddReferences2 takes another one.
    AddReferences2(aCode, aDocumentType, aDescription, aErrorMessage, AID, FFatura->FATURA_TARIHI);
}

void TZtUBL::AddReferences2(const QString& aCode, const QString& aDocumentType, const QString& aDescription,
                            const QString& aErrorMessage, const QString& AID, TDateTime ADate) {
    AddSection(QStringLiteral("AdditionalDocumentReference"), true);
    // A filler number: for most integrators AddValueV would drop a blank ID and leave the
    // reference without one.
    AddValueV(QStringLiteral("ID"), AID.isEmpty() ? QStringLiteral("1234") : AID);
    AddValueV(QStringLiteral("IssueDate"), tarih(ADate));
    AddValueV(QStringLiteral("DocumentTypeCode"), aCode);
    // aErrorMessage guards this value alone, so a reference can fail only for a missing
    // DocumentType.
    AddValueV(QStringLiteral("DocumentType"), aDocumentType, aErrorMessage);
    if (!bos(aDescription)) AddValueV(QStringLiteral("DocumentDescription"), aDescription);
    AddSection(QStringLiteral("AdditionalDocumentReference"), false);
}

void TZtUBL::AddEkBelge(const TEkBelge& E) {
    AddSection(QStringLiteral("AdditionalDocumentReference"), true);
    AddValueV(QStringLiteral("ID"), E.ID);
    AddValueV(QStringLiteral("IssueDate"), tarih(E.IssueDate));
    AddValueV(QStringLiteral("DocumentType"), E.BelgeTuru);
    AddSection(QStringLiteral("Attachment"), true);
    // The content is written as text and is not encoded here, so E.Value must already be in the
    // form that E.EncodingCode names. The two lists are matched by position and must be kept in
    // step; an empty property gives an empty attribute.
    AddValueV(QStringLiteral("EmbeddedDocumentBinaryObject"), E.Value,
              {QStringLiteral("mimeCode"), QStringLiteral("encodingCode"), QStringLiteral("characterSetCode"), QStringLiteral("filename")},
              {E.MimeCode, E.EncodingCode, E.CharacterSetCode, E.FileName}, QString());
    AddSection(QStringLiteral("Attachment"), false);
    AddSection(QStringLiteral("AdditionalDocumentReference"), false);
}

// ---- error list ----

void TZtUBL::AddError(const QString& AMessage, TErrorCode ACode) {
    // The two lists are independent. XMLHazirla looks at the messages alone, so a code without a
    // message can be found by FindError but does not stop the build.
    if (!bos(AMessage)) FErrorList << AMessage;
    if (ACode != ecNone) FErrorCodeList << QString::number(int(ACode));
}

bool TZtUBL::FindError(TErrorCode AErrorCode) const {
    for (const QString& s : FErrorCodeList)
        if (s.toInt() == int(AErrorCode)) return true;
    return false;
}

bool TZtUBL::ValueSartKontrol(const QString& AValue, const QString& AIsNullErrorMsg) const {
    // True means that the value is acceptable. A blank message switches the check off, except for
    // IT_DTP.
    if (FEF_IntegratorType != IT_DTP && bos(AIsNullErrorMsg)) return true;
    // The text "0" counts as missing, but "0.00" does not. This is what makes an invoice without
    // lines fail, as its LineCountNumeric is "0".
    return !(AValue.isEmpty() || AValue == QLatin1String("0"));
}

QString TZtUBL::GetKindNodeName(const QString& AName) const {
    // Names change only for a producer receipt (kind 3): "InvoiceLine" becomes "CreditNoteLine",
    // in whatever case it was given. A name outside the table comes back unchanged.
    if (FFatura->EFATURA_TURU != 3) return AName;
    for (const auto& [a, b] : kMustahsilAdlari)
        if (AName.compare(QLatin1String(a), Qt::CaseInsensitive) == 0) return QLatin1String(b);
    return AName;
}

QString TZtUBL::GetRootStartTag() const {
    const QString ds = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");
    const QString xades = QStringLiteral("http://uri.etsi.org/01903/v1.3.2#");
    const QString xsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
    const QString u = QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:");
    QList<QPair<QString, QString>> a;
    // Kind 3 is a CreditNote document and everything else an Invoice. GetRootEndTag makes the same
    // test, and both must agree or the document does not close.
    if (FFatura->EFATURA_TURU == 3) {
        a = {{QStringLiteral("xmlns"), u + QStringLiteral("CreditNote-2")},
             {QStringLiteral("xmlns:cac"), u + QStringLiteral("CommonAggregateComponents-2")},
             {QStringLiteral("xmlns:cbc"), u + QStringLiteral("CommonBasicComponents-2")},
             {QStringLiteral("xmlns:ds"), ds},
             {QStringLiteral("xmlns:ext"), u + QStringLiteral("CommonExtensionComponents-2")},
             {QStringLiteral("xmlns:ns10"), u + QStringLiteral("DespatchAdvice-2")},
             {QStringLiteral("xmlns:ns11"), u + QStringLiteral("ReceiptAdvice-2")},
             {QStringLiteral("xmlns:ns8"), u + QStringLiteral("Invoice-2")},
             {QStringLiteral("xmlns:ns9"), u + QStringLiteral("ApplicationResponse-2")},
             {QStringLiteral("xmlns:xades"), xades},
             {QStringLiteral("xmlns:xsi"), xsi},
             {QStringLiteral("xsi:schemaLocation"), u + QStringLiteral("CreditNote-2 UBL-CreditNote-2.1.xsd")}};
    } else {
        a = {{QStringLiteral("xmlns"), u + QStringLiteral("Invoice-2")},
             {QStringLiteral("xmlns:cac"), u + QStringLiteral("CommonAggregateComponents-2")},
             {QStringLiteral("xmlns:cbc"), u + QStringLiteral("CommonBasicComponents-2")},
             {QStringLiteral("xmlns:ccts-cct"), QStringLiteral("urn:un:unece:uncefact:data:specification:CoreComponentTypeSchemaModule:2")},
             {QStringLiteral("xmlns:ds"), ds},
             {QStringLiteral("xmlns:ext"), u + QStringLiteral("CommonExtensionComponents-2")},
             {QStringLiteral("xmlns:qdt"), u + QStringLiteral("QualifiedDataTypes-2")},
             {QStringLiteral("xmlns:udt"), u + QStringLiteral("UnqualifiedDataTypes-2")},
             {QStringLiteral("xmlns:xades"), xades},
             {QStringLiteral("xmlns:xsd"), QStringLiteral("http://www.w3.org/2001/XMLSchema")},
             {QStringLiteral("xmlns:xsi"), xsi},
             {QStringLiteral("xsi:schemaLocation"),
              u + QStringLiteral("Invoice-2 D:/Mappings/CP/21/UBLTR_1.2.1_Paketi/xsdrt/maindoc/UBL-Invoice-2.1.xsd")}};
    }
    QString t = FFatura->EFATURA_TURU == 3 ? QStringLiteral("<CreditNote") : QStringLiteral("<Invoice");
    // The attributes come out in the order of the list. Both texts are put in by one arg call, so
    // a percent sign in a value would not be taken for a placeholder.
    for (const auto& [n, v] : a) t += QStringLiteral(" %1=\"%2\"").arg(n, v);
    return t + QLatin1Char('>');
}

QString TZtUBL::GetRootEndTag() const {
    return FFatura->EFATURA_TURU == 3 ? QStringLiteral("</CreditNote>") : QStringLiteral("</Invoice>");
}

// ---- the whole build ----

bool TZtUBL::XMLHazirla() {
    // Builds the document as lines in FXMLList. The sections record their problems with AddError
    // instead of stopping, so one run collects the messages of them all, and the result is decided
    // at the end.
    bool sonuc = true;
    // Makes a repeated call start from an empty text; the error lists are left as they are.
    FXMLList.clear();
    const TFatura& F = *FFatura;
    auto adim = [this](int n, const char* a) {
        if (OnStepLine) OnStepLine(n, QLatin1String(a));
    };
    try {
        adim(1, "begin_xml");
        FXMLList << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") << GetRootStartTag();
        adim(2, "after_header");
        // These lines go straight into the list, without AddSection or AddValueV, so the section
        // and value events do not fire for them and the UUID is not escaped.
        FXMLList << QStringLiteral("<ext:UBLExtensions>") << QStringLiteral("<ext:UBLExtension>") << QStringLiteral("<ext:ExtensionContent>")
                 << QStringLiteral("</ext:ExtensionContent>") << QStringLiteral("</ext:UBLExtension>") << QStringLiteral("</ext:UBLExtensions>")
                 << QStringLiteral("<cbc:UBLVersionID>2.1</cbc:UBLVersionID>")
                 << QStringLiteral("<cbc:CustomizationID>%1</cbc:CustomizationID>").arg(F.EFATURA_TURU == 3 ? QStringLiteral("TR1.2.1") : QStringLiteral("TR1.2"))
                 << QStringLiteral("<cbc:UUID>") + F.UUID + QStringLiteral("</cbc:UUID>");
        if (bos(F.UUID)) AddError(QStringLiteral("Fatura GUID Yok"), ecNone);
        // Each call appends to the list, so this sequence is the order of the text until
        // SiralamaUygula runs over the finished lines.
        AddHeader();
        AddNotes();
        AddSignature();
        AddAttachments();
        AddModuleReferences();
        AddBillingReferences();
        AddTaxTotals();
        AddMonetaryTotal();
        AddLines();
        AddSupplierParty();
        AddTaxFreeBuyer();
        AddPublicBuyer();
        AddTaxRepresentative();
        AddCustomsCustomer();
        AddCustomerParty();
        AddExchangeRate();
        AddExtraParams();
        AddSGKReferences();
        AddInternetSaleData();
        AddPublicPaymentMeans();
        adim(3, "after_data");
        // The root must be closed before the events run, because RunXMLEvents loads the whole text
        // as a document.
        FXMLList << GetRootEndTag();
        RunXMLEvents();
        const QString t = kirp(FXMLList.join(QLatin1Char('\n')));
        // Joined and split again so that each entry is exactly one line, even where a section or a
        // handler added an entry with breaks in it. SiralamaUygula works on the list in this form.
        FXMLList = t.split(QLatin1Char('\n'));
        SiralamaUygula();
        adim(4, "end_xml");
    } catch (...) {
        // With messages recorded the half-built text is dropped; the exception goes on to the
        // caller in either case.
        if (!bos(FErrorList.join(QLatin1Char('\n')))) FXMLList.clear();
        throw;
    }
    // One message is enough to throw the whole text away, so a document with known errors does not
    // leave this method.
    if (!bos(FErrorList.join(QLatin1Char('\n')))) {
        FXMLList.clear();
        sonuc = false;
    }
    return sonuc;
}

void TZtUBL::RunXMLEvents() {
    // Without one of these three handlers the text is not parsed and written again, so it keeps
    // the exact form the sections gave it.
    if (bos(FXMLList.join(QString())) || (!OnBeforeXML && !OnAfterXML && !OnAddNode)) return;
    try {
        ZtXMLClass->Clear();
        // Called while the document is still empty; the text is loaded afterwards.
        if (OnBeforeXML) OnBeforeXML(this);
        ZtXMLClass->LoadFromText(FXMLList.join(QLatin1Char('\n')));
        if (OnAddNode) {
            // Visits a node before its children. The number of children is read again in each
            // round, so nodes that a handler appends below the current one are visited as well.
            std::function<void(TZtXMLNode*)> gez = [&](TZtXMLNode* n) {
                OnAddNode(n);
                for (int i = 0; i < n->ChildNodes.size(); ++i) gez(n->ChildNodes[i]);
            };
            gez(ZtXMLClass->RootNode());
        }
        if (OnAfterXML) OnAfterXML(this);
        QString t = ZtXMLClass->XMLText();
        // Without this cut the split below would leave an empty last line.
        if (t.endsWith(QLatin1String("\r\n"))) t.chop(2);
        FXMLList = t.split(QLatin1String("\r\n"));
    } catch (...) {
        // Replaces whatever was thrown, by a handler or by the parser, with one general message;
        // the original text is not kept.
        throw std::runtime_error("e-Fatura scripti çalıştırılırken bazı hatalar meydana geldi.");
    }
}

// ---- header ----

QString TZtUBL::ProfileText() const {
    // Kinds 3 and 2 have a fixed profile, whatever SENARYO holds. For the other kinds the scenario
    // decides, and an unknown code gives an empty text.
    if (FFatura->EFATURA_TURU == 3) return QStringLiteral("EARSIVBELGE");
    if (FFatura->EFATURA_TURU == 2) return QStringLiteral("EARSIVFATURA");
    return SenaryoToStr(FFatura->SENARYO);
}

void TZtUBL::AddHeader() {
    const TFatura& F = *FFatura;
    const QString profil = ProfileText();
    // Tests the profile and not the scenario, so kinds 2 and 3 pass even if SENARYO holds an
    // export code.
    if ((profil == QLatin1String("IHRACAT") || profil == QLatin1String("YOLCUBERABERFATURA")) && F.EFATURA_TIPI != EFT_Istisna)
        AddError(QStringLiteral("Fatura - Fatura Tipi \"İstisna\" olmalıdır!"), ecNone);
    if (F.EFATURA_TURU == 1 && F.FATURA_DURUMU == ftAlisIade && profil != QLatin1String("TEMELFATURA"))
        AddError(QStringLiteral("Fatura - İade faturalarında senaryo \"Temel Fatura\" olmalıdır!"), ecNone);
    // Reads SENARYO directly, so unlike the check above it applies to each kind of document.
    if (F.SENARYO == 3 && bos(F.SABLONKODU)) AddError(QStringLiteral("İhracat faturlarında şablon kodu olması zorunludur!"), ecNone);

    // "KAMU" replaces the basic scenario when the buyer is marked as a public institution, but not
    // for kinds 2 and 3, which keep their own profile.
    AddValueV(QStringLiteral("ProfileID"), F.SENARYO == 1 && F.KAMU_KURUMU && F.EFATURA_TURU != 2 && F.EFATURA_TURU != 3
                                               ? QStringLiteral("KAMU") : profil);
    // IT_EDM and IT_SUPER get a fixed number and IT_QNB gets none. The real FATURA_NO still goes
    // out with the document, as the InvoiceID parameter that AddExtraParams writes.
    if (FEF_IntegratorType == IT_EDM || FEF_IntegratorType == IT_SUPER)
        AddValueV(QStringLiteral("ID"), QStringLiteral("ABC2009123456789"));
    else if (FEF_IntegratorType != IT_QNB)
        AddValueV(QStringLiteral("ID"), F.FATURA_NO);
    AddValueV(QStringLiteral("LineCountNumeric"), QString::number(FaturaHareketleri.size()), QStringLiteral("Fatura Hareket - Hareket Sayısı"));
    AddValueV(QStringLiteral("DocumentCurrencyCode"), F.HEDEF_PARABIRIMI_KODU);
    if (F.EFATURA_TURU != 3) AddValueV(QStringLiteral("InvoiceTypeCode"), EFaturaTipiToStr(F.EFATURA_TIPI));
    AddValueV(QStringLiteral("IssueDate"), tarih(F.FATURA_TARIHI), QStringLiteral("Fatura - Tarihi"));
    AddValueV(QStringLiteral("IssueTime"), XMLTimeStr(UblDateTime(F.FATURA_TARIHI > 0 ? F.FATURA_TARIHI : 0)));
    AddValueV(QStringLiteral("CopyIndicator"), QStringLiteral("false"));
    if (F.EFATURA_TURU == 3) AddValueV(QStringLiteral("CreditNoteTypeCode"), QStringLiteral("MUSTAHSILMAKBUZ"));
    // An e-archive invoice states its way of sending in a reference: 1 gives "KAGIT", 2 gives
    // "ELEKTRONIK", and another value leaves DocumentType out without an error.
    if (F.EFATURA_TURU == 2) {
        AddSection(QStringLiteral("AdditionalDocumentReference"), true);
        AddValueV(QStringLiteral("ID"), QStringLiteral("0"));
        AddValueV(QStringLiteral("IssueDate"), tarih(F.FATURA_TARIHI));
        AddValueV(QStringLiteral("DocumentTypeCode"), QStringLiteral("SendingType"));
        if (F.EFATURA_GONDERIM_TURU == 1) AddValueV(QStringLiteral("DocumentType"), QStringLiteral("KAGIT"));
        else if (F.EFATURA_GONDERIM_TURU == 2) AddValueV(QStringLiteral("DocumentType"), QStringLiteral("ELEKTRONIK"));
        AddSection(QStringLiteral("AdditionalDocumentReference"), false);
        if (F.ETICARET) {
            AddSection(QStringLiteral("PaymentMeans"), true);
            // A payment type of 0 fails here, because ValueSartKontrol takes "0" for a missing
            // value.
            AddValueV(QStringLiteral("PaymentMeansCode"), QString::number(F.ODEME_TURU), QStringLiteral("Fatura - Ödeme Türü"));
            AddValueV(QStringLiteral("PaymentDueDate"), tarih(F.VADE_TARIHI), QStringLiteral("Fatura - Vadesi"));
            // Types 97 and 1 need a note, each from its own field, and record an error if it is
            // blank. Other types, such as 30, get a note for IT_IZIBIZ alone.
            if (F.ODEME_TURU == 97)
                AddValueV(QStringLiteral("InstructionNote"), F.ODEME_TURU_DIGER, QStringLiteral("Fatura - Ödeme Türü Diğer"));
            else if (F.ODEME_TURU == 1)
                AddValueV(QStringLiteral("InstructionNote"), F.ODEME_ARACI_FIRMA, QStringLiteral("Fatura - Aracı Firma"));
            else if (FEF_IntegratorType == IT_IZIBIZ)
                AddValueV(QStringLiteral("InstructionNote"), F.ODEME_TURU_STR, QStringLiteral("Fatura - Ödeme Türü"));
            AddSection(QStringLiteral("PaymentMeans"), false);
        }
    }
    // The mistake is recorded and the section goes on, so the user also sees the other missing SGK
    // fields in the same run.
    if (F.EFATURA_TIPI == EFT_SGK && F.EFATURA_TURU != 1) AddError(QStringLiteral("SGK ya kesilen faturalar E-Fatura olmalıdır!"), ecNone);
    if (F.EFATURA_TIPI == EFT_SGK) {
        AddValueV(QStringLiteral("AccountingCost"), F.SGK_FATURA_TIPI, QStringLiteral("Fatura - SGK İlave Fatura Tipi"));
        static const QStringList donemli = {QStringLiteral("SAGLIK_ECZ"), QStringLiteral("SAGLIK_HAS"), QStringLiteral("SAGLIK_OPT"),
                                            QStringLiteral("SAGLIK_MED"), QStringLiteral("ABONELIK")};
        // For these types both dates of the period are required; for another type, such as
        // "MAL_HIZMET", no period is written.
        if (donemli.contains(F.SGK_FATURA_TIPI)) {
            AddSection(QStringLiteral("InvoicePeriod"), true);
            AddValueV(QStringLiteral("StartDate"), tarih(F.SGK_DONEM_BSL), QStringLiteral("Fatura - Dönem Başlangıç Tarihi"));
            AddValueV(QStringLiteral("EndDate"), tarih(F.SGK_DONEM_BTS), QStringLiteral("Fatura - Dönem Bitiş Tarihi"));
            AddSection(QStringLiteral("InvoicePeriod"), false);
        }
    }
}

void TZtUBL::AddNotes() {
    for (const QString& n : FFatura->NOTLAR)
        if (!bos(n)) AddValueV(QStringLiteral("Note"), n);
}

void TZtUBL::AddSignature() {
    // Without a tax number for the signer the document is built without a signature block, and
    // that is no error.
    if (bos(ImzaliyacakFirmaVKN)) return;
    QString blok = BuildSignatureBlock(ImzaliyacakFirmaVKN);
    // The block ends in a line break at times; cutting it keeps an empty entry out of the list.
    if (blok.endsWith(QLatin1String("\r\n"))) blok.chop(2);
    FXMLList << blok.split(QLatin1String("\r\n"));
}

void TZtUBL::AddAttachments() {
    for (const auto& e : FFatura->EK_BELGELER) AddEkBelge(*e);
}

// Writes the first order and the first despatch note as proper references and gathers the rest
// into two notes. Orders S1, S2 and S3 give an OrderReference for S1 and one note, "Diğer
// Siparişler : ", listing S2 and S3 with their dates.
void TZtUBL::AddModuleReferences() {
    QString digerSiparis, digerIrsaliye, ilkSiparis, ilkIrsaliye;
    auto referans = [this](const char* bolum, const TDisModul& m) {
        AddSection(QLatin1String(bolum), true);
        AddValueV(QStringLiteral("ID"), m.EVRAK_NO);
        AddValueV(QStringLiteral("IssueDate"), tarih(m.TARIHI));
        AddSection(QLatin1String(bolum), false);
    };
    auto notaEkle = [](QString& not_, const TDisModul& m) {
        if (!bos(not_)) not_ += QStringLiteral(", ");
        not_ += m.EVRAK_NO + QStringLiteral(" - ") + UblDateTime(m.TARIHI).date().toString(QStringLiteral("dd.MM.yyyy"));
    };
    for (const auto& bas : FFatura->DIS_MODUL) {
        // Each entry can head a chain of linked documents, which is followed to its end; the raw
        // pointer only reads them.
        for (const TDisModul* m = bas.get(); m; m = m->ALT_DIS_MODUL) {
            if (m->MODUL_TURU == DMT_Siparis && ilkSiparis.isEmpty()) {
                // The stored number marks the order reference as written, so later orders fall
                // through to the last branch.
                referans("OrderReference", *m);
                ilkSiparis = m->EVRAK_NO;
            } else if (m->MODUL_TURU == DMT_Irsaliye && (m->SATIR_SATIR_IRS || ilkIrsaliye.isEmpty())) {
                referans("DespatchDocumentReference", *m);
                ilkIrsaliye = m->EVRAK_NO;
            } else if (m->EVRAK_NO != ilkSiparis && m->EVRAK_NO != ilkIrsaliye) {
                if (m->MODUL_TURU == DMT_Siparis) notaEkle(digerSiparis, *m);
                else if (m->MODUL_TURU == DMT_Irsaliye) notaEkle(digerIrsaliye, *m);
            }
        }
    }
    if (!digerSiparis.isEmpty()) AddValueV(QStringLiteral("Note"), QStringLiteral("Diğer Siparişler : ") + digerSiparis);
    if (!digerIrsaliye.isEmpty()) AddValueV(QStringLiteral("Note"), QStringLiteral("Diğer İrsaliyeler : ") + digerIrsaliye);
}

void TZtUBL::AddBillingReferences() {
    const TFatura& F = *FFatura;
    // For other invoice types the list is ignored, even if it is filled.
    if (F.EFATURA_TIPI != EFT_Iade && F.EFATURA_TIPI != EFT_Tevkifat_Iade) return;
    for (const auto& t : F.TEVKIFAT_IADE) {
        AddSection(QStringLiteral("BillingReference"), true);
        AddSection(QStringLiteral("InvoiceDocumentReference"), true);
        AddValueV(QStringLiteral("ID"), t->EVRAK_NO);
        AddValueV(QStringLiteral("IssueDate"), tarih(t->TARIHI));
        AddValueV(QStringLiteral("DocumentTypeCode"), QStringLiteral("IADE"));
        AddValueV(QStringLiteral("DocumentType"), QStringLiteral("İade Edilen Fatura"));
        AddSection(QStringLiteral("InvoiceDocumentReference"), false);
        AddSection(QStringLiteral("BillingReference"), false);
    }
}

void TZtUBL::AddMonetaryTotal() {
    const TToplamlar& T = FFatura->TOPLAMLAR;
    // The figures are taken from TOPLAMLAR as they stand; nothing is added up or checked here, so
    // the totals must be final before the build.
    AddSection(QStringLiteral("LegalMonetaryTotal"), true);
    AddAmount(QStringLiteral("LineExtensionAmount"), T.AltToplam);
    AddAmount(QStringLiteral("TaxExclusiveAmount"), T.AraToplam);
    AddAmount(QStringLiteral("TaxInclusiveAmount"), T.VergiDahilToplam);
    AddAmount(QStringLiteral("PayableAmount"), T.GenelToplam);
    // a negative rounding explains the payable amount as much as a positive one
    if (T.YuvarlamaToplami != 0) AddAmount(QStringLiteral("PayableRoundingAmount"), T.YuvarlamaToplami);
    // Unlike the rounding, a discount total of zero or below is left out.
    if (T.IskontoToplami > 0) AddAmount(QStringLiteral("AllowanceTotalAmount"), T.IskontoToplami);
    AddSection(QStringLiteral("LegalMonetaryTotal"), false);
}

void TZtUBL::AddExchangeRate() {
    const TFatura& F = *FFatura;
    if (!F.DOVIZ_KULLAN) return;
    AddSection(QStringLiteral("PricingExchangeRate"), true);
    // The rate leads from the invoice currency to the company's own, so DOVIZ_KURU is the price of
    // one unit of the invoice currency in the own one.
    AddValueV(QStringLiteral("SourceCurrencyCode"), F.HEDEF_PARABIRIMI_KODU);
    AddValueV(QStringLiteral("TargetCurrencyCode"), F.KENDI_PARABIRIMI_KODU);
    AddValueV(QStringLiteral("CalculationRate"), sayi(F.DOVIZ_KURU));
    AddSection(QStringLiteral("PricingExchangeRate"), false);
}

void TZtUBL::AddExtraParams() {
    TFatura& F = *FFatura;
    // Stored in the invoice itself, which is why F is not constant. AddParams replaces the entry,
    // so a second build does not add another InvoiceID, and an empty FATURA_NO removes it.
    F.EKParametreler.AddParams(QStringLiteral("InvoiceID"), F.FATURA_NO);
    const QStringList ps = F.EKParametreler.Params;
    auto ad = [](const QString& p) { return p.section(QLatin1Char('='), 0, 0); };
    // Takes everything after the first equals sign, so "A=b=c" gives the name A and the value b=c.
    auto deger = [](const QString& p) { return p.section(QLatin1Char('='), 1); };
    if (FEF_IntegratorType != IT_DTP || F.EFATURA_TURU == 3) {
        // The value goes into DocumentType and the name into DocumentDescription, and an empty
        // value records no error.
        for (const QString& p : ps) AddReferences(QStringLiteral("EkPrm"), deger(p), ad(p), QString());
        return;
    }
    // For IT_DTP, except with kind 3, the same pairs are written as a list of options instead of
    // references.
    AddSection(QStringLiteral("Options"), true);
    for (const QString& p : ps) {
        AddSection(QStringLiteral("Option"), true);
        AddValueV(QStringLiteral("OptionText"), ad(p));
        AddValueV(QStringLiteral("OptionValue"), deger(p));
        AddSection(QStringLiteral("Option"), false);
    }
    AddSection(QStringLiteral("Options"), false);
}

void TZtUBL::AddSGKReferences() {
    const TFatura& F = *FFatura;
    if (F.EFATURA_TIPI != EFT_SGK) return;
    struct Satir {
        const char *tip, *kod, *aciklama;
        int alan; // 0 code, 1 name, 2 file number
    };
    // One row is one reference: "SAGLIK_ECZ" matches three rows and gives code, name and file
    // number, while "ABONELIK" matches one. A type that is not in the table gives no reference.
    static const Satir tablo[] = {
        {"SAGLIK_ECZ", "MUKELLEF_KODU", "Eczane Sicil Numarası", 0}, {"SAGLIK_ECZ", "MUKELLEF_ADI", "Eczane Adı", 1},
        {"SAGLIK_ECZ", "DOSYA_NO", "Evrak No", 2},
        {"SAGLIK_HAS", "MUKELLEF_KODU", "Sağlık Tesis Kodu", 0}, {"SAGLIK_HAS", "MUKELLEF_ADI", "Sağlık Tesisi Adı", 1},
        {"SAGLIK_HAS", "DOSYA_NO", "Evrak No", 2},
        {"SAGLIK_OPT", "MUKELLEF_KODU", "Optisyenlik Müessesesi Tesis Kodu", 0},
        {"SAGLIK_OPT", "MUKELLEF_ADI", "Optisyenlik Müessesesi Adı", 1}, {"SAGLIK_OPT", "DOSYA_NO", "Evrak No", 2},
        {"SAGLIK_MED", "MUKELLEF_KODU", "Satış Merkezi Kodu", 0}, {"SAGLIK_MED", "MUKELLEF_ADI", "Satış Merkezi Adı", 1},
        {"SAGLIK_MED", "DOSYA_NO", "Evrak No", 2},
        {"ABONELIK", "DOSYA_NO", "Abone No", 2},
        {"MAL_HIZMET", "DOSYA_NO", "Harcama Referans No", 2},
    };
    // Indexed by alan, so the order must stay code, name, file number.
    static const char* mesajlar[] = {"SGK - Mükellef Kodu", "SGK - Mükellef Adı", "SGK - Dosya No"};
    for (const Satir& s : tablo) {
        if (F.SGK_FATURA_TIPI != QLatin1String(s.tip)) continue;
        // The field and the error message are chosen by the same number. For "MAL_HIZMET" it is 2,
        // so a blank SGK_DOSYA_NO records "SGK - Dosya No" and stops the document.
        const QString deger = s.alan == 0 ? F.SGK_MKL_KODU : s.alan == 1 ? F.SGK_MKL_ADI : F.SGK_DOSYA_NO;
        AddReferences(QLatin1String(s.kod), deger, QString::fromUtf8(s.aciklama), QString::fromUtf8(mesajlar[s.alan]));
    }
}

void TZtUBL::AddPublicPaymentMeans() {
    const TFatura& F = *FFatura;
    // Bank accounts are written for the same case in which AddHeader sets the public profile,
    // though the kind of document is not tested here.
    if (F.SENARYO != 1 || !F.KAMU_KURUMU) return;
    for (const QString& h : {F.BANKA_HESAP1, F.BANKA_HESAP2, F.BANKA_HESAP3}) {
        if (bos(h)) continue;
        QString hesap = h;
        // Accounts are often typed in groups; "TR12 3456" is written as "TR123456". Other
        // separators stay.
        hesap.remove(QLatin1Char(' '));
        AddSection(QStringLiteral("PaymentMeans"), true);
        AddSection(QStringLiteral("PayeeFinancialAccount"), true);
        AddValueV(QStringLiteral("ID"), hesap);
        AddValueV(QStringLiteral("CurrencyCode"), QStringLiteral("TRY"));
        AddSection(QStringLiteral("PayeeFinancialAccount"), false);
        AddValueV(QStringLiteral("PaymentMeansCode"), QStringLiteral("30"));
        AddSection(QStringLiteral("PaymentMeans"), false);
    }
}

bool TZtUBL::TableHas(TZtMemoryData& T, const QString& Field, const QString& Value, QString* Other, const QString& OtherField) {
    // The fields are checked before they are used, so a closed table or a missing column counts as
    // "not found" and not as an error.
    if (!T.active() || !T.findField(Field) || (Other && !T.findField(OtherField))) return false;
    if (!T.locate(Field, Value)) return false;
    // Reads from the record on which locate has just stopped. When the answer is false, Other
    // keeps its old content.
    if (Other) *Other = T.fieldByName(OtherField).asString();
    return true;
}
