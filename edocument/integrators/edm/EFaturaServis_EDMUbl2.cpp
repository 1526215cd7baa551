// Member tables of the EDM e-invoice service's classes, in schema order.
#include "edocument/integrators/edm/EFaturaServis_EDM.h"

namespace EFaturaServis_EDM {

const ::soap::TypeInfo& CustomsStatusCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CustomsStatusCodeType>("CustomsStatusCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& HandlingCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<HandlingCodeType>("HandlingCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& CurrencyCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CurrencyCodeType>("CurrencyCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ChannelCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ChannelCodeType>("ChannelCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& CorporateRegistrationTypeCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CorporateRegistrationTypeCodeType>("CorporateRegistrationTypeCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& IdentificationCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<IdentificationCodeType>("IdentificationCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& IndustryClassificationCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<IndustryClassificationCodeType>("IndustryClassificationCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& DocumentTypeCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<DocumentTypeCodeType>("DocumentTypeCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& OrderTypeCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<OrderTypeCodeType>("OrderTypeCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& LineStatusCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LineStatusCodeType>("LineStatusCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& TaxTypeCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TaxTypeCodeType>("TaxTypeCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& IDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<IDType>("IDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& RadioCallSignIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<RadioCallSignIDType>("RadioCallSignIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& VesselIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<VesselIDType>("VesselIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& RailCarIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<RailCarIDType>("RailCarIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& TrainIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TrainIDType>("TrainIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& LicensePlateIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LicensePlateIDType>("LicensePlateIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& LocationIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LocationIDType>("LocationIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& RegistrationNationalityIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<RegistrationNationalityIDType>("RegistrationNationalityIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& JourneyIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<JourneyIDType>("JourneyIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& LotNumberIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LotNumberIDType>("LotNumberIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& AttributeIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<AttributeIDType>("AttributeIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& SerialIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SerialIDType>("SerialIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& RegistrationIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<RegistrationIDType>("RegistrationIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ProductTraceIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ProductTraceIDType>("ProductTraceIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& TraceIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TraceIDType>("TraceIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& RequiredCustomsIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<RequiredCustomsIDType>("RequiredCustomsIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& TrackingIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TrackingIDType>("TrackingIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& NationalityIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<NationalityIDType>("NationalityIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& CompanyIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CompanyIDType>("CompanyIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& EndpointIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<EndpointIDType>("EndpointIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& WebsiteURIType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<WebsiteURIType>("WebsiteURIType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& URIType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<URIType>("URIType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& SalesOrderIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SalesOrderIDType>("SalesOrderIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& UUIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<UUIDType>("UUIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& SalesOrderLineIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SalesOrderLineIDType>("SalesOrderLineIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& LineIDType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LineIDType>("LineIDType", &::EFaturaServis_EDM::IdentifierType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& IssueDateType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<IssueDateType>("IssueDateType", &::EFaturaServis_EDM::DateType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ExpiryDateType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ExpiryDateType>("ExpiryDateType", &::EFaturaServis_EDM::DateType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& BestBeforeDateType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<BestBeforeDateType>("BestBeforeDateType", &::EFaturaServis_EDM::DateType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ManufactureDateType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ManufactureDateType>("ManufactureDateType", &::EFaturaServis_EDM::DateType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ActualDespatchDateType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ActualDespatchDateType>("ActualDespatchDateType", &::EFaturaServis_EDM::DateType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& LatestDeliveryDateType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LatestDeliveryDateType>("LatestDeliveryDateType", &::EFaturaServis_EDM::DateType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ActualDeliveryDateType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ActualDeliveryDateType>("ActualDeliveryDateType", &::EFaturaServis_EDM::DateType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& RegistrationDateType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<RegistrationDateType>("RegistrationDateType", &::EFaturaServis_EDM::DateType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& EndDateType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<EndDateType>("EndDateType", &::EFaturaServis_EDM::DateType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& StartDateType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<StartDateType>("StartDateType", &::EFaturaServis_EDM::DateType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ActualDeliveryTimeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ActualDeliveryTimeType>("ActualDeliveryTimeType", &::EFaturaServis_EDM::TimeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& LatestDeliveryTimeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<LatestDeliveryTimeType>("LatestDeliveryTimeType", &::EFaturaServis_EDM::TimeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ActualDespatchTimeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ActualDespatchTimeType>("ActualDespatchTimeType", &::EFaturaServis_EDM::TimeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ManufactureTimeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ManufactureTimeType>("ManufactureTimeType", &::EFaturaServis_EDM::TimeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& StartTimeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<StartTimeType>("StartTimeType", &::EFaturaServis_EDM::TimeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& EndTimeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<EndTimeType>("EndTimeType", &::EFaturaServis_EDM::TimeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& FullyPaidSharesIndicatorType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<FullyPaidSharesIndicatorType>("FullyPaidSharesIndicatorType", &::EFaturaServis_EDM::IndicatorType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& SoleProprietorshipIndicatorType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SoleProprietorshipIndicatorType>("SoleProprietorshipIndicatorType", &::EFaturaServis_EDM::IndicatorType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ReturnableMaterialIndicatorType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ReturnableMaterialIndicatorType>("ReturnableMaterialIndicatorType", &::EFaturaServis_EDM::IndicatorType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ChargeIndicatorType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ChargeIndicatorType>("ChargeIndicatorType", &::EFaturaServis_EDM::IndicatorType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& CustomsImportClassifiedIndicatorType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CustomsImportClassifiedIndicatorType>("CustomsImportClassifiedIndicatorType", &::EFaturaServis_EDM::IndicatorType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& HazardousRiskIndicatorType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<HazardousRiskIndicatorType>("HazardousRiskIndicatorType", &::EFaturaServis_EDM::IndicatorType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& EmbeddedDocumentBinaryObjectType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<EmbeddedDocumentBinaryObjectType>("EmbeddedDocumentBinaryObjectType", &::EFaturaServis_EDM::BinaryObjectType::staticType(), std::move(v));
    }();
    return t;
}
AddressType::AddressType() = default;
AddressType::~AddressType() = default;
const ::soap::TypeInfo& AddressType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(13);
        v.push_back(::soap::m(&AddressType::ID, "ID", 0));
        v.push_back(::soap::m(&AddressType::Postbox, "Postbox", 0));
        v.push_back(::soap::m(&AddressType::Room, "Room", 0));
        v.push_back(::soap::m(&AddressType::StreetName, "StreetName", 0));
        v.push_back(::soap::m(&AddressType::BlockName, "BlockName", 0));
        v.push_back(::soap::m(&AddressType::BuildingName, "BuildingName", 0));
        v.push_back(::soap::m(&AddressType::BuildingNumber, "BuildingNumber", 0));
        v.push_back(::soap::m(&AddressType::CitySubdivisionName, "CitySubdivisionName", 0));
        v.push_back(::soap::m(&AddressType::CityName, "CityName", 0));
        v.push_back(::soap::m(&AddressType::PostalZone, "PostalZone", 0));
        v.push_back(::soap::m(&AddressType::Region, "Region", 0));
        v.push_back(::soap::m(&AddressType::District, "District", 0));
        v.push_back(::soap::m(&AddressType::Country, "Country", 0));
        return ::soap::describe<AddressType>("AddressType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& AirTransportType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<AirTransportType>("AirTransportType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
AllowanceChargeType::AllowanceChargeType() = default;
AllowanceChargeType::~AllowanceChargeType() = default;
const ::soap::TypeInfo& AllowanceChargeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(7);
        v.push_back(::soap::m(&AllowanceChargeType::ChargeIndicator, "ChargeIndicator", 0));
        v.push_back(::soap::m(&AllowanceChargeType::AllowanceChargeReason, "AllowanceChargeReason", 0));
        v.push_back(::soap::m(&AllowanceChargeType::MultiplierFactorNumeric, "MultiplierFactorNumeric", 0));
        v.push_back(::soap::m(&AllowanceChargeType::SequenceNumeric, "SequenceNumeric", 0));
        v.push_back(::soap::m(&AllowanceChargeType::Amount, "Amount", 0));
        v.push_back(::soap::m(&AllowanceChargeType::BaseAmount, "BaseAmount", 0));
        v.push_back(::soap::m(&AllowanceChargeType::PerUnitAmount, "PerUnitAmount", 0));
        return ::soap::describe<AllowanceChargeType>("AllowanceChargeType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
AttachmentType::AttachmentType() = default;
AttachmentType::~AttachmentType() = default;
const ::soap::TypeInfo& AttachmentType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&AttachmentType::EmbeddedDocumentBinaryObject, "EmbeddedDocumentBinaryObject", 0));
        v.push_back(::soap::m(&AttachmentType::ExternalReference, "ExternalReference", 0));
        return ::soap::describe<AttachmentType>("AttachmentType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
BranchType::BranchType() = default;
BranchType::~BranchType() = default;
const ::soap::TypeInfo& BranchType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&BranchType::Name_, "Name_", 0));
        v.push_back(::soap::m(&BranchType::FinancialInstitution, "FinancialInstitution", 0));
        return ::soap::describe<BranchType>("BranchType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
CommodityClassificationType::CommodityClassificationType() = default;
CommodityClassificationType::~CommodityClassificationType() = default;
const ::soap::TypeInfo& CommodityClassificationType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&CommodityClassificationType::ItemClassificationCode, "ItemClassificationCode", 0));
        return ::soap::describe<CommodityClassificationType>("CommodityClassificationType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
CommunicationType::CommunicationType() = default;
CommunicationType::~CommunicationType() = default;
const ::soap::TypeInfo& CommunicationType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&CommunicationType::ChannelCode, "ChannelCode", 0));
        v.push_back(::soap::m(&CommunicationType::Channel, "Channel", 0));
        v.push_back(::soap::m(&CommunicationType::Value, "Value", 0));
        return ::soap::describe<CommunicationType>("CommunicationType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
ContactType::ContactType() = default;
ContactType::~ContactType() = default;
const ::soap::TypeInfo& ContactType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(7);
        v.push_back(::soap::m(&ContactType::ID, "ID", 0));
        v.push_back(::soap::m(&ContactType::Name_, "Name_", 0));
        v.push_back(::soap::m(&ContactType::Telephone, "Telephone", 0));
        v.push_back(::soap::m(&ContactType::Telefax, "Telefax", 0));
        v.push_back(::soap::m(&ContactType::ElectronicMail, "ElectronicMail", 0));
        v.push_back(::soap::m(&ContactType::Note, "Note", 0));
        v.push_back(::soap::m(&ContactType::OtherCommunication, "OtherCommunication", ::soap::Repeated));
        return ::soap::describe<ContactType>("ContactType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
CorporateRegistrationSchemeType::CorporateRegistrationSchemeType() = default;
CorporateRegistrationSchemeType::~CorporateRegistrationSchemeType() = default;
const ::soap::TypeInfo& CorporateRegistrationSchemeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(4);
        v.push_back(::soap::m(&CorporateRegistrationSchemeType::ID, "ID", 0));
        v.push_back(::soap::m(&CorporateRegistrationSchemeType::Name_, "Name_", 0));
        v.push_back(::soap::m(&CorporateRegistrationSchemeType::CorporateRegistrationTypeCode, "CorporateRegistrationTypeCode", 0));
        v.push_back(::soap::m(&CorporateRegistrationSchemeType::JurisdictionRegionAddress, "JurisdictionRegionAddress", ::soap::Repeated));
        return ::soap::describe<CorporateRegistrationSchemeType>("CorporateRegistrationSchemeType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
CountryType::CountryType() = default;
CountryType::~CountryType() = default;
const ::soap::TypeInfo& CountryType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&CountryType::IdentificationCode, "IdentificationCode", 0));
        v.push_back(::soap::m(&CountryType::Name_, "Name_", 0));
        return ::soap::describe<CountryType>("CountryType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
CustomsDeclarationType::CustomsDeclarationType() = default;
CustomsDeclarationType::~CustomsDeclarationType() = default;
const ::soap::TypeInfo& CustomsDeclarationType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&CustomsDeclarationType::ID, "ID", 0));
        v.push_back(::soap::m(&CustomsDeclarationType::IssuerParty, "IssuerParty", 0));
        return ::soap::describe<CustomsDeclarationType>("CustomsDeclarationType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
DeliveryTermsType::DeliveryTermsType() = default;
DeliveryTermsType::~DeliveryTermsType() = default;
const ::soap::TypeInfo& DeliveryTermsType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&DeliveryTermsType::ID, "ID", 0));
        v.push_back(::soap::m(&DeliveryTermsType::SpecialTerms, "SpecialTerms", 0));
        v.push_back(::soap::m(&DeliveryTermsType::Amount, "Amount", 0));
        return ::soap::describe<DeliveryTermsType>("DeliveryTermsType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
DeliveryType::DeliveryType() = default;
DeliveryType::~DeliveryType() = default;
const ::soap::TypeInfo& DeliveryType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(15);
        v.push_back(::soap::m(&DeliveryType::ID, "ID", 0));
        v.push_back(::soap::m(&DeliveryType::Quantity, "Quantity", 0));
        v.push_back(::soap::m(&DeliveryType::ActualDeliveryDate, "ActualDeliveryDate", 0));
        v.push_back(::soap::m(&DeliveryType::ActualDeliveryTime, "ActualDeliveryTime", 0));
        v.push_back(::soap::m(&DeliveryType::LatestDeliveryDate, "LatestDeliveryDate", 0));
        v.push_back(::soap::m(&DeliveryType::LatestDeliveryTime, "LatestDeliveryTime", 0));
        v.push_back(::soap::m(&DeliveryType::TrackingID, "TrackingID", 0));
        v.push_back(::soap::m(&DeliveryType::DeliveryAddress, "DeliveryAddress", 0));
        v.push_back(::soap::m(&DeliveryType::AlternativeDeliveryLocation, "AlternativeDeliveryLocation", 0));
        v.push_back(::soap::m(&DeliveryType::EstimatedDeliveryPeriod, "EstimatedDeliveryPeriod", 0));
        v.push_back(::soap::m(&DeliveryType::CarrierParty, "CarrierParty", 0));
        v.push_back(::soap::m(&DeliveryType::DeliveryParty, "DeliveryParty", 0));
        v.push_back(::soap::m(&DeliveryType::Despatch, "Despatch", 0));
        v.push_back(::soap::m(&DeliveryType::DeliveryTerms, "DeliveryTerms", ::soap::Repeated));
        v.push_back(::soap::m(&DeliveryType::Shipment, "Shipment", 0));
        return ::soap::describe<DeliveryType>("DeliveryType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
DespatchType::DespatchType() = default;
DespatchType::~DespatchType() = default;
const ::soap::TypeInfo& DespatchType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(8);
        v.push_back(::soap::m(&DespatchType::ID, "ID", 0));
        v.push_back(::soap::m(&DespatchType::ActualDespatchDate, "ActualDespatchDate", 0));
        v.push_back(::soap::m(&DespatchType::ActualDespatchTime, "ActualDespatchTime", 0));
        v.push_back(::soap::m(&DespatchType::Instructions, "Instructions", 0));
        v.push_back(::soap::m(&DespatchType::DespatchAddress, "DespatchAddress", 0));
        v.push_back(::soap::m(&DespatchType::DespatchParty, "DespatchParty", 0));
        v.push_back(::soap::m(&DespatchType::Contact, "Contact", 0));
        v.push_back(::soap::m(&DespatchType::EstimatedDespatchPeriod, "EstimatedDespatchPeriod", 0));
        return ::soap::describe<DespatchType>("DespatchType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
DimensionType::DimensionType() = default;
DimensionType::~DimensionType() = default;
const ::soap::TypeInfo& DimensionType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(5);
        v.push_back(::soap::m(&DimensionType::AttributeID, "AttributeID", 0));
        v.push_back(::soap::m(&DimensionType::Measure, "Measure", 0));
        v.push_back(::soap::m(&DimensionType::Description, "Description", ::soap::Repeated));
        v.push_back(::soap::m(&DimensionType::MinimumMeasure, "MinimumMeasure", 0));
        v.push_back(::soap::m(&DimensionType::MaximumMeasure, "MaximumMeasure", 0));
        return ::soap::describe<DimensionType>("DimensionType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
DocumentReferenceType::DocumentReferenceType() = default;
DocumentReferenceType::~DocumentReferenceType() = default;
const ::soap::TypeInfo& DocumentReferenceType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(8);
        v.push_back(::soap::m(&DocumentReferenceType::ID, "ID", 0));
        v.push_back(::soap::m(&DocumentReferenceType::IssueDate, "IssueDate", 0));
        v.push_back(::soap::m(&DocumentReferenceType::DocumentTypeCode, "DocumentTypeCode", 0));
        v.push_back(::soap::m(&DocumentReferenceType::DocumentType, "DocumentType", 0));
        v.push_back(::soap::m(&DocumentReferenceType::DocumentDescription, "DocumentDescription", ::soap::Repeated));
        v.push_back(::soap::m(&DocumentReferenceType::Attachment, "Attachment", 0));
        v.push_back(::soap::m(&DocumentReferenceType::ValidityPeriod, "ValidityPeriod", 0));
        v.push_back(::soap::m(&DocumentReferenceType::IssuerParty, "IssuerParty", 0));
        return ::soap::describe<DocumentReferenceType>("DocumentReferenceType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
ExternalReferenceType::ExternalReferenceType() = default;
ExternalReferenceType::~ExternalReferenceType() = default;
const ::soap::TypeInfo& ExternalReferenceType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&ExternalReferenceType::URI, "URI", 0));
        return ::soap::describe<ExternalReferenceType>("ExternalReferenceType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}

} // namespace EFaturaServis_EDM
