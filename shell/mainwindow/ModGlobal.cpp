#include "shell/mainwindow/ModGlobal.h"

int FatDurum = 0;
bool AlisTarafi = false, IrsGelenGiden = false, TekGelenGiden = false, SipGelenGiden = false, CekKaydi = false,
     UretimYap = false;
QString CekSenTuru, FaturaListeTipi, IrsaliyeListeTipi, TeklifListeTipi, SiparisListeTipi, ServisDokumModu,
    CariHarRapTipi, StokHarRapTipi, CariListeTipi, StokListeTipi, BakiyeListeTipi, TaksitListeTipi,
    ServisTanimTablo;
int CekSenAraTipi = 0, TeminatListeTipi = 0;
bool CariHrkKarttan = false, StokHrkKarttan = false, TaksitBelgeden = false, DepoTransferi = false,
     GunlukKasaRaporu = false, IslemTuruRaporu = false, AyrintiliCariRapor = false, BankaLikitAkisi = false,
     KasaBankaGirisi = false, SeriRaporModu = false, SeciciModu = false, CariListeSMS = false,
     BakiyeListeSMS = false, TaksitListeSMS = false, CekSenIslemleri = false, SifreDegisti = false;
