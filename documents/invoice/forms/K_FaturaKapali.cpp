// The invoice form's payment at once: the tab " Kapalı Fatura ", the choices
// by payment kind and side, the bank's POS and card definitions, the
// cheque/note group and the lock of the payment kind while one is linked.
#include "documents/invoice/forms/K_FaturaU.h"
#include "documents/invoice/forms/FaturaFormIc.h"

#include "company/Oturum.h"
#include "documents/forms/BelgeFormKit.h"
#include "accounts/D_CariU.h"
#include "finance/D_Banka.h"
#include "finance/D_CekSen.h"
#include "finance/D_Taksit.h"
#include "finance/forms/F_CekSenAraU.h"
#include "finance/forms/K_CekSenU.h"
#include "finance/forms/K_TaksitU.h"
#include "finance/forms/FinansSecimleri.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtTusFiltresi.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using belgef::adli;
using belgef::ayarMetni;
using belgef::bagli;
using faturaf::F;
using faturaf::M;
using faturaf::T;

namespace {

const char* const kKilitIpucu = "Fatura ile ilgili Çek Senet kaydı var. Öncelikle Çek Senet Kaydını Siliniz...";

// Tells which payment kinds go through a bank, by exact text: "Havale" does, while "Nakit", "Çek"
// and "Senet" do not.
bool bankaTuru(const QString& t) {
    for (const char* b : {"Kredi Kartı", "Slip", "EFT", "Havale", "Dekont"})
        if (t == QString::fromUtf8(b)) return true;
    return false;
}

// Swallows the drop-down and the arrows of the locked payment-kind combo, with the message.
class KilitFiltresi : public QObject {
public:
    KilitFiltresi(QObject* Ust, std::function<bool()> Kilitli) : QObject(Ust), kilitli_(std::move(Kilitli)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        // The lock is asked for at each event, so the filter can stay installed for good and
        // follows the read-only state of the combo as it changes.
        if (!kilitli_()) return QObject::eventFilter(o, e);
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
            belgef::kutu(T("Bu Faturaya ait Çek/Senet Kaydı var.") + QLatin1Char('\r') +
                             T("Öncelikle Çek/Senet Kaydını Sil Butonu ile Evrak bağını çözünüz."),
                         "Uyarı", 0x30);
            return true;
        }
        // Returning true swallows the event: keys and the wheel are dropped without a message,
        // while others, such as painting, still reach the combo.
        return e->type() == QEvent::KeyPress || e->type() == QEvent::Wheel;
    }

private:
    std::function<bool()> kilitli_;
};

} // namespace

// The invoice shown, as the instalment plan sees it: its side, money, total,
// description and number.
const TTaksitBelgesi* FaturaTaksitBelgesi() {
    // One shared object is filled again on each call, so the pointer shows the invoice of the
    // latest call and must not be kept or deleted. The caller has to expect null, which is
    // returned when no invoice form is active or the header is closed or empty.
    static TTaksitBelgesi b;
    if (!FaturaFormuAktif || !D_Fatura || !D_Fatura->Fatura_Ds.active() || D_Fatura->Fatura_Ds.isEmpty()) return nullptr;
    db::DataSet& h = D_Fatura->Fatura_Ds;
    b = {};
    b.AlisTarafi = M(h, "ALIS_SATIS") == QLatin1String("1");
    b.Dovizli = M(h, "DVZ_HSISLE_CR") == QLatin1String("1");
    // Depends on Dovizli, set just above: a currency invoice gives TOPLAM_DOVIZ, any other
    // TOPLAM_GENEL.
    b.Toplam = F(h, b.Dovizli ? "TOPLAM_DOVIZ" : "TOPLAM_GENEL").asFloat();
    b.DovizBirimi = M(h, "DVZBRM");
    b.Aciklama = M(h, "ACIKLAMA");
    b.BelgeNo = M(h, "FATURA_NO");
    return &b;
}

// Builds the controls of the payment tab, places them in the grid handed in and connects them. The
// tab, DBCheckKAPFAT, DBComboKAPFATTUR, ZtWinCS and ZtWinCSCIRO are used but not created here, so
// they must exist before the call.
void TK_FaturaF::kapaliFaturaSayfasiKur(QGridLayout& g) {
    db::DataSource* hs = D_Fatura ? &D_Fatura->Fatura_S : nullptr;
    QWidget* u = TabKapFat;
    DBComboKAPFATTUR->setEditable(false);
    RxDBKPB = bagli(new TJvDBCalcEdit(u), "RxDBKPB", hs, "KAPFAT_TUT_K");
    RxDBDVZ = bagli(new TJvDBCalcEdit(u), "RxDBDVZ", hs, "KAPFAT_TUT_D");
    LabelKpbSimge = adli(new QLabel(ayarMetni("PARA_SIMGE"), u), "LabelKpbSimge");
    LabelDvzSimge = adli(new QLabel(u), "LabelDvzSimge");
    // Wraps a control, and its button if there is one, in a titled box, so that the pair is shown
    // or hidden as one through the box.
    auto grup = [u](const char* ad, const char* baslik, QWidget* a, QWidget* b = nullptr) {
        auto* w = adli(new QGroupBox(T(baslik), u), ad);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(2, 2, 2, 2);
        l->addWidget(a, 1);
        if (b) l->addWidget(b);
        return w;
    };
    auto dugme = [u](const char* ad, const char* ipucu) {
        auto* b = adli(new QToolButton(u), ad);
        b->setText(QStringLiteral("..."));
        b->setToolTip(T(ipucu));
        return b;
    };
    DBComboKASA = bagli(new TsDBComboBox(u), "DBComboKASA", hs, "KASA_ADI");
    DBComboBANKA = bagli(new TsDBComboBox(u), "DBComboBANKA", hs, "BANKA_ADI");
    DBComboSLIP = bagli(new TsDBComboBox(u), "DBComboSLIP", hs, "SLIP_DETAY");
    DBComboKKARTI = bagli(new TsDBComboBox(u), "DBComboKKARTI", hs, "KKARTI_DETAY");
    SpBtnKASA = dugme("SpBtnKASA", "Kasa Kart Kaydı");
    SpBtnBANKA = dugme("SpBtnBANKA", "Banka Kaydı");
    // the cash-desk and bank cards are other forms: off until they are in the program
    SpBtnKASA->setDefaultAction(belgef::aracEylemi(this, "KasaKart", "...", {}, "Kasa Kart Kaydı",
                                                   QStringLiteral("TK_KasaF"), [this] { SpBtnKASAClick(); }));
    SpBtnBANKA->setDefaultAction(belgef::aracEylemi(this, "BankaKart", "...", {}, "Banka Kaydı",
                                                    QStringLiteral("TK_BankaF"), [this] { SpBtnBANKAClick(); }));
    GroupBoxKASA = grup("GroupBoxKASA", " Kasa Seçimi ", DBComboKASA, SpBtnKASA);
    GroupBoxBANKA = grup("GroupBoxBANKA", " Banka Seçimi", DBComboBANKA, SpBtnBANKA);
    GroupBoxPOS = grup("GroupBoxPOS", " Pos Tanımı ", DBComboSLIP);
    GroupBoxKKARTI = grup("GroupBoxKKARTI", " Kredi Kartı Tanımı ", DBComboKKARTI);
    for (QComboBox* c : {static_cast<QComboBox*>(DBComboKAPFATTUR), static_cast<QComboBox*>(DBComboKASA),
                         static_cast<QComboBox*>(DBComboBANKA), static_cast<QComboBox*>(DBComboSLIP),
                         static_cast<QComboBox*>(DBComboKKARTI)})
        c->setEditable(false);
    tusfiltre::SadeceListe(this, {DBComboKAPFATTUR, DBComboKASA, DBComboBANKA, DBComboSLIP, DBComboKKARTI});
    // the cheque or note
    GroupBoxCEKSEN = adli(new QGroupBox(u), "GroupBoxCEKSEN");
    auto radyo = [&](const char* ad, const char* baslik, const char* a, const char* b) {
        // Both radio groups are bound to the same field, CSIS_TURU; CekSenObjDuzenle shows at most
        // one of them. The captions are also the texts it compares with the field, so they have to
        // stay the same in both places.
        auto* r = bagli(new TsDBRadioGroup(GroupBoxCEKSEN), ad, hs, "CSIS_TURU");
        r->setTitle(T(baslik));
        r->SetItems({T(a), T(b)});
        return r;
    };
    DBRadioCEKKIM = radyo("DBRadioCEKKIM", " Çek Kimin ", "Kendi Çekim", "Müşteri Çeki");
    DBRadioSENETKIM = radyo("DBRadioSENETKIM", " Senet Kimin ", "Kendi Senedim", "Müşteri Senedi");
    BBCekkay = adli(new QPushButton(T("Çek/Senet"), GroupBoxCEKSEN), "BBCekkay");
    BBBagSil = adli(new QPushButton(T("Çek Senet Kaydını Sil"), GroupBoxCEKSEN), "BBBagSil");
    for (QPushButton* b : {BBCekkay, BBBagSil}) b->setAutoDefault(false);
    // the card and the list are the cheque forms': off while they are not in the program
    BBCekkay->setEnabled(anamenu::Kayitli(QStringLiteral("TK_CekSenF")) && anamenu::Kayitli(QStringLiteral("TF_CekSenAraF")));
    DBTextBLCSKODU = bagli(new TsDBText(GroupBoxCEKSEN), "DBTextBLCSKODU", hs, "BLCSKODU");
    auto* cl = new QGridLayout(GroupBoxCEKSEN);
    cl->addWidget(DBRadioCEKKIM, 0, 0, 2, 1);
    cl->addWidget(DBRadioSENETKIM, 0, 1, 2, 1);
    cl->addWidget(BBCekkay, 0, 2);
    cl->addWidget(BBBagSil, 1, 2);
    cl->addWidget(new QLabel(T("Bağ.No"), GroupBoxCEKSEN), 0, 3);
    cl->addWidget(DBTextBLCSKODU, 1, 3);
    auto* tutar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{RxDBKPB, LabelKpbSimge, RxDBDVZ, LabelDvzSimge}) tutar->addWidget(w);
    g.addLayout(tutar, 0, 2);
    g.addWidget(GroupBoxKASA, 1, 0);
    g.addWidget(GroupBoxBANKA, 1, 1);
    g.addWidget(GroupBoxPOS, 2, 1);
    // Shares its cell with the POS group. That works because the payment kind is either "Slip" or
    // "Kredi Kartı", so the two are not shown together.
    g.addWidget(GroupBoxKKARTI, 2, 1);
    g.addWidget(GroupBoxCEKSEN, 1, 2, 2, 1);
    // the tab never squeezes a group below what it shows (a button shown later keeps its height)
    g.setSizeConstraint(QLayout::SetMinimumSize);

    // the shortcuts to the payment forms, off until those are in the program
    ZtWinButton1 = adli(new QToolButton(u), "ZtWinButton1");
    // Gives a button an action that refuses to leave an invoice in edit: the user is told to
    // finish the record, and the target form is not opened. The opening itself is passed in as a
    // function, since the targets are reached in different ways.
    auto kisayol = [this](QToolButton* b, const char* ad, const char* baslik, const QString& sinif,
                          std::function<void()> ac) {
        b->setDefaultAction(belgef::aracEylemi(this, ad, baslik, {}, nullptr, sinif, [this, ac = std::move(ac)] {
            if (h().active() && h().editing()) {
                belgef::kutu(T("Öncelikle Fatura kaydını tamamlayınız..."), "Bilgi", 0x40);
                return;
            }
            ac();
        }));
    };
    kisayol(ZtWinButton1, "TopluCariHr", "Toplu Cari Hareketine Geç", QStringLiteral("TK_TopluCrGr"),
            [] { anamenu::FormuAc(QStringLiteral("TK_TopluCrGr")); });
    kisayol(ZtWinCS, "CekSenBordro", "Çek/Senet Bordrosuna Geç", QStringLiteral("TK_CSBordroF"),
            [] { anamenu::FormuAc(QStringLiteral("TK_CSBordroF")); });
    kisayol(ZtWinCSCIRO, "MusteriCekiCirola", "Müşteri Çeki Cirola", QStringLiteral("TF_CekSenAraF"),
            [] { AnaF->MenuCalistir(QStringLiteral("ekSenetlemleri1")); });
    g.addWidget(ZtWinButton1, 3, 2);

    const auto sinir = belgef::sinirda;
    // Passes true to mark a real click; the handler writes to the record only in that case.
    connect(DBCheckKAPFAT, &QCheckBox::clicked, this, sinir([this] { DBCheckKAPFATClick(true); }));
    // activated is sent for the user's choice and not when code sets the index, so showing a
    // record does not run this.
    connect(DBComboKAPFATTUR, &QComboBox::activated, this, sinir([this] {
                // the kind chosen reaches the field before its groups are arranged
                if (h().active() && h().editing() && DBComboKAPFATTUR->currentText() != M(h(), "KAP_FATTUR"))
                    F(h(), "KAP_FATTUR").setValue(DBComboKAPFATTUR->currentText());
                DBComboKAPFATTURChange();
            }));
    connect(DBComboBANKA, &QComboBox::activated, this, sinir([this] { DBComboBANKAChange(); }));
    connect(BBCekkay, &QPushButton::clicked, this, sinir([this] { BBCekkayClick(); }));
    connect(BBBagSil, &QPushButton::clicked, this, sinir([this] { BBBagSilClick(); }));
    // the owner chosen reaches CSIS_TURU before the hint follows it
    for (TsDBRadioGroup* r : {DBRadioCEKKIM, DBRadioSENETKIM})
        connect(r, &TsDBRadioGroup::Secildi, this, sinir([this, r] {
                    // updateRecord moves the choice from the control into the field, which is
                    // possible only while the link is in edit.
                    if (r->FDataLink.editing()) r->FDataLink.updateRecord();
                    CekSenObjDuzenle();
                }));
    // the filter lives with the combo: events of a combo outliving the form's destructor reach no member of it
    DBComboKAPFATTUR->installEventFilter(
        new KilitFiltresi(DBComboKAPFATTUR, [c = DBComboKAPFATTUR] { return c->FDataLink.readOnly(); }));
}

// Serves both the user's click and a plain refresh of the tab, told apart by Tiklandi. Only a
// click writes KAP_FATURA; in both cases the payment kind, the amounts and the groups below are
// arranged by the state of the check box.
void TK_FaturaF::DBCheckKAPFATClick(bool Tiklandi) {
    db::DataSet& d = h();
    const bool duzen = d.active() && d.editing();
    // The read-only flag of the kind combo is set by CekSenComboAyarla and means that a cheque or
    // note is linked.
    const bool kilitli = DBComboKAPFATTUR->FDataLink.readOnly();
    if (kilitli && duzen && Tiklandi && !DBCheckKAPFAT->isChecked()) {
        // a linked cheque or note keeps the invoice closed
        db::Field& k = F(d, "KAP_FATURA");
        // A new record has no earlier value to go back to, so it gets "1"; an existing one gets
        // the value it had before the edit.
        k.setValue(d.state() == db::DataSetState::Insert ? QVariant(QStringLiteral("1")) : k.oldValue());
        // Sets the tick again from the field, since the click has already removed it on screen.
        DBCheckKAPFAT->DataChange();
        // The tooltip holds the reason for the lock, put there by CekSenComboAyarla, so the
        // message needs no second copy.
        belgef::kutu(DBComboKAPFATTUR->toolTip(), "Bilgi", 0x40);
        return;
    }
    const bool acik = DBCheckKAPFAT->isChecked();
    if (duzen && Tiklandi) F(d, "KAP_FATURA").setValue(acik ? QStringLiteral("1") : QStringLiteral("0"));
    DBComboKAPFATTUR->setVisible(acik);
    DBComboKAPFATTURChange();
    // The currency amount needs three switches at "1": the one in the settings, the account's and
    // the invoice's. If one is off, the box and its symbol stay hidden even on a closed invoice.
    const bool doviz = d.active() && ayarMetni("DVZKUL") == QLatin1String("1") && M(d, "CRDVZKUL") == QLatin1String("1") &&
                       M(d, "DVZKUL") == QLatin1String("1");
    RxDBKPB->setVisible(acik);
    LabelKpbSimge->setVisible(acik);
    RxDBDVZ->setVisible(acik && doviz);
    LabelDvzSimge->setVisible(acik && doviz);
    LabelDvzSimge->setText(d.active() ? M(d, "DVZBRM") : QString());
    // Only one of the two amounts can be typed in. KPBDVZ_CR "0" opens the currency box and locks
    // the local one; other values, or no open header, do the reverse.
    const bool yerel = !d.active() || M(d, "KPBDVZ_CR") != QLatin1String("0");
    RxDBKPB->setEnabled(yerel);
    RxDBDVZ->setEnabled(!yerel);
    RxDBKPB->setHassasiyet(KpbHassasiyeti, KpbDisplayFormat);
    RxDBDVZ->setHassasiyet(DvzHassasiyeti, DvzDisplayFormat);
    if (!acik) GroupBoxCEKSEN->setVisible(false);
}

// Shows the groups that belong to the payment kind and clears the cash desk or bank of a kind no
// longer chosen, so that it is not saved with the new one. "Nakit" shows the cash desk, "EFT" the
// bank alone, "Slip" the bank with the POS group. The fields are touched in edit only.
void TK_FaturaF::DBComboKAPFATTURChange() {
    db::DataSet& d = h();
    const bool duzen = d.active() && d.editing();
    const QString tur = d.active() ? M(d, "KAP_FATTUR") : QString();
    const bool acik = DBCheckKAPFAT->isChecked();
    const bool yetkili = AktifKullanici == QLatin1String("Yetkili");
    const bool nakit = acik && tur == QLatin1String("Nakit");
    GroupBoxKASA->setVisible(nakit);
    if (nakit) {
        // A cash payment takes the cash desk named in the settings.
        if (duzen) F(d, "KASA_ADI").setValue(ayarMetni("KASA_ADI"));
        // The card button is offered to the user "Yetkili" and to those with the module right;
        // others can still choose from the list.
        SpBtnKASA->setVisible(yetkili || anamenu::ModulYetkisi(QStringLiteral("KASA_GOR")));
    } else if (duzen && !F(d, "KASA_ADI").isNull()) {
        F(d, "KASA_ADI").clear();
    }
    const bool banka = acik && bankaTuru(tur);
    GroupBoxBANKA->setVisible(banka);
    if (banka) SpBtnBANKA->setVisible(yetkili || anamenu::ModulYetkisi(QStringLiteral("BANKA_GOR")));
    else if (duzen && !F(d, "BANKA_ADI").isNull()) F(d, "BANKA_ADI").clear();
    // A subset of the bank kinds: "Havale" or "Dekont" shows neither this group nor the POS one.
    GroupBoxKKARTI->setVisible(banka && tur == T("Kredi Kartı"));
    GroupBoxPOS->setVisible(banka && tur == QLatin1String("Slip"));
    CekSenObjDuzenle();
}

// Takes over the chosen bank and rebuilds the POS and card lists from that bank's record. In edit
// the two detail fields are emptied first, because a definition of the previous bank would not fit
// the new one. When the invoice is only viewed the stored details stay and are selected again at
// the end.
void TK_FaturaF::DBComboBANKAChange() {
    if (!D_Fatura || !h().active()) return;
    db::DataSet& d = h();
    if (d.editing()) {
        // An index below 0 means that nothing is selected; the bank in the record is then kept. An
        // unchanged name is not written again.
        if (DBComboBANKA->currentIndex() >= 0 && DBComboBANKA->currentText() != M(d, "BANKA_ADI"))
            F(d, "BANKA_ADI").setValue(DBComboBANKA->currentText());
        F(d, "SLIP_DETAY").clear();
        F(d, "KKARTI_DETAY").clear();
    }
    DBComboSLIP->clear();
    DBComboKKARTI->clear();
    const QString ad = M(d, "BANKA_ADI");
    // Both lists have been emptied by now, so without a bank there is nothing to choose from.
    if (ad.isEmpty() || !D_Banka) return;
    TZtAdQuery& b = D_Banka->Banka_Ds;
    b.close();
    b.setSql(QStringLiteral("SELECT * FROM BANKA WHERE BANKA_ADI=:N"));
    b.paramByName(QStringLiteral("N")).setValue(ad);
    b.open();
    if (b.isEmpty()) return;
    // Fills a list with the default entry followed by one entry for each record, opening the
    // source first if need be. It walks the shared set and leaves it at its end.
    auto dolu = [](TsDBComboBox* c, db::DataSet& kaynak, const char* alan) {
        c->addItem(T("Varsayılan"));
        if (!kaynak.active()) kaynak.open();
        for (kaynak.first(); !kaynak.eof(); kaynak.next()) c->addItem(M(kaynak, alan));
    };
    // The POS list needs both POS_KULLAN "1" and POS_DURUMU "0". The card list depends on its own
    // switch, so a bank can offer one without the other.
    if (M(b, "POS_KULLAN") == QLatin1String("1") && M(b, "POS_DURUMU") == QLatin1String("0"))
        dolu(DBComboSLIP, D_Banka->Slip_Ds, "VADE_TANIMI");
    if (M(b, "K_KARTI_KULLAN") == QLatin1String("1")) dolu(DBComboKKARTI, D_Banka->KKarti_Ds, "TANIMI");
    // findText gives -1 for a text not in the list, and setCurrentIndex then shows no selection.
    DBComboSLIP->setCurrentIndex(DBComboSLIP->findText(M(d, "SLIP_DETAY")));
    DBComboKKARTI->setCurrentIndex(DBComboKKARTI->findText(M(d, "KKARTI_DETAY")));
}

// Arranges the cheque and note group for the payment kind and the side of the invoice. On a
// purchase the owner can be chosen; on a sale it is always the customer, so the choice is hidden.
// In edit it also writes a fitting owner to CSIS_TURU, because BBCekkayClick decides by that
// field.
void TK_FaturaF::CekSenObjDuzenle() {
    db::DataSet& d = h();
    if (!d.active()) return GroupBoxCEKSEN->setVisible(false);
    const QString tur = M(d, "KAP_FATTUR");
    const bool cek = tur == T("Çek"), senet = tur == QLatin1String("Senet");
    if (!cek && !senet) return GroupBoxCEKSEN->setVisible(false);
    const bool duzen = d.editing();
    GroupBoxCEKSEN->setVisible(!F(d, "KAP_FATTUR").isNull() && DBCheckKAPFAT->isChecked());
    // A BLCSKODU of 1 or more means that a document is linked, and only then is there something to
    // remove.
    BBBagSil->setVisible(F(d, "BLCSKODU").asFloat() >= 1);
    TsDBRadioGroup* kim = cek ? DBRadioCEKKIM : DBRadioSENETKIM;
    (cek ? DBRadioSENETKIM : DBRadioCEKKIM)->setVisible(false);
    const QString kendi = cek ? T("Kendi Çekim") : T("Kendi Senedim");
    const QString musteri = cek ? T("Müşteri Çeki") : T("Müşteri Senedi");
    const QString sahip = M(d, "CSIS_TURU");
    if (AlisTarafi) {
        kim->setVisible(true);
        // An owner that fits neither caption falls back to the customer. After a change from
        // cheque to note, for example, "Kendi Çekim" is no longer valid and becomes "Müşteri
        // Senedi".
        if (sahip != kendi && sahip != musteri && duzen) F(d, "CSIS_TURU").setValue(musteri);
        // Read from the field again, because the line above may just have changed it; sahip still
        // holds the old text.
        const bool kendisi = M(d, "CSIS_TURU") == kendi;
        BBCekkay->setToolTip(cek ? (kendisi ? T("Kendi çek kaydım") : T("Müşteri çeki seç"))
                                 : (kendisi ? T("Kendi senet kaydım") : T("Müşteri senedi seç")));
    } else {
        if (duzen && sahip != musteri) F(d, "CSIS_TURU").setValue(musteri);
        kim->setVisible(false);
        BBCekkay->setToolTip(cek ? T("Müşteri çeki kayıt") : T("Müşteri senedi kayıt"));
    }
}

// Locks the payment kind while a cheque or note is linked, since another kind would leave the link
// without a matching payment. The state is kept in the combo's read-only flag, which KilitFiltresi
// and DBCheckKAPFATClick both read, so call this after the link or the kind changes.
void TK_FaturaF::CekSenComboAyarla() {
    db::DataSet& d = h();
    const QString tur = d.active() ? M(d, "KAP_FATTUR") : QString();
    const bool kilit = d.active() && F(d, "BLCSKODU").asFloat() != 0 && (tur == T("Çek") || tur == QLatin1String("Senet"));
    DBComboKAPFATTUR->setToolTip(kilit ? T(kKilitIpucu) : QString());
    DBComboKAPFATTUR->FDataLink.setReadOnly(kilit);
}

void TK_FaturaF::SpBtnKASAClick() {
    anamenu::FormuAc(QStringLiteral("TK_KasaF"));
    // The list is loaded again, as cash desks may have been added or renamed on the card.
    DBComboKASA->clear();
    ComboKasaAktar(*DBComboKASA);
}

void TK_FaturaF::SpBtnBANKAClick() {
    anamenu::FormuAc(QStringLiteral("TK_BankaF"));
    DBComboBANKA->clear();
    ComboBankaAktar(*DBComboBANKA);
    // The POS and card lists depend on the bank's record, which may have been changed on its card,
    // so they are rebuilt too.
    DBComboBANKAChange();
}

// Takes one of two ways. On a purchase paid with a customer's document and nothing linked yet, a
// document is picked and endorsed; otherwise the linked one is opened on its card. Payment kinds
// other than cheque and note end the method early.
void TK_FaturaF::BBCekkayClick() {
    db::DataSet& d = h();
    if (!D_CekSen || !d.active()) return;
    // The flag is shared between forms; it is cleared first so that an earlier selection is not
    // taken for this one.
    CekSenSecildi = false;
    const QString tur = M(d, "KAP_FATTUR");
    const bool cek = tur == T("Çek");
    if (!cek && tur != QLatin1String("Senet")) return;
    const bool kendi = AlisTarafi && M(d, "CSIS_TURU") == (cek ? T("Kendi Çekim") : T("Kendi Senedim"));
    // Combines owner and kind: an own cheque is "KC", a customer's "MC", an own note "KS", a
    // customer's "MS". kendi needs the purchase side, so a sale gives "MC" or "MS".
    CekSenTuru = cek ? (kendi ? QStringLiteral("KC") : QStringLiteral("MC")) : (kendi ? QStringLiteral("KS") : QStringLiteral("MS"));
    // Its destructor runs on each exit below, the early returns and exceptions included: it closes
    // the cheque query and shows or hides the remove button by the link as it then stands.
    struct Son {
        TK_FaturaF* f;
        ~Son() {
            if (D_CekSen) D_CekSen->CekSen_Ds.close();
            f->BBBagSil->setVisible(f->h().active() && F(f->h(), "BLCSKODU").asFloat() >= 1);
        }
    } son{this};
    // A purchase that already has a link skips this branch, so the button shows the linked
    // document and does not endorse a second one.
    if (AlisTarafi && !kendi && !(F(d, "BLCSKODU").asFloat() > 0)) {
        // a customer's document in portfolio, endorsed by this invoice
        CiroIcinEvrakSec();
        if (!CekSenSecildi) return;
        CekSenSecildi = false;
        D_Fatura->CekSenCirola(SecilenCekSenKodu);
        return;
    }
    // Tested only here, after the endorsement branch, which may run while the invoice is in edit.
    // The card is opened for a finished invoice only.
    if (d.editing()) {
        belgef::kutu(T("Lütfen Fatura kaydını tamamlayınız..."), "Bilgi", 0x40);
        return;
    }
    TZtAdQuery& cs = D_CekSen->CekSen_Ds;
    cs.close();
    cs.setSql(QStringLiteral("SELECT * FROM CEKSENET WHERE BLCSKODU=:K"));
    cs.paramByName(QStringLiteral("K")).setValue(F(d, "BLCSKODU").asFloat());
    cs.open();
    // The number on the invoice can outlast the document it points to, so an empty result is
    // reported and no blank card is opened.
    if (cs.isEmpty()) {
        belgef::kutu(T("Çek/Senet Kaydı bulunamıyor. Silinmiş olabilir!.."), "Dikkat", 0x30);
        return;
    }
    // Tells the card to show the record just loaded and not to start a new one, so it has to be
    // set before the form opens.
    CekSenYeniKayit = false;
    anamenu::FormuAc(QStringLiteral("TK_CekSenF"));
}

void TK_FaturaF::BBBagSilClick() {
    // The button disappears only when the link was really removed. The lock is worked out again
    // either way, so the payment kind becomes free as soon as BLCSKODU is back to 0.
    if (D_Fatura->CekSenBagiCoz()) BBBagSil->setVisible(false);
    CekSenComboAyarla();
}

void TK_FaturaF::TaksitExecute() {
    // An action that is not visible does nothing, however it is triggered.
    if (!Taksit->isVisible()) return;
    if (!D_Fatura->Fatura_S.enabled || !h().active() || h().isEmpty()) {
        belgef::kutu(T("Öncelikle fatura kaydetmelisiniz..."), "Bilgi", 0x40);
        return;
    }
    // The plan takes its total and number from the invoice record, so that record must be finished
    // first.
    if (h().editing()) {
        belgef::kutu(T("Lütfen fatura kaydını tamamlayınız..."), "Bilgi", 0x40);
        return;
    }
    TZtAdQuery& c = D_Cari->Cari_Ds;
    // Loads the invoice's account into the shared account query before the plan opens, replacing
    // whichever account was there.
    c.close();
    c.setSql(QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:K"));
    c.paramByName(QStringLiteral("K")).setValue(F(h(), "BLCRKODU").asFloat());
    c.open();
    TaksitBelgeModu = true;
    struct Geri {
        // Takes the document mode back when the method ends, an exception included, so that a plan
        // opened later from elsewhere is not treated as belonging to an invoice.
        ~Geri() { TaksitBelgeModu = false; }
    } geri;
    anamenu::FormuAc(QStringLiteral("TK_TaksitF"));
}
