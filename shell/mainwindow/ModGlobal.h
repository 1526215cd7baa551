#pragma once
// The mode globals that the main menu's handlers set before a module form
// opens; the form reads them when it is created or shown. Every path that
// opens such a form sets them first.
#include <QString>

extern int FatDurum;  // 0 domestic sale ... 5 purchase return
extern bool AlisTarafi, IrsGelenGiden, TekGelenGiden, SipGelenGiden, CekKaydi, UretimYap;
extern QString CekSenTuru, FaturaListeTipi, IrsaliyeListeTipi, TeklifListeTipi, SiparisListeTipi,
    ServisDokumModu, CariHarRapTipi, StokHarRapTipi, CariListeTipi, StokListeTipi, BakiyeListeTipi,
    TaksitListeTipi, ServisTanimTablo;
extern int CekSenAraTipi, TeminatListeTipi;
extern bool CariHrkKarttan, StokHrkKarttan, TaksitBelgeden, DepoTransferi, GunlukKasaRaporu, IslemTuruRaporu,
    AyrintiliCariRapor, BankaLikitAkisi, KasaBankaGirisi, SeriRaporModu, SeciciModu, CariListeSMS,
    BakiyeListeSMS, TaksitListeSMS, CekSenIslemleri, SifreDegisti;
