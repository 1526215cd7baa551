/*
 * Maintains the holiday periods of RESMI_TATILLER on the shared dataset D_Banka->Tatil_Ds. The
 * read-only grid selects a row, and the edits below it change that row through the same data
 * source. showEvent opens the dataset and kapanabilir settles a pending row and closes it again.
 * The bulk action takes the date pairs from tatil::HaftaSonlari and posts one row per pair.
 */
#include "finance/forms/K_ResmiTatilU.h"

#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "finance/D_Banka.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/db/Field.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

using namespace finansform;
using finans::F;
using finans::T;

// For 2023, which begins on a Sunday, the list starts with 1 January paired with itself, followed
// by 7 and 8 January. For 2024, which begins on a Monday, the first pair is 6 and 7 January.
QList<std::pair<QDate, QDate>> tatil::HaftaSonlari(int Yil) {
    QList<std::pair<QDate, QDate>> l;
    const QDate son(Yil + 1, 12, 31);
    // The loop stops before this day, yet a pair may still end on it: for Yil 2022 the last one is
    // 30 and 31 December 2023.
    for (QDate d(Yil, 1, 1); d < son; d = d.addDays(1)) {
        if (d.dayOfWeek() == Qt::Saturday) {
            l.append({d, d.addDays(1)});
            // Without this step the loop would meet the Sunday next and list it a second time on
            // its own.
            d = d.addDays(1);  // on past the Sunday
        } else if (d.dayOfWeek() == Qt::Sunday) {
            l.append({d, d});
        }
    }
    return l;
}

TK_ResmiTatilF::TK_ResmiTatilF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_ResmiTatilF"));
    resize(520, 480);
    db::DataSource* s = &D_Banka->Tatil_S;
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    HaftaSonu = eylem(this, "HaftaSonu", "Hft.Sonu", QKeySequence(Qt::Key_F5), [this] { HaftaSonuExecute(); },
                      "Hafta Sonu Tatillerini Otomatik Aktar");
    kapat = eylem(this, "kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    arac->addAction(HaftaSonu);
    arac->addAction(kapat);
    ana->addWidget(arac);
    ana->addWidget(KartBasligi(this, "Resmi Tatil Girişleri"));
    ZTRXDBGrid1 = adli(new TZTRXDBGrid(this), "ZTRXDBGrid1");
    ZTRXDBGrid1->SetReadOnly(true);
    ZTRXDBGrid1->SetDataSource(s);
    ZTRXDBGrid1->SetColumns({{QStringLiteral("BSL_TARIHI"), T("Bşl.Tarihi")},
                             {QStringLiteral("BTS_TARIHI"), T("Btş.Tarihi")},
                             {QStringLiteral("ACIKLAMA"), T("Açıklama")}});
    ana->addWidget(ZTRXDBGrid1, 1);
    DBNavigator1 = adli(new TZtDBNavigator(this), "DBNavigator1");
    DBNavigator1->SetDataSource(s);
    ana->addWidget(DBNavigator1);
    auto* f = new QFormLayout;
    DBDateEdit1 = bagla(new TsDBDateEdit(this), "DBDateEdit1", s, "BSL_TARIHI");
    DBDateEdit2 = bagla(new TsDBDateEdit(this), "DBDateEdit2", s, "BTS_TARIHI");
    DBEdit1 = bagla(new TsDBEdit(this), "DBEdit1", s, "ACIKLAMA");
    f->addRow(T("Başlangıç            - "), DBDateEdit1);
    f->addRow(T("Bitiş Tarihi"), DBDateEdit2);
    f->addRow(T("Açıklama"), DBEdit1);
    ana->addLayout(f);
    BitBtnHaftaSonu = adli(new QPushButton(T("Hafta Sonu Tatillerini Otomatik Aktar"), this), "BitBtnHaftaSonu");
    connect(BitBtnHaftaSonu, &QPushButton::clicked, HaftaSonu, &QAction::trigger);
    ana->addWidget(BitBtnHaftaSonu);
    auto* not1 = new QLabel(T("Not : Bu işlemler Slip ve Kredi Kartı ödeme tarihleri için geçerlidir."), this);
    not1->setWordWrap(true);
    ana->addWidget(not1);
    StatusBar1 = adli(new QStatusBar(this), "StatusBar1");
    ZtWinButtonKayitSayisi = adli(new QPushButton(T("Kayıt Sayısı ?"), StatusBar1), "ZtWinButtonKayitSayisi");
    StatusPanel1 = adli(new QLabel(StatusBar1), "StatusPanel1");
    StatusBar1->addWidget(ZtWinButtonKayitSayisi);
    StatusBar1->addWidget(StatusPanel1, 1);
    // The count is asked for on a click and is not refreshed afterwards. Without ZtGenel1 the
    // label stays as it was.
    connect(ZtWinButtonKayitSayisi, &QPushButton::clicked, this, sinirda([this] {
                if (ZtGenel1)
                    StatusPanel1->setText(QString::number(
                        ZtGenel1->KayitSayisiAl1(D_Banka->Tatil_Ds, QStringLiteral("RESMI_TATILLER"), QStringLiteral("BLKODU"))));
            }));
    ana->addWidget(StatusBar1);
    KartKisayollari(this, D_Banka->Tatil_Ds);
    tusfiltre::EnterIleGec(this, {DBDateEdit1, DBDateEdit2, DBEdit1});
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

// The data source belongs to D_Banka and not to the form, so the grid and the navigator are
// detached from it before they are destroyed.
TK_ResmiTatilF::~TK_ResmiTatilF() {
    DBNavigator1->SetDataSource(nullptr);
    ZTRXDBGrid1->SetDataSource(nullptr);
}

void TK_ResmiTatilF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    baslikAl(this);
    // Read again on each opening, because kapanabilir closes the dataset.
    finans::Ac(D_Banka->Tatil_Ds, QStringLiteral("SELECT * FROM RESMI_TATILLER"));
}

void TK_ResmiTatilF::HaftaSonuExecute() {
    TZtAdQuery& t = D_Banka->Tatil_Ds;
    // The bulk fill appends rows of its own, so a row still being edited must be finished first.
    if (t.editing()) {
        finans::Kutu(T("Öncelikle kaydı tamamlayınız..."), "Bilgi", finans::mbBilgi);
        return;
    }
    // Existing rows are neither removed nor compared, so a second run for the same year would
    // enter its weekends again. That is why the user is asked.
    if (!t.isEmpty() &&
        !finans::Evet(T("Dikkat : Tatil kayıtlarına daha önceden bilgi girişi yapılmış.\r\nDevam etmek istiyor musunuz?"),
                      "Soru", finans::mbSoru | finans::mbIkinciVarsayilan))
        return;
    // Without a selected working year the current year is used. With 2024 the rows run from 6
    // January 2024 into December 2025.
    const int yil = SeciliCalismaYili > 0 ? SeciliCalismaYili : finans::Bugun().year();
    for (const auto& [bas, bit] : tatil::HaftaSonlari(yil)) {
        t.append();
        F(t, "BSL_TARIHI").setValue(bas);
        F(t, "BTS_TARIHI").setValue(bit);
        F(t, "ACIKLAMA").setValue(T("Hafta Sonu Tatili"));
        // Posting inside the loop completes one period before the next append begins.
        t.post();
    }
}

// When KayitKapanisi refuses, the dataset stays open and the form stays with it.
bool TK_ResmiTatilF::kapanabilir() {
    TZtAdQuery& t = D_Banka->Tatil_Ds;
    if (!KayitKapanisi(t)) return false;
    t.close();
    gosterildi_ = false;
    return true;
}
