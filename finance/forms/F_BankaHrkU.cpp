/*
 * Lists bank account movements under a set of filters, with a running balance on each row and
 * debit and credit totals per account currency. The constructor builds the filter tabs, grids,
 * actions and in-memory tables, and the list query itself lives in D_Banka. Each filtering turns
 * the controls into SQL and parameters, opens the list, walks its rows for the balance when one
 * applies, then reuses the same SQL and parameters for the totals. The balances go out through
 * global hooks that are set when the form is first shown and must be reset before it is destroyed.
 * From a listed row the user can open the movement card or the account card.
 */
#include "finance/forms/F_BankaHrkU.h"

#include "core/general/ZtGenel.h"
#include "core/util/SayiYuvarla.h"
#include "documents/common/BelgeRutin.h"
#include "finance/D_Banka.h"
#include "finance/forms/A_BankaAraU.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/K_BankaHrkU.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtColor.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <cmath>

using finans::F;
using finans::Kod;
using finans::Metin;
using finans::T;

TF_BankaHrkF* F_BankaHrkF = nullptr;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
// First entry of the filter combos, meaning no choice; ListeSql trims it away before building a
// condition.
const QString kBos = QStringLiteral(" ");

// The entries passed in replace whatever the combo held. The blank has to come first, because
// FiltreUygula falls back to index 0 when a combo shows no text.
QComboBox* secimKutusu(TListeFormF& L, QWidget* ust, const char* ad, const QStringList& ogeler) {
    QComboBox* c = L.ComboYap(ust, ad);
    c->clear();
    c->addItems(ogeler);
    return c;
}

// The colour of the kind cell: background and whether the text is white.
struct TurRengi {
    // UTF-8 text, compared whole with IS_TURU, so it has to match the stored spelling, Turkish
    // letters included.
    const char* tur;
    ztcolor::TColor zemin;
    bool beyaz;
};
constexpr TurRengi kTurRenkleri[] = {
    {"Nakit", 255, true},          {"Kredi Kartı", 16711935, true}, {"Çek", 8388608, true},
    {"Senet", 8388736, true},      {"Dekont", 32768, true},         {"Devir", 32896, true},
    {"Prvz.Kesinti", 11454975, false}, {"EFT", 16776960, false},    {"Havale", 15793151, false},
    {"Slip", 12639424, false},     {"Evrak", 15780518, false},      {"Tahakkuk", 14201087, false},
};

} // namespace

TF_BankaHrkF::TF_BankaHrkF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_BankaHrkF"), Aile::SiralamaSekmesi, owner), IBQuery1(D_Genel->Lumora_DB),
      Alt_S(&Alt_T) {
    F_BankaHrkF = this;
    ZTFormHeader1->SetTitle(T("Banka Hareket Raporları"));
    IBQuery1.name = QStringLiteral("IBQuery1");
    // VeriBul finds Alt_T and Bky_T by these names.
    Alt_T.name = QStringLiteral("Alt_T");
    Alt_T.addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
    for (const char* a : {"BRCTPL", "ALCTPL"}) Alt_T.addField(QString::fromLatin1(a), db::FieldType::Float);
    Alt_T.addField(QStringLiteral("BTRTPL"), db::FieldType::String, 6);
    // The grid shows these texts and not the numbers, because local and foreign currency rows of
    // the same column use different display formats.
    for (const char* a : {"BRCTPL_STR", "ALCTPL_STR", "BKYTPL_STR"})
        Alt_T.addField(QString::fromLatin1(a), db::FieldType::String, 25);
    // A currency may have movements on one side only. Starting both sides at zero lets AltToplamAl
    // subtract them regardless: debit 500 with no credit gives 500 - 0 = 500.
    Alt_T.onNewRecord = [](db::DataSet& d) {
        F(d, "BRCTPL").setValue(0.0);
        F(d, "ALCTPL").setValue(0.0);
    };
    Bky_T.name = QStringLiteral("Bky_T");
    Bky_T.addField(QStringLiteral("BLBHKODU"), db::FieldType::Float);
    Bky_T.addField(QStringLiteral("HESBKY"), db::FieldType::Float);

    KayitBilgisiVar = true;
    ListeSorgusuAta(&D_Banka->BankaHr_Ara_Ds);
    ToplamTablosu = &Alt_T;
    AnaTablolar = {QStringLiteral("BANKAHR")};
    AlanSql = QStringLiteral("SELECT * FROM BANKAHR");
    SayimTablosu = QStringLiteral("BANKAHR");
    SayimAnahtari = QStringLiteral("BLBHKODU");

    // ---- "Bank.Bilg."
    QWidget* f1 = Sekme("TabSheet1", "Bank.Bilg.");
    EditBKKODU1 = SayiEdit(f1, "EditBKKODU1", 10);
    EditBKKODU2 = SayiEdit(f1, "EditBKKODU2", 10);
    Satir(f1, "Bl.Bnk.Kodu", EditBKKODU1, EditBKKODU2);
    EditBNADI = MetinEdit(f1, "EditBNADI");
    Satir(f1, "Banka Adı", EditBNADI);
    EditSUBESI = MetinEdit(f1, "EditSUBESI");
    Satir(f1, "Şubesi", EditSUBESI);
    EditHESNO = MetinEdit(f1, "EditHESNO");
    Satir(f1, "Hesap No", EditHESNO);
    ComboHESTURU = ComboYap(f1, "ComboHESTURU");
    Satir(f1, "Hesap Türü", ComboHESTURU);
    // ---- "Hr.Bilg."
    QWidget* f2 = Sekme("TabSheet2", "Hr.Bilg.");
    EditBHKODU1 = SayiEdit(f2, "EditBHKODU1", 10);
    EditBHKODU2 = SayiEdit(f2, "EditBHKODU2", 10);
    Satir(f2, "Bl.Bnk.Kodu", EditBHKODU1, EditBHKODU2);
    EditOKODU = MetinEdit(f2, "EditOKODU");
    Satir(f2, "Özel Kodu", EditOKODU);
    ComboISTURU = secimKutusu(*this, f2, "ComboISTURU",
                              {kBos, U("Nakit"), U("Çek"), U("Senet"), U("Kredi Kartı"), U("Slip"), U("Havale"),
                               U("EFT"), U("Dekont"), U("Prvz.Kesinti")});
    Satir(f2, "İşlem Türü", ComboISTURU);
    RadioTTURU = Radyo(f2, "RadioTTURU", " Tutar Türü ", {U("Tüm Hareketler"), U("Bankadan Çıkan"), U("Bankaya Giren")}, 0);
    Satir(f2, "", RadioTTURU);
    EditKKT = MetinEdit(f2, "EditKKT");
    Satir(f2, "K.Kr.Tanımı ", EditKKT);
    EditSLIPT = MetinEdit(f2, "EditSLIPT");
    Satir(f2, "Pos Tanımı ", EditSLIPT);
    ComboCSISTURU = secimKutusu(*this, f2, "ComboCSISTURU",
                                {kBos, U("Bankada"), U("Tahsil Edildi"), U("Protesto Oldu"), U("İade Alındı"),
                                 U("Banka İşlemli"), U("Ödendi")});
    Satir(f2, "Ç/S. İşl.Türü", ComboCSISTURU);
    // ---- "Aralıklar"
    QWidget* f3 = Sekme("TabSheet3", "Aralıklar");
    DateVADE1 = TarihEdit(f3, "DateVADE1");
    DateVADE2 = TarihEdit(f3, "DateVADE2");
    AralikKutusu(f3, "GroupVADE", " Vadesi ", DateVADE1, DateVADE2);
    DateTARIH1 = TarihEdit(f3, "DateTARIH1");
    DateTARIH2 = TarihEdit(f3, "DateTARIH2");
    AralikKutusu(f3, "GroupTARIH", " Kayıt Tarihi ", DateTARIH1, DateTARIH2);
    RxCalc1 = TutarEdit(f3, "RxCalc1", false);
    RxCalc2 = TutarEdit(f3, "RxCalc2", false);
    AralikKutusu(f3, "GroupTUTAR", " İşlem Tutarı ", RxCalc1, RxCalc2);

    // ---- grids
    ZTRXDBGrid1->SetDataSource(&D_Banka->BankaHr_Ara_S);
    Kolonlar(ZTRXDBGrid1, {{"KAYDEDEN", "Kaydeden"},       {"DUZENLEYEN", "Düzenleyen"},
                           {"ONAY_KODU", "Onay Kodu"},     {"BANKA_ADI", "Banka Adı"},
                           {"TARIHI", "Tarihi"},           {"IS_TURU", "İşlem Türü"},
                           {"CS_DURUMU", "Çek/Sn İş Türü"}, {"CS_ODEMETARIHI", "Ç/S.Tah.Ted.Trh."},
                           {"SLIP_DETAY", "Pos Tanımı"},   {"KKARTI_DETAY", "K.Krt.Tanımı"},
                           {"TUTARI_2", "Tutar"},          {"HESAP_TURU", "Hs.Türü"},
                           {"TUTAR_TURU2", "Tutar Türü"},  {"VADE", "Vadesi"},
                           {"SUBESI", "Şubesi"},           {"HESAP_NO", "Hesap No"},
                           {"OZEL_KODU", "Özel Kodu"},     {"EVRAK_NO", "Evrak No"},
                           {"ACIKLAMA", "Açıklama"},       {"HESBAKIYE", "Bakiye"}});
    // the account's currency: hidden without currency use
    ZTRXDBGrid1->FieldStyle(QStringLiteral("HESAP_TURU")).TitleFontColor = static_cast<ztcolor::TColor>(0x008080);
    DovizGridleri = {ZTRXDBGrid1};
    ZTRXDBGrid1->OnGetCellParams = [](TZTRXDBGrid& g, db::Field* f, TZtCellParams& p, bool secili) {
        // Selected rows are left as they are, so the selection stays visible.
        if (secili) return;
        const std::optional<TZtGridRow> satir = TZtGridRow::Painted(g);
        if (!satir) return;
        // into the bank ("Borç") and out of it
        p.Background = satir->AsString("TUTAR_TURU") == QLatin1String("1") ? 14155694 : 11859442;
        if (!f || f->name() != QLatin1String("IS_TURU")) return;
        // White is set before the table is searched, so a kind without an entry there keeps the
        // row's background with white text. "EFT", for instance, has an entry and switches to
        // black on its own background.
        p.FontColor = ztcolor::clWhite;
        const QString tur = satir->AsString("IS_TURU");
        for (const TurRengi& r : kTurRenkleri)
            if (tur == U(r.tur)) {
                p.Background = r.zemin;
                p.FontColor = r.beyaz ? ztcolor::clWhite : ztcolor::clBlack;
            }
    };
    ZTRXDBGrid2 = finansform::toplamGridi(*this, &Alt_S,
                                          {{"HESAP", "Hesap"},
                                           {"BRCTPL_STR", "Toplam Borç"},
                                           {"ALCTPL_STR", "Toplam Alacak"},
                                           {"BKYTPL_STR", "Toplam Bakiye"},
                                           {"BTRTPL", "B/A/S"}});
    ZTRXDBGrid2->setWindowTitle(T("  Banka Hesap Toplamları"));

    KartAc->setText(T("Bn.Hrk.Aç"));
    BankaBul = eylem("BankaBul", "Banka bul (F5)", QKeySequence(Qt::Key_F5), [this] { BankaBulExecute(); });
    BankaKartAc = eylem("BankaKartAc", "Bn.Kartı Aç", QKeySequence(Qt::Key_F9), [this] { BankaKartAcExecute(); });
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("KartAc"),
                  QStringLiteral("Yaz"), QStringLiteral("OzelRapor"), QStringLiteral("Onay"), QStringLiteral("Kapat"),
                  QStringLiteral("BankaBul"), QStringLiteral("BankaKartAc")});
    // Each condition asks for the same form name that the action later passes to FormuAc, so a
    // renamed form has to be changed in both places.
    EylemKosullari[KartAc] = [] { return anamenu::Kayitli(QStringLiteral("TK_BankaHrkF")); };
    EylemKosullari[BankaKartAc] = [] { return anamenu::Kayitli(QStringLiteral("TK_BankaF")); };
    EylemKosullari[BankaBul] = [] { return anamenu::Kayitli(QStringLiteral("TA_BankaAraF")); };
    // printing stays off until the layout form is there
    EylemKosullari[Yaz] = [] { return anamenu::Kayitli(QStringLiteral("TOzelRaporF")); };
    EylemKosullari[OzelRapor] = [] { return anamenu::Kayitli(QStringLiteral("TOzelRaporF")); };
    FormHazirla();
}

TF_BankaHrkF::~TF_BankaHrkF() {
    GridleriBirak();
    // The global is cleared only while it still points here, so that destroying this form does not
    // wipe a pointer to another instance.
    if (F_BankaHrkF == this) F_BankaHrkF = nullptr;
    BankaHrkListeAcik = false;
    // BankaHrBky_T points at a member and BankaHrBakiyesi captures this; left set, both would
    // dangle once the form is gone.
    BankaHrBky_T = nullptr;
    BankaHrBakiyesi = nullptr;
    // The list query belongs to D_Banka and does not close with the form. The check covers
    // shutdown, when the data module may already be gone.
    if (D_Banka) D_Banka->BankaHr_Ara_Ds.close();
}

// Publishes the balance table and the balance lookup, fills the account currency combo and closes
// the list, which stays empty until FiltreUygula opens it.
void TF_BankaHrkF::GosterIlk() {
    BankaHrkListeAcik = true;
    BankaHrBky_T = &Bky_T;
    // Returns null for a movement without a worked-out balance. The pointer leads into bakiyeler_,
    // so it holds only until the next filtering clears or refills that map; callers should read it
    // at once and not keep it.
    BankaHrBakiyesi = [this](double Kod) -> const double* {
        const auto i = bakiyeler_.constFind(qint64(Kod));
        return i == bakiyeler_.constEnd() ? nullptr : &i.value();
    };
    {
        // Clearing and refilling would otherwise emit index changes as if the user had picked a
        // currency.
        const QSignalBlocker k(ComboHESTURU);
        ComboHESTURU->clear();
        ComboHESTURU->addItem(kBos);
        ComboHESTURU->addItem(finans::Ayar("PARA_SIMGE"));
        if (DovizKullan()) {
            // A scratch combo collects the currencies, so the blank and the local currency keep
            // the first two places in the real one.
            QComboBox dovizler;
            ComboDovizAktar(dovizler);
            for (int i = 0; i < dovizler.count(); ++i) ComboHESTURU->addItem(dovizler.itemText(i));
        }
    }
    if (BankaLikitAkisi) ZTFormHeader1->SetTitle(T("Banka Likit Akışı"));
    D_Banka->BankaHr_Ara_Ds.close();
    EylemleriAyarla();
}

void TF_BankaHrkF::showEvent(QShowEvent* e) {
    TListeFormF::showEvent(e);
    // Only the first showing presets the account; later ones leave the user's filter alone.
    if (etkinlesti_) return;
    etkinlesti_ = true;
    // opened from the balances list: on that list's account
    if (BankaBkyListeAcik) EditBNADI->setText(BankaBkyBankaAdi);
}

void TF_BankaHrkF::TemizleEk() {
    // the liquidity flow looks at value dates up to today
    if (BankaLikitAkisi) DateVADE2->SetDate(finans::Bugun());
}

// Returns the statement line by line and leaves the parameter values in K, so every query built
// from these lines also needs K.Bagla after its setSql. FiltreUygula and AltToplamAl both do this
// with the same pair.
QStringList TF_BankaHrkF::ListeSql(liste::TKosullar& K) {
    K.KodAraligi(QStringLiteral("BLBKKODU"), EditBKKODU1->text(), EditBKKODU2->text());
    K.Esit(QStringLiteral("BANKA_ADI"), EditBNADI->text().trimmed());
    K.BaslarIle(QStringLiteral("SUBESI"), EditSUBESI->text());
    K.BaslarIle(QStringLiteral("HESAP_NO"), EditHESNO->text());
    K.Combo(QStringLiteral("HESAP_TURU"), ComboHESTURU->currentText().trimmed());
    K.KodAraligi(QStringLiteral("BLBHKODU"), EditBHKODU1->text(), EditBHKODU2->text());
    K.BaslarIle(QStringLiteral("OZEL_KODU"), EditOKODU->text());
    K.Combo(QStringLiteral("IS_TURU"), ComboISTURU->currentText().trimmed());
    // The radio order runs opposite to the stored codes: item 1, out of the bank, is '1' and item
    // 2, into the bank, is '0'. Item 0 adds no condition.
    if (RadioTTURU->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND TUTAR_TURU='1'"));
    if (RadioTTURU->ItemIndex() == 2) K.Sabit(QStringLiteral(" AND TUTAR_TURU='0'"));
    K.Esit(QStringLiteral("KKARTI_DETAY"), EditKKT->text().trimmed());
    K.Esit(QStringLiteral("SLIP_DETAY"), EditSLIPT->text().trimmed());
    K.Combo(QStringLiteral("CS_DURUMU"), ComboCSISTURU->currentText().trimmed());
    // An outgoing cheque marked 'Bankada' is left out, and the same cheque marked 'Ödendi' is
    // kept. The IS NULL branch is needed because NOT IN yields unknown for a null in SQL, which
    // would drop rows without a kind.
    if (BankaLikitAkisi)
        // cheques and notes only once settled; every other row by its value date alone
        K.Sabit(U(" AND ((IS_TURU IN ('Çek','Senet') AND ((TUTAR_TURU='1' AND CS_DURUMU='Ödendi') OR "
                  "(TUTAR_TURU='0' AND CS_DURUMU='Tahsil Edildi'))) OR IS_TURU IS NULL OR "
                  "IS_TURU NOT IN ('Çek','Senet'))"));
    K.TarihAraligi(QStringLiteral("VADE"), DateVADE1->Date(), DateVADE2->Date());
    K.TarihAraligi(QStringLiteral("TARIHI"), DateTARIH1->Date(), DateTARIH2->Date());
    K.TutarAraligi(QStringLiteral("TUTARI"), RxCalc1->Value(), RxCalc2->Value());
    KayitBilgiKosullari(K);
    // The fixed WHERE lets every further condition start with AND, even when no filter is filled
    // in.
    QStringList sql{QStringLiteral("SELECT * FROM BANKAHR"), QStringLiteral("WHERE BLBHKODU > 0")};
    sql << K.Satirlar();
    // The sort order also decides the running balance, since BakiyeHesapla adds the rows up in the
    // order they were read.
    const QString sira = SiralamaSatiri();
    if (!sira.isEmpty()) sql << sira;
    return sql;
}

// A running balance is shown when the list is narrowed by bank name, or when BANKA holds exactly
// one account and no narrowing is needed.
bool TF_BankaHrkF::BakiyeGoster() {
    if (!EditBNADI->text().trimmed().isEmpty()) return true;
    return D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM BANKA")).toInt() == 1;
}

// The order matters: old balances are cleared, the list is opened, balances are worked out from
// its rows, and the totals come last from the same SQL and conditions.
void TF_BankaHrkF::FiltreUygula() {
    for (QComboBox* c : {ComboHESTURU, ComboISTURU, ComboCSISTURU})
        if (c->currentText().isEmpty()) c->setCurrentIndex(0);
    const bool bakiye = BakiyeGoster();
    // Cleared before the query opens, so the lookup published in GosterIlk cannot hand out
    // balances from the previous filter.
    bakiyeler_.clear();
    liste::TKosullar k;
    const QStringList sql = ListeSql(k);
    TBankaHrAraQuery& q = D_Banka->BankaHr_Ara_Ds;
    q.setSql(sql);
    k.Bagla(q);
    if (!q.transaction().active()) q.transaction().start();
    // with a balance the rows are worked out once, after the walk
    q.Ertele = bakiye;
    try {
        q.open();
    } catch (...) {
        // The query object outlives this call, so a failed open must not leave it in deferred
        // mode.
        q.Ertele = false;
        throw;
    }
    // The index is negative when the grid has no such column.
    if (const int c = ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("HESBAKIYE")); c >= 0)
        ZTRXDBGrid1->setColumnHidden(c, !bakiye);
    if (bakiye) BakiyeHesapla();
    q.Ertele = false;
    // Bky_T can be reached from outside through BankaHrBky_T and VeriBul, so rows of an earlier
    // balance must not linger. It has to be open before it can be emptied.
    if (!bakiye) {
        if (!Bky_T.active()) Bky_T.open();
        Bky_T.emptyDataSet();
    }
    AltToplamAl(sql, k);
    Alt_T.first();
}

// Walks the opened list once and stores the balance after each movement twice: in Bky_T as a table
// and in bakiyeler_ for lookup by movement code.
void TF_BankaHrkF::BakiyeHesapla() {
    TBankaHrAraQuery& d = D_Banka->BankaHr_Ara_Ds;
    if (!Bky_T.active()) Bky_T.open();
    Bky_T.emptyDataSet();
    // the rows as read, without moving through them
    const int n = d.recordCount();
    if (n == 0) {
        d.HesaplariYenile();
        return;
    }
    // Column positions are looked up once, so the loop does not search by name on every row.
    const int bl = F(d, "BLBHKODU").index(), tutar = F(d, "TUTARI").index(), tur = F(d, "TUTAR_TURU").index(),
              hesap = F(d, "HESAP_TURU").index();
    // The first row's account currency sets the number of decimals for the whole walk.
    const bool doviz = d.valueAt(0, hesap).toString() != finans::Ayar("PARA_SIMGE");
    const int ondalik = doviz ? DvzHassasiyeti : KpbHassasiyeti;
    bakiyeler_.reserve(n);
    db::Field &kbl = F(Bky_T, "BLBHKODU"), &kbk = F(Bky_T, "HESBKY");
    long double bakiye = 0;
    Bky_T.disableControls();
    for (int i = 0; i < n; ++i) {
        // Each amount is rounded before it is added, so the balance is a sum of rounded amounts
        // and not a rounded sum.
        const long double v = SayiYuvarla(d.valueAt(i, tutar).toDouble(), ondalik);
        // Code "0" raises the balance and anything else lowers it. Amounts of 100 in, 30 out and
        // 50 in leave 100, 70 and 120 on the three rows.
        if (d.valueAt(i, tur).toString() == QLatin1String("0")) bakiye += v;
        else bakiye -= v;
        const double anahtar = d.valueAt(i, bl).toDouble();
        Bky_T.append();
        kbl.setValue(anahtar);
        kbk.setValue(double(bakiye));
        Bky_T.post();
        // The key is cut to a whole number here and in the lookup alike, so both sides must keep
        // the same conversion.
        bakiyeler_.insert(qint64(anahtar), double(bakiye));
    }
    Bky_T.enableControls();
    // Has to follow the loop, when the balance of every row can be found.
    d.HesaplariYenile();
    d.first();
}

// Fills Alt_T from grouped sums, first for accounts in the local currency, then, if currencies are
// in use, for the others with their own decimals and format.
void TF_BankaHrkF::AltToplamAl(const QStringList& Sql, const liste::TKosullar& K) {
    const QString yerel = finans::Ayar("PARA_SIMGE");
    const auto topla = [&](const QString& ilk, const QStringList& ekler, bool doviz) {
        IBQuery1.close();
        IBQuery1.setSql(liste::TuretilmisSql(Sql, ilk, ekler));
        // K knows only the list's conditions; :YEREL comes from the extra line added for the
        // totals and is bound separately.
        K.Bagla(IBQuery1);
        IBQuery1.paramByName(QStringLiteral("YEREL")).setValue(yerel);
        if (!IBQuery1.transaction().active()) IBQuery1.transaction().start();
        IBQuery1.open();
        const QString& bicim = doviz ? DvzDisplayFormat : KpbDisplayFormat;
        const int ondalik = doviz ? DvzHassasiyeti : KpbHassasiyeti;
        for (; !IBQuery1.eof(); IBQuery1.next()) {
            const QString tur = IBQuery1.field(0).asString();
            finansform::hesapSatiri(Alt_T, doviz ? IBQuery1.field(1).asString().trimmed() : yerel);
            // The local query selects side and sum, the foreign one side, currency and sum, which
            // moves the sum from column 1 to column 2.
            const double tutar = IBQuery1.field(doviz ? 2 : 1).asFloat();
            if (tur == QLatin1String("0")) F(Alt_T, "BRCTPL").setValue(tutar);
            if (tur == QLatin1String("1")) F(Alt_T, "ALCTPL").setValue(tutar);
            // The two sides of a currency arrive as separate result rows, so both are read back
            // from Alt_T and the texts are built again each time. With debit 1500 and then credit
            // 400, the balance goes from 1500 to 1100.
            const double b = F(Alt_T, "BRCTPL").asFloat(), a = F(Alt_T, "ALCTPL").asFloat();
            F(Alt_T, "BTRTPL").setValue(ZtGenel1 ? ZtGenel1->BorcAlacakHesapla(b, a, ondalik, T("Borç"), T("Alacak"))
                                                 : QString());
            F(Alt_T, "BRCTPL_STR").setValue(db::formatFloat(bicim, b));
            F(Alt_T, "ALCTPL_STR").setValue(db::formatFloat(bicim, a));
            // Shown without a sign, because BTRTPL carries the side: debit 400 against credit 1500
            // reads 1100.
            F(Alt_T, "BKYTPL_STR").setValue(db::formatFloat(bicim, std::fabs(b - a)));
            Alt_T.post();
        }
        IBQuery1.close();
    };
    // Amounts are rounded one by one inside the sum, as in BakiyeHesapla. With two decimals the
    // text becomes SAYIYUVARLA(TUTARI,2,0).
    topla(QStringLiteral("SELECT TUTAR_TURU,SUM(SAYIYUVARLA(TUTARI,%1,0)) FROM BANKAHR").arg(KpbHassasiyeti),
          {QStringLiteral(" AND HESAP_TURU=:YEREL"), QStringLiteral("GROUP BY 1")}, false);
    if (DovizKullan())
        topla(QStringLiteral("SELECT TUTAR_TURU,HESAP_TURU,SUM(SAYIYUVARLA(TUTARI,%1,0)) FROM BANKAHR").arg(DvzHassasiyeti),
              {QStringLiteral(" AND HESAP_TURU<>:YEREL"), QStringLiteral("GROUP BY 1,2")}, true);
}

void TF_BankaHrkF::KayitYok() {
    // no listed row: the card opens empty
    BankaHrAcilis.clear();
    anamenu::FormuAc(QStringLiteral("TK_BankaHrkF"));
}

// Loads the account of the current row, positions its movements on the listed one and opens the
// movement card. Either record may have been deleted since the list was read, so both are looked
// up again first.
void TF_BankaHrkF::KartAcIslem() {
    TBankaHrAraQuery& l = D_Banka->BankaHr_Ara_Ds;
    const double banka = Kod(l, "BLBKKODU"), kod = Kod(l, "BLBHKODU");
    if (!finans::Ac(D_Banka->Banka_Ds, QStringLiteral("SELECT * FROM BANKA WHERE BLBKKODU=:P1"), {banka})) {
        finans::Kutu(T("Banka Kart kaydı bulunamadı. Silinmiş olabilir!.."), "Dikkat", finans::mbUyari);
        D_Banka->Banka_Ds.close();
        return;
    }
    // the account brings its rows; the card stands on the listed one
    TZtAdQuery& h = D_Banka->BankaHr_Ds;
    // BankaHr_Ds is not opened here; it is expected to be active once the account is loaded.
    if (!h.active() || !DsYenileKonumlan(h, QStringLiteral("BLBHKODU"), kod)) {
        finans::Kutu(T("Banka hareket kaydı bulunamadı. Silinmiş olabilir!.."), "Dikkat", finans::mbUyari);
        h.close();
        D_Banka->Banka_Ds.close();
        return;
    }
    BankaHrAcilis = QString::fromLatin1(kBankaHrAramadan);
    // Cleans up on every way out from here on, exceptions included. It runs at the end of the
    // method, so the account is still open during YenidenFiltreleSor.
    struct Temizle {
        ~Temizle() {
            BankaHrAcilis.clear();
            if (D_Banka) D_Banka->Banka_Ds.close();
        }
    } temizle;
    // the list's rows can be walked from the card when there is more than one
    const bool sirali = l.recordCount() > 1;
    anamenu::FormuAc(QStringLiteral("TK_BankaHrkF"),
                     [sirali](QWidget* f) { anamenu::AlanAyarla(f, "SiraliErisim", sirali); });
    YenidenFiltreleSor();
}

void TF_BankaHrkF::BankaBulExecute() {
    // A disabled action does not trigger by itself; this covers direct calls to the method.
    if (!BankaBul->isEnabled()) return;
    // Reset first, so closing the search without a choice is not taken for the previous selection.
    SecilenBankaKodu = 0;
    anamenu::FormuAc(QStringLiteral("TA_BankaAraF"));
    if (!(SecilenBankaKodu > 0)) return;
    // The name field sits on the first tab, which must be in front for the field to take the
    // focus. The name is only filled in here; the list changes with the next filtering.
    PageControl1->setCurrentIndex(0);
    EditBNADI->setText(SecilenBankaAdi);
    EditBNADI->setFocus();
}

void TF_BankaHrkF::BankaKartAcExecute() {
    if (!BankaKartAc->isEnabled()) return;
    if (!KayitVar()) {
        KayitYok();
        return;
    }
    TBankaHrAraQuery& l = D_Banka->BankaHr_Ara_Ds;
    if (!finans::Ac(D_Banka->Banka_Ds, QStringLiteral("SELECT * FROM BANKA WHERE BLBKKODU=:P1"), {Kod(l, "BLBKKODU")})) {
        finans::Kutu(T("Banka Kartı bulunamadı. Silinmiş olabilir!.."), "Dikkat", finans::mbUyari);
        D_Banka->Banka_Ds.close();
        return;
    }
    anamenu::FormuAc(QStringLiteral("TK_BankaF"));
}

// Gives the dataset for a component name, or null for a name it does not know.
db::DataSet* TF_BankaHrkF::VeriBul(const QString& Bilesen) {
    if (Bilesen == Alt_T.name) return &Alt_T;
    if (Bilesen == Bky_T.name) return &Bky_T;
    if (Bilesen == QLatin1String("BankaHr_Ara_Ds")) return &D_Banka->BankaHr_Ara_Ds;
    return nullptr;
}
