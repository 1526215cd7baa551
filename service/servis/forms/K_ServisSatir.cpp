// The slip card's line commands and its conversions into a sales invoice and
// an outgoing dispatch note.
#include "service/servis/forms/K_ServisU.h"
#include "service/servis/forms/ServisSecimleri.h"

#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/forms/BelgeFormKit.h"
#include "documents/forms/BelgeSatirGridi.h"
#include "documents/forms/K_FaturaStFyU.h"
#include "documents/invoice/D_FaturaU.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "stock/D_StokU.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAbstractItemModel>
#include <QAction>

namespace {

QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QString::fromLatin1(n)); }
QString M(db::DataSet& d, const char* n) { return F(d, n).asString(); }

} // namespace

// ---- line commands

void TK_ServisF::StokEkle(bool YeniSatir) {
    // Fills a line from the stock search: a new one when YeniSatir is set, otherwise the current
    // one. Without an account on the slip the command ends here.
    if (!satirKomutu()) belgef::cariYokReddet();
    if (YeniSatir) {
        // A line still being typed is posted first, so that the append does not decide its fate.
        if (l().editing()) l().post();
        l().append();
    }
    // -1 stands for no choice. It is set before the search opens, so an earlier choice cannot be
    // taken for a new one.
    SecilenStokBlKodu = -1;
    digerKart([] { anamenu::FormuAc(QStringLiteral("TA_StokAraF")); });
    // nothing chosen: the empty line stays (the save drops it)
    if (SecilenStokBlKodu == -1 || !D_Stok || !belgef::StokYukle(SecilenStokBlKodu)) return;
    // Works from the card that StokYukle has just loaded, so the two calls must stay in this
    // order.
    D_Servis->StokBilgiServisAktar();
    // the totals' walk leaves the table elsewhere than on a line it had to post
    if (YeniSatir) l().last();
    if (isVisible()) {
        // the grid's cell follows the line just filled, not the row it showed before
        ZTRXDBGrid1->setFocus();
        const int c = ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("MIKTARI"));
        if (QAbstractItemModel* m = ZTRXDBGrid1->model(); m && c >= 0 && l().recNo() >= 1)
            ZTRXDBGrid1->setCurrentIndex(m->index(l().recNo() - 1, c));
    }
}

void TK_ServisF::SatirSil() {
    if (!satirKomutu()) belgef::cariYokReddet();
    // A line not yet posted is no stored record: cancelling drops it, and there is nothing to
    // remove.
    if (l().state() == db::DataSetState::Insert) return l().cancel();
    if (!l().active() || l().isEmpty()) return (void)belgef::kutu(T("Servis Fiş hareketi yok!"), "Bilgi", 0x30);
    l().remove();
}

void TK_ServisF::SatirStokKarti() {
    // The rights hide the action; the check here keeps the command itself from running then.
    if (!StokKartAc->isVisible()) return;
    if (!satirKomutu()) belgef::cariYokReddet();
    belgef::satirStokKartiAc(l(), ServisFormAcik, T("Servis fiş haraketi yok."),
                             [] { D_Servis->StokBilgiServisAktar(); });
}

void TK_ServisF::StKartAcExecute() {
    if (!StAc->isVisible()) return;
    // Taken before the other card opens. 0 means no stock card, as on an empty table or a labour
    // line, and leads to the new-card command.
    const double kod = l().active() && !l().isEmpty() ? F(l(), "BLSTKODU").asFloat() : 0;
    digerKart([kod] {
        if (!anamenu::KartYetkisi(QStringLiteral("STOK_GOR"))) return;
        if (kod > 0 && belgef::StokYukle(kod)) anamenu::FormuAc(QStringLiteral("TK_StokF"));
        else if (AnaF) AnaF->YeniKart1Click();
    });
}

void TK_ServisF::StokFiyati() {
    // An empty table is accepted while a line is being typed, since that line is not counted
    // before its post.
    if (!l().active() || (l().isEmpty() && !l().editing()))
        return (void)belgef::kutu(T("Öncelikle hareket kaydetmelisiniz!.."), "Bilgi", 0x40);
    belgef::stokFiyatiSatir(l(), M(h(), "DVZKUL") == QLatin1String("1"), [] { D_Servis->ServisHareketTopla(); });
}

void TK_ServisF::IscilikEkle() {
    if (!IscilikBul->isEnabled()) return;
    // Preset to -1, so that closing the search without a choice is noticed below.
    SerIsAraSonuc = -1;
    digerKart([] { anamenu::FormuAc(QStringLiteral("TA_SerIsAraF")); });
    TZtAdQuery& i = D_Servis->Servisis_Ds;
    // The search lists the same dataset. The guard closes it on each way out, also when nothing
    // was chosen or a call throws.
    struct Kapat {
        TZtAdQuery& i;
        ~Kapat() { i.close(); }
    } kapat{i};
    if (SerIsAraSonuc == -1) return;
    // The query is closed before its text changes, then reads just the chosen labour row.
    i.close();
    i.setSql(QStringLiteral("SELECT * FROM SERVISIS WHERE BLISKODU=:K"));
    i.paramByName(QStringLiteral("K")).setValue(SerIsAraSonuc);
    i.open();
    if (i.isEmpty()) return;
    if (l().editing()) l().post();
    l().append();
    // A labour line has no stock card, hence key 0; SeriNoExecute turns such a line away for that
    // reason. Name and price are copied, so later changes to the definition leave the slip's line
    // alone.
    F(l(), "BLSTKODU").setValue(0.0);
    F(l(), "CINSI").setValue(F(i, "ADI").value());
    F(l(), "MIKTARI").setValue(1.0);
    F(l(), "KPB_FIYAT").setValue(F(i, "FIYATI").value());
    l().post();
    // The line is filled by code, so the totals in the header are worked out explicitly.
    D_Servis->ServisHareketTopla();
}

void TK_ServisF::PaketEkle() {
    if (!PaketBul->isEnabled()) return;
    if (!satirKomutu()) belgef::cariYokReddet();
    digerKart([this] { belgef::paketEkle(windowTitle(), l(), false, [] { D_Servis->StokBilgiServisAktar(); }); });
}

void TK_ServisF::SeriNoExecute() {
    if (!SeriNo->isVisible() || !SeriNo->isEnabled()) return;
    // A value still in the cell editor has to reach the line before its stock key and quantity are
    // used.
    ZTRXDBGrid1->CommitEditor();
    if (!l().active() || (l().isEmpty() && !l().editing()))
        return (void)belgef::kutu(T("Stok hareketi yok!.."), "Bilgi", 0x40);
    if (!(F(l(), "BLSTKODU").asFloat() > 0))
        return (void)belgef::kutu(T("Bu hareket geçerli bir stok hareketi değil..."), "Bilgi", 0x40);
    // Loads the serials of the current line before the dialog opens on them.
    D_Servis->SeriHrDoldur();
    anamenu::FormuAc(QStringLiteral("TK_ServSeriF"));
}

// ---- conversions

void TK_ServisF::Donustur(bool Fatura) {
    // One routine serves both targets; the action's visibility carries the user's right and its
    // enabled state tells whether a slip is loaded. The menu command runs while the copy is
    // announced in the globals, and its result decides whether the slip is marked.
    QAction* eylem = Fatura ? Muhasebelendir : Irsaliyelendir;
    if (!eylem->isVisible() || !eylem->isEnabled() || !D_Servis->Servis_S.enabled || !h().active() || h().isEmpty())
        return;
    // The conversion copies the slip and later edits it for the mark, so it has to start from a
    // saved one.
    if (h().editing()) return (void)belgef::kutu(T("Öncelikle Servis Fiş kaydınızı tamamlamalısınız"), "Bilgi", 0x40);
    const QString durum = M(h(), "FIS_DURUM");
    // This is the one state converted without a question. For any other, the user must be
    // "Yetkili" or the setting SERVIS_CLNFAT must be "1", and even then a confirmation follows.
    if (durum != T("İşleme Girdi")) {
        if (AktifKullanici != QLatin1String("Yetkili") && belgef::ayarMetni("SERVIS_CLNFAT") != QLatin1String("1"))
            return (void)belgef::kutu(durum + (Fatura ? T(" durumunda olan fiş muhasebelendirilemez...")
                                                      : T(" durumunda olan fiş irsaliyelendirilemez...")),
                                      "Bilgi", 0x40);
        if (belgef::kutu(durum + (Fatura ? T(" durumunda olan Servis Fişini muhasebelendirmek istiyor musunuz?")
                                         : T(" durumunda olan Servis Fişini irsaliyelendirmek istiyor musunuz?")),
                         "Soru", 0x124) != mrYes)
            return;
    }
    const QString fisNo = M(h(), "FIS_NO");
    // a conversion the target does not take waits for no later document
    struct Temizle {
        ~Temizle() {
            KopyaFisVar = false;
            KopyaKaynak.clear();
            KopyaCariKodu.clear();
            KopyaPazarlamaciKodu = 0;
            ServisKopyaNotu.clear();
            KopyaServisNotu1.clear();
            KopyaServisNotu2.clear();
        }
    } temizle;
    double kaydedilen = 0;
    QString hedef;
    if (Fatura) {
        ServisKopyaNotu = D_Servis->FaturaKopyasiHazirla();
        TD_Fatura& f = *D_Fatura;
        // Zeroed so that a key found after the card closes was set by this run; 0 then means that
        // no invoice was saved.
        f.KaydedilenFaturaBlKodu = 0;
        digerKart([] {
            if (AnaF) AnaF->MenuCalistir(QStringLiteral("YeniSatFaturas1"));
        });
        kaydedilen = f.KaydedilenFaturaBlKodu;
        f.KaydedilenFaturaBlKodu = 0;
        // The number is read from the table by key for the message below, since the invoice card
        // is closed by now.
        if (kaydedilen > 0)
            hedef = D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT FATURA_NO FROM FATURA WHERE BLFTKODU = ?"), {kaydedilen})
                        .toString() +
                    T(" Nolu fatura kaydedildi");
    } else {
        // Same pattern as for the invoice, with the dispatch note's own key field and number.
        D_Servis->IrsaliyeKopyasiHazirla();
        // the slip's number and arrival date as the bulk conversion gives them
        KopyaServisNotu1 = fisNo + QStringLiteral("  ");
        KopyaServisNotu2 = F(h(), "GEL_TARIHI").displayText() + QStringLiteral("  ");
        TD_Irsaliye& m = *D_Irsaliye;
        m.KaydedilenIrsaliyeBlKodu = 0;
        digerKart([] {
            if (AnaF) AnaF->MenuCalistir(QStringLiteral("Gidenrsaliye1"));
        });
        kaydedilen = m.KaydedilenIrsaliyeBlKodu;
        m.KaydedilenIrsaliyeBlKodu = 0;
        if (kaydedilen > 0)
            hedef = D_Genel->Lumora_DB
                        .scalar(QStringLiteral("SELECT IRSALIYE_NO FROM IRSALIYE WHERE BLIRKODU = ?"), {kaydedilen})
                        .toString() +
                    T(" Nolu irsaliye kaydedildi");
    }
    // the slip is marked once the target was saved, by its own save
    if (!(kaydedilen > 0)) return;
    QString hata;
    // The invoice or note is already stored here, so a failing mark must not escape as an error of
    // the conversion. A silent abort leaves hata empty, which is why the check below also looks at
    // whether the header is still in edit.
    try {
        h().edit();
        F(h(), "FIS_DURUM").setValue(T("Muhasebelendi"));
        h().post();
    } catch (const db::SilentAbort&) {
    } catch (const std::exception& e) {
        hata = QStringLiteral("\r\n") + QString::fromUtf8(e.what());
    }
    // a refused mark leaves the slip in edit with its new state, to be saved again
    if (h().editing() || !hata.isEmpty())
        belgef::kutu(hedef + T(", ancak servis fişi işaretlenemedi: ") + fisNo + hata, "Dikkat", 0x30);
}
