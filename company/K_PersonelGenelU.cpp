/*
 * Lists the staff members as icons, shows the selected member's details and photo beside them, and
 * opens, adds or deletes members through the staff card. The list, the panel and the card share
 * one dataset, Personel_Ds of the data module, whose current row decides what the panel shows and
 * what a deletion removes. An item therefore carries its row's BLPRKODU, and the dataset is moved
 * to that key before the row is used. After the card closes or a deletion is tried, ListeDoldur
 * rebuilds the list from the dataset.
 */
#include "company/K_PersonelGenelU.h"

#include "company/D_Sirket.h"
#include "company/K_PersonelU.h"
#include "company/KartYardim.h"
#include "company/SirketForm.h"
#include "core/data/ZtAdConnection.h"
#include "platform/db/Field.h"
#include "ui/forms/ZTFormHeader.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

db::Field& F(db::DataSet& ds, const char* n) { return ds.fieldByName(QLatin1String(n)); }

} // namespace

TK_PersonelGenel::TK_PersonelGenel(TD_Sirket& Sirket, TZtAdConnection& Yil, TZtAdConnection& Resim, QWidget* owner)
    : TZtFormBaseF(owner), s_(Sirket), yil_(Yil), resim_(Resim) {
    setObjectName(QStringLiteral("K_PersonelGenel"));
    TZTFormHeader* header = KartBasligi(this, "Personel İşlemleri");
    KartAcBtn = AracDugmesi(this, "KartAcBtn", "Prs.Kart Aç");
    EkleBtn = AracDugmesi(this, "EkleBtn", "Pers.Ekle");
    SilBtn = AracDugmesi(this, "SilBtn", "Pers.Sil");
    KapatBtn = AracDugmesi(this, "KapatBtn", "Kapat");
    connect(KartAcBtn, &QToolButton::clicked, this, [this] { Eylem([this] { KartAcClick(); }); });
    connect(EkleBtn, &QToolButton::clicked, this, [this] { Eylem([this] { EkleClick(); }); });
    connect(SilBtn, &QToolButton::clicked, this, [this] { Eylem([this] { SilClick(); }); });
    connect(KapatBtn, &QToolButton::clicked, this, &TK_PersonelGenel::reject);

    ListView1 = new QListWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setViewMode(QListView::IconMode);
    ListView1->setResizeMode(QListView::Adjust);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->installEventFilter(this);
    connect(ListView1, &QListWidget::currentItemChanged, this, [this] { secildi(); });
    connect(ListView1, &QListWidget::itemDoubleClicked, this, [this] { Eylem([this] { KartAcClick(); }); });

    auto* bilgi = new QGroupBox(this);
    bilgi->setObjectName(QStringLiteral("BilgiPanel"));
    auto* bf = new QFormLayout(bilgi);
    auto etiket = [bilgi](const char* name) {
        auto* l = new QLabel(bilgi);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    AdiLabel = etiket("AdiLabel");
    SoyadiLabel = etiket("SoyadiLabel");
    DogumLabel = etiket("DogumLabel");
    CepLabel = etiket("CepLabel");
    Foto = etiket("Foto");
    Foto->setMinimumSize(120, 140);
    Foto->setAlignment(Qt::AlignCenter);
    bf->addRow(U("Adı"), AdiLabel);
    bf->addRow(U("Soyadı"), SoyadiLabel);
    bf->addRow(U("Doğum Tarihi"), DogumLabel);
    bf->addRow(U("Cep Tel"), CepLabel);
    bf->addRow(Foto);
    SirketLabel = new QLabel(this);
    SirketLabel->setObjectName(QStringLiteral("SirketLabel"));

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 4);
    main->addWidget(header);
    auto* araclar = new QHBoxLayout;
    for (QToolButton* b : {KartAcBtn, EkleBtn, SilBtn, KapatBtn}) araclar->addWidget(b);
    araclar->addStretch();
    araclar->addWidget(SirketLabel);
    main->addLayout(araclar);
    auto* orta = new QHBoxLayout;
    orta->addWidget(ListView1, 1);
    orta->addWidget(bilgi);
    main->addLayout(orta, 1);
    resize(760, 480);
}

TK_PersonelGenel::~TK_PersonelGenel() {
    PersonelGenelAcik = false;
    // The data module outlives this form, and the card puts a callback of its own into
    // PersonelGosterildi; clearing it here leaves no call into a destroyed window.
    s_.PersonelGosterildi = nullptr;
}

void TK_PersonelGenel::showEvent(QShowEvent* e) {
    PersonelGenelAcik = true;
    setWindowTitle(AnaPencereBasligi());
    db::DataSet& sr = s_.Sirket_Ds;
    // With Sirket_Ds closed the value is an invalid QVariant, whose text is empty, so the label
    // shows just its caption.
    const QVariant ad = sr.active() ? sr.lookup(QStringLiteral("BLSIRKETKODU"), {SeciliSirketKodu}, QStringLiteral("KISAAD"))
                                    : QVariant();
    SirketLabel->setText(U("Şirket : ") + ad.toString());
    ListeDoldur();
    TZtFormBaseF::showEvent(e);
}

void TK_PersonelGenel::closeEvent(QCloseEvent* e) {
    PersonelGenelAcik = false;
    TZtFormBaseF::closeEvent(e);
}

void TK_PersonelGenel::ListeDoldur() {
    db::DataSet& p = s_.Personel_Ds;
    // While the list is cleared and filled, currentItemChanged must not reach secildi: its locate
    // would move the very cursor that the loop below is walking.
    ListView1->blockSignals(true);
    ListView1->clear();
    if (!p.active()) p.open();
    for (p.first(); !p.eof(); p.next()) {
        auto* i = new QListWidgetItem(F(p, "ADI").asString() + QLatin1Char(' ') + F(p, "SOYADI").asString(), ListView1);
        i->setData(Qt::UserRole, F(p, "BLPRKODU").value());
    }
    p.first();
    ListView1->blockSignals(false);
    // Clearing dropped the current item, so this call blanks the panel until a member is selected,
    // although the dataset already stands on its first row.
    bilgiGoster();
}

void TK_PersonelGenel::secildi() {
    QListWidgetItem* i = ListView1->currentItem();
    // The row is found by key, not by list position; bilgiGoster then reads the dataset's current
    // row, so the locate has to come first.
    if (i) s_.Personel_Ds.locate(QStringLiteral("BLPRKODU"), i->data(Qt::UserRole));
    bilgiGoster();
}

void TK_PersonelGenel::bilgiGoster() {
    db::DataSet& p = s_.Personel_Ds;
    // An open, filled dataset is not enough: without a selected item its current row is merely
    // where the last walk stopped, and the panel stays empty.
    const bool var = p.active() && !p.isEmpty() && ListView1->currentItem();
    AdiLabel->setText(var ? F(p, "ADI").asString() : QString());
    SoyadiLabel->setText(var ? F(p, "SOYADI").asString() : QString());
    DogumLabel->setText(var ? F(p, "DOG_TARIHI").displayText() : QString());
    CepLabel->setText(var ? F(p, "CEP_TEL").asString() : QString());
    const QImage img = var ? ResimOku(resim_, F(p, "BLRSKODU").asFloat()) : QImage();
    ResimGoster(Foto, img, U("Fotoğraf Yok"));
}

bool TK_PersonelGenel::eventFilter(QObject* o, QEvent* e) {
    if (o == ListView1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Eylem([this] { KartAcClick(); });
            // Consuming the key keeps Enter from also reaching the list or a default button of the
            // window.
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}

void TK_PersonelGenel::KartAcClick() {
    if (!ListView1->currentItem()) {
        // Without a selection the message depends on the list: it asks for a choice when there are
        // members, and for a first record when there are none.
        SirketMesaj(ListView1->count() > 0 ? U("Görüntülenecek personeli seçmelisiniz...")
                                           : U("Öncelikle Personel kaydı yapmalısınız.."),
                    QStringLiteral("Bilgi"));
        return;
    }
    s_.Personel_Ds.locate(QStringLiteral("BLPRKODU"), ListView1->currentItem()->data(Qt::UserRole));
    {
        // The inner block destroys the card, with its links to Personel_Ds, before ListeDoldur
        // walks the same dataset.
        TK_PersonelF kart(yil_, resim_, nullptr, this);
        kart.KartiKur(s_);
        kart.exec();
    }
    ListeDoldur();
}

void TK_PersonelGenel::EkleClick() {
    {
        TK_PersonelF kart(yil_, resim_, nullptr, this);
        kart.KartiKur(s_);
        // The row is appended before the card runs, so kartGosterildi finds the Insert state: it
        // then hides the rights page and leaves the user name open for typing.
        s_.Personel_Ds.append();
        kart.user->setEnabled(true);
        kart.exec();
    }
    ListeDoldur();
}

void TK_PersonelGenel::SilClick() {
    QListWidgetItem* i = ListView1->currentItem();
    if (!i || s_.Personel_Ds.isEmpty()) return;
    // remove() deletes the current row, so a failed locate has to end here; otherwise a different
    // member would be deleted.
    if (!s_.Personel_Ds.locate(QStringLiteral("BLPRKODU"), i->data(Qt::UserRole))) return;
    {
        TK_PersonelF kart(yil_, resim_, nullptr, this);
        kart.KartiKur(s_);
        Eylem([this] { s_.Personel_Ds.remove(); });
    }
    ListeDoldur();
}
