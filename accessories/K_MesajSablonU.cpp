#include "accessories/K_MesajSablonU.h"

#include "core/general/ZtGenel.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/services/Klasor.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/forms/AcikFormlar.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
} // namespace

TK_MesajSablonF::TK_MesajSablonF(QWidget* Owner)
    : TZtFormBaseF(Owner), Sablon_T(std::make_unique<db::MemDataSet>()),
      Dosya(VeriDizini() + QStringLiteral("SmsSablon.ini")) {
    setObjectName(QStringLiteral("K_MesajSablonF"));
    setWindowTitle(T("Mesaj Şablonları"));
    Sablon_T->name = QStringLiteral("Sablon_T");
    Sablon_T->addField(QStringLiteral("MESAJ"), db::FieldType::String, 160);
    Sablon_S = std::make_unique<db::DataSource>(Sablon_T.get());
    auto* v = new QVBoxLayout(this);
    DBNavigator1 = new TZtDBNavigator(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->SetDataSource(Sablon_S.get());
    v->addWidget(DBNavigator1);
    DBGrid1 = new TZTRXDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(Sablon_S.get());
    DBGrid1->SetColumns({{QStringLiteral("MESAJ"), T("Mesaj")}});
    v->addWidget(DBGrid1);
    auto* d = new QHBoxLayout;
    BtnAktar = new QPushButton(T("Aktar"), this);
    BtnAktar->setObjectName(QStringLiteral("BtnAktar"));
    BtnAktar->setAutoDefault(false);
    BtnKapat = new QPushButton(T("Kapat"), this);
    BtnKapat->setObjectName(QStringLiteral("BtnKapat"));
    BtnKapat->setAutoDefault(false);
    d->addWidget(BtnAktar);
    d->addStretch();
    d->addWidget(BtnKapat);
    v->addLayout(d);
    connect(BtnAktar, &QPushButton::clicked, this, &TK_MesajSablonF::Aktar);
    connect(BtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 380);
}

TK_MesajSablonF::~TK_MesajSablonF() {
    DBGrid1->SetDataSource(nullptr);
    DBNavigator1->SetDataSource(nullptr);
}

void TK_MesajSablonF::showEvent(QShowEvent* e) {
    if (!Sablon_T->active()) Sablon_T->open();
    if (QFile::exists(Dosya)) TZtGenelCmp::JvMemoryLoadFromFile(*Sablon_T, Dosya, QString(), true);
    Sablon_T->first();
    TZtFormBaseF::showEvent(e);
}

void TK_MesajSablonF::done(int r) {
    if (Sablon_T->active()) {
        if (Sablon_T->state() != db::DataSetState::Browse) Sablon_T->post();
        TZtGenelCmp::JvMemorySaveToFile(*Sablon_T, Dosya, true);
    }
    TZtFormBaseF::done(r);
}

void TK_MesajSablonF::Aktar() {
    if (Sablon_T->state() != db::DataSetState::Browse) Sablon_T->post();
    if (Sablon_T->isEmpty()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Aktarilacak mesaj sablonu yok"));
        return;
    }
    const QString mesaj = Sablon_T->fieldByName(QStringLiteral("MESAJ")).asString();
    for (const char* sinif : {"TF_BakiyeF", "TF_CariKartlarF", "TF_TaksitHrkF"}) {
        QWidget* f = acikform::Bul(QString::fromLatin1(sinif));
        if (!f || !f->isVisible()) continue;
        if (auto* m = f->findChild<QPlainTextEdit*>(QStringLiteral("MemoMesajMetni"))) {
            m->setPlainText(mesaj);
            return;
        }
    }
    reject();
}
