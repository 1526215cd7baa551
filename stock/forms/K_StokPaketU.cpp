/*
 * Edits stock packages: the upper group works on the package header, the lower one on its stock
 * lines, both bound to datasets that live in the data module. Showing the form applies the number
 * precisions and reopens the header query; a close goes ahead once KayitKapanisi agrees, and the
 * query is closed with it. A stock chosen in the search dialog arrives through Stok_Ds and is
 * copied into the current line, so the line dataset has to be open before the search starts.
 */
#include "stock/forms/K_StokPaketU.h"

#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/StokFormOrtak.h"

#include "company/SirketForm.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

TK_StokPaketF* K_StokPaketF = nullptr;

using stokform::U;
using namespace stok::detail;

namespace {
TZtAdQuery& paket() { return D_Stok->Paket_Ds; }
TZtAdQuery& satir() { return D_Stok->PaketDt_Ds; }
} // namespace

TK_StokPaketF::TK_StokPaketF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_StokPaketF"));
    K_StokPaketF = this;
    FormKonumAyarla(this);
    db::DataSource* P = &D_Stok->Paket_S;
    db::DataSource* D = &D_Stok->PaketDt_S;
    auto* header = KartBasligi(this, "Paket Tanımları");
    StokBul = stokform::FormEylemi(this, "StokBul", "Stok Kartı Bul (F6)", nullptr, QKeySequence(Qt::Key_F6),
                                   [this] { StokBulClick(); });
    stokform::FormEylemi(this, "Kapat", "Kapat", nullptr, QKeySequence(Qt::Key_Escape), [this] { close(); });
    KartKisayollari(this, paket());

    auto* ust = new QGroupBox(U(" Paket Tanımları "), this);
    ust->setObjectName(QStringLiteral("GroupPaket"));
    auto* ul = new QFormLayout(ust);
    DBEditKODU = stokform::DBEdit(ust, "DBEditKODU", P, "KODU");
    DBEditADI = stokform::DBEdit(ust, "DBEditADI", P, "ADI");
    DBEditBARKODU = stokform::DBEdit(ust, "DBEditBARKODU", P, "BARKODU");
    ul->addRow(U("Paket Kodu"), DBEditKODU);
    ul->addRow(U("Paket Adı"), DBEditADI);
    ul->addRow(U("Barkodu"), DBEditBARKODU);
    auto* nav1 = new TZtDBNavigator(ust);
    nav1->setObjectName(QStringLiteral("DBNavigator1"));
    nav1->SetDataSource(P);
    ul->addRow(nav1);

    auto* alt = new QGroupBox(U(" Stok Tanımları "), this);
    alt->setObjectName(QStringLiteral("GroupStok"));
    auto* al = new QVBoxLayout(alt);
    auto* nav2 = new TZtDBNavigator(alt);
    nav2->setObjectName(QStringLiteral("DBNavigator2"));
    nav2->SetDataSource(D);
    DBGrid1 = SecimGridi(alt, "DBGrid1", D);
    GridKolonlari(*DBGrid1, {{"STOKKODU", "Stok Kodu"}, {"CINSI", "Stok Adı"}, {"MIKTARI", "Miktarı"}, {"FIYATI", "Fiyatı"}});
    al->addWidget(DBGrid1, 1);
    auto* fl = new QFormLayout;
    DBEditSTOKKODU = stokform::DBEdit(alt, "DBEditSTOKKODU", D, "STOKKODU");
    DBEditCINSI = stokform::DBEdit(alt, "DBEditCINSI", D, "CINSI");
    RxDBMIKTARI = stokform::DBCalc(alt, "RxDBMIKTARI", D, "MIKTARI", 0);
    RxDBFIYATI = stokform::DBCalc(alt, "RxDBFIYATI", D, "FIYATI", 1);
    fl->addRow(U("Stok Kodu"), DBEditSTOKKODU);
    fl->addRow(U("Stok Adı"), DBEditCINSI);
    fl->addRow(U("Miktarı"), RxDBMIKTARI);
    fl->addRow(U("Fiyatı"), RxDBFIYATI);
    al->addLayout(fl);
    BtnStokBul = KartDugmesi(alt, "BtnStokBul", "Stok Kartı Bul (F6)");
    connect(BtnStokBul, &QPushButton::clicked, StokBul, &QAction::trigger);
    al->addWidget(BtnStokBul);
    al->addWidget(nav2);

    for (TsDBEdit* e : {DBEditKODU, DBEditBARKODU, DBEditSTOKKODU}) e->installEventFilter(this);
    tusfiltre::EnterIleGec(this, {DBEditKODU, DBEditADI, DBEditBARKODU, DBEditSTOKKODU, DBEditCINSI, RxDBMIKTARI,
                                  RxDBFIYATI});

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(header);
    main->addWidget(ust);
    main->addWidget(alt, 1);
    resize(560, 520);
}

TK_StokPaketF::~TK_StokPaketF() {
    // The global is cleared only while it still points to this instance, so destroying an older
    // form leaves a newer one reachable. The grid goes first, ahead of the child widgets the
    // QWidget base frees later; Qt takes a deleted child off its parent's list, so it is not freed
    // twice.
    if (K_StokPaketF == this) K_StokPaketF = nullptr;
    delete DBGrid1;
}

bool TK_StokPaketF::eventFilter(QObject* o, QEvent* e) {
    // The three code fields share this filter. A key that the helper reports as handled is
    // swallowed by returning true; other events go on to the base class.
    if (e->type() == QEvent::KeyPress && (o == DBEditKODU || o == DBEditBARKODU || o == DBEditSTOKKODU) &&
        stokform::BuyukHarfTusu(static_cast<QWidget*>(o), static_cast<QKeyEvent*>(e)))
        return true;
    return TKartF::eventFilter(o, e);
}

void TK_StokPaketF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    setWindowTitle(AnaPencereBasligi());
    // The formats are applied at each show, so they follow the values the global settings hold at
    // that moment.
    RxDBMIKTARI->SetDisplayFormat(MiktarDisplayFormat);
    RxDBMIKTARI->SetDecimalPlaces(MiktarHassasiyeti);
    RxDBFIYATI->SetDisplayFormat(FiyatDisplayFormat);
    RxDBFIYATI->SetDecimalPlaces(FiyatHassasiyeti);
    paket().close();
    paket().setSql(QStringLiteral("SELECT * FROM STOK_PAKET"));
    paket().open();
    DBEditKODU->setFocus();
}

bool TK_StokPaketF::kapanabilir() {
    // A refusal leaves the form open and the query untouched, so the record can still be finished.
    if (!KayitKapanisi(paket())) return false;
    paket().close();
    return true;
}

void TK_StokPaketF::StokBulClick() {
    if (!satir().active()) {
        stokform::Uyari(U("Paket Tanımlarını kaydediniz..."), "Bilgi");
        return;
    }
    if (!StokAraSec(this)) return;
    // An empty package gets a new line; otherwise the current line is overwritten. With two lines
    // and the cursor on the second, the second takes the picked stock. A line already being
    // entered stays in its state.
    if (!satir().editing()) {
        if (satir().isEmpty()) satir().append();
        else satir().edit();
    }
    // The price offered is the first sale price of the card. The quantity is left alone and the
    // line is not posted here, so the user can still complete it.
    TZtAdQuery& k = D_Stok->Stok_Ds;
    f(satir(), "STOKKODU").setValue(f(k, "STOKKODU").value());
    f(satir(), "CINSI").setValue(f(k, "CINSI").value());
    f(satir(), "FIYATI").setValue(f(k, "FIYAT_SATIS1").value());
}
