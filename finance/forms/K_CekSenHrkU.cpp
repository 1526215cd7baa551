/*
 * Edits one cheque or note movement of an account (CARIHR) and ties it to its paper (CEKSENET)
 * through the movement's CEK_BAGNO. The form works on the shared tables of D_Cari and D_CekSen:
 * formShow loads the account and movement named by the opener's global variables, the bound
 * controls edit the movement, and CekSenObjDuzenle refits the paper controls when its kind, side
 * or type changes. The paper button opens the linked paper or picks one to pass on, and the delete
 * button breaks the link or deletes the paper. Writes that touch both tables go through
 * birIslemde, so they succeed or fail together. Currency work is handed to doviz_. CekSenHrkAcik
 * must be true before the controls are refitted, because CekSenObjDuzenle returns at once without
 * it.
 */
#include "finance/forms/K_CekSenHrkU.h"

#include "company/BelgeAktarimi.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "finance/D_CekSen.h"
#include "finance/forms/F_CekSenAraU.h"
#include "finance/forms/CariHrDoviz.h"
#include "finance/forms/FinansFormOrtak.h"
#include "finance/forms/K_KurGosterU.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeFormu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/mainwindow/MesajF.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBDegisim.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace finansform;
using finans::F;
using finans::Kod;
using finans::Metin;
using finans::T;

// Points to the form itself, while K_CekSenHrkF points only to its two callbacks. The constructor
// sets both.
TK_CekSenHrkF* K_CekSenHrkFormu = nullptr;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
// hr() and cs() dereference D_Cari and D_CekSen without a check, so callers test those pointers
// first.
TZtAdQuery& hr() { return D_Cari->CariHr_Ds; }
TZtAdQuery& cs() { return D_CekSen->CekSen_Ds; }
// Flags are stored as text: "1" is yes, and anything else, an empty value included, is no.
bool bir(db::DataSet& d, const char* a) { return Metin(d, a) == QLatin1String("1"); }
void dikkat(const char* m) { finans::Bilgi(T(m), "Dikkat", finans::mbUyari); }

void kaynakAc(db::DataSource& s, bool acik) { s.setEnabled(acik); }

// Leaves the paper with this key in the shared CekSen_Ds. Callers take false to mean that the
// paper no longer exists.
bool belgeAc(double kod) {
    return finans::Ac(cs(), QStringLiteral("SELECT * FROM CEKSENET WHERE BLCSKODU=:P1"), {kod});
}

// The movement's data fields and state, to put back after a rolled-back write.
struct HareketYedegi {
    db::DataSetState durum = db::DataSetState::Browse;
    QVariant anahtar;
    QList<std::pair<QString, QVariant>> degerler;
    // Must be built before the write starts, because a cancel or rollback discards what the user
    // typed. An empty table is still worth copying in insert state, since the new row is then the
    // only place its values exist. Otherwise the key and the list stay empty.
    explicit HareketYedegi(db::DataSet& d) : durum(d.state()) {
        if (!d.active() || (d.isEmpty() && durum != db::DataSetState::Insert)) return;
        anahtar = F(d, "BLCHKODU").value();
        for (int i = 0; i < d.fieldCount(); ++i)
            if (d.field(i).isData()) degerler.append({d.field(i).name(), d.field(i).value()});
    }
    // Only an interrupted insert or edit is rebuilt; a movement that was merely being browsed had
    // no typed values to bring back.
    void geriKoy(db::DataSet& d) const {
        if (durum == db::DataSetState::Browse || !d.active()) return;
        if (d.editing()) d.cancel();
        if (durum == db::DataSetState::Insert) d.insert();
        else {
            // The edit has to reopen on the same movement, so the row is found by its key before
            // the saved values go in.
            if (!anahtar.isNull()) d.locate(QStringLiteral("BLCHKODU"), anahtar);
            d.edit();
        }
        d.writeFields([&] {
            for (const auto& [ad, deger] : degerler) d.fieldByName(ad).setValue(deger);
        });
    }
};

} // namespace

// Builds the controls and binds them to the movement and account sources, but loads no data; that
// waits for formShow. Handlers are connected here once, so they also have to cope with tables that
// are not open yet.
TK_CekSenHrkF::TK_CekSenHrkF(QWidget* owner) : TKartF(owner) {
    setObjectName(QStringLiteral("K_CekSenHrkF"));
    resize(760, 520);
    K_CekSenHrkFormu = this;
    // Code that knows only the global K_CekSenHrkF reaches the form through these callbacks.
    // hooks_ is a member because the pointer stays in use after the constructor returns.
    hooks_.Form = this;
    hooks_.CSDovizObjAyar = [this] { CSDovizObjAyar(); };
    hooks_.CekSenObjDuzenle = [this] { CekSenObjDuzenle(); };
    K_CekSenHrkF = &hooks_;
    db::DataSource* h = D_Cari ? &D_Cari->CariHr_S : nullptr;
    db::DataSource* c = D_Cari ? &D_Cari->Cari_S : nullptr;

    auto* ana = new QVBoxLayout(this);
    auto* arac = adli(new QToolBar(this), "ToolBar1");
    Bul = eylem(this, "Bul", "Cr.Kart Bul", QKeySequence(Qt::Key_F5), [this] { BulExecute(); });
    CariAc = eylem(this, "CariAc", "Cari Aç", {}, [this] { CariAcExecute(); });
    Kur = eylem(this, "Kur", "Kur", QKeySequence(Qt::CTRL | Qt::Key_K), [this] { BitBtnKurClick(); });
    UcSifir = eylem(this, "UcSifir", "000", {}, [] {
        if (D_Cari && hr().active()) ucSifirUygula();
    });
    Kapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    Ekle = eylem(this, "Ekle", "Ekle", QKeySequence(Qt::CTRL | Qt::Key_F2), [] {
        if (!hr().editing()) hr().insert();
    });
    Sil = eylem(this, "Sil", "Sil", QKeySequence(Qt::CTRL | Qt::Key_F3),
                [] { sil(hr(), "Lütfen Çek/Senet Hareket kaydını tamamlayınız!.."); });
    Kaydet = eylem(this, "Kaydet", "Kaydet", QKeySequence(Qt::ALT | Qt::Key_F2), [this] {
        // A shortcut does not move the focus, so the active editor is made to lose it first. Text
        // that an editor hands over only on leaving would otherwise miss the post.
        if (QWidget* w = focusWidget()) w->clearFocus();
        if (hr().editing()) hr().post();
    });
    Iptal = eylem(this, "Iptal", "İptal", QKeySequence(Qt::Key_F3), [] {
        if (hr().editing()) hr().cancel();
    });
    arac->addAction(Bul);
    arac->addAction(CariAc);
    SpeedYazdir = adli(new QToolButton(this), "SpeedYazdir");
    SpeedYazdir->setText(T("Makbuz Yaz"));
    yazdirmaDugmesi(SpeedYazdir, [this] { YazdirExecute(); });
    arac->addWidget(SpeedYazdir);
    for (QAction* a : {Ekle, Sil, Kaydet, Iptal, Kapat}) arac->addAction(a);
    ana->addWidget(arac);
    ZTFormHeader1 = KartBasligi(this, "Çek/Senet Hareket Girişi");
    ana->addWidget(ZTFormHeader1);

    GroupBoxCari = adli(new QGroupBox(T(" Cari Kart Bilgileri "), this), "GroupBoxCari");
    auto* cg = new QGridLayout(GroupBoxCari);
    int sira = 0;
    for (auto [alan, baslik] : {std::pair{"BLCRKODU", "Bil.Kodu"}, std::pair{"CARIKODU", "Cari Kodu"},
                                std::pair{"GRUBU", "Grubu"}, std::pair{"ALTGRUP", "Alt Grubu"},
                                std::pair{"OZEL_KOD", "Özel Kod"}, std::pair{"UNVANI", "Ünvanı"},
                                std::pair{"ADI", "Adı"}, std::pair{"SOYADI", "Soyadı"}}) {
        // Four fields to a line, each caption above its value: for sira = 5, 5 / 4 * 2 gives
        // caption row 2, the value goes to row 3, and 5 % 4 gives column 1.
        auto* t = bagla(new TsDBText(GroupBoxCari), (QByteArray("DBTextCari") + alan).constData(), c, alan);
        cg->addWidget(new QLabel(T(baslik), GroupBoxCari), sira / 4 * 2, sira % 4);
        cg->addWidget(t, sira / 4 * 2 + 1, sira % 4);
        ++sira;
    }
    RxDBKPB = bagla(new TJvDBCalcEdit(this), "RxDBKPB", h, "TUTAR");
    // doviz_ builds the currency controls and needs the TUTAR edit to exist already. It calls back
    // for three things: to convert amounts, to send the user to the date field, and to ask whether
    // the form is open. The members assigned below are second names for its widgets.
    doviz_ = new TCariHrDoviz(this, "DOVIZ", RxDBKPB);
    doviz_->Cevir = [this] { KurlaCarp(); };
    doviz_->TarihIste = [this] {
        PageControl1->setCurrentIndex(0);
        DBDateEdit1->setFocus();
    };
    doviz_->Acik = [] { return CekSenHrkAcik; };
    LabelCariDVZ = doviz_->LabelCariDVZ;
    DBCheckDVZKUL = doviz_->DBCheckDVZKUL;
    DBCheckDVZHSISLE = doviz_->DBCheckDVZHSISLE;
    DBRadioGroup1 = doviz_->DBRadioGroup1;
    GroupBoxDOVIZ = doviz_->GroupBoxDOVIZ;
    RxDBDVZ = doviz_->RxDBDVZ;
    DBComboDoviz = doviz_->DBComboDoviz;
    BitBtnKur = doviz_->BitBtnKur;
    BtnDovizKayit = doviz_->BtnDovizKayit;
    LabelCariDVZ->setParent(GroupBoxCari);
    // The eight account fields fill columns 0 to 3 of rows 0 to 3, so column 4 is the first free
    // one.
    cg->addWidget(LabelCariDVZ, 3, 4);
    ana->addWidget(GroupBoxCari);

    PageControl1 = adli(new QTabWidget(this), "PageControl1");
    TabSheet1 = adli(new QWidget, "TabSheet1");
    PageControl1->addTab(TabSheet1, T("Hareket Bilgileri"));
    ana->addWidget(PageControl1, 1);
    auto* sol = new QFormLayout;
    DBTextBLCHKODU = bagla(new TsDBText(TabSheet1), "DBTextBLCHKODU", h, "BLCHKODU");
    DBEditOZELKOD = bagla(new TsDBEdit(TabSheet1), "DBEditOZELKOD", h, "OZEL_KOD");
    DBEditEVRAKNO = bagla(new TsDBEdit(TabSheet1), "DBEditEVRAKNO", h, "EVRAKNO");
    DBComboBox1 = bagla(new TsDBComboBox(TabSheet1), "DBComboBox1", h, "IS_TURU");
    DBComboBox1->addItems({U("Çek"), QStringLiteral("Senet")});
    DBDateEdit2 = bagla(new TsDBDateEdit(TabSheet1), "DBDateEdit2", h, "VADE");
    DBDateEdit1 = bagla(new TsDBDateEdit(TabSheet1), "DBDateEdit1", h, "TARIHI");
    DBRadioGroup2 = bagla(new TsDBRadioGroup(TabSheet1), "DBRadioGroup2", h, "TUTAR_TURU");
    DBRadioGroup2->setTitle(T("Tutar Türü"));
    DBRadioGroup2->SetItems({T("Borç"), T("Alacak")});
    // The stored values follow the order of the captions: Borç writes "1" and Alacak writes "0".
    // The rest of the form tests TUTAR_TURU against "1" to recognise a debit.
    DBRadioGroup2->Values = {QStringLiteral("1"), QStringLiteral("0")};
    DBEditACIKLAMA = bagla(new TsDBEdit(TabSheet1), "DBEditACIKLAMA", h, "ACIKLAMA");
    sol->addRow(T("Hareket Kodu"), DBTextBLCHKODU);
    sol->addRow(T("Özel Kod"), DBEditOZELKOD);
    sol->addRow(T("Evrak No"), DBEditEVRAKNO);
    sol->addRow(T("İşlem Türü"), DBComboBox1);
    sol->addRow(T("Vadesi"), DBDateEdit2);
    sol->addRow(T("İşlem Tarihi"), DBDateEdit1);
    sol->addRow(DBRadioGroup2);
    sol->addRow(T("Tutar"), RxDBKPB);
    sol->addRow(T("Açıklama"), DBEditACIKLAMA);

    auto* sag = new QVBoxLayout;
    GroupBoxCekSen = adli(new QGroupBox(T(" Çek/Senet "), TabSheet1), "GroupBoxCekSen");
    auto* pg = new QVBoxLayout(GroupBoxCekSen);
    DBRadioCEK = bagla(new TsDBRadioGroup(GroupBoxCekSen), "DBRadioCEK", h, "CEK_TIPI");
    DBRadioCEK->setTitle(T("Çek Kimin"));
    DBRadioCEK->SetItems({T("Kendi Çekim"), T("Müşteri Çeki")});
    DBRadioCEK->Values = {T("Kendi Çekim"), T("Müşteri Çeki")};
    // Both radio groups write the same field, CEK_TIPI, with different wording. CekSenObjDuzenle
    // shows one at most, so a cheque movement does not offer the note texts.
    DBRadioSENET = bagla(new TsDBRadioGroup(GroupBoxCekSen), "DBRadioSENET", h, "CEK_TIPI");
    DBRadioSENET->setTitle(T("Senet Kimin"));
    DBRadioSENET->SetItems({T("Kendi Senedim"), T("Müşteri Senedi")});
    DBRadioSENET->Values = {T("Kendi Senedim"), T("Müşteri Senedi")};
    DBTextCEKBAGNO = bagla(new TsDBText(GroupBoxCekSen), "DBTextCEKBAGNO", h, "CEK_BAGNO");
    auto* bagl = new QHBoxLayout;
    bagl->addWidget(new QLabel(T("Bağ.No"), GroupBoxCekSen));
    bagl->addWidget(DBTextCEKBAGNO, 1);
    BBCekKay = adli(new QPushButton(T("Çek/Senet"), GroupBoxCekSen), "BBCekKay");
    BBBagSil = adli(new QPushButton(T("Sil"), GroupBoxCekSen), "BBBagSil");
    bagl->addWidget(BBCekKay);
    bagl->addWidget(BBBagSil);
    // the note choice stands where the cheque choice does
    pg->addWidget(DBRadioCEK);
    pg->addWidget(DBRadioSENET);
    pg->addLayout(bagl);
    sag->addWidget(DBCheckDVZKUL);
    sag->addWidget(DBRadioGroup1);
    sag->addWidget(GroupBoxDOVIZ);
    sag->addWidget(GroupBoxCekSen);
    sag->addStretch();
    auto* sayfa = new QHBoxLayout(TabSheet1);
    sayfa->addLayout(sol, 1);
    sayfa->addLayout(sag, 1);

    QWidget::setTabOrder(DBEditOZELKOD, DBEditEVRAKNO);
    QWidget::setTabOrder(DBEditEVRAKNO, DBComboBox1);
    QWidget::setTabOrder(DBComboBox1, DBDateEdit2);
    QWidget::setTabOrder(DBDateEdit2, DBDateEdit1);
    QWidget::setTabOrder(DBDateEdit1, RxDBKPB);
    QWidget::setTabOrder(RxDBKPB, DBEditACIKLAMA);

    tusfiltre::EnterIleGec(this, {RxDBKPB, RxDBDVZ, DBDateEdit1, DBDateEdit2, DBEditEVRAKNO});
    tusfiltre::GenelFiltre(this, {DBEditOZELKOD});
    tusfiltre::SadeceListe(this, {DBComboBox1, DBComboDoviz});
    ucSifirEtiketi({RxDBKPB, RxDBDVZ});
    // Needed for the kind lock: eventFilter stops the user from changing the kind while a paper is
    // linked.
    DBComboBox1->installEventFilter(this);

    DegisimBagla(DBComboBox1, sinirda([this] { CekSenObjDuzenle(); }));
    DegisimBagla(DBRadioGroup2, sinirda([this] { CekSenObjDuzenle(); }));
    for (TsDBRadioGroup* r : {DBRadioCEK, DBRadioSENET})
        connect(r->findChild<QButtonGroup*>(), &QButtonGroup::idClicked, this, sinirda([this, r] {
                    // CekSenObjDuzenle reads CEK_TIPI from the record, not from the buttons. The
                    // click is written to the record first, or the controls would be arranged for
                    // the previous choice.
                    if (r->FDataLink.isModified()) r->FDataLink.updateRecord();
                    CekSenObjDuzenle();
                }));
    for (TJvDBCalcEdit* e : {RxDBKPB, RxDBDVZ})
        connect(e, &QLineEdit::textEdited, this, sinirda([this] {
                    if (CariKurHesapSerbest) KurlaCarp();
                }));
    connect(BBCekKay, &QPushButton::clicked, this, sinirda([this] { BBCekKayClick(); }));
    connect(BBBagSil, &QPushButton::clicked, this, sinirda([this] { BBBagSilClick(); }));

    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

// If the form is destroyed without passing through done(), the open flag is still set and is
// cleared here. The globals are cleared only when they still point to this instance, because a
// newer form may have replaced them.
TK_CekSenHrkF::~TK_CekSenHrkF() {
    if (gosterildi_) CekSenHrkAcik = false;
    if (K_CekSenHrkF == &hooks_) K_CekSenHrkF = nullptr;
    if (K_CekSenHrkFormu == this) K_CekSenHrkFormu = nullptr;
}

// Switches the account and movement sources on or off together. The print button is also worked
// out here, from the movement's state at this moment, so call it again after an insert or a close.
// It needs a posted, open movement and a registered report form.
void TK_CekSenHrkF::kaynaklar(bool Acik) {
    if (!D_Cari) return;
    kaynakAc(D_Cari->Cari_S, Acik);
    kaynakAc(D_Cari->CariHr_S, Acik);
    SpeedYazdir->setEnabled(Acik && anamenu::Kayitli(QStringLiteral("TOzelRaporF")) && hr().active() &&
                            !hr().editing());
}

// ---- opening and closing

void TK_CekSenHrkF::showEvent(QShowEvent* e) {
    TKartF::showEvent(e);
    // Qt sends show events again, for example when a minimised window is restored, and reloading
    // then would disturb the user's edit. done() clears the flag, so a reopened form loads afresh.
    if (gosterildi_) return;
    gosterildi_ = true;
    platform::runAtBoundary([this] {
        formShow();
        return true;
    });
}

// The order matters: the open flag and the sources must be set before CekSenObjDuzenle, which
// returns without the flag and hides the paper box while the movement source is disabled.
void TK_CekSenHrkF::formShow() {
    if (!D_Cari || !D_CekSen) return;
    // 1.
    baslikAl(this);
    // the menu says by CekKaydi, the movement lists by CekSecili
    const bool cek = CariHrkKarttan ? CekSecili : CekKaydi;
    ZTFormHeader1->SetTitle(cek ? T("Çek Kayıt") : T("Senet Kayıt"));
    // 2.
    CekSenHrkAcik = true;
    CekIslemi = cek;
    FormZinciriKapat = false;
    PageControl1->setCurrentIndex(0);
    DBEditOZELKOD->setFocus();
    // 3.
    doviz_->Hazirla();
    // 4.
    TZtAdQuery& c = D_Cari->Cari_Ds;
    // Zero means that the opener named no account; Cari_Ds then keeps the rows it already has. The
    // movement key below is treated the same way.
    if (AcilacakCariKodu != 0)
        finans::Ac(c, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1"), {AcilacakCariKodu});
    if (AcilacakCariHrKodu != 0) {
        // the opener's rows when they hold it, else the movement alone
        if (hr().active()) hr().refresh();
        if (!hr().active() || !hr().locate(QStringLiteral("BLCHKODU"), AcilacakCariHrKodu))
            finans::Ac(hr(), QStringLiteral("SELECT * FROM CARIHR WHERE BLCHKODU=:P1"), {AcilacakCariHrKodu});
    }
    // 5.
    const bool acik = CariKartAcik || CariHrkKarttan;
    kaynaklar(acik);
    GroupBoxCekSen->setVisible(acik);
    // 6.
    TZtGenelCmp::JvCalcHassAyarla({RxDBKPB}, KpbHassasiyeti, KpbDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({RxDBDVZ}, DvzHassasiyeti, DvzDisplayFormat);
    // 7.
    CSDovizObjAyar();
    CekSenObjDuzenle();
    // 8.
    CariAc->setVisible(AktifKullanici == QLatin1String("Yetkili") || anamenu::ModulYetkisi(QStringLiteral("CARI_GOR")));
    // 9. (CekSenObjDuzenle) 10.
    DBRadioGroup1->setEnabled(true);
    DBRadioGroup2->setEnabled(true);
    UcSifir->setShortcut(ucSifirTusu());
    Kur->setEnabled(anamenu::Kayitli(QStringLiteral("TK_KurGosterF")));
    BtnDovizKayit->setEnabled(doviz::formlar().DovizKarti != nullptr);
    // Either form is enough to enable the button, so BBCekKayClick checks again for the picker
    // before it uses it.
    BBCekKay->setEnabled(anamenu::Kayitli(QStringLiteral("TK_CekSenF")) || anamenu::Kayitli(QStringLiteral("TF_CekSenAraF")));
}

// With no movement table open there is nothing to settle and the form may close; otherwise
// KayitKapanisi decides.
bool TK_CekSenHrkF::kapanabilir() { return !D_Cari || !hr().active() || KayitKapanisi(hr()); }

// Drops an unposted edit and closes the shared movement table. The open flag goes down before
// that, so a call to CekSenObjDuzenle during the cancel or close does nothing.
void TK_CekSenHrkF::done(int r) {
    if (gosterildi_ && D_Cari) {
        gosterildi_ = false;
        CekSenHrkAcik = false;
        if (hr().editing()) hr().cancel();
        hr().close();
        // The sources belong to D_Cari, not to this form, so they are left enabled even if this
        // form had switched them off. Running it after the close also leaves the print button
        // disabled.
        kaynaklar(true);
    }
    TKartF::done(r);
}

// ---- the kind lock

void TK_CekSenHrkF::turKilidi() {
    const bool bagli = hr().active() && !hr().isEmpty() && Kod(hr(), "CEK_BAGNO") > 0 &&
                       (Metin(hr(), "IS_TURU") == U("Çek") || Metin(hr(), "IS_TURU") == QLatin1String("Senet"));
    turKilitli_ = bagli;
    DBComboBox1->setToolTip(bagli ? T("Bu hareket ile ilgili Çek Senet kaydı var. Öncelikle Çek Senet Kaydını Siliniz...")
                                  : QString());
}

bool TK_CekSenHrkF::eventFilter(QObject* o, QEvent* e) {
    if (o == DBComboBox1 && turKilitli_) {
        // Only input that would open the list or step through it is stopped. Other keys, such as
        // Tab, pass on, so the user can still move through the form.
        const bool ac = e->type() == QEvent::MouseButtonPress ||
                        (e->type() == QEvent::KeyPress &&
                         [&] {
                             auto* k = static_cast<QKeyEvent*>(e);
                             return k->key() == Qt::Key_F4 || k->key() == Qt::Key_Up || k->key() == Qt::Key_Down ||
                                    (k->key() == Qt::Key_Down && (k->modifiers() & Qt::AltModifier));
                         }());
        if (ac) {
            finans::Bilgi(T("Bu Harekete ait Çek/Senet Kaydı var.\r\nÖncelikle Çek/Senet Kaydını Sil Butonu ile Evrak "
                            "bağını çözünüz."),
                          "Uyarı", finans::mbUyari);
            return true;
        }
    }
    return TKartF::eventFilter(o, e);
}

// ---- paper controls

void TK_CekSenHrkF::CekSenObjDuzenle() {
    if (!D_Cari || !CekSenHrkAcik) return;
    TZtAdQuery& d = hr();
    // A new row counts as a movement even when the table holds no other rows.
    const bool var = d.active() && (!d.isEmpty() || d.state() == db::DataSetState::Insert);
    GroupBoxCekSen->setVisible(var && !Metin(d, "IS_TURU").isEmpty() && D_Cari->CariHr_S.enabled);
    BBBagSil->setVisible(var && Kod(d, "CEK_BAGNO") >= 1);
    BBBagSil->setToolTip(var && bir(d, "CS_CIROLANDI") ? T("Çek/Senet Bağını kopar") : T("Çek/Senet kaydını sil"));
    const bool cek = DBComboBox1->currentText() == U("Çek");
    const bool borc = var && Metin(d, "TUTAR_TURU") == QLatin1String("1");
    const QString kendi = cek ? U("Kendi Çekim") : QStringLiteral("Kendi Senedim");
    const QString musteri = cek ? U("Müşteri Çeki") : U("Müşteri Senedi");
    // The choice of whose paper it is exists only on the debit side. A credit can only be a
    // customer's paper, so both groups are hidden.
    DBRadioCEK->setVisible(cek && borc);
    DBRadioSENET->setVisible(!cek && borc);
    if (var && d.editing()) {
        const QString tip = Metin(d, "CEK_TIPI");
        // Keeps CEK_TIPI valid for the current kind and side, with the customer's paper as the
        // default. For example, a debit cheque set to "Kendi Çekim" and then switched to a note
        // becomes "Müşteri Senedi", because the old text is neither of the two note types. Outside
        // an edit nothing is written.
        if (!borc ? tip != musteri : (tip != kendi && tip != musteri)) F(d, "CEK_TIPI").setValue(musteri);
    }
    const bool kendiSecili = var && Metin(d, "CEK_TIPI") == kendi;
    if (!borc) BBCekKay->setToolTip(cek ? T("Müşteri çeki kayıt") : T("Müşteri senedi kayıt"));
    else if (kendiSecili) BBCekKay->setToolTip(cek ? T("Kendi çek kaydım") : T("Kendi senet kaydım"));
    else BBCekKay->setToolTip(cek ? T("Müşteri çeki seç") : T("Müşteri senedi seç"));
    turKilidi();
}

// ---- currency

void TK_CekSenHrkF::CSDovizObjAyar() { doviz_->ObjAyar(); }

void TK_CekSenHrkF::KurAktar() { doviz_->KurAktar(); }

// Runs the conversion from the amount being typed. Without a movement date there is no day to take
// a rate for, so during an edit both amounts are set back to zero and the user is told.
void TK_CekSenHrkF::KurlaCarp() {
    if (!D_Cari || !isVisible() || !hr().active()) return;
    if (hr().editing() && F(hr(), "TARIHI").isNull()) {
        dikkat("İşlem Tarihini Girmelisiniz");
        F(hr(), "TUTAR").setValue(0.0);
        F(hr(), "DOVIZ").setValue(0.0);
        return;
    }
    // the edit being typed into is the source
    TJvDBCalcEdit* e = Metin(hr(), "KPBDVZ") == QLatin1String("0") ? RxDBDVZ : RxDBKPB;
    std::optional<double> girilen;
    // While the user types, the new amount is in the control and not yet in the field, so it is
    // parsed and passed along. If 12 is typed over 10, the conversion gets 12. Unchanged or
    // unreadable text passes no amount.
    if (e->FDataLink.isModified()) {
        bool ok = false;
        const double v = TJvCalcEdit::ParseText(e->text(), &ok);
        if (ok) girilen = v;
    }
    D_Cari->KurlaCarp(girilen);
}

void TK_CekSenHrkF::DBComboDovizChange() { doviz_->ComboDegisti(); }
void TK_CekSenHrkF::DBCheckDVZKULClick() { doviz_->DvzKulTiklandi(); }
void TK_CekSenHrkF::DBRadioGroup1Change() { doviz_->RadyoDegisti(); }
void TK_CekSenHrkF::DBCheckDVZHSISLEClick() { doviz_->HsIsleTiklandi(); }

void TK_CekSenHrkF::BitBtnKurClick() {
    if (Kur->isEnabled()) doviz_->KurGoster();
}

// ---- the paper

// Runs Is in one transaction; a refusal rolls both tables back and puts the
// movement back as it was before.
void TK_CekSenHrkF::birIslemde(const std::function<void()>& Is) {
    // Copied before the transaction opens, so it holds exactly what the user had on screen.
    const HareketYedegi yedek(hr());
    TBelgeAktarimi tut(D_Genel->Lumora_DB);
    try {
        Is();
        tut.Commit();
    } catch (...) {
        // Pending edits are cancelled before the rollback, so neither table is left in edit over
        // rows that are being undone. The movement is rebuilt only after the rollback, or the
        // restored edit would be lost again. The error is then passed on to the caller.
        if (hr().editing()) hr().cancel();
        if (cs().active() && cs().editing()) cs().cancel();
        tut.Rollback();
        cs().close();
        yedek.geriKoy(hr());
        throw;
    }
}

// Either picks a customer's paper to pass on or opens the paper already linked. Both selection
// flags are cleared first, so a choice left from an earlier click cannot be linked to this
// movement.
void TK_CekSenHrkF::BBCekKayClick() {
    if (!D_Cari || !D_CekSen || !hr().active()) return;
    TZtAdQuery& d = hr();
    CiroSecimi = false;
    CekSenSecildi = false;
    const bool cek = Metin(d, "IS_TURU") == U("Çek");
    const bool borc = Metin(d, "TUTAR_TURU") == QLatin1String("1");
    const QString tip = Metin(d, "CEK_TIPI");
    const bool kendi = borc && tip == (cek ? U("Kendi Çekim") : QStringLiteral("Kendi Senedim"));
    // The code combines owner and kind. A debit cheque marked "Kendi Çekim" gives KC and a debit
    // note marked "Müşteri Senedi" gives MS; a credit cheque gives MC whatever its type says,
    // because kendi requires a debit.
    CekSenTuru = cek ? (kendi ? QStringLiteral("KC") : QStringLiteral("MC")) : (kendi ? QStringLiteral("KS") : QStringLiteral("MS"));
    // Runs on every way out, the early returns and exceptions included. The link may have changed
    // meanwhile, so the delete button is worked out again.
    struct Kapat {
        TK_CekSenHrkF* f;
        ~Kapat() {
            if (D_CekSen) D_CekSen->CekSen_Ds.close();
            f->BBBagSil->setVisible(hr().active() && Kod(hr(), "CEK_BAGNO") >= 1);
        }
    } kapat{this};
    if (borc && !kendi && !(Kod(d, "CEK_BAGNO") > 0)) {
        // a customer's paper passed on: picked from the portfolio
        CiroSecimi = true;
        if (!anamenu::Kayitli(QStringLiteral("TF_CekSenAraF"))) return;
        CiroIcinEvrakSec();
    } else {
        // Own papers, credits and customer papers that are already linked come here. An open edit
        // is refused, whereas the picking branch accepts one because ciroBagla posts it itself.
        if (d.editing()) {
            finans::Bilgi(T("Lütfen Çek/Senet hareketini tamamlayınız..."), "Bilgi");
            return;
        }
        cs().close();
        if (!belgeAc(Kod(d, "CEK_BAGNO"))) {
            dikkat("Çek/Senet Kaydı bulunamıyor. Silinmiş olabilir!..");
            return;
        }
        anamenu::FormuAc(QStringLiteral("TK_CekSenF"));
    }
    if (CiroSecimi && CekSenSecildi) ciroBagla(SecilenCekSenKodu);
}

// Links the picked paper to the movement and marks it as passed on. The movement is filled from
// the paper first and posted, then the paper takes the receiving account's details from it. A
// refusal at any step undoes both.
void TK_CekSenHrkF::ciroBagla(double Kod_) {
    birIslemde([&] {
        if (!belgeAc(Kod_)) {
            dikkat("Çek/Senet Kaydı bulunamıyor. Silinmiş olabilir!..");
            db::Abort();
        }
        // another user may have passed it on since it was listed
        const QString durum = Metin(cs(), "EVRAK_DURUMU");
        if (durum != U("Portföy"))
            finans::Reddet(T("Seçilen evrağın durumu \"") + durum + T("\" olmuş; ciro edilemez. Hiçbir kayıt değiştirilmedi."));
        TZtAdQuery& d = hr();
        TZtAdQuery& c = D_Cari->Cari_Ds;
        if (!d.editing()) d.edit();
        F(d, "CEK_BAGNO").setValue(F(cs(), "BLCSKODU").value());
        F(d, "VADE").setValue(F(cs(), "ODEME_GUNU").value());
        F(d, "TUTAR").setValue(F(cs(), "KPB_TUTAR").value());
        F(d, "KPBDVZ").setValue(QStringLiteral("1"));
        F(d, "CS_CIROLANDI").setValue(QStringLiteral("1"));
        // The paper's DOVIZ amount is taken only if currency use is on, the account uses it and
        // the paper itself has KPBDVZ "0". A paper with KPB_TUTAR 3000 and DVZ_TUTAR 100 then
        // gives TUTAR 3000, DOVIZ 100 and KPBDVZ "0"; otherwise TUTAR is 3000, KPBDVZ stays "1"
        // and DOVIZ is not touched.
        if (DovizKullan() && bir(c, "DVZKUL") && Metin(cs(), "KPBDVZ") == QLatin1String("0")) {
            F(d, "KPBDVZ").setValue(QStringLiteral("0"));
            F(d, "DVZKUL").setValue(QStringLiteral("1"));
            F(d, "DOVIZ").setValue(F(cs(), "DVZ_TUTAR").value());
        }
        d.post();
        CekSenSecildi = false;
        cs().edit();
        for (auto [hedef, kaynak] : {std::pair{"GD_CRKODU", "CARIKODU"}, std::pair{"GD_EVRAKNO", "EVRAKNO"},
                                     std::pair{"GD_UNVANI", "UNVANI"}})
            finans::MetinYaz(F(cs(), hedef), Metin(d, kaynak));
        // The two names come from the account card, where they are separate; CariAcExecute gives
        // the movement only the joined ADSOYAD.
        finans::MetinYaz(F(cs(), "GD_ADI"), Metin(c, "ADI"));
        finans::MetinYaz(F(cs(), "GD_SOYADI"), Metin(c, "SOYADI"));
        F(cs(), "EVRAK_DURUMU").setValue(U("Ciro Edildi"));
        F(cs(), "ODEME_TARIHI").setValue(F(d, "TARIHI").value());
        cs().post();
    });
}

// What happens depends on the paper and on this movement's part in it. Take a customer's cheque
// received by movement A and passed on by movement B: B has CS_CIROLANDI "1" and only breaks the
// link, while A is refused until B has done so. After that, A may delete the cheque.
void TK_CekSenHrkF::BBBagSilClick() {
    if (!D_Cari || !D_CekSen || !hr().active() || !(Kod(hr(), "CEK_BAGNO") > 0)) return;
    TZtAdQuery& d = hr();
    struct Kapat {
        ~Kapat() {
            if (D_CekSen) D_CekSen->CekSen_Ds.close();
        }
    } kapat;
    const auto bagKoy = [&d](const QVariant& v) {
        if (!d.editing()) d.edit();
        F(d, "CEK_BAGNO").setValue(v);
        d.post();
    };
    // The paper is already gone, so there is nothing to ask about; only the dead link is cleared.
    if (!belgeAc(Kod(d, "CEK_BAGNO"))) {
        birIslemde([&] { bagKoy(0.0); });
        return;
    }
    const QString tur = Metin(cs(), "EVRAK_TURU"), durum = Metin(cs(), "EVRAK_DURUMU");
    const bool musteri = tur.contains(U("Müşteri")), ciro = durum == QLatin1String("Ciro Edildi");
    const auto belgeSil = [&] {
        birIslemde([&] {
            // the movement's own rules reach the paper again: re-read it in the transaction
            if (!belgeAc(Kod(d, "CEK_BAGNO"))) db::Abort();
            finans::SorusuzSil(cs());
            bagKoy(0.0);
        });
    };
    // The flag on the movement matters as much as the paper's status: it shows that this movement
    // passed the paper on, not the one that brought it in. The paper is kept and CEK_BAGNO becomes
    // null.
    if (musteri && (ciro || durum == U("İade Edildi")) && bir(d, "CS_CIROLANDI")) {
        if (!finans::Evet(T("Çek/Senet bağlantısı koparılacak emin misiniz?"), "Soru",
                          finans::mbYesNo | finans::mbSoru | finans::mbIkinciVarsayilan))
            return;
        birIslemde([&] {
            ::CiroCoz();
            bagKoy(QVariant());
        });
        BBBagSil->setVisible(false);
    } else if (musteri && !ciro) {
        if (!finans::Evet(T("Çek Senet Kayıdı silinecek Emin misiniz?"), "Soru", finans::mbYesNo | finans::mbSoru)) return;
        belgeSil();
    } else if (!tur.contains(QStringLiteral("Kendi"))) {
        finans::Bilgi(T("Bu Çek/Senet Kaydı cirolanmış. Öncelikle Bu Çek/Senet in Ciro bağını koparmanız "
                        "gerekmektedir."),
                      "Bilgi");
    } else {
        if (!ZtGenel1 || ZtGenel1->MesajYESNO(T("Çek Senet Kayıdı silinecek Emin misiniz?"), 256) != mrYes) return;
        belgeSil();
    }
    CekSenObjDuzenle();
}

// ---- the account

void TK_CekSenHrkF::BulExecute() {
    if (!D_Cari) return;
    if (hr().editing()) {
        dikkat("Lütfen cari hareket kaydını tamamlayınız");
        return;
    }
    if (!liste::secimler().CariAra) return;
    const liste::Secim s = liste::secimler().CariAra({});
    if (s.Anahtar == -1) return;
    TZtAdQuery& c = D_Cari->Cari_Ds;
    if (!finans::Ac(c, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1"), {s.Anahtar})) return;
    // The sources must be on before CekSenObjDuzenle, which reads the movement source's state. The
    // second call further down follows the insert and turns the print button off for the unposted
    // row.
    kaynaklar(true);
    CSDovizObjAyar();
    if (!hr().active()) finans::Ac(hr(), QStringLiteral("SELECT * FROM CARIHR WHERE BLCRKODU=:P1"), {s.Anahtar});
    hr().insert();
    GroupBoxCekSen->setVisible(true);
    CekSenObjDuzenle();
    kaynaklar(true);
    if (bir(c, "RISKLI_MUSTERI")) {
        MesajFormu().Memo1->clear();
        MesajSatirEkle(T("Dikkat : Bu Cari ") + QLatin1Char('"') + T("Riskli Müşteri (Kara Liste)") + QLatin1Char('"') +
                       T(" ler listesine alınmış."));
        MesajSatirEkle(T("Risk Notu : ") + QStringLiteral("\r\n") + Metin(c, "RISK_NOTU"));
        MesajFGoster();
    }
}

void TK_CekSenHrkF::CariAcExecute() {
    // formShow hides this action from users without the right to see accounts, so its visibility
    // serves as the permission check.
    if (!D_Cari || !CariAc->isVisible()) return;
    TZtAdQuery& d = hr();
    if (d.editing()) {
        dikkat("Lütfen Çek/Senet hareket kaydını tamamlayınız");
        return;
    }
    TZtAdQuery& c = D_Cari->Cari_Ds;
    if (!c.active() || c.isEmpty()) {
        dikkat("Lütfen Çek/Senet hareket kaydı için cari seçiniz");
        return;
    }
    if (!CariKartinaGec(this, d, [this] { kaynaklar(true); })) return;
    PageControl1->setCurrentIndex(0);
    if (d.active() && Metin(d, "FATCARI") != QLatin1String("1")) DBEditEVRAKNO->setFocus();
    CSDovizObjAyar();
    if (!ZtGenel1 || ZtGenel1->MesajYESNO(T("Yeni değerler aktarılsın mı?")) != mrYes) return;
    GroupBoxCekSen->setVisible(true);
    // Key 0 stands for no movement, so this opens the table with its columns but normally without
    // rows, and the insert below follows. A movement that is already there is edited instead.
    if (!d.active()) finans::Ac(d, QStringLiteral("SELECT * FROM CARIHR WHERE BLCHKODU=0"));
    if (d.isEmpty()) d.insert();
    else if (!d.editing()) d.edit();
    F(d, "ADSOYAD").setValue(Metin(c, "ADI") + QLatin1Char(' ') + Metin(c, "SOYADI"));
    for (const char* n : {"UNVANI", "GRUBU", "CARIKODU", "OZEL_KOD"}) F(d, n).setValue(F(c, n).value());
}

// Only loads the linked paper into CekSen_Ara_Ds and prints nothing itself. BANKA_DURUMU is added
// as an empty text column beside the paper's own columns. An unposted movement is skipped.
void TK_CekSenHrkF::YazdirExecute() {
    if (!D_CekSen || !hr().active() || hr().editing()) return;
    TZtAdQuery& a = D_CekSen->CekSen_Ara_Ds;
    finans::Ac(a,
               QStringLiteral("SELECT CEKSENET.*, CAST('' AS VARCHAR(30)) AS BANKA_DURUMU FROM CEKSENET "
                              "WHERE BLCSKODU=:P1"),
               {Kod(hr(), "CEK_BAGNO")});
}
