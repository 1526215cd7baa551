/*
 * Registers two independent groups of script classes: collections with their items, and a
 * tokenizer over a stream. A collection keeps raw pointers to its items and each item points back
 * to its collection, so both sides are updated together whenever an item is added, moved or freed,
 * and the engine is told before a collection deletes an item. The tokenizer reads the whole rest
 * of the stream at creation and holds one current token; NextToken advances it, and the other
 * members read or test that token. Invalid input ends in a script failure.
 */
#include "reporting/script/BetikKoleksiyon.h"

#include "platform/script/ScriptEngine.h"
#include "reporting/script/BetikAkis.h"

#include <QIODevice>
#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

using pscript::Engine;
using pscript::ObjectHandle;
using pscript::Value;

namespace betik {

namespace {

using A = Value* const*;

struct Koleksiyon;

// An item of a collection. While sahip is set, the item stands in that collection's ogeler; with
// sahip null it is in none. The id is given by the collection on entry and does not change when
// the item is reordered.
struct Oge {
    Koleksiyon* sahip = nullptr;
    int id = 0;
    QString ad; // DisplayName; empty: the class name
};

// The list behind TCollection and TOwnedCollection. It deletes the items still in it when it goes,
// so an item that is freed or moved elsewhere must first be taken out with cikar.
struct Koleksiyon {
    Engine* e = nullptr;
    // The script class under which the items are handed out; fixed at creation.
    const pscript::ClassDesc* ogeSinifi = nullptr;
    std::vector<Oge*> ogeler;
    // The id for the next item. It only grows, so the id of a deleted item is not given out again.
    int sonId = 0;
    int guncelleme = 0;
    Value sahibi; // TOwnedCollection's owner
    ~Koleksiyon() {
        for (Oge* o : ogeler) {
            // The handle is released before the delete, so a script that still holds the item does
            // not reach freed memory.
            e->released(o);
            delete o;
        }
    }
    // The item's position by a linear search, or -1 if it is not in the list.
    int sira(const Oge* o) const {
        const auto it = std::find(ogeler.begin(), ogeler.end(), o);
        return it == ogeler.end() ? -1 : int(it - ogeler.begin());
    }
    // Takes the item out of the list and clears its back pointer, but does not delete it; that is
    // left to the caller.
    void cikar(Oge* o) {
        const int i = sira(o);
        if (i >= 0) ogeler.erase(ogeler.begin() + i);
        o->sahip = nullptr;
    }
    // Checks a script index and narrows it to int. With 3 items it accepts 0..2, or 0..3 with
    // sonDahil, which Insert uses to append. The size is made signed before the subtraction, so an
    // empty list gives the upper bound -1 and refuses each index instead of wrapping round.
    int gecerli(qint64 i, bool sonDahil = false) const {
        if (i < 0 || i > qint64(ogeler.size()) - (sonDahil ? 0 : 1))
            pscript::fail(QStringLiteral("Liste sırası geçersiz: %1").arg(i), QStringLiteral("EListError"));
        return int(i);
    }
};

Koleksiyon& kol(ObjectHandle& h) { return *static_cast<Koleksiyon*>(h.get()); }
Oge& oge(ObjectHandle& h) { return *static_cast<Oge*>(h.get()); }

// A new item at Index of the collection, owned by it; its handle frees it from the collection.
Value yeniOge(Engine& e, Koleksiyon& k, int index) {
    // The new size is checked before the item is allocated. The index must already lie in 0..size,
    // as both Insert and the appending callers ensure.
    e.checkArray(qint64(k.ogeler.size()) + 1);
    auto* o = new Oge;
    o->sahip = &k;
    o->id = k.sonId++;
    k.ogeler.insert(k.ogeler.begin() + index, o);
    return e.wrap(o, k.ogeSinifi, [](void* p) {
        auto* x = static_cast<Oge*>(p);
        // Runs when the item is freed through its handle. Leaving the collection first keeps
        // ogeler from holding a dangling pointer; an item moved out earlier has no sahip and is
        // just deleted.
        if (x->sahip) x->sahip->cikar(x);
        delete x;
    });
}

// Finds the item class by its trimmed name, a blank name meaning TCollectionItem, and fails for an
// unknown class or one that does not descend from it. The checks come before the allocation. The
// caller takes over the result and hands it to wrap with koleksiyonSil.
Koleksiyon* yeniKoleksiyon(Engine& e, const QString& ogeSinifi) {
    const pscript::ClassDesc* c = e.findClass(ogeSinifi.trimmed().isEmpty() ? QStringLiteral("TCollectionItem") : ogeSinifi.trimmed());
    if (!c || !c->inherits(QStringLiteral("TCOLLECTIONITEM")))
        pscript::fail(QStringLiteral("Koleksiyon öğesi sınıfı değil: %1").arg(ogeSinifi), QStringLiteral("EInvalidCast"));
    auto* k = new Koleksiyon;
    k->e = &e;
    k->ogeSinifi = c;
    return k;
}

void koleksiyonSil(void* p) { delete static_cast<Koleksiyon*>(p); }

// ---- TParser

struct Ayristirici {
    QByteArray metin;
    qint64 baslangic = 0; // the stream position of the text's first byte
    // Stands just behind the current token between calls, which is what lets TokenComponentIdent
    // look for a dot directly after a name.
    int konum = 0;        // the next byte to read
    int tokenBas = 0;
    int satir = 1;
    char token = 0;
    QString tokenMetni;
    // The suffix letter of a number such as 12.5s; null if there was none.
    QChar floatTipi;

    // The token kinds, with the same values as the script constants declared in AyristiriciKaydet.
    // A token of any other kind is the character itself.
    static constexpr char toEOF = 0, toSymbol = 1, toString = 2, toInteger = 3, toFloat = 4, toWString = 5;

    // Gives a zero byte past the end, which is neither letter, digit nor quote, so the scanning
    // loops stop there without a bounds test of their own.
    char peek(int ofs = 0) const { return konum + ofs < metin.size() ? metin.at(konum + ofs) : '\0'; }
    [[noreturn]] void hata(const QString& m) const {
        pscript::fail(QStringLiteral("%1 (satır %2)").arg(m).arg(satir), QStringLiteral("EParserError"));
    }

    // Moves to the next token and returns its kind, leaving its start in tokenBas and its text in
    // tokenMetni. Bytes up to the space count as blanks, control bytes included, so a
    // single-character token cannot collide with the codes 0 to 5. At the end of the text it keeps
    // returning toEOF with an empty text.
    char sonraki() {
        // white space and line breaks
        while (konum < metin.size() && uchar(metin.at(konum)) <= ' ') {
            // Lines are counted only here. That is enough, because a quoted text may not contain a
            // line break.
            if (metin.at(konum) == '\n') ++satir;
            ++konum;
        }
        tokenBas = konum;
        tokenMetni.clear();
        floatTipi = QChar();
        if (konum >= metin.size()) return token = toEOF;
        const char c = metin.at(konum);
        // Only ASCII letters and the underscore form names; other bytes outside quotes come out as
        // one-byte tokens.
        auto harf = [](char x) { return (x >= 'A' && x <= 'Z') || (x >= 'a' && x <= 'z') || x == '_'; };
        auto rakam = [](char x) { return x >= '0' && x <= '9'; };
        if (harf(c)) {
            while (harf(peek()) || rakam(peek())) ++konum;
            tokenMetni = QString::fromLatin1(metin.mid(tokenBas, konum - tokenBas));
            return token = toSymbol;
        }
        if (c == '\'' || c == '#') {
            QString s;
            bool genis = false;
            // Joins adjacent quoted parts and character codes into one text: 'It''s'#33 gives
            // It's!. The loop ends at the first byte that is neither a quote nor a #.
            for (;;) {
                if (peek() == '\'') {
                    ++konum;
                    QByteArray parca;
                    for (;;) {
                        // A text still open at a line break or at the end of the input is an
                        // error.
                        if (konum >= metin.size() || peek() == '\n' || peek() == '\r') hata(QStringLiteral("Metin bitmemiş"));
                        if (peek() == '\'') {
                            // Two quotes in a row stand for one quote within the text; a single
                            // one closes the part.
                            if (peek(1) == '\'') {
                                parca += '\'';
                                konum += 2;
                                continue;
                            }
                            ++konum;
                            break;
                        }
                        parca += metin.at(konum++);
                    }
                    // The part is collected as bytes and decoded as a whole, since a UTF-8
                    // character may span several of them.
                    s += QString::fromUtf8(parca);
                } else if (peek() == '#') {
                    ++konum;
                    const int bas = konum;
                    // The code is decimal, or hexadecimal after a $, so #65 and #$41 both give A.
                    bool hex = peek() == '$';
                    if (hex) ++konum;
                    while (rakam(peek()) || (hex && std::isxdigit(uchar(peek())))) ++konum;
                    bool ok = false;
                    const QByteArray kod = metin.mid(bas + (hex ? 1 : 0), konum - bas - (hex ? 1 : 0));
                    const uint n = kod.toUInt(&ok, hex ? 16 : 10);
                    // A # without digits fails here too, because the empty text does not convert.
                    // The upper limit is what one UTF-16 unit can hold.
                    if (!ok || n > 0xFFFF) hata(QStringLiteral("Geçersiz karakter kodu"));
                    if (n > 255) genis = true;
                    s += QChar(char16_t(n));
                } else {
                    break;
                }
            }
            tokenMetni = s;
            // One character above 255 makes the whole text wide: 'ü' (252) stays toString, 'ş'
            // (351) gives toWString.
            for (const QChar ch : s)
                if (ch.unicode() > 255) genis = true;
            return token = genis ? toWString : toString;
        }
        // The $ stays in the token text, which is how tamsayi and ondalik recognise a hexadecimal
        // number.
        if (c == '$') {
            ++konum;
            while (std::isxdigit(uchar(peek()))) ++konum;
            tokenMetni = QString::fromLatin1(metin.mid(tokenBas, konum - tokenBas));
            return token = toInteger;
        }
        // A minus belongs to the number only if a digit follows directly; otherwise it is a token
        // of its own.
        if (rakam(c) || (c == '-' && rakam(peek(1)))) {
            ++konum;
            char t = toInteger;
            while (rakam(peek())) ++konum;
            // A dot needs a digit behind it to count as a fraction, so "1." gives the integer 1
            // and then the token '.'.
            if (peek() == '.' && rakam(peek(1))) {
                t = toFloat;
                ++konum;
                while (rakam(peek())) ++konum;
            }
            // Looks ahead for a complete exponent before taking the e. The step of 2 passes the e
            // and the sign or first digit, so 1e5 and 1e+5 are both read whole.
            if ((peek() == 'e' || peek() == 'E') && (rakam(peek(1)) || ((peek(1) == '+' || peek(1) == '-') && rakam(peek(2))))) {
                t = toFloat;
                konum += 2;
                while (rakam(peek())) ++konum;
            }
            tokenMetni = QString::fromLatin1(metin.mid(tokenBas, konum - tokenBas));
            // A suffix letter makes even a whole number a float and is left out of the text: 3c
            // gives toFloat with the text 3 and the suffix in floatTipi.
            if (const char s = peek(); s == 's' || s == 'S' || s == 'c' || s == 'C' || s == 'd' || s == 'D') {
                t = toFloat;
                floatTipi = QChar::fromLatin1(s);
                ++konum;
            }
            return token = t;
        }
        ++konum;
        tokenMetni = QString(QChar::fromLatin1(c));
        return token = c;
    }

    // The current token as an integer: $1F gives 31. It fails for other token kinds and for
    // numbers that do not fit 64 bits; the token is not consumed.
    qint64 tamsayi() const {
        if (token != toInteger) hata(QStringLiteral("Sayı bekleniyor"));
        bool ok = false;
        const qint64 n = tokenMetni.startsWith(QLatin1Char('$')) ? tokenMetni.mid(1).toLongLong(&ok, 16) : tokenMetni.toLongLong(&ok);
        if (!ok) hata(QStringLiteral("Geçersiz sayı: %1").arg(tokenMetni));
        return n;
    }
    long double ondalik() const {
        if (token != toFloat && token != toInteger) hata(QStringLiteral("Sayı bekleniyor"));
        if (token == toInteger && tokenMetni.startsWith(QLatin1Char('$'))) return static_cast<long double>(tamsayi());
        bool ok = false;
        const double d = tokenMetni.toDouble(&ok); // the text's own "." notation, never the locale
        if (!ok) hata(QStringLiteral("Geçersiz sayı: %1").arg(tokenMetni));
        return d;
    }
    // Returns quietly if the current token is of kind t; otherwise fails with a message that names
    // what was expected and the line.
    void bekle(char t) const {
        if (token == t) return;
        switch (t) {
        case toSymbol: hata(QStringLiteral("Tanımlayıcı bekleniyor"));
        case toString:
        case toWString: hata(QStringLiteral("Metin bekleniyor"));
        case toInteger:
        case toFloat: hata(QStringLiteral("Sayı bekleniyor"));
        default: hata(QStringLiteral("'%1' bekleniyor").arg(QChar::fromLatin1(t)));
        }
    }
};

Ayristirici& ay(ObjectHandle& h) { return *static_cast<Ayristirici*>(h.get()); }

} // namespace

void KoleksiyonSiniflariKaydet(Engine& e) {
    // A second call on the same engine does nothing. TPersistent is added only if the engine does
    // not have it yet, and each parent class is added before the classes that name it.
    if (e.findClass(QStringLiteral("TCollection"))) return;
    if (!e.findClass(QStringLiteral("TPersistent"))) e.addClass(QStringLiteral("TPersistent"), QStringLiteral("TObject"));
    pscript::ClassDesc* c = e.addClass(QStringLiteral("TCollection"), QStringLiteral("TPersistent"));
    pscript::ClassDesc* o = e.addClass(QStringLiteral("TCollectionItem"), QStringLiteral("TPersistent"));
    pscript::ClassDesc* oc = e.addClass(QStringLiteral("TOwnedCollection"), QStringLiteral("TCollection"));
    // the item class by its name ('' for TCollectionItem): scripts have no class references
    e.addConstructor(c, QStringLiteral("constructor Create(const ItemClass: string);"), [](Engine& x, const pscript::ClassDesc& cls, A a, int) {
        return x.wrap(yeniKoleksiyon(x, pscript::toStr(*a[0])), &cls, koleksiyonSil);
    });
    e.addConstructor(oc, QStringLiteral("constructor Create(AOwner: TPersistent; const ItemClass: string);"),
                     [](Engine& x, const pscript::ClassDesc& cls, A a, int) {
                         Koleksiyon* k = yeniKoleksiyon(x, pscript::toStr(*a[1]));
                         k->sahibi = *a[0];
                         return x.wrap(k, &cls, koleksiyonSil);
                     });
    e.addMethod(oc, QStringLiteral("function Owner: TPersistent;"), [](Engine&, ObjectHandle& h, A, int) {
        const Value& s = kol(h).sahibi;
        // The owner may have been freed while the collection lives on; nil is returned then
        // instead of a dead handle.
        return s.obj() && s.obj()->alive() ? s : Value::nil();
    });
    e.addMethod(c, QStringLiteral("function Add: TCollectionItem;"),
                [](Engine& x, ObjectHandle& h, A, int) { return yeniOge(x, kol(h), int(kol(h).ogeler.size())); });
    e.addMethod(c, QStringLiteral("function Insert(Index: Integer): TCollectionItem;"), [](Engine& x, ObjectHandle& h, A a, int) {
        return yeniOge(x, kol(h), kol(h).gecerli(pscript::toInt(*a[0]), true));
    });
    e.addMethod(c, QStringLiteral("procedure Delete(Index: Integer);"), [](Engine& x, ObjectHandle& h, A a, int) {
        Koleksiyon& k = kol(h);
        Oge* g = k.ogeler[size_t(k.gecerli(pscript::toInt(*a[0])))];
        // Out of the list first, then the handle released, then the memory freed, so neither the
        // collection nor a script keeps a usable pointer to the item.
        k.cikar(g);
        x.released(g);
        delete g;
        return Value();
    });
    e.addMethod(c, QStringLiteral("procedure Clear;"), [](Engine& x, ObjectHandle& h, A, int) {
        Koleksiyon& k = kol(h);
        // Takes items from the back, so nothing has to be shifted. The id counter is not reset:
        // after clearing items 0, 1 and 2 the next one gets id 3.
        while (!k.ogeler.empty()) {
            Oge* g = k.ogeler.back();
            k.cikar(g);
            x.released(g);
            delete g;
        }
        return Value();
    });
    e.addMethod(c, QStringLiteral("procedure BeginUpdate;"), [](Engine&, ObjectHandle& h, A, int) {
        ++kol(h).guncelleme;
        return Value();
    });
    e.addMethod(c, QStringLiteral("procedure EndUpdate;"), [](Engine&, ObjectHandle& h, A, int) {
        // Surplus calls to EndUpdate leave the counter at 0 and do not push it below.
        kol(h).guncelleme = std::max(0, kol(h).guncelleme - 1);
        return Value();
    });
    e.addProperty(c, QStringLiteral("property UpdateCount: Integer"),
                  [](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromInt(kol(h).guncelleme); });
    e.addMethod(c, QStringLiteral("function FindItemID(ID: Integer): TCollectionItem;"), [](Engine& x, ObjectHandle& h, A a, int) {
        Koleksiyon& k = kol(h);
        for (Oge* g : k.ogeler)
            if (g->id == pscript::toInt(*a[0])) return x.wrap(g, k.ogeSinifi);
        return Value::nil();
    });
    e.addProperty(c, QStringLiteral("property Count: Integer"),
                  [](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromInt(qint64(kol(h).ogeler.size())); });
    e.addProperty(c, QStringLiteral("property ItemClassName: string"),
                  [](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromStr(kol(h).ogeSinifi->name); });
    e.addProperty(c, QStringLiteral("property Items[Index: Integer]: TCollectionItem default"),
                  [](Engine& x, ObjectHandle& h, const QString&, A a, int) {
                      Koleksiyon& k = kol(h);
                      return x.wrap(k.ogeler[size_t(k.gecerli(pscript::toInt(*a[0])))], k.ogeSinifi);
                  });

    // Appends to the given collection. The item gets the collection's own item class, not the
    // class the constructor was called on. A nil collection fails.
    e.addConstructor(o, QStringLiteral("constructor Create(Collection: TCollection);"), [](Engine& x, const pscript::ClassDesc&, A a, int) {
        ObjectHandle* k = a[0]->obj();
        if (!k) pscript::fail(QStringLiteral("Koleksiyonsuz öğe oluşturulamaz."), QStringLiteral("EInvalidOperation"));
        Koleksiyon& kk = *static_cast<Koleksiyon*>(k->get());
        return yeniOge(x, kk, int(kk.ogeler.size()));
    });
    // The item's collection for operations that need one; fails if the item is in none. Reading
    // Index does not go through here and gives -1 instead.
    auto bagli = [](ObjectHandle& h) -> Koleksiyon& {
        Oge& g = oge(h);
        if (!g.sahip) pscript::fail(QStringLiteral("Öğe bir koleksiyonda değil."), QStringLiteral("EInvalidOperation"));
        return *g.sahip;
    };
    e.addProperty(o, QStringLiteral("property ID: Integer"),
                  [](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromInt(oge(h).id); });
    e.addProperty(
        o, QStringLiteral("property Index: Integer"),
        [](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromInt(oge(h).sahip ? oge(h).sahip->sira(&oge(h)) : -1); },
        [bagli](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) {
            Koleksiyon& k = bagli(h);
            // Checked before the list is touched, so a bad index changes nothing. The item then
            // ends up exactly at the given index: moving A to 2 in A, B, C, D leaves B, C, D after
            // the erase and B, C, A, D after the insert.
            const int yeni = k.gecerli(pscript::toInt(v));
            Oge* g = &oge(h);
            k.ogeler.erase(k.ogeler.begin() + k.sira(g));
            k.ogeler.insert(k.ogeler.begin() + yeni, g);
        });
    e.addProperty(
        o, QStringLiteral("property DisplayName: string"),
        [](Engine&, ObjectHandle& h, const QString&, A, int) {
            // Assigning an empty text therefore brings the class name back.
            return Value::fromStr(oge(h).ad.isEmpty() ? (h.cls ? h.cls->name : QString()) : oge(h).ad);
        },
        [](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) { oge(h).ad = pscript::toStr(v); });
    e.addProperty(
        o, QStringLiteral("property Collection: TCollection"),
        [](Engine& x, ObjectHandle& h, const QString&, A, int) {
            Koleksiyon* k = oge(h).sahip;
            return k ? x.wrap(k, x.findClass(QStringLiteral("TCollection"))) : Value::nil();
        },
        [](Engine& x, ObjectHandle& h, const QString&, A, int, const Value& v) {
            // moves the item into another collection (nil: out of every one, freed with the engine)
            Oge& g = oge(h);
            Koleksiyon* yeni = nullptr;
            if (ObjectHandle* k = v.obj()) yeni = static_cast<Koleksiyon*>(k->get());
            // Assigning the current collection keeps both the position and the id.
            if (yeni == g.sahip) return;
            // The target's limit is checked before the item leaves its old collection, so a
            // failure leaves it where it was.
            if (yeni) x.checkArray(qint64(yeni->ogeler.size()) + 1);
            if (g.sahip) g.sahip->cikar(&g);
            if (yeni) {
                g.sahip = yeni;
                // Ids count per collection, so the item takes a new one from the target and goes
                // to its end.
                g.id = yeni->sonId++;
                yeni->ogeler.push_back(&g);
            }
        });
}

void AyristiriciKaydet(Engine& e) {
    if (e.findClass(QStringLiteral("TParser"))) return;
    e.addDeclarations(QStringLiteral("const toEOF = #0; toSymbol = #1; toString = #2; toInteger = #3; toFloat = #4; toWString = #5;"));
    pscript::ClassDesc* p = e.addClass(QStringLiteral("TParser"), QStringLiteral("TObject"));
    e.addConstructor(p, QStringLiteral("constructor Create(Stream: TStream);"), [](Engine& x, const pscript::ClassDesc& cls, A a, int) {
        // Reading starts at the stream's current position. The remaining length is checked before
        // the text is loaded; a sequential device has no usable position, so its available bytes
        // are taken instead.
        QIODevice& d = AkisCihazi(*a[0]);
        auto y = std::make_unique<Ayristirici>();
        y->baslangic = d.pos();
        x.checkText(d.isSequential() ? d.bytesAvailable() : d.size() - d.pos());
        y->metin = d.readAll();
        // Reads the first token at once, so Token is valid without a call to NextToken. This can
        // fail on bad text, and until wrap takes over the unique_ptr frees the parser in that
        // case.
        y->sonraki();
        return x.wrap(y.release(), &cls, [](void* q) { delete static_cast<Ayristirici*>(q); });
    });
    // Registers a read-only property from a function on the parser. The engine is captured by
    // reference only for the registration; the stored callback keeps just f.
    auto ro = [&e, p](const char* baslik, std::function<Value(Ayristirici&)> f) {
        e.addProperty(p, QLatin1String(baslik), [f](Engine&, ObjectHandle& h, const QString&, A, int) { return f(ay(h)); });
    };
    ro("property Token: Char", [](Ayristirici& y) { return Value::fromStr(QString(QChar::fromLatin1(y.token))); });
    // A position in the stream, not in the loaded text: with reading begun at 100 and the token at
    // offset 7 it is 107.
    ro("property SourcePos: Integer", [](Ayristirici& y) { return Value::fromInt(y.baslangic + y.tokenBas); });
    ro("property SourceLine: Integer", [](Ayristirici& y) { return Value::fromInt(y.satir); });
    ro("property FloatType: Char", [](Ayristirici& y) { return Value::fromStr(y.floatTipi.isNull() ? QString(QChar(0)) : QString(y.floatTipi)); });
    auto fn = [&e, p](const char* baslik, std::function<Value(Ayristirici&, A)> f) {
        e.addMethod(p, QLatin1String(baslik), [f](Engine&, ObjectHandle& h, A a, int) { return f(ay(h), a); });
    };
    fn("function NextToken: Char;", [](Ayristirici& y, A) { return Value::fromStr(QString(QChar::fromLatin1(y.sonraki()))); });
    fn("function TokenString: string;", [](Ayristirici& y, A) { return Value::fromStr(y.tokenMetni); });
    fn("function TokenWideString: string;", [](Ayristirici& y, A) { return Value::fromStr(y.tokenMetni); });
    fn("function TokenInt: Int64;", [](Ayristirici& y, A) { return Value::fromInt(y.tamsayi()); });
    fn("function TokenFloat: Extended;", [](Ayristirici& y, A) { return Value::fromFloat(y.ondalik()); });
    fn("function TokenComponentIdent: string;", [](Ayristirici& y, A) {
        // Name or Name.Sub.Sub as one text
        y.bekle(Ayristirici::toSymbol);
        QString s = y.tokenMetni;
        // The dot must follow the name directly, but sonraki skips blanks after it, so "A. B"
        // gives A.B while "A .B" stops at A. Afterwards the last part is the current token.
        while (y.peek() == '.') {
            ++y.konum;
            if (y.sonraki() != Ayristirici::toSymbol) y.bekle(Ayristirici::toSymbol);
            s += QLatin1Char('.') + y.tokenMetni;
        }
        return Value::fromStr(s);
    });
    fn("function TokenSymbolIs(const S: string): Boolean;", [](Ayristirici& y, A a) {
        return Value::fromBool(y.token == Ayristirici::toSymbol && y.tokenMetni.compare(pscript::toStr(*a[0]), Qt::CaseInsensitive) == 0);
    });
    fn("procedure CheckToken(T: Char);", [](Ayristirici& y, A a) {
        const QString t = pscript::toStr(*a[0]);
        // An empty text counts as the zero character, that is toEOF.
        y.bekle(t.isEmpty() ? '\0' : char(t.at(0).unicode()));
        return Value();
    });
    fn("procedure CheckTokenSymbol(const S: string);", [](Ayristirici& y, A a) {
        const QString s = pscript::toStr(*a[0]);
        if (y.token != Ayristirici::toSymbol || y.tokenMetni.compare(s, Qt::CaseInsensitive) != 0) y.hata(QStringLiteral("%1 bekleniyor").arg(s));
        return Value();
    });
    // The return type is written out because the body never returns; without it the lambda would
    // return void and not fit the function type fn takes.
    fn("procedure Error(const Ident: string);", [](Ayristirici& y, A a) -> Value { y.hata(pscript::toStr(*a[0])); });
    fn("procedure ErrorStr(const Message: string);", [](Ayristirici& y, A a) -> Value { y.hata(pscript::toStr(*a[0])); });
}

} // namespace betik
