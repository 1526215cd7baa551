/*
 * Builds the parts the finance forms have in common: form actions, print menus, search pickers,
 * date boxes that can be blank, totals tables and moves through a list. The functions put widgets
 * under a parent given by the caller and connect them to handlers the caller passes in. Those
 * handlers run through sinirda or eylem, so an error ends at platform::runAtBoundary and does not
 * travel through Qt's event loop. aramaFormu builds a whole picker around aramaCubugu, and both
 * print menus come from yazdirmaMenusu. The account card chain runs on the globals
 * FormZinciriKapat and CariFormHedef, while the three-zeros key recognises its edits by the
 * property Tag.
 */
#include "finance/forms/FinansFormOrtak.h"

#include "accounts/D_CariU.h"
#include "company/KartYardim.h"
#include "documents/common/BelgeRutin.h"
#include "core/general/ZtGenel.h"
#include "finance/FinansOrtak.h"
#include "platform/AppException.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeFormu.h"
#include "core/data/ZtAdQuery.h"
#include "reporting/engine/DizaynAnaU.h"
#include "ui/filter/ZtFiltre.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/RaporSecim.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/Klasor.h"
#include "ui/grid/ZTRXDBGrid.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/forms/K_RenkAyarU.h"
#include "core/general/ZtFormStorage.h"
#include "shell/generaldata/GenelRutinler.h"
#include "ui/controls/JvCalcEdit.h"

#include <algorithm>
#include <array>
#include <QAction>
#include <QApplication>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QDateEdit>
#include <QDir>
#include <QMenu>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QRadioButton>
#include <QGroupBox>
#include <QKeyEvent>
#include <QSplitter>
#include <QToolButton>
#include <QWidget>

namespace finansform {

namespace {

// Swaps a typed small letter for its Turkish capital by swallowing the key press and sending a new
// one. Only a press whose text is exactly one letter is touched, so digits, control keys and
// pasted text go through as they are.
class BuyukHarfFiltresi : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        if (t.size() != 1 || !t[0].isLetter()) return false;
        const QChar b = TRBuyukHarf(t[0]);
        if (b == t[0]) return false;
        QKeyEvent yeni(QEvent::KeyPress, k->key(), k->modifiers(), QString(b));
        // The new event passes through this same filter again. It gets through because its letter
        // is already a capital and the test b == t[0] lets it go; TRBuyukHarf must therefore leave
        // capitals unchanged, or this would call itself without end.
        QCoreApplication::sendEvent(o, &yeni);
        return true;
    }
};

} // namespace

// The filter is a child of Edit and is deleted with it, so nobody has to keep or free it.
void buyukHarf(QWidget* Edit) { Edit->installEventFilter(new BuyukHarfFiltresi(Edit)); }

// CariFormHedef names the level the chain of open forms should end at, and FormZinciriKapat says
// that the chain is closing. With the account card already open, level 11 is set and Form closes.
// Otherwise this form takes level 12 for itself and opens the card.
bool CariKartinaGec(QWidget* Form, TZtAdQuery& Hr, const std::function<void()>& Hazirla) {
    if (CariKartAcik) {
        FormZinciriKapat = true;
        CariFormHedef = 11;
        Form->close();
        return false;
    }
    CariFormHedef = 12;
    Hazirla();
    // Read after Hazirla, so it is the code of the row Hazirla leaves current. A closed or empty
    // Hr gives an invalid value, and the locate below is then skipped.
    const QVariant kod = Hr.active() && !Hr.isEmpty() ? Hr.fieldByName(QStringLiteral("BLCHKODU")).value() : QVariant();
    // A missing right also returns false, although Form is not closed here. A caller can't take
    // false to mean that Form has gone.
    if (!anamenu::KartYetkisi(QStringLiteral("CARI_GOR"))) return false;
    anamenu::FormuAc(QStringLiteral("TK_CariF"));
    if (Hr.active() && kod.isValid()) Hr.locate(QStringLiteral("BLCHKODU"), kod);
    // The flags may have been changed while the card was being opened. A closing chain aimed at
    // another level has to go on through this form, so it closes as well; a chain aimed at 12 ends
    // here, and the flag is cleared below so that it closes nothing further.
    if (FormZinciriKapat && CariFormHedef != 12) {
        Form->close();
        return false;
    }
    FormZinciriKapat = false;
    return true;
}

// Adding the action to Form is what makes its shortcut work without a menu or toolbar, and the
// window context lets it fire whichever child has the focus. Is is moved into the connection, so
// anything it refers to must live as long as Form.
QAction* eylem(QWidget* Form, const char* Ad, const char* Baslik, const QKeySequence& Tus, std::function<void()> Is,
               const char* Ipucu) {
    auto* a = adli(new QAction(finans::T(Baslik), Form), Ad);
    if (!Tus.isEmpty()) a->setShortcut(Tus);
    if (Ipucu) a->setToolTip(finans::T(Ipucu));
    a->setShortcutContext(Qt::WindowShortcut);
    Form->addAction(a);
    QObject::connect(a, &QAction::triggered, Form, [Is = std::move(Is)] {
        platform::runAtBoundary([&] {
            Is();
            return true;
        });
    });
    return a;
}

// Dugmeler, when given, must have room for four pointers. The button index handed to Git is the
// same code siraliGit takes as Yon, so one can be passed straight on to the other.
QWidget* siraliPanel(QWidget* Ust, const char* Ad, const std::function<void(int)>& Git, QToolButton** Dugmeler) {
    auto* p = adli(new QWidget(Ust), Ad);
    auto* l = new QHBoxLayout(p);
    const struct {
        const char* ad;
        const char* ipucu;
        const char* yazi;
    } sirali[] = {{"ZtWinFIRST", "İlk Kayıt (Sıralı Erişim)", "|<"},
                  {"ZtWinPRIOR", "Önceki Kayıt (Sıralı Erişim)", "<"},
                  {"ZtWinNEXT", "Sonraki Kayıt (Sıralı Erişim)", ">"},
                  {"ZtWinLAST", "Son Kayıt (Sıralı Erişim)", ">|"}};
    for (int i = 0; i < 4; ++i) {
        QToolButton* b = AracDugmesi(p, sirali[i].ad, sirali[i].yazi);
        b->setToolTip(finans::T(sirali[i].ipucu));
        QObject::connect(b, &QToolButton::clicked, p, sinirda([Git, i] { Git(i); }));
        l->addWidget(b);
        if (Dugmeler) Dugmeler[i] = b;
    }
    l->addStretch();
    return p;
}

// Returns false without a message when the list is closed or empty, and with one when it already
// stands at the end asked for.
bool siraliGit(db::DataSet& Liste, int Yon) {
    if (!Liste.active() || Liste.isEmpty()) return false;
    // The record number is tested beside bof, so standing on row 1 counts as the start even while
    // bof is not set. In a list of 5 rows, Yon 1 on row 1 and Yon 2 on row 5 both show the message
    // and leave the row alone.
    if (Yon < 2 && (Liste.bof() || Liste.recNo() <= 1)) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(finans::T("Şu an ilk kayıttasınız..."));
        return false;
    }
    if (Yon >= 2 && (Liste.eof() || Liste.recNo() >= Liste.recordCount())) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(finans::T("Şu an son kayıttasınız..."));
        return false;
    }
    switch (Yon) {
    case 0: Liste.first(); break;
    case 1: Liste.prior(); break;
    case 2: Liste.next(); break;
    default: Liste.last(); break;
    }
    return true;
}

// Splitter1 both owns the grid and shows it after the widgets it already holds.
TZTRXDBGrid* toplamGridi(TListeFormF& Liste, db::DataSource* Kaynak,
                         const QList<std::pair<const char*, const char*>>& Kolonlar) {
    auto* g = adli(new TZTRXDBGrid(Liste.Splitter1), "ZTRXDBGrid2");
    g->SetReadOnly(true);
    g->SetDataSource(Kaynak);
    TListeFormF::Kolonlar(g, Kolonlar);
    Liste.Splitter1->addWidget(g);
    TListeFormF::SatirRenklendir(g, [](const TZtGridRow& s) {
        // The side is compared with the translated words, so whoever fills BTRTPL must write it
        // through finans::T too; any other text gets the third colour.
        const QString b = s.AsString("BTRTPL");
        if (b == finans::T("Borç")) return QColor(218, 222, 254);
        if (b == finans::T("Alacak")) return QColor(206, 255, 232);
        return QColor(255, 243, 206);
    });
    return g;
}

// Defines the columns that hesapSatiri and the colouring in toplamGridi look up by name. BTRTPL is
// 6 characters wide, which "Alacak" fills completely.
void tarafToplamAlanlari(db::DataSet& Tablo) {
    Tablo.addField(QStringLiteral("HESAP"), db::FieldType::String, 4);
    for (const char* a : {"BRCTPL", "ALCTPL", "BKYTPL"}) Tablo.addField(QString::fromLatin1(a), db::FieldType::Float);
    Tablo.addField(QStringLiteral("BTRTPL"), db::FieldType::String, 6);
    for (const char* a : {"BRCTPL_STR", "ALCTPL_STR", "BKYTPL_STR"})
        Tablo.addField(QString::fromLatin1(a), db::FieldType::String, 25);
    // Only the debit and credit sums start at 0; the balance, its side and the three texts stay
    // unset until the caller writes them. This takes the place of a handler already set on Tablo.
    Tablo.onNewRecord = [](db::DataSet& d) {
        d.fieldByName(QStringLiteral("BRCTPL")).setValue(0.0);
        d.fieldByName(QStringLiteral("ALCTPL")).setValue(0.0);
    };
}

// Buton is an output: the new button is left in it with no click handler, which the caller has to
// connect.
QLineEdit* cariFiltresi(TListeFormF& Liste, QWidget* Sekme, const char* Etiket, const char* Ad, QPushButton*& Buton,
                        const char* ButonAdi, const char* Ipucu) {
    auto* w = new QWidget(Sekme);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    QLineEdit* edit = Liste.MetinEdit(w, Ad);
    Buton = adli(new QPushButton(QStringLiteral("..."), w), ButonAdi);
    // Without this, Enter inside a dialog could press the button while the user is typing in the
    // edit.
    Buton->setAutoDefault(false);
    Buton->setToolTip(finans::T(Ipucu));
    h->addWidget(edit, 1);
    h->addWidget(Buton);
    TListeFormF::Satir(Sekme, Etiket, w);
    return edit;
}

// Looking for the row first keeps one row per HESAP. The table is left in edit or insert state on
// that row, so the caller writes the sums and then posts them.
void hesapSatiri(db::DataSet& Tablo, const QString& Hesap) {
    if (Tablo.locate(QStringLiteral("HESAP"), Hesap)) Tablo.edit();
    else {
        Tablo.append();
        Tablo.fieldByName(QStringLiteral("HESAP")).setValue(Hesap);
    }
}

void baslikAl(QWidget* Form) {
    if (ZtGenel1 && ZtGenel1->MainForm) Form->setWindowTitle(ZtGenel1->MainForm->windowTitle());
}

// ucSifirUygula reads this property back and ignores a calculator edit without it.
void ucSifirEtiketi(const QList<TJvCalcEdit*>& Edits) {
    for (TJvCalcEdit* e : Edits) e->setProperty("Tag", 555);
}

// The returned function holds its own copy of Is and can outlive the caller's. The value true is
// there because runAtBoundary is given a function with a result.
std::function<void()> sinirda(std::function<void()> Is) {
    return [Is = std::move(Is)] {
        platform::runAtBoundary([&] {
            Is();
            return true;
        });
    };
}

void sil(db::DataSet& Ds, const char* Mesaj) {
    if (!Ds.active()) return;
    if (Ds.state() == db::DataSetState::Edit) {
        finans::Kutu(finans::T(Mesaj), "Bilgi", finans::mbBilgi);
        return;
    }
    // A row still being inserted is let through even when the dataset counts as empty, since it
    // may be the only one. An empty dataset that is just being browsed is left alone.
    if (Ds.state() == db::DataSetState::Insert || !Ds.isEmpty()) Ds.remove();
}

namespace {
// QDateEdit can't hold an invalid date, so this day marks an empty box. tarihKutusu, tarih and
// tarihYaz all depend on it, and a real 30.12.1899 would read as no date.
const QDate kBos(1899, 12, 30);
}

QDateEdit* tarihKutusu(QWidget* Ust, const char* Ad) {
    auto* d = adli(new QDateEdit(Ust), Ad);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
    d->setMinimumDate(kBos);
    // Qt shows the special text only while the box stands at its minimum, which is why the minimum
    // is kBos. The text is a space because an empty one would switch this off and show the date.
    d->setSpecialValueText(QStringLiteral(" "));
    d->setDate(kBos);
    return d;
}

// Undoes tarihYaz: an invalid date written there is stored as kBos and comes back invalid here.
QDate tarih(const QDateEdit* Kutu) { return Kutu->date() == kBos ? QDate() : Kutu->date(); }

void tarihYaz(QDateEdit* Kutu, const QDate& Tarih) { Kutu->setDate(Tarih.isValid() ? Tarih : kBos); }

QKeySequence ucSifirTusu() { return QKeySequence(finans::Ayar("UCSIFIR_HOTKEY")); }

// The setting is read at this moment, so a later change reaches the action only when this is
// called again.
void ucSifir(QAction* UcSifir) { UcSifir->setShortcut(ucSifirTusu()); }

// Works on whichever widget has the focus and does nothing unless it is a calculator edit tagged
// 555.
void ucSifirUygula() {
    auto* e = qobject_cast<TJvCalcEdit*>(QApplication::focusWidget());
    if (!e || e->property("Tag").toInt() != 555) return;
    // A bound edit is left to UcSifirEkle, because its value belongs to a dataset field; only an
    // unbound one is multiplied here.
    if (auto* d = dynamic_cast<TJvDBCalcEdit*>(e)) {
        UcSifirEkle(*d, {555});
        return;
    }
    // For example, 12 becomes 12000. The cursor then goes to the end so that typing can go on, and
    // ValueEntered is emitted by hand so that its listeners learn of the new value.
    e->SetValue(e->Value() * 1000);
    e->setCursorPosition(e->text().size());
    emit e->ValueEntered();
}

namespace {
// Runs the preparation when the button is pressed by mouse or key.
class YazdirmaHazirligi : public QObject {
public:
    YazdirmaHazirligi(QObject* Sahip, std::function<void()> Is) : QObject(Sahip), is_(std::move(Is)) {}
    // An event filter runs before the button sees the press, so the preparation is done before the
    // menu drops. Returning false lets the button handle the press as usual, also when the
    // preparation was refused or failed.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress) sinirda(is_)();
        return false;
    }

private:
    std::function<void()> is_;
};
} // namespace

namespace {
// The four-item print menu on Dugme: Yazdır, Önizleme Yap, Listeden Seç and
// Ayarlar under the names Adlar (a separator before the last with Ayirici);
// a chosen item runs Sec with its position at the event boundary.
QList<QAction*> yazdirmaMenusu(QToolButton* Dugme, const std::array<const char*, 4>& Adlar, bool Ayirici,
                               std::function<void(int Oge)> Sec) {
    auto* m = new QMenu(Dugme);
    m->setObjectName(Dugme->objectName() + QStringLiteral("Menu"));
    static const char* const metinler[] = {"Yazdır", "Önizleme Yap", "Listeden Seç", "Ayarlar"};
    QList<QAction*> r;
    for (int i = 0; i < 4; ++i) {
        // The separator is not put into the returned list, so positions 0 to 3 there still match
        // the numbers given to Sec.
        if (i == 3 && Ayirici) m->addSeparator();
        QAction* a = m->addAction(finans::T(metinler[i]));
        a->setObjectName(QString::fromLatin1(Adlar[size_t(i)]));
        QObject::connect(a, &QAction::triggered, m, sinirda([Sec, i] { Sec(i); }));
        r << a;
    }
    Dugme->setMenu(m);
    Dugme->setPopupMode(QToolButton::InstantPopup);
    return r;
}
} // namespace

QList<QAction*> ozelRaporMenusu(QToolButton* Dugme, const QString& SecimDosyasi, std::function<bool()> Hazirla) {
    return yazdirmaMenusu(Dugme, {"Ozryaz", "OzrOnizle", "OzrListe", "OzrAyarlar"}, true,
                          [SecimDosyasi, Hazirla](int Oge) {
                              // An empty Hazirla counts as consent.
                              if (Hazirla && !Hazirla()) return;
                              // Item 0 passes true and false, item 1 passes false twice, and items
                              // 2 and 3 both pass false and true. The folder and file name are
                              // joined as they stand, so one of them must bring the path
                              // separator.
                              ozelrapor::RaporSec((ZtGenel1 ? ZtGenel1->IniDizini() : QString()) + SecimDosyasi,
                                                  Oge == 0, Oge >= 2);
                          });
}

// Each command is wired twice, to a button and to a form action with a key, and both run the same
// handler.
AramaCubugu aramaCubugu(QWidget* Form, QVBoxLayout* Ana, TZTRXDBGrid* Grid, std::function<db::DataSet*()> Veri,
                        std::function<void()> Filtrele, std::function<void()> Tamam, std::function<void()> Vazgec) {
    const auto dugme = [Form](const char* Metin, const char* Ad) {
        auto* b = new QPushButton(finans::T(Metin), Form);
        b->setObjectName(QString::fromLatin1(Ad));
        // Keeps a focused button from taking Enter as its own click in a dialog; Enter belongs to
        // the Tamam action.
        b->setAutoDefault(false);
        return b;
    };
    AramaCubugu c;
    c.KayitSayisi = dugme("Kayıt Sayısı ?", "ZtWinButtonKayitSayisi");
    c.Durum = new QLabel(Form);
    c.Durum->setObjectName(QStringLiteral("StatusPanel1"));
    c.Filtrele = dugme("Filtrele (F2)", "BtnFiltrele");
    c.Tamam = dugme("Tamam", "BtnTamam");
    c.Vazgec = dugme("Vazgeç", "BtnVazgec");
    auto* alt = new QHBoxLayout;
    alt->addWidget(c.KayitSayisi);
    alt->addWidget(c.Durum, 1);
    for (QPushButton* b : {c.Filtrele, c.Tamam, c.Vazgec}) alt->addWidget(b);
    Ana->addLayout(alt);
    eylem(Form, "Filtrele", "Filtrele", QKeySequence(Qt::Key_F2), Filtrele);
    eylem(Form, "Tamam", "Tamam", QKeySequence(Qt::Key_Return), Tamam);
    eylem(Form, "Kapat", "Vazgeç", QKeySequence(Qt::Key_Escape), Vazgec);
    QObject::connect(c.Filtrele, &QPushButton::clicked, Form, sinirda(Filtrele));
    QObject::connect(c.Tamam, &QPushButton::clicked, Form, sinirda(Tamam));
    QObject::connect(c.Vazgec, &QPushButton::clicked, Form, sinirda(Vazgec));
    QObject::connect(Grid, &QAbstractItemView::doubleClicked, Form, sinirda(Tamam));
    // Veri is asked at each click, so the dataset may be created or replaced after the bar is
    // built. With none, or a closed one, the label keeps its old text.
    QObject::connect(c.KayitSayisi, &QPushButton::clicked, Form, sinirda([Veri, d = c.Durum] {
                         if (db::DataSet* v = Veri(); v && v->active()) d->setText(QString::number(v->recordCount()));
                     }));
    return c;
}

// Form must not have a layout yet, since Qt refuses a second one. Tanim is needed only during the
// call, as the handlers take copies of what they use.
AramaFormu aramaFormu(QWidget* Form, const AramaTanimi& Tanim) {
    // The braces set the pointers to null, so Kayit stays null when the picker has no such button.
    AramaFormu f{};
    auto* ana = new QVBoxLayout(Form);
    f.Baslik = adli(new TZTFormHeader(Form), "ZTFormHeader1");
    f.Baslik->SetTitle(finans::T(Tanim.Baslik));
    ana->addWidget(f.Baslik);
    f.Metin = adli(new QLineEdit(Form), Tanim.MetinAdi);
    f.Metin->setToolTip(finans::T("Arama Bilgisi"));
    ana->addWidget(f.Metin);
    auto* secim = adli(new QGroupBox(Form), "GroupBox1");
    auto* sl = new QHBoxLayout(secim);
    for (const QString& r : Tanim.Radyolar) {
        auto* b = new QRadioButton(r, secim);
        // The number is taken before the button is added to the list, so the first one is
        // RadioButton1. The stored properties below are built from these names, so changing them
        // loses the link to choices already saved.
        b->setObjectName(QStringLiteral("RadioButton%1").arg(f.Radyolar.size() + 1));
        sl->addWidget(b);
        f.Radyolar << b;
    }
    if (!f.Radyolar.isEmpty()) f.Radyolar.first()->setChecked(true);
    if (Tanim.Kayit) {
        f.Kayit = adli(new QPushButton(finans::T("Kayıt"), secim), "BtnKayit");
        f.Kayit->setAutoDefault(false);
        sl->addStretch(1);
        sl->addWidget(f.Kayit);
        QObject::connect(f.Kayit, &QPushButton::clicked, Form, sinirda(Tanim.Kayit));
    }
    ana->addWidget(secim);
    QWidget* gridSahibi = Form;
    QVBoxLayout* gridYeri = ana;
    QGroupBox* liste = nullptr;
    if (Tanim.ListeKutusu) {
        liste = new QGroupBox(finans::T("Kayıt Listesi"), Form);
        gridSahibi = liste;
        gridYeri = new QVBoxLayout(liste);
    }
    f.Grid = adli(new TZTRXDBGrid(gridSahibi), "ZTRXDBGrid1");
    f.Grid->SetReadOnly(true);
    f.Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    f.Grid->SetDataSource(Tanim.Kaynak);
    f.Grid->SetColumns(Tanim.Kolonlar);
    if (liste) {
        gridYeri->addWidget(f.Grid);
        ana->addWidget(liste, 1);
    } else {
        ana->addWidget(f.Grid, 1);
    }
    f.Cubuk = aramaCubugu(Form, ana, f.Grid, Tanim.Veri, Tanim.Filtrele, Tanim.Tamam, Tanim.Vazgec);
    if (!Tanim.SayimTablosu.isEmpty()) {
        // The plain count connected by aramaCubugu has to go first, or one click would write both
        // counts into the label.
        QObject::disconnect(f.Cubuk.KayitSayisi, &QPushButton::clicked, nullptr, nullptr);
        QObject::connect(f.Cubuk.KayitSayisi, &QPushButton::clicked, Form,
                         sinirda([Tanim, d = f.Cubuk.Durum] {
                             // The count under the list's conditions needs the query itself, so a
                             // dataset of another class, or a closed one, leaves the label as it
                             // is.
                             db::DataSet* v = Tanim.Veri();
                             auto* q = dynamic_cast<TZtAdQuery*>(v);
                             if (ZtGenel1 && q && q->active())
                                 d->setText(QString::number(
                                     ZtGenel1->KayitSayisiAl1(*q, Tanim.SayimTablosu, Tanim.SayimAnahtari)));
                         }));
    }
    // Up and Down are window shortcuts, so the user can walk the list while the cursor stays in
    // the search edit.
    const auto git = [Veri = Tanim.Veri](bool Ileri) {
        if (db::DataSet* v = Veri(); v && v->active()) Ileri ? v->next() : v->prior();
    };
    eylem(Form, "DataSetPrior1", "Önceki", QKeySequence(Qt::Key_Up), [git] { git(false); });
    eylem(Form, "DataSetNext1", "Sonraki", QKeySequence(Qt::Key_Down), [git] { git(true); });
    FormKonumAyarla(Form);
    FormRenkAyarla(Form);
    f.Depo = adli(new TZtFormStorage(Form), "JvFormStorage1");
    for (QRadioButton* r : f.Radyolar) f.Depo->StoredProps << r->objectName() + QStringLiteral(".checked");
    return f;
}

void ozelRaporKosulu(TListeFormF& Liste) {
    // The condition is stored under the action itself, and EylemleriAyarla is then called so that
    // it is applied at once.
    Liste.EylemKosullari[Liste.OzelRapor] = [] { return anamenu::Kayitli(QStringLiteral("TOzelRaporF")); };
    Liste.EylemleriAyarla();
}

void yazdirmaDugmesi(QToolButton* Dugme, std::function<void()> Hazirla) {
    ozelrapor::OrtakYazdirMenusuBagla(Dugme);
    // The filter belongs to the button; an empty Hazirla installs none.
    if (Hazirla) Dugme->installEventFilter(new YazdirmaHazirligi(Dugme, std::move(Hazirla)));
}

// Secim must end inside its WHERE clause, because a condition beginning with AND is added to it.
// Kolon goes into the SQL text itself and must be a column name fixed in code, while the typed
// text is only ever bound as a parameter.
void onekAra(TZtAdQuery& Query, QLineEdit* Metin, const QStringList& Secim, const QString& Kolon) {
    const QString metin = Metin->text();
    if (const QString neden = ztfiltre::SearchTextProblem(finans::T("Aranacak metin"), metin); !neden.isEmpty()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(neden);
        Metin->setFocus();
        return;
    }
    Query.close();
    QStringList sql = Secim;
    // The doubled backslash is one character in the SQL, and it must be the one LikeLiteral puts
    // before wildcards. Typing "ali" searches for "ALİ%"; an empty text adds neither the condition
    // nor the parameter and lists everything Secim allows.
    if (!metin.isEmpty()) sql << QStringLiteral("AND UPPERTR(%1) LIKE :ARA ESCAPE '\\'").arg(Kolon);
    sql << QStringLiteral("ORDER BY %1").arg(Kolon);
    Query.sql() = sql;
    if (!metin.isEmpty())
        Query.paramByName(QStringLiteral("ARA"))
            .setValue(ztfiltre::LikeLiteral(TZtGenelCmp::ZtUpperCase(metin)) + QLatin1Char('%'));
    // A transaction already running is used as it is; one started here stays open after the
    // return, as the query is still reading.
    if (!Query.transaction().active()) Query.transaction().start();
    Query.open();
    Metin->selectAll();
}

void raporMenusu(QToolButton* Dugme, std::function<void(int Oge)> Calistir) {
    // The last two items both arrive as 2, since 3 is cut down to 2; raporYazdir accepts exactly
    // these three values.
    yazdirmaMenusu(Dugme, {"Deneme1", "Deneme21", "ListedenSe1", "zelRaporAyarlar1"}, false,
                   [Calistir](int Oge) { Calistir(std::min(Oge, 2)); });
}

void raporYazdir(const QString& SecimDosyasi, const QString& RaporListesi, const QString& VarsayilanDizayn, int Oge) {
    if (!finans::AyarAcik("GELISMISRAPOR")) {
        // SecimDosyasi is passed on as given, without the settings folder that ozelRaporMenusu
        // puts in front of it.
        ozelrapor::RaporSec(SecimDosyasi, Oge == 0, Oge == 2);
        return;
    }
    rapor::TZtRapor* r = AnaF ? AnaF->ZtRapor1 : nullptr;
    if (!r) return;
    const QString liste = (ZtGenel1 ? ZtGenel1->IniDizini() : QString()) + RaporListesi;
    const QString varsayilan = QDir(UygulamaDizini()).filePath(VarsayilanDizayn);
    if (Oge == 2) return r->Ayarla(liste, varsayilan, true);
    // An empty name means there is no layout to use, so nothing is printed or previewed.
    const QString dosya = r->DefRaporBul(liste, varsayilan, false);
    if (dosya.isEmpty()) return;
    if (Oge == 0) r->Print(dosya);
    else r->Preview(dosya);
}

} // namespace finansform
