/*
 * Lists serial number movements from the stored procedure SERINORAPORU, as a movement report or,
 * when SeriRaporModu is off, as a warranty report. The constructor builds the controls and
 * actions, GosterIlk adapts them to the mode at show, and FiltreUygula turns the controls into the
 * query, opens it and totals DONUSUM. From a listed row BelgeAc finds the invoice or delivery note
 * behind it and opens that. In SeciciModu the form also serves as a picker that returns a value in
 * SeriNoSecilen. Several modes and results travel through globals, so they must be set before the
 * form is shown or the next one is opened.
 */
#include "service/servis/forms/F_SeriNoU.h"

#include "core/general/ZtGenel.h"
#include "documents/invoice/D_FaturaU.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "platform/AppException.h"
#include "platform/Clock.h"
#include "platform/db/Field.h"
#include "service/servis/D_ServisU.h"
#include "service/servis/forms/ServisFiltre.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/menu/FormKayit.h"
#include "stock/D_StokU.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtColor.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>

// Result of the picker mode: the ANASERINO of the chosen row, not its SERINO. GosterIlk empties
// it, so it stays empty when the form closes without a choice.
QString SeriNoSecilen;

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
// Texts come out untranslated while ZtGenel1 does not exist yet.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(U(s)) : U(s); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }

// The procedure's parameters in order, each with the control it is filled from.
const char* const kParametreler[] = {"GSERINO",   "GANASERINO", "GSTOKKODU", "GGRCRKODU", "GCKCRKODU",
                                     "GOZELKODU", "GEVRAKNO",   "GSERVISNO", "GMARKASI",  "GMODELI",
                                     "GGRSTRH1",  "GGRSTRH2",   "GCKSTRH1",  "GCKSTRH2"};

// Row colours: in stock green with black text, moved wrongly red with white text.
constexpr ztcolor::TColor kYesil = static_cast<ztcolor::TColor>(8453888);

// An unset date becomes an empty text, which is how the procedure's date parameters are told that
// there is no limit.
QString tarihMetni(TsDBDateEdit* d) {
    if (!ZtGenel1 || !d->Date().isValid()) return {};
    return ZtGenel1->SQLTarihCevir(QDateTime(d->Date(), QTime(0, 0)));
}

// A toolbar shows and hides a widget through the action that addWidget returns, not through the
// widget itself. That action is kept in the ztYer property so that tusGoster can reach it later.
QToolButton* tus(QToolBar* Bar, const char* Ad, QAction* Eylem) {
    auto* b = new QToolButton(Bar);
    b->setObjectName(QLatin1String(Ad));
    b->setDefaultAction(Eylem);
    b->setProperty("ztYer", QVariant::fromValue(static_cast<QObject*>(Bar->addWidget(b))));
    return b;
}
// A toolbar button with its place shown or hidden.
void tusGoster(QToolButton* b, bool Acik) {
    if (auto* a = qobject_cast<QAction*>(b->property("ztYer").value<QObject*>())) a->setVisible(Acik);
    b->setVisible(Acik);  // now, not at the toolbar's next layout
}
} // namespace

TF_SeriNoF::TF_SeriNoF(QWidget* owner)
    : TListeFormF(QStringLiteral("F_SeriNoF"), Aile::SiralamaSekmesi, owner), Seri_Q(D_Genel->Lumora_DB),
      Belge_Q(D_Genel->Lumora_DB), Seri_S(&Seri_Q) {
    Seri_Q.name = QStringLiteral("Seri_Q");
    Belge_Q.name = QStringLiteral("Belge_Q");
    ListeSorgusuAta(&Seri_Q);
    // The argument list has the same shape as the call in FiltreUygula, fourteen texts and two
    // numbers. A change to the procedure's parameters must be made here, in that call, in
    // kParametreler and in the value list beside it.
    AlanSql = QStringLiteral("SELECT * FROM SERINORAPORU('', '', '', '', '', '', '', '', '', '', '', '', '', '', 0, 0)");

    QWidget* f = Sekme("TabSheet1", "Filtre");
    auto* kutu = new QGroupBox(T(" Stok Kart Bilgileri "), f);
    kutu->setObjectName(QStringLiteral("GroupBoxSTOK"));
    new QFormLayout(kutu);
    const auto edit = [&](const char* ad, const char* etiket, int uzunluk) {
        QLineEdit* e = MetinEdit(kutu, ad);
        e->setMaxLength(uzunluk);
        Satir(kutu, etiket, e);
        return e;
    };
    EditSERINO = edit("EditSERINO", " Seri No ", 40);
    EditANASERINO = edit("EditANASERINO", "Ana Seri No", 15);
    EditSTOKKODU = edit("EditSTOKKODU", "Stok Kodu", 30);
    // the account edits with their searches beside them
    const auto cariEdit = [&](const char* ad, const char* etiket, QAction* bul) {
        auto* satir = new QWidget(kutu);
        auto* l = new QHBoxLayout(satir);
        l->setContentsMargins(0, 0, 0, 0);
        QLineEdit* e = MetinEdit(satir, ad);
        e->setMaxLength(30);
        auto* b = new QToolButton(satir);
        b->setObjectName(QLatin1String(ad) + QStringLiteral("Bul"));
        b->setDefaultAction(bul);
        l->addWidget(e, 1);
        l->addWidget(b);
        Satir(kutu, etiket, satir);
        return e;
    };
    // The actions come before their edits because cariEdit needs them for the search button. The
    // lambdas read EditGRCARI and EditCKCARI through this when triggered, by which time both are
    // set.
    GirenCari = eylem("GirenCari", "Giren Cari kodu bul", {}, [this] { cariBul(EditGRCARI); });
    CikanCari = eylem("CikanCari", "Çıkan Cari kodu bul", {}, [this] { cariBul(EditCKCARI); });
    EditGRCARI = cariEdit("EditGRCARI", "Gr.Cr.Kodu", GirenCari);
    EditCKCARI = cariEdit("EditCKCARI", "Çk.Cr.Kodu", CikanCari);
    EditOZELKODU = edit("EditOZELKODU", "Özel Kodu", 15);
    EditEVRAKNO = edit("EditEVRAKNO", "Evrak No", 15);
    EditSERVISNO = edit("EditSERVISNO", "Serv.Fiş No", 15);
    ComboMARKA = ComboYap(kutu, "ComboMARKA");
    ComboMODEL = ComboYap(kutu, "ComboMODEL");
    for (QComboBox* c : {ComboMARKA, ComboMODEL}) c->lineEdit()->setMaxLength(40);
    Satir(kutu, "Markası", ComboMARKA);
    Satir(kutu, "Modeli", ComboMODEL);
    Satir(f, "", kutu);
    // leaving the brand: the models of that brand
    connect(ComboMARKA->lineEdit(), &QLineEdit::editingFinished, this, [this] { modelleriDoldur(); });
    // The order of the texts is a contract with the switch in FiltreUygula: 0, 1 and 2 each add a
    // condition, and the starting choice 3 adds none.
    RadioDURUM = Radyo(f, "RadioDURUM", " Seri No Durumu ",
                       {U("Girişi ve çıkışı yapılmış"), U("Çıkışı yapılmamış"), U("Problemli"), U("Hepsi")}, 3);
    Satir(f, "", RadioDURUM);
    RadioGARANTI = Radyo(f, "RadioGARANTI", " Garanti ",
                         {U("Garanti Süresi Devam Edenler"), U("Garanti Süresi Dolanlar"), U("Tümü")}, 0);
    Satir(f, "", RadioGARANTI);
    // Connected after the starting index is given, because GarantiUygula writes to the warranty
    // dates and those are created further down, on the second tab.
    connect(RadioGARANTI, &TRadyoGrubu::IndexDegisti, this, [this](int) { GarantiUygula(); });

    QWidget* ar = Sekme("TabSheet2", "Aralıklar");
    DateGRTRH1 = TarihEdit(ar, "DateGRTRH1");
    DateGRTRH2 = TarihEdit(ar, "DateGRTRH2");
    AralikKutusu(ar, "GroupBoxGRTRH", " Giriş Tarihi ", DateGRTRH1, DateGRTRH2);
    DateCKTRH1 = TarihEdit(ar, "DateCKTRH1");
    DateCKTRH2 = TarihEdit(ar, "DateCKTRH2");
    AralikKutusu(ar, "GroupBoxCKTRH", " Çıkış Tarihi ", DateCKTRH1, DateCKTRH2);
    DateGRNTRH1 = TarihEdit(ar, "DateGRNTRH1");
    DateGRNTRH2 = TarihEdit(ar, "DateGRNTRH2");
    GroupBoxGRN = AralikKutusu(ar, "GroupBoxGRNTRH", " Garanti Tarihi ", DateGRNTRH1, DateGRNTRH2);

    ZTRXDBGrid1->SetDataSource(&Seri_S);
    ZTRXDBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    Kolonlar(ZTRXDBGrid1, {{"SERINO", "Seri Numarası"},
                           {"ANASERINO", "Ana Seri No"},
                           {"STOKKODU", "Stok Kodu"},
                           {"STOK_ADI", "Stok Adı"},
                           {"MARKASI", "Markası"},
                           {"MODELI", "Modeli"},
                           {"GRCARI", "Gr.Cari Kodu"},
                           {"GRCARI_UNVANI", "Gr.Cari Unvani"},
                           {"GRCARI_YETKILISI", "Gr.Cari Yetkilisi"},
                           {"GRTARIH", "Gr.Tarihi"},
                           {"CKCARI", "Çk.Cari Kodu"},
                           {"CKCARI_YETKILISI", "Çk.Cari Yetkilisi"},
                           {"CKCARI_UNVANI", "Çk.Cari Unvani"},
                           {"CKTARIH", "Çk.Tarihi"},
                           {"GRN_TRH", "Garanti Tarihi"},
                           {"FTNO_ALIS", "Alış Evrak No"},
                           {"FTNO_ST", "Satış Evrak No"},
                           {"SERVIS_NO", "Servis Fiş No"},
                           {"DONUSUM", "Dönüşüm Tutarı"},
                           {"MESAJ", "Seri No Durumu"},
                           {"ACIKLAMA", "Açıklama"}});
    ZTRXDBGrid1->OnGetCellParams = [](TZTRXDBGrid& g, db::Field*, TZtCellParams& p, bool secili) {
        if (secili) return;  // the highlighted cell keeps the system colours
        const std::optional<TZtGridRow> s = TZtGridRow::Painted(g);
        if (!s) return;
        const double giren = s->AsFloat("MIKTAR_GIREN"), cikan = s->AsFloat("MIKTAR_CIKAN");
        // These tests mirror choices 1 and 2 of RadioDURUM in FiltreUygula and should change
        // together with them. In 1 and out 0 is green; in 0 and out 1, or in 2 and out 0, is red;
        // 1 and 1 keeps the normal colours, as does 0 and 0.
        if (giren == 1 && cikan == 0) {
            p.Background = kYesil;
            p.FontColor = ztcolor::clBlack;
        } else if ((giren == 0 && cikan > 0) || giren > 1 || cikan > 1) {
            p.Background = ztcolor::clRed;
            p.FontColor = ztcolor::clWhite;
        }
    };

    // the total and the colour legend below the grid
    auto* alt = new QWidget(Splitter1);
    alt->setObjectName(QStringLiteral("PanelAlt"));
    auto* al = new QHBoxLayout(alt);
    al->addWidget(new QLabel(T("Dönüşüm Toplamı"), alt));
    RxCalcDONUSUM = TutarEdit(alt, "RxCalcDONUSUM", false);
    RxCalcDONUSUM->setReadOnly(true);
    al->addWidget(RxCalcDONUSUM);
    const auto isaret = [&](const char* renk, const char* metin) {
        // The label holds rich text, so the translated caption is escaped; a less-than sign in it
        // would otherwise be read as markup.
        auto* l = new QLabel(QStringLiteral("<span style=\"color:%1\">&#9679;</span> %2")
                                 .arg(QLatin1String(renk), T(metin).toHtmlEscaped()),
                             alt);
        al->addWidget(l);
    };
    isaret("#C0C0C0", "Girişi ve çıkışı yapılmış seri no hareketi");
    isaret("#00FF80", "Girişi yapılmış çıkışı yapılmamış seri no hareketi");
    isaret("#FF0000", "Problemli seri no hareketi");
    al->addStretch(1);
    Splitter1->addWidget(alt);
    Splitter1->setStretchFactor(0, 1);

    AlisAc = eylem("AlisAc", "Alış Fat.Aç", {}, [this] { BelgeAc(true); });
    AlisAc->setToolTip(T("Alış faturasını/irsaliyesini aç"));
    SatisAc = eylem("SatisAc", "Satış Fat.Aç", {}, [this] { BelgeAc(false); });
    SatisAc->setToolTip(T("Satış faturasını/irsaliyesini aç"));
    // Does nothing outside the picker mode, even if the shortcut reaches it. The result is stored
    // before accept, since the caller may read it as soon as the form closes.
    SeriAktar = eylem("SeriAktar", "Seri No yu Aktar (F7)", QKeySequence(Qt::Key_F7), [this] {
        if (!SeciciModu) return;
        if (!KayitVar()) return KayitYok();
        SeriNoSecilen = F(Seri_Q, "ANASERINO").asString();
        accept();
    });
    // The action is created before its button, hence the test. The menu it opens is attached
    // further down, once its entries exist.
    GarantiYazdir = eylem("GarantiYazdir", "Garanti Yazdır", {}, [this] {
        if (SpeedGaranti) SpeedGaranti->showMenu();
    });
    StokBul->setText(T("Stok bul (F6)"));
    OzelRapor->setText(T("Özel Yazdır"));
    SpeedAlisAc = tus(ToolBar1, "SpeedAlisAc", AlisAc);
    SpeedSatisAc = tus(ToolBar1, "SpeedSatisAc", SatisAc);
    SpeedGaranti = tus(ToolBar1, "SpeedGaranti", GarantiYazdir);
    SpeedSeriAktar = tus(ToolBar1, "SpeedSeriAktar", SeriAktar);
    // the warranty document's own choice file
    GarantiMenu = new QMenu(this);
    GarantiMenu->setObjectName(QStringLiteral("GarantiMenu"));
    // The two flags are captured by value because the inner lambdas run long after this call has
    // returned. The entries use the choice file F_SeriNoFGR_, apart from that of the ordinary
    // report.
    const auto garanti = [this](const char* ad, const char* baslik, bool yazdir, bool liste) {
        QAction* a = GarantiMenu->addAction(T(baslik));
        a->setObjectName(QLatin1String(ad));
        connect(a, &QAction::triggered, this, [yazdir, liste] {
            platform::runAtBoundary([yazdir, liste] {
                ozelrapor::RaporSec(ozelrapor::OzrDosyasi(QStringLiteral("F_SeriNoFGR_")), yazdir, liste);
                return true;
            });
        });
    };
    garanti("GrYazdir", "Yazdır", true, false);
    garanti("GrOnizle", "Önizleme Yap", false, false);
    garanti("GrListe", "Listeden Seç", false, true);
    GarantiMenu->addSeparator();
    garanti("GrAyarlar", "Ayarlar", false, true);
    SpeedGaranti->setMenu(GarantiMenu);
    SpeedGaranti->setPopupMode(QToolButton::MenuButtonPopup);

    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("StokBul"),
                  QStringLiteral("Yaz"), QStringLiteral("OzelRapor"), QStringLiteral("Kapat"), QStringLiteral("GirenCari"),
                  QStringLiteral("CikanCari"), QStringLiteral("AlisAc"), QStringLiteral("SatisAc"),
                  QStringLiteral("SeriAktar"), QStringLiteral("GarantiYazdir")});
    // The conditions are functions, so they are answered with the state of the moment they are
    // asked. That matters for garantiModu_, which gets its value in GosterIlk and not during
    // construction.
    for (QAction* a : {GirenCari, CikanCari}) EylemKosullari[a] = [] { return bool(liste::secimler().CariAra); };
    EylemKosullari[SeriAktar] = [] { return SeciciModu; };
    EylemKosullari[GarantiYazdir] = [this] { return garantiModu_; };
    // Comes last, when the controls, the chosen actions and their conditions are in place.
    FormHazirla();
}

// The grid is a child widget and is deleted by the base class after Seri_S and Seri_Q are gone. It
// must therefore be released here, before the queries close, or it would be left pointing at a
// destroyed source.
TF_SeriNoF::~TF_SeriNoF() {
    GridleriBirak();
    Belge_Q.close();
    Seri_Q.close();
}

// Only remembers the values; TemizleEk writes them into the controls. Call it before showing the
// form, or the values wait for the next clearing.
void TF_SeriNoF::KarttanAyarla(const QString& AnaSeriNo, const QString& Marka, const QString& Model) {
    korunacak_ = true;
    kartAna_ = AnaSeriNo;
    kartMarka_ = Marka;
    kartModel_ = Model;
}

void TF_SeriNoF::showEvent(QShowEvent* e) {
    SeriNoRaporAcik = true;
    TListeFormF::showEvent(e);
}

void TF_SeriNoF::GosterIlk() {
    // The stock module's serial number dataset is closed on opening, and again in done.
    if (D_Stok) D_Stok->SeriNo_Ds.close();
    // The mode is copied from the global once per opening, so the title, the visible controls and
    // the filter agree even if SeriRaporModu changes while the form is open.
    garantiModu_ = !SeriRaporModu;
    ZTFormHeader1->SetTitle(T(garantiModu_ ? "Garanti Takip Raporu" : "Seri Nolu Hareket Raporu"));
    RadioGARANTI->setVisible(garantiModu_);
    // the mode's buttons with their toolbar places
    GarantiYazdir->setVisible(garantiModu_);
    tusGoster(SpeedGaranti, garantiModu_);
    SeriAktar->setVisible(SeciciModu);
    tusGoster(SpeedSeriAktar, SeciciModu);
    EylemleriAyarla();
    // The field may be missing before the query has been opened, so FiltreUygula sets the format
    // again after opening.
    if (db::Field* d = Seri_Q.findField(QStringLiteral("DONUSUM"))) d->displayFormat = KpbDisplayFormat;
    if (D_Servis) ComboMarkaAktar(*ComboMARKA);
    SeriNoSecilen.clear();
    PageControl1->setCurrentIndex(0);
    EditSERINO->setFocus();
}

void TF_SeriNoF::TemizleEk() {
    RxCalcDONUSUM->SetValue(0);
    if (garantiModu_) {
        // GarantiUygula is called directly as well, so that the dates are refilled with today's
        // even when the choice was already 0 and its index does not change.
        RadioGARANTI->SetItemIndex(0);
        GarantiUygula();
    } else {
        DateGRNTRH1->SetDate(QDate());
        DateGRNTRH2->SetDate(QDate());
    }
    // the card's values stay through the clearing on show
    if (korunacak_) {
        // The card's values survive one clearing; the flag is dropped here, so the next use of the
        // clear action empties them like the other filters.
        korunacak_ = false;
        EditANASERINO->setText(kartAna_);
        // A card without a brand or model puts a single space into the box. FiltreUygula trims
        // both texts, so the procedure receives an empty one.
        ComboMARKA->setEditText(kartMarka_.isEmpty() ? QStringLiteral(" ") : kartMarka_);
        ComboMODEL->setEditText(kartModel_.isEmpty() ? QStringLiteral(" ") : kartModel_);
    }
}

// Translates the warranty choice into the date range that FiltreUygula reads. If today is the
// 10th, choice 0 gives from the 10th with no end, and choice 1 gives no start up to the 10th. Both
// limits are inclusive, so a warranty ending on the 10th is listed under either. The remaining
// choice clears both dates and with them the condition on GRN_TRH.
void TF_SeriNoF::GarantiUygula() {
    const QDate bugun = platform::now().date();
    switch (RadioGARANTI->ItemIndex()) {
    case 0:
        DateGRNTRH1->SetDate(bugun);
        DateGRNTRH2->SetDate(QDate());
        break;
    case 1:
        DateGRNTRH1->SetDate(QDate());
        DateGRNTRH2->SetDate(bugun);
        break;
    default:
        DateGRNTRH1->SetDate(QDate());
        DateGRNTRH2->SetDate(QDate());
    }
}

void TF_SeriNoF::modelleriDoldur() {
    // The typed model is saved before the list is refilled and put back afterwards, so changing
    // the brand does not lose it, even if the new brand has no such model.
    const QString model = ComboMODEL->currentText();
    if (ComboModelAktar(*ComboMODEL, ComboMARKA->currentText().trimmed())) ComboMODEL->setEditText(model);
}

// Shared by both account searches; Edit is the one that receives the code. It returns without
// touching the filter when no account search is registered or when the key -1 reports that nothing
// was chosen. Otherwise the list is filtered at once.
void TF_SeriNoF::cariBul(QLineEdit* Edit) {
    if (!liste::secimler().CariAra) return;
    const liste::Secim s = liste::secimler().CariAra(QString());
    if (s.Anahtar == -1) return;
    Edit->setText(s.Kod);
    PageControl1->setCurrentIndex(0);
    TZtGenelCmp::SetFocus(Edit);
    FiltreleExecute();
}

void TF_SeriNoF::FiltreUygula() {
    // Moving the focus ends the editing of the current control first. If that is the brand,
    // modelleriDoldur runs before the values are read below.
    if (isVisible()) ZTRXDBGrid1->setFocus();
    QStringList p;
    // Gives :GSERINO,:GANASERINO and so on, fourteen placeholders in the procedure's own order.
    // The condition on STOKKODU supplies the WHERE that the later lines extend with AND.
    for (const char* a : kParametreler) p << QStringLiteral(":") + QLatin1String(a);
    QStringList sql{QStringLiteral("SELECT * FROM SERINORAPORU(%1, 0, 0)").arg(p.join(QLatin1Char(','))),
                    QStringLiteral("WHERE STOKKODU IS NOT NULL")};
    switch (RadioDURUM->ItemIndex()) {
    case 0:
        sql << QStringLiteral(" AND MIKTAR_GIREN=1 AND MIKTAR_CIKAN=1");
        break;
    case 1:
        sql << QStringLiteral(" AND MIKTAR_GIREN=1 AND MIKTAR_CIKAN=0");
        break;
    case 2:
        // Problem rows went out without coming in, or came in or went out more than once: 0 and 1,
        // 2 and 1, or 1 and 2. A row with 0 and 0 fits none of the three choices and appears just
        // when no status condition is set.
        sql << QStringLiteral(" AND ((MIKTAR_GIREN=0 AND MIKTAR_CIKAN>0) OR (MIKTAR_GIREN > 1 OR MIKTAR_CIKAN > 1))");
        break;
    default:
        break;
    }
    // the warranty range counts in the warranty mode only
    const bool grn1 = garantiModu_ && DateGRNTRH1->Date().isValid(), grn2 = garantiModu_ && DateGRNTRH2->Date().isValid();
    // The same two flags decide on the placeholder here and on its value below, so the two cannot
    // get out of step. Once either limit is set, rows without a GRN_TRH drop out, since a
    // comparison with null is not true.
    if (grn1) sql << QStringLiteral(" AND GRN_TRH>=:GRN1");
    if (grn2) sql << QStringLiteral(" AND GRN_TRH<=:GRN2");
    // The sort line has to follow the last condition, because ORDER BY comes after WHERE.
    const QString sira = SiralamaSatiri();
    if (!sira.isEmpty()) sql << sira;
    Seri_Q.close();
    Seri_Q.setSql(sql);
    // Paired with kParametreler by position: entry 3, the incoming account, fills GGRCRKODU, and
    // entry 8, the brand, fills GMARKASI. A new filter needs its place in both arrays and a higher
    // bound in the loop below.
    const QString degerler[] = {EditSERINO->text(),    EditANASERINO->text(), EditSTOKKODU->text(),
                                EditGRCARI->text(),    EditCKCARI->text(),    EditOZELKODU->text(),
                                EditEVRAKNO->text(),   EditSERVISNO->text(),  ComboMARKA->currentText().trimmed(),
                                ComboMODEL->currentText().trimmed(), tarihMetni(DateGRTRH1), tarihMetni(DateGRTRH2),
                                tarihMetni(DateCKTRH1),    tarihMetni(DateCKTRH2)};
    for (int i = 0; i < 14; ++i) Seri_Q.paramByName(QLatin1String(kParametreler[i])).setValue(degerler[i]);
    if (grn1) Seri_Q.paramByName(QStringLiteral("GRN1")).setValue(DateGRNTRH1->Date());
    if (grn2) Seri_Q.paramByName(QStringLiteral("GRN2")).setValue(DateGRNTRH2->Date());
    // The transaction may still be active from an earlier run of the filter, so it is started only
    // when needed.
    if (!Seri_Q.transaction().active()) Seri_Q.transaction().start();
    Seri_Q.open();
    if (db::Field* d = Seri_Q.findField(QStringLiteral("DONUSUM"))) d->displayFormat = KpbDisplayFormat;
    // The total is formed by walking the whole result, so rows of 100 and 50 show 150. The walk
    // ends past the last row, hence the return to the first one.
    double toplam = 0;
    for (Seri_Q.first(); !Seri_Q.eof(); Seri_Q.next()) toplam += F(Seri_Q, "DONUSUM").asFloat();
    RxCalcDONUSUM->SetValue(toplam);
    Seri_Q.first();
}

// Works in two steps: the serial number's own record in SERINO tells which module wrote the
// movement, then the document's key is looked up by its number in FATURA or IRSALIYE. Alis selects
// the purchase number, otherwise the sales number is used.
void TF_SeriNoF::BelgeAc(bool Alis) {
    if (!KayitVar()) return KayitYok();
    const QString liste = F(Seri_Q, Alis ? "FTNO_ALIS" : "FTNO_ST").asString();
    // The column can hold several numbers separated by commas, and the first is taken: A1,A2 opens
    // A1.
    const QString no = liste.section(QLatin1Char(','), 0, 0);
    if (no.isEmpty()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(T("Aktif hareketin fatura/irsaliye bağlantısı yok."));
        return;
    }
    const QString seri = F(Seri_Q, "SERINO").asString();
    const QString stok = F(Seri_Q, "STOKKODU").asString();
    // Values are bound by position as P0, P1 and so on. Belge_Q is reused and left open on its
    // result, so the caller must copy what it needs before the next call and close the query
    // itself.
    const auto oku = [this](const QString& Sql, const QVariantList& Degerler) {
        Belge_Q.close();
        Belge_Q.setSql(Sql);
        for (int i = 0; i < Degerler.size(); ++i) Belge_Q.paramByName(QStringLiteral("P%1").arg(i)).setValue(Degerler[i]);
        if (!Belge_Q.transaction().active()) Belge_Q.transaction().start();
        Belge_Q.open();
        return !Belge_Q.isEmpty();
    };
    const bool var = oku(QStringLiteral("SELECT FIRST 1 MODUL FROM SERINO WHERE STOKKODU = :P0 AND UPPERTR(SERINO) = :P1 "
                                        "AND FATURA_NO = :P2"),
                         {stok, seri, no});
    // The module code is copied out before the query closes, as the lookups below reuse it. Codes
    // other than FAT and IRS open nothing.
    const QString modul = var ? F(Belge_Q, "MODUL").asString().trimmed().toUpper() : QString();
    Belge_Q.close();
    if (!var || !AnaF) return;
    const QString uyari = T("Uyarı : Bu hareketin Evrak No su kullanıcı tarafından değiştirilmiş olabilir.");
    const QString buyuk = TZtGenelCmp::ZtUpperCase(no);
    if (modul == QLatin1String("FAT")) {
        // The number is compared in upper case on both sides, so a difference in case does not
        // hide the invoice. A missing invoice ends in a message, because a number edited by hand
        // breaks this link.
        if (!oku(QStringLiteral("SELECT FIRST 1 BLFTKODU, ALIS_SATIS, FATDURUM FROM FATURA WHERE UPPERTR(FATURA_NO) = :P0"),
                 {buyuk})) {
            Belge_Q.close();
            if (ZtGenel1)
                ZtGenel1->MesajBilgi(T("Bu harekete bağlı Fatura bulanamıyor..") + QLatin1Char('\n') + uyari +
                                     QLatin1Char('\n') + T("Faturaya bağlantılı hareketlerin Evrak No su değiştirilmemelidir."));
            return;
        }
        // FaturaGiris takes no arguments; the invoice's key, side and status are put into globals
        // before it is called. Belge_Q is closed first, so it is not held open while the invoice
        // form works.
        AcilacakFaturaKodu = F(Belge_Q, "BLFTKODU").asFloat();
        AlisTarafi = F(Belge_Q, "ALIS_SATIS").asString() == QLatin1String("1");
        FatDurum = F(Belge_Q, "FATDURUM").asInteger();
        Belge_Q.close();
        AnaF->FaturaGiris();
    } else if (modul == QLatin1String("IRS")) {
        if (!oku(QStringLiteral("SELECT FIRST 1 BLIRKODU, GELEN_GIDEN FROM IRSALIYE WHERE UPPERTR(IRSALIYE_NO) = :P0"),
                 {buyuk})) {
            Belge_Q.close();
            if (ZtGenel1)
                ZtGenel1->MesajBilgi(T("Bu harekete bağlı İrsaliye bulanamıyor..") + QLatin1Char('\n') + uyari +
                                     QLatin1Char('\n') +
                                     T("İrsaliyeye bağlantılı hareketlerin Evrak No su değiştirilmemelidir."));
            return;
        }
        // The delivery note is handed over in the same way, with its key and direction;
        // GELEN_GIDEN of 1 sets IrsGelenGiden to true.
        AcilacakIrsaliyeKodu = F(Belge_Q, "BLIRKODU").asFloat();
        IrsGelenGiden = F(Belge_Q, "GELEN_GIDEN").asString() == QLatin1String("1");
        Belge_Q.close();
        AnaF->IrsaliyeGiris();
    }
}

// Counterpart of showEvent and GosterIlk: the open flag is taken back and the stock dataset closed
// before the base class finishes the dialog.
void TF_SeriNoF::done(int r) {
    if (D_Stok) D_Stok->SeriNo_Ds.close();
    SeriNoRaporAcik = false;
    TListeFormF::done(r);
}

void SeriNoRaporuKaydet() {
    anamenu::FormKaydet(QStringLiteral("TF_SeriNoF"), ZtFormClassOf<TF_SeriNoF>());
    // the layout printer finds the listed rows as "Seri_Q"
    hata::FormKaydet(QStringLiteral("TF_SeriNoF"),
                     {[] { return anamenu::acikForm<TF_SeriNoF>() != nullptr; },
                      {},
                      [] {
                          // The form is looked up at the time of the call, so a form that has been
                          // closed meanwhile is simply not found.
                          if (TF_SeriNoF* f = anamenu::acikForm<TF_SeriNoF>()) f->close();
                      },
                      [](const QString& Bilesen) -> db::DataSet* {
                          TF_SeriNoF* f = anamenu::acikForm<TF_SeriNoF>();
                          // The query remains a member of the form, so the pointer is good only as
                          // long as the form lives. Other component names give null.
                          return f && Bilesen == QLatin1String("Seri_Q") ? &f->Seri_Q : nullptr;
                      }});
}
