#include "accessories/F_PerLogU.h"

#include "core/data/ZtAdQuery.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "platform/db/Field.h"
#include "ui/grid/ZTRXDBGrid.h"

TF_PerLogF::TF_PerLogF(QWidget* owner)
    : TLogListesiF(QStringLiteral("F_PerLogF"), "Sistem Logları", D_Genel->PerLogAra_Ds, QStringLiteral("PERSONEL_LOG"),
                   QStringLiteral("BLPLKODU"), owner) {
    RadioDURUM = Radyo(TabSheet1, "RadioDURUM", " Oturum ", {"Tümü", "Açanlar", "Kapatanlar"}, 0);
    TarihKutusu();
    Kolonlar(ZTRXDBGrid1, {{"DURUM2", "Oturum"},
                           {"USERNAME", "Kullanıcı Adı"},
                           {"ADI", "Adı "},
                           {"SOYADI", "Soyadı"},
                           {"TARIHI", "Tarihi"},
                           {"SAATI", "Saati"},
                           {"MAKINA_ADI", "Makina Adı"}});
    SatirRenklendir(ZTRXDBGrid1, [](const TZtGridRow& r) {
        return r.AsString("DURUM") == QLatin1String("1") ? liste::RenkSari : liste::RenkYesil;
    });
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("LogSil"),
                  QStringLiteral("Kapat")});
    FormHazirla();
}

void TF_PerLogF::EkKosullar(liste::TKosullar& K) const {
    switch (RadioDURUM->ItemIndex()) {
    case 1: K.Sabit(QStringLiteral(" AND DURUM = '1'")); break;
    case 2: K.Sabit(QStringLiteral(" AND DURUM = '0'")); break;
    default: break;
    }
}
