/*
 * Builds the form that sums account movements per period into debit, credit and balance, and the
 * chart drawn from the same result. The constructor lays out the criteria tabs and two grids, one
 * on the period query and one on the totals table. FiltreUygula copies the controls into a
 * carianaliz::Secim, gets the statement and its bound values from carianaliz, opens the query and
 * then sums the open rows into the totals. GrafikExecute reads that same query, so a listing has
 * to exist before a chart can be shown.
 */
#include "accounts/forms/F_CarHarAnlzU.h"

#include "accounts/CariAnaliz.h"
#include "accounts/D_CariU.h"
#include "accounts/forms/CariListeOrtak.h"
#include "core/general/ZtGenel.h"
#include "finance/forms/FinansSecimleri.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>

namespace {
// Falls back to the untranslated text while ZtGenel1 does not exist. The literals are read as
// UTF-8 because the captions contain Turkish letters.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
// Trimming turns the blank entry " " of a combo into an empty text, so a blank choice reaches the
// selection as no value.
QString metin(const QComboBox* c) { return c->currentText().trimmed(); }
} // namespace

// Each series gives its caption, field, colour and whether it is drawn. The balance comes from
// BAKIYE2, not from the BAKIYE column shown in the grid, and "Borç" passes a default QColor, which
// is an invalid colour in Qt.
TF_CarHarGrapF::TF_CarHarGrapF(db::DataSet& Analiz_Q, bool Bakiye, bool Alacak, bool Borc, QWidget* owner)
    : TDonemGrafikF(QStringLiteral("F_CarHarGrapF"), T("Cari Hareket Analizi"), Analiz_Q,
                    {{T("Bakiye"), QStringLiteral("BAKIYE2"), QColor(Qt::yellow), Bakiye},
                     {T("Alacak"), QStringLiteral("ALACAK"), QColor(Qt::green), Alacak},
                     {T("Borç"), QStringLiteral("BORC"), QColor(), Borc}},
                    owner) {}

TF_CarHarAnlzF::TF_CarHarAnlzF(QWidget* owner)
    : TDonemAnalizF(QStringLiteral("F_CarHarAnlzF"), Aile::Sabit, owner), Analiz_Q(D_Genel->Lumora_DB),
      Analiz_S(&Analiz_Q), Toplam_S(&Toplam_T) {
    ZTFormHeader1->SetTitle(T("Cari Hareket Analizi"));
    Analiz_Q.name = QStringLiteral("Analiz_Q");
    Toplam_T.name = QStringLiteral("Toplam_T");
    // The totals table needs its fields early: FiltreUygula looks them up by name to set their
    // formats before Topla has put anything into the table.
    carianaliz::ToplamAlanlari(Toplam_T);
    ListeSorgusuAta(&Analiz_Q);
    ToplamTablosu = &Toplam_T;

    QWidget* c = Sekme("TabSheet1", "Cari");
    EditBLCRKODU1 = SayiEdit(c, "EditBLCRKODU1");
    EditBLCRKODU2 = SayiEdit(c, "EditBLCRKODU2");
    Satir(c, "Bil.Cr.Kod", EditBLCRKODU1, EditBLCRKODU2);
    EditCARIKODU = MetinEdit(c, "EditCARIKODU");
    Satir(c, "Cari Kodu", EditCARIKODU);
    EditCOZEL_KOD = MetinEdit(c, "EditCOZEL_KOD");
    Satir(c, "Özel Kodu", EditCOZEL_KOD);
    ComboGRUBU = ComboYap(c, "ComboGRUBU");
    Satir(c, "Grubu", ComboGRUBU);
    ComboGRUPALT = ComboYap(c, "ComboGRUPALT");
    Satir(c, "Alt Grubu", ComboGRUPALT);
    AltGrupBagla(ComboGRUBU, ComboGRUPALT, false);
    EditUNVANI = MetinEdit(c, "EditUNVANI");
    Satir(c, "Tic. Unvanı", EditUNVANI);
    EditYETKILI = MetinEdit(c, "EditYETKILI");
    Satir(c, "Yetkilisi", EditYETKILI);

    QWidget* h = Sekme("TabSheet2", "Cr. Hr.");
    ComboBANKA = ComboYap(h, "ComboBANKA");
    Satir(h, "Banka Adı", ComboBANKA);
    ComboKASA = ComboYap(h, "ComboKASA");
    Satir(h, "Kasa Adı", ComboKASA);
    ComboTUTAR_TURU = new QComboBox(h);
    ComboTUTAR_TURU->setObjectName(QStringLiteral("ComboTUTAR_TURU"));
    // The position is what counts here: FiltreUygula hands over currentIndex, so 0 is the blank
    // entry, 1 credit and 2 debit. Reordering the texts would change the meaning of the filter.
    ComboTUTAR_TURU->addItems({QStringLiteral(" "), T("Alacak"), T("Borç")});
    ComboTUTAR_TURU->installEventFilter(this);
    Satir(h, "Tutar Türü", ComboTUTAR_TURU);
    ComboIS_TURU = new QComboBox(h);
    ComboIS_TURU->setObjectName(QStringLiteral("ComboIS_TURU"));
    ComboIS_TURU->installEventFilter(this);
    Satir(h, "İşlem Türü", ComboIS_TURU);
    EditEVRAKNO = MetinEdit(h, "EditEVRAKNO");
    Satir(h, "Evrak No", EditEVRAKNO);
    EditOZEL_KOD2 = MetinEdit(h, "EditOZEL_KOD2");
    Satir(h, "Özel Kodu", EditOZEL_KOD2);
    EditCEK_BAGNO1 = SayiEdit(h, "EditCEK_BAGNO1");
    EditCEK_BAGNO2 = SayiEdit(h, "EditCEK_BAGNO2");
    Satir(h, "Bağ.No", EditCEK_BAGNO1, EditCEK_BAGNO2);
    EditBLCHKODU1 = SayiEdit(h, "EditBLCHKODU1");
    EditBLCHKODU2 = SayiEdit(h, "EditBLCHKODU2");
    Satir(h, "Bil.Cr.Hr.Kod", EditBLCHKODU1, EditBLCHKODU2);

    QWidget* ar = Sekme("TabSheet3", "Aralıklar");
    DateTARIH1 = TarihEdit(ar, "DateTARIH1");
    DateTARIH2 = TarihEdit(ar, "DateTARIH2");
    AralikKutusu(ar, "GroupBoxTARIH", " İşlem Tarihi ", DateTARIH1, DateTARIH2);
    DateVADE1 = TarihEdit(ar, "DateVADE1");
    DateVADE2 = TarihEdit(ar, "DateVADE2");
    AralikKutusu(ar, "GroupBoxVADE", " Vade Tarihi ", DateVADE1, DateVADE2);
    CalcTUTAR1 = TutarEdit(ar, "CalcTUTAR1", false);
    CalcTUTAR2 = TutarEdit(ar, "CalcTUTAR2", false);
    AralikKutusu(ar, "GroupBoxTUTAR", " KPB İşlem Tutarı ", CalcTUTAR1, CalcTUTAR2);
    CalcDOVIZ1 = TutarEdit(ar, "CalcDOVIZ1", true);
    CalcDOVIZ2 = TutarEdit(ar, "CalcDOVIZ2", true);
    DovizKontrolleri << AralikKutusu(ar, "GroupBoxDOVIZ", " Döviz İşlem Tutarı ", CalcDOVIZ1, CalcDOVIZ2);
    // The chosen index is cast straight to carianaliz::Hareket in FiltreUygula, so the order of
    // these texts has to follow the values of that enum.
    RadioGroupKPBDVZ = Radyo(ar, "RadioGroupKPBDVZ", " Hareketin Türü ",
                             {QStringLiteral("Tüm Hareketler"), QStringLiteral("KPB Hareketleri"),
                              QStringLiteral("Döviz Hareketleri")},
                             0);
    Satir(ar, "", RadioGroupKPBDVZ);
    DovizKontrolleri << RadioGroupKPBDVZ;
    connect(RadioGroupKPBDVZ, &TRadyoGrubu::IndexDegisti, this, [this](int) { FiltreleExecute(); });

    // The order of this list fixes the indexes used below: 0 debit, 1 credit, 2 balance. A column
    // inserted in front would shift all three pointers.
    AnalizSekmesiKur("Analiz ", {{"CheckGBR", "Borç", false}, {"CheckGAL", "Alacak", false}, {"CheckGBK", "Bakiye", true}});
    CheckGBR = GrafikKolonlari[0];
    CheckGAL = GrafikKolonlari[1];
    CheckGBK = GrafikKolonlari[2];

    ZTRXDBGrid1->SetDataSource(&Analiz_S);
    Kolonlar(ZTRXDBGrid1, {{"ANALIZ", "Hareket Zamanı"}, {"BORC", "Hr. Toplam Borç"}, {"ALACAK", "Hr. Toplam Alacak"},
                           {"BAKIYE", "Hr. Toplam Bakiye"}, {"BTR", "B/A/S"}});
    SatirRenklendir(ZTRXDBGrid1, [](const TZtGridRow& s) { return carif::TarafRengi(s, "BTR"); });
    ZTRXDBGrid2 = new TZTRXDBGrid(Splitter1);
    ZTRXDBGrid2->setObjectName(QStringLiteral("ZTRXDBGrid2"));
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Toplam_S);
    Kolonlar(ZTRXDBGrid2, {{"BORC", "Toplam Borç"}, {"ALACAK", "Toplam Alacak"}, {"BAKIYE", "Toplam Bakiye"},
                           {"BTR", "B/A/S"}});
    SatirRenklendir(ZTRXDBGrid2, [](const TZtGridRow& s) { return carif::TarafRengi(s, "BTR"); });
    Splitter1->addWidget(ZTRXDBGrid2);

    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Arama"),
                  QStringLiteral("Yaz"), QStringLiteral("Kapat")});
    Arama->setText(T("Cari bul"));
    Grafik = eylem("Grafik", "Grafik", QKeySequence(Qt::CTRL | Qt::Key_F4), [this] { GrafikExecute(); });
    FormHazirla();
}

// The grids are child widgets, deleted in the base destructors after this class's queries and data
// sources are gone, so they are released here while those members still exist.
TF_CarHarAnlzF::~TF_CarHarAnlzF() { GridleriBirak(); }

db::DataSet* TF_CarHarAnlzF::Veri(const QString& Ad) { return carif::AdliVeri({&Analiz_Q, &Toplam_T}, Ad); }

void TF_CarHarAnlzF::GosterIlk() {
    // The movement list belongs to D_Cari and is shared with the movement report, so it is closed
    // when this form opens and again in done.
    if (D_Cari) D_Cari->CariHr_Ara_Ds.close();
    ComboIS_TURU->clear();
    ComboIS_TURU->addItems(carif::CariHareketTurleri());
    ComboKASA->clear();
    ComboKasaAktar(*ComboKASA);
    // findText gives -1 when the blank entry is missing, so a result other than 0 means it is not
    // at the top yet and one is inserted.
    if (ComboKASA->findText(QStringLiteral(" ")) != 0) ComboKASA->insertItem(0, QStringLiteral(" "));
    ComboBANKA->clear();
    ComboBankaAktar(*ComboBANKA);
    if (ComboBANKA->findText(QStringLiteral(" ")) != 0) ComboBANKA->insertItem(0, QStringLiteral(" "));
    ComboDVZ->clear();
    if (DovizKullan()) ComboDovizAktar(*ComboDVZ);
}

void TF_CarHarAnlzF::done(int r) {
    if (D_Cari) D_Cari->CariHr_Ara_Ds.close();
    TDonemAnalizF::done(r);
}

void TF_CarHarAnlzF::TemizleEk() {
    TDonemAnalizF::TemizleEk();
    ComboTUTAR_TURU->setCurrentIndex(0);
    ComboIS_TURU->setCurrentIndex(0);
}

// A closed query counts as 0 rows, so this can be asked before the first listing.
int TF_CarHarAnlzF::KayitSayisi() { return Analiz_Q.active() ? Analiz_Q.recordCount() : 0; }

void TF_CarHarAnlzF::FiltreUygula() {
    const bool dvz = DovizHesap();
    carianaliz::Secim s;
    s.BlCrKodu1 = EditBLCRKODU1->text();
    s.BlCrKodu2 = EditBLCRKODU2->text();
    s.CariKodu = EditCARIKODU->text();
    s.CariOzelKod = EditCOZEL_KOD->text();
    s.Grubu = metin(ComboGRUBU);
    s.AltGrup = metin(ComboGRUPALT);
    s.Unvani = EditUNVANI->text();
    s.Yetkili = EditYETKILI->text();
    s.Banka = metin(ComboBANKA);
    s.Kasa = metin(ComboKASA);
    s.TutarTuru = ComboTUTAR_TURU->currentIndex();
    s.IsTuru = metin(ComboIS_TURU);
    s.EvrakNo = EditEVRAKNO->text();
    s.OzelKod = EditOZEL_KOD2->text();
    s.CekBagNo1 = EditCEK_BAGNO1->text();
    s.CekBagNo2 = EditCEK_BAGNO2->text();
    s.BlChKodu1 = EditBLCHKODU1->text();
    s.BlChKodu2 = EditBLCHKODU2->text();
    s.Tarih1 = DateTARIH1->Date();
    s.Tarih2 = DateTARIH2->Date();
    s.Vade1 = DateVADE1->Date();
    s.Vade2 = DateVADE2->Date();
    s.Tutar1 = double(CalcTUTAR1->Value());
    s.Tutar2 = double(CalcTUTAR2->Value());
    // Without currency use these members keep the defaults of Secim, whatever the currency
    // controls hold.
    if (DovizKullan()) {
        s.Doviz1 = double(CalcDOVIZ1->Value());
        s.Doviz2 = double(CalcDOVIZ2->Value());
        // max lifts a negative index to 0, so the cast gets the first kind of movement when no
        // item is selected.
        s.Tur = carianaliz::Hareket(std::max(0, RadioGroupKPBDVZ->ItemIndex()));
        // Splitting local and currency movements applies to an analysis in local money; with one
        // currency chosen it is forced off.
        s.Ayir = !dvz && CheckKPBDVZ->isChecked();
    }
    s.Analiz = AnalizTipi();
    if (dvz) s.DovizBirimi = metin(ComboDVZ);
    const int ondalik = KpbHassasiyeti;
    const QString bicim = dvz ? DvzDisplayFormat : KpbDisplayFormat;

    // The focus moves before the form is disabled, because Qt gives no focus to a disabled widget.
    ZTRXDBGrid1->setFocus();
    setEnabled(false);
    // The destructor enables the form again on every way out, also when opening the query throws;
    // otherwise the window would stay dead.
    const struct Etkin {
        QWidget* w;
        ~Etkin() { w->setEnabled(true); }
    } etkin{this};
    liste::TKosullar k;
    Analiz_Q.close();
    // Sql fills k with the values while it writes the text, so Bagla can run only after this line.
    // The result fields are then prepared while the query is still closed.
    Analiz_Q.setSql(carianaliz::Sql(s, ondalik, k));
    k.Bagla(Analiz_Q);
    carianaliz::AnalizAlanlari(Analiz_Q, ondalik);
    Analiz_Q.open();
    // Set on each run because the same tables show local money in one listing and a currency in
    // the next.
    for (const char* a : {"BORC", "ALACAK", "BAKIYE"}) {
        Analiz_Q.fieldByName(QLatin1String(a)).displayFormat = bicim;
        Toplam_T.fieldByName(QLatin1String(a)).displayFormat = bicim;
    }
    // Needs the open query, so it comes last.
    carianaliz::Topla(Analiz_Q, Toplam_T, ondalik);
}

void TF_CarHarAnlzF::GrafikExecute() {
    if (!Analiz_Q.active()) {
        KayitYok();
        return;
    }
    // The chart keeps a reference to Analiz_Q and runs modally, so the user cannot start another
    // listing under it. The flags go in the order balance, credit, debit.
    TF_CarHarGrapF g(Analiz_Q, CheckGBK->isChecked(), CheckGAL->isChecked(), CheckGBR->isChecked(), this);
    g.exec();
}
