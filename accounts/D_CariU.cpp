// The current-account data module: its datasets, calculated fields, the
// reload after an account change and the handlers of the lists.
#include "accounts/D_CariU.h"
#include "accounts/D_CariIc.h"
#include "accounts/forms/CariGrupCombo.h"

#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "documents/common/BelgeRutin.h"
#include "documents/common/EFaturaMukellef.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/GrupKaynaklari.h"
#include "shell/generaldata/Hassasiyet.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <cmath>

using namespace cari;

// Builds the current-account datasets on the shared connection of D_Genel, pairs them with data
// sources, adds their calculated fields and installs the handlers that keep dependent lists in
// step. Scrolling the card dataset refreshes the open card form, then reopens the movement and
// limit rows of that account. The module knows the forms through global flags and hook structures,
// and tests these before it reaches into a form. LocateAktif is the common brake: while it is set,
// the scroll handlers return without reloading. D_Genel must exist before the module is made, and
// the fields must be defined before a handler fills them.
bool CariKartAcik = false, CekIslemi = false, TopluCariHrAcik = false, BakiyeAcik = false, CarHarRapAcik = false,
     BakiyeHrkAcik = false, OzelRaporBasiliyor = false, ValorFormAcik = false;

// CariKurHesapSerbest starts true, so amount edits convert until a routine switches that off for
// its own writes.
bool CariAraAcik = false, HizliCariAcik = false, CariListesiAcik = false, CariAraPazarlamaci = false,
     KarttanAcildi = false, FormZinciriKapat = false, CariKurHesapSerbest = true;
int CariFormHedef = 0;
double SecilenCariBlKodu = -1;
double HedefCariHrBlKodu = 0, HedefCariBlKodu = 0, HedefCekSenHrBlKodu = 0;
bool CekSecili = false;
TCariBelgeAcicilari CariBelgeAcicilari;
db::DataSet* BakiyeListeSonucu = nullptr;
QString SecilenCariKodu;
TCariKartFormu* K_CariF = nullptr;
TCariHrkFormu* K_CariHrkF = nullptr;
TCekSenHrkFormu* K_CekSenHrkF = nullptr;
TTaksitHrkFormu* K_TaksitHrkF = nullptr;
TTaksitListeFormu* F_TaksitHrkF = nullptr;
TCariHrRaporFormu* F_CarHarRapF = nullptr;
TPalvorAktarFormu* K_PalvorAktarF = nullptr;
QWidget* F_BakiyeF = nullptr;
QWidget* K_ExcelCariF = nullptr;
// Replaceable, since it is a std::function. The modal widget is asked first because it covers the
// active window; a window without an object name also gives an empty string.
std::function<QString()> EkrandakiIlkForm = [] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) w = QApplication::activeWindow();
    return w ? w->objectName() : QString();
};
TCariFaturaOkuma CariFaturaOkuma;
TD_Cari* D_Cari = nullptr;

namespace {

// The name given here is the one DataSetBul compares with, so renaming a dataset changes what
// callers must ask for.
void sorgu(TZtAdQuery& q, db::DataSource& s, const char* name, const char* sql) {
    q.name = QString::fromLatin1(name);
    if (sql) q.setSql(QString::fromLatin1(sql));
    s.setDataSet(&q);
}

// Field names are plain ASCII and read as Latin-1, but the display text holds Turkish letters and
// must go through UTF-8; "Hayır" would be garbled otherwise.
void hesapli(db::DataSet& d, const char* n, db::FieldType t, int size = 0, const char* display = nullptr) {
    db::Field& x = d.addField(QString::fromLatin1(n), t, size, db::FieldKind::Calculated);
    if (display) x.displayFormat = QString::fromUtf8(display);
}

// The display text holds two captions parted by a semicolon, the one for true first.
void evetHayir(db::DataSet& d, const char* n, const char* display) { hesapli(d, n, db::FieldType::Boolean, 0, display); }

// Reopens a list on the rows of one account; IS NULL (none) for a key of 0 or less.
void hesabinSatirlari(TZtAdQuery& q, const char* table, const QVariant& key) {
    // The query is closed before its text changes, and reopened only once text and parameter
    // agree.
    q.close();
    q.sql() = {QStringLiteral("SELECT * FROM ") + QString::fromLatin1(table)};
    // Only a null variant takes this branch; a numeric key, 0 included, is passed as the
    // parameter. The list still opens, so bound controls keep their columns.
    if (key.isNull()) {
        q.sql() << QStringLiteral("WHERE BLCRKODU IS NULL");
    } else {
        q.sql() << QStringLiteral("WHERE BLCRKODU=:BLCRKODU");
        q.paramByName(QStringLiteral("BLCRKODU")).setValue(key);
    }
    q.open();
}

// The paid-instalment fields: amounts paid and, with the remainders, what
// is left and how it was paid.
void taksitAlanlari(db::DataSet& d, bool kalan) {
    // Rows that are not paid instalments get zero amounts, and their remainder fields are left
    // unset.
    if (!(bir(d, "TAKSIT") && bir(d, "ODEDI"))) {
        f(d, "TK_TUTAR2").setValue(0.0);
        f(d, "TK_DOVIZ2").setValue(0.0);
        return;
    }
    const double tutar = f(d, "TUTAR").asFloat(), doviz = f(d, "DOVIZ").asFloat();
    f(d, "TK_TUTAR2").setValue(tutar);
    f(d, "TK_DOVIZ2").setValue(doviz);
    if (!kalan) return;
    // A row is compared in its own money: a currency row by DOVIZ against TK_DOVIZ, a local one by
    // TUTAR against TK_TUTAR. Only the remainder pair of that money is filled.
    const bool dovizli = !bir(d, "KPBDVZ");
    const double odenen = dovizli ? doviz : tutar;
    const double plan = f(d, dovizli ? "TK_DOVIZ" : "TK_TUTAR").asFloat();
    // cents apart count as equal
    const double fark = std::round((odenen - plan) * 1e6) / 1e6;
    // The stored remainder has no sign; the text beside it tells the direction. A local instalment
    // planned at 1000 and paid with 950 gives a difference of -50, so 50 and "Eksik Ödendi".
    // Rounding to six decimals turns floating-point noise into exactly 0, which reads "Tam
    // Ödendi", while a difference of 0.01 still counts.
    f(d, dovizli ? "TK_DVZKALAN" : "TK_KPBKALAN").setValue(std::fabs(fark));
    f(d, dovizli ? "TK_DVZKALAN_STR" : "TK_KPBKALAN_STR")
        .setValue(fark < 0 ? T("Eksik Ödendi") : fark > 0 ? T("Fazla Ödendi") : T("Tam Ödendi"));
}

// Pairs are target first, then source: the calculated Boolean on the left takes its value from the
// stored flag on the right.
void evetHayirDegerleri(db::DataSet& d, std::initializer_list<std::pair<const char*, const char*>> l) {
    for (const auto& [alan, kaynak] : l) f(d, alan).setValue(bir(d, kaynak));
}

void hareketEvetHayir(db::DataSet& d) {
    evetHayirDegerleri(d, {{"TUTAR_TURU2", "TUTAR_TURU"}, {"KPBDVZ2", "KPBDVZ"}, {"DVZ_HSISLE2", "DVZ_HSISLE"}});
}

// Sets LocateAktif for a scope and puts back what it found.
struct KonumlanmaKapsami {
    // The member initializer runs before the constructor body, so the old value is kept before the
    // flag is raised. Nested scopes therefore unwind correctly, and an exception restores the flag
    // too.
    bool onceki = LocateAktif;
    KonumlanmaKapsami() { LocateAktif = true; }
    ~KonumlanmaKapsami() { LocateAktif = onceki; }
};

} // namespace

TD_Cari::TD_Cari()
    : Cari_Ds(D_Genel->Lumora_DB), CariHr_Ds(D_Genel->Lumora_DB), CariBk_Ds(D_Genel->Lumora_DB),
      CariGrup_Ds(D_Genel->Lumora_DB), CariGrup2_Ds(D_Genel->Lumora_DB), Cari_Topla(D_Genel->Lumora_DB),
      Cari_Ara1_Ds(D_Genel->Lumora_DB), Cari_Ara2_Ds(D_Genel->Lumora_DB), CariHr_Ara_Ds(D_Genel->Lumora_DB),
      CariHr_Dv_Ds(D_Genel->Lumora_DB), CariBk_Ara_Ds(D_Genel->Lumora_DB), Valor_DS(D_Genel->Lumora_DB),
      Cari_Q(D_Genel->Lumora_DB), CariBk_Q(D_Genel->Lumora_DB), Update_SQL(D_Genel->Lumora_DB),
      CariGrup_SQL(D_Genel->Lumora_DB) {
    // The global is set before the rules are installed, so code reached from the setup steps can
    // already find the module.
    D_Cari = this;
    veriKumeleri();
    hesapAlanlari();
    yenilemeKurallari();
    kartKurallari();
    limitKurallari();
    grupKurallari();
    altGrupKurallari();
    hareketKurallari();
    // The resolver keeps a lambda holding this object, and the group registration below hands out
    // addresses of its data sources. Both must be withdrawn in the destructor under the same
    // names.
    hassasiyet::ModulKaydet(QStringLiteral("D_Cari"), [this](const QString& n) { return DataSetBul(n); });
    grup::KaynakKaydet({QStringLiteral("D_Cari.CariGrup_S"), &CariGrup_S, QStringLiteral("CARIGRUP"),
                        QStringLiteral("BLCGKODU"), &CariGrup2_S, T("Cari Alt Grupları"), 16314623, GrupEditoru::AltGrup});
}

TD_Cari::~TD_Cari() {
    grup::KaynakSil(QStringLiteral("D_Cari.CariGrup_S"));
    hassasiyet::ModulSil(QStringLiteral("D_Cari"));
    // The global is cleared only when it still points here, so destroying an older instance does
    // not hide a newer one.
    if (D_Cari == this) D_Cari = nullptr;
}

void TD_Cari::veriKumeleri() {
    sorgu(Cari_Ds, Cari_S, "Cari_Ds", "select * from CARI");
    sorgu(CariHr_Ds, CariHr_S, "CariHr_Ds", "select * from CARIHR");
    sorgu(CariBk_Ds, CariBk_S, "CariBk_Ds", "select * from CARIBK");
    sorgu(CariGrup_Ds, CariGrup_S, "CariGrup_Ds", "select * from CARIGRUP");
    sorgu(CariGrup2_Ds, CariGrup2_S, "CariGrup2_Ds", "SELECT * FROM CARIGRUP2");
    sorgu(Cari_Topla, DataSource1, "Cari_Topla", "SELECT * FROM AYAR");
    sorgu(Cari_Ara1_Ds, Cari_Ara1_S, "Cari_Ara1_Ds", "SELECT * FROM CARI");
    sorgu(Cari_Ara2_Ds, Cari_Ara2_S, "Cari_Ara2_Ds", "select *  from CARI");
    sorgu(CariHr_Ara_Ds, CariHr_Ara_S, "CariHr_Ara_Ds", "SELECT * FROM CARIHR");
    sorgu(CariHr_Dv_Ds, CariHr_Dv_S, "CariHr_Dv_Ds", "SELECT * FROM CARIHR");
    sorgu(CariBk_Ara_Ds, CariBk_Ara_S, "CariBk_Ara_Ds", "SELECT * FROM CARIBK");
    sorgu(Valor_DS, Valor_S, "Valor_DS", "SELECT * FROM CARIHR");
    // These four work queries get a name only: no text, no data source and no entry in DataSetBul.
    // Whoever uses one sets its SQL first.
    for (auto [q, n] : {std::pair{&Cari_Q, "Cari_Q"}, std::pair{&CariBk_Q, "CariBk_Q"},
                        std::pair{&Update_SQL, "Update_SQL"}, std::pair{&CariGrup_SQL, "CariGrup_SQL"}})
        q->name = QString::fromLatin1(n);
}

// The cast brings the derived movement query to the common pointer type, because a braced list
// needs one element type. Names are compared exactly, including case.
db::DataSet* TD_Cari::DataSetBul(const QString& Name) {
    for (TZtAdQuery* q : {&Cari_Ds, &CariHr_Ds, &CariBk_Ds, &CariGrup_Ds, &CariGrup2_Ds, &Cari_Topla, &Cari_Ara1_Ds,
                          &Cari_Ara2_Ds, static_cast<TZtAdQuery*>(&CariHr_Ara_Ds), &CariHr_Dv_Ds, &CariBk_Ara_Ds, &Valor_DS})
        if (q->name == Name) return q;
    return nullptr;
}

// A closed settings dataset and a missing column both give an empty string, so a setting tested
// against "1" counts as off in either case.
QString TD_Cari::ayar(const char* Name) const {
    if (!D_Genel->Ayar_Ds.active()) return {};
    const db::Field* x = D_Genel->Ayar_Ds.findField(QLatin1String(Name));
    return x ? x->asString() : QString();
}

bool TD_Cari::dovizKullan() const { return ayar("DVZKUL") == QLatin1String("1"); }

// Commit and rollback act on the connection that the module's datasets share, not on one dataset.
void TD_Cari::commit() { VeriModuluCommit(D_Genel->Lumora_DB); }
void TD_Cari::rollback() { VeriModuluRollback(D_Genel->Lumora_DB); }

void TD_Cari::hesapAlanlari() {
    using db::FieldType;
    const QString modul = QStringLiteral("D_Cari");
    // The callback defines the calculated fields and the handler assigned afterwards fills them by
    // name; a field added to one must be added to the other.
    finans::AlanlariKur(Cari_Ds, QStringLiteral("CARI"), modul,
                        [](TZtAdQuery& q) { hesapli(q, "ADISOYADI", FieldType::String, 41); });
    Cari_Ds.onCalcFields = [](db::DataSet& d) { f(d, "ADISOYADI").setValue(s(d, "ADI") + QLatin1Char(' ') + s(d, "SOYADI")); };

    finans::AlanlariKur(Cari_Ara2_Ds, QStringLiteral("CARI"), modul, [](TZtAdQuery& q) {
        evetHayir(q, "ISKONTO2", "Evet;Hayır");
        hesapli(q, "CARIKODUBARKOD", FieldType::String, 30);
        hesapli(q, "ADISOYADI", FieldType::String, 50);
    });
    Cari_Ara2_Ds.onCalcFields = [](db::DataSet& d) {
        f(d, "ISKONTO2").setValue(bir(d, "ISKONTO"));
        // The code is framed by asterisks, so C001 becomes *C001*; both asterisks count toward the
        // field's 30 characters.
        f(d, "CARIKODUBARKOD").setValue(QLatin1Char('*') + s(d, "CARIKODU") + QLatin1Char('*'));
        f(d, "ADISOYADI").setValue(s(d, "ADI") + QLatin1Char(' ') + s(d, "SOYADI"));
    };

    finans::AlanlariKur(CariBk_Ds, QStringLiteral("CARIBK"), modul,
                        [](TZtAdQuery& q) { evetHayir(q, "KR_LIMUYAR2", "Var;Yok"); });
    finans::AlanlariKur(CariBk_Ara_Ds, QStringLiteral("CARIBK"), modul, nullptr);
    CariBk_Ds.onCalcFields = [](db::DataSet& d) { f(d, "KR_LIMUYAR2").setValue(bir(d, "KR_LIMUYAR")); };

    // Static storage lets the lambdas below use this one without a capture, so none of them refers
    // to a local of this function after it has returned.
    static const auto taksitTanimlari = [](db::DataSet& d, bool kalan) {
        hesapli(d, "TK_TUTAR2", FieldType::Float);
        hesapli(d, "TK_DOVIZ2", FieldType::Float);
        if (!kalan) return;
        hesapli(d, "TK_KPBKALAN", FieldType::Float);
        hesapli(d, "TK_KPBKALAN_STR", FieldType::String, 15);
        hesapli(d, "TK_DVZKALAN", FieldType::Float);
        hesapli(d, "TK_DVZKALAN_STR", FieldType::String, 15);
    };
    static const auto hareketTanimlari = [](db::DataSet& d) {
        evetHayir(d, "TUTAR_TURU2", "Borç;Alacak");
        evetHayir(d, "KPBDVZ2", "KPB;Döviz");
        evetHayir(d, "DVZ_HSISLE2", "Döviz;KPB");
    };
    finans::AlanlariKur(CariHr_Ds, QStringLiteral("CARIHR"), modul, [](TZtAdQuery& q) {
        hareketTanimlari(q);
        hesapli(q, "FATIRS", FieldType::String, 20);
        taksitTanimlari(q, true);
    });
    CariHr_Ds.onCalcFields = [](db::DataSet& d) {
        // The extra values are worked out only while a movement form shows them; otherwise the
        // fields stay unset and scrolling is cheaper.
        if (!(CariHrFormAcik || TaksitHrkKartAcik || CekSenHrkAcik)) return;
        hareketEvetHayir(d);
        // The first flag that is set decides: a row marked for both invoice and dispatch note
        // reads as an invoice movement.
        f(d, "FATIRS").setValue(bir(d, "FATCARI")   ? T("Fatura Hareketi")
                                : bir(d, "IRSCARI") ? T("İrsaliye Hareketi")
                                : bir(d, "NAKCARI") ? T("Nakliye Hareketi")
                                                    : QString());
        if (TaksitHrkKartAcik) taksitAlanlari(d, true);
    };

    static const auto bakiyeTanimlari = [](db::DataSet& d) {
        hesapli(d, "KTPLBKY", FieldType::Float);
        hesapli(d, "KTPLBTR", FieldType::String, 6);
        hesapli(d, "DTPLBKY", FieldType::Float);
        hesapli(d, "DTPLBTR", FieldType::String, 6);
    };
    finans::AlanlariKur(CariHr_Ara_Ds, QStringLiteral("CARIHR"), modul, [](TZtAdQuery& q) {
        hareketTanimlari(q);
        taksitTanimlari(q, true);
        for (const char* n : {"DVZKUL2", "TAKSIT2", "ODEDI2"}) evetHayir(q, n, "Evet;Hayır");
        bakiyeTanimlari(q);
        hesapli(q, "TAKSIT_GUN", FieldType::Integer);
        hesapli(q, "FATURA_TIPI", FieldType::String, 15);
    });
    CariHr_Ara_Ds.onCalcFields = [](db::DataSet& d) {
        // The last test asks whether the invoice hook is registered, not what it returns. This
        // block stands before the LocateAktif test, so the invoice kind is filled even during a
        // locate.
        if (OzelRaporBasiliyor && bir(d, "FATCARI") && CariFaturaOkuma.FaturaDurumu) {
            static const char* const tipler[] = {"Satış Fat.", "Satış İade", "Satış Fat.", "Satış İade", "Alış Fat.",
                                                 "Alış İade"};
            // The kind is that of the invoice loaded at this moment, not one read from the row. It
            // is right only for the row whose invoice was just loaded, which is why
            // CariHr_Ara_DsAfterScroll recalculates that single row. Values outside the table,
            // such as -1 for no invoice, leave the field unset.
            const int k = CariFaturaOkuma.FaturaDurumu();
            if (k >= 0 && k <= 5) f(d, "FATURA_TIPI").setValue(T(tipler[k]));
        }
        if (LocateAktif) return;
        // The movement report wins over the instalment list when both are open. The choice of the
        // balance function below uses the same order, so table and function belong to the same
        // form.
        db::DataSet* rx = CarHarRapAcik && F_CarHarRapF   ? F_CarHarRapF->RxBky_T
                          : TaksitListesiAcik && F_TaksitHrkF ? F_TaksitHrkF->RxBky_T
                                                          : nullptr;
        const auto* bakiye = CarHarRapAcik && F_CarHarRapF     ? &F_CarHarRapF->Bakiye
                             : TaksitListesiAcik && F_TaksitHrkF ? &F_TaksitHrkF->Bakiye
                                                                 : nullptr;
        // A balance function, when set, replaces the search through the table; if it finds
        // nothing, the table is not tried. The function spares a lookup through the table for each
        // row calculated.
        QVariantList l;
        if (bakiye && *bakiye)
            (*bakiye)(f(d, "BLCHKODU").asFloat(), l);
        else if (rx && rx->active())
            l = rx->lookup(QStringLiteral("BLCHKODU"), {f(d, "BLCHKODU").value()},
                           QStringLiteral("KPB_HRK_BKY;KPB_HRK_BTR;DVZ_HRK_BKY;DVZ_HRK_BTR"))
                    .toList();
        {
            // The four values must come in the order local balance, its side, currency balance,
            // its side. A movement without a balance gives an empty list, and its fields stay
            // unset.
            if (l.size() == 4) {
                f(d, "KTPLBKY").setValue(l[0]);
                f(d, "KTPLBTR").setValue(l[1]);
                f(d, "DTPLBKY").setValue(l[2]);
                f(d, "DTPLBTR").setValue(l[3]);
            }
        }
        if (CarHarRapAcik || TaksitListesiAcik || BakiyeHrkAcik) {
            hareketEvetHayir(d);
            evetHayirDegerleri(d, {{"DVZKUL2", "DVZKUL"}});
        }
        if (!TaksitListesiAcik) return;
        const bool taksit = bir(d, "TAKSIT");
        f(d, "TAKSIT2").setValue(taksit);
        if (taksit) {
            f(d, "ODEDI2").setValue(bir(d, "ODEDI"));
            const QDate vade = f(d, "VADE").asDate();
            // An instalment still open (ODEDI "0") is measured against today, another against its
            // payment date. The result is positive before the due date and negative after it: due
            // on the 10th and paid on the 15th gives -5, open on the 1st gives 9.
            const QDate karsi = s(d, "ODEDI") != QLatin1String("0") ? f(d, "TAK_ODTRH").asDate() : QDate::currentDate();
            if (vade.isValid() && karsi.isValid()) f(d, "TAKSIT_GUN").setValue(int(karsi.daysTo(vade)));
        }
        taksitAlanlari(d, true);
    };

    finans::AlanlariKur(CariHr_Dv_Ds, QStringLiteral("CARIHR"), modul,
                        [](TZtAdQuery& q) { taksitTanimlari(q, false); });
    CariHr_Dv_Ds.onCalcFields = [](db::DataSet& d) {
        // Here only the paid amounts are filled, since this dataset has no remainder fields;
        // passing true would write to fields that were not defined.
        if (TaksitListesiAcik) taksitAlanlari(d, false);
    };

    finans::AlanlariKur(Valor_DS, QStringLiteral("CARIHR"), modul, [](TZtAdQuery& q) {
        evetHayir(q, "TUTAR_TURU2", "Borç;Alacak");
        hesapli(q, "VADEGUNU", FieldType::Float);
        hesapli(q, "PESINDEGERI", FieldType::Float);
        bakiyeTanimlari(q);
        for (const char* n : {"DVZKUL2", "KPBDVZ2", "DVZ_HSISLE2", "TAKSIT2", "ODEDI2"}) evetHayir(q, n, "Evet;Hayır");
        taksitTanimlari(q, false);
    });
    Valor_DS.onCalcFields = [](db::DataSet& d) {
        f(d, "TUTAR_TURU2").setValue(bir(d, "TUTAR_TURU"));
        if (!ValorFormAcik || !CSValorFormu) return;
        // A movement without a due date is valued from its own date.
        const QDate v = f(d, "VADE").isNull() ? f(d, "TARIHI").asDate() : f(d, "VADE").asDate();
        const QDate ref = CSValorFormu->Tarih();
        // Without two valid dates the day count and the cash value stay unset.
        if (!v.isValid() || !ref.isValid()) return;
        // Positive days mean that the movement falls due after the reference date, negative days
        // that it was due before it.
        const double gun = double(ref.daysTo(v)), tutar = f(d, "TUTAR").asFloat();
        const double opsiyon = CSValorFormu->Opsiyon().toDouble(), oran = CSValorFormu->VadeOrani().toDouble();
        f(d, "VADEGUNU").setValue(gun);
        // The rate is a percentage per 30 days, applied as simple interest. For 60 days at 3 the
        // factor is 60 * 3 / 100 / 30 + 1 = 1.06.
        const double carpan = std::fabs(gun) * oran / 100.0 / 30.0 + 1.0;
        double pesin = tutar;
        // A later due date is discounted and a past one is charged: with the factor 1.06, an
        // amount of 1060 becomes 1000 or 1123.60. The option days are a tolerance, and a distance
        // equal to them still leaves the amount unchanged.
        if (std::fabs(gun) > opsiyon) pesin = gun > 0 ? tutar / carpan : gun < 0 ? tutar * carpan : tutar;
        f(d, "PESINDEGERI").setValue(pesin);
    };
}

void TD_Cari::yenilemeKurallari() {
    for (TZtAdQuery* q : {&Cari_Ds, &CariHr_Ds, &CariBk_Ds, &CariGrup_Ds, &CariGrup2_Ds})
        q->beforeRefresh = [](db::DataSet& ds) { TZtGenelCmp::DataSetYenile(ds); };
    Cari_Ds.afterScroll = [this](db::DataSet& d) { Cari_DsAfterScroll(d); };
    Cari_Ds.afterPost = [this](db::DataSet& d) {
        // The save is finished first, so the form's follow-up and the reload work after it.
        kartKaydiBitir();
        if (CariKartAcik && K_CariF && K_CariF->KayitSonrasi) TBelgeAktarimi::Sonra(K_CariF->KayitSonrasi);
        // The reload closes and reopens CariHr_Ds, so it is skipped while a movement form or the
        // instalment list is open; it would take away the movement being worked on.
        if (!(CariHrFormAcik || TaksitHrkKartAcik || CekSenHrkAcik || TaksitListesiAcik)) Cari_DsAfterScroll(d);
    };
    Cari_Ds.afterCancel = [this](db::DataSet& d) {
        pdaSifreSifirla();
        // The rollback comes before the form hook and the reload, so both read the restored data
        // and not what the cancelled edit had written.
        rollback();
        if (CariKartAcik && K_CariF) cagir(K_CariF->IptalSonrasi);
        Cari_DsAfterScroll(d);
    };
    Cari_Ds.afterDelete = [this](db::DataSet& d) {
        kartKaydiBitir();
        Cari_DsAfterScroll(d);
    };
    CariHr_Ds.afterScroll = [this](db::DataSet& d) { CariHr_DsAfterScroll(d); };
    // The state is watched on the data source rather than the dataset; the handler uses it to
    // switch the print buttons.
    CariHr_S.onStateChange = [this](db::DataSource&) { CariHr_SStateChange(); };
    Cari_Ara2_Ds.afterScroll = [this](db::DataSet& d) { Cari_Ara2_DsAfterScroll(d); };
    // Edits in this list commit with each post, unlike the card, whose save is closed by
    // kartKaydiBitir.
    Cari_Ara2_Ds.afterPost = [this](db::DataSet&) { commit(); };
    CariHr_Ara_Ds.afterScroll = [this](db::DataSet& d) { CariHr_Ara_DsAfterScroll(d); };
    CariHr_Ara_Ds.afterPost = [this](db::DataSet&) { commit(); };
}

// The argument is unused: the handler works on Cari_Ds itself and is also called directly after a
// post, cancel or delete.
void TD_Cari::Cari_DsAfterScroll(db::DataSet&) {
    if (LocateAktif) return;
    db::DataSet& d = Cari_Ds;
    // Brings the group dataset to the card's group; left out during a document transfer, which
    // also keeps its movement list further down.
    if (!BelgeAktariliyor) CariGrupLocate(QStringLiteral("GRUP_ADI"), f(d, "GRUBU").value());
    const bool yeni = d.state() == db::DataSetState::Insert;
    if (CariKartAcik && K_CariF) {
        QWidget* form = K_CariF->Form;
        // The account code can be typed only while the card has no key yet, that is, before its
        // first save.
        if (QWidget* kod = kontrol(form, "DBEdit16")) kod->setEnabled(f(d, "BLCRKODU").asFloat() <= 0);
        auto* resim = kontrol<QLabel>(form, "Image1");
        bool gosterildi = false;
        const double rs = f(d, "BLRSKODU").asFloat();
        // The order of tests matters: the picture is looked up only for a card with a picture key
        // above 0, and ResimLocate must succeed before Resim_Ds is read.
        if ((yeni || !d.isEmpty()) && rs > 0 && ResimLocate(QStringLiteral("BLRSKODU"), rs) && resim) {
            db::DataSet& r = D_Genel->Resim_Ds;
            db::Field* zip = r.findField(QStringLiteral("ZIPLI_DOSYA"));
            // the picture only goes into the control: scrolling starts no program
            if (zip && zip->asInteger() != 0 && ZtGenel1)
                ZtGenel1->GDBFileLoad(s(r, "DOSYAADI"), resim, f(r, "RESIM"), false, false, QString());
            else {
                QPixmap p;
                p.loadFromData(f(r, "RESIM").asBytes());
                resim->setPixmap(p);
            }
            gosterildi = true;
        }
        // Without this the picture of the previous account would stay on the card.
        if (resim && !gosterildi) resim->clear();
        if (auto* alt = kontrol<QComboBox>(form, "DBComboALT")) CariAltGrupComboYukle(*alt, s(d, "GRUBU"));
        CrDovizObjAyar();
        cagir(K_CariF->PazObjAyar);
        cagir(K_CariF->BakiyeTemizle);
        cagir(K_CariF->DBCheckVADEClick);
        if (EFaturaKullan) cagir(K_CariF->DBComboEFATDataChange);
    }
    // A new card or an empty list has no key to filter by, so both detail lists are reopened on
    // the null key and the previous account's rows disappear.
    if (yeni || d.isEmpty()) {
        hesabinSatirlari(CariHr_Ds, "CARIHR", QVariant());
        hesabinSatirlari(CariBk_Ds, "CARIBK", QVariant());
        return;
    }
    const QVariant key = f(d, "BLCRKODU").value();
    if (!BelgeAktariliyor) {
        TZtAdQuery& h = CariHr_Ds;
        h.close();
        h.sql() = {QStringLiteral("SELECT * FROM CARIHR"), QStringLiteral("WHERE BLCRKODU=:BLCRKODU")};
        // The first matching form decides the filter. The cheque/note form sees its own kind
        // without instalments; the instalment forms see rows without a cheque link, paid or not.
        // Otherwise unpaid instalments are hidden too, so TAKSIT '1' with ODEDI '0' drops out,
        // except while the invoice form is open, which gets the account's rows unfiltered.
        if (CekSenHrkAcik)
            h.sql() << (CekIslemi ? QStringLiteral(" AND TAKSIT='0' AND (CEK_TIPI='Kendi Çekim' OR CEK_TIPI='Müşteri Çeki')")
                                  : QStringLiteral(" AND TAKSIT='0' AND (CEK_TIPI='Kendi Senedim' OR CEK_TIPI='Müşteri Senedi')"));
        else if (TaksitHrkKartAcik || TaksitListesiAcik)
            h.sql() << QStringLiteral(" AND CEK_BAGNO IS NULL");
        else if (!FaturaFormuAktif)
            h.sql() << QStringLiteral(" AND CEK_BAGNO IS NULL AND ((TAKSIT='1' AND ODEDI='1') OR TAKSIT ='0')");
        // The key breaks ties between movements of one day, which keeps their order stable across
        // reloads.
        h.sql() << QStringLiteral("ORDER BY TARIHI,BLCHKODU");
        h.paramByName(QStringLiteral("BLCRKODU")).setValue(key);
        h.open();
    }
    // Limits are kept per currency, so they are read only when the settings allow currencies. This
    // also runs during a document transfer.
    if (dovizKullan()) hesabinSatirlari(CariBk_Ds, "CARIBK", key);
}

void TD_Cari::CariHr_DsAfterScroll(db::DataSet& d) {
    if (LocateAktif) return;
    if (CariHrFormAcik && K_CariHrkF) {
        cagir(K_CariHrkF->CHDovizObjAyar);
        cagir(K_CariHrkF->DBComboBox1DataChange);
        cagir(K_CariHrkF->DBComboBANKAChange);
    }
    if (CekSenHrkAcik && K_CekSenHrkF) {
        cagir(K_CekSenHrkF->CSDovizObjAyar);
        cagir(K_CekSenHrkF->CekSenObjDuzenle);
    }
    if (TaksitHrkKartAcik && K_TaksitHrkF) {
        // The count test guards index 2. The third entry's caption follows the side of the
        // movement: "0" gives Slip, "1" gives Kredi Kartı, and another value leaves the caption
        // alone.
        if (auto* c = kontrol<QComboBox>(K_TaksitHrkF->Form, "DBComboISTURU"); c && c->count() > 2) {
            const QString tur = s(d, "TUTAR_TURU");
            if (tur == QLatin1String("0")) c->setItemText(2, T("Slip"));
            else if (tur == QLatin1String("1")) c->setItemText(2, T("Kredi Kartı"));
        }
        cagir(K_TaksitHrkF->TaksitObjAyarla);
    }
}

void TD_Cari::CariHr_SStateChange() {
    // Printing is allowed only from an open list with no pending edit, so that unsaved values are
    // not printed.
    const bool serbest = CariHr_Ds.active() && !CariHr_Ds.editing();
    if (CariHrFormAcik && K_CariHrkF)
        if (QWidget* b = kontrol(K_CariHrkF->Form, "SpeedYazdir")) b->setEnabled(serbest);
    if (TaksitHrkKartAcik && K_TaksitHrkF)
        if (QWidget* b = kontrol(K_TaksitHrkF->Form, "SpeedYazdir")) b->setEnabled(serbest);
    // This form's button name is in capitals, unlike the two above; the lookup goes by name.
    if (CekSenHrkAcik && K_CekSenHrkF)
        if (QWidget* b = kontrol(K_CekSenHrkF->Form, "SpeedYAZDIR")) b->setEnabled(serbest);
}

void TD_Cari::Cari_Ara2_DsAfterScroll(db::DataSet& d) {
    // The limit rows are read only while the balances list is open and currencies are in use,
    // which spares a query on other scrolls.
    if (LocateAktif || !BakiyeAcik || !dovizKullan()) return;
    const bool bos = d.isEmpty();
    hesabinSatirlari(CariBk_Ara_Ds, "CARIBK", bos ? QVariant() : f(d, "BLCRKODU").value());
    if (auto* l = kontrol<QLabel>(F_BakiyeF, "LabelSTATE"))
        l->setText(bos ? QStringLiteral("  ")
                       : QStringLiteral("  ") + s(d, "UNVANI") + QStringLiteral("  ") + s(d, "ADI") + QLatin1Char(' ') +
                             s(d, "SOYADI") + T(" Carisine ait Döviz Hesap Ayrıntıları"));
}

void TD_Cari::CariHr_Ara_DsAfterScroll(db::DataSet& d) {
    if (TaksitListesiAcik && F_TaksitHrkF) cagir(F_TaksitHrkF->OdemePaneliDoldur);
    // Lines of the previous row's invoice are closed first, so a row that is not an invoice does
    // not keep showing them.
    cagir(CariFaturaOkuma.SatirlariKapat);
    if (OzelRaporBasiliyor && s(d, "IS_TURU") == QLatin1String("Fatura") && CariFaturaOkuma.FaturaYukle) {
        {
            // Loading the invoice runs with LocateAktif set, so scroll handlers that test it do
            // not reload meanwhile. The scope must end before SatiriYenile: the calculation
            // returns early under that flag and would leave out the balances.
            KonumlanmaKapsami k;
            CariFaturaOkuma.FaturaYukle(s(d, "EVRAKNO"));
        }
        // the row's invoice kind comes from the invoice just loaded
        if (&d == &CariHr_Ara_Ds) CariHr_Ara_Ds.SatiriYenile();
    }
}

void TCariHrAraQuery::HesaplariYenile() {
    // Works on the rows already in memory without running the query again, and notifies the views
    // once at the end rather than per row.
    for (auto& r : rows()) calculate(*r);
    notifyDataSetChanged();
}

void TCariHrAraQuery::SatiriYenile() {
    Row* r = currentRow();
    // An empty list has no current row, and then nothing is calculated or notified.
    if (!r) return;
    calculate(*r);
    notifyDataSetChanged();
}

void CariModulKaydet() {
    // The main window receives a factory, not an instance. The shared pointer to void keeps the
    // original deleter, so releasing it still runs the destructor of TD_Cari.
    anaf::ModulKaydet(QStringLiteral("D_Cari"), [] { return std::static_pointer_cast<void>(std::make_shared<TD_Cari>()); });
}
