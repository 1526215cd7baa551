/*
 * Registers the classes through which scripts work with database fields, datasets, string lists
 * and rows of bits. Each property or method is a closure that casts the handle's raw pointer back
 * to its C++ type, converts arguments with the pscript helpers and wraps the result as a script
 * value. Datasets and fields are wrapped without a deleter, while lists and bit rows made by a
 * script constructor carry one. VeriSiniflariKaydet has to run before a dataset or field is
 * wrapped, because wrapping looks the class up by name.
 */
#include "reporting/script/BetikVeri.h"

#include "platform/db/DataSet.h"
#include "platform/script/ScriptEngine.h"

#include <QDateTime>
#include <QStringList>
#include <vector>

using pscript::Engine;
using pscript::ObjectHandle;
using pscript::Value;

namespace betik {

namespace {

using A = Value* const*;
// The casts in these three helpers are unchecked: a member that uses ds must be registered on a
// class whose handles hold a db::DataSet, and likewise for fld and list. A member placed on the
// wrong class would read foreign memory.
db::DataSet& ds(ObjectHandle& h) { return *static_cast<db::DataSet*>(h.get()); }
db::Field& fld(ObjectHandle& h) { return *static_cast<db::Field*>(h.get()); }
QStringList& list(ObjectHandle& h) { return *static_cast<QStringList*>(h.get()); }

// Data-layer failures reach the script as its own exceptions.
template <class F>
auto guarded(F f) {
    // Catches std::exception only; other thrown types pass through unchanged. The message text is
    // read as UTF-8. The return type comes from f, so one wrapper serves getters, setters and
    // procedures.
    try {
        return f();
    } catch (const std::exception& e) {
        pscript::fail(QString::fromUtf8(e.what()), QStringLiteral("EDatabaseError"));
    }
}

// The names returned must all be registered by VeriSiniflariKaydet, since FieldDegeri passes them
// to findClass. A new case here needs its addClass there; a data type not listed falls back to
// plain TField, which still has all the shared field properties.
const char* fieldClass(db::FieldType t) {
    using FT = db::FieldType;
    switch (t) {
    case FT::String: return "TStringField";
    case FT::WideString: return "TWideStringField";
    case FT::SmallInt: return "TSmallintField";
    case FT::Integer: return "TIntegerField";
    case FT::AutoInc: return "TAutoIncField";
    case FT::LargeInt: return "TLargeintField";
    case FT::Boolean: return "TBooleanField";
    case FT::Float: return "TFloatField";
    case FT::Currency: return "TCurrencyField";
    case FT::BCD: return "TBCDField";
    case FT::Date: return "TDateField";
    case FT::Time: return "TTimeField";
    case FT::DateTime: return "TDateTimeField";
    case FT::Timestamp: return "TSQLTimeStampField";
    case FT::Blob: return "TBlobField";
    case FT::Memo:
    case FT::WideMemo: return "TMemoField";
    default: return "TField";
    }
}

} // namespace

// The same number goes to both decoders, one taking the date from it and the other the time of
// day. It stays a long double until then, so no digits are lost before the milliseconds are taken.
// The field setter for AsDateTime relies on this conversion.
QDateTime TarihSaat(const Value& v) {
    const long double t = pscript::toFloat(v);
    int y, m, d, hh, nn, ss, ms;
    pscript::decodeDate(t, y, m, d);
    pscript::decodeTime(t, hh, nn, ss, ms);
    return QDateTime(QDate(y, m, d), QTime(hh, nn, ss, ms));
}

// No deleter is given, so the script's handle doesn't own the dataset, which has to be kept alive
// by the C++ side. FieldDegeri and the DataSet property of a field both come through here.
Value DataSetDegeri(Engine& e, db::DataSet* d) { return e.wrap(d, e.findClass(QStringLiteral("TDataSet"))); }

// Null becomes nil, which is how FindField answers for an unknown name. Otherwise the script class
// follows the field's data type, so an Integer field arrives as TIntegerField.
Value FieldDegeri(Engine& e, db::Field* f) {
    if (!f) return Value::nil();
    Value v = e.wrap(f, e.findClass(QString::fromLatin1(fieldClass(f->dataType()))));
    // a field goes with its dataset
    if (ObjectHandle* h = v.obj(); h && !h->owner) {
        // Holding the dataset's handle as owner keeps that handle alive as long as the field's,
        // even when the script has dropped its own dataset variable. An owner already set is left
        // alone.
        const Value d = DataSetDegeri(e, &f->dataSet());
        h->owner = std::static_pointer_cast<ObjectHandle>(d.p);
    }
    return v;
}

void VeriSiniflariKaydet(Engine& e) {
    // Another registration may have added these base classes first, so they are made only when
    // absent. TPersistent comes before TComponent because a parent is named when its child is
    // added.
    if (!e.findClass(QStringLiteral("TComponent"))) {
        e.addClass(QStringLiteral("TPersistent"), QStringLiteral("TObject"));
        e.addClass(QStringLiteral("TComponent"), QStringLiteral("TPersistent"));
    }
    pscript::ClassDesc* f = e.addClass(QStringLiteral("TField"), QStringLiteral("TComponent"));
    pscript::ClassDesc* d = e.addClass(QStringLiteral("TDataSet"), QStringLiteral("TComponent"));
    // These direct children of TField come first because the classes below name them as parents.
    // The order of the following lines matters in the same way: TIntegerField before
    // TSmallintField and TAutoIncField, TFloatField before TCurrencyField.
    for (const char* n : {"TStringField", "TNumericField", "TBooleanField", "TDateTimeField", "TBlobField"})
        e.addClass(QLatin1String(n), QStringLiteral("TField"));
    e.addClass(QStringLiteral("TWideStringField"), QStringLiteral("TStringField"));
    e.addClass(QStringLiteral("TIntegerField"), QStringLiteral("TNumericField"));
    e.addClass(QStringLiteral("TSmallintField"), QStringLiteral("TIntegerField"));
    e.addClass(QStringLiteral("TAutoIncField"), QStringLiteral("TIntegerField"));
    e.addClass(QStringLiteral("TLargeintField"), QStringLiteral("TNumericField"));
    e.addClass(QStringLiteral("TFloatField"), QStringLiteral("TNumericField"));
    e.addClass(QStringLiteral("TCurrencyField"), QStringLiteral("TFloatField"));
    e.addClass(QStringLiteral("TBCDField"), QStringLiteral("TNumericField"));
    e.addClass(QStringLiteral("TDateField"), QStringLiteral("TDateTimeField"));
    e.addClass(QStringLiteral("TTimeField"), QStringLiteral("TDateTimeField"));
    e.addClass(QStringLiteral("TSQLTimeStampField"), QStringLiteral("TField"));
    e.addClass(QStringLiteral("TMemoField"), QStringLiteral("TBlobField"));

    // ---- TField
    auto ro = [&e, f](const char* header, std::function<Value(db::Field&)> get) {
        // The getter is copied into the closure, since the engine calls it long after this helper
        // and its parameters are gone. The reference to the engine is used only while registering.
        e.addProperty(f, QString::fromLatin1(header), [get](Engine&, ObjectHandle& h, const QString&, A, int) {
            return guarded([&] { return get(fld(h)); });
        });
    };
    // Like ro, with a setter that also runs inside guarded, so a failure in converting or storing
    // the value is reported the same way as one in reading it.
    auto rw = [&e, f](const char* header, std::function<Value(db::Field&)> get, std::function<void(db::Field&, const Value&)> set) {
        e.addProperty(
            f, QString::fromLatin1(header),
            [get](Engine&, ObjectHandle& h, const QString&, A, int) { return guarded([&] { return get(fld(h)); }); },
            [set](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) {
                guarded([&] {
                    set(fld(h), v);
                    return 0;
                });
            });
    };
    ro("property FieldName: string", [](db::Field& x) { return Value::fromStr(x.name()); });
    ro("property IsNull: Boolean", [](db::Field& x) { return Value::fromBool(x.isNull()); });
    ro("property DisplayText: string", [](db::Field& x) { return Value::fromStr(x.displayText()); });
    ro("property Index: Integer", [](db::Field& x) { return Value::fromInt(x.index()); });
    ro("property Size: Integer", [](db::Field& x) { return Value::fromInt(x.size()); });
    rw("property AsString: string", [](db::Field& x) { return Value::fromStr(x.asString()); },
       [](db::Field& x, const Value& v) { x.setAsString(pscript::toStr(v)); });
    // Uses the large-integer accessors for each field type, so a TLargeintField value beyond 32
    // bits isn't narrowed by this binding.
    rw("property AsInteger: Integer", [](db::Field& x) { return Value::fromInt(x.asLargeInt()); },
       [](db::Field& x, const Value& v) { x.setAsLargeInt(pscript::toInt(v)); });
    // Script floats are long double, but the field takes a double, so digits beyond double
    // precision are dropped on assignment.
    rw("property AsFloat: Extended", [](db::Field& x) { return Value::fromFloat(x.asFloat()); },
       [](db::Field& x, const Value& v) { x.setAsFloat(static_cast<double>(pscript::toFloat(v))); });
    rw("property AsCurrency: Currency", [](db::Field& x) { return Value::fromFloat(x.asFloat()); },
       [](db::Field& x, const Value& v) { x.setAsFloat(static_cast<double>(pscript::toFloat(v))); });
    rw("property AsBoolean: Boolean", [](db::Field& x) { return Value::fromBool(x.asBoolean()); },
       [](db::Field& x, const Value& v) { x.setAsBoolean(pscript::toBool(v)); });
    // A null field reads as 0 without calling asDateTime. A script that must tell null from a
    // stored zero has to ask IsNull.
    rw("property AsDateTime: TDateTime", [](db::Field& x) { return x.isNull() ? Value::fromFloat(0) : pscript::fromVariant(x.asDateTime()); },
       [](db::Field& x, const Value& v) { x.setAsDateTime(TarihSaat(v)); });
    // Passes the variant through in both directions, with no fixed type forced on it as the As...
    // properties do.
    rw("property Value: Variant", [](db::Field& x) { return pscript::fromVariant(x.value()); },
       [](db::Field& x, const Value& v) { x.setValue(pscript::toVariant(v)); });
    e.addMethod(f, QStringLiteral("procedure Clear;"), [](Engine&, ObjectHandle& h, A, int) {
        return guarded([&] {
            fld(h).clear();
            return Value();
        });
    });
    e.addProperty(f, QStringLiteral("property DataSet: TDataSet"), [](Engine& x, ObjectHandle& h, const QString&, A, int) {
        return DataSetDegeri(x, &fld(h).dataSet());
    });

    // ---- TDataSet
    auto act = [&e, d](const char* header, std::function<void(db::DataSet&)> fn) {
        // Serves the dataset procedures that take no arguments; the empty Value stands for no
        // result. The function is copied into the closure for the same reason as in ro.
        e.addMethod(d, QString::fromLatin1(header), [fn](Engine&, ObjectHandle& h, A, int) {
            return guarded([&] {
                fn(ds(h));
                return Value();
            });
        });
    };
    act("procedure Open;", [](db::DataSet& x) { x.open(); });
    act("procedure Close;", [](db::DataSet& x) { x.close(); });
    act("procedure First;", [](db::DataSet& x) { x.first(); });
    act("procedure Next;", [](db::DataSet& x) { x.next(); });
    act("procedure Prior;", [](db::DataSet& x) { x.prior(); });
    act("procedure Last;", [](db::DataSet& x) { x.last(); });
    act("procedure DisableControls;", [](db::DataSet& x) { x.disableControls(); });
    act("procedure EnableControls;", [](db::DataSet& x) { x.enableControls(); });
    act("procedure Edit;", [](db::DataSet& x) { x.edit(); });
    act("procedure Post;", [](db::DataSet& x) { x.post(); });
    act("procedure Cancel;", [](db::DataSet& x) { x.cancel(); });
    auto dro = [&e, d](const char* header, std::function<Value(db::DataSet&)> get) {
        e.addProperty(d, QString::fromLatin1(header), [get](Engine&, ObjectHandle& h, const QString&, A, int) {
            return guarded([&] { return get(ds(h)); });
        });
    };
    dro("property Eof: Boolean", [](db::DataSet& x) { return Value::fromBool(x.eof()); });
    dro("property Bof: Boolean", [](db::DataSet& x) { return Value::fromBool(x.bof()); });
    dro("property RecordCount: Integer", [](db::DataSet& x) { return Value::fromInt(x.recordCount()); });
    dro("property FieldCount: Integer", [](db::DataSet& x) { return Value::fromInt(x.fieldCount()); });
    dro("property Name: string", [](db::DataSet& x) { return Value::fromStr(x.name); });
    e.addProperty(
        d, QStringLiteral("property Active: Boolean"),
        [](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromBool(ds(h).active()); },
        [](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) {
            // Assigning Active makes the same calls as the Open and Close methods, and a failed
            // open reaches the script as EDatabaseError.
            guarded([&] {
                if (pscript::toBool(v)) ds(h).open();
                else ds(h).close();
                return 0;
            });
        });
    e.addMethod(d, QStringLiteral("function IsEmpty: Boolean;"),
                [](Engine&, ObjectHandle& h, A, int) { return guarded([&] { return Value::fromBool(ds(h).isEmpty()); }); });
    // fieldByName yields a reference, so it has no null to hand back; whatever it throws becomes
    // EDatabaseError. FindField below gets a pointer instead and turns null into nil, which suits
    // scripts that only want to test for a field.
    e.addMethod(d, QStringLiteral("function FieldByName(const FieldName: string): TField;"), [](Engine& x, ObjectHandle& h, A a, int) {
        return guarded([&] { return FieldDegeri(x, &ds(h).fieldByName(pscript::toStr(*a[0]))); });
    });
    e.addMethod(d, QStringLiteral("function FindField(const FieldName: string): TField;"), [](Engine& x, ObjectHandle& h, A a, int) {
        return FieldDegeri(x, ds(h).findField(pscript::toStr(*a[0])));
    });
    e.addMethod(d, QStringLiteral("function Locate(const KeyFields: string; const KeyValues: Variant; Options: Integer): Boolean;"),
                [](Engine&, ObjectHandle& h, A a, int) {
                    return guarded([&] { return Value::fromBool(ds(h).locate(pscript::toStr(*a[0]), pscript::toVariant(*a[1]))); });
                });
    e.addProperty(d, QStringLiteral("property Fields[Index: Integer]: TField"), [](Engine& x, ObjectHandle& h, const QString&, A a, int) {
        const qint64 i = pscript::toInt(*a[0]);
        // The range is tested on the 64-bit value before the cast to int. With the cast first,
        // 4294967296 would wrap to 0 and quietly return the first field. On a dataset without
        // fields every index is refused.
        if (i < 0 || i >= ds(h).fieldCount())
            pscript::fail(QStringLiteral("Alan sırası geçersiz: %1").arg(i), QStringLiteral("ERangeError"));
        return FieldDegeri(x, &ds(h).field(static_cast<int>(i)));
    });
    e.addProperty(d, QStringLiteral("property FieldValues[const FieldName: string]: Variant"),
                  [](Engine&, ObjectHandle& h, const QString&, A a, int) {
                      return guarded([&] { return pscript::fromVariant(ds(h).fieldByName(pscript::toStr(*a[0])).value()); });
                  });
    // Lets a script write DataSet['AD'] for DataSet.FieldValues['AD']. The name is given in
    // capitals, as is STRINGS for the string lists.
    d->defaultProp = QStringLiteral("FIELDVALUES");
}

// Needs TObject to be known to the engine already, as it is named as parent but not added here. It
// doesn't depend on VeriSiniflariKaydet.
void ListeSiniflariKaydet(Engine& e) {
    // TBits: a row of bits that grows as a bit past its end is set
    pscript::ClassDesc* bits = e.addClass(QStringLiteral("TBits"), QStringLiteral("TObject"));
    using Bitler = std::vector<bool>;
    auto bt = [](ObjectHandle& h) -> Bitler& { return *static_cast<Bitler*>(h.get()); };
    // The deleter makes the handle the owner of the new vector. The object takes the class the
    // engine passes in rather than a fixed TBits.
    e.addConstructor(bits, QStringLiteral("constructor Create;"), [](Engine& x, const pscript::ClassDesc& c, A, int) {
        return x.wrap(new Bitler, &c, [](void* p) { delete static_cast<Bitler*>(p); });
    });
    // Refuses negatives before the cast, because -1 as size_t would be a huge index. The upper
    // bound is left to the callers, since reading and writing treat it differently.
    auto bitSirasi = [](qint64 i) {
        if (i < 0) pscript::fail(QStringLiteral("Bit sırası sınır dışı: %1").arg(i), QStringLiteral("EBitsError"));
        return size_t(i);
    };
    e.addProperty(
        bits, QStringLiteral("property Size: Integer"),
        [bt](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromInt(qint64(bt(h).size())); },
        [bt, bitSirasi](Engine& x, ObjectHandle& h, const QString&, A, int, const Value& v) {
            const size_t n = bitSirasi(pscript::toInt(v));
            // The new size is checked before the resize, so a refused size leaves the bits as they
            // were. Shrinking from 8 to 3 drops bits 3 to 7, and growing back to 8 brings them in
            // as False.
            x.checkArray(qint64(n));
            bt(h).resize(n, false);
        });
    e.addProperty(
        bits, QStringLiteral("property Bits[Index: Integer]: Boolean default"),
        [bt, bitSirasi](Engine&, ObjectHandle& h, const QString&, A a, int) {
            const size_t i = bitSirasi(pscript::toInt(*a[0]));
            // Reading never grows the row, so an index equal to Size already fails, whereas
            // writing to the same index succeeds.
            if (i >= bt(h).size()) pscript::fail(QStringLiteral("Bit sırası sınır dışı: %1").arg(i), QStringLiteral("EBitsError"));
            return Value::fromBool(bt(h)[i]);
        },
        [bt, bitSirasi](Engine& x, ObjectHandle& h, const QString&, A a, int, const Value& v) {
            const size_t i = bitSirasi(pscript::toInt(*a[0]));
            // Setting bit 9 of an empty row checks for 10 bits, grows to Size 10 and leaves bits 0
            // to 8 False. Writing False past the end grows the row too.
            if (i >= bt(h).size()) {
                x.checkArray(qint64(i) + 1);
                bt(h).resize(i + 1, false);
            }
            bt(h)[i] = pscript::toBool(v);
        });
    // Finds the lowest clear bit. True, True, False gives 2, and so does True, True, where the
    // result equals Size: writing that bit extends the row, reading it fails. An empty row gives
    // 0.
    e.addMethod(bits, QStringLiteral("function OpenBit: Integer;"), [bt](Engine&, ObjectHandle& h, A, int) {
        const Bitler& b = bt(h);
        qint64 i = 0;
        while (size_t(i) < b.size() && b[size_t(i)]) ++i;
        return Value::fromInt(i);
    });

    pscript::ClassDesc* s = e.addClass(QStringLiteral("TStrings"), QStringLiteral("TObject"));
    // All members go on TStrings and are inherited; only TStringList gets a constructor. Objects
    // of either class must hold a QStringList, as the list helper assumes.
    pscript::ClassDesc* sl = e.addClass(QStringLiteral("TStringList"), QStringLiteral("TStrings"));
    e.addConstructor(sl, QStringLiteral("constructor Create;"), [](Engine& x, const pscript::ClassDesc& c, A, int) {
        return x.wrap(new QStringList, &c, [](void* p) { delete static_cast<QStringList*>(p); });
    });
    // Accepts 0 to Count - 1, so every index fails on an empty list. The test comes before the
    // narrowing to int, as with the dataset's Fields.
    auto index = [](QStringList& l, qint64 i) {
        if (i < 0 || i >= l.size()) pscript::fail(QStringLiteral("Liste sırası geçersiz: %1").arg(i), QStringLiteral("EListError"));
        return static_cast<int>(i);
    };
    e.addMethod(s, QStringLiteral("function Add(const S: string): Integer;"), [](Engine& x, ObjectHandle& h, A a, int) {
        // The size after the append is checked first, so a refusal leaves the list untouched.
        x.checkArray(list(h).size() + 1);
        list(h) << pscript::toStr(*a[0]);
        return Value::fromInt(list(h).size() - 1);
    });
    e.addMethod(s, QStringLiteral("procedure Insert(Index: Integer; const S: string);"), [](Engine& x, ObjectHandle& h, A a, int) {
        const qint64 i = pscript::toInt(*a[0]);
        // Index may equal Count here, which appends; that is why the shared index helper, which
        // refuses Count, isn't used.
        if (i < 0 || i > list(h).size()) pscript::fail(QStringLiteral("Liste sırası geçersiz: %1").arg(i), QStringLiteral("EListError"));
        x.checkArray(list(h).size() + 1);
        list(h).insert(static_cast<int>(i), pscript::toStr(*a[1]));
        return Value();
    });
    e.addMethod(s, QStringLiteral("procedure Delete(Index: Integer);"), [index](Engine&, ObjectHandle& h, A a, int) {
        list(h).removeAt(index(list(h), pscript::toInt(*a[0])));
        return Value();
    });
    e.addMethod(s, QStringLiteral("procedure Clear;"), [](Engine&, ObjectHandle& h, A, int) {
        list(h).clear();
        return Value();
    });
    // Compares whole strings without regard to case and returns the first match, or -1. Of the
    // lines "Ad" and "AD", a search for "ad" finds index 0.
    e.addMethod(s, QStringLiteral("function IndexOf(const S: string): Integer;"), [](Engine&, ObjectHandle& h, A a, int) {
        const QString t = pscript::toStr(*a[0]);
        for (int i = 0; i < list(h).size(); ++i)
            if (list(h)[i].compare(t, Qt::CaseInsensitive) == 0) return Value::fromInt(i);
        return Value::fromInt(-1);
    });
    e.addMethod(s, QStringLiteral("procedure Sort;"), [](Engine&, ObjectHandle& h, A, int) {
        // Ignores case, as IndexOf does. The list is ordered once, at the call; a later Add still
        // puts its line at the end.
        list(h).sort(Qt::CaseInsensitive);
        return Value();
    });
    e.addProperty(s, QStringLiteral("property Count: Integer"),
                  [](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromInt(list(h).size()); });
    e.addProperty(
        s, QStringLiteral("property Strings[Index: Integer]: string"),
        [index](Engine&, ObjectHandle& h, const QString&, A a, int) { return Value::fromStr(list(h)[index(list(h), pscript::toInt(*a[0]))]); },
        [index](Engine&, ObjectHandle& h, const QString&, A a, int, const Value& v) {
            list(h)[index(list(h), pscript::toInt(*a[0]))] = pscript::toStr(v);
        });
    s->defaultProp = QStringLiteral("STRINGS");
    e.addProperty(
        s, QStringLiteral("property Text: string"),
        [](Engine&, ObjectHandle& h, const QString&, A, int) {
            // Every line ends with a line break, the last one too. The test for empty keeps an
            // empty list apart from a list of one empty string, which reads as a single line
            // break.
            return Value::fromStr(list(h).isEmpty() ? QString() : list(h).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        },
        [](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) {
            QString t = pscript::toStr(v);
            // Both CRLF and LF count as line ends after this; a lone CR stays inside its line.
            t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            QStringList l = t.split(QLatin1Char('\n'));
            // Undoes the closing line break written by the getter. Two lines with a final break
            // split into three parts, and the empty third is removed. Only one is taken, so a
            // blank last line survives, and assigning an empty string empties the list.
            if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
            list(h) = l;
        });
    e.addProperty(
        s, QStringLiteral("property CommaText: string"),
        [](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromStr(list(h).join(QLatin1Char(','))); },
        [](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) {
            // Empty parts are skipped: "a,,b" gives two lines, and an empty string clears the
            // list.
            list(h) = pscript::toStr(v).split(QLatin1Char(','), Qt::SkipEmptyParts);
        });
    e.addProperty(
        s, QStringLiteral("property Values[const Name: string]: string"),
        [](Engine&, ObjectHandle& h, const QString&, A a, int) {
            // The equals sign is part of the prefix, so looking up Ad doesn't match a line
            // starting with Adres=. The first match wins, ignoring case, and a missing name reads
            // as an empty string.
            const QString n = pscript::toStr(*a[0]) + QLatin1Char('=');
            for (const QString& l : list(h))
                if (l.startsWith(n, Qt::CaseInsensitive)) return Value::fromStr(l.mid(n.size()));
            return Value::fromStr(QString());
        },
        [](Engine&, ObjectHandle& h, const QString&, A a, int, const Value& v) {
            const QString n = pscript::toStr(*a[0]) + QLatin1Char('=');
            for (QString& l : list(h))
                if (l.startsWith(n, Qt::CaseInsensitive)) {
                    // Rewrites the whole line, so the name takes the spelling used in this
                    // assignment: with "ad=1", setting Values['Ad'] to 2 leaves "Ad=2". Later
                    // lines of the same name stay as they are.
                    l = n + pscript::toStr(v);
                    return;
                }
            // Reached only when no line has the name, thanks to the return in the loop.
            list(h) << n + pscript::toStr(v);
        });
    e.addProperty(s, QStringLiteral("property Names[Index: Integer]: string"), [index](Engine&, ObjectHandle& h, const QString&, A a, int) {
        // Takes the text before the first equals sign, so "a=b=c" gives "a". A line without one
        // comes back whole.
        return Value::fromStr(list(h)[index(list(h), pscript::toInt(*a[0]))].section(QLatin1Char('='), 0, 0));
    });
}

} // namespace betik
