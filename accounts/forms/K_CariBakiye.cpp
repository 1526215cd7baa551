// The card's page "Bakiyeler": the account's local-money balances split
// into carry-over and other movements, its balances per currency, and the
// carry-over entry. Shown only on request, cleared at every account change.
#include "company/KartYardim.h"
#include "accounts/D_CariIc.h"
#include "accounts/forms/CariFormOrtak.h"
#include "accounts/forms/K_CariDevirU.h"
#include "accounts/forms/K_CariU.h"
#include "core/general/SmsListesi.h"
#include "ui/controls/ZtDBControls.h"
#include "core/general/ZtGenel.h"
#include "core/util/SayiYuvarla.h"
#include "platform/AppException.h"
#include "platform/db/Format.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QToolButton>
#include <QUrl>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

using namespace cari;
using carif::adli;

namespace {

double yuvarla(double v, int ondalik) { return double(SayiYuvarla(v, ondalik)); }

// Gives the debit/credit mark for the B/A/S columns, judged at the local-money precision; without
// ZtGenel1 the mark is empty.
QString yan(double borc, double alacak) {
    return ZtGenel1 ? ZtGenel1->BorcAlacakHesapla(borc, alacak, KpbHassasiyeti) : QString();
}

// The work returns nothing but the boundary takes a callable with a result, hence the added return
// true. Passing sahip as context makes Qt drop the connection when that object is destroyed, so
// the captured this is not used after it.
void sinirda(QPushButton* b, QObject* sahip, std::function<void()> is) {
    QObject::connect(b, &QPushButton::clicked, sahip, [is = std::move(is)] {
        platform::runAtBoundary([&] {
            is();
            return true;
        });
    });
}

} // namespace

// TabDOVIZ is used here but not created, so it must exist before this call. The closing
// BakiyeTemizle puts the page into the same state as after an account change: placeholders until a
// button asks for figures.
void TK_CariF::bakiyeSayfasiKur() {
    TabBakiye = adli(new QWidget, "TabBakiye");
    PageControl1->addTab(TabBakiye, T("Bakiyeler"));
    PageBakiye = adli(new QTabWidget(TabBakiye), "PageBakiye");
    (new QVBoxLayout(TabBakiye))->addWidget(PageBakiye);
    TabKPB = adli(new QWidget, "TabKPB");
    PageBakiye->addTab(TabKPB, T("KPB Bakiyeler"));
    PageBakiye->addTab(TabDOVIZ, T("Döviz Bakiyeler"));

    auto* g = new QGridLayout(TabKPB);
    const char* const sutunlar[] = {"Borç", "Alacak", "Bakiye", "B/A/S"};
    const char* const satirlar[] = {"Devir", "Hareket", "Toplam"};
    const char* const adlar[] = {"DV", "HR", "TPL"};
    const char* const sonlar[] = {"BRC", "ALC", "BKY", "BTR"};
    for (int j = 0; j < 4; ++j) g->addWidget(new QLabel(T(sutunlar[j]), TabKPB), 0, j + 1);
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(T(satirlar[i]), TabKPB), i + 1, 0);
        for (int j = 0; j < 4; ++j) {
            LabelKPB[i][j] = new QLabel(TabKPB);
            // Row and column parts are joined into the object name: i = 0 and j = 2 give "DV" and
            // "BKY", so LabelKPBDVBKY. The row order of carry-over, movements and total is the one
            // KpbBakiyeGoster writes by index.
            LabelKPB[i][j]->setObjectName(QStringLiteral("LabelKPB%1%2").arg(QLatin1String(adlar[i]), QLatin1String(sonlar[j])));
            LabelKPB[i][j]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(LabelKPB[i][j], i + 1, j + 1);
        }
    }
    BtnKPBBakiye = adli(new QPushButton(T("KPB Bakiyelerini Göster"), TabKPB), "BtnKPBBakiye");
    BtnKPBDevir = adli(new QPushButton(T("KPB Devir Girişi"), TabKPB), "BtnKPBDevir");
    g->addWidget(BtnKPBBakiye, 4, 1, 1, 2);
    g->addWidget(BtnKPBDevir, 4, 3, 1, 2);
    // The empty row 5 takes the spare height, which keeps the labels and buttons together at the
    // top.
    g->setRowStretch(5, 1);

    // One row will hold one currency. The names are built as prefix plus suffix, and
    // DvzBakiyeGoster puts them together the same way ("DV" + "_BKY"), so a field renamed here has
    // to be renamed there. Text fields get a size of 6, numbers a size of 0.
    for (auto [ad, tip] : {std::pair{"SIMGE", db::FieldType::String}, std::pair{"TPL_BRC", db::FieldType::Float},
                           std::pair{"TPL_ALC", db::FieldType::Float}, std::pair{"TPL_BKY", db::FieldType::Float},
                           std::pair{"TPL_BTR", db::FieldType::String}, std::pair{"DV_BRC", db::FieldType::Float},
                           std::pair{"DV_ALC", db::FieldType::Float}, std::pair{"DV_BKY", db::FieldType::Float},
                           std::pair{"DV_BTR", db::FieldType::String}, std::pair{"HR_BRC", db::FieldType::Float},
                           std::pair{"HR_ALC", db::FieldType::Float}, std::pair{"HR_BKY", db::FieldType::Float},
                           std::pair{"HR_BTR", db::FieldType::String}})
        RxDvzBky.addField(QString::fromLatin1(ad), tip, tip == db::FieldType::String ? 6 : 0);
    RxDvzBky.name = QStringLiteral("RxDvzBky");
    RxDvzBky_S.setDataSet(&RxDvzBky);
    auto* dg = new QVBoxLayout(TabDOVIZ);
    ZTRXDBGridDVZ = adli(new TZTRXDBGrid(TabDOVIZ), "ZTRXDBGridDVZ");
    ZTRXDBGridDVZ->SetReadOnly(true);
    ZTRXDBGridDVZ->SetDataSource(&RxDvzBky_S);
    ZTRXDBGridDVZ->SetColumns({{QStringLiteral("SIMGE"), T("Simge")},       {QStringLiteral("TPL_BRC"), T("Tpl.Brc.")},
                               {QStringLiteral("TPL_ALC"), T("Tpl.Alc.")},  {QStringLiteral("TPL_BKY"), T("Tpl.Bky.")},
                               {QStringLiteral("TPL_BTR"), T("B/A/S")},     {QStringLiteral("DV_BRC"), T("Dv.Brç.")},
                               {QStringLiteral("DV_ALC"), T("Dv.Alc.")},    {QStringLiteral("DV_BKY"), T("Dv.Bky.")},
                               {QStringLiteral("DV_BTR"), T("B/A/S")},      {QStringLiteral("HR_BRC"), T("Hrk.Brç")},
                               {QStringLiteral("HR_ALC"), T("Hrk.Alc.")},   {QStringLiteral("HR_BKY"), T("Hrk.Bky")},
                               {QStringLiteral("HR_BTR"), T("B/A/S")}});
    dg->addWidget(ZTRXDBGridDVZ, 1);
    auto* db = new QHBoxLayout;
    BtnDVZBakiye = adli(new QPushButton(T("Bky.Göster"), TabDOVIZ), "BtnDVZBakiye");
    BtnDVZDevir = adli(new QPushButton(T("Devir Girişi"), TabDOVIZ), "BtnDVZDevir");
    db->addWidget(BtnDVZBakiye);
    db->addWidget(BtnDVZDevir);
    db->addStretch();
    dg->addLayout(db);

    sinirda(BtnKPBBakiye, this, [this] { KpbBakiyeGoster(); });
    sinirda(BtnDVZBakiye, this, [this] { DvzBakiyeGoster(); });
    sinirda(BtnKPBDevir, this, [this] { DevirGirisi(false); });
    sinirda(BtnDVZDevir, this, [this] { DevirGirisi(true); });
    BakiyeTemizle();
}

// The mark column shows "..." and the amounts a bare "0" without currency symbol, so a page not
// yet calculated differs from an account whose balance really is zero.
void TK_CariF::BakiyeTemizle() {
    for (auto& satir : LabelKPB)
        for (int j = 0; j < 4; ++j) satir[j]->setText(j == 3 ? QStringLiteral("...") : QStringLiteral("0"));
    // Closing the table takes the old account's currencies off the grid; DvzBakiyeGoster opens it
    // again on the next request.
    RxDvzBky.close();
}

// Calls the summing query twice, with kind 2 for the carry-over row and kind 3 for the other
// movements, and adds up the third row itself. Nothing happens when no account is loaded.
void TK_CariF::KpbBakiyeGoster() {
    if (!D_Cari || !D_Cari->Cari_Ds.active() || D_Cari->Cari_Ds.isEmpty()) return;
    const double bl = f(D_Cari->Cari_Ds, "BLCRKODU").asFloat();
    TZtAdQuery& t = D_Cari->Cari_Topla;
    // Starts at zero, so a kind without any movements is shown as 0 rather than left undefined.
    double deger[2][2] = {};
    for (int i = 0; i < 2; ++i) {
        // The result arrives in the shared Cari_Topla query, which the next call fills anew, so
        // the figures are copied out before the loop goes round.
        D_Cari->CariHareketTopla(true, bl, QString(), i == 0 ? 2 : 3, QString());
        if (!t.isEmpty()) {
            // Each sum is rounded before the rows are added, so the total matches the rows above
            // it. With two decimals, 100.004 and 50.004 become 100.00 and 50.00 and the total
            // 150.00; rounding only the total would give 150.01.
            deger[i][0] = yuvarla(f(t, "KPB_BTUT").asFloat(), KpbHassasiyeti);
            deger[i][1] = yuvarla(f(t, "KPB_ATUT").asFloat(), KpbHassasiyeti);
        }
    }
    t.close();
    const QString simge = QLatin1Char(' ') + carif::ayarMetni("PARA_SIMGE");
    // The balance is written without a sign and the fourth label tells the side. A debit of 100
    // and a credit of 250 show 150, with the mark worked out from the two unchanged amounts.
    auto yaz = [&](int i, double borc, double alacak) {
        LabelKPB[i][0]->setText(db::formatFloat(KpbDisplayFormat, borc) + simge);
        LabelKPB[i][1]->setText(db::formatFloat(KpbDisplayFormat, alacak) + simge);
        LabelKPB[i][2]->setText(db::formatFloat(KpbDisplayFormat, std::fabs(borc - alacak)) + simge);
        LabelKPB[i][3]->setText(yan(borc, alacak));
    };
    yaz(0, deger[0][0], deger[0][1]);
    yaz(1, deger[1][0], deger[1][1]);
    yaz(2, deger[0][0] + deger[1][0], deger[0][1] + deger[1][1]);
}

// Merges two summing runs into one row per currency. If the carry-over run brings USD 100/0 and
// the movement run USD 20/50 and EUR 10/0, the USD row ends with totals 120/50 and balance 70, and
// EUR gets a row of its own with totals 10/0.
void TK_CariF::DvzBakiyeGoster() {
    if (!D_Cari || !D_Cari->Cari_Ds.active() || D_Cari->Cari_Ds.isEmpty()) return;
    const double bl = f(D_Cari->Cari_Ds, "BLCRKODU").asFloat();
    db::DataSet& r = RxDvzBky;
    if (!r.active()) r.open();
    // Without this a repeated click would find the rows of the last run again, and a currency that
    // no longer has movements would stay in the list.
    static_cast<db::MemDataSet&>(r).emptyDataSet();
    for (const char* n : {"TPL_BRC", "TPL_ALC", "TPL_BKY", "DV_BRC", "DV_ALC", "DV_BKY", "HR_BRC", "HR_ALC", "HR_BKY"})
        f(r, n).displayFormat = DvzDisplayFormat;
    r.disableControls();
    // Enables the grid again on every way out, including an exception from one of the queries.
    struct Ac {
        db::DataSet& r;
        ~Ac() { r.enableControls(); }
    } ac{r};
    // Works out balance and mark for one prefix from its debit and credit. The row must be in edit
    // or insert state with both amounts already set, which is why the TPL call comes after the two
    // sums.
    auto tamamla = [&](const char* onek) {
        const QString o = QString::fromLatin1(onek);
        db::Field& b = r.fieldByName(o + QStringLiteral("_BRC"));
        db::Field& a = r.fieldByName(o + QStringLiteral("_ALC"));
        r.fieldByName(o + QStringLiteral("_BKY")).setValue(std::fabs(b.asFloat() - a.asFloat()));
        r.fieldByName(o + QStringLiteral("_BTR")).setValue(yan(b.asFloat(), a.asFloat()));
    };
    TZtAdQuery& t = D_Cari->Cari_Topla;
    for (int tur : {2, 3}) {
        const char* onek = tur == 2 ? "DV" : "HR";
        D_Cari->CariHareketTopla(false, bl, QString(), tur, QString());
        for (t.first(); !t.eof(); t.next()) {
            const QString simge = s(t, "DVZBRM");
            // The second run joins the row the first one made for the same symbol, or adds one if
            // the currency has no carry-over. The amounts are set, not added, so each run is
            // expected to deliver a symbol once.
            if (r.locate(QStringLiteral("SIMGE"), simge)) r.edit();
            else {
                r.append();
                f(r, "SIMGE").setValue(simge);
            }
            f(r, tur == 2 ? "DV_BRC" : "HR_BRC").setValue(f(t, "DVZ_BTUT").asFloat());
            f(r, tur == 2 ? "DV_ALC" : "HR_ALC").setValue(f(t, "DVZ_ATUT").asFloat());
            tamamla(onek);
            // The totals are worked out again in both runs, so a currency found only in the first
            // is complete as well, and one found in both ends with the sum of the two.
            f(r, "TPL_BRC").setValue(f(r, "DV_BRC").asFloat() + f(r, "HR_BRC").asFloat());
            f(r, "TPL_ALC").setValue(f(r, "DV_ALC").asFloat() + f(r, "HR_ALC").asFloat());
            tamamla("TPL");
            r.post();
        }
        t.close();
    }
    r.first();
}

void TK_CariF::DevirGirisi(bool Doviz) {
    if (!D_Cari) return;
    TZtAdQuery& d = D_Cari->Cari_Ds;
    // Tested before the empty check, so a card that has not been saved yet gets an explanation,
    // while a closed or empty table just ends the call.
    if (d.state() == db::DataSetState::Insert) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Öncelikle Cari kart kaydını tamamlayınız..."));
        return;
    }
    if (!d.active() || d.isEmpty()) return;
    const QString simge = s(d, "DVZBRM");
    QWidget* w = nullptr;
    // The form is set up in the callback, with symbol and mode captured by value. The cast yields
    // null for a form of another class, which is then left as it is.
    FormHazirlaGoster(ZtFormClassOf<TK_CariDevirF>(), w, [Doviz, simge](QWidget* form) {
        auto* devir = qobject_cast<TK_CariDevirF*>(form);
        if (!devir) return;
        if (Doviz) devir->DovizGrubu(simge);
        else devir->KpbGrubu();
    });
}

// The photo buttons and the contact tools appear only if their page has the expected layout type.
// The save and cancel hooks and the three actions are set up in either case.
void TK_CariF::araclarKur() {
    // the photo under its picture box
    if (auto* g1 = qobject_cast<QGridLayout*>(TabSheet1->layout())) {
        auto* foto = new QHBoxLayout;
        for (auto [b, ad, ipucu] : {std::tuple{&BtnFotoEkle, "BtnFotoEkle", "Fotoğraf ekle"},
                                    std::tuple{&BtnFotoGoster, "BtnFotoGoster", "Fotoğrafı orjinal boyutunda göster"},
                                    std::tuple{&BtnFotoKaldir, "BtnFotoKaldir", "Fotoğrafı kaldır"}}) {
            *b = adli(new QToolButton(TabSheet1), ad);
            (*b)->setText(T(ipucu));
            (*b)->setToolTip(T(ipucu));
            foto->addWidget(*b);
        }
        g1->addLayout(foto, 4, 3);
        auto sinir = [this](QToolButton* b, std::function<void()> is) {
            connect(b, &QToolButton::clicked, this, [is = std::move(is)] {
                platform::runAtBoundary([&] {
                    is();
                    return true;
                });
            });
        };
        sinir(BtnFotoEkle, [this] { FotoEkle(); });
        sinir(BtnFotoGoster, [this] { FotoGosterExecute(); });
        sinir(BtnFotoKaldir, [this] { FotoKaldir(); });
    }
    hooks_.KayitSonrasi = [this] {
        // The mark is taken and cleared before the deletion is tried, so a failure here does not
        // make a later save, perhaps of another account, delete the picture. Zero means nothing is
        // waiting.
        const double rs = silinecekResim_;
        silinecekResim_ = 0;
        if (rs > 0 && ResimLocate(QStringLiteral("BLRSKODU"), rs) && !D_Genel->Resim_Ds.isEmpty()) {
            SormadanSil sil;
            D_Genel->Resim_Ds.remove();
        }
    };
    hooks_.IptalSonrasi = [this] { silinecekResim_ = 0; };
    // the contact tools
    Mail = carif::eylem(this, "Mail", "Mail yaz (Ctrl + E)", QKeySequence(Qt::CTRL | Qt::Key_E), [this] { MailExecute(); });
    Web = carif::eylem(this, "Web", "Web adresine bağlan (Ctrl + W)", QKeySequence(Qt::CTRL | Qt::Key_W),
                       [this] { WebExecute(); });
    smsGonder = carif::eylem(this, "smsGonder", "SMS Gön.", {}, [this] { SmsGonderExecute(); });
    if (auto* ozel = qobject_cast<QFormLayout*>(TabSheet3->layout())) {
        auto* araclar = new QHBoxLayout;
        for (QAction* a : {smsGonder, Mail, Web}) {
            auto* b = new QToolButton(TabSheet3);
            // The buttons borrow the action, so text, enabled state and the work done are the same
            // for button and shortcut.
            b->setDefaultAction(a);
            araclar->addWidget(b);
        }
        ozel->addRow(araclar);
    }
}

QString TK_CariF::WebAdresi(const QString& Web) { return AcilabilirWebAdresi(Web); }

// A blank field and a refused address get different messages. Only the address returned by
// WebAdresi is opened, not the text as typed in the card; an empty return means it was refused.
void TK_CariF::WebExecute() {
    if (!D_Cari || !D_Cari->Cari_Ds.active() || D_Cari->Cari_Ds.isEmpty()) return;
    const QString web = s(D_Cari->Cari_Ds, "WEB");
    if (web.trimmed().isEmpty()) {
        kutu(T("Kaydın web adresi girilmemiş"), "Dikkat", 0x30);
        return;
    }
    const QString adres = WebAdresi(web);
    if (adres.isEmpty()) {
        kutu(T("Yalnızca http ve https ile başlayan web adresleri açılabilir."), "Dikkat", 0x30);
        return;
    }
    if (ZtGenel1) ZtGenel1->WebTo(adres);
}

// Opens a blank message in the system's mail program; no recipient is taken from the card.
void TK_CariF::MailExecute() { QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:"))); }

void TK_CariF::SmsGonderExecute() {
    if (!ZtGenel1 || !DBEditCEPTEL) return;
    const QString numara = ZtGenel1->CepTelKontrol(DBEditCEPTEL->text());
    // A question mark in the checked number is the sign for a missing or malformed one, so nothing
    // is sent in that case.
    if (numara.contains(QLatin1Char('?'))) {
        ZtGenel1->MesajBilgi(T("Cep telefonu numarası girilmemiş vaya hatalı"));
        return;
    }
    const QString klasor = TZtGenelCmp::ProgramDizini();
    if (!sms::SmsGondericiVar(klasor)) {
        ZtGenel1->MesajBilgi(T("Telvanor.exe programı bulunamadı.\r\nBu programı Cd nizdeki ZT_ARAC klasöründen veya "
                               "internet sitemizden edinebilirsiniz."));
        return;
    }
    const sms::TopluSmsSonucu r = sms::TopluSMSGonder(klasor, {numara}, QStringLiteral("TEKSMS "));
    // An empty Dosya means the message file was not written, and the reason is appended. A file
    // together with an error text shows that text alone; a file without one ends silently.
    if (r.Dosya.isEmpty()) ZtGenel1->MesajBilgi(T("SMS dosyası yazılamadı.") + QLatin1Char('\n') + r.Hata);
    else if (!r.Hata.isEmpty()) ZtGenel1->MesajBilgi(r.Hata);
}

// Given a file name it skips the dialog. It refuses to run while the card is being edited, because
// it ends with its own post, which would save the user's unfinished changes as well. A cancelled
// dialog returns before d.edit(), so the card is not left in edit state.
void TK_CariF::FotoEkle(const QString& Dosya) {
    if (!D_Cari || !D_Genel) return;
    TZtAdQuery& d = D_Cari->Cari_Ds;
    if (!d.active() || d.isEmpty() || d.editing()) return;
    const QString dosya = !Dosya.isEmpty() ? Dosya
                                           : QFileDialog::getOpenFileName(this, T("Fotoğraf ekle"), QString(),
                                                                          T("Resimler (*.bmp; *.jpg;*.jpeg; *.gif)") +
                                                                              QStringLiteral(" (*.bmp *.jpg *.jpeg *.gif)"));
    if (dosya.isEmpty()) return;
    d.edit();
    TZtAdQuery& r = D_Genel->Resim_Ds;
    const double rs = f(d, "BLRSKODU").asFloat();
    // A picture row that the card already points to is overwritten in place. A code of zero, or
    // one whose row is not found, leads to a new row instead.
    if (!(rs > 0 && ResimLocate(QStringLiteral("BLRSKODU"), rs) && !r.isEmpty())) {
        if (!r.active()) {
            // The table only has to be open for the append; the condition leaves out every row
            // that has a code, so stored pictures are not fetched.
            r.setSql(QStringLiteral("SELECT * FROM RESIM WHERE BLRSKODU IS NULL"));
            r.open();
        }
        r.append();
    } else
        r.edit();
    ZtGenel1->GDBAddEditFile(dosya, QString(), f(r, "RESIM"), true, 0, false, QString(), 0, true);
    r.post();
    // The code is read after the picture row has been posted, so the card is linked to a row that
    // is already stored.
    f(d, "BLRSKODU").setValue(f(r, "BLRSKODU").value());
    d.post();
}

void TK_CariF::FotoGosterExecute() {
    if (!D_Cari || !D_Cari->Cari_Ds.active() || !(f(D_Cari->Cari_Ds, "BLRSKODU").asFloat() > 0)) {
        kutu(T("Resim eklenmemiş"), "Dikkat", 0x30);
        return;
    }
    // Shows the picture already in Image1; the table is not read again.
    if (ZtGenel1) ZtGenel1->FotoGoster(Image1);
}

void TK_CariF::FotoKaldir() {
    if (!D_Cari) return;
    TZtAdQuery& d = D_Cari->Cari_Ds;
    if (!d.active() || d.isEmpty() || !(f(d, "BLRSKODU").asFloat() > 0)) {
        kutu(T("Resim eklenmemiş"), "Dikkat", 0x30);
        return;
    }
    // the picture row goes with the save; a cancel keeps it
    if (!d.editing()) d.edit();
    // The code must be noted before the field is zeroed, or the row could no longer be found. With
    // code 42 the mark becomes 42 and the field 0; a save lets the hook from araclarKur delete row
    // 42, a cancel sets the mark back to 0. The card stays in edit state, so FotoEkle does nothing
    // until then.
    silinecekResim_ = f(d, "BLRSKODU").asFloat();
    f(d, "BLRSKODU").setValue(0.0);
    Image1->clear();
}
