/*
 * Fetches an XML rates document, matches its entries to the currencies of DOVIZ and puts the
 * rounded rates in a memory table, which the user can correct in a grid before they are posted to
 * DOVIZHR. Indir does the transfer and hands the body to KurAyarla; Aktar checks the whole table
 * before it writes. The form runs Indir from a one-shot timer and Aktar from a button. The global
 * KurIndirmeAcik is on while the form is open and is also switched on inside Aktar, so a transfer
 * works the same without the form.
 */
#include "shell/services/KurDownloadU.h"

#include "core/general/ZtGenel.h"
#include "core/util/SayiYuvarla.h"
#include "core/util/TrCase.h"
#include "core/util/XmlDerinlik.h"
#include "core/util/ZtStorage.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/net/Http.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDomDocument>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>


namespace kurdownload {

int BaglantiSuresi = 30000, ToplamSure = 120000;

namespace {

db::Field& f(db::DataSet& ds, const char* n) { return ds.fieldByName(QLatin1String(n)); }

// Falls back to the source text while there is no ZtGenel1, so status texts can be produced
// without the translation component.
QString T(const char* s) {
    const QString t = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(t) : t;
}

// Opens the settings query on first use. A field it lacks gives an empty string, which KurAyarla
// matches to neither pair of rates.
QString ayar(const char* n) {
    TZtAdQuery& a = D_Genel->Ayar_Ds;
    if (!a.active()) a.open();
    const db::Field* fl = a.findField(QLatin1String(n));
    return fl ? fl->asString() : QString();
}

// A number of the document: "." is its decimal separator whatever the locale.
bool sayi(const QString& s, double& v) {
    bool ok = false;
    v = s.trimmed().toDouble(&ok);
    return ok;
}

// A rate is a positive finite number of sensible size; anything else is none.
bool kurGecerli(double v) { return std::isfinite(v) && v > 0 && v <= EnBuyukKur; }

} // namespace

// A setting of blanks only counts as unset. Yol is appended directly and begins with a slash, so
// the setting is expected without one at its end.
QString Site() {
    if (KurAyarIni) {
        const QString s = KurAyarIni->StoredValue1(QStringLiteral("MBKURSITESI")).toString().trimmed();
        if (!s.isEmpty()) return s;
    }
    return QStringLiteral("https://www.tcmb.gov.tr");
}

void TabloHazirla(TZtMemoryData& t) {
    // A table that has fields already is left alone, so the form, Indir and KurAyarla can each
    // call this without adding the fields twice.
    if (t.fieldCount()) return;
    t.name = QStringLiteral("RxMemoryData1");
    t.addField(QStringLiteral("DOVIZ"), db::FieldType::String, 20);
    t.addField(QStringLiteral("SIMGE"), db::FieldType::String, 4);
    for (const char* n : {"DVZ_ALIS", "DVZ_SATIS"}) {
        db::Field& r = t.addField(QString::fromLatin1(n), db::FieldType::Float);
        r.displayFormat = KurDisplayFormat;
        r.editFormat = KurEditFormat;
    }
    // rows cannot be deleted
    t.beforeDelete = [](db::DataSet&) { db::Abort(); };
}

bool KurAyarla(const QByteArray& Xml, TZtMemoryData& t) {
    TabloHazirla(t);
    // Emptied before the checks, so a rejected document leaves no rows of an earlier download
    // behind.
    t.close();
    t.open();
    // Both limits are tested on the raw bytes, before the parser builds a tree from them. Size
    // comes first, so an oversized answer is not even scanned for its depth.
    if (Xml.size() > EnBuyukYanit || xmlderinlik::derinlik(Xml, EnDerinYanit) > EnDerinYanit) return false;
    QDomDocument doc;
    if (!doc.setContent(Xml)) return false;
    const QDomElement kok = doc.documentElement();
    const QString efektif = ayar("DVZ_EFEKTIF");
    TZtAdQuery& d = D_Genel->Doviz_Ds;
    // Doviz_Ds belongs to D_Genel and may hold another query, so it is closed and given the full
    // currency list before the loop.
    d.close();
    d.setSql(QStringLiteral("SELECT * FROM DOVIZ"));
    d.open();
    for (d.first(); !d.eof(); d.next()) {
        // Both codes go through the same upper-casing, and the first element whose Kod matches is
        // taken.
        const QString kod = trcase::upper(f(d, "DOVIZ").asString());
        QDomElement e;
        for (QDomElement c = kok.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            if (trcase::upper(c.attribute(QStringLiteral("Kod"))) == kod) {
                e = c;
                break;
            }
        // A currency the document does not list gets no row, so the table can be shorter than
        // DOVIZ.
        if (e.isNull()) continue;
        auto metin = [&e](const char* n) { return e.firstChildElement(QString::fromLatin1(n)).text(); };
        const QString fa = metin("ForexBuying"), fs = metin("ForexSelling"), ba = metin("BanknoteBuying"),
                      bs = metin("BanknoteSelling");
        // One complete pair is enough for a row, whichever pair the setting asks for. With only
        // the Forex pair present and efektif "0", the row is still added; kur gets empty texts and
        // stores 0 for both rates.
        if (!((!fa.isEmpty() && !fs.isEmpty()) || (!ba.isEmpty() && !bs.isEmpty()))) continue;
        double birim = 1;
        // A missing, unreadable or out-of-range Unit counts as 1, which also rules out a division
        // by zero in kur.
        if (!sayi(metin("Unit"), birim) || !std::isfinite(birim) || birim < 1 || birim > 1e6) birim = 1;
        const int hassas = f(d, "KUR_HASSASIYET").isNull() ? 3 : f(d, "KUR_HASSASIYET").asInteger();
        // A rate that is no positive finite number of sensible size stays 0, so the
        // transfer refuses it until it is corrected.
        auto kur = [&](const QString& s) {
            double v = 0;
            // The document quotes a price for birim units, so it is divided first and the limit is
            // applied to one unit: "23.45" with a Unit of 100 gives 0.2345, which is then rounded
            // with hassas.
            if (!sayi(s, v) || !kurGecerli(v / birim)) return 0.0;
            return double(SayiYuvarla(v / birim, hassas, sydOtomatik));
        };
        t.append();
        f(t, "DOVIZ").setValue(f(d, "DOVIZ").asString());
        f(t, "SIMGE").setValue(f(d, "SIMGE").asString());
        // "1" takes the Forex pair and "0" the Banknote pair; with another value the row is posted
        // with neither rate set.
        if (efektif == QLatin1String("1")) {
            f(t, "DVZ_ALIS").setValue(kur(fa));
            f(t, "DVZ_SATIS").setValue(kur(fs));
        } else if (efektif == QLatin1String("0")) {
            f(t, "DVZ_ALIS").setValue(kur(ba));
            f(t, "DVZ_SATIS").setValue(kur(bs));
        }
        t.post();
    }
    return true;
}

// Runs to the end before it returns. A result of 0 covers a failed transfer, a rejected document
// and a document without usable rates; the texts given to durum or the message box tell them
// apart.
int Indir(TZtMemoryData& t, const std::function<void(const QString&)>& durum) {
    TabloHazirla(t);
    t.close();
    t.open();
    auto yaz = [&durum](const char* s) {
        if (durum) durum(T(s));
    };
    net::Options o;
    o.connectTimeoutMs = BaglantiSuresi;
    // The read limit equals the total one, so a server that falls silent is cut off by ToplamSure
    // and not by a shorter pause limit.
    o.readTimeoutMs = ToplamSure;
    o.totalTimeoutMs = ToplamSure;
    o.maxBodyBytes = EnBuyukYanit;
    // Progress can be reported many times; the flag lets the two texts below appear once, when the
    // first bytes have arrived.
    bool basladi = false;
    o.progress = [&](qint64, qint64 now) {
        if (now > 0 && !basladi) {
            basladi = true;
            yaz("Bağlanıldı...");
            yaz("Kurlar Alınıyor...");
        }
        // The window keeps painting while the answer comes; no user input is taken meanwhile.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    };
    yaz("Bağlanılıyor...");
    const net::Response r = net::get(Site() + Yol, o);
    if (!r.ok) {
        // An answer above maxBodyBytes gets its own message box, because the status text that
        // follows is the one used for a failed connection.
        if (r.tooLarge) {
            if (ZtGenel1)
                ZtGenel1->MesajBilgi(T("Kur sunucusunun yanıtı çok büyük; kurlar alınmadı."));
            yaz("İnternet bağlantısı gerçekleştirilemedi.");
            return 0;
        }
        yaz(r.timedOut ? "İstek zaman aşımına uğradı." : "İnternet bağlantısı gerçekleştirilemedi.");
        return 0;
    }
    // The whole body is in memory by now, so these three texts follow one another directly.
    yaz("Kur Hazırlanıyor...");
    yaz("Bağlantı Kesiliyor...");
    yaz("Bağlantı Kesildi...");
    if (!KurAyarla(r.body, t)) {
        t.close();
        t.open();
        yaz("İnternet bağlantısı gerçekleştirilemedi.");
        return 0;
    }
    // Zero here means that the document was readable, but no currency of DOVIZ was found in it
    // with a complete pair of rates.
    const int n = t.recordCount();
    if (n > 0)
        yaz(ayar("DVZ_EFEKTIF") == QLatin1String("1") ? "DÖVİZ Kur Downloadı Tamamlandı..."
                                                      : "EFEKTİF Kur Downloadı Tamamlandı...");
    else if (ZtGenel1)
        ZtGenel1->MesajBilgi(T("Döviz kayıtlarına uygun kur bulunamadı..."));
    return n;
}

bool Aktar(TZtMemoryData& t) {
    // The whole table is checked before the first write, as a bad rate met halfway would leave the
    // rows before it posted. The user may have typed over the rates, so the checks made during the
    // download are not enough; a rate left at 0 fails here.
    bool gecerli = t.active() && !t.isEmpty();
    if (gecerli)
        for (t.first(); !t.eof(); t.next())
            if (!kurGecerli(f(t, "DVZ_ALIS").asFloat()) || !kurGecerli(f(t, "DVZ_SATIS").asFloat())) gecerli = false;
    if (!gecerli) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Kurlar aktarılmadı. Lütfen kontrol ediniz..."));
        return false;
    }
    // Geri puts the earlier value back on every way out, including the rethrow below. The form
    // keeps the flag on while it is open, so it must not simply be set to false.
    const bool acik = KurIndirmeAcik;
    KurIndirmeAcik = true;  // each post copies into the currency's current rate
    struct Geri {
        bool v;
        ~Geri() { KurIndirmeAcik = v; }
    } geri{acik};
    // Cleared while the rows are posted and restored by GeriSimge, also when a post throws.
    const QString yeni = YeniKurSimgesi;
    YeniKurSimgesi.clear();
    struct GeriSimge {
        QString v;
        ~GeriSimge() { YeniKurSimgesi = v; }
    } geriSimge{yeni};
    TZtAdQuery& hr = D_Genel->DovizHr_Ds;
    hr.close();
    // Only today's rows are loaded, so the locate below cannot hit a rate of an earlier day. A
    // second transfer on the same day edits the rows of the first.
    hr.setSql(QStringLiteral("SELECT * FROM DOVIZHR\nWHERE TARIH=:TARIH"));
    hr.paramByName(QStringLiteral("TARIH")).setValue(platform::now().date());
    hr.open();
    for (t.first(); !t.eof(); t.next()) {
        const QString simge = f(t, "SIMGE").asString();
        // The currency's BLDVKODU is looked up by symbol; when there is none, the field of the
        // history row is not touched.
        const QVariant key = D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT BLDVKODU FROM DOVIZ WHERE SIMGE=?"), {simge});
        if (hr.locate(QStringLiteral("SIMGE"), simge)) hr.edit();
        else hr.append();
        f(hr, "DOVIZ").setValue(f(t, "DOVIZ").asString());
        f(hr, "SIMGE").setValue(simge);
        f(hr, "ALIS").setValue(f(t, "DVZ_ALIS").asFloat());
        f(hr, "SATIS").setValue(f(t, "DVZ_SATIS").asFloat());
        if (key.isValid() && !key.isNull()) f(hr, "BLDVKODU").setValue(key.toDouble());
        try {
            hr.post();
        } catch (...) {
            // Takes DovizHr_Ds out of its edit state, so that its next user does not meet a
            // half-filled row; the caller still gets the exception.
            hr.cancel();
            throw;
        }
    }
    return true;
}

} // namespace kurdownload

TKurDownloadF::TKurDownloadF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("KurDownloadF"));
    kurdownload::TabloHazirla(RxMemoryData1);
    RxMemoryData1.open();
    kaynak_ = std::make_unique<db::DataSource>(&RxMemoryData1);
    auto* l = new QVBoxLayout(this);
    Sayfalar = new QTabWidget(this);
    auto* tablo = new QWidget;
    auto* tl = new QVBoxLayout(tablo);
    tl->addWidget(new QLabel(QString::fromUtf8("Geçerli Kurları Manuel olarak değiştirebilirsiniz..."), tablo));
    Grid = new TZTRXDBGrid(tablo);
    Grid->setObjectName(QStringLiteral("DBGrid1"));
    Grid->SetDataSource(kaynak_.get());
    tl->addWidget(Grid);
    Sayfalar->addTab(tablo, QStringLiteral("Kur Tablosu"));
    AyarlarSayfasi = new QWidget;
    AyarlarSayfasi->setObjectName(QStringLiteral("Ayarlar"));
    auto* al = new QGridLayout(AyarlarSayfasi);
    const char* const alanAdlari[] = {"Döviz Birimi", "Para Oranı", "Alış Fiyatı", "Satış Fiyatı", "Efk.Alış Fiyatı",
                                      "Efk.Satış Fiyatı"};
    for (int i = 0; i < 6; ++i) {
        al->addWidget(new QLabel(QString::fromUtf8(alanAdlari[i]), AyarlarSayfasi), i, 0);
        for (QSpinBox** s : {&AlanBaslangic[i], &AlanUzunluk[i]}) {
            *s = new QSpinBox(AyarlarSayfasi);
            (*s)->setRange(0, 999);
        }
        al->addWidget(AlanBaslangic[i], i, 1);
        al->addWidget(AlanUzunluk[i], i, 2);
    }
    auto* varsayilan = new QPushButton(QString::fromUtf8("Varsayılanı Yükle"), AyarlarSayfasi);
    varsayilan->setObjectName(QStringLiteral("BtnVarsayilan"));
    connect(varsayilan, &QPushButton::clicked, this, &TKurDownloadF::VarsayilaniYukle);
    al->addWidget(varsayilan, 6, 0, 1, 3);
    Sayfalar->addTab(AyarlarSayfasi, QStringLiteral("Ayarlar"));
    // Hiding the tab keeps the spin boxes alive, which VarsayilaniYukle writes to.
    Sayfalar->setTabVisible(1, false);
    l->addWidget(Sayfalar);
    CheckBox1 = new QCheckBox(QString::fromUtf8("Otomatik Kur Download ı kullan"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    auto* bl = new QHBoxLayout;
    bl->addWidget(CheckBox1);
    bl->addStretch();
    auto* aktar = new QPushButton(QString::fromUtf8("Geçerli Kurlara Aktar"), this);
    aktar->setObjectName(QStringLiteral("BtnAktar"));
    auto* iptal = new QPushButton(QString::fromUtf8("İptal"), this);
    iptal->setObjectName(QStringLiteral("BtnIptal"));
    bl->addWidget(aktar);
    bl->addWidget(iptal);
    l->addLayout(bl);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    l->addWidget(StatusBar1);
    connect(aktar, &QPushButton::clicked, this, [this] { AktarClick(); });
    connect(iptal, &QPushButton::clicked, this, &QWidget::close);
    for (int c = 0; c < Grid->ColumnCount(); ++c) {
        const QString n = Grid->ColumnFieldName(c);
        if (n == QLatin1String("DOVIZ")) RxMemoryData1.fieldByName(n).setDisplayLabel(QString::fromUtf8("Döviz"));
        else if (n == QLatin1String("SIMGE")) RxMemoryData1.fieldByName(n).setDisplayLabel(QStringLiteral("Simge"));
    }
    // Aktar finds the row to write by SIMGE, so the user may change the rates but not the currency
    // they belong to.
    RxMemoryData1.fieldByName(QStringLiteral("DOVIZ")).readOnly = true;
    RxMemoryData1.fieldByName(QStringLiteral("SIMGE")).readOnly = true;
    RxMemoryData1.fieldByName(QStringLiteral("DVZ_ALIS")).setDisplayLabel(QString::fromUtf8("Alış Fiyatı"));
    RxMemoryData1.fieldByName(QStringLiteral("DVZ_SATIS")).setDisplayLabel(QString::fromUtf8("Satış Fiyatı"));
    // The delay lets the window appear before Indir occupies the thread. With the form as context,
    // the timer does nothing if the form is destroyed first.
    QTimer::singleShot(1000, this, [this] { Timer1Timer(); });
}

void TKurDownloadF::VarsayilaniYukle() {
    // Each pair is a start and a length: {38, 11} covers positions 38 to 48, ahead of the next
    // field at 51. The values must fit the 0 to 999 range of the boxes.
    const int degerler[6][2] = {{1, 3}, {10, 4}, {38, 11}, {51, 11}, {67, 11}, {80, 11}};
    for (int i = 0; i < 6; ++i) {
        AlanBaslangic[i]->setValue(degerler[i][0]);
        AlanUzunluk[i]->setValue(degerler[i][1]);
    }
}

TKurDownloadF::~TKurDownloadF() {
    // Grid is a child widget, deleted by the base class after kaynak_ and RxMemoryData1 are
    // already gone, so it has to let go of the source here.
    if (Grid) Grid->SetDataSource(nullptr);
}

void TKurDownloadF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (QWidget* w = QApplication::activeWindow(); w && w != this && w->objectName() == QLatin1String("AnaF"))
        setWindowTitle(w->windowTitle());
    // Stays on until closeEvent, so edits made while the form is open run under it too.
    KurIndirmeAcik = true;
    CheckBox1->setChecked(KurAyarIni && KurAyarIni->StoredValue1(QStringLiteral("KURDOWNLOAD")).toBool());
}

void TKurDownloadF::closeEvent(QCloseEvent* e) {
    KurIndirmeAcik = false;
    if (KurAyarIni) {
        // The check box is saved on every close: the cancel button and a successful transfer both
        // end in close().
        KurAyarIni->SetStoredValue(QStringLiteral("KURDOWNLOAD"), CheckBox1->isChecked());
        KurAyarIni->SaveValues();
    }
    TZtFormBaseF::closeEvent(e);
}

void TKurDownloadF::Timer1Timer() {
    // The status bar is repainted at once because Indir does not return to the event loop between
    // its texts.
    kurdownload::Indir(RxMemoryData1, [this](const QString& s) {
        StatusBar1->showMessage(s);
        StatusBar1->repaint();
    });
}

void TKurDownloadF::AktarClick() {
    // A refused transfer leaves the form open, so the rates can be corrected and sent again.
    if (kurdownload::Aktar(RxMemoryData1)) close();
}
