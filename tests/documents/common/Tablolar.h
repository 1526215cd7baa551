#pragma once
// The table implementations the calculation tests run on: the plain test
// table, and the forms' memory table through DataSetTablo with the line
// table's calculated columns as calculated fields.
#include "documents/common/DataSetTablo.h"
#include "core/data/ZtMemoryData.h"
#include "tests/documents/common/BellekTablo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class TabloTuru { Bellek, MemoryData };

inline std::vector<TabloTuru> tabloTurleri()
{
    return {TabloTuru::Bellek, TabloTuru::MemoryData};
}

inline std::string tabloTuruAdi(TabloTuru t)
{
    return t == TabloTuru::Bellek ? "Bellek" : "ZtMemoryData";
}

struct MemSahibi {
    TZtMemoryData ds;
};

// A memory table owned together with its adapter.
class MemTablo : private MemSahibi, public DataSetTablo {
public:
    MemTablo(const QStringList& sayilar, const QStringList& metinler, const QStringList& hesaplananlar)
        : DataSetTablo(MemSahibi::ds)
    {
        for (const QString& n : sayilar)
            ds.addField(n, db::FieldType::Float, 0,
                        hesaplananlar.contains(n) ? db::FieldKind::Calculated : db::FieldKind::Data);
        for (const QString& n : metinler)
            ds.addField(n, db::FieldType::String, 10);
        ds.open();
    }
};

class TabloArka {
public:
    explicit TabloArka(TabloTuru t) : tur_(t) {}

    // An open, empty table; the calculated columns are written only by the calculated-fields event.
    std::unique_ptr<BelgeTablo> tablo(const QStringList& sayilar, const QStringList& metinler,
                                      const QStringList& hesaplananlar = {}) const
    {
        if (tur_ == TabloTuru::Bellek)
            return std::make_unique<BellekTablo>(sayilar + metinler);
        return std::make_unique<MemTablo>(sayilar, metinler, hesaplananlar);
    }

    // Makes f the table's calculated-fields event; false when the table has
    // none (the caller then runs f after each line calculation).
    bool hesapOlayi(BelgeTablo& t, std::function<void(BelgeTablo&)> f) const
    {
        if (tur_ == TabloTuru::Bellek)
            return false;
        db::DataSet& ds = static_cast<DataSetTablo&>(t).dataSet();
        ds.onCalcFields = [f, satir = std::make_shared<DataSetTablo>(ds)](db::DataSet&) { f(*satir); };
        return true;
    }

    static bool kontrollerKapali(const BelgeTablo& t)
    {
        if (auto* b = dynamic_cast<const BellekTablo*>(&t))
            return b->disabled != 0;
        return static_cast<const DataSetTablo&>(t).dataSet().controlsDisabled();
    }

private:
    TabloTuru tur_;
};
