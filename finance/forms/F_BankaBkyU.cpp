/*
 * Lists the balance of each bank account with totals per currency. FiltreUygula runs a grouped
 * statement that yields separate debit and credit sums, and bankabky::Doldur folds these into one
 * Banka_T row per account and one RxMemoryData2 row per currency. The grids read only these memory
 * tables, so the query is closed as soon as they are filled. Other forms are reached through
 * global variables, which must be set before the form is opened and read after it returns.
 */
#include "finance/forms/F_BankaBkyU.h"

#include "core/general/ZtGenel.h"
#include "finance/D_Banka.h"
#include "finance/forms/A_BankaAraU.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSplitter>
#include <cmath>

using finans::F;
using finans::Kod;
using finans::Metin;
using finans::T;

TF_BankaBkyF* F_BankaBkyF = nullptr;

namespace {

// First entry of the account type combo when currencies are off; ListeSql trims it to an empty
// text.
const QString kBos = QStringLiteral(" ");

// Without ZtGenel1 the side is empty, and tarafRengi then falls through to its last colour.
QString taraf(double Borc, double Alacak) {
    return ZtGenel1 ? ZtGenel1->BorcAlacakHesapla(Borc, Alacak, KpbHassasiyeti, T("Borç"), T("Alacak")) : QString();
}

// Compares with the same translated words that taraf() passes on, so the two functions must be
// changed together.
QColor tarafRengi(const QString& Taraf) {
    if (Taraf == T("Borç")) return QColor(0xDA, 0xDE, 0xFE);    // 16703194
    if (Taraf == T("Alacak")) return QColor(0xCE, 0xFF, 0xE8);  // 15269838
    return QColor(0xFF, 0xF3, 0xCE);                           // 13562879
}

} // namespace

namespace bankabky {

// Expects Q to be open. Both tables are emptied first, as the loops below add to what they find
// and a second filter run would otherwise double the sums.
void Doldur(db::DataSet& Q, TZtMemoryData& Banka_T, TZtMemoryData& Toplam_T) {
    for (TZtMemoryData* t : {&Banka_T, &Toplam_T}) {
        if (!t->active()) t->open();
        t->emptyDataSet();
    }
    Banka_T.disableControls();
    for (Q.first(); !Q.eof(); Q.next()) {
        const double kod = Kod(Q, "BLBKKODU");
        // The statement returns an account once per side, so the second row must find the first. A
        // "0" row of 500 sets BORC 500 and BAKIYE 500; a "1" row of 200 for the same account then
        // sets ALACAK 200 and brings BAKIYE down to 300.
        if (Banka_T.locate(QStringLiteral("BLBKKODU"), kod)) {
            Banka_T.edit();
        } else {
            Banka_T.append();
            // The descriptive columns come from the first row of the account; later rows only add
            // amounts.
            for (const char* a : {"BLBKKODU", "BANKA_ADI", "HESAP_NO", "HESAP_TURU", "SUBESI"})
                F(Banka_T, a).setValue(F(Q, a).value());
        }
        const char* yan = Metin(Q, "TUTAR_TURU") == QLatin1String("0") ? "BORC" : "ALACAK";
        F(Banka_T, yan).setValue(F(Banka_T, yan).asFloat() + F(Q, "TUTARI").asFloat());
        const double b = F(Banka_T, "BORC").asFloat(), a = F(Banka_T, "ALACAK").asFloat();
        // The balance is stored without a sign, so its direction is found only in BTR.
        F(Banka_T, "BAKIYE").setValue(std::fabs(b - a));
        F(Banka_T, "BTR").setValue(taraf(b, a));
        Banka_T.post();
    }
    // per currency: the local money on top, the others when currencies are on
    const QString yerel = finans::Ayar("PARA_SIMGE");
    const bool dvz = DovizKullan();
    Toplam_T.disableControls();
    for (Banka_T.first(); !Banka_T.eof(); Banka_T.next()) {
        const QString hesap = Metin(Banka_T, "HESAP_TURU");
        // With currencies off, accounts in another currency stay in the upper list but get no
        // total.
        if (hesap != yerel && !dvz) continue;
        if (Toplam_T.locate(QStringLiteral("HESAP"), hesap)) {
            Toplam_T.edit();
        } else if (hesap == yerel) {
            // Inserting before the first row keeps the local currency on top, however late its
            // first account turns up.
            Toplam_T.first();
            Toplam_T.insert();
            F(Toplam_T, "HESAP").setValue(hesap);
        } else {
            Toplam_T.append();
            F(Toplam_T, "HESAP").setValue(hesap);
        }
        // Adding works on a fresh row too, because onNewRecord starts the sums at 0.
        F(Toplam_T, "BRCTPL").setValue(F(Toplam_T, "BRCTPL").asFloat() + F(Banka_T, "BORC").asFloat());
        F(Toplam_T, "ALCTPL").setValue(F(Toplam_T, "ALCTPL").asFloat() + F(Banka_T, "ALACAK").asFloat());
        Toplam_T.post();
    }
    // Balance, side and texts need the finished sums, hence a second pass.
    for (Toplam_T.first(); !Toplam_T.eof(); Toplam_T.next()) {
        Toplam_T.edit();
        const double b = F(Toplam_T, "BRCTPL").asFloat(), a = F(Toplam_T, "ALCTPL").asFloat();
        F(Toplam_T, "BKYTPL").setValue(std::fabs(b - a));
        F(Toplam_T, "BTRTPL").setValue(taraf(b, a));
        // One float column has a single display format, but the rows here mix local and foreign
        // money. The amounts are therefore also stored as text, each in the format of its own
        // currency, and the grid shows those.
        const QString& bicim = Metin(Toplam_T, "HESAP") == yerel ? KpbDisplayFormat : DvzDisplayFormat;
        F(Toplam_T, "BRCTPL_STR").setValue(db::formatFloat(bicim, b));
        F(Toplam_T, "ALCTPL_STR").setValue(db::formatFloat(bicim, a));
        F(Toplam_T, "BKYTPL_STR").setValue(db::formatFloat(bicim, std::fabs(b - a)));
        Toplam_T.post();
    }
    Toplam_T.enableControls();
    Banka_T.enableControls();
    // Moved after the controls are enabled again, so both grids start on their first row.
    Toplam_T.first();
    Banka_T.first();
}

} // namespace bankabky

TF_BankaBkyF::TF_BankaBkyF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_BankaBkyF"), Aile::SiralamaSekmesi, owner), Banka_Q(D_Genel->Lumora_DB),
      Banka_S(&Banka_T), Toplam_S(&RxMemoryData2) {
    // Makes this the form that the global pointer names; the destructor takes it back.
    F_BankaBkyF = this;
    ZTFormHeader1->SetTitle(T("Banka Bakiyeler Listesi"));
    Banka_Q.name = QStringLiteral("Banka_Q");
    Banka_T.name = QStringLiteral("Banka_T");
    Banka_T.addField(QStringLiteral("BLBKKODU"), db::FieldType::Float);
    Banka_T.addField(QStringLiteral("BANKA_ADI"), db::FieldType::String, 30);
    Banka_T.addField(QStringLiteral("HESAP_NO"), db::FieldType::String, 30);
    Banka_T.addField(QStringLiteral("HESAP_TURU"), db::FieldType::String, 4);
    for (const char* a : {"BORC", "ALACAK", "BAKIYE"}) Banka_T.addField(QString::fromLatin1(a), db::FieldType::Float);
    Banka_T.addField(QStringLiteral("BTR"), db::FieldType::String, 6);
    Banka_T.addField(QStringLiteral("SUBESI"), db::FieldType::String, 30);
    // Doldur adds to these two fields right after append(), so they must start as numbers.
    Banka_T.onNewRecord = [](db::DataSet& d) {
        F(d, "BORC").setValue(0.0);
        F(d, "ALACAK").setValue(0.0);
    };
    RxMemoryData2.name = QStringLiteral("RxMemoryData2");
    RxMemoryData2.addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
    for (const char* a : {"BRCTPL", "ALCTPL", "BKYTPL"}) RxMemoryData2.addField(QString::fromLatin1(a), db::FieldType::Float);
    RxMemoryData2.addField(QStringLiteral("BTRTPL"), db::FieldType::String, 6);
    for (const char* a : {"BRCTPL_STR", "ALCTPL_STR", "BKYTPL_STR"})
        RxMemoryData2.addField(QString::fromLatin1(a), db::FieldType::String, 25);
    RxMemoryData2.onNewRecord = [](db::DataSet& d) {
        for (const char* a : {"BRCTPL", "ALCTPL", "BKYTPL"}) F(d, a).setValue(0.0);
    };

    ListeTablosuAta(&Banka_T);
    ToplamTablosu = &RxMemoryData2;
    AnaTablolar = {QStringLiteral("BANKAHR")};
    // the grouped statement sorts only by what it groups
    AlanSql = QStringLiteral("SELECT BLBKKODU,TUTAR_TURU,BANKA_ADI,HESAP_NO,HESAP_TURU,SUBESI FROM BANKAHR");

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
    DateTARIH1 = TarihEdit(f1, "DateTARIH1");
    Satir(f1, "Vade Tarihi", DateTARIH1);

    // The grid is tied to the folded memory table and not to Banka_Q, which is open only while
    // FiltreUygula runs.
    ZTRXDBGrid1->SetDataSource(&Banka_S);
    Kolonlar(ZTRXDBGrid1, {{"BANKA_ADI", "Banka Adı"}, {"SUBESI", "Şubesi"}, {"HESAP_NO", "Hesap No"},
                           {"BORC", "Toplam Borç"}, {"ALACAK", "Toplam Alacak"}, {"BAKIYE", "Toplam Bakiye"},
                           {"BTR", "B/A/S"}});
    SatirRenklendir(ZTRXDBGrid1, [](const TZtGridRow& s) { return tarafRengi(s.AsString("BTR")); });
    ZTRXDBGrid2 = finansform::adli(new TZTRXDBGrid(Splitter1), "ZTRXDBGrid2");
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Toplam_S);
    Kolonlar(ZTRXDBGrid2, {{"HESAP", "Hesap"}, {"BRCTPL_STR", "Toplam Borç"}, {"ALCTPL_STR", "Toplam Alacak"},
                           {"BKYTPL_STR", "Toplam Bakiye"}, {"BTRTPL", "B/A/S"}});
    ZTRXDBGrid2->setWindowTitle(T("  Banka Hesap Toplamları"));
    SatirRenklendir(ZTRXDBGrid2, [](const TZtGridRow& s) { return tarafRengi(s.AsString("BTRTPL")); });
    Splitter1->addWidget(ZTRXDBGrid2);

    KartAc->setText(T("Bn.Kartı Aç"));
    KartAc->setShortcut(QKeySequence(Qt::Key_F9));
    BankaBul = eylem("BankaBul", "Banka bul (F5)", QKeySequence(Qt::Key_F5), [this] { BankaBulExecute(); });
    BnHrk = eylem("BnHrk", "Bn.Hrk.Rp.", {}, [this] { HareketListesi(false); });
    BnLkt = eylem("BnLkt", "Bn.Lkt.Akş.", {}, [this] { HareketListesi(true); });
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("KartAc"),
                  QStringLiteral("Yaz"), QStringLiteral("OzelRapor"), QStringLiteral("Kapat"), QStringLiteral("BankaBul"),
                  QStringLiteral("BnHrk"), QStringLiteral("BnLkt")});
    // Each of these actions depends on its target form being registered in the main menu.
    EylemKosullari[KartAc] = [] { return anamenu::Kayitli(QStringLiteral("TK_BankaF")); };
    EylemKosullari[BankaBul] = [] { return anamenu::Kayitli(QStringLiteral("TA_BankaAraF")); };
    EylemKosullari[BnHrk] = [] { return anamenu::Kayitli(QStringLiteral("TF_BankaHrkF")); };
    // Copies the condition set just above, so the order of the two lines matters.
    EylemKosullari[BnLkt] = EylemKosullari[BnHrk];
    EylemKosullari[Yaz] = [] { return anamenu::Kayitli(QStringLiteral("TOzelRaporF")); };
    // the main window's shared layout menu on this list's choice file
    finansform::yazdirmaDugmesi(SpeedYazdirOzel, nullptr);
    // The form filters its own events, which lets eventFilter see Ctrl+Delete before the form
    // handles it.
    installEventFilter(this);
    FormHazirla();
    finansform::ozelRaporKosulu(*this);
}

TF_BankaBkyF::~TF_BankaBkyF() {
    // The grids are children and are destroyed after this class's members, so they must drop
    // Banka_S and Toplam_S while these still exist.
    GridleriBirak();
    // A newer instance may have taken over the pointer; only the form it names may clear it.
    if (F_BankaBkyF == this) F_BankaBkyF = nullptr;
    BankaBkyListeAcik = false;
    BankaBkyBankaAdi.clear();
}

bool TF_BankaBkyF::eventFilter(QObject* o, QEvent* e) {
    // Accepting the ShortcutOverride stops Qt from treating the keys as a shortcut, and returning
    // true drops the key press that follows.
    if (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier)) {
            e->accept();
            return true;  // Ctrl+Delete is swallowed
        }
    }
    return TListeFormF::eventFilter(o, e);
}

void TF_BankaBkyF::GosterIlk() {
    BankaBkyListeAcik = true;
    // Set on showing rather than in the constructor, so the format in force at that moment is
    // used.
    for (const char* a : {"BORC", "ALACAK", "BAKIYE"}) F(Banka_T, a).displayFormat = KpbDisplayFormat;
    // Refilling the combo must not look like a choice made by the user.
    const QSignalBlocker k(ComboHESTURU);
    ComboHESTURU->clear();
    if (DovizKullan()) ComboDovizAktarBos(*ComboHESTURU);
    else ComboHESTURU->addItem(kBos);
    // Position 1 puts the local currency right below the first entry, which is the blank one when
    // currencies are off.
    ComboHESTURU->insertItem(1, finans::Ayar("PARA_SIMGE"));
    EylemleriAyarla();
}

// After clearing, the list is limited to rows due up to today, not open-ended.
void TF_BankaBkyF::TemizleEk() { DateTARIH1->SetDate(finans::Bugun()); }

QStringList TF_BankaBkyF::ListeSql(liste::TKosullar& K) {
    K.KodAraligi(QStringLiteral("BLBKKODU"), EditBKKODU1->text(), EditBKKODU2->text());
    K.Esit(QStringLiteral("BANKA_ADI"), EditBNADI->text().trimmed());
    K.BaslarIle(QStringLiteral("SUBESI"), EditSUBESI->text());
    K.BaslarIle(QStringLiteral("HESAP_NO"), EditHESNO->text());
    K.Combo(QStringLiteral("HESAP_TURU"), ComboHESTURU->currentText().trimmed());
    const QDate vade = DateTARIH1->Date();
    // The limit appears in both arms of the condition below, as arg() replaces every %1. Without a
    // valid date there is no :VADE in the text, and FiltreUygula makes the same test before it
    // sets the parameter; the two must stay in step.
    const QString vadeSarti = vade.isValid() ? QStringLiteral(" AND VADE <= :VADE") : QString();
    // Cheques and notes count only once settled: paid ones on side "1", collected ones on side
    // "0". All other kinds count as they are. IS_TURU IS NULL is asked for separately because NOT
    // IN is not true for a null, and such rows would drop out.
    K.Sabit(QString::fromUtf8(" AND ((IS_TURU IN ('Çek','Senet') AND ((TUTAR_TURU='1' AND CS_DURUMU='Ödendi') OR "
                              "(TUTAR_TURU='0' AND CS_DURUMU='Tahsil Edildi'))%1) OR ((IS_TURU IS NULL OR "
                              "IS_TURU NOT IN ('Çek','Senet'))%1))")
                .arg(vadeSarti));
    QStringList sql{QStringLiteral("SELECT BLBKKODU,TUTAR_TURU,BANKA_ADI,HESAP_NO,HESAP_TURU,SUBESI,SUM(TUTARI) TUTARI "
                                   "FROM BANKAHR"),
                    QStringLiteral("WHERE BLBHKODU > 0")};
    sql << K.Satirlar();
    // Every selected column outside SUM has to be listed here, so a new column goes into both
    // places and into AlanSql.
    sql << QStringLiteral("GROUP BY BLBKKODU, TUTAR_TURU,BANKA_ADI,HESAP_NO,HESAP_TURU,SUBESI");
    const QString sira = SiralamaSatiri();
    if (!sira.isEmpty()) sql << sira;
    return sql;
}

// The conditions are collected while the text is built, and their values can be bound only after
// setSql has put that text into the query. The query is closed before its text is changed.
void TF_BankaBkyF::FiltreUygula() {
    liste::TKosullar k;
    const QStringList sql = ListeSql(k);
    Banka_Q.close();
    Banka_Q.setSql(sql);
    k.Bagla(Banka_Q);
    if (DateTARIH1->Date().isValid()) Banka_Q.paramByName(QStringLiteral("VADE")).setValue(DateTARIH1->Date());
    if (!Banka_Q.transaction().active()) Banka_Q.transaction().start();
    Banka_Q.open();
    bankabky::Doldur(Banka_Q, Banka_T, RxMemoryData2);
    Banka_Q.close();
}

void TF_BankaBkyF::KartAcIslem() {
    // The list is a copy in memory, so the account may have been deleted since it was filled; the
    // card opens only when its record is read again successfully.
    if (!finans::Ac(D_Banka->Banka_Ds, QStringLiteral("SELECT * FROM BANKA WHERE BLBKKODU=:P1"), {Kod(Banka_T, "BLBKKODU")})) {
        finans::Kutu(T("Banka Kartı bulunamadı. Silinmiş olabilir!.."), "Dikkat", finans::mbUyari);
        D_Banka->Banka_Ds.close();
        return;
    }
    anamenu::FormuAc(QStringLiteral("TK_BankaF"));
}

// The movement list gets its arguments through two globals: the bank name, empty when no row is
// current, and the liquid flag.
void TF_BankaBkyF::HareketListesi(bool Likit) {
    if (!(Likit ? BnLkt : BnHrk)->isEnabled()) return;
    BankaBkyBankaAdi = KayitVar() ? Metin(Banka_T, "BANKA_ADI") : QString();
    const bool eski = BankaLikitAkisi;
    BankaLikitAkisi = Likit;
    // Puts the old flag back when the function ends, even if opening the form throws.
    struct Geri {
        bool e;
        ~Geri() { BankaLikitAkisi = e; }
    } geri{eski};
    anamenu::FormuAc(QStringLiteral("TF_BankaHrkF"));
}

void TF_BankaBkyF::BankaBulExecute() {
    if (!BankaBul->isEnabled()) return;
    // Cleared first, so that a search left without a choice is not mistaken for the code of an
    // earlier one.
    SecilenBankaKodu = 0;
    anamenu::FormuAc(QStringLiteral("TA_BankaAraF"));
    if (!(SecilenBankaKodu > 0)) return;
    PageControl1->setCurrentIndex(0);
    // The filter then runs on the bank's name, not its code, so all accounts whose name equals it
    // are listed.
    EditBNADI->setText(SecilenBankaAdi);
    FiltreleExecute();
}

// Looks up by the names given in the constructor; an unknown name gives null.
db::DataSet* TF_BankaBkyF::VeriBul(const QString& Bilesen) {
    if (Bilesen == Banka_T.name) return &Banka_T;
    if (Bilesen == RxMemoryData2.name) return &RxMemoryData2;
    return nullptr;
}
