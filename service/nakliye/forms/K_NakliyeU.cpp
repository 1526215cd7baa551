/*
 * Runs the card of one transport slip: it builds the controls in code, binds them to Nakliye_Ds
 * and its lines, and turns buttons, keys and focus changes into edits of those datasets. The
 * constructor makes the layout and then the actions; the first show fills the lists and opens the
 * slip asked for. Whether a slip is shown is told by Nakliye_S.enabled, so after NakliyeAc or
 * YeniNakliye the code calls FisButonAyarla to bring the panels in line. Other forms hand back
 * their choice through globals, which are reset around each use. Text still in a cell or control
 * has to be pushed into its field before a save or a check reads it.
 */
#include "service/nakliye/forms/K_NakliyeU.h"
#include "service/nakliye/forms/NakliyeOzelAlan.h"

#include "accessories/ZTOzelAlan.h"
#include "accounts/D_CariU.h"
#include "accounts/forms/CariFormlari.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/forms/BelgeSatirGridi.h"
#include "documents/invoice/D_FaturaU.h"
#include "finance/FinansOrtak.h"
#include "finance/forms/FinansSecimleri.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "reporting/engine/DizaynAnaU.h"
#include "service/nakliye/forms/A_NakliyeSoforAraU.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/K_GrupU.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBTimeEdit.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

using belgef::adli;
using belgef::bagli;
using finans::F;
using finans::Metin;

namespace {

// A plain function in this namespace, so that calls here need no qualifier. The dataset helpers
// below it look the module up on each call and need D_Nakliye to exist; duzenleniyor and
// fisGosteriliyor test that before they call them.
QString T(const char* s) { return finans::T(s); }
db::DataSet& n() { return D_Nakliye->Nakliye_Ds; }
db::DataSet& satirlar() { return D_Nakliye->NakHr_T; }
void bilgi(const char* m) { finans::Bilgi(T(m)); }

// Kept untranslated; bilgiKur passes each unit through T when it fills the grid's pick list.
const char* const kBirimler[] = {"Adet", "Sandık", "Çuval", "Koli", "Balya"};

// The sender's and the receiver's fields copied from an account, by suffix.
const struct {
    // Alan is the part after GON_ or ALC_, Cari the account's column. The pair ADRES, ADRES1 thus
    // fills GON_ADRES for the sender and ALC_ADRES for the receiver from the same ADRES1.
    // ADISOYADI is not in the table because CariAktar joins it from two columns.
    const char *Alan, *Cari;
} kCariAlanlari[] = {{"BLCRKODU", "BLCRKODU"}, {"UNVANI", "UNVANI"},   {"VERGI_DR", "VERGI_DR"},
                     {"VERGI_NO", "VERGI_NO"}, {"ADRES", "ADRES1"},    {"CARIKODU", "CARIKODU"},
                     {"CROZELKODU", "OZEL_KOD"}, {"GRUBU", "GRUBU"},   {"ALTGRUBU", "ALTGRUP"},
                     {"ILI", "IL1"},           {"ILCESI", "ILCE1"}};

// onek(true, "ILI") gives GON_ILI, onek(false, "ILI") gives ALC_ILI. The result is a temporary:
// its constData() may be used within the same expression, but not kept for later.
QByteArray onek(bool Gonderen, const char* Alan) { return QByteArray(Gonderen ? "GON_" : "ALC_") + Alan; }

// The pending value of a bound control reaches its field now.
void yaz(TZtDBKontrol* k) {
    // Only a changed control is written, so an untouched one does not write its old text back over
    // the field.
    if (k->FDataLink.isModified()) k->FDataLink.updateRecord();
}

} // namespace

// Hears every field change of the slip shown.
struct TK_NakliyeF::Izleyici : db::DataLink {
    // Keeps a plain reference to the form, so the link has to leave the data source before the
    // form is gone; the destructor sees to that. alanDegisti gets an empty name when the whole
    // record may have changed: on a scroll, a reload or a change reported without a field.
    explicit Izleyici(TK_NakliyeF& F) : f(F) {}
    TK_NakliyeF& f;
    void recordChanged(db::Field* a) override { f.alanDegisti(a ? a->name() : QString()); }
    void dataSetChanged() override { f.alanDegisti({}); }
    void dataSetScrolled() override { f.alanDegisti({}); }
};

// The order matters. eylemler puts its actions on buttons and into a layout that kur has made, and
// the listener is linked last so that no field change reaches alanDegisti while the controls are
// still null.
TK_NakliyeF::TK_NakliyeF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_NakliyeF"));
    resize(1000, 700);
    setWindowState(windowState() | Qt::WindowMaximized);
    kur();
    eylemler();
    izleyici_ = std::make_unique<Izleyici>(*this);
    if (D_Nakliye) D_Nakliye->Nakliye_S.addLink(izleyici_.get());
}

// The open flag falls only when no card is registered any more. If K_NakliyeF already points to
// another card, both the pointer and the flag are left to that one.
TK_NakliyeF::~TK_NakliyeF() {
    if (D_Nakliye) D_Nakliye->Nakliye_S.removeLink(izleyici_.get());
    if (K_NakliyeF == this) K_NakliyeF = nullptr;
    if (K_NakliyeF == nullptr) NakliyeKartAcik = false;
}

// ------------------------------------------------------------------ layout

void TK_NakliyeF::kur() {
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T("Anbar Tesellüm Fişi"));
    ana->addWidget(ZTFormHeader1);
    PageControl1 = adli(new QTabWidget(this), "PageControl1");
    TabGenel = belgef::sekme(PageControl1, "TabGenel", "Genel Bilgiler");
    TabOzel = belgef::sekme(PageControl1, "TabOzel", "Özel Tanımlar");
    ana->addWidget(PageControl1, 1);

    auto* gl = new QVBoxLayout(TabGenel);
    PanelGNAL = adli(new QWidget(TabGenel), "PanelGNAL");
    gl->addWidget(PanelGNAL);
    auto* pl = new QVBoxLayout(PanelGNAL);
    auto* taraflar = new QHBoxLayout;
    GroupGON = adli(new QGroupBox(T(" Malı Gönderen"), PanelGNAL), "GroupGON");
    GroupALC = adli(new QGroupBox(T("  Malı Alacak Olan "), PanelGNAL), "GroupALC");
    gonAlcKur(GroupGON, true);
    gonAlcKur(GroupALC, false);
    taraflar->addWidget(GroupGON);
    taraflar->addWidget(GroupALC);
    pl->addLayout(taraflar);
    GroupBILG = adli(new QGroupBox(T(" Fiş Bilgileri "), PanelGNAL), "GroupBILG");
    bilgiKur(GroupBILG);
    pl->addWidget(GroupBILG, 1);

    ZTOzelAlan1 = adli(new TZTOzelAlan(TabOzel), "ZTOzelAlan1");
    (new QVBoxLayout(TabOzel))->addWidget(ZTOzelAlan1);

    PageUCRET = adli(new QTabWidget(this), "PageUCRET");
    TabUcret = belgef::sekme(PageUCRET, "TabUcret", "Ücret Bilgileri ");
    TabOdeme = belgef::sekme(PageUCRET, "TabOdeme", "Ödeme Bilgileri");
    ucretKur(TabUcret);
    odemeKur(TabOdeme);
    ana->addWidget(PageUCRET);

    // This row has to stay second from the end of the main layout: eylemler finds it by that
    // position to add the two navigators.
    auto* alt = new QHBoxLayout;
    IQGrap1 = adli(new QPushButton(T("Yeni Fiş (Ctrl+F2)"), this), "IQGrap1");
    // In a dialog an auto-default button can be clicked by Enter, but on this card Enter means
    // going on to the next control.
    IQGrap1->setAutoDefault(false);
    alt->addWidget(IQGrap1);
    alt->addStretch(1);
    ana->addLayout(alt);
    StatusBar1 = adli(new QStatusBar(this), "StatusBar1");
    StatusPanel1 = adli(new QLabel(T("Hareket Sayısı :"), StatusBar1), "StatusPanel1");
    StatusPanel2 = adli(new QLabel(StatusBar1), "StatusPanel2");
    StatusBar1->addWidget(StatusPanel1);
    StatusBar1->addWidget(StatusPanel2, 1);
    ana->addWidget(StatusBar1);
    connect(IQGrap1, &QPushButton::clicked, this, belgef::sinirda([this] { YeniFisExecute(); }));
}

// Builds the sender's and the receiver's box from the same code; Gonderen picks the column prefix,
// the captions, the object names and, at the end, the members that receive the controls. A field
// added here has to exist in the table with both prefixes.
void TK_NakliyeF::gonAlcKur(QGroupBox* Grup, bool Gonderen) {
    db::DataSource* s = D_Nakliye ? &D_Nakliye->Nakliye_S : nullptr;
    auto* g = new QGridLayout(Grup);
    const auto edit = [&](const char* Alan) {
        const QByteArray a = onek(Gonderen, Alan);
        auto* e = bagli(new TsDBEdit(Grup), ("DBEdit" + a).constData(), s, a.constData());
        // The form's eventFilter makes Enter write the value and move on; an edit without the
        // filter would not take part in that.
        e->installEventFilter(this);
        return e;
    };
    TsDBEdit *unvan = edit("UNVANI"), *ad = edit("ADISOYADI"), *kod = edit("CARIKODU"), *vd = edit("VERGI_DR"),
             *vn = edit("VERGI_NO"), *adres = edit("ADRES"), *il = edit("ILI"), *ilce = edit("ILCESI"),
             *not_ = edit("ACIKLAMA");
    // The code is filled by CariAktar together with BLCRKODU. Typed by hand, the visible code and
    // the key behind it could name two different accounts.
    kod->setReadOnly(true);
    int r = 0;
    for (auto [b, w] : {std::pair<const char*, QWidget*>{"Ünvanı", unvan},
                        {"Adı Soyadı", ad},
                        {"Cari Kodu", kod},
                        {"Vergi Dairesi", vd},
                        {"Vergi No", vn},
                        {"Adresi", adres},
                        {"İli", il},
                        {"İlçesi", ilce},
                        {"Açıklama", not_}}) {
        g->addWidget(new QLabel(T(b), Grup), r, 0);
        // The label uses r and only this call raises it, so the two share a row. Nine fields take
        // rows 0 to 8, which leaves r at 9 for the three buttons below.
        g->addWidget(w, r++, 1, 1, 3);
    }
    auto* bul = adli(new QToolButton(Grup), Gonderen ? "SpeedGONCRBUL" : "SpeedALCCRBUL");
    bul->setText(T(Gonderen ? "Cari bul (F5)" : "Cari bul (F6)"));
    auto* temizle = adli(new QToolButton(Grup), Gonderen ? "SpeedTemizle1" : "SpeedTemizle2");
    temizle->setText(T(Gonderen ? "Temizle (Alt+T)" : "Temizle (Alt+R)"));
    auto* kart = adli(new QPushButton(T(Gonderen ? "Gönderen Kartını Aç" : "Alıcı Kartını Aç"), Grup),
                      Gonderen ? "BtnGonKart" : "BtnAlcKart");
    kart->setAutoDefault(false);
    g->addWidget(bul, r, 1);
    g->addWidget(temizle, r, 2);
    g->addWidget(kart, r, 3);
    connect(bul, &QToolButton::clicked, this, belgef::sinirda([this, Gonderen] { CariBul(Gonderen); }));
    connect(temizle, &QToolButton::clicked, this, belgef::sinirda([this, Gonderen] { Temizle(Gonderen); }));
    // The locals go to the members of the side just built, so the rest of the class can name each
    // control without knowing about the shared builder.
    if (Gonderen) {
        DBEditGON_UNVANI = unvan, DBEditGON_ADISOYADI = ad, DBEditGON_CARIKODU = kod, DBEditGON_VERGI_DR = vd,
        DBEditGON_VERGI_NO = vn, DBEditGON_ADRES = adres, DBEditGON_ILI = il, DBEditGON_ILCESI = ilce,
        DBEditGON_ACIKLAMA = not_, BtnGonKart = kart;
    } else {
        DBEditALC_UNVANI = unvan, DBEditALC_ADISOYADI = ad, DBEditALC_CARIKODU = kod, DBEditALC_VERGI_DR = vd,
        DBEditALC_VERGI_NO = vn, DBEditALC_ADRES = adres, DBEditALC_ILI = il, DBEditALC_ILCESI = ilce,
        DBEditALC_ACIKLAMA = not_, BtnAlcKart = kart;
    }
}

void TK_NakliyeF::bilgiKur(QWidget* Ust) {
    db::DataSource* s = D_Nakliye ? &D_Nakliye->Nakliye_S : nullptr;
    auto* g = new QGridLayout(Ust);
    DBEditFIS_NO = bagli(new TsDBEdit(Ust), "DBEditFIS_NO", s, "FIS_NO");
    belgef::buyukHarfle(DBEditFIS_NO);
    DBDateEditTARIHI = bagli(new TsDBDateEdit(Ust), "DBDateEditTARIHI", s, "TARIHI");
    DBTimeEditSAATI = bagli(new TZtDBTimeEdit(Ust), "DBTimeEditSAATI", s, "SAATI");
    const auto kutu = [&](const char* Ad, const char* Alan) {
        auto* c = bagli(new TsDBComboBox(Ust), Ad, s, Alan);
        // Free text has to be allowed here: the connections further down use lineEdit(), which is
        // null for a combo box that cannot be edited.
        c->setEditable(true);
        c->installEventFilter(this);
        return c;
    };
    DBComboGRUBU = kutu("DBComboGRUBU", "GRUBU");
    DBComboHAT = kutu("DBComboHAT", "HAT");
    DBComboNOKTA = kutu("DBComboNOKTA", "NOKTA");
    DBEditOZEL_KODU = bagli(new TsDBEdit(Ust), "DBEditOZEL_KODU", s, "OZEL_KODU");
    DBEditSOFOR = bagli(new TsDBEdit(Ust), "DBEditSOFOR", s, "SOFOR");
    DBEditPLAKA = bagli(new TsDBEdit(Ust), "DBEditPLAKA", s, "PLAKA");
    DBEditACIKLAMA = bagli(new TsDBEdit(Ust), "DBEditACIKLAMA", s, "ACIKLAMA");
    DBEditACIKLAMA_2 = bagli(new TsDBEdit(Ust), "DBEditACIKLAMA_2", s, "ACIKLAMA_2");
    for (QWidget* w : std::initializer_list<QWidget*>{DBEditFIS_NO, DBDateEditTARIHI, DBTimeEditSAATI, DBEditOZEL_KODU,
                                                      DBEditSOFOR, DBEditPLAKA, DBEditACIKLAMA, DBEditACIKLAMA_2})
        w->installEventFilter(this);
    DBCheckOTOHESAP = belgef::evetHayirKutusu(Ust, "DBCheckOTOHESAP", s, "OTO_HESAP", "Nakliye Ücretini Otomatik Hesapla");
    const auto dugme = [&](const char* Ad, const char* Metin) {
        auto* b = adli(new QToolButton(Ust), Ad);
        b->setText(T(Metin));
        return b;
    };
    SpeedGrup = dugme("SpeedGrup", "Grup kaydı yap");
    SpeedHatNokta = dugme("SpeedHatNokta", "Hat - Nokta kaydı yap");
    SpeedSofor = dugme("SpeedSofor", "...");
    SpeedYeniSofor = dugme("SpeedYeniSofor", "Yeni şoför kaydı");
    SpeedAciklama = dugme("SpeedAciklama", "A");
    BtnAraci = adli(new QPushButton(T("Aracı Şoför Bul\r\n(Seçilen şoföre aracı bedeli alacak olarak işlenecektir..)"),
                                    Ust),
                    "BtnAraci");
    BtnAraci->setAutoDefault(false);
    // Each entry takes up to three grid columns, starting at Sutun: label, control and an optional
    // button. "Grubu" at row 1, column 0 uses columns 0, 1 and 2 with SpeedGrup, so the next entry
    // of that row starts at 3. The time starts at 6, and the line grid below spans nine columns.
    const struct {
        const char* Baslik;
        QWidget *Kontrol, *Ek;
        int Satir, Sutun;
    } yerler[] = {{"Fiş No", DBEditFIS_NO, nullptr, 0, 0},
                  {"Tarihi", DBDateEditTARIHI, nullptr, 0, 3},
                  {"Saati", DBTimeEditSAATI, nullptr, 0, 6},
                  {"Grubu", DBComboGRUBU, SpeedGrup, 1, 0},
                  {"Özel Kodu", DBEditOZEL_KODU, nullptr, 1, 3},
                  {"Hat", DBComboHAT, SpeedHatNokta, 2, 0},
                  {"Nokta", DBComboNOKTA, nullptr, 2, 3},
                  {"Şoför", DBEditSOFOR, SpeedSofor, 3, 0},
                  {"Plaka", DBEditPLAKA, SpeedYeniSofor, 3, 3},
                  {"Açıklama", DBEditACIKLAMA, SpeedAciklama, 4, 0},
                  {"Açıklama 2", DBEditACIKLAMA_2, nullptr, 4, 3}};
    for (const auto& y : yerler) {
        g->addWidget(new QLabel(T(y.Baslik), Ust), y.Satir, y.Sutun);
        g->addWidget(y.Kontrol, y.Satir, y.Sutun + 1);
        if (y.Ek) g->addWidget(y.Ek, y.Satir, y.Sutun + 2);
    }
    g->addWidget(DBCheckOTOHESAP, 5, 0, 1, 3);
    g->addWidget(BtnAraci, 5, 3, 1, 3);

    ZTRXDBGrid1 = belgef::satirGridi(Ust, D_Nakliye ? &D_Nakliye->NakHr_TS : nullptr,
                                     QList<belgef::SatirKolonu>{{"MIKTARI", "Miktarı"},
                                                                {"FIYATI", "Fiyatı"},
                                                                {"TUTARI", "Tutarı", belgef::kSalt},
                                                                {"BIRIMI", "Birimi"},
                                                                {"KILO", "Kilo"},
                                                                {"CINSI", "Cinsi"}});
    ZTRXDBGrid1->setObjectName(QStringLiteral("ZTRXDBGrid1"));
    QStringList birimler;
    for (const char* b : kBirimler) birimler << T(b);
    // With a pick list the unit cell offers these names; the Up and Down handling below reads the
    // same list back through ColumnStyle.
    ZTRXDBGrid1->FieldStyle(QStringLiteral("BIRIMI")).PickList = birimler;
    ZTRXDBGrid1->installEventFilter(this);
    g->addWidget(ZTRXDBGrid1, 6, 0, 1, 9);
    g->setRowStretch(6, 1);

    ZTRXDBGrid1->OnKeyPress = [](TZTRXDBGrid& gr, QKeyEvent& e) {
        // Enter moves on to the next column, from the last back to the first
        if (belgef::DuzEnter(e)) {
            // The last column is looked up by its field name. A column added after CINSI would
            // never be reached with Enter unless this name is changed too.
            const int son = gr.ColumnByFieldName(QStringLiteral("CINSI"));
            if (gr.currentIndex().column() == son) {
                gr.SelectField(QStringLiteral("MIKTARI"));
            } else {
                // A Tab sent to the grid lets it make its own step to the next cell. Should the
                // key come back through this handler, it is neither Enter, Up nor Down and falls
                // through to false.
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QApplication::sendEvent(&gr, &tab);
            }
            return true;
        }
        // Up and Down walk an open cell's pick list
        if ((e.key() != Qt::Key_Up && e.key() != Qt::Key_Down) || e.modifiers() != Qt::NoModifier) return false;
        // The grid may keep hidden editors as children, so only a visible pick list counts as the
        // open cell. With none, or with a column that has no list, the arrow key is left to the
        // grid.
        QComboBox* hucre = nullptr;
        for (QComboBox* c : gr.viewport()->findChildren<QComboBox*>(QStringLiteral("ZtPickList")))
            if (c->isVisible()) hucre = c;
        const QStringList liste = gr.ColumnStyle(gr.currentIndex().column()).PickList;
        if (!hucre || liste.isEmpty()) return false;
        int i = liste.indexOf(hucre->currentText());
        if (i < 0) {
            if (e.key() == Qt::Key_Up) return false;
            i = 0;
        }
        // With five units and "Koli" at index 3, Down gives 4 and writes "Balya". Down once more
        // gives 5, which is outside the list, so nothing is written; the key still counts as
        // handled, and the grid does not leave the line.
        const int yeni = e.key() == Qt::Key_Down ? i + 1 : i - 1;
        if (yeni >= 0 && yeni < liste.size()) {
            db::DataSet& l = satirlar();
            // A field takes a value only while its dataset is being edited. The editor's text and
            // the field are then both set, so a later commit of the cell does not bring back the
            // old unit.
            if (!l.editing()) l.edit();
            hucre->setEditText(liste[yeni]);
            l.fieldByName(gr.SelectedFieldName()).setValue(liste[yeni]);
        }
        return true;
    };
    // The description is built from whole lines (Ctrl+A and the save): built on
    // every column change, a half-typed line's text would fill it for good.

    connect(DBCheckOTOHESAP, &QCheckBox::clicked, this, belgef::sinirda([this] {
                // The click handler reads OTO_HESAP from the field, so the box's new state has to
                // be written there first.
                yaz(DBCheckOTOHESAP);
                DBCheckOTOHESAPClick();
            }));
    connect(SpeedGrup, &QToolButton::clicked, this, belgef::sinirda([this] { GrupKaydi(); }));
    connect(SpeedAciklama, &QToolButton::clicked, this, belgef::sinirda([] {
                if (D_Nakliye->Nakliye_S.enabled) D_Nakliye->AciklamaOlustur();
            }));
    connect(BtnAraci, &QPushButton::clicked, this, belgef::sinirda([this] { AraciBulExecute(); }));
    for (TsDBComboBox* c : {DBComboGRUBU, DBComboHAT, DBComboNOKTA})
        connect(c->lineEdit(), &QLineEdit::editingFinished, this, belgef::sinirda([this] {
                    // editingFinished also comes when the focus leaves because the form is being
                    // hidden; the check of the group is then skipped, as it is when no slip is
                    // shown.
                    if (isVisible() && D_Nakliye->Nakliye_S.enabled) DBComboGRUBUExit();
                }));
    // Another line brings another list of points. The text in the point box is read before the
    // refill and put back after it, so a point already typed survives. kuruluyor_ keeps fills made
    // by the program itself from starting this again.
    connect(DBComboHAT, &QComboBox::editTextChanged, this, [this](const QString& t) {
        if (!kuruluyor_ && !t.isEmpty()) {
            const QString nokta = DBComboNOKTA->currentText();
            ComboNoktaAktar(t, *DBComboNOKTA);
            DBComboNOKTA->setEditText(nokta);
        }
    });
}

void TK_NakliyeF::ucretKur(QWidget* Ust) {
    db::DataSource* s = D_Nakliye ? &D_Nakliye->Nakliye_S : nullptr;
    auto* g = new QGridLayout(Ust);
    DBRadioGroup1 = bagli(new TsDBRadioGroup(Ust), "DBRadioGroup1", s, "GON_ALAN");
    DBRadioGroup1->setTitle(T(" Ücret "));
    // Values go by position with the captions: "1" is stored for "Alıcıdan", "2" for
    // "Gönderenden". FaturalandirExecute compares GON_ALAN with "1", so the order of the two lists
    // must be changed together.
    DBRadioGroup1->Values = {QStringLiteral("1"), QStringLiteral("2")};
    DBRadioGroup1->SetItems({T("Alıcıdan"), T("Gönderenden")});
    DBCheckCARIHRK = belgef::evetHayirKutusu(Ust, "DBCheckCARIHRK", s, "CARIHRK_ISLE", "Cari Harekete İşle");
    g->addWidget(DBRadioGroup1, 0, 0, 3, 1);
    g->addWidget(DBCheckCARIHRK, 3, 0);
    const auto tutar = [&](const char* Ad, const char* Alan) {
        auto* e = bagli(new TJvDBCalcEdit(Ust), Ad, s, Alan);
        e->installEventFilter(this);
        return e;
    };
    RxNAK_UCRETI = tutar("RxNAK_UCRETI", "NAK_UCRETI");
    RxHAVALE_TUTARI = tutar("RxHAVALE_TUTARI", "HAVALE_TUTARI");
    RxISK_TUT = tutar("RxISK_TUT", "ISK_TUT");
    RxTOPL_NAKUCR = tutar("RxTOPL_NAKUCR", "TOPL_NAKUCR");
    // A total is shown, not typed; the same holds for RxDVZ_GENELTOP in the currency group.
    RxTOPL_NAKUCR->setReadOnly(true);
    RxARACI_BEDELI = tutar("RxARACI_BEDELI", "ARACI_BEDELI");
    int r = 0;
    for (auto [b, w] : {std::pair<const char*, QWidget*>{"Nakliye Ücreti", RxNAK_UCRETI},
                        {"Havale Ücreti", RxHAVALE_TUTARI},
                        {"İskonto Tutarı", RxISK_TUT},
                        {"Genel Toplam", RxTOPL_NAKUCR},
                        {"Aracı Bedeli", RxARACI_BEDELI}}) {
        g->addWidget(new QLabel(T(b), Ust), r, 1);
        g->addWidget(w, r++, 2);
    }
    DBCheckDVZKUL = belgef::evetHayirKutusu(Ust, "DBCheckDVZKUL", s, "DVZKUL", "Döviz işlemi");
    DBCheckDVZ_HSISLE = belgef::evetHayirKutusu(Ust, "DBCheckDVZ_HSISLE", s, "DVZ_HSISLE", "Döviz Hesabına işle");
    g->addWidget(DBCheckDVZKUL, 0, 3);
    g->addWidget(DBCheckDVZ_HSISLE, 1, 3);
    GroupDOVIZ = adli(new QGroupBox(Ust), "GroupDOVIZ");
    auto* dl = new QHBoxLayout(GroupDOVIZ);
    dl->addWidget(new QLabel(T("Döviz Birimi"), GroupDOVIZ));
    // A plain combo box without a data link, unlike the others. Its choice reaches the slip only
    // through DBComboDVZBRMChange, which is why no yaz precedes that call.
    DBComboDVZBRM = adli(new QComboBox(GroupDOVIZ), "DBComboDVZBRM");
    DBComboDVZBRM->installEventFilter(this);
    dl->addWidget(DBComboDVZBRM);
    SpeedKur = adli(new QToolButton(GroupDOVIZ), "SpeedKur");
    SpeedKur->setText(T("Kurlar"));
    SpeedKur->setToolTip(T("Cari hareket için geçerli döviz kurları"));
    SpeedDovizKayit = adli(new QToolButton(GroupDOVIZ), "SpeedDovizKayit");
    SpeedDovizKayit->setText(T("Döviz Birim Kayıt"));
    dl->addWidget(SpeedKur);
    dl->addWidget(SpeedDovizKayit);
    g->addWidget(GroupDOVIZ, 2, 3);
    DBRadioGroup2 = bagli(new TsDBRadioGroup(Ust), "DBRadioGroup2", s, "KPBDVZ");
    // The first caption stores "1" and the second "0", so KPBDVZ is 1 for "KPB" and 0 for "Döviz".
    // KPBDVZ2 on the payment page uses the same pair.
    DBRadioGroup2->Values = {QStringLiteral("1"), QStringLiteral("0")};
    DBRadioGroup2->SetItems({T("KPB"), T("Döviz")});
    g->addWidget(DBRadioGroup2, 3, 3);
    GroupDVZTUTAR = adli(new QGroupBox(Ust), "GroupDVZTUTAR");
    auto* tg = new QGridLayout(GroupDVZTUTAR);
    RxDVZ_NAKUCR = tutar("RxDVZ_NAKUCR", "DVZ_NAKUCR");
    RxDVZ_HAVALE = tutar("RxDVZ_HAVALE", "DVZ_HAVALE");
    RxDVZ_ISK = tutar("RxDVZ_ISK", "DVZ_ISK");
    RxDVZ_GENELTOP = tutar("RxDVZ_GENELTOP", "DVZ_GENELTOP");
    RxDVZ_GENELTOP->setReadOnly(true);
    RxARACI_BEDELI_DVZ = tutar("RxARACI_BEDELI_DVZ", "ARACI_BEDELI_DVZ");
    int i = 0;
    // The boxes follow the order of the amounts on the left: fee, transfer, discount, total,
    // broker. They carry no labels of their own, so a change of order on one side has to be made
    // on the other.
    for (TJvDBCalcEdit* e : {RxDVZ_NAKUCR, RxDVZ_HAVALE, RxDVZ_ISK, RxDVZ_GENELTOP, RxARACI_BEDELI_DVZ})
        tg->addWidget(e, i++, 0);
    g->addWidget(GroupDVZTUTAR, 0, 4, 5, 1);
    DBTextODEME_STR = bagli(new TsDBText(Ust), "DBTextODEME_STR", s, "ODEME_STR");
    g->addWidget(DBTextODEME_STR, 5, 0, 1, 5);

    // As with every control here that has a handler of its own, the choice is written to its field
    // first, because the control itself may otherwise wait until it loses the focus.
    connect(DBRadioGroup1, &TsDBRadioGroup::Secildi, this, belgef::sinirda([this] {
                yaz(DBRadioGroup1);
                DBRadioGroup1Change();
            }));
    connect(DBRadioGroup2, &TsDBRadioGroup::Secildi, this, belgef::sinirda([this] {
                yaz(DBRadioGroup2);
                DBRadioGroup2Change();
            }));
    connect(DBCheckCARIHRK, &QCheckBox::clicked, this, belgef::sinirda([this] { yaz(DBCheckCARIHRK); }));
    connect(DBCheckDVZKUL, &QCheckBox::clicked, this, belgef::sinirda([this] {
                yaz(DBCheckDVZKUL);
                DBCheckDVZKULClick();
            }));
    connect(DBCheckDVZ_HSISLE, &QCheckBox::clicked, this, belgef::sinirda([this] {
                yaz(DBCheckDVZ_HSISLE);
                NkDovizHesabaIsle();
            }));
    // textActivated comes only from a choice of the user. Clearing and filling the list in
    // FormShow therefore does not change the slip's currency.
    connect(DBComboDVZBRM, &QComboBox::textActivated, this, belgef::sinirda([this] { DBComboDVZBRMChange(); }));
    connect(SpeedKur, &QToolButton::clicked, this, belgef::sinirda([this] { KurGosterClick(); }));
    connect(SpeedDovizKayit, &QToolButton::clicked, this, belgef::sinirda([] { DvizSabitleri1Click(); }));
}

void TK_NakliyeF::odemeKur(QWidget* Ust) {
    db::DataSource* s = D_Nakliye ? &D_Nakliye->Nakliye_S : nullptr;
    auto* g = new QGridLayout(Ust);
    DBCheckODEME = belgef::evetHayirKutusu(Ust, "DBCheckODEME", s, "ODEME_YAPT", "Ödeme Yaptı");
    g->addWidget(DBCheckODEME, 0, 0);
    GroupODEME = adli(new QGroupBox(Ust), "GroupODEME");
    auto* og = new QGridLayout(GroupODEME);
    RxODENEN_TUTAR = bagli(new TJvDBCalcEdit(GroupODEME), "RxODENEN_TUTAR", s, "ODENEN_TUTAR");
    RxODENEN_TUTAR_DVZ = bagli(new TJvDBCalcEdit(GroupODEME), "RxODENEN_TUTAR_DVZ", s, "ODENEN_TUTAR_DVZ");
    LabelParaSimge = adli(new QLabel(GroupODEME), "LabelParaSimge");
    LabelDvzSimge = adli(new QLabel(GroupODEME), "LabelDvzSimge");
    DBRadioGroup3 = bagli(new TsDBRadioGroup(GroupODEME), "DBRadioGroup3", s, "KPBDVZ2");
    DBRadioGroup3->Values = {QStringLiteral("1"), QStringLiteral("0")};
    DBRadioGroup3->SetItems({T("KPB"), T("Döviz")});
    DBComboBox1 = bagli(new TsDBComboBox(GroupODEME), "DBComboBox1", s, "ISL_TURU");
    for (const char* t : {"Çek", "Dekont", "Evrak", "Nakit", "Senet", "Slip"}) DBComboBox1->addItem(T(t));
    og->addWidget(new QLabel(T("Ödenen Tutar"), GroupODEME), 0, 0);
    og->addWidget(RxODENEN_TUTAR, 0, 1);
    og->addWidget(LabelParaSimge, 0, 2);
    og->addWidget(RxODENEN_TUTAR_DVZ, 1, 1);
    og->addWidget(LabelDvzSimge, 1, 2);
    og->addWidget(DBRadioGroup3, 0, 3, 2, 1);
    og->addWidget(new QLabel(T("İşlem Türü"), GroupODEME), 2, 0);
    og->addWidget(DBComboBox1, 2, 1);
    // the cash-desk and the bank group share one place
    auto* yer = new QVBoxLayout;
    GroupKASA = adli(new QGroupBox(T(" Kasa Seçimi "), GroupODEME), "GroupKASA");
    auto* kl = new QHBoxLayout(GroupKASA);
    DBComboKASA = bagli(new TsDBComboBox(GroupKASA), "DBComboKASA", s, "KASA_ADI");
    SpeedKasaKayit = adli(new QToolButton(GroupKASA), "SpeedKasaKayit");
    SpeedKasaKayit->setText(T("Kasa Kart Kaydı"));
    kl->addWidget(DBComboKASA, 1);
    kl->addWidget(SpeedKasaKayit);
    GroupBANKA = adli(new QGroupBox(T(" Banka Seçimi"), GroupODEME), "GroupBANKA");
    auto* bl = new QHBoxLayout(GroupBANKA);
    DBComboBANKA = bagli(new TsDBComboBox(GroupBANKA), "DBComboBANKA", s, "BANKA_ADI");
    SpeedBankaKayit = adli(new QToolButton(GroupBANKA), "SpeedBankaKayit");
    SpeedBankaKayit->setText(T("Banka Kaydı"));
    bl->addWidget(DBComboBANKA, 1);
    bl->addWidget(SpeedBankaKayit);
    // Both groups sit in the same layout one below the other; hiding one lets the other take its
    // place without a gap.
    yer->addWidget(GroupBANKA);
    yer->addWidget(GroupKASA);
    og->addLayout(yer, 3, 0, 1, 4);
    g->addWidget(GroupODEME, 1, 0);
    // chosen with the mouse only
    for (QComboBox* c : {static_cast<QComboBox*>(DBComboBox1), static_cast<QComboBox*>(DBComboKASA),
                         static_cast<QComboBox*>(DBComboBANKA)})
        c->installEventFilter(this);

    connect(DBCheckODEME, &QCheckBox::clicked, this, belgef::sinirda([this] { yaz(DBCheckODEME); }));
    connect(DBRadioGroup3, &TsDBRadioGroup::Secildi, this, belgef::sinirda([this] {
                yaz(DBRadioGroup3);
                DBRadioGroup3Change();
            }));
    // Writes the choice at once. The keys of these boxes are mostly held back by eventFilter, and
    // leaving the box is not needed for the slip to have the value.
    for (TsDBComboBox* c : {DBComboBox1, DBComboKASA, DBComboBANKA})
        connect(c, &QComboBox::activated, this, belgef::sinirda([c] { yaz(c); }));
    connect(SpeedKasaKayit, &QToolButton::clicked, this, belgef::sinirda([this] {
                // The form may have added, renamed or deleted cash desks, so the list is read
                // again and the slip's own name selected. A name no longer in the list gives index
                // -1 and an empty box; selecting by index does not emit activated, so the slip
                // itself stays unchanged.
                anamenu::FormuAc(QStringLiteral("TK_KasaF"));
                ComboKasaAktar(*DBComboKASA);
                DBComboKASA->setCurrentIndex(DBComboKASA->findText(Metin(n(), "KASA_ADI")));
            }));
    connect(SpeedBankaKayit, &QToolButton::clicked, this, belgef::sinirda([this] {
                anamenu::FormuAc(QStringLiteral("TK_BankaF"));
                ComboBankaAktar(*DBComboBANKA);
                DBComboBANKA->setCurrentIndex(DBComboBANKA->findText(Metin(n(), "BANKA_ADI")));
            }));
}

// Creates the commands with their keys, then puts them on the buttons, the toolbar, the print menu
// and the two navigators. Since buttons and keys share one action, enabling or disabling that
// action governs both ways in. Suffix 1 marks the commands of the slip, suffix 2 those of its
// lines.
void TK_NakliyeF::eylemler() {
    using belgef::eylem;
    const auto K = [](QKeyCombination k) { return QKeySequence(k); };
    YeniFis = eylem(this, "YeniFis", "Yeni Fiş (Ctrl+F2)", K(Qt::CTRL | Qt::Key_F2), nullptr, [this] { YeniFisExecute(); });
    GONCRBUL = eylem(this, "GONCRBUL", "Cari bul (F5)", K(Qt::Key_F5), nullptr, [this] { CariBul(true); });
    ALCCRBUL = eylem(this, "ALCCRBUL", "Cari bul (F6)", K(Qt::Key_F6), nullptr, [this] { CariBul(false); });
    Temizle1 = eylem(this, "Temizle1", "Temizle (Alt+T)", K(Qt::ALT | Qt::Key_T), nullptr, [this] { Temizle(true); });
    Temizle2 = eylem(this, "Temizle2", "Temizle (Alt+R)", K(Qt::ALT | Qt::Key_R), nullptr, [this] { Temizle(false); });
    GonKartAc = eylem(this, "GonKartAc", "Gönderen Kartını Aç", {}, nullptr, [this] { CariKartiAc(true); });
    AlcKartAc = eylem(this, "AlcKartAc", "Alıcı Kartını Aç", {}, nullptr, [this] { CariKartiAc(false); });
    DataSetDelete1 = eylem(this, "DataSetDelete1", "Sil", K(Qt::CTRL | Qt::Key_F3), nullptr, [] {
        if (D_Nakliye->Nakliye_S.enabled && n().active() && !n().isEmpty()) n().remove();
    });
    DataSetPost1 = eylem(this, "DataSetPost1", "Kaydet", K(Qt::ALT | Qt::Key_F2), nullptr, [this] {
        // The open grid cell and the focused control can both hold text that no dataset has yet.
        // They are emptied into the fields first; otherwise the save would go through without the
        // last thing typed.
        ZTRXDBGrid1->CommitEditor();
        belgef::odaktakiniYaz();
        if (n().active() && n().editing()) n().post();
    });
    DataSetCancel1 = eylem(this, "DataSetCancel1", "Vazgeç", K(Qt::Key_F3), nullptr, [] {
        if (n().active() && n().editing()) n().cancel();
    });
    DataSetRefresh1 = eylem(this, "DataSetRefresh1", "Yenile", {}, nullptr, [this] {
        // Reading the slip again would lose unsaved changes, so an edited slip is left alone. The
        // slip is opened anew by its key, after which the panels are set again.
        if (!D_Nakliye->Nakliye_S.enabled || n().editing() || n().isEmpty()) return;
        D_Nakliye->NakliyeAc(finans::Kod(n(), "BLNKKODU"));
        FisButonAyarla();
    });
    DataSetInsert2 = eylem(this, "DataSetInsert2", "Yeni Satır", K(Qt::Key_F7), nullptr, [this] {
        if (!D_Nakliye->Nakliye_S.enabled) return bilgi("Nakliye Fişini seçiniz...");
        if (!satirlar().active()) satirlar().open();
        // the column first: moving the grid's cell afterwards would leave the new line
        ZTRXDBGrid1->setFocus();
        ZTRXDBGrid1->SelectField(QStringLiteral("MIKTARI"));
        satirlar().append();
    });
    DataSetDelete2 = eylem(this, "DataSetDelete2", "Satır Sil", K(Qt::Key_F10), nullptr, [] {
        if (satirlar().active() && !satirlar().isEmpty()) satirlar().remove();
    });
    DataSetPost2 = eylem(this, "DataSetPost2", "Satır Kaydet", K(Qt::Key_F8), nullptr, [this] {
        ZTRXDBGrid1->CommitEditor();
        if (satirlar().active() && satirlar().editing()) satirlar().post();
    });
    DataSetCancel2 = eylem(this, "DataSetCancel2", "Satır Vazgeç", K(Qt::Key_F9), nullptr, [] {
        if (satirlar().active() && satirlar().editing()) satirlar().cancel();
    });
    Aciklama = eylem(this, "Aciklama", "Açıklama düzenle (Ctrl+A)", K(Qt::CTRL | Qt::Key_A), nullptr, [] {
        if (D_Nakliye->Nakliye_S.enabled) D_Nakliye->AciklamaOlustur();
    });
    // the driver, line and slip-list forms come with their own module
    SoforBul = belgef::aracEylemi(this, "SoforBul", "Şoför Bul", K(Qt::CTRL | Qt::Key_F7), nullptr,
                                  QStringLiteral("TA_NakliyeSoforAraF"), [this] { SoforBulExecute(); });
    YeniSofor = belgef::aracEylemi(this, "YeniSofor", "Yeni şoför kaydı", {}, nullptr, QStringLiteral("TK_NakSofF"),
                                   [] { anamenu::FormuAc(QStringLiteral("TK_NakSofF")); });
    HatNokta = belgef::aracEylemi(this, "HatNokta", "Hat - Nokta kaydı yap", {}, nullptr, QStringLiteral("TK_NakHtNkF"),
                                  [] { anamenu::FormuAc(QStringLiteral("TK_NakHtNkF")); });
    EskiFisler = belgef::aracEylemi(this, "EskiFisler", "Eski Fişler", K(Qt::CTRL | Qt::Key_F), nullptr,
                                    QStringLiteral("TF_NakliyeF"), [this] {
                                        // If the slip list is already open behind this card,
                                        // closing the card leads back to it. Otherwise the list is
                                        // opened from here, and a slip chosen there is taken over
                                        // through AcilacakNakliyeKodu.
                                        if (F_NakliyeF) return (void)close();
                                        anamenu::FormuAc(QStringLiteral("TF_NakliyeF"));
                                        NakliyeLocate();
                                    });
    SpeedSofor->setDefaultAction(SoforBul);
    // setDefaultAction copies the action's caption to the button, so the short text has to be set
    // after it.
    SpeedSofor->setText(QStringLiteral("..."));
    SpeedYeniSofor->setDefaultAction(YeniSofor);
    SpeedHatNokta->setDefaultAction(HatNokta);
    AraciBul = eylem(this, "AraciBul", "Aracı Şoför Bul", {}, nullptr, [this] { AraciBulExecute(); });
    Onizle = eylem(this, "Onizle", "Önizleme Yap", K(Qt::Key_F4), nullptr, [this] { YazdirExecute(false, false); });
    Yazdir = eylem(this, "Yazdir", "Yazdır", K(Qt::CTRL | Qt::Key_F4), nullptr, [this] { YazdirExecute(true, false); });
    ListedenSec = eylem(this, "ListedenSec", "Listeden Seç", {}, nullptr, [this] { YazdirExecute(false, true); });
    Ayarlar = eylem(this, "Ayarlar", "Ayarlar", {}, nullptr, [this] { YazdirExecute(false, true); });
    Kapat = eylem(this, "Kapat", "Kapat", K(Qt::Key_Escape), nullptr, [this] { close(); });
    CariHrGir = eylem(this, "CariHrGir", "Cr.Hr.Girişi", {}, nullptr, [this] { CariHrGirExecute(); });
    Faturalandir = eylem(this, "Faturalandir", "Faturalandır", {}, nullptr, [this] { FaturalandirExecute(); });

    auto* arac = adli(new QToolBar(this), "ToolBar1");
    arac->addAction(EskiFisler);
    arac->addAction(CariHrGir);
    arac->addAction(Faturalandir);
    YazdirDugmesi = adli(new QToolButton(arac), "actYazdir");
    YazdirDugmesi->setText(T("Yazdır"));
    YazdirDugmesi->setPopupMode(QToolButton::InstantPopup);
    auto* menu = adli(new QMenu(YazdirDugmesi), "PopupYazdir");
    for (QAction* a : {Yazdir, Onizle, ListedenSec}) menu->addAction(a);
    menu->addSeparator();
    menu->addAction(Ayarlar);
    YazdirDugmesi->setMenu(menu);
    actYazdir = arac->addWidget(YazdirDugmesi);
    // The button is already named actYazdir. The toolbar's action for it gets another name so that
    // a search by object name does not mix the two up.
    actYazdir->setObjectName(QStringLiteral("actYazdirEylem"));
    arac->addAction(Kapat);
    // Index 1 puts the toolbar right below the header. The layout then holds six items, so the
    // bottom row, second from the end, is found at index 4.
    if (auto* ana = qobject_cast<QVBoxLayout*>(layout())) ana->insertWidget(1, arac);
    // the slip's and the lines' navigators
    auto* alt = qobject_cast<QHBoxLayout*>(layout()->itemAt(layout()->count() - 2)->layout());
    if (alt) {
        auto* nav = adli(new QToolBar(this), "DBNavigator2");
        for (QAction* a : {DataSetInsert2, DataSetDelete2, DataSetPost2, DataSetCancel2}) nav->addAction(a);
        alt->insertWidget(1, nav);
        belgef::gezgin(this, alt, {DataSetDelete1, DataSetPost1, DataSetCancel1, DataSetRefresh1});
    }
    // The buttons trigger the actions instead of calling CariKartiAc. A disabled action ignores
    // trigger(), so switching it off for lack of rights also stops the button.
    connect(BtnGonKart, &QPushButton::clicked, GonKartAc, &QAction::trigger);
    connect(BtnAlcKart, &QPushButton::clicked, AlcKartAc, &QAction::trigger);
}

// ------------------------------------------------------------------ life

void TK_NakliyeF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (!ilk_) return;
    ilk_ = false;
    platform::runAtBoundary([this] {
        FormShow();
        return true;
    });
}

// Brings the card to its starting state. The source is switched off and the lists are filled
// before NakliyeLocate opens a slip; the rights, the currency controls and the automatic fee are
// set afterwards, because they depend on the slip then shown.
void TK_NakliyeF::FormShow() {
    PageControl1->setCurrentWidget(TabGenel);
    nakliyef::ozelAlanKur(*ZTOzelAlan1, &D_Nakliye->Nakliye_S, QStringLiteral("NAKLIYE"), QStringLiteral("TOPLUTASIMA"));
    NkKurlaCarpGit = true;
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    K_NakliyeF = this;
    NakliyeKartAcik = true;
    // With the source off the bound controls stay empty and the commands refuse to work, although
    // the dataset below is opened. It is the sign for "no slip chosen yet".
    D_Nakliye->Nakliye_S.setEnabled(false);
    if (!n().active()) {
        // the card holds only the slip it shows
        D_Nakliye->Nakliye_Ds.setSql(QStringLiteral("SELECT * FROM NAKLIYE WHERE BLNKKODU IS NULL"));
        // Opening without a row still gives the dataset its fields, which a new slip needs.
        n().open();
    }
    FisButonAyarla();
    // Filling the line's combo box changes its text, which would start the refill of the points
    // for every change. The flag holds that back until all lists are ready.
    kuruluyor_ = true;
    ComboNakliyeGrupAktar(*DBComboGRUBU);
    ComboHatAktar(*DBComboHAT);
    ComboKasaAktar(*DBComboKASA);
    ComboBankaAktar(*DBComboBANKA);
    kuruluyor_ = false;
    LabelParaSimge->setText(finans::Ayar("PARA_SIMGE"));
    if (!satirlar().active()) satirlar().open();
    NakliyeLocate();
    DBCheckODEMEClick();
    // Without the right to see accounts, both sides lose the button and the action. CariKartiAc
    // tests only GonKartAc for either side, so the two actions have to be switched together.
    if (!anamenu::ModulYetkisi(QStringLiteral("CARI_GOR"))) {
        BtnGonKart->hide();
        BtnAlcKart->hide();
        GonKartAc->setEnabled(false);
        AlcKartAc->setEnabled(false);
    }
    if (finans::AyarAcik("DVZKUL")) {
        DBComboDVZBRM->clear();
        ComboDovizAktar(*DBComboDVZBRM);
    }
    NKDovizObjAyar();
    PageUCRET->setCurrentWidget(TabUcret);
    DBCheckOTOHESAPClick();
    SatirSayisiGoster(satirlar().active() ? satirlar().recordCount() : 0);
    belgef::araclariYenile(this);
}

// The dialog closes only when the base class's done runs. Pending text is written first so that
// the question about unsaved changes takes it into account; a refusal returns early and leaves the
// card, its data and the globals as they were. Only after that are the slip and its lines closed.
void TK_NakliyeF::done(int r) {
    if (D_Nakliye && n().active() && n().editing()) {
        ZTRXDBGrid1->CommitEditor();
        belgef::odaktakiniYaz();
        if (!belgef::kapanabilir(n())) return;
    }
    if (D_Nakliye) {
        n().close();
        D_Nakliye->NakHr_Ds.close();
    }
    NakliyeKartAcik = false;
    if (K_NakliyeF == this) K_NakliyeF = nullptr;
    TZtFormBaseF::done(r);
}

// Ctrl+A is caught as ShortcutOverride: an edit would accept that event and keep the key for
// itself. Swallowed here without being accepted, it goes on as a shortcut and reaches the Aciklama
// action. The rest refreshes pick lists on focus and decides what keys do in each kind of control.
bool TK_NakliyeF::eventFilter(QObject* o, QEvent* e) {
    // Ctrl+A builds the description, also from an edit (which would select its text)
    if (e->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(e)->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_A))
        return true;
    if (e->type() == QEvent::FocusIn) {
        if (o == ZTRXDBGrid1 && D_Nakliye) {
            // every kind of goods used on any slip
            QStringList cinsler;
            // Genel_Q is a shared query, so it is closed before its text is replaced and again as
            // soon as the names are copied. GROUP BY 1 gives each kind once; empty names are left
            // out of the list.
            TZtAdQuery& q = D_Nakliye->Genel_Q;
            q.close();
            q.setSql(QStringLiteral("SELECT CINSI FROM NAK_HR GROUP BY 1 ORDER BY 1"));
            q.open();
            for (q.first(); !q.eof(); q.next())
                if (const QString c = q.fieldByName(QStringLiteral("CINSI")).asString(); !c.isEmpty()) cinsler << c;
            q.close();
            ZTRXDBGrid1->FieldStyle(QStringLiteral("CINSI")).PickList = cinsler;
        } else if (o == DBComboHAT || o == DBComboNOKTA) {
            // Both texts are read before the refill and put back afterwards, since filling a combo
            // box can change what it shows. Entering the line's box renews both lists, entering
            // the point's box only its own. The flag stops editTextChanged from filling the points
            // a second time.
            kuruluyor_ = true;
            const QString hat = DBComboHAT->currentText(), nokta = DBComboNOKTA->currentText();
            if (o == DBComboHAT) ComboHatAktar(*DBComboHAT);
            ComboNoktaAktar(hat, *DBComboNOKTA);
            DBComboHAT->setEditText(hat);
            DBComboNOKTA->setEditText(nokta);
            kuruluyor_ = false;
        }
    }
    // BalonSure counts the hints shown: at 0 and 1 the tip appears for five seconds, from 2 on it
    // stays away. A visible tip is not counted again.
    if (e->type() == QEvent::Enter && o == RxARACI_BEDELI && BalonSure < 2 && !QToolTip::isVisible()) {
        ++BalonSure;
        QToolTip::showText(BtnAraci->mapToGlobal(QPoint(BtnAraci->width() / 2, 0)),
                           T("Aracı Şoför Bul kullanılırsa\r\nAracı bedeli seçilen şoföre alacak olarak işlenecektir.."),
                           BtnAraci, {}, 5000);
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        const bool gecis = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
        // Plain keys end here, Enter included, so that a stray key does not change how the payment
        // is booked. F1 to F12, Escape and Tab go through, as do keys with a modifier.
        if (o == DBComboBox1 || o == DBComboKASA || o == DBComboBANKA) {
            // chosen with the mouse; the form's keys and Tab still work
            if (k->modifiers() == Qt::NoModifier && !(k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F12) &&
                k->key() != Qt::Key_Escape && !gecis)
                return true;
            return false;
        }
        // The currency changes with the arrow keys or the mouse. Letters are swallowed because a
        // combo box would jump to a matching entry on them; Enter moves on, and Escape, function
        // keys and Ctrl or Alt combinations keep their meaning for the form.
        if (o == DBComboDVZBRM) {
            if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down || gecis) return false;
            if (enter) {
                focusNextChild();
                return true;
            }
            if (k->key() == Qt::Key_Escape || (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F12) ||
                k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                return false;
            return true;
        }
        if (enter && k->modifiers() == Qt::NoModifier) {
            // While a combo box's list is open, Enter has to pick the marked entry. Only with the
            // list closed does it write the value and step to the next control.
            if (auto* c = qobject_cast<QComboBox*>(o); c && c->view() && c->view()->isVisible()) return false;
            belgef::odaktakiniYaz();
            focusNextChild();
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}

// ------------------------------------------------------------------ what the module asks

bool TK_NakliyeF::duzenleniyor() const { return D_Nakliye && n().active() && n().editing(); }
// An open dataset alone is not enough: FormShow opens it without a row and with the source off.
// This can also be true for an empty slip dataset, so callers that read fields test editing() or
// isEmpty() as well.
bool TK_NakliyeF::fisGosteriliyor() const { return D_Nakliye && D_Nakliye->Nakliye_S.enabled && n().active(); }

// To be called after anything that can change which slip is shown. The panels follow the source's
// enabled flag, the line count is cleared when there is no slip, and the notification at the end
// makes every linked control, and the card's own listener, read the record again.
void TK_NakliyeF::FisButonAyarla() {
    const bool on = D_Nakliye && D_Nakliye->Nakliye_S.enabled;
    for (QWidget* w : {PanelGNAL, static_cast<QWidget*>(GroupBILG), static_cast<QWidget*>(PageUCRET)}) w->setEnabled(on);
    if (!on) StatusPanel2->clear();
    // the controls show the slip, or nothing, again
    if (D_Nakliye) D_Nakliye->Nakliye_S.notifyDataSetChanged();
}

// Applies the automatic fee setting. DBRadioGroup2Change runs first so that nothing it does to the
// fee boxes can undo the lock set at the end. Callers that come from a click must have written
// OTO_HESAP already, as the field and not the box is read.
void TK_NakliyeF::DBCheckOTOHESAPClick() {
    if (!D_Nakliye) return;
    DBRadioGroup2Change();
    if (duzenleniyor()) D_Nakliye->AciklamaOlustur();
    // The field is read only if there is a record: a slip being entered counts, an empty dataset
    // that is not edited does not.
    const bool oto = fisGosteriliyor() && (n().editing() || !n().isEmpty()) && F(n(), "OTO_HESAP").asInteger() == 1;
    DBRadioGroup2->setEnabled(!oto);
    // While the fee is calculated, neither the local nor the currency fee can be typed. This
    // branch only locks the boxes and never unlocks them.
    if (oto) {
        RxNAK_UCRETI->setEnabled(false);
        RxDVZ_NAKUCR->setEnabled(false);
    }
}

// Shared by the group, line and point boxes, whichever is left. When grupDenetle returns true the
// focus goes back to the group, except on a disabled panel, where no control could take it.
void TK_NakliyeF::DBComboGRUBUExit() {
    if (!D_Nakliye) return;
    belgef::odaktakiniYaz();
    if (belgef::grupDenetle(n(), D_Nakliye->Grup_Ds, "NAK_GRUP", [this] { GrupKaydi(); }) && PanelGNAL->isEnabled())
        Odakla(QStringLiteral("DBComboGRUBU"));
}

void TK_NakliyeF::Odakla(const QString& Kontrol) {
    QString ad = Kontrol;
    // Callers may pass a control's name or a column's. DBEditGON_ILI is found directly; GON_ILI
    // matches no control name, so the loop takes the first named control bound to that column. If
    // neither fits, the name goes on as it came.
    if (!findChild<QWidget*>(ad)) {
        // a field's name: its bound control
        for (QWidget* w : findChildren<QWidget*>())
            if (auto* k = dynamic_cast<TZtDBKontrol*>(w); k && k->DataField() == Kontrol && !w->objectName().isEmpty()) {
                ad = w->objectName();
                break;
            }
    }
    belgef::odakla(this, {PageControl1, PageUCRET}, ad);
}

// Asks whether the cash-desk group is offered, not whether it is on the screen. isHidden() tells
// an explicit hide, while isVisible() would also be false whenever another page is in front. Index
// 1 is the payment page, the second one added to PageUCRET.
bool TK_NakliyeF::KasaGrubuGorunur() const {
    return PageUCRET->isTabVisible(1) && !GroupODEME->isHidden() && !GroupKASA->isHidden();
}
bool TK_NakliyeF::BankaGrubuGorunur() const {
    return PageUCRET->isTabVisible(1) && !GroupODEME->isHidden() && !GroupBANKA->isHidden();
}

void TK_NakliyeF::SatirSayisiGoster(int Sayi) { StatusPanel2->setText(QString::number(Sayi)); }

// Painting of the grid stops while the lines are detached and resumes afterwards, so intermediate
// states are not drawn. Each call with true needs a later one with false.
void TK_NakliyeF::SatirlarAyrik(bool Ayrik) { ZTRXDBGrid1->setUpdatesEnabled(!Ayrik); }

// ------------------------------------------------------------------ commands

void TK_NakliyeF::NakliyeLocate() {
    // Zero or less means that no slip was asked for. The global is emptied before the slip is
    // opened, so one request is served once, and a second call does nothing.
    if (!(AcilacakNakliyeKodu > 0)) return;
    const double kod = AcilacakNakliyeKodu;
    AcilacakNakliyeKodu = 0;
    D_Nakliye->NakliyeAc(kod);
    FisButonAyarla();
}

void TK_NakliyeF::YeniFisExecute() {
    ZTRXDBGrid1->CommitEditor();
    belgef::odaktakiniYaz();
    // Only a slip with real changes is saved before the next one begins. The two calls above come
    // first because text still in a cell or control would not yet count as a modification.
    if (n().active() && n().editing() && n().modified()) n().post();
    D_Nakliye->YeniNakliye();
    FisButonAyarla();
    if (isVisible()) DBEditGON_UNVANI->setFocus();
}

void TK_NakliyeF::CariBul(bool Gonderen) {
    belgef::odaktakiniYaz();
    // Without a slip on the card, the search starts a new one, so an account can be the first
    // thing entered. This happens before the search opens; leaving the search without a choice
    // does not take the new slip back.
    if (D_Nakliye->Nakliye_S.enabled) {
        if (!n().editing()) n().edit();
    } else {
        D_Nakliye->YeniNakliye();
        FisButonAyarla();
    }
    // -1 stands for "nothing chosen": CariAktar returns at once when the search leaves it as it
    // is.
    SecilenCariBlKodu = -1;
    carif::CariAra();
    CariAktar(Gonderen);
}

// Copies the account named by SecilenCariBlKodu into the sender's or the receiver's fields of the
// slip. The account is loaded first, so a deleted one ends with a message and without a change to
// the slip. The currency is set after the fields.
void TK_NakliyeF::CariAktar(bool Gonderen) {
    if (SecilenCariBlKodu == -1) return;
    if (!carif::CariYukle(SecilenCariBlKodu)) return bilgi("Cari Kartı bulunamıyor silinmiş olabilir...");
    db::DataSet& c = D_Cari->Cari_Ds;
    db::DataSet& d = n();
    if (!d.editing()) d.edit();
    for (const auto& a : kCariAlanlari) {
        // Text goes through MetinYaz, other types keep their own value. The key BLCRKODU is in the
        // same table, so it needs the second way if it is not a text column.
        db::Field& f = F(d, onek(Gonderen, a.Alan).constData());
        if (f.isText()) finans::MetinYaz(f, Metin(c, a.Cari));
        else f.setValue(F(c, a.Cari).value());
    }
    finans::MetinYaz(F(d, onek(Gonderen, "ADISOYADI").constData()),
                     Metin(c, "ADI") + QLatin1Char(' ') + Metin(c, "SOYADI"));
    NkCariDovizAyarla();
    // a currency slip takes the rates of its date, as a chosen currency does
    if (dovizFisi()) {
        // The rates have to be fetched before the amounts are multiplied; the other way round
        // would use those of the previous currency or date.
        NkKurAktar();
        NkKurlaCarp();
    }
    NKDovizObjAyar();
}

// Empties one side of a shown slip. BLCRKODU goes together with the visible fields, so the side no
// longer points to an account whose name has been removed. The change stays pending in the dataset
// until the slip is saved or cancelled.
void TK_NakliyeF::Temizle(bool Gonderen) {
    if (!D_Nakliye->Nakliye_S.enabled) return bilgi("Nakliye Fişini seçiniz...");
    db::DataSet& d = n();
    if (!d.editing()) d.edit();
    for (const char* a : {"BLCRKODU", "ADISOYADI", "UNVANI", "VERGI_DR", "ADRES", "CARIKODU", "CROZELKODU", "GRUBU",
                          "ALTGRUBU", "ILI", "ILCESI"})
        F(d, onek(Gonderen, a).constData()).clear();
}

void TK_NakliyeF::CariKartiAc(bool Gonderen) {
    if (!GonKartAc->isEnabled()) return;
    const QByteArray kod = onek(Gonderen, "BLCRKODU");
    // k is 0 when no slip is shown, when there is no record or when the side has no account, and
    // the call below is then told that there is no card to open.
    const double k = fisGosteriliyor() && (n().editing() || !n().isEmpty()) ? finans::Kod(n(), kod.constData()) : 0;
    belgef::cariKartiAc(n(), kod.constData(), k > 0, NakliyeKartAcik, [this, Gonderen, k] {
        SecilenCariBlKodu = k;
        // Resets the global to -1 however CariAktar is left, by an early return or an exception,
        // so a later search does not start from this account. The key was captured by value
        // because other forms write to the same global.
        struct Geri {
            ~Geri() { SecilenCariBlKodu = -1; }
        } geri;
        if (!n().editing()) n().edit();
        CariAktar(Gonderen);
    }, {});
}

void TK_NakliyeF::SoforBulExecute() {
    if (!D_Nakliye->Nakliye_S.enabled) return;
    NakSoforSecildi = false;
    anamenu::FormuAc(QStringLiteral("TA_NakliyeSoforAraF"));
    if (!NakSoforSecildi) return;
    db::DataSet& d = n();
    if (!d.editing()) d.edit();
    // A driver picked here does not come from an account. The broker links that AraciBulExecute
    // may have set are cleared, so the slip does not keep pointing to the former account beside a
    // new driver's name.
    for (const char* a : {"ARACIBLCRKODU", "ARACIBLCHKODU", "SOFOR", "PLAKA"}) F(d, a).clear();
    finans::MetinYaz(F(d, "SOFOR"), SecilenSoforAdi + QLatin1Char(' ') + SecilenSoforSoyadi);
    finans::MetinYaz(F(d, "PLAKA"), SecilenSoforPlakasi);
}

// Chooses an account as broker and fills the slip's driver from it. A driver already tied to the
// account is used as stored. If there is none, the user may turn the account into a driver; on
// refusal, or if no driver was saved, name and plate come from the account itself, with the
// account code as the plate.
void TK_NakliyeF::AraciBulExecute() {
    belgef::odaktakiniYaz();
    SecilenCariBlKodu = -1;
    carif::CariAra();
    // The key is copied and the global put back at once, so each of the returns below leaves it
    // clean for the next search.
    const double kod = SecilenCariBlKodu;
    SecilenCariBlKodu = -1;
    if (!(kod > 0)) return;
    if (!carif::CariYukle(kod)) return bilgi("Cari Kartı bulunamıyor silinmiş olabilir...");
    db::DataSet& c = D_Cari->Cari_Ds;
    const QString ad = Metin(c, "ADI") + QLatin1Char(' ') + Metin(c, "SOYADI");
    const QString cariKodu = Metin(c, "CARIKODU");
    db::DataSet& d = n();
    if (!D_Nakliye->Nakliye_S.enabled) {
        D_Nakliye->YeniNakliye();
        FisButonAyarla();
    } else if (!d.editing()) {
        d.edit();
    }
    F(d, "ARACIBLCRKODU").setValue(kod);
    TZtAdQuery& s = D_Nakliye->Sofor_Ds;
    // Runs the lookup on the shared Sofor_Ds and leaves it open on what was found, which sofordan
    // then reads. Calling it replaces whatever the dataset held before.
    const auto soforBul = [&s, kod] {
        return finans::Ac(s, QStringLiteral("SELECT * FROM NAK_SOFOR WHERE BLCRKODU=:P1"), {kod});
    };
    const auto sofordan = [&] {
        finans::MetinYaz(F(d, "SOFOR"), Metin(s, "ADI") + QLatin1Char(' ') + Metin(s, "SOYADI"));
        finans::MetinYaz(F(d, "PLAKA"), Metin(s, "PLAKA"));
    };
    const auto caridan = [&] {
        finans::MetinYaz(F(d, "SOFOR"), ad);
        finans::MetinYaz(F(d, "PLAKA"), cariKodu);
    };
    if (soforBul()) return sofordan();
    const QString soru = QLatin1Char('"') + ad + QLatin1Char('"') + T(" Carisini Şoför olarak kaydetmek istiyormusunuz ?");
    if (!ZtGenel1 || ZtGenel1->MesajYESNO(soru) != mrYes) return caridan();
    // the account becomes a driver: the driver card when the program has it, else the row as it is
    s.close();
    s.setSql(QStringLiteral("SELECT * FROM NAK_SOFOR WHERE BLCRKODU IS NULL"));
    s.open();
    // The appended row leaves the dataset in Insert state. That is what the driver card checks
    // when it is created: it then keeps this row instead of loading the whole list.
    s.append();
    F(s, "BLCRKODU").setValue(kod);
    for (const char* a : {"ADI", "SOYADI", "TEL1", "TEL2", "CEPTEL", "EVTEL", "FAX"}) finans::MetinYaz(F(s, a), Metin(c, a));
    finans::MetinYaz(F(s, "ADRES"), Metin(c, "ADRES1") + QLatin1Char(' ') + Metin(c, "ADRES2"));
    finans::MetinYaz(F(s, "E_MAIL"), Metin(c, "EMAIL"));
    finans::MetinYaz(F(s, "PLAKA"), cariKodu);
    if (anamenu::Kayitli(QStringLiteral("TK_NakSofF"))) anamenu::FormuAc(QStringLiteral("TK_NakSofF"));
    else
        platform::runAtBoundary([&s] {
            s.post();
            return true;
        });
    // A row still being entered was not saved, whether the save failed or was left undone. It is
    // dropped, since the lookup that follows needs the same dataset.
    if (s.active() && s.editing()) s.cancel();
    // The driver is looked up again by the account's key instead of being read from the form: only
    // a row that was really saved is found, and anything else falls back to the account.
    if (soforBul()) sofordan();
    else caridan();
}

// Opens the editor of the slip groups and then refills the combo box. The text is read before the
// refill and set again, so a group just typed is not lost.
void TK_NakliyeF::GrupKaydi() {
    GrupAyarla(QStringLiteral("D_Nakliye.Grup_S"), T("Nakliye Grupları"), ztcolor::clWindow);
    const QString metin = DBComboGRUBU->currentText();
    ComboNakliyeGrupAktar(*DBComboGRUBU);
    DBComboGRUBU->setEditText(metin);
}

// Turns the slip into an invoice or reopens the one it has. It needs a saved slip with the fee
// type "Alıcıdan", stored as "1", and hands over to the invoice form through globals.
void TK_NakliyeF::FaturalandirExecute() {
    if (!fisGosteriliyor() || (!n().editing() && n().isEmpty())) return bilgi("Nakliye Fişini seçiniz...");
    if (Metin(n(), "GON_ALAN") != QLatin1String("1"))
        return bilgi("Faturalandırma işlemi sadece ücret tipi \"Alıcıdan\" olan fişler için geçerlidir...");
    if (n().editing()) return bilgi("Lütfen irsaliye fiş kaydını tamamlayınız...");
    // The stored key is used only if the invoice still exists. With BLFTKODU 57 and a row in
    // FATURA, 57 is opened without a question; if that row was deleted, AcilacakFaturaKodu is not
    // set here and the user is asked about a new invoice.
    const double fatura = finans::Kod(n(), "BLFTKODU");
    if (fatura > 0 &&
        D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM FATURA WHERE BLFTKODU=?"), {fatura}).toInt() > 0)
        AcilacakFaturaKodu = fatura;
    if (AcilacakFaturaKodu < 1 && !finans::Evet(T("Aktif nakliye fişini faturalandırmak istediğinizden eminmisiniz ?")))
        return;
    // Remembered now because the invoice form may move or close the slip's dataset; the slip is
    // opened again by this key at the end.
    const double fis = finans::Kod(n(), "BLNKKODU");
    FatDurum = 0;
    AlisTarafi = false;
    NakliyeFaturalama = true;
    // Ends the invoicing mode on every way out, also after an exception. It is destroyed when the
    // method ends, so the mode is still on while the slip is read again. A return must not be
    // placed between setting the flag and this guard.
    struct Bitir {
        ~Bitir() {
            NakliyeFaturalama = false;
            AcilacakFaturaKodu = 0;
        }
    } bitir;
    if (AnaF) AnaF->FaturaGiris();
    // the invoice's save links the slip: shown again as stored
    D_Nakliye->NakliyeAc(fis);
    FisButonAyarla();
}

// Serves print, preview and list alike: Yaz is true for Yazdir only, Goster for ListedenSec and
// Ayarlar, and both are false for the preview. A slip being edited is refused, so what is on the
// card and what is stored do not differ on paper.
void TK_NakliyeF::YazdirExecute(bool Yaz, bool Goster) {
    if (!fisGosteriliyor() || (!n().editing() && n().isEmpty())) return bilgi("Nakliye Fişini seçiniz...");
    if (n().editing()) return bilgi("Öncelikle Fiş kaydını tamamlayınız..");
    ozelrapor::RaporSec(ozelrapor::OzrDosyasi(QStringLiteral("K_NakliyeF")), Yaz, Goster);
}

void TK_NakliyeF::CariHrGirExecute() {
    // The account entry form opens only when no slip is being edited; an open but unedited slip
    // does not stand in its way.
    if (duzenleniyor()) {
        ZtGenel1->MesajBilgiExit(true, T("Öncelikle Kaydı tamamlayınız !"));
        return;
    }
    if (AnaF) AnaF->CariHareketGirii1Click();
}
