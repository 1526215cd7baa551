#include "designers/InspectorU.h"

#include "designers/AlanBasliklari.h"
#include "designers/Diyaloglar.h"
#include "designers/Olcu.h"
#include "designers/RaporU.h"
#include "designers/ZTBands.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tasarim {

namespace {
struct SatirTanimi {
    const char* Baslik;
    int Etiket;
    const char* Deger;
};
const SatirTanimi kSatirlar[TInspectorF::SatirSayisi] = {
    {"Sayfa Başı", 200, ""},       {"Başlık", 200, ""},          {"Detay Başlığı", 200, ""},
    {"Detay", 200, ""},            {"Alt Detay", 200, ""},       {"Detay Özeti", 200, ""},
    {"Sayfa Altı", 200, ""},       {"Sol Çizgi", 200, ""},       {"Sağ Çizgi", 200, ""},
    {"Alt Çizgi", 200, ""},        {"Üst Çizgi", 200, ""},       {"Sol Boşluk", 100, "10"},
    {"Sağ Boşluk", 100, "10"},     {"Alt Boşluk", 100, "10"},    {"Üst Boşluk", 100, "10"},
    {"Genişlik", 100, "10"},       {"Yükseklik", 100, "20"},     {"Veri Tablosu", 300, ""},
    {"Veri Alanı", 600, ""},       {"Font", 400, "Font Seçiniz"}, {"Renk", 500, "Renk Seçiniz"},
    {"Çizgi Rengi", 500, "Renk Seçiniz"}, {"Çizgi Genişliği", 100, "1"}, {"Metin", 100, "20"},
    {"Kaydırma", 200, "Yok"},      {"Hizalama", 700, "Sola"},
    {"Etiket Yatay Aralık", 100, "3"}, {"Etiket Dikey Aralık", 100, "0"}, {"Etiket Yüksekliği", 100, "38"},
    {"Sütun Sayısı", 100, "3"},    {"Basılacak Etiket Miktarı", 100, "21"}};
} // namespace

QString TInspectorF::HizalamaMetni(int h) {
    return h == 1 ? QStringLiteral("Sağa") : h == 2 ? QStringLiteral("Ortaya") : QStringLiteral("Sola");
}

TInspectorF::TInspectorF(TRaporF* Rapor, QWidget* parent)
    : QWidget(parent), FF(Rapor), FSol(Rapor->Etiket ? 144 : 82) {
    setObjectName(QStringLiteral("InspectorF"));
    setWindowTitle(QStringLiteral("Nesneler"));
    // a fixed width: what the rows show never moves the page beside the panel
    setFixedWidth(300);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    lay->setSpacing(0);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    lay->addWidget(ComboBox1);
    lay->addSpacing(4);
    for (int i = 0; i < SatirSayisi; ++i) {
        auto* p = new QFrame(this);
        p->setObjectName(QStringLiteral("P%1").arg(i + 1));
        p->setFrameStyle(QFrame::Panel | QFrame::Raised);
        p->setFixedHeight(20);
        auto* b = new QLabel(QString::fromUtf8(kSatirlar[i].Baslik), p);
        b->setGeometry(4, 2, FSol - 4, 16);
        auto* d = new QLabel(QString::fromUtf8(kSatirlar[i].Deger), p);
        d->setObjectName(QStringLiteral("L%1").arg(i + 1));
        d->setGeometry(FSol + 2, 2, 282 - FSol, 16);
        p->installEventFilter(this);
        b->installEventFilter(this);
        d->installEventFilter(this);
        FSatir[i] = p;
        FDeger[i] = d;
        FEtiket[i] = kSatirlar[i].Etiket;
        lay->addWidget(p);
    }
    lay->addStretch(1);
    Edit = new QLineEdit(this);
    Edit->setObjectName(QStringLiteral("Edit"));
    Combo = new QComboBox(this);
    Combo->setObjectName(QStringLiteral("Combo"));
    Combo->addItems({QStringLiteral("Var"), QStringLiteral("Yok")});
    ComboTable = new QComboBox(this);
    ComboTable->setObjectName(QStringLiteral("ComboTable"));
    ComboTable->addItems(FF->Etiket ? EtiketTabloBasliklari() : TabloBasliklari());
    ComboTable->setMaxVisibleItems(20);
    ComboVeri = new QComboBox(this);
    ComboVeri->setObjectName(QStringLiteral("ComboVeri"));
    ComboVeri->setMaxVisibleItems(20);
    ComboHizalama = new QComboBox(this);
    ComboHizalama->setObjectName(QStringLiteral("ComboHizalama"));
    ComboHizalama->addItems({QStringLiteral("Sağa"), QStringLiteral("Sola"), QStringLiteral("Ortaya")});
    EditFont = new QLineEdit(this);
    EditFont->setObjectName(QStringLiteral("EditFont"));
    EditFont->setReadOnly(true);
    EditRenk = new QLineEdit(this);
    EditRenk->setObjectName(QStringLiteral("EditRenk"));
    EditRenk->setReadOnly(true);
    ButonFont = new QPushButton(QStringLiteral("..."), this);
    ButonFont->setObjectName(QStringLiteral("ButonFont"));
    ButonRenk = new QPushButton(QStringLiteral("..."), this);
    ButonRenk->setObjectName(QStringLiteral("ButonRenk"));
    for (QWidget* w : std::initializer_list<QWidget*>{Edit, Combo, ComboTable, ComboVeri, ComboHizalama, EditFont,
                                                      EditRenk, ButonFont, ButonRenk}) {
        w->hide();
        w->installEventFilter(this);
    }
    connect(Edit, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (FAcik) L(FAcik)->setText(t);
        degisti();
    });
    connect(Combo, &QComboBox::activated, this, [this] { ComboChange(); });
    connect(ComboTable, &QComboBox::activated, this, [this] { ComboTableChange(); });
    connect(ComboVeri, &QComboBox::activated, this, [this] { ComboVeriChange(); });
    connect(ComboHizalama, &QComboBox::activated, this, [this] { ComboHizalamaChange(); });
    connect(ButonFont, &QPushButton::clicked, this, [this] { ButonFontClick(); });
    connect(ButonRenk, &QPushButton::clicked, this, [this] { ButonRenkClick(); });
    connect(ComboBox1, &QComboBox::activated, this, [this](int i) { ComboBox1Change(i); });
    NesneListesiKapat();
}

void TInspectorF::degisti() {
    if (FF->DegisiklikIzle && FF->OnDegisti) FF->OnDegisti();
}

void TInspectorF::Deger(int n, const QString& t) { L(n)->setText(t); }
QString TInspectorF::DegerAl(int n) const { return L(n)->text(); }
bool TInspectorF::SatirGorunur(int n) const { return P(n)->height() > 0 && !P(n)->isHidden(); }

void TInspectorF::InspectorAyarla(const QList<int>& Satirlar) {
    setUpdatesEnabled(false);
    for (int n = 1; n <= SatirSayisi; ++n) {
        const bool g = Satirlar.contains(n);
        P(n)->setFixedHeight(g ? 20 : 0);
        P(n)->setVisible(g);
    }
    if (FAcik && !SatirGorunur(FAcik)) {
        Duzelt();
        FAcik = 0;
    }
    setUpdatesEnabled(true);
}

void TInspectorF::Duzelt() {
    for (int n = 1; n <= SatirSayisi; ++n) P(n)->setFrameStyle(QFrame::Panel | QFrame::Raised);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit, Combo, ComboTable, ComboVeri, ComboHizalama, EditFont,
                                                      EditRenk, ButonFont, ButonRenk})
        w->hide();
}

void TInspectorF::P5Click(int n) {
    Duzelt();
    FAcik = n;
    QFrame* p = P(n);
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // the label designer's captions are longer: its editors stand further right
    auto yerles = [&](QWidget* w, int ust, int boy) {
        const int gen = !FF->Etiket ? p->width() - FSol - 2 : width() - (w == Edit ? 155 : 152);
        w->setParent(p);
        w->setGeometry(FSol, ust, std::max(40, gen), boy);
        w->show();
        w->raise();
    };
    auto secim = [&](QComboBox* c) {
        yerles(c, 0, p->height());
        c->setCurrentIndex(c->findText(L(n)->text()));
        c->setFocus();
    };
    switch (FEtiket[n - 1]) {
    case 100:
        yerles(Edit, 1, p->height() - 2);
        Edit->setText(L(n)->text());
        Edit->setFocus();
        Edit->selectAll();
        break;
    case 200: secim(Combo); break;
    case 300: secim(ComboTable); break;
    case 600: secim(ComboVeri); break;
    case 700: secim(ComboHizalama); break;
    case 400:
    case 500: {
        QLineEdit* e = FEtiket[n - 1] == 400 ? EditFont : EditRenk;
        QPushButton* b = FEtiket[n - 1] == 400 ? ButonFont : ButonRenk;
        yerles(e, 1, p->height() - 2);
        b->setParent(p);
        b->setGeometry(p->width() - 24 - 10, 1, 24, p->height() - 2);
        e->resize(std::max(20, b->x() - FSol - 2), e->height());
        b->show();
        e->setText(L(n)->text());
        e->setFocus();
        break;
    }
    }
}

void TInspectorF::LabelCombo() {
    if (!FAcik) return;
    for (QComboBox* c : {Combo, ComboTable, ComboVeri, ComboHizalama})
        if (c->isVisible() && c->parentWidget() == P(FAcik)) c->setCurrentIndex(c->findText(L(FAcik)->text()));
}

void TInspectorF::LabelEdit() {
    if (FAcik && Edit->parentWidget() == P(FAcik) && !Edit->isHidden()) Edit->setText(L(FAcik)->text());
}

void TInspectorF::gez(int Yon) {
    for (int n = FAcik + Yon; n >= 1 && n <= SatirSayisi; n += Yon)
        if (SatirGorunur(n)) {
            P5Click(n);
            return;
        }
}

bool TInspectorF::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        for (int n = 1; n <= SatirSayisi; ++n)
            if (o == P(n) || (o->parent() == P(n) && qobject_cast<QLabel*>(o))) {
                P5Click(n);
                return true;
            }
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool editor = o == Edit || o == Combo || o == ComboTable || o == ComboVeri || o == ComboHizalama ||
                            o == EditFont || o == EditRenk;
        if (editor && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
            gez(k->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
        if (editor && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            if (o == Edit) EditUygula();
            else if (o == Combo) ComboChange();
            else if (o == ComboTable) ComboTableChange();
            else if (o == ComboVeri) ComboVeriChange();
            else if (o == ComboHizalama) ComboHizalamaChange();
            if (auto* c = qobject_cast<QComboBox*>(o); c && c->lineEdit()) c->lineEdit()->selectAll();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void TInspectorF::resizeEvent(QResizeEvent*) { ComboBox1->setFixedWidth(std::max(20, width() - 6)); }

QList<TFaturaText*> TInspectorF::secililer() const {
    QList<TFaturaText*> l;
    for (auto* o : FF->Ogeler())
        if (o->Secili()) l << o;
    return l;
}

void TInspectorF::EditUygula() {
    const int n = FAcik;
    if (!n) return;
    const QString t = Edit->text();
    const int konu = FF->Konu;
    if (konu == 8 || konu == 9) {
        if (n == 24) {
            for (auto* o : secililer()) {
                NesneDegistir(o->Caption(), t);
                o->setCaption(t);
            }
            degisti();
            FF->Isle(QStringLiteral("Metin"));
            return;
        }
    }
    double v = 0;
    if (!SayiOku(t, v)) {
        MesajGoster(this, MesajTuru::Bilgi, QStringLiteral("Bilgi"), QStringLiteral("Hatalı değer girdiniz."));
        return;
    }
    const int px = n == 23 ? Yuvarla(v) : Yuvarla(v * F);
    auto hatali = [this] {
        MesajGoster(this, MesajTuru::Bilgi, QStringLiteral("Bilgi"), QStringLiteral("Hatalı değer girdiniz."));
    };
    const bool boyut = n == 16 || n == 17;
    if (konu == 8 || konu == 9) {
        if ((boyut && px <= 0) || (n == 23 && px < 0)) return hatali();
        for (auto* o : secililer()) {
            if (n == 12) o->move(px, o->y());
            else if (n == 15) o->move(o->x(), px);
            else if (n == 16) o->resize(px, o->height());
            else if (n == 17) o->resize(o->width(), px);
            else if (n == 23) o->CizgiGenisligi = px;
        }
    } else if (konu >= 1 && konu <= 7) {
        TBandPanel* b = FF->ZTBands1->Band(konu);
        if ((n == 17 && px <= 0) || (n == 23 && px < 0)) return hatali();
        if (n == 17) b->setYukseklik(px);
        else if (n == 23) b->LineWidth = px;
        FF->BantlariYerlestir();
    } else if (konu == 0 && FF->Etiket) {
        TEtiketSayfasi s = FF->ESayfa;
        const int sayi = Yuvarla(v);  // counts typed with a fraction: the nearest whole number
        switch (n) {
        case 12: s.SolBosluk = px; break;
        case 13: s.SagBosluk = px; break;
        case 14: s.AltBosluk = px; break;
        case 15: s.UstBosluk = px; break;
        case 16: s.Genislik = px; break;
        case 17: s.Yukseklik = px; break;
        case 27: s.EYatayAralik = px; break;
        case 28: s.EDikeyAralik = px; break;
        case 29: s.EYukseklik = px; break;
        case 30: s.SutunSayisi = sayi; break;
        case 31: s.EtiketSayi = sayi; break;
        default: return;
        }
        if (s.Genislik <= 0 || s.Yukseklik <= 0 || !s.Gecerli()) return hatali();
        FF->ESayfa = s;
        FF->EAralikYuvarla = true;
        FF->EtiketBoyu();
        if (n == 30 || n == 31) L(n)->setText(QString::number(sayi));
    } else if (konu == 0) {
        TSayfa s = FF->Sayfa;
        int w = FF->Panel1->width(), h = FF->Panel1->height();
        switch (n) {
        case 12: s.SolBosluk = px; break;
        case 13: s.SagBosluk = px; break;
        case 14: s.AltBosluk = px; break;
        case 15: s.UstBosluk = px; break;
        case 16: w = px; break;
        case 17: h = px; break;
        case 23: s.CizgiGenisligi = px; break;
        default: return;
        }
        if (w <= 0 || h <= 0 || s.SolBosluk < 0 || s.SagBosluk < 0 || s.UstBosluk < 0 || s.AltBosluk < 0 ||
            s.CizgiGenisligi < 0 || s.SolBosluk + s.SagBosluk >= w || s.UstBosluk + s.AltBosluk >= h)
            return hatali();
        FF->Sayfa = s;
        FF->SayfaBoyutu(w, h);
        FF->IsaretleriYerlestir();
    }
    degisti();
    FF->Isle(QStringLiteral("Özellik"));
}

void TInspectorF::ComboChange() {
    const int n = FAcik;
    if (!n || Combo->currentIndex() < 0) return;
    L(n)->setText(Combo->currentText());
    const bool v = Combo->currentText() == QLatin1String("Var");
    const int konu = FF->Konu;
    auto cizgi = [n, v](bool& sol, bool& sag, bool& alt, bool& ust) {
        if (n == 8) sol = v;
        if (n == 9) sag = v;
        if (n == 10) alt = v;
        if (n == 11) ust = v;
    };
    if (konu == 8 || konu == 9) {
        for (auto* o : secililer()) {
            cizgi(o->LeftLine, o->RightLine, o->BottomLine, o->TopLine);
            if (n == 25) o->WWrap = v;
        }
    } else if (konu == 0) {
        if (n >= 1 && n <= 7) {
            FF->ZTBands1->setGorunur(n, v);
            FF->BantlariYerlestir();
        }
        auto* z = FF->ZTBands1;
        cizgi(z->LeftLine, z->RightLine, z->BottomLine, z->TopLine);
    } else if (konu >= 1 && konu <= 7) {
        auto* b = FF->ZTBands1->Band(konu);
        cizgi(b->LeftLine, b->RightLine, b->BottomLine, b->TopLine);
    }
    degisti();
    FF->Isle(QStringLiteral("Özellik"));
}

void TInspectorF::ComboTableChange() {
    const int n = FAcik;
    if (!n || ComboTable->currentIndex() < 0) return;
    const QString t = ComboTable->currentText();
    L(n)->setText(t);
    const int konu = FF->Konu;
    if (konu == 0) FF->Sayfa.Dataset = t;
    else if (konu == 8 || konu == 9)
        for (auto* o : secililer()) o->InfoGroup = t;
    else if (konu == 5 && n == 18) FF->ZTBands1->Band(5)->DataSet = t;
    AlanListesiniDoldur(t);
    degisti();
    FF->Isle(QStringLiteral("Veri tablosu"));
}

void TInspectorF::AlanListesiniDoldur(const QString& Tablo) {
    ComboVeri->clear();
    ComboVeri->addItems(AlanGirisleri(Tablo, FF->Etiket));
}

void TInspectorF::ComboVeriChange() {
    const int n = FAcik;
    if (!n || ComboVeri->currentIndex() < 0) return;
    const QString g = ComboVeri->currentText();
    L(n)->setText(g);
    degisti();
    const int konu = FF->Konu;
    if (konu == 0) FF->Sayfa.Dataset = ComboTable->currentText();
    else if (konu == 8 || konu == 9) {
        const QList<TFaturaText*> l = secililer();
        for (auto* o : l) {
            o->Info = g;
            const QString ad = g + QLatin1Char('-') + FF->NumaraBul(g);
            NesneDegistir(o->Caption(), ad);
            o->setCaption(ad);
        }
        if (l.size() == 1) NesneGoster(l.first()->Caption());
    }
    FF->Isle(QStringLiteral("Veri alanı"));
}

void TInspectorF::ComboHizalamaChange() {
    const int n = FAcik;
    if (!n || ComboHizalama->currentIndex() < 0) return;
    const QString t = ComboHizalama->currentText();
    L(n)->setText(t);
    const int h = t == QLatin1String("Sağa") ? 1 : t == QLatin1String("Ortaya") ? 2 : 0;
    for (auto* o : secililer()) o->setHizalama(h);
    degisti();
    FF->Isle(QStringLiteral("Hizalama"));
}

void TInspectorF::ButonFontClick() {
    QFont f = FF->SonOge ? FF->SonOge->font() : font();
    if (!FontSor(this, f)) return;
    for (auto* o : secililer()) o->setFont(f);
    degisti();
    FF->Isle(QStringLiteral("Font"));
}

void TInspectorF::ButonRenkClick() {
    const int n = FAcik;
    const int konu = FF->Konu;
    quint32 simdi = 0;
    TBandPanel* b = konu >= 1 && konu <= 7 ? FF->ZTBands1->Band(konu) : nullptr;
    TFaturaText* son = FF->SonOge;
    if (n == 21) simdi = b ? b->Renk() : son ? son->Color2 : 0x00FFFFFF;
    else if (konu == 0) simdi = FF->Sayfa.CizgiRengi;
    else simdi = b ? b->LineColor : son ? son->CizgiRengi : 0;
    QColor c = Renk(simdi);
    if (!RenkSor(this, c)) return;
    const quint32 v = RenkDegeri(c);
    if (n == 21) {
        if (b) b->setRenk(v);
        else if (konu == 8 || konu == 9) {
            if (v == Lime) return;  // the selection colour
            for (auto* o : secililer()) o->Color2 = v;
        }
    } else if (n == 22) {
        if (konu == 0) FF->Sayfa.CizgiRengi = v;
        else if (b) b->LineColor = v;
        else
            for (auto* o : secililer()) o->CizgiRengi = v;
    }
    degisti();
    FF->Isle(QStringLiteral("Renk"));
}

void TInspectorF::ComboBox1Change(int i) {
    const QString ad = ComboBox1->itemText(i);
    for (auto* o : FF->Ogeler())
        if (o->Caption() == ad) {
            const QPointF p(1, 1);
            QMouseEvent bas(QEvent::MouseButtonPress, p, o->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
            QApplication::sendEvent(o, &bas);
            QMouseEvent birak(QEvent::MouseButtonRelease, p, o->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(o, &birak);
            return;
        }
}

void TInspectorF::NesneEkle(const QString& Ad) {
    ComboBox1->addItem(Ad);
    ComboBox1->setCurrentIndex(ComboBox1->count() - 1);
}

void TInspectorF::NesneSil(const QString& Ad) {
    const int i = ComboBox1->findText(Ad);
    if (i >= 0) ComboBox1->removeItem(i);
    if (ComboBox1->count() == 0) NesneListesiKapat();
}

void TInspectorF::NesneDegistir(const QString& Eski, const QString& Yeni) {
    const int i = ComboBox1->findText(Eski);
    if (i < 0) return;
    ComboBox1->setItemText(i, Yeni);
    ComboBox1->setCurrentIndex(i);
}

void TInspectorF::NesneGoster(const QString& Ad) { ComboBox1->setCurrentIndex(ComboBox1->findText(Ad)); }

void TInspectorF::NesneleriTemizle() {
    ComboBox1->clear();
    NesneListesiKapat();
}

void TInspectorF::NesneListesiAc() {
    ComboBox1->setEnabled(true);
    QPalette p = ComboBox1->palette();
    p.setColor(QPalette::Button, Qt::white);
    ComboBox1->setPalette(p);
}

void TInspectorF::NesneListesiKapat() {
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEnabled(false);
    ComboBox1->setPalette(QApplication::palette());
}

} // namespace tasarim
