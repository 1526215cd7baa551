/*
 * Lets the user fold the unpaid instalments of an older instalment group into the active plan.
 * TaksitBirlestirmeAc checks the plan held in D_Taksit, leaves the transaction date there and runs
 * the dialog modally. The dialog keeps two in-memory tables: the upper one lists the old groups,
 * and scrolling it refills the lower one with the open instalments of the current group. Rows of
 * ETk_T and entries of gruplar_ run in the same order, and that position is the link between a row
 * and its group. Confirming passes the group to TaksitBirlestir and then reloads the lists, so the
 * dialog stays open for another merge.
 */
#include "finance/forms/K_TaksitBirlestirU.h"

#include "accounts/D_CariU.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/db/Field.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "company/KartYardim.h"
#include "ui/grid/ZTRXDBGrid.h"
#include "reporting/frame/ListeFormu.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace finansform;
using finans::F;
using finans::Metin;
using finans::T;

TK_TaksitBirlestirF::TK_TaksitBirlestirF(QWidget* owner) : TZtFormBaseF(owner), ETk_S(&ETk_T), Hr_S(&Hr_Q) {
    setObjectName(QStringLiteral("K_TaksitBirlestirF"));
    setWindowTitle(T("Taksit Birleştirme"));
    resize(640, 520);
    ETk_T.name = QStringLiteral("ETk_T");
    ETk_T.addField(QStringLiteral("ACIKLAMA"), db::FieldType::String, 100);
    ETk_T.addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
    ETk_T.addField(QStringLiteral("TAKSIT_GRUP_NO"), db::FieldType::Float);
    Hr_Q.name = QStringLiteral("Hr_Q");
    Hr_Q.addField(QStringLiteral("VADE"), db::FieldType::Date);
    Hr_Q.addField(QStringLiteral("TK_TUTAR"), db::FieldType::Float);
    Hr_Q.addField(QStringLiteral("DVZBRM"), db::FieldType::String, 4);
    // Not among the grid's columns; it carries each instalment's code along with its row.
    Hr_Q.addField(QStringLiteral("BLCHKODU"), db::FieldType::Float);
    ETk_T.open();
    Hr_Q.open();

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(KartBasligi(this, "Taksit Birleştirme"));
    auto* cari = new QHBoxLayout;
    LabelUNVANI = adli(new QLabel(this), "LabelUNVANI");
    LabelADSOYAD = adli(new QLabel(this), "LabelADSOYAD");
    cari->addWidget(LabelUNVANI, 1);
    cari->addWidget(LabelADSOYAD, 1);
    ana->addLayout(cari);
    auto* eski = adli(new QGroupBox(T("Eski Taksitler"), this), "GroupBoxETK");
    GridETk = adli(new TZTRXDBGrid(eski), "GridETk");
    GridETk->SetReadOnly(true);
    GridETk->SetDataSource(&ETk_S);
    TListeFormF::Kolonlar(GridETk, {{"ACIKLAMA", "Taksit Açıklaması"}});
    (new QVBoxLayout(eski))->addWidget(GridETk);
    ana->addWidget(eski, 1);
    ana->addWidget(new QLabel(
        T("Not : Hangi Taksit planına ait taksitlere birleştirme yapmak istiyorsanız yukarıdan işaretleyiniz."), this));
    auto* acik = adli(new QGroupBox(T("Aktif Taksite Ait Ödenmeyen Taksitler"), this), "GroupBoxHR");
    GridHr = adli(new TZTRXDBGrid(acik), "GridHr");
    GridHr->SetReadOnly(true);
    GridHr->SetDataSource(&Hr_S);
    TListeFormF::Kolonlar(GridHr, {{"VADE", "Vadesi"}, {"TK_TUTAR", "Tutarı"}, {"DVZBRM", "Hesap"}});
    (new QVBoxLayout(acik))->addWidget(GridHr);
    ana->addWidget(acik, 1);
    auto* aciklama = new QHBoxLayout;
    aciklama->addWidget(new QLabel(T("Açıklama Düzenle"), this));
    EditACIKLAMA = adli(new QLineEdit(this), "EditACIKLAMA");
    EditACIKLAMA->setMaxLength(100);
    aciklama->addWidget(EditACIKLAMA, 1);
    ana->addLayout(aciklama);
    auto* dugmeler = new QHBoxLayout;
    ZtWinButton1 = adli(new QPushButton(T("Taksitlendir (F9)"), this), "ZtWinButton1");
    ZtWinButton2 = adli(new QPushButton(T("İptal (Esc)"), this), "ZtWinButton2");
    for (QPushButton* b : {ZtWinButton1, ZtWinButton2}) {
        // In a QDialog, Enter presses an auto-default button; with this off, Enter in the
        // description field cannot start the merge.
        b->setAutoDefault(false);
        dugmeler->addWidget(b);
    }
    ana->addLayout(dugmeler);
    QAction* uygula = eylem(this, "Taksitlendir", "Taksitlendir (F9)", QKeySequence(Qt::Key_F9),
                            [this] { ZtWinButton1Click(); });
    // The click goes through the action, so the button and F9 run the same code.
    connect(ZtWinButton1, &QPushButton::clicked, uygula, &QAction::trigger);
    connect(ZtWinButton2, &QPushButton::clicked, this, &QDialog::reject);
    tusfiltre::EnterIleGec(this, {EditACIKLAMA});
    // Moving to another group refreshes the lower list, except while GruplariDoldur is adding
    // rows.
    ETk_T.afterScroll = [this](db::DataSet&) {
        if (!tkLocate_) GrupSecildi();
    };
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    if (D_Cari && D_Cari->Cari_Ds.active() && !D_Cari->Cari_Ds.isEmpty()) {
        LabelUNVANI->setText(Metin(D_Cari->Cari_Ds, "UNVANI"));
        LabelADSOYAD->setText((Metin(D_Cari->Cari_Ds, "ADI") + QLatin1Char(' ') + Metin(D_Cari->Cari_Ds, "SOYADI")).trimmed());
    }
    GruplariDoldur();
}

TK_TaksitBirlestirF::~TK_TaksitBirlestirF() {
    // The callback captures this and the grids are child widgets, which the base class destroys
    // only after the data set and data source members are gone. Detaching both here keeps them
    // from reaching dead objects.
    ETk_T.afterScroll = nullptr;
    GridETk->SetDataSource(nullptr);
    GridHr->SetDataSource(nullptr);
}

void TK_TaksitBirlestirF::GruplariDoldur() {
    // Adding rows moves the cursor, so the flag holds GrupSecildi back until gruplar_ and ETk_T
    // match again.
    tkLocate_ = true;
    gruplar_ = EskiTaksitGruplari(*D_Taksit);
    ETk_T.emptyDataSet();
    for (const TEskiTaksitGrubu& g : gruplar_) {
        ETk_T.append();
        F(ETk_T, "ACIKLAMA").setValue(g.Aciklama);
        F(ETk_T, "HESAP").setValue(g.Hesap);
        F(ETk_T, "TAKSIT_GRUP_NO").setValue(g.Grup);
        ETk_T.post();
    }
    tkLocate_ = false;
    ETk_T.first();
    // Called explicitly so that the lower list is also cleared when there are no groups left.
    GrupSecildi();
}

void TK_TaksitBirlestirF::GrupSecildi() {
    Hr_Q.emptyDataSet();
    // recNo counts from 1 and gruplar_ from 0, so the third row gives index 2. An empty table
    // gives -1, which leaves the lower list empty and the description as it was. Sorting or
    // filtering ETk_T alone would break this match.
    const int i = ETk_T.isEmpty() ? -1 : ETk_T.recNo() - 1;
    if (i < 0 || i >= gruplar_.size()) return;
    const TEskiTaksitGrubu& g = gruplar_[i];
    // Replaces whatever was typed for the previous group. The field holds 100 characters, so a
    // 60-character group text, the 3-character separator and a 50-character plan text (113) lose
    // the last 13.
    EditACIKLAMA->setText(g.Aciklama + QStringLiteral(" - ") + Metin(D_Taksit->Taksit_Ds, "ACIKLAMA"));
    const bool yerel = g.Hesap == finans::Ayar("PARA_SIMGE");
    // One format serves the whole column because every row listed belongs to the same group and so
    // shares its currency.
    if (db::Field* f = Hr_Q.findField(QStringLiteral("TK_TUTAR")))
        f->displayFormat = yerel ? KpbDisplayFormat : DvzDisplayFormat;
    for (const TAcikTaksit& a : AcikTaksitler(g)) {
        Hr_Q.append();
        F(Hr_Q, "VADE").setValue(a.Vade);
        F(Hr_Q, "TK_TUTAR").setValue(a.Tutar);
        F(Hr_Q, "DVZBRM").setValue(g.Hesap);
        F(Hr_Q, "BLCHKODU").setValue(a.Kod);
        Hr_Q.post();
    }
    Hr_Q.first();
}

void TK_TaksitBirlestirF::ZtWinButton1Click() {
    const int i = ETk_T.isEmpty() ? -1 : ETk_T.recNo() - 1;
    // Null when no group is current; TaksitBirlestir gets it as such. The pointer leads into
    // gruplar_, which GruplariDoldur replaces, so it must not be used after that call.
    const TEskiTaksitGrubu* g = i >= 0 && i < gruplar_.size() ? &gruplar_[i] : nullptr;
    // On false the dialog stays as it is, with the lists and the edited description intact.
    if (!TaksitBirlestir(*D_Taksit, g, EditACIKLAMA->text(), Complete)) return;
    // the account's movements again, then the groups
    if (D_Cari) finans::Ac(D_Cari->Cari_Ds, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1"),
                           {F(D_Cari->Cari_Ds, "BLCRKODU").value()});
    GruplariDoldur();
    // Set only after a successful merge and never reset here, so a second merge in the same dialog
    // passes true.
    Complete = true;
}

void TaksitBirlestirmeAc(QWidget* Kart, const QDate& IslemTarihi) {
    TZtAdQuery& p = D_Taksit->Taksit_Ds;
    // Tested before the emptiness check so that a plan still being edited gets the message about
    // finishing the record.
    if (p.active() && p.editing()) {
        finans::Bilgi(T("Öncelikle Taksit kaydını tamamlayınız..."));
        return;
    }
    if (!p.active() || p.isEmpty()) {
        finans::Kutu(T("Öncelikle Taksit Planı kaydetmelisiniz!.."), "Dikkat", finans::mbBilgi);
        return;
    }
    if (!D_Taksit->TaksitDt_Ds.active() || D_Taksit->TaksitDt_Ds.isEmpty()) {
        finans::Bilgi(T("Bu Takside Ait Taksit Hareketleri oluşturulmamış"));
        return;
    }
    if (!IslemTarihi.isValid()) {
        finans::Bilgi(T("İşlem tarihini girmelisiniz!.."));
        if (TaksitKarti) TaksitKarti->Odakla(-1, QStringLiteral("ISLEM_TARIHI"));
        return;
    }
    if (Metin(p, "TAKSIT_IS_TURU") != QLatin1String("Taksit")) {
        finans::Kutu(T("Taksit Birleştirme sadece \"Taksit\" İşlem Türünde\r\nolan planlara uygulanabilir."), "Dikkat",
                     finans::mbBilgi);
        return;
    }
    // The question appears only for a blank description; answering no leaves without opening the
    // dialog.
    if (Metin(p, "ACIKLAMA").trimmed().isEmpty() &&
        !finans::Evet(T("Dikkat : Taksit Açıklaması girilmemiş. Devam etmek istiyor musunuz?"), "Soru",
                      finans::mbSoru | finans::mbYesNo | finans::mbIkinciVarsayilan))
        return;
    // The dialog takes no date argument, so the date has to be on D_Taksit before it opens; it
    // remains there after closing.
    D_Taksit->IslemTarihi = IslemTarihi;
    TK_TaksitBirlestirF f(Kart);
    f.exec();
}
