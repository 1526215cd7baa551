#include "core/util/ZtAdminUser.h"

#include "core/util/TUtils.h"
#include "core/util/ZtKurulum.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QSaveFile>
#include <stdexcept>

std::function<bool(const QString&, const QString&, QString&)> TZtAdminUser::PasswordPrompt;
std::function<void(TZtAdminUser&)> TZtAdminUser::StoreListFormGoster;

namespace {

// The components that received the shortcut while the prompt was open.
QList<QPointer<TZtAdminUser>>& asking() {
    static QList<QPointer<TZtAdminUser>> l;
    return l;
}
bool promptOpen = false;

[[noreturn]] void notValid(const QString& v, const char* type) {
    throw std::runtime_error(QStringLiteral("'%1' is not a valid %2 value").arg(v, QLatin1String(type)).toStdString());
}

} // namespace

// ---- items ----

QString TZtStoreCollectionItem::VarTypeStr(TauVarType t) {
    static const char* const names[] = {"String", "Boolean", "Integer", "Int64", "Extended"};
    return QString::fromLatin1(names[t]);
}

void TZtStoreCollectionItem::SetName(const QString& Value) {
    const QString n = Value.trimmed().toUpper();
    if (FOwner && !n.isEmpty())
        for (int i = 0; i < FOwner->Count(); ++i)
            if (&(*FOwner)[i] != this && (*FOwner)[i].Name() == n)
                throw std::runtime_error(QStringLiteral("\"%1\" adında item mevcuttur.").arg(n).toStdString());
    FName = n;
}

QVariant TZtStoreCollectionItem::GetValue() const {
    if (!Var) return {};
    switch (VarType) {
    case auVtString: return *static_cast<QString*>(Var);
    case auVtBoolean: return *static_cast<bool*>(Var);
    case auVtInteger: return *static_cast<qint32*>(Var);
    case auVtInt64: return *static_cast<qint64*>(Var);
    case auVtExtended: return double(*static_cast<long double*>(Var));
    }
    return {};
}

void TZtStoreCollectionItem::SetValue(const QVariant& Value) {
    if (!Var) return;
    const QString s = Value.toString().trimmed();
    bool ok = false;
    switch (VarType) {
    case auVtString: *static_cast<QString*>(Var) = Value.toString(); return;
    case auVtBoolean:
        if (Value.metaType().id() == QMetaType::Bool) {
            *static_cast<bool*>(Var) = Value.toBool();
        } else if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
            *static_cast<bool*>(Var) = true;
        } else if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
            *static_cast<bool*>(Var) = false;
        } else {
            const qint64 n = s.toLongLong(&ok);
            if (!ok) notValid(s, "Boolean");
            *static_cast<bool*>(Var) = n != 0;
        }
        return;
    case auVtInteger: {
        const int n = s.toInt(&ok);
        if (!ok) notValid(s, "integer");
        *static_cast<qint32*>(Var) = n;
        return;
    }
    case auVtInt64: {
        const qint64 n = s.toLongLong(&ok);
        if (!ok) notValid(s, "integer");
        *static_cast<qint64*>(Var) = n;
        return;
    }
    case auVtExtended: {
        const double d = QString(s).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok) notValid(s, "floating point");
        *static_cast<long double*>(Var) = d;
        return;
    }
    }
}

// ---- collection ----

TZtStoreCollectionItem& TZtStoreCollection::Add() { return Insert(Count()); }

TZtStoreCollectionItem& TZtStoreCollection::Insert(int Index) {
    auto it = std::make_shared<TZtStoreCollectionItem>();
    it->FOwner = this;
    items_.insert(qBound(0, Index, Count()), it);
    return *it;
}

bool TZtStoreCollection::DoesNameExist(const QString& AName) const { return FindItem(AName) != nullptr; }

TZtStoreCollectionItem* TZtStoreCollection::FindItem(const QString& AName) const {
    const QString n = AName.trimmed().toUpper();
    TZtStoreCollectionItem* hit = nullptr;
    for (const auto& it : items_)
        if (it->Name() == n) hit = it.get();
    return hit;
}

// ---- component ----

TZtAdminUser::TZtAdminUser(QObject* owner) : QObject(owner) {
    // the shortcut is hooked once the message loop runs
    QMetaObject::invokeMethod(this, &TZtAdminUser::install, Qt::QueuedConnection);
}

TZtAdminUser::~TZtAdminUser() {
    if (FCompLoaded && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void TZtAdminUser::install() {
    if (FCompLoaded || !QCoreApplication::instance()) return;
    FCompLoaded = true;
    QCoreApplication::instance()->installEventFilter(this);
}

bool TZtAdminUser::eventFilter(QObject*, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        if (k->key() == Qt::Key_A && (k->modifiers() & (all | Qt::MetaModifier)) == all && !k->isAutoRepeat())
            QMetaObject::invokeMethod(this, &TZtAdminUser::ShortCutPressed, Qt::QueuedConnection);
    }
    return false;
}

QByteArray TZtAdminUser::PassPhrase() { return kurulum::soketParolasi().toUtf8(); }

void TZtAdminUser::ShortCutPressed() {
    if (promptOpen) { // another component is asking
        asking() << this;
        return;
    }
    asking().clear();
    asking() << this;
    if (!PasswordPrompt) throw std::logic_error(QStringLiteral("Yönetici şifre girişi bu kurulumda bulunmuyor.").toStdString());
    QString text;
    promptOpen = true;
    bool ok = false;
    try {
        ok = PasswordPrompt(QStringLiteral("Admin Girişi"), QStringLiteral("Giriş Şifresi"), text);
    } catch (...) {
        promptOpen = false;
        throw;
    }
    promptOpen = false;
    text = text.trimmed();
    if (!ok || text.isEmpty()) return;
    const QList<QPointer<TZtAdminUser>> list = asking();
    for (const QPointer<TZtAdminUser>& a : list) {
        if (!a || a->ShortCutPass.compare(text, Qt::CaseInsensitive) != 0 || a->ShortCutPass.isEmpty()) continue;
        if (!a->LoginState) {
            if (a->OnLogin) a->OnLogin(a);
            a->LoginState = true;
        }
        if (!StoreListFormGoster) throw std::logic_error(QStringLiteral("Yönetici ayarları formu bu kurulumda bulunmuyor.").toStdString());
        StoreListFormGoster(*a);
    }
}

void TZtAdminUser::SetFileName(const QString& Value) {
    FFileName = Value;
    LoadStore();
}

TZtStoreCollectionItem* TZtAdminUser::Add(const QString& AName, const QString& AAciklama, void* AVar,
                                          TauVarType AVarType, bool AIniSave) {
    if (ZtStore.DoesNameExist(AName)) return nullptr;
    TZtStoreCollectionItem& it = ZtStore.Add();
    it.SetName(AName);
    it.Aciklama = AAciklama;
    it.Var = AVar;
    it.VarType = AVarType;
    it.IniSave = AIniSave;
    apply(it);
    return &it;
}

void TZtAdminUser::LoadStore() {
    FStrings.clear();
    FLoaded = false;
    if (!FFileName.isEmpty() && QFile::exists(FFileName)) {
        QFile f(FFileName);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray plain = TUtils::MadSifreCoz(f.readAll().trimmed(), PassPhrase());
            if (!plain.isEmpty()) {
                FStrings = QString::fromUtf8(plain).split(QStringLiteral("\r\n"));
                FLoaded = true;
            }
        }
    }
    for (int i = 0; i < ZtStore.Count(); ++i) apply(ZtStore[i]);
}

void TZtAdminUser::apply(TZtStoreCollectionItem& Item) {
    if (!Item.IniSave || !FLoaded) return;
    const QString prefix = Item.Name() + QLatin1Char('=');
    QString value;
    bool found = false;
    for (const QString& line : FStrings)
        if (line.startsWith(prefix, Qt::CaseInsensitive)) {
            value = line.mid(prefix.size());
            found = true;
            break;
        }
    if (!found) return;
    value.replace(QLatin1String("^M"), QLatin1String("\r\n"));
    if (value.trimmed().isEmpty()) return;
    QVariant next = value;
    if (OnStoreChangeValue) OnStoreChangeValue(Item, Item.GetValue(), next);
    Item.SetValue(next);
}

QStringList TZtAdminUser::StoreLines() const {
    QStringList lines;
    for (int i = 0; i < ZtStore.Count(); ++i) {
        const TZtStoreCollectionItem& it = ZtStore[i];
        if (!it.IniSave || it.Name().isEmpty()) continue;
        const QVariant v = it.GetValue();
        QString text = v.metaType().id() == QMetaType::Bool ? (v.toBool() ? QStringLiteral("True") : QStringLiteral("False"))
                                                            : v.toString();
        text.replace(QLatin1String("\r\n"), QLatin1String("^M"));
        text.replace(QLatin1Char('\r'), QLatin1String("^M")).replace(QLatin1Char('\n'), QLatin1String("^M"));
        lines << it.Name() + QLatin1Char('=') + text;
    }
    return lines;
}

void TZtAdminUser::SaveStore() {
    const QStringList lines = StoreLines();
    const QByteArray plain = lines.join(QStringLiteral("\r\n")).trimmed().toUtf8();
    const QByteArray cipher = plain.isEmpty() ? QByteArray() : TUtils::MadSifrele(plain, PassPhrase());
    if (!plain.isEmpty() && cipher.isEmpty()) throw std::runtime_error("the store cannot be enciphered");
    QSaveFile f(FFileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(cipher) != cipher.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("Cannot create file \"%1\". %2").arg(FFileName, f.errorString()).toStdString());
    FStrings = QString::fromUtf8(plain).split(QStringLiteral("\r\n"));
    FLoaded = true;
}

void TZtAdminUser::Sifirla() {
    if (QFile::exists(FFileName)) QFile::remove(FFileName);
}
