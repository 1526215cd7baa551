#include "accessories/K_MailLogU.h"

#include "accessories/MailLog.h"
#include "core/general/ZtGenel.h"
#include "shell/mainwindow/AnaF.h"

#include <QCollator>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
} // namespace

TK_MailLogF::TK_MailLogF(QWidget* Owner) : TZtFormBaseF(Owner), Dosya(maillog::Dosya()) {
    setObjectName(QStringLiteral("K_MailLogF"));
    auto* v = new QVBoxLayout(this);
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels({T("Tarihi"), T("Kime"), T("Konu")});
    ListView1->header()->setSectionsClickable(true);
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, &TK_MailLogF::Sirala);
    v->addWidget(ListView1);
    auto* d = new QHBoxLayout;
    auto dugme = [&](const char* ad, const char* yazi) {
        auto* b = new QPushButton(T(yazi), this);
        b->setObjectName(QLatin1String(ad));
        b->setAutoDefault(false);
        d->addWidget(b);
        return b;
    };
    BtnKayitSayisi = dugme("BtnKayitSayisi", "Kayıt Sayısı ?");
    BtnTemizle = dugme("BtnTemizle", "Logları Temizle");
    d->addStretch();
    BtnKapat = dugme("BtnKapat", "Kapat");
    v->addLayout(d);
    auto* s = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        StatusPanel[i] = new QLabel(this);
        s->addWidget(StatusPanel[i], i);
    }
    v->addLayout(s);
    connect(BtnKayitSayisi, &QPushButton::clicked, this,
            [this] { StatusPanel[1]->setText(QString::number(ListView1->topLevelItemCount())); });
    connect(BtnTemizle, &QPushButton::clicked, this, &TK_MailLogF::Temizle);
    connect(BtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 420);
}

void TK_MailLogF::showEvent(QShowEvent* e) {
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    Listele();
    TZtFormBaseF::showEvent(e);
}

void TK_MailLogF::Listele() {
    ListView1->clear();
    for (const maillog::Satir& s : maillog::Oku(Dosya))
        new QTreeWidgetItem(ListView1, {s.Tarihi, s.Kime, s.Konu});
}

void TK_MailLogF::Sirala(int Kolon) {
    QList<QTreeWidgetItem*> satirlar;
    while (ListView1->topLevelItemCount() > 0) satirlar << ListView1->takeTopLevelItem(0);
    QCollator c;
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(satirlar.begin(), satirlar.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return c.compare(a->text(Kolon), b->text(Kolon)) < 0;
    });
    ListView1->addTopLevelItems(satirlar);
}

void TK_MailLogF::Temizle() {
    if (!ZtGenel1 || ZtGenel1->MesajYESNO(T("Listelenmiş tüm loglar temizlenecektir. emin misiniz?"), 256) != mrYes)
        return;
    QFile::remove(Dosya);
    ListView1->clear();
}
