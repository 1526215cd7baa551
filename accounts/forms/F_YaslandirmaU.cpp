/*
 * Builds the ageing report form and runs it over four in-memory tables. The constructor lays out
 * the filter pages and binds the grids. A run copies the filters into one cariyas::Secim, switches
 * the columns to local or foreign money and lets cariyas::Calistir work on the account, detail and
 * total tables. The lower movement grid shows Hr_T, which is refilled from Detay_T for the
 * selected account, by the scroll handler or once by hand after a run. LocateAktif keeps that
 * handler quiet while the run itself moves through the accounts.
 */
#include "accounts/forms/F_YaslandirmaU.h"

#include "accounts/CariYaslandirma.h"
#include "accounts/D_CariU.h"
#include "accounts/forms/CariListeOrtak.h"
#include "accounts/forms/CariFormlari.h"
#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSplitter>
#include <QVBoxLayout>
#include <tuple>

namespace {
// Without ZtGenel1 the Turkish source text itself is shown, so captions never depend on the
// translator being there. The literals are decoded as UTF-8 in both cases.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
constexpr ztcolor::TColor kOlive = 0x008080;
const char* const kDovizKolonlari[] = {"DVZ_BKY1", "DVZ_BTR1", "DVZ_BKY2", "DVZ_BTR2", "DVZBRM"};
const char* const kKpbKolonlari[] = {"KPB_BKY1", "KPB_BTR1", "KPB_BKY2", "KPB_BTR2"};
// A setting counts as on only when its text is exactly "1"; an empty or other text is off.
bool bir(const char* Alan) { return liste::AyarMetni(Alan) == QLatin1String("1"); }
QString metin(const QComboBox* c) { return c->currentText(); }
} // namespace

// The data sources take the addresses of the tables, which the class declares before them, so the
// tables are built first and destroyed last.
TF_YaslandirmaF::TF_YaslandirmaF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_YaslandirmaF"), Aile::RadyoSiralama, owner), Cari_S(&Cari_T), Hr_S(&Hr_T),
      AltTop_S(&AltTop_T) {
    ZTFormHeader1->SetTitle(T("Cari Yaşlandırma Raporu"));
    Cari_T.name = QStringLiteral("Cari_T");
    Hr_T.name = QStringLiteral("Hr_T");
    Detay_T.name = QStringLiteral("Detay_T");
    AltTop_T.name = QStringLiteral("AltTop_T");
    cariyas::Tablolar(Cari_T, Hr_T, Detay_T, AltTop_T);
    ListeTablosuAta(&Cari_T);
    ToplamTablosu = &AltTop_T;
    // Each move to another account refills the lower grid. With no account in the list -1 goes in
    // place of a code, so the call is still made and the previous account's movements are not
    // simply left standing.
    Cari_T.afterScroll = [this](db::DataSet&) {
        if (LocateAktif || !Cari_T.active()) return;
        cariyas::HareketleriGoster(Detay_T, Hr_T, Cari_T.isEmpty() ? -1 : F(Cari_T, "BLCRKODU").asFloat());
    };

    QWidget* y = Sekme("TabSheetYAS", "Yaşlandırma");
    DateBUGUN = TarihEdit(y, "DateBUGUN");
    Satir(y, "Bugün ", DateBUGUN);
    RadioVAL = Radyo(y, "RadioVAL", " Valör Tarihi ", {QStringLiteral("İşlem Tarihi Esaslı"), QStringLiteral("Vade Tarihi Esaslı")}, 0);
    Satir(y, "", RadioVAL);
    RadioYSTP = Radyo(y, "RadioYSTP", " Yaşlandırma Hareketleri ",
                      {QStringLiteral("Fatura,İrsaliye ve Devirler"), QStringLiteral("Tüm Hareketler")}, 1);
    Satir(y, "", RadioYSTP);
    RadioYSGRB = Radyo(y, "RadioYSGRB", " Cari Yaşlandırma Grubu ", {QStringLiteral("Alıcılar"), QStringLiteral("Satıcılar")}, 0);
    Satir(y, "", RadioYSGRB);
    RxCalcKPB1 = TutarEdit(y, "RxCalcKPB1", false);
    RxCalcKPB2 = TutarEdit(y, "RxCalcKPB2", false);
    AralikKutusu(y, "GroupBoxKPB", " Yaşlandırma Bakiyesi ", RxCalcKPB1, RxCalcKPB2);

    QWidget* c = Sekme("TabSheetCARI", "Cari Bilg.");
    EditCARIKODU = MetinEdit(c, "EditCARIKODU");
    Satir(c, "Cari Kodu", EditCARIKODU);
    ComboGRUBU = ComboYap(c, "ComboGRUBU");
    Satir(c, "Grubu", ComboGRUBU);
    ComboALTGRUP = ComboYap(c, "ComboALTGRUP");
    Satir(c, "Alt Grubu", ComboALTGRUP);
    AltGrupBagla(ComboGRUBU, ComboALTGRUP, false);
    // Each entry holds the address of a member pointer, so the assignment through e sets the
    // member itself. Only the first entry spells out std::tuple; the others take their type from
    // it.
    for (const auto& [e, ad, etiket] :
         {std::tuple{&EditOZELKOD1, "EditOZELKOD1", "Özel Kodu 1"}, {&EditOZELKOD2, "EditOZELKOD2", "Özel Kodu 2"},
          {&EditOZELKOD3, "EditOZELKOD3", "Özel Kodu 3"}, {&EditUNVAN, "EditUNVAN", "Ticari Unvanı"},
          {&EditADI, "EditADI", "Adı"}, {&EditSOYADI, "EditSOYADI", "Soyadı"}, {&EditIL, "EditIL", "İli"},
          {&EditILCE, "EditILCE", "İlçesi"}}) {
        *e = MetinEdit(c, ad);
        Satir(c, etiket, *e);
    }
    ComboDOVIZ = ComboYap(c, "ComboDOVIZ");
    Satir(c, "Döviz Brm.", ComboDOVIZ);

    QWidget* h = Sekme("TabSheetHR", "Cr.Hr.Bilg.");
    EditOZELKOD = MetinEdit(h, "EditOZELKOD");
    Satir(h, "Hr.Özel Kodu", EditOZELKOD);
    ComboHRDVZ = ComboYap(h, "ComboHRDVZ");
    Satir(h, "Hr.Döviz Brm.", ComboHRDVZ);
    CheckKPBDVZ = Kutu(h, "CheckKPBDVZ", "KPB ve Döviz hareketleri toplamlarını ayır", false);
    CheckKPBDVZ->installEventFilter(this);
    Satir(h, "", CheckKPBDVZ);
    RadioKPBDVZ = Radyo(h, "RadioKPBDVZ", " KPB/Döviz ", {QStringLiteral("KPB"), QStringLiteral("Döviz")}, 0);
    Satir(h, "", RadioKPBDVZ);
    DateISL1 = TarihEdit(h, "DateISL1");
    DateISL2 = TarihEdit(h, "DateISL2");
    AralikKutusu(h, "GroupBoxISL", " İşlem Tarihi ", DateISL1, DateISL2);
    DateVADE1 = TarihEdit(h, "DateVADE1");
    DateVADE2 = TarihEdit(h, "DateVADE2");
    AralikKutusu(h, "GroupBoxVADE", " Vadesi ", DateVADE1, DateVADE2);
    DovizKontrolleri << ComboDOVIZ << ComboHRDVZ << CheckKPBDVZ << RadioKPBDVZ;

    ZTRXDBGrid1->SetDataSource(&Cari_S);
    Kolonlar(ZTRXDBGrid1, {{"CARIKODU", "Cari Kodu"}, {"UNVANI", "Ticari Unvanı"}, {"YETKILISI", "Yetkilisi"},
                           {"KPB_BKY1", "Yşlnd.Bakiyesi"}, {"KPB_BTR1", "B/A/S"}, {"KPB_BKY2", "Cari Bakiyesi"},
                           {"KPB_BTR2", "B/A/S"}, {"DVZ_BKY1", "Yşlnd.Bkys."}, {"DVZ_BTR1", "B/A/S"},
                           {"DVZ_BKY2", "Cari Bakiyesi"}, {"DVZ_BTR2", "B/A/S"}, {"DVZBRM", "Döviz"},
                           {"TEL1", "Telefon 1"}, {"BLCRKODU", "Bl.Cr.Kodu"}});
    // The olive titles tell the currency columns from the local-money ones, as both sets use the
    // same captions: "Cari Bakiyesi" stands over KPB_BKY2 and over DVZ_BKY2.
    for (const char* a : kDovizKolonlari) ZTRXDBGrid1->FieldStyle(QLatin1String(a)).TitleFontColor = kOlive;
    DovizGridleri << ZTRXDBGrid1;

    // Movements and general totals share one widget, so the splitter moves them together; inside
    // it the height is divided 3 to 1.
    auto* alt = new QWidget(Splitter1);
    auto* l = new QVBoxLayout(alt);
    l->setContentsMargins(0, 0, 0, 0);
    ZTRXDBGrid2 = new TZTRXDBGrid(alt);
    ZTRXDBGrid2->setObjectName(QStringLiteral("ZTRXDBGrid2"));
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Hr_S);
    Kolonlar(ZTRXDBGrid2, {{"TARIHI", "Tarihi"}, {"VADESI", "Vadesi"}, {"ISLEM_TURU", "İşlem Türü"},
                           {"TOPLAM", "Toplam Tutar"}, {"ODENEN", "Ödenen Tutar"}, {"TUTARI", "Kalan Tutar"},
                           {"SATIR_BAKIYE", "Satır Bakiyesi"}, {"VALOR", "Valörü"}, {"EKSIK_ODM", "Açıklama"}});
    // the account's total row white on red
    ZTRXDBGrid2->OnGetCellParams = [](TZTRXDBGrid& g, db::Field*, TZtCellParams& p, bool) {
        db::DataSet* d = g.DataSource() ? g.DataSource()->dataSet() : nullptr;
        // Painting can happen before the first run, so a missing, closed or empty table has to
        // leave the cell colours alone. ALTTOP is read from the dataset's current record, not from
        // anything passed in for the cell.
        if (!d || !d->active() || d->isEmpty() || !F(*d, "ALTTOP").asBoolean()) return;
        p.Background = ztcolor::clRed;
        p.FontColor = ztcolor::clWhite;
    };
    l->addWidget(ZTRXDBGrid2, 3);
    ZTRXDBGrid3 = new TZTRXDBGrid(alt);
    ZTRXDBGrid3->setObjectName(QStringLiteral("ZTRXDBGrid3"));
    ZTRXDBGrid3->SetReadOnly(true);
    ZTRXDBGrid3->SetDataSource(&AltTop_S);
    Kolonlar(ZTRXDBGrid3, {{"HESAP", "Hesap"}, {"BAKIYE", "Toplam Bakiye"}, {"BTR", "B/A/S"}});
    l->addWidget(ZTRXDBGrid3, 1);
    Splitter1->addWidget(alt);

    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Arama"),
                  QStringLiteral("Kartac"), QStringLiteral("Yaz"), QStringLiteral("OzelRapor"), QStringLiteral("Kapat")});
    Arama->setText(T("Cari bul"));
    KartAc->setText(T("Cr.Kart Aç"));
    FormHazirla();
    RadioGroupSIRA->setObjectName(QStringLiteral("RadioSIRA"));
    // The position in this list leaves the form as Secim.Sira. Reordering or inserting a caption
    // therefore changes the number sent for each choice after it, and the code that sorts must
    // follow.
    RadioGroupSIRA->SetItems({T("Bil.Cari Kodu"), T("Cari Kodu "), T("Ticari Ünvanı"), T("Yetkilisi"),
                              T("Yaşlandırma Bakiyesi"), T("Cari Bakiyesi")});
    RadioGroupSIRA->SetItemIndex(0);
}

// The grids are child widgets, deleted by the QWidget base only after this class's tables and data
// sources are gone, so they are dealt with here while both still exist. The scroll handler holds
// this and is cleared so that nothing done to Cari_T during teardown can call back into a
// half-destroyed form.
TF_YaslandirmaF::~TF_YaslandirmaF() {
    GridleriBirak();
    Cari_T.afterScroll = nullptr;
}

// The currency lists are filled only where currencies are in use, and the form starts with the
// local-money columns, matching the preset index 0 of RadioKPBDVZ.
void TF_YaslandirmaF::GosterIlk() {
    if (DovizKullan()) {
        ComboDovizAktarBos(*ComboDOVIZ);
        ComboDovizAktarBos(*ComboHRDVZ);
    }
    modKolonlari(false);
}

void TF_YaslandirmaF::TemizleEk() {
    DateBUGUN->SetDate(QDate::currentDate());
    // The split starts as the setting says, but stays off where currencies are not in use,
    // whatever the setting holds.
    CheckKPBDVZ->setChecked(DovizKullan() && bir("CRTOPKD"));
}

// Takes a copy of the controls, so the run works from fixed values even though it lets events
// through. The radio groups become flags by index: RadioVAL at 1 means due dates, while RadioYSTP
// at 0 means invoices, delivery notes and carry-overs only, so its preset index 1 yields false.
cariyas::Secim TF_YaslandirmaF::Secim() const {
    cariyas::Secim s;
    s.Bugun = DateBUGUN->Date();
    s.VadeEsasli = RadioVAL->ItemIndex() == 1;
    s.FaturaIrsDevir = RadioYSTP->ItemIndex() == 0;
    s.Satici = RadioYSGRB->ItemIndex() == 1;
    s.Min = RxCalcKPB1->Value();
    s.Max = RxCalcKPB2->Value();
    s.CariKodu = EditCARIKODU->text();
    s.Grubu = metin(ComboGRUBU);
    s.AltGrup = metin(ComboALTGRUP);
    s.OzelKod1 = EditOZELKOD1->text();
    s.OzelKod2 = EditOZELKOD2->text();
    s.OzelKod3 = EditOZELKOD3->text();
    s.Unvan = EditUNVAN->text();
    s.Adi = EditADI->text();
    s.Soyadi = EditSOYADI->text();
    s.Il = EditIL->text();
    s.Ilce = EditILCE->text();
    s.HrOzelKod = EditOZELKOD->text();
    // Where currencies are not in use, both currency texts keep their defaults and both flags
    // become false, even if a control still carries an old choice.
    const bool dvz = DovizKullan();
    if (dvz) {
        s.Doviz = metin(ComboDOVIZ);
        s.HrDoviz = metin(ComboHRDVZ);
    }
    s.Ayir = dvz && CheckKPBDVZ->isChecked();
    s.DovizModu = dvz && RadioKPBDVZ->ItemIndex() == 1;
    s.Isl1 = DateISL1->Date();
    s.Isl2 = DateISL2->Date();
    s.Vade1 = DateVADE1->Date();
    s.Vade2 = DateVADE2->Date();
    s.Sira = RadioGroupSIRA->ItemIndex();
    s.Ters = CheckSIRA->isChecked();
    return s;
}

// Hr_T and Detay_T hold one set of amounts that is either local or foreign, so their format
// follows the mode. Cari_T carries both balances side by side, and each pair keeps its own format
// in either mode.
void TF_YaslandirmaF::modKolonlari(bool Doviz) {
    const QString bicim = Doviz ? DvzDisplayFormat : KpbDisplayFormat;
    for (db::DataSet* d : {static_cast<db::DataSet*>(&Hr_T), static_cast<db::DataSet*>(&Detay_T)})
        for (const char* a : {"TOPLAM", "ODENEN", "TUTARI", "SATIR_BAKIYE"})
            if (db::Field* f = d->findField(QLatin1String(a))) f->displayFormat = bicim;
    F(AltTop_T, "BAKIYE").displayFormat = bicim;
    for (const char* a : {"KPB_BKY1", "KPB_BKY2"}) F(Cari_T, a).displayFormat = KpbDisplayFormat;
    for (const char* a : {"DVZ_BKY1", "DVZ_BKY2"}) F(Cari_T, a).displayFormat = DvzDisplayFormat;
    if (Doviz) DovizKolonGoster(*ZTRXDBGrid1);
    else DovizKolonGizle(*ZTRXDBGrid1);
    for (const char* a : kKpbKolonlari) TZtGenelCmp::GriddeAlanSakla(ZTRXDBGrid1, QLatin1String(a), !Doviz);
}

// The filters are read before the form is disabled and events are processed. Both function-level
// guards also act when the run throws, and they unwind in reverse: first the form is enabled
// again, then Hr_T's controls.
void TF_YaslandirmaF::FiltreUygula() {
    const cariyas::Secim s = Secim();
    modKolonlari(s.DovizModu);
    Hr_T.disableControls();
    const struct Ac {
        TZtMemoryData& t;
        ~Ac() { t.enableControls(); }
    } ac{Hr_T};
    // The callback given to the run processes events to keep the window painted. With the form
    // disabled and user input excluded, a second run cannot be started from here in the middle of
    // the first.
    setEnabled(false);
    const struct Etkin {
        QWidget* w;
        ~Etkin() { w->setEnabled(true); }
    } etkin{this};
    ZTRXDBGrid1->setFocus();
    {
        // The flag is held for this block only. Without it each scroll in Cari_T would refill Hr_T
        // from a Detay_T that is still being built.
        const struct Locate {
            Locate() { LocateAktif = true; }
            ~Locate() { LocateAktif = false; }
        } locate;
        cariyas::Calistir(D_Genel->Lumora_DB, s, Cari_T, Detay_T, AltTop_T,
                          [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    }
    // The scroll handler was muted during the run, so the movements of the account now selected
    // are fetched here by hand. Hr_T's controls are still disabled, so the grid is not redrawn for
    // each row.
    cariyas::HareketleriGoster(Detay_T, Hr_T, Cari_T.isEmpty() ? -1 : F(Cari_T, "BLCRKODU").asFloat());
    AltTop_T.first();
}

void TF_YaslandirmaF::KartAcIslem() {
    // The card opens only if the selected account could be loaded; otherwise the click ends
    // without showing a card.
    if (!carif::CariYukle(F(Cari_T, "BLCRKODU").asFloat())) return;
    carif::CariKartiAc();
}

db::DataSet* TF_YaslandirmaF::Veri(const QString& Ad) {
    return carif::AdliVeri({&Cari_T, &Hr_T, &Detay_T, &AltTop_T}, Ad);
}
