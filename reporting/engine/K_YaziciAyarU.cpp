/*
 * Edits the printer and copy count of each document kind and two options against a settings store.
 * The constructor makes one row of controls per entry of Satirlar, and loading, saving and
 * resetting walk the table and the two control lists by the same index. DegerleriGoster reads the
 * store into the controls and AyarlariKaydetClick writes them back. On closing, the mail option
 * goes from the store to the report component.
 */
#include "reporting/engine/K_YaziciAyarU.h"

#include "core/general/ZtGenel.h"
#include "core/util/ZtStorage.h"
#include "platform/print/Printers.h"
#include "reporting/engine/DizaynAnaU.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
QString yaziciAnahtari(int n) { return QStringLiteral("PrinterStr%1").arg(n); }
QString kopyaAnahtari(int n) { return QStringLiteral("Kopya%1").arg(n); }
const QString pop3Anahtari = QStringLiteral("EMAIL_SUNUCU_SISTEMI");
const QString ftStokAnahtari = QStringLiteral("FT_STOK");

// "True" in any letter case and "1" count as set, blanks around them ignored. Anything else, an
// empty value included, is false.
bool mantiksal(const QVariant& v) {
    const QString s = v.toString().trimmed();
    return s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || s == QLatin1String("1");
}
QString mantiksalMetin(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }
} // namespace

const QList<TK_YaziciAyarF::Satir>& TK_YaziciAyarF::Satirlar() {
    // No is part of the stored keys, not the position: the eighth row has No 11 and uses
    // PrinterStr11 and Kopya11. Changing a number detaches the row from its saved values, while
    // moving a row only changes the order on screen.
    static const QList<Satir> l = {
        {"Fatura : ", 1, true},
        {"İrsaliye : ", 2, true},
        {"Teklif : ", 3, true},
        {"Sipariş : ", 4, true},
        {"Tesellüm Fişi : ", 5, true},
        {"Toplu Taşıma İrsaliyesi : ", 6, true},
        {"Servis Fişi : ", 7, true},
        {"Döviz Bürosu (Alış-Satış Fişi) : ", 11, true},
        {"Seri Senet Basımı : ", 12, true},
        {"Makbuz Basımı : ", 13, true},
        {"Taksit Makbuz : ", 18, true},
        {"Taksit Hareket Raporu : ", 19, true},
        {"Diğerleri : ", 10, false},
    };
    return l;
}

TK_YaziciAyarF::TK_YaziciAyarF(QWidget* owner, TZtStorage& Ayar, rapor::TZtRapor* Rapor)
    : TZtFormBaseF(owner), FAyar(Ayar), FRapor(Rapor) {
    setObjectName(QStringLiteral("K_YaziciAyarF"));
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = new TZTFormHeader(this);
    ZTFormHeader1->setObjectName(QStringLiteral("ZTFormHeader1"));
    ZTFormHeader1->SetTitle(T("Yazıcı ve Rapor Ayarları"));
    ana->addWidget(ZTFormHeader1);
    auto* grup = new QGroupBox(T("Seçilen Yazıcılar ve Kopya Sayısı"), this);
    grup->setObjectName(QStringLiteral("GroupBox1"));
    auto* izgara = new QGridLayout(grup);
    izgara->addWidget(new QLabel(T("Yazıcı"), grup), 0, 1);
    izgara->addWidget(new QLabel(T("Kopya Sayısı"), grup), 0, 2);
    const QStringList yazicilar = platform::printers::Names();
    int r = 1;
    for (const Satir& s : Satirlar()) {
        auto* etiket = new QLabel(T(s.Baslik), grup);
        izgara->addWidget(etiket, r, 0);
        auto* c = new QComboBox(grup);
        c->setObjectName(QStringLiteral("ComboPrinter%1").arg(s.No));
        c->addItems(yazicilar);
        etiket->setBuddy(c);
        izgara->addWidget(c, r, 1);
        Yazicilar << c;
        QSpinBox* k = nullptr;
        if (s.Kopya) {
            k = new QSpinBox(grup);
            k->setObjectName(QStringLiteral("SpinKopya%1").arg(s.No));
            k->setRange(1, 9);
            k->setValue(1);
            izgara->addWidget(k, r, 2);
        }
        // A row without a copy count still appends a null, which keeps Kopyalar in step with
        // Satirlar; users of the list must test for it.
        Kopyalar << k;
        ++r;
    }
    ana->addWidget(grup);
    CheckPOP3 = new QCheckBox(T("Rapor mail gönderimlerinde POP3 sistemi kullan"), this);
    CheckPOP3->setObjectName(QStringLiteral("CheckPOP3"));
    CheckFTStok = new QCheckBox(T("Fatura, Sipariş, İrsaliye ve Teklif yazdırırken aktif stok bilgilerini çek"), this);
    CheckFTStok->setObjectName(QStringLiteral("CheckFTStok"));
    ana->addWidget(CheckPOP3);
    ana->addWidget(CheckFTStok);
    auto* alt = new QHBoxLayout;
    BtnKaydet = new QPushButton(T("Ayarları Kaydet"), this);
    BtnKaydet->setObjectName(QStringLiteral("BtnKaydet"));
    BtnIptal = new QPushButton(T("Değişiklikleri İptal Et"), this);
    BtnIptal->setObjectName(QStringLiteral("BtnIptal"));
    BtnSifirla = new QPushButton(T("Ayarları Sıfırla"), this);
    BtnSifirla->setObjectName(QStringLiteral("BtnSifirla"));
    for (QPushButton* b : {BtnKaydet, BtnIptal, BtnSifirla}) {
        b->setAutoDefault(false);
        alt->addWidget(b);
    }
    ana->addLayout(alt);
    connect(BtnKaydet, &QPushButton::clicked, this, [this] { AyarlariKaydetClick(); });
    connect(BtnIptal, &QPushButton::clicked, this, [this] { DegisiklikleriIptalClick(); });
    connect(BtnSifirla, &QPushButton::clicked, this, [this] { AyarlariSifirlaClick(); });
    Kapat = new QAction(T("Kapat"), this);
    Kapat->setObjectName(QStringLiteral("Kapat"));
    Kapat->setShortcut(Qt::Key_Escape);
    addAction(Kapat);
    connect(Kapat, &QAction::triggered, this, [this] { reject(); });
    FormRenkAyarla(this);
}

void TK_YaziciAyarF::DegerleriGoster() {
    for (qsizetype i = 0; i < Satirlar().size(); ++i) {
        const int n = Satirlar()[i].No;
        const QString ad = FAyar.StoredValue1(yaziciAnahtari(n)).toString();
        // An empty name, or one not in the list of printers, gives index -1 and shows no printer.
        // MatchFixedString compares whole names without regard to case.
        Yazicilar[i]->setCurrentIndex(ad.isEmpty() ? -1 : Yazicilar[i]->findText(ad, Qt::MatchFixedString));
        // The spin box clamps to its range of 1 to 9: a value that is no number reads as 0 and
        // shows as 1, and 12 shows as 9.
        if (Kopyalar[i]) Kopyalar[i]->setValue(FAyar.StoredValue1(kopyaAnahtari(n)).toInt());
    }
    CheckPOP3->setChecked(mantiksal(FAyar.StoredValue1(pop3Anahtari)));
    CheckFTStok->setChecked(mantiksal(FAyar.StoredValue1(ftStokAnahtari)));
}

void TK_YaziciAyarF::AyarlariKaydetClick() {
    for (qsizetype i = 0; i < Satirlar().size(); ++i) {
        const int n = Satirlar()[i].No;
        // No selection is stored as an empty name, which DegerleriGoster turns back into no
        // selection.
        FAyar.SetStoredValue(yaziciAnahtari(n), Yazicilar[i]->currentIndex() < 0 ? QString() : Yazicilar[i]->currentText());
        if (Kopyalar[i]) FAyar.SetStoredValue(kopyaAnahtari(n), QString::number(Kopyalar[i]->value()));
    }
    FAyar.SetStoredValue(pop3Anahtari, mantiksalMetin(CheckPOP3->isChecked()));
    FAyar.SetStoredValue(ftStokAnahtari, mantiksalMetin(CheckFTStok->isChecked()));
    FAyar.SaveValues();
}

void TK_YaziciAyarF::DegisiklikleriIptalClick() {
    // The store must be restored first, since the fields are refilled from it.
    FAyar.RestoreValues();
    DegerleriGoster();
}

// Clears the controls and saves them at once: no printer, one copy, both options off.
void TK_YaziciAyarF::AyarlariSifirlaClick() {
    for (qsizetype i = 0; i < Satirlar().size(); ++i) {
        Yazicilar[i]->setCurrentIndex(-1);
        if (Kopyalar[i]) Kopyalar[i]->setValue(1);
    }
    CheckPOP3->setChecked(false);
    CheckFTStok->setChecked(false);
    AyarlariKaydetClick();
}

void TK_YaziciAyarF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (!AnaBaslik.isEmpty()) setWindowTitle(AnaBaslik);
    // Runs on each show, so edits left unsaved when the dialog was closed are replaced by the
    // stored values.
    DegerleriGoster();
}

// every way out (Esc, the caption's close) ends here
void TK_YaziciAyarF::done(int r) {
    // The value is taken from the store, not from CheckPOP3, so a tick that was not saved has no
    // effect on the report. It is set before the base class ends the dialog, so it is in place
    // when the caller goes on.
    if (FRapor) FRapor->SunucuSistemi = SunucuSistemiAyari(FAyar);
    TZtFormBaseF::done(r);
}

// Static, so the setting can be read without building the dialog.
bool TK_YaziciAyarF::SunucuSistemiAyari(const TZtStorage& Ayar) { return mantiksal(Ayar.StoredValue1(pop3Anahtari)); }
