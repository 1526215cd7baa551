/*
 * Lists the cash movements of KASAHR that pass the filters, with totals, an optional carry-over
 * and running balances. GosterIlk sets captions, defaults and global hooks for whichever of the
 * two reports was asked for and leaves the list closed; rows come when FiltreUygula runs. There
 * one condition set serves the queries in turn: without the dates for the carry-over, then with
 * them for the totals and the list. The balances land in bakiyeler_, which outside code reaches
 * through KasaRaporuBakiyesi, so that hook must not outlive the form.
 */
#include "finance/forms/F_KasaU.h"

#include "core/general/ZtGenel.h"
#include "finance/D_Kasa.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/FinansSecimleri.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <cmath>

using finans::F;
using finans::Kod;
using finans::Metin;
using finans::T;

// Points to the form built last. The destructor clears it only if it still points to the dying
// form, so a newer one keeps its pointer.
TF_KasaF* F_KasaF = nullptr;

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
// One blank instead of an empty text; KosulSql trims the box before use, so it counts as no
// choice.
const QString kBos = QStringLiteral(" ");
// Puts blue in the high byte and red in the low one: bgr(255, 243, 206) gives 0xCEF3FF.
constexpr ztcolor::TColor bgr(int r, int g, int b) { return ztcolor::TColor((b << 16) | (g << 8) | r); }
} // namespace

// The returned struct holds plain pointers and owns nothing, so copies of it, like the one in the
// handler below, refer to the same controls.
TKasaSuzgeci KasaSuzgeciKur(TListeFormF& L, QWidget* Sekme) {
    TKasaSuzgeci k;
    k.Kod1 = L.SayiEdit(Sekme, "EditKHKODU1", 10);
    k.Kod2 = L.SayiEdit(Sekme, "EditKHKODU2", 10);
    TListeFormF::Satir(Sekme, "Bil.Ks.Kodu", k.Kod1, k.Kod2);
    k.Kasa = L.ComboYap(Sekme, "ComboKASA");
    TListeFormF::Satir(Sekme, "Kasa Adı", k.Kasa);
    k.Grup = L.ComboYap(Sekme, "ComboGRUBU");
    TListeFormF::Satir(Sekme, "Grubu", k.Grup);
    k.AltGrup = L.ComboYap(Sekme, "ComboALTGRUBU");
    TListeFormF::Satir(Sekme, "Alt Grubu", k.AltGrup);
    // The handler needs its own copy of k because the local one is gone when it runs. The copy is
    // taken before OzelKod and EvrakNo are set, so those two are null inside it. With L as the
    // context, Qt drops the connection when the form is destroyed.
    QObject::connect(k.Grup->lineEdit(), &QLineEdit::editingFinished, &L, [k] {
        const QString g = k.Grup->currentText().trimmed();
        if (g.isEmpty()) return;
        ComboKasaAltGrupAktar(*k.AltGrup, g);
        // The old sub-group may not exist under the group just entered, so its text is reset after
        // the list is refilled.
        k.AltGrup->setEditText(kBos);
    });
    k.OzelKod = L.MetinEdit(Sekme, "EditOZELKOD");
    TListeFormF::Satir(Sekme, "Özel Kod", k.OzelKod);
    k.EvrakNo = L.MetinEdit(Sekme, "EditEVRAKNO");
    TListeFormF::Satir(Sekme, "Evrak No", k.EvrakNo);
    return k;
}

// The sub-group box is left out on purpose: its content depends on the group and is filled by the
// handler in KasaSuzgeciKur.
void KasaSuzgeciDoldur(const TKasaSuzgeci& S) {
    ComboKasaAktar(*S.Kasa);
    ComboKasaGrupAktar(*S.Grup);
}

// D_Genel and D_Kasa must exist before this form is built, since both are dereferenced here. The
// base form's settings come first, then controls, grids and action conditions, and FormHazirla
// runs once all of these are in place.
TF_KasaF::TF_KasaF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_KasaF"), Aile::SiralamaSekmesi, owner), IBQuery1(D_Genel->Lumora_DB),
      Devir_S(&Devir_T), Toplam_S(&Toplam_T) {
    F_KasaF = this;
    IBQuery1.name = QStringLiteral("IBQuery1");
    kasarapor::TablolariKur(Devir_T, Toplam_T, Bky_T);

    KayitBilgisiVar = true;
    // The list query belongs to D_Kasa, not to this form, so its statement and open rows would
    // outlive the form; GosterIlk and the destructor close it.
    ListeSorgusuAta(&D_Kasa->KasaHr_Ara_Ds);
    ToplamTablosu = &Toplam_T;
    AnaTablolar = {QStringLiteral("KASAHR")};
    AlanSql = QStringLiteral("SELECT * FROM KASAHR");
    SayimTablosu = QStringLiteral("KASAHR");
    SayimAnahtari = QStringLiteral("BLKHKODU");

    // ---- "Filtreleme"
    QWidget* f1 = Sekme("TabSheet1", "Filtreleme");
    const TKasaSuzgeci k = KasaSuzgeciKur(*this, f1);
    EditKHKODU1 = k.Kod1;
    EditKHKODU2 = k.Kod2;
    ComboKASA = k.Kasa;
    ComboGRUBU = k.Grup;
    ComboALTGRUBU = k.AltGrup;
    EditOZELKOD = k.OzelKod;
    EditEVRAKNO = k.EvrakNo;
    ComboDOVIZ = ComboYap(f1, "ComboDOVIZ");
    Satir(f1, "Döviz Brm.", ComboDOVIZ);
    // KosulSql reads this choice by index: 0 adds no condition, 1 means expense, 2 means income.
    // Reordering the captions means changing it too.
    RadioHTURU = Radyo(f1, "RadioHTURU", " Hareket Türü ", {U("Tümü"), U("Gider"), U("Gelir")}, 0);
    Satir(f1, "", RadioHTURU);
    CheckDEVIR = Kutu(f1, "CheckDEVIR", "Devirleri alt toplama ekle", false);
    Satir(f1, "", CheckDEVIR);
    // ---- "Aralıklar"
    QWidget* f2 = Sekme("TabSheet2", "Aralıklar");
    DateEdit1 = TarihEdit(f2, "DateEdit1");
    DateEdit2 = TarihEdit(f2, "DateEdit2");
    AralikKutusu(f2, "GroupTARIH", " Kayıt Tarihi ", DateEdit1, DateEdit2);
    RxCalcKPB1 = TutarEdit(f2, "RxCalcKPB1", false);
    RxCalcKPB2 = TutarEdit(f2, "RxCalcKPB2", false);
    AralikKutusu(f2, "GroupKPB", " KPB İşlem Tutarı ", RxCalcKPB1, RxCalcKPB2);
    RxCalcDVZ1 = TutarEdit(f2, "RxCalcDVZ1", true);
    RxCalcDVZ2 = TutarEdit(f2, "RxCalcDVZ2", true);
    GroupDVZ = AralikKutusu(f2, "GroupDVZ", " Döviz İşlem Tutarı ", RxCalcDVZ1, RxCalcDVZ2);
    // Also read by index in KosulSql: 1 keeps local money, 2 keeps foreign currency, 0 keeps both.
    RadioKPBDVZ = Radyo(f2, "RadioKPBDVZ", " Hareketin Türü ",
                        {U("Tüm Hareketler"), U("KPB Hareketleri"), U("Döviz Hareketleri")}, 0);
    Satir(f2, "", RadioKPBDVZ);
    DovizKontrolleri << ComboDOVIZ << GroupDVZ << RadioKPBDVZ;

    // ---- grids
    ZTRXDBGrid1->SetDataSource(&D_Kasa->KasaHr_Ara_S);
    Kolonlar(ZTRXDBGrid1, {{"KAYDEDEN", "Kaydeden"},     {"DUZENLEYEN", "Düzenleyen"}, {"ONAY_KODU", "Onay Kodu"},
                           {"KASA_ADI", "Kasa Adı"},     {"GRUBU", "Grubu"},           {"ALTGRUBU", "Alt Grubu"},
                           {"IS_TURU2", "İşlem Türü"},   {"KPBDVZ_2", "Hesap"},        {"KPB_TUTAR", "KPB Tutarı"},
                           {"KPBBAKIYE", "KPB Bakiye"},  {"DOVIZ_TUTAR", "Döviz Tutarı"}, {"DVZBRM", "Simge"},
                           {"DVZBAKIYE", "Dvz.Bakiye"},  {"TARIHI", "Kayıt Tarihi"},   {"OZEL_KODU", "Özel Kodu"},
                           {"EVRAK_NO", "Evrak No"},     {"ACIKLAMA", "Açıklama"},     {"BLKHKODU", "Bl.Kh.Kodu"}});
    // IS_TURU "0" is income, as in KosulSql, and turns pale yellow; any other value turns pale
    // green.
    SatirRenklendir(ZTRXDBGrid1, [](const TZtGridRow& s) {
        return s.AsString("IS_TURU") == QLatin1String("0") ? QColor(242, 245, 180) : QColor(174, 255, 215);
    });
    ZTRXDBGrid3 = finansform::adli(new TZTRXDBGrid(Splitter1), "ZTRXDBGrid3");
    ZTRXDBGrid3->SetReadOnly(true);
    ZTRXDBGrid3->SetDataSource(&Devir_S);
    Kolonlar(ZTRXDBGrid3, {{"HESAP", "Hesap"}, {"TPL_GELIR_STR", "Toplam Gelir"}, {"TPL_GIDER_STR", "Toplam Gider"},
                           {"TPL_BAKIYE_STR", "Devir Toplamı"}});
    Splitter1->addWidget(ZTRXDBGrid3);
    ZTRXDBGrid2 = finansform::adli(new TZTRXDBGrid(Splitter1), "ZTRXDBGrid2");
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Toplam_S);
    Kolonlar(ZTRXDBGrid2, {{"HESAP", "Hesap"}, {"TPL_DEVIR_STR", "Devir Toplamı"}, {"TPL_GELIR_STR", "Gelir Toplamı"},
                           {"TPL_GIDER_STR", "Gider Toplamı"}, {"TPL_KALAN_STR", "Bugünkü Kasa Toplamı"}});
    // Only the closing total is coloured, by its sign; selected cells and the other columns keep
    // their normal look.
    ZTRXDBGrid2->OnGetCellParams = [](TZTRXDBGrid& g, db::Field* f, TZtCellParams& p, bool secili) {
        if (secili || !f || f->name() != QLatin1String("TPL_KALAN_STR")) return;
        const std::optional<TZtGridRow> satir = TZtGridRow::Painted(g);
        if (!satir) return;
        // Rounding to whole units keeps small residues from looking like a surplus or deficit:
        // -0.4 becomes zero and gets the middle colour, while -0.5 rounds away from zero to -1 and
        // gets the negative one.
        const double k = std::round(satir->AsFloat("TPL_KALAN"));
        p.Background = k < 0 ? bgr(218, 222, 254) : k == 0 ? bgr(255, 243, 206) : bgr(206, 255, 232);
    };
    Splitter1->addWidget(ZTRXDBGrid2);
    // Stays hidden until FiltreUygula finds carry-over rows to show.
    ZTRXDBGrid3->hide();

    KartAc->setText(T("Ks.Hrk.Aç"));
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("KartAc"),
                  QStringLiteral("Yaz"), QStringLiteral("OzelRapor"), QStringLiteral("Onay"), QStringLiteral("Kapat")});
    // Stored as a function, so whether the card form is registered is looked up when the condition
    // is evaluated, not fixed at construction.
    EylemKosullari[KartAc] = [] { return anamenu::Kayitli(QStringLiteral("TK_KasaHrF")); };
    EylemKosullari[Yaz] = [] { return anamenu::Kayitli(QStringLiteral("TOzelRaporF")); };
    // the main window's shared layout menu on this list's choice file
    finansform::yazdirmaDugmesi(SpeedYazdirOzel, nullptr);
    FormHazirla();
    finansform::ozelRaporKosulu(*this);
}

TF_KasaF::~TF_KasaF() {
    // Has to come first: the member tables and data sources die right after this body, while the
    // child grids live on until the QWidget base is destroyed.
    GridleriBirak();
    if (F_KasaF == this) F_KasaF = nullptr;
    KasaRaporuAcik = false;
    KasaRaporuBky_T = nullptr;
    // The hook captures this form, so calling it after destruction would read freed memory.
    KasaRaporuBakiyesi = nullptr;
    if (D_Kasa) D_Kasa->KasaHr_Ara_Ds.close();
}

// GunlukKasaRaporu must be set before the form is shown, because title, image and the carry-over
// default are chosen from it here.
void TF_KasaF::GosterIlk() {
    KasaRaporuAcik = true;
    KasaRaporuBky_T = &Bky_T;
    // Looks up a movement's balances by its key. The pointer leads into bakiyeler_ and holds only
    // until that map changes; null means no balance was computed for the movement.
    KasaRaporuBakiyesi = [this](double Kod) -> const std::pair<double, double>* {
        const auto i = bakiyeler_.constFind(qint64(Kod));
        return i == bakiyeler_.constEnd() ? nullptr : &i.value();
    };
    ZTFormHeader1->SetTitle(GunlukKasaRaporu ? T("Günlük Kasa Raporu") : T("Devirli Kasa Raporu"));
    ZTFormHeader1->SetImageIndex(GunlukKasaRaporu ? 95 : 96);
    // The binding is a reference, so the stored default itself changes: off for the daily report,
    // on for the carry-over one.
    for (auto& [kutu, varsayilan] : Kutular)
        if (kutu == CheckDEVIR) varsayilan = !GunlukKasaRaporu;
    if (DovizKullan()) ComboDovizAktarBos(*ComboDOVIZ);
    // Filled by position, so the order must follow the fields of TKasaSuzgeci: the four edits
    // first, then the three boxes.
    KasaSuzgeciDoldur({EditKHKODU1, EditKHKODU2, EditOZELKOD, EditEVRAKNO, ComboKASA, ComboGRUBU, ComboALTGRUBU});
    // Setting "0" switches the wording to debit and credit; any other value keeps income and
    // expense. FiltreUygula uses the two words again for the movement type column.
    const bool borcAlacak = finans::Ayar("KASA_GORUNUM") == QLatin1String("0");
    gelir_ = borcAlacak ? T("Borç") : T("Gelir");
    gider_ = borcAlacak ? T("Alacak") : T("Gider");
    ZTRXDBGrid3->SetColumns({{QStringLiteral("HESAP"), T("Hesap")},
                             {QStringLiteral("TPL_GELIR_STR"), borcAlacak ? T("Toplam Borç") : T("Toplam Gelir")},
                             {QStringLiteral("TPL_GIDER_STR"), borcAlacak ? T("Toplam Alacak") : T("Toplam Gider")},
                             {QStringLiteral("TPL_BAKIYE_STR"), T("Devir Toplamı")}});
    D_Kasa->KasaHr_Ara_Ds.close();
    EylemleriAyarla();
}

// Today at both ends makes a cleared form cover a single day, and gives the carry-over the valid
// start date it needs.
void TF_KasaF::TemizleEk() {
    const QDate bugun = finans::Bugun();
    DateEdit1->SetDate(bugun);
    DateEdit2->SetDate(bugun);
}

// The date range is left out because the carry-over needs movements from before the start date.
// The result must keep exactly two heading lines, as FiltreUygula takes sql[0] and sql[1] from it;
// the WHERE on the key lets every further condition begin with AND.
QStringList TF_KasaF::KosulSql(liste::TKosullar& K) {
    K.KodAraligi(QStringLiteral("BLKHKODU"), EditKHKODU1->text(), EditKHKODU2->text());
    K.Combo(QStringLiteral("KASA_ADI"), ComboKASA->currentText().trimmed());
    K.Combo(QStringLiteral("GRUBU"), ComboGRUBU->currentText().trimmed());
    K.Combo(QStringLiteral("ALTGRUBU"), ComboALTGRUBU->currentText().trimmed());
    K.BaslarIle(QStringLiteral("OZEL_KODU"), EditOZELKOD->text());
    K.BaslarIle(QStringLiteral("EVRAK_NO"), EditEVRAKNO->text());
    if (DovizKullan()) K.Combo(QStringLiteral("DVZBRM"), ComboDOVIZ->currentText().trimmed());
    if (RadioHTURU->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND IS_TURU='1'"));
    if (RadioHTURU->ItemIndex() == 2) K.Sabit(QStringLiteral(" AND IS_TURU='0'"));
    KayitBilgiKosullari(K);
    K.TutarAraligi(QStringLiteral("KPB_TUTAR"), RxCalcKPB1->Value(), RxCalcKPB2->Value());
    if (DovizKullan()) {
        K.TutarAraligi(QStringLiteral("DOVIZ_TUTAR"), RxCalcDVZ1->Value(), RxCalcDVZ2->Value());
        if (RadioKPBDVZ->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND KPBDVZ='1'"));
        if (RadioKPBDVZ->ItemIndex() == 2) K.Sabit(QStringLiteral(" AND KPBDVZ='0'"));
    }
    QStringList sql{QStringLiteral("SELECT * FROM KASAHR"), QStringLiteral("WHERE BLKHKODU > 0")};
    sql << K.Satirlar();
    return sql;
}

// A running local balance makes sense for one desk only: either a desk is entered or KASA holds
// exactly one row. With the box blank, each call queries the database.
bool TF_KasaF::KpbBakiyeVar() {
    if (!ComboKASA->currentText().trimmed().isEmpty()) return true;
    return D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM KASA")).toInt() == 1;
}

// Amounts in different currencies cannot be added up, so a currency must be entered too. True here
// implies KpbBakiyeVar, which is why FiltreUygula passes dvz on only inside its kpb branch.
bool TF_KasaF::DvzBakiyeVar() {
    return DovizKullan() && KpbBakiyeVar() && !ComboDOVIZ->currentText().trimmed().isEmpty();
}

void TF_KasaF::FiltreUygula() {
    const bool kpb = KpbBakiyeVar(), dvz = DvzBakiyeVar();
    // Emptied before anything is read, so the hook cannot hand out balances of the previous
    // filter.
    bakiyeler_.clear();
    liste::TKosullar k;
    QStringList sql = KosulSql(k);
    const QDate bas = DateEdit1->Date(), bit = DateEdit2->Date();
    // Without a valid start date there is no "before", so the ticked box alone does not bring a
    // carry-over.
    const bool devir = CheckDEVIR->isChecked() && bas.isValid();
    if (devir) {
        kasarapor::DevirTopla(IBQuery1, sql, k, bas, Devir_T);
    } else {
        // The table is opened before it is emptied, and carry-over rows of an earlier run are
        // removed.
        if (!Devir_T.active()) Devir_T.open();
        Devir_T.emptyDataSet();
    }
    ZTRXDBGrid3->setVisible(devir && !Devir_T.isEmpty());
    ZTRXDBGrid3->setToolTip(bas.isValid() ? bas.toString(QStringLiteral("dd.MM.yyyy")) +
                                                T(" tarihine kadar olan kasa toplamları")
                                          : QString());
    // k now holds the earlier conditions plus the dates, so the statement is rebuilt from its two
    // heading lines; appending to the old sql would repeat the conditions. For the 5th to the 7th,
    // the carry-over took what precedes the 5th, and totals and list take the three days.
    k.TarihAraligi(QStringLiteral("TARIHI"), bas, bit);
    sql = QStringList{sql[0], sql[1]} + k.Satirlar();
    kasarapor::AltToplamAl(IBQuery1, sql, k, devir ? &Devir_T : nullptr, Toplam_T);
    // The sort line is added only after AltToplamAl has used the statement for the totals.
    const QString sira = SiralamaSatiri();
    if (!sira.isEmpty()) sql << sira;
    TErteliSorgu& q = D_Kasa->KasaHr_Ara_Ds;
    q.setSql(sql);
    k.Bagla(q);
    if (!q.transaction().active()) q.transaction().start();
    // the balances are known once the rows are read
    q.Ertele = kpb;
    // If opening fails, the shared query must not stay in its deferred state for its next user;
    // the error itself still goes on to the caller.
    try {
        q.open();
    } catch (...) {
        q.Ertele = false;
        throw;
    }
    F(q, "IS_TURU2").displayFormat = gelir_ + QLatin1Char(';') + gider_;
    TZtGenelCmp::GriddeAlanSakla(ZTRXDBGrid1, QStringLiteral("KPBBAKIYE"), kpb);
    TZtGenelCmp::GriddeAlanSakla(ZTRXDBGrid1, QStringLiteral("DVZBAKIYE"), dvz);
    if (kpb) {
        kasarapor::BakiyeHesapla(q, dvz, ComboDOVIZ->currentText().trimmed(), devir ? &Devir_T : nullptr, Bky_T,
                                 bakiyeler_);
    } else {
        Bky_T.close();
    }
    // Must follow BakiyeHesapla, because the calculated fields can pick up balances only once
    // bakiyeler_ is filled.
    q.HesaplariYenile();
    q.first();
}

// Reads the current row again by its key, since it may have been deleted after the list was
// filled; in that case it warns and opens no card. YeniKayit is set to false so that the card
// works on this record.
void TF_KasaF::KartAcIslem() {
    TErteliSorgu& l = D_Kasa->KasaHr_Ara_Ds;
    if (!finans::Ac(D_Kasa->KasaHr_Ds, QStringLiteral("SELECT * FROM KASAHR WHERE BLKHKODU=:P1"), {Kod(l, "BLKHKODU")})) {
        finans::Kutu(T("Kasa hareket kaydı bulunamadı. Silinmiş olabilir!.."), "Dikkat", finans::mbUyari);
        D_Kasa->KasaHr_Ds.close();
        return;
    }
    anamenu::FormuAc(QStringLiteral("TK_KasaHrF"), [](QWidget* f) { anamenu::AlanAyarla(f, "YeniKayit", false); });
    YenidenFiltreleSor();
}

// Own tables are matched by their name field, the shared list query by a fixed name; an unknown
// name gives null, which the caller has to handle.
db::DataSet* TF_KasaF::VeriBul(const QString& Bilesen) {
    for (db::DataSet* d : {static_cast<db::DataSet*>(&Devir_T), static_cast<db::DataSet*>(&Toplam_T),
                           static_cast<db::DataSet*>(&Bky_T)})
        if (d->name == Bilesen) return d;
    if (Bilesen == QLatin1String("KasaHr_Ara_Ds")) return &D_Kasa->KasaHr_Ara_Ds;
    return nullptr;
}
