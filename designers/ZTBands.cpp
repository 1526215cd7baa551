/*
 * Stacks seven band panels in one container and lets the user drag a band's lower edge to change
 * its height. Each panel keeps its own height; setYukseklik bounds it and has the owner lay out
 * the whole stack again. Mouse events go from the panel to the owner, which passes them on through
 * its callbacks, with Tag telling which band was pressed.
 */
#include "designers/ZTBands.h"

#include "designers/Olcu.h"

#include <QLabel>
#include <QMouseEvent>

namespace tasarim {

TBandPanel::TBandPanel(TZTBands* owner, const QString& BandCaption, int Numara)
    : QFrame(owner), FOwner(owner) {
    Tag = Numara;
    setMouseTracking(true);
    setAutoFillBackground(true);
    FMin = 7;
    setRenk(0x00FFFFFF);
    FEtiket = new QLabel(BandCaption, this);
    QFont f(QStringLiteral("Courier New"));
    f.setPointSize(8);
    FEtiket->setFont(f);
    FEtiket->setEnabled(false);
    FEtiket->setStyleSheet(QStringLiteral("color: silver"));
    // Presses on the caption must reach the band beneath, or it could not be selected or dragged
    // there.
    FEtiket->setAttribute(Qt::WA_TransparentForMouseEvents);
    FEtiket->lower();
}

void TBandPanel::setYukseklik(int h) {
    FYukseklik = std::max(h, FMin);
    if (FOwner) FOwner->Yerlestir();
}

void TBandPanel::setRenk(quint32 r) {
    FRenk = r;
    QPalette p = palette();
    // The namespace is spelled out because the class's own Renk() hides the free function.
    p.setColor(QPalette::Window, tasarim::Renk(r));
    setPalette(p);
}

void TBandPanel::resizeEvent(QResizeEvent*) { FEtiket->setGeometry(2, height() - 13, width() - 4, 13); }

// The grip is the last three pixel rows: for a height of 50, y from 47 to 49. A hidden band, 1
// high, has none.
bool TBandPanel::boyutBolgesi(int y) const { return FYukseklik > 1 && FYukseklik - 4 < y && y < FYukseklik; }

void TBandPanel::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    BasmaNoktasi = p;
    // Set before DoBandClick, so a click handler reading the owner's Tag finds the band just
    // pressed, whichever button was used.
    FOwner->Tag = Tag;
    if (e->button() == Qt::LeftButton) {
        if (boyutBolgesi(p.y())) {
            FBoyut = true;
            // Distance from the pointer to the lower edge, kept so the edge does not jump: pressed
            // at 48 in a band 50 high it is 2, and a move to 60 then gives 62.
            FOfset = FYukseklik - p.y();
        }
        if (OnResizing) OnResizing();
    }
    FOwner->DoBandClick();
    FOwner->DoBandResize();
}

void TBandPanel::mouseMoveEvent(QMouseEvent* e) {
    const int y = int(e->position().y());
    setCursor(boyutBolgesi(y) || FBoyut ? Qt::SizeVerCursor : Qt::ArrowCursor);
    if (!FBoyut) return;
    setYukseklik(y + FOfset);
    if (OnResizing) OnResizing();
    FOwner->DoBandResize();
}

void TBandPanel::mouseReleaseEvent(QMouseEvent*) {
    setCursor(Qt::ArrowCursor);
    FBoyut = false;
    if (OnResizing) OnResizing();
    FOwner->DoBandResize();
    if (FOwner->OnBandBirak) FOwner->OnBandBirak();
}

TZTBands::TZTBands(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
    const QString b[7] = {QStringLiteral("Sayfa Başı"),  QStringLiteral("Başlık"),     QStringLiteral("Detay Basligi"),
                          QStringLiteral("Detaylar"),    QStringLiteral("Alt Detay"), QStringLiteral("Detay Özeti"),
                          QStringLiteral("Sayfa Altı")};
    for (int i = 0; i < 7; ++i) {
        FBasliklar[i] = b[i];
        FBantlar[i] = new TBandPanel(this, b[i], i + 1);
    }
    for (int i = 0; i < 7; ++i) setGorunur(i + 1, false);
}

void TZTBands::setGorunur(int n, bool g) {
    FGorunur[n - 1] = g;
    TBandPanel* b = FBantlar[n - 1];
    // The minimum goes first because setYukseklik bounds the height by it: with 7 still in force,
    // hiding a band would leave it 7 high instead of 1.
    b->setMinYukseklik(g ? 7 : 0);
    b->setYukseklik(g ? 50 : 1);
    Yerlestir();
}

int TZTBands::ToplamYukseklik() const {
    int t = 0;
    for (auto* b : FBantlar) t += b->Yukseklik();
    return t;
}

void TZTBands::Yerlestir() {
    int y = 0;
    bool hepsiBir = true;
    for (auto* b : FBantlar) {
        if (!b) return;  // still being built
        b->setGeometry(0, y, width(), b->Yukseklik());
        b->setFrameStyle(b->Yukseklik() > 1 ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
        y += b->Yukseklik();
        if (b->Yukseklik() != 1) hepsiBir = false;
    }
    // One band shown at 50 and six hidden ones give 56. The resizeEvent this can raise only widens
    // the bands and does not call Yerlestir, so the two do not recurse.
    resize(width(), y);
    setVisible(!hepsiBir);
}

void TZTBands::resizeEvent(QResizeEvent*) {
    for (auto* b : FBantlar) b->resize(width(), b->Yukseklik());
}

void TZTBands::DoBandClick() {
    if (OnBandClick) OnBandClick();
}

void TZTBands::DoBandResize() {
    if (OnBandResize) OnBandResize();
    Yerlestir();
}

void TZTBands::DilCevir() {
    if (!CeviriMetni) return;
    static const QString tr = QStringLiteral("ÇÖÜçöüĞğİıŞş"), en = QStringLiteral("COUcouGgIiSs");
    for (int i = 0; i < 7; ++i) {
        // Starts from the stored caption and not from the label's text, so a second change of
        // language does not translate a translation. CeviriMetni gets the plain-letter form:
        // "Sayfa Başı" is looked up as "Sayfa Basi".
        QString s = FBasliklar[i];
        for (int k = 0; k < tr.size(); ++k) s.replace(tr[k], en[k]);
        FBantlar[i]->findChild<QLabel*>()->setText(CeviriMetni(s));
    }
}

} // namespace tasarim
