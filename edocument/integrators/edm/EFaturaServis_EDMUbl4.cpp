// Member tables of the EDM e-invoice service's classes, in schema order.
#include "edocument/integrators/edm/EFaturaServis_EDM.h"

namespace EFaturaServis_EDM {

// Describes party, period, person, price, shipment, tax and transport classes to the soap layer,
// one lazily built table per class. A call to staticType() enters the initialiser only the first
// time; there the rows are gathered in a local vector, moved into soap::describe, and the finished
// TypeInfo is kept for later calls. Each table has its own static and none depends on another
// having been built. Besides 0 and Repeated, one class here uses the Unqualified flag, so flags
// have to be read table by table.
PartyType::PartyType() = default;
// A declared destructor stops the compiler from adding move operations by itself. Unless the class
// declares them, std::move on a PartyType falls back to copying where a copy is available, which
// matters for objects with this many parts.
PartyType::~PartyType() = default;
// Ten of the 12 rows have flag 0; only PartyIdentification and PartyLegalEntity are Repeated.
const ::soap::TypeInfo& PartyType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(12);
        v.push_back(::soap::m(&PartyType::WebsiteURI, "WebsiteURI", 0));
        v.push_back(::soap::m(&PartyType::EndpointID, "EndpointID", 0));
        v.push_back(::soap::m(&PartyType::IndustryClassificationCode, "IndustryClassificationCode", 0));
        v.push_back(::soap::m(&PartyType::PartyIdentification, "PartyIdentification", ::soap::Repeated));
        // PartyName is a single entry although PartyIdentification just above is Repeated. A party
        // may therefore carry several identifiers, such as a tax number and a registry number,
        // under one name.
        v.push_back(::soap::m(&PartyType::PartyName, "PartyName", 0));
        v.push_back(::soap::m(&PartyType::PostalAddress, "PostalAddress", 0));
        v.push_back(::soap::m(&PartyType::PhysicalLocation, "PhysicalLocation", 0));
        v.push_back(::soap::m(&PartyType::PartyTaxScheme, "PartyTaxScheme", 0));
        v.push_back(::soap::m(&PartyType::PartyLegalEntity, "PartyLegalEntity", ::soap::Repeated));
        v.push_back(::soap::m(&PartyType::Contact, "Contact", 0));
        v.push_back(::soap::m(&PartyType::Person, "Person", 0));
        v.push_back(::soap::m(&PartyType::AgentParty, "AgentParty", 0));
        return ::soap::describe<PartyType>("PartyType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
PeriodType::PeriodType() = default;
PeriodType::~PeriodType() = default;
// Start and end are each split into a date row and a time row, so a period ending at 23:30 on a
// given day needs both EndDate and EndTime.
const ::soap::TypeInfo& PeriodType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(6);
        v.push_back(::soap::m(&PeriodType::StartDate, "StartDate", 0));
        v.push_back(::soap::m(&PeriodType::StartTime, "StartTime", 0));
        v.push_back(::soap::m(&PeriodType::EndDate, "EndDate", 0));
        v.push_back(::soap::m(&PeriodType::EndTime, "EndTime", 0));
        // The duration is an entry of its own and is not worked out from the start and end rows.
        // If both are filled, the caller has to keep them consistent.
        v.push_back(::soap::m(&PeriodType::DurationMeasure, "DurationMeasure", 0));
        v.push_back(::soap::m(&PeriodType::Description, "Description", 0));
        return ::soap::describe<PeriodType>("PeriodType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
PersonType::PersonType() = default;
PersonType::~PersonType() = default;
const ::soap::TypeInfo& PersonType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(8);
        v.push_back(::soap::m(&PersonType::FirstName, "FirstName", 0));
        v.push_back(::soap::m(&PersonType::FamilyName, "FamilyName", 0));
        // Title stands between the family name and the middle name. That is the row order to
        // preserve, even though it differs from the order in which a full name is written.
        v.push_back(::soap::m(&PersonType::Title, "Title", 0));
        v.push_back(::soap::m(&PersonType::MiddleName, "MiddleName", 0));
        v.push_back(::soap::m(&PersonType::NameSuffix, "NameSuffix", 0));
        v.push_back(::soap::m(&PersonType::NationalityID, "NationalityID", 0));
        v.push_back(::soap::m(&PersonType::FinancialAccount, "FinancialAccount", 0));
        v.push_back(::soap::m(&PersonType::IdentityDocumentReference, "IdentityDocumentReference", 0));
        return ::soap::describe<PersonType>("PersonType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
PriceType::PriceType() = default;
PriceType::~PriceType() = default;
// The single row holds just the amount. In an invoice line the quantity is a member of
// InvoiceLineType, so the price object alone does not tell how many units are billed.
const ::soap::TypeInfo& PriceType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&PriceType::PriceAmount, "PriceAmount", 0));
        return ::soap::describe<PriceType>("PriceType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
RailTransportType::RailTransportType() = default;
RailTransportType::~RailTransportType() = default;
const ::soap::TypeInfo& RailTransportType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&RailTransportType::TrainID, "TrainID", 0));
        v.push_back(::soap::m(&RailTransportType::RailCarID, "RailCarID", 0));
        return ::soap::describe<RailTransportType>("RailTransportType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
RoadTransportType::RoadTransportType() = default;
RoadTransportType::~RoadTransportType() = default;
const ::soap::TypeInfo& RoadTransportType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&RoadTransportType::LicensePlateID, "LicensePlateID", 0));
        return ::soap::describe<RoadTransportType>("RoadTransportType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
ShipmentStageType::ShipmentStageType() = default;
ShipmentStageType::~ShipmentStageType() = default;
// Six rows have flag 0, while Instructions and DriverPerson are Repeated, so a single stage can
// list more than one driver.
const ::soap::TypeInfo& ShipmentStageType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(8);
        v.push_back(::soap::m(&ShipmentStageType::ID, "ID", 0));
        v.push_back(::soap::m(&ShipmentStageType::TransportModeCode, "TransportModeCode", 0));
        v.push_back(::soap::m(&ShipmentStageType::TransportMeansTypeCode, "TransportMeansTypeCode", 0));
        v.push_back(::soap::m(&ShipmentStageType::TransitDirectionCode, "TransitDirectionCode", 0));
        v.push_back(::soap::m(&ShipmentStageType::Instructions, "Instructions", ::soap::Repeated));
        v.push_back(::soap::m(&ShipmentStageType::TransitPeriod, "TransitPeriod", 0));
        v.push_back(::soap::m(&ShipmentStageType::TransportMeans, "TransportMeans", 0));
        v.push_back(::soap::m(&ShipmentStageType::DriverPerson, "DriverPerson", ::soap::Repeated));
        return ::soap::describe<ShipmentStageType>("ShipmentStageType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
ShipmentType::ShipmentType() = default;
ShipmentType::~ShipmentType() = default;
// The 22 rows make this the longest table after that of GoodsItemType. Four are Repeated
// (SpecialInstructions, GoodsItem, ShipmentStage, TransportHandlingUnit) and the other 18 have
// flag 0.
const ::soap::TypeInfo& ShipmentType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(22);
        v.push_back(::soap::m(&ShipmentType::ID, "ID", 0));
        v.push_back(::soap::m(&ShipmentType::HandlingCode, "HandlingCode", 0));
        v.push_back(::soap::m(&ShipmentType::HandlingInstructions, "HandlingInstructions", 0));
        v.push_back(::soap::m(&ShipmentType::GrossWeightMeasure, "GrossWeightMeasure", 0));
        v.push_back(::soap::m(&ShipmentType::NetWeightMeasure, "NetWeightMeasure", 0));
        v.push_back(::soap::m(&ShipmentType::GrossVolumeMeasure, "GrossVolumeMeasure", 0));
        v.push_back(::soap::m(&ShipmentType::NetVolumeMeasure, "NetVolumeMeasure", 0));
        // The totals are stored members, not sums made here. With two goods items of 3 and 4
        // units, this entry becomes 7 only if the code filling the shipment sets it.
        v.push_back(::soap::m(&ShipmentType::TotalGoodsItemQuantity, "TotalGoodsItemQuantity", 0));
        v.push_back(::soap::m(&ShipmentType::TotalTransportHandlingUnitQuantity, "TotalTransportHandlingUnitQuantity", 0));
        v.push_back(::soap::m(&ShipmentType::InsuranceValueAmount, "InsuranceValueAmount", 0));
        // The customs, carriage, statistics and free-on-board rows also occur in GoodsItemType
        // with the same names. Shipment-level and item-level values are independent, and
        // InsuranceValueAmount stands before this group here but after it there.
        v.push_back(::soap::m(&ShipmentType::DeclaredCustomsValueAmount, "DeclaredCustomsValueAmount", 0));
        v.push_back(::soap::m(&ShipmentType::DeclaredForCarriageValueAmount, "DeclaredForCarriageValueAmount", 0));
        v.push_back(::soap::m(&ShipmentType::DeclaredStatisticsValueAmount, "DeclaredStatisticsValueAmount", 0));
        v.push_back(::soap::m(&ShipmentType::FreeOnBoardValueAmount, "FreeOnBoardValueAmount", 0));
        v.push_back(::soap::m(&ShipmentType::SpecialInstructions, "SpecialInstructions", ::soap::Repeated));
        v.push_back(::soap::m(&ShipmentType::GoodsItem, "GoodsItem", ::soap::Repeated));
        v.push_back(::soap::m(&ShipmentType::ShipmentStage, "ShipmentStage", ::soap::Repeated));
        // Delivery has flag 0 here but is Repeated in InvoiceLineType, so a shipment describes one
        // delivery where an invoice line can describe several.
        v.push_back(::soap::m(&ShipmentType::Delivery, "Delivery", 0));
        v.push_back(::soap::m(&ShipmentType::TransportHandlingUnit, "TransportHandlingUnit", ::soap::Repeated));
        v.push_back(::soap::m(&ShipmentType::ReturnAddress, "ReturnAddress", 0));
        v.push_back(::soap::m(&ShipmentType::FirstArrivalPortLocation, "FirstArrivalPortLocation", 0));
        v.push_back(::soap::m(&ShipmentType::LastExitPortLocation, "LastExitPortLocation", 0));
        return ::soap::describe<ShipmentType>("ShipmentType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
StowageType::StowageType() = default;
StowageType::~StowageType() = default;
// LocationID is a single entry, whereas Location and MeasurementDimension are Repeated. The table
// draws no link between the one identifier and the elements of the location list.
const ::soap::TypeInfo& StowageType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&StowageType::LocationID, "LocationID", 0));
        v.push_back(::soap::m(&StowageType::Location, "Location", ::soap::Repeated));
        v.push_back(::soap::m(&StowageType::MeasurementDimension, "MeasurementDimension", ::soap::Repeated));
        return ::soap::describe<StowageType>("StowageType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
TaxCategoryType::TaxCategoryType() = default;
TaxCategoryType::~TaxCategoryType() = default;
// The exemption reason has a code row and a text row. They are listed independently, so filling
// the code does not produce the text.
const ::soap::TypeInfo& TaxCategoryType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(4);
        v.push_back(::soap::m(&TaxCategoryType::Name_, "Name_", 0));
        v.push_back(::soap::m(&TaxCategoryType::TaxExemptionReasonCode, "TaxExemptionReasonCode", 0));
        v.push_back(::soap::m(&TaxCategoryType::TaxExemptionReason, "TaxExemptionReason", 0));
        v.push_back(::soap::m(&TaxCategoryType::TaxScheme, "TaxScheme", 0));
        return ::soap::describe<TaxCategoryType>("TaxCategoryType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
TaxSchemeType::TaxSchemeType() = default;
TaxSchemeType::~TaxSchemeType() = default;
const ::soap::TypeInfo& TaxSchemeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        // This member and its string are spelled "Id", unlike the "ID" of the other tables. Both
        // are case-sensitive, so a search for "ID" misses this row, and changing only the string
        // would separate it from the C++ name.
        v.push_back(::soap::m(&TaxSchemeType::Id, "Id", 0));
        v.push_back(::soap::m(&TaxSchemeType::Name_, "Name_", 0));
        v.push_back(::soap::m(&TaxSchemeType::TaxTypeCode, "TaxTypeCode", 0));
        return ::soap::describe<TaxSchemeType>("TaxSchemeType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
TaxSubtotalType::TaxSubtotalType() = default;
TaxSubtotalType::~TaxSubtotalType() = default;
const ::soap::TypeInfo& TaxSubtotalType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(8);
        // Unqualified appears only in this class, on all eight rows. In XML schema terms an
        // unqualified element has no namespace, so a row added here with flag 0 would differ from
        // its neighbours. The flag is not combined with Repeated in any row.
        v.push_back(::soap::m(&TaxSubtotalType::TaxableAmount, "TaxableAmount", ::soap::Unqualified));
        v.push_back(::soap::m(&TaxSubtotalType::TaxAmount, "TaxAmount", ::soap::Unqualified));
        // The sequence number is carried as data like the amounts around it. It does not sort
        // anything here, and the position of a row in this table is unrelated to its value.
        v.push_back(::soap::m(&TaxSubtotalType::CalculationSequenceNumeric, "CalculationSequenceNumeric", ::soap::Unqualified));
        v.push_back(::soap::m(&TaxSubtotalType::TransactionCurrencyTaxAmount, "TransactionCurrencyTaxAmount", ::soap::Unqualified));
        v.push_back(::soap::m(&TaxSubtotalType::Percent, "Percent", ::soap::Unqualified));
        v.push_back(::soap::m(&TaxSubtotalType::BaseUnitMeasure, "BaseUnitMeasure", ::soap::Unqualified));
        v.push_back(::soap::m(&TaxSubtotalType::PerUnitAmount, "PerUnitAmount", ::soap::Unqualified));
        v.push_back(::soap::m(&TaxSubtotalType::TaxCategory, "TaxCategory", ::soap::Unqualified));
        return ::soap::describe<TaxSubtotalType>("TaxSubtotalType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
TaxTotalType::TaxTotalType() = default;
TaxTotalType::~TaxTotalType() = default;
// TaxAmount also exists in TaxSubtotalType, there with Unqualified and here with 0, so the same
// name is described differently at the two levels.
const ::soap::TypeInfo& TaxTotalType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&TaxTotalType::TaxAmount, "TaxAmount", 0));
        // The member and its string have a capital T in "SubTotal", while the class is named
        // TaxSubtotalType. The string follows the member, not the class. Being Repeated, it lets
        // one total be broken down, for example into one entry for each of two tax rates.
        v.push_back(::soap::m(&TaxTotalType::TaxSubTotal, "TaxSubTotal", ::soap::Repeated));
        return ::soap::describe<TaxTotalType>("TaxTotalType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
TemperatureType::TemperatureType() = default;
TemperatureType::~TemperatureType() = default;
// AttributeID and Measure are single, and Description is Repeated, so one reading can have several
// texts attached.
const ::soap::TypeInfo& TemperatureType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&TemperatureType::AttributeID, "AttributeID", 0));
        v.push_back(::soap::m(&TemperatureType::Measure, "Measure", 0));
        v.push_back(::soap::m(&TemperatureType::Description, "Description", ::soap::Repeated));
        return ::soap::describe<TemperatureType>("TemperatureType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
TransportEquipmentType::TransportEquipmentType() = default;
TransportEquipmentType::~TransportEquipmentType() = default;
const ::soap::TypeInfo& TransportEquipmentType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&TransportEquipmentType::ID, "ID", 0));
        v.push_back(::soap::m(&TransportEquipmentType::TransportEquipmentTypeCode, "TransportEquipmentTypeCode", 0));
        v.push_back(::soap::m(&TransportEquipmentType::Description, "Description", 0));
        return ::soap::describe<TransportEquipmentType>("TransportEquipmentType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
TransportHandlingUnitType::TransportHandlingUnitType() = default;
TransportHandlingUnitType::~TransportHandlingUnitType() = default;
// Twelve of the 20 rows have flag 0 and eight are Repeated, among them packages, equipment, means
// of transport and customs declarations.
const ::soap::TypeInfo& TransportHandlingUnitType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(20);
        v.push_back(::soap::m(&TransportHandlingUnitType::ID, "ID", 0));
        v.push_back(::soap::m(&TransportHandlingUnitType::TransportHandlingUnitTypeCode, "TransportHandlingUnitTypeCode", 0));
        v.push_back(::soap::m(&TransportHandlingUnitType::HandlingCode, "HandlingCode", 0));
        v.push_back(::soap::m(&TransportHandlingUnitType::HandlingInstructions, "HandlingInstructions", 0));
        v.push_back(::soap::m(&TransportHandlingUnitType::HazardousRiskIndicator, "HazardousRiskIndicator", 0));
        v.push_back(::soap::m(&TransportHandlingUnitType::TotalGoodsItemQuantity, "TotalGoodsItemQuantity", 0));
        // Like the goods item total before it, this figure is not tied to the number of
        // ActualPackage elements. Code that adds or removes a package has to update it separately.
        v.push_back(::soap::m(&TransportHandlingUnitType::TotalPackageQuantity, "TotalPackageQuantity", 0));
        v.push_back(::soap::m(&TransportHandlingUnitType::DamageRemarks, "DamageRemarks", ::soap::Repeated));
        v.push_back(::soap::m(&TransportHandlingUnitType::TraceID, "TraceID", 0));
        v.push_back(::soap::m(&TransportHandlingUnitType::ActualPackage, "ActualPackage", ::soap::Repeated));
        v.push_back(::soap::m(&TransportHandlingUnitType::TransportEquipment, "TransportEquipment", ::soap::Repeated));
        // TransportMeans is Repeated here but a single entry in ShipmentStageType, so a handling
        // unit can name several vehicles while a stage names one.
        v.push_back(::soap::m(&TransportHandlingUnitType::TransportMeans, "TransportMeans", ::soap::Repeated));
        v.push_back(::soap::m(&TransportHandlingUnitType::HazardousGoodsTransit, "HazardousGoodsTransit", ::soap::Repeated));
        v.push_back(::soap::m(&TransportHandlingUnitType::MeasurementDimension, "MeasurementDimension", ::soap::Repeated));
        // Minimum comes first here, whereas HazardousGoodsTransitType lists the maximum first.
        // Check the name, not the position, when copying the pair between the two.
        v.push_back(::soap::m(&TransportHandlingUnitType::MinimumTemperature, "MinimumTemperature", 0));
        v.push_back(::soap::m(&TransportHandlingUnitType::MaximumTemperature, "MaximumTemperature", 0));
        // Floor space and pallet space are single entries separate from the Repeated
        // MeasurementDimension, so they are not to be looked for among its elements.
        v.push_back(::soap::m(&TransportHandlingUnitType::FloorSpaceMeasurementDimension, "FloorSpaceMeasurementDimension", 0));
        v.push_back(::soap::m(&TransportHandlingUnitType::PalletSpaceMeasurementDimension, "PalletSpaceMeasurementDimension", 0));
        v.push_back(::soap::m(&TransportHandlingUnitType::ShipmentDocumentReference, "ShipmentDocumentReference", ::soap::Repeated));
        v.push_back(::soap::m(&TransportHandlingUnitType::CustomsDeclaration, "CustomsDeclaration", ::soap::Repeated));
        return ::soap::describe<TransportHandlingUnitType>("TransportHandlingUnitType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
TransportMeansType::TransportMeansType() = default;
TransportMeansType::~TransportMeansType() = default;
// Eleven of the 13 rows have flag 0; RegistrationNationality and MeasurementDimension are
// Repeated.
const ::soap::TypeInfo& TransportMeansType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(13);
        v.push_back(::soap::m(&TransportMeansType::JourneyID, "JourneyID", 0));
        // The nationality identifier is single while the RegistrationNationality row after it is
        // Repeated. The similar names make the two easy to confuse when editing.
        v.push_back(::soap::m(&TransportMeansType::RegistrationNationalityID, "RegistrationNationalityID", 0));
        v.push_back(::soap::m(&TransportMeansType::RegistrationNationality, "RegistrationNationality", ::soap::Repeated));
        v.push_back(::soap::m(&TransportMeansType::DirectionCode, "DirectionCode", 0));
        v.push_back(::soap::m(&TransportMeansType::TransportMeansTypeCode, "TransportMeansTypeCode", 0));
        v.push_back(::soap::m(&TransportMeansType::TradeServiceCode, "TradeServiceCode", 0));
        v.push_back(::soap::m(&TransportMeansType::Stowage, "Stowage", 0));
        // Air, road, rail and maritime details have a row each, all with flag 0. The table does
        // not make them exclusive, so a reader has to check which of the four is present, and code
        // filling a truck journey would set RoadTransport alone.
        v.push_back(::soap::m(&TransportMeansType::AirTransport, "AirTransport", 0));
        v.push_back(::soap::m(&TransportMeansType::RoadTransport, "RoadTransport", 0));
        v.push_back(::soap::m(&TransportMeansType::RailTransport, "RailTransport", 0));
        v.push_back(::soap::m(&TransportMeansType::MaritimeTransport, "MaritimeTransport", 0));
        v.push_back(::soap::m(&TransportMeansType::OwnerParty, "OwnerParty", 0));
        v.push_back(::soap::m(&TransportMeansType::MeasurementDimension, "MeasurementDimension", ::soap::Repeated));
        return ::soap::describe<TransportMeansType>("TransportMeansType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}

} // namespace EFaturaServis_EDM
