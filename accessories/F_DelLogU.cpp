#include "accessories/F_DelLogU.h"

#include "core/data/ZtAdQuery.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "platform/db/Field.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QComboBox>

TF_DelLogF::TF_DelLogF(QWidget* owner)
    : TLogListesiF(QStringLiteral("F_DelLogF"), "Silinen Kayıt Logları", D_Genel->DelLog_Ds, QStringLiteral("DELETE_LOG"),
                   QStringLiteral("BLDLKODU"), owner) {
    ComboMODULU = ComboYap(TabSheet1, "ComboMODULU");
    ComboMODULU->setEditable(true);
    ComboMODULU->addItems({QStringLiteral(" "), QStringLiteral("Banka"), QStringLiteral("Banka Hareket"),
                           QStringLiteral("Cari "), QStringLiteral("Cari Hareket"), QString::fromUtf8("Çek/Senet"),
                           QStringLiteral("Fatura"), QString::fromUtf8("İrsaliye"), QStringLiteral("Kasa "),
                           QStringLiteral("Kasa Hareket"), QString::fromUtf8("Sipariş"), QStringLiteral("Stok "),
                           QStringLiteral("Stok Hareket"), QStringLiteral("Taksit Hareket"), QStringLiteral("Teklif")});
    Satir(TabSheet1, "Modül ", ComboMODULU);
    TarihKutusu();
    Kolonlar(ZTRXDBGrid1, {{"USERNAME", "Kullanıcı Adı"},
                           {"ADI", "Adı"},
                           {"SOYADI", "Soyadı "},
                           {"MODULU", "Modülü"},
                           {"KODU", "Evrak No"},
                           {"MAKINA_ADI", "Makina Adı"},
                           {"TARIHI", "Tarihi"},
                           {"SAATI", "Saati"},
                           {"ACIKLAMA", "Açıklama"}});
    ZTRXDBGrid1->OnGetCellParams = [](TZTRXDBGrid&, db::Field* f, TZtCellParams& p, bool secili) {
        if (secili || !f || f->name() != QLatin1String("MODULU")) return;
        p.FontColor = ztcolor::clRed;
        p.Font.setBold(true);
    };
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("LogSil"),
                  QStringLiteral("Kapat")});
    FormHazirla();
}

void TF_DelLogF::EkKosullar(liste::TKosullar& K) const {
    // the items carry the trailing blank of the menu's names; the log has the bare word
    const QString m = ComboMODULU->currentText().trimmed();
    if (!m.isEmpty()) K.Esit(QStringLiteral("MODULU"), m);
}
