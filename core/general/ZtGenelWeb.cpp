// Web services and data exchange: base64, zip archives, HTTP GET and POST,
// multipart forms, JSON values, datasets as XML and back, custom-field
// columns, separated items and the program for word-processor documents.
#include "core/general/ZtGenel.h"
#include "platform/NumberRange.h"

#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "core/util/XmlDerinlik.h"
#include "core/util/ZipArsiv.h"
#include "platform/db/DataSet.h"
#include "platform/db/Statement.h"
#include "platform/net/Http.h"

#include <QBuffer>
#include <QHash>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QXmlStreamWriter>
#include <stdexcept>

namespace {

// Turns data into exchange formats and back: bytes to base64, JSON text to single values, datasets
// to XML and XML files into memory tables. HTTPGetData and HTTPPostData build their limits with
// webOptions and pass the answer through checked, which throws on failure and otherwise decodes
// the body with bodyText; PostDataToServer instead reports failure inside its result text.
// decodeBase64 stands behind both decoding methods, so the stream and the file variant accept and
// reject the same input. No state is kept between calls; results go into the return value or the
// dataset, document, file or list handed in.
QByteArray decodeBase64(const QByteArray& text) {
    QByteArray clean;
    clean.reserve(text.size());
    // Whitespace has to go first: the strict decoding below stops at any character outside the
    // alphabet, and StreamToBase64 itself breaks its lines with CRLF.
    for (char c : text)
        if (c != '\r' && c != '\n' && c != ' ' && c != '\t') clean += c;
    auto r = QByteArray::fromBase64Encoding(clean, QByteArray::AbortOnBase64DecodingErrors);
    if (!r) throw std::invalid_argument("Geçersiz base64 metni.");
    return *r;
}

// The body as text in the charset the server names, else UTF-8.
QString bodyText(const net::Response& r) {
    const qsizetype at = r.contentType.toLower().indexOf("charset=");
    if (at >= 0) {
        // The search ran on a lower-case copy, but the name is cut from the original at the same
        // offset plus 8, the length of "charset=". For text/html; charset="windows-1254"; x=1 the
        // cut at the semicolon and the removal of the quotes leave windows-1254.
        QByteArray cs = r.contentType.mid(at + 8).trimmed();
        cs = cs.left(cs.indexOf(';') < 0 ? cs.size() : cs.indexOf(';')).replace('"', "");
        QStringDecoder dec(cs.constData());
        // A charset name that Qt cannot decode is not an error; the body is then read as UTF-8, as
        // if none had been named.
        if (dec.isValid()) return dec.decode(r.body);
    }
    return QString::fromUtf8(r.body);
}

// One figure in milliseconds limits connecting, reading and the whole request alike. Zero or a
// negative value leaves the defaults of net::Options in force.
net::Options webOptions(int timeOut) {
    net::Options o;
    if (timeOut > 0) {
        o.connectTimeoutMs = timeOut;
        o.readTimeoutMs = timeOut;
        o.totalTimeoutMs = timeOut;
    }
    return o;
}

QString checked(const net::Response& r) {
    // Status 0 stands for a request that got no HTTP answer. A response that is not ok but has a
    // status from 1 to 399, such as a redirect, does not throw; its body is returned.
    if (!r.ok && (r.status == 0 || r.status >= 400)) throw std::runtime_error(r.error.toStdString());
    return bodyText(r);
}

// XML files read into memory tables: their size and nesting at most.
constexpr qint64 kXmlDosyaSiniri = 64LL << 20;
// The depth check compares with "greater than", so 256 levels still load and 257 are refused.
constexpr int kXmlDerinlikSiniri = 256;

QString jsonText(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::String: return v.toString();
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // Whole numbers are printed without exponent or decimal point: 1200000.0 gives 1200000.
        // Below 1e15 a double holds every integer exactly, so the comparison after the conversion
        // tells 12.0, printed as 12, from 12.5, which goes on to the form with 15 significant
        // digits.
        const std::optional<qint64> w = qAbs(d) < 1e15 ? num::fitInt<qint64>(d) : std::nullopt;
        return w && double(*w) == d ? QString::number(*w) : QString::number(d, 'g', 15);
    }
    case QJsonValue::Object: return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array: return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    // Null and undefined values become empty text, so a caller cannot tell them from an empty
    // string.
    default: return {};
    }
}

} // namespace

// Encodes the rest of the stream from its current position, in lines of 76 characters. The whole
// content is held in memory, first raw and then encoded.
QString TZtGenelCmp::StreamToBase64(QIODevice& AStream) {
    QByteArray data;
    for (;;) {
        const QByteArray block = AStream.read(5700);
        data += block;
        // A block shorter than asked for is taken as the end of the stream.
        if (block.size() < 5700) break;
    }
    QByteArray out;
    out.reserve(data.size() * 4 / 3 + data.size() / 57 * 2 + 4);
    // 57 bytes are 19 groups of three, so each full slice encodes to 76 characters without padding
    // and the lines can simply be joined. 60 bytes give 76 characters, CRLF and 4 more; 114 bytes
    // give two full lines, each with its CRLF, the last one included.
    for (qsizetype i = 0; i < data.size(); i += 57) {
        out += data.mid(i, 57).toBase64();
        if (i + 57 <= data.size()) out += "\r\n";
    }
    return QString::fromLatin1(out);
}

// The caller owns the returned buffer, which is open for reading and writing and stands at its
// start. Text that is not base64 throws before a buffer is handed out.
std::unique_ptr<QIODevice> TZtGenelCmp::Base64ToDecodeStream(const QByteArray& Base64) {
    auto b = std::make_unique<QBuffer>();
    // The data must be set before the buffer is opened, since QBuffer ignores setData while it is
    // open.
    b->setData(decodeBase64(Base64));
    b->open(QIODevice::ReadWrite);
    return b;
}

// Decoding comes before the file is touched, and QSaveFile replaces the target only on commit. Bad
// base64 text, a short write or a failed commit therefore throws and leaves an existing file as it
// was.
void TZtGenelCmp::Base64ToDecodeFile(const QByteArray& Base64, const QString& AFileName) {
    const QByteArray bytes = decodeBase64(Base64);
    QSaveFile f(AFileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("\"%1\" yazılamadı: %2").arg(AFileName, f.errorString()).toStdString());
}

int TZtGenelCmp::ZipFiles(const QStringList& AFilesList, const QString& AOutputFileName, const QString& APassword,
                          bool ADizinleriEkle) {
    return ziparsiv::pack(AFilesList, AOutputFileName, APassword, ADizinleriEkle);
}

int TZtGenelCmp::ZipFileExtr(const QString& AZipFile, const QString& AOutpuFileDir, const QString& APassword,
                             bool ADizinleriEkle) {
    ziparsiv::CikarmaAyari how;
    how.password = APassword;
    how.keepFolders = ADizinleriEkle;
    return ziparsiv::extract(AZipFile, AOutpuFileDir, how);
}

// Sends the text as a UTF-8 plain text body, whatever format it holds. The unnamed bool has no
// effect here, nor in HTTPGetData and PostDataToServer.
QString TZtGenelCmp::HTTPPostData(const QString& AUrl, const QString& ABody, bool, int ATimeOut) {
    return checked(net::post(AUrl, ABody.toUtf8(), "text/plain; charset=utf-8", webOptions(ATimeOut)));
}

QString TZtGenelCmp::HTTPGetData(const QString& AUrl, bool, int ATimeOut) {
    return checked(net::get(AUrl, webOptions(ATimeOut)));
}

// Posts entries of the form name=value as a multipart form. Failures do not throw as in
// HTTPGetData: the result then starts with CONNECTIONERROR followed by the reason, so callers have
// to test for that prefix.
QString TZtGenelCmp::PostDataToServer(const QString& AUrl, const QStringList& AData, bool) {
    QList<net::FormPart> parts;
    for (const QString& entry : AData) {
        // Only the first equals sign separates, so a=b=c gives the name a and the value b=c. An
        // entry without one is sent as a name with an empty value.
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? entry : entry.left(eq);
        const QString value = eq < 0 ? QString() : entry.mid(eq + 1);
        net::FormPart p;
        p.name = name.toUtf8();
        // A name with file_ anywhere in it makes the value a path whose file is uploaded. If no
        // such file exists, the entry is left out and the rest of the form is still sent.
        if (name.contains(QLatin1String("file_"))) {
            if (!QFileInfo(value).isFile()) continue;
            p.filePath = value;
        } else {
            p.value = value.toUtf8();
        }
        parts << p;
    }
    net::Options o;
    o.connectTimeoutMs = 10000;
    QString result;
    try {
        const net::Response r = net::postForm(AUrl, parts, o);
        result = r.ok || (r.status > 0 && r.status < 400) ? bodyText(r) : QStringLiteral("CONNECTIONERROR") + r.error;
    } catch (const std::exception& e) {
        result = QStringLiteral("CONNECTIONERROR") + QString::fromUtf8(e.what());
    }
    return result.replace(QStringLiteral("<br>"), QStringLiteral("\r\n"));
}

// Follows a path of names and zero-based array positions parted by dots: in {"a":{"b":[5,7]}} the
// path a.b.1 gives 7. Text that does not parse, a missing name, a position out of range or a step
// into a plain value gives empty text. An empty path returns the whole document as compact JSON. A
// key that itself contains a dot cannot be reached.
QString TZtGenelCmp::JsonValue(const QString& AJsonValue, const QString& AName) {
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(AJsonValue.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || doc.isNull()) return {};
    QJsonValue v = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
    for (const QString& part : AName.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        if (v.isObject()) {
            const QJsonObject o = v.toObject();
            if (!o.contains(part)) return {};
            v = o.value(part);
        } else if (v.isArray()) {
            bool ok = false;
            const int i = part.toInt(&ok);
            if (!ok || i < 0 || i >= v.toArray().size()) return {};
            v = v.toArray().at(i);
        } else {
            return {};
        }
    }
    return jsonText(v);
}

// Works by replacing characters, not by parsing: {"a":"1","b":"2"} becomes the lines a=1 and b=2.
// It is meant for flat objects, since braces and quotes are dropped wherever they stand and every
// colon and comma is taken as a separator. JsonValue is the one that reads nested data.
QStringList TZtGenelCmp::ParseSimpleJson(const QString& JsonStr) {
    QString s = JsonStr;
    s.remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('"'));
    s.replace(QLatin1Char(':'), QLatin1Char('=')).replace(QLatin1Char(','), QLatin1Char('\n'));
    QStringList lines;
    for (const QString& l : s.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        if (!l.trimmed().isEmpty()) lines << l.trimmed();
    return lines;
}

// Writes each record as an ITEM element under ITEMS, with one child element per field named after
// the field. A closed or empty dataset returns false and leaves AXmlList untouched. On success the
// dataset stands on its first record, not where the caller had it.
bool TZtGenelCmp::DataSetToXml(db::DataSet& ADataSet, QStringList& AXmlList, TDatabaseType ADatabaseType) {
    if (!ADataSet.active() || ADataSet.isEmpty()) return false;
    // The date literal with the time separator of the database kind asked for.
    auto dateText = [&](const db::Field& f) {
        // a time alone stands on day zero, as a date-time value holds it
        const QDateTime t = f.isNull()                           ? QDateTime()
                            : f.dataType() == db::FieldType::Time ? QDateTime(QDate(1899, 12, 30), f.value().toTime())
                                                                  : f.asDateTime();
        QString s = SQLTarihCevir(t, QStringLiteral("NULL"));
        const qsizetype blank = s.indexOf(QLatin1Char(' '));
        // Only the part after the blank is changed, so dots in the date stay. The null text NULL
        // has no blank and passes through as it is.
        if (blank > 0) {
            const QChar sep = ADatabaseType == dbtSQLServer ? QLatin1Char(':') : QLatin1Char('.');
            QString time = s.mid(blank + 1);
            time.replace(QLatin1Char('.'), sep).replace(QLatin1Char(':'), sep);
            s = s.left(blank + 1) + time;
        }
        return s;
    };
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    // Bound controls would otherwise follow the cursor through every record. The catch below
    // exists to switch them on again before the exception goes on to the caller.
    ADataSet.disableControls();
    try {
        w.writeProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\""));
        w.writeStartElement(QStringLiteral("ITEMS"));
        for (ADataSet.first(); !ADataSet.eof(); ADataSet.next()) {
            w.writeStartElement(QStringLiteral("ITEM"));
            for (int i = 0; i < ADataSet.fieldCount(); ++i) {
                const db::Field& f = ADataSet.field(i);
                QString text;
                switch (f.dataType()) {
                case db::FieldType::String:
                case db::FieldType::WideString:
                case db::FieldType::Memo:
                case db::FieldType::WideMemo: text = f.asString(); break;
                case db::FieldType::SmallInt:
                case db::FieldType::Integer:
                case db::FieldType::AutoInc:
                case db::FieldType::LargeInt: text = QString::number(f.asLargeInt()); break;
                case db::FieldType::Float:
                case db::FieldType::Currency: text = SQLSayiCevirIns(f.asFloat(), QStringLiteral("NULL")); break;
                case db::FieldType::Date:
                case db::FieldType::Time:
                case db::FieldType::DateTime:
                case db::FieldType::Timestamp: text = dateText(f); break;
                default: text = f.asString(); break;
                }
                // The stream writer escapes characters such as & and < in the text, but the field
                // name is used as the tag unchanged and so has to be a valid XML name.
                w.writeTextElement(f.name(), text);
            }
            w.writeEndElement();
        }
        w.writeEndElement();
        w.writeEndDocument();
    } catch (...) {
        ADataSet.first();
        ADataSet.enableControls();
        throw;
    }
    ADataSet.first();
    ADataSet.enableControls();
    AXmlList = QString::fromUtf8(xml).trimmed().split(QLatin1Char('\n'));
    while (!AXmlList.isEmpty() && AXmlList.last().isEmpty()) AXmlList.removeLast();
    return true;
}

// Loads the first NodeName element under ParentNodeName: its child elements are the records, and
// their child elements are the fields. A missing, oversized or too deeply nested file throws
// before DataSet is touched. Later errors are swallowed, so a caller that needs to know whether
// data came in must look at the table.
void TZtGenelCmp::CreateXMLToDataSet(QDomDocument& XMLDoc, const QString& XMLName, TZtMemoryData& DataSet,
                                     const QString& ParentNodeName, const QString& NodeName, QString& LastXMLFile) {
    if (NodeName.isEmpty()) return;
    if (!QFile::exists(XMLName))
        throw std::runtime_error((QStringLiteral("Gerekli XML dosyası bulunamadı.\r\nRequired XML file not found.\r\n\"") +
                                  XMLName + QLatin1Char('"'))
                                     .toStdString());
    // Refused before anything changes: a file too large or nested too deep for the tree.
    QByteArray bytes;
    {
        QFile f(XMLName);
        if (f.open(QIODevice::ReadOnly)) {
            // The size is tested before readAll, so an oversized file never gets into memory. A
            // file that cannot be opened leaves bytes empty and ends as a parse error further
            // down.
            if (f.size() > kXmlDosyaSiniri)
                throw std::runtime_error(QStringLiteral("XML dosyası çok büyük (en çok %1 MB): \"%2\"")
                                             .arg(kXmlDosyaSiniri >> 20)
                                             .arg(XMLName)
                                             .toStdString());
            bytes = f.readAll();
        }
    }
    if (xmlderinlik::derinlik(bytes, kXmlDerinlikSiniri) > kXmlDerinlikSiniri)
        throw std::runtime_error(QStringLiteral("XML dosyası çok derin iç içe (en çok %1 düzey): \"%2\"")
                                     .arg(kXmlDerinlikSiniri)
                                     .arg(XMLName)
                                     .toStdString());
    try {
        QString parseError;
        const bool parsed = XMLDoc.setContent(bytes, &parseError);
        DataSet.close();
        DataSet.clearFields();
        if (!parsed) throw std::runtime_error(parseError.toStdString());
        const QDomElement root = XMLDoc.documentElement();
        // ParentNodeName may name a child of the root or the root itself. The fallback to the root
        // covers the second case, and the tag test below rejects a root of another name.
        QDomElement parent = root.firstChildElement(ParentNodeName);
        if (parent.isNull()) parent = root;
        const QDomElement list = parent.firstChildElement(NodeName);
        // Leaves with the table closed, without fields, and with LastXMLFile unchanged.
        if (parent.tagName() != ParentNodeName || list.isNull()) return;
        QStringList names;
        QList<int> sizes;
        QHash<QString, qsizetype> at;
        // A first pass over all records, because the fields must exist before the table opens and
        // their widths depend on the longest text. Columns keep the order of first appearance: A
        // with "x" in one record and "xyz" in the next gets width 3. A tag that occurs in just
        // some records still gets its column.
        for (QDomElement rec = list.firstChildElement(); !rec.isNull(); rec = rec.nextSiblingElement())
            for (QDomElement fe = rec.firstChildElement(); !fe.isNull(); fe = fe.nextSiblingElement()) {
                auto it = at.find(fe.tagName());
                if (it == at.end()) {
                    names << fe.tagName();
                    sizes << 0;
                    it = at.insert(fe.tagName(), names.size() - 1);
                }
                sizes[*it] = std::max(sizes[*it], int(fe.text().size()));
            }
        for (qsizetype i = 0; i < names.size(); ++i)
            DataSet.addField(names[i], db::FieldType::String, std::max(1, sizes[i]));
        DataSet.open();
        DataSet.disableControls();
        try {
            for (QDomElement rec = list.firstChildElement(); !rec.isNull(); rec = rec.nextSiblingElement()) {
                DataSet.append();
                for (QDomElement fe = rec.firstChildElement(); !fe.isNull(); fe = fe.nextSiblingElement())
                    DataSet.fieldByName(fe.tagName()).setAsString(fe.text());
                DataSet.post();
            }
        } catch (...) {
            // Controls are released here because the outer catch swallows the exception, and the
            // caller would never learn that they were still disabled.
            DataSet.enableControls();
            throw;
        }
        DataSet.enableControls();
        DataSet.first();
    } catch (const std::exception&) {
        // a file that does not load leaves an open, possibly empty table
    }
    if (!DataSet.active()) {
        try {
            DataSet.open();
        } catch (const std::exception&) {
        }
    }
    // Built from the bare file name, so kod.xml with parent A and node B gives kod.xml_A_B
    // whatever folder it came from. It is also set when parsing failed.
    LastXMLFile = QFileInfo(XMLName).fileName() + QLatin1Char('_') + ParentNodeName + QLatin1Char('_') + NodeName;
}

// Adds one field to the dataset for each custom field defined for the module, in group order and
// then field order. Grid may be null or some other object; then the fields are added without
// columns.
void TZtGenelCmp::OzelAlanTanimCreate(TZtAdConnection& Connection, db::DataSet& FDataset, const QString& Modul,
                                      QObject* Grid) {
    std::unique_ptr<TZtAdQuery> q = QueryCreate(
        Connection,
        QStringLiteral("SELECT OG.MODUL, OT.BLKODU BLTANIMKODU, OT.UZUNLUK, OT.VERITIPI, OT.BASLIK, OT.SECENEKLER "
                       "FROM OZELALANGRUP OG, OZELALANTANIM OT WHERE OG.BLKODU=OT.BLGRUPKODU AND OG.MODUL=%1 "
                       "ORDER BY OG.SIRALAMA, OT.SIRALAMA")
            .arg(db::quoteLiteral(Modul)),
        false);
    const bool memory = dynamic_cast<TZtMemoryData*>(&FDataset) != nullptr;
    auto* columns = dynamic_cast<TZtGridKolonlari*>(Grid);
    for (q->first(); !q->eof(); q->next()) {
        const QString name = QStringLiteral("OZELALANTANIM_") + q->fieldByName(QStringLiteral("BLTANIMKODU")).asString();
        // A field already present is skipped together with its grid column, so a second call on
        // the same dataset adds no duplicates.
        if (FDataset.findField(name)) continue;
        const int kind = q->fieldByName(QStringLiteral("VERITIPI")).asInteger();
        db::FieldType type;
        int size = 0;
        switch (kind) {
        case 1:
        case 7:
        case 8:
            type = DBIsUnicode() ? db::FieldType::WideString : db::FieldType::String;
            size = q->fieldByName(QStringLiteral("UZUNLUK")).asInteger();
            break;
        case 2: type = db::FieldType::Integer; break;
        case 3: type = db::FieldType::Float; break;
        // Memory tables hold a pure date or time; other datasets get a timestamp for both kinds.
        case 4: type = memory ? db::FieldType::Date : db::FieldType::Timestamp; break;
        case 5: type = memory ? db::FieldType::Time : db::FieldType::Timestamp; break;
        case 6: type = db::FieldType::SmallInt; break;
        // This continues the record loop, so a definition of unknown kind adds neither field nor
        // column.
        default: continue;
        }
        const QString title = q->fieldByName(QStringLiteral("BASLIK")).asString();
        db::Field& f = FDataset.addField(name, type, size);
        f.setDisplayLabel(title);
        if (columns) {
            const QStringList pick = q->fieldByName(QStringLiteral("SECENEKLER"))
                                         .asString()
                                         .split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts);
            // The choices come one per line from SECENEKLER, with empty lines dropped. Only kinds
            // 4 and 5 pass figures of their own; the other kinds pass 0.
            columns->KolonEkle(name, title, kind == 4 ? 70 : kind == 5 ? 55 : 0, kind == 5 ? 99 : 0, pick);
        }
    }
}

// Counts from 1 and trims the result: item 2 of "a; b;c" with ";" is b. Empty items keep their
// place, so item 2 of "a;;c" is empty. A separator that is not exactly one character means no
// splitting, and item 1 is the whole text.
QString TZtGenelCmp::GetValueItems(const QString& AValue, int ItemIndex, const QString& AAyrac) {
    if (ItemIndex < 1) return {};
    if (AAyrac.size() != 1) return ItemIndex == 1 ? AValue.trimmed() : QString();
    const QStringList items = AValue.split(AAyrac[0]);
    return ItemIndex <= items.size() ? items[ItemIndex - 1].trimmed() : QString();
}

// The argument is ignored; the answer is the program registered for .doc.
QString TZtGenelCmp::GetAssociation(const QString&) { return GetFileDefaultApp(QStringLiteral(".doc")); }
