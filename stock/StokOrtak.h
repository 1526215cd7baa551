#pragma once
// What the rule files of the stock data module share: field and settings
// access, the messages, and the handler conventions of every dataset.
#include "stock/D_StokU.h"

#include "company/BelgeAktarimi.h"
#include "platform/db/Field.h"

#include <QVariant>
#include <functional>
#include <memory>
#include <initializer_list>

namespace stok::detail {

inline db::Field& f(db::DataSet& ds, const char* n) { return ds.fieldByName(QLatin1String(n)); }
inline QString s(db::DataSet& ds, const char* n) { return f(ds, n).asString(); }
inline bool bir(db::DataSet& ds, const char* n) { return s(ds, n) == QLatin1String("1"); }

// A column of the settings row (AYAR) as text; empty when it is not there.
QString ayar(const char* n);
inline bool ayarBir(const char* n) { return ayar(n) == QLatin1String("1"); }

QString tr_(const char* text);
void bilgi(const QString& text);
bool evet(const QString& text, int Pos = 0);
bool silmeOnayi();
// A box under its caption; YesNo: Yes/No, true for Yes. Offered to the
// message hook first.
bool kutu(const QString& text, const char* baslik, bool YesNo = false, int Ikon = 0x30);

// Precisions as the general module keeps them.
int miktarOnd();
int kpbOnd();
int dvzOnd();
int fiyatOnd();

// The handler conventions: commit after post and delete, rollback after
// cancel, reopen-and-return before refresh, the recording and editing users
// and the approval code (where the columns exist), the key before post.
// A dataset's own rules replace single handlers afterwards.
void gelenekler(TZtAdQuery& ds, const char* Anahtar, const char* Generator);
// The parts one at a time, for handlers that do more.
void commit();
void rollback();
void kaydeden(db::DataSet& ds);
void duzenleyen(db::DataSet& ds);
void anahtar(db::DataSet& ds, const char* Anahtar, const char* Generator);

// The next value of a generator, drawn on the key query's own transaction.
qint64 sonraki(const char* Generator);

// The current transaction's count of one statement with its parameters.
qint64 say(const QString& sql, const QVariantList& p);

// Reopens a detail dataset on the rows of Tablo whose Kolon equals Deger.
void detayAc(TZtAdQuery& q, const char* Tablo, const char* Kolon, const QVariant& Deger);

// The hold of one save or delete that writes several tables: taken in the
// before-handler (Calistir), committed by the after-handler (Bitir(true)),
// rolled back when a check or the write fails (Bitir(false), and through
// the post and delete errors of the dataset it is bound to).
class KayitKapsami {
public:
    explicit KayitKapsami(db::DataSet& Ds);
    ~KayitKapsami();
    void Calistir(const std::function<void()>& Adimlar);
    void Bitir(bool Commit);
    // After-post and after-delete: the hold's commit, or the module's own.
    void Sonuc();

private:
    std::unique_ptr<TBelgeAktarimi> h_;
};

// Deletes every row of a dataset with SilmeOnayiSor cleared (set back also
// on a failure).
void hepsiniSil(db::DataSet& ds);

} // namespace stok::detail
