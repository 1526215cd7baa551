#pragma once
// The data sources the group editors recognise. Each module registers its
// group sources at start-up (D_Genel registers the country and city rows
// itself); the editors and GrupAyarla look a source up here. Rows are tried
// in the order below, the first match winning:
//   D_Cari.CariGrup_S, D_Stok.StokGrup_S, D_Kasa.KasaGrup_S, D_Fatura.FGrup_S,
//   D_Irsaliye.IrsGrup_S, D_Teklif.TekGrup_S, D_Siparis.SipGrup_S,
//   D_Servis.SerGrup_S, D_Nakliye.Grup_S, D_Genel.Grup_S, D_Genel.GrupAra_S.
#include <QList>
#include <QString>

namespace db { class DataSource; }

// Which editor opens a source.
enum class GrupEditoru { Grup, GrupAra, AltGrup };

struct TGrupKaynagi {
    QString Ad;                          // "D_Cari.CariGrup_S"
    db::DataSource* Kaynak = nullptr;
    QString Tablo;                       // re-opened with "SELECT * FROM " + Tablo; counted
    QString SayacAlani;                  // key field of the count
    db::DataSource* AltKaynak = nullptr; // the sub-level; none: no sub-level
    QString AltBaslik;                   // header title of the sub-level editor
    int AltRenk = 0;                     // its edits' and grid's colour (Windows colour value)
    GrupEditoru AltEditor = GrupEditoru::AltGrup;
};

namespace grup {

// Adds the row, or replaces the row of the same name (a module made again).
void KaynakKaydet(const TGrupKaynagi& Satir);
// Drops the row of that name (a module freed).
void KaynakSil(const QString& Ad);
// The row of a data source (first match in the order above); null when no
// module registered it.
const TGrupKaynagi* KaynakBul(const db::DataSource* Kaynak);
// The row of a name; null when unregistered.
const TGrupKaynagi* KaynakAdiyla(const QString& Ad);
// The rows in their order.
QList<TGrupKaynagi> Kaynaklar();

} // namespace grup
