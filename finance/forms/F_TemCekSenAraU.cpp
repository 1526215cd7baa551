/*
 * Builds one listing form that serves four report modes, picked by the global TeminatListeTipi and
 * read afresh through mod() wherever behaviour differs. A filter run turns the input boxes into
 * SQL, opens the shared query CekSen_Ara_Ds of D_CekSen and then walks its rows to total them per
 * currency. While the cursor moves, OdemeAktar refills the payment table RxOdeme for the current
 * row, and the totals of the fourth mode depend on that. Opening a card or entering a payment ends
 * in a fresh filter run that looks up the same key again, because the query has been reopened in
 * between.
 */
#include "finance/forms/F_TemCekSenAraU.h"

#include "accounts/D_CariU.h"
#include "core/general/ZtGenel.h"
#include "core/util/SayiYuvarla.h"
#include "finance/D_CekSen.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/K_CekSenU.h"
#include "finance/forms/K_TemCekSenU.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"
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
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

using finans::F;
using finans::Metin;
using finans::T;
using finansform::hesapSatiri;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
// The blank first entry of the combos. ListeSql trims it, so choosing it yields an empty text
// there.
const QString kBos = QStringLiteral(" ");

// Title and header image of one mode; the position in kModlar is the mode number.
struct Mod {
    const char* baslik;
    int resim;
};
const Mod kModlar[] = {{"Teminat Çek-Senet Raporu", 174},
                       {"Alınan Teminatlar", 176},
                       {"Verilen Teminatlar", 177},
                       {"Teminat Senedi Arkasından Düşme", 173}};

// Any value outside 0 to 3 counts as mode 0: both -1 and 7 give 0. kModlar and the kind list in
// TemizleEk are indexed with this result without a further check.
int mod() { return TeminatListeTipi >= 0 && TeminatListeTipi <= 3 ? TeminatListeTipi : 0; }

QComboBox* secimKutusu(QWidget* ust, const char* ad, const QStringList& ogeler) {
    auto* c = new QComboBox(ust);
    c->setObjectName(QString::fromLatin1(ad));
    c->addItems(ogeler);
    return c;
}

// Selects by the visible text. A text that is not in the list falls back to entry 0, which is the
// blank one in both combos this is used for.
void secimYaz(QComboBox* c, const QString& metin) {
    const int i = c->findText(metin);
    c->setCurrentIndex(i < 0 ? 0 : i);
}

// Compares the whole text, so the short filter words "Alınan" and "Verilen" get no code. An
// unmatched kind returns an empty string, which KartAcIslem then stores in CekSenTuru.
QString turKodu(const QString& tur) {
    if (tur == U("Verilen Teminat Çeki")) return QStringLiteral("KTC");
    if (tur == U("Alınan Teminat Çeki")) return QStringLiteral("MTC");
    if (tur == U("Verilen Teminat Snd.")) return QStringLiteral("KTS");
    if (tur == U("Alınan Teminat Snd.")) return QStringLiteral("MTS");
    return {};
}

// The length matters for the text fields only; dates and numbers keep the default 0.
void memAlan(TZtMemoryData& t, const char* ad, db::FieldType tip, int boy = 0) {
    t.addField(QString::fromLatin1(ad), tip, boy);
}

} // namespace

// The data sources take the addresses of Alt_T and RxOdeme, which works because the class declares
// both tables ahead of them. The rest runs in a fixed order: table fields, opening of the tables,
// pages, grids, actions with their conditions, and FormHazirla at the end.
TF_TemCekSenAraF::TF_TemCekSenAraF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_TemCekSenAraF"), Aile::SiralamaSekmesi, owner), Odeme_Q(D_Genel->Lumora_DB),
      Alt_S(&Alt_T), RxOdeme_S(&RxOdeme) {
    F_TemCekSenAraF = this;
    ZTFormHeader1->SetTitle(T("Teminat Çek/Senet Raporu"));
    Odeme_Q.name = QStringLiteral("Odeme_Q");
    Alt_T.name = QStringLiteral("Alt_T");
    finansform::tarafToplamAlanlari(Alt_T);
    RxOdeme.name = QStringLiteral("RxOdeme");
    // These names decide what the payment grid receives: OdemeAktar copies a column of Odeme_Q
    // only when RxOdeme has a field of the same name. A new column needs its field here as well as
    // in the query.
    memAlan(RxOdeme, "TARIHI", db::FieldType::Date);
    memAlan(RxOdeme, "IS_TURU", db::FieldType::String, 15);
    memAlan(RxOdeme, "TUTAR_TURU", db::FieldType::String, 1);
    memAlan(RxOdeme, "TUTAR", db::FieldType::Float);
    memAlan(RxOdeme, "DOVIZ", db::FieldType::Float);
    memAlan(RxOdeme, "DVZBRM", db::FieldType::String, 4);
    memAlan(RxOdeme, "ACIKLAMA", db::FieldType::String, 100);
    RxOdeme.addField(QStringLiteral("TUTAR_TURU_C"), db::FieldType::Boolean, 0, db::FieldKind::Calculated)
        .displayFormat = T("Borç;Alacak");
    // Derived for each row from the stored text: "1" gives true, and anything else, such as the
    // "0" of the carry-over row, gives false. The grid shows this field instead of the raw code.
    RxOdeme.onCalcFields = [](db::DataSet& d) {
        F(d, "TUTAR_TURU_C").setValue(Metin(d, "TUTAR_TURU") == QLatin1String("1"));
    };
    // Both tables stay open for the life of the form; toplamlar and OdemeAktar empty them without
    // checking whether they are active.
    Alt_T.open();
    RxOdeme.open();

    KayitBilgisiVar = true;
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
    Satir(f1, "Bl.Çs.Ky.No", EditBLCSKODU1, EditBLCSKODU2);
    // The button pointer is passed in as nullptr and filled by this call. The connect calls
    // further down rely on it.
    EditGL_CR = finansform::cariFiltresi(*this, f1, "Kimden Geldi", "EditGL_CR", IQGrap5, "IQGrap5", "Cari kodu bul");
    EditGD_CR = finansform::cariFiltresi(*this, f1, "Kime Gitti", "EditGD_CR", IQGrap4, "IQGrap4", "Cari kodu bul");
    // "Alınan" and "Verilen" are the common beginnings of the full kinds below them, and ListeSql
    // gives these two a prefix search. The texts are compared with EVRAK_TURU, so rewording an
    // entry changes what is found.
    ComboEVRAK_TR = secimKutusu(f1, "ComboEVRAK_TR",
                                {kBos, U("Alınan"), U("Alınan Teminat Çeki"), U("Alınan Teminat Snd."), U("Verilen"),
                                 U("Verilen Teminat Çeki"), U("Verilen Teminat Snd.")});
    Satir(f1, "Evrak Türü", ComboEVRAK_TR);
    ComboEVRAK_DR = secimKutusu(f1, "ComboEVRAK_DR",
                                {kBos, U("Geri Alındı"), U("İade Edildi"), U("Portföy"), U("Teminatta")});
    Satir(f1, "Evr.Durumu", ComboEVRAK_DR);
    EditEVRAK_NO = MetinEdit(f1, "EditEVRAK_NO");
    Satir(f1, "Çek/Sen. No", EditEVRAK_NO);
    EditKESIDE = MetinEdit(f1, "EditKESIDE");
    Satir(f1, "Keşide Yeri", EditKESIDE);
    EditASIL_ALC = MetinEdit(f1, "EditASIL_ALC");
    Satir(f1, "Asıl Alacaklı", EditASIL_ALC);
    EditBANKA = MetinEdit(f1, "EditBANKA");
    Satir(f1, "Ait Old.Banka", EditBANKA);
    EditSUBE = MetinEdit(f1, "EditSUBE");
    Satir(f1, "Banka Şubesi", EditSUBE);
    EditBNHSNO = MetinEdit(f1, "EditBNHSNO");
    Satir(f1, "Banka Hs.No.", EditBNHSNO);
    PanelDVZ = finansform::adli(new QWidget(f1), "PanelDVZ");
    ComboDOVIZ = ComboYap(PanelDVZ, "ComboDOVIZ");
    (new QHBoxLayout(PanelDVZ))->addWidget(ComboDOVIZ);
    PanelDVZ->layout()->setContentsMargins(0, 0, 0, 0);
    Satir(f1, "Döviz Brm.", PanelDVZ);
    DovizKontrolleri << PanelDVZ;

    // ---- page "Aralıklar"
    QWidget* f2 = Sekme("TabSheet2", "Aralıklar");
    DateEditTARIH1 = TarihEdit(f2, "DateEditTARIH1");
    DateEditTARIH2 = TarihEdit(f2, "DateEditTARIH2");
    AralikKutusu(f2, "GroupTARIH", " Kayıt Tarihi ", DateEditTARIH1, DateEditTARIH2);
    DateEditODEME1 = TarihEdit(f2, "DateEditODEME1");
    DateEditODEME2 = TarihEdit(f2, "DateEditODEME2");
    AralikKutusu(f2, "GroupODEME", " Ödeme Günü ", DateEditODEME1, DateEditODEME2);
    DateODTR1 = TarihEdit(f2, "DateODTR1");
    DateODTR2 = TarihEdit(f2, "DateODTR2");
    AralikKutusu(f2, "GroupODTR", " Ödendiği/Cirolandığı Tarih ", DateODTR1, DateODTR2);
    RxCalcKPB1 = TutarEdit(f2, "RxCalcKPB1", false);
    RxCalcKPB2 = TutarEdit(f2, "RxCalcKPB2", false);
    AralikKutusu(f2, "GroupKPB", " KPB Tutarı ", RxCalcKPB1, RxCalcKPB2);
    RxCalcDVZ1 = TutarEdit(f2, "RxCalcDVZ1", true);
    RxCalcDVZ2 = TutarEdit(f2, "RxCalcDVZ2", true);
    DovizKontrolleri << AralikKutusu(f2, "GroupDVZ", " DVZ Tutarı ", RxCalcDVZ1, RxCalcDVZ2);

    // ---- grids
    ZTRXDBGrid1->SetDataSource(&D_CekSen->CekSen_Ara_S);
    Kolonlar(ZTRXDBGrid1,
             {{"KAYDEDEN", "Kaydeden"},          {"DUZENLEYEN", "Düzenleyen"},     {"ONAY_KODU", "Onay Kodu"},
              {"TARIHI", "Kayıt Tarihi"},        {"EVRAK_TURU", "Evrak Türü"},     {"EVRAK_NO", "Çek No"},
              {"EVRAK_DURUMU", "Evrak Durumu"},  {"ODEME_GUNU", "Ödeme Günü"},     {"ODEME_TARIHI", "Ödendiği Tarih"},
              {"KPB_TUTAR", "KPB Tutarı"},       {"DVZ_TUTAR", "Dvz.Tutarı"},      {"DVZBRM", "Simge"},
              {"GL_CRKODU", "Gl.Cr.Kodu"},       {"GL_EVRAKNO", "Gl.Evrak No"},    {"GL_UNVANI", "Gl.Tic.Unvanı"},
              {"GL_ADI", "Gl.Adı"},              {"GL_SOYADI", "Gl.Soyadı"},       {"GD_CRKODU", "Gd.Cr.Kodu"},
              {"GD_EVRAKNO", "Gd.Evrak No"},     {"GD_UNVANI", "Gd.Tic.Ünvan"},    {"GD_ADI", "Gd.Adı"},
              {"GD_SOYADI", "Gd.Soyadı"},        {"ASIL_ALC", "Asıl Alacaklı"},    {"EVRAK_BANKA", "Ait Old.Banka"},
              {"BANKA_SUBE", "Banka Şubesi"},    {"BANKA_HESNO", "Banka Hes.No"},  {"KESIDE_YERI", "Keşide Yeri"},
              {"BANKA_ADI", "Takas Banka Adı"},  {"BLCSKODU", "Bl.Ç.S.No"}});
    DovizGridleri = {ZTRXDBGrid1};
    // The grid shows the _STR columns because rows in local money and rows in foreign money need
    // different number formats; toplamlar writes them as finished text.
    ZTRXDBGrid2 = finansform::toplamGridi(*this, &Alt_S,
                                          {{"HESAP", "Hesap"},
                                           {"BRCTPL_STR", "Toplam Borç"},
                                           {"ALCTPL_STR", "Toplam Alacak"},
                                           {"BKYTPL_STR", "Toplam Bakiye"},
                                           {"BTRTPL", "B/A/S"}});
    // Sits in the splitter in every mode; GosterIlk shows it in mode 3 only.
    GroupBoxODEME = finansform::adli(new QGroupBox(T(" Ödeme Hareketleri "), Splitter1), "GroupBoxODEME");
    ZTRXDBGrid3 = finansform::adli(new TZTRXDBGrid(GroupBoxODEME), "ZTRXDBGrid3");
    ZTRXDBGrid3->SetReadOnly(true);
    ZTRXDBGrid3->SetDataSource(&RxOdeme_S);
    Kolonlar(ZTRXDBGrid3, {{"TARIHI", "Tarihi"},
                           {"IS_TURU", "İşlem Türü"},
                           {"TUTAR_TURU_C", "Tut.Türü"},
                           {"TUTAR", "KPB Tutar"},
                           {"DOVIZ", "Döviz Tutarı"},
                           {"DVZBRM", "Simge"},
                           {"ACIKLAMA", "Açıklama"}});
    // Tints the carry-over row that OdemeAktar adds. The invalid QColor() returned for other rows
    // carries no colour of its own.
    SatirRenklendir(ZTRXDBGrid3, [](const TZtGridRow& s) {
        return s.AsString("IS_TURU") == QLatin1String("Devir") ? QColor(255, 240, 255) : QColor();
    });
    (new QVBoxLayout(GroupBoxODEME))->addWidget(ZTRXDBGrid3);
    Splitter1->addWidget(GroupBoxODEME);
    DovizGridleri << ZTRXDBGrid3;

    // ---- the payment commands of the fourth mode
    HizliOdeme = eylem("HizliOdeme", "Hızlı Ödeme", QKeySequence(Qt::Key_F9), [this] { OdemeGirisi(true); });
    CariHrGrs = eylem("CariHrGrs", "Cari Hr.Grş.", QKeySequence(Qt::Key_F10), [this] { OdemeGirisi(false); });
    // The two commands go in front of the action that is last at this moment, in the order of the
    // loop. On an empty toolbar value(-1) gives nullptr and insertAction then appends.
    QAction* son = ToolBar1->actions().value(ToolBar1->actions().size() - 1);
    for (QAction* a : {HizliOdeme, CariHrGrs}) ToolBar1->insertAction(son, a);

    KartAc->setText(T("Ç.S.Krt.Aç"));
    connect(IQGrap5, &QPushButton::clicked, this, finansform::sinirda([this] { IQGrap5Click(true); }));
    connect(IQGrap4, &QPushButton::clicked, this, finansform::sinirda([this] { IQGrap5Click(false); }));

    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"),
                  QStringLiteral("KartAc"), QStringLiteral("Yaz"), QStringLiteral("OzelRapor"), QStringLiteral("Kapat"),
                  QStringLiteral("Onay"), QStringLiteral("HizliOdeme"), QStringLiteral("CariHrGrs")});
    // The conditions are keyed by the action pointers, so the actions must exist by now. They call
    // mod() when evaluated, not here, and so follow a later change of TeminatListeTipi.
    EylemKosullari[KartAc] = [] { return anamenu::Kayitli(QStringLiteral("TK_TemCekSenF")); };
    EylemKosullari[HizliOdeme] = [] { return mod() == 3; };
    EylemKosullari[CariHrGrs] = [] { return mod() == 3 && anamenu::Kayitli(QStringLiteral("TK_CariHrkF")); };
    FormHazirla();
}

// The global pointers are cleared only while they still point at this form, so a newer instance
// keeps its registration. That happens before the query closes, so nothing reaches the dying form
// through TemCekSenListesi during the close. D_CekSen is tested because the module may already be
// gone.
TF_TemCekSenAraF::~TF_TemCekSenAraF() {
    if (F_TemCekSenAraF == this) F_TemCekSenAraF = nullptr;
    if (TemCekSenListesi == this) TemCekSenListesi = nullptr;
    GridleriBirak();
    if (D_CekSen) D_CekSen->CekSen_Ara_Ds.close();
    Odeme_Q.close();
}

// Applies the mode to a form that may have been built under another one: title, image, payment
// grid and payment commands. Registering in TemCekSenListesi here makes the form being shown the
// one that receives the payments. Closing the query at the end drops rows left from an earlier
// listing.
void TF_TemCekSenAraF::GosterIlk() {
    TemCekSenListesi = this;
    const Mod& m = kModlar[mod()];
    ZTFormHeader1->SetTitle(T(m.baslik));
    ZTFormHeader1->SetImageIndex(m.resim);
    const bool odeme = mod() == 3;
    GroupBoxODEME->setVisible(odeme);
    HizliOdeme->setVisible(odeme);
    CariHrGrs->setVisible(odeme);
    EylemleriAyarla();
    // Without currency use the combo is left unfilled, which is why TemizleEk tests its count
    // before selecting an entry.
    if (DovizKullan()) ComboDovizAktarBos(*ComboDOVIZ);
    D_CekSen->CekSen_Ara_Ds.close();
}

// Resets the kind and state filters to what the mode lists rather than to blank. Mode 3 presets
// "Alınan Teminat Snd." with "Portföy" and locks both combos; ListeSql still reads them while they
// are disabled, so the restriction holds.
void TF_TemCekSenAraF::TemizleEk() {
    // Indexed by mod(): mode 1 starts with "Alınan", mode 2 with "Verilen". The entries must match
    // texts of ComboEVRAK_TR, otherwise secimYaz falls back to the blank.
    static const char* const turler[] = {" ", "Alınan", "Verilen", "Alınan Teminat Snd."};
    secimYaz(ComboEVRAK_TR, U(turler[mod()]));
    secimYaz(ComboEVRAK_DR, mod() == 3 ? U("Portföy") : kBos);
    ComboEVRAK_TR->setEnabled(mod() != 3);
    ComboEVRAK_DR->setEnabled(mod() != 3);
    if (ComboDOVIZ->count() > 0) ComboDOVIZ->setCurrentIndex(0);
    ComboDOVIZ->setEditText(kBos);
}

// Collects the conditions in K and returns the statement text. The values travel in K, so the
// caller has to bind the same K to the query before opening it. The order line comes last, after
// all conditions.
QStringList TF_TemCekSenAraF::ListeSql(liste::TKosullar& K) {
    K.KodAraligi(QStringLiteral("BLCSKODU"), EditBLCSKODU1->text(), EditBLCSKODU2->text());
    K.Esit(QStringLiteral("GL_CRKODU"), EditGL_CR->text());
    K.Esit(QStringLiteral("GD_CRKODU"), EditGD_CR->text());
    const QString tur = ComboEVRAK_TR->currentText().trimmed();
    // "Alınan" has to find both "Alınan Teminat Çeki" and "Alınan Teminat Snd.", hence the prefix
    // search; a full kind goes through the ordinary combo condition.
    if (tur == U("Alınan") || tur == U("Verilen")) K.BaslarIle(QStringLiteral("EVRAK_TURU"), tur);
    else K.Combo(QStringLiteral("EVRAK_TURU"), tur);
    K.Combo(QStringLiteral("EVRAK_DURUMU"), ComboEVRAK_DR->currentText().trimmed());
    K.BaslarIle(QStringLiteral("EVRAK_NO"), EditEVRAK_NO->text());
    K.BaslarIle(QStringLiteral("KESIDE_YERI"), EditKESIDE->text());
    K.BaslarIle(QStringLiteral("ASIL_ALC"), EditASIL_ALC->text());
    K.BaslarIle(QStringLiteral("EVRAK_BANKA"), EditBANKA->text());
    K.BaslarIle(QStringLiteral("BANKA_SUBE"), EditSUBE->text());
    K.BaslarIle(QStringLiteral("BANKA_HESNO"), EditBNHSNO->text());
    const QString doviz = ComboDOVIZ->currentText().trimmed();
    // A chosen currency also demands KPBDVZ='0', the mark of a foreign guarantee, so guarantees
    // kept in local money drop out whatever their DVZBRM holds.
    if (!doviz.isEmpty() && DovizKullan()) {
        K.Sabit(QStringLiteral(" AND KPBDVZ='0'"));
        K.Combo(QStringLiteral("DVZBRM"), doviz);
    }
    K.TutarAraligi(QStringLiteral("KPB_TUTAR"), RxCalcKPB1->Value(), RxCalcKPB2->Value());
    K.TutarAraligi(QStringLiteral("DVZ_TUTAR"), RxCalcDVZ1->Value(), RxCalcDVZ2->Value());
    K.TarihAraligi(QStringLiteral("ODEME_GUNU"), DateEditODEME1->Date(), DateEditODEME2->Date());
    K.TarihAraligi(QStringLiteral("TARIHI"), DateEditTARIH1->Date(), DateEditTARIH2->Date());
    K.TarihAraligi(QStringLiteral("ODEME_TARIHI"), DateODTR1->Date(), DateODTR2->Date());
    KayitBilgiKosullari(K);
    // Adds a BANKA_DURUMU column that is null on every row to the columns of the table.
    // TEMINAT_MI='1' is fixed, so no filter setting can bring in other cheques and notes.
    QStringList sql{QStringLiteral("SELECT CEKSENET.*, CAST(NULL AS VARCHAR(30)) BANKA_DURUMU FROM CEKSENET"),
                    QStringLiteral("WHERE BLCSKODU > 0 AND TEMINAT_MI='1'")};
    sql << K.Satirlar();
    const QString sira = SiralamaSatiri();
    if (!sira.isEmpty()) sql << sira;
    return sql;
}

void TF_TemCekSenAraF::FiltreUygula() {
    // A combo without a selection returns to its first entry, so the screen shows the filter that
    // is really applied.
    for (QComboBox* c : {ComboEVRAK_TR, ComboEVRAK_DR})
        if (c->currentText().isEmpty()) c->setCurrentIndex(0);
    // k is filled while the SQL is built and bound after setSql; binding has to come between
    // setSql and open.
    liste::TKosullar k;
    const QStringList sql = ListeSql(k);
    TZtAdQuery& q = D_CekSen->CekSen_Ara_Ds;
    q.close();
    q.setSql(sql);
    k.Bagla(q);
    if (!q.transaction().active()) q.transaction().start();
    q.open();
    // Set after each open, and skipped if the result lacks the field.
    if (db::Field* f = q.findField(QStringLiteral("KPB_TUTAR"))) f->displayFormat = KpbDisplayFormat;
    if (db::Field* f = q.findField(QStringLiteral("DVZ_TUTAR"))) f->displayFormat = DvzDisplayFormat;
    toplamlar();
}

// Fills Alt_T with one row per currency: amounts of the guarantees in BRCTPL, payments in ALCTPL.
// With two USD guarantees of 1000 and 500 and one payment of 300, the USD row ends with 1500, 300
// and a balance of 1200. Outside mode 3 no payments are read and ALCTPL gets nothing added.
void TF_TemCekSenAraF::toplamlar() {
    TZtAdQuery& q = D_CekSen->CekSen_Ara_Ds;
    const QString yerel = liste::AyarMetni("PARA_SIMGE");
    Alt_T.emptyDataSet();
    q.disableControls();
    // Turns the bound controls on again on every way out, an exception included; otherwise the
    // grid would stay frozen.
    struct Ac {
        TZtAdQuery& q;
        ~Ac() { q.enableControls(); }
    } ac{q};
    // each listed guarantee under its money; in the fourth mode its payments
    // (which follow the current row) against it
    for (q.first(); !q.eof(); q.next()) {
        const bool kpb = Metin(q, "KPBDVZ") == QLatin1String("1");
        const QString h = kpb ? yerel : Metin(q, "DVZBRM");
        // Leaves Alt_T on the row of this currency, ready for writing, which is why the next lines
        // set and post without calling edit().
        hesapSatiri(Alt_T, h);
        F(Alt_T, "BRCTPL").setValue(F(Alt_T, "BRCTPL").asFloat() + F(q, kpb ? "KPB_TUTAR" : "DVZ_TUTAR").asFloat());
        Alt_T.post();
        if (mod() != 3) continue;
        // RxOdeme already holds the payments of this guarantee, since q.next() moved the current
        // row. Running this loop apart from the walk over q would count one guarantee's payments
        // again and again.
        for (RxOdeme.first(); !RxOdeme.eof(); RxOdeme.next()) {
            // Payments of a local guarantee go to the local row even if the movement names another
            // currency; those of a foreign one go by the movement's own DVZBRM.
            const QString oh = kpb ? yerel : Metin(RxOdeme, "DVZBRM");
            if (!Alt_T.locate(QStringLiteral("HESAP"), oh)) continue;
            // Each payment is rounded before it is added, so the total is the sum of rounded
            // payments. Local guarantees take TUTAR, foreign ones DOVIZ.
            const double v = static_cast<double>(kpb ? SayiYuvarla(F(RxOdeme, "TUTAR").asFloat(), KpbHassasiyeti)
                                                     : SayiYuvarla(F(RxOdeme, "DOVIZ").asFloat(), DvzHassasiyeti));
            Alt_T.edit();
            F(Alt_T, "ALCTPL").setValue(F(Alt_T, "ALCTPL").asFloat() + v);
            Alt_T.post();
        }
    }
    // A second pass, because the balance and its texts can be worked out only once both sums of a
    // currency are complete.
    for (Alt_T.first(); !Alt_T.eof(); Alt_T.next()) {
        const QString bicim = Metin(Alt_T, "HESAP") == yerel ? KpbDisplayFormat : DvzDisplayFormat;
        const double b = F(Alt_T, "BRCTPL").asFloat(), a = F(Alt_T, "ALCTPL").asFloat();
        Alt_T.edit();
        // The balance is stored without a sign; BTRTPL names the side it falls on. Sums of 300 and
        // 500 give 200.
        F(Alt_T, "BKYTPL").setValue(std::fabs(b - a));
        F(Alt_T, "BTRTPL").setValue(
            ZtGenel1 ? ZtGenel1->BorcAlacakHesapla(b, a, KpbHassasiyeti, T("Borç"), T("Alacak")) : QString());
        F(Alt_T, "BRCTPL_STR").setValue(db::formatFloat(bicim, b));
        F(Alt_T, "ALCTPL_STR").setValue(db::formatFloat(bicim, a));
        F(Alt_T, "BKYTPL_STR").setValue(db::formatFloat(bicim, std::fabs(b - a)));
        Alt_T.post();
    }
    Alt_T.first();
    // Back to the first row while the controls are still off; ac turns them on only when the
    // function ends.
    q.first();
}

// Rebuilds the payment list for the current row of the listing: first one line for the
// carried-over sum, then the movements of Odeme_Q. The table is emptied before any test, so an
// empty or closed listing leaves no payments of an earlier row behind.
void TF_TemCekSenAraF::OdemeAktar() {
    RxOdeme.emptyDataSet();
    TZtAdQuery& g = D_CekSen->CekSen_Ara_Ds;
    if (!g.active() || g.isEmpty()) return;
    const QString yerel = liste::AyarMetni("PARA_SIMGE");
    const bool kpb = Metin(g, "KPBDVZ") == QLatin1String("1");
    // payments of earlier working years, from the carry-over
    const double devir = F(g, "DEVIR_ODENEN").asFloat();
    // A sum of 250 in DEVIR_ODENEN becomes one "Devir" row. It goes to TUTAR for a local guarantee
    // and to DOVIZ for a foreign one, the same columns toplamlar adds up. Zero adds no row.
    if (devir > 0) {
        RxOdeme.append();
        F(RxOdeme, "TUTAR_TURU").setValue(QStringLiteral("0"));
        F(RxOdeme, "IS_TURU").setValue(QStringLiteral("Devir"));
        F(RxOdeme, kpb ? "TUTAR" : "DOVIZ").setValue(devir);
        const QString brm = Metin(g, "DVZBRM");
        F(RxOdeme, "DVZBRM").setValue(brm.isEmpty() ? yerel : brm);
        F(RxOdeme, "ACIKLAMA").setValue(T("Önceki yıllardan ödenenler toplamı."));
        RxOdeme.post();
    }
    // With the movement query closed, the list ends with the carry-over line.
    if (!Odeme_Q.active()) return;
    for (Odeme_Q.first(); !Odeme_Q.eof(); Odeme_Q.next()) {
        RxOdeme.append();
        for (int i = 0; i < Odeme_Q.fieldCount(); ++i) {
            const db::Field& k = Odeme_Q.field(i);
            // Columns without a namesake in RxOdeme are dropped, and null values leave the new
            // field unset.
            if (db::Field* h = RxOdeme.findField(k.name()); h && !k.isNull()) h->setValue(k.value());
        }
        if (Metin(RxOdeme, "DVZBRM").isEmpty()) F(RxOdeme, "DVZBRM").setValue(yerel);
        RxOdeme.post();
    }
    RxOdeme.first();
}

void TF_TemCekSenAraF::KayitYok() {
    finans::Bilgi(T("Listelenmiş Kayıt Bulunamadı..."));
}

// The key is read before anything else runs, since yenidenBul reopens the listing. CekSen_Ds and
// CekSenTuru are set before the card opens, so it starts on this record and kind.
void TF_TemCekSenAraF::KartAcIslem() {
    TZtAdQuery& l = D_CekSen->CekSen_Ara_Ds;
    const double kod = finans::Kod(l, "BLCSKODU");
    finans::Ac(D_CekSen->CekSen_Ds, QStringLiteral("SELECT * FROM CEKSENET WHERE BLCSKODU=:P1"), {kod});
    CekSenTuru = turKodu(Metin(l, "EVRAK_TURU"));
    anamenu::FormuAc(QStringLiteral("TK_TemCekSenF"));
    yenidenBul(kod);
}

// Painting of both grids is off during the new listing, so the jump to the first row and back is
// not seen; the local struct restores it even after an exception.
void TF_TemCekSenAraF::yenidenBul(double Kod) {
    ZTRXDBGrid1->setUpdatesEnabled(false);
    ZTRXDBGrid3->setUpdatesEnabled(false);
    struct Ac {
        QWidget *a, *b;
        ~Ac() {
            a->setUpdatesEnabled(true);
            b->setUpdatesEnabled(true);
        }
    } ac{ZTRXDBGrid1, ZTRXDBGrid3};
    FiltreleExecute();
    TZtAdQuery& l = D_CekSen->CekSen_Ara_Ds;
    // The query can be closed if the filter did not run. A guarantee that no longer meets the
    // filter is not found, and the result of locate is not used.
    if (l.active()) l.locate(QStringLiteral("BLCSKODU"), Kod);
}

// Both payment commands take this path: check mode and row, check the account for a foreign
// guarantee, open the entry form, list again. The early returns leave the listing as it was.
void TF_TemCekSenAraF::OdemeGirisi(bool Hizli) {
    if (mod() != 3 || !(Hizli ? HizliOdeme : CariHrGrs)->isVisible()) return;
    TZtAdQuery& g = D_CekSen->CekSen_Ara_Ds;
    if (!KayitVar()) {
        finans::Bilgi(T("Listelenmiş kayıt bulunamadı..."));
        return;
    }
    const double kod = finans::Kod(g, "BLCSKODU");
    // a foreign guarantee is paid only by an account that uses currencies
    if (Metin(g, "KPBDVZ") == QLatin1String("0")) {
        // Cari_Q is used only for this look-up: the flag and the name are taken out before it
        // closes. An account that is not found counts as not using currencies, and the message
        // then has no name.
        TZtAdQuery& c = D_Cari->Cari_Q;
        finans::Ac(c, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1"), {finans::Kod(g, "BLCRKODU")});
        const bool dovizli = !c.isEmpty() && Metin(c, "DVZKUL") == QLatin1String("1");
        const QString ad = c.isEmpty() ? QString() : UnvanAdSoyad(c, true);
        c.close();
        if (!dovizli) {
            finans::Bilgi(ad + QStringLiteral("\r\n") +
                          T("Döviz hesabı kullanmıyor, Cari Hesap Bilgilerini kontrol ediniz !"));
            ZTRXDBGrid1->setFocus();
            return;
        }
    }
    if (Hizli) {
        // The dialog's result is not read, so the listing is refreshed after a cancel too.
        TK_TeminatOdemeF d(this);
        d.exec();
    } else {
        // The account of the guarantee is loaded into Cari_Ds before the movement form opens.
        finans::Ac(D_Cari->Cari_Ds, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1"),
                   {finans::Kod(g, "BLCRKODU")});
        anamenu::FormuAc(QStringLiteral("TK_CariHrkF"));
    }
    yenidenBul(kod);
}

// CariAra is a replaceable function and may be unset. Key -1 means nothing was chosen and keeps
// the filter; otherwise the code goes into the box of the chosen side and the listing runs at
// once.
void TF_TemCekSenAraF::IQGrap5Click(bool Gelen) {
    if (!liste::secimler().CariAra) return;
    const liste::Secim s = liste::secimler().CariAra({});
    if (s.Anahtar == -1) return;
    QLineEdit* e = Gelen ? EditGL_CR : EditGD_CR;
    e->setText(s.Kod);
    PageControl1->setCurrentIndex(0);
    e->setFocus();
    FiltreleExecute();
}

// Finds a data set by the names given in the constructor, so those must stay in step with whoever
// asks. An unknown name gives nullptr.
db::DataSet* TF_TemCekSenAraF::VeriBul(const QString& Bilesen) {
    for (TZtMemoryData* t : {&Alt_T, &RxOdeme})
        if (Bilesen == t->name) return t;
    if (Bilesen == Odeme_Q.name) return &Odeme_Q;
    return nullptr;
}
