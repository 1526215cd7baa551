/*
 * Builds and runs the editing form for the table STOK_BIRIM_TANIM. The grid, the two edits, the
 * navigator and the radio group share one data source, so the row selected in the grid is the row
 * the other controls change. The constructor does the wiring once, showEvent reads the table again
 * on each show, and kapanabilir decides whether the form may close. D_Stok owns the dataset, so
 * rows and edits live there and not in the form.
 */
#include "stock/forms/K_StokBirimTanimU.h"

#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "shell/generaldata/K_XMLKodSecU.h"
#include "shell/mainwindow/AnaF.h"
#include "stock/D_StokU.h"
#include "ui/controls/ZtDBBtnEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Falls back to the untranslated text while ZtGenel1 is null, so captions can be built without the
// translator.
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
// Dereferences D_Stok without a test, so callers need the data module to exist; the constructor
// and kapanabilir test it first.
db::DataSet& birim() { return D_Stok->Birim_Ds; }
} // namespace

TK_StokBirimTanimF::TK_StokBirimTanimF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_StokBirimTanimF"));
    resize(520, 430);
    db::DataSource* k = D_Stok ? &D_Stok->Birim_S : nullptr;
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = KartBasligi(this, "Stok Birim Tanım");
    ZTFormHeader1->setFixedHeight(40);
    ana->addWidget(ZTFormHeader1);
    DBGrid1 = new TZTRXDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(k);
    DBGrid1->SetReadOnly(true);
    // The grid shows HASSASIYET_C, while the radio group below edits a different field,
    // HASSASIYET.
    DBGrid1->SetColumns({{QStringLiteral("BIRIMI"), T("Birimi")},
                         {QStringLiteral("INT_BIRIM_KODU"), T("Uluslararası Kodu")},
                         {QStringLiteral("HASSASIYET_C"), T("Hassasiyet")}});
    DBGrid1->FieldStyle(QStringLiteral("BIRIMI")).Width = 80;
    DBGrid1->FieldStyle(QStringLiteral("INT_BIRIM_KODU")).Width = 114;
    ana->addWidget(DBGrid1, 1);
    auto* g = new QGridLayout;
    DBEditBIRIMI = new TsDBEdit(this);
    DBEditBIRIMI->setObjectName(QStringLiteral("DBEditBIRIMI"));
    DBEditINT_BIRIM_KODU = new TZtDBBtnEdit(this);
    DBEditINT_BIRIM_KODU->setObjectName(QStringLiteral("DBEditINT_BIRIM_KODU"));
    for (auto [e, alan] : {std::pair<TsDBEdit*, const char*>{DBEditBIRIMI, "BIRIMI"},
                           std::pair<TsDBEdit*, const char*>{DBEditINT_BIRIM_KODU, "INT_BIRIM_KODU"}}) {
        e->SetDataSource(k);
        e->SetDataField(QString::fromLatin1(alan));
        e->installEventFilter(this);
    }
    DBEditINT_BIRIM_KODU->OnBtnClick = [this](QObject*) { Eylem([this] { UluslararasiKodSec(); }); };
    // every typed letter in Turkish capitals
    connect(DBEditINT_BIRIM_KODU, &QLineEdit::textEdited, this, [this](const QString& t) {
        // textEdited fires for the user's typing but not for setText, so the rewrite below does
        // not call this handler again. setText moves the cursor to the end, hence the saved
        // position: typing k inside "C2" gives "Ck2" with the cursor at 2, and the "CK2" written
        // back would leave it at 3.
        const QString b = TZtGenelCmp::ZtUpperCase(t);
        // Text that is already in capitals is left alone, because setText would also clear the
        // edit's undo history.
        if (b == t) return;
        const int p = DBEditINT_BIRIM_KODU->cursorPosition();
        DBEditINT_BIRIM_KODU->setText(b);
        DBEditINT_BIRIM_KODU->setCursorPosition(p);
    });
    DBNavigator1 = new TZtDBNavigator(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->SetDataSource(k);
    DBRadioGroupHASSASIYET = new TsDBRadioGroup(this);
    DBRadioGroupHASSASIYET->setObjectName(QStringLiteral("DBRadioGroupHASSASIYET"));
    DBRadioGroupHASSASIYET->setTitle(T(" Birim Hassasiyeti "));
    // The two lists run in parallel: the caption at an index stands for the stored value at the
    // same index. "Yok" stores 0 and "3 Basamak" stores 3, up to 7, so both lists must grow
    // together.
    QStringList ogeler{T("Yok")}, degerler{QStringLiteral("0")};
    for (int i = 1; i <= 7; ++i) {
        ogeler << QString::number(i) + T(" Basamak");
        degerler << QString::number(i);
    }
    DBRadioGroupHASSASIYET->setProperty("Columns", 2);
    DBRadioGroupHASSASIYET->SetItems(ogeler);
    DBRadioGroupHASSASIYET->Values = degerler;
    DBRadioGroupHASSASIYET->SetDataSource(k);
    DBRadioGroupHASSASIYET->SetDataField(QStringLiteral("HASSASIYET"));
    LabelNot = new QLabel(T("Not Birim hassasiyeti sadece fatura basımında kullanılmaktadır. Fatura dizaynından") +
                              QStringLiteral(" \"MIKTAR_BRM\" ") +
                              T("alanı seçilmelidir (Örneğin kilo ve adet işlemli faturalar için)."),
                          this);
    LabelNot->setObjectName(QStringLiteral("LabelNot"));
    LabelNot->setWordWrap(true);
    g->addWidget(new QLabel(T("Birim Adı"), this), 0, 0);
    g->addWidget(DBEditBIRIMI, 0, 1);
    g->addWidget(new QLabel(T("Uluslararası Kodu"), this), 1, 0);
    g->addWidget(DBEditINT_BIRIM_KODU, 1, 1);
    g->addWidget(DBNavigator1, 2, 0, 1, 2);
    g->addWidget(DBRadioGroupHASSASIYET, 0, 2, 3, 1);
    ana->addLayout(g);
    ana->addWidget(LabelNot);
    if (D_Stok) KartKisayollari(this, birim());
}

TK_StokBirimTanimF::~TK_StokBirimTanimF() = default;

void TK_StokBirimTanimF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    // The query is closed, given its text and opened again, so each show starts from the table's
    // current rows. Their order is not fixed, as the statement has no ORDER BY.
    Eylem([] {
        TZtAdQuery& b = D_Stok->Birim_Ds;
        b.close();
        b.setSql(QStringLiteral("SELECT * FROM STOK_BIRIM_TANIM"));
        b.open();
    });
    DBEditBIRIMI->setFocus();
}

bool TK_StokBirimTanimF::eventFilter(QObject* o, QEvent* e) {
    if (o == DBEditBIRIMI && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Returning true ends the event here, so a typed apostrophe does not reach the unit name.
        if (k->text() == QLatin1String("'")) return true;
        if (EnterIleriGit(DBEditBIRIMI, k)) return true;
    }
    return TKartF::eventFilter(o, e);
}

void TK_StokBirimTanimF::UluslararasiKodSec() {
    db::DataSet& b = birim();
    if (!b.active()) return;
    // The picker gets the current code, and the callback writes the chosen one back. Its captured
    // b refers to the data module's dataset and not to a local object, so it stays valid after
    // this method returns.
    XMLKodSec(QStringLiteral("INT_UNIT_CODE.XML"), QStringLiteral("kodlar"), QStringLiteral("evrenselBirimKodlari"),
              b.fieldByName(QStringLiteral("INT_BIRIM_KODU")).asString(), [&b](db::DataSet& x) {
                  const db::Field* f = x.findField(QStringLiteral("birimi"));
                  if (!b.editing()) b.edit();
                  // A chosen row without the field "birimi" stores an empty code.
                  b.fieldByName(QStringLiteral("INT_BIRIM_KODU")).setValue(f ? f->asString() : QString());
              });
}

bool TK_StokBirimTanimF::kapanabilir() {
    // The tests run from left to right: without a data module the form closes at once, and
    // KayitKapanisi decides only when KapanisSorulur says there is something to ask.
    return !D_Stok || !KapanisSorulur(birim()) || KayitKapanisi(birim());
}
