// Member tables of the EDM e-invoice service's classes, in schema order.
#include "edocument/integrators/edm/EFaturaServis_EDM.h"

namespace EFaturaServis_EDM {

// Builds one static soap::TypeInfo for each class defined here, tying member pointers to the names
// and flags they have in the XML. A staticType() call fills a vector with the class's own rows,
// asks the base class for its TypeInfo and hands both to soap::describe. Inherited rows are not
// repeated; they are left to the base link. The finished object lives in a function-local static
// and is returned by reference. Callers need no set order, because asking for a derived type
// builds its bases on the way.
REQUEST::REQUEST() = default;
REQUEST::~REQUEST() = default;
// Shared base of the request classes: a request that links here gets the REQUEST_HEADER row
// without listing it. A row added here therefore reaches every class whose chain passes through
// REQUEST, such as LoginRequest2 by way of LoginRequest.
const ::soap::TypeInfo& REQUEST::staticType() {
    // The lambda runs once, on the first call. C++11 makes this initialisation thread-safe, so
    // concurrent first callers wait for one of them to finish. If it throws, for example because
    // the vector cannot allocate, the static stays unbuilt and the next call tries again.
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        // The argument equals the number of push_back calls below, so the vector never reallocates
        // while it is filled. It affects cost only: with a wrong number the vector would still
        // grow and hold the same rows.
        v.reserve(1);
        // The compiler checks the member pointer but not the string, so a misspelt string still
        // builds and simply gives the row another name. The last argument is a set of flag bits,
        // and 0 sets none of them.
        v.push_back(::soap::m(&REQUEST::REQUEST_HEADER, "REQUEST_HEADER", 0));
        // The base's staticType() is evaluated as an argument, so the base description is complete
        // before describe runs. It also finishes construction before t does, and statics are
        // destroyed in reverse order, so the address passed here stays valid for as long as t
        // exists.
        return ::soap::describe<REQUEST>("REQUEST", &::soap::Remotable::staticType(), std::move(v));
    }();
    // Each call returns the same object, so callers may keep its address and need not copy or free
    // it.
    return t;
}
// Defaulting these outside the class makes the compiler generate them in this file. Defaulted
// inside the class, they would need complete member types wherever they are used, which matters
// for a member that owns a forward-declared type.
REQUEST_HEADERType::REQUEST_HEADERType() = default;
// A user-declared destructor stops the compiler from adding move operations by itself, so whether
// this class can be moved cheaply depends on what its declaration says.
REQUEST_HEADERType::~REQUEST_HEADERType() = default;
// Of the thirteen rows twelve have no flag and one is Repeated, so nothing in the header is marked
// Required. A header with only SESSION_ID filled in still fits this table.
const ::soap::TypeInfo& REQUEST_HEADERType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(13);
        // LoginResponse has a row with the same name, but the two tables are not linked. A change
        // to the name or flags on one side has to be made separately on the other.
        v.push_back(::soap::m(&REQUEST_HEADERType::SESSION_ID, "SESSION_ID", 0));
        v.push_back(::soap::m(&REQUEST_HEADERType::CLIENT_TXN_ID, "CLIENT_TXN_ID", 0));
        v.push_back(::soap::m(&REQUEST_HEADERType::INTL_TXN_ID, "INTL_TXN_ID", 0));
        v.push_back(::soap::m(&REQUEST_HEADERType::INTL_PARENT_TXN_ID, "INTL_PARENT_TXN_ID", 0));
        v.push_back(::soap::m(&REQUEST_HEADERType::ACTION_DATE, "ACTION_DATE", 0));
        v.push_back(::soap::m(&REQUEST_HEADERType::CHANGE_INFO, "CHANGE_INFO", 0));
        v.push_back(::soap::m(&REQUEST_HEADERType::REASON, "REASON", 0));
        v.push_back(::soap::m(&REQUEST_HEADERType::APPLICATION_NAME, "APPLICATION_NAME", 0));
        v.push_back(::soap::m(&REQUEST_HEADERType::HOSTNAME, "HOSTNAME", 0));
        v.push_back(::soap::m(&REQUEST_HEADERType::CHANNEL_NAME, "CHANNEL_NAME", 0));
        v.push_back(::soap::m(&REQUEST_HEADERType::SIMULATION_FLAG, "SIMULATION_FLAG", 0));
        v.push_back(::soap::m(&REQUEST_HEADERType::COMPRESSED, "COMPRESSED", 0));
        // Repeated marks a list member, with one ATTRIBUTES element per entry and none for an
        // empty list. It differs from the Wrapped flag that GetUserListResponse uses for Items.
        v.push_back(::soap::m(&REQUEST_HEADERType::ATTRIBUTES, "ATTRIBUTES", ::soap::Repeated));
        return ::soap::describe<REQUEST_HEADERType>("REQUEST_HEADERType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// The three rows starting with C are Required and the three starting with U are not, so a record
// with only the first three filled in fits. The pairs are not mirror images: CDATE is also
// Nillable, while UDATE has no flag at all.
const ::soap::TypeInfo& CHANGE_INFOType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(6);
        // The flags are bits joined with |. In XML Schema terms this pair means that the element
        // must be present but may be nil, so a missing date is shown by a nil element and not by
        // leaving the element out.
        v.push_back(::soap::m(&CHANGE_INFOType::CDATE, "CDATE", ::soap::Required | ::soap::Nillable));
        v.push_back(::soap::m(&CHANGE_INFOType::CPOSITION_ID, "CPOSITION_ID", ::soap::Required));
        v.push_back(::soap::m(&CHANGE_INFOType::CUSER_ID, "CUSER_ID", ::soap::Required));
        v.push_back(::soap::m(&CHANGE_INFOType::UDATE, "UDATE", 0));
        v.push_back(::soap::m(&CHANGE_INFOType::UPOSITION_ID, "UPOSITION_ID", 0));
        v.push_back(::soap::m(&CHANGE_INFOType::UUSER_ID, "UUSER_ID", 0));
        return ::soap::describe<CHANGE_INFOType>("CHANGE_INFOType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ATTRIBUTESTYPE::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        // attribute() is chained onto the finished Member and turns the row from a child element
        // into an XML attribute of the enclosing element. Without it NAME_ would be described as a
        // nested element.
        v.push_back(::soap::m(&ATTRIBUTESTYPE::NAME_, "NAME_", 0).attribute());
        return ::soap::describe<ATTRIBUTESTYPE>("ATTRIBUTESTYPE", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// INTL_TXN_ID comes before CLIENT_TXN_ID here, the reverse of REQUEST_HEADERType, so rows cannot
// be copied from one table to the other as they stand. WARNINGS is a list and may be empty, while
// RETURN_CODE is Required.
const ::soap::TypeInfo& REQUEST_RETURNType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(4);
        v.push_back(::soap::m(&REQUEST_RETURNType::INTL_TXN_ID, "INTL_TXN_ID", ::soap::Required));
        v.push_back(::soap::m(&REQUEST_RETURNType::CLIENT_TXN_ID, "CLIENT_TXN_ID", 0));
        v.push_back(::soap::m(&REQUEST_RETURNType::RETURN_CODE, "RETURN_CODE", ::soap::Required));
        v.push_back(::soap::m(&REQUEST_RETURNType::WARNINGS, "WARNINGS", ::soap::Repeated));
        return ::soap::describe<REQUEST_RETURNType>("REQUEST_RETURNType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// The seven rows match REQUEST_ERRORType in name, flags and order, yet the two classes have no
// link beyond Remotable. A row changed here has to be changed there as well if the two are to stay
// alike.
const ::soap::TypeInfo& RequestFault::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(7);
        v.push_back(::soap::m(&RequestFault::INTL_TXN_ID, "INTL_TXN_ID", ::soap::Required));
        v.push_back(::soap::m(&RequestFault::CLIENT_TXN_ID, "CLIENT_TXN_ID", 0));
        // Only this row and INTL_TXN_ID are Required. Code that reads a fault can count on a code
        // but must cope with a missing short text, long text or stack trace.
        v.push_back(::soap::m(&RequestFault::ERROR_CODE, "ERROR_CODE", ::soap::Required));
        v.push_back(::soap::m(&RequestFault::ERROR_SHORT_DES, "ERROR_SHORT_DES", 0));
        v.push_back(::soap::m(&RequestFault::ERROR_LONG_DES, "ERROR_LONG_DES", 0));
        v.push_back(::soap::m(&RequestFault::STACKTRACE, "STACKTRACE", 0));
        v.push_back(::soap::m(&RequestFault::ERROR_ELEMENT_INDEX, "ERROR_ELEMENT_INDEX", 0));
        return ::soap::describe<RequestFault>("RequestFault", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// This table cannot reuse the rows of RequestFault, although they look the same. A member pointer
// is typed by its class, so &RequestFault::ERROR_CODE cannot be applied to a REQUEST_ERRORType
// object.
const ::soap::TypeInfo& REQUEST_ERRORType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(7);
        v.push_back(::soap::m(&REQUEST_ERRORType::INTL_TXN_ID, "INTL_TXN_ID", ::soap::Required));
        v.push_back(::soap::m(&REQUEST_ERRORType::CLIENT_TXN_ID, "CLIENT_TXN_ID", 0));
        v.push_back(::soap::m(&REQUEST_ERRORType::ERROR_CODE, "ERROR_CODE", ::soap::Required));
        v.push_back(::soap::m(&REQUEST_ERRORType::ERROR_SHORT_DES, "ERROR_SHORT_DES", 0));
        v.push_back(::soap::m(&REQUEST_ERRORType::ERROR_LONG_DES, "ERROR_LONG_DES", 0));
        v.push_back(::soap::m(&REQUEST_ERRORType::STACKTRACE, "STACKTRACE", 0));
        v.push_back(::soap::m(&REQUEST_ERRORType::ERROR_ELEMENT_INDEX, "ERROR_ELEMENT_INDEX", 0));
        return ::soap::describe<REQUEST_ERRORType>("REQUEST_ERRORType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
INVOICE::INVOICE() = default;
INVOICE::~INVOICE() = default;
// INVOICE is a message part and also a base: INVOICE_STATUS and INVOICE_STATUS2 both link to it.
// Its six rows, three attributes followed by three elements, therefore belong to those types too,
// and a change here alters all three.
const ::soap::TypeInfo& INVOICE::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(6);
        // This is the one attribute row in the file that is Required. UUID and ID may both be
        // absent, so an invoice carrying nothing but TRXID fits the table.
        v.push_back(::soap::m(&INVOICE::TRXID, "TRXID", ::soap::Required).attribute());
        v.push_back(::soap::m(&INVOICE::UUID, "UUID", 0).attribute());
        v.push_back(::soap::m(&INVOICE::ID, "ID", 0).attribute());
        v.push_back(::soap::m(&INVOICE::HEADER, "HEADER", 0));
        v.push_back(::soap::m(&INVOICE::CONTENT, "CONTENT", 0));
        // A class called INVOICELINE also exists in this namespace. After INVOICE:: the name is
        // looked up in the class first, so this expression means the data member.
        v.push_back(::soap::m(&INVOICE::INVOICELINE, "INVOICELINE", ::soap::Repeated));
        return ::soap::describe<INVOICE>("INVOICE", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Lists only what it adds to INVOICE. With the base's 6 rows and the 13 here the type has 19 in
// all, which is why TRXID, UUID and ID are not repeated.
const ::soap::TypeInfo& INVOICE_STATUS2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(13);
        v.push_back(::soap::m(&INVOICE_STATUS2::STATUS, "STATUS", 0));
        v.push_back(::soap::m(&INVOICE_STATUS2::STATUS_DESCRIPTION, "STATUS_DESCRIPTION", 0));
        v.push_back(::soap::m(&INVOICE_STATUS2::GIB_STATUS_CODE, "GIB_STATUS_CODE", 0));
        v.push_back(::soap::m(&INVOICE_STATUS2::GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION", 0));
        v.push_back(::soap::m(&INVOICE_STATUS2::RESPONSE_CODE, "RESPONSE_CODE", 0));
        v.push_back(::soap::m(&INVOICE_STATUS2::RESPONSE_DESCRIPTION, "RESPONSE_DESCRIPTION", 0));
        v.push_back(::soap::m(&INVOICE_STATUS2::CDATE, "CDATE", 0));
        v.push_back(::soap::m(&INVOICE_STATUS2::ENVELOPE_IDENTIFIER, "ENVELOPE_IDENTIFIER", 0));
        // The order here is both status codes first and then both descriptions. HEADER2 orders its
        // matching rows differently and also spells them differently, for example
        // EARCHIVE_REPORT_STATUSDESC without the second underscore, so the two blocks are not
        // interchangeable.
        v.push_back(::soap::m(&INVOICE_STATUS2::EARCHIVE_REPORT_STATUS, "EARCHIVE_REPORT_STATUS", 0));
        v.push_back(::soap::m(&INVOICE_STATUS2::EARCHIVE_CANCEL_REPORT_STATUS, "EARCHIVE_CANCEL_REPORT_STATUS", 0));
        v.push_back(::soap::m(&INVOICE_STATUS2::EARCHIVE_REPORT_STATUS_DESC, "EARCHIVE_REPORT_STATUS_DESC", 0));
        v.push_back(::soap::m(&INVOICE_STATUS2::EARCHIVE_CANCEL_REPORT_STATUS_DESC, "EARCHIVE_CANCEL_REPORT_STATUS_DESC", 0));
        v.push_back(::soap::m(&INVOICE_STATUS2::DIRECTION, "DIRECTION", 0));
        // The base is written out from the global namespace, so a member with the same name as a
        // type cannot hide it. The class must link to INVOICE and not to Remotable, or its six
        // inherited rows would drop out of the description.
        return ::soap::describe<INVOICE_STATUS2>("INVOICE_STATUS2", &::EFaturaServis_EDM::INVOICE::staticType(), std::move(v));
    }();
    return t;
}
// The empty vector is the whole table: this type has the six INVOICE rows and none of its own. It
// is a sibling of INVOICE_STATUS2, not its base, so rows such as STATUS and GIB_STATUS_CODE are
// not found through this type.
const ::soap::TypeInfo& INVOICE_STATUS::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<INVOICE_STATUS>("INVOICE_STATUS", &::EFaturaServis_EDM::INVOICE::staticType(), std::move(v));
    }();
    return t;
}
INVOICELINE2::INVOICELINE2() = default;
INVOICELINE2::~INVOICELINE2() = default;
// The names here are in mixed case, while INVOICELINE uses capitals. XML names are case-sensitive,
// so the spelling must not be evened out between the two. The classes share no rows through
// inheritance either; both link straight to Remotable.
const ::soap::TypeInfo& INVOICELINE2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(14);
        v.push_back(::soap::m(&INVOICELINE2::ID, "ID", 0));
        v.push_back(::soap::m(&INVOICELINE2::Note, "Note", ::soap::Repeated));
        v.push_back(::soap::m(&INVOICELINE2::InvoicedQuantity, "InvoicedQuantity", 0));
        v.push_back(::soap::m(&INVOICELINE2::LineExtensionAmount, "LineExtensionAmount", 0));
        v.push_back(::soap::m(&INVOICELINE2::OrderLineReference, "OrderLineReference", ::soap::Repeated));
        v.push_back(::soap::m(&INVOICELINE2::DespatchLineReference, "DespatchLineReference", ::soap::Repeated));
        v.push_back(::soap::m(&INVOICELINE2::ReceiptLineReference, "ReceiptLineReference", ::soap::Repeated));
        v.push_back(::soap::m(&INVOICELINE2::Delivery, "Delivery", ::soap::Repeated));
        v.push_back(::soap::m(&INVOICELINE2::AllowanceCharge, "AllowanceCharge", ::soap::Repeated));
        // A line has a single TaxTotal but a list of WithholdingTaxTotal. HEADER2 differs, as both
        // of its tax rows are Repeated, so code that walks header taxes cannot be reused unchanged
        // for a line.
        v.push_back(::soap::m(&INVOICELINE2::TaxTotal, "TaxTotal", 0));
        v.push_back(::soap::m(&INVOICELINE2::WithholdingTaxTotal, "WithholdingTaxTotal", ::soap::Repeated));
        v.push_back(::soap::m(&INVOICELINE2::Item, "Item", 0));
        v.push_back(::soap::m(&INVOICELINE2::Price, "Price", 0));
        // A row that can nest lines must not lead back into this staticType() while t is being
        // built, because re-entering the initialisation of a local static is undefined behaviour.
        v.push_back(::soap::m(&INVOICELINE2::SubInvoiceLine, "SubInvoiceLine", ::soap::Repeated));
        return ::soap::describe<INVOICELINE2>("INVOICELINE2", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
HEADER2::HEADER2() = default;
HEADER2::~HEADER2() = default;
// Of the 45 rows four are Required: INTERNETSALES, EARCHIVE and the two SENDDATE rows. The others
// may be left out, so most of a header can be missing without breaking the flags set here.
const ::soap::TypeInfo& HEADER2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(45);
        v.push_back(::soap::m(&HEADER2::SENDER, "SENDER", 0));
        v.push_back(::soap::m(&HEADER2::RECEIVER, "RECEIVER", 0));
        v.push_back(::soap::m(&HEADER2::SUPPLIER, "SUPPLIER", 0));
        v.push_back(::soap::m(&HEADER2::CUSTOMER, "CUSTOMER", 0));
        v.push_back(::soap::m(&HEADER2::ISSUE_DATE, "ISSUE_DATE", 0));
        v.push_back(::soap::m(&HEADER2::PAYABLE_AMOUNT, "PAYABLE_AMOUNT", 0));
        v.push_back(::soap::m(&HEADER2::FROM, "FROM", 0));
        // The trailing underscore belongs to both the member name and the string.
        // INVOICE_SEARCH_KEY has the same FROM and TO_ pair, so a change of spelling concerns both
        // tables.
        v.push_back(::soap::m(&HEADER2::TO_, "TO_", 0));
        v.push_back(::soap::m(&HEADER2::PROFILEID, "PROFILEID", 0));
        v.push_back(::soap::m(&HEADER2::STATUS, "STATUS", 0));
        v.push_back(::soap::m(&HEADER2::STATUS_DESCRIPTION, "STATUS_DESCRIPTION", 0));
        v.push_back(::soap::m(&HEADER2::GIB_STATUS_CODE, "GIB_STATUS_CODE", 0));
        v.push_back(::soap::m(&HEADER2::GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION", 0));
        v.push_back(::soap::m(&HEADER2::RESPONSE_CODE, "RESPONSE_CODE", 0));
        v.push_back(::soap::m(&HEADER2::RESPONSE_DESCRIPTION, "RESPONSE_DESCRIPTION", 0));
        v.push_back(::soap::m(&HEADER2::FILENAME, "FILENAME", 0));
        v.push_back(::soap::m(&HEADER2::HASH, "HASH", 0));
        v.push_back(::soap::m(&HEADER2::CDATE, "CDATE", 0));
        v.push_back(::soap::m(&HEADER2::ENVELOPE_IDENTIFIER, "ENVELOPE_IDENTIFIER", 0));
        // This row and EARCHIVE are Required without Nillable. In XML Schema terms they must
        // always carry a value, and there is no nil form to say that it is unknown.
        v.push_back(::soap::m(&HEADER2::INTERNETSALES, "INTERNETSALES", ::soap::Required));
        v.push_back(::soap::m(&HEADER2::EARCHIVE, "EARCHIVE", ::soap::Required));
        v.push_back(::soap::m(&HEADER2::INTERNETSALESDETAILS, "INTERNETSALESDETAILS", 0));
        v.push_back(::soap::m(&HEADER2::INVOICESERIAL_REQUESTED, "INVOICESERIAL_REQUESTED", 0));
        v.push_back(::soap::m(&HEADER2::EXPORT_GTB_REFNO, "EXPORT_GTB_REFNO", 0));
        v.push_back(::soap::m(&HEADER2::EXPORT_GTB_GCB_TESCILNO, "EXPORT_GTB_GCB_TESCILNO", 0));
        v.push_back(::soap::m(&HEADER2::EXPORT_GTB_FIILI_IHRACAT_TARIHI, "EXPORT_GTB_FIILI_IHRACAT_TARIHI", 0));
        v.push_back(::soap::m(&HEADER2::INVOICE_TYPE, "INVOICE_TYPE", 0));
        v.push_back(::soap::m(&HEADER2::INVOICE_SEND_TYPE, "INVOICE_SEND_TYPE", 0));
        v.push_back(::soap::m(&HEADER2::EARCHIVE_REPORT_UUID, "EARCHIVE_REPORT_UUID", 0));
        // The date is Required and Nillable, while the UUID above it has no flag. A header without
        // a report can therefore leave out the UUID, but in schema terms it still needs a date
        // element, marked nil.
        v.push_back(::soap::m(&HEADER2::EARCHIVE_REPORT_SENDDATE, "EARCHIVE_REPORT_SENDDATE", ::soap::Required | ::soap::Nillable));
        v.push_back(::soap::m(&HEADER2::EARCHIVE_REPORT_STATUS, "EARCHIVE_REPORT_STATUS", 0));
        v.push_back(::soap::m(&HEADER2::EARCHIVE_REPORT_STATUSDESC, "EARCHIVE_REPORT_STATUSDESC", 0));
        v.push_back(::soap::m(&HEADER2::CANCEL_EARCHIVE_REPORT_UUID, "CANCEL_EARCHIVE_REPORT_UUID", 0));
        v.push_back(::soap::m(&HEADER2::CANCEL_EARCHIVE_REPORT_SENDDATE, "CANCEL_EARCHIVE_REPORT_SENDDATE", ::soap::Required | ::soap::Nillable));
        // In this group the description comes before the status, whereas the EARCHIVE_REPORT group
        // above has the status first. Sorting the rows to match would change the order given to
        // describe, and an XML Schema sequence is sensitive to order.
        v.push_back(::soap::m(&HEADER2::CANCEL_EARCHIVE_REPORT_STATUSDESC, "CANCEL_EARCHIVE_REPORT_STATUSDESC", 0));
        v.push_back(::soap::m(&HEADER2::CANCEL_EARCHIVE_REPORT_STATUS, "CANCEL_EARCHIVE_REPORT_STATUS", 0));
        v.push_back(::soap::m(&HEADER2::ERP_REFERENCE, "ERP_REFERENCE", 0));
        v.push_back(::soap::m(&HEADER2::DIRECTION, "DIRECTION", 0));
        v.push_back(::soap::m(&HEADER2::ISACTIVE, "ISACTIVE", 0));
        v.push_back(::soap::m(&HEADER2::MOBILE, "MOBILE", 0));
        v.push_back(::soap::m(&HEADER2::MARKED, "MARKED", 0));
        // This and the next row are the only lists in the header. As Repeated rows they may have
        // no entries, so a reader should loop over them and not take the first entry for granted.
        v.push_back(::soap::m(&HEADER2::TAX_TOTAL, "TAX_TOTAL", ::soap::Repeated));
        v.push_back(::soap::m(&HEADER2::WITHHOLDING_TAX_TOTAL, "WITHHOLDING_TAX_TOTAL", ::soap::Repeated));
        v.push_back(::soap::m(&HEADER2::ERP_STATUS, "ERP_STATUS", 0));
        v.push_back(::soap::m(&HEADER2::REASON_MESSAGE, "REASON_MESSAGE", 0));
        return ::soap::describe<HEADER2>("HEADER2", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Pairs the content of an element with one attribute that describes it. APPRESPONSE uses this type
// as its base and adds nothing, so both rows serve that class as well.
const ::soap::TypeInfo& base64Binary::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        // text() makes this row the character content of the element itself, not a child element
        // called Text. It is the only such row in the file and is combined only with an attribute,
        // so the element has no child elements.
        v.push_back(::soap::m(&base64Binary::Text, "Text", 0).text());
        v.push_back(::soap::m(&base64Binary::contentType, "contentType", 0).attribute());
        return ::soap::describe<base64Binary>("base64Binary", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
INTERNETSALESDETAILS::INTERNETSALESDETAILS() = default;
INTERNETSALESDETAILS::~INTERNETSALESDETAILS() = default;
// This table and the four after it, down to gercekKisi, are the only ones that use Qualified, and
// they set it on every row. In XML Schema terms a qualified local element belongs to the target
// namespace, so a row without the flag would be described as a different name.
const ::soap::TypeInfo& INTERNETSALESDETAILS::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(5);
        v.push_back(::soap::m(&INTERNETSALESDETAILS::webAdresi, "webAdresi", ::soap::Qualified));
        v.push_back(::soap::m(&INTERNETSALESDETAILS::odemeSekli, "odemeSekli", ::soap::Qualified));
        v.push_back(::soap::m(&INTERNETSALESDETAILS::odemeAracisiAdi, "odemeAracisiAdi", ::soap::Qualified));
        v.push_back(::soap::m(&INTERNETSALESDETAILS::odemeTarihi, "odemeTarihi", ::soap::Qualified));
        v.push_back(::soap::m(&INTERNETSALESDETAILS::gonderiBilgileri, "gonderiBilgileri", ::soap::Qualified));
        return ::soap::describe<INTERNETSALESDETAILS>("INTERNETSALESDETAILS", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
gonderiBilgileri::gonderiBilgileri() = default;
gonderiBilgileri::~gonderiBilgileri() = default;
// The name serves both as this class and as a member of INTERNETSALESDETAILS, so a search for it
// finds two things. Here it is the class, whose rows are one date and one nested part.
const ::soap::TypeInfo& gonderiBilgileri::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        // Three flags are combined on this row, more than on any other in the file. Qualified
        // concerns only the name; the other two say that the element must appear and may be nil,
        // so a shipment without a date still has this element.
        v.push_back(::soap::m(&gonderiBilgileri::gonderimTarihi, "gonderimTarihi", ::soap::Required | ::soap::Nillable | ::soap::Qualified));
        v.push_back(::soap::m(&gonderiBilgileri::gonderiTasiyan, "gonderiTasiyan", ::soap::Qualified));
        return ::soap::describe<gonderiBilgileri>("gonderiBilgileri", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
gonderiTasiyan::gonderiTasiyan() = default;
gonderiTasiyan::~gonderiTasiyan() = default;
// Neither row is Required and no flag links them. The table accepts both set, one set or none set,
// so a rule that exactly one must be given would have to be enforced by the code that fills the
// object.
const ::soap::TypeInfo& gonderiTasiyan::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&gonderiTasiyan::tuzelKisi, "tuzelKisi", ::soap::Qualified));
        v.push_back(::soap::m(&gonderiTasiyan::gercekKisi, "gercekKisi", ::soap::Qualified));
        return ::soap::describe<gonderiTasiyan>("gonderiTasiyan", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Here vkn is a qualified child element. SENDER and RECEIVER also have a vkn, but there it is an
// unqualified attribute, so the shared name does not mean a shared XML form.
const ::soap::TypeInfo& tuzelKisi::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&tuzelKisi::vkn, "vkn", ::soap::Qualified));
        v.push_back(::soap::m(&tuzelKisi::unvan, "unvan", ::soap::Qualified));
        return ::soap::describe<tuzelKisi>("tuzelKisi", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Has the same shape as tuzelKisi but different names, tckn and adiSoyadi, and no common base
// below Remotable. Code that handles either kind has to branch on which one is present.
const ::soap::TypeInfo& gercekKisi::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&gercekKisi::tckn, "tckn", ::soap::Qualified));
        v.push_back(::soap::m(&gercekKisi::adiSoyadi, "adiSoyadi", ::soap::Qualified));
        return ::soap::describe<gercekKisi>("gercekKisi", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Both rows are attributes and neither is Required, so even a bare element without attributes
// fits. Whoever fills the object has to check that the identifiers are there.
const ::soap::TypeInfo& SENDER::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&SENDER::vkn, "vkn", 0).attribute());
        v.push_back(::soap::m(&SENDER::alias, "alias", 0).attribute());
        return ::soap::describe<SENDER>("SENDER", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Matches SENDER row for row but is a type of its own, with its own static and its own member
// pointers. An object of one cannot be passed where the other is expected.
const ::soap::TypeInfo& RECEIVER::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&RECEIVER::vkn, "vkn", 0).attribute());
        v.push_back(::soap::m(&RECEIVER::alias, "alias", 0).attribute());
        return ::soap::describe<RECEIVER>("RECEIVER", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Links to Remotable and lists its rows again, unlike LoginRequest2, which inherits from
// LoginRequest. The digit at the end of a class name therefore does not show whether a class is
// derived; the base passed to describe does.
const ::soap::TypeInfo& SENDER2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&SENDER2::vkn, "vkn", 0).attribute());
        v.push_back(::soap::m(&SENDER2::alias, "alias", 0).attribute());
        return ::soap::describe<SENDER2>("SENDER2", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Stands apart from RECEIVER in the same way: a row added there does not appear here and has to be
// entered in both tables.
const ::soap::TypeInfo& RECEIVER2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&RECEIVER2::vkn, "vkn", 0).attribute());
        v.push_back(::soap::m(&RECEIVER2::alias, "alias", 0).attribute());
        return ::soap::describe<RECEIVER2>("RECEIVER2", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
INVOICE_SEARCH_KEY::INVOICE_SEARCH_KEY() = default;
INVOICE_SEARCH_KEY::~INVOICE_SEARCH_KEY() = default;
// None of the 27 rows has a flag, so any criterion can be left out and a key with no criteria at
// all still fits. Limits on how broad a search may be are not expressed here.
const ::soap::TypeInfo& INVOICE_SEARCH_KEY::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(27);
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::LIMIT, "LIMIT", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::ID, "ID", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::UUID, "UUID", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::FROM, "FROM", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::TO_, "TO_", 0));
        // This row and END_DATE are two independent rows, as are the CR_ and LASTPAYMENT_ pairs
        // further down. Nothing in the table requires both ends of a range or checks that the
        // start comes before the end.
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::START_DATE, "START_DATE", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::END_DATE, "END_DATE", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::READ_INCLUDED, "READ_INCLUDED", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::DIRECTION, "DIRECTION", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::SENDER, "SENDER", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::RECEIVER, "RECEIVER", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::CR_START_DATE, "CR_START_DATE", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::CR_END_DATE, "CR_END_DATE", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::CONNECTORSTATUSDESCRIPTION, "CONNECTORSTATUSDESCRIPTION", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::ISARCHIVED, "ISARCHIVED", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::ERP_STATUS, "ERP_STATUS", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::PAYABLE_AMOUNT, "PAYABLE_AMOUNT", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::LASTPAYMENT_START_DATE, "LASTPAYMENT_START_DATE", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::LASTPAYMENT_END_DATE, "LASTPAYMENT_END_DATE", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::SUBSCRIBER, "SUBSCRIBER", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::ERP_REFERENCE, "ERP_REFERENCE", 0));
        // OFFSET is the twenty-second row while LIMIT is the first. Moving them together for
        // neatness would change the row order that describe receives.
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::OFFSET, "OFFSET", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::ISOBJECTION, "ISOBJECTION", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::ISACTIVE, "ISACTIVE", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::DRAFTCHOICE, "DRAFTCHOICE", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::OZELALAN, "OZELALAN", 0));
        v.push_back(::soap::m(&INVOICE_SEARCH_KEY::USERID, "USERID", 0));
        return ::soap::describe<INVOICE_SEARCH_KEY>("INVOICE_SEARCH_KEY", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
MARK::MARK() = default;
MARK::~MARK() = default;
// One value attribute covers the whole INVOICE list. MarkInvoiceRequest has a single, not
// Repeated, MARK row, so invoices that need different values have to go into separate requests.
const ::soap::TypeInfo& MARK::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&MARK::value, "value", 0).attribute());
        v.push_back(::soap::m(&MARK::INVOICE, "INVOICE", ::soap::Repeated));
        return ::soap::describe<MARK>("MARK", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
ARCHIVE::ARCHIVE() = default;
ARCHIVE::~ARCHIVE() = default;
// Has the same form as MARK, an attribute followed by an invoice list, but is a separate class.
// ArchiveInvoiceRequest carries it, again as a single element with one value for the whole list.
const ::soap::TypeInfo& ARCHIVE::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&ARCHIVE::value, "value", 0).attribute());
        v.push_back(::soap::m(&ARCHIVE::INVOICE, "INVOICE", ::soap::Repeated));
        return ::soap::describe<ARCHIVE>("ARCHIVE", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Base of both USER and Items, which add no rows. A row added or renamed here changes what
// CheckUserRequest, CheckUserResponse and GetUserListResponse can describe wherever they use those
// types.
const ::soap::TypeInfo& GIBUSER::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(9);
        v.push_back(::soap::m(&GIBUSER::IDENTIFIER, "IDENTIFIER", 0));
        v.push_back(::soap::m(&GIBUSER::ALIAS, "ALIAS", 0));
        v.push_back(::soap::m(&GIBUSER::TITLE, "TITLE", 0));
        v.push_back(::soap::m(&GIBUSER::TYPE_, "TYPE_", 0));
        v.push_back(::soap::m(&GIBUSER::REGISTER_TIME, "REGISTER_TIME", 0));
        v.push_back(::soap::m(&GIBUSER::UNIT_, "UNIT_", 0));
        v.push_back(::soap::m(&GIBUSER::ALIAS_CREATION_TIME, "ALIAS_CREATION_TIME", 0));
        v.push_back(::soap::m(&GIBUSER::ALIAS_REMOVAL_TIME, "ALIAS_REMOVAL_TIME", 0));
        v.push_back(::soap::m(&GIBUSER::DOCUMENTTYPE, "DOCUMENTTYPE", 0));
        return ::soap::describe<GIBUSER>("GIBUSER", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Exists to give the nine GIBUSER rows a second type name. The link to GIBUSER is what supplies
// them; with Remotable as base the type would have no rows at all.
const ::soap::TypeInfo& USER::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<USER>("USER", &::EFaturaServis_EDM::GIBUSER::staticType(), std::move(v));
    }();
    return t;
}
// A sibling of USER, also with nine inherited rows. Neither derives from the other, so code meant
// for both should work on GIBUSER.
const ::soap::TypeInfo& Items::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<Items>("Items", &::EFaturaServis_EDM::GIBUSER::staticType(), std::move(v));
    }();
    return t;
}
// The table holds names and member pointers only. It is built without any LoginRequest object, so
// no user name, password or key ever passes through this static.
const ::soap::TypeInfo& LoginRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&LoginRequest::USER_NAME, "USER_NAME", 0));
        v.push_back(::soap::m(&LoginRequest::PASSWORD, "PASSWORD", 0));
        v.push_back(::soap::m(&LoginRequest::SECRET_KEY, "SECRET_KEY", 0));
        return ::soap::describe<LoginRequest>("LoginRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// The first call here starts a chain: LoginRequest is asked for its type, which asks REQUEST,
// which asks Remotable. They finish in the opposite order, Remotable first and this one last. The
// result has no rows of its own, three from LoginRequest and one from REQUEST.
const ::soap::TypeInfo& LoginRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LoginRequest2>("LoginRequest2", &::EFaturaServis_EDM::LoginRequest::staticType(), std::move(v));
    }();
    return t;
}
LoginResponse::LoginResponse() = default;
LoginResponse::~LoginResponse() = default;
// Responses link straight to Remotable, with no common response base. REQUEST_RETURN is therefore
// listed again in each response that has it, and generic code cannot reach it through one shared
// parent.
const ::soap::TypeInfo& LoginResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&LoginResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        // Neither row is Required, so a reply may fit the table without a session id. A caller has
        // to check that the value is present before copying it into a request header.
        v.push_back(::soap::m(&LoginResponse::SESSION_ID, "SESSION_ID", 0));
        return ::soap::describe<LoginResponse>("LoginResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// The base must be LoginResponse here. An empty vector linked to Remotable would still compile,
// but the type would lose REQUEST_RETURN and SESSION_ID.
const ::soap::TypeInfo& LoginResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LoginResponse2>("LoginResponse2", &::EFaturaServis_EDM::LoginResponse::staticType(), std::move(v));
    }();
    return t;
}
LoadInvoiceRequest::LoadInvoiceRequest() = default;
LoadInvoiceRequest::~LoadInvoiceRequest() = default;
// INVOICE comes first here, before SENDER and RECEIVER, while SendInvoiceRequest puts it last. The
// rows look alike but the order is particular to each message.
const ::soap::TypeInfo& LoadInvoiceRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(4);
        v.push_back(::soap::m(&LoadInvoiceRequest::INVOICE, "INVOICE", ::soap::Repeated));
        v.push_back(::soap::m(&LoadInvoiceRequest::SENDER, "SENDER", 0));
        v.push_back(::soap::m(&LoadInvoiceRequest::RECEIVER, "RECEIVER", 0));
        // The only Required row of this request. In schema terms the element must be present
        // whichever value it holds, so the choice is always stated and never implied by leaving it
        // out.
        v.push_back(::soap::m(&LoadInvoiceRequest::GENERATEINVOICEIDONLOAD, "GENERATEINVOICEIDONLOAD", ::soap::Required));
        return ::soap::describe<LoadInvoiceRequest>("LoadInvoiceRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// When such a block is copied for a new class, three things must change together: the template
// argument, the string and the base. The compiler does not compare the string with the class, so
// an old name left there goes unnoticed.
const ::soap::TypeInfo& LoadInvoiceRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LoadInvoiceRequest2>("LoadInvoiceRequest2", &::EFaturaServis_EDM::LoadInvoiceRequest::staticType(), std::move(v));
    }();
    return t;
}
LoadInvoiceResponse::LoadInvoiceResponse() = default;
LoadInvoiceResponse::~LoadInvoiceResponse() = default;
// Returns the overall result beside the list of invoices. Both may be missing under these flags,
// so an empty INVOICE list says nothing by itself about success; that has to be read from
// REQUEST_RETURN.
const ::soap::TypeInfo& LoadInvoiceResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&LoadInvoiceResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        v.push_back(::soap::m(&LoadInvoiceResponse::INVOICE, "INVOICE", ::soap::Repeated));
        return ::soap::describe<LoadInvoiceResponse>("LoadInvoiceResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Its two rows come from LoadInvoiceResponse. The extra level adds only a type name, so changes to
// the reply belong in the base table.
const ::soap::TypeInfo& LoadInvoiceResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LoadInvoiceResponse2>("LoadInvoiceResponse2", &::EFaturaServis_EDM::LoadInvoiceResponse::staticType(), std::move(v));
    }();
    return t;
}
SendInvoiceRequest::SendInvoiceRequest() = default;
SendInvoiceRequest::~SendInvoiceRequest() = default;
// Has the names of LoadInvoiceRequest without GENERATEINVOICEIDONLOAD. No row of its own is
// Required, so a request with no sender, no receiver and no invoices still fits the table.
const ::soap::TypeInfo& SendInvoiceRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&SendInvoiceRequest::SENDER, "SENDER", 0));
        v.push_back(::soap::m(&SendInvoiceRequest::RECEIVER, "RECEIVER", 0));
        v.push_back(::soap::m(&SendInvoiceRequest::INVOICE, "INVOICE", ::soap::Repeated));
        return ::soap::describe<SendInvoiceRequest>("SendInvoiceRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Counted along the chain, this type has four rows: none here, three from SendInvoiceRequest and
// one REQUEST_HEADER from REQUEST.
const ::soap::TypeInfo& SendInvoiceRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SendInvoiceRequest2>("SendInvoiceRequest2", &::EFaturaServis_EDM::SendInvoiceRequest::staticType(), std::move(v));
    }();
    return t;
}
SendInvoiceResponse::SendInvoiceResponse() = default;
SendInvoiceResponse::~SendInvoiceResponse() = default;
// Has the same two rows as LoadInvoiceResponse, declared again because the classes are unrelated.
// Note the similar name SendInvoiceResponseRequest below, which links to REQUEST and is a request
// in its own right.
const ::soap::TypeInfo& SendInvoiceResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&SendInvoiceResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        v.push_back(::soap::m(&SendInvoiceResponse::INVOICE, "INVOICE", ::soap::Repeated));
        return ::soap::describe<SendInvoiceResponse>("SendInvoiceResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Reaches Remotable in two steps, through SendInvoiceResponse. It never passes REQUEST, so no
// REQUEST_HEADER row belongs to this type.
const ::soap::TypeInfo& SendInvoiceResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SendInvoiceResponse2>("SendInvoiceResponse2", &::EFaturaServis_EDM::SendInvoiceResponse::staticType(), std::move(v));
    }();
    return t;
}
GetInvoiceRequest::GetInvoiceRequest() = default;
GetInvoiceRequest::~GetInvoiceRequest() = default;
// Combines the search key with switches for the form of the answer. Since INVOICE_SEARCH_KEY has
// no flag, a request without any key fits the table too.
const ::soap::TypeInfo& GetInvoiceRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(4);
        // INVOICE_SEARCH_KEY is also the name of a class in this namespace. Qualified with
        // GetInvoiceRequest::, it means the data member, and the compiler takes the row's type
        // from that member.
        v.push_back(::soap::m(&GetInvoiceRequest::INVOICE_SEARCH_KEY, "INVOICE_SEARCH_KEY", 0));
        v.push_back(::soap::m(&GetInvoiceRequest::HEADER_ONLY, "HEADER_ONLY", 0));
        // Required, in contrast to the optional HEADER_ONLY above it. A content type has to be
        // given even when only headers are asked for, because no flag makes one row depend on
        // another.
        v.push_back(::soap::m(&GetInvoiceRequest::INVOICE_CONTENT_TYPE, "INVOICE_CONTENT_TYPE", ::soap::Required));
        v.push_back(::soap::m(&GetInvoiceRequest::GENERATE_ENTITY, "GENERATE_ENTITY", 0));
        return ::soap::describe<GetInvoiceRequest>("GetInvoiceRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& GetInvoiceRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetInvoiceRequest2>("GetInvoiceRequest2", &::EFaturaServis_EDM::GetInvoiceRequest::staticType(), std::move(v));
    }();
    return t;
}
GetInvoiceResponse::GetInvoiceResponse() = default;
GetInvoiceResponse::~GetInvoiceResponse() = default;
// Has no REQUEST_RETURN row, unlike the load and send replies, so a caller finds no return code
// here. INVOICE may have no entries, which means that no result and an empty reply look the same
// in this table.
const ::soap::TypeInfo& GetInvoiceResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&GetInvoiceResponse::INVOICE, "INVOICE", ::soap::Repeated));
        return ::soap::describe<GetInvoiceResponse>("GetInvoiceResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
MarkInvoiceRequest::MarkInvoiceRequest() = default;
MarkInvoiceRequest::~MarkInvoiceRequest() = default;
// Holds a single MARK element, and the invoices sit inside it. A request therefore has two levels:
// this row and then the INVOICE list of MARK.
const ::soap::TypeInfo& MarkInvoiceRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&MarkInvoiceRequest::MARK, "MARK", 0));
        return ::soap::describe<MarkInvoiceRequest>("MarkInvoiceRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Asking for this type builds MarkInvoiceRequest and REQUEST if they are not yet built. If they
// are, the calls just return the existing statics, so the order in which types are first used does
// not matter.
const ::soap::TypeInfo& MarkInvoiceRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<MarkInvoiceRequest2>("MarkInvoiceRequest2", &::EFaturaServis_EDM::MarkInvoiceRequest::staticType(), std::move(v));
    }();
    return t;
}
MarkInvoiceResponse::MarkInvoiceResponse() = default;
MarkInvoiceResponse::~MarkInvoiceResponse() = default;
// Carries only the general result. There is no INVOICE list as in LoadInvoiceResponse, so the
// reply names no invoices of its own.
const ::soap::TypeInfo& MarkInvoiceResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&MarkInvoiceResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        return ::soap::describe<MarkInvoiceResponse>("MarkInvoiceResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& MarkInvoiceResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<MarkInvoiceResponse2>("MarkInvoiceResponse2", &::EFaturaServis_EDM::MarkInvoiceResponse::staticType(), std::move(v));
    }();
    return t;
}
// None of the six rows is Required, so the table also accepts a request without any filter. The
// request can then ask for a list of any size, and the caller has to narrow it where that matters.
const ::soap::TypeInfo& GetUserListRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(6);
        v.push_back(::soap::m(&GetUserListRequest::REGISTER_TIME_START, "REGISTER_TIME_START", 0));
        v.push_back(::soap::m(&GetUserListRequest::REMOVED_TIME_START, "REMOVED_TIME_START", 0));
        v.push_back(::soap::m(&GetUserListRequest::REMOVED_ONLY, "REMOVED_ONLY", 0));
        v.push_back(::soap::m(&GetUserListRequest::DOCUMENTTYPE, "DOCUMENTTYPE", 0));
        v.push_back(::soap::m(&GetUserListRequest::UNIT_, "UNIT_", 0));
        // The end of the registration range is the last row, while its start is the first. The
        // removal range has a start only, so the two ranges are not built alike.
        v.push_back(::soap::m(&GetUserListRequest::REGISTER_TIME_END, "REGISTER_TIME_END", 0));
        return ::soap::describe<GetUserListRequest>("GetUserListRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& GetUserListRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetUserListRequest2>("GetUserListRequest2", &::EFaturaServis_EDM::GetUserListRequest::staticType(), std::move(v));
    }();
    return t;
}
GetUserListResponse::GetUserListResponse() = default;
GetUserListResponse::~GetUserListResponse() = default;
const ::soap::TypeInfo& GetUserListResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        // Wrapped takes a fourth argument, the name of the inner elements, in addition to the name
        // of the row. Here both are Items, so an outer Items element contains one Items element
        // per entry. A Repeated row would have no outer element, and the XML would be one level
        // shallower.
        v.push_back(::soap::m(&GetUserListResponse::Items, "Items", ::soap::Wrapped, "Items"));
        return ::soap::describe<GetUserListResponse>("GetUserListResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Inherits the Wrapped row from GetUserListResponse, so the double Items level applies to this
// type as well.
const ::soap::TypeInfo& GetUserListResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetUserListResponse2>("GetUserListResponse2", &::EFaturaServis_EDM::GetUserListResponse::staticType(), std::move(v));
    }();
    return t;
}
CheckUserRequest::CheckUserRequest() = default;
CheckUserRequest::~CheckUserRequest() = default;
// USER has no list flag here, so one request asks about one user. The reply below marks its USER
// row as Repeated, so one question can have several answers.
const ::soap::TypeInfo& CheckUserRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&CheckUserRequest::USER, "USER", 0));
        return ::soap::describe<CheckUserRequest>("CheckUserRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// A request under its own name whose content comes from two levels up: USER from CheckUserRequest
// and REQUEST_HEADER from REQUEST.
const ::soap::TypeInfo& CheckUserRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CheckUserRequest2>("CheckUserRequest2", &::EFaturaServis_EDM::CheckUserRequest::staticType(), std::move(v));
    }();
    return t;
}
CheckUserResponse::CheckUserResponse() = default;
CheckUserResponse::~CheckUserResponse() = default;
// The answer is the list itself, with no result code beside it. A user that is not found can only
// show as an empty list in this table, so callers must handle zero entries as well as several.
const ::soap::TypeInfo& CheckUserResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&CheckUserResponse::USER, "USER", ::soap::Repeated));
        return ::soap::describe<CheckUserResponse>("CheckUserResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
GetInvoiceStatusRequest::GetInvoiceStatusRequest() = default;
GetInvoiceStatusRequest::~GetInvoiceStatusRequest() = default;
// Takes one optional invoice and four optional dates. The date rows have the same names as in
// INVOICE_SEARCH_KEY, but they are listed directly in the request and not inside a nested key.
const ::soap::TypeInfo& GetInvoiceStatusRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(5);
        v.push_back(::soap::m(&GetInvoiceStatusRequest::INVOICE, "INVOICE", 0));
        v.push_back(::soap::m(&GetInvoiceStatusRequest::START_DATE, "START_DATE", 0));
        v.push_back(::soap::m(&GetInvoiceStatusRequest::END_DATE, "END_DATE", 0));
        v.push_back(::soap::m(&GetInvoiceStatusRequest::CR_START_DATE, "CR_START_DATE", 0));
        v.push_back(::soap::m(&GetInvoiceStatusRequest::CR_END_DATE, "CR_END_DATE", 0));
        return ::soap::describe<GetInvoiceStatusRequest>("GetInvoiceStatusRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Adds no rows, so the single INVOICE and the four dates all come from GetInvoiceStatusRequest,
// followed up the chain by the header.
const ::soap::TypeInfo& GetInvoiceStatusRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetInvoiceStatusRequest2>("GetInvoiceStatusRequest2", &::EFaturaServis_EDM::GetInvoiceStatusRequest::staticType(), std::move(v));
    }();
    return t;
}
GetInvoiceStatusResponse::GetInvoiceStatusResponse() = default;
GetInvoiceStatusResponse::~GetInvoiceStatusResponse() = default;
// INVOICE_STATUS is a single element, matching the single INVOICE in the request, and it is not
// Required. A reply without a status fits, so a caller has to test for it before reading.
const ::soap::TypeInfo& GetInvoiceStatusResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&GetInvoiceStatusResponse::INVOICE_STATUS, "INVOICE_STATUS", 0));
        return ::soap::describe<GetInvoiceStatusResponse>("GetInvoiceStatusResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& GetInvoiceStatusResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetInvoiceStatusResponse2>("GetInvoiceStatusResponse2", &::EFaturaServis_EDM::GetInvoiceStatusResponse::staticType(), std::move(v));
    }();
    return t;
}
SendInvoiceResponseWithServerSignRequest::SendInvoiceResponseWithServerSignRequest() = default;
SendInvoiceResponseWithServerSignRequest::~SendInvoiceResponseWithServerSignRequest() = default;
// Three of the four rows are lists, yet the flags do not relate them to each other. Whoever fills
// the request must see to it that INVOICE, DESCRIPTION and CREATERETURNINVOICE belong together,
// since lists of different length fit just as well.
const ::soap::TypeInfo& SendInvoiceResponseWithServerSignRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(4);
        v.push_back(::soap::m(&SendInvoiceResponseWithServerSignRequest::STATUS, "STATUS", 0));
        v.push_back(::soap::m(&SendInvoiceResponseWithServerSignRequest::INVOICE, "INVOICE", ::soap::Repeated));
        v.push_back(::soap::m(&SendInvoiceResponseWithServerSignRequest::DESCRIPTION, "DESCRIPTION", ::soap::Repeated));
        v.push_back(::soap::m(&SendInvoiceResponseWithServerSignRequest::CREATERETURNINVOICE, "CREATERETURNINVOICE", ::soap::Repeated));
        return ::soap::describe<SendInvoiceResponseWithServerSignRequest>("SendInvoiceResponseWithServerSignRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// The longest names in the file follow the same pattern: an empty table, with the rows taken from
// the type without the trailing 2.
const ::soap::TypeInfo& SendInvoiceResponseWithServerSignRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SendInvoiceResponseWithServerSignRequest2>("SendInvoiceResponseWithServerSignRequest2", &::EFaturaServis_EDM::SendInvoiceResponseWithServerSignRequest::staticType(), std::move(v));
    }();
    return t;
}
SendInvoiceResponseWithServerSignResponse::SendInvoiceResponseWithServerSignResponse() = default;
SendInvoiceResponseWithServerSignResponse::~SendInvoiceResponseWithServerSignResponse() = default;
// Only the general result comes back. The request can name several invoices, but the reply has no
// row for a result per invoice.
const ::soap::TypeInfo& SendInvoiceResponseWithServerSignResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&SendInvoiceResponseWithServerSignResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        return ::soap::describe<SendInvoiceResponseWithServerSignResponse>("SendInvoiceResponseWithServerSignResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& SendInvoiceResponseWithServerSignResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SendInvoiceResponseWithServerSignResponse2>("SendInvoiceResponseWithServerSignResponse2", &::EFaturaServis_EDM::SendInvoiceResponseWithServerSignResponse::staticType(), std::move(v));
    }();
    return t;
}
ArchiveInvoiceRequest::ArchiveInvoiceRequest() = default;
ArchiveInvoiceRequest::~ArchiveInvoiceRequest() = default;
// The invoices are not listed here but inside ARCHIVE, together with its value attribute.
// SetArchiveInvoiceRequest further down takes the other route and has the INVOICE list directly in
// the request.
const ::soap::TypeInfo& ArchiveInvoiceRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&ArchiveInvoiceRequest::ARCHIVE, "ARCHIVE", 0));
        return ::soap::describe<ArchiveInvoiceRequest>("ArchiveInvoiceRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ArchiveInvoiceRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ArchiveInvoiceRequest2>("ArchiveInvoiceRequest2", &::EFaturaServis_EDM::ArchiveInvoiceRequest::staticType(), std::move(v));
    }();
    return t;
}
ArchiveInvoiceResponse::ArchiveInvoiceResponse() = default;
ArchiveInvoiceResponse::~ArchiveInvoiceResponse() = default;
// Has one result for the whole ARCHIVE element. SetArchiveInvoiceResponse2, by contrast, returns a
// list, so the two archive replies need different handling.
const ::soap::TypeInfo& ArchiveInvoiceResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&ArchiveInvoiceResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        return ::soap::describe<ArchiveInvoiceResponse>("ArchiveInvoiceResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ArchiveInvoiceResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ArchiveInvoiceResponse2>("ArchiveInvoiceResponse2", &::EFaturaServis_EDM::ArchiveInvoiceResponse::staticType(), std::move(v));
    }();
    return t;
}
// Needs no rows of its own, because the inherited REQUEST_HEADER is all it carries. SESSION_ID
// inside that header is the only field with which this request can name a session.
const ::soap::TypeInfo& LogoutRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LogoutRequest>("LogoutRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Two empty tables in a row: neither this class nor LogoutRequest adds anything, and the only row
// of the chain comes from REQUEST.
const ::soap::TypeInfo& LogoutRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LogoutRequest2>("LogoutRequest2", &::EFaturaServis_EDM::LogoutRequest::staticType(), std::move(v));
    }();
    return t;
}
LogoutResponse::LogoutResponse() = default;
LogoutResponse::~LogoutResponse() = default;
// Answers with the general result alone. The row has no flag, so a reply without REQUEST_RETURN
// fits the table and should not be taken as proof of a result.
const ::soap::TypeInfo& LogoutResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&LogoutResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        return ::soap::describe<LogoutResponse>("LogoutResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& LogoutResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LogoutResponse2>("LogoutResponse2", &::EFaturaServis_EDM::LogoutResponse::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& GetSessionInfoRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        // The name is not the same as SESSION_ID in the inherited header, so a request can hold
        // two separate values. Filling in one does not fill in the other.
        v.push_back(::soap::m(&GetSessionInfoRequest::SESION_ID, "SESION_ID", 0));
        return ::soap::describe<GetSessionInfoRequest>("GetSessionInfoRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& GetSessionInfoRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetSessionInfoRequest2>("GetSessionInfoRequest2", &::EFaturaServis_EDM::GetSessionInfoRequest::staticType(), std::move(v));
    }();
    return t;
}
GetSessionInfoResponse::GetSessionInfoResponse() = default;
GetSessionInfoResponse::~GetSessionInfoResponse() = default;
// This reply states its finding in two Required rows beside the optional REQUEST_RETURN. A caller
// can expect ISVALID to be present even when the general result is left out.
const ::soap::TypeInfo& GetSessionInfoResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&GetSessionInfoResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        v.push_back(::soap::m(&GetSessionInfoResponse::ISVALID, "ISVALID", ::soap::Required));
        // Unlike ISVALID, this row is Nillable as well as Required. In schema terms it must
        // appear, but nil is allowed, so a reply can say that there is no date without dropping
        // the element.
        v.push_back(::soap::m(&GetSessionInfoResponse::EXISTFROM, "EXISTFROM", ::soap::Required | ::soap::Nillable));
        return ::soap::describe<GetSessionInfoResponse>("GetSessionInfoResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& GetSessionInfoResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetSessionInfoResponse2>("GetSessionInfoResponse2", &::EFaturaServis_EDM::GetSessionInfoResponse::staticType(), std::move(v));
    }();
    return t;
}
// Sends no parameters beyond the inherited header, so nothing in the request itself limits which
// counter is meant.
const ::soap::TypeInfo& CheckCounterRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CheckCounterRequest>("CheckCounterRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& CheckCounterRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CheckCounterRequest2>("CheckCounterRequest2", &::EFaturaServis_EDM::CheckCounterRequest::staticType(), std::move(v));
    }();
    return t;
}
// The single row is Required and not Nillable, so a reply that fits the table always holds a
// number. There is no REQUEST_RETURN beside it, which leaves no place in this type for a return
// code.
const ::soap::TypeInfo& CheckCounterResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&CheckCounterResponse::COUNTER_LEFT, "COUNTER_LEFT", ::soap::Required));
        return ::soap::describe<CheckCounterResponse>("CheckCounterResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& CheckCounterResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CheckCounterResponse2>("CheckCounterResponse2", &::EFaturaServis_EDM::CheckCounterResponse::staticType(), std::move(v));
    }();
    return t;
}
LoadInvoiceRequestModel::LoadInvoiceRequestModel() = default;
LoadInvoiceRequestModel::~LoadInvoiceRequestModel() = default;
// Not to be confused with LoadInvoiceModelRequest, whose name has the same words in another order
// and which derives from this class. Its INVOICE row is a single element, whereas
// LoadInvoiceRequest takes a list.
const ::soap::TypeInfo& LoadInvoiceRequestModel::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&LoadInvoiceRequestModel::INVOICE, "INVOICE", 0));
        return ::soap::describe<LoadInvoiceRequestModel>("LoadInvoiceRequestModel", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Sits at the end of the chain LoadInvoiceModelRequest, LoadInvoiceRequestModel, REQUEST,
// Remotable. Here the base has a rearranged name and not just the same name without a 2, so check
// the link before renaming either class.
const ::soap::TypeInfo& LoadInvoiceModelRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LoadInvoiceModelRequest>("LoadInvoiceModelRequest", &::EFaturaServis_EDM::LoadInvoiceRequestModel::staticType(), std::move(v));
    }();
    return t;
}
INVOICEMODEL::INVOICEMODEL() = default;
INVOICEMODEL::~INVOICEMODEL() = default;
// Splits an invoice into a header, a list of lines and a total. Nothing here compares the total
// with the lines, so keeping them in agreement is up to the code that fills the object.
const ::soap::TypeInfo& INVOICEMODEL::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&INVOICEMODEL::INVOICEHEADER, "INVOICEHEADER", 0));
        v.push_back(::soap::m(&INVOICEMODEL::INVOICELINE, "INVOICELINE", ::soap::Repeated));
        v.push_back(::soap::m(&INVOICEMODEL::INVOICETOTAL, "INVOICETOTAL", 0));
        return ::soap::describe<INVOICEMODEL>("INVOICEMODEL", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
INVOICEHEADER::INVOICEHEADER() = default;
INVOICEHEADER::~INVOICEHEADER() = default;
// Five of the twelve rows are Required: PROFILEID, ISSUEDATE, INVOICETYPE, ISACCOMODATION and
// ISDESPATCH. ID and UUID are not, so an invoice that has no number yet can be described.
const ::soap::TypeInfo& INVOICEHEADER::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(12);
        v.push_back(::soap::m(&INVOICEHEADER::PROFILEID, "PROFILEID", ::soap::Required));
        v.push_back(::soap::m(&INVOICEHEADER::ID, "ID", 0));
        v.push_back(::soap::m(&INVOICEHEADER::UUID, "UUID", 0));
        // The date must be present but may be nil, while ISSUETIME below may be left out
        // altogether. The two halves of the issue time thus show a missing value in different
        // ways.
        v.push_back(::soap::m(&INVOICEHEADER::ISSUEDATE, "ISSUEDATE", ::soap::Required | ::soap::Nillable));
        v.push_back(::soap::m(&INVOICEHEADER::ISSUETIME, "ISSUETIME", 0));
        v.push_back(::soap::m(&INVOICEHEADER::INVOICETYPE, "INVOICETYPE", ::soap::Required));
        v.push_back(::soap::m(&INVOICEHEADER::NOTE, "NOTE", 0));
        v.push_back(::soap::m(&INVOICEHEADER::CURRENCY, "CURRENCY", 0));
        v.push_back(::soap::m(&INVOICEHEADER::CUSTOMERPARTY, "CUSTOMERPARTY", 0));
        v.push_back(::soap::m(&INVOICEHEADER::ISACCOMODATION, "ISACCOMODATION", ::soap::Required));
        v.push_back(::soap::m(&INVOICEHEADER::ISDESPATCH, "ISDESPATCH", ::soap::Required));
        // This row is independent of ISDESPATCH above it. The table allows a dispatch invoice
        // without a carrier, and a carrier on any other invoice.
        v.push_back(::soap::m(&INVOICEHEADER::CARRIERPARTY, "CARRIERPARTY", 0));
        return ::soap::describe<INVOICEHEADER>("INVOICEHEADER", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// All six rows are free of flags, so a customer with only part of the address fits. Spellings such
// as ADRESS occur in both the member and the string, and the two have to be kept in step.
const ::soap::TypeInfo& CUSTOMERPARTY::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(6);
        v.push_back(::soap::m(&CUSTOMERPARTY::VKN, "VKN", 0));
        v.push_back(::soap::m(&CUSTOMERPARTY::PK, "PK", 0));
        v.push_back(::soap::m(&CUSTOMERPARTY::CITY, "CITY", 0));
        v.push_back(::soap::m(&CUSTOMERPARTY::COUNTY, "COUNTY", 0));
        v.push_back(::soap::m(&CUSTOMERPARTY::ADRESS, "ADRESS", 0));
        v.push_back(::soap::m(&CUSTOMERPARTY::ADSOYAD, "ADSOYAD", 0));
        return ::soap::describe<CUSTOMERPARTY>("CUSTOMERPARTY", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Is optional as a whole in INVOICEHEADER and also optional in each of its rows. A carrier element
// that is present but empty therefore has to be expected.
const ::soap::TypeInfo& CARRIERPARTY::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&CARRIERPARTY::NAME_, "NAME_", 0));
        v.push_back(::soap::m(&CARRIERPARTY::IDENTITY, "IDENTITY", 0));
        v.push_back(::soap::m(&CARRIERPARTY::PLATENUMBER, "PLATENUMBER", 0));
        return ::soap::describe<CARRIERPARTY>("CARRIERPARTY", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// The amounts QUANTITY, PRICE, PERCENT and ACCOMODATIONTAX are Required, but NAME_ and UNITCODE
// are not. A line without such tax still has the row, so its absence cannot be used to say that
// the tax does not apply.
const ::soap::TypeInfo& INVOICELINE::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(6);
        v.push_back(::soap::m(&INVOICELINE::QUANTITY, "QUANTITY", ::soap::Required));
        v.push_back(::soap::m(&INVOICELINE::PRICE, "PRICE", ::soap::Required));
        v.push_back(::soap::m(&INVOICELINE::PERCENT, "PERCENT", ::soap::Required));
        v.push_back(::soap::m(&INVOICELINE::NAME_, "NAME_", 0));
        v.push_back(::soap::m(&INVOICELINE::UNITCODE, "UNITCODE", 0));
        v.push_back(::soap::m(&INVOICELINE::ACCOMODATIONTAX, "ACCOMODATIONTAX", ::soap::Required));
        return ::soap::describe<INVOICELINE>("INVOICELINE", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Both totals are Required and Nillable. A nil total and a total of zero are different statements
// in XML Schema, so reading code should not merge the two.
const ::soap::TypeInfo& INVOICETOTAL::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&INVOICETOTAL::TOTAL, "TOTAL", ::soap::Required | ::soap::Nillable));
        v.push_back(::soap::m(&INVOICETOTAL::TOTALKDV, "TOTALKDV", ::soap::Required | ::soap::Nillable));
        return ::soap::describe<INVOICETOTAL>("INVOICETOTAL", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
LoadInvoiceModelResponse::LoadInvoiceModelResponse() = default;
LoadInvoiceModelResponse::~LoadInvoiceModelResponse() = default;
// Reports its outcome with SONUC, ERROR and OPERATION in place of the REQUEST_RETURN block that
// LoadInvoiceResponse uses. Code that looks for a return code cannot treat the two load replies
// alike.
const ::soap::TypeInfo& LoadInvoiceModelResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(4);
        v.push_back(::soap::m(&LoadInvoiceModelResponse::INVOICE, "INVOICE", 0));
        v.push_back(::soap::m(&LoadInvoiceModelResponse::SONUC, "SONUC", ::soap::Required));
        // The Windows headers define ERROR as a macro that expands to 0. If they are included
        // ahead of this line without suppressing or undefining it, the member name is replaced and
        // the row no longer compiles.
        v.push_back(::soap::m(&LoadInvoiceModelResponse::ERROR, "ERROR", 0));
        v.push_back(::soap::m(&LoadInvoiceModelResponse::OPERATION, "OPERATION", ::soap::Required));
        return ::soap::describe<LoadInvoiceModelResponse>("LoadInvoiceModelResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& LoadInvoiceModelResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LoadInvoiceModelResponse2>("LoadInvoiceModelResponse2", &::EFaturaServis_EDM::LoadInvoiceModelResponse::staticType(), std::move(v));
    }();
    return t;
}
SetInvoiceStatusRequest::SetInvoiceStatusRequest() = default;
SetInvoiceStatusRequest::~SetInvoiceStatusRequest() = default;
// INVOICE is a single element here, so each request changes one invoice. CancelInvoiceRequest and
// DeCancelInvoiceRequest differ in this point and take a list.
const ::soap::TypeInfo& SetInvoiceStatusRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&SetInvoiceStatusRequest::INVOICE, "INVOICE", 0));
        return ::soap::describe<SetInvoiceStatusRequest>("SetInvoiceStatusRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& SetInvoiceStatusRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SetInvoiceStatusRequest2>("SetInvoiceStatusRequest2", &::EFaturaServis_EDM::SetInvoiceStatusRequest::staticType(), std::move(v));
    }();
    return t;
}
SetInvoiceStatusResponse::SetInvoiceStatusResponse() = default;
SetInvoiceStatusResponse::~SetInvoiceStatusResponse() = default;
// Answers with INVOICE_STATUS, as GetInvoiceStatusResponse does, and has no REQUEST_RETURN. The
// row has no flag, so the caller has to allow for a reply without a status.
const ::soap::TypeInfo& SetInvoiceStatusResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&SetInvoiceStatusResponse::INVOICE_STATUS, "INVOICE_STATUS", 0));
        return ::soap::describe<SetInvoiceStatusResponse>("SetInvoiceStatusResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& SetInvoiceStatusResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SetInvoiceStatusResponse2>("SetInvoiceStatusResponse2", &::EFaturaServis_EDM::SetInvoiceStatusResponse::staticType(), std::move(v));
    }();
    return t;
}
PrepareInvoiceResponseRequest::PrepareInvoiceResponseRequest() = default;
PrepareInvoiceResponseRequest::~PrepareInvoiceResponseRequest() = default;
// Has the rows of SendInvoiceResponseWithServerSignRequest except CREATERETURNINVOICE. INVOICE and
// DESCRIPTION are again two separate lists, and the table does not require them to be equally
// long.
const ::soap::TypeInfo& PrepareInvoiceResponseRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&PrepareInvoiceResponseRequest::STATUS, "STATUS", 0));
        v.push_back(::soap::m(&PrepareInvoiceResponseRequest::INVOICE, "INVOICE", ::soap::Repeated));
        v.push_back(::soap::m(&PrepareInvoiceResponseRequest::DESCRIPTION, "DESCRIPTION", ::soap::Repeated));
        return ::soap::describe<PrepareInvoiceResponseRequest>("PrepareInvoiceResponseRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& PrepareInvoiceResponseRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<PrepareInvoiceResponseRequest2>("PrepareInvoiceResponseRequest2", &::EFaturaServis_EDM::PrepareInvoiceResponseRequest::staticType(), std::move(v));
    }();
    return t;
}
PrepareInvoiceResponseResponse::PrepareInvoiceResponseResponse() = default;
PrepareInvoiceResponseResponse::~PrepareInvoiceResponseResponse() = default;
// The list of APPRESPONSE has the same name and flag as the one in SendInvoiceResponseRequest, so
// the content of this reply has the form that request takes. There is no REQUEST_RETURN row to
// read along with it.
const ::soap::TypeInfo& PrepareInvoiceResponseResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&PrepareInvoiceResponseResponse::APPRESPONSE, "APPRESPONSE", ::soap::Repeated));
        return ::soap::describe<PrepareInvoiceResponseResponse>("PrepareInvoiceResponseResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
SendInvoiceResponseRequest::SendInvoiceResponseRequest() = default;
SendInvoiceResponseRequest::~SendInvoiceResponseRequest() = default;
// A request, despite the word Response in its name: it links to REQUEST and so carries the header.
// The similarly named SendInvoiceResponse links to Remotable and is the reply to sending invoices.
const ::soap::TypeInfo& SendInvoiceResponseRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&SendInvoiceResponseRequest::APPRESPONSE, "APPRESPONSE", ::soap::Repeated));
        return ::soap::describe<SendInvoiceResponseRequest>("SendInvoiceResponseRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& SendInvoiceResponseRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SendInvoiceResponseRequest2>("SendInvoiceResponseRequest2", &::EFaturaServis_EDM::SendInvoiceResponseRequest::staticType(), std::move(v));
    }();
    return t;
}
SendInvoiceResponseResponse::SendInvoiceResponseResponse() = default;
SendInvoiceResponseResponse::~SendInvoiceResponseResponse() = default;
// The doubled word is intended to be read as the reply to SendInvoiceResponseRequest. It carries
// one result for the whole APPRESPONSE list, with no row per entry.
const ::soap::TypeInfo& SendInvoiceResponseResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&SendInvoiceResponseResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        return ::soap::describe<SendInvoiceResponseResponse>("SendInvoiceResponseResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& SendInvoiceResponseResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SendInvoiceResponseResponse2>("SendInvoiceResponseResponse2", &::EFaturaServis_EDM::SendInvoiceResponseResponse::staticType(), std::move(v));
    }();
    return t;
}
// Gets a text row and a contentType attribute from base64Binary. Each entry of an APPRESPONSE list
// is therefore an element whose content is the data itself, not an element with further children.
const ::soap::TypeInfo& APPRESPONSE::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<APPRESPONSE>("APPRESPONSE", &::EFaturaServis_EDM::base64Binary::staticType(), std::move(v));
    }();
    return t;
}
// Links to getAppRespRequestType, while the other request tables here reach REQUEST through their
// bases. Nothing is added at this level, so any header row for this type can come only through
// that base.
const ::soap::TypeInfo& getAppRespRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<getAppRespRequest>("getAppRespRequest", &::EFaturaServis_EDM::getAppRespRequestType::staticType(), std::move(v));
    }();
    return t;
}
// Follows the same pattern as getAppRespRequest, with getAppRespResponseType as base. Any change
// to the fields of this reply has to be made in that base, since this table is empty.
const ::soap::TypeInfo& getAppRespResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<getAppRespResponse>("getAppRespResponse", &::EFaturaServis_EDM::getAppRespResponseType::staticType(), std::move(v));
    }();
    return t;
}
CancelInvoiceRequest::CancelInvoiceRequest() = default;
CancelInvoiceRequest::~CancelInvoiceRequest() = default;
// Takes a list of invoices and no reason or date of its own. An empty list fits the flags, so a
// caller that needs at least one invoice has to check that before sending.
const ::soap::TypeInfo& CancelInvoiceRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&CancelInvoiceRequest::INVOICE, "INVOICE", ::soap::Repeated));
        return ::soap::describe<CancelInvoiceRequest>("CancelInvoiceRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& CancelInvoiceRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CancelInvoiceRequest2>("CancelInvoiceRequest2", &::EFaturaServis_EDM::CancelInvoiceRequest::staticType(), std::move(v));
    }();
    return t;
}
CancelInvoiceResponse::CancelInvoiceResponse() = default;
CancelInvoiceResponse::~CancelInvoiceResponse() = default;
// Gives one result for a request that may name several invoices. A partly successful cancellation
// has no row of its own in this table.
const ::soap::TypeInfo& CancelInvoiceResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&CancelInvoiceResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        return ::soap::describe<CancelInvoiceResponse>("CancelInvoiceResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& CancelInvoiceResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CancelInvoiceResponse2>("CancelInvoiceResponse2", &::EFaturaServis_EDM::CancelInvoiceResponse::staticType(), std::move(v));
    }();
    return t;
}
DeCancelInvoiceRequest::DeCancelInvoiceRequest() = default;
DeCancelInvoiceRequest::~DeCancelInvoiceRequest() = default;
// Has exactly the shape of CancelInvoiceRequest but is not derived from it. Only the type name
// tells the two opposite requests apart in the tables, so a wrong string in describe would be easy
// to miss.
const ::soap::TypeInfo& DeCancelInvoiceRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&DeCancelInvoiceRequest::INVOICE, "INVOICE", ::soap::Repeated));
        return ::soap::describe<DeCancelInvoiceRequest>("DeCancelInvoiceRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& DeCancelInvoiceRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<DeCancelInvoiceRequest2>("DeCancelInvoiceRequest2", &::EFaturaServis_EDM::DeCancelInvoiceRequest::staticType(), std::move(v));
    }();
    return t;
}
DeCancelInvoiceResponse::DeCancelInvoiceResponse() = default;
DeCancelInvoiceResponse::~DeCancelInvoiceResponse() = default;
// Mirrors CancelInvoiceResponse with its own static. The two replies can be told apart by type but
// not by their rows.
const ::soap::TypeInfo& DeCancelInvoiceResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&DeCancelInvoiceResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        return ::soap::describe<DeCancelInvoiceResponse>("DeCancelInvoiceResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& DeCancelInvoiceResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<DeCancelInvoiceResponse2>("DeCancelInvoiceResponse2", &::EFaturaServis_EDM::DeCancelInvoiceResponse::staticType(), std::move(v));
    }();
    return t;
}
ObjectionInvoiceRequest::ObjectionInvoiceRequest() = default;
ObjectionInvoiceRequest::~ObjectionInvoiceRequest() = default;
// Unlike the two cancel requests, this one takes a single invoice, because the document number,
// date, method and description beside it apply to one objection.
const ::soap::TypeInfo& ObjectionInvoiceRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(5);
        v.push_back(::soap::m(&ObjectionInvoiceRequest::INVOICE, "INVOICE", 0));
        v.push_back(::soap::m(&ObjectionInvoiceRequest::OBJECTION_DOCUMENT_NO, "OBJECTION_DOCUMENT_NO", 0));
        // The only Required row of the request, and it is also Nillable. An objection without a
        // document date still needs the element in schema terms, while the document number above
        // can simply be left out.
        v.push_back(::soap::m(&ObjectionInvoiceRequest::OBJECTION_DOCUMENT_DATE, "OBJECTION_DOCUMENT_DATE", ::soap::Required | ::soap::Nillable));
        v.push_back(::soap::m(&ObjectionInvoiceRequest::OBJECTION_METHOD, "OBJECTION_METHOD", 0));
        v.push_back(::soap::m(&ObjectionInvoiceRequest::OBJECTION_DESCRIPTION, "OBJECTION_DESCRIPTION", 0));
        return ::soap::describe<ObjectionInvoiceRequest>("ObjectionInvoiceRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Five rows come from ObjectionInvoiceRequest and one from REQUEST, which makes six for this type
// although its own table is empty.
const ::soap::TypeInfo& ObjectionInvoiceRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ObjectionInvoiceRequest2>("ObjectionInvoiceRequest2", &::EFaturaServis_EDM::ObjectionInvoiceRequest::staticType(), std::move(v));
    }();
    return t;
}
ObjectionInvoiceResponse::ObjectionInvoiceResponse() = default;
ObjectionInvoiceResponse::~ObjectionInvoiceResponse() = default;
const ::soap::TypeInfo& ObjectionInvoiceResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&ObjectionInvoiceResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        return ::soap::describe<ObjectionInvoiceResponse>("ObjectionInvoiceResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ObjectionInvoiceResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ObjectionInvoiceResponse2>("ObjectionInvoiceResponse2", &::EFaturaServis_EDM::ObjectionInvoiceResponse::staticType(), std::move(v));
    }();
    return t;
}
EmailInvoiceRequest::EmailInvoiceRequest() = default;
EmailInvoiceRequest::~EmailInvoiceRequest() = default;
// EMAILS is a single element while INVOICE is a list. One EMAILS value thus serves all the
// invoices in the request; invoices for different recipients have to be sent in separate requests.
const ::soap::TypeInfo& EmailInvoiceRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&EmailInvoiceRequest::INVOICE, "INVOICE", ::soap::Repeated));
        v.push_back(::soap::m(&EmailInvoiceRequest::EMAILS, "EMAILS", 0));
        // Required here as in GetInvoiceRequest. The content type is given once and covers every
        // invoice in the list.
        v.push_back(::soap::m(&EmailInvoiceRequest::INVOICE_CONTENT_TYPE, "INVOICE_CONTENT_TYPE", ::soap::Required));
        return ::soap::describe<EmailInvoiceRequest>("EmailInvoiceRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& EmailInvoiceRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<EmailInvoiceRequest2>("EmailInvoiceRequest2", &::EFaturaServis_EDM::EmailInvoiceRequest::staticType(), std::move(v));
    }();
    return t;
}
EmailInvoiceResponse::EmailInvoiceResponse() = default;
EmailInvoiceResponse::~EmailInvoiceResponse() = default;
// REMARK stands beside the general result and may be absent. It is the only reply here that pairs
// REQUEST_RETURN with such a row, so shared code for replies should not expect it.
const ::soap::TypeInfo& EmailInvoiceResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&EmailInvoiceResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        v.push_back(::soap::m(&EmailInvoiceResponse::REMARK, "REMARK", 0));
        return ::soap::describe<EmailInvoiceResponse>("EmailInvoiceResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& EmailInvoiceResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<EmailInvoiceResponse2>("EmailInvoiceResponse2", &::EFaturaServis_EDM::EmailInvoiceResponse::staticType(), std::move(v));
    }();
    return t;
}
SetArchiveInvoiceRequest::SetArchiveInvoiceRequest() = default;
SetArchiveInvoiceRequest::~SetArchiveInvoiceRequest() = default;
// Has the INVOICE list directly in the request and, unlike ARCHIVE, no value attribute to go with
// it. The request itself thus has no field for choosing between setting and clearing.
const ::soap::TypeInfo& SetArchiveInvoiceRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&SetArchiveInvoiceRequest::INVOICE, "INVOICE", ::soap::Repeated));
        return ::soap::describe<SetArchiveInvoiceRequest>("SetArchiveInvoiceRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& SetArchiveInvoiceRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SetArchiveInvoiceRequest2>("SetArchiveInvoiceRequest2", &::EFaturaServis_EDM::SetArchiveInvoiceRequest::staticType(), std::move(v));
    }();
    return t;
}
// Describes one entry, not a list, whatever its name suggests: neither row is Repeated. The
// repetition is added by the REQUEST_RETURN row of SetArchiveInvoiceResponse2.
const ::soap::TypeInfo& SetArchiveInvoiceResponseList::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&SetArchiveInvoiceResponseList::RESULT, "RESULT", 0));
        // The string has the same spelling as the member. As a Required row it is always expected,
        // while the text in RESULT may be missing, so success should be read from here and not
        // from the text.
        v.push_back(::soap::m(&SetArchiveInvoiceResponseList::SUCCES, "SUCCES", ::soap::Required));
        return ::soap::describe<SetArchiveInvoiceResponseList>("SetArchiveInvoiceResponseList", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// This class is not REQUEST_RETURNType. It inherits RESULT and SUCCES and has no RETURN_CODE or
// WARNINGS, so code written for the usual result block does not fit it.
const ::soap::TypeInfo& REQUEST_RETURN::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<REQUEST_RETURN>("REQUEST_RETURN", &::EFaturaServis_EDM::SetArchiveInvoiceResponseList::staticType(), std::move(v));
    }();
    return t;
}
SetArchiveInvoiceResponse2::SetArchiveInvoiceResponse2() = default;
SetArchiveInvoiceResponse2::~SetArchiveInvoiceResponse2() = default;
const ::soap::TypeInfo& SetArchiveInvoiceResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        // Here REQUEST_RETURN is a list, while every other reply in this file that has the row
        // holds it as a single element. A caller has to go through all entries, and one failed
        // entry may stand among successful ones.
        v.push_back(::soap::m(&SetArchiveInvoiceResponse2::REQUEST_RETURN, "REQUEST_RETURN", ::soap::Repeated));
        return ::soap::describe<SetArchiveInvoiceResponse2>("SetArchiveInvoiceResponse2", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
GetInvoiceResponseDateRequest::GetInvoiceResponseDateRequest() = default;
GetInvoiceResponseDateRequest::~GetInvoiceResponseDateRequest() = default;
// Passes its criteria in one nested key, as GetInvoiceRequest does. The key has no flag at this
// level, although two of the dates inside it are Required once it is present.
const ::soap::TypeInfo& GetInvoiceResponseDateRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&GetInvoiceResponseDateRequest::INVOICERESPONSEDATE_SEARCH_KEY, "INVOICERESPONSEDATE_SEARCH_KEY", 0));
        return ::soap::describe<GetInvoiceResponseDateRequest>("GetInvoiceResponseDateRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& GetInvoiceResponseDateRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetInvoiceResponseDateRequest2>("GetInvoiceResponseDateRequest2", &::EFaturaServis_EDM::GetInvoiceResponseDateRequest::staticType(), std::move(v));
    }();
    return t;
}
// Both ends of the date range are Required and Nillable, in contrast to the optional dates of
// INVOICE_SEARCH_KEY. An open range is therefore written with nil elements, not by leaving a date
// out.
const ::soap::TypeInfo& INVOICERESPONSEDATE_SEARCH_KEY::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(4);
        v.push_back(::soap::m(&INVOICERESPONSEDATE_SEARCH_KEY::INVOICERESPONSESTARTDATE, "INVOICERESPONSESTARTDATE", ::soap::Required | ::soap::Nillable));
        v.push_back(::soap::m(&INVOICERESPONSEDATE_SEARCH_KEY::INVOICERESPONSEENDDATE, "INVOICERESPONSEENDDATE", ::soap::Required | ::soap::Nillable));
        v.push_back(::soap::m(&INVOICERESPONSEDATE_SEARCH_KEY::INVOICENUMBER, "INVOICENUMBER", 0));
        v.push_back(::soap::m(&INVOICERESPONSEDATE_SEARCH_KEY::COMPANYTAXNUMBER, "COMPANYTAXNUMBER", 0));
        return ::soap::describe<INVOICERESPONSEDATE_SEARCH_KEY>("INVOICERESPONSEDATE_SEARCH_KEY", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Holds the data of one invoice response; none of its rows is Repeated. Several of them are
// collected through the Items row of GetInvoiceResponseDateResponse.
const ::soap::TypeInfo& INVOICERESPONSEDATELIST::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(6);
        v.push_back(::soap::m(&INVOICERESPONSEDATELIST::INVOICERESPONSEDATE, "INVOICERESPONSEDATE", ::soap::Required | ::soap::Nillable));
        v.push_back(::soap::m(&INVOICERESPONSEDATELIST::INVOICENUMBER, "INVOICENUMBER", 0));
        v.push_back(::soap::m(&INVOICERESPONSEDATELIST::SUPPLIERTAXNUMBER, "SUPPLIERTAXNUMBER", 0));
        v.push_back(::soap::m(&INVOICERESPONSEDATELIST::SUPPIİERNAME, "SUPPIİERNAME", 0));
        v.push_back(::soap::m(&INVOICERESPONSEDATELIST::STATUSCODE, "STATUSCODE", 0));
        v.push_back(::soap::m(&INVOICERESPONSEDATELIST::STATUSDESC, "STATUSDESC", 0));
        return ::soap::describe<INVOICERESPONSEDATELIST>("INVOICERESPONSEDATELIST", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Plays the part for INVOICERESPONSEDATELIST that Items plays for GIBUSER: an empty table that
// lends the six base rows a second type name.
const ::soap::TypeInfo& Items3::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<Items3>("Items3", &::EFaturaServis_EDM::INVOICERESPONSEDATELIST::staticType(), std::move(v));
    }();
    return t;
}
GetInvoiceResponseDateResponse::GetInvoiceResponseDateResponse() = default;
GetInvoiceResponseDateResponse::~GetInvoiceResponseDateResponse() = default;
const ::soap::TypeInfo& GetInvoiceResponseDateResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        // Uses the same nested form as GetUserListResponse, an outer Items with inner Items
        // elements. The equal names do not mean equal entries, since the type of each entry comes
        // from the member of this class.
        v.push_back(::soap::m(&GetInvoiceResponseDateResponse::Items, "Items", ::soap::Wrapped, "Items"));
        return ::soap::describe<GetInvoiceResponseDateResponse>("GetInvoiceResponseDateResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& GetInvoiceResponseDateResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetInvoiceResponseDateResponse2>("GetInvoiceResponseDateResponse2", &::EFaturaServis_EDM::GetInvoiceResponseDateResponse::staticType(), std::move(v));
    }();
    return t;
}
// Asks by serial code, send type and year. Only the year is Required, so a request can leave the
// other two open.
const ::soap::TypeInfo& GetInvoiceSerialRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&GetInvoiceSerialRequest::INVOICESERIALCODE, "INVOICESERIALCODE", 0));
        v.push_back(::soap::m(&GetInvoiceSerialRequest::INVOICESENDTYPE, "INVOICESENDTYPE", 0));
        v.push_back(::soap::m(&GetInvoiceSerialRequest::YEAR, "YEAR", ::soap::Required));
        return ::soap::describe<GetInvoiceSerialRequest>("GetInvoiceSerialRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& GetInvoiceSerialRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetInvoiceSerialRequest2>("GetInvoiceSerialRequest2", &::EFaturaServis_EDM::GetInvoiceSerialRequest::staticType(), std::move(v));
    }();
    return t;
}
// Like INVOICERESPONSEDATELIST, this is a single record despite its name. COMPANYID is Required
// while COMPANYNAME is not, so the id is the field to rely on for identifying the company.
const ::soap::TypeInfo& INVOICESERIALLIST::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(8);
        v.push_back(::soap::m(&INVOICESERIALLIST::INVOICESERIALCODE, "INVOICESERIALCODE", 0));
        v.push_back(::soap::m(&INVOICESERIALLIST::YEAR, "YEAR", ::soap::Required));
        v.push_back(::soap::m(&INVOICESERIALLIST::SOURCESYSTEMNAME, "SOURCESYSTEMNAME", 0));
        v.push_back(::soap::m(&INVOICESERIALLIST::COMPANYNAME, "COMPANYNAME", 0));
        v.push_back(::soap::m(&INVOICESERIALLIST::COMPANYID, "COMPANYID", ::soap::Required));
        // A serial that has not been used yet can show this with a nil date. LASTSERIALUSED below
        // is Required without Nillable, so it must hold a value even then.
        v.push_back(::soap::m(&INVOICESERIALLIST::LASTINVOICEDATEUSED, "LASTINVOICEDATEUSED", ::soap::Required | ::soap::Nillable));
        v.push_back(::soap::m(&INVOICESERIALLIST::LASTSERIALUSED, "LASTSERIALUSED", ::soap::Required));
        // This name has the letter İ where the request's INVOICESENDTYPE has a plain I. They are
        // two different names for the compiler and in XML, and a text search for one does not find
        // the other.
        v.push_back(::soap::m(&INVOICESERIALLIST::INVOİCESENDTYPE, "INVOİCESENDTYPE", 0));
        return ::soap::describe<INVOICESERIALLIST>("INVOICESERIALLIST", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}

} // namespace EFaturaServis_EDM
