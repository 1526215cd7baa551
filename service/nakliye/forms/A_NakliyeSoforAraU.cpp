#include "service/nakliye/forms/A_NakliyeSoforAraU.h"

#include "core/general/ZtFormStorage.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/AppException.h"
#include "reporting/frame/ListeFormu.h"
#include "service/nakliye/D_NakliyeU.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/FormAc.h"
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

double SecilenSoforKodu = 0;
QString SecilenSoforAdi, SecilenSoforSoyadi, SecilenSoforPlakasi;

namespace {
void paylasilanDugme() {
    if (liste::secimler().BitBtnControl) liste::secimler().BitBtnControl();
}
void secimiBosalt() {
    NakSoforSecildi = false;
    SecilenSoforKodu = 0;
    SecilenSoforAdi.clear();
    SecilenSoforSoyadi.clear();
    SecilenSoforPlakasi.clear();
}
} // namespace

TA_NakliyeSoforAraF::TA_NakliyeSoforAraF(QWidget* owner) : TZtFormBaseF(owner), Arama_Q(D_Genel->Lumora_DB) {
    setObjectName(QStringLiteral("A_NakliyeSoforAraF"));
    resize(560, 420);
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T("Nakliye Şoför Arama"));
    ana->addWidget(ZTFormHeader1);
    Edit1 = adli(new QLineEdit(this), "Edit1");
    Edit1->setToolTip(T("Arama Bilgisi"));
    ana->addWidget(Edit1);
    auto* secim = adli(new QGroupBox(this), "GroupBox1");
    auto* sl = new QHBoxLayout(secim);
    RadioButton1 = adli(new QRadioButton(T("Adı"), secim), "RadioButton1");
    RadioButton2 = adli(new QRadioButton(T("Soyadı"), secim), "RadioButton2");
    RadioButton3 = adli(new QRadioButton(T("Plaka"), secim), "RadioButton3");
    RadioButton4 = adli(new QRadioButton(T("Ozel Kodu"), secim), "RadioButton4");
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) sl->addWidget(r);
    RadioButton1->setChecked(true);
    ana->addWidget(secim);
    auto* liste = new QGroupBox(T("Kayıt Listesi"), this);
    auto* ll = new QVBoxLayout(liste);
    ZTRXDBGrid1 = adli(new TZTRXDBGrid(liste), "ZTRXDBGrid1");
    ZTRXDBGrid1->SetReadOnly(true);
    ZTRXDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ZTRXDBGrid1->SetDataSource(&Arama_S);
    ZTRXDBGrid1->SetColumns({{QStringLiteral("ADI"), T("Adı")},
                             {QStringLiteral("SOYADI"), T("Soyadı")},
                             {QStringLiteral("PLAKA"), T("Plaka")},
                             {QStringLiteral("OZEL_KODU"), T("Ozel Kodu")}});
    ll->addWidget(ZTRXDBGrid1);
    ana->addWidget(liste, 1);
    {
        const AramaCubugu c = aramaCubugu(this, ana, ZTRXDBGrid1, [this]() -> db::DataSet* { return &Arama_Q; },
                                          [this] { Filtrele(); }, [this] { Tamam(); }, [this] { Vazgec(); });
        ZtWinButtonKayitSayisi = c.KayitSayisi;
        StatusPanel1 = c.Durum;
        BtnFiltrele = c.Filtrele;
        BtnTamam = c.Tamam;
        BtnVazgec = c.Vazgec;
    }
    eylem(this, "DataSetPrior1", "Önceki", QKeySequence(Qt::Key_Up), [this] {
        if (Arama_Q.active()) Arama_Q.prior();
    });
    eylem(this, "DataSetNext1", "Sonraki", QKeySequence(Qt::Key_Down), [this] {
        if (Arama_Q.active()) Arama_Q.next();
    });
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    JvFormStorage1 = adli(new TZtFormStorage(this), "JvFormStorage1");
    for (const char* r : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"})
        JvFormStorage1->StoredProps << QString::fromLatin1(r) + QStringLiteral(".checked");
}

TA_NakliyeSoforAraF::~TA_NakliyeSoforAraF() { ZTRXDBGrid1->SetDataSource(nullptr); }

void TA_NakliyeSoforAraF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    baslikAl(this);
    Edit1->clear();
    secimiBosalt();
    paylasilanDugme();
    Edit1->setFocus();
    // the first activation lists every driver
    if (FormIlk) {
        FormIlk = false;
        repaint();
        platform::runAtBoundary([this] {
            Filtrele();
            return true;
        });
    }
}

QString TA_NakliyeSoforAraF::AramaKolonu() const {
    if (RadioButton2->isChecked()) return QStringLiteral("SOYADI");
    if (RadioButton3->isChecked()) return QStringLiteral("PLAKA");
    if (RadioButton4->isChecked()) return QStringLiteral("OZEL_KODU");
    return QStringLiteral("ADI");
}

void TA_NakliyeSoforAraF::Filtrele() {
    onekAra(Arama_Q, Edit1, {QStringLiteral("SELECT * FROM NAK_SOFOR"), QStringLiteral("WHERE BLNK_SFKODU >0")},
            AramaKolonu());
}

void TA_NakliyeSoforAraF::Tamam() {
    secimiBosalt();
    if (Arama_Q.active() && !Arama_Q.isEmpty() && finans::Kod(Arama_Q, "BLNK_SFKODU") > 0) {
        NakSoforSecildi = true;
        SecilenSoforKodu = finans::Kod(Arama_Q, "BLNK_SFKODU");
        SecilenSoforAdi = finans::Metin(Arama_Q, "ADI");
        SecilenSoforSoyadi = finans::Metin(Arama_Q, "SOYADI");
        SecilenSoforPlakasi = finans::Metin(Arama_Q, "PLAKA");
    }
    accept();
}

void TA_NakliyeSoforAraF::Vazgec() {
    secimiBosalt();
    reject();
}

void TA_NakliyeSoforAraF::done(int r) {
    if (gosterildi_) {
        gosterildi_ = false;
        // the radio choice is kept for the next search
        JvFormStorage1->SaveFormPlacement();
        paylasilanDugme();
    }
    TZtFormBaseF::done(r);
}
