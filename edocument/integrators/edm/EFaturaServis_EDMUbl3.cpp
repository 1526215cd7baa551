// Member tables of the EDM e-invoice service's classes, in schema order.
#include "edocument/integrators/edm/EFaturaServis_EDM.h"

namespace EFaturaServis_EDM {

// Builds the run-time descriptions through which data members of a run of item, line, order,
// package and party classes can be reached by name. Each staticType() fills a vector with one row
// per listed member (pointer to member, name string, flags), passes it to soap::describe with the
// class name and the base class's staticType function, and keeps the result in a function-local
// static. The first call does the work and later calls return the same object, so the tables need
// no registration step and no order of calls. The rows are plain data: nothing in them validates
// or calculates a value.
FinancialAccountType::FinancialAccountType() = default;
// Defaulted outside the class body, this destructor counts as user-provided and is generated in
// this source file. The members' types must therefore be complete here, which is also what members
// held through something like std::unique_ptr to a forward-declared type would need.
FinancialAccountType::~FinancialAccountType() = default;
// The reference returned is to one object shared by all callers, so its address stays the same
// from call to call. Like other statics it is destroyed at program exit, so destructors of other
// static objects should not count on it.
const ::soap::TypeInfo& FinancialAccountType::staticType() {
    // The lambda is called on the spot, which lets a multi-step build initialise a const object.
    // The language runs it once even when several threads arrive together, the others waiting for
    // the result. If it throws, the static stays uninitialised and the next call tries again.
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        // The number equals the count of rows pushed below, so the vector allocates once. It is
        // only a capacity: after adding a fifth row, a stale 4 would cost a reallocation but lose
        // nothing.
        v.reserve(4);
        // The pointer and the string are separate arguments that the compiler does not compare.
        // Renaming the C++ member breaks the build until the pointer is changed, whereas a
        // mistyped string still compiles and lists the data under a different name.
        v.push_back(::soap::m(&FinancialAccountType::ID, "ID", 0));
        v.push_back(::soap::m(&FinancialAccountType::CurrencyCode, "CurrencyCode", 0));
        v.push_back(::soap::m(&FinancialAccountType::PaymentNote, "PaymentNote", 0));
        v.push_back(::soap::m(&FinancialAccountType::FinancialInstitutionBranch, "FinancialInstitutionBranch", 0));
        // The template argument and the string both name the class and are kept in step by hand.
        // The base is given as a function address, so this line does not itself call
        // Remotable::staticType(). The vector is moved because it is a local that is not read
        // again.
        return ::soap::describe<FinancialAccountType>("FinancialAccountType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
FinancialInstitutionType::FinancialInstitutionType() = default;
FinancialInstitutionType::~FinancialInstitutionType() = default;
const ::soap::TypeInfo& FinancialInstitutionType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        // The string keeps the trailing underscore of the C++ member, so whatever reads the table
        // receives "Name_" and not "Name". The other Name_ rows follow the same spelling; change
        // them together or not at all.
        v.push_back(::soap::m(&FinancialInstitutionType::Name_, "Name_", 0));
        return ::soap::describe<FinancialInstitutionType>("FinancialInstitutionType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Since this constructor is defaulted outside the class, writing GoodsItemType() does not zero the
// object first. A plain numeric, bool or pointer member without its own initialiser in the class
// would start with an indeterminate value.
GoodsItemType::GoodsItemType() = default;
GoodsItemType::~GoodsItemType() = default;
// Of the 28 rows, 22 carry flag 0 and six are Repeated: Description, Item, FreightAllowanceCharge,
// InvoiceLine, Temperature and MeasurementDimension. A new row belongs at its place in the schema
// sequence, not simply at the end.
const ::soap::TypeInfo& GoodsItemType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(28);
        v.push_back(::soap::m(&GoodsItemType::ID, "ID", 0));
        // Flags belong to the row, not to the name. Description is Repeated here, yet the table of
        // ItemType gives a member of the same name flag 0, so a row cannot be copied between
        // classes without checking its flag.
        v.push_back(::soap::m(&GoodsItemType::Description, "Description", ::soap::Repeated));
        v.push_back(::soap::m(&GoodsItemType::HazardousRiskIndicator, "HazardousRiskIndicator", 0));
        // Six amount rows follow one another with near-identical names. Exchanging two strings,
        // say those for customs and for carriage, would still compile and would silently list each
        // amount under the other's name.
        v.push_back(::soap::m(&GoodsItemType::DeclaredCustomsValueAmount, "DeclaredCustomsValueAmount", 0));
        v.push_back(::soap::m(&GoodsItemType::DeclaredForCarriageValueAmount, "DeclaredForCarriageValueAmount", 0));
        v.push_back(::soap::m(&GoodsItemType::DeclaredStatisticsValueAmount, "DeclaredStatisticsValueAmount", 0));
        v.push_back(::soap::m(&GoodsItemType::FreeOnBoardValueAmount, "FreeOnBoardValueAmount", 0));
        v.push_back(::soap::m(&GoodsItemType::InsuranceValueAmount, "InsuranceValueAmount", 0));
        v.push_back(::soap::m(&GoodsItemType::ValueAmount, "ValueAmount", 0));
        // Weight has three rows (gross, net, chargeable) but volume only two (gross, net). The
        // five are independent entries, and no net figure is worked out from a gross one here.
        v.push_back(::soap::m(&GoodsItemType::GrossWeightMeasure, "GrossWeightMeasure", 0));
        v.push_back(::soap::m(&GoodsItemType::NetWeightMeasure, "NetWeightMeasure", 0));
        v.push_back(::soap::m(&GoodsItemType::ChargeableWeightMeasure, "ChargeableWeightMeasure", 0));
        v.push_back(::soap::m(&GoodsItemType::GrossVolumeMeasure, "GrossVolumeMeasure", 0));
        v.push_back(::soap::m(&GoodsItemType::NetVolumeMeasure, "NetVolumeMeasure", 0));
        v.push_back(::soap::m(&GoodsItemType::Quantity, "Quantity", 0));
        v.push_back(::soap::m(&GoodsItemType::RequiredCustomsID, "RequiredCustomsID", 0));
        v.push_back(::soap::m(&GoodsItemType::CustomsStatusCode, "CustomsStatusCode", 0));
        v.push_back(::soap::m(&GoodsItemType::CustomsTariffQuantity, "CustomsTariffQuantity", 0));
        v.push_back(::soap::m(&GoodsItemType::CustomsImportClassifiedIndicator, "CustomsImportClassifiedIndicator", 0));
        v.push_back(::soap::m(&GoodsItemType::ChargeableQuantity, "ChargeableQuantity", 0));
        v.push_back(::soap::m(&GoodsItemType::ReturnableQuantity, "ReturnableQuantity", 0));
        v.push_back(::soap::m(&GoodsItemType::TraceID, "TraceID", 0));
        // Item is Repeated in this table but has flag 0 in InvoiceLineType, so code that handles
        // both classes cannot treat the two members alike.
        v.push_back(::soap::m(&GoodsItemType::Item, "Item", ::soap::Repeated));
        v.push_back(::soap::m(&GoodsItemType::FreightAllowanceCharge, "FreightAllowanceCharge", ::soap::Repeated));
        // This initialiser makes no direct call to another class's staticType(). Keep it that way:
        // if two tables called each other while being built, control would come back into a static
        // still under initialisation, which is undefined behaviour in C++.
        v.push_back(::soap::m(&GoodsItemType::InvoiceLine, "InvoiceLine", ::soap::Repeated));
        v.push_back(::soap::m(&GoodsItemType::Temperature, "Temperature", ::soap::Repeated));
        v.push_back(::soap::m(&GoodsItemType::OriginAddress, "OriginAddress", 0));
        v.push_back(::soap::m(&GoodsItemType::MeasurementDimension, "MeasurementDimension", ::soap::Repeated));
        return ::soap::describe<GoodsItemType>("GoodsItemType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
HazardousGoodsTransitType::HazardousGoodsTransitType() = default;
HazardousGoodsTransitType::~HazardousGoodsTransitType() = default;
// All seven rows carry flag 0, so each member is described as a single entry.
const ::soap::TypeInfo& HazardousGoodsTransitType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(7);
        v.push_back(::soap::m(&HazardousGoodsTransitType::TransportEmergencyCardCode, "TransportEmergencyCardCode", 0));
        v.push_back(::soap::m(&HazardousGoodsTransitType::PackingCriteriaCode, "PackingCriteriaCode", 0));
        v.push_back(::soap::m(&HazardousGoodsTransitType::HazardousRegulationCode, "HazardousRegulationCode", 0));
        v.push_back(::soap::m(&HazardousGoodsTransitType::InhalationToxicityZoneCode, "InhalationToxicityZoneCode", 0));
        v.push_back(::soap::m(&HazardousGoodsTransitType::TransportAuthorizationCode, "TransportAuthorizationCode", 0));
        // The maximum is listed before the minimum here, the reverse of the order used in
        // ItemPropertyRangeType. Do not rearrange the pair for the sake of looks, as the row order
        // follows the schema.
        v.push_back(::soap::m(&HazardousGoodsTransitType::MaximumTemperature, "MaximumTemperature", 0));
        v.push_back(::soap::m(&HazardousGoodsTransitType::MinimumTemperature, "MinimumTemperature", 0));
        return ::soap::describe<HazardousGoodsTransitType>("HazardousGoodsTransitType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
InvoiceLineType::InvoiceLineType() = default;
InvoiceLineType::~InvoiceLineType() = default;
// The 14 rows split into six with flag 0 (ID, InvoicedQuantity, LineExtensionAmount, TaxTotal,
// Item, Price) and eight that are Repeated. Quantity, price and line amount are listed side by
// side, but the table sets up no arithmetic between them.
const ::soap::TypeInfo& InvoiceLineType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(14);
        v.push_back(::soap::m(&InvoiceLineType::ID, "ID", 0));
        v.push_back(::soap::m(&InvoiceLineType::Note, "Note", ::soap::Repeated));
        v.push_back(::soap::m(&InvoiceLineType::InvoicedQuantity, "InvoicedQuantity", 0));
        v.push_back(::soap::m(&InvoiceLineType::LineExtensionAmount, "LineExtensionAmount", 0));
        // The order, despatch and receipt references are all Repeated, so one invoice line can be
        // tied to several lines of each kind, for example one line that bills two deliveries.
        v.push_back(::soap::m(&InvoiceLineType::OrderLineReference, "OrderLineReference", ::soap::Repeated));
        v.push_back(::soap::m(&InvoiceLineType::DespatchLineReference, "DespatchLineReference", ::soap::Repeated));
        v.push_back(::soap::m(&InvoiceLineType::ReceiptLineReference, "ReceiptLineReference", ::soap::Repeated));
        v.push_back(::soap::m(&InvoiceLineType::Delivery, "Delivery", ::soap::Repeated));
        v.push_back(::soap::m(&InvoiceLineType::AllowanceCharge, "AllowanceCharge", ::soap::Repeated));
        // The two tax members differ in shape: TaxTotal is a single entry while
        // WithholdingTaxTotal, next to it, is Repeated. Code written for one needs a different
        // access pattern for the other.
        v.push_back(::soap::m(&InvoiceLineType::TaxTotal, "TaxTotal", 0));
        v.push_back(::soap::m(&InvoiceLineType::WithholdingTaxTotal, "WithholdingTaxTotal", ::soap::Repeated));
        v.push_back(::soap::m(&InvoiceLineType::Item, "Item", 0));
        v.push_back(::soap::m(&InvoiceLineType::Price, "Price", 0));
        // One row is enough for sub-lines however many there are. The table describes the class,
        // not an instance, so its length stays 14 whatever the invoice holds.
        v.push_back(::soap::m(&InvoiceLineType::SubInvoiceLine, "SubInvoiceLine", ::soap::Repeated));
        return ::soap::describe<InvoiceLineType>("InvoiceLineType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
ItemIdentificationType::ItemIdentificationType() = default;
ItemIdentificationType::~ItemIdentificationType() = default;
// A one-row table still takes the full form with vector, describe and static, so that callers
// obtain a TypeInfo in the same way as for the larger classes.
const ::soap::TypeInfo& ItemIdentificationType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&ItemIdentificationType::ID, "ID", 0));
        return ::soap::describe<ItemIdentificationType>("ItemIdentificationType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
ItemInstanceType::ItemInstanceType() = default;
ItemInstanceType::~ItemInstanceType() = default;
const ::soap::TypeInfo& ItemInstanceType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(8);
        v.push_back(::soap::m(&ItemInstanceType::ProductTraceID, "ProductTraceID", 0));
        // Date and time of manufacture are separate rows, so a full timestamp has to be spread
        // over both members. BestBeforeDate below has no matching time row.
        v.push_back(::soap::m(&ItemInstanceType::ManufactureDate, "ManufactureDate", 0));
        v.push_back(::soap::m(&ItemInstanceType::ManufactureTime, "ManufactureTime", 0));
        v.push_back(::soap::m(&ItemInstanceType::BestBeforeDate, "BestBeforeDate", 0));
        v.push_back(::soap::m(&ItemInstanceType::RegistrationID, "RegistrationID", 0));
        v.push_back(::soap::m(&ItemInstanceType::SerialID, "SerialID", 0));
        // This is the only Repeated row of the eight. LotIdentificationType has a row with the
        // same name and flag, and the two belong to different objects: the item instance and its
        // lot.
        v.push_back(::soap::m(&ItemInstanceType::AdditionalItemProperty, "AdditionalItemProperty", ::soap::Repeated));
        v.push_back(::soap::m(&ItemInstanceType::LotIdentification, "LotIdentification", 0));
        return ::soap::describe<ItemInstanceType>("ItemInstanceType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
ItemPropertyGroupType::ItemPropertyGroupType() = default;
ItemPropertyGroupType::~ItemPropertyGroupType() = default;
const ::soap::TypeInfo& ItemPropertyGroupType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&ItemPropertyGroupType::ID, "ID", 0));
        v.push_back(::soap::m(&ItemPropertyGroupType::Name_, "Name_", 0));
        v.push_back(::soap::m(&ItemPropertyGroupType::ImportanceCode, "ImportanceCode", 0));
        return ::soap::describe<ItemPropertyGroupType>("ItemPropertyGroupType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
ItemPropertyRangeType::ItemPropertyRangeType() = default;
ItemPropertyRangeType::~ItemPropertyRangeType() = default;
// The two ends are described without being compared. A range of 5 to 2 would fit this table just
// as well as 2 to 5, so any ordering rule has to be applied by the code that fills the object.
const ::soap::TypeInfo& ItemPropertyRangeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&ItemPropertyRangeType::MinimumValue, "MinimumValue", 0));
        v.push_back(::soap::m(&ItemPropertyRangeType::MaximumValue, "MaximumValue", 0));
        return ::soap::describe<ItemPropertyRangeType>("ItemPropertyRangeType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
ItemPropertyType::ItemPropertyType() = default;
ItemPropertyType::~ItemPropertyType() = default;
// Ten of the 13 rows have flag 0; ValueQualifier, ListValue and ItemPropertyGroup are Repeated.
const ::soap::TypeInfo& ItemPropertyType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(13);
        v.push_back(::soap::m(&ItemPropertyType::ID, "ID", 0));
        v.push_back(::soap::m(&ItemPropertyType::Name_, "Name_", 0));
        v.push_back(::soap::m(&ItemPropertyType::NameCode, "NameCode", 0));
        v.push_back(::soap::m(&ItemPropertyType::TestMethod, "TestMethod", 0));
        // Value, ValueQuantity and the Repeated ListValue further down are three independent rows.
        // Nothing in the table makes them exclusive or chooses between them, so that decision lies
        // with whoever fills the object.
        v.push_back(::soap::m(&ItemPropertyType::Value, "Value", 0));
        v.push_back(::soap::m(&ItemPropertyType::ValueQuantity, "ValueQuantity", 0));
        v.push_back(::soap::m(&ItemPropertyType::ValueQualifier, "ValueQualifier", ::soap::Repeated));
        v.push_back(::soap::m(&ItemPropertyType::ImportanceCode, "ImportanceCode", 0));
        v.push_back(::soap::m(&ItemPropertyType::ListValue, "ListValue", ::soap::Repeated));
        v.push_back(::soap::m(&ItemPropertyType::UsabilityPeriod, "UsabilityPeriod", 0));
        v.push_back(::soap::m(&ItemPropertyType::ItemPropertyGroup, "ItemPropertyGroup", ::soap::Repeated));
        v.push_back(::soap::m(&ItemPropertyType::RangeDimension, "RangeDimension", 0));
        v.push_back(::soap::m(&ItemPropertyType::ItemPropertyRange, "ItemPropertyRange", 0));
        return ::soap::describe<ItemPropertyType>("ItemPropertyType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
ItemType::ItemType() = default;
ItemType::~ItemType() = default;
// Only AdditionalItemIdentification, CommodityClassification and ItemInstance are Repeated among
// these 12 rows. Description and Keyword look like natural lists but carry flag 0, so several
// texts have no separate entries here.
const ::soap::TypeInfo& ItemType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(12);
        v.push_back(::soap::m(&ItemType::Description, "Description", 0));
        v.push_back(::soap::m(&ItemType::Name_, "Name_", 0));
        v.push_back(::soap::m(&ItemType::Keyword, "Keyword", 0));
        v.push_back(::soap::m(&ItemType::BrandName, "BrandName", 0));
        v.push_back(::soap::m(&ItemType::ModelName, "ModelName", 0));
        // The buyer's, seller's and manufacturer's identifications have one row each, while
        // further ones go into the Repeated AdditionalItemIdentification. An item with two extra
        // codes thus uses two elements of that last member, not new rows.
        v.push_back(::soap::m(&ItemType::BuyersItemIdentification, "BuyersItemIdentification", 0));
        v.push_back(::soap::m(&ItemType::SellersItemIdentification, "SellersItemIdentification", 0));
        v.push_back(::soap::m(&ItemType::ManufacturersItemIdentification, "ManufacturersItemIdentification", 0));
        v.push_back(::soap::m(&ItemType::AdditionalItemIdentification, "AdditionalItemIdentification", ::soap::Repeated));
        v.push_back(::soap::m(&ItemType::OriginCountry, "OriginCountry", 0));
        v.push_back(::soap::m(&ItemType::CommodityClassification, "CommodityClassification", ::soap::Repeated));
        v.push_back(::soap::m(&ItemType::ItemInstance, "ItemInstance", ::soap::Repeated));
        return ::soap::describe<ItemType>("ItemType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
LineReferenceType::LineReferenceType() = default;
LineReferenceType::~LineReferenceType() = default;
const ::soap::TypeInfo& LineReferenceType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&LineReferenceType::LineID, "LineID", 0));
        v.push_back(::soap::m(&LineReferenceType::LineStatusCode, "LineStatusCode", 0));
        v.push_back(::soap::m(&LineReferenceType::DocumentReference, "DocumentReference", 0));
        return ::soap::describe<LineReferenceType>("LineReferenceType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
LocationType::LocationType() = default;
LocationType::~LocationType() = default;
const ::soap::TypeInfo& LocationType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&LocationType::ID, "ID", 0));
        v.push_back(::soap::m(&LocationType::Address, "Address", 0));
        return ::soap::describe<LocationType>("LocationType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
LotIdentificationType::LotIdentificationType() = default;
LotIdentificationType::~LotIdentificationType() = default;
// The number and expiry date of the lot are single entries, and only the additional properties are
// Repeated.
const ::soap::TypeInfo& LotIdentificationType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&LotIdentificationType::LotNumberID, "LotNumberID", 0));
        v.push_back(::soap::m(&LotIdentificationType::ExpiryDate, "ExpiryDate", 0));
        v.push_back(::soap::m(&LotIdentificationType::AdditionalItemProperty, "AdditionalItemProperty", ::soap::Repeated));
        return ::soap::describe<LotIdentificationType>("LotIdentificationType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
MaritimeTransportType::MaritimeTransportType() = default;
MaritimeTransportType::~MaritimeTransportType() = default;
// Seven of the eight rows have flag 0; ShipsRequirements is the exception. The tonnage,
// certificate and port rows are independent, and the table does not say that one requires another.
const ::soap::TypeInfo& MaritimeTransportType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(8);
        v.push_back(::soap::m(&MaritimeTransportType::VesselID, "VesselID", 0));
        v.push_back(::soap::m(&MaritimeTransportType::VesselName, "VesselName", 0));
        v.push_back(::soap::m(&MaritimeTransportType::RadioCallSignID, "RadioCallSignID", 0));
        v.push_back(::soap::m(&MaritimeTransportType::ShipsRequirements, "ShipsRequirements", ::soap::Repeated));
        v.push_back(::soap::m(&MaritimeTransportType::GrossTonnageMeasure, "GrossTonnageMeasure", 0));
        v.push_back(::soap::m(&MaritimeTransportType::NetTonnageMeasure, "NetTonnageMeasure", 0));
        v.push_back(::soap::m(&MaritimeTransportType::RegistryCertificateDocumentReference, "RegistryCertificateDocumentReference", 0));
        v.push_back(::soap::m(&MaritimeTransportType::RegistryPortLocation, "RegistryPortLocation", 0));
        return ::soap::describe<MaritimeTransportType>("MaritimeTransportType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
OrderLineReferenceType::OrderLineReferenceType() = default;
OrderLineReferenceType::~OrderLineReferenceType() = default;
const ::soap::TypeInfo& OrderLineReferenceType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(5);
        v.push_back(::soap::m(&OrderLineReferenceType::LineID, "LineID", 0));
        v.push_back(::soap::m(&OrderLineReferenceType::SalesOrderLineID, "SalesOrderLineID", 0));
        // UUID is listed beside LineID and SalesOrderLineID as a third identifier. The rows give
        // no priority among the three, so a lookup by one of them must not assume that the others
        // are filled.
        v.push_back(::soap::m(&OrderLineReferenceType::UUID, "UUID", 0));
        v.push_back(::soap::m(&OrderLineReferenceType::LineStatusCode, "LineStatusCode", 0));
        v.push_back(::soap::m(&OrderLineReferenceType::OrderReference, "OrderReference", 0));
        return ::soap::describe<OrderLineReferenceType>("OrderLineReferenceType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
OrderReferenceType::OrderReferenceType() = default;
OrderReferenceType::~OrderReferenceType() = default;
// The five rows here and the five of OrderLineReferenceType describe different levels: this one
// the order itself, the other a line in it, with an OrderReference row leading from line to order.
const ::soap::TypeInfo& OrderReferenceType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(5);
        v.push_back(::soap::m(&OrderReferenceType::ID, "ID", 0));
        v.push_back(::soap::m(&OrderReferenceType::SalesOrderID, "SalesOrderID", 0));
        v.push_back(::soap::m(&OrderReferenceType::IssueDate, "IssueDate", 0));
        v.push_back(::soap::m(&OrderReferenceType::OrderTypeCode, "OrderTypeCode", 0));
        v.push_back(::soap::m(&OrderReferenceType::DocumentReference, "DocumentReference", 0));
        return ::soap::describe<OrderReferenceType>("OrderReferenceType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
PackageType::PackageType() = default;
PackageType::~PackageType() = default;
// Five rows have flag 0 and four are Repeated: PackingMaterial, ContainedPackage, GoodsItem and
// MeasurementDimension.
const ::soap::TypeInfo& PackageType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(9);
        v.push_back(::soap::m(&PackageType::ID, "ID", 0));
        // Quantity is an entry of its own and is not derived from the number of ContainedPackage
        // or GoodsItem elements. Adding an element to either leaves it unchanged.
        v.push_back(::soap::m(&PackageType::Quantity, "Quantity", 0));
        v.push_back(::soap::m(&PackageType::ReturnableMaterialIndicator, "ReturnableMaterialIndicator", 0));
        v.push_back(::soap::m(&PackageType::PackageLevelCode, "PackageLevelCode", 0));
        v.push_back(::soap::m(&PackageType::PackagingTypeCode, "PackagingTypeCode", 0));
        v.push_back(::soap::m(&PackageType::PackingMaterial, "PackingMaterial", ::soap::Repeated));
        // Contained packages are Repeated, so a package can branch as well as nest. Code that
        // walks this data should allow for several children at each level.
        v.push_back(::soap::m(&PackageType::ContainedPackage, "ContainedPackage", ::soap::Repeated));
        v.push_back(::soap::m(&PackageType::GoodsItem, "GoodsItem", ::soap::Repeated));
        v.push_back(::soap::m(&PackageType::MeasurementDimension, "MeasurementDimension", ::soap::Repeated));
        return ::soap::describe<PackageType>("PackageType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
PartyIdentificationType::PartyIdentificationType() = default;
PartyIdentificationType::~PartyIdentificationType() = default;
const ::soap::TypeInfo& PartyIdentificationType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&PartyIdentificationType::ID, "ID", 0));
        return ::soap::describe<PartyIdentificationType>("PartyIdentificationType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
PartyLegalEntityType::PartyLegalEntityType() = default;
PartyLegalEntityType::~PartyLegalEntityType() = default;
// All eight rows have flag 0, including HeadOfficeParty, so a legal entity is described with one
// head office at the most.
const ::soap::TypeInfo& PartyLegalEntityType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(8);
        v.push_back(::soap::m(&PartyLegalEntityType::RegistrationName, "RegistrationName", 0));
        v.push_back(::soap::m(&PartyLegalEntityType::CompanyID, "CompanyID", 0));
        v.push_back(::soap::m(&PartyLegalEntityType::RegistrationDate, "RegistrationDate", 0));
        v.push_back(::soap::m(&PartyLegalEntityType::SoleProprietorshipIndicator, "SoleProprietorshipIndicator", 0));
        v.push_back(::soap::m(&PartyLegalEntityType::CorporateStockAmount, "CorporateStockAmount", 0));
        v.push_back(::soap::m(&PartyLegalEntityType::FullyPaidSharesIndicator, "FullyPaidSharesIndicator", 0));
        v.push_back(::soap::m(&PartyLegalEntityType::CorporateRegistrationScheme, "CorporateRegistrationScheme", 0));
        v.push_back(::soap::m(&PartyLegalEntityType::HeadOfficeParty, "HeadOfficeParty", 0));
        return ::soap::describe<PartyLegalEntityType>("PartyLegalEntityType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
PartyNameType::PartyNameType() = default;
PartyNameType::~PartyNameType() = default;
const ::soap::TypeInfo& PartyNameType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&PartyNameType::Name_, "Name_", 0));
        return ::soap::describe<PartyNameType>("PartyNameType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
PartyTaxSchemeType::PartyTaxSchemeType() = default;
PartyTaxSchemeType::~PartyTaxSchemeType() = default;
// RegistrationName and CompanyID also appear in PartyLegalEntityType. They are separate members of
// separate classes, and setting one pair does not fill the other.
const ::soap::TypeInfo& PartyTaxSchemeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&PartyTaxSchemeType::RegistrationName, "RegistrationName", 0));
        v.push_back(::soap::m(&PartyTaxSchemeType::CompanyID, "CompanyID", 0));
        v.push_back(::soap::m(&PartyTaxSchemeType::TaxScheme, "TaxScheme", 0));
        return ::soap::describe<PartyTaxSchemeType>("PartyTaxSchemeType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}

} // namespace EFaturaServis_EDM
