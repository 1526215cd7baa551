/*
 * Runs the login dialog in three layouts and carries a user from typed name to an open company.
 * kur builds the controls, the first showEvent fills them from saved settings or program
 * arguments, and PLogin then walks through control panel, version check, database, one-time code,
 * company list, secimYap and tamamla. A failed step returns and leaves the dialog open for another
 * attempt. Results are written into the shared TTessaroSirketGenel. UserPwd holds the password
 * while EditPass may hold just its digest, and PasswordChanged tells which one counts. PasKapat
 * blocks closing until tamamla or PClose sets it.
 */
#include "company/K_TSGPasswordU.h"

#include "company/D_TSGSirket.h"
#include "company/K_TSGSirketSecU.h"
#include "company/TessaroSirketGenel.h"
#include "core/general/FileSearch.h"
#include "core/general/ZtGenel.h"
#include "core/util/TUtils.h"
#include "core/util/ZtAdminUser.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "ui/filter/ZtFiltre.h"
#include "platform/db/Field.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

// A label that answers a click, for the layouts of versions 8 and 9.
class TiklananEtiket : public QLabel {
public:
    // The callback stands in for a clicked signal, which QLabel lacks. kur can so hand the same
    // function to a push button or to this label.
    TiklananEtiket(const QString& Text, QWidget* parent, std::function<void()> OnClick)
        : QLabel(Text, parent), onClick_(std::move(OnClick)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        QLabel::mouseReleaseEvent(e);
        if (onClick_) onClick_();
    }

private:
    std::function<void()> onClick_;
};

// ad is the name shown in the list. dosya is the base name of the .lng file and also the item's
// data, which is compared with the saved LANGUAGE setting.
struct Dil {
    const char *ad, *dosya;
};
// Turkish has to stay first: dilleriHazirla stops after the first entry when there is no
// translator, and falls back to index 0 when the saved language is not in the list.
const Dil kDiller[] = {{"Türkçe", "Turkce"},   {"English", "English"},   {"Azəri", "Azeri"},   {"Pусский", "Russian"},
                       {"Français", "French"}, {"Nederlands", "Dutch"},  {"Shqip", "Albanian"}, {"العربية", "arabic"},
                       {"Norsk", "Norwegian"}, {"Deutsch", "German"}};

// Return is the main key and Enter the one on the number pad; Qt reports them separately. The type
// is tested before the cast, which is valid for key events alone.
bool enterTusu(QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

} // namespace

TK_TSGPasswordBaseF::TK_TSGPasswordBaseF(TTessaroSirketGenel& ATSG, Yerlesim AYerlesim, QWidget* parent)
    : QDialog(parent), ZtTSG(&ATSG), FYerlesim(AYerlesim) {
    kur();
}

// The pointer is cleared only if it still names this dialog, so one that registered itself later
// keeps its place.
TK_TSGPasswordBaseF::~TK_TSGPasswordBaseF() {
    if (ZtTSG->K_PasswordF == this) ZtTSG->K_PasswordF = nullptr;
}

void TK_TSGPasswordBaseF::kur() {
    // Indexed by the layout value, so the order must follow the Yerlesim enumeration. The chosen
    // name is also used further down for the name of the .ztf settings file.
    static const char* const adlar[] = {"K_TSGPasswordF", "K_TSGPassWord8F", "K_TSGPassWord9F"};
    setObjectName(QLatin1String(adlar[FYerlesim]));
    setWindowTitle(U("Kullanıcı Girişi"));
    auto* ana = new QVBoxLayout(this);
    LabelCaption = new QLabel(this);
    LabelCaption->setObjectName(QStringLiteral("LabelCaption"));
    LabelCaption->setAlignment(Qt::AlignCenter);
    ana->addWidget(LabelCaption);

    PanelLogin = new QWidget(this);
    PanelLogin->setObjectName(QStringLiteral("PanelLogin"));
    auto* g = new QGridLayout(PanelLogin);
    ComboLANG = new QComboBox(PanelLogin);
    ComboLANG->setObjectName(QStringLiteral("ComboLANG"));
    EditUser = new QComboBox(PanelLogin);
    EditUser->setObjectName(QStringLiteral("EditUser"));
    EditUser->setEditable(true);
    // A typed name is not added to the list when Enter is pressed; the entries come from the USERS
    // setting in layout 9.
    EditUser->setInsertPolicy(QComboBox::NoInsert);
    EditPass = new QLineEdit(PanelLogin);
    EditPass->setObjectName(QStringLiteral("EditPass"));
    EditPass->setEchoMode(QLineEdit::Password);
    CheckReMember = new QCheckBox(U("Şifremi Hatırla"), PanelLogin);
    CheckReMember->setObjectName(QStringLiteral("CheckReMember"));
    int r = 0;
    g->addWidget(new QLabel(U("Dil"), PanelLogin), r, 0);
    g->addWidget(ComboLANG, r++, 1);
    g->addWidget(new QLabel(U("Kullanıcı Adı"), PanelLogin), r, 0);
    g->addWidget(EditUser, r++, 1);
    g->addWidget(new QLabel(U("Şifre"), PanelLogin), r, 0);
    g->addWidget(EditPass, r++, 1);
    g->addWidget(CheckReMember, r++, 1);
    if (FYerlesim == Surum7) {
        auto* a = new QLabel(U("Varsayılan kullanıcı: SYSDBA   Varsayılan şifre: masterkey"), PanelLogin);
        a->setObjectName(QStringLiteral("LabelVarsayilan"));
        g->addWidget(a, r++, 0, 1, 2);
    }
    // versions 8 and 9 cover the main window and keep their panels in the middle
    const Qt::Alignment orta = FYerlesim == Surum7 ? Qt::Alignment() : Qt::AlignHCenter;
    if (FYerlesim != Surum7) ana->addStretch();
    ana->addWidget(PanelLogin, 0, orta);

    PanelServer = new QWidget(this);
    PanelServer->setObjectName(QStringLiteral("PanelServer"));
    auto* gs = new QGridLayout(PanelServer);
    if (FYerlesim == Surum7) gs->addWidget(new QLabel(U("Kontrol Panel Bağlantı Ayarları"), PanelServer), 0, 0, 1, 2);
    EditHost = new QComboBox(PanelServer);
    EditHost->setObjectName(QStringLiteral("EditHost"));
    EditHost->setEditable(true);
    EditHost->setInsertPolicy(QComboBox::NoInsert);
    EditPort = new QLineEdit(PanelServer);
    EditPort->setObjectName(QStringLiteral("EditPort"));
    gs->addWidget(new QLabel(U("Ana Bilgisayar IP"), PanelServer), 1, 0);
    gs->addWidget(EditHost, 1, 1);
    gs->addWidget(new QLabel(U("Ana Bilgisayar Bağlantı Portu"), PanelServer), 2, 0);
    gs->addWidget(EditPort, 2, 1);
    gs->addWidget(new QLabel(U("Başka bir bilgisayara bağlanmayacaksanız boş bırakınız"), PanelServer), 3, 0, 1, 2);
    PanelServer->hide();
    ana->addWidget(PanelServer, 0, orta);

    auto* dugmeler = new QHBoxLayout;
    // Makes one entry of the button row: a push button in layout 7, a clickable label otherwise.
    // Callers get a plain QWidget, so the rest of the class can show and hide it without knowing
    // which it is.
    auto yap = [&](const char* ad, const char* metin, std::function<void()> is) -> QWidget* {
        QWidget* w;
        if (FYerlesim == Surum7) {
            auto* b = new QPushButton(U(metin), this);
            // A QDialog presses its auto-default button on Enter. Enter is handled in eventFilter
            // here, where its effect depends on the field.
            b->setAutoDefault(false);
            connect(b, &QPushButton::clicked, this, std::move(is));
            w = b;
        } else {
            w = new TiklananEtiket(U(metin), this, std::move(is));
        }
        w->setObjectName(QLatin1String(ad));
        dugmeler->addWidget(w);
        return w;
    };
    // Layout 7 checks versions at each login; the other two ask SurumKontrol(). The Enter key in
    // eventFilter uses the same rule, so both places must change together.
    BtnGiris = yap("BtnGiris", FYerlesim == Surum7 ? "Tamam" : "Giriş",
                   [this] { PLogin(FYerlesim == Surum7 || SurumKontrol()); });
    if (FYerlesim == Surum7) {
        BtnVazgec = yap("BtnVazgec", "Vazgeç", [this] { PClose(); });
    } else {
        yap("LabelHatirla", "Şifremi Hatırla", [this] { CheckReMember->setChecked(!CheckReMember->isChecked()); });
        BtnVazgec = yap("ImageClose", "X", [this] { PClose(); });
    }
    BtnSunucu = yap("BtnSunucu", "Sunucu Ayarları", [this] { sunucuGoster(true); });
    BtnGeri = yap("BtnGeri", "Geri", [this] { sunucuGoster(false); });
    BtnGeri->hide();
    BtnVarsTemizle = yap("BtnVarsTemizle", "Varsayılan Şirketi Temizle", [this] { PClearDefaultCompany(); });
    if (FYerlesim == Surum7) {
        BtnYardim = new QPushButton(QStringLiteral("?"), this);
        BtnYardim->setObjectName(QStringLiteral("BtnYardim"));
        BtnYardim->setAutoDefault(false);
        dugmeler->addWidget(BtnYardim);
        // cleanPath folds the "..", which gives Kurulum.Txt in the folder above the program's.
        // Whether the button shows is settled once, here, by the file's existence.
        const QString yardim = QDir::cleanPath(TUtils::FolderApp() + QStringLiteral("../Kurulum.Txt"));
        BtnYardim->setVisible(QFile::exists(yardim));
        connect(BtnYardim, &QPushButton::clicked, this, [yardim] { QProcess::startDetached(QStringLiteral("xdg-open"), {yardim}); });
    }
    ana->addLayout(dugmeler);
    if (FYerlesim != Surum7) {
        ana->setAlignment(dugmeler, Qt::AlignHCenter);
        ana->addStretch();
    }

    // the one-time code, shown in place of the login panel
    PanelSMS = new QWidget(this);
    PanelSMS->setObjectName(QStringLiteral("PanelSMS"));
    auto* ps = new QVBoxLayout(PanelSMS);
    ps->addWidget(new QLabel(U("Tek Kullanımlık Doğrulama Kodunu Giriniz..."), PanelSMS));
    EditSMSPWD = new QLineEdit(PanelSMS);
    EditSMSPWD->setObjectName(QStringLiteral("EditSMSPWD"));
    ps->addWidget(EditSMSPWD);
    LabelSMSSure = new QLabel(PanelSMS);
    LabelSMSSure->setObjectName(QStringLiteral("LabelSMSSure"));
    ps->addWidget(LabelSMSSure);
    auto* sd = new QHBoxLayout;
    BtnSMSDevam = new QPushButton(U("Devam"), PanelSMS);
    BtnSMSDevam->setObjectName(QStringLiteral("BtnSMSDevam"));
    BtnSMSIptal = new QPushButton(U("İptal"), PanelSMS);
    BtnSMSIptal->setObjectName(QStringLiteral("BtnSMSIptal"));
    for (QPushButton* b : {BtnSMSDevam, BtnSMSIptal}) b->setAutoDefault(false), sd->addWidget(b);
    ps->addLayout(sd);
    // The panel is not placed in this dialog's layout. It waits hidden until smsAdimi moves it
    // into a dialog of its own.
    PanelSMS->hide();

    Timer1 = new QTimer(this);
    Timer1->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, [this] {
        // The stop must come first, since PLogin returns at once while Timer1 is active. It also
        // makes the timer fire a single time.
        Timer1->stop();
        PLogin(true);
    });
    TimerSMS = new QTimer(this);
    // One tick a second, because smsAdimi counts FSMSTime down in seconds.
    TimerSMS->setInterval(1000);
    if (FYerlesim != Surum7) {
        ZtAdminUser = new TZtAdminUser(this);
        // The file name is built from objectName(), so the name must be set before this point.
        if (ZtTSG->ZtGenel) ZtAdminUser->SetFileName(ZtTSG->ZtGenel->IniDizini() + objectName() + QStringLiteral(".ztf"));
        ZtAdminUser->Add(QStringLiteral("SURUMKONTROL"), U("Sürüm kontrolleri"), &FSurumKontrol, auVtBoolean);
    }

    // The element type is written out because the pointers are of different classes and no common
    // type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{EditPass, EditHost, EditPort, CheckReMember, EditUser, ComboLANG})
        w->installEventFilter(this);
    // textEdited reports typing and not setText, so a digest put into the box by code does not
    // count as a new password.
    connect(EditPass, &QLineEdit::textEdited, this, [this] { PasswordChanged = true; });
    // activated reports a choice by the user. Setting the index in dilleriHazirla does not trigger
    // it, which is why showEvent calls dilUygula itself.
    connect(ComboLANG, qOverload<int>(&QComboBox::activated), this, [this] { dilUygula(); });
    // currentTextChanged also fires when code changes the text, so girisGoster blocks the signals
    // of EditUser while it fills the box.
    if (FYerlesim == Surum9)
        connect(EditUser, &QComboBox::currentTextChanged, this, [this] { kullaniciDegisti(); });
}


// One of the two panels is visible at a time, with the button that leads to the other. The focus
// is moved because the control that had it may have just been hidden.
void TK_TSGPasswordBaseF::sunucuGoster(bool Goster) {
    PanelServer->setVisible(Goster);
    PanelLogin->setVisible(!Goster);
    BtnGeri->setVisible(Goster);
    BtnSunucu->setVisible(!Goster);
    if (Goster) EditHost->setFocus();
    else EditPass->setFocus();
}

// Offers the languages that can be used. Without a translator this is Turkish alone. With one, a
// language whose .lng file is missing is left out, but if the whole Language folder is missing the
// list is kept complete. French appears in layouts 8 and 9.
void TK_TSGPasswordBaseF::dilleriHazirla() {
    ComboLANG->clear();
    const QString klasor = TUtils::FolderApp() + QStringLiteral("Language/");
    const bool cevirmen = ZtTSG->FileSearch != nullptr;
    for (const Dil& d : kDiller) {
        if (FYerlesim != Surum8 && FYerlesim != Surum9 && QLatin1String(d.dosya) == QLatin1String("French")) continue;
        QString ad = U(d.ad);
        if (FYerlesim == Surum9 && QLatin1String(d.dosya) == QLatin1String("Azeri")) ad = U("Azərbaycan Dili");
        if (cevirmen && QDir(klasor).exists() && !QFile::exists(klasor + QLatin1String(d.dosya) + QStringLiteral(".lng")))
            continue;
        ComboLANG->addItem(ad, QLatin1String(d.dosya));
        if (!cevirmen) break;
    }
    // findData gives -1 for a language that is unknown or was left out above; the first entry is
    // chosen then.
    const int i = ComboLANG->findData(ZtTSG->IniRead(QStringLiteral("LANGUAGE")));
    ComboLANG->setCurrentIndex(i >= 0 ? i : 0);
}

// The file is set only when it differs from the current one, but the texts are applied to the
// dialog each time. The heading of layout 7 joins the program name and a title, so it is put
// together again from the translated title.
void TK_TSGPasswordBaseF::dilUygula() {
    TFileSearch* fs = ZtTSG->FileSearch;
    if (!fs || ComboLANG->currentIndex() < 0) return;
    const QString dosya = TUtils::FolderApp() + QStringLiteral("Language/") + ComboLANG->currentData().toString() +
                          QStringLiteral(".lng");
    if (fs->Filename() != dosya) fs->SetFilename(dosya);
    fs->DilDosyasiYukle(this);
    if (FYerlesim == Surum7) {
        const QString baslik = ZtTSG->ZtGenel->_(U("Kullanıcı Girişi"));
        LabelCaption->setText((ZtTSG->ProgramAdi ? *ZtTSG->ProgramAdi : QString()) + QLatin1Char('\n') + baslik);
        setWindowTitle(baslik);
    }
}

void TK_TSGPasswordBaseF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A dialog can receive several show events, and running the rest again would wipe what the
    // user has typed and drop the connection.
    if (showed_) return;
    showed_ = true;
    ZtTSG->K_PasswordF = this;
    if (FYerlesim != Surum7 && ZtTSG->AnaForm) setGeometry(ZtTSG->AnaForm->geometry());
    if (FYerlesim == Surum7)
        LabelCaption->setText((ZtTSG->ProgramAdi ? *ZtTSG->ProgramAdi : QString()) + QLatin1Char('\n') +
                              U("Kullanıcı Girişi"));
    // Noted before dilUygula may switch the file; tamamla compares with it to set ChangedLangFile.
    // Taken later, the two names would match even after a switch.
    OldLngFileName = ZtTSG->FileSearch ? ZtTSG->FileSearch->Filename() : QString();
    dilleriHazirla();
    dilUygula();
    girisGoster();
}

// Returns the session to a logged-out state and fills the fields. On a first start with more than
// three arguments, the user comes from Args[3] and the password from Args[4], which may be absent
// and is then empty. Otherwise the saved user is shown, and the saved password if remembering is
// on.
void TK_TSGPasswordBaseF::girisGoster() {
    TTessaroSirketGenel& t = *ZtTSG;
    EditHost->clear();
    EditHost->addItems(t.IniList(QStringLiteral("HOSTS")));
    if (FYerlesim == Surum9) {
        // In layout 9, clearing and refilling the list would otherwise run kullaniciDegisti for
        // texts nobody typed.
        const QSignalBlocker b(EditUser);
        EditUser->clear();
        EditUser->addItems(t.IniList(QStringLiteral("USERS")));
    }
    t.D_Sirket->Sirket_DB.SetConnected(false);
    t.ConnectionTimer->stop();
    t.ClientSocket->abort();
    t.ZtGenel->ProgramiKapat = false;
    EditPass->clear();
    {
        const QSignalBlocker b(EditUser);
        if (ProgramIlk && Args.size() > 3) {
            EditUser->setEditText(Args[3]);
            UserPwd = Args.value(4);
            // The box shows a digest while UserPwd keeps the password itself. PasswordChanged is
            // reset below, once the boxes are filled, so PLogin does not take the digest for a
            // typed password.
            EditPass->setText(TUtils::MD5(UserPwd));
        } else {
            EditUser->setEditText(t.IniRead(QStringLiteral("USERNAME")));
            CheckReMember->setChecked(t.IniRead(QStringLiteral("PWDHAT")) == QLatin1String("1"));
            if (CheckReMember->isChecked()) {
                UserPwd = t.KayitliSifre();
                EditPass->setText(TUtils::MD5(UserPwd));
            }
        }
    }
    EditHost->setEditText(t.IniRead(QStringLiteral("SERVERNAME")));
    EditPort->setText(t.IniRead(QStringLiteral("PORT"), QStringLiteral("3055")));
    PasswordChanged = false;
    if (!EditUser->currentText().isEmpty()) EditPass->setFocus();
    else EditUser->setFocus();
    // From here on reject and done are ignored until a login succeeds or PClose runs.
    PasKapat = false;
    // message 5141: the automatic login of a first showing
    QTimer::singleShot(0, this, [this] {
        if (ProgramIlk && (CheckReMember->isChecked() || Args.size() > 3)) Timer1->start();
    });
}

// Used in layout 9. If ALI is the saved user and remembering is on, typing "AL" empties the
// password and completing it to "ALI" brings the saved one back. The comparison is exact,
// including case. The flag is reset because code, not the user, filled the box.
void TK_TSGPasswordBaseF::kullaniciDegisti() {
    TTessaroSirketGenel& t = *ZtTSG;
    if (EditUser->currentText() == t.IniRead(QStringLiteral("USERNAME")) && CheckReMember->isChecked()) {
        UserPwd = t.KayitliSifre();
        EditPass->setText(TUtils::MD5(UserPwd));
    } else {
        UserPwd.clear();
        EditPass->clear();
    }
    PasswordChanged = false;
}

// Drops the space bar in the password, host and port boxes and gives Enter a meaning for each
// field: log in, or move on to the next one. Returning true keeps the key from the control and
// from QDialog's own handling of Enter.
bool TK_TSGPasswordBaseF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((o == EditPass || o == EditHost || o == EditPort) && k->text() == QLatin1String(" ")) return true;
        if (enterTusu(e)) {
            if (o == EditPass || o == EditHost || o == EditPort || o == CheckReMember) {
                PLogin(FYerlesim == Surum7 || SurumKontrol());
                return true;
            }
            if (o == EditUser) {
                EditPass->setFocus();
                return true;
            }
            if (o == ComboLANG && FYerlesim == Surum7) {
                EditUser->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

// The administrator's name is accepted in any case, so "SysDba" becomes "SYSDBA". Other names are
// trimmed and otherwise stay as typed.
QString TK_TSGPasswordBaseF::GetUserName() const {
    const QString u = EditUser->currentText().trimmed();
    return u.compare(QLatin1String("sysdba"), Qt::CaseInsensitive) == 0 ? QStringLiteral("SYSDBA") : u;
}

// Built from UserPwd, which does not follow typing in EditPass; PLogin copies a newly typed
// password across first.
QString TK_TSGPasswordBaseF::GetPassword() const { return TUtils::MD5(UserPwd); }

// Starts the control panel on this computer and waits until it reports ready. A host name means
// that the panel runs elsewhere, so nothing is started. The method returns no result: if the start
// fails or takes too long, PLogin finds out when it connects.
void TK_TSGPasswordBaseF::PRunControlPanel() {
    if (!EditHost->currentText().trimmed().isEmpty()) return;
    static const char* const programlar[] = {"denetmasa7", "denetmasa8", "denetmasa9"};
    // Index into the names above: version 9 gives 2, version 8 gives 1, and other versions give 0,
    // which is denetmasa7.
    const int surum = ZtTSG->ZtGenel->TessaroVersion == TesVrs9 ? 2 : ZtTSG->ZtGenel->TessaroVersion == TesVrs8 ? 1 : 0;
    const QString klasor = QDir::cleanPath(TUtils::FolderAppParent() + QStringLiteral("denetmasa")) + QLatin1Char('/');
    const QString exe = klasor + QLatin1String(programlar[surum]);
    if (!QFile::exists(exe)) return;
    // Goes through /proc, where directories with a numeric name are processes and their exe link
    // leads to the running program. Comparing resolved paths finds the program even if it was
    // started through a link. A process whose link cannot be read yields an empty path and does
    // not match.
    auto calisiyor = [](const QString& yol) {
        const QString hedef = QFileInfo(yol).canonicalFilePath().toLower();
        for (const QFileInfo& p : QDir(QStringLiteral("/proc")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool sayi = false;
            p.fileName().toInt(&sayi);
            if (!sayi) continue;
            if (QFileInfo(p.filePath() + QStringLiteral("/exe")).canonicalFilePath().toLower() == hedef) return true;
        }
        return false;
    };
    // ProgramCalisiyor, if set, answers in place of the /proc search, and ProgramBaslat below
    // likewise replaces the start.
    if (ProgramCalisiyor ? ProgramCalisiyor(exe) : calisiyor(exe)) return;
    const QString isaret = klasor + QStringLiteral("startup.txt");
    // A marker left by an earlier run would end the wait below at once, before the new process is
    // ready.
    QFile::remove(isaret);
    const bool basladi = ZtTSG->ProgramBaslat ? ZtTSG->ProgramBaslat(exe, {}) : QProcess::startDetached(exe, {}, klasor);
    if (!basladi) return;
    // The wait ends when the marker appears or the time is up. Events are processed so that the
    // window keeps painting; PLogin has disabled the dialog by then, so a click cannot start a
    // second login from inside this loop.
    QDeadlineTimer son(BaslangicBeklemeMs);
    while (!QFile::exists(isaret) && !son.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    QFile::remove(isaret);
}

void TK_TSGPasswordBaseF::stopMesaj(const QString& Mesaj) { ZtTSG->ZtGenel->MesajBilgi(Mesaj); }

// Makes one complete login attempt. The order matters, as each step uses what the one before it
// set up: the version checks need the server's answer, the code step and the company list need the
// open database, and tamamla needs the company chosen by secimYap.
void TK_TSGPasswordBaseF::PLogin(bool ASurumKontrol) {
    // The automatic login is still due; starting one now as well would run two in a row.
    if (Timer1->isActive()) return;
    TTessaroSirketGenel& t = *ZtTSG;
    TZtTessaroGenelCmp& g = *t.ZtGenel;
    auto _ = [&g](const char* s) { return g._(U(s)); };
    // If nothing was typed, EditPass may hold a digest, and the password already in UserPwd is
    // kept.
    if (PasswordChanged) UserPwd = EditPass->text();

    // Everything an earlier attempt left behind is cleared, so old user lists or an old
    // Server_Error cannot be taken for this attempt's answer. ConnectionError starts as true, so a
    // server that does not answer counts as a failure.
    t.D_Sirket->Sirket_DB.SetConnected(false);
    g.DatabaseType = dbtFirebird;
    g.DBUserName.clear();
    g.DBPassword.clear();
    g.DBCollate.clear();
    g.DBCharSet.clear();
    g.DBPath.clear();
    g.DBServer.clear();
    g.Server_UserList.clear();
    g.Server_ActiveUserList.clear();
    g.Server_TerminalList.clear();
    g.Server_Error.clear();
    t.TCPDataOk = false;
    t.ConnectionError = true;

    // Disabled because PRunControlPanel handles events while it waits. Both this and the wait
    // cursor are undone right after PConnect, before the first message can appear.
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PRunControlPanel();
    t.GirisAlanlari = {EditHost->currentText(), EditPort->text(), GetUserName(), UserPwd};
    t.K_PasswordF = this;
    t.PConnect(EditHost->currentText(), EditPort->text());
    QApplication::restoreOverrideCursor();
    setEnabled(true);

    if (t.ConnectionError) {
        stopMesaj(EditHost->currentText().trimmed().isEmpty()
                      ? _("Kullandığınız bilgisayarda Kontrol Paneli programı çalışmıyor veya gerekli ayarları yapılmamış")
                      : _("Server bilgisayarda Kontrol Paneli programı çalışmıyor veya gerekli ayarları yapılmamış"));
        return;
    }
    if (!g.Server_Error.isEmpty()) {
        stopMesaj(g.Server_Error);
        return;
    }
    if (ASurumKontrol) {
        const QString surum = g.ProgramSurum ? *g.ProgramSurum : QString();
        // The versions are compared as text, character by character, so their parts must be of
        // equal length: "7.0.02" sorts before "7.0.10" as intended. ProgramSurum already begins
        // with "s"; the server's version does not and gets it here.
        if ((QStringLiteral("s") + g.Server_ExeSurum) > surum && g.IsSetupFileExists) {
            if (g.MesajYESNO(_("Kullandığınız programın, server bilgisayarda ^Mdaha yeni bir sürümü tespit edildi.^MŞimdi "
                               "güncelleme yapılsın mı?")
                                 ) == mrYes) {
                t.PDownloadSetup(EditHost->currentText());
                // After an accepted update the login ends. A refusal goes on to the next check,
                // which stops it if the program demands the same version as the server.
                return;
            }
        }
        if (t.RequiredVersionCont && (QStringLiteral("s") + g.Server_ExeSurum) != surum) {
            stopMesaj(QString(_("Problem : ^MServer-Client sürüm uyuşmazlığı;^MServer Bilgisayarda kullanılan sürüm : "
                         "%1^MClient Bilgisayarda kullanılan sürüm : %2")
                           .arg(g.Server_ExeSurum, surum) +
                       QStringLiteral("\r\n") + _("Çözüm : ^MBilgisayarınıza serverda kurulu olan program sürümünü yükleyiniz..."))
                          );
            return;
        }
        // Just the first seven characters of the control panel version are compared, again as
        // text, so whatever follows them has no influence.
        if (t.Sunucu.KPVersion.left(7) < t.RequiredKPVersion) {
            stopMesaj(QString(_("Problem : ^MKontrol paneli sürüm uyuşmazlığı;^MServer Bilgisayarda kullanılan sürüm : "
                         "%1^MGerekli olan sürüm : %2")
                           .arg(t.Sunucu.KPVersion, t.RequiredKPVersion) +
                       QStringLiteral("\r\n") +
                       _("Çözüm : ^MServer bilgisayara kontrol panelinin gerekli olan sürümünü yükleyiniz..."))
                          );
            return;
        }
    }
    if (!t.VeritabaniKontrol()) return;
    t.SirketBaglantisiKur(EditHost->currentText(), EditPort->text(), GetUserName(), UserPwd);

    ztfiltre::LoadWildCardLists(g.IniDizini());
    try {
        t.D_Sirket->Connect();
    } catch (const db::Error& e) {
        g.ConnectionLost(&t.D_Sirket->Sirket_DB, e.message());
        return;
    }
    // This must follow Connect, as smsAdimi reads its settings from the company database. An
    // administrator is not asked for a code.
    if (!g.Yetkili && !FSMSLogon && !smsAdimi()) return;
    if (t.ProgramKodu == QLatin1String("AVA") && t.Sunucu.ServiceKP) {
        stopMesaj(_("Tessaro Akaryakıt Veri Aktarımı programı, kontrol paneli servisi ile çalışmaz."));
        return;
    }

    QString sql;
    QVariantList p;
    // An administrator gets the active companies with a positive key. Others get those for which
    // PERSONEL_YETKI grants them this program.
    if (g.Yetkili) {
        sql = QStringLiteral("SELECT * FROM SIRKET WHERE BLKODU>0 AND AKTIF=1");
    } else {
        sql = QStringLiteral("SELECT S.* FROM SIRKET S JOIN PERSONEL_YETKI P ON S.BLKODU=P.BLSIRKETKODU "
                             "WHERE S.AKTIF=1 AND P.BLPERSONELKODU=:P1 AND P.YETKILER LIKE :P2");
        // YETKILER holds one right a line, so the pattern ends with the line break. If the right
        // were called RAPOR, the line "RAPOR" would match and "RAPOR2" would not.
        p << g.PersonelBlKodu << QStringLiteral("%") + t.KPYetkiAdi + QStringLiteral("\r\n%");
    }
    // The prefix must agree with the query chosen above: the joined one names the company table S,
    // the plain one has no alias.
    sql += t.MuhTipiKosulu(g.Yetkili ? QString() : QStringLiteral("S."));
    sql += g.Yetkili ? QStringLiteral(" ORDER BY SIRKETKODU") : QStringLiteral(" ORDER BY S.SIRKETKODU");
    t.D_Sirket->OpenSirket(sql, p);
    if (t.D_Sirket->Sirket_Q.isEmpty()) {
        const QString s = QStringLiteral("\r\n");
        stopMesaj(_("Şirket kaydı bulunamadı.^MOlası Durumlar;") + s + _("Şirket kaydı yapılmamış.") + s +
                  _("Şirket kayıtları uygulamayı kullanmak için uygun değil.") + s +
                  _("Hiçbir şirketi kullanmak için yetkiniz yok."));
        return;
    }
    if (!secimYap()) return;
    tamamla();
}

// Asks for a one-time code and returns true if the login may go on. It does so without a question
// when AYAR does not switch codes on or the user has no mobile number. Otherwise a wrong code
// allows another try, while cancelling or running out of time returns false.
bool TK_TSGPasswordBaseF::smsAdimi() {
    TTessaroSirketGenel& t = *ZtTSG;
    TZtTessaroGenelCmp& g = *t.ZtGenel;
    TZtAdConnection& c = t.D_Sirket->Sirket_DB;
    if (c.scalar(QStringLiteral("SELECT SMSLI_LOGIN FROM AYAR")).toInt() != 1) return true;
    const QString cep = c.scalar(QStringLiteral("SELECT CEP_TEL FROM PERSONEL WHERE BLKODU=?"), {g.PersonelBlKodu}).toString();
    if (cep.trimmed().isEmpty()) return true;
    FSMSPwd = SMSKoduUret ? SMSKoduUret() : TTessaroSirketGenel::TekKullanimlikKod();
    c.execute(QStringLiteral("INSERT INTO MAILSMS_KUYRUK (BLKODU, MODUL, KAYDEDEN, GONDERIM_TIPI, ALICI_ADRES, SABLON, "
                             "KAYIT_TARIHI) VALUES (GEN_ID(MAILSMS_KUYRUK_GEN,1), 'LOGIN', ?, 2, ?, ?, CURRENT_TIMESTAMP)"),
              {g.LoginUserName, cep, g._(U("Tek kullanımlık SMS şifreniz : ")) + FSMSPwd});
    // The row must be committed before the message goes out, since another connection cannot see
    // an uncommitted one. Retaining keeps the transaction open for the queries that follow.
    c.Transaction().commitRetaining();
    t.SendMessage(QStringLiteral("SENDLOGINSMS"));

    QDialog d(this);
    d.setObjectName(QStringLiteral("SMSDogrulama"));
    d.setWindowTitle(g._(U("SMS Doğrulama")));
    auto* l = new QVBoxLayout(&d);
    // setParent hides a widget, hence the show() below.
    PanelSMS->setParent(&d);
    l->addWidget(PanelSMS);
    PanelSMS->show();
    EditSMSPWD->clear();
    FSMSTime = SMSSuresiSn;
    auto sureGoster = [this] {
        // Minutes and two-digit seconds: 125 is shown as "2:05".
        LabelSMSSure->setText(QStringLiteral("%1:%2").arg(FSMSTime / 60).arg(FSMSTime % 60, 2, 10, QLatin1Char('0')));
    };
    sureGoster();
    // Set to false before the dialog opens, so that each way out other than a correct code leaves
    // it false.
    FSMSLogon = false;
    auto devam = [&] {
        if (EditSMSPWD->text() != FSMSPwd) {
            g.MesajBilgi(g._(U("Geçersiz Doğrulama Kodu!")));
            return;
        }
        FSMSLogon = true;
        d.accept();
    };
    const auto c1 = connect(BtnSMSDevam, &QPushButton::clicked, &d, devam);
    const auto c2 = connect(EditSMSPWD, &QLineEdit::returnPressed, &d, devam);
    const auto c3 = connect(BtnSMSIptal, &QPushButton::clicked, &d, &QDialog::reject);
    const auto c4 = connect(TimerSMS, &QTimer::timeout, &d, [&] {
        // Reaching zero closes the dialog as a cancel would; the label is still updated to 0:00.
        if (--FSMSTime <= 0) {
            FSMSTime = 0;
            d.reject();
        }
        sureGoster();
    });
    TimerSMS->start();
    d.exec();
    TimerSMS->stop();
    // The buttons and the timer belong to the login dialog and live on, while these handlers refer
    // to local variables. They are cut off while those still exist.
    for (const auto& k : {c1, c2, c3, c4}) disconnect(k);
    PanelSMS->hide();
    // d would delete the panel as its child at the end of this method, so the panel goes back to
    // the login dialog first. A second attempt needs it again.
    PanelSMS->setParent(this);
    return FSMSLogon;
}

// Settles company, year and branch from the first source that applies: the arguments of a first
// start, the saved default, or the selection form. A source whose company is found but whose year
// is missing ends the attempt with a message and does not fall through to the next.
bool TK_TSGPasswordBaseF::secimYap() {
    TTessaroSirketGenel& t = *ZtTSG;
    TZtTessaroGenelCmp& g = *t.ZtGenel;
    TD_TSGSirket& d = *t.D_Sirket;
    auto _ = [&g](const char* s) { return g._(U(s)); };
    // Both callers first place Sirket_Q on the company. A closed Yil_Q counts as a missing year.
    auto yilVar = [&](const QString& yil) { return d.Yil_Q.active() && d.Yil_Q.locate(QStringLiteral("CALISMA_YILI"), yil); };
    // Args[1] is the company code and Args[2] the year, so "001" and "2024" would open that
    // company in that year. An unknown code goes on to the saved default.
    if (ProgramIlk && Args.size() > 1 && d.Sirket_Q.locate(QStringLiteral("SIRKETKODU"), Args[1])) {
        if (!yilVar(Args.value(2))) {
            stopMesaj(_("Varsayılan çalışma yılı bulunamadı."));
            return false;
        }
        t.AktifSirketBlKodu = d.Sirket_Q.fieldByName(QStringLiteral("BLKODU")).asLargeInt();
        t.AktifSirketKodu = Args[1];
        t.AktifCalismaYili = Args.value(2);
        t.AktifSubeKodu.clear();
        return true;
    }
    // A missing or unreadable setting converts to 0, meaning no default. A default company that is
    // not in this user's list leads to the selection form.
    const qint64 vars = t.IniRead(QStringLiteral("VARSAYILAN_SIRKET_BLKODU")).toLongLong();
    if (vars > 0 && d.Sirket_Q.locate(QStringLiteral("BLKODU"), vars)) {
        const QString yil = t.IniRead(QStringLiteral("VARSAYILAN_CALISMA_YILI"));
        const QString sube = t.SubeSecimiYap ? t.IniRead(QStringLiteral("VARSAYILAN_SUBE_KODU")) : QString();
        if (!yilVar(yil)) {
            stopMesaj(_("Varsayılan çalışma yılı bulunamadı."));
            return false;
        }
        // With branches in use, a saved branch must exist in Sube_Q. An empty one is accepted only
        // when SubeSayisi is not above zero.
        if (t.SubeSecimiYap) {
            if (!sube.isEmpty() && !(d.Sube_Q.active() && d.Sube_Q.locate(QStringLiteral("SUBE_KODU"), sube))) {
                stopMesaj(_("Varsayılan şube kaydı bulunamadı."));
                return false;
            }
            if (sube.isEmpty() && g.SubeSayisi > 0) {
                stopMesaj(_("Varsayılan şube belirtilmemiş."));
                return false;
            }
        }
        t.AktifSirketBlKodu = vars;
        t.AktifSirketKodu = d.Sirket_Q.fieldByName(QStringLiteral("SIRKETKODU")).asString();
        t.AktifCalismaYili = yil;
        t.AktifSubeKodu = sube;
        try {
            t.SonCalismaYiliKontrol();
        } catch (const db::SilentAbort&) {
            return false;
        }
        return true;
    }
    // The Aktif values are not assigned here, unlike in the two cases above. A cancelled form ends
    // the attempt and leaves the login open.
    if (!t.ExecuteSirketSecForm(false, {})) return false;
    update();
    if (t.AnaForm) t.AnaForm->update();
    return true;
}

// Completes the login: rights, date, saved settings, callback, and then the closing of the dialog.
// The branch checks stand first because they can still refuse, and until then nothing has been
// stored.
bool TK_TSGPasswordBaseF::tamamla() {
    TTessaroSirketGenel& t = *ZtTSG;
    TZtTessaroGenelCmp& g = *t.ZtGenel;
    TD_TSGSirket& d = *t.D_Sirket;
    auto _ = [&g](const char* s) { return g._(U(s)); };
    if (!t.SubeSecimiYap) {
        t.AktifSubeKodu.clear();
    } else if (g.TessaroVersion == TesVrs9 && g.OffLineMode && t.SubeList.isEmpty()) {
        stopMesaj(g.Yetkili ? _("Dikkat : Offline kullanıcı girişlerinde sistem yöneticisi ile giriş yapılamaz. ^MLütfen "
                                "kullanıcı tanımı yapınız.")
                                  
                            : _("Dikkat : Şube kaydı yapılmamış yada^Mkullanabileceğiniz şube kaydı yok.^MLütfen "
                                "yöneticinize başvurun.")
                                  );
        return false;
    } else if (t.SubeListAll.size() >= 2 && t.SubeList.isEmpty()) {
        stopMesaj(_("Dikkat : Şube kaydı yapılmamış yada^Mkullanabileceğiniz şube kaydı yok.^MLütfen yöneticinize başvurun.")
                      );
        return false;
    }
    if (g.Yetkili) {
        d.Personel2_Q.close();
    } else {
        // The query is closed before its parameter changes and opened again for this user. The
        // administrator's case just leaves it closed. PersonelYetkiYukle follows, so it finds the
        // query in its final state.
        d.Personel2_Q.close();
        d.Personel2_Q.params()[0].setValue(g.PersonelBlKodu);
        d.Personel2_Q.open();
    }
    t.PersonelYetkiYukle();

    g.Master_DB = &d.Sirket_DB;
    if (!EditHost->currentText().trimmed().isEmpty()) {
        g.ServerDate = g.GetServerDate(&d.Sirket_DB);
        // Only the calendar day is compared, so clocks a few minutes apart pass unnoticed unless
        // midnight lies between them. The message does not stop the login. Without a host name
        // this computer's own clock is used.
        if (g.ServerDate.isValid() && g.ServerDate.date() != platform::now().date())
            g.MesajBilgi(_("Dikkat : Server sistem tarihi ile bilgisayarınızdaki sistem^Mtarihi uyuşmuyor.Tüm tarih işlemleri "
                           "server tarihi üzerinden yapılacaktır.")
                             );
    } else {
        g.ServerDate = platform::now();
    }

    TTSGGirisAyari a;
    a.Language = ComboLANG->currentData().toString();
    a.Host = EditHost->currentText();
    a.Port = EditPort->text();
    a.User = EditUser->currentText();
    a.Password = UserPwd;
    a.Remember = CheckReMember->isChecked();
    // With AYAR closed or without a row, remembering counts as not allowed. The password is handed
    // over in either case, together with both flags, and GirisAyarlariniYaz receives them all.
    a.RememberAllowed = d.Ayar_Q.active() && !d.Ayar_Q.isEmpty() &&
                        d.Ayar_Q.fieldByName(QStringLiteral("PAROLA_HATIRLAMAYA_IZIN_VER")).asInteger() == 1;
    t.GirisAyarlariniYaz(a);

    g.Yetki_KaydDegs = g.YetkiKontrol(t.YetkiAdi_KaydDegs, true);
    g.Yetki_VT_Islem = g.YetkiKontrol(t.YetkiAdi_VT_Islem, true);
    t.ChangedLangFile = (t.FileSearch ? t.FileSearch->Filename() : QString()) != OldLngFileName;
    // Emptied first, so the date of an earlier login does not survive when version 7 is used or
    // the column is missing. findField tests for the column before it is read.
    t.CalismaYiliDevirTarihi = {};
    if (g.TessaroVersion != TesVrs7 && d.Yil_Q.active() && d.Yil_Q.findField(QStringLiteral("DEVIR_TARIHI")))
        t.CalismaYiliDevirTarihi = d.Yil_Q.fieldByName(QStringLiteral("DEVIR_TARIHI")).asDateTime();
    if (t.FLoginComplete) t.FLoginComplete(this);
    t.ServerInfoYaz();
    PasswordChanged = false;
    // This has to come before accept(), which calls done(), and done returns without closing while
    // the flag is false.
    PasKapat = true;
    accept();
    return true;
}

// Leaves without a login. ProgramiKapat makes done close the main window as well, so it is set
// before reject. Nothing happens while the automatic login is due.
void TK_TSGPasswordBaseF::PClose() {
    if (Timer1->isActive()) return;
    PasKapat = true;
    ZtTSG->ZtGenel->ProgramiKapat = true;
    reject();
}

void TK_TSGPasswordBaseF::PClearDefaultCompany() { ZtTSG->PClearDefaultCompany(); }

// Esc and the window's close button arrive here and are ignored until PasKapat is set, so the
// dialog is left through its own buttons or a finished login.
void TK_TSGPasswordBaseF::reject() {
    if (!PasKapat) return;
    QDialog::reject();
}

// accept and the base class's reject both end here, so the same test covers each way of closing.
void TK_TSGPasswordBaseF::done(int r) {
    if (!PasKapat) return;
    QDialog::done(r);
    // The main window is closed from the event loop, after this dialog has finished its own
    // closing. AnaForm is also the timer's context, so the call is dropped if the window is
    // destroyed before then.
    if (ZtTSG->ZtGenel->ProgramiKapat && ZtTSG->AnaForm) QTimer::singleShot(0, ZtTSG->AnaForm, [w = ZtTSG->AnaForm] {
        if (w) w->close();
    });
}
