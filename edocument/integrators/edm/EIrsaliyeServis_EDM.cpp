/*
 * Describes the message types of a SOAP despatch service to the ::soap runtime and offers a C++
 * method for each service operation. Each message class has a staticType() that builds one shared
 * description from member pointers, names and flags, chained to a parent description. Tables
 * further down pair these descriptions with XML names, namespace roles, arrays and operations, and
 * Register() loads them into the ::soap registry once per process. The EIrsaliyeEDMPort methods
 * hand an operation name and a request to Rio_ and return the typed response. Operation names and
 * types stand both in those methods and in the operation table, so the two have to change
 * together.
 */
#include "edocument/integrators/edm/EIrsaliyeServis_EDM.h"

namespace EIrsaliyeServis_EDM {

// Constructor and destructor are defaulted here instead of in the class body, so their code is
// generated in this file. The language then allows the class to own members through smart pointers
// to types that are only forward-declared at that point in the header. Moving the defaults into
// the class would give up that freedom.
REQUEST::REQUEST() = default;
REQUEST::~REQUEST() = default;
// Hands out a reference to one object per type for the whole run. The tables near the end store
// the address of this object to stand for the type, so the function has to keep returning the same
// object and not a copy or a temporary.
const ::soap::TypeInfo& REQUEST::staticType() {
    // A function-local static is initialised on the first call, and concurrent first callers wait
    // until that is done. The lambda lets the several statements that fill the vector form one
    // initialiser, and later calls skip it. Should it throw, the static counts as uninitialised
    // and the next call starts over.
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        // Sizes the buffer for the members that follow and nothing more. If a member is added and
        // this number is left alone, the vector reallocates and the result is the same. Classes
        // without members of their own leave the call out.
        v.reserve(1);
        // The compiler checks the member pointer but not the text beside it, so a typing error in
        // the name still compiles and describes the member under a wrong name. The last argument
        // is a set of flags, and 0 means that none of Required, Nillable, Repeated or Wrapped is
        // set.
        v.push_back(::soap::m(&REQUEST::REQUEST_HEADER, "REQUEST_HEADER", 0));
        // The parent goes in as a pointer to its description, here the runtime's own root. The
        // string is the C++ class name, while the XML name comes from the kClasses row of the
        // type. The vector is moved because nothing reads it afterwards.
        return ::soap::describe<REQUEST>("REQUEST", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
REQUEST_HEADERType::REQUEST_HEADERType() = default;
REQUEST_HEADERType::~REQUEST_HEADERType() = default;
// No member of this header is flagged Required, not even SESSION_ID: twelve have no flag and
// ATTRIBUTES has only Repeated. The description will therefore not tell a caller that a field has
// been forgotten, and whoever fills the header has to know what a given operation needs.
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
        // Repeated marks a member that holds a list. The other list flag used in this file,
        // Wrapped, takes an additional item name, which Repeated does without.
        v.push_back(::soap::m(&REQUEST_HEADERType::ATTRIBUTES, "ATTRIBUTES", ::soap::Repeated));
        return ::soap::describe<REQUEST_HEADERType>("REQUEST_HEADERType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// The three members starting with C are Required and the three starting with U have no flag. A
// record that fills just the C group already satisfies the description, so a reader has to be
// ready for the U group to be absent.
const ::soap::TypeInfo& CHANGE_INFOType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(6);
        // The flags are bits joined with |, and these two do not contradict each other. In XML
        // Schema terms required means that the element has to be there, and nillable means that it
        // may be there without a value. A missing date can thus be expressed as a nil element.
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
// Together with CHANGE_INFOType this is one of two classes whose kClasses row uses the role Ortak
// in place of Mesaj. The array row for it uses Ortak as well, so the role has to be kept the same
// in both tables.
const ::soap::TypeInfo& ATTRIBUTESTYPE::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        // attribute() makes the member an XML attribute of the element instead of a child element.
        // NAME_ is the C++ spelling, and kMemberNames turns it into NAME. That row repeats the
        // text NAME_ as its key, so a renamed member has to be changed in both places.
        v.push_back(::soap::m(&ATTRIBUTESTYPE::NAME_, "NAME_", 0).attribute());
        return ::soap::describe<ATTRIBUTESTYPE>("ATTRIBUTESTYPE", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// INTL_TXN_ID and RETURN_CODE are Required, whereas CLIENT_TXN_ID and WARNINGS are not. Code that
// reads a reply can count on a return code by this description, but has to cope with a missing
// client id and an empty list of warnings.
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
// This type takes part in the registration in three ways: its kClasses row is the one with the
// last flag set, Register() lists it as the fault of each operation, and it goes through
// registerFault at the end. A renamed or replaced fault class has to be followed through all
// three.
const ::soap::TypeInfo& RequestFault::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(7);
        v.push_back(::soap::m(&RequestFault::INTL_TXN_ID, "INTL_TXN_ID", ::soap::Required));
        v.push_back(::soap::m(&RequestFault::CLIENT_TXN_ID, "CLIENT_TXN_ID", 0));
        v.push_back(::soap::m(&RequestFault::ERROR_CODE, "ERROR_CODE", ::soap::Required));
        // Both description texts lack the Required flag that ERROR_CODE has. A handler that shows
        // ERROR_SHORT_DES to a user therefore needs ERROR_CODE to fall back on.
        v.push_back(::soap::m(&RequestFault::ERROR_SHORT_DES, "ERROR_SHORT_DES", 0));
        v.push_back(::soap::m(&RequestFault::ERROR_LONG_DES, "ERROR_LONG_DES", 0));
        v.push_back(::soap::m(&RequestFault::STACKTRACE, "STACKTRACE", 0));
        v.push_back(::soap::m(&RequestFault::ERROR_ELEMENT_INDEX, "ERROR_ELEMENT_INDEX", 0));
        return ::soap::describe<RequestFault>("RequestFault", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Has the same seven names and flags as RequestFault, but is a class of its own with no shared
// parent below the root. Its kClasses row leaves the fault flag off and no operation lists it as a
// fault. A field added to one of the two does not appear in the other.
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
// Both members are attributes, so the element described here has no child elements. The lower-case
// spelling matters, because XML attribute names are case-sensitive and kMemberNames has no row
// that would rename them.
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
// Looks the same as SENDER member for member, yet has its own description object. Since types are
// told apart by the address of that object, one cannot stand in for the other in a table row.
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
// A C++ namespace cannot hold two classes of the same name, so this second SENDER carries a
// suffix. The suffix stays on the C++ side: the kClasses row pairs this type with the XML name
// SENDER.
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
// Two strings differ on purpose for this type: describe() gets RECEIVER2, the C++ name, and the
// kClasses row has RECEIVER, the XML name. Copying the suffix into the table would change the name
// registered for the element.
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
// Models an element with content of its own and a contentType attribute beside it. It is the one
// class registered under the role xmime, and it serves as parent for USERCONTENT and APPRESPONSE,
// so a change here reaches both.
const ::soap::TypeInfo& base64Binary::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        // text() ties the member to the character content of the element itself, not to a child
        // named Text. An element has one such content, so a class should have at most one member
        // marked this way, its parents included.
        v.push_back(::soap::m(&base64Binary::Text, "Text", 0).text());
        v.push_back(::soap::m(&base64Binary::contentType, "contentType", 0).attribute());
        return ::soap::describe<base64Binary>("base64Binary", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Lists just the four attributes that it adds. Text and contentType come in through the parent
// description, and repeating them here would describe them twice.
const ::soap::TypeInfo& USERCONTENT::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(4);
        v.push_back(::soap::m(&USERCONTENT::USERID, "USERID", 0).attribute());
        v.push_back(::soap::m(&USERCONTENT::USERTYPE, "USERTYPE", 0).attribute());
        v.push_back(::soap::m(&USERCONTENT::SIGNTYPE, "SIGNTYPE", 0).attribute());
        v.push_back(::soap::m(&USERCONTENT::TYPE_, "TYPE_", 0).attribute());
        // The parent is named from the global scope on. Inside a member function an unqualified
        // name is looked up among the class members first, and many classes here have members
        // named like types, so the full path keeps a member from hiding the type.
        return ::soap::describe<USERCONTENT>("USERCONTENT", &::EIrsaliyeServis_EDM::base64Binary::staticType(), std::move(v));
    }();
    return t;
}
// The empty vector means that nothing is added to base64Binary. The class exists to have an
// identity and an XML name of its own, which the array rows ArrayOfBase64Binary and
// PrepareDespatchResponseResponse use as their element type.
const ::soap::TypeInfo& APPRESPONSE::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<APPRESPONSE>("APPRESPONSE", &::EIrsaliyeServis_EDM::base64Binary::staticType(), std::move(v));
    }();
    return t;
}
// An amount is the text of the element and its currency is an attribute, for instance the text
// 12.50 with currencyID set to EUR. The attribute is Required and the text is not, so an amount
// should not be built without its currency. The kClasses row uses the role udt2, which no other
// class has.
const ::soap::TypeInfo& AmountType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&AmountType::Text, "Text", 0).text());
        v.push_back(::soap::m(&AmountType::currencyID, "currencyID", ::soap::Required).attribute());
        return ::soap::describe<AmountType>("AmountType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Parent of both Items and USER, which add no members, so a field added here shows up in the user
// list and in the user check alike. The renaming rows for TYPE_ and UNIT_ are keyed to this class
// and are not repeated for the two subclasses.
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
// Gives GIBUSER a second identity as the entry type of the user list, and the array row
// GetUserListResponseX points to it. GetUserListResponse also has a member called Items, so the
// bare name can mean the class or the member depending on the scope.
const ::soap::TypeInfo& Items::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<Items>("Items", &::EIrsaliyeServis_EDM::GIBUSER::staticType(), std::move(v));
    }();
    return t;
}
// Another member-free subclass of GIBUSER, used as the element type of ArrayOfGIBUSER and
// CheckUserResponse. Merging it with Items would save nothing, because the array rows refer to the
// two by separate addresses and XML names.
const ::soap::TypeInfo& USER::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<USER>("USER", &::EIrsaliyeServis_EDM::GIBUSER::staticType(), std::move(v));
    }();
    return t;
}
DESPATCH::DESPATCH() = default;
DESPATCH::~DESPATCH() = default;
// Identification travels in attributes, while HEADER and CONTENT are child elements.
// DESPATCH_STATUS has this description as its parent, so attributes and children changed here
// change for status replies too.
const ::soap::TypeInfo& DESPATCH::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(5);
        // TRXID is the one Required member. A despatch without UUID or ID still fits the
        // description, and so does one without HEADER or CONTENT, so each of those needs a check
        // before use.
        v.push_back(::soap::m(&DESPATCH::TRXID, "TRXID", ::soap::Required).attribute());
        v.push_back(::soap::m(&DESPATCH::UUID, "UUID", 0).attribute());
        v.push_back(::soap::m(&DESPATCH::ID, "ID", 0).attribute());
        v.push_back(::soap::m(&DESPATCH::HEADER, "HEADER", 0));
        v.push_back(::soap::m(&DESPATCH::CONTENT, "CONTENT", 0));
        return ::soap::describe<DESPATCH>("DESPATCH", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
HEADER::HEADER() = default;
HEADER::~HEADER() = default;
// Of the thirty members just five are Required: the four whose names end in Specified, and
// SUPPLIER_MOBILE. The rest have no flag, so the description lets a header arrive without sender,
// receiver or status.
const ::soap::TypeInfo& HEADER::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(30);
        v.push_back(::soap::m(&HEADER::SENDER, "SENDER", 0));
        v.push_back(::soap::m(&HEADER::RECEIVER, "RECEIVER", 0));
        v.push_back(::soap::m(&HEADER::SUPPLIER, "SUPPLIER", 0));
        v.push_back(::soap::m(&HEADER::CUSTOMER, "CUSTOMER", 0));
        v.push_back(::soap::m(&HEADER::ISSUE_DATE, "ISSUE_DATE", 0));
        // ISSUE_DATE itself is optional, but this companion is Required. GIB_STATUS_CODE, CDATE
        // and EARCHIVE have companions of the same kind. Each is an ordinary member with its own
        // entry, and nothing in this function links it to its value, so code that sets one has to
        // take care of the other.
        v.push_back(::soap::m(&HEADER::ISSUE_DATESpecified, "ISSUE_DATESpecified", ::soap::Required));
        v.push_back(::soap::m(&HEADER::DESPATCH_AMOUNT, "DESPATCH_AMOUNT", 0));
        v.push_back(::soap::m(&HEADER::FROM, "FROM", 0));
        v.push_back(::soap::m(&HEADER::TO_, "TO_", 0));
        v.push_back(::soap::m(&HEADER::PROFILEID, "PROFILEID", 0));
        v.push_back(::soap::m(&HEADER::STATUS, "STATUS", 0));
        v.push_back(::soap::m(&HEADER::STATUS_DESCRIPTION, "STATUS_DESCRIPTION", 0));
        v.push_back(::soap::m(&HEADER::GIB_STATUS_CODE, "GIB_STATUS_CODE", 0));
        v.push_back(::soap::m(&HEADER::GIB_STATUS_CODESpecified, "GIB_STATUS_CODESpecified", ::soap::Required));
        v.push_back(::soap::m(&HEADER::GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION", 0));
        v.push_back(::soap::m(&HEADER::RESPONSE_CODE, "RESPONSE_CODE", 0));
        v.push_back(::soap::m(&HEADER::RESPONSE_DESCRIPTION, "RESPONSE_DESCRIPTION", 0));
        v.push_back(::soap::m(&HEADER::FILENAME, "FILENAME", 0));
        v.push_back(::soap::m(&HEADER::HASH, "HASH", 0));
        v.push_back(::soap::m(&HEADER::CDATE, "CDATE", 0));
        v.push_back(::soap::m(&HEADER::CDATESpecified, "CDATESpecified", ::soap::Required));
        v.push_back(::soap::m(&HEADER::ENVELOPE_IDENTIFIER, "ENVELOPE_IDENTIFIER", 0));
        v.push_back(::soap::m(&HEADER::DESPATCHSERIAL_REQUESTED, "DESPATCHSERIAL_REQUESTED", 0));
        v.push_back(::soap::m(&HEADER::DESPATCH_TYPE, "DESPATCH_TYPE", 0));
        v.push_back(::soap::m(&HEADER::DESPATCH_SEND_TYPE, "DESPATCH_SEND_TYPE", 0));
        v.push_back(::soap::m(&HEADER::ERP_REFERENCE, "ERP_REFERENCE", 0));
        v.push_back(::soap::m(&HEADER::DIRECTION, "DIRECTION", 0));
        v.push_back(::soap::m(&HEADER::EARCHIVE, "EARCHIVE", 0));
        v.push_back(::soap::m(&HEADER::EARCHIVESpecified, "EARCHIVESpecified", ::soap::Required));
        // Being Required and Nillable, an unknown number is expressed as a nil element here,
        // unlike the plain members above, which can be left out altogether.
        v.push_back(::soap::m(&HEADER::SUPPLIER_MOBILE, "SUPPLIER_MOBILE", ::soap::Required | ::soap::Nillable));
        return ::soap::describe<HEADER>("HEADER", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// A status is described as a DESPATCH with nine more members, so the Required TRXID attribute
// applies to it as well. All nine names also occur in HEADER, but they are separate fields:
// reading STATUS on this object does not read the STATUS inside its HEADER. The Specified
// companions of HEADER have no counterpart here.
const ::soap::TypeInfo& DESPATCH_STATUS::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(9);
        v.push_back(::soap::m(&DESPATCH_STATUS::STATUS, "STATUS", 0));
        v.push_back(::soap::m(&DESPATCH_STATUS::STATUS_DESCRIPTION, "STATUS_DESCRIPTION", 0));
        v.push_back(::soap::m(&DESPATCH_STATUS::GIB_STATUS_CODE, "GIB_STATUS_CODE", 0));
        v.push_back(::soap::m(&DESPATCH_STATUS::GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION", 0));
        v.push_back(::soap::m(&DESPATCH_STATUS::RESPONSE_CODE, "RESPONSE_CODE", 0));
        v.push_back(::soap::m(&DESPATCH_STATUS::RESPONSE_DESCRIPTION, "RESPONSE_DESCRIPTION", 0));
        v.push_back(::soap::m(&DESPATCH_STATUS::CDATE, "CDATE", 0));
        v.push_back(::soap::m(&DESPATCH_STATUS::ENVELOPE_IDENTIFIER, "ENVELOPE_IDENTIFIER", 0));
        v.push_back(::soap::m(&DESPATCH_STATUS::DIRECTION, "DIRECTION", 0));
        return ::soap::describe<DESPATCH_STATUS>("DESPATCH_STATUS", &::EIrsaliyeServis_EDM::DESPATCH::staticType(), std::move(v));
    }();
    return t;
}
DESPATCHRESPONSE::DESPATCHRESPONSE() = default;
DESPATCHRESPONSE::~DESPATCHRESPONSE() = default;
// Repeats the five names, flags and attribute markers of DESPATCH without sharing a parent other
// than the root. Code written for one does not accept the other, and a change meant for both has
// to be made twice.
const ::soap::TypeInfo& DESPATCHRESPONSE::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(5);
        v.push_back(::soap::m(&DESPATCHRESPONSE::TRXID, "TRXID", ::soap::Required).attribute());
        v.push_back(::soap::m(&DESPATCHRESPONSE::UUID, "UUID", 0).attribute());
        v.push_back(::soap::m(&DESPATCHRESPONSE::ID, "ID", 0).attribute());
        v.push_back(::soap::m(&DESPATCHRESPONSE::HEADER, "HEADER", 0));
        v.push_back(::soap::m(&DESPATCHRESPONSE::CONTENT, "CONTENT", 0));
        return ::soap::describe<DESPATCHRESPONSE>("DESPATCHRESPONSE", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Registered under the XML name HEADER, like the larger class of that name. Its thirteen members
// are a subset of those in HEADER, and none has a flag, so even an empty object fits.
// GIB_STATUS_CODE and CDATE come without a Specified companion here.
const ::soap::TypeInfo& HEADER2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(13);
        v.push_back(::soap::m(&HEADER2::SENDER, "SENDER", 0));
        v.push_back(::soap::m(&HEADER2::RECEIVER, "RECEIVER", 0));
        v.push_back(::soap::m(&HEADER2::SUPPLIER, "SUPPLIER", 0));
        v.push_back(::soap::m(&HEADER2::CUSTOMER, "CUSTOMER", 0));
        v.push_back(::soap::m(&HEADER2::ISSUE_DATE, "ISSUE_DATE", 0));
        v.push_back(::soap::m(&HEADER2::FROM, "FROM", 0));
        v.push_back(::soap::m(&HEADER2::TO_, "TO_", 0));
        v.push_back(::soap::m(&HEADER2::GIB_STATUS_CODE, "GIB_STATUS_CODE", 0));
        v.push_back(::soap::m(&HEADER2::GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION", 0));
        v.push_back(::soap::m(&HEADER2::CDATE, "CDATE", 0));
        v.push_back(::soap::m(&HEADER2::ENVELOPE_IDENTIFIER, "ENVELOPE_IDENTIFIER", 0));
        v.push_back(::soap::m(&HEADER2::ERP_REFERENCE, "ERP_REFERENCE", 0));
        v.push_back(::soap::m(&HEADER2::DIRECTION, "DIRECTION", 0));
        return ::soap::describe<HEADER2>("HEADER2", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
DESPATCHUBLRESPONSE::DESPATCHUBLRESPONSE() = default;
DESPATCHUBLRESPONSE::~DESPATCHUBLRESPONSE() = default;
// One of two ways to express an answer to a despatch: this one wraps finished CONTENT next to the
// UUID and goes into SendDespatchResponseRequest. DESPATCHLINERESPONSE is the other and spells the
// answer out line by line.
const ::soap::TypeInfo& DESPATCHUBLRESPONSE::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&DESPATCHUBLRESPONSE::UUID, "UUID", 0).attribute());
        v.push_back(::soap::m(&DESPATCHUBLRESPONSE::CONTENT, "CONTENT", 0));
        return ::soap::describe<DESPATCHUBLRESPONSE>("DESPATCHUBLRESPONSE", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
DESPATCHLINERESPONSE::DESPATCHLINERESPONSE() = default;
DESPATCHLINERESPONSE::~DESPATCHLINERESPONSE() = default;
// Carries an answer as data instead of finished content, and
// SendDespatchResponseWithServerSignRequest holds a list of these.
const ::soap::TypeInfo& DESPATCHLINERESPONSE::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        // UUID is a child element in this class, whereas DESPATCH, DESPATCHRESPONSE and
        // DESPATCHUBLRESPONSE have it as an attribute. Adding attribute() here for the sake of
        // uniformity would change the XML.
        v.push_back(::soap::m(&DESPATCHLINERESPONSE::UUID, "UUID", 0));
        v.push_back(::soap::m(&DESPATCHLINERESPONSE::STATUS, "STATUS", 0));
        // The row Array_Of_DESPATCHRESPONSELINE in kArrays describes a list of such lines.
        // Required is not set, so an answer with a STATUS and no lines fits the description.
        v.push_back(::soap::m(&DESPATCHLINERESPONSE::RESPONSELINES, "RESPONSELINES", ::soap::Repeated));
        return ::soap::describe<DESPATCHLINERESPONSE>("DESPATCHLINERESPONSE", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// The five quantities are Required and the identifying and descriptive members are not. A quantity
// of zero has to be stated rather than left out: a line accepted in full still carries
// REJECTEDQUANTITY with 0. Nothing here checks that the accepted and rejected amounts add up to
// QUANTITY.
const ::soap::TypeInfo& DESPATCHRESPONSELINE::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(11);
        v.push_back(::soap::m(&DESPATCHRESPONSELINE::LINENUMBER, "LINENUMBER", 0));
        v.push_back(::soap::m(&DESPATCHRESPONSELINE::ORDERLINEID, "ORDERLINEID", 0));
        v.push_back(::soap::m(&DESPATCHRESPONSELINE::DESPATCHLINEID, "DESPATCHLINEID", 0));
        v.push_back(::soap::m(&DESPATCHRESPONSELINE::PRODUCTDESC, "PRODUCTDESC", 0));
        v.push_back(::soap::m(&DESPATCHRESPONSELINE::QUANTITY, "QUANTITY", ::soap::Required));
        v.push_back(::soap::m(&DESPATCHRESPONSELINE::MEASUREUNITCODE, "MEASUREUNITCODE", 0));
        v.push_back(::soap::m(&DESPATCHRESPONSELINE::ACCEPTEDQUANTITY, "ACCEPTEDQUANTITY", ::soap::Required));
        v.push_back(::soap::m(&DESPATCHRESPONSELINE::REJECTEDQUANTITY, "REJECTEDQUANTITY", ::soap::Required));
        v.push_back(::soap::m(&DESPATCHRESPONSELINE::REJECTREASON, "REJECTREASON", 0));
        v.push_back(::soap::m(&DESPATCHRESPONSELINE::OVERSUPPLYQUANTITY, "OVERSUPPLYQUANTITY", ::soap::Required));
        v.push_back(::soap::m(&DESPATCHRESPONSELINE::SHORTQUANTITY, "SHORTQUANTITY", ::soap::Required));
        return ::soap::describe<DESPATCHRESPONSELINE>("DESPATCHRESPONSELINE", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// All sixteen criteria are without flags, so a key with nothing filled in is acceptable to the
// description. Narrowing the search, or setting LIMIT to bound the result, is left to the caller.
const ::soap::TypeInfo& DESPATCH_SEARCH_KEY::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(16);
        v.push_back(::soap::m(&DESPATCH_SEARCH_KEY::LIMIT, "LIMIT", 0));
        v.push_back(::soap::m(&DESPATCH_SEARCH_KEY::ID, "ID", 0));
        v.push_back(::soap::m(&DESPATCH_SEARCH_KEY::UUID, "UUID", 0));
        v.push_back(::soap::m(&DESPATCH_SEARCH_KEY::FROM, "FROM", 0));
        v.push_back(::soap::m(&DESPATCH_SEARCH_KEY::TO_, "TO_", 0));
        v.push_back(::soap::m(&DESPATCH_SEARCH_KEY::START_DATE, "START_DATE", 0));
        v.push_back(::soap::m(&DESPATCH_SEARCH_KEY::END_DATE, "END_DATE", 0));
        v.push_back(::soap::m(&DESPATCH_SEARCH_KEY::READ_INCLUDED, "READ_INCLUDED", 0));
        v.push_back(::soap::m(&DESPATCH_SEARCH_KEY::DIRECTION, "DIRECTION", 0));
        v.push_back(::soap::m(&DESPATCH_SEARCH_KEY::SENDER, "SENDER", 0));
        v.push_back(::soap::m(&DESPATCH_SEARCH_KEY::RECEIVER, "RECEIVER", 0));
        // A second pair of dates next to START_DATE and END_DATE. Each end is its own optional
        // member, so a range that is open on one side can be expressed by filling just the other.
        v.push_back(::soap::m(&DESPATCH_SEARCH_KEY::CR_START_DATE, "CR_START_DATE", 0));
        v.push_back(::soap::m(&DESPATCH_SEARCH_KEY::CR_END_DATE, "CR_END_DATE", 0));
        v.push_back(::soap::m(&DESPATCH_SEARCH_KEY::CONNECTORSTATUSDESCRIPTION, "CONNECTORSTATUSDESCRIPTION", 0));
        v.push_back(::soap::m(&DESPATCH_SEARCH_KEY::ISARCHIVED, "ISARCHIVED", 0));
        v.push_back(::soap::m(&DESPATCH_SEARCH_KEY::ERP_REFERENCE, "ERP_REFERENCE", 0));
        return ::soap::describe<DESPATCH_SEARCH_KEY>("DESPATCH_SEARCH_KEY", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Starts with the same thirteen criteria as DESPATCH_SEARCH_KEY and also has ISARCHIVED, but the
// remaining ones differ: this key has ENVELOPESTATUS and the two DESPATCH_ members, the other has
// CONNECTORSTATUSDESCRIPTION and ERP_REFERENCE. The classes are unrelated, so a shared criterion
// has to be added to both.
const ::soap::TypeInfo& DESPATCHRESPONSE_SEARCH_KEY::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(17);
        v.push_back(::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::LIMIT, "LIMIT", 0));
        v.push_back(::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::ID, "ID", 0));
        v.push_back(::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::UUID, "UUID", 0));
        v.push_back(::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::FROM, "FROM", 0));
        v.push_back(::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::TO_, "TO_", 0));
        v.push_back(::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::START_DATE, "START_DATE", 0));
        v.push_back(::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::END_DATE, "END_DATE", 0));
        v.push_back(::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::READ_INCLUDED, "READ_INCLUDED", 0));
        v.push_back(::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::DIRECTION, "DIRECTION", 0));
        v.push_back(::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::SENDER, "SENDER", 0));
        v.push_back(::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::RECEIVER, "RECEIVER", 0));
        v.push_back(::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::CR_START_DATE, "CR_START_DATE", 0));
        v.push_back(::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::CR_END_DATE, "CR_END_DATE", 0));
        v.push_back(::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::ENVELOPESTATUS, "ENVELOPESTATUS", 0));
        v.push_back(::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::ISARCHIVED, "ISARCHIVED", 0));
        // DESPATCH_ID and DESPATCH_UUID exist beside the ID and UUID listed earlier in this key.
        // They are separate criteria, and filling the wrong pair compiles without complaint.
        v.push_back(::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::DESPATCH_ID, "DESPATCH_ID", 0));
        v.push_back(::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::DESPATCH_UUID, "DESPATCH_UUID", 0));
        return ::soap::describe<DESPATCHRESPONSE_SEARCH_KEY>("DESPATCHRESPONSE_SEARCH_KEY", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// YEAR is the sole Required criterion, so a search has to settle on a year, while the serial code
// and the send type may stay open.
const ::soap::TypeInfo& DESPATCHSERIAL_SEARCH_KEY::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&DESPATCHSERIAL_SEARCH_KEY::DESPATCHSERIALCODE, "DESPATCHSERIALCODE", 0));
        v.push_back(::soap::m(&DESPATCHSERIAL_SEARCH_KEY::DESPATCHSENDTYPE, "DESPATCHSENDTYPE", 0));
        v.push_back(::soap::m(&DESPATCHSERIAL_SEARCH_KEY::YEAR, "YEAR", ::soap::Required));
        return ::soap::describe<DESPATCHSERIAL_SEARCH_KEY>("DESPATCHSERIAL_SEARCH_KEY", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
DESPATCHNEWMODEL::DESPATCHNEWMODEL() = default;
DESPATCHNEWMODEL::~DESPATCHNEWMODEL() = default;
// Consists of a header, a list of lines and a total, under the same three member names as
// DESPATCHMODEL further down. The two are registered under different XML names and neither derives
// from the other.
const ::soap::TypeInfo& DESPATCHNEWMODEL::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&DESPATCHNEWMODEL::DESPATCHHEADER, "DESPATCHHEADER", 0));
        // Repeated stands on the lines alone: one header and one total belong to many lines. The
        // list is not Required, so a model without lines is not caught by the description.
        v.push_back(::soap::m(&DESPATCHNEWMODEL::DESPATCHLINE, "DESPATCHLINE", ::soap::Repeated));
        v.push_back(::soap::m(&DESPATCHNEWMODEL::DESPATCHTOTAL, "DESPATCHTOTAL", 0));
        return ::soap::describe<DESPATCHNEWMODEL>("DESPATCHNEWMODEL", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
DESPATCHHEADER::DESPATCHHEADER() = default;
DESPATCHHEADER::~DESPATCHHEADER() = default;
// ISSUEDATE is the single Required member. The nested parties, driver and delivery have no flag,
// so each may be missing and needs a check before its fields are read.
const ::soap::TypeInfo& DESPATCHHEADER::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(10);
        v.push_back(::soap::m(&DESPATCHHEADER::ID, "ID", 0));
        v.push_back(::soap::m(&DESPATCHHEADER::UUID, "UUID", 0));
        // The date may be nil but not absent, and the time of issue is a separate optional member.
        // A date can thus be given without a time, and code that needs one moment has to combine
        // the two itself.
        v.push_back(::soap::m(&DESPATCHHEADER::ISSUEDATE, "ISSUEDATE", ::soap::Required | ::soap::Nillable));
        v.push_back(::soap::m(&DESPATCHHEADER::ISSUETIME, "ISSUETIME", 0));
        v.push_back(::soap::m(&DESPATCHHEADER::NOTE, "NOTE", 0));
        v.push_back(::soap::m(&DESPATCHHEADER::CURRENCY, "CURRENCY", 0));
        v.push_back(::soap::m(&DESPATCHHEADER::CUSTOMERPARTY, "CUSTOMERPARTY", 0));
        v.push_back(::soap::m(&DESPATCHHEADER::DRIVER, "DRIVER", 0));
        v.push_back(::soap::m(&DESPATCHHEADER::DELIVERY, "DELIVERY", 0));
        v.push_back(::soap::m(&DESPATCHHEADER::CARRIERPARTY, "CARRIERPARTY", 0));
        return ::soap::describe<DESPATCHHEADER>("DESPATCHHEADER", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// None of the seven fields is Required. NAME_ is the only one with a row in kMemberNames, so the
// others, ADRESS included, have no XML name other than the text given here.
const ::soap::TypeInfo& CUSTOMERPARTY::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(7);
        v.push_back(::soap::m(&CUSTOMERPARTY::VKN, "VKN", 0));
        v.push_back(::soap::m(&CUSTOMERPARTY::PK, "PK", 0));
        v.push_back(::soap::m(&CUSTOMERPARTY::CITY, "CITY", 0));
        v.push_back(::soap::m(&CUSTOMERPARTY::COUNTY, "COUNTY", 0));
        v.push_back(::soap::m(&CUSTOMERPARTY::ADRESS, "ADRESS", 0));
        v.push_back(::soap::m(&CUSTOMERPARTY::NAME_, "NAME_", 0));
        v.push_back(::soap::m(&CUSTOMERPARTY::TAXOFFICE, "TAXOFFICE", 0));
        return ::soap::describe<CUSTOMERPARTY>("CUSTOMERPARTY", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// FAMILYNAME and FIRSTNAME have no trailing underscore and so need no renaming row. PLATENUMBER
// also exists in CARRIERPARTY, and nothing here keeps the two values in step.
const ::soap::TypeInfo& DRIVER::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(4);
        v.push_back(::soap::m(&DRIVER::FAMILYNAME, "FAMILYNAME", 0));
        v.push_back(::soap::m(&DRIVER::FIRSTNAME, "FIRSTNAME", 0));
        v.push_back(::soap::m(&DRIVER::TCKN, "TCKN", 0));
        v.push_back(::soap::m(&DRIVER::PLATENUMBER, "PLATENUMBER", 0));
        return ::soap::describe<DRIVER>("DRIVER", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// SHIPDATE is the one field that has to be present, possibly as nil, while the address parts are
// optional. A delivery without an address therefore still fits the description.
const ::soap::TypeInfo& DELIVERY::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(5);
        v.push_back(::soap::m(&DELIVERY::CITY, "CITY", 0));
        v.push_back(::soap::m(&DELIVERY::COUNTY, "COUNTY", 0));
        v.push_back(::soap::m(&DELIVERY::ADRESS, "ADRESS", 0));
        v.push_back(::soap::m(&DELIVERY::POSTALCODE, "POSTALCODE", 0));
        v.push_back(::soap::m(&DELIVERY::SHIPDATE, "SHIPDATE", ::soap::Required | ::soap::Nillable));
        return ::soap::describe<DELIVERY>("DELIVERY", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// All three members are optional. NAME_ becomes NAME through the kMemberNames row for this class,
// which does not cover the separate class CARRIERPARTY2.
const ::soap::TypeInfo& CARRIERPARTY::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&CARRIERPARTY::NAME_, "NAME_", 0));
        v.push_back(::soap::m(&CARRIERPARTY::VKN, "VKN", 0));
        v.push_back(::soap::m(&CARRIERPARTY::PLATENUMBER, "PLATENUMBER", 0));
        return ::soap::describe<CARRIERPARTY>("CARRIERPARTY", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// QUANTITY, PRICE and PERCENT are Required, the naming fields are not. A free item still needs
// PRICE with 0, and a line without a NAME_ is not rejected by the description.
const ::soap::TypeInfo& DESPATCHLINE::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(6);
        v.push_back(::soap::m(&DESPATCHLINE::QUANTITY, "QUANTITY", ::soap::Required));
        v.push_back(::soap::m(&DESPATCHLINE::PRICE, "PRICE", ::soap::Required));
        v.push_back(::soap::m(&DESPATCHLINE::PERCENT, "PERCENT", ::soap::Required));
        v.push_back(::soap::m(&DESPATCHLINE::NAME_, "NAME_", 0));
        v.push_back(::soap::m(&DESPATCHLINE::UNITCODE, "UNITCODE", 0));
        v.push_back(::soap::m(&DESPATCHLINE::SELLERSITEMIDENTIFICATION, "SELLERSITEMIDENTIFICATION", 0));
        return ::soap::describe<DESPATCHLINE>("DESPATCHLINE", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// The total is a stored value and not derived from the lines: no code in this file adds up the
// DESPATCHLINE entries. Whoever builds the model has to compute TOTAL and keep it in line with
// them.
const ::soap::TypeInfo& DESPATCHTOTAL::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&DESPATCHTOTAL::TOTAL, "TOTAL", ::soap::Required));
        return ::soap::describe<DESPATCHTOTAL>("DESPATCHTOTAL", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
DESPATCHMODEL::DESPATCHMODEL() = default;
DESPATCHMODEL::~DESPATCHMODEL() = default;
// Same three names and flags as DESPATCHNEWMODEL, registered as DESPATCHMODEL. The suffixed
// classes that follow exist beside the plain ones under the same XML names, so check which variant
// a member has before assigning to it.
const ::soap::TypeInfo& DESPATCHMODEL::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&DESPATCHMODEL::DESPATCHHEADER, "DESPATCHHEADER", 0));
        v.push_back(::soap::m(&DESPATCHMODEL::DESPATCHLINE, "DESPATCHLINE", ::soap::Repeated));
        v.push_back(::soap::m(&DESPATCHMODEL::DESPATCHTOTAL, "DESPATCHTOTAL", 0));
        return ::soap::describe<DESPATCHMODEL>("DESPATCHMODEL", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
DESPATCHHEADER2::DESPATCHHEADER2() = default;
DESPATCHHEADER2::~DESPATCHHEADER2() = default;
// Contains the ten members of DESPATCHHEADER plus BUYERPARTY and SELLERPARTY, which makes twelve.
// It does not derive from the shorter header, so a field meant for both has to be added to each.
const ::soap::TypeInfo& DESPATCHHEADER2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(12);
        v.push_back(::soap::m(&DESPATCHHEADER2::ID, "ID", 0));
        v.push_back(::soap::m(&DESPATCHHEADER2::UUID, "UUID", 0));
        v.push_back(::soap::m(&DESPATCHHEADER2::ISSUEDATE, "ISSUEDATE", ::soap::Required | ::soap::Nillable));
        v.push_back(::soap::m(&DESPATCHHEADER2::ISSUETIME, "ISSUETIME", 0));
        v.push_back(::soap::m(&DESPATCHHEADER2::NOTE, "NOTE", 0));
        v.push_back(::soap::m(&DESPATCHHEADER2::CURRENCY, "CURRENCY", 0));
        v.push_back(::soap::m(&DESPATCHHEADER2::CUSTOMERPARTY, "CUSTOMERPARTY", 0));
        v.push_back(::soap::m(&DESPATCHHEADER2::DRIVER, "DRIVER", 0));
        // Sits between DRIVER and DELIVERY, not at the end where a later addition would be
        // easiest. The order of these calls is the order in the vector and the only record of
        // member order here, and an XML Schema sequence fixes the order of its elements, so new
        // members belong at their place in the schema.
        v.push_back(::soap::m(&DESPATCHHEADER2::BUYERPARTY, "BUYERPARTY", 0));
        v.push_back(::soap::m(&DESPATCHHEADER2::DELIVERY, "DELIVERY", 0));
        v.push_back(::soap::m(&DESPATCHHEADER2::SELLERPARTY, "SELLERPARTY", 0));
        v.push_back(::soap::m(&DESPATCHHEADER2::CARRIERPARTY, "CARRIERPARTY", 0));
        return ::soap::describe<DESPATCHHEADER2>("DESPATCHHEADER2", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Repeats CUSTOMERPARTY field by field. It needs its own function because the member pointers and
// the template argument of describe() are bound to one class and cannot be borrowed from another.
const ::soap::TypeInfo& CUSTOMERPARTY2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(7);
        v.push_back(::soap::m(&CUSTOMERPARTY2::VKN, "VKN", 0));
        v.push_back(::soap::m(&CUSTOMERPARTY2::PK, "PK", 0));
        v.push_back(::soap::m(&CUSTOMERPARTY2::CITY, "CITY", 0));
        v.push_back(::soap::m(&CUSTOMERPARTY2::COUNTY, "COUNTY", 0));
        v.push_back(::soap::m(&CUSTOMERPARTY2::ADRESS, "ADRESS", 0));
        v.push_back(::soap::m(&CUSTOMERPARTY2::NAME_, "NAME_", 0));
        v.push_back(::soap::m(&CUSTOMERPARTY2::TAXOFFICE, "TAXOFFICE", 0));
        return ::soap::describe<CUSTOMERPARTY2>("CUSTOMERPARTY2", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Shares the XML name DRIVER with the class of that name. Where the XML name alone is known it
// does not tell which of the two classes is meant, and the type of the enclosing member has to
// decide.
const ::soap::TypeInfo& DRIVER2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(4);
        v.push_back(::soap::m(&DRIVER2::FAMILYNAME, "FAMILYNAME", 0));
        v.push_back(::soap::m(&DRIVER2::FIRSTNAME, "FIRSTNAME", 0));
        v.push_back(::soap::m(&DRIVER2::TCKN, "TCKN", 0));
        v.push_back(::soap::m(&DRIVER2::PLATENUMBER, "PLATENUMBER", 0));
        return ::soap::describe<DRIVER2>("DRIVER2", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Differs from CUSTOMERPARTY2 in one field: MAIL stands where that class has PK. A helper that
// fills one party from another has to leave this field out of the common part.
const ::soap::TypeInfo& BUYERPARTY::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(7);
        v.push_back(::soap::m(&BUYERPARTY::VKN, "VKN", 0));
        v.push_back(::soap::m(&BUYERPARTY::MAIL, "MAIL", 0));
        v.push_back(::soap::m(&BUYERPARTY::CITY, "CITY", 0));
        v.push_back(::soap::m(&BUYERPARTY::COUNTY, "COUNTY", 0));
        v.push_back(::soap::m(&BUYERPARTY::ADRESS, "ADRESS", 0));
        v.push_back(::soap::m(&BUYERPARTY::NAME_, "NAME_", 0));
        v.push_back(::soap::m(&BUYERPARTY::TAXOFFICE, "TAXOFFICE", 0));
        return ::soap::describe<BUYERPARTY>("BUYERPARTY", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Same five members and flags as DELIVERY, including the SHIPDATE that has to be present but may
// be nil. A rule changed for one, such as making the date optional, does not carry over to the
// other.
const ::soap::TypeInfo& DELIVERY2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(5);
        v.push_back(::soap::m(&DELIVERY2::CITY, "CITY", 0));
        v.push_back(::soap::m(&DELIVERY2::COUNTY, "COUNTY", 0));
        v.push_back(::soap::m(&DELIVERY2::ADRESS, "ADRESS", 0));
        v.push_back(::soap::m(&DELIVERY2::POSTALCODE, "POSTALCODE", 0));
        v.push_back(::soap::m(&DELIVERY2::SHIPDATE, "SHIPDATE", ::soap::Required | ::soap::Nillable));
        return ::soap::describe<DELIVERY2>("DELIVERY2", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Lists the same seven fields as BUYERPARTY, but the two classes have no common parent apart from
// the root. Swapping buyer and seller is therefore a type error at the class level and not a
// silent mix-up.
const ::soap::TypeInfo& SELLERPARTY::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(7);
        v.push_back(::soap::m(&SELLERPARTY::VKN, "VKN", 0));
        v.push_back(::soap::m(&SELLERPARTY::MAIL, "MAIL", 0));
        v.push_back(::soap::m(&SELLERPARTY::CITY, "CITY", 0));
        v.push_back(::soap::m(&SELLERPARTY::COUNTY, "COUNTY", 0));
        v.push_back(::soap::m(&SELLERPARTY::ADRESS, "ADRESS", 0));
        v.push_back(::soap::m(&SELLERPARTY::NAME_, "NAME_", 0));
        v.push_back(::soap::m(&SELLERPARTY::TAXOFFICE, "TAXOFFICE", 0));
        return ::soap::describe<SELLERPARTY>("SELLERPARTY", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Needs its own row in kMemberNames for NAME_, since those rows are keyed by the address of the
// description. Without it the row for CARRIERPARTY would not apply here and the member would keep
// its underscore.
const ::soap::TypeInfo& CARRIERPARTY2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&CARRIERPARTY2::NAME_, "NAME_", 0));
        v.push_back(::soap::m(&CARRIERPARTY2::VKN, "VKN", 0));
        v.push_back(::soap::m(&CARRIERPARTY2::PLATENUMBER, "PLATENUMBER", 0));
        return ::soap::describe<CARRIERPARTY2>("CARRIERPARTY2", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// In kArrays a list of this class has the key Array_Of_DESPATCHLINE2 but the XML name
// Array_Of_DESPATCHLINE. The key has to be unique for the two line classes, while the XML name is
// shared by them.
const ::soap::TypeInfo& DESPATCHLINE2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(6);
        v.push_back(::soap::m(&DESPATCHLINE2::QUANTITY, "QUANTITY", ::soap::Required));
        v.push_back(::soap::m(&DESPATCHLINE2::PRICE, "PRICE", ::soap::Required));
        v.push_back(::soap::m(&DESPATCHLINE2::PERCENT, "PERCENT", ::soap::Required));
        v.push_back(::soap::m(&DESPATCHLINE2::NAME_, "NAME_", 0));
        v.push_back(::soap::m(&DESPATCHLINE2::UNITCODE, "UNITCODE", 0));
        v.push_back(::soap::m(&DESPATCHLINE2::SELLERSITEMIDENTIFICATION, "SELLERSITEMIDENTIFICATION", 0));
        return ::soap::describe<DESPATCHLINE2>("DESPATCHLINE2", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Registered under the XML name DESPATCHTOTAL like its counterpart, with the same Required TOTAL.
const ::soap::TypeInfo& DESPATCHTOTAL2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&DESPATCHTOTAL2::TOTAL, "TOTAL", ::soap::Required));
        return ::soap::describe<DESPATCHTOTAL2>("DESPATCHTOTAL2", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
MARK::MARK() = default;
MARK::~MARK() = default;
// One value attribute stands for the whole list of DESPATCH entries. Entries that need different
// values cannot share a MARK, and MarkDespatchRequest holds a single one, so they take separate
// calls.
const ::soap::TypeInfo& MARK::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&MARK::value, "value", 0).attribute());
        v.push_back(::soap::m(&MARK::DESPATCH, "DESPATCH", ::soap::Repeated));
        return ::soap::describe<MARK>("MARK", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
MARK2::MARK2() = default;
MARK2::~MARK2() = default;
// The counterpart of MARK for DESPATCHRESPONSE entries. Both are registered as MARK, so on the XML
// side the difference shows only in the name of the children.
const ::soap::TypeInfo& MARK2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&MARK2::value, "value", 0).attribute());
        v.push_back(::soap::m(&MARK2::DESPATCHRESPONSE, "DESPATCHRESPONSE", ::soap::Repeated));
        return ::soap::describe<MARK2>("MARK2", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
ARCHIVE::ARCHIVE() = default;
ARCHIVE::~ARCHIVE() = default;
// Built like MARK, with one value for all listed despatches, but under its own XML name, and
// carried by ArchiveDespatchRequest.
const ::soap::TypeInfo& ARCHIVE::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&ARCHIVE::value, "value", 0).attribute());
        v.push_back(::soap::m(&ARCHIVE::DESPATCH, "DESPATCH", ::soap::Repeated));
        return ::soap::describe<ARCHIVE>("ARCHIVE", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// YEAR has to have a value, whereas three other Required members may be nil. DESPATCHSERIALCODE is
// not Required, so an entry can arrive without its code.
const ::soap::TypeInfo& DESPATCHSERIALLIST::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(8);
        v.push_back(::soap::m(&DESPATCHSERIALLIST::DESPATCHSERIALCODE, "DESPATCHSERIALCODE", 0));
        v.push_back(::soap::m(&DESPATCHSERIALLIST::YEAR, "YEAR", ::soap::Required));
        v.push_back(::soap::m(&DESPATCHSERIALLIST::SOURCESYSTEMNAME, "SOURCESYSTEMNAME", 0));
        v.push_back(::soap::m(&DESPATCHSERIALLIST::COMPANYNAME, "COMPANYNAME", 0));
        // COMPANYID and the two LAST members after it are always expected as elements but may have
        // no value. A series that has not been used yet can be described that way, so test for a
        // value before computing a next number from LASTSERIALUSED.
        v.push_back(::soap::m(&DESPATCHSERIALLIST::COMPANYID, "COMPANYID", ::soap::Required | ::soap::Nillable));
        v.push_back(::soap::m(&DESPATCHSERIALLIST::LASTDESPATCHDATEUSED, "LASTDESPATCHDATEUSED", ::soap::Required | ::soap::Nillable));
        v.push_back(::soap::m(&DESPATCHSERIALLIST::LASTSERIALUSED, "LASTSERIALUSED", ::soap::Required | ::soap::Nillable));
        v.push_back(::soap::m(&DESPATCHSERIALLIST::DESPATCHSENDTYPE, "DESPATCHSENDTYPE", 0));
        return ::soap::describe<DESPATCHSERIALLIST>("DESPATCHSERIALLIST", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Registered with the XML name Items, the same one as the GIBUSER-based class Items. The content
// is entirely different, so the name is not enough to pick a class: the enclosing response type
// decides.
const ::soap::TypeInfo& Items2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<Items2>("Items2", &::EIrsaliyeServis_EDM::DESPATCHSERIALLIST::staticType(), std::move(v));
    }();
    return t;
}
// Adds the credentials to REQUEST. REQUEST_HEADER is not listed because it comes in through the
// parent, and the same goes for the other request classes that name REQUEST as their parent. None
// of the three fields is Required, so an incomplete login is not caught here.
const ::soap::TypeInfo& LoginRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&LoginRequest::USER_NAME, "USER_NAME", 0));
        v.push_back(::soap::m(&LoginRequest::PASSWORD, "PASSWORD", 0));
        v.push_back(::soap::m(&LoginRequest::SECRET_KEY, "SECRET_KEY", 0));
        return ::soap::describe<LoginRequest>("LoginRequest", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// From here on most messages come as a pair: a class with the members and an empty subclass with
// the same XML name. In kClasses the first has its first flag set and the second does not. The
// operation table and the Login method use the subclass, so callers create this type and fill the
// inherited members.
const ::soap::TypeInfo& LoginRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LoginRequest2>("LoginRequest2", &::EIrsaliyeServis_EDM::LoginRequest::staticType(), std::move(v));
    }();
    return t;
}
LoginResponse::LoginResponse() = default;
LoginResponse::~LoginResponse() = default;
// SESSION_ID here and the SESSION_ID in REQUEST_HEADERType are separate members, and no code in
// this file copies one to the other. A caller that wants later requests to carry the session has
// to do that itself.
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
// This is what Login returns. REQUEST_RETURN and SESSION_ID are reached through the parent, so
// this function has no entries to keep up to date.
const ::soap::TypeInfo& LoginResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LoginResponse2>("LoginResponse2", &::EIrsaliyeServis_EDM::LoginResponse::staticType(), std::move(v));
    }();
    return t;
}
// Has nothing of its own to say which session is to end. Whatever identifies it can travel only in
// the REQUEST_HEADER inherited from REQUEST, so a logout sent without a filled header carries no
// information.
const ::soap::TypeInfo& LogoutRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LogoutRequest>("LogoutRequest", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Three descriptions lie on top of each other: this one, LogoutRequest and REQUEST. A first call
// starts building this one, which calls the parent, which calls its parent, so the ancestors are
// finished first. The chain must stay free of cycles, because re-entering a static that is still
// being initialised is undefined behaviour.
const ::soap::TypeInfo& LogoutRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LogoutRequest2>("LogoutRequest2", &::EIrsaliyeServis_EDM::LogoutRequest::staticType(), std::move(v));
    }();
    return t;
}
LogoutResponse::LogoutResponse() = default;
LogoutResponse::~LogoutResponse() = default;
// The outcome is confined to the optional REQUEST_RETURN, so test that it is there before reading
// a return code from it.
const ::soap::TypeInfo& LogoutResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&LogoutResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        return ::soap::describe<LogoutResponse>("LogoutResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// The response type named by both Logout and its row in kOperations. Both would have to change if
// another class took its place.
const ::soap::TypeInfo& LogoutResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LogoutResponse2>("LogoutResponse2", &::EIrsaliyeServis_EDM::LogoutResponse::staticType(), std::move(v));
    }();
    return t;
}
LoadDespatchRequest::LoadDespatchRequest() = default;
LoadDespatchRequest::~LoadDespatchRequest() = default;
// Takes several despatches in one request but just one SENDER and one RECEIVER beside the list.
// Despatches for different receivers can differ only in what their own HEADER says.
const ::soap::TypeInfo& LoadDespatchRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(4);
        v.push_back(::soap::m(&LoadDespatchRequest::DESPATCH, "DESPATCH", ::soap::Repeated));
        v.push_back(::soap::m(&LoadDespatchRequest::SENDER, "SENDER", 0));
        v.push_back(::soap::m(&LoadDespatchRequest::RECEIVER, "RECEIVER", 0));
        // Required, so each request states whether an id is to be generated on load, and there is
        // no way to leave the question open. Set it deliberately instead of relying on whatever
        // the member starts out with.
        v.push_back(::soap::m(&LoadDespatchRequest::GENERATEDESPATCHIDONLOAD, "GENERATEDESPATCHIDONLOAD", ::soap::Required));
        return ::soap::describe<LoadDespatchRequest>("LoadDespatchRequest", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// The form in which LoadDespatch accepts its argument. Because it adds nothing, filling it means
// filling the members declared in LoadDespatchRequest and REQUEST.
const ::soap::TypeInfo& LoadDespatchRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LoadDespatchRequest2>("LoadDespatchRequest2", &::EIrsaliyeServis_EDM::LoadDespatchRequest::staticType(), std::move(v));
    }();
    return t;
}
LoadDespatchResponse::LoadDespatchResponse() = default;
LoadDespatchResponse::~LoadDespatchResponse() = default;
// Returns a REQUEST_RETURN and a list of DESPATCH, neither of them Required. A reply with a return
// code and an empty list is possible by this description, so do not index into the list without
// looking at its size.
const ::soap::TypeInfo& LoadDespatchResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&LoadDespatchResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        v.push_back(::soap::m(&LoadDespatchResponse::DESPATCH, "DESPATCH", ::soap::Repeated));
        return ::soap::describe<LoadDespatchResponse>("LoadDespatchResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Delivered by LoadDespatch. The parent is LoadDespatchResponse and not the similarly named
// LoadDespatchModelResponse, which belongs to a different operation and has other members.
const ::soap::TypeInfo& LoadDespatchResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LoadDespatchResponse2>("LoadDespatchResponse2", &::EIrsaliyeServis_EDM::LoadDespatchResponse::staticType(), std::move(v));
    }();
    return t;
}
LoadDespatchRequestModel::LoadDespatchRequestModel() = default;
LoadDespatchRequestModel::~LoadDespatchRequestModel() = default;
// Has one DESPATCH without the Repeated flag, where LoadDespatchRequest has a list. Loading
// several despatches as models therefore takes a call for each.
const ::soap::TypeInfo& LoadDespatchRequestModel::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&LoadDespatchRequestModel::DESPATCH, "DESPATCH", 0));
        return ::soap::describe<LoadDespatchRequestModel>("LoadDespatchRequestModel", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// The pair breaks the naming habit of the others: the base ends in RequestModel and this subclass
// in ModelRequest, without a 2. This is the type that LoadDespatchModel accepts, so passing the
// base class will not compile.
const ::soap::TypeInfo& LoadDespatchModelRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LoadDespatchModelRequest>("LoadDespatchModelRequest", &::EIrsaliyeServis_EDM::LoadDespatchRequestModel::staticType(), std::move(v));
    }();
    return t;
}
LoadDespatchModelResponse::LoadDespatchModelResponse() = default;
LoadDespatchModelResponse::~LoadDespatchModelResponse() = default;
// Unlike most responses here it has no REQUEST_RETURN. The result has to be read from SONUC and
// OPERATION, which are Required, and from ERROR, which may be missing.
const ::soap::TypeInfo& LoadDespatchModelResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(4);
        v.push_back(::soap::m(&LoadDespatchModelResponse::DESPATCH, "DESPATCH", 0));
        v.push_back(::soap::m(&LoadDespatchModelResponse::SONUC, "SONUC", ::soap::Required));
        // The Windows header wingdi.h defines a macro named ERROR. If it were included ahead of
        // this code, the member name would be replaced and this line would fail to compile, so
        // keep such headers out or remove the macro first.
        v.push_back(::soap::m(&LoadDespatchModelResponse::ERROR, "ERROR", 0));
        v.push_back(::soap::m(&LoadDespatchModelResponse::OPERATION, "OPERATION", ::soap::Required));
        return ::soap::describe<LoadDespatchModelResponse>("LoadDespatchModelResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Here the suffix returns, because base and subclass share one XML name,
// LoadDespatchModelResponse, while the request side of this operation has two different names.
const ::soap::TypeInfo& LoadDespatchModelResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LoadDespatchModelResponse2>("LoadDespatchModelResponse2", &::EIrsaliyeServis_EDM::LoadDespatchModelResponse::staticType(), std::move(v));
    }();
    return t;
}
SendDespatchRequest::SendDespatchRequest() = default;
SendDespatchRequest::~SendDespatchRequest() = default;
// Offers the same sender, receiver and despatch list as LoadDespatchRequest, but without the
// switch for generating ids and with the list last instead of first. The differing order is one
// reason not to copy the entries from one to the other.
const ::soap::TypeInfo& SendDespatchRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&SendDespatchRequest::SENDER, "SENDER", 0));
        v.push_back(::soap::m(&SendDespatchRequest::RECEIVER, "RECEIVER", 0));
        v.push_back(::soap::m(&SendDespatchRequest::DESPATCH, "DESPATCH", ::soap::Repeated));
        return ::soap::describe<SendDespatchRequest>("SendDespatchRequest", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Argument type of SendDespatch. A LoadDespatchRequest2 filled with the same data cannot be passed
// in its place, since the two have no more in common than REQUEST.
const ::soap::TypeInfo& SendDespatchRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SendDespatchRequest2>("SendDespatchRequest2", &::EIrsaliyeServis_EDM::SendDespatchRequest::staticType(), std::move(v));
    }();
    return t;
}
SendDespatchResponse::SendDespatchResponse() = default;
SendDespatchResponse::~SendDespatchResponse() = default;
// Same shape as LoadDespatchResponse: a REQUEST_RETURN for the call as a whole and a list for the
// single despatches, both optional.
const ::soap::TypeInfo& SendDespatchResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&SendDespatchResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        v.push_back(::soap::m(&SendDespatchResponse::DESPATCH, "DESPATCH", ::soap::Repeated));
        return ::soap::describe<SendDespatchResponse>("SendDespatchResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Answers SendDespatch. The similar SendDespatchResponseResponse2 is the reply to sending an
// answer to a despatch, and the two are easily confused when picking a type for a new call.
const ::soap::TypeInfo& SendDespatchResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SendDespatchResponse2>("SendDespatchResponse2", &::EIrsaliyeServis_EDM::SendDespatchResponse::staticType(), std::move(v));
    }();
    return t;
}
SendDespatchRequestModel::SendDespatchRequestModel() = default;
SendDespatchRequestModel::~SendDespatchRequestModel() = default;
// Carries exactly one DESPATCH or none, as the member is neither Repeated nor Required. An empty
// request of this type would pass the description.
const ::soap::TypeInfo& SendDespatchRequestModel::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&SendDespatchRequestModel::DESPATCH, "DESPATCH", 0));
        return ::soap::describe<SendDespatchRequestModel>("SendDespatchRequestModel", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// The argument of SendDespatchModel. As with the load operation, the element type ends in
// ModelRequest and its parent in RequestModel.
const ::soap::TypeInfo& SendDespatchModelRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SendDespatchModelRequest>("SendDespatchModelRequest", &::EIrsaliyeServis_EDM::SendDespatchRequestModel::staticType(), std::move(v));
    }();
    return t;
}
SendDespatchModelResponse::SendDespatchModelResponse() = default;
SendDespatchModelResponse::~SendDespatchModelResponse() = default;
// Repeats the four members of LoadDespatchModelResponse with the same flags. Its subclass is not a
// class with a 2 but LoadInvoiceResponse, defined next.
const ::soap::TypeInfo& SendDespatchModelResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(4);
        v.push_back(::soap::m(&SendDespatchModelResponse::DESPATCH, "DESPATCH", 0));
        v.push_back(::soap::m(&SendDespatchModelResponse::SONUC, "SONUC", ::soap::Required));
        v.push_back(::soap::m(&SendDespatchModelResponse::ERROR, "ERROR", 0));
        v.push_back(::soap::m(&SendDespatchModelResponse::OPERATION, "OPERATION", ::soap::Required));
        return ::soap::describe<SendDespatchModelResponse>("SendDespatchModelResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Despite its name this is the reply to SendDespatchModel: both the method and its row in
// kOperations use it, and its parent is SendDespatchModelResponse. Read the result from the
// inherited SONUC, ERROR and OPERATION.
const ::soap::TypeInfo& LoadInvoiceResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LoadInvoiceResponse>("LoadInvoiceResponse", &::EIrsaliyeServis_EDM::SendDespatchModelResponse::staticType(), std::move(v));
    }();
    return t;
}
GetDespatchRequest::GetDespatchRequest() = default;
GetDespatchRequest::~GetDespatchRequest() = default;
// Combines the search key with the choice of what to return. Neither the key nor HEADER_ONLY is
// Required, so a request without a key is not stopped here.
const ::soap::TypeInfo& GetDespatchRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&GetDespatchRequest::DESPATCH_SEARCH_KEY, "DESPATCH_SEARCH_KEY", 0));
        v.push_back(::soap::m(&GetDespatchRequest::HEADER_ONLY, "HEADER_ONLY", 0));
        // The format has to be stated even when HEADER_ONLY asks for headers alone, because the
        // Required flag does not depend on another member. The enum of the same name has the texts
        // XML, PDF, HTML and ALL.
        v.push_back(::soap::m(&GetDespatchRequest::DESPATCH_CONTENT_TYPE, "DESPATCH_CONTENT_TYPE", ::soap::Required));
        return ::soap::describe<GetDespatchRequest>("GetDespatchRequest", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Passed to GetDespatch. Its kClasses row has the XML name GetDespatchRequest, without the suffix.
const ::soap::TypeInfo& GetDespatchRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetDespatchRequest2>("GetDespatchRequest2", &::EIrsaliyeServis_EDM::GetDespatchRequest::staticType(), std::move(v));
    }();
    return t;
}
GetDespatchResponse::GetDespatchResponse() = default;
GetDespatchResponse::~GetDespatchResponse() = default;
// Holds a list and no REQUEST_RETURN, so finding nothing shows up as an empty list. There is no
// subclass with a 2: GetDespatch returns this class directly. It is entered in kArrays by name,
// with DESPATCH as element, and not in kClasses.
const ::soap::TypeInfo& GetDespatchResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&GetDespatchResponse::DESPATCH, "DESPATCH", ::soap::Repeated));
        return ::soap::describe<GetDespatchResponse>("GetDespatchResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
MarkDespatchRequest::MarkDespatchRequest() = default;
MarkDespatchRequest::~MarkDespatchRequest() = default;
// Wraps a single MARK, which in turn has the value and the list of despatches. A call without MARK
// fits the description although it names nothing to mark.
const ::soap::TypeInfo& MarkDespatchRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&MarkDespatchRequest::MARK, "MARK", 0));
        return ::soap::describe<MarkDespatchRequest>("MarkDespatchRequest", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Argument type of MarkDespatch. For marking answers there is a separate request type,
// MarkDespatchResponseRequest2.
const ::soap::TypeInfo& MarkDespatchRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<MarkDespatchRequest2>("MarkDespatchRequest2", &::EIrsaliyeServis_EDM::MarkDespatchRequest::staticType(), std::move(v));
    }();
    return t;
}
MarkDespatchResponse::MarkDespatchResponse() = default;
MarkDespatchResponse::~MarkDespatchResponse() = default;
// Reports on the request as a whole and has no list, so this reply has no place for an outcome per
// despatch.
const ::soap::TypeInfo& MarkDespatchResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&MarkDespatchResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        return ::soap::describe<MarkDespatchResponse>("MarkDespatchResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Returned by MarkDespatch. Note the difference from the port method MarkDespatchResponse, which
// is an operation and returns MarkDespatchResponseResponse2.
const ::soap::TypeInfo& MarkDespatchResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<MarkDespatchResponse2>("MarkDespatchResponse2", &::EIrsaliyeServis_EDM::MarkDespatchResponse::staticType(), std::move(v));
    }();
    return t;
}
// Registration time has both a start and an end, but removal time has only a start, so a range of
// removals cannot be closed at the upper side through this type. REGISTER_TIME_END comes last in
// the order, apart from its start.
const ::soap::TypeInfo& GetUserListRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(6);
        v.push_back(::soap::m(&GetUserListRequest::REGISTER_TIME_START, "REGISTER_TIME_START", 0));
        v.push_back(::soap::m(&GetUserListRequest::REMOVED_TIME_START, "REMOVED_TIME_START", 0));
        v.push_back(::soap::m(&GetUserListRequest::REMOVED_ONLY, "REMOVED_ONLY", 0));
        v.push_back(::soap::m(&GetUserListRequest::DOCUMENTTYPE, "DOCUMENTTYPE", 0));
        v.push_back(::soap::m(&GetUserListRequest::UNIT_, "UNIT_", 0));
        v.push_back(::soap::m(&GetUserListRequest::REGISTER_TIME_END, "REGISTER_TIME_END", 0));
        return ::soap::describe<GetUserListRequest>("GetUserListRequest", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Element type passed to GetUserList. UNIT_ is inherited, and the renaming row that turns it into
// UNIT is keyed to the parent class.
const ::soap::TypeInfo& GetUserListRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetUserListRequest2>("GetUserListRequest2", &::EIrsaliyeServis_EDM::GetUserListRequest::staticType(), std::move(v));
    }();
    return t;
}
GetUserListResponse::GetUserListResponse() = default;
GetUserListResponse::~GetUserListResponse() = default;
// One Wrapped list is the whole reply. Without a REQUEST_RETURN it can say nothing about the call
// itself beyond the entries it returns.
const ::soap::TypeInfo& GetUserListResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        // Of all members here, only this one and the Items of GetDespatchSerialResponse use
        // Wrapped, and it needs the fourth argument, the item name. Member and items are both
        // called Items, so the two equal strings have different jobs and are not a duplicate to be
        // removed.
        v.push_back(::soap::m(&GetUserListResponse::Items, "Items", ::soap::Wrapped, "Items"));
        return ::soap::describe<GetUserListResponse>("GetUserListResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// What GetUserList returns. The array row GetUserListResponseX is a different entry for the list
// itself, with an X to keep its name apart from this response.
const ::soap::TypeInfo& GetUserListResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetUserListResponse2>("GetUserListResponse2", &::EIrsaliyeServis_EDM::GetUserListResponse::staticType(), std::move(v));
    }();
    return t;
}
// Asks for the user list as one block of data. The registered TYPE enum has the texts ZIP and XML,
// and the member TYPE_ is sent as TYPE through its row in kMemberNames.
const ::soap::TypeInfo& GetUserListBinaryRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&GetUserListBinaryRequest::TYPE_, "TYPE_", 0));
        v.push_back(::soap::m(&GetUserListBinaryRequest::UNIT_, "UNIT_", 0));
        return ::soap::describe<GetUserListBinaryRequest>("GetUserListBinaryRequest", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Taken by GetUserListBinary. Both own members of the parent need renaming rows, and these are
// found under GetUserListBinaryRequest, not under this class.
const ::soap::TypeInfo& GetUserListBinaryRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetUserListBinaryRequest2>("GetUserListBinaryRequest2", &::EIrsaliyeServis_EDM::GetUserListBinaryRequest::staticType(), std::move(v));
    }();
    return t;
}
GetUserListBinaryResponse::GetUserListBinaryResponse() = default;
GetUserListBinaryResponse::~GetUserListBinaryResponse() = default;
// Item is a single optional member, in contrast to the list called Items in GetUserListResponse.
// Test that it is there before unpacking its content.
const ::soap::TypeInfo& GetUserListBinaryResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&GetUserListBinaryResponse::Item, "Item", 0));
        return ::soap::describe<GetUserListBinaryResponse>("GetUserListBinaryResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Reply type of GetUserListBinary, with Item inherited.
const ::soap::TypeInfo& GetUserListBinaryResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetUserListBinaryResponse2>("GetUserListBinaryResponse2", &::EIrsaliyeServis_EDM::GetUserListBinaryResponse::staticType(), std::move(v));
    }();
    return t;
}
CheckUserRequest::CheckUserRequest() = default;
CheckUserRequest::~CheckUserRequest() = default;
// Takes one USER per request, while the reply has a list of them. Checking several users means one
// call for each.
const ::soap::TypeInfo& CheckUserRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&CheckUserRequest::USER, "USER", 0));
        return ::soap::describe<CheckUserRequest>("CheckUserRequest", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Type of the argument of CheckUser. On the reply side this operation has no such subclass and
// uses CheckUserResponse itself.
const ::soap::TypeInfo& CheckUserRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CheckUserRequest2>("CheckUserRequest2", &::EIrsaliyeServis_EDM::CheckUserRequest::staticType(), std::move(v));
    }();
    return t;
}
CheckUserResponse::CheckUserResponse() = default;
CheckUserResponse::~CheckUserResponse() = default;
// One question can return several USER entries, hence the Repeated flag. Taking just the first may
// drop others, and an unknown user may leave the list empty. The class is entered in kArrays under
// its own name and has no kClasses row.
const ::soap::TypeInfo& CheckUserResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&CheckUserResponse::USER, "USER", ::soap::Repeated));
        return ::soap::describe<CheckUserResponse>("CheckUserResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
GetDespatchStatusRequest::GetDespatchStatusRequest() = default;
GetDespatchStatusRequest::~GetDespatchStatusRequest() = default;
// Asks about one despatch, as DESPATCH is not Repeated here. Following several despatches takes a
// call for each.
const ::soap::TypeInfo& GetDespatchStatusRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&GetDespatchStatusRequest::DESPATCH, "DESPATCH", 0));
        return ::soap::describe<GetDespatchStatusRequest>("GetDespatchStatusRequest", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Accepted by GetDespatchStatus. The DESPATCH to ask about is set on the parent.
const ::soap::TypeInfo& GetDespatchStatusRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetDespatchStatusRequest2>("GetDespatchStatusRequest2", &::EIrsaliyeServis_EDM::GetDespatchStatusRequest::staticType(), std::move(v));
    }();
    return t;
}
GetDespatchStatusResponse::GetDespatchStatusResponse() = default;
GetDespatchStatusResponse::~GetDespatchStatusResponse() = default;
// The status is one optional object, so check for it before reading. DESPATCH_STATUS builds on
// DESPATCH, which means the reply also has room for the identifying attributes of the despatch.
const ::soap::TypeInfo& GetDespatchStatusResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&GetDespatchStatusResponse::DESPATCH_STATUS, "DESPATCH_STATUS", 0));
        return ::soap::describe<GetDespatchStatusResponse>("GetDespatchStatusResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Return type of GetDespatchStatus, giving access to DESPATCH_STATUS through its parent.
const ::soap::TypeInfo& GetDespatchStatusResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetDespatchStatusResponse2>("GetDespatchStatusResponse2", &::EIrsaliyeServis_EDM::GetDespatchStatusResponse::staticType(), std::move(v));
    }();
    return t;
}
PrepareDespatchResponseRequest::PrepareDespatchResponseRequest() = default;
PrepareDespatchResponseRequest::~PrepareDespatchResponseRequest() = default;
// One STATUS applies to all listed despatches. To accept some and reject others, split them into
// separate requests.
const ::soap::TypeInfo& PrepareDespatchResponseRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&PrepareDespatchResponseRequest::STATUS, "STATUS", 0));
        v.push_back(::soap::m(&PrepareDespatchResponseRequest::DESPATCH, "DESPATCH", ::soap::Repeated));
        // DESCRIPTION is a list next to the list of despatches, not a part of each despatch.
        // Nothing in this type ties an entry of one to an entry of the other, so do not rely on
        // equal lengths.
        v.push_back(::soap::m(&PrepareDespatchResponseRequest::DESCRIPTION, "DESCRIPTION", ::soap::Repeated));
        return ::soap::describe<PrepareDespatchResponseRequest>("PrepareDespatchResponseRequest", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Argument type of PrepareDespatchResponse. Response is part of the operation's name here, so this
// is a request in spite of the word.
const ::soap::TypeInfo& PrepareDespatchResponseRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<PrepareDespatchResponseRequest2>("PrepareDespatchResponseRequest2", &::EIrsaliyeServis_EDM::PrepareDespatchResponseRequest::staticType(), std::move(v));
    }();
    return t;
}
PrepareDespatchResponseResponse::PrepareDespatchResponseResponse() = default;
PrepareDespatchResponseResponse::~PrepareDespatchResponseResponse() = default;
// The doubled word comes from the operation PrepareDespatchResponse and its reply. The list holds
// APPRESPONSE entries, and as the port returns this class directly, there is no variant with a 2.
const ::soap::TypeInfo& PrepareDespatchResponseResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&PrepareDespatchResponseResponse::APPRESPONSE, "APPRESPONSE", ::soap::Repeated));
        return ::soap::describe<PrepareDespatchResponseResponse>("PrepareDespatchResponseResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
SendDespatchResponseRequest::SendDespatchResponseRequest() = default;
SendDespatchResponseRequest::~SendDespatchResponseRequest() = default;
// Holds the finished answers as DESPATCHUBLRESPONSE entries. The operation that takes it is called
// SendDespatchUblResponse, so searching for its use by the class name alone can mislead.
const ::soap::TypeInfo& SendDespatchResponseRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&SendDespatchResponseRequest::DESPATCHUBLRESPONSE, "DESPATCHUBLRESPONSE", ::soap::Repeated));
        return ::soap::describe<SendDespatchResponseRequest>("SendDespatchResponseRequest", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// What SendDespatchUblResponse expects. The XML name in kClasses stays SendDespatchResponseRequest
// and does not follow the name of the operation.
const ::soap::TypeInfo& SendDespatchResponseRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SendDespatchResponseRequest2>("SendDespatchResponseRequest2", &::EIrsaliyeServis_EDM::SendDespatchResponseRequest::staticType(), std::move(v));
    }();
    return t;
}
SendDespatchResponseResponse::SendDespatchResponseResponse() = default;
SendDespatchResponseResponse::~SendDespatchResponseResponse() = default;
// A single REQUEST_RETURN covers all the answers sent in one request, so there is no place for a
// result per answer.
const ::soap::TypeInfo& SendDespatchResponseResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&SendDespatchResponseResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        return ::soap::describe<SendDespatchResponseResponse>("SendDespatchResponseResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Reply to SendDespatchUblResponse, not to SendDespatch, whose reply is called
// SendDespatchResponse2.
const ::soap::TypeInfo& SendDespatchResponseResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SendDespatchResponseResponse2>("SendDespatchResponseResponse2", &::EIrsaliyeServis_EDM::SendDespatchResponseResponse::staticType(), std::move(v));
    }();
    return t;
}
SendDespatchResponseWithServerSignRequest::SendDespatchResponseWithServerSignRequest() = default;
SendDespatchResponseWithServerSignRequest::~SendDespatchResponseWithServerSignRequest() = default;
// Takes the answers as structured lines, where SendDespatchResponseRequest takes finished content.
// Choosing between the two operations is therefore also a choice of the data the caller has to
// prepare.
const ::soap::TypeInfo& SendDespatchResponseWithServerSignRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&SendDespatchResponseWithServerSignRequest::DESPATCHLINERESPONSE, "DESPATCHLINERESPONSE", ::soap::Repeated));
        return ::soap::describe<SendDespatchResponseWithServerSignRequest>("SendDespatchResponseWithServerSignRequest", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// The argument of SendDespatchResponseWithServerSign. Filling it means adding DESPATCHLINERESPONSE
// entries, each with its own RESPONSELINES.
const ::soap::TypeInfo& SendDespatchResponseWithServerSignRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SendDespatchResponseWithServerSignRequest2>("SendDespatchResponseWithServerSignRequest2", &::EIrsaliyeServis_EDM::SendDespatchResponseWithServerSignRequest::staticType(), std::move(v));
    }();
    return t;
}
SendDespatchResponseWithServerSignResponse::SendDespatchResponseWithServerSignResponse() = default;
SendDespatchResponseWithServerSignResponse::~SendDespatchResponseWithServerSignResponse() = default;
// Has the same content as SendDespatchResponseResponse, one optional REQUEST_RETURN, but is a
// separate class with its own XML name.
const ::soap::TypeInfo& SendDespatchResponseWithServerSignResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&SendDespatchResponseWithServerSignResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        return ::soap::describe<SendDespatchResponseWithServerSignResponse>("SendDespatchResponseWithServerSignResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Returned by SendDespatchResponseWithServerSign, with the inherited REQUEST_RETURN as the only
// thing to examine.
const ::soap::TypeInfo& SendDespatchResponseWithServerSignResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SendDespatchResponseWithServerSignResponse2>("SendDespatchResponseWithServerSignResponse2", &::EIrsaliyeServis_EDM::SendDespatchResponseWithServerSignResponse::staticType(), std::move(v));
    }();
    return t;
}
CancelDespatchRequest::CancelDespatchRequest() = default;
CancelDespatchRequest::~CancelDespatchRequest() = default;
// Several despatches may be cancelled at once through the Repeated list. No field gives a reason,
// and an empty list fits the description, so check for that before making the call.
const ::soap::TypeInfo& CancelDespatchRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&CancelDespatchRequest::DESPATCH, "DESPATCH", ::soap::Repeated));
        return ::soap::describe<CancelDespatchRequest>("CancelDespatchRequest", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Type taken by CancelDespatch, with the list itself declared in the parent.
const ::soap::TypeInfo& CancelDespatchRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CancelDespatchRequest2>("CancelDespatchRequest2", &::EIrsaliyeServis_EDM::CancelDespatchRequest::staticType(), std::move(v));
    }();
    return t;
}
CancelDespatchResponse::CancelDespatchResponse() = default;
CancelDespatchResponse::~CancelDespatchResponse() = default;
// The single return value speaks for the whole list. If some despatches could not be cancelled,
// this reply has no field of its own to name them.
const ::soap::TypeInfo& CancelDespatchResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&CancelDespatchResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        return ::soap::describe<CancelDespatchResponse>("CancelDespatchResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Delivered by CancelDespatch.
const ::soap::TypeInfo& CancelDespatchResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CancelDespatchResponse2>("CancelDespatchResponse2", &::EIrsaliyeServis_EDM::CancelDespatchResponse::staticType(), std::move(v));
    }();
    return t;
}
// SESION_ID, with a single S in the middle, is the member that this request adds, while the
// inherited header has its own SESSION_ID. They are two fields with nearly the same name, and
// kMemberNames has no row that would change the spelling of either.
const ::soap::TypeInfo& GetSessionInfoRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&GetSessionInfoRequest::SESION_ID, "SESION_ID", 0));
        return ::soap::describe<GetSessionInfoRequest>("GetSessionInfoRequest", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Passed to GetSessionInfo. When filling it, take care which of the two session fields is meant,
// as both are reachable from this object.
const ::soap::TypeInfo& GetSessionInfoRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetSessionInfoRequest2>("GetSessionInfoRequest2", &::EIrsaliyeServis_EDM::GetSessionInfoRequest::staticType(), std::move(v));
    }();
    return t;
}
GetSessionInfoResponse::GetSessionInfoResponse() = default;
GetSessionInfoResponse::~GetSessionInfoResponse() = default;
// ISVALID is Required, so the answer to the question is always expected. EXISTFROM has to be there
// too but may be nil, so look for a value before doing arithmetic with it.
const ::soap::TypeInfo& GetSessionInfoResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&GetSessionInfoResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        v.push_back(::soap::m(&GetSessionInfoResponse::ISVALID, "ISVALID", ::soap::Required));
        v.push_back(::soap::m(&GetSessionInfoResponse::EXISTFROM, "EXISTFROM", ::soap::Required | ::soap::Nillable));
        return ::soap::describe<GetSessionInfoResponse>("GetSessionInfoResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Result type of GetSessionInfo. Its three values come from the parent.
const ::soap::TypeInfo& GetSessionInfoResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetSessionInfoResponse2>("GetSessionInfoResponse2", &::EIrsaliyeServis_EDM::GetSessionInfoResponse::staticType(), std::move(v));
    }();
    return t;
}
EmailDespatchRequest::EmailDespatchRequest() = default;
EmailDespatchRequest::~EmailDespatchRequest() = default;
// Despatches are a list, but EMAILS lacks the Repeated flag in spite of its plural, so it is
// described as one element. The content type has to be given with each request.
const ::soap::TypeInfo& EmailDespatchRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&EmailDespatchRequest::DESPATCH, "DESPATCH", ::soap::Repeated));
        v.push_back(::soap::m(&EmailDespatchRequest::EMAILS, "EMAILS", 0));
        v.push_back(::soap::m(&EmailDespatchRequest::DESPATCH_CONTENT_TYPE, "DESPATCH_CONTENT_TYPE", ::soap::Required));
        return ::soap::describe<EmailDespatchRequest>("EmailDespatchRequest", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Taken by EmailDespatch. DESPATCH_CONTENT_TYPE is inherited and Required, so a request is not
// complete with despatches and addresses alone.
const ::soap::TypeInfo& EmailDespatchRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<EmailDespatchRequest2>("EmailDespatchRequest2", &::EIrsaliyeServis_EDM::EmailDespatchRequest::staticType(), std::move(v));
    }();
    return t;
}
EmailDespatchResponse::EmailDespatchResponse() = default;
EmailDespatchResponse::~EmailDespatchResponse() = default;
// Besides the usual REQUEST_RETURN this reply has room for a REMARK. Both are optional, so a
// missing remark is nothing unusual.
const ::soap::TypeInfo& EmailDespatchResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&EmailDespatchResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        v.push_back(::soap::m(&EmailDespatchResponse::REMARK, "REMARK", 0));
        return ::soap::describe<EmailDespatchResponse>("EmailDespatchResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Returned by EmailDespatch, with REMARK and REQUEST_RETURN reached through its parent.
const ::soap::TypeInfo& EmailDespatchResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<EmailDespatchResponse2>("EmailDespatchResponse2", &::EIrsaliyeServis_EDM::EmailDespatchResponse::staticType(), std::move(v));
    }();
    return t;
}
ArchiveDespatchRequest::ArchiveDespatchRequest() = default;
ArchiveDespatchRequest::~ArchiveDespatchRequest() = default;
// Wraps one ARCHIVE, whose value attribute applies to all the despatches listed in it. The
// structure follows MarkDespatchRequest, but with its own wrapper type.
const ::soap::TypeInfo& ArchiveDespatchRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&ArchiveDespatchRequest::ARCHIVE, "ARCHIVE", 0));
        return ::soap::describe<ArchiveDespatchRequest>("ArchiveDespatchRequest", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// The argument type of ArchiveDespatch.
const ::soap::TypeInfo& ArchiveDespatchRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ArchiveDespatchRequest2>("ArchiveDespatchRequest2", &::EIrsaliyeServis_EDM::ArchiveDespatchRequest::staticType(), std::move(v));
    }();
    return t;
}
ArchiveDespatchResponse::ArchiveDespatchResponse() = default;
ArchiveDespatchResponse::~ArchiveDespatchResponse() = default;
// Confirms the call with one REQUEST_RETURN and does not repeat the despatches, so a caller that
// needs to know what was archived has to remember what it sent.
const ::soap::TypeInfo& ArchiveDespatchResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&ArchiveDespatchResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        return ::soap::describe<ArchiveDespatchResponse>("ArchiveDespatchResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Reply type of ArchiveDespatch.
const ::soap::TypeInfo& ArchiveDespatchResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ArchiveDespatchResponse2>("ArchiveDespatchResponse2", &::EIrsaliyeServis_EDM::ArchiveDespatchResponse::staticType(), std::move(v));
    }();
    return t;
}
// Adds no question of its own. What the counter refers to can only follow from the inherited
// REQUEST_HEADER, as with LogoutRequest.
const ::soap::TypeInfo& CheckCounterRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CheckCounterRequest>("CheckCounterRequest", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Type accepted by CheckCounter. Neither it nor its parent has members, so filling the request
// comes down to the header.
const ::soap::TypeInfo& CheckCounterRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CheckCounterRequest2>("CheckCounterRequest2", &::EIrsaliyeServis_EDM::CheckCounterRequest::staticType(), std::move(v));
    }();
    return t;
}
// COUNTER_LEFT is Required and stands alone: without a REQUEST_RETURN this reply has no separate
// code to say that the number could not be determined.
const ::soap::TypeInfo& CheckCounterResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&CheckCounterResponse::COUNTER_LEFT, "COUNTER_LEFT", ::soap::Required));
        return ::soap::describe<CheckCounterResponse>("CheckCounterResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Returned by CheckCounter, with COUNTER_LEFT inherited.
const ::soap::TypeInfo& CheckCounterResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CheckCounterResponse2>("CheckCounterResponse2", &::EIrsaliyeServis_EDM::CheckCounterResponse::staticType(), std::move(v));
    }();
    return t;
}
GetDespatchResponseRequest::GetDespatchResponseRequest() = default;
GetDespatchResponseRequest::~GetDespatchResponseRequest() = default;
// The question side of the operation GetDespatchResponse. It is laid out like GetDespatchRequest,
// but with the key and content type members that have DESPATCHRESPONSE in their names, and again
// only the content type is Required.
const ::soap::TypeInfo& GetDespatchResponseRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&GetDespatchResponseRequest::DESPATCHRESPONSE_SEARCH_KEY, "DESPATCHRESPONSE_SEARCH_KEY", 0));
        v.push_back(::soap::m(&GetDespatchResponseRequest::HEADER_ONLY, "HEADER_ONLY", 0));
        v.push_back(::soap::m(&GetDespatchResponseRequest::DESPATCHRESPONSE_CONTENT_TYPE, "DESPATCHRESPONSE_CONTENT_TYPE", ::soap::Required));
        return ::soap::describe<GetDespatchResponseRequest>("GetDespatchResponseRequest", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Argument type of the port method GetDespatchResponse.
const ::soap::TypeInfo& GetDespatchResponseRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetDespatchResponseRequest2>("GetDespatchResponseRequest2", &::EIrsaliyeServis_EDM::GetDespatchResponseRequest::staticType(), std::move(v));
    }();
    return t;
}
GetDespatchResponseResponse::GetDespatchResponseResponse() = default;
GetDespatchResponseResponse::~GetDespatchResponseResponse() = default;
// Returns the found answers as a plain list, without REQUEST_RETURN, so an empty list is how this
// type expresses that nothing matched. Like GetDespatchResponse it has no subclass and is entered
// in kArrays instead of kClasses.
const ::soap::TypeInfo& GetDespatchResponseResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&GetDespatchResponseResponse::DESPATCHRESPONSE, "DESPATCHRESPONSE", ::soap::Repeated));
        return ::soap::describe<GetDespatchResponseResponse>("GetDespatchResponseResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
MarkDespatchResponseRequest::MarkDespatchResponseRequest() = default;
MarkDespatchResponseRequest::~MarkDespatchResponseRequest() = default;
// The member is called MARK as in MarkDespatchRequest. Two wrapper classes, MARK and MARK2, share
// that XML name, so look at the declared type of the member before filling it.
const ::soap::TypeInfo& MarkDespatchResponseRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&MarkDespatchResponseRequest::MARK, "MARK", 0));
        return ::soap::describe<MarkDespatchResponseRequest>("MarkDespatchResponseRequest", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Accepted by the port method MarkDespatchResponse, which marks answers and not despatches.
const ::soap::TypeInfo& MarkDespatchResponseRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<MarkDespatchResponseRequest2>("MarkDespatchResponseRequest2", &::EIrsaliyeServis_EDM::MarkDespatchResponseRequest::staticType(), std::move(v));
    }();
    return t;
}
MarkDespatchResponseResponse::MarkDespatchResponseResponse() = default;
MarkDespatchResponseResponse::~MarkDespatchResponseResponse() = default;
// As with MarkDespatchResponse there is one return value for the whole request and no entry per
// item.
const ::soap::TypeInfo& MarkDespatchResponseResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&MarkDespatchResponseResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        return ::soap::describe<MarkDespatchResponseResponse>("MarkDespatchResponseResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Returned by the port method MarkDespatchResponse. The type MarkDespatchResponse2 looks similar
// but answers the operation MarkDespatch.
const ::soap::TypeInfo& MarkDespatchResponseResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<MarkDespatchResponseResponse2>("MarkDespatchResponseResponse2", &::EIrsaliyeServis_EDM::MarkDespatchResponseResponse::staticType(), std::move(v));
    }();
    return t;
}
GetDespatchSerialRequest::GetDespatchSerialRequest() = default;
GetDespatchSerialRequest::~GetDespatchSerialRequest() = default;
// The search key as a whole is optional, although YEAR inside it is Required. The description thus
// allows no key at all, but not a key without a year.
const ::soap::TypeInfo& GetDespatchSerialRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&GetDespatchSerialRequest::DESPATCHSERIAL_SEARCH_KEY, "DESPATCHSERIAL_SEARCH_KEY", 0));
        return ::soap::describe<GetDespatchSerialRequest>("GetDespatchSerialRequest", &::EIrsaliyeServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// The argument that GetDespatchSerial takes.
const ::soap::TypeInfo& GetDespatchSerialRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetDespatchSerialRequest2>("GetDespatchSerialRequest2", &::EIrsaliyeServis_EDM::GetDespatchSerialRequest::staticType(), std::move(v));
    }();
    return t;
}
GetDespatchSerialResponse::GetDespatchSerialResponse() = default;
GetDespatchSerialResponse::~GetDespatchSerialResponse() = default;
// Follows GetUserListResponse in using a Wrapped list called Items with items called Items. In
// kArrays the entry for this list has Items2 as its element type, whose XML name is also Items.
const ::soap::TypeInfo& GetDespatchSerialResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&GetDespatchSerialResponse::Items, "Items", ::soap::Wrapped, "Items"));
        return ::soap::describe<GetDespatchSerialResponse>("GetDespatchSerialResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Returned by GetDespatchSerial. With this last pair the descriptions end, and the port methods
// and tables that use them begin.
const ::soap::TypeInfo& GetDespatchSerialResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetDespatchSerialResponse2>("GetDespatchSerialResponse2", &::EIrsaliyeServis_EDM::GetDespatchSerialResponse::staticType(), std::move(v));
    }();
    return t;
}

// All port methods work alike: Rio_ is given the operation name, the response class as template
// argument and the request by reference, and the result comes back in a unique_ptr that the caller
// owns. The name has to equal the name column in kOperations, and the classes have to equal the
// request and response columns of that row.
std::unique_ptr<::EIrsaliyeServis_EDM::LoginResponse2> EIrsaliyeEDMPort::Login(const ::EIrsaliyeServis_EDM::LoginRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::LoginResponse2>(QStringLiteral("Login"), Request); }
// Sends no session data by itself. The request has to bring a filled REQUEST_HEADER, as the port
// does not remember what Login returned.
std::unique_ptr<::EIrsaliyeServis_EDM::LogoutResponse2> EIrsaliyeEDMPort::Logout(const ::EIrsaliyeServis_EDM::LogoutRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::LogoutResponse2>(QStringLiteral("Logout"), Request); }
// For despatches supplied as DESPATCH objects with their own content, several at a time.
// LoadDespatchModel is the variant for a single despatch given as structured data.
std::unique_ptr<::EIrsaliyeServis_EDM::LoadDespatchResponse2> EIrsaliyeEDMPort::LoadDespatch(const ::EIrsaliyeServis_EDM::LoadDespatchRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::LoadDespatchResponse2>(QStringLiteral("LoadDespatch"), Request); }
// Its request type has no 2 but its response type does, so the pattern of the neighbouring methods
// cannot be copied blindly.
std::unique_ptr<::EIrsaliyeServis_EDM::LoadDespatchModelResponse2> EIrsaliyeEDMPort::LoadDespatchModel(const ::EIrsaliyeServis_EDM::LoadDespatchModelRequest& Request) { return Rio_.call<::EIrsaliyeServis_EDM::LoadDespatchModelResponse2>(QStringLiteral("LoadDespatchModel"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::SendDespatchResponse2> EIrsaliyeEDMPort::SendDespatch(const ::EIrsaliyeServis_EDM::SendDespatchRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::SendDespatchResponse2>(QStringLiteral("SendDespatch"), Request); }
// Returns LoadInvoiceResponse, whose parent is SendDespatchModelResponse. The response column of
// its kOperations row names the same class, and changing the type in one place alone would make
// the two disagree.
std::unique_ptr<::EIrsaliyeServis_EDM::LoadInvoiceResponse> EIrsaliyeEDMPort::SendDespatchModel(const ::EIrsaliyeServis_EDM::SendDespatchModelRequest& Request) { return Rio_.call<::EIrsaliyeServis_EDM::LoadInvoiceResponse>(QStringLiteral("SendDespatchModel"), Request); }
// The qualified template argument is needed here. Inside this class the name GetDespatchResponse
// first finds the member function declared for another operation, so without the full path it
// would not name the type.
std::unique_ptr<::EIrsaliyeServis_EDM::GetDespatchResponse> EIrsaliyeEDMPort::GetDespatch(const ::EIrsaliyeServis_EDM::GetDespatchRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::GetDespatchResponse>(QStringLiteral("GetDespatch"), Request); }
// The reply class has a 2, but the plain name MarkDespatchResponse is again both a type and a
// method of this class. The full path removes the doubt.
std::unique_ptr<::EIrsaliyeServis_EDM::MarkDespatchResponse2> EIrsaliyeEDMPort::MarkDespatch(const ::EIrsaliyeServis_EDM::MarkDespatchRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::MarkDespatchResponse2>(QStringLiteral("MarkDespatch"), Request); }
// Yields the users as a list of entries, while the binary variant after it delivers them as one
// Item.
std::unique_ptr<::EIrsaliyeServis_EDM::GetUserListResponse2> EIrsaliyeEDMPort::GetUserList(const ::EIrsaliyeServis_EDM::GetUserListRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::GetUserListResponse2>(QStringLiteral("GetUserList"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::GetUserListBinaryResponse2> EIrsaliyeEDMPort::GetUserListBinary(const ::EIrsaliyeServis_EDM::GetUserListBinaryRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::GetUserListBinaryResponse2>(QStringLiteral("GetUserListBinary"), Request); }
// Returns the plain CheckUserResponse, one of four response classes used without an empty
// subclass. The others are GetDespatchResponse, PrepareDespatchResponseResponse and
// GetDespatchResponseResponse.
std::unique_ptr<::EIrsaliyeServis_EDM::CheckUserResponse> EIrsaliyeEDMPort::CheckUser(const ::EIrsaliyeServis_EDM::CheckUserRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::CheckUserResponse>(QStringLiteral("CheckUser"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::GetDespatchStatusResponse2> EIrsaliyeEDMPort::GetDespatchStatus(const ::EIrsaliyeServis_EDM::GetDespatchStatusRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::GetDespatchStatusResponse2>(QStringLiteral("GetDespatchStatus"), Request); }
// Produces APPRESPONSE entries, whose content is base64Binary. No code here passes them on to a
// sending operation, so that step belongs to the caller.
std::unique_ptr<::EIrsaliyeServis_EDM::PrepareDespatchResponseResponse> EIrsaliyeEDMPort::PrepareDespatchResponse(const ::EIrsaliyeServis_EDM::PrepareDespatchResponseRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::PrepareDespatchResponseResponse>(QStringLiteral("PrepareDespatchResponse"), Request); }
// The method and operation are called SendDespatchUblResponse, yet the types are called
// SendDespatchResponseRequest2 and SendDespatchResponseResponse2. The string has to follow the
// operation, not the types.
std::unique_ptr<::EIrsaliyeServis_EDM::SendDespatchResponseResponse2> EIrsaliyeEDMPort::SendDespatchUblResponse(const ::EIrsaliyeServis_EDM::SendDespatchResponseRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::SendDespatchResponseResponse2>(QStringLiteral("SendDespatchUblResponse"), Request); }
// Shares no types with SendDespatchUblResponse, so switching between the two means building a
// different request and not just calling another method.
std::unique_ptr<::EIrsaliyeServis_EDM::SendDespatchResponseWithServerSignResponse2> EIrsaliyeEDMPort::SendDespatchResponseWithServerSign(const ::EIrsaliyeServis_EDM::SendDespatchResponseWithServerSignRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::SendDespatchResponseWithServerSignResponse2>(QStringLiteral("SendDespatchResponseWithServerSign"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::CancelDespatchResponse2> EIrsaliyeEDMPort::CancelDespatch(const ::EIrsaliyeServis_EDM::CancelDespatchRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::CancelDespatchResponse2>(QStringLiteral("CancelDespatch"), Request); }
// Can ask about a session by the id given in the request body, apart from the one in the header.
std::unique_ptr<::EIrsaliyeServis_EDM::GetSessionInfoResponse2> EIrsaliyeEDMPort::GetSessionInfo(const ::EIrsaliyeServis_EDM::GetSessionInfoRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::GetSessionInfoResponse2>(QStringLiteral("GetSessionInfo"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::EmailDespatchResponse2> EIrsaliyeEDMPort::EmailDespatch(const ::EIrsaliyeServis_EDM::EmailDespatchRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::EmailDespatchResponse2>(QStringLiteral("EmailDespatch"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::ArchiveDespatchResponse2> EIrsaliyeEDMPort::ArchiveDespatch(const ::EIrsaliyeServis_EDM::ArchiveDespatchRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::ArchiveDespatchResponse2>(QStringLiteral("ArchiveDespatch"), Request); }
// The quickest request to build, since neither of its classes adds members to REQUEST.
std::unique_ptr<::EIrsaliyeServis_EDM::CheckCounterResponse2> EIrsaliyeEDMPort::CheckCounter(const ::EIrsaliyeServis_EDM::CheckCounterRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::CheckCounterResponse2>(QStringLiteral("CheckCounter"), Request); }
// An operation that fetches answers to despatches, and not the reply to GetDespatch, although a
// class of that name is exactly that. The reply here is GetDespatchResponseResponse.
std::unique_ptr<::EIrsaliyeServis_EDM::GetDespatchResponseResponse> EIrsaliyeEDMPort::GetDespatchResponse(const ::EIrsaliyeServis_EDM::GetDespatchResponseRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::GetDespatchResponseResponse>(QStringLiteral("GetDespatchResponse"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::MarkDespatchResponseResponse2> EIrsaliyeEDMPort::MarkDespatchResponse(const ::EIrsaliyeServis_EDM::MarkDespatchResponseRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::MarkDespatchResponseResponse2>(QStringLiteral("MarkDespatchResponse"), Request); }
// Last of the 23 methods. An operation added after it needs its request and response descriptions,
// a row in kOperations, and rows in kClasses or kArrays for its types.
std::unique_ptr<::EIrsaliyeServis_EDM::GetDespatchSerialResponse2> EIrsaliyeEDMPort::GetDespatchSerial(const ::EIrsaliyeServis_EDM::GetDespatchSerialRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::GetDespatchSerialResponse2>(QStringLiteral("GetDespatchSerial"), Request); }

namespace {

using edmkayit::ArrayRow;
using edmkayit::ClassRow;
using edmkayit::NameRow;

// Each row holds a description, a namespace role, an XML name and three flags. The first flag is
// set in exactly those rows whose message class has its empty subclass in the next row, the second
// in none, the third only for RequestFault. Suffixed classes get the plain XML name. The addresses
// are computed by calls during static initialisation, so the descriptions used here are built
// before Register() needs them.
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
    {&APPRESPONSE::staticType(), "Mesaj", "APPRESPONSE", false, false, false},
    {&AmountType::staticType(), "udt2", "AmountType", false, false, false},
    {&GIBUSER::staticType(), "Mesaj", "GIBUSER", false, false, false},
    {&Items::staticType(), "Mesaj", "Items", false, false, false},
    {&USER::staticType(), "Mesaj", "USER", false, false, false},
    {&DESPATCH::staticType(), "Mesaj", "DESPATCH", false, false, false},
    {&HEADER::staticType(), "Mesaj", "HEADER", false, false, false},
    {&DESPATCH_STATUS::staticType(), "Mesaj", "DESPATCH_STATUS", false, false, false},
    {&DESPATCHRESPONSE::staticType(), "Mesaj", "DESPATCHRESPONSE", false, false, false},
    {&HEADER2::staticType(), "Mesaj", "HEADER", false, false, false},
    {&DESPATCHUBLRESPONSE::staticType(), "Mesaj", "DESPATCHUBLRESPONSE", false, false, false},
    {&DESPATCHLINERESPONSE::staticType(), "Mesaj", "DESPATCHLINERESPONSE", false, false, false},
    {&DESPATCHRESPONSELINE::staticType(), "Mesaj", "DESPATCHRESPONSELINE", false, false, false},
    {&DESPATCH_SEARCH_KEY::staticType(), "Mesaj", "DESPATCH_SEARCH_KEY", false, false, false},
    {&DESPATCHRESPONSE_SEARCH_KEY::staticType(), "Mesaj", "DESPATCHRESPONSE_SEARCH_KEY", false, false, false},
    {&DESPATCHSERIAL_SEARCH_KEY::staticType(), "Mesaj", "DESPATCHSERIAL_SEARCH_KEY", false, false, false},
    {&DESPATCHNEWMODEL::staticType(), "Mesaj", "DESPATCHNEWMODEL", false, false, false},
    {&DESPATCHHEADER::staticType(), "Mesaj", "DESPATCHHEADER", false, false, false},
    {&CUSTOMERPARTY::staticType(), "Mesaj", "CUSTOMERPARTY", false, false, false},
    {&DRIVER::staticType(), "Mesaj", "DRIVER", false, false, false},
    {&DELIVERY::staticType(), "Mesaj", "DELIVERY", false, false, false},
    {&CARRIERPARTY::staticType(), "Mesaj", "CARRIERPARTY", false, false, false},
    {&DESPATCHLINE::staticType(), "Mesaj", "DESPATCHLINE", false, false, false},
    {&DESPATCHTOTAL::staticType(), "Mesaj", "DESPATCHTOTAL", false, false, false},
    {&DESPATCHMODEL::staticType(), "Mesaj", "DESPATCHMODEL", false, false, false},
    {&DESPATCHHEADER2::staticType(), "Mesaj", "DESPATCHHEADER", false, false, false},
    {&CUSTOMERPARTY2::staticType(), "Mesaj", "CUSTOMERPARTY", false, false, false},
    {&DRIVER2::staticType(), "Mesaj", "DRIVER", false, false, false},
    {&BUYERPARTY::staticType(), "Mesaj", "BUYERPARTY", false, false, false},
    {&DELIVERY2::staticType(), "Mesaj", "DELIVERY", false, false, false},
    {&SELLERPARTY::staticType(), "Mesaj", "SELLERPARTY", false, false, false},
    {&CARRIERPARTY2::staticType(), "Mesaj", "CARRIERPARTY", false, false, false},
    {&DESPATCHLINE2::staticType(), "Mesaj", "DESPATCHLINE", false, false, false},
    {&DESPATCHTOTAL2::staticType(), "Mesaj", "DESPATCHTOTAL", false, false, false},
    {&MARK::staticType(), "Mesaj", "MARK", false, false, false},
    {&MARK2::staticType(), "Mesaj", "MARK", false, false, false},
    {&ARCHIVE::staticType(), "Mesaj", "ARCHIVE", false, false, false},
    {&DESPATCHSERIALLIST::staticType(), "Mesaj", "DESPATCHSERIALLIST", false, false, false},
    {&Items2::staticType(), "Mesaj", "Items", false, false, false},
    {&LoginRequest::staticType(), "Mesaj", "LoginRequest", true, false, false},
    {&LoginRequest2::staticType(), "Mesaj", "LoginRequest", false, false, false},
    {&LoginResponse::staticType(), "Mesaj", "LoginResponse", true, false, false},
    {&LoginResponse2::staticType(), "Mesaj", "LoginResponse", false, false, false},
    {&LogoutRequest::staticType(), "Mesaj", "LogoutRequest", true, false, false},
    {&LogoutRequest2::staticType(), "Mesaj", "LogoutRequest", false, false, false},
    {&LogoutResponse::staticType(), "Mesaj", "LogoutResponse", true, false, false},
    {&LogoutResponse2::staticType(), "Mesaj", "LogoutResponse", false, false, false},
    {&LoadDespatchRequest::staticType(), "Mesaj", "LoadDespatchRequest", true, false, false},
    {&LoadDespatchRequest2::staticType(), "Mesaj", "LoadDespatchRequest", false, false, false},
    {&LoadDespatchResponse::staticType(), "Mesaj", "LoadDespatchResponse", true, false, false},
    {&LoadDespatchResponse2::staticType(), "Mesaj", "LoadDespatchResponse", false, false, false},
    {&LoadDespatchRequestModel::staticType(), "Mesaj", "LoadDespatchRequestModel", true, false, false},
    {&LoadDespatchModelRequest::staticType(), "Mesaj", "LoadDespatchModelRequest", false, false, false},
    {&LoadDespatchModelResponse::staticType(), "Mesaj", "LoadDespatchModelResponse", true, false, false},
    {&LoadDespatchModelResponse2::staticType(), "Mesaj", "LoadDespatchModelResponse", false, false, false},
    {&SendDespatchRequest::staticType(), "Mesaj", "SendDespatchRequest", true, false, false},
    {&SendDespatchRequest2::staticType(), "Mesaj", "SendDespatchRequest", false, false, false},
    {&SendDespatchResponse::staticType(), "Mesaj", "SendDespatchResponse", true, false, false},
    {&SendDespatchResponse2::staticType(), "Mesaj", "SendDespatchResponse", false, false, false},
    {&SendDespatchRequestModel::staticType(), "Mesaj", "SendDespatchRequestModel", true, false, false},
    {&SendDespatchModelRequest::staticType(), "Mesaj", "SendDespatchModelRequest", false, false, false},
    {&SendDespatchModelResponse::staticType(), "Mesaj", "SendDespatchModelResponse", true, false, false},
    {&LoadInvoiceResponse::staticType(), "Mesaj", "LoadInvoiceResponse", false, false, false},
    {&GetDespatchRequest::staticType(), "Mesaj", "GetDespatchRequest", true, false, false},
    {&GetDespatchRequest2::staticType(), "Mesaj", "GetDespatchRequest", false, false, false},
    {&MarkDespatchRequest::staticType(), "Mesaj", "MarkDespatchRequest", true, false, false},
    {&MarkDespatchRequest2::staticType(), "Mesaj", "MarkDespatchRequest", false, false, false},
    {&MarkDespatchResponse::staticType(), "Mesaj", "MarkDespatchResponse", true, false, false},
    {&MarkDespatchResponse2::staticType(), "Mesaj", "MarkDespatchResponse", false, false, false},
    {&GetUserListRequest::staticType(), "Mesaj", "GetUserListRequest", true, false, false},
    {&GetUserListRequest2::staticType(), "Mesaj", "GetUserListRequest", false, false, false},
    {&GetUserListResponse::staticType(), "Mesaj", "GetUserListResponse", true, false, false},
    {&GetUserListResponse2::staticType(), "Mesaj", "GetUserListResponse", false, false, false},
    {&GetUserListBinaryRequest::staticType(), "Mesaj", "GetUserListBinaryRequest", true, false, false},
    {&GetUserListBinaryRequest2::staticType(), "Mesaj", "GetUserListBinaryRequest", false, false, false},
    {&GetUserListBinaryResponse::staticType(), "Mesaj", "GetUserListBinaryResponse", true, false, false},
    {&GetUserListBinaryResponse2::staticType(), "Mesaj", "GetUserListBinaryResponse", false, false, false},
    {&CheckUserRequest::staticType(), "Mesaj", "CheckUserRequest", true, false, false},
    {&CheckUserRequest2::staticType(), "Mesaj", "CheckUserRequest", false, false, false},
    {&GetDespatchStatusRequest::staticType(), "Mesaj", "GetDespatchStatusRequest", true, false, false},
    {&GetDespatchStatusRequest2::staticType(), "Mesaj", "GetDespatchStatusRequest", false, false, false},
    {&GetDespatchStatusResponse::staticType(), "Mesaj", "GetDespatchStatusResponse", true, false, false},
    {&GetDespatchStatusResponse2::staticType(), "Mesaj", "GetDespatchStatusResponse", false, false, false},
    {&PrepareDespatchResponseRequest::staticType(), "Mesaj", "PrepareDespatchResponseRequest", true, false, false},
    {&PrepareDespatchResponseRequest2::staticType(), "Mesaj", "PrepareDespatchResponseRequest", false, false, false},
    {&SendDespatchResponseRequest::staticType(), "Mesaj", "SendDespatchResponseRequest", true, false, false},
    {&SendDespatchResponseRequest2::staticType(), "Mesaj", "SendDespatchResponseRequest", false, false, false},
    {&SendDespatchResponseResponse::staticType(), "Mesaj", "SendDespatchResponseResponse", true, false, false},
    {&SendDespatchResponseResponse2::staticType(), "Mesaj", "SendDespatchResponseResponse", false, false, false},
    {&SendDespatchResponseWithServerSignRequest::staticType(), "Mesaj", "SendDespatchResponseWithServerSignRequest", true, false, false},
    {&SendDespatchResponseWithServerSignRequest2::staticType(), "Mesaj", "SendDespatchResponseWithServerSignRequest", false, false, false},
    {&SendDespatchResponseWithServerSignResponse::staticType(), "Mesaj", "SendDespatchResponseWithServerSignResponse", true, false, false},
    {&SendDespatchResponseWithServerSignResponse2::staticType(), "Mesaj", "SendDespatchResponseWithServerSignResponse", false, false, false},
    {&CancelDespatchRequest::staticType(), "Mesaj", "CancelDespatchRequest", true, false, false},
    {&CancelDespatchRequest2::staticType(), "Mesaj", "CancelDespatchRequest", false, false, false},
    {&CancelDespatchResponse::staticType(), "Mesaj", "CancelDespatchResponse", true, false, false},
    {&CancelDespatchResponse2::staticType(), "Mesaj", "CancelDespatchResponse", false, false, false},
    {&GetSessionInfoRequest::staticType(), "Mesaj", "GetSessionInfoRequest", true, false, false},
    {&GetSessionInfoRequest2::staticType(), "Mesaj", "GetSessionInfoRequest", false, false, false},
    {&GetSessionInfoResponse::staticType(), "Mesaj", "GetSessionInfoResponse", true, false, false},
    {&GetSessionInfoResponse2::staticType(), "Mesaj", "GetSessionInfoResponse", false, false, false},
    {&EmailDespatchRequest::staticType(), "Mesaj", "EmailDespatchRequest", true, false, false},
    {&EmailDespatchRequest2::staticType(), "Mesaj", "EmailDespatchRequest", false, false, false},
    {&EmailDespatchResponse::staticType(), "Mesaj", "EmailDespatchResponse", true, false, false},
    {&EmailDespatchResponse2::staticType(), "Mesaj", "EmailDespatchResponse", false, false, false},
    {&ArchiveDespatchRequest::staticType(), "Mesaj", "ArchiveDespatchRequest", true, false, false},
    {&ArchiveDespatchRequest2::staticType(), "Mesaj", "ArchiveDespatchRequest", false, false, false},
    {&ArchiveDespatchResponse::staticType(), "Mesaj", "ArchiveDespatchResponse", true, false, false},
    {&ArchiveDespatchResponse2::staticType(), "Mesaj", "ArchiveDespatchResponse", false, false, false},
    {&CheckCounterRequest::staticType(), "Mesaj", "CheckCounterRequest", true, false, false},
    {&CheckCounterRequest2::staticType(), "Mesaj", "CheckCounterRequest", false, false, false},
    {&CheckCounterResponse::staticType(), "Mesaj", "CheckCounterResponse", true, false, false},
    {&CheckCounterResponse2::staticType(), "Mesaj", "CheckCounterResponse", false, false, false},
    {&GetDespatchResponseRequest::staticType(), "Mesaj", "GetDespatchResponseRequest", true, false, false},
    {&GetDespatchResponseRequest2::staticType(), "Mesaj", "GetDespatchResponseRequest", false, false, false},
    {&MarkDespatchResponseRequest::staticType(), "Mesaj", "MarkDespatchResponseRequest", true, false, false},
    {&MarkDespatchResponseRequest2::staticType(), "Mesaj", "MarkDespatchResponseRequest", false, false, false},
    {&MarkDespatchResponseResponse::staticType(), "Mesaj", "MarkDespatchResponseResponse", true, false, false},
    {&MarkDespatchResponseResponse2::staticType(), "Mesaj", "MarkDespatchResponseResponse", false, false, false},
    {&GetDespatchSerialRequest::staticType(), "Mesaj", "GetDespatchSerialRequest", true, false, false},
    {&GetDespatchSerialRequest2::staticType(), "Mesaj", "GetDespatchSerialRequest", false, false, false},
    {&GetDespatchSerialResponse::staticType(), "Mesaj", "GetDespatchSerialResponse", true, false, false},
    {&GetDespatchSerialResponse2::staticType(), "Mesaj", "GetDespatchSerialResponse", false, false, false},
};
// Gives the XML name for members whose C++ name ends in an underscore. A row is found by type and
// member text together, so each class that declares such a member needs its own: NAME_ alone has
// nine. All underscore members described above have a row, and a new one without a row would have
// nothing to take its underscore off.
const NameRow kMemberNames[] = {
    {&ATTRIBUTESTYPE::staticType(), "NAME_", "NAME"},
    {&CUSTOMERPARTY::staticType(), "NAME_", "NAME"},
    {&CARRIERPARTY::staticType(), "NAME_", "NAME"},
    {&DESPATCHLINE::staticType(), "NAME_", "NAME"},
    {&CUSTOMERPARTY2::staticType(), "NAME_", "NAME"},
    {&BUYERPARTY::staticType(), "NAME_", "NAME"},
    {&SELLERPARTY::staticType(), "NAME_", "NAME"},
    {&CARRIERPARTY2::staticType(), "NAME_", "NAME"},
    {&DESPATCHLINE2::staticType(), "NAME_", "NAME"},
    {&HEADER::staticType(), "TO_", "TO"},
    {&HEADER2::staticType(), "TO_", "TO"},
    {&DESPATCH_SEARCH_KEY::staticType(), "TO_", "TO"},
    {&DESPATCHRESPONSE_SEARCH_KEY::staticType(), "TO_", "TO"},
    {&GIBUSER::staticType(), "UNIT_", "UNIT"},
    {&GetUserListRequest::staticType(), "UNIT_", "UNIT"},
    {&GetUserListBinaryRequest::staticType(), "UNIT_", "UNIT"},
    {&GIBUSER::staticType(), "TYPE_", "TYPE"},
    {&GetUserListBinaryRequest::staticType(), "TYPE_", "TYPE"},
    {&USERCONTENT::staticType(), "TYPE_", "TYPE"},
};
// Each row has a registry key, the element description, the kind of element, a role, an XML name
// and a flag set just for the four ArrayOf names. Keys must differ even where XML names agree, as
// with the two DESPATCHLINE arrays. Strings have no class description, so the last row passes
// nullptr and relies on Type::String. The pointer must therefore not be used without a look at the
// kind.
const ArrayRow kArrays[] = {
    {"EIrsaliyeServis_EDM.ArrayOfDESPATCH", &DESPATCH::staticType(), ::soap::Type::Record, "Mesaj", "ArrayOfDESPATCH", true},
    {"EIrsaliyeServis_EDM.ArrayOfDESPATCHRESPONSE", &DESPATCHRESPONSE::staticType(), ::soap::Type::Record, "Mesaj", "ArrayOfDESPATCHRESPONSE", true},
    {"EIrsaliyeServis_EDM.ArrayOfGIBUSER", &USER::staticType(), ::soap::Type::Record, "Mesaj", "ArrayOfGIBUSER", true},
    {"EIrsaliyeServis_EDM.ArrayOfBase64Binary", &APPRESPONSE::staticType(), ::soap::Type::Record, "Mesaj", "ArrayOfBase64Binary", true},
    {"EIrsaliyeServis_EDM.GetDespatchResponse", &DESPATCH::staticType(), ::soap::Type::Record, "Mesaj", "GetDespatchResponse", false},
    {"EIrsaliyeServis_EDM.GetDespatchResponseResponse", &DESPATCHRESPONSE::staticType(), ::soap::Type::Record, "Mesaj", "GetDespatchResponseResponse", false},
    {"EIrsaliyeServis_EDM.CheckUserResponse", &USER::staticType(), ::soap::Type::Record, "Mesaj", "CheckUserResponse", false},
    {"EIrsaliyeServis_EDM.PrepareDespatchResponseResponse", &APPRESPONSE::staticType(), ::soap::Type::Record, "Mesaj", "PrepareDespatchResponseResponse", false},
    {"EIrsaliyeServis_EDM.GetUserListResponseX", &Items::staticType(), ::soap::Type::Record, "Mesaj", "GetUserListResponseX", false},
    {"EIrsaliyeServis_EDM.GetDespatchSerialResponseX", &Items2::staticType(), ::soap::Type::Record, "Mesaj", "GetDespatchSerialResponseX", false},
    {"EIrsaliyeServis_EDM.Array_Of_DESPATCHLINE", &DESPATCHLINE::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_DESPATCHLINE", false},
    {"EIrsaliyeServis_EDM.Array_Of_DESPATCHLINE2", &DESPATCHLINE2::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_DESPATCHLINE", false},
    {"EIrsaliyeServis_EDM.Array_Of_DESPATCHUBLRESPONSE", &DESPATCHUBLRESPONSE::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_DESPATCHUBLRESPONSE", false},
    {"EIrsaliyeServis_EDM.Array_Of_DESPATCHLINERESPONSE", &DESPATCHLINERESPONSE::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_DESPATCHLINERESPONSE", false},
    {"EIrsaliyeServis_EDM.Array_Of_DESPATCHRESPONSELINE", &DESPATCHRESPONSELINE::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_DESPATCHRESPONSELINE", false},
    {"EIrsaliyeServis_EDM.Array_Of_ATTRIBUTESTYPE", &ATTRIBUTESTYPE::staticType(), ::soap::Type::Record, "Ortak", "Array_Of_ATTRIBUTESTYPE", false},
    {"EIrsaliyeServis_EDM.Array_Of_string", nullptr, ::soap::Type::String, "xsd", "Array_Of_string", false},
};

// One operation as plain data. The row owns nothing: the strings are literals and the descriptions
// are function-local statics, so both last for the rest of the program and no cleanup is needed.
struct OperationRow {
    // Has to match the text that the port method passes to Rio_.call, letter for letter, as no
    // compiler check links the two.
    const char* name;
    // May be null, in which case Register() leaves the action of the operation at its default. All
    // rows at present supply one.
    const char* action;
    // The class taken by the port method, usually the empty subclass and not the base that
    // declares the members.
    const ::soap::TypeInfo* request;
    // The class used as template argument in the port method. Because it is a bare pointer, a
    // wrong description of another class would compile just as well.
    const ::soap::TypeInfo* response;
};
// The action is written out because it cannot be derived from the name: 22 of the 23 rows append
// Request to it, so Login gives LoginRequest, but SendDespatchModel has SendDespatchRequestModel.
// In SendDespatchUblResponse the action follows the operation and not its request class,
// SendDespatchResponseRequest2.
const OperationRow kOperations[] = {
    {"Login", "LoginRequest", &LoginRequest2::staticType(), &LoginResponse2::staticType()},
    {"Logout", "LogoutRequest", &LogoutRequest2::staticType(), &LogoutResponse2::staticType()},
    {"LoadDespatch", "LoadDespatchRequest", &LoadDespatchRequest2::staticType(), &LoadDespatchResponse2::staticType()},
    {"LoadDespatchModel", "LoadDespatchModelRequest", &LoadDespatchModelRequest::staticType(), &LoadDespatchModelResponse2::staticType()},
    {"SendDespatch", "SendDespatchRequest", &SendDespatchRequest2::staticType(), &SendDespatchResponse2::staticType()},
    {"SendDespatchModel", "SendDespatchRequestModel", &SendDespatchModelRequest::staticType(), &LoadInvoiceResponse::staticType()},
    {"GetDespatch", "GetDespatchRequest", &GetDespatchRequest2::staticType(), &GetDespatchResponse::staticType()},
    {"MarkDespatch", "MarkDespatchRequest", &MarkDespatchRequest2::staticType(), &MarkDespatchResponse2::staticType()},
    {"GetUserList", "GetUserListRequest", &GetUserListRequest2::staticType(), &GetUserListResponse2::staticType()},
    {"GetUserListBinary", "GetUserListBinaryRequest", &GetUserListBinaryRequest2::staticType(), &GetUserListBinaryResponse2::staticType()},
    {"CheckUser", "CheckUserRequest", &CheckUserRequest2::staticType(), &CheckUserResponse::staticType()},
    {"GetDespatchStatus", "GetDespatchStatusRequest", &GetDespatchStatusRequest2::staticType(), &GetDespatchStatusResponse2::staticType()},
    {"PrepareDespatchResponse", "PrepareDespatchResponseRequest", &PrepareDespatchResponseRequest2::staticType(), &PrepareDespatchResponseResponse::staticType()},
    {"SendDespatchUblResponse", "SendDespatchUblResponseRequest", &SendDespatchResponseRequest2::staticType(), &SendDespatchResponseResponse2::staticType()},
    {"SendDespatchResponseWithServerSign", "SendDespatchResponseWithServerSignRequest", &SendDespatchResponseWithServerSignRequest2::staticType(), &SendDespatchResponseWithServerSignResponse2::staticType()},
    {"CancelDespatch", "CancelDespatchRequest", &CancelDespatchRequest2::staticType(), &CancelDespatchResponse2::staticType()},
    {"GetSessionInfo", "GetSessionInfoRequest", &GetSessionInfoRequest2::staticType(), &GetSessionInfoResponse2::staticType()},
    {"EmailDespatch", "EmailDespatchRequest", &EmailDespatchRequest2::staticType(), &EmailDespatchResponse2::staticType()},
    {"ArchiveDespatch", "ArchiveDespatchRequest", &ArchiveDespatchRequest2::staticType(), &ArchiveDespatchResponse2::staticType()},
    {"CheckCounter", "CheckCounterRequest", &CheckCounterRequest2::staticType(), &CheckCounterResponse2::staticType()},
    {"GetDespatchResponse", "GetDespatchResponseRequest", &GetDespatchResponseRequest2::staticType(), &GetDespatchResponseResponse::staticType()},
    {"MarkDespatchResponse", "MarkDespatchResponseRequest", &MarkDespatchResponseRequest2::staticType(), &MarkDespatchResponseResponse2::staticType()},
    {"GetDespatchSerial", "GetDespatchSerialRequest", &GetDespatchSerialRequest2::staticType(), &GetDespatchSerialResponse2::staticType()},
};

// Only texts are passed and no enumerator values, so position is the one link between a text and
// its enumerator. Each list has to follow the order in which the enum is declared: inserting a
// text in the middle without doing the same in the enum would shift all that come after it.
void registerEnums(::soap::Registry& reg) {
    reg.registerEnum<USERTYPE>(QStringLiteral("EIrsaliyeServis_EDM.USERTYPE"), {"USER", "ARCHIVE", "EARCHIVE"});
    // Each list stands alone with its own key. USERCONTENT has a member named SIGNTYPE too, but
    // that is a member name and does not refer to this key.
    reg.registerEnum<SIGNTYPE>(QStringLiteral("EIrsaliyeServis_EDM.SIGNTYPE"), {"HSM_CUSTOMER", "HSM_ENTEGRATOR", "HSM_CLIENT_SIGNED", "TOKEN_CUSTOMER", "TOKEN_ENTEGRATOR"});
    reg.registerEnum<USERCONTENTTYPE>(QStringLiteral("EIrsaliyeServis_EDM.USERCONTENTTYPE"), {"PROCESSUSER", "CANCELUSER"});
    // The spellings are kept as registered, NoDatatoDelaer and ResponsedAlready included.
    // Correcting one would change the text by which the value is known, not just its appearance.
    reg.registerEnum<DataOperation>(QStringLiteral("EIrsaliyeServis_EDM.DataOperation"), {"Added", "Updated", "Deleted", "Undeleted", "Cancel", "Objection", "Fail", "EMailFail", "AlreadyExist", "NotFound", "Workaround", "NoUserRight", "Completed", "NoDataSpecified", "ResponsedAlready", "AcceptedAlready", "AcceptedSinceTimeout", "RejectedAlready", "ResponseTimeOut", "StatusError", "AlreadyCancelled", "AlreadyArchived", "CertificateNotFound", "ReturnedAlready", "CloseWindowOnly", "NoDatatoDelaer"});
    // The texts start with XML at position 0 and end with ALL at position 3. In the TYPE enum
    // below XML is at position 1, so a number taken from one enum must not be used with the other.
    reg.registerEnum<DESPATCH_CONTENT_TYPE>(QStringLiteral("EIrsaliyeServis_EDM.DESPATCH_CONTENT_TYPE"), {"XML", "PDF", "HTML", "ALL"});
    // The C++ type is TYPE_ but the registry key ends in TYPE without the underscore. This
    // renaming is done here by hand, as kMemberNames deals with members and not with enums.
    reg.registerEnum<TYPE_>(QStringLiteral("EIrsaliyeServis_EDM.TYPE"), {"ZIP", "XML"});
    // Follows the same positional rule: AED is 0, AFN is 1 and ALL, here a currency code, is 2.
    // With a list this long a dropped entry is hard to notice and would move all later codes by
    // one, so compare it with the enum after an edit. A code outside the list has no text to map
    // to.
    reg.registerEnum<CurrencyCodeContentType>(QStringLiteral("EIrsaliyeServis_EDM.CurrencyCodeContentType"), {"AED", "AFN", "ALL", "AMD", "ANG", "AOA", "ARS", "AUD", "AWG", "AZM", "BAM", "BBD", "BDT", "BGN", "BHD", "BIF", "BMD", "BND", "BOB", "BRL", "BSD", "BTN", "BWP", "BYR", "BZD", "CAD", "CDF", "CHF", "CLP", "CNY", "COP", "CRC", "CUP", "CVE", "CYP", "CZK", "DJF", "DKK", "DOP", "DZD", "EEK", "EGP", "ERN", "ETB", "EUR", "FJD", "FKP", "GBP", "GEL", "GHC", "GIP", "GMD", "GNF", "GTQ", "GYD", "HKD", "HNL", "HRK", "HTG", "HUF", "IDR", "ILS", "INR", "IQD", "IRR", "ISK", "JMD", "JOD", "JPY", "KES", "KGS", "KHR", "KMF", "KPW", "KRW", "KWD", "KYD", "KZT", "LAK", "LBP", "LKR", "LRD", "LSL", "LTL", "LVL", "LYD", "MAD", "MDL", "MGF", "MKD", "MMK", "MNT", "MOP", "MRO", "MTL", "MUR", "MVR", "MWK", "MXN", "MYR", "MZM", "NAD", "NGN", "NIO", "NOK", "NPR", "NZD", "OMR", "PAB", "PEN", "PGK", "PHP", "PKR", "PLN", "PYG", "QAR", "ROL", "RUB", "RWF", "SAR", "SBD", "SCR", "SDD", "SEK", "SGD", "SHP", "SIT", "SKK", "SLL", "SOS", "SRG", "STD", "SVC", "SYP", "SZL", "THB", "TJS", "TMM", "TND", "TOP", "TRL", "TRY_", "TTD", "TWD", "TZS", "UAH", "UGX", "USD", "USS", "UYU", "UZS", "VEB", "VND", "VUV", "WST", "XAF", "XAG", "XAU", "XCD", "XDR", "XOF", "XPD", "XPF", "XPT", "YER", "YUM", "ZAR", "ZMK", "ZWD"});
}

} // namespace

// Fills the registry with all that this namespace defines, and repeated calls cost next to
// nothing. It reads tables that are filled during static initialisation, so it must not be called
// from the static initialiser of another source file, where the rows could still be zero.
void Register() {
    static std::once_flag once;
    // Concurrent callers wait here until the first has finished, so on return the registration is
    // complete for each of them. If the lambda throws, the flag stays unset and the next call runs
    // it again from the top, including the steps that had already succeeded.
    std::call_once(once, [] {
        ::soap::Registry& reg = ::soap::Registry::instance();
        // Runs ahead of the port, the classes and the fault, all of which refer to namespaces by
        // role.
        edmkayit::RegisterNamespaces(reg);
        ::soap::Port p;
        p.name = QStringLiteral("EIrsaliyeEDMPort");
        // Mesaj is the same role that nearly all class rows use, so port and messages are placed
        // in one namespace.
        p.nsRole = edmkayit::Role("Mesaj");
        p.actionPattern = QStringLiteral("");
        // Each pass builds a new Operation, so nothing left from one row, an action for instance,
        // can leak into the next.
        for (const OperationRow& row : kOperations) {
            ::soap::Operation o;
            // The table holds plain char literals while the runtime works with QString. Latin-1
            // conversion is enough because the names are pure ASCII, and it would garble letters
            // outside that range if a name ever had them.
            o.name = QString::fromLatin1(row.name);
            if (row.action) o.action = QString::fromLatin1(row.action);
            // The whole request object is the one parameter and it goes into the SOAP body. The
            // header in REQUEST_HEADER is thus part of the message itself and not a SOAP header.
            o.params = {{"", ::soap::ParamKind::Body, row.request}};
            o.response = row.response;
            // The fault list is the same for each operation, which is why the table has no column
            // for it. An operation with a fault of its own would need one.
            o.faults = {&RequestFault::staticType()};
            p.operations.push_back(o);
        }
        // Placed after the loop, so the port already has all its operations when it is handed
        // over.
        reg.registerPort(p);
        registerEnums(reg);
        // The tables go in whole and without a count or an end marker, so a new row is picked up
        // without a change here.
        edmkayit::RegisterTables(reg, kClasses, kMemberNames, kArrays);
        // The name given here equals the XML name in the RequestFault row of kClasses, and the
        // role equals its role. Both places have to agree for a fault element to lead to this
        // class, so rename them together.
        reg.registerFault<RequestFault>(edmkayit::Role("Mesaj"), "RequestFault");
    });
}

} // namespace EIrsaliyeServis_EDM
