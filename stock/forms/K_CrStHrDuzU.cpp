/*
 * Brings the card fields copied into account or stock movements up to date with the cards, for the
 * fields the user ticks. The form holds one panel for each kind, and StokModu, which must be set
 * before the form is shown, decides which is visible. Both buttons follow the same path: the ticks
 * are gathered into a field set, basla checks, asks and locks the form, calistir runs the hrkkopya
 * correction and reports its outcome, and bitir unlocks the form. Progress comes back through a
 * callback that also keeps the window painted.
 */
#include "stock/forms/K_CrStHrDuzU.h"

#include "company/KartYardim.h"
#include "core/general/ZtGenel.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/FormAc.h"
#include "stock/HareketKopyaDuzelt.h"
#include "stock/forms/StokFormOrtak.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

using stokform::U;

namespace {
// Falls back to the untranslated text when ZtGenel1 does not exist.
QString T(const char* s) {
    const QString m = U(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}

// A panel: explanation, the group of field boxes, the button, the progress
// bar and the name label.
struct Panel {
    QWidget* w;
    QGroupBox* grup;
    QGridLayout* kutular;
    QVBoxLayout* l;
};
// Makes the upper part only. The box grid stays empty for kutu to fill, and son comes last because
// it appends the button, bar and name row to the same layout.
Panel panel(QWidget* Ust, const char* Ad, const char* Aciklama) {
    Panel p;
    p.w = new QWidget(Ust);
    p.w->setObjectName(QLatin1String(Ad));
    p.l = new QVBoxLayout(p.w);
    auto* a = new QLabel(T(Aciklama), p.w);
    a->setWordWrap(true);
    p.l->addWidget(a);
    p.grup = new QGroupBox(T(" Değiştirilecek alanlar "), p.w);
    p.kutular = new QGridLayout(p.grup);
    p.l->addWidget(p.grup);
    return p;
}
QCheckBox* kutu(Panel& P, const char* Ad, const char* Metin) {
    auto* c = new QCheckBox(T(Metin), P.grup);
    c->setObjectName(QLatin1String(Ad));
    // Boxes fill two columns from left to right, placed by the number already there: the fifth box
    // sees n = 4 and lands in row 2, column 0.
    const int n = P.kutular->count();
    P.kutular->addWidget(c, n / 2, n % 2);
    return c;
}
// The pointer parameters are references to the form's own members, which are null until this call
// sets them.
void son(Panel& P, QPushButton*& Dugme, const char* DugmeAd, QProgressBar*& Bar, const char* BarAd, const char* BarMetin,
         QLabel*& Ad, const char* AdEtiket) {
    Dugme = new QPushButton(T("Düzenlemeye Başla"), P.w);
    Dugme->setObjectName(QLatin1String(DugmeAd));
    // Keeps Enter in the dialog from starting a run by accident.
    Dugme->setAutoDefault(false);
    P.l->addWidget(Dugme);
    Bar = new QProgressBar(P.w);
    Bar->setObjectName(QLatin1String(BarAd));
    // %p is QProgressBar's placeholder for the percentage; the second percent sign is printed as
    // it is.
    Bar->setFormat(T(BarMetin) + QStringLiteral("%p%"));
    Bar->hide();
    P.l->addWidget(Bar);
    auto* satir = new QHBoxLayout;
    auto* etiket = new QLabel(T(AdEtiket), P.w);
    Ad = new QLabel(P.w);
    Ad->setObjectName(QLatin1String(BarAd) + QStringLiteral("Ad"));
    satir->addWidget(etiket);
    satir->addWidget(Ad, 1);
    P.l->addLayout(satir);
    for (QWidget* w : {static_cast<QWidget*>(etiket), static_cast<QWidget*>(Ad)}) {
        w->hide();
        // The mark lets basla and bitir show and hide just the caption and the name, leaving the
        // panel's explanation, also a QLabel, alone.
        w->setProperty("adEtiketi", true);
    }
}
} // namespace

TK_CrStHrDuzF::TK_CrStHrDuzF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_CrStHrDuzF"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = new TZTFormHeader(this);
    ZTFormHeader1->setObjectName(QStringLiteral("ZTFormHeader1"));
    ZTFormHeader1->SetTitle(T("Cari/Stok Düzenleme"));
    ana->addWidget(ZTFormHeader1);
    Panel c = panel(this, "PanelCari",
                    "Daha önceden kaydedilen cari hareketlerini, cari bölümünden bazı alanların değişmesi durumunda "
                    "filtreleme yapamayabilirsiniz.Bunları düzenlemek için aşağıdaki seçenekleri ayarlayıp işlemi "
                    "başlatınız.");
    PanelCari = c.w;
    CheckCKODU = kutu(c, "CheckCKODU", "Cari Kodu");
    CheckCGRUBU = kutu(c, "CheckCGRUBU", "Cari Grubu");
    CheckCAGRUBU = kutu(c, "CheckCAGRUBU", "Cari Alt Grubu");
    CheckCOKODU = kutu(c, "CheckCOKODU", "Cari Özel Kodu");
    CheckCTUNVANI = kutu(c, "CheckCTUNVANI", "Ticari Unvanı");
    CheckCYETKILI = kutu(c, "CheckCYETKILI", "Yetkilisi");
    // Made without kutu because it spans both columns; row 3 is free since the six boxes above
    // take rows 0 to 2.
    CheckBoxFATURA = new QCheckBox(T("Seçili Alanları Tüm Bağlı Tablolarda Güncelle"), c.grup);
    CheckBoxFATURA->setObjectName(QStringLiteral("CheckBoxFATURA"));
    c.kutular->addWidget(CheckBoxFATURA, 3, 0, 1, 2);
    son(c, IQGrap2, "IQGrap2", ZTProgressCR, "ZTProgressCR", "Cari Hareketleri Düzenleniyor  ", LabelCariAdi,
        "Tic.Unvanı");
    Panel s = panel(this, "PanelStok",
                    "Daha önceden kaydedilen stok hareketlerini, stok bölümünden bazı alanların değişmesi durumunda "
                    "filtreleme yapamayabilirsiniz.Bunları düzenlemek için aşağıdaki seçenekleri ayarlayıp işlemi "
                    "başlatınız.");
    PanelStok = s.w;
    CheckSKODU = kutu(s, "CheckSKODU", "Stok Kodu");
    CheckBARKOD = kutu(s, "CheckBARKOD", "Barkodu");
    CheckSOKODU = kutu(s, "CheckSOKODU", "Stok Özel Kodu");
    CheckSGRUBU = kutu(s, "CheckSGRUBU", "Stok Grubu");
    CheckSAGRUBU = kutu(s, "CheckSAGRUBU", "Stok Alt Grubu");
    CheckSADI = kutu(s, "CheckSADI", "Stok Adı");
    CheckBIRIM = kutu(s, "CheckBIRIM", "Birimi");
    CheckBIRIM2 = kutu(s, "CheckBIRIM2", "Birimi 2");
    son(s, IQGrap1, "IQGrap1", ZTProgressST, "ZTProgressST", "Stok Hareketleri Düzenleniyor  ", LabelStokAdi,
        "Stok Adı");
    ana->addWidget(PanelCari);
    ana->addWidget(PanelStok);
    auto* durum = new QStatusBar(this);
    durum->setObjectName(QStringLiteral("StatusBar1"));
    ana->addWidget(durum);
    // The numbers cross: IQGrap2 starts the account run in BitBtn1Click, and IQGrap1 the stock run
    // in BitBtn2Click.
    connect(IQGrap2, &QPushButton::clicked, this, [this] { Eylem([this] { BitBtn1Click(); }); });
    connect(IQGrap1, &QPushButton::clicked, this, [this] { Eylem([this] { BitBtn2Click(); }); });
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

TK_CrStHrDuzF::~TK_CrStHrDuzF() = default;

void TK_CrStHrDuzF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    // StokModu is read here, so changing it while the form is visible does not switch the panels
    // or the title until the next show.
    ZTFormHeader1->SetTitle(StokModu ? T("Stok Hareket Düzenleme") : T("Cari Hareket Düzenleme"));
    PanelCari->setVisible(!StokModu);
    PanelStok->setVisible(StokModu);
}

// Returns false with the form untouched when no field is ticked or the user does not confirm.
// After true the form is locked, and the caller must see that bitir runs.
bool TK_CrStHrDuzF::basla(bool Bos, QPushButton* Dugme, QProgressBar* Bar, QLabel* Ad) {
    if (Bos) {
        stokform::Uyari(T("En az bir seçeneği işaretlemelisiniz..."), "Bilgi");
        return false;
    }
    // Without ZtGenel1 the question cannot be asked, and the run is refused rather than started
    // unconfirmed.
    if (!ZtGenel1 || ZtGenel1->MesajYESNO(T("Bu işlemi yapmadan önce diğer kullanıcıların bağlı olmadıklarından emin olun!..") +
                                              QStringLiteral("\r\n") + T("Aksi taktirde problemle karşılaşabilirsiniz!...") +
                                              QStringLiteral("\r\n") + T("Devam etmek istiyor musunuz?"),
                                          0, 48) != mrYes)
        return false;
    // Events are processed during the run, so the whole form is disabled, not just the button that
    // started it.
    setEnabled(false);
    Dugme->setEnabled(false);
    Bar->setValue(0);
    Bar->show();
    // The search starts from the name label's parent, so only the labels of the panel in use
    // appear.
    for (QLabel* l : Ad->parentWidget()->findChildren<QLabel*>())
        if (l->property("adEtiketi").toBool()) l->show();
    return true;
}

// Reverses basla step by step. The ticks stay as they were, so the same run can be repeated.
void TK_CrStHrDuzF::bitir(QPushButton* Dugme, QProgressBar* Bar, QLabel* Ad) {
    Bar->hide();
    for (QLabel* l : Ad->parentWidget()->findChildren<QLabel*>())
        if (l->property("adEtiketi").toBool()) l->hide();
    Dugme->setEnabled(true);
    setEnabled(true);
}

namespace {
// Runs one correction; the result (after the commit) or the error is said.
void calistir(const std::function<void(const hrkkopya::Ilerleme&)>& Is, QProgressBar* Bar, QLabel* Ad,
              const char* Tamam, const char* Hata) {
    const hrkkopya::Ilerleme ilerle = [Bar, Ad](int Sira, int Adet, const QString& Isim) {
        // The maximum is set before the value because QProgressBar ignores values outside its
        // range: with the default maximum of 100, step 120 of 250 would be lost.
        Bar->setMaximum(Adet);
        Bar->setValue(Sira);
        Ad->setText(Isim);
        // Repaints the bar and the name while the correction occupies this thread; user input is
        // left out.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    try {
        Is(ilerle);
    } catch (const std::exception& e) {
        // The error ends here: the caller returns normally either way, and the success message is
        // reached only when the correction has come back without throwing.
        stokform::Uyari(T(Hata) + QStringLiteral("\r\n") + QString::fromUtf8(e.what()), "Dikkat");
        return;
    }
    stokform::Uyari(T(Tamam), "Bilgi");
}
} // namespace

void TK_CrStHrDuzF::BitBtn1Click() {
    hrkkopya::CariAlanlar a;
    a.Kodu = CheckCKODU->isChecked();
    a.Grubu = CheckCGRUBU->isChecked();
    a.AltGrup = CheckCAGRUBU->isChecked();
    a.OzelKod = CheckCOKODU->isChecked();
    a.Unvan = CheckCTUNVANI->isChecked();
    a.Yetkili = CheckCYETKILI->isChecked();
    a.BagliTablolar = CheckBoxFATURA->isChecked();
    // This return stands before the guard below, so a refused start does not call bitir for a form
    // that was never locked.
    if (!basla(a.Bos(), IQGrap2, ZTProgressCR, LabelCariAdi)) return;
    struct Son {
        TK_CrStHrDuzF* f;
        // Unlocks the form even if something is thrown past calistir. On the normal path it runs
        // after the result message, which therefore appears while the form is still disabled.
        ~Son() { f->bitir(f->IQGrap2, f->ZTProgressCR, f->LabelCariAdi); }
    } son{this};
    // Capturing the field set by reference is fine because calistir finishes the work before it
    // returns. The failure text says that nothing was saved, so CariHareketleri must leave no
    // partial change behind when it throws.
    calistir([&a](const hrkkopya::Ilerleme& i) { hrkkopya::CariHareketleri(D_Genel->Lumora_DB, a, i); }, ZTProgressCR,
             LabelCariAdi, "Cari Hareket düzenleme işlemi tamamlandı...",
             "Cari Hareket düzenleme işlemi yapılamadı; hiçbir değişiklik kaydedilmedi.");
}

// Takes the same steps as BitBtn1Click with the stock fields and the stock panel's controls, so a
// change to the order of locking, running and unlocking belongs in both.
void TK_CrStHrDuzF::BitBtn2Click() {
    hrkkopya::StokAlanlar a;
    a.Kodu = CheckSKODU->isChecked();
    a.Barkod = CheckBARKOD->isChecked();
    a.OzelKod = CheckSOKODU->isChecked();
    a.Grup = CheckSGRUBU->isChecked();
    a.AltGrup = CheckSAGRUBU->isChecked();
    a.Adi = CheckSADI->isChecked();
    a.Birim = CheckBIRIM->isChecked();
    a.Birim2 = CheckBIRIM2->isChecked();
    if (!basla(a.Bos(), IQGrap1, ZTProgressST, LabelStokAdi)) return;
    struct Son {
        TK_CrStHrDuzF* f;
        ~Son() { f->bitir(f->IQGrap1, f->ZTProgressST, f->LabelStokAdi); }
    } son{this};
    // The same promise as in the account run applies: StokHareketleri must have undone its work by
    // the time an exception reaches calistir.
    calistir([&a](const hrkkopya::Ilerleme& i) { hrkkopya::StokHareketleri(D_Genel->Lumora_DB, a, i); }, ZTProgressST,
             LabelStokAdi, "Stok Hareket düzenleme işlemi tamamlandı...",
             "Stok Hareket düzenleme işlemi yapılamadı; hiçbir değişiklik kaydedilmedi.");
}
