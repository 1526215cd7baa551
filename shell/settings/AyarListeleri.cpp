/*
 * Supplies the items of combo boxes from fillers that other code registers, with built-in lists
 * for two kinds. Fillers and the two callbacks, for a data source and for a refresh, sit in one
 * process-wide record, so this code can call them without knowing who provides them. Whatever is
 * not registered falls back to a default or does nothing.
 */
#include "shell/settings/AyarListeleri.h"

#include "platform/db/Field.h"
#include "ui/controls/ZtDBKontrol.h"

#include <QComboBox>
#include <QHash>

const QStringList& CariBorcIslemTurleri() {
    static const QStringList l{QStringLiteral("Dekont"),        QStringLiteral("EFT"),  QStringLiteral("Evrak"),
                               QStringLiteral("Havale"),        QString::fromUtf8("Kredi Kartı"),
                               QStringLiteral("Nakit"),         QStringLiteral("Tahakkuk")};
    return l;
}

const QStringList& CariAlacakIslemTurleri() {
    static const QStringList l{QStringLiteral("Dekont"), QStringLiteral("EFT"),  QStringLiteral("Evrak"),
                               QStringLiteral("Havale"), QStringLiteral("Nakit"), QStringLiteral("Slip"),
                               QStringLiteral("Tahakkuk")};
    return l;
}

namespace ayarliste {

namespace {
struct Kayitlar {
    QHash<int, Doldurucu> doldurucular;
    std::function<db::DataSource*()> servisCap;
    std::function<void()> yenile;
};
Kayitlar& kayit() {
    // Built on first use, so a registration made during static initialisation already finds it.
    static Kayitlar k;
    return k;
}
} // namespace

void Kaydet(Liste L, Doldurucu D) {
    // An empty function removes the registration, so Kayitli is true only for a filler that can be
    // called.
    if (D) kayit().doldurucular.insert(int(L), std::move(D));
    else kayit().doldurucular.remove(int(L));
}

bool Kayitli(Liste L) { return kayit().doldurucular.contains(int(L)); }

bool Doldur(Liste L, QComboBox& Combo) {
    auto* kontrol = dynamic_cast<TZtDBKontrol*>(&Combo);
    // A copy is taken, so a filler may change its own registration while it runs.
    const Doldurucu d = kayit().doldurucular.value(int(L));
    if (d) {
        d(Combo);
    } else if (L == Liste::CariBorcTurleri || L == Liste::CariAlacakTurleri) {
        Combo.clear();
        Combo.addItems(L == Liste::CariBorcTurleri ? CariBorcIslemTurleri() : CariAlacakIslemTurleri());
    } else {
        Combo.clear();
        // Without a filler or built-in list, the field's current text becomes the only item, so
        // the stored value can still be shown.
        const db::Field* f = kontrol ? kontrol->Field() : nullptr;
        if (f && !f->text().isEmpty()) Combo.addItem(f->text());
    }
    if (kontrol) kontrol->FDataLink.reset();
    // The built-in lists also give false; true means that a registered filler ran.
    return bool(d);
}

void ServisCapKaydet(std::function<db::DataSource*()> Ac) { kayit().servisCap = std::move(Ac); }

db::DataSource* ServisCap() { return kayit().servisCap ? kayit().servisCap() : nullptr; }

void YenileKaydet(std::function<void()> Yenileyici) { kayit().yenile = std::move(Yenileyici); }

void Yenile() {
    if (kayit().yenile) kayit().yenile();
}

} // namespace ayarliste
