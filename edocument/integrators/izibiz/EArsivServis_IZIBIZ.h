/*
 * Describes the service's XML as plain structs and offers one typed method per operation. A caller
 * fills a request struct whose name ends in 2, passes it to the port method, and receives the
 * matching response struct, which it owns. Call finds the operation by name in the registry that
 * Register() fills, so the strings in the port, the SOAP_TYPE lists and the registration have to
 * agree. In the structs, soap::Opt keeps "absent" apart from an empty or zero value, a plain
 * member always has some value, and soap::Required marks objects that must be present. Errors can
 * come back inside a response as ERROR_TYPE or as the operations' shared fault type.
 */
#pragma once
// The IZIBIZ e-archive service (EFaturaArchive): its records and messages,
// the port EFaturaArchivePort and its factory. Every element member is
// unqualified; an operation's top element is in the archive namespace. The
// requests carry the e-invoice service's header object, as the sender
// builds it; this module's own header type is registered and never filled.
#include "edocument/integrators/izibiz/EFaturaServis_IZIBIZ.h"

namespace izibiz::arsiv {

using efatura::Arr;
using efatura::Ptr;

// Y is enumerator 0, so a value-initialized FLAG_VALUE means Y and not N. That matters for
// INVOICE_PROPERTIES::EARSIV_FLAG, which is not optional. The order must stay equal to the string
// list in Register().
enum class FLAG_VALUE { Y, N };
// INTERNET is enumerator 0 and thus the start value of EARSIV_PROPERTIES::EARSIV_TYPE.
enum class EARSIV_TYPE_VALUE { INTERNET, NORMAL };
// Used for the optional SUB_STATUS of EARSIV_PROPERTIES. HEADER::SUB_STATUS, which comes back from
// the service, is free text and is not limited to these two values.
enum class SUB_STATUS_VALUE { NEW, DRAFT };
// Register() pairs each of these names with a spelling that has blanks for the underscores, for
// example "DEFTER RAPORU" for DEFTER_RAPORU. That spelling is derived from the name, so renaming
// an enumerator together with its string changes both texts.
enum class DOC_TYPE {
    KEBIR_DEFTERI,
    YEVMIYE_DEFTERI,
    KEBIR_BERATI,
    YEVMIYE_BERATI,
    GIB_KEBIR_BERATI,
    GIB_YEVMIYE_BERATI,
    DEFTER_RAPORU
};
// The spelling of each enumerator is repeated as a string in Register(). A correction to one of
// them must be made in both places and would change the text registered for that value.
enum class SIGN_STATUS { SIGNED, SIGN_BY_CLIENTCER_TIFICATE, SIGN_BY_ENTEGRATOR_CERTIFICATE, NOSIGN };
enum class QualifierType { OIDAsURI, OIDAsURN };

// The three members that start with C are plain and so always carry a value; the three that start
// with U are optional and can be left out. CDATE starts as a null QDate, so it has to be set
// before the record is used.
struct CHANGE_INFOType : soap::Remotable {
    QDate CDATE;
    // Zero is only the start value; as the member is not a soap::Opt, a record in which it was
    // never set cannot be told from one with the number 0.
    qint64 CPOSITION_ID = 0;
    qint64 CUSER_ID = 0;
    soap::Opt<QDate> UDATE;
    soap::Opt<qint64> UPOSITION_ID;
    soap::Opt<qint64> UUSER_ID;
    // SOAP_TYPE names the struct, its base and its members, and gives it the staticType() used at
    // registration. The compiler does not check that the list is complete: a new field needs its
    // declaration and an entry here, and the string should be the name the registry is to know.
    SOAP_TYPE(CHANGE_INFOType, soap::Remotable, soap::m(&CHANGE_INFOType::CDATE, "CDATE"),
              soap::m(&CHANGE_INFOType::CPOSITION_ID, "CPOSITION_ID"), soap::m(&CHANGE_INFOType::CUSER_ID, "CUSER_ID"),
              soap::m(&CHANGE_INFOType::UDATE, "UDATE"), soap::m(&CHANGE_INFOType::UPOSITION_ID, "UPOSITION_ID"),
              soap::m(&CHANGE_INFOType::UUSER_ID, "UUSER_ID"))
};

// The name is carried as an XML attribute and not as a child element. Its XML name is NAME;
// Register() maps the C++ name NAME_ to it.
struct ATTRIBUTESTYPE : soap::Remotable {
    soap::Opt<QString> NAME_;
    SOAP_TYPE(ATTRIBUTESTYPE, soap::Remotable, soap::m(&ATTRIBUTESTYPE::NAME_, "NAME_").attribute())
};

// Inside this namespace the bare name REQUEST_HEADERType means this struct. The request messages
// therefore write efatura::REQUEST_HEADERType in full; dropping the qualifier would still compile
// here but would switch the message to a different type.
struct REQUEST_HEADERType : soap::Remotable {
    QString SESSION_ID;
    soap::Opt<QString> CLIENT_TXN_ID;
    soap::Opt<qint64> INTL_TXN_ID;
    soap::Opt<qint64> INTL_PARENT_TXN_ID;
    soap::Opt<QDateTime> ACTION_DATE;
    // A nested record held by pointer and not marked soap::Required, so it may be left unset.
    Ptr<CHANGE_INFOType> CHANGE_INFO;
    soap::Opt<QString> REASON;
    soap::Opt<QString> APPLICATION_NAME;
    soap::Opt<QString> HOSTNAME;
    soap::Opt<QString> CHANNEL_NAME;
    soap::Opt<QString> SIMULATION_FLAG;
    soap::Opt<QString> COMPRESSED;
    // The trailing underscore keeps the member apart from the enum SIGN_STATUS. A member with
    // exactly the name of the type it is declared with would change the meaning of that name
    // inside the struct, which C++ does not allow. The same pattern returns in HEADER_, DOC_TYPE_,
    // MARK_ and others below.
    soap::Opt<SIGN_STATUS> SIGN_STATUS_;
    Arr<ATTRIBUTESTYPE> ATTRIBUTES;
    SOAP_TYPE(REQUEST_HEADERType, soap::Remotable, soap::m(&REQUEST_HEADERType::SESSION_ID, "SESSION_ID"),
              soap::m(&REQUEST_HEADERType::CLIENT_TXN_ID, "CLIENT_TXN_ID"),
              soap::m(&REQUEST_HEADERType::INTL_TXN_ID, "INTL_TXN_ID"),
              soap::m(&REQUEST_HEADERType::INTL_PARENT_TXN_ID, "INTL_PARENT_TXN_ID"),
              soap::m(&REQUEST_HEADERType::ACTION_DATE, "ACTION_DATE"), soap::m(&REQUEST_HEADERType::CHANGE_INFO, "CHANGE_INFO"),
              soap::m(&REQUEST_HEADERType::REASON, "REASON"), soap::m(&REQUEST_HEADERType::APPLICATION_NAME, "APPLICATION_NAME"),
              soap::m(&REQUEST_HEADERType::HOSTNAME, "HOSTNAME"), soap::m(&REQUEST_HEADERType::CHANNEL_NAME, "CHANNEL_NAME"),
              soap::m(&REQUEST_HEADERType::SIMULATION_FLAG, "SIMULATION_FLAG"),
              soap::m(&REQUEST_HEADERType::COMPRESSED, "COMPRESSED"), soap::m(&REQUEST_HEADERType::SIGN_STATUS_, "SIGN_STATUS_"),
              soap::m(&REQUEST_HEADERType::ATTRIBUTES, "ATTRIBUTES"))
};

// The acknowledgement part of the responses. INTL_TXN_ID and RETURN_CODE both start at 0, so a
// zero by itself does not prove that the service sent one; look at ERROR_TYPE of the surrounding
// response as well.
struct REQUEST_RETURNType : soap::Remotable {
    qint64 INTL_TXN_ID = 0;
    soap::Opt<QString> CLIENT_TXN_ID;
    int RETURN_CODE = 0;
    // A list needs no soap::Opt: no warnings is simply the empty list.
    QList<QString> WARNINGS;
    SOAP_TYPE(REQUEST_RETURNType, soap::Remotable, soap::m(&REQUEST_RETURNType::INTL_TXN_ID, "INTL_TXN_ID"),
              soap::m(&REQUEST_RETURNType::CLIENT_TXN_ID, "CLIENT_TXN_ID"),
              soap::m(&REQUEST_RETURNType::RETURN_CODE, "RETURN_CODE"), soap::m(&REQUEST_RETURNType::WARNINGS, "WARNINGS"))
};

// Serves two paths: as the ERROR_TYPE member of the responses and as the content of the fault
// types. Code that reads error details can therefore treat both cases with the same function.
struct REQUEST_ERRORType : soap::Remotable {
    qint64 INTL_TXN_ID = 0;
    soap::Opt<QString> TXN_ID;
    int ERROR_CODE = 0;
    QString ERROR_SHORT_DES;
    soap::Opt<QString> ERROR_LONG_DES;
    soap::Opt<QString> STACKTRACE;
    // Optional so that index 0 can be told from "no index given"; test for presence before using
    // the number.
    soap::Opt<int> ERROR_ELEMENT_INDEX;
    SOAP_TYPE(REQUEST_ERRORType, soap::Remotable, soap::m(&REQUEST_ERRORType::INTL_TXN_ID, "INTL_TXN_ID"),
              soap::m(&REQUEST_ERRORType::TXN_ID, "TXN_ID"), soap::m(&REQUEST_ERRORType::ERROR_CODE, "ERROR_CODE"),
              soap::m(&REQUEST_ERRORType::ERROR_SHORT_DES, "ERROR_SHORT_DES"),
              soap::m(&REQUEST_ERRORType::ERROR_LONG_DES, "ERROR_LONG_DES"),
              soap::m(&REQUEST_ERRORType::STACKTRACE, "STACKTRACE"),
              soap::m(&REQUEST_ERRORType::ERROR_ELEMENT_INDEX, "ERROR_ELEMENT_INDEX"))
};

// Has the same single member as RequestFault but is not related to it by inheritance, so a pointer
// to one cannot be used as the other. A change to the fault content has to be made in both
// structs.
struct RequestFaultType : soap::Remotable {
    Ptr<REQUEST_ERRORType> RequestFaultResponse;
    SOAP_TYPE(RequestFaultType, soap::Remotable,
              soap::m(&RequestFaultType::RequestFaultResponse, "RequestFaultResponse", soap::Required))
};

// The fault type named by the port's operations. The error record sits one level down, in
// RequestFaultResponse, and is marked soap::Required.
struct RequestFault : soap::Remotable {
    Ptr<REQUEST_ERRORType> RequestFaultResponse;
    SOAP_TYPE(RequestFault, soap::Remotable, soap::m(&RequestFault::RequestFaultResponse, "RequestFaultResponse", soap::Required))
};

// Carries documents in both directions. Text is the content of the XML element itself, not a child
// element, and contentType is an attribute on that element. Text is a QByteArray, so the bytes of
// a document need no text encoding on the C++ side.
struct base64Binary : soap::Remotable {
    QByteArray Text;
    soap::Opt<QString> contentType;
    SOAP_TYPE(base64Binary, soap::Remotable, soap::m(&base64Binary::Text, "Text").text(),
              soap::m(&base64Binary::contentType, "contentType").attribute())
};

// Laid out like base64Binary, but Text is a QString, so it holds characters and not the bytes they
// stand for.
struct hexBinary : soap::Remotable {
    QString Text;
    soap::Opt<QString> contentType;
    SOAP_TYPE(hexBinary, soap::Remotable, soap::m(&hexBinary::Text, "Text").text(),
              soap::m(&hexBinary::contentType, "contentType").attribute())
};

// Sits inside INVOICE_PROPERTIES, where it is required. Apart from EARSIV_TYPE, which always has a
// value, and the list of e-mail addresses, its members are optional, so only what the caller sets
// is present.
struct EARSIV_PROPERTIES : soap::Remotable {
    // The empty braces give INTERNET. A caller who wants NORMAL must say so, since a forgotten
    // assignment cannot be seen afterwards.
    EARSIV_TYPE_VALUE EARSIV_TYPE{};
    soap::Opt<FLAG_VALUE> EARSIV_EMAIL_FLAG;
    // A list, so one invoice can name several addresses. It is separate from EARSIV_EMAIL_FLAG:
    // filling the list does not set the flag.
    QList<QString> EARSIV_EMAIL;
    soap::Opt<SUB_STATUS_VALUE> SUB_STATUS;
    soap::Opt<int> ARCH_INVOICE_ID;
    soap::Opt<QString> SERI;
    soap::Opt<FLAG_VALUE> EARCHIVE_TEST_FLAG;
    // Text, unlike the e-mail and validation flags, which are FLAG_VALUE. The compiler does not
    // limit what is assigned here, so the caller is responsible for the spelling.
    soap::Opt<QString> EARSIV_SMS_FLAG;
    soap::Opt<QString> SMS_PHONE_NUMBER;
    soap::Opt<FLAG_VALUE> VALIDATION_FLAG;
    soap::Opt<QString> XSLT_NAME;
    SOAP_TYPE(EARSIV_PROPERTIES, soap::Remotable, soap::m(&EARSIV_PROPERTIES::EARSIV_TYPE, "EARSIV_TYPE"),
              soap::m(&EARSIV_PROPERTIES::EARSIV_EMAIL_FLAG, "EARSIV_EMAIL_FLAG"),
              soap::m(&EARSIV_PROPERTIES::EARSIV_EMAIL, "EARSIV_EMAIL"), soap::m(&EARSIV_PROPERTIES::SUB_STATUS, "SUB_STATUS"),
              soap::m(&EARSIV_PROPERTIES::ARCH_INVOICE_ID, "ARCH_INVOICE_ID"), soap::m(&EARSIV_PROPERTIES::SERI, "SERI"),
              soap::m(&EARSIV_PROPERTIES::EARCHIVE_TEST_FLAG, "EARCHIVE_TEST_FLAG"),
              soap::m(&EARSIV_PROPERTIES::EARSIV_SMS_FLAG, "EARSIV_SMS_FLAG"),
              soap::m(&EARSIV_PROPERTIES::SMS_PHONE_NUMBER, "SMS_PHONE_NUMBER"),
              soap::m(&EARSIV_PROPERTIES::VALIDATION_FLAG, "VALIDATION_FLAG"),
              soap::m(&EARSIV_PROPERTIES::XSLT_NAME, "XSLT_NAME"))
};

// Every member may be absent, and the record itself is optional in INVOICE_PROPERTIES. The flags
// are optional enums, so an unset flag is absent and does not fall back to Y.
struct PDF_PROPERTIES : soap::Remotable {
    soap::Opt<FLAG_VALUE> EARSIV_PDF_FLAG;
    soap::Opt<FLAG_VALUE> PDF_SIGNATURE_FLAG;
    soap::Opt<QString> PDF_NAME;
    soap::Opt<QString> EARCHIVE_PDF_XSLT_FILENAME;
    // The document bytes with their optional content type; independent of PDF_NAME, which is only
    // text.
    Ptr<base64Binary> PDF_CONTENT;
    soap::Opt<QString> EARCHIVE_PDF_VISUALSIGN_FILE;
    SOAP_TYPE(PDF_PROPERTIES, soap::Remotable, soap::m(&PDF_PROPERTIES::EARSIV_PDF_FLAG, "EARSIV_PDF_FLAG"),
              soap::m(&PDF_PROPERTIES::PDF_SIGNATURE_FLAG, "PDF_SIGNATURE_FLAG"), soap::m(&PDF_PROPERTIES::PDF_NAME, "PDF_NAME"),
              soap::m(&PDF_PROPERTIES::EARCHIVE_PDF_XSLT_FILENAME, "EARCHIVE_PDF_XSLT_FILENAME"),
              soap::m(&PDF_PROPERTIES::PDF_CONTENT, "PDF_CONTENT"),
              soap::m(&PDF_PROPERTIES::EARCHIVE_PDF_VISUALSIGN_FILE, "EARCHIVE_PDF_VISUALSIGN_FILE"))
};

// One item of ArchiveInvoiceExtendedRequest. Two nested objects are marked soap::Required and must
// be allocated by the caller: EARSIV_PROPERTIES_ and INVOICE_CONTENT. The PDF part and the note
// may be left out.
struct INVOICE_PROPERTIES : soap::Remotable {
    // The empty braces give Y, the first enumerator. Set N explicitly where it is wanted.
    FLAG_VALUE EARSIV_FLAG{};
    Ptr<EARSIV_PROPERTIES> EARSIV_PROPERTIES_;
    Ptr<PDF_PROPERTIES> PDF_PROPERTIES_;
    soap::Opt<QString> ARCHIVE_NOTE;
    Ptr<base64Binary> INVOICE_CONTENT;
    SOAP_TYPE(INVOICE_PROPERTIES, soap::Remotable, soap::m(&INVOICE_PROPERTIES::EARSIV_FLAG, "EARSIV_FLAG"),
              soap::m(&INVOICE_PROPERTIES::EARSIV_PROPERTIES_, "EARSIV_PROPERTIES_", soap::Required),
              soap::m(&INVOICE_PROPERTIES::PDF_PROPERTIES_, "PDF_PROPERTIES_"),
              soap::m(&INVOICE_PROPERTIES::ARCHIVE_NOTE, "ARCHIVE_NOTE"),
              soap::m(&INVOICE_PROPERTIES::INVOICE_CONTENT, "INVOICE_CONTENT", soap::Required))
};

// The header shape used by EARCHIVE_INVOICE in the status response. It is registered under the XML
// name HEADER. All members are optional, and INVOICE_DATE is text, so the caller must parse it and
// deal with a missing or unreadable value.
struct HEADER2 : soap::Remotable {
    soap::Opt<QString> INVOICE_ID;
    soap::Opt<QString> PROFILE;
    soap::Opt<QString> UUID;
    soap::Opt<QString> INVOICE_DATE;
    soap::Opt<QString> STATUS;
    soap::Opt<QString> STATUS_DESC;
    soap::Opt<QString> EMAIL_STATUS;
    soap::Opt<QString> EMAIL_STATUS_DESC;
    soap::Opt<int> REPORT_ID;
    soap::Opt<QString> WEB_KEY;
    SOAP_TYPE(HEADER2, soap::Remotable, soap::m(&HEADER2::INVOICE_ID, "INVOICE_ID"), soap::m(&HEADER2::PROFILE, "PROFILE"),
              soap::m(&HEADER2::UUID, "UUID"), soap::m(&HEADER2::INVOICE_DATE, "INVOICE_DATE"),
              soap::m(&HEADER2::STATUS, "STATUS"), soap::m(&HEADER2::STATUS_DESC, "STATUS_DESC"),
              soap::m(&HEADER2::EMAIL_STATUS, "EMAIL_STATUS"), soap::m(&HEADER2::EMAIL_STATUS_DESC, "EMAIL_STATUS_DESC"),
              soap::m(&HEADER2::REPORT_ID, "REPORT_ID"), soap::m(&HEADER2::WEB_KEY, "WEB_KEY"))
};

// Wraps one header for the status response. HEADER_ is not marked soap::Required, so check it
// before reading through it.
struct EARCHIVE_INVOICE : soap::Remotable {
    Ptr<HEADER2> HEADER_;
    SOAP_TYPE(EARCHIVE_INVOICE, soap::Remotable, soap::m(&EARCHIVE_INVOICE::HEADER_, "HEADER_"))
};

// The header shape used by INVOICE in the ArchiveGetInvoiceInfo response. ISSUE_DATE and CDATE are
// text here, while REPORT_INVOICE has a typed CDATE, so code for one does not fit the other
// unchanged.
struct HEADER : soap::Remotable {
    soap::Opt<QString> INVOICE_ID;
    soap::Opt<QString> UUID;
    soap::Opt<QString> PROFILE_ID;
    soap::Opt<QString> STATUS;
    soap::Opt<QString> SUB_STATUS;
    soap::Opt<QString> ISSUE_DATE;
    soap::Opt<QString> CDATE;
    soap::Opt<QString> SENDER;
    soap::Opt<QString> RECEIVER;
    SOAP_TYPE(HEADER, soap::Remotable, soap::m(&HEADER::INVOICE_ID, "INVOICE_ID"), soap::m(&HEADER::UUID, "UUID"),
              soap::m(&HEADER::PROFILE_ID, "PROFILE_ID"), soap::m(&HEADER::STATUS, "STATUS"),
              soap::m(&HEADER::SUB_STATUS, "SUB_STATUS"), soap::m(&HEADER::ISSUE_DATE, "ISSUE_DATE"),
              soap::m(&HEADER::CDATE, "CDATE"), soap::m(&HEADER::SENDER, "SENDER"), soap::m(&HEADER::RECEIVER, "RECEIVER"))
};

// The item of the paged invoice listing. Other responses also have a member called INVOICE_, but
// with different item types, so look at the declaration before copying code between them.
struct INVOICE : soap::Remotable {
    Ptr<HEADER> HEADER_;
    SOAP_TYPE(INVOICE, soap::Remotable, soap::m(&INVOICE::HEADER_, "HEADER_"))
};

// The header shape used by EARCHIVEINV and the widest of the three. Nothing in it is converted:
// dates, amounts and flags are optional text.
struct HEADER3 : soap::Remotable {
    soap::Opt<QString> INVOICE_ID;
    soap::Opt<QString> UUID;
    soap::Opt<QString> SENDER_NAME;
    soap::Opt<QString> SENDER_IDENTIFIER;
    soap::Opt<QString> CUSTOMER_NAME;
    soap::Opt<QString> CUSTOMER_IDENTIFIER;
    soap::Opt<QString> PROFILE_ID;
    soap::Opt<QString> INVOICE_TYPE;
    soap::Opt<QString> EARCHIVE_TYPE;
    soap::Opt<QString> SENDING_TYPE;
    soap::Opt<QString> STATUS;
    soap::Opt<QString> STATUS_CODE;
    soap::Opt<QString> ISSUE_DATE;
    // Text, as is TAXABLE_AMOUNT. Before calculating, test that the value is present and that its
    // conversion to a number succeeds.
    soap::Opt<QString> PAYABLE_AMOUNT;
    soap::Opt<QString> TAXABLE_AMOUNT;
    soap::Opt<QString> CURRENCY_CODE;
    soap::Opt<QString> REPORTED;
    SOAP_TYPE(HEADER3, soap::Remotable, soap::m(&HEADER3::INVOICE_ID, "INVOICE_ID"), soap::m(&HEADER3::UUID, "UUID"),
              soap::m(&HEADER3::SENDER_NAME, "SENDER_NAME"), soap::m(&HEADER3::SENDER_IDENTIFIER, "SENDER_IDENTIFIER"),
              soap::m(&HEADER3::CUSTOMER_NAME, "CUSTOMER_NAME"), soap::m(&HEADER3::CUSTOMER_IDENTIFIER, "CUSTOMER_IDENTIFIER"),
              soap::m(&HEADER3::PROFILE_ID, "PROFILE_ID"), soap::m(&HEADER3::INVOICE_TYPE, "INVOICE_TYPE"),
              soap::m(&HEADER3::EARCHIVE_TYPE, "EARCHIVE_TYPE"), soap::m(&HEADER3::SENDING_TYPE, "SENDING_TYPE"),
              soap::m(&HEADER3::STATUS, "STATUS"), soap::m(&HEADER3::STATUS_CODE, "STATUS_CODE"),
              soap::m(&HEADER3::ISSUE_DATE, "ISSUE_DATE"), soap::m(&HEADER3::PAYABLE_AMOUNT, "PAYABLE_AMOUNT"),
              soap::m(&HEADER3::TAXABLE_AMOUNT, "TAXABLE_AMOUNT"), soap::m(&HEADER3::CURRENCY_CODE, "CURRENCY_CODE"),
              soap::m(&HEADER3::REPORTED, "REPORTED"))
};

// Used in both directions: the invoice list response returns these records and MARK takes them in
// a request. Header and content are each optional, so a record may hold just one of them.
struct EARCHIVEINV : soap::Remotable {
    Ptr<HEADER3> HEADER_;
    Ptr<base64Binary> CONTENT;
    SOAP_TYPE(EARCHIVEINV, soap::Remotable, soap::m(&EARCHIVEINV::HEADER_, "HEADER_"), soap::m(&EARCHIVEINV::CONTENT, "CONTENT"))
};

// The body of the mark request. value is an attribute of the element, and the invoices are its
// children. Despite the member's name, the items are EARCHIVEINV records with a HEADER3, not
// EARCHIVE_INVOICE records with a HEADER2.
struct MARK : soap::Remotable {
    soap::Opt<QString> value;
    Arr<EARCHIVEINV> EARCHIVE_INVOICE_;
    SOAP_TYPE(MARK, soap::Remotable, soap::m(&MARK::value, "value").attribute(),
              soap::m(&MARK::EARCHIVE_INVOICE_, "EARCHIVE_INVOICE_"))
};

// One item of the plain write request: a type text with a group of documents. ElementCount is not
// tied to the array: after three documents are put into ElementList it still holds 0 until the
// caller sets it to 3.
struct Elements : soap::Remotable {
    QString ElementType;
    int ElementCount = 0;
    Arr<base64Binary> ElementList;
    SOAP_TYPE(Elements, soap::Remotable, soap::m(&Elements::ElementType, "ElementType"),
              soap::m(&Elements::ElementCount, "ElementCount"), soap::m(&Elements::ElementList, "ElementList"))
};

// One invoice to cancel. FATURA_UUID is the only plain member, so it is always present, if only as
// an empty text; the caller must fill it. The rest is optional.
struct CancelEArsivInvoiceContent : soap::Remotable {
    soap::Opt<FLAG_VALUE> UPLOAD_FLAG;
    QString FATURA_UUID;
    soap::Opt<QString> FATURA_ID;
    soap::Opt<QString> EARSIV_CANCEL_EMAIL;
    soap::Opt<QString> DELETE_FLAG;
    soap::Opt<QDate> IPTAL_TARIHI;
    // A soap::Decimal, which avoids the rounding of a binary floating-point number for an amount.
    // Being optional, an amount of zero stays distinct from no amount.
    soap::Opt<soap::Decimal> TOPLAM_TUTAR;
    Ptr<base64Binary> INVOICE_CONTENT;
    SOAP_TYPE(CancelEArsivInvoiceContent, soap::Remotable, soap::m(&CancelEArsivInvoiceContent::UPLOAD_FLAG, "UPLOAD_FLAG"),
              soap::m(&CancelEArsivInvoiceContent::FATURA_UUID, "FATURA_UUID"),
              soap::m(&CancelEArsivInvoiceContent::FATURA_ID, "FATURA_ID"),
              soap::m(&CancelEArsivInvoiceContent::EARSIV_CANCEL_EMAIL, "EARSIV_CANCEL_EMAIL"),
              soap::m(&CancelEArsivInvoiceContent::DELETE_FLAG, "DELETE_FLAG"),
              soap::m(&CancelEArsivInvoiceContent::IPTAL_TARIHI, "IPTAL_TARIHI"),
              soap::m(&CancelEArsivInvoiceContent::TOPLAM_TUTAR, "TOPLAM_TUTAR"),
              soap::m(&CancelEArsivInvoiceContent::INVOICE_CONTENT, "INVOICE_CONTENT"))
};

// One report row of the GetEArchiveReport response. The four members are plain strings, so a
// missing value and an empty one look the same to the caller.
struct REPORT : soap::Remotable {
    QString REPORT_NO;
    QString REPORT_PERIOD;
    QString REPORT_STATUS;
    QString REPORT_SUB_STATUS;
    SOAP_TYPE(REPORT, soap::Remotable, soap::m(&REPORT::REPORT_NO, "REPORT_NO"), soap::m(&REPORT::REPORT_PERIOD, "REPORT_PERIOD"),
              soap::m(&REPORT::REPORT_STATUS, "REPORT_STATUS"), soap::m(&REPORT::REPORT_SUB_STATUS, "REPORT_SUB_STATUS"))
};

// One invoice row of the GetEArchiveReport response. The dates are typed, so check isValid()
// before using them; a default QDate or QDateTime is not valid. Only the two e-mail members can
// report that they are absent.
struct REPORT_INVOICE : soap::Remotable {
    QString INVOICE_ID;
    QString UUID;
    QString STATUS;
    QString STATUS_DESC;
    QDate INVOICE_DATE;
    QDateTime CDATE;
    int PAYABLE_AMOUNT = 0;
    soap::Opt<QString> EMAIL_STATUS;
    soap::Opt<QString> EMAIL_STATUS_DESC;
    SOAP_TYPE(REPORT_INVOICE, soap::Remotable, soap::m(&REPORT_INVOICE::INVOICE_ID, "INVOICE_ID"),
              soap::m(&REPORT_INVOICE::UUID, "UUID"), soap::m(&REPORT_INVOICE::STATUS, "STATUS"),
              soap::m(&REPORT_INVOICE::STATUS_DESC, "STATUS_DESC"), soap::m(&REPORT_INVOICE::INVOICE_DATE, "INVOICE_DATE"),
              soap::m(&REPORT_INVOICE::CDATE, "CDATE"), soap::m(&REPORT_INVOICE::PAYABLE_AMOUNT, "PAYABLE_AMOUNT"),
              soap::m(&REPORT_INVOICE::EMAIL_STATUS, "EMAIL_STATUS"),
              soap::m(&REPORT_INVOICE::EMAIL_STATUS_DESC, "EMAIL_STATUS_DESC"))
};

// Names one document wanted from GenericRead. Only SUBE_NO may be absent; the period text, the
// document name and the type always have a value.
struct DOCUMENT : soap::Remotable {
    QString DONEM;
    QString DOC_NAME;
    // Starts as KEBIR_DEFTERI, the first enumerator, so a request in which the type was forgotten
    // asks for that type and gives no sign of it.
    DOC_TYPE DOC_TYPE_{};
    soap::Opt<QString> SUBE_NO;
    SOAP_TYPE(DOCUMENT, soap::Remotable, soap::m(&DOCUMENT::DONEM, "DONEM"), soap::m(&DOCUMENT::DOC_NAME, "DOC_NAME"),
              soap::m(&DOCUMENT::DOC_TYPE_, "DOC_TYPE_"), soap::m(&DOCUMENT::SUBE_NO, "SUBE_NO"))
};

// One entry of the CancelEDefter request. Both texts are plain members, so neither can be marked
// as left out.
struct CancelEDefterContent : soap::Remotable {
    QString VKN;
    QString DONEM;
    SOAP_TYPE(CancelEDefterContent, soap::Remotable, soap::m(&CancelEDefterContent::VKN, "VKN"),
              soap::m(&CancelEDefterContent::DONEM, "DONEM"))
};

// One document for ArchiveGenericDocument, with the values it is filed under. FILE_NAME,
// ARCHIVE_TYPE, FILE_TYPE, PARSE_FLAG and OVERRIDE_ are plain and start empty, so the caller must
// set them; the index and parameter members are optional.
struct GENERIC_CONTENT : soap::Remotable {
    QString FILE_NAME;
    soap::Opt<QString> PAR_INDEX1;
    soap::Opt<QString> PAR_INDEX2;
    soap::Opt<QString> PAR_INDEX3;
    soap::Opt<QString> PAR_INDEX4;
    soap::Opt<QString> PAR_INDEX5;
    soap::Opt<QString> PAR_INDEX6;
    soap::Opt<QString> FIX_PAR1;
    soap::Opt<QString> FIX_PAR2;
    soap::Opt<QString> FIX_PAR3;
    soap::Opt<QString> FIX_PAR4;
    soap::Opt<QString> FIX_PAR5;
    soap::Opt<QString> FIX_PAR6;
    // The three date indexes are typed QDate values, whereas the numbered PAR_INDEX and FIX_PAR
    // members are text.
    soap::Opt<QDate> DATE_INDEX1;
    soap::Opt<QDate> DATE_INDEX2;
    soap::Opt<QDate> DATE_INDEX3;
    QString ARCHIVE_TYPE;
    soap::Opt<QString> ARCHIVE_SUB_TYPE;
    QString FILE_TYPE;
    soap::Opt<QString> DIRECTION;
    QString PARSE_FLAG;
    // Registered under the XML name OVERRIDE, since override has a meaning of its own in C++ and
    // the member carries an underscore. It is free text, not a FLAG_VALUE.
    QString OVERRIDE_;
    // An array, so one filed entry can hold more than one binary.
    Arr<base64Binary> CONTENT;
    SOAP_TYPE(GENERIC_CONTENT, soap::Remotable, soap::m(&GENERIC_CONTENT::FILE_NAME, "FILE_NAME"),
              soap::m(&GENERIC_CONTENT::PAR_INDEX1, "PAR_INDEX1"), soap::m(&GENERIC_CONTENT::PAR_INDEX2, "PAR_INDEX2"),
              soap::m(&GENERIC_CONTENT::PAR_INDEX3, "PAR_INDEX3"), soap::m(&GENERIC_CONTENT::PAR_INDEX4, "PAR_INDEX4"),
              soap::m(&GENERIC_CONTENT::PAR_INDEX5, "PAR_INDEX5"), soap::m(&GENERIC_CONTENT::PAR_INDEX6, "PAR_INDEX6"),
              soap::m(&GENERIC_CONTENT::FIX_PAR1, "FIX_PAR1"), soap::m(&GENERIC_CONTENT::FIX_PAR2, "FIX_PAR2"),
              soap::m(&GENERIC_CONTENT::FIX_PAR3, "FIX_PAR3"), soap::m(&GENERIC_CONTENT::FIX_PAR4, "FIX_PAR4"),
              soap::m(&GENERIC_CONTENT::FIX_PAR5, "FIX_PAR5"), soap::m(&GENERIC_CONTENT::FIX_PAR6, "FIX_PAR6"),
              soap::m(&GENERIC_CONTENT::DATE_INDEX1, "DATE_INDEX1"), soap::m(&GENERIC_CONTENT::DATE_INDEX2, "DATE_INDEX2"),
              soap::m(&GENERIC_CONTENT::DATE_INDEX3, "DATE_INDEX3"), soap::m(&GENERIC_CONTENT::ARCHIVE_TYPE, "ARCHIVE_TYPE"),
              soap::m(&GENERIC_CONTENT::ARCHIVE_SUB_TYPE, "ARCHIVE_SUB_TYPE"), soap::m(&GENERIC_CONTENT::FILE_TYPE, "FILE_TYPE"),
              soap::m(&GENERIC_CONTENT::DIRECTION, "DIRECTION"), soap::m(&GENERIC_CONTENT::PARSE_FLAG, "PARSE_FLAG"),
              soap::m(&GENERIC_CONTENT::OVERRIDE_, "OVERRIDE_"), soap::m(&GENERIC_CONTENT::CONTENT, "CONTENT"))
};

// The signature bytes are the text of the element, and Id is an attribute on it.
struct SignatureValueType : soap::Remotable {
    QByteArray Text;
    soap::Opt<QString> Id;
    SOAP_TYPE(SignatureValueType, soap::Remotable, soap::m(&SignatureValueType::Text, "Text").text(),
              soap::m(&SignatureValueType::Id, "Id").attribute())
};

// Adds no member. It exists as a type of its own so that it can be registered under its own name,
// while the fields stay in one place in the base.
struct SignatureValue : SignatureValueType {
    SOAP_TYPE(SignatureValue, SignatureValueType)
};

// Common base of the four structs that follow. The data is the element's text; Id and Encoding are
// optional attributes, so a missing Encoding can be told from an empty one.
struct EncapsulatedPKIDataType : soap::Remotable {
    QByteArray Text;
    soap::Opt<QString> Id;
    soap::Opt<QString> Encoding;
    SOAP_TYPE(EncapsulatedPKIDataType, soap::Remotable, soap::m(&EncapsulatedPKIDataType::Text, "Text").text(),
              soap::m(&EncapsulatedPKIDataType::Id, "Id").attribute(),
              soap::m(&EncapsulatedPKIDataType::Encoding, "Encoding").attribute())
};

// Like its three siblings below, adds only a type name to EncapsulatedPKIDataType. A field added
// to the base reaches all four, and each one has its own registration entry.
struct EncapsulatedOCSPValue : EncapsulatedPKIDataType {
    SOAP_TYPE(EncapsulatedOCSPValue, EncapsulatedPKIDataType)
};

struct EncapsulatedCRLValue : EncapsulatedPKIDataType {
    SOAP_TYPE(EncapsulatedCRLValue, EncapsulatedPKIDataType)
};

struct CertifiedRole : EncapsulatedPKIDataType {
    SOAP_TYPE(CertifiedRole, EncapsulatedPKIDataType)
};

struct EncapsulatedPKIData : EncapsulatedPKIDataType {
    SOAP_TYPE(EncapsulatedPKIData, EncapsulatedPKIDataType)
};

// The identifier is the element's text, and the qualifier is an optional attribute. As an optional
// enum it does not turn into OIDAsURI when it is absent.
struct IdentifierType : soap::Remotable {
    QString Text;
    soap::Opt<QualifierType> Qualifier;
    SOAP_TYPE(IdentifierType, soap::Remotable, soap::m(&IdentifierType::Text, "Text").text(),
              soap::m(&IdentifierType::Qualifier, "Qualifier").attribute())
};

// The array is wrapped: one ArchiveInvoiceWriteContent element holds the items, each called
// Elements. With two items there is still one outer element with two children. Both members are
// marked soap::Required.
struct ArchiveInvoiceWriteRequest : soap::Remotable {
    Ptr<efatura::REQUEST_HEADERType> REQUEST_HEADER;
    Arr<Elements> ArchiveInvoiceWriteContent;
    SOAP_TYPE(ArchiveInvoiceWriteRequest, soap::Remotable,
              soap::m(&ArchiveInvoiceWriteRequest::REQUEST_HEADER, "REQUEST_HEADER", soap::Required),
              soap::m(&ArchiveInvoiceWriteRequest::ArchiveInvoiceWriteContent, "ArchiveInvoiceWriteContent",
                      soap::Wrapped | soap::Required, "Elements"))
};

// The usual reply shape for an operation that returns no document. Neither pointer is marked
// soap::Required, so test ERROR_TYPE first and then check REQUEST_RETURN before reading its code.
struct ArchiveInvoiceWriteResponse : soap::Remotable {
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(ArchiveInvoiceWriteResponse, soap::Remotable,
              soap::m(&ArchiveInvoiceWriteResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&ArchiveInvoiceWriteResponse::ERROR_TYPE, "ERROR_TYPE"))
};

// Adds no fields to its base, but it is the type the port method accepts. Callers must create this
// one: a base object does not convert to a derived reference, so passing an
// ArchiveInvoiceWriteRequest does not compile. The other request structs ending in 2 work the same
// way.
struct ArchiveInvoiceWriteRequest2 : ArchiveInvoiceWriteRequest {
    SOAP_TYPE(ArchiveInvoiceWriteRequest2, ArchiveInvoiceWriteRequest)
};

// The type WriteToArchive returns. Its members are those of the base, so code that only reads the
// reply can take a reference to ArchiveInvoiceWriteResponse.
struct ArchiveInvoiceWriteResponse2 : ArchiveInvoiceWriteResponse {
    SOAP_TYPE(ArchiveInvoiceWriteResponse2, ArchiveInvoiceWriteResponse)
};

// The search values are all optional, so the struct can be sent with nothing but the header. Which
// values belong together is not enforced here and is left to the caller.
struct ArchiveInvoiceReadRequest : soap::Remotable {
    Ptr<efatura::REQUEST_HEADERType> REQUEST_HEADER;
    soap::Opt<QString> INVOICEID;
    soap::Opt<QString> PORTAL_DIRECTION;
    soap::Opt<int> EXTERNAL_ID;
    soap::Opt<QString> PROFILE;
    SOAP_TYPE(ArchiveInvoiceReadRequest, soap::Remotable,
              soap::m(&ArchiveInvoiceReadRequest::REQUEST_HEADER, "REQUEST_HEADER", soap::Required),
              soap::m(&ArchiveInvoiceReadRequest::INVOICEID, "INVOICEID"),
              soap::m(&ArchiveInvoiceReadRequest::PORTAL_DIRECTION, "PORTAL_DIRECTION"),
              soap::m(&ArchiveInvoiceReadRequest::EXTERNAL_ID, "EXTERNAL_ID"),
              soap::m(&ArchiveInvoiceReadRequest::PROFILE, "PROFILE"))
};

// INVOICE_ holds the documents as binaries, not INVOICE records. The array can be empty, so look
// at ERROR_TYPE and the array size before taking the first item.
struct ArchiveInvoiceReadResponse : soap::Remotable {
    Arr<base64Binary> INVOICE_;
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(ArchiveInvoiceReadResponse, soap::Remotable, soap::m(&ArchiveInvoiceReadResponse::INVOICE_, "INVOICE_"),
              soap::m(&ArchiveInvoiceReadResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&ArchiveInvoiceReadResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct ArchiveInvoiceReadRequest2 : ArchiveInvoiceReadRequest {
    SOAP_TYPE(ArchiveInvoiceReadRequest2, ArchiveInvoiceReadRequest)
};

struct ArchiveInvoiceReadResponse2 : ArchiveInvoiceReadResponse {
    SOAP_TYPE(ArchiveInvoiceReadResponse2, ArchiveInvoiceReadResponse)
};

// Takes a list of invoice UUIDs, so one call can cover several invoices. PORTAL_DIRECTION is a
// plain text here, though it is optional in the read request, and must therefore be filled for
// each copy.
struct ArchiveInvoiceCopyRequest : soap::Remotable {
    Ptr<efatura::REQUEST_HEADERType> REQUEST_HEADER;
    QList<QString> INVOICE_UUID;
    QString PORTAL_DIRECTION;
    soap::Opt<int> EXTERNAL_ID;
    soap::Opt<QString> ARCHIVE_NOTE;
    SOAP_TYPE(ArchiveInvoiceCopyRequest, soap::Remotable,
              soap::m(&ArchiveInvoiceCopyRequest::REQUEST_HEADER, "REQUEST_HEADER", soap::Required),
              soap::m(&ArchiveInvoiceCopyRequest::INVOICE_UUID, "INVOICE_UUID"),
              soap::m(&ArchiveInvoiceCopyRequest::PORTAL_DIRECTION, "PORTAL_DIRECTION"),
              soap::m(&ArchiveInvoiceCopyRequest::EXTERNAL_ID, "EXTERNAL_ID"),
              soap::m(&ArchiveInvoiceCopyRequest::ARCHIVE_NOTE, "ARCHIVE_NOTE"))
};

// One acknowledgement for the whole call, with no entry per UUID.
// REQUEST_ERRORType::ERROR_ELEMENT_INDEX is the only member that can point to a position.
struct ArchiveInvoiceCopyResponse : soap::Remotable {
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(ArchiveInvoiceCopyResponse, soap::Remotable, soap::m(&ArchiveInvoiceCopyResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&ArchiveInvoiceCopyResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct ArchiveInvoiceCopyRequest2 : ArchiveInvoiceCopyRequest {
    SOAP_TYPE(ArchiveInvoiceCopyRequest2, ArchiveInvoiceCopyRequest)
};

struct ArchiveInvoiceCopyResponse2 : ArchiveInvoiceCopyResponse {
    SOAP_TYPE(ArchiveInvoiceCopyResponse2, ArchiveInvoiceCopyResponse)
};

// GENERIC_CONTENT_ has neither the Wrapped nor the Required flag, unlike the arrays of the two
// invoice write requests. An empty array is thus not ruled out by the type description, and the
// caller should check it.
struct ArchiveGenericDocumentRequest : soap::Remotable {
    Ptr<efatura::REQUEST_HEADERType> REQUEST_HEADER;
    Arr<GENERIC_CONTENT> GENERIC_CONTENT_;
    SOAP_TYPE(ArchiveGenericDocumentRequest, soap::Remotable,
              soap::m(&ArchiveGenericDocumentRequest::REQUEST_HEADER, "REQUEST_HEADER", soap::Required),
              soap::m(&ArchiveGenericDocumentRequest::GENERIC_CONTENT_, "GENERIC_CONTENT_"))
};

struct ArchiveGenericDocumentResponse : soap::Remotable {
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(ArchiveGenericDocumentResponse, soap::Remotable,
              soap::m(&ArchiveGenericDocumentResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&ArchiveGenericDocumentResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct ArchiveGenericDocumentRequest2 : ArchiveGenericDocumentRequest {
    SOAP_TYPE(ArchiveGenericDocumentRequest2, ArchiveGenericDocumentRequest)
};

struct ArchiveGenericDocumentResponse2 : ArchiveGenericDocumentResponse {
    SOAP_TYPE(ArchiveGenericDocumentResponse2, ArchiveGenericDocumentResponse)
};

// One call can ask for several documents. The reply is a bare array of binaries without names or
// types, so asking for one document at a time keeps it clear which is which.
struct GenericReadRequest : soap::Remotable {
    Ptr<efatura::REQUEST_HEADERType> REQUEST_HEADER;
    Arr<DOCUMENT> DOCUMENT_;
    SOAP_TYPE(GenericReadRequest, soap::Remotable, soap::m(&GenericReadRequest::REQUEST_HEADER, "REQUEST_HEADER", soap::Required),
              soap::m(&GenericReadRequest::DOCUMENT_, "DOCUMENT_"))
};

// GEN_ARCHIVE_DOC is an array here, while the ByPeriod, status, e-mail and SMS responses use the
// same name for a single required object.
struct GenericReadResponse : soap::Remotable {
    Arr<base64Binary> GEN_ARCHIVE_DOC;
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GenericReadResponse, soap::Remotable, soap::m(&GenericReadResponse::GEN_ARCHIVE_DOC, "GEN_ARCHIVE_DOC"),
              soap::m(&GenericReadResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&GenericReadResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct GenericReadRequest2 : GenericReadRequest {
    SOAP_TYPE(GenericReadRequest2, GenericReadRequest)
};

struct GenericReadResponse2 : GenericReadResponse {
    SOAP_TYPE(GenericReadResponse2, GenericReadResponse)
};

// The wrapped form again: one ArchiveInvoiceExtendedContent element around items called
// INVOICE_PROPERTIES. The item name in the flag line must stay equal to the name of the record.
struct ArchiveInvoiceExtendedRequest : soap::Remotable {
    Ptr<efatura::REQUEST_HEADERType> REQUEST_HEADER;
    Arr<INVOICE_PROPERTIES> ArchiveInvoiceExtendedContent;
    SOAP_TYPE(ArchiveInvoiceExtendedRequest, soap::Remotable,
              soap::m(&ArchiveInvoiceExtendedRequest::REQUEST_HEADER, "REQUEST_HEADER", soap::Required),
              soap::m(&ArchiveInvoiceExtendedRequest::ArchiveInvoiceExtendedContent, "ArchiveInvoiceExtendedContent",
                      soap::Wrapped | soap::Required, "INVOICE_PROPERTIES"))
};

// There is one optional INVOICE_ID for the whole reply, although the request holds an array. It
// cannot be matched to an item when more than one invoice was sent.
struct ArchiveInvoiceExtendedResponse : soap::Remotable {
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    soap::Opt<QString> INVOICE_ID;
    SOAP_TYPE(ArchiveInvoiceExtendedResponse, soap::Remotable,
              soap::m(&ArchiveInvoiceExtendedResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&ArchiveInvoiceExtendedResponse::ERROR_TYPE, "ERROR_TYPE"),
              soap::m(&ArchiveInvoiceExtendedResponse::INVOICE_ID, "INVOICE_ID"))
};

struct ArchiveInvoiceExtendedRequest2 : ArchiveInvoiceExtendedRequest {
    SOAP_TYPE(ArchiveInvoiceExtendedRequest2, ArchiveInvoiceExtendedRequest)
};

struct ArchiveInvoiceExtendedResponse2 : ArchiveInvoiceExtendedResponse {
    SOAP_TYPE(ArchiveInvoiceExtendedResponse2, ArchiveInvoiceExtendedResponse)
};

// Both paging numbers are plain and start at 0, so a request whose fields were not filled asks for
// a page size of 0. Set them for each call.
struct ArchiveGetInvoiceInfoRequest : soap::Remotable {
    Ptr<efatura::REQUEST_HEADERType> REQUEST_HEADER;
    int PAGE_SIZE = 0;
    int PAGE_NUMBER = 0;
    SOAP_TYPE(ArchiveGetInvoiceInfoRequest, soap::Remotable,
              soap::m(&ArchiveGetInvoiceInfoRequest::REQUEST_HEADER, "REQUEST_HEADER", soap::Required),
              soap::m(&ArchiveGetInvoiceInfoRequest::PAGE_SIZE, "PAGE_SIZE"),
              soap::m(&ArchiveGetInvoiceInfoRequest::PAGE_NUMBER, "PAGE_NUMBER"))
};

// The paging numbers are optional on the way back although they are plain in the request. A loop
// over pages must handle a missing TOTAL_INVOICE_COUNT and should also stop at an empty INVOICE_
// array.
struct ArchiveGetInvoiceInfoResponse : soap::Remotable {
    soap::Opt<int> PAGE_SIZE;
    soap::Opt<int> PAGE_NUMBER;
    soap::Opt<int> TOTAL_INVOICE_COUNT;
    Arr<INVOICE> INVOICE_;
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(ArchiveGetInvoiceInfoResponse, soap::Remotable, soap::m(&ArchiveGetInvoiceInfoResponse::PAGE_SIZE, "PAGE_SIZE"),
              soap::m(&ArchiveGetInvoiceInfoResponse::PAGE_NUMBER, "PAGE_NUMBER"),
              soap::m(&ArchiveGetInvoiceInfoResponse::TOTAL_INVOICE_COUNT, "TOTAL_INVOICE_COUNT"),
              soap::m(&ArchiveGetInvoiceInfoResponse::INVOICE_, "INVOICE_"),
              soap::m(&ArchiveGetInvoiceInfoResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&ArchiveGetInvoiceInfoResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct ArchiveGetInvoiceInfoRequest2 : ArchiveGetInvoiceInfoRequest {
    SOAP_TYPE(ArchiveGetInvoiceInfoRequest2, ArchiveGetInvoiceInfoRequest)
};

struct ArchiveGetInvoiceInfoResponse2 : ArchiveGetInvoiceInfoResponse {
    SOAP_TYPE(ArchiveGetInvoiceInfoResponse2, ArchiveGetInvoiceInfoResponse)
};

// The report is selected by a single text number. REPORT::REPORT_NO, returned by
// GetEArchiveReport, is text as well, so no conversion is needed between the two.
struct ReadEArchiveReportRequest : soap::Remotable {
    Ptr<efatura::REQUEST_HEADERType> REQUEST_HEADER;
    QString RAPOR_NO;
    SOAP_TYPE(ReadEArchiveReportRequest, soap::Remotable,
              soap::m(&ReadEArchiveReportRequest::REQUEST_HEADER, "REQUEST_HEADER", soap::Required),
              soap::m(&ReadEArchiveReportRequest::RAPOR_NO, "RAPOR_NO"))
};

// The report comes as an array of binaries, which may be empty or hold several parts; do not
// assume exactly one.
struct ReadEArchiveReportResponse : soap::Remotable {
    Arr<base64Binary> EARCHIVEREPORT;
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(ReadEArchiveReportResponse, soap::Remotable, soap::m(&ReadEArchiveReportResponse::EARCHIVEREPORT, "EARCHIVEREPORT"),
              soap::m(&ReadEArchiveReportResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&ReadEArchiveReportResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct ReadEArchiveReportRequest2 : ReadEArchiveReportRequest {
    SOAP_TYPE(ReadEArchiveReportRequest2, ReadEArchiveReportRequest)
};

struct ReadEArchiveReportResponse2 : ReadEArchiveReportResponse {
    SOAP_TYPE(ReadEArchiveReportResponse2, ReadEArchiveReportResponse)
};

// The array allows several cancellations in one request, each with its own UUID. The array's
// underscore separates the member from its item type.
struct CancelEArchiveInvoiceRequest : soap::Remotable {
    Ptr<efatura::REQUEST_HEADERType> REQUEST_HEADER;
    Arr<CancelEArsivInvoiceContent> CancelEArsivInvoiceContent_;
    SOAP_TYPE(CancelEArchiveInvoiceRequest, soap::Remotable,
              soap::m(&CancelEArchiveInvoiceRequest::REQUEST_HEADER, "REQUEST_HEADER", soap::Required),
              soap::m(&CancelEArchiveInvoiceRequest::CancelEArsivInvoiceContent_, "CancelEArsivInvoiceContent_"))
};

// A single result for all cancellations in the call. A caller who needs a clear outcome per
// invoice should send them one by one.
struct CancelEArchiveInvoiceResponse : soap::Remotable {
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(CancelEArchiveInvoiceResponse, soap::Remotable,
              soap::m(&CancelEArchiveInvoiceResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&CancelEArchiveInvoiceResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct CancelEArchiveInvoiceRequest2 : CancelEArchiveInvoiceRequest {
    SOAP_TYPE(CancelEArchiveInvoiceRequest2, CancelEArchiveInvoiceRequest)
};

struct CancelEArchiveInvoiceResponse2 : CancelEArchiveInvoiceResponse {
    SOAP_TYPE(CancelEArchiveInvoiceResponse2, CancelEArchiveInvoiceResponse)
};

// REPORT_PERIOD is plain and is always part of the request; the status flag and the two dates are
// optional. The dates are QDate values without a time, unlike the ones in
// GetEArchiveInvoiceListRequest.
struct GetEArchiveReportRequest : soap::Remotable {
    Ptr<efatura::REQUEST_HEADERType> REQUEST_HEADER;
    QString REPORT_PERIOD;
    soap::Opt<QString> REPORT_STATUS_FLAG;
    soap::Opt<QDate> START_DATE;
    soap::Opt<QDate> END_DATE;
    SOAP_TYPE(GetEArchiveReportRequest, soap::Remotable,
              soap::m(&GetEArchiveReportRequest::REQUEST_HEADER, "REQUEST_HEADER", soap::Required),
              soap::m(&GetEArchiveReportRequest::REPORT_PERIOD, "REPORT_PERIOD"),
              soap::m(&GetEArchiveReportRequest::REPORT_STATUS_FLAG, "REPORT_STATUS_FLAG"),
              soap::m(&GetEArchiveReportRequest::START_DATE, "START_DATE"),
              soap::m(&GetEArchiveReportRequest::END_DATE, "END_DATE"))
};

// Reports and invoices arrive as two separate arrays. REPORT_INVOICE has no report number, so an
// invoice row cannot be assigned to a report row from these records.
struct GetEArchiveReportResponse : soap::Remotable {
    Arr<REPORT> REPORT_;
    Arr<REPORT_INVOICE> INVOICE_;
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetEArchiveReportResponse, soap::Remotable, soap::m(&GetEArchiveReportResponse::REPORT_, "REPORT_"),
              soap::m(&GetEArchiveReportResponse::INVOICE_, "INVOICE_"),
              soap::m(&GetEArchiveReportResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&GetEArchiveReportResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct GetEArchiveReportRequest2 : GetEArchiveReportRequest {
    SOAP_TYPE(GetEArchiveReportRequest2, GetEArchiveReportRequest)
};

struct GetEArchiveReportResponse2 : GetEArchiveReportResponse {
    SOAP_TYPE(GetEArchiveReportResponse2, GetEArchiveReportResponse)
};

// Looks up by one text key and has no other search value, so an empty key leaves nothing to select
// by.
struct GetEArchiveInvoiceRequest : soap::Remotable {
    Ptr<efatura::REQUEST_HEADERType> REQUEST_HEADER;
    QString WEB_VALIDATION_KEY;
    SOAP_TYPE(GetEArchiveInvoiceRequest, soap::Remotable,
              soap::m(&GetEArchiveInvoiceRequest::REQUEST_HEADER, "REQUEST_HEADER", soap::Required),
              soap::m(&GetEArchiveInvoiceRequest::WEB_VALIDATION_KEY, "WEB_VALIDATION_KEY"))
};

// Even for a single key the result is an array of binaries. Check that it has an item before using
// the first one.
struct GetEArchiveInvoiceResponse : soap::Remotable {
    Arr<base64Binary> INVOICE_;
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetEArchiveInvoiceResponse, soap::Remotable, soap::m(&GetEArchiveInvoiceResponse::INVOICE_, "INVOICE_"),
              soap::m(&GetEArchiveInvoiceResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&GetEArchiveInvoiceResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct GetEArchiveInvoiceRequest2 : GetEArchiveInvoiceRequest {
    SOAP_TYPE(GetEArchiveInvoiceRequest2, GetEArchiveInvoiceRequest)
};

struct GetEArchiveInvoiceResponse2 : GetEArchiveInvoiceResponse {
    SOAP_TYPE(GetEArchiveInvoiceResponse2, GetEArchiveInvoiceResponse)
};

// UUID is a list, so the status of several invoices can be fetched in one call.
struct GetEArchiveInvoiceStatusRequest : soap::Remotable {
    Ptr<efatura::REQUEST_HEADERType> REQUEST_HEADER;
    QList<QString> UUID;
    SOAP_TYPE(GetEArchiveInvoiceStatusRequest, soap::Remotable,
              soap::m(&GetEArchiveInvoiceStatusRequest::REQUEST_HEADER, "REQUEST_HEADER", soap::Required),
              soap::m(&GetEArchiveInvoiceStatusRequest::UUID, "UUID"))
};

// Match the rows to the requested invoices by the UUID in each header and not by position; nothing
// here promises equal order or length. The header pointer and the UUID inside it may both be
// absent.
struct GetEArchiveInvoiceStatusResponse : soap::Remotable {
    Arr<EARCHIVE_INVOICE> INVOICE_;
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetEArchiveInvoiceStatusResponse, soap::Remotable, soap::m(&GetEArchiveInvoiceStatusResponse::INVOICE_, "INVOICE_"),
              soap::m(&GetEArchiveInvoiceStatusResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&GetEArchiveInvoiceStatusResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct GetEArchiveInvoiceStatusRequest2 : GetEArchiveInvoiceStatusRequest {
    SOAP_TYPE(GetEArchiveInvoiceStatusRequest2, GetEArchiveInvoiceStatusRequest)
};

struct GetEArchiveInvoiceStatusResponse2 : GetEArchiveInvoiceStatusResponse {
    SOAP_TYPE(GetEArchiveInvoiceStatusResponse2, GetEArchiveInvoiceStatusResponse)
};

// Carries an array of entries, each with its own VKN and DONEM, so one call can cover more than
// one of them.
struct CancelEDefterRequest : soap::Remotable {
    Ptr<efatura::REQUEST_HEADERType> REQUEST_HEADER;
    Arr<CancelEDefterContent> CancelEDefterContent_;
    SOAP_TYPE(CancelEDefterRequest, soap::Remotable,
              soap::m(&CancelEDefterRequest::REQUEST_HEADER, "REQUEST_HEADER", soap::Required),
              soap::m(&CancelEDefterRequest::CancelEDefterContent_, "CancelEDefterContent_"))
};

// Holds no document and no detail per entry, just the shared result and error records.
struct CancelEDefterResponse : soap::Remotable {
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(CancelEDefterResponse, soap::Remotable, soap::m(&CancelEDefterResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&CancelEDefterResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct CancelEDefterRequest2 : CancelEDefterRequest {
    SOAP_TYPE(CancelEDefterRequest2, CancelEDefterRequest)
};

struct CancelEDefterResponse2 : CancelEDefterResponse {
    SOAP_TYPE(CancelEDefterResponse2, CancelEDefterResponse)
};

// Both texts are plain members and start empty, so they must be filled before the call. They are
// the same two values that CancelEDefterContent carries, but here they stand directly in the
// request and can be given once.
struct GetGenericArchiveByPeriodRequest : soap::Remotable {
    Ptr<efatura::REQUEST_HEADERType> REQUEST_HEADER;
    QString DONEM;
    QString VKN;
    SOAP_TYPE(GetGenericArchiveByPeriodRequest, soap::Remotable,
              soap::m(&GetGenericArchiveByPeriodRequest::REQUEST_HEADER, "REQUEST_HEADER", soap::Required),
              soap::m(&GetGenericArchiveByPeriodRequest::DONEM, "DONEM"), soap::m(&GetGenericArchiveByPeriodRequest::VKN, "VKN"))
};

// The document is marked soap::Required, but the result and error records are not. Since an error
// record can be part of the same reply, look at ERROR_TYPE before treating GEN_ARCHIVE_DOC as the
// wanted document.
struct GetGenericArchiveByPeriodResponse : soap::Remotable {
    Ptr<base64Binary> GEN_ARCHIVE_DOC;
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetGenericArchiveByPeriodResponse, soap::Remotable,
              soap::m(&GetGenericArchiveByPeriodResponse::GEN_ARCHIVE_DOC, "GEN_ARCHIVE_DOC", soap::Required),
              soap::m(&GetGenericArchiveByPeriodResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&GetGenericArchiveByPeriodResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct GetGenericArchiveByPeriodRequest2 : GetGenericArchiveByPeriodRequest {
    SOAP_TYPE(GetGenericArchiveByPeriodRequest2, GetGenericArchiveByPeriodRequest)
};

struct GetGenericArchiveByPeriodResponse2 : GetGenericArchiveByPeriodResponse {
    SOAP_TYPE(GetGenericArchiveByPeriodResponse2, GetGenericArchiveByPeriodResponse)
};

// The period text is always sent; the two part values are optional text, even the one that stands
// for a number.
struct GetGenericArchiveStatusRequest : soap::Remotable {
    Ptr<efatura::REQUEST_HEADERType> REQUEST_HEADER;
    QString DONEM;
    soap::Opt<QString> DONEM_PARCA_SAYISI;
    soap::Opt<QString> DONEM_PARCA_KODU;
    SOAP_TYPE(GetGenericArchiveStatusRequest, soap::Remotable,
              soap::m(&GetGenericArchiveStatusRequest::REQUEST_HEADER, "REQUEST_HEADER", soap::Required),
              soap::m(&GetGenericArchiveStatusRequest::DONEM, "DONEM"),
              soap::m(&GetGenericArchiveStatusRequest::DONEM_PARCA_SAYISI, "DONEM_PARCA_SAYISI"),
              soap::m(&GetGenericArchiveStatusRequest::DONEM_PARCA_KODU, "DONEM_PARCA_KODU"))
};

// There is no status member: what the service answers arrives as a binary document in
// GEN_ARCHIVE_DOC, next to the usual result and error records.
struct GetGenericArchiveStatusResponse : soap::Remotable {
    Ptr<base64Binary> GEN_ARCHIVE_DOC;
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetGenericArchiveStatusResponse, soap::Remotable,
              soap::m(&GetGenericArchiveStatusResponse::GEN_ARCHIVE_DOC, "GEN_ARCHIVE_DOC", soap::Required),
              soap::m(&GetGenericArchiveStatusResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&GetGenericArchiveStatusResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct GetGenericArchiveStatusRequest2 : GetGenericArchiveStatusRequest {
    SOAP_TYPE(GetGenericArchiveStatusRequest2, GetGenericArchiveStatusRequest)
};

struct GetGenericArchiveStatusResponse2 : GetGenericArchiveStatusResponse {
    SOAP_TYPE(GetGenericArchiveStatusResponse2, GetGenericArchiveStatusResponse)
};

// The invoice UUID is plain and must be filled. FATURA_ID and EMAIL are optional, so a caller can
// leave out the address.
struct GetEmailEarchiveInvoiceRequest : soap::Remotable {
    Ptr<efatura::REQUEST_HEADERType> REQUEST_HEADER;
    QString FATURA_UUID;
    soap::Opt<QString> FATURA_ID;
    soap::Opt<QString> EMAIL;
    SOAP_TYPE(GetEmailEarchiveInvoiceRequest, soap::Remotable,
              soap::m(&GetEmailEarchiveInvoiceRequest::REQUEST_HEADER, "REQUEST_HEADER", soap::Required),
              soap::m(&GetEmailEarchiveInvoiceRequest::FATURA_UUID, "FATURA_UUID"),
              soap::m(&GetEmailEarchiveInvoiceRequest::FATURA_ID, "FATURA_ID"),
              soap::m(&GetEmailEarchiveInvoiceRequest::EMAIL, "EMAIL"))
};

// Has the same layout as the two generic archive responses, but the types are unrelated, so shared
// handling needs a template or separate code.
struct GetEmailEarchiveInvoiceResponse : soap::Remotable {
    Ptr<base64Binary> GEN_ARCHIVE_DOC;
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetEmailEarchiveInvoiceResponse, soap::Remotable,
              soap::m(&GetEmailEarchiveInvoiceResponse::GEN_ARCHIVE_DOC, "GEN_ARCHIVE_DOC", soap::Required),
              soap::m(&GetEmailEarchiveInvoiceResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&GetEmailEarchiveInvoiceResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct GetEmailEarchiveInvoiceRequest2 : GetEmailEarchiveInvoiceRequest {
    SOAP_TYPE(GetEmailEarchiveInvoiceRequest2, GetEmailEarchiveInvoiceRequest)
};

struct GetEmailEarchiveInvoiceResponse2 : GetEmailEarchiveInvoiceResponse {
    SOAP_TYPE(GetEmailEarchiveInvoiceResponse2, GetEmailEarchiveInvoiceResponse)
};

// Unlike in the e-mail request, the destination is not optional: TELEFON_NO is plain text. The
// struct does not check its format, so an empty or malformed number passes through as it is.
struct SendSmsEarchiveInvoiceRequest : soap::Remotable {
    Ptr<efatura::REQUEST_HEADERType> REQUEST_HEADER;
    QString FATURA_UUID;
    QString TELEFON_NO;
    SOAP_TYPE(SendSmsEarchiveInvoiceRequest, soap::Remotable,
              soap::m(&SendSmsEarchiveInvoiceRequest::REQUEST_HEADER, "REQUEST_HEADER", soap::Required),
              soap::m(&SendSmsEarchiveInvoiceRequest::FATURA_UUID, "FATURA_UUID"),
              soap::m(&SendSmsEarchiveInvoiceRequest::TELEFON_NO, "TELEFON_NO"))
};

// The document is marked soap::Required here too, so the reply is described as carrying a binary
// even though the operation's request only names an invoice and a number.
struct SendSmsEarchiveInvoiceResponse : soap::Remotable {
    Ptr<base64Binary> GEN_ARCHIVE_DOC;
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(SendSmsEarchiveInvoiceResponse, soap::Remotable,
              soap::m(&SendSmsEarchiveInvoiceResponse::GEN_ARCHIVE_DOC, "GEN_ARCHIVE_DOC", soap::Required),
              soap::m(&SendSmsEarchiveInvoiceResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&SendSmsEarchiveInvoiceResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct SendSmsEarchiveInvoiceRequest2 : SendSmsEarchiveInvoiceRequest {
    SOAP_TYPE(SendSmsEarchiveInvoiceRequest2, SendSmsEarchiveInvoiceRequest)
};

struct SendSmsEarchiveInvoiceResponse2 : SendSmsEarchiveInvoiceResponse {
    SOAP_TYPE(SendSmsEarchiveInvoiceResponse2, SendSmsEarchiveInvoiceResponse)
};

// The members after the header are filters and output options, and each of them is optional; a
// request with only the header is valid as a type. Set at least a limit or a range when the result
// could be large.
struct GetEArchiveInvoiceListRequest : soap::Remotable {
    Ptr<efatura::REQUEST_HEADERType> REQUEST_HEADER;
    soap::Opt<int> LIMIT;
    soap::Opt<QString> ID;
    soap::Opt<QString> UUID;
    // A date with a time, so the time zone setting of the QDateTime matters. The report and count
    // requests use QDate, where it does not.
    soap::Opt<QDateTime> START_DATE;
    soap::Opt<QDateTime> END_DATE;
    soap::Opt<QString> PERIOD;
    soap::Opt<QString> PREFIX;
    // Registered under the XML name REPORT_ID. The string in the member list below must stay
    // "REPORT_ID_", because the registration looks for that name.
    soap::Opt<int> REPORT_ID_;
    // An optional bool has three states: absent, false and true. Leaving it unset is not the same
    // as setting false. READ_INCLUDED and the flags around it are text instead.
    soap::Opt<bool> REPORT_INCLUDED;
    soap::Opt<QString> REPORT_FLAG;
    soap::Opt<QString> HEADER_ONLY;
    soap::Opt<QString> CONTENT_TYPE;
    soap::Opt<QString> READ_INCLUDED;
    SOAP_TYPE(GetEArchiveInvoiceListRequest, soap::Remotable,
              soap::m(&GetEArchiveInvoiceListRequest::REQUEST_HEADER, "REQUEST_HEADER", soap::Required),
              soap::m(&GetEArchiveInvoiceListRequest::LIMIT, "LIMIT"), soap::m(&GetEArchiveInvoiceListRequest::ID, "ID"),
              soap::m(&GetEArchiveInvoiceListRequest::UUID, "UUID"),
              soap::m(&GetEArchiveInvoiceListRequest::START_DATE, "START_DATE"),
              soap::m(&GetEArchiveInvoiceListRequest::END_DATE, "END_DATE"),
              soap::m(&GetEArchiveInvoiceListRequest::PERIOD, "PERIOD"),
              soap::m(&GetEArchiveInvoiceListRequest::PREFIX, "PREFIX"),
              soap::m(&GetEArchiveInvoiceListRequest::REPORT_ID_, "REPORT_ID_"),
              soap::m(&GetEArchiveInvoiceListRequest::REPORT_INCLUDED, "REPORT_INCLUDED"),
              soap::m(&GetEArchiveInvoiceListRequest::REPORT_FLAG, "REPORT_FLAG"),
              soap::m(&GetEArchiveInvoiceListRequest::HEADER_ONLY, "HEADER_ONLY"),
              soap::m(&GetEArchiveInvoiceListRequest::CONTENT_TYPE, "CONTENT_TYPE"),
              soap::m(&GetEArchiveInvoiceListRequest::READ_INCLUDED, "READ_INCLUDED"))
};

// The array uses the same record that MARK takes, so returned entries have the right item type for
// a later mark request. The content of each entry is optional; check it before reading the bytes.
struct GetEArchiveInvoiceListResponse : soap::Remotable {
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    Arr<EARCHIVEINV> INVOICE_;
    SOAP_TYPE(GetEArchiveInvoiceListResponse, soap::Remotable,
              soap::m(&GetEArchiveInvoiceListResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&GetEArchiveInvoiceListResponse::ERROR_TYPE, "ERROR_TYPE"),
              soap::m(&GetEArchiveInvoiceListResponse::INVOICE_, "INVOICE_"))
};

struct GetEArchiveInvoiceListRequest2 : GetEArchiveInvoiceListRequest {
    SOAP_TYPE(GetEArchiveInvoiceListRequest2, GetEArchiveInvoiceListRequest)
};

struct GetEArchiveInvoiceListResponse2 : GetEArchiveInvoiceListResponse {
    SOAP_TYPE(GetEArchiveInvoiceListResponse2, GetEArchiveInvoiceListResponse)
};

// MARK_ is marked soap::Required, so the caller must create the MARK object and then set its
// attribute and fill its invoices; setting the header alone is not enough.
struct MarkEArchiveInvoiceRequest : soap::Remotable {
    Ptr<efatura::REQUEST_HEADERType> REQUEST_HEADER;
    Ptr<MARK> MARK_;
    SOAP_TYPE(MarkEArchiveInvoiceRequest, soap::Remotable,
              soap::m(&MarkEArchiveInvoiceRequest::REQUEST_HEADER, "REQUEST_HEADER", soap::Required),
              soap::m(&MarkEArchiveInvoiceRequest::MARK_, "MARK_", soap::Required))
};

// Returns only the shared records, with no list of the invoices that were marked.
struct MarkEArchiveInvoiceResponse : soap::Remotable {
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(MarkEArchiveInvoiceResponse, soap::Remotable,
              soap::m(&MarkEArchiveInvoiceResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&MarkEArchiveInvoiceResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct MarkEArchiveInvoiceRequest2 : MarkEArchiveInvoiceRequest {
    SOAP_TYPE(MarkEArchiveInvoiceRequest2, MarkEArchiveInvoiceRequest)
};

struct MarkEArchiveInvoiceResponse2 : MarkEArchiveInvoiceResponse {
    SOAP_TYPE(MarkEArchiveInvoiceResponse2, MarkEArchiveInvoiceResponse)
};

// Two separate date ranges, one on the issue date and one on CDATE, with each end optional. The
// struct does not check that a start lies before its end, so the caller must.
struct EArchiveInvoiceCountRequest : soap::Remotable {
    Ptr<efatura::REQUEST_HEADERType> REQUEST_HEADER;
    soap::Opt<QDate> ISSUE_DATE_START;
    soap::Opt<QDate> ISSUE_DATE_END;
    soap::Opt<QDate> CDATE_START;
    soap::Opt<QDate> CDATE_END;
    SOAP_TYPE(EArchiveInvoiceCountRequest, soap::Remotable,
              soap::m(&EArchiveInvoiceCountRequest::REQUEST_HEADER, "REQUEST_HEADER", soap::Required),
              soap::m(&EArchiveInvoiceCountRequest::ISSUE_DATE_START, "ISSUE_DATE_START"),
              soap::m(&EArchiveInvoiceCountRequest::ISSUE_DATE_END, "ISSUE_DATE_END"),
              soap::m(&EArchiveInvoiceCountRequest::CDATE_START, "CDATE_START"),
              soap::m(&EArchiveInvoiceCountRequest::CDATE_END, "CDATE_END"))
};

// The one response here without REQUEST_RETURN, so code that reads the return code of every reply
// does not fit it. Both counts are optional: 0 is a real count, and an absent value is not zero.
struct EArchiveInvoiceCountResponse : soap::Remotable {
    soap::Opt<int> PORTAL;
    soap::Opt<int> WS;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(EArchiveInvoiceCountResponse, soap::Remotable, soap::m(&EArchiveInvoiceCountResponse::PORTAL, "PORTAL"),
              soap::m(&EArchiveInvoiceCountResponse::WS, "WS"), soap::m(&EArchiveInvoiceCountResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct EArchiveInvoiceCountRequest2 : EArchiveInvoiceCountRequest {
    SOAP_TYPE(EArchiveInvoiceCountRequest2, EArchiveInvoiceCountRequest)
};

struct EArchiveInvoiceCountResponse2 : EArchiveInvoiceCountResponse {
    SOAP_TYPE(EArchiveInvoiceCountResponse2, EArchiveInvoiceCountResponse)
};

// A thin typed layer over PortBase. It adds no data of its own and inherits the constructors, so
// state such as the connection belongs to the base. Each method fixes the response type and the
// operation name and leaves the work to Call. Obtain objects through GetEFaturaArchivePort, which
// makes sure that the registry is filled first.
class EFaturaArchivePort : public PortBase {
  public:
    using PortBase::PortBase;
    // Call gets the response type as its template argument and the operation by name. That name is
    // compared as text with the entries Register() makes, so a typing error shows up only at run
    // time. The unique_ptr hands the response to the caller.
    std::unique_ptr<ArchiveInvoiceWriteResponse2> WriteToArchive(const ArchiveInvoiceWriteRequest2& r) {
        return Call<ArchiveInvoiceWriteResponse2>("WriteToArchive", r);
    }
    std::unique_ptr<ArchiveInvoiceReadResponse2> ReadFromArchive(const ArchiveInvoiceReadRequest2& r) {
        return Call<ArchiveInvoiceReadResponse2>("ReadFromArchive", r);
    }
    std::unique_ptr<ArchiveInvoiceCopyResponse2> CopyToArchive(const ArchiveInvoiceCopyRequest2& r) {
        return Call<ArchiveInvoiceCopyResponse2>("CopyToArchive", r);
    }
    // The name of the method equals the operation name here, but the messages add Request2 and
    // Response2. A new method needs both message types, their registration and an operation entry.
    std::unique_ptr<ArchiveGenericDocumentResponse2> ArchiveGenericDocument(const ArchiveGenericDocumentRequest2& r) {
        return Call<ArchiveGenericDocumentResponse2>("ArchiveGenericDocument", r);
    }
    std::unique_ptr<GenericReadResponse2> GenericRead(const GenericReadRequest2& r) {
        return Call<GenericReadResponse2>("GenericRead", r);
    }
    // Takes invoices with their e-archive and PDF settings as INVOICE_PROPERTIES, while
    // WriteToArchive takes groups of binaries as Elements. The two requests cannot be exchanged.
    std::unique_ptr<ArchiveInvoiceExtendedResponse2> WriteToArchiveExtended(const ArchiveInvoiceExtendedRequest2& r) {
        return Call<ArchiveInvoiceExtendedResponse2>("WriteToArchiveExtended", r);
    }
    // Returns one page per call and keeps no position between calls; the caller raises PAGE_NUMBER
    // in the request.
    std::unique_ptr<ArchiveGetInvoiceInfoResponse2> ArchiveGetInvoiceInfo(const ArchiveGetInvoiceInfoRequest2& r) {
        return Call<ArchiveGetInvoiceInfoResponse2>("ArchiveGetInvoiceInfo", r);
    }
    std::unique_ptr<ReadEArchiveReportResponse2> ReadEArchiveReport(const ReadEArchiveReportRequest2& r) {
        return Call<ReadEArchiveReportResponse2>("ReadEArchiveReport", r);
    }
    std::unique_ptr<CancelEArchiveInvoiceResponse2> CancelEArchiveInvoice(const CancelEArchiveInvoiceRequest2& r) {
        return Call<CancelEArchiveInvoiceResponse2>("CancelEArchiveInvoice", r);
    }
    std::unique_ptr<GetEArchiveReportResponse2> GetEArchiveReport(const GetEArchiveReportRequest2& r) {
        return Call<GetEArchiveReportResponse2>("GetEArchiveReport", r);
    }
    // Fetches documents by a validation key, whereas GetEArchiveInvoiceList below searches by
    // filters and returns records with headers.
    std::unique_ptr<GetEArchiveInvoiceResponse2> GetEArchiveInvoice(const GetEArchiveInvoiceRequest2& r) {
        return Call<GetEArchiveInvoiceResponse2>("GetEArchiveInvoice", r);
    }
    std::unique_ptr<GetEArchiveInvoiceStatusResponse2> GetEArchiveInvoiceStatus(const GetEArchiveInvoiceStatusRequest2& r) {
        return Call<GetEArchiveInvoiceStatusResponse2>("GetEArchiveInvoiceStatus", r);
    }
    std::unique_ptr<CancelEDefterResponse2> CancelEDefter(const CancelEDefterRequest2& r) {
        return Call<CancelEDefterResponse2>("CancelEDefter", r);
    }
    // The name passed to Call has to be changed together with the LiteralOperation entry and never
    // alone.
    std::unique_ptr<GetGenericArchiveByPeriodResponse2> GetGenericArchiveByPeriod(const GetGenericArchiveByPeriodRequest2& r) {
        return Call<GetGenericArchiveByPeriodResponse2>("GetGenericArchiveByPeriod", r);
    }
    std::unique_ptr<GetGenericArchiveStatusResponse2> GetGenericArchiveStatus(const GetGenericArchiveStatusRequest2& r) {
        return Call<GetGenericArchiveStatusResponse2>("GetGenericArchiveStatus", r);
    }
    std::unique_ptr<GetEmailEarchiveInvoiceResponse2> GetEmailEarchiveInvoice(const GetEmailEarchiveInvoiceRequest2& r) {
        return Call<GetEmailEarchiveInvoiceResponse2>("GetEmailEarchiveInvoice", r);
    }
    std::unique_ptr<SendSmsEarchiveInvoiceResponse2> SendSmsEarchiveInvoice(const SendSmsEarchiveInvoiceRequest2& r) {
        return Call<SendSmsEarchiveInvoiceResponse2>("SendSmsEarchiveInvoice", r);
    }
    // The request is taken by const reference, so the same filter object can be adjusted by the
    // caller and used for the next call.
    std::unique_ptr<GetEArchiveInvoiceListResponse2> GetEArchiveInvoiceList(const GetEArchiveInvoiceListRequest2& r) {
        return Call<GetEArchiveInvoiceListResponse2>("GetEArchiveInvoiceList", r);
    }
    std::unique_ptr<MarkEArchiveInvoiceResponse2> MarkEArchiveInvoice(const MarkEArchiveInvoiceRequest2& r) {
        return Call<MarkEArchiveInvoiceResponse2>("MarkEArchiveInvoice", r);
    }
    // Read the counts only after checking ERROR_TYPE, because this reply has no return code to
    // look at.
    std::unique_ptr<EArchiveInvoiceCountResponse2> EArchiveInvoiceCount(const EArchiveInvoiceCountRequest2& r) {
        return Call<EArchiveInvoiceCountResponse2>("EArchiveInvoiceCount", r);
    }
};

// Register() stores the port under this name and the factory asks for it by the same constant. As
// an inline variable it is one object across all source files that include the header.
inline const char* kPortName = "EFaturaArchivePort";

// Without an address: the service's default, "?wsdl" in WSDL mode.
std::unique_ptr<EFaturaArchivePort> GetEFaturaArchivePort(bool UseWSDL, const QString& Addr, soap::Client* HTTPRIO);

// The factory calls this itself. Call it directly only when the types are to be used with the
// registry before any port has been created; repeated calls do nothing more.
void Register();

} // namespace izibiz::arsiv
