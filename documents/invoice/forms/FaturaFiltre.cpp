/*
 * Provides the filter parts of invoice lists and the helpers that total and label their rows. Each
 * part works in two steps: Kur creates the controls on a tab of the given form, and the condition
 * methods later read them into a TKosullar, so Kur has to run first. Header conditions use the
 * alias F, line conditions an alias named by the caller. For totals the order is ToplamAlanlari,
 * then HareketToplamlari over an open query, then ToplamMetinleri for the display texts.
 */
#include "documents/invoice/forms/FaturaFiltre.h"

#include "core/data/ZtMemoryData.h"
#include "core/general/ZtGenel.h"
#include "documents/invoice/D_FaturaU.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "reporting/frame/ListeFormu.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

// CariAraligi chooses between one account code and a range. The second edit and its search button
// exist only for the range, and Doldur and Kosullar recognise the mode by whether those pointers
// are set.
void TFaturaBaslikFiltresi::Kur(TListeFormF& F, QWidget* S, bool CariAraligi) {
    EditBLFTKODU1 = F.SayiEdit(S, "EditBLFTKODU1");
    EditBLFTKODU2 = F.SayiEdit(S, "EditBLFTKODU2");
    TListeFormF::Satir(S, "Bil.Ft.Kodu", EditBLFTKODU1, EditBLFTKODU2);
    EditCARIKODU = F.MetinEdit(S, "EditCARIKODU");
    if (CariAraligi) {
        // This edit follows the first one: typing "C001" there puts "C001" here too, which makes
        // the range a single account. A different end must be entered after the start, because any
        // later change of the first edit overwrites it.
        EditCARIKODU2 = F.MetinEdit(S, "EditCARIKODU2");
        auto* ikinci = new QWidget(S);
        auto* l = new QHBoxLayout(ikinci);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(EditCARIKODU2);
        SpeedButtonCARI2 = new QToolButton(ikinci);
        SpeedButtonCARI2->setObjectName(QStringLiteral("SpeedButtonCARI2"));
        SpeedButtonCARI2->setText(QStringLiteral("..."));
        SpeedButtonCARI2->setToolTip(ZtGenel1 ? ZtGenel1->_(QStringLiteral("Cari kodu bul")) : QStringLiteral("Cari kodu bul"));
        l->addWidget(SpeedButtonCARI2);
        TListeFormF::Satir(S, "Cari Kodu", EditCARIKODU, ikinci);
        // the search's code comes into the first edit as typing does
        QObject::connect(EditCARIKODU, &QLineEdit::textChanged, EditCARIKODU2, &QLineEdit::setText);
        // The handler captures these two pointers and neither this nor the reference F. The edit
        // is also the context of the connection, so the connection ends when the edit is
        // destroyed.
        QLineEdit* son = EditCARIKODU2;
        TListeFormF* form = &F;
        QObject::connect(SpeedButtonCARI2, &QToolButton::clicked, son, [son, form] {
            platform::runAtBoundary([&] {
                if (!liste::secimler().CariAra) return true;
                // AramaEkSart is read at the click, so the search uses the value the form holds at
                // that moment.
                const liste::Secim s = liste::secimler().CariAra(form->AramaEkSart);
                // A key of -1 means that nothing was chosen; the edit then keeps its text.
                if (s.Anahtar != -1) son->setText(s.Kod);
                return true;
            });
        });
    } else {
        TListeFormF::Satir(S, "Cari Kodu", EditCARIKODU);
    }
    EditUNVAN = F.MetinEdit(S, "EditUNVAN");
    TListeFormF::Satir(S, "Tic.Unvanı", EditUNVAN);
    EditIL = F.MetinEdit(S, "EditIL");
    TListeFormF::Satir(S, "İli", EditIL);
    EditILCE = F.MetinEdit(S, "EditILCE");
    TListeFormF::Satir(S, "İlçesi", EditILCE);
    ComboGRUBU = F.ComboYap(S, "ComboGRUBU");
    TListeFormF::Satir(S, "Fat.Grubu", ComboGRUBU);
    ComboCRGR = F.ComboYap(S, "ComboCRGR");
    TListeFormF::Satir(S, "Cari Grubu", ComboCRGR);
    ComboCRALTGR = F.ComboYap(S, "ComboCRALTGR");
    TListeFormF::Satir(S, "Cari Alt Gr.", ComboCRALTGR);
    F.AltGrupBagla(ComboCRGR, ComboCRALTGR, false);
    EditOZELKODU = F.MetinEdit(S, "EditOZELKODU");
    TListeFormF::Satir(S, "Özel Kodu", EditOZELKODU);
    EditFATNO1 = F.MetinEdit(S, "EditFATNO1");
    EditFATNO2 = F.MetinEdit(S, "EditFATNO2");
    TListeFormF::Satir(S, "Fatura No", EditFATNO1, EditFATNO2, "ile");
    EditKDV = F.SayiEdit(S, "EditKDV", 3);
    TListeFormF::Satir(S, "Kdv Oranı", EditKDV);
    ComboDOVIZ = F.ComboYap(S, "ComboDOVIZ");
    LabelDOVIZ = new QLabel(ZtGenel1 ? ZtGenel1->_(QStringLiteral("Döviz Brm.")) : QStringLiteral("Döviz Brm."), S);
    LabelDOVIZ->setObjectName(QStringLiteral("LabelDOVIZ"));
    // The label is created by hand so that it can join DovizKontrolleri together with the combo.
    // On a tab whose layout is not a form layout no row is added, though both widgets exist.
    if (auto* f = qobject_cast<QFormLayout*>(S->layout())) f->addRow(LabelDOVIZ, ComboDOVIZ);
    F.DovizKontrolleri << LabelDOVIZ << ComboDOVIZ;
}

// Fills what depends on the running program and needs the controls from Kur. The search button is
// enabled only while an account search is registered, and the currency combo is filled only when
// currencies are in use.
void TFaturaBaslikFiltresi::Doldur() {
    if (SpeedButtonCARI2) SpeedButtonCARI2->setEnabled(bool(liste::secimler().CariAra));
    if (D_Fatura) D_Fatura->FaturaGrupComboYukle(*ComboGRUBU);
    if (DovizKullan()) ComboDovizAktarBos(*ComboDOVIZ);
}

void TFaturaBaslikFiltresi::Kosullar(liste::TKosullar& K) const {
    K.KodAraligi(QStringLiteral("F.BLFTKODU"), EditBLFTKODU1->text(), EditBLFTKODU2->text());
    // Follows the choice made in Kur: with a second edit the codes form a range, without it the
    // code must match exactly.
    if (EditCARIKODU2) K.MetinAraligi(QStringLiteral("F.CARIKODU"), EditCARIKODU->text(), EditCARIKODU2->text());
    else K.Esit(QStringLiteral("F.CARIKODU"), EditCARIKODU->text());
    K.Icerir(QStringLiteral("F.UNVANI"), EditUNVAN->text());
    K.BaslarIle(QStringLiteral("F.IL1"), EditIL->text());
    K.BaslarIle(QStringLiteral("F.ILCE1"), EditILCE->text());
    K.Combo(QStringLiteral("F.GRUBU"), ComboGRUBU->currentText());
    K.Combo(QStringLiteral("F.CRGRUBU"), ComboCRGR->currentText());
    K.Combo(QStringLiteral("F.CRALTGRUP"), ComboCRALTGR->currentText());
    K.BaslarIle(QStringLiteral("F.OZEL_KODU"), EditOZELKODU->text());
    K.MetinAraligi(QStringLiteral("F.FATURA_NO"), EditFATNO1->text(), EditFATNO2->text());
    K.Sayi(QStringLiteral("F.KDV_ORAN"), EditKDV->text());
    K.Combo(QStringLiteral("F.DVZBRM"), ComboDOVIZ->currentText());
}

// The last argument of TutarEdit tells the local amounts (false) from the currency amounts (true).
// Only the currency box joins DovizKontrolleri, so date and local amount do not depend on the use
// of currencies.
void TFaturaAralik::Kur(TListeFormF& F, QWidget* S) {
    DateTARIHI1 = F.TarihEdit(S, "DateTARIHI1");
    DateTARIHI2 = F.TarihEdit(S, "DateTARIHI2");
    TListeFormF::AralikKutusu(S, "GroupBoxTARIH", " Fatura Tarihi ", DateTARIHI1, DateTARIHI2);
    RxCalcKPB1 = F.TutarEdit(S, "RxCalcKPB1", false);
    RxCalcKPB2 = F.TutarEdit(S, "RxCalcKPB2", false);
    TListeFormF::AralikKutusu(S, "GroupBoxKPB", " KPB Fatura Tutarı ", RxCalcKPB1, RxCalcKPB2);
    RxCalcDVZ1 = F.TutarEdit(S, "RxCalcDVZ1", true);
    RxCalcDVZ2 = F.TutarEdit(S, "RxCalcDVZ2", true);
    GroupBoxDVZ = TListeFormF::AralikKutusu(S, "GroupBoxDVZ", " Döviz Fatura Tutarı ", RxCalcDVZ1, RxCalcDVZ2);
    F.DovizKontrolleri << GroupBoxDVZ;
}

// Kept apart from the amount conditions, so a caller can apply the date range without them.
void TFaturaAralik::TarihKosulu(liste::TKosullar& K) const {
    K.TarihAraligi(QStringLiteral("F.TARIHI"), DateTARIHI1->Date(), DateTARIHI2->Date());
}

void TFaturaAralik::TutarKosullari(liste::TKosullar& K) const {
    K.TutarAraligi(QStringLiteral("F.TOPLAM_GENEL"), RxCalcKPB1->Value(), RxCalcKPB2->Value());
    K.TutarAraligi(QStringLiteral("F.TOPLAM_DOVIZ"), RxCalcDVZ1->Value(), RxCalcDVZ2->Value());
}

// OzelKodu decides whether the special-code edit is created; without it Kosullar leaves that
// condition out.
void TFaturaSatirFiltresi::Kur(TListeFormF& F, QWidget* S, bool OzelKodu) {
    EditBLSTKODU1 = F.SayiEdit(S, "EditBLSTKODU1");
    EditBLSTKODU2 = F.SayiEdit(S, "EditBLSTKODU2");
    TListeFormF::Satir(S, "Bil.St.Kodu", EditBLSTKODU1, EditBLSTKODU2);
    EditSTOKKODU = F.MetinEdit(S, "EditSTOKKODU");
    TListeFormF::Satir(S, "Stok Kodu", EditSTOKKODU);
    EditBARKOD = F.MetinEdit(S, "EditBARKOD");
    TListeFormF::Satir(S, "Barkodu", EditBARKOD);
    EditCINSI = F.MetinEdit(S, "EditCINSI");
    TListeFormF::Satir(S, "Stok Adı", EditCINSI);
    if (OzelKodu) {
        EditHROZKODU = F.MetinEdit(S, "EditHROZKODU");
        TListeFormF::Satir(S, "Özel Kodu", EditHROZKODU);
    }
    ComboGRUP = F.ComboYap(S, "ComboGRUP");
    TListeFormF::Satir(S, "Grup Adı", ComboGRUP);
    ComboALTGRUP = F.ComboYap(S, "ComboALTGRUP");
    TListeFormF::Satir(S, "Alt Grubu", ComboALTGRUP);
    F.AltGrupBagla(ComboGRUP, ComboALTGRUP, true);
}

// A is the alias of the line table in the caller's statement, without the dot: "H" gives
// "H.BLSTKODU". It must match the alias in the FROM part.
void TFaturaSatirFiltresi::Kosullar(liste::TKosullar& K, const QString& A) const {
    K.KodAraligi(A + QStringLiteral(".BLSTKODU"), EditBLSTKODU1->text(), EditBLSTKODU2->text());
    K.Esit(A + QStringLiteral(".STOKKODU"), EditSTOKKODU->text());
    K.Esit(A + QStringLiteral(".BARKODU"), EditBARKOD->text());
    K.Icerir(A + QStringLiteral(".CINSI"), EditCINSI->text());
    if (EditHROZKODU) K.BaslarIle(A + QStringLiteral(".OZEL_KODU"), EditHROZKODU->text());
    K.Combo(A + QStringLiteral(".GRUBU"), ComboGRUP->currentText());
    K.Combo(A + QStringLiteral(".ALTGRUBU"), ComboALTGRUP->currentText());
}

void ToplamAlanlari(TZtMemoryData& Alt) {
    Alt.addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
    Alt.addField(QStringLiteral("MIKTAR"), db::FieldType::Float);
    Alt.addField(QStringLiteral("TOPLAM"), db::FieldType::Float);
    Alt.addField(QStringLiteral("TOPLAM_STR"), db::FieldType::String, 25);
    // New rows start at zero, so HareketToplamlari can add to a fresh row in the same way as to an
    // existing one.
    Alt.onNewRecord = [](db::DataSet& d) {
        d.fieldByName(QStringLiteral("MIKTAR")).setValue(0.0);
        d.fieldByName(QStringLiteral("TOPLAM")).setValue(0.0);
    };
}

// Adds the rows of Q, from its current position to the end, into one row of Alt per money. Local
// lines of 2 pieces for 100 and 1 piece for 40, with a USD line of 3 pieces for 50 between them,
// give a local row of 3 and 140 and a USD row of 3 and 50. Q is left at its end, and rows already
// in Alt are added to.
void HareketToplamlari(db::DataSet& Q, TZtMemoryData& Alt) {
    const auto F = [](db::DataSet& d, const char* a) -> db::Field& { return d.fieldByName(QLatin1String(a)); };
    const QString yerel = liste::AyarMetni("PARA_SIMGE");
    const bool dovizli = DovizKullan();
    for (; !Q.eof(); Q.next()) {
        const QString simge = F(Q, "DVZBRM").asString().trimmed();
        // A line counts in currency only if currencies are in use, the line is marked and it names
        // a currency. A marked line with a blank DVZBRM therefore goes to local money.
        const bool dvz = dovizli && F(Q, "DVZ_HSISLE_ST").asString() == QLatin1String("1") && !simge.isEmpty();
        const QString hesap = dvz ? simge : yerel;
        // Currency rows are appended in the order they first appear; the local row is inserted at
        // the top even when currency rows came before it.
        if (Alt.locate(QStringLiteral("HESAP"), hesap)) Alt.edit();
        else if (dvz) Alt.append();
        else {
            Alt.first();  // the local-money row stands first
            Alt.insert();
        }
        F(Alt, "HESAP").setValue(hesap);
        F(Alt, "MIKTAR").setValue(F(Alt, "MIKTAR").asFloat() + F(Q, "MIKTAR").asFloat());
        // The amount column has to match the chosen account: DVZ for a currency row, KPB for the
        // local one. Mixing them would add different moneys together.
        F(Alt, "TOPLAM").setValue(F(Alt, "TOPLAM").asFloat() + F(Q, dvz ? "DVZ" : "KPB").asFloat());
        Alt.post();
    }
}

// Writes the display text of each total, so it must run after the sums are complete; a later
// change of TOPLAM would leave TOPLAM_STR behind.
void ToplamMetinleri(TZtMemoryData& Alt) {
    const QString yerel = liste::AyarMetni("PARA_SIMGE");
    for (Alt.first(); !Alt.eof(); Alt.next()) {
        Alt.edit();
        // The local row is recognised by the same PARA_SIMGE setting that HareketToplamlari wrote
        // into HESAP; every other row gets the currency format.
        Alt.fieldByName(QStringLiteral("TOPLAM_STR"))
            .setValue(db::formatFloat(Alt.fieldByName(QStringLiteral("HESAP")).asString() == yerel ? KpbDisplayFormat
                                                                                                 : DvzDisplayFormat,
                                      Alt.fieldByName(QStringLiteral("TOPLAM")).asFloat()));
        Alt.post();
    }
    Alt.first();
    // This changes only how the quantity is shown; the stored value keeps its full precision.
    Alt.fieldByName(QStringLiteral("MIKTAR")).displayFormat = MiktarDisplayFormat;
}

// Maps six status codes to four captions: 0 and 2 share one, 1 and 3 another. Any other code gives
// an empty string. The caption is translated at each call and not stored.
QString FatDurumMetni(int FatDurum) {
    const char* m = nullptr;
    switch (FatDurum) {
    case 0: case 2: m = "Satış Faturası"; break;
    case 1: case 3: m = "Satıştan İadeler"; break;
    case 4: m = "Alış Faturası"; break;
    case 5: m = "Alıştan İadeler"; break;
    default: return {};
    }
    const QString s = QString::fromUtf8(m);
    return ZtGenel1 ? ZtGenel1->_(s) : s;
}

// Groups the codes exactly as FatDurumMetni does, so a new code has to be added in both. An
// unknown code gives an invalid QColor, which a caller can detect with isValid().
QColor FatDurumRengi(int FatDurum) {
    switch (FatDurum) {
    case 0: case 2: return QColor(0xD7, 0xED, 0xFF);
    case 1: case 3: return QColor(0xFF, 0xCC, 0xFF);
    case 4: return QColor(0x01, 0xFC, 0x72);
    case 5: return QColor(0xFF, 0xBE, 0x7D);
    default: return QColor();
    }
}
