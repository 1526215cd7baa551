/*
 * Shows current-account totals in two grids, each fed by its own in-memory table. The constructor
 * lays out the filter tab and binds each grid to its table through a data source. FiltreUygula
 * then gathers the filter controls into one selection and hands it, with both tables, to
 * caritur::Topla, which fills them. GosterIlk loads the transaction types, TemizleEk puts this
 * form's own choices back to their defaults, and done closes a search dataset shared through
 * D_Cari.
 */
#include "accounts/forms/K_ITEU.h"

#include "accounts/CariIslemTuru.h"
#include "accounts/D_CariU.h"
#include "accounts/forms/CariListeOrtak.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/mainwindow/ModGlobal.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSplitter>

namespace {
// Falls back to the untranslated text while ZtGenel1 does not exist.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
QColor renk(const TZtGridRow& s) { return carif::TarafRengi(s, "TPL_BTR"); }
// Ctrl+Delete in the by-type grid does nothing.
class SilmeYok : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // True swallows the key. The test looks at the Ctrl bit alone, so Ctrl+Shift+Delete is
        // stopped as well, while a plain Delete goes on to the grid.
        return k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier);
    }
};
} // namespace

TK_ITEF::TK_ITEF(QWidget* owner)
    : TListeFormF(QStringLiteral("K_ITEF"), Aile::Sabit, owner), DataSource1(&RxMemoryData1), DataSource2(&RxMemoryData2) {
    ZTFormHeader1->SetTitle(T("İşlem Türü Esaslı Cari Hareket Raporu"));
    RxMemoryData1.name = QStringLiteral("RxMemoryData1");
    RxMemoryData2.name = QStringLiteral("RxMemoryData2");
    caritur::Tablolar(RxMemoryData1, RxMemoryData2);
    ListeTablosuAta(&RxMemoryData1);
    ToplamTablosu = &RxMemoryData2;

    QWidget* f = Sekme("TabSheet1", " Filtreleme ");
    DateEdit1 = TarihEdit(f, "DateEdit1");
    DateEdit2 = TarihEdit(f, "DateEdit2");
    Satir(f, "Tarihinden", DateEdit1, DateEdit2, "Tarihine");
    ComboIS_TURU = ComboYap(f, "ComboIS_TURU");
    ComboIS_TURU->setEditable(false);
    Satir(f, "İşlem Türü", ComboIS_TURU);
    ComboTUTAR_TURU = ComboYap(f, "ComboTUTAR_TURU");
    ComboTUTAR_TURU->setEditable(false);
    // FiltreUygula passes on the position in this list, not the text: 0 for the blank entry, 1 for
    // Borç, 2 for Alacak. Reordering the entries changes what the filter selects.
    ComboTUTAR_TURU->addItems({QStringLiteral(" "), T("Borç"), T("Alacak")});
    Satir(f, "Tutar Türü", ComboTUTAR_TURU);
    EditCARIKODU = MetinEdit(f, "EditCARIKODU");
    Satir(f, "Cari Kodu", EditCARIKODU);
    CheckKPBDVZ = Kutu(f, "CheckKPBDVZ", "KPB ve Döviz hareketleri toplamlarını ayır", false);
    CheckKPBDVZ->installEventFilter(this);
    Satir(f, "", CheckKPBDVZ);
    DovizKontrolleri << CheckKPBDVZ;

    ZTRXDBGrid1->SetDataSource(&DataSource1);
    Kolonlar(ZTRXDBGrid1, {{"HESAP", "Hesap Türü"}, {"IS_TURU", "İşlem Türü"}, {"TPL_BRC_STR", "Toplam Borç"},
                           {"TPL_ALC_STR", "Toplam Alacak"}, {"TPL_BKY_STR", "Toplam Bakiye"}, {"TPL_BTR", "B/A/S"}});
    ZTRXDBGrid1->FieldStyle(QStringLiteral("HESAP")).TitleFontColor = 0x008080;
    ZTRXDBGrid1->installEventFilter(new SilmeYok(this));
    ZTRXDBGrid2 = new TZTRXDBGrid(Splitter1);
    ZTRXDBGrid2->setObjectName(QStringLiteral("ZTRXDBGrid2"));
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&DataSource2);
    Kolonlar(ZTRXDBGrid2, {{"HESAP", "Hesap"}, {"TPL_BRC_STR", "Toplam Borç"}, {"TPL_ALC_STR", "Toplam Alacak"},
                           {"TPL_BKY_STR", "Toplam Bakiye"}, {"TPL_BTR", "B/A/S"}});
    ZTRXDBGrid2->FieldStyle(QStringLiteral("HESAP")).TitleFontColor = 0x008080;
    Splitter1->addWidget(ZTRXDBGrid2);
    for (TZTRXDBGrid* g : {ZTRXDBGrid1, ZTRXDBGrid2}) SatirRenklendir(g, renk);

    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Arama"),
                  QStringLiteral("Yaz"), QStringLiteral("OzelRapor"), QStringLiteral("Kapat")});
    Arama->setText(T("Cari bul"));
    FormHazirla();
}

// The tables and data sources are members, so they are destroyed before the QWidget base deletes
// its child grids. The grids have to let go of them here, while both still exist.
TK_ITEF::~TK_ITEF() { GridleriBirak(); }

db::DataSet* TK_ITEF::Veri(const QString& Ad) {
    return carif::AdliVeri({&RxMemoryData1, &RxMemoryData2}, Ad);
}

void TK_ITEF::GosterIlk() {
    // Emptied first so that a repeated call does not list the types twice.
    ComboIS_TURU->clear();
    ComboIS_TURU->addItems(carif::CariHareketTurleri());
}

void TK_ITEF::TemizleEk() {
    ComboIS_TURU->setCurrentIndex(0);
    ComboTUTAR_TURU->setCurrentIndex(0);
    // Ticked by default when currency use is on and the CRTOPKD setting is "1".
    CheckKPBDVZ->setChecked(DovizKullan() && liste::AyarMetni("CRTOPKD") == QLatin1String("1"));
}

void TK_ITEF::done(int r) {
    if (D_Cari) D_Cari->Cari_Ara2_Ds.close();
    TListeFormF::done(r);
}

// With the flag off, both tables keep their present rows.
void TK_ITEF::FiltreUygula() {
    // the menu's entry sets the flag for the time the report is shown
    if (!IslemTuruRaporu) return;
    caritur::Secim s;
    s.Tarih1 = DateEdit1->Date();
    s.Tarih2 = DateEdit2->Date();
    s.IsTuru = ComboIS_TURU->currentText();
    // A combo box without a selection reports -1, which is taken as 0, the blank entry.
    s.TutarTuru = qMax(0, ComboTUTAR_TURU->currentIndex());
    s.CariKodu = EditCARIKODU->text();
    // A tick left in the box has no effect while currency use is off.
    s.Ayir = DovizKullan() && CheckKPBDVZ->isChecked();
    caritur::Topla(D_Genel->Lumora_DB, s, RxMemoryData1, RxMemoryData2);
}
