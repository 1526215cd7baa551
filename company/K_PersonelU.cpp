/*
 * Builds and runs the GRANT and REVOKE statements for a user on the year and picture databases,
 * and reads the rights back from the RDB$ catalogue. The table routines work through the caller's
 * query and commit after each table, while the procedure routines run a batch and commit once.
 * ListBoxYetki is shared working storage: the constructor fills it for the login's check, and the
 * grant-all and revoke-all routines overwrite it. That check compares the session user's rights
 * table by table and reports through the global KullaniciYetkiHatasi.
 */
#include "company/K_PersonelU.h"

#include "company/Oturum.h"
#include "company/PersonelYetki.h"
#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QListWidget>
#include <QMap>

// The class declares the transactions before the queries, so they exist when the queries take
// their raw pointers and are destroyed after them. Reordering those members would break this.
TK_PersonelF::TK_PersonelF(TZtAdConnection& Yil, TZtAdConnection& Resim, TZtGenelCmp* Genel, QWidget* owner)
    : TKartF(owner), yil_(Yil), resim_(Resim), genel_(Genel),
      yilTr_(std::make_unique<db::Transaction>(Yil)), resimTr_(std::make_unique<db::Transaction>(Resim)),
      yilQ_(std::make_unique<TZtAdQuery>(Yil, yilTr_.get())),
      resimQ_(std::make_unique<TZtAdQuery>(Resim, resimTr_.get())) {
    setObjectName(QStringLiteral("K_PersonelF"));
    setWindowTitle(QStringLiteral("Personel"));
    yilQ_->name = QStringLiteral("Yetki_SQL");
    resimQ_->name = QStringLiteral("ResimYetki_SQL");
    ListBoxYetki = new QListWidget(this);
    ListBoxYetki->setObjectName(QStringLiteral("ListBoxYetki"));
    ListBoxYetki->hide();
    // The login checks the member's grants over this list. AYAR, AYAR2 and
    // the session log carry more than SELECT for a see-only member.
    if (yil_.Connected())
        for (const QString& t : TabloListesi(yil_))
            if (!GormeYetkisiIstisnalari.contains(t)) ListBoxYetki->addItem(t);
}

// commitEt leaves a transaction open after a grant, so the rollback here ends it; what was already
// committed stays.
TK_PersonelF::~TK_PersonelF() {
    kartiBirak();
    yilQ_->close();
    resimQ_->close();
    for (db::Transaction* t : {yilTr_.get(), resimTr_.get()})
        if (t->active()) t->rollback();
}

namespace {

QStringList katalog(TZtAdConnection& DataBase, const QString& sql) {
    db::Statement s(DataBase);
    s.prepare(sql);
    s.execute();
    QStringList r;
    while (s.fetch()) r << s.value(0).toString();
    return r;
}

} // namespace

// RDB$RELATIONS lists tables and views alike. COALESCE counts a null system flag as 0, a user
// object, and TRIM drops blank padding so that the names can be quoted exactly.
QStringList TK_PersonelF::TabloListesi(TZtAdConnection& DataBase) {
    return katalog(DataBase, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                            "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
}

QStringList TK_PersonelF::IstisnaListesi(TZtAdConnection& DataBase) {
    return katalog(DataBase, QStringLiteral("SELECT TRIM(RDB$EXCEPTION_NAME) FROM RDB$EXCEPTIONS "
                                            "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
}

QStringList TK_PersonelF::UreticiListesi(TZtAdConnection& DataBase) {
    return katalog(DataBase, QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS "
                                            "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
}

QString TK_PersonelF::KullaniciAdi(const QString& User) { return db::quoteIdentifier(User.toUpper()); }

namespace {

void calistir(TZtAdQuery& q, const QString& sql) {
    q.close();
    q.setSql(sql);
    q.execSql();
}

void commitEt(TZtAdQuery& q) {
    if (q.transaction().active()) q.transaction().commitRetaining();
}

} // namespace

void TK_PersonelF::YetkiVer(bool Select, bool Insert, TZtAdQuery& Query, const QString& Table, const QString& User,
                            bool Update, bool Delete) {
    QString sql = QStringLiteral("GRANT");
    if (Select) sql += QStringLiteral(" SELECT,");
    if (Insert) sql += QStringLiteral(" INSERT,");
    if (Delete) sql += QStringLiteral(" DELETE,");
    if (Update) sql += QStringLiteral(" UPDATE,");
    // A trailing comma tells that at least one privilege was chosen. With Select and Update the
    // text is "GRANT SELECT, UPDATE," and its last comma becomes a space before the ON part. With
    // none chosen it is still "GRANT" and nothing runs.
    if (!sql.endsWith(QLatin1Char(','))) return;
    sql[sql.size() - 1] = QLatin1Char(' ');
    calistir(Query, sql + QStringLiteral(" ON ") + db::quoteIdentifier(Table) + QStringLiteral(" TO ") +
                        KullaniciAdi(User));
    commitEt(Query);
}

void TK_PersonelF::YetkiSil(const QString& User, const QString& Table, TZtAdQuery& Query) {
    calistir(Query, QStringLiteral("REVOKE SELECT,DELETE,INSERT,UPDATE ON ") + db::quoteIdentifier(Table) +
                        QStringLiteral(" FROM ") + KullaniciAdi(User));
    commitEt(Query);
}

// Tables are granted and committed one by one, so a stop part-way leaves the earlier ones granted.
// The refill also brings in the tables the constructor leaves out for the login's check.
void TK_PersonelF::TumuneYetkiVer(bool Select, bool Insert, TZtAdQuery& Query, TZtAdConnection& DataBase,
                                  const QString& User, bool Update, bool Delete) {
    ListBoxYetki->clear();
    ListBoxYetki->addItems(TabloListesi(DataBase));
    for (int i = 0; i < ListBoxYetki->count(); ++i)
        YetkiVer(Select, Insert, Query, ListBoxYetki->item(i)->text(), User, Update, Delete);
}

void TK_PersonelF::TumYetkileriSil(const QString& User, TZtAdConnection& DataBase, TZtAdQuery& Query) {
    ListBoxYetki->clear();
    ListBoxYetki->addItems(TabloListesi(DataBase));
    for (int i = 0; i < ListBoxYetki->count(); ++i) YetkiSil(User, ListBoxYetki->item(i)->text(), Query);
}

void TK_PersonelF::procYetkisi(TZtAdConnection& DataBase, TZtAdQuery& Query, const QString& User, bool Ver) {
    // keys are drawn from the generators, directly and inside the procedures,
    // which raise the database's exceptions; searches and balances call the
    // functions
    QStringList komutlar;
    {
        // The commands are gathered in a transaction of their own, which ends before the first of
        // them runs, so reading the catalogue does not overlap changing it.
        db::Transaction tr(DataBase, {db::TransactionOptions::ReadCommitted, true});
        komutlar = CagriHakkiKomutlari(DataBase, tr, KullaniciAdi(User), Ver);
        tr.commit();
    }
    for (const QString& k : komutlar) calistir(Query, k);
    commitEt(Query);
}

void TK_PersonelF::StoredProcYetkiVer(const QString& User) { procYetkisi(yil_, *yilQ_, User, true); }
void TK_PersonelF::StoredProcYetkiKaldir(const QString& User) { procYetkisi(yil_, *yilQ_, User, false); }
void TK_PersonelF::ResimProcYetkiVer(const QString& User) { procYetkisi(resim_, *resimQ_, User, true); }
void TK_PersonelF::ResimProcYetkiKaldir(const QString& User) { procYetkisi(resim_, *resimQ_, User, false); }

void TK_PersonelF::YetkiOku(bool& Select, bool& Insert, TZtAdQuery& Query, const QString& Table, const QString& User,
                            bool& Update, bool& Delete) {
    Select = Insert = Update = Delete = false;
    Query.close();
    Query.setSql(QStringLiteral("SELECT DISTINCT TRIM(RDB$PRIVILEGE) FROM RDB$USER_PRIVILEGES "
                                "WHERE RDB$USER = :KULLANICI AND RDB$RELATION_NAME = :TABLO"));
    // The catalogue stores the name bare, so it is bound in upper case without the quotes of
    // KullaniciAdi. Table is compared as given and needs the catalogue's spelling, as TabloListesi
    // returns it.
    Query.paramByName(QStringLiteral("KULLANICI")).setValue(User.toUpper());
    Query.paramByName(QStringLiteral("TABLO")).setValue(Table);
    Query.open();
    for (Query.first(); !Query.eof(); Query.next()) {
        const QString p = Query.field(0).asString();
        // The catalogue keeps one letter per privilege. Rows S and U set Select and Update and
        // leave the other two false; further letters, such as R for references, are passed over.
        if (p == QLatin1String("S")) Select = true;
        else if (p == QLatin1String("I")) Insert = true;
        else if (p == QLatin1String("D")) Delete = true;
        else if (p == QLatin1String("U")) Update = true;
    }
    Query.close();
}

void TK_PersonelF::TumYetkiDelete(const QString& User, TZtAdQuery& Query) {
    // The privilege catalogue is read-only to statements: each privilege the
    // user holds is revoked by the statement of its kind of object.
    Query.close();
    // The whole list is built before the first revoke runs, since the revokes change the catalogue
    // it comes from. User is passed bare here, unlike in procYetkisi.
    const QStringList komutlar = HakKaldirmaKomutlari(Query.connection(), Query.transaction(), User);
    for (const QString& k : komutlar) calistir(Query, k);
    commitEt(Query);
}

void TK_PersonelF::mesaj(const QString& Text) {
    // The card's own helper comes first, then the global ZtGenel1; with neither, the text is
    // dropped.
    if (TZtGenelCmp* g = genel_ ? genel_ : ZtGenel1) g->MesajBilgi(g->_(Text));
}

void TK_PersonelF::Kullanici_Yetkilerini_Al(QListWidget* ListBox) {
    // a list of none or one table has nothing to compare
    KullaniciYetkiHatasi = false;
    if (!ListBox || ListBox->count() < 2) return;
    struct Bayraklar {
        bool s = false, i = false, u = false, d = false;
        bool operator==(const Bayraklar&) const = default;
    };
    auto oku = [&](int row) {
        Bayraklar b;
        YetkiOku(b.s, b.i, *yilQ_, ListBox->item(row)->text(), AktifKullanici, b.u, b.d);
        return b;
    };
    const Bayraklar ilk = oku(0);
    // Comparing with row 0 is enough, as rows equal to it are equal to one another. If row 0 holds
    // SELECT alone and row 3 also INSERT, rows 1 and 2 pass, row 3 raises the message and the
    // flag, and later rows are not read.
    for (int row = 1; row < ListBox->count(); ++row) {
        if (oku(row) != ilk) {
            mesaj(QStringLiteral("Kullanıcı yetkilerinizde problem var. Yetkilinizle görüşünüz..."));
            KullaniciYetkiHatasi = true;
            return;
        }
        KullaniciYetkiHatasi = false;
    }
}

bool PersonelYetkiKontrol(TZtAdConnection& Yil, TZtAdConnection& Resim) {
    // No helper is passed, so a message goes through ZtGenel1. Leaving the function destroys the
    // card, which closes its queries and ends its transactions.
    TK_PersonelF kart(Yil, Resim);
    for (QListWidget* l : kart.findChildren<QListWidget*>()) {
        kart.Kullanici_Yetkilerini_Al(l);
        if (KullaniciYetkiHatasi) return false;
    }
    return true;
}

void TK_PersonelF::showEvent(QShowEvent* e) {
    kartGosterildi();
    TKartF::showEvent(e);
}
