/*
 * Builds the before-VAT and after-VAT discount groups of a document header and keeps their visible
 * controls, the stored switches and the line rates in step. One index ties everything together:
 * row i of Iskontolar, the widget arrays, the hints and the grid column sets all mean the same
 * discount. A click first arranges the widgets from the check boxes; only while the header is in
 * edit or insert does it also store the switch and call back for new totals. The constructor
 * arranges nothing, so the two click methods, called with their defaults, give the first
 * arrangement and every later one after a change of document.
 */
#include "documents/forms/BelgeIskontoPaneli.h"

#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtTusFiltresi.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QGridLayout>
#include <algorithm>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace belgef {

// The row order is a contract: rows 0 to 3 have a rate and a "v" button, rows 4 and 5 hold nulls
// there, and the code tells them apart by i < 4, not by testing the pointers. The rate column can
// be spelled differently in header and line, as ISK_ORAN1 and ISK_ORAN_1 are, so each side must
// use its own name.
const Iskonto Iskontolar[6] = {
    {"DBCheckCRISK", "CARI_ISK_KUL", "Cari Kartı İskontosu % ", "CARI_ISK_ORAN", "CARI_ISK_ORAN", "TPL_CR_ISK",
     "TPL_CR_ISK_DVZ", "BtnCRISK", "Cari Kart İskonto"},
    {"DBCheckISK1", "ISK_KUL1", "İskonto 1 %", "ISK_ORAN1", "ISK_ORAN_1", "TPL_ISK1", "TPL_ISK1_DVZ", "BtnISK1",
     "İskonto 1"},
    {"DBCheckISK2", "ISK_KUL2", "İskonto 2 %", "ISK_ORAN2", "ISK_ORAN_2", "TPL_ISK2", "TPL_ISK2_DVZ", "BtnISK2",
     "İskonto 2"},
    {"DBCheckISK3", "ISK_KUL3", "İskonto 3 % ", "ISK_ORAN3", "ISK_ORAN_3", "TPL_ISK3", "TPL_ISK3_DVZ", "BtnISK3",
     "İskonto 3"},
    {"DBCheckSTISK", "STOK_ISK_KUL", "Stok Kartı İskontosu %", nullptr, nullptr, "TPL_ST_ISK", "TPL_ST_ISK_DVZ", nullptr,
     nullptr},
    {"DBCheckOZISK", "ISKONTO_OZELKUL", "Özel İskonto", nullptr, nullptr, "ISKONTO_OZEL", "ISKONTO_OZEL_DVZ", nullptr,
     nullptr},
};

namespace {

// Indexed by the same i as rows 0 to 3 of Iskontolar. The texts stay untranslated here and pass
// through T when the buttons are made.
const char* const kIpuclari[4] = {"Cari İskontosu Oranını Tüm Hareketlere Aktar", "İskonto 1 Oranını Tüm Hareketlere Aktar",
                                  "İskonto 2 Oranını Tüm Hareketlere Aktar", "İskonto 3 Oranını Tüm Hareketlere Aktar"};

// The line grid's columns of each discount, local then currency, in the order of the switches.
struct IskontoKolonlari {
    const char* Anahtar;
    QStringList Yerel, Doviz;
};
// The table is built on the first call and shared afterwards. The index is not checked, so callers
// must stay within 0 to 5.
const IskontoKolonlari& kolonlar(int i) {
    static const IskontoKolonlari k[6] = {
        {"CARI_ISK_KUL", {"CARI_ISK_ORAN", "CARI_ISK_TUTAR", "ISK_SNTT_CR"}, {"DVZ_CARI_ISK_TUTAR", "DVZ_ISK_SNTT_CR"}},
        {"ISK_KUL1", {"ISK_ORAN_1", "ISK_TUTAR1", "ISK_SNTT_ISK1"}, {"DVZ_ISK_TUTAR1", "DVZ_ISK_SNTT_ISK1"}},
        {"ISK_KUL2", {"ISK_ORAN_2", "ISK_TUTAR2", "ISK_SNTT_ISK2"}, {"DVZ_ISK_TUTAR2", "DVZ_ISK_SNTT_ISK2"}},
        {"ISK_KUL3", {"ISK_ORAN_3", "ISK_TUTAR3", "ISK_SNTT_ISK3"}, {"DVZ_ISK_TUTAR3", "DVZ_ISK_SNTT_ISK3"}},
        {"STOK_ISK_KUL", {"STOK_ISK_ORAN", "STOK_ISK_TUTAR"}, {"DVZ_STOK_ISK_TUTAR"}},
        {"ISKONTO_OZELKUL", {"ISKONTO_OZEL", "ISK_SNTT_ST"}, {"DVZ_ISKONTO_OZEL", "DVZ_ISK_SNTT_ST"}},
    };
    return k[i];
}

// Gives the text unchanged while ZtGenel1 is null, so captions can be built before the translator
// exists.
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}

// A field the data set does not have reads as off, just like any value other than "1", so a header
// query without one of the switches raises no error here.
bool bir(db::DataSet& d, const char* n) {
    const db::Field* f = d.findField(QString::fromLatin1(n));
    return f && f->asString() == QLatin1String("1");
}

QLabel* etiket(QWidget* u, const QString& ad, const QString& metin = {}) {
    auto* l = new QLabel(metin, u);
    l->setObjectName(ad);
    return l;
}

} // namespace

// A field with no column in this grid gives a negative index and is skipped, which lets one column
// list serve grids that carry only some of the columns.
void kolonGoster(TZTRXDBGrid& Grid, const QString& Alan, bool Goster) {
    const int c = Grid.ColumnByFieldName(Alan);
    if (c >= 0) Grid.setColumnHidden(c, !(Goster && Grid.GetUserColVisible(Alan)));
}

// The switches are read from the header record, not from the check boxes, so a changed switch must
// be stored before this runs. A closed header leaves the grid as it was.
void IskontoGridAyarla(TZTRXDBGrid& Grid, db::DataSet& Baslik, bool Doviz) {
    if (!Baslik.active()) return;
    bool herhangi = false;
    for (int i = 0; i < 6; ++i) {
        const IskontoKolonlari& k = kolonlar(i);
        const bool acik = bir(Baslik, k.Anahtar);
        // With only ISK_KUL2 at "1" and Doviz false, ISK_ORAN_2, ISK_TUTAR2 and ISK_SNTT_ISK2 may
        // show and DVZ_ISK_TUTAR2 is hidden; herhangi becomes true, so KPB_IND_FIYAT may show too
        // while DVZ_IND_FIYAT stays hidden.
        herhangi = herhangi || acik;
        for (const QString& a : k.Yerel) kolonGoster(Grid, a, acik);
        for (const QString& a : k.Doviz) kolonGoster(Grid, a, acik && Doviz);
    }
    for (const char* a : {"KPB_IND_FIYAT", "KPB_IND_TUTAR"}) kolonGoster(Grid, QString::fromLatin1(a), herhangi);
    for (const char* a : {"DVZ_IND_FIYAT", "DVZ_IND_TUTAR"}) kolonGoster(Grid, QString::fromLatin1(a), herhangi && Doviz);
}

// The panel is a child of Once and is destroyed with it. Baslik and Satirlar are kept as plain
// pointers, so both must outlive the panel. Islemler is moved into is_, so the body reads its
// settings from is_ only.
TBelgeIskontoPaneli::TBelgeIskontoPaneli(QWidget* Once, QWidget* Sonra, db::DataSource* Baslik, db::DataSet* Satirlar,
                                         IskontoPaneliIslemleri Islemler)
    : QObject(Once), kaynak_(Baslik), satirlar_(Satirlar), is_(std::move(Islemler)) {
    setObjectName(QStringLiteral("BelgeIskontoPaneli"));
    const QString paraSimge = ayarMetni("PARA_SIMGE");
    // before VAT
    GroupBoxKDVONC = adli(new QGroupBox(T(" KDV Öncesi  İskontolar "), Once), "GroupBoxKDVONC");
    auto* g = new QGridLayout(GroupBoxKDVONC);
    LabelIskontolar = etiket(GroupBoxKDVONC, QStringLiteral("LabelIskontolar"), T("İskontolar"));
    LabelOranlar = etiket(GroupBoxKDVONC, QStringLiteral("LabelOranlar"), T("Oranlar"));
    LabelToplamlar = etiket(GroupBoxKDVONC, QStringLiteral("LabelToplamlar"), T("Toplamlar"));
    g->addWidget(LabelIskontolar, 0, 0);
    g->addWidget(LabelOranlar, 0, 1);
    g->addWidget(LabelToplamlar, 0, 3, 1, 4);
    QList<QWidget*> enter;
    // The clamp keeps i inside the six-element arrays: a Sayi of 9 builds six rows, a negative one
    // none. With 5, Kutular[5] stays null, and that null is what later ends the loop in
    // DBCheckCRISKClick.
    const int sayi = std::clamp(is_.Sayi, 0, 6);
    for (int i = 0; i < sayi; ++i) {
        const Iskonto& k = Iskontolar[i];
        Kutular[i] = evetHayirKutusu(GroupBoxKDVONC, k.Kutu, Baslik, k.Anahtar, k.Baslik);
        g->addWidget(Kutular[i], i + 1, 0);
        enter << Kutular[i];
        if (i < 4) {
            // The object name comes from the field, "DBEditISK_ORAN1" for i = 1. The temporary
            // Latin-1 bytes live until the end of the full expression, so the pointer is valid
            // during the call.
            Oranlar[i] = bagli(new TsDBEdit(GroupBoxKDVONC), QStringLiteral("DBEdit%1").arg(QString::fromLatin1(k.Oran)).toLatin1().constData(),
                               Baslik, k.Oran);
            g->addWidget(Oranlar[i], i + 1, 1);
            enter << Oranlar[i];
            Dugmeler[i] = adli(new QPushButton(QStringLiteral("v"), GroupBoxKDVONC), k.Dugme);
            Dugmeler[i]->setToolTip(T(kIpuclari[i]));
            Dugmeler[i]->setAutoDefault(false);
            Dugmeler[i]->setFixedWidth(22);
            g->addWidget(Dugmeler[i], i + 1, 2);
            // i is captured by value, so each button keeps its own discount after the loop has
            // ended.
            connect(Dugmeler[i], &QPushButton::clicked, this, sinirda([this, i] { BtnCRISKClick(i); }));
        }
        const QString ad = QString::fromLatin1(k.Toplam);
        Toplamlar[i] = bagli(new TsDBText(GroupBoxKDVONC), ("DBText" + ad).toLatin1().constData(), Baslik, k.Toplam);
        LabelSimge[i] = etiket(GroupBoxKDVONC, QStringLiteral("LabelSimge") + ad, paraSimge);
        DvzToplamlar[i] =
            bagli(new TsDBText(GroupBoxKDVONC), ("DBText" + QString::fromLatin1(k.DvzToplam)).toLatin1().constData(), Baslik,
                  k.DvzToplam);
        LabelDvzSimge[i] = etiket(GroupBoxKDVONC, QStringLiteral("LabelDvzSimge") + ad);
        g->addWidget(Toplamlar[i], i + 1, 3);
        g->addWidget(LabelSimge[i], i + 1, 4);
        g->addWidget(DvzToplamlar[i], i + 1, 5);
        g->addWidget(LabelDvzSimge[i], i + 1, 6);
        // clicked comes from the user's action and not from setChecked, so a box that is refreshed
        // from the record does not store its switch back or start a recalculation.
        connect(Kutular[i], &QCheckBox::clicked, this, sinirda([this, i] { DBCheckCRISKClick(i); }));
    }
    (new QVBoxLayout(Once))->addWidget(GroupBoxKDVONC);
    // after VAT
    GroupBoxKDVSON = adli(new QGroupBox(T(" KDV Sonrası İskonto "), Sonra), "GroupBoxKDVSON");
    auto* s = new QGridLayout(GroupBoxKDVSON);
    DBCheckFAISK = evetHayirKutusu(GroupBoxKDVSON, "DBCheckFAISK", Baslik, "ISK_KUL", is_.AltIskonto);
    DBEditISKO1 = bagli(new TsDBEdit(GroupBoxKDVSON), "DBEditISKO1", Baslik, "ISK_ORANI");
    LabelIskTutari = etiket(GroupBoxKDVSON, QStringLiteral("LabelIskTutari"), T("İskonto Tutarı"));
    RxDBCalcISK = bagli(new TJvDBCalcEdit(GroupBoxKDVSON), "RxDBCalcISK", Baslik, "TOPLAM_ISK_OZ");
    RxDBCalcISKDVZ = bagli(new TJvDBCalcEdit(GroupBoxKDVSON), "RxDBCalcISKDVZ", Baslik, "TOPLAM_ISK_OZ_DVZ");
    DBTextISKYZ = bagli(new TsDBText(GroupBoxKDVSON), "DBTextISKYZ", Baslik, "TOPLAM_ISK_YZ");
    DBTextISKYZDVZ = bagli(new TsDBText(GroupBoxKDVSON), "DBTextISKYZDVZ", Baslik, "TOPLAM_ISK_YZ_DVZ");
    LabelFaSimge = etiket(GroupBoxKDVSON, QStringLiteral("LabelFaSimge"), paraSimge);
    LabelFaDvzSimge = etiket(GroupBoxKDVSON, QStringLiteral("LabelFaDvzSimge"));
    s->addWidget(DBCheckFAISK, 0, 0);
    s->addWidget(DBEditISKO1, 0, 1);
    s->addWidget(LabelIskTutari, 1, 0);
    s->addWidget(RxDBCalcISK, 1, 1);
    s->addWidget(LabelFaSimge, 1, 2);
    s->addWidget(RxDBCalcISKDVZ, 1, 3);
    s->addWidget(LabelFaDvzSimge, 1, 4);
    s->addWidget(DBTextISKYZ, 2, 1);
    s->addWidget(DBTextISKYZDVZ, 2, 3);
    (new QVBoxLayout(Sonra))->addWidget(GroupBoxKDVSON);
    // The true marks a click by the user; without it the method only arranges the group.
    connect(DBCheckFAISK, &QCheckBox::clicked, this, sinirda([this] { DBCheckFAISKClick(true); }));
    connect(DBEditISKO1, &QLineEdit::editingFinished, this, sinirda([this] { DBEditISKO1Exit(); }));
    connect(RxDBCalcISK, &QLineEdit::editingFinished, this, sinirda([this] { RxDBCalcISKExit(); }));
    connect(RxDBCalcISKDVZ, &QLineEdit::editingFinished, this, sinirda([this] { RxDBCalcISKExit(); }));
    enter << DBCheckFAISK << DBEditISKO1 << RxDBCalcISK << RxDBCalcISKDVZ;
    // The list holds each box followed by its rate, then the after-VAT controls. window() is asked
    // now, so Once should already sit in its final window; a parentless widget would give itself.
    tusfiltre::EnterIleGec(Once->window(), enter);
}

// Folds no source, no data set and a closed data set into one null, so callers need a single test
// before they read fields.
db::DataSet* TBelgeIskontoPaneli::baslik() const {
    db::DataSet* d = kaynak_ ? kaynak_->dataSet() : nullptr;
    return d && d->active() ? d : nullptr;
}

// The gate for storing switches and for recalculating after an edit: outside edit or insert it
// gives null, and the handlers then change nothing in the record.
db::DataSet* TBelgeIskontoPaneli::duzenlenen() const {
    db::DataSet* d = baslik();
    return d && d->editing() ? d : nullptr;
}

void TBelgeIskontoPaneli::DBCheckCRISKClick(int Tiklanan) {
    const bool doviz = is_.DovizKullan && is_.DovizKullan();
    db::DataSet* b = baslik();
    LabelToplamlar->setFixedWidth(doviz ? 215 : 105);
    const QString dvz = b ? b->fieldByName(QStringLiteral("DVZBRM")).asString() : QString();
    bool yuzde = false, herhangi = false;
    // Stops at the first discount that was not built, since the boxes are filled from 0 without
    // gaps.
    for (int i = 0; i < 6 && Kutular[i]; ++i) {
        const bool acik = Kutular[i]->isChecked();
        if (i < 4) {
            Oranlar[i]->setVisible(acik);
            Dugmeler[i]->setVisible(acik);
        }
        Toplamlar[i]->setVisible(acik);
        LabelSimge[i]->setVisible(acik);
        DvzToplamlar[i]->setVisible(acik && doviz);
        LabelDvzSimge[i]->setVisible(acik && doviz);
        LabelDvzSimge[i]->setText(dvz);
        // Row 5 is left out here: with only the special discount on, the totals heading shows and
        // the rates heading does not.
        if (i < 5) yuzde = yuzde || acik;
        herhangi = herhangi || acik;
    }
    LabelOranlar->setVisible(yuzde);
    LabelToplamlar->setVisible(herhangi);
    db::DataSet* d = duzenlenen();
    if (!d || Tiklanan < 0 || Tiklanan >= 6 || !Kutular[Tiklanan]) return;
    // The switch goes into the record before the callbacks run, because IskontoGridAyarla decides
    // the columns from the record.
    d->fieldByName(QString::fromLatin1(Iskontolar[Tiklanan].Anahtar))
        .setValue(Kutular[Tiklanan]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    if (is_.GridAyarla) is_.GridAyarla();
    // A Bekle that is not set counts as nothing pending. While it answers true the switch is
    // stored and the columns are set, but the totals wait.
    if (is_.Topla && !(is_.Bekle && is_.Bekle())) is_.Topla();
}

// The visibility part runs on every call, also with no document; storing ISK_KUL and recalculating
// need both a real click and an edited header.
void TBelgeIskontoPaneli::DBCheckFAISKClick(bool Tiklandi) {
    const bool doviz = is_.DovizKullan && is_.DovizKullan();
    const bool acik = DBCheckFAISK->isChecked();
    db::DataSet* b = baslik();
    for (QWidget* w : std::initializer_list<QWidget*>{DBEditISKO1, LabelIskTutari, RxDBCalcISK, DBTextISKYZ, LabelFaSimge})
        w->setVisible(acik);
    for (QWidget* w : std::initializer_list<QWidget*>{RxDBCalcISKDVZ, DBTextISKYZDVZ, LabelFaDvzSimge})
        w->setVisible(acik && doviz);
    LabelFaDvzSimge->setText(b ? b->fieldByName(QStringLiteral("DVZBRM")).asString() : QString());
    // the amount is typed in the money of the account side
    const bool yerel = !b || bir(*b, is_.ParaAlani);
    RxDBCalcISK->setEnabled(yerel);
    RxDBCalcISKDVZ->setEnabled(!yerel);
    db::DataSet* d = duzenlenen();
    if (!d || !Tiklandi) return;
    d->fieldByName(QStringLiteral("ISK_KUL")).setValue(acik ? QStringLiteral("1") : QStringLiteral("0"));
    if (is_.Topla) is_.Topla();
}

void TBelgeIskontoPaneli::BtnCRISKClick(int i) {
    db::DataSet* b = baslik();
    if (!b || !satirlar_ || i < 0 || i > 3) return;
    const Iskonto& k = Iskontolar[i];
    // Any answer other than 6 leaves before a line is touched.
    if (kutu(T(k.DugmeAdi) + T(" Oranları tüm hareketlere aktarılsın mı?"), "Soru", 0x24) != 6) return;
    // Read once before the walk, so all lines get the same rate whatever the posts below set off.
    const QVariant oran = b->fieldByName(QString::fromLatin1(k.Oran)).value();
    db::DataSet& l = *satirlar_;
    if (l.active()) {
        // A line still being edited is saved first, so its pending input is kept before the cursor
        // moves away.
        if (l.editing()) l.post();
        for (l.first(); !l.eof(); l.next()) {
            // Each line is edited and posted on its own, so whatever hangs on a line's post runs
            // once per line.
            l.edit();
            l.fieldByName(QString::fromLatin1(k.SatirOrani)).setValue(oran);
            l.post();
        }
        // The walk ends past the last line; the cursor goes to the first line, not back to the one
        // the user was on.
        l.first();
    }
    if (is_.Topla) is_.Topla();
    kutu(T("İskonto oranları aktarıldı."), "Bilgi", 0x40);
}

// Stores nothing itself; leaving the rate while the header is only being viewed has no effect.
void TBelgeIskontoPaneli::DBEditISKO1Exit() {
    if (duzenlenen() && is_.Topla) is_.Topla();
}

// Serves both amount boxes, local and currency, and does not tell the callback which one was left.
void TBelgeIskontoPaneli::RxDBCalcISKExit() {
    if (duzenlenen() && is_.Topla) is_.Topla();
}

} // namespace belgef
