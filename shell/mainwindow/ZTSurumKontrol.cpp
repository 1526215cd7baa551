/*
 * Asks a web service for the current version of the program, compares it with the running one and
 * offers the download in a dialog. OtoKontrolYap decides from a settings file whether a check is
 * due and calls Execute hidden; Execute copies its settings into the form and runs it. A visible
 * form prepares itself in showEvent and starts Kontrol by timer, while a hidden check runs Hazirla
 * and Kontrol first and opens the dialog just for a newer version. Closing the dialog writes the
 * check box and interval back to the same settings file.
 */
#include "shell/mainwindow/ZTSurumKontrol.h"

#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "platform/Clock.h"
#include "platform/net/Http.h"
#include "shell/generaldata/D_Genel.h"
#include "ui/forms/ZTFormHeader.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}

// The name=value lines of a settings file; empty when it is missing.
QStringList ayarOku(const QString& Dosya) { return QFileInfo::exists(Dosya) ? textlines::read(Dosya) : QStringList(); }
QString deger(const QStringList& L, const QString& Ad) {
    for (const QString& l : L)
        if (l.section(QLatin1Char('='), 0, 0).trimmed().compare(Ad, Qt::CaseInsensitive) == 0)
            return l.section(QLatin1Char('='), 1).trimmed();
    return {};
}
// Replaces the first line of that name in place or appends a new one; the other lines stay
// untouched, so several writers can share one settings file.
void degerYaz(QStringList& L, const QString& Ad, const QString& V) {
    for (QString& l : L)
        if (l.section(QLatin1Char('='), 0, 0).trimmed().compare(Ad, Qt::CaseInsensitive) == 0) {
            l = Ad + QLatin1Char('=') + V;
            return;
        }
    L << Ad + QLatin1Char('=') + V;
}

// The dots are removed before the conversion: "5.0.12" becomes 5012. Empty or non-numeric text
// counts as 0.
int sayi(QString s) {
    bool ok = false;
    const int n = s.remove(QLatin1Char('.')).toInt(&ok);
    return ok ? n : 0;
}

} // namespace

// Both page openings in Guncelle go through this replaceable function.
std::function<bool(const QUrl&)> TZTSurumKontrol::AdresAc = [](const QUrl& u) { return QDesktopServices::openUrl(u); };

TSurumSonucu SurumKarsilastir(const QByteArray& Cevap, const QString& ProgVers) {
    TSurumSonucu s;
    const QStringList satirlar =
        QString::fromUtf8(Cevap).replace(QStringLiteral("<br>"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    s.Surum = deger(satirlar, QStringLiteral("SURUM"));
    s.Kullanilan = ProgVers.mid(1);
    // only an https address is opened; anything else counts as none
    const QString link = deger(satirlar, QStringLiteral("DOWNLOADLINK"));
    const QUrl u(link, QUrl::StrictMode);
    if (u.isValid() && u.scheme() == QLatin1String("https") && !u.host().isEmpty()) s.Link = link;
    s.Yeni = sayi(s.Kullanilan.left(int(s.Surum.size()))) < sayi(s.Surum);
    return s;
}

TSurumKontrolF::TSurumKontrolF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("SurumKontrolF"));
    auto* ana = new QVBoxLayout(this);
    auto* baslik = new TZTFormHeader(this);
    baslik->setObjectName(QStringLiteral("ZTFormHeader1"));
    baslik->SetTitle(T("Sürüm Kontrol"));
    Image1 = new QLabel(baslik);
    Image1->setObjectName(QStringLiteral("Image1"));
    ana->addWidget(baslik);
    auto* g = new QGridLayout;
    auto satir = [&](QLabel*& l, const char* ad, const char* etiket) {
        const int r = g->rowCount();
        g->addWidget(new QLabel(T(etiket), this), r, 0);
        l = new QLabel(this);
        l->setObjectName(QLatin1String(ad));
        g->addWidget(l, r, 1);
    };
    satir(LabelProgAdi, "LabelProgAdi", "Programın Adı");
    satir(LabelProgKodu, "LabelProgKodu", "Programın Kodu");
    satir(LabelSurum, "LabelSurum", "Programın Sürümü");
    satir(LabelKullanilan, "LabelKullanilan", "Kullanılan Sürüm");
    satir(LabelDurum, "LabelDurum", "Durum");
    ana->addLayout(g);
    PanelOto = new QWidget(this);
    PanelOto->setObjectName(QStringLiteral("PanelOto"));
    auto* ol = new QVBoxLayout(PanelOto);
    CheckOto = new QCheckBox(T("Güncel Sürümü Otomatik Kontrol Et"), PanelOto);
    CheckOto->setObjectName(QStringLiteral("CheckOto"));
    ol->addWidget(CheckOto);
    auto* aralik = new QGroupBox(T("Kontrol Aralığı (Gün)"), PanelOto);
    auto* al = new QHBoxLayout(aralik);
    TrackBar1 = new QSlider(Qt::Horizontal, aralik);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(7, 30);
    LabelAralik = new QLabel(aralik);
    al->addWidget(TrackBar1, 1);
    al->addWidget(LabelAralik);
    ol->addWidget(aralik);
    connect(TrackBar1, &QSlider::valueChanged, LabelAralik, [this](int v) { LabelAralik->setText(QString::number(v)); });
    ana->addWidget(PanelOto);
    // The button panels start hidden; Kontrol shows one of the two once the answer is known.
    auto panel = [&](QWidget*& p, const char* ad) {
        p = new QWidget(this);
        p->setObjectName(QLatin1String(ad));
        auto* l = new QHBoxLayout(p);
        l->addStretch();
        ana->addWidget(p);
        p->hide();
        return l;
    };
    auto dugme = [&](QHBoxLayout* l, QPushButton*& b, const char* ad, const char* metin, const char* ipucu) {
        b = new QPushButton(T(metin), l->parentWidget());
        b->setObjectName(QLatin1String(ad));
        if (ipucu) b->setToolTip(T(ipucu));
        // Push buttons in a QDialog are auto-default otherwise, and Enter could press one of them.
        b->setAutoDefault(false);
        l->addWidget(b);
    };
    QHBoxLayout* gl = panel(PanelGuncelle, "PanelGuncelle");
    dugme(gl, BtnGuncelle, "BtnGuncelle", "Güncelle", "Güncelleme için siteye bağlan");
    dugme(gl, BtnKapat, "BtnKapat", "Kapat", "Pencereyi kapat");
    dugme(panel(PanelTamam, "PanelTamam"), BtnTamam, "BtnTamam", "Tamam", nullptr);
    connect(BtnGuncelle, &QPushButton::clicked, this, [this] { Guncelle(); });
    connect(BtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnTamam, &QPushButton::clicked, this, &QDialog::accept);
    PanelBekle = new QLabel(T("Lütfen Bekleyiniz..."), this);
    PanelBekle->setObjectName(QStringLiteral("PanelBekle"));
    PanelBekle->setAlignment(Qt::AlignCenter);
    PanelBekle->setAutoFillBackground(true);
    PanelBekle->hide();
    Timer1 = new QTimer(this);
    // The short single shot lets showEvent return and the window paint before Kontrol starts the
    // request.
    Timer1->setInterval(100);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { Kontrol(); });
}

void TSurumKontrolF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // Hazirla sets hazir_, so a repeated show, or the exec after a hidden check, does not start a
    // second request.
    if (hazir_) return;
    Hazirla();
    Timer1->start();
}

void TSurumKontrolF::Hazirla() {
    hazir_ = true;
    const QStringList a = ayarOku(AyarDosyasi);
    // A file that exists but is empty still counts as settings: the box is cleared and the
    // interval becomes 7. Without a file the controls keep their initial state.
    if (!a.isEmpty() || QFileInfo::exists(AyarDosyasi)) {
        CheckOto->setChecked(deger(a, QStringLiteral("OTOKONTROL")) == QLatin1String("True"));
        bool ok = false;
        const int n = deger(a, QStringLiteral("ARALIK")).toInt(&ok);
        // The slider limits the value to its range: a stored 3 becomes 7 and a stored 45 becomes
        // 30.
        TrackBar1->setValue(ok ? n : 7);
    }
    // Set by hand because the slider emits no valueChanged when the value stays the same, as with
    // a stored 7 on a slider already at 7.
    LabelAralik->setText(QString::number(TrackBar1->value()));
    PanelBekle->setGeometry(rect());
    PanelBekle->show();
    PanelBekle->raise();
}

// Runs the request and fills the form from the answer. Sonuc is cleared first, so a failed request
// leaves it false and Execute does not open the dialog after a hidden check.
void TSurumKontrolF::Kontrol() {
    Sonuc = false;
    Timer1->stop();
    const QString kullanilan = ProgVers.mid(1);
    net::Options o;
    o.connectTimeoutMs = o.readTimeoutMs = o.totalTimeoutMs = ZamanAsimiMs;
    net::Response r;
    const QString adres = WebServicePage + QStringLiteral("?prg=") + QString::fromLatin1(QUrl::toPercentEncoding(ProgKod));
    if (!WebServicePage.isEmpty()) {
        // off the user-interface thread; the window keeps painting its waiting panel
        QThread* t = QThread::create([&] { r = net::get(adres, o); });
        QEventLoop bekle;
        // Connected before the start, so the end of a very quick request is not missed; the quit
        // is queued and takes effect once the loop runs.
        connect(t, &QThread::finished, &bekle, &QEventLoop::quit);
        t->start();
        // User input is held back here, so the dialog cannot be closed by a click or key while the
        // thread still writes to this method's locals.
        bekle.exec(QEventLoop::ExcludeUserInputEvents);
        // The finished signal comes shortly before the thread has really ended, and a QThread must
        // not be deleted while it runs.
        t->wait();
        delete t;
    }
    if (!r.ok) {
        if (!Gizli && isVisible() && ZtGenel1)
            ZtGenel1->MesajBilgi(T("İstek zaman aşımına uğradı.^MLütfen internet bağlantınızı kontrol ediniz."));
        if (isVisible()) reject();
        return;
    }
    const TSurumSonucu s = SurumKarsilastir(r.body, ProgVers);
    // Replaces the address set by Execute, even with an empty one, which sends Guncelle to the
    // news page.
    DwnlAdres = s.Link;
    LabelProgAdi->setText(ProgName);
    LabelProgKodu->setText(ProgKod);
    LabelSurum->setText(s.Surum);
    LabelKullanilan->setText(kullanilan);
    QString durum = s.Yeni ? T("Güncelleme Yapılmalı.") : T("Şu anda programın son sürümünü kullanmaktasınız.");
    bool guncelle = s.Yeni;
    Sonuc = s.Yeni;
    // With the update button switched off, a newer version gets the plain OK panel and the
    // optional message. Sonuc stays true, so a hidden check still opens the dialog and Execute
    // still reports the newer version.
    if (!UpdateButtonVisible && guncelle) {
        guncelle = false;
        if (!UpdateMessageText.isEmpty()) durum += QLatin1Char(' ') + UpdateMessageText;
    }
    LabelDurum->setText(durum);
    PanelGuncelle->setVisible(guncelle);
    PanelTamam->setVisible(!guncelle);
    PanelBekle->hide();
}

void TSurumKontrolF::Guncelle() {
    if (!DwnlAdres.isEmpty()) {
        TZTSurumKontrol::AdresAc(QUrl(DwnlAdres));
    } else if (!HaberSayfasi.isEmpty()) {
        QUrl u(HaberSayfasi);
        // Three characters are dropped in all: "v5.0.12" gives "id=&surum=0.12". setQuery replaces
        // a query already in the page address.
        u.setQuery(QStringLiteral("id=&surum=") + ProgVers.mid(1).mid(2));
        TZTSurumKontrol::AdresAc(u);
    }
    reject();
}

void TSurumKontrolF::done(int r) {
    // every close keeps the automatic check's choice
    if (!AyarDosyasi.isEmpty()) {
        // The file is read again and just two values are changed, which keeps the last check's
        // date written by OtoKontrolYap.
        QStringList a = ayarOku(AyarDosyasi);
        degerYaz(a, QStringLiteral("OTOKONTROL"), CheckOto->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
        degerYaz(a, QStringLiteral("ARALIK"), QString::number(TrackBar1->value()));
        try {
            textlines::write(AyarDosyasi, a);
        } catch (const std::exception&) {
            // the choice is not kept
        }
    }
    TZtFormBaseF::done(r);
}

TZTSurumKontrol::TZTSurumKontrol(QObject* owner) : QObject(owner) {}

QString TZTSurumKontrol::AyarDosyasi() const {
    return QStringLiteral("%1guncellemeayar_%2.ini").arg(ZtGenel1 ? ZtGenel1->IniDizini() : QString(), BilgisayarAdiAl());
}

// Returns whether a newer version was found, not how the dialog was closed.
bool TZTSurumKontrol::Execute(bool GizliKontrol) {
    TSurumKontrolF f(qobject_cast<QWidget*>(parent()));
    f.setWindowTitle(Caption);
    if (!Picture.isNull()) f.Image1->setPixmap(QPixmap::fromImage(Picture));
    f.PanelOto->setVisible(OtoKontrol);
    f.ProgName = ProgName;
    f.ProgKod = ProgKod;
    f.ProgVers = ProgVers;
    f.DwnlAdres = DwnlAdres;
    f.WebServicePage = WebServicePage;
    f.HaberSayfasi = HaberSayfasi;
    f.ZamanAsimiMs = ZamanAsimiMs;
    f.UpdateButtonVisible = UpdateButtonVisible;
    f.UpdateMessageText = UpdateMessageText;
    f.AyarDosyasi = AyarDosyasi();
    if (GizliKontrol) {
        f.Gizli = true;
        // Hazirla goes before Kontrol because it raises the waiting panel that Kontrol hides; the
        // other way round the panel would cover the result.
        f.Hazirla();
        f.Kontrol();
        if (f.Sonuc) f.exec();
    } else {
        f.exec();
    }
    return f.Sonuc;
}

void TZTSurumKontrol::OtoKontrolYap() {
    const QString dosya = AyarDosyasi();
    const QDate bugun = platform::now().date();
    auto tarih = [](QStringList& a, const QDate& d) {
        degerYaz(a, QStringLiteral("SONKONTROLGUN"), QString::number(d.day()));
        degerYaz(a, QStringLiteral("SONKONTROLAY"), QString::number(d.month()));
        degerYaz(a, QStringLiteral("SONKONTROLYIL"), QString::number(d.year()));
    };
    // The first run stores today as the last check, so the test below ends it with 0 days passed,
    // and the first request comes 7 days later.
    if (!QFileInfo::exists(dosya)) {
        QStringList a{QStringLiteral("OTOKONTROL=True"), QStringLiteral("ARALIK=7")};
        tarih(a, bugun);
        textlines::write(dosya, a);
    }
    QStringList a = ayarOku(dosya);
    if (deger(a, QStringLiteral("OTOKONTROL")) != QLatin1String("True")) return;
    auto say = [&](const char* ad, int v) {
        bool ok = false;
        const int n = deger(a, QLatin1String(ad)).toInt(&ok);
        return ok ? n : v;
    };
    QDate son(say("SONKONTROLYIL", 1980), say("SONKONTROLAY", 1), say("SONKONTROLGUN", 1));
    // A missing or impossible date, such as 31 February, counts as 1980, which makes the check due
    // at once.
    if (!son.isValid()) son = QDate(1980, 1, 1);
    // With a last check on 1 March and an interval of 7, 7 March gives 6 days and returns; 8 March
    // runs the check.
    if (son.daysTo(bugun) < say("ARALIK", 7)) return;
    Execute(true);
    // Read again because closing the dialog may have stored a new choice, which the older list
    // would overwrite. The date is stored whatever the result, so a failed request also waits for
    // the next interval.
    a = ayarOku(dosya);
    tarih(a, bugun);
    textlines::write(dosya, a);
}
