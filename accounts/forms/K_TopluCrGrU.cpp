/*
 * Collects account movements in a table of its own, CH_T, shown as grid rows, and then writes them
 * in one run to D_Cari->CariHr_Ds. The number in LabelBLCRKODU and the card loaded in
 * D_Cari->Cari_Ds stand for the current account, and a new row is refused until there is one. Rows
 * come from the insert action or from FiltreAktar, and the handlers set in kurallar keep amounts,
 * rates, type lists and cash or bank columns in step as fields change. The flag hesapliyor_ is
 * shared by those handlers and the calculating methods, so that a computed value doesn't start
 * another computation. HrIsleExecute removes a row once its movement is posted, so what stays in
 * CH_T is what is still to be done.
 */
#include "accounts/forms/K_TopluCrGrU.h"

#include "accounts/D_CariIc.h"
#include "accounts/D_CariU.h"
#include "accounts/forms/CariFormOrtak.h"
#include "accounts/forms/CariFormlari.h"
#include "company/GenId.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "core/util/SayiYuvarla.h"
#include "documents/common/BelgeRutin.h"
#include "finance/D_Banka.h"
#include "finance/forms/FinansSecimleri.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/Format.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "shell/settings/AyarListeleri.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

using namespace cari;
using carif::adli;
using carif::eylem;

namespace {

QString ayar(const char* n) { return carif::ayarMetni(n); }

// The movement types that go with a bank. kasaBankaAyarla opens BANKA_ADI for these alone,
// beforePost then demands a bank name, and a copied IS_TURU takes the bank name along. The
// comparison is by exact text, so a type spelled differently in the pick lists would lose all
// three.
const QStringList& bankaTurleri() {
    static const QStringList l = {QString::fromUtf8("Kredi Kartı"), QStringLiteral("Slip"), QStringLiteral("EFT"),
                                  QStringLiteral("Havale"), QStringLiteral("Dekont")};
    return l;
}

// The columns a copy may take.
const QStringList& kopyaAlanlari() {
    // These are grid column names, which is why the calculated TUTAR_TURU_C stands here and
    // kopyala turns it into TUTAR_TURU. EVRAKNO is absent, so a copy can't give two rows the same
    // document number.
    static const QStringList l = {"TARIHI", "VADE",      "TUTAR",     "DOVIZ",        "IS_TURU",  "BANKA_ADI", "OZEL_KOD",
                                  "DVZBRM", "DVZ_ALIS",  "DVZ_SATIS", "TUTAR_TURU_C", "ACIKLAMA", "KASA_ADI"};
    return l;
}

double yuvarla(double v, int ondalik) { return double(SayiYuvarla(v, ondalik, sydOtomatik)); }

// The gauge of a run in a status bar, removed on every way out.
struct Gosterge {
    QProgressBar* bar = nullptr;
    // A null status bar is accepted: bar stays null, ilerle does nothing and the destructor
    // deletes nothing.
    Gosterge(QStatusBar* sb, const QString& metin, int en) {
        if (!sb) return;
        bar = new QProgressBar(sb);
        bar->setFormat(metin + QStringLiteral("%p%"));
        // At least 1, because a QProgressBar whose minimum and maximum are both 0 shows a busy
        // indicator instead of a percentage.
        bar->setMaximum(std::max(en, 1));
        sb->addWidget(bar, 1);
        bar->show();
    }
    void ilerle() {
        if (bar) bar->setValue(bar->value() + 1);
    }
    ~Gosterge() { delete bar; }
};

} // namespace

// The order matters here: tablo defines the fields before the grid binds to them, the widgets
// exist before kurallar installs handlers that use them, and CH_T opens only after that.
TK_TopluCrGr::TK_TopluCrGr(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_TopluCrGr"));
    resize(1100, 640);
    setWindowState(windowState() | Qt::WindowMaximized);
    yerel_ = ayar("PARA_SIMGE");
    tablo();

    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    Bul = eylem(this, "Bul", "Cari Bul", QKeySequence(Qt::Key_F5), [this] { BulExecute(); });
    CrKartAc = eylem(this, "CrKartAc", "Cr.Kart Aç", {}, [this] { CrKartAcExecute(); });
    AktifCari = eylem(this, "AktifCari", "Aktif Cr.Dğ.", {}, [this] { AktifCariExecute(); });
    HrIsle = eylem(this, "HrIsle", "Hrk.leri İşle", {}, [this] { HrIsleExecute(); });
    OncekiSatirKopyala = eylem(this, "OncekiSatirKopyala", "Kopyala 1", QKeySequence(Qt::Key_F7),
                               [this] { OncekiSatirKopyalaExecute(); });
    TumunuKopyala = eylem(this, "TumunuKopyala", "Kopyala 2", QKeySequence(Qt::Key_F8), [this] { TumunuKopyalaExecute(); });
    Change = eylem(this, "Change", "Değiştir", QKeySequence(Qt::Key_F10), [this] { ChangeExecute(); });
    DataSetInsert1 = eylem(this, "DataSetInsert1", "Ekle", QKeySequence(Qt::CTRL | Qt::Key_F2), [this] {
        if (!CH_T.active()) CH_T.open();
        CH_T.append();
    });
    DataSetDelete1 = eylem(this, "DataSetDelete1", "Sil", QKeySequence(Qt::CTRL | Qt::Key_F3), [this] {
        if (CH_T.active() && !CH_T.isEmpty()) CH_T.remove();
    });
    DataSetPost1 = eylem(this, "DataSetPost1", "Kaydet", QKeySequence(Qt::ALT | Qt::Key_F2), [this] {
        if (CH_T.editing()) CH_T.post();
    });
    DataSetCancel1 = eylem(this, "DataSetCancel1", "Vazgeç", QKeySequence(Qt::Key_F3), [this] {
        if (CH_T.editing()) CH_T.cancel();
    });
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    // Change is not among the buttons; the hint under the grid tells the user about F10.
    for (QAction* a : {Bul, CrKartAc, AktifCari, HrIsle, OncekiSatirKopyala, TumunuKopyala, DataSetInsert1, DataSetDelete1,
                       DataSetPost1, DataSetCancel1, Kapat})
        arac->addAction(a);
    ana->addWidget(arac);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T("Toplu Cari Hareket Girişi"));
    ana->addWidget(ZTFormHeader1);

    auto* ust = new QHBoxLayout;
    auto* aktif = adli(new QGroupBox(T("Aktif Cari"), this), "PanelAktifCari");
    auto* al = new QGridLayout(aktif);
    // The text doubles as state: beforeInsert and CrKartAcExecute parse it as the account number.
    // The initial "..." doesn't parse, so it counts as no account chosen.
    LabelBLCRKODU = adli(new QLabel(QStringLiteral("..."), aktif), "LabelBLCRKODU");
    LabelCARIKODU = adli(new QLabel(aktif), "LabelCARIKODU");
    LabelCRUNVAN = adli(new QLabel(aktif), "LabelCRUNVAN");
    LabelCRADI = adli(new QLabel(aktif), "LabelCRADI");
    al->addWidget(new QLabel(T("Bl.Cr.Kodu"), aktif), 0, 0);
    al->addWidget(LabelBLCRKODU, 0, 1);
    al->addWidget(LabelCARIKODU, 0, 2);
    al->addWidget(LabelCRUNVAN, 1, 1, 1, 2);
    al->addWidget(LabelCRADI, 2, 1, 1, 2);
    ust->addWidget(aktif, 1);
    PanelFatura = adli(new QGroupBox(T("Fatura Bilgileri"), this), "PanelFatura");
    auto* fl = new QHBoxLayout(PanelFatura);
    fl->addWidget(new QLabel(T("Fatura Bakiyesi :"), PanelFatura));
    LabelFaturaBakiye = adli(new QLabel(PanelFatura), "LabelFaturaBakiye");
    fl->addWidget(LabelFaturaBakiye);
    PanelFatura->hide();
    ust->addWidget(PanelFatura);
    ana->addLayout(ust);

    ZTRXDBGrid1 = adli(new TZTRXDBGrid(this), "ZTRXDBGrid1");
    ZTRXDBGrid1->SetDataSource(&CH_S);
    ZTRXDBGrid1->SetColumns({{"BLCRKODU", T("Bl.Cari Kodu")}, {"CARIKODU", T("Cari Kodu")},
                             {"GRUBU", T("Cari Grubu")},      {"UNVANI", T("Ticari Unvanı")},
                             {"ADSOYAD", T("Yetkilisi")},     {"OZEL_KOD", T("Hrk.Özel Kodu")},
                             {"EVRAKNO", T("Evrak No")},      {"TARIHI", T("İşlem Tarihi")},
                             {"VADE", T("Vadesi")},           {"DVZKUL_C", T("Döviz Kullan")},
                             {"KPBDVZ_C", T("İşlem")},        {"DVZ_HSISLE_C", T("Hesap")},
                             {"TUTAR", T("İşlem Tutarı")},    {"DOVIZ", T("Döviz Tutarı")},
                             {"DVZBRM", T("Dvz Brm")},        {"DVZ_ALIS", T("Döviz Alışı")},
                             {"DVZ_SATIS", T("Döviz Satışı")}, {"TUTAR_TURU_C", T("Tutar Türü")},
                             {"IS_TURU", T("İşlem Türü")},    {"KASA_ADI", T("Kasa Adı")},
                             {"BANKA_ADI", T("Banka Adı")},   {"ACIKLAMA", T("Açıklama")}});
    // The account columns are filled by hesapAlanlari and the flag and rate columns are changed
    // through ChangeExecute, so typing into them is closed. Typing would bypass the conditions
    // checked there.
    for (const char* n : {"BLCRKODU", "CARIKODU", "GRUBU", "UNVANI", "ADSOYAD", "DVZ_ALIS", "DVZ_SATIS", "DVZKUL_C",
                          "KPBDVZ_C", "DVZ_HSISLE_C", "TUTAR_TURU_C"})
        ZTRXDBGrid1->FieldStyle(QString::fromLatin1(n)).ReadOnly = true;
    for (const char* n : {"DVZKUL_C", "KPBDVZ_C", "DVZ_HSISLE_C", "DOVIZ", "DVZBRM", "DVZ_ALIS", "DVZ_SATIS"})
        ZTRXDBGrid1->FieldStyle(QString::fromLatin1(n)).TitleFontColor = static_cast<ztcolor::TColor>(0x008080);
    for (const char* n : {"BANKA_ADI", "KASA_ADI", "DVZBRM"}) ZTRXDBGrid1->FieldStyle(QString::fromLatin1(n)).PickListOnly = true;
    ana->addWidget(ZTRXDBGrid1, 1);
    ana->addWidget(new QLabel(T("Sütunların içeriğini değiştirmek için F10 Tuşunu kullanabilirsiniz."), this));
    StatusBar1 = adli(new QStatusBar(this), "StatusBar1");
    ZtWinButtonKayitSayisi = adli(new QPushButton(T("Kayıt Sayısı ?"), this), "ZtWinButtonKayitSayisi");
    StatusPanel2 = adli(new QLabel(this), "StatusPanel2");
    StatusBar1->addWidget(ZtWinButtonKayitSayisi);
    StatusBar1->addWidget(StatusPanel2);
    ana->addWidget(StatusBar1);
    connect(ZtWinButtonKayitSayisi, &QPushButton::clicked, this,
            [this] { StatusPanel2->setText(QString::number(CH_T.active() ? CH_T.recordCount() : 0)); });
    // Moving to another column of the same row is no scroll of the dataset, yet it changes which
    // copies are possible, so the grid's own signal is needed besides afterScroll.
    connect(ZTRXDBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { butonlar(); });

    // The handlers use the grid and the actions without a null check, so this must come after both
    // are built and before CH_T.open().
    kurallar();
    // creation
    FormKonumAyarla(this);
    FormRenkAyarla(this);
    // With an invoice open, its account becomes the current one and its balance is shown beside
    // it. If the card can't be loaded, the account labels stay as they were but the balance still
    // appears.
    if (FaturaFormuAktif && CariFaturaOkuma.AcikFatura)
        if (db::DataSet* ft = CariFaturaOkuma.AcikFatura(); ft && ft->active() && !ft->isEmpty()) {
            if (carif::CariYukle(f(*ft, "BLCRKODU").asFloat())) AktifCariGoster();
            // The balance is in foreign currency only when the program, the invoice, the account
            // and the invoice's posting flag all say so; one of them off gives local money.
            const bool dvz = DovizKullan() && bir(*ft, "DVZKUL") && bir(*ft, "CRDVZKUL") && bir(*ft, "DVZ_HSISLE_CR");
            const bool kapali = bir(*ft, "KAP_FATURA");
            // The closed part is deducted only when KAP_FATURA is set. With TOPLAM_GENEL 1000 and
            // KAPFAT_TUT_K 400 the label shows 600 for a set flag and 1000 for a cleared one.
            const double bakiye = dvz ? f(*ft, "TOPLAM_DOVIZ").asFloat() - (kapali ? f(*ft, "KAPFAT_TUT_D").asFloat() : 0)
                                      : f(*ft, "TOPLAM_GENEL").asFloat() - (kapali ? f(*ft, "KAPFAT_TUT_K").asFloat() : 0);
            LabelFaturaBakiye->setText(db::formatFloat(dvz ? DvzDisplayFormat : KpbDisplayFormat, bakiye) + QLatin1Char(' ') +
                                       (dvz ? s(*ft, "DVZBRM") : yerel_));
            PanelFatura->show();
        }
    CH_T.open();
    f(CH_T, "TUTAR").displayFormat = KpbDisplayFormat;
    f(CH_T, "TUTAR").editFormat = KpbEditFormat;
    f(CH_T, "DOVIZ").displayFormat = DvzDisplayFormat;
    f(CH_T, "DOVIZ").editFormat = DvzEditFormat;
    for (const char* n : {"DVZ_ALIS", "DVZ_SATIS"}) {
        f(CH_T, n).displayFormat = KurDisplayFormat;
        f(CH_T, n).editFormat = KurEditFormat;
    }
    butonlar();
}

TK_TopluCrGr::~TK_TopluCrGr() {
    // Covers a form destroyed without passing through done(). After done() gosterildi_ is false,
    // so the flag isn't cleared a second time, when it may already belong to another window.
    if (gosterildi_) TopluCariHrAcik = false;
}

// The names are a contract with CariHr_Ds: HrIsleExecute copies the data fields by name, and a
// name that doesn't exist there is dropped silently. A renamed field here would therefore stop
// reaching the movement without an error.
void TK_TopluCrGr::tablo() {
    using FT = db::FieldType;
    const struct {
        const char* ad;
        FT tip;
        int boy;
    } alanlar[] = {{"BLCHKODU", FT::Float, 0},   {"BLCRKODU", FT::Float, 0},    {"OZEL_KOD", FT::String, 15},
                   {"EVRAKNO", FT::String, 15},  {"GRUBU", FT::String, 15},     {"TARIHI", FT::Date, 0},
                   {"ADSOYAD", FT::String, 30},  {"UNVANI", FT::String, 75},    {"TUTAR", FT::Float, 0},
                   {"DOVIZ", FT::Float, 0},      {"TUTAR_TURU", FT::String, 1}, {"DVZ_ALIS", FT::Float, 0},
                   {"DVZ_SATIS", FT::Float, 0},  {"IS_TURU", FT::String, 12},   {"VADE", FT::Date, 0},
                   {"FATCARI", FT::String, 1},   {"ACIKLAMA", FT::String, 60},  {"CARIKODU", FT::String, 30},
                   {"CROZELKODU", FT::String, 15}, {"DVZKUL", FT::String, 1},   {"KPBDVZ", FT::String, 1},
                   {"DVZBRM", FT::String, 4},    {"TAKSIT", FT::String, 1},     {"ODEDI", FT::String, 1},
                   {"NAKCARI", FT::String, 1},   {"IRSCARI", FT::String, 1},    {"DVZ_HSISLE", FT::String, 1},
                   {"CEK_BAGNO", FT::Float, 0},  {"CEK_TIPI", FT::String, 20},  {"KASA_ADI", FT::String, 20},
                   {"TK_TUTAR", FT::Float, 0},   {"TK_DOVIZ", FT::Float, 0},    {"BANKA_ADI", FT::String, 30},
                   {"ALTGRUP", FT::String, 15},  {"CARI_DVZBRM", FT::String, 4}, {"CARI_DVZKUL", FT::String, 1}};
    for (const auto& a : alanlar) CH_T.addField(QString::fromLatin1(a.ad), a.tip, a.boy);
    f(CH_T, "IS_TURU").required = true;
    // Calculated Boolean twins of the stored "1"/"0" flags, with the text for true first. KPBDVZ
    // "1" reads "KPB" and "0" reads "Döviz"; TUTAR_TURU "1" reads "Borç" and "0" reads "Alacak".
    // Being calculated, they are not copied to the movement.
    for (auto [ad, bicim] : {std::pair{"DVZKUL_C", "Evet;Hayır"}, std::pair{"KPBDVZ_C", "KPB;Döviz"},
                             std::pair{"DVZ_HSISLE_C", "Döviz;KPB"}, std::pair{"TUTAR_TURU_C", "Borç;Alacak"}})
        CH_T.addField(QString::fromLatin1(ad), FT::Boolean, 0, db::FieldKind::Calculated).displayFormat =
            QString::fromUtf8(bicim);
    CH_T.addField(QStringLiteral("TK_KPBKALAN"), FT::Float, 0, db::FieldKind::Calculated);
    CH_T.addField(QStringLiteral("TK_DVZKALAN"), FT::Float, 0, db::FieldKind::Calculated);
    CH_T.addField(QStringLiteral("TK_KPBKALAN_STR"), FT::String, 15, db::FieldKind::Calculated);
    CH_T.addField(QStringLiteral("TK_DVZKALAN_STR"), FT::String, 15, db::FieldKind::Calculated);
    CH_T.name = QStringLiteral("CH_T");
    CH_S.setDataSet(&CH_T);
}

void TK_TopluCrGr::kurallar() {
    db::DataSet& t = CH_T;
    t.onCalcFields = [](db::DataSet& d) {
        for (auto [c, k] : {std::pair{"DVZKUL_C", "DVZKUL"}, std::pair{"KPBDVZ_C", "KPBDVZ"},
                            std::pair{"DVZ_HSISLE_C", "DVZ_HSISLE"}, std::pair{"TUTAR_TURU_C", "TUTAR_TURU"}})
            f(d, c).setValue(bir(d, k));
    };
    t.beforeInsert = [this](db::DataSet&) {
        bool ok = false;
        if (!(LabelBLCRKODU->text().toDouble(&ok) != 0 && ok)) {
            if (ZtGenel1) ZtGenel1->MesajBilgi(T("Öncelikle Cari belirleyiniz..."));
            db::Abort();
        }
    };
    t.afterInsert = [this](db::DataSet& d) {
        // 1. each row draws its own number: another workstation never takes it
        if (ayar("CHOTONO") == QLatin1String("1")) {
            QString hata;
            const qint64 n = GenIdAl(D_Genel->NewKodu_SQL, QStringLiteral("CARIHRKODU_GEN"), 1, &hata);
            // A negative result means no number was obtained. The insert is given up, as a row
            // without its number would otherwise go on to be posted.
            if (n < 0) {
                if (ZtGenel1)
                    ZtGenel1->MesajBilgi(T("Otomatik evrak numarası alınamadı; kayıt yapılmadı.") + QStringLiteral("\r\n") + hata);
                db::Abort();
            }
            // The number is taken at insert, not at post, so cancelling or deleting the row leaves
            // a gap in the sequence.
            f(d, "EVRAKNO").setValue(ayar("CHBASEK") + NumaraSifirDoldur(QString::number(n), ayar("CHBASSAYI")) +
                                     ayar("CHSONEK"));
        }
        // 2., 3.
        f(d, "TARIHI").setValue(QDate::currentDate());
        f(d, "IS_TURU").setValue(ayar("CH_IS_TURU"));
        // Set after IS_TURU so that turListesi can fit the default type to the side. A default
        // "Kredi Kartı" with side "0" becomes "Slip"; in the reverse order the type would be
        // written last and stay unfitted.
        f(d, "TUTAR_TURU").setValue(ayar("CH_TUTAR_TURU"));
        f(d, "TAKSIT").setValue(QStringLiteral("0"));
        f(d, "KPBDVZ").setValue(QStringLiteral("1"));
        // 4.
        if (D_Cari && D_Cari->Cari_Ds.active() && !D_Cari->Cari_Ds.isEmpty()) {
            vadeAyarla(D_Cari->Cari_Ds);
            hesapAlanlari(D_Cari->Cari_Ds, "DVZBRM");
        } else
            f(d, "VADE").setValue(QDate::currentDate());
    };
    t.beforePost = [this](db::DataSet& d) {
        auto dur = [](const char* m) {
            if (ZtGenel1) ZtGenel1->MesajBilgi(T(m));
            db::Abort();
        };
        if (s(d, "IS_TURU").isEmpty()) dur("İşlem türünü girmelisiniz.");
        if (f(d, "TARIHI").isNull()) dur("İşlem Tarihini girmelisiniz.");
        // The column's ReadOnly state tells whether the current row's type needs a bank, because
        // kasaBankaAyarla sets it from IS_TURU on each scroll and type change.
        if (!ZTRXDBGrid1->FieldStyle(QStringLiteral("BANKA_ADI")).ReadOnly && s(d, "BANKA_ADI").isEmpty())
            dur("Banka adını giriniz...");
        if (s(d, "DVZKUL") == QLatin1String("0")) f(d, "DVZBRM").setValue(QString());
        // Rounding writes TUTAR and DOVIZ, whose handlers would derive one from the other again
        // and undo the rounding just done. Bitir lowers the flag even if a write throws.
        hesapliyor_ = true;
        struct Bitir {
            bool& b;
            ~Bitir() { b = false; }
        } bitir{hesapliyor_};
        for (const char* n : {"TUTAR", "DVZ_ALIS", "DVZ_SATIS"}) f(d, n).setValue(yuvarla(f(d, n).asFloat(), KpbHassasiyeti));
        f(d, "DOVIZ").setValue(yuvarla(f(d, "DOVIZ").asFloat(), DvzHassasiyeti));
    };
    t.beforeDelete = [](db::DataSet&) {
        // With confirmation on, only an explicit yes lets the row go; if ZtGenel1 is null nobody
        // can be asked and the deletion is refused.
        if (SilmeOnayiSor && (!ZtGenel1 || ZtGenel1->MesajGosterONAY(mtKayitSil) != mrYes)) db::Abort();
    };
    // ReadOnly and the pick list belong to the whole column, not to a cell, so they must be set
    // anew for whichever row becomes current. Otherwise a cash row would be edited under a bank
    // row's rules.
    t.afterScroll = [this](db::DataSet&) {
        kasaBankaAyarla();
        turListesi();
        butonlar();
    };
    t.afterPost = [this](db::DataSet&) { butonlar(); };
    t.afterDelete = [this](db::DataSet&) { butonlar(); };

    // 7. the change handlers
    auto hesapla = [this](db::Field&) {
        // KurlaCarp2 itself writes the fields that carry this handler; without the test it would
        // call itself through them.
        if (!hesapliyor_) KurlaCarp2();
    };
    for (const char* n : {"TUTAR", "DOVIZ", "KPBDVZ", "DVZ_HSISLE"}) f(t, n).onChange = hesapla;
    f(t, "DVZKUL").onChange = [this](db::Field& x) {
        // Acts only while an existing row is edited. During an insert hesapAlanlari writes DVZKUL
        // before CARI_DVZBRM is filled, and the unit copied below would be empty.
        if (hesapliyor_ || CH_T.state() != db::DataSetState::Edit) return;
        if (x.asString() != QLatin1String("1")) f(CH_T, "DVZ_HSISLE").setValue(QStringLiteral("0"));
        else {
            // Switching currency back on returns to the card's own unit, since the row's DVZBRM
            // was blanked while it was off.
            f(CH_T, "DVZBRM").setValue(f(CH_T, "CARI_DVZBRM").value());
            KurAktar2();
        }
        KurlaCarp2();
    };
    f(t, "DVZBRM").onChange = [this](db::Field&) {
        // A row without currency needs no rates. hesapAlanlari relies on this handler too: it
        // writes DVZKUL first, so the unit written after it brings in the rates.
        if (hesapliyor_ || !bir(CH_T, "DVZKUL")) return;
        KurAktar2();
        KurlaCarp2();
    };
    f(t, "IS_TURU").onChange = [this](db::Field&) { kasaBankaAyarla(); };
    f(t, "TUTAR_TURU").onChange = [this](db::Field&) { turListesi(); };
    f(t, "BANKA_ADI").onChange = [this](db::Field& x) {
        // A bank whose currency doesn't match the row is blanked at once. That write calls this
        // handler again, and the test for an empty name ends it there.
        if (hesapliyor_ || x.asString().isEmpty() || !D_Banka) return;
        if (!BankaParaBirimiKontrol(x.asString(), s(CH_T, "DVZBRM"), s(CH_T, "KPBDVZ"))) x.setValue(QString());
    };
}

// Fills the current CH_T row from an account record, either the loaded card or a row of a list.
// The row must already be in insert or edit state. The unit's field name is passed in because a
// list may hold it as DVZBRM1.
void TK_TopluCrGr::hesapAlanlari(db::DataSet& k, const char* DvzBrmAlani) {
    db::DataSet& d = CH_T;
    f(d, "BLCRKODU").setValue(f(k, "BLCRKODU").value());
    for (const char* n : {"OZEL_KOD", "GRUBU", "UNVANI", "CARIKODU", "DVZKUL", "ALTGRUP"}) f(d, n).setValue(f(k, n).value());
    f(d, "ADSOYAD").setValue(s(k, "ADI") + QLatin1Char(' ') + s(k, "SOYADI"));
    f(d, "DVZBRM").setValue(f(k, DvzBrmAlani).value());
    // The card's own currency settings are kept apart from the row's, which the user may change.
    // ChangeExecute asks CARI_DVZKUL whether currency is allowed, and the DVZKUL handler takes the
    // unit back from CARI_DVZBRM.
    f(d, "CARI_DVZKUL").setValue(f(k, "DVZKUL").value());
    f(d, "CARI_DVZBRM").setValue(f(d, "DVZBRM").value());
}

// The due date counts from today, not from the row's TARIHI. A record without VADE_KUL, or with it
// not "1", gives today.
void TK_TopluCrGr::vadeAyarla(db::DataSet& k) {
    QDate v = QDate::currentDate();
    const db::Field* kul = k.findField(QStringLiteral("VADE_KUL"));
    // Months are added before days, and QDate cuts a month's end short. With 1 month and 10 days,
    // 15 January gives 25 February; 31 January first becomes 28 February in a common year and then
    // 10 March.
    if (kul && kul->asString() == QLatin1String("1"))
        v = v.addMonths(f(k, "VADE_AY").asInteger()).addDays(f(k, "VADE_GUN").asInteger());
    f(CH_T, "VADE").setValue(v);
}

void TK_TopluCrGr::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // The lists and the title are set up once per opening; a later show event, such as after
    // minimising, must not add them again.
    if (gosterildi_) return;
    gosterildi_ = true;
    if (ZtGenel1 && ZtGenel1->MainForm) setWindowTitle(ZtGenel1->MainForm->windowTitle());
    TopluCariHrAcik = true;
    auto konum = [this](const char* alan) {
        return ZTRXDBGrid1->ColumnPosition(ZTRXDBGrid1->ColumnByFieldName(QString::fromLatin1(alan)));
    };
    if (DovizKullan()) GridDovizAktar(*ZTRXDBGrid1, konum("DVZBRM"));
    else DovizKolonGizle(*ZTRXDBGrid1);
    if (konum("KASA_ADI") >= 0) GridKasaAktar(*ZTRXDBGrid1, konum("KASA_ADI"));
    if (konum("BANKA_ADI") >= 0) GridBankaAktar(*ZTRXDBGrid1, konum("BANKA_ADI"));
    turListesi();
    kasaBankaAyarla();
    // Rows can exist before the first show, put there by FiltreAktar, which leaves the labels on
    // the last account of the list but the cursor on the first row. The labels are brought back in
    // line with that row.
    if (CH_T.active() && !CH_T.isEmpty()) {
        LabelBLCRKODU->setText(QString::number(f(CH_T, "BLCRKODU").asLargeInt()));
        LabelCARIKODU->setText(s(CH_T, "CARIKODU"));
        LabelCRUNVAN->setText(s(CH_T, "UNVANI"));
        LabelCRADI->setText(s(CH_T, "ADSOYAD"));
    }
    butonlar();
}

void TK_TopluCrGr::done(int r) {
    if (gosterildi_) {
        // Anything but yes returns without calling the base method, so the window stays open with
        // its rows. An empty table closes without a question.
        if (CH_T.active() && !CH_T.isEmpty() &&
            kutu(T("İşlenmemiş hareketler var. Çıkmak istiyor musunuz?"), "Soru", 0x124) != mrYes)
            return;
        gosterildi_ = false;
        TopluCariHrAcik = false;
        if (D_Cari && !D_Cari->CariHr_S.enabled) {
            D_Cari->CariHr_S.enabled = true;
            D_Cari->CariHr_S.notifyDataSetChanged();
        }
    }
    TZtFormBaseF::done(r);
}

void TK_TopluCrGr::butonlar() {
    const int n = CH_T.active() ? CH_T.recordCount() : 0;
    HrIsle->setEnabled(n > 0);
    // A copy needs a second row and a focused column from the list. kopyala tests the same again,
    // so the two conditions should change together.
    const bool kopya = n >= 2 && kopyaAlanlari().contains(OdakAlani());
    OncekiSatirKopyala->setEnabled(kopya);
    TumunuKopyala->setEnabled(kopya);
}

QString TK_TopluCrGr::OdakAlani() const {
    const QModelIndex i = ZTRXDBGrid1->currentIndex();
    // With no current cell the name is empty, which matches no column, so the copies and F10 do
    // nothing.
    return i.isValid() ? ZTRXDBGrid1->ColumnFieldName(i.column()) : QString();
}

void TK_TopluCrGr::AktifCariGoster() {
    if (!D_Cari) return;
    TZtAdQuery& c = D_Cari->Cari_Ds;
    LabelBLCRKODU->setText(QString::number(f(c, "BLCRKODU").asLargeInt()));
    LabelCARIKODU->setText(s(c, "CARIKODU"));
    LabelCRUNVAN->setText(s(c, "UNVANI"));
    LabelCRADI->setText(s(c, "ADI") + QLatin1Char(' ') + s(c, "SOYADI"));
}

// Changes the current account for the rows still to be added; rows already entered keep theirs.
// AktifCariExecute is the one that moves an existing row to another account.
void TK_TopluCrGr::BulExecute() {
    carif::CariAra();
    if (SecilenCariBlKodu == -1 || !carif::CariYukle(SecilenCariBlKodu)) return;
    AktifCariGoster();
}

void TK_TopluCrGr::CrKartAcExecute() {
    bool ok = false;
    const double bl = LabelBLCRKODU->text().toDouble(&ok);
    if (ok && bl != 0 && carif::CariYukle(bl)) carif::CariKartiAc();
    else carif::CariKartiAc(true);
}

void TK_TopluCrGr::AktifCariExecute() {
    carif::CariAra();
    if (SecilenCariBlKodu == -1 || !carif::CariYukle(SecilenCariBlKodu)) return;
    // The labels must be set before the append below, since beforeInsert reads the account number
    // from them.
    AktifCariGoster();
    db::DataSet& d = CH_T;
    if (d.isEmpty()) d.append();
    else if (!d.editing()) d.edit();
    hesapAlanlari(D_Cari->Cari_Ds, "DVZBRM");
    vadeAyarla(D_Cari->Cari_Ds);
    f(d, "KPBDVZ").setValue(QStringLiteral("1"));
    // The post goes through beforePost, so a row still lacking its type, date or bank name stops
    // here and remains in edit.
    d.post();
}

// ---- rates and amounts

void TK_TopluCrGr::KurAktar2() {
    // Brings only the rates of the row's unit and date into DVZ_ALIS and DVZ_SATIS. The amounts
    // are not converted here, so callers follow it with KurlaCarp2.
    db::DataSet& d = CH_T;
    if (!DovizKullan() || !d.active()) return;
    hesapliyor_ = true;
    struct Bitir {
        bool& b;
        ~Bitir() { b = false; }
    } bitir{hesapliyor_};
    if (!d.editing()) d.edit();
    if (f(d, "TARIHI").isNull()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("İşlem Tarihini Girmelisiniz."));
        f(d, "TUTAR").setValue(0.0);
        f(d, "DOVIZ").setValue(0.0);
        return;
    }
    double alis = f(d, "DVZ_ALIS").asFloat(), satis = f(d, "DVZ_SATIS").asFloat();
    // The lookup starts from the row's own rates and both are written back only on success.
    if (TD_Cari::KurBul(s(d, "DVZBRM"), f(d, "TARIHI").asDate(), alis, satis)) {
        f(d, "DVZ_ALIS").setValue(alis);
        f(d, "DVZ_SATIS").setValue(satis);
        return;
    }
    // When no rate is found, a positive one already in the row is kept and the rest becomes 0.
    // With DVZ_ALIS 32.5 and an empty DVZ_SATIS the row ends with 32.5 and 0.
    for (const char* n : {"DVZ_ALIS", "DVZ_SATIS"})
        if (!(f(d, n).asFloat() > 0)) f(d, n).setValue(0.0);
}

// Derives one of the two amounts from the other: KPBDVZ "1" means TUTAR was entered and DOVIZ
// follows, "0" the reverse. It is the single place for this conversion, called after a change of
// amount, flag, unit or rate.
void TK_TopluCrGr::KurlaCarp2() {
    db::DataSet& d = CH_T;
    if (!d.active()) return;
    if (f(d, "TARIHI").isNull()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("İşlem Tarihini Girmelisiniz."));
        hesapliyor_ = true;
        // This branch comes before the editing test, so it has to open the row itself before it
        // can zero the amounts.
        if (!d.editing()) d.edit();
        f(d, "TUTAR").setValue(0.0);
        f(d, "DOVIZ").setValue(0.0);
        hesapliyor_ = false;
        return;
    }
    if (!d.editing()) return;
    hesapliyor_ = true;
    struct Bitir {
        bool& b;
        ~Bitir() { b = false; }
    } bitir{hesapliyor_};
    // Without currency the row falls back to local money: no unit, DOVIZ 0, and TUTAR left as it
    // was entered.
    if (!DovizKullan() || !bir(d, "DVZKUL")) {
        f(d, "KPBDVZ").setValue(QStringLiteral("1"));
        f(d, "DVZBRM").setValue(QString());
        f(d, "DOVIZ").setValue(0.0);
        return;
    }
    const bool hesaba = bir(d, "DVZ_HSISLE");
    const double alis = f(d, "DVZ_ALIS").asFloat(), satis = f(d, "DVZ_SATIS").asFloat();
    // The second argument of KurlaCevir picks the conversion from the two flags. KPBDVZ "1" gives
    // 1 or 2 and "0" gives 4 or 3, the first of each pair when DVZ_HSISLE is set. DOVIZ 100 with
    // KPBDVZ "0" and DVZ_HSISLE "1" is thus converted with 4 into TUTAR. If no conversion is
    // possible the derived amount is 0.
    if (!bir(d, "KPBDVZ"))
        f(d, "TUTAR").setValue(TD_Cari::KurlaCevir(f(d, "DOVIZ").asFloat(), hesaba ? 4 : 3, alis, satis).value_or(0.0));
    else
        f(d, "DOVIZ").setValue(TD_Cari::KurlaCevir(f(d, "TUTAR").asFloat(), hesaba ? 1 : 2, alis, satis).value_or(0.0));
}

// ---- the columns that follow the movement type and side

void TK_TopluCrGr::kasaBankaAyarla() {
    db::DataSet& d = CH_T;
    const QString tur = d.active() ? s(d, "IS_TURU") : QString();
    const bool duzenle = d.active() && d.editing();
    const bool nakit = tur == QLatin1String("Nakit");
    ZTRXDBGrid1->FieldStyle(QStringLiteral("KASA_ADI")).ReadOnly = !nakit;
    // The earlier value is put back rather than false, because a caller may already hold the flag
    // and still need it raised afterwards.
    const bool old = hesapliyor_;
    hesapliyor_ = true;
    if (duzenle) {
        // Choosing "Nakit" writes the default cash desk over whatever was there, and another type
        // clears it. Code that sets both fields must therefore write IS_TURU first and KASA_ADI
        // after it.
        if (nakit) f(d, "KASA_ADI").setValue(ayar("KASA_ADI"));
        else if (!f(d, "KASA_ADI").isNull()) f(d, "KASA_ADI").setValue(QString());
    }
    const bool banka = bankaTurleri().contains(tur);
    ZTRXDBGrid1->FieldStyle(QStringLiteral("BANKA_ADI")).ReadOnly = !banka;
    // Only a type without a bank clears the name, so a change from "EFT" to "Havale" keeps the
    // bank already chosen.
    if (duzenle && !banka && !f(d, "BANKA_ADI").isNull()) f(d, "BANKA_ADI").setValue(QString());
    hesapliyor_ = old;
}

void TK_TopluCrGr::turListesi() {
    db::DataSet& d = CH_T;
    // "0" is the credit side; any other value, or a closed table, gets the debit list.
    const bool alacak = d.active() && s(d, "TUTAR_TURU") == QLatin1String("0");
    ZTRXDBGrid1->FieldStyle(QStringLiteral("IS_TURU")).PickList = alacak ? CariAlacakIslemTurleri() : CariBorcIslemTurleri();
    if (!d.active() || !d.editing()) return;
    const QString tur = s(d, "IS_TURU");
    // The card payment has a different name on each side, so it is translated when the side flips.
    // Both names are bank types, so the bank name survives the change.
    if (alacak && tur == QString::fromUtf8("Kredi Kartı")) f(d, "IS_TURU").setValue(QStringLiteral("Slip"));
    else if (!alacak && tur == QLatin1String("Slip")) f(d, "IS_TURU").setValue(QString::fromUtf8("Kredi Kartı"));
}

// ---- F10

void TK_TopluCrGr::ChangeExecute() {
    // What F10 does depends on the focused column: it flips a flag or opens the rates window, and
    // in other columns it does nothing.
    db::DataSet& d = CH_T;
    if (!d.active() || d.isEmpty()) return;
    const QString alan = OdakAlani();
    // The card's flag decides, not the row's, so that currency can be switched on again after it
    // was switched off in the row.
    const bool dvzKart = DovizKullan() && bir(d, "CARI_DVZKUL");
    auto duzenle = [&] {
        if (!d.editing()) d.edit();
    };
    auto cevir = [&](const char* n) { f(d, n).setValue(bir(d, n) ? QStringLiteral("0") : QStringLiteral("1")); };
    if (alan == QLatin1String("DVZKUL_C")) {
        if (!dvzKart) return;
        duzenle();
        if (bir(d, "DVZKUL")) {
            // Switching off also resets the two flags that have a meaning only with currency,
            // leaving the row in local money.
            f(d, "DVZKUL").setValue(QStringLiteral("0"));
            f(d, "DVZ_HSISLE").setValue(QStringLiteral("0"));
            f(d, "KPBDVZ").setValue(QStringLiteral("1"));
        } else
            f(d, "DVZKUL").setValue(QStringLiteral("1"));
    } else if (alan == QLatin1String("DVZ_HSISLE_C") || alan == QLatin1String("KPBDVZ_C")) {
        if (!dvzKart || !bir(d, "DVZKUL")) return;
        duzenle();
        // No recalculation is called here because both fields carry a change handler that runs
        // KurlaCarp2.
        cevir(alan == QLatin1String("KPBDVZ_C") ? "KPBDVZ" : "DVZ_HSISLE");
    } else if (alan == QLatin1String("TUTAR_TURU_C")) {
        duzenle();
        cevir("TUTAR_TURU");
    } else if ((alan == QLatin1String("DVZ_ALIS") || alan == QLatin1String("DVZ_SATIS")) && bir(d, "DVZKUL")) {
        if (!anamenu::Kayitli(QStringLiteral("TK_KurGosterF"))) {
            kutu(T("Kur penceresi bu kurulumda bulunmuyor."), "Bilgi", 0x40);
            return;
        }
        duzenle();
        anamenu::FormuAc(QStringLiteral("TK_KurGosterF"),
                         [this](QWidget* w) { anamenu::AlanAyarla(w, "Kaynak", QVariant::fromValue(&CH_S)); });
        // DVZ_ALIS and DVZ_SATIS have no change handler, so the amounts would keep the old rates
        // without this call.
        KurlaCarp2();
    }
}

// ---- copies

void TK_TopluCrGr::OncekiSatirKopyalaExecute() { kopyala(false); }
void TK_TopluCrGr::TumunuKopyalaExecute() { kopyala(true); }

void TK_TopluCrGr::kopyala(bool Hepsi) {
    db::DataSet& d = CH_T;
    const QString odak = OdakAlani();
    if (!d.active() || d.recordCount() < 2 || !kopyaAlanlari().contains(odak)) return;
    // Pending input is posted first, so that the copy reads the finished value and the cursor can
    // move. If beforePost refuses it, nothing is copied.
    if (d.editing()) d.post();
    const QString soru = Hepsi ? T("Dikkat : Aktif kayıt, aktif sütundaki veri tüm kayıtlara kopyalanacaktır.\r\nDevam etmek "
                                   "istiyor musunuz?")
                               : T("Dikkat : Aktif kaydın Aktif alanına Bir önceki satırdan kopya alınacaktır !\r\nDevam "
                                   "etmek istiyor musunuz?");
    if (kutu(soru, "Soru", 0x24) != mrYes) return;
    const QString alan = odak == QLatin1String("TUTAR_TURU_C") ? QStringLiteral("TUTAR_TURU") : odak;
    auto oku = [&] {
        // The list holds the value, the cash desk and the bank. The last two are filled only when
        // a type is copied: "Nakit" brings its desk, "EFT" its bank. An invalid QVariant tells yaz
        // to leave that field alone.
        QVariantList v = {d.fieldByName(alan).value()};
        const QString tur = s(d, "IS_TURU");
        v << (alan == QLatin1String("IS_TURU") && tur == QLatin1String("Nakit") ? f(d, "KASA_ADI").value() : QVariant())
          << (alan == QLatin1String("IS_TURU") && bankaTurleri().contains(tur) ? f(d, "BANKA_ADI").value() : QVariant());
        return v;
    };
    auto yaz = [&](const QVariantList& v) {
        d.edit();
        // The focused field goes first: writing IS_TURU resets the cash desk and may clear the
        // bank, and the copied names must replace the result. The change handlers run as for typed
        // input, so a copied TUTAR also renews DOVIZ in a row with KPBDVZ "1".
        d.fieldByName(alan).setValue(v[0]);
        if (v[1].isValid()) f(d, "KASA_ADI").setValue(v[1]);
        if (v[2].isValid()) f(d, "BANKA_ADI").setValue(v[2]);
        d.post();
    };
    if (!Hepsi) {
        // Record numbers start at 1, so the first row has nothing above it and is left unchanged.
        if (d.recNo() <= 1) return;
        d.prior();
        const QVariantList v = oku();
        d.next();
        yaz(v);
        return;
    }
    // Read once before the loop, because the loop moves the cursor away from the source row. That
    // row is visited as well and gets its own value back.
    const QVariantList v = oku();
    const int yer = d.recNo();
    // a row that refuses the change is skipped
    for (d.first(); !d.eof(); d.next())
        if (!platform::runAtBoundary([&] {
                yaz(v);
                return true;
            }) &&
            d.editing())
            d.cancel();
    // The loop ends past the last row, so the user's place has to be set again.
    d.setRecNo(yer);
    if (ZtGenel1) ZtGenel1->MesajBilgi(T("Kopyalama İşlemi Tamamlandı.."));
}

// ---- posting

void TK_TopluCrGr::HrIsleExecute() {
    // Each row is posted and then removed before the next is taken. If a post throws in the
    // middle, the finished rows are already gone from CH_T, and a second run can't write them
    // twice.
    db::DataSet& d = CH_T;
    if (!D_Cari || !d.active()) return;
    if (d.isEmpty()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Toplu Cari Hareket girişi yapılmamış..."));
        return;
    }
    if (kutu(T("Tüm hareketler işlenecektir. Devam etmek istiyor musunuz?"), "Soru", 0x24) != mrYes) return;
    if (d.editing()) d.post();
    Gosterge gosterge(StatusBar1, T("Hareketler İşleniyor... "), d.recordCount());
    TZtAdQuery& hr = D_Cari->CariHr_Ds;
    // each movement keeps the row's own amounts and rates
    const bool serbest = CariKurHesapSerbest;
    CariKurHesapSerbest = false;
    d.disableControls();
    hr.disableControls();
    // Undoes the switch and the disabled controls on every exit, including an exception from a
    // post; otherwise the grids would stay frozen.
    struct Geri {
        db::DataSet &a, &b;
        bool serbest;
        ~Geri() {
            CariKurHesapSerbest = serbest;
            b.enableControls();
            a.enableControls();
        }
    } geri{d, hr, serbest};
    // Closing the card forces a fresh load for the first row. After that it is reloaded only when
    // the account changes, so rows for accounts 12, 12 and 15 need two loads.
    D_Cari->Cari_Ds.close();
    bool tutarYok = false, tarihYok = false, turYok = false;
    d.first();
    while (!d.eof()) {
        const double bl = f(d, "BLCRKODU").asFloat();
        TZtAdQuery& kart = D_Cari->Cari_Ds;
        // The movement is posted with its own card loaded. A row whose card can't be found is
        // dropped after a notice, as it could not be posted in a later run either.
        if (!(kart.active() && !kart.isEmpty() && f(kart, "BLCRKODU").asFloat() == bl) && !carif::CariYukle(bl)) {
            kutu(QStringLiteral("[ ") + QString::number(qint64(bl)) + T("] nolu cari kart bulunamadı. Bu hareket işlenmeden silinecek"),
                 "Dikkat", 0x30);
            SormadanSil sil;
            d.remove();
            gosterge.ilerle();
            // remove() brings the following row under the cursor, so there is no next() here;
            // adding one would skip a row. The incomplete rows below stay in the table and do need
            // it.
            continue;
        }
        // The amount must be above 0, so empty, zero and negative ones are held back. One row may
        // lack several things, and each has its own message at the end.
        const bool tutar = f(d, "TUTAR").asFloat() > 0, tarih = !f(d, "TARIHI").isNull(), tur = !s(d, "IS_TURU").isEmpty();
        if (!(tutar && tarih && tur)) {
            tutarYok |= !tutar;
            tarihYok |= !tarih;
            turYok |= !tur;
            d.next();
            gosterge.ilerle();
            continue;
        }
        if (!hr.active()) hr.open();
        hr.insert();
        for (int i = 0; i < d.fieldCount(); ++i) {
            const db::Field& x = d.field(i);
            // Calculated fields have nothing to store, and BLCHKODU is left out so that the empty
            // key of this table doesn't overwrite the movement's own.
            if (x.kind() != db::FieldKind::Data || x.name() == QLatin1String("BLCHKODU")) continue;
            db::Field* y = hr.findField(x.name());
            if (y && y->kind() == db::FieldKind::Data) y->setValue(x.value());
        }
        try {
            hr.post();
        } catch (...) {
            // The half-written movement is cancelled so that CariHr_Ds isn't left in insert state,
            // and the error goes on to the caller. The source row stays in CH_T and can be
            // corrected.
            if (hr.editing()) hr.cancel();
            throw;
        }
        {
            SormadanSil sil;
            d.remove();
        }
        gosterge.ilerle();
    }
    if (d.isEmpty()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Toplu cari hareket girişi tamamlandı."));
        return;
    }
    // Rows are left only because something was missing in them, so the cursor goes to the first
    // and the reasons gathered in the loop are told.
    d.first();
    if (!ZtGenel1) return;
    if (tutarYok) ZtGenel1->MesajBilgi(T("Bazı hareketlerin Tutarları girilmediği için hareket işlenemedi..."));
    if (tarihYok) ZtGenel1->MesajBilgi(T("Bazı hareketlerin Tarihleri girilmediği için hareket işlenemedi..."));
    if (turYok) ZtGenel1->MesajBilgi(T("Bazı hareketlerin İş Türleri girilmediği için hareket işlenemedi..."));
}

// ---- hand-over from a list

void TK_TopluCrGr::FiltreAktar(db::DataSet& Ds, QStatusBar* StatusBar, int MaxValue) {
    // Adds one row for each record of the given list to those already in CH_T. It moves the list's
    // cursor and leaves it at the end. StatusBar may be null, and MaxValue only scales the gauge.
    if (!D_Cari) return;
    Gosterge gosterge(StatusBar, T("Toplu Cari Hareketine Aktarılıyor... "), MaxValue);
    const bool onceki = LocateAktif;
    // LocateAktif is raised only while one of the two balance lists is open, and Geri restores its
    // former value even if a row is refused and the loop is left by an exception.
    if (BakiyeListesiAcik || BakiyeHrkListesiAcik) LocateAktif = true;
    struct Geri {
        bool v;
        ~Geri() { LocateAktif = v; }
    } geri{onceki};
    const char* dvzAlani = Ds.findField(QStringLiteral("DVZBRM1")) ? "DVZBRM1" : "DVZBRM";
    if (!CH_T.active()) CH_T.open();
    for (Ds.first(); !Ds.eof(); Ds.next()) {
        // The labels come before append(), since beforeInsert would refuse the row without an
        // account number in them.
        LabelBLCRKODU->setText(QString::number(f(Ds, "BLCRKODU").asLargeInt()));
        LabelCARIKODU->setText(s(Ds, "CARIKODU"));
        LabelCRUNVAN->setText(s(Ds, "UNVANI"));
        LabelCRADI->setText(s(Ds, "ADI") + QLatin1Char(' ') + s(Ds, "SOYADI"));
        CH_T.append();
        // append() has already filled the row from whatever card is loaded in D_Cari, so the
        // account fields are overwritten here with those of the list record.
        hesapAlanlari(Ds, dvzAlani);
        // each row takes its own card's due terms
        vadeAyarla(Ds);
        f(CH_T, "KPBDVZ").setValue(QStringLiteral("1"));
        CH_T.post();
        gosterge.ilerle();
    }
    // Puts the cursor on the first row, the one showEvent then shows as the current account.
    CH_T.first();
}
