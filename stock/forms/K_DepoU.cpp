#include "stock/forms/K_DepoU.h"

#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"
#include "stock/forms/StokFormOrtak.h"

#include "company/SirketForm.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QFormLayout>
#include <QToolBar>
#include <QVBoxLayout>

using stokform::U;
using namespace stok::detail;

namespace {
TZtAdQuery& depo() { return D_Stok->Depo_Ds; }
} // namespace

TK_DepoF::TK_DepoF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_DepoF"));
    FormKonumAyarla(this);
    db::DataSource* D = &D_Stok->Depo_S;
    auto* header = KartBasligi(this, "Depo Kartı");
    DepoHrk = stokform::FormEylemi(this, "DepoHrk", "Dp.Tr.Hrk.", "Depo Transfer Hareketi", QKeySequence(Qt::Key_F5),
                                   [this] { DepoHrkExecute(); });
    DepoHrk->setEnabled(anamenu::Kayitli(QStringLiteral("TK_DepoHrkF")));
    Kapat = stokform::FormEylemi(this, "Kapat", "Kapat", nullptr, QKeySequence(Qt::Key_Escape), [this] { close(); });
    auto* arac = new QToolBar(this);
    arac->setObjectName(QStringLiteral("ToolBar1"));
    arac->addAction(DepoHrk);
    arac->addAction(Kapat);
    KartKisayollari(this, depo());

    auto* fl = new QFormLayout;
    DBTextBLDPKODU = new TsDBText(this);
    DBTextBLDPKODU->setObjectName(QStringLiteral("DBTextBLDPKODU"));
    DBTextBLDPKODU->SetDataSource(D);
    DBTextBLDPKODU->SetDataField(QStringLiteral("BLDPKODU"));
    fl->addRow(U("Bil.Depo Kodu"), DBTextBLDPKODU);
    struct Alan {
        TsDBEdit** e;
        const char *ad, *alan, *baslik;
    } const alanlar[] = {{&DBEdit1, "DBEdit1", "DEPOKODU", "Depo Kodu "},
                         {&DBEdit2, "DBEdit2", "DEPOADI", "Depo Adı  "},
                         {&DBEditYETKILI, "DBEditYETKILI", "YETKILI", "Yetkilisi  "},
                         {&DBEditTEL, "DBEditTEL", "TEL", "Telefonu "},
                         {&DBEditFAX, "DBEditFAX", "FAX", "Fax "},
                         {&DBEditADRES1, "DBEditADRES1", "ADRES1", "Adresi "},
                         {&DBEditADRES2, "DBEditADRES2", "ADRES2", ""}};
    for (const Alan& a : alanlar) {
        *a.e = stokform::DBEdit(this, a.ad, D, a.alan);
        fl->addRow(U(a.baslik), *a.e);
    }
    tusfiltre::KesmeYok({DBEdit1});
    tusfiltre::EnterIleGec(this, {DBEdit1, DBEdit2, DBEditYETKILI, DBEditTEL, DBEditFAX, DBEditADRES1, DBEditADRES2});
    auto* nav = new TZtDBNavigator(this);
    nav->setObjectName(QStringLiteral("DBNavigator1"));
    nav->SetDataSource(D);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(header);
    main->addWidget(arac);
    main->addLayout(fl);
    main->addWidget(nav);
    resize(480, 330);

    stok::formlar().DepoKartOdakla = [this](const QString& Kontrol) {
        if (QWidget* w = findChild<QWidget*>(Kontrol)) w->setFocus();
    };
}

TK_DepoF::~TK_DepoF() {
    stok::formlar().DepoKartOdakla = nullptr;
    DepoKartAcik = false;
}

void TK_DepoF::ac() {
    if (!depo().active()) {
        depo().setSql(QStringLiteral("SELECT * FROM DEPO"));
        depo().open();
    }
    if (!YeniDepoAdi.isEmpty()) {
        depo().append();
        f(depo(), "DEPOADI").setValue(YeniDepoAdi);
    }
}

void TK_DepoF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    setWindowTitle(AnaPencereBasligi());
    DepoKartAcik = true;
    DBEdit1->setFocus();
    ac();
}

void TK_DepoF::DepoHrkExecute() {
    if (depo().active() && depo().editing()) {
        stokform::Uyari(U("Lütfen Depo kaydını tamamlayınız!.."), "Dikkat");
        return;
    }
    YeniDepoTransferi = true;
    anamenu::FormuAc(QStringLiteral("TK_DepoHrkF"));
    if (!depo().active()) ac();
}

bool TK_DepoF::kapanabilir() {
    if (!KayitKapanisi(depo())) return false;
    DepoKartAcik = false;
    depo().close();
    return true;
}
