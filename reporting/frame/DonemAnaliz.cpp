/*
 * Adds a period analysis tab to the list form and ties its choices to the base's filter, clear and
 * show steps. AnalizSekmesiKur has to run before any accessor, as they read the controls it makes
 * without a null check. From then on the base calls back: FiltreOnKontrol before a filter run,
 * TemizleEk at the end of each clear.
 */
#include "reporting/frame/DonemAnaliz.h"

#include "core/general/ZtGenel.h"
#include "shell/generaldata/Doviz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTabWidget>

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
} // namespace

void TDonemAnalizF::AnalizSekmesiKur(const char* Baslik,
                                     const QList<std::tuple<const char*, const char*, bool>>& Kolonlar) {
    TabSheetAnaliz = Sekme("TabSheetAnaliz", Baslik);
    RadioANL = Radyo(TabSheetAnaliz, "RadioANL", " Analiz Tipi ",
                     {QStringLiteral("Günlük"), QStringLiteral("Haftalık (ISO 8601 Standardı)"), QStringLiteral("Aylık"),
                      QStringLiteral("3 Aylık"), QStringLiteral("6 Aylık"), QStringLiteral("Yıllık")},
                     2);
    Satir(TabSheetAnaliz, "", RadioANL);
    // IndexDegisti comes from idClicked, so only a user's click reaches the hook; SetItemIndex in
    // TemizleEk does not.
    connect(RadioANL, &TRadyoGrubu::IndexDegisti, this, [this](int) {
        if (liste::secimler().PopupButton) liste::secimler().PopupButton(RadioANL);
    });
    auto* hesap = new QGroupBox(T(" Analiz Hesap Türü "), TabSheetAnaliz);
    hesap->setObjectName(QStringLiteral("GroupBoxHesap"));
    auto* hl = new QHBoxLayout(hesap);
    RadioBKPB = new QRadioButton(T("KPB"), hesap);
    RadioBKPB->setObjectName(QStringLiteral("RadioBKPB"));
    RadioBDVZ = new QRadioButton(T("Döviz"), hesap);
    RadioBDVZ->setObjectName(QStringLiteral("RadioBDVZ"));
    ComboDVZ = new QComboBox(hesap);
    ComboDVZ->setObjectName(QStringLiteral("ComboDVZ"));
    // The form's event filter lets Enter run the filter from here. The combo is not in Combolar,
    // so a clear leaves its currency as it was.
    ComboDVZ->installEventFilter(this);
    CheckKPBDVZ = new QCheckBox(T("KPB ve Döviz toplamlarını ayır"), hesap);
    CheckKPBDVZ->setObjectName(QStringLiteral("CheckKPBDVZ"));
    for (QWidget* w : std::initializer_list<QWidget*>{RadioBKPB, RadioBDVZ, ComboDVZ, CheckKPBDVZ}) hl->addWidget(w);
    Satir(TabSheetAnaliz, "", hesap);
    DovizKontrolleri << hesap;
    connect(RadioBKPB, &QRadioButton::toggled, this, [this] { paraTuru(); });
    connect(RadioBDVZ, &QRadioButton::toggled, this, [this] { paraTuru(); });
    auto* kolon = new QGroupBox(T(" Grafik Kolonları "), TabSheetAnaliz);
    kolon->setObjectName(QStringLiteral("GroupBoxGrafik"));
    auto* kl = new QHBoxLayout(kolon);
    for (const auto& [ad, baslik, acik] : Kolonlar) {
        // Kutu stores acik as the box's default, and the base's clear ticks or unticks it from
        // there.
        QCheckBox* k = Kutu(kolon, ad, baslik, acik);
        kl->addWidget(k);
        GrafikKolonlari << k;
    }
    Satir(TabSheetAnaliz, "", kolon);
}

bool TDonemAnalizF::DovizHesap() const { return DovizKullan() && RadioBDVZ->isChecked(); }

// With no button checked ItemIndex is -1, which becomes 0, the daily kind.
int TDonemAnalizF::AnalizTipi() const { return std::max(0, RadioANL->ItemIndex()); }

QList<bool> TDonemAnalizF::GosterilenKolonlar() const {
    QList<bool> l;
    for (const QCheckBox* k : GrafikKolonlari) l << k->isChecked();
    return l;
}

// Runs before the base closes the list, so returning false keeps the rows already shown.
bool TDonemAnalizF::FiltreOnKontrol() {
    if (!DovizHesap() || !ComboDVZ->currentText().trimmed().isEmpty()) return true;
    if (ZtGenel1) ZtGenel1->MesajBilgi(T("Analiz için Döviz birimini seçiniz..."), 1);
    PageControl1->setCurrentWidget(TabSheetAnaliz);
    return false;
}

void TDonemAnalizF::paraTuru() {
    const bool dvz = RadioBDVZ->isChecked();
    ComboDVZ->setVisible(dvz);
    CheckKPBDVZ->setVisible(!dvz && DovizKullan());
}

void TDonemAnalizF::TemizleEk() {
    RadioANL->SetItemIndex(2);
    RadioBKPB->setChecked(true);
    // Called directly because toggled stays silent when RadioBKPB was already checked.
    paraTuru();
    CheckKPBDVZ->setChecked(DovizKullan() && *AyirmaAyari && liste::AyarMetni(AyirmaAyari) == QLatin1String("1"));
}

void TDonemAnalizF::showEvent(QShowEvent* e) {
    // The base's first show clears the form and so sets the period to monthly; a period loaded by
    // the hook would be lost if this came later.
    TListeFormF::showEvent(e);
    if (!ilkGosterim_) return;
    ilkGosterim_ = false;
    if (liste::secimler().RadioGrYukle) liste::secimler().RadioGrYukle(this, RadioANL);
}

void TDonemAnalizF::done(int r) {
    if (liste::secimler().BitBtnControl) liste::secimler().BitBtnControl();
    TListeFormF::done(r);
}
