#include "ui/designer/ZTRTDesigner.h"

#include "core/general/ZtFormClass.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtImageList.h"
#include "core/util/ZtStorage.h"
#include "ui/forms/ZtSpeedButton.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

TZTRTDesigner* AktifRTDesigner = nullptr;

namespace {

const char* const kStageName = "DsnStage10";

QString ceviri(const QString& s) { return VarsayilanGenelCmp ? VarsayilanGenelCmp->_(s) : s; }

// The control order of a form, fixed when first asked (parents change during a design).
class BilesenSirasi : public QObject {
public:
    explicit BilesenSirasi(QWidget* form) : QObject(form) { setObjectName(QStringLiteral("qt_rtd_sira")); }
    QList<QPointer<QWidget>> Sira;
};

bool tasarimParcasi(const QWidget* w) {
    for (const QWidget* c = w; c; c = c->parentWidget())
        if (c->objectName() == QLatin1String(kStageName)) return true;
    return false;
}

QObject* bilesenBul(QWidget* form, const QString& name) {
    if (name.isEmpty()) return nullptr;
    for (QObject* c : TZtGenelCmp::OwnedComponents(form))
        if (c->objectName().compare(name, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

QWidget* ustGorunen(QWidget* w) {
    // the parent with its shown state kept across a change of parent
    return w ? w->parentWidget() : nullptr;
}

void ebeveynYap(QWidget* w, QWidget* parent) {
    if (!w || !parent || w->parentWidget() == parent) return;
    const bool shown = !w->isHidden();
    const QPoint at = w->pos();
    w->setParent(parent);
    w->move(at);
    if (shown) w->show();
}

struct OrgKayit {
    quint32 Comp = 0, Parent = 0;
    bool Visible = true;
};

[[noreturn]] void ioHatasi(const QString& file, const QString& why) {
    throw std::runtime_error(QStringLiteral("G/Ç hatası: %1 (%2)").arg(file, why).toStdString());
}

QPixmap glyph(int i) {
    // simple pictures of the ten alignments
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    const bool vert = i >= 5;
    auto bar = [&](int a, int b, int len) {
        if (!vert) p.fillRect(QRect(a, b, len, 4), QColor(70, 110, 180));
        else p.fillRect(QRect(b, a, 4, len), QColor(70, 110, 180));
    };
    switch (i % 5) {
    case 0: p.drawLine(vert ? QLine(2, 3, 21, 3) : QLine(3, 2, 3, 21)); bar(4, 6, 14); bar(4, 14, 9); break;
    case 1: p.drawLine(vert ? QLine(2, 12, 21, 12) : QLine(12, 2, 12, 21)); bar(5, 6, 14); bar(7, 14, 10); break;
    case 2: p.drawRect(2, 2, 19, 19); bar(7, 10, 10); break;
    case 3: bar(3, 10, 4); bar(10, 10, 4); bar(17, 10, 4); break;
    default: p.drawLine(vert ? QLine(2, 20, 21, 20) : QLine(20, 2, 20, 21)); bar(6, 6, 14); bar(11, 14, 9); break;
    }
    return pm;
}

} // namespace

// ---------------------------------------------------------------- windows

TZTRTDesignerFormF::TZTRTDesignerFormF(TZTRTDesigner* designer) : QWidget(nullptr), ZtRtDesigner1(designer) {
    setObjectName(QStringLiteral("ZTRTDesignerFormF"));
    hide();
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char* name, const QString& text, const QKeySequence& key = {}) {
        QAction* a = PopupMenu1->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        return a;
    };
    Kes1 = item("Kes1", QStringLiteral("Kes"), QKeySequence(Qt::CTRL | Qt::Key_X));
    Yapistir1 = item("Yapistir1", QStringLiteral("Yapıştır"), QKeySequence(Qt::CTRL | Qt::Key_V));
    PopupMenu1->addSeparator();
    Gizle1 = item("Gizle1", QStringLiteral("Gizle"));
    Goster1 = item("Goster1", QStringLiteral("Göster"));
    GizlenenNesneler1 = item("GizlenenNesneler1", QStringLiteral("Gizelenen Nesneleri Listele"));
    GizlenenNesneler1->setCheckable(true);
    PopupMenu1->addSeparator();
    Hizalama1 = item("Hizalama1", QStringLiteral("Hizalama"));
    Hizalama1->setCheckable(true);
    Tab_OrderGoster1 = item("Tab_OrderGoster1", QStringLiteral("Tab Order Göster"));
    PopupMenu1->addSeparator();
    d1 = item("d1", QStringLiteral("Dizaynı Bitir"));
    PopupMenu1->addSeparator();
    OrjinalYerlesim1 = item("OrjinalYerlesim1", QStringLiteral("Orjinal Yerleşime Dön"));
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TZTRTDesignerFormF::MenuAcilirken);
    TZTRTDesigner* d = designer;
    connect(Kes1, &QAction::triggered, this, [d] { d->CutToMoveList(); });
    connect(Yapistir1, &QAction::triggered, this, [d] { d->PasteComponent(); });
    connect(Gizle1, &QAction::triggered, this, [d] { d->Gizle(); });
    connect(Goster1, &QAction::triggered, this, [d] { d->Goster(); });
    connect(GizlenenNesneler1, &QAction::triggered, this, [d](bool on) {
        if (d->NonVsbFormu()) d->NonVsbFormu()->setVisible(on);
    });
    connect(Hizalama1, &QAction::triggered, this, [d](bool on) {
        if (d->AlignFormu()) d->AlignFormu()->setVisible(on);
    });
    connect(Tab_OrderGoster1, &QAction::triggered, this, [d] { d->TabOrderGoster(); });
    connect(d1, &QAction::triggered, this, [d] {
        QMetaObject::invokeMethod(d, [d] { d->EndDesign(); }, Qt::QueuedConnection);
    });
    connect(OrjinalYerlesim1, &QAction::triggered, this, [d] {
        QMetaObject::invokeMethod(d, [d] { d->OrjinalYerlesimeDon(); }, Qt::QueuedConnection);
    });
}

void TZTRTDesignerFormF::MenuAcilirken() {
    TZTRTDesigner* d = ZtRtDesigner1;
    TDsnStage* s = d->DsnStage();
    const int n = s ? s->TargetsCount() : 0;
    QWidget* first = n ? s->Targets(0) : nullptr;
    Kes1->setEnabled(n > 0);
    Yapistir1->setEnabled(!d->MoveList().isEmpty());
    Gizle1->setEnabled(n > 1 || (n == 1 && d->IsVisible(first)));
    Goster1->setEnabled(n > 1 || (n == 1 && !d->IsVisible(first)));
    Tab_OrderGoster1->setEnabled(n == 1);
    GizlenenNesneler1->setChecked(d->NonVsbFormu() && d->NonVsbFormu()->isVisible());
    Hizalama1->setChecked(d->AlignFormu() && d->AlignFormu()->isVisible());
}

TZTRTDesignerAlignF::TZTRTDesignerAlignF(TZTRTDesigner* designer)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ZTRTDesigner1(designer) {
    setObjectName(QStringLiteral("ZTRTDesignerAlignF"));
    setWindowTitle(QStringLiteral("Hizalama"));
    QFont f(QStringLiteral("Tahoma"));
    f.setBold(true);
    setFont(f);
    Resimler = new TZtImageList(this, 24, 24);
    for (int i = 0; i < 10; ++i) Resimler->Add(glyph(i));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    static const char* const names[] = {"BtnLeftAlign",  "BtnHorzAlign", "BtnCenterHorz", "BtnHorzEqualSpace",
                                        "BtnRightAlign", "BtnTopAlign",  "BtnVertAlign",  "BtnCenterVert",
                                        "BtnVertEqualSpace", "BtnBottomAlign"};
    static const char* const hints[] = {"Sol tarafa hizala",        "Yatay olarak hizala",
                                        "Yatay olarak ortala",      "Yatay olarak eşit aralık ver",
                                        "Sağ tarafa hizala",        "Üst tarafa hizala",
                                        "Dikey olarak hizala",      "Dikey olarak ortala",
                                        "Dikey olarak eşit boşluk ver", "Alt tarafa hizala"};
    for (int i = 0; i < 10; ++i) {
        auto* b = new TZtSpeedButton(this);
        b->setObjectName(QString::fromLatin1(names[i]));
        b->setToolTip(QString::fromUtf8(hints[i]));
        b->setFixedSize(32, 32);
        b->setCursor(Qt::PointingHandCursor);
        b->SetImageList(Resimler);
        b->SetImageIndex(i);
        grid->addWidget(b, i / 5, i % 5);
        connect(b, &QToolButton::clicked, this, [designer, i] { designer->Hizala(Islem(i)); });
        Butonlar << b;
    }
}

TZTRTDesignerNonVsbF::TZTRTDesignerNonVsbF(TZTRTDesigner* designer)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint), ZTRTDesigner1(designer) {
    setObjectName(QStringLiteral("ZTRTDesignerNonVsbF"));
    setWindowTitle(QStringLiteral("Gizlenmiş Nesneler"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    ListNesne = new QListWidget(this);
    ListNesne->setObjectName(QStringLiteral("ListNesne"));
    lay->addWidget(ListNesne);
    resize(224, 300);
    connect(ListNesne, &QListWidget::itemClicked, this, [this] { ListNesneClick(); });
}

void TZTRTDesignerNonVsbF::RefreshList() {
    const int keep = ListNesne->currentRow();
    ListNesne->clear();
    const QList<QWidget*> l = ZTRTDesigner1->NonVisibleList();
    for (int i = 0; i < l.size(); ++i) ListNesne->addItem(QStringLiteral("%1 - %2").arg(i + 1).arg(l[i]->objectName()));
    if (ListNesne->count()) ListNesne->setCurrentRow(keep >= 0 && keep < ListNesne->count() ? keep : 0);
}

void TZTRTDesignerNonVsbF::ListNesneClick() {
    const int row = ListNesne->currentRow();
    const QList<QWidget*> l = ZTRTDesigner1->NonVisibleList();
    if (row < 0 || row >= l.size() || !ZTRTDesigner1->DsnRegister()) return;
    QWidget* w = l[row];
    ZTRTDesigner1->DsnRegister()->ClearSelect();
    for (QWidget* c = w; c; c = c->parentWidget())
        if (auto* st = qobject_cast<QStackedWidget*>(c->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(st->parentWidget())) {
                tabs->setCurrentWidget(c);
                break;
            }
    if (ZTRTDesigner1->DsnSelect()) ZTRTDesigner1->DsnSelect()->Select(w);
}

// ---------------------------------------------------------------- designer

TZTRTDesigner::TZTRTDesigner(QObject* owner) : QObject(owner) {
    setObjectName(QStringLiteral("ZTRTDesigner1"));
    if (!AktifRTDesigner) AktifRTDesigner = this;
}

TZTRTDesigner::~TZTRTDesigner() {
    try {
        EndDesign();
    } catch (...) {
    }
    for (const auto& p : eskiPaletler_) delete p.data();
    delete FAlignF.data();
    if (AktifRTDesigner == this) AktifRTDesigner = nullptr;
}

void TZTRTDesigner::SetIniDizini(const QString& Value) {
    FIniFolder = Value;
    if (!FIniFolder.trimmed().isEmpty() && !FIniFolder.endsWith(QLatin1Char('/'))) FIniFolder += QLatin1Char('/');
}

QString TZTRTDesigner::Klasor() const {
    if (FIniFolder.trimmed().isEmpty()) throw std::runtime_error("Not assigned IniDizini");
    const QString k = FIniFolder + QStringLiteral("FormDesign/");
    QDir().mkpath(k);
    return k;
}

QString TZTRTDesigner::FormKey(QWidget* aForm) {
    QString key = QString::fromLatin1(aForm->metaObject()->className());
    if (aForm->metaObject()->indexOfProperty("FormDurumKodu") >= 0)
        key += QLatin1Char('_') + QString::number(aForm->property("FormDurumKodu").toInt());
    return key;
}

QString TZTRTDesigner::CustomFile(QWidget* aForm) const { return Klasor() + FormKey(aForm) + QStringLiteral("_cust.rfd"); }
QString TZTRTDesigner::OrgFile(QWidget* aForm) const { return Klasor() + FormKey(aForm) + QStringLiteral("_org.rfd"); }

QList<QWidget*> TZTRTDesigner::Bilesenler(QWidget* aForm) {
    auto* sira = aForm->findChild<BilesenSirasi*>(QStringLiteral("qt_rtd_sira"), Qt::FindDirectChildrenOnly);
    if (!sira) sira = new BilesenSirasi(aForm);
    QList<QWidget*> r;
    for (const QPointer<QWidget>& w : sira->Sira)
        if (w && aForm->isAncestorOf(w)) r << w;
    for (QObject* c : TZtGenelCmp::OwnedComponents(aForm)) {
        auto* w = qobject_cast<QWidget*>(c);
        if (!w || w->isWindow() || w->objectName() == QLatin1String(kStageName) || r.contains(w)) continue;
        r << w;
        sira->Sira << w;
    }
    return r;
}

bool TZTRTDesigner::Gorunur(QWidget* w) {
    if (auto* st = qobject_cast<QStackedWidget*>(w->parentWidget()))
        if (auto* tabs = qobject_cast<QTabWidget*>(st->parentWidget())) return tabs->isTabVisible(tabs->indexOf(w));
    return !w->isHidden();
}

void TZTRTDesigner::GorunurYap(QWidget* w, bool Value) {
    if (auto* st = qobject_cast<QStackedWidget*>(w->parentWidget()))
        if (auto* tabs = qobject_cast<QTabWidget*>(st->parentWidget())) {
            tabs->setTabVisible(tabs->indexOf(w), Value);
            return;
        }
    w->setVisible(Value);
}

void TZTRTDesigner::OrgSaveToFile(QWidget* aForm) {
    const QString file = OrgFile(aForm);
    QFile::remove(file);
    const QList<QWidget*> list = Bilesenler(aForm);
    QByteArray data;
    auto put = [&data](quint32 v) {
        for (int i = 0; i < 4; ++i) data += char((v >> (8 * i)) & 0xFF);
    };
    for (QWidget* w : list) {
        put(quint32(list.indexOf(w) + 1));
        QWidget* p = w->parentWidget();
        put(p == aForm ? 0xFFFFFFFFu : p ? quint32(list.indexOf(p) + 1) : 0u);
        data += char(Gorunur(w) ? 1 : 0);
        data += QByteArray(3, '\0');
    }
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size()) ioHatasi(file, f.errorString());
}

void TZTRTDesigner::CustomLoadFromFile(QWidget* aForm) {
    if (!aForm) return;
    const QString file = CustomFile(aForm);
    if (!QFile::exists(file)) return;
    const QList<QWidget*> list = Bilesenler(aForm);
    QList<OrgKayit> kayitlar;
    if (QFile org(OrgFile(aForm)); org.exists()) {
        if (!org.open(QIODevice::ReadOnly)) ioHatasi(org.fileName(), org.errorString());
        const QByteArray raw = org.readAll();
        if (raw.size() % 12) ioHatasi(org.fileName(), QStringLiteral("eksik kayıt"));
        auto get = [&raw](int at) {
            quint32 v = 0;
            for (int i = 0; i < 4; ++i) v |= quint32(quint8(raw[at + i])) << (8 * i);
            return v;
        };
        for (int at = 0; at < raw.size(); at += 12) kayitlar << OrgKayit{get(at), get(at + 4), raw[at + 8] != 0};
    }
    auto kaydi = [&kayitlar](int index) -> const OrgKayit* {
        for (const OrgKayit& k : kayitlar)
            if (k.Comp == quint32(index + 1)) return &k;
        return nullptr;
    };
    auto kayitEbeveyni = [&](const OrgKayit& k) -> QWidget* {
        if (k.Parent == 0xFFFFFFFFu) return aForm;
        if (k.Parent == 0 || k.Parent > quint32(list.size())) return nullptr;
        return list[int(k.Parent) - 1];
    };
    TZtIniLines ini;
    ini.Load(file);
    const auto sections = ini.AllSections();
    for (int i = 0; i < list.size(); ++i) {
        QWidget* w = list[i];
        if (w->objectName().isEmpty()) continue;
        const QList<QPair<QString, QString>>* keys = nullptr;
        for (const auto& s : sections)
            if (s.first.compare(w->objectName(), Qt::CaseInsensitive) == 0) {
                keys = &s.second;
                break;
            }
        if (!keys) continue;
        auto value = [keys](const char* key, bool* found) {
            for (const auto& kv : *keys)
                if (kv.first.compare(QLatin1String(key), Qt::CaseInsensitive) == 0) {
                    *found = true;
                    return kv.second;
                }
            *found = false;
            return QString();
        };
        bool found = false;
        const QString parentName = value("Parent", &found);
        if (auto* p = qobject_cast<QWidget*>(bilesenBul(aForm, parentName)); p && p != w && !w->isAncestorOf(p))
            ebeveynYap(w, p);
        QRect g = w->geometry();
        auto num = [&](const char* key, int current) {
            bool f = false;
            bool ok = false;
            const int v = value(key, &f).toInt(&ok);
            return f && ok ? v : current;
        };
        g = QRect(num("Left", g.x()), num("Top", g.y()), num("Width", g.width()), num("Height", g.height()));
        w->setGeometry(g);
        const QString vis = value("Visible", &found).trimmed();
        if (found && (vis == QLatin1String("0") || vis.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)) {
            if (FDesigning) AddNonVisible(w);
            else GorunurYap(w, false);
        }
        const OrgKayit* k = kaydi(i);
        // the initial place: a control taken out of a hidden container stays hidden
        if (k && Gorunur(w)) {
            QWidget* ilk = kayitEbeveyni(*k);
            QWidget* simdiki = w->parentWidget();
            if (FDesigning && simdiki && simdiki->objectName() == QLatin1String(kStageName)) simdiki = aForm;
            if (ilk != simdiki) {
                if (!k->Visible) GorunurYap(w, false);
                else
                    for (QWidget* q = ilk; q; q = ustGorunen(q)) {
                        if (q->isWindow() || q == aForm) break; // reached the top
                        if (q->objectName() == QLatin1String(kStageName)) continue;
                        if (!Gorunur(q)) {
                            GorunurYap(w, false);
                            break;
                        }
                    }
            }
        }
        if (FDesigning && k) GorunurYap(w, k->Visible);
    }
}

void TZTRTDesigner::adim(int n) {
    if (AdimSonrasi) AdimSonrasi(n);
}

void TZTRTDesigner::Execute(QWidget* aForm) {
    if (FDesigning) throw std::runtime_error("The designer is already active");
    if (!aForm || !bilesenBul(aForm, QStringLiteral("PanelDESIGN")))
        throw std::runtime_error("\"PanelDesign\" component not found on active form.");
    FDesigning = true;
    try {
        FNonVisibleList.clear();
        FMenuF = new TZTRTDesignerFormF(this);
        FMenuF->setParent(nullptr);
        FNonVsbF = new TZTRTDesignerNonVsbF(this);
        FNonVsbF->setGeometry(15, 320, 224, 300);
        FNonVsbF->show();
        if (FAlignF) {
            FAlignF->hide();
            eskiPaletler_ << FAlignF;
        }
        FAlignF = new TZTRTDesignerAlignF(this);
        FAlignF->move(15, 630);
        FAlignF->show();
        adim(3);
        CustomLoadFromFile(aForm);
        adim(4);
        FForm = aForm;
        FOldKeyPreview = aForm->property("KeyPreview").toBool();
        aForm->setProperty("KeyPreview", true);
        aForm->installEventFilter(this);
        formBagli_ = true;
        kapat_ = qobject_cast<QAction*>(bilesenBul(aForm, QStringLiteral("Kapat")));
        if (kapat_) kapat_->setShortcut(QKeySequence());
        adim(5);
        FDsnStage = new TDsnStage(aForm);
        FDsnStage->setObjectName(QString::fromLatin1(kStageName));
        FDsnStage->OnDeleteQuery = [](QObject*, bool& CanDelete) { CanDelete = false; };
        FDsnStage->CoverMenu = FMenuF->PopupMenu1;
        FDsnStage->installEventFilter(this);
        adim(6);
        FDsnInspector = new TDsnInspector(nullptr);
        FDsnInspector->setGeometry(FDsnInspector->x(), 10, 200, 300);
        FDsnInspector->show();
        adim(7);
        FDsnRegister = new TDsnDpRegister(aForm, FDsnStage, FDsnInspector);
        FDsnSelect = new TDsnSelect(this, FDsnRegister);
        FOrgParentList.clear();
        FMoveList.clear();
        adim(8);
        for (QObject* c : TZtGenelCmp::OwnedComponents(aForm)) {
            auto* w = qobject_cast<QWidget*>(c);
            if (w && w != FDsnStage && w->parentWidget() == aForm && !w->isWindow() && !tasarimParcasi(w) &&
                !w->objectName().isEmpty()) {
                FOrgParentList << ParentKaydi{w, aForm};
                ebeveynYap(w, FDsnStage);
            }
            if (auto* al = qobject_cast<TActionList*>(c))
                for (QAction* a : al->Actions()) {
                    askidakiler_ << qMakePair(QPointer<QAction>(a), a->isEnabled());
                    a->setEnabled(false);
                }
            if (auto* tb = qobject_cast<QToolBar*>(c); tb && !tb->isHidden()) {
                gizlenenCubuklar_ << tb;
                tb->hide();
            }
        }
        FDsnStage->UpdateControl();
        adim(9);
        FDsnRegister->SetDesigning(true);
        FDsnStage->setFocus();
        adim(10);
    } catch (const std::exception& e) {
        // undo everything: the form is left as it was
        const QString why = QString::fromUtf8(e.what());
        sahneyiKaldir();
        pencereleriKaldir();
        for (const QPointer<QWidget>& tb : std::as_const(gizlenenCubuklar_))
            if (tb) tb->show();
        formuGeriVer();
        throw std::runtime_error(why.toStdString());
    }
    gizlenenCubuklar_.clear(); // toolbars come back when the form is next opened
}

void TZTRTDesigner::kesileniGeriKoy() {
    for (const QPointer<QWidget>& w : std::as_const(FMoveList))
        if (w) w->show();
    FMoveList.clear();
}

void TZTRTDesigner::sahneyiKaldir() {
    kesileniGeriKoy();
    for (const ParentKaydi& k : std::as_const(FOrgParentList))
        if (k.aComp && k.aParent) ebeveynYap(k.aComp, k.aParent);
    FOrgParentList.clear();
    delete FDsnSelect.data();
    delete FDsnInspector.data();
    if (FDsnRegister) FDsnRegister->SetDesigning(false);
    delete FDsnRegister.data();
    delete FDsnStage.data();
}

void TZTRTDesigner::pencereleriKaldir() {
    FMoveList.clear();
    FNonVisibleList.clear();
    delete FNonVsbF.data();
    if (FAlignF) FAlignF->hide();
    delete FMenuF.data();
}

void TZTRTDesigner::formuGeriVer() {
    if (FForm && formBagli_) {
        FForm->removeEventFilter(this);
        FForm->setProperty("KeyPreview", FOldKeyPreview);
    }
    formBagli_ = false;
    if (kapat_) kapat_->setShortcut(QKeySequence(Qt::Key_Escape));
    kapat_ = nullptr;
    for (const auto& a : std::as_const(askidakiler_))
        if (a.first) a.first->setEnabled(a.second);
    askidakiler_.clear();
    FDesigning = false;
}

void TZTRTDesigner::ozelYaz() {
    const QString file = CustomFile(FForm);
    QFile::remove(file);
    TZtIniLines ini;
    for (QWidget* w : Bilesenler(FForm)) {
        if (w->objectName().isEmpty()) continue;
        QList<QPair<QString, QString>> keys;
        QWidget* p = w->parentWidget();
        keys << qMakePair(QStringLiteral("Parent"), p ? p->objectName() : QString());
        keys << qMakePair(QStringLiteral("Left"), QString::number(w->x()));
        keys << qMakePair(QStringLiteral("Top"), QString::number(w->y()));
        keys << qMakePair(QStringLiteral("Width"), QString::number(w->width()));
        keys << qMakePair(QStringLiteral("Height"), QString::number(w->height()));
        if (!IsVisible(w)) keys << qMakePair(QStringLiteral("Visible"), QStringLiteral("0"));
        ini.AppendSection(w->objectName(), keys);
    }
    ini.Save(file);
    CustomLoadFromFile(FForm);
}

void TZTRTDesigner::EndDesign() {
    if (!FDesigning) return;
    if (!FForm) {
        // the form went without closing: nothing left to save
        sahneyiKaldir();
        pencereleriKaldir();
        formuGeriVer();
        return;
    }
    try {
        sahneyiKaldir();
        ozelYaz();
        pencereleriKaldir();
    } catch (...) {
        pencereleriKaldir();
        formuGeriVer();
        CustomLoadFromFile(FForm);
        throw;
    }
    formuGeriVer();
    CustomLoadFromFile(FForm);
}

void TZTRTDesigner::DeleteCustomFile() {
    if (!FDesigning) return;
    QPointer<QWidget> form = FForm;
    EndDesign();
    if (!form) return;
    QFile::remove(CustomFile(form));
    CustomLoadFromFile(form);
}

QList<QWidget*> TZTRTDesigner::MoveList() const {
    QList<QWidget*> r;
    for (const QPointer<QWidget>& w : FMoveList)
        if (w) r << w;
    return r;
}

QList<QWidget*> TZTRTDesigner::NonVisibleList() const {
    QList<QWidget*> r;
    for (const QPointer<QWidget>& w : FNonVisibleList)
        if (w) r << w;
    return r;
}

void TZTRTDesigner::CutToMoveList() {
    if (!FDsnStage) return;
    kesileniGeriKoy();
    for (QWidget* w : FDsnStage->TargetList()) {
        w->hide();
        FMoveList << w;
    }
    FDsnStage->UpdateControl();
}

void TZTRTDesigner::PasteComponent() {
    if (!FDsnStage || !FForm) return;
    QWidget* dest = FDsnStage;  // the form's client area is the stage during a design
    if (QWidget* first = FDsnStage->Targets(0)) {
        // a container: a panel, a group box, a page; labels and edit boxes are none
        const bool container = first->inherits("QGroupBox") || first->metaObject() == &QWidget::staticMetaObject ||
                               (first->inherits("QFrame") && !first->inherits("QLabel") &&
                                !first->inherits("QAbstractScrollArea"));
        dest = container ? first : first->parentWidget();
    }
    const QList<QWidget*> moved = MoveList();
    for (QWidget* w : moved) {
        ebeveynYap(w, dest);
        w->show();
        if (dest->contentsRect().height() < w->y()) w->move(w->x(), dest->contentsRect().height() - w->height());
        if (dest->contentsRect().width() < w->x() + w->width())
            w->move(dest->contentsRect().width() - w->width(), w->y());
    }
    FDsnRegister->ClearSelect();
    FDsnStage->UpdateControl();
    FDsnSelect->MultipleSelect(moved);
    FMoveList.clear();
}

bool TZTRTDesigner::IsVisible(QWidget* aCont) const { return !FNonVisibleList.contains(aCont); }

void TZTRTDesigner::AddNonVisible(QWidget* aCont) {
    if (aCont && !FNonVisibleList.contains(aCont)) FNonVisibleList << aCont;
    if (FNonVsbF && FNonVsbF->isVisible()) FNonVsbF->RefreshList();
}

void TZTRTDesigner::DeleteNonVisible(QWidget* aCont) {
    const int i = int(FNonVisibleList.indexOf(aCont));
    if (i >= 0) FNonVisibleList.removeAt(i);
    if (FNonVsbF && FNonVsbF->isVisible()) FNonVsbF->RefreshList();
}

void TZTRTDesigner::AddNonVisibleL(const QList<QWidget*>& aList) {
    for (QWidget* w : aList) AddNonVisible(w);
}

void TZTRTDesigner::DeleteNonVisibleL(const QList<QWidget*>& aList) {
    for (QWidget* w : aList) DeleteNonVisible(w);
}

void TZTRTDesigner::Gizle() {
    if (FDsnStage) AddNonVisibleL(FDsnStage->TargetList());
}

void TZTRTDesigner::Goster() {
    if (FDsnStage) DeleteNonVisibleL(FDsnStage->TargetList());
}

void TZTRTDesigner::Hizala(TZTRTDesignerAlignF::Islem Islem) {
    using A = TZTRTDesignerAlignF;
    if (!FDsnStage) return;
    const QList<QWidget*> c = FDsnStage->TargetList();
    const int n = int(c.size());
    const int needs = (Islem == A::CenterHorz || Islem == A::CenterVert)           ? 1
                      : (Islem == A::HorzEqualSpace || Islem == A::VertEqualSpace) ? 3
                                                                                  : 2;
    if (n < needs) return;
    QWidget* r = c[0];
    auto pw = [](QWidget* w) { return w->parentWidget() ? w->parentWidget()->width() : 0; };
    auto ph = [](QWidget* w) { return w->parentWidget() ? w->parentWidget()->height() : 0; };
    auto esit = [&](bool yatay) {
        auto edge = [yatay](QWidget* w) { return yatay ? w->x() : w->y(); };
        auto text = [](int v) {
            return v < 0 ? QStringLiteral("-") + QString::number(-v).rightJustified(4, QLatin1Char('0'))
                         : QString::number(v).rightJustified(4, QLatin1Char('0'));
        };
        QList<int> order(n);
        for (int i = 0; i < n; ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const QString ta = text(edge(c[a])), tb = text(edge(c[b]));
            if (ta != tb) return ta < tb;
            return a > b; // the one selected later first
        });
        const int first = edge(c[order[0]]), last = edge(c[order[n - 1]]);
        const int step = (last - first) / (n - 1);
        for (int i = 1; i < n - 1; ++i) {
            QWidget* w = c[order[i]];
            const int v = edge(c[order[i - 1]]) + step;
            if (yatay) w->move(v, w->y());
            else w->move(w->x(), v);
        }
    };
    switch (Islem) {
    case A::LeftAlign:
        for (int i = 1; i < n; ++i) c[i]->move(r->x(), c[i]->y());
        break;
    case A::HorzAlign:
        for (int i = 1; i < n; ++i) c[i]->move(r->width() / 2 + r->x() - c[i]->width() / 2, c[i]->y());
        break;
    case A::CenterHorz:
        for (QWidget* w : c) w->move(pw(w) / 2 - w->width() / 2, w->y());
        break;
    case A::HorzEqualSpace:
        esit(true);
        break;
    case A::RightAlign:
        for (int i = 1; i < n; ++i) c[i]->move(r->x() + r->width() - c[i]->width(), c[i]->y());
        break;
    case A::TopAlign:
        for (QWidget* w : c) w->move(w->x(), r->y());
        break;
    case A::VertAlign:
        for (int i = 1; i < n; ++i) c[i]->move(c[i]->x(), r->height() / 2 + r->y() - c[i]->height() / 2);
        break;
    case A::CenterVert:
        for (QWidget* w : c) w->move(w->x(), ph(w) / 2 - w->height() / 2);
        break;
    case A::VertEqualSpace:
        esit(false);
        break;
    case A::BottomAlign: {
        const int bottom = r->y() + r->height();
        for (QWidget* w : c) w->move(w->x(), bottom - w->height());
        break;
    }
    }
    FDsnStage->UpdateControl();
}

void TZTRTDesigner::TabOrderGoster() {
    if (!FDsnStage || FDsnStage->TargetsCount() != 1 || !FForm) return;
    QWidget* cont = FDsnStage->Targets(0);
    QPixmap pm(cont->size());
    pm.fill(Qt::white);
    cont->render(&pm);
    {
        QPainter p(&pm);
        QFont f = p.font();
        f.setBold(true);
        f.setPointSize(11);
        p.setFont(f);
        p.setPen(Qt::red);
        const int th = QFontMetrics(f).height();
        for (QWidget* w : Bilesenler(FForm)) {
            if (w->parentWidget() != cont) continue;
            const int x = w->x() + w->width() / 2 - 5, y = w->y() + (w->height() - th) / 2;
            p.drawText(QRect(x, y, 200, th), Qt::AlignLeft | Qt::AlignTop,
                       QString::number(TDsnInspector::TabOrder(w)));
        }
    }
    Klasor();
    const QString file = FIniFolder + QStringLiteral("Temp.bmp");
    if (!pm.save(file, "BMP")) ioHatasi(file, QStringLiteral("yazılamadı"));
    if (VarsayilanGenelCmp) VarsayilanGenelCmp->ShellExec(file, QString());
}

void TZTRTDesigner::OrjinalYerlesimeDon() {
    if (!VarsayilanGenelCmp) return;
    if (VarsayilanGenelCmp->MesajYESNO(ceviri(QStringLiteral("Kullanıcı form tasarımı silinsin mi?"))) != mrYes) return;
    DeleteCustomFile();
    VarsayilanGenelCmp->MesajBilgi(ceviri(QStringLiteral("Aktif tasarıma dönmek için formu yeniden açınız.")));
}

bool TZTRTDesigner::tusla(QKeyEvent* k) {
    if (!FDsnStage || !FForm || FForm->focusWidget() != FDsnStage || !FDsnStage->TargetsCount()) return false;
    const bool ctrl = k->modifiers() & Qt::ControlModifier, shift = k->modifiers() & Qt::ShiftModifier;
    const QList<QWidget*> sel = FDsnStage->TargetList();
    switch (k->key()) {
    case Qt::Key_Escape: {
        QWidget* p = sel[0]->parentWidget();
        if (p && p != FDsnStage && FDsnStage->ControlOf(p)) FDsnStage->SetTargets({FDsnStage->ControlOf(p)});
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (!ctrl && !shift) return true;
        const int dx = k->key() == Qt::Key_Left ? -1 : k->key() == Qt::Key_Right ? 1 : 0;
        const int dy = k->key() == Qt::Key_Up ? -1 : k->key() == Qt::Key_Down ? 1 : 0;
        for (QWidget* w : sel) {
            if (ctrl) {
                const int by = shift ? 5 : 1;
                w->move(w->x() + dx * by, w->y() + dy * by);
            } else
                w->resize(qMax(1, w->width() + dx), qMax(1, w->height() + dy));
        }
        FDsnStage->UpdateControl();
        if (FDsnInspector) FDsnInspector->Refresh();
        return true;
    }
    case Qt::Key_X:
        if (!ctrl) return false;
        CutToMoveList();
        return true;
    case Qt::Key_V:
        if (!ctrl) return false;
        PasteComponent();
        return true;
    default:
        return false;
    }
}

bool TZTRTDesigner::eventFilter(QObject* o, QEvent* e) {
    if (o == FDsnStage && e->type() == QEvent::KeyPress) return tusla(static_cast<QKeyEvent*>(e));
    if (o == FForm && e->type() == QEvent::Close && FDesigning) {
        // the design ends first, then the form's own close runs
        EndDesign();
        return false;
    }
    return false;
}

void RegisterRTDesigner() {
    TZtGenelCmp::RTDesignerApply = [](QWidget* Form) {
        if (!AktifRTDesigner || AktifRTDesigner->IniDizini().trimmed().isEmpty() || !Form) return;
        AktifRTDesigner->OrgSaveToFile(Form);
        AktifRTDesigner->CustomLoadFromFile(Form);
    };
}
