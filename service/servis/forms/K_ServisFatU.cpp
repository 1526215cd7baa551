/*
 * Lists the service slips of one account and hands the selected ones over into a single new sales
 * invoice. The filter asks the slip interface for the list, the grid shows ServisAra2_Ds, and the
 * hand-over copies the chosen slips into the copy tables of D_Servis and the shared Kopya globals
 * before it starts the invoice command. The key of a saved invoice comes back in
 * KaydedilenFaturaBlKodu, and a value above 0 lets the slips be marked. The order clear, fill,
 * run, mark matters, because the globals are shared with the invoice side and are cleared again on
 * leaving.
 */
#include "service/servis/forms/K_ServisFatU.h"

#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/forms/DonusumTamponu.h"
#include "documents/invoice/D_FaturaU.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "documents/trade/ServisFisleri.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeFormu.h"
#include "service/servis/D_ServisU.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"
#include "ui/grid/ZtGridRow.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using belgef::adli;

namespace {

// The literals are UTF-8 with Turkish letters, so fromLatin1 would spoil them; without ZtGenel1
// the text stays untranslated.
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
// For plain ASCII names of fields, which must not go through the translation.
QString L(const char* s) { return QString::fromLatin1(s); }
db::Field& F(const db::DataSet& d, const char* n) { return d.fieldByName(L(n)); }

db::DataSet& fisler() { return D_Servis->ServisAra2_Ds; }

// Resets the whole hand-over state. KopyaFisVar is the flag that says a conversion waits, so a
// global added to the hand-over has to be reset here too.
void kopyaTemizle() {
    KopyaFisVar = false;
    KopyaKaynak.clear();
    KopyaCariKodu.clear();
    KopyaPazarlamaciKodu = 0;
    KopyaServisNolari.clear();
    KopyaServisTarihleri.clear();
    KopyaServisTarihi = QDate();
    ServisKopyaNotu.clear();
}

} // namespace

TK_ServisFatF::TK_ServisFatF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_ServisFatF"));
    resize(820, 560);
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T("Servis Faturalandır"));
    ana->addWidget(ZTFormHeader1);

    auto* filtre = adli(new QGroupBox(this), "GroupBox1");
    auto* g = new QGridLayout(filtre);
    EditCARIKODU = adli(new QLineEdit(filtre), "EditCARIKODU");
    EditCARIKODU->setMaxLength(30);
    SpeedButton3 = adli(new QToolButton(filtre), "SpeedButton3");
    SpeedButton3->setText(QStringLiteral("..."));
    SpeedButton3->setToolTip(T("Cari kodunu bul (F5)"));
    EditSRVNO = adli(new QLineEdit(filtre), "EditSRVNO");
    EditSRVNO->setMaxLength(30);
    g->addWidget(new QLabel(T("Cari Kodu"), filtre), 0, 0);
    g->addWidget(EditCARIKODU, 0, 1);
    g->addWidget(SpeedButton3, 0, 2);
    g->addWidget(new QLabel(T("Servis No"), filtre), 1, 0);
    g->addWidget(EditSRVNO, 1, 1, 1, 2);
    RadioFAT = adli(new TRadyoGrubu(filtre), "RadioFAT");
    RadioFAT->setTitle(T(" Fiş Durumu "));
    RadioFAT->SetItems({T("Tümü"), T("Faturalananlar"), T("Faturalanmayanlar")});
    g->addWidget(RadioFAT, 2, 0, 1, 3);
    // Puts a from/to pair into a titled box that spans the three filter rows of one grid column.
    // The two edits are created on the filter box; adding them to the inner layout moves them
    // under the new box.
    auto ikili = [&](const char* baslik, const char* ad, const char* e1, const char* e2, QWidget* bir, QWidget* iki,
                     int sutun) {
        auto* k = adli(new QGroupBox(T(baslik), filtre), ad);
        auto* l = new QGridLayout(k);
        l->addWidget(new QLabel(T(e1), k), 0, 0);
        l->addWidget(bir, 0, 1);
        l->addWidget(new QLabel(T(e2), k), 1, 0);
        l->addWidget(iki, 1, 1);
        g->addWidget(k, 0, sutun, 3, 1);
    };
    DateTARIHI1 = adli(new TsDBDateEdit(filtre), "DateTARIHI1");
    DateTARIHI2 = adli(new TsDBDateEdit(filtre), "DateTARIHI2");
    ikili(" Servis Fiş Tarihi ", "GroupBoxTARIH", "Tarihinden", "Tarihine", DateTARIHI1, DateTARIHI2, 3);
    RxCalcKPB1 = adli(new TJvCalcEdit(filtre), "RxCalcKPB1");
    RxCalcKPB2 = adli(new TJvCalcEdit(filtre), "RxCalcKPB2");
    ikili(" KPB Servis Tutarı ", "GroupBoxKPB", "Min", "Max", RxCalcKPB1, RxCalcKPB2, 4);
    ana->addWidget(filtre);

    auto* dugmeler = new QHBoxLayout;
    auto dugme = [&](const char* ad, const char* metin, const char* ipucu) {
        auto* b = adli(new QPushButton(T(metin), this), ad);
        // In a dialog a push button is auto-default, so Enter in a filter edit would otherwise
        // press one of these buttons.
        b->setAutoDefault(false);
        if (ipucu) b->setToolTip(T(ipucu));
        return b;
    };
    SpeedButton1 = dugme("SpeedButton1", "Filtrele", "Filtrele (F2)");
    SpeedButton4 = dugme("SpeedButton4", "Temizle (Alt+T)", nullptr);
    dugmeler->addWidget(SpeedButton1);
    dugmeler->addWidget(SpeedButton4);
    dugmeler->addStretch(1);
    ana->addLayout(dugmeler);

    ZTRXDBGrid1 = belgef::satirGridi(this, &D_Servis->ServisAra2_S,
                                     QList<belgef::SatirKolonu>{{"FIS_DURUM", "Fiş Durumu "},
                                                                {"CARIKODU", "Cari Kodu"},
                                                                {"UNVANI", "Tic.Unvanı"},
                                                                {"ADISOYADI", "Adı Soyadı"},
                                                                {"FIS_NO", "Fiş No"},
                                                                {"GEL_TARIHI", "Gel.Tarihi"},
                                                                {"GEN_TOPLAM", "Genel Toplam"}});
    ZTRXDBGrid1->setObjectName(QStringLiteral("ZTRXDBGrid1"));
    ZTRXDBGrid1->SetReadOnly(true);
    // The hand-over reads this selection, so several slips can go into one invoice.
    ZTRXDBGrid1->SetMultiSelect(true);
    belgef::fisRenkleri(*ZTRXDBGrid1);
    ana->addWidget(ZTRXDBGrid1, 1);
    ana->addWidget(new QLabel(T(" Birden fazla seçim yapmak istiyorsanız Ctrl tuşuna basarak mouse ile seçiniz."), this));

    auto* alt = new QHBoxLayout;
    RadioGroup1 = belgef::birlesimSecenekleri(this);
    alt->addWidget(RadioGroup1, 1);
    auto* sag = new QVBoxLayout;
    DFWEncartaButton1 = dugme("DFWEncartaButton1", "Faturalandır", "Seçilen Servis Fişlerini Faturalandır (F8)");
    DFWEncartaButton2 = dugme("DFWEncartaButton2", "İptal", "Kapat (Esc)");
    sag->addWidget(DFWEncartaButton1);
    sag->addWidget(DFWEncartaButton2);
    alt->addLayout(sag);
    ana->addLayout(alt);

    connect(SpeedButton1, &QPushButton::clicked, this, belgef::sinirda([this] { SpeedButton1Click(); }));
    connect(SpeedButton4, &QPushButton::clicked, this, [this] { Temizle(); });
    connect(SpeedButton3, &QToolButton::clicked, this, belgef::sinirda([this] { SpeedButton3Click(); }));
    connect(DFWEncartaButton1, &QPushButton::clicked, this, belgef::sinirda([this] { DFWEncartaButton1Click(); }));
    connect(DFWEncartaButton2, &QPushButton::clicked, this, [this] { close(); });

    using belgef::eylem;
    const auto K = [](QKeyCombination k) { return QKeySequence(k); };
    caribul = eylem(this, "caribul", "Cari Bul", K(Qt::Key_F5), nullptr, [this] { SpeedButton3Click(); });
    Filtrele = eylem(this, "Filtrele", "Filtrele", K(Qt::Key_F2), nullptr, [this] { SpeedButton1Click(); });
    Temizle1 = eylem(this, "Temizle1", "Temizle", K(Qt::ALT | Qt::Key_T), nullptr, [this] { Temizle(); });
    Faturalandir = eylem(this, "Faturalandir", "Faturalandır", K(Qt::Key_F8), nullptr, [this] { DFWEncartaButton1Click(); });
    Kapat = eylem(this, "Kapat", "İptal", K(Qt::Key_Escape), nullptr, [this] { close(); });
}

TK_ServisFatF::~TK_ServisFatF() = default;

void TK_ServisFatF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // A form may be shown several times; title, number formats and the empty filter are set on the
    // first show, and later shows keep what the user typed.
    if (gosterildi_) return;
    gosterildi_ = true;
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    TZtGenelCmp::JvCalcHassAyarla({RxCalcKPB1, RxCalcKPB2}, KpbHassasiyeti, KpbDisplayFormat);
    Temizle();
}

void TK_ServisFatF::done(int r) {
    // The list dataset belongs to the data module and outlives the form, so it is closed here,
    // whichever way the dialog ends.
    fisler().close();
    TZtFormBaseF::done(r);
}

void TK_ServisFatF::Temizle() {
    EditCARIKODU->clear();
    EditSRVNO->clear();
    // The enum value serves as the item index here and is cast back from the index in
    // SpeedButton1Click. The order of the items given to RadioFAT must therefore match the enum.
    // The list itself is not filtered again.
    RadioFAT->SetItemIndex(TServisFiltresi::Muhasebelenmeyenler);
    DateTARIHI1->clear();
    DateTARIHI2->clear();
    RxCalcKPB1->SetValue(0);
    RxCalcKPB2->SetValue(0);
}

void TK_ServisFatF::SpeedButton3Click() {
    // A chosen account runs the filter at once; a search given up leaves list and edit as they
    // were.
    if (belgef::cariSec(*EditCARIKODU)) SpeedButton1Click();
}

void TK_ServisFatF::SpeedButton1Click() {
    if (EditCARIKODU->text().trimmed().isEmpty()) {
        belgef::kutu(T("Öncelikle Cari Kodunu seçmelisiniz!.."), "Bilgi", 0x40);
        // The search runs the filter itself after a choice, so this call returns instead of going
        // on to list a second time.
        SpeedButton3Click();
        return;
    }
    const TServisFisArayuzu* a = ServisFisArayuzu();
    if (!a) return;
    ZTRXDBGrid1->setFocus();
    // The form takes no input while the list is read. The guard below enables it again and ends
    // the filter display on each way out, an exception included.
    setEnabled(false);
    if (ZtGenel1) ZtGenel1->FFormFiltreBasla(this, nullptr);
    struct Bitir {
        TK_ServisFatF* f;
        ~Bitir() {
            f->setEnabled(true);
            if (ZtGenel1) ZtGenel1->FFormFiltreBitir(f, nullptr);
        }
    } bitir{this};
    // The texts go over as typed, and a cleared amount as 0; how an unset limit is read is the
    // interface's matter.
    TServisFiltresi f;
    f.CariKodu = EditCARIKODU->text();
    f.FisNo = EditSRVNO->text();
    f.Durumu = TServisFiltresi::Durum(RadioFAT->ItemIndex());
    f.Tarih1 = DateTARIHI1->Date();
    f.Tarih2 = DateTARIHI2->Date();
    f.Tutar1 = RxCalcKPB1->Value();
    f.Tutar2 = RxCalcKPB2->Value();
    a->Listele(f);
}

// Copies the slip with the key Kod and returns the number of its source lines, counted before any
// merging. Sayac runs on across the slips of one hand-over, so the caller must pass the same
// variable for each. The slip interface is used unchecked: the caller has to make sure it exists.
int TK_ServisFatF::fisAktar(double Kod, int& Sayac) {
    const TServisFisArayuzu& a = *ServisFisArayuzu();
    TD_Servis& s = *D_Servis;
    belgef::TSatirAktarimi A;
    // The chosen option decides how lines are merged; BLSNKODU is the field that identifies a
    // source line, and the serials are looked up by it below.
    A.Mod = RadioGroup1->ItemIndex();
    A.SatirNo = "BLSNKODU";
    // slip lines part by their local price only
    A.DovizFiyati = false;
    A.Tutarlar = {L("KPB_TOPTUTAR"), L("DVZ_TOPTUTAR")};
    std::unique_ptr<db::DataSet> hr = a.Satirlar(Kod);
    int adet = 0;
    for (hr->first(); !hr->eof(); hr->next()) {
        ++adet;
        // The key of the copy line that took this source line. With merging, several source lines
        // may share one, and their serials then gather under it.
        const double bag = belgef::satirAktar(s.CopySrvHr_T, *hr, A, Sayac);
        std::unique_ptr<db::DataSet> seri = a.Seriler(Kod, F(*hr, "BLSNKODU").asFloat());
        for (seri->first(); !seri->eof(); seri->next()) {
            s.CopySeri_T.append();
            TZtGenelCmp::AssignDsRecord(*seri, s.CopySeri_T, {});
            // Set after the record copy, so that a line key brought over from the slip does not
            // remain and tie the serial to the wrong line.
            F(s.CopySeri_T, "BLSHKODU").setValue(bag);
            s.CopySeri_T.post();
        }
    }
    // The rates belong to the slip and not to a line, so they are copied once after the loop.
    std::unique_ptr<db::DataSet> kur = a.Kurlar(Kod);
    belgef::kurlariAktar(s.CopyKur_T, *kur);
    return adet;
}

void TK_ServisFatF::DFWEncartaButton1Click() {
    db::DataSet& d = fisler();
    // Row indexes count from 0. Without the slip interface no dataset is handed in, which keeps
    // fisAktar from being reached without one.
    const QList<int> satirlar = belgef::secilenSatirlar(ServisFisArayuzu() ? &d : nullptr, *ZTRXDBGrid1);
    if (satirlar.isEmpty()) return;
    // the invoice goes to the edit's account: every selected slip must be its
    const QString cari = EditCARIKODU->text().trimmed();
    if (!belgef::secilenlerCarinin(d, satirlar, cari)) return;
    // whatever happens below, no conversion waits for a later invoice
    struct Temizle {
        ~Temizle() { kopyaTemizle(); }
    } temizle;
    // Also cleared at the start, so that nothing left by another conversion mixes with this one.
    kopyaTemizle();
    KopyaCariKodu = cari;
    TD_Servis& s = *D_Servis;
    // The copy tables live in the data module and may still hold an earlier hand-over; they are
    // opened when needed and emptied before the first line goes in.
    for (TZtMemoryData* t : {&s.CopySrv_T, &s.CopySrvHr_T, &s.CopyKur_T, &s.CopySeri_T}) {
        if (!t->active()) t->open();
        t->emptyDataSet();
    }
    // A single slip passes its header on as well. With several slips there is no one header to
    // take, so CopySrv_T stays empty and the invoice gets the account and the gathered notes.
    if (satirlar.size() == 1) {
        d.setRecNo(satirlar.first() + 1);
        s.CopySrv_T.append();
        TZtGenelCmp::AssignDsRecord(d, s.CopySrv_T, {});
        // The copy table keeps the slip's KPBDVZ under another name, which the record copy by
        // itself would not fill.
        F(s.CopySrv_T, "KPBDVZ_ST").setValue(F(d, "KPBDVZ").value());
        s.CopySrv_T.post();
    }
    // Declared outside the loop: the counter has to run on from slip to slip.
    int sayac = 0;
    QList<double> kodlar;
    QStringList numaralar;
    d.setRecNo(satirlar.first() + 1);
    // The date comes from the first selected slip, whatever is answered for that slip below.
    KopyaServisTarihi = F(d, "GEL_TARIHI").asDate();
    for (int r : satirlar) {
        // Record numbers count from 1 while the rows count from 0, so row 0 is record 1.
        d.setRecNo(r + 1);
        const QString no = F(d, "FIS_NO").asString();
        // A slip that was invoiced before needs a yes. Any other answer skips it: it is neither
        // copied nor put into kodlar, so it is not marked again either.
        if (belgef::muhasebelendi(F(d, "FIS_DURUM").asString()) &&
            belgef::kutu(no + T(" Nolu Servis Fişi daha önceden faturalanmış...") + QStringLiteral("\r\n") +
                             T("Bu fişi yeniden faturalandırmak istiyor musunuz?"),
                         "Dikkat", 0x24) != mrYes)
            continue;
        // Key and number are kept in parallel lists: the keys are for the marking, the numbers for
        // its messages.
        const double kod = F(d, "BLSVKODU").asFloat();
        const int adet = fisAktar(kod, sayac);
        kodlar << kod;
        numaralar << no;
        // a part goes in only while the text stays below 250 characters
        belgef::notaEkle(KopyaServisNolari, no);
        // The first selected slip adds its date when it has lines; the later ones add theirs in
        // any case.
        if (adet > 0 || r != satirlar.first()) belgef::notaEkle(KopyaServisTarihleri, F(d, "GEL_TARIHI").displayText());
    }
    // Raised once the tables and notes are complete, so the invoice does not find a half-filled
    // copy.
    KopyaFisVar = true;
    KopyaKaynak = QStringLiteral("SERVIS");
    TD_Fatura& f = *D_Fatura;
    // Zeroed before the command, so a value found afterwards can come from this invoice and not
    // from one saved earlier.
    f.KaydedilenFaturaBlKodu = 0;
    if (AnaF) AnaF->MenuCalistir(QStringLiteral("YeniSatFaturas1"));
    // Read directly after the command. This relies on MenuCalistir returning when the invoice card
    // is finished with; then the value is zeroed again for the next user.
    const double kaydedilen = f.KaydedilenFaturaBlKodu;
    f.KaydedilenFaturaBlKodu = 0;
    // the slips are marked once the invoice was saved, all in one transaction
    if (kaydedilen > 0 && !kodlar.isEmpty()) {
        // The marking runs as a callback, so that the helper can put its own handling around it
        // and name the slips and the invoice when it reports.
        const TServisFisArayuzu* a = ServisFisArayuzu();
        belgef::kaynaklariIsaretle([&] { a->Isaretle(kodlar); }, belgef::kaydedilenFatura(kaydedilen), numaralar);
    }
    close();
}
