/*
 * Values cheques, notes and account movements at their present worth and sums them into a debit, a
 * credit and a balance block. TValorF holds the common part: Hesapla reads the listing through the
 * virtual SatirOku, splits the rows by side, leaves the result in Son, and goster and
 * AltBilgiAktar carry Son to the boxes and to the print row. TVmenuf and TK_CSValorF supply query,
 * filters, dates and rates. Their FiltreUygula opens the query first and calculates afterwards.
 * The cheque form adds a slider for the balance date, whose handlers are held back by two flags.
 */
#include "finance/forms/F_ValorU.h"

#include "accounts/D_CariU.h"
#include "core/general/ZtGenel.h"
#include "finance/D_CekSen.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>

using finans::F;
using finans::T;
using finansform::adli;

// Each is set by the constructor of its form and cleared by the destructor if it still points
// there.
TVmenuf* Vmenuf = nullptr;
TK_CSValorF* K_CSValorF = nullptr;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
const QString kBos = QStringLiteral(" ");

// Both sides get the same fields, so Hesapla can fill either table through one reference.
void tabloKur(TZtMemoryData& t, const char* ad) {
    t.name = QString::fromLatin1(ad);
    t.addField(QStringLiteral("TARIHI"), db::FieldType::Date);
    t.addField(QStringLiteral("VADE"), db::FieldType::Date);
    for (const char* a : {"TUTARI", "VADELI_TUTAR", "VADE_GUNU"}) t.addField(QString::fromLatin1(a), db::FieldType::Float);
}

// A negative ondalik leaves the decimals alone; the amount boxes use that and get the local-money
// precision in GosterIlk.
TJvCalcEdit* kutu(QWidget* ust, const char* ad, int ondalik) {
    auto* e = adli(new TJvCalcEdit(ust), ad);
    e->setReadOnly(true);
    if (ondalik >= 0) e->SetDecimalPlaces(ondalik);
    return e;
}

// Read-only for all value dates; TK_CSValorF lifts this for DateEdit1 alone.
QDateEdit* tarihKutusu(QWidget* ust, const char* ad) {
    QDateEdit* d = finansform::tarihKutusu(ust, ad);
    d->setReadOnly(true);
    return d;
}

// v is overwritten even when the text is no number, so only the returned flag tells whether it may
// be used.
bool sayi(const QString& t, double& v) {
    bool ok = false;
    v = TJvCalcEdit::ParseText(t, &ok);
    return ok;
}

} // namespace

// ---- the shared summary

TValorF::TValorF(const QString& Ad, const QString& SecimDosyasi, QWidget* owner)
    : TListeFormF(Ad, Aile::SiralamaSekmesi, owner) {
    tabloKur(Borc_T, "Borc_T");
    tabloKur(Alc_T, "Alc_T");
    Alt_T.name = QStringLiteral("Alt_T");
    // Each prefix gets five fields, BORC_VADELI to BORC_VADESIZ for the first, which makes 15; the
    // two side texts of the balance bring Alt_T to 17. AltBilgiAktar composes the same names from
    // prefix and ending, so a change here has to be made there too.
    for (const char* y : {"BORC", "ALC", "BKY"}) {
        const QString o = QString::fromLatin1(y);
        for (const char* a : {"_VADELI", "_ORTGUN", "_ORTGUNYV"}) Alt_T.addField(o + QLatin1String(a), db::FieldType::Float);
        Alt_T.addField(o + QStringLiteral("_VALORTRH"), db::FieldType::Date);
        Alt_T.addField(o + QStringLiteral("_VADESIZ"), db::FieldType::Float);
    }
    Alt_T.addField(QStringLiteral("BKY_BTR_VDLI"), db::FieldType::String, 6);
    Alt_T.addField(QStringLiteral("BKY_BTR_VDSIZ"), db::FieldType::String, 6);

    PanelOzet = adli(new QWidget(Splitter1), "PanelOzet");
    auto* ozet = new QHBoxLayout(PanelOzet);
    // Builds one summary group and fills the member pointers through the references. adlar holds
    // the object names in row order: present-value total, average days, rounded days, value date,
    // plain total. The label pointers are given for the balance group only, as it alone has to say
    // which side it falls on.
    const auto grup = [this, ozet](const char* baslik, const char* ad, TJvCalcEdit*& vadeli, TJvCalcEdit*& gun,
                                  TJvCalcEdit*& gunYv, QDateEdit*& valor, TJvCalcEdit*& vadesiz, const char* adlar[5],
                                  QLabel** etiketVl, QLabel** etiket) {
        auto* g = adli(new QGroupBox(T(baslik), PanelOzet), ad);
        auto* l = new QGridLayout(g);
        vadeli = kutu(g, adlar[0], -1);
        // The average keeps five decimals; the rounded figure in the next row shows none.
        gun = kutu(g, adlar[1], 5);
        gunYv = kutu(g, adlar[2], 0);
        valor = tarihKutusu(g, adlar[3]);
        vadesiz = kutu(g, adlar[4], -1);
        const char* satirlar[] = {"Vadeli Toplam", "Ortalama Vade günü", "", "Valör Tarihi", "Vadesiz Toplam"};
        QWidget* kontroller[] = {vadeli, gun, gunYv, valor, vadesiz};
        for (int i = 0; i < 5; ++i) {
            if (*satirlar[i]) l->addWidget(new QLabel(T(satirlar[i]), g), i, 0);
            l->addWidget(kontroller[i], i, 1);
        }
        if (etiketVl) l->addWidget(*etiketVl = adli(new QLabel(g), "LabelBTRVL"), 0, 2);
        if (etiket) l->addWidget(*etiket = adli(new QLabel(g), "LabelBTR"), 4, 2);
        ozet->addWidget(g);
    };
    const char* borc[5] = {"CalcBRVLTUT", "CalcBRCGUN", "CalcBRCGUNYV", "DateBRVLTR", "CalcBRTUT"};
    const char* alc[5] = {"CalcALVLTUT", "CalcALKSVD", "CalcALYVVD", "DateAKVLTR", "CalcALTUT"};
    // DateEdit1 is the value date of the balance. Unlike the other two dates it does not come from
    // Son; the forms write it themselves.
    const char* bky[5] = {"CalcBKYVL", "CalcBKYKSVD", "CalcBKYYVVD", "DateEdit1", "CalcBKY"};
    grup(" Borç Bilgileri ", "GroupBorc", CalcBRVLTUT, CalcBRCGUN, CalcBRCGUNYV, DateBRVLTR, CalcBRTUT, borc, nullptr,
         nullptr);
    grup(" Alacak Bilgileri ", "GroupAlacak", CalcALVLTUT, CalcALKSVD, CalcALYVVD, DateAKVLTR, CalcALTUT, alc, nullptr,
         nullptr);
    grup(" Bakiye Bilgileri ", "GroupBakiye", CalcBKYVL, CalcBKYKSVD, CalcBKYYVVD, DateEdit1, CalcBKY, bky, &LabelBTRVL,
         &LabelBTR);
    Splitter1->addWidget(PanelOzet);
    ZTRXDBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // F4 and "Özel Rapor" print the listed rows with the boxes of this listing
    eylemBagla(Yaz, [this] {
        if (YazdirHazirla()) YazExecute();
    });
    // The report menu receives YazdirHazirla as its preparation step, so special reports use the
    // same check and the same fresh print row as Yaz.
    OzelRaporOgeleri = finansform::ozelRaporMenusu(SpeedYazdirOzel, SecimDosyasi, [this] { return YazdirHazirla(); });
    eylemBagla(OzelRapor, [this] { SpeedYazdirOzel->showMenu(); });
}

// Removes the connections from this action to the form before adding the new one. Without that an
// earlier handler would still run, and one click would do two things.
void TValorF::eylemBagla(QAction* Eylem, std::function<void()> Is) {
    disconnect(Eylem, &QAction::triggered, this, nullptr);
    connect(Eylem, &QAction::triggered, this, finansform::sinirda(std::move(Is)));
}

// The gate for every print: without rows it shows the message and returns false. Otherwise Alt_T
// is written again, because the balance date may have moved since the listing was calculated.
bool TValorF::YazdirHazirla() {
    if (!KayitVar()) {
        KayitYok();
        return false;
    }
    AltBilgiAktar(TarihliDegerler());
    return true;
}

TValorF::~TValorF() = default;

void TValorF::KayitYok() { finans::Kutu(T("Listelenmiş kayıt bulunamadı..."), "Bilgi", finans::mbBilgi); }

// Recalculates everything from the open listing, so it may be called as often as needed. Each row
// becomes a Kalem, gets its days and present value, and lands in Borc_T or Alc_T and in the
// matching list; the two lists then give Son. The listing must be open, and its cursor ends on the
// first row.
void TValorF::Hesapla() {
    double o = 0, r = 0;
    Degerler(o, r);
    // Opened on first use, emptied on every run; otherwise a second calculation would add its rows
    // to those of the first.
    for (TZtMemoryData* t : {&Borc_T, &Alc_T}) {
        if (!t->active()) t->open();
        t->emptyDataSet();
    }
    QList<valor::Satir> borc, alc;
    db::DataSet& l = Liste();
    const QDate ref = Tarih();
    for (l.first(); !l.eof(); l.next()) {
        const Kalem s = SatirOku(l);
        // A row may bring its own starting date; if not, the reference date of the form counts.
        const QDate baz = s.Baz.isValid() ? s.Baz : ref;
        // Days run from the starting date to the due date: 1 March to 31 March gives 30, and a due
        // date that lies earlier gives a negative number. If either date is invalid, the row
        // counts with 0 days.
        const double gun = baz.isValid() && s.Vade.isValid() ? double(baz.daysTo(s.Vade)) : 0;
        const valor::Satir v{s.Tutar, gun, valor::PesinDeger(s.Tutar, gun, o, r)};
        TZtMemoryData& t = s.Borc ? Borc_T : Alc_T;
        t.append();
        F(t, "TARIHI").setValue(s.Tarih);
        F(t, "VADE").setValue(s.Vade);
        F(t, "TUTARI").setValue(s.Tutar);
        // VADELI_TUTAR takes the present value and TUTARI the amount as entered.
        F(t, "VADELI_TUTAR").setValue(v.Pesin);
        F(t, "VADE_GUNU").setValue(gun);
        t.post();
        (s.Borc ? borc : alc) << v;
    }
    l.first();
    // Without dated values an invalid date is handed over instead of the reference date.
    Son = valor::Hesapla(borc, alc, TarihliDegerler() ? ref : QDate(), HesapTuru(), BakiyeGunu());
    goster();
    // the print row follows every listing
    AltBilgiAktar(TarihliDegerler());
}

// Only carries Son to the screen and calculates nothing, so KaydirmaDegisti can change Son and
// call it again. DateEdit1 is left out on purpose of this flow: it is an input here, not a result.
void TValorF::goster() {
    const valor::Sonuc& s = Son;
    CalcBRVLTUT->SetValue(s.Borc.Vadeli);
    CalcBRCGUN->SetValue(s.Borc.Ortalama);
    CalcBRCGUNYV->SetValue(s.Borc.Yuvarlak);
    finansform::tarihYaz(DateBRVLTR, s.Borc.Valor);
    CalcBRTUT->SetValue(s.Borc.Vadesiz);
    CalcALVLTUT->SetValue(s.Alacak.Vadeli);
    CalcALKSVD->SetValue(s.Alacak.Ortalama);
    CalcALYVVD->SetValue(s.Alacak.Yuvarlak);
    finansform::tarihYaz(DateAKVLTR, s.Alacak.Valor);
    CalcALTUT->SetValue(s.Alacak.Vadesiz);
    CalcBKYVL->SetValue(s.BkyVadeli);
    LabelBTRVL->setText(s.BtrVadeli);
    CalcBKYKSVD->SetValue(s.BkyFark);
    CalcBKYYVVD->SetValue(s.BkyFarkYv);
    CalcBKY->SetValue(s.BkyVadesiz);
    LabelBTR->setText(s.BtrVadesiz);
}

// Keeps exactly one row in Alt_T, whatever was there before. With Tarihli false the three value
// dates stay null, so a report shows no date that the mode does not define.
void TValorF::AltBilgiAktar(bool Tarihli) {
    if (!Alt_T.active()) Alt_T.open();
    Alt_T.emptyDataSet();
    Alt_T.append();
    const valor::Sonuc& s = Son;
    // Pairs each field prefix with its side of Son, so both sides are written by the same loop.
    const struct {
        const char* onek;
        const valor::Taraf* t;
    } taraflar[] = {{"BORC", &s.Borc}, {"ALC", &s.Alacak}};
    for (const auto& [onek, t] : taraflar) {
        const QString o = QString::fromLatin1(onek);
        Alt_T.fieldByName(o + QStringLiteral("_VADELI")).setValue(t->Vadeli);
        Alt_T.fieldByName(o + QStringLiteral("_ORTGUN")).setValue(t->Ortalama);
        Alt_T.fieldByName(o + QStringLiteral("_ORTGUNYV")).setValue(t->Yuvarlak);
        if (Tarihli && t->Valor.isValid()) Alt_T.fieldByName(o + QStringLiteral("_VALORTRH")).setValue(t->Valor);
        Alt_T.fieldByName(o + QStringLiteral("_VADESIZ")).setValue(t->Vadesiz);
    }
    F(Alt_T, "BKY_VADELI").setValue(s.BkyVadeli);
    F(Alt_T, "BKY_ORTGUN").setValue(s.BkyFark);
    F(Alt_T, "BKY_ORTGUNYV").setValue(s.BkyFarkYv);
    // Taken from the box and not from Son, since the user or the slider decides the balance date.
    if (Tarihli && finansform::tarih(DateEdit1).isValid()) F(Alt_T, "BKY_VALORTRH").setValue(finansform::tarih(DateEdit1));
    F(Alt_T, "BKY_VADESIZ").setValue(s.BkyVadesiz);
    F(Alt_T, "BKY_BTR_VDLI").setValue(s.BtrVadeli);
    F(Alt_T, "BKY_BTR_VDSIZ").setValue(s.BtrVadesiz);
    Alt_T.post();
}

// ---- current-account movements

TVmenuf::TVmenuf(QWidget* owner) : TValorF(QStringLiteral("Vmenuf"), QStringLiteral("VMenuFOZR.ini"), owner) {
    // CSValorFormu is shared by both value-date forms, so the one built last holds it. That is why
    // each destructor compares before clearing.
    Vmenuf = this;
    ValorFormAcik = true;
    CSValorFormu = this;
    ZTFormHeader1->SetTitle(T("Valör Hesaplı Cari Hareket Raporu"));
    ListeSorgusuAta(&D_Cari->Valor_DS);
    AnaTablolar = {QStringLiteral("CARIHR")};
    AlanSql = QStringLiteral("SELECT * FROM CARIHR");
    SayimTablosu = QStringLiteral("CARIHR");
    SayimAnahtari = QStringLiteral("BLCHKODU");

    QWidget* f1 = Sekme("TabSheet1", "Filtreleme");
    RxDateEditTarih = TarihEdit(f1, "RxDateEditTarih");
    Satir(f1, "Bugün", RxDateEditTarih);
    DateBAKIYE = TarihEdit(f1, "DateBAKIYE");
    Satir(f1, "Bakiye Ödeme Tarihi", DateBAKIYE);
    CalcVADE = TutarEdit(f1, "CalcVADE", false);
    Satir(f1, "30 Günl.Vade Orn.(%)", CalcVADE);
    CalcOPSIYON = TutarEdit(f1, "CalcOPSIYON", false);
    Satir(f1, "Opsiyon (Gün) ", CalcOPSIYON);
    // The order counts: SatirOku takes the due date for index 1 and the row's own date for index
    // 0. The form starts with 1.
    RadioVADE = Radyo(f1, "RadioVADE", " Tarih Seçimi ", {U("İşlem Tarihi Esaslı"), U("Vade Tarihi Esaslı")}, 1);
    Satir(f1, "", RadioVADE);
    CheckDVZ = Kutu(f1, "CheckDVZ", "Döviz hesabına işlenen hareketleri dahil et", false);
    Satir(f1, "", CheckDVZ);
    DovizKontrolleri << CheckDVZ;
    // ListeSql tests index 0 for debit and 1 for credit; index 2 adds no condition.
    RadioTUTTR = Radyo(f1, "RadioTUTTR", " Türü ", {U("Borç"), U("Alacak"), U("Tümü")}, 2);
    Satir(f1, "", RadioTUTTR);
    // The chosen text itself is bound to IS_TURU, so an entry must be spelled as the kind is
    // stored.
    ComboISLTUR = ComboYap(f1, "ComboISLTUR");
    ComboISLTUR->addItems({kBos, U("Çek"), U("Dekont"), U("Devir"), U("Evrak"), U("Fatura"), U("İrsaliye"),
                           U("Kredi Kartı"), U("Nakit"), U("Senet"), U("Slip"), U("Taksit"), U("Taksit Kart"),
                           U("Virman")});
    Satir(f1, "İşlem Türü", ComboISLTUR);
    EditCARIKODU = finansform::cariFiltresi(*this, f1, "Cari Kodu", "EditCARIKODU", Kartac, "Kartac",
                                            "Cari kodu bul (F5)");
    EditOZEL_KODU = MetinEdit(f1, "EditOZEL_KODU");
    Satir(f1, "Özel Kodu", EditOZEL_KODU);
    EditEVRAKNO = MetinEdit(f1, "EditEVRAKNO");
    Satir(f1, "Evrak No", EditEVRAKNO);
    ComboGRUBU = ComboYap(f1, "ComboGRUBU");
    Satir(f1, "Grubu", ComboGRUBU);
    ComboGRUPALT = ComboYap(f1, "ComboGRUPALT");
    Satir(f1, "Alt Grubu", ComboGRUPALT);
    AltGrupBagla(ComboGRUBU, ComboGRUPALT, false);
    QWidget* f2 = Sekme("TabSheet2", "Aralıklar");
    DateTRH1 = TarihEdit(f2, "DateTRH1");
    DateTRH2 = TarihEdit(f2, "DateTRH2");
    AralikKutusu(f2, "GroupTRH", " İşlem Tarihi ", DateTRH1, DateTRH2);
    DateVADE1 = TarihEdit(f2, "DateVADE1");
    DateVADE2 = TarihEdit(f2, "DateVADE2");
    AralikKutusu(f2, "GroupVADE", " Vade Tarihi ", DateVADE1, DateVADE2);
    // the balance payment date follows the reference date; the balance's value date follows it
    connect(RxDateEditTarih, &QLineEdit::editingFinished, this, [this] {
        const QDate r = RxDateEditTarih->Date();
        // The balance falls due 60 days after the reference date: 1 March gives 30 April. An
        // invalid reference date clears the balance date, and FiltreOnKontrol then refuses to
        // list. DateEdit1 is written here directly so that the summary shows the same day.
        DateBAKIYE->SetDate(r.isValid() ? r.addDays(60) : QDate());
        finansform::tarihYaz(DateEdit1, DateBAKIYE->Date());
    });
    connect(DateBAKIYE, &QLineEdit::editingFinished, this, [this] { finansform::tarihYaz(DateEdit1, DateBAKIYE->Date()); });

    ZTRXDBGrid1->SetDataSource(&D_Cari->Valor_S);
    Kolonlar(ZTRXDBGrid1, {{"CARIKODU", "Cari Kodu"},   {"TARIHI", "Tarih"},           {"VADE", "Vade Tarihi"},
                           {"TUTAR", "Tutarı"},          {"TUTAR_TURU2", "Türü"},       {"PESINDEGERI", "Peşin Değeri"},
                           {"VADEGUNU", "Vade Günü"},    {"IS_TURU", "İşlem Türü"},     {"UNVANI", "Ünvanı"},
                           {"ADSOYAD", "Adı Soyadı"},    {"EVRAKNO", "Evrak No"},       {"OZEL_KOD", "Özel Kodu"},
                           {"GRUBU", "Grubu"},           {"ALTGRUP", "Alt Grubu"}});
    // Colours debit and credit rows by the same "1" that SatirOku uses to choose the side.
    SatirRenklendir(ZTRXDBGrid1, [](const TZtGridRow& s) {
        return s.AsString("TUTAR_TURU") == QLatin1String("1") ? QColor(242, 245, 180) : QColor(174, 255, 215);
    });
    Arama->setText(T("Cari kodu bul (F5)"));
    // Gives the search action this form's own account search in place of any earlier handler.
    eylemBagla(Arama, [this] { CariBul(); });
    // The button triggers the action and so shares its handler, including the check for a disabled
    // search in CariBul.
    connect(Kartac, &QPushButton::clicked, Arama, &QAction::trigger);
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Arama"),
                  QStringLiteral("Yaz"), QStringLiteral("OzelRapor"), QStringLiteral("Kapat")});
    EylemKosullari[Yaz] = [] { return anamenu::Kayitli(QStringLiteral("TOzelRaporF")); };
    FormHazirla();
    finansform::ozelRaporKosulu(*this);
}

// The grids are released before the shared query closes. The pointers are cleared only if they
// still name this form, and D_Cari is tested because the module may already be gone.
TVmenuf::~TVmenuf() {
    GridleriBirak();
    if (Vmenuf == this) Vmenuf = nullptr;
    if (CSValorFormu == this) CSValorFormu = nullptr;
    ValorFormAcik = false;
    if (D_Cari) D_Cari->Valor_DS.close();
}

// QString::number writes a point as decimal sign and at most six significant digits: 2.5 becomes
// "2.5".
QString TVmenuf::Opsiyon() const { return QString::number(CalcOPSIYON->Value()); }
QString TVmenuf::VadeOrani() const { return QString::number(CalcVADE->Value()); }
int TVmenuf::VadeSecimi() const { return RadioVADE->ItemIndex(); }
QDate TVmenuf::Tarih() const { return RxDateEditTarih->Date(); }

// Always true, because the calculator boxes hold numbers; the cheque form has to parse text here
// and can fail.
bool TVmenuf::Degerler(double& Opsiyon, double& Oran) const {
    Opsiyon = CalcOPSIYON->Value();
    Oran = CalcVADE->Value();
    return true;
}

// Drops the rows of an earlier showing and applies the local-money precision to the six amount
// boxes. The day boxes keep their own decimals.
void TVmenuf::GosterIlk() {
    D_Cari->Valor_DS.close();
    for (TJvCalcEdit* e : {CalcBRVLTUT, CalcBRTUT, CalcALVLTUT, CalcALTUT, CalcBKYVL, CalcBKY})
        TZtGenelCmp::JvCalcHassAyarla({e}, KpbHassasiyeti, KpbDisplayFormat);
}

// Clearing sets the working defaults: today, and the balance 60 days later. The balance date is
// also copied to DateEdit1, so the summary does not keep an old day.
void TVmenuf::TemizleEk() {
    const QDate bugun = finans::Bugun();
    RxDateEditTarih->SetDate(bugun);
    DateBAKIYE->SetDate(bugun.addDays(60));
    finansform::tarihYaz(DateEdit1, DateBAKIYE->Date());
    // Ticked by default only when currencies are in use and the setting CRTOPKD is "1".
    CheckDVZ->setChecked(DovizKullan() && liste::AyarMetni("CRTOPKD") == QLatin1String("1"));
    ComboISLTUR->setCurrentIndex(0);
}

// Returns false with a message at the first fault found. Both dates are required because every row
// is measured from the reference date and BakiyeGunu subtracts one from the other; daysTo with an
// invalid date would quietly give 0.
bool TVmenuf::FiltreOnKontrol() {
    if (!RxDateEditTarih->Date().isValid()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Günün tarihini giriniz..."));
        return false;
    }
    if (!DateBAKIYE->Date().isValid()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Bakiye Ödeme Tarihini giriniz..."));
        return false;
    }
    // a negative rate could make the factor 0 or negative
    if (CalcVADE->Value() < 0 || CalcOPSIYON->Value() < 0) {
        finans::Kutu(T("Vade veya Opsiyon oranlarını kontrol ediniz..."), "Bilgi", finans::mbBilgi);
        return false;
    }
    return true;
}

// Builds the statement and collects the conditions in K, which the caller must bind. The kind is
// the exception: it has its own parameter :ISTURU, which FiltreUygula sets separately.
QStringList TVmenuf::ListeSql(liste::TKosullar& K) {
    if (RadioTUTTR->ItemIndex() == 0) K.Sabit(QStringLiteral(" AND TUTAR_TURU='1'"));
    if (RadioTUTTR->ItemIndex() == 1) K.Sabit(QStringLiteral(" AND TUTAR_TURU='0'"));
    K.Esit(QStringLiteral("CARIKODU"), EditCARIKODU->text().trimmed());
    const QString tur = ComboISLTUR->currentText().trimmed();
    K.BaslarIle(QStringLiteral("OZEL_KOD"), EditOZEL_KODU->text());
    K.BaslarIle(QStringLiteral("EVRAKNO"), EditEVRAKNO->text());
    K.Combo(QStringLiteral("GRUBU"), ComboGRUBU->currentText().trimmed());
    K.Combo(QStringLiteral("ALTGRUP"), ComboGRUPALT->currentText().trimmed());
    K.TarihAraligi(QStringLiteral("TARIHI"), DateTRH1->Date(), DateTRH2->Date());
    K.TarihAraligi(QStringLiteral("VADE"), DateVADE1->Date(), DateVADE2->Date());
    // Unless ticked, movements with both flags at '1' are left out; one flag alone is not enough.
    // COALESCE is needed because comparing a null flag gives unknown, and the row would be lost.
    if (!CheckDVZ->isChecked())
        K.Sabit(QStringLiteral(" AND (COALESCE(DVZKUL,'')<>'1' OR COALESCE(DVZ_HSISLE,'')<>'1')"));
    QStringList sql{QStringLiteral("SELECT * FROM CARIHR"), QStringLiteral("WHERE BLCHKODU > 0")};
    sql << K.Satirlar();
    // the kind as written, bound
    if (!tur.isEmpty()) sql << QStringLiteral(" AND IS_TURU=:ISTURU");
    const QString sira = SiralamaSatiri();
    if (!sira.isEmpty()) sql << sira;
    return sql;
}

// The order is fixed: set the SQL, bind the values, start a transaction if none runs, open, then
// calculate from the open rows.
void TVmenuf::FiltreUygula() {
    liste::TKosullar k;
    const QStringList sql = ListeSql(k);
    TZtAdQuery& q = D_Cari->Valor_DS;
    q.setSql(sql);
    k.Bagla(q);
    // The same test as in ListeSql. The parameter exists in the statement only if a kind is
    // chosen, so both places must agree.
    const QString tur = ComboISLTUR->currentText().trimmed();
    if (!tur.isEmpty()) q.paramByName(QStringLiteral("ISTURU")).setValue(tur);
    if (!q.transaction().active()) q.transaction().start();
    q.open();
    for (const char* a : {"TUTAR", "PESINDEGERI"}) F(q, a).displayFormat = KpbDisplayFormat;
    Hesapla();
}

// Baz is left invalid, so Hesapla counts from the reference date. With a reference date of 1
// March, a row due on 31 March counts 30 days under index 1; under index 0 its own TARIHI takes
// the place of the due date.
TValorF::Kalem TVmenuf::SatirOku(db::DataSet& L) {
    Kalem s;
    s.Borc = F(L, "TUTAR_TURU").asString() == QLatin1String("1");
    s.Tutar = F(L, "TUTAR").asFloat();
    s.Tarih = F(L, "TARIHI").asDate();
    // "Vade Tarihi Esaslı": a row without a due date counts by its date, as the grid does
    s.Vade = RadioVADE->ItemIndex() == 1 && !F(L, "VADE").isNull() ? F(L, "VADE").asDate() : s.Tarih;
    return s;
}

// The action can be disabled and the search function unset, so both are tested first. Key -1 means
// nothing was chosen and changes nothing. Otherwise the code goes into the filter, the listing
// runs, and the balance date returns to 60 days after the reference date.
void TVmenuf::CariBul() {
    if (!Arama->isEnabled() || !liste::secimler().CariAra) return;
    const liste::Secim s = liste::secimler().CariAra(AramaEkSart);
    if (s.Anahtar == -1) return;
    PageControl1->setCurrentIndex(0);
    EditCARIKODU->setText(s.Kod);
    FiltreleExecute();
    DateBAKIYE->SetDate(RxDateEditTarih->Date().isValid() ? RxDateEditTarih->Date().addDays(60) : QDate());
    finansform::tarihYaz(DateEdit1, DateBAKIYE->Date());
}

// Days from the reference date to the balance date, 60 with the defaults. An earlier balance date
// gives a negative number.
double TVmenuf::BakiyeGunu() const { return double(RxDateEditTarih->Date().daysTo(DateBAKIYE->Date())); }

db::DataSet& TVmenuf::Liste() { return D_Cari->Valor_DS; }

QString TVmenuf::YazdirDosyasi() const { return QStringLiteral("Dvalor.lrd"); }

// The summary table goes by its own name, the listing by a fixed text, since it belongs to D_Cari.
// The comparison is case-sensitive: here it is "Valor_DS", in the cheque form "Valor_Ds".
db::DataSet* TVmenuf::VeriBul(const QString& Bilesen) {
    if (Bilesen == Alt_T.name) return &Alt_T;
    if (Bilesen == QLatin1String("Valor_DS")) return &D_Cari->Valor_DS;
    return nullptr;
}

// ---- cheques and notes

TK_CSValorF::TK_CSValorF(QWidget* owner)
    : TValorF(QStringLiteral("K_CSValorF"), QStringLiteral("K_CSValorFOZR.ini"), owner) {
    // Takes over CSValorFormu from whichever value-date form held it before.
    K_CSValorF = this;
    CSValorFormu = this;
    ZTFormHeader1->SetTitle(T("Çek/Senet Valör Hesaplı Rapor"));
    ListeSorgusuAta(&D_CekSen->Valor_Ds);
    AnaTablolar = {QStringLiteral("CEKSENET")};
    AlanSql = QStringLiteral("SELECT * FROM CEKSENET");
    SayimTablosu = QStringLiteral("CEKSENET");
    SayimAnahtari = QStringLiteral("BLCSKODU");

    QWidget* f1 = Sekme("TabSheet1", "Filtreleme");
    // Index 0 counts days from the reference date and enables value dates and slider; index 1
    // counts from each document's own date. The form starts with 1.
    RadioVADE = Radyo(f1, "RadioVADE", " Tarih Seçimi ", {U("Bugün - Vade Tarihi"), U("İşlem Tarihi - Vade Tarihi")}, 1);
    Satir(f1, "", RadioVADE);
    RxDateEditTarih = TarihEdit(f1, "RxDateEditTarih");
    Satir(f1, "Bugün", RxDateEditTarih);
    // Rate and option are plain text boxes with starting values, so Degerler has to parse them and
    // FiltreOnKontrol has to catch wrong entries.
    EditVadeOrani = adli(new QLineEdit(QStringLiteral("10"), f1), "EditVadeOrani");
    Satir(f1, "30 Günl.Vade Orn.(%) ", EditVadeOrani);
    EditOpsiyon = adli(new QLineEdit(QStringLiteral("0"), f1), "EditOpsiyon");
    Satir(f1, "Opsiyon (Gün) ", EditOpsiyon);
    CheckDVZ = Kutu(f1, "CheckDVZ", "Döviz hesabına işlenen hareketleri dahil et", false);
    Satir(f1, "", CheckDVZ);
    DovizKontrolleri << CheckDVZ;
    // "Kendi" and "Müşteri" are the beginnings of the kinds after them and are searched as
    // prefixes in ListeSql.
    ComboEVRTR = ComboYap(f1, "ComboEVRTR");
    ComboEVRTR->addItems({kBos, U("Kendi"), U("Kendi Çekim"), U("Kendi Senedim"), U("Müşteri"), U("Müşteri Çeki"),
                          U("Müşteri Senedi")});
    Satir(f1, "Evrak Türü", ComboEVRTR);
    EditGLCRKODU =
        finansform::cariFiltresi(*this, f1, "Kimden Geldi", "EditGLCRKODU", IQGrap5, "IQGrap5", "Cari kodu bul");
    EditGDCRKODU =
        finansform::cariFiltresi(*this, f1, "Kime Gitti", "EditGDCRKODU", IQGrap4, "IQGrap4", "Cari kodu bul");
    ComboEVDRM = ComboYap(f1, "ComboEVDRM");
    ComboEVDRM->addItems({kBos, U("Banka İşlemli"), U("Bankada"), U("Ciro Edildi"), U("Geri Alındı"), U("İade Edildi"),
                          U("Ödendi"), U("Ödenmedi"), U("Portföy"), U("Tahsil Edildi")});
    Satir(f1, "Evrak Drm.", ComboEVDRM);
    EditEVRNO = MetinEdit(f1, "EditEVRNO");
    Satir(f1, "Evrak No", EditEVRNO);
    QWidget* f2 = Sekme("TabSheet2", "Aralıklar");
    DateTRH1 = TarihEdit(f2, "DateTRH1");
    DateTRH2 = TarihEdit(f2, "DateTRH2");
    AralikKutusu(f2, "GroupTRH", " İşlem Tarihi ", DateTRH1, DateTRH2);
    DateVADE1 = TarihEdit(f2, "DateVADE1");
    DateVADE2 = TarihEdit(f2, "DateVADE2");
    AralikKutusu(f2, "GroupVADE", " Ödeme Günü ", DateVADE1, DateVADE2);
    DateODEME1 = TarihEdit(f2, "DateODEME1");
    DateODEME2 = TarihEdit(f2, "DateODEME2");
    AralikKutusu(f2, "GroupODEME", " Ödendiği Tarih ", DateODEME1, DateODEME2);

    ZTRXDBGrid1->SetDataSource(&D_CekSen->Valor_S);
    Kolonlar(ZTRXDBGrid1, {{"TARIHI", "Tarih"},          {"ODEME_GUNU", "Vade Tarihi"}, {"KPB_TUTAR", "Tutarı"},
                           {"PESIN_TUTARI", "Peşin Değeri"}, {"VADE_GUNU", "Vade Günü"},  {"EVRAK_TURU", "Evrak Türü"},
                           {"EVRAK_DURUMU", "Evrak Durumu"}, {"EVRAK_NO", "Evrak No"},    {"GL_CRKODU", "Gl.Cr.Kodu"},
                           {"GD_CRKODU", "Gd.Cr.Kodu"}});
    // the balance-date slider under the summary
    PanelKaydir = adli(new QWidget(Splitter1), "PanelKaydir");
    auto* k = new QHBoxLayout(PanelKaydir);
    DateEdit2 = finansform::tarihKutusu(PanelKaydir, "DateEdit2");
    DateEdit3 = finansform::tarihKutusu(PanelKaydir, "DateEdit3");
    TrackBar1 = adli(new QSlider(Qt::Horizontal, PanelKaydir), "TrackBar1");
    TrackBar1->setToolTip(T("Hangi tarihte ne kadar Bakiye.."));
    k->addWidget(new QLabel(T("Min Tarih.."), PanelKaydir));
    k->addWidget(DateEdit2);
    k->addWidget(TrackBar1, 1);
    k->addWidget(new QLabel(T("Max Tarih.."), PanelKaydir));
    k->addWidget(DateEdit3);
    Splitter1->addWidget(PanelKaydir);
    // Here the user may type the balance date; bakiyeTarihi then brings the slider into line.
    DateEdit1->setReadOnly(false);
    // The slider value is the number of days after DateEdit2: with 1 March there, position 30
    // means 31 March.
    connect(TrackBar1, &QSlider::valueChanged, this, [this] {
        // listelendi_ keeps the handler idle until there is a listing. ayarlaniyor_ is set while
        // code moves date boxes or slider, as each of them signals a change that would start the
        // other handlers in turn. The rollback clears it on every way out.
        if (!listelendi_ || ayarlaniyor_) return;
        const QScopedValueRollback<bool> k(ayarlaniyor_, true);
        finansform::tarihYaz(DateEdit1, finansform::tarih(DateEdit2).addDays(TrackBar1->value()));
        KaydirmaDegisti();
    });
    // Runs when one end of the range changes; Bas is true for the lower end. The end just edited
    // is kept and the other gives way, then the slider is fitted to the new range.
    const auto aralik = [this](bool Bas) {
        if (!listelendi_ || ayarlaniyor_) return;
        const QScopedValueRollback<bool> k(ayarlaniyor_, true);
        QDate b = finansform::tarih(DateEdit2), s = finansform::tarih(DateEdit3);
        // A lower end set past the upper one pushes that to 180 days later: 1 July gives 28
        // December. The next line does the same in the other direction.
        if (Bas && b > s) finansform::tarihYaz(DateEdit3, s = b.addDays(180));
        if (!Bas && b > s) finansform::tarihYaz(DateEdit2, b = s.addDays(-180));
        const QDate v = finansform::tarih(DateEdit1);
        // The maximum must be set before the value, because QSlider cuts a value down to its
        // current range.
        TrackBar1->setMaximum(int(b.daysTo(s)));
        // A balance date within the new range stays and only the slider moves. One outside it is
        // set to the lower end, with the slider at 0.
        if (v >= b && v <= s) {
            TrackBar1->setValue(int(b.daysTo(v)));
        } else {
            finansform::tarihYaz(DateEdit1, b);
            TrackBar1->setValue(0);
        }
        KaydirmaDegisti();
    };
    connect(DateEdit2, &QDateEdit::dateChanged, this, [aralik] { aralik(true); });
    connect(DateEdit3, &QDateEdit::dateChanged, this, [aralik] { aralik(false); });
    connect(DateEdit1, &QDateEdit::dateChanged, this, [this] { bakiyeTarihi(); });
    connect(RadioVADE, &TRadyoGrubu::IndexDegisti, this, [this] { modDegisti(); });
    eylemBagla(Arama, [this] { CariBul(nullptr); });
    connect(IQGrap5, &QPushButton::clicked, this, finansform::sinirda([this] { CariBul(EditGLCRKODU); }));
    connect(IQGrap4, &QPushButton::clicked, this, finansform::sinirda([this] { CariBul(EditGDCRKODU); }));
    // A new reference date re-centres the range and recalculates, without building the filter
    // again. Before the first listing there is nothing to do.
    connect(RxDateEditTarih, &QLineEdit::editingFinished, this, finansform::sinirda([this] {
                if (listelendi_) Ortala();
            }));
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("Arama"),
                  QStringLiteral("Yaz"), QStringLiteral("OzelRapor"), QStringLiteral("Kapat")});
    EylemKosullari[Yaz] = [] { return anamenu::Kayitli(QStringLiteral("TOzelRaporF")); };
    FormHazirla();
    finansform::ozelRaporKosulu(*this);
}

// The grids are released and the pointers cleared before the query closes. D_CekSen is tested
// because the module may already be gone.
TK_CSValorF::~TK_CSValorF() {
    GridleriBirak();
    if (K_CSValorF == this) K_CSValorF = nullptr;
    if (CSValorFormu == this) CSValorFormu = nullptr;
    listelendi_ = false;
    if (D_CekSen) D_CekSen->Valor_Ds.close();
}

// Hands out the text exactly as typed, while TVmenuf converts a number to text.
QString TK_CSValorF::Opsiyon() const { return EditOpsiyon->text(); }
QString TK_CSValorF::VadeOrani() const { return EditVadeOrani->text(); }
int TK_CSValorF::VadeSecimi() const { return RadioVADE->ItemIndex(); }
QDate TK_CSValorF::Tarih() const { return RxDateEditTarih->Date(); }
// Only index 0 works with one common reference date. In the other mode Hesapla passes no date on
// and the print row keeps its value dates null.
bool TK_CSValorF::TarihliDegerler() const { return RadioVADE->ItemIndex() == 0; }
db::DataSet& TK_CSValorF::Liste() { return D_CekSen->Valor_Ds; }
QString TK_CSValorF::YazdirDosyasi() const { return QStringLiteral("ValorCEKSENET.lrd"); }

// The second box is read only if the first one is a number. Callers start both values at 0, so an
// unread rate stays 0, and the result must be checked before either is trusted.
bool TK_CSValorF::Degerler(double& Opsiyon, double& Oran) const {
    return sayi(EditOpsiyon->text(), Opsiyon) && sayi(EditVadeOrani->text(), Oran);
}

// Clearing listelendi_ keeps slider and date handlers idle until this showing has its own listing.
void TK_CSValorF::GosterIlk() {
    D_CekSen->Valor_Ds.close();
    listelendi_ = false;
    for (TJvCalcEdit* e : {CalcBRVLTUT, CalcBRTUT, CalcALVLTUT, CalcALTUT, CalcBKYVL, CalcBKY})
        TZtGenelCmp::JvCalcHassAyarla({e}, KpbHassasiyeti, KpbDisplayFormat);
}

// modDegisti is called directly because the radio group signals only a change, while the boxes
// must fit the current index in any case.
void TK_CSValorF::TemizleEk() {
    RxDateEditTarih->SetDate(finans::Bugun());
    for (QComboBox* c : {ComboEVRTR, ComboEVDRM}) c->setCurrentIndex(0);
    modDegisti();
}

// The reference date, the three value dates and the slider belong to index 0 only. The controls
// are hidden or disabled but keep their values, so Ortala may still write to them.
void TK_CSValorF::modDegisti() {
    const bool bugun = RadioVADE->ItemIndex() == 0;
    RxDateEditTarih->setVisible(bugun);
    for (QWidget* w : std::initializer_list<QWidget*>{DateBRVLTR, DateAKVLTR, DateEdit1}) w->setVisible(bugun);
    PanelKaydir->setEnabled(bugun);
}

// Refuses text that is no number as well as negative values. The listing is closed too, so no rows
// calculated with earlier rates stay on screen beside the rejected ones.
bool TK_CSValorF::FiltreOnKontrol() {
    double o = 0, r = 0;
    // a negative rate could make the factor 0 or negative
    if (!Degerler(o, r) || r < 0 || o < 0) {
        finans::Kutu(T("Vade veya Opsiyon oranlarını kontrol ediniz..."), "Bilgi", finans::mbBilgi);
        D_CekSen->Valor_Ds.close();
        return false;
    }
    return true;
}

// Works like the query of the movements form, on CEKSENET. TEMINAT_MI='0' keeps guarantee papers
// out, and unless the box is ticked only documents in local money, KPBDVZ='1', are taken.
QStringList TK_CSValorF::ListeSql(liste::TKosullar& K) {
    K.Esit(QStringLiteral("GL_CRKODU"), EditGLCRKODU->text().trimmed());
    K.Esit(QStringLiteral("GD_CRKODU"), EditGDCRKODU->text().trimmed());
    const QString tur = ComboEVRTR->currentText().trimmed();
    // "Kendi" has to find "Kendi Çekim" and "Kendi Senedim" alike, so the two short words become
    // prefix searches.
    if (tur == U("Kendi") || tur == U("Müşteri")) K.BaslarIle(QStringLiteral("EVRAK_TURU"), tur);
    else K.Combo(QStringLiteral("EVRAK_TURU"), tur);
    K.Combo(QStringLiteral("EVRAK_DURUMU"), ComboEVDRM->currentText().trimmed());
    K.BaslarIle(QStringLiteral("EVRAK_NO"), EditEVRNO->text());
    K.TarihAraligi(QStringLiteral("ODEME_GUNU"), DateVADE1->Date(), DateVADE2->Date());
    K.TarihAraligi(QStringLiteral("TARIHI"), DateTRH1->Date(), DateTRH2->Date());
    K.TarihAraligi(QStringLiteral("ODEME_TARIHI"), DateODEME1->Date(), DateODEME2->Date());
    if (!CheckDVZ->isChecked()) K.Sabit(QStringLiteral(" AND KPBDVZ='1'"));
    QStringList sql{QStringLiteral("SELECT * FROM CEKSENET"), QStringLiteral("WHERE BLCSKODU > 0 AND TEMINAT_MI='0'")};
    sql << K.Satirlar();
    const QString sira = SiralamaSatiri();
    if (!sira.isEmpty()) sql << sira;
    return sql;
}

// listelendi_ is off while the query is replaced, so no handler calculates from half-prepared
// rows. It must be on again before Ortala, which returns at once without it.
void TK_CSValorF::FiltreUygula() {
    listelendi_ = false;
    liste::TKosullar k;
    TZtAdQuery& q = D_CekSen->Valor_Ds;
    q.setSql(ListeSql(k));
    k.Bagla(q);
    if (!q.transaction().active()) q.transaction().start();
    q.open();
    for (const char* a : {"KPB_TUTAR", "PESIN_TUTARI"}) F(q, a).displayFormat = KpbDisplayFormat;
    Hesapla();
    listelendi_ = true;
    Ortala();
}

// Papers whose kind begins with "Kendi" are debit, all others credit. A cheque dated 1 March and
// due 30 April counts 60 days under index 1. Under index 0 Baz stays invalid and the reference
// date is used: from 31 March it is 30 days.
TValorF::Kalem TK_CSValorF::SatirOku(db::DataSet& L) {
    Kalem s;
    s.Borc = F(L, "EVRAK_TURU").asString().startsWith(U("Kendi"));
    s.Tutar = F(L, "KPB_TUTAR").asFloat();
    s.Tarih = F(L, "TARIHI").asDate();
    s.Vade = F(L, "ODEME_GUNU").asDate();
    if (RadioVADE->ItemIndex() == 1) s.Baz = s.Tarih;
    return s;
}

// Shared by the search action and the two account buttons, which pass the box to fill. Nothing
// changes if the search is disabled, unset or left without a choice, which is key -1.
void TK_CSValorF::CariBul(QLineEdit* Kutu) {
    if (!Arama->isEnabled() || !liste::secimler().CariAra) return;
    const liste::Secim s = liste::secimler().CariAra(AramaEkSart);
    if (s.Anahtar == -1) return;
    PageControl1->setCurrentIndex(0);
    if (Kutu) Kutu->setText(s.Kod);
    // the listing re-centres the slider
    FiltreleExecute();
}

// Sets the range to 90 days on each side of the reference date with the slider in the middle: 1
// June gives 3 March to 30 August and position 90 of 180. It then reopens the query and calculates
// again.
void TK_CSValorF::Ortala() {
    if (!listelendi_) return;
    {
        // The block ends before the query is reopened, so the flag covers only the lines that move
        // the controls.
        const QScopedValueRollback<bool> k(ayarlaniyor_, true);
        // Falls back to today if the reference date is empty or invalid, as the range needs a
        // centre.
        const QDate r = RxDateEditTarih->Date().isValid() ? RxDateEditTarih->Date() : finans::Bugun();
        finansform::tarihYaz(DateEdit2, r.addDays(-90));
        finansform::tarihYaz(DateEdit3, r.addDays(90));
        finansform::tarihYaz(DateEdit1, r);
        TrackBar1->setMaximum(180);
        TrackBar1->setValue(90);
    }
    // the calculated columns follow the new date
    TZtAdQuery& q = D_CekSen->Valor_Ds;
    // Closing and opening runs the same statement with the values already bound; Hesapla has to
    // follow because Son still belongs to the previous rows.
    q.close();
    q.open();
    Hesapla();
}

// Answers a date typed by the user. In a range of 3 March to 30 August, 10 March moves the slider
// to 7. A date outside is kept and the range is laid around it, the reverse of the range handler,
// which moves the date instead.
void TK_CSValorF::bakiyeTarihi() {
    if (!listelendi_ || ayarlaniyor_) return;
    const QScopedValueRollback<bool> k(ayarlaniyor_, true);
    const QDate v = finansform::tarih(DateEdit1), b = finansform::tarih(DateEdit2), s = finansform::tarih(DateEdit3);
    if (v >= b && v <= s) {
        TrackBar1->setValue(int(b.daysTo(v)));
    } else {
        finansform::tarihYaz(DateEdit2, v.addDays(-90));
        finansform::tarihYaz(DateEdit3, v.addDays(90));
        TrackBar1->setMaximum(180);
        TrackBar1->setValue(90);
    }
    KaydirmaDegisti();
}

// Works from the two sums already in Son and reads no rows: 1000 against 1250 gives 250, with the
// side as text. The moved balance date itself reaches the print row through YazdirHazirla.
void TK_CSValorF::KaydirmaDegisti() {
    // the present-value sums of both sides again
    if (!listelendi_) return;
    Son.BkyVadeli = std::fabs(Son.Borc.Vadeli - Son.Alacak.Vadeli);
    Son.BtrVadeli = valor::TarafMetni(Son.Borc.Vadeli, Son.Alacak.Vadeli);
    goster();
}

// Serves the summary table and the listing, the latter by its fixed name; other names give
// nullptr.
db::DataSet* TK_CSValorF::VeriBul(const QString& Bilesen) {
    if (Bilesen == Alt_T.name) return &Alt_T;
    if (Bilesen == QLatin1String("Valor_Ds")) return &D_CekSen->Valor_Ds;
    return nullptr;
}
