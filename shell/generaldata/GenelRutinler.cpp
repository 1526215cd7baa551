/*
 * Collects routines used by many forms: sounds, text clean-up, number masks, record filters,
 * copying between datasets, filter lists, user rights and printing. Most are independent, but a
 * few work in chains. KayitBilgiFiltreEkle reads the combos, has KayitBilgiFiltresi build the
 * condition and adds it to the query; KayitBilgiSekmesiAyarla shows or hides the matching controls
 * by the user's rights. ComboEFaturaAktar fills a control through the write function that
 * FiltreListeleriAl returns. Sound and file printing go through replaceable functions, and the
 * shared settings and rights are read from D_Genel and D_Sirket, which may be absent.
 */
#include "shell/generaldata/GenelRutinler.h"

#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/ServiceManager.h"
#include "platform/print/HamYazdir.h"
#include "shell/generaldata/D_Genel.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBComboBox.h"
#include "ui/filter/ZtFiltreKontrol.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>

// While this is empty SesCal stays silent; the result of the player is not used.
std::function<bool(const QString& Dosya)> SesOynatici;

namespace {

// Doubles each quote so the text remains one SQL string: O'Neil becomes 'O''Neil'.
// KayitBilgiFiltresi needs it because it writes values straight into the statement.
QString literal(const QString& s) {
    QString r = s;
    r.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + r + QLatin1Char('\'');
}

} // namespace

// Three things must hold before anything plays: SES_KULLAN is "1", the sound's own flag is "1" and
// the file exists. Otherwise it returns without a message.
void SesCal(const QString& Bayrak, const QString& Dosya) {
    if (!D_Genel || !D_Genel->Ayar_Ds.active()) return;
    const db::Field* kullan = D_Genel->Ayar_Ds.findField(QStringLiteral("SES_KULLAN"));
    if (!kullan || kullan->asString() != QLatin1String("1") || Bayrak != QLatin1String("1")) return;
    if (!QFileInfo::exists(Dosya) || !SesOynatici) return;
    try {
        SesOynatici(Dosya);
    } catch (...) {
        // playback errors are never reported
    }
}

// Fifteen significant digits hide binary rounding, so 0.1 stays "0.1". Very large values switch to
// exponent form, as in "1e+15".
QString NoktaliSayiYaz(double Deger) {
    // QString::number is locale-independent: "." whatever the system uses
    return QString::number(Deger, 'g', 15);
}

QString TurkceKarakterCevir(const QString& Metin) {
    // The two strings match place by place, so a letter added to one needs its partner at the same
    // index in the other. "Şığ" becomes "Sig".
    static const QString tr = QString::fromUtf8("ÇÖÜĞİŞçöüğış"), lat = QStringLiteral("COUGIScougis");
    QString r = Metin;
    for (QChar& c : r)
        if (const qsizetype i = tr.indexOf(c); i >= 0) c = lat[i];
    return r;
}

// Characters are replaced by spaces, not removed, so the length of the message does not change.
QString SMSKarakterDuzelt(const QString& Metin) {
    QString r = TurkceKarakterCevir(Metin);
    for (QChar& c : r)
        if (c == QLatin1Char('\t') || c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('<') ||
            c == QLatin1Char('>'))
            c = QLatin1Char(' ');
    return r;
}

QString KisayolHarfiSil(const QString& Baslik) {
    QString r = Baslik;
    // Only the first & goes: "&Dosya" becomes "Dosya" and a doubled "A && B" becomes "A & B".
    if (const qsizetype i = r.indexOf(QLatin1Char('&')); i >= 0) r.remove(i, 1);
    return r;
}

bool NTPlatformu() { return true; }

// Two lines are made only when both UNVANI and ADI are filled; otherwise the title wins and the
// personal name is the fallback. With neither present the result is the single space between the
// names.
QString UnvanAdSoyad(db::DataSet& Ds, bool IkiSatir) {
    if (!Ds.active()) return {};
    auto v = [&Ds](const char* n) {
        const db::Field* f = Ds.findField(QLatin1String(n));
        return f ? f->asString() : QString();
    };
    const QString unvan = v("UNVANI"), adi = v("ADI"), adSoyad = adi + QLatin1Char(' ') + v("SOYADI");
    if (IkiSatir && !unvan.isEmpty() && !adi.isEmpty()) return unvan + QStringLiteral("\r\n") + adSoyad;
    return unvan.isEmpty() ? adSoyad : unvan;
}

// N = 2 gives ",0.00;-,0.00" for display and "0.00;-0.00" for editing, where the grouping comma is
// left out. The zeros are limited to 0 to 5, but Ondalik receives N as given.
void FormatMaskeHazirla(QString& DisplayFormat, QString& EditFormat, int& Ondalik, int N) {
    Ondalik = N;
    const QString z = QStringLiteral("00000").left(qBound(0, N, 5));
    DisplayFormat = QStringLiteral(",0.") + z + QStringLiteral(";-,0.") + z;
    EditFormat = QStringLiteral("0.") + z + QStringLiteral(";-0.") + z;
}

// Returns conditions that each begin with AND, so the query they are added to must already have a
// WHERE. A single space means no filter; empty input is turned into that first.
QString KayitBilgiFiltresi(QString Kaydeden, QString Duzenleyen, QString Onay, bool KutuGorunur, bool KutuIsaretli) {
    for (QString* s : {&Kaydeden, &Duzenleyen, &Onay})
        if (s->isEmpty()) *s = QStringLiteral(" ");
    const QString bos = QStringLiteral(" ");
    QString r;
    // Both sides are upper-cased, the column by UPPERTR and the value by ZtUpperCase, so the user
    // name matches regardless of case.
    if (Kaydeden != bos) r += QStringLiteral("\r\n AND UPPERTR(KAYDEDEN)=") + literal(TZtGenelCmp::ZtUpperCase(Kaydeden));
    if (Duzenleyen != bos)
        r += QStringLiteral("\r\n AND UPPERTR(DUZENLEYEN)=") + literal(TZtGenelCmp::ZtUpperCase(Duzenleyen));
    if (Onay != bos) {
        const QString degisti = QString::fromUtf8("Değişti");
        r += QStringLiteral("\r\n");
        // With the box visible Onay is taken as a literal code and the box turns = into <>. Only
        // without it do the fixed words select approved, unapproved or changed records, and "Elle
        // Kod Gir" then adds no condition.
        if (KutuGorunur) r += (KutuIsaretli ? QStringLiteral(" AND ONAY_KODU<>") : QStringLiteral(" AND ONAY_KODU=")) + literal(Onay);
        else if (Onay == QLatin1String("Onaylananlar"))
            r += QStringLiteral(" AND ONAY_KODU IS NOT NULL AND ONAY_KODU<>") + literal(degisti);
        else if (Onay == QLatin1String("Onaylanmayanlar")) r += QStringLiteral(" AND ONAY_KODU IS NULL");
        else if (Onay == QString::fromUtf8("Değişenler")) r += QStringLiteral(" AND ONAY_KODU=") + literal(degisti);
        else if (Onay != QLatin1String("Elle Kod Gir")) r += QStringLiteral(" AND ONAY_KODU=") + literal(Onay);
    }
    return r;
}

// Appends three zeros by value: 5 becomes 5000. It acts only on edits whose Tag is in the list and
// whose dataset is active.
void UcSifirEkle(TJvDBCalcEdit& Edit, const QList<int>& Taglar) {
    if (!Taglar.contains(Edit.property("Tag").toInt())) return;
    db::DataSet* ds = Edit.DataSource() ? Edit.DataSource()->dataSet() : nullptr;
    if (!ds || !ds->active()) return;
    // The dataset must accept editing before the value is changed; when it refuses, the edit keeps
    // its number. The later modify call marks the new value as a change to be stored.
    if (!Edit.FDataLink.edit()) return;
    Edit.SetValue(Edit.Value() * 1000);
    Edit.FDataLink.modify();
    Edit.setCursorPosition(Edit.text().length());
}

// Copies columns by name and skips those Tablo lacks. Without Hepsi only the current row of Query
// is copied; with it every row is, and Query is left after its last row.
void MemoryDataAktar(db::DataSet& Query, db::DataSet& Tablo, bool Hepsi) {
    if (!Query.active() || Query.isEmpty()) return;
    auto satir = [&] {
        Tablo.append();
        for (int i = 0; i < Query.fieldCount(); ++i) {
            const db::Field& q = Query.field(i);
            db::Field* t = Tablo.findField(q.name());
            if (!t) continue;
            // Null is carried over as null, so it does not turn into an empty text, which number
            // and date columns could not represent.
            if (q.isNull()) t->clear();
            else t->setValue(q.asString());
        }
        Tablo.post();
    };
    if (!Hepsi) {
        satir();
        return;
    }
    for (Query.first(); !Query.eof(); Query.next()) satir();
}

void KDVToplamlariAktar(db::DataSet& KdvTablosu) {
    if (!D_Genel) return;
    db::DataSet& r = D_Genel->RxOzelDeger;
    if (!r.active()) r.open();
    if (r.isEmpty()) r.append();
    else if (!r.editing()) r.edit();
    // Only these five rates have report columns, so a row with another rate is not carried over.
    // Both columns are cleared first, which leaves a rate absent from the table empty, and the
    // first matching row is used.
    for (const int oran : {1, 8, 10, 18, 20}) {
        db::Field& matrah = r.fieldByName(QStringLiteral("KDV_MATRAHI_%1").arg(oran));
        db::Field& tutar = r.fieldByName(QStringLiteral("KDV_TUTARI_%1").arg(oran));
        matrah.clear();
        tutar.clear();
        if (!KdvTablosu.active()) continue;
        for (KdvTablosu.first(); !KdvTablosu.eof(); KdvTablosu.next()) {
            if (KdvTablosu.fieldByName(QStringLiteral("KDV_ORANI")).asFloat() != oran) continue;
            matrah.setValue(KdvTablosu.fieldByName(QStringLiteral("KDV_MATRAHI")).value());
            tutar.setValue(KdvTablosu.fieldByName(QStringLiteral("KDV_TUTARI")).value());
            break;
        }
    }
    r.post();
}

// Gives one view of the item and value lists of several control types. Yaz keeps a plain pointer
// to the control, so it may be called only while the control exists. Null or an unsupported
// control returns the default result, which callers detect through Var.
TFiltreListeleri FiltreListeleriAl(QObject* Kontrol) {
    TFiltreListeleri l;
    if (!Kontrol) return l;
    auto comboOgeleri = [](QComboBox* c) {
        QStringList s;
        for (int i = 0; i < c->count(); ++i) s << c->itemText(i);
        return s;
    };
    auto comboYaz = [](QComboBox* c) {
        return [c](const QStringList& o) {
            c->clear();
            c->addItems(o);
        };
    };
    if (auto* c = qobject_cast<TZtFiltreComboBox*>(Kontrol)) {
        l = {true, comboOgeleri(c), c->Values, {}};
        l.Yaz = [c, yaz = comboYaz(c)](const QStringList& o, const QStringList& d) {
            yaz(o);
            c->Values = d;
        };
    } else if (auto* c = qobject_cast<TZtFiltreLangCombo*>(Kontrol)) {
        l = {true, comboOgeleri(c), c->Values, {}};
        l.Yaz = [c, yaz = comboYaz(c)](const QStringList& o, const QStringList& d) {
            yaz(o);
            c->Values = d;
        };
    } else if (auto* c = qobject_cast<TZtDBComboBox*>(Kontrol)) {
        l = {true, comboOgeleri(c), c->Values(), {}};
        l.Yaz = [c, yaz = comboYaz(c)](const QStringList& o, const QStringList& d) {
            yaz(o);
            c->SetValues(d);
        };
    } else if (auto* e = qobject_cast<TZtFiltreLangEdit*>(Kontrol)) {
        l = {true, e->ZT_Items(), e->ZT_Values(), {}};
        l.Yaz = [e](const QStringList& o, const QStringList& d) {
            e->SetZT_Items(o);
            e->SetZT_Values(d);
        };
    } else if (QLatin1String(Kontrol->metaObject()->className()) == QLatin1String("TZtIWFiltreEdit")) {
        // This type is recognised by its class name and reached through Qt properties, so the
        // names "ComboItems" and "ComboValues" must match those of the control.
        l = {true, Kontrol->property("ComboItems").toStringList(), Kontrol->property("ComboValues").toStringList(), {}};
        l.Yaz = [Kontrol](const QStringList& o, const QStringList& d) {
            Kontrol->setProperty("ComboItems", o);
            Kontrol->setProperty("ComboValues", d);
        };
    }
    return l;
}

// Texts and values grow in step because they are paired by position. With BosEkle and EArsivKullan
// set and IlkSecimZorunlu not, the values are blank, 1 and 2; "Hayır" is left out only when
// e-archive is used and the first choice is not required.
void ComboEFaturaAktar(bool Etkin, bool EArsivKullan, QObject* Combo, bool IlkSecimZorunlu, bool BosEkle) {
    const TFiltreListeleri l = FiltreListeleriAl(Combo);
    if (!l.Var || !Etkin) return;
    QStringList o, d;
    if (BosEkle) {
        o << QString();
        d << QString();
    }
    if (IlkSecimZorunlu || !EArsivKullan) {
        o << QString::fromUtf8("Hayır");
        d << QStringLiteral("0");
    }
    o << QStringLiteral("E-Fatura");
    d << QStringLiteral("1");
    if (EArsivKullan) {
        o << QString::fromUtf8("E-Arşiv");
        d << QStringLiteral("2");
    }
    l.Yaz(o, d);
}

void MenuGorunurAyarla(const QList<QAction*>& Ogeler, bool Gorunur) {
    for (QAction* a : Ogeler)
        if (a) a->setVisible(Gorunur);
}

void TamEkranGrid(QWidget* Grid) {
    if (Grid && ZtGenel1) ZtGenel1->GridTamEkran(Grid);
}

double PikselMmOrani = 0;

double PikselMmOraniHesapla() {
    const QScreen* s = QGuiApplication::primaryScreen();
    // An inch is 25.4 mm. Without a screen 96 dots per inch are assumed, about 3.78 pixels per
    // millimetre.
    return s ? s->physicalDotsPerInchX() / 25.4 : 96.0 / 25.4;
}

namespace {

bool yetkili() { return AktifKullanici == YetkiliKullanici; }

// Closed rights data or a missing column gives empty text, which the callers treat as not
// permitted.
QString yetki(const char* alan) {
    if (!D_Sirket || !D_Sirket->PerYetki_DS.active()) return QString();
    const db::Field* f = D_Sirket->PerYetki_DS.findField(QLatin1String(alan));
    return f ? f->asString() : QString();
}

void sekmeGorunur(QWidget* Sekme, bool Gorunur) {
    if (!Sekme) return;
    // A page of a QTabWidget sits in an inner stack, so the tab widget is not its direct parent
    // and has to be searched for upwards. Hiding the tab takes its heading away too; a widget
    // outside any tab widget is simply hidden itself.
    for (QWidget* w = Sekme->parentWidget(); w; w = w->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(w)) {
            const int i = t->indexOf(Sekme);
            if (i >= 0) t->setTabVisible(i, Gorunur);
            return;
        }
    Sekme->setVisible(Gorunur);
}

} // namespace

void KayitBilgiSekmesiAyarla(QComboBox* Kaydeden, QComboBox* Duzenleyen, QWidget* Sekme, QWidget* OnayButonu,
                             QWidget* Grid) {
    // Without the right the grid columns are hidden along with the tab, since the same names would
    // otherwise be readable in the list. The user combos are then not filled.
    if (!KayitBilgisiYetkisi()) {
        sekmeGorunur(Sekme, false);
        if (Grid)
            TZtGenelCmp::GriddeAlanSaklaA(
                Grid, {QStringLiteral("KAYDEDEN"), QStringLiteral("DUZENLEYEN"), QStringLiteral("ONAY_KODU")}, false);
        return;
    }
    if (OnayButonu) OnayButonu->setVisible(OnayYetkisi());
    sekmeGorunur(Sekme, true);
    ComboKullaniciAktar(Kaydeden);
    ComboKullaniciAktar(Duzenleyen);
}

bool KayitBilgisiYetkisi() { return yetkili() || yetki("YETKILI_GOR") == QLatin1String("1"); }
bool OnayYetkisi() { return yetkili() || yetki("YETKILI_ONAY") == QLatin1String("1"); }

void KayitBilgiFiltreEkle(QComboBox* Kaydeden, QComboBox* Duzenleyen, QComboBox* Onay, QCheckBox* KodFarkli,
                          db::DataSet& Query) {
    auto metin = [](QComboBox* c) {
        if (!c) return QStringLiteral(" ");
        // Setting the edit text works only for editable combos, so the text is read again and a
        // space is returned if it is still empty.
        if (c->currentText().isEmpty()) c->setEditText(QStringLiteral(" "));
        return c->currentText().isEmpty() ? QStringLiteral(" ") : c->currentText();
    };
    const QString k = metin(Kaydeden), d = metin(Duzenleyen), o = metin(Onay);
    const QString s = KayitBilgiFiltresi(k, d, o, KodFarkli && KodFarkli->isVisible(),
                                         KodFarkli && KodFarkli->isChecked());
    // Appends to the statement's text, so it belongs after the WHERE part is set and before the
    // query is opened. Other kinds of dataset are left unchanged.
    if (auto* q = dynamic_cast<TZtAdQuery*>(&Query)) q->sql() << s;
}

// Looks for the name among the database server's users, ignoring case, and signs in with the
// connection's own user and password.
bool Personel_Ara(const QString& KullaniciAdi) {
    if (!D_Genel) return false;
    TZtAdConnection& c = D_Genel->Lumora_DB;
    db::ServiceManager sm;
    // the server of the connection, or of "host/port:path" (none: the embedded engine)
    sm.server = c.param(QStringLiteral("Server"));
    const QString yol = c.param(QStringLiteral("Database"));
    const int iki = yol.indexOf(QLatin1Char(':'));
    // With no Server parameter, "srv:/data/x.fdb" gives "srv"; a path starting with / is local and
    // leaves the server empty.
    if (sm.server.isEmpty() && iki > 0 && !yol.startsWith(QLatin1Char('/'))) sm.server = yol.left(iki);
    sm.user = c.param(QStringLiteral("User_Name"));
    sm.password = c.param(QStringLiteral("Password"));
    for (const db::ServiceUser& u : sm.users())
        if (u.name.compare(KullaniciAdi, Qt::CaseInsensitive) == 0) return true;
    return false;
}

std::function<int(const QString& Dosya, const QString& Yazici)> YaziciyaGonderici;

int DosyayiYaziciyaGonder(const QString& DosyaAdi, const QString& YaziciAdi) {
    // A registered sender takes over completely and its result is returned as it is; otherwise the
    // file goes to the raw printing routine along with its name without the folder.
    if (YaziciyaGonderici) return YaziciyaGonderici(DosyaAdi, YaziciAdi);
    return platform::hamYazdir(DosyaAdi, YaziciAdi, QFileInfo(DosyaAdi).fileName());
}
