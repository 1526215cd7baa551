/*
 * Lets the user enter the serial numbers of the current line of a dispatch note, an order or an
 * invoice, and pick serials from the stock's balance list. One dialog, TK_SeriGirisF, serves the
 * three documents; a TSeriUyesi supplies the callbacks for its datasets, its save step and its
 * flags. The grid edits the data module's own serial dataset, and the apply button hands over to
 * the document's save callback. The picker TK_SeriNoBkyF runs modally on top of the dialog and
 * transfers serials into that same dataset. An open flag per document is set while the dialog
 * object exists.
 */
#include "documents/trade/forms/K_SeriGirisU.h"
#include "stock/TopluSeriNo.h"

#include "core/general/ZtFormStorage.h"
#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/forms/BelgeIskontoPaneli.h"
#include "documents/invoice/D_FaturaU.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "documents/trade/D_SiparisU.h"
#include "documents/trade/MarkaModel.h"
#include "documents/trade/SeriNoBakiye.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"
#include "shell/menu/FormKayit.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

using belgef::adli;

namespace {

QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
QString M(db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)).asString(); }
// Accepts null and a closed header and gives an empty code for both, so the callbacks below can
// pass on a missing data module.
QString cariKodu(db::DataSet* Baslik) {
    return Baslik && Baslik->active() ? Baslik->fieldByName(QStringLiteral("CARIKODU")).asString() : QString();
}
// The direction as the bulk entry form receives it: "1" for goods coming in, "0" for goods going
// out.
QString tur(bool Giris) { return Giris ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

// Built once, but the lambdas read D_Irsaliye and the global flags at each call, so they follow
// the note that is open now. The initialisers are positional and must keep the member order of
// TSeriUyesi; the balance condition, bulk caption and new-row flag are left to their defaults.
const TSeriUyesi& IrsaliyeSeriUyesi() {
    static const TSeriUyesi u{
        "K_IrsSeriF",
        []() -> db::DataSet* { return D_Irsaliye ? &D_Irsaliye->IrsaliyeHr_T : nullptr; },
        []() -> db::DataSource* { return D_Irsaliye ? &D_Irsaliye->SeriHr_S : nullptr; },
        [] {
            TD_Irsaliye& m = *D_Irsaliye;
            m.SeriHrKaydet();
            // The serials are kept apart from the header, which wouldn't notice a change in them.
            // Putting a browsed header into edit marks the note as changed; one already being
            // edited is left as it is.
            if (m.Irsaliye_Ds.active() && !m.Irsaliye_Ds.editing()) m.Irsaliye_Ds.edit();
        },
        [](bool Acik) { IrsSeriGirisAktif = Acik; },
        [] { return !IrsGelenGiden; },
        [] { return cariKodu(D_Irsaliye ? &D_Irsaliye->Irsaliye_Ds : nullptr); },
        [] { return tur(IrsGelenGiden); },
    };
    return u;
}

// The warranty callback is true in both directions. As no balance condition is given either, an
// order's dialog shows both the warranty column and the balance button whichever way the goods go.
const TSeriUyesi& SiparisSeriUyesi() {
    static const TSeriUyesi u{
        "K_SipSeriF",
        []() -> db::DataSet* { return D_Siparis ? &D_Siparis->SiparisHr_T : nullptr; },
        []() -> db::DataSource* { return D_Siparis ? &D_Siparis->SeriHr_S : nullptr; },
        [] { D_Siparis->SeriHrKaydet(); },
        [](bool Acik) { SipSeriGirisAktif = Acik; },
        [] { return true; },
        [] { return cariKodu(D_Siparis ? &D_Siparis->Siparis_Ds : nullptr); },
        // a given order brings the goods in
        [] { return tur(!AlinanSiparis); },
    };
    return u;
}

// Unlike the other two, it gives its own balance condition, its own caption for the bulk button
// and the new-row checkbox.
const TSeriUyesi& FaturaSeriUyesi() {
    static const TSeriUyesi u{
        "K_FatSeriF",
        []() -> db::DataSet* { return D_Fatura ? &D_Fatura->FaturaHr_T : nullptr; },
        []() -> db::DataSource* { return D_Fatura ? &D_Fatura->SeriHr_S : nullptr; },
        [] { D_Fatura->SeriHrKaydet(); },
        [](bool Acik) { SeriGirisAktif = Acik; },
        [] { return !AlisTarafi; },
        [] { return cariKodu(D_Fatura ? &D_Fatura->Fatura_Ds : nullptr); },
        [] { return tur(AlisTarafi); },
        // the balances only for a sales invoice
        [] {
            // Goes by the ALIS_SATIS value of the open header, while the warranty column follows
            // AlisTarafi. With no open header the answer is false and the balance button stays
            // hidden.
            db::DataSet* h = D_Fatura ? &D_Fatura->Fatura_Ds : nullptr;
            return h && h->active() && M(*h, "ALIS_SATIS") == QLatin1String("0");
        },
        "Toplu Seri No Girişi",
        true,
    };
    return u;
}

void FaturaSeriFormuKaydet() { anamenu::formKaydet<TK_FatSeriF>("TK_FatSeriF"); }

// Makes the forms available by class name. The invoice's dialog is not among them; it has its own
// call, FaturaSeriFormuKaydet, which must be made as well where that form is needed.
void SeriFormlariniKaydet() {
    anamenu::FormKaydet(QStringLiteral("TK_IrsSeriF"), ZtFormClassOf<TK_IrsSeriF>());
    anamenu::FormKaydet(QStringLiteral("TK_SipSeriF"), ZtFormClassOf<TK_SipSeriF>());
    anamenu::FormKaydet(QStringLiteral("TK_SeriNoBkyF"), ZtFormClassOf<TK_SeriNoBkyF>());
}

// ---- the line dialog

TK_SeriGirisF::TK_SeriGirisF(QWidget* owner, const TSeriUyesi& Uye) : TZtFormBaseF(owner), uye_(Uye) {
    setObjectName(QString::fromLatin1(Uye.FormAdi));
    setWindowTitle(T("Seri No Girişi"));
    resize(760, 420);
    auto* ana = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    LabelSTOKKODU = adli(new QLabel(this), "LabelSTOKKODU");
    LabelCINSI = adli(new QLabel(this), "LabelCINSI");
    ust->addWidget(new QLabel(T("Stok Kodu"), this));
    ust->addWidget(LabelSTOKKODU);
    ust->addWidget(new QLabel(T("Stok Adı"), this));
    ust->addWidget(LabelCINSI, 1);
    ana->addLayout(ust);
    ZTRXDBGrid1 = belgef::satirGridi(this, Uye.Seriler(),
                                     QList<belgef::SatirKolonu>{{"SERINO", "Seri Numarası"},
                                                                {"ANASERINO", "Ana Seri No"},
                                                                {"TARIHI", "Tarihi", belgef::kSalt},
                                                                {"GRN_TRH", "Garanti Tarihi"},
                                                                {"MARKASI", "Markası"},
                                                                {"MODELI", "Modeli"},
                                                                {"DONUSUM", "Dönüşüm Tutarı"},
                                                                {"OZEL_KODU", "Özel Kodu"},
                                                                {"ACIKLAMA", "Açıklaması"}});
    ZTRXDBGrid1->setObjectName(QStringLiteral("ZTRXDBGrid1"));
    // Sends the grid's key presses through eventFilter first, where Enter gets its meaning for
    // serial entry.
    ZTRXDBGrid1->installEventFilter(this);
    ana->addWidget(ZTRXDBGrid1, 1);
    DBNavigator1 = adli(new TZtDBNavigator(this), "DBNavigator1");
    DBNavigator1->SetVisibleButtons(
        {nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel});
    DBNavigator1->SetDataSource(Uye.Seriler());
    ana->addWidget(DBNavigator1, 0, Qt::AlignLeft);
    // Created only for a document that asks for it, so code using CheckYENISATIR has to test the
    // pointer first.
    if (Uye.YeniSatir) {
        CheckYENISATIR =
            adli(new QCheckBox(T("Seri Numarası girişinden sonra yeni satır ekle"), this), "CheckYENISATIR");
        ana->addWidget(CheckYENISATIR);
    }
    auto* alt = new QHBoxLayout;
    BitBtnUygula = adli(new QPushButton(T("Değişiklikleri Uygula"), this), "BitBtnUygula");
    BitBtnUygula->setToolTip(T("Değişiklikleri uygula ve kapat"));
    BitBtnIptal = adli(new QPushButton(T("İptal (Esc)"), this), "BitBtnIptal");
    BitBtnIptal->setToolTip(T("Değişiklikleri iptal et ve kapat"));
    BitBtnOto = adli(new QPushButton(T(Uye.TopluBaslik), this), "BitBtnOto");
    BitBtnBakiye = adli(new QPushButton(T("Seri No Bakiyeleri (F9)"), this), "BitBtnBakiye");
    BitBtnBakiye->setToolTip(T("Bu Ürüne Ait Seri No lar (F9)"));
    for (QPushButton* b : {BitBtnUygula, BitBtnIptal, BitBtnOto, BitBtnBakiye}) {
        // Push buttons in a dialog are auto-default in Qt, and Enter would press one of them. Here
        // Enter has to move through the grid.
        b->setAutoDefault(false);
        alt->addWidget(b);
    }
    alt->addStretch(1);
    ana->addLayout(alt);
    connect(BitBtnUygula, &QPushButton::clicked, this, belgef::sinirda([this] { UygulaClick(); }));
    connect(BitBtnIptal, &QPushButton::clicked, this, belgef::sinirda([this] { IptalClick(); }));
    connect(BitBtnOto, &QPushButton::clicked, this, belgef::sinirda([this] { OtoClick(); }));
    connect(BitBtnBakiye, &QPushButton::clicked, this, belgef::sinirda([this] { BakiyeClick(); }));
    belgef::eylem(this, "Iptal", "İptal", QKeySequence(Qt::Key_Escape), nullptr, [this] { IptalClick(); });
    // The shortcut exists even when showEvent has hidden the button, so the visibility test keeps
    // F9 from opening the balances where the button may not.
    Bakiye = belgef::eylem(this, "Bakiye", "Seri No Bakiyeleri", QKeySequence(Qt::Key_F9), nullptr, [this] {
        if (BitBtnBakiye->isVisible()) BakiyeClick();
    });
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    // Only the checkbox state needs storing, so without the checkbox there is no storage. The
    // stored property is addressed by object name and has to match the name given to the checkbox
    // above.
    if (CheckYENISATIR) {
        JvFormStorage1 = adli(new TZtFormStorage(this), "JvFormStorage1");
        JvFormStorage1->StoredProps << QStringLiteral("CheckYENISATIR.checked");
        if (ZtGenel1) ZtGenel1->CreateJvStorage(this, JvFormStorage1);
    }
    // Paired with the call in the destructor: the flag covers the whole life of the object, not
    // just the time the window is visible.
    uye_.Acik(true);
}

// The data source belongs to the data module and lives on after the dialog, so the navigator and
// the grid let go of it before they are destroyed.
TK_SeriGirisF::~TK_SeriGirisF() {
    uye_.Acik(false);
    DBNavigator1->SetDataSource(nullptr);
    ZTRXDBGrid1->SetDataSource(nullptr);
}

// Looked up at each call and not cached; null when the data module isn't there, so test the result
// before use.
db::DataSet* TK_SeriGirisF::seriler() const {
    db::DataSource* s = uye_.Seriler();
    return s ? s->dataSet() : nullptr;
}

void TK_SeriGirisF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // Qt can send a show event more than once, for example after the window was hidden. The setup
    // below is for the first one.
    if (gosterildi_) return;
    gosterildi_ = true;
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    if (db::DataSet* l = uye_.Satir(); l && l->active()) {
        // BakiyeClick reads the stock code back from this label, so the text must stay the bare
        // code without any prefix or formatting.
        LabelSTOKKODU->setText(M(*l, "STOKKODU"));
        LabelCINSI->setText(M(*l, "CINSI"));
    }
    if (db::DataSet* s = seriler()) hassasiyet::AlanlaraUygula(*s, QStringLiteral("K:DONUSUM"));
    // Decides the warranty column and, for a document without its own balance condition, the
    // balance button too. For an outgoing dispatch note IrsGelenGiden is false, so this is true
    // and both appear; for an incoming one both are hidden.
    const bool garanti = uye_.Garanti();
    belgef::kolonGoster(*ZTRXDBGrid1, QStringLiteral("GRN_TRH"), garanti);
    BitBtnBakiye->setVisible(uye_.Bakiye ? uye_.Bakiye() : garanti);
    MarkaModelGridAktar(*ZTRXDBGrid1, QStringLiteral("MARKASI"), QStringLiteral("MODELI"));
    BitBtnOto->setEnabled(anamenu::Kayitli(QStringLiteral("TK_SeriNoOtoF")));
}

void TK_SeriGirisF::done(int r) {
    // a dialog's end sends no close event
    if (JvFormStorage1) JvFormStorage1->SaveFormPlacement();
    TZtFormBaseF::done(r);
}

// The open cell is committed first, otherwise the serial typed last would not be in the dataset
// when the document saves it. If the save throws, accept() isn't reached and the dialog stays open
// with the entries.
void TK_SeriGirisF::UygulaClick() {
    ZTRXDBGrid1->CommitEditor();
    uye_.Uygula();
    accept();
}

void TK_SeriGirisF::IptalClick() {
    // Takes back the row being edited, so the module's dataset isn't left in edit state behind a
    // closed dialog.
    if (db::DataSet* s = seriler(); s && s->editing()) s->cancel();
    reject();
}

void TK_SeriGirisF::OtoClick() {
    if (!anamenu::Kayitli(QStringLiteral("TK_SeriNoOtoF")))
        return (void)belgef::kutu(T("Otomatik seri no girişi bu programda yok."), "Bilgi", 0x40);
    db::DataSet* l = uye_.Satir();
    // With no current line the form still opens, with an empty stock code and name.
    const bool satir = l && l->active() && !l->isEmpty();
    const QString kod = satir ? M(*l, "STOKKODU") : QString(), ad = satir ? M(*l, "CINSI") : QString();
    const QString cari = uye_.CariKodu ? uye_.CariKodu() : QString();
    ZTRXDBGrid1->CommitEditor();
    // The target goes through a global and not through DurumAyarla, so it has to be set before the
    // form is opened.
    toplusn::SeriNoHedef = seriler();
    const QString tur = uye_.IslemTuru();
    // Captures by value: the texts are locals of this method, and the callback keeps its own
    // copies whenever it is run.
    anamenu::FormuAc(QStringLiteral("TK_SeriNoOtoF"), [=](QWidget* form) {
        // Called by name through Qt's meta-object system, so this file needs no header of that
        // form. The method name and argument types must match there exactly; a mismatch shows only
        // at run time, not when compiling.
        QMetaObject::invokeMethod(form, "DurumAyarla", Q_ARG(QString, cari), Q_ARG(QString, kod), Q_ARG(QString, ad),
                                  Q_ARG(QString, tur), Q_ARG(bool, false), Q_ARG(double, 0.0));
    });
}

void TK_SeriGirisF::BakiyeClick() {
    ZTRXDBGrid1->CommitEditor();
    db::DataSet* s = seriler();
    // The picker writes into this same dataset, so the row in hand is posted before it opens.
    if (s && s->editing()) s->post();
    const QString kod = LabelSTOKKODU->text();
    TK_SeriNoBkyF f(this);
    // Hedef and StokKodu must be set before exec(), because the picker loads its list when it is
    // first shown.
    f.Hedef = s;
    f.StokKodu = kod;
    f.exec();
}

// Enter in the grid goes one of three ways. With CheckYENISATIR ticked, an edited serial is posted
// and a new row begins. With BARKOD_KUL set to "1", Enter in the serial column posts and goes on
// to the next row. Otherwise it acts as Tab. Returning true swallows the original key, so the grid
// doesn't handle it a second time.
bool TK_SeriGirisF::eventFilter(QObject* o, QEvent* e) {
    if (o == ZTRXDBGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (CheckYENISATIR && CheckYENISATIR->isChecked() &&
                ZTRXDBGrid1->SelectedFieldName() == QLatin1String("SERINO")) {
                // Committed before the editing test so that the typed text has reached the
                // dataset. If no row is in edit after that, the key falls through to the reader
                // and Tab handling below.
                ZTRXDBGrid1->CommitEditor();
                if (db::DataSet* s = seriler(); s && s->editing()) {
                    platform::runAtBoundary([this] {
                        yeniSatir();
                        return true;
                    });
                    return true;
                }
            }
            // a barcode reader scans one serial after the other
            const bool okuyucu = ZTRXDBGrid1->SelectedFieldName() == QLatin1String("SERINO") &&
                                 belgef::ayarMetni("BARKOD_KUL") == QLatin1String("1");
            // at the last row the reader's Enter starts the next one
            if (db::DataSet* s = seriler(); okuyucu && s && s->active() && (s->editing() || !s->isEmpty())) {
                ZTRXDBGrid1->CommitEditor();
                // A pending row is posted first, then the position decides. With three rows,
                // record 3 meets 3 >= 3 and a new row is started, while record 2 moves down to the
                // row that already exists.
                platform::runAtBoundary([this, s] {
                    if (s->editing()) s->post();
                    if (s->recNo() >= s->recordCount()) yeniSatir();
                    else {
                        // Sent to the same grid, so it passes through this filter again; being
                        // Down and not Enter, it goes straight on to the base class.
                        QKeyEvent t(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                        QApplication::sendEvent(ZTRXDBGrid1, &t);
                    }
                    return true;
                });
                return true;
            }
            // Down is reached here only when the reader is in use but there is no row to post or
            // leave, as in an empty list. In the other columns, or without a reader, Enter steps
            // to the next cell.
            QKeyEvent t(QEvent::KeyPress, okuyucu ? Qt::Key_Down : Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(ZTRXDBGrid1, &t);
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}

// Expects a dataset: both callers in eventFilter have already tested that seriler() isn't null.
void TK_SeriGirisF::yeniSatir() {
    db::DataSet* s = seriler();
    s->post();
    s->append();
    // Returns to the serial column, so the next scan or typed number lands there whatever column
    // the new row would start in.
    ZTRXDBGrid1->SelectField(QStringLiteral("SERINO"));
}

// ---- the balance picker

TK_SeriNoBkyF::TK_SeriNoBkyF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_SeriNoBkyF"));
    setWindowTitle(T("Seri No Bakiyeleri"));
    resize(420, 420);
    Rx_T.name = QStringLiteral("Rx_T");
    // Only the structure is laid down here; the dataset is opened by the first SeriNoListele.
    Rx_T.addField(QStringLiteral("SERINO"), db::FieldType::String, 40);
    Rx_T.addField(QStringLiteral("MIKTAR"), db::FieldType::Integer);
    Rx_S.setDataSet(&Rx_T);
    auto* ana = new QVBoxLayout(this);
    ZTRXDBGrid1 = belgef::satirGridi(this, &Rx_S,
                                     QList<belgef::SatirKolonu>{{"SERINO", "Seri No", belgef::kSalt},
                                                                {"MIKTAR", "Miktarı", belgef::kSalt}});
    ZTRXDBGrid1->setObjectName(QStringLiteral("ZTRXDBGrid1"));
    ZTRXDBGrid1->SetReadOnly(true);
    ana->addWidget(ZTRXDBGrid1, 1);
    CheckALIS = adli(new QCheckBox(T("Alış tarihine göre sırala"), this), "CheckALIS");
    ana->addWidget(CheckALIS);
    auto* alt = new QHBoxLayout;
    BitBtnAktar = adli(new QPushButton(T("Aktar"), this), "BitBtnAktar");
    BitBtnKapat = adli(new QPushButton(T("Kapat"), this), "BitBtnKapat");
    for (QPushButton* b : {BitBtnAktar, BitBtnKapat}) {
        b->setAutoDefault(false);
        alt->addWidget(b);
    }
    alt->addStretch(1);
    ana->addLayout(alt);
    connect(BitBtnAktar, &QPushButton::clicked, this, belgef::sinirda([this] { AktarClick(); }));
    connect(BitBtnKapat, &QPushButton::clicked, this, [this] { reject(); });
    // A double click does the work of the transfer button, so it also respects that button's
    // disabled state when the list is empty.
    connect(ZTRXDBGrid1, &QAbstractItemView::doubleClicked, this, belgef::sinirda([this] {
                if (BitBtnAktar->isEnabled()) AktarClick();
            }));
    // Uses clicked, which Qt doesn't emit when the box is set from code, so restoring a stored
    // state doesn't start a query. The stock code test covers a picker that hasn't been given its
    // stock.
    connect(CheckALIS, &QCheckBox::clicked, this, belgef::sinirda([this] {
                if (!StokKodu.isEmpty()) SeriNoListele();
            }));
    belgef::eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_F2), nullptr, [this] { reject(); });
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    auto* saklama = adli(new TZtFormStorage(this), "JvFormStorage1");
    saklama->StoredProps << QStringLiteral("CheckALIS.checked");
}

// Rx_S and Rx_T are members and go before the child widgets do, so the grid is detached while they
// still exist.
TK_SeriNoBkyF::~TK_SeriNoBkyF() { ZTRXDBGrid1->SetDataSource(nullptr); }

void TK_SeriNoBkyF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    // The list is loaded here and not in the constructor, because the caller sets StokKodu only
    // after constructing the form.
    platform::runAtBoundary([this] {
        SeriNoListele();
        return true;
    });
}

void TK_SeriNoBkyF::SeriNoListele() {
    const bool sirali = CheckALIS->isChecked();
    // The leading :: is needed: the member of the same name would otherwise hide the free function
    // that runs the query.
    const QList<TSeriNoBakiyesi> liste = ::SeriNoListele(D_Genel->Lumora_DB, StokKodu, sirali);
    if (!Rx_T.active()) Rx_T.open();
    Rx_T.disableControls();
    // The dataset is opened once but emptied on each call, so switching the sort order replaces
    // the rows and doesn't add them a second time.
    Rx_T.emptyDataSet();
    for (const TSeriNoBakiyesi& b : liste) {
        Rx_T.append();
        Rx_T.fieldByName(QStringLiteral("SERINO")).setValue(b.SERINO);
        Rx_T.fieldByName(QStringLiteral("MIKTAR")).setValue(b.MIKTAR);
        Rx_T.post();
    }
    Rx_T.first();
    Rx_T.enableControls();
    // Sorted by purchase date, the list is shown without its quantity column; unsorted, the column
    // comes back.
    belgef::kolonGoster(*ZTRXDBGrid1, QStringLiteral("MIKTAR"), !sirali);
    BitBtnAktar->setEnabled(!Rx_T.isEmpty());
}

// Transfers the current serial and leaves the picker open for the next one. With three serials
// listed, three clicks move them one by one, and the third leaves the list empty and disables the
// button.
void TK_SeriNoBkyF::AktarClick() {
    if (!Rx_T.active() || Rx_T.isEmpty()) return;
    if (Hedef) SeriNoAktar(D_Genel->Lumora_DB, *Hedef, M(Rx_T, "SERINO"));
    // Comes after the transfer, which still reads SERINO from this row. Removing it keeps the same
    // entry from being transferred twice while the picker is open; if the transfer throws, the row
    // stays listed.
    Rx_T.remove();
    BitBtnAktar->setEnabled(!Rx_T.isEmpty());
}
