/*
 * Shows a filterable list of stock cards, with tools that depend on the mode the list was opened
 * in and a side panel that collects rows for label printing. Filter fields flow through ListeSql
 * into SQL lines and conditions, FiltreUygula binds and opens them on D_Stok->Stok_Ara2_Ds, and
 * FiltreSonrasi sets number formats and writes the row count that the size limits read back. Rows
 * picked for labels go into the memory table Etiket_T, which feeds the label grid and the print
 * calls. The list shares global flags and hooks with the stock card and search dialogs: GosterIlk
 * sets them and done() takes them down, so the mode has to be set before the form is shown.
 */
#include "stock/forms/F_StoklarU.h"

#include "accounts/D_CariU.h"
#include "accounts/forms/EtiketListesi.h"
#include "platform/print/Printers.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/AnaFHizmetleri.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/mainwindow/OzelRaporGiris.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/menu/AnaMenu.h"
#include "stock/D_StokU.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/K_BarkodAktarU.h"
#include "stock/forms/K_StFyYnlU.h"
#include "stock/forms/K_StokU.h"
#include "stock/forms/K_TopluStGrU.h"
#include "stock/forms/StokCombo.h"
#include "stock/forms/StokFormOrtak.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtBtnEdit.h"
#include "ui/controls/ZtColor.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

// The constructor points this at the newest form, and the destructor clears it only if it still
// points at the form being destroyed.
TF_StoklarF* F_StoklarF = nullptr;
// A reference, not a copy: setting either name changes the other, so the clear() in done() empties
// StokListeTipi as well.
QString& StokListeModu = StokListeTipi;

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
// Translates through ZtGenel1 when that object exists and otherwise returns the text as written,
// so captions can be built without it.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(U(s)) : U(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
constexpr ztcolor::TColor kOlive = static_cast<ztcolor::TColor>(0x008080);
constexpr ztcolor::TColor kKirmizi = static_cast<ztcolor::TColor>(0x0000FF);
// The grid gives these price columns the same titles as the FIYAT_SATIS ones, so the constructor
// colours their headings to tell them apart.
const QStringList kDovizKolonlari{QStringLiteral("DVZBRM"), QStringLiteral("DVZ_SATIS1"), QStringLiteral("DVZ_SATIS2"),
                                  QStringLiteral("DVZ_SATIS3"), QStringLiteral("DVZ_SATIS4")};
// Only the exact text "1" counts as on; an empty setting or other text counts as off.
bool ayarBir(const char* Alan) { return liste::AyarMetni(Alan) == QLatin1String("1"); }
// Without ZtGenel1 the message is dropped silently, so callers must not count on the user having
// seen it.
void bilgi(const QString& Mesaj) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(Mesaj);
}
} // namespace

// Builds the form in a fixed order. The tabs and filter fields come first, then araclar() and
// etiketPaneli(), because the action table further down copies the EtiketYaz and SeriEtiket
// pointers that araclar() creates. What depends on the mode or on settings such as DEPOKUL waits
// until GosterIlk.
TF_StoklarF::TF_StoklarF(QWidget* owner) : TListeFormF(QStringLiteral("F_StoklarF"), Aile::SiralamaSekmesi, owner) {
    F_StoklarF = this;
    ZTFormHeader1->SetTitle(T("Stok Arama"));
    TZtAdQuery& q = D_Stok->Stok_Ara2_Ds;
    ListeSorgusuAta(&q);
    AnaTablolar = {QStringLiteral("STOK")};
    AlanSql = QStringLiteral("SELECT S.* FROM STOK S");
    SayimTablosu = QStringLiteral("STOK S");
    SayimAnahtari = QStringLiteral("S.BLSTKODU");
    KayitBilgisiVar = true;

    QWidget* f1 = Sekme("TabSheet1", "Filtreleme");
    EditBLSTKODU1 = SayiEdit(f1, "EditBLSTKODU1");
    EditBLSTKODU2 = SayiEdit(f1, "EditBLSTKODU2");
    Satir(f1, "Bil.St.Kodu", EditBLSTKODU1, EditBLSTKODU2);
    // Makes one end of the stock code range. Alt is false for the first field and true for the
    // second, and the click passes Alt and !Alt on: the first button calls StokKoduAra(false,
    // true) and fills just the first field, the second calls StokKoduAra(true, false) and fills
    // both.
    const auto kodEdit = [this, f1](const char* Ad, bool Alt) {
        auto* e = new TZtBtnEdit(f1);
        e->setObjectName(QLatin1String(Ad));
        e->installEventFilter(this);
        Editler << e;
        connect(e, &TZtBtnEdit::ButtonClick, this, [this, Alt] {
            platform::runAtBoundary([&] {
                StokKoduAra(Alt, !Alt);
                return true;
            });
        });
        return e;
    };
    EditSTOKKODU1 = kodEdit("EditSTOKKODU1", false);
    EditSTOKKODU2 = kodEdit("EditSTOKKODU2", true);
    Satir(f1, "Stok Kodu", EditSTOKKODU1, EditSTOKKODU2);
    const auto metin = [this, f1](const char* Ad, const char* Etiket, int Uzunluk) {
        QLineEdit* e = MetinEdit(f1, Ad);
        e->setMaxLength(Uzunluk);
        Satir(f1, Etiket, e);
        return e;
    };
    EditBARKODU = metin("EditBARKODU", "Barkodu", 30);
    EditOZELKODU = metin("EditOZELKODU", "Özel Kod", 15);
    EditCINSI = metin("EditCINSI", "Cinsi", 50);
    EditBIRIMI = metin("EditBIRIMI", "Birimi", 15);
    EditURETICI = metin("EditURETICI", "Üret.Fir.", 15);
    EditMARKA = metin("EditMARKA", "Markası", 30);
    EditMODEL = metin("EditMODEL", "Modeli", 30);
    ComboGRUP = ComboYap(f1, "ComboGRUP");
    Satir(f1, "Grup Adı", ComboGRUP);
    ComboALTGRUP = ComboYap(f1, "ComboALTGRUP");
    Satir(f1, "Alt Grubu", ComboALTGRUP);
    ComboKALITE = ComboYap(f1, "ComboKALITE");
    // The first entry is a single space standing for no choice; ListeSql turns it into an empty
    // string before building the condition.
    ComboKALITE->addItems({QStringLiteral(" "), T("1.Kalite"), T("2.Kalite"), T("3.Kalite"), T("4.Kalite"),
                           T("5.Kalite")});
    Satir(f1, "Kalite", ComboKALITE);
    // Puts a combo and its label into a panel of their own, so both can be shown or hidden
    // together, as GosterIlk does with PanelDEPO.
    const auto panel = [f1](const char* Ad, const char* Etiket, QComboBox* c) {
        auto* p = new QWidget(f1);
        p->setObjectName(QLatin1String(Ad));
        auto* h = new QHBoxLayout(p);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(T(Etiket), p));
        // ComboYap created the combo on the tab page; it moves under the panel here so that hiding
        // the panel hides it too.
        c->setParent(p);
        h->addWidget(c, 1);
        Satir(f1, "", p);
        return p;
    };
    ComboDOVIZ = ComboYap(f1, "ComboDOVIZ");
    PanelDOVIZ = panel("PanelDOVIZ", "Vars.Döviz", ComboDOVIZ);
    ComboDEPO = ComboYap(f1, "ComboDEPO");
    PanelDEPO = panel("PanelDEPO", "Vars.Depo", ComboDEPO);
    CheckBAKIYE = new QCheckBox(T("Bakiyeyi Göster"), f1);
    CheckBAKIYE->setObjectName(QStringLiteral("CheckBAKIYE"));
    Satir(f1, "", CheckBAKIYE);

    QWidget* f2 = Sekme("TabSheet2", "Aralıklar");
    // Makes the two amount fields of a range and returns them lower end first; std::tie below
    // stores them in the matching members, so the order of names there matters.
    const auto aralik = [this, f2](const char* Ad, const char* Baslik, const char* Ilk, const char* Son) {
        TJvCalcEdit* a = TutarEdit(f2, Ilk, false);
        TJvCalcEdit* b = TutarEdit(f2, Son, false);
        AralikKutusu(f2, Ad, Baslik, a, b);
        return std::pair{a, b};
    };
    std::tie(RxCalcFIYAT1, RxCalcFIYAT2) = aralik("GroupFIYAT", " KPB Alış Fiyatı - 1 ", "RxCalcFIYAT1", "RxCalcFIYAT2");
    std::tie(RxCalcALISISK1, RxCalcALISISK2) =
        aralik("GroupALISISK", " İskonto Alış % ", "RxCalcALISISK1", "RxCalcALISISK2");
    std::tie(RxCalcSATISISK1, RxCalcSATISISK2) =
        aralik("GroupSATISISK", " İskonto Satış % ", "RxCalcSATISISK1", "RxCalcSATISISK2");
    std::tie(RxCalcKDV1, RxCalcKDV2) = aralik("GroupKDV", " Kdv % ", "RxCalcKDV1", "RxCalcKDV2");
    DateIMAL1 = TarihEdit(f2, "DateIMAL1");
    DateIMAL2 = TarihEdit(f2, "DateIMAL2");
    AralikKutusu(f2, "GroupIMAL", " İmal Tarihi ", DateIMAL1, DateIMAL2);
    DateSONKUL1 = TarihEdit(f2, "DateSONKUL1");
    DateSONKUL2 = TarihEdit(f2, "DateSONKUL2");
    AralikKutusu(f2, "GroupSONKUL", " Son Kullanma Tarihi ", DateSONKUL1, DateSONKUL2);

    ZTRXDBGrid1->SetDataSource(&D_Stok->Stok_Ara2_S);
    Kolonlar(ZTRXDBGrid1,
             {{"KAYDEDEN", "Kaydeden"},       {"DUZENLEYEN", "Düzenleyen"},   {"ONAY_KODU", "Onay Kodu"},
              {"STOKKODU", "Stok Kodu"},      {"BARKODU", "Barkodu"},         {"CINSI", "Cinsi"},
              {"GRUP_ADI", "Grup Adı"},       {"ALTGRUP", "Alt Grubu"},       {"BIRIMI", "Birimi"},
              {"BIRIM_2", "Birim 2"},         {"BIRIM_CARPAN", "Brm.Çarpan"}, {"MARKA", "Markası"},
              {"MODEL", "Modeli"},            {"KALITE", "Kalite"},           {"URETICI_FRM", "Üretici Firma"},
              {"FIYAT_SATIS1", "Satış Fiyatı 1"}, {"FIYAT_SATIS2", "Satış Fiyatı 2"},
              {"FIYAT_SATIS3", "Satış Fiyatı 3"}, {"FIYAT_SATIS4", "Satış Fiyatı 4"}, {"DVZBRM", "Döviz"},
              {"DVZ_SATIS1", "Satış Fiyatı 1"}, {"DVZ_SATIS2", "Satış Fiyatı 2"}, {"DVZ_SATIS3", "Satış Fiyatı 3"},
              {"DVZ_SATIS4", "Satış Fiyatı 4"}, {"MIKTAR_KALAN", "Kalan Miktar"}, {"DEPOADI", "Depo Adı"},
              {"IMAL_TARIHI", "İmal Tarihi"}, {"SONKUL_TARIHI", "Son Kul.Tarihi"}, {"OZEL_KODU", "Özel Kodu"},
              {"BLSTKODU", "Bil.St.Kodu"},    {"ALIS_ISK_ORANI", "Alış İsk.%"}, {"SATIS_ISK_ORANI", "Satış İsk.%"},
              {"KDV", "Kdv %"},               {"ACIKLAMA1", "Açıklama 1"},    {"ACIKLAMA2", "Açıklama 2"},
              {"ACIKLAMA3", "Açıklama 3"},    {"FIYAT_ALIS", "Alış Fiyatı 1"}, {"FIYAT_ALIS2", "Alış Fiyatı 2"},
              {"FIYAT_ALIS3", "Alış Fiyatı 3"}, {"FIYAT_ALIS4", "Alış Fiyatı 4"}});
    for (const char* a : {"KAYDEDEN", "DUZENLEYEN", "ONAY_KODU"})
        ZTRXDBGrid1->FieldStyle(QLatin1String(a)).TitleFontColor = kKirmizi;
    for (const QString& a : kDovizKolonlari) ZTRXDBGrid1->FieldStyle(a).TitleFontColor = kOlive;
    DovizGridleri << ZTRXDBGrid1;
    DovizKontrolleri << PanelDOVIZ;

    araclar();
    etiketPaneli();
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"),
                  QStringLiteral("StokBul"), QStringLiteral("KartAc"), QStringLiteral("Yaz"),
                  QStringLiteral("OzelRapor"), QStringLiteral("Onay"), QStringLiteral("Kapat"),
                  QStringLiteral("FiyatYenile"), QStringLiteral("FiyatListesi"), QStringLiteral("TopluStHr"),
                  QStringLiteral("BarkodKaydet"), QStringLiteral("EtiketYaz"), QStringLiteral("SeriEtiket")});
    FormHazirla();
    // the card and the stock search are this folder's own
    disconnect(KartAc, &QAction::triggered, this, nullptr);
    // Disconnecting with a null slot removes every connection from this signal to the form. It has
    // to come after earlier connections were made and before bagla() adds the new one, or one
    // trigger would run both handlers.
    disconnect(StokBul, &QAction::triggered, this, nullptr);
    // The handler is moved into the connected lambda, so it lives as long as the connection and
    // not just as long as this constructor.
    const auto bagla = [this](QAction* a, std::function<void()> Is) {
        connect(a, &QAction::triggered, this, [Is = std::move(Is)] {
            platform::runAtBoundary([&] {
                Is();
                return true;
            });
        });
    };
    bagla(KartAc, [this] { KartAcStok(); });
    bagla(StokBul, [this] { StokKoduAra(true); });
    // A constant true keeps the stock search from depending on a listed row, since it is also a
    // way to fill an empty list.
    EylemKosullari[StokBul] = [] { return true; };
    EylemKosullari[FiyatListesi] = [] { return anamenu::Kayitli(QStringLiteral("TOzelRaporF")); };
    // the label menus: the report choice hands the chosen design back
    const struct {
        QAction* a;
        // Object name that araclar() gave the tool button; findChild looks it up by this text, so
        // the two spellings must stay equal.
        const char* dugme;
        const char* ad;
        const char* kaynak;
    } etiketler[] = {{EtiketYaz, "SpeedEtiketYaz", "StokDBEtiket", "DB"},
                     {SeriEtiket, "SpeedSeriEtiket", "StokSeriEtiket", "SERI"}};
    for (const auto& e : etiketler) {
        EylemKosullari[e.a] = [] { return true; };
        if (auto* b = findChild<QToolButton*>(QLatin1String(e.dugme))) {
            b->setMenu(etiket::SecimMenusu(this, QLatin1String(e.ad), QLatin1String(e.kaynak), ozelrapor::StokListeAnaPopup));
            // With InstantPopup a press opens the menu at once and does not trigger the button's
            // own action, which is why that action can have an empty handler.
            b->setPopupMode(QToolButton::InstantPopup);
        }
    }
    // Runs after the conditions above are in place, because it is what applies them to the
    // actions.
    EylemleriAyarla();
    // Restores the tick that done() saved when the list was last closed; with nothing saved the
    // default "0" leaves it off.
    CheckBAKIYE->setChecked(stokform::SecimOku(this, QStringLiteral("CheckBAKIYE"), QStringLiteral("0")) ==
                            QLatin1String("1"));
}

// Defines the label table Etiket_T and builds the panel around it. All fields, calculated ones
// included, are added before open(), and the table is open before a grid or report button is given
// it. The panel starts hidden; GosterIlk decides by mode whether it appears.
void TF_StoklarF::etiketPaneli() {
    using FT = db::FieldType;
    const struct {
        const char* ad;
        FT tip;
        // Length of a text field; the other types carry 0 here.
        int boy;
    } alanlar[] = {
        {"BLSTKODU", FT::Float, 0},      {"STOKKODU", FT::String, 30},     {"OZEL_KODU", FT::String, 15},
        {"GRUP_ADI", FT::String, 15},    {"BIRIMI", FT::String, 15},       {"KDV", FT::Float, 0},
        {"ALIS_ISK_KUL", FT::String, 1}, {"SATIS_ISK_KUL", FT::String, 1}, {"ALIS_ISK_ORANI", FT::Float, 0},
        {"SATIS_ISK_ORANI", FT::Float, 0}, {"FIYAT_ALIS", FT::Float, 0},   {"FIYAT_SATIS1", FT::Float, 0},
        {"FIYAT_SATIS2", FT::Float, 0},  {"FIYAT_SATIS3", FT::Float, 0},   {"FIYAT_SATIS4", FT::Float, 0},
        {"KAYIT_TARIHI", FT::Date, 0},   {"DVZKUL", FT::String, 1},        {"DVZBRM", FT::String, 4},
        {"UYARI", FT::String, 1},        {"MIN_STOK", FT::Float, 0},       {"MAX_STOK", FT::Float, 0},
        {"IMAL_TARIHI", FT::Date, 0},    {"SONKUL_TARIHI", FT::Date, 0},   {"SONKUL_UYARI", FT::String, 1},
        {"KALITE", FT::String, 10},      {"BIRIM_2", FT::String, 10},      {"URETICI_FRM", FT::String, 30},
        {"BIRIM_CARPAN", FT::Float, 0},  {"KAYDEDEN", FT::String, 20},     {"DUZENLEYEN", FT::String, 20},
        {"ONAY_KODU", FT::String, 10},   {"ACIKLAMA1", FT::String, 60},    {"ACIKLAMA2", FT::String, 60},
        {"ACIKLAMA3", FT::String, 60},   {"CINSI", FT::String, 50},        {"DEPOKUL", FT::String, 1},
        {"DEPOADI", FT::String, 30},     {"BLRSKODU", FT::Float, 0},       {"SIP_EKLE", FT::String, 1},
        {"SIP_MIN_ADET", FT::Integer, 0}, {"SIP_EKLE_ADET", FT::Integer, 0}, {"ALTGRUP", FT::String, 15},
        {"STOKKODUBARKOD", FT::String, 30}, {"FIYAT_ALIS2", FT::Float, 0}, {"FIYAT_ALIS3", FT::Float, 0},
        {"FIYAT_ALIS4", FT::Float, 0},   {"BARKODU_2", FT::String, 30},    {"BARKODU", FT::String, 30},
        {"BAS", FT::Boolean, 0},         {"DVZ_SATIS1", FT::Float, 0},     {"DVZ_SATIS2", FT::Float, 0},
        {"DVZ_SATIS3", FT::Float, 0},    {"DVZ_SATIS4", FT::Float, 0},     {"MARKA", FT::String, 30},
        {"MODEL", FT::String, 30},       {"DEG_KSF1", FT::Float, 0},       {"DEG_KSF2", FT::Float, 0},
        {"DEG_KSF3", FT::Float, 0},      {"DEG_KSF4", FT::Float, 0},       {"DEG_DKSF1", FT::Float, 0},
        {"DEG_DKSF2", FT::Float, 0},     {"DEG_DKSF3", FT::Float, 0},      {"DEG_DKSF4", FT::Float, 0}};
    // FiltreSonrasi matches these fields to the list's fields by name, so a renamed field would
    // lose its display format.
    for (const auto& a : alanlar) Etiket_T.addField(QString::fromLatin1(a.ad), a.tip, a.boy);
    for (int i = 1; i <= 4; ++i)
        Etiket_T.addField(QStringLiteral("TL_FIYAT%1").arg(i), FT::Float, 0, db::FieldKind::Calculated);
    // Fills the four calculated prices whenever a row is calculated: TL_FIYATn is FIYAT_SATISn
    // times 1000000, so 2.5 in FIYAT_SATIS1 gives 2500000 in TL_FIYAT1. They are derived values
    // and are not to be set elsewhere.
    Etiket_T.onCalcFields = [](db::DataSet& d) {
        for (int i = 1; i <= 4; ++i)
            d.fieldByName(QStringLiteral("TL_FIYAT%1").arg(i))
                .setValue(d.fieldByName(QStringLiteral("FIYAT_SATIS%1").arg(i)).asFloat() * 1000000);
    };
    for (int i = 1; i <= 4; ++i) Etiket_T.fieldByName(QStringLiteral("TL_FIYAT%1").arg(i)).displayFormat = QStringLiteral(",0.");
    Etiket_T.name = QStringLiteral("Etiket_T");
    Etiket_S.setDataSet(&Etiket_T);
    Etiket_T.open();

    PanelEtiket = new QWidget(Splitter1);
    PanelEtiket->setObjectName(QStringLiteral("PanelEtiket"));
    auto* l = new QVBoxLayout(PanelEtiket);
    auto* dugmeler = new QHBoxLayout;
    const auto dugme = [this, dugmeler](QPushButton*& b, const char* Ad, const char* Metin, std::function<void()> Is) {
        b = new QPushButton(QString::fromUtf8(Metin), PanelEtiket);
        b->setObjectName(QLatin1String(Ad));
        // Push buttons in a dialog are auto-default in Qt, so without this the Enter key could
        // press one of them while the user is typing a filter.
        b->setAutoDefault(false);
        dugmeler->addWidget(b);
        connect(b, &QPushButton::clicked, this, [Is = std::move(Is)] {
            platform::runAtBoundary([&] {
                Is();
                return true;
            });
        });
    };
    dugme(BtnEkle, "BtnEkle", ">", [this] { EtiketEkle(false); });
    dugme(BtnCikar, "BtnCikar", "<", [this] { EtiketCikar(false); });
    dugme(BtnHepsiniEkle, "BtnHepsiniEkle", ">>", [this] { EtiketEkle(true); });
    dugme(BtnHepsiniCikar, "BtnHepsiniCikar", "<<", [this] { EtiketCikar(true); });
    l->addLayout(dugmeler);
    l->addWidget(new QLabel(T("Basılacak Etiketler"), PanelEtiket));
    ZTRXDBGridEtiket = new TZTRXDBGrid(PanelEtiket);
    ZTRXDBGridEtiket->setObjectName(QStringLiteral("ZTRXDBGridEtiket"));
    ZTRXDBGridEtiket->SetReadOnly(true);
    ZTRXDBGridEtiket->SetDataSource(&Etiket_S);
    // the logged prices only while sales prices are logged
    const bool loglu = anaf::SatisFiyatiLoglama();
    QList<std::pair<const char*, const char*>> kolonlar{{"STOKKODU", "Stok Kodu"}, {"BARKODU", "Barkodu"}, {"CINSI", "Cinsi"},
                                                        {"FIYAT_SATIS1", "Satış Fiyatı 1"}, {"DVZBRM", "Döviz"}};
    // The DEG_ fields exist in Etiket_T either way; just their columns depend on logging, and
    // EtiketEkle fills them under the same condition.
    if (loglu)
        kolonlar << std::pair{"DEG_KSF1", "En Düşük Fiyatı 1"} << std::pair{"DEG_KSF2", "En Düşük Fiyatı 2"}
                 << std::pair{"DEG_KSF3", "En Düşük Fiyatı 3"} << std::pair{"DEG_KSF4", "En Düşük Fiyatı 4"}
                 << std::pair{"DEG_DKSF1", "En Düşük Dvz.Fiyatı 1"} << std::pair{"DEG_DKSF2", "En Düşük Dvz.Fiyatı 2"}
                 << std::pair{"DEG_DKSF3", "En Düşük Dvz.Fiyatı 3"} << std::pair{"DEG_DKSF4", "En Düşük Dvz.Fiyatı 4"};
    Kolonlar(ZTRXDBGridEtiket, kolonlar);
    l->addWidget(ZTRXDBGridEtiket, 1);
    CheckSONFIYAT = new QCheckBox(T("Aktarılanların Son Fiyatlarını Getir"), PanelEtiket);
    CheckSONFIYAT->setObjectName(QStringLiteral("CheckSONFIYAT"));
    // The tick chooses between two ways of reading the price log, so it has no use while no prices
    // are logged.
    CheckSONFIYAT->setVisible(loglu);
    l->addWidget(CheckSONFIYAT);
    // the label list through the main window's report component
    BtnEtiketYazdir = new QToolButton(PanelEtiket);
    BtnEtiketYazdir->setObjectName(QStringLiteral("BtnEtiketYazdir"));
    etiket::RaporDugmesiKur(BtnEtiketYazdir, QStringLiteral("etiketyeni.ini"), QStringLiteral("etiket.zrp"),
                            QStringLiteral("STOKETIKET"), Etiket_T);
    l->addWidget(BtnEtiketYazdir);
    auto* grup = new QGroupBox(T("Ozel Barkod Yazici Ayarlari (Argox,Zebra vb)"), PanelEtiket);
    auto* f = new QFormLayout(grup);
    FilenamePRN = new QLineEdit(grup);
    FilenamePRN->setObjectName(QStringLiteral("FilenamePRN"));
    ComboYazici = new QComboBox(grup);
    ComboYazici->setObjectName(QStringLiteral("ComboYazici"));
    ComboYazici->addItems(platform::printers::Names());
    // Adding items selects the first one; -1 undoes that, so no printer is preset and
    // currentText() is empty until the user picks one.
    ComboYazici->setCurrentIndex(-1);
    SpinBolme = new QSpinBox(grup);
    SpinBolme->setObjectName(QStringLiteral("SpinBolme"));
    SpinBolme->setRange(0, 500);
    SpinBolme->setSuffix(T(" karakter"));
    f->addRow(T("Barkod Yazicinin olusturdugu PRN dosyasi"), FilenamePRN);
    f->addRow(T("Barkod Yazici"), ComboYazici);
    f->addRow(T("Uzun satir bolme"), SpinBolme);
    auto* pl = new QHBoxLayout;
    dugmeler = pl;
    dugme(BtnPRNYazdir, "BtnPRNYazdir", "Yazdir", [this] { PrnYazdir(); });
    f->addRow(pl);
    l->addWidget(grup);
    Splitter1->addWidget(PanelEtiket);
    PanelEtiket->setVisible(false);
}

// Copies the current list row, or all rows when Hepsi is true, into the label table. The list must
// hold at least one record, otherwise a message is shown and nothing is copied.
void TF_StoklarF::EtiketEkle(bool Hepsi) {
    if (!KayitVar()) {
        bilgi(T("Filtrelenmiş kayıt bulunamadı."));
        return;
    }
    // Stays an empty function while price logging is off, so etiket::Ekle is handed no price step
    // to run.
    std::function<void()> fiyatlar;
    if (anaf::SatisFiyatiLoglama()) fiyatlar = [this] { FiyatDegisimAktar(); };
    // After a successful single add the focus returns to the list, so the user can go on to the
    // next row with the keyboard; adding all rows leaves the focus alone.
    if (etiket::Ekle(windowTitle(), D_Stok->Stok_Ara2_Ds, Etiket_T, Hepsi, fiyatlar) && !Hepsi) ZTRXDBGrid1->setFocus();
}

// Fills the logged prices of the label row Etiket_T currently stands on, so the cursor must be on
// the row just added when this runs. The log is read once for local money into DEG_KSF1 to
// DEG_KSF4 and, if the card has a currency, a second time into DEG_DKSF1 to DEG_DKSF4.
void TF_StoklarF::FiyatDegisimAktar() {
    const QVariant stok = Etiket_T.fieldByName(QStringLiteral("BLSTKODU")).value();
    // The tick selects the newest logged prices; without it each price gets its own minimum, so
    // the four values may come from different log rows.
    const bool son = CheckSONFIYAT && CheckSONFIYAT->isChecked();
    // one statement for both: the newest row's prices or each price's minimum
    const QString sql =
        son ? QStringLiteral("SELECT FIRST 1 FIYAT_SATIS1 AS F1, FIYAT_SATIS2 AS F2, FIYAT_SATIS3 AS F3, FIYAT_SATIS4 AS F4, "
                             "1 AS SAYI FROM STOK_FIYAT_DEGISIM_LOG WHERE %1 ORDER BY KAYIT_TARIHI DESC")
            : QStringLiteral("SELECT MIN(FIYAT_SATIS1) AS F1, MIN(FIYAT_SATIS2) AS F2, MIN(FIYAT_SATIS3) AS F3, "
                             "MIN(FIYAT_SATIS4) AS F4, COUNT(*) AS SAYI FROM STOK_FIYAT_DEGISIM_LOG WHERE %1");
    // Shared by both statements: one card, one money and the last 30 days. A row passes as soon as
    // one of its four prices is above zero, so entirely empty price rows do not count.
    const QString kosul = QStringLiteral(
        "BLSTKODU = :BLSTKODU AND HESAP = :HESAP AND DVZKUL = :DVZKUL AND "
        "(FIYAT_SATIS1 > 0 OR FIYAT_SATIS2 > 0 OR FIYAT_SATIS3 > 0 OR FIYAT_SATIS4 > 0) AND "
        "KAYIT_TARIHI >= DATEADD(-30 DAY TO CURRENT_TIMESTAMP)");
    // Reads the log for one money and writes the four results into the fields whose names start
    // with Alan. It leaves the label row as it is when the log has nothing.
    auto oku = [&](const QString& Hesap, const char* Doviz, const char* Alan) {
        TZtAdQuery q(D_Genel->Lumora_DB);
        q.setSql(sql.arg(kosul));
        q.paramByName(QStringLiteral("BLSTKODU")).setValue(stok);
        q.paramByName(QStringLiteral("HESAP")).setValue(Hesap);
        q.paramByName(QStringLiteral("DVZKUL")).setValue(QString::fromLatin1(Doviz));
        q.open();
        // Both tests are needed. The newest-row statement returns no row when nothing matches,
        // whereas the MIN statement has no GROUP BY and returns one row even then, with null
        // prices and a COUNT of 0; the constant 1 AS SAYI lets the first form pass the same check.
        if (q.isEmpty() || q.fieldByName(QStringLiteral("SAYI")).asInteger() == 0) return;
        // The row may still be open from being added, and calling edit() is needed only if it is
        // not; the post() below closes it, so the second read opens it again.
        if (!Etiket_T.editing()) Etiket_T.edit();
        for (int i = 1; i <= 4; ++i)
            Etiket_T.fieldByName(QString::fromLatin1(Alan) + QString::number(i)).setValue(q.fieldByName(QStringLiteral("F%1").arg(i)).value());
        Etiket_T.post();
    };
    // Local money is looked up by its symbol from the settings together with DVZKUL "0"; the
    // currency prices below use the card's own symbol and "1".
    oku(liste::AyarMetni("PARA_SIMGE"), "0", "DEG_KSF");
    const QString dvz = Etiket_T.fieldByName(QStringLiteral("DVZBRM")).asString();
    // Cards without a currency, or an installation that does not use currencies, skip the second
    // read and their DEG_DKSF fields stay untouched.
    if (DovizKullan() && !dvz.isEmpty()) oku(dvz, "1", "DEG_DKSF");
}

// Removes the current label or all of them. The confirmation is handed over as a function, and
// without ZtGenel1 to ask the question its answer is no.
void TF_StoklarF::EtiketCikar(bool Hepsi) {
    etiket::Cikar(Etiket_T, Hepsi, [] {
        return ZtGenel1 && ZtGenel1->MesajYESNO(T("Tüm kayıtlı etiketler silinsin mi?"), 256, 32) == mrYes;
    });
}

bool TF_StoklarF::PrnYazdir() {
    return etiket::PrnYazdir(ComboYazici->currentText(), FilenamePRN->text(), Etiket_T, SpinBolme->value());
}

// Labels straight from the list for the design chosen in the menu. The last argument is a check
// that can stop the run: 3000 listed cards are accepted, 3001 bring the message and return false.
void TF_StoklarF::DBEtiketYukle(const QString& Dosya, bool Yazdir) {
    if (!KayitVar()) {
        stokform::Uyari(T("Filtrelenmiş kayıt bulunamadı."), "Dikkat");
        return;
    }
    etiket::ListeEtiketleri(Dosya, Yazdir, windowTitle(), D_Stok->Stok_Ara2_Ds, Etiket_T, false, [this] {
        if (ListeSayisi() <= 3000) return true;
        bilgi(T("Bir kerede maximum 3000 stok için etiket bastırabilirsiniz."));
        return false;
    });
}

// Same path as DBEtiketYukle but with the serial flag set to true and without a row limit handed
// over.
void TF_StoklarF::SeriEtiketYukle(const QString& Dosya, bool Yazdir) {
    if (!KayitVar()) {
        stokform::Uyari(T("Filtrelenmiş kayıt bulunamadı."), "Dikkat");
        return;
    }
    etiket::ListeEtiketleri(Dosya, Yazdir, windowTitle(), D_Stok->Stok_Ara2_Ds, Etiket_T, true);
}

// The grids are child widgets, which Qt deletes in the base destructor after the members of this
// class are gone. GridleriBirak therefore runs first, while the data sources the grids were given
// still exist.
TF_StoklarF::~TF_StoklarF() {
    GridleriBirak();
    // Another list may have taken the global pointer in the meantime, and that one must not be
    // cleared.
    if (F_StoklarF == this) F_StoklarF = nullptr;
}

// Creates the actions this list has beyond the common ones, each with a tool button. The object
// names given here are used again in the constructor, in the EylemleriSec list and in the button
// lookup.
void TF_StoklarF::araclar() {
    const auto arac = [this](const char* Ad, const char* Baslik, const QKeySequence& Tus, const char* Buton,
                             std::function<void()> Is) {
        auto* a = new QAction(T(Baslik), ActionList1);
        a->setObjectName(QLatin1String(Ad));
        if (!Tus.isEmpty()) a->setShortcut(Tus);
        a->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only if its action belongs to a widget; adding it to the form makes the
        // key work anywhere in this window.
        addAction(a);
        connect(a, &QAction::triggered, this, [a, Is = std::move(Is)] {
            if (!a->isEnabled()) return;
            platform::runAtBoundary([&] {
                Is();
                return true;
            });
        });
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(QLatin1String(Buton));
        b->setDefaultAction(a);
        // Inserts before the toolbar's last entry, so that entry stays last and the new buttons
        // keep the order of the calls below. On an empty toolbar value() yields null and the
        // button is simply appended.
        ToolBar1->insertWidget(ToolBar1->actions().value(ToolBar1->actions().size() - 1), b);
        return a;
    };
    FiyatYenile = arac("FiyatYenile", "Fiyat Yenile", QKeySequence(Qt::CTRL | Qt::Key_Y), "SpeedFiyatYenile",
                       [this] { FiyatYenileExecute(); });
    FiyatListesi = arac("FiyatListesi", "Fiyat Listesi", QKeySequence(Qt::CTRL | Qt::Key_L), "SpeedFiyatListesi",
                        [this] { FiyatListesiExecute(); });
    TopluStHr = arac("TopluStHr", "Toplu St.Hr.", QKeySequence(Qt::CTRL | Qt::Key_T), "SpeedTopluStHr",
                     [this] { TopluStHrExecute(); });
    BarkodKaydet = arac("BarkodKaydet", "Barkod dosyası olarak kaydet", {}, "SpeedBarkodKaydet",
                        [this] { BarkodKaydetExecute(); });
    // The handlers of these two are empty because the work starts from the popup menus the
    // constructor attaches to their buttons.
    EtiketYaz = arac("EtiketYaz", "Etiket Yaz", {}, "SpeedEtiketYaz", [] {});
    SeriEtiket = arac("SeriEtiket", "Seri Etiket", {}, "SpeedSeriEtiket", [] {});
}

// Prepares the list for one opening: takes over the mode, registers the hooks, fills the combos
// and shows the tools of that mode. Everything global set here is undone in done().
void TF_StoklarF::GosterIlk() {
    // A copy is kept because done() empties the global mode, while the checks below work on this
    // form's own value.
    Mod = StokListeModu;
    StokListeAcik = true;
    // A true left over from an earlier chain of forms would make KartAcStok close this list as
    // soon as a card returned.
    FormZinciriKapat = false;
    // Both hooks capture this form, so they must be removed before it is destroyed; done() does
    // that.
    stok::formlar().ListeBakiyeGoster = [this] { return CheckBAKIYE->isChecked(); };
    stok::formlar().ListeDovizSecimi = [this] { return ComboDOVIZ->currentText(); };
    TZtGenelCmp::JvCalcHassAyarla({RxCalcFIYAT1, RxCalcFIYAT2}, FiyatHassasiyeti, FiyatDisplayFormat);
    for (int i = 1; i <= 4; ++i) {
        // FiltreSonrasi passes formats on only between fields of the same name, and these values
        // come from the price log and not from the list, so they get theirs here.
        Etiket_T.fieldByName(QStringLiteral("DEG_KSF%1").arg(i)).displayFormat = KpbDisplayFormat;
        Etiket_T.fieldByName(QStringLiteral("DEG_DKSF%1").arg(i)).displayFormat = DvzDisplayFormat;
    }
    StokGrupComboYukle(*ComboGRUP);
    if (DovizKullan()) ComboDovizAktarBos(*ComboDOVIZ);
    // The same setting decides in KolonlarDegisti about the depot column; when it is off the combo
    // is not even filled.
    const bool depo = ayarBir("DEPOKUL");
    PanelDEPO->setVisible(depo);
    if (depo) DepoComboYukle(*ComboDEPO);
    // the mode's tools; the others are hidden and inert by key
    const bool fiyat = Mod == QLatin1String("STOK_FIYAT");
    // The two label buttons also need GELISMISRAPOR to be something other than "1". The panel
    // below goes by the mode alone, so with that setting at "1" the panel is shown but the buttons
    // are not.
    const bool kartoteks = Mod == QLatin1String("STOK_KARTOTEKS") && liste::AyarMetni("GELISMISRAPOR") != QLatin1String("1");
    for (QAction* a : {FiyatYenile, FiyatListesi, BarkodKaydet}) a->setVisible(fiyat);
    for (QAction* a : {EtiketYaz, SeriEtiket}) a->setVisible(kartoteks);
    PanelEtiket->setVisible(Mod == QLatin1String("STOK_KARTOTEKS"));
    // A widget placed in a toolbar is wrapped in an action of its own, and hiding the button's
    // default action does not hide that wrapper. Its visibility is copied over here, otherwise the
    // tools of other modes would leave their buttons standing.
    for (QAction* w : ToolBar1->actions())
        if (auto* b = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(w)); b && b->defaultAction())
            w->setVisible(b->defaultAction()->isVisible());
    EylemleriAyarla();
    TZtGenelCmp::GriddeAlanSaklaA(
        ZTRXDBGrid1,
        {QStringLiteral("ALIS_ISK_ORANI"), QStringLiteral("SATIS_ISK_ORANI"), QStringLiteral("KDV"),
         QStringLiteral("ACIKLAMA1"), QStringLiteral("ACIKLAMA2"), QStringLiteral("ACIKLAMA3"),
         QStringLiteral("FIYAT_ALIS"), QStringLiteral("FIYAT_ALIS2"), QStringLiteral("FIYAT_ALIS3"),
         QStringLiteral("FIYAT_ALIS4")},
        false);
}

// Acts only while DEPOKUL is not "1" and does nothing in the other case, so it never brings the
// column back by itself.
void TF_StoklarF::KolonlarDegisti() {
    if (liste::AyarMetni("DEPOKUL") != QLatin1String("1"))
        TZtGenelCmp::GriddeAlanSakla(ZTRXDBGrid1, QStringLiteral("DEPOADI"), false);
}

// Turns the filter fields into SQL lines and collects the conditions in K. The lines and K belong
// together: the caller must bind the same K to the query that receives this text.
QStringList TF_StoklarF::ListeSql(liste::TKosullar& K) {
    // Blank choices become an empty string, so " " gives "", while a real choice is passed on
    // untrimmed.
    const auto combo = [](QComboBox* c) { return c->currentText().trimmed().isEmpty() ? QString() : c->currentText(); };
    K.KodAraligi(QStringLiteral("S.BLSTKODU"), EditBLSTKODU1->text(), EditBLSTKODU2->text());
    K.MetinAraligi(QStringLiteral("S.STOKKODU"), EditSTOKKODU1->text(), EditSTOKKODU2->text());
    K.Esit(QStringLiteral("S.BARKODU"), EditBARKODU->text());
    K.BaslarIleAynen(QStringLiteral("S.OZEL_KODU"), EditOZELKODU->text());
    K.IcerirAynen(QStringLiteral("S.CINSI"), EditCINSI->text());
    K.BaslarIleAynen(QStringLiteral("S.BIRIMI"), EditBIRIMI->text());
    K.BaslarIleAynen(QStringLiteral("S.URETICI_FRM"), EditURETICI->text());
    K.Esit(QStringLiteral("S.MARKA"), EditMARKA->text());
    K.Esit(QStringLiteral("S.MODEL"), EditMODEL->text());
    K.Combo(QStringLiteral("S.GRUP_ADI"), ComboGRUP->currentText());
    K.Combo(QStringLiteral("S.ALTGRUP"), ComboALTGRUP->currentText());
    K.BaslarIleAynen(QStringLiteral("S.KALITE"), combo(ComboKALITE));
    K.Combo(QStringLiteral("S.DVZBRM"), ComboDOVIZ->currentText());
    K.TutarAraligi(QStringLiteral("S.FIYAT_ALIS"), RxCalcFIYAT1->Value(), RxCalcFIYAT2->Value());
    K.TutarAraligi(QStringLiteral("S.ALIS_ISK_ORANI"), RxCalcALISISK1->Value(), RxCalcALISISK2->Value());
    K.TutarAraligi(QStringLiteral("S.SATIS_ISK_ORANI"), RxCalcSATISISK1->Value(), RxCalcSATISISK2->Value());
    K.TutarAraligi(QStringLiteral("S.KDV"), RxCalcKDV1->Value(), RxCalcKDV2->Value());
    K.TarihAraligi(QStringLiteral("S.SONKUL_TARIHI"), DateSONKUL1->Date(), DateSONKUL2->Date());
    K.TarihAraligi(QStringLiteral("S.IMAL_TARIHI"), DateIMAL1->Date(), DateIMAL2->Date());
    KayitBilgiKosullari(K);
    if (PanelDEPO->isVisibleTo(this)) K.BaslarIleAynen(QStringLiteral("S.DEPOADI"), combo(ComboDEPO));
    // The left join keeps cards that have no row in STOKDVZ for their own currency; their DVZ_
    // columns are then null. The fixed condition on BLSTKODU opens the WHERE clause, so the lines
    // of K can follow it whether or not a filter is set.
    QStringList sql{QStringLiteral("SELECT S.*, DVZ.FIYAT_SATIS1 AS DVZ_SATIS1, DVZ.FIYAT_SATIS2 AS DVZ_SATIS2, "
                                   "DVZ.FIYAT_SATIS3 AS DVZ_SATIS3, DVZ.FIYAT_SATIS4 AS DVZ_SATIS4 FROM STOK S"),
                    QStringLiteral("LEFT JOIN STOKDVZ DVZ ON (DVZ.BLSTKODU = S.BLSTKODU AND DVZ.SIMGE = S.DVZBRM)"),
                    QStringLiteral("WHERE S.BLSTKODU > 0")};
    sql << K.Satirlar();
    // The sort line names the tables, but the query gives them aliases and must be sorted by
    // these: a sort on STOK.CINSI has to read S.CINSI. The two lists pair up by position, STOK
    // with S and STOKDVZ with DVZ.
    const QString sira = liste::SiralamaAlias(SiralamaSatiri(), {QStringLiteral("STOK"), QStringLiteral("STOKDVZ")},
                                              {QStringLiteral("S"), QStringLiteral("DVZ")});
    if (!sira.isEmpty()) sql << sira;
    return sql;
}

// The text goes in first, because the parameters Bagla fills are those of the new statement, and a
// transaction is started before open() only if none is running.
void TF_StoklarF::FiltreUygula() {
    TZtAdQuery& q = D_Stok->Stok_Ara2_Ds;
    liste::TKosullar kosul;
    q.setSql(ListeSql(kosul));
    kosul.Bagla(q);
    if (!q.transaction().active()) q.transaction().start();
    q.open();
}

// Runs on the opened result: sets the number formats of the list, passes them on to the label
// table and publishes the row count.
void TF_StoklarF::FiltreSonrasi() {
    TZtAdQuery& q = D_Stok->Stok_Ara2_Ds;
    // Uses findField and not fieldByName, so a column the result does not contain is skipped.
    const auto bicim = [&q](const char* a, const QString& b) {
        if (db::Field* f = q.findField(QLatin1String(a))) f->displayFormat = b;
    };
    for (const char* a : {"FIYAT_SATIS1", "FIYAT_SATIS2", "FIYAT_SATIS3", "FIYAT_SATIS4", "FIYAT_ALIS", "FIYAT_ALIS2",
                          "FIYAT_ALIS3", "FIYAT_ALIS4"})
        bicim(a, FiyatDisplayFormat);
    for (const char* a : {"DVZ_SATIS1", "DVZ_SATIS2", "DVZ_SATIS3", "DVZ_SATIS4"}) bicim(a, DvzDisplayFormat);
    bicim("MIKTAR_KALAN", MiktarDisplayFormat);
    // the labels show their numbers as the list does
    for (int i = 0; i < Etiket_T.fieldCount(); ++i) {
        db::Field& e = Etiket_T.field(i);
        // Calculated fields are left out, so TL_FIYAT1 to TL_FIYAT4 keep the format etiketPaneli
        // gave them.
        if (e.kind() != db::FieldKind::Data) continue;
        if (db::Field* l = q.findField(e.name()); l && !l->displayFormat.isEmpty()) e.displayFormat = l->displayFormat;
    }
    // Must remain a bare number, because ListeSayisi parses this text to enforce the limits on
    // labels, barcodes and bulk movements.
    StatusPanel[1]->setText(QString::number(q.recordCount()));
}

// The status text is the only source of the count here; toInt() gives 0 if it is empty or not a
// number.
int TF_StoklarF::ListeSayisi() const { return StatusPanel[1]->text().trimmed().toInt(); }

// Lets the user pick a card and filters by it at once. The first code field is always filled; the
// second one just when Alt is true and UstButon false, which makes both ends equal and narrows the
// range to that one code.
void TF_StoklarF::StokKoduAra(bool Alt, bool UstButon) {
    // The search dialog reports its choice through these globals. -1 is set beforehand as the mark
    // for nothing chosen, so an earlier choice cannot be taken for a new one when the dialog is
    // cancelled.
    SecilenStokBlKodu = -1;
    SecilenStokKodu.clear();
    {
        TA_StokAraF ara(this);
        ara.exec();
    }
    if (SecilenStokBlKodu == -1) return;
    if (Alt && !UstButon) EditSTOKKODU2->setText(SecilenStokKodu);
    EditSTOKKODU1->setText(SecilenStokKodu);
    FiltreleExecute();
}

// Opens the card of the current row. If a card is already open beneath this list, the record is
// loaded and the list closes to return to it; otherwise the card is shown on top and the list goes
// on afterwards.
void TF_StoklarF::KartAcStok() {
    if (!KartAc->isEnabled()) return;
    if (!KayitVar()) {
        stokform::Uyari(T("Filtrelenmiş kayıt bulunamadı."), "Dikkat");
        return;
    }
    // Loading comes before the branch, since both ways need the record in place when the card
    // takes over.
    stok::KartYukle(F(D_Stok->Stok_Ara2_Ds, "BLSTKODU").asFloat());
    if (StokKartAcik) {
        // the card below takes over: back to it instead of a second one
        FormZinciriKapat = true;
        StokFormHedef = 21;
        reject();
        return;
    }
    StokFormHedef = 23;
    StokKartiGoster(false);
    // Closes the list too, but only if the target was changed while the card was open and closing
    // of the chain was requested; a card that simply closes leaves 23 in place and the list stays.
    if (StokFormHedef != 23 && FormZinciriKapat) {
        reject();
        return;
    }
    // The card may have been used to change groups, so the choices are read again before the user
    // is asked about filtering anew.
    StokGrupComboYukle(*ComboGRUP);
    YenidenFiltreleSor();
    // Resets the request, so it cannot close a form later in the chain.
    FormZinciriKapat = false;
}

// Filters twice: first so that the record check and the dialog start from the current filter
// fields, and again after the dialog is gone so that the list is read afresh.
void TF_StoklarF::FiyatYenileExecute() {
    if (!FiyatYenile->isVisible() || !FiyatYenile->isEnabled()) return;
    FiltreleExecute();
    if (!KayitVar()) {
        stokform::Uyari(T("Filtrelenmiş kayıt bulunamadı."), "Dikkat");
        return;
    }
    {
        TK_StFyYnlF f(this);
        f.exec();
    }
    FiltreleExecute();
}

void TF_StoklarF::FiyatListesiExecute() {
    if (!FiyatListesi->isVisible() || !FiyatListesi->isEnabled()) return;
    ozelrapor::DizaynOnizle(QStringLiteral("DFiyatListesi.lrd"));
}

void TF_StoklarF::BarkodKaydetExecute() {
    if (!BarkodKaydet->isVisible() || !BarkodKaydet->isEnabled()) return;
    if (!KayitVar()) {
        bilgi(T("Listelenmiş kayıt bulunamadı..."));
        return;
    }
    // 5000 cards still pass, 5001 are refused; the count is the one FiltreSonrasi wrote.
    if (ListeSayisi() >= 5001) {
        bilgi(T("Bir kerede maximum 5000 Stok Barkod dosyasına aktarılabilir."));
        return;
    }
    TK_BarkodAktarF d(this);
    d.exec();
}

// Hands each listed card to the bulk movement dialog and then opens it. The walk moves the cursor
// of the list's own query, so the grid is detached meanwhile; the inner block ends before exec(),
// which removes the gauge and reconnects the grid before the dialog appears.
void TF_StoklarF::TopluStHrExecute() {
    TZtAdQuery& q = D_Stok->Stok_Ara2_Ds;
    if (!KayitVar()) {
        bilgi(T("Filtrelenmiş kayıt bulunamadı."));
        return;
    }
    const int n = ListeSayisi();
    if (n >= 3001) {
        bilgi(T("Toplu Stok Hareketine maximum 3000 stok aktarılabilir..."));
        return;
    }
    TK_TopluStGr toplu(this);
    {
        auto* bar = new QProgressBar(StatusBar1);
        bar->setObjectName(QStringLiteral("ProgressBar1"));
        bar->setFormat(T("Toplu Stok Hareketine Aktarılıyor... ") + QStringLiteral("%v"));
        bar->setMaximum(n);
        StatusBar1->addWidget(bar, 1);
        bar->show();
        // gauge and list restored on every way out
        const struct Geri {
            QProgressBar* b;
            TZtAdQuery& q;
            // Being a destructor, this also runs when loading a card throws, so disableControls()
            // below is always matched by an enableControls().
            ~Geri() {
                delete b;
                q.enableControls();
            }
        } geri{bar, q};
        q.disableControls();
        int i = 0;
        for (q.first(); !q.eof(); q.next()) {
            // StokBilgAktar comes after the card of the same row is loaded; keep this order for
            // each row.
            stok::KartYukle(F(q, "BLSTKODU").asFloat());
            toplu.StokBilgAktar(false, q);
            bar->setValue(++i);
            // Lets the gauge repaint during the loop but holds back keys and clicks, so the user
            // cannot filter again or start a second transfer while the query is being walked.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        q.first();
    }
    toplu.exec();
}

// Accepting and rejecting the dialog both end here. StokListeAcik guards the cleanup so that it
// runs once per opening, and not at all if GosterIlk never ran.
void TF_StoklarF::done(int r) {
    if (StokListeAcik) {
        D_Stok->StokDvz_Ara_Ds.close();
        D_Stok->StokDepo_Ara_Ds.close();
        StokListeAcik = false;
        // The hooks hold a pointer to this form; emptying them keeps other forms from calling into
        // it after it is closed.
        stok::formlar().ListeBakiyeGoster = {};
        stok::formlar().ListeDovizSecimi = {};
        stokform::SecimYaz(this, QStringLiteral("CheckBAKIYE"), CheckBAKIYE->isChecked() ? QStringLiteral("1")
                                                                                          : QStringLiteral("0"));
        // The next opening has to set its mode anew, otherwise the list would come up without the
        // tools of a mode.
        StokListeModu.clear();
    }
    TListeFormF::done(r);
}

// Watches for the focus really leaving the group combo. A move between the combo and its own edit
// line does not count. The test on ComboALTGRUP comes first because the filter is installed while
// the fields are still being created, and once that combo exists ComboGRUP does too.
bool TF_StoklarF::eventFilter(QObject* o, QEvent* e) {
    // leaving the group combo refills the sub-groups
    if (ComboALTGRUP && e->type() == QEvent::FocusOut && (o == ComboGRUP || o == ComboGRUP->lineEdit()) &&
        QApplication::focusWidget() != ComboGRUP && !ComboGRUP->isAncestorOf(QApplication::focusWidget())) {
        // The refill would lose the chosen sub-group, so it is remembered and put back if the new
        // group still offers it; otherwise the field goes to the blank entry.
        const QString eski = ComboALTGRUP->currentText();
        StokAltGrupComboYukle(*ComboALTGRUP, ComboGRUP->currentText());
        ComboALTGRUP->setEditText(ComboALTGRUP->findText(eski) >= 0 ? eski : QStringLiteral(" "));
    }
    return TListeFormF::eventFilter(o, e);
}
