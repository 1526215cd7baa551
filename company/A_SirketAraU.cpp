/*
 * Search form that lists companies and hands the key of the chosen one back through the global
 * SirketAraKodu. Filtrele builds a query from the search box, the radio buttons and the current
 * user, and opens it on the SirAra_Ds data set of TD_Sirket, which the grid shows through src_.
 * Showing the form resets the key and runs the query; accepting stores the key of the current row,
 * and rejecting sets it back to 0. Both ways close the data set, so the caller works from the key
 * alone.
 */
#include "company/A_SirketAraU.h"

#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "company/PersonelYetki.h"
#include "company/SirketForm.h"
#include "core/general/ZtGenel.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

// 0 means that nothing was chosen. The next showing of the form resets it, so a caller has to take
// the value before then.
double SirketAraKodu = 0;

namespace {
QString U(const char* t) { return QString::fromUtf8(t); }
} // namespace

// The data set belongs to Sirket, which must outlive this form.
TA_SirketAraF::TA_SirketAraF(TD_Sirket& Sirket, QWidget* owner)
    : TZtFormBaseF(owner), s_(Sirket), src_(std::make_unique<db::DataSource>(&Sirket.SirAra_Ds)) {
    setObjectName(QStringLiteral("A_SirketAraF"));
    SirketAraKodu = 0;
    auto* header = new TZTFormHeader(this);
    header->setObjectName(QStringLiteral("ZTFormHeader1"));
    header->SetTitle(U("Şirket Arama"));

    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    // The filter sees the arrow keys before the line edit does; the one on the grid does the same
    // for Enter.
    Edit2->installEventFilter(this);
    RadioKisaAd = new QRadioButton(U("Kısa Adı"), this);
    RadioKisaAd->setObjectName(QStringLiteral("RadioKisaAd"));
    // Matches the fallback column in Filtrele, which is KISAAD when neither of the other two is
    // checked.
    RadioKisaAd->setChecked(true);
    RadioUnvan = new QRadioButton(U("Tic.Unvanı"), this);
    RadioUnvan->setObjectName(QStringLiteral("RadioUnvan"));
    RadioYetkili = new QRadioButton(U("Yetkilisi"), this);
    RadioYetkili->setObjectName(QStringLiteral("RadioYetkili"));
    FiltreleBtn = new QPushButton(U("Filtrele (F2)"), this);
    FiltreleBtn->setObjectName(QStringLiteral("FiltreleBtn"));
    FiltreleBtn->setShortcut(QKeySequence(Qt::Key_F2));
    // Without auto-default, this button and Vazgeç do not take over Enter from Tamam when they get
    // the focus.
    FiltreleBtn->setAutoDefault(false);
    connect(FiltreleBtn, &QPushButton::clicked, this, &TA_SirketAraF::Filtrele);

    Grid = SecimGridi(this, "Grid", src_.get());
    Grid->installEventFilter(this);
    GridKolonlari(*Grid, {{"SIRKETKODU", "Kodu"}, {"KISAAD", "Kısa Adı"}, {"TICARIUNVAN", "Ticari Unvanı"},
                          {"YETKILI", "Yetkilisi"}});
    connect(Grid, &QAbstractItemView::doubleClicked, this, &TA_SirketAraF::TamamClick);

    TamamBtn = new QPushButton(U("Tamam"), this);
    TamamBtn->setObjectName(QStringLiteral("TamamBtn"));
    TamamBtn->setDefault(true);
    connect(TamamBtn, &QPushButton::clicked, this, &TA_SirketAraF::TamamClick);
    VazgecBtn = new QPushButton(U("Vazgeç"), this);
    VazgecBtn->setObjectName(QStringLiteral("VazgecBtn"));
    VazgecBtn->setAutoDefault(false);
    connect(VazgecBtn, &QPushButton::clicked, this, &TA_SirketAraF::VazgecClick);

    const TKayitSayisiCubugu cubuk = KayitSayisiCubugu(this);
    StatusBar1 = cubuk.Bar;
    KayitSayisiBtn = cubuk.Buton;
    KayitSayisiLabel = cubuk.Sayi;
    connect(KayitSayisiBtn, &QPushButton::clicked, this, &TA_SirketAraF::KayitSayisiClick);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(header);
    auto* arama = new QHBoxLayout;
    arama->setContentsMargins(4, 0, 4, 0);
    arama->addWidget(Edit2, 1);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget* w : {static_cast<QWidget*>(RadioKisaAd), static_cast<QWidget*>(RadioUnvan),
                       static_cast<QWidget*>(RadioYetkili), static_cast<QWidget*>(FiltreleBtn)})
        arama->addWidget(w);
    main->addLayout(arama);
    main->addWidget(Grid, 1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->setContentsMargins(4, 0, 4, 0);
    dugmeler->addStretch();
    dugmeler->addWidget(TamamBtn);
    dugmeler->addWidget(VazgecBtn);
    main->addLayout(dugmeler);
    main->addWidget(StatusBar1);
    resize(600, 400);
}

// The grid is a child widget and would otherwise be deleted by the base class, after src_ is
// already gone. Deleting it here keeps its data source alive for as long as the grid exists.
TA_SirketAraF::~TA_SirketAraF() { delete Grid; }

// The reset is done at each showing and not just in the constructor, so a form that is shown again
// does not start with an earlier choice.
void TA_SirketAraF::showEvent(QShowEvent* e) {
    setWindowTitle(AnaPencereBasligi());
    SirketAraKodu = 0;
    Filtrele();
    Edit2->clear();
    Edit2->setFocus();
    TZtFormBaseF::showEvent(e);
}

bool TA_SirketAraF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        TZtAdQuery& ds = s_.SirAra_Ds;
        // Up and Down move the row in the data set while the focus stays in the search box. With
        // the data set closed the key goes on to the base class.
        if (o == Edit2 && (k == Qt::Key_Up || k == Qt::Key_Down) && ds.active()) {
            if (k == Qt::Key_Up) ds.prior();
            else ds.next();
            return true;
        }
        // Enter on the grid, from the main keys or the keypad, accepts the current row just as a
        // double click does.
        if (o == Grid && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
            TamamClick();
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}

void TA_SirketAraF::Filtrele() {
    // A column name cannot be a query parameter, so it is joined into the SQL, picked from three
    // fixed names. The typed text goes in as a parameter.
    const QString kolon = RadioUnvan->isChecked()     ? QStringLiteral("TICARIUNVAN")
                          : RadioYetkili->isChecked() ? QStringLiteral("YETKILI")
                                                      : QStringLiteral("KISAAD");
    // The user named by YetkiliKullanici gets the list without the permission condition.
    const bool uye = AktifKullanici != YetkiliKullanici;
    const QString metin = Edit2->text().trimmed();
    auto tablo = [this](const char* ad) { return OkunacakTablo(s_.Sirket_DB, QLatin1String(ad)); };
    // The fixed condition means a WHERE is there in each case, so the optional parts below can
    // simply start with AND. It also keeps key 0 out of the list, where it would read as no
    // choice.
    QString sql = QStringLiteral("SELECT BLSIRKETKODU,SIRKETKODU,KISAAD,YETKILI, TICARIUNVAN FROM %1 "
                                 "WHERE BLSIRKETKODU >0")
                      .arg(tablo("SIRKET"));
    // a staff member sees only the companies it may see
    if (uye)
        sql += QStringLiteral(" AND BLSIRKETKODU IN (SELECT PS.BLSRKODU FROM %1 PS "
                              "JOIN %2 P ON P.BLPRKODU = PS.BLPRKODU "
                              "WHERE UPPER(P.USERNAME) = :KULLANICI AND PS.YETKI_GORME = '1')")
                   .arg(tablo("PERSONEL_SIRKET"), tablo("PERSONEL"));
    // Matches the start of the column, ignoring case. With Tic.Unvanı checked, "abc" gives
    // UPPERTR(TICARIUNVAN) LIKE :ARA with ABC% as the value.
    if (!metin.isEmpty()) sql += QStringLiteral(" AND UPPERTR(") + kolon + QStringLiteral(") LIKE :ARA");
    sql += QStringLiteral(" ORDER BY ") + kolon;
    TZtAdQuery& ds = s_.SirAra_Ds;
    ds.close();
    ds.setSql(sql);
    // Each parameter exists only if its condition was added, so the same tests guard the text
    // above and the values here.
    if (uye) ds.paramByName(QStringLiteral("KULLANICI")).setValue(TZtGenelCmp::ZtUpperCase(AktifKullanici));
    if (!metin.isEmpty())
        ds.paramByName(QStringLiteral("ARA")).setValue(TZtGenelCmp::ZtUpperCase(metin) + QLatin1Char('%'));
    ds.open();
    // Leaves the text selected, so typing again replaces it.
    Edit2->selectAll();
}

void TA_SirketAraF::TamamClick() {
    TZtAdQuery& ds = s_.SirAra_Ds;
    // The key must be read before the data set closes. With an empty list it stays 0 and the form
    // is still accepted, so a caller has to check for 0 as well.
    if (ds.active() && !ds.isEmpty()) SirketAraKodu = ds.fieldByName(QStringLiteral("BLSIRKETKODU")).asFloat();
    ds.close();
    accept();
}

// Clears the key, so a cancelled search cannot return an earlier one.
void TA_SirketAraF::reject() {
    SirketAraKodu = 0;
    s_.SirAra_Ds.close();
    TZtFormBaseF::reject();
}

void TA_SirketAraF::KayitSayisiClick() {
    const QString tablo = OkunacakTablo(s_.Sirket_DB, QStringLiteral("SIRKET"));
    // Without ZtGenel1 the count is run directly. That query has neither the search text nor the
    // permission condition, so the number can be larger than the rows listed.
    const int n = ZtGenel1 ? ZtGenel1->KayitSayisiAl2(s_.Sirket_DB, tablo, QStringLiteral("BLSIRKETKODU"), QString(), 0)
                           : s_.Sirket_DB.scalar(QStringLiteral("SELECT COUNT(BLSIRKETKODU) FROM ") + tablo).toInt();
    KayitSayisiLabel->setText(QString::number(n));
}
