#include "stock/forms/K_DepoHrkU.h"

#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/K_StokU.h"
#include "stock/forms/StokCombo.h"
#include "stock/forms/StokFormOrtak.h"

#include "company/SirketForm.h"
#include "platform/db/Format.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

using stokform::U;
using namespace stok::detail;

namespace {

TZtAdQuery& hr() { return D_Stok->DepoHr_Ds; }
bool duzenleniyor() { return hr().active() && hr().editing(); }

void etkin(db::DataSource& s, bool on) { stokform::KaynakEtkin(s, on); }

} // namespace

TK_DepoHrkF::TK_DepoHrkF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_DepoHrkF"));
    FormKonumAyarla(this);
    db::DataSource* H = &D_Stok->DepoHr_S;
    auto* header = KartBasligi(this, "Yeni Depo Transferi");
    auto eylem = [this](QAction*& a, const char* ad, const char* metin, const char* ipucu, QKeySequence k,
                        const std::function<void()>& f) { a = stokform::FormEylemi(this, ad, metin, ipucu, k, f); };
    eylem(Uygula, "Uygula", "Transferi Uygula", nullptr, QKeySequence(Qt::Key_F8), [] {
        if (D_Stok->DepoHr_S.enabled && duzenleniyor()) hr().post();
    });
    eylem(StokBul, "StokBul", "Stok Bul", "Stok kartını bul", QKeySequence(Qt::Key_F5), [this] { StokBulClick(); });
    eylem(StokKarti, "StokKarti", "Stok Kartı", "Stok kartını aç", {}, [this] { StokKartiClick(); });
    eylem(Yeni, "Yeni", "Yeni", nullptr, QKeySequence(Qt::CTRL | Qt::Key_F2), [] {
        if (D_Stok->DepoHr_S.enabled && hr().active()) hr().append();
    });
    eylem(Sil, "Sil", "Sil", nullptr, QKeySequence(Qt::CTRL | Qt::Key_F3), [] {
        if (D_Stok->DepoHr_S.enabled && hr().active() && !hr().isEmpty()) hr().remove();
    });
    eylem(Iptal, "Iptal", "İptal", nullptr, QKeySequence(Qt::Key_F3), [] {
        if (D_Stok->DepoHr_S.enabled && duzenleniyor()) hr().cancel();
    });
    eylem(Kapat, "Kapat", "Kapat", nullptr, QKeySequence(Qt::Key_Escape), [this] { close(); });
    auto* arac = new QToolBar(this);
    arac->setObjectName(QStringLiteral("ToolBar1"));
    for (QAction* a : {StokBul, StokKarti, Kapat}) arac->addAction(a);

    auto metin = [this, H](TsDBText*& t, const char* ad, const char* alan) {
        t = new TsDBText(this);
        t->setObjectName(QString::fromLatin1(ad));
        t->SetDataSource(H);
        t->SetDataField(QString::fromLatin1(alan));
    };
    metin(DBTextBLDHKODU, "DBTextBLDHKODU", "BLDHKODU");
    metin(DBTextSTKODU, "DBTextSTKODU", "STKODU");
    metin(DBTextSTCINSI, "DBTextSTCINSI", "STCINSI");
    DBDateEdit1 = new TsDBDateEdit(this);
    DBDateEdit1->setObjectName(QStringLiteral("DBDateEdit1"));
    DBDateEdit1->SetDataSource(H);
    DBDateEdit1->SetDataField(QStringLiteral("KAYIT_TARIHI"));
    RxDBMik = stokform::DBCalc(this, "RxDBMik", H, "MIKTARI", 0);
    DBEditOZEL_KODU = stokform::DBEdit(this, "DBEditOZEL_KODU", H, "OZEL_KODU");
    DBEditACIKLAMA = stokform::DBEdit(this, "DBEditACIKLAMA", H, "ACIKLAMA");
    auto combo = [this, H](const char* ad, const char* alan) {
        auto* c = new TsDBComboBox(this);
        c->setObjectName(QString::fromLatin1(ad));
        c->setEditable(false);
        c->SetDataSource(H);
        c->SetDataField(QString::fromLatin1(alan));
        return c;
    };
    DBComboBox1 = combo("DBComboBox1", "DEPOADI_CIKAN");
    DBComboBox2 = combo("DBComboBox2", "DEPOADI_GIREN");
    connect(DBComboBox1, &QComboBox::activated, this, [this] {
        Eylem([this] {
            DBComboBox1->DoExit();
            DBComboBox1Change();
        });
    });
    connect(DBComboBox2, &QComboBox::activated, this, [this] {
        Eylem([this] {
            DBComboBox2->DoExit();
            DBComboBox2Change();
        });
    });
    tusfiltre::SadeceListe(this, {DBComboBox1, DBComboBox2});
    tusfiltre::EnterIleGec(this, {DBDateEdit1, RxDBMik, DBEditOZEL_KODU, DBEditACIKLAMA});

    PanelBilgi = new QWidget(this);
    PanelBilgi->setObjectName(QStringLiteral("PanelBilgi"));
    auto* pl = new QHBoxLayout(PanelBilgi);
    pl->addWidget(new QLabel(U("Stok Miktarı"), PanelBilgi));
    LabelMiktar = new QLabel(QStringLiteral("..."), PanelBilgi);
    LabelMiktar->setObjectName(QStringLiteral("LabelMiktar"));
    pl->addWidget(LabelMiktar);

    auto* fl = new QFormLayout;
    fl->addRow(U("Bil.Hr.Kodu"), DBTextBLDHKODU);
    fl->addRow(U("Stok Kodu"), DBTextSTKODU);
    fl->addRow(U("Stok Adı"), DBTextSTCINSI);
    fl->addRow(U("Ürünün Bulunduğu Depo"), DBComboBox1);
    fl->addRow(QString(), PanelBilgi);
    fl->addRow(U("Transfer Edilecek Depo "), DBComboBox2);
    fl->addRow(U("Miktarı"), RxDBMik);
    fl->addRow(U("Transfer Tarihi"), DBDateEdit1);
    fl->addRow(U("Özel Kodu"), DBEditOZEL_KODU);
    fl->addRow(U("Açıklama"), DBEditACIKLAMA);
    BtnUygula = KartDugmesi(this, "BtnUygula", "Transferi Uygula");
    connect(BtnUygula, &QPushButton::clicked, Uygula, &QAction::trigger);
    auto* nav = new TZtDBNavigator(this);
    nav->setObjectName(QStringLiteral("DBNavigator1"));
    nav->SetDataSource(H);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(header);
    main->addWidget(arac);
    main->addLayout(fl);
    main->addWidget(BtnUygula);
    main->addWidget(nav);
    resize(520, 420);
}

TK_DepoHrkF::~TK_DepoHrkF() {
    kancalar(false);
    DepoHrkFormAcik = false;
    etkin(D_Stok->DepoHr_S, true);
}

void TK_DepoHrkF::kancalar(bool Bagla) {
    stok::Formlar& fm = stok::formlar();
    if (!Bagla) {
        fm.DBComboBox1Change = fm.DBComboBox2Change = nullptr;
        fm.DepoHrOdakla = nullptr;
        fm.DepoHrBilgi = nullptr;
        fm.PanelBilgiGorunur = nullptr;
        return;
    }
    fm.DBComboBox1Change = [this] { DBComboBox1Change(); };
    fm.DBComboBox2Change = [this] { DBComboBox2Change(); };
    fm.DepoHrOdakla = [this](const QString& Kontrol) {
        if (QWidget* w = findChild<QWidget*>(Kontrol)) w->setFocus();
    };
    fm.DepoHrBilgi = [this](const QString& Metin) { LabelMiktar->setText(Metin); };
    fm.PanelBilgiGorunur = [this](bool On) { PanelBilgi->setVisible(On); };
}

void TK_DepoHrkF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    setWindowTitle(AnaPencereBasligi());
    DepoHrkFormAcik = true;
    kancalar(true);
    PanelBilgi->setVisible(true);
    RxDBMik->SetDisplayFormat(MiktarDisplayFormat);
    RxDBMik->SetDecimalPlaces(MiktarHassasiyeti);
    DepoComboYukle(*DBComboBox1);
    DepoComboYukle(*DBComboBox2);
    // a new transfer starts inert until a stock is chosen
    if (YeniDepoTransferi) etkin(D_Stok->DepoHr_S, false);
    if (hr().active()) {
        if (hr().afterScroll) hr().afterScroll(hr());
    } else {
        hr().setSql(QStringLiteral("SELECT * FROM DEPOHR"));
        hr().open();
    }
}

bool TK_DepoHrkF::kapanabilir() {
    if (!KayitKapanisi(hr())) return false;
    DepoHrkFormAcik = false;
    kancalar(false);
    hr().close();
    etkin(D_Stok->DepoHr_S, true);
    return true;
}

void TK_DepoHrkF::DBComboBox1Change() {
    if (!hr().active()) return;
    const QString ad = s(hr(), "DEPOADI_CIKAN");
    if (D_Stok->DepoTAra(QStringLiteral("DEPOADI"), ad)) {
        if (duzenleniyor()) f(hr(), "DEPOKODU_CIKAN").setValue(f(D_Stok->Depo_T, "DEPOKODU").value());
        LabelMiktar->setText(db::formatFloat(MiktarDisplayFormat, f(D_Stok->Depo_T, "MIK_KALAN").asFloat()));
    } else {
        LabelMiktar->setText(QStringLiteral("..."));
    }
}

void TK_DepoHrkF::DBComboBox2Change() {
    if (!hr().active()) return;
    if (D_Stok->DepoTAra(QStringLiteral("DEPOADI"), s(hr(), "DEPOADI_GIREN")) && duzenleniyor())
        f(hr(), "DEPOKODU_GIREN").setValue(f(D_Stok->Depo_T, "DEPOKODU").value());
}

void TK_DepoHrkF::StokBulClick() {
    if (duzenleniyor()) {
        stokform::Uyari(U("Lütfen hareket kaydını tamamlayınız"), "Dikkat");
        return;
    }
    if (!StokAraSec(this)) return;
    etkin(D_Stok->DepoHr_S, true);
    if (!hr().active()) {
        hr().setSql(QStringLiteral("SELECT * FROM DEPOHR"));
        hr().open();
    }
    hr().append();
}

void TK_DepoHrkF::StokKartiClick() {
    if (duzenleniyor()) {
        stokform::Uyari(U("Lütfen hareket kaydını tamamlayınız"), "Dikkat");
        return;
    }
    if (K_StokF || StokKartAcik) {
        stokform::Uyari(U("Stok kartı arka planda açık"), "Bilgi");
        return;
    }
    StokKartiGoster(false);
}
