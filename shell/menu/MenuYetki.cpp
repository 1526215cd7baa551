// Rights applied to the main menu: the module menus back in their full
// state, a staff member's "see" rights turned into the visibility of the
// items, and the administrator's items hidden from staff.
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "company/SirketForm.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "shell/generaldata/D_Genel.h"

#include <QAction>
#include <QMenuBar>

namespace {

QAction* menuEylemi(TAnaF& Ana, const QString& Ad) { return Ana.menuBar()->findChild<QAction*>(Ad); }

// Shown or hidden; hidden by a right when Yetkisiz (the route then says so).
void gorunurluk(TAnaF& Ana, const QString& Ad, bool Gorunur, bool Yetkisiz = false) {
    if (QAction* a = menuEylemi(Ana, Ad)) {
        a->setVisible(Gorunur);
        a->setProperty(anamenu::YetkiGizliOzelligi, !Gorunur && Yetkisiz);
    }
}

// A right or a setting holds exactly when its column is "1".
bool birMi(db::DataSet& Ds, const QString& Alan) {
    if (!Ds.active() || Ds.isEmpty()) return false;
    const db::Field* f = Ds.findField(Alan);
    return f && f->asString() == QLatin1String("1");
}

// The active company uses e-invoices (its EFATURA_KULLAN = 1).
bool sirketEFaturaKullanir() { return AnaF && AnaF->EFaturaKullan(); }

} // namespace

void TAnaF::YetkiRetMesaji(QAction* Gizli) {
    QAction* ust = Gizli;
    while (QAction* a = anamenu::UstEylem(ust)) ust = a;
    QString baslik = ust->text();
    baslik.remove(baslik.indexOf(QLatin1Char('&')), baslik.contains(QLatin1Char('&')) ? 1 : 0);
    SirketMesaj(baslik + QString::fromUtf8(" Modülünü kullanmak için yetkiniz yok!..") + QStringLiteral("\r\n") +
                    QString::fromUtf8("Yetkilinizle görüşünüz!.."),
                QStringLiteral("Dikkat"));
}

void TAnaF::MenuGorunumAyarla() {
    // the module menus; Transfer1, KasaBankaGirii1 and SQLMonitr1 too, so
    // that an administrator after a staff member sees them again
    static const char* const moduller[] = {
        "Cari1", "CariGruplar1", "SMS1", "ExceldenBilgiAktarma1", "ekSenet1", "Kasa1", "KasaGruplar1",
        "DvizBrosu1", "TaksitTakip3", "Stok1", "StokAyarlar1", "ExceldenFiyatAlma1", "rsaliye1", "rsaliyeGruplar1",
        "Teklif1", "TeklifGruplar1", "Sipari1", "SipariGruplar1", "Fatura1", "FaturaGruplar1", "DvizTakip1",
        "Banka1", "Depolar1", "Servis1", "ServisGruplar1", "PazarlamacBakiyelerListes1", "CariKartAramaSeriEtiket1",
        "StokAramaSeriEtiket1", "SeriNoHareketGirii1", "SeriNoRaporu1", "GarantiTakipRaporu1", "Nakliye1",
        "NakliyeGruplar1", "retim1", "Transfer1", "KasaBankaGirii1", "SQLMonitr1"};
    for (const char* ad : moduller) gorunurluk(*this, QLatin1String(ad), true);
    gorunurluk(*this, QStringLiteral("eFaturaMenu"), sirketEFaturaKullanir());
    // the bar offers what the menus show (none before the first login)
    if (D_Genel && D_Genel->Lumora_DB.Connected()) KisayolCubugu1Click();
    gorunurluk(*this, QStringLiteral("SistemLoglar1"), YetkiliGiris);
    RaporMenuOlustur();
}

void TAnaF::PersGorunumAyarla() {
    if (!D_Sirket) return;
    db::DataSet& ps = D_Sirket->PerSirket_Ds;
    // without the member's row of this company no right holds (another company's row may be current)
    const bool sirketBulundu = ps.active() && ps.locate(QStringLiteral("BLSRKODU"), SeciliSirketKodu);
    if (ps.active() && !sirketBulundu && ZtGenel1)
        ZtGenel1->MesajBilgi(ZtGenel1->_(QStringLiteral("Bu şirket için kullanıcı yetkileri bulunamadı.")));
    db::DataSet& yetki = D_Sirket->PerYetki_DS;
    db::DataSet* ayar = D_Genel ? &D_Genel->Ayar_Ds : nullptr;
    // in the order of the table
    for (const anamenu::Satir& s : anamenu::Tablo()) {
        if (s.Yetki.isEmpty()) continue;
        const bool hak = sirketBulundu && birMi(yetki, s.Yetki);
        bool gorunur = hak && (s.YetkiAyar.isEmpty() || (ayar && birMi(*ayar, s.YetkiAyar)));
        if (s.Ad == QLatin1String("eFaturaMenu")) gorunur = gorunur && sirketEFaturaKullanir();
        gorunurluk(*this, s.Ad, gorunur, !hak);
    }
    for (const anamenu::Satir& s : anamenu::Tablo())
        if (s.Yonetici) gorunurluk(*this, s.Ad, false);
    gorunurluk(*this, QStringLiteral("N16"), false);
    gorunurluk(*this, QStringLiteral("SistemLoglar1"), false);
    if (D_Genel && D_Genel->Lumora_DB.Connected()) KisayolCubugu1Click();
    RaporMenuOlustur();
}
