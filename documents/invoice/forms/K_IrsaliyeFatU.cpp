/*
 * Turns selected dispatch notes of one account into the source data of a new invoice. The filter
 * fills Irsaliye_Ara2_Ds, the grid shows it, and FaturalandirExecute copies the chosen notes into
 * the CFat memory tables of D_Fatura: lines, serial numbers, explanations and currency rates. The
 * Kopya globals carry the account, note numbers and dates beside them while the main menu opens
 * the invoice form. When that form leaves a saved invoice key behind, the notes are marked as
 * invoiced in one transaction. The buffers have to be filled before the menu call, and the globals
 * are cleared after it.
 */
#include "documents/invoice/forms/K_IrsaliyeFatU.h"

#include "company/BelgeAktarimi.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "finance/FinansOrtak.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtColor.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// Both lists are texts of numbers or dates with two blanks after each entry. FaturalandirExecute
// empties them before it copies and again when the invoice form is done, so they hold values only
// during a conversion.
QString KopyaIrsaliyeNolari, KopyaIrsaliyeTarihleri;
QDate KopyaIrsaliyeTarihi;
// True from the start of the first selected note until its first line is copied; the notes after
// it start with false.
bool IlkIrsaliye = false;

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
// Falls back to the untranslated text while ZtGenel1 does not exist, so a text can be asked for at
// any time.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(U(s)) : U(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
QString M(db::DataSet& d, const char* n) { return F(d, n).asString(); }
bool bir(db::DataSet& d, const char* n) { return M(d, n) == QLatin1String("1"); }
constexpr ztcolor::TColor kOlive = static_cast<ztcolor::TColor>(0x008080);
const QString kIki = QStringLiteral("  ");

// A text and two blanks onto a list of at most 250 characters; a text that
// does not fit is left out.
void listeyeEkle(QString& Liste, const QString& Metin) {
    // The two blanks count towards the limit: a list of 240 characters still takes a number of 8,
    // since 8 + 2 fills the remaining 10, but not one of 9. A later, shorter text can still get in
    // after a longer one was left out.
    if (Metin.size() + kIki.size() <= 250 - Liste.size()) Liste += Metin + kIki;
}

// Reopens a work query on a statement with bound values.
void ac(TZtAdQuery& q, const QString& Sql, const QVariantList& Degerler) {
    // Values are bound by position, so Degerler must follow the order of the parameters in the
    // statement and must not hold more values than it has parameters. The query is closed first
    // because the same object may still be open on an earlier statement.
    q.close();
    q.setSql(Sql);
    for (int i = 0; i < Degerler.size(); ++i) q.params()[i].setValue(Degerler[i]);
    if (!q.transaction().active()) q.transaction().start();
    q.open();
}

// Copies the note's serial numbers and explanations of one line onto the
// buffer line Sira.
void seriVeAciklama(db::DataSet& Satir, db::DataSet& Aciklamalar, double Not, double Sira) {
    TD_Fatura& f = *D_Fatura;
    const double srk = F(Satir, "BLSRKODU").asFloat();
    TZtAdQuery seri(D_Genel->Lumora_DB);
    // Serial numbers of a line without a key of its own are stored with an empty BLIHKODU. An
    // equals test does not find NULL in SQL, hence the separate statement.
    if (srk > 0)
        ac(seri, QStringLiteral("SELECT * FROM SERINO_IRSALIYE\nWHERE BLIRKODU=:K AND BLIHKODU=:H"), {Not, srk});
    else
        ac(seri, QStringLiteral("SELECT * FROM SERINO_IRSALIYE\nWHERE BLIRKODU=:K AND BLIHKODU IS NULL"), {Not});
    for (; !seri.eof(); seri.next()) {
        f.CFatSeri_T.append();
        TZtGenelCmp::AssignDsRecord(seri, f.CFatSeri_T, {});
        // Set after the record copy, so that the row points to the buffer line and not to whatever
        // the copy brought along.
        F(f.CFatSeri_T, "BLSSNKODU").setValue(Sira);
        f.CFatSeri_T.post();
    }
    // One query holds the explanations of the whole note and is shared by its lines, so it is
    // rewound here for each line and the rows of other lines are skipped.
    for (Aciklamalar.first(); !Aciklamalar.eof(); Aciklamalar.next()) {
        if (F(Aciklamalar, "BLHRKODU").asFloat() != srk) continue;
        f.CFatAck_T.append();
        F(f.CFatAck_T, "BLHRKODU").setValue(Sira);
        F(f.CFatAck_T, "ACIKLAMA").setValue(F(Aciklamalar, "ACIKLAMA").value());
        f.CFatAck_T.post();
    }
}
} // namespace

// Builds the filter tab, the two option groups and the grid over Irsaliye_Ara2_Ds. That query
// belongs to D_Irsaliye and not to the form, which is why both done and the destructor close it.
TK_IrsaliyeFatF::TK_IrsaliyeFatF(QWidget* owner)
    : TListeFormF(QStringLiteral("K_IrsaliyeFatF"), Aile::Sabit, owner) {
    ListeSorgusuAta(&D_Irsaliye->Irsaliye_Ara2_Ds);
    AnaTablolar = {QStringLiteral("IRSALIYE")};

    QWidget* s = Sekme("TabSheet1", "Filtre");
    EditCARIKODU = MetinEdit(s, "EditCARIKODU");
    EditCARIKODU->setMaxLength(30);
    Satir(s, "Cari Kodu", EditCARIKODU);
    EditIRSNO = MetinEdit(s, "EditIRSNO");
    EditIRSNO->setMaxLength(30);
    Satir(s, "İrs.No", EditIRSNO);
    // Starts on index 2, the notes not yet invoiced; FiltreUygula tests these positions by number,
    // so the order of the texts must stay.
    RadioFAT = Radyo(s, "RadioFAT", " Faturalandı ", {U("Tümü"), U("Faturalananlar"), U("Faturalanmayanlar")}, 2);
    Satir(s, "", RadioFAT);
    DateTARIHI1 = TarihEdit(s, "DateTARIHI1");
    DateTARIHI2 = TarihEdit(s, "DateTARIHI2");
    AralikKutusu(s, "GroupBoxTARIH", " İrsaliye Tarihi ", DateTARIHI1, DateTARIHI2);
    RxCalcKPB1 = TutarEdit(s, "RxCalcKPB1", false);
    RxCalcKPB2 = TutarEdit(s, "RxCalcKPB2", false);
    AralikKutusu(s, "GroupBoxKPB", " KPB İrsaliye Tutarı ", RxCalcKPB1, RxCalcKPB2);
    RxCalcDVZ1 = TutarEdit(s, "RxCalcDVZ1", true);
    RxCalcDVZ2 = TutarEdit(s, "RxCalcDVZ2", true);
    GroupBoxDVZ = AralikKutusu(s, "GroupBoxDVZ", " Döviz İrsaliye Tutarı ", RxCalcDVZ1, RxCalcDVZ2);
    DovizKontrolleri << GroupBoxDVZ;
    RadioIRSTUR = Radyo(s, "RadioIRSTUR", " İrsaliye Türü ", {U("Gelen"), U("Giden")}, 1);
    Satir(s, "", RadioIRSTUR);
    // the posting boxes take the settings at show, not the defaults of a clear
    CheckCRHRKISLE = new QCheckBox(T("Cari Hareketlere İşlensin"), s);
    CheckCRHRKISLE->setObjectName(QStringLiteral("CheckCRHRKISLE"));
    Satir(s, "", CheckCRHRKISLE);
    CheckSTHRKISLE = new QCheckBox(T("Stok Hareketlere İşlensin"), s);
    CheckSTHRKISLE->setObjectName(QStringLiteral("CheckSTHRKISLE"));
    Satir(s, "", CheckSTHRKISLE);
    // IrsFaturaHrAktar reads the position as a number: 0 never merges, 1 also looks at the prices,
    // 2 merges by stock alone. Reordering the texts changes what they do.
    RadioGroup1 = Radyo(Panel1, "RadioGroup1", " Seçenekler ",
                        {U("Tüm Satırları ayrı ayrı aktar"),
                         U("Aynı olan stok hareketlerinde, fiyatları farklı olanları ayır"),
                         U("Aynı olan stok hareketlerini, aynı satıra aktar")},
                        0);
    RadioGroupFATTIP = Radyo(Panel1, "RadioGroupFATTIP", " Fatura Tipi ", {U("Alış"), U("Satış")}, 1);
    if (auto* l = qobject_cast<QVBoxLayout*>(Panel1->layout())) {
        l->insertWidget(1, RadioGroup1);
        l->insertWidget(2, RadioGroupFATTIP);
    }

    ZTRXDBGrid1->SetDataSource(&D_Irsaliye->Irsaliye_Ara2_S);
    ZTRXDBGrid1->SetReadOnly(true);
    ZTRXDBGrid1->SetMultiSelect(true);
    ZTRXDBGrid1->setToolTip(T(" Birden fazla seçim yapmak istiyorsanız Ctrl tuşuna basarak mouse ile seçiniz."));
    Kolonlar(ZTRXDBGrid1, {{"FATURALANDI2", "Faturalandı"},
                           {"CARIKODU", "Cari Kodu"},
                           {"UNVANI", "Tic.Unvanı"},
                           {"ADISOYADI", "Adı Soyadı"},
                           {"GELEN_GIDEN2", "Gl./Gd."},
                           {"IRSALIYE_NO", "İrsaliye No"},
                           {"TARIHI", "İrs.Tarihi"},
                           {"TOPLAM_GENEL", "Genel Toplam"},
                           {"TOPLAM_DOVIZ", "Dv.Toplamı"}});
    ZTRXDBGrid1->FieldStyle(QStringLiteral("FATURALANDI2")).FontColor = ztcolor::fromQColor(Qt::red);
    ZTRXDBGrid1->FieldStyle(QStringLiteral("TOPLAM_DOVIZ")).TitleFontColor = kOlive;
    DovizGridleri = {ZTRXDBGrid1};
    // Selected rows keep the grid's own colours. The values come from the row being painted, as
    // the query's current record may be another one. The direction colours the row, while the
    // FATURALANDI2 cell has its own pair of colours for invoiced and open notes.
    ZTRXDBGrid1->OnGetCellParams = [](TZTRXDBGrid& g, db::Field* f, TZtCellParams& p, bool secili) {
        if (secili) return;
        const std::optional<TZtGridRow> satir = TZtGridRow::Painted(g);
        if (!satir) return;
        QColor c = satir->AsString("GELEN_GIDEN") == QLatin1String("1") ? liste::RenkYesil : liste::RenkSari;
        if (f && f->name() == QLatin1String("FATURALANDI2"))
            c = satir->AsString("FATURALANDI") == QLatin1String("1") ? QColor(128, 255, 255) : QColor(132, 251, 153);
        p.Background = ztcolor::fromQColor(c);
    };

    Faturalandir->setShortcut(QKeySequence(Qt::Key_F8));
    Kapat->setText(T("İptal"));
    // the conversion as a button beside "İptal", not only its key
    for (QAction* a : ToolBar1->actions()) {
        // Looks for the action behind the close button, because insertWidget places the new button
        // before a given action. The loop ends at the first match, so one button is added.
        if (ToolBar1->widgetForAction(a) != SpeedKapat) continue;
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(QStringLiteral("SpeedFaturalandir"));
        b->setDefaultAction(Faturalandir);
        ToolBar1->insertWidget(a, b);
        break;
    }
    connect(Faturalandir, &QAction::triggered, this, [this] {
        platform::runAtBoundary([this] {
            FaturalandirExecute();
            return true;
        });
    });
    // only the user's choice filters: the clear sets the groups without their click
    connect(RadioIRSTUR, &TRadyoGrubu::IndexDegisti, this, [this](int i) {
        RadioGroupFATTIP->SetItemIndex(i);
        FiltreleExecute();
    });
    connect(RadioGroupFATTIP, &TRadyoGrubu::IndexDegisti, this, [this](int i) {
        // When the direction already matches, the list is the right one and is not queried again.
        if (RadioIRSTUR->ItemIndex() == i) return;
        RadioIRSTUR->SetItemIndex(i);
        FiltreleExecute();
    });
    // A click here only marks the list as outdated, although both boxes are filter conditions.
    // FaturalandirExecute sees the mark and filters before it reads any selection.
    for (QCheckBox* k : {CheckCRHRKISLE, CheckSTHRKISLE})
        connect(k, &QCheckBox::clicked, this, [this] { RequiredFilter = true; });
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Clear"), QStringLiteral("Arama"),
                  QStringLiteral("Faturalandir"), QStringLiteral("Kapat")});
    K_IrsaliyeFatF = this;
    FormHazirla();
}

// The grids are released before the query under them is closed. The global pointer is cleared only
// if it still means this form, and D_Irsaliye may already be gone when the program ends.
TK_IrsaliyeFatF::~TK_IrsaliyeFatF() {
    GridleriBirak();
    if (K_IrsaliyeFatF == this) K_IrsaliyeFatF = nullptr;
    if (D_Irsaliye) D_Irsaliye->Irsaliye_Ara2_Ds.close();
}

bool TK_IrsaliyeFatF::CariHrIsle() const { return CheckCRHRKISLE->isChecked(); }
bool TK_IrsaliyeFatF::StokHrIsle() const { return CheckSTHRKISLE->isChecked(); }

// The open dispatch form goes before the dispatch list. The account is only remembered here;
// TemizleEk writes it into the box.
void TK_IrsaliyeFatF::GosterIlk() {
    ZTFormHeader1->SetTitle(T("İrsaliye Faturalandır"));
    // the account of the dispatch form or of the list's current note
    QString cari;
    if (IrsaliyeFormAcik && D_Irsaliye->Irsaliye_Ds.active() && !D_Irsaliye->Irsaliye_Ds.isEmpty())
        cari = M(D_Irsaliye->Irsaliye_Ds, "CARIKODU");
    else if (IrsaliyeListesiAcik && D_Irsaliye->Irsaliye_Ara_Ds.active() && !D_Irsaliye->Irsaliye_Ara_Ds.isEmpty())
        cari = M(D_Irsaliye->Irsaliye_Ara_Ds, "CARIKODU");
    onDoldur_ = cari;
    CheckCRHRKISLE->setChecked(liste::AyarMetni("IRS_CRHRK_ISLE") == QLatin1String("1"));
    CheckSTHRKISLE->setChecked(liste::AyarMetni("IRS_STHRK_ISLE") == QLatin1String("1"));
}

void TK_IrsaliyeFatF::TemizleEk() {
    // the frame's clear sets the radio groups without their click
    RadioGroupFATTIP->SetItemIndex(RadioIRSTUR->ItemIndex());
    // The remembered account is used once, so a later clear by the user leaves the account box
    // alone.
    if (!onDoldur_.isEmpty()) {
        EditCARIKODU->setText(onDoldur_);
        onDoldur_.clear();
    }
}

// An account is required because the conversion hands a single account code, the one in this box,
// to the invoice. Without it the user gets a message and the search, and the filter is refused.
bool TK_IrsaliyeFatF::FiltreOnKontrol() {
    if (!EditCARIKODU->text().trimmed().isEmpty()) return true;
    finans::Bilgi(T("Öncelikle Cari Kodunu seçmelisiniz!.."));
    AramaExecute();
    return false;
}

void TK_IrsaliyeFatF::FiltreUygula() {
    liste::TKosullar k;
    k.Esit(QStringLiteral("CARIKODU"), EditCARIKODU->text());
    k.Esit(QStringLiteral("IRSALIYE_NO"), EditIRSNO->text());
    // The stored mark runs against the position: index 0, incoming, is GELEN_GIDEN '1', and index
    // 1, outgoing, is '0'.
    k.Sabit(RadioIRSTUR->ItemIndex() == 0 ? QStringLiteral(" AND GELEN_GIDEN = '1'")
                                          : QStringLiteral(" AND GELEN_GIDEN = '0'"));
    if (RadioFAT->ItemIndex() == 1) k.Sabit(QStringLiteral(" AND FATURALANDI = '1'"));
    // a note never invoiced has no mark at all
    if (RadioFAT->ItemIndex() == 2) k.Sabit(QStringLiteral(" AND COALESCE(FATURALANDI, '0') <> '1'"));
    k.TarihAraligi(QStringLiteral("TARIHI"), DateTARIHI1->Date(), DateTARIHI2->Date());
    k.TutarAraligi(QStringLiteral("TOPLAM_GENEL"), RxCalcKPB1->Value(), RxCalcKPB2->Value());
    k.TutarAraligi(QStringLiteral("TOPLAM_DOVIZ"), RxCalcDVZ1->Value(), RxCalcDVZ2->Value());
    // An unticked box also accepts notes where the mark was never set. The brackets keep the OR
    // inside this one condition; without them it would let in notes that fail the other
    // conditions.
    k.Sabit(CheckCRHRKISLE->isChecked() ? QStringLiteral(" AND CARIHR_ISLE = '1'")
                                        : QStringLiteral(" AND (CARIHR_ISLE = '0' OR CARIHR_ISLE IS NULL)"));
    k.Sabit(CheckSTHRKISLE->isChecked() ? QStringLiteral(" AND STOKHR_ISLE = '1'")
                                        : QStringLiteral(" AND (STOKHR_ISLE = '0' OR STOKHR_ISLE IS NULL)"));
    // The key test gives the statement its WHERE, so the conditions added after it can begin with
    // AND.
    QStringList sql{QStringLiteral("SELECT * FROM IRSALIYE"), QStringLiteral("WHERE BLIRKODU > 0")};
    sql << k.Satirlar();
    liste::SorguAc(D_Irsaliye->Irsaliye_Ara2_Ds, sql, k, false);
    TutarBicimleri(D_Irsaliye->Irsaliye_Ara2_Ds, {"TOPLAM_GENEL"}, {"TOPLAM_DOVIZ"});
    RequiredFilter = false;
}

void TK_IrsaliyeFatF::KayitYok() { finans::Bilgi(T("Listelenmiş kayıt bulunamadı!..")); }

// Runs the whole conversion: gathers the selected rows, fills the buffers, opens the invoice form
// through the menu and marks the notes if an invoice was saved. Without a listed or selected note
// it stops before any buffer is touched.
void TK_IrsaliyeFatF::FaturalandirExecute() {
    if (!Faturalandir->isEnabled()) return;
    if (RequiredFilter) FiltreleExecute();
    db::DataSet& q = D_Irsaliye->Irsaliye_Ara2_Ds;
    if (!KayitVar()) return KayitYok();
    QList<int> secili;
    // Row numbers outside the fetched records are dropped, since each number kept here becomes a
    // record position further down.
    for (int r : ZTRXDBGrid1->SelectedRowsInOrder())
        if (r >= 0 && r < q.fetchedCount()) secili << r;
    if (secili.isEmpty()) return finans::Bilgi(T("En az bir kayıt seçmelisiniz!.."));
    TD_Fatura& m = *D_Fatura;
    KopyaCariKodu = EditCARIKODU->text();
    KopyaIrsaliyeNolari.clear();
    KopyaIrsaliyeTarihleri.clear();
    // The rows of an earlier conversion are removed from all five tables; otherwise they would be
    // invoiced again with the new ones.
    for (TZtMemoryData* t : {&m.CFat_T, &m.CFatHr_T, &m.CFatKur_T, &m.CFatSeri_T, &m.CFatAck_T}) {
        if (!t->active()) t->open();
        t->emptyDataSet();
    }
    q.disableControls();
    // Turns the controls back on however the method is left, also by an exception.
    struct Ac {
        db::DataSet& q;
        ~Ac() { q.enableControls(); }
    } ac{q};
    // one note fills the header buffer; with several the account and the defaults do
    if (secili.size() == 1) {
        // Selected rows count from 0 and record numbers from 1, so row 4 of the grid is record 5.
        q.setRecNo(secili.first() + 1);
        m.CFat_T.append();
        TZtGenelCmp::AssignDsRecord(q, m.CFat_T, {QStringLiteral("CARIHR_ISLE"), QStringLiteral("STOKHR_ISLE")});
        m.CFat_T.post();
    }
    // Line numbers run on over all the notes of one conversion, so the first line is 1 and no two
    // buffer lines share a number.
    Sayac = 0;
    QList<double> notlar;
    QStringList numaralar;
    for (int i = 0; i < secili.size(); ++i) {
        q.setRecNo(secili[i] + 1);
        IlkIrsaliye = i == 0;
        if (IlkIrsaliye) KopyaIrsaliyeTarihi = F(q, "TARIHI").asDate();
        // Noted before the question below, so a note the user declines is in the lists too. It
        // carries the invoiced mark already, and setting it again changes nothing.
        notlar << F(q, "BLIRKODU").asFloat();
        numaralar << M(q, "IRSALIYE_NO");
        if (bir(q, "FATURALANDI") &&
            !finans::Evet(M(q, "IRSALIYE_NO") + T(" Nolu İrsaliye daha önceden faturalanmış...") +
                              QStringLiteral("\r\n") + T("Bu irsaliyeyi yeniden faturalandırmak istiyor musunuz?"),
                          "Dikkat"))
            continue;
        IrsFaturaHrAktar();
    }
    KopyaFisVar = true;
    KopyaKaynak = QStringLiteral("IRSALIYE");
    // the kind by the invoice type and the last selected note
    const bool satis = RadioGroupFATTIP->ItemIndex() == 1, iade = bir(q, "IADE_IRSALIYESI");
    QString oge;
    // A return note gets a return invoice only when its direction fits the invoice type: outgoing
    // for a sale, incoming for a purchase. In the other cases the name stays empty and no form is
    // opened.
    if (satis) oge = !iade ? QStringLiteral("YeniSatFaturas1") : RadioIRSTUR->ItemIndex() == 1 ? QStringLiteral("Sattanadeler1") : QString();
    else oge = !iade ? QStringLiteral("YeniAlFaturas1") : RadioIRSTUR->ItemIndex() == 0 ? QStringLiteral("Altanadeler1") : QString();
    // Set to zero first, so that a key above zero after the menu call can only come from an
    // invoice saved during it. This relies on MenuCalistir returning after the invoice form is
    // finished.
    m.KaydedilenFaturaBlKodu = 0;
    if (!oge.isEmpty() && AnaF) AnaF->MenuCalistir(oge);
    if (m.KaydedilenFaturaBlKodu > 0) {
        const double fatura = m.KaydedilenFaturaBlKodu;
        m.KaydedilenFaturaBlKodu = 0;
        IrsaliyeleriIsaretle(notlar, numaralar, fatura);
    }
    // a conversion the invoice did not take does not wait for the next invoice
    KopyaFisVar = false;
    KopyaKaynak.clear();
    KopyaCariKodu.clear();
    KopyaIrsaliyeNolari.clear();
    KopyaIrsaliyeTarihleri.clear();
    KopyaIrsaliyeTarihi = QDate();
    accept();
}

// Copies the current note of the list into the buffers, so the caller must have moved the query to
// that note. Lines come in key order, each with its serial numbers and explanations, and then the
// note's number, date and rates are added.
void TK_IrsaliyeFatF::IrsFaturaHrAktar() {
    TD_Fatura& f = *D_Fatura;
    db::DataSet& q = D_Irsaliye->Irsaliye_Ara2_Ds;
    const double k = F(q, "BLIRKODU").asFloat();
    TZtAdQuery hr(D_Genel->Lumora_DB), aciklama(D_Genel->Lumora_DB), kur(D_Genel->Lumora_DB);
    ac(hr, QStringLiteral("SELECT * FROM IRSALIYEHR\nWHERE BLIRKODU=:K\nORDER BY BLIHKODU"), {k});
    // The explanations are found by a text key, such as IRS_152 for note 152. The fixed format
    // without decimals matters: the default one would write a key like 1234567 with an exponent.
    ac(aciklama, QStringLiteral("SELECT * FROM HRK_ACIKLAMA WHERE BLMDKODU=:M"),
       {QStringLiteral("IRS_") + QString::number(k, 'f', 0)});
    db::DataSet& b = f.CFatHr_T;
    const int secenek = RadioGroup1->ItemIndex();
    for (; !hr.eof(); hr.next()) {
        bool bulundu = false;
        if (secenek > 0) {
            const double stok = F(hr, "BLSTKODU").asFloat();
            for (b.first(); !b.eof(); b.next()) {
                if (F(b, "BLSTKODU").asFloat() != stok) continue;
                bulundu = secenek == 2 || (F(b, "KPB_FIYAT").asFloat() == F(hr, "KPB_FIYAT").asFloat() &&
                                           F(b, "DVZ_FIYAT").asFloat() == F(hr, "DVZ_FIYAT").asFloat());
                break;
            }
        }
        // The search stops on the matching line, so the edit applies to it. With option 2, a line
        // of 3 followed by one of 5 of the same stock ends as one line of 8, with the price of the
        // second.
        if (bulundu) b.edit();
        else b.append();
        for (int c = 0; c < hr.fieldCount(); ++c) {
            db::Field& kaynak = hr.field(c);
            db::Field* hedef = b.findField(kaynak.name());
            // Fields are paired by name, and those unknown to the buffer are skipped. The line
            // number is left alone because serial numbers and explanations copied earlier point to
            // it.
            if (!hedef || hedef->name() == QLatin1String("BLSSNKODU")) continue;
            // the quantities add up on a merged line; the rest is the latest line's
            if (bulundu && (kaynak.name() == QLatin1String("MIKTARI") || kaynak.name() == QLatin1String("MIKTARI2")))
                hedef->setValue(hedef->asFloat() + kaynak.asFloat());
            else
                hedef->setValue(kaynak.value());
        }
        if (!bulundu) F(b, "BLSSNKODU").setValue(++Sayac);
        // On a merged line this is the number of the line already there, so the serial numbers and
        // explanations of all its sources gather under it.
        seriVeAciklama(hr, aciklama, k, F(b, "BLSSNKODU").asFloat());
        IlkIrsaliye = false;
        b.post();
    }
    listeyeEkle(KopyaIrsaliyeNolari, M(q, "IRSALIYE_NO"));
    if (!IlkIrsaliye) listeyeEkle(KopyaIrsaliyeTarihleri, F(q, "TARIHI").asDate().toString(QStringLiteral("dd.MM.yyyy")));
    // one rate row per currency: the first note's, which the totals use
    ac(kur, QStringLiteral("SELECT * FROM IRSALIYEKUR\nWHERE BLIRKODU=:K"), {k});
    // If the first note has a USD rate of 30 and the second has USD 31 and a EUR rate, the buffer
    // keeps USD 30 and takes the EUR row from the second.
    for (; !kur.eof(); kur.next()) {
        if (f.CFatKur_T.locate(QStringLiteral("DVZBRM"), F(kur, "DVZBRM").value())) continue;
        f.CFatKur_T.append();
        TZtGenelCmp::AssignDsRecord(kur, f.CFatKur_T, {});
        f.CFatKur_T.post();
    }
}

// Marks all the notes or none. The invoice is already saved at this point, so a failure does not
// undo it; the user is told the invoice number, the notes left unmarked and the reason, and the
// result is false.
bool TK_IrsaliyeFatF::IrsaliyeleriIsaretle(const QList<double>& Notlar, const QStringList& Numaralar,
                                          double FaturaKodu) {
    db::Connection& c = D_Genel->Lumora_DB;
    QString hata;
    {
        // Declared outside the try block so that the handler can still roll it back. The block
        // around it ends the transaction object before the invoice number is read for the message.
        TBelgeAktarimi islem(c);
        try {
            for (double k : Notlar) c.execute(QStringLiteral("UPDATE IRSALIYE SET FATURALANDI='1' WHERE BLIRKODU=?"), {k});
            islem.Commit();
            return true;
        } catch (const std::exception& e) {
            hata = QString::fromUtf8(e.what());
            islem.Rollback();
        }
    }
    const QString no = c.scalar(QStringLiteral("SELECT FATURA_NO FROM FATURA WHERE BLFTKODU=?"), {FaturaKodu}).toString();
    finans::Bilgi(no + T(" Nolu fatura kaydedildi, ancak şu irsaliyeler faturalandı olarak işaretlenemedi: ") +
                      Numaralar.join(QStringLiteral(", ")) + QStringLiteral("\r\n") + hata,
                  "Dikkat", finans::mbUyari);
    return false;
}

void TK_IrsaliyeFatF::done(int r) {
    D_Irsaliye->Irsaliye_Ara2_Ds.close();
    TListeFormF::done(r);
}
