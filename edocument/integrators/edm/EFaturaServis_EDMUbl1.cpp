// Member tables of the EDM e-invoice service's classes, in schema order.
#include "edocument/integrators/edm/EFaturaServis_EDM.h"

namespace EFaturaServis_EDM {

// Builds, for each message and value class of the service, one run-time descriptor that ties a
// class name, a parent descriptor and a member list together for the soap layer. Each staticType()
// fills a function-local static through a lambda run on the spot, so a table is made on first use
// and then shared by reference. Taking the parent's address calls the parent's staticType(), which
// means a parent table is finished before its child. Classes with their own fields list them here;
// the many narrower amount, quantity, measure, numeric, text, name and code classes pass an empty
// list and rely on that parent link.
const ::soap::TypeInfo& getAppRespRequestType::staticType() {
    // The static is initialised once even when several threads make the first call together: one
    // runs the lambda and the others wait for it. If an allocation inside throws, the static stays
    // uninitialised, the exception reaches the caller and the next call tries again from the
    // start.
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        // The reserve figure equals the number of push_back calls below, one here, so the vector
        // allocates a single time. It is only a sizing hint: a stale figure after adding a member
        // costs a reallocation and changes nothing in the result.
        v.reserve(1);
        // The field is named twice, as a pointer to member and as a string. Renaming the C++ field
        // breaks the pointer at compile time, but the compiler never checks the string, so both
        // have to be edited together. The Unqualified flag is passed here, unlike the text and
        // attribute members of the value classes further down.
        v.push_back(::soap::m(&getAppRespRequestType::instanceIdentifier, "instanceIdentifier", ::soap::Unqualified));
        // The vector is handed over by move, so the member entries need not be copied, and v must
        // not be read after this statement. The template argument and the quoted name have to
        // agree by hand, since nothing at compile time compares them.
        return ::soap::describe<getAppRespRequestType>("getAppRespRequestType", &::soap::Remotable::staticType(), std::move(v));
    }();
    // The reference stays valid until static objects are destroyed at program exit, so callers can
    // keep its address. That is what lets other descriptors hold a pointer to a parent table
    // rather than a copy.
    return t;
}
// The response half of the pair follows the request's pattern: one Unqualified member and
// Remotable as the direct parent. Nothing in the two tables links request to response, so that
// pairing has to be made wherever the operation itself is described.
const ::soap::TypeInfo& getAppRespResponseType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&getAppRespResponseType::applicationResponse, "applicationResponse", ::soap::Unqualified));
        return ::soap::describe<getAppRespResponseType>("getAppRespResponseType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Parent table for the fourteen amount classes further down. It models an XML element with simple
// content: the figure is the element's own text and the currency travels as an attribute. A member
// added here becomes part of what every one of those classes points to, so a change is never local
// to AmountType.
const ::soap::TypeInfo& AmountType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        // The text() marker sets this member apart as the element's character data instead of a
        // child element called Text. An XML element has just one such body, so a table should mark
        // no more than one member this way.
        v.push_back(::soap::m(&AmountType::Text, "Text", 0).text());
        // This is the only member in these tables flagged Required; the other attributes pass 0.
        // An amount is meaningless without its currency, so code that fills any class built on
        // AmountType has to set currencyID as well as Text.
        v.push_back(::soap::m(&AmountType::currencyID, "currencyID", ::soap::Required).attribute());
        return ::soap::describe<AmountType>("AmountType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Parent of the eight quantity classes. The reserve of 5 is one text body plus four attributes,
// and all four attributes concern the unit: the code itself, then the list it comes from and that
// list's agency. None is flagged Required, so a quantity may be described by its text alone.
const ::soap::TypeInfo& QuantityType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(5);
        v.push_back(::soap::m(&QuantityType::Text, "Text", 0).text());
        // The string starts with a lower-case u, exactly like the field, while MeasureType spells
        // its counterpart UnitCode. XML names are case-sensitive, so the two spellings are not
        // interchangeable and should not be unified for neatness.
        v.push_back(::soap::m(&QuantityType::unitCode, "unitCode", 0).attribute());
        v.push_back(::soap::m(&QuantityType::unitCodeListID, "unitCodeListID", 0).attribute());
        v.push_back(::soap::m(&QuantityType::unitCodeListAgencyID, "unitCodeListAgencyID", 0).attribute());
        v.push_back(::soap::m(&QuantityType::unitCodeListAgencyName, "unitCodeListAgencyName", 0).attribute());
        return ::soap::describe<QuantityType>("QuantityType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Parent of the eleven measure classes. It resembles QuantityType but is a separate branch with
// its own, shorter attribute set: one text body and two attributes give the reserve of 3. Code
// that handles a unit on a quantity therefore cannot reuse the same member pointers for a measure.
const ::soap::TypeInfo& MeasureType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&MeasureType::Text, "Text", 0).text());
        v.push_back(::soap::m(&MeasureType::UnitCode, "UnitCode", 0).attribute());
        v.push_back(::soap::m(&MeasureType::UnitCodeListVersionID, "UnitCodeListVersionID", 0).attribute());
        return ::soap::describe<MeasureType>("MeasureType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Parent of the percent, sequence and multiplier classes. Unlike amounts, quantities and measures
// it has no unit or currency member, only an optional Format attribute beside the text, so a bare
// number built on it carries no scale of its own.
const ::soap::TypeInfo& NumericType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(2);
        v.push_back(::soap::m(&NumericType::Text, "Text", 0).text());
        v.push_back(::soap::m(&NumericType::Format, "Format", 0).attribute());
        return ::soap::describe<NumericType>("NumericType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// The most widely shared parent here: the free-text classes point straight at it, and NameType
// passes it on to a further level of name classes. Both language attributes are optional, so plain
// text needs nothing but the Text member.
const ::soap::TypeInfo& TextType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(3);
        v.push_back(::soap::m(&TextType::Text, "Text", 0).text());
        v.push_back(::soap::m(&TextType::LanguageId, "LanguageId", 0).attribute());
        v.push_back(::soap::m(&TextType::LanguageLocaleID, "LanguageLocaleID", 0).attribute());
        return ::soap::describe<TextType>("TextType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Parent of all the code classes at the end. The reserve of 10 is one text body plus nine optional
// attributes; the text holds the code, and the attributes mostly identify the code list it was
// taken from, so that equal codes from different lists can be told apart.
const ::soap::TypeInfo& CodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(10);
        v.push_back(::soap::m(&CodeType::Text, "Text", 0).text());
        v.push_back(::soap::m(&CodeType::ListId, "ListId", 0).attribute());
        v.push_back(::soap::m(&CodeType::ListAgencyId, "ListAgencyId", 0).attribute());
        v.push_back(::soap::m(&CodeType::ListAgencyName, "ListAgencyName", 0).attribute());
        v.push_back(::soap::m(&CodeType::ListName, "ListName", 0).attribute());
        v.push_back(::soap::m(&CodeType::ListVersionID, "ListVersionID", 0).attribute());
        // The trailing underscore belongs to the C++ field and is repeated in the string, so the
        // descriptor carries Name_ and not Name. Changing only the string would change what the
        // soap layer is told without any compile error.
        v.push_back(::soap::m(&CodeType::Name_, "Name_", 0).attribute());
        v.push_back(::soap::m(&CodeType::LanguageId, "LanguageId", 0).attribute());
        v.push_back(::soap::m(&CodeType::ListURI, "ListURI", 0).attribute());
        v.push_back(::soap::m(&CodeType::ListSchemeURI, "ListSchemeURI", 0).attribute());
        return ::soap::describe<CodeType>("CodeType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// This table is built differently from the other value classes: its eight members are all
// Unqualified and none is marked text() or attribute(). The identifier itself is therefore the
// member called Value, not a Text body, and code written generically against Text does not fit
// this class.
const ::soap::TypeInfo& IdentifierType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(8);
        v.push_back(::soap::m(&IdentifierType::SchemeId, "SchemeId", ::soap::Unqualified));
        v.push_back(::soap::m(&IdentifierType::SchemeName, "SchemeName", ::soap::Unqualified));
        v.push_back(::soap::m(&IdentifierType::SchemeAgencyId, "SchemeAgencyId", ::soap::Unqualified));
        v.push_back(::soap::m(&IdentifierType::SchemeAgencyName, "SchemeAgencyName", ::soap::Unqualified));
        v.push_back(::soap::m(&IdentifierType::SchemeVersionId, "SchemeVersionId", ::soap::Unqualified));
        v.push_back(::soap::m(&IdentifierType::SchemeDataURI, "SchemeDataURI", ::soap::Unqualified));
        v.push_back(::soap::m(&IdentifierType::SchemeURI, "SchemeURI", ::soap::Unqualified));
        // Value comes last, after the seven scheme members. Order has no meaning among XML
        // attributes, but it can matter among child elements, where a schema sequence fixes it, so
        // new entries should not be inserted here casually.
        v.push_back(::soap::m(&IdentifierType::Value, "Value", ::soap::Unqualified));
        return ::soap::describe<IdentifierType>("IdentifierType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Date, time and indicator have tables of the same shape, a lone text body under Remotable. They
// differ only in class and registered name, so the descriptor says nothing about the format of the
// text; whoever fills Text is responsible for writing a valid date.
const ::soap::TypeInfo& DateType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&DateType::Text, "Text", 0).text());
        return ::soap::describe<DateType>("DateType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// Kept apart from DateType although the member list is identical, because each describe call is
// bound to one C++ class. Neither is a parent of the other, so a date and a time are unrelated as
// far as the tables go.
const ::soap::TypeInfo& TimeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&TimeType::Text, "Text", 0).text());
        return ::soap::describe<TimeType>("TimeType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// The flag is described as element text like any other value, with no attribute beside it. The
// table alone does not restrict what the text may contain.
const ::soap::TypeInfo& IndicatorType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(1);
        v.push_back(::soap::m(&IndicatorType::Text, "Text", 0).text());
        return ::soap::describe<IndicatorType>("IndicatorType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// The content is the element's text and six optional attributes describe it, which makes the
// reserve of 7. Since XML text cannot hold arbitrary bytes, binary data has to be in a text
// encoding by the time it is written; this table only names the members and performs no
// conversion.
const ::soap::TypeInfo& BinaryObjectType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        v.reserve(7);
        v.push_back(::soap::m(&BinaryObjectType::Text, "Text", 0).text());
        v.push_back(::soap::m(&BinaryObjectType::format, "format", 0).attribute());
        v.push_back(::soap::m(&BinaryObjectType::mimeCode, "mimeCode", 0).attribute());
        v.push_back(::soap::m(&BinaryObjectType::encodingCode, "encodingCode", 0).attribute());
        v.push_back(::soap::m(&BinaryObjectType::characterSetCode, "characterSetCode", 0).attribute());
        v.push_back(::soap::m(&BinaryObjectType::uri, "uri", 0).attribute());
        v.push_back(::soap::m(&BinaryObjectType::filename, "filename", 0).attribute());
        return ::soap::describe<BinaryObjectType>("BinaryObjectType", &::soap::Remotable::staticType(), std::move(v));
    }();
    return t;
}
// First of the classes that add no fields. On a first call the lambda asks for AmountType's table,
// which in turn asks for Remotable's, and only then is this one completed. Text and currencyID are
// thus found through the parent pointer and are not repeated here.
const ::soap::TypeInfo& LineExtensionAmountType::staticType() {
    static const ::soap::TypeInfo t = [] {
        // The vector is left empty on purpose and needs no reserve. Listing Text or currencyID
        // again would describe the same field twice, once in this table and once through the
        // parent.
        std::vector<::soap::Member> v;
        return ::soap::describe<LineExtensionAmountType>("LineExtensionAmountType", &::EFaturaServis_EDM::AmountType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& PriceAmountType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        // All descriptors share the type soap::TypeInfo, so naming the wrong parent here would
        // still compile. When copying one of these functions, check three places by hand: the
        // class in the signature, the class and string given to describe, and the parent.
        return ::soap::describe<PriceAmountType>("PriceAmountType", &::EFaturaServis_EDM::AmountType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& BaseAmountType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<BaseAmountType>("BaseAmountType", &::EFaturaServis_EDM::AmountType::staticType(), std::move(v));
    }();
    return t;
}
// One of three similarly named classes with different parents: this one is an amount and takes a
// currency, ValueQuantityType is a quantity and takes a unit, and ValueType is plain text. Picking
// the wrong one changes which attributes are available.
const ::soap::TypeInfo& ValueAmountType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ValueAmountType>("ValueAmountType", &::EFaturaServis_EDM::AmountType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& FreeOnBoardValueAmountType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<FreeOnBoardValueAmountType>("FreeOnBoardValueAmountType", &::EFaturaServis_EDM::AmountType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& DeclaredStatisticsValueAmountType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        // The leading :: makes name lookup start at global scope, so a member or nested name that
        // happens to be called AmountType inside the class cannot be picked up instead of the
        // intended parent.
        return ::soap::describe<DeclaredStatisticsValueAmountType>("DeclaredStatisticsValueAmountType", &::EFaturaServis_EDM::AmountType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& DeclaredForCarriageValueAmountType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<DeclaredForCarriageValueAmountType>("DeclaredForCarriageValueAmountType", &::EFaturaServis_EDM::AmountType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& DeclaredCustomsValueAmountType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<DeclaredCustomsValueAmountType>("DeclaredCustomsValueAmountType", &::EFaturaServis_EDM::AmountType::staticType(), std::move(v));
    }();
    return t;
}
// Amount classes like this one are siblings, not a hierarchy: each points straight at AmountType.
// A chain walked upward from here has two steps, AmountType and then Remotable, and never passes
// through ValueAmountType despite the similar name.
const ::soap::TypeInfo& InsuranceValueAmountType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<InsuranceValueAmountType>("InsuranceValueAmountType", &::EFaturaServis_EDM::AmountType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& CorporateStockAmountType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CorporateStockAmountType>("CorporateStockAmountType", &::EFaturaServis_EDM::AmountType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& PerUnitAmountType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<PerUnitAmountType>("PerUnitAmountType", &::EFaturaServis_EDM::AmountType::staticType(), std::move(v));
    }();
    return t;
}
// The name mentions a currency, yet no extra member is declared for it. The currency is still
// given by the inherited currencyID, which is Required, so it must be set on this element itself
// and not assumed from another amount.
const ::soap::TypeInfo& TransactionCurrencyTaxAmountType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TransactionCurrencyTaxAmountType>("TransactionCurrencyTaxAmountType", &::EFaturaServis_EDM::AmountType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& TaxableAmountType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TaxableAmountType>("TaxableAmountType", &::EFaturaServis_EDM::AmountType::staticType(), std::move(v));
    }();
    return t;
}
// Taxable base and tax are described by two separate classes with identical content. Only the
// class and the registered name tell them apart, so swapping them in calling code would not show
// up as a difference in structure.
const ::soap::TypeInfo& TaxAmountType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TaxAmountType>("TaxAmountType", &::EFaturaServis_EDM::AmountType::staticType(), std::move(v));
    }();
    return t;
}
// From here the parent changes from AmountType to QuantityType. These classes inherit four
// optional unit attributes and no currency, so, in contrast to the amounts above, the table does
// not demand anything beside the text.
const ::soap::TypeInfo& InvoicedQuantityType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<InvoicedQuantityType>("InvoicedQuantityType", &::EFaturaServis_EDM::QuantityType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& TotalPackageQuantityType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TotalPackageQuantityType>("TotalPackageQuantityType", &::EFaturaServis_EDM::QuantityType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ValueQuantityType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ValueQuantityType>("ValueQuantityType", &::EFaturaServis_EDM::QuantityType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ReturnableQuantityType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ReturnableQuantityType>("ReturnableQuantityType", &::EFaturaServis_EDM::QuantityType::staticType(), std::move(v));
    }();
    return t;
}
// Two levels of static objects are involved, and their order is sound at exit too: QuantityType's
// table is completed before this one, and statics are destroyed in reverse order of completion, so
// the parent outlives the child that points to it.
const ::soap::TypeInfo& ChargeableQuantityType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ChargeableQuantityType>("ChargeableQuantityType", &::EFaturaServis_EDM::QuantityType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& CustomsTariffQuantityType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CustomsTariffQuantityType>("CustomsTariffQuantityType", &::EFaturaServis_EDM::QuantityType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& TotalTransportHandlingUnitQuantityType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TotalTransportHandlingUnitQuantityType>("TotalTransportHandlingUnitQuantityType", &::EFaturaServis_EDM::QuantityType::staticType(), std::move(v));
    }();
    return t;
}
// Although a count of goods items sounds like a plain number, it is a quantity here and not a
// NumericType. It therefore offers the unit attributes and has no Format attribute.
const ::soap::TypeInfo& TotalGoodsItemQuantityType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TotalGoodsItemQuantityType>("TotalGoodsItemQuantityType", &::EFaturaServis_EDM::QuantityType::staticType(), std::move(v));
    }();
    return t;
}
// The measure branch starts here. The inherited unit attribute is reached as UnitCode, with a
// capital U, which is easy to miss when code for the quantity classes just above is copied.
const ::soap::TypeInfo& BaseUnitMeasureType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<BaseUnitMeasureType>("BaseUnitMeasureType", &::EFaturaServis_EDM::MeasureType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& NetTonnageMeasureType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<NetTonnageMeasureType>("NetTonnageMeasureType", &::EFaturaServis_EDM::MeasureType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& GrossTonnageMeasureType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GrossTonnageMeasureType>("GrossTonnageMeasureType", &::EFaturaServis_EDM::MeasureType::staticType(), std::move(v));
    }();
    return t;
}
// The maximum and minimum measures are independent classes, and nothing in either table ties them
// together or checks that one is not below the other. Each also has its own UnitCode, so the two
// limits can carry different units and must be compared with that in mind.
const ::soap::TypeInfo& MaximumMeasureType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<MaximumMeasureType>("MaximumMeasureType", &::EFaturaServis_EDM::MeasureType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& MinimumMeasureType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<MinimumMeasureType>("MinimumMeasureType", &::EFaturaServis_EDM::MeasureType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ChargeableWeightMeasureType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ChargeableWeightMeasureType>("ChargeableWeightMeasureType", &::EFaturaServis_EDM::MeasureType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& NetVolumeMeasureType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<NetVolumeMeasureType>("NetVolumeMeasureType", &::EFaturaServis_EDM::MeasureType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& GrossVolumeMeasureType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GrossVolumeMeasureType>("GrossVolumeMeasureType", &::EFaturaServis_EDM::MeasureType::staticType(), std::move(v));
    }();
    return t;
}
// Net and gross weight share the same structure, and the unit is optional in both. A reader that
// needs a weight in a certain unit has to look at UnitCode on each element, since the descriptor
// gives no default.
const ::soap::TypeInfo& NetWeightMeasureType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<NetWeightMeasureType>("NetWeightMeasureType", &::EFaturaServis_EDM::MeasureType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& GrossWeightMeasureType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<GrossWeightMeasureType>("GrossWeightMeasureType", &::EFaturaServis_EDM::MeasureType::staticType(), std::move(v));
    }();
    return t;
}
// A duration is a measure, meaning a number with a unit code, and is not related to DateType or
// TimeType. For example, a text of 30 says nothing about length until UnitCode supplies the unit.
const ::soap::TypeInfo& DurationMeasureType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<DurationMeasureType>("DurationMeasureType", &::EFaturaServis_EDM::MeasureType::staticType(), std::move(v));
    }();
    return t;
}
// The numeric branch begins here, and a percentage is just the inherited text with an optional
// Format. The table does not say whether eighteen per cent is written as 18 or 0.18, so that
// convention has to be settled where the value is filled.
const ::soap::TypeInfo& PercentType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<PercentType>("PercentType", &::EFaturaServis_EDM::NumericType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& CalculationSequenceNumericType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CalculationSequenceNumericType>("CalculationSequenceNumericType", &::EFaturaServis_EDM::NumericType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& SequenceNumericType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SequenceNumericType>("SequenceNumericType", &::EFaturaServis_EDM::NumericType::staticType(), std::move(v));
    }();
    return t;
}
// The multiplier is a separate class from PercentType even though both carry the same members.
// Keeping them apart lets calling code tell a factor from a percentage by type, because the
// descriptor itself holds no hint about scale.
const ::soap::TypeInfo& MultiplierFactorNumericType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<MultiplierFactorNumericType>("MultiplierFactorNumericType", &::EFaturaServis_EDM::NumericType::staticType(), std::move(v));
    }();
    return t;
}
// The reason in words is a text class with language attributes; its coded counterpart,
// TaxExemptionReasonCodeType, is built on CodeType near the end. The two tables are not linked, so
// filling one does not fill the other.
const ::soap::TypeInfo& TaxExemptionReasonType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TaxExemptionReasonType>("TaxExemptionReasonType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
// This class adds no members, yet it is a parent itself: twelve name classes below point to it.
// Removing it as redundant or moving it to another parent would alter all twelve chains.
const ::soap::TypeInfo& NameType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<NameType>("NameType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& NoteType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<NoteType>("NoteType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& PackingMaterialType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<PackingMaterialType>("PackingMaterialType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& DamageRemarksType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<DamageRemarksType>("DamageRemarksType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ShipsRequirementsType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ShipsRequirementsType>("ShipsRequirementsType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& RegistrationNationalityType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<RegistrationNationalityType>("RegistrationNationalityType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& AllowanceChargeReasonType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<AllowanceChargeReasonType>("AllowanceChargeReasonType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
// Unlike MaximumMeasureType, this limit is text, so it has language attributes and no unit.
// Comparing it with MinimumValueType as strings would mislead, because by character order 9 sorts
// after 10; a numeric comparison needs a conversion first.
const ::soap::TypeInfo& MaximumValueType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<MaximumValueType>("MaximumValueType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& MinimumValueType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<MinimumValueType>("MinimumValueType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
// Despite the word List, the table describes one text value and declares no repeated member.
// Several values would have to be expressed by the class that holds elements of this type.
const ::soap::TypeInfo& ListValueType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ListValueType>("ListValueType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ValueQualifierType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ValueQualifierType>("ValueQualifierType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& TestMethodType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TestMethodType>("TestMethodType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& KeywordType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<KeywordType>("KeywordType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
// Special, handling and plain instructions are three siblings directly under TextType.
// InstructionsType is not the parent of the other two, so a member added to it would not reach
// them.
const ::soap::TypeInfo& SpecialInstructionsType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SpecialInstructionsType>("SpecialInstructionsType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& HandlingInstructionsType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<HandlingInstructionsType>("HandlingInstructionsType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& SpecialTermsType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<SpecialTermsType>("SpecialTermsType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& InstructionsType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<InstructionsType>("InstructionsType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& PaymentNoteType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<PaymentNoteType>("PaymentNoteType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
// Suffix and title sit directly under TextType, while first, middle and family names go through
// NameType. Code that walks the parent links to find name classes will therefore not meet NameType
// for these two.
const ::soap::TypeInfo& NameSuffixType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<NameSuffixType>("NameSuffixType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& TitleType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TitleType>("TitleType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ValueType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ValueType>("ValueType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ChannelType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ChannelType>("ChannelType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
// Contact details are described as free text with no pattern attached. Any check of a mail address
// or telephone number has to be done before the value is stored, since the descriptor accepts
// whatever text it is given.
const ::soap::TypeInfo& ElectronicMailType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ElectronicMailType>("ElectronicMailType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& TelefaxType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TelefaxType>("TelefaxType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& TelephoneType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TelephoneType>("TelephoneType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& DistrictType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<DistrictType>("DistrictType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& RegionType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<RegionType>("RegionType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
// A postal zone is text and not a number, which matters for codes that start with a zero: 06100
// kept as text retains all five digits, whereas a numeric value would come back as 6100.
const ::soap::TypeInfo& PostalZoneType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<PostalZoneType>("PostalZoneType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
// Also text by design of the table, so a building number such as 12/A fits without any special
// case. NumericType would offer a Format attribute, which this class does not have.
const ::soap::TypeInfo& BuildingNumberType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<BuildingNumberType>("BuildingNumberType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& RoomType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<RoomType>("RoomType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& PostboxType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<PostboxType>("PostboxType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& DescriptionType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<DescriptionType>("DescriptionType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& DocumentDescriptionType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<DocumentDescriptionType>("DocumentDescriptionType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
// The doubled ending is the real class name and recurs in the template argument and the string.
// Shortening it in one place only would either fail to compile or register a name that no longer
// matches the class.
const ::soap::TypeInfo& DocumentTypeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<DocumentTypeType>("DocumentTypeType", &::EFaturaServis_EDM::TextType::staticType(), std::move(v));
    }();
    return t;
}
// First of the three-level chains: this table points to NameType, NameType to TextType, and
// TextType to Remotable. A first call made here can therefore build three tables in one go,
// innermost parent first, and later calls only return the finished reference.
const ::soap::TypeInfo& VesselNameType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<VesselNameType>("VesselNameType", &::EFaturaServis_EDM::NameType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ModelNameType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ModelNameType>("ModelNameType", &::EFaturaServis_EDM::NameType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& BrandNameType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<BrandNameType>("BrandNameType", &::EFaturaServis_EDM::NameType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& MiddleNameType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<MiddleNameType>("MiddleNameType", &::EFaturaServis_EDM::NameType::staticType(), std::move(v));
    }();
    return t;
}
// The parts of a person's name are separate classes with no rule between them, so the tables
// cannot tell whether a first name was given without a family name. That has to be checked by the
// code that assembles the person.
const ::soap::TypeInfo& FamilyNameType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<FamilyNameType>("FamilyNameType", &::EFaturaServis_EDM::NameType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& FirstNameType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<FirstNameType>("FirstNameType", &::EFaturaServis_EDM::NameType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& RegistrationNameType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<RegistrationNameType>("RegistrationNameType", &::EFaturaServis_EDM::NameType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& CityNameType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CityNameType>("CityNameType", &::EFaturaServis_EDM::NameType::staticType(), std::move(v));
    }();
    return t;
}
// This one does not derive from CityNameType; both point to NameType. The city and its subdivision
// are therefore distinguished only by class and registered name, and neither implies the other.
const ::soap::TypeInfo& CitySubdivisionNameType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<CitySubdivisionNameType>("CitySubdivisionNameType", &::EFaturaServis_EDM::NameType::staticType(), std::move(v));
    }();
    return t;
}
// A building's name and its number follow different chains: the name goes through NameType, while
// BuildingNumberType is directly on TextType. The usable members are the same in both, since
// NameType contributes none of its own.
const ::soap::TypeInfo& BuildingNameType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<BuildingNameType>("BuildingNameType", &::EFaturaServis_EDM::NameType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& BlockNameType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<BlockNameType>("BlockNameType", &::EFaturaServis_EDM::NameType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& StreetNameType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<StreetNameType>("StreetNameType", &::EFaturaServis_EDM::NameType::staticType(), std::move(v));
    }();
    return t;
}
// The code branch starts here and runs to the end of the namespace. Every class in it exposes the
// code as Text plus the nine optional list attributes of CodeType, so only the meaning of the code
// differs from one to the next.
const ::soap::TypeInfo& TaxExemptionReasonCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TaxExemptionReasonCodeType>("TaxExemptionReasonCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& TransportAuthorizationCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TransportAuthorizationCodeType>("TransportAuthorizationCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& InhalationToxicityZoneCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<InhalationToxicityZoneCodeType>("InhalationToxicityZoneCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
// Descriptors are created lazily, so a hazard or transport code that a program never touches costs
// no table at run time. The other side of this is that a class has no descriptor until its
// staticType() is called, directly or as someone's parent.
const ::soap::TypeInfo& HazardousRegulationCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<HazardousRegulationCodeType>("HazardousRegulationCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& PackingCriteriaCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<PackingCriteriaCodeType>("PackingCriteriaCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& TransportEmergencyCardCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TransportEmergencyCardCodeType>("TransportEmergencyCardCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
// TypeCodeType is not a slip: the class describes a code for a type of equipment, and the last
// Type is the suffix shared by the classes here. The same pattern recurs for packaging, handling
// units and transport means.
const ::soap::TypeInfo& TransportEquipmentTypeCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TransportEquipmentTypeCodeType>("TransportEquipmentTypeCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& PackagingTypeCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<PackagingTypeCodeType>("PackagingTypeCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
// The level is a code, not a number, so its text should be matched as a whole value from the code
// list. Treating it as an ordinal and comparing levels with less-than has no support in this
// table.
const ::soap::TypeInfo& PackageLevelCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<PackageLevelCodeType>("PackageLevelCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& TransportHandlingUnitTypeCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TransportHandlingUnitTypeCodeType>("TransportHandlingUnitTypeCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& TradeServiceCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TradeServiceCodeType>("TradeServiceCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& DirectionCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<DirectionCodeType>("DirectionCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
// Transit direction and DirectionCodeType are siblings with equal content, not parent and child.
// Assigning one where the other is expected is a matter for the C++ types, as the parent link
// leads both straight to CodeType.
const ::soap::TypeInfo& TransitDirectionCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TransitDirectionCodeType>("TransitDirectionCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& TransportMeansTypeCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TransportMeansTypeCodeType>("TransportMeansTypeCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& TransportModeCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<TransportModeCodeType>("TransportModeCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
const ::soap::TypeInfo& ImportanceCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ImportanceCodeType>("ImportanceCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
// Built on CodeType and not on NameType, in spite of its name. It therefore has the code-list
// attributes, including Name_, and lacks the LanguageLocaleID that the text and name classes
// inherit.
const ::soap::TypeInfo& NameCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<NameCodeType>("NameCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}
// An item can be classified under more than one scheme, so the inherited ListId and ListVersionID
// matter here: the same digits can mean different goods in different lists. They are optional in
// the table, so a reader must cope with a code that names no list.
const ::soap::TypeInfo& ItemClassificationCodeType::staticType() {
    static const ::soap::TypeInfo t = [] {
        std::vector<::soap::Member> v;
        return ::soap::describe<ItemClassificationCodeType>("ItemClassificationCodeType", &::EFaturaServis_EDM::CodeType::staticType(), std::move(v));
    }();
    return t;
}

} // namespace EFaturaServis_EDM
