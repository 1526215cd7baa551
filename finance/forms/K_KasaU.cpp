/*
 * Shows and edits one cash desk, a row of KASA, through controls bound to D_Kasa->Kasa_S. The
 * first show opens the query if needed and registers the card in KasaKarti and KasaKartAcik.
 * kapanabilir undoes this once the record may be closed, and the destructor does so for a card
 * that goes without it.
 */
#include "finance/forms/K_KasaU.h"

#include "finance/D_Kasa.h"
#include "finance/forms/FinansFormOrtak.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QToolBar>
#include <QVBoxLayout>

using namespace finansform;
using finans::T;

TK_KasaF::TK_KasaF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_KasaF"));
    resize(460, 380);
    db::DataSource* s = &D_Kasa->Kasa_S;
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    arac->addAction(Kapat);
    ana->addWidget(arac);
    ZTFormHeader1 = KartBasligi(this, "Kasa Kaydı");
    ana->addWidget(ZTFormHeader1);
    GroupBox1 = adli(new QGroupBox(T(" Kasa Bilgileri "), this), "GroupBox1");
    auto* g = new QFormLayout(GroupBox1);
    // Binds a text box to a field of the shared source; bagla also receives the control's name.
    const auto edit = [this, s](const char* ad, const char* alan) {
        return bagla(new TsDBEdit(GroupBox1), ad, s, alan);
    };
    DBText5 = bagla(new TsDBText(GroupBox1), "DBText5", s, "BLKSKODU");
    DBDateEdit1 = bagla(new TsDBDateEdit(GroupBox1), "DBDateEdit1", s, "KAYIT_TARIHI");
    DBEdit3 = edit("DBEdit3", "KASA_ADI");
    buyukHarf(DBEdit3);
    DBEdit1 = edit("DBEdit1", "YETKILISI");
    DBEdit2 = edit("DBEdit2", "OZEL_KODU");
    DBEdit4 = edit("DBEdit4", "ACIKLAMA1");
    DBEdit5 = edit("DBEdit5", "ACIKLAMA2");
    DBEdit6 = edit("DBEdit6", "ACIKLAMA3");
    g->addRow(T("Bil.Ks.Kodu"), DBText5);
    g->addRow(T("Kayıt Tarihi"), DBDateEdit1);
    g->addRow(T("Kasa Adı"), DBEdit3);
    g->addRow(T("Yetkilisi "), DBEdit1);
    g->addRow(T("Özel Kodu"), DBEdit2);
    g->addRow(T("Açıklama"), DBEdit4);
    g->addRow(QString(), DBEdit5);
    g->addRow(QString(), DBEdit6);
    ana->addWidget(GroupBox1, 1);
    DBNavigator1 = adli(new TZtDBNavigator(this), "DBNavigator1");
    DBNavigator1->SetDataSource(s);
    ana->addWidget(DBNavigator1);

    KartKisayollari(this, D_Kasa->Kasa_Ds, [] { sil(D_Kasa->Kasa_Ds, "Öncelikle Kasa kaydını tamamlayınız..."); });
    tusfiltre::EnterIleGec(this, {DBDateEdit1, DBEdit3, DBEdit1, DBEdit2, DBEdit4, DBEdit5, DBEdit6});
    tusfiltre::KesmeYok({DBEdit2});
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

TK_KasaF::~TK_KasaF() {
    // Only the card that is registered removes itself, so destroying one card does not unregister
    // another.
    if (KasaKarti == this) KasaKarti = nullptr;
    if (gosterildi_) KasaKartAcik = false;
}

void TK_KasaF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    // Later show events, such as a restore, must not move the focus or register the card again.
    if (gosterildi_) return;
    gosterildi_ = true;
    formShow();
}

void TK_KasaF::formShow() {
    baslikAl(this);
    KasaKartAcik = true;
    KasaKarti = this;
    TZtAdQuery& k = D_Kasa->Kasa_Ds;
    // A query that is already open is left as it is, since reopening it would lose the current row
    // and any insert in progress.
    if (!k.active()) finans::Ac(k, QStringLiteral("SELECT * FROM KASA"));
    DBEdit3->setFocus();
}

// Alan is a field name. A name not listed here, KASA_ADI included, leads to the desk name box.
void TK_KasaF::Odakla(const QString& Alan) {
    if (Alan == QLatin1String("KAYIT_TARIHI")) DBDateEdit1->setFocus();
    else if (Alan == QLatin1String("YETKILISI")) DBEdit1->setFocus();
    else DBEdit3->setFocus();
}

bool TK_KasaF::kapanabilir() {
    TZtAdQuery& k = D_Kasa->Kasa_Ds;
    // On refusal nothing has changed yet: the query stays open and the card registered.
    if (!KayitKapanisi(k)) return false;
    k.close();
    KasaKartAcik = false;
    if (KasaKarti == this) KasaKarti = nullptr;
    // With the mark cleared, a later show runs formShow again and reopens the query, and the
    // destructor leaves KasaKartAcik alone.
    gosterildi_ = false;
    return true;
}
