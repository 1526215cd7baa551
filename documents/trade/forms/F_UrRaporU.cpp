/*
 * Builds the filter tabs, the two grids and the delete buttons of the production report and runs
 * its query on D_Uretim->UrRapor_Ds, a data set that belongs to the data module. FiltreUygula
 * turns the edits into SQL conditions, binds them and opens the query, after which toplamlar walks
 * the rows and refills the in-memory Toplam_T behind the lower grid. UretimBulExecute takes a
 * recipe code from the search form and filters again, and UretimiSil deletes through the data
 * module and then totals again. D_Uretim has to exist before the form is built, because the
 * constructor takes addresses of its members.
 */
#include "documents/trade/forms/F_UrRaporU.h"

#include "company/Oturum.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "documents/trade/D_UretimU.h"
#include "documents/trade/forms/A_UretimAraU.h"
#include "finance/FinansOrtak.h"
#include "platform/AppException.h"
#include "documents/forms/BelgeFormKit.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/menu/AnaMenu.h"
#include "stock/forms/StokRaporFiltre.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QHash>
#include <QVBoxLayout>

using belgef::adli;

TF_UrRaporF* F_UrRaporF = nullptr;

namespace {
// Falls back to the plain UTF-8 text while ZtGenel1 is null, so captions can be built without the
// translator.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
// The local currency symbol serves twice: as an entry of the currency combo and as the key of the
// local row in the totals.
QString paraSimge() { return liste::AyarMetni("PARA_SIMGE"); }
} // namespace

// Toplam_S takes the address of Toplam_T, which the header declares first, so the table is built
// before the source and destroyed after it.
TF_UrRaporF::TF_UrRaporF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_UrRaporF"), Aile::SiralamaSekmesi, owner), Toplam_S(&Toplam_T) {
    F_UrRaporF = this;
    ZTFormHeader1->SetTitle(T("Üretim Raporları"));
    ListeSorgusuAta(&D_Uretim->UrRapor_Ds);
    Toplam_T.name = QStringLiteral("Toplam_T");
    // The fields are declared before open(), and toplamlar fills them by position. The costs are
    // kept twice: the _TPL fields hold the raw sums, the _STR fields the text the grid shows,
    // because the local row and the foreign rows need different number formats within one column.
    Toplam_T.addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
    for (const char* a : {"MIKTAR", "MAMUL_TPL", "ISC_TPL", "GN_TPL"}) Toplam_T.addField(QLatin1String(a), db::FieldType::Float);
    for (const char* a : {"MAMUL_STR", "ISCILIK_STR", "GENEL_STR"})
        Toplam_T.addField(QLatin1String(a), db::FieldType::String, 20);
    Toplam_T.open();
    ToplamTablosu = &Toplam_T;
    AnaTablolar = {QStringLiteral("URT_RAPOR")};
    AlanSql = QStringLiteral("SELECT * FROM URT_RAPOR");
    SayimTablosu = QStringLiteral("URT_RAPOR");
    SayimAnahtari = QStringLiteral("BLUR_RPKODU");

    TabSheet1 = Sekme("TabSheet1", "Filtreleme");
    EditBLKODU1 = SayiEdit(TabSheet1, "EditBLKODU1");
    EditBLKODU2 = SayiEdit(TabSheet1, "EditBLKODU2");
    Satir(TabSheet1, "Bil.Hr.Kodu", EditBLKODU1, EditBLKODU2);
    EditSTOKKODU = MetinEdit(TabSheet1, "EditSTOKKODU");
    EditSTOKKODU->setMaxLength(30);
    Satir(TabSheet1, "Stok Kodu ",
          AramaliEdit(TabSheet1, EditSTOKKODU, "SpeedButton1", "Stok bul (F5)", [this] { StokBulExecute(); }));
    EditCINSI = MetinEdit(TabSheet1, "EditCINSI");
    EditCINSI->setMaxLength(50);
    Satir(TabSheet1, "Stok Adı ", EditCINSI);
    EditOZELKOD = MetinEdit(TabSheet1, "EditOZELKOD");
    EditOZELKOD->setMaxLength(15);
    Satir(TabSheet1, "Özel Kod", EditOZELKOD);
    EditURTKODU = MetinEdit(TabSheet1, "EditURTKODU");
    EditURTKODU->setMaxLength(30);
    Satir(TabSheet1, "Ürt. Kodu ",
          AramaliEdit(TabSheet1, EditURTKODU, "SpeedButton2", "Üretim Bul (F7)", [this] { UretimBulExecute(); }));
    ComboDOVIZ = ComboYap(TabSheet1, "ComboDOVIZ");
    Satir(TabSheet1, "Döviz Brm.", ComboDOVIZ);

    TabSheet2 = Sekme("TabSheet2", "Aralıklar");
    DateURT1 = TarihEdit(TabSheet2, "DateURT1");
    DateURT2 = TarihEdit(TabSheet2, "DateURT2");
    AralikKutusu(TabSheet2, "GroupBoxTARIH", " Üretim Tarihi ", DateURT1, DateURT2);
    EditMIK1 = TutarEdit(TabSheet2, "EditMIK1", false);
    EditMIK2 = TutarEdit(TabSheet2, "EditMIK2", false);
    AralikKutusu(TabSheet2, "GroupBoxMIK", " Üretim Adedi ", EditMIK1, EditMIK2);
    EditKPB1 = TutarEdit(TabSheet2, "EditKPB1", false);
    EditKPB2 = TutarEdit(TabSheet2, "EditKPB2", false);
    AralikKutusu(TabSheet2, "GroupBoxKPB", " Üretim Maliyeti KPB ", EditKPB1, EditKPB2);
    EditDVZ1 = TutarEdit(TabSheet2, "EditDVZ1", true);
    EditDVZ2 = TutarEdit(TabSheet2, "EditDVZ2", true);
    // The surrounding box is kept, not the two edits, so that the whole foreign amount range joins
    // DovizKontrolleri as one widget.
    QWidget* dvz = AralikKutusu(TabSheet2, "GroupBoxDVZ", " Üretim Maliyeti DVZ ", EditDVZ1, EditDVZ2);
    DovizKontrolleri << ComboDOVIZ << dvz;

    ZTRXDBGrid1->SetDataSource(&D_Uretim->UrRapor_S);
    // The cost captions occur twice: the three columns before DVZBRM read the KPB_ fields, the
    // three after it the DVZ_ fields.
    Kolonlar(ZTRXDBGrid1, {{"PERSONEL", "Üretimi Yapan"},
                           {"STOKKODU", "Stok Kodu"},
                           {"CINSI", "Stok Adı"},
                           {"URTKODU", "Üretim Kodu"},
                           {"URTMIKTARI", "Üretim Adedi"},
                           {"KPB_ARATUTAR", "Mamül Maliyeti"},
                           {"KPB_ISCTOPTUTAR", "İşçilik Maliyeti"},
                           {"KPB_TOPTUTAR", "Toplam Maliyet"},
                           {"DVZBRM", "Hesap"},
                           {"DVZ_ARATUTAR", "Mamül Maliyeti"},
                           {"DVZ_ISCTOPTUTAR", "İşçilik Maliyeti"},
                           {"DVZ_TOPTUTAR", "Toplam Maliyet"},
                           {"URTTARIHI", "Üretim Tarihi"},
                           {"OZEL_KODU", "Özel Kodu"},
                           {"ACIKLAMA", "Açıklama"}});
    ZTRXDBGrid2 = new TZTRXDBGrid(Splitter1);
    ZTRXDBGrid2->setObjectName(QStringLiteral("ZTRXDBGrid2"));
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Toplam_S);
    Kolonlar(ZTRXDBGrid2, {{"HESAP", "Hesap"},
                           {"MIKTAR", "Ür.Toplam Miktar"},
                           {"MAMUL_STR", "Mamül Mlyt.Toplamı"},
                           {"ISCILIK_STR", "İşçl.Mlyt.Toplamı"},
                           {"GENEL_STR", "Genel Toplam"}});
    Splitter1->addWidget(ZTRXDBGrid2);
    // Only the records grid is added; the totals grid has no DVZ_ columns.
    DovizGridleri << ZTRXDBGrid1;

    // the two deletes below the filter buttons (shown to the administrator)
    auto* silmeler = new QHBoxLayout;
    ZtWinButtonSil = adli(new QPushButton(T("Üretimi Sil"), Panel1), "ZtWinButtonSil");
    ZtWinButtonTumunuSil = adli(new QPushButton(T("Listelenen Tüm Üretimleri Sil"), Panel1), "ZtWinButtonTumunuSil");
    for (QPushButton* b : {ZtWinButtonSil, ZtWinButtonTumunuSil}) {
        // In a dialog, Enter can press an auto-default button. Switching that off keeps Enter in a
        // filter edit from starting a delete.
        b->setAutoDefault(false);
        silmeler->addWidget(b);
    }
    if (auto* sol = qobject_cast<QVBoxLayout*>(Panel1->layout())) sol->addLayout(silmeler);
    connect(ZtWinButtonSil, &QPushButton::clicked, this, [this] {
        platform::runAtBoundary([&] {
            UretimiSil(false);
            return true;
        });
    });
    connect(ZtWinButtonTumunuSil, &QPushButton::clicked, this, [this] {
        platform::runAtBoundary([&] {
            UretimiSil(true);
            return true;
        });
    });
    // StokBul comes from the base form and only gets its key and hint here, while UretimBul is
    // created in this constructor.
    StokBul->setShortcut(QKeySequence(Qt::Key_F5));
    StokBul->setToolTip(T("Stok bul (F5)"));
    UretimBul = eylem("UretimBul", "Üretim Bul (F7)", QKeySequence(Qt::Key_F7), [this] { UretimBulExecute(); });
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("StokBul"),
                  QStringLiteral("UretimBul"), QStringLiteral("Yaz"), QStringLiteral("Kapat")});
    // "Yazdır" drops the main window's shared report menu down
    ozelrapor::OrtakYazdirMenusuBagla(SpeedYazdir);
    FormHazirla();
    EylemleriAyarla();
}

TF_UrRaporF::~TF_UrRaporF() {
    // The global is cleared only if it still points at this instance, so the end of an older form
    // does not wipe the pointer to a newer one.
    if (F_UrRaporF == this) F_UrRaporF = nullptr;
    // Toplam_T and Toplam_S are members and go away before the base class deletes the child grids
    // that use them, so the grids are dealt with here while both still exist.
    GridleriBirak();
    // The query outlives the form, so it is closed explicitly; the test covers a data module that
    // is already gone.
    if (D_Uretim) D_Uretim->UrRapor_Ds.close();
}

// Resolves only the totals table by name; any other name gives null.
db::DataSet* TF_UrRaporF::VeriBul(const QString& Ad) { return Ad == QLatin1String("Toplam_T") ? &Toplam_T : nullptr; }

void TF_UrRaporF::GosterIlk() {
    // The currency combo is filled only when foreign currency is switched on. The local symbol
    // goes in at index 1, behind the first entry.
    if (liste::AyarMetni("DVZKUL") == QLatin1String("1")) {
        ComboDovizAktarBos(*ComboDOVIZ);
        ComboDOVIZ->insertItem(1, paraSimge());
    }
    // The quantity is a number field and gets its display format here; the cost columns are text
    // that toplamlar has formatted already.
    Toplam_T.fieldByName(QStringLiteral("MIKTAR")).displayFormat = MiktarDisplayFormat;
    // Drops rows that an earlier use may have left in the shared query.
    D_Uretim->UrRapor_Ds.close();
    for (QPushButton* b : {ZtWinButtonSil, ZtWinButtonTumunuSil}) b->setVisible(YetkiliGiris);
}

// FiltreUygula trims this single blank to an empty string and then leaves the DVZBRM condition
// out.
void TF_UrRaporF::TemizleEk() { ComboDOVIZ->setEditText(QStringLiteral(" ")); }

void TF_UrRaporF::KayitYok() { finans::Bilgi(T("Listelenmiş kayıt bulunamadı...")); }

// The object k collects the conditions, gives their SQL lines and later binds their values, so the
// text and the parameters have to come from the same k.
void TF_UrRaporF::FiltreUygula() {
    TZtAdQuery& q = D_Uretim->UrRapor_Ds;
    liste::TKosullar k;
    k.KodAraligi(QStringLiteral("BLUR_RPKODU"), EditBLKODU1->text(), EditBLKODU2->text());
    k.Esit(QStringLiteral("STOKKODU"), EditSTOKKODU->text());
    k.Esit(QStringLiteral("URTKODU"), EditURTKODU->text());
    k.Icerir(QStringLiteral("CINSI"), EditCINSI->text());
    k.BaslarIle(QStringLiteral("OZEL_KODU"), EditOZELKOD->text());
    // the currency as chosen: a plain comparison, " " is no choice
    const QString dvz = ComboDOVIZ->currentText().trimmed();
    // The key test gives the statement a WHERE, so each optional condition can simply begin with
    // AND.
    QStringList sql{QStringLiteral("SELECT * FROM URT_RAPOR"), QStringLiteral("WHERE BLUR_RPKODU > 0")};
    if (!dvz.isEmpty()) sql << QStringLiteral(" AND DVZBRM = :DVZBRM");
    k.TarihAraligi(QStringLiteral("URTTARIHI"), DateURT1->Date(), DateURT2->Date());
    k.TutarAraligi(QStringLiteral("URTMIKTARI"), EditMIK1->Value(), EditMIK2->Value());
    k.TutarAraligi(QStringLiteral("KPB_TOPTUTAR"), EditKPB1->Value(), EditKPB2->Value());
    k.TutarAraligi(QStringLiteral("DVZ_TOPTUTAR"), EditDVZ1->Value(), EditDVZ2->Value());
    sql << k.Satirlar();
    // The sort line goes in last, since ORDER BY has to follow the conditions.
    const QString sira = SiralamaSatiri();
    if (!sira.isEmpty()) sql << sira;
    q.close();
    q.setSql(sql);
    // Binding comes after setSql, because the parameters belong to the new text. DVZBRM is not
    // part of k and is set by hand, under the same test that added it to the SQL.
    k.Bagla(q);
    if (!dvz.isEmpty()) q.paramByName(QStringLiteral("DVZBRM")).setValue(dvz);
    // An already running transaction is reused; otherwise one is started before the query opens.
    if (!q.transaction().active()) q.transaction().start();
    q.open();
    toplamlar();
}

// Sums the listed records per currency without converting between them. Two local records with
// KPB_TOPTUTAR 100 and 50 and one EUR record with DVZ_TOPTUTAR 30 give a local row of 150 and a
// EUR row of 30. It moves the cursor of the shared query and restores it afterwards.
void TF_UrRaporF::toplamlar() {
    TZtAdQuery& q = D_Uretim->UrRapor_Ds;
    struct Toplam {
        double Miktar = 0, Mamul = 0, Iscilik = 0, Genel = 0;
    };
    const QString yerel = paraSimge();
    // The hash has no order of its own, so this list fixes it: the local symbol first, then each
    // currency in the order it is met.
    QStringList sira{yerel};
    QHash<QString, Toplam> toplam;
    // Without this the grid would follow the cursor through the whole walk.
    q.disableControls();
    const db::Bookmark bm = q.isEmpty() ? db::Bookmark{} : q.bookmark();
    for (q.first(); !q.eof(); q.next()) {
        // Only "1" counts as local; any other value takes the record's own DVZBRM and the DVZ_
        // amounts.
        const bool doviz = q.fieldByName(QStringLiteral("KPBDVZ")).asString() != QLatin1String("1");
        const QString hesap = doviz ? q.fieldByName(QStringLiteral("DVZBRM")).asString() : yerel;
        if (!sira.contains(hesap)) sira << hesap;
        // The first access to a currency creates an entry with zero sums. The reference is used
        // only within this pass, since a later insert may move the entries.
        Toplam& t = toplam[hesap];
        const char* o = doviz ? "DVZ_" : "KPB_";
        auto v = [&q, o](const char* n) { return q.fieldByName(QLatin1String(o) + QLatin1String(n)).asFloat(); };
        t.Miktar += q.fieldByName(QStringLiteral("URTMIKTARI")).asFloat();
        t.Mamul += v("ARATUTAR");
        t.Iscilik += v("ISCTOPTUTAR");
        t.Genel += v("TOPTUTAR");
    }
    // Puts the user back on the record that was current before the walk; an empty list has no
    // bookmark and ends in first().
    if (bm.valid() && q.bookmarkValid(bm)) q.gotoBookmark(bm);
    else q.first();
    q.enableControls();
    Toplam_T.disableControls();
    while (!Toplam_T.isEmpty()) Toplam_T.remove();
    for (const QString& h : sira) {
        // The local symbol is listed even when no local record was found. Such a currency is
        // skipped here, before toplam[h] could create an empty entry for it.
        if (!toplam.contains(h)) continue;
        const Toplam& t = toplam[h];
        const QString bicim = h == yerel ? KpbDisplayFormat : DvzDisplayFormat;
        // An empty format setting falls back to two decimals with thousands separators.
        auto metin = [&bicim](double d) { return db::formatFloat(bicim.isEmpty() ? QStringLiteral(",0.00") : bicim, d); };
        // The values follow the order of the addField calls in the constructor; a field added
        // there needs its value at the same place here.
        Toplam_T.appendRecord({h, t.Miktar, t.Mamul, t.Iscilik, t.Genel, metin(t.Mamul), metin(t.Iscilik), metin(t.Genel)});
    }
    Toplam_T.first();
    Toplam_T.enableControls();
}

void TF_UrRaporF::UretimBulExecute() {
    // The global keeps the last pick, so it is reset first; otherwise leaving the search without a
    // choice would reuse an old recipe. The value is read straight after FormuAc, which counts on
    // the search being finished by then.
    SecilenUretimBLKodu = -1;
    anamenu::FormuAc(QStringLiteral("TA_UretimAraF"));
    if (SecilenUretimBLKodu == -1) return;
    // The search returns the recipe's key, but the report filters by the recipe code, so the code
    // is looked up first.
    const QVariant kod = D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT URTKODU FROM URETIM WHERE BLURKODU = ?"),
                                                   {SecilenUretimBLKodu});
    EditURTKODU->setText(kod.toString());
    FiltreleExecute();
}

// Stops with a message when nothing is listed and asks before deleting; with Hepsi a single answer
// covers the whole list.
void TF_UrRaporF::UretimiSil(bool Hepsi) {
    TZtAdQuery& q = D_Uretim->UrRapor_Ds;
    if (!q.active() || q.isEmpty()) return finans::Bilgi(T("Listelenmiş kayıt bulunamadı..."));
    if (!finans::Evet(Hepsi ? T("Tüm Üretim Kayıtları silinecek eminmisiniz?") : T("Üretim Kaydı silinsin mi?")))
        return;
    if (Hepsi) {
        q.first();
        while (!q.isEmpty()) D_Uretim->UretimSil();
    } else {
        D_Uretim->UretimSil();
    }
    // The query is not run again, so the totals are rebuilt from the rows still in the data set.
    toplamlar();
}
