/*
 * Shows the second level of groups on top of the shared editor and adds an import action to its
 * toolbar. Hazirla picks its branch by the registry name of the bound source. The city branch
 * feeds the current row of the country dataset into the city query, so that dataset must stand on
 * the wanted country before the form opens. The same row decides whether the import action
 * appears, and an import ends by re-opening the city dataset and refreshing the record count.
 */
#include "shell/generaldata/K_GrupAraU.h"

#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "platform/db/SqlQuery.h"
#include "shell/generaldata/D_Genel.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QToolBar>

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
void IlAktarGizle(TK_GrupAraF& f) {
    f.IlAktar->setVisible(false);
    f.IlAktar->setEnabled(false);
    f.IlAktarAyrac->setVisible(false);
}
} // namespace

TK_GrupAraF::TK_GrupAraF(QWidget* owner) : TGrupEditorF(GrupEditoru::GrupAra, true, owner) {
    setObjectName(QStringLiteral("K_GrupAraF"));
    IlAktarAyrac = ToolBar1->addSeparator();
    IlAktar = new QAction(U("İl Aktar"), this);
    IlAktar->setObjectName(QStringLiteral("IlAktar"));
    IlAktar->setToolTip(U("Varsayılan İlleri Aktar"));
    ToolBar1->addAction(IlAktar);
    connect(IlAktar, &QAction::triggered, this, &TK_GrupAraF::IlAktarClick);
}

void TK_GrupAraF::IlAktarClick() {
    if (!IlAktar->isEnabled() || !IlAktar->isVisible() || !D_Genel || !ZtGenel1) return;
    if (ZtGenel1->MesajYESNO(ZtGenel1->_(U("Varsayılan iller ve ilçeler aktarılacaktır emin misiniz?"))) != mrYes)
        return;
    TZtAdQuery& ulke = D_Genel->Grup_Ds;
    if (!ulke.active() || ulke.isEmpty()) return;
    const QString ad = ulke.fieldByName(QStringLiteral("GRUP_ADI")).asString();
    ZtGenel1->FFormFiltreBasla(this, nullptr);
    // Pairs FFormFiltreBasla with FFormFiltreBitir on every way out of this method, including an
    // exception from the import.
    struct Bitir {
        QWidget* f;
        ~Bitir() {
            if (ZtGenel1) ZtGenel1->FFormFiltreBitir(f, nullptr);
        }
    } bitir{this};
    int n = 0;
    D_Genel->IlleriAktar(ad, [&n] {
        // Pending events are handled on calls 100, 200, 300 and so on, which lets the window
        // repaint during a long import without paying for it on each call.
        if (++n % 100 == 0) QCoreApplication::processEvents();
    });
    TZtAdQuery& sehir = D_Genel->GrupAra_Ds;
    sehir.close();
    sehir.open();
    KayitSayisiClick();
}

void TK_GrupAraF::Hazirla() {
    const TGrupKaynagi* satir = kaynakSatiri();
    if (!satir) return;
    if (satir->Ad == QLatin1String("D_Genel.Grup_S")) {
        IlAktarGizle(*this);
        yenidenAc(QStringLiteral("SELECT * FROM GRUP"));
        Label2->setText(U("Ülke Kodu"));
        ulkeKoduButonu();
        return;
    }
    if (satir->Ad == QLatin1String("D_Genel.GrupAra_S")) {
        IlAktarGizle(*this);
        if (Baslik() != U("Şehir Kayıtları") || !D_Genel) return;
        TZtAdQuery& ulke = D_Genel->Grup_Ds;
        // Without an open, non-empty country dataset both parameters receive a null string and tr
        // below stays false, so the import action remains hidden.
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
        // The code is compared trimmed and in lower case, so a stored " TR " also shows the
        // import.
        const bool tr = var && ulke.fieldByName(QStringLiteral("ACIKLAMA")).asString().trimmed().toLower() ==
                                   QLatin1String("tr");
        IlAktar->setVisible(tr);
        IlAktar->setEnabled(tr);
        return;
    }
    IlAktarGizle(*this);
    yenidenAc(QStringLiteral("SELECT * FROM ") + satir->Tablo);
}
