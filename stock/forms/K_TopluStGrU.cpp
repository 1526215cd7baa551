/*
 * Runs a form for entering many stock movements in one grid before they are processed together.
 * The rows live in Satirlar.Hr_T, and Satirlar holds the row rules; the form supplies keys,
 * dialogs and cursor moves, and gives Satirlar three callbacks for working on the grid. A row
 * starts from the stock search or is completed by a code or barcode lookup when the cursor leaves
 * that column. Dialogs hand their choice back through shared variables such as SecilenCariKodu and
 * SecilenFiyat, which are read right after the dialog returns. AktarClick passes the rows to
 * Satirlar.Aktar, and TopluStokGirisAcik tells the rest of the program that the form is showing.
 */
#include "stock/forms/K_TopluStGrU.h"

#include "finance/forms/K_KurGosterU.h"

#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/K_StFiyatU.h"
#include "stock/forms/K_StokU.h"
#include "stock/forms/StokCombo.h"
#include "stock/forms/StokFormOrtak.h"

#include "accounts/D_CariU.h"
#include "accounts/forms/A_CariAraU.h"
#include "company/KartYardim.h"
#include "company/SirketForm.h"
#include "core/general/ZtGenel.h"
#include "shell/generaldata/Doviz.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/forms/ZTProgress.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

TK_TopluStGr* K_TopluStGr = nullptr;

using stokform::U;
using namespace stok::detail;

namespace {

// Used only to colour the column titles. DovizKolonGizle is not given this list, so a column added
// here is coloured but not hidden by it.
const char* const kDovizKolonlari[] = {"DVZKUL2", "DVZ_HSISLE2", "KPBDVZ2", "DOVIZ_FIYAT", "DOVIZ_TUTAR",
                                       "DVZBRM",  "DVZ_ALIS",    "DVZ_SATIS"};

} // namespace

TK_TopluStGr::TK_TopluStGr(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_TopluStGr"));
    // The newest instance takes over the global pointer; the destructor clears it only if it still
    // points to the form being destroyed.
    K_TopluStGr = this;
    FormKonumAyarla(this);
    setWindowState(windowState() | Qt::WindowMaximized);
    auto* header = KartBasligi(this, "Toplu Stok Hareket Girişi");
    // Takes the member pointer by reference, so each call both creates the action and stores it in
    // the form.
    auto eylem = [this](QAction*& a, const char* ad, const char* metin, const char* ipucu, QKeySequence k,
                        const std::function<void()>& f) { a = stokform::FormEylemi(this, ad, metin, ipucu, k, f); };
    eylem(KartBul, "KartBul", "Hrk. Ekle", "Hareket Ekle", QKeySequence(Qt::Key_F6), [this] { KartBulClick(); });
    eylem(AKTAR, "AKTAR", "Hrk.leri İşle", "Girilen hareketleri stok hareketlere işle", QKeySequence(Qt::Key_F9),
          [this] { AktarClick(); });
    eylem(StokKarti, "StokKarti", "Stok Kartı", "Stok Kartını Aç", {}, [this] { StokKartiClick(); });
    eylem(Kopyala, "Kopyala", "Kopyala", "Üzerinde Bulunduğum alanı tüm kayıtlara kopyala ", QKeySequence(Qt::Key_F8),
          [this] { KopyalaClick(); });
    eylem(Change, "Change", "Değiştir", nullptr, QKeySequence(Qt::Key_F10), [this] { ChangeClick(); });
    eylem(Kapat, "Kapat", "Kapat", nullptr, QKeySequence(Qt::Key_Escape), [this] { close(); });
    auto* arac = new QToolBar(this);
    arac->setObjectName(QStringLiteral("ToolBar1"));
    // Kopyala and Change get no button here; they are created with F8 and F10 as shortcuts.
    for (QAction* a : {KartBul, AKTAR, StokKarti, Kapat}) arac->addAction(a);

    auto* nav = new TZtDBNavigator(this);
    nav->setObjectName(QStringLiteral("DBNavigator1"));
    // There is no insert button in this set; KartBulClick starts a row from a chosen stock card
    // instead.
    nav->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast, nbDelete, nbEdit, nbPost, nbCancel});
    nav->ConfirmDelete = false;
    nav->SetDataSource(&Satirlar.Hr_S);

    ZTRXDBGrid1 = new TZTRXDBGrid(this);
    ZTRXDBGrid1->setObjectName(QStringLiteral("ZTRXDBGrid1"));
    ZTRXDBGrid1->SetDataSource(&Satirlar.Hr_S);
    GridKolonlari(*ZTRXDBGrid1,
                  {{"BARKODU", "Barkodu"},          {"BLSTKODU", "Bil. Stok Kodu"},   {"STOKKODU", "Stok Kodu"},
                   {"GRUP_ADI", "Stok Grubu"},      {"CINSI", "Stok Adı"},            {"OZEL_KODU", "Özel Kod"},
                   {"EVRAK_NO", "Evrak No"},        {"CARIKODU", "Cari Kodu"},        {"TARIHI", "İşlem Tarihi"},
                   {"MIKTARI", "Miktar"},           {"BIRIMI", "Birimi"},             {"IS_TURU2", "İşlem Türü"},
                   {"DVZKUL2", "Döviz Kullan"},     {"DVZ_HSISLE2", "Hesap"},         {"KPBDVZ2", "İşlem"},
                   {"KPB_FIYAT", "Kpb Fiyatı"},     {"KPB_TUTAR", "Kpb Tutarı"},      {"DOVIZ_FIYAT", "Döviz Fiyatı"},
                   {"DOVIZ_TUTAR", "Doviz Tutarı"}, {"DVZBRM", "Dvz. Brm"},           {"DVZ_ALIS", "Dvz Alış Fiyatı"},
                   {"DVZ_SATIS", "Dvz Satış Fiyatı"}, {"DEPOKUL2", "Depo Kullan"},    {"DEPOADI", "Depo Adı"},
                   {"ACIKLAMA", "Açıklama"}});
    // These cells cannot be typed into. KPB_FIYAT and DOVIZ_FIYAT are left out, so a price can be
    // typed as well as picked through ChangeClick.
    for (const char* n : {"BLSTKODU", "GRUP_ADI", "CINSI", "OZEL_KODU", "CARIKODU", "BIRIMI", "KPB_TUTAR",
                          "DOVIZ_TUTAR", "DVZ_ALIS", "DVZ_SATIS", "IS_TURU2", "DVZKUL2", "DVZ_HSISLE2", "KPBDVZ2",
                          "DEPOKUL2"})
        ZTRXDBGrid1->FieldStyle(QString::fromLatin1(n)).ReadOnly = true;
    for (const char* n : {"CARIKODU", "IS_TURU2", "DVZKUL2", "DVZ_HSISLE2", "KPBDVZ2", "DVZ_ALIS", "DVZ_SATIS"})
        ZTRXDBGrid1->FieldStyle(QString::fromLatin1(n)).ButtonStyle = 1;
    // olive marks the currency columns that DovizKolonGizle hides
    for (const char* n : kDovizKolonlari) {
        TZtColumnStyle& st = ZTRXDBGrid1->FieldStyle(QString::fromLatin1(n));
        st.TitleFontColor = static_cast<ztcolor::TColor>(0x008080);
    }
    // Hides the columns of switched-off features again after the user customizes the grid, which
    // could otherwise bring them back.
    ZTRXDBGrid1->OnCustomize = [this](TZTRXDBGrid&) { kolonlariGizle(); };
    ZTRXDBGrid1->installEventFilter(this);
    connect(ZTRXDBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& simdi, const QModelIndex& once) {
                // Only a change of column counts. Going from STOKKODU to CINSI runs the lookup for
                // STOKKODU, while moving down within STOKKODU does not. The old index is invalid
                // when no cell was current before.
                if (once.isValid() && once.column() != simdi.column())
                    Eylem([this, once] { kolonDegisti(ZTRXDBGrid1->ColumnFieldName(once.column())); });
            });
    auto* not1 = new QLabel(U("Sütunların içeriğini değiştirmek için F10 Tuşunu kullanabilirsiniz."), this);
    not1->setObjectName(QStringLiteral("Label1"));

    const TKayitSayisiCubugu cubuk = KayitSayisiCubugu(this);
    StatusBar1 = cubuk.Bar;
    KayitSayisi = cubuk.Sayi;
    // The count is refreshed only when this button is clicked; it does not follow added or deleted
    // rows by itself.
    connect(cubuk.Buton, &QPushButton::clicked, this,
            [this] { KayitSayisi->setText(QString::number(Satirlar.Hr_T.recordCount())); });
    Gauge = new TZTProgress(StatusBar1);
    Gauge->setObjectName(QStringLiteral("Gauge1"));
    Gauge->setVisible(false);
    StatusBar1->addWidget(Gauge, 2);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(header);
    main->addWidget(arac);
    main->addWidget(ZTRXDBGrid1, 1);
    main->addWidget(not1);
    main->addWidget(nav);
    main->addWidget(StatusBar1);
    resize(1000, 560);

    // The three callbacks capture this form and use its grid, so they must not outlive either; the
    // destructor resets them first.
    Satirlar.KolonaGit = [this](const QString& Alan) { kolonaGit(Alan); };
    Satirlar.DepoKolonuSaltOkunur = [this](bool On) { ZTRXDBGrid1->FieldStyle(QStringLiteral("DEPOADI")).ReadOnly = On; };
    Satirlar.DepoListesiYenile = [this] {
        // Columns are found by field name and then turned into their displayed position, because
        // the two orders differ once a column has been moved.
        const int k = ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("DEPOADI"));
        if (k >= 0) DepoPickListYukle(*ZTRXDBGrid1, ZTRXDBGrid1->ColumnPosition(k));
    };
}

TK_TopluStGr::~TK_TopluStGr() {
    Satirlar.KolonaGit = nullptr;
    Satirlar.DepoKolonuSaltOkunur = nullptr;
    Satirlar.DepoListesiYenile = nullptr;
    TopluStokGirisAcik = false;
    if (K_TopluStGr == this) K_TopluStGr = nullptr;
    // The grid is bound to Satirlar.Hr_S. Left to the QWidget base destructor, it would be deleted
    // only after this class's own members are gone.
    delete ZTRXDBGrid1;
}

// Has to be repeated whenever the grid's columns may have been set up afresh: on show, after
// customizing and after AktarClick attaches the data source again.
void TK_TopluStGr::kolonlariGizle() {
    if (!ayarBir("DVZKUL")) DovizKolonGizle(*ZTRXDBGrid1);
    if (!ayarBir("DEPOKUL"))
        TZtGenelCmp::GriddeAlanSaklaA(ZTRXDBGrid1, {QStringLiteral("DEPOKUL2"), QStringLiteral("DEPOADI")}, false);
}

// The settings are read at each show rather than in the constructor, so column hiding and the
// currency and warehouse lists follow their current values.
void TK_TopluStGr::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    setWindowTitle(AnaPencereBasligi());
    TopluStokGirisAcik = true;
    kolonlariGizle();
    if (ayarBir("DVZKUL")) {
        const int k = ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("DVZBRM"));
        if (k >= 0) GridDovizAktar(*ZTRXDBGrid1, ZTRXDBGrid1->ColumnPosition(k));
    }
    if (ayarBir("DEPOKUL") && Satirlar.DepoListesiYenile) Satirlar.DepoListesiYenile();
    ZTRXDBGrid1->setFocus();
}

void TK_TopluStGr::closeEvent(QCloseEvent* e) {
    db::DataSet& h = Satirlar.Hr_T;
    // Cancelling comes before the empty test: if the only row is a new one not yet posted, the
    // table is empty afterwards and the form closes without asking. The unposted changes are
    // dropped even if the user then chooses to stay.
    if (h.editing()) h.cancel();
    if (!h.isEmpty() && !kutu(tr_("İşlenmemiş hareketler var. Çıkmak istiyor musunuz?"), "Soru", true, 0x20)) {
        e->ignore();
        return;
    }
    TopluStokGirisAcik = false;
    // Reached only when the close is accepted; a refused close returns earlier and leaves both
    // this source and the open flag as they were.
    D_Stok->StokHr_S.enabled = true;
    TZtFormBaseF::closeEvent(e);
}

// Gives an empty string when no cell is current, so callers must cope with a column name that
// matches nothing.
QString TK_TopluStGr::AktifKolon() const {
    const QModelIndex i = ZTRXDBGrid1->currentIndex();
    return i.isValid() ? ZTRXDBGrid1->ColumnFieldName(i.column()) : QString();
}

// Keeps the current row, or takes row 0 when there is none; an unknown field does nothing. The
// move raises currentChanged, so the column being left passes through kolonDegisti.
void TK_TopluStGr::kolonaGit(const QString& Alan) {
    const int k = ZTRXDBGrid1->ColumnByFieldName(Alan);
    if (k < 0) return;
    const QModelIndex i = ZTRXDBGrid1->currentIndex();
    ZTRXDBGrid1->setCurrentIndex(ZTRXDBGrid1->model()->index(i.isValid() ? i.row() : 0, k));
}

// Leaving the code or barcode column of a row being edited finds its card.
void TK_TopluStGr::kolonDegisti(const QString& Eski) {
    db::DataSet& h = Satirlar.Hr_T;
    // A row that is only being browsed is not looked up again, so walking across the grid leaves
    // its values alone.
    if (!h.editing()) return;
    const QString metin = s(h, Eski == QLatin1String("BARKODU") ? "BARKODU" : "STOKKODU");
    // An empty code is let through. A code without a card sends the cursor back to the column just
    // left, so it can be corrected.
    if (Eski == QLatin1String("STOKKODU") && !metin.isEmpty() && !Satirlar.StokKoduBul(metin)) kolonaGit(Eski);
    else if (Eski == QLatin1String("BARKODU") && !metin.isEmpty() && !Satirlar.BarkodBul(metin)) kolonaGit(Eski);
}

bool TK_TopluStGr::eventFilter(QObject* o, QEvent* e) {
    if (o == ZTRXDBGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // With an editor open on the cell, Enter is not taken here and goes on to the normal
        // handling.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !ZTRXDBGrid1->isPersistentEditorOpen(ZTRXDBGrid1->currentIndex())) {
            // Enter in the barcode column lands in the quantity column
            const QString kolon = AktifKolon();
            // The function captures locals by reference, so Eylem must run it before returning and
            // not queue it.
            Eylem([&] {
                if (kolon == QLatin1String("BARKODU")) {
                    kolonDegisti(kolon);
                    kolonaGit(QStringLiteral("MIKTARI"));
                } else {
                    const QModelIndex i = ZTRXDBGrid1->currentIndex();
                    // Steps in displayed order and skips hidden columns: from position 4 with
                    // position 5 hidden, the cursor lands on 6. On the last visible column it
                    // stays put.
                    int sonraki = ZTRXDBGrid1->ColumnPosition(i.column()) + 1;
                    while (sonraki < ZTRXDBGrid1->ColumnCount() &&
                           ZTRXDBGrid1->isColumnHidden(ZTRXDBGrid1->ColumnAtPosition(sonraki)))
                        ++sonraki;
                    if (sonraki < ZTRXDBGrid1->ColumnCount())
                        ZTRXDBGrid1->setCurrentIndex(
                            ZTRXDBGrid1->model()->index(i.row(), ZTRXDBGrid1->ColumnAtPosition(sonraki)));
                }
            });
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}

void TK_TopluStGr::KartBulClick() {
    db::DataSet& h = Satirlar.Hr_T;
    // A row still being edited must be posted or cancelled first, since the chosen card is about
    // to be transferred into the rows.
    if (h.editing()) {
        stokform::Uyari(U("Lütfen hareket kaydını tamamlayınız"), "Dikkat");
        return;
    }
    if (!StokAraSec(this)) return;
    Satirlar.StokBilgAktar(false, D_Stok->Stok_Ds);
}

void TK_TopluStGr::StokKartiClick() {
    // The order of the tests matters: KartaGit needs a current row. With no rows, or when the
    // row's card is not found, the form opens for a new card.
    if (Satirlar.Hr_T.active() && !Satirlar.Hr_T.isEmpty() && Satirlar.KartaGit()) StokKartiGoster(false);
    else StokKartiGoster(true);
}

void TK_TopluStGr::KopyalaClick() {
    if (Satirlar.Kopyala(AktifKolon())) stokform::Uyari(U("Kopyalama İşlemi Tamamlandı.."), "Bilgi");
}

void TK_TopluStGr::ChangeClick() {
    const QString kolon = AktifKolon();
    db::DataSet& h = Satirlar.Hr_T;
    if (!h.active() || h.isEmpty()) return;
    // Satirlar gets the first chance at the column; true means it has dealt with it, and the
    // dialogs below are skipped.
    if (Satirlar.Degistir(kolon)) return;
    if (kolon == QLatin1String("CARIKODU")) {
        if (!D_Cari) return;
        QWidget* f0 = nullptr;
        FormAc(ZtFormClassOf<TA_CariAraF>(), f0);
        // -1 means no account was chosen, and the row is left as it was without entering edit
        // mode.
        if (SecilenCariBlKodu == -1) return;
        if (!h.editing()) h.edit();
        f(h, "CARIKODU").setValue(SecilenCariKodu);
    } else if (kolon == QLatin1String("KPB_FIYAT") || kolon == QLatin1String("DOVIZ_FIYAT")) {
        // The price dialog works on the current stock card, so the row's own card has to be found
        // first.
        if (!Satirlar.KartaGit()) return;
        const bool doviz = kolon == QLatin1String("DOVIZ_FIYAT");
        const int gircik = bir(h, "IS_TURU") ? 0 : 1;
        {
            // The inner block destroys the dialog before the row is changed; the choice survives
            // in SecilenFiyat.
            TK_StFiyatF fiyat(this);
            if (doviz) fiyat.DataSetAyarlaDVZ(gircik, s(h, "DVZBRM"));
            else fiyat.DataSetAyarlaKPB(gircik);
            fiyat.exec();
        }
        // Zero stands for no choice, so a price of 0 cannot be set this way, only typed.
        if (SecilenFiyat == 0) return;
        if (!h.editing()) h.edit();
        f(h, doviz ? "DOVIZ_FIYAT" : "KPB_FIYAT").setValue(SecilenFiyat);
    } else if ((kolon == QLatin1String("DVZ_ALIS") || kolon == QLatin1String("DVZ_SATIS")) && bir(h, "DVZKUL")) {
        if (!anamenu::Kayitli(QStringLiteral("TK_KurGosterF"))) {
            stokform::Uyari(U("Kur gösterme ekranı bu kurulumda bulunmuyor."), "Bilgi");
            return;
        }
        // the dialog shows the row's rates and fetches them with the row's own rule
        KurGoster(Satirlar.Hr_S, [this] { Satirlar.Kuraktar2(); });
        Satirlar.Kurlacarp2();
    }
}

void TK_TopluStGr::AktarClick() {
    db::DataSet& h = Satirlar.Hr_T;
    // Posts the row in progress first, so that it is included in the empty test, the row count and
    // the run.
    if (h.editing()) h.post();
    if (h.isEmpty()) {
        stokform::Uyari(U("İşlenecek stok hareketi girilmemiş..."), "Bilgi");
        return;
    }
    Gauge->SetStatement(U("Stok Hareketlere Aktarılıyor..."));
    // The maximum is taken before the run because Aktar can empty the table; with 40 rows the bar
    // is measured against 40 throughout.
    Gauge->SetMax(h.recordCount());
    Gauge->SetPosition(0);
    Gauge->setVisible(true);
    // the grid is detached while the run lasts, and attached again on every way out
    ZTRXDBGrid1->SetDataSource(nullptr);
    // The destructor restores the grid on a return and on an exception alike. It runs when the
    // method ends, so the closing messages below appear while the grid is still detached.
    struct Geri {
        TK_TopluStGr* f;
        ~Geri() {
            f->Gauge->setVisible(false);
            f->ZTRXDBGrid1->SetDataSource(&f->Satirlar.Hr_S);
            f->kolonlariGizle();
        }
    } geri{this};
    const TTopluStokHr::Sonuc r = Satirlar.Aktar([this](int Yapilan, int) { Gauge->SetPosition(Yapilan); });
    // A stopped run ends without a message from here, whatever rows are left.
    if (r.Durdu) return;
    // An empty table is the sign of full success. Rows still present were not processed and stay
    // in the grid for completion.
    if (h.isEmpty()) {
        stokform::Uyari(U("Toplu Stok Hareket girişi tamamlandı..."), "Bilgi");
        return;
    }
    // The two checks are independent, so a run that met both a missing quantity and a missing date
    // shows two messages in turn.
    if (r.MiktarEksik) stokform::Uyari(U("İşlem Miktarı girilmediği için bazı hareketler işlenemedi..."), "Bilgi");
    if (r.TarihEksik) stokform::Uyari(U("İşlem Tarihi girilmediği için bazı hareketler işlenemedi..."), "Bilgi");
}
