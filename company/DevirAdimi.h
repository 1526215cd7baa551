#pragma once
// The module steps of a new working year with carry-over. The run
// (company/K_CalismaYilDvU.h) works on a restored copy of the source year;
// the modules above the company layer register their steps at start-up and
// the run calls them by name, in its own order, on its context. A step
// writes only through the copy's connection and inside the run's one
// transaction: it never commits.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <initializer_list>
#include <vector>

class TZtAdConnection;
namespace db { class DataSet; }

// The options of the form's "Aktarımlar" tab; the defaults are the form's.
struct TDevirSecenekleri {
    bool CheckCKART = true, CheckCBKY = true, CheckCRGR = true;
    bool CheckTAKSIT = true, CheckTKPL = true;
    bool CheckSKART = true, CheckSBKY = true, CheckSTGR = true;
    bool CheckKKART = true, CheckKSBK = true, CheckKSGR = true;
    bool CheckFTGR = true;
    bool CheckIRS = true, CheckIRSGR = true;
    bool CheckTEKGR = true, CheckTEKLIF_DURUMU = true;
    bool CheckSIPGR = true, CheckSIPARIS_DURUMU = true;
    bool CheckCSPR = true, CheckCSODN = true;
    bool CheckBNKR = true, CheckBNBKY = true;
    bool CheckSRVFAT = true, CheckSRVGR = true, CheckSRVSB = true;
    bool CheckSRNO = true;
    bool CheckNAKGR = true, CheckNAKSBT = true;
    bool CheckURTTN = true;
    bool CheckDVZHR = true;
    bool CheckYTL = false;
    double CalcKPB = 0, CalcDVZ = 0;  // minimum absolute balances
    int RadioCRBKY = 0;               // 0 debit and credit totals, 1 the balance only
    int RadioVAL = 1;                 // 0 by transaction date, 1 by due date
    int RadioSTFY = 5;                // the price of the stock carry-over rows
    int RadioTEMINAT = 0;             // guarantees: 0 open ones, 1 all, 2 none
    QDate DateSON;                    // the cut-off date; null: none
};

// What a step works with: the copy, the options, the shared lists and the
// progress of the form.
class TDevirOrtami {
public:
    TDevirOrtami(TZtAdConnection& Baglanti, TZtAdConnection& ResimBaglanti, const TDevirSecenekleri& Secenek,
                 int AcikYil, const QDate& Bugun);

    TZtAdConnection& Baglanti;       // the copy of the year database
    TZtAdConnection& ResimBaglanti;  // the copy of the picture database
    const TDevirSecenekleri& Secenek;
    const int AcikYil;               // the working year the user is logged in to
    const QDate Bugun;               // the day of the run

    bool KesimVar() const { return Secenek.DateSON.isValid(); }
    // The day after the cut-off date, or the day of the run without one.
    QDate GetDevirTarihi() const;
    // The tables still to be emptied (user tables of the copy) and the
    // generators to reset through the control file.
    QStringList ListTABLE, ListGEN;
    // Keeps each named table (takes it off ListTABLE); others are ignored.
    void TableAndGenAyarla(const QStringList& Tablolar);
    // The copy holds the table (exact name).
    bool TabloVar(const QString& Tablo) const;
    void TablolariOku();

    // The progress bar: a new phase, and one more card done (the window
    // processes its messages).
    std::function<void(int Maks, const QString& Metin)> Ilerleme;
    std::function<void()> Ilerle;
    void IlerlemeBasla(int Maks, const QString& Metin) const {
        if (Ilerleme) Ilerleme(Maks, Metin);
    }
    void Adim() const {
        if (Ilerle) Ilerle();
    }

private:
    QStringList tablolar_;
};

// Closes the datasets a step opened on every way out (a pending edit is
// cancelled): they stand on the copy, which goes when the run ends.
class TDevirKapat {
public:
    explicit TDevirKapat(std::initializer_list<db::DataSet*> Veriler) : veriler_(Veriler) {}
    ~TDevirKapat();
    TDevirKapat(const TDevirKapat&) = delete;
    TDevirKapat& operator=(const TDevirKapat&) = delete;

private:
    std::vector<db::DataSet*> veriler_;
};

// A registered step: its name (the run's own, "DCariBkyAktar") and the
// work. The run knows which module tables need which step: a step it needs
// that no module registered refuses the run before anything is made.
struct TDevirAdimi {
    QString Ad;
    std::function<void(TDevirOrtami&)> Calistir;
};
void DevirAdimiKaydet(TDevirAdimi Adim);
void DevirAdimiSil(const QString& Ad);
// Null when no module registered it.
const TDevirAdimi* DevirAdimiBul(const QString& Ad);

// A refusal of a step (a rate of 0, an account that is gone): the run ends
// with the message and rolls everything back.
class TDevirHatasi : public std::exception {
public:
    explicit TDevirHatasi(QString Mesaj) : mesaj_(std::move(Mesaj)), u8_(mesaj_.toUtf8()) {}
    const QString& Mesaj() const { return mesaj_; }
    const char* what() const noexcept override { return u8_.constData(); }

private:
    QString mesaj_;
    QByteArray u8_;
};

// The form's variable: not null while the carry-over form exists. The
// account and stock rules skip their limit checks and price updates then.
class QWidget;
extern QWidget* K_CalismaYilDvF;
