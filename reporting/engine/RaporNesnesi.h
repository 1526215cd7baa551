#pragma once
// The controls of a report design as the design file holds them: each object
// has a class of the one class registry, a name, its properties (texts, in the
// class's declaration order; a value equal to the default is not stored) and
// its children. Properties are set through the class's setter, in the order a
// file gives them, so that a setter's side effects follow the file.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace rapor {

class TRaporNesnesi;

struct OzellikTanimi {
    QString Ad;
    QString Varsayilan;
    bool HepYaz = false; // written also when it holds the default
};

struct SinifTanimi {
    QString Ad;
    QList<OzellikTanimi> Ozellikler; // declaration order
    std::function<std::unique_ptr<TRaporNesnesi>()> Yap;
    const OzellikTanimi* Ozellik(const QString& Ad) const;
};

// The one class registry of report design objects.
class SinifKaydi {
public:
    static SinifKaydi& Genel();
    void Kaydet(SinifTanimi Tanim);
    const SinifTanimi* Bul(const QString& Ad) const;
    QStringList Siniflar() const;
    // A new object of the class; null for an unknown class.
    std::unique_ptr<TRaporNesnesi> Yap(const QString& Ad) const;

private:
    std::map<QString, SinifTanimi> siniflar_;
};

class TRaporNesnesi {
public:
    explicit TRaporNesnesi(const SinifTanimi* Sinif = nullptr) : sinif_(Sinif) {}
    virtual ~TRaporNesnesi() = default;
    TRaporNesnesi(const TRaporNesnesi&) = delete;
    TRaporNesnesi& operator=(const TRaporNesnesi&) = delete;

    const SinifTanimi& Sinif() const { return *sinif_; }
    QString ClassName() const { return sinif_ ? sinif_->Ad : QString(); }
    QString Name;
    TRaporNesnesi* Parent = nullptr;

    // The property's value (its default when not set); false when the class has none.
    QString Get(const QString& Ad) const;
    int GetInt(const QString& Ad) const { return Get(Ad).toInt(); }
    double GetDouble(const QString& Ad) const { return Get(Ad).toDouble(); }
    bool GetBool(const QString& Ad) const { return Get(Ad) == QLatin1String("True"); }
    bool Has(const QString& Ad) const { return sinif_ && sinif_->Ozellik(Ad); }
    // The setter: false when the class has no such property.
    virtual bool Set(const QString& Ad, const QString& Deger);
    // Called after the object and its children were read.
    virtual void Loaded() {}
    int Tag() const { return GetInt(QStringLiteral("Tag")); }

    // "name=value" lines of the Hint.
    QString HintDeger(const QString& Anahtar) const;

    const std::vector<std::unique_ptr<TRaporNesnesi>>& Children() const { return children_; }
    TRaporNesnesi& Add(std::unique_ptr<TRaporNesnesi> Child);
    // Takes a child out (null when it is not one); Index: where it stood.
    std::unique_ptr<TRaporNesnesi> Remove(TRaporNesnesi* Child, int* Index = nullptr);
    TRaporNesnesi& Insert(int Index, std::unique_ptr<TRaporNesnesi> Child);
    // A copy of the object with its values and, when asked, its children.
    std::unique_ptr<TRaporNesnesi> Kopya(bool Cocuklar = true) const;
    // This object and everything below it, in order (depth first).
    void Walk(const std::function<void(TRaporNesnesi&)>& f);
    TRaporNesnesi* Find(const QString& Name);

protected:
    void Store(const QString& Ad, const QString& Deger); // no side effects

private:
    friend class SinifKaydi;
    friend struct ZrpYazici;
    const SinifTanimi* sinif_;
    std::map<QString, QString> values_;
    std::vector<std::unique_ptr<TRaporNesnesi>> children_;
};

// Adds the system's report classes to the registry (once).
void RaporSiniflariniKaydet();

} // namespace rapor
