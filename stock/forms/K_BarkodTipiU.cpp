/*
 * Shows the rows of BARKOD_TIPI in a grid with a navigator, above a worked example of a weighed
 * barcode. Grid and navigator share the source D_Stok->BarkodTp_S, while the query behind the
 * form, BarkodTp_Ds, is reopened at each show and closed at hide unless a row is being edited.
 * Closing the form goes through kapanabilir, which deals with an unsaved record first.
 */
#include "stock/forms/K_BarkodTipiU.h"

#include "core/general/ZtGenel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/FormAc.h"
#include "stock/D_StokU.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Without ZtGenel1 there is no translation and the text is used as it stands.
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}

// The object name matters beyond lookup: showEvent builds its style selector from it.
QFrame* cerceve(QWidget* Ust, const char* Ad, const QString& Metin) {
    auto* f = new QFrame(Ust);
    f->setObjectName(QLatin1String(Ad));
    f->setFrameShape(QFrame::Box);
    auto* l = new QHBoxLayout(f);
    l->setContentsMargins(2, 0, 2, 0);
    l->addWidget(new QLabel(Metin, f));
    return f;
}
} // namespace

TK_BarkodTipiF::TK_BarkodTipiF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_BarkodTipiF"));
    resize(520, 430);
    // Without D_Stok the grid and navigator get a null source and the shortcuts at the end are
    // left out.
    db::DataSource* k = D_Stok ? &D_Stok->BarkodTp_S : nullptr;
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = KartBasligi(this, "Barkod Tipi Tanımları");
    ana->addWidget(ZTFormHeader1);
    DBGrid1 = new TZTRXDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(k);
    DBGrid1->SetColumns({{QStringLiteral("TIPI"), T("Barkod Tipi")},
                         {QStringLiteral("STKODU_UZNL"), T("Stok Kodu Uzunluğu")},
                         {QStringLiteral("GRAMAJ_UZNL"), T("Gramaj Uzunluğu")}});
    ana->addWidget(DBGrid1, 1);
    DBNavigator1 = new TZtDBNavigator(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->SetDataSource(k);
    ana->addWidget(DBNavigator1);
    auto* ornek = new QHBoxLayout;
    ornek->addWidget(new QLabel(T("Örnek : "), this));
    // The sample splits 13 digits into 7, 5 and 1: a row with STKODU_UZNL 7 and GRAMAJ_UZNL 5 fits
    // it, its type being the first two digits, 29. The last digit, 3, is the control number.
    Shape1 = cerceve(this, "Shape1", QStringLiteral("2900154"));
    Shape2 = cerceve(this, "Shape2", QStringLiteral("00134"));
    ornek->addWidget(Shape1);
    ornek->addWidget(Shape2);
    ornek->addWidget(new QLabel(QStringLiteral("3   ") + T("nolu barkodun kaydedilişi."), this));
    ornek->addStretch();
    ana->addLayout(ornek);
    auto* aciklama =
        new QLabel(T("1- İlk karede bulunan uzunluk \"Stok Kodu Uzunluğu\" dur ve ilk iki karekteri \"Barkod Tipi\"dir.") +
                       QStringLiteral("\n\n") + T("2- İkinci karede bulunan bölüm ise Gramaj uzunluğudur.") +
                       QStringLiteral("\n\n") +
                       T("3- Son numara ise bazı barkod tiplerine özel kontrol numarası (checksum) dır."),
                   this);
    aciklama->setObjectName(QStringLiteral("LabelAciklama"));
    aciklama->setWordWrap(true);
    ana->addWidget(aciklama);
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    if (D_Stok) KartKisayollari(this, D_Stok->BarkodTp_Ds);
}

TK_BarkodTipiF::~TK_BarkodTipiF() = default;

void TK_BarkodTipiF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    const QString renk = ztcolor::toQColor(Renk2).name();
    // QLabel is itself a QFrame, so the selector names the frame; a plain QFrame rule would also
    // match the label inside it.
    for (QFrame* f : {Shape1, Shape2}) f->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; }").arg(f->objectName(), renk));
    Eylem([] {
        TZtAdQuery& b = D_Stok->BarkodTp_Ds;
        // The query is closed before its statement is set, and reopening it on each show brings in
        // rows changed since the last one.
        b.close();
        b.setSql(QStringLiteral("SELECT * FROM BARKOD_TIPI"));
        b.open();
    });
    DBGrid1->setFocus();
}

bool TK_BarkodTipiF::kapanabilir() {
    // The order counts: KayitKapanisi runs only when KapanisSorulur says there is something to
    // ask, and its answer then decides whether the form may close.
    return !D_Stok || !KapanisSorulur(D_Stok->BarkodTp_Ds) || KayitKapanisi(D_Stok->BarkodTp_Ds);
}

void TK_BarkodTipiF::hideEvent(QHideEvent* e) {
    TKartF::hideEvent(e);
    // A row still being edited keeps the query open, so hiding the form does not close it in
    // mid-edit.
    if (D_Stok && !D_Stok->BarkodTp_Ds.editing()) D_Stok->BarkodTp_Ds.close();
}
