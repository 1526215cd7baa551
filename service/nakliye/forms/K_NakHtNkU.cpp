/*
 * Shows two record lists on one card, each in a box made by the same helper and bound to a dataset
 * that D_Nakliye owns, so the form holds no rows itself. The constructor only builds and binds the
 * controls; the query for the lines runs on the first show. On closing, kapanabilir settles open
 * edits in both datasets and clears gosterildi_, so the next show loads again, while a refused
 * close leaves the flag and the data as they are on screen.
 */
#include "service/nakliye/forms/K_NakHtNkU.h"

#include "core/general/ZtGenel.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "service/nakliye/D_NakliyeU.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QToolBar>
#include <QVBoxLayout>

using namespace finansform;
using finans::T;

namespace {
// One list's box: its three edits, the read-only grid and the navigator.
struct Liste {
    TsDBEdit *Ad, *OzelKodu, *Aciklama;
    TZTRXDBGrid* Grid;
    TZtDBNavigator* Gezgin;
};
// Kod goes into each object name: "HAT" gives DBEditHAT, DBEditHAT_OZEL_KODU, ZTRXDBGridHAT and
// DBNavigatorHAT. The controls are children of Kutu, which deletes them, so the pointers in the
// returned Liste are borrowed.
Liste listeKur(QGroupBox* Kutu, db::DataSource* S, const char* Kod, const char* AdAlani, const char* AdBasligi,
               const char* GridBasligi) {
    const QByteArray k(Kod);
    auto* l = new QVBoxLayout(Kutu);
    auto* f = new QFormLayout;
    Liste r{};
    r.Ad = bagla(new TsDBEdit(Kutu), ("DBEdit" + k).constData(), S, AdAlani);
    r.OzelKodu = bagla(new TsDBEdit(Kutu), ("DBEdit" + k + "_OZEL_KODU").constData(), S, "OZEL_KODU");
    r.Aciklama = bagla(new TsDBEdit(Kutu), ("DBEdit" + k + "_ACIKLAMA").constData(), S, "ACIKLAMA");
    f->addRow(T(AdBasligi), r.Ad);
    f->addRow(T("Özel Kodu"), r.OzelKodu);
    f->addRow(T("Açıklama"), r.Aciklama);
    l->addLayout(f);
    r.Grid = adli(new TZTRXDBGrid(Kutu), ("ZTRXDBGrid" + k).constData());
    r.Grid->SetReadOnly(true);
    r.Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    r.Grid->SetDataSource(S);
    r.Grid->SetColumns({{QString::fromLatin1(AdAlani), T(GridBasligi)}, {QStringLiteral("ACIKLAMA"), T("Açıklama")}});
    l->addWidget(r.Grid, 1);
    r.Gezgin = adli(new TZtDBNavigator(Kutu), ("DBNavigator" + k).constData());
    r.Gezgin->SetDataSource(S);
    l->addWidget(r.Gezgin);
    return r;
}
} // namespace

TK_NakHtNkF::TK_NakHtNkF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_NakHtNkF"));
    setWindowTitle(T("Hat ve Noktalar"));
    resize(560, 620);
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    arac->addAction(Kapat);
    ana->addWidget(arac);
    ZTFormHeader1 = KartBasligi(this, "Nakliye Hatları ve Noktaları");
    ana->addWidget(ZTFormHeader1);
    GroupBoxHAT = adli(new QGroupBox(T(" Hat Bilgileri "), this), "GroupBoxHAT");
    GroupBoxNOKTA = adli(new QGroupBox(T(" Nokta Bilgileri "), this), "GroupBoxNOKTA");
    // D_Nakliye must exist before the form is constructed, since the addresses of its data sources
    // are handed to the controls here.
    const Liste h = listeKur(GroupBoxHAT, &D_Nakliye->Hatlar_S, "HAT", "HAT", "Hat Adı", "Hat Adı");
    const Liste n = listeKur(GroupBoxNOKTA, &D_Nakliye->Nokta_S, "NOKTA", "NOKTA", "Nokta Adı", "Nokta Adı");
    DBEditHAT = h.Ad;
    DBEditHAT_OZEL_KODU = h.OzelKodu;
    DBEditHAT_ACIKLAMA = h.Aciklama;
    ZTRXDBGridHAT = h.Grid;
    DBNavigatorHAT = h.Gezgin;
    DBEditNOKTA = n.Ad;
    DBEditNOKTA_OZEL_KODU = n.OzelKodu;
    DBEditNOKTA_ACIKLAMA = n.Aciklama;
    ZTRXDBGridNOKTA = n.Grid;
    DBNavigatorNOKTA = n.Gezgin;
    ana->addWidget(GroupBoxHAT, 1);
    ana->addWidget(GroupBoxNOKTA, 1);

    // the keys act on the lines; points are added, saved and deleted with their navigator
    KartKisayollari(this, D_Nakliye->Hatlar_Ds);
    tusfiltre::GenelFiltre(this, {DBEditHAT, DBEditHAT_OZEL_KODU, DBEditHAT_ACIKLAMA, DBEditNOKTA,
                                  DBEditNOKTA_OZEL_KODU, DBEditNOKTA_ACIKLAMA});
    tusfiltre::EnterIleGec(this, {ZTRXDBGridHAT, ZTRXDBGridNOKTA});
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

// The grids are still alive in this body, because child widgets are deleted later by the QWidget
// base. The sources belong to the module, not to the form.
TK_NakHtNkF::~TK_NakHtNkF() {
    ZTRXDBGridHAT->SetDataSource(nullptr);
    ZTRXDBGridNOKTA->SetDataSource(nullptr);
}

void TK_NakHtNkF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    // Qt also sends show events when a hidden or minimised window comes back. Querying again then
    // would disturb the current row and any open edit.
    if (gosterildi_) return;
    gosterildi_ = true;
    baslikAl(this);
    // every line; the module opens the first line's points
    finans::Ac(D_Nakliye->Hatlar_Ds, QStringLiteral("SELECT * FROM NAK_HAT"));
    DBEditHAT->setFocus();
}

bool TK_NakHtNkF::kapanabilir() {
    db::DataSet& h = D_Nakliye->Hatlar_Ds;
    db::DataSet& n = D_Nakliye->Nokta_Ds;
    // one question for both lists, the lines first; untouched new rows go silently
    const bool hatSor = KapanisSorulur(h);
    // Both calls are made up front; written inside the || below, the second would be skipped
    // whenever the first returned true.
    const bool noktaSor = KapanisSorulur(n);
    if (hatSor || noktaSor) {
        // Without ZtGenel1 nobody can be asked and the answer counts as No. An answer other than
        // Yes or No refuses the close before either dataset is touched.
        const int r = ZtGenel1 ? ZtGenel1->MesajGosterONAY(mtFormClose) : mrNo;
        if (r != mrYes && r != mrNo) return false;
        for (db::DataSet* d : {&h, &n}) {
            // The question may concern just one of the lists, so the state is tested again for
            // each and a dataset with no open edit is passed over.
            if (!d->active() || !d->editing()) continue;
            if (r == mrNo) {
                d->cancel();
                continue;
            }
            // The flag is set only after post returns, so a failed save leaves it false and the
            // form stays open. If the line was saved and the point then fails, the line stays
            // saved.
            bool kaydedildi = false;
            Eylem([&] {
                d->post();
                kaydedildi = true;
            });
            if (!kaydedildi) return false;
        }
    }
    gosterildi_ = false;
    return true;
}
