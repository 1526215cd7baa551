#include "stock/forms/K_SeriNoU.h"

#include "stock/D_StokU.h"
#include "stock/TopluSeriNo.h"
#include "stock/StokOrtak.h"
#include "stock/forms/A_SeriNoAraU.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/StokFormOrtak.h"

#include "accounts/D_CariU.h"
#include "accounts/forms/A_CariAraU.h"
#include "company/SirketForm.h"
#include "core/general/ZtGenel.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/GenelRutinler.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

TK_SeriNoF* K_SeriNoF = nullptr;

using stokform::U;
using namespace stok::detail;

namespace {

TZtAdQuery& seri() { return D_Stok->SeriNo_Ds; }
bool duzenleniyor() { return seri().active() && seri().editing(); }

void etkin(db::DataSource& s, bool on) { stokform::KaynakEtkin(s, on); }

// Whether the year holds the service brand and model tables.
bool servisTablolari() {
    return D_Genel->Lumora_DB
               .scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME IN ('SERVIS_MARKA', "
                                      "'SERVIS_MODEL')"))
               .toInt() == 2;
}

QStringList liste(const QString& sql, const QVariantList& p = {}) {
    QStringList r;
    TZtAdQuery q(D_Genel->Lumora_DB);
    q.setSql(sql);
    for (int i = 0; i < p.size(); ++i) q.paramByName(QStringLiteral("P%1").arg(i)).setValue(p[i]);
    q.open();
    for (q.first(); !q.eof(); q.next()) r << q.field(0).asString();
    q.close();
    return r;
}

} // namespace

TK_SeriNoF::TK_SeriNoF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_SeriNoF"));
    K_SeriNoF = this;
    FormKonumAyarla(this);
    db::DataSource* K = &D_Stok->Stok_S;
    db::DataSource* S = &D_Stok->SeriNo_S;
    auto* header = KartBasligi(this, "Yeni Seri No Hareketi");
    auto eylem = [this](QAction*& a, const char* ad, const char* metin, QKeySequence k, const std::function<void()>& f) {
        a = stokform::FormEylemi(this, ad, metin, nullptr, k, f);
    };
    eylem(StBul, "StBul", "St.Kartı Bul", QKeySequence(Qt::Key_F6), [this] { StBulClick(); });
    eylem(SnBul, "SnBul", "Seri No Bul", QKeySequence(Qt::Key_F7), [this] { SnBulClick(); });
    eylem(TopluSN, "TopluSN", "Toplu S.No", QKeySequence(Qt::Key_F8), [this] { TopluSNClick(); });
    eylem(CariBul, "CariBul", "Cari Bul", QKeySequence(Qt::Key_F5), [this] { CariBulClick(); });
    auto markaModel = [this] {
        // the service products, brands and models card, on its brand page
        ServisTanimTablo = QStringLiteral("SERVIS_MARKA");
        anamenu::FormuAc(QStringLiteral("TK_SUMMF"));
        markalariYukle();
        MarkaExit();
    };
    eylem(MarkaKaydi, "MarkaKaydi", "Marka Kaydı", {}, markaModel);
    eylem(ModelKaydi, "ModelKaydi", "Model Kaydı", {}, markaModel);
    eylem(UcSifir, "UcSifir", "000", {}, [this] {
        if (auto* e = qobject_cast<TJvDBCalcEdit*>(focusWidget())) UcSifirEkle(*e, {555});
    });
    eylem(Kapat, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    auto* arac = new QToolBar(this);
    arac->setObjectName(QStringLiteral("ToolBar1"));
    for (QAction* a : {StBul, SnBul, TopluSN, MarkaKaydi, ModelKaydi, Kapat}) arac->addAction(a);
    KartKisayollari(this, seri());

    DBTextMODUL_C = new TsDBText(this);
    DBTextMODUL_C->setObjectName(QStringLiteral("DBTextMODUL_C"));
    DBTextMODUL_C->SetDataSource(S);
    DBTextMODUL_C->SetDataField(QStringLiteral("MODUL_C"));

    auto* kartKutusu = new QGroupBox(U(" Stok Kart Bilgileri "), this);
    kartKutusu->setObjectName(QStringLiteral("GroupKart"));
    auto* kl = new QGridLayout(kartKutusu);
    const char* const kartlar[][2] = {{"BLSTKODU", "Bil.Kodu"},  {"GRUP_ADI", "Grubu"}, {"ALTGRUP", "Alt Grubu"},
                                      {"OZEL_KODU", "Özel Kodu"}, {"STOKKODU", "Stok Kodu"}, {"CINSI", "Stok Adı"},
                                      {"BIRIMI", "Birimi"},      {"KDV", "KDV"},        {"DVZBRM", "Döviz"}};
    for (int i = 0; i < 9; ++i) {
        auto* t = new TsDBText(kartKutusu);
        t->setObjectName(QStringLiteral("DBTextSTOK") + QString::fromLatin1(kartlar[i][0]));
        t->SetDataSource(K);
        t->SetDataField(QString::fromLatin1(kartlar[i][0]));
        kartAlanlari_ << t;
        kl->addWidget(new QLabel(U(kartlar[i][1]), kartKutusu), i / 3, (i % 3) * 2);
        kl->addWidget(t, i / 3, (i % 3) * 2 + 1);
    }

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = SayfaEkle(PageControl1, "TabSheet1", "Seri No Bilgileri");
    TabSheet2 = SayfaEkle(PageControl1, "TabSheet2", "Seri No Hareketleri");
    auto* fl = new QFormLayout(TabSheet1);
    auto* bl = new TsDBText(TabSheet1);
    bl->setObjectName(QStringLiteral("DBTextBLSRKODU"));
    bl->SetDataSource(S);
    bl->SetDataField(QStringLiteral("BLSRKODU"));
    fl->addRow(U("Bil.SN.Hr.Kodu"), bl);
    DBEdit2 = stokform::DBEdit(TabSheet1, "DBEdit2", S, "SERINO");
    DBEditANASERINO = stokform::DBEdit(TabSheet1, "DBEditANASERINO", S, "ANASERINO");
    DBEditOZEL_KODU = stokform::DBEdit(TabSheet1, "DBEditOZEL_KODU", S, "OZEL_KODU");
    auto tarih = [S](QWidget* p, const char* ad, const char* alan) {
        auto* d = new TsDBDateEdit(p);
        d->setObjectName(QString::fromLatin1(ad));
        d->SetDataSource(S);
        d->SetDataField(QString::fromLatin1(alan));
        return d;
    };
    DBDateEdit1 = tarih(TabSheet1, "DBDateEdit1", "TARIHI");
    DBDateEdit2 = tarih(TabSheet1, "DBDateEdit2", "GRN_TRH");
    DBRadioIS_TURU = new TsDBRadioGroup(TabSheet1);
    DBRadioIS_TURU->setObjectName(QStringLiteral("DBRadioIS_TURU"));
    DBRadioIS_TURU->setTitle(U(" İşlem Türü "));
    DBRadioIS_TURU->SetItems({U("Giriş"), U("Çıkış")});
    DBRadioIS_TURU->Values = {QStringLiteral("1"), QStringLiteral("0")};
    DBRadioIS_TURU->SetDataSource(S);
    DBRadioIS_TURU->SetDataField(QStringLiteral("IS_TURU"));
    RxDBDONUSUM = stokform::DBCalc(TabSheet1, "RxDBDONUSUM", S, "DONUSUM", 555);
    DBEditACIKLAMA = stokform::DBEdit(TabSheet1, "DBEditACIKLAMA", S, "ACIKLAMA");
    DBEditCARIKODU = stokform::DBEdit(TabSheet1, "DBEditCARIKODU", S, "CARIKODU");
    auto combo = [S](QWidget* p, const char* ad, const char* alan) {
        auto* c = new TsDBComboBox(p);
        c->setObjectName(QString::fromLatin1(ad));
        c->setEditable(true);
        c->SetDataSource(S);
        c->SetDataField(QString::fromLatin1(alan));
        return c;
    };
    DBComboMARKASI = combo(TabSheet1, "DBComboMARKASI", "MARKASI");
    DBComboMODELI = combo(TabSheet1, "DBComboMODELI", "MODELI");
    DBComboMARKASI->installEventFilter(this);
    fl->addRow(U("Seri No"), DBEdit2);
    fl->addRow(U("Ana Seri No"), DBEditANASERINO);
    fl->addRow(U("Özel Kodu"), DBEditOZEL_KODU);
    fl->addRow(U("İşlem Tarihi"), DBDateEdit1);
    fl->addRow(DBRadioIS_TURU);
    fl->addRow(U("Dönüşüm Tutarı"), RxDBDONUSUM);
    fl->addRow(U("Açıklama "), DBEditACIKLAMA);
    fl->addRow(U("Cari Kodu"), DBEditCARIKODU);
    fl->addRow(U("Garanti Tarihi"), DBDateEdit2);
    fl->addRow(U("Markası"), DBComboMARKASI);
    fl->addRow(U("Modeli"), DBComboMODELI);
    tusfiltre::EnterIleGec(this, {DBDateEdit1, DBEditACIKLAMA, RxDBDONUSUM, DBEditOZEL_KODU, DBEdit2, DBEditANASERINO});

    auto* nav = new TZtDBNavigator(this);
    nav->setObjectName(QStringLiteral("DBNavigator1"));
    nav->SetDataSource(S);
    auto* gl = new QVBoxLayout(TabSheet2);
    DBGrid1 = SecimGridi(TabSheet2, "DBGrid1", S);
    GridKolonlari(*DBGrid1, {{"SERINO", "Seri No"}, {"ANASERINO", "Ana Seri No"}, {"IS_TURUC", "Gr./Çk."},
                             {"CARIKODU", "Cari Kodu"}, {"TARIHI", "İşlem Tarihi"}, {"GRN_TRH", "Garanti Tarihi"},
                             {"OZEL_KODU", "Özel Kodu"}, {"MARKASI", "Markası"}, {"MODELI", "Modeli"},
                             {"DONUSUM", "Dönüşüm Tutarı"}});
    DBGrid1->installEventFilter(this);
    gl->addWidget(DBGrid1);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(header);
    main->addWidget(arac);
    main->addWidget(DBTextMODUL_C);
    main->addWidget(kartKutusu);
    main->addWidget(PageControl1, 1);
    main->addWidget(nav);
    resize(640, 560);
}

TK_SeriNoF::~TK_SeriNoF() {
    stok::formlar().SeriNoOnde = nullptr;
    stok::formlar().SeriNoOdakla = nullptr;
    SeriNoFormAcik = false;
    if (K_SeriNoF == this) K_SeriNoF = nullptr;
    delete DBGrid1;
}

void TK_SeriNoF::StokBilgiTemizle() {
    for (TsDBText* t : kartAlanlari_) t->clear();
}

void TK_SeriNoF::seriNolariAc(const QString& Ek, const QVariant& BlSrKodu) {
    TZtAdQuery& q = seri();
    q.close();
    q.setSql(QStringLiteral("SELECT * FROM SERINO WHERE UPPERTR(STOKKODU) = :STOKKODU") + Ek);
    q.paramByName(QStringLiteral("STOKKODU")).setValue(TZtGenelCmp::ZtUpperCase(s(D_Stok->Stok_Ds, "STOKKODU")));
    if (!BlSrKodu.isNull()) q.paramByName(QStringLiteral("BLSRKODU")).setValue(BlSrKodu);
    q.open();
}

void TK_SeriNoF::markalariYukle() {
    const QString once = DBComboMARKASI->currentText();
    DBComboMARKASI->clear();
    if (servisTablolari()) {
        QStringList m = liste(QStringLiteral("SELECT MARKASI FROM SERVIS_MARKA"));
        m.sort();
        DBComboMARKASI->addItems(m);
    }
    DBComboMARKASI->setEditText(once);
}

void TK_SeriNoF::MarkaExit() {
    if (!servisTablolari()) return;
    const QString marka = DBComboMARKASI->currentText();
    const QStringList kod = liste(QStringLiteral("SELECT BLSMKODU FROM SERVIS_MARKA WHERE MARKASI = :P0"), {marka});
    if (kod.isEmpty()) return;  // a brand not defined leaves the models as they were
    const QString once = DBComboMODELI->currentText();
    DBComboMODELI->clear();
    DBComboMODELI->addItems(liste(QStringLiteral("SELECT MODELI FROM SERVIS_MODEL WHERE BLSMKKODU = :P0"), {kod[0]}));
    DBComboMODELI->setEditText(once);
}

void TK_SeriNoF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    setWindowTitle(AnaPencereBasligi());
    SeriNoFormAcik = true;
    stok::formlar().SeriNoOnde = [this] { return isVisible(); };
    stok::formlar().SeriNoOdakla = [this](const QString& Kontrol) {
        if (Kontrol == QLatin1String("TabSheet1")) PageControl1->setCurrentWidget(TabSheet1);
        else if (QWidget* w = findChild<QWidget*>(Kontrol)) w->setFocus();
    };
    PageControl1->setCurrentWidget(TabSheet1);
    DBEdit2->setFocus();
    if (!SeriNoRaporAcik && !StokKartAcik) {
        etkin(D_Stok->Stok_S, false);
        etkin(D_Stok->SeriNo_S, false);
        StokBilgiTemizle();
    } else if (StokKartAcik && D_Stok->Stok_Ds.active()) {
        seriNolariAc();
    }
    markalariYukle();
    MarkaExit();
    if (const QString k = ayar("UCSIFIR_HOTKEY"); !k.isEmpty()) UcSifir->setShortcut(QKeySequence(k));
    // the definitions of the service module and the bulk serial form open only once they are there
    MarkaKaydi->setEnabled(anamenu::Kayitli(QStringLiteral("TK_SUMMF")) && servisTablolari());
    ModelKaydi->setEnabled(MarkaKaydi->isEnabled());
    TopluSN->setEnabled(anamenu::Kayitli(QStringLiteral("TK_SeriNoOtoF")));
}

bool TK_SeriNoF::kapanabilir() {
    if (!KayitKapanisi(seri())) return false;
    SeriNoFormAcik = false;
    stok::formlar().SeriNoOnde = nullptr;
    stok::formlar().SeriNoOdakla = nullptr;
    seri().close();
    etkin(D_Stok->Stok_S, true);
    etkin(D_Stok->SeriNo_S, true);
    return true;
}

bool TK_SeriNoF::eventFilter(QObject* o, QEvent* e) {
    if (o == DBComboMARKASI && e->type() == QEvent::FocusOut) Eylem([this] { MarkaExit(); });
    if (o == DBGrid1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        const QModelIndex i = DBGrid1->currentIndex();
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && i.isValid()) {
            // scanned serial numbers go one below the other
            if (DBGrid1->ColumnFieldName(i.column()) == QLatin1String("SERINO") && ayarBir("BARKOD_KUL")) {
                Eylem([] { seri().next(); });
            } else if (i.column() + 1 < DBGrid1->model()->columnCount()) {
                DBGrid1->setCurrentIndex(DBGrid1->model()->index(i.row(), i.column() + 1));
            }
            return true;
        }
    }
    return TKartF::eventFilter(o, e);
}

void TK_SeriNoF::StBulClick() {
    if (duzenleniyor()) {
        stokform::Uyari(U("Lütfen seri no hareket kaydını tamamlayınız"), "Dikkat");
        return;
    }
    if (!StokAraSec(this)) return;
    etkin(D_Stok->Stok_S, true);
    etkin(D_Stok->SeriNo_S, true);
    seriNolariAc();
    seri().append();
}

void TK_SeriNoF::SnBulClick() {
    if (!D_Stok->SeriNo_S.enabled) {
        stokform::Uyari(U("Öncelikle Stok kartını seçiniz..."), "Bilgi");
        return;
    }
    if (duzenleniyor()) {
        stokform::Uyari(U("Öncelikle Seri No kaydını tamamlayınız..."), "Bilgi");
        return;
    }
    QVariant secilen;
    {
        TA_SeriNoAraF ara(this);
        ara.exec();
        if (SecimYapildi && ara.Ara_Ds.active() && !ara.Ara_Ds.isEmpty()) secilen = f(ara.Ara_Ds, "BLSRKODU").value();
    }
    if (secilen.isNull()) return;
    seriNolariAc(QStringLiteral(" AND BLSRKODU = :BLSRKODU"), secilen);
}

void TK_SeriNoF::TopluSNClick() {
    if (!D_Stok->SeriNo_S.enabled) {
        stokform::Uyari(U("Öncelikle Stok kartını seçiniz..."), "Bilgi");
        return;
    }
    if (duzenleniyor()) {
        stokform::Uyari(U("Öncelikle Seri No kaydını tamamlayınız..."), "Bilgi");
        return;
    }
    if (!anamenu::Kayitli(QStringLiteral("TK_SeriNoOtoF"))) return;
    const QString kod = s(D_Stok->Stok_Ds, "STOKKODU"), ad = s(D_Stok->Stok_Ds, "CINSI");
    toplusn::SeriNoHedef = &D_Stok->SeriNo_Ds;
    anamenu::FormuAc(QStringLiteral("TK_SeriNoOtoF"), [kod, ad](QWidget* form) {
        QMetaObject::invokeMethod(form, "DurumAyarla", Q_ARG(QString, QString()), Q_ARG(QString, kod),
                                  Q_ARG(QString, ad), Q_ARG(QString, QStringLiteral("1")), Q_ARG(bool, true),
                                  Q_ARG(double, 0.0));
    });
}

void TK_SeriNoF::CariBulClick() {
    if (!D_Stok->SeriNo_S.enabled) {
        stokform::Uyari(U("Öncelikle stok kartı seçmelisiniz."), "Dikkat");
        return;
    }
    if (!D_Cari) return;
    QWidget* f0 = nullptr;
    FormAc(ZtFormClassOf<TA_CariAraF>(), f0);
    if (SecilenCariBlKodu == -1) return;
    if (!seri().editing()) seri().edit();
    f(seri(), "CARIKODU").setValue(SecilenCariKodu);
}
