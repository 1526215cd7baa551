/*
 * Reports the stock held per warehouse by calling the procedure STDEPOENVUST twice with the same
 * parameters and condition: once for the rows of the upper grid and once summed for the lower one.
 * FiltreUygula builds and opens the list in Depo_Q, then toplamlar fills the memory table Alt_T.
 * ProsedurCagrisi and ParametreBagla serve both statements, which keeps the totals in step with
 * the listed rows.
 */
#include "stock/forms/F_DepoEnvU.h"

#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "stock/D_StokU.h"
#include "stock/forms/StokCombo.h"
#include "stock/forms/StokRaporFiltre.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSplitter>

namespace {
// Translates a UTF-8 literal, or returns it unchanged while ZtGenel1 does not exist.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
// 16772567 is 0xFFEDD7; with red in the lowest byte that reads D7, ED, FF.
const QColor kPozitif{0xD7, 0xED, 0xFF}, kDiger{0xFF, 0xBE, 0x7D};  // 16772567 and 8240895 as BGR
// A combo's text for the procedure: one blank when nothing is chosen.
QString comboDegeri(const QComboBox* c) {
    // Trimming makes an empty combo and one standing on a blank entry the same case. "ana " is
    // sent as "ANA", while "" and "  " are both sent as one blank.
    const QString t = c->currentText().trimmed();
    return t.isEmpty() ? QStringLiteral(" ") : TZtGenelCmp::ZtUpperCase(t);
}
} // namespace

// The data sources take the addresses of Depo_Q and Alt_T, so each dataset is declared before its
// source in the class. D_Genel has to exist already, since its database is used in the initializer
// list.
TF_DepoEnvF::TF_DepoEnvF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_DepoEnvF"), Aile::SiralamaSekmesi, owner), Depo_Q(D_Genel->Lumora_DB),
      Depo_S(&Depo_Q), Alt_S(&Alt_T) {
    ZTFormHeader1->SetTitle(T("Depo Envanteri"));
    Depo_Q.name = QStringLiteral("Depo_Q");
    Alt_T.name = QStringLiteral("Alt_T");
    Alt_T.addField(QStringLiteral("DEPO_ADI"), db::FieldType::String, 30);
    for (const char* a : {"GIREN_MIKTAR", "CIKAN_MIKTAR", "KALAN_MIKTAR", "TOPLAM"})
        Alt_T.addField(QLatin1String(a), db::FieldType::Float);
    ListeSorgusuAta(&Depo_Q);
    ToplamTablosu = &Alt_T;
    AnaTablolar = {QStringLiteral("STDEPOENVUST")};
    // The columns and aliases are those of the statement in FiltreUygula; an alias changed in one
    // place has to be changed in the other, and in the grid columns below.
    AlanSql = QStringLiteral("SELECT BLSTKODU,STOKKODU,STOKADI,DEPOADI,MIKGIREN AS MIKTAR_GIREN,MIKCIKAN AS "
                             "MIKTAR_CIKAN,MIKKALAN AS MIKTAR_KALAN,KPBFIYAT AS KPB_FIYAT, KPBTUTAR AS KPB_TUTAR FROM "
                             "STDEPOENVUST(1, 2, 2, '', '', ' ', ' ', ' ')");

    QWidget* f1 = Sekme("TabSheet1", "Filtreleme");
    ComboDEPO = ComboYap(f1, "ComboDEPO");
    Satir(f1, "Ürn.Bl.Depo", ComboDEPO);
    EditSTOKKODU = MetinEdit(f1, "EditSTOKKODU");
    EditSTOKKODU->setMaxLength(30);
    Satir(f1, "Stok Kodu",
          AramaliEdit(f1, EditSTOKKODU, "SpeedButton1", "Stok kodunu bul (F6)", [this] { StokBulExecute(); }));
    EditCINSI = MetinEdit(f1, "EditCINSI");
    EditCINSI->setMaxLength(30);
    Satir(f1, "Stok Adı", EditCINSI);
    ComboGRUBU = ComboYap(f1, "ComboGRUBU");
    Satir(f1, "Grup Adı", ComboGRUBU);
    ComboALTGRUP = ComboYap(f1, "ComboALTGRUP");
    Satir(f1, "Alt Grubu", ComboALTGRUP);
    AltGrupBagla(ComboGRUBU, ComboALTGRUP, true);
    // Needs editable combos: in Qt lineEdit() is null on a combo that is not editable.
    for (QComboBox* c : {ComboDEPO, ComboGRUBU, ComboALTGRUP}) c->lineEdit()->setMaxLength(c == ComboDEPO ? 30 : 15);
    CheckNEGATIF = Kutu(f1, "CheckNEGATIF", " Negatifleri Göster", false);
    Satir(f1, "", CheckNEGATIF);
    CheckALTTOPLAM = Kutu(f1, "CheckALTTOPLAM", "Alt Toplamları Depolara göre ayır", true);
    Satir(f1, "", CheckALTTOPLAM);
    QWidget* fy = Sekme("TabSheet2", "Envanter Fiyatları");
    RadioGroupHESAP = FiyatRadyosu(*this, fy);
    Satir(fy, "", RadioGroupHESAP);

    ZTRXDBGrid1->SetDataSource(&Depo_S);
    Kolonlar(ZTRXDBGrid1, {{"STOKKODU", "Stok Kodu"},
                           {"STOKADI", "Stok Adı"},
                           {"DEPOADI", "Depo Adı"},
                           {"MIKTAR_GIREN", "Giren Miktar"},
                           {"MIKTAR_CIKAN", "Çıkan Miktar"},
                           {"MIKTAR_KALAN", "Kalan Miktar"},
                           {"KPB_FIYAT", "KPB Fiyat"},
                           {"KPB_TUTAR", "KPB Tutar"}});
    // while the negatives show, rows by their remaining quantity
    SatirRenklendir(ZTRXDBGrid1, [this](const TZtGridRow& s) {
        // With the box off the list holds only quantities above zero, so a colour would say
        // nothing and the default is kept. With it on, 5 gets kPozitif, while 0 and -2 both get
        // kDiger.
        if (!CheckNEGATIF->isChecked()) return QColor();
        return s.AsFloat("MIKTAR_KALAN") > 0 ? kPozitif : kDiger;
    });
    ZTRXDBGrid2 = new TZTRXDBGrid(Splitter1);
    ZTRXDBGrid2->setObjectName(QStringLiteral("ZTRXDBGrid2"));
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Alt_S);
    Kolonlar(ZTRXDBGrid2, {{"DEPO_ADI", "Depo Adı"},
                           {"GIREN_MIKTAR", "Giren Miktar"},
                           {"CIKAN_MIKTAR", "Çıkan Miktar"},
                           {"KALAN_MIKTAR", "Kalan Miktar"},
                           {"TOPLAM", "Toplam Tutar"}});
    Splitter1->addWidget(ZTRXDBGrid2);
    // the split box shows or hides the warehouse column and filters
    connect(CheckALTTOPLAM, &QCheckBox::clicked, this, [this] {
        ZTRXDBGrid2->setColumnHidden(0, !CheckALTTOPLAM->isChecked());
        Filtrele->trigger();
    });
    StokBul->setToolTip(T("Stok kodunu bul (F6)"));
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("StokBul"),
                  QStringLiteral("Yaz"), QStringLiteral("OzelRapor"), QStringLiteral("Kapat")});
    FormHazirla();
    EylemleriAyarla();
}

// Depo_S and Alt_S are members and die before the base destructor deletes the child grids, so the
// grids are released first, and only then is the query closed.
TF_DepoEnvF::~TF_DepoEnvF() {
    GridleriBirak();
    Depo_Q.close();
}

// The fields of Alt_T are created once in the constructor, so one formatting here is enough; those
// of Depo_Q are formatted after each open in FiltreUygula.
void TF_DepoEnvF::GosterIlk() {
    DepoComboYukle(*ComboDEPO);
    StokGrupComboYukle(*ComboGRUBU);
    for (const char* a : {"GIREN_MIKTAR", "CIKAN_MIKTAR", "KALAN_MIKTAR"}) F(Alt_T, a).displayFormat = MiktarDisplayFormat;
    F(Alt_T, "TOPLAM").displayFormat = KpbDisplayFormat;
}

// A box set from code emits no clicked signal, so the warehouse column is brought in line with it
// here.
void TF_DepoEnvF::TemizleEk() { ZTRXDBGrid2->setColumnHidden(0, !CheckALTTOPLAM->isChecked()); }

QString TF_DepoEnvF::ProsedurCagrisi() const {
    return QStringLiteral("STDEPOENVUST(:ENVDRM, :KPBOND, :MIKOND, :STKODU, :CINSI, :DPADI, :GRUBU, :ALTGRUBU)");
}

// Has to run after setSql, because the parameters come from the statement text, and before open.
// An unset combo is sent as one blank, whereas an empty stock code or name goes as an empty text.
void TF_DepoEnvF::ParametreBagla(db::SqlQuery& Q) const {
    const auto p = [&Q](const char* n, const QVariant& v) { Q.paramByName(QLatin1String(n)).setValue(v); };
    // The button index starts at 0 and the procedure's price choice at 1, so the first button
    // sends 1.
    p("ENVDRM", RadioGroupHESAP->ItemIndex() + 1);
    p("KPBOND", KpbHassasiyeti);
    p("MIKOND", MiktarHassasiyeti);
    p("STKODU", TZtGenelCmp::ZtUpperCase(EditSTOKKODU->text()));
    p("CINSI", TZtGenelCmp::ZtUpperCase(EditCINSI->text()));
    p("DPADI", comboDegeri(ComboDEPO));
    p("GRUBU", comboDegeri(ComboGRUBU));
    p("ALTGRUBU", comboDegeri(ComboALTGRUP));
}

// Unless negatives are asked for, the condition drops zero quantities as well as negative ones.
// The same text is handed to toplamlar, so the sums cover the same rows as the list.
void TF_DepoEnvF::FiltreUygula() {
    const QString kosul = CheckNEGATIF->isChecked() ? QString() : QStringLiteral(" WHERE MIKKALAN > 0");
    QStringList sql{QStringLiteral("SELECT BLSTKODU,STOKKODU,STOKADI,DEPOADI,MIKGIREN AS MIKTAR_GIREN,MIKCIKAN AS "
                                   "MIKTAR_CIKAN,MIKKALAN AS MIKTAR_KALAN,KPBFIYAT AS KPB_FIYAT, KPBTUTAR AS KPB_TUTAR "
                                   "FROM ") +
                    ProsedurCagrisi() + kosul};
    // the sort names the list's own columns
    QString sira = SiralamaSatiri();
    // The procedure's name is cut from the sort line, so "STDEPOENVUST.STOKKODU" becomes
    // "STOKKODU" and also fits aliases such as MIKTAR_KALAN, which do not belong to the procedure.
    sira.remove(QRegularExpression(QStringLiteral("\\bSTDEPOENVUST\\.")));
    if (!sira.isEmpty()) sql << sira;
    Depo_Q.setSql(sql);
    ParametreBagla(Depo_Q);
    if (!Depo_Q.transaction().active()) Depo_Q.transaction().start();
    Depo_Q.open();
    for (const char* a : {"MIKTAR_GIREN", "MIKTAR_CIKAN", "MIKTAR_KALAN"}) F(Depo_Q, a).displayFormat = MiktarDisplayFormat;
    for (const char* a : {"KPB_FIYAT", "KPB_TUTAR"}) F(Depo_Q, a).displayFormat = KpbDisplayFormat;
    toplamlar(kosul);
}

// Sums the same procedure call per warehouse, or into one row when the split box is off. It only
// appends, so Alt_T has to be empty on entry.
void TF_DepoEnvF::toplamlar(const QString& Kosul) {
    const bool ayir = CheckALTTOPLAM->isChecked();
    TZtAdQuery q(D_Genel->Lumora_DB);
    q.name = QStringLiteral("IBQuery1");
    q.setSql(QStringLiteral("SELECT %1SUM(MIKGIREN) AS GIREN,SUM(MIKCIKAN) AS CIKAN,SUM(MIKKALAN) AS KALAN,"
                            "SUM(KPBTUTAR) AS TUTAR,COUNT(*) AS SAYI FROM ")
                 .arg(ayir ? QStringLiteral("DEPOADI,") : QString()) +
             ProsedurCagrisi() + Kosul + (ayir ? QStringLiteral(" GROUP BY 1") : QString()));
    ParametreBagla(q);
    q.open();
    // With the split, DEPOADI is column 0, the sums are 1 to 4 and the count is 5; without it they
    // move to 0 to 3 and 4. ilk is that shift.
    const int ilk = ayir ? 1 : 0;
    for (q.first(); !q.eof(); q.next()) {
        // no row without a listed row: the sums of nothing are empty
        if (q.field(ilk + 4).asInteger() == 0) continue;
        Alt_T.append();
        if (ayir) F(Alt_T, "DEPO_ADI").setValue(q.field(0).asString());
        const char* alanlar[] = {"GIREN_MIKTAR", "CIKAN_MIKTAR", "KALAN_MIKTAR", "TOPLAM"};
        // Reads the sums by position, so the order of alanlar has to follow the order of the SUM
        // columns in the statement.
        for (int i = 0; i < 4; ++i) F(Alt_T, alanlar[i]).setValue(q.field(ilk + i).asFloat());
        Alt_T.post();
    }
    q.close();
    Alt_T.first();
}
