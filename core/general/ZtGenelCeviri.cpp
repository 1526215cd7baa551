// Translation service, language choice and Turkish case of the general service component.
#include "core/general/ZtGenel.h"

#include "core/general/FileSearch.h"
#include "core/util/TextLines.h"
#include "core/util/TrCase.h"
#include "core/util/ZtStorage.h"
#include "platform/db/DataSet.h"
#include "platform/db/MemDataSet.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace {

QStringList readLines(const QString& fileName) { return textlines::read(fileName); }

void writeLines(const QString& fileName, const QStringList& lines) {
    try {
        textlines::write(fileName, lines);
    } catch (const std::exception&) {
        // a developer tool: a file that cannot be written is skipped
    }
}

bool hasName(const QStringList& lines, const QString& name) {
    const QString prefix = name + QLatin1Char('=');
    for (const QString& l : lines)
        if (l.startsWith(prefix)) return true;
    return false;
}

QString valueOf(const QStringList& lines, const QString& name) {
    const QString prefix = name + QLatin1Char('=');
    for (const QString& l : lines)
        if (QString::compare(l.left(prefix.size()), prefix, Qt::CaseInsensitive) == 0) return l.mid(prefix.size());
    return {};
}

// The file of the developer tools' work list and the marker that enables them.
QString workListFile() { return TZtGenelCmp::ProgramDizini() + QStringLiteral("dil_dosyasi_menuler.txt"); }
QString developerMarkerFile() { return TZtGenelCmp::ProgramDizini() + QStringLiteral("dil_dosyasi_gelistirici.txt"); }

} // namespace

QString TZtGenelCmp::LangStrEncode(const QString& Value) {
    QString r(Value);
    return r.replace(QLatin1String("\r\n"), QLatin1String("^M"))
        .replace(QLatin1Char('\r'), QLatin1String("^M"))
        .replace(QLatin1Char('\n'), QLatin1String("^M"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\''), QLatin1String("^T"));
}

QString TZtGenelCmp::LangStrDecode(const QString& Value) {
    QString r(Value);
    return r.replace(QLatin1String("^M"), QLatin1String("\r\n")).replace(QLatin1String("^T"), QLatin1String("'"));
}

QString TZtGenelCmp::_(const QString& Value) const {
    if (!FileSearch) return LangStrDecode(Value);
    if (!FileSearch->Find(LangStrEncode(Value), true).isEmpty()) return LangStrDecode(FileSearch->DonusDegeri());
    return LangStrDecode(Value);
}

void TZtGenelCmp::ControlDilYukle(QObject* Control) {
    if (FileSearch) FileSearch->DilDosyasiYukle(Control, false);
}

bool TZtGenelCmp::TurkceAraYuz() const {
    if (!FileSearch) return true;
    const QString name = LowerAsciiLetters(QFileInfo(FileSearch->Filename()).fileName());
    return name == QStringLiteral("türkçe.lng") || name == QStringLiteral("turkce.lng");
}

void TZtGenelCmp::IlkCalistirmaDilAyarla(TZtStorage& StoredComp, const QString& FieldName) {
    const QString file = ProgramDizini() + QStringLiteral("SelectedLang.Ini");
    if (!QFile::exists(file)) return;
    StoredComp.SetStoredValue(FieldName, valueOf(readLines(file), QStringLiteral("LANGUAGEFILE")));
    StoredComp.SaveValues();
    QFile::remove(file);
}

void TZtGenelCmp::IlkCalistirmaDilAyarla(TZtIniLines& IniFile, const QString& IniFileName, const QString& FieldName) {
    const QString file = ProgramDizini() + QStringLiteral("SelectedLang.Ini");
    if (!QFile::exists(file)) return;
    IniFile.WriteString(QString(), FieldName, valueOf(readLines(file), QStringLiteral("LANGUAGEFILE")));
    IniFile.Save(IniFileName);
    QFile::remove(file);
}

void TZtGenelCmp::VeritabaniDilDosyasiCikarTek(const QString& DosyaAdi, QWidget* Form) {
    if (!Form || !QFile::exists(developerMarkerFile())) return;
    QObject* host = Form->findChild<QObject*>(QStringLiteral("FR_FilterSort1"));
    auto* combo = (host ? host : Form)->findChild<QComboBox*>(QStringLiteral("ComboSIRA2"));
    if (!combo) return;
    QStringList lines = QFile::exists(DosyaAdi) ? readLines(DosyaAdi) : QStringList();
    auto add = [&lines](const QString& name) {
        if (!hasName(lines, name)) lines << name + QStringLiteral("= ");
    };
    for (int i = 1; i < combo->count(); ++i) {
        const QString item = combo->itemText(i);
        if (item.contains(QLatin1String("OZELALANTANIM_"))) continue;
        add(item);
        const QString head = item.section(QLatin1Char('.'), 0, 0);
        if (item.contains(QLatin1Char('.')) && !head.trimmed().isEmpty()) add(head);
    }
    writeLines(DosyaAdi, lines);
}

void TZtGenelCmp::VeritabaniDilDosyasiCikarToplu(const QString& DosyaAdi) {
    VeritabaniDilIslemi = true;
    QMainWindow* main = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if ((main = qobject_cast<QMainWindow*>(w))) break;

    QStringList work;
    if (QFile::exists(workListFile())) {
        work = readLines(workListFile()); // a broken-off run goes on
    } else if (main) {
        for (QAction* a : main->findChildren<QAction*>())
            if (!a->objectName().isEmpty() && !a->menu() && !a->isSeparator() &&
                a->objectName() != QLatin1String("YYeniUretimYapParcalama1"))
                work << a->objectName();
        writeLines(workListFile(), work);
        QFile::remove(DosyaAdi);
    }

    while (!work.isEmpty()) {
        QAction* item = main ? main->findChild<QAction*>(work.first()) : nullptr;
        if (item) {
            // module forms are modal: the form is handled once its own loop runs
            QTimer::singleShot(0, [this, DosyaAdi] {
                if (QWidget* form = QApplication::activeModalWidget()) {
                    VeritabaniDilDosyasiCikarTek(DosyaAdi, form);
                    form->close();
                }
            });
            try {
                item->trigger();
            } catch (...) {
                // a failing menu item does not stop the run
            }
            QCoreApplication::processEvents();
        }
        work.removeFirst();
        writeLines(workListFile(), work);
    }

    const QString extra = QFileInfo(DosyaAdi).absoluteDir().filePath(QStringLiteral("Database_Ekler.lng"));
    if (QFile::exists(extra)) writeLines(DosyaAdi, readLines(DosyaAdi) + readLines(extra));
    VeritabaniDilIslemi = false;
    QFile::remove(workListFile());
    MesajBilgiB(_(QStringLiteral("İşlem tamamlandı.")));
}

QString TZtGenelCmp::ZtUpperCase(const QString& Value) { return trcase::upper(Value); }
QString TZtGenelCmp::ZtLowerCase(const QString& Value) { return trcase::lower(Value); }
QChar TZtGenelCmp::CharFUpEng(QChar AStr) { return trcase::foldPlainUpper(AStr); }
QString TZtGenelCmp::FUPEng(const QString& AStr) { return trcase::foldPlainUpper(AStr); }

void TZtGenelCmp::FieldToUnicodeA(db::DataSet& DataSet, db::Field& aSourceField, bool aForceChange) {
    if (!DBIsUnicode() && !aForceChange) return;
    db::FieldType wide;
    switch (aSourceField.dataType()) {
    case db::FieldType::String: wide = db::FieldType::WideString; break;
    case db::FieldType::Memo: wide = db::FieldType::WideMemo; break;
    default: return;
    }
    // what the new field takes over from the old one
    const db::Field& o = aSourceField;
    const QString origin = o.origin, label = o.displayLabel();
    const bool readOnly = o.readOnly, required = o.required, visible = o.visible, inKey = o.inKey;
    const int tag = o.tag, size = o.size();
    const db::FieldKind kind = o.kind();
    auto getText = o.onGetText;
    auto setText = o.onSetText;
    auto change = o.onChange;
    db::Field& n = DataSet.replaceField(o.name(), wide, size, kind);
    n.origin = origin;
    if (label != n.name()) n.setDisplayLabel(label);
    n.readOnly = readOnly;
    n.required = required;
    n.visible = visible;
    n.inKey = inKey;
    n.tag = tag;
    n.onGetText = std::move(getText);
    n.onSetText = std::move(setText);
    n.onChange = std::move(change);
}

void TZtGenelCmp::FieldToUnicode(const QList<db::DataSet*>& DataSets, bool ForceChange) {
    if (!DBIsUnicode() && !ForceChange) return;
    for (db::DataSet* ds : DataSets) {
        if (!ds) continue;
        if (dynamic_cast<db::MemDataSet*>(ds) && ds->active() && !ds->isEmpty()) continue;
        const bool wasOpen = ds->active();
        if (wasOpen) ds->close();
        for (int i = ds->fieldCount() - 1; i >= 0; --i) FieldToUnicodeA(*ds, ds->field(i), ForceChange);
        if (wasOpen) ds->open();
    }
}
