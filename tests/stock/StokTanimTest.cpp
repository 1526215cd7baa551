// Warehouses and transfers, serial numbers and packages, groups, units,
// scale label formats and the fill routines.
#include "tests/stock/StokFixture.h"

#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "platform/db/MemDataSet.h"
#include "shell/services/HataYakala.h"
#include "shell/settings/AyarListeleri.h"
#include "stock/forms/StokCombo.h"
#include "ui/controls/ZtDBComboBox.h"

#include <QComboBox>

using namespace stokfx;

namespace {

// Adds the warehouse helper for the definition tests. It goes through Depo_Ds and not plain SQL,
// so the rules of a warehouse save run as they do for a user.
class StokTanimTest : public StokTest {
protected:
    void depo(const char* kod, const char* ad) {
        TZtAdQuery& d = s->Depo_Ds;
        // Opened only when closed, so repeated calls go on with the same open dataset.
        if (!d.active()) d.open();
        d.append();
        f(d, "DEPOKODU").setValue(T(kod));
        f(d, "DEPOADI").setValue(T(ad));
        d.post();
    }
};

TEST_F(StokTanimTest, FirstWarehouseBecomesTheDefaultInItsOwnSave) {
    // a first warehouse that fails to save leaves the setting alone
    s->Depo_Ds.open();
    s->Depo_Ds.append();
    // The code is longer than its column takes, so the save gets past the entry checks and fails
    // in the database.
    f(s->Depo_Ds, "DEPOKODU").setValue(T("ÇOK UZUN BİR DEPO KODU"));
    f(s->Depo_Ds, "DEPOADI").setValue(T("Bozuk"));
    EXPECT_THROW(s->Depo_Ds.post(), db::Error);
    s->Depo_Ds.cancel();
    // The commit would make a setting written by the failed save permanent. ST_DEPO still being
    // empty afterwards shows that none was left behind.
    g->Lumora_Tr.commitRetaining();
    EXPECT_TRUE(sql(QStringLiteral("SELECT ST_DEPO FROM AYAR")).toString().isEmpty());
    depo("01", "Merkez");
    depo("02", "Şube");
    // The second warehouse does not replace the default that the first one set.
    EXPECT_EQ(sql(QStringLiteral("SELECT ST_DEPO FROM AYAR")).toString(), T("Merkez"));
    EXPECT_EQ(f(s->Depo_Ds, "KAYDEDEN").asString(), T("ali"));
    // refusals
    mesajlar.clear();
    s->Depo_Ds.append();
    f(s->Depo_Ds, "DEPOADI").setValue(T("Kodsuz"));
    EXPECT_THROW(s->Depo_Ds.post(), db::SilentAbort);
    EXPECT_EQ(mesajlar, QStringList{T("Depo kodunu girmelisiniz!..")});
    s->Depo_Ds.cancel();
}

TEST_F(StokTanimTest, WarehouseInUseCannotBeDeleted) {
    depo("01", "Merkez");
    depo("02", "Şube");
    depo("03", "Boş");
    kartaGit(kart("S", "Depolu"));
    // The movement names the warehouse in capitals while it is stored as Merkez. The delete must
    // still find it in use, so the comparison ignores case.
    hareket(true, 1, 1, QDate(2026, 1, 1), {{"DEPOKUL", T("1")}, {"DEPOADI", T("MERKEZ")}});
    // The sending name is x, so the transfer is tied to Şube by the receiving name alone, again in
    // another case.
    g->Lumora_DB.execute(QStringLiteral(
        "INSERT INTO DEPOHR (BLDHKODU, BLSTKODU, STKODU, STCINSI, KAYIT_TARIHI, DEPOKODU_CIKAN, DEPOADI_CIKAN, "
        "DEPOKODU_GIREN, DEPOADI_GIREN) VALUES (1, 1, 'S', 'Depolu', '2026-01-01', '01', 'x', '02', 'şube')"));
    // A card's warehouse row without any movement does not block the delete of Boş.
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO STOKDEPO (BLSDKODU, BLSTKODU, DEPOADI) VALUES (1, 1, 'Boş')"));
    struct {
        const char* ad;
        const char* mesaj;
    } const durumlar[] = {{"Merkez", "Bu depoya ait Stok Hareketleri var. Öncelikle onları silmelisiniz..."},
                          {"Şube", "Bu depoya ait Depo Transfer Hareketleri var. Öncelikle onları silmelisiniz..."},
                          {"Boş", nullptr}};
    for (const auto& d : durumlar) {
        // Reopened so that each case searches the full list as it is stored now, not the position
        // left by the case before.
        s->Depo_Ds.close();
        s->Depo_Ds.open();
        ASSERT_TRUE(s->Depo_Ds.locate(QStringLiteral("DEPOADI"), T(d.ad)));
        mesajlar.clear();
        if (d.mesaj) {
            EXPECT_THROW(s->Depo_Ds.remove(), db::SilentAbort) << d.ad;
            EXPECT_EQ(mesajlar.value(0), T(d.mesaj));
        } else {
            EXPECT_NO_THROW(s->Depo_Ds.remove());
        }
    }
    EXPECT_EQ(sayi(QStringLiteral("DEPO")), 2);
}

TEST_F(StokTanimTest, TransferChecks) {
    ayar("DEPOKUL", T("1"));
    depo("01", "Merkez");
    depo("02", "Şube");
    const double k = kart("T", "Taşınan");
    // 4 in Merkez from the carry-over
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO STOKDEPO (BLSDKODU, BLSTKODU, DEPOKODU, DEPOADI, DEVIR_MIKTAR, "
                                        "MIKTAR_TRGIREN, MIKTAR_TRCIKAN) VALUES (GEN_ID(STOKDEPO_GEN, 1), ?, '01', "
                                        "'Merkez', 4, 0, 0)"),
                         {k});
    kartaGit(k);
    DepoHrkFormAcik = true;
    TZtAdQuery& t = s->DepoHr_Ds;
    t.open();
    t.append();
    // The append marks the transfer as new, and the successful post further down clears the mark
    // again.
    EXPECT_TRUE(YeniDepoTransferi);
    // The codes differ while both names are Merkez. The refusal shows that the names are compared,
    // not the codes.
    for (auto [n, v] : {std::pair{"DEPOKODU_CIKAN", "01"}, {"DEPOADI_CIKAN", "Merkez"}, {"DEPOKODU_GIREN", "02"},
                        {"DEPOADI_GIREN", "Merkez"}})
        f(t, n).setValue(T(v));
    f(t, "MIKTARI").setValue(5.0);
    mesajlar.clear();
    EXPECT_THROW(t.post(), db::SilentAbort);
    EXPECT_EQ(mesajlar, QStringList{T("Transfer yapılacak depolar aynı olamaz!..")});
    f(t, "DEPOADI_GIREN").setValue(T("MERKEZ"));  // another case: not the same name
    mesajlar.clear();
    cevap = mrYes;
    t.post();  // 5 > 4 asks the negative question once
    EXPECT_EQ(mesajlar.size(), 1);
    EXPECT_FALSE(YeniDepoTransferi);
    // the totals of both names, in the transfer's own save
    auto toplam = [this](const char* d) {
        // Gives the received and the sent total of one warehouse name. The name is matched
        // exactly, so Merkez and MERKEZ are read as two separate rows.
        return std::pair{sql(QStringLiteral("SELECT MIKTAR_TRGIREN FROM STOKDEPO WHERE DEPOADI = ?"), {T(d)}).toDouble(),
                         sql(QStringLiteral("SELECT MIKTAR_TRCIKAN FROM STOKDEPO WHERE DEPOADI = ?"), {T(d)}).toDouble()};
    };
    EXPECT_EQ(toplam("Merkez"), std::pair(0.0, 5.0));
    // No warehouse row was inserted for MERKEZ by the test; the transfer's save created it with
    // the 5 received.
    EXPECT_EQ(toplam("MERKEZ"), std::pair(5.0, 0.0));
    // Merkez now holds 4 - 5: an edit to 4 asks nothing (-1 + 5); to 6 it asks
    struct {
        double miktar;
        int soru;
    } const duzenleme[] = {{4, 0}, {6, 1}};
    for (const auto& d : duzenleme) {
        mesajlar.clear();
        t.edit();
        // The edit remembers the old quantity, which the check adds back to the stock. The limit
        // is therefore -1 + 5 = 4 in both cases.
        EXPECT_DOUBLE_EQ(EskiTransferMiktari, f(t, "MIKTARI").asFloat());
        f(t, "MIKTARI").setValue(d.miktar);
        // With No as the answer, an unexpected question in the first case would stop the post and
        // be noticed.
        cevap = mrNo;
        if (d.soru) EXPECT_THROW(t.post(), db::SilentAbort);
        else t.post();
        EXPECT_EQ(mesajlar.size(), d.soru) << d.miktar;
        // A refused post leaves the record in edit. The cancel brings back the stored 5, so the
        // reset below is skipped for that case.
        if (t.editing()) t.cancel();
        // back to 5 for the next case
        if (f(t, "MIKTARI").asFloat() != 5) {
            t.edit();
            f(t, "MIKTARI").setValue(5.0);
            // After the first case 4 are sent and none are left. Going back to 5 asks for more
            // than 0 + 4, so the question comes and needs a Yes.
            cevap = mrYes;
            t.post();
        }
    }
    // The flag is global and would otherwise stay on for code that runs later.
    DepoHrkFormAcik = false;
}

TEST_F(StokTanimTest, WarehouseRowsGoWithTheCard) {
    ayar("DEPOKUL", T("1"));
    const double k = kart("R", "Raflı", {{"DEPOKUL", T("1")}, {"DEPOADI", T("Merkez")}});
    kartaGit(k);
    ASSERT_TRUE(s->StokDepo_Ds.active());
    s->StokDepo_Ds.append();
    // Adding a warehouse row puts the card itself into edit. That ties the row to the card:
    // cancelling the card drops it, and posting the card saves it.
    EXPECT_EQ(s->Stok_Ds.state(), db::DataSetState::Edit);
    f(s->StokDepo_Ds, "DEPOADI").setValue(T("Merkez"));
    s->Stok_Ds.cancel();
    EXPECT_FALSE(s->StokDepo_Ds.editing());
    EXPECT_EQ(sayi(QStringLiteral("STOKDEPO")), 0);
    s->StokDepo_Ds.append();
    f(s->StokDepo_Ds, "RAF_NO").setValue(T("A3"));
    // Only the card is posted; the pending warehouse row is saved along with it under the card's
    // key.
    s->Stok_Ds.post();
    EXPECT_EQ(sql(QStringLiteral("SELECT RAF_NO FROM STOKDEPO WHERE BLSTKODU=?"), {k}).toString(), T("A3"));
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT MIKTAR_TRGIREN FROM STOKDEPO")).toDouble(), 0);
}

TEST_F(StokTanimTest, SerialNumbers) {
    TZtAdQuery& sn = s->SeriNo_Ds;
    sn.open();
    // no card chosen
    s->Stok_Ds.close();
    // The condition leaves Stok_Ds open but empty, which is the state of no card being chosen.
    s->Stok_Ds.setSql(QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU IS NULL"));
    s->Stok_Ds.open();
    mesajlar.clear();
    EXPECT_THROW(sn.append(), db::SilentAbort);
    EXPECT_EQ(mesajlar, QStringList{T("Öncelikle Stok Seçimi yapınız !")});
    kartaGit(kart("SN", "Seri"));
    // on the serial form: only the last missing entry is reported
    QStringList odak;
    // The two hooks stand in for the serial number form: one says whether it is in front, the
    // other records which controls the rules want focused.
    stok::formlar().SeriNoOnde = [] { return true; };
    stok::formlar().SeriNoOdakla = [&odak](const QString& k) { odak << k; };
    sn.append();
    EXPECT_EQ(f(sn, "STOKKODU").asString(), T("SN"));
    EXPECT_EQ(f(sn, "IS_TURU").asString(), T("0"));
    mesajlar.clear();
    EXPECT_THROW(sn.post(), db::SilentAbort);
    EXPECT_EQ(mesajlar, QStringList{T("Garanti Tarihini girmelisiniz...")});
    // The page is named before the field on it, since a control on a hidden page cannot take the
    // focus.
    EXPECT_EQ(odak, (QStringList{T("TabSheet1"), T("DBDateEdit2")}));
    // written by an invoice: not checked, and protected afterwards
    stok::formlar().SeriNoOnde = [] { return false; };
    // With the form not in front, the same incomplete record can be posted. The module mark then
    // makes the later edit fail.
    f(sn, "MODUL").setValue(T("FAT"));
    sn.post();
    EXPECT_EQ(sayi(QStringLiteral("SERINO")), 1);
    EXPECT_EQ(f(sn, "MODUL_C").asString(), T("Fatura Hareketi"));
    mesajlar.clear();
    EXPECT_THROW(sn.edit(), db::SilentAbort);
    EXPECT_EQ(mesajlar.size(), 1);
}

TEST_F(StokTanimTest, PackagesAndTheirLines) {
    TZtAdQuery& p = s->Paket_Ds;
    p.open();
    p.append();
    EXPECT_FALSE(s->PaketDt_Ds.active());  // no lines before the package is saved
    f(p, "KODU").setValue(T("P1"));
    f(p, "ADI").setValue(T("Set"));
    p.post();
    ASSERT_TRUE(s->PaketDt_Ds.active());
    for (const char* ad : {"Vida", "Somun", "Pul"}) {
        // A new line puts the package into edit, and posting the package saves the line too. The
        // line dataset needs no post of its own.
        s->PaketDt_Ds.append();
        EXPECT_EQ(p.state(), db::DataSetState::Edit);
        f(s->PaketDt_Ds, "CINSI").setValue(T(ad));
        p.post();
    }
    EXPECT_EQ(sayi(QStringLiteral("STOK_PAKETDT")), 3);
    mesajlar.clear();
    p.remove();
    EXPECT_EQ(mesajlar.size(), 1);  // one confirmation
    // Deleting the package removes its three lines without asking about them one by one.
    EXPECT_EQ(sayi(QStringLiteral("STOK_PAKETDT")), 0);
    EXPECT_EQ(sayi(QStringLiteral("STOK_PAKET")), 0);
}

TEST_F(StokTanimTest, GroupRenameAndDelete) {
    TZtAdQuery& gr = s->StokGrup_Ds;
    gr.open();
    gr.append();
    f(gr, "GRUP_ADI").setValue(T("Hırdavat"));
    gr.post();
    for (const char* ad : {"Vida", "Somun", "Pul"}) {
        // The sub-group takes its parent from the current group. The count on GRUP_ADI2 below
        // confirms that all three carry Hırdavat.
        s->StokGrup2_Ds.append();
        f(s->StokGrup2_Ds, "GRUP_ADI").setValue(T(ad));
        s->StokGrup2_Ds.post();
    }
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKGRUP2 WHERE GRUP_ADI2 = 'Hırdavat'")).toInt(), 3);
    // unused: renamed without a question
    mesajlar.clear();
    gr.edit();
    f(gr, "GRUP_ADI").setValue(T("Nalbur"));
    gr.post();
    EXPECT_TRUE(mesajlar.isEmpty());
    // The card names the group in lower case. The next rename must still see the group as used and
    // ask first.
    kart("G", "Gruplu", {{"GRUP_ADI", T("nalbur")}});
    mesajlar.clear();
    gr.edit();
    f(gr, "GRUP_ADI").setValue(T("Yapı"));
    gr.post();
    EXPECT_EQ(mesajlar.size(), 1);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKGRUP2 WHERE GRUP_ADI2 = 'Yapı'")).toInt(), 3);
    // The rename carries the sub-groups along but leaves the name on the card as it was.
    EXPECT_EQ(sql(QStringLiteral("SELECT GRUP_ADI FROM STOK")).toString(), T("nalbur"));
    // the fill routine, a lower-case name and a plain combo
    QComboBox combo;
    StokAltGrupComboYukle(combo, T("yapı"));
    // One blank entry comes first, followed by the three sub-groups.
    EXPECT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(0), T(" "));
    // delete of a group the card names: in use, with sub-groups, the confirmation
    g->Lumora_DB.execute(QStringLiteral("UPDATE STOK SET GRUP_ADI = 'yapı'"));
    mesajlar.clear();
    ASSERT_TRUE(s->StokGrupLocate(QStringLiteral("GRUP_ADI"), T("Yapı")));
    gr.remove();
    EXPECT_EQ(mesajlar.size(), 3);
    EXPECT_EQ(sayi(QStringLiteral("STOKGRUP")), 0);
    EXPECT_EQ(sayi(QStringLiteral("STOKGRUP2")), 0);
}

TEST_F(StokTanimTest, UnitsAndScaleFormats) {
    // This global precision is both the default of a new unit and its upper limit: 3 is refused
    // below and 2 is accepted.
    MiktarHassasiyeti = 2;
    TZtAdQuery& b = s->Birim_Ds;
    b.open();
    b.append();
    EXPECT_EQ(f(b, "HASSASIYET").asInteger(), 2);
    f(b, "BIRIMI").setValue(T("Kg"));
    f(b, "HASSASIYET").setValue(3);
    mesajlar.clear();
    EXPECT_THROW(b.post(), db::SilentAbort);
    EXPECT_EQ(mesajlar.size(), 1);
    f(b, "HASSASIYET").setValue(2);
    b.post();
    EXPECT_EQ(f(b, "HASSASIYET_C").asString(), T("2 Basamak"));
    b.append();
    f(b, "BIRIMI").setValue(T("Adet"));
    f(b, "HASSASIYET").setValue(0);
    b.post();
    EXPECT_EQ(f(b, "HASSASIYET_C").asString(), T("Yok"));

    TZtAdQuery& t = s->BarkodTp_Ds;
    t.open();
    // Each of the first three rows lacks one entry and must give exactly its own message. The last
    // is complete and is the one row stored at the end.
    struct {
        const char* tipi;
        int stok, gram;
        const char* mesaj;
    } const durumlar[] = {{"", 5, 5, "Barkod Tipini giriniz..."},
                          {"27", 0, 5, "Stok Kodu Uzunluğunu giriniz..."},
                          {"27", 7, 0, "Gramaj Uzunluğunu giriniz..."},
                          {"27", 7, 5, nullptr}};
    for (const auto& d : durumlar) {
        t.append();
        f(t, "TIPI").setValue(T(d.tipi));
        f(t, "STKODU_UZNL").setValue(d.stok);
        f(t, "GRAMAJ_UZNL").setValue(d.gram);
        mesajlar.clear();
        if (d.mesaj) {
            EXPECT_THROW(t.post(), db::SilentAbort);
            EXPECT_EQ(mesajlar, QStringList{T(d.mesaj)});
            t.cancel();
        } else {
            t.post();
        }
    }
    EXPECT_EQ(sayi(QStringLiteral("BARKOD_TIPI")), 1);
}

TEST_F(StokTanimTest, WarehouseComboKeepsTheCardsDataset) {
    depo("01", "Merkez");
    QComboBox plain;
    DepoComboYukle(plain);
    EXPECT_EQ(plain.count(), 2);
    // The warehouse helper left the dataset open, so filling a plain combo also closes it.
    EXPECT_FALSE(s->Depo_Ds.active());
    TZtDBComboBox bagli;
    DepoKartAcik = true;
    DepoComboYukle(bagli);
    DepoKartAcik = false;
    // The data-bound combo holds the warehouse alone, one entry fewer than the plain one. With the
    // warehouse card open, the dataset behind that card must stay open.
    EXPECT_EQ(bagli.count(), 1);
    EXPECT_TRUE(s->Depo_Ds.active());
    // the settings form's warehouse list, registered from the stock forms
    StokListeleriniKaydet();
    TZtDBComboBox ayar;
    EXPECT_TRUE(ayarliste::Doldur(ayarliste::Liste::Depo, ayar));
    EXPECT_EQ(ayar.count(), 1);
    EXPECT_EQ(ayar.itemText(0), QStringLiteral("Merkez"));
    // Replaces the registered list with an empty one, so the registration does not outlast the
    // test.
    ayarliste::Kaydet(ayarliste::Liste::Depo, {});
}

} // namespace
