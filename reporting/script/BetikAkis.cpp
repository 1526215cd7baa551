/*
 * Gives scripts byte streams in memory or on a file, and two input dialogs. Each script stream
 * object owns one Akis, whose QIODevice does the reading, writing and positioning for the shared
 * TStream members. The memory classes also work directly on the byte array under that device, so
 * they set the position again after replacing its contents. Script-supplied file names go through
 * the YolDenetimi check before a file is opened. The dialogs are registered separately and fetch
 * their host component at each call.
 */
#include "reporting/script/BetikAkis.h"

#include "core/general/ZtGenel.h"
#include "platform/script/ScriptEngine.h"

#include <QBuffer>
#include <QFile>
#include <algorithm>
#include <memory>

using pscript::Engine;
using pscript::ObjectHandle;
using pscript::Value;

namespace betik {

namespace {

using A = Value* const*;

// A stream: a buffer in memory or a file.
struct Akis {
    // Must stay declared before cihaz: members are destroyed in reverse order, so the QBuffer
    // pointing at this array goes first. An Akis must also keep its address, which is why it is
    // handled through unique_ptr. For a file stream the array stays empty.
    QByteArray veri;
    std::unique_ptr<QIODevice> cihaz;
    explicit Akis(std::unique_ptr<QIODevice> d = {}) : cihaz(std::move(d)) {
        if (!cihaz) {
            auto* b = new QBuffer(&veri);
            b->open(QIODevice::ReadWrite);
            cihaz.reset(b);
        }
    }
    bool bellek() const { return dynamic_cast<QBuffer*>(cihaz.get()) != nullptr; }
};

Akis& ak(ObjectHandle& h) { return *static_cast<Akis*>(h.get()); }

// Ownership passes to the engine's handle here; the deleter given to wrap frees the Akis, and with
// it the device.
Value yeni(Engine& e, const pscript::ClassDesc& c, std::unique_ptr<Akis> a) {
    return e.wrap(a.release(), &c, [](void* p) { delete static_cast<Akis*>(p); });
}

// Does not return, so callers use the checked value straight afterwards. Stream failures carry the
// EStreamError class name; a refused path is raised without it.
[[noreturn]] void hata(const QString& m) { pscript::fail(m, QStringLiteral("EStreamError")); }

} // namespace

// An empty Izinli refuses every path instead of allowing all. The returned check gives no result:
// it either returns or raises the script error, so it must be called before the file is touched.
std::function<void(const QString&)> YolDenetimi(std::function<bool(const QString&)> Izinli) {
    return [Izinli = std::move(Izinli)](const QString& yol) {
        if (!Izinli || !Izinli(yol)) pscript::fail(QStringLiteral("Betik bu klasöre erişemez: %1").arg(yol));
    };
}

// Lets host code use a script stream as a plain QIODevice. The class test must come before the
// cast in ak, which checks nothing itself. The device still belongs to the script object, so the
// reference must not outlive it.
QIODevice& AkisCihazi(const Value& v) {
    ObjectHandle* h = v.obj();
    if (!h || !h->cls || !h->cls->inherits(QStringLiteral("TSTREAM"))) hata(QStringLiteral("Akış yok."));
    return *ak(*h).cihaz;
}

void AkisSiniflariKaydet(Engine& e, std::function<bool(const QString& Yol)> Izinli) {
    // A second registration on the same engine changes nothing, so the path rule of the first call
    // stays in force.
    if (e.findClass(QStringLiteral("TStream"))) return;
    auto denetle = YolDenetimi(Izinli);
    // Seek and the TFileStream constructor compare against these values as bare numbers; change
    // both sides together.
    e.addDeclarations(QStringLiteral("const fmCreate = $FF00; fmOpenRead = 0; fmOpenWrite = 1; fmOpenReadWrite = 2;"
                                     "fmShareDenyNone = $40; faReadOnly = 1; faHidden = 2; faDirectory = 16; faArchive = 32;"
                                     "faAnyFile = $3F; soFromBeginning = 0; soFromCurrent = 1; soFromEnd = 2;"));
    pscript::ClassDesc* st = e.addClass(QStringLiteral("TStream"), QStringLiteral("TObject"));
    e.addProperty(
        st, QStringLiteral("property Position: Int64"),
        [](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromInt(ak(h).cihaz->pos()); },
        [](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) {
            // Keeps the position within 0..size: in a 10-byte stream, 50 becomes 10 and -1 becomes
            // 0.
            ak(h).cihaz->seek(std::clamp<qint64>(pscript::toInt(v), 0, ak(h).cihaz->size()));
        });
    e.addProperty(
        st, QStringLiteral("property Size: Int64"),
        [](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromInt(ak(h).cihaz->size()); },
        [](Engine& x, ObjectHandle& h, const QString&, A, int, const Value& v) {
            const qint64 n = std::max<qint64>(0, pscript::toInt(v));
            x.checkText(n);
            Akis& a = ak(h);
            if (a.bellek()) {
                // The array is resized behind the QBuffer, so the position is saved and then
                // limited to the new end: at position 8, a cut to 5 bytes leaves it at 5.
                const qint64 p = a.cihaz->pos();
                a.veri.resize(n);
                a.cihaz->seek(std::min(p, n));
            } else if (auto* f = dynamic_cast<QFile*>(a.cihaz.get()); !f || !f->resize(n)) {
                hata(QStringLiteral("Akışın boyu değiştirilemedi."));
            }
        });
    e.addMethod(st, QStringLiteral("function Seek(Offset: Int64; Origin: Word): Int64;"), [](Engine&, ObjectHandle& h, A a, int) {
        QIODevice& d = *ak(h).cihaz;
        const qint64 o = pscript::toInt(*a[0]);
        // Origin 1 counts from the current position, 2 from the end, and any other value from the
        // start. With 10 bytes, offset -3 from the end gives 7, while -20 gives -10, which is then
        // clamped to 0.
        const qint64 p = pscript::toInt(*a[1]) == 1 ? d.pos() + o : pscript::toInt(*a[1]) == 2 ? d.size() + o : o;
        d.seek(std::clamp<qint64>(p, 0, d.size()));
        return Value::fromInt(d.pos());
    });
    e.addMethod(st, QStringLiteral("function CopyFrom(Source: TStream; Count: Int64): Int64;"), [](Engine& x, ObjectHandle& h, A a, int) {
        ObjectHandle* k = a[0]->obj();
        if (!k || !k->cls || !k->cls->inherits(QStringLiteral("TSTREAM"))) hata(QStringLiteral("Kaynak akış yok."));
        QIODevice& src = *ak(*k).cihaz;
        qint64 n = pscript::toInt(*a[1]);
        // A count of zero or less copies the whole source from its beginning; a positive count
        // starts at the source's current position.
        if (n <= 0) {
            src.seek(0);
            n = src.size();
        }
        x.checkText(n);
        // The block is read completely before anything is written, so a short read leaves the
        // target unchanged. With 2 bytes left and a count of 5, this raises an error.
        const QByteArray b = src.read(n);
        if (b.size() != n) hata(QStringLiteral("Akış okuma hatası."));
        if (ak(h).cihaz->write(b) != b.size()) hata(QStringLiteral("Akış yazma hatası."));
        return Value::fromInt(n);
    });
    // Count is in bytes, not characters: "ş" takes two in UTF-8, and a count ending inside it does
    // not decode to that letter. Unlike CopyFrom, reaching the end early just returns a shorter
    // string.
    e.addMethod(st, QStringLiteral("function ReadString(Count: Integer): string;"), [](Engine& x, ObjectHandle& h, A a, int) {
        const qint64 n = std::max<qint64>(0, pscript::toInt(*a[0]));
        x.checkText(n);
        return Value::fromStr(QString::fromUtf8(ak(h).cihaz->read(n)));
    });
    // Writes only the UTF-8 bytes, with no length or terminator, so a reader has to know the byte
    // count.
    e.addMethod(st, QStringLiteral("procedure WriteString(const AString: string);"), [](Engine&, ObjectHandle& h, A a, int) {
        const QByteArray b = pscript::toStr(*a[0]).toUtf8();
        if (ak(h).cihaz->write(b) != b.size()) hata(QStringLiteral("Akış yazma hatası."));
        return Value();
    });

    pscript::ClassDesc* ms = e.addClass(QStringLiteral("TMemoryStream"), QStringLiteral("TStream"));
    e.addConstructor(ms, QStringLiteral("constructor Create;"),
                     [](Engine& x, const pscript::ClassDesc& c, A, int) { return yeni(x, c, std::make_unique<Akis>()); });
    e.addMethod(ms, QStringLiteral("procedure Clear;"), [](Engine&, ObjectHandle& h, A, int) {
        ak(h).veri.clear();
        ak(h).cihaz->seek(0);
        return Value();
    });
    // The path check, the open and the size check come before the assignment, so a failure in them
    // leaves the old contents in place. The QBuffer sees the new bytes because it points at veri
    // itself.
    e.addMethod(ms, QStringLiteral("procedure LoadFromFile(const FileName: string);"), [denetle](Engine& x, ObjectHandle& h, A a, int) {
        const QString yol = pscript::toStr(*a[0]);
        denetle(yol);
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly)) hata(QStringLiteral("Dosya açılamadı: %1").arg(yol));
        x.checkText(f.size());
        ak(h).veri = f.readAll();
        ak(h).cihaz->seek(0);
        return Value();
    });
    // Writes the whole array whatever the current position, which stays unchanged. An existing
    // file is emptied on opening.
    e.addMethod(ms, QStringLiteral("procedure SaveToFile(const FileName: string);"), [denetle](Engine&, ObjectHandle& h, A a, int) {
        const QString yol = pscript::toStr(*a[0]);
        denetle(yol);
        QFile f(yol);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(ak(h).veri) != ak(h).veri.size())
            hata(QStringLiteral("Dosya yazılamadı: %1").arg(yol));
        return Value();
    });
    pscript::ClassDesc* ss = e.addClass(QStringLiteral("TStringStream"), QStringLiteral("TStream"));
    e.addConstructor(ss, QStringLiteral("constructor Create(const AString: string);"), [](Engine& x, const pscript::ClassDesc& c, A a, int) {
        auto s = std::make_unique<Akis>();
        s->veri = pscript::toStr(*a[0]).toUtf8();
        // The position starts before the initial text, so writing overwrites it: "abc" followed by
        // WriteString('X') gives "Xbc".
        s->cihaz->seek(0);
        return yeni(x, c, std::move(s));
    });
    // Returns the whole contents decoded from UTF-8, without using or moving the position.
    e.addProperty(ss, QStringLiteral("property DataString: string"), [](Engine&, ObjectHandle& h, const QString&, A, int) {
        return Value::fromStr(QString::fromUtf8(ak(h).veri));
    });
    pscript::ClassDesc* fs = e.addClass(QStringLiteral("TFileStream"), QStringLiteral("TStream"));
    e.addConstructor(fs, QStringLiteral("constructor Create(const AFileName: string; Mode: Word);"),
                     [denetle](Engine& x, const pscript::ClassDesc& c, A a, int) {
                         const QString yol = pscript::toStr(*a[0]);
                         denetle(yol);
                         // Only the fmCreate byte and the two lowest bits count; sharing bits are
                         // ignored. For example, $42 (fmOpenReadWrite with fmShareDenyNone) gives
                         // 2, read and write. fmCreate has to be tested first, as its low bits are
                         // 0 and would otherwise mean read only.
                         const qint64 kip = pscript::toInt(*a[1]);
                         QIODevice::OpenMode m = QIODevice::ReadOnly;
                         if ((kip & 0xFF00) == 0xFF00) m = QIODevice::ReadWrite | QIODevice::Truncate; // fmCreate
                         else if ((kip & 3) == 1) m = QIODevice::WriteOnly;
                         else if ((kip & 3) == 2) m = QIODevice::ReadWrite;
                         auto f = std::make_unique<QFile>(yol);
                         if (!f->open(m)) hata(QStringLiteral("Dosya açılamadı: %1").arg(yol));
                         return yeni(x, c, std::make_unique<Akis>(std::move(f)));
                     });
}

void GirdiDiyaloglariKaydet(Engine& e, std::function<TZtGenelCmp*()> Genel) {
    // The component is looked up at each dialog, so it may be assigned or replaced after
    // registration. A missing supplier and a null result both end in the same script error.
    auto genel = [Genel]() -> TZtGenelCmp& {
        TZtGenelCmp* g = Genel ? Genel() : nullptr;
        if (!g) pscript::fail(QStringLiteral("Betiğin genel bileşeni atanmamış."));
        return *g;
    };
    e.addFunction(QStringLiteral("function InputBox(const ACaption, APrompt, ADefault: string): string;"), [genel](Engine&, A a, int) {
        QString v = pscript::toStr(*a[2]);
        // On cancel the default is read again from the argument, so the result does not depend on
        // what the dialog left in v.
        if (!genel().InputQuery(pscript::toStr(*a[0]), pscript::toStr(*a[1]), v)) v = pscript::toStr(*a[2]);
        return Value::fromStr(v);
    });
    e.addFunction(QStringLiteral("function InputQuery(const ACaption, APrompt: string; var Value: string): Boolean;"),
                  [genel](Engine&, A a, int) {
                      QString v = pscript::toStr(*a[2]);
                      const bool ok = genel().InputQuery(pscript::toStr(*a[0]), pscript::toStr(*a[1]), v);
                      // The argument is the caller's own variable; it is written only on
                      // acceptance, so cancelling keeps its old value.
                      if (ok) *a[2] = Value::fromStr(v);
                      return Value::fromBool(ok);
                  });
}

} // namespace betik
