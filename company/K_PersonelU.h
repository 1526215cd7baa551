#pragma once
// The staff card. For now the part the login needs: the database grants of
// a staff member and the check that the member's table grants agree.
#include "ui/forms/ZtFormBaseU.h"

#include <QString>
#include <QStringList>
#include <memory>

class QListWidget;
class TZtAdConnection;
class TZtAdQuery;
class TZtGenelCmp;
namespace db { class Transaction; }

class TK_PersonelF : public TZtFormBaseF {
    Q_OBJECT
public:
    // Yil and Resim: the session's year and picture databases. The hidden
    // table list is filled from the year database when it is connected.
    TK_PersonelF(TZtAdConnection& Yil, TZtAdConnection& Resim, TZtGenelCmp* Genel = nullptr,
                 QWidget* owner = nullptr);
    ~TK_PersonelF() override;

    // The working table list (hidden).
    QListWidget* ListBoxYetki = nullptr;

    // Grants on one table: the chosen privileges in one statement, then a
    // commit of Query's transaction; nothing when none is chosen.
    void YetkiVer(bool Select, bool Insert, TZtAdQuery& Query, const QString& Table, const QString& User,
                  bool Update, bool Delete);
    // Takes every table privilege on Table from User; commit.
    void YetkiSil(const QString& User, const QString& Table, TZtAdQuery& Query);
    // The database's own tables and views into ListBoxYetki, and YetkiVer on each.
    void TumuneYetkiVer(bool Select, bool Insert, TZtAdQuery& Query, TZtAdConnection& DataBase, const QString& User,
                        bool Update, bool Delete);
    // The same list, and YetkiSil on each.
    void TumYetkileriSil(const QString& User, TZtAdConnection& DataBase, TZtAdQuery& Query);
    // EXECUTE on every procedure and USAGE on every generator and exception
    // of the year (picture) database; one commit at the end.
    void StoredProcYetkiVer(const QString& User);
    void StoredProcYetkiKaldir(const QString& User);
    void ResimProcYetkiVer(const QString& User);
    void ResimProcYetkiKaldir(const QString& User);
    // The four privileges User holds on Table, read from the catalogue of Query's database.
    void YetkiOku(bool& Select, bool& Insert, TZtAdQuery& Query, const QString& Table, const QString& User,
                  bool& Update, bool& Delete);
    // Deletes the user's rows of the privilege catalogue; commit.
    void TumYetkiDelete(const QString& User, TZtAdQuery& Query);

    // The session user's grants on every table of the list must be alike;
    // otherwise a message and KullaniciYetkiHatasi.
    void Kullanici_Yetkilerini_Al(QListWidget* ListBox);

    // The year and picture databases' own tables and views, by name.
    static QStringList TabloListesi(TZtAdConnection& DataBase);
    static QStringList UreticiListesi(TZtAdConnection& DataBase);
    static QStringList IstisnaListesi(TZtAdConnection& DataBase);
    // A user name as the grants write it: upper case, in double quotes.
    static QString KullaniciAdi(const QString& User);

    TZtAdQuery& YilSorgu() { return *yilQ_; }
    TZtAdQuery& ResimSorgu() { return *resimQ_; }

private:
    void procYetkisi(TZtAdConnection& DataBase, TZtAdQuery& Query, const QString& User, bool Ver);
    void mesaj(const QString& Text);
    TZtAdConnection& yil_;
    TZtAdConnection& resim_;
    TZtGenelCmp* genel_;
    // Grants commit apart from the session's open work.
    std::unique_ptr<db::Transaction> yilTr_, resimTr_;
    std::unique_ptr<TZtAdQuery> yilQ_, resimQ_;
};

// The tables a see-only member holds more than SELECT on; the login's check
// leaves them out of the table list.
inline const QStringList GormeYetkisiIstisnalari{QStringLiteral("AYAR"), QStringLiteral("AYAR2"),
                                                 QStringLiteral("PERSONEL_LOG")};

// The login's check: the staff card made hidden over the session's year and
// picture databases, its grant check over each of its list boxes, the card
// freed. False (with the message shown) when the grants disagree.
bool PersonelYetkiKontrol(TZtAdConnection& Yil, TZtAdConnection& Resim);
