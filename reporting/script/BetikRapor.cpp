/*
 * Lets scripts read and change a report's design objects and hook its print events. A RaporVekili
 * stands for one design object, or for a built report without a form: property writes go into the
 * design text and are then copied to whatever the run has built, while event routines are kept by
 * name and chained into the built object's callbacks. RaporBaglami owns these proxies and drops
 * them when the form changes; handlers set before the build are attached by Kuruldu. The
 * registration code ties script classes to accessors that cast a handle back to the proxy or to
 * one of its nested parts.
 */
#include "reporting/script/BetikRapor.h"

#include "platform/report/BandReport.h"
#include "platform/script/ScriptEngine.h"
#include "reporting/engine/DizaynPreviewU.h"
#include "reporting/engine/RaporNesnesi.h"
#include "reporting/script/BetikGrafik.h"
#include "reporting/script/BetikVeri.h"

#include <QHash>
#include <algorithm>
#include <QSet>
#include <map>

using pscript::Engine;
using pscript::ObjectHandle;
using pscript::Value;

namespace betik {

namespace {

using A = Value* const*;

// Values are in TColor order, with red in the lowest byte: clRed is 0x0000FF and clBlue is
// 0xFF0000. The keys are matched case-sensitively.
const std::map<QString, qint64>& renkAdlari() {
    static const std::map<QString, qint64> t{
        {"clBlack", 0x000000},  {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clOlive", 0x008080},
        {"clNavy", 0x800000},   {"clPurple", 0x800080}, {"clTeal", 0x808000},  {"clGray", 0x808080},
        {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF},    {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
        {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00}, {"clWhite", 0xFFFFFF}};
    return t;
}

// A design colour (a name or a number, decimal or $BBGGRR) as TColor.
qint64 renkDegeri(const QString& s) {
    // "clRed", "$0000FF" and "255" all give 255. Text that is neither a known name nor a number
    // gives 0, which is black.
    if (const auto it = renkAdlari().find(s.trimmed()); it != renkAdlari().end()) return it->second;
    bool ok = false;
    const qint64 n = s.startsWith(QLatin1Char('$')) ? s.mid(1).toLongLong(&ok, 16) : s.toLongLong(&ok);
    return ok ? n : 0;
}

// The position in this list is the script's ordinal for the style, both when reading and when
// writing, so bsClear has to stay at 1.
const QStringList kFircaStilleri{"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal", "bsBDiagonal", "bsCross",
                                 "bsDiagCross"};
// The position here is the bit number in the script's set: fsBold is bit 0 and fsStrikeOut is bit
// 3.
const QStringList kFontStilleri{"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};

} // namespace

// A design object (or a built report without a form) as a script object.
struct RaporVekili {
    // The owner of this proxy; cagir reaches the engine and the error report through it. The
    // nested parts below store this proxy's address, so a proxy must not be copied or moved, which
    // is why it is held by shared_ptr.
    RaporBaglami* baglam = nullptr;
    rapor::TDizaynPreviewF* form = nullptr;
    // Expires with the form. It has to be tested before form or nesne is used, since both are
    // plain pointers.
    std::weak_ptr<void> omur;
    // A weak reference to itself that bagla copies into print callbacks. A strong one would keep
    // the proxy alive for good.
    std::weak_ptr<RaporVekili> kendi;
    // Null for a report without a form; reads and writes of the design then end in a script error
    // from tasarim.
    rapor::TRaporNesnesi* nesne = nullptr;
    report::PageReport* rapor = nullptr; // a report handed over without a form
    const pscript::ClassDesc* cls = nullptr;
    // Looked up again on each call, so a handler can be replaced or cleared after it was attached.
    QHash<QString, Value> olaylar; // upper-case event name: the script routine
    // Attaching wraps the previous callback, so doing it twice for one event would run the script
    // handler twice per print.
    QSet<QString> baglanan;        // events attached to what was built

    // Font, Pen and Brush of the design: members under their prefix.
    struct Arac : CizimAraci {
        // The tool is a member of the proxy it points to, so this pointer lives exactly as long as
        // the tool.
        RaporVekili* v;
        QString onek;
        Arac(RaporVekili* v_, const char* o) : v(v_), onek(QLatin1String(o)) {}
        // The design keeps text under names such as "Pen.Width"; this joins prefix and member,
        // reads the text and turns it into the type the script expects. The read goes through oku,
        // so a freed form or an unknown member ends in a script error.
        Value Oku(const QString& uye) const override {
            const QString u = pscript::identUpper(uye);
            const QString d = v->oku(onek + QLatin1Char('.') + uye);
            if (u == QLatin1String("COLOR")) return Value::fromInt(renkDegeri(d));
            // Sizes may have decimals in the design and are rounded: "9.6" gives 10.
            if (u == QLatin1String("SIZE") || u == QLatin1String("WIDTH")) return Value::fromInt(qRound(d.toDouble()));
            // An unknown brush style gives -1 from indexOf and is raised to 0, bsSolid.
            if (u == QLatin1String("STYLE") && onek == QLatin1String("Brush")) return Value::fromInt(std::max<qsizetype>(0, kFircaStilleri.indexOf(d)));
            if (u == QLatin1String("STYLE")) {
                Value s;
                s.k = pscript::VK::Set;
                auto b = std::make_shared<pscript::SetData>();
                // The style text is searched for each name, so "[fsBold,fsItalic]" sets bits 0 and
                // 1.
                for (int i = 0; i < kFontStilleri.size(); ++i) b->bits.set(size_t(i), d.contains(kFontStilleri[i]));
                s.p = b;
                return s;
            }
            return Value::fromStr(d);
        }
        // The reverse of Oku. A colour is stored as a decimal number, which renkDegeri reads back;
        // a negative size becomes 0 and a brush ordinal outside the list becomes bsSolid. Going
        // through yaz also carries the change to what is already built.
        void Yaz(const QString& uye, const Value& x) override {
            const QString u = pscript::identUpper(uye);
            QString d;
            if (u == QLatin1String("COLOR")) d = QString::number(pscript::toInt(x));
            else if (u == QLatin1String("SIZE") || u == QLatin1String("WIDTH")) d = QString::number(std::max<qint64>(0, pscript::toInt(x)));
            else if (u == QLatin1String("STYLE") && onek == QLatin1String("Brush"))
                d = kFircaStilleri.value(int(pscript::toInt(x)), kFircaStilleri[0]);
            else if (u == QLatin1String("STYLE")) {
                QStringList l;
                if (const pscript::SetData* s = x.set())
                    for (int i = 0; i < kFontStilleri.size(); ++i)
                        if (s->bits.test(size_t(i))) l << kFontStilleri[i];
                // Bits 0 and 2 give "[fsBold,fsUnderline]" and an empty set gives "[]", the form
                // that Oku searches.
                d = QLatin1Char('[') + l.join(QLatin1Char(',')) + QLatin1Char(']');
            } else d = pscript::toStr(x);
            v->yaz(onek + QLatin1Char('.') + uye, d);
        }
    } font{this, "Font"}, pen{this, "Pen"}, brush{this, "Brush"};
    // The report's Page: its members are the design's "Page." properties.
    struct Sayfa {
        // The part is a member of its own so that it has an address a handle can hold and an
        // accessor can cast back to this exact type; v then leads to the proxy. Yazici and Denetci
        // work the same way.
        RaporVekili* v;
    } sayfa{this};
    // The report's QRPrinter: what the run built and printed.
    struct Yazici {
        RaporVekili* v;
    } yazici{this};
    // A sub-detail's Controller: the built band that drives its rows.
    struct Denetci {
        RaporVekili* v;
    } denetci{this};

    QString sinifAdi() const { return cls ? cls->name : QStringLiteral("TQuickRep"); }
    // With a form, its lifetime decides; without one, only a set report pointer is asked for, and
    // such proxies are ended by FormsuzlariBirak or FormAta. Code after a fail call relies on it
    // not returning, here and in the methods below.
    void canli() const {
        if (form ? omur.expired() : !rapor) pscript::fail(QStringLiteral("Nesne serbest bırakılmış: %1").arg(sinifAdi()));
    }
    QString ad() const { return nesne ? nesne->Name : rapor ? rapor->Name : QString(); }
    // Null when the form has not built a report under this name. Callers must test for that,
    // except for a proxy without a form, where the pointer checked by canli is returned.
    report::PageReport* kurulanRapor() const {
        canli();
        return rapor ? rapor : form->KurulanRapor(nesne->Name);
    }
    // Null both for a report without a form and for a band that is not built.
    report::Band* kurulanBant() const {
        canli();
        return nesne ? form->KurulanBant(nesne->Name) : nullptr;
    }
    // The gate to the design for oku and yaz: it checks the lifetime first and then that a design
    // object exists. The member name is used only in the error text.
    rapor::TRaporNesnesi& tasarim(const QString& uye) const {
        canli();
        if (!nesne) pscript::fail(QStringLiteral("Bu rapor nesnesi bu üyeye sahip değil: %1").arg(uye));
        return *nesne;
    }
    QString oku(const QString& ozellik) const {
        rapor::TRaporNesnesi& n = tasarim(ozellik);
        if (!n.Has(ozellik)) pscript::fail(QStringLiteral("%1 bu üyeye sahip değil: %2").arg(sinifAdi(), ozellik));
        return n.Get(ozellik);
    }
    // A value the design refuses raises a script error before yenile runs, so the built objects
    // follow accepted values only.
    void yaz(const QString& ozellik, const QString& deger) {
        rapor::TRaporNesnesi& n = tasarim(ozellik);
        if (!n.Set(ozellik, deger)) pscript::fail(QStringLiteral("%1 özelliğine bu değer verilemez: %2").arg(ozellik, deger));
        yenile();
    }
    // What the run built follows the design.
    void yenile() {
        // The name is tried as an item, then as a band, then as a report. When none of them is
        // built the change stays in the design alone.
        if (!form || !nesne) return;
        if (form->KurulanOge(nesne->Name)) {
            form->OgeYenile(*nesne);
        } else if (report::Band* b = form->KurulanBant(nesne->Name)) {
            b->Height = nesne->GetDouble(QStringLiteral("Height"));
            b->Enabled = nesne->GetBool(QStringLiteral("Enabled"));
            // Copied only when the design object has this property; otherwise the built band keeps
            // its own setting.
            if (nesne->Has(QStringLiteral("ForceNewPage"))) b->ForceNewPage = nesne->GetBool(QStringLiteral("ForceNewPage"));
            b->Tag = nesne->Tag();
        } else if (report::PageReport* r = form->KurulanRapor(nesne->Name)) {
            r->Title = nesne->Get(QStringLiteral("ReportTitle"));
            r->Tag = nesne->Tag();
            // Writes to "Page." properties reach the built report by this call, since they come
            // through yaz as well.
            rapor::TDizaynPreviewF::SayfaAyarla(*r, *nesne);
        }
    }
    // Calls the handler of an event with this object as sender and the
    // event's arguments, var ones coming back; false when none ran.
    bool cagir(const QString& olay, std::vector<Value>& arguman) {
        // No entry means the event was cleared after it was attached. The callback then leaves its
        // values as they were.
        const auto it = olaylar.constFind(olay);
        if (it == olaylar.constEnd()) return false;
        const pscript::ProcData* d = it->proc();
        // A stored routine can outlive the engine it came from; it must not be called once that
        // engine is gone.
        if (!d || !d->routine || d->engine.expired()) return false;
        Engine& e = baglam->Motor();
        const int n = Engine::paramCount(d->routine);
        std::vector<Value> args;
        args.push_back(e.wrap(this, cls));
        for (const Value& v : arguman) args.push_back(v);
        // Fits the list to what the routine declares. A handler with only Sender gets one value
        // and the event's own arguments are cut off; parameters beyond those supplied are nil.
        args.resize(size_t(std::max(n, 0)), Value::nil());
        if (!e.callRef(d->routine, args)) {
            // A failed handler counts as not run, so callers ignore any change it made to the
            // arguments.
            baglam->olayHatasi(e.lastErrorText());
            return false;
        }
        // Sender sits at index 0, so event argument i comes back from i + 1. When the routine
        // declared only Sender, the size is 1, the loop ends at once and PrintBand keeps its
        // value.
        for (size_t i = 0; i < arguman.size() && i + 1 < args.size(); ++i) arguman[i] = args[i + 1];
        return true;
    }
};

RaporBaglami::RaporBaglami(Engine& e) : e_(e) {}

// Takes the proxies out of the engine while it can still be called, so the engine must outlive
// this object.
RaporBaglami::~RaporBaglami() { FormAta(nullptr); }

rapor::TDizaynPreviewF* RaporBaglami::Form() const { return form_; }

void RaporBaglami::FormAta(rapor::TDizaynPreviewF* Form) {
    // The engine's handles hold raw proxy addresses, so they are released before clear can free
    // the proxies. The order must stay: a later proxy could get the same address and be taken for
    // the old one.
    for (auto& v : vekiller_) e_.released(v.get());
    vekiller_.clear();
    form_ = Form;
    // A new form may report its first handler error again.
    hataGosterildi_ = false;
}

void RaporBaglami::FormsuzlariBirak() {
    // Drops only the proxies of reports handed over without a form; those of design objects keep
    // their handlers. The iterator advances only when nothing was erased, because erase already
    // returns the next one.
    for (auto it = vekiller_.begin(); it != vekiller_.end();) {
        if (!(*it)->form) {
            e_.released(it->get());
            it = vekiller_.erase(it);
        } else {
            ++it;
        }
    }
}

// Returns the same proxy for the same object, so handlers set through one script value are there
// for the next. Without a design object the report pointer is the key; RaporDegeri rejects null
// first, so it can't match a design proxy, whose rapor is null.
std::shared_ptr<RaporVekili> RaporBaglami::vekil(rapor::TRaporNesnesi* nesne, report::PageReport* rapor) {
    for (auto& v : vekiller_)
        if ((nesne && v->nesne == nesne) || (!nesne && v->rapor == rapor)) return v;
    auto v = std::make_shared<RaporVekili>();
    v->baglam = this;
    // Set here because the shared_ptr exists only after construction; bagla would otherwise hand
    // out an empty reference and the handlers would not run.
    v->kendi = v;
    v->nesne = nesne;
    if (nesne) {
        v->form = form_;
        // A design object is passed in only after it was found on form_, so form_ is not null
        // here.
        v->omur = form_->Omur();
        v->cls = e_.findClass(nesne->ClassName());
    } else {
        v->rapor = rapor;
        v->cls = e_.findClass(QStringLiteral("TQuickRep"));
    }
    vekiller_.push_back(v);
    return v;
}

Value RaporBaglami::Bul(const QString& Ad) {
    // A form that is gone gives nil instead of a script error, as an unknown name does.
    if (!form_ || form_->Omur().expired()) return Value::nil();
    rapor::TRaporNesnesi* n = form_->NesneBul(Ad);
    if (!n) return Value::nil();
    const pscript::ClassDesc* c = e_.findClass(n->ClassName());
    // only the report classes (not the design's script memo)
    if (!c || !(c->inherits(QStringLiteral("TCUSTOMQUICKREP")) || c->inherits(QStringLiteral("TQRCUSTOMBAND")) ||
                c->inherits(QStringLiteral("TQRPRINTABLE"))))
        return Value::nil();
    auto v = vekil(n, nullptr);
    return e_.wrap(v.get(), v->cls);
}

Value RaporBaglami::RaporDegeri(report::PageReport* Rapor) {
    if (!Rapor) return Value::nil();
    // The design object is used only if the form built this very report under that name. Another
    // report that merely shares the name gets a proxy without a form, so changes to it do not
    // reach the wrong design.
    if (form_ && !form_->Omur().expired())
        if (rapor::TRaporNesnesi* n = form_->NesneBul(Rapor->Name); n && form_->KurulanRapor(Rapor->Name) == Rapor) {
            auto v = vekil(n, nullptr);
            return e_.wrap(v.get(), v->cls);
        }
    auto v = vekil(nullptr, Rapor);
    return e_.wrap(v.get(), v->cls);
}

// Shows one error per form, since a failing band or label handler can be called again for each
// row. The flag is set before Hata is called, so an error raised while the first is shown is
// dropped too.
void RaporBaglami::olayHatasi(const QString& metin) {
    if (hataGosterildi_) return;
    hataGosterildi_ = true;
    if (Hata) Hata(metin);
}

// To be called once the run has built its objects: handlers assigned earlier found nothing to
// attach to. Events already attached are passed over by bagla.
void RaporBaglami::Kuruldu() {
    for (auto& v : vekiller_)
        for (auto it = v->olaylar.cbegin(); it != v->olaylar.cend(); ++it) bagla(*v, it.key());
}

// Finds the built band, item or report of the same name and replaces its callback with one that
// calls the old callback and then the script. If nothing is built, or the event does not fit the
// object, it returns without marking the event as attached, so a later call can try again.
void RaporBaglami::bagla(RaporVekili& v, const QString& olay) {
    if (!v.form || !v.nesne || v.omur.expired() || v.baglanan.contains(olay)) return;
    // The built object's callback may run after the proxy is dropped, so it holds a weak reference
    // and skips the script when lock fails.
    std::weak_ptr<RaporVekili> w = v.kendi;
    const QString ad = v.nesne->Name;
    if (report::Band* b = v.form->KurulanBant(ad)) {
        if (olay == QLatin1String("BEFOREPRINT")) {
            // The earlier callback runs first and the script has the last word: if the former sets
            // print to false, the handler receives False and may turn it back to True. When the
            // handler fails, the earlier result stands.
            auto once = b->BeforePrint;
            b->BeforePrint = [once, w](report::Band& band, bool& print) {
                if (once) once(band, print);
                std::vector<Value> a{Value::fromBool(print)};
                if (auto p = w.lock(); p && p->cagir(QStringLiteral("BEFOREPRINT"), a)) print = pscript::toBool(a[0]);
            };
        } else if (olay == QLatin1String("AFTERPRINT")) {
            auto once = b->AfterPrint;
            b->AfterPrint = [once, w](report::Band& band, bool printed) {
                if (once) once(band, printed);
                // The argument only informs the script here; nothing is copied back after
                // printing.
                std::vector<Value> a{Value::fromBool(printed)};
                if (auto p = w.lock()) p->cagir(QStringLiteral("AFTERPRINT"), a);
            };
        } else {
            return;
        }
    } else if (report::ReportItem* it = v.form->KurulanOge(ad)) {
        if (olay != QLatin1String("ONPRINT")) return;
        // OnPrint is carried by the item's BeforePrint. The script sees the text as the earlier
        // callback left it and can replace it, while the print flag passes by untouched.
        auto once = it->BeforePrint;
        it->BeforePrint = [once, w](report::ReportItem& item, QString& value, bool& print) {
            if (once) once(item, value, print);
            std::vector<Value> a{Value::fromStr(value)};
            if (auto p = w.lock(); p && p->cagir(QStringLiteral("ONPRINT"), a)) value = pscript::toStr(a[0]);
        };
    } else if (report::PageReport* r = v.form->KurulanRapor(ad)) {
        if (olay == QLatin1String("BEFOREPRINT")) {
            // Works as for a band, but the flag decides on the whole report.
            auto once = r->BeforePrint;
            r->BeforePrint = [once, w](report::PageReport& rep, bool& go) {
                if (once) once(rep, go);
                std::vector<Value> a{Value::fromBool(go)};
                if (auto p = w.lock(); p && p->cagir(QStringLiteral("BEFOREPRINT"), a)) go = pscript::toBool(a[0]);
            };
        } else if (olay == QLatin1String("ONSTARTPAGE") || olay == QLatin1String("ONENDPAGE")) {
            // A reference, so one piece of code serves both callbacks. The old function has to be
            // copied into once before the slot is overwritten, or it would be lost.
            auto& slot = olay == QLatin1String("ONSTARTPAGE") ? r->StartPage : r->EndPage;
            auto once = slot;
            slot = [once, w, olay](report::PageReport& rep) {
                if (once) once(rep);
                // These events have no argument besides Sender, which cagir adds itself.
                std::vector<Value> a;
                if (auto p = w.lock()) p->cagir(olay, a);
            };
        } else {
            return;
        }
    } else {
        return; // not built (yet)
    }
    // Reached only when a callback was really replaced; the other branches have returned.
    v.baglanan.insert(olay);
}

namespace {

// Only for handles of the report, band and printable classes. Handles of Page, QRPrinter and
// Controller point to nested parts and need their own casts.
RaporVekili& vk(ObjectHandle& h) { return *static_cast<RaporVekili*>(h.get()); }

// The script type of a design property, by its name and default.
QString ozellikTipi(Engine& e, const rapor::OzellikTanimi& o) {
    // The order of the tests matters. Position and size come first, as a whole-number default
    // would otherwise make them Integer and lose fractions. After that "True" gives Boolean, "12"
    // gives Integer, "rbDetail" gives TQRBandType, and an empty or other text gives string. The
    // enumerations must be declared before this runs.
    static const QStringList mm{"Left", "Top", "Width", "Height"};
    if (mm.contains(o.Ad)) return QStringLiteral("Extended");
    if (o.Varsayilan == QLatin1String("True") || o.Varsayilan == QLatin1String("False")) return QStringLiteral("Boolean");
    bool ok = false;
    o.Varsayilan.toLongLong(&ok);
    if (ok) return QStringLiteral("Integer");
    for (const char* t : {"TQRBandType", "TAlignment", "TQRSysDataType", "TQRShapeType"})
        if (const pscript::Type* ty = e.findType(QLatin1String(t)); ty && !o.Varsayilan.isEmpty() && ty->enumNames.contains(o.Varsayilan, Qt::CaseInsensitive))
            return QLatin1String(t);
    return QStringLiteral("string");
}

void tasarimOzelligi(Engine& e, pscript::ClassDesc* c, const rapor::OzellikTanimi& o) {
    const QString ad = o.Ad;
    const QString tip = ozellikTipi(e, o);
    const pscript::Type* t = e.findType(tip);
    // Stays empty for types that are not enumerations; the accessors below use that as their test.
    const QStringList adlar = t && t->k == pscript::TK::Enum ? t->enumNames : QStringList();
    e.addProperty(
        c, QStringLiteral("property %1: %2").arg(ad, tip),
        [ad, tip, adlar](Engine&, ObjectHandle& h, const QString&, A, int) {
            const QString d = vk(h).oku(ad);
            if (tip == QLatin1String("Extended")) return Value::fromFloat(d.toDouble());
            if (tip == QLatin1String("Boolean")) return Value::fromBool(d == QLatin1String("True"));
            if (tip == QLatin1String("Integer")) return Value::fromInt(d.toLongLong());
            if (!adlar.isEmpty()) {
                // Names are compared without regard to case, as in ozellikTipi. A text that is not
                // among them reads as ordinal 0.
                for (int i = 0; i < adlar.size(); ++i)
                    if (adlar[i].compare(d, Qt::CaseInsensitive) == 0) return Value::fromInt(i);
                return Value::fromInt(0);
            }
            return Value::fromStr(d);
        },
        [ad, tip, adlar](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) {
            // An ordinal outside the enumeration is stored as its first name. Floats are written
            // with 12 significant digits, so a third becomes "0.333333333333".
            QString d;
            if (tip == QLatin1String("Extended")) d = QString::number(double(pscript::toFloat(v)), 'g', 12);
            else if (tip == QLatin1String("Boolean")) d = pscript::toBool(v) ? QStringLiteral("True") : QStringLiteral("False");
            else if (tip == QLatin1String("Integer")) d = QString::number(pscript::toInt(v));
            else if (!adlar.isEmpty()) d = adlar.value(int(pscript::toInt(v)), adlar.value(0));
            else d = pscript::toStr(v);
            vk(h).yaz(ad, d);
        });
}

// The key is the upper-case name, so "OnPrint" is kept as "ONPRINT", the spelling bagla and the
// callbacks compare with. The setter keeps a reference to b, which must therefore live as long as
// scripts can use the class.
void olayOzelligi(Engine& e, pscript::ClassDesc* c, const char* ad, const char* tip, RaporBaglami& b) {
    const QString olay = pscript::identUpper(QLatin1String(ad));
    e.addProperty(
        c, QStringLiteral("property %1: %2").arg(QLatin1String(ad), QLatin1String(tip)),
        [olay](Engine&, ObjectHandle& h, const QString&, A, int) {
            RaporVekili& v = vk(h);
            v.canli();
            // An event without a handler reads as an empty procedure value rather than nil.
            Value yok;
            yok.k = pscript::VK::Proc;
            return v.olaylar.value(olay, yok);
        },
        [olay, &b](Engine&, ObjectHandle& h, const QString&, A, int, const Value& y) {
            RaporVekili& v = vk(h);
            v.canli();
            if (!y.proc() || !y.proc()->routine) {
                v.olaylar.remove(olay); // cleared: an attached wrapper calls nothing
                return;
            }
            // Stored before bagla, which may find nothing built yet; Kuruldu then attaches it from
            // this table. If the event is attached already, bagla returns at once and the new
            // routine is still used from the next call on.
            v.olaylar.insert(olay, y);
            b.bagla(v, olay);
        });
}

// TQRPage over the design's "Page." properties: paper, orientation, sizes
// and margins in mm, columns.
void SayfaSinifiKaydet(Engine& e, pscript::ClassDesc* cqr) {
    // The declarations come first because the loop below looks the types up. Without them the name
    // lists would be empty and both properties would be treated as numbers.
    e.addDeclarations(QStringLiteral("type TPrinterOrientation = (poPortrait, poLandscape);"
                                     "TQRPaperSize = (Letter, Legal, A3, A4, A5, B5, Custom);"));
    pscript::ClassDesc* sayfa = e.addClass(QStringLiteral("TQRPage"), QStringLiteral("TPersistent"));
    auto vs = [](ObjectHandle& h) -> RaporVekili& { return *static_cast<RaporVekili::Sayfa*>(h.get())->v; };
    struct U {
        const char* ad;
        const char* tip; // an enumeration's names, or Extended / Integer
    };
    for (const U& u : {U{"Orientation", "TPrinterOrientation"}, U{"PaperSize", "TQRPaperSize"}, U{"Width", "Extended"},
                       U{"Length", "Extended"}, U{"TopMargin", "Extended"}, U{"BottomMargin", "Extended"},
                       U{"LeftMargin", "Extended"}, U{"RightMargin", "Extended"}, U{"ColumnSpace", "Extended"},
                       U{"Columns", "Integer"}}) {
        // The script sees "Width" while the design stores "Page.Width".
        const QString ad = QStringLiteral("Page.") + QLatin1String(u.ad), tip = QLatin1String(u.tip);
        const pscript::Type* t = e.findType(tip);
        const QStringList adlar = t && t->k == pscript::TK::Enum ? t->enumNames : QStringList();
        e.addProperty(
            sayfa, QStringLiteral("property %1: %2").arg(QLatin1String(u.ad), tip),
            [vs, ad, tip, adlar](Engine&, ObjectHandle& h, const QString&, A, int) {
                const QString d = vs(h).oku(ad);
                // The ordinal is the position of the design's text among the names: "A4" gives 3.
                // An unknown text gives 0.
                if (!adlar.isEmpty()) return Value::fromInt(std::max<qsizetype>(0, adlar.indexOf(d)));
                if (tip == QLatin1String("Integer")) return Value::fromInt(d.toLongLong());
                return Value::fromFloat(d.toDouble());
            },
            [vs, ad, tip, adlar](Engine&, ObjectHandle& h, const QString&, A, int, const Value& x) {
                // Values are brought into range before they are stored: at least one column, no
                // negative length, and the first name for an ordinal outside the enumeration.
                QString d;
                if (!adlar.isEmpty()) d = adlar.value(int(pscript::toInt(x)), adlar.value(0));
                else if (tip == QLatin1String("Integer")) d = QString::number(std::max<qint64>(1, pscript::toInt(x)));
                else d = QString::number(std::max(0.0, double(pscript::toFloat(x))), 'g', 12);
                vs(h).yaz(ad, d);
            });
    }
    e.addProperty(cqr, QStringLiteral("property Page: TQRPage"), [](Engine& x, ObjectHandle& h, const QString&, A, int) {
        RaporVekili& v = vk(h);
        // Called only for its checks: a report without a design object has no "Page." properties,
        // so it fails here and not at the first member.
        v.tasarim(QStringLiteral("Page"));
        return AltNesne(x, h, &v.sayfa, "TQRPage");
    });
}

// A composite of built page reports: Reports filled by the script or by
// OnAddReports at Prepare, which runs them one after the other.
struct Birlesik {
    // Gives the list an address of its own for its handle, with b leading back. It stores the
    // composite's address, so a Birlesik has to stay where it was created.
    struct Liste {
        Birlesik* b;
    } liste{this};
    // Script values are kept rather than report pointers, so the built report is looked up anew
    // for each run.
    std::vector<Value> raporlar; // the reports' handles
    Value olay;                  // OnAddReports
    // The count from the last Prepare, Print or Preview; 0 before the first.
    int sayfa = 0;
};

// TQRPrinter over the built report, TQRCompositeReport over the renderer's composite.
void YaziciSiniflariKaydet(Engine& e, pscript::ClassDesc* cqr) {
    pscript::ClassDesc* y = e.addClass(QStringLiteral("TQRPrinter"), QStringLiteral("TPersistent"));
    e.addProperty(cqr, QStringLiteral("property QRPrinter: TQRPrinter"), [](Engine& x, ObjectHandle& h, const QString&, A, int) {
        RaporVekili& v = vk(h);
        v.canli();
        return AltNesne(x, h, &v.yazici, "TQRPrinter");
    });
    auto vy = [](ObjectHandle& h) -> RaporVekili& { return *static_cast<RaporVekili::Yazici*>(h.get())->v; };
    // Turns a report that is not built yet into a script error naming the member, so the accessors
    // can use the reference without a test.
    auto kurulan = [vy](ObjectHandle& h, const char* uye) -> report::PageReport& {
        report::PageReport* r = vy(h).kurulanRapor();
        if (!r) pscript::fail(QStringLiteral("Rapor henüz hazırlanmadı: %1").arg(QLatin1String(uye)));
        return *r;
    };
    // The stored accessor captures only f; e and y are needed just while registering.
    auto ro = [&e, y](const char* baslik, std::function<Value(ObjectHandle&)> f) {
        e.addProperty(y, QLatin1String(baslik), [f](Engine&, ObjectHandle& h, const QString&, A, int) { return f(h); });
    };
    ro("property PageNumber: Integer", [kurulan](ObjectHandle& h) { return Value::fromInt(kurulan(h, "PageNumber").PageNumber()); });
    // the pages of the form's last output (a counting pass gives them before the real one)
    ro("property PageCount: Integer", [vy, kurulan](ObjectHandle& h) {
        // Called only to fail when the report is not built. A report without a form then gives 0,
        // as the count is kept by the form.
        kurulan(h, "PageCount");
        return Value::fromInt(vy(h).form ? vy(h).form->FPageCount : 0);
    });
    // Matches the order of TPrinterOrientation: poPortrait is 0 and poLandscape is 1.
    ro("property Orientation: TPrinterOrientation", [kurulan](ObjectHandle& h) { return Value::fromInt(kurulan(h, "Orientation").Landscape ? 1 : 0); });
    ro("property PaperWidth: Extended", [kurulan](ObjectHandle& h) { return Value::fromFloat(kurulan(h, "PaperWidth").pageSizeMm().width()); });
    ro("property PaperLength: Extended", [kurulan](ObjectHandle& h) { return Value::fromFloat(kurulan(h, "PaperLength").pageSizeMm().height()); });
    e.addProperty(
        y, QStringLiteral("property Copies: Integer"),
        [kurulan](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromInt(kurulan(h, "Copies").Copies); },
        [kurulan](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) {
            // The range is applied to the 64-bit value before it is narrowed to int: 0 becomes 1
            // and 5000 becomes 999.
            kurulan(h, "Copies").Copies = int(std::clamp<qint64>(pscript::toInt(v), 1, 999));
        });
    e.addProperty(
        y, QStringLiteral("property Title: string"),
        [kurulan](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromStr(kurulan(h, "Title").Title); },
        [kurulan](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) { kurulan(h, "Title").Title = pscript::toStr(v); });
    e.addProperty(
        y, QStringLiteral("property PrinterIndex: Integer"),
        [kurulan](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromInt(kurulan(h, "PrinterIndex").PrinterIndex); },
        [kurulan](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) {
            // Anything below -1 is stored as -1.
            kurulan(h, "PrinterIndex").PrinterIndex = int(std::max<qint64>(-1, pscript::toInt(v)));
        });

    e.addDeclarations(QStringLiteral("type TQRAddReportsEvent = procedure(Sender: TObject);"));
    pscript::ClassDesc* bl = e.addClass(QStringLiteral("TQRCompositeList"), QStringLiteral("TObject"));
    pscript::ClassDesc* b = e.addClass(QStringLiteral("TQRCompositeReport"), QStringLiteral("TComponent"));
    auto bk = [](ObjectHandle& h) -> Birlesik& { return *static_cast<Birlesik*>(h.get()); };
    auto lb = [](ObjectHandle& h) -> Birlesik& { return *static_cast<Birlesik::Liste*>(h.get())->b; };
    e.addConstructor(b, QStringLiteral("constructor Create(AOwner: TComponent);"), [](Engine& x, const pscript::ClassDesc& c, A, int) {
        // The deleter passed along hands the new composite to its script handle.
        return x.wrap(new Birlesik, &c, [](void* p) { delete static_cast<Birlesik*>(p); });
    });
    e.addProperty(b, QStringLiteral("property Reports: TQRCompositeList"), [bk](Engine& x, ObjectHandle& h, const QString&, A, int) {
        return AltNesne(x, h, &bk(h).liste, "TQRCompositeList");
    });
    e.addMethod(bl, QStringLiteral("function Add(Report: TCustomQuickRep): Integer;"), [lb](Engine& x, ObjectHandle& h, A a, int) {
        // Only nil is refused here; whether the object is a report is tested in topla, when it is
        // used.
        if (!a[0]->obj()) pscript::fail(QStringLiteral("Birleşik rapora boş rapor eklenemez."), QStringLiteral("EInvalidOperation"));
        x.checkArray(qint64(lb(h).raporlar.size()) + 1);
        lb(h).raporlar.push_back(*a[0]);
        // The index of the new entry, so the first Add returns 0.
        return Value::fromInt(qint64(lb(h).raporlar.size()) - 1);
    });
    e.addMethod(bl, QStringLiteral("procedure Clear;"), [lb](Engine&, ObjectHandle& h, A, int) {
        lb(h).raporlar.clear();
        return Value();
    });
    e.addProperty(bl, QStringLiteral("property Count: Integer"),
                  [lb](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromInt(qint64(lb(h).raporlar.size())); });
    e.addProperty(
        bl, QStringLiteral("property Items[Index: Integer]: TCustomQuickRep default"), [lb](Engine&, ObjectHandle& h, const QString&, A a, int) {
            const qint64 i = pscript::toInt(*a[0]);
            // Tested while still signed; a negative index turned into size_t would become a huge
            // one.
            if (i < 0 || i >= qint64(lb(h).raporlar.size()))
                pscript::fail(QStringLiteral("Liste sırası geçersiz: %1").arg(i), QStringLiteral("EListError"));
            return lb(h).raporlar[size_t(i)];
        });
    e.addProperty(
        b, QStringLiteral("property OnAddReports: TQRAddReportsEvent"),
        [bk](Engine&, ObjectHandle& h, const QString&, A, int) {
            if (bk(h).olay.k == pscript::VK::Proc) return bk(h).olay;
            Value yok;
            yok.k = pscript::VK::Proc;
            return yok;
        },
        [bk](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) { bk(h).olay = v; });
    // the built reports, after OnAddReports, with the run-time form of the first
    struct Toplanan {
        std::vector<report::PageReport*> raporlar;
        rapor::TDizaynPreviewF* form = nullptr;
    };
    // Shared by Prepare, Print and Preview. It lets OnAddReports fill the list, then turns each
    // entry into its built report and fails at the first one that is unsuitable, before any output
    // starts.
    auto topla = [bk](Engine& x, ObjectHandle& h) {
        Birlesik& k = bk(h);
        if (const pscript::ProcData* d = k.olay.proc(); d && d->routine) {
            // With a handler the list is rebuilt on each run; otherwise its reports would be added
            // once more every time. Without a handler, what the script added stays.
            k.raporlar.clear();
            Value self = x.wrap(h.get(), h.cls);
            if (!x.callProc(k.olay, {self})) pscript::fail(x.lastError().message, x.lastError().cls);
        }
        Toplanan t;
        for (const Value& r : k.raporlar) {
            ObjectHandle* rh = r.obj();
            // Must come before the cast below: a handle carries an untyped pointer, and any other
            // object would be read as a RaporVekili.
            if (!rh || !rh->cls || !rh->cls->inherits(QStringLiteral("TCUSTOMQUICKREP")))
                pscript::fail(QStringLiteral("Bir rapor değil: %1").arg(rh && rh->cls ? rh->cls->name : QString()), QStringLiteral("EInvalidCast"));
            const RaporVekili* v = static_cast<RaporVekili*>(rh->get());
            report::PageReport* p = v->kurulanRapor();
            if (!p) pscript::fail(QStringLiteral("Rapor henüz hazırlanmadı: %1").arg(v->ad()));
            // Taken from the first report that has a form; those without one are passed over.
            if (!t.form) t.form = v->form;
            t.raporlar.push_back(p);
        }
        // a report being prepared cannot run again inside itself
        if (t.form && t.form->CiktiSuruyor())
            pscript::fail(QStringLiteral("Rapor hazırlanırken birleşik rapor çalıştırılamaz."), QStringLiteral("EInvalidOperation"));
        return t;
    };
    e.addMethod(b, QStringLiteral("procedure Prepare;"), [bk, topla](Engine& x, ObjectHandle& h, A, int) {
        report::CompositeReport c;
        c.Reports = topla(x, h).raporlar;
        // The pages are local and go away on return; Prepare leaves only the page count behind.
        report::PageStore sayfalar;
        bk(h).sayfa = c.Prepare(sayfalar);
        return Value();
    });
    // Print and Preview: one output of the run, the reports one after the other
    for (const char* islem : {"Print", "Preview"})
        e.addMethod(b, QStringLiteral("procedure %1;").arg(QLatin1String(islem)), [bk, topla, islem](Engine& x, ObjectHandle& h, A, int) {
            // The captured islem points to a string literal, so it is still valid after the loop
            // that registers the methods.
            const Toplanan t = topla(x, h);
            // With no reports there is no output, and PageCount keeps its earlier value.
            if (t.raporlar.empty()) return Value();
            if (!t.form) pscript::fail(QStringLiteral("Birleşik rapor yalnız raporun çalışmasında çıkış verebilir: %1").arg(QLatin1String(islem)));
            bk(h).sayfa = t.form->BirlesikCikti(t.raporlar, QLatin1String(islem));
            return Value();
        });
    e.addProperty(b, QStringLiteral("property PageCount: Integer"),
                  [bk](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromInt(bk(h).sayfa); });
}

// TQRController of a sub-detail over its built band: its rows' dataset, its
// master band (the report's detail when it names none), its header and
// footer, and whether those print without rows.
void DenetciSinifiKaydet(Engine& e, RaporBaglami& b) {
    // Has to run after TQRSubDetail is registered, since the Controller property is added to that
    // class.
    pscript::ClassDesc* c = e.addClass(QStringLiteral("TQRController"), QStringLiteral("TPersistent"));
    e.addProperty(e.findClass(QStringLiteral("TQRSubDetail")), QStringLiteral("property Controller: TQRController"),
                  [](Engine& x, ObjectHandle& h, const QString&, A, int) {
                      RaporVekili& v = vk(h);
                      v.canli();
                      return AltNesne(x, h, &v.denetci, "TQRController");
                  });
    // Every Controller member goes through here, so using one before the band is built gives a
    // script error instead of a null band.
    auto bant = [](ObjectHandle& h, const char* uye) -> report::Band& {
        RaporVekili& v = *static_cast<RaporVekili::Denetci*>(h.get())->v;
        report::Band* s = v.kurulanBant();
        if (!s) pscript::fail(QStringLiteral("Rapor henüz hazırlanmadı: %1").arg(QLatin1String(uye)));
        return *s;
    };
    // A built band is handed to the script as the design object of its name, so the script gets
    // the usual proxy with its handlers. No band, or no design object of that name, gives nil.
    auto bantDegeri = [&b](const report::Band* x) { return x ? b.Bul(x->Name) : Value::nil(); };
    e.addProperty(c, QStringLiteral("property DataSet: TDataSet"), [bant](Engine& x, ObjectHandle& h, const QString&, A, int) {
        // Nil when the band has no rows, when its rows are of another kind, or when they have no
        // dataset.
        const auto* r = dynamic_cast<rapor::DataSetRows*>(bant(h, "DataSet").Data);
        return r && r->ds ? DataSetDegeri(x, r->ds) : Value::nil();
    });
    e.addProperty(c, QStringLiteral("property Master: TQRCustomBand"), [bant, bantDegeri](Engine&, ObjectHandle& h, const QString&, A, int) {
        report::Band& s = bant(h, "Master");
        if (s.Master) return bantDegeri(s.Master);
        // The form is set here: bant has just found a built band, which only works for a proxy
        // with a design object, and vekil gives those a form.
        report::PageReport* r = static_cast<RaporVekili::Denetci*>(h.get())->v->form->BantRaporu(&s);
        return bantDegeri(r ? r->band(report::BandKind::Detail) : nullptr);
    });
    e.addProperty(c, QStringLiteral("property Header: TQRCustomBand"),
                  [bant, bantDegeri](Engine&, ObjectHandle& h, const QString&, A, int) { return bantDegeri(bant(h, "Header").Header); });
    e.addProperty(c, QStringLiteral("property Footer: TQRCustomBand"),
                  [bant, bantDegeri](Engine&, ObjectHandle& h, const QString&, A, int) { return bantDegeri(bant(h, "Footer").Footer); });
    e.addProperty(
        c, QStringLiteral("property PrintIfEmpty: Boolean"),
        [bant](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromBool(bant(h, "PrintIfEmpty").PrintIfEmpty); },
        [bant](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) { bant(h, "PrintIfEmpty").PrintIfEmpty = pscript::toBool(v); });
}

} // namespace

void RaporSiniflariKaydet(Engine& e, RaporBaglami& b) {
    // The presence of TQRPrintable marks the work as done. A second call changes nothing, and the
    // event accessors keep the RaporBaglami of the first.
    if (e.findClass(QStringLiteral("TQRPrintable"))) return;
    rapor::RaporSiniflariniKaydet();
    // Declared before the class loop, where ozellikTipi compares property defaults with these
    // names; otherwise such properties would become strings.
    e.addDeclarations(QStringLiteral(
        "type TQRBandType = (rbTitle, rbPageHeader, rbDetail, rbPageFooter, rbSummary, rbGroupHeader, rbGroupFooter,"
        " rbSubDetail, rbColumnHeader, rbOverlay, rbChild);"
        "TQRSysDataType = (qrsTime, qrsDate, qrsDateTime, qrsPageNumber, qrsReportTitle, qrsDetailCount, qrsDetailNo);"
        "TQRShapeType = (qrsRectangle, qrsCircle, qrsVertLine, qrsHorLine, qrsTopAndBottom, qrsRightAndLeft);"));
    // The family roots are added before the loop that names them as parents.
    pscript::ClassDesc* cqr = e.addClass(QStringLiteral("TCustomQuickRep"), QStringLiteral("TWinControl"));
    pscript::ClassDesc* band = e.addClass(QStringLiteral("TQRCustomBand"), QStringLiteral("TWinControl"));
    pscript::ClassDesc* prn = e.addClass(QStringLiteral("TQRPrintable"), QStringLiteral("TWinControl"));
    pscript::ClassDesc* lbl = e.addClass(QStringLiteral("TQRCustomLabel"), QStringLiteral("TQRPrintable"));
    e.addDeclarations(QStringLiteral(
        "type TQRBandBeforePrintEvent = procedure(Sender: TQRCustomBand; var PrintBand: Boolean);"
        "TQRBandAfterPrintEvent = procedure(Sender: TQRCustomBand; BandPrinted: Boolean);"
        "TQRLabelOnPrintEvent = procedure(Sender: TObject; var Value: string);"
        "TQRReportBeforePrintEvent = procedure(Sender: TCustomQuickRep; var PrintReport: Boolean);"
        "TQRNotifyOperationEvent = procedure(Sender: TCustomQuickRep);"));
    // the classes in their families; those of the design registry get its properties
    struct S {
        const char* ad;
        const char* ust;
    };
    const S siniflar[] = {
        {"TQuickRep", "TCustomQuickRep"},     {"TQRBand", "TQRCustomBand"},         {"TQRChildBand", "TQRCustomBand"},
        {"TQRSubDetail", "TQRCustomBand"},    {"TQRGroup", "TQRCustomBand"},        {"TQRLabel", "TQRCustomLabel"},
        {"TQRDBText", "TQRCustomLabel"},      {"TQRExpr", "TQRCustomLabel"},        {"TQRSysData", "TQRCustomLabel"},
        {"TQRMemo", "TQRCustomLabel"},        {"TQRExprMemo", "TQRCustomLabel"},    {"TQRDBCalc", "TQRCustomLabel"},
        {"TZtQrLabel", "TQRCustomLabel"},     {"TZtQrDBText", "TQRCustomLabel"},    {"TQRRichText", "TQRPrintable"},
        {"TQRDBRichText", "TQRPrintable"},    {"TQRShape", "TQRPrintable"},         {"TQRImage", "TQRPrintable"},
        {"TQRDBImage", "TQRPrintable"},       {"TStBarCode", "TQRPrintable"},       {"TStDbBarCode", "TQRPrintable"},
        {"TQrDataMatrixBarcode", "TQRPrintable"}, {"TQrDBDataMatrixBarcode", "TQRPrintable"}};
    for (const S& s : siniflar) {
        pscript::ClassDesc* c = e.addClass(QLatin1String(s.ad), QLatin1String(s.ust));
        const rapor::SinifTanimi* t = rapor::SinifKaydi::Genel().Bul(QLatin1String(s.ad));
        // A class that is not in the design registry still exists for scripts, with just the
        // members it inherits.
        if (!t) continue;
        // Dotted names do not become properties themselves: "Font.Size" only shows that the class
        // needs a Font object. "Page." names match no branch and are served by SayfaSinifiKaydet.
        bool font = false, kalem = false, firca = false;
        for (const rapor::OzellikTanimi& o : t->Ozellikler) {
            if (o.Ad.startsWith(QLatin1String("Font."))) font = true;
            else if (o.Ad.startsWith(QLatin1String("Pen."))) kalem = true;
            else if (o.Ad.startsWith(QLatin1String("Brush."))) firca = true;
            else if (!o.Ad.contains(QLatin1Char('.'))) tasarimOzelligi(e, c, o);
        }
        // The pointer to member picks font, pen or brush, so one accessor body serves the three.
        // The address is converted to CizimAraci* before it is passed on, and code that takes it
        // back must use that same base type.
        auto arac = [&e, c](const char* baslik, const char* sinif, RaporVekili::Arac RaporVekili::*uye) {
            e.addProperty(c, QLatin1String(baslik), [sinif, uye](Engine& x, ObjectHandle& h, const QString&, A, int) {
                RaporVekili& v = vk(h);
                v.canli();
                return AltNesne(x, h, static_cast<CizimAraci*>(&(v.*uye)), sinif);
            });
        };
        if (font) arac("property Font: TFont", "TFont", &RaporVekili::font);
        if (kalem) arac("property Pen: TPen", "TPen", &RaporVekili::pen);
        if (firca) arac("property Brush: TBrush", "TBrush", &RaporVekili::brush);
    }
    // Added to the three roots, from which the other report classes inherit it.
    for (pscript::ClassDesc* c : {cqr, band, prn})
        e.addProperty(c, QStringLiteral("property Name: string"), [](Engine&, ObjectHandle& h, const QString&, A, int) {
            vk(h).canli();
            return Value::fromStr(vk(h).ad());
        });
    // The events sit on the family roots. OnPrint is on TQRCustomLabel, so shapes, images and
    // barcodes, which derive from TQRPrintable directly, do not get it.
    olayOzelligi(e, band, "BeforePrint", "TQRBandBeforePrintEvent", b);
    olayOzelligi(e, band, "AfterPrint", "TQRBandAfterPrintEvent", b);
    olayOzelligi(e, lbl, "OnPrint", "TQRLabelOnPrintEvent", b);
    olayOzelligi(e, cqr, "BeforePrint", "TQRReportBeforePrintEvent", b);
    olayOzelligi(e, cqr, "OnStartPage", "TQRNotifyOperationEvent", b);
    olayOzelligi(e, cqr, "OnEndPage", "TQRNotifyOperationEvent", b);

    SayfaSinifiKaydet(e, cqr);
    YaziciSiniflariKaydet(e, cqr);
    DenetciSinifiKaydet(e, b);

    // the page report as the run builds it
    auto kurulan = [](ObjectHandle& h, const char* uye) -> report::PageReport& {
        report::PageReport* r = vk(h).kurulanRapor();
        if (!r) pscript::fail(QStringLiteral("Rapor henüz hazırlanmadı: %1").arg(QLatin1String(uye)));
        return *r;
    };
    e.addProperty(
        cqr, QStringLiteral("property ReportTitle: string"),
        [](Engine&, ObjectHandle& h, const QString&, A, int) {
            RaporVekili& v = vk(h);
            // With a design object the title is read from the design, and a write reaches the
            // built report through yenile, so it works before the build too. Without one the
            // report itself is used; kurulanRapor cannot return null there, as canli has tested
            // the pointer.
            if (v.nesne) return Value::fromStr(v.oku(QStringLiteral("ReportTitle")));
            return Value::fromStr(v.kurulanRapor()->Title);
        },
        [](Engine&, ObjectHandle& h, const QString&, A, int, const Value& x) {
            RaporVekili& v = vk(h);
            if (v.nesne) v.yaz(QStringLiteral("ReportTitle"), pscript::toStr(x));
            else v.kurulanRapor()->Title = pscript::toStr(x);
        });
    e.addProperty(
        cqr, QStringLiteral("property Copies: Integer"),
        [kurulan](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromInt(kurulan(h, "Copies").Copies); },
        [kurulan](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) {
            // The same limits as QRPrinter.Copies, which sets the same field.
            kurulan(h, "Copies").Copies = int(std::clamp<qint64>(pscript::toInt(v), 1, 999));
        });
    e.addProperty(cqr, QStringLiteral("property PageNumber: Integer"), [kurulan](Engine&, ObjectHandle& h, const QString&, A, int) {
        return Value::fromInt(kurulan(h, "PageNumber").PageNumber());
    });
    e.addProperty(cqr, QStringLiteral("property RecordNumber: Integer"), [kurulan](Engine&, ObjectHandle& h, const QString&, A, int) {
        return Value::fromInt(kurulan(h, "RecordNumber").RecordNumber());
    });
    e.addMethod(cqr, QStringLiteral("procedure NewPage;"), [kurulan](Engine&, ObjectHandle& h, A, int) {
        kurulan(h, "NewPage").NewPage();
        return Value();
    });
}

} // namespace betik
