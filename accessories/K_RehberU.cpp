#include "accessories/K_RehberU.h"

#include "accessories/D_RehberU.h"
#include "core/general/ZtGenel.h"
#include "finance/FinansOrtak.h"
#include "platform/db/Field.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }

// A warning titled "Dikkat"; the general component's message hook answers it first.
void dikkat(const char* s) { finans::Kutu(T(s), "Dikkat", finans::mbUyari); }

QString alanMetni(const char* Alan) {
    TZtAdQuery& r = D_Rehber->Rehber_Ds;
    if (!r.active() || (r.isEmpty() && !r.editing())) return {};
    return r.fieldByName(QLatin1String(Alan)).asString().trimmed();
}

} // namespace

TK_RehberF::TK_RehberF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_RehberF"));
    resize(720, 560);
    db::DataSource* s = &D_Rehber->Rehber_S;
    QList<QWidget*> sira;
    auto edit = [&](QWidget* ust, const char* alan, int boy = 0) {
        auto* e = new TsDBEdit(ust);
        e->setObjectName(QStringLiteral("DBEdit") + QLatin1String(alan));
        e->SetDataSource(s);
        e->SetDataField(QString::fromLatin1(alan));
        if (boy) e->setMinimumWidth(boy);
        sira << e;
        return e;
    };
    auto* ana = new QVBoxLayout(this);
    auto* kapat = new QAction(T("Kapat"), this);
    kapat->setObjectName(QStringLiteral("Kapat"));
    kapat->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(kapat, &QAction::triggered, this, [this] { close(); });
    addAction(kapat);
    ZTFormHeader1 = KartBasligi(this, "Telefon-Adres Defteri");
    ana->addWidget(ZTFormHeader1);

    auto* ust = new QWidget(this);
    auto* ug = new QGridLayout(ust);
    const auto satir = [&](int r, int c, const char* etiket, QWidget* w) {
        ug->addWidget(new QLabel(T(etiket), ust), r, c * 2);
        ug->addWidget(w, r, c * 2 + 1);
    };
    DBEditADI = edit(ust, "ADI");
    DBEditSOYADI = edit(ust, "SOYADI");
    satir(0, 0, "Adı", DBEditADI);
    satir(1, 0, "Soyadı", DBEditSOYADI);
    satir(2, 0, "Hitap", edit(ust, "HITAP"));
    satir(3, 0, "Mesleği", edit(ust, "MESLEGI"));
    DBEditTIC_UNVANI = edit(ust, "TIC_UNVANI");
    satir(4, 0, "Tic. Ünvan", DBEditTIC_UNVANI);
    DBDateKAYIT_TARIH = new TsDBDateEdit(ust);
    DBDateKAYIT_TARIH->setObjectName(QStringLiteral("DBDateKAYIT_TARIH"));
    DBDateKAYIT_TARIH->SetDataSource(s);
    DBDateKAYIT_TARIH->SetDataField(QStringLiteral("KAYIT_TARIH"));
    sira << DBDateKAYIT_TARIH;
    satir(0, 1, "Kayıt Tar.", DBDateKAYIT_TARIH);
    satir(1, 1, "Hatrlatma", edit(ust, "HATIRLATMA"));
    satir(2, 1, "Özel Kod 1", edit(ust, "OZEL_KOD1"));
    satir(3, 1, "Özel Kod 2", edit(ust, "OZEL_KOD2"));
    satir(4, 1, "Özel Kod 3", edit(ust, "OZEL_KOD3"));
    DBTextBLRHKODU = new TsDBText(ust);
    DBTextBLRHKODU->setObjectName(QStringLiteral("DBTextBLRHKODU"));
    DBTextBLRHKODU->SetDataSource(s);
    DBTextBLRHKODU->SetDataField(QStringLiteral("BLRHKODU"));
    satir(5, 1, "Bil. Kayıt No", DBTextBLRHKODU);
    ana->addWidget(ust);

    DBNavigator1 = new TZtDBNavigator(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->SetDataSource(s);
    ana->addWidget(DBNavigator1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabTicari = SayfaEkle(PageControl1, "TabTicari", "Ticari Bilgiler");
    TabOzel = SayfaEkle(PageControl1, "TabOzel", "Özel Bilgiler");
    TabNotlar = SayfaEkle(PageControl1, "TabNotlar", "Notlar");
    ana->addWidget(PageControl1, 1);

    // an edit with its button beside it
    const auto dugmeli = [&](QFormLayout* f, QWidget* sayfa, const char* etiket, const char* alan, QPushButton*& b,
                             const char* ad, const char* metin) {
        auto* w = new QWidget(sayfa);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(edit(w, alan), 1);
        b = KartDugmesi(w, ad, metin);
        h->addWidget(b);
        f->addRow(T(etiket), w);
    };
    auto* tf = new QFormLayout(TabTicari);
    const auto ekle = [&](QFormLayout* f, QWidget* sayfa, const char* etiket, const char* alan) {
        f->addRow(T(etiket), edit(sayfa, alan));
    };
    ekle(tf, TabTicari, "İş Adres ", "T_ADRES");
    ekle(tf, TabTicari, "Posta Kodu ", "T_PKODU");
    ekle(tf, TabTicari, "İlçe ", "T_ILCE");
    ekle(tf, TabTicari, "Şehir ", "T_SEHIR");
    ekle(tf, TabTicari, "Ülke ", "T_ULKE");
    ekle(tf, TabTicari, "İş Tel 1 ", "T_TEL1");
    ekle(tf, TabTicari, "İş Tel 2 ", "T_TEL2");
    ekle(tf, TabTicari, "Fax ", "T_FAX");
    dugmeli(tf, TabTicari, "Domain ", "T_DOMAIN", BtnTBaglan, "BtnTBaglan", "Bağlan");
    dugmeli(tf, TabTicari, "E-Mail ", "T_EMAIL", BtnTMail, "BtnTMail", "Mail yaz");
    ekle(tf, TabTicari, "Hesap No1 ", "T_HESAPNO1");
    ekle(tf, TabTicari, "Banka ", "T_BANKA1");
    ekle(tf, TabTicari, "Hesap No2 ", "T_HESAPNO2");
    ekle(tf, TabTicari, "Banka ", "T_BANKA2");
    ekle(tf, TabTicari, "Vergi No ", "T_VERGI_NO");
    ekle(tf, TabTicari, "V.Dairesi ", "T_VERGI_DR");
    auto* of = new QFormLayout(TabOzel);
    ekle(of, TabOzel, "Ev Adresi ", "O_ADRES");
    ekle(of, TabOzel, "Posta Kodu ", "O_PKODU");
    ekle(of, TabOzel, "İlçe ", "O_ILCE");
    ekle(of, TabOzel, "Şehir ", "O_SEHIR");
    ekle(of, TabOzel, "Ülke ", "O_ULKE");
    ekle(of, TabOzel, "Ev Tel ", "O_EV_TEL");
    ekle(of, TabOzel, "Fax ", "O_FAX");
    ekle(of, TabOzel, "Cep Tel ", "O_CEP_TEL");
    ekle(of, TabOzel, "Çağrı ", "O_CAGRI");
    dugmeli(of, TabOzel, "Home Page ", "O_HOMEPAGE", BtnOBaglan, "BtnOBaglan", "Bağlan");
    dugmeli(of, TabOzel, "E-Mail ", "O_EMAIL", BtnOMail, "BtnOMail", "Mail yaz");
    ekle(of, TabOzel, "Hesap No ", "O_HESAPNO");
    ekle(of, TabOzel, "Banka ", "O_BANKA");
    ekle(of, TabOzel, "Sicil No ", "O_SICILNO");
    auto* nf = new QFormLayout(TabNotlar);
    ekle(nf, TabNotlar, "Not 1", "T_NOT1");
    ekle(nf, TabNotlar, "Not 2", "T_NOT2");
    ekle(nf, TabNotlar, "Not 3", "O_NOT1");
    ekle(nf, TabNotlar, "Not 4", "O_NOT2");

    connect(BtnTBaglan, &QPushButton::clicked, this, [this] { Eylem([this] { Baglan("T_DOMAIN"); }); });
    connect(BtnOBaglan, &QPushButton::clicked, this, [this] { Eylem([this] { Baglan("O_HOMEPAGE"); }); });
    connect(BtnTMail, &QPushButton::clicked, this, [this] { Eylem([this] { MailYaz("T_EMAIL"); }); });
    connect(BtnOMail, &QPushButton::clicked, this, [this] { Eylem([this] { MailYaz("O_EMAIL"); }); });

    KartKisayollari(this, D_Rehber->Rehber_Ds);
    tusfiltre::EnterIleGec(this, sira);
    tusfiltre::KesmeYok({DBEditADI});
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

TK_RehberF::~TK_RehberF() {
    if (D_Rehber) D_Rehber->AdOdakla = nullptr;
}

TsDBEdit* TK_RehberF::Edit(const QString& Alan) const {
    return findChild<TsDBEdit*>(QStringLiteral("DBEdit") + Alan);
}

void TK_RehberF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    if (ZtGenel1 && ZtGenel1->MainForm) setWindowTitle(ZtGenel1->MainForm->windowTitle());
    PageControl1->setCurrentWidget(TabTicari);
    D_Rehber->AdOdakla = [this] { DBEditADI->setFocus(); };
    TZtAdQuery& r = D_Rehber->Rehber_Ds;
    if (!r.active()) {
        if (!r.transaction().active()) r.transaction().start();
        r.open();
    }
    DBEditADI->setFocus();
}

void TK_RehberF::Baglan(const char* Alan) {
    const QString web = alanMetni(Alan);
    if (web.isEmpty()) {
        dikkat("Kaydın web adresi girilmemiş");
        return;
    }
    // only web pages: a stored file path or another scheme never opens
    const QString adres = AcilabilirWebAdresi(web);
    if (adres.isEmpty()) {
        dikkat("Kaydın web adresi geçersiz");
        return;
    }
    if (ZtGenel1) ZtGenel1->WebTo(adres);
}

void TK_RehberF::MailYaz(const char* Alan) {
    if (alanMetni(Alan).isEmpty()) {
        dikkat("Mail adresi boş olduğu için E-mail atılamaz");
        return;
    }
    if (ZtGenel1) ZtGenel1->MailTo(QString());
}

bool TK_RehberF::kapanabilir() {
    if (!KayitKapanisi(D_Rehber->Rehber_Ds)) return false;
    D_Rehber->AdOdakla = nullptr;
    gosterildi_ = false;
    return true;
}
