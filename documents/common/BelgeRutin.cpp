#include "documents/common/BelgeRutin.h"

#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/Transaction.h"
#include "shell/generaldata/D_Genel.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <utility>
#include <cmath>
#include <QUuid>

bool FaturaFormuAktif = false, IrsaliyeFormAcik = false, CariHrFormAcik = false;
bool FaturaYaziliyor = false;
bool IrsaliyeYaziliyor = false;

QString GenIdSiradaki(const QString& GeneratorName) {
    if (!D_Genel) return QStringLiteral("0");
    return GenIdSiradaki(D_Genel->NewKodu_SQL, GeneratorName);
}

QString GUIDOlustur() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

QString BelgeGUIDAl(db::Connection& Connection, db::Transaction& Transaction, const QString& Table, qint64 Key,
                    const QString& Column) {
    db::SqlQuery q(Connection, &Transaction);
    q.setSql(QStringLiteral("SELECT %1 FROM %2 WHERE BLFTKODU = :KOD").arg(Column, Table));
    q.paramByName(QStringLiteral("KOD")).setValue(Key);
    q.open();
    const QString mevcut = q.isEmpty() ? QString() : q.field(0).asString().trimmed();
    q.close();
    if (!mevcut.isEmpty()) return mevcut;
    const QString guid = GUIDOlustur();
    db::SqlQuery u(Connection, &Transaction);
    u.setSql(QStringLiteral("UPDATE %1 SET %2 = :GUID WHERE BLFTKODU = :KOD").arg(Table, Column));
    u.paramByName(QStringLiteral("GUID")).setValue(guid);
    u.paramByName(QStringLiteral("KOD")).setValue(Key);
    u.execSql();
    return guid;
}

void EBelgeTuruAdi(int Kind, QString& Text) {
    if (Kind == 1) Text = QStringLiteral("e-Fatura");
    else if (Kind == 2) Text = QStringLiteral("e-Arşiv");
}

QString NumaraSifirDoldur(const QString& Number, const QString& DigitSetting) {
    const int width = !DigitSetting.isEmpty() && DigitSetting[0] >= u'0' && DigitSetting[0] <= u'9'
                          ? DigitSetting[0].unicode() - u'0'
                          : 0;
    if (width == 0) return Number;
    return Number.rightJustified(width, u'0', false);
}

QString OnayKoduUret() {
    const int n = int(QRandomGenerator::system()->bounded(1000000));
    return QString::number(n > 99999 ? n : 1000000 - n);
}

void OnayKoduVer(db::DataSet& Query, const std::function<void(int)>& Progress) {
    // one code for every listed row (what "Elle Kod Gir" finds again), all
    // rows or none: a failure rolls the run back to its savepoint
    const QString kod = OnayKoduUret();
    auto* q = dynamic_cast<db::SqlQuery*>(&Query);
    db::Transaction* tr = q ? &q->transaction() : nullptr;
    const QString nokta = QStringLiteral("ONAY_KODU_VER");
    if (tr) {
        if (!tr->active()) tr->start();
        tr->savepoint(nokta);
    }
    // a list that commits after each post would end the savepoint: the run
    // commits once at its end instead
    struct SonraGeri {
        db::DataSet& d;
        std::function<void(db::DataSet&)> h;
        ~SonraGeri() { d.afterPost = std::move(h); }
    } sonraGeri{Query, std::exchange(Query.afterPost, nullptr)};
    Query.disableControls();
    try {
        Query.first();
        int done = 0;
        while (!Query.eof()) {
            Query.edit();
            Query.fieldByName(QStringLiteral("ONAY_KODU")).setValue(kod);
            Query.post();
            ++done;
            if (Progress) Progress(done);
            Query.next();
        }
        if (tr) {
            tr->releaseSavepoint(nokta);
            tr->commitRetaining();
        }
    } catch (...) {
        if (Query.editing()) Query.cancel();
        if (tr && tr->active()) tr->rollbackToSavepoint(nokta);
        Query.enableControls();
        throw;
    }
    Query.enableControls();
}

QChar TRBuyukHarf(QChar Key) {
    switch (Key.unicode()) {
    case u'i': return QChar(u'İ');
    case u'ı': return QChar(u'I');
    case u'ç': return QChar(u'Ç');
    case u'ğ': return QChar(u'Ğ');
    case u'ö': return QChar(u'Ö');
    case u'ş': return QChar(u'Ş');
    case u'ü': return QChar(u'Ü');
    default: break;
    }
    if (Key >= u'a' && Key <= u'z') return QChar(Key.unicode() - u'a' + u'A');
    return Key;
}

QChar TRHarfAsciiBuyuk(QChar Key) {
    switch (Key.unicode()) {
    case u'Ç': case u'ç': return QChar(u'C');
    case u'Ğ': case u'ğ': return QChar(u'G');
    case u'İ': case u'ı': return QChar(u'I');
    case u'Ö': case u'ö': return QChar(u'O');
    case u'Ş': case u'ş': return QChar(u'S');
    case u'Ü': case u'ü': return QChar(u'U');
    default: break;
    }
    if (Key >= u'a' && Key <= u'z') return QChar(Key.unicode() - u'a' + u'A');
    if (Key.unicode() == 8 || (Key >= u'0' && Key <= u'9') || (Key >= u'A' && Key <= u'Z') || Key == u'_') return Key;
    return QChar(0);
}

int MetinKaydirMiktari = 7;

QString MetinKaydir(const QString& Text, bool Forward) {
    QString r = Text;
    const int d = Forward ? MetinKaydirMiktari : -MetinKaydirMiktari;
    for (QChar& c : r) c = QChar(char16_t(c.unicode() + d));
    return r;
}

void AdSoyadAlanaAyir(const QString& FullName, db::Field& Name, db::Field& Surname) {
    const qsizetype p = FullName.lastIndexOf(u' ');
    if (p < 0) return;
    Name.setValue(FullName.left(p));
    Surname.setValue(FullName.mid(p + 1));
}

namespace {
QString literal(const QString& s) { return u'\'' + QString(s).replace(u'\'', QStringLiteral("''")) + u'\''; }
} // namespace

QString SQLBirlestirIfadesi(bool Quoted, const QString& Prefix, const QString& Value) {
    if (!Quoted) return QStringLiteral("||") + literal(Prefix + Value);
    const QString tirnak = literal(QStringLiteral("'"));
    return QStringLiteral("||") + literal(Prefix) + QStringLiteral("||") + tirnak + QStringLiteral("||") +
           literal(Value) + QStringLiteral("||") + tirnak;
}

bool DsYenileKonumlan(db::SqlQuery& Query, const QString& FieldName, const QVariant& Value) {
    Query.close();
    Query.open();
    LocateAktif = true;
    bool found = false;
    try {
        found = Query.locate(FieldName, Value);
    } catch (...) {
        LocateAktif = false;
        throw;
    }
    LocateAktif = false;
    if (Query.afterScroll) Query.afterScroll(Query);
    return found;
}

bool DsSiraliAra(db::DataSet& DataSet, const QString& FieldName, const QVariant& Value) {
    const db::Bookmark here = DataSet.bookmark();
    db::Field& f = DataSet.fieldByName(FieldName);
    const QVariant aranan = f.convert(Value);
    DataSet.disableControls();
    bool found = false;
    try {
        for (DataSet.first(); !DataSet.eof(); DataSet.next()) {
            if (!f.isNull() && f.value() == aranan) {
                found = true;
                break;
            }
        }
        if (!found && here.valid() && DataSet.bookmarkValid(here)) DataSet.gotoBookmark(here);
    } catch (...) {
        DataSet.enableControls();
        throw;
    }
    DataSet.enableControls();
    return found;
}

void SorguYenidenKur(db::SqlQuery& Query, db::SqlQuery* Source, const QString& FirstLine,
                     const QString& Line4, const QString& Line5) {
    Query.close();
    if (Source) Query.setSql(Source->sql());
    QStringList& sql = Query.sql();
    for (const char* key : {"ORDER BY", "DESC"}) {
        for (qsizetype i = 0; i < sql.size(); ++i) {
            if (sql[i].contains(QLatin1String(key))) {
                sql.removeAt(i);
                break;
            }
        }
    }
    if (sql.isEmpty()) sql << FirstLine;
    else sql[0] = FirstLine;
    if (!Line5.isEmpty()) sql << Line5;
    if (!Line4.isEmpty()) sql << Line4;
    if (Source) {
        // the list's filter values go with its conditions
        Query.params().follow(Query.sqlText());
        Query.params().assignValues(Source->params());
    }
    Query.open();
}

void AlanFormatAyarla(const QList<db::Field*>& Fields, const QString& DisplayFormat, const QString& EditFormat) {
    for (db::Field* f : Fields) {
        f->displayFormat = DisplayFormat;
        f->editFormat = EditFormat;
    }
}

int GridKolonBul(const TZTRXDBGrid& Grid, const QString& FieldName) { return Grid.ColumnByFieldName(FieldName); }

bool OranListedeMi(const QList<int>& List, double Value) {
    for (int n : List)
        if (Value >= n && Value <= n + 0.99) return true;
    return false;
}

bool FiyatYuzdeDegistir(TZtGenelCmp& Genel, QString& PercentText, db::DataSet& Lines, int Direction, int Money) {
    bool ok = false;
    const double yuzde = PercentText.trimmed().toDouble(&ok);
    if (!ok || !(yuzde > 0)) {
        Genel.MesajBilgi(Genel._(QStringLiteral("Geçersiz Artırma Değeri..")));
        return false;
    }
    db::Field& fiyat = Lines.fieldByName(Money == 0 ? QStringLiteral("KPB_FIYAT") : QStringLiteral("DVZ_FIYAT"));
    const db::Bookmark here = Lines.bookmark();
    Lines.disableControls();
    try {
        for (Lines.first(); !Lines.eof(); Lines.next()) {
            if (fiyat.isNull()) continue;
            const double p = fiyat.asFloat();
            const double d = p / 100 * yuzde;
            Lines.edit();
            fiyat.setValue(Direction == 0 ? p + d : p - d);
            Lines.post();
        }
        if (here.valid() && Lines.bookmarkValid(here)) Lines.gotoBookmark(here);
    } catch (...) {
        Lines.enableControls();
        throw;
    }
    Lines.enableControls();
    Genel.MesajBilgi(Genel._(QStringLiteral("Fiyatlar %")) + PercentText +
                     (Direction == 0 ? QStringLiteral(" oranında artırıldı..") : QStringLiteral(" oranında düşürüldü..")));
    PercentText = QStringLiteral("0");
    return true;
}

void PaketStokAktar(TZtGenelCmp& Genel, const QString& Caption, db::DataSet& Lines, db::SqlQuery& Stok,
                    db::DataSet& Details, bool Merge, int Decimals,
                    const std::function<void(db::DataSet&, db::DataSet&)>& StokDoldur) {
    QString cevap = QStringLiteral("1");
    if (!Genel.InputQuery(Caption, Genel._(QStringLiteral("Paket Miktarı :")), cevap)) return;
    bool ok = false;
    double paket = cevap.trimmed().toDouble(&ok);
    if (!ok) paket = 1;
    const double olcek = std::pow(10.0, Decimals);
    paket = std::round(paket * olcek) / olcek;

    if (Lines.editing()) {
        db::Field& stokKodu = Lines.fieldByName(QStringLiteral("BLSTKODU"));
        if (!stokKodu.isNull() && stokKodu.asFloat() >= 1) Lines.post();
        else if (Lines.fieldByName(QStringLiteral("CINSI")).asString().trimmed().isEmpty()) Lines.cancel();
        else Lines.post();
    }

    Stok.close();
    // the code in Turkish capitals, as UPPER() gives them for the code column
    Stok.setSql(QStringLiteral("SELECT * FROM STOK WHERE UPPER(STOKKODU) = :KOD"));
    for (Details.first(); !Details.eof(); Details.next()) {
        const QString kod = Details.fieldByName(QStringLiteral("STOKKODU")).asString();
        const double miktar = Details.fieldByName(QStringLiteral("MIKTARI")).asFloat();
        const double fiyat = Details.fieldByName(QStringLiteral("FIYATI")).asFloat();
        Stok.close();
        Stok.paramByName(QStringLiteral("KOD")).setValue(TZtGenelCmp::ZtUpperCase(kod));
        Stok.open();
        if (!Stok.isEmpty()) {
            const QString stokKodu = Stok.fieldByName(QStringLiteral("STOKKODU")).asString();
            const bool bulundu = Merge && Lines.locate(QStringLiteral("STOKKODU"), stokKodu);
            double onceki = 0;
            if (bulundu) {
                onceki = Lines.fieldByName(QStringLiteral("MIKTARI")).asFloat();
                Lines.edit();
            } else {
                Lines.append();
                if (StokDoldur) StokDoldur(Lines, Stok);
                // a fill that posted the line (appended: the last) takes the detail's quantity and price
                if (!Lines.editing()) {
                    Lines.last();
                    Lines.edit();
                }
            }
            if (miktar > 0)
                Lines.fieldByName(QStringLiteral("MIKTARI")).setValue(miktar * paket + (bulundu ? onceki : 0));
            if (fiyat > 0) Lines.fieldByName(QStringLiteral("KPB_FIYAT")).setValue(fiyat);
            Lines.post();
        } else {
            Lines.append();
            Lines.fieldByName(QStringLiteral("STOKKODU")).setValue(kod);
            Lines.fieldByName(QStringLiteral("CINSI")).setValue(Details.fieldByName(QStringLiteral("CINSI")).value());
            Lines.fieldByName(QStringLiteral("MIKTARI")).setValue(miktar * paket);
            Lines.fieldByName(QStringLiteral("KPB_FIYAT")).setValue(fiyat);
            Lines.post();
        }
        QCoreApplication::processEvents();
    }
    Stok.close();
    Lines.last();
}
