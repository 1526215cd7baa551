/*
 * Runs the login: it takes the user and server settings, connects the company database, settles on
 * a company and year, connects that year's databases and prepares the session for the main
 * program. IQGrap1Click is the entry for the button, the Enter keys and the automatic login timer;
 * it calls onay, which does the work in numbered steps, shows its errors and cuts the connections
 * when it does not succeed. The steps pass their results on through globals such as
 * SirketVeriYolu, SeciliCalismaYili and AktifKullanici. The rest of the program is reached through
 * the pointers and hooks of GirisOrtami, which must be filled before the form is made. The dialog
 * refuses to close until GirisKapanabilir is set, by success or by the cancel button.
 */
#include "company/K_PasswordU.h"

#include "company/D_Sirket.h"
#include "company/K_SirketU.h"
#include "company/Oturum.h"
#include "company/PersonelYetki.h"
#include "company/SemaGuncelle.h"
#include "company/SirketForm.h"
#include "company/YardimU.h"
#include "company/YetkiliSifre.h"
#include "core/data/UThreadStringList.h"
#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "core/util/TrCase.h"
#include "core/util/ZtStorage.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

// The form's constructor already dereferences Ayar, and onay dereferences Genel, Lumora_DB and
// Resim_DB without a test, so these must be set first. The hooks are tested before they are called
// and may stay unset.
TGirisOrtami GirisOrtami;
TK_PasswordF* K_PasswordF = nullptr;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

const QString kSysdba = QStringLiteral("SYSDBA");

TZtStorage& ayar() { return *GirisOrtami.Ayar; }

// Only the word "True", in upper or lower case, counts as yes; other text, an empty one included,
// is no.
bool ayarEvet(const char* n) {
    return ayar().StoredValue1(QString::fromLatin1(n)).toString().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}
QString ayarMetin(const char* n) { return ayar().StoredValue1(QString::fromLatin1(n)).toString(); }
void ayarYaz(const char* n, const QVariant& v) { ayar().SetStoredValue(QString::fromLatin1(n), v); }
// Writes the words that ayarEvet reads back.
QString dogruYanlis(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

db::Field& F(db::DataSet& ds, const char* n) { return ds.fieldByName(QLatin1String(n)); }

// Accepts null. A BaglantiKes hook takes over the whole job when it is set, including the decision
// whether the connection is open; otherwise only an open connection is cut.
void baglantiKes(TZtAdConnection* c) {
    if (!c) return;
    if (GirisOrtami.BaglantiKes)
        GirisOrtami.BaglantiKes(*c);
    else if (c->Connected())
        c->disconnect();
}

// Calling an empty std::function throws, so an unset hook is skipped here.
void cagir(const std::function<void()>& f) {
    if (f) f();
}

// A member reads the views of its own rows, the administrator the tables.
QString tablo(TD_Sirket& ds, const char* ad) { return OkunacakTablo(ds.Sirket_DB, QLatin1String(ad)); }

// The join keeps the companies the staff member may see (YETKI_GORME=1) and brings YETKI, the
// right to use them, along with each row. The caller has to bind BLPRKODU1 before opening.
QString sirketSecimSql(TD_Sirket& ds) {
    return QStringLiteral("SELECT S.*, PS.YETKI, PS.YETKI_GORME FROM %1 S INNER JOIN %2 PS "
                          "ON S.BLSIRKETKODU=PS.BLSRKODU WHERE PS.BLPRKODU=:BLPRKODU1 AND PS.YETKI_GORME=1")
        .arg(tablo(ds, "SIRKET"), tablo(ds, "PERSONEL_SIRKET"));
}

// The staff member's row: "SELECT * FROM PERSONEL WHERE UPPER(USERNAME)=:USERNAME" (a member: its view);
// 0 when there is none.
double personelAc(db::DataSet& ds, const QString& kullanici) {
    // The cast is unchecked: the dataset passed in must really be a TZtAdQuery. Its SQL is
    // replaced, and it is left open on the found row so that the caller can read more fields from
    // it.
    auto& q = static_cast<TZtAdQuery&>(ds);
    q.close();
    q.setSql(QStringLiteral("SELECT * FROM %1 WHERE UPPER(USERNAME)=:USERNAME")
                 .arg(OkunacakTablo(q.connection(), QStringLiteral("PERSONEL"))));
    // The typed name is upper-cased here because the query compares it with UPPER(USERNAME).
    q.paramByName(QStringLiteral("USERNAME")).setValue(GirisOrtami.Genel->ZtUpperCase(kullanici));
    q.open();
    return q.isEmpty() ? 0 : F(q, "BLPRKODU").asFloat();
}

} // namespace

// Turns the stored database path into a folder. "/data/co/SIRKET.FDB" and "/data/co/" both give
// "/data/co"; a bare "SIRKET.FDB" gives an empty text, which onay treats as no folder and stops
// on.
QString VeritabaniKlasoruAl(const QString& DBYolu) {
    QString d = DBYolu.trimmed();
    if (d.endsWith(QLatin1String(".FDB"), Qt::CaseInsensitive)) {
        // Both separators are looked for, since the path belongs to the server's machine and may
        // be written in either style. A separator at position 0 leaves no folder name, so
        // "/SIRKET.FDB" also gives an empty text.
        const qsizetype i = qMax(d.lastIndexOf(QLatin1Char('/')), d.lastIndexOf(QLatin1Char('\\')));
        d = i > 0 ? d.left(i) : QString();
    }
    while (d.size() > 1 && (d.endsWith(QLatin1Char('/')) || d.endsWith(QLatin1Char('\\')))) d.chop(1);
    return d;
}

// Server mode logs in as SYSDBA with no server name and no protocol, so the database is opened by
// its local path. Client mode goes over TCPIP to SunucuAdi, which onay must therefore have set
// before the call.
void TK_PasswordF::BaglantiParametreleri(TZtAdConnection& C, bool Sunucu, const QString& Kullanici,
                                         const QString& Sifre, const QString& Veritabani) {
    C.SetDriverName(QStringLiteral("IB"));
    C.setParam(QStringLiteral("User_Name"), Sunucu ? kSysdba : Kullanici);
    C.setParam(QStringLiteral("Password"), Sifre);
    // The databases are WIN1254; the client keeps the data layer's UTF8.
    C.setParam(QStringLiteral("Server"), Sunucu ? QString() : SunucuAdi);
    C.setParam(QStringLiteral("Protocol"), Sunucu ? QString() : QStringLiteral("TCPIP"));
    C.setParam(QStringLiteral("Database"), Veritabani);
}

// Builds both pages in code, then loads the stored login. The mode, server and path fields are
// filled later, at the first show.
TK_PasswordF::TK_PasswordF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_PasswordF"));
    setWindowTitle(S("Kullanıcı Girişi"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    K_PasswordF = this;

    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));

    auto* sayfa0 = new QWidget;
    sayfa0->setObjectName(S("Kullanıcı Bilgileri"));
    BaslikLabel = new QLabel(sayfa0);
    BaslikLabel->setObjectName(QStringLiteral("BaslikLabel"));
    BaslikLabel->setAlignment(Qt::AlignCenter);
    EditUser = new QLineEdit(sayfa0);
    EditUser->setObjectName(QStringLiteral("EditUser"));
    EditUser->setMaxLength(16);
    EditPass = new QLineEdit(sayfa0);
    EditPass->setObjectName(QStringLiteral("EditPass"));
    EditPass->setMaxLength(16);
    EditPass->setEchoMode(QLineEdit::Password);
    CheckBoxSHatirla = new QCheckBox(S("Şifremi Hatırla"), sayfa0);
    CheckBoxSHatirla->setObjectName(QStringLiteral("CheckBoxSHatirla"));
    ZtSpeedButton1 = new QToolButton(sayfa0);
    ZtSpeedButton1->setObjectName(QStringLiteral("ZtSpeedButton1"));
    ZtSpeedButton1->setText(S("Sunucu Ayarları"));
    sBitBtnAS1 = new QToolButton(sayfa0);
    sBitBtnAS1->setObjectName(QStringLiteral("sBitBtnAS1"));
    sBitBtnAS1->setText(QStringLiteral("X"));
    sBitBtnAS1->setToolTip(S("Varsayılan Şirketi Sıfırla"));
    sBitBtnAS2 = new QToolButton(sayfa0);
    sBitBtnAS2->setObjectName(QStringLiteral("sBitBtnAS2"));
    sBitBtnAS2->setText(QStringLiteral("?"));
    sBitBtnAS2->setVisible(false);
    connect(sBitBtnAS2, &QToolButton::clicked, this, [this] {
        TYardimF yardim(this);
        yardim.exec();
    });
    LabeFBPASS = new QLabel(sayfa0);
    LabeFBPASS->setObjectName(QStringLiteral("LabeFBPASS"));
    LabeFBPASS->setWordWrap(true);
    LabeFBPASS->setText(S("Sunucunun yönetici kullanıcısı: SYSDBA. Şifresi sunucunun kurulumunda belirlenir; "
                          "bu bilgisayarda yetkili şifresinin ilk değeri kurulum belgesinde yazılıdır."));
    auto* g0 = new QGridLayout(sayfa0);
    g0->addWidget(BaslikLabel, 0, 0, 1, 3);
    g0->addWidget(new QLabel(S("Kullanıcı Adı"), sayfa0), 1, 0);
    g0->addWidget(EditUser, 1, 1);
    g0->addWidget(sBitBtnAS1, 1, 2);
    g0->addWidget(new QLabel(S("Şifre"), sayfa0), 2, 0);
    g0->addWidget(EditPass, 2, 1);
    g0->addWidget(sBitBtnAS2, 2, 2);
    g0->addWidget(CheckBoxSHatirla, 3, 1);
    g0->addWidget(ZtSpeedButton1, 4, 1);
    g0->addWidget(LabeFBPASS, 5, 0, 1, 3);

    auto* sayfa1 = new QWidget;
    sayfa1->setObjectName(QStringLiteral("Server Bilgileri"));
    sLabelFX7 = new QLabel(sayfa1);
    sLabelFX7->setObjectName(QStringLiteral("sLabelFX7"));
    sLabelFX7->setAlignment(Qt::AlignCenter);
    ComboHost = new QComboBox(sayfa1);
    ComboHost->setObjectName(QStringLiteral("ComboHost"));
    ComboHost->setEditable(true);
    EditVeritabani = new QLineEdit(sayfa1);
    EditVeritabani->setObjectName(QStringLiteral("EditVeritabani"));
    CheckBoxServer = new QCheckBox(S("Programı Client Olarak Kullanacağım"), sayfa1);
    CheckBoxServer->setObjectName(QStringLiteral("CheckBoxServer"));
    ZtSpeedButton2 = new QToolButton(sayfa1);
    ZtSpeedButton2->setObjectName(QStringLiteral("ZtSpeedButton2"));
    ZtSpeedButton2->setText(S("Kullanıcı Ayarları"));
    auto* g1 = new QGridLayout(sayfa1);
    g1->addWidget(sLabelFX7, 0, 0, 1, 2);
    g1->addWidget(new QLabel(S("Server Adı"), sayfa1), 1, 0);
    g1->addWidget(ComboHost, 1, 1);
    g1->addWidget(new QLabel(S("Veritabanı Yolu"), sayfa1), 2, 0);
    g1->addWidget(EditVeritabani, 2, 1);
    g1->addWidget(CheckBoxServer, 3, 1);
    g1->addWidget(ZtSpeedButton2, 4, 1);

    Notebook1->addWidget(sayfa0);
    Notebook1->addWidget(sayfa1);

    IQGrap1 = new QPushButton(S("Tamam"), this);
    IQGrap1->setObjectName(QStringLiteral("IQGrap1"));
    // Enter is handled in eventFilter, where it means "next field" in the user name; an
    // auto-default button could start the login instead.
    IQGrap1->setAutoDefault(false);
    ZtSpeedButton4 = new QPushButton(S("Vazgeç"), this);
    ZtSpeedButton4->setObjectName(QStringLiteral("ZtSpeedButton4"));
    ZtSpeedButton4->setAutoDefault(false);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(IQGrap1);
    alt->addWidget(ZtSpeedButton4);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Notebook1);
    v->addLayout(alt);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Half a second lets the dialog appear before the automatic login starts. showEvent starts the
    // timer, not the constructor.
    Timer1->setInterval(500);

    connect(IQGrap1, &QPushButton::clicked, this, &TK_PasswordF::IQGrap1Click);
    connect(ZtSpeedButton4, &QPushButton::clicked, this, &TK_PasswordF::ZtSpeedButton4Click);
    connect(ZtSpeedButton1, &QToolButton::clicked, this, &TK_PasswordF::ZtSpeedButton1Click);
    connect(ZtSpeedButton2, &QToolButton::clicked, this, &TK_PasswordF::ZtSpeedButton2Click);
    connect(CheckBoxServer, &QCheckBox::clicked, this, &TK_PasswordF::CheckBoxServerClick);
    connect(sBitBtnAS1, &QToolButton::clicked, this, &TK_PasswordF::sBitBtnAS1Click);
    connect(Timer1, &QTimer::timeout, this, &TK_PasswordF::Timer1Timer);
    for (QWidget* w : {static_cast<QWidget*>(EditUser), static_cast<QWidget*>(EditPass),
                       static_cast<QWidget*>(CheckBoxSHatirla)})
        w->installEventFilter(this);

    BaslikAyarla();
    // FormCreate
    if (!ayar().Active()) ayar().SetActive(true);
    // Loaded whatever the remember box says; showEvent clears the password again when the box is
    // off.
    EditUser->setText(ayarMetin("LOGINUSERNAME"));
    EditPass->setText(ayarMetin("LOGINPASSWORD"));
    CheckBoxSHatirla->setChecked(ayarEvet("LOGINREMEMBER"));
}

TK_PasswordF::~TK_PasswordF() {
    // Cleared here as well as in closeEvent, for a form that is destroyed without a close event.
    GirisEkraniAcik = BaglantiAsamasi = false;
    // Another form may have taken over the global pointer in the meantime; then it is left alone.
    if (K_PasswordF == this) K_PasswordF = nullptr;
}

// The box stands for client use, so unticked means server. The stored SERVERCLIENT setting has the
// opposite sense to the box: "True" is server mode.
bool TK_PasswordF::sunucuModu() const { return !CheckBoxServer->isChecked(); }

void TK_PasswordF::BaslikAyarla() {
    BaslikLabel->setText(GirisOrtami.ProgramAdi + QLatin1Char('\n') + S("Kullanıcı Girişi"));
    sLabelFX7->setText(GirisOrtami.ProgramAdi + QLatin1Char('\n') + S("Server Bağlantı Ayarları"));
}

// Server mode needs neither host nor path and has one fixed user, so those fields are locked and
// the name is filled in. Switching back to client mode unlocks the name but leaves the text for
// the user to replace.
void TK_PasswordF::modGoster(bool Sunucu) {
    ComboHost->setEnabled(!Sunucu);
    EditVeritabani->setEnabled(!Sunucu);
    if (Sunucu) {
        EditUser->setText(YetkiliKullanici);
        EditUser->setEnabled(false);
    } else {
        EditUser->setEnabled(true);
    }
}

void TK_PasswordF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // The set-up below belongs to the first show only; a later show event must not overwrite what
    // the user has typed.
    if (!ilkGosterim_) return;
    ilkGosterim_ = false;
    GirisEkraniAcik = BaglantiAsamasi = true;
    if (!CheckBoxSHatirla->isChecked()) EditPass->clear();
    Notebook1->setCurrentIndex(0);
    BaslikAyarla();
    // The stored values are read in again before the mode, server and path are taken from them.
    ayar().RestoreValues();
    const bool sunucu = ayarEvet("SERVERCLIENT");
    CheckBoxServer->setChecked(!sunucu);
    CheckBoxServer->setEnabled(true);
    // setChecked does not emit clicked, so CheckBoxServerClick has not run and the fields must be
    // matched to the mode here.
    modGoster(sunucu);
    ComboHost->setCurrentText(ayarMetin("SERVERADI"));
    EditVeritabani->setText(ayarMetin("DBYOLU"));
    // With the name already known only the password is left to type, so the focus goes there.
    if (sunucu || !EditUser->text().isEmpty())
        EditPass->setFocus();
    else
        EditUser->setFocus();
    // the automatic login of the first start
    if (CheckBoxSHatirla->isChecked() && !EditPass->text().isEmpty() && GirisOrtami.IlkAcilis &&
        *GirisOrtami.IlkAcilis)
        Timer1->start();
}

void TK_PasswordF::Timer1Timer() {
    // A QTimer repeats, and the login can open dialogs with event loops of their own; stopped
    // first, it cannot start a second login while the first is running.
    Timer1->stop();
    // Checked again because the user had half a second to empty a field or untick the box.
    if (!EditUser->text().trimmed().isEmpty() && !EditPass->text().trimmed().isEmpty() &&
        CheckBoxSHatirla->isChecked())
        IQGrap1Click();
}

// Returning true swallows the key. Only key presses of the name, password and remember box are
// treated; everything else goes to the base class.
bool TK_PasswordF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return TZtFormBaseF::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (o == EditUser) {
        if (enter) {
            EditPass->setFocus();
            return true;
        }
        const QString t = k->text();
        // A typed character is replaced by the capital that plainCapitalKey gives for it, or
        // dropped when that is null; the original key is swallowed in both cases. Editing keys
        // such as Backspace and the arrows carry no printable text and pass.
        if (t.size() == 1 && t[0].isPrint()) {
            const QChar c = trcase::plainCapitalKey(t[0]);
            if (!c.isNull()) EditUser->insert(QString(c));
            return true;
        }
    } else if (o == EditPass) {
        if (enter) {
            IQGrap1Click();
            return true;
        }
        // A typed space never reaches the password.
        if (k->text() == QLatin1String(" ")) return true;
    } else if (o == CheckBoxSHatirla && enter) {
        IQGrap1Click();
        return true;
    }
    return TZtFormBaseF::eventFilter(o, e);
}

// clicked arrives after the box has changed, so sunucuModu already gives the new mode.
void TK_PasswordF::CheckBoxServerClick() { modGoster(sunucuModu()); }

void TK_PasswordF::ZtSpeedButton1Click() { Notebook1->setCurrentIndex(1); }
void TK_PasswordF::ZtSpeedButton2Click() { Notebook1->setCurrentIndex(0); }

// Forgets the default company and year. With an empty code, step 10 of onay finds no default and
// the next login asks for the company.
void TK_PasswordF::sBitBtnAS1Click() {
    ayarYaz("VARSAYILANSIRKODU", QString());
    ayarYaz("VARSAYILANSIRADI", QString());
    ayarYaz("VARSAYILANCYILI", QString());
    ayar().SaveValues();
}

// The way out without a login: it has to allow closing first, because closeEvent would otherwise
// ignore the close call.
void TK_PasswordF::ZtSpeedButton4Click() {
    baglantiKes(GirisOrtami.Lumora_DB);
    GirisKapanabilir = true;
    close();
}

void TK_PasswordF::closeEvent(QCloseEvent* e) {
    if (!GirisKapanabilir) {
        e->ignore();
        return;
    }
    // An automatic login still waiting must not fire on a closed form.
    Timer1->stop();
    GirisEkraniAcik = BaglantiAsamasi = false;
    TZtFormBaseF::closeEvent(e);
}

// Escape reaches a dialog through reject, so the rule of closeEvent is repeated here.
void TK_PasswordF::reject() {
    if (GirisKapanabilir) TZtFormBaseF::reject();
}

// Puts the session back to "not logged in". It runs at the start of each attempt and again after a
// failed one, so no attempt sees the path or connections of an earlier one. The path and the
// administrator flag go together with the connections they describe.
void TK_PasswordF::hepsiniKes() {
    baglantiKes(GirisOrtami.Resim_DB);
    baglantiKes(GirisOrtami.Lumora_DB);
    if (D_Sirket) D_Sirket->BaglantiKes();
    SirketVeriYolu.clear();
    YetkiliGiris = false;
}

void TK_PasswordF::IQGrap1Click() {
    bool tamam = false;
    try {
        // If onay throws, tamam stays false and the clean-up below runs just as for a refusal. A
        // SilentAbort ends the login without a message; other errors are shown.
        tamam = onay();
    } catch (const db::SilentAbort&) {
    } catch (const db::Error& e) {
        // The hook also gets the engine's error code, which the plain message box does not show.
        if (GirisOrtami.HataIsle) GirisOrtami.HataIsle(e.message(), e.engineCode());
        else SirketMesaj(e.message(), QStringLiteral("Hata"));
    } catch (const std::exception& e) {
        SirketMesaj(QString::fromUtf8(e.what()), QStringLiteral("Hata"));
    }
    // a login that ends without success leaves nothing connected
    if (!tamam) hepsiniKes();
}

// Returns true only when every step has run; false means the reason has been dealt with here and
// the caller should disconnect. The step numbers in the comments are labels, not a strict order:
// the second part of 5 runs after 7, because it needs the administrator's password to have been
// checked.
bool TK_PasswordF::onay() {
    TZtGenelCmp& g = *GirisOrtami.Genel;
    TZtAdConnection& lumora = *GirisOrtami.Lumora_DB;
    TZtAdConnection& resim = *GirisOrtami.Resim_DB;
    TD_Sirket& ds = *D_Sirket;
    const qint16 tip = GirisOrtami.MesajTipi ? *GirisOrtami.MesajTipi : 1;
    // 1
    hepsiniKes();
    // 2
    const QString kullanici = EditUser->text().trimmed(), sifre = EditPass->text();
    if (kullanici.isEmpty()) {
        g.MesajBilgi(g._(S("Kullanıcı adını giriniz.")), quint16(tip), EditUser);
        return false;
    }
    // Only the test ignores blanks; the password itself is used exactly as typed.
    if (sifre.trimmed().isEmpty()) {
        g.MesajBilgi(g._(S("Şifrenizi giriniz.")), quint16(tip), EditPass);
        return false;
    }
    // 3
    const bool sunucu = sunucuModu();
    if (!sunucu) {
        // The host and path are on the second page, so it is brought up before either of them can
        // be reported as empty.
        Notebook1->setCurrentIndex(1);
        if (ComboHost->currentText().trimmed().isEmpty()) {
            g.MesajBilgi(g._(S("Server ismini girmelisiniz")), quint16(tip), ComboHost);
            ComboHost->setFocus();
            return false;
        }
        if (EditVeritabani->text().trimmed().isEmpty()) {
            g.MesajBilgi(g._(S("Veritabanı yolunu girmelisiniz")), quint16(tip), EditVeritabani);
            EditVeritabani->setFocus();
            return false;
        }
    }
    // 4
    ayarYaz("SERVERCLIENT", dogruYanlis(sunucu));
    // Saved before the first connection is tried, so the server settings survive a failed login
    // and need not be typed again.
    ayarYaz("SERVERADI", ComboHost->currentText());
    ayarYaz("DBYOLU", EditVeritabani->text());
    ayar().SaveValues();
    // BaglantiParametreleri reads SunucuAdi, so it has to be set before the call in step 5.
    SunucuAdi = ayarMetin("SERVERADI").trimmed();
    VeritabaniKlasoru = VeritabaniKlasoruAl(ayarMetin("DBYOLU"));
    // 5
    AktifKullanici = sunucu ? YetkiliKullanici : kullanici;
    AktifKullaniciSifre = sifre;
    // In server mode SIRKET.FDB is taken from the local data folder; in client mode from the
    // folder named by the user, as the server sees it.
    BaglantiParametreleri(ds.Sirket_DB, sunucu, kullanici, sifre,
                          sunucu ? GirisOrtami.VeriDizini + QStringLiteral("SIRKET.FDB")
                                 : VeritabaniKlasoru + QStringLiteral("/SIRKET.FDB"));
    // 6
    if (VeritabaniKlasoru.isEmpty()) return false;
    // 7
    ds.Sirket_DB.connect();
    // the in-process engine checks no password: the workstation checks the administrator's
    if (sunucu &&
        !YetkiliSifreDogrula(YetkiliSifreDosyasi(GirisOrtami.VeriDizini), sifre, GirisOrtami.YetkiliIlkSifre)) {
        SirketMesaj(S("Yetkili şifresi hatalı."), QStringLiteral("Dikkat"));
        // The text is selected so that the next attempt overwrites it. The connection opened above
        // is cut by IQGrap1Click after the return.
        EditPass->setFocus();
        EditPass->selectAll();
        return false;
    }
    // 5, once the administrator is known: the function libraries of the program
    // folder into the engine's root (a failed copy aborts with instructions)
    if (sunucu) {
        QStringList kutuphaneler;
        for (const char* lib : {"UDF_TRUP.so", "PENDRAL.so", "TessaroUDF7.so"})
            kutuphaneler << TZtGenelCmp::ProgramDizini() + QStringLiteral("UDF/") + QLatin1String(lib);
        g.FirebirdUDFKopyala(kutuphaneler, sifre);
    }
    // 8
    double personel = 0;
    // True for a staff member on a client. It decides below which companies are listed, whether
    // the use right is checked, and which name and menus are shown. A client login under the
    // administrator's name counts as false here and is turned away at step 13.
    const bool personelGirisi = !sunucu && AktifKullanici != YetkiliKullanici;
    if (personelGirisi) {
        // Only the staff code is needed for now, so the query is closed at once. It is 0 when the
        // name has no row, and that value is then bound to the company query.
        personel = personelAc(ds.Personel_SQL, kullanici);
        ds.Personel_SQL.close();
        ds.Sirket_Ds.close();
        ds.Sirket_Ds.setSql(sirketSecimSql(ds));
        ds.Sirket_Ds.paramByName(QStringLiteral("BLPRKODU1")).setValue(personel);
        ds.Sirket_Ds.open();
    } else {
        ds.Sirket_Ds.close();
        // No staff filter here: the administrator gets every row of SIRKET.
        ds.Sirket_Ds.setSql(QStringLiteral("SELECT * FROM ") + tablo(ds, "SIRKET"));
        ds.Sirket_Ds.open();
    }
    // 9
    if (ds.Sirket_Ds.isEmpty()) {
        // Only the administrator can enter a first company, so for a client an empty list ends the
        // login.
        if (!sunucu) {
            SirketMesaj(S("Hiç şirket kaydı yok!.. Lütfen yetkilinizle görüşünüz!.."), QStringLiteral("Bilgi"));
            return false;
        }
        // The administrator enters the first company and its first year; the
        // card is left without them only by ending the program.
        {
            TK_SirketF kart(ds, GirisOrtami.Resim_DB, SirketYardimAdresi(GirisOrtami.Ayar), this);
            kart.exec();
        }
        baglantiKes(&lumora);
        cagir(GirisOrtami.Yenile);
    }
    // 10
    const QString varsayilan = ayarMetin("VARSAYILANSIRKODU").trimmed();
    bool varsayilanBulundu = false;
    // The list is tested again because it may still be empty after the company card.
    if (!varsayilan.isEmpty() && !ds.Sirket_Ds.isEmpty()) {
        bool sayi = false;
        const double kod = varsayilan.toDouble(&sayi);
        // The stored code is accepted only if it is a number and in the list just opened, so a
        // staff member's default must be a company that member may see. With "12" and "2023"
        // stored, the cursor stops on company 12 and the path is that of its year 2023; with "abc"
        // the selection form is used. The cursor has to stay on this row, since later steps read
        // the company from it.
        if (sayi && ds.Sirket_Ds.locate(QStringLiteral("BLSIRKETKODU"), kod)) {
            varsayilanBulundu = true;
            SeciliCalismaYili = ayarMetin("VARSAYILANCYILI").trimmed().toInt();
            SirketVeriYolu = SirketYilKlasoru(ds, SeciliCalismaYili);
        }
    }
    // 11
    if (!varsayilanBulundu) {
        SirketVeriYolu.clear();
        // The selection hook answers through SirketVeriYolu. If the path is still empty
        // afterwards, step 12 ends the login.
        if (GirisOrtami.SirketSecimi) GirisOrtami.SirketSecimi();
    }
    // The use right is checked for a stored default company too, not only
    // for one picked in the selection form.
    {
        if (personelGirisi && !SirketVeriYolu.isEmpty()) {
            db::DataSet& q = ds.IBSQL1;
            ds.IBSQL1.close();
            // Seeing a company and using it are separate rights: the list was filtered by
            // YETKI_GORME, this reads YETKI. COALESCE turns a null right into 0.
            ds.IBSQL1.setSql(QStringLiteral("SELECT COALESCE(YETKI,0) AS YETKI FROM %1 "
                                            "WHERE BLSRKODU=:BLSRKODU AND BLPRKODU=:BLPRKODU")
                                 .arg(tablo(ds, "PERSONEL_SIRKET")));
            ds.IBSQL1.paramByName(QStringLiteral("BLSRKODU")).setValue(F(ds.Sirket_Ds, "BLSIRKETKODU").value());
            ds.IBSQL1.paramByName(QStringLiteral("BLPRKODU")).setValue(personel);
            ds.IBSQL1.open();
            if (!q.isEmpty()) {
                const QString y = F(q, "YETKI").asString().trimmed();
                if (y == QLatin1String("0") || y.isEmpty()) {
                    // Clearing the path is the refusal itself: step 12 then returns false.
                    SirketVeriYolu.clear();
                    SirketMesaj(S("Şirketi kullanmak için yetkiniz yok!.."), QStringLiteral("Dikkat"));
                }
            }
            ds.IBSQL1.close();
        }
    }
    if (!varsayilanBulundu) {
        repaint();
        cagir(GirisOrtami.Yenile);
    }
    // 12
    if (SirketVeriYolu.isEmpty()) return false;
    // 13
    if (!sunucu && (kullanici.compare(kSysdba, Qt::CaseInsensitive) == 0 || kullanici == YetkiliKullanici)) {
        SirketMesaj(S("Clientlardan yetkili girişi yapamazsınız"), QStringLiteral("Dikkat"));
        return false;
    }
    // Both databases of the year lie in the same folder and take the same user and password as the
    // company database.
    BaglantiParametreleri(lumora, sunucu, kullanici, sifre, SirketVeriYolu + QStringLiteral("/LUMORA.FDB"));
    BaglantiParametreleri(resim, sunucu, kullanici, sifre, SirketVeriYolu + QStringLiteral("/RESIM.FDB"));
    YetkiliGiris = sunucu;
    // 14: a restore that stopped halfway is finished or undone first
    if (sunucu) {
        const QString rapor = YarimGeriYuklemeyiBitir(SirketVeriYolu);
        if (!rapor.isEmpty()) SirketMesaj(rapor, QStringLiteral("Bilgi"));
    }
    lumora.connect();
    // On the server a missing picture database is tolerated and its connection stays closed, which
    // is why later steps ask resim.Connected(). A client cannot test a file on the server's disk,
    // so it always tries to connect.
    if (!sunucu || QFileInfo::exists(resim.param(QStringLiteral("Database")))) resim.connect();
    // 15
    if (kullanici != YetkiliKullanici) {
        // The check can refuse in two ways, by its result or by raising this flag, so the flag is
        // cleared before the call.
        KullaniciYetkiHatasi = false;
        if (GirisOrtami.YetkiKontrol && !GirisOrtami.YetkiKontrol()) return false;
        if (KullaniciYetkiHatasi) return false;
    }
    // 16
    if (sunucu) {
        // Each result goes into its own variable so that one database's outcome does not decide
        // whether the next is updated. The picture database is skipped when it is not connected.
        const bool sirketAdimi = SemaGuncelle(g, ds.Sirket_DB, Str_Sirket(), Proc_Sirket(), lumora).AdimUygulandi;
        const bool yilAdimi = SemaGuncelle(g, lumora, Str_Nurv(), Proc_Nurv(), lumora).AdimUygulandi;
        const bool resimAdimi = resim.Connected() && SemaGuncelle(g, resim, Str_Resim(), Proc_Resim(), lumora).AdimUygulandi;
        // a table a step made is granted to no member yet
        if (sirketAdimi || yilAdimi || resimAdimi) {
            // A failure to renew the rights is reported, but the administrator's login goes on.
            try {
                // A year or picture database in which no step ran is passed as null.
                PersonelYetkileriniYenile(ds.Sirket_DB, F(ds.Sirket_Ds, "BLSIRKETKODU").asFloat(),
                                          yilAdimi ? &lumora : nullptr, resimAdimi ? &resim : nullptr, sirketAdimi);
            } catch (const db::Error& e) {
                g.MesajBilgi(g._(S("Personel yetkileri yeniden verilemedi:")) + QStringLiteral("\n") + e.message());
            }
        }
    }
    // 17
    SeciliSirketKodu = F(ds.Sirket_Ds, "BLSIRKETKODU").asFloat();
    ds.Personel_Ds.close();
    ds.Personel_Ds.setSql(QStringLiteral("Select * From ") + tablo(ds, "PERSONEL"));
    ds.Personel_Ds.open();
    // Without an AyarlariAc hook the settings count as present.
    const bool ayarVar = GirisOrtami.AyarlariAc ? GirisOrtami.AyarlariAc() : true;
    // 18
    if (!ayarVar) {
        // A client may not create the settings of a year; only the administrator gets past this
        // point, with the defaults loaded.
        if (!sunucu) {
            SirketMesaj(S("Bu Şirket/Çalışma Yılı için Ayarlar yapılmamış...\r\n"
                    "Ayarların yetkili tarafından yapılması gerekmektedir."),
                  QStringLiteral("Bilgi"));
            return false;
        }
        cagir(GirisOrtami.DefaultAyariYukle);
    }
    // 19
    cagir(GirisOrtami.HassasiyetAyarla);
    g.Yetkili = YetkiliGiris;
    // YetkiliKullanici is the name shown for the administrator; the database knows that user as
    // SYSDBA, the same swap BaglantiParametreleri makes.
    g.LoginUserName = AktifKullanici == YetkiliKullanici ? kSysdba : AktifKullanici;
    g.LoginUserPass = AktifKullaniciSifre;
    // 20
    if (personelGirisi) {
        // This narrows Personel_Ds to the one member, to read the name and surname. Step 21
        // therefore has to put the full query back and find the member's row again.
        personel = personelAc(ds.Personel_Ds, kullanici);
        AktifKullaniciAdi = F(ds.Personel_Ds, "ADI").asString();
        AktifKullaniciSoyadi = F(ds.Personel_Ds, "SOYADI").asString();
        if (GirisOrtami.KullaniciBasligi)
            GirisOrtami.KullaniciBasligi(S("Kullanıcı : Client  /  ") + AktifKullaniciAdi + QLatin1Char(' ') +
                                         AktifKullaniciSoyadi);
    } else {
        // The administrator has no staff row to read, so the fixed name is used and the surname is
        // emptied.
        AktifKullaniciAdi = YetkiliKullanici;
        AktifKullaniciSoyadi.clear();
        if (GirisOrtami.KullaniciBasligi) GirisOrtami.KullaniciBasligi(S("Kullanıcı : Server  /  Yetkili"));
    }
    // 21
    ds.Personel_Ds.close();
    ds.Personel_Ds.setSql(QStringLiteral("Select * From ") + tablo(ds, "PERSONEL"));
    ds.Personel_Ds.open();
    if (personelGirisi) {
        ds.Personel_Ds.locate(QStringLiteral("BLPRKODU"), personel);
        // PerSirket_Ds may be closed at this point; when it is open, it is moved to the chosen
        // company as well.
        if (ds.PerSirket_Ds.active()) ds.PerSirket_Ds.locate(QStringLiteral("BLSRKODU"), SeciliSirketKodu);
    }
    // 20 and 22: the menus of the user and of the settings
    if (GirisOrtami.MenuleriAyarla) GirisOrtami.MenuleriAyarla(!personelGirisi);
    // 23
    if (sunucu) {
        ayarYaz("ADPSW", sifre);
        ayar().SaveValues();
    }
    // 24
    if (GirisOrtami.OturumLoguYaz) GirisOrtami.OturumLoguYaz(true);
    GirisKapanabilir = true;
    // accept ends the dialog but not this function: the steps below still run and still read the
    // form's fields.
    accept();
    // Has to come before step 26, which stores the edit's text: with the remember box off,
    // LOGINPASSWORD is saved empty.
    if (!CheckBoxSHatirla->isChecked()) EditPass->clear();
    // 25
    if (GirisOrtami.SirketBasligi)
        GirisOrtami.SirketBasligi(S("Şirket : ") + F(ds.Sirket_Ds, "SIRKETKODU").asString() + QStringLiteral(" - ") +
                                  F(ds.Sirket_Ds, "KISAAD").asString() + QStringLiteral(" \\ ") +
                                  QString::number(SeciliCalismaYili));
    cagir(GirisOrtami.SetCaption);
    // 26
    ayarYaz("LOGINUSERNAME", EditUser->text());
    // Saved only now, after a login that went through, so a mistyped name or password does not
    // replace the stored one.
    ayarYaz("LOGINPASSWORD", EditPass->text());
    ayarYaz("LOGINREMEMBER", dogruYanlis(CheckBoxSHatirla->isChecked()));
    ayar().SaveValues();
    // 27
    if (GirisOrtami.ThreadStrParams) {
        // The list is shared with other threads; it may be touched only between LockList and
        // UnlockList, and nothing may return in between or the lock stays held.
        QStringList& l = GirisOrtami.ThreadStrParams->LockList();
        l.clear();
        l << QStringLiteral("DriverName=") + ds.Sirket_DB.DriverName();
        GirisOrtami.ThreadStrParams->UnlockList();
    }
    if (GirisOrtami.ThreadSourceDBParams) {
        QStringList& l = GirisOrtami.ThreadSourceDBParams->LockList();
        // The reference makes this an assignment into the shared list: its old content is replaced
        // by the parameters of the company connection.
        l = ds.Sirket_DB.params();
        GirisOrtami.ThreadSourceDBParams->UnlockList();
    }
    // 28
    cagir(GirisOrtami.LoginIslemleri);
    // Tells IQGrap1Click to keep the connections.
    return true;
}
