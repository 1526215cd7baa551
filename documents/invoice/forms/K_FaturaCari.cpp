// The invoice header and its current account: the account search, the copy
// of the account into the header with its defaults and warnings, the account
// card and balance, and the header fields whose change recomputes something.
#include "documents/invoice/forms/K_FaturaU.h"
#include "documents/invoice/forms/FaturaFormIc.h"

#include "accounts/D_CariU.h"
#include "accounts/forms/A_HizliCariU.h"
#include "accounts/forms/CariFormlari.h"
#include "core/general/ZtGenel.h"
#include "documents/common/EFaturaMukellef.h"
#include "documents/forms/BelgeCariPaneli.h"
#include "documents/forms/BelgeFormKit.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/generaldata/K_GrupU.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/mainwindow/MesajF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/menu/AnaMenu.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QLineEdit>
#include <QTabWidget>

using belgef::ayarMetni;

using faturaf::F;
using faturaf::M;
using faturaf::T;

namespace {

// On means exactly the text 1; an empty or different value counts as off.
bool bir(db::DataSet& d, const char* n) { return M(d, n) == QLatin1String("1"); }
// The side's setting: AF_ on the purchase side, SF_ on the sales side.
QString taraf(const char* n) { return ayarMetni((QByteArray(AlisTarafi ? "AF_" : "SF_") + n).constData()); }
bool eBelge() { return EFaturaKullan; }
const QString kCRLF = QStringLiteral("\r\n");

} // namespace

// Chooses an account and starts the invoice if none is loaded. The selection arrives in the global
// SecilenCariBlKodu, where -1 means nothing was chosen, and CariYukle must succeed before the form
// changes, because CariBilgiFatAktar reads the loaded card.
void TK_FaturaF::CariBulExecute() {
    // With nakliyeCarisi_ set the search is skipped and the account already in SecilenCariBlKodu
    // is used.
    if (!nakliyeCarisi_) carif::CariAra();
    if (SecilenCariBlKodu == -1) return;
    if (!carif::CariYukle(SecilenCariBlKodu)) return;
    FatButonayarla(1);
    // The first account on an empty form opens a new header and empties the working tables, so no
    // row of an earlier invoice remains. On a loaded invoice just the account is replaced and the
    // lines stay.
    if (FaturaYuklu == 0) {
        h().insert();
        FaturaYuklu = 1;
        TD_Fatura& m = *D_Fatura;
        for (TZtMemoryData* t : {&m.FaturaHr_T, &m.KDV_T, &m.FatKur_T, &m.ETevkifatIade_T}) {
            if (!t->active()) t->open();
            t->emptyDataSet();
        }
        m.TarihKurlariniAl(false);
    }
    CariBilgiFatAktar();
    D_Fatura->FaturaDovizObjAyar();
    DBCheckKAPFATClick();
    if (isVisible()) {
        // The cursor goes to the barcode column of the current row, ready for entering lines.
        ZTRXDBGrid1->setFocus();
        if (const int c = ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("BARKODU")); c >= 0 && ZTRXDBGrid1->model())
            ZTRXDBGrid1->setCurrentIndex(ZTRXDBGrid1->model()->index(ZTRXDBGrid1->currentIndex().row(), c));
    }
    // Checked when the header ended up without e-invoice use, which CariBilgiFatAktar has just set
    // from the account.
    if (eBelge() && F(h(), "EFATURA_KULLAN").asInteger() == 0 && ZtGenel1)
        EFaturaMukellefKontrol(*ZtGenel1, D_Genel->Lumora_DB, 0, M(h(), "VERGI_NO"), true, true);
}

// Copies the current record of Cari_Ds into the header, so callers load the account first. The
// order matters: the refusal comes before any write, and the limit check reads BLCRKODU back from
// the header.
void TK_FaturaF::CariBilgiFatAktar() {
    db::DataSet& c = D_Cari->Cari_Ds;
    db::DataSet& d = h();
    // 1. an e-invoicing company takes no account with both numbers
    const QString vn = M(c, "VERGI_NO").trimmed(), tc = M(c, "TC_KIMLIK_NO").trimmed();
    if (eBelge() && !vn.isEmpty() && !tc.isEmpty()) {
        belgef::kutu(T("e-Fatura kullanılırken \"Vergi No\" ve \"T.C. Kimlik No\" aynı anda girilmiş cari kart "
                       "kullanamazsınız."),
                     "Dikkat", 0x30);
        db::Abort();
    }
    // 2. the taxpayer query of an outgoing invoice
    if (eBelge() && MukellefSorguAktif() && (FatDurum == 0 || FatDurum == 2 || FatDurum == 5) && ZtGenel1) {
        // The tax number comes first and the identity number stands in when it is empty; with
        // neither there is no query.
        const QString no = vn.isEmpty() ? tc : vn;
        if (!no.isEmpty()) {
            CariMukellefSorgula(*ZtGenel1, D_Genel->Lumora_DB, 0, no, true, qint64(F(c, "BLCRKODU").asFloat()));
            // The card is loaded again after the query, so the fields copied below are read from
            // the fresh record.
            carif::CariYukle(F(c, "BLCRKODU").asFloat());
        }
    }
    // 3., 4. identity, address, telephone, price list
    if (!d.editing()) d.edit();
    F(d, "BLCRKODU").setValue(F(c, "BLCRKODU").value());
    F(d, "CARIKODU").setValue(F(c, "CARIKODU").value());
    F(d, "CROZELKODU").setValue(F(c, "OZEL_KOD").value());
    F(d, "CRGRUBU").setValue(F(c, "GRUBU").value());
    F(d, "CRALTGRUP").setValue(F(c, "ALTGRUP").value());
    F(d, "ADISOYADI").setValue(M(c, "ADI") + QLatin1Char(' ') + M(c, "SOYADI"));
    F(d, "UNVANI").setValue(F(c, "UNVANI").value());
    F(d, "ULKESI").setValue(F(c, "ULKESI_1").value());
    for (const char* n : {"ADRES1", "IL1", "ILCE1", "TEL1", "FAX"}) F(d, n).setValue(F(c, n).value());
    // The header has one field for both numbers, so the identity number goes into VERGI_NO when
    // the account has no tax number.
    F(d, "VERGI_NO").setValue(vn.isEmpty() ? F(c, "TC_KIMLIK_NO").value() : F(c, "VERGI_NO").value());
    F(d, "VERGI_DAIRE").setValue(F(c, "VERGI_DR").value());
    F(d, "STOK_FIYAT").setValue(F(c, "STOK_FIYATI").value());
    // 5. e-invoice defaults
    if (eBelge()) {
        const int tur = F(c, "EFATURA_KULLAN").asInteger();
        F(d, "EFATURA_TURU").setValue(tur);
        // Types 1 and 2 switch e-invoice use on; any other value leaves it off.
        F(d, "EFATURA_KULLAN").setValue(tur == 1 || tur == 2 ? 1 : 0);
        for (const char* n : {"EFATURA_SENARYO", "EFATURA_GONDTIPI", "EFATURA_HESAP"}) {
            const int v = F(c, n).asInteger();
            // A zero is stored as 1, so these fields never receive 0 from the account.
            F(d, n).setValue(v == 0 ? 1 : v);
        }
    }
    // 6. the account's due date: months (day clipped to the month's end), then days
    const QDate tarih = F(d, "TARIHI").asDate();
    // Months go before days: 31 January 2023 with 1 month and 10 days becomes 28 February, then 10
    // March. Without the account's own term or a valid date, VADE is left alone.
    if (bir(c, "VADE_KUL") && tarih.isValid())
        F(d, "VADE").setValue(tarih.addMonths(F(c, "VADE_AY").asInteger()).addDays(F(c, "VADE_GUN").asInteger()));
    // 7. shipping address
    F(d, "SEVK_ADRESI").setValue(F(c, "ADRES2").value());
    F(d, "SEVK_ILI").setValue(F(c, "IL2").value());
    F(d, "SEVK_ILCESI").setValue(F(c, "ILCE2").value());
    // 8. currency
    const QString sifir = QStringLiteral("0"), bir_ = QStringLiteral("1");
    // Foreign currency needs both the program's setting and the account's. The side's setting then
    // decides whether the invoice itself uses it; if not, the account's currency is still noted
    // but the money fields are set to local.
    if (ayarMetni("DVZKUL") == bir_ && bir(c, "DVZKUL")) {
        F(d, "DVZBRM").setValue(F(c, "DVZBRM").value());
        F(d, "CRDVZKUL").setValue(F(c, "DVZKUL").value());
        F(d, "DVZKUL").setValue(taraf("DVZKUL"));
        if (!bir(d, "DVZKUL")) {
            F(d, "KPBDVZ_CR").setValue(bir_);
            F(d, "KPBDVZ_ST").setValue(bir_);
            F(d, "DVZ_HSISLE_CR").setValue(sifir);
            F(d, "DVZ_HSISLE_ST").setValue(sifir);
        } else {
            F(d, "KPBDVZ_CR").setValue(taraf("KPBDVZ_CR"));
            F(d, "KPBDVZ_ST").setValue(taraf("KPBDVZ_ST"));
            F(d, "DVZ_HSISLE_CR").setValue(taraf("DVZ_HISISLE_CR"));
            F(d, "DVZ_HSISLE_ST").setValue(taraf("DVZ_HISISLE_ST"));
        }
    } else {
        // Written out in full because the header may still hold the currency values of the account
        // chosen before.
        F(d, "DVZBRM").setValue(QString());
        F(d, "CRDVZKUL").setValue(sifir);
        F(d, "DVZKUL").setValue(sifir);
        F(d, "KPBDVZ_CR").setValue(bir_);
        F(d, "KPBDVZ_ST").setValue(bir_);
        F(d, "DVZ_HSISLE_CR").setValue(sifir);
        F(d, "DVZ_HSISLE_ST").setValue(sifir);
    }
    // 9. discounts
    F(d, "CARI_ISK_KUL").setValue(F(c, "ISKONTO").value());
    F(d, "CARI_ISK_ORAN").setValue(F(c, "ISK_ORAN").value());
    if (taraf("FATALT_ISK_K") != bir_) {
        F(d, "ISK_KUL").setValue(sifir);
    } else {
        F(d, "ISK_KUL").setValue(bir_);
        const double o = taraf("FATALT_ISK_O").toDouble();
        // A rate above zero in the side's setting wins, otherwise the account's applies: setting 0
        // and account 5 give 5.
        F(d, "ISK_ORANI").setValue(o > 0 ? QVariant(o) : F(c, "ISK_ORAN").value());
    }
    // 10. the risk note
    TMesajF& mesaj = MesajFormu();
    // The message window is shared, so its text is cleared before the risk note and again before
    // the limits; otherwise one message would repeat the other.
    mesaj.Memo1->clear();
    if (bir(c, "RISKLI_MUSTERI")) {
        MesajSatirEkle(T("Dikkat : Bu Cari \"Riskli Müşteri (Kara Liste)\" ler listesine alınmış."));
        MesajSatirEkle(T("Risk Notu : ") + kCRLF + M(c, "RISK_NOTU"));
        MesajFGoster();
    }
    // 11. the credit limits, local money and every currency of the account
    mesaj.Memo1->clear();
    TZtAdQuery q(D_Genel->Lumora_DB);
    // The first part gives one row with the local symbol and limit from CARI, the second the rows
    // of CARIBK, one for each currency limit. Both carry symbol, warning switch and limit in that
    // order, and the loop reads them by position.
    q.setSql(QStringLiteral("SELECT (SELECT PARA_SIMGE FROM AYAR) SIMGE, KPB_KLIMUYAR,KPB_KLIM FROM CARI\n"
                            "WHERE BLCRKODU=:K1\nUNION ALL\n"
                            "SELECT DOVIZ_SIMGE,KR_LIMUYAR,KR_LIMITI FROM CARIBK\nWHERE BLCRKODU=:K2"));
    q.paramByName(QStringLiteral("K1")).setValue(F(d, "BLCRKODU").value());
    q.paramByName(QStringLiteral("K2")).setValue(F(d, "BLCRKODU").value());
    q.open();
    const QString para = ayarMetni("PARA_SIMGE");
    bool ilk = true;
    for (q.first(); !q.eof(); q.next()) {
        // A row counts when its warning is on and a limit is entered; a limit of 0 is a real
        // limit, null is none.
        if (q.field(1).asString() != bir_ || q.field(2).isNull()) continue;
        const QString simge = q.field(0).asString();
        const bool yerel = simge == para;
        // The totals are worked out for one currency at a time into the shared query Cari_Topla,
        // which is read and closed before the next row.
        D_Cari->CariHareketTopla(yerel, F(d, "BLCRKODU").asFloat(), yerel ? QString() : simge, 1, QString());
        TZtAdQuery& t = D_Cari->Cari_Topla;
        const double bakiye = yerel ? F(t, "KPB_BTUT").asFloat() - F(t, "KPB_ATUT").asFloat()
                                    : (t.isEmpty() ? 0.0 : F(t, "DVZ_BTUT").asFloat() - F(t, "DVZ_ATUT").asFloat());
        t.close();
        const double limit = q.field(2).asFloat();
        // The balance must be above the limit. With KPB_BTUT 1500 and KPB_ATUT 300 it is 1200, so
        // a limit of 1000 is reported and one of 1200 is not.
        if (!(limit < bakiye)) continue;
        // The heading is written with the first exceeded limit; ilk still being true after the
        // loop means there is nothing to show.
        if (ilk) {
            MesajSatirEkle(T("Bu Cariye ait Kredi Limitleri aşmıştır."));
            MesajSatirEkle(T("Birimi") + QLatin1Char('\t') + T("Bakiyesi") + QStringLiteral("\t\t") + T("Kredisi"));
            ilk = false;
        }
        const QString bicim = yerel ? KpbDisplayFormat : DvzDisplayFormat;
        MesajSatirEkle(simge + QLatin1Char('\t') + db::formatFloat(bicim, bakiye) + QStringLiteral("\t\t") +
                       db::formatFloat(bicim, limit));
    }
    q.close();
    if (!ilk) MesajFGoster();
    // 12. the e-invoice box follows the account
    EFaturaOBJAyarla();
}

// Opens the account card from the invoice. With no invoice loaded, or with the header disabled,
// the card opens without touching the header; otherwise the header's account is loaded first and
// may be copied again afterwards.
void TK_FaturaF::CariAcExecute() {
    if (!CariAc->isVisible()) return;
    if (!D_Fatura->Fatura_S.enabled || FaturaYuklu == 0) {
        FaturaFormuAktif = false;
        // The destructor sets the flag back on every way out, also when the card ends in an
        // exception.
        struct Geri {
            ~Geri() { FaturaFormuAktif = true; }
        } geri;
        carif::CariKartiAc(true);
        return;
    }
    const double kod = F(h(), "BLCRKODU").asFloat();
    if (!carif::CariYukle(kod)) {
        // the account is gone: the message, then the missing branch below, no card
        belgef::kutu(T("Cari kart bulunamıyor. Silinmiş olabilir!"), "Dikkat", 0x30);
    } else {
        FaturaFormuAktif = false;
        {
            struct Geri {
                ~Geri() { FaturaFormuAktif = true; }
            } geri;
            D_Cari->Cari_DsAfterScroll(D_Cari->Cari_Ds);
            carif::CariKartiAc(false);
        }
        // Run when the header is not being edited, so a header with unsaved input is not refreshed
        // over it.
        if (!h().editing()) D_Fatura->Fatura_DsAfterScroll(h());
    }
    // Loaded a second time because the account may have been changed or deleted while the card was
    // open.
    if (carif::CariYukle(kod)) {
        // The answer decides just the copying; the currency controls are adjusted either way.
        if (belgef::kutu(T("Yeni değerler aktarılsın mı?"), "Soru", 0x24) == mrYes) CariBilgiFatAktar();
        D_Fatura->FaturaDovizObjAyar();
        return;
    }
    if (h().state() != db::DataSetState::Insert && !h().editing()) h().edit();
    // A zero key detaches the header from the account that could not be loaded; the name and
    // address already copied stay.
    F(h(), "BLCRKODU").setValue(0.0);
    belgef::kutu(T("Cari kart bulunamıyor. Silinmiş olabilir!"), "Dikkat", 0x30);
}

void TK_FaturaF::CariBakiyeExecute() {
    if (!CariBakiye->isVisible()) return;
    // The code is taken when there is a record or one being entered, otherwise the balance form
    // starts with an empty code.
    const QString kod = h().active() && (h().editing() || !h().isEmpty()) ? M(h(), "CARIKODU") : QString();
    QWidget* w = nullptr;
    FormHazirlaGoster(ZtFormClassOf<TA_HizliCariF>(), w, [kod](QWidget* f) {
        if (auto* k = qobject_cast<TA_HizliCariF*>(f)) k->EditCARIKODU->setText(kod);
    });
}

void TK_FaturaF::DBDateEditFTTRChange() {
    db::DataSet& d = h();
    if (!d.editing()) return;
    const QDate tarih = DBDateEditFTTR->Date();
    // The side's automatic term is applied first and the account's own term below overwrites it.
    // For 10 March, a setting of 1 month and 5 days gives 15 April; an account with 30 days then
    // makes it 9 April.
    if (taraf("OTOVADE") == QLatin1String("1") && tarih.isValid())
        F(d, "VADE").setValue(tarih.addMonths(taraf("OTOVADEAY").toInt()).addDays(taraf("OTOVADEGUN").toInt()));
    const double kod = F(d, "BLCRKODU").asFloat();
    if (!tarih.isValid() || !(kod > 0)) return;
    db::DataSet& c = D_Cari->Cari_Ds;
    // The account is loaded just when a different one, or none, is current, which saves a query at
    // each change of date.
    if (!c.active() || c.isEmpty() || F(c, "BLCRKODU").asFloat() != kod) carif::CariYukle(kod);
    if (!c.isEmpty() && bir(c, "VADE_KUL"))
        F(d, "VADE").setValue(tarih.addMonths(F(c, "VADE_AY").asInteger()).addDays(F(c, "VADE_GUN").asInteger()));
}

void TK_FaturaF::DBEditKDVChange() {
    db::DataSet& d = h();
    if (!d.editing()) return;
    bool ok = false;
    const int oran = DBEditKDV->text().trimmed().toInt(&ok);
    // Text that is not a whole number, an empty box included, is stored as 0. The rate must be in
    // the header before the totals are worked out.
    F(d, "KDV_ORAN").setValue(ok ? oran : 0);
    D_Fatura->FaturaHareketTopla();
}

void TK_FaturaF::DBRadioGroup1Change() {
    db::DataSet& d = h();
    if (d.active() && d.editing()) {
        F(d, "KDVDH").setValue(DBRadioGroup1->Value());
        // Changing the VAT mode switches OTV_KULLAN off, and this has to happen before the
        // recalculation.
        if (bir(d, "OTV_KULLAN")) F(d, "OTV_KULLAN").setValue(QStringLiteral("0"));
        D_Fatura->FaturaHareketTopla();
    }
    // Kept outside the editing test, so the columns and the OTV box also follow when another
    // record is merely shown. OTV can be chosen when the value is not 1, and the foreign price
    // column additionally needs currency use.
    const bool dahil = DBRadioGroup1->Value() == QLatin1String("1");
    DBCheckOTV->setEnabled(!dahil);
    KontrolGorunur(QStringLiteral("KDVHR_FIYAT"), dahil);
    KontrolGorunur(QStringLiteral("DVZ_KDVHR_FIYAT"), dahil && D_Fatura->FaturaDovizKullan());
}

void TK_FaturaF::DBComboGRUBUExit() {
    // Focus goes back to the group box when grupDenetle returns true, but not while the header is
    // hidden. The callback lets that check open the group list.
    if (belgef::grupDenetle(h(), D_Fatura->FGrup_Ds, "FATURAGRUP", [this] { SpeedButton6Click(); }) && BaslikGorunur())
        Odakla(QStringLiteral("DBComboGRUBU"));
}

void TK_FaturaF::SpeedButton6Click() {
    GrupAyarla(QStringLiteral("D_Fatura.FGrup_S"), T("Fatura Hareket Grupları"), ztcolor::clWindow);
    // The typed text is saved because clearing the box also removes it; it is put back after the
    // list has been refilled with the groups as they now stand.
    const QString metin = DBComboGRUBU->currentText();
    DBComboGRUBU->clear();
    D_Fatura->FaturaGrupComboYukle(*DBComboGRUBU);
    DBComboGRUBU->setEditText(metin);
}
