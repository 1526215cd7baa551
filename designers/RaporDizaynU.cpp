/*
 * Runs the designer's main window in two modes, report forms and labels, chosen by a constructor
 * flag. Menu and toolbar actions share handlers, which ask Sor about unsaved changes before a
 * design is replaced, let Kaydet or Ac move records between a file and the surface, and then bring
 * the file name, title and changed flag into line. Start-up is split: the constructor sets up a
 * default design, and a single-shot timer later sets the margins and opens the file from the
 * command line. After a design is replaced, the undo history is started anew.
 */
#include "designers/RaporDizaynU.h"
#include "platform/report/BandReport.h"
#include "reporting/engine/prn_etiketU.h"

#include "designers/Diyaloglar.h"
#include "designers/FaturaAyarU.h"
#include "designers/InspectorU.h"
#include "designers/Olcu.h"
#include "designers/RaporBirlestirU.h"
#include "designers/RaporU.h"
#include "designers/ZTBands.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>

#include <stdexcept>

#include <cmath>

namespace tasarim {

namespace {
const QString kSuzgec = QStringLiteral("Lumora Rapor Dosyası (*.lrd)");
const QString kAcmaHatasi = QStringLiteral("Dosya açılırken hata meydana geldi\rUyumsuz dosya olabililir");
const QString kKayitHatasi = QStringLiteral("Kayıt sırasında hata meydana geldi");
} // namespace

// The surface is made first because the property panel takes a pointer to it; the surface gets its
// pointer back afterwards. The callbacks and connections must be in place before FormShow near the
// end, which already clicks the page and fills the panel.
TRaporDizaynF::TRaporDizaynF(const QStringList& Argumanlar, QWidget* parent, bool Etiket)
    : QMainWindow(parent), Etiket(Etiket), FArgumanlar(Argumanlar) {
    setObjectName(QStringLiteral("RaporDizaynF"));
    RaporF = new TRaporF(this, Etiket);
    InspectorF = new TInspectorF(RaporF, this);
    RaporF->InspectorF = InspectorF;
    RaporF->OnDegisti = [this] { setDegisti(true); };
    setCentralWidget(RaporF);
    auto* dock = new QDockWidget(QStringLiteral("Nesneler"), this);
    dock->setObjectName(QStringLiteral("InspectorDock"));
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setWidget(InspectorF);
    addDockWidget(Qt::LeftDockWidgetArea, dock);

    auto eylem = [this](const char* ad, const QString& metin) {
        auto* a = new QAction(metin, this);
        a->setObjectName(QLatin1String(ad));
        return a;
    };
    YeniSablon = eylem("YeniSablon", QStringLiteral("Yeni Şablon"));
    SablonuAc = eylem("SablonuAc", QStringLiteral("Şablonu Aç"));
    KaydetButon = eylem("KaydetButon", QStringLiteral(" Kaydet"));
    KapatButon = eylem("KapatButon", QStringLiteral("Kapat"));
    SecButon = eylem("SecButon", QStringLiteral("Seç"));
    MetinButon = eylem("MetinButon", QStringLiteral("Metin"));
    VeriButon = eylem("VeriButon", QStringLiteral("Veri"));
    // An action group is exclusive by default, so checking one tool unchecks the other two.
    auto* grup = new QActionGroup(this);
    for (QAction* a : {SecButon, MetinButon, VeriButon}) {
        a->setCheckable(true);
        grup->addAction(a);
    }
    SecButon->setChecked(true);
    auto* bar = addToolBar(QStringLiteral("Araçlar"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->addActions({YeniSablon, SablonuAc, KaydetButon, KapatButon});
    bar->addSeparator();
    bar->addActions({SecButon, MetinButon, VeriButon});

    YeniRapor = eylem("YeniRapor", QStringLiteral("Yeni Rapor"));
    FaturaDuzenle = eylem("FaturaDuzenle", QStringLiteral("Fatura Düzenle"));
    RaporBirlestir = eylem("RaporBirlestir", QStringLiteral("Rapor Birleştir"));
    RaporAc = eylem("RaporAc", QStringLiteral("Rapor Aç"));
    KaydetMenu = eylem("KaydetMenu", QStringLiteral("Kaydet"));
    FarkliKaydet = eylem("FarkliKaydet", QStringLiteral("Farklı Kaydet"));
    KapatMenu = eylem("KapatMenu", QStringLiteral("Kapat"));
    Ekle = eylem("Ekle", QStringLiteral("Ekle"));
    Onizleme = eylem("Onizleme", QStringLiteral("Önizleme"));
    if (Etiket) {
        YeniRapor->setText(QStringLiteral("Yeni Etiket Dizaynı"));
        RaporAc->setText(QStringLiteral("Etiket Dizaynı Aç"));
        for (QAction* a : {FaturaDuzenle, RaporBirlestir, Ekle}) a->setVisible(false);
    }
    QMenu* dosya = menuBar()->addMenu(QStringLiteral("Dosya"));
    dosya->setObjectName(QStringLiteral("Dosya"));
    dosya->addActions({YeniRapor, FaturaDuzenle, RaporBirlestir, RaporAc, KaydetMenu, FarkliKaydet});
    dosya->addSeparator();
    dosya->addAction(KapatMenu);
    GeriAl = RaporF->Geri->createUndoAction(this, QStringLiteral("Geri Al"));
    GeriAl->setObjectName(QStringLiteral("GeriAl"));
    GeriAl->setText(QStringLiteral("Geri Al"));
    GeriAl->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Yinele = RaporF->Geri->createRedoAction(this, QStringLiteral("Yinele"));
    Yinele->setObjectName(QStringLiteral("Yinele"));
    Yinele->setText(QStringLiteral("Yinele"));
    Yinele->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QMenu* duzen = menuBar()->addMenu(QStringLiteral("Düzen"));
    duzen->setObjectName(QStringLiteral("Duzen"));
    duzen->addActions({GeriAl, Yinele});
    QMenu* resim = menuBar()->addMenu(QStringLiteral("Resim"));
    resim->setObjectName(QStringLiteral("Resim"));
    resim->addAction(Ekle);
    resim->menuAction()->setVisible(!Etiket);
    if (Etiket) bar->addAction(Onizleme);
    connect(Onizleme, &QAction::triggered, this, [this] { OnizlemeClick(); });
    // Undo and redo apply changes of their own: the texts stay fixed.
    connect(RaporF->Geri, &QUndoStack::undoTextChanged, GeriAl, [this] { GeriAl->setText(QStringLiteral("Geri Al")); });
    connect(RaporF->Geri, &QUndoStack::redoTextChanged, Yinele, [this] { Yinele->setText(QStringLiteral("Yinele")); });
    // Pushing, undoing and redoing all move the index and mark the design as changed. Clearing the
    // stack moves it too, but then the count is 0 and the flag stays as it is. An undo back to the
    // first state still counts as a change, since the undone step remains on the stack.
    connect(RaporF->Geri, &QUndoStack::indexChanged, this, [this] {
        if (RaporF->DegisiklikIzle && RaporF->Geri->count() > 0) setDegisti(true);
    });

    connect(YeniSablon, &QAction::triggered, this, [this] { YeniClick(); });
    connect(YeniRapor, &QAction::triggered, this, [this] { YeniClick(); });
    connect(SablonuAc, &QAction::triggered, this, [this] { AcClick(); });
    connect(RaporAc, &QAction::triggered, this, [this] { AcClick(); });
    connect(KaydetButon, &QAction::triggered, this, [this] { KaydetClick(); });
    connect(KaydetMenu, &QAction::triggered, this, [this] { KaydetClick(); });
    connect(FarkliKaydet, &QAction::triggered, this, [this] { FarkliKaydetClick(); });
    connect(KapatButon, &QAction::triggered, this, [this] { close(); });
    connect(KapatMenu, &QAction::triggered, this, [this] { close(); });
    connect(Ekle, &QAction::triggered, this, [this] { ResimEkleClick(); });
    connect(FaturaDuzenle, &QAction::triggered, this, [this] { FaturaDuzenleClick(); });
    connect(RaporBirlestir, &QAction::triggered, this, [this] { RaporBirlestirClick(); });
    connect(SecButon, &QAction::triggered, this, [this] { RaporF->setMod(TAracModu::Sec); });
    connect(MetinButon, &QAction::triggered, this, [this] { RaporF->setMod(TAracModu::Metin); });
    connect(VeriButon, &QAction::triggered, this, [this] { RaporF->setMod(TAracModu::Veri); });
    // The surface goes back to select mode by itself once an item is placed, and this keeps the
    // buttons in step. setChecked does not emit triggered, so the call does not come back into
    // setMod.
    RaporF->OnModDegisti = [this](TAracModu m) {
        (m == TAracModu::Metin ? MetinButon : m == TAracModu::Veri ? VeriButon : SecButon)->setChecked(true);
    };

    setWindowTitle((Etiket ? QStringLiteral("DRAVOSEN Lumora - Etiket Dizayn ")
                           : QStringLiteral("DRAVOSEN Lumora - Rapor Dizayn ")) +
                   SurumMetni + QStringLiteral("[*]"));
    if (QScreen* s = QGuiApplication::primaryScreen()) setGeometry(5, 1, s->availableGeometry().width() - 10,
                                                                   s->availableGeometry().height() - 40);
    // FormShow clicks the page, which reports a change while tracking is on; the flag is therefore
    // cleared after the defaults are set.
    RaporF->FormShow();
    Varsayilan();
    setDegisti(false);
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(Etiket ? 100 : 200);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    if (!Etiket) Timer1->start();  // the label designer's starts at the first activation
}

QString TRaporDizaynF::raporlar() const { return ProgramKlasoru(QStringLiteral("Raporlar")); }

// Keeps two things together: the flag that Sor tests and the window's modified state, which shows
// a mark at the [*] in the title.
void TRaporDizaynF::setDegisti(bool d) {
    FDegisti = d;
    setWindowModified(d);
}

void TRaporDizaynF::baslik(bool Yol) {
    QString t = (Etiket ? QStringLiteral("DRAVOSEN - Etiket Dizayn ") : QStringLiteral("DRAVOSEN - Rapor Dizayn ")) +
                SurumMetni;
    if (Yol) t += QStringLiteral(" - ") + FDosya;
    setWindowTitle(t + QStringLiteral("[*]"));
}

// Makes the page the current subject without marking the design as changed. Select mode has to be
// set before the click, or an active text or data tool would place an item at 0, 0. Tracking is
// put back to its earlier state, not switched on, so a caller that has turned it off keeps it off.
void TRaporDizaynF::sayfaSec() {
    const bool eski = RaporF->DegisiklikIzle;
    RaporF->DegisiklikIzle = false;
    RaporF->setMod(TAracModu::Sec);
    RaporF->Panel1Click(QPoint());
    RaporF->DegisiklikIzle = eski;
}

// The first activation builds the command line, once. In label mode it also starts the timer, so
// the start-up work waits until the window is active.
bool TRaporDizaynF::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && !FKomutHazir) {
        FKomutSatiri = FArgumanlar.join(QLatin1Char(' '));
        FKomutHazir = true;
        if (Etiket) Timer1->start();
    }
    return QMainWindow::event(e);
}

// Second half of the start. The report designer's timer runs from the constructor and can fire
// before the window is activated, so the command line is built here if that has not happened yet.
// The arguments are joined with spaces: an unquoted path such as "Aylik Satis.lrd" arrives as two
// arguments and becomes one path again.
void TRaporDizaynF::Timer1Timer() {
    Timer1->stop();
    if (!FKomutHazir) {
        FKomutSatiri = FArgumanlar.join(QLatin1Char(' '));
        FKomutHazir = true;
    }
    InspectorF->show();
    RaporF->show();
    if (Etiket) {
        RaporF->ESayfa.SolBosluk = RaporF->ESayfa.SagBosluk = int(std::lround(7 * F));
        RaporF->ESayfa.UstBosluk = RaporF->ESayfa.AltBosluk = int(std::lround(15 * F));
        RaporF->EtiketBoyu();
    } else {
        const int m = Yuvarla(10 * F);
        RaporF->Sayfa.SolBosluk = RaporF->Sayfa.SagBosluk = RaporF->Sayfa.UstBosluk = RaporF->Sayfa.AltBosluk = m;
        RaporF->IsaretleriYerlestir();
    }
    sayfaSec();
    // No arguments, or text that names no existing file, leave the default design in place without
    // a message; the warning is for a file that is there but cannot be read.
    if (!FKomutSatiri.isEmpty() && QFileInfo(FKomutSatiri).isFile()) {
        if (Ac(FKomutSatiri)) {
            FDosya = FKomutSatiri;
            sayfaSec();
            baslik(true);
            FIlk = false;
        } else {
            MesajGoster(this, MesajTuru::Uyari, QStringLiteral("Dikkat"), kAcmaHatasi);
        }
    }
    // The loaded or default design becomes the base of the undo history, so undo cannot go back to
    // the state before start-up was done.
    RaporF->GecmisiSifirla();
    setDegisti(false);
    // Row 1 is among the report page's rows but not among the label page's, which begin at 12.
    if (InspectorF->SatirGorunur(1)) InspectorF->P5Click(1);
}

// Resets page, margins, lines and bands but deletes no items; YeniClick runs Temizle first for
// that. In label mode the band part is passed over.
void TRaporDizaynF::Varsayilan() {
    if (Etiket) {
        RaporF->ESayfa = TEtiketSayfasi::Varsayilan();
        RaporF->EAralikYuvarla = false;
        RaporF->Sayfa = TSayfa();
        RaporF->EtiketBoyu();
        sayfaSec();
        return;
    }
    RaporF->SayfaBoyutu(794, 1123);
    const int m = Yuvarla(10 * F);
    RaporF->Sayfa = TSayfa();
    RaporF->Sayfa.SolBosluk = RaporF->Sayfa.SagBosluk = RaporF->Sayfa.UstBosluk = RaporF->Sayfa.AltBosluk = m;
    RaporF->ZTBands1->LeftLine = RaporF->ZTBands1->RightLine = RaporF->ZTBands1->TopLine =
        RaporF->ZTBands1->BottomLine = false;
    for (int n = 1; n <= 7; ++n) {
        RaporF->ZTBands1->setGorunur(n, false);
        auto* b = RaporF->ZTBands1->Band(n);
        b->TopLine = b->BottomLine = b->LeftLine = b->RightLine = false;
        b->LineWidth = 1;
        b->LineColor = 0;
        b->DataSet.clear();
        b->setRenk(0x00FFFFFF);
    }
    RaporF->Image1->clear();
    RaporF->Image1->hide();
    // Reads the panel size and the margins, so it has to follow both assignments above.
    RaporF->IsaretleriYerlestir();
    sayfaSec();
}

// Selection is shown through an item's colour, so it is taken off before the records are built. An
// exception from the writer becomes false; the file name, title and changed flag are left to the
// caller.
bool TRaporDizaynF::Kaydet(const QString& DosyaAdi) {
    RaporF->SecimKaldir();
    const QList<dizayn::TRaporKaydi> k = RaporF->Kayitlar();
    RaporF->Gauge1->setRange(0, int(k.size()));
    RaporF->Gauge1->setValue(0);
    RaporF->PanelGauge->show();
    bool ok = true;
    try {
        if (Etiket) dizayn::EtiketDosyasiYaz(DosyaAdi, k);
        else dizayn::RaporDosyasiYaz(DosyaAdi, k);
        RaporF->Gauge1->setValue(int(k.size()));
    } catch (const std::exception&) {
        ok = false;
    }
    RaporF->PanelGauge->hide();
    return ok;
}

// Neither the undo history nor the file name is touched here: callers set both once this has
// returned true. The records are held in k until the read has succeeded, and the old items are
// deleted after that.
bool TRaporDizaynF::Ac(const QString& DosyaAdi) {
    RaporF->PanelGauge->show();
    QList<dizayn::TRaporKaydi> k;
    bool ok = true;
    try {
        k = Etiket ? dizayn::EtiketDosyasiOku(DosyaAdi) : dizayn::RaporDosyasiOku(DosyaAdi);
    } catch (const std::exception&) {
        ok = false;
    }
    if (ok) {
        RaporF->Gauge1->setRange(0, int(k.size()));
        RaporF->Temizle();
        RaporF->Image1->clear();
        RaporF->Image1->hide();
        RaporF->Kur(k);
        RaporF->Gauge1->setValue(int(k.size()));
    }
    RaporF->PanelGauge->hide();
    return ok;
}

// True means the caller may go on: nothing was changed, the user chose No, or the save worked.
// Cancel, a closed file dialog and a failed write all give false, so a design is not dropped when
// saving was asked for and did not happen.
bool TRaporDizaynF::Sor() {
    if (!FDegisti) return true;
    const int c = MesajGoster(this, MesajTuru::Soru, QStringLiteral("Onayla"),
                              QStringLiteral("Yapılan değişiklikler kaydedilsin mi?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (c == QMessageBox::No) return true;
    if (c != QMessageBox::Yes) return false;
    QString ad = FDosya;
    if (ad.isEmpty()) ad = DosyaSor(this, true, raporlar(), kSuzgec, QStringLiteral("lrd"));
    if (ad.isEmpty()) return false;
    if (!Kaydet(ad)) {
        MesajGoster(this, MesajTuru::Uyari, QStringLiteral("Dikkat"), kKayitHatasi);
        return false;
    }
    return true;
}

// Tracking is off while the surface is emptied and reset, so these steps do not count as edits.
// The history is reset once the new page is complete; otherwise the first undo step would lead
// back to the old design.
void TRaporDizaynF::YeniClick() {
    if (!Sor()) return;
    RaporF->DegisiklikIzle = false;
    RaporF->Temizle();
    Varsayilan();
    InspectorF->NesneleriTemizle();
    RaporF->BantlariYerlestir();
    FDosya.clear();
    RaporF->DegisiklikIzle = true;
    RaporF->GecmisiSifirla();
    setDegisti(false);
    baslik(false);
}

// The current name and design are kept until the new file has been read. Building the items and
// selecting the page come before the history reset, which takes the surface as it then stands as
// its base.
void TRaporDizaynF::AcClick() {
    if (!Sor()) return;
    const QString ad = DosyaSor(this, false, raporlar(), kSuzgec, QStringLiteral("lrd"));
    if (ad.isEmpty()) return;
    if (!Ac(ad)) {
        MesajGoster(this, MesajTuru::Uyari, QStringLiteral("Dikkat"), kAcmaHatasi);
        return;
    }
    FDosya = ad;
    RaporF->BantlariYerlestir();
    sayfaSec();
    RaporF->GecmisiSifirla();
    setDegisti(false);
    baslik(true);
}

// Asks for a name if the design has none yet. FDosya takes the name after a successful write, so a
// failed first save leaves the design unnamed and the next one asks again.
void TRaporDizaynF::KaydetClick() {
    QString ad = FDosya;
    if (ad.isEmpty()) ad = DosyaSor(this, true, raporlar(), kSuzgec, QStringLiteral("lrd"));
    if (ad.isEmpty()) return;
    if (!Kaydet(ad)) {
        MesajGoster(this, MesajTuru::Uyari, QStringLiteral("Dikkat"), kKayitHatasi);
        return;
    }
    FDosya = ad;
    baslik(true);
    // Kaydet has removed the selection, so the panel is brought back to the page to match.
    sayfaSec();
    setDegisti(false);
}

void TRaporDizaynF::FarkliKaydetClick() {
    const QString ad = DosyaSor(this, true, raporlar(), kSuzgec, QStringLiteral("lrd"));
    if (ad.isEmpty()) return;
    if (!Kaydet(ad)) {
        MesajGoster(this, MesajTuru::Uyari, QStringLiteral("Dikkat"), kKayitHatasi);
        return;
    }
    FDosya = ad;
    setDegisti(false);
    if (Etiket) setWindowTitle(QStringLiteral("DRAVOSEN - Etiket Dizayn - ") + FDosya + QStringLiteral("[*]"));
    else baslik(true);
}

// Once closing is agreed, the items are removed with tracking off, so emptying the surface does
// not set the changed flag again.
void TRaporDizaynF::closeEvent(QCloseEvent* e) {
    if (!Sor()) {
        e->ignore();
        return;
    }
    RaporF->DegisiklikIzle = false;
    RaporF->Temizle();
    e->accept();
}

// The page takes the picture's size in pixels, and the markers and bands are laid out again for
// it. The picture is lowered so that bands and items stay in front.
void TRaporDizaynF::ResimEkleClick() {
    const QString ad = DosyaSor(this, false, raporlar(),
                                QStringLiteral("Resim Dosyaları (*.bmp *.jpg *.jpeg *.png *.gif)"), QString());
    if (ad.isEmpty() || !QFileInfo(ad).isFile()) return;
    const QPixmap p(ad);
    if (p.isNull()) {
        MesajGoster(this, MesajTuru::Uyari, QStringLiteral("Dikkat"), QStringLiteral("Resim dosyası okunamadı."));
        return;
    }
    RaporF->Image1->setPixmap(p);
    RaporF->Image1->resize(p.size());
    RaporF->Image1->show();
    RaporF->Image1->lower();
    RaporF->SayfaBoyutu(p.width(), p.height());
    RaporF->IsaretleriYerlestir();
    RaporF->Isle(QStringLiteral("Resim"));
    // Isle adds no step if the design records stay the same, as with a picture of exactly the
    // page's size, so the flag is set directly as well.
    setDegisti(true);
}

void TRaporDizaynF::FaturaDuzenleClick() {
    TFaturaAyarF d(RaporF, this);
    d.exec();
}

void TRaporDizaynF::RaporBirlestirClick() {
    TRaporBirlestirF d(this);
    d.exec();
}

// The window lives on this stack frame until the event loop ends. Its activation is what fills in
// the command line and, for labels, starts the timer.
int Basla(const QStringList& Argumanlar, bool Etiket) {
    TRaporDizaynF w(Argumanlar, nullptr, Etiket);
    w.show();
    w.activateWindow();
    return QApplication::exec();
}

// The preview is built from the items on the surface, so unsaved changes are in it. The selection
// goes first, as in Kaydet, because it is held in the items' colour.
void TRaporDizaynF::OnizlemeClick() {
    RaporF->SecimKaldir();
    TEtiketTasarimi t;
    t.Sayfa = RaporF->ESayfa;
    for (auto* o : RaporF->Ogeler()) t.Ogeler << OgeKaydi(o);
    rapor::Tprn_etiketF s;
    report::RowsData veri;
    OnizlemeKur(t, s, veri, RaporF->EAralikYuvarla);
    s.Calistir(veri, false, QStringLiteral("Önizleme"), this);
}

} // namespace tasarim
