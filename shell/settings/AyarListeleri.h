#pragma once
// The pick lists of the program settings form that modules above shell fill:
// each module registers its filler at start-up (stock/forms the warehouses,
// finance/forms the cash desks and banks, service/ the service kinds and the
// service-section source, the current-account forms the movement kinds of
// their hidden movement form). An unregistered list holds only the value
// stored in its field; the movement kinds fall back to the fixed lists below.
#include <QStringList>
#include <functional>

class QComboBox;
namespace db { class DataSource; }

// The movement kinds of a current-account debit (with "Kredi Kartı") and of a
// credit (with "Slip"), in this order; the movement form and the settings
// form both read them.
const QStringList& CariBorcIslemTurleri();
const QStringList& CariAlacakIslemTurleri();

namespace ayarliste {

enum class Liste {
    Depo,             // warehouse names (ST_DEPO)
    Kasa,             // cash-desk names in name order (KASA_ADI)
    Banka,            // bank names in name order (CS_BANKA_ADI)
    ServisTuru,       // service kinds of SERVISCAP (SR_SERVISADI)
    CariBorcTurleri,  // the movement form's ComboKK
    CariAlacakTurleri // the movement form's ComboSLIP
};
using Doldurucu = std::function<void(QComboBox&)>;

// Adds or replaces the filler of a list; an empty one unregisters it.
void Kaydet(Liste L, Doldurucu D);
bool Kayitli(Liste L);
// Refills Combo and shows its field's value again. Unregistered: the combo
// holds only the stored value (the movement kinds: the fixed lists). True
// when a registered filler ran.
bool Doldur(Liste L, QComboBox& Combo);

// The service sections (SERVISCAP) for the settings form's grid: opens them
// and gives their data source. Unregistered: the grid stays disabled.
void ServisCapKaydet(std::function<db::DataSource*()> Ac);
db::DataSource* ServisCap();

// The settings form's refill of its lists; set while the form is open. The
// currency and service-section rules call Yenile after their changes.
void YenileKaydet(std::function<void()> Yenileyici);
void Yenile();

} // namespace ayarliste
