#include "edocument/integrators/izibiz/EMustahsilServis_IZIBIZ.h"

#include <mutex>

namespace izibiz::mustahsil {

void Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        efatura::Register(); // the shared blocks
        soap::Registry& r = soap::Registry::instance();
        r.registerEnum<FLAG_VALUE>(QStringLiteral("FLAG_VALUE"), {"Y", "N"});
        r.registerEnum<CONTENT_TYPE>(QStringLiteral("CONTENT_TYPE"), {"XML", "PDF", "HTML"});
        r.registerEnum<PROFILE_ID>(QStringLiteral("PROFILE_ID"), {"EARSIVBELGE"});
        r.registerEnum<SENDING_TYPE>(QStringLiteral("SENDING_TYPE"), {"ELEKTRONIK", "KAGIT"});
        RegisterType<REQUEST_HEADERType>(kVarlik);
        RegisterType<REQUEST>(kVarlik);
        RegisterType<CUSTOMER>(kOrtak);
        RegisterType<HEADER2>(kServis, "HEADER");
        RegisterType<CREDITNOTE>(kServis);
        RegisterType<HEADER>(kServis);
        RegisterType<REPORT>(kServis);
        RegisterType<CREDITNOTE_SEARCH_KEY>(kServis);
        RegisterType<CREDITNOTE_PROPERTIES>(kServis);
        RegisterType<SERIES_PROPERTIES>(kServis);
        RegisterType<MARK>(kServis);
        RegisterMessage<SendCreditNoteRequest, SendCreditNoteRequest2>(kServis, "SendCreditNoteRequest");
        RegisterMessage<SendCreditNoteResponse, SendCreditNoteResponse2>(kServis, "SendCreditNoteResponse");
        RegisterMessage<MarkCreditNoteRequest, MarkCreditNoteRequest2>(kServis, "MarkCreditNoteRequest");
        RegisterMessage<MarkCreditNoteResponse, MarkCreditNoteResponse2>(kServis, "MarkCreditNoteResponse");
        RegisterMessage<GetCreditNoteReportRequest, GetCreditNoteReportRequest2>(kServis, "GetCreditNoteReportRequest");
        RegisterMessage<GetCreditNoteReportResponse, GetCreditNoteReportResponse2>(kServis, "GetCreditNoteReportResponse");
        RegisterMessage<LoadCreditNoteRequest, LoadCreditNoteRequest2>(kServis, "LoadCreditNoteRequest");
        RegisterMessage<LoadCreditNoteResponse, LoadCreditNoteResponse2>(kServis, "LoadCreditNoteResponse");
        RegisterMessage<CancelCreditNoteRequest, CancelCreditNoteRequest2>(kServis, "CancelCreditNoteRequest");
        RegisterMessage<CancelCreditNoteResponse, CancelCreditNoteResponse2>(kServis, "CancelCreditNoteResponse");
        RegisterMessage<GetCreditNoteStatusRequest, GetCreditNoteStatusRequest2>(kServis, "GetCreditNoteStatusRequest");
        RegisterMessage<GetCreditNoteStatusResponse, GetCreditNoteStatusResponse2>(kServis, "GetCreditNoteStatusResponse");
        RegisterMessage<GetCreditNoteRequest, GetCreditNoteRequest2>(kServis, "GetCreditNoteRequest");
        RegisterMessage<GetCreditNoteResponse, GetCreditNoteResponse2>(kServis, "GetCreditNoteResponse");
        r.registerMemberName(CUSTOMER::staticType(), "NAME_", "NAME");
        r.registerMemberName(CREDITNOTE_SEARCH_KEY::staticType(), "TO_", "TO");
        r.registerArray({QStringLiteral("Array_Of_CREDITNOTE"), &CREDITNOTE::staticType(), soap::Type::Record, kServis,
                         "Array_Of_CREDITNOTE"});
        r.registerArray(
            {QStringLiteral("Array_Of_REPORT"), &REPORT::staticType(), soap::Type::Record, kServis, "Array_Of_REPORT"});
        r.registerArray({QStringLiteral("Array_Of_ATTRIBUTESTYPE"), &ATTRIBUTESTYPE::staticType(), soap::Type::Record, kOrtak,
                         "Array_Of_ATTRIBUTESTYPE"});
        r.registerArray({QStringLiteral("Array_Of_string"), nullptr, soap::Type::String, kXsd, "Array_Of_string"});
        r.registerArray({QStringLiteral("Array_Of_token"), nullptr, soap::Type::String, kXsd, "Array_Of_token"});
        soap::Port p;
        p.name = QString::fromLatin1(kPortName);
        p.nsRole = kServis;
        const soap::TypeInfo* f = &RequestFault::staticType();
        p.operations = {
            LiteralOperation("SendCreditNote", SendCreditNoteRequest2::staticType(), SendCreditNoteResponse2::staticType(), f),
            LiteralOperation("MarkCreditNote", MarkCreditNoteRequest2::staticType(), MarkCreditNoteResponse2::staticType(), f),
            LiteralOperation("GetCreditNoteReport", GetCreditNoteReportRequest2::staticType(),
                             GetCreditNoteReportResponse2::staticType(), f),
            LiteralOperation("LoadCreditNote", LoadCreditNoteRequest2::staticType(), LoadCreditNoteResponse2::staticType(), f),
            LiteralOperation("CancelCreditNote", CancelCreditNoteRequest2::staticType(), CancelCreditNoteResponse2::staticType(),
                             f),
            LiteralOperation("GetCreditNoteStatus", GetCreditNoteStatusRequest2::staticType(),
                             GetCreditNoteStatusResponse2::staticType(), f),
            LiteralOperation("GetCreditNote", GetCreditNoteRequest2::staticType(), GetCreditNoteResponse2::staticType(), f),
        };
        r.registerPort(p);
    });
}

} // namespace izibiz::mustahsil
