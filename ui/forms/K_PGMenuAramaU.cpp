#include "ui/forms/K_PGMenuAramaU.h"

#include "core/general/ZtGenel.h"
#include "ui/forms/ZtPopupU.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
TK_PGMenuAramaF* formu = nullptr;
constexpr int kVeri = Qt::UserRole;

QEvent::Type olay(int mesaj) { return QEvent::Type(QEvent::User + mesaj); }

} // namespace

TK_PGMenuAramaF::TK_PGMenuAramaF() : QWidget(nullptr) {
    setObjectName(QStringLiteral("K_PGMenuAramaF"));
    PanelMenuArama = new QFrame(this);
    PanelMenuArama->setObjectName(QStringLiteral("PanelMenuArama"));
    static_cast<QFrame*>(PanelMenuArama)->setFrameShape(QFrame::Box);
    auto* dikey = new QVBoxLayout(PanelMenuArama);
    dikey->setContentsMargins(1, 1, 1, 1);
    auto* bant = new QWidget(PanelMenuArama);
    bant->setFixedHeight(32);
    auto* yatay = new QHBoxLayout(bant);
    yatay->setContentsMargins(4, 2, 4, 2);
    EditGenelMenuArama = new QLineEdit(bant);
    EditGenelMenuArama->setObjectName(QStringLiteral("EditGenelMenuArama"));
    AyarButonu = new QToolButton(bant);
    AyarButonu->setObjectName(QStringLiteral("AyarButonu"));
    AyarButonu->setText(QStringLiteral("..."));
    AyarButonu->setVisible(false);
    yatay->addWidget(EditGenelMenuArama);
    yatay->addWidget(AyarButonu);
    EList = new QTreeWidget(PanelMenuArama);
    EList->setObjectName(QStringLiteral("EList"));
    EList->setHeaderHidden(true);
    EList->setRootIsDecorated(false);
    EList->setItemsExpandable(false);
    EList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EList->setUniformRowHeights(false);
    EList->setStyleSheet(QStringLiteral("QTreeWidget::item { height: 35px; } QTreeWidget::item:selected { "
                                        "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f6f6f6, "
                                        "stop:1 #c8d8ef); color: black; }"));
    dikey->addWidget(bant);
    dikey->addWidget(EList, 1);
    ZtPopup1 = new TZtPopup(this);
    Timer1.setSingleShot(true);
    Timer1.setInterval(150);
    connect(&Timer1, &QTimer::timeout, this, &TK_PGMenuAramaF::Timer1Timer);
    connect(EditGenelMenuArama, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!AramaEnabled) return;
        Timer1.setInterval(FAfterItemArama ? 350 : 150);
        Timer1.start();
        EdiTextUP = TZtGenelCmp::ZtUpperCase(t).remove(QLatin1Char(' '));
    });
    connect(AyarButonu, &QToolButton::clicked, this, [this] {
        if (FAyarlarNot) FAyarlarNot(this);
    });
    EditGenelMenuArama->installEventFilter(this);
    EList->installEventFilter(this);
    EList->viewport()->installEventFilter(this);
    connect(EList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* r) {
        if (AramaItem(r)) calistirIste();
    });
}

TK_PGMenuAramaF::~TK_PGMenuAramaF() {
    if (formu == this) formu = nullptr;
}

TAramaItem* TK_PGMenuAramaF::AramaItem(QTreeWidgetItem* Row) const {
    auto* a = Row ? qobject_cast<TAramaItem*>(Row->data(0, kVeri).value<QObject*>()) : nullptr;
    return a && a->ItemType == TItemType::ITItem ? a : nullptr;
}

QTreeWidgetItem* TK_PGMenuAramaF::Secili() const {
    const QList<QTreeWidgetItem*> s = EList->selectedItems();
    return s.isEmpty() ? nullptr : s.first();
}

void TK_PGMenuAramaF::grupEkle(const QString& Prefix, const QString& Baslik) {
    auto* g = new QTreeWidgetItem(EList, {Baslik});
    auto* a = new TAramaItem(this);
    a->ItemType = TItemType::ITGroup;
    a->Prefix = a->GrupPrefix = Prefix;
    g->setData(0, kVeri, QVariant::fromValue<QObject*>(a));
    g->setFlags(Qt::ItemIsEnabled);
    g->setTextAlignment(0, Qt::AlignHCenter | Qt::AlignVCenter);
    QFont f = g->font(0);
    f.setBold(true);
    g->setFont(0, f);
    g->setForeground(0, QColor(Qt::darkGray));
    g->setExpanded(true);
}

QTreeWidgetItem* TK_PGMenuAramaF::ItemEkle(const QString& ACaption, const QString& APrefix,
                                           const QString& AGrupPrefix, int AImageIndex, QObject* AData) {
    QTreeWidgetItem* grup = nullptr;
    for (int i = 0; i < EList->topLevelItemCount(); ++i) {
        auto* a = qobject_cast<TAramaItem*>(EList->topLevelItem(i)->data(0, kVeri).value<QObject*>());
        if (a && a->Prefix == AGrupPrefix) grup = EList->topLevelItem(i);  // the last such group
    }
    if (!grup) return nullptr;
    auto* r = new QTreeWidgetItem(grup, {ACaption});
    auto* a = new TAramaItem(this);
    a->Prefix = APrefix;
    a->GrupPrefix = AGrupPrefix;
    a->Data = AData;
    r->setData(0, kVeri, QVariant::fromValue<QObject*>(a));
    r->setData(0, kVeri + 1, AImageIndex);
    grup->setExpanded(true);
    return r;
}

QString TK_PGMenuAramaF::Kisaltma(const QString& Caption) {
    const QString s = TZtGenelCmp::ZtUpperCase(QString(Caption).remove(QLatin1Char('&')).trimmed());
    static const QString atla = QStringLiteral("&()*-/?_");
    QString r;
    for (const QString& kelime : s.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        for (QChar c : kelime)
            if (!atla.contains(c)) {
                r += c;
                break;
            }
    }
    return r;
}

void TK_PGMenuAramaF::gez(QWidget* Menu, QAction* Tepe, int& Sayi) {
    const QString aranan = EdiTextUP.trimmed();
    for (QAction* a : Menu->actions()) {
        if (Sayi >= EnCokSonuc) return;
        if (a->isSeparator()) continue;
        QAction* tepe = Tepe ? Tepe : a;
        if (a->menu()) {  // walked in turn, visible or not
            gez(a->menu(), tepe, Sayi);
            continue;
        }
        if (!a->isVisible()) continue;
        const QString tam = TZtGenelCmp::ZtUpperCase(a->text()).remove(QLatin1Char(' ')).remove(QLatin1Char('&'));
        const bool eslesti = (aranan.size() >= 3 && tam.contains(aranan)) || Kisaltma(a->text()).contains(aranan);
        if (!eslesti || !TZtGenelCmp::MenuItemParentKontrol(a) || !TZtGenelCmp::MenuItemTiklanir(a)) continue;
        QString baslik = Tepe ? QStringLiteral("%1 - (%2)").arg(a->text(), Tepe->text()) : a->text();
        baslik.remove(QLatin1Char('&'));
        ItemEkle(baslik, QStringLiteral("MENU"), QStringLiteral("MENU"), a->property("ImageIndex").toInt(), a);
        ++Sayi;
    }
}

void TK_PGMenuAramaF::Ara() {
    EList->clear();
    for (TAramaItem* a : findChildren<TAramaItem*>(QString(), Qt::FindDirectChildrenOnly)) delete a;
    grupEkle(QStringLiteral("MENU"), ZtGenel ? ZtGenel->_(QStringLiteral("Menü Arama Sonuçları"))
                                             : QStringLiteral("Menü Arama Sonuçları"));
    for (const QString& satir : std::as_const(FGrupList))
        grupEkle(satir.section(QLatin1Char('='), 0, 0), satir.section(QLatin1Char('='), 1));
    if (!EdiTextUP.trimmed().isEmpty()) {
        int sayi = 0;
        if (FMainMenu) gez(FMainMenu, nullptr, sayi);
        if (FAfterItemArama) FAfterItemArama(EditGenelMenuArama->text(), this);
    }
    for (int i = EList->topLevelItemCount() - 1; i >= 0; --i)
        if (!EList->topLevelItem(i)->childCount()) delete EList->takeTopLevelItem(i);
    if (EList->topLevelItemCount()) EList->setCurrentItem(EList->topLevelItem(0)->child(0));
}

void TK_PGMenuAramaF::Timer1Timer() {
    Timer1.stop();
    Ara();
}

void TK_PGMenuAramaF::calistirIste() {
    QCoreApplication::postEvent(this, new QEvent(olay(ZT_WM_ARAMA_CALISTIR)));
}

bool TK_PGMenuAramaF::event(QEvent* e) {
    if (e->type() == olay(ZT_WM_ARAMA_CALISTIR)) {
        TAramaItem* a = AramaItem(Secili());
        if (!a) return true;
        ZtPopup1->FormPopupClose();
        if (a->Prefix == QLatin1String("MENU")) {
            if (auto* m = qobject_cast<QAction*>(a->Data.data())) m->trigger();
        } else if (FItemExecute) {
            FItemExecute(a);
        }
        return true;
    }
    if (e->type() == olay(ZT_WM_ARAMA_SEC)) {
        if (QTreeWidgetItem* r = EList->currentItem(); AramaItem(r)) r->setSelected(true);
        return true;
    }
    return QWidget::event(e);
}

bool TK_PGMenuAramaF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (o == EditGenelMenuArama) {
            if (k->key() == Qt::Key_Down) {
                if (Timer1.isActive()) Timer1Timer();
                EList->setFocus();
                return true;
            }
            if (enter) {
                if (Timer1.isActive()) Timer1Timer();
                if (EList->topLevelItemCount()) {
                    EList->setCurrentItem(EList->topLevelItem(0)->child(0));
                    calistirIste();
                }
                return true;
            }
            return false;
        }
        if (o == EList) {
            QTreeWidgetItem* r = EList->currentItem();
            const bool ilk = !r || (EList->topLevelItemCount() && r == EList->topLevelItem(0)->child(0));
            if (k->key() == Qt::Key_Up && ilk) {
                if (Timer1.isActive()) Timer1Timer();
                EditGenelMenuArama->setFocus();
                return true;
            }
            if (enter) {
                calistirIste();
                return true;
            }
        }
        return false;
    }
    if (o == EList->viewport() && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        QTreeWidgetItem* r = EList->itemAt(m->position().toPoint());
        if (AramaItem(r)) {
            EList->setCurrentItem(r);
            QCoreApplication::postEvent(this, new QEvent(olay(ZT_WM_ARAMA_SEC)));
        }
    }
    return QWidget::eventFilter(o, e);
}

// ---- TGenelArama ----

TK_PGMenuAramaF* TGenelArama::Form() {
    if (!formu) formu = new TK_PGMenuAramaF();
    return formu;
}

void TGenelArama::FormuBirak() {
    delete formu;
    formu = nullptr;
}

void TGenelArama::AramaKisayolOlustur(TZtGenelCmp* AZtGenel, TAfterItemArama AAfterItemArama,
                                      TItemExecute AItemExecute, TNotifyEvent AAyarlarEvent) {
    TK_PGMenuAramaF* f = Form();
    f->ZtGenel = AZtGenel;
    f->FAfterItemArama = std::move(AAfterItemArama);
    f->FItemExecute = std::move(AItemExecute);
    f->FAyarlarNot = std::move(AAyarlarEvent);
    f->AyarButonu->setVisible(bool(f->FAyarlarNot));
}

void TGenelArama::Execute(QWidget* Button, QMenuBar* MainMenu, const QStringList& GrupPrefixleri,
                          const QStringList& GrupBasliklari) {
    TK_PGMenuAramaF* f = Form();
    f->FGrupList.clear();
    for (int i = 0; i < GrupPrefixleri.size() && i < GrupBasliklari.size(); ++i)
        f->FGrupList << GrupPrefixleri[i] + QLatin1Char('=') + GrupBasliklari[i];
    f->FMainMenu = MainMenu;
    QWidget* ust = Button && Button->parentWidget() ? Button->parentWidget() : Button;
    f->PanelMenuArama->resize(ust ? ust->width() : 400, 250);
    f->EList->clear();
    f->AramaEnabled = false;
    f->EditGenelMenuArama->setText((f->ZtGenel ? f->ZtGenel->_(QStringLiteral("Arama")) : QStringLiteral("Arama")) +
                                   QStringLiteral("..."));
    f->EditGenelMenuArama->selectAll();
    f->AramaEnabled = true;
    if (ust) {
        f->ZtPopup1->ShowPopup(f->PanelMenuArama, ust, alBottom);
        if (QWidget* w = f->PanelMenuArama->window(); w && w != f->PanelMenuArama) w->setWindowOpacity(230 / 255.0);
    }
    f->EditGenelMenuArama->setFocus();
}
