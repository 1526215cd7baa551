/*
 * Builds the filter controls of a report's tab, fills two of its combos and turns what was typed
 * or picked into conditions on alias S. Kur comes first, because Doldur and Kosullar use the
 * pointers it sets. The flags chosen before Kur have to stay as they are afterwards: Kosullar
 * tests them again to know which controls exist and which combo item stands for no choice. The
 * free functions at the end build rows and widgets of the same style without touching that state.
 */
#include "stock/forms/StokRaporFiltre.h"

#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "reporting/frame/ListeFormu.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/Doviz.h"
#include "stock/D_StokU.h"
#include "stock/forms/StokCombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Falls back to the untranslated text while ZtGenel1 is null. The literals are read as UTF-8,
// which keeps the Turkish letters intact.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
// A panel holding one labelled combo, as one row of the tab.
QWidget* panel(QWidget* Sekme, const char* Ad, const char* Etiket, QComboBox* Combo) {
    auto* p = new QWidget(Sekme);
    p->setObjectName(QLatin1String(Ad));
    auto* l = new QHBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(T(Etiket), p));
    // Moves the combo from the tab into the panel, so hiding the panel hides label and combo
    // together.
    Combo->setParent(p);
    l->addWidget(Combo, 1);
    // The row label stays empty because the panel brings its own.
    TListeFormF::Satir(Sekme, "", p);
    return p;
}
} // namespace

void TStokRaporFiltresi::Kur(TListeFormF& F, QWidget* S, QWidget* DepoSekme) {
    EditBLSTKODU1 = F.SayiEdit(S, "EditBLSTKODU1");
    EditBLSTKODU2 = F.SayiEdit(S, "EditBLSTKODU2");
    TListeFormF::Satir(S, "Bil.St.Kodu", EditBLSTKODU1, EditBLSTKODU2);
    EditSTOKKODU = F.MetinEdit(S, "EditSTOKKODU");
    EditSTOKKODU->setMaxLength(30);
    TListeFormF::Satir(S, "Stok Kodu", EditSTOKKODU);
    ComboGRUBU = F.ComboYap(S, GrupAdi);
    TListeFormF::Satir(S, "Grup Adı", ComboGRUBU);
    ComboALTGRUP = F.ComboYap(S, "ComboALTGRUP");
    TListeFormF::Satir(S, "Alt Grubu", ComboALTGRUP);
    F.AltGrupBagla(ComboGRUBU, ComboALTGRUP, true);
    // Holds the addresses of the member pointers, so the loop can store the new edit in its member
    // and also tell by address which member a row is about.
    const struct {
        QLineEdit** e;
        const char* ad;
        const char* etiket;
        int uzunluk;
    } editler[] = {{&EditOZELKODU, "EditOZELKODU", "Özel Kodu", 15}, {&EditCINSI, "EditCINSI", "Stok Adı", 50},
                   {&EditBIRIMI, "EditBIRIMI", "Birimi", 15},      {&EditURETICI, "EditURETICI", "Üretc.Firm.", 15},
                   {&EditMARKA, "EditMARKA", "Markası", 30},        {&EditMODEL, "EditMODEL", "Modeli", 30}};
    for (const auto& e : editler) {
        // A skipped edit stays null, which is why Kosullar asks the same flag before it reads
        // these three.
        if (!UreticiMarkaModel && (e.e == &EditURETICI || e.e == &EditMARKA || e.e == &EditMODEL)) continue;
        *e.e = F.MetinEdit(S, e.ad);
        (*e.e)->setMaxLength(e.uzunluk);
        TListeFormF::Satir(S, e.etiket, *e.e);
    }
    ComboDOVIZ = F.ComboYap(S, "ComboDOVIZ");
    if (VarsayilanDoviz) {
        ComboDOVIZ->setEditable(false);
        // Off the form's combo list, so work the form does over that list passes this combo by.
        F.Combolar.removeAll(ComboDOVIZ);
    }
    PanelDVZ = panel(S, "PanelDVZ", "Vars.Döviz", ComboDOVIZ);
    F.DovizKontrolleri << PanelDVZ;
    ComboDEPO = F.ComboYap(S, "ComboDEPO");
    PanelDEPO = panel(DepoSekme ? DepoSekme : S, "PanelDEPO", "Vars.Depo", ComboDEPO);
}

void TStokRaporFiltresi::Doldur() {
    if (DovizKullan()) ComboDovizAktarBos(*ComboDOVIZ);
    // The rename comes after the fill and needs an item to rename. Index 0 is also the one
    // Kosullar leaves out.
    if (VarsayilanDoviz && ComboDOVIZ->count() > 0) ComboDOVIZ->setItemText(0, T("Varsayılan"));
    const bool depo = liste::AyarMetni("DEPOKUL") == QLatin1String("1");
    PanelDEPO->setVisible(depo);
    // Without D_Stok the combo stays unfilled, and its empty text adds no condition in Kosullar.
    if (depo && D_Stok) DepoComboYukle(*ComboDEPO);
}

void TStokRaporFiltresi::Kosullar(liste::TKosullar& K) const {
    K.KodAraligi(QStringLiteral("S.BLSTKODU"), EditBLSTKODU1->text(), EditBLSTKODU2->text());
    K.Esit(QStringLiteral("S.STOKKODU"), EditSTOKKODU->text());
    K.Combo(QStringLiteral("S.GRUP_ADI"), ComboGRUBU->currentText());
    K.Combo(QStringLiteral("S.ALTGRUP"), ComboALTGRUP->currentText());
    K.BaslarIle(QStringLiteral("S.OZEL_KODU"), EditOZELKODU->text());
    K.Icerir(QStringLiteral("S.CINSI"), EditCINSI->text());
    K.BaslarIle(QStringLiteral("S.BIRIMI"), EditBIRIMI->text());
    // Reading these edits with the flag off would dereference null.
    if (UreticiMarkaModel) {
        K.Esit(QStringLiteral("S.URETICI_FRM"), EditURETICI->text());
        K.Esit(QStringLiteral("S.MARKA"), EditMARKA->text());
        K.Esit(QStringLiteral("S.MODEL"), EditMODEL->text());
    }
    // With VarsayilanDoviz set, both index 0 and the -1 of an empty combo fail the test, so the
    // word "Varsayılan" is not compared with S.DVZBRM. Index 1 passes its text on.
    if (!VarsayilanDoviz || ComboDOVIZ->currentIndex() > 0) K.Combo(QStringLiteral("S.DVZBRM"), ComboDOVIZ->currentText());
    // the warehouse "begins with" the chosen name; " " is no choice
    if (DepoKosulu && !ComboDEPO->currentText().trimmed().isEmpty()) K.BaslarIle(QStringLiteral("S.DEPOADI"), ComboDEPO->currentText());
}

// Hands back two widgets: the check box as the result and its group through Grup.
QCheckBox* AyirmaKutusu(QWidget* Sekme, QWidget*& Grup) {
    auto* g = new QGroupBox(Sekme);
    g->setObjectName(QStringLiteral("GroupDVZ"));
    // Constructed on g, the layout installs itself there, and g->layout() finds it below.
    new QVBoxLayout(g);
    auto* k = new QCheckBox(T("KPB ve Döviz hareketleri toplamlarını ayır"), g);
    k->setObjectName(QStringLiteral("CheckKPBDVZ"));
    g->layout()->addWidget(k);
    TListeFormF::Satir(Sekme, "", g);
    Grup = g;
    return k;
}

QWidget* AramaliEdit(QWidget* Sekme, QLineEdit* Edit, const char* Buton, const char* Ipucu, std::function<void()> Ara) {
    auto* p = new QWidget(Sekme);
    auto* l = new QHBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    Edit->setParent(p);
    l->addWidget(Edit, 1);
    auto* b = new QToolButton(p);
    b->setObjectName(QLatin1String(Buton));
    b->setText(QStringLiteral("..."));
    b->setToolTip(T(Ipucu));
    // A click on the button leaves the keyboard focus where it was, and Tab passes the button by.
    b->setFocusPolicy(Qt::NoFocus);
    // The handler owns Ara by move. With p as context object the connection ends when p is
    // destroyed.
    QObject::connect(b, &QToolButton::clicked, p, [Ara = std::move(Ara)] {
        platform::runAtBoundary([&] {
            Ara();
            return true;
        });
    });
    l->addWidget(b);
    return p;
}

// The choice is known by its position: 0 to 3 are the four purchase prices, 4 the last purchase
// price, 8 the dearest of the year. A new entry in the middle would shift the numbers after it.
TRadyoGrubu* FiyatRadyosu(TListeFormF& F, QWidget* S) {
    return F.Radyo(S, "RadioGroupHESAP", " Envanter Ürün Fiyatı ",
                   {T("Stok Alış Fiyatı -1"), T("Stok Alış Fiyatı -2"), T("Stok Alış Fiyatı -3"), T("Stok Alış Fiyatı -4"),
                    T("En son alış fiyatı"), T("Yıllık ortalama alış fiyatı"), T("Yıllık ortlm ağır.alış fiyat"),
                    T("Yıllık en ucuz alış fiyatı"), T("Yıllık en pahalı alış fiyatı")},
                   0);
}
