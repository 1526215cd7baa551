#include "accessories/NotListeU.h"

#include "accessories/ZtNot.h"
#include "accessories/ZtNot1U.h"
#include "accessories/ZtNotKurallari.h"
#include "ui/controls/ZtFindFile.h"
#include "ui/forms/ZTFormHeader.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

TNotListeF::TNotListeF(QWidget* Owner, TZtNot* Not) : TZtFormBaseF(Owner), not_(Not) {
    setObjectName(QStringLiteral("NotListeF"));
    if (Owner) setWindowTitle(Owner->window()->windowTitle());
    resize(640, 400);
    auto* v = new QVBoxLayout(this);
    ZTFormHeader1 = new TZTFormHeader(this);
    ZTFormHeader1->setObjectName(QStringLiteral("ZTFormHeader1"));
    ZTFormHeader1->SetTitle(not_->Cevir("Not Listesi"));
    v->addWidget(ZTFormHeader1);
    Grid = new QTableWidget(0, 5, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setHorizontalHeaderLabels({not_->Cevir("Görünsün"), not_->Cevir("Alarm"), not_->Cevir("Tarih"),
                                     not_->Cevir("Saat"), not_->Cevir("Not")});
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(Grid);
    LblAciklama = new QLabel(
        not_->Cevir(" Notların görünürlük durumunu, Tablo üzerinde \"Görünsün\"  sütununa mouse ile çift tıklayarak "
                    "değiştirebilirsiniz."),
        this);
    LblAciklama->setObjectName(QStringLiteral("LblAciklama"));
    LblAciklama->setWordWrap(true);
    auto* d = new QHBoxLayout;
    d->addWidget(LblAciklama, 1);
    BtnKapat = new QPushButton(not_->Cevir("Kapat"), this);
    BtnKapat->setObjectName(QStringLiteral("BtnKapat"));
    BtnKapat->setAutoDefault(false);
    d->addWidget(BtnKapat);
    v->addLayout(d);
    connect(BtnKapat, &QPushButton::clicked, this, [this] { reject(); });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) { CiftTik(r, c); });
}

namespace {
QString evetHayir(bool b) { return b ? QStringLiteral("\u2714") : QString(); }
} // namespace

void TNotListeF::Doldur() {
    struct Satir {
        bool goster, alarm;
        QDate tarih;
        QTime saat;
        QString metin, yol;
    };
    QList<Satir> l;
    if (QFileInfo(not_->NotDizini()).isDir()) {
        TZtFindFile bul;
        bul.CurDirectory = not_->NotDizini();
        bul.FileName = QStringLiteral("*.INI");
        bul.SubFiles = true;
        bul.ScanFiles(false, true);
        for (const QString& d : bul.Files) {
            notlar::TNotDosyasi n;
            if (!n.Oku(d)) continue;
            l.append({n.Mantik(QStringLiteral("D_GOSTER")), n.Mantik(QStringLiteral("D_ALARM")), n.Tarih(), n.Saat(),
                      notlar::DecodeLineBreak(n.Deger(QStringLiteral("D_NOT"))).left(255), d});
        }
    }
    std::stable_sort(l.begin(), l.end(), [](const Satir& a, const Satir& b) {
        return a.tarih != b.tarih ? a.tarih < b.tarih : a.saat < b.saat;
    });
    Grid->setRowCount(0);
    Grid->setRowCount(int(l.size()));
    for (int i = 0; i < l.size(); ++i) {
        const Satir& s = l[i];
        auto* g = new QTableWidgetItem(evetHayir(s.goster));
        g->setData(Qt::UserRole, s.yol);
        g->setData(Qt::UserRole + 1, s.goster);
        Grid->setItem(i, GOSTER, g);
        auto* a = new QTableWidgetItem(evetHayir(s.alarm));
        a->setData(Qt::UserRole + 1, s.alarm);
        Grid->setItem(i, ALARM, a);
        Grid->setItem(i, TARIH, new QTableWidgetItem(s.tarih.toString(notlar::KisaTarih)));
        Grid->setItem(i, SAAT, new QTableWidgetItem(s.saat.toString(QStringLiteral("HH:mm"))));
        Grid->setItem(i, NOT, new QTableWidgetItem(s.metin));
    }
}

QString TNotListeF::Yol(int Satir) const {
    const QTableWidgetItem* i = Grid->item(Satir, GOSTER);
    return i ? i->data(Qt::UserRole).toString() : QString();
}

void TNotListeF::CiftTik(int Satir, int Sutun) {
    if (Sutun != GOSTER && Sutun != ALARM) return;
    QTableWidgetItem* h = Grid->item(Satir, Sutun);
    const QString yol = Yol(Satir);
    if (!h || yol.isEmpty()) return;
    const bool yeni = !h->data(Qt::UserRole + 1).toBool();
    notlar::TNotDosyasi n;
    if (!n.Oku(yol)) return;
    n.Ata(Sutun == GOSTER ? QStringLiteral("D_GOSTER") : QStringLiteral("D_ALARM"),
          yeni ? QStringLiteral("-1") : QStringLiteral("0"));
    try {
        n.Yaz(yol);
    } catch (const std::exception&) {
        return;
    }
    h->setData(Qt::UserRole + 1, yeni);
    h->setText(evetHayir(yeni));
    if (Sutun == GOSTER)
        if (TZtNot1F* f = not_->Pencere(yol)) {
            if (yeni)
                f->Goster();
            else
                f->hide();
        }
}
