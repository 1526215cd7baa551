#pragma once
// What the backup forms need of the running program: the current company
// and working year, its two open connections, the settings store and the
// program's folders. The main window's values by default; tests give their own.
#include <QString>
#include <functional>

class TZtAdConnection;
class TZtStorage;

struct TYedekOrtami {
    QString SirketKodu, VeriyoluKul, Veriyolu;
    QString VeriDizini;   // the data folder, with its trailing "/"
    QString IniDizini;    // "Data/Ini/" (Hata.Ini)
    int Yil = 0;
    TZtAdConnection* YilDB = nullptr;
    TZtAdConnection* ResimDB = nullptr;
    TZtStorage* Ayar = nullptr;
    QString Baslik;       // the main form's caption
    QString Surum;        // the program version text
    bool SadeceYedekleme = false;  // started with "-g"
    // Disconnects a connection as the general data module does.
    std::function<void(TZtAdConnection&)> BaglantiKes;
    // After a restore: the connections and the staff, picture and settings datasets again.
    std::function<void()> YenidenBaglan;

    QString VeritabaniKlasoru() const;
    // A setting's text ("" when there is no store).
    QString AyarMetni(const QString& Ad) const;
    bool AyarEvet(const QString& Ad) const;
};

// The running program's values (the main window, D_Sirket, D_Genel).
TYedekOrtami ProgramYedekOrtami();
