#include "shell/K_GrupAraU.h"

#include "platform/db/Field.h"
#include "platform/db/SqlQuery.h"
#include "shell/D_Genel.h"

#include <QAction>
#include <QLabel>

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
} // namespace

TK_GrupAraF::TK_GrupAraF(QWidget* owner) : TGrupEditorF(GrupEditoru::GrupAra, true, owner) {
    setObjectName(QStringLiteral("K_GrupAraF"));
}

void TK_GrupAraF::Hazirla() {
    const TGrupKaynagi* satir = kaynakSatiri();
    if (!satir) return;
    if (satir->Ad == QLatin1String("D_Genel.Grup_S")) {
        yenidenAc(QStringLiteral("SELECT * FROM GRUP"));
        Label2->setText(U("Ülke Kodu"));
        ulkeKoduButonu();
        return;
    }
    if (satir->Ad == QLatin1String("D_Genel.GrupAra_S")) {
        if (Baslik() != U("Şehir Kayıtları") || !D_Genel) return;
        TZtAdQuery& ulke = D_Genel->Grup_Ds;
        const bool var = ulke.active() && !ulke.isEmpty();
        TZtAdQuery& sehir = D_Genel->GrupAra_Ds;
        sehir.close();
        sehir.paramByName(QStringLiteral("P1"))
            .setValue(var ? ulke.fieldByName(QStringLiteral("GRUP_ADI")).asString() : QString());
        sehir.paramByName(QStringLiteral("P2"))
            .setValue(var ? ulke.fieldByName(QStringLiteral("MODUL")).asString() : QString());
        sehir.open();
        Label3->setText(U("Ülke"));
        Label1->setText(U("Şehir Adı"));
        if (ActAltGrup) ActAltGrup->setText(U("İlçe Kayıt"));
        gridBasliklari();
        return;
    }
    yenidenAc(QStringLiteral("SELECT * FROM ") + satir->Tablo);
}
