/*
 * Lets the user pick one row from a code list read out of an XML file. XMLKodSec builds the form,
 * has DurumAyarla load the list into the memory table and place the cursor, and runs the dialog
 * only if that table opened. Typing in the search box changes arama_ and re-applies the filter,
 * which moves the cursor to the first match. On acceptance the current row goes to the caller's
 * function while the form is still alive.
 */
#include "shell/generaldata/K_XMLKodSecU.h"

#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "shell/generaldata/XMLKodListesi.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/K_TessaroGenelForm.h"
#include "shell/services/Klasor.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Falls back to the untranslated text when ZtGenel1 does not exist.
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
} // namespace

TK_XMLKodSecF::TK_XMLKodSecF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_XMLKodSecF"));
    resize(560, 420);
    XMLMem_S.setDataSet(&XMLMem_T);
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = new TZTFormHeader(this);
    ZTFormHeader1->setObjectName(QStringLiteral("ZTFormHeader1"));
    ZTFormHeader1->SetTitle(T("Seçiniz"));
    ZTFormHeader1->setFixedHeight(40);
    ana->addWidget(ZTFormHeader1);
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(T("Arama"), this));
    EditARAMA = new QLineEdit(this);
    EditARAMA->setObjectName(QStringLiteral("EditARAMA"));
    ust->addWidget(EditARAMA, 1);
    ana->addLayout(ust);
    DBGrid1 = new TZTRXDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(&XMLMem_S);
    DBGrid1->SetReadOnly(true);
    ana->addWidget(DBGrid1, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    BtnSec = new QPushButton(T("Seç"), this);
    BtnSec->setObjectName(QStringLiteral("BtnSec"));
    BtnIptal = new QPushButton(T("İptal"), this);
    BtnIptal->setObjectName(QStringLiteral("BtnIptal"));
    for (QPushButton* b : {BtnSec, BtnIptal}) {
        // Without this, Enter could press whichever button is the dialog's automatic default; here
        // Enter means accept and is handled in eventFilter and keyPressEvent.
        b->setAutoDefault(false);
        alt->addWidget(b);
    }
    ana->addLayout(alt);
    connect(BtnSec, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnIptal, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
    // any field containing the text in Turkish capitals
    XMLMem_T.onFilterRecord = [this](db::DataSet& d, bool& kabul) {
        // A row starts out rejected, and the loop ends at the first field that contains the search
        // text. Both sides are in Turkish capitals, as arama_ is converted when the text changes.
        kabul = false;
        for (int i = 0; i < d.fieldCount() && !kabul; ++i)
            kabul = TZtGenelCmp::ZtUpperCase(d.field(i).asString()).contains(arama_);
    };
    connect(EditARAMA, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!XMLMem_T.active()) return;
        arama_ = TZtGenelCmp::ZtUpperCase(t.trimmed());
        // Switching the filter off and on again makes the table judge its rows by the new text. An
        // empty or blank search leaves it off, so the whole list shows.
        XMLMem_T.setFiltered(false);
        if (!arama_.isEmpty()) XMLMem_T.setFiltered(true);
        XMLMem_T.first();
    });
    EditARAMA->installEventFilter(this);
}

// The grid is a child widget and is destroyed by the base class, after the members XMLMem_S and
// XMLMem_T are gone. Detaching it first keeps it from reaching for them.
TK_XMLKodSecF::~TK_XMLKodSecF() { DBGrid1->SetDataSource(nullptr); }

void TK_XMLKodSecF::DurumAyarla(const QString& XMLFile, const QString& ParentNode, const QString& NodeName,
                                const QString& SelectedValue) {
    if (!ZtGenel1) return;
    XMLKodListesiYukle(*ZtGenel1, XMLDocument1, XMLFile, NodeName, ParentNode, XMLMem_T);
    if (!XMLMem_T.active()) return;
    XMLMem_T.first();
    if (XMLMem_T.fieldCount() == 0) return;
    // Returning from inside the loop leaves the cursor on the matching row; a search without a
    // match ends past the last row and needs the first() below.
    for (XMLMem_T.first(); !XMLMem_T.eof(); XMLMem_T.next())
        if (XMLMem_T.field(0).asString() == SelectedValue) return;
    XMLMem_T.first();
}

void TK_XMLKodSecF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    EditARAMA->setFocus();
}

void TK_XMLKodSecF::done(int r) {
    if (K_TessaroGenelFormF && K_TessaroGenelFormF->JvBalloonHint1) K_TessaroGenelFormF->JvBalloonHint1->hide();
    TZtFormBaseF::done(r);
}

bool TK_XMLKodSecF::eventFilter(QObject* o, QEvent* e) {
    if (o == EditARAMA && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            accept();
            // Marks the key as handled, so the same Enter does not accept the dialog a second time
            // through keyPressEvent.
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}

void TK_XMLKodSecF::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return accept();
    TZtFormBaseF::keyPressEvent(e);
}

bool XMLKodSec(const QString& Dosya, const QString& Ust, const QString& Liste, const QString& Secili,
               const std::function<void(db::DataSet&)>& Secilen) {
    const QString yol = OrtakVeriDizini() + Dosya;
    TK_XMLKodSecF f(AnaF);
    f.DurumAyarla(yol, Ust, Liste, Secili);
    if (!f.XMLMem_T.active()) {
        if (ZtGenel1)
            ZtGenel1->MesajBilgi(T("\"%1\" kod listesi \"%2\" dosyasında bulunamadı.").arg(Liste, yol));
        return false;
    }
    // Enter also accepts when the search matches nothing, so an empty table is treated like a
    // cancelled choice.
    if (f.exec() != QDialog::Accepted || f.XMLMem_T.isEmpty()) return false;
    // The table belongs to the local form, so the callback must take what it needs from the row
    // before returning.
    Secilen(f.XMLMem_T);
    return true;
}
