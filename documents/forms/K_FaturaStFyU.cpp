/*
 * Offers the prices of one stock card, in local money and in the line's currency, and writes the
 * clicked one into a document line. StokFiyatiAl loads the card into the shared D_Stok->Stok_Ds
 * first, then shows the form, whose FormShow and statistics buttons read that same data set. A
 * press on a price box goes through eventFilter to Sec, which stores the value and its kind and
 * accepts the dialog. StokFiyatiAl then puts the value into the line and leaves it in edit, while
 * stokFiyatiSatir also posts it and runs the totals.
 */
#include "documents/forms/K_FaturaStFyU.h"

#include "company/KartYardim.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "stock/D_StokU.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/forms/ZTFormHeader.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using belgef::adli;

namespace {

// Indexes 0 to 3 are purchase prices and 4 to 7 sales prices. The names serve as columns of both
// Stok_Ds and STOKDVZ and as part of the boxes' object names, and the captions below must keep the
// same order.
const char* const kFiyatAlanlari[] = {"FIYAT_ALIS",   "FIYAT_ALIS2",  "FIYAT_ALIS3",  "FIYAT_ALIS4",
                                      "FIYAT_SATIS1", "FIYAT_SATIS2", "FIYAT_SATIS3", "FIYAT_SATIS4"};
const char* const kFiyatBasliklari[] = {"Alış - 1",  "Alış - 2",  "Alış - 3",  "Alış - 4",
                                        "Satış - 1", "Satış - 2", "Satış - 3", "Satış - 4"};
// %1 becomes the word for purchase or sale, so five texts serve ten boxes. Their order must match
// the array in istatistikYaz.
const char* const kIstatistikler[] = {"En son %1 fiyatı", "Yıllık ortalama %1 fiyatı",
                                      "Yıllık ortlam. ağırlıklı %1 fiyatı", "Yıllık en ucuz %1 fiyatı",
                                      "Yıllık en pahalı %1 fiyatı"};

TJvCalcEdit* fiyatKutusu(QWidget* Ust, const QString& Ad, int Etiket) {
    auto* e = new TJvCalcEdit(Ust);
    e->setObjectName(Ad);
    e->setReadOnly(true);
    // The tag tells Sec which money the box holds: 1 for local, 2 for foreign.
    e->setProperty("Tag", Etiket);
    e->SetZeroEmpty(false);
    return e;
}

bool ayarBir(const char* Ad) { return belgef::ayarMetni(Ad) == QLatin1String("1"); }

} // namespace

TK_FaturaStFyF::TK_FaturaStFyF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_FaturaStFyF"));
    resize(620, 420);
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = KartBasligi(this, "Stok Fiyatları");
    ana->addWidget(ZTFormHeader1);
    PageControl1 = adli(new QTabWidget(this), "PageControl1");
    ana->addWidget(PageControl1, 1);
    ana->addWidget(new QLabel(finans::T("   aktarmak istediğiniz fiyatın üzerine tıklayınız..."), this));
    // Builds one whole tab and hands its boxes, groups and button back through the reference
    // parameters. Both tabs come from here, so their lists have the same length and order, which
    // the index loops further down rely on.
    auto sayfa = [this](const char* ad, const char* baslik, int etiket, QList<TJvCalcEdit*>& fiyat,
                        QList<TJvCalcEdit*>& ist, QGroupBox*& alis, QGroupBox*& satis, QPushButton*& dugme,
                        const char* dugmeMetni) {
        QWidget* s = belgef::sekme(PageControl1, ad, baslik);
        auto* g = new QGridLayout(s);
        const QString on = QString::fromLatin1(etiket == 1 ? "Kpb" : "Dvz");
        for (int i = 0; i < 8; ++i) {
            TJvCalcEdit* e = fiyatKutusu(s, on + QString::fromLatin1(kFiyatAlanlari[i]), etiket);
            fiyat << e;
            // Four rows with purchases on the left and sales on the right: index 5 gives row 1,
            // with its label in column 2 and its box in column 3.
            g->addWidget(new QLabel(finans::T(kFiyatBasliklari[i]), s), i % 4, (i / 4) * 2);
            g->addWidget(e, i % 4, (i / 4) * 2 + 1);
        }
        alis = new QGroupBox(finans::T(" İstatistik Alış Fiyatları "), s);
        satis = new QGroupBox(finans::T(" İstatistik Satış Fiyatları "), s);
        alis->setObjectName(on + QStringLiteral("GroupAlis"));
        satis->setObjectName(on + QStringLiteral("GroupSatis"));
        for (int yon = 0; yon < 2; ++yon) {
            QGroupBox* grup = yon == 0 ? alis : satis;
            auto* f = new QFormLayout(grup);
            for (int i = 0; i < 5; ++i) {
                // Purchase statistics are numbered 0 to 4 and sales 5 to 9; for example, the third
                // sales figure is 1 * 5 + 2 = 7. The list is filled in the same order, so the
                // number is also the list index.
                TJvCalcEdit* e = fiyatKutusu(grup, on + QStringLiteral("Ist%1").arg(yon * 5 + i), etiket);
                ist << e;
                f->addRow(finans::T(kIstatistikler[i]).arg(finans::T(yon == 0 ? "alış" : "satış")), e);
            }
            // The groups stay hidden until their button is pressed, because the statistics are not
            // worked out before that.
            grup->hide();
            g->addWidget(grup, 4, yon * 2, 1, 2);
        }
        dugme = KartDugmesi(s, etiket == 1 ? "BtnKpbIstatistik" : "BtnDvzIstatistik", dugmeMetni);
        g->addWidget(dugme, 5, 0, 1, 2);
        return s;
    };
    TabKPB = sayfa("TabKPB", "KPB Fiyatlar", 1, KpbFiyatlar, KpbIstatistik, GroupKpbAlis, GroupKpbSatis,
                   BtnKpbIstatistik, "KPB İstatistiklerini Göster");
    CheckAYIR = adli(new QCheckBox(finans::T("KPB ve Döviz hareketleri toplamlarını ayır"), TabKPB), "CheckAYIR");
    static_cast<QGridLayout*>(TabKPB->layout())->addWidget(CheckAYIR, 5, 2, 1, 2);
    TabDVZ = sayfa("TabDVZ", "Döviz Fiyatlar", 2, DvzFiyatlar, DvzIstatistik, GroupDvzAlis, GroupDvzSatis,
                   BtnDvzIstatistik, "Döviz İstatistiklerini Göster");
    DvzBrm = adli(new QLabel(TabDVZ), "DvzBrm");
    static_cast<QGridLayout*>(TabDVZ->layout())->addWidget(DvzBrm, 5, 2);
    DvzKul = adli(new QCheckBox(this), "DvzKul");
    DvzKul->hide();
    // Must come after both tabs are built, since the lists are empty until then. Statistics boxes
    // are included, so they can be chosen just like the card prices.
    for (QList<TJvCalcEdit*>* l : {&KpbFiyatlar, &DvzFiyatlar, &KpbIstatistik, &DvzIstatistik})
        for (TJvCalcEdit* e : *l) e->installEventFilter(this);
    connect(BtnKpbIstatistik, &QPushButton::clicked, this, belgef::sinirda([this] { KpbIstatistikClick(); }));
    connect(BtnDvzIstatistik, &QPushButton::clicked, this, belgef::sinirda([this] { DvzIstatistikClick(); }));
}

void TK_FaturaStFyF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    finansform::baslikAl(this);
    FormShow();
}

void TK_FaturaStFyF::FormShow() {
    db::DataSet& k = D_Stok->Stok_Ds;
    // The currency tab needs the general setting, the caller's DvzKul flag and the card's own
    // DVZKUL. The active test stands before the field access so that a closed data set is not
    // read.
    const bool dvz = ayarBir("DVZKUL") && DvzKul->isChecked() && k.active() &&
                     k.fieldByName(QStringLiteral("DVZKUL")).asString() == QLatin1String("1");
    PageControl1->setTabVisible(PageControl1->indexOf(TabDVZ), dvz);
    CheckAYIR->setVisible(dvz);
    CheckAYIR->setChecked(ayarBir("DVZKUL") && ayarBir("STTOPKD"));
    // Clears an earlier choice, so that -1 again means that nothing has been picked.
    Secilen = -1;
    DovizSecildi = false;
    PageControl1->setCurrentWidget(TabKPB);
    TZtGenelCmp::JvCalcHassAyarla({KpbFiyatlar.begin(), KpbFiyatlar.end()}, FiyatHassasiyeti, FiyatDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({KpbIstatistik.begin(), KpbIstatistik.end()}, FiyatHassasiyeti, FiyatDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({DvzFiyatlar.begin(), DvzFiyatlar.end()}, DvzHassasiyeti, DvzDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({DvzIstatistik.begin(), DvzIstatistik.end()}, DvzHassasiyeti, DvzDisplayFormat);
    for (int i = 0; i < 8; ++i)
        KpbFiyatlar[i]->SetValue(k.active() ? k.fieldByName(QString::fromLatin1(kFiyatAlanlari[i])).asFloat() : 0.0);
    // Without the currency tab its price boxes are not needed, and the query is skipped.
    if (!dvz) return;
    // the card's price row of the line's currency
    QStringList alan;
    for (const char* a : kFiyatAlanlari) alan << QString::fromLatin1(a);
    TZtAdQuery q(D_Genel->Lumora_DB);
    // The column names come from the fixed array above; the stock and the currency are passed as
    // parameters. Reusing the same list below keeps each column with its box.
    q.setSql(QStringLiteral("SELECT %1 FROM STOKDVZ WHERE BLSTKODU = :B AND SIMGE = :S").arg(alan.join(',')));
    q.paramByName(QStringLiteral("B")).setValue(k.fieldByName(QStringLiteral("BLSTKODU")).value());
    q.paramByName(QStringLiteral("S")).setValue(DvzBrm->text());
    q.open();
    // A card without a row for this currency shows 0 in all eight boxes.
    for (int i = 0; i < 8; ++i) DvzFiyatlar[i]->SetValue(q.isEmpty() ? 0.0 : q.fieldByName(alan[i]).asFloat());
}

namespace {
// The ten statistics of the card in Stok_Ds into Kutular: local (KPBDVZ) or in Simge.
void istatistikYaz(const QList<TJvCalcEdit*>& Kutular, bool KPBDVZ, const QString& Simge, bool Ayir) {
    db::DataSet& k = D_Stok->Stok_Ds;
    // This call has to come before the copy: the figures are read afterwards from the shared
    // StokIstatistik, not from a return value.
    D_Stok->IstatistikAyarla(k.fieldByName(QStringLiteral("BLSTKODU")).asFloat(), KPBDVZ, Simge, Ayir);
    const TStokIstatistik& i = StokIstatistik;
    // Five purchase figures, then five sales figures, in the order in which the constructor filled
    // the lists. Changing the order on one side would put figures under the wrong captions.
    const long double s[] = {i.SonAlisFiyati,  i.OrtAlisFiyati,  i.AgirlikliOrtAlisFiyati,  i.EnUcuzAlisFiyati,
                             i.EnPahaliAlisFiyati, i.SonSatisFiyati, i.OrtSatisFiyati, i.AgirlikliOrtSatisFiyati,
                             i.EnUcuzSatisFiyati, i.EnPahaliSatisFiyati};
    for (int n = 0; n < 10; ++n) Kutular[n]->SetValue(double(s[n]));
}
} // namespace

void TK_FaturaStFyF::KpbIstatistikClick() {
    // istatistikYaz reads the card's BLSTKODU without a check of its own, so a closed or empty
    // card stops here.
    if (!D_Stok->Stok_Ds.active() || D_Stok->Stok_Ds.isEmpty()) return;
    istatistikYaz(KpbIstatistik, true, QString(), CheckAYIR->isChecked());
    GroupKpbAlis->show();
    GroupKpbSatis->show();
}

void TK_FaturaStFyF::DvzIstatistikClick() {
    if (!D_Stok->Stok_Ds.active() || D_Stok->Stok_Ds.isEmpty()) return;
    // The separation of local and foreign movements is a choice for the local statistics, so false
    // is passed here.
    istatistikYaz(DvzIstatistik, false, DvzBrm->text(), false);
    GroupDvzAlis->show();
    GroupDvzSatis->show();
}

void TK_FaturaStFyF::Sec(TJvCalcEdit* Edit) {
    // The value and its kind must be stored before accept, because the accepted handler in
    // StokFiyatiAl reads them at that moment.
    Secilen = Edit->Value();
    DovizSecildi = Edit->property("Tag").toInt() == 2;
    accept();
}

bool TK_FaturaStFyF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress)
        if (auto* c = qobject_cast<TJvCalcEdit*>(o)) {
            Sec(c);
            return true;
        }
    return TZtFormBaseF::eventFilter(o, e);
}

bool StokFiyatiAl(db::DataSet& Satirlar, bool DovizKullan) {
    if (!Satirlar.active() || Satirlar.isEmpty()) {
        belgef::kutu(finans::T("Öncelikle hareket kaydetmelisiniz!.."), "Bilgi", 0x40);
        // The lines below read the current record, so they rely on Abort not returning.
        db::Abort();
    }
    // Loads the line's card into Stok_Ds. This must happen before the dialog opens, as the form
    // takes no card of its own.
    stok::KartYukle(Satirlar.fieldByName(QStringLiteral("BLSTKODU")).asFloat());
    if (D_Stok->Stok_Ds.isEmpty()) {
        belgef::kutu(finans::T("Stok Kartı bulunamıyor!.."), "Bilgi", 0x40);
        db::Abort();
    }
    double fiyat = -1;
    bool doviz = false;
    QWidget* w = nullptr;
    FormHazirlaGoster(ZtFormClassOf<TK_FaturaStFyF>(), w, [&](QWidget* f) {
        auto* s = qobject_cast<TK_FaturaStFyF*>(f);
        // The currency and the flag have to be set before the form is shown, since FormShow reads
        // both to decide on the currency tab and its query.
        s->DvzBrm->setText(Satirlar.fieldByName(QStringLiteral("DVZBRM")).asString());
        s->DvzKul->setChecked(DovizKullan);
        // The result is copied into locals on accept, so the form is not needed afterwards. They
        // are captured by reference, which requires the dialog to finish before this function goes
        // on.
        QObject::connect(s, &QDialog::accepted, s, [&, s] {
            fiyat = s->Secilen;
            doviz = s->DovizSecildi;
        });
    });
    // The exact comparison works because -1 is assigned and not calculated. A clicked price of 0
    // is a real choice and is written.
    if (fiyat == -1) return false;
    if (!Satirlar.editing()) Satirlar.edit();
    Satirlar.fieldByName(doviz ? QStringLiteral("DVZ_FIYAT") : QStringLiteral("KPB_FIYAT")).setValue(fiyat);
    return true;
}

void belgef::stokFiyatiSatir(db::DataSet& Satirlar, bool DovizKullan, const std::function<void()>& Topla) {
    // Without a choice the line is neither posted nor totalled. With one, post comes first so that
    // Topla works on the stored line.
    if (!StokFiyatiAl(Satirlar, DovizKullan)) return;
    Satirlar.post();
    if (Topla) Topla();
}
