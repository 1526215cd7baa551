/*
 * Edits group tables in modal forms whose meaning comes from the registry row of the data source
 * they are bound to. GrupAyarla builds the first-level form, gives it title, colour and source,
 * and runs it; showEvent then raises the open flags and calls Hazirla, which re-opens the dataset
 * and sets the labels. AltGrupClick repeats this one level down, with the current source as the
 * parent. Title and source must be set before exec, because Hazirla branches on them. Closing goes
 * through done, which settles unsaved edits before the flags are given back.
 */
#include "shell/generaldata/K_GrupU.h"

#include "company/SirketForm.h"
#include "core/data/ZtAdQuery.h"
#include "company/KartYardim.h"
#include "core/general/ZtGenel.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/services/HataYakala.h"
#include "shell/generaldata/K_AltGrupU.h"
#include "shell/generaldata/K_GrupAraU.h"
#include "shell/generaldata/K_XMLKodSecU.h"
#include "platform/AppException.h"
#include "ui/controls/ZtDBBtnEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QHeaderView>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <memory>
#include <stdexcept>

QString EklenecekGrupAdi;
TGrupEditorF* K_GrupF = nullptr;
TGrupEditorF* K_GrupAraF = nullptr;
TGrupEditorF* K_AltGrupF = nullptr;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The form owns the action, and the window-wide shortcut context lets the key work whichever
// control of the form has the focus.
QAction* eylem(QWidget* form, QToolBar* bar, const char* ad, const char* metin, const QKeySequence& kisayol) {
    auto* a = new QAction(U(metin), form);
    a->setObjectName(QLatin1String(ad));
    a->setShortcut(kisayol);
    a->setShortcutContext(Qt::WindowShortcut);
    bar->addAction(a);
    return a;
}

// Returns a reference to the global pointer itself, so bayraklar can both set and clear it.
TGrupEditorF*& gosterilen(GrupEditoru t) {
    return t == GrupEditoru::Grup ? K_GrupF : t == GrupEditoru::GrupAra ? K_GrupAraF : K_AltGrupF;
}

} // namespace

// Builds the widgets only; no data is touched until KaynakBagla and showEvent. Tur decides what
// exists: ActAltGrup stays null at the lowest level, and Label3 and UstGrup stay null at the
// first. Code shared by the levels has to test these pointers before using them.
TGrupEditorF::TGrupEditorF(GrupEditoru Tur, bool AciklamaButonlu, QWidget* owner) : TZtFormBaseF(owner), tur_(Tur) {
    ZTFormHeader1 = new TZTFormHeader(this);
    ZTFormHeader1->setObjectName(QStringLiteral("ZTFormHeader1"));

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ActEkle = eylem(this, ToolBar1, "ActEkle", "Ekle", QKeySequence(Qt::CTRL | Qt::Key_F2));
    ActSil = eylem(this, ToolBar1, "ActSil", "Sil", QKeySequence(Qt::CTRL | Qt::Key_F3));
    ActKaydet = eylem(this, ToolBar1, "ActKaydet", "Kaydet", QKeySequence(Qt::ALT | Qt::Key_F2));
    ActIptal = eylem(this, ToolBar1, "ActIptal", "İptal", QKeySequence(Qt::Key_F3));
    if (Tur != GrupEditoru::AltGrup) {
        ToolBar1->addSeparator();
        ActAltGrup = eylem(this, ToolBar1, "SpeedAltGrup", "Alt Grup", QKeySequence(Qt::Key_F5));
        connect(ActAltGrup, &QAction::triggered, this, &TGrupEditorF::AltGrupClick);
    }
    ToolBar1->addSeparator();
    ActKapat = eylem(this, ToolBar1, "ActKapat", "Kapat", QKeySequence(Qt::Key_Escape));
    // The toolbar handlers look the dataset up on each trigger, since the source is bound only
    // after construction.
    connect(ActEkle, &QAction::triggered, this, [this] {
        if (db::DataSet* d = ds()) d->insert();
    });
    connect(ActSil, &QAction::triggered, this, [this] {
        if (db::DataSet* d = ds(); d && d->active() && !d->isEmpty()) d->remove();
    });
    connect(ActKaydet, &QAction::triggered, this, [this] {
        if (db::DataSet* d = ds(); d && d->editing()) d->post();
    });
    connect(ActIptal, &QAction::triggered, this, [this] {
        if (db::DataSet* d = ds(); d && d->editing()) d->cancel();
    });
    // Reject ends in done, so Escape and the close button also pass through the question about
    // unsaved edits.
    connect(ActKapat, &QAction::triggered, this, &QDialog::reject);

    Label1 = new QLabel(U("Grup Adı"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(U("Açıklama"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    DBEdit1 = new TsDBEdit(this);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->SetDataField(QStringLiteral("GRUP_ADI"));
    if (AciklamaButonlu) {
        auto* b = new TZtDBBtnEdit(this);
        b->SetButtonWidth(0);  // hidden unless its width is set
        DBEdit2 = b;
    } else {
        DBEdit2 = new TsDBEdit(this);
    }
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->SetDataField(QStringLiteral("ACIKLAMA"));
    for (QWidget* e : {static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit2)}) e->installEventFilter(this);

    auto* alanlar = new QGridLayout;
    alanlar->setContentsMargins(6, 4, 6, 4);
    // Running row of the field grid: without a parent row the name is on row 0 and the description
    // on row 1; with one they move to rows 1 and 2.
    int satir = 0;
    if (Tur != GrupEditoru::Grup) {
        Label3 = new QLabel(U("Ana Grup"), this);
        Label3->setObjectName(QStringLiteral("Label3"));
        UstGrup = new TsDBText(this);
        UstGrup->setObjectName(Tur == GrupEditoru::GrupAra ? QStringLiteral("DBTextAnaGrup") : QStringLiteral("DBText1"));
        UstGrup->SetDataField(QStringLiteral("GRUP_ADI"));
        alanlar->addWidget(Label3, satir, 0);
        alanlar->addWidget(UstGrup, satir++, 1);
    }
    alanlar->addWidget(Label1, satir, 0);
    alanlar->addWidget(DBEdit1, satir++, 1);
    alanlar->addWidget(Label2, satir, 0);
    alanlar->addWidget(DBEdit2, satir++, 1);
    alanlar->setColumnStretch(1, 1);

    DBNavigator1 = new TZtDBNavigator(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBGrid1 = new TZTRXDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetReadOnly(true);

    const TKayitSayisiCubugu cubuk = KayitSayisiCubugu(this);
    StatusBar1 = cubuk.Bar;
    KayitSayisiBtn = cubuk.Buton;
    KayitSayisiLabel = cubuk.Sayi;
    connect(KayitSayisiBtn, &QPushButton::clicked, this, &TGrupEditorF::KayitSayisiClick);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(2);
    main->addWidget(ZTFormHeader1);
    main->addWidget(ToolBar1);
    main->addLayout(alanlar);
    main->addWidget(DBNavigator1);
    main->addWidget(DBGrid1, 1);
    main->addWidget(StatusBar1);
    resize(460, 420);
}

TGrupEditorF::~TGrupEditorF() {
    // The flag is still set when the form is destroyed without passing through done. Resetting
    // here keeps the global editor pointer from outliving the form.
    if (acik_) bayraklar(false);
    delete DBGrid1;  // before the sources it watches
    DBGrid1 = nullptr;
}

QString TGrupEditorF::Baslik() const { return ZTFormHeader1->Title(); }
void TGrupEditorF::SetBaslik(const QString& Baslik) { ZTFormHeader1->SetTitle(Baslik); }

// The source is not owned and must outlive its use here. Besides feeding the controls, it is the
// key by which kaynakSatiri finds the registry row.
void TGrupEditorF::KaynakBagla(db::DataSource* Kaynak) {
    kaynak_ = Kaynak;
    DBEdit1->SetDataSource(Kaynak);
    DBEdit2->SetDataSource(Kaynak);
    DBNavigator1->SetDataSource(Kaynak);
    DBGrid1->SetDataSource(Kaynak);
}

void TGrupEditorF::UstKaynakBagla(db::DataSource* Kaynak) {
    if (UstGrup) UstGrup->SetDataSource(Kaynak);
}

void TGrupEditorF::RenkAyarla(ztcolor::TColor Renk) {
    const QColor c = ztcolor::toQColor(Renk);
    for (QWidget* w : {static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit2),
                       static_cast<QWidget*>(DBGrid1)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, c);
        w->setPalette(p);
    }
}

// Null when the constructor was given AciklamaButonlu as false, because DBEdit2 is then a plain
// edit.
TZtDBBtnEdit* TGrupEditorF::AciklamaButonu() const { return qobject_cast<TZtDBBtnEdit*>(DBEdit2); }

void TGrupEditorF::AltGrupGoster(bool Goster) {
    if (ActAltGrup) ActAltGrup->setVisible(Goster);
}

db::DataSet* TGrupEditorF::ds() const { return kaynak_ ? kaynak_->dataSet() : nullptr; }

const TGrupKaynagi* TGrupEditorF::kaynakSatiri() const { return grup::KaynakBul(kaynak_); }

// Only a dataset that is a db::SqlQuery can take a new statement; a different kind, or no dataset,
// is left as it stands. The query is closed before its text changes and opened afterwards.
void TGrupEditorF::yenidenAc(const QString& Sql) {
    auto* q = dynamic_cast<db::SqlQuery*>(ds());
    if (!q) return;
    q->close();
    q->setSql(Sql);
    q->open();
}

// Makes the zero-width button of the description edit visible and sets its click handler. The
// handler fetches the dataset at click time, so it follows the source bound at that moment.
void TGrupEditorF::ulkeKoduButonu() {
    TZtDBBtnEdit* b = AciklamaButonu();
    if (!b) return;
    b->SetButtonWidth(21);
    b->ZtWinButton()->setEnabled(true);
    b->OnBtnClick = [this](QObject*) {
        platform::runAtBoundary([this] {
            db::DataSet* d = ds();
            if (!d || !d->active()) return true;
            // The present code goes to the picker as the selected value, so the list opens on its
            // row when it has one.
            const QString kod = d->fieldByName(QStringLiteral("ACIKLAMA")).asString();
            XMLKodSec(QStringLiteral("INT_UNIT_CODE.XML"), QStringLiteral("kodlar"), QStringLiteral("ulkekodlistesi"),
                      kod, [&](db::DataSet& x) {
                          const auto alan = [&x](const char* n) {
                              // A list that lacks the element yields an empty text instead of a
                              // failed field lookup.
                              const db::Field* f = x.findField(QString::fromLatin1(n));
                              return f ? f->asString() : QString();
                          };
                          // The row may already be in insert or edit state, for example after
                          // Ekle; edit is called only when it is not, so that a started row is
                          // kept.
                          if (!d->editing()) d->edit();
                          d->fieldByName(QStringLiteral("ACIKLAMA")).setValue(alan("ulkekodu"));
                          // the country's name too, on the country card when none is typed
                          if (tur_ == GrupEditoru::Grup && DBEdit1->text().isEmpty())
                              d->fieldByName(QStringLiteral("GRUP_ADI")).setValue(alan("ulketurkceadi"));
                      });
            return true;
        });
    };
}

// Copies the label texts into the captions of the matching grid columns, so it has to run after
// the labels are set. A field without a column gives a negative index and is skipped.
void TGrupEditorF::gridBasliklari() {
    for (const auto& [alan, etiket] : {std::pair{"GRUP_ADI", Label1}, std::pair{"ACIKLAMA", Label2}}) {
        const int k = DBGrid1->ColumnByFieldName(QLatin1String(alan));
        if (k >= 0) DBGrid1->ColumnStyle(k).TitleCaption = etiket->text();
    }
    DBGrid1->viewport()->update();
    DBGrid1->horizontalHeader()->viewport()->update();
}

// Raises or gives back the global open flags and the pointer to the shown editor. Example: the
// city editor opens over the country editor while GrupKartiAcik is true and GrupAraKartiAcik is
// false. It stores both values and sets both flags; on closing, false || true keeps GrupKartiAcik
// true and false || false lowers GrupAraKartiAcik.
void TGrupEditorF::bayraklar(bool Acik) {
    // a sub-level editor gives back what the editor under it had set
    if (Acik) {
        oncekiGrup_ = GrupKartiAcik;
        oncekiAra_ = GrupAraKartiAcik;
        oncekiAlt_ = AltGrupKartiAcik;
    }
    switch (tur_) {
    case GrupEditoru::Grup:
        GrupKartiAcik = Acik || oncekiGrup_;
        break;
    case GrupEditoru::GrupAra:
        GrupKartiAcik = Acik || oncekiGrup_;
        GrupAraKartiAcik = Acik || oncekiAra_;
        break;
    case GrupEditoru::AltGrup:
        AltGrupKartiAcik = Acik || oncekiAlt_;
        break;
    }
    // On closing, the pointer is cleared only if it still names this form, so an editor of the
    // same level that took the place later is not dropped.
    TGrupEditorF*& g = gosterilen(tur_);
    if (Acik) g = this;
    else if (g == this) g = nullptr;
    acik_ = Acik;
}

void TGrupEditorF::showEvent(QShowEvent* e) {
    TZtFormBaseF::showEvent(e);
    // A form can receive further show events while open. The flag holds until done, so the dataset
    // is not re-opened and the pending name is not inserted twice.
    if (acik_) return;
    setWindowTitle(Baslik());
    // Comes before Hazirla so that the flags and the shown-editor pointer are already in place
    // while the dataset is re-opened.
    bayraklar(true);
    Hazirla();
    db::DataSet* d = ds();
    // A name handed over by a card starts a new row at the first two levels. The name is then
    // already filled in, so the focus goes to the description.
    if (!EklenecekGrupAdi.isEmpty() && d && d->active() && tur_ != GrupEditoru::AltGrup) {
        d->insert();
        d->fieldByName(QStringLiteral("GRUP_ADI")).setValue(EklenecekGrupAdi);
        DBEdit2->setFocus();
    } else {
        DBEdit1->setFocus();
    }
}

bool TGrupEditorF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (o == DBEdit1 || o == DBEdit2)) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Returning true swallows the key: a typed apostrophe never reaches the edit, and Enter
        // moves to the next control instead of reaching the dialog's own Enter handling.
        if (k->text() == QLatin1String("'")) return true;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}

void TGrupEditorF::AltGrupClick() {
    if (!ActAltGrup || !ActAltGrup->isVisible()) return;
    db::DataSet* d = ds();
    const TGrupKaynagi* satir = kaynakSatiri();
    if (!d || !satir || !satir->AltKaynak) return;
    // A sub-level needs a finished parent row. An empty or closed source, or a row still being
    // edited, ends here with a message and no form is created.
    if (!d->active() || d->isEmpty()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(ZtGenel1->_(U("Önce Grup kaydı yapmalısınız")), 1, DBNavigator1);
        return;
    }
    if (d->editing()) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(ZtGenel1->_(U("Önce Grup kaydını tamamlamalısınız")), 1, DBNavigator1);
        return;
    }
    const TGrupKaynagi alt = *satir;  // the registry may change while the editor shows
    QWidget* form = nullptr;
    if (alt.AltEditor == GrupEditoru::GrupAra) FormHazirla(ZtFormClassOf<TK_GrupAraF>(), form, false);
    else FormHazirla(ZtFormClassOf<TK_AltGrupF>(), form, false);
    // Takes ownership of the prepared form, which is freed when this method returns after exec.
    std::unique_ptr<TGrupEditorF> f(qobject_cast<TGrupEditorF*>(form));
    if (!f) return;
    f->SetBaslik(alt.AltBaslik);
    if (alt.AltEditor == GrupEditoru::GrupAra) f->setWindowTitle(alt.AltBaslik);
    // The current source becomes the parent of the new form, and the registry's sub-source becomes
    // the one it edits.
    f->UstKaynakBagla(kaynak_);
    f->RenkAyarla(alt.AltRenk);
    f->KaynakBagla(alt.AltKaynak);
    f->exec();
}

void TGrupEditorF::KayitSayisiClick() {
    db::DataSet* d = ds();
    int n = 0;
    // The lowest level counts the rows of its open dataset. The other levels ask ZtGenel1, using
    // the table and count field of the registry row. When the source, registry row or query is
    // missing, the label shows 0.
    if (tur_ == GrupEditoru::AltGrup) {
        n = d && d->active() ? d->recordCount() : 0;
    } else if (const TGrupKaynagi* satir = kaynakSatiri(); satir && ZtGenel1) {
        if (auto* q = dynamic_cast<TZtAdQuery*>(d)) n = ZtGenel1->KayitSayisiAl1(*q, satir->Tablo, satir->SayacAlani);
    }
    KayitSayisiLabel->setText(QString::number(n));
}

// Returns whether the form may close, settling a pending row first. No cancels the row, yes posts
// it, and a different answer keeps the form open. With no ZtGenel1 to ask, the answer counts as no
// and the pending row is cancelled.
bool TGrupEditorF::kapatilabilir() {
    db::DataSet* d = ds();
    if (!d || !KapanisSorulur(*d)) return true;
    const int cevap = ZtGenel1 ? ZtGenel1->MesajGosterONAY(mtFormClose) : mrNo;
    if (cevap == mrNo) d->cancel();
    else if (cevap == mrYes) d->post();
    else return false;
    return true;
}

void TGrupEditorF::done(int r) {
    // The question comes before the flags are lowered and before the base class closes the dialog.
    // Returning here leaves the form open with its flags intact; an exception from post has the
    // same effect.
    if (acik_ && !kapatilabilir()) return;
    if (acik_) bayraklar(false);
    TZtFormBaseF::done(r);
}

// ---- TK_GrupF

TK_GrupF::TK_GrupF(QWidget* owner) : TGrupEditorF(GrupEditoru::Grup, true, owner) {
    setObjectName(QStringLiteral("K_GrupF"));
}

void TK_GrupF::Hazirla() {
    const TGrupKaynagi* satir = kaynakSatiri();
    if (!satir) return;
    if (satir->Ad == QLatin1String("D_Genel.Grup_S")) {
        // The countries are prepared only under this exact title. Under a different one the
        // dataset, labels and button stay as they were.
        if (Baslik() != U("Ülke Tanımları")) return;
        yenidenAc(QStringLiteral("SELECT * FROM GRUP WHERE MODUL='ULKE' ORDER BY SIRA_NO, GRUP_ADI"));
        Label1->setText(U("Ülke Adı"));
        Label2->setText(U("Ülke Kodu"));
        if (ActAltGrup) ActAltGrup->setText(U("Şehir Kayıt"));
        ulkeKoduButonu();
        gridBasliklari();
        return;
    }
    yenidenAc(QStringLiteral("SELECT * FROM ") + satir->Tablo);
}

// ---- the shown editors

namespace {
const TGrupEditorF* editorBul(const db::DataSet& Ds) {
    // Searches from the lowest level up, so the editor opened last wins over its parents. The
    // match is on the dataset, not the source, so two sources sharing a dataset find the same
    // editor.
    for (const TGrupEditorF* f : {K_AltGrupF, K_GrupAraF, K_GrupF})
        if (f && f->Kaynak() && f->Kaynak()->dataSet() == &Ds) return f;
    return nullptr;
}
} // namespace

QString GrupAdiEtiketi(const db::DataSet& Ds) {
    const TGrupEditorF* f = editorBul(Ds);
    return f ? f->Label1->text() : U("Grup Adı");
}

QWidget* GrupAdiKutusu(const db::DataSet& Ds) {
    const TGrupEditorF* f = editorBul(Ds);
    return f ? f->DBEdit1 : nullptr;
}

void GrupAyarla(db::DataSource* Kaynak, const QString& Baslik, ztcolor::TColor Renk) {
    QWidget* form = nullptr;
    FormHazirla(ZtFormClassOf<TK_GrupF>(), form, false);
    std::unique_ptr<TK_GrupF> f(qobject_cast<TK_GrupF*>(form));
    if (!f) return;
    f->SetBaslik(Baslik);
    f->RenkAyarla(Renk);
    f->KaynakBagla(Kaynak);
    const TGrupKaynagi* satir = grup::KaynakBul(Kaynak);
    // The registry must name a sub-source, and for D_Genel.Grup_S the title must also be the
    // country one; otherwise the sub-level button is hidden.
    f->AltGrupGoster(satir && satir->AltKaynak &&
                     (satir->Ad != QLatin1String("D_Genel.Grup_S") || Baslik == U("Ülke Tanımları")));
    f->exec();
}

void GrupAyarla(const QString& KaynakAdi, const QString& Baslik, ztcolor::TColor Renk) {
    const TGrupKaynagi* satir = grup::KaynakAdiyla(KaynakAdi);
    // An unknown name stops here with the name in the message, before a form is created.
    if (!satir) throw std::runtime_error(U("%1 grup tanımları bu kurulumda bulunmuyor.").arg(KaynakAdi).toStdString());
    GrupAyarla(satir->Kaynak, Baslik, Renk);
}
