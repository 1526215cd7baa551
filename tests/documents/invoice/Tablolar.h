/*
 * Lists the table kinds for the calculation tests, names them and builds them; the one kind is a
 * BellekTablo whose columns are the number names followed by the text names.
 */
#pragma once
// The table implementations the calculation tests run on.
#include "tests/documents/invoice/BelgeOrnek.h"
#include "tests/documents/invoice/BellekTablo.h"

#include <string>
#include <vector>

enum class TabloTuru { Bellek };

inline std::vector<TabloTuru> tabloTurleri()
{
    return {TabloTuru::Bellek};
}

inline std::string tabloTuruAdi(TabloTuru t)
{
    switch (t) {
    case TabloTuru::Bellek:
        return "Bellek";
    }
    return "?";
}

inline TabloUretici tabloUretici(TabloTuru)
{
    return [](const QStringList& sayilar, const QStringList& metinler) -> std::unique_ptr<BelgeTablo> {
        return std::make_unique<BellekTablo>(sayilar + metinler);
    };
}

inline bool kontrollerKapali(const BelgeTablo& t)
{
    // The cast to a reference throws std::bad_cast for any other table type.
    return dynamic_cast<const BellekTablo&>(t).disabled != 0;
}
