#include "accounts/forms/K_ExcelCariU.h"

#include "accounts/D_CariIc.h"
#include "accounts/D_CariU.h"
#include "accounts/forms/CariFormOrtak.h"
#include "company/BelgeAktarimi.h"
#include "company/GenId.h"
#include "core/general/ZtGenel.h"
#include "core/util/SayiYuvarla.h"
#include "documents/common/BelgeRutin.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/mainwindow/MesajF.h"
#include "spreadsheet/ImportSheet.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>
#include <stdexcept>

using namespace cari;
using carif::adli;

namespace {

struct AlanTanimi {
    const char* kok;
    const char* baslik;
    const char* kolon;  // the card column written (null: not a card field)
};
// In the order the fields are written.
const AlanTanimi kAlanlar[] = {
    {"UNVAN", "Unvanı", "UNVANI"},         {"AD", "Adı", "ADI"},
    {"SOYAD", "Soyadı", "SOYADI"},         {"ADSOYAD", "Adı Soyadı", nullptr},
    {"GRUP", "Grubu", "GRUBU"},            {"ALTGRUP", "Alt Grubu", "ALTGRUP"},
    {"OKOD1", "Özel Kodu -1", "OZEL_KOD"}, {"OKOD2", "Özel Kodu -2", "OZEL_KODU2"},
    {"OKOD3", "Özel Kodu -3", "OZEL_KODU3"}, {"VRDR", "Vergi Dairesi", "VERGI_DR"},
    {"VRNO", "Vergi No", "VERGI_NO"},      {"Ulkesi", "Ülkesi", "ULKESI_1"},
    {"ADRES", "Adresi", "ADRES1"},         {"IL", "İli", "IL1"},
    {"ILCE", "İlçesi", "ILCE1"},           {"TEL1", "Telefon -1", "TEL1"},
    {"TEL2", "Telefon -2", "TEL2"},        {"EVTEL", "Ev Telefonu", "EVTEL"},
    {"CEPTEL", "Cep Telefonu", "CEPTEL"},  {"FAX", "Fax", "FAX"},
    {"EMAIL", "E-Mail", "EMAIL"},          {"ICQ", "ICQ", "ICQ"},
    {"WEB", "WEB Adresi", "WEB"},          {"NOT1", "Not -1", "NOT1"},
    {"NOT2", "Not -2", "NOT2"},            {"NOT3", "Not -3", "NOT3"},
    {"SADRES", "Sevk Adresi", "ADRES2"},   {"SIL", "Sevk İli", "IL2"},
    {"SILCE", "Sevk İlçesi", "ILCE2"},     {"DVZBRM", "Döviz Birimi", "DVZBRM"},
    {"DEVBRC", "Borç Bakiye", nullptr},    {"DEVALC", "Alacak Bky.", nullptr},
    {"DVZ1", "Döviz Birimi", nullptr},     {"D1BRC", "Borç Bakiye", nullptr},
    {"D1ALC", "Alacak Bky.", nullptr},     {"DVZ2", "Döviz Birimi", nullptr},
    {"D2BRC", "Borç Bakiye", nullptr},     {"D2ALC", "Alacak Bky.", nullptr},
};
// The order of the checks before the run.
const char* const kKontrolSirasi[] = {"UNVAN", "AD",    "SOYAD", "ADSOYAD", "GRUP",   "ALTGRUP", "OKOD1", "OKOD2",
                                      "OKOD3", "VRDR",  "Ulkesi", "VRNO",  "ADRES",  "IL",      "ILCE",  "TEL1",
                                      "TEL2",  "EVTEL", "CEPTEL", "FAX",   "EMAIL",  "ICQ",     "WEB",   "NOT1",
                                      "NOT2",  "NOT3",  "SADRES", "SIL",   "SILCE",  "DVZBRM",  "DEVBRC", "DEVALC"};

QStringList kolonHarfleri() {
    QStringList l;
    for (char c = 'A'; c <= 'Z'; ++c) l << QString(QLatin1Char(c));
    for (char c = 'A'; c <= 'Z'; ++c) l << QStringLiteral("A") + QLatin1Char(c);
    return l;
}

double yuvarla(double v, int ondalik) { return double(SayiYuvarla(v, ondalik, sydOtomatik)); }

} // namespace

TK_ExcelCariF::TK_ExcelCariF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_ExcelCariF"));
    K_ExcelCariF = this;
    auto* ana = new QVBoxLayout(this);
    auto* baslik = adli(new TZTFormHeader(this), "ZTFormHeader1");
    baslik->SetTitle(T("Cariye Excel den Bilgi Aktarma"));
    ana->addWidget(baslik);
    auto* ust = new QGridLayout;
    FilenameEdit1 = adli(new QLineEdit(this), "FilenameEdit1");
    DosyaSec = adli(new QPushButton(QStringLiteral("..."), this), "DosyaSec");
    ust->addWidget(new QLabel(T("Excel Dosyası Yolu"), this), 0, 0);
    ust->addWidget(FilenameEdit1, 0, 1);
    ust->addWidget(DosyaSec, 0, 2);
    SpinCLSY = adli(new QSpinBox(this), "SpinCLSY");
    SpinCLSY->setRange(1, 100);
    ust->addWidget(new QLabel(T("Bilgilerin alınacağı çalışma sayfası : "), this), 1, 0);
    ust->addWidget(SpinCLSY, 1, 1);
    CheckBASLIK = adli(new QCheckBox(T("İlk Satır Başlıkları içerir"), this), "CheckBASLIK");
    CheckBASLIK->setChecked(true);
    ust->addWidget(CheckBASLIK, 2, 1);
    ComboCRKODU = adli(new QComboBox(this), "ComboCRKODU");
    ust->addWidget(new QLabel(T("Cari Kodu"), this), 3, 0);
    ust->addWidget(ComboCRKODU, 3, 1);
    auto* mevcut = adli(new QGroupBox(T(" Cari Mevcutsa "), this), "RadioCRMEVCUT");
    RadioCRMEVCUTGuncelle = new QRadioButton(T("Bilgileri güncelle"), mevcut);
    RadioCRMEVCUTYok = new QRadioButton(T("Hiçbir değişiklik yapma"), mevcut);
    RadioCRMEVCUTGuncelle->setChecked(true);
    auto* ml = new QVBoxLayout(mevcut);
    ml->addWidget(RadioCRMEVCUTGuncelle);
    ml->addWidget(RadioCRMEVCUTYok);
    auto* yok = adli(new QGroupBox(T(" Cari Mevcut Değilse  "), this), "RadioCRYOK");
    RadioCRYOKEkle = new QRadioButton(T("Yeni cari olarak ekle"), yok);
    RadioCRYOKYok = new QRadioButton(T("Hiçbir işlem yapma"), yok);
    RadioCRYOKEkle->setChecked(true);
    auto* yl = new QVBoxLayout(yok);
    yl->addWidget(RadioCRYOKEkle);
    yl->addWidget(RadioCRYOKYok);
    ust->addWidget(mevcut, 4, 0);
    ust->addWidget(yok, 4, 1);
    ana->addLayout(ust);

    const QStringList harfler = kolonHarfleri();
    ComboCRKODU->addItems(harfler);
    ComboCRKODU->setCurrentIndex(-1);
    auto* alanlar = new QGroupBox(T("Alanlar"), this);
    auto* al = new QGridLayout(alanlar);
    PanelDVZ = adli(new QGroupBox(this), "PanelDVZ");
    auto* dl = new QGridLayout(PanelDVZ);
    dl->addWidget(new QLabel(T("1. Döviz Devir Bilgileri"), PanelDVZ), 0, 0, 1, 2);
    dl->addWidget(new QLabel(T("2. Döviz Devir Bilgileri"), PanelDVZ), 0, 2, 1, 2);
    int n = 0, d1 = 0, d2 = 0;
    for (const AlanTanimi& t : kAlanlar) {
        const QString kok = QString::fromLatin1(t.kok);
        const bool doviz = kok.startsWith(QLatin1String("DVZ1")) || kok.startsWith(QLatin1String("D1")) ||
                           kok.startsWith(QLatin1String("DVZ2")) || kok.startsWith(QLatin1String("D2"));
        QWidget* sahip = doviz ? static_cast<QWidget*>(PanelDVZ) : alanlar;
        Eslesme e{kok, T(t.baslik), new QCheckBox(T(t.baslik), sahip), new QComboBox(sahip)};
        e.Check->setObjectName(QStringLiteral("Check") + kok);
        e.Combo->setObjectName(QStringLiteral("Combo") + kok);
        e.Combo->addItems(harfler);
        e.Combo->setCurrentIndex(-1);
        if (!doviz) {
            al->addWidget(e.Check, n % 17, (n / 17) * 2);
            al->addWidget(e.Combo, n % 17, (n / 17) * 2 + 1);
            ++n;
        } else if (kok.contains(QLatin1Char('1'))) {
            dl->addWidget(e.Check, ++d1, 0);
            dl->addWidget(e.Combo, d1, 1);
        } else {
            dl->addWidget(e.Check, ++d2, 2);
            dl->addWidget(e.Combo, d2, 3);
        }
        Alanlar << e;
    }
    ana->addWidget(alanlar);
    ana->addWidget(PanelDVZ);
    Gosterge = adli(new QProgressBar(this), "Gosterge");
    Gosterge->hide();
    ana->addWidget(Gosterge);
    ZtWinButton1 = adli(new QPushButton(T("Bilgileri Aktar"), this), "ZtWinButton1");
    ana->addWidget(ZtWinButton1);

    // "Alt Grubu" only with "Grubu"
    QCheckBox* grup = Alan("GRUP").Check;
    QCheckBox* alt = Alan("ALTGRUP").Check;
    alt->setEnabled(false);
    connect(grup, &QCheckBox::toggled, this, [alt](bool on) {
        alt->setEnabled(on);
        if (!on) alt->setChecked(false);
    });
    connect(DosyaSec, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(this, T("Excel Dosyası Yolu"), FilenameEdit1->text(),
                                                       DosyaFiltreleri().join(QStringLiteral(";;")));
        if (!f.isEmpty()) FilenameEdit1->setText(f);
    });
    connect(ZtWinButton1, &QPushButton::clicked, this, [this] {
        platform::runAtBoundary([this] {
            ZtWinButton1Click();
            return true;
        });
    });
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    // 1. without currency use the currency opening balances are off
    if (!DovizKullan())
        for (QWidget* w : PanelDVZ->findChildren<QWidget*>()) w->setEnabled(false);
}

TK_ExcelCariF::~TK_ExcelCariF() {
    if (K_ExcelCariF == this) K_ExcelCariF = nullptr;
}

QStringList TK_ExcelCariF::DosyaFiltreleri() {
    // the pattern in either letter case, so that a.XLS and a.xls are both offered
    return {T("Excel Dosyaları (*.XLS)") + QStringLiteral(" (*.xls *.XLS *.xlsx *.XLSX *.ods *.ODS)"),
            QStringLiteral("All files (*.*)") + QStringLiteral(" (*)")};
}

TK_ExcelCariF::Eslesme& TK_ExcelCariF::Alan(const char* Kok) {
    for (Eslesme& e : Alanlar)
        if (e.Kok == QLatin1String(Kok)) return e;
    throw std::logic_error(std::string("alan yok: ") + Kok);
}

bool TK_ExcelCariF::secili(const char* Kok) {
    const Eslesme& e = Alan(Kok);
    return e.Check->isChecked() && e.Check->isEnabledTo(this) && e.Combo->currentIndex() >= 0;
}

int TK_ExcelCariF::kolon(const Eslesme& e) const { return e.Combo->currentIndex() + 1; }

double TK_ExcelCariF::StringConvertFloat(const QString& Value) {
    QString s;
    for (QChar c : Value)
        if (c.isDigit() || c == QLatin1Char(',')) s += c;
    if (s.count(QLatin1Char(',')) > 1) return 0;
    bool ok = false;
    const double v = QString(s).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? v : 0;
}

double TK_ExcelCariF::BakiyeDegeri(const QVariant& Hucre) {
    // a number cell as its number, never through its text
    if (Hucre.typeId() == QMetaType::Double) return std::fabs(Hucre.toDouble());
    return StringConvertFloat(Hucre.toString());
}

bool TK_ExcelCariF::AlanKontrol() {
    auto eksik = [this](const char* kok) {
        Eslesme& e = Alan(kok);
        if (!e.Check->isChecked() || !e.Check->isEnabledTo(this) || e.Combo->currentIndex() >= 0) return false;
        if (ZtGenel1) ZtGenel1->MesajBilgi(QLatin1Char('"') + e.Baslik + QLatin1Char('"') + T(" değerini belirtiniz..."));
        e.Combo->setFocus();
        return true;
    };
    for (const char* k : kKontrolSirasi)
        if (eksik(k)) return false;
    for (const char* set : {"1", "2"}) {
        const QByteArray dvz = QByteArray("DVZ") + set;
        if (eksik(dvz.constData())) return false;
        if (Alan(dvz.constData()).Check->isChecked())
            for (const char* yan : {"BRC", "ALC"})
                if (eksik((QByteArray("D") + set + yan).constData())) return false;
    }
    return true;
}

bool TK_ExcelCariF::ZtWinButton1Click() {
    if (!D_Cari || !ZtGenel1) return false;
    const QString dosya = FilenameEdit1->text().trimmed();
    // 2.
    if (dosya.isEmpty()) return ZtGenel1->MesajBilgi(T("Excel dosyasını belirtiniz...")), false;
    if (!QFileInfo(dosya).isFile())
        return ZtGenel1->MesajBilgi(dosya + QStringLiteral("\r\n") + T("isimli dosya bulunamadı...")), false;
    if (ComboCRKODU->currentIndex() < 0) return ZtGenel1->MesajBilgi(T("Cari Kodu değerini belirtiniz...")), false;
    if (!AlanKontrol()) return false;
    if (kutu(T("Dikkat : Bu işlem cari kodu ile bağlantılı çalışmaktadır.\r\nDevam etmek istiyor musunuz?"), "Soru", 0x24) != mrYes)
        return false;
    if (kutu(T("Bu işlemi yapmadan önce diğer kullanıcıların bağlı olmadıklarından emin olun!..\r\nAksi taktirde problemle "
               "karşılaşabilirsiniz!...\r\nDevam etmek istiyor musunuz?"),
             "Dikkat", 0x34) != mrYes)
        return false;
    if ((secili("DVZBRM") || secili("DVZ1") || secili("DVZ2")) &&
        kutu(T("Dikkat : Cari kartına veya Cari Harekete döviz bilgileri aktarılacak.\r\nAktarılacak döviz birimlerinin kaydı "
               "yapılmamış ise hesaplarda sorunlarla karşılaşabilirsiniz.\r\nDevam etmek istiyor musunuz?"),
             "Soru", 0x24) != mrYes)
        return false;
    // 3. an unreadable file or sheet: its message, the form stays usable
    ImportSheet sayfa;
    try {
        sayfa.open(dosya, SpinCLSY->value() - 1);
    } catch (const std::exception& e) {
        ZtGenel1->MesajBilgi(T("Dosya okunamadı: ") + dosya + QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
    setEnabled(false);
    struct Ac {
        TK_ExcelCariF* f;
        ~Ac() {
            f->Gosterge->hide();
            f->setEnabled(true);
        }
    } ac{this};
    const int ilk = CheckBASLIK->isChecked() ? 2 : 1, son = sayfa.rowCount();
    Gosterge->setRange(0, std::max(son - ilk, 0));
    Gosterge->setValue(0);
    Gosterge->show();
    mevcut_ = yok_ = 0;
    QStringList hatalar;
    for (int r = ilk; r <= son; ++r) {
        satirAktar(sayfa, r, hatalar);
        QApplication::processEvents();
    }
    sayfa.close();
    D_Cari->Cari_Ds.close();
    // 5.
    if (!hatalar.isEmpty()) {
        MesajFormu().Memo1->clear();
        for (const QString& h : hatalar) MesajSatirEkle(h);
        MesajFGoster();
    }
    const QString ozet =
        T("Excel den bilgi alma işlemi tamamlandı;\r\n") +
        (RadioCRMEVCUTYok->isChecked() ? T("Caride mevcut olup hiçbir değişiklik yapılmayan cari sayısı : %1")
                                       : T("Caride mevcut olup bilgileri güncellenen cari sayısı : %1"))
            .arg(mevcut_) +
        QStringLiteral("\r\n") +
        (RadioCRYOKYok->isChecked() ? T("Caride mevcut olmayıp hiçbir işlem yapılmayan cari sayısı : %1")
                                    : T("Caride mevcut olmayıp yeni eklenen cari sayısı : %1"))
            .arg(yok_);
    ZtGenel1->MesajBilgi(ozet);
    return true;
}

void TK_ExcelCariF::satirAktar(ImportSheet& Sayfa, int Satir, QStringList& Hatalar) {
    TZtAdQuery& kart = D_Cari->Cari_Ds;
    const QStringList harfler = kolonHarfleri();
    auto hucre = [&](const Eslesme& e) { return Sayfa.text(Satir, kolon(e)); };
    const QString kod = Sayfa.text(Satir, ComboCRKODU->currentIndex() + 1).trimmed();
    // 4.1, 4.2
    kart.close();
    kart.sql() = {QStringLiteral("SELECT * FROM CARI WHERE UPPERTR(CARIKODU) = :CARIKODU")};
    kart.paramByName(QStringLiteral("CARIKODU")).setValue(kod.isEmpty() ? QStringLiteral("\x01") : TZtGenelCmp::ZtUpperCase(kod));
    if (!kart.transaction().active()) kart.transaction().start();
    kart.open();
    const bool var = !kart.isEmpty();
    if (var) ++mevcut_;
    else ++yok_;
    if (var ? RadioCRMEVCUTYok->isChecked() : RadioCRYOKYok->isChecked()) return;
    // the card, its groups and its balances commit together or not at all
    TBelgeAktarimi tut(D_Genel->Lumora_DB);
    TZtAdQuery& hr = D_Cari->CariHr_Ds;
    try {
        if (var) kart.edit();
        else kart.append();
        // 4.3
        QString yeniKod = kod;
        if (yeniKod.isEmpty()) {
            QString hata;
            const qint64 n = GenIdAl(D_Genel->NewKodu_SQL, QStringLiteral("CARIKODU_GEN"), 1, &hata);
            if (n < 0) throw std::runtime_error(hata.toStdString());
            yeniKod = carif::ayarMetni("CRBASEK") + NumaraSifirDoldur(QString::number(n), carif::ayarMetni("CRBASSAYI")) +
                      carif::ayarMetni("CRSONEK");
        }
        f(kart, "CARIKODU").setValue(yeniKod);
        // 4.4 the mapped fields; a field's failure is listed and the row goes on
        for (const AlanTanimi& t : kAlanlar) {
            const Eslesme& e = Alan(t.kok);
            const QString kok = e.Kok;
            if (!secili(t.kok)) continue;
            const bool yazilir = t.kolon || kok == QLatin1String("ADSOYAD") || kok == QLatin1String("DVZ1") ||
                                 (kok == QLatin1String("DVZ2") && !secili("DVZ1"));
            if (!yazilir) continue;
            if (kok == QLatin1String("ALTGRUP") && !secili("GRUP")) continue;
            try {
                const QString v = hucre(e);
                if (kok == QLatin1String("ADSOYAD")) AdSoyadAlanaAyir(v, f(kart, "ADI"), f(kart, "SOYADI"));
                else if (kok.startsWith(QLatin1String("DVZ")) && kok != QLatin1String("DVZBRM")) f(kart, "DVZBRM").setValue(v);
                else kart.fieldByName(QString::fromLatin1(t.kolon)).setValue(v);
            } catch (const std::exception& x) {
                Hatalar << QStringLiteral("%1\t%2 %3").arg(Satir).arg(harfler.value(kolon(e) - 1), QString::fromUtf8(x.what()));
            }
        }
        // 4.5
        if (s(kart, "DVZBRM").isEmpty()) f(kart, "DVZKUL").setValue(QStringLiteral("0"));
        kart.post();
        // 4.6 the group and the sub-group, made when missing
        if (secili("GRUP") && !s(kart, "GRUBU").isEmpty()) {
            const QString grup = s(kart, "GRUBU");
            QVariant grupKodu = D_Genel->Lumora_DB.scalar(
                QStringLiteral("SELECT FIRST 1 BLCGKODU FROM CARIGRUP WHERE UPPERTR(GRUP_ADI) = ?"), {TZtGenelCmp::ZtUpperCase(grup)});
            if (grupKodu.isNull()) {
                TZtAdQuery& g = D_Cari->CariGrup_Ds;
                if (!g.active()) g.open();
                g.append();
                f(g, "GRUP_ADI").setValue(grup);
                g.post();
                grupKodu = f(g, "BLCGKODU").value();
            }
            const QString alt = s(kart, "ALTGRUP");
            if (secili("ALTGRUP") && !alt.isEmpty() &&
                D_Genel->Lumora_DB
                    .scalar(QStringLiteral("SELECT COUNT(*) FROM CARIGRUP2 WHERE UPPERTR(GRUP_ADI) = ? AND UPPERTR(GRUP_ADI2) = ?"),
                            {TZtGenelCmp::ZtUpperCase(alt), TZtGenelCmp::ZtUpperCase(grup)})
                        .toInt() == 0) {
                TZtAdQuery& g2 = D_Cari->CariGrup2_Ds;
                if (!g2.active()) g2.open();
                g2.append();
                f(g2, "GRUP_ADI").setValue(alt);
                f(g2, "GRUP_ADI2").setValue(grup);
                f(g2, "BLCGKODU").setValue(grupKodu);
                g2.post();
            }
        }
        // 4.7 the local opening balances
        auto bakiye = [&](const char* kok) { return secili(kok) ? BakiyeDegeri(Sayfa.value(Satir, kolon(Alan(kok)))) : 0.0; };
        if (!hr.active()) hr.open();
        for (auto [kok, tur] : {std::pair{"DEVBRC", "1"}, std::pair{"DEVALC", "0"}}) {
            const double v = bakiye(kok);
            if (!(v > 0)) continue;
            hr.insert();
            if (s(kart, "DVZBRM").isEmpty()) {
                f(hr, "DVZKUL").setValue(QStringLiteral("0"));
                f(hr, "DVZ_HSISLE").setValue(QStringLiteral("0"));
                f(hr, "KPBDVZ").setValue(QStringLiteral("1"));
            }
            f(hr, "IS_TURU").setValue(QStringLiteral("Devir"));
            f(hr, "TUTAR_TURU").setValue(QString::fromLatin1(tur));
            f(hr, "TUTAR").setValue(yuvarla(v, KpbHassasiyeti));
            hr.post();
        }
        // 4.8 the currency opening balances of each set
        if (DovizKullan() && bir(kart, "DVZKUL"))
            for (const char* set : {"1", "2"}) {
                const QByteArray dvz = QByteArray("DVZ") + set;
                if (!secili(dvz.constData())) continue;
                const QString simge = hucre(Alan(dvz.constData())).trimmed();
                for (auto [yan, tur] : {std::pair{"BRC", "1"}, std::pair{"ALC", "0"}}) {
                    const double v = bakiye((QByteArray("D") + set + yan).constData());
                    if (!(v > 0)) continue;
                    hr.insert();
                    f(hr, "IS_TURU").setValue(QStringLiteral("Devir"));
                    f(hr, "DVZKUL").setValue(QStringLiteral("1"));
                    f(hr, "DVZ_HSISLE").setValue(QStringLiteral("1"));
                    f(hr, "KPBDVZ").setValue(QStringLiteral("0"));
                    f(hr, "DVZBRM").setValue(simge);
                    D_Cari->KurAktar();
                    f(hr, "TUTAR_TURU").setValue(QString::fromLatin1(tur));
                    f(hr, "DOVIZ").setValue(yuvarla(v, DvzHassasiyeti));
                    D_Cari->RxDBKPBChange();
                    hr.post();
                }
            }
        tut.Commit();
    } catch (const std::exception& x) {
        if (hr.active() && hr.editing()) hr.cancel();
        if (kart.active() && kart.editing()) kart.cancel();
        tut.Rollback();
        const QString neden = dynamic_cast<const db::SilentAbort*>(&x) ? T("kayıt reddedildi") : QString::fromUtf8(x.what());
        Hatalar << QStringLiteral("%1\t%2").arg(Satir).arg(neden);
    }
    Gosterge->setValue(Gosterge->value() + 1);
}
