#include "shell/generaldata/K_AltGrupU.h"

#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"

#include <QLabel>

TK_AltGrupF::TK_AltGrupF(QWidget* owner) : TGrupEditorF(GrupEditoru::AltGrup, false, owner) {
    setObjectName(QStringLiteral("K_AltGrupF"));
}

void TK_AltGrupF::Hazirla() {
    if (Baslik() != QString::fromUtf8("İlçe Kayıtları") || !D_Genel) return;
    TZtAdQuery& sehir = D_Genel->GrupAra_Ds;
    const bool var = sehir.active() && !sehir.isEmpty();
    auto alan = [&](const char* n) { return var ? sehir.fieldByName(QLatin1String(n)).asString() : QString(); };
    TZtAdQuery& ilce = D_Genel->GrupAlt_Ds;
    ilce.close();
    ilce.paramByName(QStringLiteral("P1")).setValue(alan("UST_GRUP_ADI"));
    ilce.paramByName(QStringLiteral("P2")).setValue(alan("GRUP_ADI"));
    ilce.paramByName(QStringLiteral("P3")).setValue(alan("MODUL"));
    ilce.open();
    Label3->setText(QString::fromUtf8("Şehir Adı"));
    Label1->setText(QString::fromUtf8("İlçe Adı"));
    gridBasliklari();
}
