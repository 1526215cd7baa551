#include "accessories/K_MailU.h"

#include "accessories/MailKurallari.h"
#include "accessories/MailLog.h"
#include "accounts/D_CariU.h"
#include "accounts/forms/CariFormlari.h"
#include "core/general/ZtGenel.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/net/MimeYazici.h"
#include "platform/net/Smtp.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/MesajF.h"
#include "shell/services/Klasor.h"

#include <QApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QSaveFile>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }

QStringList adresler(const QString& s) {
    QStringList out;
    for (const QString& p : s.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts))
        if (!p.trimmed().isEmpty()) out << p.trimmed();
    return out;
}
} // namespace

TK_MailF::TK_MailF(QWidget* Owner) : TZtFormBaseF(Owner) {
    setObjectName(QStringLiteral("K_MailF"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    auto edit = [&](const char* ad, const char* etiket) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(ad));
        f->addRow(T(etiket), e);
        // Enter moves on
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        return e;
    };
    EdtSunucu = edit("EdtSunucu", "Sunucu Adresi");
    EdtPort = edit("EdtPort", "Port No");
    EdtPort->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EdtPort));
    EdtKullanici = edit("EdtKullanici", "Kullanıcı Adı");
    EdtParola = edit("EdtParola", "Parolası");
    EdtParola->setEchoMode(QLineEdit::Password);
    EdtGonderen = edit("EdtGonderen", "Mail Adresi");
    EdtDonus = edit("EdtDonus", "Dönüş Adresi");
    EdtKime = edit("EdtKime", "Kime");
    LblKime = qobject_cast<QLabel*>(f->labelForField(EdtKime));
    BtnBul = new QPushButton(T("Cari kartından E-Mail adresi bul (F5)"), this);
    BtnBul->setObjectName(QStringLiteral("BtnBul"));
    BtnBul->setAutoDefault(false);
    f->addRow(QString(), BtnBul);
    EdtKonu = edit("EdtKonu", "Konusu");
    v->addLayout(f);
    PageControl1 = new QTabWidget(this);
    MemoMesaj = new QPlainTextEdit(this);
    MemoMesaj->setObjectName(QStringLiteral("MemoMesaj"));
    MemoImza = new QPlainTextEdit(this);
    MemoImza->setObjectName(QStringLiteral("MemoImza"));
    PageControl1->addTab(MemoMesaj, T("Mesaj"));
    PageControl1->addTab(MemoImza, T("İmza"));
    auto* sablon = new QHBoxLayout;
    auto ikon = [&](const char* ad, QStyle::StandardPixmap resim, const char* ipucu) {
        auto* b = new QPushButton(style()->standardIcon(resim), QString(), this);
        b->setObjectName(QLatin1String(ad));
        b->setToolTip(T(ipucu));
        b->setAutoDefault(false);
        sablon->addWidget(b);
        return b;
    };
    BtnSablonKaydet = ikon("BtnSablonKaydet", QStyle::SP_DialogSaveButton, "Şablonu Kaydet");
    BtnSablonAc = ikon("BtnSablonAc", QStyle::SP_DialogOpenButton, "Şablon Aç");
    sablon->addStretch();
    v->addLayout(sablon);
    v->addWidget(PageControl1);
    auto* d = new QHBoxLayout;
    auto dugme = [&](const char* ad, const char* yazi) {
        auto* b = new QPushButton(T(yazi), this);
        b->setObjectName(QLatin1String(ad));
        b->setAutoDefault(false);
        d->addWidget(b);
        return b;
    };
    BtnBasla = dugme("BtnBasla", "Göndermeya Başla");
    BtnGonder = dugme("BtnGonder", "Gönder");
    BtnOrnek = dugme("BtnOrnek", "Örnek Göster");
    BtnYardim = dugme("BtnYardim", "Yardım");
    v->addLayout(d);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->hide();
    v->addWidget(ProgressBar1);
    StatusBar = new QLabel(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    v->addWidget(StatusBar);
    connect(BtnGonder, &QPushButton::clicked, this, [this] { MailGonder(); });
    connect(BtnBasla, &QPushButton::clicked, this, [this] { TopluGonder(); });
    connect(BtnOrnek, &QPushButton::clicked, this, [this] {
        if (ZtGenel1) ZtGenel1->MesajBilgi(MailMesajAyarla());
    });
    connect(BtnYardim, &QPushButton::clicked, this, [] {
        TMesajF& m = MesajFormu();
        m.setWindowTitle(T("Mail Yardım"));
        m.SatirEkle(T("Mail göndermeden önce kendi dizaynınızı yapabilirsiniz."));
        m.SatirEkle(T("Yapmanız gereken belirtilen tablo ve alanları mesaj metnine eklemek."));
        m.SatirEkle(VeriIniDizini() + T("Bakiye1.LMS isimli örnek olarak hazırlanmış dosyayı inceleyebilirsiniz."));
        m.SatirEkle(T("Kullanılabilir Tablolar ve Alanlar :"));
        m.SatirEkle(T("  BAKIYE (Bakiyeler Listesi) Tüm Alanlar"));
        m.SatirEkle(T("  AYAR.PARA_SIMGE"));
        m.SatirEkle(QStringLiteral("\r\n") +
                    T("Kullanılabilir alanları görmek için (Örn.: Bakiye Listesi) tablo üzerine sağ tuşla tıklayıp "
                      "\"Özelleştir\" bölümüne geçiniz. Burada bulunan alanların hepsini kullanabilirsiniz."));
        MesajFGoster();
    });
    connect(BtnBul, &QPushButton::clicked, this, &TK_MailF::CariBul);
    connect(BtnSablonKaydet, &QPushButton::clicked, this, &TK_MailF::SablonKaydet);
    connect(BtnSablonAc, &QPushButton::clicked, this, &TK_MailF::SablonAc);
    resize(560, 560);
}

void TK_MailF::showEvent(QShowEvent* e) {
    if (AnaF) setWindowTitle(AnaF->windowTitle());
    PageControl1->setCurrentIndex(0);
    Temizle();
    LblKime->setVisible(!TopluMail);
    EdtKime->setVisible(!TopluMail);
    BtnBul->setVisible(!TopluMail);
    BtnGonder->setVisible(!TopluMail);
    BtnBasla->setVisible(TopluMail);
    BtnOrnek->setVisible(TopluMail);
    BtnYardim->setVisible(TopluMail);
    TZtFormBaseF::showEvent(e);
}

void TK_MailF::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F2 && e->modifiers() == Qt::NoModifier && !TopluMail) {
        MailGonder();
        return;
    }
    if (e->key() == Qt::Key_F5 && e->modifiers() == Qt::NoModifier && !TopluMail) {
        CariBul();
        return;
    }
    TZtFormBaseF::keyPressEvent(e);
}

void TK_MailF::Temizle() {
    EdtKonu->clear();
    MemoMesaj->clear();
    if (!D_Genel) return;
    db::DataSet& a = D_Genel->Ayar_Ds;
    if (!a.active()) a.open();
    auto alan = [&](const char* n) { return a.isEmpty() ? QString() : a.fieldByName(QLatin1String(n)).asString(); };
    EdtSunucu->setText(alan("MAIL_HOST"));
    EdtPort->setText(alan("MAIL_PORT").toInt() > 0 ? alan("MAIL_PORT") : QStringLiteral("25"));
    EdtKullanici->setText(alan("MAIL_USER"));
    QString hata;
    EdtParola->setText(MailSifresi(&hata));
    if (!hata.isEmpty()) StatusBar->setText(hata);
    EdtGonderen->setText(alan("MAIL_FROM"));
    EdtDonus->setText(alan("MAIL_REPLYTO"));
    EdtKime->setText(alan("MAIL_TO"));
}

bool TK_MailF::dogrula() {
    const QString m = mailkural::Dogrula({EdtSunucu->text(), EdtPort->text(), EdtKullanici->text(), EdtParola->text(),
                                          EdtGonderen->text(), EdtKime->text(), EdtKonu->text()},
                                         TopluMail);
    if (m.isEmpty()) return true;
    if (ZtGenel1) ZtGenel1->MesajBilgi(m);
    return false;
}

QString TK_MailF::gonder(const QString& Kime, const QString& Metin) {
    net::MailIcerigi m;
    m.gonderen = EdtGonderen->text();
    m.yanitAdresi = EdtDonus->text();
    m.alicilar = adresler(Kime);
    m.konu = EdtKonu->text();
    m.html = Metin + QStringLiteral("\r\n\r\n") + MemoImza->toPlainText();
    m.duzMetin = true;
    m.ekler = Ekler;
    QByteArray mesaj;
    try {
        mesaj = net::mesajYaz(m);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    if (m.alicilar.isEmpty()) return T("Alıcının mail adresini belirtmelisiniz...");
    if (ZtGenel1 && !TopluMail) {
        // the last single message, for its size
        QSaveFile t(ZtGenel1->TempDizini() + QStringLiteral("MailTemp"));
        if (t.open(QIODevice::WriteOnly)) {
            t.write(mesaj);
            t.commit();
        }
        ProgressBar1->setMaximum(int(mesaj.size()));
        ProgressBar1->setValue(0);
    }
    QList<QByteArray> alicilar;
    for (const QString& a : m.alicilar) alicilar << a.toUtf8();
    const mailkural::Alanlar a{EdtSunucu->text(), EdtPort->text(), EdtKullanici->text(), EdtParola->text(),
                               EdtGonderen->text(), Kime, EdtKonu->text()};
    if (!Ekler.isEmpty()) durum("Encoding attachment");
    durum("Connecting");
    StatusBar->setText(T("Gönderiliyor..."));
    QApplication::processEvents();
    QString r;
    {
        net::SmtpBaglanti b(mailkural::Secenekler(a, ZtGenel1 ? ZtGenel1->MailCAFile : QString()));
        r = b.gonder(EdtGonderen->text().trimmed().toUtf8(), alicilar, mesaj);
        durum("Disconnecting");
    }
    durum("Disconnected");
    if (!r.isEmpty()) return r;
    if (!TopluMail) ProgressBar1->setValue(ProgressBar1->maximum());
    StatusBar->setText(T("Gönderildi..."));
    maillog::Yaz(maillog::Dosya(), QDate::currentDate(), Kime, EdtKonu->text());
    return {};
}

bool TK_MailF::MailGonder() {
    if (!dogrula()) return false;
    setEnabled(false);
    const QString r = gonder(EdtKime->text(), MemoMesaj->toPlainText());
    setEnabled(true);
    if (!r.isEmpty()) StatusBar->setText(r);
    return r.isEmpty();
}

QString TK_MailF::MailMesajAyarla() {
    return mailkural::MesajAyarla(
        MemoMesaj->toPlainText(),
        [this](const QString& t) -> db::DataSet* {
            if (t == QLatin1String("BAKIYE")) return MailData;
            if (t == QLatin1String("AYAR") && D_Genel) return &D_Genel->Ayar_Ds;
            return nullptr;
        },
        [](const QString& m) {
            if (ZtGenel1) ZtGenel1->MesajBilgi(m);
        });
}

bool TK_MailF::MailGonder2(const QString& MesajMetni) {
    if (!MailData) return false;
    db::Field* mf = MailData->findField(MailField);
    db::Field* kf = MailData->findField(KodField);
    const QString kime = mf ? mf->asString() : QString();
    const QString r = gonder(kime, MesajMetni);
    if (r.isEmpty()) return true;
    StatusBar->setText(r);
    Gonderilemeyenler << (kf ? kf->asString() : QString()) + QStringLiteral(" ") + kime;
    return false;
}

void TK_MailF::TopluGonder() {
    if (!dogrula() || !MailData) return;
    Gonderilemeyenler.clear();
    setEnabled(false);
    const int toplam = MailData->recordCount();
    ProgressBar1->setMaximum(toplam);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    for (MailData->first(); !MailData->eof(); MailData->next()) {
        MailGonder2(MailMesajAyarla());
        ProgressBar1->setValue(ProgressBar1->value() + 1);
        QApplication::processEvents();
    }
    ProgressBar1->hide();
    setEnabled(true);
    TMesajF& m = MesajFormu();
    m.setWindowTitle(T("Gönderme Durumu"));
    m.SatirEkle(T("Toplam Mail Sayısı : ") + QString::number(toplam));
    m.SatirEkle(T("Gönderilen Mail Sayısı : ") + QString::number(toplam - Gonderilemeyenler.size()));
    m.SatirEkle(T("Gönderilemen Mail Sayısı : ") + QString::number(Gonderilemeyenler.size()));
    if (!Gonderilemeyenler.isEmpty()) {
        m.SatirEkle(QStringLiteral("\r\n") + T("Gönderilemeyen Adresler : "));
        for (const QString& s : Gonderilemeyenler) m.SatirEkle(s);
    }
    MesajFGoster();
}

void TK_MailF::durum(const char* Asama) {
    StatusBar->setText(mailkural::Durum(QString::fromLatin1(Asama)));
    QApplication::processEvents();
}

void TK_MailF::CariBul() {
    if (TopluMail) return;
    carif::CariAra();
    if (SecilenCariBlKodu > 0 && carif::CariYukle(SecilenCariBlKodu))
        EdtKime->setText(D_Cari->Cari_Ds.fieldByName(QStringLiteral("EMAIL")).asString());
}

namespace {
QFileDialog* sablonDiyalogu(QWidget* Sahip, bool Kaydet) {
    auto* d = new QFileDialog(Sahip, Kaydet ? T("Şablonu Kaydet") : T("Şablon Aç"), VeriIniDizini(),
                              T("Lumora Mail Şablonları (*.LMS)"));
    d->setObjectName(QStringLiteral("SablonDiyalogu"));
    d->setOption(QFileDialog::DontUseNativeDialog);
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    if (Kaydet) {
        d->setAcceptMode(QFileDialog::AcceptSave);
        d->setDefaultSuffix(QStringLiteral("LMS"));
    } else
        d->setFileMode(QFileDialog::ExistingFile);
    return d;
}
} // namespace

void TK_MailF::SablonKaydet() {
    std::unique_ptr<QFileDialog> d(sablonDiyalogu(this, true));
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) return;
    const QString ad = d->selectedFiles().first();
    QSaveFile f(ad);
    const QByteArray b = MemoMesaj->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size() || !f.commit())
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Şablon dosyası yazılamadı.") + QLatin1Char(' ') + ad);
}

void TK_MailF::SablonAc() {
    std::unique_ptr<QFileDialog> d(sablonDiyalogu(this, false));
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) return;
    const QString ad = d->selectedFiles().first();
    QFile f(ad);
    if (!f.open(QIODevice::ReadOnly)) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Şablon dosyası okunamadı.") + QLatin1Char(' ') + ad);
        return;
    }
    MemoMesaj->setPlainText(QString::fromUtf8(f.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}
