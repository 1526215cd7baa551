#include "company/K_TSGSirketSecU.h"

#include "company/D_TSGSirket.h"
#include "company/SirketForm.h"
#include "company/TessaroSirketGenel.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

bool enterTusu(QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

QAction* eylem(QWidget* w, const char* ad, const char* metin, const QKeySequence& tus, std::function<void()> is) {
    auto* a = new QAction(U(metin), w);
    a->setObjectName(QLatin1String(ad));
    a->setShortcut(tus);
    a->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(a, &QAction::triggered, w, std::move(is));
    w->addAction(a);
    return a;
}

// A literal for the filter expression: quotes doubled.
QString literal(const QString& s) { return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }

} // namespace

// ---- selection ----

TK_TSGSirketSecF::TK_TSGSirketSecF(TTessaroSirketGenel& ATSG, bool ASurum9, QWidget* parent)
    : QDialog(parent), ZtTSG(&ATSG), Surum9(ASurum9),
      src_(std::make_unique<db::DataSource>(&ATSG.D_Sirket->Sirket_Q)) {
    setObjectName(Surum9 ? QStringLiteral("K_TSGSirketSec9F") : QStringLiteral("K_TSGSirketSecF"));
    setWindowTitle(U("Şirket Seçimi"));
    if (!Surum9) resize(680, height());
    auto* ana = new QVBoxLayout(this);
    auto* baslik = new QLabel(U("Şirket Seçimi"), this);
    baslik->setObjectName(QStringLiteral("LabelBaslik"));
    ana->addWidget(baslik);
    EditAra = new QLineEdit(this);
    EditAra->setObjectName(QStringLiteral("EditAra"));
    EditAra->setPlaceholderText(U("Buraya konumlanmak için F5 e basınız"));
    EditAra->setToolTip(EditAra->placeholderText());
    if (Surum9) EditAra->setClearButtonEnabled(true);
    ana->addWidget(EditAra);
    Grid = SecimGridi(this, "Grid", src_.get());
    GridKolonlari(*Grid, {{"SIRKETKODU", "Kodu"}, {"KISA_ADI", "Kısa Adı"}, {"TICARI_UNVANI", "Ticari Ünvanı"},
                          {"YETKILISI", "Yetkilisi"}, {"MUH_TIPI", "Muhasebe Tipi"}});
    ana->addWidget(Grid, 1);
    auto* g = new QGridLayout;
    ComboYil = new QComboBox(this);
    ComboYil->setObjectName(QStringLiteral("ComboYil"));
    ComboSube = new QComboBox(this);
    ComboSube->setObjectName(QStringLiteral("ComboSube"));
    LabelSube = new QLabel(U("Şube"), this);
    g->addWidget(LabelSube, 0, 0);
    g->addWidget(ComboSube, 0, 1);
    g->addWidget(new QLabel(U("Çalışma Yılı"), this), 1, 0);
    g->addWidget(ComboYil, 1, 1);
    ana->addLayout(g);
    CheckVarsayilan = new QCheckBox(U("Bu seçimi varsayılan yap"), this);
    CheckVarsayilan->setObjectName(QStringLiteral("CheckVarsayilan"));
    ana->addWidget(CheckVarsayilan);
    if (Surum9) {
        auto* v = new QGridLayout;
        v->addWidget(new QLabel(U("Varsayılan Şirket:"), this), 0, 0);
        LabelVarsSirket = new QLabel(this);
        LabelVarsYil = new QLabel(this);
        LabelVarsSube = new QLabel(this);
        LabelVarsSirket->setObjectName(QStringLiteral("LabelVarsSirket"));
        LabelVarsYil->setObjectName(QStringLiteral("LabelVarsYil"));
        LabelVarsSube->setObjectName(QStringLiteral("LabelVarsSube"));
        v->addWidget(LabelVarsSirket, 0, 1);
        v->addWidget(LabelVarsSube, 0, 2);
        v->addWidget(LabelVarsYil, 0, 3);
        ana->addLayout(v);
        setStyleSheet(QStringLiteral("QTableView { selection-background-color: #024D8E; selection-color: white; "
                                     "gridline-color: #B7D7F5; }"));
    } else {
        LabelVarsayilan = new QLabel(this);
        LabelVarsayilan->setObjectName(QStringLiteral("LabelVarsayilan"));
        ana->addWidget(LabelVarsayilan);
    }
    auto* d = new QHBoxLayout;
    BtnTamam = new QPushButton(U("Tamam"), this);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnVazgec = new QPushButton(U("Vazgeç"), this);
    BtnVazgec->setObjectName(QStringLiteral("BtnVazgec"));
    for (QPushButton* b : {BtnTamam, BtnVazgec}) b->setAutoDefault(false), d->addWidget(b);
    ana->addLayout(d);
    connect(BtnTamam, &QPushButton::clicked, this, &TK_TSGSirketSecF::TamamClick);
    connect(BtnVazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grid, &QAbstractItemView::doubleClicked, this, &TK_TSGSirketSecF::TamamClick);
    connect(EditAra, &QLineEdit::textChanged, this, &TK_TSGSirketSecF::AraDegisti);
    ActKapat = eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] {
        if (EditAra->hasFocus() && !EditAra->text().isEmpty()) EditAra->clear();
        else reject();
    });
    ActSirketAra = eylem(this, "SirketAra", "Şirket Ara", QKeySequence(Qt::Key_F5), [this] { EditAra->setFocus(); });
    ActVarsayilanYap = eylem(this, "VarsayilanYap", "Varsayılan Yap", {}, [this] { VarsayilanYap(); });
    for (QWidget* w : std::initializer_list<QWidget*>{EditAra, Grid, ComboSube, ComboYil}) w->installEventFilter(this);
    // a company row brings its years and branches
    TD_TSGSirket& s = *ZtTSG->D_Sirket;
    auto eski = s.Sirket_Q.afterScroll;
    s.Sirket_Q.afterScroll = [this, eski](db::DataSet& ds) {
        if (eski) eski(ds);
        yillariDoldur();
        subeleriDoldur();
    };
}

TK_TSGSirketSecF::~TK_TSGSirketSecF() {
    TD_TSGSirket& s = *ZtTSG->D_Sirket;
    s.Sirket_Q.afterScroll = [d = &s](db::DataSet&) { d->SirketRowChanged(); };
}

void TK_TSGSirketSecF::yillariDoldur() {
    TZtAdQuery& y = ZtTSG->D_Sirket->Yil_Q;
    const QSignalBlocker b(ComboYil);
    ComboYil->clear();
    if (!y.active()) return;
    const int no = y.recNo();
    for (y.first(); !y.eof(); y.next()) ComboYil->addItem(y.fieldByName(QStringLiteral("CALISMA_YILI")).asString());
    ComboYil->setCurrentIndex(ComboYil->count() - 1);
    (void)no;
    y.last();
}

void TK_TSGSirketSecF::subeleriDoldur() {
    TZtAdQuery& s = ZtTSG->D_Sirket->Sube_Q;
    const QSignalBlocker b(ComboSube);
    ComboSube->clear();
    if (!s.active()) return;
    for (s.first(); !s.eof(); s.next())
        ComboSube->addItem(s.fieldByName(QStringLiteral("SUBE_ADI")).asString(),
                           s.fieldByName(QStringLiteral("SUBE_KODU")).asString());
    s.first();
    // the default company's branch
    const qint64 vars = ZtTSG->IniRead(QStringLiteral("VARSAYILAN_SIRKET_BLKODU")).toLongLong();
    TZtAdQuery& q = ZtTSG->D_Sirket->Sirket_Q;
    if (ComboSube->isVisibleTo(this) && vars > 0 && q.fieldByName(QStringLiteral("BLKODU")).asLargeInt() == vars) {
        const int i = ComboSube->findData(ZtTSG->IniRead(QStringLiteral("VARSAYILAN_SUBE_KODU")));
        if (i >= 0) ComboSube->setCurrentIndex(i);
    }
}

void TK_TSGSirketSecF::varsayilanGoster() {
    TTessaroSirketGenel& t = *ZtTSG;
    const QString sirket = t.IniRead(QStringLiteral("VARSAYILAN_SIRKET_ADI")),
                  yil = t.IniRead(QStringLiteral("VARSAYILAN_CALISMA_YILI")),
                  sube = t.IniRead(QStringLiteral("VARSAYILAN_SUBE_KODU"));
    const bool var = !t.IniRead(QStringLiteral("VARSAYILAN_SIRKET_BLKODU")).isEmpty();
    if (Surum9) {
        LabelVarsSirket->setText(sirket);
        LabelVarsSube->setText(sube);
        LabelVarsYil->setText(yil);
        for (QLabel* l : {LabelVarsSirket, LabelVarsSube, LabelVarsYil}) l->setVisible(var);
        resize(width(), var ? 534 : 510);
    } else {
        LabelVarsayilan->setText(U("Varsayılan Şirket / Çalışma Yılı / Şube") + QStringLiteral(" : ") + sirket +
                                 QStringLiteral(" / ") + (sube.isEmpty() ? QString() : sube + QStringLiteral(" / ")) + yil);
    }
}

void TK_TSGSirketSecF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    TTessaroSirketGenel& t = *ZtTSG;
    if (t.AnaForm) setWindowTitle(t.AnaForm->windowTitle());
    LabelSube->setVisible(t.SubeSecimiYap);
    ComboSube->setVisible(t.SubeSecimiYap);
    t.D_Sirket->SirketRowChanged();
    yillariDoldur();
    subeleriDoldur();
    if (!t.AktifCalismaYili.isEmpty()) {
        const int i = ComboYil->findText(t.AktifCalismaYili);
        if (i >= 0) ComboYil->setCurrentIndex(i);
    }
    if (t.SubeSecimiYap && !t.AktifSubeKodu.isEmpty()) {
        const int i = ComboSube->findData(t.AktifSubeKodu);
        if (i >= 0) ComboSube->setCurrentIndex(i);
    }
    varsayilanGoster();
    ActVarsayilanYap->setVisible(!DigerSirketSec);
    ActVarsayilanYap->setEnabled(!DigerSirketSec);
    Grid->setFocus();
}

void TK_TSGSirketSecF::AraDegisti(const QString& Text) {
    TZtAdQuery& q = ZtTSG->D_Sirket->Sirket_Q;
    if (Text.isEmpty()) {
        q.setFiltered(false);
        q.setFilter({});
    } else {
        const QString p = literal(QLatin1Char('%') + Text + QLatin1Char('%'));
        q.filterCaseInsensitive = true;
        q.setFilter(QStringLiteral("SIRKETKODU LIKE ") + p + QStringLiteral(" OR KISA_ADI LIKE ") + p +
                    QStringLiteral(" OR TICARI_UNVANI LIKE ") + p);
        q.setFiltered(true);
    }
    q.first();
    ZtTSG->D_Sirket->SirketRowChanged();
    yillariDoldur();
    subeleriDoldur();
}

bool TK_TSGSirketSecF::eventFilter(QObject* o, QEvent* e) {
    if (enterTusu(e)) {
        if (o == EditAra) {
            if (!ZtTSG->D_Sirket->Sirket_Q.isEmpty()) Grid->setFocus();
            return true;
        }
        if (o == Grid) {
            if (ComboSube->isVisible()) ComboSube->setFocus();
            else ComboYil->setFocus();
            return true;
        }
        if (o == ComboSube) {
            ComboYil->setFocus();
            return true;
        }
        if (o == ComboYil) {
            BtnTamam->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TK_TSGSirketSecF::yilSubeSec() {
    TD_TSGSirket& s = *ZtTSG->D_Sirket;
    if (s.Yil_Q.active()) s.Yil_Q.locate(QStringLiteral("CALISMA_YILI"), ComboYil->currentText());
    if (s.Sube_Q.active() && ComboSube->currentIndex() >= 0)
        s.Sube_Q.locate(QStringLiteral("SUBE_KODU"), ComboSube->currentData().toString());
}

void TK_TSGSirketSecF::TamamClick() {
    TTessaroSirketGenel& t = *ZtTSG;
    TZtTessaroGenelCmp& g = *t.ZtGenel;
    TD_TSGSirket& s = *t.D_Sirket;
    if (!s.Yil_Q.active() || s.Yil_Q.isEmpty() || ComboYil->count() == 0) {
        g.MesajBilgi(g._(U("Bu şirket için geçerli çalışma yılı bulunamadı...")));
        return;
    }
    yilSubeSec();
    if (!DigerSirketSec) {
        try {
            t.SonCalismaYiliKontrol();
        } catch (const db::SilentAbort&) {
            return;
        }
        if (t.SubeSecimiYap && t.SubeListAll.size() > 1 && t.SubeList.isEmpty()) {
            g.MesajBilgi(g._(U("Dikkat : Şube kaydı yapılmamış yada^Mkullanabileceğiniz şube kaydı yok.^MLütfen yöneticinize "
                               "başvurun."))
                             );
            return;
        }
        t.AktifSirketBlKodu = s.Sirket_Q.fieldByName(QStringLiteral("BLKODU")).asLargeInt();
        t.AktifSirketKodu = s.Sirket_Q.fieldByName(QStringLiteral("SIRKETKODU")).asString();
        t.AktifCalismaYili = ComboYil->currentText();
        t.AktifSubeKodu = t.SubeSecimiYap && ComboSube->currentIndex() >= 0 ? ComboSube->currentData().toString() : QString();
        t.CalismaYiliDevirTarihi = {};
        if (g.TessaroVersion != TesVrs7 && s.Yil_Q.findField(QStringLiteral("DEVIR_TARIHI")))
            t.CalismaYiliDevirTarihi = s.Yil_Q.fieldByName(QStringLiteral("DEVIR_TARIHI")).asDateTime();
    }
    Secilen_SirketBlKodu = s.Sirket_Q.fieldByName(QStringLiteral("BLKODU")).asLargeInt();
    Secilen_CalismaYili = ComboYil->currentText();
    Secilen_SubeKodu = ComboSube->currentIndex() >= 0 ? ComboSube->currentData().toString() : QString();
    if (CheckVarsayilan->isChecked()) VarsayilanYap();
    accept();
}

void TK_TSGSirketSecF::VarsayilanYap() {
    if (DigerSirketSec) return;
    TTessaroSirketGenel& t = *ZtTSG;
    TD_TSGSirket& s = *t.D_Sirket;
    t.IniWrite(QStringLiteral("VARSAYILAN_SIRKET_BLKODU"), s.Sirket_Q.fieldByName(QStringLiteral("BLKODU")).asString());
    t.IniWrite(QStringLiteral("VARSAYILAN_SIRKET_ADI"), s.Sirket_Q.fieldByName(QStringLiteral("KISA_ADI")).asString());
    t.IniWrite(QStringLiteral("VARSAYILAN_CALISMA_YILI"), ComboYil->currentText());
    t.IniWrite(QStringLiteral("VARSAYILAN_SUBE_KODU"),
               ComboSube->currentIndex() >= 0 ? ComboSube->currentData().toString() : QString());
    t.IniSave();
    varsayilanGoster();
}

void TK_TSGSirketSecF::done(int r) {
    TTessaroSirketGenel& t = *ZtTSG;
    TD_TSGSirket& s = *t.D_Sirket;
    {
        const QSignalBlocker b(EditAra);
        EditAra->clear();
    }
    s.Sirket_Q.setFiltered(false);
    s.Sirket_Q.setFilter({});
    if (r == Accepted && DigerSirketSec) {
        s.Sirket_Q.locate(QStringLiteral("BLKODU"), Secilen_SirketBlKodu);
        if (s.Sube_Q.active()) s.Sube_Q.locate(QStringLiteral("SUBE_KODU"), Secilen_SubeKodu);
        if (s.Yil_Q.active()) s.Yil_Q.locate(QStringLiteral("CALISMA_YILI"), Secilen_CalismaYili);
    } else if (r != Accepted) {
        t.AktifSirketiSec();
    }
    QDialog::done(r);
}

// ---- search ----

TA_TSGSirketAramaF::TA_TSGSirketAramaF(TTessaroSirketGenel& ATSG, QWidget* parent)
    : QDialog(parent), ZtTSG(&ATSG), Arama_Q(std::make_unique<TZtAdQuery>(ATSG.D_Sirket->Sirket_DB)),
      src_(std::make_unique<db::DataSource>(Arama_Q.get())) {
    setObjectName(QStringLiteral("A_TSGSirketAramaF"));
    setWindowTitle(U("Şirket Arama"));
    auto* ana = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    EditArama = new QLineEdit(this);
    EditArama->setObjectName(QStringLiteral("EditArama"));
    ComboKriter = new QComboBox(this);
    ComboKriter->setObjectName(QStringLiteral("ComboKriter"));
    ComboKriter->addItems({U("Şirket Kodu"), U("Kısa Adı"), U("Ticari Unvanı"), U("Yetkilisi")});
    g->addWidget(new QLabel(U("Arama Bilgisi"), this), 0, 0);
    g->addWidget(EditArama, 0, 1);
    g->addWidget(new QLabel(U("Arama Kriteri"), this), 1, 0);
    g->addWidget(ComboKriter, 1, 1);
    ana->addLayout(g);
    Grid = SecimGridi(this, "Grid", src_.get());
    GridKolonlari(*Grid, {{"SIRKETKODU", "Kodu"}, {"KISA_ADI", "Kısa Adı"}, {"TICARI_UNVANI", "Ticari Ünvanı"},
                          {"YETKILISI", "Yetkilisi"}});
    ana->addWidget(Grid, 1);
    auto* alt = new QHBoxLayout;
    auto* sayac = new QPushButton(U("Kayıt Sayısı"), this);
    sayac->setObjectName(QStringLiteral("BtnKayitSayisi"));
    sayac->setToolTip(U("Listelenen kayıt sayısını göster"));
    sayac->setFlat(true);
    sayac->setAutoDefault(false);
    LabelKayitSayisi = new QLabel(QStringLiteral("?"), this);
    LabelKayitSayisi->setObjectName(QStringLiteral("LabelKayitSayisi"));
    connect(sayac, &QPushButton::clicked, this, [this] { LabelKayitSayisi->setText(QString::number(Arama_Q->recordCount())); });
    alt->addWidget(sayac);
    alt->addWidget(LabelKayitSayisi);
    alt->addStretch();
    BtnTamam = new QPushButton(U("Tamam"), this);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnVazgec = new QPushButton(U("Vazgeç"), this);
    BtnVazgec->setObjectName(QStringLiteral("BtnVazgec"));
    for (QPushButton* b : {BtnTamam, BtnVazgec}) b->setAutoDefault(false), alt->addWidget(b);
    ana->addLayout(alt);
    connect(BtnTamam, &QPushButton::clicked, this, &TA_TSGSirketAramaF::TamamClick);
    connect(BtnVazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grid, &QAbstractItemView::doubleClicked, this, &TA_TSGSirketAramaF::TamamClick);
    eylem(this, "Filtrele", "Filtrele", QKeySequence(Qt::Key_F2), [this] { Filtrele(); });
    eylem(this, "Temizle", "Temizle", QKeySequence(Qt::Key_F3), [this] { Temizle(); });
    eylem(this, "Kapat", "Kapat", QKeySequence(Qt::Key_Escape), [this] { reject(); });
    eylem(this, "Onceki", "Önceki", QKeySequence(Qt::Key_Up), [this] { Arama_Q->prior(); });
    eylem(this, "Sonraki", "Sonraki", QKeySequence(Qt::Key_Down), [this] { Arama_Q->next(); });
    for (QWidget* w : std::initializer_list<QWidget*>{EditArama, ComboKriter, Grid}) w->installEventFilter(this);
}

TA_TSGSirketAramaF::~TA_TSGSirketAramaF() = default;

void TA_TSGSirketAramaF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    EditArama->clear();
    Aktar = 0;
    EditArama->setFocus();
}

void TA_TSGSirketAramaF::Filtrele() {
    TTessaroSirketGenel& t = *ZtTSG;
    TZtTessaroGenelCmp& g = *t.ZtGenel;
    static const char* const kolonlar[] = {"SIRKETKODU", "KISA_ADI", "TICARI_UNVANI", "YETKILISI"};
    const QString kolon = QStringLiteral("S.") + QLatin1String(kolonlar[qBound(0, ComboKriter->currentIndex(), 3)]);
    QString sql;
    QVariantList p;
    if (g.Yetkili) {
        sql = QStringLiteral("SELECT S.* FROM SIRKET S WHERE S.BLKODU>0");
    } else {
        sql = QStringLiteral("SELECT S.* FROM SIRKET S JOIN PERSONEL_YETKI P ON S.BLKODU=P.BLSIRKETKODU "
                             "WHERE P.BLPERSONELKODU=:P1 AND P.YETKILER LIKE :P2");
        p << g.PersonelBlKodu << QStringLiteral("%") + t.KPYetkiAdi + QStringLiteral("\r\n%");
    }
    sql += t.MuhTipiKosulu(QStringLiteral("S."));
    const QString metin = EditArama->text().trimmed();
    if (!metin.isEmpty()) {
        sql += QStringLiteral(" AND ") + kolon + QStringLiteral(" LIKE :P") + QString::number(p.size() + 1);
        p << QLatin1Char('%') + metin + QLatin1Char('%');
    }
    sql += QStringLiteral(" ORDER BY ") + kolon;
    Arama_Q->close();
    Arama_Q->setSql(sql);
    for (int i = 0; i < p.size(); ++i) Arama_Q->params()[i].setValue(p[i]);
    Arama_Q->open();
    LabelKayitSayisi->setText(QString::number(Arama_Q->recordCount()));
    sonArama_ = EditArama->text();
    filtrelendi_ = true;
    EditArama->selectAll();
}

void TA_TSGSirketAramaF::Temizle() { EditArama->clear(); }

void TA_TSGSirketAramaF::TamamClick() {
    if (!Arama_Q->active() || Arama_Q->isEmpty()) return;
    Aktar = Arama_Q->fieldByName(QStringLiteral("BLKODU")).asLargeInt();
    accept();
}

bool TA_TSGSirketAramaF::eventFilter(QObject* o, QEvent* e) {
    if (enterTusu(e)) {
        const bool listeli = filtrelendi_ && Arama_Q->active() && !Arama_Q->isEmpty();
        if (EditArama->text() != sonArama_ && o != Grid) {
            Filtrele();
            if (Arama_Q->recordCount() == 1) TamamClick();
        } else if (listeli) {
            TamamClick();
        } else {
            Filtrele();
        }
        return true;
    }
    return QDialog::eventFilter(o, e);
}
