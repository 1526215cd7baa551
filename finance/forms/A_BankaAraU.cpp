#include "finance/forms/A_BankaAraU.h"

#include "core/general/ZtFormStorage.h"
#include "core/general/ZtGenel.h"
#include "finance/D_Banka.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeFormu.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/filter/ZtFiltre.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace finansform;
using finans::T;

double SecilenBankaKodu = 0;
QString SecilenBankaAdi;

namespace {
void paylasilanDugme() {
    if (liste::secimler().BitBtnControl) liste::secimler().BitBtnControl();
}
} // namespace

TA_BankaAraF::TA_BankaAraF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("A_BankaAraF"));
    resize(560, 420);
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T("Banka Arama"));
    ana->addWidget(ZTFormHeader1);
    Edit2 = adli(new QLineEdit(this), "Edit2");
    Edit2->setToolTip(T("Arama Bilgisi"));
    ana->addWidget(Edit2);
    auto* secim = adli(new QGroupBox(this), "GroupBox1");
    auto* sl = new QHBoxLayout(secim);
    RadioButton1 = adli(new QRadioButton(T("Banka Adı"), secim), "RadioButton1");
    RadioButton2 = adli(new QRadioButton(T("Şubesi"), secim), "RadioButton2");
    RadioButton3 = adli(new QRadioButton(T("Hesap No"), secim), "RadioButton3");
    RadioButton4 = adli(new QRadioButton(T("Hesap Türü"), secim), "RadioButton4");
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) sl->addWidget(r);
    RadioButton1->setChecked(true);
    ana->addWidget(secim);
    auto* liste = new QGroupBox(T("Kayıt Listesi"), this);
    auto* ll = new QVBoxLayout(liste);
    ZTRXDBGrid1 = adli(new TZTRXDBGrid(liste), "ZTRXDBGrid1");
    ZTRXDBGrid1->SetReadOnly(true);
    ZTRXDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ZTRXDBGrid1->SetDataSource(&D_Banka->Banka_Ara_S);
    ZTRXDBGrid1->SetColumns({{QStringLiteral("BANKA_ADI"), T("Banka Adı")},
                             {QStringLiteral("SUBESI"), T("Şubesi")},
                             {QStringLiteral("HESAP_NO"), T("Hesap No")},
                             {QStringLiteral("HESAP_TURU"), T("Hesap Türü")}});
    ll->addWidget(ZTRXDBGrid1);
    ana->addWidget(liste, 1);
    {
        const AramaCubugu c =
            aramaCubugu(this, ana, ZTRXDBGrid1, []() -> db::DataSet* { return &D_Banka->Banka_Ara_Ds; },
                        [this] { Filtrele(); }, [this] { Tamam(); }, [this] { Vazgec(); });
        ZtWinButtonKayitSayisi = c.KayitSayisi;
        StatusPanel1 = c.Durum;
        BtnFiltrele = c.Filtrele;
        BtnTamam = c.Tamam;
        BtnVazgec = c.Vazgec;
    }
    eylem(this, "DataSetPrior1", "Önceki", QKeySequence(Qt::Key_Up), [] {
        if (D_Banka->Banka_Ara_Ds.active()) D_Banka->Banka_Ara_Ds.prior();
    });
    eylem(this, "DataSetNext1", "Sonraki", QKeySequence(Qt::Key_Down), [] {
        if (D_Banka->Banka_Ara_Ds.active()) D_Banka->Banka_Ara_Ds.next();
    });
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    JvFormStorage1 = adli(new TZtFormStorage(this), "JvFormStorage1");
    for (const char* r : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"})
        JvFormStorage1->StoredProps << QString::fromLatin1(r) + QStringLiteral(".checked");
}

TA_BankaAraF::~TA_BankaAraF() { ZTRXDBGrid1->SetDataSource(nullptr); }

void TA_BankaAraF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    baslikAl(this);
    D_Banka->Banka_Ara_Ds.close();
    SecilenBankaKodu = 0;
    SecilenBankaAdi.clear();
    Edit2->clear();
    paylasilanDugme();
    Edit2->setFocus();
    // the first activation lists every account
    if (FormIlk) {
        FormIlk = false;
        platform::runAtBoundary([this] {
            Filtrele();
            return true;
        });
    }
}

QString TA_BankaAraF::AramaKolonu() const {
    if (RadioButton2->isChecked()) return QStringLiteral("SUBESI");
    if (RadioButton3->isChecked()) return QStringLiteral("HESAP_NO");
    if (RadioButton4->isChecked()) return QStringLiteral("HESAP_TURU");
    return QStringLiteral("BANKA_ADI");
}

void TA_BankaAraF::Filtrele() {
    onekAra(D_Banka->Banka_Ara_Ds, Edit2,
            {QStringLiteral("SELECT BANKA_ADI,SUBESI,HESAP_NO,HESAP_TURU,BLBKKODU FROM BANKA"),
             QStringLiteral("WHERE BLBKKODU >0")},
            AramaKolonu());
}

void TA_BankaAraF::Tamam() {
    TZtAdQuery& d = D_Banka->Banka_Ara_Ds;
    if (d.active() && !d.isEmpty()) {
        SecilenBankaKodu = finans::Kod(d, "BLBKKODU");
        SecilenBankaAdi = finans::Metin(d, "BANKA_ADI");
    }
    accept();
}

void TA_BankaAraF::Vazgec() {
    SecilenBankaKodu = 0;
    SecilenBankaAdi.clear();
    reject();
}

void TA_BankaAraF::done(int r) {
    if (gosterildi_) {
        gosterildi_ = false;
        paylasilanDugme();
        D_Banka->Banka_Ara_Ds.close();
    }
    TZtFormBaseF::done(r);
}
