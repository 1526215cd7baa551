#include "service/servis/forms/A_SerIsAraU.h"

#include "core/general/ZtFormStorage.h"
#include "core/general/ZtGenel.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "service/servis/D_ServisU.h"
#include "service/servis/forms/ServisSecimleri.h"
#include "service/servis/forms/ServisTanimKart.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace finansform;
using finans::T;

namespace {
TZtAdQuery& q() { return D_Servis->Servisis_Ds; }
} // namespace

TA_SerIsAraF::TA_SerIsAraF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("A_SerIsAraF"));
    resize(580, 440);
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T("İşçilik Arama"));
    ana->addWidget(ZTFormHeader1);
    Edit1 = adli(new QLineEdit(this), "Edit1");
    Edit1->setToolTip(T("Arama Bilgisi"));
    ana->addWidget(Edit1);
    auto* secim = adli(new QGroupBox(this), "GroupBox1");
    auto* sl = new QHBoxLayout(secim);
    RadioButton1 = adli(new QRadioButton(T("İşçilik Adı"), secim), "RadioButton1");
    RadioButton2 = adli(new QRadioButton(T("Açıklama"), secim), "RadioButton2");
    sl->addWidget(RadioButton1);
    sl->addWidget(RadioButton2);
    RadioButton1->setChecked(true);
    BtnKayit = adli(new QPushButton(T("Kayıt"), secim), "BtnKayit");
    BtnKayit->setAutoDefault(false);
    sl->addStretch(1);
    sl->addWidget(BtnKayit);
    ana->addWidget(secim);
    ZTRXDBGrid1 = adli(new TZTRXDBGrid(this), "ZTRXDBGrid1");
    ZTRXDBGrid1->SetReadOnly(true);
    ZTRXDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ZTRXDBGrid1->SetDataSource(&D_Servis->Servisis_S);
    ZTRXDBGrid1->SetColumns({{QStringLiteral("ADI"), T("İşçilik Adı")},
                             {QStringLiteral("FIYATI"), T("Fiyatı")},
                             {QStringLiteral("ACIKLAMA"), T("Açıklama")}});
    ana->addWidget(ZTRXDBGrid1, 1);
    {
        const AramaCubugu c = aramaCubugu(this, ana, ZTRXDBGrid1, [] { return static_cast<db::DataSet*>(&q()); },
                                          [this] { Filtrele(); }, [this] { Tamam(); }, [this] { Vazgec(); });
        ZtWinButtonKayitSayisi = c.KayitSayisi;
        StatusPanel1 = c.Durum;
        BtnFiltrele = c.Filtrele;
        BtnTamam = c.Tamam;
        BtnVazgec = c.Vazgec;
    }
    // the count of the table's rows under the list's conditions
    QObject::disconnect(ZtWinButtonKayitSayisi, &QPushButton::clicked, nullptr, nullptr);
    connect(ZtWinButtonKayitSayisi, &QPushButton::clicked, this, sinirda([this] {
                if (ZtGenel1 && q().active())
                    StatusPanel1->setText(QString::number(
                        ZtGenel1->KayitSayisiAl1(q(), QStringLiteral("SERVISIS"), QStringLiteral("BLISKODU"))));
            }));
    connect(BtnKayit, &QPushButton::clicked, this, sinirda([this] { Kayit(); }));
    eylem(this, "DataSetPrior1", "Önceki", QKeySequence(Qt::Key_Up), [] {
        if (q().active()) q().prior();
    });
    eylem(this, "DataSetNext1", "Sonraki", QKeySequence(Qt::Key_Down), [] {
        if (q().active()) q().next();
    });
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    JvFormStorage1 = adli(new TZtFormStorage(this), "JvFormStorage1");
    JvFormStorage1->StoredProps << QStringLiteral("RadioButton1.checked") << QStringLiteral("RadioButton2.checked");
}

TA_SerIsAraF::~TA_SerIsAraF() { ZTRXDBGrid1->SetDataSource(nullptr); }

void TA_SerIsAraF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    baslikAl(this);
    Edit1->clear();
    SerIsAraSonuc = -1;
    repaint();
    platform::runAtBoundary([this] {
        Filtrele();
        return true;
    });
    SerIsAraSonuc = -1;
    Edit1->setFocus();
}

QString TA_SerIsAraF::AramaKolonu() const {
    return RadioButton2->isChecked() ? QStringLiteral("ACIKLAMA") : QStringLiteral("ADI");
}

void TA_SerIsAraF::Filtrele() {
    servistanim::icerenAra(q(), Edit1, {QStringLiteral("SELECT * FROM SERVISIS"), QStringLiteral("WHERE BLISKODU >0")},
                           AramaKolonu());
}

void TA_SerIsAraF::Tamam() {
    SerIsAraSonuc = -1;
    if (q().active() && !q().isEmpty()) SerIsAraSonuc = q().fieldByName(QStringLiteral("BLISKODU")).asFloat();
    accept();
}

void TA_SerIsAraF::Vazgec() {
    SerIsAraSonuc = -1;
    reject();
}

// the card shows the same dataset: a labour added there is in the list at once
void TA_SerIsAraF::Kayit() {
    anamenu::FormuAc(QStringLiteral("TK_ServisIsF"));
    Edit1->setFocus();
}

void TA_SerIsAraF::done(int r) {
    if (gosterildi_) {
        gosterildi_ = false;
        // the radio choice is kept for the next search
        JvFormStorage1->SaveFormPlacement();
    }
    TZtFormBaseF::done(r);
}
