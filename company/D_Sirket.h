#pragma once
// The company data module: the connection to the company-list database and
// the datasets of its five tables, with the rules of those tables.
#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "platform/db/Transaction.h"

#include <QStringList>
#include <functional>
#include <memory>

class QComboBox;
class TBelgeAktarimi;
class TSunucuKullanicilari;

class TD_Sirket {
public:
    TD_Sirket();
    ~TD_Sirket();
    TD_Sirket(const TD_Sirket&) = delete;
    TD_Sirket& operator=(const TD_Sirket&) = delete;

    TZtAdConnection Sirket_DB;
    // Opens one year database of a company (the e-archive switch).
    TZtAdConnection GConnection;
    db::Transaction& Sirket_Tr;
    db::Transaction NewKoduS_Tr;  // keys are drawn apart from Sirket_Tr
    TZtAdQuery Sirket_Ds, SYil_Ds, Personel_Ds, PerSirket_Ds, PerYetki_DS, PerYetAra_Ds, SirAra_Ds, IBSQL1,
        Personel_SQL, Sirket_SQL, NewKoduS_SQL;

    // The data folder (with trailing "/") under which company folders live,
    // and the backup folder (Ayar.Ini YEDEKDIZIN) for deleted years.
    QString VeriDizini, YedekDizin;

    // Closes the datasets of the company-list database and disconnects it.
    void BaglantiKes();
    // True when PERSONEL has a row with that user name.
    bool Personel_Ara(const QString& UserName);
    // Grants or revokes the use of every routine of the company-list database
    // (procedures, functions, generators, exceptions) for the user, without a
    // commit of their own.
    void SirketProcYetkiVer(const QString& UserName);
    void SirketProcYetkiKaldir(const QString& UserName);
    // The privileges every staff member holds on the company-list database
    // (company/PersonelYetki.h), on a transaction of their own.
    void SirketYetkilendir(const QString& UserName);

    // What the shown forms do when the rules run (each set only while its
    // form is shown): a staff save refused at a field (the card selects its
    // first page and focuses the field), a new staff row (first page), a
    // company-rights row being saved while the member is edited (the card
    // writes its module grid and applies the grants of that company), the
    // staff and company rows scrolled (photo, logo).
    std::function<void(const QString& Alan)> PersonelAlanaGit, SirketAlanaGit;
    std::function<void()> PersonelEklendi, PerSirketKaydediliyor, PersonelGosterildi, SirketGosterildi;
    // Folder of a company (and year) by the folder rule: the company's own
    // data folder when it uses one, else the data folder.
    QString SirketKlasoru(int Yil = 0) const;

private:
    // The table, or for a member's session the view of its own rows.
    QString tablo(const char* Tablo) const;
    void sirketKurallari();
    void yilKurallari();
    void yetkiKurallari();
    void earsivGecisi(db::DataSet& ds);
    void personelKurallari();
    TSunucuKullanicilari sunucuKullanicilari() const;
    void personelDenetle(db::DataSet& ds);
    void personelKaydet(db::DataSet& ds);
    void personelSilinecek(db::DataSet& ds);
    void yetkiSatirlariEkle(double Personel, double Sirket, const QString& KisaAd, const QString& Unvan);
    QString tasimaHedefi(int yil) const;
    QStringList tasinanlar_;
    // The staff save or deletion in progress: one unit from its before-post
    // (before-delete) to its after-post (after-delete).
    struct PersonelIslemi {
        QString Ad, Sifre, EskiSifre;
        bool Yeni = false, SunucudaVar = false, SifreDegisti = false;
    } islem_;
    std::unique_ptr<TBelgeAktarimi> personelTutma_;
};

extern TD_Sirket* D_Sirket;
// Shown-flags of the company card, staff card and staff overview.
extern bool SirketKartiAcik, PersonelKartiAcik, PersonelGenelAcik;
extern bool SilmeOnayiSor, LocateAktif;
// Rights are being copied to all companies.
extern bool YetkiAktariliyor;
// A document module's save holds the year transaction: the rules skip their
// reloads and their message window. Set only by TBelgeAktarimi
// (company/BelgeAktarimi.h), which also keeps the data modules from committing.
extern const bool& BelgeAktariliyor;
// The login's choice.
extern double SeciliSirketKodu;
extern int SeciliCalismaYili;

// The year-database path of a company and year: Pattern ("%sLUMORA.FDB")
// with its "%s" replaced by the folder part; kind "S" takes SIRKETKODU/CYILI/
// of the current rows, under the company's VERIYOLU when it uses one, else
// under VeriDizini. Datasets default to those of D_Sirket.
QString VeritabaniYoluAl(const QString& Pattern, const QString& Kind, db::DataSet* Sirket = nullptr,
                         db::DataSet* Yil = nullptr, const QString& VeriDizini = {});

// The programs a company's scripts may start, from its BETIK_PROGRAMLARI:
// one path a line; only absolute paths of existing files count, each
// resolved (links followed). The entries that are not absolute come in
// Goreli when given.
QStringList BetikProgramlari(const QString& Deger, QStringList* Goreli = nullptr);
// The company Kod's list as a session reads it (a member through the view
// of its own rows); empty when the company list lacks the column.
QStringList SirketBetikProgramlari(db::Connection& SirketDB, double Kod);

// " ", "Yetkili", then every staff user name in dataset order.
void ComboKullaniciAktar(QComboBox* Combo);
// The after-insert defaults of a rights row: every flag "0" but DOVIZ_GOR "1".
void YetkiVarsayilanlari(db::DataSet& PerYetki);
