/*
 * Lists the cheques and notes of CEKSENET through the shared query D_CekSen->CekSen_Ara_Ds, with
 * totals per currency, and in operations mode moves the selected documents to a new state. The
 * constructor builds controls and memory tables; GosterIlk then reads the globals CekSenAraTipi,
 * CiroSecimAcik and CekSenIslemleri to shape the form as plain list, pick list or operations list.
 * ListeSql turns the filters into a statement that FiltreUygula opens and AltToplamAl reuses for
 * the sums. ZtWinButton1Click collects the selected keys for a bank, desk or endorsement run;
 * these write through TTopluIslem, and the bank and endorsement runs then fill printout tables
 * from the committed rows.
 */
#include "finance/forms/F_CekSenAraU.h"

#include "accounts/D_CariU.h"
#include "company/BelgeAktarimi.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "finance/D_Banka.h"
#include "finance/D_CekSen.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/FinansSecimleri.h"
#include "finance/forms/K_CekSenU.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "platform/db/SqlQuery.h"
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
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

using finans::F;
using finans::Metin;
using finans::T;

namespace ceksenliste {

// Divides the sum of amount times days by the sum of amounts; a zero total gives 0 instead of a
// division by zero. 1000 / 400 = 2.5 becomes 2, while 1400 / 400 = 3.5 becomes 4.
int OrtalamaValor(double ToplamVl, double Toplam) {
    if (Toplam == 0) return 0;
    return static_cast<int>(std::nearbyint(ToplamVl / Toplam));  // the default rounding mode: halves to even
}

// Days from Bugun to the due date, negative once it has passed: on 10 March a document due 25
// March gives 15, one due 5 March gives -5. A document without a valid due date counts as 0 days,
// so it adds its amount to the weighting but no days.
int Valor(const QDate& Vade, const QDate& Bugun) { return Vade.isValid() ? static_cast<int>(Bugun.daysTo(Vade)) : 0; }

} // namespace ceksenliste

namespace {

// The literals hold Turkish letters stored as UTF-8, so they need this conversion; reading them as
// Latin-1 would break every comparison with a stored state or type that contains such a letter.
QString U(const char* s) { return QString::fromUtf8(s); }
// The blank choice of the filter combos is one space, not an empty string, which is why the tests
// on a combo's text trim it first.
const QString kBos = QStringLiteral(" ");
constexpr ztcolor::TColor kOlive = static_cast<ztcolor::TColor>(0x008080);
// the latest bank row of a document
const char* const kBankaDurumu =
    "(SELECT FIRST 1 CS_DURUMU FROM BANKAHR WHERE BLCSKODU=CEKSENET.BLCSKODU ORDER BY BLBHKODU DESC)";

bool secili(const QComboBox* c) { return !c->currentText().trimmed().isEmpty(); }

// Adds the choices in the given order, the blank one unchanged. The filter combos list kBos first
// because TemizleEk and FiltreUygula go back to index 0 to mean "no filter".
QComboBox* secimKutusu(QWidget* ust, const char* ad, const QStringList& ogeler) {
    auto* c = new QComboBox(ust);
    c->setObjectName(QString::fromLatin1(ad));
    for (const QString& o : ogeler) c->addItem(o == kBos ? o : T(o.toUtf8().constData()));
    return c;
}

// Maps a document type as stored in EVRAK_TURU to the two-letter code kept in CekSenTuru. The
// match is exact, so a group name such as "Kendi" alone gives a null string.
QString turKodu(const QString& tur) {
    if (tur == U("Kendi Çekim")) return QStringLiteral("KC");
    if (tur == U("Müşteri Çeki")) return QStringLiteral("MC");
    if (tur == U("Kendi Senedim")) return QStringLiteral("KS");
    if (tur == U("Müşteri Senedi")) return QStringLiteral("MS");
    return {};
}

void memAlan(TZtMemoryData& t, const char* ad, db::FieldType tip, int boy = 0) {
    t.addField(QString::fromLatin1(ad), tip, boy);
}

// A memory table with the columns of CEKSENET (up to Son, when given).
void cekSenAlanlari(TZtMemoryData& t, db::Connection& c, const QString& Son, const QString& Haric) {
    db::SqlQuery q(c, nullptr);
    // The condition 1=0 returns no row but still describes the columns, so the memory table
    // follows the database's own names, types and sizes.
    q.setSql(QStringLiteral("SELECT * FROM CEKSENET WHERE 1=0"));
    if (!q.transaction().active()) q.transaction().start();
    q.open();
    for (int i = 0; i < q.fieldCount(); ++i) {
        const db::Field& k = q.field(i);
        if (k.name() == Haric) continue;
        t.addField(k.name(), k.dataType(), k.size());
        // Tested after addField, so the column named by Son is itself part of the table; what
        // follows it in the column order of CEKSENET is left out.
        if (k.name() == Son) break;
    }
    q.close();
}

// A document's amount and days to due into its currency's endorsement total
// (TOPLAM, TOPLAM_VL, the amount-weighted VALOR_TOP); the text in the
// foreign format for a foreign document only with DovizBicimi.
using finansform::hesapSatiri;
// Two local documents, 100 due in 10 days and 300 due in 30, leave one row with TOPLAM 400,
// TOPLAM_VL 1000 + 9000 = 10000 and VALOR_TOP 25. The code reads the row's old sums and writes the
// new ones, so hesapSatiri must leave the currency's row current and writable; post then stores
// it.
void valorEkle(TZtMemoryData& Toplam, db::DataSet& Belge, const QString& Yerel, int Valor, bool DovizBicimi) {
    const bool yerelMi = Metin(Belge, "KPBDVZ") == QLatin1String("1");
    hesapSatiri(Toplam, yerelMi ? Yerel : Metin(Belge, "DVZBRM"));
    const double tutar = F(Belge, yerelMi ? "KPB_TUTAR" : "DVZ_TUTAR").asFloat();
    const double toplam = F(Toplam, "TOPLAM").asFloat() + tutar;
    const double vl = F(Toplam, "TOPLAM_VL").asFloat() + Valor * tutar;
    F(Toplam, "TOPLAM").setValue(toplam);
    F(Toplam, "TOPLAM_STR").setValue(db::formatFloat(DovizBicimi && !yerelMi ? DvzDisplayFormat : KpbDisplayFormat, toplam));
    // Holds the days of the document added last, not a total; the average is in VALOR_TOP.
    F(Toplam, "VALOR").setValue(Valor);
    F(Toplam, "TOPLAM_VL").setValue(vl);
    F(Toplam, "VALOR_TOP").setValue(ceksenliste::OrtalamaValor(vl, toplam));
    Toplam.post();
}


} // namespace

// D_Genel and D_CekSen must exist before the form is created: the connection is taken from the
// first, the list query and its data source from the second.
TF_CekSenAraF::TF_CekSenAraF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_CekSenAraF"), Aile::SiralamaSekmesi, owner), IBQuery1(D_Genel->Lumora_DB),
      Alt_S(&Alt_T) {
    F_CekSenAraF = this;
    ZTFormHeader1->SetTitle(T("Çek/Senet Raporu"));
    IBQuery1.name = QStringLiteral("IBQuery1");
    Alt_T.name = QStringLiteral("Alt_T");
    finansform::tarafToplamAlanlari(Alt_T);
    // the printout tables of the runs
    Takas_T.name = QStringLiteral("Takas_T");
    cekSenAlanlari(Takas_T, D_Genel->Lumora_DB, {}, QStringLiteral("DEVIR_ODENEN"));
    TakasAlt_T.name = QStringLiteral("TakasAlt_T");
    memAlan(TakasAlt_T, "HESAP", db::FieldType::String, 4);
    memAlan(TakasAlt_T, "TUTAR", db::FieldType::Float);
    memAlan(TakasAlt_T, "TUTAR_STR", db::FieldType::String, 25);
    // takasDoldur adds to TUTAR without asking whether the row is new, so a new currency row has
    // to start from 0. The same holds for TOPLAM and TOPLAM_VL of the two endorsement tables
    // below.
    TakasAlt_T.onNewRecord = [](db::DataSet& d) { F(d, "TUTAR").setValue(0.0); };
    Ciro_T.name = QStringLiteral("Ciro_T");
    cekSenAlanlari(Ciro_T, D_Genel->Lumora_DB, QStringLiteral("ODEME_TARIHI"), {});
    // VALOR is added by hand after the copied columns; kopyala fills only fields it finds in the
    // query, and the callback of ciroDoldur computes this one.
    memAlan(Ciro_T, "VALOR", db::FieldType::Integer);
    // Both tables have the same layout because valorEkle writes to either: CiroShow_T feeds the
    // question before an endorsement, CiroAlt_T the printout after it. Keeping them apart means
    // that a run given up at the question leaves the totals of the last printout alone.
    for (TZtMemoryData* t : {&CiroAlt_T, &CiroShow_T}) {
        memAlan(*t, "HESAP", db::FieldType::String, 4);
        memAlan(*t, "TOPLAM", db::FieldType::Float);
        memAlan(*t, "TOPLAM_VL", db::FieldType::Float);
        memAlan(*t, "TOPLAM_STR", db::FieldType::String, 20);
        memAlan(*t, "VALOR", db::FieldType::Integer);
        memAlan(*t, "VALOR_TOP", db::FieldType::Integer);
        t->onNewRecord = [](db::DataSet& d) {
            F(d, "TOPLAM").setValue(0.0);
            F(d, "TOPLAM_VL").setValue(0.0);
            F(d, "VALOR").setValue(0);
        };
    }
    CiroAlt_T.name = QStringLiteral("CiroAlt_T");
    CiroShow_T.name = QStringLiteral("CiroShow_T");

    KayitBilgisiVar = true;
    // The list lives in the data module's query, not in one of the form's own. Selection, card
    // opening and the runs therefore all move the same cursor, and code that sets its record
    // number changes the current row for whatever reads the list next.
    ListeSorgusuAta(&D_CekSen->CekSen_Ara_Ds);
    ToplamTablosu = &Alt_T;
    AnaTablolar = {QStringLiteral("CEKSENET")};
    AlanSql = QStringLiteral("SELECT * FROM CEKSENET");
    SayimTablosu = QStringLiteral("CEKSENET");
    SayimAnahtari = QStringLiteral("BLCSKODU");

    // ---- page "Filtreleme"
    QWidget* f1 = Sekme("TabSheet1", "Filtreleme");
    EditBLCSKODU1 = SayiEdit(f1, "EditBLCSKODU1", 10);
    EditBLCSKODU2 = SayiEdit(f1, "EditBLCSKODU2", 10);
    Satir(f1, "Bl.Ç.S.No", EditBLCSKODU1, EditBLCSKODU2);
    EditGL_CR = finansform::cariFiltresi(*this, f1, "Alınan Cari", "EditGL_CR", IQGrap5, "IQGrap5", "Cari Arama");
    EditGD_CR = finansform::cariFiltresi(*this, f1, "Verilen Cari", "EditGD_CR", IQGrap4, "IQGrap4", "Cari Arama");
    // "Kendi" and "Müşteri" are groups of types: ListeSql searches for them as a prefix, and for
    // the other entries by the chosen type.
    ComboEVRAK_TR = secimKutusu(f1, "ComboEVRAK_TR",
                                {kBos, U("Kendi"), U("Kendi Çekim"), U("Kendi Senedim"), U("Müşteri"),
                                 U("Müşteri Çeki"), U("Müşteri Senedi")});
    Satir(f1, "Evrak Türü", ComboEVRAK_TR);
    // "Tahsil Edilmedi" is not compared with EVRAK_DURUMU like the other entries; ListeSql turns
    // it into a condition over two states.
    ComboEVRAK_DR = secimKutusu(f1, "ComboEVRAK_DR",
                                {kBos, U("Banka İşlemli"), U("Bankada"), U("Ciro Edildi"), U("Geri Alındı"),
                                 U("İade Edildi"), U("Ödendi"), U("Ödenmedi"), U("Portföy"), U("Tahsil Edildi"),
                                 U("Tahsil Edilmedi")});
    Satir(f1, "Evrak Durumu", ComboEVRAK_DR);
    EditEVRAK_NO = MetinEdit(f1, "EditEVRAK_NO");
    Satir(f1, "Çek No", EditEVRAK_NO);
    EditKESIDE = MetinEdit(f1, "EditKESIDE");
    Satir(f1, "Keşide Yeri", EditKESIDE);
    EditASIL_ALC = MetinEdit(f1, "EditASIL_ALC");
    Satir(f1, "Asıl Alacaklı", EditASIL_ALC);
    EditBANKA = MetinEdit(f1, "EditBANKA");
    Satir(f1, "Banka", EditBANKA);
    EditSUBE = MetinEdit(f1, "EditSUBE");
    Satir(f1, "Şube", EditSUBE);
    EditBNHSNO = MetinEdit(f1, "EditBNHSNO");
    Satir(f1, "Hesap No", EditBNHSNO);
    ComboBNDRM = secimKutusu(f1, "ComboBNDRM",
                             {kBos, U("Bankada"), U("Tahsil Edildi"), U("Protesto Oldu"), U("İade Alındı"),
                              U("----------------"), U("Banka İşlemli"), U("Ödendi"), U("İade Alındı")});
    Satir(f1, "Banka Durumu", ComboBNDRM);
    PanelDVZ = new QWidget(f1);
    PanelDVZ->setObjectName(QStringLiteral("PanelDVZ"));
    ComboDOVIZ = ComboYap(PanelDVZ, "ComboDOVIZ");
    (new QHBoxLayout(PanelDVZ))->addWidget(ComboDOVIZ);
    PanelDVZ->layout()->setContentsMargins(0, 0, 0, 0);
    Satir(f1, "Döviz", PanelDVZ);
    DovizKontrolleri << PanelDVZ;
    PanelBANKA = new QWidget(f1);
    PanelBANKA->setObjectName(QStringLiteral("PanelBANKA"));
    ComboBANKA = ComboYap(PanelBANKA, "ComboBANKA");
    (new QHBoxLayout(PanelBANKA))->addWidget(ComboBANKA);
    PanelBANKA->layout()->setContentsMargins(0, 0, 0, 0);
    Satir(f1, "Takas Banka", PanelBANKA);
    for (QComboBox* c : {ComboEVRAK_TR, ComboEVRAK_DR, ComboBNDRM}) c->installEventFilter(this);

    // ---- page "Aralıklar"
    QWidget* f2 = Sekme("TabSheet2", "Aralıklar");
    DateEditTARIH1 = TarihEdit(f2, "DateEditTARIH1");
    DateEditTARIH2 = TarihEdit(f2, "DateEditTARIH2");
    AralikKutusu(f2, "GroupTARIH", "Kayıt Tarihi", DateEditTARIH1, DateEditTARIH2);
    DateEditODEME1 = TarihEdit(f2, "DateEditODEME1");
    DateEditODEME2 = TarihEdit(f2, "DateEditODEME2");
    AralikKutusu(f2, "GroupODEME", "Vade Tarihi", DateEditODEME1, DateEditODEME2);
    RxCalcKPB1 = TutarEdit(f2, "RxCalcKPB1", false);
    RxCalcKPB2 = TutarEdit(f2, "RxCalcKPB2", false);
    AralikKutusu(f2, "GroupKPB", "KPB Tutar", RxCalcKPB1, RxCalcKPB2);
    RxCalcDVZ1 = TutarEdit(f2, "RxCalcDVZ1", true);
    RxCalcDVZ2 = TutarEdit(f2, "RxCalcDVZ2", true);
    DovizKontrolleri << AralikKutusu(f2, "GroupDVZ", "Döviz Tutar", RxCalcDVZ1, RxCalcDVZ2);
    DateODTR1 = TarihEdit(f2, "DateODTR1");
    DateODTR2 = TarihEdit(f2, "DateODTR2");
    AralikKutusu(f2, "GroupODTR", "Ödeme/Ciro Tarihi", DateODTR1, DateODTR2);

    // ---- page "İşlemler" (operations mode)
    TabSheetISLEM = Sekme("TabSheetISLEM", "İşlemler");
    RadioEVRAK = new TRadyoGrubu(TabSheetISLEM);
    RadioEVRAK->setObjectName(QStringLiteral("RadioEVRAK"));
    RadioEVRAK->setTitle(T(" Evrak Tipi"));
    // The order of these items is fixed by RadioEVRAKClick, which uses the index to look up the
    // document type, the starting state and the possible targets. Moving an item here means
    // changing all three there.
    RadioEVRAK->SetItems({T("Kendi Çekim"), T("Kendi Senedim"), T("Müşteri Çeki/Senedi"), T("Müşteri Çeki"),
                          T("Müşteri Senedi")});
    // Set before IndexDegisti is connected further down, so the preset cannot start a filter run
    // while the form is still being built.
    RadioEVRAK->SetItemIndex(2);
    Satir(TabSheetISLEM, "", RadioEVRAK);
    auto* islem = new QGroupBox(T(" Uygulanacak İşlem "), TabSheetISLEM);
    islem->setObjectName(QStringLiteral("GroupISLEM"));
    auto* il = new QFormLayout(islem);
    ComboYNEVRDR = new QComboBox(islem);
    ComboYNEVRDR->setObjectName(QStringLiteral("ComboYNEVRDR"));
    il->addRow(T("Durumu"), ComboYNEVRDR);
    // the desk and the bank share one place: one of them shows at a time
    auto* yer = new QWidget(islem);
    auto* yl = new QHBoxLayout(yer);
    yl->setContentsMargins(0, 0, 0, 0);
    LabelISKASA = new QLabel(T("Kasa "), yer);
    LabelISKASA->setObjectName(QStringLiteral("LabelISKASA"));
    ComboISKASA = new QComboBox(yer);
    ComboISKASA->setObjectName(QStringLiteral("ComboISKASA"));
    LabelISBANKA = new QLabel(T("Banka"), yer);
    LabelISBANKA->setObjectName(QStringLiteral("LabelISBANKA"));
    ComboISBANKA = new QComboBox(yer);
    ComboISBANKA->setObjectName(QStringLiteral("ComboISBANKA"));
    // All four start hidden. ComboYNEVRDRChange shows the pair that suits the chosen target, and
    // ZtWinButton1Click demands a desk or bank name according to which combo is not hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{LabelISKASA, ComboISKASA, LabelISBANKA, ComboISBANKA}) {
        yl->addWidget(w);
        w->setVisible(false);
    }
    il->addRow(yer);
    Satir(TabSheetISLEM, "", islem);
    auto* ipucu = new QLabel(T("Birden Fazla Evrak Seçmek için Ctrl + Mouse' un sol tuşu ile seçiniz."), TabSheetISLEM);
    ipucu->setWordWrap(true);
    Satir(TabSheetISLEM, "", ipucu);
    ZtWinButton1 = new QPushButton(T("İşlemi Uygula"), TabSheetISLEM);
    ZtWinButton1->setObjectName(QStringLiteral("ZtWinButton1"));
    // Without this, Enter pressed in a field of the dialog could trigger the button and start a
    // run.
    ZtWinButton1->setAutoDefault(false);
    Satir(TabSheetISLEM, "", ZtWinButton1);

    // ---- grids
    ZTRXDBGrid1->SetDataSource(&D_CekSen->CekSen_Ara_S);
    // Most entries are columns of CEKSENET, but BANKA_DURUMU is the alias that ListeSql gives to
    // its subquery; renaming it there would empty this column.
    Kolonlar(ZTRXDBGrid1,
             {{"KAYDEDEN", "Kaydeden"},         {"DUZENLEYEN", "Düzenleyen"}, {"ONAY_KODU", "Onay Kodu"},
              {"TARIHI", "Kayıt Tarihi"},        {"EVRAK_TURU", "Evrak Türü"}, {"EVRAK_NO", "Çek No"},
              {"EVRAK_DURUMU", "Evrak Durumu"},  {"BANKA_DURUMU", "Banka Durumu"}, {"ODEME_GUNU", "Vade Tarihi"},
              {"ODEME_TARIHI", "Ödeme Tarihi"},  {"KPB_TUTAR", "KPB Tutar"},  {"DVZ_TUTAR", "Döviz Tutar"},
              {"DVZBRM", "Simge"},               {"GL_CRKODU", "Alınan Cari Kodu"}, {"GL_UNVANI", "Alınan Ünvanı"},
              {"GD_CRKODU", "Verilen Cari Kodu"}, {"GD_UNVANI", "Verilen Ünvanı"}, {"ASIL_ALC", "Asıl Alacaklı"},
              {"EVRAK_BANKA", "Banka"},          {"BANKA_SUBE", "Şube"},       {"BANKA_HESNO", "Hesap No"},
              {"KESIDE_YERI", "Keşide Yeri"},    {"BANKA_ADI", "Takas Banka Adı"}, {"BORCLU_ADI", "Borçlu Adı"},
              {"BORCLU_SOYADI", "Borçlu Soyadı"}, {"BORCLU_UNVANI", "Borçlu Ünvanı"}, {"BLCSKODU", "Bl.Ç.S.No"}});
    for (const char* d : {"DVZ_TUTAR", "DVZBRM"}) ZTRXDBGrid1->FieldStyle(QString::fromLatin1(d)).TitleFontColor = kOlive;
    DovizGridleri = {ZTRXDBGrid1};
    ZTRXDBGrid2 = finansform::toplamGridi(*this, &Alt_S,
                                          {{"HESAP", "Hesap"},
                                           {"BRCTPL_STR", "Müşteri Evrakları"},
                                           {"ALCTPL_STR", "Kendi Evraklarım"},
                                           {"BKYTPL_STR", "Fark"},
                                           {"BTRTPL", "B/A"}});

    // ---- pick button and printout menus
    BitBtnCiro = new QPushButton(T("Bu Evrağı Ciro et"), Panel1);
    BitBtnCiro->setObjectName(QStringLiteral("BitBtnCiro"));
    BitBtnCiro->setAutoDefault(false);
    BitBtnCiro->setVisible(false);
    Panel1->layout()->addWidget(BitBtnCiro);
    // Alt+C and the button both go through this action, so a change to what a pick does belongs in
    // BitBtnCiroClick alone.
    CiroEt = new QAction(T("Bu Evrağı Ciro et"), ActionList1);
    CiroEt->setObjectName(QStringLiteral("CiroEt"));
    CiroEt->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
    CiroEt->setShortcutContext(Qt::WindowShortcut);
    addAction(CiroEt);
    connect(CiroEt, &QAction::triggered, this, finansform::sinirda([this] { BitBtnCiroClick(); }));
    connect(BitBtnCiro, &QPushButton::clicked, CiroEt, &QAction::trigger);
    // Builds one printout menu: the name given in ad becomes the object name of the action, that
    // of the button with "Speed" in front, and decides whether the INI file name carries CIRO or
    // TAKAS.
    auto baskiMenusu = [&](const char* ad, const char* baslik, QAction*& eylem, QToolButton*& tus) {
        eylem = new QAction(T(baslik), ActionList1);
        eylem->setObjectName(QString::fromLatin1(ad));
        tus = new QToolButton(ToolBar1);
        tus->setObjectName(QStringLiteral("Speed") + QString::fromLatin1(ad));
        tus->setDefaultAction(eylem);
        // the layouts of the printout tables, through the main window's report choice
        finansform::ozelRaporMenusu(tus,
                                    QStringLiteral("F_CEKSENARA_%1_OZR.ini")
                                        .arg(QLatin1String(qstrcmp(ad, "CiroYaz") == 0 ? "CIRO" : "TAKAS")),
                                    nullptr);
        // Placed before the last action of the toolbar. setVisible here acts on the action that
        // insertWidget returns, not on the button, because a toolbar shows or hides an inserted
        // widget through that action.
        ToolBar1->insertWidget(ToolBar1->actions().value(ToolBar1->actions().size() - 1), tus)->setVisible(false);
        connect(eylem, &QAction::triggered, tus, &QToolButton::showMenu);
    };
    baskiMenusu("CiroYaz", "Ciro Yazdır", CiroYaz, SpeedCiroYaz);
    baskiMenusu("TakasYaz", "Takas Yaz", TakasYaz, SpeedTakasYaz);
    // Lets eventFilter see the mouse press before the button handles it, so the account is loaded
    // by the time the menu opens.
    SpeedCiroYaz->installEventFilter(this);

    connect(IQGrap5, &QPushButton::clicked, this, finansform::sinirda([this] { IQGrap5Click(true); }));
    connect(IQGrap4, &QPushButton::clicked, this, finansform::sinirda([this] { IQGrap5Click(false); }));
    connect(RadioEVRAK, &TRadyoGrubu::IndexDegisti, this, finansform::sinirda([this] { RadioEVRAKClick(); }));
    connect(ComboYNEVRDR, &QComboBox::currentTextChanged, this, [this] { ComboYNEVRDRChange(); });
    connect(ZtWinButton1, &QPushButton::clicked, this, finansform::sinirda([this] { ZtWinButton1Click(); }));

    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"),
                  QStringLiteral("KartAc"), QStringLiteral("Yaz"), QStringLiteral("OzelRapor"), QStringLiteral("Kapat"),
                  QStringLiteral("Onay"), QStringLiteral("CiroEt"), QStringLiteral("CiroYaz"), QStringLiteral("TakasYaz")});
    EylemKosullari[CiroEt] = [] { return CiroSecimAcik; };
    EylemKosullari[KartAc] = [] { return anamenu::Kayitli(QStringLiteral("TK_CekSenF")); };
    FormHazirla();
}

TF_CekSenAraF::~TF_CekSenAraF() {
    // Cleared only while it still points at this form, so that destroying an older instance does
    // not wipe the pointer to a newer one.
    if (F_CekSenAraF == this) F_CekSenAraF = nullptr;
    GridleriBirak();
    CekSenListeAcik = false;
}

// Applies the mode globals, so the caller has to set them before the form opens. Pick mode
// (CekSenAraTipi 2) presets kind and state; operations mode shows its page and the two printout
// menus, and leaves the first filter run to showEvent.
void TF_CekSenAraF::GosterIlk() {
    CekSenListeAcik = true;
    if (DovizKullan()) ComboDovizAktarBos(*ComboDOVIZ);
    ComboBankaAktar(*ComboBANKA);
    // pick mode: a portfolio document of the caller's kind
    if (CekSenAraTipi == 2) {
        if (CekSenTuru == QLatin1String("MS")) ComboEVRAK_TR->setCurrentText(U("Müşteri Senedi"));
        if (CekSenTuru == QLatin1String("MC")) ComboEVRAK_TR->setCurrentText(U("Müşteri Çeki"));
        ComboEVRAK_DR->setCurrentText(U("Portföy"));
    }
    BitBtnCiro->setVisible(CiroSecimAcik);
    CiroEt->setVisible(CiroSecimAcik);
    EylemleriAyarla();
    // The query is shared and may still hold the rows of an earlier use, which would not match the
    // filters of this opening.
    D_CekSen->CekSen_Ara_Ds.close();
    const bool islem = CekSenIslemleri;
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetISLEM), islem);
    CiroYaz->setVisible(islem);
    TakasYaz->setVisible(islem);
    // Finds the toolbar action that wraps each button, since visibility has to be set on that
    // action, as at the insertion in the constructor.
    for (QToolButton* b : {SpeedCiroYaz, SpeedTakasYaz})
        for (QAction* a : ToolBar1->actions())
            if (ToolBar1->widgetForAction(a) == b) a->setVisible(islem);
    if (islem) {
        // In operations mode RadioEVRAKClick sets these two combos; a free choice here could list
        // documents that do not stand in the state a run starts from. Setting them from code still
        // works while they are disabled.
        ComboEVRAK_TR->setEnabled(false);
        ComboEVRAK_DR->setEnabled(false);
        ZTRXDBGrid1->SetMultiSelect(true);
        ZTRXDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
        ComboKasaAktar(*ComboISKASA);
        ComboBankaAktar(*ComboISBANKA);
        // Removes a blank first entry, so that selecting index 0 in ComboYNEVRDRChange lands on a
        // real desk or bank. An empty list is left as it is, and ZtWinButton1Click then asks for
        // the name.
        for (QComboBox* c : {ComboISKASA, ComboISBANKA})
            if (c->count() > 0 && c->itemText(0).trimmed().isEmpty()) c->removeItem(0);
    }
}

void TF_CekSenAraF::showEvent(QShowEvent* e) {
    TListeFormF::showEvent(e);
    if (!ilkGosterim_) return;
    // Cleared before the filter run, so that showing the form again does not reset the user's
    // choice of target or filter a second time.
    ilkGosterim_ = false;
    // operations mode: the kind's filters and targets, then the first filter
    if (CekSenIslemleri) platform::runAtBoundary([this] {
            RadioEVRAKClick();
            return true;
        });
}

// Keeps what belongs to the mode: the type is reset only in mode 3, the state in modes other than
// 2, and neither while its combo is disabled, as in operations mode. In pick mode both presets
// survive and both combos are locked.
void TF_CekSenAraF::TemizleEk() {
    const int mod = CekSenAraTipi;
    if (mod == 3 && ComboEVRAK_TR->isEnabled()) ComboEVRAK_TR->setCurrentIndex(0);
    if (mod != 2 && ComboEVRAK_DR->isEnabled()) ComboEVRAK_DR->setCurrentIndex(0);
    ComboBNDRM->setCurrentIndex(0);
    if (mod == 2) {
        ComboEVRAK_TR->setEnabled(false);
        ComboEVRAK_DR->setEnabled(false);
    }
}

// Builds the list statement line by line. Conditions made by K bring their own values, while
// parameters written by hand through K.Sabit come back in Ekler; a caller has to bind both before
// opening, as FiltreUygula and AltToplamAl do. Ekler is appended to, so it should arrive empty.
QStringList TF_CekSenAraF::ListeSql(liste::TKosullar& K, QList<QPair<QString, QVariant>>& Ekler) {
    const auto buyuk = [](const QString& s) { return TZtGenelCmp::ZtUpperCase(s); };
    K.KodAraligi(QStringLiteral("BLCSKODU"), EditBLCSKODU1->text(), EditBLCSKODU2->text());
    K.Esit(QStringLiteral("GL_CRKODU"), EditGL_CR->text());
    K.Esit(QStringLiteral("GD_CRKODU"), EditGD_CR->text());
    const QString tur = ComboEVRAK_TR->currentText().trimmed();
    // As a prefix, "Kendi" finds both "Kendi Çekim" and "Kendi Senedim", and "Müşteri" both
    // customer types.
    if (tur == T("Kendi") || tur == T("Müşteri")) K.BaslarIle(QStringLiteral("EVRAK_TURU"), tur);
    else K.Combo(QStringLiteral("EVRAK_TURU"), tur);
    const QString durum = ComboEVRAK_DR->currentText().trimmed();
    if (durum == T("Tahsil Edilmedi")) {
        // in hand, or at the bank while the bank row still says so
        K.Sabit(QStringLiteral(" AND (UPPERTR(EVRAK_DURUMU)=:CSD1 OR (UPPERTR(EVRAK_DURUMU)=:CSD2 AND %1=:CSD3))")
                    .arg(QLatin1String(kBankaDurumu)));
        // CSD1 and CSD2 are upper-cased because the statement compares them with UPPERTR of the
        // column. CSD3 meets the bank row's CS_DURUMU as stored, so it must keep its case.
        Ekler << QPair<QString, QVariant>{QStringLiteral("CSD1"), buyuk(U("Portföy"))}
              << QPair<QString, QVariant>{QStringLiteral("CSD2"), buyuk(U("Bankada"))}
              << QPair<QString, QVariant>{QStringLiteral("CSD3"), U("Bankada")};
    } else {
        K.Combo(QStringLiteral("EVRAK_DURUMU"), durum);
    }
    K.BaslarIle(QStringLiteral("EVRAK_NO"), EditEVRAK_NO->text());
    K.BaslarIle(QStringLiteral("KESIDE_YERI"), EditKESIDE->text());
    K.BaslarIle(QStringLiteral("ASIL_ALC"), EditASIL_ALC->text());
    K.BaslarIle(QStringLiteral("EVRAK_BANKA"), EditBANKA->text());
    K.BaslarIle(QStringLiteral("BANKA_SUBE"), EditSUBE->text());
    K.BaslarIle(QStringLiteral("BANKA_HESNO"), EditBNHSNO->text());
    if (secili(ComboBANKA)) K.BaslarIle(QStringLiteral("BANKA_ADI"), ComboBANKA->currentText().trimmed());
    if (secili(ComboDOVIZ) && DovizKullan()) {
        // Restricts the list to documents kept in foreign currency, so a local one is left out
        // even if its DVZBRM holds the chosen symbol.
        K.Sabit(QStringLiteral(" AND KPBDVZ='0'"));
        K.Combo(QStringLiteral("DVZBRM"), ComboDOVIZ->currentText().trimmed());
    }
    if (secili(ComboBNDRM)) {
        // as chosen, not upper-cased
        K.Sabit(QStringLiteral(" AND %1=:CSBD").arg(QLatin1String(kBankaDurumu)));
        Ekler << QPair<QString, QVariant>{QStringLiteral("CSBD"), ComboBNDRM->currentText()};
    }
    K.TutarAraligi(QStringLiteral("KPB_TUTAR"), RxCalcKPB1->Value(), RxCalcKPB2->Value());
    K.TutarAraligi(QStringLiteral("DVZ_TUTAR"), RxCalcDVZ1->Value(), RxCalcDVZ2->Value());
    K.TarihAraligi(QStringLiteral("ODEME_GUNU"), DateEditODEME1->Date(), DateEditODEME2->Date());
    K.TarihAraligi(QStringLiteral("TARIHI"), DateEditTARIH1->Date(), DateEditTARIH2->Date());
    K.TarihAraligi(QStringLiteral("ODEME_TARIHI"), DateODTR1->Date(), DateODTR2->Date());
    KayitBilgiKosullari(K);
    // The fixed WHERE line lets the conditions after it begin with AND, even if no filter is set.
    // Documents whose TEMINAT_MI is not '0' stay out of the list, and thereby out of the
    // operations too.
    QStringList sql{QStringLiteral("SELECT CEKSENET.*,%1 BANKA_DURUMU FROM CEKSENET").arg(QLatin1String(kBankaDurumu)),
                    QStringLiteral("WHERE BLCSKODU > 0 AND TEMINAT_MI='0'")};
    sql << K.Satirlar();
    // The sort line goes last, because ordering has to follow the conditions in the statement.
    const QString sira = SiralamaSatiri();
    if (!sira.isEmpty()) sql << sira;
    return sql;
}

void TF_CekSenAraF::FiltreUygula() {
    // A combo without a current item has empty text; moving it to its first entry makes the form
    // show the blank choice that the statement is built from.
    for (QComboBox* c : {ComboEVRAK_TR, ComboEVRAK_DR, ComboBNDRM})
        if (c->currentText().isEmpty()) c->setCurrentIndex(0);
    liste::TKosullar k;
    QList<QPair<QString, QVariant>> ekler;
    const QStringList sql = ListeSql(k, ekler);
    TZtAdQuery& q = D_CekSen->CekSen_Ara_Ds;
    q.setSql(sql);
    k.Bagla(q);
    for (const auto& [ad, deger] : ekler) q.paramByName(ad).setValue(deger);
    if (!q.transaction().active()) q.transaction().start();
    q.open();
    // The formats are set after opening, on the fields of the result now in the query; a field
    // that is not found is skipped.
    if (db::Field* f = q.findField(QStringLiteral("KPB_TUTAR"))) f->displayFormat = KpbDisplayFormat;
    if (db::Field* f = q.findField(QStringLiteral("DVZ_TUTAR"))) f->displayFormat = DvzDisplayFormat;
    AltToplamAl(sql, k, ekler);
    Alt_T.first();
}

// Runs a grouped sum over the list's own conditions, once for local documents and, if foreign
// currency is in use, once per foreign symbol, and merges the results into Alt_T with one row per
// currency. Sql, K and Ekler must come from the same ListeSql call, otherwise parameters and
// statement do not match.
void TF_CekSenAraF::AltToplamAl(const QStringList& Sql, const liste::TKosullar& K,
                                const QList<QPair<QString, QVariant>>& Ekler) {
    const QString yerel = liste::AyarMetni("PARA_SIMGE");
    const auto topla = [&](const QString& ilk, const QStringList& ekler, bool doviz) {
        IBQuery1.close();
        IBQuery1.setSql(liste::TuretilmisSql(Sql, ilk, ekler));
        K.Bagla(IBQuery1);
        for (const auto& [ad, deger] : Ekler) IBQuery1.paramByName(ad).setValue(deger);
        if (!IBQuery1.transaction().active()) IBQuery1.transaction().start();
        IBQuery1.open();
        for (; !IBQuery1.eof(); IBQuery1.next()) {
            const QString grup = IBQuery1.field(0).asString();
            const QString hesap = doviz ? IBQuery1.field(1).asString().trimmed() : yerel;
            // The foreign statement has the symbol in column 1 and the sum in column 2; the local
            // one has no symbol column, so its sum is in column 1.
            const double tutar = IBQuery1.field(doviz ? 2 : 1).asFloat();
            hesapSatiri(Alt_T, hesap);
            if (grup.startsWith(U("Kendi"))) F(Alt_T, "ALCTPL").setValue(tutar);
            if (grup.startsWith(U("Müşte"))) F(Alt_T, "BRCTPL").setValue(tutar);
            // The own and customer sums of a currency arrive as separate result rows, so both
            // sides are read back from Alt_T and the difference is worked out again each time.
            // With own 300 first, BKYTPL is 300; after customer 500 it becomes |300 - 500| = 200.
            const double a = F(Alt_T, "ALCTPL").asFloat(), b = F(Alt_T, "BRCTPL").asFloat();
            F(Alt_T, "BKYTPL").setValue(std::fabs(a - b));
            F(Alt_T, "BTRTPL").setValue(ZtGenel1 ? ZtGenel1->BorcAlacakHesapla(b, a, KpbHassasiyeti, T("Borç"), T("Alacak"))
                                                 : QString());
            F(Alt_T, "BRCTPL_STR").setValue(db::formatFloat(KpbDisplayFormat, b));
            F(Alt_T, "ALCTPL_STR").setValue(db::formatFloat(KpbDisplayFormat, a));
            F(Alt_T, "BKYTPL_STR").setValue(db::formatFloat(KpbDisplayFormat, std::fabs(a - b)));
            Alt_T.post();
        }
        IBQuery1.close();
    };
    // These digits go to SAYIYUVARLA inside the SUM, so it is applied to each amount before adding
    // and not to the finished total. The foreign sums use the same number of digits.
    const QString dec = QString::number(KpbHassasiyeti);
    topla(QStringLiteral("SELECT SUBSTRING(EVRAK_TURU FROM 1 FOR 5),SUM(SAYIYUVARLA(KPB_TUTAR,%1,0)) FROM CEKSENET").arg(dec),
          {QStringLiteral(" AND KPBDVZ='1'"), QStringLiteral("GROUP BY 1")}, false);
    if (DovizKullan())
        topla(QStringLiteral("SELECT SUBSTRING(EVRAK_TURU FROM 1 FOR 5),DVZBRM,SUM(SAYIYUVARLA(DVZ_TUTAR,%1,0)) FROM CEKSENET")
                  .arg(dec),
              {QStringLiteral(" AND KPBDVZ='0'"), QStringLiteral("GROUP BY 1,2")}, true);
}

// Hands the current list row to the card: the document is opened on CekSen_Ds, and CekSenTuru and
// CekSenYeniKayit are set before the form opens. Afterwards the base form's YenidenFiltreleSor is
// called, as the document may have been changed in the card.
void TF_CekSenAraF::KartAcIslem() {
    TZtAdQuery& l = D_CekSen->CekSen_Ara_Ds;
    const double kod = finans::Kod(l, "BLCSKODU");
    finans::Ac(D_CekSen->CekSen_Ds, QStringLiteral("SELECT * FROM CEKSENET WHERE BLCSKODU=:P1"), {kod});
    CekSenTuru = turKodu(Metin(l, "EVRAK_TURU"));
    CekSenYeniKayit = false;
    anamenu::FormuAc(QStringLiteral("TK_CekSenF"));
    YenidenFiltreleSor();
}

// Opens this list to pick one portfolio document. The answer comes back in globals:
// BitBtnCiroClick sets CekSenSecildi and puts the key into SecilenCekSenKodu.
void CiroIcinEvrakSec() {
    const int onceki = CekSenAraTipi;
    CekSenAraTipi = 2;
    CiroSecimAcik = true;
    // Puts the mode back on leaving, also when opening the form throws; otherwise the next plain
    // opening of the list would come up in pick mode.
    struct Geri {
        int tip;
        ~Geri() {
            CiroSecimAcik = false;
            CekSenAraTipi = tip;
        }
    } geri{onceki};
    anamenu::FormuAc(QStringLiteral("TF_CekSenAraF"));
}

void TF_CekSenAraF::BitBtnCiroClick() {
    // The action can be triggered by the shortcut as well as by the button, so the button's
    // visibility, set from CiroSecimAcik, is checked again here.
    if (!BitBtnCiro->isVisible()) return;
    if (!KayitVar()) {
        finans::Bilgi(T("Listelenmiş kayıt bulunamadı!.."));
        return;
    }
    if (!finans::Evet(T("Bu evrağı cirolamak istediğinizden eminmisiniz.?"), "Soru", finans::mbYesNo | finans::mbSoru))
        return;
    // The key has to be stored before accept closes the form, since the caller reads it
    // afterwards.
    SecilenCekSenKodu = finans::Kod(D_CekSen->CekSen_Ara_Ds, "BLCSKODU");
    CekSenSecildi = true;
    accept();
}

// Serves both account buttons: Alan true fills the received-from filter, false the given-to
// filter, and the list is filtered at once. If no account search is registered, or it returns -1,
// the filters stay as they were.
void TF_CekSenAraF::IQGrap5Click(bool Alan) {
    if (!liste::secimler().CariAra) return;
    const liste::Secim s = liste::secimler().CariAra({});
    if (s.Anahtar == -1) return;
    // Remembered for eventFilter, which loads this account for the endorsement printout.
    // ciroIslemi overwrites it with the account chosen there.
    SonCariAnahtari = s.Anahtar;
    QLineEdit* e = Alan ? EditGL_CR : EditGD_CR;
    e->setText(s.Kod);
    PageControl1->setCurrentIndex(0);
    e->setFocus();
    FiltreleExecute();
}

// Finds a table by the name set in the constructor and returns null for an unknown one. The tables
// stay members of the form, so the pointer is good only as long as the form lives.
db::DataSet* TF_CekSenAraF::VeriBul(const QString& Bilesen) {
    for (TZtMemoryData* t : {&Alt_T, &Takas_T, &TakasAlt_T, &Ciro_T, &CiroAlt_T, &CiroShow_T})
        if (Bilesen == t->name) return t;
    return nullptr;
}

// A press on "Ciro Yazdır" brings the account of the last search into D_Cari,
// so that the endorsement printout shows the receiving account.
bool TF_CekSenAraF::eventFilter(QObject* o, QEvent* e) {
    if (o == SpeedCiroYaz && e->type() == QEvent::MouseButtonPress && SonCariAnahtari >= 0 && D_Cari)
        platform::runAtBoundary([this] {
            db::DataSet& c = D_Cari->Cari_Ds;
            // Queries only when D_Cari holds no row or a different account, so an account already
            // loaded there is left alone.
            if (!c.active() || c.isEmpty() || F(c, "BLCRKODU").asFloat() != SonCariAnahtari)
                finans::Ac(D_Cari->Cari_Ds, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1"), {SonCariAnahtari});
            return true;
        });
    // The press is passed on instead of being consumed; the button still needs it to open its
    // menu.
    return TListeFormF::eventFilter(o, e);
}

// ---- operations mode

void TF_CekSenAraF::RadioEVRAKClick() {
    // Index 0 and 1 are own documents, which wait as "Ödenmedi"; 2 to 4 are customer documents,
    // which wait as "Portföy". TTopluIslem::Ac demands the same starting states, so the two places
    // have to change together.
    const int i = RadioEVRAK->ItemIndex();
    const QStringList turler{U("Kendi Çekim"), U("Kendi Senedim"), U("Müşteri"), U("Müşteri Çeki"), U("Müşteri Senedi")};
    ComboEVRAK_TR->setCurrentText(T(turler.value(i).toUtf8().constData()));
    ComboEVRAK_DR->setCurrentText(i <= 1 ? T("Ödenmedi") : T("Portföy"));
    QStringList hedef;
    if (i == 0) hedef = {T("Banka İşlemli"), T("Ödendi")};
    else if (i == 1) hedef = {T("Ödendi")};
    else hedef = {T("Bankada"), T("Tahsil Edildi"), T("Ciro Edildi")};
    {
        // Clearing and refilling would fire currentTextChanged for passing states; the signal is
        // held back and ComboYNEVRDRChange is called once when the list is complete.
        const QSignalBlocker b(ComboYNEVRDR);
        ComboYNEVRDR->clear();
        ComboYNEVRDR->addItems(hedef);
        ComboYNEVRDR->setCurrentIndex(0);
    }
    ComboYNEVRDRChange();
    FiltreleExecute();
}

// Paid and collected need a desk, the two bank states a bank. "Ciro Edildi" shows neither, because
// ciroIslemi asks for the receiving account itself.
void TF_CekSenAraF::ComboYNEVRDRChange() {
    const QString h = ComboYNEVRDR->currentText();
    const bool kasa = h == T("Ödendi") || h == T("Tahsil Edildi");
    const bool banka = h == T("Bankada") || h == T("Banka İşlemli");
    LabelISKASA->setVisible(kasa);
    ComboISKASA->setVisible(kasa);
    LabelISBANKA->setVisible(banka);
    ComboISBANKA->setVisible(banka);
    if (kasa && ComboISKASA->count() > 0) ComboISKASA->setCurrentIndex(0);
    if (banka && ComboISBANKA->count() > 0) ComboISBANKA->setCurrentIndex(0);
}

// Collects the keys of the selected rows, leaving out duplicates and keys that are not positive;
// with no rows in the list the result is empty. As a side effect the list stays on the last row
// visited, and ZtWinButton1Click relies on that.
QList<double> TF_CekSenAraF::seciliKodlar() {
    QList<double> kodlar;
    TZtAdQuery& l = D_CekSen->CekSen_Ara_Ds;
    if (!KayitVar()) return kodlar;
    for (int satir : ZTRXDBGrid1->SelectedRowsInOrder()) {
        // Grid rows count from 0 and record numbers from 1, so grid row 0 is record 1.
        l.setRecNo(satir + 1);
        const double k = finans::Kod(l, "BLCSKODU");
        if (k > 0 && !kodlar.contains(k)) kodlar << k;
    }
    return kodlar;
}

void TF_CekSenAraF::ZtWinButton1Click() {
    const QList<double> kodlar = seciliKodlar();
    if (kodlar.isEmpty()) {
        finans::Bilgi(T("Bu işlemi uygulamak için en az bir kayıt seçmelisiniz."));
        return;
    }
    // isHidden asks about the combo itself; isVisible would also be false when the page it stands
    // on is not showing.
    if (!ComboISKASA->isHidden() && ComboISKASA->currentText().trimmed().isEmpty()) {
        finans::Bilgi(T("Kasa adını giriniz..."));
        ComboISKASA->setFocus();
        return;
    }
    if (!ComboISBANKA->isHidden() && ComboISBANKA->currentText().trimmed().isEmpty()) {
        finans::Bilgi(T("Banka adını giriniz..."));
        ComboISBANKA->setFocus();
        return;
    }
    // Reads the type from the row where seciliKodlar left the cursor, the last of the selection.
    CekSenTuru = turKodu(Metin(D_CekSen->CekSen_Ara_Ds, "EVRAK_TURU"));
    // Clears CekSenTuru on leaving, also when a run throws, so that the type does not stay behind
    // for a later use of the global.
    struct TurTemizle {
        ~TurTemizle() { CekSenTuru.clear(); }
    } temizle;
    const QString hedef = ComboYNEVRDR->currentText();
    if (hedef == T("Bankada") || hedef == T("Banka İşlemli")) bankaIslemi(kodlar, hedef);
    else if (hedef == T("Ödendi") || hedef == T("Tahsil Edildi")) kasaIslemi(kodlar, hedef);
    else if (hedef == T("Ciro Edildi")) ciroIslemi(kodlar);
}

namespace {

// One run, one transaction: every document is read again, refused when it
// left the state the run starts from, changed through CekSen_Ds; a failure
// anywhere rolls the whole run back and names the document it stopped at.
class TTopluIslem {
public:
    TTopluIslem() : tut_(D_Genel->Lumora_DB) { tut_.Toplu({&D_CekSen->CekSen_Ds}); }
    // Opens the document on CekSen_Ds and, with Duzenle, puts it in edit.
    void Ac(double Kod, bool Duzenle = true) {
        // Requires "Ödenmedi" of own documents and "Portföy" of the others. A customer cheque
        // listed as "Portföy" but endorsed elsewhere since then now reads "Ciro Edildi" and is
        // refused, which ends the whole run.
        TZtAdQuery& c = D_CekSen->CekSen_Ds;
        if (!finans::Ac(c, QStringLiteral("SELECT * FROM CEKSENET WHERE BLCSKODU=:P1"), {Kod})) {
            belge_ = finans::AnahtarMetni(Kod);
            reddet(T(" nolu evrak bulunamadı. Silinmiş olabilir."));
        }
        // Remembered for the messages of reddet and Geri: the document's number, or its key if it
        // has none.
        belge_ = Metin(c, "EVRAK_NO").isEmpty() ? finans::AnahtarMetni(Kod) : Metin(c, "EVRAK_NO");
        const QString tur = Metin(c, "EVRAK_TURU"), durum = Metin(c, "EVRAK_DURUMU");
        const QString bekleyen = tur.startsWith(U("Kendi")) ? U("Ödenmedi") : U("Portföy");
        // another user may have changed it since it was listed
        if (durum != bekleyen) reddet(T(" nolu evrağın durumu \"") + durum + T("\" olmuş; işlem yapılamaz."));
        // The endorsement run passes false, because it posts the account movement before it edits
        // the document.
        if (Duzenle) c.edit();
    }
    void Commit() {
        D_CekSen->CekSen_Ds.close();
        tut_.Commit();
    }
    // The failure of a document: everything back, the message, then the error goes on.
    void Geri() {
        // Meant for a catch block, whose caller rethrows. The open edit is cancelled first, so
        // that no half-written row is pending when the transaction rolls back.
        TZtAdQuery& c = D_CekSen->CekSen_Ds;
        if (c.active() && c.editing()) c.cancel();
        tut_.Rollback();
        c.close();
        // After a refusal the user has already read the reason, so the general message is left
        // out; it is also left out if no document had been reached yet.
        if (!belge_.isEmpty() && !reddedildi_)
            finans::Bilgi(belge_ + T(" nolu evrakta işlem yapılamadı. Hiçbir evrak değiştirilmedi."), "Dikkat",
                          finans::mbUyari);
    }

private:
    // Gives the reason and leaves through db::Abort, which brings control to the catch block of
    // durumYaz or ciroIslemi and from there to Geri.
    [[noreturn]] void reddet(const QString& Neden) {
        reddedildi_ = true;
        finans::Bilgi(belge_ + Neden + QStringLiteral("\r\n") + T("Hiçbir evrak değiştirilmedi."), "Dikkat",
                      finans::mbUyari);
        db::Abort();
    }
    TBelgeAktarimi tut_;
    QString belge_;
    bool reddedildi_ = false;
};

} // namespace

namespace {
// The documents' new state and its desk or bank account, one transaction.
void durumYaz(const QList<double>& Kodlar, const QString& Hedef, const char* Alan, const QString& Deger) {
    // Alan names the column that takes Deger: BANKA_ADI for the bank run, KASA_ADI for the desk
    // run. The commit comes after the loop, so if the third of five documents fails, the two
    // already posted go back as well.
    TTopluIslem run;
    try {
        for (double k : Kodlar) {
            run.Ac(k);
            TZtAdQuery& c = D_CekSen->CekSen_Ds;
            F(c, "EVRAK_DURUMU").setValue(Hedef);
            finans::MetinYaz(F(c, Alan), Deger);
            c.post();
        }
        run.Commit();
    } catch (...) {
        run.Geri();
        throw;
    }
}

// The documents as saved into a printout table (the fields it defines).
void kopyala(TZtMemoryData& Tablo, const QList<double>& Kodlar, const std::function<void(db::DataSet&)>& Ek = {}) {
    if (!Tablo.active()) Tablo.open();
    // Empties the table first, so the printout holds the documents of the last run alone.
    Tablo.emptyDataSet();
    TZtAdQuery q(D_Genel->Lumora_DB);
    for (double k : Kodlar) {
        if (!finans::Ac(q, QStringLiteral("SELECT * FROM CEKSENET WHERE BLCSKODU=:P1"), {k})) continue;
        Tablo.append();
        // Fields are matched by name, so a table may have fewer columns than CEKSENET or extra
        // ones; an extra field keeps its initial value until Ek sets it.
        for (int i = 0; i < Tablo.fieldCount(); ++i)
            if (const db::Field* s = q.findField(Tablo.field(i).name())) Tablo.field(i).setValue(s->value());
        // Runs after the copy and before post, while the new row is still open, so it can
        // overwrite copied values as well as fill extra fields.
        if (Ek) Ek(q);
        Tablo.post();
    }
    q.close();
}
} // namespace

// Asks, checks the bank against the currency of every selected row, then writes all documents in
// one transaction. Returns false when the user declines or a currency does not fit, in both cases
// before anything is written; a failure while writing leaves as an exception.
bool TF_CekSenAraF::bankaIslemi(const QList<double>& Kodlar, const QString& Hedef) {
    if (!finans::Evet(T("Seçilen evraklar bankaya gönderilecektir. Emin misiniz?"), "Soru")) return false;
    const QString banka = ComboISBANKA->currentText().trimmed();
    TZtAdQuery& l = D_CekSen->CekSen_Ara_Ds;
    // every currency first: a mismatch changes nothing
    for (int satir : ZTRXDBGrid1->SelectedRowsInOrder()) {
        l.setRecNo(satir + 1);
        if (!BankaParaBirimiKontrol(banka, Metin(l, "DVZBRM"), Metin(l, "KPBDVZ"))) return false;
    }
    durumYaz(Kodlar, Hedef, "BANKA_ADI", banka);
    // Comes after the commit, because kopyala reads the documents again and the printout should
    // show the new state and bank.
    takasDoldur(Kodlar);
    finans::Bilgi(T("Evrak Durumu değiştirme işlemi tamamlandı.") + QStringLiteral("\r\n") +
                  T("Takasa giden çekleri yazdırmak istiyorsanız başka bir işlem") + QStringLiteral("\r\n") +
                  T("yapmadan \"Takas Yaz\" bölümünü kullanınız."));
    return true;
}

// The clearing printout: the documents as saved, and the totals per currency.
void TF_CekSenAraF::takasDoldur(const QList<double>& Kodlar) {
    // Local documents of 100 and 250 and a foreign one of 40 leave two rows in TakasAlt_T: 350
    // under the local symbol and 40 under the foreign one. KPBDVZ decides both the row and the
    // amount column, so amounts of different currencies are not added together.
    kopyala(Takas_T, Kodlar);
    if (!TakasAlt_T.active()) TakasAlt_T.open();
    TakasAlt_T.emptyDataSet();
    const QString yerel = liste::AyarMetni("PARA_SIMGE");
    for (Takas_T.first(); !Takas_T.eof(); Takas_T.next()) {
        const bool dvz = Metin(Takas_T, "KPBDVZ") != QLatin1String("1");
        hesapSatiri(TakasAlt_T, dvz ? Metin(Takas_T, "DVZBRM") : yerel);
        const double t = F(TakasAlt_T, "TUTAR").asFloat() + F(Takas_T, dvz ? "DVZ_TUTAR" : "KPB_TUTAR").asFloat();
        F(TakasAlt_T, "TUTAR").setValue(t);
        F(TakasAlt_T, "TUTAR_STR").setValue(db::formatFloat(dvz ? DvzDisplayFormat : KpbDisplayFormat, t));
        TakasAlt_T.post();
    }
}

bool TF_CekSenAraF::kasaIslemi(const QList<double>& Kodlar, const QString& Hedef) {
    const QString soru = Hedef == T("Ödendi") ? T("Seçilen evraklar ödenecektir. İşleme devam edilsin mi?")
                                              : T("Seçilen evraklar tahsil edilecektir. İşleme devam edilsin mi?");
    if (!finans::Evet(soru, "Soru")) return false;
    const QString kasa = ComboISKASA->currentText().trimmed();
    // the late-payment dialogs follow the commit
    durumYaz(Kodlar, Hedef, "KASA_ADI", kasa);
    finans::Bilgi(T("Evrak Durumu değiştirme işlemi tamamlandı."));
    // The changed documents have left the starting state that the list filters on, so a new run
    // drops them from the list and they cannot be selected again.
    FiltreleExecute();
    return true;
}

// Shows totals and average days, asks for the receiving account, then writes for each document an
// account movement and the new state in one transaction. Giving up at the question or the account
// search, or a missing account card, returns false with no document changed; a failure in the loop
// is rolled back and thrown on.
bool TF_CekSenAraF::ciroIslemi(const QList<double>& Kodlar) {
    TZtAdQuery& l = D_CekSen->CekSen_Ara_Ds;
    const QString yerel = liste::AyarMetni("PARA_SIMGE");
    const QDate bugun = finans::Bugun();
    // the totals of the question
    if (!CiroShow_T.active()) CiroShow_T.open();
    CiroShow_T.emptyDataSet();
    for (int satir : ZTRXDBGrid1->SelectedRowsInOrder()) {
        l.setRecNo(satir + 1);
        // the question shows every total in the local format
        valorEkle(CiroShow_T, l, yerel, ceksenliste::Valor(F(l, "ODEME_GUNU").asDate(), bugun), false);
    }
    QString soru = T("HESAP\tTOPLAM\t\tORT.VALÖR") + QStringLiteral("\r\n");
    for (CiroShow_T.first(); !CiroShow_T.eof(); CiroShow_T.next()) {
        const QString s = Metin(CiroShow_T, "TOPLAM_STR");
        // The columns of the question are lined up with tabs: a total shorter than six characters
        // does not reach the next stop, so it gets a second tab.
        soru += Metin(CiroShow_T, "HESAP") + QLatin1Char('\t') + s + QLatin1Char('\t') +
                (s.size() < 6 ? QStringLiteral("\t") : QString()) + QString::number(F(CiroShow_T, "VALOR_TOP").asInteger()) +
                QStringLiteral("\r\n");
    }
    soru += QStringLiteral("\r\n") + T("Cirolamak istediğiniz Evrakların toplamları yukarıdaki gibidir.") +
            QStringLiteral("\r\n") + T("Devam etmek istiyor musunuz");
    if (!finans::Evet(soru, "Soru")) return false;
    const liste::Secim secim = liste::secimler().CariAra ? liste::secimler().CariAra({}) : liste::Secim{};
    if (secim.Anahtar == -1) {
        finans::Bilgi(T("Cirolama işlemi kullanıcı tarafından iptal edildi."));
        return false;
    }
    SonCariAnahtari = secim.Anahtar;
    if (!D_Cari) throw db::Error(T("Cari hesap modülü yüklenmemiş; ciro yazılamadı."));
    TD_Cari& cr = *D_Cari;
    if (!finans::Ac(cr.Cari_Ds, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1"), {secim.Anahtar})) {
        finans::Bilgi(T("Seçilen Cari Kartı bulunamıyor. Silinmiş olabilir"));
        return false;
    }
    // list, close action, wait state and the movement flags return on every way out
    const bool oncekiHrk = CekSenHrkAcik, oncekiCek = CekIslemi;
    // Restores the saved values instead of setting false, so a flag that was already on before the
    // run stays on. It also pairs FFormFiltreBitir with the FFormFiltreBasla below.
    struct Geri {
        TF_CekSenAraF* f;
        bool hrk, cek;
        ~Geri() {
            CekSenHrkAcik = hrk;
            CekIslemi = cek;
            f->Splitter1->setEnabled(true);
            f->Kapat->setEnabled(true);
            if (ZtGenel1) ZtGenel1->FFormFiltreBitir(f, f->ActionList1);
        }
    } geri{this, oncekiHrk, oncekiCek};
    CekSenHrkAcik = true;
    Splitter1->setEnabled(false);
    Kapat->setEnabled(false);
    if (ZtGenel1) ZtGenel1->FFormFiltreBasla(this, ActionList1);
    {
        TTopluIslem run;
        TZtAdQuery& h = cr.CariHr_Ds;
        try {
            // the movements are only inserted: no earlier row is read
            finans::Ac(h, QStringLiteral("SELECT * FROM CARIHR WHERE BLCHKODU IS NULL"));
            for (double k : Kodlar) {
                run.Ac(k, false);  // the movement first, then the document
                TZtAdQuery& c = D_CekSen->CekSen_Ds;
                const QString tur = Metin(c, "EVRAK_TURU");
                // Set anew for each document before its movement is inserted, since a selection of
                // customer documents can mix cheques and notes.
                CekIslemi = tur.contains(U("Çek"));
                h.insert();
                F(h, "IS_TURU").setValue(tur.contains(U("Çek")) ? U("Çek") : QStringLiteral("Senet"));
                F(h, "TUTAR_TURU").setValue(QStringLiteral("1"));
                finans::MetinYaz(F(h, "CEK_TIPI"), tur);
                // Links the movement to its document by the key of CEKSENET.
                F(h, "CEK_BAGNO").setValue(k);
                F(h, "VADE").setValue(F(c, "ODEME_GUNU").value());
                F(h, "KPBDVZ").setValue(QStringLiteral("1"));
                F(h, "TUTAR").setValue(F(c, "KPB_TUTAR").value());
                F(h, "CS_CIROLANDI").setValue(QStringLiteral("1"));
                // The movement starts as local and turns foreign only if the setting, the account
                // and the document all allow it. A foreign document of 1000 with KPB_TUTAR 30000
                // gives TUTAR 30000 in either case; DOVIZ 1000 is added only for an account that
                // uses foreign currency.
                if (finans::AyarAcik("DVZKUL") && Metin(cr.Cari_Ds, "DVZKUL") == QLatin1String("1") &&
                    Metin(c, "KPBDVZ") == QLatin1String("0")) {
                    F(h, "KPBDVZ").setValue(QStringLiteral("0"));
                    F(h, "DVZKUL").setValue(QStringLiteral("1"));
                    F(h, "DOVIZ").setValue(F(c, "DVZ_TUTAR").value());
                }
                // Posted before the document is edited, because the lines below copy account code,
                // document number, title and date from the movement, and this loop does not set
                // those fields itself.
                h.post();
                c.edit();
                F(c, "EVRAK_DURUMU").setValue(U("Ciro Edildi"));
                for (auto [hedef, kaynak] : {std::pair{"GD_CRKODU", "CARIKODU"}, std::pair{"GD_EVRAKNO", "EVRAKNO"},
                                             std::pair{"GD_UNVANI", "UNVANI"}})
                    finans::MetinYaz(F(c, hedef), Metin(h, kaynak));
                finans::MetinYaz(F(c, "GD_ADI"), Metin(cr.Cari_Ds, "ADI"));
                finans::MetinYaz(F(c, "GD_SOYADI"), Metin(cr.Cari_Ds, "SOYADI"));
                F(c, "ODEME_TARIHI").setValue(F(h, "TARIHI").value());
                c.post();
            }
            run.Commit();
        } catch (...) {
            // TTopluIslem::Geri cancels only CekSen_Ds, so an unfinished movement has to be
            // cancelled here before the rollback.
            if (h.active() && h.editing()) h.cancel();
            run.Geri();
            throw;
        }
    }
    // Runs after the commit and after the transaction object is gone, so the printout is built
    // from the stored documents. An error here no longer undoes the endorsement.
    ciroDoldur(Kodlar);
    finans::Bilgi(T("Çek/Senet Cirolama işlemi tamamlandı.") + QStringLiteral("\r\n") +
                  T("Bu pencereyi kapatmadan Cirolanan Evrakları yazdırmak için") + QStringLiteral("\r\n") +
                  T("\"Ciro Yazdır\" bölümünü kullanınız."));
    FiltreleExecute();
    return true;
}

// The endorsement printout: the documents as saved, totals and average value date per currency.
void TF_CekSenAraF::ciroDoldur(const QList<double>& Kodlar) {
    const QDate bugun = finans::Bugun();
    // Leaves one amount per printed row: a foreign document loses its local amount, any other gets
    // 0 as foreign amount. This does not disturb the totals below, as valorEkle reads only the
    // amount of the document's own currency.
    kopyala(Ciro_T, Kodlar, [this, bugun](db::DataSet& q) {
        F(Ciro_T, "VALOR").setValue(ceksenliste::Valor(F(q, "ODEME_GUNU").asDate(), bugun));
        if (Metin(q, "KPBDVZ") == QLatin1String("0")) F(Ciro_T, "KPB_TUTAR").clear();
        else F(Ciro_T, "DVZ_TUTAR").setValue(0.0);
    });
    if (!CiroAlt_T.active()) CiroAlt_T.open();
    CiroAlt_T.emptyDataSet();
    const QString yerel = liste::AyarMetni("PARA_SIMGE");
    for (Ciro_T.first(); !Ciro_T.eof(); Ciro_T.next()) {
        // Uses the days already stored in the row, so the printed rows and their average rest on
        // the same date.
        valorEkle(CiroAlt_T, Ciro_T, yerel, F(Ciro_T, "VALOR").asInteger(), true);
    }
}

void TF_CekSenAraF::done(int r) {
    // accept and reject both end in done, so the flag falls as soon as the dialog closes and does
    // not wait for the form to be destroyed.
    CekSenListeAcik = false;
    TListeFormF::done(r);
}
