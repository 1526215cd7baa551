/*
 * Maps the C++ message classes of a SOAP service onto run-time type descriptors and offers a
 * client port that sends them. Each staticType() builds its descriptor once from the class's own
 * members and its parent's descriptor. The tables near the end pair descriptors with XML names and
 * namespace roles and list the operations, and Register() hands them to the shared
 * ::soap::Registry. A call starts at an EMMEDMPort method, which passes the operation name and the
 * request to Rio_.call and returns a response the caller owns. The strings in descriptors, tables
 * and port methods must agree, because the compiler does not compare them.
 */
#include "edocument/integrators/edm/EMustahsilServis_EDM.h"

namespace EMustahsilServis_EDM {

// Constructor and destructor are defaulted here and not in the class body, so the code that builds
// and destroys the members is compiled in this file, where the member types must be complete.
// Moving them inline would put that demand on the files that include the header. The same holds
// for the other out-of-line pairs below.
REQUEST::REQUEST() = default;
REQUEST::~REQUEST() = default;
// Root of the request messages: LoginRequest, LoadMMRequest and the other requests name this
// descriptor as their parent and so share REQUEST_HEADER without listing it. A member added here
// becomes part of every operation's request.
const ::soap::TypeInfo& REQUEST::staticType() {
    // A function-local static is initialised on first use, and C++ makes concurrent first callers
    // wait for it. This gives one TypeInfo per class at a fixed address, which the tables below
    // rely on when they store pointers. It also works when called during static initialisation,
    // before this file's globals are ready. If the lambda throws, t stays uninitialised and the
    // next call tries again.
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        // Reserving the member count saves reallocations while the list is filled. It is an
        // optimisation only: the push_back lines decide what the message contains, so a new member
        // works even before the number is raised.
        v.reserve(1);
        // The compiler checks the member pointer but not the string beside it, so renaming a field
        // means changing both, and also its row in kMemberNames if it has one. The last argument
        // holds flags; 0 sets none of Required, Nillable or Repeated.
        v.push_back(::soap::m(&REQUEST::REQUEST_HEADER, "REQUEST_HEADER", 0));
        // Asking for the parent's descriptor here makes sure it exists before this one is
        // finished. Parent links must never form a cycle, since re-entering the initialiser of a
        // static on the same thread is undefined behaviour. v is moved from and must not be used
        // after this point.
        return ::soap::describe<REQUEST>("REQUEST", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
REQUEST_HEADERType::REQUEST_HEADERType() = default;
REQUEST_HEADERType::~REQUEST_HEADERType() = default;
// Describes the call's context: session, transaction ids, and details of the calling application.
// No member is Required, so a header can be built without SESSION_ID. Login depends on that,
// because its response is where a session id first appears.
const ::soap::TypeInfo& REQUEST_HEADERType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(13);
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
        // Repeated marks a list member, unlike the single values above it. One entry has the shape
        // described by ATTRIBUTESTYPE, and kArrays lists the matching array type as
        // Array_Of_ATTRIBUTESTYPE.
        v.push_back(::soap::m(&REQUEST_HEADERType::ATTRIBUTES, "ATTRIBUTES", ::soap::Repeated));
        return ::soap::describe<REQUEST_HEADERType>("REQUEST_HEADERType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Holds two parallel triples, one prefixed C and one prefixed U. The C triple is Required and the
// U triple is optional, so a record that carries only the C values is complete.
const ::soap::TypeInfo& CHANGE_INFOType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(6);
        // Required with Nillable means the element must be present but may be marked nil, so an
        // unknown date is stated explicitly and not left out. The two ids that follow are Required
        // without Nillable and therefore need a real value.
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
        // attribute() places the value in an XML attribute of the element instead of a child
        // element. The trailing underscore belongs to the C++ name; kMemberNames maps NAME_ to
        // NAME.
        v.push_back(::soap::m(&ATTRIBUTESTYPE::NAME_, "NAME_", 0).attribute());
        return ::soap::describe<ATTRIBUTESTYPE>("ATTRIBUTESTYPE", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Result block used by responses that have a REQUEST_RETURN member. Its transaction id and
// RETURN_CODE are Required, while WARNINGS is a list that may have no entries. Several responses,
// such as GetMMResponse and CheckCounterResponse, do not carry this block, so shared result
// handling cannot assume it.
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
// Error detail declared as the fault of every operation in Register() and registered there with
// registerFault. INTL_TXN_ID and ERROR_CODE are the Required members; code that reports a fault
// has to cope with missing descriptions, stack trace and element index.
const ::soap::TypeInfo& RequestFault::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(7);
        v.push_back(::soap::m(&RequestFault::INTL_TXN_ID, "INTL_TXN_ID", ::soap::Required));
        v.push_back(::soap::m(&RequestFault::CLIENT_TXN_ID, "CLIENT_TXN_ID", 0));
        v.push_back(::soap::m(&RequestFault::ERROR_CODE, "ERROR_CODE", ::soap::Required));
        v.push_back(::soap::m(&RequestFault::ERROR_SHORT_DES, "ERROR_SHORT_DES", 0));
        v.push_back(::soap::m(&RequestFault::ERROR_LONG_DES, "ERROR_LONG_DES", 0));
        v.push_back(::soap::m(&RequestFault::STACKTRACE, "STACKTRACE", 0));
        v.push_back(::soap::m(&RequestFault::ERROR_ELEMENT_INDEX, "ERROR_ELEMENT_INDEX", 0));
        return ::soap::describe<RequestFault>("RequestFault", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Has the same seven members and flags as RequestFault but is a separate type that is not
// registered as a fault. The two share no parent that holds these fields, so a field added to one
// does not reach the other.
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
// Both values are attributes, so the element needs no child elements. SENDER, RECEIVER, SENDER2
// and RECEIVER2 repeat this shape as four independent classes, each with its own descriptor, and a
// change to the shape has to be made in each of them.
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
// Kept apart from SENDER even though the members are the same, because each C++ type needs its own
// descriptor to be registered under its own XML name.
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
// A second C++ type for the XML name SENDER: kClasses lists both descriptors under that name in
// the same role. The digit only separates the C++ classes, so the text given to describe() is not
// the name used in the XML.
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
// Counterpart of SENDER2: kClasses gives it the XML name RECEIVER, shared with the RECEIVER class.
// Objects of the two classes are not interchangeable in C++, although their XML shape is the same.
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
const ::soap::TypeInfo& base64Binary::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        // text() binds the member to the character content of the element itself, while
        // contentType sits beside it as an attribute. An element has one such body, so a type
        // derived from this one, such as USERCONTENT, should not bind a second member with text().
        v.push_back(::soap::m(&base64Binary::Text, "Text", 0).text());
        v.push_back(::soap::m(&base64Binary::contentType, "contentType", 0).attribute());
        return ::soap::describe<base64Binary>("base64Binary", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Extends base64Binary, so the payload and contentType come from the parent and only the four
// added attributes are listed. Repeating the inherited members here would describe them twice.
const ::soap::TypeInfo& USERCONTENT::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(4);
        v.push_back(::soap::m(&USERCONTENT::USERID, "USERID", 0).attribute());
        v.push_back(::soap::m(&USERCONTENT::USERTYPE, "USERTYPE", 0).attribute());
        v.push_back(::soap::m(&USERCONTENT::SIGNTYPE, "SIGNTYPE", 0).attribute());
        // The underscore is dropped through the USERCONTENT row in kMemberNames. GIBUSER has a
        // TYPE_ member too and needs its own row, since the rows are given per type.
        v.push_back(::soap::m(&USERCONTENT::TYPE_, "TYPE_", 0).attribute());
        return ::soap::describe<USERCONTENT>("USERCONTENT", &::EMustahsilServis_EDM::base64Binary::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& AmountType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&AmountType::Text, "Text", 0).text());
        // Required because the number in the element body does not say which currency it is in.
        // The amount is the text and the currency an attribute, so both travel on one element.
        v.push_back(::soap::m(&AmountType::currencyID, "currencyID", ::soap::Required).attribute());
        return ::soap::describe<AmountType>("AmountType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// No member is Required, so an instance may hold just the one or two values that a lookup needs.
// USER takes this whole list over as its parent.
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
// Adds nothing to GIBUSER but a type of its own, which kClasses registers under the XML name USER.
// The array rows use this type as well: ArrayOfGIBUSER and CheckUserResponse in kArrays both have
// USER as their element.
const ::soap::TypeInfo& USER::staticType() {
    static const ::soap::TypeInfo t = [] {
        // The list stays empty on purpose, so there is no reserve(); the members come through the
        // parent descriptor. The other types without members of their own follow this form.
        std::vector<::soap::Member> v;
        return ::soap::describe<USER>("USER", &::EMustahsilServis_EDM::GIBUSER::staticType(), std::move(v));
    }();
    return t;
}
MM::MM() = default;
MM::~MM() = default;
// The central record of the service, used in requests and responses alike. TRXID, UUID and ID are
// attributes, HEADER and CONTENT are child elements. Just TRXID is Required, so a request like
// CancelMMRequest can refer to a record without sending its header or content. STATUS derives from
// this type and inherits the TRXID rule.
const ::soap::TypeInfo& MM::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(5);
        v.push_back(::soap::m(&MM::TRXID, "TRXID", ::soap::Required).attribute());
        v.push_back(::soap::m(&MM::UUID, "UUID", 0).attribute());
        v.push_back(::soap::m(&MM::ID, "ID", 0).attribute());
        v.push_back(::soap::m(&MM::HEADER, "HEADER", 0));
        v.push_back(::soap::m(&MM::CONTENT, "CONTENT", 0));
        return ::soap::describe<MM>("MM", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
HEADER::HEADER() = default;
HEADER::~HEADER() = default;
// Descriptive data of an MM record: the parties, amount, dates, file name and two sets of report
// fields, one for the report and one for its cancellation. Most members are optional, so a reader
// must expect gaps; the two report send dates are the exception.
const ::soap::TypeInfo& HEADER::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(27);
        // Inside HEADER, SENDER is a data member that shares its name with a class of this
        // namespace. The expression takes the member's address; it does not refer to the SENDER
        // type.
        v.push_back(::soap::m(&HEADER::SENDER, "SENDER", 0));
        v.push_back(::soap::m(&HEADER::RECEIVER, "RECEIVER", 0));
        v.push_back(::soap::m(&HEADER::SUPPLIER, "SUPPLIER", 0));
        v.push_back(::soap::m(&HEADER::CUSTOMER, "CUSTOMER", 0));
        v.push_back(::soap::m(&HEADER::ISSUE_DATE, "ISSUE_DATE", 0));
        v.push_back(::soap::m(&HEADER::PAYABLE_AMOUNT, "PAYABLE_AMOUNT", 0));
        v.push_back(::soap::m(&HEADER::FROM, "FROM", 0));
        v.push_back(::soap::m(&HEADER::TO_, "TO_", 0));
        v.push_back(::soap::m(&HEADER::PROFILEID, "PROFILEID", 0));
        // This STATUS is a field of the header. It should not be confused with the STATUS class
        // described further down, which is the answer to a status query.
        v.push_back(::soap::m(&HEADER::STATUS, "STATUS", 0));
        v.push_back(::soap::m(&HEADER::STATUS_DESCRIPTION, "STATUS_DESCRIPTION", 0));
        v.push_back(::soap::m(&HEADER::FILENAME, "FILENAME", 0));
        v.push_back(::soap::m(&HEADER::HASH, "HASH", 0));
        v.push_back(::soap::m(&HEADER::CDATE, "CDATE", 0));
        v.push_back(::soap::m(&HEADER::SERIAL_REQUESTED, "SERIAL_REQUESTED", 0));
        v.push_back(::soap::m(&HEADER::REPORT_UUID, "REPORT_UUID", 0));
        // Required and Nillable, as is CANCEL_REPORT_SENDDATE: the element has to be there even
        // when no report was sent, and nil then stands for no date. Setting the flag to 0 would
        // allow the element to be left out, which is a different contract.
        v.push_back(::soap::m(&HEADER::REPORT_SENDDATE, "REPORT_SENDDATE", ::soap::Required | ::soap::Nillable));
        v.push_back(::soap::m(&HEADER::REPORT_STATUS, "REPORT_STATUS", 0));
        v.push_back(::soap::m(&HEADER::REPORT_STATUSDESC, "REPORT_STATUSDESC", 0));
        v.push_back(::soap::m(&HEADER::CANCEL_REPORT_UUID, "CANCEL_REPORT_UUID", 0));
        v.push_back(::soap::m(&HEADER::CANCEL_REPORT_SENDDATE, "CANCEL_REPORT_SENDDATE", ::soap::Required | ::soap::Nillable));
        // The vector keeps the order of the push_back calls, and here the description comes before
        // the status, the reverse of the REPORT_ pair above. Where an XML schema uses a sequence,
        // element order is significant, so do not tidy these two lines into the other order.
        v.push_back(::soap::m(&HEADER::CANCEL_REPORT_STATUSDESC, "CANCEL_REPORT_STATUSDESC", 0));
        v.push_back(::soap::m(&HEADER::CANCEL_REPORT_STATUS, "CANCEL_REPORT_STATUS", 0));
        v.push_back(::soap::m(&HEADER::ERP_REFERENCE, "ERP_REFERENCE", 0));
        v.push_back(::soap::m(&HEADER::ISACTIVE, "ISACTIVE", 0));
        v.push_back(::soap::m(&HEADER::MOBILE, "MOBILE", 0));
        v.push_back(::soap::m(&HEADER::MARKED, "MARKED", 0));
        return ::soap::describe<HEADER>("HEADER", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Status view of one record. It derives from MM, so the identifying attributes, HEADER and CONTENT
// are inherited and only the status fields are listed. An answer can thus be matched to its record
// by the Required TRXID.
const ::soap::TypeInfo& STATUS::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(7);
        v.push_back(::soap::m(&STATUS::STATUS_, "STATUS_", 0));
        v.push_back(::soap::m(&STATUS::STATUS_DESCRIPTION, "STATUS_DESCRIPTION", 0));
        v.push_back(::soap::m(&STATUS::CDATE, "CDATE", 0));
        v.push_back(::soap::m(&STATUS::REPORT_STATUS, "REPORT_STATUS", 0));
        v.push_back(::soap::m(&STATUS::CANCEL_REPORT_STATUS, "CANCEL_REPORT_STATUS", 0));
        // Spelled with an underscore before DESC, while HEADER uses REPORT_STATUSDESC for its
        // field. The strings are separate names, so code or tables copied between the two types
        // must keep each spelling.
        v.push_back(::soap::m(&STATUS::REPORT_STATUS_DESC, "REPORT_STATUS_DESC", 0));
        v.push_back(::soap::m(&STATUS::CANCEL_REPORT_STATUS_DESC, "CANCEL_REPORT_STATUS_DESC", 0));
        return ::soap::describe<STATUS>("STATUS", &::EMustahsilServis_EDM::MM::staticType(), std::move(v));
    }();
    return t;
}
// Filter for GetMMRequest. All members are optional, so a caller fills in just the criteria it
// wants, and an unset criterion can be left out instead of being sent as an empty value.
const ::soap::TypeInfo& SEARCH_KEY::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(14);
        v.push_back(::soap::m(&SEARCH_KEY::LIMIT, "LIMIT", 0));
        v.push_back(::soap::m(&SEARCH_KEY::ID, "ID", 0));
        v.push_back(::soap::m(&SEARCH_KEY::UUID, "UUID", 0));
        v.push_back(::soap::m(&SEARCH_KEY::FROM, "FROM", 0));
        // TO_ gets the name TO through the SEARCH_KEY row in kMemberNames. HEADER has the same
        // pair of FROM and TO_, with its own row there.
        v.push_back(::soap::m(&SEARCH_KEY::TO_, "TO_", 0));
        v.push_back(::soap::m(&SEARCH_KEY::START_DATE, "START_DATE", 0));
        v.push_back(::soap::m(&SEARCH_KEY::END_DATE, "END_DATE", 0));
        v.push_back(::soap::m(&SEARCH_KEY::READ_INCLUDED, "READ_INCLUDED", 0));
        v.push_back(::soap::m(&SEARCH_KEY::SENDER, "SENDER", 0));
        v.push_back(::soap::m(&SEARCH_KEY::RECEIVER, "RECEIVER", 0));
        // A second date range, independent of START_DATE and END_DATE. Both ranges are optional,
        // so the descriptor permits setting one, both or neither.
        v.push_back(::soap::m(&SEARCH_KEY::CR_START_DATE, "CR_START_DATE", 0));
        v.push_back(::soap::m(&SEARCH_KEY::CR_END_DATE, "CR_END_DATE", 0));
        v.push_back(::soap::m(&SEARCH_KEY::CONNECTORSTATUSDESCRIPTION, "CONNECTORSTATUSDESCRIPTION", 0));
        v.push_back(::soap::m(&SEARCH_KEY::ISARCHIVED, "ISARCHIVED", 0));
        return ::soap::describe<SEARCH_KEY>("SEARCH_KEY", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
MARK::MARK() = default;
MARK::~MARK() = default;
// Joins one attribute, value, with a list of records, so a single message applies the same value
// to many records. For example, three records to be marked alike need one MARK with three MM
// entries, not three messages.
const ::soap::TypeInfo& MARK::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&MARK::value, "value", 0).attribute());
        v.push_back(::soap::m(&MARK::MM, "MM", ::soap::Repeated));
        return ::soap::describe<MARK>("MARK", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
ARCHIVE::ARCHIVE() = default;
ARCHIVE::~ARCHIVE() = default;
// Same layout as MARK, but a type of its own because it has another XML name and travels in
// ArchiveMMRequest. Neither derives from the other, so a change to the layout must be made twice.
const ::soap::TypeInfo& ARCHIVE::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&ARCHIVE::value, "value", 0).attribute());
        v.push_back(::soap::m(&ARCHIVE::MM, "MM", ::soap::Repeated));
        return ::soap::describe<ARCHIVE>("ARCHIVE", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// One serial entry: its code and year, the owning company, and what was last used. YEAR is
// Required without Nillable and needs a value, whereas MMSERIALCODE may be left out.
const ::soap::TypeInfo& MMSERIALLIST::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(7);
        v.push_back(::soap::m(&MMSERIALLIST::MMSERIALCODE, "MMSERIALCODE", 0));
        v.push_back(::soap::m(&MMSERIALLIST::YEAR, "YEAR", ::soap::Required));
        v.push_back(::soap::m(&MMSERIALLIST::SOURCESYSTEMNAME, "SOURCESYSTEMNAME", 0));
        v.push_back(::soap::m(&MMSERIALLIST::COMPANYNAME, "COMPANYNAME", 0));
        // This member and the two after it are Required but Nillable, so a serial that has not
        // been used yet still sends its elements, marked nil. Readers must check for nil before
        // using the last date or number.
        v.push_back(::soap::m(&MMSERIALLIST::COMPANYID, "COMPANYID", ::soap::Required | ::soap::Nillable));
        v.push_back(::soap::m(&MMSERIALLIST::LASTMMDATEUSED, "LASTMMDATEUSED", ::soap::Required | ::soap::Nillable));
        v.push_back(::soap::m(&MMSERIALLIST::LASTSERIALUSED, "LASTSERIALUSED", ::soap::Required | ::soap::Nillable));
        return ::soap::describe<MMSERIALLIST>("MMSERIALLIST", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Gives the MMSERIALLIST fields the element name Items without adding any. GetMMSerialResponse
// holds these entries, and the GetMMSerialResponseX row in kArrays names this type as its element.
const ::soap::TypeInfo& Items::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<Items>("Items", &::EMustahsilServis_EDM::MMSERIALLIST::staticType(), std::move(v));
    }();
    return t;
}
// Credentials for opening a session, added to the header inherited from REQUEST. The descriptor
// marks none of them Required, so a missing user name or password is not ruled out here and has to
// be caught by the code that fills the request.
const ::soap::TypeInfo& LoginRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&LoginRequest::USER_NAME, "USER_NAME", 0));
        v.push_back(::soap::m(&LoginRequest::PASSWORD, "PASSWORD", 0));
        v.push_back(::soap::m(&LoginRequest::SECRET_KEY, "SECRET_KEY", 0));
        return ::soap::describe<LoginRequest>("LoginRequest", &::EMustahsilServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// An empty subclass of LoginRequest. kClasses registers both under the XML name LoginRequest, with
// a flag that is true for the parent and false for this one. Port methods and kOperations use the
// form ending in 2, so callers create this type while the members stay described in the parent.
// The other pairs of this kind work the same way.
const ::soap::TypeInfo& LoginRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LoginRequest2>("LoginRequest2", &::EMustahsilServis_EDM::LoginRequest::staticType(), std::move(v));
    }();
    return t;
}
LoginResponse::LoginResponse() = default;
LoginResponse::~LoginResponse() = default;
// Returns the new SESSION_ID beside the result block. REQUEST_HEADERType has a member of the same
// name, which is where later requests have room for it. Both members are optional, so check that
// SESSION_ID has arrived before using it.
const ::soap::TypeInfo& LoginResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&LoginResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        v.push_back(::soap::m(&LoginResponse::SESSION_ID, "SESSION_ID", 0));
        return ::soap::describe<LoginResponse>("LoginResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// The type that EMMEDMPort::Login returns. It adds no members, so code that reads a LoginResponse
// also covers this type.
const ::soap::TypeInfo& LoginResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LoginResponse2>("LoginResponse2", &::EMustahsilServis_EDM::LoginResponse::staticType(), std::move(v));
    }();
    return t;
}
// Adds no member to REQUEST, so the session to close can only be given through the inherited
// REQUEST_HEADER. A request without a header has nothing that tells the service which session is
// meant.
const ::soap::TypeInfo& LogoutRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LogoutRequest>("LogoutRequest", &::EMustahsilServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& LogoutRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LogoutRequest2>("LogoutRequest2", &::EMustahsilServis_EDM::LogoutRequest::staticType(), std::move(v));
    }();
    return t;
}
LogoutResponse::LogoutResponse() = default;
LogoutResponse::~LogoutResponse() = default;
// Carries the result block and nothing more, so RETURN_CODE inside it is the only outcome a caller
// can read from a response that is not a fault.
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
        return ::soap::describe<LogoutResponse2>("LogoutResponse2", &::EMustahsilServis_EDM::LogoutResponse::staticType(), std::move(v));
    }();
    return t;
}
LoadMMRequest::LoadMMRequest() = default;
LoadMMRequest::~LoadMMRequest() = default;
// Sends a batch of records together with one SENDER and one RECEIVER for the message as a whole.
// The records are Repeated, so one request may hold many of them.
const ::soap::TypeInfo& LoadMMRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(4);
        v.push_back(::soap::m(&LoadMMRequest::MM, "MM", ::soap::Repeated));
        v.push_back(::soap::m(&LoadMMRequest::SENDER, "SENDER", 0));
        v.push_back(::soap::m(&LoadMMRequest::RECEIVER, "RECEIVER", 0));
        // Required, so the caller has to decide each time whether ids are to be generated on load;
        // there is no unset state to fall back on. SendMMRequest has no such member.
        v.push_back(::soap::m(&LoadMMRequest::GENERATEMMIDONLOAD, "GENERATEMMIDONLOAD", ::soap::Required));
        return ::soap::describe<LoadMMRequest>("LoadMMRequest", &::EMustahsilServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& LoadMMRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LoadMMRequest2>("LoadMMRequest2", &::EMustahsilServis_EDM::LoadMMRequest::staticType(), std::move(v));
    }();
    return t;
}
LoadMMResponse::LoadMMResponse() = default;
LoadMMResponse::~LoadMMResponse() = default;
// Returns the result block and a list of records. As the list can hold fewer entries than were
// sent or none, match entries by their identifying attributes and not by position.
const ::soap::TypeInfo& LoadMMResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&LoadMMResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        v.push_back(::soap::m(&LoadMMResponse::MM, "MM", ::soap::Repeated));
        return ::soap::describe<LoadMMResponse>("LoadMMResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& LoadMMResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LoadMMResponse2>("LoadMMResponse2", &::EMustahsilServis_EDM::LoadMMResponse::staticType(), std::move(v));
    }();
    return t;
}
SendMMRequest::SendMMRequest() = default;
SendMMRequest::~SendMMRequest() = default;
// Holds the same parties and record list as LoadMMRequest, but lists the parties first and the
// records last. The two requests are described separately, so keep each order as it is when
// editing one of them.
const ::soap::TypeInfo& SendMMRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&SendMMRequest::SENDER, "SENDER", 0));
        v.push_back(::soap::m(&SendMMRequest::RECEIVER, "RECEIVER", 0));
        v.push_back(::soap::m(&SendMMRequest::MM, "MM", ::soap::Repeated));
        return ::soap::describe<SendMMRequest>("SendMMRequest", &::EMustahsilServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& SendMMRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SendMMRequest2>("SendMMRequest2", &::EMustahsilServis_EDM::SendMMRequest::staticType(), std::move(v));
    }();
    return t;
}
SendMMResponse::SendMMResponse() = default;
SendMMResponse::~SendMMResponse() = default;
// Same shape as LoadMMResponse, yet the two share no parent beyond Remotable. Code that handles
// the responses of both calls needs an overload or a template.
const ::soap::TypeInfo& SendMMResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&SendMMResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        v.push_back(::soap::m(&SendMMResponse::MM, "MM", ::soap::Repeated));
        return ::soap::describe<SendMMResponse>("SendMMResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& SendMMResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SendMMResponse2>("SendMMResponse2", &::EMustahsilServis_EDM::SendMMResponse::staticType(), std::move(v));
    }();
    return t;
}
GetMMRequest::GetMMRequest() = default;
GetMMRequest::~GetMMRequest() = default;
// Combines the filter in SEARCH_KEY with choices about the form of the answer. The filter itself
// is optional in the descriptor, so a request without any criteria is valid as far as this
// description goes.
const ::soap::TypeInfo& GetMMRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&GetMMRequest::SEARCH_KEY, "SEARCH_KEY", 0));
        v.push_back(::soap::m(&GetMMRequest::HEADER_ONLY, "HEADER_ONLY", 0));
        // Required even when HEADER_ONLY is set, so the caller must always pick a value.
        // HEADER_ONLY has no flags and may be left out.
        v.push_back(::soap::m(&GetMMRequest::CONTENT_TYPE, "CONTENT_TYPE", ::soap::Required));
        return ::soap::describe<GetMMRequest>("GetMMRequest", &::EMustahsilServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& GetMMRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetMMRequest2>("GetMMRequest2", &::EMustahsilServis_EDM::GetMMRequest::staticType(), std::move(v));
    }();
    return t;
}
GetMMResponse::GetMMResponse() = default;
GetMMResponse::~GetMMResponse() = default;
// Holds nothing but the list of records: with no REQUEST_RETURN there is no RETURN_CODE to test,
// and an empty list means no records were delivered. There is no subclass ending in 2 for this
// type. It is not in kClasses either; kArrays lists GetMMResponse as an array of MM.
const ::soap::TypeInfo& GetMMResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&GetMMResponse::MM, "MM", ::soap::Repeated));
        return ::soap::describe<GetMMResponse>("GetMMResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
MarkMMRequest::MarkMMRequest() = default;
MarkMMRequest::~MarkMMRequest() = default;
// Wraps a single MARK, which itself holds the list of records, so marking many records with
// different values takes one request per value.
const ::soap::TypeInfo& MarkMMRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&MarkMMRequest::MARK, "MARK", 0));
        return ::soap::describe<MarkMMRequest>("MarkMMRequest", &::EMustahsilServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& MarkMMRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<MarkMMRequest2>("MarkMMRequest2", &::EMustahsilServis_EDM::MarkMMRequest::staticType(), std::move(v));
    }();
    return t;
}
MarkMMResponse::MarkMMResponse() = default;
MarkMMResponse::~MarkMMResponse() = default;
// Reports one result block for the whole request. There is no list of records, so a caller cannot
// see from this response which entry of a larger MARK caused a non-success code.
const ::soap::TypeInfo& MarkMMResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&MarkMMResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        return ::soap::describe<MarkMMResponse>("MarkMMResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& MarkMMResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<MarkMMResponse2>("MarkMMResponse2", &::EMustahsilServis_EDM::MarkMMResponse::staticType(), std::move(v));
    }();
    return t;
}
GetMMStatusRequest::GetMMStatusRequest() = default;
GetMMStatusRequest::~GetMMStatusRequest() = default;
// Takes one record, as MM is not Repeated here, unlike in the load, send, cancel and e-mail
// requests. Asking for the status of five records therefore takes five calls.
const ::soap::TypeInfo& GetMMStatusRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&GetMMStatusRequest::MM, "MM", 0));
        return ::soap::describe<GetMMStatusRequest>("GetMMStatusRequest", &::EMustahsilServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& GetMMStatusRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetMMStatusRequest2>("GetMMStatusRequest2", &::EMustahsilServis_EDM::GetMMStatusRequest::staticType(), std::move(v));
    }();
    return t;
}
GetMMStatusResponse::GetMMStatusResponse() = default;
GetMMStatusResponse::~GetMMStatusResponse() = default;
// Returns one STATUS and no result block. STATUS is optional, so its absence has to be handled as
// a separate case before any field is read.
const ::soap::TypeInfo& GetMMStatusResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&GetMMStatusResponse::STATUS, "STATUS", 0));
        return ::soap::describe<GetMMStatusResponse>("GetMMStatusResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& GetMMStatusResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetMMStatusResponse2>("GetMMStatusResponse2", &::EMustahsilServis_EDM::GetMMStatusResponse::staticType(), std::move(v));
    }();
    return t;
}
CancelMMRequest::CancelMMRequest() = default;
CancelMMRequest::~CancelMMRequest() = default;
// Cancels a list of records in one call. An MM needs just its TRXID by the descriptor, so no
// header or content has to be filled in for this purpose.
const ::soap::TypeInfo& CancelMMRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&CancelMMRequest::MM, "MM", ::soap::Repeated));
        return ::soap::describe<CancelMMRequest>("CancelMMRequest", &::EMustahsilServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& CancelMMRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CancelMMRequest2>("CancelMMRequest2", &::EMustahsilServis_EDM::CancelMMRequest::staticType(), std::move(v));
    }();
    return t;
}
CancelMMResponse::CancelMMResponse() = default;
CancelMMResponse::~CancelMMResponse() = default;
// Like MarkMMResponse, gives one result for the whole batch and no result per record. A caller
// that needs to know the state of each record can follow up with GetMMStatus.
const ::soap::TypeInfo& CancelMMResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&CancelMMResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        return ::soap::describe<CancelMMResponse>("CancelMMResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& CancelMMResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CancelMMResponse2>("CancelMMResponse2", &::EMustahsilServis_EDM::CancelMMResponse::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& GetSessionInfoRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        // Spelled with a single S after SE, unlike SESSION_ID in the request header, and no
        // kMemberNames row changes it. Altering the string would alter the element name, so leave
        // it. The session asked about is thus separate from the one in the header.
        v.push_back(::soap::m(&GetSessionInfoRequest::SESION_ID, "SESION_ID", 0));
        return ::soap::describe<GetSessionInfoRequest>("GetSessionInfoRequest", &::EMustahsilServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& GetSessionInfoRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetSessionInfoRequest2>("GetSessionInfoRequest2", &::EMustahsilServis_EDM::GetSessionInfoRequest::staticType(), std::move(v));
    }();
    return t;
}
GetSessionInfoResponse::GetSessionInfoResponse() = default;
GetSessionInfoResponse::~GetSessionInfoResponse() = default;
// Pairs the result block with the session state. ISVALID is Required, so the answer about the
// session is present whenever the response is complete.
const ::soap::TypeInfo& GetSessionInfoResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&GetSessionInfoResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        v.push_back(::soap::m(&GetSessionInfoResponse::ISVALID, "ISVALID", ::soap::Required));
        // The element must be present but may be nil. Code that reads it has to test for nil
        // first, for instance when ISVALID says the session is not valid.
        v.push_back(::soap::m(&GetSessionInfoResponse::EXISTFROM, "EXISTFROM", ::soap::Required | ::soap::Nillable));
        return ::soap::describe<GetSessionInfoResponse>("GetSessionInfoResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& GetSessionInfoResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetSessionInfoResponse2>("GetSessionInfoResponse2", &::EMustahsilServis_EDM::GetSessionInfoResponse::staticType(), std::move(v));
    }();
    return t;
}
EmailMMRequest::EmailMMRequest() = default;
EmailMMRequest::~EmailMMRequest() = default;
// Sends a list of records to addresses held in one EMAILS member. That member is not Repeated, so
// several addresses would have to share its single value.
const ::soap::TypeInfo& EmailMMRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&EmailMMRequest::MM, "MM", ::soap::Repeated));
        v.push_back(::soap::m(&EmailMMRequest::EMAILS, "EMAILS", 0));
        // Required, so the form of the mailed document must be chosen by the caller, just as in
        // GetMMRequest.
        v.push_back(::soap::m(&EmailMMRequest::CONTENT_TYPE, "CONTENT_TYPE", ::soap::Required));
        return ::soap::describe<EmailMMRequest>("EmailMMRequest", &::EMustahsilServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& EmailMMRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<EmailMMRequest2>("EmailMMRequest2", &::EMustahsilServis_EDM::EmailMMRequest::staticType(), std::move(v));
    }();
    return t;
}
EmailMMResponse::EmailMMResponse() = default;
EmailMMResponse::~EmailMMResponse() = default;
// Adds REMARK to the result block. It is optional text beside RETURN_CODE, so base decisions on
// the code and not on whether a remark is there.
const ::soap::TypeInfo& EmailMMResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&EmailMMResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        v.push_back(::soap::m(&EmailMMResponse::REMARK, "REMARK", 0));
        return ::soap::describe<EmailMMResponse>("EmailMMResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& EmailMMResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<EmailMMResponse2>("EmailMMResponse2", &::EMustahsilServis_EDM::EmailMMResponse::staticType(), std::move(v));
    }();
    return t;
}
ArchiveMMRequest::ArchiveMMRequest() = default;
ArchiveMMRequest::~ArchiveMMRequest() = default;
// Follows MarkMMRequest: a single ARCHIVE member that holds the value and the records it applies
// to.
const ::soap::TypeInfo& ArchiveMMRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&ArchiveMMRequest::ARCHIVE, "ARCHIVE", 0));
        return ::soap::describe<ArchiveMMRequest>("ArchiveMMRequest", &::EMustahsilServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ArchiveMMRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ArchiveMMRequest2>("ArchiveMMRequest2", &::EMustahsilServis_EDM::ArchiveMMRequest::staticType(), std::move(v));
    }();
    return t;
}
ArchiveMMResponse::ArchiveMMResponse() = default;
ArchiveMMResponse::~ArchiveMMResponse() = default;
// Has the result block as its only member, so the records named in the request are not repeated in
// the answer.
const ::soap::TypeInfo& ArchiveMMResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&ArchiveMMResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        return ::soap::describe<ArchiveMMResponse>("ArchiveMMResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ArchiveMMResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ArchiveMMResponse2>("ArchiveMMResponse2", &::EMustahsilServis_EDM::ArchiveMMResponse::staticType(), std::move(v));
    }();
    return t;
}
// Needs no input beyond the inherited header. It still has a type of its own so that the operation
// gets its own XML name in kClasses.
const ::soap::TypeInfo& CheckCounterRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CheckCounterRequest>("CheckCounterRequest", &::EMustahsilServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& CheckCounterRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CheckCounterRequest2>("CheckCounterRequest2", &::EMustahsilServis_EDM::CheckCounterRequest::staticType(), std::move(v));
    }();
    return t;
}
// Returns one Required number and no result block. A complete response therefore always has a
// count; a failed call has no field here in which to report itself.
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
        return ::soap::describe<CheckCounterResponse2>("CheckCounterResponse2", &::EMustahsilServis_EDM::CheckCounterResponse::staticType(), std::move(v));
    }();
    return t;
}
// Looks up serials by year and, if given, by code. YEAR is Required and MMSERIALCODE is not, so a
// request for a whole year simply leaves the code out.
const ::soap::TypeInfo& GetMMSerialRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&GetMMSerialRequest::MMSERIALCODE, "MMSERIALCODE", 0));
        v.push_back(::soap::m(&GetMMSerialRequest::YEAR, "YEAR", ::soap::Required));
        return ::soap::describe<GetMMSerialRequest>("GetMMSerialRequest", &::EMustahsilServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& GetMMSerialRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetMMSerialRequest2>("GetMMSerialRequest2", &::EMustahsilServis_EDM::GetMMSerialRequest::staticType(), std::move(v));
    }();
    return t;
}
GetMMSerialResponse::GetMMSerialResponse() = default;
GetMMSerialResponse::~GetMMSerialResponse() = default;
const ::soap::TypeInfo& GetMMSerialResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        // Wrapped, and not Repeated as in the other lists: the entries sit inside one enclosing
        // element. The fourth argument names the inner element, here the same word as the member.
        // Switching to Repeated would remove one level of nesting from the XML.
        v.push_back(::soap::m(&GetMMSerialResponse::Items, "Items", ::soap::Wrapped, "Items"));
        return ::soap::describe<GetMMSerialResponse>("GetMMSerialResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& GetMMSerialResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetMMSerialResponse2>("GetMMSerialResponse2", &::EMustahsilServis_EDM::GetMMSerialResponse::staticType(), std::move(v));
    }();
    return t;
}
CheckUserRequest::CheckUserRequest() = default;
CheckUserRequest::~CheckUserRequest() = default;
// Takes one USER, whose fields are all optional through GIBUSER, so the caller chooses which of
// them to search by.
const ::soap::TypeInfo& CheckUserRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&CheckUserRequest::USER, "USER", 0));
        return ::soap::describe<CheckUserRequest>("CheckUserRequest", &::EMustahsilServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& CheckUserRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CheckUserRequest2>("CheckUserRequest2", &::EMustahsilServis_EDM::CheckUserRequest::staticType(), std::move(v));
    }();
    return t;
}
CheckUserResponse::CheckUserResponse() = default;
CheckUserResponse::~CheckUserResponse() = default;
// Returns a list although the request names one user, so code must be ready for none, one or
// several matches. Like GetMMResponse, it has no result block, no subclass ending in 2 and no
// kClasses row; kArrays describes it.
const ::soap::TypeInfo& CheckUserResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&CheckUserResponse::USER, "USER", ::soap::Repeated));
        return ::soap::describe<CheckUserResponse>("CheckUserResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}

// Each port method forwards to Rio_.call with three things that must fit together: the response
// type, the operation name and the request type. The same trio stands in kOperations, so change
// both places at once. A wrong operation string still compiles. The request is only borrowed, and
// the caller owns the returned object.
std::unique_ptr<::EMustahsilServis_EDM::LoginResponse2> EMMEDMPort::Login(const ::EMustahsilServis_EDM::LoginRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::LoginResponse2>(QStringLiteral("Login"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::LogoutResponse2> EMMEDMPort::Logout(const ::EMustahsilServis_EDM::LogoutRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::LogoutResponse2>(QStringLiteral("Logout"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::LoadMMResponse2> EMMEDMPort::LoadMM(const ::EMustahsilServis_EDM::LoadMMRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::LoadMMResponse2>(QStringLiteral("LoadMM"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::SendMMResponse2> EMMEDMPort::SendMM(const ::EMustahsilServis_EDM::SendMMRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::SendMMResponse2>(QStringLiteral("SendMM"), Request); }
// Returns GetMMResponse directly, as CheckUser does with its response; the other operations return
// the subclass ending in 2. The kOperations rows reflect this difference.
std::unique_ptr<::EMustahsilServis_EDM::GetMMResponse> EMMEDMPort::GetMM(const ::EMustahsilServis_EDM::GetMMRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::GetMMResponse>(QStringLiteral("GetMM"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::MarkMMResponse2> EMMEDMPort::MarkMM(const ::EMustahsilServis_EDM::MarkMMRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::MarkMMResponse2>(QStringLiteral("MarkMM"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::GetMMStatusResponse2> EMMEDMPort::GetMMStatus(const ::EMustahsilServis_EDM::GetMMStatusRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::GetMMStatusResponse2>(QStringLiteral("GetMMStatus"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::CancelMMResponse2> EMMEDMPort::CancelMM(const ::EMustahsilServis_EDM::CancelMMRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::CancelMMResponse2>(QStringLiteral("CancelMM"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::GetSessionInfoResponse2> EMMEDMPort::GetSessionInfo(const ::EMustahsilServis_EDM::GetSessionInfoRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::GetSessionInfoResponse2>(QStringLiteral("GetSessionInfo"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::EmailMMResponse2> EMMEDMPort::EmailMM(const ::EMustahsilServis_EDM::EmailMMRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::EmailMMResponse2>(QStringLiteral("EmailMM"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::ArchiveMMResponse2> EMMEDMPort::ArchiveMM(const ::EMustahsilServis_EDM::ArchiveMMRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::ArchiveMMResponse2>(QStringLiteral("ArchiveMM"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::CheckCounterResponse2> EMMEDMPort::CheckCounter(const ::EMustahsilServis_EDM::CheckCounterRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::CheckCounterResponse2>(QStringLiteral("CheckCounter"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::GetMMSerialResponse2> EMMEDMPort::GetMMSerial(const ::EMustahsilServis_EDM::GetMMSerialRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::GetMMSerialResponse2>(QStringLiteral("GetMMSerial"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::CheckUserResponse> EMMEDMPort::CheckUser(const ::EMustahsilServis_EDM::CheckUserRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::CheckUserResponse>(QStringLiteral("CheckUser"), Request); }

namespace {

using edmkayit::ArrayRow;
using edmkayit::ClassRow;
using edmkayit::NameRow;

// Ties each descriptor to a namespace role, an XML name and three flags. Names repeat on purpose:
// LoginRequest and LoginRequest2 both map to LoginRequest, with the first flag true only for the
// parent. The last flag is true for RequestFault alone. The pointers come from function calls, so
// the table is filled during this file's dynamic initialisation, and Register() must not run from
// another file's static initialiser before that.
const ClassRow kClasses[] = {
    {&REQUEST::staticType(), "Mesaj", "REQUEST", false, false, false},
    {&REQUEST_HEADERType::staticType(), "Mesaj", "REQUEST_HEADERType", false, false, false},
    {&CHANGE_INFOType::staticType(), "Ortak", "CHANGE_INFOType", false, false, false},
    {&ATTRIBUTESTYPE::staticType(), "Ortak", "ATTRIBUTESTYPE", false, false, false},
    {&REQUEST_RETURNType::staticType(), "Mesaj", "REQUEST_RETURNType", false, false, false},
    {&RequestFault::staticType(), "Mesaj", "RequestFault", false, false, true},
    {&REQUEST_ERRORType::staticType(), "Mesaj", "REQUEST_ERRORType", false, false, false},
    {&SENDER::staticType(), "Mesaj", "SENDER", false, false, false},
    {&RECEIVER::staticType(), "Mesaj", "RECEIVER", false, false, false},
    {&SENDER2::staticType(), "Mesaj", "SENDER", false, false, false},
    {&RECEIVER2::staticType(), "Mesaj", "RECEIVER", false, false, false},
    {&base64Binary::staticType(), "xmime", "base64Binary", false, false, false},
    {&USERCONTENT::staticType(), "Mesaj", "USERCONTENT", false, false, false},
    {&AmountType::staticType(), "udt2", "AmountType", false, false, false},
    {&GIBUSER::staticType(), "Mesaj", "GIBUSER", false, false, false},
    {&USER::staticType(), "Mesaj", "USER", false, false, false},
    {&MM::staticType(), "Mesaj", "MM", false, false, false},
    {&HEADER::staticType(), "Mesaj", "HEADER", false, false, false},
    {&STATUS::staticType(), "Mesaj", "STATUS", false, false, false},
    {&SEARCH_KEY::staticType(), "Mesaj", "SEARCH_KEY", false, false, false},
    {&MARK::staticType(), "Mesaj", "MARK", false, false, false},
    {&ARCHIVE::staticType(), "Mesaj", "ARCHIVE", false, false, false},
    {&MMSERIALLIST::staticType(), "Mesaj", "MMSERIALLIST", false, false, false},
    {&Items::staticType(), "Mesaj", "Items", false, false, false},
    {&LoginRequest::staticType(), "Mesaj", "LoginRequest", true, false, false},
    {&LoginRequest2::staticType(), "Mesaj", "LoginRequest", false, false, false},
    {&LoginResponse::staticType(), "Mesaj", "LoginResponse", true, false, false},
    {&LoginResponse2::staticType(), "Mesaj", "LoginResponse", false, false, false},
    {&LogoutRequest::staticType(), "Mesaj", "LogoutRequest", true, false, false},
    {&LogoutRequest2::staticType(), "Mesaj", "LogoutRequest", false, false, false},
    {&LogoutResponse::staticType(), "Mesaj", "LogoutResponse", true, false, false},
    {&LogoutResponse2::staticType(), "Mesaj", "LogoutResponse", false, false, false},
    {&LoadMMRequest::staticType(), "Mesaj", "LoadMMRequest", true, false, false},
    {&LoadMMRequest2::staticType(), "Mesaj", "LoadMMRequest", false, false, false},
    {&LoadMMResponse::staticType(), "Mesaj", "LoadMMResponse", true, false, false},
    {&LoadMMResponse2::staticType(), "Mesaj", "LoadMMResponse", false, false, false},
    {&SendMMRequest::staticType(), "Mesaj", "SendMMRequest", true, false, false},
    {&SendMMRequest2::staticType(), "Mesaj", "SendMMRequest", false, false, false},
    {&SendMMResponse::staticType(), "Mesaj", "SendMMResponse", true, false, false},
    {&SendMMResponse2::staticType(), "Mesaj", "SendMMResponse", false, false, false},
    {&GetMMRequest::staticType(), "Mesaj", "GetMMRequest", true, false, false},
    {&GetMMRequest2::staticType(), "Mesaj", "GetMMRequest", false, false, false},
    {&MarkMMRequest::staticType(), "Mesaj", "MarkMMRequest", true, false, false},
    {&MarkMMRequest2::staticType(), "Mesaj", "MarkMMRequest", false, false, false},
    {&MarkMMResponse::staticType(), "Mesaj", "MarkMMResponse", true, false, false},
    {&MarkMMResponse2::staticType(), "Mesaj", "MarkMMResponse", false, false, false},
    {&GetMMStatusRequest::staticType(), "Mesaj", "GetMMStatusRequest", true, false, false},
    {&GetMMStatusRequest2::staticType(), "Mesaj", "GetMMStatusRequest", false, false, false},
    {&GetMMStatusResponse::staticType(), "Mesaj", "GetMMStatusResponse", true, false, false},
    {&GetMMStatusResponse2::staticType(), "Mesaj", "GetMMStatusResponse", false, false, false},
    {&CancelMMRequest::staticType(), "Mesaj", "CancelMMRequest", true, false, false},
    {&CancelMMRequest2::staticType(), "Mesaj", "CancelMMRequest", false, false, false},
    {&CancelMMResponse::staticType(), "Mesaj", "CancelMMResponse", true, false, false},
    {&CancelMMResponse2::staticType(), "Mesaj", "CancelMMResponse", false, false, false},
    {&GetSessionInfoRequest::staticType(), "Mesaj", "GetSessionInfoRequest", true, false, false},
    {&GetSessionInfoRequest2::staticType(), "Mesaj", "GetSessionInfoRequest", false, false, false},
    {&GetSessionInfoResponse::staticType(), "Mesaj", "GetSessionInfoResponse", true, false, false},
    {&GetSessionInfoResponse2::staticType(), "Mesaj", "GetSessionInfoResponse", false, false, false},
    {&EmailMMRequest::staticType(), "Mesaj", "EmailMMRequest", true, false, false},
    {&EmailMMRequest2::staticType(), "Mesaj", "EmailMMRequest", false, false, false},
    {&EmailMMResponse::staticType(), "Mesaj", "EmailMMResponse", true, false, false},
    {&EmailMMResponse2::staticType(), "Mesaj", "EmailMMResponse", false, false, false},
    {&ArchiveMMRequest::staticType(), "Mesaj", "ArchiveMMRequest", true, false, false},
    {&ArchiveMMRequest2::staticType(), "Mesaj", "ArchiveMMRequest", false, false, false},
    {&ArchiveMMResponse::staticType(), "Mesaj", "ArchiveMMResponse", true, false, false},
    {&ArchiveMMResponse2::staticType(), "Mesaj", "ArchiveMMResponse", false, false, false},
    {&CheckCounterRequest::staticType(), "Mesaj", "CheckCounterRequest", true, false, false},
    {&CheckCounterRequest2::staticType(), "Mesaj", "CheckCounterRequest", false, false, false},
    {&CheckCounterResponse::staticType(), "Mesaj", "CheckCounterResponse", true, false, false},
    {&CheckCounterResponse2::staticType(), "Mesaj", "CheckCounterResponse", false, false, false},
    {&GetMMSerialRequest::staticType(), "Mesaj", "GetMMSerialRequest", true, false, false},
    {&GetMMSerialRequest2::staticType(), "Mesaj", "GetMMSerialRequest", false, false, false},
    {&GetMMSerialResponse::staticType(), "Mesaj", "GetMMSerialResponse", true, false, false},
    {&GetMMSerialResponse2::staticType(), "Mesaj", "GetMMSerialResponse", false, false, false},
    {&CheckUserRequest::staticType(), "Mesaj", "CheckUserRequest", true, false, false},
    {&CheckUserRequest2::staticType(), "Mesaj", "CheckUserRequest", false, false, false},
};
// Gives the XML name for members whose C++ name ends in an underscore; for example TO_ in
// SEARCH_KEY becomes TO. The middle string must repeat the text passed to m() for that type, and
// the type must be the one that lists the member.
const NameRow kMemberNames[] = {
    {&ATTRIBUTESTYPE::staticType(), "NAME_", "NAME"},
    {&HEADER::staticType(), "TO_", "TO"},
    {&SEARCH_KEY::staticType(), "TO_", "TO"},
    {&GIBUSER::staticType(), "TYPE_", "TYPE"},
    {&USERCONTENT::staticType(), "TYPE_", "TYPE"},
    {&GIBUSER::staticType(), "UNIT_", "UNIT"},
};
// Array types, which have no class row in kClasses. Each row gives a qualified name, the element's
// descriptor and kind, the role, the XML name and a flag. The string array has a null element
// descriptor because its entries are plain text and not records, so code that walks the table must
// allow for null there.
const ArrayRow kArrays[] = {
    {"EMustahsilServis_EDM.ArrayOfMM", &MM::staticType(), ::soap::Type::Record, "Mesaj", "ArrayOfMM", true},
    {"EMustahsilServis_EDM.ArrayOfGIBUSER", &USER::staticType(), ::soap::Type::Record, "Mesaj", "ArrayOfGIBUSER", true},
    {"EMustahsilServis_EDM.GetMMResponse", &MM::staticType(), ::soap::Type::Record, "Mesaj", "GetMMResponse", false},
    {"EMustahsilServis_EDM.CheckUserResponse", &USER::staticType(), ::soap::Type::Record, "Mesaj", "CheckUserResponse", false},
    {"EMustahsilServis_EDM.GetMMSerialResponseX", &Items::staticType(), ::soap::Type::Record, "Mesaj", "GetMMSerialResponseX", false},
    {"EMustahsilServis_EDM.Array_Of_ATTRIBUTESTYPE", &ATTRIBUTESTYPE::staticType(), ::soap::Type::Record, "Ortak", "Array_Of_ATTRIBUTESTYPE", false},
    {"EMustahsilServis_EDM.Array_Of_string", nullptr, ::soap::Type::String, "xsd", "Array_Of_string", false},
};

// One service operation as plain data. Names stay as character literals, so no QString has to be
// built during static initialisation; Register() converts them when it runs.
struct OperationRow {
    const char* name;
    // May be null, meaning that the operation has no action text of its own. Register() tests for
    // this before converting.
    const char* action;
    // Points to the function-local static of a staticType(), which lives until the program ends,
    // so the row owns nothing and nothing has to be freed.
    const ::soap::TypeInfo* request;
    const ::soap::TypeInfo* response;
};
// Has one row for each of the fourteen port methods. Request and response must be the types used
// in the method, including the ending 2 where it applies: GetMM and CheckUser pair a request
// ending in 2 with a response without it. An operation added to the port needs a row here too.
const OperationRow kOperations[] = {
    {"Login", nullptr, &LoginRequest2::staticType(), &LoginResponse2::staticType()},
    {"Logout", nullptr, &LogoutRequest2::staticType(), &LogoutResponse2::staticType()},
    {"LoadMM", nullptr, &LoadMMRequest2::staticType(), &LoadMMResponse2::staticType()},
    {"SendMM", nullptr, &SendMMRequest2::staticType(), &SendMMResponse2::staticType()},
    {"GetMM", nullptr, &GetMMRequest2::staticType(), &GetMMResponse::staticType()},
    {"MarkMM", nullptr, &MarkMMRequest2::staticType(), &MarkMMResponse2::staticType()},
    {"GetMMStatus", nullptr, &GetMMStatusRequest2::staticType(), &GetMMStatusResponse2::staticType()},
    {"CancelMM", nullptr, &CancelMMRequest2::staticType(), &CancelMMResponse2::staticType()},
    {"GetSessionInfo", nullptr, &GetSessionInfoRequest2::staticType(), &GetSessionInfoResponse2::staticType()},
    {"EmailMM", nullptr, &EmailMMRequest2::staticType(), &EmailMMResponse2::staticType()},
    {"ArchiveMM", nullptr, &ArchiveMMRequest2::staticType(), &ArchiveMMResponse2::staticType()},
    {"CheckCounter", nullptr, &CheckCounterRequest2::staticType(), &CheckCounterResponse2::staticType()},
    {"GetMMSerial", nullptr, &GetMMSerialRequest2::staticType(), &GetMMSerialResponse2::staticType()},
    {"CheckUser", nullptr, &CheckUserRequest2::staticType(), &CheckUserResponse::staticType()},
};

// Registers the text forms of the enums. Each list holds strings without the enumerators they
// stand for, so their order is the only visible link to the enum: keep it in step with the
// declaration, and do not sort or insert entries on one side alone.
void registerEnums(::soap::Registry& reg) {
    reg.registerEnum<USERTYPE>(QStringLiteral("EMustahsilServis_EDM.USERTYPE"), {"USER", "ARCHIVE", "EARCHIVE"});
    reg.registerEnum<SIGNTYPE>(QStringLiteral("EMustahsilServis_EDM.SIGNTYPE"), {"HSM_CUSTOMER", "HSM_ENTEGRATOR", "HSM_CLIENT_SIGNED", "TOKEN_CUSTOMER", "TOKEN_ENTEGRATOR"});
    reg.registerEnum<USERCONTENTTYPE>(QStringLiteral("EMustahsilServis_EDM.USERCONTENTTYPE"), {"PROCESSUSER", "CANCELUSER"});
    // ALL is here a choice of format beside PDF, XML and HTML. The currency list below also
    // contains ALL, but each enum is registered under its own qualified name, so the two do not
    // mix.
    reg.registerEnum<CONTENT_TYPE>(QStringLiteral("EMustahsilServis_EDM.CONTENT_TYPE"), {"PDF", "XML", "HTML", "ALL"});
    // ISO 4217 style currency codes, where ALL is the Albanian lek. The list keeps codes that are
    // no longer current, such as TRL and EEK. Dropping one would move the position of all later
    // entries.
    reg.registerEnum<CurrencyCodeContentType>(QStringLiteral("EMustahsilServis_EDM.CurrencyCodeContentType"), {"AED", "AFN", "ALL", "AMD", "ANG", "AOA", "ARS", "AUD", "AWG", "AZM", "BAM", "BBD", "BDT", "BGN", "BHD", "BIF", "BMD", "BND", "BOB", "BRL", "BSD", "BTN", "BWP", "BYR", "BZD", "CAD", "CDF", "CHF", "CLP", "CNY", "COP", "CRC", "CUP", "CVE", "CYP", "CZK", "DJF", "DKK", "DOP", "DZD", "EEK", "EGP", "ERN", "ETB", "EUR", "FJD", "FKP", "GBP", "GEL", "GHC", "GIP", "GMD", "GNF", "GTQ", "GYD", "HKD", "HNL", "HRK", "HTG", "HUF", "IDR", "ILS", "INR", "IQD", "IRR", "ISK", "JMD", "JOD", "JPY", "KES", "KGS", "KHR", "KMF", "KPW", "KRW", "KWD", "KYD", "KZT", "LAK", "LBP", "LKR", "LRD", "LSL", "LTL", "LVL", "LYD", "MAD", "MDL", "MGF", "MKD", "MMK", "MNT", "MOP", "MRO", "MTL", "MUR", "MVR", "MWK", "MXN", "MYR", "MZM", "NAD", "NGN", "NIO", "NOK", "NPR", "NZD", "OMR", "PAB", "PEN", "PGK", "PHP", "PKR", "PLN", "PYG", "QAR", "ROL", "RUB", "RWF", "SAR", "SBD", "SCR", "SDD", "SEK", "SGD", "SHP", "SIT", "SKK", "SLL", "SOS", "SRG", "STD", "SVC", "SYP", "SZL", "THB", "TJS", "TMM", "TND", "TOP", "TRL", "TRY_", "TTD", "TWD", "TZS", "UAH", "UGX", "USD", "USS", "UYU", "UZS", "VEB", "VND", "VUV", "WST", "XAF", "XAG", "XAU", "XCD", "XDR", "XOF", "XPD", "XPF", "XPT", "YER", "YUM", "ZAR", "ZMK", "ZWD"});
}

} // namespace

// Publishes the port, enums, classes, arrays and fault of this service to the registry. It can be
// called from several places without harm, as the work is done once per process.
void Register() {
    static std::once_flag once;
    // call_once makes simultaneous callers wait until the first has finished, so none returns with
    // the registry half filled. If the lambda throws, the flag stays unset and a later call runs
    // it again from the top, including steps that had already succeeded. The lambda must not call
    // Register() itself.
    std::call_once(once, [] {
        ::soap::Registry& reg = ::soap::Registry::instance();
        // Namespaces go in first because the port, the class rows and the fault added below refer
        // to their namespace by role, such as Mesaj.
        edmkayit::RegisterNamespaces(reg);
        ::soap::Port p;
        p.name = QStringLiteral("EMMEDMPort");
        p.nsRole = edmkayit::Role("Mesaj");
        // A template for the action of operations that set none of their own. With the operation
        // name put in place of the marker, Login gives LoginRequest.
        p.actionPattern = QStringLiteral("%operationName%Request");
        for (const OperationRow& row : kOperations) {
            ::soap::Operation o;
            o.name = QString::fromLatin1(row.name);
            // In the present table action is null in every row, so this branch is not taken and
            // o.action keeps its default, leaving actionPattern as the only action text set. A row
            // with its own text would fill o.action.
            if (row.action) o.action = QString::fromLatin1(row.action);
            // Each operation has exactly one parameter, the whole request message, placed in the
            // SOAP body. Its name is left empty because the request type, and not a parameter
            // name, identifies it.
            o.params = {{"", ::soap::ParamKind::Body, row.request}};
            o.response = row.response;
            // Every operation gets the same single fault type. An operation with a different fault
            // would need a further column in OperationRow.
            o.faults = {&RequestFault::staticType()};
            // Copies the finished operation into the port. o is created anew on each pass, so an
            // action set for one row cannot carry over to the next.
            p.operations.push_back(o);
        }
        // Comes after the loop so that the registry receives a port with its full list of
        // operations.
        reg.registerPort(p);
        registerEnums(reg);
        // Passes the three tables together, since they describe the same types: kClasses and
        // kArrays name them, and kMemberNames adjusts single members of types that also have a
        // kClasses row.
        edmkayit::RegisterTables(reg, kClasses, kMemberNames, kArrays);
        // RequestFault already has a class row; this adds it as a fault, with the C++ type given
        // as the template argument. Role and name repeat those of the class row and must be
        // changed along with it.
        reg.registerFault<RequestFault>(edmkayit::Role("Mesaj"), "RequestFault");
    });
}

} // namespace EMustahsilServis_EDM
