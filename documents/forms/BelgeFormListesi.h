#pragma once
// What the document lists share: "Hareketin Türü" above their filter tabs
// and the list grid on the list source, with its columns (the shared ones
// around the kind's own), the money ones in olive following currency use,
// and its rows in the kind's colours.
#include <QColor>
#include <QList>
#include <functional>
#include <utility>

class TListeFormF;
class TRadyoGrubu;
class TZtGridRow;
namespace db {
class DataSource;
}

namespace belgef {

// The choice of all, local-money or currency movements, made RadioKPBDVZ;
// it hides with the currencies.
TRadyoGrubu* hareketTuru(TListeFormF& Form);
// The columns of a document list, between those every list has: who
// recorded it, Yan (its side), the account, Belge (its number and dates),
// the totals, Odeme (how it was paid), the group and the tax office, Ek.
using ListeKolonu = std::pair<const char*, const char*>;
struct ListeKolonlari {
    QList<ListeKolonu> Yan, Belge, Odeme, Ek;
};
// ZTRXDBGrid1 of Form on Kaynak.
void belgeListesi(TListeFormF& Form, db::DataSource& Kaynak, const ListeKolonlari& Kolonlar,
                  std::function<QColor(const TZtGridRow&)> Renk);

} // namespace belgef
