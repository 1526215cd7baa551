/*
 * Fills a searchable list of dataset fields or filter boxes and carries out what the chosen row
 * stands for. AlanEkle and AlanEkleGrup load fields, AlanSil loads box titles; they rebuild
 * Liste_T and end in listeyiBitir, which sorts the rows and stores the mode in ListeDrm.
 * ZtWinButton1Click then acts on the current row, using that mode and the pointers the loader
 * kept, so a loader has to run first and its arguments must outlive the choice. Typing in the grid
 * or in EditLOCATE ends up in Ara, which filters the same Liste_T.
 */
#include "shell/services/K_PGFFiltreOzelKriterU.h"

#include "company/SirketForm.h"
#include "core/general/ZtFiltreAyar.h"
#include "platform/db/Field.h"
#include "shell/services/ZtProjeGenelForm.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

// A field's origin as the filter boxes name their column.
QString koken(const db::Field& f) { return QString(f.origin).remove(QLatin1Char('"')).trimmed(); }

// The custom filter boxes (group boxes) inside a scroll box.
QList<QGroupBox*> filtreKutulari(QScrollArea* s) {
    QWidget* alan = s ? s->widget() : nullptr;
    // Direct children only, so a group box nested inside a filter box is not taken for a filter
    // box of its own.
    return alan ? alan->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly) : QList<QGroupBox*>();
}

} // namespace

TK_PGFFiltreOzelKriterF::TK_PGFFiltreOzelKriterF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_PGFFiltreOzelKriterF"));
    for (const char* n : {"F_NAME", "F_ORIGIN", "F_GORUNTU"})
        Liste_T.addField(QString::fromLatin1(n), db::FieldType::String, 100);
    Liste_T.fieldByName(QStringLiteral("F_NAME")).visible = false;
    Liste_T.fieldByName(QStringLiteral("F_ORIGIN")).visible = false;
    Liste_T.fieldByName(QStringLiteral("F_GORUNTU")).setDisplayLabel(QStringLiteral("Alanlar"));
    Liste_T.name = QStringLiteral("Liste_T");
    Liste_T.open();
    // The lambda reads EditLOCATE when a record is tested, not here. The edit is created further
    // down, so filtering must stay off until then. Both texts go through the same upper-casing,
    // which makes the match independent of case.
    Liste_T.onFilterRecord = [this](db::DataSet& ds, bool& kabul) {
        const QString ara = TZtGenelCmp::ZtUpperCase(EditLOCATE->text());
        kabul = TZtGenelCmp::ZtUpperCase(ds.fieldByName(QStringLiteral("F_GORUNTU")).asString()).contains(ara);
    };
    Liste_S.setDataSet(&Liste_T);

    GroupBox1 = new QGroupBox(U("Geçerli Alanlar"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    DBGrid1 = new TZTRXDBGrid(GroupBox1);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetReadOnly(true);
    DBGrid1->Zt_KeyDownSearchEnabled = false;
    DBGrid1->SetDataSource(&Liste_S);
    DBGrid1->installEventFilter(this);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { ZtWinButton1Click(); });
    auto* g = new QVBoxLayout(GroupBox1);
    g->addWidget(DBGrid1);

    EditLOCATE = new QLineEdit(this);
    EditLOCATE->setObjectName(QStringLiteral("EditLOCATE"));
    EditLOCATE->installEventFilter(this);
    connect(EditLOCATE, &QLineEdit::textChanged, this, &TK_PGFFiltreOzelKriterF::Ara);
    auto* araLbl = new QLabel(QStringLiteral("Ara"), this);
    araLbl->setBuddy(EditLOCATE);

    ZtWinButton1 = new QPushButton(QStringLiteral("Ekle"), this);
    ZtWinButton1->setObjectName(QStringLiteral("ZtWinButton1"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one
    // of them. Enter in the search box is handled by eventFilter instead.
    ZtWinButton1->setAutoDefault(false);
    connect(ZtWinButton1, &QPushButton::clicked, this, &TK_PGFFiltreOzelKriterF::ZtWinButton1Click);
    ZtWinButton2 = new QPushButton(U("İptal"), this);
    ZtWinButton2->setObjectName(QStringLiteral("ZtWinButton2"));
    ZtWinButton2->setAutoDefault(false);
    connect(ZtWinButton2, &QPushButton::clicked, this, &QDialog::reject);

    auto* main = new QVBoxLayout(this);
    main->addWidget(GroupBox1, 1);
    auto* ara = new QHBoxLayout;
    ara->addWidget(araLbl);
    ara->addWidget(EditLOCATE, 1);
    main->addLayout(ara);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(ZtWinButton1);
    alt->addWidget(ZtWinButton2);
    main->addLayout(alt);
    resize(320, 420);
}

TK_PGFFiltreOzelKriterF::~TK_PGFFiltreOzelKriterF() {
    // Left to Qt, the grid would be deleted by the base class destructor, which runs after the
    // members Liste_S and Liste_T are already gone.
    delete DBGrid1;  // before the source it watches
    DBGrid1 = nullptr;
}

void TK_PGFFiltreOzelKriterF::satirEkle(const QString& Ad, const QString& Koken, const QString& Goruntu) {
    Liste_T.append();
    Liste_T.fieldByName(QStringLiteral("F_NAME")).setValue(Ad);
    Liste_T.fieldByName(QStringLiteral("F_ORIGIN")).setValue(Koken);
    Liste_T.fieldByName(QStringLiteral("F_GORUNTU")).setValue(Goruntu);
    Liste_T.post();
}

// The common last step of the loaders. The cursor ends on the first row in sort order, so "Ekle"
// has a current row even when the user has selected nothing.
void TK_PGFFiltreOzelKriterF::listeyiBitir(int Durum) {
    Liste_T.setIndexFieldNames(QStringLiteral("F_GORUNTU"));
    Liste_T.first();
    ListeDrm = Durum;
}

void TK_PGFFiltreOzelKriterF::AlanEkle(db::DataSet& Query, QScrollArea* ScrollBox, QComboBox* ComboSira,
                                       const TKeyPressEvent& KeyPress, const QStringList& Tablolar,
                                       const QStringList& FiltreGruplari, const QStringList& Haric) {
    TableDizi = Tablolar;
    FiltreGrupDizi = FiltreGruplari;
    Liste_T.emptyDataSet();
    // the columns that already have a box on the list form
    QStringList kutulu;
    // Searches the whole window that holds ScrollBox, not just the scroll box. Quotes are removed
    // here as koken removes them from the origins, so "T"."X" and T.X count as the same column.
    if (ScrollBox && ZtFiltreAyar())
        for (QObject* c : TZtGenelCmp::OwnedComponents(ScrollBox->window()))
            if (c->property("Tag").toInt() == 1112)
                kutulu << ZtFiltreAyar()->Oku(c, TZtFiltreDeger::F_FieldName).toString().remove(QLatin1Char('"'));
    const QStringList degerler = ComboSira ? ComboSira->property("FieldList").toStringList() : QStringList();
    for (int i = 0; i < Query.fieldCount(); ++i) {
        const db::Field& f = Query.field(i);
        if (f.kind() == db::FieldKind::Calculated) continue;
        const QString k = koken(f);
        if (ScrollBox && kutulu.contains(k, Qt::CaseInsensitive)) continue;
        if (Haric.contains(f.name(), Qt::CaseInsensitive) || k.isEmpty()) continue;
        QString goruntu;
        if (ComboSira) {
            // FieldList and the combo's items run in parallel: the position of the origin in one
            // is the row of its caption in the other. With FieldList T.X, T.Y and a single item,
            // T.Y is found at 1, which is not below the count of 1, and the field is left out.
            // Unlike the box and Haric checks above, this match is case-sensitive.
            const qsizetype at = degerler.indexOf(k);
            if (at < 0 || at >= ComboSira->count()) continue;
            goruntu = ComboSira->itemText(int(at));
        } else {
            goruntu = pgf().Ceviri(k);
        }
        satirEkle(f.name(), k, goruntu);
    }
    // Kept for ZtWinButton1Click. It looks up the field's type in Query only when the choice is
    // made, so Query must still exist then.
    ScrollBax = ScrollBox;
    ComboSr = ComboSira;
    DsS = &Query;
    KeyPres = KeyPress;
    listeyiBitir(ldEkle);
}

// Meant to follow a loader: names, origins, mode and kept pointers stay, and only the shown text
// is replaced.
void TK_PGFFiltreOzelKriterF::TranslateFields(const QString& Tablo) {
    // the rows move as their sort text changes: read them all first
    QList<std::pair<QString, QString>> satirlar;
    for (Liste_T.first(); !Liste_T.eof(); Liste_T.next())
        satirlar.append({Liste_T.fieldByName(QStringLiteral("F_NAME")).asString(),
                         Liste_T.fieldByName(QStringLiteral("F_ORIGIN")).asString()});
    Liste_T.emptyDataSet();
    for (const auto& [ad, kok] : satirlar) satirEkle(ad, kok, pgf().Ceviri(Tablo + QLatin1Char('.') + ad));
    Liste_T.first();
}

void TK_PGFFiltreOzelKriterF::AlanEkleGrup(db::DataSet& Ds, QListWidget* CListBox, QComboBox* ComboSira) {
    Liste_T.emptyDataSet();
    const QStringList degerler = ComboSira ? ComboSira->property("FieldList").toStringList() : QStringList();
    const TZtProjeGenelForm& p = pgf();
    for (int i = 0; i < Ds.fieldCount(); ++i) {
        const db::Field& f = Ds.field(i);
        if (f.kind() == db::FieldKind::Calculated) continue;
        const QString k = koken(f);
        if (k.isEmpty()) continue;
        QString goruntu = p.Ceviri(k);
        if (CListBox && !CListBox->findItems(goruntu, Qt::MatchExactly).isEmpty()) continue;
        if (ComboSira) {
            const qsizetype at = degerler.indexOf(k);
            if (at < 0 || at >= ComboSira->count()) continue;
            goruntu = ComboSira->itemText(int(at));
        }
        satirEkle(f.name(), k, goruntu);
    }
    // On a form where no other loader has run, ScrollBax is null, so the click adds a list entry
    // and creates no filter box.
    CheckListBox = CListBox;
    ComboSr = ComboSira;
    DsS = &Ds;
    listeyiBitir(ldEkle);
}

void TK_PGFFiltreOzelKriterF::AlanSil(QScrollArea* ScrBox) {
    Liste_T.emptyDataSet();
    QStringList basliklar;
    for (QGroupBox* b : filtreKutulari(ScrBox)) basliklar << b->title();
    std::sort(basliklar.begin(), basliklar.end());
    // The title fills all three columns because the click finds the box to remove by comparing
    // F_GORUNTU with the box titles.
    for (const QString& b : basliklar) satirEkle(b, b, b);
    ScrollBax = ScrBox;
    listeyiBitir(ldSil);
    ZtWinButton1->setText(pgf().Ceviri(QStringLiteral("Sil")));
}

// ZtPGF is optional; without it the form returned by ProjeGenelForm() serves.
TZtProjeGenelForm& TK_PGFFiltreOzelKriterF::pgf() const { return ZtPGF ? *ZtPGF : ProjeGenelForm(); }

// Takes the part of the origin before the first dot as the table and returns the group at the same
// position. For T2.X with TableDizi T1, T2, that is entry 1 of FiltreGrupDizi. An unknown table or
// a shorter group list gives an empty string.
QString TK_PGFFiltreOzelKriterF::filtreGrubu(const QString& Koken) const {
    const QString tablo = Koken.section(QLatin1Char('.'), 0, 0);
    const qsizetype at = TableDizi.indexOf(tablo);
    return at >= 0 && at < FiltreGrupDizi.size() ? FiltreGrupDizi[at] : QString();
}

void TK_PGFFiltreOzelKriterF::ZtWinButton1Click() {
    if (Liste_T.isEmpty()) {
        pgf().Genel()->MesajBilgi(U("Öncelikle alanı seçmelisiniz."), 1, ZtWinButton1);
        return;
    }
    const QString goruntu = Liste_T.fieldByName(QStringLiteral("F_GORUNTU")).asString();
    const QString kok = Liste_T.fieldByName(QStringLiteral("F_ORIGIN")).asString();
    if (ListeDrm == ldEkle) {
        if (ScrollBax) {
            // The type comes from the dataset by field name; a field that cannot be found is
            // treated as a String.
            const db::Field* f = DsS ? DsS->findField(Liste_T.fieldByName(QStringLiteral("F_NAME")).asString()) : nullptr;
            pgf()
                .Genel()
                ->FFormOzelFiltreCreate(goruntu, kok, f ? f->dataType() : db::FieldType::String, ScrollBax, KeyPres,
                                        filtreGrubu(kok));
        }
        if (CheckListBox) {
            auto* item = new QListWidgetItem(goruntu, CheckListBox);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
    } else if (ListeDrm == ldSil) {
        for (QGroupBox* b : filtreKutulari(ScrollBax))
            if (b->title() == goruntu) {
                // Deleting the box also takes it out of its parent. The loop stops here, so of two
                // boxes with the same title only the first goes.
                delete b;
                break;
            }
    }
    // With ldSec neither branch above runs: the dialog just closes as accepted, and Liste_T is
    // left on the chosen row for the caller to read.
    accept();
}

// The filter goes off before it goes on again, so the new text is tested against the full list and
// not against what the previous text left. A text of blanks leaves it off and shows every row.
// Moving to the first row lets Enter take the best sorted match.
void TK_PGFFiltreOzelKriterF::Ara(const QString& Metin) {
    Liste_T.setFiltered(false);
    if (!Metin.trimmed().isEmpty()) Liste_T.setFiltered(true);
    Liste_T.first();
}

bool TK_PGFFiltreOzelKriterF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return TZtFormBaseF::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (o == EditLOCATE && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
        ZtWinButton1Click();
        return true;
    }
    if (o == DBGrid1) {
        if (k->key() == Qt::Key_Backspace) {
            // chopped needs a count no larger than the text, hence the minimum: "ab" becomes "a",
            // and an empty text loses 0 characters. setText fires textChanged, which runs Ara.
            EditLOCATE->setText(EditLOCATE->text().chopped(qMin<qsizetype>(1, EditLOCATE->text().size())));
            return true;
        }
        const QString t = k->text();
        // Control characters such as Enter (13) and Esc (27) fail the test against 30 and go on to
        // the grid, as do Ctrl combinations. Printable text is added at the end of the search
        // text, wherever its cursor stands.
        if (!t.isEmpty() && t[0].unicode() > 30 && t[0].isPrint() && !(k->modifiers() & Qt::ControlModifier)) {
            EditLOCATE->setText(EditLOCATE->text() + t);
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}
