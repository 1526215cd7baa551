/*
 * Checks a store that keeps files as database rows under a link key such as CARI_1, first by
 * calling it directly and then through the form it opens. Input files are written to a temporary
 * folder and added under a key, and the result is read back by SQL, from labels or from the list
 * of messages shown. The file dialogs are static hooks that a test replaces with lambdas and the
 * fixture puts back. Form tests register their steps before opening the form, because the steps
 * run while the opening call is still waiting.
 */
#include "accessories/ZtDBDosya.h"
#include "accessories/ZtDBDosyaKayitU.h"
#include "tests/support/GenelDbTest.h"
#include "tests/support/Modal.h"

#include "platform/db/Abort.h"
#include "platform/db/Field.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class Depo : public testdb::GenelDbTest {
protected:
    // The base fixture has to run first: the database, the general component and the temporary
    // folder used here come from it.
    void SetUp() override {
        GenelDbTest::SetUp();
        depo.Open(g->Lumora_DB, genel, yol, true);
        // With cropping on, adding a picture goes through the crop hook; with it off, a 40x20
        // picture is stored as 40x20. The cropping test turns it on for itself.
        depo.DoCropImage = false;
        giris.setPath(dir.filePath("giris"));
        QDir().mkpath(giris.path());
    }
    void TearDown() override {
        // The hooks are static, so they outlive the test. A lambda left in place would still refer
        // to this fixture and to locals of the test body after both are gone.
        TZtDBDosyaKayitF::DosyaSecici = eskiSecici;
        TZtDBDosyaKayitF::KayitYeriSecici = eskiYer;
        // The store works on the base fixture's database, so it is closed before that is taken
        // down.
        depo.Close();
        GenelDbTest::TearDown();
    }
    // The file is closed as f goes out of scope, so its content is complete on disk before the
    // caller hands the path to the store. An existing file of that name is overwritten.
    QString dosya(const QString& ad, const QByteArray& icerik) {
        const QString p = giris.filePath(ad);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(icerik);
        return p;
    }
    // QImage picks the format from the extension, so the name decides whether PNG or JPEG is
    // written. The tests recognise a picture by its size.
    QString resim(const QString& ad, int w = 40, int h = 20) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::red);
        const QString p = giris.filePath(ad);
        img.save(p);
        return p;
    }
    // The painter is declared after the writer and so destroyed before it, which ends the painting
    // while the writer still exists.
    QString pdf(const QString& ad) {
        const QString p = giris.filePath(ad);
        QPdfWriter w(p);
        QPainter painter(&w);
        painter.drawText(100, 100, "belge");
        return p;
    }
    // The condition is pasted into the SQL as it is, so text values need their own quotes, as in
    // BAGKODU='CARI_7'. The default counts every row.
    int depoSayi(const QString& kosul = "1=1") {
        return depo.AdConnection().scalar("SELECT COUNT(*) FROM DOSYA WHERE " + kosul).toInt();
    }
    TZtDBResDosya depo;
    QDir giris;
    // Both hooks are copied while the fixture is constructed, before a test body can replace them.
    decltype(TZtDBDosyaKayitF::DosyaSecici) eskiSecici = TZtDBDosyaKayitF::DosyaSecici;
    decltype(TZtDBDosyaKayitF::KayitYeriSecici) eskiYer = TZtDBDosyaKayitF::KayitYeriSecici;
};

TEST_F(Depo, StoringReadingAndCounting) {
    EXPECT_TRUE(depo.Active());
    // 120 characters go in and 75 come out: the part before the dot is cut to 71 and the extension
    // .txt survives whole.
    const QString uzun = QString(116, 'a') + ".txt";
    ASSERT_TRUE(depo.DosyaEkle(dosya(uzun, "merhaba"), "CARI_1"));
    EXPECT_EQ(depo.AdConnection().scalar("SELECT DOSYAADI FROM DOSYA").toString(), QString(71, 'a') + ".txt");
    EXPECT_EQ(depo.AdConnection().scalar("SELECT ZIPLI_DOSYA FROM DOSYA").toInt(), 1);
    // An apostrophe in both the name and the key would end a text literal early if either were
    // pasted unquoted into SQL.
    ASSERT_TRUE(depo.DosyaEkle(dosya("O'Neil.txt", "x"), "CARI_O'1"));
    EXPECT_EQ(depo.GetRecordCount("CARI_O'1"), 1);
    EXPECT_EQ(depo.GetRecordCount("CARI_1"), 1);
    // committed on the store's own connection
    gorenBagla();
    EXPECT_EQ(kalici("DOSYA"), 2);
    // the size limit stores nothing
    QByteArray rastgele;
    quint32 x = 12345;
    // Takes the top byte of a linear congruential generator. The unsigned arithmetic wraps, so
    // each run yields the same bytes, and they hardly compress: about 293 KB stays far above the
    // 10 KB limit passed below, even if measured after compression.
    for (int i = 0; i < 300000; ++i) rastgele += char((x = x * 1103515245u + 12345u) >> 24);
    EXPECT_FALSE(depo.DosyaEkle(dosya("buyuk.bin", rastgele), "CARI_1", 10));
    EXPECT_TRUE(mesajlar.contains("Maksimum 10 KB boyutunda dosya ekleyebilirsiniz."));
    EXPECT_EQ(depoSayi(), 2);
}

TEST_F(Depo, PicturesAndDetails) {
    QLabel l;
    ASSERT_TRUE(depo.DosyaEkle(resim("a.png"), "STOK_5"));
    EXPECT_TRUE(depo.ResimOku("STOK_5", &l));
    EXPECT_EQ(l.pixmap().width(), 40);
    ASSERT_TRUE(depo.DosyaEkle(resim("b.JPG"), "STOK_5"));
    EXPECT_FALSE(depo.ResimOku("STOK_5", &l)) << "two rows clear the picture";
    EXPECT_TRUE(l.pixmap().isNull());
    // The key holds a.png and b.JPG, so .jpg matches neither of them; the next call finds both.
    EXPECT_FALSE(depo.ResimOku3("STOK_5", &l, {".jpg"})) << "the extension is compared exactly";
    EXPECT_TRUE(depo.ResimOku3("STOK_5", &l, {".JPG", ".png"}));
    const qint64 k = depo.AdConnection().scalar("SELECT MIN(BLKODU) FROM DOSYA").toLongLong();
    // Reads by row key instead of link key, so the two rows under STOK_5 don't make it ambiguous.
    EXPECT_TRUE(depo.ResimOku2(k, &l));
    // Gives each of the two files one detail named after its own row key, such as D1 for row 1.
    // The list read for k must then hold one entry, which shows that the other file's detail is
    // kept out.
    depo.DosyaDetayEkle({QStringLiteral("INSERT INTO DOSYA_DETAY (BLMASKODU, DETAY_KODU) SELECT BLKODU, 'D'||BLKODU FROM DOSYA")});
    QStringList d;
    depo.DosyaDetayList(k, d);
    EXPECT_EQ(d, QStringList{"D" + QString::number(k)});
    // Called with the link key and 0, this removes the details of both files; the file rows
    // themselves stay until DosyaSil.
    depo.DosyaDetaySil("STOK_5", 0);
    EXPECT_EQ(depo.AdConnection().scalar("SELECT COUNT(*) FROM DOSYA_DETAY").toInt(), 0);
    depo.DosyaSil("STOK_5");
    EXPECT_EQ(depoSayi(), 0);
}

TEST_F(Depo, APictureIsCroppedOnTheWay) {
    depo.DoCropImage = true;
    // TearDown does not put this static hook back, so the test keeps the old one and restores it
    // as soon as the file is added.
    const auto eski = TZtDBResDosya::KirpmaAdimi;
    // The hook returns the path of a cropped copy. The store takes the picture from that path,
    // 10x10 instead of 40x20, but the name from the original, and deletes the copy afterwards.
    TZtDBResDosya::KirpmaAdimi = [this](TZtGenelCmp&, const QString& f) {
        QImage img(f);
        const QString p = giris.filePath("kirpik.png");
        img.copy(0, 0, 10, 10).save(p);
        return p;
    };
    ASSERT_TRUE(depo.DosyaEkle(resim("foto.png"), "CARI_2"));
    TZtDBResDosya::KirpmaAdimi = eski;
    QLabel l;
    ASSERT_TRUE(depo.ResimOku("CARI_2", &l));
    EXPECT_EQ(l.pixmap().size(), QSize(10, 10));
    EXPECT_EQ(depo.AdConnection().scalar("SELECT DOSYAADI FROM DOSYA").toString(), "foto.png");
    EXPECT_FALSE(QFile::exists(giris.filePath("kirpik.png")));
}

TEST(CalisabilirDosya, ByNameAndByContent) {
    // Name or content alone is enough for a refusal: x.txt is a program by its first line, p.EXE
    // by its extension in capitals although it is empty.
    const struct {
        const char* ad;
        QByteArray icerik;
        bool program;
    } durumlar[] = {{"a.txt", "metin", false},          {"kur.sh", "echo", true},
                    {"b.pdf", "%PDF-1.4", false},       {"x.txt", "#!/bin/sh\nrm -rf ~", true},
                    {"y.dat", "\x7f" "ELF\x02", true},  {"app.desktop", "x", true},
                    {"z.doc", "[Desktop Entry]\nExec=x", true}, {"p.EXE", "", true}};
    for (const auto& d : durumlar) EXPECT_EQ(CalisabilirDosya(d.ad, d.icerik), d.program) << d.ad;
}

// The form as the store opens it for a card.
class Form : public Depo {
protected:
    // The callback is registered first because ExecuteKayitForm returns after the form closes. The
    // type and number form the link key: CARI and 7 give CARI_7.
    void ac(bool ekle, bool duzenle, bool sil, const QString& tip = "CARI", qint64 kod = 1,
            std::function<void(TZtDBDosyaKayitF&)> adim = {}) {
        testmodal::whenOpen<TZtDBDosyaKayitF>([adim](TZtDBDosyaKayitF* f) {
            QTest::qWait(0);
            f->IlkAktivasyon();
            if (adim) adim(*f);
            // Closes the form if the step left it open, so that the waiting call can return.
            if (f->isVisible()) f->close();
        });
        depo.ExecuteKayitForm("Cari Kart", tip, kod, ekle, duzenle, sil);
    }
    // The assertion leaves this helper but not the calling step; it turns a wrong button name into
    // a named failure instead of a null click. Being static, it can be called from lambdas that
    // capture nothing.
    static void tikla(TZtDBDosyaKayitF& f, const char* ad) {
        auto* b = f.findChild<QPushButton*>(ad);
        ASSERT_TRUE(b) << ad;
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

TEST_F(Form, RightsOffOneByOne) {
    depo.DosyaEkle(dosya("a.txt", "a"), "CARI_1");
    // The hook does offer a file, so an add or replace that got past the rights would show up as a
    // second row or as the name b.txt.
    TZtDBDosyaKayitF::DosyaSecici = [this](QWidget*, const QString&, bool) { return QStringList{dosya("b.txt", "b")}; };
    ac(false, false, false, "CARI", 1, [](TZtDBDosyaKayitF& f) {
        tikla(f, "BtnEkle");
        tikla(f, "BtnDegistir");
        EXPECT_THROW(f.Dosya_Ds->edit(), db::SilentAbort);
        EXPECT_THROW(f.Dosya_Ds->remove(), db::SilentAbort);
        EXPECT_THROW(f.Dosya_Ds->append(), db::SilentAbort) << "no rows are entered in the grid";
    });
    // Five attempts give four messages: add, replace, edit and remove. Replace and edit share one
    // text, and append is refused silently.
    EXPECT_EQ(mesajlar, (QStringList{QString::fromUtf8("Kayıt eklemek için yetkiniz yok."),
                                     QString::fromUtf8("Kayıt düzenlemek için yetkiniz yok."),
                                     QString::fromUtf8("Kayıt düzenlemek için yetkiniz yok."),
                                     QString::fromUtf8("Kayıt silmek için yetkiniz yok.")}));
    EXPECT_EQ(depoSayi(), 1);
    EXPECT_EQ(depo.AdConnection().scalar("SELECT DOSYAADI FROM DOSYA").toString(), "a.txt");
}

TEST_F(Form, KeyZeroListsNothingAndButtonsSayTheListIsEmpty) {
    // A row really exists under CARI_0, so the empty list comes from the key being zero and not
    // from a lack of data.
    depo.DosyaEkle(dosya("a.txt", "a"), "CARI_0");
    ac(true, true, true, "CARI", 0, [](TZtDBDosyaKayitF& f) {
        EXPECT_FALSE(f.Dosya_Ds->active());
        tikla(f, "BtnDosyaAc");
        tikla(f, "BtnFarkliKaydet");
    });
    EXPECT_EQ(mesajlar, (QStringList{QString::fromUtf8("Hiç dosya eklenmemiş."), QString::fromUtf8("Hiç dosya eklenmemiş.")}));
}

TEST_F(Form, AddingReplacingPreviewAndSetAll) {
    int adim = 0;
    // Answers by call count: three files, then a cancelled replace, then two more, so 3 + 0 + 2 =
    // 5 rows. The order of the first three is the order in which first() and next() walk them
    // below.
    TZtDBDosyaKayitF::DosyaSecici = [&](QWidget*, const QString&, bool multi) -> QStringList {
        ++adim;
        if (adim == 1) return {dosya("bos.txt", ""), resim("r.png", 30, 30), pdf("belge.PDF")};
        if (adim == 2) return {};  // the replace dialog cancelled
        EXPECT_TRUE(multi);
        return {dosya("c.txt", "c"), dosya("d.txt", "d")};
    };
    ac(true, true, true, "CARI", 7, [&](TZtDBDosyaKayitF& f) {
        tikla(f, "BtnEkle");
        ASSERT_EQ(f.Dosya_Ds->recordCount(), 3);
        EXPECT_EQ(f.findChild<QLabel*>("LabelSayi")->text(), "3");
        EXPECT_TRUE(f.findChild<QWidget*>("PanelCaption")->isVisible());
        f.Dosya_Ds->first();
        EXPECT_TRUE(f.Resim()->pixmap().isNull()) << "a text file has no preview";
        f.Dosya_Ds->next();
        EXPECT_EQ(f.Resim()->pixmap().size(), QSize(30, 30));
        f.Dosya_Ds->next();
        EXPECT_FALSE(f.Resim()->isVisible()) << "a document hides the picture";
        ASSERT_TRUE(f.PdfGorunum());
        EXPECT_TRUE(f.PdfGorunum()->isVisible());
        // The document is previewed from a file with a fixed name in the temporary folder, not
        // from belge.PDF.
        EXPECT_TRUE(QFile::exists(genel.TempFileDizini() + "tmpPDF.PDF"));
        f.Dosya_Ds->first();
        EXPECT_FALSE(f.PdfGorunum()->isVisible());
        tikla(f, "BtnDegistir");
        tikla(f, "BtnEkle");
        EXPECT_EQ(f.Dosya_Ds->recordCount(), 5);
        // Eşitle: the current row's web flag on every row
        f.Dosya_Ds->first();
        f.Dosya_Ds->edit();
        f.Dosya_Ds->fieldByName("WEBDE_GORUNSUN").setAsInteger(1);
        f.Dosya_Ds->post();
        // The answer is set before the click, since the question is asked during it.
        cevap = mrYes;
        tikla(f, "SpeedButtonEsitle");
    });
    EXPECT_EQ(depoSayi("BAGKODU='CARI_7'"), 5);
    EXPECT_EQ(depoSayi("WEBDE_GORUNSUN=1"), 5);
    EXPECT_TRUE(mesajlar.contains(QString::fromUtf8("Tüm kayıtlara aktarılsın mı?")));
    // one row refusing the change leaves every row as it was
    auto& c = depo.AdConnection();
    c.execute("CREATE EXCEPTION DOSYA_KORU 'korunuyor'", {}, &c.Transaction());
    c.execute("CREATE TRIGGER DOSYA_KORU_T FOR DOSYA BEFORE UPDATE AS BEGIN IF (NEW.WEBDE_GORUNSUN = 0 AND OLD.DOSYAADI = "
              "'d.txt') THEN EXCEPTION DOSYA_KORU; END",
              {}, &c.Transaction());
    c.Transaction().commitRetaining();
    depo.ReOpen();
    EXPECT_TRUE(depo.Active());
    // All five rows hold 1. The first is edited to 0 and posted, then the copy to all fails at
    // d.txt and is undone as a whole, which leaves 4 rows with 1.
    ac(true, true, true, "CARI", 7, [&](TZtDBDosyaKayitF& f) {
        f.Dosya_Ds->first();
        f.Dosya_Ds->edit();
        f.Dosya_Ds->fieldByName("WEBDE_GORUNSUN").setAsInteger(0);
        f.Dosya_Ds->post();
        cevap = mrYes;
        tikla(f, "SpeedButtonEsitle");
    });
    EXPECT_EQ(depoSayi("WEBDE_GORUNSUN=1"), 4) << "only the row edited before";
}

TEST_F(Form, AProgramIsRefusedOnOpenAndSavedOnSaveAs) {
    depo.DosyaEkle(dosya("../../kur.sh", "#!/bin/sh\necho x\n"), "CARI_3");
    EXPECT_EQ(depo.AdConnection().scalar("SELECT DOSYAADI FROM DOSYA").toString(), "kur.sh") << "stored as a base name";
    // Adding strips the path, so a name with ../ is written by SQL to test the opening step by
    // itself.
    depo.AdConnection().execute("UPDATE DOSYA SET DOSYAADI='../../kaçak.sh'", {}, &depo.AdConnection().Transaction());
    depo.AdConnection().Transaction().commitRetaining();
    // The literal is split because E is a hex digit and would otherwise be read as part of \x7f.
    // The extension is harmless here, so the content decides.
    depo.DosyaEkle(dosya("prog.txt", "\x7f" "ELFxxxx"), "CARI_3");
    const QString hedef = dir.filePath("kayit.sh");
    TZtDBDosyaKayitF::KayitYeriSecici = [&](QWidget*, const QString& ad) {
        EXPECT_EQ(ad, "prog.txt");
        return hedef;
    };
    ac(true, true, true, "CARI", 3, [&](TZtDBDosyaKayitF& f) {
        f.Dosya_Ds->last();
        tikla(f, "BtnDosyaAc");
        tikla(f, "BtnYazdir");
        tikla(f, "BtnFarkliKaydet");
        // a stored "../" name: refused as a program, nothing written beside the temporary folder
        f.Dosya_Ds->first();
        tikla(f, "BtnDosyaAc");
        // Joined to the temporary folder, the stored name would land two levels above it.
        EXPECT_FALSE(QFile::exists(QDir(genel.TempFileDizini()).filePath("../../kaçak.sh")));
    });
    const QString red = QString::fromUtf8("Bu dosya bir program ya da betik olduğu için açılamaz. \"Farklı Kaydet\" ile kaydedebilirsiniz.");
    // Open and print on prog.txt and open on the ../ row make three refusals; Save As adds none.
    EXPECT_EQ(mesajlar.count(red), 3);
    QFile k(hedef);
    ASSERT_TRUE(k.open(QIODevice::ReadOnly));
    EXPECT_EQ(k.readAll(), QByteArray("\x7f" "ELFxxxx"));
}

TEST_F(Form, DesignFileModeChoosesAStoredDesign) {
    // Serves both runs. With no design the click gives a message and the form stays open to be
    // closed here; with one the choice itself may already have closed it.
    auto sec = [](TZtDBDosyaKayitF* f) {
        f->IlkAktivasyon();
        EXPECT_FALSE(f->findChild<QWidget*>("BtnDosyaAc")->isVisibleTo(f));
        EXPECT_FALSE(f->findChild<QWidget*>("BtnWebCam")->isVisibleTo(f));
        EXPECT_TRUE(f->findChild<QWidget*>("BtnSec")->isVisibleTo(f));
        QTest::mouseClick(f->findChild<QPushButton*>("BtnSec"), Qt::LeftButton);
        if (f->isVisible()) f->close();
    };
    QString secilen;
    testmodal::whenOpen<TZtDBDosyaKayitF>(sec);
    EXPECT_FALSE(depo.KayitFormu("Dizaynlar", "FATURA", secilen));
    EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Hiç dosya eklenmemiş.")});
    // the report chooser's road: designs under the program identifier + "_1"
    depo.DosyaEkle(dosya("fatura.zrp", "z"), "FATURA_1");
    testmodal::whenOpen<TZtDBDosyaKayitF>(sec);
    EXPECT_TRUE(depo.KayitFormu("Dizaynlar", "FATURA", secilen));
    EXPECT_EQ(secilen, "fatura.zrp");
    // and the engine reads it back by name
    ASSERT_TRUE(depo.FiltreKonumlan("FATURA_1"));
    const QString hedef = dir.filePath("geri.zrp");
    EXPECT_TRUE(depo.DosyaKaydet("fatura.zrp", hedef));
    EXPECT_EQ(depo.Dosyalar(), QStringList{"fatura.zrp"});
}

} // namespace
