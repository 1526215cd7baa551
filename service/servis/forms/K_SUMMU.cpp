/*
 * Edits either the product records or the brand records with their models, using one form for
 * both. The constructor lays out the controls and ties only the lower box to Model_S, since that
 * source is the same in both uses. The first showEvent() reads ServisTanimTablo, ties the upper
 * box to the matching source of D_Servis and opens its query. ServisTanimTablo must therefore be
 * set before the form is shown; a later change has no effect on it.
 */
#include "service/servis/forms/K_SUMMU.h"

#include "core/general/ZtGenel.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "service/servis/D_ServisU.h"
#include "service/servis/forms/ServisTanimKart.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/mainwindow/ModGlobal.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace finansform;
using finans::T;

TK_SUMMF::TK_SUMMF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_SUMMF"));
    resize(560, 620);
    auto* ana = new QVBoxLayout(this);
    Kapat = servistanim::kapatCubugu(this, ana);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ana->addWidget(ZTFormHeader1);
    // the upper box is bound when shown, by ServisTanimTablo
    GroupBox1 = adli(new QGroupBox(this), "GroupBox1");
    {
        auto* l = new QVBoxLayout(GroupBox1);
        auto* f = new QFormLayout;
        Label1 = adli(new QLabel(GroupBox1), "Label1");
        DBEdit1 = adli(new TsDBEdit(GroupBox1), "DBEdit1");
        DBMemo1 = adli(new TsDBMemo(GroupBox1), "DBMemo1");
        DBMemo1->setFixedHeight(60);
        f->addRow(Label1, DBEdit1);
        f->addRow(T("Açıklama"), DBMemo1);
        l->addLayout(f);
        ZTRXDBGrid1 = adli(new TZTRXDBGrid(GroupBox1), "ZTRXDBGrid1");
        l->addWidget(ZTRXDBGrid1, 1);
        // Created without a data source, because product or brand is not decided until the form is
        // shown.
        DBNavigator1 = servistanim::gezgin(GroupBox1, nullptr, "DBNavigator1", false);
        l->addWidget(DBNavigator1);
    }
    ana->addWidget(GroupBox1, 1);
    GroupBox2 = adli(new QGroupBox(T(" Model Kayıtları "), this), "GroupBox2");
    {
        db::DataSource* s = &D_Servis->Model_S;
        auto* l = new QVBoxLayout(GroupBox2);
        auto* f = new QFormLayout;
        DBEdit2 = bagla(new TsDBEdit(GroupBox2), "DBEdit2", s, "MODELI");
        DBMemo2 = bagla(new TsDBMemo(GroupBox2), "DBMemo2", s, "ACIKLAMA");
        DBMemo2->setFixedHeight(60);
        f->addRow(T("Modeli"), DBEdit2);
        f->addRow(T("Açıklama"), DBMemo2);
        l->addLayout(f);
        ZTRXDBGrid2 = adli(new TZTRXDBGrid(GroupBox2), "ZTRXDBGrid2");
        ZTRXDBGrid2->SetDataSource(s);
        ZTRXDBGrid2->SetColumns({{QStringLiteral("MODELI"), T("Modeli")}, {QStringLiteral("ACIKLAMA"), T("Açıklama")}});
        l->addWidget(ZTRXDBGrid2, 1);
        DBNavigator2 = servistanim::gezgin(GroupBox2, s, "DBNavigator2", false);
        l->addWidget(DBNavigator2);
    }
    ana->addWidget(GroupBox2, 1);
    // Only the two single-line edits take part in moving on with Enter; the memos are left out.
    tusfiltre::EnterIleGec(this, {DBEdit1, DBEdit2});
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

// The data sources live in D_Servis and outlast the form, while the controls are deleted by Qt
// only after this body. Detaching them first keeps a source from notifying a control that is being
// destroyed. Each new data-bound control on this form belongs in one of these loops.
TK_SUMMF::~TK_SUMMF() {
    for (TZtDBNavigator* n : {DBNavigator1, DBNavigator2}) n->SetDataSource(nullptr);
    for (TZTRXDBGrid* g : {ZTRXDBGrid1, ZTRXDBGrid2}) g->SetDataSource(nullptr);
    for (TsDBEdit* e : {DBEdit1, DBEdit2}) e->SetDataSource(nullptr);
    for (TsDBMemo* m : {DBMemo1, DBMemo2}) m->SetDataSource(nullptr);
}

void TK_SUMMF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // Qt sends show events again, for example when a minimised window is restored. Without this
    // guard each of them would close and reopen the query and lose the current row.
    if (gosterildi_) return;
    gosterildi_ = true;
    baslikAl(this);
    // Every value other than "SERVIS_MARKA" leads to the product records. With "SERVIS_MARKA" the
    // choices are Marka_Ds, Marka_S, the field MARKASI and a visible model box; otherwise they are
    // Urun_Ds, Urun_S, URUN_ADI and no model box. All of them hang on this one flag, so query,
    // source and field always belong together.
    const bool marka = ServisTanimTablo == QLatin1String("SERVIS_MARKA");
    TZtAdQuery& d = marka ? D_Servis->Marka_Ds : D_Servis->Urun_Ds;
    db::DataSource* s = marka ? &D_Servis->Marka_S : &D_Servis->Urun_S;
    const char* alan = marka ? "MARKASI" : "URUN_ADI";
    const char* baslik = marka ? "Markası" : "Ürün Adı";
    GroupBox1->setTitle(T(marka ? " Marka Bilgileri " : " Ürün Bilgileri "));
    Label1->setText(T(baslik));
    ZTFormHeader1->SetTitle(T(marka ? "Marka/Model Kayıtları" : "Ürün Kayıtları"));
    DBEdit1->SetDataSource(s);
    DBEdit1->SetDataField(QString::fromLatin1(alan));
    DBMemo1->SetDataSource(s);
    DBMemo1->SetDataField(QStringLiteral("ACIKLAMA"));
    ZTRXDBGrid1->SetDataSource(s);
    ZTRXDBGrid1->SetColumns({{QString::fromLatin1(alan), T(baslik)}, {QStringLiteral("ACIKLAMA"), T("Açıklama")}});
    DBNavigator1->SetDataSource(s);
    GroupBox2->setVisible(marka);
    // The query is shared and may still be open from an earlier use, so it is closed before its
    // statement is replaced. The controls are already attached by now and fill as soon as it
    // opens.
    d.close();
    d.setSql(QStringLiteral("SELECT * FROM ") + (marka ? QStringLiteral("SERVIS_MARKA") : QStringLiteral("SERVIS_URUN")));
    d.open();
}
