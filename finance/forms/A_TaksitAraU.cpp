/*
 * Lets the user pick a stored instalment plan and turns it into one serial note per instalment in
 * the open K_SeriSenetF. FormShow opens the shared list Taksit_Ara_Ds and raises
 * D_Taksit->TaksitSeciciAcik; while that flag is true, a move in the list or a new transaction
 * date rewrites the first instalment date. SenetTaksit checks the plan and the dates, refills the
 * note form's RxMData and accepts the dialog. Closing passes through done(), which lowers the flag
 * and closes the list; the destructor does the same for a form destroyed while still shown.
 */
#include "finance/forms/A_TaksitAraU.h"

#include "core/general/ZtGenel.h"
#include "core/util/SayiYuvarla.h"
#include "finance/D_Taksit.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/K_SeriSenetU.h"
#include "finance/forms/K_TaksitHrkU.h"
#include "finance/forms/K_TaksitU.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeFormu.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace finansform;
using finans::F;
using finans::Metin;
using finans::T;

namespace {

// The hook is optional, so an unset one is skipped instead of called.
void paylasilanDugme() {
    if (liste::secimler().BitBtnControl) liste::secimler().BitBtnControl();
}

// Finds the visible movement card among the top-level windows. The flag is tested first to save
// the scan, and null comes back when no such card is visible, so callers must test the result.
TK_TaksitHrkF* hareketKarti() {
    if (!TaksitHrkAcik) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* k = qobject_cast<TK_TaksitHrkF*>(w); k && k->isVisible()) return k;
    return nullptr;
}

} // namespace

// izle_ is this form's own data source on the plan list, apart from the Taksit_Ara_S that feeds
// the grid, so its onDataChange can be set here without touching the shared one.
TA_TaksitAraF::TA_TaksitAraF(QWidget* owner) : TZtFormBaseF(owner), izle_(&D_Taksit->Taksit_Ara_Ds) {
    setObjectName(QStringLiteral("A_TaksitAraF"));
    setWindowTitle(T("Taksitlendirme"));
    resize(760, 520);
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T("Taksitlendirme"));
    ana->addWidget(ZTFormHeader1);
    ZTRXDBGrid1 = adli(new TZTRXDBGrid(this), "ZTRXDBGrid1");
    ZTRXDBGrid1->SetReadOnly(true);
    ZTRXDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ZTRXDBGrid1->SetDataSource(&D_Taksit->Taksit_Ara_S);
    ZTRXDBGrid1->SetColumns({{QStringLiteral("TAKSIT_ADI"), T("Taksit Adı")},
                             {QStringLiteral("TUTAR_TURU2"), T("Satış/Alış")},
                             {QStringLiteral("TAKSIT_ADEDI"), T("Taksit Adedi")},
                             {QStringLiteral("TOPLAM2"), T("Toplam Tutarı")},
                             {QStringLiteral("PESINAT2"), T("Peşinat")},
                             {QStringLiteral("PARA_SIMGE"), T("Hesap")}});
    ana->addWidget(ZTRXDBGrid1, 2);
    ana->addWidget(new QLabel(T("  Hareket Bilgileri"), this));
    ZTRXDBGrid2 = adli(new TZTRXDBGrid(this), "ZTRXDBGrid2");
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&D_Taksit->TaksitDtAra_S);
    ZTRXDBGrid2->SetColumns({{QStringLiteral("IS_TURU"), T("İşlem Türü")},
                             {QStringLiteral("TUTAR_TURU2"), T("Taksit Tutar Türü")},
                             {QStringLiteral("TUTAR"), T("İşlem Tutarı")},
                             {QStringLiteral("HESAP"), T("Hesap")}});
    // Selected cells keep the grid's own colours. The test reads the raw code in TUTAR_TURU, not
    // the TUTAR_TURU2 column on display: "0" gets the first colour, anything else the second.
    ZTRXDBGrid2->OnGetCellParams = [](TZTRXDBGrid& g, db::Field*, TZtCellParams& c, bool secili) {
        if (secili || !g.DataSet()) return;
        const bool alacak = Metin(*g.DataSet(), "TUTAR_TURU") == QLatin1String("0");
        c.Background = alacak ? ztcolor::TColor(0xB4F5F2) : ztcolor::TColor(0xD7FFAE);
    };
    ana->addWidget(ZTRXDBGrid2, 1);
    auto* alt = new QHBoxLayout;
    DateISLEM = tarihKutusu(this, "DateISLEM");
    DateILKTAKSIT = tarihKutusu(this, "DateILKTAKSIT");
    // Both date edits pass their events through eventFilter first, which is how the arrow keys
    // reach the plan list instead of the edit.
    for (QDateEdit* d : {DateISLEM, DateILKTAKSIT}) d->installEventFilter(this);
    BtnTaksitlendir = adli(new QPushButton(T("Taksitlendir"), this), "BtnTaksitlendir");
    BtnTaksitlendir->setToolTip(T("Bu planı taksitlendir (F8)"));
    BtnKapat = adli(new QPushButton(T("Kapat"), this), "BtnKapat");
    ZtWinButtonKayitSayisi = adli(new QPushButton(T("Kayıt Sayısı ?"), this), "ZtWinButtonKayitSayisi");
    StatusPanel1 = adli(new QLabel(this), "StatusPanel1");
    alt->addWidget(new QLabel(T("İşlem Tarihi"), this));
    alt->addWidget(DateISLEM);
    alt->addWidget(new QLabel(T("İlk Taksit Tarihi "), this));
    alt->addWidget(DateILKTAKSIT);
    for (QPushButton* b : {BtnTaksitlendir, BtnKapat, ZtWinButtonKayitSayisi}) {
        // In a dialog an auto-default button can be pressed by Enter, so typing a date and
        // confirming it would otherwise trigger one of these.
        b->setAutoDefault(false);
        alt->addWidget(b);
    }
    alt->addWidget(StatusPanel1, 1);
    ana->addLayout(alt);
    eylem(this, "Taksitlendir", "Taksitlendir", QKeySequence(Qt::Key_F8), [this] { SenetTaksit(); });
    eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { reject(); });
    connect(BtnTaksitlendir, &QPushButton::clicked, this, sinirda([this] { SenetTaksit(); }));
    connect(BtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    connect(ZTRXDBGrid1, &QAbstractItemView::doubleClicked, this, sinirda([this] { SenetTaksit(); }));
    connect(ZtWinButtonKayitSayisi, &QPushButton::clicked, this, sinirda([this] {
        if (D_Taksit->Taksit_Ara_Ds.active()) StatusPanel1->setText(QString::number(D_Taksit->Taksit_Ara_Ds.recordCount()));
    }));
    // the transaction date drives the first instalment date of each plan
    connect(DateISLEM, &QDateEdit::dateChanged, this, [this] {
        // The date is stored in the data module even when no plan is loaded. With one loaded,
        // months are added before days: 15 January with TAKSIT_AY 1 and TAKSIT_GUN 10 gives 15
        // February, then 25 February. addMonths stays inside a shorter month, so swapping the two
        // steps can change the result.
        D_Taksit->IslemTarihi = tarih(DateISLEM);
        TZtAdQuery& l = D_Taksit->Taksit_Ara_Ds;
        if (D_Taksit->TaksitSeciciAcik && l.active() && !l.isEmpty())
            tarihYaz(DateILKTAKSIT, D_Taksit->IslemTarihi.addMonths(F(l, "TAKSIT_AY").asInteger())
                                        .addDays(F(l, "TAKSIT_GUN").asInteger()));
    });
    // A null field stands for a change of the row as a whole, such as a move to another plan;
    // changes of a single column are ignored.
    izle_.onDataChange = [this](db::DataSource&, db::Field* f) {
        if (!f && D_Taksit->TaksitSeciciAcik) tarihYaz(DateILKTAKSIT, D_Taksit->IlkTaksitTarihi);
    };
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

TA_TaksitAraF::~TA_TaksitAraF() {
    // The data sources belong to D_Taksit and outlive this form, so the grids let go of them
    // before they are destroyed as children.
    ZTRXDBGrid1->SetDataSource(nullptr);
    ZTRXDBGrid2->SetDataSource(nullptr);
    // Still true only when the form goes away without done(); otherwise the flag and the list have
    // been dealt with already.
    if (gosterildi_ && D_Taksit) {
        D_Taksit->TaksitSeciciAcik = false;
        D_Taksit->Taksit_Ara_Ds.close();
    }
}

void TA_TaksitAraF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // Qt can send further show events to the same window, for example after it is minimised.
    // FormShow must run once per opening, and done() resets the flag for the next one.
    if (gosterildi_) return;
    gosterildi_ = true;
    platform::runAtBoundary([this] {
        FormShow();
        return true;
    });
}

void TA_TaksitAraF::FormShow() {
    baslikAl(this);
    // Raised before the dates are written and the list is opened, because the date handler and
    // izle_ leave the first instalment date alone while it is false.
    D_Taksit->TaksitSeciciAcik = true;
    tarihYaz(DateISLEM, finans::Bugun());
    DateISLEM->setFocus();
    TZtAdQuery& l = D_Taksit->Taksit_Ara_Ds;
    // A list that is already open keeps its query and position handling and is only read again; a
    // closed one is opened with all plans by name.
    if (!l.active()) finans::Ac(l, QStringLiteral("SELECT * FROM TAKSIT ORDER BY TAKSIT_ADI"));
    else l.refresh();
    l.fetchAll();
    paylasilanDugme();
    tarihYaz(DateILKTAKSIT, D_Taksit->IlkTaksitTarihi);
    // With the plan card and the note form both open and a plan loaded, that plan is taken without
    // asking. The card's date is written after locate, since the move itself can set DateILKTAKSIT
    // through izle_. SenetTaksit waits for the event loop because it ends in accept(), which would
    // otherwise close the dialog inside its own show event.
    if (TaksitPlanAcik && SeriSenetAcik && D_Taksit->Taksit_Ds.active() && !D_Taksit->Taksit_Ds.isEmpty()) {
        l.locate(QStringLiteral("BLTKKODU"), F(D_Taksit->Taksit_Ds, "BLTKKODU").value());
        const QDate ilk = K_TaksitF ? tarih(K_TaksitF->DateILKTAKSIT) : QDate();
        tarihYaz(DateILKTAKSIT, ilk);
        // applied as soon as the picker runs
        if (ilk.isValid()) QTimer::singleShot(0, this, sinirda([this] { SenetTaksit(); }));
    }
}

// Needs the note form to be open. Every refusal comes before RxMData is emptied, so a false result
// leaves the notes already entered as they were.
bool TA_TaksitAraF::SenetTaksit() {
    if (!SeriSenetAcik || !K_SeriSenetF) return false;
    TZtAdQuery& p = D_Taksit->Taksit_Ara_Ds;
    TZtAdQuery& d = D_Taksit->TaksitDtAra_Ds;
    if (!p.active() && p.isEmpty()) {
        finans::Kutu(T("Öncelikle Taksit Planı kaydetmelisiniz!.."), "Dikkat", finans::mbBilgi);
        return false;
    }
    if (p.isEmpty() || !d.active() || d.isEmpty()) {
        finans::Bilgi(T("Bu Takside Ait Taksit Hareketleri oluşturulmamış"));
        return false;
    }
    const QDate ilk = tarih(DateILKTAKSIT), islem = tarih(DateISLEM);
    if (!ilk.isValid()) {
        finans::Bilgi(T("İlk taksit tarihini girmelisiniz!.."));
        DateILKTAKSIT->setFocus();
        return false;
    }
    if (!islem.isValid()) {
        finans::Bilgi(T("İşlem tarihini girmelisiniz!.."));
        DateISLEM->setFocus();
        return false;
    }
    TK_SeriSenetF& s = *K_SeriSenetF;
    // KPBDVZ "0" marks a plan in foreign currency. It decides the currency sign, the precision
    // setting and which amount column of the note is filled.
    const bool dvz = Metin(p, "KPBDVZ") == QLatin1String("0");
    s.RxMData.emptyDataSet();
    s.DovizKolonGizle(!dvz);
    const QString simge = dvz ? Metin(p, "DVZBRM") : finans::Ayar("PARA_SIMGE");
    const int pr = finans::Ayar(dvz ? "DVZHASSAS" : "PRBRHASSAS").toInt();
    const QString yazi = ZtGenel1 ? ZtGenel1->SayiyiYaziyaCevir(SayiYuvarla(F(p, "TPL_TAKSIT").asFloat(), pr), 1, simge, QString())
                                  : QString();
    // the detail from its first row of the plan's kind, one row a note
    const QString tur = Metin(p, "TAKSIT_IS_TURU");
    // Walking the detail would otherwise scroll the lower grid row by row.
    d.disableControls();
    // Only the leading rows of another kind are skipped; from the first match on, the rows are
    // taken in order with no further test of IS_TURU.
    d.first();
    while (!d.eof() && Metin(d, "IS_TURU") != tur) d.next();
    const int n = F(p, "TAKSIT_ADEDI").asInteger(), ay = F(p, "TAKSIT_AY").asInteger(), gun = F(p, "TAKSIT_GUN").asInteger();
    // TAKSIT_ADEDI sets the number of notes, not the detail. With 3 instalments and only 2 detail
    // rows left, the third note is still added, with amount 0.
    for (int i = 0; i < n; ++i) {
        const double tutar = d.eof() ? 0.0 : F(d, "TUTAR").asFloat();
        // SenetEkle leaves the new note open for editing; the fields below complete it and post()
        // stores it. Vade gets the instalment number counted from 1.
        s.SenetEkle(i + 1, TD_Taksit::Vade(ilk, ay, gun, i + 1), Metin(p, "ACIKLAMA"));
        db::DataSet& r = s.RxMData;
        // The amount goes into one of the two columns and the other is set to 0, so a note never
        // carries both.
        F(r, "Doviz").setValue(dvz ? tutar : 0.0);
        F(r, "Miktar").setValue(dvz ? 0.0 : tutar);
        finans::MetinYaz(F(r, "DvzBrm"), dvz ? simge : QString());
        finans::MetinYaz(F(r, "YAZIILE"), yazi);
        r.post();
        if (!d.eof()) d.next();
    }
    d.first();
    d.enableControls();
    s.RxMData.first();
    // When the movement card is visible as well, it is turned to its TabSatir page; without the
    // card or the page nothing happens.
    if (TK_TaksitHrkF* k = hareketKarti())
        if (QWidget* sayfa = k->PageControl1->findChild<QWidget*>(QStringLiteral("TabSatir")))
            k->PageControl1->setCurrentWidget(sayfa);
    if (const int i = s.ComboDOVIZ->findText(simge); i >= 0) s.ComboDOVIZ->setCurrentIndex(i);
    // accept() runs done(), which closes Taksit_Ara_Ds, so nothing may read p after this.
    accept();
    return true;
}

// Up and Down in either date move to the previous and next plan.
bool TA_TaksitAraF::eventFilter(QObject* o, QEvent* e) {
    // Returning true keeps the key from the date edit, which would otherwise step the date. The
    // key is swallowed at the first and last plan too.
    if ((o == DateISLEM || o == DateILKTAKSIT) && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        TZtAdQuery& l = D_Taksit->Taksit_Ara_Ds;
        if ((k == Qt::Key_Up || k == Qt::Key_Down) && l.active()) {
            if (k == Qt::Key_Up) l.prior();
            else l.next();
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}

// Both accept() and reject() end here. The flag goes down before the list closes, so that izle_
// does not write a date for the closing list.
void TA_TaksitAraF::done(int r) {
    if (gosterildi_) {
        gosterildi_ = false;
        D_Taksit->TaksitSeciciAcik = false;
        D_Taksit->Taksit_Ara_Ds.close();
        paylasilanDugme();
    }
    TZtFormBaseF::done(r);
}
