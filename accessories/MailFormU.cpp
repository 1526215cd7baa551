#include "accessories/MailFormU.h"

#include "core/general/ZtFormStorage.h"
#include "core/general/ZtGenel.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/ZtLangComboBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInformation>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSpinBox>
#include <QSyntaxHighlighter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }

void bilgi(const QString& m) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(m);
}
bool soru(const QString& m) { return ZtGenel1 && ZtGenel1->MesajYESNO(m) == mrYes; }

// Tags and attributes of the HTML text mode.
class HtmlRenkleri : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;
    bool Acik = true;

protected:
    void highlightBlock(const QString& s) override {
        if (!Acik) return;
        static const QRegularExpression etiket(QStringLiteral("<[^>]*>"));
        for (auto it = etiket.globalMatch(s); it.hasNext();) {
            const auto m = it.next();
            setFormat(int(m.capturedStart()), int(m.capturedLength()), QColor(Qt::darkBlue));
        }
    }
};

const char* const kDosyaSuzgeci =
    "HTML Dosyalari (*.html);;HTM Dosyalari(*.htm);;Metin Dosyalari (*.txt);;Tumu (*)";
} // namespace

std::function<bool()> TMailFormF::InternetVar = [] {
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend()) return true;
    const auto* n = QNetworkInformation::instance();
    return !n || n->reachability() != QNetworkInformation::Reachability::Disconnected;
};

TMailFormF::TMailFormF(QWidget* Owner) : TZtFormBaseF(Owner) {
    setObjectName(QStringLiteral("MailFormF"));
    setWindowTitle(T("Toplu Mail"));
    MailDLL.RegisterDLL();
    auto* v = new QVBoxLayout(this);

    // the sender's header
    auto* ust = new QHBoxLayout;
    BtnBaslik = new QPushButton(QStringLiteral("-"), this);
    BtnBaslik->setObjectName(QStringLiteral("BtnBaslik"));
    BtnBaslik->setToolTip(T("E-Posta Ayarlarını Göster/Gizle"));
    BtnBaslik->setFixedWidth(24);
    ust->addWidget(BtnBaslik);
    ust->addWidget(new QLabel(QStringLiteral("     ") + T("Gönderenin"), this));
    ust->addStretch();
    v->addLayout(ust);
    PanelBaslik = new QWidget(this);
    auto* b = new QVBoxLayout(PanelBaslik);
    b->setContentsMargins(0, 0, 0, 0);
    auto* f = new QFormLayout;
    auto edit = [&](const char* ad, const char* etiket) {
        auto* e = new QLineEdit(PanelBaslik);
        e->setObjectName(QLatin1String(ad));
        f->addRow(T(etiket), e);
        return e;
    };
    EdtSunucu = edit("EdtSunucu", "E-Posta Sunucusu");
    SpnPort = new QSpinBox(PanelBaslik);
    SpnPort->setObjectName(QStringLiteral("SpnPort"));
    SpnPort->setRange(1, 65535);
    SpnPort->setValue(25);
    LblSSLYardim = new QLabel(PanelBaslik);
    LblSSLYardim->setObjectName(QStringLiteral("LblSSLYardim"));
    const QString sslYardim = anamenu::WebAdresi(QStringLiteral("WEB_SSL_YARDIM"));
    LblSSLYardim->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(sslYardim.toHtmlEscaped(), T("(SSL Yardım)")));
    LblSSLYardim->setVisible(!sslYardim.isEmpty());
    connect(LblSSLYardim, &QLabel::linkActivated, this, [](const QString& a) {
        if (ZtGenel1) ZtGenel1->WebTo(a);
    });
    auto* port = new QHBoxLayout;
    port->addWidget(SpnPort);
    port->addWidget(LblSSLYardim);
    port->addStretch();
    f->addRow(T("Port"), port);
    EdtGonderen = edit("EdtGonderen", "E-Posta Adresi");
    EdtGorunen = edit("EdtGorunen", "Görüntü İsmi");
    EdtKullanici = edit("EdtKullanici", "Kullanıcı Adı");
    EdtParola = edit("EdtParola", "Parola");
    EdtParola->setEchoMode(QLineEdit::Password);
    ChkSSL = new QCheckBox(T("SSL"), PanelBaslik);
    ChkSSL->setObjectName(QStringLiteral("ChkSSL"));
    f->addRow(QString(), ChkSSL);
    b->addLayout(f);
    PanelAlici = new QWidget(PanelBaslik);
    auto* a = new QFormLayout(PanelAlici);
    a->setContentsMargins(0, 0, 0, 0);
    EdtAlici = new QLineEdit(PanelAlici);
    EdtAlici->setObjectName(QStringLiteral("EdtAlici"));
    connect(EdtAlici, &QLineEdit::textChanged, EdtAlici, &QLineEdit::setToolTip);
    a->addRow(T("Alıcı E-Posta"), EdtAlici);
    ChkKopya = new QCheckBox(T("Aynı E-Posta  gönderene de gitsin"), PanelAlici);
    ChkKopya->setObjectName(QStringLiteral("ChkKopya"));
    ChkOkundu = new QCheckBox(T("Okundu onayı iste"), PanelAlici);
    ChkOkundu->setObjectName(QStringLiteral("ChkOkundu"));
    BtnCokSatir = new QPushButton(T("Çok satırda yaz"), PanelAlici);
    BtnCokSatir->setObjectName(QStringLiteral("BtnCokSatir"));
    BtnRehber = new QPushButton(T("Rehberden Seç"), PanelAlici);
    BtnRehber->setObjectName(QStringLiteral("BtnRehber"));
    // no action is given to it
    BtnRehber->setEnabled(false);
    auto* ad = new QHBoxLayout;
    ad->addWidget(ChkKopya);
    ad->addWidget(ChkOkundu);
    ad->addWidget(BtnCokSatir);
    ad->addWidget(BtnRehber);
    a->addRow(QString(), ad);
    b->addWidget(PanelAlici);
    GrpSpam = new QGroupBox(T("Spam Koruması"), PanelBaslik);
    auto* s = new QFormLayout(GrpSpam);
    SpnAdet = new QSpinBox(GrpSpam);
    SpnAdet->setObjectName(QStringLiteral("SpnAdet"));
    SpnAdet->setRange(0, 100000);
    SpnSure = new QSpinBox(GrpSpam);
    SpnSure->setObjectName(QStringLiteral("SpnSure"));
    SpnSure->setRange(0, 86400);
    SpnSure->setSuffix(QStringLiteral(" ") + T("sn"));
    s->addRow(T("Tek Seferde Gönderilecek E-Posta  Sayısı"), SpnAdet);
    s->addRow(T("Bekleme Süresi"), SpnSure);
    b->addWidget(GrpSpam);
    v->addWidget(PanelBaslik);
    connect(BtnBaslik, &QPushButton::clicked, this, [this] { SetHeaderColapse(PanelBaslik->isVisible()); });

    // the tabs
    PageControl1 = new QTabWidget(this);
    TabMesaj = new QWidget(PageControl1);
    auto* m = new QVBoxLayout(TabMesaj);
    auto* mod = new QGroupBox(T("E-Posta  hazırlama şekli"), TabMesaj);
    auto* ml = new QHBoxLayout(mod);
    RbGrafik = new QRadioButton(T("Grafik HTML Editör"), mod);
    RbGrafik->setObjectName(QStringLiteral("RbGrafik"));
    RbMetin = new QRadioButton(T("Metin HTML Editör"), mod);
    RbMetin->setObjectName(QStringLiteral("RbMetin"));
    RbDuz = new QRadioButton(T("Düz Metin"), mod);
    RbDuz->setObjectName(QStringLiteral("RbDuz"));
    for (QRadioButton* r : {RbGrafik, RbMetin, RbDuz}) ml->addWidget(r);
    m->addWidget(mod);
    auto* konu = new QFormLayout;
    EdtKonu = new QLineEdit(TabMesaj);
    EdtKonu->setObjectName(QStringLiteral("EdtKonu"));
    konu->addRow(T("Konu"), EdtKonu);
    m->addLayout(konu);
    auto* govde = new QHBoxLayout;
    XHtmlEditor = new QTextEdit(TabMesaj);
    XHtmlEditor->setObjectName(QStringLiteral("XHtmlEditor"));
    XHtmlEditor->setAcceptRichText(true);
    Memo = new QPlainTextEdit(TabMesaj);
    Memo->setObjectName(QStringLiteral("Memo"));
    auto* renk = new HtmlRenkleri(Memo->document());
    govde->addWidget(XHtmlEditor, 1);
    govde->addWidget(Memo, 1);
    LstAlanlar = new QTreeWidget(TabMesaj);
    LstAlanlar->setObjectName(QStringLiteral("LstAlanlar"));
    LstAlanlar->setHeaderLabels({T("Alan")});
    LstAlanlar->setRootIsDecorated(false);
    auto* alanlar = new QVBoxLayout;
    alanlar->addWidget(new QLabel(T("Kullanılabilecek alanlar"), TabMesaj));
    alanlar->addWidget(LstAlanlar);
    auto* alanKutusu = new QWidget(TabMesaj);
    alanKutusu->setObjectName(QStringLiteral("PanelAlanlar"));
    alanKutusu->setLayout(alanlar);
    govde->addWidget(alanKutusu);
    m->addLayout(govde, 1);
    auto* gd = new QHBoxLayout;
    BtnGovdeEkle = new QPushButton(T("Ekle"), TabMesaj);
    BtnGovdeEkle->setObjectName(QStringLiteral("BtnGovdeEkle"));
    BtnGovdeKaydet = new QPushButton(T("Kaydet"), TabMesaj);
    BtnGovdeKaydet->setObjectName(QStringLiteral("BtnGovdeKaydet"));
    gd->addWidget(BtnGovdeEkle);
    gd->addWidget(BtnGovdeKaydet);
    gd->addStretch();
    m->addLayout(gd);
    PageControl1->addTab(TabMesaj, T("Mesaj"));
    TabOnizleme = new QWidget(PageControl1);
    Onizleme = new QTextBrowser(TabOnizleme);
    Onizleme->setObjectName(QStringLiteral("Onizleme"));
    (new QVBoxLayout(TabOnizleme))->addWidget(Onizleme);
    PageControl1->addTab(TabOnizleme, T("Ön İzleme"));
    TabEkler = new QWidget(PageControl1);
    auto* e = new QVBoxLayout(TabEkler);
    GrdEkler = new QTableWidget(0, 1, TabEkler);
    GrdEkler->setObjectName(QStringLiteral("GrdEkler"));
    GrdEkler->setHorizontalHeaderLabels({T("Dosya")});
    GrdEkler->horizontalHeader()->setStretchLastSection(true);
    GrdEkler->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrdEkler->setSelectionBehavior(QAbstractItemView::SelectRows);
    e->addWidget(GrdEkler);
    auto* ed = new QHBoxLayout;
    BtnEkEkle = new QPushButton(T("Ekle"), TabEkler);
    BtnEkEkle->setObjectName(QStringLiteral("BtnEkEkle"));
    BtnEkSil = new QPushButton(T("Sil"), TabEkler);
    BtnEkSil->setObjectName(QStringLiteral("BtnEkSil"));
    ed->addWidget(BtnEkEkle);
    ed->addWidget(BtnEkSil);
    ed->addStretch();
    e->addLayout(ed);
    PageControl1->addTab(TabEkler, T("Ekler"));
    TabHatalar = new QWidget(PageControl1);
    MemoHatalar = new QPlainTextEdit(TabHatalar);
    MemoHatalar->setObjectName(QStringLiteral("MemoHatalar"));
    MemoHatalar->setReadOnly(true);
    (new QVBoxLayout(TabHatalar))->addWidget(MemoHatalar);
    PageControl1->addTab(TabHatalar, T("Hatalar"));
    TabGonderilmeyen = new QWidget(PageControl1);
    GrdGonderilmeyen = new QTableWidget(0, 3, TabGonderilmeyen);
    GrdGonderilmeyen->setObjectName(QStringLiteral("GrdGonderilmeyen"));
    GrdGonderilmeyen->setHorizontalHeaderLabels({T("Konu"), T("Tarih"), T("E-Posta Adeti")});
    GrdGonderilmeyen->horizontalHeader()->setStretchLastSection(true);
    GrdGonderilmeyen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrdGonderilmeyen->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrdGonderilmeyen->setSelectionMode(QAbstractItemView::SingleSelection);
    (new QVBoxLayout(TabGonderilmeyen))->addWidget(GrdGonderilmeyen);
    PageControl1->addTab(TabGonderilmeyen, T("Gönderilemeyenler Listesi"));
    v->addWidget(PageControl1, 1);

    // bottom
    auto* alt = new QHBoxLayout;
    BtnGonder = new QPushButton(T("Gönder"), this);
    BtnGonder->setObjectName(QStringLiteral("BtnGonder"));
    BtnGonder->setAutoDefault(false);
    BtnTemizle = new QPushButton(T("Gönderilemeyenler Listesini Temizle"), this);
    BtnTemizle->setObjectName(QStringLiteral("BtnTemizle"));
    BtnTemizle->setAutoDefault(false);
    BtnTemizle->hide();
    alt->addWidget(BtnGonder, 1);
    alt->addWidget(BtnTemizle, 1);
    v->addLayout(alt);
    StatusBar = new QLabel(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    v->addWidget(StatusBar);

    // the progress panel
    DlgIlerleme = new QDialog(this);
    DlgIlerleme->setObjectName(QStringLiteral("DlgIlerleme"));
    DlgIlerleme->setWindowTitle(T("Bekleyiniz"));
    auto* p = new QVBoxLayout(DlgIlerleme);
    LblGonderiliyor = new QLabel(T("Gönderiliyor"), DlgIlerleme);
    LblGonderiliyor->setObjectName(QStringLiteral("LblGonderiliyor"));
    ProgressBar1 = new QProgressBar(DlgIlerleme);
    ProgressBar1->setFormat(QStringLiteral("%v/%m"));
    BtnIptal = new QPushButton(T("Mail Gönderimini İptal Et"), DlgIlerleme);
    BtnIptal->setObjectName(QStringLiteral("BtnIptal"));
    BtnIptal->setAutoDefault(false);
    p->addWidget(LblGonderiliyor);
    p->addWidget(ProgressBar1);
    p->addWidget(BtnIptal);
    // the multi-line address panel
    DlgAdres = new QDialog(this);
    DlgAdres->setObjectName(QStringLiteral("DlgAdres"));
    auto* d = new QVBoxLayout(DlgAdres);
    d->addWidget(new QLabel(T("Birden fazla e-posta adresini alt alta yazınız."), DlgAdres));
    MemoAdres = new QPlainTextEdit(DlgAdres);
    MemoAdres->setObjectName(QStringLiteral("MemoAdres"));
    d->addWidget(MemoAdres);
    auto* dd = new QHBoxLayout;
    BtnAdresTamam = new QPushButton(T("Tamam"), DlgAdres);
    BtnAdresTamam->setObjectName(QStringLiteral("BtnAdresTamam"));
    BtnAdresVazgec = new QPushButton(T("Vazgeç"), DlgAdres);
    BtnAdresVazgec->setObjectName(QStringLiteral("BtnAdresVazgec"));
    dd->addStretch();
    dd->addWidget(BtnAdresTamam);
    dd->addWidget(BtnAdresVazgec);
    d->addLayout(dd);

    auto modDegisti = [this, renk] {
        const int i = Mod();
        XHtmlEditor->setVisible(i == 0);
        Memo->setVisible(i != 0);
        renk->Acik = i == 1;
        renk->rehighlight();
    };
    for (QRadioButton* r : {RbGrafik, RbMetin, RbDuz}) connect(r, &QRadioButton::toggled, this, modDegisti);
    RbGrafik->setChecked(true);
    connect(BtnCokSatir, &QPushButton::clicked, this, &TMailFormF::CokSatirYaz);
    connect(BtnAdresTamam, &QPushButton::clicked, this, [this] {
        QString r;
        for (QString s : MemoAdres->toPlainText().split(QLatin1Char('\n'))) {
            if (s.trimmed().isEmpty()) continue;
            r += s.remove(QLatin1Char(';')) + QLatin1Char(';');
        }
        EdtAlici->setText(r);
        DlgAdres->accept();
    });
    connect(BtnAdresVazgec, &QPushButton::clicked, DlgAdres, &QDialog::reject);
    connect(LstAlanlar, &QTreeWidget::itemDoubleClicked, this, [this] { alanCiftTik(); });
    connect(BtnEkEkle, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(this, T("Ekle"));
        if (!f.isEmpty()) EkEkle(f);
    });
    connect(BtnEkSil, &QPushButton::clicked, this, [this] {
        const int r = GrdEkler->currentRow();
        if (r < 0 || r >= Ekler.size()) return;
        Ekler.removeAt(r);
        ekleriGoster();
    });
    connect(BtnGovdeEkle, &QPushButton::clicked, this, [this] { govdeEkle(); });
    connect(BtnGovdeKaydet, &QPushButton::clicked, this, [this] { govdeKaydet(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) { sekmeDegisti(i); });
    connect(BtnGonder, &QPushButton::clicked, this, &TMailFormF::GonderClick);
    connect(GrdGonderilmeyen, &QTableWidget::cellDoubleClicked, this, &TMailFormF::GonderClick);
    connect(BtnTemizle, &QPushButton::clicked, this, &TMailFormF::ListeyiTemizle);
    connect(BtnIptal, &QPushButton::clicked, this, &TMailFormF::IptalClick);
    MailDLL.OnStatus = [this](const QString& s) { StatusBar->setText(s); };

    // the boxes kept with the user's settings under the form's name (not the password)
    if (ZtGenel1) {
        formDosya_ = new TZtAppIniFileStorage(this);
        formDosya_->FileName = QDir(ZtGenel1->FormAyarDizini()).filePath(QStringLiteral("TMailFormF.ini"));
        formDosya_->Reload();
        formDurum_ = new TZtFormStorage(this);
        formDurum_->AppStorage = formDosya_;
        formDurum_->AppStoragePath = QStringLiteral("MailFormF\\");
        formDurum_->StoredProps = {QStringLiteral("EdtSunucu.text"),    QStringLiteral("EdtGonderen.text"),
                                   QStringLiteral("EdtKullanici.text"), QStringLiteral("SpnPort.value"),
                                   QStringLiteral("ChkKopya.checked"),  QStringLiteral("ChkSSL.checked"),
                                   QStringLiteral("SpnAdet.value"),     QStringLiteral("SpnSure.value"),
                                   QStringLiteral("RbGrafik.checked"),  QStringLiteral("RbMetin.checked"),
                                   QStringLiteral("RbDuz.checked"),     QStringLiteral("EdtGorunen.text")};
        formDurum_->RestoreProps();
    }
    resize(760, 640);
}

TMailFormF::~TMailFormF() {
    if (!kapandi_) ayarlariYaz();
    if (formDurum_) {
        formDurum_->SaveProps();
        formDosya_->Flush();
    }
}

int TMailFormF::Mod() const { return RbMetin->isChecked() ? 1 : RbDuz->isChecked() ? 2 : 0; }

void TMailFormF::ModSec(int i) { (i == 1 ? RbMetin : i == 2 ? RbDuz : RbGrafik)->setChecked(true); }

QString TMailFormF::KuyrukKoku() const {
    TZtGenelCmp* g = ZtGenel ? ZtGenel : ZtGenel1;
    return (g ? g->TempDizini() : QDir::tempPath() + QLatin1Char('/')) + QStringLiteral("Mail/");
}

void TMailFormF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (acildi_) return;
    acildi_ = true;
    const bool tek = SrkMail;
    PanelAlici->setVisible(tek);
    GrpSpam->setVisible(!tek);
    if (!SrkMail && FieldCombo) {
        RxFieldList.clear();
        for (int i = 1; i < FieldCombo->count(); ++i)
            RxFieldList.append({FieldCombo->FieldList.value(i), FieldCombo->itemText(i)});
    }
    LstAlanlar->clear();
    for (const auto& a : RxFieldList) new QTreeWidgetItem(LstAlanlar, {a.second});
    ayarlariOku();
}

void TMailFormF::done(int r) {
    if (!kapandi_) {
        kapandi_ = true;
        ayarlariYaz();
    }
    TZtFormBaseF::done(r);
}

void TMailFormF::ayarlariOku() {
    if (StorageFileName.isEmpty()) return;
    const bool vardi = QFile::exists(StorageFileName);
    Storage.StoredValues.Clear();
    // "RCV_MAIL" is never read or written
    for (const char* ad : {"HOST", "PORT", "SSL", "SENDER_MAIL", "DISPLAY_NAME", "USER_NAME", "USER_PASS", "COPY_MAIL", "READ_CONFIRM", "SEND_MAIL_COUNT", "WAIT_TIME", "MAIL_EDITOR"}) {
        TStoredValue& v = Storage.StoredValues.Add();
        v.Name = QLatin1String(ad);
        v.Encode = v.Name == QLatin1String("USER_PASS");
    }
    Storage.SetActive(true);
    Storage.SetFileName(StorageFileName);
    Storage.RestoreValues();
    if (!vardi) return;
    auto oku = [&](const char* ad) { return Storage.StoredValue1(QLatin1String(ad)).toString(); };
    auto sayi = [&](const char* ad, int varsayilan) {
        bool ok = false;
        const int n = oku(ad).toInt(&ok);
        return ok ? n : varsayilan;
    };
    auto evet = [&](const char* ad) {
        const QString s = oku(ad).toLower();
        return s == QLatin1String("true") || s == QLatin1String("1");
    };
    EdtSunucu->setText(oku("HOST"));
    SpnPort->setValue(sayi("PORT", 25));
    ChkSSL->setChecked(evet("SSL"));
    EdtGonderen->setText(oku("SENDER_MAIL"));
    EdtGorunen->setText(oku("DISPLAY_NAME"));
    EdtKullanici->setText(oku("USER_NAME"));
    EdtParola->setText(oku("USER_PASS"));
    ChkKopya->setChecked(evet("COPY_MAIL"));
    ChkOkundu->setChecked(evet("READ_CONFIRM"));
    SpnAdet->setValue(sayi("SEND_MAIL_COUNT", 0));
    SpnSure->setValue(sayi("WAIT_TIME", 0));
    ModSec(sayi("MAIL_EDITOR", 0));
}

void TMailFormF::ayarlariYaz() {
    if (StorageFileName.isEmpty() || !Storage.Active() || Storage.FileName().isEmpty()) return;
    auto yaz = [&](const char* ad, const QVariant& v) { Storage.SetStoredValue(QLatin1String(ad), v); };
    auto bool_ = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
    yaz("HOST", EdtSunucu->text());
    yaz("PORT", QString::number(SpnPort->value()));
    yaz("SSL", bool_(ChkSSL->isChecked()));
    yaz("SENDER_MAIL", EdtGonderen->text());
    yaz("DISPLAY_NAME", EdtGorunen->text());
    yaz("USER_NAME", EdtKullanici->text());
    yaz("USER_PASS", EdtParola->text());
    yaz("COPY_MAIL", bool_(ChkKopya->isChecked()));
    yaz("READ_CONFIRM", bool_(ChkOkundu->isChecked()));
    yaz("SEND_MAIL_COUNT", QString::number(SpnAdet->value()));
    yaz("WAIT_TIME", QString::number(SpnSure->value()));
    yaz("MAIL_EDITOR", QString::number(Mod()));
    Storage.SaveValues();
}

QString TMailFormF::GetMesaj() const {
    if (Mod() == 2) return Memo->toPlainText();
    return XHtmlEditor ? XHtmlEditor->toHtml() : QString();
}

void TMailFormF::SetMesaj(const QString& AContent) {
    if (XHtmlEditor) XHtmlEditor->setHtml(AContent);
    Memo->appendPlainText(AContent);
}

void TMailFormF::SetMesaj(const QStringList& AList) {
    if (XHtmlEditor) {
        QString s = AList.join(QStringLiteral("\r\n"));
        s.replace(QLatin1String("\r\n"), QLatin1String("<br/>")).replace(QLatin1Char('\r'), QLatin1String("<br/>"));
        XHtmlEditor->setHtml(s);
    }
    Memo->setPlainText(AList.join(QLatin1Char('\n')));
}

void TMailFormF::SetHeaderColapse(bool AKapat) {
    PanelBaslik->setVisible(!AKapat);
    BtnBaslik->setText(AKapat ? QStringLiteral("+") : QStringLiteral("-"));
}

void TMailFormF::EkEkle(const QString& Dosya) {
    if (!QFileInfo(Dosya).isFile()) return;
    Ekler << Dosya;
    ekleriGoster();
}

void TMailFormF::ekleriGoster() {
    GrdEkler->setRowCount(int(Ekler.size()));
    for (int i = 0; i < Ekler.size(); ++i) GrdEkler->setItem(i, 0, new QTableWidgetItem(Ekler[i]));
}

void TMailFormF::CokSatirYaz() {
    QStringList satirlar;
    for (const QString& s : EdtAlici->text().split(QLatin1Char(';')))
        if (!s.trimmed().isEmpty()) satirlar << s;
    MemoAdres->setPlainText(satirlar.join(QLatin1Char('\n')));
    DlgAdres->exec();
}

void TMailFormF::alanCiftTik() {
    const int i = LstAlanlar->indexOfTopLevelItem(LstAlanlar->currentItem());
    if (!XHtmlEditor || i < 0 || i >= RxFieldList.size()) return;
    QApplication::clipboard()->setText(QLatin1Char('[') + RxFieldList[i].first + QLatin1Char(']'));
    QWidget* hedef = XHtmlEditor->isVisible() ? static_cast<QWidget*>(XHtmlEditor) : Memo;
    hedef->setFocus();
    QKeyEvent basildi(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"));
    QKeyEvent birakildi(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"));
    QApplication::sendEvent(hedef, &basildi);
    QApplication::sendEvent(hedef, &birakildi);
}

void TMailFormF::govdeEkle() {
    if (!XHtmlEditor) return;
    const QString f = QFileDialog::getOpenFileName(this, T("Ekle"), QString(), QLatin1String(kDosyaSuzgeci));
    if (f.isEmpty()) return;
    QFile d(f);
    if (!d.open(QIODevice::ReadOnly)) {
        bilgi(T("Dosya okunamadı.") + QLatin1Char(' ') + f);
        return;
    }
    const QString s = QString::fromUtf8(d.readAll());
    if (Mod() == 0)
        XHtmlEditor->setHtml(QString(s).replace(QLatin1String("%20"), QLatin1String(" ")));
    else
        Memo->setPlainText(s);
}

void TMailFormF::govdeKaydet() {
    if (!XHtmlEditor) return;
    const QString f = QFileDialog::getSaveFileName(this, T("Kaydet"), QString(), QLatin1String(kDosyaSuzgeci));
    if (f.isEmpty()) return;
    QSaveFile d(f);
    const QByteArray b = (Mod() == 0 ? XHtmlEditor->toHtml() : Memo->toPlainText()).toUtf8();
    if (!d.open(QIODevice::WriteOnly) || d.write(b) != b.size() || !d.commit())
        bilgi(T("Dosya yazılamadı.") + QLatin1Char(' ') + f);
}

QString TMailFormF::metin() const { return Mod() == 0 ? XHtmlEditor->toHtml() : Memo->toPlainText(); }

void TMailFormF::onizle() {
    QString html = metin();
    if (!SrkMail && Ds && Ds->active()) html = mailkuyruk::AlanlariDoldur(html, *Ds);
    TZtGenelCmp* g = ZtGenel ? ZtGenel : ZtGenel1;
    const QString dosya = (g ? g->TempDizini() : QDir::tempPath() + QLatin1Char('/')) + QStringLiteral("preview.html");
    QDir().mkpath(QFileInfo(dosya).absolutePath());
    QSaveFile f(dosya);
    const QByteArray b = html.toUtf8();
    if (f.open(QIODevice::WriteOnly) && f.write(b) == b.size()) f.commit();
    Onizleme->setSearchPaths({QFileInfo(dosya).absolutePath()});
    Onizleme->setHtml(html);
}

void TMailFormF::sekmeDegisti(int i) {
    QWidget* w = PageControl1->widget(i);
    if (Mod() == 0) {
        if (w == TabOnizleme && XHtmlEditor) onizle();
    } else
        onizle();
    if (w == TabGonderilmeyen) {
        BtnTemizle->show();
        BtnGonder->setText(T("Seçili Gönderilemeyen Mailleri Gönder"));
        GonderilmeyenleriTara();
    } else {
        BtnTemizle->hide();
        BtnGonder->setText(T("Gönder"));
    }
}

void TMailFormF::GonderilmeyenleriTara() {
    TZtGenelCmp* g = ZtGenel ? ZtGenel : ZtGenel1;
    if (g) g->FFormFiltreBasla(this, nullptr, T("Mailler taranıyor."));
    Gonderilmeyen_M = mailkuyruk::Tara(KuyrukKoku());
    if (g) g->FFormFiltreBitir(this, nullptr);
    GrdGonderilmeyen->setRowCount(int(Gonderilmeyen_M.size()));
    for (int i = 0; i < Gonderilmeyen_M.size(); ++i) {
        const auto& r = Gonderilmeyen_M[i];
        GrdGonderilmeyen->setItem(i, 0, new QTableWidgetItem(r.Konu));
        GrdGonderilmeyen->setItem(
            i, 1, new QTableWidgetItem(r.Tarih.isValid() ? QLocale().toString(r.Tarih, QLocale::ShortFormat) : QString()));
        GrdGonderilmeyen->setItem(i, 2, new QTableWidgetItem(QString::number(r.Adet)));
    }
    if (!Gonderilmeyen_M.isEmpty()) GrdGonderilmeyen->selectRow(0);
}

void TMailFormF::ListeyiTemizle() {
    if (!soru(T("Gönderilemeyen mailler listesi temizlenecektir.") + QStringLiteral("\r\n") +
              T("Devam etmek istiyor musunuz?")))
        return;
    TZtGenelCmp* g = ZtGenel ? ZtGenel : ZtGenel1;
    if (g) g->FFormFiltreBasla(this, nullptr, T("Mailler temizleniyor."));
    mailkuyruk::Temizle(KuyrukKoku());
    if (g) g->FFormFiltreBitir(this, nullptr);
    GonderilmeyenleriTara();
}

void TMailFormF::govdeHazirla() {
    HTMLPartBody = mailkuyruk::GovdeHazirla(metin(), &RxHTMLImages);
}

QString TMailFormF::mesajOlustur(const QString& Adres) {
    ztmail::TSendData& d = MailDLL.SendData;
    d.Clear();
    d.HtmlText = !SrkMail && Ds ? mailkuyruk::AlanlariDoldur(HTMLPartBody, *Ds) : HTMLPartBody;
    d.SenderMail = EdtGonderen->text().trimmed();
    d.ReceiverMail = Adres;
    d.Subject = EdtKonu->text();
    d.ReadMore = ChkOkundu->isChecked();
    d.DisplayText = EdtGorunen->text().trimmed().isEmpty()
                        ? d.SenderMail
                        : EdtGorunen->text().trimmed() + QLatin1Char('<') + d.SenderMail + QLatin1Char('>');
    if (!SrkMail && Ds)
        if (db::Field* f = Ds->findField(QStringLiteral("MAIL_ATTACHMENT")))
            if (QFileInfo(f->asString()).isFile()) d.Files << f->asString();
    for (const QString& e : Ekler)
        if (QFileInfo(e).isFile()) d.Files << e;
    for (const auto& r : RxHTMLImages)
        if (QFileInfo(r.Dosya).isFile()) {
            d.HtmlFiles << r.Dosya;
            d.HtmlFilesContentIds << r.Id;
        }
    return mailkuyruk::MesajYaz(MailDLL, GonderilecekDizin, Adres);
}

bool TMailFormF::kuyrukHazirla() {
    GonderilecekDizin = QDir(KuyrukKoku()).filePath(mailkuyruk::KlasorAdi(EdtKonu->text(), QDateTime::currentDateTime()));
    QDir().mkpath(GonderilecekDizin);
    TZtGenelCmp* g = ZtGenel ? ZtGenel : ZtGenel1;
    if (g) g->FFormFiltreBasla(this, nullptr, T("Mail dosyaları hazırlanıyor."));
    bool basarili = true;
    if (SrkMail) {
        for (const QString& a : mailkuyruk::Alicilar(EdtAlici->text(), ChkKopya->isChecked(), EdtGonderen->text().trimmed())) {
            const QString r = mesajOlustur(a);
            if (!r.isEmpty()) {
                MemoHatalar->appendPlainText(a + QStringLiteral(" - ") + T("Hata") + QStringLiteral(" : ") + r);
                basarili = false;
            }
        }
    } else if (Ds && Ds->active()) {
        Ds->disableControls();
        for (Ds->first(); !Ds->eof(); Ds->next()) {
            bool devam = true;
            if (BeforeMailDosya) BeforeMailDosya(*Ds, devam);
            if (!devam) continue;
            db::Field* mf = Ds->findField(EMailField);
            const QString adres = mf ? mf->asString().trimmed() : QString();
            const QString kod = Ds->fieldCount() > 0 ? Ds->field(0).displayText() : QString();
            if (adres.isEmpty()) {
                MemoHatalar->appendPlainText(T("Bilg.Kodu : ") + kod + QStringLiteral(" - ") +
                                             T("Mail adresi belirtilmemis."));
                continue;
            }
            if (!mesajOlustur(adres).isEmpty()) {
                MemoHatalar->appendPlainText(T("Bilg.Kodu : ") + kod + QStringLiteral(" - ") +
                                             T("Mail adresi hatalı olabilir.") + adres);
                basarili = false;
            }
        }
        Ds->first();
        Ds->enableControls();
    }
    if (g) g->FFormFiltreBitir(this, nullptr);
    return basarili;
}

void TMailFormF::GonderClick() {
    Gonderilemeyenler = false;
    int secili = -1;
    if (PageControl1->currentWidget() == TabGonderilmeyen) {
        if (Gonderilmeyen_M.isEmpty()) {
            bilgi(T("Listelenmiş kayıt bulunamadı."));
            return;
        }
        secili = qMax(0, GrdGonderilmeyen->currentRow());
        if (!soru(Gonderilmeyen_M[secili].Konu + QLatin1Char(' ') + T("konulu gönderilemeyen mailler gönderilecektir.") +
                  QStringLiteral("\r\n") + T("Devam etmek istiyor musunuz?")))
            return;
        EdtKonu->setText(Gonderilmeyen_M[secili].Konu);
        Gonderilemeyenler = true;
    }
    PageControl1->setCurrentIndex(0);
    struct Kontrol {
        bool bos;
        const char* mesaj;
        QWidget* w;
    };
    const Kontrol kontroller[] = {
        {!(InternetVar ? InternetVar() : true), "Aktif bir internet bağlantısı bulunamadı.", BtnGonder},
        {EdtSunucu->text().trimmed().isEmpty(), "Mail sunucu adresini giriniz.", EdtSunucu},
        {EdtGonderen->text().trimmed().isEmpty(), "Mail adresinizi giriniz.", EdtGonderen},
        {EdtKullanici->text().trimmed().isEmpty(), "Kullanıcı adınızı giriniz.", EdtKullanici},
        {EdtParola->text().isEmpty(), "Kullanıcı parolanızı giriniz.", EdtParola},
        {EdtKonu->text().trimmed().isEmpty(), "Mail konusunu giriniz.", EdtKonu},
        {SrkMail && EdtAlici->text().trimmed().isEmpty(), "Alıcı Mail adresini giriniz.", EdtAlici},
    };
    for (const Kontrol& k : kontroller) {
        if (!k.bos) continue;
        if (k.w == EdtAlici) SetHeaderColapse(false);
        bilgi(T(k.mesaj));
        k.w->setFocus();
        return;
    }
    MemoHatalar->clear();
    govdeHazirla();
    ProgressBar1->setValue(0);
    GonderimIptal = false;
    if (Gonderilemeyenler)
        GonderilecekDizin = Gonderilmeyen_M[secili].Dizin;
    else if (!kuyrukHazirla()) {
        bilgi(T("Gönderilecek mail dosyaları hazırlanırken bazı hatalar tesbit edildi. Mail adresleri yanlış girilmiş "
                "olabilir. Lütfen kontrol ediniz."));
        return;
    }
    QMetaObject::invokeMethod(this, &TMailFormF::GonderimDongusu, Qt::QueuedConnection);
    DlgIlerleme->exec();
}

void TMailFormF::IptalClick() {
    if (!soru(T("Mail gönderimi iptal edilecektir.") + QStringLiteral("\r\n") + T("Devam etmek istiyor musunuz?"))) return;
    GonderimIptal = true;
    DlgIlerleme->reject();
}

void TMailFormF::GonderimDongusu() {
    BasariliGonderimLst.clear();
    mailkuyruk::Gonderici g;
    g.Iptal = [this] { return GonderimIptal; };
    g.Durum = [this](const QString& s) { LblGonderiliyor->setText(s); };
    g.Ilerleme = [this](int i, int n) {
        ProgressBar1->setMaximum(n);
        ProgressBar1->setValue(i);
        emit Ilerledi(i, n);
        QApplication::processEvents();
    };
    g.Bekle = Bekle;
    mailkuyruk::Ayarlar a;
    a.Port = SpnPort->value();
    a.Sunucu = EdtSunucu->text().trimmed();
    a.Kullanici = EdtKullanici->text();
    a.Parola = EdtParola->text();
    a.SSL = ChkSSL->isChecked();
    a.TekSeferde = SpnAdet->value();
    a.BeklemeSn = SpnSure->value();
    a.Koruma = !GrpSpam->isHidden();
    if (ZtGenel1) MailDLL.Kutuphane().SetCAFile(ZtGenel1->MailCAFile);
    ProgressBar1->setMaximum(int(QDir(GonderilecekDizin).entryList({QStringLiteral("*.msg")}, QDir::Files).size()));
    const mailkuyruk::Sonuc s = g.Gonder(MailDLL, GonderilecekDizin, a);
    MailListesi = s.Hepsi;
    BasariliGonderimLst = s.Basarili;
    for (const QString& h : s.Hatalar) MemoHatalar->appendPlainText(h);
    if (MailDLL.Connected()) {
        MailDLL.Disconnect(false);
        MailDLL.Disconnect(true);
    }
    if (!s.Mesaj.isEmpty()) bilgi(s.Mesaj);
    if (!MemoHatalar->toPlainText().isEmpty()) {
        bilgi(T("Gönderim tamamlandı fakat bazı hatalar oluştu."));
        PageControl1->setCurrentWidget(TabHatalar);
    } else
        bilgi(T("Gönderim tamamlandı."));
    if (OnBitti) OnBitti(MailListesi, BasariliGonderimLst);
    DlgIlerleme->accept();
}
