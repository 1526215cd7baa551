/*
 * Turns what is typed in a document's line grid into stock lines. Entering STOKKODU stores the
 * line's code in *EskiStokKodu; leaving a column or the grid compares the code with it, and a
 * difference goes through kodDegisti to a card lookup and then to the merge or StokDoldur. A
 * barcode is first turned into a stock code and then takes the same path. The lookups share
 * D_Stok->Stok_Ds and each replaces its statement and row, so a card's values must be read before
 * the next lookup.
 */
#include "documents/forms/BelgeSatirGridi.h"

#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "shell/generaldata/Doviz.h"
#include "shell/menu/AnaMenu.h"
#include "stock/D_StokU.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QKeyEvent>

namespace belgef {

namespace {

QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)); }
QString metin(db::DataSet& d, const char* n) { return F(d, n).asString(); }
bool evet(const char* Soru) { return kutu(T(Soru), "Dikkat", 0x34) == mrYes; }

// Sets a flag for the scope and restores it after.
struct AktifDegil {
    // Held by reference, so the function must outlive the scope. The destructor also runs when an
    // exception leaves the scope, so the form's handlers do not stay switched off.
    const std::function<void(bool)>& f;
    explicit AktifDegil(const std::function<void(bool)>& g) : f(g) {
        if (f) f(false);
    }
    ~AktifDegil() {
        if (f) f(true);
    }
};

} // namespace

// With lengths 7 and 5, "271234501250" gives Barkod "2712345" and "01250", that is 1250 grams or
// 1.25. Negative lengths are raised to 0, because left() and mid() would take the whole rest of
// the text for them. A text that ends before the weight part weighs 0.
TTeraziBarkodu TeraziBarkoduCoz(const QString& Metin, int StKoduUzunlugu, int GramajUzunlugu) {
    TTeraziBarkodu t;
    t.Barkod = Metin.left(qMax(StKoduUzunlugu, 0));
    bool sayi = false;
    const qlonglong gram = Metin.mid(qMax(StKoduUzunlugu, 0), qMax(GramajUzunlugu, 0)).toLongLong(&sayi);
    t.Miktar = sayi ? double(gram) / 1000.0 : 0.0;
    return t;
}

// A parameter can stand for a value but not for a column, so Kolon goes into the text itself and
// must be a column name fixed in code.
QString StokBulSQL(const char* Kolon) {
    return QStringLiteral("SELECT * FROM STOK WHERE UPPER(%1)=:K").arg(QLatin1String(Kolon));
}

bool StokBul(const char* Kolon, const QString& Metin) {
    if (!D_Stok) return false;
    TZtAdQuery& s = D_Stok->Stok_Ds;
    // Closed before the statement changes; after the lookup it stays open, because the callers
    // read the card from its current row.
    s.close();
    s.setSql(StokBulSQL(Kolon));
    s.paramByName(QStringLiteral("K")).setValue(TZtGenelCmp::ZtUpperCase(Metin));
    s.open();
    return !s.isEmpty();
}

bool StokYukle(double BLSTKODU) {
    if (!D_Stok) return false;
    TZtAdQuery& s = D_Stok->Stok_Ds;
    s.close();
    s.setSql(QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU=:K"));
    s.paramByName(QStringLiteral("K")).setAsLargeInt(qint64(BLSTKODU));
    s.open();
    return !s.isEmpty();
}

// As a child of Grid the object is deleted together with it, which the handlers below rely on:
// they hold this.
TBelgeSatirGridi::TBelgeSatirGridi(TZTRXDBGrid* Grid, TBelgeSatirAyari Ayar)
    : QObject(Grid), grid_(Grid), ayar_(std::move(Ayar)) {
    grid_->AppendRows = true;
    // typing in a cell starts editing it
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    grid_->OnColEnter = [this](TZTRXDBGrid&) { KolonGiris(); };
    grid_->OnColExit = [this](TZTRXDBGrid&) { KolonCikis(); };
    grid_->OnExit = [this](TZTRXDBGrid&) { GridCikis(); };
    grid_->OnKeyPress = [this](TZTRXDBGrid&, QKeyEvent& e) { return TusBasildi(e); };
    grid_->OnEditButtonClick = [this](TZTRXDBGrid&) { DugmeTiklandi(); };
}

bool TBelgeSatirGridi::duzenleniyor() const { return ayar_.Satirlar && l().active() && l().editing(); }

// With no line in the table and none being typed there is no code to read, so the old code becomes
// empty and a code typed next counts as changed.
void TBelgeSatirGridi::KolonGiris() {
    if (grid_->SelectedFieldName() != QLatin1String("STOKKODU") || !ayar_.Satirlar || !l().active()) return;
    *ayar_.EskiStokKodu = l().isEmpty() && !l().editing() ? QString() : metin(l(), "STOKKODU");
}

// The setting works in reverse: "0" passes true as the merge switch, another value passes false.
// StokDoldur fills the line unless Birlestir reports that it merged.
void TBelgeSatirGridi::doldur(bool Birlestirme, const QString& Barkod, double Miktar) {
    if (Birlestirme && ayar_.Birlestir &&
        ayar_.Birlestir(Barkod, Miktar, ayarMetni("FT_HIZLIST_BIRLESTIR") == QLatin1String("0")))
        return;
    ayar_.StokDoldur();
}

// The result and Bulundu answer different questions: false means the stock right is missing and
// the line was handed to SormadanSil, so callers must not touch it further; Bulundu tells whether
// the card exists after the form was shown.
bool TBelgeSatirGridi::kartTanimla(const char* Kolon, const QString& Metin, bool& Bulundu) {
    if (!anamenu::ModulYetkisi(QStringLiteral("STOK_GOR"))) {
        kutu(T("Stok Modülü Yetkiniz olmadığı için Stok Kartı tanımlayamazsınız..."), "Bilgi", 0x40);
        if (ayar_.SormadanSil) ayar_.SormadanSil();
        return false;
    }
    {
        AktifDegil a(ayar_.FormAktif);
        TZtAdQuery& s = D_Stok->Stok_Ds;
        s.close();
        // Asks for cards without a key, so that the new card is inserted without loading the
        // existing ones.
        s.setSql(QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU IS NULL"));
        s.open();
        s.insert();
        s.fieldByName(QString::fromLatin1(Kolon)).setValue(Metin);
        anamenu::FormuAc(QStringLiteral("TK_StokF"));
    }
    // the card may have been closed unsaved: only a card found again fills the line
    Bulundu = StokBul(Kolon, Metin);
    return true;
}

// A found card fills the line. Without one, an empty code, a line with BLSTKODU 0 or a code
// accepted by KartsizKod stays as typed, without a question. Refusing a new card puts the old code
// back. If the card form leaves no card behind, Tekrar runs the caller's exit step again, which
// asks again while the code still has no card.
void TBelgeSatirGridi::kodDegisti(bool Birlestirme, const QString& Barkod, double Miktar,
                                  const std::function<void()>& Tekrar) {
    db::DataSet& d = l();
    const QString kod = metin(d, "STOKKODU");
    if (StokBul("STOKKODU", kod)) return doldur(Birlestirme, Barkod, Miktar);
    if (kod.isEmpty() || F(d, "BLSTKODU").asFloat() == 0 || (ayar_.KartsizKod && ayar_.KartsizKod())) return;
    if (!evet("Dikkat: Bu Kodda bir Stok Kartı bulunamadı. Tanımlamak ister misiniz?")) {
        F(d, "STOKKODU").setValue(*ayar_.EskiStokKodu);
        return;
    }
    bool bulundu = false;
    if (!kartTanimla("STOKKODU", kod, bulundu)) return;
    if (bulundu) doldur(Birlestirme, Barkod, Miktar);
    else Tekrar();
}

void TBelgeSatirGridi::KolonCikis() {
    if (!duzenleniyor() || !D_Stok) return;
    db::DataSet& d = l();
    const QString kolon = grid_->SelectedFieldName();
    if (kolon == QLatin1String("DEPOADI") && metin(d, "DEPOKUL") != QLatin1String("1")) F(d, "DEPOADI").clear();
    QString barkod;
    double carpan = 1;
    if (kolon == QLatin1String("BARKODU")) {
        // Writing the card's STOKKODU to the line is what makes the comparison with the old code
        // further down see a change. False ends the column exit.
        auto ara = [&](const QString& b) {
            if (!StokBul("BARKODU", b)) return HrStokKontrol(true, b);
            F(d, "STOKKODU").setValue(F(D_Stok->Stok_Ds, "STOKKODU").value());
            return true;
        };
        TZtAdQuery& tp = D_Stok->BarkodTp_Ds;
        if (!tp.active()) tp.open();
        // The text in the cell goes first; the field's value serves when the cell gives none.
        QString yazilan = grid_->GridText();
        if (yazilan.isEmpty()) yazilan = metin(d, "BARKODU");
        // the prefix comes off before the barcode is looked up
        if (ayar_.Carpan && !yazilan.isEmpty()) {
            // Carpan shortens yazilan in place, and the field must follow because the lookup below
            // reads it. "5*8691" leaves "8691" with the factor 5, which goes to Birlestir as the
            // quantity.
            carpan = ayar_.Carpan(yazilan);
            if (yazilan != metin(d, "BARKODU")) F(d, "BARKODU").setValue(yazilan);
        }
        if (ayarMetni("ELKTERAZI_KUL") == QLatin1String("1") && yazilan.size() >= 2 &&
            tp.locate(QStringLiteral("TIPI"), yazilan.left(2))) {
            // The split starts at the first character, so STKODU_UZNL also counts the two type
            // characters matched with TIPI.
            const TTeraziBarkodu t =
                TeraziBarkoduCoz(yazilan, F(tp, "STKODU_UZNL").asInteger(), F(tp, "GRAMAJ_UZNL").asInteger());
            F(d, "MIKTARI").setValue(t.Miktar);
            F(d, "BARKODU").setValue(t.Barkod);
            if (!ara(t.Barkod)) return;
        } else if (!metin(d, "BARKODU").isEmpty()) {
            if (!ara(metin(d, "BARKODU"))) return;
        }
        barkod = metin(d, "BARKODU");
    }
    // HrStokKontrol may have run this method again and posted the line, so the edit state is
    // checked anew before the fields are used.
    if (!duzenleniyor()) return;
    if (metin(d, "STOKKODU") != *ayar_.EskiStokKodu) return kodDegisti(true, barkod, carpan, [this] { KolonCikis(); });
    // the code stayed: a free line without a name waits, any other line is posted
    if (F(d, "BLSTKODU").asFloat() < 1 && metin(d, "CINSI").trimmed().isEmpty()) return;
    // Posted before Topla, so the totals are made with the line already stored.
    d.post();
    if (ayar_.Topla) ayar_.Topla();
}

// Unlike KolonCikis it does not post the line itself. The empty barcode and the quantity 1 have no
// effect, since they are used only for the merge, which is off here.
void TBelgeSatirGridi::GridCikis() {
    if (!duzenleniyor() || !D_Stok) return;
    db::DataSet& d = l();
    if (grid_->SelectedFieldName() == QLatin1String("DEPOADI") && metin(d, "DEPOKUL") != QLatin1String("1"))
        F(d, "DEPOADI").clear();
    if (metin(d, "STOKKODU") != *ayar_.EskiStokKodu) return kodDegisti(false, {}, 1, [this] { GridCikis(); });
    if (ayar_.Topla) ayar_.Topla();
}

// True does not promise a card: when the card form was left without saving, KolonCikis has run
// again and dealt with the line in its own way.
bool TBelgeSatirGridi::HrStokKontrol(bool Barkod, const QString& Kod) {
    db::DataSet& d = l();
    if (!evet(Barkod ? "Dikkat: Bu Barkod kodunda bir Stok Kartı bulunamadı. Tanımlamak ister misiniz?"
                     : "Dikkat: Bu Stok Kodunda bir Stok Kartı bulunamadı. Tanımlamak ister misiniz?")) {
        if (Barkod) F(d, "BARKODU").clear();
        else F(d, "STOKKODU").setValue(*ayar_.EskiStokKodu);
        return false;
    }
    bool bulundu = false;
    if (!kartTanimla(Barkod ? "BARKODU" : "STOKKODU", Kod, bulundu)) return false;
    if (bulundu) ayar_.StokDoldur();
    else KolonCikis();
    return true;
}

// Text alone does not decide, as Tab, Esc and Ctrl chords can carry control characters as their
// text.
bool HucreyeYazar(const QKeyEvent& e) {
    return !e.text().isEmpty() && e.key() != Qt::Key_Tab && e.key() != Qt::Key_Backtab && e.key() != Qt::Key_Escape &&
           !(e.modifiers() & Qt::ControlModifier);
}

// Qt marks the keypad's Enter with KeypadModifier, so that bit is removed before the comparison.
bool DuzEnter(const QKeyEvent& e) {
    return (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) &&
           (e.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void SecimListeleriniDoldur(TZTRXDBGrid& Grid) {
    // by field name: the columns appear only when the lines open
    const auto liste = [&Grid](const char* Alan, const QStringList& Ogeler) {
        TZtColumnStyle& k = Grid.FieldStyle(QLatin1String(Alan));
        k.PickList = Ogeler;
        k.PickListOnly = true;
    };
    if (DovizKullan()) liste("DVZBRM", DovizSimgeleri());
    if (ayarMetni("DEPOKUL") == QLatin1String("1")) liste("DEPOADI", D_Stok->DepoAdlari());
}

// The order of the checks matters: Up for correcting the last scan, then keys other than plain
// Enter, then quick entry, then the Enter table, and last the exit step with Tab. True keeps the
// key from the grid.
bool TBelgeSatirGridi::TusBasildi(QKeyEvent& e) {
    const QString kolon = grid_->SelectedFieldName();
    if (e.key() == Qt::Key_Up && e.modifiers() == Qt::NoModifier && ayar_.SonSatiraDon && ayar_.Satirlar &&
        ayar_.SonSatiraDon(kolon) && l().active()) {
        if (l().editing()) l().cancel();
        if (!l().isEmpty()) {
            l().last();
            grid_->SelectField(QStringLiteral("MIKTARI"));
        }
        return true;
    }
    if (!DuzEnter(e)) {
        // these columns take their values from pick lists and buttons only
        return HucreyeYazar(e) && (kolon == QLatin1String("DVZBRM") || kolon == QLatin1String("DEPOADI"));
    }
    if (ayar_.HizliGiris && ayar_.Satirlar && ayar_.HizliGiris(kolon)) {
        KolonCikis();
        // A line still in edit after the exit step was not accepted, for example a free line
        // without a name, so the selection stays on it.
        if (!l().editing() && !metin(l(), "BARKODU").isEmpty()) {
            const QString hedef = ayar_.HizliHedef ? ayar_.HizliHedef() : QString();
            if (!hedef.isEmpty()) {
                grid_->SelectField(hedef);
            } else {
                QKeyEvent asagi(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                QApplication::sendEvent(grid_, &asagi);
                // on the last line Down opens the next one, also before the grid caught up
                if (!l().editing() && l().recNo() == l().recordCount()) l().append();
            }
        }
        return true;
    }
    const QString hedef = ayar_.EnterHedefi ? ayar_.EnterHedefi(kolon) : QString();
    if (!hedef.isEmpty() && grid_->SelectField(hedef)) return true;
    // If the Tab then triggers OnColExit, this step runs a second time and returns at once when
    // the line was posted.
    KolonCikis();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(grid_, &tab);
    return true;
}

void TBelgeSatirGridi::DugmeTiklandi() {
    if (!ayar_.Satirlar || !l().active() || (l().isEmpty() && !l().editing())) return;
    db::DataSet& d = l();
    const QString kolon = grid_->SelectedFieldName();
    // Set before the branch, because Dugme expects a line in edit and the toggle below writes
    // fields. The toggle leaves the line unposted.
    if (!d.editing()) d.edit();
    if (kolon != QLatin1String("DEPOKUL2")) {
        if (ayar_.Dugme) ayar_.Dugme(kolon);
        return;
    }
    // only a card that uses warehouses lets its line switch
    if (!StokYukle(F(d, "BLSTKODU").asFloat()) || metin(D_Stok->Stok_Ds, "DEPOKUL") != QLatin1String("1")) return;
    if (metin(d, "DEPOKUL") == QLatin1String("1")) {
        F(d, "DEPOKUL").setValue(QStringLiteral("0"));
        F(d, "DEPOADI").clear();
    } else {
        F(d, "DEPOKUL").setValue(QStringLiteral("1"));
        F(d, "DEPOADI").setValue(F(D_Stok->Stok_Ds, "DEPOADI").value());
    }
}

// A Depo of one space changes nothing.
void TBelgeSatirGridi::VarsayilanDepoAktar(const QString& Depo) {
    if (ayarMetni("DEPOKUL") != QLatin1String("1") || Depo == QLatin1String(" ") || !ayar_.Satirlar) return;
    db::DataSet& d = l();
    if (!d.active() || d.isEmpty()) return;
    // A line being typed is posted before the walk, which edits and posts lines of its own. The
    // bookmark is taken afterwards and brings the cursor back from the end.
    if (d.editing()) d.post();
    const db::Bookmark yer = d.bookmark();
    for (d.first(); !d.eof(); d.next()) {
        if (metin(d, "DEPOKUL") != QLatin1String("1")) continue;
        d.edit();
        F(d, "DEPOADI").setValue(Depo);
        d.post();
    }
    if (d.bookmarkValid(yer)) d.gotoBookmark(yer);
}

} // namespace belgef
