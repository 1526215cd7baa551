/*
 * Lists service slip lines beside the data of their slip, with a row of totals underneath. The
 * constructor builds the filter tabs, both grids and the print menu; a filter run then turns the
 * criteria into SQL lines through ListeSql, opens them on the query held by D_Servis, and reuses
 * that statement for the sums that land in the in-memory Alt_T. Formats, slip-defined captions and
 * the hidden currency columns are applied again after the load, so FiltreSonrasi has to follow
 * FiltreUygula. Because the main query is the module's and not the form's, the destructor closes
 * it explicitly.
 */
#include "service/servis/forms/F_ServisDetayU.h"

#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "reporting/engine/DizaynAnaU.h"
#include "service/servis/D_ServisU.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/services/Klasor.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/ZtColor.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
// Falls back to the untranslated text while ZtGenel1 does not exist. Use it for captions only;
// values compared with stored data go through U, or a translated interface would stop matching
// them.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(U(s)) : U(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
constexpr ztcolor::TColor kOlive = static_cast<ztcolor::TColor>(0x008080);

// The slip's columns, then the line's; the names both tables have come
// from the line under the report vocabulary's names.
const char* const kSatirKolonlari =
    "SERVISHR.BLSHKODU, SERVISHR.BLSRKODU, SERVISHR.BLSNKODU, SERVISHR.BLSTKODU, SERVISHR.STOKKODU, "
    "SERVISHR.BARKODU, SERVISHR.CINSI, SERVISHR.BIRIMI, SERVISHR.MIKTARI, SERVISHR.KPB_FIYAT, "
    "SERVISHR.KPB_TOPTUTAR, SERVISHR.DVZ_FIYAT, SERVISHR.DVZ_TOPTUTAR, SERVISHR.DVZBRM AS DVZBRM1, "
    "SERVISHR.DVZKUL AS DVZKUL1, SERVISHR.KDV_ORANI, SERVISHR.GRUBU AS GRUBU1, SERVISHR.ALTGRUBU, "
    "SERVISHR.OZEL_KODU AS OZEL_KODU1, SERVISHR.ACIKLAMA1, SERVISHR.UYARI, SERVISHR.MIN_STOK, "
    "SERVISHR.MAX_STOK, SERVISHR.SONKUL_TARIHI, SERVISHR.SONKUL_UYARI, SERVISHR.SIP_EKLE, SERVISHR.SIP_MIN, "
    "SERVISHR.SIP_MAX, SERVISHR.EKBILGI_1, SERVISHR.EKBILGI_2, SERVISHR.EKBILGI_3, SERVISHR.EKBILGI_4";

// The select list and FROM stay together on one line, with the join as a separate line.
// ToplamSatiri ends in the same FROM SERVISHR, so the join and the conditions fit behind either
// head.
QString ilkSatir() { return QStringLiteral("SELECT SERVIS.*, ") + QLatin1String(kSatirKolonlari) + QStringLiteral(" FROM SERVISHR"); }
// A left join keeps a line whose slip row is missing. Its slip columns, BLSVKODU among them, are
// then null, which KartAcIslem allows for.
const QString kBaglanti = QStringLiteral("LEFT JOIN SERVIS ON (SERVIS.BLSVKODU=SERVISHR.BLSRKODU)");
} // namespace

// Alt_S takes the address of Alt_T in the initialiser list; this works because the class declares
// Alt_T before Alt_S, and that order should stay.
TF_ServisDetayF::TF_ServisDetayF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_ServisDetayF"), Aile::SiralamaSekmesi, owner), IBQuery1(D_Genel->Lumora_DB),
      Alt_S(&Alt_T) {
    ZTFormHeader1->SetTitle(T("Eski Servis Fiş Detayları"));
    IBQuery1.name = QStringLiteral("IBQuery1");
    Alt_T.name = QStringLiteral("Alt_T");
    Alt_T.addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
    for (const char* a : {"MIKTARI", "FIYATI", "TUTARI"}) Alt_T.addField(QLatin1String(a), db::FieldType::Float);
    // A new totals row starts with zeros, so the grid shows numbers even when the totals query
    // returns no row and FiltreUygula skips its three assignments.
    Alt_T.onNewRecord = [](db::DataSet& d) {
        for (const char* a : {"MIKTARI", "FIYATI", "TUTARI"}) F(d, a).setValue(0.0);
    };
    ListeSorgusuAta(&q());
    ToplamTablosu = &Alt_T;
    KayitBilgisiVar = true;
    AnaTablolar = {QStringLiteral("SERVISHR"), QStringLiteral("SERVIS")};
    // Built from the same two pieces that open ListeSql, so a column added to kSatirKolonlari
    // reaches both places.
    AlanSql = ilkSatir() + QLatin1Char('\n') + kBaglanti;
    SayimTablosu = QStringLiteral("SERVISHR");
    SayimAnahtari = QStringLiteral("SERVISHR.BLSHKODU");

    QWidget* f1 = Sekme("TabSheet1", "Filtre1");
    EditBLSHKODU1 = SayiEdit(f1, "EditBLSHKODU1");
    EditBLSHKODU2 = SayiEdit(f1, "EditBLSHKODU2");
    Satir(f1, "Bil.Hr Kodu", EditBLSHKODU1, EditBLSHKODU2);
    EditSTOKKODU = MetinEdit(f1, "EditSTOKKODU");
    EditSTOKKODU->setMaxLength(30);
    {
        auto* w = new QWidget(f1);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(EditSTOKKODU, 1);
        SpeedButtonStok = new QToolButton(w);
        SpeedButtonStok->setObjectName(QStringLiteral("SpeedButtonStok"));
        SpeedButtonStok->setText(T("Stok Bul"));
        h->addWidget(SpeedButtonStok);
        Satir(f1, "Stok Kodu", w);
    }
    EditBARKOD = MetinEdit(f1, "EditBARKOD");
    EditBARKOD->setMaxLength(15);
    Satir(f1, "Barkodu", EditBARKOD);
    EditCINSI = MetinEdit(f1, "EditCINSI");
    EditCINSI->setMaxLength(15);
    Satir(f1, "Stok Adı", EditCINSI);
    ComboGRUP = ComboYap(f1, "ComboGRUP");
    Satir(f1, "Grubu ", ComboGRUP);
    ComboALTGRUP = ComboYap(f1, "ComboALTGRUP");
    Satir(f1, "Alt Grubu", ComboALTGRUP);
    AltGrupBagla(ComboGRUP, ComboALTGRUP, true);
    EditOZELKODU = MetinEdit(f1, "EditOZELKODU");
    EditOZELKODU->setMaxLength(15);
    Satir(f1, "Özel Kodu", EditOZELKODU);
    Fis.SlipKur(*this, Sekme("TabSheet2", "Filtre2"));
    Fis.CihazKur(*this, Sekme("TabSheet3", "Filtre3"));
    Fis.AralikKur(*this, Sekme("TabSheet4", "Aralıklar"));
    CheckBoxCap = new QCheckBox(this);
    CheckBoxCap->setObjectName(QStringLiteral("CheckBoxCap"));
    CheckBoxCap->hide();
    // the chosen stock code goes in without filtering
    connect(SpeedButtonStok, &QToolButton::clicked, this, [this] {
        platform::runAtBoundary([this] {
            if (!liste::secimler().StokAra) return true;
            // A key of -1 means nothing was picked, and the code already typed in the edit is then
            // left as it was.
            const liste::Secim s = liste::secimler().StokAra();
            if (s.Anahtar != -1) EditSTOKKODU->setText(s.Kod);
            return true;
        });
    });

    ZTRXDBGrid1->SetDataSource(D_Servis ? &D_Servis->ServisDetayAra_S : nullptr);
    Kolonlar(ZTRXDBGrid1,
             {{"FIS_NO", "Fiş No"},
              {"FIS_DURUM", "Fiş Durumu"},
              {"BARKODU", "Barkodu"},
              {"STOKKODU", "Stok Kodu"},
              {"CINSI", "Stok Adı"},
              {"MIKTARI", "Miktarı"},
              {"BIRIMI", "Birimi"},
              {"KPB_FIYAT", "Fiyatı"},
              {"DVZ_FIYAT", "Dvz.Fiyatı"},
              {"DVZBRM1", "Simge"},
              {"KDV_ORANI", "KDV"},
              {"KPB_TOPTUTAR", "Toplam Tutarı"},
              {"DVZ_TOPTUTAR", "Dvz. Toplam Tutarı"},
              {"OZEL_KODU1", "Özel Kodu"},
              {"EKBILGI_1", "Ek Bilgi 1"},
              {"EKBILGI_2", "Ek Bilgi 2"},
              {"EKBILGI_3", "Ek Bilgi 3"},
              {"EKBILGI_4", "Ek Bilgi 4"},
              {"GRUBU1", "Grubu"},
              {"ALTGRUBU", "Alt Grubu"},
              {"BLSHKODU", "Bil.Sr.Hr.Kodu"},
              {"BLSTKODU", "Bil.St.Kodu"},
              {"CARIKODU", "Cari Kodu"},
              {"UNVANI", "Ticari Ünvanı"},
              {"ADISOYADI", "Yetkilisi"},
              {"IL1", "İli"},
              {"ILCE1", "İlçesi"},
              {"GEL_TARIHI", "Geliş Tarihi"},
              {"BILGIS1", "BILGIS1"},
              {"BILGIS2", "BILGIS2"},
              {"BILGIS3", "BILGIS3"},
              {"BILGIS4", "BILGIS4"},
              {"TES_TARIHI", "Teslim Tarihi"},
              {"GECER_TARIH", "Geçerlilik Tarihi"},
              {"PARCA_TOPLAM", "Parça Toplamı"},
              {"ISCILIK_TOPLAM", "İşçilik Toplamı"},
              {"GEN_TOPLAM", "Genel Toplam"},
              {"GRUBU", "Grubu"},
              {"VERGI_DAIRE", "Vergi Daire"},
              {"VERGI_NO", "Vergi No"},
              {"OZEL_KODU", "Özel Kodu"},
              {"ARIZA_BILG", "Müşterinin Bildirdiği Arıza"},
              {"ARIZA_KODU", "Arıza Kodu"},
              {"TESLIM_BILG", "Tespit Edilen Arıza"},
              {"KAYDEDEN", "Kaydeden"},
              {"DUZENLEYEN", "Düzenleyen"},
              {"ONAY_KODU", "Onay Kodu"}});
    for (const char* a : {"DVZ_FIYAT", "DVZBRM1", "DVZ_TOPTUTAR"})
        ZTRXDBGrid1->FieldStyle(QLatin1String(a)).TitleFontColor = kOlive;
    {
        auto* kutu = new QGroupBox(T(" Toplamlar "), Splitter1);
        auto* l = new QVBoxLayout(kutu);
        ZTRXDBGrid2 = new TZTRXDBGrid(kutu);
        ZTRXDBGrid2->setObjectName(QStringLiteral("ZTRXDBGrid2"));
        ZTRXDBGrid2->SetReadOnly(true);
        ZTRXDBGrid2->SetDataSource(&Alt_S);
        l->addWidget(ZTRXDBGrid2);
        Splitter1->addWidget(kutu);
        Kolonlar(ZTRXDBGrid2,
                 {{"HESAP", "Hesap"}, {"MIKTARI", "Toplam Miktar"}, {"FIYATI", "Toplam Fiyat"}, {"TUTARI", "Toplam Tutar"}});
        ZTRXDBGrid2->FieldStyle(QStringLiteral("HESAP")).TitleFontColor = kOlive;
    }
    DovizGridleri = {ZTRXDBGrid1, ZTRXDBGrid2};
    // The status is compared after trimming, so padding does not matter but letter case does. The
    // literal goes through U and not T because it is matched against data. A row with any other
    // status, an empty one included, turns green.
    SatirRenklendir(ZTRXDBGrid1, [](const TZtGridRow& s) {
        return s.AsString("FIS_DURUM").trimmed() == U("Muhasebelendi") ? liste::RenkSari : liste::RenkYesil;
    });

    // "Özel Yazdır": the report component with its list file and the shipped report
    PopupYazdir = new QMenu(this);
    PopupYazdir->setObjectName(QStringLiteral("PopupYazdir"));
    // Builds one entry of the print menu. The number n is captured by value and reaches
    // OzelYazdirIslem when the entry is chosen, long after this lambda has returned.
    const auto oge = [this](const char* ad, const char* baslik, int n) {
        QAction* a = PopupYazdir->addAction(T(baslik));
        a->setObjectName(QLatin1String(ad));
        connect(a, &QAction::triggered, this, [this, n] {
            platform::runAtBoundary([&] {
                OzelYazdirIslem(n);
                return true;
            });
        });
        return a;
    };
    Yazdir1 = oge("Yazdir1", "Yazdır", 0);
    Onizleme1 = oge("Onizleme1", "Önizleme", 1);
    // This entry and the next pass the same number, so both open the report settings.
    ListedenSec1 = oge("ListedenSec1", "Listeden Seç", 2);
    Ayarlar1 = oge("Ayarlar1", "Ayarlar", 2);
    SpeedOzelYazdir = new QToolButton(ToolBar1);
    SpeedOzelYazdir->setObjectName(QStringLiteral("SpeedOzelYazdir"));
    SpeedOzelYazdir->setText(T("Özel Yazdır"));
    SpeedOzelYazdir->setToolTip(T("Yazdır"));
    SpeedOzelYazdir->setMenu(PopupYazdir);
    SpeedOzelYazdir->setPopupMode(QToolButton::InstantPopup);
    // Places the button before the toolbar's last action: with 5 actions, index 4 is the fifth,
    // and the button takes its place in front of it. On an empty toolbar value(-1) gives a null
    // action and Qt simply appends.
    ToolBar1->insertWidget(ToolBar1->actions().value(ToolBar1->actions().size() - 1), SpeedOzelYazdir);
    OzelYazdir = eylem("OzelYazdir", "Özel Yazdır", QKeySequence(Qt::Key_F4), [this] { SpeedOzelYazdir->showMenu(); });

    // no mode, no conversions, no approval
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Arama"),
                  QStringLiteral("KartAc"), QStringLiteral("Kapat"), QStringLiteral("OzelYazdir")});
    KartAc->setText(T("Serv.Fiş.Aç"));
    KartAc->setToolTip(T("Servis Fişini Aç"));
    // The slip can be opened only if its form TK_ServisF is registered with the menu, so the
    // action depends on that check.
    EylemKosullari[KartAc] = [] { return anamenu::Kayitli(QStringLiteral("TK_ServisF")); };
    FormHazirla();
    if (IQGrap6) IQGrap6->hide();
}

TF_ServisDetayF::~TF_ServisDetayF() {
    GridleriBirak();
    IBQuery1.close();
    // The query lives in the module and outlasts the form; without this close its last result
    // would stay open there.
    if (D_Servis) q().close();
}

// Gives a reference into the module, not a copy: what is opened, closed or formatted through it is
// seen by whatever else uses ServisDetayAra_Ds. D_Servis must exist when this is called.
TZtAdQuery& TF_ServisDetayF::q() { return D_Servis->ServisDetayAra_Ds; }

void TF_ServisDetayF::GosterIlk() {
    if (liste::secimler().StokGrup) liste::secimler().StokGrup(*ComboGRUP);
    if (liste::secimler().CariGrup) liste::secimler().CariGrup(*Fis.ComboCRGR);
    Fis.Doldur();
    // only the warning of a missing service kind shows
    if (D_Servis) D_Servis->ServisCheckBaslikAktar(CheckBoxCap, nullptr, nullptr, nullptr);
    basliklariYaz();
    // hidden at the opening whatever the currency setting, until the user customises the columns
    dovizGizli_ = ilkKolonlar_ = true;
    dovizGizle();
    EditBLSHKODU1->setFocus();
}

// Replaces the captions of the four BILGIS columns with the texts stored in ServisCap_Ds, loading
// that dataset first if it is closed or empty. If there is still no row, the captions stay as they
// are. It runs at the opening, after a column change and after a filter run, and repaints the
// header itself.
void TF_ServisDetayF::basliklariYaz() {
    if (!D_Servis) return;
    TZtAdQuery& cap = D_Servis->ServisCap_Ds;
    if (!cap.active() || cap.isEmpty()) D_Servis->ServisCapYenile();
    if (!cap.active() || cap.isEmpty()) return;
    for (const char* a : {"BILGIS1", "BILGIS2", "BILGIS3", "BILGIS4"})
        ZTRXDBGrid1->FieldStyle(QLatin1String(a)).TitleCaption = F(cap, a).asString();
    ZTRXDBGrid1->horizontalHeader()->viewport()->update();
}

// Two flags tell the calls apart. GosterIlk sets both to true; the first call here only clears
// ilkKolonlar_, so the currency columns stay hidden. The second call finds it false and clears
// dovizGizli_, after which dovizGizle does nothing until GosterIlk runs again.
void TF_ServisDetayF::KolonlarDegisti() {
    // the opening's own call keeps them hidden; a customisation leaves them to the currency setting
    if (ilkKolonlar_) ilkKolonlar_ = false;
    else dovizGizli_ = false;
    basliklariYaz();
}

void TF_ServisDetayF::dovizGizle() {
    if (!dovizGizli_) return;
    DovizKolonGizle(*ZTRXDBGrid1);
    DovizKolonGizle(*ZTRXDBGrid2);
}

// Fills K with the conditions and returns the statement line by line; the caller must still bind
// K's values to the query, as FiltreUygula does with Bagla. The fixed condition on BLSHKODU keeps
// a WHERE in place when no criterion is filled in, and also leaves out lines with a zero or
// negative key. The sort line has to come last and is added only if there is one.
QStringList TF_ServisDetayF::ListeSql(liste::TKosullar& K) {
    K.KodAraligi(QStringLiteral("SERVISHR.BLSHKODU"), EditBLSHKODU1->text(), EditBLSHKODU2->text());
    K.Esit(QStringLiteral("SERVISHR.STOKKODU"), EditSTOKKODU->text());
    K.Esit(QStringLiteral("SERVISHR.BARKODU"), EditBARKOD->text());
    K.Icerir(QStringLiteral("SERVISHR.CINSI"), EditCINSI->text());
    // the group combos take a part of a name
    if (!ComboGRUP->currentText().trimmed().isEmpty()) K.Icerir(QStringLiteral("SERVISHR.GRUBU"), ComboGRUP->currentText());
    if (!ComboALTGRUP->currentText().trimmed().isEmpty())
        K.Icerir(QStringLiteral("SERVISHR.ALTGRUBU"), ComboALTGRUP->currentText());
    K.Icerir(QStringLiteral("SERVISHR.OZEL_KODU"), EditOZELKODU->text());
    Fis.Kosullar(K);
    KayitBilgiKosullari(K);
    QStringList sql{ilkSatir(), kBaglanti, QStringLiteral("WHERE SERVISHR.BLSHKODU > 0")};
    sql << K.Satirlar();
    if (const QString sira = SiralamaSatiri(); !sira.isEmpty()) sql << sira;
    return sql;
}

// Each row's value passes through SAYIYUVARLA before it is summed, so the total is the sum of the
// per-row results. For d = 2 the first column reads SUM(SAYIYUVARLA(MIKTARI,2,0)) AS MIKTARI.
// FiltreUygula reads the three columns by position, so their order here must not change alone.
QString TF_ServisDetayF::ToplamSatiri(int d) {
    const QString n = QString::number(d);
    // named, so that the reopened query finds its columns again
    return QStringLiteral("SELECT SUM(SAYIYUVARLA(MIKTARI,") + n + QStringLiteral(",0)) AS MIKTARI,") +
           QStringLiteral("SUM(SAYIYUVARLA(KPB_FIYAT,") + n + QStringLiteral(",0)) AS FIYATI,") +
           QStringLiteral("SUM(SAYIYUVARLA(KPB_TOPTUTAR,") + n + QStringLiteral(",0)) AS TUTARI FROM SERVISHR");
}

// The query is closed before its SQL changes, and the values are bound after the new text is set
// and before the open. The transaction is started only if none is active, so a running one is
// reused. The totals come second because they are built from the list query as it has just been
// set up.
void TF_ServisDetayF::FiltreUygula() {
    liste::TKosullar k;
    TZtAdQuery& l = q();
    l.close();
    l.setSql(ListeSql(k));
    k.Bagla(l);
    if (!l.transaction().active()) l.transaction().start();
    l.open();
    // the totals over the same join and conditions
    SorguYenidenKur(IBQuery1, &l, ToplamSatiri(KpbHassasiyeti), {}, {});
    Alt_T.append();
    // The row's label is the PARA_SIMGE setting; the HESAP field was created with a size of 4.
    F(Alt_T, "HESAP").setValue(liste::AyarMetni("PARA_SIMGE"));
    if (!IBQuery1.isEmpty()) {
        F(Alt_T, "MIKTARI").setValue(IBQuery1.field(0).asFloat());
        F(Alt_T, "FIYATI").setValue(IBQuery1.field(1).asFloat());
        F(Alt_T, "TUTARI").setValue(IBQuery1.field(2).asFloat());
    }
    Alt_T.post();
    IBQuery1.close();
}

// The unit price in the list uses the price format, but its total uses the same format as the
// amounts, since the totals statement is built with KpbHassasiyeti. Columns looked up with
// findField are skipped if the query lacks them. Captions and hidden columns are redone here
// because the list has just been reloaded.
void TF_ServisDetayF::FiltreSonrasi() {
    TutarBicimleri(q(), {"KPB_TOPTUTAR", "PARCA_TOPLAM", "ISCILIK_TOPLAM", "GEN_TOPLAM"}, {"DVZ_FIYAT", "DVZ_TOPTUTAR"});
    if (db::Field* f = q().findField(QStringLiteral("KPB_FIYAT"))) f->displayFormat = FiyatDisplayFormat;
    if (db::Field* f = q().findField(QStringLiteral("MIKTARI"))) f->displayFormat = MiktarDisplayFormat;
    for (const char* a : {"FIYATI", "TUTARI"}) F(Alt_T, a).displayFormat = KpbDisplayFormat;
    F(Alt_T, "MIKTARI").displayFormat = MiktarDisplayFormat;
    basliklariYaz();
    dovizGizle();
    ZTRXDBGrid1->setFocus();
}

void TF_ServisDetayF::TemizleEk() { Fis.Temizle(); }

// The line key and the slip code are read before the slip form opens, as a later filter run closes
// and reopens the query. A null BLSVKODU means the join found no slip, and the line's own BLSRKODU
// is used instead. AcilacakServisKodu must be set before ServisGiris is called. If FiltreSayisi
// has moved, the list was filtered again, and the cursor goes back to the same line; otherwise it
// is left alone.
void TF_ServisDetayF::KartAcIslem() {
    if (!AnaF) return;
    const double satir = F(q(), "BLSHKODU").asFloat();
    const db::Field& fis = F(q(), "BLSVKODU");
    AcilacakServisKodu = fis.isNull() ? F(q(), "BLSRKODU").asFloat() : fis.asFloat();
    AnaF->ServisGiris();
    const int once = FiltreSayisi;
    YenidenFiltreleSor();
    if (FiltreSayisi != once && KayitVar()) q().locate(QStringLiteral("BLSHKODU"), satir);
}

void TF_ServisDetayF::OzelYazdirIslem(int Oge) {
    rapor::TZtRapor* r = AnaF ? AnaF->ZtRapor1 : nullptr;
    if (!r) return;
    // Without ZtGenel1 the list file is a bare name with no directory in front.
    const QString liste = (ZtGenel1 ? ZtGenel1->IniDizini() : QString()) + QStringLiteral("ServisDetayListe.ini");
    const QString varsayilan = QDir(UygulamaDizini()).filePath(QStringLiteral("DefDizayn/ServisDetayListe.zrp"));
    if (Oge == 2) {
        r->Ayarla(liste, varsayilan, true);
        return;
    }
    // An empty result means there is no report to run, and nothing is printed or previewed.
    // SirketRaporAktar runs only after a print or a preview, not after the settings.
    const QString dosya = r->DefRaporBul(liste, varsayilan, false);
    if (dosya.isEmpty()) return;
    if (Oge == 0) r->Print(dosya);
    else r->Preview(dosya);
    if (D_Genel) D_Genel->SirketRaporAktar();
}
