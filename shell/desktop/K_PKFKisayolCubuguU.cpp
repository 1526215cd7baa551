#include "shell/desktop/K_PKFKisayolCubuguU.h"
#include "core/general/ZtFormMesaj.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtStorage.h"
#include "platform/AppException.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Field.h"
#include "shell/desktop/ZtProjeKisayolForm.h"
#include "shell/desktop/ZtSpeedBar.h"
#include "ui/controls/ZTAnaMenu2007.h"

#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}

const QString kBolum = QStringLiteral("K_PKFKisayolCubuguF");
const QString kYerlesim = QStringLiteral("K_PKFKisayolCubuguF\\SpeedBar1");
const QString kKilit = QStringLiteral("Kilitle1.Checked");

bool uygun(const QAction* a) {
    return a->isVisible() && !a->isSeparator() && a->text() != QLatin1String("-") &&
           a->property("Tag").toInt() != -1 && !a->objectName().isEmpty();
}

} // namespace

const QList<QStringList>& TK_PKFKisayolCubuguF::SabitButonlar() {
    // help, about, web site, close, contact, menu-type switch: the first name that exists
    static const QList<QStringList> r{{"Yardim1_SP", "LumoraOnlineYardm1_SP"}, {"Hakkinda1_SP", "Hakknda1_SP"},
                                      {"WebSitemiz1_SP"},                      {"Kapat1_SP", "k1_SP"},
                                      {"Irtibat1_SP", "rtibat1_SP"},           {"KlasikMenu1_SP"}};
    return r;
}

TK_PKFKisayolCubuguF::TK_PKFKisayolCubuguF(QWidget* owner) : QWidget(owner) {
    setObjectName(QStringLiteral("K_PKFKisayolCubuguF"));
    setAttribute(Qt::WA_DeleteOnClose);  // closing frees it
    ZtPKF1 = owner ? owner->findChild<TZtProjeKisayolForm*>(QStringLiteral("ZtPKF"), Qt::FindDirectChildrenOnly) : nullptr;
    if (ZtPKF1) ZtPKF1->K_KisayolCubuguF = this;
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    SpeedBar1 = new TZtSpeedBar(this);
    SpeedBar1->setObjectName(QStringLiteral("SpeedBar1"));
    SpeedBar1->setFixedHeight(60);
    SpeedBar1->setAutoFillBackground(true);
    QPalette pal = SpeedBar1->palette();
    pal.setColor(QPalette::Window, QColor(0xFB, 0xFB, 0xFB));  // 16514043
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    pal.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    SpeedBar1->setPalette(pal);
    SpeedBar1->setFont(QFont(QStringLiteral("Tahoma"), 8));
    SpeedBar1->setToolTip(T("Buton yerleşimini düzenlemek için çift tıklayınız\r\nveya mouse un sağ tuşu ile tıklayınız."));
    SpeedBar1->setContextMenuPolicy(Qt::CustomContextMenu);
    SpeedBar1->installEventFilter(this);
    SpeedBar1->OnCustomized = [this] {
        try {
            YerlesimKaydet();
        } catch (const std::exception&) {
            // a layout that cannot be written is not kept
        }
    };
    v->addWidget(SpeedBar1);
    auto* h = new QHBoxLayout;
    ZTAnaMenu2007Sol = new TZTAnaMenu2007(this);
    ZTAnaMenu2007Sol->setObjectName(QStringLiteral("ZTAnaMenu2007Sol"));
    ZTAnaMenu2007Sol->setFixedWidth(175);
    ZTAnaMenu2007Sag = new TZTAnaMenu2007(this);
    ZTAnaMenu2007Sag->setObjectName(QStringLiteral("ZTAnaMenu2007Sag"));
    ZTAnaMenu2007Sag->FRaporLeft = 400;
    ZTAnaMenu2007Sol->FSelectItem = [this](QObject* s) { solSecildi(s); };
    h->addWidget(ZTAnaMenu2007Sol);
    h->addWidget(ZTAnaMenu2007Sag, 1);
    v->addLayout(h, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Duzenle1 = PopupMenu1->addAction(T("Düzenle"));
    Duzenle1->setObjectName(QStringLiteral("Duzenle1"));
    PopupMenu1->addSeparator();
    Kilitle1 = PopupMenu1->addAction(T("Kilitle"));
    Kilitle1->setObjectName(QStringLiteral("Kilitle1"));
    Kilitle1->setCheckable(true);
    connect(Duzenle1, &QAction::triggered, this, &TK_PKFKisayolCubuguF::Duzenle);
    connect(Kilitle1, &QAction::triggered, this, &TK_PKFKisayolCubuguF::KilitleClick);
    connect(SpeedBar1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(SpeedBar1->mapToGlobal(p)); });

    // the stored lock, the menu panels
    TZtIniLines ini;
    ini.Load(YerlesimDosyasi());
    bool var = false;
    Kilitle1->setChecked(ini.ReadString(kBolum, kKilit, &var) == QLatin1String("1"));
    kilitUygula();
    if (ZtPKF1 && ZtPKF1->ZtGenel) TZtGenelCmp::PanelBackground({SpeedBar1});
    AnaTreeViewOlustur(false);
}

TK_PKFKisayolCubuguF::~TK_PKFKisayolCubuguF() {
    if (ZtPKF1 && ZtPKF1->K_KisayolCubuguF == this) ZtPKF1->K_KisayolCubuguF = nullptr;
}

QString TK_PKFKisayolCubuguF::YerlesimDosyasi() const {
    return ZtGenel1 ? ZtGenel1->FormAyarDizini() + QStringLiteral("TK_PKFKisayolCubuguF.ini") : QString();
}

void TK_PKFKisayolCubuguF::SetComponent(TZtImageList* ImageList) {
    SpeedBar1->SetImages(ImageList);
    TZtGenelCmp* g = ZtPKF1 ? ZtPKF1->ZtGenel : ZtGenel1;
    ZTAnaMenu2007Sol->ZtGenel = g;
    ZTAnaMenu2007Sag->ZtGenel = g;
    SpeedBar1->ImageListChange();
}

void TK_PKFKisayolCubuguF::AnaTreeViewOlustur(bool SelectAgain) {
    QMenuBar* m = ZtPKF1 ? ZtPKF1->MainMenu : nullptr;
    if (!m) return;
    const QString son = ZTAnaMenu2007Sol->LastItem ? ZTAnaMenu2007Sol->LastItem->Text : QString();
    ZTAnaMenu2007Sol->MenuOlustur(m, nullptr, ZTAnaMenu2007Sag);
    if (!SelectAgain || son.isEmpty()) return;
    for (TZTAnaMenu2007Item* i : ZTAnaMenu2007Sol->Ogeler())
        if (i->Text == son) {
            ZTAnaMenu2007Sol->LastItem = i;
            solSecildi(i);
            break;
        }
}

void TK_PKFKisayolCubuguF::SonSecimiYenile() {
    if (ZTAnaMenu2007Sol->LastItem) solSecildi(ZTAnaMenu2007Sol->LastItem);
}

void TK_PKFKisayolCubuguF::solSecildi(QObject* Sender) {
    auto* oge = qobject_cast<TZTAnaMenu2007Item*>(Sender);
    QMenuBar* m = ZtPKF1 ? ZtPKF1->MainMenu : nullptr;
    if (!oge || !m) return;
    const QString aranan = TZtGenelCmp::AccellTemizle(oge->Text);
    for (QAction* a : m->actions())
        if (a->menu() && TZtGenelCmp::AccellTemizle(a->text()) == aranan) {
            ZTAnaMenu2007Sag->MenuOlustur(m, a->menu(), ZTAnaMenu2007Sol);
            return;
        }
}

void TK_PKFKisayolCubuguF::SpeedBarAktar(QMenuBar* MMenu) {
    SpeedBar1->RemoveSections();
    if (!MMenu) return;
    db::MemDataSet* makro = ZtPKF1 ? &ZtPKF1->K_PKFGenelF->Makro_T : nullptr;
    const auto ekle = [this, makro](int bolum, QAction* a) {
        TZtSpeedItem* i = SpeedBar1->AddItem(bolum, a->objectName() + QStringLiteral("_SP"));
        if (!i) return;
        i->Caption = TZtGenelCmp::AccellTemizle(a->text());
        if (makro && makro->active())
            i->BtnCaption = makro->lookup(QStringLiteral("NAME"), {a->objectName()}, QStringLiteral("SPDBTN_CAPTION")).toString();
        i->ImageIndex = a->property("ImageIndex").isValid() ? a->property("ImageIndex").toInt() : -1;
        i->Action = a;
        i->Hint = i->Caption;
        if (!a->shortcut().isEmpty())
            i->Hint += QStringLiteral(" (") + TZtGenelCmp::ShortCutToText(a->shortcut()) + QLatin1Char(')');
        i->Cursor = Qt::PointingHandCursor;
    };
    for (QAction* ust : MMenu->actions()) {
        if (!ust->isVisible() || !ust->menu()) continue;
        const int bolum = SpeedBar1->AddSection(TZtGenelCmp::AccellTemizle(ust->text()));
        for (QAction* a : ust->menu()->actions()) {
            if (!uygun(a)) continue;
            if (a->menu()) {
                for (QAction* b : a->menu()->actions())
                    if (uygun(b) && !b->menu()) ekle(bolum, b);
            } else {
                ekle(bolum, a);
            }
        }
    }
    if (!yerlesimYukle()) {
        int k = 0;
        for (const QStringList& adlar : SabitButonlar())
            for (const QString& ad : adlar)
                if (TZtSpeedItem* i = SpeedBar1->FindItem(ad)) {
                    i->Visible = true;
                    i->Left = SpeedBar1->BtnWidth * k++ + SpeedBar1->BtnOffset;
                    i->Top = SpeedBar1->BtnOffset;
                    break;
                }
        YerlesimKaydet();
    }
    SpeedBar1->InitSkinComponents();
}

bool TK_PKFKisayolCubuguF::yerlesimYukle() {
    const QString f = YerlesimDosyasi();
    if (f.isEmpty() || !QFile::exists(f)) return false;
    TZtIniLines ini;
    ini.Load(f);
    QStringList satirlar;
    for (const auto& [ad, deger] : ini.ReadSection(kYerlesim)) satirlar << ad + QLatin1Char('=') + deger;
    SpeedBar1->LoadLayout(satirlar);
    return true;
}

void TK_PKFKisayolCubuguF::YerlesimKaydet() {
    const QString f = YerlesimDosyasi();
    if (f.isEmpty()) return;
    TZtIniLines ini;
    ini.Load(f);
    ini.EraseSection(kYerlesim);
    QList<QPair<QString, QString>> satirlar;
    for (const QString& l : SpeedBar1->SaveLayout()) {
        const int eq = l.indexOf(QLatin1Char('='));
        satirlar.append({l.left(eq), l.mid(eq + 1)});
    }
    ini.AppendSection(kYerlesim, satirlar);
    ini.WriteString(kBolum, kKilit, Kilitle1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    ini.Save(f);
}

void TK_PKFKisayolCubuguF::Duzenle() {
    if (Kilitle1->isChecked()) return;
    SpeedBar1->Customize2();
}

void TK_PKFKisayolCubuguF::kilitUygula() {
    const bool kilitli = Kilitle1->isChecked();
    SpeedBar1->setCursor(kilitli ? Qt::ArrowCursor : Qt::SizeAllCursor);
    Duzenle1->setEnabled(!kilitli);
}

void TK_PKFKisayolCubuguF::KilitleClick() {
    kilitUygula();
    platform::runAtBoundary([this] {
        const QString f = YerlesimDosyasi();
        TZtIniLines ini;
        ini.Load(f);
        ini.WriteString(kBolum, kKilit, Kilitle1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        ini.Save(f);
        return true;
    });
}

bool TK_PKFKisayolCubuguF::event(QEvent* e) {
    if (e->type() == ZtMessageEventType(ZT_WM_FORM_HAZIR)) {
        platform::runAtBoundary([this] {
            if (ZtPKF1) {
                db::MemDataSet& m = ZtPKF1->K_PKFGenelF->Makro_T;
                if (!m.active()) m.open();
                SpeedBarAktar(ZtPKF1->MainMenu);
            }
            return true;
        });
        return true;
    }
    return QWidget::event(e);
}

bool TK_PKFKisayolCubuguF::eventFilter(QObject* o, QEvent* e) {
    if (o == SpeedBar1 && e->type() == QEvent::MouseButtonDblClick) {
        platform::runAtBoundary([this] {
            Duzenle();
            return true;
        });
        return true;
    }
    return QWidget::eventFilter(o, e);
}
