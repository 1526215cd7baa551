#pragma once
// The numbered schema steps that an administrator login applies to the
// company-list, year and picture databases. Each database keeps the number of
// its last applied step in the generator VERSION_ID_GEN.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TZtAdConnection;
class TZtGenelCmp;
namespace db { class Error; }

struct TSemaAdimi {
    TSemaAdimi() = default;
    TSemaAdimi(int no, QStringList satirlar, QString isaret = {}, std::function<void(TZtAdConnection&)> islem = {})
        : No(no), Satirlar(std::move(satirlar)), Isaret(std::move(isaret)), Islem(std::move(islem)) {}
    int No = 0;
    // One statement a line; "***" alone commits, "***" inside a line is the collation.
    QStringList Satirlar;
    // The name the step is recorded under where a marker column records it.
    QString Isaret;
    // Work of the step after its statements (raises db::Error when it fails).
    std::function<void(TZtAdConnection&)> Islem;
};

// How a database records the steps it received.
class TAdimKaydi {
public:
    virtual ~TAdimKaydi() = default;
    // Whether the step is recorded; raises db::Error when that cannot be told.
    virtual bool Uygulandi(TZtAdConnection& C, const TSemaAdimi& A) = 0;
    // Records the step (committed by the caller); raises db::Error.
    virtual void Kaydet(TZtAdConnection& C, const TSemaAdimi& A) = 0;
    // What Kaydet writes, for failure texts.
    virtual QString Ad() const = 0;
};

// The number of the last step in the generator VERSION_ID_GEN (the login's steps).
class TSurumNumarasiKaydi : public TAdimKaydi {
public:
    explicit TSurumNumarasiKaydi(int Onceki) : Onceki_(Onceki) {}
    bool Uygulandi(TZtAdConnection&, const TSemaAdimi& A) override { return A.No <= Onceki_; }
    void Kaydet(TZtAdConnection& C, const TSemaAdimi& A) override;
    QString Ad() const override { return QStringLiteral("VERSION_ID_GEN"); }

private:
    int Onceki_;
};

// A VARCHAR(1) column named after the step in TEMPUPDATE (the update program's steps).
class TIsaretSutunuKaydi : public TAdimKaydi {
public:
    bool Uygulandi(TZtAdConnection& C, const TSemaAdimi& A) override;
    void Kaydet(TZtAdConnection& C, const TSemaAdimi& A) override;
    QString Ad() const override { return QStringLiteral("TEMPUPDATE"); }
};

enum class TAdimDurumu { Uygulanmisti, Uygulandi, Basarisiz };

// Applies one step unless Kayit knows it: its statements one by one, each
// committed; a failure that only says it was applied before counts as applied;
// any other failure stops the step unrecorded, rolled back, with
// "statement: message" in Hata. Then the step's own work, then the record.
// Raporla, when given, hears of each such failing statement with its
// zero-based line in the step.
TAdimDurumu SemaAdimiUygula(TZtGenelCmp& Genel, TZtAdConnection& Connection, const TSemaAdimi& Adim,
                            TAdimKaydi& Kayit, QString* Hata,
                            const std::function<void(const QString& Sql, int Satir, const db::Error&)>& Raporla = {});

// The step lists of the three databases.
const QList<TSemaAdimi>& Str_Sirket();
const QList<TSemaAdimi>& Str_Nurv();
const QList<TSemaAdimi>& Str_Resim();
// The procedure lists: schema scripts re-run after a step was applied.
QStringList Proc_Sirket();
QStringList Proc_Nurv();
QStringList Proc_Resim();

struct TSemaSonuc {
    int Onceki = 0;        // the step number read at the start
    int Sonraki = 0;       // the step number recorded at the end
    bool AdimUygulandi = false;
    QStringList Hatalar;   // failures that were reported: "step: statement: message"
};

// Applies the steps above the database's number in order. A statement whose
// failure only says it was applied before counts as applied; any other
// failure is reported, its step is not recorded (the next administrator
// login tries it again) and the later steps wait. After an applied step the
// procedures are re-created and the EXECUTE grants of the year database's
// staff re-applied. Nothing is raised.
TSemaSonuc SemaGuncelle(TZtGenelCmp& Genel, TZtAdConnection& Connection, const QList<TSemaAdimi>& Adimlar,
                        const QStringList& Prosedurler, TZtAdConnection& YilDB);
