/*
 * Lets the user find a stored instalment plan and then opens it in D_Taksit. PlanAra is the entry:
 * it runs the form modally, and the form hands its choice back through TaksitAktar, where 0 means
 * none. The form owns its query, whose fields are built at the first open, with the total and its
 * currency worked out row by row for display.
 */
#include "finance/forms/A_TaksitAra2U.h"

#include "core/general/ZtFormStorage.h"
#include "core/general/ZtGenel.h"
#include "finance/D_Taksit.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/filter/ZtFiltre.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace finansform;
using finans::T;

double TaksitAktar = 0;

TA_TaksitAra2F::TA_TaksitAra2F(QWidget* owner) : TZtFormBaseF(owner), Ara_Q(D_Genel->Lumora_DB) {
    setObjectName(QStringLiteral("A_TaksitAra2F"));
    resize(640, 440);
    Ara_Q.name = QStringLiteral("Ara_Q");
    Ara_Q.beforeOpen = [](db::DataSet& ds) {
        // The fields stay after a close, so each later search reuses them instead of adding them
        // twice.
        if (ds.fieldCount() > 0) return;
        auto& q = static_cast<TZtAdQuery&>(ds);
        // These names must match the columns Filtrele selects, since the values of each row are
        // taken into them.
        for (auto [n, t, b] : {std::tuple{"BLTKKODU", db::FieldType::Float, 0}, std::tuple{"TAKSIT_ADI", db::FieldType::String, 30},
                               std::tuple{"OZEL_KODU", db::FieldType::String, 15},
                               std::tuple{"TAKSIT_ADEDI", db::FieldType::Integer, 0},
                               std::tuple{"TOPLAM", db::FieldType::Float, 0}, std::tuple{"KPBDVZ", db::FieldType::String, 1},
                               std::tuple{"DVZBRM", db::FieldType::String, 4}, std::tuple{"ACIKLAMA", db::FieldType::String, 60}})
            q.addField(QString::fromLatin1(n), t, b);
        // The two calculated fields have no column in the SQL; onCalcFields fills them for each
        // row.
        q.addField(QStringLiteral("TOPLAM2"), db::FieldType::String, 25, db::FieldKind::Calculated);
        q.addField(QStringLiteral("HESAP"), db::FieldType::String, 4, db::FieldKind::Calculated);
    };
    // the total in the plan's own money
    Ara_Q.onCalcFields = [](db::DataSet& ds) {
        // KPBDVZ "0" marks a plan kept in foreign currency. Such a row with DVZBRM "USD" shows its
        // total in the currency format and USD as its money; any other value gives the local
        // format and the PARA_SIMGE setting.
        const bool dvz = finans::Metin(ds, "KPBDVZ") == QLatin1String("0");
        finans::F(ds, "TOPLAM2").setValue(
            db::formatFloat(dvz ? DvzDisplayFormat : KpbDisplayFormat, finans::F(ds, "TOPLAM").asFloat()));
        finans::F(ds, "HESAP").setValue(dvz ? finans::Metin(ds, "DVZBRM") : finans::Ayar("PARA_SIMGE"));
    };
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T("Taksit Planı Arama"));
    ana->addWidget(ZTFormHeader1);
    Edit1 = adli(new QLineEdit(this), "Edit1");
    Edit1->setToolTip(T("Arama Bilgisi"));
    ana->addWidget(Edit1);
    auto* secim = adli(new QGroupBox(this), "GroupBox1");
    auto* sl = new QHBoxLayout(secim);
    RadioButton1 = adli(new QRadioButton(T("Plan Adı"), secim), "RadioButton1");
    RadioButton2 = adli(new QRadioButton(T("Özel Kodu"), secim), "RadioButton2");
    RadioButton3 = adli(new QRadioButton(T("Açıklama"), secim), "RadioButton3");
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) sl->addWidget(r);
    // One button is checked from the start, so the search has a column even when no choice was
    // stored.
    RadioButton1->setChecked(true);
    ana->addWidget(secim);
    ZTRXDBGrid1 = adli(new TZTRXDBGrid(this), "ZTRXDBGrid1");
    ZTRXDBGrid1->SetReadOnly(true);
    ZTRXDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ZTRXDBGrid1->SetDataSource(&Ara_S);
    ZTRXDBGrid1->SetColumns({{QStringLiteral("TAKSIT_ADI"), T("Plan Adı")},
                             {QStringLiteral("OZEL_KODU"), T("Özel Kodu")},
                             {QStringLiteral("TAKSIT_ADEDI"), T("Tk.Adedi")},
                             {QStringLiteral("TOPLAM2"), T("Taksit Tutarı")},
                             {QStringLiteral("HESAP"), T("Hesap")},
                             {QStringLiteral("ACIKLAMA"), T("Açıklama")}});
    ana->addWidget(ZTRXDBGrid1, 1);
    {
        const AramaCubugu c = aramaCubugu(this, ana, ZTRXDBGrid1, [this]() -> db::DataSet* { return &Ara_Q; },
                                          [this] { Filtrele(); }, [this] { Tamam(); }, [this] { Vazgec(); });
        ZtWinButtonKayitSayisi = c.KayitSayisi;
        StatusPanel1 = c.Durum;
        BtnFiltrele = c.Filtrele;
        BtnTamam = c.Tamam;
        BtnVazgec = c.Vazgec;
    }
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    JvFormStorage1 = adli(new TZtFormStorage(this), "JvFormStorage1");
    // The names are the object names given above followed by the property, so renaming a button
    // also loses its stored state.
    for (const char* r : {"RadioButton1", "RadioButton2", "RadioButton3"})
        JvFormStorage1->StoredProps << QString::fromLatin1(r) + QStringLiteral(".checked");
}

// The grid is a child widget and is deleted after the form's own members, so it must let go of its
// data source while that still exists.
TA_TaksitAra2F::~TA_TaksitAra2F() { ZTRXDBGrid1->SetDataSource(nullptr); }

void TA_TaksitAra2F::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // Guards against repeated show events, which would otherwise reset the choice and run the
    // search again.
    if (gosterildi_) return;
    gosterildi_ = true;
    baslikAl(this);
    // Cleared before the user can act, so closing the window without a choice leaves 0 and not the
    // key of an earlier search.
    TaksitAktar = 0;
    Edit1->setFocus();
    // the first activation lists every plan
    platform::runAtBoundary([this] {
        Filtrele();
        return true;
    });
}

QString TA_TaksitAra2F::AramaKolonu() const {
    // The result goes into the search as a column name, so it has to be one of TAKSIT's columns.
    // The plan name is the fallback when neither of the other two buttons is checked.
    if (RadioButton2->isChecked()) return QStringLiteral("OZEL_KODU");
    if (RadioButton3->isChecked()) return QStringLiteral("ACIKLAMA");
    return QStringLiteral("TAKSIT_ADI");
}

void TA_TaksitAra2F::Filtrele() {
    // The WHERE is already part of the base text and leaves out rows whose key is zero or
    // negative.
    onekAra(Ara_Q, Edit1,
            {QStringLiteral("SELECT BLTKKODU,TAKSIT_ADI,OZEL_KODU,TAKSIT_ADEDI,TOPLAM,KPBDVZ,DVZBRM,ACIKLAMA"),
             QStringLiteral("FROM TAKSIT WHERE BLTKKODU >0")},
            AramaKolonu());
}

void TA_TaksitAra2F::Tamam() {
    // A closed or empty query has no current row to read, so accepting it counts as no choice.
    TaksitAktar = Ara_Q.active() && !Ara_Q.isEmpty() ? finans::Kod(Ara_Q, "BLTKKODU") : 0;
    accept();
}

void TA_TaksitAra2F::Vazgec() {
    TaksitAktar = 0;
    reject();
}

bool PlanAra(QWidget* Sahip) {
    // A plan still being entered or changed has to be posted or cancelled first, because a
    // successful search makes the module open another one.
    if (D_Taksit->Taksit_Ds.active() && D_Taksit->Taksit_Ds.editing()) {
        finans::Bilgi(T("Öncelikle Taksit kaydını tamamlayınız.."));
        return false;
    }
    TA_TaksitAra2F f(Sahip);
    f.exec();
    // The dialog's result is not needed: cancelling, accepting an empty list and closing the
    // window all leave 0 here. Only a real key reaches PlanAc, and true tells the caller that a
    // plan was opened.
    if (TaksitAktar <= 0) return false;
    D_Taksit->PlanAc(TaksitAktar);
    return true;
}
