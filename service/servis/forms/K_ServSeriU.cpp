#include "service/servis/forms/K_ServSeriU.h"

#include "documents/forms/BelgeFormKit.h"
#include "finance/FinansOrtak.h"
#include "platform/db/Field.h"
#include "service/servis/D_ServisU.h"

#include <QPushButton>

using finans::T;

namespace {
QString cariKodu() {
    if (!D_Servis || !D_Servis->Servis_Ds.active()) return {};
    return D_Servis->Servis_Ds.fieldByName(QStringLiteral("CARIKODU")).asString();
}
} // namespace

const TSeriUyesi& ServisSeriUyesi() {
    static const TSeriUyesi u{
        "K_ServSeriF",
        []() -> db::DataSet* { return D_Servis ? &D_Servis->ServisHr_T : nullptr; },
        []() -> db::DataSource* { return D_Servis ? &D_Servis->SeriHr_S : nullptr; },
        // the slip's header goes into edit as well
        [] { D_Servis->SeriHrKaydet(); },
        [](bool Acik) { ServSeriAcik = Acik; },
        [] { return true; },
        [] { return cariKodu(); },
        // serials entered on a slip are kind "0"
        [] { return QStringLiteral("0"); },
    };
    return u;
}

TK_ServSeriF::TK_ServSeriF(QWidget* owner) : TK_SeriGirisF(owner, ServisSeriUyesi()) {
    // without the slip's account the bulk entry would write into the stock register
    disconnect(BitBtnOto, &QPushButton::clicked, this, nullptr);
    connect(BitBtnOto, &QPushButton::clicked, this, belgef::sinirda([this] {
                if (cariKodu().trimmed().isEmpty())
                    return (void)belgef::kutu(T("Öncelikle cari seçimi yapınız..."), "Bilgi", 0x40);
                OtoClick();
            }));
}
