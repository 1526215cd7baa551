/*
 * Fills, shows and saves a table of main-menu commands with their macro names and speed-button
 * captions. The table belongs to the hidden data form of ZtPKF1, so its rows outlive this dialog,
 * and opening the dialog does not load them: MakroYukle() must have run before. Loading merges the
 * menu with two name=value files and falls back to defaults where a file has no value. Edits stay
 * in the table until the dialog closes, when done() posts the open row, lifts the search filter
 * and writes both files. The handlers put on the shared table capture the dialog, so they must be
 * removed with it.
 */
#include "shell/desktop/K_PKFMakroTanimU.h"
#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "shell/desktop/ZtProjeKisayolForm.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"
#include "ui/tabs/ZtSmartTabsU.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace {

const QString kNAME = QStringLiteral("NAME");
const QString kCAPTION = QStringLiteral("CAPTION");
const QString kMAKRO = QStringLiteral("MAKRO_ADI");
const QString kBUTON = QStringLiteral("SPDBTN_CAPTION");

} // namespace

// ZtPKF may be null: texts then stay untranslated and the table is never touched, since tablo()
// dereferences it and each user of tablo() checks first.
TK_PKFMakroTanimF::TK_PKFMakroTanimF(QWidget* owner, TZtProjeKisayolForm* ZtPKF) : TZtFormBaseF(owner), ZtPKF1(ZtPKF) {
    setObjectName(QStringLiteral("K_PKFMakroTanimF"));
    setModal(true);
    TZtGenelCmp* g = ZtPKF1 ? ZtPKF1->ZtGenel : nullptr;
    const auto t = [g](const char* s) { return g ? g->_(QString::fromUtf8(s)) : QString::fromUtf8(s); };
    auto* v = new QVBoxLayout(this);
    ZTFormHeader1 = TZtProjeKisayolForm::BaslikOlustur(ZtPKF1, this, QStringLiteral("Makro Tanımları"));
    v->addWidget(ZTFormHeader1);
    EditArama = new QLineEdit(t("Arama"), this);
    EditArama->setObjectName(QStringLiteral("EditArama"));
    v->addWidget(EditArama);
    DBGrid1 = new TZTRXDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetColumns({{kCAPTION, t("Menü")}, {kMAKRO, t("Makro Tanımı")}, {kBUTON, t("Buton Başlığı (10 Karakter)")}});
    DBGrid1->FieldStyle(kCAPTION).ReadOnly = true;
    DBGrid1->FieldStyle(kCAPTION).Width = 250;
    DBGrid1->FieldStyle(kMAKRO).Width = 200;
    DBGrid1->FieldStyle(kBUTON).Width = 180;
    // a character typed into the macro column arrives upper-cased
    DBGrid1->OnKeyPress = [](TZTRXDBGrid& gr, QKeyEvent& e) {
        // Returning false leaves the key to the grid's normal handling; Ctrl and Alt combinations
        // must stay intact as shortcuts.
        if (gr.SelectedFieldName() != kMAKRO || (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
        const QString s = e.text();
        if (s.isEmpty() || !s[0].isPrint()) return false;
        const QString buyuk = TZtGenelCmp::ZtUpperCase(s);
        // This test also ends the recursion: "k" is sent again as "K", comes back through this
        // handler, is found already upper-cased and is then handled normally.
        if (buyuk == s) return false;
        // While a cell is being edited the focus is on a widget inside the grid, and the
        // replacement key has to go there; otherwise the grid itself gets it.
        QWidget* hedef = QApplication::focusWidget();
        if (!hedef || (hedef != &gr && !gr.isAncestorOf(hedef))) hedef = &gr;
        QKeyEvent yeni(e.type(), e.key(), e.modifiers(), buyuk, e.isAutoRepeat(), e.count());
        QCoreApplication::sendEvent(hedef, &yeni);
        return true;
    };
    v->addWidget(DBGrid1, 1);
    // rows come from the loader only
    if (ZtPKF1)
        tablo().beforeInsert = [this](db::DataSet&) {
            // MemTableInsert is true only while MakroYukle() appends, so an insert begun in the
            // grid is aborted.
            if (!MemTableInsert) db::Abort();
        };

    auto* alt = new QHBoxLayout;
    BtnVarsayilan = new QPushButton(t("Varsayılanı Yükle"), this);
    BtnVarsayilan->setObjectName(QStringLiteral("BtnVarsayilan"));
    // In a QDialog an auto-default button could be pressed by Enter typed in the search edit.
    BtnVarsayilan->setAutoDefault(false);
    ActKapat = TZtProjeKisayolForm::KapatOlustur(ZtPKF1, this);
    auto* kapat = new QPushButton(ActKapat->icon(), ActKapat->text(), this);
    kapat->setObjectName(QStringLiteral("BtnKapat"));
    kapat->setAutoDefault(false);
    alt->addWidget(BtnVarsayilan);
    alt->addStretch();
    alt->addWidget(kapat);
    v->addLayout(alt);
    connect(BtnVarsayilan, &QPushButton::clicked, this, [this] {
        platform::runAtBoundary([this] {
            VarsayilaniYukle();
            return true;
        });
    });
    // accept() ends in done(), so the button and the Esc action both take the saving path.
    connect(ActKapat, &QAction::triggered, this, &QDialog::accept);
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);
    // Connected after the edit got its initial text, so that text does not count as a search;
    // aramaDegisti_ turns true at the first later change.
    connect(EditArama, &QLineEdit::textChanged, this, [this] {
        aramaDegisti_ = true;
        filtrele();
    });
    resize(680, 480);
}

// The table lives on in ZtPKF1's data form; a handler left on it would call into a destroyed
// dialog.
TK_PKFMakroTanimF::~TK_PKFMakroTanimF() {
    if (ZtPKF1) {
        db::MemDataSet& m = tablo();
        m.beforeInsert = nullptr;
        m.onFilterRecord = nullptr;
    }
}

db::MemDataSet& TK_PKFMakroTanimF::tablo() const { return ZtPKF1->K_PKFGenelF->Makro_T; }

QString TK_PKFMakroTanimF::dosya(const char* Ad) const {
    return ZtPKF1 && ZtPKF1->ZtGenel ? ZtPKF1->ZtGenel->KisayolDizini() + QLatin1String(Ad) : QString();
}

// Separators become spaces and empty parts are skipped, so "Stok / Cari" splits into two words and
// gives "SC". A caption without words gives an empty name.
QString TK_PKFMakroTanimF::VarsayilanMakroAdi(const QString& Caption) {
    QString s = Caption;
    for (QChar c : {QLatin1Char('/'), QLatin1Char('-'), QLatin1Char('('), QLatin1Char(')')}) s.replace(c, QLatin1Char(' '));
    QString r;
    for (const QString& kelime : s.split(QLatin1Char(' '), Qt::SkipEmptyParts)) r += kelime.at(0);
    return TZtGenelCmp::ZtUpperCase(r);
}

QHash<QString, QString> TK_PKFMakroTanimF::DosyaOku(const QString& Dosya, bool* Var) {
    QHash<QString, QString> r;
    const bool var = !Dosya.isEmpty() && QFile::exists(Dosya);
    if (Var) *Var = var;
    if (!var) return r;
    const QStringList satirlar = TZtGenelCmp::GetFileHeader(Dosya) == TZtGenelCmp::fhUTF8 ? textlines::read(Dosya)
                                                                                         : textlines::readAnsi(Dosya);
    for (const QString& l : satirlar) {
        // The first "=" splits the line, so "mnuA=X=1" gives the key "MNUA" and the value "X=1".
        // Lines without "=" or with nothing before it are skipped.
        const int eq = l.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        const QString ad = l.left(eq).trimmed().toUpper();
        // The first line of a repeated name wins. The value is kept untrimmed, and callers trim
        // where they need to.
        if (!r.contains(ad)) r.insert(ad, l.mid(eq + 1));
    }
    return r;
}

// Rebuilds the table from scratch, dropping edits not yet saved. Rows are appended with filter and
// index off; the caption index is set once they are all in.
void TK_PKFMakroTanimF::MakroYukle() {
    if (!ZtPKF1) return;
    TZtGenelCmp* g = ZtPKF1->ZtGenel;
    db::MemDataSet& m = tablo();
    if (!m.active()) m.open();
    m.setFiltered(false);
    m.setIndexName(QString());
    m.emptyDataSet();
    MemTableInsert = true;
    try {
        QList<QAction*> adaylar;
        if (ZtPKF1->MainMenu) {
            QList<QAction*> hepsi;
            TZtProjeKisayolForm::MenuOgeleri(ZtPKF1->MainMenu, hepsi);
            for (QAction* a : hepsi)
                if (!a->objectName().isEmpty() && TZtGenelCmp::MenuItemParentKontrol(a) && TZtGenelCmp::MenuItemTiklanir(a))
                    adaylar << a;
        }
        bool makroVar = false, butonVar = false;
        const QHash<QString, QString> makrolar = DosyaOku(dosya("MainMenu_Macro.ini"), &makroVar);
        const QHash<QString, QString> butonlar = DosyaOku(dosya("MainMenu_SpdBtnCaption.ini"), &butonVar);
        QSet<QString> eklenen;
        for (QAction* a : adaylar) {
            const QString ad = a->objectName(), anahtar = ad.toUpper();
            // Object names are compared upper-cased, as DosyaOku() stores its keys; of several
            // actions with one name the first in menu order gets the row.
            if (eklenen.contains(anahtar)) continue;
            eklenen.insert(anahtar);
            const QString temiz = TZtGenelCmp::AccellTemizle(a->text());
            const QString baslik = g ? g->_(temiz) : temiz;
            QString makro = makroVar ? makrolar.value(anahtar).trimmed() : QString();
            // A missing file, a missing line and a blank value all lead to the same default, the
            // initials of the translated caption.
            if (makro.isEmpty()) makro = VarsayilanMakroAdi(baslik);
            QString buton = butonVar ? butonlar.value(anahtar) : QString();
            if (buton.trimmed().isEmpty()) buton = a->property("Hint").toString();
            // The cuts match the field sizes of Makro_T: 100, 50 and 10 characters.
            m.appendRecord({ad, baslik.left(100), makro.left(50), buton.left(10)});
        }
    } catch (...) {
        // The flag has to fall on failure too, or the table would go on accepting inserts.
        MemTableInsert = false;
        throw;
    }
    MemTableInsert = false;
    m.setIndexName(TK_PKFGenelF::MakroSirasi);
    m.first();
}

// Walks the rows the table currently shows, so a filter must be off beforehand, or the hidden rows
// would be missing from the rewritten files; kapanis() sees to that.
void TK_PKFMakroTanimF::MakroKaydet() {
    if (!ZtPKF1) return;
    db::MemDataSet& m = tablo();
    if (!m.active()) return;
    if (m.editing()) m.post();
    QStringList makro, buton;
    m.disableControls();
    try {
        for (m.first(); !m.eof(); m.next()) {
            const QString ad = m.fieldByName(kNAME).asString();
            // An empty value writes no line, so the next load gives that command its default
            // again.
            if (const QString s = m.fieldByName(kMAKRO).asString(); !s.isEmpty()) makro << ad + QLatin1Char('=') + s;
            if (const QString s = m.fieldByName(kBUTON).asString(); !s.isEmpty()) buton << ad + QLatin1Char('=') + s;
        }
    } catch (...) {
        m.enableControls();
        throw;
    }
    // Must balance disableControls() on both paths, or the grid would stay frozen.
    m.enableControls();
    textlines::write(dosya("MainMenu_Macro.ini"), makro, true);
    textlines::write(dosya("MainMenu_SpdBtnCaption.ini"), buton, true);
    if (TZtGenelCmp* g = ZtPKF1->ZtGenel)
        if (auto* sekmeler = qobject_cast<TZtSmartTabs*>(g->TabMenu)) sekmeler->RefreshData();
}

void TK_PKFMakroTanimF::VarsayilaniYukle() {
    TZtGenelCmp* g = ZtPKF1 ? ZtPKF1->ZtGenel : nullptr;
    if (!g || g->MesajYESNO(g->_(QStringLiteral("Varsayılan kısayollar yüklensin mi?"))) != mrYes) return;
    // With both files gone, MakroYukle() finds no stored values and uses the defaults for every
    // row. Closing the dialog writes the files anew.
    QFile::remove(dosya("MainMenu_Macro.ini"));
    QFile::remove(dosya("MainMenu_SpdBtnCaption.ini"));
    MakroYukle();
}

void TK_PKFMakroTanimF::filtrele() {
    if (!ZtPKF1 || !aramaDegisti_) return;
    db::MemDataSet& m = tablo();
    if (!m.active()) return;
    // An open edit is posted first, since switching the filter can move the current row.
    if (m.editing()) m.post();
    // Off and on again, so that the filter is applied anew to the changed text; a blank search
    // leaves it off.
    m.setFiltered(false);
    if (!EditArama->text().trimmed().isEmpty()) m.setFiltered(true);
    m.first();
}

void TK_PKFMakroTanimF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // A dialog can be shown more than once; the table is hooked up at the first showing only.
    if (gosterildi_ || !ZtPKF1) return;
    gosterildi_ = true;
    if (ZtPKF1->MainMenu) setWindowTitle(ZtPKF1->MainMenu->window()->windowTitle());
    db::MemDataSet& m = tablo();
    if (m.active()) m.first();
    // A row passes when any of the four fields holds the search text, ignoring case. NAME is
    // searched as well, though the grid has no column for it.
    m.onFilterRecord = [this](db::DataSet& ds, bool& accept) {
        const QString ara = TZtGenelCmp::ZtUpperCase(EditArama->text().trimmed());
        accept = ara.isEmpty();
        for (const QString& alan : {kNAME, kCAPTION, kMAKRO, kBUTON})
            if (!accept) accept = TZtGenelCmp::ZtUpperCase(ds.fieldByName(alan).asString()).contains(ara);
    };
    Makro_S.setDataSet(&m);
    DBGrid1->SetDataSource(&Makro_S);
}

void TK_PKFMakroTanimF::kapanis() {
    if (!ZtPKF1) return;
    db::MemDataSet& m = tablo();
    if (m.active() && m.editing()) m.post();
    // The filter comes off before MakroKaydet() so that all rows are saved, and its handler goes
    // because the table stays in use after the dialog.
    m.setFiltered(false);
    m.onFilterRecord = nullptr;
    if (m.active()) MakroKaydet();
    if (TZtGenelCmp* g = ZtPKF1->ZtGenel; g && g->BalloonHint) g->BalloonHint->hide();
}

void TK_PKFMakroTanimF::done(int r) {
    // a file that cannot be written is reported; the form stays open
    if (platform::runAtBoundary([this] {
            kapanis();
            return true;
        }))
        TZtFormBaseF::done(r);
}
