#include "core/util/TCacheVariant.h"

#include "core/util/TUtils.h"
#include "platform/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <memory>

namespace {

QJsonObject objectAt(const QJsonObject& root, const QStringList& path) {
    QJsonObject o = root;
    for (const QString& p : path) o = o.value(p).toObject();
    return o;
}

QJsonObject withObjectAt(QJsonObject root, const QStringList& path, const QJsonObject& value) {
    if (path.isEmpty()) return value;
    const QString head = path.first();
    root.insert(head, withObjectAt(root.value(head).toObject(), path.mid(1), value));
    return root;
}

void addMembers(QMap<QString, QVariant>& map, const QJsonObject& o, const QString& prefix) {
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString key = prefix.isEmpty() ? it.key() : prefix + QLatin1Char('.') + it.key();
        const QJsonValue v = it.value();
        switch (v.type()) {
        case QJsonValue::Object: addMembers(map, v.toObject(), key); break;
        case QJsonValue::Bool: map.insert(key, v.toBool()); break;
        case QJsonValue::Double: {
            const double d = v.toDouble();
            if (d == double(qint64(d)) && std::abs(d) < 9.0e15)
                map.insert(key, qint64(d));
            else
                map.insert(key, d);
            break;
        }
        case QJsonValue::String: map.insert(key, v.toString()); break;
        default: break; // arrays and nulls are skipped
        }
    }
}

QStringList pathParts(const QString& p) { return p.split(QLatin1Char('.'), Qt::SkipEmptyParts); }

} // namespace

TCacheVariant::TCacheVariant(const QString& AConfigFile, bool AAutoSave) : ConfigFile(AConfigFile), FAutoSave(AAutoSave) {
    if (ConfigFile.isEmpty()) {
        const QFileInfo exe(platform::programFile());
        ConfigFile = exe.absolutePath() + QLatin1Char('/') + exe.completeBaseName() + QStringLiteral(".json");
    }
}

TCacheVariant::~TCacheVariant() {
    if (!FAutoSave) return;
    try {
        SaveFile();
    } catch (...) {
    }
}

QVariant TCacheVariant::Get(const QString& Key, const QVariant& ADefault) const { return map_.value(Key, ADefault); }

TCacheVariant& TCacheVariant::Add(const QString& Key, const QVariant& Value) {
    map_.insert(Key, Value);
    return *this;
}

TCacheVariant& TCacheVariant::Remove(const QString& Key) {
    map_.remove(Key);
    return *this;
}

std::optional<std::pair<QString, QVariant>> TCacheVariant::ExtractPair(const QString& Key) {
    auto it = map_.find(Key);
    if (it == map_.end()) return std::nullopt;
    std::pair<QString, QVariant> p{it.key(), it.value()};
    map_.erase(it);
    return p;
}

bool TCacheVariant::TryGetValue(const QString& Key, QVariant& Value) const {
    auto it = map_.find(Key);
    if (it == map_.end()) return false;
    Value = it.value();
    return true;
}

bool TCacheVariant::TryAdd(const QString& Key, const QVariant& Value) {
    if (map_.contains(Key)) return false;
    map_.insert(Key, Value);
    return true;
}

bool TCacheVariant::ContainsValue(const QVariant& Value) const {
    for (const QVariant& v : map_)
        if (v == Value) return true;
    return false;
}

void TCacheVariant::SaveFile(const QString& AFileName, const QString& APathName) {
    if (map_.isEmpty()) return;
    QJsonObject obj;
    for (auto it = map_.begin(); it != map_.end(); ++it) {
        const QStringList parts = pathParts(it.key());
        if (parts.isEmpty()) continue;
        QJsonObject leaf = objectAt(obj, parts.mid(0, parts.size() - 1));
        leaf.insert(parts.last(), QJsonValue::fromVariant(it.value()));
        obj = withObjectAt(obj, parts.mid(0, parts.size() - 1), leaf);
    }
    QJsonObject doc = obj;
    if (!APathName.isEmpty()) {
        const QString old = QFile::exists(AFileName) ? TUtils::FileToStr(AFileName, false) : QStringLiteral("{}");
        doc = withObjectAt(QJsonDocument::fromJson(old.toUtf8()).object(), pathParts(APathName), obj);
    }
    TUtils::StrToFile(AFileName, QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Compact)), false);
}

bool TCacheVariant::LoadFile(const QString& AFileName, const QString& APathName) {
    if (!QFile::exists(AFileName)) return false;
    TStringsCipher s(false);
    if (!s.LoadFile(AFileName)) return false;
    QJsonParseError err;
    const QJsonDocument d = QJsonDocument::fromJson(s.join(QString()).toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !d.isObject()) return true;
    QJsonObject o = d.object();
    if (!APathName.isEmpty()) o = objectAt(o, pathParts(APathName));
    addMembers(map_, o, QString());
    return true;
}

TCacheVariant& SharedCache() {
    static std::unique_ptr<TCacheVariant> cache(new TCacheVariant(QString(), true));
    return *cache;
}
