/*
 * Lets the user maintain a list of report template files, choose the default one, and print, mail,
 * edit or restore an entry. RaporSecKaydet installs a callback that loads the caller's list into
 * the dialog, runs it modally and writes the list and default back through the same references.
 * Between those points the list widget and Edit1 hold the working state. Print, mail, OK and
 * cancel report what was chosen through the shared ozelrapor::SeciliRapor before closing the form.
 * Entries are handled by extension: an lrd file is a single design, an lrb file is a text list
 * naming other files.
 */
#include "reporting/lists/K_RAPORSECU.h"

#include "core/general/ZtGenel.h"
#include "core/util/DosyaKopya.h"
#include "reporting/engine/RaporKaydi.h"
#include "reporting/lists/OzelRapU.h"
#include "shell/mainwindow/OzelRaporGiris.h"
#include "shell/services/HataYakala.h"
#include "ui/forms/ZTFormHeader.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString T(const char* s) { return OzelRaporCeviri(s); }
void bilgi(const QString& s) { OzelRaporBilgi(s); }
// Merged files are known by their extension in any letter case.
bool birlesik(const QString& f) { return QFileInfo(f).suffix().compare(QLatin1String("lrb"), Qt::CaseInsensitive) == 0; }
// Not the opposite of birlesik(): the picker also offers all files, so an entry can be neither.
// Button7Click opens such an entry like a single design, while ZtWinButton1Click leaves it alone.
bool tek(const QString& f) { return QFileInfo(f).suffix().compare(QLatin1String("lrd"), Qt::CaseInsensitive) == 0; }

// The lines of a merged file, as full paths in its folder.
QStringList parcalar(const QString& dosya) {
    QStringList l;
    const QString klasor = QFileInfo(dosya).absolutePath() + QLatin1Char('/');
    for (const QString& s : dizayn::BirlesikDosyaOku(dosya)) {
        const QString t = s.trimmed();
        // A blank line would otherwise resolve to the folder itself and be listed as a report.
        if (t.isEmpty()) continue;
        // With /r/toplu.lrb holding "a.lrd" and "/x/b.lrd", the result is /r/a.lrd and /x/b.lrd.
        l << (QFileInfo(t).isAbsolute() ? t : klasor + t);
    }
    return l;
}

QPushButton* dugme(QWidget* p, const char* ad, const char* metin) {
    auto* b = new QPushButton(T(metin), p);
    b->setObjectName(QLatin1String(ad));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then click
    // one of them.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TK_RaporSecF::TK_RaporSecF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_RaporSecF"));
    auto* main = new QVBoxLayout(this);
    ZTFormHeader1 = new TZTFormHeader(this);
    ZTFormHeader1->setObjectName(QStringLiteral("ZTFormHeader1"));
    ZTFormHeader1->SetTitle(T("Rapor Ayarları"));
    main->addWidget(ZTFormHeader1);
    Label1 = new QLabel(T("Bu filtreleme formu için kullanılacak Rapor şablonları"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    main->addWidget(Label1);
    auto* orta = new QGridLayout;
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // The span of seven rows matches the seven buttons the loop below stacks in column 1; an added
    // button needs a larger span.
    orta->addWidget(ListBox1, 0, 0, 7, 1);
    BitBtn1 = dugme(this, "BitBtn1", "Ekle");
    BitBtn2 = dugme(this, "BitBtn2", "Sil");
    BitBtn3 = dugme(this, "BitBtn3", "Düzenle");
    BitBtn4 = dugme(this, "BitBtn4", "Yeni Rapor");
    ZtWinButton1 = dugme(this, "ZtWinButton1", "Kopyala");
    BitBtn5 = dugme(this, "BitBtn5", "Yazdır");
    BitBtn6 = dugme(this, "BitBtn6", "E-Mail");
    int r = 0;
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, ZtWinButton1, BitBtn5, BitBtn6}) orta->addWidget(b, r++, 1);
    main->addLayout(orta);
    Button6 = dugme(this, "Button6", "V    Varsayılan Yap    V");
    main->addWidget(Button6);
    Label2 = new QLabel(T("Varsayılan rapor şablonu"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    main->addWidget(Label2);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    main->addWidget(Edit1);
    Label3 = new QLabel(T("Not : Birden fazla raporunuz varsa ve varsayılan raporu boş bırakırsanız, rapor seçme "
                          "penceresi çıkacaktır."),
                        this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    main->addWidget(Label3);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    BitBtn7 = dugme(this, "BitBtn7", "Tamam");
    BitBtn8 = dugme(this, "BitBtn8", "Vazgeç");
    alt->addWidget(BitBtn7);
    alt->addWidget(BitBtn8);
    main->addLayout(alt);
    // clicked carries a bool; the lambda drops it, so the handlers can stay parameterless and be
    // called directly, as keyPressEvent does with Button4Click.
    auto bagla = [this](QPushButton* b, void (TK_RaporSecF::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] { (this->*f)(); });
    };
    // Button and handler numbers often differ: BitBtn3 runs Button7Click and BitBtn7 runs
    // Button3Click. Follow this table, not the names.
    bagla(BitBtn5, &TK_RaporSecF::Button5Click);
    bagla(BitBtn6, &TK_RaporSecF::Button9Click);
    bagla(BitBtn1, &TK_RaporSecF::Button1Click);
    bagla(BitBtn2, &TK_RaporSecF::Button2Click);
    bagla(BitBtn3, &TK_RaporSecF::Button7Click);
    bagla(BitBtn4, &TK_RaporSecF::Button8Click);
    bagla(Button6, &TK_RaporSecF::Button6Click);
    bagla(ZtWinButton1, &TK_RaporSecF::ZtWinButton1Click);
    bagla(BitBtn7, &TK_RaporSecF::Button3Click);
    bagla(BitBtn8, &TK_RaporSecF::Button4Click);
}

// Replaces the form's whole state. The default is shown even when the list lacks it; a row is
// selected only on an exact match.
void TK_RaporSecF::ListeYukle(const QStringList& Liste, const QString& Varsayilan) {
    ListBox1->clear();
    ListBox1->addItems(Liste);
    Edit1->setText(Varsayilan);
    const QList<QListWidgetItem*> v = ListBox1->findItems(Varsayilan, Qt::MatchExactly);
    if (!Varsayilan.isEmpty() && !v.isEmpty()) ListBox1->setCurrentItem(v.first());
}

QStringList TK_RaporSecF::Liste() const {
    QStringList l;
    for (int i = 0; i < ListBox1->count(); ++i) l << ListBox1->item(i)->text();
    return l;
}

QString TK_RaporSecF::Varsayilan() const { return Edit1->text(); }

// The current item can exist without being selected, so both are tested. An empty result means no
// choice, and the handlers rely on that.
QString TK_RaporSecF::secili() const {
    QListWidgetItem* i = ListBox1->currentItem();
    return i && i->isSelected() ? i->text() : QString();
}

bool TK_RaporSecF::EtiketBaglami() {
    for (const char* f : {"TF_CariKartlarF", "TF_StoklarF", "TF_RehberF"})
        if (hata::FormAcik(QLatin1String(f))) return true;
    return false;
}

// Picks the designer program by which forms are open. With only TF_StoklarF open and
// StokListeAnaPopup set, a new report gets LumoraEtiket7 but editing an existing one gets
// LumoraDesign7. TF_RehberF has no such flag and leads to LumoraEtiket7 in both cases.
QString TK_RaporSecF::Dizayner(bool YeniRapor) {
    bool etiket;
    if (YeniRapor) {
        etiket = EtiketBaglami();  // the custom-report flags are not consulted
    } else {
        etiket = (hata::FormAcik(QStringLiteral("TF_CariKartlarF")) && !ozelrapor::CariListeAnaPopup) ||
                 (hata::FormAcik(QStringLiteral("TF_StoklarF")) && !ozelrapor::StokListeAnaPopup) ||
                 hata::FormAcik(QStringLiteral("TF_RehberF"));
    }
    return etiket ? QStringLiteral("LumoraEtiket7") : QStringLiteral("LumoraDesign7");
}

// The title and the BitBtn4 caption depend on what is open at the moment, so they are set at each
// show and not in the constructor. Without a main window the title stays as it was.
void TK_RaporSecF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w)) {
            setWindowTitle(m->windowTitle());
            break;
        }
    BitBtn4->setText(EtiketBaglami() ? T("Yeni Dizayn") : T("Yeni Rapor"));
}

void TK_RaporSecF::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Goes through the cancel handler so that SeciliRapor is set; a bare reject() would leave
        // its earlier value standing.
        Button4Click();
        return;
    }
    TZtFormBaseF::keyPressEvent(e);
}

void TK_RaporSecF::Button5Click() {
    const QString s = secili();
    if (s.isEmpty()) return;
    ozelrapor::SeciliRapor = s;
    accept();
}

void TK_RaporSecF::Button9Click() {
    const QString s = secili();
    if (s.isEmpty()) return;
    // The five-character prefix is all that separates a mail request from a print request:
    // /r/a.lrd goes out as #####/r/a.lrd.
    ozelrapor::SeciliRapor = QStringLiteral("#####") + s;
    accept();
}

void TK_RaporSecF::Button1Click() {
    const QString klasor = TOzelRaporF::DosyaCoz(TZtGenelCmp::ProgramDizini() + QStringLiteral("Raporlar"));
    // DosyaSec, when set, stands in for the file dialog and gets the same parent and start folder.
    const QStringList secilen =
        DosyaSec ? DosyaSec(this, klasor)
                 : QFileDialog::getOpenFileNames(this, QString(), klasor, T("Rapor dosyaları (*.lrd *.lrb);;Tümü (*)"));
    // Returns false for an entry already listed, which keeps the list free of duplicates.
    auto ekle = [this](const QString& f) {
        if (!ListBox1->findItems(f, Qt::MatchExactly).isEmpty()) return false;
        if (ListBox1->count() > 0) ListBox1->setCurrentRow(0);
        ListBox1->addItem(f);
        return true;
    };
    for (const QString& f : secilen) {
        if (!QFileInfo::exists(f)) continue;  // missing files and files already listed are left out
        // Skipping a listed merged file skips its parts too, so picking it again does not bring
        // back parts removed earlier.
        if (!ekle(f)) continue;
        if (birlesik(f)) {
            bilgi(T("Bu rapor birkaç ayrı raporun birleşiminden oluşmuştur. Bu nedenle seçtiğiniz raporu oluşturan "
                    "diğer raporlar da listeye eklenecektir"));
            // Parts are added without an existence check, and only one level deep: a merged file
            // among them is listed but not expanded.
            for (const QString& p : parcalar(f)) ekle(p);
        }
    }
}

void TK_RaporSecF::Button2Click() {
    // takeItem hands ownership to the caller, so the item must be deleted here.
    if (QListWidgetItem* i = ListBox1->currentItem(); i && i->isSelected()) delete ListBox1->takeItem(ListBox1->row(i));
}

void TK_RaporSecF::Button7Click() {
    const QString s = secili();
    if (s.isEmpty()) return;
    if (birlesik(s)) {
        QString m = T("Bu rapor dosyası diğer rapor dosyalarının birleşmesinden oluşmuştur.") + QStringLiteral("\r\n") +
                    T("Bu raporu düzenlemek için aşağıdaki rapor dosyalarını seçip düzenlemeniz gerekmektedir.") +
                    QStringLiteral("\r\n\r\n");
        // Shows the lines as stored in the file, not the full paths parcalar() would build.
        if (QFileInfo::exists(s)) m += dizayn::BirlesikDosyaOku(s).join(QStringLiteral("\r\n"));
        bilgi(m);
        return;
    }
    baslat(Dizayner(false), s);
}

// The empty string makes baslat pass no argument, so the designer starts without a file.
void TK_RaporSecF::Button8Click() { baslat(Dizayner(true), QString()); }

void TK_RaporSecF::baslat(const QString& program, const QString& arguman) {
    const QString yol = TZtGenelCmp::ProgramDizini() + program;
    // Also false for a missing file, so one message covers both cases.
    if (!QFileInfo(yol).isExecutable()) {
        bilgi(yol + QLatin1Char(' ') + T("bulunamadı"));
        return;
    }
    // the entry as the only argument, no shell; the chooser does not wait
    QProcess::startDetached(yol, arguman.isEmpty() ? QStringList() : QStringList{arguman});
}

void TK_RaporSecF::Button6Click() {
    const QString s = secili();
    if (!s.isEmpty()) Edit1->setText(s);
}

// Overwrites the user's file with the shipped original of the same file name: for /u/a.lrd the
// source is a.lrd in the DefDizayn folder. For a merged report the parts are replaced, not the
// merged file itself.
void TK_RaporSecF::ZtWinButton1Click() {
    const QString s = secili();
    if (s.isEmpty()) {
        bilgi(T("Kopyalamak için rapor seçiniz..."));
        return;
    }
    const QString kaynakKlasor = TOzelRaporF::DosyaCoz(TZtGenelCmp::ProgramDizini() + QStringLiteral("DefDizayn")) +
                                 QLatin1Char('/');
    // a part without a shipped original keeps the user's file
    auto kopyala = [](const QString& kaynak, const QString& hedef) {
        return QFileInfo::exists(kaynak) && DosyaYerineKopyala(kaynak, hedef);
    };
    if (tek(s)) {
        const QString kaynak = kaynakKlasor + QFileInfo(s).fileName();
        // Checked ahead of the question so the user is not asked to confirm a copy that has no
        // source.
        if (!QFileInfo::exists(kaynak)) {
            bilgi(kaynak + T(" dosyası bulunamadı..."));
            return;
        }
        if (!ZtGenel1 || ZtGenel1->MesajYESNO(kaynak + T(" bu dosyayı kopyalamak istediğinizden emin misiniz?")) != 6)
            return;
        if (kopyala(kaynak, s)) bilgi(T("Kopyalama işlemi tamamlandı.."));
        else bilgi(s + T(" dosyası kopyalanamadı."));
        return;
    }
    if (!birlesik(s)) return;
    if (ZtGenel1 && ZtGenel1->MesajYESNO(T("Birleşik Raporun içindeki dosyaları kopyalamak istediğinizden emin misiniz?")) == 7)
        return;
    // A part that fails does not stop the others. With three parts and one lacking an original,
    // two are replaced and the third is named in the closing message.
    QStringList kalan;
    for (const QString& hedef : parcalar(s))
        if (!kopyala(kaynakKlasor + QFileInfo(hedef).fileName(), hedef)) kalan << hedef;
    if (kalan.isEmpty()) bilgi(T("Kopyalama işlemi tamamlandı.."));
    else bilgi(T("Kopyalanamayan dosyalar:") + QStringLiteral("\r\n") + kalan.join(QStringLiteral("\r\n")));
}

void TK_RaporSecF::Button3Click() {
    ozelrapor::SeciliRapor = QStringLiteral("Tamam");
    accept();
}

void TK_RaporSecF::Button4Click() {
    ozelrapor::SeciliRapor = QStringLiteral("BOŞ");
    reject();
}

// Has to run before anything calls Sec. The form lives on the callback's stack, so its list and
// default are read out after exec() returns and before it is destroyed.
void RaporSecKaydet() {
    ozelrapor::Kayit().Sec = [](QStringList& Liste, QString& Varsayilan) {
        TK_RaporSecF f;
        f.ListeYukle(Liste, Varsayilan);
        f.exec();
        Liste = f.Liste();
        Varsayilan = f.Varsayilan();
    };
}
