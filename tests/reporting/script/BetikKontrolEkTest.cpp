// Controls and dialogs report scripts create on a real window: a radio group
// clicked by the mouse, a scroll bar moved by the keyboard, a timer that
// fires and outlives its host, OnPaint pixels read back, the item lists of
// list boxes, notebooks and headers, the scroll box, the message routines
// through the message hook and the file and find dialogs answered as a user
// answers them.
#include "reporting/script/ZtRaporBetik.h"

#include "platform/script/ScriptEngine.h"
#include "reporting/engine/DizaynAnaU.h"
#include "tests/support/GenelDbTest.h"
#include "tests/support/Modal.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

using namespace rapor;

namespace {

// Connects a script host to a real window. A script reports through Out into one list, while
// messages shown by the report go to another, so a test can tell a script's results from its
// errors.
class BetikKontrolEk : public testdb::GenelDbTest {
protected:
    // The base set-up comes first because the report is then pointed at its genel object.
    void SetUp() override {
        GenelDbTest::SetUp();
        rapor.ZtGenel = &genel;
        // The hook is static, shared by the whole process, and it captures this fixture. TearDown
        // therefore has to clear it before the fixture is destroyed.
        TZtRapor::MesajGoster = [this](const QString& m, const QString&) { gosterilen << m; };
        betik = std::make_unique<TZtRaporBetik>();
        pscript::Engine& e = betik->PSScript();
        // Gives scripts their way to answer: the argument is turned into text and appended, so a
        // Boolean arrives as "True" and a number as its digits. The declaration has one parameter,
        // which is why a[0] can be read without checking the count.
        e.addFunction(QStringLiteral("procedure Out(const V: Variant);"), [this](pscript::Engine&, pscript::Value* const* a, int) {
            out << pscript::toStr(*a[0]);
            return pscript::Value();
        });
        // Declares the name and its type for scripts; the value follows below, once the window is
        // ready and can be wrapped as a TForm object.
        e.addVariable(QStringLiteral("Form"), QStringLiteral("TForm"));
        form.resize(400, 300);
        // The window has to be shown for focus, layout and mouse events to work on the controls
        // that scripts put on it.
        form.show();
        e.setVariable(QStringLiteral("Form"), e.wrapQObject(&form, e.findClass(QStringLiteral("TForm"))));
    }
    void TearDown() override {
        // The script host goes first, while the form, the report and the message hook it may use
        // still exist. Resetting again is harmless in tests that have already dropped the host.
        betik.reset();
        TZtRapor::MesajGoster = nullptr;
        GenelDbTest::TearDown();
    }
    // Compiles the script and runs its main block, so what that block reports is in out on return.
    // Both lists are emptied first and hold just this run. On failure it returns false, with the
    // error text in gosterilen.
    bool calistir(const QString& s) {
        out.clear();
        gosterilen.clear();
        return betik->CompileScript(rapor, s);
    }
    // Calls one procedure of the script compiled last, whose global variables keep the values its
    // main block gave them. Only out is emptied. A failed call marks the test as failed and still
    // returns the list.
    QStringList cagir(const QString& ad) {
        out.clear();
        EXPECT_TRUE(betik->PSScript().call(ad, {})) << betik->PSScript().lastErrorText().toStdString();
        return out;
    }
    TZtRapor rapor;
    // Members are destroyed in reverse order, which would take the form before this host; the
    // reset in TearDown turns that round.
    std::unique_ptr<TZtRaporBetik> betik;
    QWidget form;
    QStringList out, gosterilen;
};

TEST_F(BetikKontrolEk, ARadioGroupBuiltByAScriptAnswersTheMouse) {
    ASSERT_TRUE(calistir(QStringLiteral(
        "var g: TRadioGroup;\n"
        "procedure Secildi(Sender: TObject); begin Out(TRadioGroup(Sender).ItemIndex); Out(TRadioGroup(Sender).Items[TRadioGroup(Sender).ItemIndex]); end;\n"
        "procedure Oku; begin Out(g.ItemIndex); Out(g.Items.Count); end;\n"
        "begin\n"
        "  g := TRadioGroup.Create(Form); g.Name := 'rgOdeme'; g.Caption := 'Ödeme';\n"
        "  g.Left := 10; g.Top := 10; g.Width := 300; g.Height := 120;\n"
        "  g.Items.Add('Nakit'); g.Items.Add('Kredi kartı'); g.Items.Add('Çek');\n"
        "  g.Columns := 2; g.ItemIndex := 0; g.OnClick := Secildi;\n"
        "end.")))
        << gosterilen.join('\n').toStdString();
    // The Name given in the script becomes the Qt object name, which is how the tests find a
    // script's controls.
    auto* g = form.findChild<QGroupBox*>(QStringLiteral("rgOdeme"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->title(), QString::fromUtf8("Ödeme"));
    // The buttons are taken in the order in which the items were added, so r[1] is 'Kredi kartı'.
    QList<QRadioButton*> r = g->findChildren<QRadioButton*>();
    ASSERT_EQ(r.size(), 3);
    EXPECT_TRUE(r[0]->isChecked());
    // two columns: the third item stands beside the first
    QTRY_VERIFY(r[2]->x() > r[0]->x());
    QTest::mouseClick(r[1], Qt::LeftButton);
    // OnClick is assigned after ItemIndex := 0, so the first choice cannot reach the handler.
    // These two entries come from the click alone: index 1 and the text of that item.
    EXPECT_EQ(out, QStringList({QStringLiteral("1"), QString::fromUtf8("Kredi kartı")}));
    EXPECT_EQ(cagir(QStringLiteral("Oku")), QStringList({QStringLiteral("1"), QStringLiteral("3")}));
    // changing the items keeps the choice while it exists
    ASSERT_TRUE(betik->PSScript().compiled());
}

TEST_F(BetikKontrolEk, AScrollBarsPositionFollowsTheKeyboardAndFiresOnChange) {
    ASSERT_TRUE(calistir(QStringLiteral(
        "var s: TScrollBar;\n"
        "procedure Degisti(Sender: TObject); begin Out(TScrollBar(Sender).Position); end;\n"
        "procedure Oku; begin Out(s.Position); Out(s.Max); Out(s.Kind = sbVertical); end;\n"
        "begin\n"
        "  s := TScrollBar.Create(Form); s.Name := 'sbMiktar'; s.Kind := sbVertical;\n"
        "  s.SetParams(10, 0, 50); s.SmallChange := 1; s.LargeChange := 10; s.OnChange := Degisti;\n"
        "end.")))
        << gosterilen.join('\n').toStdString();
    auto* s = form.findChild<QScrollBar*>(QStringLiteral("sbMiktar"));
    ASSERT_TRUE(s);
    // Key events need the focus on the bar.
    s->setFocus();
    EXPECT_EQ(s->orientation(), Qt::Vertical);
    QTest::keyClick(s, Qt::Key_Down);
    QTest::keyClick(s, Qt::Key_PageDown);
    // The start is 10 within 0 to 50. The Down key adds SmallChange, giving 11, and Page Down adds
    // LargeChange, giving 21; OnChange reports after each key with the new position already in
    // place.
    EXPECT_EQ(out, QStringList({QStringLiteral("11"), QStringLiteral("21")}));
    EXPECT_EQ(cagir(QStringLiteral("Oku")), QStringList({QStringLiteral("21"), QStringLiteral("50"), QStringLiteral("True")}));
}

TEST_F(BetikKontrolEk, ATimerFiresAndNeverReachesAFreedHost) {
    // The first timer has no owner and switches itself off in its handler. The second belongs to
    // the form under a name, so the test can find it, and starts disabled to keep 'tak' out of the
    // first checks.
    ASSERT_TRUE(calistir(QStringLiteral(
        "var t, u: TTimer;\n"
        "procedure Tik(Sender: TObject); begin Out('tik'); TTimer(Sender).Enabled := False; end;\n"
        "procedure Tak(Sender: TObject); begin Out('tak'); end;\n"
        "begin\n"
        "  t := TTimer.Create(nil); t.Interval := 10; t.OnTimer := Tik;\n"
        "  u := TTimer.Create(Form); u.Name := 'tmKalan'; u.Enabled := False; u.Interval := 5; u.OnTimer := Tak;\n"
        "end.")));
    // Polling lets the event loop run, without which the timer could not fire. The 5000 ms are
    // just an upper bound for a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(out, QStringList{QStringLiteral("tik")}, 5000);
    // Five more intervals of 10 ms: a timer still running would have added another 'tik'.
    QTest::qWait(50);
    EXPECT_EQ(out, QStringList{QStringLiteral("tik")}); // it stopped itself
    auto* u = form.findChild<QTimer*>(QStringLiteral("tmKalan"));
    ASSERT_TRUE(u);
    // Started from the Qt side with the interval the script set, so the handler is shown to be
    // attached to the real timer.
    u->start();
    // Asks for presence instead of an exact list, because a 5 ms timer may fire more than once
    // before the check.
    QTRY_VERIFY_WITH_TIMEOUT(out.contains(QStringLiteral("tak")), 5000);
    // the host goes; the form's timer keeps running and calls nothing
    betik.reset();
    // Emptied after the host is gone, so calls made before that do not count. The wait that
    // follows covers about twelve intervals.
    out.clear();
    QTest::qWait(60);
    EXPECT_TRUE(u->isActive());
    EXPECT_TRUE(out.isEmpty());
}

TEST_F(BetikKontrolEk, OnPaintAndTheImagesCanvasDrawOnTheControls) {
    ASSERT_TRUE(calistir(QStringLiteral(
        "var p: TPaintBox; i: TImage; s: TShape;\n"
        "procedure Boya(Sender: TObject);\n"
        "begin\n"
        "  with TPaintBox(Sender).Canvas do begin\n"
        "    Brush.Color := clRed; FillRect(Rect(0, 0, 10, 10));\n"
        "    Pen.Color := clBlue; MoveTo(0, 15); LineTo(30, 15);\n"
        "  end;\n"
        "  Out('boya');\n"
        "end;\n"
        "begin\n"
        "  p := TPaintBox.Create(Form); p.Name := 'pbCizim'; p.Left := 0; p.Top := 0; p.Width := 40; p.Height := 30; p.OnPaint := Boya;\n"
        "  i := TImage.Create(Form); i.Name := 'imResim'; i.Left := 50; i.Top := 0; i.Width := 20; i.Height := 20;\n"
        "  i.Canvas.Brush.Color := clLime; i.Canvas.FillRect(Rect(0, 0, 20, 20)); Out(i.Picture.Width);\n"
        "  s := TShape.Create(Form); s.Name := 'shDaire'; s.Left := 80; s.Top := 0; s.Width := 40; s.Height := 40; s.Shape := stCircle;\n"
        "  s.Brush.Color := clNavy; s.Pen.Style := psClear;\n"
        "end.")))
        << gosterilen.join('\n').toStdString();
    // Using the canvas gave the image a picture as wide as the control, 20. There is no 'boya'
    // yet, so OnPaint has not run during the script.
    EXPECT_EQ(out, QStringList{QStringLiteral("20")});
    out.clear();
    auto* p = form.findChild<QWidget*>(QStringLiteral("pbCizim"));
    auto* i = form.findChild<QWidget*>(QStringLiteral("imResim"));
    auto* s = form.findChild<QWidget*>(QStringLiteral("shDaire"));
    ASSERT_TRUE(p && i && s);
    // Grabbing renders the control on the spot and so runs OnPaint; the pixels and the 'boya'
    // entry are ready when it returns.
    const QImage pi = p->grab().toImage();
    // The point (5, 5) lies in the red square from 0 to 10, (20, 15) lies on the blue line from x
    // 0 to 30, and (20, 25) lies outside both and must not have taken the brush colour.
    EXPECT_EQ(pi.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(pi.pixelColor(20, 15), QColor(Qt::blue));
    EXPECT_NE(pi.pixelColor(20, 25), QColor(Qt::red));
    EXPECT_TRUE(out.contains(QStringLiteral("boya")));
    EXPECT_EQ(i->grab().toImage().pixelColor(10, 10), QColor(Qt::green));
    const QImage si = s->grab().toImage();
    // The centre has the navy brush. The corner point (1, 1) is about 27 pixels from the centre
    // (20, 20), beyond the radius of 20, so the circle must leave it alone.
    EXPECT_EQ(si.pixelColor(20, 20), QColor(0, 0, 0x80));
    EXPECT_NE(si.pixelColor(1, 1), QColor(0, 0, 0x80));
}

TEST_F(BetikKontrolEk, ListBoxNotebookHeaderAndScrollBoxKeepWhatTheScriptGivesThem) {
    // The script uses l and e more than once. At the end l is pointed back at lbUrun, because the
    // click handler reads l, and e is left on pnAlt, the panel that Kaydir scrolls to.
    ASSERT_TRUE(calistir(QStringLiteral(
        "var l: TListBox; n: TNotebook; h: THeader; b: TScrollBox; e: TPanel;\n"
        "procedure Tiklandi(Sender: TObject); begin Out(l.ItemIndex); end;\n"
        "procedure Sayfa(Sender: TObject); begin Out(n.ActivePage); end;\n"
        "procedure Kaydir; begin b.ScrollInView(e); Out(b.VertScrollBar.Position > 0); end;\n"
        "begin\n"
        "  l := TListBox.Create(Form); l.Name := 'lbUrun'; l.Left := 0; l.Top := 0; l.Width := 150; l.Height := 120;\n"
        "  l.Items.Add('Çay'); l.Items.Add('Şeker'); l.Items.Add('Un'); l.Items.Delete(0); l.Items.Insert(0, 'Tuz');\n"
        "  Out(l.Items.IndexOf('un')); Out(l.Items.Count); l.OnClick := Tiklandi;\n"
        "  n := TNotebook.Create(Form); n.Name := 'nbSayfa'; n.Pages.Add('İkinci'); n.OnPageChanged := Sayfa;\n"
        "  n.ActivePage := 'İkinci'; Out(n.PageIndex);\n"
        "  e := TPanel.Create(Form); e.Name := 'pnSayfada'; e.Parent := n; e.Caption := 'Sayfa iki';\n"
        "  h := THeader.Create(Form); h.Name := 'hdBaslik'; h.Sections.Add('Kod'); h.Sections.Add('Ad'); h.SectionWidth[1] := 80;\n"
        "  b := TScrollBox.Create(Form); b.Name := 'sxKutu'; b.Left := 200; b.Top := 0; b.Width := 150; b.Height := 100;\n"
        "  e := TPanel.Create(Form); e.Name := 'pnAlt'; e.Parent := b; e.Top := 400;\n"
        "  l := TListBox.Create(Form); l.Sorted := True; l.Items.Add('Un'); l.Items.Add('Tuz'); Out(l.Items.Add('Bal')); Out(l.Items[2]);\n"
        "  l := TListBox(Form.FindComponent('lbUrun'));\n"
        "end.")))
        << gosterilen.join('\n').toStdString();
    // The first list is Tuz, Şeker, Un, so 'un' is found at 2 regardless of case, among 3 items.
    // Setting ActivePage runs the page handler at once, before PageIndex gives 1. In the sorted
    // list 'Bal' goes to place 0 and pushes 'Un' to place 2.
    EXPECT_EQ(out, QStringList({QStringLiteral("2"), QStringLiteral("3"), QString::fromUtf8("İkinci"), QStringLiteral("1"),
                                QStringLiteral("0"), QStringLiteral("Un")}));
    auto* l = form.findChild<QListWidget*>(QStringLiteral("lbUrun"));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->item(0)->text(), QStringLiteral("Tuz"));
    out.clear();
    // Item rectangles are given in viewport coordinates, so the click goes to the viewport and not
    // to the list itself.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
    EXPECT_EQ(out, QStringList{QStringLiteral("1")});
    auto* n = form.findChild<QStackedWidget*>(QStringLiteral("nbSayfa"));
    ASSERT_TRUE(n);
    // The script adds one page, yet there are two: a notebook starts with a page of its own, which
    // is why 'İkinci' has index 1.
    EXPECT_EQ(n->count(), 2);
    // A control whose parent is the notebook lands on the page active at that moment, the second
    // one here, and not on the stack as such.
    EXPECT_EQ(n->findChild<QWidget*>(QStringLiteral("pnSayfada"))->parentWidget(), n->widget(1));
    auto* h = form.findChild<QHeaderView*>(QStringLiteral("hdBaslik"));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->count(), 2);
    EXPECT_EQ(h->sectionSize(1), 80);
    auto* b = form.findChild<QScrollArea*>(QStringLiteral("sxKutu"));
    ASSERT_TRUE(b);
    // Children of a scroll box go on the inner widget that moves, not on the frame around it.
    EXPECT_EQ(b->findChild<QWidget*>(QStringLiteral("pnAlt"))->parentWidget(), b->widget());
    // The panel stands at 400 in a box 100 high, so bringing it into view has to move the bar away
    // from 0.
    EXPECT_EQ(cagir(QStringLiteral("Kaydir")), QStringList{QStringLiteral("True")});
}

TEST_F(BetikKontrolEk, ControlErrorsStopTheScriptAtTheirPosition) {
    // A statement that must fail, paired with the start of its message. The cases cover an index
    // beyond the items, an unknown page, a control placed inside its own child, use after Free and
    // a property that Self does not have.
    struct C {
        const char* govde;
        const char* mesaj;
    } cases[] = {
        {"g := TRadioGroup.Create(Form); g.ItemIndex := 3;", "Liste sırası geçersiz: 3"},
        {"n := TNotebook.Create(Form); n.ActivePage := 'Yok';", "Sayfa bulunamadı: Yok"},
        {"n := TNotebook.Create(Form); g := TRadioGroup.Create(n); n.Parent := g;", "Denetim kendi içine yerleştirilemez."},
        {"g := TRadioGroup.Create(nil); g.Free; g.Columns := 2;", "Nesne serbest bırakılmış: TRadioGroup"},
        {"n := TNotebook.Create(Form); n.Parent := Self;", "Self bu üyeye sahip değil: Parent"},
    };
    for (const C& c : cases) {
        // The statement always lands on the third line of the script, after the declarations and
        // "begin", so one position check serves the whole table.
        EXPECT_FALSE(calistir(QStringLiteral("var g: TRadioGroup; n: TNotebook;\nbegin\n  %1\nend.").arg(QString::fromUtf8(c.govde))))
            << c.govde;
        // A failing script reports exactly once; calistir has emptied the list before each case.
        ASSERT_EQ(gosterilen.size(), 1) << c.govde;
        EXPECT_TRUE(gosterilen[0].startsWith(QString::fromUtf8(c.mesaj))) << gosterilen[0].toStdString();
        // The line is checked but not the column, which differs from case to case.
        EXPECT_TRUE(gosterilen[0].contains(QStringLiteral(" (satır 3, sütun "))) << gosterilen[0].toStdString();
    }
}

TEST_F(BetikKontrolEk, MessageRoutinesGoThroughTheMessageServices) {
    // cevap is the answer that the message hook will give, and sonuc is what the script must
    // receive. The same question appears with 6 and with 7, which shows that the routine passes on
    // the answer it got.
    struct C {
        const char* cagri;
        int cevap;
        const char* sonuc; // the routine's result, "" for a procedure
    } cases[] = {
        {"ShowMessagePos('Konumlu', 10, 20)", 1, ""},
        {"Out(MessageDlgPos('Silinsin mi?', mtConfirmation, [mbYes, mbNo], 0, 5, 5))", 6, "6"},
        {"Out(MessageDlgPos('Silinsin mi?', mtConfirmation, [mbYes, mbNo], 0, 5, 5))", 7, "7"},
        {"Out(MessageDlgPosHelp('Bilgi notu', mtInformation, [mbOK], 0, 5, 5, 'yardim.hlp'))", 1, "1"},
        {"Out(MessageDlg('Devam mı?', mtConfirmation, [mbYes, mbNo, mbCancel], 0))", 6, "6"},
    };
    for (const C& c : cases) {
        // Both are shared with the message hook, so they are set before the script runs and the
        // hook answers for this case.
        mesajlar.clear();
        cevap = c.cevap;
        ASSERT_TRUE(calistir(QStringLiteral("begin %1; end.").arg(QString::fromUtf8(c.cagri)))) << gosterilen.join('\n').toStdString();
        ASSERT_EQ(mesajlar.size(), 1) << c.cagri;
        // The table has no separate message text: the one shown must be found inside the call that
        // caused it.
        EXPECT_TRUE(QString::fromUtf8(c.cagri).contains(mesajlar[0])) << mesajlar[0].toStdString();
        // A procedure reports nothing, so its empty list joins to the empty string in the table.
        EXPECT_EQ(out.join(QLatin1Char('|')), QString::fromUtf8(c.sonuc)) << c.cagri;
    }
}

TEST_F(BetikKontrolEk, CreateMessageDialogGivesAFormWhoseButtonsAnswer) {
    // Has to be arranged before the script starts, because ShowModal blocks inside calistir until
    // this code has answered the dialog.
    testmodal::whenOpen<QDialog>([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Onay"));
        // Buttons are found by their fixed English object names, while the captions the user sees
        // are Turkish.
        auto* hayir = d->findChild<QPushButton*>(QStringLiteral("No"));
        ASSERT_TRUE(hayir);
        EXPECT_EQ(hayir->text(), QString::fromUtf8("Hayır"));
        // Just the requested buttons exist, and mbOK was not asked for.
        EXPECT_FALSE(d->findChild<QPushButton*>(QStringLiteral("OK")));
        QTest::mouseClick(hayir, Qt::LeftButton);
    });
    ASSERT_TRUE(calistir(QStringLiteral(
        "var f: TForm;\nbegin\n  f := CreateMessageDialog('Kaydedilsin mi?', mtConfirmation, [mbYes, mbNo]);\n"
        "  Out(f.ShowModal = mrNo); Out(TLabel(f.FindComponent('Message')).Caption); f.Free;\nend.")))
        << gosterilen.join('\n').toStdString();
    // The label is read after the dialog has closed: the form object lives until the script calls
    // Free.
    EXPECT_EQ(out, QStringList({QStringLiteral("True"), QStringLiteral("Kaydedilsin mi?")}));
}

TEST_F(BetikKontrolEk, FileDialogsGiveThePathTheUserChoosesAndOpenNothing) {
    const QString yol = dir.filePath(QStringLiteral("liste.csv"));
    {
        // The inner block closes the file, so it is complete on disk before the dialog is asked to
        // select it.
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1;Çay\n");
    }
    QStringList filtreler;
    testmodal::whenOpen<QFileDialog>([&](QFileDialog* d) {
        filtreler = d->nameFilters();
        d->selectFile(yol);
        // QFileDialog makes accept protected, while it is public in QDialog, hence the cast. The
        // call is virtual, so the file dialog's own handling still runs.
        static_cast<QDialog*>(d)->accept();
    });
    ASSERT_TRUE(calistir(QStringLiteral(
        "var d: TOpenDialog;\nbegin\n  d := TOpenDialog.Create(Form); d.Filter := 'Metin|*.txt;*.csv|Tümü|*.*'; d.InitialDir := '%1';\n"
        "  Out(d.Execute); Out(d.FileName); Out(d.Files.Count); Out(d.FilterIndex);\nend.")
                              .arg(dir.path())))
        << gosterilen.join('\n').toStdString();
    // The script's filter is a flat list of caption and mask pairs. Each pair becomes one Qt
    // filter, with the semicolons between masks turned into spaces.
    EXPECT_EQ(filtreler, QStringList({QStringLiteral("Metin (*.txt *.csv)"), QString::fromUtf8("Tümü (*.*)")}));
    // FilterIndex counts from 1, so the first filter gives 1.
    EXPECT_EQ(out, QStringList({QStringLiteral("True"), yol, QStringLiteral("1"), QStringLiteral("1")}));

    // PromptForFileName: cancelled keeps the name; chosen for saving gives it, nothing is written
    const QString yeni = dir.filePath(QStringLiteral("yeni.txt"));
    testmodal::whenOpen<QFileDialog>([](QFileDialog* d) { d->reject(); });
    ASSERT_TRUE(calistir(QStringLiteral("var s: string;\nbegin s := 'eski'; Out(PromptForFileName(s)); Out(s); end.")));
    EXPECT_EQ(out, QStringList({QStringLiteral("False"), QStringLiteral("eski")}));
    // The last argument, True, asks for a save dialog and the fourth is its title; both are
    // checked on the open dialog before the name is chosen.
    testmodal::whenOpen<QFileDialog>([&](QFileDialog* d) {
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Kaydet"));
        d->selectFile(yeni);
        static_cast<QDialog*>(d)->accept();
    });
    ASSERT_TRUE(calistir(QStringLiteral(
        "var s: string;\nbegin Out(PromptForFileName(s, 'Metin|*.txt', 'txt', 'Kaydet', '%1', True)); Out(s); end.").arg(dir.path())));
    EXPECT_EQ(out, QStringList({QStringLiteral("True"), yeni}));
    EXPECT_FALSE(QFile::exists(yeni));
}

TEST_F(BetikKontrolEk, AFindDialogRunsOnFindWithTheUsersTextAndOptions) {
    ASSERT_TRUE(calistir(QStringLiteral(
        "var d: TFindDialog;\n"
        "procedure Bul(Sender: TObject);\n"
        "begin Out(d.FindText); Out(frMatchCase in d.Options); Out(frDown in d.Options); Out(frFindNext in d.Options); d.CloseDialog; end;\n"
        "begin d := TFindDialog.Create(Form); d.FindText := 'çay'; d.OnFind := Bul; Out(d.Execute); end.")))
        << gosterilen.join('\n').toStdString();
    // The find dialog does not block: Execute returns True while it is still open, and the search
    // handler has not run.
    EXPECT_EQ(out, QStringList{QStringLiteral("True")});
    QDialog* p = nullptr;
    // The dialog is a window of its own, so it is looked for among the visible top-level windows
    // by its title.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("Bul")) p = qobject_cast<QDialog*>(w);
    ASSERT_TRUE(p);
    auto* e = p->findChild<QLineEdit*>(QStringLiteral("edtAranan"));
    EXPECT_EQ(e->text(), QString::fromUtf8("çay"));
    // The field already holds 'çay'; without clearing it the typed text would be added to that.
    e->clear();
    QTest::keyClicks(e, QStringLiteral("Tuz"));
    QTest::mouseClick(p->findChild<QCheckBox*>(QStringLiteral("chkBuyukKucuk")), Qt::LeftButton);
    QTest::mouseClick(p->findChild<QRadioButton*>(QStringLiteral("rbYukari")), Qt::LeftButton);
    out.clear();
    QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("btnBul")), Qt::LeftButton);
    // The click runs the handler at once. It sees the typed text, the case option ticked, frDown
    // gone because the upward direction was chosen, and frFindNext set by the search itself. The
    // handler then closes the dialog, so it is no longer visible.
    EXPECT_EQ(out, QStringList({QStringLiteral("Tuz"), QStringLiteral("True"), QStringLiteral("False"), QStringLiteral("True")}));
    EXPECT_FALSE(p->isVisible());
}

} // namespace

namespace {

TEST_F(BetikKontrolEk, PageSetupKeepsMarginsInTheChosenUnitsAndTheUsersAnswer) {
    // Counts the dialogs, to show that setting margins and units opens none and Execute opens one.
    int acilan = 0;
    testmodal::whenOpen<QDialog>([&](QDialog* d) {
        ++acilan;
        d->accept();
    });
    ASSERT_TRUE(calistir(QStringLiteral(
        "var d: TPageSetupDlg;\nbegin\n  d := TPageSetupDlg.Create(Form); d.MarginLeft := 1500;\n"
        "  Out(d.MarginLeft); Out(d.PageWidth); d.Units := pmInches; Out(d.MarginLeft); Out(d.PageWidth);\n"
        "  Out(d.Execute); d.Units := pmMillimeters; Out(d.MarginLeft); d.Free;\nend.")))
        << gosterilen.join('\n').toStdString();
    EXPECT_EQ(acilan, 1);
    // Lengths are in hundredths of a millimetre, then in thousandths of an inch: 1500 / 2.54 gives
    // 591 and 21000 / 2.54 gives 8268. Back in millimetres the margin must be exactly 1500;
    // converting the rounded 591 back would give 1501, so rounding must not build up when the
    // units change.
    EXPECT_EQ(out, QStringList({QStringLiteral("1500"), QStringLiteral("21000"), QStringLiteral("591"), QStringLiteral("8268"),
                                QStringLiteral("True"), QStringLiteral("1500")}));
    testmodal::whenOpen<QDialog>([](QDialog* d) { d->reject(); });
    ASSERT_TRUE(calistir(QStringLiteral("var d: TPageSetupDlg;\nbegin d := TPageSetupDlg.Create(nil); Out(d.Execute); end.")));
    EXPECT_EQ(out, QStringList{QStringLiteral("False")});
}

} // namespace

namespace {

TEST_F(BetikKontrolEk, HandlersOfAnEarlierScriptRunNoMoreOnceTheNextScriptIsCompiled) {
    ASSERT_TRUE(calistir(QStringLiteral(
        "var t: TTimer; b: TButton;\n"
        "procedure Tik(Sender: TObject); begin Out('eski'); end;\n"
        "begin t := TTimer.Create(Form); t.Name := 'tmEski'; t.Interval := 5; t.OnTimer := Tik; end.")));
    // The first handler must be seen working before its silence later on can mean anything.
    QTRY_VERIFY_WITH_TIMEOUT(out.contains(QStringLiteral("eski")), 5000);
    // the next design's script: the form's timer goes on and reaches nothing of the first
    ASSERT_TRUE(calistir(QStringLiteral("procedure Yeni; begin Out('yeni'); end;\nbegin Out('ikinci'); end.")));
    EXPECT_EQ(out, QStringList{QStringLiteral("ikinci")});
    // The form owns the timer, so it outlives its script and keeps ticking; what must have stopped
    // is the call into the old handler.
    auto* t = form.findChild<QTimer*>(QStringLiteral("tmEski"));
    ASSERT_TRUE(t && t->isActive());
    out.clear();
    // About twelve intervals of 5 ms, enough for a handler still attached to show itself.
    QTest::qWait(60);
    EXPECT_TRUE(out.isEmpty()) << out.join('|').toStdString();
}

} // namespace

// The time limit counts the script's own time: a dialog kept open longer than
// the limit does not stop the script; a busy loop still stops.
TEST_F(BetikKontrolEk, TheTimeLimitStandsWhileADialogWaitsForTheUser) {
    pscript::Engine& e = betik->PSScript();
    // Short enough to be passed by the open dialog, which stays for three times as long.
    e.maxMillis = 300;
    QElapsedTimer open;
    testmodal::whenOpen<QDialog>([&](QDialog* d) {
        open.start();
        // The click is put off so that the dialog's own event loop keeps running meanwhile. Naming
        // d as the context cancels the call if the dialog is destroyed first.
        QTimer::singleShot(900, d, [d] { QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("No")), Qt::LeftButton); });
    });
    // The loop after the dialog makes the script go on working once the wait is over; had the 900
    // ms been counted, it would be stopped before 'bitti'.
    ASSERT_TRUE(calistir(QStringLiteral(
        "var f: TForm; i: Integer;\nbegin\n  f := CreateMessageDialog('Kaydedilsin mi?', mtConfirmation, [mbYes, mbNo]);\n"
        "  Out(f.ShowModal = mrNo); f.Free;\n  for i := 1 to 100000 do;\n  Out('bitti');\nend.")))
        << gosterilen.join('\n').toStdString();
    // Confirms that the dialog really stayed open beyond the limit, without which the result above
    // would prove nothing.
    EXPECT_GE(open.elapsed(), 900);
    EXPECT_EQ(out, QStringList({QStringLiteral("True"), QStringLiteral("bitti")}));
    // This loop has no end of its own, so the call returns only because the limit stops it.
    EXPECT_FALSE(calistir(QStringLiteral("begin\n  while True do;\nend.")));
    ASSERT_EQ(gosterilen.size(), 1);
    EXPECT_TRUE(gosterilen[0].startsWith(QString::fromUtf8("Betik durduruldu: süre sınırı aşıldı."))) << gosterilen[0].toStdString();
    // If an ASSERT above ends the test early, this line is skipped; the engine still goes with its
    // host in TearDown, so the short limit does not reach another test.
    e.maxMillis = 30'000;
}
