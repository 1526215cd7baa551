#include "designers/FaturaAyarU.h"

#include "designers/Diyaloglar.h"
#include "designers/Olcu.h"
#include "designers/RaporU.h"
#include "designers/ZTBands.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace tasarim {

TFaturaAyarF::TFaturaAyarF(TRaporF* Rapor, QWidget* parent) : QDialog(parent), FF(Rapor) {
    setObjectName(QStringLiteral("FaturaAyarF"));
    setWindowTitle(QStringLiteral("Fatura Düzenle"));
    auto* lay = new QVBoxLayout(this);
    auto* grup = new QGroupBox(QStringLiteral("Fatura Hareketi"), this);
    auto* form = new QFormLayout(grup);
    auto alan = [&](const char* ad, const QString& baslik, const QString& deger) {
        auto* e = new QLineEdit(deger, grup);
        e->setObjectName(QLatin1String(ad));
        form->addRow(baslik, e);
        return e;
    };
    Edit1 = alan("Edit1", QStringLiteral("Hareket Başlangıç Yüksekliği (mm)"), QStringLiteral("50"));
    Edit2 = alan("Edit2", QStringLiteral("Hareket Sayısı"), QStringLiteral("12"));
    Edit9 = alan("Edit9", QStringLiteral("Hareket Yüksekliği"), QStringLiteral("5"));
    Edit3 = alan("Edit3", QStringLiteral("Sayfa Genişliği"), QStringLiteral("210"));
    Edit4 = alan("Edit4", QStringLiteral("Sayfa Yüksekliği"), QStringLiteral("297"));
    Edit5 = alan("Edit5", QStringLiteral("Üst Boşluk"), QStringLiteral("10"));
    Edit6 = alan("Edit6", QStringLiteral("Sol Boşluk"), QStringLiteral("10"));
    Edit7 = alan("Edit7", QStringLiteral("Sağ Boşluk"), QStringLiteral("10"));
    Edit8 = alan("Edit8", QStringLiteral("Alt Boşluk"), QStringLiteral("10"));
    lay->addWidget(grup);
    CheckBox1 = new QCheckBox(QStringLiteral("Nakli Yekün Yazdır"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    lay->addWidget(CheckBox1);
    auto* aciklama = new QLabel(
        QStringLiteral("Nakli yekün iki yolla yazdırılabilir: \"Nakli Yekün Yazdır\" işaretlenirse program yerini "
                       "kendisi belirler; ya da \"Özel Değerler\" tablosunun \"NAKLIYEKUN\" alanı sayfa başı ve detay "
                       "özeti bantlarının dışında sayfanın kendisine yerleştirilir (boş sayfaya tıklandığında "
                       "\"Sayfa Başı\", \"Başlık\", \"Detay Başlığı\" satırları görünür)."),
        this);
    aciklama->setWordWrap(true);
    lay->addWidget(aciklama);
    auto* dugmeler = new QHBoxLayout;
    Olustur = new QPushButton(QStringLiteral("Oluştur"), this);
    Olustur->setObjectName(QStringLiteral("Olustur"));
    Olustur->setDefault(true);
    Vazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    Vazgec->setObjectName(QStringLiteral("Vazgec"));
    dugmeler->addStretch(1);
    dugmeler->addWidget(Olustur);
    dugmeler->addWidget(Vazgec);
    lay->addLayout(dugmeler);
    connect(Olustur, &QPushButton::clicked, this, [this] {
        if (OlusturClick()) accept();
    });
    connect(Vazgec, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());

    TZTBands* z = FF->ZTBands1;
    if (z->Gorunur(1) && z->Gorunur(4) && z->Gorunur(7)) {
        const TSayfa& s = FF->Sayfa;
        const int ph = z->Band(1)->Yukseklik(), dt = z->Band(4)->Yukseklik(), pf = z->Band(7)->Yukseklik();
        const int W = FF->Panel1->width(), H = FF->Panel1->height();
        auto mm = [](int px) { return QLocale().toString(px / F, 'f', 2); };
        Edit1->setText(mm(ph + s.UstBosluk));
        if (dt > 0) Edit2->setText(QString::number((H - s.UstBosluk - s.AltBosluk - ph - pf) / dt));
        Edit9->setText(mm(dt));
        Edit3->setText(mm(W));
        Edit4->setText(mm(H));
        Edit5->setText(mm(s.UstBosluk));
        Edit6->setText(mm(s.SolBosluk));
        Edit7->setText(mm(s.SagBosluk));
        Edit8->setText(mm(s.AltBosluk));
        CheckBox1->setChecked(s.NakliYekun);
    }
}

bool TFaturaAyarF::OlusturClick() {
    double v[9];
    QLineEdit* e[9] = {Edit1, Edit2, Edit9, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8};
    bool ok = true;
    for (int i = 0; i < 9; ++i) ok = SayiOku(e[i]->text(), v[i]) && ok;
    bool tam = false;
    const int satir = Edit2->text().trimmed().toInt(&tam);
    auto hata = [this] {
        MesajGoster(this, MesajTuru::Bilgi, QStringLiteral("Bilgi"), QStringLiteral("Girdiğiniz değerleri kontrol ediniz"));
        return false;
    };
    if (!ok || !tam) return hata();
    const int detay = Yuvarla(v[2] * F), W = Yuvarla(v[3] * F), H = Yuvarla(v[4] * F);
    const int ust = Yuvarla(v[5] * F), sol = Yuvarla(v[6] * F), sag = Yuvarla(v[7] * F), alt = Yuvarla(v[8] * F);
    const int baslik = Yuvarla(v[0] * F) - ust;
    const int altBant = H - 1 - (baslik + ust + alt + satir * detay);
    if (satir < 1 || detay <= 0 || W <= 0 || H <= 0 || ust < 0 || sol < 0 || sag < 0 || alt < 0 ||
        sol + sag >= W || ust + alt >= H || baslik < 7 || altBant < 0)
        return hata();
    TZTBands* z = FF->ZTBands1;
    for (int n : {1, 4, 6, 7})
        if (!z->Gorunur(n)) z->setGorunur(n, true);
    z->Band(4)->setYukseklik(detay);
    FF->SayfaBoyutu(W, H);
    FF->Sayfa.UstBosluk = ust;
    FF->Sayfa.SolBosluk = sol;
    FF->Sayfa.SagBosluk = sag;
    FF->Sayfa.AltBosluk = alt;
    FF->Sayfa.NakliYekun = CheckBox1->isChecked();
    z->Band(1)->setYukseklik(baslik);
    z->Band(7)->setYukseklik(altBant);
    FF->IsaretleriYerlestir();
    if (FF->DegisiklikIzle && FF->OnDegisti) FF->OnDegisti();
    FF->Isle(QStringLiteral("Fatura düzeni"));
    return true;
}

} // namespace tasarim
