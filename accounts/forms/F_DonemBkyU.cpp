/*
 * Shows a filterable report with one list query and a table of totals below it. The constructor
 * lays out the criteria tabs and binds the two grids to Bky_Q and Alt_T; GosterIlk fills the
 * combos whose entries depend on the session, and TemizleEk resets the form's own choices.
 * FiltreUygula copies the controls into a caridonem::Secim, has it turned into SQL, conditions and
 * values, and opens Bky_Q with them. The same three then go to AltToplamAl, so the list and its
 * totals rest on one selection and must be changed together.
 */
#include "accounts/forms/F_DonemBkyU.h"

#include "accounts/CariDonem.h"
#include "accounts/D_CariU.h"
#include "accounts/forms/CariFormlari.h"
#include "accounts/forms/CariListeOrtak.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSplitter>

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
// Trimming makes a combo entry that is a single blank read as an empty criterion.
QString metin(const QComboBox* c) { return c->currentText().trimmed(); }
QColor altRenk(const TZtGridRow& s) { return carif::TarafRengi(s, "TPL_BTR"); }
} // namespace

// Bky_S and Alt_S take the addresses of Bky_Q and Alt_T, so the tables have to stay declared
// before the sources in the class.
TF_DonemBkyF::TF_DonemBkyF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_DonemBkyF"), Aile::Sabit, owner), Bky_Q(D_Genel->Lumora_DB), Bky_S(&Bky_Q),
      Alt_S(&Alt_T) {
    ZTFormHeader1->SetTitle(T("Dönemsel Cari Hareket Raporu"));
    Bky_Q.name = QStringLiteral("Bky_Q");
    // FiltreUygula replaces this text before it opens the query; nothing in the constructor opens
    // it.
    Bky_Q.setSql(QStringLiteral("SELECT * FROM CARI"));
    Alt_T.name = QStringLiteral("Alt_T");
    caridonem::AltTablosu(Alt_T);
    ListeSorgusuAta(&Bky_Q);
    ToplamTablosu = &Alt_T;

    QWidget* f = Sekme("TabSheet1", "Cr. Hr. Bilgileri");
    CheckKPBDVZ = Kutu(f, "CheckKPBDVZ", "KPB ve Döviz hareketleri toplamlarını ayır", false);
    Satir(f, "", CheckKPBDVZ);
    EditCARIKODU = MetinEdit(f, "EditCARIKODU");
    Satir(f, "Cari Kodu", EditCARIKODU);
    ComboGRUBU = ComboYap(f, "ComboGRUBU");
    Satir(f, "Grubu", ComboGRUBU);
    ComboGRUPALT = ComboYap(f, "ComboGRUPALT");
    Satir(f, "Alt Grubu", ComboGRUPALT);
    AltGrupBagla(ComboGRUBU, ComboGRUPALT, false);
    ComboVRDVZ = new QComboBox(f);
    ComboVRDVZ->setObjectName(QStringLiteral("ComboVRDVZ"));
    ComboVRDVZ->installEventFilter(this);
    Satir(f, "Cari Döviz", ComboVRDVZ);
    ComboIS_TURU = new QComboBox(f);
    ComboIS_TURU->setObjectName(QStringLiteral("ComboIS_TURU"));
    ComboIS_TURU->installEventFilter(this);
    Satir(f, "İşlem Türü", ComboIS_TURU);
    EditOZELKOD = MetinEdit(f, "EditOZELKOD");
    Satir(f, "Özel Kodu", EditOZELKOD);
    ComboTUTARTURU = new QComboBox(f);
    ComboTUTARTURU->setObjectName(QStringLiteral("ComboTUTARTURU"));
    // FiltreUygula reads this combo by position (1 Alacak, 2 Borç), so the order matters and the
    // translated texts do not.
    ComboTUTARTURU->addItems({QStringLiteral(" "), T("Alacak"), T("Borç")});
    ComboTUTARTURU->installEventFilter(this);
    Satir(f, "Tutar Türü", ComboTUTARTURU);
    CheckBAKIYE = Kutu(f, "CheckBAKIYE", "Bakiyesiz Hesapları Göster", false);
    Satir(f, "", CheckBAKIYE);
    for (QCheckBox* k : {CheckKPBDVZ, CheckBAKIYE}) k->installEventFilter(this);
    DovizKontrolleri << CheckKPBDVZ;

    QWidget* ar = Sekme("TabSheet2", "Aralıklar");
    // The edits come in as references to pointers, so one call both builds the pair with its box
    // and sets the two members.
    const auto aralik = [&](TsDBDateEdit*& Ilk, const char* IlkAd, TsDBDateEdit*& Son, const char* SonAd,
                            const char* GrupAd, const char* Baslik) {
        Ilk = TarihEdit(ar, IlkAd);
        Son = TarihEdit(ar, SonAd);
        AralikKutusu(ar, GrupAd, Baslik, Ilk, Son);
    };
    aralik(DateTARIH1, "DateTARIH1", DateTARIH2, "DateTARIH2", "GroupBoxTARIH", " Borç-Alacak Tarih Aralığı ");
    aralik(DateBRC1, "DateBRC1", DateBRC2, "DateBRC2", "GroupBoxBRC", " BorçTarih Aralığı ");
    aralik(DateALC1, "DateALC1", DateALC2, "DateALC2", "GroupBoxALC", " Alacak Tarih Aralığı ");
    aralik(DateVADE1, "DateVADE1", DateVADE2, "DateVADE2", "GroupBoxVADE", " Vade Tarih Aralığı ");

    ZTRXDBGrid1->SetDataSource(&Bky_S);
    Kolonlar(ZTRXDBGrid1, {{"CARIKODU", "Cari Kodu"}, {"UNVANI", "Ticari Unvanı"}, {"ADI", "Adı"}, {"SOYADI", "Soyadı"},
                           {"KPB_BRC", "Borç"}, {"KPB_ALC", "Alacak"}, {"KPB_BKY", "KPB Bakiyesi"}, {"KPB_BTR", "B/A/S"},
                           {"DVZ_BRC", "Dvz.Borç"}, {"DVZ_ALC", "Dvz.Alacak"}, {"DVZ_BKY", "Dvz.Bakiyesi"},
                           {"DVZ_BTR", "B/A/S"}, {"DVZBRM1", "Döviz"}, {"TEL1", "Telefon 1"}, {"BLCRKODU", "Bl.Cr.Kodu"}});
    for (const char* a : {"DVZ_BRC", "DVZ_ALC", "DVZ_BKY", "DVZ_BTR", "DVZBRM1"})
        ZTRXDBGrid1->FieldStyle(QLatin1String(a)).TitleFontColor = 0x008080;
    DovizGridleri << ZTRXDBGrid1;
    // the row by its local side; the side cell's text green, red or blue
    ZTRXDBGrid1->OnGetCellParams = [](TZTRXDBGrid& g, db::Field* alan, TZtCellParams& p, bool secili) {
        db::DataSet* d = g.DataSet();
        // A selected row keeps the grid's own colours, and an empty list has no row whose side
        // could be read.
        if (secili || !d || !d->active() || d->isEmpty()) return;
        const QString t = F(*d, "KPB_BTR").asString();
        // Any side other than "Alacak" takes the second colour. A card with "Borç" gets RenkYesil
        // behind the row and red text in its side cell; a settled one gets the same background
        // with blue text.
        p.Background = ztcolor::fromQColor(t == QStringLiteral("Alacak") ? liste::RenkSari : liste::RenkYesil);
        if (alan && alan->name() == QLatin1String("KPB_BTR"))
            p.FontColor = t == QStringLiteral("Alacak") ? carif::rgb(0, 128, 0)
                          : t == QStringLiteral("Borç") ? carif::rgb(255, 0, 0)
                                                         : carif::rgb(0, 0, 255);
    };

    ZTRXDBGrid2 = new TZTRXDBGrid(Splitter1);
    ZTRXDBGrid2->setObjectName(QStringLiteral("ZTRXDBGrid2"));
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Alt_S);
    Kolonlar(ZTRXDBGrid2, {{"HESAP", "Hesap"}, {"TPL_BRC_STR", "Toplam Borç"}, {"TPL_ALC_STR", "Toplam Alacak"},
                           {"TPL_BKY_STR", "Toplam Bakiye"}, {"TPL_BTR", "B/A/S"}});
    ZTRXDBGrid2->FieldStyle(QStringLiteral("HESAP")).TitleFontColor = 0x008080;
    SatirRenklendir(ZTRXDBGrid2, altRenk);
    Splitter1->addWidget(ZTRXDBGrid2);

    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Arama"),
                  QStringLiteral("KartAc"), QStringLiteral("Yaz"), QStringLiteral("OzelRapor"), QStringLiteral("Kapat")});
    Arama->setText(T("Cari bul"));
    KartAc->setText(T("Cr.Kart Aç"));
    FormHazirla();
}

// The member tables and sources are destroyed before the base class deletes its child grids, so
// the grids are dealt with here, while both still exist.
TF_DonemBkyF::~TF_DonemBkyF() { GridleriBirak(); }

db::DataSet* TF_DonemBkyF::Veri(const QString& Ad) { return carif::AdliVeri({&Bky_Q, &Alt_T}, Ad); }

void TF_DonemBkyF::GosterIlk() {
    ComboIS_TURU->clear();
    ComboIS_TURU->addItems(carif::CariHareketTurleri());
    ComboVRDVZ->clear();
    if (DovizKullan()) ComboDovizAktar(*ComboVRDVZ);
    // The default goes in at position 0 in front of any currencies, so FiltreUygula can take an
    // index above 0 as a chosen currency. Without currency use it is the sole entry.
    ComboVRDVZ->insertItem(0, T("Varsayılan"));
}

void TF_DonemBkyF::TemizleEk() {
    for (QComboBox* c : {ComboVRDVZ, ComboIS_TURU, ComboTUTARTURU}) c->setCurrentIndex(0);
    // The split starts ticked only when currencies are in use and the CRTOPKD setting is "1".
    CheckKPBDVZ->setChecked(DovizKullan() && liste::AyarMetni("CRTOPKD") == QLatin1String("1"));
}

void TF_DonemBkyF::done(int r) {
    // This dataset belongs to D_Cari and outlives the window, so it is closed by hand.
    if (D_Cari) D_Cari->Cari_Ara2_Ds.close();
    TListeFormF::done(r);
}

void TF_DonemBkyF::FiltreUygula() {
    const bool dvz = DovizKullan();
    caridonem::Secim s;
    // Without currency use the split stays off whatever the box says; the currency choice below
    // follows the same rule.
    s.Ayir = dvz && CheckKPBDVZ->isChecked();
    s.CariKodu = EditCARIKODU->text();
    s.Grubu = metin(ComboGRUBU);
    s.AltGrup = metin(ComboGRUPALT);
    if (dvz && ComboVRDVZ->currentIndex() > 0) s.Doviz = metin(ComboVRDVZ);
    s.IsTuru = metin(ComboIS_TURU);
    s.OzelKod = EditOZELKOD->text();
    s.TutarTuru = ComboTUTARTURU->currentIndex() == 1   ? caridonem::Tutar::Alacak
                  : ComboTUTARTURU->currentIndex() == 2 ? caridonem::Tutar::Borc
                                                        : caridonem::Tutar::Hepsi;
    s.Bakiyesiz = CheckBAKIYE->isChecked();
    s.Tarih1 = DateTARIH1->Date();
    s.Tarih2 = DateTARIH2->Date();
    s.Borc1 = DateBRC1->Date();
    s.Borc2 = DateBRC2->Date();
    s.Alacak1 = DateALC1->Date();
    s.Alacak2 = DateALC2->Date();
    s.Vade1 = DateVADE1->Date();
    s.Vade2 = DateVADE2->Date();

    // The focus moves while the form is still enabled, because a disabled widget does not take it.
    ZTRXDBGrid1->setFocus();
    setEnabled(false);
    Alt_T.disableControls();
    // The destructor undoes both blocks on every way out, including an exception from the query,
    // so the form cannot stay disabled.
    const struct Etkin {
        QWidget* w;
        TZtMemoryData& t;
        ~Etkin() {
            t.enableControls();
            w->setEnabled(true);
        }
    } etkin{this, Alt_T};
    // Zeroed first, so that a failing query does not leave the count of the previous list.
    Sayi = 0;
    liste::TKosullar k;
    QVariantMap degerler;
    const QStringList sql = caridonem::ListeSql(s, k, degerler);
    Bky_Q.close();
    Bky_Q.setSql(sql);
    // The values are bound after the new text is set, since the parameters are those the text
    // names.
    caridonem::Bagla(Bky_Q, k, degerler);
    Bky_Q.open();
    // The formats are set after the open, when the fields of the new result can be looked up by
    // name.
    for (const char* a : {"KPB_BRC", "KPB_ALC", "KPB_BKY"}) F(Bky_Q, a).displayFormat = KpbDisplayFormat;
    for (const char* a : {"DVZ_BRC", "DVZ_ALC", "DVZ_BKY"}) F(Bky_Q, a).displayFormat = DvzDisplayFormat;
    // The result is what KayitSayisi reports, so the record count comes from the totals and not
    // from the rows of Bky_Q.
    Sayi = caridonem::AltToplamAl(D_Genel->Lumora_DB, sql, k, degerler, Alt_T);
}

void TF_DonemBkyF::KartAcIslem() {
    // The card opens on the loaded account, so a failed load ends here.
    if (!carif::CariYukle(F(Bky_Q, "BLCRKODU").asFloat())) return;
    carif::CariKartiAc();
}
