#pragma once
// The staff card: the grant primitives and the login's check that a
// member's table grants agree; with KartiKur the card's pages over the
// company data module's staff datasets, the rights grids and the grants
// applied to a company's years (company/K_PersonelKart.cpp).
#include "company/KartYardim.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;
class TD_Sirket;
class TZTRXDBGrid;
enum class SirketYetkisi;
namespace db { class DataLink; class DataSource; class MemDataSet; }
class TZtAdConnection;
class TZtAdQuery;
class TZtGenelCmp;
namespace db { class Transaction; }

class TK_PersonelF : public TKartF {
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
    // EXECUTE on every procedure, function and package, USAGE on every
    // generator and exception of the year (picture) database; one commit at
    // the end.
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

    // ---- the card
    // Builds the pages over Sirket's staff datasets (the login's hidden
    // card has none of them).
    void KartiKur(TD_Sirket& Sirket);
    // One module right of the grid: sort key, caption, flag of PERSONEL_YETKI.
    struct ModulYetkisi {
        const char* Kod;
        const char* Baslik;
        const char* Alan;
    };
    static const QList<ModulYetkisi>& ModulYetkileri();
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabGenel = nullptr, *TabOzel = nullptr, *TabYetki = nullptr;
    QLineEdit *user = nullptr, *pwd = nullptr;
    TZTRXDBGrid *RxDBGrid3 = nullptr, *RxDBGrid2 = nullptr;
    QPushButton *YetkiKaldirBtn = nullptr, *GormeYetBtn = nullptr, *KullanYetBtn = nullptr,
                *YetkileriDuzenleBtn = nullptr, *TumSirketlereBtn = nullptr, *FotoEkleBtn = nullptr,
                *FotoKaldirBtn = nullptr, *FotoGosterBtn = nullptr, *MailYazBtn = nullptr;
    QLabel* Foto = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    // The module grid's rows (LSKODU, MODUL, YETKI, calculated YETKI2).
    std::unique_ptr<db::MemDataSet> Yetki_T;
    // The current rights row into the grid; the grid back into it (posted).
    void DBdenYetkiAktar();
    void RXdenYetkiAktar();
    // The grants of the current company row (or, MultiCo, its rights copied
    // to every company row first) on every year, over connections of their own.
    void InterbaseYetkilendir(bool MultiCo);
    // The click on "Kullanma Yetkisi": the right toggles, the company row edits.
    void YetkiDegistir();
    void YetkileriKaldirClick();
    void GormeYetkisiClick();
    void KullanmaYetkisiClick();
    void YetkileriDuzenleClick();
    void TumSirketlereAktarClick();
    void FotoEkle(const QString& Dosya);
    void FotoEkleClick();
    void FotoKaldirClick();
    void FotoGosterClick();
    void MailYazClick();
    bool YetkiDegisti = false;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool kapanabilir() override;

private:
    void kartGosterildi();
    void kartiBirak();
    void durumDegisti();
    void fotoGoster();
    void sirketYetkisiniUygula();
    void yetkiYillari(double Sirket, SirketYetkisi Yetki);
    void yetkiUygula(double Sirket, const QString& Ad, SirketYetkisi Yetki);
    QWidget* ADI() const;
    TD_Sirket* s_ = nullptr;
    std::unique_ptr<db::DataSource> personelSrc_, perSirketSrc_, yetkiSrc_;
    std::unique_ptr<db::DataLink> izle_, durum_;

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
