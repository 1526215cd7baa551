#include "shell/desktop/K_PKFBenimMenumU.h"
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "shell/desktop/ZtProjeKisayolForm.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

const QString kNAME = QStringLiteral("NAME");
const QString kCAPTION = QStringLiteral("CAPTION");
const QString kPOZ = QStringLiteral("MENU_POSITION");
const QString kSIRA = QStringLiteral("SIRA_NO");

QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}

// Items without sub-items, visible and with a click handler, below m.
void teklifler(const QWidget* m, QList<QAction*>& out) {
    for (QAction* a : m->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        if (a->menu()) teklifler(a->menu(), out);
        else if (TZtGenelCmp::MenuItemTiklanir(a)) out << a;
    }
}

} // namespace

TK_PKFBenimMenumF::TK_PKFBenimMenumF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_PKFBenimMenumF"));
    setModal(true);
    AnaMenu_T.name = QStringLiteral("AnaMenu_T");
    AnaMenu_T.addField(kNAME, db::FieldType::String, 100);
    AnaMenu_T.addField(kCAPTION, db::FieldType::String, 100);
    AnaMenu_T.addField(kPOZ, db::FieldType::Boolean);
    AnaMenu_T.addField(kSIRA, db::FieldType::Integer);
    AnaMenu_T.fieldByName(kPOZ).onGetText = [](db::Field& f, QString& text, bool) {
        if (!f.isNull()) text = f.asBoolean() ? T("Solda") : T("Sağda");
    };
    // a new row starts on the left, after the last row
    AnaMenu_T.onNewRecord = [this](db::DataSet& ds) {
        ds.fieldByName(kPOZ).setValue(true);
        int son = 0;
        for (int i = 0; i < ds.fetchedCount(); ++i) son = std::max(son, ds.valueAt(i, ds.fieldByName(kSIRA).index()).toInt());
        ds.fieldByName(kSIRA).setValue(std::max(son, sonSira_) + 1);
    };
    AnaMenu_T.beforePost = [this](db::DataSet& ds) {
        if (!yukleniyor_ && ds.fieldByName(kNAME).asString().trimmed().isEmpty()) {
            if (ZtGenel1)
                ZtGenel1->MesajBilgi(T("Eksik/Geçersiz bilgi girişi : ") + T("Menü"), 1, DBGrid1);
            db::Abort();
        }
    };
    AnaMenu_T.afterPost = [this](db::DataSet&) { DegisiklikVar = true; };
    AnaMenu_T.afterDelete = [this](db::DataSet&) { DegisiklikVar = true; };
    AnaMenu_S.setDataSet(&AnaMenu_T);

    auto* v = new QVBoxLayout(this);
    ZTFormHeader1 = new TZTFormHeader(this);
    ZTFormHeader1->setObjectName(QStringLiteral("ZTFormHeader1"));
    ZTFormHeader1->SetTitle(T("Benim Menüm"));
    v->addWidget(ZTFormHeader1);
    DBGrid1 = new TZTRXDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetColumns({{kCAPTION, T("Menü")}, {kPOZ, T("Pozisyon")}});
    for (const QString& a : {kCAPTION, kPOZ}) {
        DBGrid1->FieldStyle(a).ButtonStyle = 1;
        DBGrid1->FieldStyle(a).ReadOnly = true;
    }
    DBGrid1->FieldStyle(kCAPTION).Width = 300;
    DBGrid1->SetDataSource(&AnaMenu_S);
    DBGrid1->OnEditButtonClick = [this](TZTRXDBGrid&) { EditButtonClick(); };
    DBGrid1->OnKeyPress = [this](TZTRXDBGrid&, QKeyEvent& e) {
        if (e.key() != Qt::Key_F10 || e.modifiers() != Qt::NoModifier) return false;
        EditButtonClick();
        return true;
    };
    v->addWidget(DBGrid1, 1);
    DBNavigator1 = new TZtDBNavigator(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->SetVisibleButtons({nbInsert, nbDelete, nbPost, nbCancel});
    DBNavigator1->SetComponent(ZtGenel1);
    DBNavigator1->SetDataSource(&AnaMenu_S);
    auto* alt = new QHBoxLayout;
    alt->addWidget(DBNavigator1);
    const auto dugme = [this, alt](QPushButton*& b, const char* ad, const char* baslik) {
        b = new QPushButton(T(baslik), this);
        b->setObjectName(QLatin1String(ad));
        b->setAutoDefault(false);
        alt->addWidget(b);
    };
    dugme(BtnYukari, "BtnYukari", "Yukarı taşı");
    dugme(BtnAsagi, "BtnAsagi", "Aşağı taşı");
    auto* grup = new QGroupBox(T("Pozisyon Filtre"), this);
    grup->setObjectName(QStringLiteral("RadioGroupFiltre"));
    auto* gh = new QHBoxLayout(grup);
    RadioFiltre = new QButtonGroup(this);
    const char* const secenekler[] = {"Tümü", "Solda", "Sağda"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(T(secenekler[i]), grup);
        r->setObjectName(QStringLiteral("RadioFiltre%1").arg(i));
        RadioFiltre->addButton(r, i);
        gh->addWidget(r);
    }
    RadioFiltre->button(0)->setChecked(true);
    alt->addWidget(grup);
    v->addLayout(alt);
    auto* alt2 = new QHBoxLayout;
    alt2->addStretch();
    std::swap(alt, alt2);
    dugme(BtnKaydet, "BtnKaydet", "Değişiklikleri Kaydet");
    dugme(BtnKaydetmeden, "BtnKaydetmeden", "Kaydetmeden Kapat");
    v->addLayout(alt);

    // the choice panel, shown in its own window
    PanelSecim = new QWidget(this);
    PanelSecim->setObjectName(QStringLiteral("PanelSecim"));
    auto* pv = new QVBoxLayout(PanelSecim);
    ComboMENULIST = new QComboBox(PanelSecim);
    ComboMENULIST->setObjectName(QStringLiteral("ComboMENULIST"));
    ComboMENULIST->setMaxVisibleItems(16);
    pv->addWidget(ComboMENULIST);
    auto* tamam = new QPushButton(T("Tamam"), PanelSecim);
    tamam->setObjectName(QStringLiteral("BtnTamam"));
    tamam->setProperty("ModalResult", mrOK);
    pv->addWidget(tamam, 0, Qt::AlignRight);
    PanelSecim->resize(360, 90);
    PanelSecim->hide();

    const auto sinirda = [](std::function<void()> f) {
        return [f = std::move(f)] {
            platform::runAtBoundary([&f] {
                f();
                return true;
            });
        };
    };
    connect(BtnYukari, &QPushButton::clicked, this, sinirda([this] { Tasi(true); }));
    connect(BtnAsagi, &QPushButton::clicked, this, sinirda([this] { Tasi(false); }));
    connect(BtnKaydet, &QPushButton::clicked, this, sinirda([this] { Kaydet(); }));
    connect(BtnKaydetmeden, &QPushButton::clicked, this, &TK_PKFBenimMenumF::KaydetmedenKapat);
    connect(RadioFiltre, &QButtonGroup::idClicked, this, [this](int id) { Filtrele(id); });
    resize(560, 460);
}

void TK_PKFBenimMenumF::SetComponent(TZtProjeKisayolForm* AZtPKF1) { ZtPKF1 = AZtPKF1; }

QString TK_PKFBenimMenumF::Dosya() { return ZtGenel1 ? ZtGenel1->IniDizini() + QStringLiteral("MyMenus.Ini") : QString(); }

void TK_PKFBenimMenumF::Yukle() {
    ComboMENULIST->clear();
    QList<QAction*> ogeler;
    if (ZtPKF1 && ZtPKF1->MainMenu) {
        const QList<QAction*> ustler = ZtPKF1->MainMenu->actions();
        for (int i = 1; i < ustler.size(); ++i)
            if (ustler[i]->property("Tag").toInt() == 2 && ustler[i]->isVisible() && ustler[i]->menu())
                teklifler(ustler[i]->menu(), ogeler);
    }
    QList<std::pair<QString, QAction*>> sirali;
    for (QAction* a : ogeler) sirali.append({TZtGenelCmp::AccellTemizle(a->text()), a});
    std::stable_sort(sirali.begin(), sirali.end(),
                     [](const auto& x, const auto& y) { return x.first.localeAwareCompare(y.first) < 0; });
    QStringList basliklar;
    for (const auto& [b, a] : sirali) {
        ComboMENULIST->addItem(b, QVariant::fromValue<QObject*>(a));
        basliklar << b;
    }
    AnaMenu_T.setFiltered(false);
    if (!AnaMenu_T.active()) AnaMenu_T.open();
    AnaMenu_T.emptyDataSet();
    yukleniyor_ = true;
    try {
        TZtGenelCmp::JvMemoryLoadFromFile(AnaMenu_T, Dosya(), QString(), false);
    } catch (...) {
        yukleniyor_ = false;
        throw;
    }
    yukleniyor_ = false;
    // the table stands in SIRA_NO order, numbered 1, 2, … in memory
    AnaMenu_T.setIndexFieldNames(kSIRA);
    const auto sil = AnaMenu_T.afterDelete;
    AnaMenu_T.afterDelete = nullptr;
    for (AnaMenu_T.first(); !AnaMenu_T.eof();) {
        if (!basliklar.contains(AnaMenu_T.fieldByName(kCAPTION).asString())) AnaMenu_T.remove();
        else AnaMenu_T.next();
    }
    AnaMenu_T.afterDelete = sil;
    numarala({});
    AnaMenu_T.first();
    DegisiklikVar = false;
}

void TK_PKFBenimMenumF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (yuklendi_) return;
    yuklendi_ = true;
    if (ZtPKF1 && ZtPKF1->MainMenu) setWindowTitle(ZtPKF1->MainMenu->window()->windowTitle());
    Yukle();
}

void TK_PKFBenimMenumF::EditButtonClick() {
    if (!AnaMenu_T.active()) return;
    const QString alan = DBGrid1->SelectedFieldName();
    if (alan == kPOZ) {
        if (!AnaMenu_T.editing()) AnaMenu_T.edit();
        db::Field& f = AnaMenu_T.fieldByName(kPOZ);
        f.setValue(!f.asBoolean());
        return;
    }
    if (alan != kCAPTION || !ZtGenel1) return;
    ComboMENULIST->setCurrentIndex(std::max(0, ComboMENULIST->findText(AnaMenu_T.fieldByName(kCAPTION).asString())));
    const int r = ZtGenel1->PanelFormGoster(PanelSecim, T("Menü Seçimi"), true, true, false);
    PanelSecim->hide();
    if (r == mrOK) SecimTamam();
}

void TK_PKFBenimMenumF::SecimTamam() {
    auto* a = qobject_cast<QAction*>(ComboMENULIST->currentData().value<QObject*>());
    if (!a) return;
    if (!AnaMenu_T.editing()) AnaMenu_T.edit();
    AnaMenu_T.fieldByName(kNAME).setValue(a->objectName());
    AnaMenu_T.fieldByName(kCAPTION).setValue(ComboMENULIST->currentText());
}

void TK_PKFBenimMenumF::numarala(const QList<bool>& Sira) {
    // the rows' places first, then their new numbers: a numbered row moves in the order
    QList<std::pair<db::Bookmark, bool>> satirlar;
    for (AnaMenu_T.first(); !AnaMenu_T.eof(); AnaMenu_T.next())
        satirlar.append({AnaMenu_T.bookmark(), AnaMenu_T.fieldByName(kPOZ).asBoolean()});
    const auto yazildi = AnaMenu_T.afterPost;
    AnaMenu_T.afterPost = nullptr;
    int no = 0;
    try {
        for (const QList<bool>& kume : Sira.isEmpty() ? QList<QList<bool>>{{true, false}} : QList<QList<bool>>{{Sira[0]}, {Sira[1]}})
            for (const auto& [yer, sol] : satirlar) {
                if (!kume.contains(sol)) continue;
                AnaMenu_T.gotoBookmark(yer);
                AnaMenu_T.edit();
                AnaMenu_T.fieldByName(kSIRA).setValue(++no);
                AnaMenu_T.post();
            }
    } catch (...) {
        AnaMenu_T.afterPost = yazildi;
        throw;
    }
    AnaMenu_T.afterPost = yazildi;
    sonSira_ = no;
}

void TK_PKFBenimMenumF::Tasi(bool Yukari) {
    if (!AnaMenu_T.active() || AnaMenu_T.isEmpty()) return;
    if (AnaMenu_T.editing()) AnaMenu_T.post();
    const int no = AnaMenu_T.recNo();
    if (Yukari ? no <= 1 : no >= AnaMenu_T.recordCount()) return;
    // the row and its neighbour change places
    MName = AnaMenu_T.fieldByName(kNAME).asString();
    MCaption = AnaMenu_T.fieldByName(kCAPTION).asString();
    MPosition = AnaMenu_T.fieldByName(kPOZ).asBoolean();
    const db::Bookmark bu = AnaMenu_T.bookmark();
    const int buSira = AnaMenu_T.fieldByName(kSIRA).asInteger();
    AnaMenu_T.moveBy(Yukari ? -1 : 1);
    const int komsuSira = AnaMenu_T.fieldByName(kSIRA).asInteger();
    AnaMenu_T.edit();
    AnaMenu_T.fieldByName(kSIRA).setValue(buSira);
    AnaMenu_T.post();
    AnaMenu_T.gotoBookmark(bu);
    AnaMenu_T.edit();
    AnaMenu_T.fieldByName(kSIRA).setValue(komsuSira);
    AnaMenu_T.post();
    AnaMenu_T.gotoBookmark(bu);
}

void TK_PKFBenimMenumF::Filtrele(int Secim) {
    if (!AnaMenu_T.active()) return;
    if (AnaMenu_T.editing()) AnaMenu_T.post();
    AnaMenu_T.setFiltered(false);
    if (Secim == 1 || Secim == 2) {
        AnaMenu_T.onFilterRecord = [Secim](db::DataSet& ds, bool& accept) {
            accept = ds.fieldByName(kPOZ).asBoolean() == (Secim == 1);
        };
        AnaMenu_T.setFiltered(true);
    } else {
        AnaMenu_T.onFilterRecord = nullptr;
    }
    AnaMenu_T.first();
}

void TK_PKFBenimMenumF::Kaydet() {
    if (!DegisiklikVar || !AnaMenu_T.active()) return;
    if (AnaMenu_T.editing()) AnaMenu_T.post();
    Filtrele(0);
    RadioFiltre->button(0)->setChecked(true);
    numarala({true, false});
    // written whole, the old file kept when the write fails
    const QString metin = TZtGenelCmp::JvMemorySaveToFile(AnaMenu_T, QString(), true);
    QSaveFile f(Dosya());
    if (!f.open(QIODevice::WriteOnly) || f.write(metin.toUtf8()) < 0 || !f.commit())
        throw std::runtime_error(QStringLiteral("\"%1\" dosyası yazılamadı.").arg(Dosya()).toStdString());
    DegisiklikVar = false;
    FormResult = true;
    if (ZtPKF1) ZtPKF1->BenimMenumYukle();
}

void TK_PKFBenimMenumF::KaydetmedenKapat() {
    kaydetmeden_ = true;
    reject();
}

void TK_PKFBenimMenumF::done(int r) {
    if (!kaydetmeden_ && AnaMenu_T.active() && (DegisiklikVar || AnaMenu_T.editing()) && ZtGenel1) {
        const int cevap = ZtGenel1->MesajGosterONAY(mtFormClose);
        if (cevap == mrCancel) return;
        if (cevap == mrYes) {
            const bool tamam = platform::runAtBoundary([this] {
                if (AnaMenu_T.editing()) AnaMenu_T.post();
                Kaydet();
                return true;
            });
            if (!tamam) return;
        }
    }
    if (AnaMenu_T.editing()) AnaMenu_T.cancel();
    kaydetmeden_ = false;
    TZtFormBaseF::done(r);
}
