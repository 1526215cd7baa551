/*
 * Lets the user search production records and pick one. The text and the chosen criterion become a
 * query on D_Uretim->UrAra_Ds, which the grid shows; accepting stores the current row's key in
 * SecilenUretimBLKodu, where it can be read after the window has closed. Opening runs the filter
 * once and closing releases the dataset, with gosterildi_ pairing the two. Without D_Uretim the
 * window still opens, but with an empty grid and nothing to choose.
 */
#include "documents/trade/forms/A_UretimAraU.h"

#include "core/general/ZtFormStorage.h"
#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/trade/D_UretimU.h"
#include "platform/db/Field.h"
#include "shell/mainwindow/AnaF.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// -1 while nothing is chosen. Each opening resets it, so the last choice is valid until the window
// is shown again.
double SecilenUretimBLKodu = -1;

using belgef::adli;

namespace {
// Without ZtGenel1 the text is shown untranslated.
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
void bitBtnControl() {
    if (AnaF) AnaF->BitBtnControl();
}
} // namespace

TA_UretimAraF::TA_UretimAraF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("A_UretimAraF"));
    setWindowTitle(T("Üretim Arama"));
    resize(640, 460);
    auto* ana = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    Edit2 = adli(new QLineEdit(this), "Edit2");
    Edit2->setToolTip(T("Arama Bilgisi"));
    Edit2->setMaxLength(50);
    ust->addWidget(Edit2, 1);
    auto* olcut = adli(new QGroupBox(this), "RadioGroup1");
    auto* ol = new QHBoxLayout(olcut);
    RadioURTKODU = adli(new QRadioButton(T("Üretim Kodu"), olcut), "RadioURTKODU");
    RadioSTOKKODU = adli(new QRadioButton(T("Stok Kodu"), olcut), "RadioSTOKKODU");
    RadioCINSI = adli(new QRadioButton(T("Stok Adı"), olcut), "RadioCINSI");
    for (QRadioButton* r : {RadioURTKODU, RadioSTOKKODU, RadioCINSI}) ol->addWidget(r);
    RadioURTKODU->setChecked(true);
    ust->addWidget(olcut);
    auto* filtre = adli(new QPushButton(T("Filtrele (F2)"), this), "IQGrap1");
    // Auto-default is off here and on the other buttons, as a dialog would otherwise let Return
    // press one of them; Return belongs to the Tamam action.
    filtre->setAutoDefault(false);
    ust->addWidget(filtre);
    ana->addLayout(ust);
    ZTRXDBGrid1 = belgef::satirGridi(this, D_Uretim ? &D_Uretim->UrAra_S : nullptr,
                                     QList<std::pair<QString, QString>>{{QStringLiteral("URTKODU"), T("Üretim Kodu")},
                                                                        {QStringLiteral("STOKKODU"), T("Stok Kodu")},
                                                                        {QStringLiteral("CINSI"), T("Stok Adı")},
                                                                        {QStringLiteral("OZEL_KODU"), T("Özel Kodu")}});
    ZTRXDBGrid1->setObjectName(QStringLiteral("ZTRXDBGrid1"));
    ZTRXDBGrid1->SetReadOnly(true);
    ana->addWidget(ZTRXDBGrid1, 1);
    auto* alt = new QHBoxLayout;
    ZtWinButtonKayitSayisi = adli(new QPushButton(T("Kayıt Sayısı ?"), this), "ZtWinButtonKayitSayisi");
    ZtWinButtonKayitSayisi->setAutoDefault(false);
    StatusPanel2 = adli(new QLabel(this), "StatusPanel2");
    auto* tamam = adli(new QPushButton(T("Tamam"), this), "IQGrap2");
    auto* vazgec = adli(new QPushButton(T("Vazgeç"), this), "IQGrap3");
    for (QPushButton* b : {tamam, vazgec}) b->setAutoDefault(false);
    alt->addWidget(ZtWinButtonKayitSayisi);
    alt->addWidget(StatusPanel2, 1);
    alt->addWidget(tamam);
    alt->addWidget(vazgec);
    ana->addLayout(alt);

    using belgef::eylem;
    Filtrele = eylem(this, "Filtrele", "Filtrele (F2)", QKeySequence(Qt::Key_F2), nullptr, [this] { FiltreleExecute(); });
    Tamam = eylem(this, "Tamam", "Tamam", QKeySequence(Qt::Key_Return), nullptr, [this] { TamamExecute(); });
    Kapat = eylem(this, "Kapat", "Vazgeç", QKeySequence(Qt::Key_Escape), nullptr, [this] { reject(); });
    // Buttons, shortcuts and the double click all trigger the same actions, so a change to an
    // action reaches each way of starting it.
    connect(filtre, &QPushButton::clicked, Filtrele, &QAction::trigger);
    connect(tamam, &QPushButton::clicked, Tamam, &QAction::trigger);
    connect(vazgec, &QPushButton::clicked, Kapat, &QAction::trigger);
    connect(ZTRXDBGrid1, &QAbstractItemView::doubleClicked, Tamam, &QAction::trigger);
    connect(ZtWinButtonKayitSayisi, &QPushButton::clicked, this, [this] { ZtWinButtonKayitSayisiClick(); });
    Edit2->installEventFilter(this);

    JvFormStorage1 = adli(new TZtFormStorage(this), "JvFormStorage1");
    // The chosen criterion is stored with the form, so these names must match the object names
    // given to the radio buttons above.
    for (const char* r : {"RadioURTKODU", "RadioSTOKKODU", "RadioCINSI"})
        JvFormStorage1->StoredProps << QString::fromLatin1(r) + QStringLiteral(".checked");
    if (ZtGenel1) ZtGenel1->CreateJvStorage(this, JvFormStorage1);
}

TA_UretimAraF::~TA_UretimAraF() = default;

void TA_UretimAraF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // A window can receive more than one show event while it is open, for example after being
    // minimised. The flag keeps the typed text and the list from being reset then.
    if (gosterildi_) return;
    gosterildi_ = true;
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    Edit2->clear();
    FiltreleExecute();
    // Running the filter chooses nothing; only TamamExecute sets a key, so cancelling leaves -1.
    SecilenUretimBLKodu = -1;
    bitBtnControl();
    Edit2->setFocus();
}

// Accepting and rejecting both end here. The flag makes the clean-up run once for each showing,
// and not at all for a window that was never shown.
void TA_UretimAraF::done(int r) {
    if (gosterildi_) {
        gosterildi_ = false;
        if (D_Uretim) D_Uretim->UrAra_Ds.close();
        JvFormStorage1->SaveFormPlacement();
        bitBtnControl();
    }
    TZtFormBaseF::done(r);
}

bool TA_UretimAraF::eventFilter(QObject* o, QEvent* e) {
    // The arrow keys move through the list while the focus stays in the search box. Returning true
    // keeps the key from the box itself, and the keypad's Enter is accepted here along with
    // Return.
    if (o == Edit2 && e->type() == QEvent::KeyPress && D_Uretim && D_Uretim->UrAra_Ds.active()) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Up || k == Qt::Key_Down) {
            k == Qt::Key_Up ? D_Uretim->UrAra_Ds.prior() : D_Uretim->UrAra_Ds.next();
            return true;
        }
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Tamam->trigger();
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}

void TA_UretimAraF::FiltreleExecute() {
    if (!D_Uretim) return;
    Edit2->setFocus();
    TZtAdQuery& q = D_Uretim->UrAra_Ds;
    const QString metin = Edit2->text().trimmed();
    // The column comes from these three fixed names, so it can go into the statement's text; it
    // also decides the sorting. The typed text is bound as a parameter.
    const char* kolon = RadioSTOKKODU->isChecked() ? "STOKKODU" : RadioCINSI->isChecked() ? "CINSI" : "URTKODU";
    QString sql = QStringLiteral("SELECT * FROM URETIM WHERE BLURKODU > 0");
    // A name is found by any part of it, as "kalem" is searched as %KALEM%, but a production or
    // stock code has to match in full. An empty text lists all records.
    if (!metin.isEmpty())
        sql += RadioCINSI->isChecked() ? QStringLiteral(" AND UPPERTR(CINSI) LIKE :ARA")
                                       : QStringLiteral(" AND UPPERTR(%1) = :ARA").arg(QLatin1String(kolon));
    sql += QStringLiteral(" ORDER BY ") + QLatin1String(kolon);
    q.close();
    q.setSql(sql);
    // The same condition as above, since :ARA exists in the statement only when a text was typed.
    // It has to be set after setSql, which brings the parameter in.
    if (!metin.isEmpty()) {
        const QString buyuk = TZtGenelCmp::ZtUpperCase(metin);
        q.paramByName(QStringLiteral("ARA")).setValue(RadioCINSI->isChecked() ? QLatin1Char('%') + buyuk + QLatin1Char('%')
                                                                             : buyuk);
    }
    if (!q.transaction().active()) q.transaction().start();
    q.open();
    // The text is selected so that the next typing replaces it.
    Edit2->selectAll();
}

void TA_UretimAraF::TamamExecute() {
    // The key is read before accept(), because done() closes the dataset. With an empty list the
    // window is still accepted, and SecilenUretimBLKodu stays -1.
    if (D_Uretim && D_Uretim->UrAra_Ds.active() && !D_Uretim->UrAra_Ds.isEmpty()) {
        SecilenUretimBLKodu = D_Uretim->UrAra_Ds.fieldByName(QStringLiteral("BLURKODU")).asFloat();
        if (D_Uretim->Uretim_Ds.active()) D_Uretim->Uretim_Ds.refresh();
    }
    accept();
}

void TA_UretimAraF::ZtWinButtonKayitSayisiClick() {
    // The records are counted only when the button is pressed, so filtering does not wait for the
    // count.
    if (!D_Uretim || !ZtGenel1) return;
    StatusPanel2->setText(QString::number(ZtGenel1->KayitSayisiAl1(D_Uretim->UrAra_Ds, QStringLiteral("URETIM"),
                                                                   QStringLiteral("BLURKODU"))));
}
