/*
 * Walks the user through a backup or a restore page by page and runs it. The choice on Sayfa1 sets
 * mod_: a backup goes through Sayfa2, Sayfa3 and Sayfa4, a restore through Sayfa6 and Sayfa7, and
 * both show their run on Sayfa5. ileri checks a page before leaving it, geri goes back, and tamam
 * starts the work through the functions of yedek. hepsiKapali locks the form during a run. A local
 * restore first cuts the program's connections; done calls for them again when the form closes,
 * except in backup-only mode.
 */
#include "accessories/Yedekleme.h"

#include "accessories/YedekIslemleri.h"
#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "core/util/DosyaBul.h"
#include "platform/Clock.h"
#include "platform/db/Error.h"
#include "platform/db/ServiceManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <stdexcept>

namespace {
// Without ZtGenel1 the Turkish source text itself is shown, so the form can be built with no
// translator present.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }

// The page gets its layout here; ekle and etiket append through layout() and would dereference
// null on a widget made otherwise.
QWidget* sayfa(QStackedWidget* n, const char* ad) {
    auto* w = new QWidget;
    w->setObjectName(QLatin1String(ad));
    new QVBoxLayout(w);
    n->addWidget(w);
    return w;
}
template <class W>
W* ekle(QWidget* s, W* w, const char* ad) {
    w->setObjectName(QLatin1String(ad));
    s->layout()->addWidget(w);
    return w;
}
QLabel* etiket(QWidget* s, const QString& m) {
    auto* l = new QLabel(m);
    l->setWordWrap(true);
    s->layout()->addWidget(l);
    return l;
}
} // namespace

TYedekF::TYedekF(QWidget* Owner, TYedekOrtami Ortam) : TZtFormBaseF(Owner), o_(std::move(Ortam)) {
    setObjectName(QStringLiteral("YedekF"));
    setWindowTitle(T("Yedekleme - Geri Yükleme"));
    auto* ana = new QVBoxLayout(this);
    // The order of the sayfa calls below fixes the page indexes, 0 for Sayfa1 to 6 for Sayfa7.
    // ileri and geri step by one index, so a page inserted between others changes the path through
    // the form.
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    ana->addWidget(Notebook1);

    Sayfa1 = sayfa(Notebook1, "Sayfa1");
    RbYedekleme = ekle(Sayfa1, new QRadioButton(T("Yedekleme")), "RbYedekleme");
    etiket(Sayfa1, T("Her yedekleme işlemine ayrı ayrı isim verebilir, istediğiniz şirketi \r\nve istediğiniz "
                     "veritabanını seçerek verilerinizi yedekleyebilirsiniz."));
    RbGeriYukleme = ekle(Sayfa1, new QRadioButton(T("Geri Yükleme")), "RbGeriYukleme");
    etiket(Sayfa1, T("DİKKAT : Bu işlemi başlatmadan önce hiçbir kullanıcının veritabanına \r\nbağlı olmadığından "
                     "emin olunuz."));

    Sayfa2 = sayfa(Notebook1, "Sayfa2");
    etiket(Sayfa2, T("Yedekleme Adı"));
    EdtAd = ekle(Sayfa2, new QLineEdit, "EdtAd");
    EdtAd->setMaxLength(50);
    etiket(Sayfa2, T("Yedekleme Tarihi"));
    DtTarih = ekle(Sayfa2, new QDateEdit, "DtTarih");
    DtTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The minimum stands for "no date": at that value the editor shows the blank special text, and
    // ileri refuses a date that is not later than it.
    DtTarih->setMinimumDate(QDate(1899, 12, 30));
    DtTarih->setSpecialValueText(QStringLiteral(" "));
    TmSaat = ekle(Sayfa2, new QTimeEdit, "TmSaat");
    TmSaat->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    etiket(Sayfa2, T("Açıklama"));
    MemoAciklama = ekle(Sayfa2, new QPlainTextEdit, "MemoAciklama");
    // setPlainText raises textChanged again from inside this handler. The nested call ends it: 251
    // characters are cut to 250, and 250 is no longer above the limit.
    connect(MemoAciklama, &QPlainTextEdit::textChanged, this, [this] {
        const QString m = MemoAciklama->toPlainText();
        if (m.size() > 250) MemoAciklama->setPlainText(m.left(250));
    });

    Sayfa3 = sayfa(Notebook1, "Sayfa3");
    ChkSirket = ekle(Sayfa3,
                     new QCheckBox(T("Şirket veritabanları (Cari, Stok, Cari hareketler vb. verileri tutan dosyalar)")),
                     "ChkSirket");
    ChkResim = ekle(Sayfa3,
                    new QCheckBox(T("Resim veritabanı (Cari, Stok ve Personel kayılarında kullanılan resimleri "
                                    "tutan dosyalar)")),
                    "ChkResim");
    ChkSirket->setChecked(true);
    ChkResim->setChecked(true);
    ChkDogrula = ekle(Sayfa3, new QCheckBox(T("Yedeği doğrula (yedek geçici bir dosyaya geri yüklenip "
                                             "veritabanıyla karşılaştırılır)")),
                      "ChkDogrula");

    Sayfa4 = sayfa(Notebook1, "Sayfa4");
    etiket(Sayfa4, T("Yedekleme yapılacak dizin"));
    EdtHedef = ekle(Sayfa4, new QLineEdit, "EdtHedef");

    Sayfa5 = sayfa(Notebook1, "Sayfa5");
    LblDurum = ekle(Sayfa5, new QLabel, "LblDurum");
    ListeCikti = ekle(Sayfa5, new QListWidget, "ListeCikti");
    // With equal row heights the list need not measure each row, which matters when a service
    // writes thousands of lines.
    ListeCikti->setUniformItemSizes(true);

    Sayfa6 = sayfa(Notebook1, "Sayfa6");
    etiket(Sayfa6, T("Yedekleme projesi"));
    EdtProje = ekle(Sayfa6, new QLineEdit, "EdtProje");
    // Read-only, so the path shown can change only through ProjeSec and projeTemizle, together
    // with proje_ and the labels.
    EdtProje->setReadOnly(true);
    BtnProjeSec = ekle(Sayfa6, new QPushButton(QStringLiteral("...")), "BtnProjeSec");
    LblProjeAd = ekle(Sayfa6, new QLabel, "LblProjeAd");
    LblProjeKonum = ekle(Sayfa6, new QLabel, "LblProjeKonum");
    MemoProjeAciklama = ekle(Sayfa6, new QPlainTextEdit, "MemoProjeAciklama");
    MemoProjeAciklama->setReadOnly(true);
    LblProjeSirket = ekle(Sayfa6, new QLabel, "LblProjeSirket");
    LblProjeResim = ekle(Sayfa6, new QLabel, "LblProjeResim");
    LblProjeSurum = ekle(Sayfa6, new QLabel, "LblProjeSurum");

    Sayfa7 = sayfa(Notebook1, "Sayfa7");
    ChkGeriSirket = ekle(Sayfa7, new QCheckBox(T("Şirket veritabanları")), "ChkGeriSirket");
    ChkGeriResim = ekle(Sayfa7, new QCheckBox(T("Resim veritabanı")), "ChkGeriResim");

    auto* dugmeler = new QHBoxLayout;
    ana->addLayout(dugmeler);
    auto dugme = [&](const char* ad, const QString& m) {
        auto* b = new QPushButton(m, this);
        b->setObjectName(QLatin1String(ad));
        // Otherwise Enter in one of the dialog's fields could click a button and move the user on
        // or start the work.
        b->setAutoDefault(false);
        dugmeler->addWidget(b);
        return b;
    };
    BtnGeri = dugme("BtnGeri", T("<< Geri"));
    BtnIleri = dugme("BtnIleri", T("İleri >>"));
    BtnTamam = dugme("BtnTamam", T("Tamam"));
    BtnVazgec = dugme("BtnVazgec", T("Vazgeç"));
    // Choosing a radio button is the only step forward from Sayfa1, so its handler enables the
    // buttons.
    BtnGeri->setEnabled(false);
    BtnIleri->setEnabled(false);
    BtnTamam->setEnabled(false);

    // clicked comes from the user alone; the setChecked calls in geri do not raise it, so clearing
    // the choice there cannot start a mode again.
    connect(RbYedekleme, &QRadioButton::clicked, this, [this] {
        mod_ = 1;
        Notebook1->setCurrentWidget(Sayfa2);
        BtnGeri->setEnabled(true);
        BtnIleri->setEnabled(true);
        BtnTamam->setText(T("Yedekle"));
        // The automatic name replaces the field's text only when the option is on and a name is
        // stored; otherwise what was typed earlier stays.
        if (o_.AyarEvet(QStringLiteral("OtoIsimVer")) && !o_.AyarMetni(QStringLiteral("OtoIsim")).isEmpty())
            EdtAd->setText(o_.AyarMetni(QStringLiteral("OtoIsim")));
    });
    connect(RbGeriYukleme, &QRadioButton::clicked, this, [this] {
        mod_ = 2;
        // VeriDizini already ends in "/", so the folder name is appended directly. mkpath also
        // succeeds when the folder exists, so choosing restore repeatedly does no harm.
        QDir().mkpath(o_.VeriDizini + QStringLiteral("BackupD"));
        Notebook1->setCurrentWidget(Sayfa6);
        BtnGeri->setEnabled(true);
        // A project chosen on an earlier visit is still held in proje_, and then the user can go
        // on without choosing it again.
        BtnIleri->setEnabled(!proje_.isEmpty());
        BtnTamam->setText(T("Geri Yükle"));
    });
    connect(BtnIleri, &QPushButton::clicked, this, [this] { ileri(); });
    connect(BtnGeri, &QPushButton::clicked, this, [this] { geri(); });
    connect(BtnTamam, &QPushButton::clicked, this, [this] { tamam(); });
    connect(BtnVazgec, &QPushButton::clicked, this, [this] { close(); });
    connect(BtnProjeSec, &QPushButton::clicked, this, [this] {
        const QString d = QFileDialog::getOpenFileName(this, T("Yedekleme projesi"), o_.AyarMetni(QStringLiteral("YedekDizin")),
                                                       T("Lumora Backup Projesi") + QStringLiteral(" (*.ZBB *.zbb)"));
        // A cancelled dialog gives an empty path, and the project chosen before stays.
        if (!d.isEmpty()) ProjeSec(d);
    });

    // The restore step that geriYukle calls, kept as a member so that another can be put in its
    // place. Each call makes its own ServiceManager, so a second attempt starts afresh. Errors are
    // not caught here: geriYukle reads their text to decide whether to try again. A report that is
    // not empty tells of an earlier interrupted restore.
    GeriYukleIslemi = [this](const QString& Yk, const QString& Db, bool S, bool R, const QString& Fix) {
        db::ServiceManager sm;
        if (o_.YilDB) yedek::ServisAyarla(sm, *o_.YilDB);
        sm.onLine = [this](const QString& l) { satirEkle(yedek::ServisSatiri(l)); };
        const QString rapor = yedek::GeriYukle(sm, Yk, Db, S, R, Fix);
        if (!rapor.isEmpty()) mesaj(rapor);
    };
}

TYedekF::~TYedekF() = default;

// Runs at each showing, so the date, the time and the target folder go back to the clock and the
// setting, over what was typed before.
void TYedekF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    if (!o_.Baslik.isEmpty()) setWindowTitle(o_.Baslik);
    const QDateTime simdi = platform::now();
    DtTarih->setDate(simdi.date());
    TmSaat->setTime(simdi.time());
    EdtHedef->setText(o_.AyarMetni(QStringLiteral("YedekDizin")));
}

void TYedekF::closeEvent(QCloseEvent* e) {
    // hepsiKapali disables the form for the length of a run, so this state serves as the busy
    // flag. It must hold because satirEkle processes events while the service is still working on
    // this form.
    if (!isEnabled()) {  // a service is running
        e->ignore();
        return;
    }
    TZtFormBaseF::closeEvent(e);
}

// Every way out (Vazgeç, Kapat, Esc, the window's close) connects again.
void TYedekF::done(int r) {
    // Also needed when nothing was cut, since the callback reconnects only what is disconnected. A
    // database error is shown but does not stop the closing: the base class's done runs afterwards
    // either way.
    if (!o_.SadeceYedekleme && o_.YenidenBaglan) {
        try {
            o_.YenidenBaglan();
        } catch (const db::Error& x) {
            mesaj(x.message());
        }
    }
    TZtFormBaseF::done(r);
}

void TYedekF::mesaj(const QString& m) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(m);
}

void TYedekF::satirEkle(const QString& s) {
    // ServisSatiri returns an empty text for lines the user need not see, and those end here.
    if (s.isEmpty()) return;
    ListeCikti->addItem(s);
    // the window repaints now and then, not for every one of thousands of lines
    if (ListeCikti->count() % 50 == 1) {
        ListeCikti->scrollToBottom();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

// Unlocking enables all four buttons, whatever their state was before the lock. A caller that
// wants some of them off must therefore switch them off after this call, as bitti does.
void TYedekF::hepsiKapali(bool Kapali) {
    setEnabled(!Kapali);
    for (QPushButton* b : {BtnGeri, BtnIleri, BtnTamam, BtnVazgec}) b->setEnabled(!Kapali);
}

// Each branch checks its page and returns if the input is not acceptable; falling out of the chain
// moves to the next index. Sayfa6 goes to Sayfa7 by itself, and the pages that have no next step
// return without moving.
void TYedekF::ileri() {
    QWidget* s = Notebook1->currentWidget();
    if (s == Sayfa2) {
        if (EdtAd->text().trimmed().isEmpty()) return mesaj(T("Yedekleme işlemininin adını girmediniz."));
        if (!DtTarih->date().isValid() || DtTarih->date() <= DtTarih->minimumDate())
            return mesaj(T("Yedekleme işlemininin tarihini girmediniz veya yanlış tarih girdiniz"));
    } else if (s == Sayfa3) {
        if (!ChkSirket->isChecked() && !ChkResim->isChecked())
            return mesaj(T("Yedeklenecek veritabanı dosyalarını seçiniz"));
        // The next page, Sayfa4, is the last before the run, so Tamam takes over from İleri.
        BtnIleri->setEnabled(false);
        BtnTamam->setEnabled(true);
    } else if (s == Sayfa6) {
        BtnIleri->setEnabled(false);
        BtnTamam->setEnabled(true);
        // Only a database that the project file marks as backed up can be ticked, and it is ticked
        // at first. Entering Sayfa7 again resets the user's ticks.
        ChkGeriSirket->setEnabled(projeSirket_);
        ChkGeriSirket->setChecked(projeSirket_);
        ChkGeriResim->setEnabled(projeResim_);
        ChkGeriResim->setChecked(projeResim_);
        Notebook1->setCurrentWidget(Sayfa7);
        return;
    } else if (s == Sayfa1 || s == Sayfa4 || s == Sayfa5 || s == Sayfa7) {
        return;
    }
    Notebook1->setCurrentIndex(Notebook1->currentIndex() + 1);
}

void TYedekF::geri() {
    // Leaving a page backwards means the work can no longer be started from it; the branches below
    // correct İleri where this default does not fit.
    BtnTamam->setEnabled(false);
    BtnIleri->setEnabled(true);
    QWidget* s = Notebook1->currentWidget();
    // The first page of either path and the run page lead back to the choice, not to the index
    // before them: from Sayfa5 that would be Sayfa4, even after a restore.
    if (s == Sayfa2 || s == Sayfa6 || s == Sayfa5) {
        Notebook1->setCurrentWidget(Sayfa1);
        BtnGeri->setEnabled(false);
        BtnIleri->setEnabled(false);
        BtnTamam->setText(T("Tamam"));
        // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is
        // lifted while both are cleared and then put back.
        RbYedekleme->setAutoExclusive(false);
        RbGeriYukleme->setAutoExclusive(false);
        RbYedekleme->setChecked(false);
        RbGeriYukleme->setChecked(false);
        RbYedekleme->setAutoExclusive(true);
        RbGeriYukleme->setAutoExclusive(true);
        mod_ = 0;
        return;
    }
    if (s == Sayfa7) BtnIleri->setEnabled(!proje_.isEmpty());
    Notebook1->setCurrentIndex(s == Sayfa7 ? Notebook1->indexOf(Sayfa6) : Notebook1->currentIndex() - 1);
}

// Clears proje_, the two flags and everything shown together, so that no field of the former
// project stays beside an empty path.
void TYedekF::projeTemizle() {
    proje_.clear();
    projeSirket_ = projeResim_ = false;
    EdtProje->clear();
    for (QLabel* l : {LblProjeAd, LblProjeKonum, LblProjeSirket, LblProjeResim, LblProjeSurum}) l->clear();
    MemoProjeAciklama->clear();
    BtnIleri->setEnabled(false);
}

void TYedekF::ProjeSec(const QString& Dosya) {
    // The test ignores case, so "LUMORA.ZBB" passes. Any other path drops the current project
    // without a message.
    if (!Dosya.toLower().contains(QStringLiteral(".zbb"))) return projeTemizle();
    yedek::TYedekProjesi p;
    try {
        // Read into a local first: the members and labels change only after the whole file has
        // been understood, and a failure leaves no project chosen.
        p = yedek::ProjeOku(Dosya);
    } catch (const std::runtime_error& e) {
        projeTemizle();
        return mesaj(QString::fromStdString(e.what()));
    }
    proje_ = Dosya;
    EdtProje->setText(Dosya);
    LblProjeAd->setText(p.Ad);
    LblProjeKonum->setText(p.Konum);
    MemoProjeAciklama->setPlainText(p.Aciklama.join(QLatin1Char('\n')));
    projeSirket_ = p.Sirket;
    projeResim_ = p.Resim;
    LblProjeSirket->setText(p.Sirket ? T("Yedeklendi") : T("Yedeklenmedi"));
    LblProjeResim->setText(p.Resim ? T("Yedeklendi") : T("Yedeklenmedi"));
    LblProjeSurum->setText(p.Surum.isEmpty() ? QString() : T("Program Sürümü") + QStringLiteral(" : ") + p.Surum);
    BtnIleri->setEnabled(true);
}

void TYedekF::tamam() {
    // The mode, not the page, decides what the button does; with no mode chosen it closes the
    // form.
    if (mod_ == 1) yedekle();
    else if (mod_ == 2) geriYukle();
    else close();
}

// Unlocks first, because that enables all the buttons, then sets the final state. After a success
// only closing is left; after a failure Geri leads back to Sayfa1 for another attempt.
void TYedekF::bitti(const QString& Metin, bool Basarili) {
    hepsiKapali(false);
    LblDurum->setText(Metin);
    BtnTamam->setEnabled(false);
    BtnIleri->setEnabled(false);
    BtnGeri->setEnabled(!Basarili);
    BtnVazgec->setText(T("Kapat"));
}

void TYedekF::yedekle() {
    const QString db = o_.VeritabaniKlasoru();
    const QDate tarih = DtTarih->date();
    const QString hedef = EdtHedef->text().trimmed();
    // The folder name holds the form's date and the clock's hour and minute. Two runs for the same
    // date at 14:07:20 and 14:07:50 therefore get the same name, and the second is refused below.
    const QString klasor = yedek::YedekKlasoru(hedef, o_.SirketKodu, o_.Yil, tarih, platform::now().time());
    // This test must stay ahead of the try block: the handler there deletes the folder with all
    // its contents, which is right only for a folder this run made.
    if (!hedef.isEmpty() && QFileInfo::exists(klasor)) return mesaj(T("Hedef dizin mevcut."));
    if (hedef.isEmpty()) return mesaj(T("Yedekleme yapılacak dizini belirtiniz"));
    Notebook1->setCurrentWidget(Sayfa5);
    LblDurum->setText(T("Yedekleme işlemi yapılırken lütfen bekleyiniz..."));
    ListeCikti->clear();
    hepsiKapali(true);
    const bool sirket = ChkSirket->isChecked(), resim = ChkResim->isChecked();
    try {
        db::ServiceManager sm;
        if (o_.YilDB) yedek::ServisAyarla(sm, *o_.YilDB);
        // The order matters: the project file goes into the folder that YedekAl makes, and the
        // stamp, written to the database folder, comes last, so it is reached only when the backup
        // and its project file are complete.
        yedek::YedekAl(sm, db, klasor, sirket, resim, [this](const QString& l) { satirEkle(l); }, o_.Surum,
                       ChkDogrula->isChecked());
        yedek::TYedekProjesi p;
        p.Ad = EdtAd->text();
        p.Konum = klasor;
        p.Aciklama = MemoAciklama->toPlainText().split(QLatin1Char('\n'));
        p.Sirket = sirket;
        p.Resim = resim;
        p.Surum = o_.Surum;
        yedek::ProjeYaz(klasor + QLatin1Char('/') + yedek::ProjeDosyasi, p);
        yedek::DamgaYaz(db, DtTarih->text(), platform::now().time().toString(QStringLiteral("HH:mm:ss")));
    } catch (const std::exception& e) {
        // nothing of the run stays: no folder, no project file, no stamp
        QDir(klasor).removeRecursively();
        // Geri stays enabled after the unlock, so the user can return to Sayfa1 and start again.
        hepsiKapali(false);
        BtnTamam->setEnabled(false);
        BtnIleri->setEnabled(false);
        LblDurum->setText(T("Yedekleme işlemi tamamlanamadı"));
        // A db::Error gives its text through message(); other exceptions carry theirs in what(),
        // read as UTF-8.
        const auto* d = dynamic_cast<const db::Error*>(&e);
        mesaj(d ? d->message() : QString::fromStdString(e.what()));
        return;
    }
    bitti(T("Yedekleme işlemi tamamlandı"), true);
}

void TYedekF::geriYukle() {
    // The backups are looked for beside the chosen project file, not at the location written in
    // it, so a backup folder that was moved or copied can still be restored.
    const QString yk = QFileInfo(proje_).absolutePath();
    const QString db = o_.VeritabaniKlasoru();
    const bool sirket = ChkGeriSirket->isChecked(), resim = ChkGeriResim->isChecked();
    // Only databases both ticked and marked in the project are looked for: with the company box
    // alone ticked, a missing Resim.ZBK does not matter. A missing file sends the user back to
    // choose another project.
    for (const auto& [var, ad] : {std::pair{sirket && projeSirket_, yedek::YilYedegi},
                                  std::pair{resim && projeResim_, yedek::ResimYedegi}}) {
        if (var && !QFileInfo::exists(DosyaBul(yk, ad))) {
            mesaj(yk + QLatin1Char('/') + ad + T(" adlı Yedek dosyası bulunamadı"));
            Notebook1->setCurrentWidget(Sayfa6);
            BtnIleri->setEnabled(true);
            BtnTamam->setEnabled(false);
            return;
        }
    }
    const bool yilda = sirket && projeSirket_, resimde = resim && projeResim_;
    // the backup files against their manifest, before anything is closed
    try {
        // False means there is no manifest to compare with, which is a question for the user; a
        // damaged or missing file throws instead and ends the attempt. Answering anything but yes
        // leaves Sayfa7 and the open connections as they were.
        if (!yedek::BilgiDenetle(yk, yilda, resimde) && ZtGenel1 &&
            ZtGenel1->MesajYESNO(T("Bu yedeğin doğrulama bilgisi (") + yedek::BilgiDosyasi +
                                 T(") yok: eski bir sürümün yedeği olabilir. Yedek dosyalarının bozulmadığı "
                                   "denetlenemiyor.\r\nYine de geri yüklemek istiyor musunuz?")) != mrYes)
            return;
    } catch (const std::runtime_error& e) {
        Notebook1->setCurrentWidget(Sayfa5);
        ListeCikti->clear();
        mesaj(QString::fromStdString(e.what()));
        bitti(T("Geri yükleme işlemi tamalanamadı"), false);
        return;
    }
    // Made only to learn where the server is; the restore sets up its own manager. The remote case
    // leaves before the connections are cut, because it does not replace the databases in use.
    db::ServiceManager uzak;
    if (o_.YilDB) yedek::ServisAyarla(uzak, *o_.YilDB);
    if (uzak.remote()) return sunucudaGeriYukle(yk, db, yilda, resimde);
    // Runs twice at most for the character set. If the first error names FIX_FSS_METADATA while
    // FixFSSCharSet is empty, it becomes "WIN1254" and the restore is repeated; the same error
    // again finds it filled and is reported.
    for (;;) {
        // Both connections must be closed before the restore, since it replaces the files they
        // hold open. They are not reopened here, even after a success: done does that when the
        // form closes.
        if (o_.BaglantiKes) {
            if (o_.YilDB) o_.BaglantiKes(*o_.YilDB);
            if (o_.ResimDB) o_.BaglantiKes(*o_.ResimDB);
        }
        Notebook1->setCurrentWidget(Sayfa5);
        LblDurum->setText(T("Geri yükleme işlemi yapılırken lütfen bekleyiniz."));
        ListeCikti->clear();
        hepsiKapali(true);
        try {
            GeriYukleIslemi(yk, db, yilda, resimde, FixFSSCharSet);
        } catch (const std::exception& e) {
            const auto* d = dynamic_cast<const db::Error*>(&e);
            const QString metin = d ? d->message() : QString::fromStdString(e.what());
            if (metin.contains(QStringLiteral("FIX_FSS_METADATA")) && FixFSSCharSet.trimmed().isEmpty()) {
                FixFSSCharSet = QStringLiteral("WIN1254");
                continue;
            }
            hepsiKapali(false);
            mesaj(T("Geri yükleme sırasında hata meydana geldi. Veritabanına hiçbir kullanıcı bağlı olmadından emin "
                    "olunuz\r\n") +
                  metin);
            bitti(T("Geri yükleme işlemi tamalanamadı"), false);
            return;
        }
        break;
    }
    // Cleared only after a success, so the next restore starts without a character set; after a
    // failure the value is kept for the next attempt.
    FixFSSCharSet.clear();
    bitti(T("Geri yükleme işlemi tamamlandı"), true);
}

// The server's files are not this computer's: the backups go into new files
// beside the databases on the server, and the databases in use stay as they are.
void TYedekF::sunucudaGeriYukle(const QString& Yk, const QString& Db, bool Sirket, bool Resim) {
    // Taken once and used both for the names shown and for the restore, so the user confirms the
    // very names that are made even if the question stays open past the minute. 5 March 2024,
    // 14:07 gives "20240305_1407".
    const QString ek = platform::now().toString(QStringLiteral("yyyyMMdd_HHmm"));
    QStringList adlar;
    if (Sirket) adlar << yedek::YeniDosyaAdi(yedek::VeritabaniDosyasi(Db, yedek::YilDosyasi), ek);
    if (Resim) adlar << yedek::YeniDosyaAdi(yedek::VeritabaniDosyasi(Db, yedek::ResimDosyasi), ek);
    // Without ZtGenel1 there is no way to get the consent, so nothing is restored.
    if (!ZtGenel1 ||
        ZtGenel1->MesajYESNO(T("Veritabanı sunucusu başka bir bilgisayarda: geri yüklenen veritabanları kullanılanların "
                               "yerine buradan konulamaz. Yedek, sunucuda şu yeni dosyalara geri yüklenecek; "
                               "kullanılan veritabanlarınız değişmeyecek:") +
                             QStringLiteral("\r\n") + adlar.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n") +
                             T("Devam etmek istiyor musunuz?")) != mrYes)
        return;
    Notebook1->setCurrentWidget(Sayfa5);
    LblDurum->setText(T("Geri yükleme işlemi yapılırken lütfen bekleyiniz."));
    ListeCikti->clear();
    hepsiKapali(true);
    try {
        db::ServiceManager sm;
        if (o_.YilDB) yedek::ServisAyarla(sm, *o_.YilDB);
        sm.onLine = [this](const QString& l) { satirEkle(yedek::ServisSatiri(l)); };
        // The program's connections stay open here, since the restore writes to new files. An
        // error is reported after this one attempt, with no repeat for the character set.
        yedek::YeniDosyayaGeriYukle(sm, Yk, Db, Sirket, Resim, ek, FixFSSCharSet);
    } catch (const std::exception& e) {
        const auto* d = dynamic_cast<const db::Error*>(&e);
        // Unlocked before the message, so the form is usable once it is dismissed; bitti then sets
        // the buttons.
        hepsiKapali(false);
        mesaj(T("Geri yükleme sırasında hata meydana geldi. Veritabanına hiçbir kullanıcı bağlı olmadından emin "
                "olunuz\r\n") +
              (d ? d->message() : QString::fromStdString(e.what())));
        bitti(T("Geri yükleme işlemi tamalanamadı"), false);
        return;
    }
    // The restored files are not in use yet: somebody at the server has to rename them, so the
    // message lists the paths along with the steps.
    mesaj(T("Yedek sunucuda şu dosyalara geri yüklendi:") + QStringLiteral("\r\n") + adlar.join(QStringLiteral("\r\n")) +
          QStringLiteral("\r\n") +
          T("Bunları kullanmak için bütün kullanıcılar programdan çıktıktan sonra sunucunun yöneticisi eski "
            "dosyaları başka bir ada taşısın ve yeni dosyalara eski adlarını (LUMORA.FDB, RESIM.FDB) versin."));
    bitti(T("Geri yükleme işlemi tamamlandı"), true);
}
