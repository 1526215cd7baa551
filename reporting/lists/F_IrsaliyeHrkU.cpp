/*
 * Runs a report over dispatch notes in three grids: the matching notes, the lines of the current
 * one, and totals over the matching lines. FiltreUygula turns the form into a header set and a
 * line set of conditions, and both the list and the totals statement are built from and bound with
 * these same sets. The totals are read first and copied into a memory table, then the list opens,
 * and after that each move in the list reloads the lines. The line conditions of the last run stay
 * in sonHr_, so the lines can be narrowed without reading the form again.
 */
#include "reporting/lists/F_IrsaliyeHrkU.h"

#include "core/general/ZtGenel.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtColor.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
// Gives the untranslated text when ZtGenel1 is null.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(U(s)) : U(s); }
// For fields that must be present; the format helpers below use findField, because there a field
// may be missing.
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
// Olive if the bytes are taken as blue, green, red.
constexpr ztcolor::TColor kOlive = static_cast<ztcolor::TColor>(0x008080);

// Boxes of the list and the lines grid.
TZTRXDBGrid* altGrid(QSplitter* s, const char* ad, const char* baslik, db::DataSource* kaynak) {
    // The box is a child of the splitter and the grid a child of the box, so Qt deletes them with
    // the form. The caller gets a plain pointer and must not delete it.
    auto* kutu = new QGroupBox(T(baslik), s);
    auto* l = new QVBoxLayout(kutu);
    auto* g = new TZTRXDBGrid(kutu);
    g->setObjectName(QLatin1String(ad));
    g->SetReadOnly(true);
    l->addWidget(g);
    g->SetDataSource(kaynak);
    // The box already has the splitter as its parent; this call puts it last, so the order of the
    // altGrid calls is the order of the boxes.
    s->addWidget(kutu);
    return g;
}
} // namespace

// Needs D_Genel already in place, since the three queries take their database from it. Handlers,
// columns and actions are set first and FormHazirla closes the set-up.
TF_IrsaliyeHrkF::TF_IrsaliyeHrkF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_IrsaliyeHrkF"), Aile::SiralamaSekmesi, owner), Irsaliye_Q(D_Genel->Lumora_DB),
      Hr_Q(D_Genel->Lumora_DB), IBQuery1(D_Genel->Lumora_DB), Irsaliye_S(&Irsaliye_Q), Hr_S(&Hr_Q), Alt_S(&Alt_T) {
    ZTFormHeader1->SetTitle(T("Hareketli İrsaliye Raporu"));
    Irsaliye_Q.name = QStringLiteral("Irsaliye_Q");
    Hr_Q.name = QStringLiteral("Hr_Q");
    // A calculated text for the stored code. Both the grid column and the row colour below depend
    // on this field name.
    Irsaliye_Q.addField(QStringLiteral("GELEN_GIDEN2"), db::FieldType::String, 10, db::FieldKind::Calculated);
    Irsaliye_Q.onCalcFields = [](db::DataSet& d) {
        // Anything other than "1" shows as outgoing, and the text is already translated when it is
        // stored.
        F(d, "GELEN_GIDEN2").setValue(F(d, "GELEN_GIDEN").asString() == QLatin1String("1") ? T("Gelen") : T("Giden"));
    };
    ToplamAlanlari(Alt_T);
    ListeSorgusuAta(&Irsaliye_Q);
    ToplamTablosu = &Alt_T;
    AnaTablolar = {QStringLiteral("IRSALIYE"), QStringLiteral("IRSALIYEHR")};
    AlanSql = QStringLiteral("SELECT I.* FROM IRSALIYE I");

    QWidget* f1 = Sekme("TabSheet1", "Filtre1");
    EditBLIRSKODU1 = SayiEdit(f1, "EditBLIRSKODU1");
    EditBLIRSKODU2 = SayiEdit(f1, "EditBLIRSKODU2");
    Satir(f1, "Bil.Irs.Kodu", EditBLIRSKODU1, EditBLIRSKODU2);
    EditCARIKODU = MetinEdit(f1, "EditCARIKODU");
    Satir(f1, "Cari Kodu", EditCARIKODU);
    EditUNVAN = MetinEdit(f1, "EditUNVAN");
    Satir(f1, "Tic.Unvanı", EditUNVAN);
    ComboCRGR = ComboYap(f1, "ComboCRGR");
    Satir(f1, "Cari Grubu", ComboCRGR);
    ComboCRALTGR = ComboYap(f1, "ComboCRALTGR");
    Satir(f1, "Cari Alt Gr.", ComboCRALTGR);
    // Ties the two combos together, so it has to come after both are made.
    AltGrupBagla(ComboCRGR, ComboCRALTGR, false);
    EditIL = MetinEdit(f1, "EditIL");
    Satir(f1, "İli", EditIL);
    EditILCE = MetinEdit(f1, "EditILCE");
    Satir(f1, "İlçesi", EditILCE);
    ComboGRUBU = ComboYap(f1, "ComboGRUBU");
    Satir(f1, "İrs.Grubu", ComboGRUBU);
    EditOZELKODU = MetinEdit(f1, "EditOZELKODU");
    Satir(f1, "Özel Kodu", EditOZELKODU);
    EditIRSNO = MetinEdit(f1, "EditIRSNO");
    Satir(f1, "İrsaliye No", EditIRSNO);
    EditKDV = SayiEdit(f1, "EditKDV", 3);
    Satir(f1, "Kdv Oranı", EditKDV);
    ComboDOVIZ = ComboYap(f1, "ComboDOVIZ");
    LabelDOVIZ = new QLabel(T("Döviz Brm."), f1);
    LabelDOVIZ->setObjectName(QStringLiteral("LabelDOVIZ"));
    // The row is added by hand instead of through Satir because the label itself is needed: it
    // goes into DovizKontrolleri beside its combo. If the tab had another kind of layout, the cast
    // would give null and no row would be added.
    if (auto* l = qobject_cast<QFormLayout*>(f1->layout())) l->addRow(LabelDOVIZ, ComboDOVIZ);
    DovizKontrolleri << LabelDOVIZ << ComboDOVIZ;
    auto* not1 = new QLabel(T(" Not : Ara Tutarlar Net fiyatlardan alınmaktadır. İskontolu kalemler gözönüne alınmaz."), f1);
    not1->setWordWrap(true);
    Satir(f1, "", not1);

    QWidget* f2 = Sekme("TabSheet2", "Filtre2");
    // no "all" item: clearing lists the outgoing notes
    RadioIRSTUR = Radyo(f2, "RadioIRSTUR", " İrsaliye Türü ", {U("Giden"), U("Gelen")}, 0);
    Satir(f2, "", RadioIRSTUR);
    // Here the item for all notes is the last one, index 2, while in RadioFAT below it is the
    // first, index 0. ListeSql tests the bare numbers, so items cannot be reordered without
    // changing it.
    RadioIRSKES = Radyo(f2, "RadioIRSKES", " İrsaliyesi Kesildi ", {U("Kesildi"), U("Kesilmedi"), U("Tümü")}, 2);
    Satir(f2, "", RadioIRSKES);
    CheckIADE = Kutu(f2, "CheckIADE", "İade İrsaliyeleri", false);
    Satir(f2, "", CheckIADE);
    RadioFAT = Radyo(f2, "RadioFAT", " Faturalandı ", {U("Tümü"), U("Faturalananlar"), U("Faturalanmayanlar")}, 0);
    Satir(f2, "", RadioFAT);
    RadioKPBDVZ = Radyo(f2, "RadioKPBDVZ", " Hareketin Türü ",
                        {U("Tüm Hareketler"), U("KPB Hareketleri"), U("Döviz Hareketleri")}, 0);
    Satir(f2, "", RadioKPBDVZ);
    DovizKontrolleri << RadioKPBDVZ;

    QWidget* ar = Sekme("TabSheet3", "Aralıklar");
    DateTARIHI1 = TarihEdit(ar, "DateTARIHI1");
    DateTARIHI2 = TarihEdit(ar, "DateTARIHI2");
    AralikKutusu(ar, "GroupBoxTARIH", " İrsaliye Tarihi ", DateTARIHI1, DateTARIHI2);
    DateSVTRH1 = TarihEdit(ar, "DateSVTRH1");
    DateSVTRH2 = TarihEdit(ar, "DateSVTRH2");
    AralikKutusu(ar, "GroupBoxSVTRH", " Sevk Tarihi ", DateSVTRH1, DateSVTRH2);
    RxCalcKPB1 = TutarEdit(ar, "RxCalcKPB1", false);
    RxCalcKPB2 = TutarEdit(ar, "RxCalcKPB2", false);
    AralikKutusu(ar, "GroupBoxKPB", " KPB İrsaliye Tutarı ", RxCalcKPB1, RxCalcKPB2);
    RxCalcDVZ1 = TutarEdit(ar, "RxCalcDVZ1", true);
    RxCalcDVZ2 = TutarEdit(ar, "RxCalcDVZ2", true);
    // The box is kept in a member so that the whole range, frame and both fields, can be handled
    // as one currency control.
    GroupBoxDVZ = AralikKutusu(ar, "GroupBoxDVZ", " Döviz İrsaliye Tutarı ", RxCalcDVZ1, RxCalcDVZ2);
    DovizKontrolleri << GroupBoxDVZ;

    QWidget* hr = Sekme("TabSTOKHR", "Hareketler");
    Satirlar.Kur(*this, hr, false);
    CheckHRKFLT = Kutu(hr, "CheckHRKFLT", "Hareket kriteri girildiğinde, İrsaliye Hareketlerini de filtrele", false);
    Satir(hr, "", CheckHRKFLT);

    ZTRXDBGrid1->SetDataSource(&Irsaliye_S);
    Kolonlar(ZTRXDBGrid1,
             {{"KAYDEDEN", "Kaydeden"},         {"DUZENLEYEN", "Düzenleyen"},     {"ONAY_KODU", "Onay Kodu"},
              {"GELEN_GIDEN2", "Gelen/Giden"},  {"CARIKODU", "Cari Kodu"},        {"UNVANI", "Ticari Ünvanı"},
              {"ADISOYADI", "Yetkilisi"},       {"IL1", "İli"},                   {"ILCE1", "İlçesi"},
              {"IRSALIYE_NO", "İrsaliye No"},   {"TARIHI", "İrsaliye Tarihi"},    {"TOPLAM", "Toplam"},
              {"TOPLAM_ISKONTO", "Topl.İsk."},  {"TOPLAM_ARA", "Ara Toplam"},     {"TOPLAM_KDV", "Topl.KDV"},
              {"TOPLAM_GENEL", "Genel Toplam"}, {"TOPLAM_DOVIZ", "Döviz Toplam"}, {"SEVK_TARIHI", "Sevk Tarihi"},
              {"ACIKLAMA", "Açıklama"},         {"DVZBRM", "Simge"},              {"GRUBU", "Grubu"},
              {"VERGI_DAIRE", "Vergi Daire"},   {"VERGI_NO", "Vergi No"},         {"OZEL_KODU", "Özel Kodu"}});
    // Marks the titles of the two foreign-money columns of the list.
    for (const char* a : {"TOPLAM_DOVIZ", "DVZBRM"}) ZTRXDBGrid1->FieldStyle(QLatin1String(a)).TitleFontColor = kOlive;
    // Made before the totals grid, which places the lines box ahead of it in the splitter.
    ZTRXDBGrid3 = altGrid(Splitter1, "ZTRXDBGrid3", " İrsaliye Hareketleri", &Hr_S);
    Kolonlar(ZTRXDBGrid3,
             {{"STOKKODU", "Stok Kodu"},         {"CINSI", "Cinsi"},           {"BIRIMI", "Birimi"},
              {"MIKTARI", "Miktarı"},            {"BIRIM2", "Birim 2"},        {"MIKTARI2", "Miktarı2"},
              {"KPB_FIYAT", "KPB Fiyat"},        {"KPB_ARATUTAR", "KPB Ara Tutar"}, {"DVZBRM", "Dvz.Brm."},
              {"DVZ_FIYAT", "Dvz Fiyat"},        {"DVZ_ARATUTAR", "Dvz.Ara Tutar"}, {"EKBILGI_1", "Ek Bilgi 1"},
              {"EKBILGI_2", "Ek Bilgi 2"},       {"EKBILGI_3", "Ek Bilgi 3"},  {"EKBILGI_4", "Ek Bilgi 4"}});
    ZTRXDBGrid2 = altGrid(Splitter1, "ZTRXDBGrid2", " Hareket Toplamları (Hareket kriteri girilmişse o harekete ait toplamlar)",
                          &Alt_S);
    Kolonlar(ZTRXDBGrid2, {{"HESAP", "Hesap"}, {"MIKTAR", "Toplam Miktar"}, {"TOPLAM_STR", "Toplam Tutar"}});
    ZTRXDBGrid2->FieldStyle(QStringLiteral("TOPLAM_STR")).Font.setBold(false);
    // the lines grid keeps its foreign-money columns with currency use off
    DovizGridleri = {ZTRXDBGrid1};
    // The field holds translated text, so it is compared with the same word put through T.
    // Comparing with the bare Turkish word would fail in another language and colour each row as
    // incoming.
    SatirRenklendir(ZTRXDBGrid1, [](const TZtGridRow& s) {
        return s.AsString("GELEN_GIDEN2") == T("Giden") ? liste::RenkSari : liste::RenkYesil;
    });
    // Reloads the lines whenever the current note changes. It captures the form, so it must not
    // outlive it; the destructor clears it.
    Irsaliye_Q.afterScroll = [this](db::DataSet&) { satirlariYukle(); };

    // no recorded-by tab and no approval on this report
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Arama"),
                  QStringLiteral("StokBul"), QStringLiteral("KartAc"), QStringLiteral("Yaz"), QStringLiteral("OzelRapor"),
                  QStringLiteral("Kapat")});
    KartAc->setText(T("İrsaliyeyi Aç"));
    // F8 needs the dispatch-note entry form
    EylemKosullari[KartAc] = [] { return anamenu::Kayitli(QStringLiteral("TK_IrsaliyeF")); };
    FormHazirla();
}

// Detaches the grids, then the scroll handler, and only then closes the queries. With the handler
// still set, closing the list could run satirlariYukle on a form that is being taken down.
TF_IrsaliyeHrkF::~TF_IrsaliyeHrkF() {
    GridleriBirak();
    Irsaliye_Q.afterScroll = nullptr;
    Hr_Q.close();
    Irsaliye_Q.close();
}

void TF_IrsaliyeHrkF::GosterIlk() {
    // The group list is filled only if D_Irsaliye exists; without it the combo stays as it was
    // made, and the report still opens.
    if (D_Irsaliye) ComboIrsaliyeGrupAktar(*ComboGRUBU);
    // With currency use off the combo is not filled, and ListeSql still reads its current text.
    if (DovizKullan()) ComboDovizAktarBos(*ComboDOVIZ);
    EditBLIRSKODU1->setFocus();
}

QStringList TF_IrsaliyeHrkF::ListeSql(liste::TKosullar& Ust, liste::TKosullar& Hr) {
    Ust.KodAraligi(QStringLiteral("I.BLIRKODU"), EditBLIRSKODU1->text(), EditBLIRSKODU2->text());
    Ust.Esit(QStringLiteral("I.CARIKODU"), EditCARIKODU->text());
    Ust.Icerir(QStringLiteral("I.UNVANI"), EditUNVAN->text());
    Ust.Combo(QStringLiteral("I.CRGRUBU"), ComboCRGR->currentText());
    Ust.Combo(QStringLiteral("I.CRALTGRUP"), ComboCRALTGR->currentText());
    Ust.BaslarIle(QStringLiteral("I.IL1"), EditIL->text());
    Ust.BaslarIle(QStringLiteral("I.ILCE1"), EditILCE->text());
    Ust.Combo(QStringLiteral("I.GRUBU"), ComboGRUBU->currentText());
    Ust.BaslarIle(QStringLiteral("I.OZEL_KODU"), EditOZELKODU->text());
    Ust.BaslarIle(QStringLiteral("I.IRSALIYE_NO"), EditIRSNO->text());
    Ust.Sayi(QStringLiteral("I.KDV_ORAN"), EditKDV->text());
    Ust.Combo(QStringLiteral("I.DVZBRM"), ComboDOVIZ->currentText());
    // There is no choice for both directions, so one of these conditions is in each statement.
    Ust.Sabit(RadioIRSTUR->ItemIndex() == 1 ? QStringLiteral(" AND I.GELEN_GIDEN = '1'")
                                            : QStringLiteral(" AND I.GELEN_GIDEN = '0'"));
    // Index 2 meets neither test and so leaves notes of both kinds in the list.
    if (RadioIRSKES->ItemIndex() == 0) Ust.Sabit(QStringLiteral(" AND I.IRSALIYE_KESILDI = '1'"));
    if (RadioIRSKES->ItemIndex() == 1) Ust.Sabit(QStringLiteral(" AND I.IRSALIYE_KESILDI = '0'"));
    // Ticking narrows the list to returns; leaving it unticked does not shut them out.
    if (CheckIADE->isChecked()) Ust.Sabit(QStringLiteral(" AND I.IADE_IRSALIYESI = '1'"));
    // Index 0 adds nothing. The two other choices split the notes without overlap: a null
    // FATURALANDI counts as not invoiced, because COALESCE turns it into an empty text. A plain
    // "<> '1'" on null is unknown in SQL, and such a note would be in neither group.
    if (RadioFAT->ItemIndex() == 1) Ust.Sabit(QStringLiteral(" AND I.FATURALANDI = '1'"));
    // anything but "1", empty included
    if (RadioFAT->ItemIndex() == 2) Ust.Sabit(QStringLiteral(" AND COALESCE(I.FATURALANDI, '') <> '1'"));
    Ust.TarihAraligi(QStringLiteral("I.TARIHI"), DateTARIHI1->Date(), DateTARIHI2->Date());
    Ust.TarihAraligi(QStringLiteral("I.SEVK_TARIHI"), DateSVTRH1->Date(), DateSVTRH2->Date());
    // The ranges test the totals stored on the note, not the sums of the lines that match.
    Ust.TutarAraligi(QStringLiteral("I.TOPLAM_GENEL"), RxCalcKPB1->Value(), RxCalcKPB2->Value());
    Ust.TutarAraligi(QStringLiteral("I.TOPLAM_DOVIZ"), RxCalcDVZ1->Value(), RxCalcDVZ2->Value());
    // Index 0, all movements, adds nothing. The test is on the note as a whole, not on the
    // currency of its lines.
    if (RadioKPBDVZ->ItemIndex() == 1) Ust.Sabit(QStringLiteral(" AND I.DVZ_HSISLE_CR = '0'"));
    if (RadioKPBDVZ->ItemIndex() == 2) Ust.Sabit(QStringLiteral(" AND I.DVZ_HSISLE_CR = '1'"));
    // The alias is passed in because the line criteria are shared code and this statement calls
    // its line table IH.
    Satirlar.Kosullar(Hr, QStringLiteral("IH"));
    // each note once, by EXISTS over its matching lines
    QStringList sql{QStringLiteral("SELECT I.* FROM IRSALIYE I"), QStringLiteral("WHERE I.BLIRKODU > 0")};
    sql << Ust.Satirlar();
    // The bracket stays open until the line conditions are in, since IH is known only inside it.
    // Without line criteria a note still needs one line to appear, which matches the inner join of
    // the totals.
    sql << QStringLiteral(" AND EXISTS (SELECT 1 FROM IRSALIYEHR IH WHERE IH.BLIRKODU = I.BLIRKODU");
    sql << Hr.Satirlar();
    sql << QStringLiteral(" )");
    const QString sira = liste::SiralamaAlias(SiralamaSatiri(), {QStringLiteral("IRSALIYE"), QStringLiteral("IRSALIYEHR")},
                                              {QStringLiteral("I"), QStringLiteral("IH")});
    if (!sira.isEmpty()) sql << sira;
    return sql;
}

// Takes the same two sets as the list but joins the lines, so that each matching line is summed: a
// note with two matching lines counts with both, though the list shows it once. The precision goes
// into SAYIYUVARLA for each line, ahead of SUM. The "+ 0" on the key keeps that bound from being
// used as an index bound.
QStringList TF_IrsaliyeHrkF::ToplamSqlKur(const liste::TKosullar& Ust, const liste::TKosullar& Hr) {
    QStringList sql{QStringLiteral("SELECT I.DVZ_HSISLE_ST, COALESCE(IH.DVZBRM, '') AS DVZBRM, "
                                   "SUM(SAYIYUVARLA(IH.MIKTARI, %1, 0)) AS MIKTAR, "
                                   "SUM(SAYIYUVARLA(IH.KPB_ARATUTAR, %2, 0)) AS KPB, "
                                   "SUM(SAYIYUVARLA(IH.DVZ_ARATUTAR, %3, 0)) AS DVZ "
                                   "FROM IRSALIYE I JOIN IRSALIYEHR IH ON IH.BLIRKODU = I.BLIRKODU")
                        .arg(MiktarHassasiyeti)
                        .arg(KpbHassasiyeti)
                        .arg(DvzHassasiyeti),
                    QStringLiteral("WHERE I.BLIRKODU + 0 > 0")};
    // The groups are the DVZ_HSISLE_ST flag and the currency of the line, so one note with lines
    // in two currencies feeds two rows.
    sql << Ust.Satirlar() << Hr.Satirlar() << QStringLiteral("GROUP BY I.DVZ_HSISLE_ST, IH.DVZBRM");
    return sql;
}

// The sets are filled inside the setSql call, so binding has to come after it. Each set is bound
// twice, to the list and to the totals query; leaving one out would leave parameters in that
// statement without a value.
void TF_IrsaliyeHrkF::FiltreUygula() {
    liste::TKosullar ust, hr(QStringLiteral("H"));
    Irsaliye_Q.setSql(ListeSql(ust, hr));
    ust.Bagla(Irsaliye_Q);
    hr.Bagla(Irsaliye_Q);
    // Copied before the list opens, because satirlariYukle takes its line conditions from here and
    // not from the form.
    sonHr_ = hr;
    IBQuery1.close();
    IBQuery1.setSql(ToplamSqlKur(ust, hr));
    ust.Bagla(IBQuery1);
    hr.Bagla(IBQuery1);
    if (!IBQuery1.transaction().active()) IBQuery1.transaction().start();
    IBQuery1.open();
    // Alt_T keeps the totals for the grid, which lets the query close straight away.
    HareketToplamlari(IBQuery1, Alt_T);
    IBQuery1.close();
    // A transaction that is already running is used as it is; a new one is started only if there
    // is none.
    if (!Irsaliye_Q.transaction().active()) Irsaliye_Q.transaction().start();
    Irsaliye_Q.open();
}

// Runs after the list has opened, when its fields can be found and given their formats.
void TF_IrsaliyeHrkF::FiltreSonrasi() {
    ToplamMetinleri(Alt_T);
    const auto bicim = [this](const char* a, const QString& b) {
        if (db::Field* f = Irsaliye_Q.findField(QLatin1String(a))) f->displayFormat = b;
    };
    for (const char* a : {"TOPLAM", "TOPLAM_ISKONTO", "TOPLAM_ARA", "TOPLAM_KDV", "TOPLAM_GENEL"}) bicim(a, KpbDisplayFormat);
    bicim("TOPLAM_DOVIZ", DvzDisplayFormat);
    // Loads the lines for the first row of the new list. It also covers an empty result, for which
    // the old lines have to go.
    satirlariYukle();
}

// The lines are closed first, so each early return leaves an empty grid instead of the lines of
// another note. A note key of zero or less counts as no note.
void TF_IrsaliyeHrkF::satirlariYukle() {
    Hr_Q.close();
    if (!Irsaliye_Q.active() || Irsaliye_Q.isEmpty() || F(Irsaliye_Q, "BLIRKODU").asFloat() <= 0) return;
    QStringList sql{QStringLiteral("SELECT IH.* FROM IRSALIYEHR IH"), QStringLiteral("WHERE IH.BLIRKODU = :BLIRKODU")};
    // Narrowing depends on the box at the time of loading, so a change of the box shows at the
    // next load. The conditions themselves date from the last filter run.
    if (CheckHRKFLT->isChecked()) sql << sonHr_.Satirlar();
    sql << QStringLiteral("ORDER BY IH.BLIHKODU");
    Hr_Q.setSql(sql);
    // The parameter exists only once the statement has been set, so the value comes after setSql
    // and before open.
    Hr_Q.paramByName(QStringLiteral("BLIRKODU")).setValue(F(Irsaliye_Q, "BLIRKODU").asFloat());
    // Bound only when the conditions were added above; the two tests must stay the same.
    if (CheckHRKFLT->isChecked()) sonHr_.Bagla(Hr_Q);
    Hr_Q.open();
    const auto bicim = [this](const char* a, const QString& b) {
        if (db::Field* f = Hr_Q.findField(QLatin1String(a))) f->displayFormat = b;
    };
    for (const char* a : {"MIKTARI", "MIKTARI2"}) bicim(a, MiktarDisplayFormat);
    bicim("KPB_FIYAT", FiyatDisplayFormat);
    bicim("KPB_ARATUTAR", KpbDisplayFormat);
    for (const char* a : {"DVZ_FIYAT", "DVZ_ARATUTAR"}) bicim(a, DvzDisplayFormat);
}

// Passes the note key and its direction to the entry form through globals, so both must be set
// before IrsaliyeGiris. Does nothing without the main window.
void TF_IrsaliyeHrkF::KartAcIslem() {
    if (!AnaF) return;
    // Kept in a local, as the list is filtered again before the key is needed for the search.
    const double kod = F(Irsaliye_Q, "BLIRKODU").asFloat();
    AcilacakIrsaliyeKodu = kod;
    IrsGelenGiden = F(Irsaliye_Q, "GELEN_GIDEN").asString() == QLatin1String("1");
    AnaF->IrsaliyeGiris();
    // filtered again without asking, on the same note
    FiltreleExecute();
    // Brings the list back to the note that was opened. If its new content no longer meets the
    // criteria, locate finds nothing and the result is not acted on.
    if (Irsaliye_Q.active()) Irsaliye_Q.locate(QStringLiteral("BLIRKODU"), kod);
}
