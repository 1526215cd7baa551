#include "stock/forms/K_SeriNoOtoU.h"

#include "accounts/D_CariU.h"
#include "accounts/forms/A_CariAraU.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/FormAc.h"
#include "stock/D_StokU.h"
#include "stock/TopluSeriNo.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/StokFormOrtak.h"
#include "ui/controls/ZtBtnEdit.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLocale>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

using stokform::U;

namespace {
QString T(const char* s) {
    const QString m = U(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
} // namespace

TK_SeriNoOtoF::TK_SeriNoOtoF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_SeriNoOtoF"));
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = new TZTFormHeader(this);
    ZTFormHeader1->setObjectName(QStringLiteral("ZTFormHeader1"));
    ZTFormHeader1->SetTitle(T("Toplu Seri No Girişi"));
    ana->addWidget(ZTFormHeader1);
    auto* form = new QFormLayout;
    auto ekle = [&](QLineEdit* e, const char* ad, const char* etiket) {
        e->setObjectName(QLatin1String(ad));
        form->addRow(T(etiket), e);
        return e;
    };
    auto edit = [&](QLineEdit*& e, const char* ad, const char* etiket) { e = ekle(new QLineEdit(this), ad, etiket); };
    edit(EditSeriNo, "EditSeriNo", "Seri No");
    edit(EditMiktar, "EditMiktar", "Miktarı");
    EditMiktar->setValidator(new QIntValidator(-999999, 999999, EditMiktar));
    EditMiktar->setText(QStringLiteral("1"));
    edit(EditAnaSeriNo, "EditAnaSeriNo", "Ana Seri No");
    edit(EditMarkasi, "EditMarkasi", "Markası");
    edit(EditModeli, "EditModeli", "Modeli");
    edit(EditDonusum, "EditDonusum", "Dönüşüm Tutarı");
    auto* v = new QDoubleValidator(EditDonusum);
    v->setDecimals(KpbHassasiyeti);
    EditDonusum->setValidator(v);
    edit(EditOzelKodu, "EditOzelKodu", "Özel Kodu");
    edit(EditAciklama, "EditAciklama", "Açıklaması");
    EditCariKodu = new TZtBtnEdit(this);
    ekle(EditCariKodu, "EditCariKodu", "Cari Kodu");
    EditStokKodu = new TZtBtnEdit(this);
    ekle(EditStokKodu, "EditStokKodu", "Stok Kodu");
    for (TZtBtnEdit* b : {EditCariKodu, EditStokKodu}) {
        b->setReadOnly(true);
        b->SetButtonVisible(true);
    }
    EditCariKodu->setToolTip(T("Cari bul"));
    EditStokKodu->setToolTip(T("Stok bul"));
    edit(EditStokAdi, "EditStokAdi", "Stok Adi");
    EditStokAdi->setReadOnly(true);
    ComboIslemTuru = new QComboBox(this);
    ComboIslemTuru->setObjectName(QStringLiteral("ComboIslemTuru"));
    ComboIslemTuru->addItem(T("Giriş"), QStringLiteral("1"));
    ComboIslemTuru->addItem(T("Çıkış"), QStringLiteral("0"));
    form->addRow(T("Islem Turu"), ComboIslemTuru);
    ana->addLayout(form);
    auto* dugmeler = new QHBoxLayout;
    BtnBasla = new QPushButton(T("Isleme Basla (F2)"), this);
    BtnBasla->setObjectName(QStringLiteral("BtnBasla"));
    BtnBasla->setAutoDefault(false);
    BtnKapat = new QPushButton(T("Kapat"), this);
    BtnKapat->setObjectName(QStringLiteral("BtnKapat"));
    BtnKapat->setAutoDefault(false);
    dugmeler->addStretch();
    dugmeler->addWidget(BtnBasla);
    dugmeler->addWidget(BtnKapat);
    ana->addLayout(dugmeler);
    connect(BtnBasla, &QPushButton::clicked, this, [this] { IslemeBasla(); });
    connect(BtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    connect(EditCariKodu, &TZtBtnEdit::ButtonClick, this, [this] { CariBul(); });
    connect(EditStokKodu, &TZtBtnEdit::ButtonClick, this, [this] { StokBul(); });
    auto tus = [this](const QKeySequence& k, std::function<void()> f) {
        auto* s = new QShortcut(k, this);
        connect(s, &QShortcut::activated, this, [f] { f(); });
    };
    tus(Qt::Key_F2, [this] { IslemeBasla(); });
    tus(Qt::Key_F5, [this] {
        if (EditCariKodu->isEnabled()) CariBul();
    });
    tus(Qt::Key_F6, [this] {
        if (EditStokKodu->isEnabled()) StokBul();
    });
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    if (AnaF) setWindowTitle(AnaF->windowTitle());
}

TK_SeriNoOtoF::~TK_SeriNoOtoF() = default;

void TK_SeriNoOtoF::DurumAyarla(const QString& CrKodu, const QString& StKodu, const QString& StAdi,
                                const QString& IslemTuru, bool IsTuruEnabled, double Miktar) {
    EditCariKodu->setText(CrKodu);
    EditStokKodu->setText(StKodu);
    EditStokAdi->setText(StAdi);
    const int i = ComboIslemTuru->findData(IslemTuru);
    if (i >= 0) ComboIslemTuru->setCurrentIndex(i);
    if (Miktar > 0) EditMiktar->setText(QString::number(qint64(Miktar)));
    EditMiktar->setEnabled(Miktar == 0);
    EditCariKodu->setEnabled(CrKodu.isEmpty());
    EditStokKodu->setEnabled(StKodu.isEmpty());
    ComboIslemTuru->setEnabled(IsTuruEnabled);
}

void TK_SeriNoOtoF::CariBul() {
    if (!D_Cari) return;
    QWidget* f = nullptr;
    SecilenCariBlKodu = -1;
    FormAc(ZtFormClassOf<TA_CariAraF>(), f);
    if (SecilenCariBlKodu != -1) EditCariKodu->setText(SecilenCariKodu);
}

void TK_SeriNoOtoF::StokBul() {
    if (!D_Stok) return;
    QWidget* f = nullptr;
    SecilenStokBlKodu = -1;
    FormAc(ZtFormClassOf<TA_StokAraF>(), f);
    if (SecilenStokBlKodu == -1) return;
    TZtAdQuery& q = D_Stok->StokHr_Topla;
    q.close();
    q.setSql(QStringLiteral("SELECT STOKKODU, CINSI FROM STOK WHERE BLSTKODU = :BLSTKODU"));
    q.paramByName(QStringLiteral("BLSTKODU")).setValue(SecilenStokBlKodu);
    q.open();
    if (!q.isEmpty()) {
        EditStokKodu->setText(q.fieldByName(QStringLiteral("STOKKODU")).asString());
        EditStokAdi->setText(q.fieldByName(QStringLiteral("CINSI")).asString());
    }
    q.close();
}

void TK_SeriNoOtoF::IslemeBasla() {
    QStringList seriler;
    const QString hata = toplusn::Uret(EditSeriNo->text(), EditMiktar->text().toInt(), seriler);
    if (!hata.isEmpty()) {
        stokform::Uyari(hata, "Bilgi");
        return;
    }
    toplusn::Alanlar a;
    a.AnaSeriNo = EditAnaSeriNo->text();
    a.Markasi = EditMarkasi->text();
    a.Modeli = EditModeli->text();
    a.Donusum = QLocale().toDouble(EditDonusum->text());
    a.OzelKodu = EditOzelKodu->text();
    a.Aciklama = EditAciklama->text();
    a.CariKodu = EditCariKodu->text();
    a.StokKodu = EditStokKodu->text();
    a.StokAdi = EditStokAdi->text();
    a.IsTuru = ComboIslemTuru->currentData().toString();
    // a document's serial lines take the rows whether or not it has an account yet
    const bool belge = toplusn::SeriNoHedef && (!D_Stok || toplusn::SeriNoHedef != &D_Stok->SeriNo_Ds);
    if (!EditCariKodu->isEnabled() || belge) {
        if (!toplusn::SeriNoHedef) return;
        toplusn::HedefeEkle(*toplusn::SeriNoHedef, seriler, a);
        accept();
        return;
    }
    seriNoIsle(seriler, a);
}

void TK_SeriNoOtoF::seriNoIsle(const QStringList& SeriNolar, const toplusn::Alanlar& A) {
    if (!D_Stok) return;
    const QString soru = T("%1 adet seri no \"%2\" işlemi yapılacaktır.\r\nEmin misiniz?")
                             .arg(SeriNolar.size())
                             .arg(ComboIslemTuru->currentText());
    if (!ZtGenel1 || ZtGenel1->MesajYESNO(soru) != mrYes) return;
    auto* ana = AnaF ? AnaF->statusBar() : nullptr;
    QProgressBar* bar = nullptr;
    if (ana) {
        bar = new QProgressBar(ana);
        TZtGenelCmp::SBarProgressOlst(bar, ana, 0, T("Lütfen bekleyniz."));
        bar->setMaximum(int(SeriNolar.size()));
    }
    struct Kaldir {
        QProgressBar* b;
        ~Kaldir() { delete b; }
    } kaldir{bar};
    try {
        toplusn::SeriNoIsle(SeriNolar, A, [&] {
            if (bar) bar->setValue(bar->value() + 1);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const db::SilentAbort&) {
        return;
    } catch (const std::exception& e) {
        stokform::Uyari(T("Toplu seri no işleminde hata ile karşılaşıldı.") + QStringLiteral("\r\n") +
                            QString::fromUtf8(e.what()),
                        "Bilgi");
        return;
    }
    stokform::Uyari(T("Toplu seri no işlemi tamamlandı."), "Bilgi");
    accept();
}
