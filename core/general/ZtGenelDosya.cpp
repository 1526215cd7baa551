// Stored files in database rows, named blocks in blobs, and the shell services.
#include "core/general/ZtGenel.h"

#include "core/util/MetinYardim.h"
#include "core/util/TUtils.h"
#include "core/util/TextLines.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>
#include <QWidget>
#include <cerrno>
#include <stdexcept>
#include <zlib.h>

namespace {

constexpr int kBlok = 1024;

QString lowerExt(const QString& FileName) {
    const QString suffix = QFileInfo(FileName).suffix().toLower();
    return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
}

// A zlib stream (RFC 1950, default level) of the bytes, fed in blocks.
QByteArray deflateBytes(const QByteArray& in) {
    z_stream z{};
    if (deflateInit(&z, Z_DEFAULT_COMPRESSION) != Z_OK) throw std::runtime_error("zlib: deflateInit");
    QByteArray out;
    char buf[kBlok * 16];
    qsizetype pos = 0;
    int flush = Z_NO_FLUSH;
    do {
        const qsizetype n = std::min<qsizetype>(kBlok, in.size() - pos);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData() + pos));
        z.avail_in = static_cast<uInt>(n);
        pos += n;
        flush = pos >= in.size() ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = reinterpret_cast<Bytef*>(buf);
            z.avail_out = sizeof buf;
            deflate(&z, flush);
            out.append(buf, static_cast<qsizetype>(sizeof buf - z.avail_out));
        } while (z.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&z);
    return out;
}

QByteArray inflateBytes(const QByteArray& in) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw std::runtime_error("zlib: inflateInit");
    QByteArray out;
    char buf[kBlok];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = static_cast<uInt>(in.size());
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&z);
            throw std::runtime_error(rc == Z_BUF_ERROR ? "Decompression error: the stream is cut short"
                                                       : "Decompression error: not a zlib stream");
        }
        out.append(buf, static_cast<qsizetype>(sizeof buf - z.avail_out));
    }
    inflateEnd(&z);
    return out;
}

// Whether the row's blob holds a zlib stream (one rule for loading and saving).
bool compressedRow(const db::Field& Field) {
    const db::DataSet& ds = Field.dataSet();
    bool zipped = true;
    if (db::Field* z = ds.findField(QStringLiteral("ZIPLI_DOSYA"))) zipped = z->asInteger() == 1;
    if (db::Field* o = ds.findField(QStringLiteral("OZELKODU")))
        if (o->asString().trimmed().compare(QLatin1String("UNZIPPED"), Qt::CaseInsensitive) == 0) zipped = false;
    return zipped;
}

QByteArray readWhole(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot open file \"%1\". %2").arg(path, f.errorString()).toStdString());
    return f.readAll();
}

void writeWhole(const QString& path, const QByteArray& data) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("Cannot create file \"%1\". %2").arg(path, f.errorString()).toStdString());
}

// A fresh, unused name in Folder ending with Suffix; the empty file is left for the caller.
QString uniqueTempName(const QString& Folder, const QString& Suffix) {
    QTemporaryFile t(Folder + QStringLiteral("XXXXXXXX") + Suffix);
    t.setAutoRemove(false);
    if (!t.open()) throw std::runtime_error(QStringLiteral("Cannot create a file in \"%1\"").arg(Folder).toStdString());
    return t.fileName();
}

// The stored name as a plain file name inside the temporary folder.
QString safeBaseName(const QString& FileName) {
    QString base = QFileInfo(QString(FileName).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String("..")) base = QStringLiteral("dosya");
    return base;
}

// The program of a desktop entry's Exec line.
QString execProgram(const QString& desktopFile) {
    const QStringList lines = textlines::read(desktopFile);
    bool inEntry = false;
    for (const QString& raw : lines) {
        const QString l = raw.trimmed();
        if (l.startsWith(QLatin1Char('['))) {
            inEntry = l == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry || !l.startsWith(QLatin1String("Exec="))) continue;
        const QStringList parts = QProcess::splitCommand(l.mid(5));
        if (parts.isEmpty()) return {};
        const QString prog = parts.first();
        if (QFileInfo(prog).isAbsolute()) return prog;
        return QStandardPaths::findExecutable(prog);
    }
    return {};
}

// Waits for the process, keeping the event loop running; false when it could not start.
bool waitRunning(QProcess& p, qint64* elapsedMs) {
    QElapsedTimer t;
    t.start();
    p.start();
    const bool started = p.waitForStarted(10000);
    if (started && p.state() != QProcess::NotRunning) {
        QEventLoop loop;
        QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
        if (p.state() != QProcess::NotRunning) loop.exec();
    }
    *elapsedMs = t.elapsed();
    return started;
}

} // namespace

// ---- Stored files ----

QByteArray TZtGenelCmp::GDBFileContent(db::Field& Field) {
    return GDBFileContent(Field.asBytes(), compressedRow(Field));
}

QByteArray TZtGenelCmp::GDBFileContent(const QByteArray& Blob, bool Compressed) {
    return Compressed ? inflateBytes(Blob) : Blob;
}

void TZtGenelCmp::GDBAddEditFile(const QString& FileName, const QString& BagKodu, db::Field& Field, bool AddEdit,
                                 int KapasiteSiniri, bool DosyayiZiple, const QString& DosyaBoyutFIELD,
                                 int ImageMaxWidth, bool ASetDosyaAdi) {
    (void)DosyaBoyutFIELD;
    QString F = FileName, T1, T2;
    struct Temps {
        QString* a;
        QString* b;
        ~Temps() {
            if (!a->isEmpty()) QFile::remove(*a);
            if (!b->isEmpty()) QFile::remove(*b);
        }
    } temps{&T1, &T2};
    const QString ext = lowerExt(FileName);
    const bool bmp = ext == QLatin1String(".bmp");
    if (bmp) {
        if (!QFile::exists(FileName)) readWhole(FileName); // raises the missing file
        T1 = uniqueTempName(TempFileDizini(), QStringLiteral(".jpg"));
        ConvertToJPG2(FileName, T1);
        F = T1;
    }
    if (ImageMaxWidth > 0 && FileIsPicture(FileName) && ext != QLatin1String(".gif")) {
        T2 = uniqueTempName(TempFileDizini(), QStringLiteral("_2") + lowerExt(F));
        // A picture that cannot be scaled is stored as it is.
        if (SaveScaledImage(ImageMaxWidth, ImageMaxWidth, F, T2, nullptr, false)) F = T2;
    }
    const QByteArray content = readWhole(F);
    const QByteArray buffer = DosyayiZiple ? deflateBytes(content) : content;
    if (AddEdit && KapasiteSiniri > 0 && KapasiteSiniri < buffer.size() / 1024) {
        MesajBilgi(_(QStringLiteral("Maksimum %d KB boyutunda dosya ekleyebilirsiniz."))
                       .replace(QLatin1String("%d"), QString::number(KapasiteSiniri)),
                   1);
        return;
    }
    db::DataSet& ds = Field.dataSet();
    if (!ds.active()) ds.open();
    if (AddEdit)
        ds.append();
    else
        ds.edit();
    Field.setValue(buffer);
    if (ASetDosyaAdi)
        if (db::Field* ad = ds.findField(QStringLiteral("DOSYAADI"))) {
            const QFileInfo fi(FileName);
            QString name = bmp ? fi.completeBaseName() + QStringLiteral(".jpg") : fi.fileName();
            if (name.size() > 75) {
                const QString sfx = lowerExt(name).isEmpty() ? QString() : QLatin1Char('.') + fi.suffix();
                name = name.left(71) + sfx;
            }
            ad->setAsString(name);
        }
    if (!BagKodu.isEmpty())
        if (db::Field* bag = ds.findField(QStringLiteral("BAGKODU"))) bag->setAsString(BagKodu);
    if (db::Field* kap = ds.findField(QStringLiteral("DOSYA_KAPASITE"))) kap->setAsInteger(int(buffer.size()));
    if (db::Field* zip = ds.findField(QStringLiteral("ZIPLI_DOSYA"))) zip->setAsInteger(DosyayiZiple ? 1 : 0);
    ds.post();
}

void TZtGenelCmp::GDBFileLoad(const QString& FileName, QObject* Image, db::Field& Field, bool SaveAfterLoad,
                              bool Open, const QString& ShellCommand, db::Field* ImageField) {
    const QString ext = lowerExt(FileName);
    const bool picture = FileIsPicture(FileName), pdf = ext == QLatin1String(".pdf");
    const bool zipped = compressedRow(Field);
    const QByteArray content = GDBFileContent(Field.asBytes(), zipped);
    const QString temp = TempFileDizini() + safeBaseName(FileName);
    if (Open) writeWhole(temp, content);
    if (picture || pdf) {
        if (ImageField) ImageField->setValue(content);
        if (Image) {
            const int loadFile = Image->metaObject()->indexOfMethod("LoadFile(QString)");
            if (loadFile >= 0) {
                const QString viewed = TempFileDizini() + safeBaseName(FileName);
                if (!Open) writeWhole(viewed, content);
                QMetaObject::invokeMethod(Image, "LoadFile", Q_ARG(QString, viewed));
            } else if (picture) {
                QImage img = QImage::fromData(content);
                if (img.isNull()) {
                    QByteArray copy = content;
                    QBuffer buf(&copy);
                    buf.open(QIODevice::ReadOnly);
                    img = GraphicFromStream(buf);
                }
                if (auto* label = qobject_cast<QLabel*>(Image))
                    label->setPixmap(QPixmap::fromImage(img));
                else
                    Image->setProperty("Picture", img);
            }
        }
    }
    if (!Open) return;
    if (!SaveAfterLoad) {
        ShellExecute(temp, ShellCommand);
        return;
    }
    // Opened for editing: wait for the program, then store the file back as it was stored.
    QWidget* main = MainForm;
    if (main) main->setEnabled(false);
    struct Enable {
        QWidget* w;
        ~Enable() {
            if (w) w->setEnabled(true);
        }
    } enable{main};
    const bool print = ShellCommand.compare(QLatin1String("print"), Qt::CaseInsensitive) == 0;
    const QString program = print ? QStandardPaths::findExecutable(QStringLiteral("lp")) : GetFileDefaultApp(ext);
    qint64 ms = 0;
    bool waited = false;
    if (!program.isEmpty()) {
        QProcess p;
        p.setProgram(program);
        p.setArguments({temp});
        waited = waitRunning(p, &ms) && ms >= 2000;
    }
    if (!waited)
        MesajBilgi(_(QStringLiteral("Dosya düzenlemeniz için açıldı.^MDüzenlemeyi bitirip kaydettikten sonra "
                                    "\"Tamam\" butonuna basınız.")),
                   1);
    if (main) main->setEnabled(true);
    GDBAddEditFile(temp, QString(), Field, false, 0, zipped, QString(), 0, true);
}

void TZtGenelCmp::GDBFileSaveAs(const QString& FileName, db::Field& Field, const QString& SaveFileName) {
    QString target = SaveFileName;
    if (target.isEmpty()) {
        QFileDialog dlg(MainForm, QString(), FileName);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.selectFile(FileName);
        dlg.setDefaultSuffix(QFileInfo(FileName).suffix());
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
        target = dlg.selectedFiles().first();
        if (target.isEmpty()) return;
    }
    writeWhole(target, GDBFileContent(Field));
}

// ---- Named blocks in a blob ----

namespace {
QString blobText(const db::Field& f) {
    return f.dataType() == db::FieldType::Blob ? QString::fromUtf8(f.asBytes()) : f.asString();
}
} // namespace

QString TZtGenelCmp::BlobGetPart(const db::Field& BlobField, const QString& BlockName) {
    return yardim::StringGetPart(blobText(BlobField), BlockName);
}

void TZtGenelCmp::BlobSetPart(db::Field& BlobField, const QString& BlockName, const QString& Value) {
    db::DataSet& ds = BlobField.dataSet();
    if (!ds.editing()) ds.edit();
    const QString text = yardim::StringSetPart(blobText(BlobField), BlockName, Value);
    if (BlobField.dataType() == db::FieldType::Blob)
        BlobField.setValue(text.toUtf8());
    else
        BlobField.setValue(text);
}

// ---- Files and shell ----

QString TZtGenelCmp::FileLoadToString(const QString& IniFile, const QString& ValueKey) {
    if (!QFile::exists(IniFile)) return {};
    for (const QString& line : textlines::read(IniFile)) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && line.left(eq).compare(ValueKey, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
    }
    return {};
}

TZtGenelCmp::TZtFileHeader TZtGenelCmp::GetFileHeader(const QString& FileName) {
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("I/O error: cannot open \"%1\"").arg(FileName).toStdString());
    const QByteArray h = f.read(3);
    if (h.startsWith("\xEF\xBB\xBF")) return fhUTF8;
    if (h.startsWith("\xFF\xFE")) return fhUTF8_LI;
    if (h.startsWith("\xFE\xFF")) return fhUTF8_BI;
    return fhAscii;
}

QString TZtGenelCmp::GetFileDefaultApp(const QString& Extension) {
    if (Extension.isEmpty()) return {};
    const QString ext = Extension.startsWith(QLatin1Char('.')) ? Extension.mid(1) : Extension;
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(QStringLiteral("x.") + ext, QMimeDatabase::MatchExtension);
    if (!mime.isValid() || mime.isDefault()) return {};
    const QString xdg = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdg.isEmpty()) return {};
    QProcess p;
    p.start(xdg, {QStringLiteral("query"), QStringLiteral("default"), mime.name()});
    if (!p.waitForFinished(10000)) return {};
    const QString entry = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    if (entry.isEmpty()) return {};
    const QString file = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry);
    return file.isEmpty() ? QString() : execProgram(file);
}

void TZtGenelCmp::DeleteFolder(const QString& AFolder) {
    if (!AFolder.trimmed().isEmpty()) QDir(AFolder).removeRecursively();
}

bool TZtGenelCmp::ShellExecute(const QString& FileName, const QString& Verb, const QString& Params) {
    return TUtils::ShellExecEx(FileName, Params, Verb);
}

bool TZtGenelCmp::ShellExec(const QString& FileName, const QString& Params) {
    return ShellExecute(FileName, QStringLiteral("open"), Params);
}

bool TZtGenelCmp::RunCHMFile(const QString& ChmFile, QWidget* ActiveForm, const QStringList& ChmFormList) {
    if (!ActiveForm) return ShellExec(ChmFile, QString());
    QString topic;
    const QString cls = QString::fromLatin1(ActiveForm->metaObject()->className());
    for (const QString& l : ChmFormList) {
        const int eq = l.indexOf(QLatin1Char('='));
        if (eq > 0 && l.left(eq).trimmed().compare(cls, Qt::CaseInsensitive) == 0) topic = l.mid(eq + 1).trimmed();
    }
    const QString viewer = QStandardPaths::findExecutable(QStringLiteral("kchmviewer"));
    if (!viewer.isEmpty() && !topic.isEmpty())
        return QProcess::startDetached(viewer, {QStringLiteral("-showPage"), topic, ChmFile});
    return ShellExec(ChmFile, QString());
}

void TZtGenelCmp::MailTo(const QString& Adress) {
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + Adress.trimmed()));
}

bool TZtGenelCmp::WebTo(const QString& Adress) {
    const QString a = Adress.trimmed();
    if (a.isEmpty()) return false;
    const QFileInfo fi(a);
    if (fi.isAbsolute()) return fi.exists() && QDesktopServices::openUrl(QUrl::fromLocalFile(a));
    static const QRegularExpression schemeRe(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(.*)$"));
    const QRegularExpressionMatch m = schemeRe.match(a);
    QUrl url;
    if (!m.hasMatch()) {
        url = QUrl(QStringLiteral("http://") + a, QUrl::StrictMode);
    } else {
        const QString scheme = m.captured(1).toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto")) {
            url = QUrl(a, QUrl::StrictMode);
        } else if (scheme == QLatin1String("file")) {
            url = QUrl(a);
            return url.isLocalFile() && QFileInfo::exists(url.toLocalFile()) && QDesktopServices::openUrl(url);
        } else if (!m.captured(2).isEmpty() && m.captured(2).at(0).isDigit()) {
            url = QUrl(QStringLiteral("http://") + a, QUrl::StrictMode); // host:port
        } else {
            return false;
        }
    }
    if (!url.isValid()) return false;
    if (url.scheme() != QLatin1String("mailto") && url.host().isEmpty()) return false;
    return QDesktopServices::openUrl(url);
}

int TZtGenelCmp::SpoolFile(const QString& FileName, const QString& PrinterName) {
    if (!QFileInfo(FileName).isFile()) return ENOENT;
    QStringList args;
    if (!PrinterName.trimmed().isEmpty()) args << QStringLiteral("-d") << PrinterName.trimmed();
    args << QStringLiteral("-o") << QStringLiteral("raw") << FileName;
    QProcess p;
    p.start(QStringLiteral("lp"), args);
    if (!p.waitForStarted(10000)) return ENOENT;
    if (!p.waitForFinished(60000)) {
        p.kill();
        return ETIMEDOUT;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : EIO;
}
