#include "shell/desktop/K_AKFKisayolFormU.h"
#include "core/general/ZtFormClass.h"
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "shell/desktop/ZtProjeKisayolForm.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString ceviri(TZtGenelCmp* g, const QString& s) { return g ? g->_(s) : s; }
} // namespace

// ---- The shortcut table ----

TZtKisayolTablosu::TZtKisayolTablosu(QWidget* parent, TZtGenelCmp* Genel) : QWidget(parent), genel_(Genel) {
    Tablo.addField(QStringLiteral("NAME"), db::FieldType::String, 100);
    Tablo.addField(QStringLiteral("CAPTION"), db::FieldType::String, 100);
    Tablo.addField(QStringLiteral("KISAYOL"), db::FieldType::String, 50);
    Tablo.beforeInsert = [this](db::DataSet&) {
        if (!MemTableInsert) db::Abort();
    };
    Tablo.onFilterRecord = [this](db::DataSet& ds, bool& accept) {
        const QString ara = EditArama->text().trimmed();
        accept = ara.isEmpty() || TZtGenelCmp::FUPEng(ds.fieldByName(QStringLiteral("CAPTION")).asString())
                                      .contains(TZtGenelCmp::FUPEng(ara));
    };
    Kaynak.setDataSet(&Tablo);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    EditArama = new QLineEdit(this);
    EditArama->setObjectName(QStringLiteral("EditArama"));
    EditArama->setPlaceholderText(ceviri(genel_, QStringLiteral("Arama...")));
    EditArama->setToolTip(EditArama->placeholderText());
    EditArama->setClearButtonEnabled(true);
    v->addWidget(EditArama);
    Grid = new TZTRXDBGrid(this);
    Grid->setObjectName(QStringLiteral("DBGrid1"));
    v->addWidget(Grid);
    TimerArama.setSingleShot(true);
    TimerArama.setInterval(100);
    connect(EditArama, &QLineEdit::textChanged, this, [this] { TimerArama.start(); });
    connect(&TimerArama, &QTimer::timeout, this, &TZtKisayolTablosu::Filtrele);
    connect(Grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { Sirala(Grid->ColumnFieldName(c)); });
}

void TZtKisayolTablosu::Hazirla(const QStringList& Metinler) {
    Tablo.close();
    Tablo.setFiltered(false);
    Tablo.open();
    Grid->SetDataSource(&Kaynak);
    if (Grid->ColumnByFieldName(QStringLiteral("KISAYOL")) < 0) {
        // only the two columns, in this order
        Grid->KolonEkle(QStringLiteral("CAPTION"), ceviri(genel_, QStringLiteral("Menü")), 260, 7, {});
        Grid->KolonEkle(QStringLiteral("KISAYOL"), ceviri(genel_, QStringLiteral("Kısayol")), 120, 12, Metinler);
        for (int c = Grid->ColumnCount() - 1; c >= 0; --c)
            if (Grid->ColumnFieldName(c) == QLatin1String("NAME")) Grid->setColumnHidden(c, true);
    }
    Grid->ColumnStyle(Grid->ColumnByFieldName(QStringLiteral("CAPTION"))).ReadOnly = true;
    TZtColumnStyle& k = Grid->ColumnStyle(Grid->ColumnByFieldName(QStringLiteral("KISAYOL")));
    k.PickList = Metinler;
    k.DropDownRows = 12;
    k.PickListOnly = true;
}

void TZtKisayolTablosu::Ekle(const QString& Name, const QString& Caption, const QString& Kisayol) {
    MemTableInsert = true;
    try {
        Tablo.appendRecord({Name, Caption, Kisayol.isEmpty() ? ceviri(genel_, QStringLiteral("Yok")) : Kisayol});
    } catch (...) {
        MemTableInsert = false;
        throw;
    }
    MemTableInsert = false;
}

void TZtKisayolTablosu::Sirala(const QString& Alan) {
    if (!Tablo.active() || Alan.isEmpty()) return;
    if (Tablo.editing()) Tablo.post();
    Tablo.setIndexFieldNames(Alan);
    Tablo.first();
}

void TZtKisayolTablosu::Filtrele() {
    if (!Tablo.active()) return;
    if (Tablo.editing()) Tablo.post();
    Tablo.setFiltered(false);
    Tablo.setFiltered(true);
    Tablo.first();
}

QList<QPair<QString, QString>> TZtKisayolTablosu::Satirlar() {
    QList<QPair<QString, QString>> r;
    if (!Tablo.active()) return r;
    if (Tablo.editing()) Tablo.post();
    Tablo.setFiltered(false);
    for (Tablo.first(); !Tablo.eof(); Tablo.next())
        r.append({Tablo.fieldByName(QStringLiteral("NAME")).asString(),
                  Tablo.fieldByName(QStringLiteral("KISAYOL")).asString()});
    return r;
}

// ---- The form-shortcut editor ----

TK_AKFKisayolFormF::TK_AKFKisayolFormF(QWidget* owner, TZtProjeKisayolForm* ZtPKF, TActionList* ActionKS)
    : TZtFormBaseF(owner), pkf_(ZtPKF), actions_(ActionKS) {
    setObjectName(QStringLiteral("K_AKFKisayolFormF"));
    setModal(true);
    TZtGenelCmp* g = pkf_ ? pkf_->ZtGenel : nullptr;
    auto* v = new QVBoxLayout(this);
    ZTFormHeader1 = TZtProjeKisayolForm::BaslikOlustur(pkf_, this, QStringLiteral("Kısayollar"));
    v->addWidget(ZTFormHeader1);
    Kisayol_T = new TZtKisayolTablosu(this, g);
    Kisayol_T->Tablo.name = QStringLiteral("Kisayol_T");
    v->addWidget(Kisayol_T);
    auto* alt = new QHBoxLayout;
    BtnVarsayilan = new QPushButton(ceviri(g, QStringLiteral("Varsayılanı Yükle")), this);
    BtnVarsayilan->setObjectName(QStringLiteral("BtnVarsayilan"));
    BtnVarsayilan->setAutoDefault(false);
    ActKapat = TZtProjeKisayolForm::KapatOlustur(pkf_, this);
    auto* kapat = new QPushButton(ActKapat->text(), this);
    kapat->setObjectName(QStringLiteral("BtnKapat"));
    kapat->setIcon(ActKapat->icon());
    kapat->setAutoDefault(false);
    alt->addWidget(BtnVarsayilan);
    alt->addStretch();
    alt->addWidget(kapat);
    v->addLayout(alt);
    connect(BtnVarsayilan, &QPushButton::clicked, this, &TK_AKFKisayolFormF::VarsayilaniYukle);
    connect(ActKapat, &QAction::triggered, this, &QDialog::accept);
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(480, 420);
}

TK_AKFKisayolFormF::~TK_AKFKisayolFormF() {
    // the in-memory file once more
    if (!dosya_.isEmpty()) {
        try {
            ini_.Save(dosya_);
        } catch (const std::exception&) {
            // written at the close already, when it could be
        }
    }
}

QString TK_AKFKisayolFormF::Bolum() const {
    return actions_ && actions_->parent() ? actions_->parent()->objectName() : QString();
}

void TK_AKFKisayolFormF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (dolduruldu_) return;
    dolduruldu_ = true;
    if (pkf_ && pkf_->MainMenu) setWindowTitle(pkf_->MainMenu->window()->windowTitle());
    if (QWidget* w = parentWidget()) move(w->geometry().center() - rect().center());
    doldur();
}

void TK_AKFKisayolFormF::doldur() {
    TZtGenelCmp* g = pkf_ ? pkf_->ZtGenel : nullptr;
    dosya_ = g ? g->KisayolDizini() + QStringLiteral("ShortCuts.ini") : QString();
    if (!dosya_.isEmpty()) ini_.Load(dosya_);
    Kisayol_T->Hazirla(TK_PKFGenelF::KisayolMetinleri());
    const QString bolum = Bolum();
    const bool var = ini_.SectionExists(bolum);
    if (actions_)
        for (QAction* a : actions_->Actions()) {
            if (!a->isVisible() || a->objectName().trimmed().isEmpty()) continue;
            bool bulundu = false;
            const QString kayitli = var ? ini_.ReadString(bolum, a->objectName(), &bulundu) : QString();
            Kisayol_T->Ekle(a->objectName(), ceviri(g, a->text()),
                            bulundu ? kayitli : TZtGenelCmp::ShortCutToText(a->shortcut()));
        }
    Kisayol_T->Sirala();
}

void TK_AKFKisayolFormF::VarsayilaniYukle() {
    TZtGenelCmp* g = pkf_ ? pkf_->ZtGenel : nullptr;
    if (!g || g->MesajYESNO(g->_(QStringLiteral("Varsayılan kısayollar yüklensin mi?"))) != mrYes) return;
    ini_.EraseSection(Bolum());
    Kisayol_T->Tablo.close();
    g->MesajBilgi(g->_(QStringLiteral("Değişikliklerin geçerli olabilmesi için^Maktif formu kapatıp yeniden açınız.")));
}

void TK_AKFKisayolFormF::kaydet() {
    TZtGenelCmp* g = pkf_ ? pkf_->ZtGenel : nullptr;
    if (Kisayol_T->Tablo.active()) {
        const QString bolum = Bolum();
        for (const auto& [ad, kisayol] : Kisayol_T->Satirlar())
            if (!ad.trimmed().isEmpty()) ini_.WriteString(bolum, ad, kisayol);
    }
    if (!dosya_.isEmpty()) ini_.Save(dosya_);
    if (g) {
        g->KisayolAktarForm(actions_);
        if (g->BalloonHint) g->BalloonHint->hide();
    }
}

void TK_AKFKisayolFormF::done(int r) {
    // a file that cannot be written is reported; the editor stays open
    if (platform::runAtBoundary([this] {
            kaydet();
            return true;
        }))
        TZtFormBaseF::done(r);
}
