#pragma once
// The session: who logged in, where the company-list database lies, and the
// folder of the chosen company and year. The login writes these; the whole
// program reads them.
#include <QString>

class TD_Sirket;

extern QString AktifKullanici;        // "Yetkili" for the administrator, else the user name
extern QString AktifKullaniciSifre;
extern QString AktifKullaniciAdi, AktifKullaniciSoyadi;
extern QString SunucuAdi;             // server name (Ayar.Ini SERVERADI)
extern QString VeritabaniKlasoru;     // database folder on the server (Ayar.Ini DBYOLU)
extern QString SirketVeriYolu;        // folder of the chosen company and year, no trailing "/"; empty: none
extern bool YetkiliGiris;             // an administrator (server-mode) login
extern bool GirisKapanabilir;         // the login form may close
extern bool GirisEkraniAcik;          // the login form is showing
// The login form shows, or the company card connects a new company: the
// exception handler then leaves the main window open.
extern bool BaglantiAsamasi;
extern bool KullaniciYetkiHatasi;     // the user's table grants disagree

inline const QString YetkiliKullanici = QStringLiteral("Yetkili");

// The folder of the current company of S.Sirket_Ds and a working year: the
// company's own data folder when it uses one; else, for a staff member, the
// database folder as the server sees it; else the data folder.
QString SirketYilKlasoru(const TD_Sirket& S, int Yil);

// Finishes or undoes a restore of the year folder's databases that stopped
// halfway (the program ended during the swap): the Turkish report of what
// was found and done, empty when there was nothing. Through the engine of
// this process. Throws db::Error when a database cannot be put back.
QString YarimGeriYuklemeyiBitir(const QString& YilKlasoru);
