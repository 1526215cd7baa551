/*
 * Lists the warehouse transfers of DEPOHR through a dataset owned by D_Stok and opens the selected
 * one in its entry form. ListeSql turns the filter fields into SQL lines and leaves their values
 * in a TKosullar, which FiltreUygula binds to the dataset before opening it. KartAcIslem carries
 * the keys of the current row over to D_Stok's working datasets, which hand the record to
 * TK_DepoHrkF together with the flag YeniDepoTransferi.
 */
#include "stock/forms/F_DepoHrkU.h"

#include "company/D_Sirket.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "stock/D_StokU.h"
#include "stock/forms/StokCombo.h"
#include "stock/forms/StokFormOrtak.h"
#include "stock/forms/StokRaporFiltre.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

namespace {
// Falls back to the untranslated text while ZtGenel1 does not exist.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
} // namespace

// The dataset is held by reference, so D_Stok has to exist before the form is built and has to
// outlive it. Its content is shared with whatever else uses DepoHr_Ara_Ds.
TF_DepoHrkF::TF_DepoHrkF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_DepoHrkF"), Aile::SiralamaSekmesi, owner), DepoHr_Ara_Ds(D_Stok->DepoHr_Ara_Ds) {
    ZTFormHeader1->SetTitle(T("Depo Transfer Hareket Raporu"));
    ListeSorgusuAta(&DepoHr_Ara_Ds);
    AnaTablolar = {QStringLiteral("DEPOHR")};
    AlanSql = QStringLiteral("SELECT * FROM DEPOHR");
    SayimTablosu = QStringLiteral("DEPOHR");
    SayimAnahtari = QStringLiteral("BLDHKODU");
    KayitBilgisiVar = true;

    TabSheet1 = Sekme("TabSheet1", "Filtreleme");
    EditSTOKKODU = MetinEdit(TabSheet1, "EditSTOKKODU");
    EditSTOKKODU->setMaxLength(30);
    Satir(TabSheet1, "Stok Kodu",
          AramaliEdit(TabSheet1, EditSTOKKODU, "SpeedButton1", "Stok kodunu bul (F6)", [this] { StokBulExecute(); }));
    EditSTCINSI = MetinEdit(TabSheet1, "EditSTCINSI");
    EditSTCINSI->setMaxLength(30);
    Satir(TabSheet1, "Stok Adı", EditSTCINSI);
    EditBLDHKODU1 = SayiEdit(TabSheet1, "EditBLDHKODU1");
    EditBLDHKODU2 = SayiEdit(TabSheet1, "EditBLDHKODU2");
    Satir(TabSheet1, "Bil.DH.Kodu", EditBLDHKODU1, EditBLDHKODU2);
    ComboCIKAN = ComboYap(TabSheet1, "ComboCIKAN");
    Satir(TabSheet1, "Ürn.Bl.Depo", ComboCIKAN);
    ComboGIREN = ComboYap(TabSheet1, "ComboGIREN");
    Satir(TabSheet1, "Trsf.Ed.Dp.", ComboGIREN);
    EditOZELKODU = MetinEdit(TabSheet1, "EditOZELKODU");
    EditOZELKODU->setMaxLength(9);
    Satir(TabSheet1, "Özel Kodu", EditOZELKODU);
    EditACIKLAMA = MetinEdit(TabSheet1, "EditACIKLAMA");
    EditACIKLAMA->setMaxLength(9);
    Satir(TabSheet1, "Açıklama", EditACIKLAMA);

    TabSheet2 = Sekme("TabSheet2", "Aralıklar");
    EditMIKTAR1 = SayiEdit(TabSheet2, "EditMIKTAR1", 18);
    EditMIKTAR2 = SayiEdit(TabSheet2, "EditMIKTAR2", 18);
    AralikKutusu(TabSheet2, "GroupBoxMIK", "Miktar", EditMIKTAR1, EditMIKTAR2);
    DateTARIHI1 = TarihEdit(TabSheet2, "DateTARIHI1");
    DateTARIHI2 = TarihEdit(TabSheet2, "DateTARIHI2");
    AralikKutusu(TabSheet2, "GroupBoxTARIH", "Hareket Tarihi", DateTARIHI1, DateTARIHI2);

    ZTRXDBGrid1->SetDataSource(&D_Stok->DepoHr_Ara_S);
    // the main window's grid menu instead of the grid's own
    if (AnaF && AnaF->PopupMenu1) {
        ZTRXDBGrid1->DefaultPopupMenu = false;
        ZTRXDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(ZTRXDBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
            // Tested again at each request, since the main window or its menu may have gone since
            // the connection was made.
            if (!AnaF || !AnaF->PopupMenu1) return;
            QMenu* m = AnaF->PopupMenu1;
            // For a scrolling view Qt reports this position in viewport coordinates, so the
            // viewport does the mapping; the grid itself would be off by its headers and frame.
            const QPoint at = ZTRXDBGrid1->viewport()->mapToGlobal(p);
            // The menu is shared, so it is told which grid and point it was opened for. Both
            // properties are set before popup so that they are there when it shows.
            m->setProperty("PopupComponent", QVariant::fromValue<QObject*>(ZTRXDBGrid1));
            m->setProperty("PopupPoint", at);
            m->popup(at);
        });
    }
    Kolonlar(ZTRXDBGrid1, {{"KAYDEDEN", "Kaydeden"},
                           {"DUZENLEYEN", "Düzenleyen"},
                           {"ONAY_KODU", "Onay Kodu"},
                           {"STKODU", "Stok Kodu"},
                           {"STCINSI", "Stok Adı"},
                           {"DEPOKODU_CIKAN", "Ürünün Bulunduğu Depo"},
                           {"DEPOKODU_GIREN", "Transfer Edilen Depo"},
                           {"MIKTARI", "Miktarı"},
                           {"KAYIT_TARIHI", "Kayıt Tarihi"},
                           {"OZEL_KODU", "Özel Kodu"},
                           {"ACIKLAMA", "Açıklama"},
                           {"BLDHKODU", "Bl.Dp.Hr.Kodu"},
                           {"BLSTKODU", "Bl.St.Kodu"}});

    KartAc->setText(T("Dp.Hrk.Aç"));
    KartAc->setToolTip(T("Depo Transfer Hareketini Aç (F8)"));
    StokBul->setToolTip(T("Stok kodunu bul (F6)"));
    Onay->setToolTip(T("Filtrelenmiş kayıtları onayla (Ctrl+O)"));
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("StokBul"),
                  QStringLiteral("KartAc"), QStringLiteral("Yaz"), QStringLiteral("OzelRapor"), QStringLiteral("Onay"),
                  QStringLiteral("Kapat")});
    FormHazirla();
    // Stored as a function, so whether TK_DepoHrkF is registered is asked when the condition is
    // evaluated and not fixed at construction.
    EylemKosullari[KartAc] = [] { return anamenu::Kayitli(QStringLiteral("TK_DepoHrkF")); };
    EylemleriAyarla();
}

// The dataset belongs to D_Stok and survives the form, so it is closed here explicitly, after the
// grids have let go of it.
TF_DepoHrkF::~TF_DepoHrkF() {
    GridleriBirak();
    DepoHr_Ara_Ds.close();
}

void TF_DepoHrkF::GosterIlk() {
    DepoComboYukle(*ComboCIKAN);
    DepoComboYukle(*ComboGIREN);
}

// The returned lines and K belong together: the text holds the conditions and K the values for
// them, so the caller has to bind the same K to the statement. The sort is left to the caller.
QStringList TF_DepoHrkF::ListeSql(liste::TKosullar& K) const {
    K.Esit(QStringLiteral("STKODU"), EditSTOKKODU->text());
    K.Icerir(QStringLiteral("STCINSI"), EditSTCINSI->text());
    K.KodAraligi(QStringLiteral("BLDHKODU"), EditBLDHKODU1->text(), EditBLDHKODU2->text());
    // the warehouses by name, "begins with"; " " is no choice
    if (!ComboCIKAN->currentText().trimmed().isEmpty())
        K.BaslarIle(QStringLiteral("DEPOADI_CIKAN"), ComboCIKAN->currentText());
    // Both warehouses can be given at once, which leaves the transfers going out of the first and
    // into the second. The conditions test the name columns DEPOADI_CIKAN and DEPOADI_GIREN, while
    // the grid shows the DEPOKODU columns.
    if (!ComboGIREN->currentText().trimmed().isEmpty())
        K.BaslarIle(QStringLiteral("DEPOADI_GIREN"), ComboGIREN->currentText());
    K.TarihAraligi(QStringLiteral("KAYIT_TARIHI"), DateTARIHI1->Date(), DateTARIHI2->Date());
    K.KodAraligi(QStringLiteral("MIKTARI"), EditMIKTAR1->text(), EditMIKTAR2->text());
    K.BaslarIle(QStringLiteral("OZEL_KODU"), EditOZELKODU->text());
    K.BaslarIle(QStringLiteral("ACIKLAMA"), EditACIKLAMA->text());
    KayitBilgiKosullari(K);
    // The key test gives the statement a WHERE even when no filter is set, so the lines of K can
    // simply follow it.
    QStringList sql{QStringLiteral("SELECT * FROM DEPOHR"), QStringLiteral("WHERE BLDHKODU >0")};
    sql << K.Satirlar();
    return sql;
}

// The order matters: the sort has to come after the conditions, the values can be bound only once
// the text is set, and the fields are formatted after the open.
void TF_DepoHrkF::FiltreUygula() {
    liste::TKosullar kosul;
    QStringList sql = ListeSql(kosul);
    const QString sira = SiralamaSatiri();
    if (!sira.isEmpty()) sql << sira;
    DepoHr_Ara_Ds.setSql(sql);
    kosul.Bagla(DepoHr_Ara_Ds);
    if (!DepoHr_Ara_Ds.transaction().active()) DepoHr_Ara_Ds.transaction().start();
    DepoHr_Ara_Ds.open();
    if (db::Field* f = DepoHr_Ara_Ds.findField(QStringLiteral("MIKTARI"))) f->displayFormat = MiktarDisplayFormat;
}

void TF_DepoHrkF::KayitYok() { stokform::Uyari(T("Listelenmiş kayıt bulunamadı... "), "Dikkat"); }

// Brings the stock and the transfer datasets to the listed row and then opens the entry form on
// them. The stock is loaded first, so it has changed even when the transfer is no longer found.
void TF_DepoHrkF::KartAcIslem() {
    TZtAdQuery& h = D_Stok->DepoHr_Ds;
    // Opened without a condition so that locate can reach any transfer; a dataset that is already
    // open is used as it is.
    if (!h.active()) {
        h.setSql(QStringLiteral("SELECT * FROM DEPOHR"));
        h.open();
    }
    const double stok = DepoHr_Ara_Ds.fieldByName(QStringLiteral("BLSTKODU")).asFloat();
    const double hr = DepoHr_Ara_Ds.fieldByName(QStringLiteral("BLDHKODU")).asFloat();
    // The key is a double, and 'f' with 0 decimals writes it in full: 1234567 gives "1234567",
    // where QString::number's default format would give "1.23457e+06".
    ZtGenel1->SQLCalistir2(D_Stok->Stok_Ds,
                           QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU=") + QString::number(stok, 'f', 0));
    // the transfer dataset's scroll rule stays quiet while it is positioned
    LocateAktif = true;
    // The destructor clears LocateAktif on every way out, including the early return and an
    // exception from locate.
    struct Geri {
        ~Geri() { LocateAktif = false; }
    } geri;
    // a transfer deleted meanwhile is not found and nothing opens
    if (!h.locate(QStringLiteral("BLDHKODU"), hr)) return;
    YeniDepoTransferi = false;
    // geri would clear the flag only when the method ends, after FormuAc; it is cleared by hand so
    // that the entry form opens with the scroll rule working again.
    LocateAktif = false;
    anamenu::FormuAc(QStringLiteral("TK_DepoHrkF"));
}
