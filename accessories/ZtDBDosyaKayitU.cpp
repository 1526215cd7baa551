/*
 * Shows the files attached to one master record and lets the user preview, add, replace, open,
 * print, save and delete them. Hazirla builds the list query on the store's connection and then
 * the controls bound to it; the first showEvent queues IlkAktivasyon, which opens the list. Each
 * move in the list runs Onizle. File contents are read through kayitSatiri, which loads the
 * current row into the store's shared KayitQuery, and closeEvent gives that query its usual
 * statement back. ZtDBResDosya1 has to be set, with its ZtGenel, before Hazirla is called. Button
 * actions run inside sinirda, so the helpers can end an action by throwing.
 */
#include "accessories/ZtDBDosyaKayitU.h"

#include "accessories/ZtDBDosya.h"
#include "accessories/ZtFotoCekU.h"
#include "accessories/ZtScannerU.h"
#ifdef LUMORA_PDF_GORUNUM
#include "accessories/ZtPdfGorunum.h"
#endif
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// Both branches give an empty list when the user cancels, so callers test only isEmpty().
std::function<QStringList(QWidget*, const QString&, bool)> TZtDBDosyaKayitF::DosyaSecici =
    [](QWidget* p, const QString& filter, bool multi) {
        if (multi) return QFileDialog::getOpenFileNames(p, QString(), QString(), filter);
        const QString f = QFileDialog::getOpenFileName(p, QString(), QString(), filter);
        return f.isEmpty() ? QStringList() : QStringList{f};
    };
// The filter offered follows the suffix of the stored name: "plan.pdf" gives "*.pdf", and a name
// without a suffix gives no filter.
std::function<QString(QWidget*, const QString&)> TZtDBDosyaKayitF::KayitYeriSecici = [](QWidget* p, const QString& ad) {
    const QString ext = QFileInfo(ad).suffix();
    return QFileDialog::getSaveFileName(p, QString(), ad, ext.isEmpty() ? QString() : QStringLiteral("*.") + ext);
};
std::function<bool(TZtGenelCmp&, QWidget*, const QString&)> TZtDBDosyaKayitF::WebCamFormu =
    [](TZtGenelCmp& g, QWidget* p, const QString&) {
        TZtFotoCekF f(&g, p);
        return f.exec() == QDialog::Accepted;
    };
// Returns the scanner's error code; Tarayici takes a value above 0 as a failure and then checks
// for the file itself.
std::function<int(TZtGenelCmp&, QWidget*, const QString&)> TZtDBDosyaKayitF::TarayiciOku =
    [](TZtGenelCmp& g, QWidget* p, const QString& file) {
        TZtScanner s;
        s.ZtGenel = &g;
        s.Parent = p;
        s.Execute(file);
        return s.HataKodu;
    };
#ifdef LUMORA_PDF_GORUNUM
std::function<QWidget*(QWidget*)> TZtDBDosyaKayitF::PdfGorunumYap = [](QWidget* p) -> QWidget* {
    return new TZtPdfGorunum(p);
};
#else
// Without the viewer in the build this stays empty; IlkAktivasyon tests it before the call, and
// pdf_ then stays null.
std::function<QWidget*(QWidget*)> TZtDBDosyaKayitF::PdfGorunumYap;
#endif

namespace {
const char* const kTasarimFiltre =
    "Desteklenen Rapor Dosyaları (*.zrp,*.doc,*.odt)|*.zrp;*.doc;*.odt|DRAVOSEN Rapor Dosyasi (*.zrp)|*.zrp|"
    "Microsoft Word Dosyası (*.doc)|*.doc|OpenOffice Writer Dosyası(*.odt)|*.odt|Barkod Yazıcı Dosyası (*.prn)|*.prn";
// "Caption|pattern;pattern|..." as a Qt filter list.
QString qtFiltre(const QString& f) {
    // Parts come in pairs of caption and patterns. "Rapor (*.zrp,*.doc)|*.zrp;*.doc" becomes
    // "Rapor (*.zrp *.doc)": the caption is cut at its first parenthesis and the semicolons turn
    // into spaces, as Qt expects. A last caption without patterns is dropped by the i + 1 test.
    const QStringList p = f.split(QLatin1Char('|'));
    QStringList r;
    for (qsizetype i = 0; i + 1 < p.size(); i += 2) {
        QString caption = p[i];
        const qsizetype par = caption.indexOf(QLatin1Char('('));
        if (par >= 0) caption = caption.left(par).trimmed();
        r << caption + QStringLiteral(" (") + QString(p[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    }
    return r.join(QStringLiteral(";;"));
}
// A button's action at the event boundary: the silent abort ends it quietly,
// any other error goes to the exception report.
void sinirda(const std::function<void()>& f) {
    platform::runAtBoundary([&] {
        f();
        return true;
    });
}
// Shows the message and ends the action when Sart holds.
void durdur(TZtGenelCmp& g, bool Sart, const QString& Mesaj, quint16 Tip) {
    // The abort leaves by exception, so the lines after a durdur call run only when Sart was
    // false. Callers rely on this and do not test anything afterwards.
    if (!Sart) return;
    g.MesajBilgi(Mesaj, Tip);
    db::Abort();
}
// Expects the form uzanti returns: lower case with the leading dot. ".jpg" matches, "jpg" or
// ".JPG" would not.
bool resimUzanti(const QString& ext) {
    static const QStringList l{QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".bmp"),
                               QStringLiteral(".gif"), QStringLiteral(".wmf"),  QStringLiteral(".png")};
    return l.contains(ext);
}
// Takes the text from the last dot on, in lower case: "Foto.JPG" gives ".jpg", "a.tar.gz" gives
// ".gz", and a name without a dot gives an empty string.
QString uzanti(const QString& ad) {
    const qsizetype dot = ad.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 ? ad.mid(dot).toLower() : QString();
}
} // namespace

TZtDBDosyaKayitF::TZtDBDosyaKayitF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("ZtDBDosyaKayitF"));
}

// The child controls are deleted here, while src_ and Dosya_Ds still exist. Members are destroyed
// after this body and the QWidget base would delete its children only after that, so the bound
// controls would otherwise outlive their data source.
TZtDBDosyaKayitF::~TZtDBDosyaKayitF() {
    const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    qDeleteAll(children);
}

// Throws instead of dereferencing a null store, so an action started on a form without its store
// ends as a reported error.
TZtGenelCmp& TZtDBDosyaKayitF::genel() const {
    if (!ZtDBResDosya1 || !ZtDBResDosya1->ZtGenel) throw db::Error(QString::fromUtf8("Dosya deposu bağlanmadı."));
    return *ZtDBResDosya1->ZtGenel;
}

// The link code that ties DOSYA rows to a master record: kind "DIZAYN" with key 7 gives
// "DIZAYN_7". The list, the additions and Esitle all use it, so a change of format would separate
// existing rows from their records.
QString TZtDBDosyaKayitF::BagKodu() const { return KayitMasterTip + QLatin1Char('_') + QString::number(KayitMasterKod); }

void TZtDBDosyaKayitF::Hazirla(const QString& KayitCaption, const QString& Title, bool WEBdeGrns) {
    TZtDBResDosya& s = *ZtDBResDosya1;
    Dosya_Ds = std::make_unique<TZtAdQuery>(s.AdConnection());
    // The ascending key order matters to ekle, whose last() lands on the row with the highest
    // BLKODU.
    Dosya_Ds->setSql(QStringLiteral("SELECT * FROM DOSYA \nWHERE  BAGKODU=:P1\nORDER BY BLKODU"));
    Dosya_Ds->updateTable = QStringLiteral("DOSYA");
    Dosya_Ds->keyFields = QStringLiteral("BLKODU");
    src_ = std::make_unique<db::DataSource>(Dosya_Ds.get());
    auto& d = *Dosya_Ds;
    // No row can be started from the grid, the navigator or the edits; new rows come through the
    // store's DosyaEkle, called from ekle.
    d.beforeInsert = [](db::DataSet&) { db::Abort(); };
    d.onNewRecord = [](db::DataSet& ds) { ds.fieldByName(QStringLiteral("WEBDE_GORUNSUN")).setAsInteger(0); };
    // Aborting here stops the edit before it begins, so a user without the right never reaches a
    // post.
    d.beforeEdit = [this](db::DataSet&) {
        durdur(genel(), !DuzenlemeYetkisi, genel()._(QString::fromUtf8("Kayıt düzenlemek için yetkiniz yok.")), 2);
    };
    d.afterPost = [this](db::DataSet&) {
        genel().TrsCommit(ZtDBResDosya1->AdConnection());
        sayiGoster();
    };
    // The right is checked first, then the user is asked, and only then are the detail rows of
    // this key deleted. An abort in either of the first two steps leaves both the detail rows and
    // the file row untouched.
    d.beforeDelete = [this](db::DataSet& ds) {
        auto& g = genel();
        durdur(g, !SilmeYetkisi, g._(QString::fromUtf8("Kayıt silmek için yetkiniz yok.")), 2);
        if (g.MesajYESNO(g._(QString::fromUtf8("Kayıt silinsin mi?")), 256) != mrYes) db::Abort();
        ZtDBResDosya1->DosyaDetaySil(QString(), ds.fieldByName(QStringLiteral("BLKODU")).asLargeInt());
    };
    // Commits once the row is gone. When that was the last row, the old picture is cleared by
    // hand, as no row is left to preview.
    d.afterDelete = [this](db::DataSet& ds) {
        genel().TrsCommit(ZtDBResDosya1->AdConnection());
        if (ds.isEmpty()) resim_->setPixmap(QPixmap());
        sayiGoster();
    };
    d.afterScroll = [this](db::DataSet&) { Onizle(); };
    // Needs src_, which the controls bind to, and creates header_, caption_, grid_ and the named
    // buttons used below, so it has to stay between the two.
    kur();
    setWindowTitle(Title);
    header_->setText(Title);
    caption_->setText(KayitCaption);
    if (!WEBdeGrns) {
        for (const char* n : {"DBCheckBoxWeb", "SpeedButtonEsitle"})
            if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(n))) w->hide();
        // The panel gives up 20 pixels for the hidden web row: a height hint of 120 becomes 100.
        // The max keeps a small hint from going negative.
        kayitPanel_->setFixedHeight(std::max(0, kayitPanel_->sizeHint().height() - 20));
        // Runs from the last column down, so deleting one does not shift the index of a column
        // still to be checked.
        for (int i = grid_->KolonSayisi() - 1; i >= 0; --i)
            if (grid_->KolonAlani(i) == QLatin1String("WEBDE_GORUNSUN")) grid_->KolonSil(i);
    }
    // Read once here, so xVaryantKodu must be set before Hazirla for the button to appear.
    if (QWidget* vr = findChild<QWidget*>(QStringLiteral("BtnVaryant"))) vr->setVisible(!xVaryantKodu.isEmpty());
    // Stored designs are only picked or maintained, so opening, printing and capturing are hidden.
    // The names must match those given in kur, since the result of findChild is used without a
    // null test.
    if (TasarimModu())
        for (const char* n : {"BtnDosyaAc", "BtnYazdir", "BtnWebCam", "BtnTarayici"})
            findChild<QWidget*>(QString::fromLatin1(n))->hide();
    findChild<QWidget*>(QStringLiteral("BtnSec"))->setVisible(TasarimModu());
    if (genel().DBIsUnicode()) genel().FieldToUnicode({Dosya_Ds.get()});
    genel().ControlDilYukle(this);
}

// Builds all controls in code. The object names are more than labels: Hazirla finds several
// controls by them, so renaming one means changing it there too.
void TZtDBDosyaKayitF::kur() {
    auto* box = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    header_ = new QLabel(QString::fromUtf8("Karta Ait Doküman ve Dosyalar"), this);
    header_->setObjectName(QStringLiteral("FormHeader"));
    header_->setStyleSheet(QStringLiteral("color: white; background: #004C8D; padding: 4px;"));
    top->addWidget(header_, 1);
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setObjectName(QStringLiteral("BtnKapat"));
    connect(kapat, &QPushButton::clicked, this, &QWidget::close);
    top->addWidget(kapat);
    box->addLayout(top);
    captionPanel_ = new QWidget(this);
    captionPanel_->setObjectName(QStringLiteral("PanelCaption"));
    auto* cl = new QHBoxLayout(captionPanel_);
    caption_ = new QLabel(captionPanel_);
    caption_->setObjectName(QStringLiteral("LabelCaption"));
    cl->addWidget(caption_);
    captionPanel_->hide();
    box->addWidget(captionPanel_);

    auto* buttons = new QHBoxLayout;
    // The action is captured by value in the click handler because the handler lives on after kur
    // returns, while this helper and its references are used only inside it.
    auto button = [&](const char* name, const QString& text, std::function<void()> act) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, [act] { sinirda(act); });
        buttons->addWidget(b);
        return b;
    };
    button("BtnDosyaAc", QString::fromUtf8("Dosyayı Aç"), [this] { DosyayiAc(QStringLiteral("open")); });
    button("BtnDegistir", QString::fromUtf8("Dosyayı Değiştir"), [this] { DosyayiDegistir(); });
    button("BtnEkle", QStringLiteral("Dosya Ekle"), [this] { DosyaEkle(); });
    button("BtnYazdir", QString::fromUtf8("Dosyayı Yazdır"), [this] { DosyayiAc(QStringLiteral("print")); });
    button("BtnFarkliKaydet", QStringLiteral("Farklı Kaydet"), [this] { FarkliKaydet(); });
    // The enabled state is decided now, so a capture function registered after the form is built
    // does not enable the button.
    button("BtnWebCam", QStringLiteral("WEB Cam"), [this] { WebCam(); })->setEnabled(bool(WebCamFormu));
    button("BtnTarayici", QString::fromUtf8("Tarayıcı"), [this] { Tarayici(); })->setEnabled(bool(TarayiciOku));
    buttons->addStretch();
    box->addLayout(buttons);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    kayitPanel_ = new QWidget(this);
    kayitPanel_->setObjectName(QStringLiteral("PanelKayit"));
    auto* fl = new QFormLayout(kayitPanel_);
    // The length limit is given by the caller for each field, so longer text is stopped while
    // typing, before it reaches the post.
    auto edit = [&](const char* name, const char* field, const QString& label, int max) {
        auto* e = new TsDBEdit(kayitPanel_);
        e->setObjectName(QString::fromLatin1(name));
        e->SetDataSource(src_.get());
        e->SetDataField(QString::fromLatin1(field));
        e->setMaxLength(max);
        fl->addRow(label, e);
        return e;
    };
    edit("DBEditDosyaAdi", "DOSYAADI", QString::fromUtf8("Dosya Adı"), 75);
    edit("DBEditAciklama", "ACIKLAMA", QString::fromUtf8("Açıklama"), 100);
    edit("DBEditOzelKodu", "OZELKODU", QString::fromUtf8("Özel Kodu"), 30);
    auto* webRow = new QHBoxLayout;
    auto* web = new TsDBCheckBox(kayitPanel_);
    web->setObjectName(QStringLiteral("DBCheckBoxWeb"));
    web->setText(QString::fromUtf8("WEB de Görünsün"));
    // These texts stand for the column's 1 and 0; Esitle later copies whichever value the current
    // row holds to the others.
    web->ValueChecked = QStringLiteral("1");
    web->ValueUnchecked = QStringLiteral("0");
    web->SetDataSource(src_.get());
    web->SetDataField(QStringLiteral("WEBDE_GORUNSUN"));
    webRow->addWidget(web);
    auto* esitle = new QPushButton(QStringLiteral("v"), kayitPanel_);
    esitle->setObjectName(QStringLiteral("SpeedButtonEsitle"));
    esitle->setToolTip(QString::fromUtf8("Eşitle"));
    connect(esitle, &QPushButton::clicked, this, [this] { sinirda([this] { Esitle(); }); });
    webRow->addWidget(esitle);
    fl->addRow(webRow);
    left->addWidget(kayitPanel_);
    auto* nav = new TZtDBNavigator(this);
    nav->setObjectName(QStringLiteral("DBNavigator1"));
    nav->SetDataSource(src_.get());
    left->addWidget(nav);
    grid_ = new TZTRXDBGrid(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->SetDataSource(src_.get());
    // The grid only selects; field changes go through the edits above it.
    grid_->SetReadOnly(true);
    grid_->SetColumns({{QStringLiteral("DOSYAADI"), QString::fromUtf8("Dosya Adı")},
                       {QStringLiteral("ACIKLAMA"), QString::fromUtf8("Açıklama")},
                       {QStringLiteral("OZELKODU"), QString::fromUtf8("Özel Kodu")},
                       {QStringLiteral("WEBDE_GORUNSUN"), QString::fromUtf8("WEB de Görünsün")}});
    left->addWidget(grid_, 1);
    auto* status = new QHBoxLayout;
    auto* sl = new QLabel(QString::fromUtf8(" Listelenen Kayıt Sayısı"), this);
    sl->setObjectName(QStringLiteral("LabelKayitSayisi"));
    status->addWidget(sl);
    sayi_ = new QLabel(this);
    sayi_->setObjectName(QStringLiteral("LabelSayi"));
    status->addWidget(sayi_);
    status->addStretch();
    auto* vr = new QPushButton(QStringLiteral("VR"), this);
    vr->setObjectName(QStringLiteral("BtnVaryant"));
    connect(vr, &QPushButton::clicked, this, [this] { sinirda([this] { Varyant(); }); });
    status->addWidget(vr);
    left->addLayout(status);
    body->addLayout(left, 1);

    onizleme_ = new QWidget(this);
    onizleme_->setObjectName(QStringLiteral("PanelOnizleme"));
    auto* ol = new QVBoxLayout(onizleme_);
    onizlemeBaslik_ = new QLabel(QString::fromUtf8("Önizleme"), onizleme_);
    onizlemeBaslik_->setObjectName(QStringLiteral("LabelOnizleme"));
    ol->addWidget(onizlemeBaslik_);
    resim_ = new QLabel(onizleme_);
    resim_->setObjectName(QStringLiteral("Image1"));
    resim_->setScaledContents(false);
    resim_->setAlignment(Qt::AlignCenter);
    ol->addWidget(resim_, 1);
    body->addWidget(onizleme_, 1);
    box->addLayout(body, 1);

    auto* sec = new QPushButton(QString::fromUtf8("Seç"), this);
    sec->setObjectName(QStringLiteral("BtnSec"));
    connect(sec, &QPushButton::clicked, this, [this] { sinirda([this] { Sec(); }); });
    box->addWidget(sec, 0, Qt::AlignRight);
    setWindowState(Qt::WindowMaximized);
}

// The work below runs on the first show only, guarded by ilk_; hiding and showing the form again
// keeps the open list.
void TZtDBDosyaKayitF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (!ilk_) return;
    ilk_ = false;
    if (genel().MainForm) setWindowTitle(genel().MainForm->windowTitle());
    // The temporary folder is emptied and made again, so each form starts without files left by
    // earlier previews.
    QDir(genel().TempFileDizini()).removeRecursively();
    QDir().mkpath(genel().TempFileDizini());
    Dosya_Ds->close();
    // Runs before the list is opened, so the callback can still change the master kind or key that
    // IlkAktivasyon will use.
    if (RunShowEvent) RunShowEvent(this);
    // A zero timer waits until control is back in the event loop, so the list opens after this
    // show event has been handled.
    QTimer::singleShot(0, this, [this] { IlkAktivasyon(); });
}

// Makes the viewer once and then opens the list. A viewer that fails to start leaves pdf_ null,
// and the form works on without a document preview.
void TZtDBDosyaKayitF::IlkAktivasyon() {
    if (!pdf_ && PdfGorunumYap) {
        try {
            pdf_ = PdfGorunumYap(onizleme_);
            if (pdf_) {
                pdf_->setObjectName(QStringLiteral("PdfViewer"));
                onizleme_->layout()->addWidget(pdf_);
                pdf_->hide();
            }
        } catch (const std::exception&) {
            pdf_ = nullptr;
        }
    }
    // Without a kind, or with key 0, the list stays closed and the count shows 0.
    if (!KayitMasterTip.isEmpty() && KayitMasterKod != 0) {
        resim_->setPixmap(QPixmap());
        // The query is closed before P1 is set, so the open that follows runs with the new link
        // code.
        Dosya_Ds->close();
        Dosya_Ds->paramByName(QStringLiteral("P1")).setValue(BagKodu());
        Dosya_Ds->open();
    }
    captionPanel_->setVisible(!caption_->text().isEmpty());
    sayiGoster();
}

void TZtDBDosyaKayitF::sayiGoster() {
    sayi_->setText(Dosya_Ds->active() ? QString::number(Dosya_Ds->recordCount()) : QStringLiteral("0"));
}

// Guards the actions that need a current row. On an empty or closed list durdur aborts, so callers
// can ignore the result.
bool TZtDBDosyaKayitF::bosMu() {
    const bool bos = !Dosya_Ds->active() || Dosya_Ds->isEmpty();
    durdur(genel(), bos, genel()._(QString::fromUtf8("Hiç dosya eklenmemiş.")), 2);
    return bos;
}

// Makes KayitQuery hold exactly the list's current row, with its contents. Needs an open list with
// a current row.
void TZtDBDosyaKayitF::kayitSatiri() {
    TZtAdQuery& k = ZtDBResDosya1->KayitQuery();
    const qint64 key = Dosya_Ds->fieldByName(QStringLiteral("BLKODU")).asLargeInt();
    // Reuses the loaded row when it is already the right one. The query is shared with the store
    // and may hold another statement, so the column, the key and a count of exactly 1 are all
    // checked: with key 42 current, a list of five rows that happens to stand on 42 is still
    // loaded again.
    if (k.active() && k.findField(QStringLiteral("BLKODU")) && !k.isEmpty() &&
        k.fieldByName(QStringLiteral("BLKODU")).asLargeInt() == key && k.recordCount() == 1)
        return;
    k.close();
    k.setSql(QStringLiteral("SELECT * FROM DOSYA WHERE BLKODU=%1").arg(key));
    k.open();
}

// Picks one of three views by extension: picture, PDF or nothing. Contents are fetched only for
// the first two, so moving over other files does not load them.
void TZtDBDosyaKayitF::Onizle() {
    onizlemeBaslik_->setText(QString::fromUtf8("Önizleme"));
    if (!Dosya_Ds->active() || Dosya_Ds->isEmpty()) {
        resim_->setPixmap(QPixmap());
        return;
    }
    const QString ad = Dosya_Ds->fieldByName(QStringLiteral("DOSYAADI")).asString();
    const QString ext = uzanti(ad);
    const bool resim = resimUzanti(ext), belge = !resim && ext == QLatin1String(".pdf");
    if (!resim && !belge) {
        resim_->setPixmap(QPixmap());
        resim_->show();
        if (pdf_) pdf_->hide();
        return;
    }
    kayitSatiri();
    db::Field& data = ZtDBResDosya1->KayitQuery().fieldByName(QStringLiteral("FILEDATA"));
    if (resim) {
        onizlemeBaslik_->clear();
        if (pdf_) pdf_->hide();
        resim_->show();
        // The temporary name keeps the extension, so a PNG becomes "imgtemp.png".
        genel().GDBFileLoad(QStringLiteral("imgtemp") + ext, resim_, data, false, false, QStringLiteral("open"));
        return;
    }
    resim_->setPixmap(QPixmap());
    resim_->hide();
    // Without a viewer the preview area stays blank for a PDF.
    if (!pdf_) return;
    pdf_->show();
    genel().GDBFileLoad(QStringLiteral("tmpPDF.PDF"), pdf_, data, false, false, QStringLiteral("open"));
    pdf_->setFocus();
    grid_->hide();
    grid_->show();
}

// Verb is "open" or "print" and is passed on unchanged; the program check below applies to both.
void TZtDBDosyaKayitF::DosyayiAc(const QString& Verb) {
    bosMu();
    kayitSatiri();
    const QString ad = Dosya_Ds->fieldByName(QStringLiteral("DOSYAADI")).asString();
    db::Field& data = ZtDBResDosya1->KayitQuery().fieldByName(QStringLiteral("FILEDATA"));
    // the desktop would run a program or a script instead of showing it
    if (CalisabilirDosya(ad, TZtGenelCmp::GDBFileContent(data))) {
        genel().MesajBilgi(genel()._(QString::fromUtf8("Bu dosya bir program ya da betik olduğu için açılamaz. "
                                                       "\"Farklı Kaydet\" ile kaydedebilirsiniz.")),
                           2);
        return;
    }
    genel().GDBFileLoad(ad, nullptr, data, false, true, Verb);
}

void TZtDBDosyaKayitF::FarkliKaydet() {
    bosMu();
    kayitSatiri();
    const QString ad = Dosya_Ds->fieldByName(QStringLiteral("DOSYAADI")).asString();
    const QString hedef = KayitYeriSecici(this, ad);
    // An empty target means the user cancelled, and nothing is written.
    if (hedef.isEmpty()) return;
    genel().GDBFileSaveAs(ad, ZtDBResDosya1->KayitQuery().fieldByName(QStringLiteral("FILEDATA")), hedef);
}

// Replaces the contents of the current row and keeps its key. The right is checked before the file
// chooser opens, so no one picks a file in vain.
void TZtDBDosyaKayitF::DosyayiDegistir() {
    bosMu();
    durdur(genel(), !DuzenlemeYetkisi, genel()._(QString::fromUtf8("Kayıt düzenlemek için yetkiniz yok.")), 2);
    const QStringList f = DosyaSecici(this, TasarimModu() ? qtFiltre(QString::fromUtf8(kTasarimFiltre)) : QString(), false);
    if (f.isEmpty() || !QFileInfo::exists(f.first())) return;
    kayitSatiri();
    TZtAdQuery& k = ZtDBResDosya1->KayitQuery();
    try {
        genel().GDBAddEditFile(f.first(), QString(), k.fieldByName(QStringLiteral("FILEDATA")), false, 0, true,
                               QStringLiteral("DOSYA_KAPASITE"), 0, true);
        genel().TrsCommit(ZtDBResDosya1->AdConnection());
    } catch (...) {
        // The pending edit is cancelled before the rollback, so the shared query is not left in
        // edit state; the error then goes on to the button's boundary.
        if (k.editing()) k.cancel();
        genel().TrsRollBack(ZtDBResDosya1->AdConnection());
        throw;
    }
    Dosya_Ds->refresh();
    // Called directly because the row and its key are the same as before; only the contents
    // differ.
    Onizle();
}

void TZtDBDosyaKayitF::ekle(const QStringList& files) {
    auto& g = genel();
    g.FFormFiltreBasla(this, nullptr);
    bool eklendi = false;
    try {
        // DosyaEkle stands left of the ||, so it runs for each existing file. With the order
        // reversed, the first success would skip the remaining files.
        for (const QString& f : files)
            if (QFileInfo::exists(f)) eklendi = ZtDBResDosya1->DosyaEkle(f, BagKodu()) || eklendi;
    } catch (...) {
        // Ends on the error path what FFormFiltreBasla began; the normal path does the same below.
        g.FFormFiltreBitir(this, nullptr);
        throw;
    }
    g.FFormFiltreBitir(this, nullptr);
    if (eklendi) {
        // A list that was never opened still needs its link code; an open one keeps P1 and is just
        // run again to show the new rows.
        if (!Dosya_Ds->active()) {
            Dosya_Ds->paramByName(QStringLiteral("P1")).setValue(BagKodu());
            Dosya_Ds->open();
        } else {
            Dosya_Ds->close();
            Dosya_Ds->open();
        }
        Dosya_Ds->last();
    }
    sayiGoster();
}

void TZtDBDosyaKayitF::DosyaEkle() {
    durdur(genel(), !EklemeYetkisi, genel()._(QString::fromUtf8("Kayıt eklemek için yetkiniz yok.")), 2);
    const QStringList f = DosyaSecici(this, TasarimModu() ? qtFiltre(QString::fromUtf8(kTasarimFiltre)) : QString(), true);
    // A cancelled chooser gives an empty list, and the form stays as it is.
    if (!f.isEmpty()) ekle(f);
}

void TZtDBDosyaKayitF::WebCam() {
    if (!WebCamFormu) return;
    const QString folder = genel().TempDizini();
    // An accepted form is not enough: the picture must also lie in the temporary folder under the
    // exact name tested below.
    if (!WebCamFormu(genel(), this, folder)) return;
    const QString file = QDir(folder).filePath(QStringLiteral("WebCam.jpg"));
    if (!QFileInfo::exists(file)) return;
    durdur(genel(), !EklemeYetkisi, genel()._(QString::fromUtf8("Kayıt eklemek için yetkiniz yok.")), 2);
    ekle({file});
}

void TZtDBDosyaKayitF::Tarayici() {
    if (!TarayiciOku) return;
    const QString file = QDir(genel().TempDizini()).filePath(QStringLiteral("Scanner.jpg"));
    // Removes the picture of an earlier scan; otherwise a cancelled scan would find it and add it
    // again.
    QFile::remove(file);
    const int hata = TarayiciOku(genel(), this, file);
    if (hata > 0) {
        genel().MesajBilgi(genel()._(QString::fromUtf8("Tarayıcı ile bağlantı kurulamadı.")) + QLatin1Char('\n') +
                               genel()._(QString::fromUtf8("Lütfen bağlantı ayarlarını kontrol ediniz.")),
                           2);
        return;
    }
    // No error and no file means there was nothing to scan, so this ends without a message.
    if (!QFileInfo::exists(file)) return;
    durdur(genel(), !EklemeYetkisi, genel()._(QString::fromUtf8("Kayıt eklemek için yetkiniz yok.")), 2);
    ekle({file});
}

// Copies the current row's web flag to all rows of the same link code: if it is 1, five listed
// files all end with 1.
void TZtDBDosyaKayitF::Esitle() {
    bosMu();
    auto& g = genel();
    if (g.MesajYESNO(g._(QString::fromUtf8("Tüm kayıtlara aktarılsın mı?"))) != mrYes) return;
    auto& d = *Dosya_Ds;
    // An open edit is posted first, so the value read below is the one the user sees and has been
    // stored.
    if (d.editing()) d.post();
    durdur(g, !DuzenlemeYetkisi, g._(QString::fromUtf8("Kayıt düzenlemek için yetkiniz yok.")), 2);
    const QVariant deger = d.fieldByName(QStringLiteral("WEBDE_GORUNSUN")).value();
    // The value and the key are taken before the list is closed, since the row is gone after that;
    // the key brings the user back to the same row.
    const qint64 key = d.fieldByName(QStringLiteral("BLKODU")).asLargeInt();
    // one statement in one transaction: every row or none
    TZtAdConnection& c = ZtDBResDosya1->AdConnection();
    try {
        c.execute(QStringLiteral("UPDATE DOSYA SET WEBDE_GORUNSUN=? WHERE BAGKODU=?"), {deger, BagKodu()}, &c.Transaction());
        g.TrsCommit(c);
    } catch (...) {
        g.TrsRollBack(c);
        throw;
    }
    // The controls are held still while the list closes and opens again, and are released once the
    // old row has been found.
    d.disableControls();
    d.close();
    d.open();
    d.locate(QStringLiteral("BLKODU"), key);
    d.enableControls();
}

void TZtDBDosyaKayitF::Varyant() {
    // The variant handler receives the row's key, so a row without one is refused with a message.
    // With no handler set, nothing happens.
    const bool anahtarsiz = !Dosya_Ds->active() || Dosya_Ds->isEmpty() || Dosya_Ds->fieldByName(QStringLiteral("BLKODU")).isNull();
    durdur(genel(), anahtarsiz, genel()._(QString::fromUtf8("Önce Dosya Kaydediniz.")), 2);
    if (ZtDBResDosya1->OnVaryantEvent)
        ZtDBResDosya1->OnVaryantEvent(this, xVaryantKodu, Dosya_Ds->fieldByName(QStringLiteral("BLKODU")).asLargeInt());
}

void TZtDBDosyaKayitF::Sec() {
    bosMu();
    // The chosen name is left in the store, which outlives the form. close() then goes through
    // closeEvent, which may still keep the form open.
    ZtDBResDosya1->SecilenDosya = Dosya_Ds->fieldByName(QStringLiteral("DOSYAADI")).asString();
    close();
}

// Asks a yes, no or cancel question. An installed hook may answer in place of the box by setting
// accept; if it does not, its result is ignored and the box is shown.
int TZtDBDosyaKayitF::soru3(const QString& msg) {
    auto& g = genel();
    if (g.FOnMessageHook) {
        bool accept = false;
        int result = mrCancel;
        g.FOnMessageHook(accept, mhtMesajYesNo, msg, result);
        if (accept) return result;
    }
    return g.MessageBox(msg, g._(QStringLiteral("Soru")), 0x20 + 3);
}

// Unsaved changes are settled first: yes posts, which also commits through afterPost, no drops
// them, and any other answer keeps the form open.
void TZtDBDosyaKayitF::closeEvent(QCloseEvent* e) {
    if (Dosya_Ds && Dosya_Ds->active() && Dosya_Ds->editing()) {
        try {
            switch (soru3(genel()._(QString::fromUtf8("Değişiklikler kaydedilsin mi ?")))) {
            case mrYes: Dosya_Ds->post(); break;
            case mrNo: Dosya_Ds->cancel(); break;
            default: e->ignore(); return;
            }
        } catch (...) {
            // a refused save keeps the form open; the error is reported
            platform::handleException(std::current_exception());
            e->ignore();
            return;
        }
    }
    // Reached only when the form really closes. kayitSatiri put a single-row statement into the
    // store's query, so the usual one is restored for the next user of the store.
    if (ZtDBResDosya1) {
        TZtAdQuery& k = ZtDBResDosya1->KayitQuery();
        k.close();
        k.setSql(TZtDBResDosya::KayitSQL());
    }
    TZtFormBaseF::closeEvent(e);
}

void TZtDBDosyaKayitF::keyPressEvent(QKeyEvent* e) {
    // Escape goes through close(), so the question about unsaved changes is asked here too.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    TZtFormBaseF::keyPressEvent(e);
}
