/*
 * Exports dealer balances by letting two other forms fill a table that this form owns. The
 * constructor defines the table Quorin_T and publishes it, together with readers for the input
 * fields, through hooks_ and the global pointer K_PalvorAktarF. ZtWinButton1Click empties the
 * table, opens the balance list and then the movement report, and passes the result to DosyaYaz.
 * The pointer must stay valid for as long as those forms may use it, so the destructor withdraws
 * it.
 */
#include "accounts/forms/K_PalvorAktarU.h"

#include "accounts/D_CariIc.h"
#include "accounts/forms/CariFormOrtak.h"
#include "core/general/ZtFormStorage.h"
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QStringEncoder>
#include <QVBoxLayout>

using namespace cari;
using carif::adli;

namespace {

// A field of the line: no separator or line break of its own.
QString alan(QString v) {
    // Each of these characters becomes one space, so a code such as "A", tab, "B" stays one column
    // as "A B" instead of shifting the columns after it.
    for (QChar c : {QChar(u'\t'), QChar(u'\r'), QChar(u'\n'), QChar(u'|')}) v.replace(c, QLatin1Char(' '));
    return v;
}

} // namespace

TK_PalvorAktarF::TK_PalvorAktarF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_PalvorAktarF"));
    auto* ana = new QVBoxLayout(this);
    auto* baslik = adli(new TZTFormHeader(this), "ZTFormHeader1");
    baslik->SetTitle(T("Bayi Bonus Servisi Bakiye Aktarımı"));
    ana->addWidget(baslik);
    auto* l = new QFormLayout;
    DateBNBSTR = adli(new TsDBDateEdit(this), "DateBNBSTR");
    EditGRUBU = adli(new QLineEdit(this), "EditGRUBU");
    EditGRUBU->setMaxLength(15);
    CalcTBBKY = adli(new TJvCalcEdit(this), "CalcTBBKY");
    FilenameEdit1 = adli(new QLineEdit(this), "FilenameEdit1");
    ZtWinButton1 = adli(new QPushButton(T("Aktar"), this), "ZtWinButton1");
    l->addRow(T("Bonus Başlangıç Tarihi"), DateBNBSTR);
    l->addRow(T("Grubu"), EditGRUBU);
    l->addRow(T("Borçlanma için taban bky."), CalcTBBKY);
    l->addRow(T("Dosya Yolu"), FilenameEdit1);
    ana->addLayout(l);
    ana->addWidget(ZtWinButton1);

    // Name, type and text length of each column. DosyaYaz writes the first four; the remaining
    // three are not part of the file.
    for (auto [ad, tip, boy] : {std::tuple{"BAYI_KODU", db::FieldType::String, 15},
         std::tuple{"VALOR", db::FieldType::Float, 0},
         std::tuple{"BORC_SAYI", db::FieldType::Integer, 0},
         std::tuple{"ALACAK_SAYI", db::FieldType::Integer, 0},
         std::tuple{"CARIKODU", db::FieldType::String, 30},
         std::tuple{"OZEL_KODU2", db::FieldType::String, 20},
         std::tuple{"BBAKTIFLIK_TARIHI", db::FieldType::Date, 0}})
        Quorin_T.addField(QString::fromLatin1(ad), tip, boy);
    Quorin_T.name = QStringLiteral("Quorin_T");
    // A new row starts with both day counts at zero, so a dealer without counts is written with 0
    // rather than an empty value.
    Quorin_T.afterInsert = [](db::DataSet& d) {
        f(d, "BORC_SAYI").setValue(0);
        f(d, "ALACAK_SAYI").setValue(0);
    };
    hooks_.Form = this;
    hooks_.Quorin_T = &Quorin_T;
    // These readers fetch the control's value at the moment of the call, so a change made after
    // the form opens still counts. They capture this and must not outlive the form.
    hooks_.BaslangicTarihi = [this] { return DateBNBSTR->Date(); };
    hooks_.TabanBakiye = [this] { return CalcTBBKY->Value(); };
    hooks_.Grubu = [this] { return EditGRUBU->text(); };
    K_PalvorAktarF = &hooks_;

    connect(ZtWinButton1, &QPushButton::clicked, this, [this] {
        platform::runAtBoundary([this] {
            ZtWinButton1Click();
            return true;
        });
    });
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    // the four values are kept between openings
    JvFormStorage1 = adli(new TZtFormStorage(this), "JvFormStorage1");
    JvFormStorage1->StoredProps = {QStringLiteral("DateBNBSTR.text"), QStringLiteral("EditGRUBU.text"),
                                   QStringLiteral("CalcTBBKY.Value"), QStringLiteral("FilenameEdit1.text")};
    // Restoring comes last because the stored entries refer to controls that must already exist
    // under their names.
    JvFormStorage1->RestoreProps();
}

TK_PalvorAktarF::~TK_PalvorAktarF() {
    // Cleared only if it still points here; another instance that has registered itself since
    // keeps its registration.
    if (K_PalvorAktarF == &hooks_) K_PalvorAktarF = nullptr;
}

void TK_PalvorAktarF::done(int r) {
    JvFormStorage1->SaveProps();
    TZtFormBaseF::done(r);
}

bool TK_PalvorAktarF::ZtWinButton1Click() {
    // Both forms are checked before the table is touched, so a refused run leaves the earlier rows
    // in place.
    if (!anamenu::Kayitli(QStringLiteral("TF_BakiyeF")) || !anamenu::Kayitli(QStringLiteral("TF_CarHarRapF"))) {
        kutu(T("Cari bakiye listesi bu kurulumda bulunmuyor."), "Bilgi", 0x40);
        return false;
    }
    if (!Quorin_T.active()) Quorin_T.open();
    // Without this, a second run would export the rows of the first one again.
    Quorin_T.emptyDataSet();
    BakiyeListeTipi = QStringLiteral("Bakiye");
    anamenu::FormuAc(QStringLiteral("TF_BakiyeF"));
    CariHarRapTipi = QStringLiteral("harrap");
    anamenu::FormuAc(QStringLiteral("TF_CarHarRapF"));
    return DosyaYaz(FilenameEdit1->text());
}

// An inactive or empty table gives an empty file, and that still counts as success. Walking the
// rows leaves the table's cursor at the end.
bool TK_PalvorAktarF::DosyaYaz(const QString& Yol) {
    QStringEncoder kod("windows-1254");
    QByteArray veri;
    const QLocale yerel;
    db::DataSet& q = Quorin_T;
    if (q.active())
        for (q.first(); !q.eof(); q.next()) {
            // Up to 15 significant digits and no thousands separators: 45123.5 becomes "45123,5"
            // where the locale uses a decimal comma.
            const QString valor = QString::number(f(q, "VALOR").asFloat(), 'g', 15).replace(QLatin1Char('.'), yerel.decimalPoint());
            const QString satir = alan(s(q, "BAYI_KODU")) + QLatin1Char('\t') + valor + QLatin1Char('\t') +
                                  QString::number(f(q, "BORC_SAYI").asInteger()) + QLatin1Char('\t') +
                                  QString::number(f(q, "ALACAK_SAYI").asInteger()) + QStringLiteral("\r\n");
            // Latin-1 is the fallback when Qt offers no converter for the code page; it has no
            // place for letters such as ğ, ş and ı.
            veri += kod.isValid() ? QByteArray(kod(satir)) : satir.toLatin1();
        }
    QSaveFile dosya(Yol);
    // The tests run left to right and stop at the first failure. QSaveFile replaces the target
    // only at commit, so any earlier failure leaves an existing file as it was.
    if (Yol.isEmpty() || !dosya.open(QIODevice::WriteOnly) || dosya.write(veri) != veri.size() || !dosya.commit()) {
        if (ZtGenel1)
            ZtGenel1->MesajBilgi(T("Dosya yazılamadı: ") + Yol + (dosya.errorString().isEmpty() ? QString() : QStringLiteral("\r\n") + dosya.errorString()));
        return false;
    }
    return true;
}
