#include "shell/desktop/K_PKFKisayolCubuguDesktopU.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtImageList.h"
#include "core/util/ZtStorage.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "shell/desktop/ZtProjeKisayolForm.h"
#include "shell/mainwindow/AksesuarArayuz.h"
#include "shell/mainwindow/AnaF.h"
#include "ui/forms/sSkinManagerZT.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace ilkmasaustu {

namespace {

const QString kMenuName = QStringLiteral("MenuName");
const QString kMenuCaption = QStringLiteral("MenuCaption");
const QString kMenuCaptionUP = QStringLiteral("MenuCaption_UP");
constexpr auto kYaziBicimi = Qt::AlignCenter | Qt::TextWordWrap;

QString ogeAdi(const TZTAnaMenuDesktopItem* i) { return i && i->FMenuItem ? i->FMenuItem->objectName() : QString(); }

int ikonYuksekligi(const TZtImageList* l) { return l ? l->Height : 0; }

} // namespace

const QString TZTAnaMenuDesktop::MimeItem = QStringLiteral("application/x-lumora-desktop1-item");

// ---------------------------------------------------------------- the item

TZTAnaMenuDesktopItem::TZTAnaMenuDesktopItem(TZTAnaMenuDesktop* Desktop, QAction* AMenuItem)
    : QWidget(Desktop), FMenuItem(AMenuItem), desk_(Desktop) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAcceptDrops(true);
    setToolTip(Caption());
}

QString TZTAnaMenuDesktopItem::Caption() const {
    return FMenuItem ? TZTAnaMenuDesktop::IsaretKaldir(FMenuItem->text()) : QString();
}

void TZTAnaMenuDesktopItem::Boyutla() {
    const QFontMetrics fm(desk_->GetSkinFont());
    const int w = std::max(1, desk_->FItemWidth);
    const QRect r = fm.boundingRect(QRect(0, 0, w, 0), kYaziBicimi, Caption());
    resize(std::max(w, r.width()), r.height() + ikonYuksekligi(desk_->FImageList) + 5);
}

void TZTAnaMenuDesktopItem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(desk_->GetSkinFont());
    if (hasFocus()) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(Qt::white);
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
    const TZtImageList* l = desk_->FImageList;
    const int i = FMenuItem ? FMenuItem->property("ImageIndex").toInt() : -1;
    if (l && i >= 0 && i < l->Count()) {
        const QPixmap ikon = l->Image(i);
        p.drawPixmap((width() - ikon.width()) / 2, 2, ikon);
    }
    const QRect r(QPoint(1, ikonYuksekligi(l) + 2), QPoint(width() - 2, height() - 1));
    p.setPen(Qt::black);
    p.drawText(r.translated(1, 1), kYaziBicimi, Caption());
    p.setPen(Qt::white);
    p.drawText(r, kYaziBicimi, Caption());
}

void TZTAnaMenuDesktopItem::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
    setFocus(Qt::MouseFocusReason);
    desk_->GPoint = e->position().toPoint();
    LeftButtonDown = true;
}

void TZTAnaMenuDesktopItem::mouseMoveEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    if (!LeftButtonDown || at == desk_->GPoint) return;
    LeftButtonDown = false;
    QMimeData* veri = desk_->SurukleVerisi(this, at);
    masaustu::SurukleBaslat(this, veri, grab(), desk_->DragPoint, desk_->FZtGenel);
}

void TZTAnaMenuDesktopItem::mouseReleaseEvent(QMouseEvent* e) {
    LeftButtonDown = false;
    QWidget::mouseReleaseEvent(e);
}

void TZTAnaMenuDesktopItem::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) desk_->Ac(this);
}

void TZTAnaMenuDesktopItem::keyPressEvent(QKeyEvent* e) { desk_->TusBasildi(e, this); }

void TZTAnaMenuDesktopItem::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update();
}

void TZTAnaMenuDesktopItem::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    desk_->LastItem = this;
    update();
}

void TZTAnaMenuDesktopItem::contextMenuEvent(QContextMenuEvent* e) { desk_->MenuAc(e->globalPos()); }

void TZTAnaMenuDesktopItem::dragEnterEvent(QDragEnterEvent* e) {
    masaustu::Yanitla(e, desk_->Birak(e->mimeData(), this, e->position().toPoint(), false));
}

void TZTAnaMenuDesktopItem::dragMoveEvent(QDragMoveEvent* e) {
    masaustu::Yanitla(e, desk_->Birak(e->mimeData(), this, e->position().toPoint(), false));
}

void TZTAnaMenuDesktopItem::dropEvent(QDropEvent* e) {
    masaustu::Yanitla(e, desk_->Birak(e->mimeData(), this, e->position().toPoint(), true));
}

// ---------------------------------------------------------------- the panel form

TK_ZtAnaMenuDeskGenelF::TK_ZtAnaMenuDeskGenelF(TZTAnaMenuDesktop* Desktop) : QWidget(Desktop), desk_(Desktop) {
    setObjectName(QStringLiteral("K_ZtAnaMenuDeskGenelF"));
    setVisible(false);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    YeniKisayolEkle1 = PopupMenu1->addAction(QStringLiteral("Yeni Kısayol Ekle"));
    YeniKisayolEkle1->setObjectName(QStringLiteral("YeniKisayolEkle1"));
    YeniKisayolEkle1->setEnabled(false);  // until there is a general component to show the window
    KisayoluSil1 = PopupMenu1->addAction(QStringLiteral("Kısayolu Sil"));
    KisayoluSil1->setObjectName(QStringLiteral("KisayoluSil1"));
    KisayoluSil1->setVisible(false);

    PanelMENU = new QWidget(this);
    PanelMENU->setObjectName(QStringLiteral("PanelMENU"));
    auto* v = new QVBoxLayout(PanelMENU);
    auto* ara = new QHBoxLayout;
    LabelAra = new QLabel(QStringLiteral("Ara"), PanelMENU);
    LabelAra->setObjectName(QStringLiteral("LabelAra"));
    EditAra = new QLineEdit(PanelMENU);
    EditAra->setObjectName(QStringLiteral("EditAra"));
    LabelAra->setBuddy(EditAra);
    ara->addWidget(LabelAra);
    ara->addWidget(EditAra, 1);
    v->addLayout(ara);
    MainMenuT.name = QStringLiteral("MainMenuT");
    for (const QString& f : {kMenuName, kMenuCaption, kMenuCaptionUP}) MainMenuT.addField(f, db::FieldType::String, 60);
    MainMenuT.onFilterRecord = [this](db::DataSet& ds, bool& accept) {
        accept = EdiTextUP.trimmed().isEmpty() || ds.fieldByName(kMenuCaptionUP).asString().contains(EdiTextUP);
    };
    MainMenuS.setDataSet(&MainMenuT);
    DBGrid1 = new TZTRXDBGrid(PanelMENU);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetColumns({{kMenuCaption, QStringLiteral("Menüler")}});
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(&MainMenuS);
    DBGrid1->FieldStyle(kMenuCaption).Width = 330;
    DBGrid1->OnKeyPress = [this](TZTRXDBGrid&, QKeyEvent& e) {
        if (e.key() != Qt::Key_Return && e.key() != Qt::Key_Enter) return false;
        Tamam();
        return true;
    };
    v->addWidget(DBGrid1, 1);
    auto* alt = new QHBoxLayout;
    BtnEkle = new QPushButton(QStringLiteral("Ekle"), PanelMENU);
    BtnEkle->setObjectName(QStringLiteral("BtnEkle"));
    BtnIptal = new QPushButton(QStringLiteral("İptal"), PanelMENU);
    BtnIptal->setObjectName(QStringLiteral("BtnIptal"));
    BtnIptal->setProperty("ModalResult", mrCancel);
    for (QPushButton* b : {BtnEkle, BtnIptal}) b->setAutoDefault(false);
    alt->addStretch();
    alt->addWidget(BtnEkle);
    alt->addWidget(BtnIptal);
    v->addLayout(alt);
    PanelMENU->resize(380, 400);
    PanelMENU->setVisible(false);
    TimerArama.setSingleShot(true);
    TimerArama.setInterval(200);

    connect(YeniKisayolEkle1, &QAction::triggered, this, [this] {
        platform::runAtBoundary([this] {
            YeniKisayolEkle();
            return true;
        });
    });
    connect(EditAra, &QLineEdit::textChanged, this, [this](const QString& t) {
        EdiTextUP = TZtGenelCmp::ZtUpperCase(t);
        TimerArama.start();
    });
    connect(&TimerArama, &QTimer::timeout, this, &TK_ZtAnaMenuDeskGenelF::Filtrele);
    connect(BtnEkle, &QPushButton::clicked, this, &TK_ZtAnaMenuDeskGenelF::Tamam);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TK_ZtAnaMenuDeskGenelF::Tamam);
}

void TK_ZtAnaMenuDeskGenelF::MenuDoldur() {
    MainMenuT.close();
    MainMenuT.setFiltered(false);
    MainMenuT.setIndexFieldNames(QString());
    MainMenuT.open();
    if (desk_->FMainMenu) {
        QList<QAction*> ogeler;
        TZtProjeKisayolFormBase::MenuOgeleri(desk_->FMainMenu, ogeler);
        for (QAction* a : ogeler) {
            if (a->menu() || !a->isVisible() || !TZtGenelCmp::MenuItemTiklanir(a) ||
                !TZtGenelCmp::MenuItemParentKontrol(a) || desk_->FindItem(a->objectName()))
                continue;
            const QString baslik = TZTAnaMenuDesktop::IsaretKaldir(a->text());
            MainMenuT.appendRecord({a->objectName(), baslik, TZtGenelCmp::ZtUpperCase(baslik)});
        }
    }
    MainMenuT.setIndexFieldNames(kMenuCaption);
    MainMenuT.setFiltered(true);
    MainMenuT.first();
}

void TK_ZtAnaMenuDeskGenelF::Filtrele() {
    if (!MainMenuT.active()) return;
    MainMenuT.setFiltered(false);
    MainMenuT.setFiltered(true);
    MainMenuT.first();
}

void TK_ZtAnaMenuDeskGenelF::Tamam() {
    if (!MainMenuT.active() || MainMenuT.isEmpty() || MainMenuT.fieldByName(kMenuName).asString().isEmpty()) return;
    auto* pencere = qobject_cast<QDialog*>(PanelMENU->window());
    if (pencere && pencere != PanelMENU) pencere->done(mrOK);
}

void TK_ZtAnaMenuDeskGenelF::YeniKisayolEkle() {
    TZtGenelCmp* g = desk_->FZtGenel;
    if (!g) return;
    EditAra->clear();
    TimerArama.stop();
    EdiTextUP.clear();
    MenuDoldur();
    if (g->PanelFormGoster(PanelMENU, g->_(QStringLiteral("Yeni Kısayol")), true, true, false) != mrOK) return;
    TimerArama.stop();
    QAction* a = desk_->MenuItemBul(MainMenuT.fieldByName(kMenuName).asString());
    if (!a) return;
    const QPoint p = desk_->mapFromGlobal(Pnt);
    if (TZTAnaMenuDesktopItem* i = desk_->AddShortCut(a, p.x(), p.y())) i->setFocus();
}

// ---------------------------------------------------------------- the desktop

TZTAnaMenuDesktop::TZTAnaMenuDesktop(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ZTAnaMenuDesktop1"));
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    K_ZtAnaMenuDeskGenelF = new TK_ZtAnaMenuDeskGenelF(this);
}

TZTAnaMenuDesktop::~TZTAnaMenuDesktop() {
    if (FZtGenel)
        platform::runAtBoundary([this] {
            SaveToFile();
            return true;
        });
    MenuTemizle();
}

void TZTAnaMenuDesktop::SetZtGenel(TZtGenelCmp* g) {
    FZtGenel = g;
    K_ZtAnaMenuDeskGenelF->YeniKisayolEkle1->setEnabled(g);
    if (g) g->ControlDilYukle(K_ZtAnaMenuDeskGenelF);
}

void TZTAnaMenuDesktop::SetZt_MenuImage(const QImage& i) {
    FMenuImage = i;
    SetBitmap();
}

void TZTAnaMenuDesktop::SetZt_ImageList(TZtImageList* l) {
    FImageList = l;
    SetZt_ItemWidth(FItemWidth);
}

void TZTAnaMenuDesktop::SetZt_FileName(const QString& Value) {
    if (Value == FFileName) return;
    FFileName = Value;
    MenuTemizle();
    LoadFromFile();
}

void TZTAnaMenuDesktop::SetZt_ItemWidth(int Value) {
    FItemWidth = Value;
    for (TZTAnaMenuDesktopItem* i : FItemList) {
        i->Boyutla();
        ItemKonumSinirAyarla(i);
    }
}

void TZTAnaMenuDesktop::SetZT_SoaleMode(TDesktopScaleMode Value) {
    FScaleMode = Value;
    SetBitmap();
}

void TZTAnaMenuDesktop::SetBitmap() {
    FBitmap = masaustu::ResimHazirla(FMenuImage, size().isEmpty() ? FMenuImage.size() : size(), FScaleMode);
    update();
}

void TZTAnaMenuDesktop::MenuTemizle() {
    while (!FItemList.isEmpty()) delete FItemList.takeLast();
}

TZTAnaMenuDesktopItem* TZTAnaMenuDesktop::AddShortCut(QAction* AMenuItem, int ALeft, int ATop) {
    if (!AMenuItem || !AMenuItem->isVisible() || !TZtGenelCmp::MenuItemTiklanir(AMenuItem)) return nullptr;
    auto* i = new TZTAnaMenuDesktopItem(this, AMenuItem);
    i->Boyutla();
    i->move(ALeft, ATop);
    ItemKonumSinirAyarla(i);
    i->show();
    FItemList << i;
    return i;
}

void TZTAnaMenuDesktop::DeleteShortCut(TZTAnaMenuDesktopItem* AItem) {
    if (!AItem || !FItemList.contains(AItem)) return;
    if (FZtGenel && FZtGenel->MesajYESNO(FZtGenel->_(QStringLiteral("Kısayol silinsin mi?"))) != mrYes) return;
    FItemList.removeAll(AItem);
    AItem->hide();
    AItem->deleteLater();  // its own key event may be running
}

void TZTAnaMenuDesktop::SaveToFile() {
    if (FFileName.trimmed().isEmpty()) return;
    TZtIniLines ini;  // a new file, written whole; the old one stays when the write fails
    for (const TZTAnaMenuDesktopItem* i : FItemList) {
        const QString b = ogeAdi(i);
        if (b.isEmpty()) continue;
        ini.WriteString(b, QStringLiteral("LEFT"), QString::number(i->x()));
        ini.WriteString(b, QStringLiteral("TOP"), QString::number(i->y()));
    }
    ini.SaveAnsi(FFileName);
}

void TZTAnaMenuDesktop::LoadFromFile() {
    if (FFileName.isEmpty() || !QFile::exists(FFileName)) return;
    TZtIniLines ini;
    ini.LoadAnsi(FFileName);
    QHash<QString, QAction*> ogeler;  // the menu items by name, found once
    if (FMainMenu)
        for (QAction* a : FMainMenu->findChildren<QAction*>())
            if (!a->objectName().isEmpty() && !ogeler.contains(a->objectName())) ogeler.insert(a->objectName(), a);
    const auto sayi = [](const QList<QPair<QString, QString>>& l, const char* k) {
        for (const auto& [a, d] : l)
            if (a.compare(QLatin1String(k), Qt::CaseInsensitive) == 0) {
                bool ok = false;
                const int n = d.toInt(&ok);
                return ok ? n : 0;
            }
        return 0;
    };
    for (const auto& [b, l] : ini.AllSections())
        if (QAction* a = ogeler.value(b)) AddShortCut(a, sayi(l, "LEFT"), sayi(l, "TOP"));
}

void TZTAnaMenuDesktop::CreateStartMenu(QMenuBar* MainMenu, QMenu* StartMenu) {
    TZTAnaMenuDesktop2::CreateStartMenu(MainMenu, StartMenu);
}

TZTAnaMenuDesktopItem* TZTAnaMenuDesktop::FindItem(const QString& ItemName) const {
    for (TZTAnaMenuDesktopItem* i : FItemList)
        if (ogeAdi(i) == ItemName) return i;
    return nullptr;
}

TZTAnaMenuDesktopItem* TZTAnaMenuDesktop::SelectedItem() const {
    for (TZTAnaMenuDesktopItem* i : FItemList)
        if (i->hasFocus()) return i;
    return nullptr;
}

QString TZTAnaMenuDesktop::GetTanim() {
    return QStringLiteral("Ana menü öğelerine serbest konumlu kısayollar taşıyan masaüstü menüsü.");
}

void TZTAnaMenuDesktop::FirstStartMessage() { TZTAnaMenuDesktop2::IlkAcilisMesaji(FZtGenel, this); }

QFont TZTAnaMenuDesktop::GetSkinFont(QColor* Renk) const {
    QColor c = Qt::white;
    const auto* tema = AnaF ? AnaF->findChild<TsSkinManagerZT*>(QStringLiteral("sSkinManager1")) : nullptr;
    if (tema && tema->Active()) {
        const QColor metin = QApplication::palette().color(QPalette::WindowText);
        if (metin != QColor(Qt::magenta)) c = metin;
    }
    if (Renk) *Renk = c;
    return font();
}

QString TZTAnaMenuDesktop::IsaretKaldir(const QString& MenuCaption) { return TZTAnaMenuDesktop2::IsaretKaldir(MenuCaption); }

void TZTAnaMenuDesktop::ItemKonumSinirAyarla(TZTAnaMenuDesktopItem* Item) {
    // a panel not laid out yet would bring every loaded item to 0, 0
    if (!Item || size().isEmpty()) return;
    const int x = std::max(0, std::min(Item->x(), width() - Item->width()));
    const int y = std::max(0, std::min(Item->y(), height() - Item->height()));
    Item->move(x, y);
}

bool TZTAnaMenuDesktop::KonumBos(const QRect& Alan, const TZTAnaMenuDesktopItem* Except) const {
    if (!rect().contains(Alan)) return false;
    for (const TZTAnaMenuDesktopItem* i : FItemList)
        if (i != Except && i->geometry().intersects(Alan)) return false;
    return true;
}

QAction* TZTAnaMenuDesktop::MenuItemBul(const QString& Name) const {
    return FMainMenu && !Name.isEmpty() ? FMainMenu->findChild<QAction*>(Name) : nullptr;
}

QMimeData* TZTAnaMenuDesktop::SurukleVerisi(TZTAnaMenuDesktopItem* Item, const QPoint& ADragPoint) {
    DragPoint = ADragPoint;
    auto* m = new QMimeData;
    m->setData(MimeItem, QByteArray::number(FItemList.indexOf(Item)));
    return m;
}

bool TZTAnaMenuDesktop::Birak(const QMimeData* Data, TZTAnaMenuDesktopItem* Target, const QPoint& Pos, bool Drop) {
    if (!Data || !Data->hasFormat(MimeItem)) return false;
    bool ok = false;
    TZTAnaMenuDesktopItem* src = FItemList.value(Data->data(MimeItem).toInt(&ok));
    if (!ok || !src || (Target && Target != src)) return false;
    const QPoint yer = (Target ? Target->mapTo(this, Pos) : Pos) - DragPoint;
    if (!KonumBos(QRect(yer, src->size()), src)) return false;
    if (Drop) src->move(yer);
    return true;
}

void TZTAnaMenuDesktop::Ac(TZTAnaMenuDesktopItem* Item) {
    if (!Item || !Item->FMenuItem || !AnaF) return;
    QAction* a = Item->FMenuItem;
    if (dynamic_cast<TAraclarMenuItem*>(a)) AnaF->MenuCalistir(a);
    else AnaF->MenuCalistirErtele(a);
}

void TZTAnaMenuDesktop::TusBasildi(QKeyEvent* e, TZTAnaMenuDesktopItem* Focused) {
    const int k = e->key();
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && Focused) return Ac(Focused);
    if (k == Qt::Key_Delete && Focused) return DeleteShortCut(Focused);
    QList<QWidget*> ogeler(FItemList.begin(), FItemList.end());
    if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Left || k == Qt::Key_Right) {
        if (!Focused) return;
        if (QWidget* en = masaustu::YondekiEnYakin(ogeler, Focused, k)) en->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString t = e->text();
    if (t.isEmpty() || !(t[0].isPrint() || t[0].unicode() == 8)) return QWidget::keyPressEvent(e);
    if (!TypeAhead.Tus(t[0])) return;
    QStringList basliklar;
    for (const TZTAnaMenuDesktopItem* i : FItemList) basliklar << i->Caption();
    const int n = TypeAhead.Bul(basliklar);
    if (n >= 0) ogeler[n]->setFocus(Qt::OtherFocusReason);
}

void TZTAnaMenuDesktop::MenuAc(const QPoint& GlobalPos) {
    K_ZtAnaMenuDeskGenelF->Pnt = GlobalPos;
    K_ZtAnaMenuDeskGenelF->PopupMenu1->popup(GlobalPos);
}

void TZTAnaMenuDesktop::paintEvent(QPaintEvent*) {
    if (FBitmap.isNull()) return;
    QPainter p(this);
    masaustu::ResimCiz(p, rect(), FBitmap, FScaleMode);
}

void TZTAnaMenuDesktop::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!FMenuImage.isNull()) SetBitmap();
}

void TZTAnaMenuDesktop::contextMenuEvent(QContextMenuEvent* e) { MenuAc(e->globalPos()); }

void TZTAnaMenuDesktop::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(e);
}

void TZTAnaMenuDesktop::keyPressEvent(QKeyEvent* e) { TusBasildi(e, SelectedItem()); }

void TZTAnaMenuDesktop::dragEnterEvent(QDragEnterEvent* e) {
    masaustu::Yanitla(e, Birak(e->mimeData(), nullptr, e->position().toPoint(), false));
}

void TZTAnaMenuDesktop::dragMoveEvent(QDragMoveEvent* e) {
    masaustu::Yanitla(e, Birak(e->mimeData(), nullptr, e->position().toPoint(), false));
}

void TZTAnaMenuDesktop::dropEvent(QDropEvent* e) {
    masaustu::Yanitla(e, Birak(e->mimeData(), nullptr, e->position().toPoint(), true));
}

} // namespace ilkmasaustu

// ---------------------------------------------------------------- the host

TK_PKFKisayolCubuguDesktopF::TK_PKFKisayolCubuguDesktopF(QWidget* owner) : QWidget(owner) {
    setObjectName(QStringLiteral("K_PKFKisayolCubuguDesktopF"));
    setWindowFlag(Qt::Window, false);
    setAttribute(Qt::WA_DeleteOnClose);  // closing frees it
    setVisible(false);
    ZtPKF1 = TZtProjeKisayolForm::Bul();
    if (ZtPKF1) ZtPKF1->K_KisayolCubuguDeskF = this;
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    ZTAnaMenuDesktop1 = new ilkmasaustu::TZTAnaMenuDesktop(this);
    v->addWidget(ZTAnaMenuDesktop1);
    if (ZtPKF1 && ZtPKF1->ZtGenel) ZtPKF1->ZtGenel->FormBoyutlandirA(this);  // by the display kind
}

TK_PKFKisayolCubuguDesktopF::~TK_PKFKisayolCubuguDesktopF() {
    delete ZTAnaMenuDesktop1;  // writes the layout file
    if (ZtPKF1 && ZtPKF1->K_KisayolCubuguDeskF == this) ZtPKF1->K_KisayolCubuguDeskF = nullptr;
}

void TK_PKFKisayolCubuguDesktopF::SetComponent(TZtImageList* ImageList, const QImage& BackImage, QMenuBar* MainMenu,
                                               const QString& FileNameSuffix, bool AStretch) {
    ilkmasaustu::TZTAnaMenuDesktop* d = ZTAnaMenuDesktop1;
    d->FScaleMode = AStretch ? smStrect : smProportinal;
    TZtGenelCmp* g = ZtPKF1 ? ZtPKF1->ZtGenel : nullptr;
    d->SetZtGenel(g);
    d->SetZt_ImageList(ImageList);
    d->SetZt_MenuImage(BackImage);
    d->SetZt_MainMenu(MainMenu);
    if (d->parentWidget() == this) layout()->activate();
    d->SetZt_FileName((g ? g->IniDizini() : QString()) + QStringLiteral("MainMenuDesktop") + FileNameSuffix +
                      QStringLiteral(".Ini"));
    d->setFocus();
    if (d->ItemCount() > 0) d->Item(0)->setFocus();
}
