/*
 * Models the messages of the EDM invoice service as C++ structs and offers one port class that
 * exchanges them. A caller fills a request struct, passes it by const reference to a method of
 * EFaturaEDMPort and gets the reply as a unique_ptr it then owns. Most requests derive from
 * REQUEST and so carry a header with the session id that Login hands back. Business content hangs
 * below as a tree: small value structs hold a figure or text with its attributes, aggregates group
 * them, and each parent owns its children. GetEFaturaEDMPort supplies the port and Register()
 * makes the model known to the runtime.
 */
#pragma once
// The EDM e-invoice service: its port, the messages of every operation and
// the UBL document types they carry, registered with the SOAP runtime once
// by Register(). The message classes follow the runtime's pattern: one member
// per element or attribute in schema order, an optional one as soap::Opt
// (written once set), records owned through unique_ptr.
#include "edocument/integrators/edm/EdmSoapTip.h"

#include <memory>

namespace EFaturaServis_EDM {

// Carried by USERCONTENT as an optional member, so an unset user type stays distinct from USER,
// the enumerator whose value is 0.
enum class USERTYPE { USER, ARCHIVE, EARCHIVE };
// Also optional in USERCONTENT. Being a scoped enumeration it never converts to an int by itself,
// so a stored number needs an explicit cast.
enum class SIGNTYPE { HSM_CUSTOMER, HSM_ENTEGRATOR, HSM_CLIENT_SIGNED, TOKEN_CUSTOMER, TOKEN_ENTEGRATOR };
// USERCONTENT holds this one in its member TYPE_, not in a member of the enumeration's own name.
// It must not be mixed up with the enumeration TYPE_ below.
enum class USERCONTENTTYPE { PROCESSUSER, CANCELUSER };
// GetInvoiceRequest and EmailInvoiceRequest hold this as a plain member initialised with {}, which
// yields the enumerator of value 0. That is XML while XML stays first; moving ALL to the front
// would silently make every fresh request ask for ALL.
enum class INVOICE_CONTENT_TYPE { XML, PDF, HTML, ALL };
// Several structs have a string member that is also called TYPE_, and inside them the bare name
// means that member. Users of the enumeration therefore spell it with the full namespace, as
// GetUserListBinaryRequest does.
enum class TYPE_ { ZIP, XML };
// INVOICEHEADER::PROFILEID starts at Kagit, the first enumerator, and cannot be left unset. A
// caller wanting another profile has to assign it, and reordering the list would change that
// starting value.
enum class GibInvoiceProfileType { Kagit, TemelFatura, TicariFatura, Ihracat, YolcuBeraberFatura, OzelFatura, Kamu, Hks, Enerji, OzelEarsivFatura, InteraktifFatura };
// Kagit is first here too and is the starting value of INVOICEHEADER::INVOICETYPE. The scoped
// enumeration keeps it apart from GibInvoiceProfileType::Kagit. The last name ends in a dotless ı
// plus k, so the source has to be read in an encoding that preserves that letter.
enum class GibInvoiceType { Kagit, Satis, Iade, Tevkifat, Istisna, OzelMatrah, IhracKayitli, Sgk, Komisyoncu, HksSatis, HksKomisyoncu, Tevkifatiade, konaklamavergisi, sarj, sarjanlık };
// Outcome reported in LoadInvoiceModelResponse. Added has value 0, so a response object that was
// never filled also reads Added; look at SONUC and ERROR as well before taking it as success.
enum class DataOperation { Added, Updated, Deleted, Undeleted, Cancel, Objection, Fail, EMailFail, AlreadyExist, NotFound, Workaround, NoUserRight, Completed, NoDataSpecified, ResponsedAlready, AcceptedAlready, AcceptedSinceTimeout, RejectedAlready, ResponseTimeOut, StatusError, AlreadyCancelled, AlreadyArchived, CertificateNotFound, ReturnedAlready, CloseWindowOnly, NoDatatoDelaer };
// AED has value 0 and is therefore what a fresh AmountType holds in currencyID. An amount in
// another currency must set it explicitly, for instance to TRY_. The enumerator ALL is a currency
// here and unrelated to INVOICE_CONTENT_TYPE::ALL; scoping keeps the two from clashing.
enum class CurrencyCodeContentType { AED, AFN, ALL, AMD, ANG, AOA, ARS, AUD, AWG, AZM, BAM, BBD, BDT, BGN, BHD, BIF, BMD, BND, BOB, BRL, BSD, BTN, BWP, BYR, BZD, CAD, CDF, CHF, CLP, CNY, COP, CRC, CUP, CVE, CYP, CZK, DJF, DKK, DOP, DZD, EEK, EGP, ERN, ETB, EUR, FJD, FKP, GBP, GEL, GHC, GIP, GMD, GNF, GTQ, GYD, HKD, HNL, HRK, HTG, HUF, IDR, ILS, INR, IQD, IRR, ISK, JMD, JOD, JPY, KES, KGS, KHR, KMF, KPW, KRW, KWD, KYD, KZT, LAK, LBP, LKR, LRD, LSL, LTL, LVL, LYD, MAD, MDL, MGF, MKD, MMK, MNT, MOP, MRO, MTL, MUR, MVR, MWK, MXN, MYR, MZM, NAD, NGN, NIO, NOK, NPR, NZD, OMR, PAB, PEN, PGK, PHP, PKR, PLN, PYG, QAR, ROL, RUB, RWF, SAR, SBD, SCR, SDD, SEK, SGD, SHP, SIT, SKK, SLL, SOS, SRG, STD, SVC, SYP, SZL, THB, TJS, TMM, TND, TOP, TRL, TRY_, TTD, TWD, TZS, UAH, UGX, USD, USS, UYU, UZS, VEB, VND, VUV, WST, XAF, XAG, XAU, XCD, XDR, XOF, XPD, XPF, XPT, YER, YUM, ZAR, ZMK, ZWD };

// Names every struct before the first definition, because members refer to structs defined further
// down through qualified names that must already be declared. A unique_ptr member is content with
// such an incomplete type, but a base class is not: when moving definitions, keep each base above
// its derived structs, such as base64Binary above APPRESPONSE.
struct REQUEST;
struct REQUEST_HEADERType;
struct CHANGE_INFOType;
struct ATTRIBUTESTYPE;
struct REQUEST_RETURNType;
struct RequestFault;
struct REQUEST_ERRORType;
struct INVOICE;
struct INVOICE_STATUS2;
struct INVOICE_STATUS;
struct INVOICELINE2;
struct HEADER2;
struct base64Binary;
struct INTERNETSALESDETAILS;
struct gonderiBilgileri;
struct gonderiTasiyan;
struct tuzelKisi;
struct gercekKisi;
struct SENDER;
struct RECEIVER;
struct SENDER2;
struct RECEIVER2;
struct INVOICE_SEARCH_KEY;
struct MARK;
struct ARCHIVE;
struct GIBUSER;
struct USER;
struct Items;
struct LoginRequest;
struct LoginRequest2;
struct LoginResponse;
struct LoginResponse2;
struct LoadInvoiceRequest;
struct LoadInvoiceRequest2;
struct LoadInvoiceResponse;
struct LoadInvoiceResponse2;
struct SendInvoiceRequest;
struct SendInvoiceRequest2;
struct SendInvoiceResponse;
struct SendInvoiceResponse2;
struct GetInvoiceRequest;
struct GetInvoiceRequest2;
struct GetInvoiceResponse;
struct MarkInvoiceRequest;
struct MarkInvoiceRequest2;
struct MarkInvoiceResponse;
struct MarkInvoiceResponse2;
struct GetUserListRequest;
struct GetUserListRequest2;
struct GetUserListResponse;
struct GetUserListResponse2;
struct CheckUserRequest;
struct CheckUserRequest2;
struct CheckUserResponse;
struct GetInvoiceStatusRequest;
struct GetInvoiceStatusRequest2;
struct GetInvoiceStatusResponse;
struct GetInvoiceStatusResponse2;
struct SendInvoiceResponseWithServerSignRequest;
struct SendInvoiceResponseWithServerSignRequest2;
struct SendInvoiceResponseWithServerSignResponse;
struct SendInvoiceResponseWithServerSignResponse2;
struct ArchiveInvoiceRequest;
struct ArchiveInvoiceRequest2;
struct ArchiveInvoiceResponse;
struct ArchiveInvoiceResponse2;
struct LogoutRequest;
struct LogoutRequest2;
struct LogoutResponse;
struct LogoutResponse2;
struct GetSessionInfoRequest;
struct GetSessionInfoRequest2;
struct GetSessionInfoResponse;
struct GetSessionInfoResponse2;
struct CheckCounterRequest;
struct CheckCounterRequest2;
struct CheckCounterResponse;
struct CheckCounterResponse2;
struct LoadInvoiceRequestModel;
struct LoadInvoiceModelRequest;
struct INVOICEMODEL;
struct INVOICEHEADER;
struct CUSTOMERPARTY;
struct CARRIERPARTY;
struct INVOICELINE;
struct INVOICETOTAL;
struct LoadInvoiceModelResponse;
struct LoadInvoiceModelResponse2;
struct SetInvoiceStatusRequest;
struct SetInvoiceStatusRequest2;
struct SetInvoiceStatusResponse;
struct SetInvoiceStatusResponse2;
struct PrepareInvoiceResponseRequest;
struct PrepareInvoiceResponseRequest2;
struct PrepareInvoiceResponseResponse;
struct SendInvoiceResponseRequest;
struct SendInvoiceResponseRequest2;
struct SendInvoiceResponseResponse;
struct SendInvoiceResponseResponse2;
struct APPRESPONSE;
struct getAppRespRequest;
struct getAppRespResponse;
struct CancelInvoiceRequest;
struct CancelInvoiceRequest2;
struct CancelInvoiceResponse;
struct CancelInvoiceResponse2;
struct DeCancelInvoiceRequest;
struct DeCancelInvoiceRequest2;
struct DeCancelInvoiceResponse;
struct DeCancelInvoiceResponse2;
struct ObjectionInvoiceRequest;
struct ObjectionInvoiceRequest2;
struct ObjectionInvoiceResponse;
struct ObjectionInvoiceResponse2;
struct EmailInvoiceRequest;
struct EmailInvoiceRequest2;
struct EmailInvoiceResponse;
struct EmailInvoiceResponse2;
struct SetArchiveInvoiceRequest;
struct SetArchiveInvoiceRequest2;
struct SetArchiveInvoiceResponseList;
struct REQUEST_RETURN;
struct SetArchiveInvoiceResponse2;
struct GetInvoiceResponseDateRequest;
struct GetInvoiceResponseDateRequest2;
struct INVOICERESPONSEDATE_SEARCH_KEY;
struct INVOICERESPONSEDATELIST;
struct Items3;
struct GetInvoiceResponseDateResponse;
struct GetInvoiceResponseDateResponse2;
struct GetInvoiceSerialRequest;
struct GetInvoiceSerialRequest2;
struct INVOICESERIALLIST;
struct Items2;
struct GetInvoiceSerialResponse;
struct GetInvoiceSerialResponse2;
struct GetEnvelopeRequest;
struct GetEnvelopeRequest2;
struct ENVELOPE_SEARCH_KEY;
struct ELEMENT;
struct ENVELOPE3;
struct HEADER;
struct GetEnvelopeResponse;
struct MarkEnvelopeRequest;
struct MarkEnvelopeRequest2;
struct MARK2;
struct ENVELOPE;
struct MarkEnvelopeResponse;
struct MarkEnvelopeResponse2;
struct GetEnvelopeStatusRequest;
struct GetEnvelopeStatusRequest2;
struct ENVELOPE2;
struct GetEnvelopeStatusResponse;
struct GetUserListBinaryRequest;
struct GetUserListBinaryRequest2;
struct GetUserListBinaryResponse;
struct GetUserListBinaryResponse2;
struct UserRequest;
struct USERCONTENT;
struct GetInvoiceStatusAllRequest;
struct GetStokRequest;
struct GetStokRequest2;
struct STOKLIST;
struct Items4;
struct GetStokResponse;
struct GetStokResponse2;
struct GetTurmobRequest;
struct GetTurmobRequest2;
struct GetTurmobResponse;
struct GetTurmobResponse2;
struct Mukellef;
struct Durum;
struct NACEFaaliyetKoduveTanimi;
struct AdresBilgileri;
struct GetErpRequest;
struct GetErpRequest2;
struct GetErpResponse;
struct GetErpResponse2;
struct GetErpResponseX;
struct MaliMusavirListRequest;
struct MaliMusavirListRequest2;
struct MaliMusavirList;
struct COMPANY;
struct MaliMusavirListResponse2;
struct GetCompanyRequest;
struct GetCompanyRequest2;
struct GetCompanyBasicResponseList;
struct GetCompanyBasicList;
struct GetCompanyBasicResponse2;
struct GetEDefterRequest;
struct GetEDefterRequest2;
struct GetEDefterResponseList;
struct GetEDefterList;
struct GetEDefterBasicResponse2;
struct LoadExpenseSlipRequest;
struct LoadExpenseSlipRequest2;
struct LoadExpenseSlipResponse;
struct LoadExpenseSlipResponse2;
struct IEntity;
struct BaseEntity;
struct GiderPusulasi;
struct Gonderici;
struct Alici;
struct SatirBilgi;
struct Total;
struct orderService;
struct orderService2;
struct accountData;
struct orderServiceResponse;
struct orderServiceResponse2;
struct updateService;
struct updateService2;
struct updateServiceResponse;
struct updateServiceResponse2;
struct PostEventRequest;
struct PostEventRequest2;
struct accountEvent;
struct changeEvent;
struct tariffChange;
struct PostEventResponse;
struct PostEventResponse2;
struct vfExtendedHeader;
struct vfExtendedHeader2;
struct vfHeader;
struct vfHeader2;
struct traceIdentifiervf;
struct customerIdvf;
// The document types are declared in the order they are later defined: basic value types, then the
// named types derived from them, then the aggregates starting at AddressType. Keeping both lists
// in step makes it easy to spot a type present in one and absent from the other.
struct AmountType;
struct QuantityType;
struct MeasureType;
struct NumericType;
struct TextType;
struct CodeType;
struct IdentifierType;
struct DateType;
struct TimeType;
struct IndicatorType;
struct BinaryObjectType;
struct LineExtensionAmountType;
struct PriceAmountType;
struct BaseAmountType;
struct ValueAmountType;
struct FreeOnBoardValueAmountType;
struct DeclaredStatisticsValueAmountType;
struct DeclaredForCarriageValueAmountType;
struct DeclaredCustomsValueAmountType;
struct InsuranceValueAmountType;
struct CorporateStockAmountType;
struct PerUnitAmountType;
struct TransactionCurrencyTaxAmountType;
struct TaxableAmountType;
struct TaxAmountType;
struct InvoicedQuantityType;
struct TotalPackageQuantityType;
struct ValueQuantityType;
struct ReturnableQuantityType;
struct ChargeableQuantityType;
struct CustomsTariffQuantityType;
struct TotalTransportHandlingUnitQuantityType;
struct TotalGoodsItemQuantityType;
struct BaseUnitMeasureType;
struct NetTonnageMeasureType;
struct GrossTonnageMeasureType;
struct MaximumMeasureType;
struct MinimumMeasureType;
struct ChargeableWeightMeasureType;
struct NetVolumeMeasureType;
struct GrossVolumeMeasureType;
struct NetWeightMeasureType;
struct GrossWeightMeasureType;
struct DurationMeasureType;
struct PercentType;
struct CalculationSequenceNumericType;
struct SequenceNumericType;
struct MultiplierFactorNumericType;
struct TaxExemptionReasonType;
struct NameType;
struct NoteType;
struct PackingMaterialType;
struct DamageRemarksType;
struct ShipsRequirementsType;
struct RegistrationNationalityType;
struct AllowanceChargeReasonType;
struct MaximumValueType;
struct MinimumValueType;
struct ListValueType;
struct ValueQualifierType;
struct TestMethodType;
struct KeywordType;
struct SpecialInstructionsType;
struct HandlingInstructionsType;
struct SpecialTermsType;
struct InstructionsType;
struct PaymentNoteType;
struct NameSuffixType;
struct TitleType;
struct ValueType;
struct ChannelType;
struct ElectronicMailType;
struct TelefaxType;
struct TelephoneType;
struct DistrictType;
struct RegionType;
struct PostalZoneType;
struct BuildingNumberType;
struct RoomType;
struct PostboxType;
struct DescriptionType;
struct DocumentDescriptionType;
struct DocumentTypeType;
struct VesselNameType;
struct ModelNameType;
struct BrandNameType;
struct MiddleNameType;
struct FamilyNameType;
struct FirstNameType;
struct RegistrationNameType;
struct CityNameType;
struct CitySubdivisionNameType;
struct BuildingNameType;
struct BlockNameType;
struct StreetNameType;
struct TaxExemptionReasonCodeType;
struct TransportAuthorizationCodeType;
struct InhalationToxicityZoneCodeType;
struct HazardousRegulationCodeType;
struct PackingCriteriaCodeType;
struct TransportEmergencyCardCodeType;
struct TransportEquipmentTypeCodeType;
struct PackagingTypeCodeType;
struct PackageLevelCodeType;
struct TransportHandlingUnitTypeCodeType;
struct TradeServiceCodeType;
struct DirectionCodeType;
struct TransitDirectionCodeType;
struct TransportMeansTypeCodeType;
struct TransportModeCodeType;
struct ImportanceCodeType;
struct NameCodeType;
struct ItemClassificationCodeType;
struct CustomsStatusCodeType;
struct HandlingCodeType;
struct CurrencyCodeType;
struct ChannelCodeType;
struct CorporateRegistrationTypeCodeType;
struct IdentificationCodeType;
struct IndustryClassificationCodeType;
struct DocumentTypeCodeType;
struct OrderTypeCodeType;
struct LineStatusCodeType;
struct TaxTypeCodeType;
struct IDType;
struct RadioCallSignIDType;
struct VesselIDType;
struct RailCarIDType;
struct TrainIDType;
struct LicensePlateIDType;
struct LocationIDType;
struct RegistrationNationalityIDType;
struct JourneyIDType;
struct LotNumberIDType;
struct AttributeIDType;
struct SerialIDType;
struct RegistrationIDType;
struct ProductTraceIDType;
struct TraceIDType;
struct RequiredCustomsIDType;
struct TrackingIDType;
struct NationalityIDType;
struct CompanyIDType;
struct EndpointIDType;
struct WebsiteURIType;
struct URIType;
struct SalesOrderIDType;
struct UUIDType;
struct SalesOrderLineIDType;
struct LineIDType;
struct IssueDateType;
struct ExpiryDateType;
struct BestBeforeDateType;
struct ManufactureDateType;
struct ActualDespatchDateType;
struct LatestDeliveryDateType;
struct ActualDeliveryDateType;
struct RegistrationDateType;
struct EndDateType;
struct StartDateType;
struct ActualDeliveryTimeType;
struct LatestDeliveryTimeType;
struct ActualDespatchTimeType;
struct ManufactureTimeType;
struct StartTimeType;
struct EndTimeType;
struct FullyPaidSharesIndicatorType;
struct SoleProprietorshipIndicatorType;
struct ReturnableMaterialIndicatorType;
struct ChargeIndicatorType;
struct CustomsImportClassifiedIndicatorType;
struct HazardousRiskIndicatorType;
struct EmbeddedDocumentBinaryObjectType;
// These aggregates refer to each other in rings, for example PartyType to PartyLegalEntityType and
// back, or DeliveryType to ShipmentType and back. No ordering of the definitions alone could
// satisfy that, so the declarations cannot be dropped.
struct AddressType;
struct AirTransportType;
struct AllowanceChargeType;
struct AttachmentType;
struct BranchType;
struct CommodityClassificationType;
struct CommunicationType;
struct ContactType;
struct CorporateRegistrationSchemeType;
struct CountryType;
struct CustomsDeclarationType;
struct DeliveryTermsType;
struct DeliveryType;
struct DespatchType;
struct DimensionType;
struct DocumentReferenceType;
struct ExternalReferenceType;
struct FinancialAccountType;
struct FinancialInstitutionType;
struct GoodsItemType;
struct HazardousGoodsTransitType;
struct InvoiceLineType;
struct ItemIdentificationType;
struct ItemInstanceType;
struct ItemPropertyGroupType;
struct ItemPropertyRangeType;
struct ItemPropertyType;
struct ItemType;
struct LineReferenceType;
struct LocationType;
struct LotIdentificationType;
struct MaritimeTransportType;
struct OrderLineReferenceType;
struct OrderReferenceType;
struct PackageType;
struct PartyIdentificationType;
struct PartyLegalEntityType;
struct PartyNameType;
struct PartyTaxSchemeType;
struct PartyType;
struct PeriodType;
struct PersonType;
struct PriceType;
struct RailTransportType;
struct RoadTransportType;
struct ShipmentStageType;
struct ShipmentType;
struct StowageType;
struct TaxCategoryType;
struct TaxSchemeType;
struct TaxSubtotalType;
struct TaxTotalType;
struct TemperatureType;
struct TransportEquipmentType;
struct TransportHandlingUnitType;
struct TransportMeansType;
struct getAppRespRequestType;
struct getAppRespResponseType;

// Common base of the requests that travel with a header. Deriving from it is what gives a request
// its session; getAppRespRequest, MaliMusavirListRequest, orderService, updateService and
// PostEventRequest do not derive from it and have no such header.
struct REQUEST : ::soap::Remotable {
    // Owned by the request. It is a pointer and may be null, so create the header record before
    // assigning SESSION_ID or any other field through it.
    std::unique_ptr<::EFaturaServis_EDM::REQUEST_HEADERType> REQUEST_HEADER;
    // Declared here and defined out of line, because REQUEST_HEADERType is still incomplete at
    // this point and a constructor may have to destroy the members already built. The same reason
    // holds for the other structs that declare a constructor and own records through unique_ptr.
    REQUEST();
    // Has to be defined where REQUEST_HEADERType is complete, since unique_ptr refuses to delete
    // an incomplete type. The override also shows that the base destructor is virtual, so a
    // derived message may be destroyed through a pointer to its base.
    ~REQUEST() override;
    // Takes the name of the enclosing struct. Each struct repeats the macro with its own name,
    // even one that adds no members, so a struct made by copying another must have this argument
    // changed along with the name.
    EDM_TYPE(REQUEST)
};
// Header data for one request. All members are optional, a pointer or a list, so a fresh header
// imposes nothing; the caller fills what the operation needs. SIMULATION_FLAG and COMPRESSED are
// strings rather than booleans, so they need the service's own text values, not true or false.
struct REQUEST_HEADERType : ::soap::Remotable {
    ::soap::Opt<QString> SESSION_ID;
    ::soap::Opt<QString> CLIENT_TXN_ID;
    ::soap::Opt<qint64> INTL_TXN_ID;
    ::soap::Opt<qint64> INTL_PARENT_TXN_ID;
    ::soap::Opt<QDateTime> ACTION_DATE;
    // May stay null when no change data is sent. The record behind it holds two plain numbers, so
    // once it is created those are present as 0 even if nobody sets them.
    std::unique_ptr<::EFaturaServis_EDM::CHANGE_INFOType> CHANGE_INFO;
    ::soap::Opt<QString> REASON;
    ::soap::Opt<QString> APPLICATION_NAME;
    ::soap::Opt<QString> HOSTNAME;
    ::soap::Opt<QString> CHANNEL_NAME;
    ::soap::Opt<QString> SIMULATION_FLAG;
    ::soap::Opt<QString> COMPRESSED;
    // An empty vector means no attributes. Each element is a separately owned record, so entries
    // are added by moving a unique_ptr in, not by copying.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::ATTRIBUTESTYPE>> ATTRIBUTES;
    REQUEST_HEADERType();
    ~REQUEST_HEADERType() override;
    EDM_TYPE(REQUEST_HEADERType)
};
// Two parallel groups of date, position and user. In the group starting with C the two ids are
// plain numbers, while the whole group starting with U is optional, so only the latter can be
// recorded as absent.
struct CHANGE_INFOType : ::soap::Remotable {
    ::soap::Opt<QDate> CDATE;
    // Plain number starting at 0, so a caller cannot tell an id that was never supplied from a
    // genuine 0.
    qint64 CPOSITION_ID = 0;
    // Follows the same rule as CPOSITION_ID, whereas its counterpart UUSER_ID can be left unset.
    qint64 CUSER_ID = 0;
    ::soap::Opt<QDate> UDATE;
    ::soap::Opt<qint64> UPOSITION_ID;
    ::soap::Opt<qint64> UUSER_ID;
    EDM_TYPE(CHANGE_INFOType)
};
// Holds a name and no value, so the presence of an entry in REQUEST_HEADERType::ATTRIBUTES is
// itself the information.
struct ATTRIBUTESTYPE : ::soap::Remotable {
    ::soap::Opt<QString> NAME_;
    EDM_TYPE(ATTRIBUTESTYPE)
};
// Acknowledgement shared by many responses through their REQUEST_RETURN member. The type called
// REQUEST_RETURN, without the ending Type, is a different struct used by
// SetArchiveInvoiceResponse2, so check which of the two a response holds before reading it.
struct REQUEST_RETURNType : ::soap::Remotable {
    // Not optional, unlike CLIENT_TXN_ID beside it; 0 is also the value of a record that was never
    // filled.
    qint64 INTL_TXN_ID = 0;
    ::soap::Opt<QString> CLIENT_TXN_ID;
    // Starts at 0, so the number alone does not prove that the service answered. Check that the
    // REQUEST_RETURN pointer holding this record is not null first.
    int RETURN_CODE = 0;
    // A list of plain strings held by value, so it needs no null check. Warnings sit beside
    // RETURN_CODE and neither implies the other in this type.
    QList<QString> WARNINGS;
    EDM_TYPE(REQUEST_RETURNType)
};
// Error details of a failed request. It derives from Remotable like any other record here, so it
// is plain data, and its texts are optional: code that logs it has to cope with any of them being
// unset.
struct RequestFault : ::soap::Remotable {
    qint64 INTL_TXN_ID = 0;
    ::soap::Opt<QString> CLIENT_TXN_ID;
    // Always holds a number, whereas ERROR_ELEMENT_INDEX is optional. That index needs the
    // distinction, since 0 can be a real position in a list and must differ from no index at all.
    int ERROR_CODE = 0;
    ::soap::Opt<QString> ERROR_SHORT_DES;
    ::soap::Opt<QString> ERROR_LONG_DES;
    ::soap::Opt<QString> STACKTRACE;
    ::soap::Opt<int> ERROR_ELEMENT_INDEX;
    EDM_TYPE(RequestFault)
};
// Has the same members as RequestFault but shares no base with it beyond Remotable. Code handling
// one does not accept the other, and a field added to one has to be added to the other by hand if
// both are to keep matching.
struct REQUEST_ERRORType : ::soap::Remotable {
    qint64 INTL_TXN_ID = 0;
    ::soap::Opt<QString> CLIENT_TXN_ID;
    int ERROR_CODE = 0;
    ::soap::Opt<QString> ERROR_SHORT_DES;
    ::soap::Opt<QString> ERROR_LONG_DES;
    ::soap::Opt<QString> STACKTRACE;
    ::soap::Opt<int> ERROR_ELEMENT_INDEX;
    EDM_TYPE(REQUEST_ERRORType)
};
// The unit most invoice operations exchange, in requests and replies alike. It can stand for a
// bare reference, with just UUID or ID set, or for a full document with header, content and lines.
// Since it owns records through unique_ptr it cannot be copied, so hand over the pointer instead.
struct INVOICE : ::soap::Remotable {
    // Plain number, so 0 covers both not assigned and not returned. UUID and ID are optional and
    // can show their absence.
    qint64 TRXID = 0;
    ::soap::Opt<QString> UUID;
    ::soap::Opt<QString> ID;
    // Its type is HEADER2, the invoice header, and not HEADER, which belongs to envelopes. May be
    // null, for instance on an invoice used just as a reference.
    std::unique_ptr<::EFaturaServis_EDM::HEADER2> HEADER;
    // The document as bytes, kept separate from the structured HEADER and INVOICELINE. Nothing in
    // this struct keeps the three consistent, so changing one leaves the others as they were.
    std::unique_ptr<::EFaturaServis_EDM::base64Binary> CONTENT;
    // The elements are INVOICELINE2, the detailed document line. The struct INVOICELINE is the
    // simpler line of INVOICEMODEL and does not fit in here, despite the member's name.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::INVOICELINE2>> INVOICELINE;
    INVOICE();
    ~INVOICE() override;
    EDM_TYPE(INVOICE)
};
// An invoice with its processing state added, so the reply identifies the document through the
// inherited UUID and ID. STATUS and its companions here are separate from the members of the same
// names in the inherited HEADER; filling one does not fill the other.
struct INVOICE_STATUS2 : ::EFaturaServis_EDM::INVOICE {
    ::soap::Opt<QString> STATUS;
    ::soap::Opt<QString> STATUS_DESCRIPTION;
    ::soap::Opt<int> GIB_STATUS_CODE;
    ::soap::Opt<QString> GIB_STATUS_DESCRIPTION;
    ::soap::Opt<QString> RESPONSE_CODE;
    ::soap::Opt<QString> RESPONSE_DESCRIPTION;
    ::soap::Opt<QDateTime> CDATE;
    ::soap::Opt<QString> ENVELOPE_IDENTIFIER;
    ::soap::Opt<QString> EARCHIVE_REPORT_STATUS;
    ::soap::Opt<QString> EARCHIVE_CANCEL_REPORT_STATUS;
    ::soap::Opt<QString> EARCHIVE_REPORT_STATUS_DESC;
    ::soap::Opt<QString> EARCHIVE_CANCEL_REPORT_STATUS_DESC;
    ::soap::Opt<QString> DIRECTION;
    EDM_TYPE(INVOICE_STATUS2)
};
// Adds nothing to INVOICE and lacks the state fields. The members named INVOICE_STATUS in the
// status responses use INVOICE_STATUS2, so that is the type to take when reading a status.
struct INVOICE_STATUS : ::EFaturaServis_EDM::INVOICE {
    EDM_TYPE(INVOICE_STATUS)
};
// Line of an INVOICE. Its members match InvoiceLineType except that ID is a plain optional string
// here instead of an owned IDType. The two structs are unrelated to the compiler, so converting
// between them means moving member by member and wrapping the ID.
struct INVOICELINE2 : ::soap::Remotable {
    ::soap::Opt<QString> ID;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::NoteType>> Note;
    std::unique_ptr<::EFaturaServis_EDM::InvoicedQuantityType> InvoicedQuantity;
    std::unique_ptr<::EFaturaServis_EDM::LineExtensionAmountType> LineExtensionAmount;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::OrderLineReferenceType>> OrderLineReference;
    // Despatch and receipt references share the element type LineReferenceType, so the compiler
    // will not notice if a reference is put into the wrong one of the two lists.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::LineReferenceType>> DespatchLineReference;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::LineReferenceType>> ReceiptLineReference;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::DeliveryType>> Delivery;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::AllowanceChargeType>> AllowanceCharge;
    // One total for the line, with its breakdown in the TaxSubTotal list below it. Withheld tax
    // has its own list next to it, and the two are not offset against each other here.
    std::unique_ptr<::EFaturaServis_EDM::TaxTotalType> TaxTotal;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::TaxTotalType>> WithholdingTaxTotal;
    std::unique_ptr<::EFaturaServis_EDM::ItemType> Item;
    std::unique_ptr<::EFaturaServis_EDM::PriceType> Price;
    // Nested lines are InvoiceLineType, not INVOICELINE2, so only the top level uses this struct.
    // Code walking the lines needs one step for this type and a recursive one for InvoiceLineType.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::InvoiceLineType>> SubInvoiceLine;
    INVOICELINE2();
    ~INVOICELINE2() override;
    EDM_TYPE(INVOICELINE2)
};
// Summary of an invoice as plain fields, so a list can be shown without opening CONTENT. SENDER
// and RECEIVER are strings here although structs of those names exist, which is why other members
// must name such types with the full namespace.
struct HEADER2 : ::soap::Remotable {
    ::soap::Opt<QString> SENDER;
    ::soap::Opt<QString> RECEIVER;
    ::soap::Opt<QString> SUPPLIER;
    ::soap::Opt<QString> CUSTOMER;
    ::soap::Opt<QDate> ISSUE_DATE;
    // Carries its own currency. When this record is created and only the figure is set, the
    // currency remains AED, the first enumerator.
    std::unique_ptr<::EFaturaServis_EDM::AmountType> PAYABLE_AMOUNT;
    ::soap::Opt<QString> FROM;
    ::soap::Opt<QString> TO_;
    ::soap::Opt<QString> PROFILEID;
    ::soap::Opt<QString> STATUS;
    ::soap::Opt<QString> STATUS_DESCRIPTION;
    ::soap::Opt<int> GIB_STATUS_CODE;
    ::soap::Opt<QString> GIB_STATUS_DESCRIPTION;
    ::soap::Opt<QString> RESPONSE_CODE;
    ::soap::Opt<QString> RESPONSE_DESCRIPTION;
    ::soap::Opt<QString> FILENAME;
    ::soap::Opt<QString> HASH;
    ::soap::Opt<QDateTime> CDATE;
    ::soap::Opt<QString> ENVELOPE_IDENTIFIER;
    // Plain flag, so a header always states false or true. ISACTIVE and MARKED further down are
    // optional and have a third state, unset.
    bool INTERNETSALES = false;
    // Independent of INTERNETSALES and of the EARCHIVE_REPORT fields: setting this flag fills none
    // of them, and they can hold values while it is false.
    bool EARCHIVE = false;
    // Member and type share one name, so the type is written with its full namespace; the bare
    // name would mean the member from here on. It may be null, so check it even when INTERNETSALES
    // is true.
    std::unique_ptr<::EFaturaServis_EDM::INTERNETSALESDETAILS> INTERNETSALESDETAILS;
    ::soap::Opt<QString> INVOICESERIAL_REQUESTED;
    ::soap::Opt<QString> EXPORT_GTB_REFNO;
    ::soap::Opt<QString> EXPORT_GTB_GCB_TESCILNO;
    ::soap::Opt<QDate> EXPORT_GTB_FIILI_IHRACAT_TARIHI;
    ::soap::Opt<QString> INVOICE_TYPE;
    ::soap::Opt<QString> INVOICE_SEND_TYPE;
    ::soap::Opt<QString> EARCHIVE_REPORT_UUID;
    ::soap::Opt<QDate> EARCHIVE_REPORT_SENDDATE;
    ::soap::Opt<QString> EARCHIVE_REPORT_STATUS;
    ::soap::Opt<QString> EARCHIVE_REPORT_STATUSDESC;
    ::soap::Opt<QString> CANCEL_EARCHIVE_REPORT_UUID;
    ::soap::Opt<QDate> CANCEL_EARCHIVE_REPORT_SENDDATE;
    ::soap::Opt<QString> CANCEL_EARCHIVE_REPORT_STATUSDESC;
    ::soap::Opt<QString> CANCEL_EARCHIVE_REPORT_STATUS;
    ::soap::Opt<QString> ERP_REFERENCE;
    ::soap::Opt<QString> DIRECTION;
    ::soap::Opt<bool> ISACTIVE;
    ::soap::Opt<QString> MOBILE;
    ::soap::Opt<bool> MARKED;
    // Repeats tax figures that also exist on each line. The header totals are separate records and
    // nothing here adds the lines up, so whoever builds the invoice must fill both levels
    // consistently.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::TaxTotalType>> TAX_TOTAL;
    // Same element type as TAX_TOTAL, so an entry put into the wrong list still compiles. Keep
    // withheld tax out of TAX_TOTAL.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::TaxTotalType>> WITHHOLDING_TAX_TOTAL;
    ::soap::Opt<QString> ERP_STATUS;
    ::soap::Opt<QString> REASON_MESSAGE;
    HEADER2();
    ~HEADER2() override;
    EDM_TYPE(HEADER2)
};
// Payload with an optional content type. APPRESPONSE and USERCONTENT derive from it, so a member
// added here appears in those as well.
struct base64Binary : ::soap::Remotable {
    // Held by value, so an empty array stands for no data and there is no separate unset state. A
    // missing record is expressed one level up, by a null pointer to this struct.
    QByteArray Text;
    ::soap::Opt<QString> contentType;
    EDM_TYPE(base64Binary)
};
// Reached from HEADER2. All its own members are optional and the shipping part is a further owned
// record, so each level has to be checked before going deeper.
struct INTERNETSALESDETAILS : ::soap::Remotable {
    ::soap::Opt<QString> webAdresi;
    ::soap::Opt<QString> odemeSekli;
    ::soap::Opt<QString> odemeAracisiAdi;
    ::soap::Opt<QDate> odemeTarihi;
    // Named like its type, hence the qualified spelling. It is the first step of the chain
    // gonderiBilgileri, gonderiTasiyan, then tuzelKisi or gercekKisi, where any link can be null.
    std::unique_ptr<::EFaturaServis_EDM::gonderiBilgileri> gonderiBilgileri;
    INTERNETSALESDETAILS();
    ~INTERNETSALESDETAILS() override;
    EDM_TYPE(INTERNETSALESDETAILS)
};
// Middle link of the chain: it adds a date to the owned gonderiTasiyan. Create this record first
// when filling the chain, since the next one is owned by it.
struct gonderiBilgileri : ::soap::Remotable {
    ::soap::Opt<QDate> gonderimTarihi;
    std::unique_ptr<::EFaturaServis_EDM::gonderiTasiyan> gonderiTasiyan;
    gonderiBilgileri();
    ~gonderiBilgileri() override;
    EDM_TYPE(gonderiBilgileri)
};
// Offers two records side by side for the carrier. Both are pointers and the type does not force
// exactly one to be set, so the code that fills it has to make the choice and a reader has to test
// each.
struct gonderiTasiyan : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::tuzelKisi> tuzelKisi;
    std::unique_ptr<::EFaturaServis_EDM::gercekKisi> gercekKisi;
    gonderiTasiyan();
    ~gonderiTasiyan() override;
    EDM_TYPE(gonderiTasiyan)
};
// Pairs vkn with unvan, whereas gercekKisi pairs tckn with adiSoyadi. The field names differ, so
// shared code cannot read the two through one set of members.
struct tuzelKisi : ::soap::Remotable {
    ::soap::Opt<QString> vkn;
    ::soap::Opt<QString> unvan;
    EDM_TYPE(tuzelKisi)
};
struct gercekKisi : ::soap::Remotable {
    ::soap::Opt<QString> tckn;
    ::soap::Opt<QString> adiSoyadi;
    EDM_TYPE(gercekKisi)
};
// Sender used by SendInvoiceRequest. LoadInvoiceRequest takes SENDER2, which has the same fields
// but is another type, so an object built for one operation cannot be moved into the other.
struct SENDER : ::soap::Remotable {
    ::soap::Opt<QString> vkn;
    ::soap::Opt<QString> alias;
    EDM_TYPE(SENDER)
};
// Counterpart of SENDER, with the same split: this one belongs to SendInvoiceRequest and RECEIVER2
// to LoadInvoiceRequest.
struct RECEIVER : ::soap::Remotable {
    ::soap::Opt<QString> vkn;
    ::soap::Opt<QString> alias;
    EDM_TYPE(RECEIVER)
};
// Duplicates the fields of SENDER for LoadInvoiceRequest. There is no common base, so a helper
// serving both operations has to be a template or be written twice.
struct SENDER2 : ::soap::Remotable {
    ::soap::Opt<QString> vkn;
    ::soap::Opt<QString> alias;
    EDM_TYPE(SENDER2)
};
struct RECEIVER2 : ::soap::Remotable {
    ::soap::Opt<QString> vkn;
    ::soap::Opt<QString> alias;
    EDM_TYPE(RECEIVER2)
};
// Filter for GetInvoiceRequest. Each criterion can be left out; since an optional member is
// written once set, leave an unwanted filter untouched rather than assigning an empty text or 0.
// START_DATE and END_DATE are pure dates, while the CR_ and LASTPAYMENT_ ranges carry a time as
// well.
struct INVOICE_SEARCH_KEY : ::soap::Remotable {
    ::soap::Opt<int> LIMIT;
    ::soap::Opt<QString> ID;
    ::soap::Opt<QString> UUID;
    ::soap::Opt<QString> FROM;
    ::soap::Opt<QString> TO_;
    ::soap::Opt<QDate> START_DATE;
    ::soap::Opt<QDate> END_DATE;
    ::soap::Opt<bool> READ_INCLUDED;
    ::soap::Opt<QString> DIRECTION;
    ::soap::Opt<QString> SENDER;
    ::soap::Opt<QString> RECEIVER;
    ::soap::Opt<QDateTime> CR_START_DATE;
    ::soap::Opt<QDateTime> CR_END_DATE;
    ::soap::Opt<QString> CONNECTORSTATUSDESCRIPTION;
    ::soap::Opt<bool> ISARCHIVED;
    ::soap::Opt<QString> ERP_STATUS;
    // The one criterion here that is an owned record. Leave it null to omit the amount; creating
    // it brings a currency along, which starts at AED and has to be set to the currency actually
    // meant.
    std::unique_ptr<::EFaturaServis_EDM::AmountType> PAYABLE_AMOUNT;
    ::soap::Opt<QDateTime> LASTPAYMENT_START_DATE;
    ::soap::Opt<QDateTime> LASTPAYMENT_END_DATE;
    ::soap::Opt<QString> SUBSCRIBER;
    ::soap::Opt<QString> ERP_REFERENCE;
    ::soap::Opt<int> OFFSET;
    ::soap::Opt<bool> ISOBJECTION;
    ::soap::Opt<bool> ISACTIVE;
    ::soap::Opt<QString> DRAFTCHOICE;
    ::soap::Opt<QString> OZELALAN;
    ::soap::Opt<QString> USERID;
    INVOICE_SEARCH_KEY();
    ~INVOICE_SEARCH_KEY() override;
    EDM_TYPE(INVOICE_SEARCH_KEY)
};
// A marking value plus the invoices it applies to. There is one value for the whole list, so
// invoices that need different marks go into separate requests.
struct MARK : ::soap::Remotable {
    ::soap::Opt<QString> value;
    // The invoices are full INVOICE records, owned by this list. Moving an invoice in here leaves
    // the caller's pointer null, so read what is still needed from it beforehand.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::INVOICE>> INVOICE;
    MARK();
    ~MARK() override;
    EDM_TYPE(MARK)
};
// Built exactly like MARK, yet a separate type used by ArchiveInvoiceRequest, so one cannot be
// passed where the other is expected.
struct ARCHIVE : ::soap::Remotable {
    ::soap::Opt<QString> value;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::INVOICE>> INVOICE;
    ARCHIVE();
    ~ARCHIVE() override;
    EDM_TYPE(ARCHIVE)
};
// Directory entry of a registered user. All fields are optional strings, the times included, so
// comparing or sorting by REGISTER_TIME needs parsing first. USER and Items derive from it for the
// two operations that return entries.
struct GIBUSER : ::soap::Remotable {
    ::soap::Opt<QString> IDENTIFIER;
    ::soap::Opt<QString> ALIAS;
    ::soap::Opt<QString> TITLE;
    ::soap::Opt<QString> TYPE_;
    ::soap::Opt<QString> REGISTER_TIME;
    ::soap::Opt<QString> UNIT_;
    ::soap::Opt<QString> ALIAS_CREATION_TIME;
    ::soap::Opt<QString> ALIAS_REMOVAL_TIME;
    ::soap::Opt<QString> DOCUMENTTYPE;
    EDM_TYPE(GIBUSER)
};
// Element type of the CheckUser reply. It adds nothing to GIBUSER, so code written against GIBUSER
// handles these entries and those of GetUserList alike.
struct USER : ::EFaturaServis_EDM::GIBUSER {
    EDM_TYPE(USER)
};
// Element type of the GetUserList reply. Items2, Items3 and Items4 are not variants of it: they
// derive from the serial, response date and stock rows.
struct Items : ::EFaturaServis_EDM::GIBUSER {
    EDM_TYPE(Items)
};
// The credentials are members of this request and not of the inherited header. A session id cannot
// exist yet at this point, so REQUEST_HEADER is of use for its other fields.
struct LoginRequest : ::EFaturaServis_EDM::REQUEST {
    ::soap::Opt<QString> USER_NAME;
    ::soap::Opt<QString> PASSWORD;
    ::soap::Opt<QString> SECRET_KEY;
    EDM_TYPE(LoginRequest)
};
// Adds no members but is the type EFaturaEDMPort::Login accepts. A plain LoginRequest does not
// convert to it, so callers must create this one. The same applies to other request pairs whose
// second name ends in 2 and derives from the first.
struct LoginRequest2 : ::EFaturaServis_EDM::LoginRequest {
    EDM_TYPE(LoginRequest2)
};
// Login's result. Check SESSION_ID for being set before using it; its counterpart for later calls
// is REQUEST_HEADERType::SESSION_ID, and copying it over is left to the caller.
struct LoginResponse : ::soap::Remotable {
    // May be null even though a response object exists, so test it before reading RETURN_CODE.
    std::unique_ptr<::EFaturaServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    ::soap::Opt<QString> SESSION_ID;
    LoginResponse();
    ~LoginResponse() override;
    EDM_TYPE(LoginResponse)
};
struct LoginResponse2 : ::EFaturaServis_EDM::LoginResponse {
    EDM_TYPE(LoginResponse2)
};
// Takes several invoices at once for one sender and one receiver. Parties that differ between
// invoices cannot be expressed here except inside each invoice's own header.
struct LoadInvoiceRequest : ::EFaturaServis_EDM::REQUEST {
    std::vector<std::unique_ptr<::EFaturaServis_EDM::INVOICE>> INVOICE;
    // Of type SENDER2, not SENDER as in SendInvoiceRequest, although the member has the same name
    // in both requests.
    std::unique_ptr<::EFaturaServis_EDM::SENDER2> SENDER;
    std::unique_ptr<::EFaturaServis_EDM::RECEIVER2> RECEIVER;
    // Off unless set. Being a plain bool it has no unset state, so a request that never touches it
    // states false.
    bool GENERATEINVOICEIDONLOAD = false;
    LoadInvoiceRequest();
    ~LoadInvoiceRequest() override;
    EDM_TYPE(LoadInvoiceRequest)
};
struct LoadInvoiceRequest2 : ::EFaturaServis_EDM::LoadInvoiceRequest {
    EDM_TYPE(LoadInvoiceRequest2)
};
// Gives back both an acknowledgement and the invoices. The two are independent members: the
// pointer may be null and the list may be empty, each without the other.
struct LoadInvoiceResponse : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::INVOICE>> INVOICE;
    LoadInvoiceResponse();
    ~LoadInvoiceResponse() override;
    EDM_TYPE(LoadInvoiceResponse)
};
struct LoadInvoiceResponse2 : ::EFaturaServis_EDM::LoadInvoiceResponse {
    EDM_TYPE(LoadInvoiceResponse2)
};
// Similar to LoadInvoiceRequest but with SENDER and RECEIVER in place of the types ending in 2,
// and without the flag for generating ids. Code cannot treat both as one type beyond their common
// base REQUEST.
struct SendInvoiceRequest : ::EFaturaServis_EDM::REQUEST {
    std::unique_ptr<::EFaturaServis_EDM::SENDER> SENDER;
    std::unique_ptr<::EFaturaServis_EDM::RECEIVER> RECEIVER;
    // Holds the same INVOICE type as LoadInvoiceResponse returns, so invoices can be moved from
    // that reply into this request without conversion. After the move the reply keeps null
    // pointers in its list.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::INVOICE>> INVOICE;
    SendInvoiceRequest();
    ~SendInvoiceRequest() override;
    EDM_TYPE(SendInvoiceRequest)
};
struct SendInvoiceRequest2 : ::EFaturaServis_EDM::SendInvoiceRequest {
    EDM_TYPE(SendInvoiceRequest2)
};
// Reply to SendInvoice. The port also has a method of this very name, which belongs to another
// operation and returns SendInvoiceResponseResponse2.
struct SendInvoiceResponse : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::INVOICE>> INVOICE;
    SendInvoiceResponse();
    ~SendInvoiceResponse() override;
    EDM_TYPE(SendInvoiceResponse)
};
struct SendInvoiceResponse2 : ::EFaturaServis_EDM::SendInvoiceResponse {
    EDM_TYPE(SendInvoiceResponse2)
};
// Combines a search key with the form in which the content is wanted. HEADER_ONLY and
// GENERATE_ENTITY are optional strings, while the content type is a plain enumeration that starts
// at XML and is therefore stated even by a caller who never chose one.
struct GetInvoiceRequest : ::EFaturaServis_EDM::REQUEST {
    // Named like its type and owned by the request. May be null; create it before setting any
    // criterion.
    std::unique_ptr<::EFaturaServis_EDM::INVOICE_SEARCH_KEY> INVOICE_SEARCH_KEY;
    ::soap::Opt<QString> HEADER_ONLY;
    ::EFaturaServis_EDM::INVOICE_CONTENT_TYPE INVOICE_CONTENT_TYPE{};
    ::soap::Opt<QString> GENERATE_ENTITY;
    GetInvoiceRequest();
    ~GetInvoiceRequest() override;
    EDM_TYPE(GetInvoiceRequest)
};
struct GetInvoiceRequest2 : ::EFaturaServis_EDM::GetInvoiceRequest {
    EDM_TYPE(GetInvoiceRequest2)
};
// Consists of the invoices alone, with no REQUEST_RETURN to inspect. An empty list is all that
// shows when nothing was found, so no code or warning can be read from this reply.
struct GetInvoiceResponse : ::soap::Remotable {
    std::vector<std::unique_ptr<::EFaturaServis_EDM::INVOICE>> INVOICE;
    GetInvoiceResponse();
    ~GetInvoiceResponse() override;
    EDM_TYPE(GetInvoiceResponse)
};
// Puts the marking value and the invoice list one level down, in MARK, so a request needs two
// steps: create MARK, then move the invoices into its list.
struct MarkInvoiceRequest : ::EFaturaServis_EDM::REQUEST {
    // With this pointer null the request names neither a value nor an invoice, so it has to be
    // created for the call to say anything.
    std::unique_ptr<::EFaturaServis_EDM::MARK> MARK;
    MarkInvoiceRequest();
    ~MarkInvoiceRequest() override;
    EDM_TYPE(MarkInvoiceRequest)
};
struct MarkInvoiceRequest2 : ::EFaturaServis_EDM::MarkInvoiceRequest {
    EDM_TYPE(MarkInvoiceRequest2)
};
// Carries only the acknowledgement. It gives no result per invoice, so a caller cannot tell from
// the type which entry of the MARK list a warning belongs to.
struct MarkInvoiceResponse : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    MarkInvoiceResponse();
    ~MarkInvoiceResponse() override;
    EDM_TYPE(MarkInvoiceResponse)
};
struct MarkInvoiceResponse2 : ::EFaturaServis_EDM::MarkInvoiceResponse {
    EDM_TYPE(MarkInvoiceResponse2)
};
// Limits the user list by time of registration and removal. REMOVED_ONLY is an optional bool and
// so can be unset, false or true. REGISTER_TIME_END is placed last, apart from its start; the
// order of members follows the schema and should not be tidied up.
struct GetUserListRequest : ::EFaturaServis_EDM::REQUEST {
    ::soap::Opt<QDateTime> REGISTER_TIME_START;
    ::soap::Opt<QDateTime> REMOVED_TIME_START;
    ::soap::Opt<bool> REMOVED_ONLY;
    ::soap::Opt<QString> DOCUMENTTYPE;
    ::soap::Opt<QString> UNIT_;
    ::soap::Opt<QDateTime> REGISTER_TIME_END;
    EDM_TYPE(GetUserListRequest)
};
struct GetUserListRequest2 : ::EFaturaServis_EDM::GetUserListRequest {
    EDM_TYPE(GetUserListRequest2)
};
struct GetUserListResponse : ::soap::Remotable {
    // Member and element type share the name Items. Other responses also have a member Items but
    // with Items2, Items3 or Items4 as elements, so check the response before reusing a loop.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::Items>> Items;
    GetUserListResponse();
    ~GetUserListResponse() override;
    EDM_TYPE(GetUserListResponse)
};
struct GetUserListResponse2 : ::EFaturaServis_EDM::GetUserListResponse {
    EDM_TYPE(GetUserListResponse2)
};
struct CheckUserRequest : ::EFaturaServis_EDM::REQUEST {
    // Typed GIBUSER although the member is called USER. The struct USER is kept for the reply, so
    // create a GIBUSER here.
    std::unique_ptr<::EFaturaServis_EDM::GIBUSER> USER;
    CheckUserRequest();
    ~CheckUserRequest() override;
    EDM_TYPE(CheckUserRequest)
};
struct CheckUserRequest2 : ::EFaturaServis_EDM::CheckUserRequest {
    EDM_TYPE(CheckUserRequest2)
};
// Returns a list even though the request names one user, because there can be several entries, for
// instance with different ALIAS values. An empty list is the form in which no match shows.
struct CheckUserResponse : ::soap::Remotable {
    std::vector<std::unique_ptr<::EFaturaServis_EDM::USER>> USER;
    CheckUserResponse();
    ~CheckUserResponse() override;
    EDM_TYPE(CheckUserResponse)
};
// Asks about a single invoice, in contrast to the operations that take a list. The CR_ range here
// is made of pure dates, while the members of the same names in INVOICE_SEARCH_KEY hold date and
// time, so values cannot be passed across unchanged.
struct GetInvoiceStatusRequest : ::EFaturaServis_EDM::REQUEST {
    std::unique_ptr<::EFaturaServis_EDM::INVOICE> INVOICE;
    ::soap::Opt<QDate> START_DATE;
    ::soap::Opt<QDate> END_DATE;
    ::soap::Opt<QDate> CR_START_DATE;
    ::soap::Opt<QDate> CR_END_DATE;
    GetInvoiceStatusRequest();
    ~GetInvoiceStatusRequest() override;
    EDM_TYPE(GetInvoiceStatusRequest)
};
struct GetInvoiceStatusRequest2 : ::EFaturaServis_EDM::GetInvoiceStatusRequest {
    EDM_TYPE(GetInvoiceStatusRequest2)
};
struct GetInvoiceStatusResponse : ::soap::Remotable {
    // Has type INVOICE_STATUS2, the struct that carries the state fields; the struct named
    // INVOICE_STATUS would provide only the invoice part.
    std::unique_ptr<::EFaturaServis_EDM::INVOICE_STATUS2> INVOICE_STATUS;
    GetInvoiceStatusResponse();
    ~GetInvoiceStatusResponse() override;
    EDM_TYPE(GetInvoiceStatusResponse)
};
struct GetInvoiceStatusResponse2 : ::EFaturaServis_EDM::GetInvoiceStatusResponse {
    EDM_TYPE(GetInvoiceStatusResponse2)
};
// Answers received invoices with one STATUS for the whole list. Compare
// PrepareInvoiceResponseRequest, which has the same members except CREATERETURNINVOICE and gives
// back documents instead of an acknowledgement.
struct SendInvoiceResponseWithServerSignRequest : ::EFaturaServis_EDM::REQUEST {
    ::soap::Opt<QString> STATUS;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::INVOICE>> INVOICE;
    // Plain strings in a list of their own. Nothing in the struct ties its length to that of
    // INVOICE, so the code that fills the request has to keep the two in step if entries are meant
    // to correspond.
    QList<QString> DESCRIPTION;
    // A list of flags and not a single bool, with the same freedom of length as DESCRIPTION. An
    // empty list differs from a list holding one false.
    QList<bool> CREATERETURNINVOICE;
    SendInvoiceResponseWithServerSignRequest();
    ~SendInvoiceResponseWithServerSignRequest() override;
    EDM_TYPE(SendInvoiceResponseWithServerSignRequest)
};
struct SendInvoiceResponseWithServerSignRequest2 : ::EFaturaServis_EDM::SendInvoiceResponseWithServerSignRequest {
    EDM_TYPE(SendInvoiceResponseWithServerSignRequest2)
};
// Only an acknowledgement; no response document comes back. PrepareInvoiceResponse is the
// operation whose reply contains documents.
struct SendInvoiceResponseWithServerSignResponse : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    SendInvoiceResponseWithServerSignResponse();
    ~SendInvoiceResponseWithServerSignResponse() override;
    EDM_TYPE(SendInvoiceResponseWithServerSignResponse)
};
struct SendInvoiceResponseWithServerSignResponse2 : ::EFaturaServis_EDM::SendInvoiceResponseWithServerSignResponse {
    EDM_TYPE(SendInvoiceResponseWithServerSignResponse2)
};
// Wraps value and invoices in an ARCHIVE record, whereas SetArchiveInvoiceRequest holds its
// invoices directly. The two serve separate port methods and their replies differ as well.
struct ArchiveInvoiceRequest : ::EFaturaServis_EDM::REQUEST {
    std::unique_ptr<::EFaturaServis_EDM::ARCHIVE> ARCHIVE;
    ArchiveInvoiceRequest();
    ~ArchiveInvoiceRequest() override;
    EDM_TYPE(ArchiveInvoiceRequest)
};
struct ArchiveInvoiceRequest2 : ::EFaturaServis_EDM::ArchiveInvoiceRequest {
    EDM_TYPE(ArchiveInvoiceRequest2)
};
struct ArchiveInvoiceResponse : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    ArchiveInvoiceResponse();
    ~ArchiveInvoiceResponse() override;
    EDM_TYPE(ArchiveInvoiceResponse)
};
struct ArchiveInvoiceResponse2 : ::EFaturaServis_EDM::ArchiveInvoiceResponse {
    EDM_TYPE(ArchiveInvoiceResponse2)
};
// Adds nothing to REQUEST, so the session to close can be named only through REQUEST_HEADER. A
// request whose header is null identifies no session at all.
struct LogoutRequest : ::EFaturaServis_EDM::REQUEST {
    EDM_TYPE(LogoutRequest)
};
struct LogoutRequest2 : ::EFaturaServis_EDM::LogoutRequest {
    EDM_TYPE(LogoutRequest2)
};
// Closes the exchange with an acknowledgement. Nothing here clears a session id the caller stored,
// so drop it on the caller's side.
struct LogoutResponse : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    LogoutResponse();
    ~LogoutResponse() override;
    EDM_TYPE(LogoutResponse)
};
struct LogoutResponse2 : ::EFaturaServis_EDM::LogoutResponse {
    EDM_TYPE(LogoutResponse2)
};
// The session to examine goes into SESION_ID, which is separate from the SESSION_ID of the
// inherited header. Setting one leaves the other unset.
struct GetSessionInfoRequest : ::EFaturaServis_EDM::REQUEST {
    ::soap::Opt<QString> SESION_ID;
    EDM_TYPE(GetSessionInfoRequest)
};
struct GetSessionInfoRequest2 : ::EFaturaServis_EDM::GetSessionInfoRequest {
    EDM_TYPE(GetSessionInfoRequest2)
};
// Pairs a plain flag with an optional time. EXISTFROM may be unset whatever ISVALID says, so test
// it before use.
struct GetSessionInfoResponse : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    // Starts at false, so a reply that lacks the element reads as an invalid session. That is the
    // cautious outcome; a default of true would hide a missing answer.
    bool ISVALID = false;
    ::soap::Opt<QDateTime> EXISTFROM;
    GetSessionInfoResponse();
    ~GetSessionInfoResponse() override;
    EDM_TYPE(GetSessionInfoResponse)
};
struct GetSessionInfoResponse2 : ::EFaturaServis_EDM::GetSessionInfoResponse {
    EDM_TYPE(GetSessionInfoResponse2)
};
// Has no members of its own, so the account whose counter is wanted follows from REQUEST_HEADER
// alone.
struct CheckCounterRequest : ::EFaturaServis_EDM::REQUEST {
    EDM_TYPE(CheckCounterRequest)
};
struct CheckCounterRequest2 : ::EFaturaServis_EDM::CheckCounterRequest {
    EDM_TYPE(CheckCounterRequest2)
};
struct CheckCounterResponse : ::soap::Remotable {
    // Starts at 0, so a reply in which the value is absent looks the same as a used-up counter.
    // There is no REQUEST_RETURN in this response to tell the two cases apart.
    int COUNTER_LEFT = 0;
    EDM_TYPE(CheckCounterResponse)
};
struct CheckCounterResponse2 : ::EFaturaServis_EDM::CheckCounterResponse {
    EDM_TYPE(CheckCounterResponse2)
};
// Loads one invoice given as structured fields rather than as a finished document.
// LoadInvoiceRequest, by contrast, takes a list of INVOICE records with their content.
struct LoadInvoiceRequestModel : ::EFaturaServis_EDM::REQUEST {
    // The member is called INVOICE but its type is INVOICEMODEL, so an INVOICE from another
    // operation cannot be placed here. The reply does return a real INVOICE.
    std::unique_ptr<::EFaturaServis_EDM::INVOICEMODEL> INVOICE;
    LoadInvoiceRequestModel();
    ~LoadInvoiceRequestModel() override;
    EDM_TYPE(LoadInvoiceRequestModel)
};
// The type the port method accepts. Its name swaps Request and Model compared with its base
// instead of adding a 2, so the two are easily mixed up; only this one compiles in the call.
struct LoadInvoiceModelRequest : ::EFaturaServis_EDM::LoadInvoiceRequestModel {
    EDM_TYPE(LoadInvoiceModelRequest)
};
// Simple description of an invoice in three parts: header, lines and total. The total is a
// separate record that nothing here derives from the lines, so the caller computes and fills it.
struct INVOICEMODEL : ::soap::Remotable {
    // Named like its type, as are the two members below, so outside code sees both a struct and a
    // member of this name. May be null until the caller creates it.
    std::unique_ptr<::EFaturaServis_EDM::INVOICEHEADER> INVOICEHEADER;
    // Lines of the simple kind, with figures held directly as numbers. They are not
    // interchangeable with the INVOICELINE2 records inside an INVOICE.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::INVOICELINE>> INVOICELINE;
    std::unique_ptr<::EFaturaServis_EDM::INVOICETOTAL> INVOICETOTAL;
    INVOICEMODEL();
    ~INVOICEMODEL() override;
    EDM_TYPE(INVOICEMODEL)
};
// Both enumerations start at Kagit and are stated even if the caller never assigns them. The date
// is a QDateTime, yet there is also a separate text ISSUETIME; the two are not linked, so set them
// from the same moment to keep them from disagreeing.
struct INVOICEHEADER : ::soap::Remotable {
    ::EFaturaServis_EDM::GibInvoiceProfileType PROFILEID{};
    ::soap::Opt<QString> ID;
    ::soap::Opt<QString> UUID;
    ::soap::Opt<QDateTime> ISSUEDATE;
    ::soap::Opt<QString> ISSUETIME;
    ::EFaturaServis_EDM::GibInvoiceType INVOICETYPE{};
    ::soap::Opt<QString> NOTE;
    ::soap::Opt<QString> CURRENCY;
    // The buyer as an owned record. It may be null, and since its fields are all optional, a
    // present record can still be empty.
    std::unique_ptr<::EFaturaServis_EDM::CUSTOMERPARTY> CUSTOMERPARTY;
    // Plain flag that also exists per line in a similar form, as INVOICELINE::ACCOMODATIONTAX.
    // Neither sets the other.
    bool ISACCOMODATION = false;
    // Independent of CARRIERPARTY below: setting the flag does not create the carrier record, and
    // the record can exist while the flag is false.
    bool ISDESPATCH = false;
    std::unique_ptr<::EFaturaServis_EDM::CARRIERPARTY> CARRIERPARTY;
    INVOICEHEADER();
    ~INVOICEHEADER() override;
    EDM_TYPE(INVOICEHEADER)
};
// Flat strings throughout, in contrast to PartyType, where each value is a record of its own.
// Details from a PartyType have to be unwrapped one by one to fill this.
struct CUSTOMERPARTY : ::soap::Remotable {
    ::soap::Opt<QString> VKN;
    ::soap::Opt<QString> PK;
    ::soap::Opt<QString> CITY;
    ::soap::Opt<QString> COUNTY;
    ::soap::Opt<QString> ADRESS;
    ::soap::Opt<QString> ADSOYAD;
    EDM_TYPE(CUSTOMERPARTY)
};
struct CARRIERPARTY : ::soap::Remotable {
    ::soap::Opt<QString> NAME_;
    ::soap::Opt<QString> IDENTITY;
    ::soap::Opt<QString> PLATENUMBER;
    EDM_TYPE(CARRIERPARTY)
};
// Works with binary floating point, while INVOICETOTAL holds decimals. A product such as 3 times
// 0.1 gives 0.30000000000000004 as double, so round a computed line amount before it goes into the
// decimal total.
struct INVOICELINE : ::soap::Remotable {
    // Starts at 0 and cannot be unset, so a line whose quantity was forgotten states a quantity of
    // 0.
    double QUANTITY = 0;
    double PRICE = 0;
    // Whole numbers only: assigning 8.5 stores 8 by C++ conversion, without an error at run time.
    // The rate is given as 20 for twenty percent in this integer form, since 0.20 would be stored
    // as 0.
    int PERCENT = 0;
    ::soap::Opt<QString> NAME_;
    ::soap::Opt<QString> UNITCODE;
    // Always states false or true for the line. It is separate from the header flag
    // ISACCOMODATION, so both have to be set where both apply.
    bool ACCOMODATIONTAX = false;
    EDM_TYPE(INVOICELINE)
};
// Both totals are optional decimals. Since each can be unset, test them before doing arithmetic,
// and keep results in decimal to avoid the rounding effects of the double values on the lines.
struct INVOICETOTAL : ::soap::Remotable {
    ::soap::Opt<::soap::Decimal> TOTAL;
    ::soap::Opt<::soap::Decimal> TOTALKDV;
    EDM_TYPE(INVOICETOTAL)
};
// Reports the outcome with members of its own instead of a REQUEST_RETURN, so the usual check of
// RETURN_CODE does not apply. OPERATION starts at Added and is meaningful only together with
// SONUC.
struct LoadInvoiceModelResponse : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::INVOICE> INVOICE;
    // Starts at false, so a reply without this element counts as a failure. Test it before
    // touching INVOICE, which may be null.
    bool SONUC = false;
    ::soap::Opt<QString> ERROR;
    ::EFaturaServis_EDM::DataOperation OPERATION{};
    LoadInvoiceModelResponse();
    ~LoadInvoiceModelResponse() override;
    EDM_TYPE(LoadInvoiceModelResponse)
};
struct LoadInvoiceModelResponse2 : ::EFaturaServis_EDM::LoadInvoiceModelResponse {
    EDM_TYPE(LoadInvoiceModelResponse2)
};
// Sends the invoice as a plain INVOICE with no status field at the top level of the request. The
// fields called STATUS are found further down, in its HEADER.
struct SetInvoiceStatusRequest : ::EFaturaServis_EDM::REQUEST {
    std::unique_ptr<::EFaturaServis_EDM::INVOICE> INVOICE;
    SetInvoiceStatusRequest();
    ~SetInvoiceStatusRequest() override;
    EDM_TYPE(SetInvoiceStatusRequest)
};
struct SetInvoiceStatusRequest2 : ::EFaturaServis_EDM::SetInvoiceStatusRequest {
    EDM_TYPE(SetInvoiceStatusRequest2)
};
// Has the same shape as GetInvoiceStatusResponse, with the state in an INVOICE_STATUS2, but is an
// unrelated type. Code evaluating both replies should work on that inner record.
struct SetInvoiceStatusResponse : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::INVOICE_STATUS2> INVOICE_STATUS;
    SetInvoiceStatusResponse();
    ~SetInvoiceStatusResponse() override;
    EDM_TYPE(SetInvoiceStatusResponse)
};
struct SetInvoiceStatusResponse2 : ::EFaturaServis_EDM::SetInvoiceStatusResponse {
    EDM_TYPE(SetInvoiceStatusResponse2)
};
// First half of a two-step answer: the reply contains response documents, and
// SendInvoiceResponseRequest takes such documents. One STATUS covers the whole list of invoices.
struct PrepareInvoiceResponseRequest : ::EFaturaServis_EDM::REQUEST {
    ::soap::Opt<QString> STATUS;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::INVOICE>> INVOICE;
    // Independent in length from INVOICE, as in SendInvoiceResponseWithServerSignRequest, so the
    // caller keeps the order and number of entries aligned where that matters.
    QList<QString> DESCRIPTION;
    PrepareInvoiceResponseRequest();
    ~PrepareInvoiceResponseRequest() override;
    EDM_TYPE(PrepareInvoiceResponseRequest)
};
struct PrepareInvoiceResponseRequest2 : ::EFaturaServis_EDM::PrepareInvoiceResponseRequest {
    EDM_TYPE(PrepareInvoiceResponseRequest2)
};
struct PrepareInvoiceResponseResponse : ::soap::Remotable {
    // Owned documents derived from base64Binary. They can be moved one by one into
    // SendInvoiceResponseRequest::APPRESPONSE, since a unique_ptr to a derived struct converts to
    // one of its base.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::APPRESPONSE>> APPRESPONSE;
    PrepareInvoiceResponseResponse();
    ~PrepareInvoiceResponseResponse() override;
    EDM_TYPE(PrepareInvoiceResponseResponse)
};
// Second half of the two-step answer. It contains only the documents, with neither invoice nor
// status, so whatever ties a response to its invoice has to be inside the document.
struct SendInvoiceResponseRequest : ::EFaturaServis_EDM::REQUEST {
    // Elements are base64Binary, the base of APPRESPONSE. An element moved over from the prepare
    // reply keeps APPRESPONSE as its actual type, and the virtual destructor lets it be destroyed
    // correctly through the base pointer.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::base64Binary>> APPRESPONSE;
    SendInvoiceResponseRequest();
    ~SendInvoiceResponseRequest() override;
    EDM_TYPE(SendInvoiceResponseRequest)
};
struct SendInvoiceResponseRequest2 : ::EFaturaServis_EDM::SendInvoiceResponseRequest {
    EDM_TYPE(SendInvoiceResponseRequest2)
};
// The doubled word is right: this is the reply to the operation SendInvoiceResponse, whereas
// SendInvoiceResponse is the reply to SendInvoice.
struct SendInvoiceResponseResponse : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    SendInvoiceResponseResponse();
    ~SendInvoiceResponseResponse() override;
    EDM_TYPE(SendInvoiceResponseResponse)
};
struct SendInvoiceResponseResponse2 : ::EFaturaServis_EDM::SendInvoiceResponseResponse {
    EDM_TYPE(SendInvoiceResponseResponse2)
};
// Adds no members to base64Binary; the bytes are in the inherited Text. Its definition has to
// follow that of the base, which forward declaration alone cannot replace.
struct APPRESPONSE : ::EFaturaServis_EDM::base64Binary {
    EDM_TYPE(APPRESPONSE)
};
// One identifier and no REQUEST base, so a session id has no place in this message. Its reply
// counterpart holds the answer as one string.
struct getAppRespRequestType : ::soap::Remotable {
    ::soap::Opt<QString> instanceIdentifier;
    EDM_TYPE(getAppRespRequestType)
};
// The type the port accepts. Here the pair is told apart by the ending Type on the base rather
// than by a 2 on the derived struct.
struct getAppRespRequest : ::EFaturaServis_EDM::getAppRespRequestType {
    EDM_TYPE(getAppRespRequest)
};
// The response arrives as text, unlike APPRESPONSE, where it is held as bytes. Converting between
// the two needs an explicit choice of encoding.
struct getAppRespResponseType : ::soap::Remotable {
    ::soap::Opt<QString> applicationResponse;
    EDM_TYPE(getAppRespResponseType)
};
struct getAppRespResponse : ::EFaturaServis_EDM::getAppRespResponseType {
    EDM_TYPE(getAppRespResponse)
};
// Cancels a list of invoices in one call. The reply is a single acknowledgement, so results per
// invoice cannot be read from it.
struct CancelInvoiceRequest : ::EFaturaServis_EDM::REQUEST {
    std::vector<std::unique_ptr<::EFaturaServis_EDM::INVOICE>> INVOICE;
    CancelInvoiceRequest();
    ~CancelInvoiceRequest() override;
    EDM_TYPE(CancelInvoiceRequest)
};
struct CancelInvoiceRequest2 : ::EFaturaServis_EDM::CancelInvoiceRequest {
    EDM_TYPE(CancelInvoiceRequest2)
};
struct CancelInvoiceResponse : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    CancelInvoiceResponse();
    ~CancelInvoiceResponse() override;
    EDM_TYPE(CancelInvoiceResponse)
};
struct CancelInvoiceResponse2 : ::EFaturaServis_EDM::CancelInvoiceResponse {
    EDM_TYPE(CancelInvoiceResponse2)
};
// Mirrors CancelInvoiceRequest but is a type of its own, which keeps a cancellation from being
// passed to the reverse operation by mistake.
struct DeCancelInvoiceRequest : ::EFaturaServis_EDM::REQUEST {
    std::vector<std::unique_ptr<::EFaturaServis_EDM::INVOICE>> INVOICE;
    DeCancelInvoiceRequest();
    ~DeCancelInvoiceRequest() override;
    EDM_TYPE(DeCancelInvoiceRequest)
};
struct DeCancelInvoiceRequest2 : ::EFaturaServis_EDM::DeCancelInvoiceRequest {
    EDM_TYPE(DeCancelInvoiceRequest2)
};
struct DeCancelInvoiceResponse : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    DeCancelInvoiceResponse();
    ~DeCancelInvoiceResponse() override;
    EDM_TYPE(DeCancelInvoiceResponse)
};
struct DeCancelInvoiceResponse2 : ::EFaturaServis_EDM::DeCancelInvoiceResponse {
    EDM_TYPE(DeCancelInvoiceResponse2)
};
// Concerns exactly one invoice, since the document number, date, method and description next to it
// describe one objection. Several objections need several requests.
struct ObjectionInvoiceRequest : ::EFaturaServis_EDM::REQUEST {
    std::unique_ptr<::EFaturaServis_EDM::INVOICE> INVOICE;
    ::soap::Opt<QString> OBJECTION_DOCUMENT_NO;
    ::soap::Opt<QDateTime> OBJECTION_DOCUMENT_DATE;
    ::soap::Opt<QString> OBJECTION_METHOD;
    ::soap::Opt<QString> OBJECTION_DESCRIPTION;
    ObjectionInvoiceRequest();
    ~ObjectionInvoiceRequest() override;
    EDM_TYPE(ObjectionInvoiceRequest)
};
struct ObjectionInvoiceRequest2 : ::EFaturaServis_EDM::ObjectionInvoiceRequest {
    EDM_TYPE(ObjectionInvoiceRequest2)
};
struct ObjectionInvoiceResponse : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    ObjectionInvoiceResponse();
    ~ObjectionInvoiceResponse() override;
    EDM_TYPE(ObjectionInvoiceResponse)
};
struct ObjectionInvoiceResponse2 : ::EFaturaServis_EDM::ObjectionInvoiceResponse {
    EDM_TYPE(ObjectionInvoiceResponse2)
};
// Addresses and invoices are handled differently: the invoices form a list, while EMAILS is a
// single optional string. The content type begins at XML, so a caller who wants a readable
// attachment such as PDF has to select it.
struct EmailInvoiceRequest : ::EFaturaServis_EDM::REQUEST {
    std::vector<std::unique_ptr<::EFaturaServis_EDM::INVOICE>> INVOICE;
    ::soap::Opt<QString> EMAILS;
    ::EFaturaServis_EDM::INVOICE_CONTENT_TYPE INVOICE_CONTENT_TYPE{};
    EmailInvoiceRequest();
    ~EmailInvoiceRequest() override;
    EDM_TYPE(EmailInvoiceRequest)
};
struct EmailInvoiceRequest2 : ::EFaturaServis_EDM::EmailInvoiceRequest {
    EDM_TYPE(EmailInvoiceRequest2)
};
// Adds an optional REMARK to the acknowledgement. Neither member depends on the other, so a remark
// can be present while REQUEST_RETURN is null.
struct EmailInvoiceResponse : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    ::soap::Opt<QString> REMARK;
    EmailInvoiceResponse();
    ~EmailInvoiceResponse() override;
    EDM_TYPE(EmailInvoiceResponse)
};
struct EmailInvoiceResponse2 : ::EFaturaServis_EDM::EmailInvoiceResponse {
    EDM_TYPE(EmailInvoiceResponse2)
};
// Holds the invoices directly, without the extra value that ARCHIVE carries. Its reply reports
// results as a list, which the reply to ArchiveInvoiceRequest does not.
struct SetArchiveInvoiceRequest : ::EFaturaServis_EDM::REQUEST {
    std::vector<std::unique_ptr<::EFaturaServis_EDM::INVOICE>> INVOICE;
    SetArchiveInvoiceRequest();
    ~SetArchiveInvoiceRequest() override;
    EDM_TYPE(SetArchiveInvoiceRequest)
};
struct SetArchiveInvoiceRequest2 : ::EFaturaServis_EDM::SetArchiveInvoiceRequest {
    EDM_TYPE(SetArchiveInvoiceRequest2)
};
// One result row, although the name says list. The list itself is the vector in
// SetArchiveInvoiceResponse2.
struct SetArchiveInvoiceResponseList : ::soap::Remotable {
    ::soap::Opt<QString> RESULT;
    // Starts at false, so a row without this element counts as not successful. Read RESULT for the
    // text that goes with it.
    bool SUCCES = false;
    EDM_TYPE(SetArchiveInvoiceResponseList)
};
// Concrete row type for SetArchiveInvoiceResponse2. Other responses have a member called
// REQUEST_RETURN whose type is REQUEST_RETURNType, with transaction ids and a code; the two
// structs have no field in common.
struct REQUEST_RETURN : ::EFaturaServis_EDM::SetArchiveInvoiceResponseList {
    EDM_TYPE(REQUEST_RETURN)
};
// Derives straight from Remotable; there is no base without the 2 for this reply. The same holds
// for the replies of MaliMusavirList, GetCompanyBasic and GetEDefter.
struct SetArchiveInvoiceResponse2 : ::soap::Remotable {
    // A vector here, a single pointer elsewhere under the same member name. Loop over all rows,
    // since one can fail while another succeeds, and treat an empty list as no result.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::REQUEST_RETURN>> REQUEST_RETURN;
    SetArchiveInvoiceResponse2();
    ~SetArchiveInvoiceResponse2() override;
    EDM_TYPE(SetArchiveInvoiceResponse2)
};
// Wraps its criteria in a separate key record, which has to be created before any of them can be
// set.
struct GetInvoiceResponseDateRequest : ::EFaturaServis_EDM::REQUEST {
    std::unique_ptr<::EFaturaServis_EDM::INVOICERESPONSEDATE_SEARCH_KEY> INVOICERESPONSEDATE_SEARCH_KEY;
    GetInvoiceResponseDateRequest();
    ~GetInvoiceResponseDateRequest() override;
    EDM_TYPE(GetInvoiceResponseDateRequest)
};
struct GetInvoiceResponseDateRequest2 : ::EFaturaServis_EDM::GetInvoiceResponseDateRequest {
    EDM_TYPE(GetInvoiceResponseDateRequest2)
};
// All four criteria are optional. The range uses full date and time, so an end value at midnight
// leaves out the rest of that day: an end of the 31st at 00:00 does not reach events later on the
// 31st.
struct INVOICERESPONSEDATE_SEARCH_KEY : ::soap::Remotable {
    ::soap::Opt<QDateTime> INVOICERESPONSESTARTDATE;
    ::soap::Opt<QDateTime> INVOICERESPONSEENDDATE;
    ::soap::Opt<QString> INVOICENUMBER;
    ::soap::Opt<QString> COMPANYTAXNUMBER;
    EDM_TYPE(INVOICERESPONSEDATE_SEARCH_KEY)
};
// One row of the reply. One member name contains a dotted capital İ after a plain I, so a search
// typed with ordinary letters does not find it; copy the identifier from here when using it.
struct INVOICERESPONSEDATELIST : ::soap::Remotable {
    ::soap::Opt<QDateTime> INVOICERESPONSEDATE;
    ::soap::Opt<QString> INVOICENUMBER;
    ::soap::Opt<QString> SUPPLIERTAXNUMBER;
    ::soap::Opt<QString> SUPPIİERNAME;
    ::soap::Opt<QString> STATUSCODE;
    ::soap::Opt<QString> STATUSDESC;
    EDM_TYPE(INVOICERESPONSEDATELIST)
};
// Element type that adds nothing to INVOICERESPONSEDATELIST. Read the fields through the base; the
// number in the name only separates it from the other element types.
struct Items3 : ::EFaturaServis_EDM::INVOICERESPONSEDATELIST {
    EDM_TYPE(Items3)
};
struct GetInvoiceResponseDateResponse : ::soap::Remotable {
    std::vector<std::unique_ptr<::EFaturaServis_EDM::Items3>> Items;
    GetInvoiceResponseDateResponse();
    ~GetInvoiceResponseDateResponse() override;
    EDM_TYPE(GetInvoiceResponseDateResponse)
};
struct GetInvoiceResponseDateResponse2 : ::EFaturaServis_EDM::GetInvoiceResponseDateResponse {
    EDM_TYPE(GetInvoiceResponseDateResponse2)
};
// Asks for invoice serials of a year, with the serial code and the sending type as optional
// filters.
struct GetInvoiceSerialRequest : ::EFaturaServis_EDM::REQUEST {
    ::soap::Opt<QString> INVOICESERIALCODE;
    ::soap::Opt<QString> INVOICESENDTYPE;
    // Unlike the two filters above it has no unset state, so a request in which it was forgotten
    // states the year 0.
    int YEAR = 0;
    EDM_TYPE(GetInvoiceSerialRequest)
};
struct GetInvoiceSerialRequest2 : ::EFaturaServis_EDM::GetInvoiceSerialRequest {
    EDM_TYPE(GetInvoiceSerialRequest2)
};
// One serial with its last use. Besides INVOICESERIALCODE it has a member whose name contains a
// dotted İ and corresponds to INVOICESENDTYPE in the request; the two spellings are different
// identifiers to the compiler.
struct INVOICESERIALLIST : ::soap::Remotable {
    ::soap::Opt<QString> INVOICESERIALCODE;
    int YEAR = 0;
    ::soap::Opt<QString> SOURCESYSTEMNAME;
    ::soap::Opt<QString> COMPANYNAME;
    int COMPANYID = 0;
    ::soap::Opt<QDateTime> LASTINVOICEDATEUSED;
    // The number last used according to the reply, with 0 also standing for a value that never
    // arrived. It is a snapshot: another client may use the serial after the reply was made.
    int LASTSERIALUSED = 0;
    ::soap::Opt<QString> INVOİCESENDTYPE;
    EDM_TYPE(INVOICESERIALLIST)
};
struct Items2 : ::EFaturaServis_EDM::INVOICESERIALLIST {
    EDM_TYPE(Items2)
};
struct GetInvoiceSerialResponse : ::soap::Remotable {
    // Elements are Items2, the serial rows, and may be empty. The member name Items is shared with
    // other replies, the element type is not.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::Items2>> Items;
    GetInvoiceSerialResponse();
    ~GetInvoiceSerialResponse() override;
    EDM_TYPE(GetInvoiceSerialResponse)
};
struct GetInvoiceSerialResponse2 : ::EFaturaServis_EDM::GetInvoiceSerialResponse {
    EDM_TYPE(GetInvoiceSerialResponse2)
};
// Follows the pattern of GetInvoiceRequest with a search key and HEADER_ONLY, but has no choice of
// content type.
struct GetEnvelopeRequest : ::EFaturaServis_EDM::REQUEST {
    std::unique_ptr<::EFaturaServis_EDM::ENVELOPE_SEARCH_KEY> ENVELOPE_SEARCH_KEY;
    ::soap::Opt<QString> HEADER_ONLY;
    GetEnvelopeRequest();
    ~GetEnvelopeRequest() override;
    EDM_TYPE(GetEnvelopeRequest)
};
struct GetEnvelopeRequest2 : ::EFaturaServis_EDM::GetEnvelopeRequest {
    EDM_TYPE(GetEnvelopeRequest2)
};
// Envelope counterpart of INVOICE_SEARCH_KEY with fewer criteria. They share many member names but
// no base, so a helper that fills the dates has to be generic to serve both.
struct ENVELOPE_SEARCH_KEY : ::soap::Remotable {
    ::soap::Opt<int> LIMIT;
    ::soap::Opt<QString> IDENTIFIER;
    ::soap::Opt<QString> FROM;
    ::soap::Opt<QString> TO_;
    ::soap::Opt<QDate> START_DATE;
    ::soap::Opt<QDate> END_DATE;
    ::soap::Opt<bool> READ_INCLUDED;
    ::soap::Opt<QString> DIRECTION;
    ::soap::Opt<QString> SENDER;
    ::soap::Opt<QString> RECEIVER;
    ::soap::Opt<QString> TYPE_;
    // Narrows the search to envelopes by something they contain, given as type and UUID. Leave it
    // null to search by the envelope's own fields alone.
    std::unique_ptr<::EFaturaServis_EDM::ELEMENT> ELEMENT;
    ENVELOPE_SEARCH_KEY();
    ~ENVELOPE_SEARCH_KEY() override;
    EDM_TYPE(ENVELOPE_SEARCH_KEY)
};
// Its TYPE_ is separate from the TYPE_ of the surrounding search key; each describes its own
// level, so setting one does not narrow the other.
struct ELEMENT : ::soap::Remotable {
    ::soap::Opt<QString> TYPE_;
    ::soap::Opt<QString> UUID;
    EDM_TYPE(ELEMENT)
};
// The full envelope, as both envelope replies return it. ENVELOPE and ENVELOPE2 carry just the
// identifier and are what requests use, so to act on a returned envelope copy its
// INSTANCEIDENTIFIER into a new record of the type needed.
struct ENVELOPE3 : ::soap::Remotable {
    ::soap::Opt<QString> INSTANCEIDENTIFIER;
    std::unique_ptr<::EFaturaServis_EDM::HEADER> HEADER;
    // May be null while HEADER is filled, so check it separately before reading bytes.
    std::unique_ptr<::EFaturaServis_EDM::base64Binary> CONTENT;
    ENVELOPE3();
    ~ENVELOPE3() override;
    EDM_TYPE(ENVELOPE3)
};
// Header of an envelope, with a single DATE. Invoices use HEADER2, which has far more fields; the
// shared names such as STATUS do not make the two compatible.
struct HEADER : ::soap::Remotable {
    ::soap::Opt<QString> SENDER;
    ::soap::Opt<QString> RECEIVER;
    ::soap::Opt<QString> FROM;
    ::soap::Opt<QString> TO_;
    ::soap::Opt<QDate> DATE;
    ::soap::Opt<QString> STATUS;
    ::soap::Opt<QString> STATUS_DESCRIPTION;
    ::soap::Opt<int> GIB_STATUS_CODE;
    ::soap::Opt<QString> GIB_STATUS_DESCRIPTION;
    ::soap::Opt<QString> TYPE_;
    EDM_TYPE(HEADER)
};
struct GetEnvelopeResponse : ::soap::Remotable {
    // The elements are ENVELOPE3 although the member is called ENVELOPE. The struct ENVELOPE has
    // no header and no content to read.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::ENVELOPE3>> ENVELOPE;
    GetEnvelopeResponse();
    ~GetEnvelopeResponse() override;
    EDM_TYPE(GetEnvelopeResponse)
};
struct MarkEnvelopeRequest : ::EFaturaServis_EDM::REQUEST {
    // Typed MARK2, the variant for envelopes. MARK holds invoices and is not accepted here.
    std::unique_ptr<::EFaturaServis_EDM::MARK2> MARK;
    MarkEnvelopeRequest();
    ~MarkEnvelopeRequest() override;
    EDM_TYPE(MarkEnvelopeRequest)
};
struct MarkEnvelopeRequest2 : ::EFaturaServis_EDM::MarkEnvelopeRequest {
    EDM_TYPE(MarkEnvelopeRequest2)
};
// One marking value for all envelopes in the list, just as MARK does it for invoices. Different
// values need separate requests.
struct MARK2 : ::soap::Remotable {
    ::soap::Opt<QString> value;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::ENVELOPE>> ENVELOPE;
    MARK2();
    ~MARK2() override;
    EDM_TYPE(MARK2)
};
// Reference to an envelope by identifier, used for marking. It equals ENVELOPE2 in content but not
// in type, so each request needs its own kind.
struct ENVELOPE : ::soap::Remotable {
    ::soap::Opt<QString> INSTANCEIDENTIFIER;
    EDM_TYPE(ENVELOPE)
};
struct MarkEnvelopeResponse : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    MarkEnvelopeResponse();
    ~MarkEnvelopeResponse() override;
    EDM_TYPE(MarkEnvelopeResponse)
};
struct MarkEnvelopeResponse2 : ::EFaturaServis_EDM::MarkEnvelopeResponse {
    EDM_TYPE(MarkEnvelopeResponse2)
};
struct GetEnvelopeStatusRequest : ::EFaturaServis_EDM::REQUEST {
    // Several envelopes can be asked about in one call. Match the replies by INSTANCEIDENTIFIER
    // rather than by position, as nothing in the types promises the same order or number.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::ENVELOPE2>> ENVELOPE;
    GetEnvelopeStatusRequest();
    ~GetEnvelopeStatusRequest() override;
    EDM_TYPE(GetEnvelopeStatusRequest)
};
struct GetEnvelopeStatusRequest2 : ::EFaturaServis_EDM::GetEnvelopeStatusRequest {
    EDM_TYPE(GetEnvelopeStatusRequest2)
};
// Reference used in the status request. Keep it separate from ENVELOPE, which MARK2 uses.
struct ENVELOPE2 : ::soap::Remotable {
    ::soap::Opt<QString> INSTANCEIDENTIFIER;
    EDM_TYPE(ENVELOPE2)
};
struct GetEnvelopeStatusResponse : ::soap::Remotable {
    // Reuses ENVELOPE3, so the state is read from its HEADER just as in the GetEnvelope reply,
    // after checking that pointer for null.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::ENVELOPE3>> ENVELOPE;
    GetEnvelopeStatusResponse();
    ~GetEnvelopeStatusResponse() override;
    EDM_TYPE(GetEnvelopeStatusResponse)
};
// Here the file format is optional, unlike the content type in GetInvoiceRequest. An untouched
// request leaves the choice open instead of stating ZIP, the enumerator of value 0.
struct GetUserListBinaryRequest : ::EFaturaServis_EDM::REQUEST {
    ::soap::Opt<::EFaturaServis_EDM::TYPE_> TYPE_;
    ::soap::Opt<QString> UNIT_;
    EDM_TYPE(GetUserListBinaryRequest)
};
struct GetUserListBinaryRequest2 : ::EFaturaServis_EDM::GetUserListBinaryRequest {
    EDM_TYPE(GetUserListBinaryRequest2)
};
// Offers the list either as bytes in Item or as text in xml. The type does not make the two
// exclusive, so test each: Item against null and xml for being set.
struct GetUserListBinaryResponse : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::base64Binary> Item;
    ::soap::Opt<QString> xml;
    GetUserListBinaryResponse();
    ~GetUserListBinaryResponse() override;
    EDM_TYPE(GetUserListBinaryResponse)
};
struct GetUserListBinaryResponse2 : ::EFaturaServis_EDM::GetUserListBinaryResponse {
    EDM_TYPE(GetUserListBinaryResponse2)
};
// Holds only a list of owned documents and has no REQUEST base, so there is no header to attach a
// session to.
struct UserRequest : ::soap::Remotable {
    std::vector<std::unique_ptr<::EFaturaServis_EDM::USERCONTENT>> USERCONTENT;
    UserRequest();
    ~UserRequest() override;
    EDM_TYPE(UserRequest)
};
// A document with the user it concerns and how it is to be signed. It inherits Text and
// contentType from base64Binary. Three members are optional enumerations, so reading one requires
// checking first that it is set.
struct USERCONTENT : ::EFaturaServis_EDM::base64Binary {
    ::soap::Opt<QString> USERID;
    ::soap::Opt<::EFaturaServis_EDM::USERTYPE> USERTYPE;
    ::soap::Opt<::EFaturaServis_EDM::SIGNTYPE> SIGNTYPE;
    ::soap::Opt<::EFaturaServis_EDM::USERCONTENTTYPE> TYPE_;
    EDM_TYPE(USERCONTENT)
};
struct GetInvoiceStatusAllRequest : ::soap::Remotable {
    // Plain strings by value, so identifiers can be appended directly without creating records.
    // The member is a list despite its singular name.
    QList<QString> UUID;
    EDM_TYPE(GetInvoiceStatusAllRequest)
};
// Carries nothing beyond the inherited header; the request offers no filter, so a caller wanting a
// few stock items has to select them from the reply.
struct GetStokRequest : ::EFaturaServis_EDM::REQUEST {
    EDM_TYPE(GetStokRequest)
};
struct GetStokRequest2 : ::EFaturaServis_EDM::GetStokRequest {
    EDM_TYPE(GetStokRequest2)
};
// Stock row made of optional strings only. The last member is a text and not a flag, and its name
// contains a dotted İ, so it is a different identifier from HEADER2::ISACTIVE.
struct STOKLIST : ::soap::Remotable {
    ::soap::Opt<QString> ErpStockRef;
    ::soap::Opt<QString> ErpStockCode;
    ::soap::Opt<QString> ErpStockName;
    ::soap::Opt<QString> InvoiceCodes;
    ::soap::Opt<QString> ErpCardType;
    ::soap::Opt<QString> UnitCode;
    ::soap::Opt<QString> ISACTİVE;
    EDM_TYPE(STOKLIST)
};
struct Items4 : ::EFaturaServis_EDM::STOKLIST {
    EDM_TYPE(Items4)
};
// Delivers the stock rows as Items4 and no acknowledgement. An empty list therefore gives no hint
// why it is empty.
struct GetStokResponse : ::soap::Remotable {
    std::vector<std::unique_ptr<::EFaturaServis_EDM::Items4>> Items;
    GetStokResponse();
    ~GetStokResponse() override;
    EDM_TYPE(GetStokResponse)
};
struct GetStokResponse2 : ::EFaturaServis_EDM::GetStokResponse {
    EDM_TYPE(GetStokResponse2)
};
// Looks up a single number per call. The optional VKN still has to be set for the request to name
// anyone.
struct GetTurmobRequest : ::EFaturaServis_EDM::REQUEST {
    ::soap::Opt<QString> VKN;
    EDM_TYPE(GetTurmobRequest)
};
struct GetTurmobRequest2 : ::EFaturaServis_EDM::GetTurmobRequest {
    EDM_TYPE(GetTurmobRequest2)
};
// One owned record and no REQUEST_RETURN. Success or failure is reported inside that record, in
// its durum.
struct GetTurmobResponse : ::soap::Remotable {
    // May be null, so check it first, then durum, and only then the remaining details.
    std::unique_ptr<::EFaturaServis_EDM::Mukellef> MUKELLEF;
    GetTurmobResponse();
    ~GetTurmobResponse() override;
    EDM_TYPE(GetTurmobResponse)
};
struct GetTurmobResponse2 : ::EFaturaServis_EDM::GetTurmobResponse {
    EDM_TYPE(GetTurmobResponse2)
};
// Registry details of one taxpayer. Dates and state are delivered as optional strings and have to
// be parsed by the reader. Some members begin with a lower case letter where the types of the same
// kind begin with a capital, so names must be typed exactly.
struct Mukellef : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::Durum> durum;
    ::soap::Opt<QString> vkn;
    ::soap::Opt<QString> tckn;
    ::soap::Opt<QString> ad;
    ::soap::Opt<QString> soyad;
    ::soap::Opt<QString> babaAdi;
    ::soap::Opt<QString> vergiDairesiAdi;
    ::soap::Opt<QString> vergiDairesiKodu;
    ::soap::Opt<QString> sirketinTuru;
    ::soap::Opt<QString> faalTerkDurumu;
    // Several activities are possible, each with its own sira to order them. That field is a
    // string, so sorting it as text puts 10 before 2; convert it to a number first.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::NACEFaaliyetKoduveTanimi>> nACEFaaliyetKoduveTanimi;
    // Several addresses are possible; adresTipi in each element tells them apart, so do not rely
    // on the first entry being a particular kind.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::AdresBilgileri>> adresBilgileri;
    ::soap::Opt<QString> iseBaslamaTarihi;
    ::soap::Opt<QString> isiBirakmaTarihi;
    ::soap::Opt<QString> kimlikUnvani;
    ::soap::Opt<QString> unvan;
    ::soap::Opt<QString> kurulusTarihi;
    ::soap::Opt<QString> tamDarMukellefiyet;
    ::soap::Opt<QString> kimlikPotansiyel;
    ::soap::Opt<QString> dogumYeri;
    Mukellef();
    ~Mukellef() override;
    EDM_TYPE(Mukellef)
};
// Result of the lookup itself, separate from the taxpayer's data around it. The optional texts
// explain a code, with hataDetayBilgisi for error details.
struct Durum : ::soap::Remotable {
    ::soap::Opt<QString> durumKodu;
    ::soap::Opt<QString> durumKodAciklamasi;
    ::soap::Opt<QString> hataDetayBilgisi;
    // Starts at false, so an answer without this element is taken as failed.
    bool sonuc = false;
    EDM_TYPE(Durum)
};
struct NACEFaaliyetKoduveTanimi : ::soap::Remotable {
    ::soap::Opt<QString> faaliyetAdi;
    ::soap::Opt<QString> faaliyetKodu;
    ::soap::Opt<QString> sira;
    EDM_TYPE(NACEFaaliyetKoduveTanimi)
};
// Address broken into optional strings, with names and codes for province and district side by
// side. It has nothing in common with AddressType, whose parts are owned records.
struct AdresBilgileri : ::soap::Remotable {
    ::soap::Opt<QString> adresTipi;
    ::soap::Opt<QString> adresTipiAciklamasi;
    ::soap::Opt<QString> mahalleSemt;
    ::soap::Opt<QString> koy;
    ::soap::Opt<QString> caddeSokak;
    ::soap::Opt<QString> disKapiNo;
    ::soap::Opt<QString> icKapiNo;
    ::soap::Opt<QString> beldeBucak;
    ::soap::Opt<QString> ilceAdi;
    ::soap::Opt<QString> ilAdi;
    ::soap::Opt<QString> ilKodu;
    ::soap::Opt<QString> ilceKodu;
    EDM_TYPE(AdresBilgileri)
};
// Mixes a plain number with optional filters. Both ends of the period are optional, so a range can
// be left open on either side as far as the type is concerned.
struct GetErpRequest : ::EFaturaServis_EDM::REQUEST {
    int ID = 0;
    ::soap::Opt<QString> DISTCODE;
    ::soap::Opt<QDateTime> STARTDATE;
    ::soap::Opt<QDateTime> ENDDATE;
    ::soap::Opt<QString> INVTYPE;
    EDM_TYPE(GetErpRequest)
};
struct GetErpRequest2 : ::EFaturaServis_EDM::GetErpRequest {
    EDM_TYPE(GetErpRequest2)
};
struct GetErpResponse : ::soap::Remotable {
    // The first of two levels named Items: this one is a pointer to GetErpResponseX, whose own
    // member Items is the string. The content is thus reached as Items, then Items, checking the
    // pointer before the second step.
    std::unique_ptr<::EFaturaServis_EDM::GetErpResponseX> Items;
    GetErpResponse();
    ~GetErpResponse() override;
    EDM_TYPE(GetErpResponse)
};
struct GetErpResponse2 : ::EFaturaServis_EDM::GetErpResponse {
    EDM_TYPE(GetErpResponse2)
};
// Wraps one optional string. Whatever structure the text has must be parsed by the caller, since
// the type makes no statement about it.
struct GetErpResponseX : ::soap::Remotable {
    ::soap::Opt<QString> Items;
    EDM_TYPE(GetErpResponseX)
};
// Authenticates with a Token of its own. It does not derive from REQUEST, so a session id obtained
// from Login has no field to go into.
struct MaliMusavirListRequest : ::soap::Remotable {
    ::soap::Opt<QString> Token;
    EDM_TYPE(MaliMusavirListRequest)
};
struct MaliMusavirListRequest2 : ::EFaturaServis_EDM::MaliMusavirListRequest {
    EDM_TYPE(MaliMusavirListRequest2)
};
// Describes a single company despite its name; the reply collects many of them through COMPANY.
// The port has a method of the same name, which hides this struct inside the port class.
struct MaliMusavirList : ::soap::Remotable {
    int COMPANYID = 0;
    ::soap::Opt<QString> COMPANYNAME;
    ::soap::Opt<QString> VKN;
    ::soap::Opt<QString> GIBALIAS;
    EDM_TYPE(MaliMusavirList)
};
struct COMPANY : ::EFaturaServis_EDM::MaliMusavirList {
    EDM_TYPE(COMPANY)
};
struct MaliMusavirListResponse2 : ::soap::Remotable {
    // Vector member named after its element type COMPANY. Within this struct the bare name is the
    // member, hence the qualified type.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::COMPANY>> COMPANY;
    MaliMusavirListResponse2();
    ~MaliMusavirListResponse2() override;
    EDM_TYPE(MaliMusavirListResponse2)
};
// Repeats USER_NAME and PASSWORD besides the header it inherits, so the credentials in this
// request are separate from those once given to Login and must be filled again.
struct GetCompanyRequest : ::EFaturaServis_EDM::REQUEST {
    ::soap::Opt<QString> USER_NAME;
    ::soap::Opt<QString> PASSWORD;
    ::soap::Opt<QString> TAXNUMBER;
    // Off by default and always stated. Set it deliberately, because the rest of the request reads
    // as a plain query.
    bool SETCOMPANYMM = false;
    EDM_TYPE(GetCompanyRequest)
};
struct GetCompanyRequest2 : ::EFaturaServis_EDM::GetCompanyRequest {
    EDM_TYPE(GetCompanyRequest2)
};
// One company row. The identifiers and the three figures near the end are plain integers, so there
// 0 can also mean that no value came.
struct GetCompanyBasicResponseList : ::soap::Remotable {
    int ID = 0;
    ::soap::Opt<QString> VERGINO;
    ::soap::Opt<QString> UNVAN;
    ::soap::Opt<QString> PK;
    int DEALERID = 0;
    ::soap::Opt<QString> REPRESANT;
    ::soap::Opt<QString> REPRESANT_TEL;
    ::soap::Opt<QString> REPRESANT_MAIL;
    ::soap::Opt<QString> DEALER;
    ::soap::Opt<QString> DEALER_MAIL;
    ::soap::Opt<QString> DEALER_TEL;
    // The first of three plain counters or flags held as int. The type does not say which, so do
    // not reduce them to bool without knowing the values the service sends.
    int FATURA = 0;
    int SMM = 0;
    int ONMUHASEBE = 0;
    EDM_TYPE(GetCompanyBasicResponseList)
};
struct GetCompanyBasicList : ::EFaturaServis_EDM::GetCompanyBasicResponseList {
    EDM_TYPE(GetCompanyBasicList)
};
struct GetCompanyBasicResponse2 : ::soap::Remotable {
    // Rows without an acknowledgement. An unknown tax number and a refused login could both end as
    // an empty list as far as this type shows.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::GetCompanyBasicList>> GetCompanyBasicList;
    GetCompanyBasicResponse2();
    ~GetCompanyBasicResponse2() override;
    EDM_TYPE(GetCompanyBasicResponse2)
};
// Same credential fields as GetCompanyRequest but without SETCOMPANYMM. The structs are unrelated,
// so shared filling code has to be written against both.
struct GetEDefterRequest : ::EFaturaServis_EDM::REQUEST {
    ::soap::Opt<QString> USER_NAME;
    ::soap::Opt<QString> PASSWORD;
    ::soap::Opt<QString> TAXNUMBER;
    EDM_TYPE(GetEDefterRequest)
};
struct GetEDefterRequest2 : ::EFaturaServis_EDM::GetEDefterRequest {
    EDM_TYPE(GetEDefterRequest2)
};
// One ledger file per row, with its period as two plain integers and its times as optional date
// and time values. Check the times before formatting them, as a file may have been created but not
// yet processed.
struct GetEDefterResponseList : ::soap::Remotable {
    int ID = 0;
    ::soap::Opt<QString> VERGINO;
    ::soap::Opt<QString> UNVAN;
    ::soap::Opt<QString> DOSYAADI;
    ::soap::Opt<QString> DOSYATIP;
    int AY = 0;
    int YIL = 0;
    ::soap::Opt<QString> DURUM;
    ::soap::Opt<QDateTime> OLUSTURMA_TARIH;
    ::soap::Opt<QDateTime> ISLEM_TARIH;
    EDM_TYPE(GetEDefterResponseList)
};
struct GetEDefterList : ::EFaturaServis_EDM::GetEDefterResponseList {
    EDM_TYPE(GetEDefterList)
};
struct GetEDefterBasicResponse2 : ::soap::Remotable {
    // Elements add nothing to GetEDefterResponseList, so a function taking that base can handle
    // each row.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::GetEDefterList>> GetEDefterList;
    GetEDefterBasicResponse2();
    ~GetEDefterBasicResponse2() override;
    EDM_TYPE(GetEDefterBasicResponse2)
};
// Sends one expense slip per call. The slip is a tree of its own with texts for nearly everything,
// and shares no types with the invoice structs.
struct LoadExpenseSlipRequest : ::EFaturaServis_EDM::REQUEST {
    std::unique_ptr<::EFaturaServis_EDM::GiderPusulasi> ExpenseSlip;
    LoadExpenseSlipRequest();
    ~LoadExpenseSlipRequest() override;
    EDM_TYPE(LoadExpenseSlipRequest)
};
struct LoadExpenseSlipRequest2 : ::EFaturaServis_EDM::LoadExpenseSlipRequest {
    EDM_TYPE(LoadExpenseSlipRequest2)
};
// Outcome as a flag with an optional message, without REQUEST_RETURN. A fresh response reads as
// failed, and MESSAGE_ may be unset in that case.
struct LoadExpenseSlipResponse : ::soap::Remotable {
    bool SUCCES = false;
    ::soap::Opt<QString> MESSAGE_;
    EDM_TYPE(LoadExpenseSlipResponse)
};
struct LoadExpenseSlipResponse2 : ::EFaturaServis_EDM::LoadExpenseSlipResponse {
    EDM_TYPE(LoadExpenseSlipResponse2)
};
// Empty root of a small hierarchy that ends in GiderPusulasi. It is an ordinary struct and can be
// created, so it does not enforce anything on derived types.
struct IEntity : ::soap::Remotable {
    EDM_TYPE(IEntity)
};
// Adds a number to IEntity. Keep its definition above GiderPusulasi, because a base class must be
// complete.
struct BaseEntity : ::EFaturaServis_EDM::IEntity {
    // Plain int, so a slip that was never given a number holds 0.
    int Id = 0;
    EDM_TYPE(BaseEntity)
};
// The slip with both parties, its rows and the total. Date and number are strings, so their format
// is decided by the caller. The total is filled separately and is not derived from the rows here.
struct GiderPusulasi : ::EFaturaServis_EDM::BaseEntity {
    ::soap::Opt<QString> xsi;
    ::soap::Opt<QString> xsd;
    ::soap::Opt<QString> Seri;
    ::soap::Opt<QString> SiraNo;
    ::soap::Opt<QString> Tarih;
    ::soap::Opt<QString> Sehir;
    std::unique_ptr<::EFaturaServis_EDM::Gonderici> Gonderici;
    std::unique_ptr<::EFaturaServis_EDM::Alici> Alici;
    // Singular name but a list of rows. The amounts in the rows are text, so adding them up
    // requires converting each one first.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::SatirBilgi>> Satir;
    // A pointer called Toplam to a Total that itself has a string Toplam. The figure is therefore
    // two steps away, with a null check between them.
    std::unique_ptr<::EFaturaServis_EDM::Total> Toplam;
    GiderPusulasi();
    ~GiderPusulasi() override;
    EDM_TYPE(GiderPusulasi)
};
struct Gonderici : ::soap::Remotable {
    ::soap::Opt<QString> VKNorTCKN;
    ::soap::Opt<QString> UnvanorAdSoyad;
    ::soap::Opt<QString> Adres;
    ::soap::Opt<QString> Mail;
    ::soap::Opt<QString> VergiDairesi;
    EDM_TYPE(Gonderici)
};
struct Alici : ::soap::Remotable {
    ::soap::Opt<QString> AdSoyad;
    ::soap::Opt<QString> TCKN;
    ::soap::Opt<QString> Adres;
    ::soap::Opt<QString> PlakaNo;
    EDM_TYPE(Alici)
};
// Count, price and amount are optional strings. Nothing multiplies them: a row with 2, 50 and 100
// is right only because the caller wrote 100.
struct SatirBilgi : ::soap::Remotable {
    ::soap::Opt<QString> Mahiyet;
    ::soap::Opt<QString> Cinsi;
    ::soap::Opt<QString> Adet;
    ::soap::Opt<QString> Fiyat;
    ::soap::Opt<QString> Tutar;
    EDM_TYPE(SatirBilgi)
};
// All figures are texts, including rate and deductions. Whoever fills it has to compute, round and
// format them alike, as no check here compares the parts with the final sum.
struct Total : ::soap::Remotable {
    ::soap::Opt<QString> Toplam;
    ::soap::Opt<QString> GelirVergisiOran;
    ::soap::Opt<QString> GelirVergisiTutar;
    ::soap::Opt<QString> DigerKesintiler;
    ::soap::Opt<QString> KesintiToplami;
    ::soap::Opt<QString> KDV;
    ::soap::Opt<QString> ToolamOdenecekTutar;
    EDM_TYPE(Total)
};
// Request without a REQUEST base: partner and customer are identified by its own fields, and no
// session is involved. Inside the port class the method of the same name hides this struct, so the
// calls use orderService2.
struct orderService : ::soap::Remotable {
    ::soap::Opt<QString> partnerId;
    ::soap::Opt<QString> opcoId;
    ::soap::Opt<QString> opcoCustomerId;
    ::soap::Opt<QString> requestId;
    ::soap::Opt<QString> opcoSubscriptionId;
    // Owned and possibly null. updateService holds the same type, so a record can be moved from
    // one request to the other, leaving null behind.
    std::unique_ptr<::EFaturaServis_EDM::accountData> accountData;
    orderService();
    ~orderService() override;
    EDM_TYPE(orderService)
};
struct orderService2 : ::EFaturaServis_EDM::orderService {
    EDM_TYPE(orderService2)
};
struct accountData : ::soap::Remotable {
    ::soap::Opt<QString> companyName;
    ::soap::Opt<QString> email;
    EDM_TYPE(accountData)
};
// A result code as optional string. The replies of updateService and postEvent look the same but
// are separate types, so a common check should take the string and not the struct.
struct orderServiceResponse : ::soap::Remotable {
    ::soap::Opt<QString> resultCode;
    EDM_TYPE(orderServiceResponse)
};
struct orderServiceResponse2 : ::EFaturaServis_EDM::orderServiceResponse {
    EDM_TYPE(orderServiceResponse2)
};
// orderService with subscriptionUpdateAction added, written out in full instead of derived. A
// field introduced for both has to be added in two places.
struct updateService : ::soap::Remotable {
    ::soap::Opt<QString> partnerId;
    ::soap::Opt<QString> opcoId;
    ::soap::Opt<QString> opcoCustomerId;
    ::soap::Opt<QString> requestId;
    ::soap::Opt<QString> opcoSubscriptionId;
    ::soap::Opt<QString> subscriptionUpdateAction;
    std::unique_ptr<::EFaturaServis_EDM::accountData> accountData;
    updateService();
    ~updateService() override;
    EDM_TYPE(updateService)
};
struct updateService2 : ::EFaturaServis_EDM::updateService {
    EDM_TYPE(updateService2)
};
struct updateServiceResponse : ::soap::Remotable {
    ::soap::Opt<QString> resultCode;
    EDM_TYPE(updateServiceResponse)
};
struct updateServiceResponse2 : ::EFaturaServis_EDM::updateServiceResponse {
    EDM_TYPE(updateServiceResponse2)
};
// Carries an account event or a change event. Both pointers exist side by side and the type
// permits both or neither, so the caller decides. eventTimestamp is a string here, so the caller
// also formats the time.
struct PostEventRequest : ::soap::Remotable {
    ::soap::Opt<QString> customerId;
    ::soap::Opt<QString> eventTimestamp;
    std::unique_ptr<::EFaturaServis_EDM::accountEvent> accountEvent;
    std::unique_ptr<::EFaturaServis_EDM::changeEvent> changeEvent;
    PostEventRequest();
    ~PostEventRequest() override;
    EDM_TYPE(PostEventRequest)
};
struct PostEventRequest2 : ::EFaturaServis_EDM::PostEventRequest {
    EDM_TYPE(PostEventRequest2)
};
// Both fields are strings, including the flag, so a yes or no has to be given in the text the
// service expects and not as a bool.
struct accountEvent : ::soap::Remotable {
    ::soap::Opt<QString> accountActivityAction;
    ::soap::Opt<QString> lostOrStolenFlag;
    EDM_TYPE(accountEvent)
};
// Adds a level for a single kind of change. To send a new tariff, create changeEvent, then
// tariffChange inside it, then set newTariff.
struct changeEvent : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::tariffChange> tariffChange;
    changeEvent();
    ~changeEvent() override;
    EDM_TYPE(changeEvent)
};
struct tariffChange : ::soap::Remotable {
    ::soap::Opt<QString> newTariff;
    EDM_TYPE(tariffChange)
};
struct PostEventResponse : ::soap::Remotable {
    ::soap::Opt<QString> resultCode;
    EDM_TYPE(PostEventResponse)
};
struct PostEventResponse2 : ::EFaturaServis_EDM::PostEventResponse {
    EDM_TYPE(PostEventResponse2)
};
// Derives from the runtime's Header class rather than Remotable, unlike the message structs, so it
// is meant for the header part of a message and is not a body record. It extends the idea of
// vfHeader by a customer id.
struct vfExtendedHeader : ::soap::Header {
    // Same type as in vfHeader, owned here. The member drops the ending vf that the type has.
    std::unique_ptr<::EFaturaServis_EDM::traceIdentifiervf> traceIdentifier;
    std::unique_ptr<::EFaturaServis_EDM::customerIdvf> customerId;
    vfExtendedHeader();
    ~vfExtendedHeader() override;
    EDM_TYPE(vfExtendedHeader)
};
struct vfExtendedHeader2 : ::EFaturaServis_EDM::vfExtendedHeader {
    EDM_TYPE(vfExtendedHeader2)
};
// Header with the trace data alone. vfExtendedHeader is not derived from it, so code that accepts
// a vfHeader will not take the extended one.
struct vfHeader : ::soap::Header {
    std::unique_ptr<::EFaturaServis_EDM::traceIdentifiervf> traceIdentifier;
    vfHeader();
    ~vfHeader() override;
    EDM_TYPE(vfHeader)
};
struct vfHeader2 : ::EFaturaServis_EDM::vfHeader {
    EDM_TYPE(vfHeader2)
};
// Identifies a call for tracing. Here timestamp is a real date and time value, whereas
// PostEventRequest keeps its timestamp as text.
struct traceIdentifiervf : ::soap::Remotable {
    ::soap::Opt<QString> applicationId;
    ::soap::Opt<QString> serviceId;
    ::soap::Opt<QString> serviceInterfaceVersion;
    ::soap::Opt<QDateTime> timestamp;
    ::soap::Opt<QString> referenceId;
    ::soap::Opt<QString> identityId;
    EDM_TYPE(traceIdentifiervf)
};
struct customerIdvf : ::soap::Remotable {
    ::soap::Opt<QString> type_;
    ::soap::Opt<QString> identifier;
    EDM_TYPE(customerIdvf)
};
// Decimal amount plus a currency that is always present. The currency starts at AED, so each
// amount has to be given its own: three amounts in an invoice need three assignments, as nothing
// is inherited from the document.
struct AmountType : ::soap::Remotable {
    ::soap::Decimal Text;
    ::EFaturaServis_EDM::CurrencyCodeContentType currencyID{};
    EDM_TYPE(AmountType)
};
// Decimal figure with optional attributes for its unit. Without unitCode the bare number says
// nothing about pieces, kilograms or hours, so set it together with the figure.
struct QuantityType : ::soap::Remotable {
    ::soap::Decimal Text;
    ::soap::Opt<QString> unitCode;
    ::soap::Opt<QString> unitCodeListID;
    ::soap::Opt<QString> unitCodeListAgencyID;
    ::soap::Opt<QString> unitCodeListAgencyName;
    EDM_TYPE(QuantityType)
};
// Similar to QuantityType, but the attributes begin with a capital letter: UnitCode here, unitCode
// there. Templates over both types have to allow for that.
struct MeasureType : ::soap::Remotable {
    ::soap::Decimal Text;
    ::soap::Opt<QString> UnitCode;
    ::soap::Opt<QString> UnitCodeListVersionID;
    EDM_TYPE(MeasureType)
};
// Number without a unit, with an optional format attribute. Rates, factors and sequence numbers
// derive from it, so what the figure means depends on the derived type.
struct NumericType : ::soap::Remotable {
    ::soap::Decimal Text;
    ::soap::Opt<QString> Format;
    EDM_TYPE(NumericType)
};
// Text with two optional language attributes. The text is held by value, so an empty string and an
// absent element differ only through the pointer that owns this record.
struct TextType : ::soap::Remotable {
    QString Text;
    ::soap::Opt<QString> LanguageId;
    ::soap::Opt<QString> LanguageLocaleID;
    EDM_TYPE(TextType)
};
// A code from a list, with attributes that identify the list. The code is in Text; unlike
// currencyID it is not limited to an enumeration, so a mistyped code is not caught at compile
// time.
struct CodeType : ::soap::Remotable {
    QString Text;
    ::soap::Opt<QString> ListId;
    ::soap::Opt<QString> ListAgencyId;
    ::soap::Opt<QString> ListAgencyName;
    ::soap::Opt<QString> ListName;
    ::soap::Opt<QString> ListVersionID;
    ::soap::Opt<QString> Name_;
    ::soap::Opt<QString> LanguageId;
    ::soap::Opt<QString> ListURI;
    ::soap::Opt<QString> ListSchemeURI;
    EDM_TYPE(CodeType)
};
// Stores its content in Value, an optional string, while the other basic types use Text. Generic
// code reading Text fails to compile here, and a reader must check that Value is set. SchemeId
// says which numbering the identifier belongs to.
struct IdentifierType : ::soap::Remotable {
    ::soap::Opt<QString> SchemeId;
    ::soap::Opt<QString> SchemeName;
    ::soap::Opt<QString> SchemeAgencyId;
    ::soap::Opt<QString> SchemeAgencyName;
    ::soap::Opt<QString> SchemeVersionId;
    ::soap::Opt<QString> SchemeDataURI;
    ::soap::Opt<QString> SchemeURI;
    ::soap::Opt<QString> Value;
    EDM_TYPE(IdentifierType)
};
struct DateType : ::soap::Remotable {
    // A default QDate is null and not valid, so creating a date record without assigning it yields
    // no usable date. Check isValid before formatting.
    QDate Text;
    EDM_TYPE(DateType)
};
struct TimeType : ::soap::Remotable {
    // A default QTime is null, which is different from midnight: 00:00 must be assigned explicitly
    // as QTime(0, 0).
    QTime Text;
    EDM_TYPE(TimeType)
};
struct IndicatorType : ::soap::Remotable {
    // False by default. Together with the owning pointer this gives three cases: no record, false
    // and true; testing the pointer alone is not testing the flag.
    bool Text = false;
    EDM_TYPE(IndicatorType)
};
// Embedded file with optional descriptive attributes in lower case. mimeCode and filename are not
// derived from the bytes, so set them whenever the content is replaced.
struct BinaryObjectType : ::soap::Remotable {
    QByteArray Text;
    ::soap::Opt<QString> format;
    ::soap::Opt<QString> mimeCode;
    ::soap::Opt<QString> encodingCode;
    ::soap::Opt<QString> characterSetCode;
    ::soap::Opt<QString> uri;
    ::soap::Opt<QString> filename;
    EDM_TYPE(BinaryObjectType)
};
// This and the amount types after it add no members to AmountType. They exist so that each element
// has a type of its own: a TaxAmountType pointer cannot be put where a PriceAmountType is
// expected, while a function taking an AmountType reference accepts all of them.
struct LineExtensionAmountType : ::EFaturaServis_EDM::AmountType {
    EDM_TYPE(LineExtensionAmountType)
};
struct PriceAmountType : ::EFaturaServis_EDM::AmountType {
    EDM_TYPE(PriceAmountType)
};
struct BaseAmountType : ::EFaturaServis_EDM::AmountType {
    EDM_TYPE(BaseAmountType)
};
struct ValueAmountType : ::EFaturaServis_EDM::AmountType {
    EDM_TYPE(ValueAmountType)
};
struct FreeOnBoardValueAmountType : ::EFaturaServis_EDM::AmountType {
    EDM_TYPE(FreeOnBoardValueAmountType)
};
struct DeclaredStatisticsValueAmountType : ::EFaturaServis_EDM::AmountType {
    EDM_TYPE(DeclaredStatisticsValueAmountType)
};
struct DeclaredForCarriageValueAmountType : ::EFaturaServis_EDM::AmountType {
    EDM_TYPE(DeclaredForCarriageValueAmountType)
};
struct DeclaredCustomsValueAmountType : ::EFaturaServis_EDM::AmountType {
    EDM_TYPE(DeclaredCustomsValueAmountType)
};
struct InsuranceValueAmountType : ::EFaturaServis_EDM::AmountType {
    EDM_TYPE(InsuranceValueAmountType)
};
struct CorporateStockAmountType : ::EFaturaServis_EDM::AmountType {
    EDM_TYPE(CorporateStockAmountType)
};
struct PerUnitAmountType : ::EFaturaServis_EDM::AmountType {
    EDM_TYPE(PerUnitAmountType)
};
struct TransactionCurrencyTaxAmountType : ::EFaturaServis_EDM::AmountType {
    EDM_TYPE(TransactionCurrencyTaxAmountType)
};
struct TaxableAmountType : ::EFaturaServis_EDM::AmountType {
    EDM_TYPE(TaxableAmountType)
};
struct TaxAmountType : ::EFaturaServis_EDM::AmountType {
    EDM_TYPE(TaxAmountType)
};
// Start of the quantity types, which all take figure and unit from QuantityType. Keep them below
// that definition, because deriving needs the complete base.
struct InvoicedQuantityType : ::EFaturaServis_EDM::QuantityType {
    EDM_TYPE(InvoicedQuantityType)
};
struct TotalPackageQuantityType : ::EFaturaServis_EDM::QuantityType {
    EDM_TYPE(TotalPackageQuantityType)
};
struct ValueQuantityType : ::EFaturaServis_EDM::QuantityType {
    EDM_TYPE(ValueQuantityType)
};
struct ReturnableQuantityType : ::EFaturaServis_EDM::QuantityType {
    EDM_TYPE(ReturnableQuantityType)
};
struct ChargeableQuantityType : ::EFaturaServis_EDM::QuantityType {
    EDM_TYPE(ChargeableQuantityType)
};
struct CustomsTariffQuantityType : ::EFaturaServis_EDM::QuantityType {
    EDM_TYPE(CustomsTariffQuantityType)
};
struct TotalTransportHandlingUnitQuantityType : ::EFaturaServis_EDM::QuantityType {
    EDM_TYPE(TotalTransportHandlingUnitQuantityType)
};
struct TotalGoodsItemQuantityType : ::EFaturaServis_EDM::QuantityType {
    EDM_TYPE(TotalGoodsItemQuantityType)
};
// Start of the measure types. They inherit UnitCode with a capital U from MeasureType, so gross
// and net values carry their unit separately and may even differ in it; compare units before
// comparing figures.
struct BaseUnitMeasureType : ::EFaturaServis_EDM::MeasureType {
    EDM_TYPE(BaseUnitMeasureType)
};
struct NetTonnageMeasureType : ::EFaturaServis_EDM::MeasureType {
    EDM_TYPE(NetTonnageMeasureType)
};
struct GrossTonnageMeasureType : ::EFaturaServis_EDM::MeasureType {
    EDM_TYPE(GrossTonnageMeasureType)
};
struct MaximumMeasureType : ::EFaturaServis_EDM::MeasureType {
    EDM_TYPE(MaximumMeasureType)
};
struct MinimumMeasureType : ::EFaturaServis_EDM::MeasureType {
    EDM_TYPE(MinimumMeasureType)
};
struct ChargeableWeightMeasureType : ::EFaturaServis_EDM::MeasureType {
    EDM_TYPE(ChargeableWeightMeasureType)
};
struct NetVolumeMeasureType : ::EFaturaServis_EDM::MeasureType {
    EDM_TYPE(NetVolumeMeasureType)
};
struct GrossVolumeMeasureType : ::EFaturaServis_EDM::MeasureType {
    EDM_TYPE(GrossVolumeMeasureType)
};
struct NetWeightMeasureType : ::EFaturaServis_EDM::MeasureType {
    EDM_TYPE(NetWeightMeasureType)
};
struct GrossWeightMeasureType : ::EFaturaServis_EDM::MeasureType {
    EDM_TYPE(GrossWeightMeasureType)
};
// A duration expressed as figure and unit code. A value of 30 is meaningless until UnitCode says
// days or minutes, so never set the figure alone.
struct DurationMeasureType : ::EFaturaServis_EDM::MeasureType {
    EDM_TYPE(DurationMeasureType)
};
// Takes its figure from NumericType without any scaling in code. Whether twenty percent is 20 or
// 0.20 is thus a matter of what the caller writes; UBL percentages are written as 20.
struct PercentType : ::EFaturaServis_EDM::NumericType {
    EDM_TYPE(PercentType)
};
struct CalculationSequenceNumericType : ::EFaturaServis_EDM::NumericType {
    EDM_TYPE(CalculationSequenceNumericType)
};
struct SequenceNumericType : ::EFaturaServis_EDM::NumericType {
    EDM_TYPE(SequenceNumericType)
};
// A factor rather than a percentage: ten percent of a base of 200 is expressed as 0.1 and gives
// 20. Keep it apart from PercentType, where the same rate is 10.
struct MultiplierFactorNumericType : ::EFaturaServis_EDM::NumericType {
    EDM_TYPE(MultiplierFactorNumericType)
};
// Start of the text types, all equal to TextType in content. The exemption reason as text here has
// a coded partner, TaxExemptionReasonCodeType, and the two are filled independently.
struct TaxExemptionReasonType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(TaxExemptionReasonType)
};
// Base for the more specific names further down as well as a type used directly, so changes to it
// reach both.
struct NameType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(NameType)
};
struct NoteType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(NoteType)
};
struct PackingMaterialType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(PackingMaterialType)
};
struct DamageRemarksType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(DamageRemarksType)
};
struct ShipsRequirementsType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(ShipsRequirementsType)
};
struct RegistrationNationalityType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(RegistrationNationalityType)
};
struct AllowanceChargeReasonType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(AllowanceChargeReasonType)
};
// Although it speaks of a maximum, this is a text type. Comparing it with a MinimumValueType as
// strings would put 9 above 10; convert to numbers first.
struct MaximumValueType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(MaximumValueType)
};
struct MinimumValueType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(MinimumValueType)
};
struct ListValueType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(ListValueType)
};
struct ValueQualifierType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(ValueQualifierType)
};
struct TestMethodType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(TestMethodType)
};
struct KeywordType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(KeywordType)
};
struct SpecialInstructionsType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(SpecialInstructionsType)
};
struct HandlingInstructionsType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(HandlingInstructionsType)
};
struct SpecialTermsType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(SpecialTermsType)
};
struct InstructionsType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(InstructionsType)
};
struct PaymentNoteType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(PaymentNoteType)
};
struct NameSuffixType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(NameSuffixType)
};
struct TitleType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(TitleType)
};
struct ValueType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(ValueType)
};
struct ChannelType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(ChannelType)
};
struct ElectronicMailType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(ElectronicMailType)
};
struct TelefaxType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(TelefaxType)
};
struct TelephoneType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(TelephoneType)
};
struct DistrictType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(DistrictType)
};
struct RegionType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(RegionType)
};
struct PostalZoneType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(PostalZoneType)
};
// Text, not a number, so entries such as 12/A are possible and must not be forced through an
// integer conversion.
struct BuildingNumberType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(BuildingNumberType)
};
struct RoomType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(RoomType)
};
struct PostboxType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(PostboxType)
};
struct DescriptionType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(DescriptionType)
};
struct DocumentDescriptionType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(DocumentDescriptionType)
};
struct DocumentTypeType : ::EFaturaServis_EDM::TextType {
    EDM_TYPE(DocumentTypeType)
};
// First of the types derived from NameType instead of TextType directly. They are therefore
// accepted wherever a NameType or a TextType reference is taken.
struct VesselNameType : ::EFaturaServis_EDM::NameType {
    EDM_TYPE(VesselNameType)
};
struct ModelNameType : ::EFaturaServis_EDM::NameType {
    EDM_TYPE(ModelNameType)
};
struct BrandNameType : ::EFaturaServis_EDM::NameType {
    EDM_TYPE(BrandNameType)
};
struct MiddleNameType : ::EFaturaServis_EDM::NameType {
    EDM_TYPE(MiddleNameType)
};
struct FamilyNameType : ::EFaturaServis_EDM::NameType {
    EDM_TYPE(FamilyNameType)
};
struct FirstNameType : ::EFaturaServis_EDM::NameType {
    EDM_TYPE(FirstNameType)
};
struct RegistrationNameType : ::EFaturaServis_EDM::NameType {
    EDM_TYPE(RegistrationNameType)
};
struct CityNameType : ::EFaturaServis_EDM::NameType {
    EDM_TYPE(CityNameType)
};
struct CitySubdivisionNameType : ::EFaturaServis_EDM::NameType {
    EDM_TYPE(CitySubdivisionNameType)
};
struct BuildingNameType : ::EFaturaServis_EDM::NameType {
    EDM_TYPE(BuildingNameType)
};
struct BlockNameType : ::EFaturaServis_EDM::NameType {
    EDM_TYPE(BlockNameType)
};
struct StreetNameType : ::EFaturaServis_EDM::NameType {
    EDM_TYPE(StreetNameType)
};
// Start of the code types. Each inherits the list attributes of CodeType, so the list a code comes
// from can be stated for every single element.
struct TaxExemptionReasonCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(TaxExemptionReasonCodeType)
};
struct TransportAuthorizationCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(TransportAuthorizationCodeType)
};
struct InhalationToxicityZoneCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(InhalationToxicityZoneCodeType)
};
struct HazardousRegulationCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(HazardousRegulationCodeType)
};
struct PackingCriteriaCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(PackingCriteriaCodeType)
};
struct TransportEmergencyCardCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(TransportEmergencyCardCodeType)
};
struct TransportEquipmentTypeCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(TransportEquipmentTypeCodeType)
};
struct PackagingTypeCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(PackagingTypeCodeType)
};
struct PackageLevelCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(PackageLevelCodeType)
};
struct TransportHandlingUnitTypeCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(TransportHandlingUnitTypeCodeType)
};
struct TradeServiceCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(TradeServiceCodeType)
};
struct DirectionCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(DirectionCodeType)
};
struct TransitDirectionCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(TransitDirectionCodeType)
};
struct TransportMeansTypeCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(TransportMeansTypeCodeType)
};
struct TransportModeCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(TransportModeCodeType)
};
struct ImportanceCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(ImportanceCodeType)
};
struct NameCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(NameCodeType)
};
struct ItemClassificationCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(ItemClassificationCodeType)
};
struct CustomsStatusCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(CustomsStatusCodeType)
};
struct HandlingCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(HandlingCodeType)
};
// Holds a currency as free code text, unlike AmountType, whose currency is an enumerator. Moving a
// currency between the two needs a mapping; the enumerator TRY_ in particular is not spelled like
// the code TRY.
struct CurrencyCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(CurrencyCodeType)
};
struct ChannelCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(ChannelCodeType)
};
struct CorporateRegistrationTypeCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(CorporateRegistrationTypeCodeType)
};
struct IdentificationCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(IdentificationCodeType)
};
struct IndustryClassificationCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(IndustryClassificationCodeType)
};
struct DocumentTypeCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(DocumentTypeCodeType)
};
struct OrderTypeCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(OrderTypeCodeType)
};
struct LineStatusCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(LineStatusCodeType)
};
struct TaxTypeCodeType : ::EFaturaServis_EDM::CodeType {
    EDM_TYPE(TaxTypeCodeType)
};
// Start of the identifier types. The identifier is in the inherited Value and can be unset, so an
// existing IDType record does not guarantee that there is an id.
struct IDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(IDType)
};
struct RadioCallSignIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(RadioCallSignIDType)
};
struct VesselIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(VesselIDType)
};
struct RailCarIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(RailCarIDType)
};
struct TrainIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(TrainIDType)
};
struct LicensePlateIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(LicensePlateIDType)
};
struct LocationIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(LocationIDType)
};
struct RegistrationNationalityIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(RegistrationNationalityIDType)
};
struct JourneyIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(JourneyIDType)
};
struct LotNumberIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(LotNumberIDType)
};
struct AttributeIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(AttributeIDType)
};
struct SerialIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(SerialIDType)
};
struct RegistrationIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(RegistrationIDType)
};
struct ProductTraceIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(ProductTraceIDType)
};
struct TraceIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(TraceIDType)
};
struct RequiredCustomsIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(RequiredCustomsIDType)
};
struct TrackingIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(TrackingIDType)
};
struct NationalityIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(NationalityIDType)
};
struct CompanyIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(CompanyIDType)
};
struct EndpointIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(EndpointIDType)
};
// A web address treated as an identifier: the text sits in Value and not in Text, although it
// reads like the text types for mail and telephone.
struct WebsiteURIType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(WebsiteURIType)
};
struct URIType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(URIType)
};
struct SalesOrderIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(SalesOrderIDType)
};
// Plain identifier as far as this type goes; no form is checked here. Generate a well-formed UUID
// before storing it.
struct UUIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(UUIDType)
};
struct SalesOrderLineIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(SalesOrderLineIDType)
};
struct LineIDType : ::EFaturaServis_EDM::IdentifierType {
    EDM_TYPE(LineIDType)
};
// Start of the date types, which hold a QDate without time or zone. A matching time, where there
// is one, is a separate record of a time type.
struct IssueDateType : ::EFaturaServis_EDM::DateType {
    EDM_TYPE(IssueDateType)
};
struct ExpiryDateType : ::EFaturaServis_EDM::DateType {
    EDM_TYPE(ExpiryDateType)
};
struct BestBeforeDateType : ::EFaturaServis_EDM::DateType {
    EDM_TYPE(BestBeforeDateType)
};
struct ManufactureDateType : ::EFaturaServis_EDM::DateType {
    EDM_TYPE(ManufactureDateType)
};
struct ActualDespatchDateType : ::EFaturaServis_EDM::DateType {
    EDM_TYPE(ActualDespatchDateType)
};
struct LatestDeliveryDateType : ::EFaturaServis_EDM::DateType {
    EDM_TYPE(LatestDeliveryDateType)
};
struct ActualDeliveryDateType : ::EFaturaServis_EDM::DateType {
    EDM_TYPE(ActualDeliveryDateType)
};
struct RegistrationDateType : ::EFaturaServis_EDM::DateType {
    EDM_TYPE(RegistrationDateType)
};
struct EndDateType : ::EFaturaServis_EDM::DateType {
    EDM_TYPE(EndDateType)
};
struct StartDateType : ::EFaturaServis_EDM::DateType {
    EDM_TYPE(StartDateType)
};
// Start of the time types. Each is optional next to its date, so combine the two only after
// checking both, and treat a missing time as unknown instead of midnight.
struct ActualDeliveryTimeType : ::EFaturaServis_EDM::TimeType {
    EDM_TYPE(ActualDeliveryTimeType)
};
struct LatestDeliveryTimeType : ::EFaturaServis_EDM::TimeType {
    EDM_TYPE(LatestDeliveryTimeType)
};
struct ActualDespatchTimeType : ::EFaturaServis_EDM::TimeType {
    EDM_TYPE(ActualDespatchTimeType)
};
struct ManufactureTimeType : ::EFaturaServis_EDM::TimeType {
    EDM_TYPE(ManufactureTimeType)
};
struct StartTimeType : ::EFaturaServis_EDM::TimeType {
    EDM_TYPE(StartTimeType)
};
struct EndTimeType : ::EFaturaServis_EDM::TimeType {
    EDM_TYPE(EndTimeType)
};
// Start of the yes or no types. As owned records they can be absent, which is not the same as
// false.
struct FullyPaidSharesIndicatorType : ::EFaturaServis_EDM::IndicatorType {
    EDM_TYPE(FullyPaidSharesIndicatorType)
};
struct SoleProprietorshipIndicatorType : ::EFaturaServis_EDM::IndicatorType {
    EDM_TYPE(SoleProprietorshipIndicatorType)
};
struct ReturnableMaterialIndicatorType : ::EFaturaServis_EDM::IndicatorType {
    EDM_TYPE(ReturnableMaterialIndicatorType)
};
struct ChargeIndicatorType : ::EFaturaServis_EDM::IndicatorType {
    EDM_TYPE(ChargeIndicatorType)
};
struct CustomsImportClassifiedIndicatorType : ::EFaturaServis_EDM::IndicatorType {
    EDM_TYPE(CustomsImportClassifiedIndicatorType)
};
struct HazardousRiskIndicatorType : ::EFaturaServis_EDM::IndicatorType {
    EDM_TYPE(HazardousRiskIndicatorType)
};
// The file inside AttachmentType. It holds the whole content in memory, so a large attachment adds
// its full size to the message object.
struct EmbeddedDocumentBinaryObjectType : ::EFaturaServis_EDM::BinaryObjectType {
    EDM_TYPE(EmbeddedDocumentBinaryObjectType)
};
// Postal address in which each part is an owned record with its own attributes. To set a city,
// create a CityNameType, set its Text and move it into CityName. Any part may be null, so
// formatting code has to skip the missing ones.
struct AddressType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> ID;
    std::unique_ptr<::EFaturaServis_EDM::PostboxType> Postbox;
    std::unique_ptr<::EFaturaServis_EDM::RoomType> Room;
    std::unique_ptr<::EFaturaServis_EDM::StreetNameType> StreetName;
    std::unique_ptr<::EFaturaServis_EDM::BlockNameType> BlockName;
    std::unique_ptr<::EFaturaServis_EDM::BuildingNameType> BuildingName;
    std::unique_ptr<::EFaturaServis_EDM::BuildingNumberType> BuildingNumber;
    std::unique_ptr<::EFaturaServis_EDM::CitySubdivisionNameType> CitySubdivisionName;
    std::unique_ptr<::EFaturaServis_EDM::CityNameType> CityName;
    std::unique_ptr<::EFaturaServis_EDM::PostalZoneType> PostalZone;
    std::unique_ptr<::EFaturaServis_EDM::RegionType> Region;
    std::unique_ptr<::EFaturaServis_EDM::DistrictType> District;
    // Leads to a record with both a code and a name, neither of which is derived from the other.
    std::unique_ptr<::EFaturaServis_EDM::CountryType> Country;
    AddressType();
    ~AddressType() override;
    EDM_TYPE(AddressType)
};
// Has no members, so its presence in TransportMeansType is the whole information: a record that is
// not null says air, a null pointer says nothing.
struct AirTransportType : ::soap::Remotable {
    EDM_TYPE(AirTransportType)
};
// One struct for two opposite things, a discount and a surcharge, told apart by ChargeIndicator.
// The amounts carry no sign for that purpose, so code that sums a list has to look at the
// indicator of each entry.
struct AllowanceChargeType : ::soap::Remotable {
    // In UBL true means a charge that raises the sum and false an allowance that lowers it. With a
    // net line of 100 and an Amount of 10, true leads to 110 and false to 90. A null pointer gives
    // no direction and has to be handled separately.
    std::unique_ptr<::EFaturaServis_EDM::ChargeIndicatorType> ChargeIndicator;
    std::unique_ptr<::EFaturaServis_EDM::AllowanceChargeReasonType> AllowanceChargeReason;
    std::unique_ptr<::EFaturaServis_EDM::MultiplierFactorNumericType> MultiplierFactorNumeric;
    std::unique_ptr<::EFaturaServis_EDM::SequenceNumericType> SequenceNumeric;
    // Written separately from the factor and the base. A base of 200 with a factor of 0.1 belongs
    // to an amount of 20, but nothing here calculates or checks it.
    std::unique_ptr<::EFaturaServis_EDM::AmountType> Amount;
    std::unique_ptr<::EFaturaServis_EDM::BaseAmountType> BaseAmount;
    std::unique_ptr<::EFaturaServis_EDM::PerUnitAmountType> PerUnitAmount;
    AllowanceChargeType();
    ~AllowanceChargeType() override;
    EDM_TYPE(AllowanceChargeType)
};
// Either carries the file itself or points to it. Both pointers may be set or null independently,
// so test each before deciding where the content is.
struct AttachmentType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::EmbeddedDocumentBinaryObjectType> EmbeddedDocumentBinaryObject;
    std::unique_ptr<::EFaturaServis_EDM::ExternalReferenceType> ExternalReference;
    AttachmentType();
    ~AttachmentType() override;
    EDM_TYPE(AttachmentType)
};
// A bank branch that leads up to its institution, so the name of the branch and the name of the
// bank are two different Name_ members on two levels.
struct BranchType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::NameType> Name_;
    std::unique_ptr<::EFaturaServis_EDM::FinancialInstitutionType> FinancialInstitution;
    BranchType();
    ~BranchType() override;
    EDM_TYPE(BranchType)
};
struct CommodityClassificationType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::ItemClassificationCodeType> ItemClassificationCode;
    CommodityClassificationType();
    ~CommodityClassificationType() override;
    EDM_TYPE(CommodityClassificationType)
};
// Offers the channel as code and as text beside the value. An entry without either leaves the
// value without meaning, so fill at least one of them.
struct CommunicationType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::ChannelCodeType> ChannelCode;
    std::unique_ptr<::EFaturaServis_EDM::ChannelType> Channel;
    std::unique_ptr<::EFaturaServis_EDM::ValueType> Value;
    CommunicationType();
    ~CommunicationType() override;
    EDM_TYPE(CommunicationType)
};
// Contact details with one phone, fax and mail each. Additional ones go into OtherCommunication,
// where the channel has to be named for every entry.
struct ContactType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> ID;
    std::unique_ptr<::EFaturaServis_EDM::NameType> Name_;
    std::unique_ptr<::EFaturaServis_EDM::TelephoneType> Telephone;
    std::unique_ptr<::EFaturaServis_EDM::TelefaxType> Telefax;
    std::unique_ptr<::EFaturaServis_EDM::ElectronicMailType> ElectronicMail;
    std::unique_ptr<::EFaturaServis_EDM::NoteType> Note;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::CommunicationType>> OtherCommunication;
    ContactType();
    ~ContactType() override;
    EDM_TYPE(ContactType)
};
// Registration data of a company, used by PartyLegalEntityType. The list of addresses covers
// jurisdictions, not the company's own address, which is in PartyType.
struct CorporateRegistrationSchemeType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> ID;
    std::unique_ptr<::EFaturaServis_EDM::NameType> Name_;
    std::unique_ptr<::EFaturaServis_EDM::CorporateRegistrationTypeCodeType> CorporateRegistrationTypeCode;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::AddressType>> JurisdictionRegionAddress;
    CorporateRegistrationSchemeType();
    ~CorporateRegistrationSchemeType() override;
    EDM_TYPE(CorporateRegistrationSchemeType)
};
// Has a code and a name as separate records. Programs should decide by IdentificationCode, since
// the name is free text.
struct CountryType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IdentificationCodeType> IdentificationCode;
    std::unique_ptr<::EFaturaServis_EDM::NameType> Name_;
    CountryType();
    ~CountryType() override;
    EDM_TYPE(CountryType)
};
// Ties a declaration number to the party that issued it. Through that party a whole PartyType tree
// can hang from each entry.
struct CustomsDeclarationType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> ID;
    std::unique_ptr<::EFaturaServis_EDM::PartyType> IssuerParty;
    CustomsDeclarationType();
    ~CustomsDeclarationType() override;
    EDM_TYPE(CustomsDeclarationType)
};
struct DeliveryTermsType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> ID;
    std::unique_ptr<::EFaturaServis_EDM::SpecialTermsType> SpecialTerms;
    std::unique_ptr<::EFaturaServis_EDM::AmountType> Amount;
    DeliveryTermsType();
    ~DeliveryTermsType() override;
    EDM_TYPE(DeliveryTermsType)
};
// Delivery details with planned, latest and actual dates, all optional. Dates and times are
// separate records, and the two parties, carrier and recipient, share the type PartyType, so the
// compiler does not notice if they are swapped.
struct DeliveryType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> ID;
    std::unique_ptr<::EFaturaServis_EDM::QuantityType> Quantity;
    std::unique_ptr<::EFaturaServis_EDM::ActualDeliveryDateType> ActualDeliveryDate;
    std::unique_ptr<::EFaturaServis_EDM::ActualDeliveryTimeType> ActualDeliveryTime;
    std::unique_ptr<::EFaturaServis_EDM::LatestDeliveryDateType> LatestDeliveryDate;
    std::unique_ptr<::EFaturaServis_EDM::LatestDeliveryTimeType> LatestDeliveryTime;
    std::unique_ptr<::EFaturaServis_EDM::TrackingIDType> TrackingID;
    std::unique_ptr<::EFaturaServis_EDM::AddressType> DeliveryAddress;
    // A LocationType here, while DeliveryAddress above is an AddressType. The location contains an
    // address one level further down.
    std::unique_ptr<::EFaturaServis_EDM::LocationType> AlternativeDeliveryLocation;
    std::unique_ptr<::EFaturaServis_EDM::PeriodType> EstimatedDeliveryPeriod;
    std::unique_ptr<::EFaturaServis_EDM::PartyType> CarrierParty;
    std::unique_ptr<::EFaturaServis_EDM::PartyType> DeliveryParty;
    std::unique_ptr<::EFaturaServis_EDM::DespatchType> Despatch;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::DeliveryTermsType>> DeliveryTerms;
    // A shipment can itself own a delivery, so the two types can nest without limit. Owning
    // pointers keep this a tree, but code that walks it recursively must be prepared for depth and
    // check null at each level.
    std::unique_ptr<::EFaturaServis_EDM::ShipmentType> Shipment;
    DeliveryType();
    ~DeliveryType() override;
    EDM_TYPE(DeliveryType)
};
// The sending side of a delivery, built like DeliveryType with date, time, address and party.
// Instructions is a single record here, whereas in ShipmentStageType it is a list.
struct DespatchType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> ID;
    std::unique_ptr<::EFaturaServis_EDM::ActualDespatchDateType> ActualDespatchDate;
    std::unique_ptr<::EFaturaServis_EDM::ActualDespatchTimeType> ActualDespatchTime;
    std::unique_ptr<::EFaturaServis_EDM::InstructionsType> Instructions;
    std::unique_ptr<::EFaturaServis_EDM::AddressType> DespatchAddress;
    std::unique_ptr<::EFaturaServis_EDM::PartyType> DespatchParty;
    std::unique_ptr<::EFaturaServis_EDM::ContactType> Contact;
    std::unique_ptr<::EFaturaServis_EDM::PeriodType> EstimatedDespatchPeriod;
    DespatchType();
    ~DespatchType() override;
    EDM_TYPE(DespatchType)
};
// A measured property named by AttributeID, with an exact value and an optional range. Each of the
// three measures has its own unit, so they have to be filled with the same one to be comparable.
struct DimensionType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::AttributeIDType> AttributeID;
    std::unique_ptr<::EFaturaServis_EDM::MeasureType> Measure;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::DescriptionType>> Description;
    std::unique_ptr<::EFaturaServis_EDM::MinimumMeasureType> MinimumMeasure;
    std::unique_ptr<::EFaturaServis_EDM::MaximumMeasureType> MaximumMeasure;
    DimensionType();
    ~DimensionType() override;
    EDM_TYPE(DimensionType)
};
// Reference to another document by id, date and kind, optionally with the file attached. The kind
// exists twice, as DocumentTypeCode and as the text DocumentType, and both are set by hand.
struct DocumentReferenceType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> ID;
    std::unique_ptr<::EFaturaServis_EDM::IssueDateType> IssueDate;
    std::unique_ptr<::EFaturaServis_EDM::DocumentTypeCodeType> DocumentTypeCode;
    std::unique_ptr<::EFaturaServis_EDM::DocumentTypeType> DocumentType;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::DocumentDescriptionType>> DocumentDescription;
    std::unique_ptr<::EFaturaServis_EDM::AttachmentType> Attachment;
    std::unique_ptr<::EFaturaServis_EDM::PeriodType> ValidityPeriod;
    // Opens another ring of types: an issuing party can have a person, whose identity document is
    // again a DocumentReferenceType.
    std::unique_ptr<::EFaturaServis_EDM::PartyType> IssuerParty;
    DocumentReferenceType();
    ~DocumentReferenceType() override;
    EDM_TYPE(DocumentReferenceType)
};
// Holds the address of the external file in an identifier record, so the text is in URI, then
// Value.
struct ExternalReferenceType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::URIType> URI;
    ExternalReferenceType();
    ~ExternalReferenceType() override;
    EDM_TYPE(ExternalReferenceType)
};
// Bank account whose ID holds the account identifier. The bank is reached through
// FinancialInstitutionBranch and then FinancialInstitution, either of which may be null.
struct FinancialAccountType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> ID;
    std::unique_ptr<::EFaturaServis_EDM::CurrencyCodeType> CurrencyCode;
    std::unique_ptr<::EFaturaServis_EDM::PaymentNoteType> PaymentNote;
    std::unique_ptr<::EFaturaServis_EDM::BranchType> FinancialInstitutionBranch;
    FinancialAccountType();
    ~FinancialAccountType() override;
    EDM_TYPE(FinancialAccountType)
};
struct FinancialInstitutionType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::NameType> Name_;
    FinancialInstitutionType();
    ~FinancialInstitutionType() override;
    EDM_TYPE(FinancialInstitutionType)
};
// Goods as they are transported, with values, weights and customs data. Several amounts stand side
// by side for different purposes, each with its own currency. Weights and volumes are not added up
// into the owning shipment.
struct GoodsItemType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> ID;
    // A list here, while ItemType::Description is a single record. Copying a description between
    // the two means choosing one entry or wrapping it.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::DescriptionType>> Description;
    std::unique_ptr<::EFaturaServis_EDM::HazardousRiskIndicatorType> HazardousRiskIndicator;
    std::unique_ptr<::EFaturaServis_EDM::DeclaredCustomsValueAmountType> DeclaredCustomsValueAmount;
    std::unique_ptr<::EFaturaServis_EDM::DeclaredForCarriageValueAmountType> DeclaredForCarriageValueAmount;
    std::unique_ptr<::EFaturaServis_EDM::DeclaredStatisticsValueAmountType> DeclaredStatisticsValueAmount;
    std::unique_ptr<::EFaturaServis_EDM::FreeOnBoardValueAmountType> FreeOnBoardValueAmount;
    std::unique_ptr<::EFaturaServis_EDM::InsuranceValueAmountType> InsuranceValueAmount;
    std::unique_ptr<::EFaturaServis_EDM::ValueAmountType> ValueAmount;
    std::unique_ptr<::EFaturaServis_EDM::GrossWeightMeasureType> GrossWeightMeasure;
    std::unique_ptr<::EFaturaServis_EDM::NetWeightMeasureType> NetWeightMeasure;
    std::unique_ptr<::EFaturaServis_EDM::ChargeableWeightMeasureType> ChargeableWeightMeasure;
    std::unique_ptr<::EFaturaServis_EDM::GrossVolumeMeasureType> GrossVolumeMeasure;
    std::unique_ptr<::EFaturaServis_EDM::NetVolumeMeasureType> NetVolumeMeasure;
    std::unique_ptr<::EFaturaServis_EDM::QuantityType> Quantity;
    std::unique_ptr<::EFaturaServis_EDM::RequiredCustomsIDType> RequiredCustomsID;
    std::unique_ptr<::EFaturaServis_EDM::CustomsStatusCodeType> CustomsStatusCode;
    std::unique_ptr<::EFaturaServis_EDM::CustomsTariffQuantityType> CustomsTariffQuantity;
    std::unique_ptr<::EFaturaServis_EDM::CustomsImportClassifiedIndicatorType> CustomsImportClassifiedIndicator;
    std::unique_ptr<::EFaturaServis_EDM::ChargeableQuantityType> ChargeableQuantity;
    std::unique_ptr<::EFaturaServis_EDM::ReturnableQuantityType> ReturnableQuantity;
    std::unique_ptr<::EFaturaServis_EDM::TraceIDType> TraceID;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::ItemType>> Item;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::AllowanceChargeType>> FreightAllowanceCharge;
    // Connects goods back to invoice lines by owning complete lines, not by reference. An invoice
    // line moved in here is gone from its former place, so a line needed in both has to be built
    // twice.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::InvoiceLineType>> InvoiceLine;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::TemperatureType>> Temperature;
    std::unique_ptr<::EFaturaServis_EDM::AddressType> OriginAddress;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::DimensionType>> MeasurementDimension;
    GoodsItemType();
    ~GoodsItemType() override;
    EDM_TYPE(GoodsItemType)
};
// Hazard codes plus a permitted temperature range. The bounds are TemperatureType records with
// their own units, so compare them only after checking that the units match.
struct HazardousGoodsTransitType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::TransportEmergencyCardCodeType> TransportEmergencyCardCode;
    std::unique_ptr<::EFaturaServis_EDM::PackingCriteriaCodeType> PackingCriteriaCode;
    std::unique_ptr<::EFaturaServis_EDM::HazardousRegulationCodeType> HazardousRegulationCode;
    std::unique_ptr<::EFaturaServis_EDM::InhalationToxicityZoneCodeType> InhalationToxicityZoneCode;
    std::unique_ptr<::EFaturaServis_EDM::TransportAuthorizationCodeType> TransportAuthorizationCode;
    std::unique_ptr<::EFaturaServis_EDM::TemperatureType> MaximumTemperature;
    std::unique_ptr<::EFaturaServis_EDM::TemperatureType> MinimumTemperature;
    HazardousGoodsTransitType();
    ~HazardousGoodsTransitType() override;
    EDM_TYPE(HazardousGoodsTransitType)
};
// Full document line, used for nested lines and in goods items; the lines directly below an
// INVOICE are INVOICELINE2. The difference is ID, which is an owned IDType here. Keep the two
// structs alike when adding a member.
struct InvoiceLineType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> ID;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::NoteType>> Note;
    std::unique_ptr<::EFaturaServis_EDM::InvoicedQuantityType> InvoicedQuantity;
    // The line's amount is stored and not calculated. For a quantity of 3 at a price of 10 and an
    // allowance of 5, the caller has to write 25 here.
    std::unique_ptr<::EFaturaServis_EDM::LineExtensionAmountType> LineExtensionAmount;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::OrderLineReferenceType>> OrderLineReference;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::LineReferenceType>> DespatchLineReference;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::LineReferenceType>> ReceiptLineReference;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::DeliveryType>> Delivery;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::AllowanceChargeType>> AllowanceCharge;
    std::unique_ptr<::EFaturaServis_EDM::TaxTotalType> TaxTotal;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::TaxTotalType>> WithholdingTaxTotal;
    std::unique_ptr<::EFaturaServis_EDM::ItemType> Item;
    std::unique_ptr<::EFaturaServis_EDM::PriceType> Price;
    // A line owns its sub-lines, to any depth. Since each line has exactly one owner, a line
    // cannot contain itself, and destroying the top one releases them all.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::InvoiceLineType>> SubInvoiceLine;
    InvoiceLineType();
    ~InvoiceLineType() override;
    EDM_TYPE(InvoiceLineType)
};
// Wraps a single id so that buyer, seller and manufacturer numbers can share one type. The id text
// is two steps down, in ID and then Value.
struct ItemIdentificationType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> ID;
    ItemIdentificationType();
    ~ItemIdentificationType() override;
    EDM_TYPE(ItemIdentificationType)
};
// An individual piece of an item, with serial number, batch and dates. Properties can be given
// here and again in LotIdentification, so a reader looking for one has to search both places.
struct ItemInstanceType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::ProductTraceIDType> ProductTraceID;
    std::unique_ptr<::EFaturaServis_EDM::ManufactureDateType> ManufactureDate;
    std::unique_ptr<::EFaturaServis_EDM::ManufactureTimeType> ManufactureTime;
    std::unique_ptr<::EFaturaServis_EDM::BestBeforeDateType> BestBeforeDate;
    std::unique_ptr<::EFaturaServis_EDM::RegistrationIDType> RegistrationID;
    std::unique_ptr<::EFaturaServis_EDM::SerialIDType> SerialID;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::ItemPropertyType>> AdditionalItemProperty;
    std::unique_ptr<::EFaturaServis_EDM::LotIdentificationType> LotIdentification;
    ItemInstanceType();
    ~ItemInstanceType() override;
    EDM_TYPE(ItemInstanceType)
};
struct ItemPropertyGroupType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> ID;
    std::unique_ptr<::EFaturaServis_EDM::NameType> Name_;
    std::unique_ptr<::EFaturaServis_EDM::ImportanceCodeType> ImportanceCode;
    ItemPropertyGroupType();
    ~ItemPropertyGroupType() override;
    EDM_TYPE(ItemPropertyGroupType)
};
// Bounds as text records, so they can hold more than numbers. Either end may be null for a range
// that is open on that side.
struct ItemPropertyRangeType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::MinimumValueType> MinimumValue;
    std::unique_ptr<::EFaturaServis_EDM::MaximumValueType> MaximumValue;
    ItemPropertyRangeType();
    ~ItemPropertyRangeType() override;
    EDM_TYPE(ItemPropertyRangeType)
};
// A named property whose value may be given as text, as quantity, as a list or as a range. The
// type leaves all of these possible at the same time, so readers need a fixed order in which they
// look.
struct ItemPropertyType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> ID;
    std::unique_ptr<::EFaturaServis_EDM::NameType> Name_;
    std::unique_ptr<::EFaturaServis_EDM::NameCodeType> NameCode;
    std::unique_ptr<::EFaturaServis_EDM::TestMethodType> TestMethod;
    std::unique_ptr<::EFaturaServis_EDM::ValueType> Value;
    std::unique_ptr<::EFaturaServis_EDM::ValueQuantityType> ValueQuantity;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::ValueQualifierType>> ValueQualifier;
    std::unique_ptr<::EFaturaServis_EDM::ImportanceCodeType> ImportanceCode;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::ListValueType>> ListValue;
    std::unique_ptr<::EFaturaServis_EDM::PeriodType> UsabilityPeriod;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::ItemPropertyGroupType>> ItemPropertyGroup;
    std::unique_ptr<::EFaturaServis_EDM::DimensionType> RangeDimension;
    std::unique_ptr<::EFaturaServis_EDM::ItemPropertyRangeType> ItemPropertyRange;
    ItemPropertyType();
    ~ItemPropertyType() override;
    EDM_TYPE(ItemPropertyType)
};
// Describes what is sold. Buyer, seller and manufacturer numbers have the same type, so they are
// kept apart only by the member they are stored in.
struct ItemType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::DescriptionType> Description;
    std::unique_ptr<::EFaturaServis_EDM::NameType> Name_;
    std::unique_ptr<::EFaturaServis_EDM::KeywordType> Keyword;
    std::unique_ptr<::EFaturaServis_EDM::BrandNameType> BrandName;
    std::unique_ptr<::EFaturaServis_EDM::ModelNameType> ModelName;
    std::unique_ptr<::EFaturaServis_EDM::ItemIdentificationType> BuyersItemIdentification;
    std::unique_ptr<::EFaturaServis_EDM::ItemIdentificationType> SellersItemIdentification;
    std::unique_ptr<::EFaturaServis_EDM::ItemIdentificationType> ManufacturersItemIdentification;
    // For numbers that fit none of the three members above. As the type holds an id alone, use its
    // scheme attributes to say what kind of number an entry is.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::ItemIdentificationType>> AdditionalItemIdentification;
    std::unique_ptr<::EFaturaServis_EDM::CountryType> OriginCountry;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::CommodityClassificationType>> CommodityClassification;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::ItemInstanceType>> ItemInstance;
    ItemType();
    ~ItemType() override;
    EDM_TYPE(ItemType)
};
// Points to a line of another document by LineID. That number is unique only within its document,
// so DocumentReference is needed to find the line.
struct LineReferenceType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::LineIDType> LineID;
    std::unique_ptr<::EFaturaServis_EDM::LineStatusCodeType> LineStatusCode;
    std::unique_ptr<::EFaturaServis_EDM::DocumentReferenceType> DocumentReference;
    LineReferenceType();
    ~LineReferenceType() override;
    EDM_TYPE(LineReferenceType)
};
struct LocationType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> ID;
    std::unique_ptr<::EFaturaServis_EDM::AddressType> Address;
    LocationType();
    ~LocationType() override;
    EDM_TYPE(LocationType)
};
// Batch data with expiry. An expiry record that exists but was never assigned contains an invalid
// date, so check the date as well as the pointer.
struct LotIdentificationType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::LotNumberIDType> LotNumberID;
    std::unique_ptr<::EFaturaServis_EDM::ExpiryDateType> ExpiryDate;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::ItemPropertyType>> AdditionalItemProperty;
    LotIdentificationType();
    ~LotIdentificationType() override;
    EDM_TYPE(LotIdentificationType)
};
// Ship details for TransportMeansType. The two tonnages are measures with separate units and are
// independent of the weights of the cargo.
struct MaritimeTransportType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::VesselIDType> VesselID;
    std::unique_ptr<::EFaturaServis_EDM::VesselNameType> VesselName;
    std::unique_ptr<::EFaturaServis_EDM::RadioCallSignIDType> RadioCallSignID;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::ShipsRequirementsType>> ShipsRequirements;
    std::unique_ptr<::EFaturaServis_EDM::GrossTonnageMeasureType> GrossTonnageMeasure;
    std::unique_ptr<::EFaturaServis_EDM::NetTonnageMeasureType> NetTonnageMeasure;
    std::unique_ptr<::EFaturaServis_EDM::DocumentReferenceType> RegistryCertificateDocumentReference;
    std::unique_ptr<::EFaturaServis_EDM::LocationType> RegistryPortLocation;
    MaritimeTransportType();
    ~MaritimeTransportType() override;
    EDM_TYPE(MaritimeTransportType)
};
// Reference to an order line from both points of view: LineID for the order and SalesOrderLineID
// for the seller's own numbering. OrderReference names the order they belong to.
struct OrderLineReferenceType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::LineIDType> LineID;
    std::unique_ptr<::EFaturaServis_EDM::SalesOrderLineIDType> SalesOrderLineID;
    std::unique_ptr<::EFaturaServis_EDM::UUIDType> UUID;
    std::unique_ptr<::EFaturaServis_EDM::LineStatusCodeType> LineStatusCode;
    std::unique_ptr<::EFaturaServis_EDM::OrderReferenceType> OrderReference;
    OrderLineReferenceType();
    ~OrderLineReferenceType() override;
    EDM_TYPE(OrderLineReferenceType)
};
// Identifies an order and may also refer to its document. The date here is an IssueDateType of its
// own and not that of the document reference, so the two can differ.
struct OrderReferenceType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> ID;
    std::unique_ptr<::EFaturaServis_EDM::SalesOrderIDType> SalesOrderID;
    std::unique_ptr<::EFaturaServis_EDM::IssueDateType> IssueDate;
    std::unique_ptr<::EFaturaServis_EDM::OrderTypeCodeType> OrderTypeCode;
    std::unique_ptr<::EFaturaServis_EDM::DocumentReferenceType> DocumentReference;
    OrderReferenceType();
    ~OrderReferenceType() override;
    EDM_TYPE(OrderReferenceType)
};
// Describes packaging, with contents given as further packages, as goods, or both. Quantity counts
// the packages of this level, so the total number of inner ones is a multiplication the reader
// must do.
struct PackageType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> ID;
    std::unique_ptr<::EFaturaServis_EDM::QuantityType> Quantity;
    std::unique_ptr<::EFaturaServis_EDM::ReturnableMaterialIndicatorType> ReturnableMaterialIndicator;
    std::unique_ptr<::EFaturaServis_EDM::PackageLevelCodeType> PackageLevelCode;
    std::unique_ptr<::EFaturaServis_EDM::PackagingTypeCodeType> PackagingTypeCode;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::PackingMaterialType>> PackingMaterial;
    // Packages nest through this list: a pallet with 10 cartons that hold 6 boxes each has three
    // levels. Any total over the contents needs a recursive walk.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::PackageType>> ContainedPackage;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::GoodsItemType>> GoodsItem;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::DimensionType>> MeasurementDimension;
    PackageType();
    ~PackageType() override;
    EDM_TYPE(PackageType)
};
struct PartyIdentificationType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> ID;
    PartyIdentificationType();
    ~PartyIdentificationType() override;
    EDM_TYPE(PartyIdentificationType)
};
// Legal registration of a party. A party can have several. The two yes or no records may be
// absent, which should not be read as no.
struct PartyLegalEntityType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::RegistrationNameType> RegistrationName;
    std::unique_ptr<::EFaturaServis_EDM::CompanyIDType> CompanyID;
    std::unique_ptr<::EFaturaServis_EDM::RegistrationDateType> RegistrationDate;
    std::unique_ptr<::EFaturaServis_EDM::SoleProprietorshipIndicatorType> SoleProprietorshipIndicator;
    std::unique_ptr<::EFaturaServis_EDM::CorporateStockAmountType> CorporateStockAmount;
    std::unique_ptr<::EFaturaServis_EDM::FullyPaidSharesIndicatorType> FullyPaidSharesIndicator;
    std::unique_ptr<::EFaturaServis_EDM::CorporateRegistrationSchemeType> CorporateRegistrationScheme;
    // Leads back to PartyType for the head office, so the types form a ring. Set it to a new
    // record and never to the surrounding party, since each record has a single owner.
    std::unique_ptr<::EFaturaServis_EDM::PartyType> HeadOfficeParty;
    PartyLegalEntityType();
    ~PartyLegalEntityType() override;
    EDM_TYPE(PartyLegalEntityType)
};
struct PartyNameType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::NameType> Name_;
    PartyNameType();
    ~PartyNameType() override;
    EDM_TYPE(PartyNameType)
};
// Tax registration: the number is in CompanyID, while TaxScheme names the kind of tax or,
// depending on use, the office it belongs to. The name given here may differ from the one in
// PartyLegalEntityType.
struct PartyTaxSchemeType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::RegistrationNameType> RegistrationName;
    std::unique_ptr<::EFaturaServis_EDM::CompanyIDType> CompanyID;
    std::unique_ptr<::EFaturaServis_EDM::TaxSchemeType> TaxScheme;
    PartyTaxSchemeType();
    ~PartyTaxSchemeType() override;
    EDM_TYPE(PartyTaxSchemeType)
};
// A company or person taking part, used for issuer, carrier, recipient and others. Its names are
// scattered: PartyName for a trade name, the legal entity for the registered one and Person for an
// individual, so display code must try them in turn.
struct PartyType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::WebsiteURIType> WebsiteURI;
    std::unique_ptr<::EFaturaServis_EDM::EndpointIDType> EndpointID;
    std::unique_ptr<::EFaturaServis_EDM::IndustryClassificationCodeType> IndustryClassificationCode;
    // A list, because a party can be known by several numbers. They are told apart by the SchemeId
    // of each id, so search for the wanted scheme rather than taking the first entry.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::PartyIdentificationType>> PartyIdentification;
    std::unique_ptr<::EFaturaServis_EDM::PartyNameType> PartyName;
    std::unique_ptr<::EFaturaServis_EDM::AddressType> PostalAddress;
    std::unique_ptr<::EFaturaServis_EDM::LocationType> PhysicalLocation;
    std::unique_ptr<::EFaturaServis_EDM::PartyTaxSchemeType> PartyTaxScheme;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::PartyLegalEntityType>> PartyLegalEntity;
    std::unique_ptr<::EFaturaServis_EDM::ContactType> Contact;
    std::unique_ptr<::EFaturaServis_EDM::PersonType> Person;
    // Another PartyType, owned by this one, for an agent acting on its behalf. Code that processes
    // parties recursively follows this pointer and HeadOfficeParty.
    std::unique_ptr<::EFaturaServis_EDM::PartyType> AgentParty;
    PartyType();
    ~PartyType() override;
    EDM_TYPE(PartyType)
};
// A span given by start and end, by a duration, or both. Nothing keeps them consistent: a start on
// the 1st and an end on the 11th do not produce a DurationMeasure of 10 days by themselves.
struct PeriodType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::StartDateType> StartDate;
    std::unique_ptr<::EFaturaServis_EDM::StartTimeType> StartTime;
    std::unique_ptr<::EFaturaServis_EDM::EndDateType> EndDate;
    std::unique_ptr<::EFaturaServis_EDM::EndTimeType> EndTime;
    std::unique_ptr<::EFaturaServis_EDM::DurationMeasureType> DurationMeasure;
    std::unique_ptr<::EFaturaServis_EDM::DescriptionType> Description;
    PeriodType();
    ~PeriodType() override;
    EDM_TYPE(PeriodType)
};
// Name parts are separate owned records, so a full name is put together by skipping those that are
// null. The identity document leads on to a DocumentReferenceType.
struct PersonType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::FirstNameType> FirstName;
    std::unique_ptr<::EFaturaServis_EDM::FamilyNameType> FamilyName;
    std::unique_ptr<::EFaturaServis_EDM::TitleType> Title;
    std::unique_ptr<::EFaturaServis_EDM::MiddleNameType> MiddleName;
    std::unique_ptr<::EFaturaServis_EDM::NameSuffixType> NameSuffix;
    std::unique_ptr<::EFaturaServis_EDM::NationalityIDType> NationalityID;
    std::unique_ptr<::EFaturaServis_EDM::FinancialAccountType> FinancialAccount;
    std::unique_ptr<::EFaturaServis_EDM::DocumentReferenceType> IdentityDocumentReference;
    PersonType();
    ~PersonType() override;
    EDM_TYPE(PersonType)
};
// Wraps the price per unit, so the figure is reached through PriceAmount and then Text. The line
// total is LineExtensionAmount on the line and is not computed from this.
struct PriceType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::PriceAmountType> PriceAmount;
    PriceType();
    ~PriceType() override;
    EDM_TYPE(PriceType)
};
// Train and wagon as two identifiers. Either may be null, so a wagon can be named without its
// train.
struct RailTransportType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::TrainIDType> TrainID;
    std::unique_ptr<::EFaturaServis_EDM::RailCarIDType> RailCarID;
    RailTransportType();
    ~RailTransportType() override;
    EDM_TYPE(RailTransportType)
};
struct RoadTransportType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::LicensePlateIDType> LicensePlateID;
    RoadTransportType();
    ~RoadTransportType() override;
    EDM_TYPE(RoadTransportType)
};
// One leg of a journey. The kind of transport is given by codes here and in detail in
// TransportMeans, which has a TransportMeansTypeCode of its own; set both alike.
struct ShipmentStageType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> ID;
    std::unique_ptr<::EFaturaServis_EDM::TransportModeCodeType> TransportModeCode;
    std::unique_ptr<::EFaturaServis_EDM::TransportMeansTypeCodeType> TransportMeansTypeCode;
    std::unique_ptr<::EFaturaServis_EDM::TransitDirectionCodeType> TransitDirectionCode;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::InstructionsType>> Instructions;
    std::unique_ptr<::EFaturaServis_EDM::PeriodType> TransitPeriod;
    std::unique_ptr<::EFaturaServis_EDM::TransportMeansType> TransportMeans;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::PersonType>> DriverPerson;
    ShipmentStageType();
    ~ShipmentStageType() override;
    EDM_TYPE(ShipmentStageType)
};
// A consignment with its totals, goods and route. The totals are written by the caller: two goods
// items of 40 and 60 do not turn GrossWeightMeasure into 100. Several members match those of
// GoodsItemType but refer to the whole shipment.
struct ShipmentType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> ID;
    std::unique_ptr<::EFaturaServis_EDM::HandlingCodeType> HandlingCode;
    std::unique_ptr<::EFaturaServis_EDM::HandlingInstructionsType> HandlingInstructions;
    std::unique_ptr<::EFaturaServis_EDM::GrossWeightMeasureType> GrossWeightMeasure;
    std::unique_ptr<::EFaturaServis_EDM::NetWeightMeasureType> NetWeightMeasure;
    std::unique_ptr<::EFaturaServis_EDM::GrossVolumeMeasureType> GrossVolumeMeasure;
    std::unique_ptr<::EFaturaServis_EDM::NetVolumeMeasureType> NetVolumeMeasure;
    std::unique_ptr<::EFaturaServis_EDM::TotalGoodsItemQuantityType> TotalGoodsItemQuantity;
    std::unique_ptr<::EFaturaServis_EDM::TotalTransportHandlingUnitQuantityType> TotalTransportHandlingUnitQuantity;
    std::unique_ptr<::EFaturaServis_EDM::InsuranceValueAmountType> InsuranceValueAmount;
    std::unique_ptr<::EFaturaServis_EDM::DeclaredCustomsValueAmountType> DeclaredCustomsValueAmount;
    std::unique_ptr<::EFaturaServis_EDM::DeclaredForCarriageValueAmountType> DeclaredForCarriageValueAmount;
    std::unique_ptr<::EFaturaServis_EDM::DeclaredStatisticsValueAmountType> DeclaredStatisticsValueAmount;
    std::unique_ptr<::EFaturaServis_EDM::FreeOnBoardValueAmountType> FreeOnBoardValueAmount;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::SpecialInstructionsType>> SpecialInstructions;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::GoodsItemType>> GoodsItem;
    // The legs form a list, and their order in the vector is the only order unless the ID of each
    // stage is used to number them.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::ShipmentStageType>> ShipmentStage;
    // Closes the ring with DeliveryType. Fill it on one side only when building a document,
    // otherwise two separate delivery records describe the same thing and can drift apart.
    std::unique_ptr<::EFaturaServis_EDM::DeliveryType> Delivery;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::TransportHandlingUnitType>> TransportHandlingUnit;
    std::unique_ptr<::EFaturaServis_EDM::AddressType> ReturnAddress;
    std::unique_ptr<::EFaturaServis_EDM::LocationType> FirstArrivalPortLocation;
    std::unique_ptr<::EFaturaServis_EDM::LocationType> LastExitPortLocation;
    ShipmentType();
    ~ShipmentType() override;
    EDM_TYPE(ShipmentType)
};
// Place of the goods on the means of transport. LocationID names the position itself, whereas
// Location holds complete locations with an address.
struct StowageType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::LocationIDType> LocationID;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::LocationType>> Location;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::DimensionType>> MeasurementDimension;
    StowageType();
    ~StowageType() override;
    EDM_TYPE(StowageType)
};
// Says which tax applies and, when none is charged, why not. The reason can be given as code and
// as text; neither fills the other. The kind of tax follows from TaxScheme.
struct TaxCategoryType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::NameType> Name_;
    std::unique_ptr<::EFaturaServis_EDM::TaxExemptionReasonCodeType> TaxExemptionReasonCode;
    std::unique_ptr<::EFaturaServis_EDM::TaxExemptionReasonType> TaxExemptionReason;
    std::unique_ptr<::EFaturaServis_EDM::TaxSchemeType> TaxScheme;
    TaxCategoryType();
    ~TaxCategoryType() override;
    EDM_TYPE(TaxCategoryType)
};
// Names a tax by id, name and type code. The id member is spelled Id here and ID in the other
// aggregates, which matters to templates and searches.
struct TaxSchemeType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> Id;
    std::unique_ptr<::EFaturaServis_EDM::NameType> Name_;
    std::unique_ptr<::EFaturaServis_EDM::TaxTypeCodeType> TaxTypeCode;
    TaxSchemeType();
    ~TaxSchemeType() override;
    EDM_TYPE(TaxSchemeType)
};
// One tax at one rate. The values belong together but are written separately: a TaxableAmount of
// 1000 with a Percent of 20 goes with a TaxAmount of 200, and no code here verifies it. A tax per
// unit uses BaseUnitMeasure and PerUnitAmount instead of a percentage.
struct TaxSubtotalType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::TaxableAmountType> TaxableAmount;
    std::unique_ptr<::EFaturaServis_EDM::TaxAmountType> TaxAmount;
    std::unique_ptr<::EFaturaServis_EDM::CalculationSequenceNumericType> CalculationSequenceNumeric;
    // The tax in the transaction currency, as an amount with its own currencyID. It starts at AED
    // like any amount, so set the currency even if it equals that of TaxAmount.
    std::unique_ptr<::EFaturaServis_EDM::TransactionCurrencyTaxAmountType> TransactionCurrencyTaxAmount;
    std::unique_ptr<::EFaturaServis_EDM::PercentType> Percent;
    std::unique_ptr<::EFaturaServis_EDM::BaseUnitMeasureType> BaseUnitMeasure;
    std::unique_ptr<::EFaturaServis_EDM::PerUnitAmountType> PerUnitAmount;
    std::unique_ptr<::EFaturaServis_EDM::TaxCategoryType> TaxCategory;
    TaxSubtotalType();
    ~TaxSubtotalType() override;
    EDM_TYPE(TaxSubtotalType)
};
// Sum of the taxes with its breakdown. TaxAmount should match the sum of the subtotals, for
// example 200 and 80 to 280, which the code that builds the document has to ensure.
struct TaxTotalType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::TaxAmountType> TaxAmount;
    // Spelled with a capital T in Total, unlike its type TaxSubtotalType. An empty list leaves a
    // total that does not show which taxes it is made of.
    std::vector<std::unique_ptr<::EFaturaServis_EDM::TaxSubtotalType>> TaxSubTotal;
    TaxTotalType();
    ~TaxTotalType() override;
    EDM_TYPE(TaxTotalType)
};
// Same beginning as DimensionType but without a range. The unit in Measure decides how the figure
// is read, since 20 could be either Celsius or Fahrenheit.
struct TemperatureType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::AttributeIDType> AttributeID;
    std::unique_ptr<::EFaturaServis_EDM::MeasureType> Measure;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::DescriptionType>> Description;
    TemperatureType();
    ~TemperatureType() override;
    EDM_TYPE(TemperatureType)
};
// Identifies a container or trailer by id and type. It holds no goods; those are found in the
// packages of the handling unit that lists the equipment.
struct TransportEquipmentType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> ID;
    std::unique_ptr<::EFaturaServis_EDM::TransportEquipmentTypeCodeType> TransportEquipmentTypeCode;
    std::unique_ptr<::EFaturaServis_EDM::DescriptionType> Description;
    TransportEquipmentType();
    ~TransportEquipmentType() override;
    EDM_TYPE(TransportEquipmentType)
};
// A unit handled as a whole, such as a pallet, with its packages, equipment, dangerous goods and
// papers. The quantities are declared totals and are not counted from ActualPackage, so the two
// can disagree if only one is updated.
struct TransportHandlingUnitType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::IDType> ID;
    std::unique_ptr<::EFaturaServis_EDM::TransportHandlingUnitTypeCodeType> TransportHandlingUnitTypeCode;
    std::unique_ptr<::EFaturaServis_EDM::HandlingCodeType> HandlingCode;
    std::unique_ptr<::EFaturaServis_EDM::HandlingInstructionsType> HandlingInstructions;
    std::unique_ptr<::EFaturaServis_EDM::HazardousRiskIndicatorType> HazardousRiskIndicator;
    std::unique_ptr<::EFaturaServis_EDM::TotalGoodsItemQuantityType> TotalGoodsItemQuantity;
    std::unique_ptr<::EFaturaServis_EDM::TotalPackageQuantityType> TotalPackageQuantity;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::DamageRemarksType>> DamageRemarks;
    std::unique_ptr<::EFaturaServis_EDM::TraceIDType> TraceID;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::PackageType>> ActualPackage;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::TransportEquipmentType>> TransportEquipment;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::TransportMeansType>> TransportMeans;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::HazardousGoodsTransitType>> HazardousGoodsTransit;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::DimensionType>> MeasurementDimension;
    // Minimum comes before maximum here, while HazardousGoodsTransitType lists them the other way
    // round. Both have the same type, so assign by name and not by position.
    std::unique_ptr<::EFaturaServis_EDM::TemperatureType> MinimumTemperature;
    std::unique_ptr<::EFaturaServis_EDM::TemperatureType> MaximumTemperature;
    std::unique_ptr<::EFaturaServis_EDM::DimensionType> FloorSpaceMeasurementDimension;
    std::unique_ptr<::EFaturaServis_EDM::DimensionType> PalletSpaceMeasurementDimension;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::DocumentReferenceType>> ShipmentDocumentReference;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::CustomsDeclarationType>> CustomsDeclaration;
    TransportHandlingUnitType();
    ~TransportHandlingUnitType() override;
    EDM_TYPE(TransportHandlingUnitType)
};
// A vehicle with general data and one record per mode of transport. Its direction and type codes
// are separate from those records, so a road code does not create RoadTransport.
struct TransportMeansType : ::soap::Remotable {
    std::unique_ptr<::EFaturaServis_EDM::JourneyIDType> JourneyID;
    std::unique_ptr<::EFaturaServis_EDM::RegistrationNationalityIDType> RegistrationNationalityID;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::RegistrationNationalityType>> RegistrationNationality;
    std::unique_ptr<::EFaturaServis_EDM::DirectionCodeType> DirectionCode;
    std::unique_ptr<::EFaturaServis_EDM::TransportMeansTypeCodeType> TransportMeansTypeCode;
    std::unique_ptr<::EFaturaServis_EDM::TradeServiceCodeType> TradeServiceCode;
    std::unique_ptr<::EFaturaServis_EDM::StowageType> Stowage;
    // First of four pointers for air, road, rail and sea. The type allows several to be set, so
    // code that fills it should set the one that applies and a reader has to test them in turn.
    std::unique_ptr<::EFaturaServis_EDM::AirTransportType> AirTransport;
    std::unique_ptr<::EFaturaServis_EDM::RoadTransportType> RoadTransport;
    std::unique_ptr<::EFaturaServis_EDM::RailTransportType> RailTransport;
    std::unique_ptr<::EFaturaServis_EDM::MaritimeTransportType> MaritimeTransport;
    std::unique_ptr<::EFaturaServis_EDM::PartyType> OwnerParty;
    std::vector<std::unique_ptr<::EFaturaServis_EDM::DimensionType>> MeasurementDimension;
    TransportMeansType();
    ~TransportMeansType() override;
    EDM_TYPE(TransportMeansType)
};

// The port bound to a SOAP client: one call per operation, in the service's
// order. The client is the caller's unless GetEFaturaEDMPort made it.
class EFaturaEDMPort {
public:
    // Without Owned the port only refers to Rio, so that client must outlive it. With Owned, Rio
    // has to be the same object: take the reference first and then move the pointer, because
    // writing both in one call leaves the order open and could dereference an emptied pointer.
    // Moving the pointer does not move the client, so the reference remains valid.
    explicit EFaturaEDMPort(::soap::Client& Rio, std::unique_ptr<::soap::Client> Owned = nullptr)
        : Rio_(Rio), Owned_(std::move(Owned)) {}
    ::soap::Client& Rio() const { return Rio_; }

    // Normally the first call, since the reply brings the SESSION_ID that the headers of later
    // requests can carry. The port has no member for it, so the caller keeps the id and puts it
    // into each request.
    std::unique_ptr<LoginResponse2> Login(const LoginRequest2& Request);
    // Needs the header filled, because LogoutRequest2 has no field of its own to name the session.
    // The port object itself remains after the call and still refers to its client.
    std::unique_ptr<LogoutResponse2> Logout(const LogoutRequest2& Request);
    std::unique_ptr<LoadInvoiceResponse2> LoadInvoice(const LoadInvoiceRequest2& Request);
    // The method for structured invoices. Its parameter is LoadInvoiceModelRequest, the derived
    // type, and the result is judged by SONUC instead of a RETURN_CODE.
    std::unique_ptr<LoadInvoiceModelResponse2> LoadInvoiceModel(const LoadInvoiceModelRequest& Request);
    std::unique_ptr<SendInvoiceResponse2> SendInvoice(const SendInvoiceRequest2& Request);
    // Returns the type without a 2, as do CheckUser, PrepareInvoiceResponse, GetEnvelope and
    // GetEnvelopeStatus. Their replies have no derived variant, so do not expect the suffix
    // everywhere.
    std::unique_ptr<GetInvoiceResponse> GetInvoice(const GetInvoiceRequest2& Request);
    std::unique_ptr<MarkInvoiceResponse2> MarkInvoice(const MarkInvoiceRequest2& Request);
    // Delivers the users as records, each held in memory separately. GetUserListBinary is the
    // alternative that returns the list as one block of bytes or text.
    std::unique_ptr<GetUserListResponse2> GetUserList(const GetUserListRequest2& Request);
    std::unique_ptr<GetUserListBinaryResponse2> GetUserListBinary(const GetUserListBinaryRequest2& Request);
    std::unique_ptr<CheckUserResponse> CheckUser(const CheckUserRequest2& Request);
    std::unique_ptr<GetInvoiceStatusResponse2> GetInvoiceStatus(const GetInvoiceStatusRequest2& Request);
    std::unique_ptr<SetInvoiceStatusResponse2> SetInvoiceStatus(const SetInvoiceStatusRequest2& Request);
    // Produces response documents without an acknowledgement. Its reply can supply the content for
    // the next method; alternatively, SendInvoiceResponseWithServerSign takes status and invoices
    // directly.
    std::unique_ptr<PrepareInvoiceResponseResponse> PrepareInvoiceResponse(const PrepareInvoiceResponseRequest2& Request);
    // Shares its name with the struct that is the reply to SendInvoice. Inside this class the name
    // now means the method, so a declaration here that needs the struct must qualify it with the
    // namespace.
    std::unique_ptr<SendInvoiceResponseResponse2> SendInvoiceResponse(const SendInvoiceResponseRequest2& Request);
    std::unique_ptr<SendInvoiceResponseWithServerSignResponse2> SendInvoiceResponseWithServerSign(const SendInvoiceResponseWithServerSignRequest2& Request);
    std::unique_ptr<GetEnvelopeResponse> GetEnvelope(const GetEnvelopeRequest2& Request);
    std::unique_ptr<MarkEnvelopeResponse2> MarkEnvelope(const MarkEnvelopeRequest2& Request);
    std::unique_ptr<GetEnvelopeStatusResponse> GetEnvelopeStatus(const GetEnvelopeStatusRequest2& Request);
    // Its messages are called getAppResp, so a search for the method name does not lead to them.
    // The request has no header, so a session cannot be passed.
    std::unique_ptr<getAppRespResponse> getApplicationResponse(const getAppRespRequest& Request);
    std::unique_ptr<CancelInvoiceResponse2> CancelInvoice(const CancelInvoiceRequest2& Request);
    // The method's name differs from that of its messages, which are the DeCancelInvoice pair.
    // Look for the messages when tracing this operation.
    std::unique_ptr<DeCancelInvoiceResponse2> DeCanceArchivelInvoice(const DeCancelInvoiceRequest2& Request);
    std::unique_ptr<ObjectionInvoiceResponse2> ObjectionInvoice(const ObjectionInvoiceRequest2& Request);
    std::unique_ptr<GetSessionInfoResponse2> GetSessionInfo(const GetSessionInfoRequest2& Request);
    std::unique_ptr<EmailInvoiceResponse2> EmailInvoice(const EmailInvoiceRequest2& Request);
    std::unique_ptr<ArchiveInvoiceResponse2> ArchiveInvoice(const ArchiveInvoiceRequest2& Request);
    // Check every row of the reply: its REQUEST_RETURN is a list of results, not the single
    // acknowledgement ArchiveInvoice returns.
    std::unique_ptr<SetArchiveInvoiceResponse2> SetArchiveInvoice(const SetArchiveInvoiceRequest2& Request);
    std::unique_ptr<CheckCounterResponse2> CheckCounter(const CheckCounterRequest2& Request);
    std::unique_ptr<GetInvoiceSerialResponse2> GetInvoiceSerial(const GetInvoiceSerialRequest2& Request);
    std::unique_ptr<GetInvoiceResponseDateResponse2> GetInvoiceResponseDate(const GetInvoiceResponseDateRequest2& Request);
    std::unique_ptr<GetStokResponse2> GetStok(const GetStokRequest2& Request);
    std::unique_ptr<GetTurmobResponse2> GetTurmob(const GetTurmobRequest2& Request);
    // Uses the GetErp messages, so the names do not match here either. The text of the reply is
    // two levels down, in Items and then Items.
    std::unique_ptr<GetErpResponse2> GetErpsInv(const GetErpRequest2& Request);
    // Hides the struct orderService within the class. The declaration works because it mentions
    // only the types ending in 2; a bare orderService in this class would refer to the method.
    std::unique_ptr<orderServiceResponse2> orderService(const orderService2& Request);
    std::unique_ptr<updateServiceResponse2> updateService(const updateService2& Request);
    std::unique_ptr<PostEventResponse2> postEvent(const PostEventRequest2& Request);
    // Identified by the Token in the request and not by a session. The name hides the struct
    // MaliMusavirList, whose rows reach the caller as COMPANY.
    std::unique_ptr<MaliMusavirListResponse2> MaliMusavirList(const MaliMusavirListRequest2& Request);
    // Takes credentials in the request besides the header. Reply and request names differ by the
    // word Basic, as the request is simply GetCompanyRequest2.
    std::unique_ptr<GetCompanyBasicResponse2> GetCompanyBasic(const GetCompanyRequest2& Request);
    std::unique_ptr<GetEDefterBasicResponse2> GetEDefter(const GetEDefterRequest2& Request);
    std::unique_ptr<LoadExpenseSlipResponse2> LoadExpenseSlip(const LoadExpenseSlipRequest2& Request);

private:
    ::soap::Client& Rio_;
    // Null when the client belongs to the caller; otherwise it keeps the client behind Rio_ alive
    // and destroys it with the port. It makes the port impossible to copy. After a move the new
    // port owns the client, while the old one still has a reference to it and must not be used.
    std::unique_ptr<::soap::Client> Owned_;
};

// The default addresses: the service's WSDL document, or its endpoint.
inline constexpr const char* kServicePath = "/EFaturaEDM/EFaturaEDM.svc";
// Begins with the question mark itself, so it goes directly after kServicePath without another
// separator. Declared inline, it can be included in many source files and still be one object.
inline constexpr const char* kWsdlQuery = "?singleWsdl";
// Binds the port: an empty address is the default one on the integrator's
// host; without a client the port makes its own.
std::unique_ptr<EFaturaEDMPort> GetEFaturaEDMPort(bool UseWSDL, const QString& Addr, ::soap::Client* HTTPRIO);

// The port, every class, enumeration, array, member name and literal option.
void Register();

} // namespace EFaturaServis_EDM
