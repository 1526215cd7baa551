/*
 * Builds the custom-field form in code and turns its clicks, closing and script editing into calls
 * on the rule class it also inherits. Bagla has the base make the datasets, adds calculated
 * fields, wraps both datasets in sources and only then builds the controls; FormShow fills them
 * afterwards. Values travel between controls and records through the sources, so the code here
 * mainly decides what is visible and when to post. The category dataset stands for the pending
 * state of the whole form: the OK button and closeEvent look at it alone, because editing a field
 * puts its category into edit mode too.
 */
#include "accessories/OzelAlanAyarU.h"

#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCloseEvent>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {
// A button's action at the event boundary.
void sinirda(const std::function<void()>& f) {
    // Qt does not support exceptions passing from a slot into its event loop, so f is run inside
    // this wrapper. An exception from f skips the return, so true is given back only after a
    // complete run.
    platform::runAtBoundary([&] {
        f();
        return true;
    });
}
// Returns the concrete control type, so callers can go on to set members such as ValueChecked or
// Values. The parent owns the control, while src is only borrowed and has to outlive it.
template <typename T> T* dbKontrol(QWidget* parent, const char* name, db::DataSource* src, const char* field) {
    auto* c = new T(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->SetDataSource(src);
    c->SetDataField(QString::fromLatin1(field));
    return c;
}
} // namespace

// Leaves the form empty: the controls need sources that exist only after Bagla, so nothing is
// built here.
TOzelAlanAyarF::TOzelAlanAyarF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("OzelAlanAyarF"));
}

// C++ destroys the source members and then the TOzelAlanAyarVeri base before TZtFormBaseF, and Qt
// would delete the child widgets only in that last step. Deleting them here turns the order round.
TOzelAlanAyarF::~TOzelAlanAyarF() {
    // the controls let go of the sources before the datasets go
    const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Only direct children are in the list, since each of them deletes its own descendants; a
    // recursive search would also hold pointers already freed by their parents.
    qDeleteAll(children);
}

// The base call has to come first because it creates the two datasets used below. The calculated
// fields are added before anything is opened, and kur comes last because it hands the sources to
// the controls. Each call of kur adds a full set of controls, so bind a form once.
void TOzelAlanAyarF::Bagla(TZtAdConnection& Connection, db::Transaction* Transaction) {
    TOzelAlanAyarVeri::Bagla(Connection, Transaction);
    auto& g = *OzelAlanGrup_Ds;
    auto& t = *OzelAlanTanim_Ds;
    // Readable form of AKTIF for the category grid: "1" becomes "Evet", and any other text, an
    // empty one included, becomes "Hayir".
    g.addField(QStringLiteral("AKTIF_C"), db::FieldType::String, 10, db::FieldKind::Calculated);
    g.onCalcFields = [](db::DataSet& d) {
        d.fieldByName(QStringLiteral("AKTIF_C"))
            .setAsString(d.fieldByName(QStringLiteral("AKTIF")).asString() == QLatin1String("1") ? QStringLiteral("Evet")
                                                                                               : QStringLiteral("Hayir"));
    };
    // Shows the user the real column name of a definition. The prefix has 14 characters and a
    // 64-bit key takes at most 20 with its sign, so 34 is the longest name and 40 leaves room.
    t.addField(QStringLiteral("VERITABANIALANADI"), db::FieldType::String, 40, db::FieldKind::Calculated);
    t.onCalcFields = [](db::DataSet& d) {
        const db::Field& k = d.fieldByName(QStringLiteral("BLKODU"));
        // A new record has no key until one is drawn for it, so the name stays blank instead of
        // showing a column that does not exist.
        d.fieldByName(QStringLiteral("VERITABANIALANADI")).setAsString(k.isNull() ? QString() : ozelalan::KolonAdi(k.asLargeInt()));
    };
    grupSrc_ = std::make_unique<db::DataSource>(&g);
    tanimSrc_ = std::make_unique<db::DataSource>(&t);
    kur();
}

// Lays out both halves, with categories bound to grupSrc_ and fields to tanimSrc_. Widgets whose
// visibility depends on the data type are kept in members for DBRadioGroup1Change; the other
// controls need no pointer because their parents own them.
void TOzelAlanAyarF::kur() {
    auto* box = new QVBoxLayout(this);
    auto* header = new QLabel(QString::fromUtf8("Özel Alan Tanımları"), this);
    header->setObjectName(QStringLiteral("FormHeader"));
    box->addWidget(header);
    auto* row = new QHBoxLayout;
    box->addLayout(row);

    auto* kat = new QGroupBox(QStringLiteral("Kategori"), this);
    kat->setObjectName(QStringLiteral("GroupBoxKategori"));
    auto* kl = new QGridLayout(kat);
    kl->addWidget(new QLabel(QString::fromUtf8("Kategori Adı"), kat), 0, 0);
    kl->addWidget(dbKontrol<TsDBEdit>(kat, "DBEditGrupBaslik", grupSrc_.get(), "BASLIK"), 0, 1);
    kl->addWidget(new QLabel(QString::fromUtf8("Sıralama"), kat), 1, 0);
    kl->addWidget(dbKontrol<TsDBEdit>(kat, "DBEditGrupSiralama", grupSrc_.get(), "SIRALAMA"), 1, 1);
    auto* gAktif = dbKontrol<TsDBCheckBox>(kat, "DBCheckBoxGrupAktif", grupSrc_.get(), "AKTIF");
    gAktif->setText(QStringLiteral("Aktif"));
    // These texts are what gets stored, and other code compares AKTIF with "1": the AKTIF_C
    // calculation and the report list both do. Changing them here would make active rows count as
    // inactive.
    gAktif->ValueChecked = QStringLiteral("1");
    gAktif->ValueUnchecked = QStringLiteral("0");
    kl->addWidget(gAktif, 2, 1);
    auto* gNav = new TZtDBNavigator(kat);
    gNav->setObjectName(QStringLiteral("DBNavigatorGrup"));
    gNav->SetDataSource(grupSrc_.get());
    kl->addWidget(gNav, 3, 0, 1, 2);
    grupGrid_ = new TZTRXDBGrid(kat);
    grupGrid_->setObjectName(QStringLiteral("DBGridGrup"));
    grupGrid_->SetDataSource(grupSrc_.get());
    // The grid only selects the current category; values are changed in the bound edits above it.
    grupGrid_->SetReadOnly(true);
    grupGrid_->SetColumns({{QStringLiteral("BASLIK"), QString::fromUtf8("Grup Adı")},
                           {QStringLiteral("AKTIF_C"), QStringLiteral("Aktif")},
                           {QStringLiteral("SIRALAMA"), QString::fromUtf8("Sıralama")}});
    kl->addWidget(grupGrid_, 4, 0, 1, 2);
    row->addWidget(kat);

    auto* alan = new QGroupBox(QString::fromUtf8("Alan Tanımları"), this);
    alan->setObjectName(QStringLiteral("GroupBoxAlan"));
    auto* al = new QGridLayout(alan);
    db::DataSource* ts = tanimSrc_.get();
    al->addWidget(new QLabel(QString::fromUtf8("Alan Tanımı"), alan), 0, 0);
    al->addWidget(dbKontrol<TsDBEdit>(alan, "DBEditAlanBaslik", ts, "BASLIK"), 0, 1);
    al->addWidget(new QLabel(QString::fromUtf8("Sıralama"), alan), 1, 0);
    al->addWidget(dbKontrol<TsDBEdit>(alan, "DBEditAlanSiralama", ts, "SIRALAMA"), 1, 1);
    auto* tAktif = dbKontrol<TsDBCheckBox>(alan, "DBCheckBoxAlanAktif", ts, "AKTIF");
    tAktif->setText(QStringLiteral("Aktif"));
    auto* filtre = dbKontrol<TsDBCheckBox>(alan, "DBCheckBoxFiltrele", ts, "FILTRELEMEAKTIF");
    filtre->setText(QStringLiteral("Filtrele"));
    for (TsDBCheckBox* c : {tAktif, filtre}) {
        c->ValueChecked = QStringLiteral("1");
        c->ValueUnchecked = QStringLiteral("0");
    }
    al->addWidget(tAktif, 2, 1);
    al->addWidget(filtre, 3, 1);
    radio_ = dbKontrol<TsDBRadioGroup>(alan, "DBRadioGroup1", ts, "VERITIPI");
    radio_->setTitle(QStringLiteral("Veri Tipi"));
    radio_->SetItems({QStringLiteral("Metin"), QString::fromUtf8("Tamsayı"), QString::fromUtf8("Ondalıklı Sayı"),
                      QStringLiteral("Tarih"), QStringLiteral("Saat"), QStringLiteral("Var/Yok"),
                      QString::fromUtf8("Çoktan Seçmeli"), QString::fromUtf8("Çok Seçimli")});
    // Values pairs with the items by position, so the third item, "Ondalıklı Sayı", stores "3".
    // KolonTipi chooses the column type by the same numbers, so a new order of items needs the
    // same order here and must not renumber saved definitions.
    radio_->Values = {"1", "2", "3", "4", "5", "6", "7", "8"};
    connect(radio_, &TsDBRadioGroup::IndexDegisti, this, [this](int) { DBRadioGroup1Change(); });
    al->addWidget(radio_, 4, 0, 1, 2);
    // The box holds the options memo and the Script button, so hiding it for the types without
    // choices removes both with their label.
    secenekKutu_ = new QWidget(alan);
    secenekKutu_->setObjectName(QStringLiteral("PanelSecenekler"));
    auto* sl = new QGridLayout(secenekKutu_);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->addWidget(new QLabel(QString::fromUtf8("Seçenekler"), secenekKutu_), 0, 0);
    sl->addWidget(dbKontrol<TsDBMemo>(secenekKutu_, "DBMemoSecenekler", ts, "SECENEKLER"), 1, 0, 1, 2);
    auto* scr = new QPushButton(QStringLiteral("Script"), secenekKutu_);
    scr->setObjectName(QStringLiteral("SpeedButtonKodlama"));
    connect(scr, &QPushButton::clicked, this, [this] { sinirda([this] { SpeedButtonKodlamaClick(); }); });
    script_ = scr;
    sl->addWidget(scr, 0, 1);
    al->addWidget(secenekKutu_, 5, 0, 1, 2);
    uzunlukLabel_ = new QLabel(QString::fromUtf8("Alan Uzunluğu"), alan);
    uzunlukLabel_->setObjectName(QStringLiteral("LabelUzunluk"));
    al->addWidget(uzunlukLabel_, 6, 0);
    auto* len = dbKontrol<TJvDBCalcEdit>(alan, "DBEditUzunluk", ts, "UZUNLUK");
    // The length ends up inside VARCHAR(n), so the editor takes whole numbers only.
    len->SetDecimalPlaces(0);
    len->SetDisplayFormat(QStringLiteral("###"));
    len->SetShowButton(false);
    uzunluk_ = len;
    al->addWidget(len, 6, 1);
    format_ = dbKontrol<TsDBEdit>(alan, "DBEditDisplayFormat", ts, "DISPLAYFORMAT");
    al->addWidget(format_, 7, 1);
    auto* orn = new QPushButton(QString::fromUtf8("Örnek"), alan);
    orn->setObjectName(QStringLiteral("SpeedButtonOrnek"));
    connect(orn, &QPushButton::clicked, this, [this] { sinirda([this] { SpeedButtonOrnekClick(); }); });
    ornek_ = orn;
    al->addWidget(orn, 7, 2);
    auto* man = dbKontrol<TsDBCheckBox>(alan, "DBCheckBoxComboReadOnly", ts, "COMBO_READONLY");
    man->setText(QString::fromUtf8("Manuel Girişe İzin Verme"));
    man->ValueChecked = QStringLiteral("1");
    man->ValueUnchecked = QStringLiteral("0");
    manuel_ = man;
    al->addWidget(man, 8, 1);
    al->addWidget(new QLabel(QString::fromUtf8("Alan Adı"), alan), 9, 0);
    // Bound to the calculated name, which comes from the key and not from the title, so renaming a
    // field leaves this text as it is.
    auto* adi = dbKontrol<TsDBText>(alan, "DBTextAlanAdi", ts, "VERITABANIALANADI");
    al->addWidget(adi, 9, 1);
    auto* tNav = new TZtDBNavigator(alan);
    tNav->setObjectName(QStringLiteral("DBNavigatorAlan"));
    tNav->SetDataSource(ts);
    al->addWidget(tNav, 10, 0, 1, 3);
    tanimGrid_ = new TZTRXDBGrid(alan);
    tanimGrid_->setObjectName(QStringLiteral("DBGridAlan"));
    tanimGrid_->SetDataSource(ts);
    tanimGrid_->SetReadOnly(true);
    tanimGrid_->SetColumns({{QStringLiteral("BASLIK"), QString::fromUtf8("Alan Tanımı")},
                            {QStringLiteral("VERITABANIALANADI"), QString::fromUtf8("Alan Adı")},
                            {QStringLiteral("AKTIF"), QStringLiteral("Aktif")},
                            {QStringLiteral("SIRALAMA"), QString::fromUtf8("Sıralama")}});
    al->addWidget(tanimGrid_, 11, 0, 1, 3);
    row->addWidget(alan);

    auto* tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setObjectName(QStringLiteral("ZtWinButtonTamam"));
    // If the post throws, accept is not reached and the form stays open with the edit still
    // pending.
    connect(tamam, &QPushButton::clicked, this, [this] {
        sinirda([this] {
            ZtWinButtonTamamClick();
            accept();
        });
    });
    box->addWidget(tamam, 0, Qt::AlignRight);
}

// Runs after Bagla. The type list is cut before the data is opened, and the visibility pass comes
// last because it depends on the type of the record that opening has made current.
void TOzelAlanAyarF::FormShow() {
    if (CokSecimliSil) {
        QStringList items = radio_->Items();
        // The size test makes repeated shows harmless: the first one cuts 8 items to 7, and later
        // ones find 7 and change nothing. Values loses its last entry, "8", together with the item
        // so that the positions still match.
        if (items.size() == 8) {
            items.removeLast();
            radio_->Values.removeLast();
            radio_->SetItems(items);
        }
    }
    if (ZtGenel) {
        if (ZtGenel->MainForm) setWindowTitle(ZtGenel->MainForm->windowTitle());
        ZtGenel->ControlDilYukle(this);
    }
    KategorileriAc();
    DBRadioGroup1Change();
}

// Shows only the settings that the chosen type uses. Type "1" gets the length alone; "2" and "3"
// get the display format and the sample button; "7" and "8" get options, script and length, and
// "7" also the manual-entry box. Types "4" to "6" and an empty value, read as -1, show none of
// them.
void TOzelAlanAyarF::DBRadioGroup1Change() {
    const QString v = radio_->Value();
    const int t = v.isEmpty() ? -1 : v.toInt();
    const bool secim = t == 7 || t == 8, sayi = t == 2 || t == 3;
    secenekKutu_->setVisible(secim);
    script_->setVisible(secim);
    uzunlukLabel_->setVisible(t == 1 || sayi || secim);
    // One label serves two editors: for numbers it names the display format, otherwise the length,
    // and those two are never visible together.
    uzunlukLabel_->setText(sayi ? QString::fromUtf8("Gösterim Formatı") : QString::fromUtf8("Alan Uzunluğu"));
    uzunluk_->setVisible(t == 1 || secim);
    format_->setVisible(sayi);
    ornek_->setVisible(sayi);
    manuel_->setVisible(t == 7);
}

void TOzelAlanAyarF::SpeedButtonOrnekClick() { OrnekFormat(); }

// Posting the category is enough to save a pending field as well, because grupBeforePost posts the
// field first.
void TOzelAlanAyarF::ZtWinButtonTamamClick() {
    if (OzelAlanGrup_Ds->editing()) OzelAlanGrup_Ds->post();
}

// Edits a copy of the SECENEKLER text in a modal panel and writes it back only when the panel ends
// with mrOK, so leaving any other way does not touch the record. The panel lives on the stack and
// owns the editor, completer and key filter, which all go when the method returns.
void TOzelAlanAyarF::SpeedButtonKodlamaClick() {
    const QList<TOzelAlanTamamlama> liste = TamamlamaListesi();
    QWidget panel;
    panel.setObjectName(QStringLiteral("PanelScript"));
    panel.resize(520, 360);
    auto* box = new QVBoxLayout(&panel);
    editor_ = new QPlainTextEdit(&panel);
    editor_->setObjectName(QStringLiteral("SynEditScript"));
    editor_->setPlainText(OzelAlanTanim_Ds->fieldByName(QStringLiteral("SECENEKLER")).asString());
    // Filled in the order of liste, because the completer reports a row number that is used as an
    // index into liste.
    QStringList shown;
    for (const TOzelAlanTamamlama& t : liste) shown << t.Gorunen;
    auto* completer = new QCompleter(shown, editor_);
    completer->setObjectName(QStringLiteral("SynCompletionProposal1"));
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setWidget(editor_);
    // No completion prefix is set, so the popup offers the whole list and its rows match liste:
    // row 14 is the first entry after the 14 functions. The inserted text can differ from the one
    // shown.
    connect(completer, qOverload<const QModelIndex&>(&QCompleter::activated), editor_, [this, liste](const QModelIndex& i) {
        if (i.row() >= 0 && i.row() < liste.size()) editor_->insertPlainText(liste[i.row()].Ekle);
    });
    editor_->setProperty("ztAnahtarKelimeler", AnahtarKelimeler());
    box->addWidget(editor_);
    auto* buttons = new QHBoxLayout;
    auto* yardim = new QPushButton(QStringLiteral("Yardım"), &panel);
    yardim->setObjectName(QStringLiteral("ButtonYardim"));
    connect(yardim, &QPushButton::clicked, this, [this] {
        // Both CODE forms in this help are the ones that ozelalan::Secenekler evaluates, so text
        // and parser have to change together.
        ZtGenel->MesajBilgi(QString::fromUtf8("Her satır bir seçenektir. Örnekler:\n"
                                              "CODE=ADDITEM(DB.OZELALANTANIM_1='KONYA','MERAM','')\n"
                                              "CODE=QUERY(SELECT SEHIR FROM SEHIRLER)\n"
                                              "CODE=QUERY(SELECT ILCE FROM ILCELER WHERE SEHIR=DB.OZELALANTANIM_1)"),
                            2);
    });
    auto* aktar = new QPushButton(QStringLiteral("Aktar"), &panel);
    aktar->setObjectName(QStringLiteral("ButtonAktar"));
    // No click handler is connected to this button or the next; the property carries the result
    // that is compared with mrOK below.
    aktar->setProperty("ModalResult", int(mrOK));
    auto* vazgec = new QPushButton(QString::fromUtf8("Vazgeç"), &panel);
    vazgec->setObjectName(QStringLiteral("ButtonVazgec"));
    vazgec->setProperty("ModalResult", int(mrCancel));
    buttons->addWidget(yardim);
    buttons->addStretch();
    buttons->addWidget(aktar);
    buttons->addWidget(vazgec);
    box->addLayout(buttons);
    // Shift+Space or "." opens the list
    class Tus : public QObject {
    public:
        // The editor becomes the filter's parent, so the filter lives exactly as long as the
        // widget it watches.
        Tus(QPlainTextEdit* e, QCompleter* c) : QObject(e), e_(e), c_(c) {}
        bool eventFilter(QObject*, QEvent* ev) override {
            if (ev->type() != QEvent::KeyPress) return false;
            auto* k = static_cast<QKeyEvent*>(ev);
            const bool open = (k->key() == Qt::Key_Space && k->modifiers() & Qt::ShiftModifier) || k->text() == QLatin1String(".");
            if (!open) return false;
            // Shift+Space is only a command, so the event is swallowed and no blank reaches the
            // text.
            if (k->key() == Qt::Key_Space) {
                c_->complete();
                return true;
            }
            // The filter runs before the editor sees the key. Queuing the popup lets the "." be
            // typed first, and with c_ as context the call is dropped if the completer is gone by
            // then.
            QMetaObject::invokeMethod(c_, [c = c_] { c->complete(); }, Qt::QueuedConnection);
            return false;
        }
        QPlainTextEdit* e_;
        QCompleter* c_;
    };
    editor_->installEventFilter(new Tus(editor_, completer));
    const int r = ZtGenel->PanelFormGoster(&panel, QStringLiteral("Script"), false, true, false);
    if (r == mrOK) SecenekleriAktar(editor_->toPlainText());
    // SecenekEditoru() promises nullptr while no panel is shown, and the editor is destroyed with
    // the panel on return.
    editor_ = nullptr;
}

// Asks a yes/no/cancel question. A message hook may answer instead of the box, but its result
// counts only if it also sets accept; the result starts as mrCancel, which closeEvent takes as
// "stay open".
int TOzelAlanAyarF::soru3(const QString& msg) {
    if (ZtGenel->FOnMessageHook) {
        bool accept = false;
        int result = mrCancel;
        ZtGenel->FOnMessageHook(accept, mhtMesajYesNo, msg, result);
        if (accept) return result;
    }
    return ZtGenel->MessageBox(msg, ZtGenel->_(QStringLiteral("Soru")), 0x20 + 3);
}

// Checks only the category, which is in edit mode whenever one of its fields is being edited. Yes
// posts both through grupBeforePost, No cancels both through grupBeforeCancel, and any other
// answer ignores the event and keeps the form open.
void TOzelAlanAyarF::closeEvent(QCloseEvent* e) {
    auto& g = *OzelAlanGrup_Ds;
    if (g.active() && g.editing()) {
        try {
            switch (soru3(ZtGenel->_(QStringLiteral("Değişiklikler kaydedilsin mi?")))) {
            case mrYes: g.post(); break;
            case mrNo: g.cancel(); break;
            default: e->ignore(); return;
            }
        } catch (...) {
            // a refused save keeps the form open; the error is reported
            platform::handleException(std::current_exception());
            e->ignore();
            return;
        }
    }
    TZtFormBaseF::closeEvent(e);
}

void TOzelAlanAyarF::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Going through close() makes Escape pass closeEvent, so pending changes are asked about
        // here too.
        close();
        return;
    }
    TZtFormBaseF::keyPressEvent(e);
}
