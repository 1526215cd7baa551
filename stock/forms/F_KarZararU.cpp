/*
 * Reports profit or loss per stock card between two dates, with local and currency figures side by
 * side in one row from STKZMIKTUT. ListeSql builds the statement, and FiltreUygula binds the dates
 * and the customer code, opens it and sets the formats. ToplamAl then walks the opened rows and
 * adds them into Toplam_T, one row per money, without a second query. The list grid and that walk
 * share the cursor of Stok_Q, so it is moved back to the top afterwards. KartAcIslem works from
 * the row the cursor stands on.
 */
#include "stock/forms/F_KarZararU.h"

#include "accounts/D_CariU.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "platform/db/Params.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "stock/D_StokU.h"
#include "stock/forms/K_StokU.h"
#include "stock/forms/StokCombo.h"
#include "stock/forms/StokEnvanterCercevesi.h"
#include "stock/forms/StokRaporFiltre.h"
#include "stock/forms/StokFormOrtak.h"
#include "ui/controls/ZtColor.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
// The first four match price choices 0 to 3. The fifth belongs to choice 9, so the choice is not
// always the index.
const char* const kFiyatlar[5] = {"FIYAT_ALIS", "FIYAT_ALIS2", "FIYAT_ALIS3", "FIYAT_ALIS4", "FIYAT_SATIS1"};
// Row amounts and the totals columns they add to, local and currency.
const char* const kToplam[4][3] = {{"TUTAR_DEVIR", "TUTAR_DEVIRD", "TUTAR_DEVIR"},
                                   {"TUTAR_GIREN", "TUTAR_GIREND", "TUTAR_GIRIS"},
                                   {"TUTAR_CIKAN", "TUTAR_CIKAND", "TUTAR_CIKIS"},
                                   {"TUTAR_KALAN", "TUTAR_KALAND", "TUTAR_KALN"}};
// A card counts as handled when something came in or went out in either money's figures. A
// carry-over alone is not enough.
const char* const kKosul = " AND (KZ.KMKGIREN>0 OR KZ.KMKCIKAN>0 OR KZ.DMKGIREN>0 OR KZ.DMKCIKAN>0)";
} // namespace

// D_Genel has to exist before this form is made, since its database is read in the initializer
// list. Stok_S and Toplam_S hold pointers to the two data sets, so the grids stay attached when
// these are closed and reopened.
TF_KarZarar::TF_KarZarar(QWidget* owner)
    : TListeFormF(QStringLiteral("F_KarZarar"), Aile::Sabit, owner), Stok_Q(D_Genel->Lumora_DB), Stok_S(&Stok_Q),
      Toplam_S(&Toplam_T) {
    ZTFormHeader1->SetTitle(T("Stok Hareketi Kar-Zarar Raporu"));
    Stok_Q.name = QStringLiteral("Stok_Q");
    Toplam_T.name = QStringLiteral("Toplam_T");
    // HESAP is the key by which ToplamAl finds the row of a money.
    Toplam_T.addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
    for (const char* a : {"TUTAR_DEVIR", "TUTAR_GIRIS", "TUTAR_CIKIS", "TUTAR_KALN", "KAR_ZARAR"})
        Toplam_T.addField(QLatin1String(a), db::FieldType::Float);
    Toplam_T.addField(QStringLiteral("KAR_ZARAR_TURU"), db::FieldType::String, 10);
    // Text copies of the five amounts. Local and currency rows share each column but use different
    // formats, which a single display format on the field could not give.
    for (const char* a : {"TUTAR_DEVIR_STR", "TUTAR_GIRIS_STR", "TUTAR_CIKIS_STR", "TUTAR_KALAN_STR", "KAR_ZARAR_STR"})
        Toplam_T.addField(QLatin1String(a), db::FieldType::String, 25);
    ListeSorgusuAta(&Stok_Q);
    ToplamTablosu = &Toplam_T;

    QWidget* f1 = Sekme("TabSheet1", "Filtreleme");
    EditSTOKKODU = MetinEdit(f1, "EditSTOKKODU");
    Satir(f1, "Stok Kodu", EditSTOKKODU);
    EditOZELKODU = MetinEdit(f1, "EditOZELKODU");
    Satir(f1, "Özel Kodu", EditOZELKODU);
    ComboGRUP = ComboYap(f1, "ComboGRUP");
    Satir(f1, "St. Grubu", ComboGRUP);
    ComboALTGRUP = ComboYap(f1, "ComboALTGRUP");
    Satir(f1, "Alt Grubu", ComboALTGRUP);
    // ComboALTGRUP is tied to ComboGRUP, so both must have been created by this point.
    AltGrupBagla(ComboGRUP, ComboALTGRUP, true);
    ComboDOVIZ = ComboYap(f1, "ComboDOVIZ");
    Satir(f1, "Vars.Döviz", ComboDOVIZ);
    ComboDEPO = ComboYap(f1, "ComboDEPO");
    Satir(f1, "Vars.Depo", ComboDEPO);
    CheckKPBDVZ = AyirmaKutusu(f1, GroupDVZ);
    DovizKontrolleri << ComboDOVIZ << GroupDVZ;
    EditCARIKODU = MetinEdit(f1, "EditCARIKODU");
    EditCARIKODU->setMaxLength(30);
    Satir(f1, "Cari Kodu", EditCARIKODU);
    auto* not1 = new QLabel(T("Cari Kodu seçildiği zaman miktarlar ve tutarlar tutmaz. Sadece o kişiden yapılan "
                              "kar-zararı gösterir."),
                            f1);
    not1->setWordWrap(true);
    Satir(f1, "", not1);
    RadioISLEM = Radyo(f1, "RadioISLEM", " İşlem Görenler", {T("İşlem görenler"), T("İşlem görmeyenler"), T("Tümü")}, 2);
    Radyolar.removeLast();  // the choice stays through clearing
    Satir(f1, "", RadioISLEM);
    QWidget* ar = Sekme("TabSheet2", "Aralıklar");
    DateTARIH1 = TarihEdit(ar, "DateTARIH1");
    DateTARIH2 = TarihEdit(ar, "DateTARIH2");
    AralikKutusu(ar, "GroupBoxTARIH", " St.Hr.İşlem Tarihi ", DateTARIH1, DateTARIH2);
    // The position matters: ListeSql passes it plus one to the procedure and treats 0 to 3 and 9
    // as prices taken from the card. New choices cannot be put in between without changing that
    // mapping.
    RadioGroupHESAP = Radyo(ar, "RadioGroupHESAP", " Envanter Ürün Fiyatı ",
                            {QStringLiteral("Stok Alış Fiyatı - 1 "), QStringLiteral("Stok Alış Fiyatı - 2 "),
                             QStringLiteral("Stok Alış Fiyatı - 3 "), QStringLiteral("Stok Alış Fiyatı - 4 "),
                             T("En son alış fiyatı"), T("Yıllık ortalama alış fiyatı"), T("Yıllık ortlm ağır.alış fiyat"),
                             T("Yıllık en ucuz alış fiyatı"), T("Yıllık en pahalı alış fiyatı"),
                             T("Stok Satış Fiyatı - 1")},
                            0);
    Satir(ar, "", RadioGroupHESAP);

    ZTRXDBGrid1->SetDataSource(&Stok_S);
    Kolonlar(ZTRXDBGrid1,
             {{"STOKKODU", "Stok Kodu"},       {"CINSI", "Stok Adı"},            {"DEPOADI", "Depo Adı"},
              {"KAR_ZARAR", "Kar/Zarar"},      {"KAR_ZARAR_TURU", "K/Z/S"},      {"MIKTAR_DEVIR", "Devir Miktarı"},
              {"MIKTAR_GIREN", "Giren Miktar"}, {"MIKTAR_CIKAN", "Çıkan Miktar"}, {"MIKTAR_KALAN", "Kalan Miktar"},
              {"TUTAR_DEVIR", "Devir Tutarı"},  {"TUTAR_GIREN", "Giriş Tutarı"}, {"TUTAR_CIKAN", "Çıkış Tutarı"},
              {"TUTAR_KALAN", "Kalan Tutar"},   {"DVZBRM", "Simge"},             {"KAR_ZARARDVZ", "Kar/Zarar"},
              {"KAR_ZARARTURUD", "K/Z/S"},     {"MIKTAR_DEVIRD", "Devir Miktarı"}, {"MIKTAR_GIREND", "Giren Miktar"},
              {"MIKTAR_CIKAND", "Çıkan Miktar"}, {"MIKTAR_KALAND", "Kalan Miktar"}, {"TUTAR_DEVIRD", "Devir Tutarı"},
              {"TUTAR_GIREND", "Giriş Tutarı"}, {"TUTAR_CIKAND", "Çıkış Tutarı"}, {"TUTAR_KALAND", "Kalan Tutar"}});
    // These are the columns with the currency figures, set apart by the title colour because
    // several captions are the same as those of the local columns.
    for (const char* a : {"DVZBRM", "KAR_ZARARDVZ", "KAR_ZARARTURUD", "MIKTAR_DEVIRD", "MIKTAR_GIREND", "MIKTAR_CIKAND",
                          "MIKTAR_KALAND", "TUTAR_DEVIRD", "TUTAR_GIREND", "TUTAR_CIKAND", "TUTAR_KALAND"})
        ZTRXDBGrid1->FieldStyle(QLatin1String(a)).TitleFontColor = static_cast<ztcolor::TColor>(0x008080);
    DovizGridleri << ZTRXDBGrid1;
    // the verdict cells: white on green, red or blue
    ZTRXDBGrid1->OnGetCellParams = [](TZTRXDBGrid& g, db::Field* f, TZtCellParams& p, bool secili) {
        // Selected cells keep the grid's own highlight, and an empty list has no verdict to read.
        if (secili || !f || !g.DataSet() || g.DataSet()->isEmpty()) return;
        if (f->name() != QLatin1String("KAR_ZARAR_TURU") && f->name() != QLatin1String("KAR_ZARARTURUD")) return;
        const QString t = f->asString();
        p.FontColor = ztcolor::clWhite;
        // A TColor keeps red in its lowest byte, so 255 is red and 16711680 is blue. Blue is the
        // fallback for any text other than the two verdicts, an empty one included.
        p.Background = t == QLatin1String("Kar") ? static_cast<ztcolor::TColor>(32768)
                       : t == QLatin1String("Zarar") ? static_cast<ztcolor::TColor>(255)
                                                      : static_cast<ztcolor::TColor>(16711680);
    };
    // Splitter1 is the parent and so deletes this grid.
    ZTRXDBGrid2 = new TZTRXDBGrid(Splitter1);
    ZTRXDBGrid2->setObjectName(QStringLiteral("ZTRXDBGrid2"));
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&Toplam_S);
    Kolonlar(ZTRXDBGrid2, {{"HESAP", "Hesap"}, {"TUTAR_DEVIR_STR", "Devir Alt Toplamı"}, {"TUTAR_GIRIS_STR", "Giriş Alt Toplam"},
                           {"TUTAR_CIKIS_STR", "Çıkış Alt Toplam"}, {"TUTAR_KALAN_STR", "Stok Alt Toplam"},
                           {"KAR_ZARAR_STR", "Kar Zarar"}, {"KAR_ZARAR_TURU", "K/Z/S"}});
    // Colours the whole totals row by its verdict, using the sign colours for plus, minus and
    // zero.
    SatirRenklendir(ZTRXDBGrid2, [](const TZtGridRow& s) {
        const QString t = s.AsString("KAR_ZARAR_TURU");
        return t == QLatin1String("Kar") ? liste::IsaretRengi(1) : t == QLatin1String("Zarar") ? liste::IsaretRengi(-1)
                                                                                                  : liste::IsaretRengi(0);
    });
    Splitter1->addWidget(ZTRXDBGrid2);
    KartAc->setText(T("St.Kart.Aç"));
    KartAc->setToolTip(T("Stok kartını aç"));
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Arama"),
                  QStringLiteral("StokBul"), QStringLiteral("KartAc"), QStringLiteral("Yaz"), QStringLiteral("OzelRapor"),
                  QStringLiteral("Kapat")});
    FormHazirla();
}

// Members are destroyed before the base class deletes the child widgets, so the grids would
// outlive Stok_S and Toplam_S. They are released first, and only then is the query closed.
TF_KarZarar::~TF_KarZarar() {
    GridleriBirak();
    Stok_Q.close();
}

void TF_KarZarar::GosterIlk() {
    StokGrupComboYukle(*ComboGRUP);
    // Without currency use the split is forced off, so ListeSql passes 0 for it.
    if (DovizKullan()) ComboDovizAktarBos(*ComboDOVIZ);
    else CheckKPBDVZ->setChecked(false);
    // When depots are not in use, the combo is left unfilled and hidden and the grid column goes
    // with it. An empty combo adds no condition in ListeSql.
    if (liste::AyarMetni("DEPOKUL") == QLatin1String("1")) DepoComboYukle(*ComboDEPO);
    else {
        ComboDEPO->setVisible(false);
        TZtGenelCmp::GriddeAlanSaklaA(ZTRXDBGrid1, {QStringLiteral("DEPOADI")}, false);
    }
    // This data set belongs to D_Stok and is shared, so rows left open by another user of it are
    // dropped here, and again in done.
    D_Stok->Stok_Ara2_Ds.close();
}

// Accepting and rejecting a dialog both end in done, so the shared search data set is closed on
// either way out.
void TF_KarZarar::done(int r) {
    D_Stok->Stok_Ara2_Ds.close();
    TListeFormF::done(r);
}

// Clearing puts the box back to the stored setting, not simply to off, and never on when
// currencies are not in use.
void TF_KarZarar::TemizleEk() {
    CheckKPBDVZ->setChecked(DovizKullan() && liste::AyarMetni("STTOPKD") == QLatin1String("1"));
}

// The dates and the customer code remain as the parameters KZT1, KZT2 and KZCARI, which
// FiltreUygula has to set. Everything else is either written into the text or kept in K.
QStringList TF_KarZarar::ListeSql(liste::TKosullar& K) {
    const int drm = qMax(0, RadioGroupHESAP->ItemIndex());
    // Choice 2 takes FIYAT_ALIS3 and choice 9 takes FIYAT_SATIS1, the fifth entry. Choice 5 has no
    // card column, so kolon is null and both prices become 0.
    const bool kartFiyati = drm <= 3 || drm == 9;
    const char* kolon = kartFiyati ? kFiyatlar[drm == 9 ? 4 : drm] : nullptr;
    const QString fiyat = kolon ? QStringLiteral("S.") + QLatin1String(kolon) : QStringLiteral("0");
    // A card without a STOKDVZ row for its currency would give NULL here, and COALESCE turns that
    // into 0.
    const QString dvzFiyat =
        kolon && DovizKullan() ? QStringLiteral("COALESCE(SD.") + QLatin1String(kolon) + QStringLiteral(", 0)") : QStringLiteral("0");
    // In KZ the columns starting with K are local and those starting with D are currency figures.
    // The currency aliases end in D or DVZ, and kToplam, the grid and the format lists all rely on
    // these names.
    QStringList sql{
        QStringLiteral("SELECT S.STOKKODU, S.CINSI, S.DEPOADI, S.DVZBRM, KZ.KTUTKZ AS KAR_ZARAR, KZ.KBTR AS KAR_ZARAR_TURU, "
                       "KZ.DTUTKZ AS KAR_ZARARDVZ, KZ.DBTR AS KAR_ZARARTURUD, KZ.KMKDEVIR AS MIKTAR_DEVIR, KZ.DMKDEVIR AS "
                       "MIKTAR_DEVIRD, KZ.KMKGIREN AS MIKTAR_GIREN, KZ.DMKGIREN AS MIKTAR_GIREND, KZ.KMKCIKAN AS "
                       "MIKTAR_CIKAN, KZ.DMKCIKAN AS MIKTAR_CIKAND, KZ.KMKKALAN AS MIKTAR_KALAN, KZ.DMKKALAN AS "
                       "MIKTAR_KALAND, KZ.KTUTDEVIR AS TUTAR_DEVIR, KZ.DTUTDEVIR AS TUTAR_DEVIRD, KZ.KTUTGIREN AS "
                       "TUTAR_GIREN, KZ.DTUTGIREN AS TUTAR_GIREND, KZ.KTUTCIKAN AS TUTAR_CIKAN, KZ.DTUTCIKAN AS "
                       "TUTAR_CIKAND, KZ.KTUTKALAN AS TUTAR_KALAN, KZ.DTUTKALAN AS TUTAR_KALAND FROM STOK S")};
    // Joined for every card price, which covers each case where dvzFiyat names SD. It has to stand
    // before the STKZMIKTUT join, whose arguments use it.
    if (kolon) sql << QStringLiteral("LEFT JOIN STOKDVZ SD ON SD.BLSTKODU = S.BLSTKODU AND SD.SIMGE = S.DVZBRM");
    // The procedure counts price kinds from 1, so the first choice is sent as 1 and the tenth as
    // 10. The split flag is quoted because it is passed as text. The two price expressions fill
    // the last two places in one call.
    sql << QStringLiteral("LEFT JOIN STKZMIKTUT(S.BLSTKODU, %1, :KZT1, :KZT2, '%2', :KZCARI, %3, %4, %5, S.DVZBRM, %6, %7) "
                          "KZ ON KZ.BLSTKODU = S.BLSTKODU")
               .arg(drm + 1)
               .arg(CheckKPBDVZ->isChecked() ? 1 : 0)
               .arg(MiktarHassasiyeti)
               .arg(KpbHassasiyeti)
               .arg(DvzHassasiyeti)
               .arg(fiyat, dvzFiyat)
        << QStringLiteral("WHERE S.BLSTKODU >0");
    K.Esit(QStringLiteral("S.STOKKODU"), EditSTOKKODU->text());
    K.BaslarIle(QStringLiteral("S.OZEL_KODU"), EditOZELKODU->text());
    K.Combo(QStringLiteral("S.GRUP_ADI"), ComboGRUP->currentText());
    K.Combo(QStringLiteral("S.ALTGRUP"), ComboALTGRUP->currentText());
    K.Combo(QStringLiteral("S.DVZBRM"), ComboDOVIZ->currentText());
    // The depot is matched by its beginning, and a text of blanks only is treated as no choice.
    if (!ComboDEPO->currentText().trimmed().isEmpty()) K.BaslarIle(QStringLiteral("S.DEPOADI"), ComboDEPO->currentText());
    // With a customer code, cards without any movement in the result are dropped. Choice 0 below
    // then merely repeats the condition, while choice 1 contradicts it and the list comes out
    // empty.
    if (!EditCARIKODU->text().isEmpty()) K.Sabit(QLatin1String(kKosul));
    // The third choice adds nothing. Cards for which KZ gave no row have NULL quantities and fail
    // both of the other tests, so they appear only there.
    if (RadioISLEM->ItemIndex() == 0) K.Sabit(QLatin1String(kKosul));
    else if (RadioISLEM->ItemIndex() == 1)
        K.Sabit(QStringLiteral(" AND KZ.KMKGIREN=0 AND KZ.KMKCIKAN=0 AND KZ.DMKGIREN=0 AND KZ.DMKCIKAN=0"));
    // The order is fixed by card number; this list does not use a sort line.
    sql << K.Satirlar() << QStringLiteral("ORDER BY S.BLSTKODU");
    return sql;
}

// The order of steps matters: the text first, then the values, then open, and the totals last
// because they read the opened rows.
void TF_KarZarar::FiltreUygula() {
    if (isVisible()) ZTRXDBGrid1->setFocus();
    liste::TKosullar kosul;
    // ListeSql fills kosul while it builds the text, so the values can be bound only after this
    // call.
    Stok_Q.setSql(ListeSql(kosul));
    kosul.Bagla(Stok_Q);
    Stok_Q.paramByName(QStringLiteral("KZT1")).setValue(TStokEnvanterF::TarihMetni(DateTARIH1->Date()));
    Stok_Q.paramByName(QStringLiteral("KZT2")).setValue(TStokEnvanterF::TarihMetni(DateTARIH2->Date()));
    // Set even when the field is empty, because the procedure call names the parameter in every
    // case.
    Stok_Q.paramByName(QStringLiteral("KZCARI")).setValue(TZtGenelCmp::ZtUpperCase(EditCARIKODU->text()));
    if (!Stok_Q.transaction().active()) Stok_Q.transaction().start();
    Stok_Q.open();
    // Quantities share one format in both halves of the row. Amounts are split below: local ones
    // take the local format, the D columns the currency one.
    for (const char* a : {"MIKTAR_DEVIR", "MIKTAR_GIREN", "MIKTAR_CIKAN", "MIKTAR_KALAN", "MIKTAR_DEVIRD", "MIKTAR_GIREND",
                          "MIKTAR_CIKAND", "MIKTAR_KALAND"})
        F(Stok_Q, a).displayFormat = MiktarDisplayFormat;
    for (const char* a : {"TUTAR_DEVIR", "TUTAR_GIREN", "TUTAR_CIKAN", "TUTAR_KALAN", "KAR_ZARAR"})
        F(Stok_Q, a).displayFormat = KpbDisplayFormat;
    for (const char* a : {"TUTAR_DEVIRD", "TUTAR_GIREND", "TUTAR_CIKAND", "TUTAR_KALAND", "KAR_ZARARDVZ"})
        F(Stok_Q, a).displayFormat = DvzDisplayFormat;
    ToplamAl();
}

// Adds up the listed rows in memory in two passes: first the sums per money, then the result,
// verdict and texts of each money.
void TF_KarZarar::ToplamAl() {
    const QString yerel = liste::AyarMetni("PARA_SIMGE");
    // Finds the totals row of a money by exact comparison, or appends it, and adds the current
    // list row to it. Sutun selects the source column in kToplam, 0 for local and 1 for currency;
    // the third column is the target in both cases.
    const auto ekle = [this](const QString& Hesap, int Sutun) {
        bool var = false;
        for (Toplam_T.first(); !Toplam_T.eof(); Toplam_T.next())
            if (F(Toplam_T, "HESAP").asString() == Hesap) {
                var = true;
                break;
            }
        if (var) Toplam_T.edit();
        else {
            Toplam_T.append();
            F(Toplam_T, "HESAP").setValue(Hesap);
            // A new row starts at 0 so that the addition below has a number to build on.
            for (const auto& k : kToplam) F(Toplam_T, k[2]).setValue(0.0);
        }
        for (const auto& k : kToplam)
            F(Toplam_T, k[2]).setValue(F(Toplam_T, k[2]).asFloat() + F(Stok_Q, k[Sutun]).asFloat());
        Toplam_T.post();
    };
    // Every card adds to the local row, and one with a currency adds its D amounts to that
    // currency's row as well. Two cards, one in USD and one without a currency, give a local row
    // with both and a USD row with one.
    for (Stok_Q.first(); !Stok_Q.eof(); Stok_Q.next()) {
        ekle(yerel, 0);
        if (DovizKullan() && !F(Stok_Q, "DVZBRM").asString().isEmpty()) ekle(F(Stok_Q, "DVZBRM").asString(), 1);
    }
    Stok_Q.first();
    // the verdict from the summed amounts, not from the rows' rounded figures
    for (Toplam_T.first(); !Toplam_T.eof(); Toplam_T.next()) {
        Toplam_T.edit();
        // What went out plus what is left, less what was carried over and what came in. With 450
        // out, 120 left, 100 carried over and 400 in, that is 570 - 500 = 70, a profit.
        const double kz = double(TZtGenelCmp::SayiYuvarla(
            (F(Toplam_T, "TUTAR_CIKIS").asFloat() + F(Toplam_T, "TUTAR_KALN").asFloat()) -
                (F(Toplam_T, "TUTAR_DEVIR").asFloat() + F(Toplam_T, "TUTAR_GIRIS").asFloat()),
            KpbHassasiyeti));
        F(Toplam_T, "KAR_ZARAR").setValue(kz);
        // Judged on the rounded result, so a difference too small for the precision counts as zero
        // and not as profit or loss.
        F(Toplam_T, "KAR_ZARAR_TURU").setValue(kz > 0 ? T("Kar") : kz < 0 ? T("Zarar") : T("Sıfır"));
        const QString& bicim = F(Toplam_T, "HESAP").asString() == yerel ? KpbDisplayFormat : DvzDisplayFormat;
        // Pairs each amount with its text field. KAR_ZARAR is among them, so it must already be
        // set when the loop below runs.
        const char* const metin[5][2] = {{"TUTAR_DEVIR", "TUTAR_DEVIR_STR"}, {"TUTAR_GIRIS", "TUTAR_GIRIS_STR"},
                                         {"TUTAR_CIKIS", "TUTAR_CIKIS_STR"}, {"TUTAR_KALN", "TUTAR_KALAN_STR"},
                                         {"KAR_ZARAR", "KAR_ZARAR_STR"}};
        for (const auto& m : metin) F(Toplam_T, m[1]).setValue(db::formatFloat(bicim, F(Toplam_T, m[0]).asFloat()));
        Toplam_T.post();
    }
    Toplam_T.first();
}

void TF_KarZarar::KayitYok() { stokform::Uyari(T("Listelenmiş kayıt bulunamadı... "), "Dikkat"); }

// Loads the card of the current list row into the shared D_Stok->Stok_Ds, and opens the card form
// only when the card was found.
void TF_KarZarar::KartAcIslem() {
    TZtAdQuery& k = D_Stok->Stok_Ds;
    k.close();
    // Looked up by stock code because the list does not select BLSTKODU. Both sides are put in
    // upper case, so the case of the letters does not matter.
    k.setSql(QStringLiteral("SELECT * FROM STOK WHERE UPPERTR(STOKKODU) = :KOD"));
    k.paramByName(QStringLiteral("KOD")).setValue(TZtGenelCmp::ZtUpperCase(F(Stok_Q, "STOKKODU").asString()));
    if (!k.transaction().active()) k.transaction().start();
    k.open();
    // The list shows what was there when it was opened, so the card can have been deleted since.
    if (k.isEmpty()) {
        stokform::Uyari(T("Belirttiğiniz kayda stok kartı bulunamadı. Silinmiş olabilir"), "Dikkat");
        return;
    }
    QWidget* w = nullptr;
    FormAc(ZtFormClassOf<TK_StokF>(), w);
    // Reads the groups again, so the filter does not keep offering only the names loaded when the
    // form was first shown.
    StokGrupComboYukle(*ComboGRUP);
}
