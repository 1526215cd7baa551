/*
 * Runs a database update over a data folder: the main window finds the company list database,
 * brings its schema and procedures up to date, then walks each company's working years and does
 * the same for the year and picture databases. Button9Click drives it all; IBAc opens a
 * connection, veritabaniGuncelle applies the steps and procedure texts, and yetkileriYenile renews
 * grants where something changed. The company list has to be opened first, because that is when
 * the password is asked, and the other connections reuse it with the server and port in yol_.
 * DosyaKaydet gathers progress into one log per run.
 */
#include "dbupdate/DBUpdU.h"

#include "company/D_Sirket.h"
#include "company/PersonelYetki.h"
#include "company/YetkiliSifre.h"
#include "core/general/ZtGenel.h"
#include "core/util/DosyaBul.h"
#include "platform/Clock.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/Script.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "schema/SchemaBuilder.h"
#include "shell/settings/AyarIni.h"
#include "ui/forms/ZTProgress.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScrollBar>
#include <QVBoxLayout>

namespace dbupd {

namespace {

// The engine runs a procedure from its compiled form, so it keeps working once the source text is
// gone. The flag is tested for 0 and for NULL because either can mark a user's procedure.
const QString kProsedurKaynagi =
    QStringLiteral("UPDATE RDB$PROCEDURES SET RDB$PROCEDURE_SOURCE = NULL WHERE RDB$SYSTEM_FLAG = 0 OR "
                   "RDB$SYSTEM_FLAG IS NULL");

QString S(const char* s) { return QString::fromUtf8(s); }

void commitRetain(db::Transaction& tr) {
    if (tr.active()) tr.commitRetaining();
}

} // namespace

// ---- data module

TDataModule1::TDataModule1() : Sirket_DS(Sirket_DB), SYil_Ds(Sirket_DB) {
    Sirket_DS.name = QStringLiteral("Sirket_DS");
    Sirket_DS.setSql(QStringLiteral("SELECT * FROM SIRKET"));
    SYil_Ds.name = QStringLiteral("SYil_Ds");
    SYil_Ds.setSql(QStringLiteral("SELECT * FROM SIRKET_YIL WHERE BLSRKODU IS NULL"));
}

qint64 TDataModule1::NewKodu(int Step, const QString& GenName) {
    // A generator name cannot be sent as a parameter, so it is checked before it goes into the SQL
    // text: a letter first, then up to 62 letters, digits, _ or $. That also keeps '%' out of the
    // name, so the second arg() can only fill in the step. NewKodu(1, "X_GEN") runs SELECT
    // GEN_ID(X_GEN, 1).
    static const QRegularExpression ad(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    if (!ad.match(GenName).hasMatch()) return -1;
    try {
        db::Transaction tr(Lumora_DB);
        tr.start();
        const QVariant v = Lumora_DB.scalar(
            QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(GenName).arg(Step), {}, &tr);
        tr.commit();
        return v.isNull() ? -1 : v.toLongLong();
    } catch (const std::exception&) {
        return -1;
    }
}

int TDataModule1::KayitSayisi(const QString& Table, const QString& Field, const QString& Condition) {
    // The whole line holding the clause is dropped, so ORDER BY or GROUP BY must stand on a line
    // apart from the WHERE: "WHERE A = 1\nORDER BY B" counts with "WHERE A = 1".
    QStringList satirlar = Condition.split(QLatin1Char('\n'));
    for (const char* kelime : {"ORDER BY", "GROUP BY"}) {
        for (int i = 0; i < satirlar.size(); ++i)
            if (satirlar[i].contains(QLatin1String(kelime), Qt::CaseInsensitive)) {
                satirlar.removeAt(i);
                break;
            }
    }
    try {
        db::Transaction tr(Sirket_DB);
        tr.start();
        // The three texts are filled in by one arg() call, so a "%1" inside the condition is not
        // replaced again.
        const QVariant v = Sirket_DB.scalar(
            QStringLiteral("SELECT COUNT(%1) FROM %2 %3").arg(Field, Table, satirlar.join(QLatin1Char('\n'))), {}, &tr);
        tr.commit();
        return v.toInt();
    } catch (const std::exception&) {
        return -1;
    }
}

void TDataModule1::Sirket_DsAfterScroll() {
    SYil_Ds.close();
    if (Sirket_DS.state() == db::DataSetState::Insert || Sirket_DS.isEmpty()) {
        SYil_Ds.setSql(QStringLiteral("SELECT * FROM SIRKET_YIL WHERE BLSRKODU IS NULL"));
    } else {
        SYil_Ds.setSql(QStringLiteral("SELECT * FROM SIRKET_YIL WHERE BLSRKODU = :BLSRKODU"));
        SYil_Ds.paramByName(QStringLiteral("BLSRKODU")).setValue(Sirket_DS.fieldByName("BLSIRKETKODU").value());
    }
    SYil_Ds.open();
}

// ---- login dialog

TK_PasswordF::TK_PasswordF(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("K_PasswordF"));
    setWindowTitle(S("Kullanıcı giriş"));
    auto* v = new QVBoxLayout(this);
    auto* baslik = new QLabel(S("Kullanıcı Girişi"), this);
    QFont f = baslik->font();
    f.setBold(true);
    baslik->setFont(f);
    v->addWidget(baslik);
    v->addWidget(new QLabel(S("Kullanıcı adı ve şifrenizi giriniz."), this));
    auto* g = new QGridLayout;
    EditKullanici = new QLineEdit(QStringLiteral("SYSDBA"), this);
    EditKullanici->setObjectName(QStringLiteral("EditKullanici"));
    EditPass = new QLineEdit(this);
    EditPass->setObjectName(QStringLiteral("EditPass"));
    EditPass->setEchoMode(QLineEdit::Password);
    for (QLineEdit* e : {EditKullanici, EditPass}) {
        e->setMaxLength(16);
        e->installEventFilter(this);
        // a blank never enters either field, typed or pasted
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            // textEdited comes from the user's own edits, so the setText below does not call this
            // again. The cursor is worked out first, since setText moves it to the end: "a b c"
            // pasted into an empty field leaves it at 5 with two blanks before it, so it goes to
            // 3.
            if (!t.contains(QLatin1Char(' '))) return;
            const int pos = e->cursorPosition() - static_cast<int>(t.left(e->cursorPosition()).count(QLatin1Char(' ')));
            e->setText(QString(t).remove(QLatin1Char(' ')));
            e->setCursorPosition(pos);
        });
    }
    g->addWidget(new QLabel(S("Kullanıcı Adı :"), this), 0, 0);
    g->addWidget(EditKullanici, 0, 1);
    g->addWidget(new QLabel(S("Şifre :"), this), 1, 0);
    g->addWidget(EditPass, 1, 1);
    v->addLayout(g);
    auto* h = new QHBoxLayout;
    h->addStretch();
    ButtonTamam = new QPushButton(S("Tamam"), this);
    ButtonTamam->setObjectName(QStringLiteral("ButtonTamam"));
    ButtonTamam->setDefault(true);
    ButtonVazgec = new QPushButton(S("Vazgeç"), this);
    ButtonVazgec->setObjectName(QStringLiteral("ButtonVazgec"));
    h->addWidget(ButtonTamam);
    h->addWidget(ButtonVazgec);
    v->addLayout(h);
    connect(ButtonTamam, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonVazgec, &QPushButton::clicked, this, &QDialog::reject);
}

void TK_PasswordF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    setResult(QDialog::Rejected);
    // Each showing starts with an empty password, while the user name stays. IBAc reads the field
    // after the dialog has closed, so it is cleared here and not on closing.
    EditPass->clear();
    EditPass->setFocus();
}

bool TK_PasswordF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The blank is stopped before the field sees the key; a pasted one is removed by the
        // textEdited handler instead.
        if (k->text() == QLatin1String(" ")) return true;
        // Enter in the name field moves on to the password instead of pressing the default button;
        // in the password field it goes through and accepts the dialog.
        if (o == EditKullanici && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            EditPass->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// ---- help window

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form2"));
    auto* v = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    v->addWidget(Memo1);
    auto* kapat = new QPushButton(S("Kapat"), this);
    v->addWidget(kapat, 0, Qt::AlignRight);
    connect(kapat, &QPushButton::clicked, this, &QDialog::close);
}

void TForm2::showEvent(QShowEvent* e) {
    if (parentWidget()) setWindowTitle(parentWidget()->window()->windowTitle());
    QDialog::showEvent(e);
}

// ---- main window

TForm1::TForm1(TDataModule1& Dm, TZtGenelCmp& Genel, QWidget* parent)
    : QMainWindow(parent), dm_(Dm), genel_(Genel) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(PencereBasligi);
    LogKlasoru = TZtGenelCmp::ProgramDizini() + QStringLiteral("LumoraDBUpd_Loglar/");
    auto* merkez = new QWidget(this);
    auto* v = new QVBoxLayout(merkez);
    v->addWidget(new QLabel(S("Lumora programının DATA dizininin tam yolu"), merkez));
    EditDataYolu = new QLineEdit(merkez);
    EditDataYolu->setObjectName(QStringLiteral("EditDataYolu"));
    v->addWidget(EditDataYolu);
    v->addWidget(new QLabel(S("Güncelleme logları"), merkez));
    RichLOG = new QPlainTextEdit(merkez);
    RichLOG->setObjectName(QStringLiteral("RichLOG"));
    RichLOG->setReadOnly(true);
    v->addWidget(RichLOG, 1);
    ZTProgress1 = new TZTProgress(merkez);
    ZTProgress1->setObjectName(QStringLiteral("ZTProgress1"));
    ZTProgress1->SetStatement(S("Veri Tabanı Güncellemesi Yapılıyor"));
    ZTProgress1->setMinimumHeight(22);
    ZTProgress1->hide();
    v->addWidget(ZTProgress1);
    auto* h = new QHBoxLayout;
    h->addStretch();
    Button9 = new QPushButton(QStringLiteral("Update"), merkez);
    Button9->setObjectName(QStringLiteral("Button9"));
    ButtonKapat = new QPushButton(S("Kapat"), merkez);
    ButtonKapat->setObjectName(QStringLiteral("ButtonKapat"));
    h->addWidget(Button9);
    h->addWidget(ButtonKapat);
    v->addLayout(h);
    setCentralWidget(merkez);
    resize(760, 520);
    K_PasswordF = new TK_PasswordF(this);
    Form2 = new TForm2(this);
    connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(ButtonKapat, &QPushButton::clicked, this, &QWidget::close);
    GirisSor = [](TK_PasswordF& d) { return d.exec() == QDialog::Accepted; };
}

TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Only the first showing fills in the default folder; a later one keeps what the user typed.
    if (!ilkGosterim_) return;
    ilkGosterim_ = false;
    EditDataYolu->setText(QDir::toNativeSeparators(TZtGenelCmp::ProgramDizini() + QStringLiteral("Data")));
}

void TForm1::olayIsle() { QCoreApplication::processEvents(); }

// Splits the typed text into server, port and folder. "localhost/3051:/srv/data/" gives localhost,
// 3051 and /srv/data; "localhost:/srv/data" leaves the port empty. Text that does not begin with
// localhost is taken whole as a folder, and the empty server then means in-process access.
// Trailing slashes are cut, but a lone "/" stays.
TForm1::TVeriYolu TForm1::VeriYoluCoz(const QString& Metin) {
    static const QRegularExpression sunucu(QStringLiteral("^\\s*localhost(?:/(\\d+))?:(.+)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    TVeriYolu y;
    const auto m = sunucu.match(Metin);
    if (m.hasMatch()) {
        y.Sunucu = QStringLiteral("localhost");
        y.Port = m.captured(1);
        y.Klasor = m.captured(2).trimmed();
    } else {
        y.Klasor = Metin.trimmed();
    }
    y.Klasor = QDir::fromNativeSeparators(y.Klasor);
    while (y.Klasor.size() > 1 && y.Klasor.endsWith(QLatin1Char('/'))) y.Klasor.chop(1);
    return y;
}

void TForm1::DosyaKaydet(const QString& Satir) {
    // The name is fixed at the run's first line and kept until Button9Click clears it: a title
    // ending in "s7.02.01" gives s7.02.01_, then the date and time, then .log. A title without
    // "s7" makes the name start with the underscore.
    if (LogDosyaAdi.isEmpty()) {
        const QString baslik = windowTitle();
        const int i = baslik.indexOf(QLatin1String("s7"));
        LogDosyaAdi = (i >= 0 ? baslik.mid(i) : QString()) + QLatin1Char('_') +
                      platform::now().toString(QStringLiteral("yyyyMMdd_hhmm")) + QStringLiteral(".log");
    }
    RichLOG->appendPlainText(Satir);
    QDir().mkpath(LogKlasoru);
    // QSaveFile writes to a temporary file and puts it in place at commit, so a broken write
    // leaves the earlier log whole. If the file cannot be opened, the line still stands in RichLOG
    // and goes out with the next successful write.
    QSaveFile f(QDir(LogKlasoru).filePath(LogDosyaAdi));
    if (f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        f.write(RichLOG->toPlainText().toUtf8());
        f.write("\n");
        f.commit();
    }
    RichLOG->verticalScrollBar()->setValue(RichLOG->verticalScrollBar()->maximum());
}

void TForm1::baglantiParametreleri(TZtAdConnection& C, const QString& Dosya) {
    // Old parameters go first: a Server or Port left from an earlier folder would otherwise stay
    // in force for a local path, as both are set only when yol_ has them.
    C.clearParams();
    // UTF8 as everywhere in the system (the client character set).
    C.setParam(QStringLiteral("CharacterSet"), QStringLiteral("UTF8"));
    C.setParam(QStringLiteral("Database"), Dosya);
    C.setParam(QStringLiteral("User_Name"), QStringLiteral("SYSDBA"));
    C.setParam(QStringLiteral("Password"), sifre_);
    if (!yol_.Sunucu.isEmpty()) {
        C.setParam(QStringLiteral("Server"), yol_.Sunucu);
        if (!yol_.Port.isEmpty()) C.setParam(QStringLiteral("Port"), yol_.Port);
    }
}

bool TForm1::IBAc(TZtAdConnection& IDB, const QString& DataYolu) {
    // The company list is recognised by its address. It alone asks for the password; the year and
    // picture databases are opened with the sifre_ it left, so they cannot come first. Cancelling
    // the dialog returns false without a log line or message.
    const bool sirket = &IDB == &dm_.Sirket_DB;
    try {
        if (sirket) {
            if (!GirisSor(*K_PasswordF)) return false;
            sifre_ = K_PasswordF->EditPass->text();
        }
        DosyaKaydet(DataYolu);
        // One connection object serves many year files in turn, so the previous file is let go
        // before the parameters change.
        if (IDB.Connected()) IDB.disconnect();
        baglantiParametreleri(IDB, DataYolu);
        // In process the engine checks no password: the administrator's hash does.
        if (sirket && yol_.Sunucu.isEmpty() &&
            !YetkiliSifreDogrula(YetkiliSifreDosyasi(QFileInfo(DataYolu).absolutePath()), sifre_,
                                 ayarini::VarsayilanADPSW))
            throw db::Error(S("Yetkili şifresi hatalı."));
        // For the company list in local mode this is reached only after the password matched;
        // through a server the check is left to the connection itself.
        IDB.connect();
        olayIsle();
        return true;
    } catch (const std::exception& e) {
        const QString hata = QString::fromUtf8(e.what());
        const QString mesaj = dynamic_cast<const db::Error*>(&e) ? static_cast<const db::Error&>(e).message() : hata;
        DosyaKaydet(QStringLiteral("\t") + mesaj);
        genel_.MesajBilgi(S("Belirttiğiniz veritabanı dosyası açılamadı\r\nLütfen kontrol ediniz.\r\n") + DataYolu +
                          QStringLiteral("\n") + mesaj);
        olayIsle();
        return false;
    }
}

TZtAdConnection& TForm1::baglanti(TVeritabaniTuru Tur) {
    switch (Tur) {
    case vtSirket:
        return dm_.Sirket_DB;
    case vtYil:
        return dm_.Lumora_DB;
    case vtResim:
        break;
    }
    return dm_.Resim_DB;
}

// Wraps statements, a block text and a callback into a TSemaAdimi and hands it to the other
// overload. True also covers a step that needed no work. Blok runs through UpdateStoredTrigger, on
// the year database, so it belongs with vtYil.
bool TForm1::AdimUygula(const QStringList& Satirlar, const QString& Blok, TVeritabaniTuru Tur,
                        const std::function<void(int)>& Geri, const QString& Isaret) {
    TSemaAdimi adim(0, Satirlar, Isaret);
    if (!Blok.isEmpty() || Geri)
        adim.Islem = [this, Blok, Geri, Tur](TZtAdConnection&) {
            if (!Blok.isEmpty()) UpdateStoredTrigger(Blok);
            if (Geri) Geri(static_cast<int>(Tur));
        };
    return AdimUygula(adim, Tur) != TAdimDurumu::Basarisiz;
}

// Sends the step to SemaAdimiUygula and turns the result into log lines: OK for an applied step,
// the error text for a failed one, nothing for the rest.
TAdimDurumu TForm1::AdimUygula(const TSemaAdimi& adim, TVeritabaniTuru Tur) {
    TZtAdConnection& c = baglanti(Tur);
    const QString& Isaret = adim.Isaret;
    TIsaretSutunuKaydi kayit;
    QString hata;
    std::function<void(const QString&, int, const db::Error&)> rapor;
    if (HataRaporla)
        rapor = [this](const QString& sql, int satir, const db::Error&) {
            genel_.MesajBilgi(QStringLiteral("Hata Kodu : ") + sql + QStringLiteral("\n") +
                              QStringLiteral("Hata Satırı : ") + QString::number(satir));
        };
    const TAdimDurumu d = SemaAdimiUygula(genel_, c, adim, kayit, &hata, rapor);
    if (d == TAdimDurumu::Uygulandi) DosyaKaydet(QStringLiteral("\t") + Isaret + QStringLiteral("\tOK..."));
    if (d == TAdimDurumu::Basarisiz)
        DosyaKaydet(QStringLiteral("\t") + Isaret + QStringLiteral("\t") + S("Güncelleme yapılamadı.") +
                    QStringLiteral("\t") + hata);
    return d;
}

// Runs a text made of blocks: a line beginning |* opens one, a line beginning *| closes and runs
// it. Each block is committed by itself, so a failing one is rolled back while those before it
// stay and those after it still run. Lines outside a block are logged, not run, and a block
// without its closing line is not run either.
void TForm1::UpdateStoredTriggerMultiString(const QString& Rich, TZtAdConnection& Query_SQL) {
    QStringList satirlar = Rich.split(QLatin1Char('\n'));
    QString toplanan;
    bool blokta = false;
    db::Transaction& tr = Query_SQL.Transaction();
    while (!satirlar.isEmpty()) {
        QString satir = satirlar.takeFirst();
        if (satir.endsWith(QLatin1Char('\r'))) satir.chop(1);
        if (satir.trimmed().isEmpty()) continue;
        if (satir.startsWith(QLatin1String("|*"))) {
            blokta = true;
            toplanan.clear();
            continue;
        }
        if (satir.startsWith(QLatin1String("*|"))) {
            if (blokta) {
                try {
                    Query_SQL.execute(toplanan, {}, &tr);
                    commitRetain(tr);
                } catch (const db::Error& e) {
                    if (tr.active()) tr.rollbackRetaining();
                    // An error that only says the change is already there gets no log line. For
                    // others the block's first line, cut at 80 characters, tells which one failed.
                    if (!schema::isAppliedError(e))
                        DosyaKaydet(QStringLiteral("\t") + toplanan.section(QLatin1Char('\r'), 0, 0).left(80) +
                                    QStringLiteral("\t") + e.message());
                }
            }
            blokta = false;
            toplanan.clear();
            continue;
        }
        if (blokta)
            toplanan += satir + QStringLiteral("\r\n");
        else
            DosyaKaydet(QStringLiteral("\t") + S("Blok dışında satır atlandı:") + QStringLiteral("\t") + satir);
    }
}

void TForm1::UpdateStoredTrigger(const QString& Rich) {
    UpdateStoredTriggerMultiString(Rich, dm_.Lumora_DB);
    commitRetain(dm_.Lumora_DB.Transaction());
}

// The steps of one database (up to the first that fails), its procedures
// and their sources cleared. True when a step was applied.
bool TForm1::veritabaniGuncelle(TVeritabaniTuru Tur) {
    TZtAdConnection& c = baglanti(Tur);
    // Every kind's steps are recorded there: it comes first.
    try {
        // The company and picture steps create this table too, but the year steps do not, so it is
        // made here for all three. Finding it there is fine; after any other error no step could
        // be recorded, so this database is given up.
        c.execute(QStringLiteral("CREATE TABLE TEMPUPDATE (BLKODU BIGINT NOT NULL PRIMARY KEY)"), {}, &c.Transaction());
        commitRetain(c.Transaction());
    } catch (const db::Error& e) {
        if (c.Transaction().active()) c.Transaction().rollbackRetaining();
        if (!schema::isAppliedError(e)) {
            DosyaKaydet(QStringLiteral("\tTEMPUPDATE\t") + S("Güncelleme yapılamadı.") + QStringLiteral("\t") +
                        e.message());
            return false;
        }
    }
    bool uygulandi = false;
    for (const TSemaAdimi& a : Adimlar(Tur)) {
        const TAdimDurumu d = AdimUygula(a, Tur);
        if (d == TAdimDurumu::Basarisiz) break; // the later steps of this database wait for the next run
        uygulandi = uygulandi || d == TAdimDurumu::Uygulandi;
    }
    // The procedure texts carry no markers: they run on each update, even when a step above
    // failed. Their sources are cleared afterwards, because creating a procedure stores its source
    // again.
    for (const QString& metin : ProsedurMetinleri(Tur)) UpdateStoredTriggerMultiString(metin, c);
    c.execute(kProsedurKaynagi, {}, &c.Transaction());
    commitRetain(c.Transaction());
    return uygulandi;
}

// A table a step made is granted to no member yet: every member's grants again
// where a step was applied.
void TForm1::yetkileriYenile(double SirketKodu, bool Yil, bool Resim, bool SirketListesi) {
    if (!Yil && !Resim && !SirketListesi) return;
    // A null pointer is passed for a database where no step was applied. A failure is logged and
    // not thrown on, so the remaining databases are still updated.
    try {
        PersonelYetkileriniYenile(dm_.Sirket_DB, SirketKodu, Yil ? &dm_.Lumora_DB : nullptr,
                                  Resim ? &dm_.Resim_DB : nullptr, SirketListesi);
    } catch (const std::exception& e) {
        const auto* d = dynamic_cast<const db::Error*>(&e);
        DosyaKaydet(QStringLiteral("	") + S("Personel yetkileri yeniden verilemedi:") + QStringLiteral("	") +
                    (d ? d->message() : QString::fromUtf8(e.what())));
    }
}

void TForm1::Button9Click() {
    // Log, file name and visited set start afresh together: DosyaKaydet writes the whole of
    // RichLOG, so old text left there would end up in the new run's file.
    RichLOG->clear();
    LogDosyaAdi.clear();
    ziyaretEdilen_.clear();
    const TVeriYolu yeni = VeriYoluCoz(EditDataYolu->text());
    // A changed folder, server or port drops the company connection, so that IBAc asks for the
    // password again. With the same place and an open connection the earlier password stays in
    // use.
    if (yeni.Klasor != yol_.Klasor || yeni.Sunucu != yol_.Sunucu || yeni.Port != yol_.Port) {
        if (dm_.Sirket_DB.Connected()) dm_.Sirket_DB.disconnect();
        yol_ = yeni;
    }
    const QString sirketDosyasi = DosyaBul(yol_.Klasor, QStringLiteral("SIRKET.FDB"));
    if (!QFileInfo::exists(sirketDosyasi)) return;
    // Set before any year step runs: the step that seals the integrator passwords takes its key
    // file from here and fails while it is empty.
    SifreAnahtarDosyasi() = PersonelAnahtarDosyasi(sirketDosyasi);
    if (!dm_.Sirket_DB.Connected() && !IBAc(dm_.Sirket_DB, sirketDosyasi)) return;

    const bool sirketAdimi = veritabaniGuncelle(vtSirket);
    dm_.Sirket_DS.close();
    dm_.Sirket_DS.open();
    // the company list's grants of every company's members
    if (sirketAdimi)
        for (dm_.Sirket_DS.first(); !dm_.Sirket_DS.eof(); dm_.Sirket_DS.next())
            yetkileriYenile(dm_.Sirket_DS.fieldByName(QStringLiteral("BLSIRKETKODU")).asFloat(), false, false, true);
    const int yilSayisi = dm_.KayitSayisi(QStringLiteral("SIRKET_YIL"), QStringLiteral("BLSYKODU"), {});
    // A failed count is -1 and is raised to 0. With 3 years the bar runs to 4 and starts at 1.
    ZTProgress1->SetMax(std::max(0, yilSayisi) + 1);
    ZTProgress1->SetPosition(1);
    // the busy cursor and the bar go on every way out, a failing statement's too
    struct Mesgul {
        TZTProgress* bar;
        ~Mesgul() {
            QApplication::restoreOverrideCursor();
            bar->hide();
        }
    };
    {
        ZTProgress1->show();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The guard's destructor takes back one override cursor, so it is made right after the
        // cursor is set. The enclosing block ends before the closing message, which is therefore
        // shown with the normal cursor and no bar.
        const Mesgul mesgul{ZTProgress1};
        const QString kok = yol_.Klasor + QLatin1Char('/');
        for (dm_.Sirket_DS.first(); !dm_.Sirket_DS.eof(); dm_.Sirket_DS.next()) {
            dm_.Sirket_DsAfterScroll();
            const double sirketKodu = dm_.Sirket_DS.fieldByName(QStringLiteral("BLSIRKETKODU")).asFloat();
            for (dm_.SYil_Ds.first(); !dm_.SYil_Ds.eof(); dm_.SYil_Ds.next()) {
                const QString yil = VeritabaniYoluAl(QStringLiteral("%sLUMORA.FDB"), QStringLiteral("S"), &dm_.Sirket_DS,
                                                     &dm_.SYil_Ds, kok);
                const QFileInfo yilBilgi(yil);
                const QString lumora = DosyaBul(yilBilgi.path(), yilBilgi.fileName());
                if (!QFileInfo::exists(lumora)) continue;
                // Two year records can lead to one file, through a link for example; the canonical
                // path makes them equal and the file is updated once. It is entered before
                // opening, so a file that fails to open is not tried again in this run.
                const QString anahtar = QFileInfo(lumora).canonicalFilePath();
                if (ziyaretEdilen_.contains(anahtar)) continue;
                ziyaretEdilen_.insert(anahtar);
                if (!IBAc(dm_.Lumora_DB, lumora)) continue;
                const bool yilAdimi = veritabaniGuncelle(vtYil);
                const QString resim = DosyaBul(yilBilgi.path(), QStringLiteral("RESIM.FDB"));
                if (!QFileInfo::exists(resim) || !IBAc(dm_.Resim_DB, resim)) {
                    yetkileriYenile(sirketKodu, yilAdimi, false, false);
                    continue;
                }
                // The picture steps run while the arguments are evaluated, so they are finished
                // before the grants are given.
                yetkileriYenile(sirketKodu, yilAdimi, veritabaniGuncelle(vtResim), false);
                olayIsle();
                ZTProgress1->SetPosition(ZTProgress1->Position() + 1);
                olayIsle();
            }
            commitRetain(dm_.Lumora_DB.Transaction());
        }
    }
    genel_.MesajBilgi(S("Lumora 7 veritabanı güncelleme işlemi tamamlandı"));
}

} // namespace dbupd
