#include "finance/forms/K_BankaU.h"

#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "finance/D_Banka.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/db/Field.h"
#include "shell/generaldata/Doviz.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace finansform;
using finans::F;
using finans::Metin;
using finans::T;

QString TK_BankaF::Kirp(const QString& Metin, int Tavan) {
    bool ok = false;
    const int n = Metin.toInt(&ok);
    return ok && n > Tavan ? QString::number(Tavan) : Metin;
}

TK_BankaF::TK_BankaF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_BankaF"));
    resize(640, 520);
    db::DataSource* s = &D_Banka->Banka_S;
    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    mail = eylem(this, "mail", "Mail yaz (Ctrl+E)", QKeySequence(Qt::CTRL | Qt::Key_E), [this] { MailExecute(); });
    Web = eylem(this, "Web", "Web adresine bağlan (Ctrl+W)", QKeySequence(Qt::CTRL | Qt::Key_W), [this] { WebExecute(); });
    Tel = eylem(this, "Tel", "Tel", QKeySequence(Qt::CTRL | Qt::Key_T), [] {});
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    for (QAction* a : {mail, Web, Kapat}) arac->addAction(a);
    ana->addWidget(arac);
    ZTFormHeader1 = KartBasligi(this, "Banka Kaydı");
    ana->addWidget(ZTFormHeader1);
    PageControl1 = adli(new QTabWidget(this), "PageControl1");
    ana->addWidget(PageControl1, 1);

    const auto edit = [s](QWidget* ust, const char* ad, const char* alan) {
        return bagla(new TsDBEdit(ust), ad, s, alan);
    };
    // ---- "Genel Bilgileri"
    TabSheet1 = SayfaEkle(PageControl1, "TabSheet1", "Genel Bilgileri");
    auto* g = new QFormLayout(TabSheet1);
    DBEdit5 = edit(TabSheet1, "DBEdit5", "BANKA_ADI");
    buyukHarf(DBEdit5);  // typed in Turkish capitals
    DBEdit8 = edit(TabSheet1, "DBEdit8", "SUBESI");
    DBEdit4 = edit(TabSheet1, "DBEdit4", "HESAP_NO");
    DBHESAP = bagla(new TsDBComboBox(TabSheet1), "DBHESAP", s, "HESAP_TURU");
    DBEdit3 = edit(TabSheet1, "DBEdit3", "YETKILISI");
    DBEdit2 = edit(TabSheet1, "DBEdit2", "TEL1");
    DBEdit1 = edit(TabSheet1, "DBEdit1", "TEL2");
    DBEdit9 = edit(TabSheet1, "DBEdit9", "FAX");
    DBEdit6 = edit(TabSheet1, "DBEdit6", "EMAIL");
    DBEdit7 = edit(TabSheet1, "DBEdit7", "WEB");
    DBEdit10 = edit(TabSheet1, "DBEdit10", "ADRES1");
    DBEdit11 = edit(TabSheet1, "DBEdit11", "ADRES2");
    DBEdit12 = edit(TabSheet1, "DBEdit12", "NOT1");
    DBEdit13 = edit(TabSheet1, "DBEdit13", "NOT2");
    DBText5 = bagla(new TsDBText(TabSheet1), "DBText5", s, "BLBKKODU");
    g->addRow(T("Banka Adı "), DBEdit5);
    g->addRow(T("Şubesi"), DBEdit8);
    g->addRow(T("Hesap Numarası"), DBEdit4);
    g->addRow(T("Hesap Türü"), DBHESAP);
    g->addRow(T("Yetkilisi"), DBEdit3);
    g->addRow(T("Telefon 1"), DBEdit2);
    g->addRow(T("Telefon 2"), DBEdit1);
    g->addRow(T("Fax"), DBEdit9);
    g->addRow(T("E-Mail"), DBEdit6);
    g->addRow(T("Web"), DBEdit7);
    g->addRow(T("Adresi"), DBEdit10);
    g->addRow(QString(), DBEdit11);
    g->addRow(T("Not"), DBEdit12);
    g->addRow(QString(), DBEdit13);
    g->addRow(T("Bil.Kodu"), DBText5);

    const auto kutu = [this, s](QWidget* ust, const char* ad, const char* alan, const char* baslik) {
        auto* k = bagla(new TsDBCheckBox(ust), ad, s, alan);
        k->setText(T(baslik));
        k->ValueChecked = QStringLiteral("1");
        k->ValueUnchecked = QStringLiteral("0");
        connect(k, &QCheckBox::clicked, this, [this, k] { anahtar(k); });
        return k;
    };
    const auto gun = [&](QWidget* ust, const char* ad, const char* alan, int tavan) {
        TsDBEdit* e = edit(ust, ad, alan);
        // digits only; a whole number above the limit becomes the limit
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
        connect(e, &QLineEdit::textEdited, e, [e, tavan](const QString& t) {
            const QString k = Kirp(t, tavan);
            if (k != t) e->setText(k);
        });
        return e;
    };
    // ---- "Pos"
    TabSheet2 = SayfaEkle(PageControl1, "TabSheet2", "Pos");
    auto* p = new QVBoxLayout(TabSheet2);
    DBCheckPOS = kutu(TabSheet2, "DBCheckPOS", "POS_KULLAN", "Pos Kullan");
    p->addWidget(DBCheckPOS);
    GroupBoxPOS = adli(new QGroupBox(TabSheet2), "GroupBoxPOS");
    auto* pg = new QVBoxLayout(GroupBoxPOS);
    DBRadioGroup1 = bagla(new TsDBRadioGroup(GroupBoxPOS), "DBRadioGroup1", s, "POS_DURUMU");
    DBRadioGroup1->SetItems({QString(), QString()});
    DBRadioGroup1->Values = {QStringLiteral("1"), QStringLiteral("0")};
    pg->addWidget(DBRadioGroup1);
    auto* vade = new QHBoxLayout;
    DBEdit14 = gun(GroupBoxPOS, "DBEdit14", "POS_VADE1", 99);
    vade->addWidget(DBEdit14);
    vade->addWidget(new QLabel(T("Gün Vade"), GroupBoxPOS));
    pg->addLayout(vade);
    PanelPRV = adli(new QWidget(GroupBoxPOS), "PanelPRV");
    auto* prv = new QHBoxLayout(PanelPRV);
    prv->setContentsMargins(0, 0, 0, 0);
    prv->addWidget(new QLabel(QStringLiteral("%"), PanelPRV));
    DBEdit15 = gun(PanelPRV, "DBEdit15", "POS_ORAN", 99);
    prv->addWidget(DBEdit15);
    prv->addWidget(new QLabel(T("Prvizy.msrf."), PanelPRV));
    DBEdit16 = gun(PanelPRV, "DBEdit16", "POS_VADE2", 99);
    prv->addWidget(DBEdit16);
    prv->addWidget(new QLabel(T("günde kapat"), PanelPRV));
    pg->addWidget(PanelPRV);
    GroupBoxSLIP = adli(new QGroupBox(T(" Pos Tanımları "), GroupBoxPOS), "GroupBoxSLIP");
    auto* sl = new QVBoxLayout(GroupBoxSLIP);
    auto* slNot = new QLabel(T("  Aylara göre, farklı provizyon oranı belirleyebilirsiniz veya farklı pos tanımları "
                               "yapabilirsiniz.\r\n  Örnek : \r\n    3 Aylık Taksit  - %9  - 3 Gün\r\n    6 Aylık "
                               "Taksit  - %18 - 3 Gün\r\n."),
                             GroupBoxSLIP);
    slNot->setWordWrap(true);
    sl->addWidget(slNot);
    DBGridSLIP = adli(new TZTRXDBGrid(GroupBoxSLIP), "DBGridSLIP");
    DBGridSLIP->SetDataSource(&D_Banka->Slip_S);
    DBGridSLIP->SetColumns({{QStringLiteral("VADE_TANIMI"), T("Pos Tanımı")},
                            {QStringLiteral("VADE_ORANI"), T("Prvzy.Oranı")},
                            {QStringLiteral("VADE_GUNU"), T("Vade Günü")}});
    sl->addWidget(DBGridSLIP);
    DBNavigatorSLIP = adli(new TZtDBNavigator(GroupBoxSLIP), "DBNavigatorSLIP");
    DBNavigatorSLIP->SetDataSource(&D_Banka->Slip_S);
    sl->addWidget(DBNavigatorSLIP);
    pg->addWidget(GroupBoxSLIP);
    p->addWidget(GroupBoxPOS);
    DBCheckBox1 = kutu(TabSheet2, "DBCheckBox1", "RESMITATIL_KUL", "Resmi Tatil Günlerini Kullan");
    p->addWidget(DBCheckBox1);
    auto* tatilNot = new QLabel(T("Not : Bu seçeneği kullanır iseniz, Resmi Tatil gününe denk gelen Slip veya Kredi Kartı "
                                  "hareketlerinin vadesi Tatil bitim gününe atılacaktır."),
                                TabSheet2);
    tatilNot->setWordWrap(true);
    p->addWidget(tatilNot);
    connect(DBRadioGroup1, &TsDBRadioGroup::IndexDegisti, this, [this] { GruplariAyarla(); });

    // ---- "Kredi Kartı"
    TabSheet3 = SayfaEkle(PageControl1, "TabSheet3", "Kredi Kartı");
    auto* kk = new QVBoxLayout(TabSheet3);
    DBCheckKK = kutu(TabSheet3, "DBCheckKK", "K_KARTI_KULLAN", "Kredi Kartı Kullan");
    kk->addWidget(DBCheckKK);
    GroupBoxKK = adli(new QGroupBox(T(" Kredi Kartı Tanımları "), TabSheet3), "GroupBoxKK");
    auto* kg = new QFormLayout(GroupBoxKK);
    DBEdit17 = gun(GroupBoxKK, "DBEdit17", "KK_TARIH1", 31);
    DBEdit18 = gun(GroupBoxKK, "DBEdit18", "KK_TARIH2", 31);
    kg->addRow(T("Hesap Kesim Günü ( Her Ayın )  "), DBEdit17);
    kg->addRow(T("Son Ödeme Günü ( Her Ayın ) "), DBEdit18);
    auto* kkNot = new QLabel(T("  Bu Bankaya ait birden fazla Kredi Kartı kaydını buradan girebilirsiniz."), GroupBoxKK);
    kg->addRow(kkNot);
    DBGridKK = adli(new TZTRXDBGrid(GroupBoxKK), "DBGridKK");
    DBGridKK->SetDataSource(&D_Banka->KKarti_S);
    DBGridKK->SetColumns({{QStringLiteral("TANIMI"), T("K.Kartı Tanımı")},
                          {QStringLiteral("KKNO"), T("K.Kartı No")},
                          {QStringLiteral("TARIH1"), T("Hesap Ks.Tarihi")},
                          {QStringLiteral("TARIH2"), T("Son Ödeme Trh.")}});
    kg->addRow(DBGridKK);
    DBNavigatorKK = adli(new TZtDBNavigator(GroupBoxKK), "DBNavigatorKK");
    DBNavigatorKK->SetDataSource(&D_Banka->KKarti_S);
    kg->addRow(DBNavigatorKK);
    kk->addWidget(GroupBoxKK);

    // ---- "Çek"
    TabSheet4 = SayfaEkle(PageControl1, "TabSheet4", "Çek");
    auto* c = new QVBoxLayout(TabSheet4);
    DBCheckCEK = kutu(TabSheet4, "DBCheckCEK", "CEK_KULLAN", "Çek Kullan");
    c->addWidget(DBCheckCEK);
    GroupBoxCEK = adli(new QGroupBox(TabSheet4), "GroupBoxCEK");
    auto* cg = new QFormLayout(GroupBoxCEK);
    DBEdit24 = edit(GroupBoxCEK, "DBEdit24", "CS_BASLANGIC");
    DBEdit25 = edit(GroupBoxCEK, "DBEdit25", "CS_BITIS");
    DBEdit26 = edit(GroupBoxCEK, "DBEdit26", "CS_NO");
    cg->addRow(T("Başlangıç No"), DBEdit24);
    cg->addRow(T("Bitiş No"), DBEdit25);
    cg->addRow(T("Verilmeye Hazır No"), DBEdit26);
    c->addWidget(GroupBoxCEK);
    c->addStretch(1);

    DBNavigator1 = adli(new TZtDBNavigator(this), "DBNavigator1");
    DBNavigator1->SetDataSource(s);
    ana->addWidget(DBNavigator1);

    KartKisayollari(this, D_Banka->Banka_Ds, [] { sil(D_Banka->Banka_Ds, "Öncelikle Banka kaydını tamamlayınız..."); });
    const QList<QWidget*> kutular = {DBEdit5, DBEdit8, DBEdit4, DBHESAP, DBEdit3, DBEdit2, DBEdit1, DBEdit9, DBEdit6,
                                     DBEdit7, DBEdit10, DBEdit11, DBEdit12, DBEdit13, DBEdit14, DBEdit15, DBEdit16,
                                     DBEdit17, DBEdit18, DBEdit24, DBEdit25, DBEdit26};
    tusfiltre::EnterIleGec(this, kutular);
    tusfiltre::SadeceListe(this, {DBHESAP});
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

TK_BankaF::~TK_BankaF() {
    // the navigators chained their handlers onto the grids' ones: they let go first
    for (TZtDBNavigator* n : {DBNavigatorSLIP, DBNavigatorKK}) n->SetDataSource(nullptr);
    for (TZTRXDBGrid* g : {DBGridSLIP, DBGridKK}) g->SetDataSource(nullptr);
    if (BankaKarti == this) BankaKarti = nullptr;
    if (gosterildi_) BankaKartAcik = false;
}

void TK_BankaF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    formShow();
}

void TK_BankaF::formShow() {
    baslikAl(this);
    BankaKartAcik = true;
    BankaKarti = this;
    TZtAdQuery& b = D_Banka->Banka_Ds;
    // a caller that put it on one account keeps it there
    if (!b.active()) finans::Ac(b, QStringLiteral("SELECT * FROM BANKA"));
    {
        const QSignalBlocker k(DBHESAP);
        DBHESAP->clear();
        if (DovizKullan()) ComboDovizAktar(*DBHESAP);
        DBHESAP->insertItem(0, finans::Ayar("PARA_SIMGE"));
        // the items came after the account: its own kind shown, not the first currency's
        if (db::Field* f = DBHESAP->Field()) DBHESAP->setCurrentIndex(DBHESAP->findText(f->text()));
    }
    if (b.afterScroll) b.afterScroll(b);
    PageControl1->setCurrentIndex(0);
    DBEdit5->setFocus();
}

void TK_BankaF::Odakla(const QString& Alan) {
    PageControl1->setCurrentIndex(0);
    if (Alan == QLatin1String("HESAP_TURU")) DBHESAP->setFocus();
    else DBEdit5->setFocus();
}

void TK_BankaF::GruplariAyarla() {
    TZtAdQuery& b = D_Banka->Banka_Ds;
    const auto acik = [&b](const char* alan) { return b.active() && Metin(b, alan) == QLatin1String("1"); };
    GroupBoxPOS->setVisible(acik("POS_KULLAN"));
    const bool gunVade = !b.active() || Metin(b, "POS_DURUMU") != QLatin1String("0");
    DBEdit14->setVisible(gunVade);
    PanelPRV->setVisible(!gunVade);
    GroupBoxSLIP->setVisible(!gunVade);
    GroupBoxKK->setVisible(acik("K_KARTI_KULLAN"));
    GroupBoxCEK->setVisible(acik("CEK_KULLAN"));
}

void TK_BankaF::AdSaltOkunur(bool SaltOkunur) { DBEdit5->SetReadOnly(SaltOkunur); }

void TK_BankaF::anahtar(TsDBCheckBox* Kutu) {
    TZtAdQuery& b = D_Banka->Banka_Ds;
    if (b.editing()) F(b, Kutu->DataField().toLatin1().constData()).setValue(Kutu->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    GruplariAyarla();
}

void TK_BankaF::MailExecute() {
    TZtAdQuery& b = D_Banka->Banka_Ds;
    if (ZtGenel1 && b.active() && !b.isEmpty()) ZtGenel1->MailTo(Metin(b, "EMAIL"));
}

void TK_BankaF::WebExecute() {
    TZtAdQuery& b = D_Banka->Banka_Ds;
    const QString web = b.active() && !b.isEmpty() ? Metin(b, "WEB") : QString();
    if (web.trimmed().isEmpty()) {
        finans::Kutu(T("Kaydın web adresi girilmemiş"), "Dikkat", finans::mbUyari);
        return;
    }
    const QString adres = AcilabilirWebAdresi(web);
    if (adres.isEmpty()) {
        finans::Kutu(T("Yalnızca http ve https ile başlayan web adresleri açılabilir."), "Dikkat", finans::mbUyari);
        return;
    }
    if (ZtGenel1) ZtGenel1->WebTo(adres);
}

bool TK_BankaF::kapanabilir() {
    TZtAdQuery& b = D_Banka->Banka_Ds;
    if (!KayitKapanisi(b)) return false;
    // the movement card keeps its account open
    if (!BankaHrkKartAcik) b.close();
    BankaKartAcik = false;
    if (BankaKarti == this) BankaKarti = nullptr;
    gosterildi_ = false;
    return true;
}
