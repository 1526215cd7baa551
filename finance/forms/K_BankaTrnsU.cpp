/*
 * Moves money between two bank accounts by writing a pair of BANKAHR rows that point at each
 * other. Choosing an account stores its code and currency and loads that side's rate for the date;
 * the value signals then carry the change on from rates to parity and from source amount and
 * parity to target amount. TransferUygula reads the resulting boxes, not the rates, so a parity or
 * target amount typed by hand is what gets booked. Both rows are posted under one TBelgeAktarimi.
 */
#include "finance/forms/K_BankaTrnsU.h"

#include "company/BelgeAktarimi.h"
#include "company/GenId.h"
#include "core/general/ZtGenel.h"
#include "finance/D_Banka.h"
#include "finance/forms/A_BankaAraU.h"
#include "finance/forms/FinansFormOrtak.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/forms/K_RenkAyarU.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace finansform;
using finans::F;
using finans::Metin;
using finans::T;

namespace {
// Label text of a side with no account yet. PariteAyarla compares against it to avoid looking up a
// rate, so label and test must share this constant.
const QString kSecilmedi = QStringLiteral("....");
void bilgi(const char* mesaj, QWidget* odak) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(T(mesaj));
    if (odak) odak->setFocus();
}
} // namespace

TK_BankaTrnsF::TK_BankaTrnsF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_BankaTrnsF"));
    resize(520, 420);
    auto* ana = new QVBoxLayout(this);
    ZTFormHeader1 = adli(new TZTFormHeader(this), "ZTFormHeader1");
    ZTFormHeader1->SetTitle(T("Banka Transferi"));
    ana->addWidget(ZTFormHeader1);
    auto* f = new QFormLayout;
    // Builds one account row and hands the widgets back through the reference parameters, so that
    // source and target get the same layout in different members.
    const auto hesap = [&](const char* edit, QLineEdit*& e, const char* dugme, QPushButton*& b, const char* etiket,
                           QLabel*& l, const char* baslik) {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        e = adli(new QLineEdit(w), edit);
        e->setReadOnly(true);
        b = adli(new QPushButton(QStringLiteral("..."), w), dugme);
        b->setAutoDefault(false);
        l = adli(new QLabel(kSecilmedi, w), etiket);
        h->addWidget(e, 1);
        h->addWidget(b);
        h->addWidget(l);
        f->addRow(T(baslik), w);
    };
    const auto tutar = [this](const char* ad) { return adli(new TJvCalcEdit(this), ad); };
    DateTARIH = tarihKutusu(this, "DateTARIH");
    f->addRow(T("İşlem Tarihi"), DateTARIH);
    hesap("EditKYBN", EditKYBN, "BtnKYBN", BtnKYBN, "LabelKYPRBR", LabelKYPRBR, "Kaynak Banka");
    RxCalcKYTUT = tutar("RxCalcKYTUT");
    f->addRow(T("Kaynak Tutar"), RxCalcKYTUT);
    ComboISTURU = adli(new QComboBox(this), "ComboISTURU");
    ComboISTURU->addItems({T("Dekont"), T("Havale"), T("Nakit")});
    f->addRow(T("İşlem Türü"), ComboISTURU);
    hesap("EditHDBN", EditHDBN, "BtnHDBN", BtnHDBN, "LabelHDPRBR", LabelHDPRBR, "Hedef Banka");
    RxCalcKYKUR = tutar("RxCalcKYKUR");
    RxCalcHDKUR = tutar("RxCalcHDKUR");
    auto* kurlar = new QHBoxLayout;
    kurlar->addWidget(RxCalcKYKUR);
    kurlar->addWidget(RxCalcHDKUR);
    f->addRow(T("Kurlar"), kurlar);
    RxCalcPRT = tutar("RxCalcPRT");
    f->addRow(T("İşlem Paritesi"), RxCalcPRT);
    RxCalcHDTUT = tutar("RxCalcHDTUT");
    f->addRow(T("Hedef Tutar"), RxCalcHDTUT);
    ana->addLayout(f);
    auto* not1 = new QLabel(T("İşlem Paritesi Döviz kurlarından otomatik olarak hesaplanmaktadır. İstenirse Manuel "
                              "olarak değiştirilebilinir."),
                            this);
    not1->setWordWrap(true);
    ana->addWidget(not1);
    BtnUYGULA = adli(new QPushButton(T("Transferi Uygula"), this), "BtnUYGULA");
    BtnUYGULA->setAutoDefault(false);
    ana->addWidget(BtnUYGULA);

    eylem(this, "KaynakBul", "Kaynak Banka", QKeySequence(Qt::Key_F5), [this] { KaynakBul(); });
    eylem(this, "HedefBul", "Hedef Banka", QKeySequence(Qt::Key_F6), [this] { HedefBul(); });
    eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { close(); });
    connect(BtnKYBN, &QPushButton::clicked, this, sinirda([this] { KaynakBul(); }));
    connect(BtnHDBN, &QPushButton::clicked, this, sinirda([this] { HedefBul(); }));
    connect(BtnUYGULA, &QPushButton::clicked, this, sinirda([this] { TransferUygula(); }));
    // The calculation runs one way: either rate gives the parity, and parity or source amount
    // gives the target amount. The target amount has no connection of its own, so a value typed
    // there stays until one of its inputs changes again.
    connect(RxCalcKYKUR, &TJvCalcEdit::ValueChanged, this, [this] { PariteHesapla(); });
    connect(RxCalcHDKUR, &TJvCalcEdit::ValueChanged, this, [this] { PariteHesapla(); });
    connect(RxCalcKYTUT, &TJvCalcEdit::ValueChanged, this, [this] { HedefTutarHesapla(); });
    connect(RxCalcPRT, &TJvCalcEdit::ValueChanged, this, [this] { HedefTutarHesapla(); });
    connect(DateTARIH, &QDateEdit::dateChanged, this, sinirda([this] {
        // Rates depend on the date, so both sides are loaded again, but only once both accounts
        // are chosen and the date is valid.
        if (KaynakKodu > 0 && HedefKodu > 0 && tarih(DateTARIH).isValid()) PariteAyarla(true, true);
    }));
    FormKonumAyarla(this);
    FormRenkAyarla(this);
}

// Runs its setup on the first show only, so that a later show does not put the date back to today.
// The amounts start in the local format until hesapSec knows the account's currency.
void TK_BankaTrnsF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (gosterildi_) return;
    gosterildi_ = true;
    baslikAl(this);
    tarihYaz(DateTARIH, finans::Bugun());
    TZtGenelCmp::JvCalcHassAyarla({RxCalcKYKUR, RxCalcHDKUR, RxCalcPRT}, KurHassasiyeti, KurDisplayFormat);
    TZtGenelCmp::JvCalcHassAyarla({RxCalcKYTUT, RxCalcHDTUT}, KpbHassasiyeti, KpbDisplayFormat);
}

void TK_BankaTrnsF::hesapSec(bool Kaynak) {
    if (!anamenu::Kayitli(QStringLiteral("TA_BankaAraF"))) return;
    anamenu::FormuAc(QStringLiteral("TA_BankaAraF"));
    if (!(SecilenBankaKodu > 0)) return;
    TZtAdQuery& b = D_Banka->Banka_Ds;
    if (!finans::Ac(b, QStringLiteral("SELECT * FROM BANKA WHERE BLBKKODU=:P1"), {SecilenBankaKodu})) return;
    const QString para = Metin(b, "HESAP_TURU");
    (Kaynak ? EditKYBN : EditHDBN)->setText(Metin(b, "BANKA_ADI"));
    (Kaynak ? KaynakKodu : HedefKodu) = SecilenBankaKodu;
    (Kaynak ? LabelKYPRBR : LabelHDPRBR)->setText(para);
    const bool yerel = para == finans::Ayar("PARA_SIMGE");
    // Must come before PariteAyarla: the new rate sets off the target calculation, which rounds to
    // the decimals the target box has at that moment.
    TZtGenelCmp::JvCalcHassAyarla({Kaynak ? RxCalcKYTUT : RxCalcHDTUT}, yerel ? KpbHassasiyeti : DvzHassasiyeti,
                                  yerel ? KpbDisplayFormat : DvzDisplayFormat);
    // Loads only the side just chosen, so a rate typed for the other side is kept.
    PariteAyarla(Kaynak, !Kaynak);
}

// Each requested box is set to 0 first, so a currency with no rate for the date ends at 0 and not
// at the previous account's rate. The local currency is 1 by definition; for others KurAlis is
// read right after Doviz_KurKontrol succeeds.
void TK_BankaTrnsF::PariteAyarla(bool Kaynak, bool Hedef) {
    const auto kur = [this](QLabel* l, TJvCalcEdit* e) {
        e->SetValue(0);
        const QString para = l->text();
        if (para == finans::Ayar("PARA_SIMGE")) e->SetValue(1);
        else if (para != kSecilmedi && Doviz_KurKontrol(para, tarih(DateTARIH))) e->SetValue(KurAlis);
    };
    if (Kaynak) kur(LabelKYPRBR, RxCalcKYKUR);
    if (Hedef) kur(LabelHDPRBR, RxCalcHDKUR);
}

// Divides the source rate by the target rate, to four decimals: 32.5 and 35 give 0.928571, stored
// as 0.9286. A target rate that is not positive leaves the parity as it is, which also keeps zero
// out of the division.
void TK_BankaTrnsF::PariteHesapla() {
    const double h = RxCalcHDKUR->Value();
    if (!(h > 0)) return;
    RxCalcPRT->SetValue(static_cast<double>(TZtGenelCmp::SayiYuvarla(RxCalcKYKUR->Value() / h, 4)));
}

// Multiplies the source amount by the parity: 1000 at 0.9286 gives 928.60 with two decimals. A
// parity of zero or less gives 0, which TransferUygula refuses.
void TK_BankaTrnsF::HedefTutarHesapla() {
    const double p = RxCalcPRT->Value();
    RxCalcHDTUT->SetValue(p > 0 ? static_cast<double>(TZtGenelCmp::SayiYuvarla(RxCalcKYTUT->Value() * p,
                                                                                RxCalcHDTUT->DecimalPlaces()))
                                : 0.0);
}

bool TK_BankaTrnsF::TransferUygula() {
    // The comma expression shows the message, moves the focus to the box concerned and returns
    // false. The checks run before a number is drawn, so a refused transfer uses none up.
    if (!tarih(DateTARIH).isValid()) return bilgi("İşlem Tarihini giriniz.", DateTARIH), false;
    if (!(KaynakKodu > 0)) return bilgi("Kaynak Bankayı belirleyiniz...", EditKYBN), false;
    if (!(HedefKodu > 0)) return bilgi("Hedef Bankayı belirleyiniz...", EditHDBN), false;
    if (KaynakKodu == HedefKodu) return bilgi("Kaynak ve Hedef bankalar aynı olamaz...", EditHDBN), false;
    if (!(RxCalcKYTUT->Value() > 0)) return bilgi("Kaynak Tutarı Giriniz...", RxCalcKYTUT), false;
    if (!(RxCalcHDTUT->Value() > 0)) return bilgi("Hedef Tutarı Giriniz...", RxCalcHDTUT), false;
    QString hata;
    // Asks for two numbers at once; the rows use the returned value and the one before it. A
    // negative result means failure, with the cause in hata.
    const qint64 n = GenIdAl(D_Genel->NewKodu_SQL, QStringLiteral("BANKAHR_GEN"), 2, &hata);
    if (n < 0) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Transfer numarası alınamadı; kayıt yapılmadı.") + QStringLiteral("\r\n") + hata);
        return false;
    }
    TZtAdQuery& b = D_Banka->Banka_Ds;
    TZtAdQuery& h = D_Banka->BankaHr_Ds;
    const QString kaynak = EditKYBN->text(), hedef = EditHDBN->text();
    // one transfer, one transaction: a failure of either row leaves neither
    TBelgeAktarimi tut(D_Genel->Lumora_DB);
    tut.Toplu({&h});
    // Opens the row's own account before appending. The lambda sets no account field itself, so
    // the order of these two steps must stay.
    const auto satir = [&](double banka, double kod, double es, bool cikis, double tutar, const QString& aciklama) {
        finans::Ac(b, QStringLiteral("SELECT * FROM BANKA WHERE BLBKKODU=:P1"), {banka});
        h.append();
        F(h, "BLBHKODU").setValue(kod);
        F(h, "BLTRSKODU").setValue(es);
        F(h, "OZEL_KODU").setValue(T("Banka Transferi"));
        F(h, "TARIHI").setValue(tarih(DateTARIH));
        F(h, "IS_TURU").setValue(ComboISTURU->currentText());
        F(h, "TUTAR_TURU").setValue(cikis ? QStringLiteral("1") : QStringLiteral("0"));
        finans::MetinYaz(F(h, "ACIKLAMA"), aciklama);
        F(h, "TUTARI").setValue(tutar);
        h.post();
    };
    try {
        // Each row carries the other's key in BLTRSKODU. If n is 42, the outgoing row has key 41
        // and points to 42, and the incoming row has key 42 and points to 41.
        satir(KaynakKodu, double(n - 1), double(n), true, RxCalcKYTUT->Value(), hedef + T(" isimli Bankaya çıkış"));
        satir(HedefKodu, double(n), double(n - 1), false, RxCalcHDTUT->Value(), kaynak + T(" isimli Bankadan giriş"));
        b.close();
        tut.Commit();
    } catch (...) {
        // An unfinished row is cancelled before the rollback, so the shared movement dataset does
        // not stay in edit state. The account query is closed on this path as well as on success.
        if (h.active() && h.editing()) h.cancel();
        tut.Rollback();
        b.close();
        throw;
    }
    // Reached only after the commit. The form is not closed here and keeps its entries.
    if (ZtGenel1) ZtGenel1->MesajBilgi(T("Transfer işlemi uygulandı.."));
    return true;
}
