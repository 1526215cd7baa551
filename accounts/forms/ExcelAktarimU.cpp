/*
 * Runs a card import from a workbook sheet for the forms derived from it: it gathers the inputs,
 * checks them and walks the data rows, while what is written for a row is left to the derived
 * form's callback. The constructor lays out the common inputs, AlanEkle appends the form's own
 * fields to Alanlar, and Tamamla puts the progress bar and run button beneath them, so it has to
 * come last. In a run aktar zeroes mevcut_ and yok_, kartBul counts into them and ozet reports
 * them, so ozet belongs after aktar.
 */
#include "accounts/forms/ExcelAktarimU.h"

#include "accounts/forms/CariFormOrtak.h"
#include "company/GenId.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "shell/generaldata/D_Genel.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/mainwindow/MesajF.h"
#include "spreadsheet/ImportSheet.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <stdexcept>

using carif::adli;

namespace {
QString T(const char* s) {
    const QString t = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(t) : t;
}
void bilgi(const QString& m) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(m);
}
} // namespace

// The window's caption is the program's, as on the other cards.
void TExcelAktarimF::showEvent(QShowEvent* e) {
    if (ZtGenel1 && ZtGenel1->MainForm) setWindowTitle(ZtGenel1->MainForm->windowTitle());
    TZtFormBaseF::showEvent(e);
}

TExcelAktarimF::TExcelAktarimF(QWidget* owner, const char* Ad, const Metinler& M) : TZtFormBaseF(owner) {
    setObjectName(QString::fromLatin1(Ad));
    Ana = new QVBoxLayout(this);
    auto* baslik = adli(new TZTFormHeader(this), "ZTFormHeader1");
    baslik->SetTitle(T(M.Baslik));
    Ana->addWidget(baslik);
    auto* ust = new QGridLayout;
    FilenameEdit1 = adli(new QLineEdit(this), "FilenameEdit1");
    DosyaSec = adli(new QPushButton(QStringLiteral("..."), this), "DosyaSec");
    ust->addWidget(new QLabel(T("Excel Dosyası Yolu"), this), 0, 0);
    ust->addWidget(FilenameEdit1, 0, 1);
    ust->addWidget(DosyaSec, 0, 2);
    SpinCLSY = adli(new QSpinBox(this), "SpinCLSY");
    SpinCLSY->setRange(1, 100);
    ust->addWidget(new QLabel(T("Bilgilerin alınacağı çalışma sayfası : "), this), 1, 0);
    ust->addWidget(SpinCLSY, 1, 1);
    CheckBASLIK = adli(new QCheckBox(T("İlk Satır Başlıkları içerir"), this), "CheckBASLIK");
    CheckBASLIK->setChecked(true);
    ust->addWidget(CheckBASLIK, 2, 1);
    const QString kart = QString::fromLatin1(M.Kart);
    // Two capitals taken from Kart go into the object names: "Stok" gives "ST" and so ComboSTKODU,
    // RadioSTMEVCUT and RadioSTYOK.
    const QString kisa = kart.left(2).toUpper();
    KodCombo = new QComboBox(this);
    KodCombo->setObjectName(QStringLiteral("Combo%1KODU").arg(kisa));
    KodCombo->addItems(ImportSheet::ColumnLetters());
    // No column is preselected; index -1 is what dosyaKontrol takes as a missing code column.
    KodCombo->setCurrentIndex(-1);
    kodBasligi_ = T(M.Kod);
    ust->addWidget(new QLabel(kodBasligi_, this), 3, 0);
    ust->addWidget(KodCombo, 3, 1);
    auto secenek = [&](const char* Son, const char* Baslik, const QString& A, const QString& B, QRadioButton*& RA,
                       QRadioButton*& RB) {
        // The group box is the parent of both radio buttons, which makes them exclude each other
        // but not the buttons of the second group. The first one, the choice that writes, starts
        // checked.
        auto* g = new QGroupBox(T(Baslik), this);
        g->setObjectName(QStringLiteral("Radio") + kisa + QLatin1String(Son));
        RA = new QRadioButton(A, g);
        RB = new QRadioButton(B, g);
        RA->setChecked(true);
        auto* l = new QVBoxLayout(g);
        l->addWidget(RA);
        l->addWidget(RB);
        return g;
    };
    ust->addWidget(secenek("MEVCUT", M.Mevcut, T("Bilgileri güncelle"), T("Hiçbir değişiklik yapma"), MevcutGuncelle,
                           MevcutYok),
                   4, 0);
    ust->addWidget(secenek("YOK", M.MevcutDegil, T(M.Ekle), T("Hiçbir işlem yapma"), YokEkle, YokYok), 4, 1);
    Ana->addLayout(ust);
    connect(DosyaSec, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(this, T("Excel Dosyası Yolu"), FilenameEdit1->text(),
                                                       DosyaFiltreleri().join(QStringLiteral(";;")));
        // A cancelled dialog returns an empty name; the path entered before is then kept.
        if (!f.isEmpty()) FilenameEdit1->setText(f);
    });
}

void TExcelAktarimF::Tamamla() {
    Gosterge = adli(new QProgressBar(this), "Gosterge");
    Gosterge->hide();
    Ana->addWidget(Gosterge);
    ZtWinButton1 = adli(new QPushButton(T("Bilgileri Aktar"), this), "ZtWinButton1");
    Ana->addWidget(ZtWinButton1);
    connect(ZtWinButton1, &QPushButton::clicked, this, [this] {
        platform::runAtBoundary([this] {
            ZtWinButton1Click();
            return true;
        });
    });
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

QStringList TExcelAktarimF::DosyaFiltreleri() {
    // the pattern in either letter case, so that a.XLS and a.xls are both offered
    return {T("Excel Dosyaları (*.XLS)") + QStringLiteral(" (*.xls *.XLS *.xlsx *.XLSX *.ods *.ODS)"),
            QStringLiteral("All files (*.*)") + QStringLiteral(" (*)")};
}

// The returned reference points into Alanlar. A later AlanEkle may move the list's elements, so
// use it before adding the next field.
TExcelAktarimF::Eslesme& TExcelAktarimF::AlanEkle(QWidget* Sahip, QGridLayout* Duzen, const QString& Kok,
                                                  const QString& Baslik, int Satir, int Sutun) {
    Eslesme e{Kok, Baslik, new QCheckBox(Baslik, Sahip), new QComboBox(Sahip)};
    e.Check->setObjectName(QStringLiteral("Check") + Kok);
    e.Combo->setObjectName(QStringLiteral("Combo") + Kok);
    e.Combo->addItems(ImportSheet::ColumnLetters());
    e.Combo->setCurrentIndex(-1);
    Duzen->addWidget(e.Check, Satir, Sutun);
    Duzen->addWidget(e.Combo, Satir, Sutun + 1);
    Alanlar << e;
    return Alanlar.last();
}

// An unknown stem throws instead of returning an empty field, so secili and eksik can use the
// result unchecked.
TExcelAktarimF::Eslesme& TExcelAktarimF::Alan(const char* Kok) {
    for (Eslesme& e : Alanlar)
        if (e.Kok == QLatin1String(Kok)) return e;
    throw std::logic_error(std::string("alan yok: ") + Kok);
}

bool TExcelAktarimF::secili(const char* Kok) {
    const Eslesme& e = Alan(Kok);
    // isEnabledTo(this) looks at the box and its parents below the form. Plain isEnabled() would
    // be false for the whole run, because aktar disables the form itself, and a callback asking
    // secili would then import no field.
    return e.Check->isChecked() && e.Check->isEnabledTo(this) && e.Combo->currentIndex() >= 0;
}

// The combo counts from 0 and sheet columns from 1: "A" at index 0 is column 1, "C" at index 2 is
// column 3.
int TExcelAktarimF::kolon(const Eslesme& e) const { return e.Combo->currentIndex() + 1; }

bool TExcelAktarimF::eksik(const char* Kok) {
    Eslesme& e = Alan(Kok);
    if (!e.Check->isChecked() || !e.Check->isEnabledTo(this) || e.Combo->currentIndex() >= 0) return false;
    bilgi(QLatin1Char('"') + e.Baslik + QLatin1Char('"') + T(" değerini belirtiniz..."));
    e.Combo->setFocus();
    return true;
}

// Stops at the first failed check, from the path to the file to the code column, so one message
// appears at a time. The comma operator shows the message and then yields the empty string.
QString TExcelAktarimF::dosyaKontrol() {
    const QString dosya = FilenameEdit1->text().trimmed();
    if (dosya.isEmpty()) return bilgi(T("Excel dosyasını belirtiniz...")), QString();
    if (!QFileInfo(dosya).isFile()) return bilgi(dosya + QStringLiteral("\r\n") + T("isimli dosya bulunamadı...")), QString();
    if (KodCombo->currentIndex() < 0) return bilgi(kodBasligi_ + T(" değerini belirtiniz...")), QString();
    return dosya;
}

bool TExcelAktarimF::aktar(const QString& Dosya,
                           const std::function<void(ImportSheet&, int Satir, QStringList& Hatalar)>& Satir) {
    // an unreadable file or sheet: its message, the form stays usable
    ImportSheet sayfa;
    try {
        // The spin box counts sheets from 1, open from 0: the first sheet, entered as 1, is passed
        // as 0.
        sayfa.open(Dosya, SpinCLSY->value() - 1);
    } catch (const std::exception& e) {
        bilgi(T("Dosya okunamadı: ") + Dosya + QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
    // With the form disabled, processEvents in the loop can repaint without letting a second run
    // start from this form. The guard below hides the bar and enables the form again on return and
    // also when the callback throws.
    setEnabled(false);
    struct Ac {
        TExcelAktarimF* f;
        ~Ac() {
            f->Gosterge->hide();
            f->setEnabled(true);
        }
    } ac{this};
    // With a header row and 10 rows in the sheet the loop runs from 2 to 10 and the bar to 9. A
    // sheet without rows gives -1 here, which the lower bound turns into 0.
    const int ilk = CheckBASLIK->isChecked() ? 2 : 1, son = sayfa.rowCount();
    Gosterge->setRange(0, std::max(son - ilk + 1, 0));
    Gosterge->setValue(0);
    Gosterge->show();
    mevcut_ = yok_ = 0;
    QStringList hatalar;
    for (int r = ilk; r <= son; ++r) {
        // The callback is expected to catch a row's failure and add a line to hatalar; an
        // exception that leaves it ends the run at this row.
        Satir(sayfa, r, hatalar);
        Gosterge->setValue(Gosterge->value() + 1);
        QApplication::processEvents();
    }
    sayfa.close();
    if (!hatalar.isEmpty()) {
        MesajFormu().Memo1->clear();
        for (const QString& h : hatalar) MesajSatirEkle(h);
        MesajFGoster();
    }
    return true;
}

bool TExcelAktarimF::kartBul(TZtAdQuery& Kart, const char* Tablo, const char* Kolon, const QString& Kod) {
    Kart.close();
    Kart.setSql(QStringLiteral("SELECT * FROM %1 WHERE UPPERTR(%2) = :KOD").arg(QLatin1String(Tablo), QLatin1String(Kolon)));
    // An empty code is replaced by a control character so that the search does not return cards
    // whose code is blank. The code is bound, whereas Tablo and Kolon enter the SQL text as they
    // are and must be program constants.
    Kart.paramByName(QStringLiteral("KOD")).setValue(Kod.isEmpty() ? QStringLiteral("\x01") : TZtGenelCmp::ZtUpperCase(Kod));
    if (!Kart.transaction().active()) Kart.transaction().start();
    Kart.open();
    const bool var = !Kart.isEmpty();
    ++(var ? mevcut_ : yok_);
    // The count above is taken before the choice is looked at, so a card that is left untouched
    // still appears in ozet's figures.
    return !(var ? MevcutYok : YokYok)->isChecked();
}

QString TExcelAktarimF::yeniKod(const char* Generator, const char* On) {
    QString hata;
    // The number is drawn from the generator at this call, so call it only for a card about to be
    // added. With prefix "C", 5 digits, no suffix and the value 42 the code is "C00042"; a
    // negative value means failure and hata is thrown.
    const qint64 n = GenIdAl(D_Genel->NewKodu_SQL, QString::fromLatin1(Generator), 1, &hata);
    if (n < 0) throw std::runtime_error(hata.toStdString());
    const QByteArray on(On);
    return carif::ayarMetni(on + "BASEK") + NumaraSifirDoldur(QString::number(n), carif::ayarMetni(on + "BASSAYI")) +
           carif::ayarMetni(on + "SONEK");
}

void TExcelAktarimF::ozet(const char* MevcutGuncel, const char* MevcutDegismez, const char* YokEklendi,
                          const char* YokYapilmadi) {
    // The four texts each need a %1 for the count; which of a pair is used follows the same radio
    // buttons that decided in kartBul whether to write.
    bilgi(T("Excel den bilgi alma işlemi tamamlandı;\r\n") +
          T(MevcutYok->isChecked() ? MevcutDegismez : MevcutGuncel).arg(mevcut_) + QStringLiteral("\r\n") +
          T(YokYok->isChecked() ? YokYapilmadi : YokEklendi).arg(yok_));
}

QString TExcelAktarimF::alanHatasi(int Satir, const Eslesme& e, const std::exception& Hata) const {
    // The letter and the error go in with one two-argument arg, so a "%" sequence inside the error
    // text is not taken for a placeholder.
    return QStringLiteral("%1\t%2 %3")
        .arg(Satir)
        .arg(ImportSheet::ColumnLetters().value(kolon(e) - 1), QString::fromUtf8(Hata.what()));
}

QString TExcelAktarimF::satirHatasi(int Satir, const std::exception& Hata) {
    // A SilentAbort gets a fixed reason in the error list in place of its own text.
    const QString neden = dynamic_cast<const db::SilentAbort*>(&Hata) ? T("kayıt reddedildi") : QString::fromUtf8(Hata.what());
    return QStringLiteral("%1\t%2").arg(Satir).arg(neden);
}
