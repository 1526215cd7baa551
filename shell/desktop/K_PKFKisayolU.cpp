#include "shell/desktop/K_PKFKisayolU.h"
#include "core/general/ZtFormClass.h"
#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "platform/AppException.h"
#include "shell/desktop/K_AKFKisayolFormU.h"
#include "shell/desktop/ZtProjeKisayolForm.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const char* const kEtiketler[] = {"Önceki Kayıt", "Sonraki kayıt",           "Yeni kayıt ekle", "Kaydı sil",
                                  "Değişiklikleri iptal et", "Kaydet", "Kaydı yenile"};
const char* const kAksiyonlar[] = {"DsPrior", "DsNext", "DsInsert", "DsDelete", "DsCancel", "DsPost", "DsRefresh"};
// the defaults when "Database.ini" is missing (REFRESH none)
const char* const kVarsayilan[] = {"PgUp", "PgDn", "Ctrl+F2", "Ctrl+F3", "F3", "Alt+F2", ""};

// "name=value" lines by name, the first of a name winning.
QHash<QString, QString> satirDegerleri(const QStringList& lines) {
    QHash<QString, QString> r;
    for (const QString& l : lines) {
        const int eq = l.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        const QString ad = l.left(eq).trimmed().toUpper();
        if (!r.contains(ad)) r.insert(ad, l.mid(eq + 1).trimmed());
    }
    return r;
}

} // namespace

const QStringList& TK_PKFKisayolF::NavigasyonAnahtarlari() {
    static const QStringList r{QStringLiteral("PRIOR"),  QStringLiteral("NEXT"), QStringLiteral("INSERT"),
                               QStringLiteral("DELETE"), QStringLiteral("CANCEL"), QStringLiteral("POST"),
                               QStringLiteral("REFRESH")};
    return r;
}

TK_PKFKisayolF::TK_PKFKisayolF(QWidget* owner, TZtProjeKisayolForm* ZtPKF) : TZtFormBaseF(owner), pkf_(ZtPKF) {
    setObjectName(QStringLiteral("K_PKFKisayolF"));
    setModal(true);
    TZtGenelCmp* g = pkf_ ? pkf_->ZtGenel : nullptr;
    const auto t = [g](const char* s) { return g ? g->_(QString::fromUtf8(s)) : QString::fromUtf8(s); };
    auto* v = new QVBoxLayout(this);
    ZTFormHeader1 = TZtProjeKisayolForm::BaslikOlustur(pkf_, this, QStringLiteral("Kısayollar"));
    v->addWidget(ZTFormHeader1);
    auto* govde = new QHBoxLayout;
    v->addLayout(govde);
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setFixedWidth(170);
    new QTreeWidgetItem(TreeView1, QStringList{t("Veritabanı Kısayolları")});
    new QTreeWidgetItem(TreeView1, QStringList{t("Ana Menü Kısayolları")});
    govde->addWidget(TreeView1);
    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    govde->addWidget(PageControl1, 1);

    auto* sayfa1 = new QWidget(PageControl1);
    sayfa1->setObjectName(QStringLiteral("TabVeritabani"));
    auto* form = new QFormLayout(sayfa1);
    for (int i = 0; i < 7; ++i) {
        auto* c = new QComboBox(sayfa1);
        c->setObjectName(QStringLiteral("Combo") + NavigasyonAnahtarlari()[i]);
        c->setMaxVisibleItems(12);
        Combolar << c;
        form->addRow(t(kEtiketler[i]), c);
    }
    BtnVarsayilanDB = new QPushButton(t("Varsayılanı Yükle"), sayfa1);
    BtnVarsayilanDB->setObjectName(QStringLiteral("BtnVarsayilanDB"));
    BtnVarsayilanDB->setAutoDefault(false);
    form->addRow(BtnVarsayilanDB);
    PageControl1->addWidget(sayfa1);

    auto* sayfa2 = new QWidget(PageControl1);
    sayfa2->setObjectName(QStringLiteral("TabAnaMenu"));
    sayfa2->setWindowTitle(t("AnaMenu Kısayolları"));
    auto* v2 = new QVBoxLayout(sayfa2);
    AnaMenu_T = new TZtKisayolTablosu(sayfa2, g);
    AnaMenu_T->Tablo.name = QStringLiteral("AnaMenu_T");
    v2->addWidget(AnaMenu_T);
    BtnVarsayilanMenu = new QPushButton(t("Varsayılanı Yükle"), sayfa2);
    BtnVarsayilanMenu->setObjectName(QStringLiteral("BtnVarsayilanMenu"));
    BtnVarsayilanMenu->setAutoDefault(false);
    v2->addWidget(BtnVarsayilanMenu, 0, Qt::AlignLeft);
    PageControl1->addWidget(sayfa2);

    ActionDS = new TActionList(this);
    ActionDS->setObjectName(QStringLiteral("ActionDS"));
    for (const char* ad : kAksiyonlar) (new QAction(ActionDS))->setObjectName(QString::fromLatin1(ad));

    auto* kapat = new QPushButton(t("Kapat"), this);
    kapat->setObjectName(QStringLiteral("BtnKapat"));
    kapat->setAutoDefault(false);
    v->addWidget(kapat, 0, Qt::AlignRight);
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* n) {
        if (n) PageControl1->setCurrentIndex(TreeView1->indexOfTopLevelItem(n));
    });
    connect(BtnVarsayilanDB, &QPushButton::clicked, this, &TK_PKFKisayolF::NavigasyonVarsayilan);
    connect(BtnVarsayilanMenu, &QPushButton::clicked, this, &TK_PKFKisayolF::MenuVarsayilan);
    resize(620, 460);
}

QString TK_PKFKisayolF::dosya(const char* Ad) const {
    return pkf_ && pkf_->ZtGenel ? pkf_->ZtGenel->KisayolDizini() + QLatin1String(Ad) : QString();
}

void TK_PKFKisayolF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (dolduruldu_) return;
    dolduruldu_ = true;
    if (pkf_ && pkf_->MainMenu) setWindowTitle(pkf_->MainMenu->window()->windowTitle());
    metinler_ = TK_PKFGenelF::KisayolMetinleri();
    if (pkf_ && pkf_->ZtGenel) metinler_[0] = pkf_->ZtGenel->_(metinler_[0]);
    for (QComboBox* c : Combolar) c->addItems(metinler_);
    navigasyonYukle();
    menuYukle();
    TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
}

void TK_PKFKisayolF::varsayilanlariSec() {
    for (int i = 0; i < 7; ++i) Combolar[i]->setCurrentIndex(std::max(0, Combolar[i]->findText(QLatin1String(kVarsayilan[i]))));
}

void TK_PKFKisayolF::navigasyonYukle() {
    const QString f = dosya("Database.ini");
    if (f.isEmpty() || !QFile::exists(f)) {
        varsayilanlariSec();
        return;
    }
    const QHash<QString, QString> d = satirDegerleri(textlines::read(f));
    for (int i = 0; i < 7; ++i) {
        const QString deger = d.value(NavigasyonAnahtarlari()[i]);
        Combolar[i]->setCurrentIndex(std::max(0, Combolar[i]->findText(deger)));
    }
}

void TK_PKFKisayolF::menuYukle() {
    TZtGenelCmp* g = pkf_ ? pkf_->ZtGenel : nullptr;
    AnaMenu_T->Hazirla(metinler_);
    if (!pkf_ || !pkf_->MainMenu) return;
    const QString f = dosya("MainMenu.ini");
    const bool var = !f.isEmpty() && QFile::exists(f);
    const QHash<QString, QString> d = var ? satirDegerleri(textlines::read(f)) : QHash<QString, QString>();
    QList<QAction*> ogeler;
    TZtProjeKisayolForm::MenuOgeleri(pkf_->MainMenu, ogeler);
    for (QAction* a : ogeler) {
        if (a->objectName() == QLatin1String("Pencere1") || !TZtGenelCmp::MenuItemParentKontrol(a) ||
            !TZtGenelCmp::MenuItemTiklanir(a))
            continue;
        const QString baslik = TZtGenelCmp::AccellTemizle(a->text());
        AnaMenu_T->Ekle(a->objectName(), g ? g->_(baslik) : baslik,
                        var ? d.value(a->objectName().toUpper()) : TZtGenelCmp::ShortCutToText(a->shortcut()));
    }
    AnaMenu_T->Sirala();
}

void TK_PKFKisayolF::NavigasyonVarsayilan() {
    TZtGenelCmp* g = pkf_ ? pkf_->ZtGenel : nullptr;
    if (!g || g->MesajYESNO(g->_(QStringLiteral("Varsayılan kısayollar yüklensin mi?"))) != mrYes) return;
    QFile::remove(dosya("Database.ini"));
    varsayilanlariSec();
}

void TK_PKFKisayolF::MenuVarsayilan() {
    TZtGenelCmp* g = pkf_ ? pkf_->ZtGenel : nullptr;
    if (!g || g->MesajYESNO(g->_(QStringLiteral("Varsayılan kısayollar yüklensin mi?"))) != mrYes) return;
    QFile::remove(dosya("MainMenu.ini"));
    AnaMenu_T->Tablo.close();
    g->MesajBilgi(g->_(QStringLiteral("Değişikliklerin geçerli olabilmesi için^Mprogramı kapatıp yeniden açınız.")));
}

void TK_PKFKisayolF::kaydet() {
    TZtGenelCmp* g = pkf_ ? pkf_->ZtGenel : nullptr;
    if (!g) return;
    QStringList db;
    for (int i = 0; i < 7; ++i) db << NavigasyonAnahtarlari()[i] + QLatin1Char('=') + Combolar[i]->currentText();
    textlines::write(dosya("Database.ini"), db);
    if (AnaMenu_T->Tablo.active()) {
        QStringList menu;
        for (const auto& [ad, kisayol] : AnaMenu_T->Satirlar()) menu << ad + QLatin1Char('=') + kisayol;
        textlines::write(dosya("MainMenu.ini"), menu);
    }
    g->KisayolAktarAnamenu(pkf_->MainMenu);
    g->KisayolAktarNavigator(ActionDS);
    if (g->BalloonHint) g->BalloonHint->hide();
}

void TK_PKFKisayolF::done(int r) {
    if (platform::runAtBoundary([this] {
            kaydet();
            return true;
        }))
        TZtFormBaseF::done(r);
}
