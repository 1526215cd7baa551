// Member tables of the EDM e-invoice service's classes, in schema order.
#include "edocument/integrators/edm/EFaturaServis_EDM.h"

namespace EFaturaServis_EDM {

// Returns the type descriptor of Items2, built on the first call and reused afterwards. A
// descriptor joins three things: the registered name, a pointer to the base class's descriptor,
// and a table of the members the class adds itself. The other staticType functions below follow
// the same steps and differ in their name, base and table. Because the descriptor is a
// function-local static, it can be requested during start-up from another translation unit without
// depending on the order in which globals are initialised.
const ::soap::TypeInfo& Items2::staticType() {
    // The language runs this initialiser once, even when several threads make the first call
    // together; the later ones wait for it. If building the table throws, for example on a failed
    // allocation, t stays uninitialised and the next call tries again.
    static const ::soap::TypeInfo t = [] {
        // The table stays empty because Items2 adds no members of its own. What it has comes from
        // INVOICESERIALLIST, which is reached through the base pointer below, so copying the
        // base's entries here would list them twice.
        std::vector<::soap::Member> v;
        // Calling the base's staticType() here finishes the base descriptor before this one.
        // Function-local statics are destroyed in reverse order of completion, so the address
        // stored here stays valid for as long as this descriptor exists. The registered string is
        // separate from the template argument, and the compiler does not check that the two agree.
        return ::soap::describe<Items2>("Items2", &::EFaturaServis_EDM::INVOICESERIALLIST::staticType(), std::move(v));
    }();
    return t;
}
// The constructor and destructor are defaulted here instead of inside the class, so they are
// compiled where the whole header has been seen. A class that holds smart pointers to types
// declared later in the header needs exactly that. Moving the defaults back into the class can
// break the build for such members.
GetInvoiceSerialResponse::GetInvoiceSerialResponse() = default;
GetInvoiceSerialResponse::~GetInvoiceSerialResponse() = default;
const ::soap::TypeInfo& GetInvoiceSerialResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        // The reserved size matches the number of push_back calls that follow. It only saves
        // reallocations: a stale number after adding a member would still give a correct table,
        // but keeping the two equal makes a forgotten entry easy to spot.
        v.reserve(1);
        // Wrapped entries pass a fourth argument, a second name beside the member's own. Here both
        // are "Items", although the item-like classes of this file are registered as "Items2" and
        // "Items4", so that argument must not be adjusted to follow a C++ class name.
        v.push_back(::soap::m(&GetInvoiceSerialResponse::Items, "Items", ::soap::Wrapped, "Items"));
        return ::soap::describe<GetInvoiceSerialResponse>("GetInvoiceSerialResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Adds nothing to GetInvoiceSerialResponse and exists as a distinct type with its own registered
// name. A first call here builds the descriptors from the root down: Remotable, then
// GetInvoiceSerialResponse, then this one.
const ::soap::TypeInfo& GetInvoiceSerialResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetInvoiceSerialResponse2>("GetInvoiceSerialResponse2", &::EFaturaServis_EDM::GetInvoiceSerialResponse::staticType(), std::move(v));
    }();
    return t;
}
GetEnvelopeRequest::GetEnvelopeRequest() = default;
GetEnvelopeRequest::~GetEnvelopeRequest() = default;
// The table holds the two members declared by this class. Those of REQUEST are not repeated,
// because the descriptor links to REQUEST as its base. A member added to REQUEST therefore needs
// an entry in REQUEST's own table and no change here.
const ::soap::TypeInfo& GetEnvelopeRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        // The member has the same name as the class ENVELOPE_SEARCH_KEY. Inside GetEnvelopeRequest
        // the plain name finds the data member, so code in this scope that needs the class has to
        // qualify it with the namespace.
        v.push_back(::soap::m(&GetEnvelopeRequest::ENVELOPE_SEARCH_KEY, "ENVELOPE_SEARCH_KEY", 0));
        v.push_back(::soap::m(&GetEnvelopeRequest::HEADER_ONLY, "HEADER_ONLY", 0));
        return ::soap::describe<GetEnvelopeRequest>("GetEnvelopeRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// An empty extension of GetEnvelopeRequest. The two entries of its base are reached through the
// base link, so a new field of the request belongs in GetEnvelopeRequest::staticType() and then
// applies to both types.
const ::soap::TypeInfo& GetEnvelopeRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetEnvelopeRequest2>("GetEnvelopeRequest2", &::EFaturaServis_EDM::GetEnvelopeRequest::staticType(), std::move(v));
    }();
    return t;
}
ENVELOPE_SEARCH_KEY::ENVELOPE_SEARCH_KEY() = default;
ENVELOPE_SEARCH_KEY::~ENVELOPE_SEARCH_KEY() = default;
// Describes the search criteria as twelve entries with no flags set, so nothing in this table
// marks a criterion as required. The vector keeps the order of the push_back calls, which means a
// new criterion has to be inserted at its schema position and not simply appended.
const ::soap::TypeInfo& ENVELOPE_SEARCH_KEY::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(12);
        v.push_back(::soap::m(&ENVELOPE_SEARCH_KEY::LIMIT, "LIMIT", 0));
        v.push_back(::soap::m(&ENVELOPE_SEARCH_KEY::IDENTIFIER, "IDENTIFIER", 0));
        v.push_back(::soap::m(&ENVELOPE_SEARCH_KEY::FROM, "FROM", 0));
        // The name string keeps the trailing underscore of the C++ member. No conversion takes
        // place in this table, so the string must not be shortened here on the assumption that the
        // underscore is mere decoration. The same holds for TYPE_ further down.
        v.push_back(::soap::m(&ENVELOPE_SEARCH_KEY::TO_, "TO_", 0));
        v.push_back(::soap::m(&ENVELOPE_SEARCH_KEY::START_DATE, "START_DATE", 0));
        v.push_back(::soap::m(&ENVELOPE_SEARCH_KEY::END_DATE, "END_DATE", 0));
        v.push_back(::soap::m(&ENVELOPE_SEARCH_KEY::READ_INCLUDED, "READ_INCLUDED", 0));
        v.push_back(::soap::m(&ENVELOPE_SEARCH_KEY::DIRECTION, "DIRECTION", 0));
        v.push_back(::soap::m(&ENVELOPE_SEARCH_KEY::SENDER, "SENDER", 0));
        v.push_back(::soap::m(&ENVELOPE_SEARCH_KEY::RECEIVER, "RECEIVER", 0));
        v.push_back(::soap::m(&ENVELOPE_SEARCH_KEY::TYPE_, "TYPE_", 0));
        // The entry refers to the member ELEMENT, not to the class described just below. The
        // class's staticType() is not called here; the type of the member is carried by the
        // pointer to member itself.
        v.push_back(::soap::m(&ENVELOPE_SEARCH_KEY::ELEMENT, "ELEMENT", 0));
        return ::soap::describe<ENVELOPE_SEARCH_KEY>("ENVELOPE_SEARCH_KEY", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Describes a small value type with two plain entries. No constructor or destructor is defined for
// it in this file, unlike the classes above that have both defaulted out of line.
const ::soap::TypeInfo& ELEMENT::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&ELEMENT::TYPE_, "TYPE_", 0));
        v.push_back(::soap::m(&ELEMENT::UUID, "UUID", 0));
        return ::soap::describe<ELEMENT>("ELEMENT", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
ENVELOPE3::ENVELOPE3() = default;
ENVELOPE3::~ENVELOPE3() = default;
// Derives straight from Remotable. Despite the numbered name it is not an extension of ENVELOPE or
// ENVELOPE2, so its three entries are its complete table and a change to either of those classes
// does not reach it.
const ::soap::TypeInfo& ENVELOPE3::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        // The call to attribute() marks this entry as an XML attribute of the element, while
        // HEADER and CONTENT remain child elements. Dropping the call would still compile but
        // would move the value to a different place in the message.
        v.push_back(::soap::m(&ENVELOPE3::INSTANCEIDENTIFIER, "INSTANCEIDENTIFIER", 0).attribute());
        v.push_back(::soap::m(&ENVELOPE3::HEADER, "HEADER", 0));
        v.push_back(::soap::m(&ENVELOPE3::CONTENT, "CONTENT", 0));
        return ::soap::describe<ENVELOPE3>("ENVELOPE3", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Describes the envelope's header data in ten unflagged entries. This HEADER is ordinary message
// content based on Remotable; the SOAP header types near the end of the file are based on
// ::soap::Header instead.
const ::soap::TypeInfo& HEADER::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(10);
        v.push_back(::soap::m(&HEADER::SENDER, "SENDER", 0));
        v.push_back(::soap::m(&HEADER::RECEIVER, "RECEIVER", 0));
        v.push_back(::soap::m(&HEADER::FROM, "FROM", 0));
        v.push_back(::soap::m(&HEADER::TO_, "TO_", 0));
        v.push_back(::soap::m(&HEADER::DATE, "DATE", 0));
        v.push_back(::soap::m(&HEADER::STATUS, "STATUS", 0));
        v.push_back(::soap::m(&HEADER::STATUS_DESCRIPTION, "STATUS_DESCRIPTION", 0));
        // Two status pairs sit side by side in this table: STATUS with STATUS_DESCRIPTION, and the
        // GIB_ pair. They are independent entries with similar names, so take care that the
        // pointer and the string on a line belong to the same pair; swapping the strings would
        // compile.
        v.push_back(::soap::m(&HEADER::GIB_STATUS_CODE, "GIB_STATUS_CODE", 0));
        v.push_back(::soap::m(&HEADER::GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION", 0));
        v.push_back(::soap::m(&HEADER::TYPE_, "TYPE_", 0));
        return ::soap::describe<HEADER>("HEADER", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
GetEnvelopeResponse::GetEnvelopeResponse() = default;
GetEnvelopeResponse::~GetEnvelopeResponse() = default;
// The response bases itself on Remotable and not on REQUEST, so none of the fields common to
// requests appear in it. Its whole content is the one repeated member.
const ::soap::TypeInfo& GetEnvelopeResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        // Repeated entries carry no second name, in contrast to the Wrapped ones, so the member's
        // own name is the only one recorded. The name ENVELOPE does not tell which of the ENVELOPE
        // classes the member holds; its declaration in the class decides that.
        v.push_back(::soap::m(&GetEnvelopeResponse::ENVELOPE, "ENVELOPE", ::soap::Repeated));
        return ::soap::describe<GetEnvelopeResponse>("GetEnvelopeResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
MarkEnvelopeRequest::MarkEnvelopeRequest() = default;
MarkEnvelopeRequest::~MarkEnvelopeRequest() = default;
// Combines the fields inherited from REQUEST with a single member of its own. The details of the
// marking live in the type of MARK, so this table stays the same when those details change.
const ::soap::TypeInfo& MarkEnvelopeRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&MarkEnvelopeRequest::MARK, "MARK", 0));
        return ::soap::describe<MarkEnvelopeRequest>("MarkEnvelopeRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Has no entries of its own and takes the MARK member from MarkEnvelopeRequest. The chain is
// MarkEnvelopeRequest2, MarkEnvelopeRequest, REQUEST, and each of these descriptors is created at
// most once, however many derived types point to it.
const ::soap::TypeInfo& MarkEnvelopeRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<MarkEnvelopeRequest2>("MarkEnvelopeRequest2", &::EFaturaServis_EDM::MarkEnvelopeRequest::staticType(), std::move(v));
    }();
    return t;
}
MARK2::MARK2() = default;
MARK2::~MARK2() = default;
// Mixes both kinds of entry: one attribute and one repeated element. It derives directly from
// Remotable, so the digit in the name does not mean that it extends another type, as it does for
// MarkEnvelopeRequest2.
const ::soap::TypeInfo& MARK2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        // The lower-case name is deliberate data, not a style slip to tidy up: XML names are
        // case-sensitive, so "value" and "VALUE" would be different attributes.
        v.push_back(::soap::m(&MARK2::value, "value", 0).attribute());
        v.push_back(::soap::m(&MARK2::ENVELOPE, "ENVELOPE", ::soap::Repeated));
        return ::soap::describe<MARK2>("MARK2", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// The only content is an attribute, so a value of this type has no child elements of its own. It
// is a much smaller type than ENVELOPE3, which adds HEADER and CONTENT to the same identifier.
const ::soap::TypeInfo& ENVELOPE::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&ENVELOPE::INSTANCEIDENTIFIER, "INSTANCEIDENTIFIER", 0).attribute());
        return ::soap::describe<ENVELOPE>("ENVELOPE", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
MarkEnvelopeResponse::MarkEnvelopeResponse() = default;
MarkEnvelopeResponse::~MarkEnvelopeResponse() = default;
// Wraps the result of the marking call in a single unflagged member. As with the other responses
// based on Remotable, it shares no fields with the request side.
const ::soap::TypeInfo& MarkEnvelopeResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&MarkEnvelopeResponse::REQUEST_RETURN, "REQUEST_RETURN", 0));
        return ::soap::describe<MarkEnvelopeResponse>("MarkEnvelopeResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Empty extension of MarkEnvelopeResponse. Both types expose the same REQUEST_RETURN member, but
// their descriptors are separate objects with different names and addresses, so one cannot stand
// in for the other where the type identity matters.
const ::soap::TypeInfo& MarkEnvelopeResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<MarkEnvelopeResponse2>("MarkEnvelopeResponse2", &::EFaturaServis_EDM::MarkEnvelopeResponse::staticType(), std::move(v));
    }();
    return t;
}
GetEnvelopeStatusRequest::GetEnvelopeStatusRequest() = default;
GetEnvelopeStatusRequest::~GetEnvelopeStatusRequest() = default;
// Asks about several envelopes in one message: the single own member is flagged Repeated, and the
// fields common to requests come from REQUEST through the base link.
const ::soap::TypeInfo& GetEnvelopeStatusRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&GetEnvelopeStatusRequest::ENVELOPE, "ENVELOPE", ::soap::Repeated));
        return ::soap::describe<GetEnvelopeStatusRequest>("GetEnvelopeStatusRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Adds no members to GetEnvelopeStatusRequest. The vector is still passed on, since an empty table
// is how a descriptor states that the class has nothing beyond its base.
const ::soap::TypeInfo& GetEnvelopeStatusRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetEnvelopeStatusRequest2>("GetEnvelopeStatusRequest2", &::EFaturaServis_EDM::GetEnvelopeStatusRequest::staticType(), std::move(v));
    }();
    return t;
}
// Has the same single attribute as ENVELOPE but is an unrelated type with its own descriptor.
// Since neither derives from the other, an attribute added to one has to be added to the other by
// hand if both should carry it.
const ::soap::TypeInfo& ENVELOPE2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&ENVELOPE2::INSTANCEIDENTIFIER, "INSTANCEIDENTIFIER", 0).attribute());
        return ::soap::describe<ENVELOPE2>("ENVELOPE2", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
GetEnvelopeStatusResponse::GetEnvelopeStatusResponse() = default;
GetEnvelopeStatusResponse::~GetEnvelopeStatusResponse() = default;
// Mirrors the request in shape, one repeated ENVELOPE member, but hangs from Remotable rather than
// REQUEST. The equal member name does not imply an equal element type, so check the declarations
// before sharing code between the two.
const ::soap::TypeInfo& GetEnvelopeStatusResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&GetEnvelopeStatusResponse::ENVELOPE, "ENVELOPE", ::soap::Repeated));
        return ::soap::describe<GetEnvelopeStatusResponse>("GetEnvelopeStatusResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Adds two selection fields to what REQUEST supplies. Both names end in an underscore in the C++
// member and in the string alike, and neither entry is flagged as required.
const ::soap::TypeInfo& GetUserListBinaryRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&GetUserListBinaryRequest::TYPE_, "TYPE_", 0));
        v.push_back(::soap::m(&GetUserListBinaryRequest::UNIT_, "UNIT_", 0));
        return ::soap::describe<GetUserListBinaryRequest>("GetUserListBinaryRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Inherits both selection fields from GetUserListBinaryRequest. If a field were listed here as
// well, the same member would be described at two levels of the hierarchy.
const ::soap::TypeInfo& GetUserListBinaryRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetUserListBinaryRequest2>("GetUserListBinaryRequest2", &::EFaturaServis_EDM::GetUserListBinaryRequest::staticType(), std::move(v));
    }();
    return t;
}
GetUserListBinaryResponse::GetUserListBinaryResponse() = default;
GetUserListBinaryResponse::~GetUserListBinaryResponse() = default;
// Holds two independent members with differently cased names, "Item" and "xml". The strings have
// to keep that case, because XML element names are matched case-sensitively.
const ::soap::TypeInfo& GetUserListBinaryResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&GetUserListBinaryResponse::Item, "Item", 0));
        v.push_back(::soap::m(&GetUserListBinaryResponse::xml, "xml", 0));
        return ::soap::describe<GetUserListBinaryResponse>("GetUserListBinaryResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Carries no entries beyond those of GetUserListBinaryResponse, so code that walks the members of
// this type has to follow the base pointer; looking at this table alone would show an empty
// message.
const ::soap::TypeInfo& GetUserListBinaryResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetUserListBinaryResponse2>("GetUserListBinaryResponse2", &::EFaturaServis_EDM::GetUserListBinaryResponse::staticType(), std::move(v));
    }();
    return t;
}
UserRequest::UserRequest() = default;
UserRequest::~UserRequest() = default;
// Although it is named a request, its base is Remotable and not REQUEST, so the common request
// fields are absent. The repeated USERCONTENT member is everything it carries.
const ::soap::TypeInfo& UserRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&UserRequest::USERCONTENT, "USERCONTENT", ::soap::Repeated));
        return ::soap::describe<UserRequest>("UserRequest", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// All four own entries are attributes. The class extends base64Binary, so the element's payload is
// described by that base, and this table adds only the information that travels on the element's
// tag.
const ::soap::TypeInfo& USERCONTENT::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(4);
        // The flags argument and attribute() are separate settings: the flags are 0 here, and the
        // attribute marking is applied afterwards to the finished entry. A fifth attribute would
        // need the same trailing call, otherwise it would be described as a child element.
        v.push_back(::soap::m(&USERCONTENT::USERID, "USERID", 0).attribute());
        v.push_back(::soap::m(&USERCONTENT::USERTYPE, "USERTYPE", 0).attribute());
        v.push_back(::soap::m(&USERCONTENT::SIGNTYPE, "SIGNTYPE", 0).attribute());
        v.push_back(::soap::m(&USERCONTENT::TYPE_, "TYPE_", 0).attribute());
        return ::soap::describe<USERCONTENT>("USERCONTENT", &::EFaturaServis_EDM::base64Binary::staticType(), std::move(v));
    }();
    return t;
}
// Takes a repeated list of UUID values directly, without a key object around them. It too derives
// from Remotable, so it has none of the fields that REQUEST gives to requests such as
// GetStokRequest.
const ::soap::TypeInfo& GetInvoiceStatusAllRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&GetInvoiceStatusAllRequest::UUID, "UUID", ::soap::Repeated));
        return ::soap::describe<GetInvoiceStatusAllRequest>("GetInvoiceStatusAllRequest", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Needs no parameters beyond those of REQUEST, hence the empty table. The class still has its own
// descriptor, which keeps its name distinct from that of the other requests built on REQUEST.
const ::soap::TypeInfo& GetStokRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetStokRequest>("GetStokRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// The second empty level in a row: neither this class nor GetStokRequest adds an entry, so the
// fields of this message come from REQUEST or above. Code that collects members must therefore
// climb more than one step.
const ::soap::TypeInfo& GetStokRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetStokRequest2>("GetStokRequest2", &::EFaturaServis_EDM::GetStokRequest::staticType(), std::move(v));
    }();
    return t;
}
// Describes one stock record in seven unflagged entries. The names mix cases, "ErpStockRef" beside
// an all-capital last one, and the strings reproduce that mix exactly.
const ::soap::TypeInfo& STOKLIST::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(7);
        v.push_back(::soap::m(&STOKLIST::ErpStockRef, "ErpStockRef", 0));
        v.push_back(::soap::m(&STOKLIST::ErpStockCode, "ErpStockCode", 0));
        v.push_back(::soap::m(&STOKLIST::ErpStockName, "ErpStockName", 0));
        v.push_back(::soap::m(&STOKLIST::InvoiceCodes, "InvoiceCodes", 0));
        v.push_back(::soap::m(&STOKLIST::ErpCardType, "ErpCardType", 0));
        v.push_back(::soap::m(&STOKLIST::UnitCode, "UnitCode", 0));
        v.push_back(::soap::m(&STOKLIST::ISACTİVE, "ISACTİVE", 0));
        return ::soap::describe<STOKLIST>("STOKLIST", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Gives the stock record a second type name without new members; the seven entries are those of
// STOKLIST. A new stock field goes into STOKLIST's table and is inherited here.
const ::soap::TypeInfo& Items4::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<Items4>("Items4", &::EFaturaServis_EDM::STOKLIST::staticType(), std::move(v));
    }();
    return t;
}
GetStokResponse::GetStokResponse() = default;
GetStokResponse::~GetStokResponse() = default;
// Has the same outline as GetInvoiceSerialResponse, a single Wrapped list, but the two classes are
// not related by inheritance.
const ::soap::TypeInfo& GetStokResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        // The last argument names the entries of the list, and it is "Items" even though the class
        // above is registered as "Items4". Member name and item name happen to be equal here; they
        // are separate arguments, and Mukellef below shows a case in which they differ.
        v.push_back(::soap::m(&GetStokResponse::Items, "Items", ::soap::Wrapped, "Items"));
        return ::soap::describe<GetStokResponse>("GetStokResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Empty extension of GetStokResponse; the wrapped list is described once, in the base, so a change
// to its flags or item name there takes effect for this type too.
const ::soap::TypeInfo& GetStokResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetStokResponse2>("GetStokResponse2", &::EFaturaServis_EDM::GetStokResponse::staticType(), std::move(v));
    }();
    return t;
}
// Adds the VKN to be looked up to the common request fields. The entry has no Required flag, so
// this table does not insist that the value is filled in; a caller that depends on it has to see
// to that itself.
const ::soap::TypeInfo& GetTurmobRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&GetTurmobRequest::VKN, "VKN", 0));
        return ::soap::describe<GetTurmobRequest>("GetTurmobRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Adds nothing of its own. Calling this function first is enough to build the descriptors of
// GetTurmobRequest and REQUEST as well, so no separate set-up call is needed for them.
const ::soap::TypeInfo& GetTurmobRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetTurmobRequest2>("GetTurmobRequest2", &::EFaturaServis_EDM::GetTurmobRequest::staticType(), std::move(v));
    }();
    return t;
}
GetTurmobResponse::GetTurmobResponse() = default;
GetTurmobResponse::~GetTurmobResponse() = default;
// Returns the taxpayer data as one single member, without Repeated or Wrapped, so the response
// describes at most one record and not a list.
const ::soap::TypeInfo& GetTurmobResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        // The member is spelled in capitals while the class with the matching name is Mukellef.
        // C++ and XML both distinguish case, so the two spellings must be kept apart when
        // searching or renaming.
        v.push_back(::soap::m(&GetTurmobResponse::MUKELLEF, "MUKELLEF", 0));
        return ::soap::describe<GetTurmobResponse>("GetTurmobResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Empty extension of GetTurmobResponse, reached through the same base link as the other pairs of
// this kind.
const ::soap::TypeInfo& GetTurmobResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetTurmobResponse2>("GetTurmobResponse2", &::EFaturaServis_EDM::GetTurmobResponse::staticType(), std::move(v));
    }();
    return t;
}
Mukellef::Mukellef() = default;
Mukellef::~Mukellef() = default;
// Describes the taxpayer record in twenty entries: eighteen flagged Qualified alone and two that
// combine Wrapped with Qualified. Qualified marks the name as belonging to a namespace, which the
// upper-case message types above do not use. An added field needs the flag as well, or it would be
// the one entry that differs from its siblings.
const ::soap::TypeInfo& Mukellef::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(20);
        v.push_back(::soap::m(&Mukellef::durum, "durum", ::soap::Qualified));
        v.push_back(::soap::m(&Mukellef::vkn, "vkn", ::soap::Qualified));
        v.push_back(::soap::m(&Mukellef::tckn, "tckn", ::soap::Qualified));
        v.push_back(::soap::m(&Mukellef::ad, "ad", ::soap::Qualified));
        v.push_back(::soap::m(&Mukellef::soyad, "soyad", ::soap::Qualified));
        v.push_back(::soap::m(&Mukellef::babaAdi, "babaAdi", ::soap::Qualified));
        v.push_back(::soap::m(&Mukellef::vergiDairesiAdi, "vergiDairesiAdi", ::soap::Qualified));
        v.push_back(::soap::m(&Mukellef::vergiDairesiKodu, "vergiDairesiKodu", ::soap::Qualified));
        v.push_back(::soap::m(&Mukellef::sirketinTuru, "sirketinTuru", ::soap::Qualified));
        v.push_back(::soap::m(&Mukellef::faalTerkDurumu, "faalTerkDurumu", ::soap::Qualified));
        // Member name and item name differ only in the first letter: the list is "nACE..." and its
        // items are "NACE...". Both spellings matter, since XML treats them as different names.
        // The item name equals the registered name of the class described further down.
        v.push_back(::soap::m(&Mukellef::nACEFaaliyetKoduveTanimi, "nACEFaaliyetKoduveTanimi", ::soap::Wrapped | ::soap::Qualified, "NACEFaaliyetKoduveTanimi"));
        // Follows the same pattern as the entry above: a lower-case first letter for the list and
        // a capital for its items. The flags are joined with a bitwise OR, so removing one of them
        // leaves the other in force.
        v.push_back(::soap::m(&Mukellef::adresBilgileri, "adresBilgileri", ::soap::Wrapped | ::soap::Qualified, "AdresBilgileri"));
        v.push_back(::soap::m(&Mukellef::iseBaslamaTarihi, "iseBaslamaTarihi", ::soap::Qualified));
        v.push_back(::soap::m(&Mukellef::isiBirakmaTarihi, "isiBirakmaTarihi", ::soap::Qualified));
        v.push_back(::soap::m(&Mukellef::kimlikUnvani, "kimlikUnvani", ::soap::Qualified));
        v.push_back(::soap::m(&Mukellef::unvan, "unvan", ::soap::Qualified));
        v.push_back(::soap::m(&Mukellef::kurulusTarihi, "kurulusTarihi", ::soap::Qualified));
        v.push_back(::soap::m(&Mukellef::tamDarMukellefiyet, "tamDarMukellefiyet", ::soap::Qualified));
        v.push_back(::soap::m(&Mukellef::kimlikPotansiyel, "kimlikPotansiyel", ::soap::Qualified));
        v.push_back(::soap::m(&Mukellef::dogumYeri, "dogumYeri", ::soap::Qualified));
        return ::soap::describe<Mukellef>("Mukellef", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Reports the outcome of a lookup with a code, its explanation, error details and a result. It is
// a separate type and not a set of fields in Mukellef, so the outcome can be handled apart from
// the taxpayer data.
const ::soap::TypeInfo& Durum::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(4);
        v.push_back(::soap::m(&Durum::durumKodu, "durumKodu", ::soap::Qualified));
        v.push_back(::soap::m(&Durum::durumKodAciklamasi, "durumKodAciklamasi", ::soap::Qualified));
        v.push_back(::soap::m(&Durum::hataDetayBilgisi, "hataDetayBilgisi", ::soap::Qualified));
        // The only entry of this table with Required. The other three are merely Qualified, so
        // code that reads a Durum should be ready for a missing code, explanation or error detail.
        v.push_back(::soap::m(&Durum::sonuc, "sonuc", ::soap::Required | ::soap::Qualified));
        return ::soap::describe<Durum>("Durum", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// One item of the activity list in Mukellef, going by the item name given there. The entries
// record name, code and sequence number, and a sequence number carried as data means that the
// position in the list need not be the only source of the order.
const ::soap::TypeInfo& NACEFaaliyetKoduveTanimi::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&NACEFaaliyetKoduveTanimi::faaliyetAdi, "faaliyetAdi", ::soap::Qualified));
        v.push_back(::soap::m(&NACEFaaliyetKoduveTanimi::faaliyetKodu, "faaliyetKodu", ::soap::Qualified));
        v.push_back(::soap::m(&NACEFaaliyetKoduveTanimi::sira, "sira", ::soap::Qualified));
        return ::soap::describe<NACEFaaliyetKoduveTanimi>("NACEFaaliyetKoduveTanimi", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Describes an address in twelve Qualified entries, none of them Required, so an address may
// arrive with parts left out and readers should not assume that a given line is filled.
const ::soap::TypeInfo& AdresBilgileri::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(12);
        v.push_back(::soap::m(&AdresBilgileri::adresTipi, "adresTipi", ::soap::Qualified));
        v.push_back(::soap::m(&AdresBilgileri::adresTipiAciklamasi, "adresTipiAciklamasi", ::soap::Qualified));
        v.push_back(::soap::m(&AdresBilgileri::mahalleSemt, "mahalleSemt", ::soap::Qualified));
        v.push_back(::soap::m(&AdresBilgileri::koy, "koy", ::soap::Qualified));
        v.push_back(::soap::m(&AdresBilgileri::caddeSokak, "caddeSokak", ::soap::Qualified));
        v.push_back(::soap::m(&AdresBilgileri::disKapiNo, "disKapiNo", ::soap::Qualified));
        v.push_back(::soap::m(&AdresBilgileri::icKapiNo, "icKapiNo", ::soap::Qualified));
        v.push_back(::soap::m(&AdresBilgileri::beldeBucak, "beldeBucak", ::soap::Qualified));
        v.push_back(::soap::m(&AdresBilgileri::ilceAdi, "ilceAdi", ::soap::Qualified));
        v.push_back(::soap::m(&AdresBilgileri::ilAdi, "ilAdi", ::soap::Qualified));
        // For province and district the name comes first and the codes follow together: ilAdi,
        // ilKodu, then ilceKodu, whereas ilceAdi stands before ilAdi. The order looks irregular
        // but is part of the table, so it should not be sorted into pairs.
        v.push_back(::soap::m(&AdresBilgileri::ilKodu, "ilKodu", ::soap::Qualified));
        v.push_back(::soap::m(&AdresBilgileri::ilceKodu, "ilceKodu", ::soap::Qualified));
        return ::soap::describe<AdresBilgileri>("AdresBilgileri", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Of its five own entries, three are Required and two of those are also Nillable. The remaining
// two, DISTCODE and INVTYPE, carry no flags and so may be left out as far as this table is
// concerned.
const ::soap::TypeInfo& GetErpRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(5);
        v.push_back(::soap::m(&GetErpRequest::ID, "ID", ::soap::Required));
        v.push_back(::soap::m(&GetErpRequest::DISTCODE, "DISTCODE", 0));
        // Required together with Nillable means that the element has to be present but may be
        // marked as nil. A caller without a start date therefore leaves the value empty, and the
        // element is still expected in the message. ENDDATE follows the same rule.
        v.push_back(::soap::m(&GetErpRequest::STARTDATE, "STARTDATE", ::soap::Required | ::soap::Nillable));
        v.push_back(::soap::m(&GetErpRequest::ENDDATE, "ENDDATE", ::soap::Required | ::soap::Nillable));
        v.push_back(::soap::m(&GetErpRequest::INVTYPE, "INVTYPE", 0));
        return ::soap::describe<GetErpRequest>("GetErpRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Contributes no entries; the required and nillable settings of the date range are inherited from
// GetErpRequest, so they cannot be relaxed for this type alone without changing the base.
const ::soap::TypeInfo& GetErpRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetErpRequest2>("GetErpRequest2", &::EFaturaServis_EDM::GetErpRequest::staticType(), std::move(v));
    }();
    return t;
}
GetErpResponse::GetErpResponse() = default;
GetErpResponse::~GetErpResponse() = default;
// Holds one member called Items with no flags at all. The equally named member of GetStokResponse
// is Wrapped and has an item name, so the two must not be treated as the same kind of list on the
// strength of the name.
const ::soap::TypeInfo& GetErpResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&GetErpResponse::Items, "Items", 0));
        return ::soap::describe<GetErpResponse>("GetErpResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Empty extension of GetErpResponse. Being derived from it, a pointer or reference to this class
// can be used where a GetErpResponse is expected.
const ::soap::TypeInfo& GetErpResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetErpResponse2>("GetErpResponse2", &::EFaturaServis_EDM::GetErpResponse::staticType(), std::move(v));
    }();
    return t;
}
// Its table looks like that of GetErpResponse, but the class derives directly from Remotable and
// has no link to it. It cannot be passed where a GetErpResponse is expected, and a change to one
// table does not affect the other.
const ::soap::TypeInfo& GetErpResponseX::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&GetErpResponseX::Items, "Items", 0));
        return ::soap::describe<GetErpResponseX>("GetErpResponseX", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Identifies the caller through a Token member and does not build on REQUEST, so the fields that
// REQUEST contributes to other requests are not available here.
const ::soap::TypeInfo& MaliMusavirListRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&MaliMusavirListRequest::Token, "Token", 0));
        return ::soap::describe<MaliMusavirListRequest>("MaliMusavirListRequest", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Adds no entry to MaliMusavirListRequest; the Token member is inherited, and the chain ends at
// Remotable without passing through REQUEST.
const ::soap::TypeInfo& MaliMusavirListRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<MaliMusavirListRequest2>("MaliMusavirListRequest2", &::EFaturaServis_EDM::MaliMusavirListRequest::staticType(), std::move(v));
    }();
    return t;
}
// Despite its name, this class describes one company entry and not the list: none of its four
// members is flagged Repeated or Wrapped. The list itself is in MaliMusavirListResponse2.
const ::soap::TypeInfo& MaliMusavirList::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(4);
        v.push_back(::soap::m(&MaliMusavirList::COMPANYID, "COMPANYID", ::soap::Required));
        v.push_back(::soap::m(&MaliMusavirList::COMPANYNAME, "COMPANYNAME", 0));
        v.push_back(::soap::m(&MaliMusavirList::VKN, "VKN", 0));
        v.push_back(::soap::m(&MaliMusavirList::GIBALIAS, "GIBALIAS", 0));
        return ::soap::describe<MaliMusavirList>("MaliMusavirList", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Renames the company entry without extending it. The descriptor is registered as "COMPANY", while
// the four fields stay in the table of MaliMusavirList.
const ::soap::TypeInfo& COMPANY::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<COMPANY>("COMPANY", &::EFaturaServis_EDM::MaliMusavirList::staticType(), std::move(v));
    }();
    return t;
}
MaliMusavirListResponse2::MaliMusavirListResponse2() = default;
MaliMusavirListResponse2::~MaliMusavirListResponse2() = default;
// Holds the company list. Unlike GetTurmobResponse2 and similar names, it has its own table and
// derives from Remotable, so there is no base from which entries could be missing.
const ::soap::TypeInfo& MaliMusavirListResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        // In this class the plain name COMPANY means the data member and hides the class of the
        // same name. The member is Repeated, so no item name is passed.
        v.push_back(::soap::m(&MaliMusavirListResponse2::COMPANY, "COMPANY", ::soap::Repeated));
        return ::soap::describe<MaliMusavirListResponse2>("MaliMusavirListResponse2", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Puts account and tax number fields on top of those from REQUEST. Three of the four own entries
// have no flags; SETCOMPANYMM alone is Required.
const ::soap::TypeInfo& GetCompanyRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(4);
        v.push_back(::soap::m(&GetCompanyRequest::USER_NAME, "USER_NAME", 0));
        v.push_back(::soap::m(&GetCompanyRequest::PASSWORD, "PASSWORD", 0));
        v.push_back(::soap::m(&GetCompanyRequest::TAXNUMBER, "TAXNUMBER", 0));
        // Required asks for this element in the message even if the caller has no special wish, so
        // the member should be given a definite value before sending.
        v.push_back(::soap::m(&GetCompanyRequest::SETCOMPANYMM, "SETCOMPANYMM", ::soap::Required));
        return ::soap::describe<GetCompanyRequest>("GetCompanyRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Takes the four entries from GetCompanyRequest. The string "GetCompanyRequest2" belongs to this
// descriptor alone, so renaming the C++ class does not change it unless the string is edited too.
const ::soap::TypeInfo& GetCompanyRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetCompanyRequest2>("GetCompanyRequest2", &::EFaturaServis_EDM::GetCompanyRequest::staticType(), std::move(v));
    }();
    return t;
}
// Describes a single company record with fourteen entries, five of them Required and nine without
// flags. The name ends in List, but no entry is Repeated or Wrapped; the repetition is expressed
// in GetCompanyBasicResponse2.
const ::soap::TypeInfo& GetCompanyBasicResponseList::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(14);
        v.push_back(::soap::m(&GetCompanyBasicResponseList::ID, "ID", ::soap::Required));
        v.push_back(::soap::m(&GetCompanyBasicResponseList::VERGINO, "VERGINO", 0));
        v.push_back(::soap::m(&GetCompanyBasicResponseList::UNVAN, "UNVAN", 0));
        v.push_back(::soap::m(&GetCompanyBasicResponseList::PK, "PK", 0));
        v.push_back(::soap::m(&GetCompanyBasicResponseList::DEALERID, "DEALERID", ::soap::Required));
        v.push_back(::soap::m(&GetCompanyBasicResponseList::REPRESANT, "REPRESANT", 0));
        v.push_back(::soap::m(&GetCompanyBasicResponseList::REPRESANT_TEL, "REPRESANT_TEL", 0));
        v.push_back(::soap::m(&GetCompanyBasicResponseList::REPRESANT_MAIL, "REPRESANT_MAIL", 0));
        v.push_back(::soap::m(&GetCompanyBasicResponseList::DEALER, "DEALER", 0));
        v.push_back(::soap::m(&GetCompanyBasicResponseList::DEALER_MAIL, "DEALER_MAIL", 0));
        v.push_back(::soap::m(&GetCompanyBasicResponseList::DEALER_TEL, "DEALER_TEL", 0));
        // This entry and the two after it form a run of Required members at the end of the table,
        // whereas the contact fields above have no flags. A reader can count on these three more
        // than on a dealer's mail address or telephone number.
        v.push_back(::soap::m(&GetCompanyBasicResponseList::FATURA, "FATURA", ::soap::Required));
        v.push_back(::soap::m(&GetCompanyBasicResponseList::SMM, "SMM", ::soap::Required));
        v.push_back(::soap::m(&GetCompanyBasicResponseList::ONMUHASEBE, "ONMUHASEBE", ::soap::Required));
        return ::soap::describe<GetCompanyBasicResponseList>("GetCompanyBasicResponseList", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Supplies the type name under which the company record is used and adds no fields. New company
// fields go into GetCompanyBasicResponseList.
const ::soap::TypeInfo& GetCompanyBasicList::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetCompanyBasicList>("GetCompanyBasicList", &::EFaturaServis_EDM::GetCompanyBasicResponseList::staticType(), std::move(v));
    }();
    return t;
}
GetCompanyBasicResponse2::GetCompanyBasicResponse2() = default;
GetCompanyBasicResponse2::~GetCompanyBasicResponse2() = default;
// Collects the company records. Its name suggests a numbered variant of another response, but its
// base is Remotable and its single entry is the whole table.
const ::soap::TypeInfo& GetCompanyBasicResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        // Class and member share the name GetCompanyBasicList. Written as a pointer to member with
        // the class in front, it is unambiguous; used alone inside this class it would mean the
        // member.
        v.push_back(::soap::m(&GetCompanyBasicResponse2::GetCompanyBasicList, "GetCompanyBasicList", ::soap::Repeated));
        return ::soap::describe<GetCompanyBasicResponse2>("GetCompanyBasicResponse2", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Has the same first three fields as GetCompanyRequest but no SETCOMPANYMM, and the two are
// siblings under REQUEST. A change to the shared field names therefore has to be made in both
// tables.
const ::soap::TypeInfo& GetEDefterRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&GetEDefterRequest::USER_NAME, "USER_NAME", 0));
        v.push_back(::soap::m(&GetEDefterRequest::PASSWORD, "PASSWORD", 0));
        v.push_back(::soap::m(&GetEDefterRequest::TAXNUMBER, "TAXNUMBER", 0));
        return ::soap::describe<GetEDefterRequest>("GetEDefterRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Empty extension of GetEDefterRequest; its three fields and those of REQUEST are reached by
// following the base links.
const ::soap::TypeInfo& GetEDefterRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetEDefterRequest2>("GetEDefterRequest2", &::EFaturaServis_EDM::GetEDefterRequest::staticType(), std::move(v));
    }();
    return t;
}
// Describes one ledger file record in ten entries. Five are Required, and two of those five are
// also Nillable, so presence and having a value are two separate questions for the dates.
const ::soap::TypeInfo& GetEDefterResponseList::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(10);
        v.push_back(::soap::m(&GetEDefterResponseList::ID, "ID", ::soap::Required));
        v.push_back(::soap::m(&GetEDefterResponseList::VERGINO, "VERGINO", 0));
        v.push_back(::soap::m(&GetEDefterResponseList::UNVAN, "UNVAN", 0));
        v.push_back(::soap::m(&GetEDefterResponseList::DOSYAADI, "DOSYAADI", 0));
        v.push_back(::soap::m(&GetEDefterResponseList::DOSYATIP, "DOSYATIP", 0));
        v.push_back(::soap::m(&GetEDefterResponseList::AY, "AY", ::soap::Required));
        v.push_back(::soap::m(&GetEDefterResponseList::YIL, "YIL", ::soap::Required));
        v.push_back(::soap::m(&GetEDefterResponseList::DURUM, "DURUM", 0));
        // The creation and processing dates must be present but may be nil, for instance when a
        // file has not been processed yet. Code that reads them should test for a missing value
        // before using the date.
        v.push_back(::soap::m(&GetEDefterResponseList::OLUSTURMA_TARIH, "OLUSTURMA_TARIH", ::soap::Required | ::soap::Nillable));
        v.push_back(::soap::m(&GetEDefterResponseList::ISLEM_TARIH, "ISLEM_TARIH", ::soap::Required | ::soap::Nillable));
        return ::soap::describe<GetEDefterResponseList>("GetEDefterResponseList", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// An alias-like subclass with an empty table, used so that the ledger record has a registered name
// of its own beside GetEDefterResponseList.
const ::soap::TypeInfo& GetEDefterList::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GetEDefterList>("GetEDefterList", &::EFaturaServis_EDM::GetEDefterResponseList::staticType(), std::move(v));
    }();
    return t;
}
GetEDefterBasicResponse2::GetEDefterBasicResponse2() = default;
GetEDefterBasicResponse2::~GetEDefterBasicResponse2() = default;
// Carries the ledger records as one repeated member, in the same layout as
// GetCompanyBasicResponse2. An empty result and a filled one differ only in how many times that
// element occurs.
const ::soap::TypeInfo& GetEDefterBasicResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&GetEDefterBasicResponse2::GetEDefterList, "GetEDefterList", ::soap::Repeated));
        return ::soap::describe<GetEDefterBasicResponse2>("GetEDefterBasicResponse2", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
LoadExpenseSlipRequest::LoadExpenseSlipRequest() = default;
LoadExpenseSlipRequest::~LoadExpenseSlipRequest() = default;
// Combines the common request fields with one ExpenseSlip member. It is neither Repeated nor
// Wrapped, so one request describes one slip, and several slips take several requests.
const ::soap::TypeInfo& LoadExpenseSlipRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&LoadExpenseSlipRequest::ExpenseSlip, "ExpenseSlip", 0));
        return ::soap::describe<LoadExpenseSlipRequest>("LoadExpenseSlipRequest", &::EFaturaServis_EDM::REQUEST::staticType(), std::move(v));
    }();
    return t;
}
// Empty extension of LoadExpenseSlipRequest, which keeps the ExpenseSlip entry in a single place
// for both types.
const ::soap::TypeInfo& LoadExpenseSlipRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LoadExpenseSlipRequest2>("LoadExpenseSlipRequest2", &::EFaturaServis_EDM::LoadExpenseSlipRequest::staticType(), std::move(v));
    }();
    return t;
}
// Pairs a required result with an optional text. Because MESSAGE_ has no Required flag, a caller
// should decide on SUCCES and treat the text as additional information that may be absent.
const ::soap::TypeInfo& LoadExpenseSlipResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&LoadExpenseSlipResponse::SUCCES, "SUCCES", ::soap::Required));
        v.push_back(::soap::m(&LoadExpenseSlipResponse::MESSAGE_, "MESSAGE_", 0));
        return ::soap::describe<LoadExpenseSlipResponse>("LoadExpenseSlipResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Adds nothing to LoadExpenseSlipResponse; the result and the text are described there.
const ::soap::TypeInfo& LoadExpenseSlipResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LoadExpenseSlipResponse2>("LoadExpenseSlipResponse2", &::EFaturaServis_EDM::LoadExpenseSlipResponse::staticType(), std::move(v));
    }();
    return t;
}
// The root of the entity branch, with an empty table. It contributes no data to its descendants
// and serves as a common type between Remotable and BaseEntity.
const ::soap::TypeInfo& IEntity::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<IEntity>("IEntity", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Contributes one entry that is both Required and Qualified. Classes derived from it inherit the
// entry through the base link, and GiderPusulasi accordingly does not list it again.
const ::soap::TypeInfo& BaseEntity::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&BaseEntity::Id, "Id", ::soap::Required | ::soap::Qualified));
        return ::soap::describe<BaseEntity>("BaseEntity", &::EFaturaServis_EDM::IEntity::staticType(), std::move(v));
    }();
    return t;
}
GiderPusulasi::GiderPusulasi() = default;
GiderPusulasi::~GiderPusulasi() = default;
// Describes the expense slip with ten entries of its own: two attributes, seven plain Qualified
// elements and one wrapped list. A first call finishes the descriptors in the order Remotable,
// IEntity, BaseEntity, GiderPusulasi, so the member inherited from BaseEntity comes from a
// descriptor that is complete before this one.
const ::soap::TypeInfo& GiderPusulasi::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(10);
        // The two attributes have no Qualified flag, while the eight elements after them do.
        // Attributes and elements follow separate namespace rules in XML, so the flag should not
        // be added here merely for uniformity.
        v.push_back(::soap::m(&GiderPusulasi::xsi, "xsi", 0).attribute());
        v.push_back(::soap::m(&GiderPusulasi::xsd, "xsd", 0).attribute());
        v.push_back(::soap::m(&GiderPusulasi::Seri, "Seri", ::soap::Qualified));
        v.push_back(::soap::m(&GiderPusulasi::SiraNo, "SiraNo", ::soap::Qualified));
        v.push_back(::soap::m(&GiderPusulasi::Tarih, "Tarih", ::soap::Qualified));
        v.push_back(::soap::m(&GiderPusulasi::Sehir, "Sehir", ::soap::Qualified));
        v.push_back(::soap::m(&GiderPusulasi::Gonderici, "Gonderici", ::soap::Qualified));
        v.push_back(::soap::m(&GiderPusulasi::Alici, "Alici", ::soap::Qualified));
        // Here the names differ completely: the list is "Satir" and its items are "SatirBilgi",
        // the name under which the line class below is registered. Using the member name for both
        // would change the item elements.
        v.push_back(::soap::m(&GiderPusulasi::Satir, "Satir", ::soap::Wrapped | ::soap::Qualified, "SatirBilgi"));
        // The member is called Toplam, and Total further down has a member of that name as well.
        // They are entries in different tables, so a search for the string finds two unrelated
        // places.
        v.push_back(::soap::m(&GiderPusulasi::Toplam, "Toplam", ::soap::Qualified));
        return ::soap::describe<GiderPusulasi>("GiderPusulasi", &::EFaturaServis_EDM::BaseEntity::staticType(), std::move(v));
    }();
    return t;
}
// Describes the sending party with five Qualified entries. The names VKNorTCKN and UnvanorAdSoyad
// show that one field serves two cases, so the table does not tell which kind of number or name
// was given.
const ::soap::TypeInfo& Gonderici::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(5);
        v.push_back(::soap::m(&Gonderici::VKNorTCKN, "VKNorTCKN", ::soap::Qualified));
        v.push_back(::soap::m(&Gonderici::UnvanorAdSoyad, "UnvanorAdSoyad", ::soap::Qualified));
        v.push_back(::soap::m(&Gonderici::Adres, "Adres", ::soap::Qualified));
        v.push_back(::soap::m(&Gonderici::Mail, "Mail", ::soap::Qualified));
        v.push_back(::soap::m(&Gonderici::VergiDairesi, "VergiDairesi", ::soap::Qualified));
        return ::soap::describe<Gonderici>("Gonderici", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Describes the receiving party separately from Gonderici, although both have an Adres entry. They
// share no base apart from Remotable, so a party field needed on both sides has to be added to
// each table.
const ::soap::TypeInfo& Alici::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(4);
        v.push_back(::soap::m(&Alici::AdSoyad, "AdSoyad", ::soap::Qualified));
        v.push_back(::soap::m(&Alici::TCKN, "TCKN", ::soap::Qualified));
        v.push_back(::soap::m(&Alici::Adres, "Adres", ::soap::Qualified));
        v.push_back(::soap::m(&Alici::PlakaNo, "PlakaNo", ::soap::Qualified));
        return ::soap::describe<Alici>("Alici", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Describes one line of the expense slip. Quantity, price and amount are three independent
// entries, and nothing in this table derives the amount from the other two, so whoever fills the
// line must keep them consistent.
const ::soap::TypeInfo& SatirBilgi::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(5);
        v.push_back(::soap::m(&SatirBilgi::Mahiyet, "Mahiyet", ::soap::Qualified));
        v.push_back(::soap::m(&SatirBilgi::Cinsi, "Cinsi", ::soap::Qualified));
        v.push_back(::soap::m(&SatirBilgi::Adet, "Adet", ::soap::Qualified));
        v.push_back(::soap::m(&SatirBilgi::Fiyat, "Fiyat", ::soap::Qualified));
        v.push_back(::soap::m(&SatirBilgi::Tutar, "Tutar", ::soap::Qualified));
        return ::soap::describe<SatirBilgi>("SatirBilgi", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Describes the closing figures of the slip as seven independent values. Rates, deductions and
// totals are carried as given; no calculation takes place here, so a changed deduction has to be
// carried into the dependent totals by the code that fills them.
const ::soap::TypeInfo& Total::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(7);
        v.push_back(::soap::m(&Total::Toplam, "Toplam", ::soap::Qualified));
        v.push_back(::soap::m(&Total::GelirVergisiOran, "GelirVergisiOran", ::soap::Qualified));
        v.push_back(::soap::m(&Total::GelirVergisiTutar, "GelirVergisiTutar", ::soap::Qualified));
        v.push_back(::soap::m(&Total::DigerKesintiler, "DigerKesintiler", ::soap::Qualified));
        v.push_back(::soap::m(&Total::KesintiToplami, "KesintiToplami", ::soap::Qualified));
        v.push_back(::soap::m(&Total::KDV, "KDV", ::soap::Qualified));
        v.push_back(::soap::m(&Total::ToolamOdenecekTutar, "ToolamOdenecekTutar", ::soap::Qualified));
        return ::soap::describe<Total>("Total", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
orderService::orderService() = default;
orderService::~orderService() = default;
// Describes a subscription order: five identifying fields followed by the account details. From
// here on the names are in lower camel case, and because XML is case-sensitive the strings should
// keep that form.
const ::soap::TypeInfo& orderService::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(6);
        v.push_back(::soap::m(&orderService::partnerId, "partnerId", 0));
        v.push_back(::soap::m(&orderService::opcoId, "opcoId", 0));
        v.push_back(::soap::m(&orderService::opcoCustomerId, "opcoCustomerId", 0));
        v.push_back(::soap::m(&orderService::requestId, "requestId", 0));
        v.push_back(::soap::m(&orderService::opcoSubscriptionId, "opcoSubscriptionId", 0));
        // The member shares its name with the class accountData described below. Within
        // orderService the plain name refers to the member.
        v.push_back(::soap::m(&orderService::accountData, "accountData", 0));
        return ::soap::describe<orderService>("orderService", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Empty extension of orderService. Its base chain runs through orderService to Remotable and does
// not include REQUEST.
const ::soap::TypeInfo& orderService2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<orderService2>("orderService2", &::EFaturaServis_EDM::orderService::staticType(), std::move(v));
    }();
    return t;
}
// Holds the company name and mail address as a type of its own, which keeps these details out of
// the tables of orderService and updateService; both have an accountData member.
const ::soap::TypeInfo& accountData::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&accountData::companyName, "companyName", 0));
        v.push_back(::soap::m(&accountData::email, "email", 0));
        return ::soap::describe<accountData>("accountData", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Answers with a single result code and no explanatory text. updateServiceResponse and
// PostEventResponse have the same outline, but the three are separate types without a common
// response base.
const ::soap::TypeInfo& orderServiceResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&orderServiceResponse::resultCode, "resultCode", 0));
        return ::soap::describe<orderServiceResponse>("orderServiceResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Empty extension of orderServiceResponse that inherits the result code entry.
const ::soap::TypeInfo& orderServiceResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<orderServiceResponse2>("orderServiceResponse2", &::EFaturaServis_EDM::orderServiceResponse::staticType(), std::move(v));
    }();
    return t;
}
updateService::updateService() = default;
updateService::~updateService() = default;
// Repeats the six entries of orderService and inserts subscriptionUpdateAction before accountData,
// which gives seven. The class does not derive from orderService, so a change to a shared field
// must be made in both tables.
const ::soap::TypeInfo& updateService::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(7);
        v.push_back(::soap::m(&updateService::partnerId, "partnerId", 0));
        v.push_back(::soap::m(&updateService::opcoId, "opcoId", 0));
        v.push_back(::soap::m(&updateService::opcoCustomerId, "opcoCustomerId", 0));
        v.push_back(::soap::m(&updateService::requestId, "requestId", 0));
        v.push_back(::soap::m(&updateService::opcoSubscriptionId, "opcoSubscriptionId", 0));
        // The extra entry stands in sixth place, between the subscription number and the account
        // details. Appending it at the end instead would change the order of the table.
        v.push_back(::soap::m(&updateService::subscriptionUpdateAction, "subscriptionUpdateAction", 0));
        v.push_back(::soap::m(&updateService::accountData, "accountData", 0));
        return ::soap::describe<updateService>("updateService", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Adds no entry to updateService; all seven come from the base descriptor.
const ::soap::TypeInfo& updateService2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<updateService2>("updateService2", &::EFaturaServis_EDM::updateService::staticType(), std::move(v));
    }();
    return t;
}
// Has the same single entry as orderServiceResponse without being related to it, so handling code
// for one does not accept the other by inheritance.
const ::soap::TypeInfo& updateServiceResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&updateServiceResponse::resultCode, "resultCode", 0));
        return ::soap::describe<updateServiceResponse>("updateServiceResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Empty extension of updateServiceResponse with a registered name of its own.
const ::soap::TypeInfo& updateServiceResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<updateServiceResponse2>("updateServiceResponse2", &::EFaturaServis_EDM::updateServiceResponse::staticType(), std::move(v));
    }();
    return t;
}
PostEventRequest::PostEventRequest() = default;
PostEventRequest::~PostEventRequest() = default;
// Carries a customer, a time and two kinds of event. Both event members are plain unflagged
// entries, so the table neither requires one of them nor rules out that both are present; code
// that reads the request has to check each.
const ::soap::TypeInfo& PostEventRequest::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(4);
        v.push_back(::soap::m(&PostEventRequest::customerId, "customerId", 0));
        v.push_back(::soap::m(&PostEventRequest::eventTimestamp, "eventTimestamp", 0));
        v.push_back(::soap::m(&PostEventRequest::accountEvent, "accountEvent", 0));
        v.push_back(::soap::m(&PostEventRequest::changeEvent, "changeEvent", 0));
        return ::soap::describe<PostEventRequest>("PostEventRequest", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Empty extension of PostEventRequest; the customer, time and event entries are inherited.
const ::soap::TypeInfo& PostEventRequest2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<PostEventRequest2>("PostEventRequest2", &::EFaturaServis_EDM::PostEventRequest::staticType(), std::move(v));
    }();
    return t;
}
// Describes an event on the account with an action and a flag, neither of them Required. A missing
// flag should be told apart from one that was sent with a negative value.
const ::soap::TypeInfo& accountEvent::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&accountEvent::accountActivityAction, "accountActivityAction", 0));
        v.push_back(::soap::m(&accountEvent::lostOrStolenFlag, "lostOrStolenFlag", 0));
        return ::soap::describe<accountEvent>("accountEvent", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
changeEvent::changeEvent() = default;
changeEvent::~changeEvent() = default;
// Forms a level between the event request and the tariff data: the path to a new tariff is
// changeEvent, tariffChange, newTariff. The member tariffChange hides the class of the same name
// inside this scope.
const ::soap::TypeInfo& changeEvent::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&changeEvent::tariffChange, "tariffChange", 0));
        return ::soap::describe<changeEvent>("changeEvent", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// The innermost level of a change event. It records the new tariff and has no entry for the
// previous one, so a receiver that needs the old value must get it from elsewhere.
const ::soap::TypeInfo& tariffChange::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&tariffChange::newTariff, "newTariff", 0));
        return ::soap::describe<tariffChange>("tariffChange", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Reports a result code, as the responses to the order and update calls do, through an independent
// class.
const ::soap::TypeInfo& PostEventResponse::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&PostEventResponse::resultCode, "resultCode", 0));
        return ::soap::describe<PostEventResponse>("PostEventResponse", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Empty extension of PostEventResponse; the code is found by following the base pointer.
const ::soap::TypeInfo& PostEventResponse2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<PostEventResponse2>("PostEventResponse2", &::EFaturaServis_EDM::PostEventResponse::staticType(), std::move(v));
    }();
    return t;
}
vfExtendedHeader::vfExtendedHeader() = default;
vfExtendedHeader::~vfExtendedHeader() = default;
// Based on ::soap::Header and not on ::soap::Remotable, which places it among the SOAP headers
// instead of the message bodies. Changing the base would leave its two entries intact but alter
// the role of the type.
const ::soap::TypeInfo& vfExtendedHeader::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&vfExtendedHeader::traceIdentifier, "traceIdentifier", 0));
        v.push_back(::soap::m(&vfExtendedHeader::customerId, "customerId", 0));
        return ::soap::describe<vfExtendedHeader>("vfExtendedHeader", &::soap::Header::staticType(), std::move(v));
    }();
    return t;
}
// Remains a header type, because its base chain leads through vfExtendedHeader to ::soap::Header.
// It adds no entries.
const ::soap::TypeInfo& vfExtendedHeader2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<vfExtendedHeader2>("vfExtendedHeader2", &::EFaturaServis_EDM::vfExtendedHeader::staticType(), std::move(v));
    }();
    return t;
}
vfHeader::vfHeader() = default;
vfHeader::~vfHeader() = default;
// The smaller of the two header types, with the trace identifier but no customer. It is a sibling
// of vfExtendedHeader and not its base, so the shared traceIdentifier entry is kept in both
// tables.
const ::soap::TypeInfo& vfHeader::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&vfHeader::traceIdentifier, "traceIdentifier", 0));
        return ::soap::describe<vfHeader>("vfHeader", &::soap::Header::staticType(), std::move(v));
    }();
    return t;
}
// Empty extension of vfHeader, and through it likewise a SOAP header type.
const ::soap::TypeInfo& vfHeader2::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<vfHeader2>("vfHeader2", &::EFaturaServis_EDM::vfHeader::staticType(), std::move(v));
    }();
    return t;
}
// Describes the tracing data with six entries. It is itself based on Remotable and not on Header,
// being a value that can be placed inside another type.
const ::soap::TypeInfo& traceIdentifiervf::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(6);
        v.push_back(::soap::m(&traceIdentifiervf::applicationId, "applicationId", 0));
        v.push_back(::soap::m(&traceIdentifiervf::serviceId, "serviceId", 0));
        v.push_back(::soap::m(&traceIdentifiervf::serviceInterfaceVersion, "serviceInterfaceVersion", 0));
        // The only flagged entry here: the time has to be present but may be nil. The identifiers
        // around it carry no flags, so they may be absent altogether.
        v.push_back(::soap::m(&traceIdentifiervf::timestamp, "timestamp", ::soap::Required | ::soap::Nillable));
        v.push_back(::soap::m(&traceIdentifiervf::referenceId, "referenceId", 0));
        v.push_back(::soap::m(&traceIdentifiervf::identityId, "identityId", 0));
        return ::soap::describe<traceIdentifiervf>("traceIdentifiervf", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Names a customer by a kind and a value. Both entries are unflagged, and an identifier is of
// little use without its type, so a reader should check for the two together.
const ::soap::TypeInfo& customerIdvf::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        // Keeps the trailing underscore in the string, as the upper-case TYPE_ entries earlier do.
        // The two spellings differ in case and are therefore not interchangeable.
        v.push_back(::soap::m(&customerIdvf::type_, "type_", 0));
        v.push_back(::soap::m(&customerIdvf::identifier, "identifier", 0));
        return ::soap::describe<customerIdvf>("customerIdvf", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}

} // namespace EFaturaServis_EDM
