#include "shell/desktop/K_PKFMakroBulU.h"
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "shell/desktop/ZtProjeKisayolForm.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/forms/ZtPopupU.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kNAME = QStringLiteral("NAME");
const QString kCAPTION = QStringLiteral("CAPTION");
const QString kMAKRO = QStringLiteral("MAKRO_ADI");
constexpr int kOge = Qt::UserRole + 1;

} // namespace

TK_PKFMakroBulF::TK_PKFMakroBulF(QWidget* AnaPencere) : TZtFormBaseF(AnaPencere) {
    setObjectName(QStringLiteral("K_PKFMakroBulF"));
    setWindowFlags(Qt::Tool);
    setModal(false);
    FormKapat = true;
    ZtPKF1 = AnaPencere ? AnaPencere->findChild<TZtProjeKisayolForm*>(QStringLiteral("ZtPKF"), Qt::FindDirectChildrenOnly)
                        : nullptr;
    TZtGenelCmp* g = ZtPKF1 ? ZtPKF1->ZtGenel : nullptr;
    const auto t = [g](const char* s) { return g ? g->_(QString::fromUtf8(s)) : QString::fromUtf8(s); };
    auto* v = new QVBoxLayout(this);
    ZTFormHeader1 = TZtProjeKisayolForm::BaslikOlustur(ZtPKF1, this, QStringLiteral("Makro Çalıştır"));
    v->addWidget(ZTFormHeader1);
    auto* satir = new QHBoxLayout;
    EditMakro = new QLineEdit(this);
    EditMakro->setObjectName(QStringLiteral("EditMakro"));
    EditButonu = EditMakro->addAction(style()->standardIcon(QStyle::SP_DialogHelpButton), QLineEdit::TrailingPosition);
    EditButonu->setObjectName(QStringLiteral("EditButonu"));
    EditButonu->setToolTip(t("Yardım / Örnek göster"));
    BtnYardim = new QToolButton(this);
    BtnYardim->setObjectName(QStringLiteral("BtnYardim"));
    BtnYardim->setText(QStringLiteral("?"));
    BtnYardim->setToolTip(t("Yardım / Örnek göster (Menü Arama)"));
    satir->addWidget(EditMakro, 1);
    satir->addWidget(BtnYardim);
    v->addLayout(satir);
    LabelMenu = new QLabel(this);
    LabelMenu->setObjectName(QStringLiteral("LabelMenu"));
    LabelMenu->hide();
    v->addWidget(LabelMenu);

    PanelListe = new QWidget(this);
    PanelListe->setObjectName(QStringLiteral("PanelListe"));
    (new QVBoxLayout(PanelListe))->setContentsMargins(0, 0, 0, 0);
    ListMenu = new QListWidget(PanelListe);
    ListMenu->setObjectName(QStringLiteral("ListMenu"));
    ListMenu->setIconSize(QSize(32, 32));
    PanelListe->layout()->addWidget(ListMenu);
    PanelListe->hide();
    ZtPopup1 = new TZtPopup(this);
    ZtPopup1->setObjectName(QStringLiteral("ZtPopup1"));
    ZtPopup1->SetFocus = false;

    ActKapat = new QAction(t("Kapat"), this);
    ActKapat->setObjectName(QStringLiteral("ActKapat"));
    ActKapat->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(ActKapat);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    connect(&Timer1, &QTimer::timeout, this, [this] {
        platform::runAtBoundary([this] {
            Timer1Timer();
            return true;
        });
    });
    connect(EditMakro, &QLineEdit::textChanged, this, [this] {
        platform::runAtBoundary([this] {
            EditMakroChange();
            return true;
        });
    });
    connect(EditButonu, &QAction::triggered, this, [this] { Ornek(true); });
    connect(BtnYardim, &QToolButton::clicked, this, [this] { Ornek(false); });
    connect(ActKapat, &QAction::triggered, this, &TK_PKFMakroBulF::kapatExecute);
    connect(ListMenu, &QListWidget::itemDoubleClicked, this, [this] {
        platform::runAtBoundary([this] {
            ListeCalistir();
            return true;
        });
    });
    EditMakro->installEventFilter(this);
    ListMenu->installEventFilter(this);
    resize(420, 150);
}

TK_PKFMakroBulF::~TK_PKFMakroBulF() { ZtPopup1->FormPopupClose(); }

QAction* TK_PKFMakroBulF::Oge(const QListWidgetItem* Entry) {
    return Entry ? qobject_cast<QAction*>(Entry->data(kOge).value<QObject*>()) : nullptr;
}

void TK_PKFMakroBulF::konumla() {
    auto* ana = qobject_cast<QMainWindow*>(parentWidget());
    QWidget* alan = ana && ana->centralWidget() ? ana->centralWidget() : parentWidget();
    if (!alan) return;
    const int ok = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int ust = alan->height() - height() - ok - 30;
    const int sol = (alan->width() - width()) / 2;
    move(alan->mapToGlobal(QPoint(sol, ust)));
}

void TK_PKFMakroBulF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (konumlandi_) return;
    konumlandi_ = true;
    konumla();
    PanelListe->resize(EditMakro->width(), 275);
}

bool TK_PKFMakroBulF::PopupAcik() const { return ZtPopup1->PopupControl() == PanelListe; }

void TK_PKFMakroBulF::PopupKapat() {
    if (PopupAcik()) ZtPopup1->FormPopupClose();
}

void TK_PKFMakroBulF::listeDoldur(const QString& Metin) {
    ListMenu->clear();
    if (!ZtPKF1 || !ZtPKF1->MainMenu) return;
    const QString ara = TZtGenelCmp::ZtUpperCase(Metin);
    QList<QAction*> ogeler;
    TZtProjeKisayolForm::MenuOgeleri(ZtPKF1->MainMenu, ogeler);
    for (QAction* a : ogeler) {
        if (!a->isEnabled() || !a->isVisible() || !TZtGenelCmp::MenuItemTiklanir(a)) continue;
        const QString baslik = TZtGenelCmp::AccellTemizle(a->text());
        if (!TZtGenelCmp::ZtUpperCase(baslik).contains(ara)) continue;
        auto* s = new QListWidgetItem(a->icon(), baslik);
        s->setData(kOge, QVariant::fromValue<QObject*>(a));
        s->setSizeHint(QSize(0, 40));
        ListMenu->addItem(s);
    }
    ListMenu->sortItems();
    if (ListMenu->count()) ListMenu->setCurrentRow(0);
}

void TK_PKFMakroBulF::EditMakroChange() {
    const QString metin = EditMakro->text();
    makroAdi_.clear();
    if (ZtPKF1 && !metin.isEmpty()) {
        db::MemDataSet& m = ZtPKF1->K_PKFGenelF->Makro_T;
        if (m.active() && m.locate(kMAKRO, metin)) {
            makroAdi_ = m.fieldByName(kNAME).asString();
            LabelMenu->setText(m.fieldByName(kCAPTION).asString());
            LabelMenu->show();
            PopupKapat();
            return;
        }
    }
    LabelMenu->hide();
    listeDoldur(metin);
    if (ListMenu->count() && !metin.trimmed().isEmpty()) {
        PanelListe->resize(EditMakro->width(), 275);
        if (!PopupAcik()) {
            ZtPopup1->ShowPopup(PanelListe, EditMakro, alBottom);
            if (QWidget* w = PanelListe->window(); w && w != PanelListe) w->move(w->pos() - QPoint(2, 2));
        }
        ZtPopup1->NotClosePopup = true;  // open while typing
    } else {
        PopupKapat();
    }
    EditMakro->setFocus();
    EditMakro->setCursorPosition(EditMakro->text().size());
}

void TK_PKFMakroBulF::EditMakroEnter() {
    if (!makroAdi_.isEmpty() && LabelMenu->isVisibleTo(this)) {
        QWidget* ana = parentWidget();
        QAction* a = ana ? ana->findChild<QAction*>(makroAdi_) : nullptr;
        if (!a || !TZtGenelCmp::MenuItemTiklanir(a)) return;
        a->trigger();  // a disabled item does nothing
        if (FormKapat) close();
        else LabelMenu->hide();
        return;
    }
    if (PopupAcik() && ListMenu->count()) ListeCalistir();
}

void TK_PKFMakroBulF::ListeCalistir() {
    QAction* a = Oge(ListMenu->currentItem());
    if (!a) return;
    PopupKapat();
    a->trigger();
    if (FormKapat) close();
    else PopupKapat();
}

void TK_PKFMakroBulF::Ornek(bool Makro) {
    TZtGenelCmp* g = ZtPKF1 ? ZtPKF1->ZtGenel : nullptr;
    EditMakro->clear();
    MakroHintMsj = Makro;
    TimerCalisiyor = false;
    OrnekStr.clear();
    Timer1.start(Makro ? 6000 : 4000);
    if (!g) return;
    const QString mesaj =
        Makro ? g->_(QStringLiteral("Öncelikle Yetkili->Kullanıcıya Özel Tanımlar->Makro Tanımları^Mbölümünden gerekli "
                                    "düzenlemeleri yapmalısınız.")) +
                    QLatin1Char('\n') + g->_(QStringLiteral("Daha sonra makro tanımını giriniz."))
              : g->_(QStringLiteral("Bu alana aramak istediğiniz menünün adını giriniz."));
    g->MesajBilgi(mesaj, 2, EditMakro);
}

void TK_PKFMakroBulF::Timer1Timer() {
    if (QApplication::focusWidget() != EditMakro) EditMakro->setFocus();
    if (!TimerCalisiyor) {
        TimerCalisiyor = true;
        OrnekStr.clear();
        if (ZtPKF1) {
            db::MemDataSet& m = ZtPKF1->K_PKFGenelF->Makro_T;
            if (m.active())
                OrnekStr = m.lookup(kNAME, {QStringLiteral("Kisayollar1")}, MakroHintMsj ? kMAKRO : kCAPTION).toString();
        }
        Sayac = 1;
        Timer1.setInterval(700);
    }
    if (Sayac <= OrnekStr.size()) {
        const QString c = OrnekStr.mid(Sayac - 1, 1);
        if (MakroHintMsj) QCoreApplication::postEvent(EditMakro, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, c));
        else EditMakro->setText(EditMakro->text() + c);
    }
    ++Sayac;
    if (Sayac == OrnekStr.size() + 3) {
        Timer1.stop();
        FormKapat = false;
        try {
            EditMakroEnter();
        } catch (...) {
            FormKapat = true;
            throw;
        }
        EditMakro->clear();
        FormKapat = true;
        raise();
        activateWindow();
    }
}

void TK_PKFMakroBulF::kapatExecute() { close(); }

void TK_PKFMakroBulF::reject() {
    if (kapaniyor_) {
        TZtFormBaseF::reject();
        return;
    }
    kapaniyor_ = true;
    close();
    kapaniyor_ = false;
}

void TK_PKFMakroBulF::closeEvent(QCloseEvent* e) {
    Timer1.stop();
    PopupKapat();
    TZtFormBaseF::closeEvent(e);
    if (TZtGenelCmp* g = ZtPKF1 ? ZtPKF1->ZtGenel : nullptr; g && g->BalloonHint) g->BalloonHint->hide();
    if (FormKapat) {
        if (ZtPKF1 && ZtPKF1->K_MakroBulF == this) ZtPKF1->K_MakroBulF = nullptr;
        deleteLater();
    }
}

void TK_PKFMakroBulF::resizeEvent(QResizeEvent* e) {
    TZtFormBaseF::resizeEvent(e);
    PopupKapat();
}

void TK_PKFMakroBulF::changeEvent(QEvent* e) {
    TZtFormBaseF::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || isActiveWindow() || !PopupAcik()) return;
    QWidget* aktif = QApplication::activeWindow();
    if (aktif && aktif == PanelListe->window()) return;
    if (QApplication::focusWidget() == ListMenu) return;
    PopupKapat();
}

void TK_PKFMakroBulF::mousePressEvent(QMouseEvent* e) {
    PopupKapat();
    TZtFormBaseF::mousePressEvent(e);
}

bool TK_PKFMakroBulF::eventFilter(QObject* o, QEvent* e) {
    if (o == EditMakro && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick))
        PopupKapat();
    if (e->type() != QEvent::KeyPress) return TZtFormBaseF::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (o == ListMenu && enter) {
        platform::runAtBoundary([this] {
            ListeCalistir();
            return true;
        });
        return true;
    }
    if (o != EditMakro) return TZtFormBaseF::eventFilter(o, e);
    if (enter) {
        platform::runAtBoundary([this] {
            EditMakroEnter();
            return true;
        });
        return true;
    }
    if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && PopupAcik() && ListMenu->count()) {
        const int r = std::clamp(ListMenu->currentRow() + (k->key() == Qt::Key_Up ? -1 : 1), 0, ListMenu->count() - 1);
        ListMenu->setCurrentRow(r);
        return true;
    }
    // typed characters arrive upper-cased
    const QString s = k->text();
    if (!s.isEmpty() && s[0].isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QString buyuk = TZtGenelCmp::ZtUpperCase(s);
        if (buyuk != s) {
            QKeyEvent yeni(QEvent::KeyPress, k->key(), k->modifiers(), buyuk, k->isAutoRepeat(), k->count());
            QCoreApplication::sendEvent(EditMakro, &yeni);
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}
