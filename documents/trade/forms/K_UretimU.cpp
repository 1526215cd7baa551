#include "documents/trade/forms/K_UretimU.h"

#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/forms/BelgeSatirGridi.h"
#include "documents/trade/forms/A_UretimAraU.h"
#include "documents/trade/forms/F_UrRaporU.h"
#include "documents/trade/forms/K_OtomatikUretU.h"
#include "platform/Clock.h"
#include "finance/FinansOrtak.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "stock/D_StokU.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using belgef::adli;
using belgef::bagli;

namespace {

QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
db::DataSet& recete() { return D_Uretim->Uretim_Ds; }
db::DataSet& satirlar() { return D_Uretim->UretimHr_Ds; }
void receteDuzenle() {
    if (!recete().active()) D_Uretim->UretimlerAc();
    if (!recete().editing()) {
        if (recete().isEmpty()) recete().insert();
        else recete().edit();
    }
}

} // namespace

TK_UretimF::TK_UretimF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_UretimF"));
    resize(900, 620);
    kur();
    eylemler();
}

TK_UretimF::~TK_UretimF() {
    if (K_UretimF == this) K_UretimF = nullptr;
}

void TK_UretimF::kur() {
    auto* ana = new QVBoxLayout(this);
    db::DataSource* u = D_Uretim ? &D_Uretim->Uretim_S : nullptr;
    auto* ust = adli(new QGroupBox(T(" Üretilecek Ürün Bilgisi "), this), "GroupBox1");
    auto* g = new QGridLayout(ust);
    DBEditSTOKKODU = bagli(new TsDBEdit(ust), "DBEditSTOKKODU", u, "STOKKODU");
    DBEditCINSI = bagli(new TsDBEdit(ust), "DBEditCINSI", u, "CINSI");
    for (TsDBEdit* e : {DBEditSTOKKODU, DBEditCINSI}) e->setReadOnly(true);
    DBEditURTKODU = bagli(new TsDBEdit(ust), "DBEditURTKODU", u, "URTKODU");
    belgef::buyukHarfle(DBEditURTKODU);
    DBEditOZEL_KODU = bagli(new TsDBEdit(ust), "DBEditOZEL_KODU", u, "OZEL_KODU");
    DBEditISCILIK = bagli(new TsDBEdit(ust), "DBEditISCILIK", u, "ISCILIK");
    auto* stokBul = adli(new QPushButton(T("Stok bul (F5)"), ust), "SpeedButton1");
    stokBul->setAutoDefault(false);
    int r = 0;
    for (auto [baslik, kontrol] : {std::pair<const char*, QWidget*>{"Stok Kodu", DBEditSTOKKODU},
                                   {"Stok Adı", DBEditCINSI},
                                   {"Üretim Kodu", DBEditURTKODU},
                                   {"Özel Kodu", DBEditOZEL_KODU},
                                   {"İşçilik Oranı", DBEditISCILIK}}) {
        g->addWidget(new QLabel(T(baslik), ust), r, 0);
        g->addWidget(kontrol, r++, 1);
    }
    g->addWidget(stokBul, 0, 2);
    ana->addWidget(ust);

    ZTRXDBGrid1 = belgef::satirGridi(this, D_Uretim ? &D_Uretim->UretimHr_S : nullptr,
                                     QList<belgef::SatirKolonu>{{"STOKKODU", "Stok Kodu", belgef::kSalt},
                                                                {"CINSI", "Stok Adı"},
                                                                {"BIRIMI", "Birimi"},
                                                                {"MIKTARI", "Miktarı"},
                                                                {"FIRE", "Fire"},
                                                                {"KPB_FIYAT", "KPB Fiyatı"},
                                                                {"KPB_TUTAR", "KPB Tutarı", belgef::kSalt},
                                                                {"DVZBRM", "Simge", belgef::kDoviz},
                                                                {"DVZ_FIYAT", "Dvz.Fiyat", belgef::kDoviz},
                                                                {"DVZ_TUTAR", "Dvz.Tutar", belgef::kDoviz | belgef::kSalt},
                                                                {"DEPO_KUL_C", "Depo Kul.", belgef::kDugme},
                                                                {"DEPO_ADI", "Depo Adı"}});
    ZTRXDBGrid1->setObjectName(QStringLiteral("ZTRXDBGrid1"));
    belgef::dovizKolonlari(*ZTRXDBGrid1, false);
    ana->addWidget(ZTRXDBGrid1, 1);
    ana->addWidget(belgef::toplamPaneli(this, "GroupBoxKPB", u,
                                        {{"Label10", "Mamül Toplamı", "KPB_ARATUTAR"},
                                         {"Label11", "İşçilik Toplamı", "KPB_ISCTOPTUTAR"},
                                         {"Label12", "Genel Toplam", "KPB_TOPTUTAR"}}));

    PanelURETIM = adli(new QGroupBox(this), "PanelURETIM");
    auto* p = new QGridLayout(PanelURETIM);
    Edit1 = adli(new QLineEdit(PanelURETIM), "Edit1");
    Edit1->setMaxLength(200);
    DateEditUT = adli(new QDateEdit(PanelURETIM), "DateEditUT");
    DateEditUT->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateEditUT->setCalendarPopup(true);
    SpinEditUA = adli(new QDoubleSpinBox(PanelURETIM), "SpinEditUA");
    SpinEditUA->setRange(1, 1000000);
    SpinFIRE = adli(new QDoubleSpinBox(PanelURETIM), "SpinFIRE");
    SpinFIRE->setRange(0, 1000000);
    LabelMaliyet = adli(new QLabel(PanelURETIM), "LabelMaliyet");
    IQGrap1 = adli(new QPushButton(T("Adet Üretim Yap"), PanelURETIM), "IQGrap1");
    IQGrap1->setAutoDefault(false);
    p->addWidget(new QLabel(T("Üretim Açıklaması "), PanelURETIM), 0, 0);
    p->addWidget(Edit1, 0, 1, 1, 5);
    p->addWidget(new QLabel(T("Üretim Tarihi"), PanelURETIM), 1, 0);
    p->addWidget(DateEditUT, 1, 1);
    p->addWidget(new QLabel(T("Miktarı"), PanelURETIM), 1, 2);
    p->addWidget(SpinEditUA, 1, 3);
    p->addWidget(new QLabel(T("Fire"), PanelURETIM), 1, 4);
    p->addWidget(SpinFIRE, 1, 5);
    p->addWidget(new QLabel(T("Bir Ürünün Maliyeti : "), PanelURETIM), 2, 0);
    p->addWidget(LabelMaliyet, 2, 1);
    p->addWidget(IQGrap1, 2, 5);
    ana->addWidget(PanelURETIM);

    connect(stokBul, &QPushButton::clicked, this, belgef::sinirda([this] { IQGrap4Click(); }));
    connect(IQGrap1, &QPushButton::clicked, this, belgef::sinirda([this] { IQGrap1Click(); }));
    for (QDoubleSpinBox* s : {SpinEditUA, SpinFIRE})
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] { BirMaliyetGoster(); });
}

void TK_UretimF::eylemler() {
    using belgef::eylem;
    const auto K = [](QKeyCombination k) { return QKeySequence(k); };
    DataSetInsertUR = eylem(this, "DataSetInsertUR", "Yeni", K(Qt::CTRL | Qt::Key_F2), "Yeni Üretim Reçetesi (Ctrl+F2)", [] {
        if (!recete().active()) D_Uretim->UretimlerAc();
        recete().insert();
    });
    DataSetDeleteUR = eylem(this, "DataSetDeleteUR", "Sil", K(Qt::CTRL | Qt::Key_F3), nullptr, [] {
        if (recete().active() && !recete().isEmpty()) recete().remove();
    });
    DataSetPostUR = eylem(this, "DataSetPostUR", "Kaydet", K(Qt::ALT | Qt::Key_F2), nullptr, [] {
        belgef::odaktakiniYaz();
        if (recete().active() && recete().editing()) recete().post();
    });
    DataSetCancelUR = eylem(this, "DataSetCancelUR", "Vazgeç", K(Qt::Key_F3), nullptr, [] {
        if (recete().active() && recete().editing()) recete().cancel();
    });
    StokBul1 = eylem(this, "StokBul1", "Stok bul (F5)", K(Qt::Key_F5), nullptr, [this] { IQGrap4Click(); });
    DataSetEditUZST = eylem(this, "DataSetEditUZST", "Üzerinde bulunduğum satıra Stok ekle ", K(Qt::CTRL | Qt::Key_F6),
                            nullptr, [this] { StokEkle(false); });
    DataSetInsertURHRST = eylem(this, "DataSetInsertURHRST", "Yeni satıra Stok ekle ", K(Qt::Key_F6), nullptr,
                                [this] { StokEkle(true); });
    DataSetDeleteURHR = eylem(this, "DataSetDeleteURHR", "Fatura Hareketini sil ", K(Qt::SHIFT | Qt::Key_F3), nullptr, [] {
        if (satirlar().active() && !satirlar().isEmpty()) satirlar().remove();
    });
    DataSetInsertURHRIS = eylem(this, "DataSetInsertURHRIS", "İşçilik Ekle ", K(Qt::Key_F9), nullptr,
                                [this] { IscilikEkle(); });
    UretimBul = eylem(this, "UretimBul", "Üretim Bul", K(Qt::Key_F7), nullptr, [] {
        if (recete().active() && recete().editing()) return finans::Bilgi(T("Lütfen üretim kaydını tamamlayınız..."));
        SecilenUretimBLKodu = -1;
        anamenu::FormuAc(QStringLiteral("TA_UretimAraF"));
        if (SecilenUretimBLKodu != -1) D_Uretim->UretimAc(SecilenUretimBLKodu);
    });
    StokAc = belgef::kapaliEylem(this, "StokAc", "Stok Kr.Aç", {}, nullptr);
    SeriNo = belgef::kapaliEylem(this, "SeriNo", "Toplu S.No", {}, nullptr);
    ReceteYaz = belgef::kapaliEylem(this, "ReceteYaz", "Reçete Yaz", {}, nullptr);
    Kapat = eylem(this, "Kapat", "Kapat", K(Qt::Key_Escape), nullptr, [this] { close(); });
}

void TK_UretimF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (!formIlk_) return;
    formIlk_ = false;
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    UretimYapModu = UretimYap;
    FormShow();
}

void TK_UretimF::FormShow() {
    K_UretimF = this;
    PanelURETIM->setVisible(UretimYapModu);
    const int ond = MiktarHassasiyeti;
    for (QDoubleSpinBox* s : {SpinEditUA, SpinFIRE}) s->setDecimals(ond);
    SpinEditUA->setValue(1);
    SpinFIRE->setValue(0);
    DateEditUT->setDate(platform::now().date());
    D_Uretim->UretimlerAc();
    BirMaliyetGoster();
}

void TK_UretimF::done(int r) {
    if (D_Uretim && recete().active() && recete().editing()) {
        const int c = ZtGenel1 ? ZtGenel1->MesajGosterONAY(mtFormClose) : mrNo;
        try {
            if (c == mrYes) recete().post();
            else if (c == mrNo) recete().cancel();
            else return;
        } catch (const db::SilentAbort&) {
            return;
        }
    }
    if (D_Uretim) recete().close();
    if (K_UretimF == this) K_UretimF = nullptr;
    TZtFormBaseF::done(r);
}

void TK_UretimF::BirMaliyetGoster() {
    if (!D_Uretim || !LabelMaliyet) return;
    const double m = D_Uretim->BirimMaliyet(SpinEditUA->value(), SpinFIRE->value());
    const bool doviz = D_Uretim->DovizliRecete();
    const QString simge = doviz ? F(recete(), "DVZBRM").asString()
                                : D_Genel->Ayar_Ds.fieldByName(QStringLiteral("PARA_SIMGE")).asString();
    LabelMaliyet->setText(QLocale().toString(m, 'f', doviz ? DvzHassasiyeti : FiyatHassasiyeti) + QLatin1Char(' ') + simge);
}

void TK_UretimF::UretimAciklamasi(const QString& Metin) { Edit1->setText(Metin); }

void TK_UretimF::Odakla(const QString& Alan) {
    if (Alan == QLatin1String("URTKODU")) DBEditURTKODU->setFocus();
}

void TK_UretimF::IQGrap1Click() {
    belgef::odaktakiniYaz();
    TUretimIstegi r;
    r.Tarih = DateEditUT->date();
    r.Miktar = SpinEditUA->value();
    r.Fire = SpinFIRE->value();
    r.Aciklama = Edit1->text();
    r.Gorunur = isVisible();
    D_Uretim->UretimYap(r);
}

void TK_UretimF::IQGrap4Click() {
    belgef::odaktakiniYaz();
    SecilenStokBlKodu = -1;
    anamenu::FormuAc(QStringLiteral("TA_StokAraF"));
    if (SecilenStokBlKodu == -1 || !belgef::StokYukle(SecilenStokBlKodu)) return;
    db::DataSet& s = D_Stok->Stok_Ds;
    receteDuzenle();
    db::DataSet& u = recete();
    F(u, "BLSTKODU").setValue(F(s, "BLSTKODU").value());
    F(u, "STOKKODU").setValue(F(s, "STOKKODU").value());
    F(u, "CINSI").setValue(F(s, "CINSI").value());
    F(u, "DEPO_KUL").setValue(F(s, "DEPOKUL").value());
    F(u, "DEPO_ADI").setValue(F(s, "DEPOADI").value());
}

void TK_UretimF::StokEkle(bool YeniSatir) {
    belgef::odaktakiniYaz();
    receteDuzenle();
    db::DataSet& l = satirlar();
    if (!l.active()) return;
    if (l.editing()) l.post();
    if (YeniSatir || l.isEmpty()) l.append();
    else l.edit();
    SecilenStokBlKodu = -1;
    anamenu::FormuAc(QStringLiteral("TA_StokAraF"));
    if (SecilenStokBlKodu == -1) return l.cancel();
    if (!belgef::StokYukle(SecilenStokBlKodu)) {
        l.cancel();
        finans::Bilgi(T("Stok kartı bulunamıyor...Silinmiş olabilir."));
        return;
    }
    db::DataSet& s = D_Stok->Stok_Ds;
    for (const char* n : {"BLSTKODU", "STOKKODU", "CINSI", "BIRIMI"}) F(l, n).setValue(F(s, n).value());
    F(l, "STDVZKUL").setValue(F(s, "DVZKUL").value());
    F(l, "MIKTARI").setValue(1.0);
    if (YeniSatir) {
        F(l, "DEPO_KUL").setValue(F(s, "DEPOKUL").value());
        F(l, "DEPO_ADI").setValue(F(s, "DEPOADI").value());
    }
    const bool dovizli = F(recete(), "KPBDVZ").asString() == QLatin1String("0");
    if (!(dovizli && F(s, "DVZKUL").asString() == QLatin1String("1")))
        F(l, "KPB_FIYAT").setValue(F(s, "FIYAT_ALIS").isNull() ? QVariant(0.0) : F(s, "FIYAT_ALIS").value());
    if (dovizli) {
        const QVariant fiyat = D_Genel->Lumora_DB.scalar(
            QStringLiteral("SELECT FIYAT_ALIS FROM STOKDVZ WHERE BLSTKODU = ? AND SIMGE = ?"),
            {F(s, "BLSTKODU").value(), F(s, "DVZBRM").value()});
        if (!fiyat.isNull()) {
            F(l, "KPBDVZ").setValue(QStringLiteral("0"));
            F(l, "DVZBRM").setValue(F(s, "DVZBRM").value());
            F(l, "DVZ_FIYAT").setValue(fiyat);
        }
    }
    l.post();
}

void TK_UretimF::IscilikEkle() {
    belgef::odaktakiniYaz();
    receteDuzenle();
    db::DataSet& l = satirlar();
    if (!l.active()) return;
    if (l.editing()) l.post();
    db::DataSet& u = recete();
    l.append();
    F(l, "CINSI").setValue(T("İşçilik"));
    F(l, "MIKTARI").setValue(1.0);
    const double oran = F(u, "ISCILIK").asFloat() / 100;
    if (D_Uretim->DovizliRecete() || F(u, "KPBDVZ").asString() == QLatin1String("0")) {
        F(l, "DVZ_FIYAT").setValue(double(TZtGenelCmp::SayiYuvarla(F(u, "DVZ_ARATUTAR").asFloat() * oran, DvzHassasiyeti)));
        F(l, "KPBDVZ").setValue(QStringLiteral("0"));
    } else {
        F(l, "KPB_FIYAT").setValue(double(TZtGenelCmp::SayiYuvarla(F(u, "KPB_ARATUTAR").asFloat() * oran, KpbHassasiyeti)));
    }
    l.post();
}

void UretimFormlariniKaydet() {
    anamenu::FormKaydet(QStringLiteral("TK_UretimF"), ZtFormClassOf<TK_UretimF>());
    hata::FormKaydi k;
    k.Acik = [] { return K_UretimF != nullptr; };
    k.Odakla = [](const QString& Alan) {
        if (K_UretimF) K_UretimF->Odakla(Alan);
    };
    hata::FormKaydet(QStringLiteral("TK_UretimF"), std::move(k));
    anamenu::FormKaydet(QStringLiteral("TA_UretimAraF"), ZtFormClassOf<TA_UretimAraF>());
    anamenu::FormKaydet(QStringLiteral("TF_UrRaporF"), ZtFormClassOf<TF_UrRaporF>());
    anamenu::FormKaydet(QStringLiteral("TK_OtomatikUretF"), ZtFormClassOf<TK_OtomatikUretF>());
    hata::FormKaydi r;
    r.Acik = [] { return F_UrRaporF != nullptr; };
    r.VeriBul = [](const QString& Bilesen) { return F_UrRaporF ? F_UrRaporF->VeriBul(Bilesen) : nullptr; };
    hata::FormKaydet(QStringLiteral("TF_UrRaporF"), std::move(r));
}
