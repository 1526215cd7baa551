/*
 * Enters and edits trips from NAK_SEVK: loading, delivery, driver and general data. The trip
 * controls work on the module's Sevk_S, while the form's own Sofor_DS query holds the one driver
 * row that SoforAc opens. The first show opens the trips and moves to AcilacakNakliyeKodu if a
 * caller has set it. A driver is picked in another form, which hands its result back through
 * NakSoforSecildi and SecilenSoforKodu; the key is then written into the trip. Closing settles the
 * open edit, closes both queries and clears gosterildi_, so the next show starts afresh.
 */
#include "service/nakliye/forms/K_NakSevkU.h"

#include "accessories/ZTOzelAlan.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "documents/forms/BelgeFormKit.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/db/Field.h"
#include "reporting/engine/DizaynAnaU.h"
#include "service/nakliye/forms/A_NakliyeSoforAraU.h"
#include "service/nakliye/forms/NakliyeOzelAlan.h"
#include "service/nakliye/forms/SevkListeOrtak.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/Klasor.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtBitBtn.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace finansform;
using finans::T;

namespace {
// The "..." is a default text that the caller may replace, as is done for SoforKopar.
QToolButton* dugme(QWidget* Ust, const char* Ad, const char* Ipucu) {
    auto* b = adli(new QToolButton(Ust), Ad);
    b->setText(QStringLiteral("..."));
    b->setToolTip(T(Ipucu));
    return b;
}
} // namespace

// D_Genel and D_Nakliye must both exist by now: the first gives the driver query its database, the
// second the data source for the trip controls.
TK_NakSevkF::TK_NakSevkF(QWidget* owner) : TKartF(owner), Sofor_DS(D_Genel->Lumora_DB) {
    setObjectName(QStringLiteral("K_NakSevkF"));
    resize(760, 640);
    // The full name is worked out on the client from two columns. ADI "A" and SOYADI "B" give "A
    // B"; the space is put in even when one part is empty.
    Sofor_DS.addField(QStringLiteral("SOFOR_ADSOYAD_STR"), db::FieldType::String, 100, db::FieldKind::Calculated);
    Sofor_DS.onCalcFields = [](db::DataSet& d) {
        d.fieldByName(QStringLiteral("SOFOR_ADSOYAD_STR"))
            .setValue(finans::Metin(d, "ADI") + QLatin1Char(' ') + finans::Metin(d, "SOYADI"));
    };
    db::DataSource* s = &D_Nakliye->Sevk_S;
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    SevkFormu = adli(new QToolButton(arac), "SevkFormu");
    SevkFormu->setText(T("Sevk Formu"));
    SevkFormu->setToolTip(T("Sevk Formu Yazdır"));
    SevkFormu->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(SevkFormu);
    const char* const ogeler[] = {"Yazdır", "Önizleme", "Listeden Seç", "Ayarlar"};
    // The index doubles as the print mode: 0 for Yazdır and 1 for Önizleme. The last two entries,
    // 2 and 3, both arrive as 2 through std::min and so do the same thing.
    for (int i = 0; i < 4; ++i)
        connect(menu->addAction(T(ogeler[i])), &QAction::triggered, this, sinirda([this, i] { SevkFormuYazdir(std::min(i, 2)); }));
    SevkFormu->setMenu(menu);
    arac->addWidget(SevkFormu);
    // F4 runs the same preview as the second menu entry. The action itself is not added to the
    // toolbar.
    Onizleme = eylem(this, "Onizleme", "Önizleme", QKeySequence(Qt::Key_F4), [this] { SevkFormuYazdir(1); });
    SevkDetaylari = belgef::aracEylemi(this, "SevkDetaylari", "Sevk Detayları", {}, nullptr, QStringLiteral("TK_NakHarcamaF"),
                                       [this] { SevkDetaylariExecute(); });
    arac->addAction(SevkDetaylari);
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    arac->addAction(Kapat);
    ana->addWidget(arac);
    ZTFormHeader1 = KartBasligi(this, "Sevk Kayıt");
    ana->addWidget(ZTFormHeader1);

    PageControl1 = adli(new QTabWidget(this), "PageControl1");
    TabSheet1 = SayfaEkle(PageControl1, "TabSheet1", "Sevk Bilgileri");
    TabSheet2 = SayfaEkle(PageControl1, "TabSheet2", "Özel Tanımlar");
    auto* sayfa = new QGridLayout(TabSheet1);
    // This and the next three builders make the object name from a prefix and the column name and
    // bind the control to that column, so "SEVK_NO" gives DBEditSEVK_NO on SEVK_NO. Renaming a
    // column here therefore renames the control as well.
    const auto edit = [s](QWidget* Ust, const char* Alan) {
        return bagla(new TsDBEdit(Ust), QByteArray("DBEdit").append(Alan).constData(), s, Alan);
    };
    const auto memo = [s](QWidget* Ust, const char* Alan) {
        auto* m = bagla(new TsDBMemo(Ust), QByteArray("DBMemo").append(Alan).constData(), s, Alan);
        m->setMaximumHeight(48);
        return m;
    };
    const auto tarih = [s](QWidget* Ust, const char* Alan) {
        return bagla(new TsDBDateEdit(Ust), QByteArray("DBDateEdit").append(Alan).constData(), s, Alan);
    };
    const auto sayi = [s](QWidget* Ust, const char* Alan) {
        return bagla(new TJvDBCalcEdit(Ust), QByteArray("Rx").append(Alan).constData(), s, Alan);
    };
    // loading and delivery: the same five rows each
    const auto yer = [&](const char* Baslik, const char* Ad, const char* Il, const char* Ilce, const char* Adr,
                         const char* Tel, const char* KisiBaslik, const char* Kisi, const char* Tar, const char* Km) {
        auto* g = adli(new QGroupBox(T(Baslik), TabSheet1), Ad);
        auto* l = new QGridLayout(g);
        TsDBEdit* il = edit(g, Il);
        TsDBEdit* ilce = edit(g, Ilce);
        TsDBMemo* adr = memo(g, Adr);
        TsDBEdit* tel = edit(g, Tel);
        TsDBEdit* kisi = edit(g, Kisi);
        TsDBDateEdit* t = tarih(g, Tar);
        TJvDBCalcEdit* km = sayi(g, Km);
        l->addWidget(new QLabel(T("İli / İlçesi"), g), 0, 0);
        l->addWidget(il, 0, 1);
        l->addWidget(ilce, 0, 2);
        l->addWidget(new QLabel(T("Adres"), g), 1, 0);
        l->addWidget(adr, 1, 1, 1, 2);
        l->addWidget(new QLabel(T("Telefon"), g), 2, 0);
        l->addWidget(tel, 2, 1, 1, 2);
        l->addWidget(new QLabel(T(KisiBaslik), g), 3, 0);
        l->addWidget(kisi, 3, 1, 1, 2);
        l->addWidget(new QLabel(T("Tarih / Araç Km"), g), 4, 0);
        l->addWidget(t, 4, 1);
        l->addWidget(km, 4, 2);
        // The return below fills this struct by position. Its four edits share one type, so
        // swapping two of them would still compile and put the wrong control into a member.
        struct R {
            QGroupBox* g;
            TsDBEdit *il, *ilce, *tel, *kisi;
            TsDBMemo* adr;
            TsDBDateEdit* t;
            TJvDBCalcEdit* km;
        };
        return R{g, il, ilce, tel, kisi, adr, t, km};
    };
    // All arguments are plain strings and the compiler can't notice a wrong order. They run:
    // title, object name, city, district, address, phone, caption of the person, person, date,
    // kilometres.
    const auto yukleme = yer(" Yükleme Bilgileri ", "GroupYUKLEME", "YUKLEME_IL", "YUKLEME_ILCE", "YUKLEME_ADR",
                             "YUKLEME_TEL", "Teslim Eden", "TESLIM_EDEN", "CIKIS_TAR", "CIKIS_KM");
    const auto sevk = yer(" Sevk Bilgileri ", "GroupSEVK", "SEVK_IL", "SEVK_ILCE", "SEVK_ADR", "SEVK_TEL", "Teslim Alan",
                          "TESLIM_ALAN", "DONUS_TAR", "DONUS_KM");
    DBEditYUKLEME_IL = yukleme.il;
    DBEditYUKLEME_ILCE = yukleme.ilce;
    DBMemoYUKLEME_ADR = yukleme.adr;
    DBEditYUKLEME_TEL = yukleme.tel;
    DBEditTESLIM_EDEN = yukleme.kisi;
    DBDateEditCIKIS_TAR = yukleme.t;
    RxCIKIS_KM = yukleme.km;
    DBEditSEVK_IL = sevk.il;
    DBEditSEVK_ILCE = sevk.ilce;
    DBMemoSEVK_ADR = sevk.adr;
    DBEditSEVK_TEL = sevk.tel;
    DBEditTESLIM_ALAN = sevk.kisi;
    DBDateEditDONUS_TAR = sevk.t;
    RxDONUS_KM = sevk.km;
    sayfa->addWidget(yukleme.g, 0, 0);
    sayfa->addWidget(sevk.g, 0, 1);

    auto* sofor = adli(new QGroupBox(T(" Şoför Bilgileri "), TabSheet1), "GroupSOFOR");
    auto* sl = new QGridLayout(sofor);
    // The name is a field of the trip's dataset, not of Sofor_DS. A change of driver in Sofor_DS
    // does not reach this edit by itself, which is why the methods below reset its link.
    DBEditSOFOR = bagla(new TsDBEdit(sofor), "DBEditSOFOR", s, "SOFOR_ADSOYAD_STR");
    DBEditSOFOR->SetReadOnly(true);
    DBEditSOFOR->setStyleSheet(QStringLiteral("background-color: #FFD2E9;"));
    // The edit can't be typed in; eventFilter turns a click on it into the driver selection.
    DBEditSOFOR->installEventFilter(this);
    SoforSec = dugme(sofor, "SoforSec", "Şoför Seç");
    SoforKopar = dugme(sofor, "SoforKopar", "Şoför bağlantısını kopar");
    SoforKopar->setText(QStringLiteral("X"));
    // The plate is read from the driver's row through Sofor_S and is not a field of the trip, so
    // it is read-only here.
    DBEditPLAKA = bagla(new TsDBEdit(sofor), "DBEditPLAKA", &Sofor_S, "PLAKA");
    DBEditPLAKA->SetReadOnly(true);
    sl->addWidget(new QLabel(T("Adı Soyadı"), sofor), 0, 0);
    sl->addWidget(DBEditSOFOR, 0, 1);
    sl->addWidget(SoforSec, 0, 2);
    sl->addWidget(SoforKopar, 0, 3);
    sl->addWidget(new QLabel(T("Araç Plakası"), sofor), 1, 0);
    sl->addWidget(DBEditPLAKA, 1, 1);
    sayfa->addWidget(sofor, 1, 0);

    auto* genel = adli(new QGroupBox(T(" Genel Bilgiler "), TabSheet1), "GroupGENEL");
    auto* gl = new QGridLayout(genel);
    DBEditSEVK_NO = edit(genel, "SEVK_NO");
    DBDateEditTARIH = tarih(genel, "TARIH");
    RxTONAJ = sayi(genel, "TONAJ");
    DBComboTONAJ_BIRIM = bagla(new TsDBComboBox(genel), "DBComboTONAJ_BIRIM", s, "TONAJ_BIRIM");
    DBComboTONAJ_BIRIM->addItems({T("Ton"), T("KG")});
    BirimTanim = dugme(genel, "BirimTanim", "Stok Birim Tanımları");
    RxNAKLIYE_UCRET = sayi(genel, "NAKLIYE_UCRET");
    LabelParaSimge = adli(new QLabel(genel), "LabelParaSimge");
    DBMemoACIKLAMA_1 = memo(genel, "ACIKLAMA_1");
    DBMemoACIKLAMA_2 = memo(genel, "ACIKLAMA_2");
    DBMemoACIKLAMA_3 = memo(genel, "ACIKLAMA_3");
    DBDateEditIRSALIYE_TAR = tarih(genel, "IRSALIYE_TAR");
    DBEditIRSALIYE_NO = edit(genel, "IRSALIYE_NO");
    DBEditMALIN_CINSI = edit(genel, "MALIN_CINSI");
    int r = 0;
    // Adds one row to the grid and moves r on, so the order of the calls is the order on screen:
    // the nine calls below fill rows 0 to 8. A null b or c leaves its cell empty.
    const auto satir = [&](const char* Baslik, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
        gl->addWidget(new QLabel(T(Baslik), genel), r, 0);
        gl->addWidget(a, r, 1);
        if (b) gl->addWidget(b, r, 2);
        if (c) gl->addWidget(c, r, 3);
        ++r;
    };
    satir("Sevk No", DBEditSEVK_NO);
    satir("İşlem Tarihi", DBDateEditTARIH);
    satir("Tonaj / Birim", RxTONAJ, DBComboTONAJ_BIRIM, BirimTanim);
    satir("Nakliye Ücreti", RxNAKLIYE_UCRET, LabelParaSimge);
    satir("Açıklama-1", DBMemoACIKLAMA_1);
    satir("Açıklama-2", DBMemoACIKLAMA_2);
    satir("Açıklama-3", DBMemoACIKLAMA_3);
    satir("İrsaliye Tarih/No", DBDateEditIRSALIYE_TAR, DBEditIRSALIYE_NO);
    satir("Malın Cinsi", DBEditMALIN_CINSI);
    sayfa->addWidget(genel, 1, 1);

    auto* ozel = new QVBoxLayout(TabSheet2);
    ZTOzelAlan1 = adli(new TZTOzelAlan(TabSheet2), "ZTOzelAlan1");
    ozel->addWidget(ZTOzelAlan1, 1);
    auto* soforOzel = adli(new QGroupBox(T(" Şoför Bilgileri "), TabSheet2), "GroupSOFOROZEL");
    ZTOzelAlan2 = adli(new TZTOzelAlan(soforOzel), "ZTOzelAlan2");
    (new QVBoxLayout(soforOzel))->addWidget(ZTOzelAlan2);
    ozel->addWidget(soforOzel, 1);
    ana->addWidget(PageControl1, 1);
    DBNavigator1 = adli(new TZtDBNavigator(this), "DBNavigator1");
    DBNavigator1->SetDataSource(s);
    ana->addWidget(DBNavigator1);

    connect(SoforSec, &QToolButton::clicked, this, sinirda([this] { SoforSecExecute(); }));
    connect(SoforKopar, &QToolButton::clicked, this, sinirda([this] { SoforKoparExecute(); }));
    connect(BirimTanim, &QToolButton::clicked, this, sinirda([this] {
                // The units are read again once FormuAc returns, to take in what was changed in
                // the definition form.
                anamenu::FormuAc(QStringLiteral("TK_StokBirimTanimF"));
                BirimleriDoldur();
            }));
    // Both buttons stay disabled if the form they open is not registered. This is asked once,
    // here, so a form registered later does not enable them.
    BirimTanim->setEnabled(anamenu::Kayitli(QStringLiteral("TK_StokBirimTanimF")));
    SoforSec->setEnabled(anamenu::Kayitli(QStringLiteral("TA_NakliyeSoforAraF")));
    KartKisayollari(this, D_Nakliye->Sevk_Ds);
    tusfiltre::EnterIleGec(this, {DBEditYUKLEME_IL, DBEditYUKLEME_ILCE, DBEditYUKLEME_TEL, DBEditTESLIM_EDEN,
                                  DBDateEditCIKIS_TAR, RxCIKIS_KM, DBEditSEVK_IL, DBEditSEVK_ILCE, DBEditSEVK_TEL,
                                  DBEditTESLIM_ALAN, DBDateEditDONUS_TAR, RxDONUS_KM, DBEditSEVK_NO, DBDateEditTARIH,
                                  RxTONAJ, RxNAKLIYE_UCRET, DBDateEditIRSALIYE_TAR, DBEditIRSALIYE_NO, DBEditMALIN_CINSI});
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    K_NakSevkF = this;
}

TK_NakSevkF::~TK_NakSevkF() {
    // Another instance may have put itself into the global since, and its pointer must not be
    // cleared by this one.
    if (K_NakSevkF == this) K_NakSevkF = nullptr;
    // Sofor_DS is a member and is destroyed before the QWidget base deletes the child controls.
    // The plate edit is taken off its source while both still exist.
    DBEditPLAKA->SetDataSource(nullptr);
}

bool TK_NakSevkF::eventFilter(QObject* o, QEvent* e) {
    // The click is not swallowed: the value returned inside the lambda is only for runAtBoundary,
    // and the event still goes on to the base filter. The boundary is needed because exceptions
    // must not pass through Qt's event dispatch.
    if (o == DBEditSOFOR && e->type() == QEvent::MouseButtonRelease)
        platform::runAtBoundary([this] {
            SoforSecExecute();
            return true;
        });
    return TKartF::eventFilter(o, e);
}

void TK_NakSevkF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    // A window that is merely shown again keeps its current trip and any open edit; the setup
    // below runs once per opening.
    if (gosterildi_) return;
    gosterildi_ = true;
    baslikAl(this);
    K_NakSevkF = this;
    nakliyef::ozelAlanKur(*ZTOzelAlan1, &D_Nakliye->Sevk_S, QStringLiteral("NAK_SEVK"),
                          {QStringLiteral("NAKSEVKLIST"), QStringLiteral("NAKSEVK")});
    nakliyef::ozelAlanKur(*ZTOzelAlan2, &Sofor_S, QStringLiteral("NAK_SOFOR"), {QStringLiteral("NAKSEVKSOFOR")}, false);
    if (TsBitBtnZT* b = ZTOzelAlan1->ZtWinButton()) b->setText(T("Ayar"));
    LabelParaSimge->setText(finans::Ayar("PARA_SIMGE"));
    TZtAdQuery& d = D_Nakliye->Sevk_Ds;
    finans::Ac(d, QStringLiteral("SELECT * FROM NAK_SEVK"));
    // A key above 0 is a request to open the card on that trip. With 42, the row whose BLNK_SVKODU
    // is 42 is looked up; if there is none, a message appears and the card stays open. The request
    // is set back to 0 in both cases, so that it can't steer the next opening.
    if (AcilacakNakliyeKodu > 0) {
        if (!d.locate(QStringLiteral("BLNK_SVKODU"), AcilacakNakliyeKodu) && ZtGenel1)
            ZtGenel1->MesajBilgi(T("Aktif Sevk kayıdı bulunamadı, Silinmiş olabilir !"));
        AcilacakNakliyeKodu = 0;
    }
    BirimleriDoldur();
    PageControl1->setCurrentWidget(TabSheet1);
    DBDateEditTARIH->setFocus();
}

// A key of 0 or less means no driver, and the query is closed instead of being run for a key that
// can't match. The name edit hangs on the trip's dataset, so it is refreshed by hand in both
// cases.
void TK_NakSevkF::SoforAc(double BlSfKodu) {
    if (BlSfKodu > 0) finans::Ac(Sofor_DS, QStringLiteral("SELECT * FROM NAK_SOFOR WHERE BLNK_SFKODU=:P1"), {BlSfKodu});
    else Sofor_DS.close();
    DBEditSOFOR->FDataLink.reset();
}

QString TK_NakSevkF::SoforAdSoyad() const {
    // the trip being worked out: its driver from the card's query when it holds
    // that driver, else from the table (rows are worked out before the query follows)
    const double kod = finans::Kod(D_Nakliye->Sevk_Ds, "BLNK_SFKODU");
    // The cast is there because this method is const while the dataset is used through non-const
    // access. Sofor_DS is only read here, never moved or reopened.
    auto& s = const_cast<TZtAdQuery&>(Sofor_DS);
    if (s.active() && !s.isEmpty() && finans::Kod(s, "BLNK_SFKODU") == kod)
        return s.fieldByName(QStringLiteral("SOFOR_ADSOYAD_STR")).asString();
    // Reached whenever Sofor_DS is closed, empty or on another driver. If it holds driver 5 and
    // the row being worked out has 7, the name of 7 is read from the table, at the cost of one
    // query for that row.
    return D_Genel->Lumora_DB
        .scalar(QStringLiteral("SELECT ADI || ' ' || SOYADI FROM NAK_SOFOR WHERE BLNK_SFKODU=?"), {kod})
        .toString();
}

void TK_NakSevkF::SoforSecExecute() {
    // Cleared before the search form opens; otherwise a choice left from an earlier call would be
    // taken as new when the user leaves without picking.
    NakSoforSecildi = false;
    anamenu::FormuAc(QStringLiteral("TA_NakliyeSoforAraF"));
    if (!NakSoforSecildi) return;
    TZtAdQuery& d = D_Nakliye->Sevk_Ds;
    // The key can only be written in edit state. With no trip at all a new one is started,
    // otherwise the current one is edited; an edit already open is carried on. Nothing is posted
    // here, so the choice can still be cancelled with the record.
    if (!d.editing()) {
        if (d.isEmpty()) d.append();
        else d.edit();
    }
    // The query is moved first, so that SoforAdSoyad finds the new driver in Sofor_DS when the
    // trip's name is worked out for the new key and needs no table read.
    SoforAc(SecilenSoforKodu);
    d.fieldByName(QStringLiteral("BLNK_SFKODU")).setValue(SecilenSoforKodu);
    // the worked-out name shows at once
    DBEditSOFOR->FDataLink.reset();
}

void TK_NakSevkF::SoforKoparExecute() {
    TZtAdQuery& d = D_Nakliye->Sevk_Ds;
    if (!d.active()) return;
    if (!d.editing()) {
        // Unlike the selection, this starts no new trip: in an empty list there is no link to
        // remove.
        if (d.isEmpty()) return;
        d.edit();
    }
    // 0 stands for no driver, in line with SoforAc, which opens a driver only for keys above 0.
    d.fieldByName(QStringLiteral("BLNK_SFKODU")).setValue(0);
    DBEditSOFOR->FDataLink.reset();
}

void TK_NakSevkF::BirimleriDoldur() {
    if (ZtGenel1)
        ZtGenel1->ComboVeriAktar(D_Genel->Lumora_DB, QStringLiteral("SELECT BIRIMI FROM STOK_BIRIM_TANIM"), nullptr, true,
                                 {DBComboTONAJ_BIRIM});
    // Filling the list again can disturb the shown choice; the reset brings back the unit stored
    // in the record.
    DBComboTONAJ_BIRIM->FDataLink.reset();
}

void TK_NakSevkF::SevkDetaylariExecute() {
    TZtAdQuery& d = D_Nakliye->Sevk_Ds;
    // The expense rows belong to a saved trip, so a new row or one without a key above 0 is turned
    // away, while an open edit of a saved trip is let through. The tests for a closed or empty
    // dataset stand before the field is read.
    if (d.state() == db::DataSetState::Insert || !d.active() || d.isEmpty() ||
        !(d.fieldByName(QStringLiteral("BLNK_SVKODU")).asFloat() > 0)) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Aktif Kaydı tamamlayınız..."));
        return;
    }
    anamenu::FormuAc(QStringLiteral("TK_NakHarcamaF"));
}

// Oge is handed on unchanged; the menu and F4 send only 0, 1 or 2.
void TK_NakSevkF::SevkFormuYazdir(int Oge) {
    nakliyef::zrpYazdir(QStringLiteral("SevkFormu.ini"), QStringLiteral("SevkFormu.zrp"), Oge);
}

bool TK_NakSevkF::kapanabilir() {
    TZtAdQuery& d = D_Nakliye->Sevk_Ds;
    // An open edit has to be settled while the dataset is still open. When this returns false
    // nothing has been closed and the card goes on as before.
    if (!KayitKapanisi(d)) return false;
    // Sevk_Ds belongs to the module, so it is closed for its other users too, not just for this
    // form.
    d.close();
    Sofor_DS.close();
    gosterildi_ = false;
    return true;
}
