// The invoice form's line grid and line tools: the grid's events through the
// document-form kit, the Enter table, the ellipsis columns, the default
// warehouse, serial numbers, the stock balance, the special consumption tax
// columns and the price-change page.
#include "documents/invoice/forms/K_FaturaU.h"
#include "documents/invoice/forms/FaturaFormIc.h"

#include "accounts/D_CariU.h"
#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/forms/BelgeSatirGridi.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/K_XMLKodSecU.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/services/Klasor.h"
#include "shell/menu/AnaMenu.h"
#include "stock/D_StokU.h"
#include "stock/forms/A_HizliStokU.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QButtonGroup>
#include <QFile>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using belgef::adli;
using belgef::ayarMetni;

using faturaf::F;
using faturaf::M;
using faturaf::T;

namespace {

bool bir(const char* ayar) { return ayarMetni(ayar) == QLatin1String("1"); }

// The price lists of "Fiyatları Aktar" in the combo's order.
const char* const kFiyatListeleri[] = {"FIYAT_ALIS",   "FIYAT_ALIS2",  "FIYAT_ALIS3",  "FIYAT_ALIS4",
                                       "FIYAT_SATIS1", "FIYAT_SATIS2", "FIYAT_SATIS3", "FIYAT_SATIS4"};

// Wraps a handler so that a signal runs it inside platform::runAtBoundary. The handler is copied
// into the returned lambda, which therefore outlives the connect call. Inside this template F is
// the handler's type and hides faturaf::F.
template <class F> auto sinirda(F f) {
    return [f] {
        platform::runAtBoundary([&] {
            f();
            return true;
        });
    };
}

} // namespace

// Fills a table of callbacks and hands it to TBelgeSatirGridi, which calls back into this form and
// D_Fatura. The grid, ComboSTDEPO and DBCheckOTV must exist by now. Without the data module it
// returns early, and the two connects at the end are left out too, as their handlers need the
// module.
void TK_FaturaF::satirGridiKur() {
    if (!D_Fatura) return;
    belgef::TBelgeSatirAyari a;
    a.Satirlar = &D_Fatura->FaturaHr_T;
    // A pointer and not a copy: the grid and the data module share this one variable.
    a.EskiStokKodu = &D_Fatura->OncekiStokKodu;
    a.StokDoldur = [this] { D_Fatura->StokBilgiFatAktar(ComboSTDEPO->currentText()); };
    a.Topla = [] { D_Fatura->FaturaHareketTopla(); };
    a.FormAktif = [](bool Aktif) { FaturaFormuAktif = Aktif; };
    a.SormadanSil = [] { belgef::sormadanSil(D_Fatura->FaturaHr_T); };
    // the fast sale: quick entry, the quantity prefix, the merge of equal barcodes
    a.HizliGiris = [](const QString& k) { return k == QLatin1String("BARKODU") && !AlisTarafi && bir("SF_HIZLI_SATIS"); };
    a.HizliHedef = [] { return ayarMetni("FT_HIZLIST_KONUM") != QLatin1String("0") ? QStringLiteral("MIKTARI") : QString(); };
    a.SonSatiraDon = [](const QString& k) { return k == QLatin1String("BARKODU") && bir("SF_HIZLI_SATIS"); };
    // Splits a quantity prefix off a scan. In fast sale "3*8690001" leaves "8690001" in Barkod and
    // gives 3. A factor that is no number or is below 1 counts as 1, yet the prefix is still cut
    // off. Outside fast sale, or without a star, the text stays as it is.
    a.Carpan = [this](QString& Barkod) -> double {
        const qsizetype y = Barkod.indexOf(QLatin1Char('*'));
        if (!HizliSatisModu() || y < 0) return 1;
        const int n = Barkod.left(y).trimmed().toInt();
        Barkod = Barkod.mid(y + 1);
        return n < 1 ? 1 : n;
    };
    // True tells the grid that the scan has been dealt with here: either added to an existing line
    // or written as a line with its factor. False with a quantity of 1 leaves the line to the
    // grid.
    a.Birlestir = [this](const QString& Barkod, double Miktar, bool Birlestir) {
        TD_Fatura& m = *D_Fatura;
        qint64 anahtar = 0;
        if (BarkodBirlestir(m.FaturaHr_T, Birlestir, Barkod, anahtar, Miktar)) return true;
        if (Miktar == 1) return false;
        // a prefixed scan that makes a new line takes the factor as its quantity
        db::DataSet& l = m.FaturaHr_T;
        // The stock card's data goes in first and the quantity after it, so the factor has the
        // last word. FHrkIslemleri() then reworks the line from MIKTARI before it is posted.
        m.StokBilgiFatAktar(ComboSTDEPO->currentText());
        if (!l.editing()) l.edit();
        F(l, "MIKTARI").setValue(Miktar);
        m.FHrkIslemleri(QStringLiteral("MIKTARI"));
        l.post();
        return true;
    };
    a.EnterHedefi = [this](const QString& k) { return EnterHedefi(k); };
    a.Dugme = [this](const QString& k) { ZTRXDBGrid1EditButtonClick(k); };
    SatirGridi = new belgef::TBelgeSatirGridi(ZTRXDBGrid1, std::move(a));
    // Runs after the user has customised the columns, so currency columns switched on there are
    // hidden again while currency use is off.
    ZTRXDBGrid1->OnCustomize = [](TZTRXDBGrid& g) {
        if (!bir("DVZKUL")) DovizKolonGizle(g);
    };
    // only the user's choice moves the lines' warehouses, not the form filling the combo
    connect(ComboSTDEPO, &QComboBox::textActivated, this,
            [this](const QString& t) { sinirda([this, t] { ComboSTDEPOChange(t); })(); });
    connect(DBCheckOTV, &QCheckBox::clicked, this, sinirda([this] { DBCheckOTVClick(); }));
}

// Kinds 0 and 2 are the two "Satış Faturası" rows of FaturaTuru(); returns and purchases never
// count as fast sale.
bool TK_FaturaF::HizliSatisModu() const { return (FatDurum == 0 || FatDurum == 2) && bir("SF_HIZLI_SATIS"); }

// Adds a scan to the line that already carries the barcode. A line with MIKTARI 2 and a scan of 3
// ends at 5, Anahtar gets that line's BLFHKODU and the result is true. False means one of two
// things: nothing was touched, because merging is off, the barcode is empty or no line is being
// inserted, or no match was found and a new line has been appended.
bool TK_FaturaF::BarkodBirlestir(db::DataSet& l, bool Birlestir, const QString& Barkod, qint64& Anahtar,
                                 double Miktar) {
    Anahtar = 0;
    // an empty barcode never merges
    if (!Birlestir || Barkod.isEmpty() || l.state() != db::DataSetState::Insert) return false;
    // the line being typed: one with a card is kept, a bare one without a name given up
    if (F(l, "BLSTKODU").asFloat() >= 1 || !M(l, "CINSI").trimmed().isEmpty()) l.post();
    else l.cancel();
    if (!l.isEmpty()) l.last();
    if (!l.isEmpty() && l.locate(QStringLiteral("BARKODU"), Barkod)) {
        l.edit();
        Anahtar = qint64(F(l, "BLFHKODU").asFloat());
        F(l, "MIKTARI").setValue(F(l, "MIKTARI").asFloat() + Miktar);
        // The amounts are worked out while the line is still in edit, so the post below stores
        // quantity and amounts together.
        D_Fatura->FHrkIslemleri(QStringLiteral("MIKTARI"));
        l.post();
        l.last();
        return true;
    }
    // The typed line was posted or given up above, so the caller gets a new one to fill.
    l.append();
    return false;
}

// Columns carry fonts of their own, so setting the grid's font alone would not reach them. Only
// the size is replaced; bold or colour choices held in a column's style stay. Without a model
// there are no columns and just the grid's own font changes.
void TK_FaturaF::ChangeGridFont(int Size) {
    TZTRXDBGrid& g = *ZTRXDBGrid1;
    const int n = g.model() ? g.model()->columnCount() : 0;
    for (int c = 0; c < n; ++c) {
        QFont f = g.ColumnStyle(c).Font;
        f.setPointSize(Size);
        g.ColumnStyle(c).Font = f;
    }
    QFont f = g.font();
    f.setPointSize(Size);
    g.setFont(f);
    g.viewport()->update();
}

// Switches between the normal layout and the fast-sale layout, with the visibility of PanelUst as
// the state. The layout being left is saved to its own file first and the other one is loaded, so
// widths and order chosen in one do not spill into the other.
void TK_FaturaF::HizliSatisExecute() {
    if (AlisTarafi) return;
    TZTRXDBGrid& g = *ZTRXDBGrid1;
    const QString normal = VeriIniDizini() + QStringLiteral("K_Fatura_H.ini"),
                  hizli = VeriIniDizini() + QStringLiteral("K_HizliFatura_H.ini");
    // isHidden() asks for the panel's own state, not whether the form around it is on screen.
    if (!PanelUst->isHidden()) {
        // The size is set before the save, so the normal file holds 8 points and the fast file
        // below holds 14.
        ChangeGridFont(8);
        g.Save(normal);
        PanelUst->setVisible(false);
        ChangeGridFont(14);
        if (QFile::exists(hizli)) return g.Load(hizli);
        // Reached while there is no fast layout file yet: a first layout is built by hand and
        // saved for the next switch. ColumnByFieldName() gives a negative index for a column the
        // grid lacks, and such a column is passed over.
        for (const char* k : {"MIKTARI2", "BIRIM2", "KPB_ARATUTAR", "KDV_ORANI", "DVZ_IND_TUTAR", "BLSTKODU", "BLSHKODU"})
            if (const int c = g.ColumnByFieldName(QLatin1String(k)); c >= 0) g.setColumnHidden(c, true);
        for (auto [k, w] : {std::pair{"BARKODU", 90}, std::pair{"STOKKODU", 90}, std::pair{"CINSI", 180},
                            std::pair{"MIKTARI", 60}, std::pair{"BIRIMI", 50}, std::pair{"KPB_FIYAT", 122},
                            std::pair{"KPB_TOPTUTAR", 138}})
            if (const int c = g.ColumnByFieldName(QLatin1String(k)); c >= 0) {
                g.setColumnHidden(c, false);
                g.setColumnWidth(c, w);
            }
        g.Save(hizli);
        return;
    }
    ChangeGridFont(14);
    g.Save(hizli);
    PanelUst->setVisible(true);
    ChangeGridFont(8);
    g.Load(normal);
}

// Tells which column Enter goes to from column k. Without the petrol setting and with the currency
// price hidden, the way is STOKKODU, MIKTARI, KPB_FIYAT, KDV_ORANI, KPB_TOPTUTAR. With the petrol
// setting KPB_ARATUTAR is the target, the column formShow() opens for typing in that case. An
// empty string means no target is laid down here.
QString TK_FaturaF::EnterHedefi(const QString& k) const {
    const bool petrol = bir("SF_PETROLSIS");
    if (k == QLatin1String("BARKODU")) return petrol ? QStringLiteral("KPB_ARATUTAR") : QStringLiteral("MIKTARI");
    if (k == QLatin1String("STOKKODU")) return QStringLiteral("MIKTARI");
    if (k == QLatin1String("MIKTARI") || k == QLatin1String("MIKTARI2")) return QStringLiteral("KPB_FIYAT");
    if (k == QLatin1String("KPB_FIYAT")) {
        if (petrol) return QStringLiteral("KPB_ARATUTAR");
        const int c = ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("DVZ_FIYAT"));
        return c >= 0 && !ZTRXDBGrid1->isColumnHidden(c) ? QStringLiteral("DVZ_FIYAT") : QStringLiteral("KDV_ORANI");
    }
    if (k == QLatin1String("DVZ_FIYAT")) return QStringLiteral("DVZBRM");
    if (k == QLatin1String("KDV_ORANI")) return QStringLiteral("KPB_TOPTUTAR");
    return {};
}

// Any setting other than "1" or "2" leaves the selected column where it is.
void TK_FaturaF::FatHrSelectedIndexAyarla() {
    const QString i = ayarMetni("FAT_HRK_INDEX");
    if (i == QLatin1String("1")) ZTRXDBGrid1->SelectField(QStringLiteral("BARKODU"));
    else if (i == QLatin1String("2")) ZTRXDBGrid1->SelectField(QStringLiteral("STOKKODU"));
}

void TK_FaturaF::ZTRXDBGrid1EditButtonClick(const QString& Kolon) {
    // ISTISNA_KODU is the one column that kur() gives a button by name; a click from another
    // column is ignored.
    if (Kolon != QLatin1String("ISTISNA_KODU")) return;
    db::DataSet& l = D_Fatura->FaturaHr_T;
    XMLKodSec(QStringLiteral("INT_UNIT_CODE.XML"), QStringLiteral("kodlar"), QStringLiteral("ERP_tumIstisnalar"),
              M(l, "ISTISNA_KODU"), [&l](db::DataSet& x) {
                  // The lambda holds a reference to the data module's dataset and not to a local,
                  // so it stays usable after this method returns. A chosen row without a "kod"
                  // field empties the code.
                  const db::Field* f = x.findField(QStringLiteral("kod"));
                  if (!l.editing()) l.edit();
                  F(l, "ISTISNA_KODU").setValue(f ? f->asString() : QString());
              });
}

void TK_FaturaF::ComboSTDEPOChange(const QString& Depo) { SatirGridi->VarsayilanDepoAktar(Depo); }

void TK_FaturaF::SpBtnSERIClick() {
    if (!SeriNo->isVisible()) return;
    // a quantity still being typed counts for the serial limit
    ZTRXDBGrid1->CommitEditor();
    db::DataSet& l = D_Fatura->FaturaHr_T;
    // An empty dataset still passes while a first line is being typed, since that line is not
    // stored yet.
    if (!l.active() || (l.isEmpty() && !l.editing())) {
        belgef::kutu(T("Stok hareketi yok!.."), "Bilgi", 0x40);
        return;
    }
    // Labour lines are written with BLSTKODU 0 by IscilikEkleExecute(), so they stop here.
    if (!(F(l, "BLSTKODU").asFloat() > 0)) {
        belgef::kutu(T("Bu hareket geçerli bir stok hareketi değil..."), "Bilgi", 0x40);
        return;
    }
    if (l.afterScroll) l.afterScroll(l);  // the line's serial rows afresh
    anamenu::FormuAc(QStringLiteral("TK_FatSeriF"));
}

void TK_FaturaF::StokBakiyeExecute() {
    if (!StokBakiye->isVisible()) return;
    db::DataSet& l = D_Fatura->FaturaHr_T;
    // Without a current line the stock form still opens, with an empty code. The code is copied
    // into the callback, so later moves in the grid do not change it.
    const QString kod = l.active() && !(l.isEmpty() && !l.editing()) ? M(l, "STOKKODU") : QString();
    anamenu::FormuAc(QStringLiteral("TA_HizliStokF"), [kod](QWidget* w) {
        if (auto* h = qobject_cast<TA_HizliStokF*>(w)) h->EditSTOKKODU()->setText(kod);
    });
}

void TK_FaturaF::SpeedButton20Click() {
    if (!PaketBul->isVisible()) return;
    if (!satirKomutu()) belgef::cariYokReddet();
    belgef::paketEkle(windowTitle(), D_Fatura->FaturaHr_T, ayarMetni("FT_HIZLIST_BIRLESTIR") == QLatin1String("0"),
                      [this] { D_Fatura->StokBilgiFatAktar(ComboSTDEPO->currentText()); });
}

void TK_FaturaF::SpeedSIPTESClick() {
    db::DataSet& l = D_Fatura->FaturaHr_T;
    if (!l.active() || (l.isEmpty() && !l.editing())) {
        belgef::kutu(T("Öncelikle Stok belirleyiniz..."), "Bilgi", 0x40);
        return;
    }
    if (!(F(l, "BLSTKODU").asFloat() > 0)) {
        belgef::kutu(T("Bu hareket geçerli bir stok değil..."), "Bilgi", 0x40);
        return;
    }
    anamenu::FormuAc(QStringLiteral("TF_SiparisTeslimHrF"));
}

void TK_FaturaF::DBCheckOTVClick() {
    // The totals are reworked only after the tick has reached the header. OTVObjAyar() then reads
    // the stored field, so the columns follow the header and not the box.
    if (h().editing()) {
        F(h(), "OTV_KULLAN").setValue(DBCheckOTV->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        D_Fatura->FaturaHareketTopla();
    }
    OTVObjAyar();
}

void TK_FaturaF::OTVObjAyar() {
    // A closed header counts as off, which lets formShow() call this whatever state the header is
    // in.
    const bool on = h().active() && M(h(), "OTV_KULLAN") == QLatin1String("1");
    for (const char* k : {"OTV_ORAN", "OTV_TUTARI", "OTVLI_TOP"}) KontrolGorunur(QString::fromLatin1(k), on);
}

// ---- the price-change page

void TK_FaturaF::fiyatSayfasiKur() {
    auto* g = new QGridLayout(TabFIYAT);
    auto* grup = adli(new QGroupBox(T(" Fiyat Değiştirme "), TabFIYAT), "RadioFIYATDEG");
    RadioFIYATDEG = grup;
    RadioFiyatArtir = adli(new QRadioButton(T("Fiyatı Artır"), grup), "RadioFiyatArtir");
    RadioFiyatDusur = adli(new QRadioButton(T("Fiyatı Düşür"), grup), "RadioFiyatDusur");
    RadioFiyatArtir->setChecked(true);
    auto* rl = new QVBoxLayout(grup);
    rl->addWidget(RadioFiyatArtir);
    rl->addWidget(RadioFiyatDusur);
    EditFIYATORAN = adli(new QLineEdit(TabFIYAT), "EditFIYATORAN");
    // The form itself filters this box: eventFilter() decides which keys it takes.
    EditFIYATORAN->installEventFilter(this);
    BitBtn2 = adli(new QPushButton(T("İşlemi Uygula"), TabFIYAT), "BitBtn2");
    IQGrap2 = adli(new QPushButton(T("Cari Vade Oranını Aktar"), TabFIYAT), "IQGrap2");
    ComboSTFY = adli(new QComboBox(TabFIYAT), "ComboSTFY");
    // The order must match kFiyatListeleri: ZtWinButton2Click() uses the combo's index directly as
    // the index into that array.
    ComboSTFY->addItems({T("Alış Fiyatı -1"), T("Alış Fiyatı -2"), T("Alış Fiyatı -3"), T("Alış Fiyatı -4"),
                         T("Satış Fiyatı -1"), T("Satış Fiyatı -2"), T("Satış Fiyatı -3"), T("Satış Fiyatı -4")});
    // No list is chosen beforehand, so prices cannot be overwritten before the user has picked
    // one.
    ComboSTFY->setCurrentIndex(-1);
    ZtWinButton2 = adli(new QPushButton(T("Fiyatları Aktar"), TabFIYAT), "ZtWinButton2");
    // In a dialog an auto-default button can be pressed by Enter from another control; here Enter
    // in the percent box must not start a price change.
    for (QPushButton* b : {BitBtn2, IQGrap2, ZtWinButton2}) b->setAutoDefault(false);
    g->addWidget(grup, 0, 0, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("%"), TabFIYAT), 0, 1);
    g->addWidget(EditFIYATORAN, 0, 2);
    g->addWidget(BitBtn2, 1, 2);
    g->addWidget(IQGrap2, 2, 2);
    g->addWidget(ComboSTFY, 0, 3);
    g->addWidget(ZtWinButton2, 1, 3);
    connect(BitBtn2, &QPushButton::clicked, this, sinirda([this] { BitBtn2Click(); }));
    connect(IQGrap2, &QPushButton::clicked, this, sinirda([this] { IQGrap2Click(); }));
    connect(ZtWinButton2, &QPushButton::clicked, this, sinirda([this] { ZtWinButton2Click(); }));
}

void TK_FaturaF::BitBtn2Click() {
    db::DataSet& l = D_Fatura->FaturaHr_T;
    if (!ZtGenel1 || !l.active()) return;
    // The line being typed is posted first, so it takes part in the change with the values on
    // screen.
    if (l.editing()) l.post();
    QString yuzde = EditFIYATORAN->text();
    // currency prices when the invoice's stock prices are in currency
    const int para = bir("DVZKUL") && M(h(), "KPBDVZ_ST") == QLatin1String("0") ? 1 : 0;
    // The text goes in through a variable that is shown again afterwards, and the box is rewritten
    // only when the call returns true.
    if (FiyatYuzdeDegistir(*ZtGenel1, yuzde, l, RadioFiyatDusur->isChecked() ? 1 : 0, para))
        EditFIYATORAN->setText(yuzde);
}

void TK_FaturaF::IQGrap2Click() {
    if (belgef::kutu(T("Bu işlem Cari Kartında bulunan vade oranı düzeyinde, fiyatları artıracaktır.\r\n"
                       "Devam etmek istiyor musunuz?"),
                     "Soru", 0x24) != mrYes)
        return;
    // The lookup puts its own SQL on the shared account dataset and leaves it on the invoice's
    // customer. Without a card neither the prices nor the percent box change.
    TZtAdQuery& c = D_Cari->Cari_Ds;
    c.close();
    c.setSql(QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:K"));
    c.paramByName(QStringLiteral("K")).setAsLargeInt(qint64(F(h(), "BLCRKODU").asFloat()));
    c.open();
    if (c.isEmpty()) return;
    // The direction is forced to "Artır" because the question promised an increase; then the
    // ordinary percent button does the work.
    RadioFiyatArtir->setChecked(true);
    EditFIYATORAN->setText(F(c, "VADE_ORAN").asString());
    BitBtn2Click();
}

void TK_FaturaF::ZtWinButton2Click() {
    const int secim = ComboSTFY->currentIndex();
    if (secim < 0) {
        belgef::kutu(T("Aktarılacak Stok Fiyatını Seçiniz.."), "Bilgi", 0x40);
        return;
    }
    const char* kolon = kFiyatListeleri[secim];
    db::DataSet& l = D_Fatura->FaturaHr_T;
    if (!l.active() || !D_Stok) return;
    if (l.editing()) l.post();
    // Currency prices are used when the company works with currency, this invoice does too, and
    // its stock prices are marked as currency. If one of the three fails, the local price from
    // STOK goes to KPB_FIYAT.
    const bool doviz = bir("DVZKUL") && M(h(), "DVZKUL") == QLatin1String("1") &&
                       M(h(), "KPBDVZ_ST") == QLatin1String("0");
    // A query of its own keeps the shared stock dataset where it stands during the loop.
    TZtAdQuery q(D_Genel->Lumora_DB);
    const db::Bookmark yer = l.bookmark();
    l.disableControls();
    // Puts the cursor back before the controls are switched on, so the grid does not show the walk
    // through the lines. As a destructor it also runs when a query or a post throws.
    struct Geri {
        db::DataSet& l;
        db::Bookmark y;
        ~Geri() {
            if (l.bookmarkValid(y)) l.gotoBookmark(y);
            l.enableControls();
        }
    } geri{l, yer};
    for (l.first(); !l.eof(); l.next()) {
        const double stok = F(l, "BLSTKODU").asFloat();
        if (!(stok > 0)) continue;  // a free line keeps its price
        q.close();
        if (doviz) {
            // A column name cannot be bound as a parameter, so it is put into the text; it comes
            // from the fixed list above. The stock key and the currency symbol are bound. The
            // symbol is compared in capitals on both sides.
            q.setSql(QStringLiteral("SELECT %1 FROM STOKDVZ WHERE BLSTKODU=:K AND UPPER(SIMGE)=:S")
                         .arg(QLatin1String(kolon)));
            q.paramByName(QStringLiteral("S")).setValue(TZtGenelCmp::ZtUpperCase(M(l, "DVZBRM")));
        } else {
            q.setSql(QStringLiteral("SELECT %1 FROM STOK WHERE BLSTKODU=:K").arg(QLatin1String(kolon)));
        }
        q.paramByName(QStringLiteral("K")).setAsLargeInt(qint64(stok));
        q.open();
        // A stock with no matching row, for instance no price in the line's currency, keeps the
        // price it has.
        if (q.isEmpty()) continue;
        l.edit();
        F(l, doviz ? "DVZ_FIYAT" : "KPB_FIYAT").setValue(q.field(0).value());
        l.post();
    }
    q.close();
    belgef::kutu(T("Fiyat Aktarma işlemi tamamlandı..."), "Bilgi", 0x40);
}
