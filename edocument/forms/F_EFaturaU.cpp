/*
 * Lists e-invoices and runs the work on them: sending, querying their state, printing their PDFs
 * and approving one by hand. FormDurumKodu gives the mode, 1 for sending, 2 for the state query
 * and 3 for sent invoices, and DurumKoduChange fits title, columns, panels and actions to it.
 * FiltreUygula opens Fatura_Q from the filter edits, and the operations take their invoices from
 * that list. They share one sender, made by Gonderici on first need. After a run the filter is
 * applied again, so the grid shows what the database now holds.
 */
#include "edocument/forms/F_EFaturaU.h"

#include "company/D_Sirket.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtFormStorage.h"
#include "core/general/ZtGenel.h"
#include "documents/invoice/D_FaturaU.h"
#include "edocument/EStatetSender_LumoraU.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/services/ZtProjeGenelForm.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtTimeEdit.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#ifdef LUMORA_PDF_YAZDIR
#include <poppler-qt6.h>
#endif
#include "platform/print/Printers.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QUrl>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
const QString kCRLF = QStringLiteral("\r\n");

// Without ZtGenel1 the message is dropped silently.
void mesaj(const QString& M, QWidget* Kontrol = nullptr) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(M, ZtGenel1->MesajTipi, Kontrol);
}

// Each item carries its filter value as item data. An invalid QVariant means no condition, which
// FiltreUygula tests with isValid().
QComboBox* degerKombo(QWidget* Ebeveyn, const char* Ad, const QList<std::pair<QString, QVariant>>& Ogeler) {
    auto* c = new QComboBox(Ebeveyn);
    c->setObjectName(QString::fromLatin1(Ad));
    for (const auto& [metin, deger] : Ogeler) c->addItem(metin, deger);
    return c;
}

// Field name and heading of each column, in display order. DurumKoduChange leaves out the three
// state columns by field name in mode 1, so a renamed field has to be changed there too.
const QList<std::pair<const char*, const char*>> kKolonlar{{"EFATURA_TURU", "E-Fatura Türü"},
                                                           {"FATDURUM", "Fatura Türü"},
                                                           {"FATURA_NO", "Fatura No"},
                                                           {"EFATURA_FATURANO", "E-Fatura ID"},
                                                           {"TARIHI", "Fatura Tarihi"},
                                                           {"EFATURA_SENARYO", "Senaryo"},
                                                           {"EFATURA_GIB_DURUM", "Gönderim Durumu"},
                                                           {"EFATURA_GOND_TARIHI", "Gönderim Tarihi"},
                                                           {"EFATURA_ACIKLAMA", "Durum Açıklama"},
                                                           {"CARIKODU", "Cari Kodu"},
                                                           {"UNVANI", "Ticari Unvanı"},
                                                           {"ADISOYADI", "Yetkilisi"},
                                                           {"ILCE1", "İlçesi"},
                                                           {"IL1", "İli"},
                                                           {"ULKESI", "Ülkesi"},
                                                           {"TOPLAM_GENEL", "Genel Toplam"},
                                                           {"FATURA_NO_NURV", "Fatura Seri"},
                                                           {"ACIKLAMA_2", "Açıklama"},
                                                           {"PAZ_PERSONEL", "Pazarlamacı"}};

// Indexed by mode minus 1, so the order is bound to the mode numbers.
const char* const kBasliklar[] = {"e-Fatura Gönderimi", "e-Fatura Durum Sorgula", "Gönderilmiş e-Faturalar"};

// A typed time as the bound of SAATI (null when the edit is blank).
QVariant saatDegeri(const TZtTimeEdit* E) {
    // Blank has to differ from 00:00, which is a real bound.
    if (E->IsEmpty()) return {};
    // Time() is a fraction of a day: 0.75 gives 64800 seconds, hence 18:00. Rounding to whole
    // seconds removes floating point residue, and the remainder turns a full day of 86400 seconds
    // into 00:00 instead of an invalid time.
    return QTime::fromMSecsSinceStartOfDay(int(std::lround(E->Time() * 86400)) % 86400 * 1000);
}
} // namespace

TF_EFaturaF::TF_EFaturaF(QWidget* owner) : TListeFormF(QStringLiteral("F_EFaturaF"), Aile::Sabit, owner) {
    // shown beside the main window, freed when closed
    setAttribute(Qt::WA_DeleteOnClose);
    ZTFormHeader1->SetTitle(T(kBasliklar[0]));
    Fatura_Q = std::make_unique<TZtAdQuery>(D_Genel->Lumora_DB, &D_Genel->Lumora_Tr);
    ListeSorgusuAta(Fatura_Q.get());
    Fatura_S = std::make_unique<db::DataSource>(Fatura_Q.get());
    ZTRXDBGrid1->SetDataSource(Fatura_S.get());
    AnaTablolar = {QStringLiteral("FATURA")};
    // The alias F is the one used in FiltreUygula's FROM clause and in its conditions, so the
    // three have to change together.
    SayimTablosu = QStringLiteral("FATURA F");
    SayimAnahtari = QStringLiteral("F.BLFTKODU");

    TabSheet1 = Sekme("TabSheet1", "Filtreleme");
    // The order of the choices is the index into the tipler table of FiltreUygula; the last one,
    // index 3, covers all the kinds listed there.
    RadioFATTIPI = Radyo(TabSheet1, "RadioFATTIPI", "Fatura Tipi", {T("Alış"), T("Satış"), T("İade"), T("Tümü")}, 3);
    Satir(TabSheet1, "", RadioFATTIPI);
    DateTARIH1 = TarihEdit(TabSheet1, "DateTARIH1");
    DateTARIH2 = TarihEdit(TabSheet1, "DateTARIH2");
    {
        auto* g = new QGroupBox(T("Fatura Tarihi"), TabSheet1);
        g->setObjectName(QStringLiteral("GroupBoxTARIH"));
        auto* l = new QGridLayout(g);
        // Builds one line of the group and returns its time edit. Its parameter Satir hides the
        // frame's method of the same name inside the lambda; the call after the two lines uses the
        // method again.
        const auto satir = [&](int Satir, const char* Etiket, TsDBDateEdit* Tarih, const char* SaatAdi) {
            auto* saat = new TZtTimeEdit(g);
            saat->setObjectName(QString::fromLatin1(SaatAdi));
            saat->setMaximumWidth(60);
            // Enter filters, "Temizle" empties it
            saat->installEventFilter(this);
            // These edits are created here and not by the frame's helpers, so they are added to
            // its list by hand.
            Editler << saat;
            l->addWidget(new QLabel(T(Etiket), g), Satir, 0);
            l->addWidget(Tarih, Satir, 1);
            l->addWidget(saat, Satir, 2);
            return saat;
        };
        EditSAAT1 = satir(0, "Tarihinden", DateTARIH1, "EditSAAT1");
        EditSAAT2 = satir(1, "Tarihine", DateTARIH2, "EditSAAT2");
        Satir(TabSheet1, "", g);
    }
    EditFaturaNo1 = MetinEdit(TabSheet1, "EditFaturaNo1");
    EditFaturaNo2 = MetinEdit(TabSheet1, "EditFaturaNo2");
    AralikKutusu(TabSheet1, "GroupBoxFATNO", "Fatura No", EditFaturaNo1, EditFaturaNo2);
    // the invoice module's send names one invoice here
    EditFaturaNo = MetinEdit(TabSheet1, "EditFaturaNo");
    // Hidden but still active: FiltreUygula compares it for equality whenever it holds text.
    EditFaturaNo->setVisible(false);
    // the frame's account search (F5) fills the edit of this name
    EditCRKODU1 = MetinEdit(TabSheet1, "EditCARIKODU");
    Satir(TabSheet1, "Cari Kodu", EditCRKODU1);

    PanelDRMFiltre = new QWidget(TabSheet1);
    PanelDRMFiltre->setObjectName(QStringLiteral("PanelDRMFiltre"));
    auto* fl = new QFormLayout(PanelDRMFiltre);
    fl->setContentsMargins(0, 0, 0, 0);
    // Starts with the blank item only; GosterIlk adds the states found in the database.
    ComboDRM = degerKombo(PanelDRMFiltre, "ComboDRM", {{QStringLiteral(" "), QVariant()}});
    ComboGONDTIPI = degerKombo(PanelDRMFiltre, "ComboGONDTIPI",
                               {{QStringLiteral(" "), QVariant()}, {T("Kağıt"), 1}, {T("Elektronik"), 2}});
    ComboYAZDIRILDI =
        degerKombo(PanelDRMFiltre, "ComboYAZDIRILDI", {{T("Tümü"), QVariant()}, {T("Evet"), 1}, {T("Hayır"), 0}});
    fl->addRow(T("Durumu"), ComboDRM);
    fl->addRow(T("Gönderim Tipi"), ComboGONDTIPI);
    fl->addRow(T("Yazdırıldı"), ComboYAZDIRILDI);
    BtnEFATYAZDIR = new QPushButton(T("Yazdır"), PanelDRMFiltre);
    BtnEFATYAZDIR->setObjectName(QStringLiteral("BtnEFATYAZDIR"));
    BtnEFATYAZDIR->setAutoDefault(false);
    fl->addRow(BtnEFATYAZDIR);
    if (auto* l = qobject_cast<QFormLayout*>(TabSheet1->layout())) l->addRow(PanelDRMFiltre);

    // sending (mode 1) and the state query (mode 2) below the filters
    auto* panel = qobject_cast<QVBoxLayout*>(Panel1->layout());
    PanelGONDERIM = new QWidget(Panel1);
    PanelGONDERIM->setObjectName(QStringLiteral("PanelGONDERIM"));
    auto* gl = new QVBoxLayout(PanelGONDERIM);
    gl->setContentsMargins(0, 0, 0, 0);
    auto* sec = new QHBoxLayout;
    ZtWinButton1 = new QPushButton(T("Tümünü Seç"), PanelGONDERIM);
    ZtWinButton1->setObjectName(QStringLiteral("ZtWinButton1"));
    ZtWinButton2 = new QPushButton(T("Seçimi Kaldır"), PanelGONDERIM);
    ZtWinButton2->setObjectName(QStringLiteral("ZtWinButton2"));
    sec->addWidget(ZtWinButton1);
    sec->addWidget(ZtWinButton2);
    gl->addLayout(sec);
    sBitBtnZT2 = new QPushButton(QStringLiteral("..."), PanelGONDERIM);
    sBitBtnZT2->setObjectName(QStringLiteral("sBitBtnZT2"));
    sBitBtnZT2->setToolTip(T("Seçenekler"));
    sec->addWidget(sBitBtnZT2);
    BtnGONDER = new QPushButton(T("Seçilenleri Gönder"), PanelGONDERIM);
    BtnGONDER->setObjectName(QStringLiteral("BtnGONDER"));
    gl->addWidget(BtnGONDER);
    auto* not_ = new QLabel(T("Birden fazla seçim yapmak için Ctrl + Mouse' un sol tuşunu kullanınız."), PanelGONDERIM);
    not_->setWordWrap(true);
    gl->addWidget(not_);
    PanelDURUMSRG = new QWidget(Panel1);
    PanelDURUMSRG->setObjectName(QStringLiteral("PanelDURUMSRG"));
    auto* dl = new QVBoxLayout(PanelDURUMSRG);
    dl->setContentsMargins(0, 0, 0, 0);
    BtnDURUMSRG = new QPushButton(T("Durum Sorgula"), PanelDURUMSRG);
    BtnDURUMSRG->setObjectName(QStringLiteral("BtnDURUMSRG"));
    dl->addWidget(BtnDURUMSRG);
    for (QPushButton* b : {ZtWinButton1, ZtWinButton2, sBitBtnZT2, BtnGONDER, BtnDURUMSRG}) b->setAutoDefault(false);
    // A popup, so a click outside closes it. The check boxes live in it for as long as the form
    // does, and GonderExecute reads them whether or not it was ever opened.
    PanelSecenek = new QDialog(this, Qt::Popup);
    PanelSecenek->setObjectName(QStringLiteral("PanelSecenek"));
    PanelSecenek->setWindowTitle(T("Seçenekler"));
    auto* sl = new QVBoxLayout(PanelSecenek);
    auto* sg = new QGroupBox(T("Kağıt olarak kaydedilen E-Arşiv faturalarını"), PanelSecenek);
    auto* sgl = new QVBoxLayout(sg);
    CheckEArsivKagitYazdir = new QCheckBox(T("Otomatik Yazdır"), sg);
    CheckEArsivKagitYazdir->setObjectName(QStringLiteral("CheckEArsivKagitYazdir"));
    CheckEArsivKagitGoruntule = new QCheckBox(T("Görüntüle"), sg);
    CheckEArsivKagitGoruntule->setObjectName(QStringLiteral("CheckEArsivKagitGoruntule"));
    sgl->addWidget(CheckEArsivKagitYazdir);
    sgl->addWidget(CheckEArsivKagitGoruntule);
    sl->addWidget(sg);
    auto* sBitBtnZT1 = new QPushButton(T("Tamam"), PanelSecenek);
    sBitBtnZT1->setObjectName(QStringLiteral("sBitBtnZT1"));
    sBitBtnZT1->setAutoDefault(false);
    sl->addWidget(sBitBtnZT1);
    connect(sBitBtnZT1, &QPushButton::clicked, PanelSecenek, &QDialog::accept);
    connect(sBitBtnZT2, &QPushButton::clicked, this, [this] {
        // Placed at each opening, directly under the button, because the form may have been moved
        // since.
        PanelSecenek->move(sBitBtnZT2->mapToGlobal(QPoint(0, sBitBtnZT2->height())));
        PanelSecenek->show();
    });
    if (panel) {
        panel->insertWidget(1, PanelGONDERIM);
        panel->insertWidget(2, PanelDURUMSRG);
    }

    // manual approval: the GUID of an invoice the integrator already holds
    PanelMnlFtOnay = new QDialog(this);
    PanelMnlFtOnay->setObjectName(QStringLiteral("PanelMnlFtOnay"));
    PanelMnlFtOnay->setWindowTitle(T("Manuel Fatura Onaylama"));
    auto* ol = new QVBoxLayout(PanelMnlFtOnay);
    auto* gs = new QHBoxLayout;
    gs->addWidget(new QLabel(QStringLiteral("GUID"), PanelMnlFtOnay));
    EditGUID = new QLineEdit(PanelMnlFtOnay);
    EditGUID->setObjectName(QStringLiteral("EditGUID"));
    // Leaves room for blanks around a pasted GUID, which sBitBtnZT3Click trims.
    EditGUID->setMaxLength(60);
    gs->addWidget(EditGUID);
    ol->addLayout(gs);
    auto* bl = new QHBoxLayout;
    sBitBtnZT3 = new QPushButton(T("Tamam"), PanelMnlFtOnay);
    sBitBtnZT3->setObjectName(QStringLiteral("sBitBtnZT3"));
    auto* iptal = new QPushButton(T("İptal"), PanelMnlFtOnay);
    iptal->setObjectName(QStringLiteral("sBitBtnZT4"));
    for (QPushButton* b : {sBitBtnZT3, iptal}) {
        b->setAutoDefault(false);
        bl->addWidget(b);
    }
    ol->addLayout(bl);
    connect(iptal, &QPushButton::clicked, PanelMnlFtOnay, &QDialog::reject);
    connect(sBitBtnZT3, &QPushButton::clicked, this, [this] {
        platform::runAtBoundary([this] {
            sBitBtnZT3Click();
            return true;
        });
    });

    // Buttons, keys and toolbar all go through these actions, so each operation has a single entry
    // and its mode can be switched in one place, DurumKoduChange.
    Gonder = eylem("Gonder", "Seçilenleri Gönder", QKeySequence(Qt::Key_F7), [this] { GonderExecute(); });
    MnlFtOnayla = eylem("MnlFtOnayla", "Mnl.Ft.Ony.", {}, [this] { MnlFtOnaylaExecute(); });
    MnlFtOnayla->setToolTip(T("Manuel Fatura Onaylama"));
    SpeedMnlFtOnay = new QToolButton(ToolBar1);
    SpeedMnlFtOnay->setObjectName(QStringLiteral("SpeedMnlFtOnay"));
    SpeedMnlFtOnay->setDefaultAction(MnlFtOnayla);
    // Put in front of the first action, or at the end when the toolbar is empty, as value(0) is
    // null then. The returned action is kept because a widget in a toolbar is shown and hidden
    // through it, not through the widget.
    mnlFtOnayTusu_ = ToolBar1->insertWidget(ToolBar1->actions().value(0), SpeedMnlFtOnay);
    QAction* durum = eylem("DurumSorgula", "Durum Sorgula", {}, [this] { BtnDURUMSRGClick(); });
    QAction* tumu = eylem("TumunuSec", "Tümünü Seç", {}, [this] { ZtWinButton1Click(); });
    QAction* kaldir = eylem("SecimiKaldir", "Seçimi Kaldır", {}, [this] { ZtWinButton2Click(); });
    connect(BtnGONDER, &QPushButton::clicked, Gonder, &QAction::trigger);
    connect(BtnDURUMSRG, &QPushButton::clicked, durum, &QAction::trigger);
    QAction* yazdir = eylem("PDFYazdir", "Yazdır", {}, [this] { BtnEFATYAZDIRClick(); });
    connect(BtnEFATYAZDIR, &QPushButton::clicked, yazdir, &QAction::trigger);
    connect(ZtWinButton1, &QPushButton::clicked, tumu, &QAction::trigger);
    connect(ZtWinButton2, &QPushButton::clicked, kaldir, &QAction::trigger);
    KartAc->setText(T("Faturayı Aç"));
    // the status bar: " Listelenen Kayıt Sayısı", the count, "?"
    StatusPanel[0]->setText(T(" Listelenen Kayıt Sayısı"));
    ZtWinButtonKayitSayisi->setText(QStringLiteral("?"));
    ZtWinButtonKayitSayisi->setToolTip(T("Listelenen kayıt sayısını göster"));
    StatusBar1->removeWidget(ZtWinButtonKayitSayisi);
    StatusBar1->insertWidget(2, ZtWinButtonKayitSayisi);
    // Needed because removeWidget hides the button it takes out of the status bar.
    ZtWinButtonKayitSayisi->show();
    JvFormStorage1 = new TZtFormStorage(this);
    JvFormStorage1->setObjectName(QStringLiteral("JvFormStorage1"));
    // Only the two printing options are remembered between uses; the filters are not. done() saves
    // them.
    JvFormStorage1->StoredProps = {QStringLiteral("CheckEArsivKagitYazdir.checked"),
                                   QStringLiteral("CheckEArsivKagitGoruntule.checked")};

    Kolonlar(ZTRXDBGrid1, kKolonlar);
    Hepsi->setShortcut({});
    Clear->setShortcut(QKeySequence(Qt::Key_F3));
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Clear"), QStringLiteral("KartAc"), QStringLiteral("Arama"),
                  QStringLiteral("Gonder"), QStringLiteral("MnlFtOnayla"), QStringLiteral("DurumSorgula"),
                  QStringLiteral("TumunuSec"), QStringLiteral("SecimiKaldir"), QStringLiteral("PDFYazdir"),
                  QStringLiteral("Kapat")});
    FormHazirla();
    // Comes last, since it reaches for the panels, actions and combos created above.
    DurumKoduChange();
}

// The grids are released first, while the query and its data source still exist; the members go
// after this body.
TF_EFaturaF::~TF_EFaturaF() {
    GridleriBirak();
    Fatura_Q->close();
}

QString TF_EFaturaF::EFaturaTuruMetni(int Tur) {
    switch (Tur) {
    case 1: return T("e-Fatura");
    case 2: return T("e-Arşiv");
    default: return {};
    }
}

QString TF_EFaturaF::SenaryoMetni(int Senaryo) {
    switch (Senaryo) {
    case 1: return T("Temel Fatura");
    case 2: return T("Ticari Fatura");
    default: return {};
    }
}

// 0 and 2 share one text, as do 1 and 3. KartAcIslem groups the numbers in the same way when it
// picks the menu entry.
QString TF_EFaturaF::FatDurumMetni(int FatDurum) {
    switch (FatDurum) {
    case 0:
    case 2: return T("Satış Fat.");
    case 1:
    case 3: return T("Satış İade");
    case 4: return T("Alış Fat.");
    case 5: return T("Alış İade");
    default: return {};
    }
}

// A caller that set OperationMessage receives the text with true for an error, and no box opens.
// BilgiMesaji does the same with false.
void TF_EFaturaF::HataMesaji(const QString& Mesaj, QWidget* Kontrol) {
    if (OperationMessage) OperationMessage(true, Mesaj);
    else mesaj(Mesaj, Kontrol);
}

void TF_EFaturaF::BilgiMesaji(const QString& Mesaj, QWidget* Kontrol) {
    if (OperationMessage) OperationMessage(false, Mesaj);
    else mesaj(Mesaj, Kontrol);
}

void TF_EFaturaF::KayitYok() { mesaj(T("Listelenmiş kayıt bulunamadı."), ZTRXDBGrid1); }

void TF_EFaturaF::showEvent(QShowEvent* e) {
    TListeFormF::showEvent(e);
    // Only the first showing moves the focus; a later one leaves it where the user had it.
    if (odaklandi_) return;
    odaklandi_ = true;
    DateTARIH1->setFocus();
}

void TF_EFaturaF::done(int r) {
    // the option boxes are kept for the next use (a dialog's end sends no close event)
    if (isVisible()) JvFormStorage1->SaveFormPlacement();
    // Has to follow the test above, because the base call hides the form and isVisible() would
    // then be false.
    TListeFormF::done(r);
}

// The SQL condition of the current mode. It is appended directly behind other conditions, so a
// text that is not empty has to bring its own AND.
QString TF_EFaturaF::durumSarti() const { return EFaturaDurumSarti(FormDurumKodu()); }

// To be called whenever the mode changes: it refits the whole form and ends by clearing the
// filters.
void TF_EFaturaF::DurumKoduChange() {
    const int mod = FormDurumKodu();
    // The range test guards the array; for another mode number the title stays as it was.
    if (mod >= 1 && mod <= 3) ZTFormHeader1->SetTitle(T(kBasliklar[mod - 1]));
    if (mod == 1) {
        // nothing is sent yet: no state columns
        QList<std::pair<const char*, const char*>> l;
        for (const auto& k : kKolonlar)
            if (qstrcmp(k.first, "EFATURA_GIB_DURUM") && qstrcmp(k.first, "EFATURA_GOND_TARIHI") &&
                qstrcmp(k.first, "EFATURA_ACIKLAMA"))
                l << k;
        Kolonlar(ZTRXDBGrid1, l);
    }
    // Several rows can be picked only for sending. The state query and the printing work on the
    // whole list instead.
    ZTRXDBGrid1->SetMultiSelect(mod == 1);
    // the panels of the mode; the actions follow them
    PanelGONDERIM->setVisible(mod == 1);
    PanelDURUMSRG->setVisible(mod == 2);
    PanelDRMFiltre->setVisible(mod == 2 || mod == 3);
    if (QAction* y = findChild<QAction*>(QStringLiteral("PDFYazdir"))) y->setEnabled(mod == 2 || mod == 3);
    // Switched off as well as hidden, so that F7 has no effect in the other modes. The methods
    // behind them test the mode once more.
    for (QAction* a : {Gonder, MnlFtOnayla}) {
        a->setVisible(mod == 1);
        a->setEnabled(mod == 1);
    }
    mnlFtOnayTusu_->setVisible(mod == 1);
    if (QAction* d = findChild<QAction*>(QStringLiteral("DurumSorgula"))) {
        d->setVisible(mod == 2);
        d->setEnabled(mod == 2);
    }
    for (const char* ad : {"TumunuSec", "SecimiKaldir"})
        if (QAction* a = findChild<QAction*>(QString::fromLatin1(ad))) a->setEnabled(mod == 1);
    ClearExecute();
}

void TF_EFaturaF::GosterIlk() {
    Fatura_Q->close();
    // the states found among the mode's invoices
    ComboDRM->clear();
    ComboDRM->addItem(QStringLiteral(" "), QVariant());
    const int mod = FormDurumKodu();
    if (mod != 2 && mod != 3) return;
    try {
        TZtAdQuery q(D_Genel->Lumora_DB, &D_Genel->Lumora_Tr);
        // Groups by text and number, so one state with two descriptions gives two items. Both
        // carry the same number, and choosing either lists the invoices of both.
        q.setSql(QStringLiteral("SELECT EFATURA_ACIKLAMA, EFATURA_GIB_DURUM FROM FATURA F  WHERE EFATURA_KULLAN=1 AND "
                                "EFATURA_GIB_DURUM > 0 ") +
                 durumSarti() + QStringLiteral(" GROUP BY EFATURA_ACIKLAMA, EFATURA_GIB_DURUM ORDER BY 1,2"));
        if (!q.transaction().active()) q.transaction().start();
        q.open();
        for (q.first(); !q.eof(); q.next())
            ComboDRM->addItem(q.field(0).asString(), q.field(1).asInteger());
        q.close();
    } catch (const std::exception&) {
        // the list stays without states
    }
}

void TF_EFaturaF::TemizleEk() {
    // Item 0 of each combo has no value and therefore adds no condition.
    for (QComboBox* c : {ComboDRM, ComboGONDTIPI, ComboYAZDIRILDI}) c->setCurrentIndex(0);
}

// Rebuilds the whole statement from the edits each time. Fixed texts go in through Sabit, while
// typed values are passed as bound parameters and never become part of the SQL.
void TF_EFaturaF::FiltreUygula() {
    const int mod = FormDurumKodu();
    liste::TKosullar kosul;
    static const char* const tipler[] = {"AND F.FATDURUM=-1", "AND F.FATDURUM IN (0,2)", "AND F.FATDURUM=5",
                                         "AND F.FATDURUM IN(0,2,5)"};
    const int tip = RadioFATTIPI->ItemIndex();
    // With no choice marked the index is -1 and the kind is not restricted.
    if (tip >= 0 && tip < 4) kosul.Sabit(QString::fromLatin1(tipler[tip]));
    kosul.TarihAraligi(QStringLiteral("F.TARIHI"), DateTARIH1->Date(), DateTARIH2->Date());
    // Time is a condition of its own beside the date: three days with 09:00 to 12:00 list the
    // mornings of all three days, not one span from the first 09:00 to the last 12:00.
    for (auto [e, islec] : {std::pair{EditSAAT1, ">="}, std::pair{EditSAAT2, "<="}})
        if (const QVariant t = saatDegeri(e); t.isValid()) kosul.Karsilastir(QStringLiteral("F.SAATI"), islec, t);
    const auto metin = [&](QLineEdit* e, const char* islec) {
        const QString t = e->text().trimmed();
        if (!t.isEmpty()) kosul.Karsilastir(QStringLiteral("F.FATURA_NO"), islec, t);
    };
    metin(EditFaturaNo1, ">=");
    metin(EditFaturaNo2, "<=");
    metin(EditFaturaNo, "=");
    if (!EditCRKODU1->text().trimmed().isEmpty())
        kosul.Karsilastir(QStringLiteral("F.CARIKODU"), "=", EditCRKODU1->text().trimmed());
    // The combos are visible only in these modes, so elsewhere a value left in them must not
    // narrow the list.
    if (mod == 2 || mod == 3) {
        if (ComboDRM->currentData().isValid())
            kosul.Karsilastir(QStringLiteral("F.EFATURA_GIB_DURUM"), "=", ComboDRM->currentData().toInt());
        if (ComboGONDTIPI->currentData().isValid())
            kosul.Karsilastir(QStringLiteral("F.EFATURA_GONDTIPI"), "=", ComboGONDTIPI->currentData().toInt());
        const QVariant y = ComboYAZDIRILDI->currentData();
        if (y.isValid())
            kosul.Sabit(y.toInt() == 1 ? QStringLiteral("AND COALESCE(F.FATURA_KESILDI,0)=1")
                                       : QStringLiteral("AND COALESCE(F.FATURA_KESILDI,0)=0"));
    }
    // An inner join: an invoice is listed only if its account exists and has EFATURA_KULLAN 1, 2
    // or 3. Cancelled invoices are left out by IPTAL.
    QStringList sql{QStringLiteral("SELECT F.*, C.EMAIL AS CARI_EMAIL FROM FATURA F"),
                    QStringLiteral("JOIN CARI C ON (C.BLCRKODU=F.BLCRKODU)"),
                    QStringLiteral("WHERE F.BLFTKODU > 0 AND C.EFATURA_KULLAN IN(1,2,3) AND F.EFATURA_KULLAN=1"),
                    QStringLiteral("AND F.IPTAL=0")};
    // Sending starts from EFATURA_DURUM 1. GonderExecute looks for 2 when it collects the PDFs of
    // the run, so an invoice in that state no longer appears here.
    if (mod == 1) sql << QStringLiteral("AND F.EFATURA_DURUM=1");
    if (!durumSarti().isEmpty()) sql << durumSarti();
    sql << kosul.Satirlar();
    // The key as second column gives invoices of the same day a fixed order.
    sql << QStringLiteral("ORDER BY F.TARIHI, F.BLFTKODU");
    Fatura_Q->close();
    Fatura_Q->setSql(sql);
    // Follows setSql, as the parameters exist only in the new text; open comes after both.
    kosul.Bagla(*Fatura_Q);
    if (!Fatura_Q->transaction().active()) Fatura_Q->transaction().start();
    Fatura_Q->open();
}

void TF_EFaturaF::FiltreSonrasi() {
    // Attaches one of the static text functions to a field. Only the display changes, so
    // asInteger() elsewhere still returns the number, and a null shows as empty text.
    const auto metin = [this](const char* ad, QString (*f)(int)) {
        if (db::Field* a = Fatura_Q->findField(QString::fromLatin1(ad)))
            a->onGetText = [f](db::Field& F, QString& Metin, bool) { Metin = F.isNull() ? QString() : f(F.asInteger()); };
    };
    metin("EFATURA_TURU", &EFaturaTuruMetni);
    metin("EFATURA_SENARYO", &SenaryoMetni);
    metin("FATDURUM", &FatDurumMetni);
    TutarBicimleri(*Fatura_Q,
                   {"TOPLAM_GENEL", "TOPLAM_KDV", "TOPLAM_ISKONTO", "TOPLAM_ISK_ST", "TOPLAM_ISK_OZ", "TOPLAM_ISK_YZ",
                    "TOPLAM_ARA", "TEVKIFAT_TUTARI_KPB"},
                   {"TOPLAM_DOVIZ", "DVZ_TOPKDV", "DVZ_TOPISK", "TOPLAM_ISK_ST_DVZ", "TOPLAM_ISK_OZ_DVZ",
                    "TOPLAM_ISK_YZ_DVZ", "DVZ_TOPARA", "TEVKIFAT_TUTARI_DVZ"});
    // the marketer's column is hidden at the first list
    if (!pazGizlendi_) {
        // Done once per form, so a user who makes the column visible again keeps it through later
        // filtering.
        pazGizlendi_ = true;
        const int paz = ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("PAZ_PERSONEL"));
        if (paz >= 0) ZTRXDBGrid1->setColumnHidden(paz, true);
    }
    if (isVisible()) ZTRXDBGrid1->setFocus();
}

// Creates the sender once and keeps it for the life of the form. Null means the application
// objects are missing. A sender whose setup failed is returned too, so callers have to ask Hazir()
// or ConnectEFT() before using it.
TEStatetSender_Lumora* TF_EFaturaF::Gonderici() {
    if (gonderici_) return gonderici_.get();
    auto* genel = dynamic_cast<TZtTessaroGenelCmp*>(ZtGenel1);
    if (!genel || !D_Sirket || !D_Genel) return nullptr;
    gonderici_ = std::make_unique<TEStatetSender_Lumora>();
    gonderici_->SetComponent(QStringLiteral("LUMORA"), qint64(SeciliSirketKodu), SeciliCalismaYili, *genel,
                             D_Sirket->Sirket_DB, D_Genel->Lumora_DB);
    return gonderici_.get();
}

// The invoice keys of the selected rows, in list order. withRow reads each row in turn, and the
// result no longer depends on the query, which is rebuilt after the sending.
QList<qint64> TF_EFaturaF::seciliKodlar() {
    QList<qint64> l;
    if (!KayitVar()) return l;
    db::DataSet& d = *Fatura_Q;
    for (int row : ZTRXDBGrid1->SelectedRowsInOrder()) {
        // Rows not fetched yet have no data to read and are left out.
        if (row >= d.fetchedCount()) continue;
        d.withRow(row, [&] { l << qint64(d.fieldByName(QStringLiteral("BLFTKODU")).asFloat()); });
    }
    return l;
}

void TF_EFaturaF::ZtWinButton1Click() {
    if (!KayitVar()) return;
    // Must precede the selection: seciliKodlar skips rows that are not fetched, so without it
    // "select all" would send only the part loaded so far.
    Fatura_Q->fetchAll();
    ZTRXDBGrid1->selectAll();
}

void TF_EFaturaF::ZtWinButton2Click() { ZTRXDBGrid1->clearSelection(); }

void TF_EFaturaF::GonderExecute() {
    if (FormDurumKodu() != 1) return;
    const QList<qint64> kodlar = seciliKodlar();
    if (kodlar.isEmpty()) {
        HataMesaji(T("En az bir kayıt seçmelisiniz."), BtnGONDER);
        return;
    }
    // Asked only when the form is on screen. Run hidden by another module, it goes ahead without a
    // question.
    if (isVisible() &&
        ZtGenel1->MesajYESNO(T("Dikkat : yukarıda seçilen %1 adet fatura için e-Fatura gönderimine başlanılacaktır.")
                                 .arg(kodlar.size())) == mrNo)
        return;
    TEStatetSender_Lumora* g = Gonderici();
    if (!g || !g->Hazir()) {
        // Two cases: a sender with a failed setup explains itself, and a missing one gets the
        // general text.
        HataMesaji(g ? g->KurulumHatasi : T("e-Fatura gönderimi hazırlanamadı."), BtnGONDER);
        return;
    }
    const TGonderimCalismasi c = EFaturalariGonder(*g, kodlar);
    // Kept as a member so that calling code can read the failures after the run.
    SonHatalar = c.Hatalar;
    // the PDFs of paper e-archive invoices sent in this run
    if (CheckEArsivKagitYazdir->isChecked() || CheckEArsivKagitGoruntule->isChecked()) {
        // Goes through all keys of the run, also those that failed; the query decides which of
        // them has a PDF to print or show.
        for (qint64 kod : kodlar) {
            TZtAdQuery q(D_Genel->Lumora_DB, &D_Genel->Lumora_Tr);
            // Reads the row as it is after the sending: sent, e-archive and on paper. Any other
            // invoice gives no row and leaves guid empty.
            q.setSql(QStringLiteral("SELECT EFATURA_GUID FROM FATURA WHERE BLFTKODU=:P1 AND EFATURA_DURUM=2 AND "
                                    "EFATURA_TURU=2 AND EFATURA_GONDTIPI=1"));
            q.paramByName(QStringLiteral("P1")).setValue(kod);
            if (!q.transaction().active()) q.transaction().start();
            q.open();
            const QString guid = q.isEmpty() ? QString() : q.field(0).asString().trimmed();
            q.close();
            if (!GUIDGecerli(guid)) continue;
            const QString pdf = g->PDFDosyasi(guid);
            if (!PDFDosyasiMi(pdf)) continue;
            if (CheckEArsivKagitYazdir->isChecked()) PDFYazdir(pdf);
            if (CheckEArsivKagitGoruntule->isChecked()) {
                // DosyaAcici, when set, takes the place of the system's viewer.
                if (DosyaAcici) DosyaAcici(pdf);
                else QDesktopServices::openUrl(QUrl::fromLocalFile(pdf));
            }
        }
    }
    if (c.Hatalar.isEmpty()) {
        QString m;
        if (isVisible()) {
            m = T("İşlem tamamlandı.");
        } else {
            // On a hidden form the message names the document type of the current row, or e-Fatura
            // when no list is open.
            const int tur = Fatura_Q->active() ? Fatura_Q->fieldByName(QStringLiteral("EFATURA_TURU")).asInteger() : 1;
            m = EFaturaTuruMetni(tur) + QLatin1Char(' ') + T("gönderimi tamamlandı.");
        }
        if (!c.Son.Mesaj.isEmpty()) m += kCRLF + c.Son.Mesaj;
        BilgiMesaji(m, BtnGONDER);
    } else {
        // every failure of the run, not only the last one
        QString m = T("%1 fatura gönderildi, %2 fatura gönderilemedi:").arg(c.Gonderilen).arg(c.Hatalar.size());
        BilgiMesaji(m + kCRLF + c.Hatalar.join(kCRLF), BtnGONDER);
    }
    // Runs after the messages and reads the list anew, so invoices whose state changed leave it.
    FiltreleExecute();
}

// Queries the integrator for every listed invoice, selected or not, and stores the answer. One
// invoice with a bad GUID or a failed query is reported and passed over; an exception ends the
// run.
void TF_EFaturaF::BtnDURUMSRGClick() {
    if (FormDurumKodu() != 2) return;
    if (!KayitVar()) {
        mesaj(T("Listelenmiş kayıt bulunamadı."), BtnDURUMSRG);
        return;
    }
    if (isVisible() && ZtGenel1->MesajYESNO(T("Durum kontrol işlemine başlanılsın mı?")) == mrNo) return;
    TEStatetSender_Lumora* g = Gonderici();
    if (!g || !g->Hazir()) {
        HataMesaji(g ? g->KurulumHatasi : T("e-Fatura gönderimi hazırlanamadı."), BtnDURUMSRG);
        return;
    }
    // The rows are copied first, so the network calls and updates below do not depend on the
    // position of the list's cursor.
    struct Satir {
        qint64 kod;
        int tur;
        QString guid, no;
    };
    QList<Satir> satirlar;
    Fatura_Q->disableControls();
    for (Fatura_Q->first(); !Fatura_Q->eof(); Fatura_Q->next())
        satirlar.append({qint64(Fatura_Q->fieldByName(QStringLiteral("BLFTKODU")).asFloat()),
                         Fatura_Q->fieldByName(QStringLiteral("EFATURA_TURU")).asInteger(),
                         Fatura_Q->fieldByName(QStringLiteral("EFATURA_GUID")).asString().trimmed(),
                         Fatura_Q->fieldByName(QStringLiteral("FATURA_NO")).asString()});
    Fatura_Q->enableControls();
    TZtAdConnection& c = D_Genel->Lumora_DB;
    try {
        for (const Satir& s : satirlar) {
            if (!GUIDGecerli(s.guid)) {
                BilgiMesaji(s.no + QStringLiteral(": ") + T("Geçersiz GUID: ") + s.guid, BtnDURUMSRG);
                continue;
            }
            const TFaturaDurum d = g->FaturaDurumSorgulama(s.tur, s.guid);
            if (!d.Sonuc) {
                BilgiMesaji(s.no + QStringLiteral(": ") + d.Mesaj, BtnDURUMSRG);
                continue;
            }
            // One transaction for each invoice: if the tenth fails, the states of the first nine
            // stay saved.
            db::Transaction tr(c);
            tr.start();
            try {
                // At most the first 100 characters of the description are stored.
                c.execute(QStringLiteral("UPDATE FATURA SET EFATURA_GIB_DURUM=?, EFATURA_ACIKLAMA=? WHERE BLFTKODU=?"),
                          {d.InvState, d.InvDesc.left(100), s.kod}, &tr);
                tr.commit();
            } catch (...) {
                tr.rollback();
                throw;
            }
        }
    } catch (...) {
        // The list is refreshed even when the run breaks off, since earlier invoices may already
        // be updated; then the error goes on to the caller.
        FiltreleExecute();
        throw;
    }
    BilgiMesaji(T("İşlem tamamlandı."), BtnDURUMSRG);
    FiltreleExecute();
}

// Draws each page as an image on the current printer, without a dialog. False means that nothing
// could be started or that the painter did not finish.
bool TF_EFaturaF::PDFYazdir(const QString& Dosya) {
#ifdef LUMORA_PDF_YAZDIR
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(Dosya);
    if (!doc || doc->isLocked() || doc->numPages() < 1) return false;
    QPrinter yazici(QPrinter::HighResolution);
    if (!platform::printers::Setup(yazici, platform::printers::CurrentIndex())) return false;
    yazici.setDocName(QFileInfo(Dosya).fileName());
    QPainter p;
    if (!p.begin(&yazici)) return false;
    // Caps the image size: a printer with 1200 dpi gets pages drawn at 300, a sixteenth of the
    // pixels, while one with 200 keeps 200.
    const int dpi = qMin(yazici.resolution(), 300);
    for (int i = 0; i < doc->numPages(); ++i) {
        std::unique_ptr<Poppler::Page> sayfa = doc->page(i);
        if (!sayfa) continue;
        // begin() has already opened the first sheet, so a new one is asked for only from the
        // second page on.
        if (i > 0) yazici.newPage();
        const QImage resim = sayfa->renderToImage(dpi, dpi);
        const QRect alan = p.viewport();
        // The largest size that fits without distortion: an image of 2000 by 3000 in an area of
        // 4000 by 5000 becomes 3333 by 5000.
        const QSize boy = resim.size().scaled(alan.size(), Qt::KeepAspectRatio);
        p.setViewport(alan.x(), alan.y(), boy.width(), boy.height());
        // With the window set to the image's own pixels, drawing at 0,0 fills the viewport exactly
        // and the painter does the scaling.
        p.setWindow(resim.rect());
        p.drawImage(0, 0, resim);
        // Restores the full area, because the next round takes its measure from p.viewport() and
        // would otherwise start from the reduced size.
        p.setViewport(alan);
        p.setWindow(alan);
    }
    return p.end();
#else
    Q_UNUSED(Dosya);
    // In a build without LUMORA_PDF_YAZDIR nothing is printed, so BtnEFATYAZDIRClick marks no
    // invoice as printed.
    return false;
#endif
}

// Prints the PDFs of all listed invoices, fetching those not yet on disk, and ends with a report
// that has one line for each invoice handled.
void TF_EFaturaF::BtnEFATYAZDIRClick() {
    const int mod = FormDurumKodu();
    if (mod != 2 && mod != 3) return;
    if (!KayitVar() || Fatura_Q->fieldByName(QStringLiteral("BLFTKODU")).asFloat() <= 0) {
        mesaj(T("Listelenmiş kayıt bulunamadı."), BtnEFATYAZDIR);
        return;
    }
    if (ZtGenel1->MesajYESNO(T("Dikkat : Listelenmiş tüm faturalar PDF dosyalarından yazdırılacaktır!") + kCRLF +
                             T("Devam etmek istiyor musunuz?"),
                             1) == mrNo)
        return;
    TEStatetSender_Lumora* g = Gonderici();
    // Connects before the loop, even if all PDFs turn out to be on disk already.
    if (!g || !g->ConnectEFT()) {
        BilgiMesaji(T("Entegratör Bağlantısı Kurulamadı."), BtnEFATYAZDIR);
        return;
    }
    struct Satir {
        qint64 kod;
        bool arsiv;
        QString guid, no;
    };
    QList<Satir> satirlar;
    Fatura_Q->disableControls();
    for (Fatura_Q->first(); !Fatura_Q->eof(); Fatura_Q->next())
        satirlar.append({qint64(Fatura_Q->fieldByName(QStringLiteral("BLFTKODU")).asFloat()),
                         Fatura_Q->fieldByName(QStringLiteral("EFATURA_TURU")).asInteger() == 2,
                         Fatura_Q->fieldByName(QStringLiteral("EFATURA_GUID")).asString().trimmed(),
                         Fatura_Q->fieldByName(QStringLiteral("FATURA_NO")).asString()});
    Fatura_Q->enableControls();
    QString rapor;
    TZtAdConnection& c = D_Genel->Lumora_DB;
    // Used for the normal end and for an exception, so the user sees what was printed before a
    // break.
    const auto bitir = [&] {
        FiltreleExecute();
        UzunMesajGoster(T("Yazdırma durumları aşağıdadır;") + kCRLF + kCRLF + rapor);
    };
    try {
        for (const Satir& s : satirlar) {
            // the GUID names the file: only in its own form
            const QString yol = GUIDGecerli(s.guid) ? g->PDFDosyasi(s.guid) : QString();
            if (!yol.isEmpty() && !PDFDosyasiMi(yol)) {
                // fetched under a temporary name; only a whole PDF takes the name
                const QString gecici = yol + QStringLiteral(".part");
                // A remainder of an interrupted earlier fetch must not be mistaken for the new
                // file.
                QFile::remove(gecici);
                QDir().mkpath(QFileInfo(yol).absolutePath());
                if (g->GetPDF(s.guid, gecici, s.arsiv) && PDFDosyasiMi(gecici)) {
                    // QFile::rename does not replace an existing file, so an unusable one under
                    // the final name has to go first.
                    QFile::remove(yol);
                    QFile::rename(gecici, yol);
                }
                // Clears away a failed fetch; after a successful rename there is nothing left to
                // remove.
                QFile::remove(gecici);
            }
            // Tests the file again, since the fetch above may have failed. An empty path, a
            // missing PDF and a failed print all end in the same report line, and the invoice
            // stays unmarked.
            if (yol.isEmpty() || !PDFDosyasiMi(yol) || !PDFYazdir(yol)) {
                rapor += s.no + T(" nolu faturaya ait PDF bulunamadı!") + kCRLF;
                continue;
            }
            rapor += s.no + T(" nolu fatura yazdırıldı.") + kCRLF;
            db::Transaction tr(c);
            tr.start();
            try {
                // Marks the invoice as soon as it is printed and in its own transaction, so a
                // later error does not make printed ones look unprinted. ComboYAZDIRILDI filters
                // on this column.
                c.execute(QStringLiteral("UPDATE FATURA SET FATURA_KESILDI=1 WHERE BLFTKODU=?"), {s.kod}, &tr);
                tr.commit();
            } catch (...) {
                tr.rollback();
                throw;
            }
        }
    } catch (...) {
        bitir();
        throw;
    }
    bitir();
}

void TF_EFaturaF::MnlFtOnaylaExecute() {
    if (FormDurumKodu() != 1) return;
    if (!KayitVar()) {
        mesaj(T("Listelenmiş kayıt bulunamadı."), ZTRXDBGrid1);
        return;
    }
    TEStatetSender_Lumora* g = Gonderici();
    // The connection is made before the dialog opens, so the user does not type a GUID for an
    // integrator that cannot be reached.
    if (!g || !g->ConnectEFT()) {
        mesaj(T("Entegratör Bağlantısı Kurulamadı."));
        return;
    }
    // Offers the GUID stored with the current row, which may be empty. The dialog is modal, so
    // that row is still current when sBitBtnZT3Click reads its key.
    EditGUID->setText(Fatura_Q->fieldByName(QStringLiteral("EFATURA_GUID")).asString());
    PanelMnlFtOnay->exec();
}

// Approves the current invoice under the typed GUID. The dialog closes only on success; after a
// failure it stays open with the text, so the GUID can be corrected.
void TF_EFaturaF::sBitBtnZT3Click() {
    const QString guid = EditGUID->text().trimmed();
    // only a GUID in its own form reaches the integrator and the files
    if (guid.isEmpty() || !GUIDGecerli(guid)) {
        mesaj(T("Eksik/Geçersiz bilgi girişi : ") + QStringLiteral("GUID"), EditGUID);
        return;
    }
    TEStatetSender_Lumora* g = Gonderici();
    if (!g || !KayitVar()) return;
    TSendStatus s;
    g->ManeulFaturaOnayla(qint64(Fatura_Q->fieldByName(QStringLiteral("BLFTKODU")).asFloat()), guid, true, s);
    if (!s.Sonuc) {
        if (!s.Mesaj.isEmpty()) HataMesaji(s.Mesaj, EditGUID);
        return;
    }
    if (!s.Mesaj.isEmpty()) BilgiMesaji(s.Mesaj);
    BilgiMesaji(T("Fatura Başarıyla Onaylandı"));
    PanelMnlFtOnay->accept();
    // Last, because it rebuilds the query from which the key of the approved invoice was read.
    FiltreleExecute();
}

// Opens the current invoice through the main menu entry for its kind, so it follows the same path
// and the same permission check as a choice from the menu.
void TF_EFaturaF::KartAcIslem() {
    qint64 kod = qint64(Fatura_Q->fieldByName(QStringLiteral("BLFTKODU")).asFloat());
    QVariant fd = Fatura_Q->fieldByName(QStringLiteral("FATDURUM")).value();
    // A FATDURUM of 0 counts as unsure here as well and is read again from the table, like a null
    // or a missing key.
    if (kod <= 0 || fd.isNull() || fd.toInt() < 1) {
        // the invoice as it is now, by its key or else by its number
        TZtAdQuery q(D_Genel->Lumora_DB, &D_Genel->Lumora_Tr);
        q.setSql(QStringLiteral("SELECT BLFTKODU, FATDURUM FROM FATURA WHERE ") +
                 (kod > 0 ? QStringLiteral("BLFTKODU=:P1") : QStringLiteral("FATURA_NO=:P1")));
        q.paramByName(QStringLiteral("P1"))
            .setValue(kod > 0 ? QVariant(kod) : QVariant(Fatura_Q->fieldByName(QStringLiteral("FATURA_NO")).asString()));
        if (!q.transaction().active()) q.transaction().start();
        q.open();
        // No matching row gives key 0 and a null kind, and both lead to the message below.
        kod = q.isEmpty() ? 0 : qint64(q.field(0).asFloat());
        fd = q.isEmpty() ? QVariant() : q.field(1).value();
        q.close();
    }
    QString oge;
    // A null kind becomes -1, which falls to the default and leaves oge empty. The names are
    // object names of menu actions and have to match them exactly.
    switch (fd.isNull() ? -1 : fd.toInt()) {
    case 0:
    case 2: oge = QStringLiteral("YeniSatFaturas1"); break;
    case 1:
    case 3: oge = QStringLiteral("Sattanadeler1"); break;
    case 4: oge = QStringLiteral("YeniAlFaturas1"); break;
    case 5: oge = QStringLiteral("Altanadeler1"); break;
    default: break;
    }
    // Null when there is no main window, no known kind or no such entry in the menu; all three get
    // the same message.
    QAction* item = AnaF && !oge.isEmpty() ? AnaF->menuBar()->findChild<QAction*>(oge) : nullptr;
    if (kod < 1 || !item) {
        mesaj(T("İlgili entegrasyon kaydı bulunamadı!"), ZTRXDBGrid1);
        return;
    }
    if (!TZtGenelCmp::MenuItemParentKontrol(item)) {
        // The ampersand marks the shortcut letter in a menu text and is taken out for display.
        mesaj(T("\"%1\" bölümünü görmek için yetkiniz yok.").arg(item->text().remove(QLatin1Char('&'))));
        return;
    }
    // The key is handed over through this variable, since MenuCalistir takes only the menu item.
    // It is set just before the call and reset right after it, so a later opening from the menu
    // does not pick up this invoice.
    AcilacakFaturaKodu = double(kod);
    AnaF->MenuCalistir(item);
    AcilacakFaturaKodu = 0;
}
