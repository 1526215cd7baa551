#include "accessories/K_ZtAracMenuU.h"

#include "accessories/BaslikRenk.h"
#include "accessories/ZtAraclar.h"
#include "core/general/ZtGenel.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QPushButton* dugme(QWidget* w, const char* ad, const QString& metin) {
    auto* b = new QPushButton(metin, w);
    b->setObjectName(QLatin1String(ad));
    b->setAutoDefault(false);
    return b;
}
TZTFormHeader* baslik(QWidget* w, const QString& metin) {
    auto* h = new TZTFormHeader(w);
    h->setObjectName(QStringLiteral("ZTFormHeader1"));
    h->SetTitle(metin);
    return h;
}
void bilgi(TZtAraclar* a, const QString& m) {
    if (a->ZtGenel) a->ZtGenel->MesajBilgi(a->Cevir(m));
}
} // namespace

TK_ZtAracEkleF::TK_ZtAracEkleF(QWidget* Owner, TZtAraclar* Araclar, TAraclarItem* Item, bool Sabit, const QString& Ad)
    : TZtFormBaseF(Owner), araclar_(Araclar), item_(Item) {
    setObjectName(QStringLiteral("K_ZtAracEkleF"));
    if (Owner) setWindowTitle(Owner->window()->windowTitle());
    auto* v = new QVBoxLayout(this);
    ZTFormHeader1 = baslik(this, araclar_->Cevir(QStringLiteral("Menü Ekle/Düzenle")));
    v->addWidget(ZTFormHeader1);
    auto* f = new QFormLayout;
    v->addLayout(f);
    EdtAd = new QLineEdit(this);
    EdtAd->setObjectName(QStringLiteral("EdtAd"));
    f->addRow(araclar_->Cevir(QStringLiteral("Program Adı")), EdtAd);
    EdtYol = new QLineEdit(this);
    EdtYol->setObjectName(QStringLiteral("EdtYol"));
    BtnGozat = new QToolButton(this);
    BtnGozat->setObjectName(QStringLiteral("BtnGozat"));
    BtnGozat->setText(QStringLiteral("..."));
    auto* y = new QHBoxLayout;
    y->addWidget(EdtYol);
    y->addWidget(BtnGozat);
    f->addRow(araclar_->Cevir(QStringLiteral("Program Yolu")), y);
    HotKey1 = new QKeySequenceEdit(this);
    HotKey1->setObjectName(QStringLiteral("HotKey1"));
    f->addRow(araclar_->Cevir(QStringLiteral("Kısayol")), HotKey1);
    auto* d = new QHBoxLayout;
    BtnTamam = dugme(this, "BtnTamam", araclar_->Cevir(QStringLiteral("Tamam")));
    BtnIptal = dugme(this, "BtnIptal", araclar_->Cevir(QStringLiteral("İptal")));
    d->addStretch();
    d->addWidget(BtnTamam);
    d->addWidget(BtnIptal);
    v->addLayout(d);
    connect(BtnTamam, &QPushButton::clicked, this, [this] { Tamam(); });
    connect(BtnIptal, &QPushButton::clicked, this, [this] { reject(); });
    connect(BtnGozat, &QToolButton::clicked, this, [this] {
        const QString d = QFileDialog::getOpenFileName(this, araclar_->Cevir(QStringLiteral("Program Yolu")));
        if (!d.isEmpty()) DosyaSecildi(d);
    });
    if (item_) {
        EdtAd->setText(Ad);
        EdtYol->setText(item_->FileName);
        HotKey1->setKeySequence(QKeySequence::fromString(item_->ShortCut));
    }
    EdtAd->setReadOnly(Sabit);
}

void TK_ZtAracEkleF::DosyaSecildi(const QString& Dosya) {
    EdtYol->setText(Dosya);
    if (!EdtAd->isReadOnly()) EdtAd->setText(QFileInfo(Dosya).fileName());
}

void TK_ZtAracEkleF::Tamam() {
    if (EdtAd->text().trimmed().isEmpty()) return bilgi(araclar_, QStringLiteral("Program adını girmelisiniz."));
    TAraclarItem* it = item_;
    if (!it) {
        araclar_->Tanimlar.append(TAraclarItem());
        it = &araclar_->Tanimlar.last();
    }
    if (!EdtAd->isReadOnly()) it->Caption = EdtAd->text();
    it->FileName = EdtYol->text();
    it->ShortCut = HotKey1->keySequence().toString();
    accept();
}

TK_ZtAracMenuF::TK_ZtAracMenuF(QWidget* Owner, TZtAraclar* Araclar) : TZtFormBaseF(Owner), araclar_(Araclar) {
    setObjectName(QStringLiteral("K_ZtAracMenuF"));
    if (Owner) setWindowTitle(Owner->window()->windowTitle());
    auto* v = new QVBoxLayout(this);
    ZTFormHeader1 = baslik(this, araclar_->Cevir(QStringLiteral("Araçlar Menüsünü Düzenle")));
    v->addWidget(ZTFormHeader1);
    v->addWidget(new QLabel(araclar_->Cevir(QStringLiteral("Araçlar Menüsü Elemanları")), this));
    auto* h = new QHBoxLayout;
    v->addLayout(h);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    h->addWidget(ListBox1, 1);
    auto* d = new QVBoxLayout;
    h->addLayout(d);
    BtnEkle = dugme(this, "BtnEkle", araclar_->Cevir(QStringLiteral("Ekle")));
    BtnDuzenle = dugme(this, "BtnDuzenle", araclar_->Cevir(QStringLiteral("Düzenle")));
    BtnKaldir = dugme(this, "BtnKaldir", araclar_->Cevir(QStringLiteral("Kaldır")));
    BtnKapat = dugme(this, "BtnKapat", araclar_->Cevir(QStringLiteral("Kapat")));
    for (QPushButton* b : {BtnEkle, BtnDuzenle, BtnKaldir}) d->addWidget(b);
    d->addStretch();
    d->addWidget(BtnKapat);
    connect(BtnEkle, &QPushButton::clicked, this, [this] { Ekle(); });
    connect(BtnDuzenle, &QPushButton::clicked, this, [this] { Duzenle(); });
    connect(BtnKaldir, &QPushButton::clicked, this, [this] { Kaldir(); });
    connect(BtnKapat, &QPushButton::clicked, this, [this] { reject(); });
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { BtnKaldir->setEnabled(tanimNo() >= 0); });
    Listele();
}

int TK_ZtAracMenuF::tanimNo() const {
    const int r = ListBox1->currentRow() - int(araclar_->Sabitler.size());
    return ListBox1->currentRow() >= 0 && r >= 0 && r < araclar_->Tanimlar.size() ? r : -1;
}

void TK_ZtAracMenuF::Listele() {
    ListBox1->clear();
    for (int i = 0; i < araclar_->Sabitler.size(); ++i)
        ListBox1->addItem(araclar_->Cevir(araclar_->Sabitler[i].DisplayName(i)));
    for (int i = 0; i < araclar_->Tanimlar.size(); ++i) ListBox1->addItem(araclar_->Tanimlar[i].DisplayName(i));
    BtnKaldir->setEnabled(tanimNo() >= 0);
}

void TK_ZtAracMenuF::Ekle() {
    TK_ZtAracEkleF f(this, araclar_, nullptr, false, {});
    BaslikRenkAktar(f.ZTFormHeader1, ZTFormHeader1);
    f.exec();
    Listele();
}

void TK_ZtAracMenuF::Duzenle() {
    const int r = ListBox1->currentRow();
    if (r < 0) return bilgi(araclar_, QStringLiteral("Düzenlenecek elemanı seçiniz"));
    const int s = int(araclar_->Sabitler.size());
    TAraclarItem* it = r < s ? &araclar_->Sabitler[r] : &araclar_->Tanimlar[r - s];
    TK_ZtAracEkleF f(this, araclar_, it, r < s, ListBox1->item(r)->text());
    BaslikRenkAktar(f.ZTFormHeader1, ZTFormHeader1);
    f.exec();
    Listele();
}

void TK_ZtAracMenuF::Kaldir() {
    if (ListBox1->currentRow() < 0) return bilgi(araclar_, QStringLiteral("Düzenlenecek elemanı seçiniz"));
    const int t = tanimNo();
    if (t < 0) return;
    const QString soru = araclar_->Cevir(QStringLiteral("%s menüsünü silmek istiyor musunuz?"))
                             .replace(QStringLiteral("%s"), araclar_->Tanimlar[t].DisplayName(t));
    if (araclar_->ZtGenel && araclar_->ZtGenel->MesajYESNO(soru) != mrYes) return;
    araclar_->Tanimlar.removeAt(t);
    Listele();
}
