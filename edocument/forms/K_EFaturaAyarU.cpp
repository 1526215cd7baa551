/*
 * Edits the e-invoice settings kept in the company database: the single EFATURA_AYAR row, the
 * optional fields per module in EFATURA_OPSALAN and the local taxpayer list in EFATURA_FIRMA. The
 * constructor builds the tabs and attaches the dataset handlers, the first show opens the settings
 * and the first module, and the taxpayer list is read when its tab is chosen or searched. The
 * three datasets cache their edits, and their afterPost handlers write and commit them, so a post
 * is a save. Passwords travel outside the bound controls and join the row in beforePost. On
 * closing, done() compares the stored integrator and EFLoginDegisim with the running program and
 * has the main window set itself up again when they differ.
 */
#include "edocument/forms/K_EFaturaAyarU.h"

#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "company/KartYardim.h"
#include "company/Oturum.h"
#include "company/PersonelYetki.h"
#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "documents/common/EFaturaMukellef.h"
#include "edocument/ZtEFatura_LumoraU.h"
#include "platform/AppException.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/GibGuncelleme.h"
#include "ui/controls/ZtDBComboBox.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QButtonGroup>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Falls back to the untranslated text while ZtGenel1 does not exist. The literals are UTF-8, so a
// Latin-1 conversion would break the Turkish letters.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
// Counted on the text as typed, before it is sealed: 25 characters pass, 26 stop the post.
constexpr int kSifreBoyu = 25;

// Sealing in Ayar_Ds->beforePost and reading back in BaglantiTesti both take the key from here, so
// a password saved by one can be read by the other. Without D_Sirket the result is an empty
// string.
QString anahtar() {
    return D_Sirket ? PersonelAnahtarDosyasi(D_Sirket->Sirket_DB.param(QStringLiteral("Database"))) : QString();
}

// An empty string counts as no value, so a password column holding "" is not announced as stored.
bool dolu(const QVariant& v) { return v.isValid() && !v.isNull() && !v.toString().isEmpty(); }

// The field holds the text "1" or "0". The object name is built from the column, so VADE_EKLE
// gives CheckVADE_EKLE, and renaming a column also renames its control.
TsDBCheckBox* kutu(QWidget* ust, db::DataSource* s, const char* alan, const char* baslik) {
    auto* c = new TsDBCheckBox(ust);
    c->setObjectName(QStringLiteral("Check") + QLatin1String(alan));
    c->setText(T(baslik));
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    c->SetDataSource(s);
    c->SetDataField(QString::fromLatin1(alan));
    return c;
}

TsDBEdit* edit(QWidget* ust, db::DataSource* s, const char* alan) {
    auto* e = new TsDBEdit(ust);
    e->setObjectName(QStringLiteral("Edit") + QLatin1String(alan));
    e->SetDataSource(s);
    e->SetDataField(QString::fromLatin1(alan));
    return e;
}

// ogeler and degerler run in parallel: the item at position i stores degerler[i], so picking the
// second scenario writes "2". With a null s the group stays unbound and its choice is not written
// anywhere.
TsDBRadioGroup* secenek(QWidget* ust, db::DataSource* s, const char* alan, const char* baslik,
                        const QStringList& ogeler, const QStringList& degerler) {
    auto* r = new TsDBRadioGroup(ust);
    r->setObjectName(QStringLiteral("Radio") + QLatin1String(alan));
    r->setTitle(T(baslik));
    r->SetItems(ogeler);
    r->Values = degerler;
    if (s) {
        r->SetDataSource(s);
        r->SetDataField(QString::fromLatin1(alan));
        // a choice goes into its field at once
        QObject::connect(r, &TsDBRadioGroup::Secildi, r, [r](int) { r->DoExit(); });
    }
    return r;
}

// A plain line edit and not a data control, so the sealed value in the row never reaches the
// screen and the typed text reaches the row only through beforePost.
QLineEdit* sifreKutusu(QWidget* ust, const char* ad) {
    auto* e = new QLineEdit(ust);
    e->setObjectName(QLatin1String(ad));
    e->setEchoMode(QLineEdit::Password);
    return e;
}

// The cached changes of Q applied and committed in one transaction; on a
// failure everything is rolled back and the engine's message raised.
void uygula(TZtAdQuery& Q) {
    TZtAdConnection& c = Q.AdConnection();
    db::Transaction& tr = c.Transaction();
    // Reading may already have started the transaction; starting is needed only when none is
    // active, and the commit below then ends that one too.
    if (!tr.active()) tr.start();
    try {
        QString hata;
        try {
            // The call can report a failure in two ways, by a count above zero or by a silent
            // abort. Both are turned into the dataset's last error text, so the caller gets one
            // kind of exception.
            if (Q.ApplyUpdates(0) > 0) hata = Q.GetLastError();
        } catch (const db::SilentAbort&) {
            hata = Q.GetLastError();
        }
        // The test is for null and not for empty: a failure whose text is empty still raises an
        // error, with the general message in its place.
        if (!hata.isNull()) throw db::Error(hata.isEmpty() ? T("Kayıt yazılamadı.") : hata);
        Q.commitUpdates();
        tr.commit();
    } catch (...) {
        // The transaction may already have ended when the exception arrives, so only a live one is
        // rolled back; the exception then goes on to the caller, and the post does not look
        // successful.
        if (tr.active()) tr.rollback();
        throw;
    }
}

// A command run as a button does: a silent abort ends it, any other error
// goes to the exception report, never into Qt's event loop.
void sinirda(const std::function<void()>& F) {
    platform::runAtBoundary([&F] {
        Eylem(F);
        return true;
    });
}

// The administrator's session: the company-list administrator or the "Yetkili" login.
bool yonetici() { return YetkiliGiris || AktifKullanici == YetkiliKullanici; }

} // namespace

// Needs D_Genel, whose Lumora_DB serves all three datasets. Nothing is opened here, because the
// afterOpen handler fills password boxes, labels and form rows that must exist first.
TK_EFaturaAyarF::TK_EFaturaAyarF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_EFaturaAyarF"));
    setWindowTitle(T("e-Fatura Ayarları"));
    TZtAdConnection& c = D_Genel->Lumora_DB;
    // With cached updates an edit stays in memory until uygula() applies it, which lets several
    // changed fields succeed or fail together.
    auto sorgu = [&c](const char* sql) {
        auto q = std::make_unique<TZtAdQuery>(c);
        q->setSql(QString::fromLatin1(sql));
        q->setCachedUpdates(true);
        return q;
    };
    Ayar_Ds = sorgu("SELECT * FROM EFATURA_AYAR");
    Ayar_Ds->name = QStringLiteral("Ayar_Ds");
    // P1 has no value yet; ModulButonuClick() sets it to the chosen module before each open.
    Alan_Ds = sorgu("SELECT * FROM EFATURA_OPSALAN WHERE MODUL_KODU=:P1");
    Alan_Ds->name = QStringLiteral("Alan_Ds");
    Mukellef_Q = sorgu("SELECT * FROM EFATURA_FIRMA");
    Mukellef_Q->name = QStringLiteral("Mukellef_Q");
    Ayar_S = std::make_unique<db::DataSource>(Ayar_Ds.get());
    Alan_S = std::make_unique<db::DataSource>(Alan_Ds.get());
    Mukellef_S = std::make_unique<db::DataSource>(Mukellef_Q.get());
    db::DataSource* s = Ayar_S.get();

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(KartBasligi(this, "e-Fatura Ayarları"));
    sPageControl1 = new QTabWidget(this);
    sPageControl1->setObjectName(QStringLiteral("sPageControl1"));
    ana->addWidget(sPageControl1);

    // ---- Genel 1
    TabGenel1 = SayfaEkle(sPageControl1, "TabGenel1", "Genel 1");
    auto* g1 = new QVBoxLayout(TabGenel1);
    auto* f1 = new QFormLayout;
    auto* otv = new TZtDBComboBox(TabGenel1);
    otv->setObjectName(QStringLiteral("ComboVERGIKODU_OTV"));
    otv->addItems({T("Petrol ve Doğalgaz Ürünlerine İlişkin Özel Tüketim Vergisi (ÖTV 1.Liste)"),
                   T("Kolalı Gazoz , Alkollü İçecekler ve Tütün Mamüllerine İlişkin Özel Tüketim Vergisi (ÖTV 3.Liste)"),
                   T("Dayanıklı Tüketim ve Diğer Mallara İlişkin Özel Tüketim Vergisi (ÖTV 4.Liste)"),
                   T("Alkollü İçeceklere İlişkin Özel Tüketim Vergisi (ÖTV 3A Liste)"),
                   T("Tütün Mamüllerine İlişkin Özel Tüketim Vergisi (ÖTV 3B Liste)"),
                   T("Kolalı Gazozlara İlişkin Özel Tüketim Vergisi (ÖTV 3C Liste)"),
                   T("Motorlu Taşıt Araçlarına İlişkin Özel Tüketim Vergisi (Tescile Tabi Olanlar)")});
    // The codes stand in the order of the seven items above: choosing the third item, list 4,
    // stores "0074". An item added without its code at the same position would shift the codes of
    // those after it.
    otv->SetValues({QStringLiteral("0071"), QStringLiteral("0073"), QStringLiteral("0074"), QStringLiteral("0075"),
                    QStringLiteral("0076"), QStringLiteral("0077"), QStringLiteral("9077")});
    otv->SetEnableValues(true);
    otv->SetDataSource(s);
    otv->SetDataField(QStringLiteral("VERGIKODU_OTV"));
    f1->addRow(T("ÖTV Vergi Kodu"), otv);
    f1->addRow(T("e-Fatura Şablon Kodu"), edit(TabGenel1, s, "EFATURA_SABLONKODU"));
    f1->addRow(T("e-Arşiv Şablon Kodu"), edit(TabGenel1, s, "EARSIV_SABLONKODU"));
    auto* xslt = new TsDBComboBox(TabGenel1);
    xslt->setObjectName(QStringLiteral("ComboEFATURA_XSLT_NAME"));
    xslt->addItems({QStringLiteral("DEFAULT"), QStringLiteral("CUSTOMER_DEFAULT")});
    xslt->SetDataSource(s);
    xslt->SetDataField(QStringLiteral("EFATURA_XSLT_NAME"));
    // The control and its form layout are both kept because EntegratorAlanlariAyarla() hides the
    // whole row, caption included, and needs the two to find it.
    SablonAdiSatiri = xslt;
    Genel1Form = f1;
    f1->addRow(T("Şablon Adı"), xslt);
    // Label and button come back through the reference parameters into the form's members. The
    // click handler keeps the kolon pointer for the life of the form, so it must be a string
    // literal; the name is also put straight into SQL text, so it must be a real column of
    // EFATURA_AYAR.
    auto sablonSatiri = [&](const char* ad, const char* baslik, QLabel*& etiket, QPushButton*& dugme, const char* kolon) {
        auto* w = new QWidget(TabGenel1);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        etiket = new QLabel(w);
        etiket->setObjectName(QStringLiteral("Lbl") + QLatin1String(ad));
        dugme = KartDugmesi(w, (QStringLiteral("Btn") + QLatin1String(ad)).toLatin1().constData(), "...");
        h->addWidget(etiket, 1);
        h->addWidget(dugme);
        f1->addRow(T(baslik), w);
        connect(dugme, &QPushButton::clicked, this, [this, kolon] { sinirda([&] { SablonDugmesi(kolon); }); });
    };
    sablonSatiri("EFaturaSablon", "e-Fatura Şablon Dosyası", LblEFaturaSablon, BtnEFaturaSablon, "EFATURA_SABLON");
    sablonSatiri("EArsivSablon", "e-Arşiv Şablon Dosyası", LblEArsivSablon, BtnEArsivSablon, "EFATURA_SABLON_EARSIV");
    g1->addLayout(f1);
    // The first of each pair is the column the box is bound to, and the order is the order on the
    // page.
    const std::pair<const char*, const char*> genel1[] = {
        {"EKLE_ACIKLAMA_2", "Fatura da bulunan not bilgisini, e-Fatura ya not olarak ekle"},
        {"EKLE_SAHISFRM_UNVAN", "Şahıs Firmalarında Adı Soyadı Alanına Ticari Unvanı Aktar"},
        {"EKLE_ACIK_ADRES", "Alıcı Firma Adresine Cari Açık Adresi Aktar"},
        {"FATURA_NO_GUNCELLE", "e-Fatura Gönderiminden Sonra Fatura Numarasını Güncelle"},
        {"OTMGONDER_EFATURA", "e-Fatural Kayıt Esnasında Otomatik Gönder (Onaya Bağlı)"},
        {"OTMGONDER_EARSIV", "e-Arşiv Kayıt Esnasında Otomatik Gönder (Onaya Bağlı)"},
        {"CARIKYT_MAILKNT", "Cari Kayıt Esnasında Mail Adresi Girilmeden İşleme Devam Etme"},
        {"CARIKYT_VERGINOKNT", "Cari Kayıt Esnasında Vergi Numarası Girilmeden İşleme Devam Etme"},
        {"OPS_YAZI_ILE", "Yazı ile not bilgisini ekle"},
        {"DISMODUL_BILG_GONDER", "Dış Modül Bağlantı Bilgilerini Gönder (İrsaliye)"},
        {"EKLE_CARI_BAKIYE", "Cari Bakiyesini Ekle"},
        {"VADE_EKLE", "Fatura Vade Ekle"}};
    for (const auto& [a, b] : genel1) g1->addWidget(kutu(TabGenel1, s, a, b));
    g1->addStretch();

    // ---- Genel 2
    TabGenel2 = SayfaEkle(sPageControl1, "TabGenel2", "Genel 2");
    auto* g2 = new QVBoxLayout(TabGenel2);
    auto* taslak = new QHBoxLayout;
    taslak->addWidget(kutu(TabGenel2, s, "TASLAK_DURUMU", "Faturaları Taslak Olarak Portala Kaydet (EDM için geçerlidir)"));
    BtnTaslakYardim = KartDugmesi(TabGenel2, "BtnTaslakYardim", "?");
    connect(BtnTaslakYardim, &QPushButton::clicked, this, [] {
        ZtGenel1->MesajBilgi(T("e-Fatura/e-Arşiv gönderimlerinde direk olarak GİB' e gönderilmeden önce portalınıza taslak "
                               "olarak kaydedilir.\r\nGİB' e ulaşması için entegratör portalına girip ilgili fatura "
                               "taslağının onaylanması gerekmektedir."));
    });
    taslak->addWidget(BtnTaslakYardim);
    taslak->addStretch();
    g2->addLayout(taslak);
    g2->addWidget(kutu(TabGenel2, s, "KAPALI_FATURA_BILGILERI", "Kapalı Fatura Bilgilerini Ekle"));
    g2->addWidget(kutu(TabGenel2, s, "EMAIL_GONDERILSIN",
                       "e-Arşiv faturaları için mail sistemini aktif et (İZİBİZ için geçerlidir)"));
    g2->addWidget(kutu(TabGenel2, s, "DOVIZ_KUR_AKTAR", "Döviz Kurlarını Ekle (Not: Son güncel kur eklenir)"));
    g2->addStretch();

    // ---- Varsayılan
    TabVarsayilan = SayfaEkle(sPageControl1, "TabVarsayilan", "Varsayılan");
    auto* v = new QVBoxLayout(TabVarsayilan);
    v->addWidget(secenek(TabVarsayilan, s, "CARI_SENARYO", "Senaryo", {T("Temel Fatura"), T("Ticari Fatura")},
                         {QStringLiteral("1"), QStringLiteral("2")}));
    v->addWidget(secenek(TabVarsayilan, s, "CARI_GOND_TIPI", "Gönderim Tipi", {T("Kağıt"), T("Elektronik")},
                         {QStringLiteral("1"), QStringLiteral("2")}));
    // The second account choice needs an open general settings row with DVZKUL "1" as well as
    // EFaturaKullan; otherwise only "KPB" with value "1" is offered. Captions and values are
    // appended together so that they stay paired.
    const bool doviz = D_Genel->Ayar_Ds.active() && !D_Genel->Ayar_Ds.isEmpty() &&
                       D_Genel->Ayar_Ds.fieldByName(QStringLiteral("DVZKUL")).asString() == QLatin1String("1");
    QStringList hesap{T("KPB")}, hesapDeger{QStringLiteral("1")};
    if (::EFaturaKullan && doviz) hesap << T("Döviz"), hesapDeger << QStringLiteral("2");
    v->addWidget(secenek(TabVarsayilan, s, "CARI_HESAP", "Hesap", hesap, hesapDeger));
    v->addStretch();

    // ---- Kullanıcı Bilgileri
    TabKullanici = SayfaEkle(sPageControl1, "TabKullanici", "Kullanıcı Bilgileri");
    auto* k = new QVBoxLayout(TabKullanici);
    // The values 1, 2 and 3 are relied on elsewhere: EntegratorAlanlariAyarla() compares with them
    // and BaglantiTesti() casts them to TEF_IntegratorType. The order here must keep matching that
    // type.
    RadioENTEGRATOR = secenek(TabKullanici, s, "ENTEGRATOR", "Entegratör",
                              {T("Digital Planet"), T("EDM Bilişim"), T("İzibiz")},
                              {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    connect(RadioENTEGRATOR, &TsDBRadioGroup::IndexDegisti, this, [this](int) { EntegratorAlanlariAyarla(); });
    k->addWidget(RadioENTEGRATOR);
    auto* fk = new QFormLayout;
    EditFIRMA_KODU = edit(TabKullanici, s, "FIRMA_KODU");
    FirmaKoduSatiri = EditFIRMA_KODU;
    KullaniciForm = fk;
    fk->addRow(T("Firma Kodu"), EditFIRMA_KODU);
    k->addLayout(fk);
    // The two boxes of a group save by different routes: the user name through its data link, the
    // password through Ayar_Ds->beforePost. The password box is returned in sifre so that the
    // handlers can reach it.
    auto grup = [&](const char* ad, const char* baslik, const char* kullanici, QLineEdit*& sifre, const char* sifreAd) {
        auto* g = new QGroupBox(T(baslik), TabKullanici);
        g->setObjectName(QLatin1String(ad));
        auto* f = new QFormLayout(g);
        f->addRow(T("Kullanıcı Adı"), edit(g, s, kullanici));
        sifre = sifreKutusu(g, sifreAd);
        f->addRow(T("Password"), sifre);
        k->addWidget(g);
    };
    grup("GroupPortal", "Portal", "PORTAL_USER", EditPortalPwd, "EditPortalPwd");
    grup("GroupWS", "WEB Servisi", "WS_USER", EditWsPwd, "EditWsPwd");
    BtnBaglantiTesti = KartDugmesi(TabKullanici, "BtnBaglantiTesti", "Bağlantı Testi Yap");
    connect(BtnBaglantiTesti, &QPushButton::clicked, this, [this] { sinirda([this] { BaglantiTesti(); }); });
    k->addWidget(BtnBaglantiTesti);
    k->addStretch();

    // ---- Opsiyonel Alanlar
    TabOpsiyonel = SayfaEkle(sPageControl1, "TabOpsiyonel", "Opsiyonel Alanlar");
    auto* o = new QVBoxLayout(TabOpsiyonel);
    auto* dugmeler = new QHBoxLayout;
    // A button group is exclusive by default, so with checkable buttons exactly one module stays
    // pressed. Its code travels as a property that SeciliModulKodu() reads back, independent of
    // the translated caption.
    ModulGrubu = new QButtonGroup(this);
    const std::pair<const char*, const char*> moduller[] = {
        {"FATURA", "Fatura"}, {"FATURAHR", "Fatura Hareket"}, {"STOK", "Stok"}};
    for (const auto& [kod, baslik] : moduller) {
        auto* b = new QPushButton(T(baslik), TabOpsiyonel);
        b->setObjectName(QStringLiteral("BtnModul") + QLatin1String(kod));
        b->setProperty("ModulKodu", QString::fromLatin1(kod));
        b->setCheckable(true);
        // Push buttons in a dialog are auto-default, so Enter in another control could press one
        // and reload the grid.
        b->setAutoDefault(false);
        b->setCursor(Qt::PointingHandCursor);
        ModulGrubu->addButton(b);
        OpBtnList << b;
        dugmeler->addWidget(b, 1);
    }
    // Checking from code does not emit buttonClicked, so nothing is loaded here; the first load
    // comes from showEvent().
    OpBtnList.first()->setChecked(true);
    connect(ModulGrubu, &QButtonGroup::buttonClicked, this, [this] { sinirda([this] { ModulButonuClick(); }); });
    o->addLayout(dugmeler);
    NavAlan = new TZtDBNavigator(TabOpsiyonel);
    NavAlan->setObjectName(QStringLiteral("NavAlan"));
    NavAlan->SetDataSource(Alan_S.get());
    o->addWidget(NavAlan);
    GridAlan = new TZTRXDBGrid(TabOpsiyonel);
    GridAlan->setObjectName(QStringLiteral("GridAlan"));
    GridAlan->SetDataSource(Alan_S.get());
    o->addWidget(GridAlan);
    auto* alanNotu = new QLabel(T("Not : Opsiyonel alanların e-Fatura/e-Arşiv formlarında istediğiniz şekilde görünmesi "
                                  "için, Özel Entegratör ile irtibata geçilmelidir!"),
                                TabOpsiyonel);
    alanNotu->setWordWrap(true);
    o->addWidget(alanNotu);
    o->addWidget(kutu(TabOpsiyonel, s, "HRK_ACIKLAMA", "Hareket Açıklaması"));
    o->addWidget(kutu(TabOpsiyonel, s, "HRK_SERINO", "Seri/Lot Numarası"));

    // ---- Mükellef Listesi
    TabMukellef = SayfaEkle(sPageControl1, "TabMukellef", "Mükellef Listesi");
    auto* m = new QVBoxLayout(TabMukellef);
    auto* ust = new QHBoxLayout;
    EditMukArama = new QLineEdit(TabMukellef);
    EditMukArama->setObjectName(QStringLiteral("EditMukArama"));
    EditMukArama->setPlaceholderText(T("Ara"));
    ust->addWidget(EditMukArama, 1);
    BtnESistem = KartDugmesi(TabMukellef, "BtnESistem", "e-Sistem");
    auto* menu = new QMenu(BtnESistem);
    menu->setObjectName(QStringLiteral("MenuESistem"));
    QAction* guncelle = menu->addAction(T("e-Fatura Mükellef Listesini Güncelle"));
    guncelle->setObjectName(QStringLiteral("MukellefGuncelle"));
    QAction* temizle = menu->addAction(T("e-Fatura Mükellef Listesini Temizle ve Güncelle"));
    temizle->setObjectName(QStringLiteral("MukellefTemizle"));
    connect(guncelle, &QAction::triggered, this, [this] { sinirda([this] { ListeyiGuncelle(); }); });
    connect(temizle, &QAction::triggered, this, [this] { sinirda([this] { ListeyiTemizleVeGuncelle(); }); });
    BtnESistem->setMenu(menu);
    // The update commands are offered only where the server name is blank or local. On other
    // machines the list can still be searched and edited.
    BtnESistem->setVisible(SunucuAdi.trimmed().isEmpty() || TZtAdConnection::IsLocalServer(SunucuAdi));
    ust->addWidget(BtnESistem);
    m->addLayout(ust);
    // Unbound, hidden and fixed on its one item, so it has no effect on any stored setting.
    RadioMukellefTuru = secenek(TabMukellef, nullptr, "MukellefTuru", "Mükellef Türü", {T("e-Fatura")}, {});
    RadioMukellefTuru->SetItemIndex(0);
    RadioMukellefTuru->hide();  // e-despatch is not used here
    m->addWidget(RadioMukellefTuru);
    NavMukellef = new TZtDBNavigator(TabMukellef);
    NavMukellef->setObjectName(QStringLiteral("NavMukellef"));
    NavMukellef->SetDataSource(Mukellef_S.get());
    m->addWidget(NavMukellef);
    GridMukellef = new TZTRXDBGrid(TabMukellef);
    GridMukellef->setObjectName(QStringLiteral("GridMukellef"));
    GridMukellef->SetDataSource(Mukellef_S.get());
    m->addWidget(GridMukellef);
    // Each keystroke restarts the single-shot timer, so the query waits for a pause: three letters
    // typed 100 ms apart give one search, 300 ms after the last.
    TimerMukArama = new QTimer(this);
    TimerMukArama->setSingleShot(true);
    TimerMukArama->setInterval(300);
    connect(TimerMukArama, &QTimer::timeout, this, [this] { sinirda([this] { MukellefAra(); }); });
    // textEdited reports typing only, so setting the text from code would not start a search.
    connect(EditMukArama, &QLineEdit::textEdited, TimerMukArama, qOverload<>(&QTimer::start));
    // Decided once, when the form is built.
    sPageControl1->setTabVisible(sPageControl1->indexOf(TabMukellef), !MukellefSorguAktif());
    // The list is first read when its tab is opened, which spares the query for those who never
    // look at it. Coming back to the tab runs the current search again.
    connect(sPageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (sPageControl1->widget(i) == TabMukellef) sinirda([this] { MukellefAra(); });
    });

    // ---- buttons
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    auto* tamam = KartDugmesi(this, "BtnTamam", "Tamam");
    auto* kapat = KartDugmesi(this, "BtnKapat", "Kapat");
    alt->addWidget(tamam);
    alt->addWidget(kapat);
    ana->addLayout(alt);
    // F2 and the button share one action, so both go through the same error boundary. A shortcut
    // works only once its action is added to the form, hence addAction.
    auto* aTamam = new QAction(T("Tamam"), this);
    aTamam->setObjectName(QStringLiteral("Tamam"));
    aTamam->setShortcut(QKeySequence(Qt::Key_F2));
    connect(aTamam, &QAction::triggered, this, [this] { sinirda([this] { Tamam(); }); });
    addAction(aTamam);
    auto* aKapat = new QAction(T("Kapat"), this);
    aKapat->setObjectName(QStringLiteral("Kapat"));
    aKapat->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(aKapat, &QAction::triggered, this, [this] { reject(); });
    addAction(aKapat);
    connect(tamam, &QPushButton::clicked, aTamam, &QAction::trigger);
    connect(kapat, &QPushButton::clicked, aKapat, &QAction::trigger);

    // The handlers must be in place before showEvent() opens the settings, because afterOpen is
    // what fills the password boxes and template labels.
    ayarKurallari();
    alanKurallari();
    mukellefKurallari();
    // The integrator the program is running with at this moment; done() compares the stored one
    // with it.
    if (AnaF) ProgramEntegrator = AnaF->SeciliEntegrator;
    resize(760, 620);
}

TK_EFaturaAyarF::~TK_EFaturaAyarF() {
    // The grids and navigators are child widgets and are deleted by Qt in the base destructor,
    // after the members that own the data sources are gone. Detaching them here keeps them from
    // reaching a destroyed source.
    GridAlan->SetDataSource(nullptr);
    GridMukellef->SetDataSource(nullptr);
    NavAlan->SetDataSource(nullptr);
    NavMukellef->SetDataSource(nullptr);
}

// ---- the settings row

void TK_EFaturaAyarF::ayarKurallari() {
    // Runs on each open, also for an empty table, so the handlers below must cope with having no
    // row.
    Ayar_Ds->afterOpen = [this](db::DataSet& d) {
        sifreKutulari();
        // The values beforePost compares with to notice a changed login. An empty table counts as
        // an empty name and 0, so typing a user into the first row is a change.
        eskiWsUser_ = d.isEmpty() ? QString() : d.fieldByName(QStringLiteral("WS_USER")).asString();
        eskiOtoSorgu_ = d.isEmpty() ? 0 : d.fieldByName(QStringLiteral("AUTO_GIB_MUKELLEF_SORGULAMA")).asInteger();
        EntegratorAlanlariAyarla();
        sablonlariGoster();
    };
    // The table holds one settings row, so its key is fixed and needs no generator.
    Ayar_Ds->afterInsert = [](db::DataSet& d) { d.fieldByName(QStringLiteral("BLKODU")).setValue(1); };
    Ayar_Ds->beforePost = [this](db::DataSet& d) {
        // The abort leaves the row in edit state and unwinds through Tamam() before accept(), so
        // the form stays open with the text still there to be shortened.
        if (EditPortalPwd->text().size() > kSifreBoyu) {
            ZtGenel1->MesajBilgi(T("Portal kullanıcı şifresi en fazla 25 karakter olabilir."), 1, EditPortalPwd);
            db::Abort();
        }
        if (EditWsPwd->text().size() > kSifreBoyu) {
            ZtGenel1->MesajBilgi(T("Web servisi şifresi en fazla 25 karakter olabilir."), 1, EditWsPwd);
            db::Abort();
        }
        // only what was typed replaces a stored password, sealed, in the row's own bound update
        for (auto [kutu, kolon] : {std::pair{EditPortalPwd, "PORTAL_PWD"}, std::pair{EditWsPwd, "WS_PWD"}}) {
            if (kutu->text().isEmpty()) continue;
            d.fieldByName(QLatin1String(kolon)).setValue(SifreSakla(kutu->text(), anahtar()));
            // Tells done() to set up the integrator again even though the integrator itself has
            // not changed.
            EFLoginDegisim = true;
        }
        if (d.fieldByName(QStringLiteral("WS_USER")).asString() != eskiWsUser_ ||
            d.fieldByName(QStringLiteral("AUTO_GIB_MUKELLEF_SORGULAMA")).asInteger() != eskiOtoSorgu_)
            EFLoginDegisim = true;
    };
    // Writes first, then clears the boxes and takes new comparison values. Without the clearing, a
    // later post in the same session, such as a template upload, would seal and write the typed
    // password again.
    Ayar_Ds->afterPost = [this](db::DataSet&) {
        uygula(*Ayar_Ds);
        sifreKutulari();
        eskiWsUser_ = Ayar_Ds->fieldByName(QStringLiteral("WS_USER")).asString();
        eskiOtoSorgu_ = Ayar_Ds->fieldByName(QStringLiteral("AUTO_GIB_MUKELLEF_SORGULAMA")).asInteger();
    };
}

void TK_EFaturaAyarF::sifreKutulari() {
    // the boxes never show a stored password: the hint says one is there
    db::DataSet& d = *Ayar_Ds;
    kayitliPortal_ = !d.isEmpty() && dolu(d.fieldByName(QStringLiteral("PORTAL_PWD")).value());
    kayitliWs_ = !d.isEmpty() && dolu(d.fieldByName(QStringLiteral("WS_PWD")).value());
    for (auto [kutu, var] : {std::pair{EditPortalPwd, kayitliPortal_}, std::pair{EditWsPwd, kayitliWs_}}) {
        kutu->clear();
        kutu->setPlaceholderText(var ? T("kayıtlı") : QString());
    }
}

// Shows what belongs to the chosen integrator: 1 has the company code, 3 the template name, and
// the draft help appears for 2 and 3. Choosing 2 therefore hides both rows and shows the help.
void TK_EFaturaAyarF::EntegratorAlanlariAyarla() {
    bool ok = false;
    int e = RadioENTEGRATOR->Value().toInt(&ok);
    // A missing or unreadable choice is treated as 1, the same fallback as in BaglantiTesti().
    if (!ok || RadioENTEGRATOR->ItemIndex() < 0) e = 1;
    Genel1Form->setRowVisible(SablonAdiSatiri, e == 3);
    KullaniciForm->setRowVisible(FirmaKoduSatiri, e == 1);
    BtnTaslakYardim->setVisible(e != 1);
}

void TK_EFaturaAyarF::showEvent(QShowEvent* e) {
    // Only the first show opens the data; showing the form again must not reopen it and lose an
    // edit in progress.
    if (!gosterildi_) {
        gosterildi_ = true;
        Ayar_Ds->open();
        // the one row is there to be typed into; closing without saving drops it
        if (Ayar_Ds->isEmpty()) Ayar_Ds->append();
        ModulButonuClick();
    }
    TZtFormBaseF::showEvent(e);
}

// F2 does not move the focus, so the control being typed in has not yet written its value to the
// field. Tamam() and BaglantiTesti() call this first, or they would work with the old value.
void TK_EFaturaAyarF::odaktakiniYaz() {
    // the focused control, or the data control it belongs to (a radio group's button)
    for (QWidget* w = focusWidget(); w && w != this; w = w->parentWidget())
        if (auto* k = dynamic_cast<TZtDBKontrol*>(w)) {
            // An untouched control is skipped, so it does not rewrite its field.
            if (k->FDataLink.isModified()) k->FDataLink.updateRecord();
            return;
        }
}

// A refused post leaves by exception, so accept() is reached only when both datasets are saved.
// The settings are committed before the optional field is posted: if that one is refused, the
// settings stay saved and the form stays open.
void TK_EFaturaAyarF::Tamam() {
    odaktakiniYaz();
    // The row is put into edit even when no bound control changed, because a typed password lives
    // outside the dataset and is picked up only by beforePost.
    if (Ayar_Ds->isEmpty() && Ayar_Ds->state() == db::DataSetState::Browse) Ayar_Ds->append();
    else if (Ayar_Ds->state() == db::DataSetState::Browse) Ayar_Ds->edit();
    Ayar_Ds->post();
    if (Alan_Ds->active() && Alan_Ds->state() != db::DataSetState::Browse) Alan_Ds->post();
    accept();
}

// Reached by both buttons, as accept() and reject() end here. On closing without saving, a pending
// row is cancelled, including the empty one appended by showEvent().
void TK_EFaturaAyarF::done(int r) {
    if (r != QDialog::Accepted && Ayar_Ds->active() && Ayar_Ds->state() != db::DataSetState::Browse) Ayar_Ds->cancel();
    // Read from the table and not from the radio group: a cancelled choice then does not count,
    // while one already saved by a template upload does, even if the form is closed with Escape.
    const int entegrator = D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT FIRST 1 ENTEGRATOR FROM EFATURA_AYAR")).toInt();
    // A retaining commit keeps the transaction's context, so cursors open in it stay usable.
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    if (AnaF && (entegrator != ProgramEntegrator || EFLoginDegisim)) {
        AnaF->SetEntegratorType();
        AnaF->EFCompAyarla();
    }
    TZtFormBaseF::done(r);
}

// ---- the connection test: what the boxes hold, nothing saved

void TK_EFaturaAyarF::BaglantiTesti() {
    odaktakiniYaz();
    db::DataSet& d = *Ayar_Ds;
    // A row still being inserted counts as a row although the table is empty; without any row the
    // fields are read as empty strings.
    const bool satir = !d.isEmpty() || d.state() != db::DataSetState::Browse;
    auto alan = [&](const char* a) { return satir ? d.fieldByName(QLatin1String(a)).asString() : QString(); };
    // The stored identity is the base and the form's values replace parts of it. The password is
    // replaced only if one was typed, so with an empty box the test uses the saved one.
    TIntegrator k = KayitliKimlik(D_Genel->Lumora_DB, anahtar());
    bool ok = false;
    const int e = RadioENTEGRATOR->Value().toInt(&ok);
    k.IntegratorType = ok && RadioENTEGRATOR->ItemIndex() >= 0 ? e : 1;
    k.CompanyCode = alan("FIRMA_KODU");
    k.UserName = alan("WS_USER");
    if (!EditWsPwd->text().isEmpty()) k.UserPass = EditWsPwd->text();
    TZtEFatura_Lumora c;
    c.SetComponent(*ZtGenel1, D_Genel->Lumora_DB, AnaF ? AnaF->GetZtOtherInformations() : TZtOtherInformations{}, false);
    // A code outside 1 to 3 becomes IT_None. A missing adapter is then reported with the
    // component's own text instead of being called.
    c.SetIntegratorType(k.IntegratorType >= 1 && k.IntegratorType <= 3 ? TEF_IntegratorType(k.IntegratorType) : IT_None);
    if (!c.Adapter()) {
        ZtGenel1->MesajBilgi(c.AdapterYok(), 1, BtnBaglantiTesti);
        return;
    }
    KimlikVer(c.Adapter(), k);
    bool baglandi = false;
    QString hata;
    // A failed connection is an expected answer of a test, so its text is shown beside the button
    // and does not go to the exception report. A plain false has no text and gets the general
    // message.
    try {
        baglandi = c.Adapter()->Connect(true);
    } catch (const std::exception& x) {
        hata = QString::fromUtf8(x.what());
    }
    if (baglandi) ZtGenel1->MesajBilgi(T("Entegratör bağlantısı başarılı."), 1, BtnBaglantiTesti);
    else ZtGenel1->MesajBilgi(hata.isEmpty() ? T("Entegratör bağlantısı sağlanamadı.") : hata, 1, BtnBaglantiTesti);
}

// ---- the template files

QString TK_EFaturaAyarF::SablonDurumu(const char* Kolon) {
    // Counts rows with content, so the template itself is not fetched. The column name is inserted
    // into the text because SQL cannot bind an identifier as a parameter.
    const int n = D_Genel->Lumora_DB
                      .scalar(QStringLiteral("SELECT COUNT(*) FROM EFATURA_AYAR WHERE %1 IS NOT NULL").arg(QLatin1String(Kolon)))
                      .toInt();
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    return n > 0 ? T("Var") : T("Yok");
}

void TK_EFaturaAyarF::sablonlariGoster() {
    LblEFaturaSablon->setText(SablonDurumu("EFATURA_SABLON"));
    LblEArsivSablon->setText(SablonDurumu("EFATURA_SABLON_EARSIV"));
}

// Saves through the settings row, so beforePost and afterPost run: other edits pending in the
// form, typed passwords included, are stored with the template. If a check refuses the post, the
// closing message is not reached.
void TK_EFaturaAyarF::SablonYukle(const char* Kolon, const QString& Dosya) {
    QFile f(Dosya);
    if (!f.open(QIODevice::ReadOnly)) {
        ZtGenel1->MesajBilgi(T("Dosya okunamadı: ") + Dosya);
        return;
    }
    // qCompress() puts a four-byte length in front, and qUncompress() expects it, so a reader
    // using that function has to put those bytes back first.
    const QByteArray z = qCompress(f.readAll()).mid(4);  // the zlib stream without Qt's length
    // The same cases as in Tamam(): no row gives an append, a row at rest an edit, and a row
    // already being edited or inserted is used as it is.
    if (Ayar_Ds->isEmpty() && Ayar_Ds->state() == db::DataSetState::Browse) Ayar_Ds->append();
    else if (Ayar_Ds->state() == db::DataSetState::Browse) Ayar_Ds->edit();
    Ayar_Ds->fieldByName(QLatin1String(Kolon)).setValue(z);
    Ayar_Ds->post();
    ZtGenel1->MesajBilgi(T("İşlem tamamlandı."));
}

void TK_EFaturaAyarF::SablonDugmesi(const char* Kolon) {
    // One button serves both ways: a stored template is offered for deletion, otherwise a file is
    // asked for. Both sides of the comparison are translated, so it holds in any language with
    // different words for "Var" and "Yok".
    if (SablonDurumu(Kolon) == T("Var")) {
        if (ZtGenel1->MesajYESNO(T("Şablon silinecek.\r\n") + T("Devam etmek istiyor musunuz?"), 256) != mrYes) return;
        // Deletion goes around Ayar_Ds, so unlike the upload it does not save the other settings
        // still being edited.
        D_Genel->Lumora_DB.execute(QStringLiteral("UPDATE EFATURA_AYAR SET %1=NULL").arg(QLatin1String(Kolon)));
        D_Genel->Lumora_DB.Transaction().commitRetaining();
        ZtGenel1->MesajBilgi(T("İşlem tamamlandı."));
    } else {
        QFileDialog d(this, T("Şablon Dosyası"));
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setFileMode(QFileDialog::ExistingFile);
        d.setNameFilters({T("XSLT Dosyaları (*.xslt *.xsl)"), T("Tümü (*.*)")});
        // Nothing has changed when the choice is cancelled, so the labels need no refresh.
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
        SablonYukle(Kolon, d.selectedFiles().first());
    }
    sablonlariGoster();
}

// ---- the optional fields

QString TK_EFaturaAyarF::SeciliModulKodu() const {
    // This one code feeds the filter parameter P1, the MODUL_KODU of new rows and the rule about
    // the XML name, which keeps the grid and its checks on the same module.
    QAbstractButton* b = ModulGrubu->checkedButton();
    return b ? b->property("ModulKodu").toString() : QStringLiteral("FATURA");
}

void TK_EFaturaAyarF::ModulButonuClick() {
    // A row still being edited is posted first, because closing the dataset would drop it.
    if (Alan_Ds->active() && Alan_Ds->state() != db::DataSetState::Browse) Alan_Ds->post();
    Alan_Ds->close();
    // The parameter takes effect at the next open, so it is set between close and open.
    Alan_Ds->paramByName(QStringLiteral("P1")).setValue(SeciliModulKodu());
    Alan_Ds->open();
    // The columns depend on the module: "FATURA" has the XML name as well, the other two only the
    // name and the precision.
    QList<std::pair<QString, QString>> k{{QStringLiteral("ALAN_ADI"), T("Alan Adı")}};
    const bool xml = SeciliModulKodu() == QLatin1String("FATURA");
    if (xml) k.append({QStringLiteral("ALAN_ADI_XML"), T("Alan Adı XML")});
    k.append({QStringLiteral("HASSASIYET"), T("Hassasiyet")});
    GridAlan->SetColumns(k);
}

void TK_EFaturaAyarF::alanKurallari() {
    // A new row gets the module it was added under; without it the row would not match the P1
    // filter at the next open.
    Alan_Ds->afterInsert = [this](db::DataSet& d) { d.fieldByName(QStringLiteral("MODUL_KODU")).setValue(SeciliModulKodu()); };
    Alan_Ds->beforePost = [this](db::DataSet& d) {
        const QString eksik = T("Eksik/Geçersiz bilgi girişi : ");
        if (d.fieldByName(QStringLiteral("ALAN_ADI")).asString().trimmed().isEmpty()) {
            ZtGenel1->MesajBilgi(eksik + T("Alan Adı"), 1, GridAlan);
            db::Abort();
        }
        if (SeciliModulKodu() == QLatin1String("FATURA") &&
            d.fieldByName(QStringLiteral("ALAN_ADI_XML")).asString().trimmed().isEmpty()) {
            ZtGenel1->MesajBilgi(eksik + T("Alan Adı XML"), 1, GridAlan);
            db::Abort();
        }
        // The key is drawn last, after the checks, so a refused row uses up no number. A row that
        // already has a key keeps it.
        db::Field& k = d.fieldByName(QStringLiteral("BLKODU"));
        if (k.isNull()) GenIdAta(D_Genel->NewKodu_SQL, k, QStringLiteral("EFATURA_OPSALAN_GEN"));
    };
    Alan_Ds->beforeDelete = [](db::DataSet&) {
        // The abort is what stops the deletion; returning normally would let it go on.
        if (ZtGenel1->MesajGosterONAY(mtKayitSil, 0) != mrYes) db::Abort();
    };
    // Posting and deleting are committed at once, so closing the form with Escape does not take
    // them back.
    auto kaydet = [this](db::DataSet&) { uygula(*Alan_Ds); };
    Alan_Ds->afterPost = kaydet;
    Alan_Ds->afterDelete = kaydet;
}

// ---- the local taxpayer list

void TK_EFaturaAyarF::mukellefKurallari() {
    // Only the key is filled in here; unlike the optional fields, a taxpayer row has no required
    // columns checked by the form.
    Mukellef_Q->beforePost = [](db::DataSet& d) {
        db::Field& k = d.fieldByName(QStringLiteral("BLKODU"));
        if (k.isNull()) GenIdAta(D_Genel->NewKodu_SQL, k, QStringLiteral("EFATURA_FIRMA_GEN"));
    };
    Mukellef_Q->beforeDelete = [](db::DataSet&) {
        if (ZtGenel1->MesajGosterONAY(mtKayitSil, 256) != mrYes) db::Abort();
    };
    auto kaydet = [this](db::DataSet&) { uygula(*Mukellef_Q); };
    Mukellef_Q->afterPost = kaydet;
    Mukellef_Q->afterDelete = kaydet;
    Mukellef_Q->afterCancel = [this](db::DataSet&) { ZtGenel1->TrsRollbackA({Mukellef_Q.get()}); };
}

void TK_EFaturaAyarF::MukellefAra() {
    // The search may have been started by the tab change while a typed one was still waiting;
    // stopping the timer saves a second run of the same query.
    TimerMukArama->stop();
    // An edited taxpayer row is saved before the list is read again; otherwise the close would
    // lose it.
    if (Mukellef_Q->active() && Mukellef_Q->state() != db::DataSetState::Browse) Mukellef_Q->post();
    Mukellef_Q->close();
    const QString metin = EditMukArama->text();
    QStringList sql{QStringLiteral("SELECT * FROM EFATURA_FIRMA")};
    // Text made only of spaces counts as no search and lists the whole table. The same test
    // decides below whether the parameters exist to be set.
    if (!metin.trimmed().isEmpty())
        // the pattern typed as text, not as the short tax-number column
        sql << QStringLiteral("WHERE VERGI_NO LIKE CAST(:ARA AS VARCHAR(300)) OR TICARI_UNVANI LIKE CAST(:ARA2 AS "
                              "VARCHAR(300)) OR POSTA_KUTUSU LIKE CAST(:ARA3 AS VARCHAR(300))");
    Mukellef_Q->setSql(sql);
    if (!metin.trimmed().isEmpty()) {
        // bound; "|" also stands for any run of characters
        QString desen = metin;
        // Typing "ali|veli" gives "%ali%veli%", which finds both parts in that order anywhere in
        // the column. The text is not trimmed, so spaces at its ends take part in the match.
        desen.replace(QLatin1Char('|'), QLatin1Char('%'));
        desen = QLatin1Char('%') + desen + QLatin1Char('%');
        // Three separately named parameters receive the same pattern, one for each searched
        // column.
        for (const char* p : {"ARA", "ARA2", "ARA3"}) Mukellef_Q->paramByName(QLatin1String(p)).setValue(desen);
    }
    Mukellef_Q->open();
    GridMukellef->SetColumns({{QStringLiteral("VERGI_NO"), T("Vergi No")},
                              {QStringLiteral("TICARI_UNVANI"), T("Ticari Ünvanı")},
                              {QStringLiteral("POSTA_KUTUSU"), T("Posta Kutusu")}});
}

void TK_EFaturaAyarF::ListeyiGuncelle() {
    if (AnaF) AnaF->GIBThreadStateControl();
    // Yesterday's date is stored, so on the 10th the row says the 9th. It is committed before the
    // update is started, so that other connections can already see it.
    D_Genel->Lumora_DB.execute(QStringLiteral("UPDATE EFATURA_AYAR SET GUNCELLEME_TARIHI=?"),
                               {platform::now().date().addDays(-1)});
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    gib::CheckLastGIBApi = 0;
    if (AnaF) AnaF->JvThreadGIB_Execute(false, false);
    // Tells that the update has been started, not that the list is complete.
    ZtGenel1->MesajBilgi(T("İşlem tamamlandı.") + QStringLiteral("\r\n") + T("Güncelleme işlemine başlandı."));
}

// Collects the newest year's database of each company, empties the taxpayer list in each, then
// starts the update. Earlier years' databases are not touched.
void TK_EFaturaAyarF::ListeyiTemizleVeGuncelle() {
    // every company's list: only an administrator may clear them
    if (!yonetici()) {
        ZtGenel1->MesajBilgi(T("Bu işlemi yalnızca yönetici yapabilir."), 1, BtnESistem);
        return;
    }
    ZtGenel1->MesajBilgi(T("Veritabanının kararlı çalışması için bu işlemi gereksiz durumlarda kullanmayınız."));
    if (AnaF) AnaF->GIBThreadStateControl();
    struct Sirket {
        QString Kod, Yol;
    };
    // The whole list is gathered and the statement closed before any of the databases is opened,
    // so no cursor stays open on the company list during the work.
    QList<Sirket> sirketler;
    {
        db::Statement st(D_Sirket->Sirket_DB);
        st.prepare(QStringLiteral(
            "SELECT S.SIRKETKODU, S.VERIYOLU_KUL, S.VERIYOLU, "
            "(SELECT FIRST 1 Y.CYILI FROM SIRKET_YIL Y WHERE Y.BLSRKODU = S.BLSIRKETKODU ORDER BY Y.CYILI DESC) "
            "FROM SIRKET S ORDER BY S.BLSIRKETKODU"));
        st.execute();
        while (st.fetch()) {
            // A company without any year has no year folder from which a database path could be
            // built.
            if (st.value(3).isNull()) continue;
            QString kok = D_Sirket->VeriDizini;
            // A company's own data folder wins only when its flag is set and the path is filled;
            // otherwise the common folder is used. With folder "/data", code "S01" and year 2024
            // the result is "/data/S01/2024/LUMORA.FDB".
            if (st.value(1).toInt() != 0 && !st.value(2).toString().isEmpty()) kok = st.value(2).toString();
            if (!kok.endsWith(QLatin1Char('/'))) kok += QLatin1Char('/');
            const QString kod = st.value(0).toString().trimmed();
            sirketler.append({kod, kok + kod + QLatin1Char('/') + QString::number(st.value(3).toInt()) +
                                        QStringLiteral("/LUMORA.FDB")});
        }
        st.close();
        D_Sirket->Sirket_DB.Transaction().commitRetaining();
    }
    db::Connection yil;
    // Server and login are taken over from the active database; only the database path changes
    // from company to company.
    yil.setParams(D_Genel->Lumora_DB.params());
    for (const Sirket& s : sirketler) {
        // The connection is renewed only when the path differs, so neighbours in the list with the
        // same path share it.
        if (yil.connected() && yil.param(QStringLiteral("Database")) != s.Yol) yil.disconnect();
        if (!yil.connected()) {
            yil.setParam(QStringLiteral("Database"), s.Yol);
            yil.connect();
        }
        // The date is set to null here, where ListeyiGuncelle() stores yesterday, because the rows
        // themselves are gone as well.
        for (const char* sql : {"DELETE FROM EFATURA_FIRMA", "UPDATE EFATURA_AYAR SET GUNCELLEME_TARIHI=NULL",
                                "ALTER SEQUENCE EFATURA_FIRMA_SURUM_GEN RESTART WITH 1"}) {
            yil.execute(QString::fromLatin1(sql));
            // Each statement is committed on its own. If a database fails, the error leaves the
            // loop: those before it stay emptied and the update below is not started.
            yil.defaultTransaction().commit();
        }
    }
    if (yil.connected()) yil.disconnect();
    gib::CheckLastGIBApi = 0;
    if (AnaF) AnaF->JvThreadGIB_Execute(false, false);
    ZtGenel1->MesajBilgi(T("Güncelleme işlemine başlandı."));
}
