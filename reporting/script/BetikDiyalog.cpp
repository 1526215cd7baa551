/*
 * Registers the message functions and dialog classes that scripts call and connects them to Qt
 * dialogs. Messages go to the general component, or to Raporla when there is none. TOpenDialog and
 * PromptForFileName both describe their request in a DosyaSecimi and pass it to DosyaSec. The
 * three concrete dialog classes create a Diyalog subclass through diyalogYapici, and the Execute
 * they inherit reaches it through the virtual Calistir. Property lambdas read and write the fields
 * of that object, so what a script sets before Execute is what the dialog starts with.
 */
#include "reporting/script/BetikDiyalog.h"

#include "core/general/ZtGenel.h"
#include "platform/script/ScriptEngine.h"
#include "reporting/script/BetikGrafik.h"
#include "reporting/script/BetikKontrol.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <bitset>

using pscript::Engine;
using pscript::ObjectHandle;
using pscript::Value;

namespace betik {

namespace {

using A = Value* const*;

// TMsgDlgBtn in order: the button's name, its caption and its modal result
// (mbHelp closes nothing).
struct Dugme {
    const char* ad;
    const char* baslik;
    int sonuc;
};
// The index of a row is the bit of its member in TMsgDlgButtons, so the rows must keep the order
// of TMsgDlgBtn in DiyaloglariKaydet. The results equal the mr constants declared there: row 0 is
// mbYes with mrYes = 6.
const Dugme kDugmeler[] = {{"Yes", "Evet", 6},         {"No", "Hayır", 7},          {"OK", "Tamam", 1},
                           {"Cancel", "İptal", 2},     {"Abort", "Durdur", 3},      {"Retry", "Yeniden dene", 4},
                           {"Ignore", "Yoksay", 5},    {"All", "Tümü", 8},          {"NoToAll", "Tümüne hayır", 9},
                           {"YesToAll", "Tümüne evet", 10}, {"Help", "Yardım", 0}};

// tur is the ordinal of TMsgDlgType. mtCustom, which is 4, and numbers outside the enum get the
// application's name.
QString dlgBasligi(qint64 tur) {
    switch (tur) {
    case 0: return QStringLiteral("Uyarı");
    case 1: return QStringLiteral("Hata");
    case 2: return QStringLiteral("Bilgi");
    case 3: return QStringLiteral("Onay");
    default: return QCoreApplication::applicationName();
    }
}

// The message form of CreateMessageDialog: the text and one button per
// member of Buttons (mbOK alone when empty), each named as its member.
QDialog* mesajFormu(const QString& mesaj, qint64 tur, const pscript::SetData* b) {
    // The form has no parent that would delete it, so the caller has to take ownership. Its
    // widgets are its children and go with it.
    auto* d = new QDialog;
    d->setWindowTitle(dlgBasligi(tur));
    auto* l = new QVBoxLayout(d);
    auto* m = new QLabel(mesaj, d);
    m->setObjectName(QStringLiteral("Message"));
    m->setWordWrap(true);
    l->addWidget(m);
    auto* satir = new QHBoxLayout;
    satir->addStretch();
    bool bos = true;
    for (size_t i = 0; i < std::size(kDugmeler); ++i) {
        // Without a set only row 2, OK, passes. With a set its bits decide: [mbYes, mbNo] has bits
        // 0 and 1, so the form gets Evet and Hayır, which end it with 6 and 7.
        if (b ? !b->bits.test(i) : i != 2) continue;
        bos = false;
        auto* k = new QPushButton(QString::fromUtf8(kDugmeler[i].baslik), d);
        k->setObjectName(QLatin1String(kDugmeler[i].ad));
        if (const int r = kDugmeler[i].sonuc) QObject::connect(k, &QPushButton::clicked, d, [d, r] { d->done(r); });
        satir->addWidget(k);
    }
    // Reached when a set is given but holds none of the rows, as with []. A null set has already
    // got its OK button in the loop.
    if (bos) {
        auto* k = new QPushButton(QStringLiteral("Tamam"), d);
        k->setObjectName(QStringLiteral("OK"));
        QObject::connect(k, &QPushButton::clicked, d, [d] { d->done(1); });
        satir->addWidget(k);
    }
    l->addLayout(satir);
    return d;
}

// A dialog object a script creates; Execute shows it.
class Diyalog : public QObject {
public:
    explicit Diyalog(QObject* sahip, const char* sinif) : QObject(sahip) { setProperty(kBetikSinifi, QLatin1String(sinif)); }
    // Gives Execute its result: true when the user accepts, or for the modeless find dialog as
    // soon as it is shown.
    virtual bool Calistir() = 0;
};

// TOpenOption: ofAllowMultiSelect is the 7th member.
const int kCokluSecim = 6;

// Keeps the choice between calls, so FileName and FilterIndex of one Execute preselect the next.
// Of the bits in secenekler only ofAllowMultiSelect changes the dialog; the others are stored and
// read back.
class AcmaDiyalogu : public Diyalog {
public:
    explicit AcmaDiyalogu(QObject* sahip) : Diyalog(sahip, "TOpenDialog") {}
    DosyaSecimi secim;
    std::bitset<256> secenekler;
    bool Calistir() override {
        secim.MultiSelect = secenekler.test(kCokluSecim);
        // Cleared in place, since a script may hold a TStrings on this very list. After a cancel
        // Files is empty while FileName keeps its old value.
        secim.Files.clear();
        return DosyaSec(secim);
    }
};

// TFindOption: frDown 0, frFindNext 1, frMatchCase 5, frWholeWord 11.
const int kAsagi = 0, kSonraki = 1, kBuyukKucuk = 5, kTamSozcuk = 11;

// Modeless: Execute shows the form and returns; "Sonrakini bul" runs OnFind.
class BulmaDiyalogu : public Diyalog {
public:
    explicit BulmaDiyalogu(QObject* sahip) : Diyalog(sahip, "TFindDialog") {
        setProperty(kBetikOlaylari, QStringList{QStringLiteral("ONFIND")});
        secenekler.set(kAsagi);
    }
    // The window's parent is the window that was active, not this object, so it is deleted here.
    // If that parent has already deleted it, the QPointer is null and delete does nothing.
    ~BulmaDiyalogu() override { delete pencere; }
    QString aranan;
    std::bitset<256> secenekler;
    QPointer<QDialog> pencere;
    bool Calistir() override {
        // Built at the first Execute, and again when its parent window has destroyed it. A window
        // that is only hidden is reused.
        if (!pencere) kur();
        // The fields overwrite the widgets on each Execute, so text typed but not confirmed with
        // "Sonrakini bul" is lost when the dialog is shown again.
        pencere->findChild<QLineEdit*>(QStringLiteral("edtAranan"))->setText(aranan);
        pencere->findChild<QCheckBox*>(QStringLiteral("chkBuyukKucuk"))->setChecked(secenekler.test(kBuyukKucuk));
        pencere->findChild<QCheckBox*>(QStringLiteral("chkTamSozcuk"))->setChecked(secenekler.test(kTamSozcuk));
        pencere->findChild<QRadioButton*>(secenekler.test(kAsagi) ? QStringLiteral("rbAsagi") : QStringLiteral("rbYukari"))->setChecked(true);
        pencere->show();
        pencere->raise();
        return true;
    }
    // Hides without deleting, so the next Execute shows the same window. Before the first Execute
    // there is nothing to hide.
    void kapat() {
        if (pencere) pencere->hide();
    }

private:
    void kur() {
        pencere = new QDialog(QApplication::activeWindow());
        pencere->setWindowTitle(QStringLiteral("Bul"));
        auto* l = new QVBoxLayout(pencere);
        auto* s1 = new QHBoxLayout;
        s1->addWidget(new QLabel(QStringLiteral("Aranan:"), pencere));
        auto* e = new QLineEdit(pencere);
        e->setObjectName(QStringLiteral("edtAranan"));
        s1->addWidget(e);
        l->addLayout(s1);
        auto* b = new QCheckBox(QStringLiteral("Büyük/küçük harf duyarlı"), pencere);
        b->setObjectName(QStringLiteral("chkBuyukKucuk"));
        auto* t = new QCheckBox(QStringLiteral("Yalnızca tam sözcük"), pencere);
        t->setObjectName(QStringLiteral("chkTamSozcuk"));
        l->addWidget(b);
        l->addWidget(t);
        auto* yon = new QGroupBox(QStringLiteral("Yön"), pencere);
        auto* yl = new QHBoxLayout(yon);
        auto* yu = new QRadioButton(QStringLiteral("Yukarı"), yon);
        yu->setObjectName(QStringLiteral("rbYukari"));
        auto* as = new QRadioButton(QStringLiteral("Aşağı"), yon);
        as->setObjectName(QStringLiteral("rbAsagi"));
        yl->addWidget(yu);
        yl->addWidget(as);
        l->addWidget(yon);
        auto* s2 = new QHBoxLayout;
        s2->addStretch();
        auto* bul = new QPushButton(QStringLiteral("Sonrakini bul"), pencere);
        bul->setObjectName(QStringLiteral("btnBul"));
        bul->setDefault(true);
        auto* ip = new QPushButton(QStringLiteral("İptal"), pencere);
        ip->setObjectName(QStringLiteral("btnIptal"));
        s2->addWidget(bul);
        s2->addWidget(ip);
        l->addLayout(s2);
        QObject::connect(ip, &QPushButton::clicked, pencere, &QDialog::reject);
        // Copies the widgets into the fields before OnFind runs, so the handler reads the current
        // FindText and Options. With this as context object the connection ends when the dialog
        // object does, and the captured widgets live in the same window as the button.
        QObject::connect(bul, &QPushButton::clicked, this, [this, e, b, t, as] {
            aranan = e->text();
            secenekler.set(kBuyukKucuk, b->isChecked());
            secenekler.set(kTamSozcuk, t->isChecked());
            secenekler.set(kAsagi, as->isChecked());
            // Not cleared again here, so frFindNext stays in Options until the script assigns
            // another set.
            secenekler.set(kSonraki);
            OlayCagir(this, QStringLiteral("OnFind"));
        });
    }
};

// Margins and paper size in hundredths of a millimetre (pmDefault,
// pmMillimeters) or thousandths of an inch (pmInches).
class SayfaDiyalogu : public Diyalog {
public:
    explicit SayfaDiyalogu(QObject* sahip) : Diyalog(sahip, "TPageSetupDlg") {}
    // The one store of page data. Units does not alter it, only the numbers that scripts read and
    // write.
    QPageLayout yerlesim{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(25, 25, 25, 25), QPageLayout::Millimeter};
    int birim = 0; // TPageMeasureUnits
    // The printer just carries the layout into the Qt dialog and back, and ends with the call. A
    // cancel leaves yerlesim as it was.
    bool Calistir() override {
        QPrinter p;
        p.setPageLayout(yerlesim);
        QPageSetupDialog d(&p, QApplication::activeWindow());
        if (d.exec() != QDialog::Accepted) return false;
        yerlesim = p.pageLayout();
        return true;
    }
    // A 25 mm margin reads as 25 * 100 = 2500, or with pmInches as 25 * 1000 / 25.4 = 984.25,
    // which the getter rounds to 984.
    double carpan() const { return birim == 2 ? 1000.0 / 25.4 : 100.0; } // per millimetre
    QMarginsF kenarlar() const { return yerlesim.margins(QPageLayout::Millimeter); }
};

// A value that is no set counts as the empty set, so callers can test bits without a null check.
std::bitset<256> kume(const Value& v) {
    const pscript::SetData* d = v.set();
    return d ? d->bits : std::bitset<256>();
}

// Builds a new SetData on each call, so a script that changes the returned set does not reach the
// dialog's own bits. It has to assign Options.
Value kumeDegeri(const std::bitset<256>& b) {
    Value s;
    s.k = pscript::VK::Set;
    auto d = std::make_shared<pscript::SetData>();
    d->bits = b;
    s.p = d;
    return s;
}

template <class D> void diyalogYapici(Engine& e, pscript::ClassDesc* c) {
    e.addConstructor(c, QStringLiteral("constructor Create(AOwner: TComponent);"), [](Engine& x, const pscript::ClassDesc& k, A a, int) {
        // An owner becomes the QObject parent and deletes the dialog, so the last argument of
        // wrapQObject is true only when there is no owner.
        QObject* so = SahipNesnesi(*a[0]);
        return x.wrapQObject(new D(so), &k, so == nullptr);
    });
}

// A text member of a file dialog's choice.
void secimUyesi(Engine& e, pscript::ClassDesc* c, const char* baslik, QString DosyaSecimi::*alan) {
    // The member pointer is captured by value, so this pair of lambdas serves all five text
    // properties of TOpenDialog.
    e.addProperty(
        c, QLatin1String(baslik),
        [alan](Engine&, ObjectHandle& h, const QString& n, A, int) { return Value::fromStr(NesneAl<AcmaDiyalogu>(h, n)->secim.*alan); },
        [alan](Engine&, ObjectHandle& h, const QString& n, A, int, const Value& v) {
            NesneAl<AcmaDiyalogu>(h, n)->secim.*alan = pscript::toStr(v);
        });
}

// Delphi's "Ad|*.txt;*.csv|..." as Qt's name filters "Ad (*.txt *.csv)".
QStringList qtFiltreleri(const QString& f) {
    // "Metin|*.txt;*.csv|Tümü|*.*" splits into four parts and gives "Metin (*.txt *.csv)" and
    // "Tümü (*.*)". A last name without a pattern is dropped, and an empty text gives an empty
    // list because its single part has no partner.
    const QStringList p = f.split(QLatin1Char('|'));
    QStringList r;
    for (int i = 0; i + 1 < p.size(); i += 2) {
        QString desen = p[i + 1];
        desen.replace(QLatin1Char(';'), QLatin1Char(' '));
        r << QStringLiteral("%1 (%2)").arg(p[i], desen.trimmed());
    }
    return r;
}

} // namespace

// Reads its request from s and writes FileName, Files and FilterIndex only after the user accepts,
// so a cancelled call leaves s as it came.
bool DosyaSec(DosyaSecimi& s) {
    const QString baslik = s.Title.isEmpty() ? (s.Save ? QStringLiteral("Farklı kaydet") : QStringLiteral("Aç")) : s.Title;
    QFileDialog d(QApplication::activeWindow(), baslik, s.InitialDir);
    // Qt asks for this option to be set before the other properties of the dialog, so it comes
    // first.
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(s.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving takes a name that need not exist and ignores MultiSelect; opening takes existing
    // files only.
    d.setFileMode(s.Save ? QFileDialog::AnyFile : s.MultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    const QStringList filtreler = qtFiltreleri(s.Filter);
    if (!filtreler.isEmpty()) {
        d.setNameFilters(filtreler);
        // FilterIndex counts from 1 and the list from 0. With two filters 2 selects the second,
        // while 0 is raised to the first and 5 finds no entry and falls back to the first.
        d.selectNameFilter(filtreler.value(std::max(0, s.FilterIndex - 1), filtreler.first()));
    }
    if (!s.DefaultExt.isEmpty()) d.setDefaultSuffix(s.DefaultExt.startsWith(QLatin1Char('.')) ? s.DefaultExt.mid(1) : s.DefaultExt);
    if (!s.FileName.isEmpty()) d.selectFile(s.FileName);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
    s.Files = d.selectedFiles();
    s.FileName = s.Files.first();
    // Back to counting from 1. A filter that is not in the list gives -1 + 1 = 0, which the next
    // call treats as the first.
    if (!filtreler.isEmpty()) s.FilterIndex = int(filtreler.indexOf(d.selectedNameFilter())) + 1;
    return true;
}

// Declares the types first, since the signatures after them use their names, and registers each
// base class before its subclasses. Genel is copied into the lambdas and called anew for each
// message, so the component may appear or change after registration.
void DiyaloglariKaydet(Engine& e, std::function<TZtGenelCmp*()> Genel, std::function<void(const QString&)> Raporla) {
    // TMsgDlgType stands for the whole block: an engine that already knows it is not given these
    // declarations again.
    if (!e.findType(QStringLiteral("TMsgDlgType")))
        e.addDeclarations(QStringLiteral(
            "type TMsgDlgType = (mtWarning, mtError, mtInformation, mtConfirmation, mtCustom);"
            "TMsgDlgBtn = (mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp);"
            "TMsgDlgButtons = set of TMsgDlgBtn;"
            "const mrNone = 0; mrOk = 1; mrCancel = 2; mrAbort = 3; mrRetry = 4; mrIgnore = 5; mrYes = 6; mrNo = 7;"
            "mrAll = 8; mrNoToAll = 9; mrYesToAll = 10;"));
    // The place of a member is its bit or its number, and C++ constants rely on it: kCokluSecim,
    // kAsagi, kSonraki, kBuyukKucuk and kTamSozcuk. carpan likewise tests for 2, which is
    // pmInches. A change of order here has to be made there too.
    e.addDeclarations(QStringLiteral(
        "type TOpenOption = (ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate,"
        " ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt, ofShareAware,"
        " ofNoReadOnlyReturn, ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames, ofOldStyleDialog, ofNoDereferenceLinks,"
        " ofEnableIncludeNotify, ofEnableSizing, ofDontAddToRecent, ofForceShowHidden);"
        "TOpenOptions = set of TOpenOption;"
        "TFindOption = (frDown, frFindNext, frHideMatchCase, frHideWholeWord, frHideUpDown, frMatchCase, frDisableMatchCase,"
        " frDisableUpDown, frDisableWholeWord, frReplace, frReplaceAll, frWholeWord, frShowHelp);"
        "TFindOptions = set of TFindOption;"
        "TPageMeasureUnits = (pmDefault, pmMillimeters, pmInches);"));

    // the message routines: a question when Buttons hold mbYes, else an information
    auto bilgi = [Genel, Raporla](const QString& t) {
        if (TZtGenelCmp* g = Genel ? Genel() : nullptr) g->MesajBilgi(t);
        else if (Raporla) Raporla(t);
    };
    auto dlg = [Genel, bilgi](const QString& t, const Value& dugmeler) {
        TZtGenelCmp* g = Genel ? Genel() : nullptr;
        // Bit 0 is mbYes. [mbYes, mbNo, mbCancel] asks a yes/no question too, and an answer other
        // than mrYes becomes mrNo, so the script never gets mrCancel.
        if (g && kume(dugmeler).test(0)) return Value::fromInt(g->MesajYESNO(t) == mrYes ? mrYes : mrNo);
        // Also the path of a question when there is no component: the text is reported and the
        // script gets mrOK.
        bilgi(t);
        return Value::fromInt(mrOK);
    };
    e.addFunction(QStringLiteral("procedure ShowMessage(const Msg: string);"), [bilgi](Engine&, A a, int) {
        bilgi(pscript::toStr(*a[0]));
        return Value();
    });
    e.addFunction(QStringLiteral("procedure ShowMessageFmt(const Msg: string; Params: array of const);"), [bilgi](Engine&, A a, int) {
        bilgi(pscript::formatText(pscript::toStr(*a[0]), a[1]->arr() ? a[1]->arr()->items : std::vector<Value>{}));
        return Value();
    });
    // the message box places itself: the position is not used
    e.addFunction(QStringLiteral("procedure ShowMessagePos(const Msg: string; X, Y: Integer);"), [bilgi](Engine&, A a, int) {
        bilgi(pscript::toStr(*a[0]));
        return Value();
    });
    // Uses the text and Buttons, a[2]; DlgType and HelpCtx have no effect. The two variants that
    // follow only accept more parameters.
    e.addFunction(QStringLiteral("function MessageDlg(const Msg: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons; HelpCtx: Longint): Integer;"),
                  [dlg](Engine&, A a, int) { return dlg(pscript::toStr(*a[0]), *a[2]); });
    e.addFunction(QStringLiteral("function MessageDlgPos(const Msg: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons; HelpCtx: Longint; X, Y: Integer): Integer;"),
                  [dlg](Engine&, A a, int) { return dlg(pscript::toStr(*a[0]), *a[2]); });
    e.addFunction(QStringLiteral("function MessageDlgPosHelp(const Msg: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons; HelpCtx: Longint; X, Y: Integer; const HelpFileName: string): Integer;"),
                  [dlg](Engine&, A a, int) { return dlg(pscript::toStr(*a[0]), *a[2]); });
    e.addFunction(QStringLiteral("function CreateMessageDialog(const Msg: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons): TForm;"),
                  [](Engine& x, A a, int) {
                      // The form is only created here; the script shows it. TForm is looked up at
                      // the call, so it need not exist when this function is registered.
                      return x.wrapQObject(mesajFormu(pscript::toStr(*a[0]), pscript::toInt(*a[1]), a[2]->set()),
                                           x.findClass(QStringLiteral("TForm")), true);
                  });
    e.addFunction(QStringLiteral("function PromptForFileName(var AFileName: string; const AFilter: string = ''; const ADefaultExt: string = '';"
                                 " const ATitle: string = ''; const AInitialDir: string = ''; SaveDialog: Boolean = False): Boolean;"),
                  [](Engine&, A a, int) {
                      // A new request per call, so nothing carries over from the last one:
                      // FilterIndex starts at 1, and MultiSelect stays false, which limits the
                      // choice to one file.
                      DosyaSecimi s;
                      s.FileName = pscript::toStr(*a[0]);
                      s.Filter = pscript::toStr(*a[1]);
                      s.DefaultExt = pscript::toStr(*a[2]);
                      s.Title = pscript::toStr(*a[3]);
                      s.InitialDir = pscript::toStr(*a[4]);
                      s.Save = pscript::toBool(*a[5]);
                      // After a cancel the script's variable behind AFileName keeps its value.
                      if (!DosyaSec(s)) return Value::fromBool(false);
                      *a[0] = Value::fromStr(s.FileName);
                      return Value::fromBool(true);
                  });

    // the dialog classes
    pscript::ClassDesc* cd = e.addClass(QStringLiteral("TCommonDialog"), QStringLiteral("TComponent"));
    // Registered once, on the base class. The virtual Calistir picks the file, find or page
    // dialog, so a further subclass needs no Execute of its own.
    e.addMethod(cd, QStringLiteral("function Execute: Boolean;"),
                [](Engine&, ObjectHandle& h, A, int) { return Value::fromBool(NesneAl<Diyalog>(h, QStringLiteral("Execute"))->Calistir()); });

    pscript::ClassDesc* od = e.addClass(QStringLiteral("TOpenDialog"), QStringLiteral("TCommonDialog"));
    diyalogYapici<AcmaDiyalogu>(e, od);
    secimUyesi(e, od, "property FileName: string", &DosyaSecimi::FileName);
    secimUyesi(e, od, "property Filter: string", &DosyaSecimi::Filter);
    secimUyesi(e, od, "property InitialDir: string", &DosyaSecimi::InitialDir);
    secimUyesi(e, od, "property Title: string", &DosyaSecimi::Title);
    secimUyesi(e, od, "property DefaultExt: string", &DosyaSecimi::DefaultExt);
    e.addProperty(
        od, QStringLiteral("property FilterIndex: Integer"),
        [](Engine&, ObjectHandle& h, const QString& n, A, int) { return Value::fromInt(NesneAl<AcmaDiyalogu>(h, n)->secim.FilterIndex); },
        [](Engine&, ObjectHandle& h, const QString& n, A, int, const Value& v) {
            // Clamped as qint64 before it is narrowed to int, so a huge number cannot wrap. 0
            // becomes 1 and 5000 becomes 1000; an index past the last filter is settled in
            // DosyaSec.
            NesneAl<AcmaDiyalogu>(h, n)->secim.FilterIndex = int(std::clamp<qint64>(pscript::toInt(v), 1, 1000));
        });
    e.addProperty(
        od, QStringLiteral("property Options: TOpenOptions"),
        [](Engine&, ObjectHandle& h, const QString& n, A, int) { return kumeDegeri(NesneAl<AcmaDiyalogu>(h, n)->secenekler); },
        [](Engine&, ObjectHandle& h, const QString& n, A, int, const Value& v) { NesneAl<AcmaDiyalogu>(h, n)->secenekler = kume(v); });
    // Has no setter. The script gets a handle on the dialog's own list and not a copy, so a later
    // Execute changes what that handle shows.
    e.addProperty(od, QStringLiteral("property Files: TStrings"), [](Engine& x, ObjectHandle& h, const QString& n, A, int) {
        return AltNesne(x, h, &NesneAl<AcmaDiyalogu>(h, n)->secim.Files, "TStrings");
    });

    pscript::ClassDesc* fd = e.addClass(QStringLiteral("TFindDialog"), QStringLiteral("TCommonDialog"));
    diyalogYapici<BulmaDiyalogu>(e, fd);
    e.addProperty(
        fd, QStringLiteral("property FindText: string"),
        [](Engine&, ObjectHandle& h, const QString& n, A, int) { return Value::fromStr(NesneAl<BulmaDiyalogu>(h, n)->aranan); },
        [](Engine&, ObjectHandle& h, const QString& n, A, int, const Value& v) { NesneAl<BulmaDiyalogu>(h, n)->aranan = pscript::toStr(v); });
    e.addProperty(
        fd, QStringLiteral("property Options: TFindOptions"),
        [](Engine&, ObjectHandle& h, const QString& n, A, int) { return kumeDegeri(NesneAl<BulmaDiyalogu>(h, n)->secenekler); },
        [](Engine&, ObjectHandle& h, const QString& n, A, int, const Value& v) { NesneAl<BulmaDiyalogu>(h, n)->secenekler = kume(v); });
    e.addMethod(fd, QStringLiteral("procedure CloseDialog;"), [](Engine&, ObjectHandle& h, A, int) {
        NesneAl<BulmaDiyalogu>(h, QStringLiteral("CloseDialog"))->kapat();
        return Value();
    });
    OlayOzelligi(e, fd, "OnFind");

    pscript::ClassDesc* ps = e.addClass(QStringLiteral("TPageSetupDlg"), QStringLiteral("TCommonDialog"));
    diyalogYapici<SayfaDiyalogu>(e, ps);
    e.addProperty(
        ps, QStringLiteral("property Units: TPageMeasureUnits"),
        [](Engine&, ObjectHandle& h, const QString& n, A, int) { return Value::fromInt(NesneAl<SayfaDiyalogu>(h, n)->birim); },
        [](Engine&, ObjectHandle& h, const QString& n, A, int, const Value& v) {
            NesneAl<SayfaDiyalogu>(h, n)->birim = int(std::clamp<qint64>(pscript::toInt(v), 0, 2));
        });
    // The number is the index into k in the getter and selects the branch in the setter, so both
    // must keep the order left, top, right, bottom.
    const std::pair<const char*, int> kenarlar[] = {
        {"property MarginLeft: Integer", 0}, {"property MarginTop: Integer", 1}, {"property MarginRight: Integer", 2}, {"property MarginBottom: Integer", 3}};
    // hangi = hangi captures a plain copy, because C++17 lambdas cannot capture a structured
    // binding by its name.
    for (auto [baslik, hangi] : kenarlar)
        e.addProperty(
            ps, QLatin1String(baslik),
            [hangi = hangi](Engine&, ObjectHandle& h, const QString& n, A, int) {
                SayfaDiyalogu* d = NesneAl<SayfaDiyalogu>(h, n);
                const QMarginsF m = d->kenarlar();
                const qreal k[] = {m.left(), m.top(), m.right(), m.bottom()};
                return Value::fromInt(qRound64(k[hangi] * d->carpan()));
            },
            [hangi = hangi](Engine&, ObjectHandle& h, const QString& n, A, int, const Value& v) {
                SayfaDiyalogu* d = NesneAl<SayfaDiyalogu>(h, n);
                QMarginsF m = d->kenarlar();
                // Turns script units into millimetres: 2000 gives 20 mm, and with pmInches 1000
                // gives 25.4 mm. Negative input becomes 0, and 1000 mm is the upper limit.
                const qreal mm = std::clamp<qreal>(qreal(pscript::toInt(v)) / d->carpan(), 0, 1000);
                if (hangi == 0) m.setLeft(mm);
                else if (hangi == 1) m.setTop(mm);
                else if (hangi == 2) m.setRight(mm);
                else m.setBottom(mm);
                // A layout taken back from a printer can carry that printer's minimum margins, and
                // QPageLayout in its standard mode refuses margins below them. Zero minimums let
                // small values through.
                d->yerlesim.setMinimumMargins(QMarginsF());
                d->yerlesim.setMargins(m);
            });
    for (auto [baslik, en] : {std::pair{"property PageWidth: Integer", true}, std::pair{"property PageHeight: Integer", false}})
        e.addProperty(ps, QLatin1String(baslik), [en = en](Engine&, ObjectHandle& h, const QString& n, A, int) {
            SayfaDiyalogu* d = NesneAl<SayfaDiyalogu>(h, n);
            // The whole sheet including its margins, turned with the orientation. Upright A4 is
            // 210 by 297 mm, so scripts read 21000 and 29700, or 8268 and 11693 with pmInches.
            // There is no setter.
            const QSizeF s = d->yerlesim.fullRect(QPageLayout::Millimeter).size();
            return Value::fromInt(qRound64((en ? s.width() : s.height()) * d->carpan()));
        });
}

} // namespace betik
