/*
 * Fills the process-wide SOAP registry with everything the despatch and receipt advice service
 * needs: enum literals, record types, message pairs, array types and finally the port with its
 * twelve operations. The shared e-invoice types go in first, because types here derive from them
 * or hold them. Types whose C++ name differs from their XML name are registered with the XML name
 * as an extra argument. The operation names listed at the end are the same strings that the port
 * class in the header passes to Call, so both sides have to change together.
 */
#include "edocument/integrators/izibiz/EIrsaliyeServis_IZIBIZ.h"

#include <mutex>

namespace izibiz::irsaliye {

// Runs the whole registration at most once to completion, however many callers there are. Threads
// that arrive while it is running wait inside call_once until it has finished. If the lambda
// throws, the flag stays unset and the next call starts again from the top.
void Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The efatura qualifier matters: a plain Register() would resolve to this function and
        // re-enter call_once on the same flag, which deadlocks.
        efatura::Register(); // the shared blocks
        soap::Registry& r = soap::Registry::instance();
        // Only strings are passed for an enum, so position is the only link between a literal and
        // its enumerator. HTML is the third string and CONTENT_TYPE::HTML has value 2. Inserting
        // or reordering an enumerator in the header needs the same edit here.
        r.registerEnum<CONTENT_TYPE>(QStringLiteral("CONTENT_TYPE"), {"XML", "PDF", "HTML"});
        r.registerEnum<FLAG_VALUE>(QStringLiteral("FLAG_VALUE"), {"Y", "N"});
        r.registerEnum<USERTYPE>(QStringLiteral("USERTYPE"),
                                 {"USER", "ARCHIVE", "EARCHIVE", "EARCHIVE_ARCHIVE", "EDESPATCH", "EDESPATCH_ARCHIVE",
                                  "SERBEST_MESLEK", "MUSTAHSIL", "CHANGECUSTOMER", "ZREPORT"});
        // HSM_CLIENT_SIGNED is the third literal and the enumerator with value 2; swapping it with
        // a neighbour would still compile but pair the wrong text with the value.
        r.registerEnum<SIGNTYPE>(QStringLiteral("SIGNTYPE"),
                                 {"HSM_CUSTOMER", "HSM_ENTEGRATOR", "HSM_CLIENT_SIGNED", "TOKEN_CUSTOMER", "TOKEN_ENTEGRATOR"});
        r.registerEnum<USERCONTENTTYPE>(QStringLiteral("USERCONTENTTYPE"), {"PROCESSUSER", "CANCELUSER"});
        r.registerEnum<DESPATCH_RESPONSE_STATUS>(QStringLiteral("DESPATCH_RESPONSE_STATUS"), {"KABUL", "RED"});
        // PRINTED_FLAG repeats the Y and N literals of FLAG_VALUE but is a separate scoped enum,
        // so it needs its own registration under its own name.
        r.registerEnum<PRINTED_FLAG>(QStringLiteral("PRINTED_FLAG"), {"Y", "N"});
        // The argument is a namespace role, the same kind of constant that is assigned to p.nsRole
        // below. The request base types and PARTINFO use different roles from the service's own
        // types, so a type moved to another role also changes namespace.
        RegisterType<REQUEST_HEADERType>(kVarlik);
        RegisterType<REQUEST>(kVarlik);
        RegisterType<PARTINFO>(kOrtak);
        RegisterType<DESPATCHADVICEHEADER>(kServis);
        RegisterType<RECEIPTADVICEHEADER>(kServis);
        RegisterType<DESPATCHADVICEINFO>(kServis);
        RegisterType<DESPATCHADVICE>(kServis);
        RegisterType<RECEIPTADVICEINFO>(kServis);
        RegisterType<RECEIPTADVICE>(kServis);
        RegisterType<SEARCH_KEY>(kServis);
        // SEARCH_KEY2 and SEARCH_KEY3 are separate C++ types that share one XML name. Without the
        // second argument the numeric suffix, which exists only to keep the C++ names apart, would
        // have no mapping back to SEARCH_KEY.
        RegisterType<SEARCH_KEY2>(kServis, "SEARCH_KEY");
        RegisterType<SEARCH_KEY3>(kServis, "SEARCH_KEY");
        RegisterType<SENDER>(kServis);
        RegisterType<RECEIVER>(kServis);
        RegisterType<SENDER2>(kServis, "SENDER");
        RegisterType<RECEIVER2>(kServis, "RECEIVER");
        RegisterType<DESPATCHADVICE_PROPERTIES>(kServis);
        RegisterType<MARK>(kServis);
        // MARK2 does not derive from MARK and lists receipts instead of despatches, yet both are
        // known as MARK in the XML.
        RegisterType<MARK2>(kServis, "MARK");
        RegisterType<USERCONTENT>(kServis);
        RegisterType<UserRequest>(kServis);
        // Each message is registered as a pair, the struct with the fields and its empty derived
        // struct, under one XML name. The operations below refer to the derived one, so a new
        // message needs both.
        RegisterMessage<SendDespatchResponseRequest, SendDespatchResponseRequest2>(kServis, "SendDespatchResponseRequest");
        RegisterMessage<SendDespatchResponseResponse, SendDespatchResponseResponse2>(kServis, "SendDespatchResponseResponse");
        RegisterMessage<GetDespatchAdviceWithStatusRequest, GetDespatchAdviceWithStatusRequest2>(
            kServis, "GetDespatchAdviceWithStatusRequest");
        RegisterMessage<GetDespatchAdviceWithStatusResponse, GetDespatchAdviceWithStatusResponse2>(
            kServis, "GetDespatchAdviceWithStatusResponse");
        RegisterMessage<LoadDespatchAdviceRequest, LoadDespatchAdviceRequest2>(kServis, "LoadDespatchAdviceRequest");
        RegisterMessage<LoadDespatchAdviceResponse, LoadDespatchAdviceResponse2>(kServis, "LoadDespatchAdviceResponse");
        RegisterMessage<SendDespatchAdviceRequest, SendDespatchAdviceRequest2>(kServis, "SendDespatchAdviceRequest");
        RegisterMessage<SendDespatchAdviceResponse, SendDespatchAdviceResponse2>(kServis, "SendDespatchAdviceResponse");
        RegisterMessage<GetDespatchAdviceStatusRequest, GetDespatchAdviceStatusRequest2>(kServis,
                                                                                         "GetDespatchAdviceStatusRequest");
        RegisterMessage<GetDespatchAdviceStatusResponse, GetDespatchAdviceStatusResponse2>(kServis,
                                                                                           "GetDespatchAdviceStatusResponse");
        RegisterMessage<MarkDespatchAdviceRequest, MarkDespatchAdviceRequest2>(kServis, "MarkDespatchAdviceRequest");
        RegisterMessage<MarkDespatchAdviceResponse, MarkDespatchAdviceResponse2>(kServis, "MarkDespatchAdviceResponse");
        RegisterMessage<LoadReceiptAdviceRequest, LoadReceiptAdviceRequest2>(kServis, "LoadReceiptAdviceRequest");
        RegisterMessage<LoadReceiptAdviceResponse, LoadReceiptAdviceResponse2>(kServis, "LoadReceiptAdviceResponse");
        RegisterMessage<SendReceiptAdviceRequest, SendReceiptAdviceRequest2>(kServis, "SendReceiptAdviceRequest");
        RegisterMessage<SendReceiptAdviceResponse, SendReceiptAdviceResponse2>(kServis, "SendReceiptAdviceResponse");
        RegisterMessage<GetReceiptAdviceStatusRequest, GetReceiptAdviceStatusRequest2>(kServis, "GetReceiptAdviceStatusRequest");
        RegisterMessage<GetReceiptAdviceStatusResponse, GetReceiptAdviceStatusResponse2>(kServis,
                                                                                         "GetReceiptAdviceStatusResponse");
        RegisterMessage<MarkReceiptAdviceRequest, MarkReceiptAdviceRequest2>(kServis, "MarkReceiptAdviceRequest");
        RegisterMessage<MarkReceiptAdviceResponse, MarkReceiptAdviceResponse2>(kServis, "MarkReceiptAdviceResponse");
        RegisterMessage<GetDespatchAdviceRequest, GetDespatchAdviceRequest2>(kServis, "GetDespatchAdviceRequest");
        RegisterMessage<GetDespatchAdviceResponse, GetDespatchAdviceResponse2>(kServis, "GetDespatchAdviceResponse");
        RegisterMessage<GetReceiptAdviceRequest, GetReceiptAdviceRequest2>(kServis, "GetReceiptAdviceRequest");
        RegisterMessage<GetReceiptAdviceResponse, GetReceiptAdviceResponse2>(kServis, "GetReceiptAdviceResponse");
        // A C++ member name and its XML name are tied together here: TO_ stands for TO, and on the
        // next line TYPE_ stands for TYPE. Renaming either member means changing its string too.
        r.registerMemberName(SEARCH_KEY::staticType(), "TO_", "TO");
        r.registerMemberName(USERCONTENT::staticType(), "TYPE_", "TYPE");
        r.registerArray({QStringLiteral("Array_Of_ATTRIBUTESTYPE"), &ATTRIBUTESTYPE::staticType(), soap::Type::Record, kOrtak,
                         "Array_Of_ATTRIBUTESTYPE"});
        // String arrays have no record type behind their items, hence the null item pointer
        // together with Type::String. Record arrays pass the TypeInfo of their item instead.
        r.registerArray({QStringLiteral("Array_Of_string"), nullptr, soap::Type::String, kXsd, "Array_Of_string"});
        r.registerArray({QStringLiteral("Array_Of_token"), nullptr, soap::Type::String, kXsd, "Array_Of_token"});
        // These six arrays differ only in name and item type, so one loop registers them all. For
        // instance, Array_Of_RECEIPTADVICE gets the TypeInfo of RECEIPTADVICE, and its name is
        // used both as QString and as QByteArray.
        for (const auto& [name, item] : std::initializer_list<std::pair<const char*, const soap::TypeInfo*>>{
                 {"Array_Of_DESPATCHADVICE", &DESPATCHADVICE::staticType()},
                 {"Array_Of_RECEIPTADVICE", &RECEIPTADVICE::staticType()},
                 {"Array_Of_DESPATCHADVICEINFO", &DESPATCHADVICEINFO::staticType()},
                 {"Array_Of_RECEIPTADVICEINFO", &RECEIPTADVICEINFO::staticType()},
                 {"Array_Of_RECEIPTADVICEHEADER", &RECEIPTADVICEHEADER::staticType()},
                 {"Array_Of_DESPATCHADVICEHEADER", &DESPATCHADVICEHEADER::staticType()}})
            r.registerArray({QString::fromLatin1(name), item, soap::Type::Record, kServis, QByteArray(name)});
        // UserResponse has no struct of its own: it is an array of USERCONTENT, unlike
        // UserRequest, which is a record derived from REQUEST.
        r.registerArray(
            {QStringLiteral("UserResponse"), &USERCONTENT::staticType(), soap::Type::Record, kServis, "UserResponse"});
        soap::Port p;
        p.name = QString::fromLatin1(kPortName);
        p.nsRole = kServis;
        // The operations share this one fault type. It is separate from the ERROR_TYPE member that
        // the responses carry as ordinary data.
        const soap::TypeInfo* f = &RequestFault::staticType();
        // Request and response types are the derived variants ending in 2, matching the signatures
        // of EIrsaliyeServicePort.
        p.operations = {
            LiteralOperation("SendDespatchResponse", SendDespatchResponseRequest2::staticType(),
                             SendDespatchResponseResponse2::staticType(), f),
            LiteralOperation("GetDespatchAdviceWithStatus", GetDespatchAdviceWithStatusRequest2::staticType(),
                             GetDespatchAdviceWithStatusResponse2::staticType(), f),
            LiteralOperation("LoadDespatchAdvice", LoadDespatchAdviceRequest2::staticType(),
                             LoadDespatchAdviceResponse2::staticType(), f),
            LiteralOperation("SendDespatchAdvice", SendDespatchAdviceRequest2::staticType(),
                             SendDespatchAdviceResponse2::staticType(), f),
            LiteralOperation("GetDespatchAdviceStatus", GetDespatchAdviceStatusRequest2::staticType(),
                             GetDespatchAdviceStatusResponse2::staticType(), f),
            LiteralOperation("MarkDespatchAdvice", MarkDespatchAdviceRequest2::staticType(),
                             MarkDespatchAdviceResponse2::staticType(), f),
            LiteralOperation("LoadReceiptAdvice", LoadReceiptAdviceRequest2::staticType(),
                             LoadReceiptAdviceResponse2::staticType(), f),
            LiteralOperation("SendReceiptAdvice", SendReceiptAdviceRequest2::staticType(),
                             SendReceiptAdviceResponse2::staticType(), f),
            LiteralOperation("GetReceiptAdviceStatus", GetReceiptAdviceStatusRequest2::staticType(),
                             GetReceiptAdviceStatusResponse2::staticType(), f),
            LiteralOperation("MarkReceiptAdvice", MarkReceiptAdviceRequest2::staticType(),
                             MarkReceiptAdviceResponse2::staticType(), f),
            LiteralOperation("GetDespatchAdvice", GetDespatchAdviceRequest2::staticType(),
                             GetDespatchAdviceResponse2::staticType(), f),
            LiteralOperation("GetReceiptAdvice", GetReceiptAdviceRequest2::staticType(), GetReceiptAdviceResponse2::staticType(),
                             f),
        };
        // The port goes in last, once the types its operations point to have been registered.
        r.registerPort(p);
    });
}

} // namespace izibiz::irsaliye
