// Rules of the account cards, their credit limits per currency, the groups
// and the sub-groups.
#include "accounts/D_CariIc.h"
#include "accounts/D_CariU.h"

#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "company/Oturum.h"
#include "company/YetkiliSifre.h"
#include "documents/common/BelgeRutin.h"
#include "documents/common/EFaturaMukellef.h"
#include "platform/db/Abort.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Doviz.h"

#include <QApplication>
#include <QTabWidget>

using namespace cari;

namespace {

// A missing ZtGenel1 counts as a No here too, so nothing is deleted unasked.
bool silmeOnayi() { return ZtGenel1 && ZtGenel1->MesajGosterONAY(mtKayitSil) == mrYes; }

void bilgi(const char* t) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(T(t), 1);
}

// Stops the save with the message at the control of the card form.
[[noreturn]] void dur(const char* t, const char* control) {
    // With the card form closed the control is null; the message is still given and the save still
    // stops.
    QWidget* c = K_CariF ? kontrol(K_CariF->Form, control) : nullptr;
    if (ZtGenel1) ZtGenel1->MesajBilgiExitB(true, T(t), c);
    db::Abort();
}

// Shows or hides the tab page of a control.
void sayfaGoster(QWidget* page, bool on) {
    // The direct parent of a tab page is an inner widget of the QTabWidget, so the search climbs
    // until it meets the tabs. Only the nearest tabs are tried, and a widget that is not itself
    // one of their pages changes nothing.
    if (!page) return;
    for (QWidget* p = page->parentWidget(); p; p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
            const int i = tabs->indexOf(page);
            if (i >= 0) tabs->setTabVisible(i, on);
            return;
        }
}

// The name edit of the group editor on the screen.
void editorAdiOdakla() { odakla(QApplication::activeModalWidget(), "DBEdit1"); }

// Null counts as 0, so a field never filled in compares like one switched off.
int kucukSayi(const QVariant& v) { return v.isNull() ? 0 : v.toInt(); }

} // namespace

// ---- the card's save and delete hold

void TD_Cari::kartKaydiBasla() {
    // Opens one hold for the card; a further call while it is open keeps the same one.
    if (!kartKaydi_) kartKaydi_ = std::make_unique<TBelgeAktarimi>(D_Genel->Lumora_DB);
}

void TD_Cari::kartKaydiBitir() {
    if (auto h = std::move(kartKaydi_)) h->Commit();
    else commit();
    // Reached only when the commit did not throw. After a failure the typed PDA password stays
    // remembered for the next try.
    pdaSifreSifirla();
}

// Leaves the remembered PDA password alone, because the field still holds the hash after a failed
// save and pdaSifresi needs the typed text to recognise it.
void TD_Cari::kartKaydiIptal() {
    if (auto h = std::move(kartKaydi_)) h->Rollback();
}

// ---- cards

void TD_Cari::kartKurallari() {
    Cari_Ds.beforeInsert = [](db::DataSet&) {
        if (CariKartAcik && K_CariF) odakla(K_CariF->Form, "DBEdit3");
    };
    Cari_Ds.afterInsert = [this](db::DataSet& d) {
        f(d, "KAYDEDEN").setValue(AktifKullanici);
        f(d, "DVZKUL").setValue(ayar("DVZKUL"));
        f(d, "DVZBRM").setValue(ayar("DVZBRM"));
        for (const char* n : {"PAZ_KULLAN", "KLIM_CEKSEN", "VADE_KUL", "RISKLI_MUSTERI"}) f(d, n).setValue(QStringLiteral("0"));
        // These stay null when EFATURA_AYAR has no row. They are copied out so that the shared
        // Cari_Q can be closed before the fields are set.
        QVariant senaryo, gonderim, hesap;
        Cari_Q.close();
        Cari_Q.setSql(QStringLiteral("SELECT CARI_SENARYO, CARI_GOND_TIPI, CARI_HESAP FROM EFATURA_AYAR"));
        Cari_Q.open();
        if (!Cari_Q.isEmpty()) {
            senaryo = f(Cari_Q, "CARI_SENARYO").value();
            gonderim = f(Cari_Q, "CARI_GOND_TIPI").value();
            hesap = f(Cari_Q, "CARI_HESAP").value();
        }
        Cari_Q.close();
        // New cards start at 2 only when both e-invoice and e-archive are in use, and at 0
        // otherwise. In the same way the sending type falls back to 0 without e-archive, and the
        // account setting to 1 without currency.
        f(d, "EFATURA_KULLAN").setValue(EFaturaKullan && EArsivKullan ? 2 : 0);
        f(d, "EFATURA_SENARYO").setValue(senaryo);
        f(d, "EFATURA_GONDTIPI").setValue(EArsivKullan ? gonderim : QVariant(0));
        f(d, "EFATURA_HESAP").setValue(dovizKullan() ? hesap : QVariant(1));
        f(d, "YASLANDIRMA_ALST").setValue(QStringLiteral("1"));
        f(d, "ISKONTO").setValue(QStringLiteral("0"));
        f(d, "KPB_KLIMUYAR").setValue(QStringLiteral("0"));
        f(d, "KPB_KLIM").setValue(0.0);
        f(d, "STOK_FIYATI").setValue(1);
        // Empty remembered names make kartOncesiKayit run its duplicate searches for the new card.
        YedekUnvan.clear();
        YedekAdiSy.clear();
        f(d, "KAYIT_TARIHI").setValue(QDate::currentDate());
    };
    // Remembers the names as they were, so a save that does not change them skips the duplicate
    // searches.
    Cari_Ds.beforeEdit = [this](db::DataSet& d) {
        YedekUnvan = s(d, "UNVANI");
        YedekAdiSy = s(d, "ADI") + QLatin1Char(' ') + s(d, "SOYADI");
    };
    Cari_Ds.afterEdit = [](db::DataSet& d) {
        f(d, "DUZENLEYEN").setValue(AktifKullanici);
        if (!f(d, "ONAY_KODU").isNull()) f(d, "ONAY_KODU").setValue(T("Değişti"));
    };
    Cari_Ds.afterOpen = [](db::DataSet& d) {
        // typing into these raises the card form's own checks
        for (auto [alan, bayrak] : {std::pair{"CARIKODU", &TCariKartFormu::CariKoduKontrol},
                                    std::pair{"VERGI_NO", &TCariKartFormu::VergiNoKontrol},
                                    std::pair{"TC_KIMLIK_NO", &TCariKartFormu::TCNoKontrol}})
            f(d, alan).onChange = [bayrak](db::Field& x) {
                // Sets the flag through a member pointer, so one handler serves three fields.
                // Changes count only while the card is being edited and its form exists.
                if (K_CariF && x.dataSet().editing()) K_CariF->*bayrak = true;
            };
    };
    // The hold opens before the checks, which also draw keys and post the open limit row. A
    // refusal or an exception closes it again, and an error of the post itself is handled by
    // onPostError.
    Cari_Ds.beforePost = [this](db::DataSet& d) {
        kartKaydiBasla();
        try {
            kartOncesiKayit(d);
        } catch (...) {
            kartKaydiIptal();
            throw;
        }
    };
    Cari_Ds.onPostError = [this](db::DataSet&, const db::Error&, db::ErrorAction&) { kartKaydiIptal(); };
    // The limits of the card are deleted inside this hold, so they come back if the card's own
    // delete then fails.
    Cari_Ds.beforeDelete = [this](db::DataSet& d) {
        kartKaydiBasla();
        try {
            kartSilmeOncesi(d);
        } catch (...) {
            kartKaydiIptal();
            throw;
        }
    };
    Cari_Ds.onDeleteError = [this](db::DataSet&, const db::Error&, db::ErrorAction&) { kartKaydiIptal(); };
}

// With the card on the screen the names, currency and e-mail are checked first. After that come
// the key and the code, then the e-invoice rules, and the PDA password last.
void TD_Cari::kartOncesiKayit(db::DataSet& d) {
    QWidget* form = K_CariF ? K_CariF->Form : nullptr;
    const QString unvan = s(d, "UNVANI"), adi = s(d, "ADI"), soyadi = s(d, "SOYADI");
    // A saved card leaves itself out of the duplicate searches below; a new one has no key to
    // leave out.
    const bool kayitli = f(d, "BLCRKODU").asFloat() > 0;
    if (CariKartAcik) {
        // Joining an empty first name and an empty surname gives a single space, so that case is
        // tested beside the empty text.
        const QString ad = unvan.isEmpty() ? adi + QLatin1Char(' ') + soyadi : unvan;
        if (ad.isEmpty() || ad == QLatin1String(" ")) {
            bilgiKutusu("Ticari Unvanı veya Adı/Soyadını girmelisiniz...", "Bilgi");
            db::Abort();
        }
        if (K_CariF) cagir(K_CariF->DBComboBox1Exit);
        if (dovizKullan() && bir(d, "DVZKUL")) {
            const QString brm = s(d, "DVZBRM");
            if (brm.isEmpty()) {
                bilgiKutusu("Döviz hesabı kullanılacaksa Para birimi belirtilmelidir.", "Dikkat");
                odakla(form, "DBComboDOVIZ");
                db::Abort();
            }
            if (!Doviz_BirimKontrol(brm)) {
                odakla(form, "DBComboDOVIZ");
                db::Abort();
            }
        }
        // Searches only for a title that is new or has changed. Saving a card from "ABC" to "ABC"
        // asks nothing, while "ABC" to "XYZ" looks for another card named "XYZ".
        if (!unvan.isEmpty() && (YedekUnvan.isEmpty() || YedekUnvan != unvan)) {
            Cari_Q.close();
            Cari_Q.sql() = {QStringLiteral("SELECT CARIKODU,UNVANI FROM CARI"), QStringLiteral("WHERE UPPER(UNVANI)=:UNVANI")};
            if (kayitli) Cari_Q.sql() << QStringLiteral(" AND BLCRKODU<>:BLCRKODU");
            Cari_Q.paramByName(QStringLiteral("UNVANI")).setValue(buyuk(unvan));
            if (kayitli) Cari_Q.paramByName(QStringLiteral("BLCRKODU")).setValue(f(d, "BLCRKODU").value());
            Cari_Q.open();
            const bool var = !Cari_Q.isEmpty();
            // The text is put together before Cari_Q is closed, because it quotes the code and
            // title of the card found.
            const QString metin = var ? T("Dikkat : ") + QLatin1Char('"') + unvan + QLatin1Char('"') +
                                            T(" ticari unvanlı cari daha önceden") + QStringLiteral("\r\n\"") +
                                            s(Cari_Q, "CARIKODU") + QStringLiteral(" - ") + s(Cari_Q, "UNVANI") +
                                            QLatin1Char('"') + T(" cari kodu ile kaydedilmiş...") + QStringLiteral("\r\n") +
                                            T("Devam etmek istiyor musunuz?")
                                      : QString();
            Cari_Q.close();
            // A duplicate is allowed after a Yes. A No, or no ZtGenel1 to ask with, stops the
            // save.
            if (var && !(ZtGenel1 && ZtGenel1->MesajYESNO(metin) == mrYes)) db::Abort();
        }
        const QString adSoyad = adi + QLatin1Char(' ') + soyadi;
        // The search for persons needs both names; a card with only one of them is not compared.
        if (!adi.isEmpty() && !soyadi.isEmpty() && (YedekAdiSy.isEmpty() || YedekAdiSy != adSoyad)) {
            Cari_Q.close();
            Cari_Q.sql() = {QStringLiteral("SELECT CARIKODU,ADI,SOYADI FROM CARI"),
                            QStringLiteral("WHERE UPPER(ADI)=:ADI AND UPPER(SOYADI)=:SOYADI")};
            if (kayitli) Cari_Q.sql() << QStringLiteral(" AND BLCRKODU<>:BLCRKODU");
            Cari_Q.paramByName(QStringLiteral("ADI")).setValue(buyuk(adi));
            Cari_Q.paramByName(QStringLiteral("SOYADI")).setValue(buyuk(soyadi));
            if (kayitli) Cari_Q.paramByName(QStringLiteral("BLCRKODU")).setValue(f(d, "BLCRKODU").value());
            Cari_Q.open();
            const bool var = !Cari_Q.isEmpty();
            const QString metin = var ? T("Dikkat : ") + QLatin1Char('"') + adSoyad + QLatin1Char('"') +
                                            T(" isimli cari daha önceden") + QStringLiteral("\r\n\"") +
                                            s(Cari_Q, "CARIKODU") + QStringLiteral(" - ") + s(Cari_Q, "ADI") +
                                            QLatin1Char(' ') + s(Cari_Q, "SOYADI") + QLatin1Char('"') +
                                            T(" cari kodu ile kaydedilmiş...") + QStringLiteral("\r\n") +
                                            T("Devam etmek istiyor musunuz?")
                                      : QString();
            Cari_Q.close();
            if (var && !(ZtGenel1 && ZtGenel1->MesajYESNO(metin) == mrYes)) db::Abort();
        }
        if (K_CariF) cagir(K_CariF->DBEdit7Exit);
        if (ZtGenel1) ZtGenel1->CheckTCNoB(s(d, "TC_KIMLIK_NO"), kontrol(form, "sDBEdit1"));
        if (K_CariF) {
            cagir(K_CariF->DBEdit16Exit);
            cagir(K_CariF->sDBEdit1Exit);
        }
        const QString posta = s(d, "EMAIL").trimmed();
        // An empty address passes here; only something typed is checked. Whether an address is
        // required is decided further down by the e-archive settings.
        if (!posta.isEmpty() && !TZtGenelCmp::ValidateEMail(s(d, "EMAIL"))) dur("Geçersiz E-Mail adresi", "DBEdit11");
    }
    // The key must exist before the limit row is posted below, since the limit's beforePost copies
    // it from the card.
    GenIdAta(D_Genel->NewKodu_SQL, f(d, "BLCRKODU"), QStringLiteral("CARI_GEN"));
    for (const char* n : {"DVZKUL", "ISKONTO", "KPB_KLIMUYAR"})
        if (f(d, n).isNull()) f(d, n).setValue(QStringLiteral("0"));
    if (CariBk_Ds.active() && CariBk_Ds.editing()) CariBk_Ds.post();
    // Draws a code only for a new card whose code was left empty. An edited card is not given one,
    // even if its code is blank.
    if (ayar("CROTONO") == QLatin1String("1") && d.state() == db::DataSetState::Insert && f(d, "CARIKODU").isNull()) {
        QString hata;
        const qint64 n = GenIdAl(D_Genel->NewKodu_SQL, QStringLiteral("CARIKODU_GEN"), 1, &hata);
        // a failed draw never gives a code ending in "-1"
        if (n < 0) {
            if (ZtGenel1) ZtGenel1->MesajBilgi(T("Otomatik cari kodu alınamadı; kayıt yapılmadı.") + QStringLiteral("\r\n") + hata);
            db::Abort();
        }
        f(d, "CARIKODU").setValue(ayar("CRBASEK") + NumaraSifirDoldur(QString::number(n), ayar("CRBASSAYI")) +
                                  ayar("CRSONEK"));
    }
    const int efKullan = kucukSayi(f(d, "EFATURA_KULLAN").value());
    if (EFaturaKullan && (efKullan == 1 || efKullan == 2)) {
        const QString pk = s(d, "EFATURA_POSTA_KUTUSU");
        // Either the default mailbox or the flag already on the card makes it a public body, which
        // forces scenario 1.
        const bool varsayilan = VarsayilanPKMi(pk);
        if (varsayilan || kucukSayi(f(d, "KAMU_KURUMU").value()) == 1) {
            // The messages compare the values before they are overwritten below. A card with the
            // default mailbox, flag 0 and scenario 2 gets both the first and the second message;
            // one that already has 1 in both gets neither.
            if (kucukSayi(f(d, "KAMU_KURUMU").value()) != 1)
                bilgi("Dikkat : Bu cari kamu kurumu kullanıcısıdır ve otomatik olarak kamu kurumu kullanıcısı olarak ayarlandı.");
            if (kucukSayi(f(d, "EFATURA_SENARYO").value()) != 1)
                bilgi("Dikkat : Bu cari kamu kurumu kullanıcısıdır e-Fatura senaryosu \"Temel Fatura\" olarak ayarlandı.");
            // Only a warning: the mailbox stays as typed and the save goes on.
            if (!varsayilan && !pk.isEmpty())
                bilgi("Dikkat : Bu cariye ait e-Fatura posta kutusu kamu kurumu için uygun değildir.");
            f(d, "EFATURA_SENARYO").setValue(1);
            f(d, "KAMU_KURUMU").setValue(1);
        }
    }
    if (K_CariF) {
        const QString vergi = s(d, "VERGI_NO").trimmed(), tc = s(d, "TC_KIMLIK_NO").trimmed();
        // A card not yet marked as an e-invoice user may carry only one of the two numbers. Each
        // number is then looked up, the second only if the first finds nothing, and a match
        // switches the card to 1.
        if (EFaturaKullan && kucukSayi(f(d, "EFATURA_KULLAN").value()) != 1) {
            if (!vergi.isEmpty() && !tc.isEmpty())
                dur("e-Fatura kullanılırken \"Vergi No\" ve \"T.C. Kimlik No\" aynı anda girilemez.", "DBEdit7");
            if (ZtGenel1 && (EFaturaMukellefKontrol(*ZtGenel1, D_Genel->Lumora_DB, 0, s(d, "VERGI_NO"), false, false) ||
                             EFaturaMukellefKontrol(*ZtGenel1, D_Genel->Lumora_DB, 0, s(d, "TC_KIMLIK_NO"), false, false))) {
                f(d, "EFATURA_KULLAN").setValue(1);
                bilgi("Dikkat : Bu cari e-Fatura kullanıcısıdır ve otomatik olarak e-Fatura kullanıcısı olarak ayarlandı.");
            }
        }
        // Both stay 0 when the settings table has no row, which turns the two optional checks off.
        int mailKontrol = 0, vergiKontrol = 0;
        Cari_Q.close();
        Cari_Q.setSql(QStringLiteral("SELECT CARIKYT_MAILKNT, CARIKYT_VERGINOKNT FROM EFATURA_AYAR"));
        Cari_Q.open();
        if (!Cari_Q.isEmpty()) {
            mailKontrol = kucukSayi(f(Cari_Q, "CARIKYT_MAILKNT").value());
            vergiKontrol = kucukSayi(f(Cari_Q, "CARIKYT_VERGINOKNT").value());
        }
        Cari_Q.close();
        // Read again because the lookup above may just have changed it from 0 or 2 to 1, and the
        // rules below must follow the new value.
        const int kullan = kucukSayi(f(d, "EFATURA_KULLAN").value());
        // All of these must hold before an empty e-mail stops the save: e-archive in use, user
        // kind 2, sending type 2 and the check switched on.
        if (EArsivKullan && kullan == 2 && kucukSayi(f(d, "EFATURA_GONDTIPI").value()) == 2 &&
            s(d, "EMAIL").trimmed().isEmpty() && mailKontrol == 1)
            dur("Dikkat : Elektronik e-Arşiv gönderimi için mail adresi girilmelidir!", "DBEdit11");
        if (EFaturaKullan && (kullan == 1 || kullan == 2) && vergiKontrol == 1) {
            if (vergi.isEmpty() && tc.isEmpty()) dur("Vergi No veya TC Kimlik No girilmelidir!", "DBEdit7");
            const int senaryo = kucukSayi(f(d, "EFATURA_SENARYO").value());
            // The length of the tax number is tested only under scenario 1 or 2, that of the
            // identity number under any. The tax number "1234567890" passes, while "12345" stops
            // the save.
            if (!vergi.isEmpty() && (senaryo == 1 || senaryo == 2) &&
                !(vergi.size() == 10 && TZtGenelCmp::IsNumeric(vergi)))
                dur("Vergi No 10 karakter ve numerik olmalıdır!", "DBEdit7");
            if (!tc.isEmpty() && !(tc.size() == 11 && TZtGenelCmp::IsNumeric(tc)))
                dur("TC Kimlik No 11 karakter ve numeric olmalıdır!", "sDBEdit1");
            // Set after the tax number check, which reads the scenario as it was entered.
            if (kullan == 2) f(d, "EFATURA_SENARYO").setValue(1);
        }
    }
    // Comes last so that a refusal above leaves the typed password in the field instead of its
    // hash.
    pdaSifresi(d);
}

// Replaces a newly typed password with its hash. If "abc" is typed and the save fails, the field
// keeps the hash; the retry recognises it, puts "abc" back and hashes that, so a hash is not
// hashed again.
void TD_Cari::pdaSifresi(db::DataSet& d) {
    db::Field& p = f(d, "PDASIFRE");
    // a retried save finds the hash it wrote last time: the typed text counts
    if (!pdaOzet_.isEmpty() && p.asString() == pdaOzet_) p.setValue(pdaDuz_);
    const QString yazilan = p.asString();
    // An empty field, or one equal to the stored value, is left alone. The stored value is already
    // a hash, and hashing it once more would make the password useless.
    if (yazilan.isEmpty() || yazilan == p.oldValue().toString()) return;
    pdaDuz_ = yazilan;
    pdaOzet_ = SifreOzetiUret(yazilan);
    p.setValue(pdaOzet_);
}

void TD_Cari::pdaSifreSifirla() {
    pdaOzet_.clear();
    pdaDuz_.clear();
}

// The order matters: a card with movements is refused before any question, and the log is written
// only after a Yes. The limits go last, just before the card itself.
void TD_Cari::kartSilmeOncesi(db::DataSet& d) {
    const QVariant key = f(d, "BLCRKODU").value();
    if (D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM CARIHR WHERE BLCRKODU=?"), {key}).toInt() > 0) {
        bilgiKutusu("Bu Karta ait hareketler var önce onları siliniz.", "Dikkat");
        db::Abort();
    }
    if (!silmeOnayi()) db::Abort();
    SilmeLoguYaz(QStringLiteral("CR"), d);
    if (dovizKullan() && bir(d, "DVZKUL")) {
        // the card's own limits, whichever card CariBk_Ds shows
        SormadanSil sormadan;
        D_Genel->Lumora_DB.execute(QStringLiteral("DELETE FROM CARIBK WHERE BLCRKODU=?"), {key});
        // The rows were deleted directly in the database, so an open limit list must be read again
        // to drop them.
        if (CariBk_Ds.active()) CariBk_Ds.refresh();
    }
}

void TD_Cari::CrDovizObjAyar() {
    if (!CariKartAcik || !K_CariF) return;
    QWidget* form = K_CariF->Form;
    // The second flag is false whenever currency is off for the whole program, so the currency
    // parts stay hidden even on a card marked for it.
    const bool doviz = dovizKullan(), kart = doviz && bir(Cari_Ds, "DVZKUL");
    if (QWidget* w = kontrol(form, "DBCheckDVZKUL")) w->setVisible(doviz);
    for (const char* n : {"GroupBox1", "DBComboDOVIZ", "ZTRXDBGrid1"})
        if (QWidget* w = kontrol(form, n)) w->setVisible(kart);
    sayfaGoster(kontrol(form, "TabDOVIZ"), kart);
}

// ---- credit limits

void TD_Cari::limitKurallari() {
    CariBk_Ds.beforeInsert = [this](db::DataSet&) {
        // Adding a limit puts the card into editing as well; saving the card then posts a limit
        // row that is still open.
        if (Cari_Ds.active() && !Cari_Ds.editing()) Cari_Ds.edit();
    };
    CariBk_Ds.beforePost = [this](db::DataSet& d) {
        // Ties a new limit to the card on the screen; a row that already names its card keeps it.
        if (f(d, "BLCRKODU").isNull()) f(d, "BLCRKODU").setValue(f(Cari_Ds, "BLCRKODU").value());
        GenIdAta(D_Genel->NewKodu_SQL, f(d, "BLBKKODU"), QStringLiteral("CARIBK_GEN"));
    };
    CariBk_Ds.afterPost = [this](db::DataSet&) { commit(); };
    CariBk_Ds.afterDelete = [this](db::DataSet&) { commit(); };
    CariBk_Ds.afterCancel = [this](db::DataSet&) { rollback(); };
    CariBk_Ds.beforeDelete = [](db::DataSet&) {
        // The program's own deletes clear SilmeOnayiSor and pass without the question.
        if (SilmeOnayiSor && !silmeOnayi()) db::Abort();
    };
}

// ---- groups

bool TD_Cari::CariGrupLocate(const QString& Alan, const QVariant& LocateD) {
    if (!CariGrup_Ds.active()) {
        CariGrup_Ds.setSql(QStringLiteral("SELECT * FROM CARIGRUP"));
        CariGrup_Ds.open();
    }
    bool bulundu;
    {
        // The former value is put back rather than false, so a call made while the flag is already
        // set does not switch scrolling on too early.
        const bool onceki = LocateAktif;
        LocateAktif = true;
        try {
            bulundu = CariGrup_Ds.locate(Alan, LocateD);
        } catch (...) {
            LocateAktif = onceki;
            throw;
        }
        LocateAktif = onceki;
    }
    // The scroll handler did nothing during the search, so the sub-groups are loaded once here for
    // the row it ended on, whether or not the name was found.
    CariGrup_DsAfterScroll(CariGrup_Ds);
    return bulundu;
}

// Cards hold the group's name and not its key, so use is counted by name. Both sides are
// upper-cased by the Turkish rules, which makes the match ignore case.
bool TD_Cari::CariGrupKontrol() {
    return D_Genel->Lumora_DB
               .scalar(QStringLiteral("SELECT COUNT(BLCRKODU) FROM CARI WHERE UPPERTR(GRUBU)=?"),
                       {buyuk(s(CariGrup_Ds, "GRUP_ADI"))})
               .toInt() > 0;
}

bool TD_Cari::CariAltGrupKontrol() {
    return D_Genel->Lumora_DB
               .scalar(QStringLiteral("SELECT COUNT(BLCRKODU) FROM CARI WHERE UPPERTR(ALTGRUP)=?"),
                       {buyuk(s(CariGrup2_Ds, "GRUP_ADI"))})
               .toInt() > 0;
}

void TD_Cari::CariGrup_DsAfterScroll(db::DataSet& d) {
    if (LocateAktif) return;
    // A group being added, or an empty list, has no sub-groups to show, so the sub-group list is
    // closed instead of keeping rows of the previous group.
    if (d.state() == db::DataSetState::Insert || d.isEmpty()) {
        CariGrup2_Ds.close();
        return;
    }
    CariGrup2_Ds.close();
    CariGrup2_Ds.sql() = {QStringLiteral("SELECT * FROM CARIGRUP2"), QStringLiteral("WHERE BLCGKODU=:BLCGKODU")};
    CariGrup2_Ds.paramByName(QStringLiteral("BLCGKODU")).setValue(f(d, "BLCGKODU").value());
    CariGrup2_Ds.open();
}

// Reopens the shared group list and leaves it closed, so a caller that had it open must open it
// again. CariGrupLocate does that by itself.
QStringList TD_Cari::CariGrupAdlari() {
    CariGrup_Ds.close();
    CariGrup_Ds.setSql(QStringLiteral("SELECT * FROM CARIGRUP"));
    QStringList l;
    {
        const bool onceki = LocateAktif;
        LocateAktif = true;  // walking the names reloads no sub-groups
        try {
            CariGrup_Ds.open();
            for (CariGrup_Ds.first(); !CariGrup_Ds.eof(); CariGrup_Ds.next()) l << s(CariGrup_Ds, "GRUP_ADI");
        } catch (...) {
            LocateAktif = onceki;
            throw;
        }
        LocateAktif = onceki;
    }
    CariGrup_Ds.close();
    return l;
}

// Finds the sub-groups by the parent's name in GRUP_ADI2, not by its key. It uses the same query
// as the group editor, so the rows shown there are dropped and the query ends closed.
QStringList TD_Cari::CariAltGrupAdlari(const QString& Grup) {
    CariGrup2_Ds.close();
    CariGrup2_Ds.sql() = {QStringLiteral("SELECT * FROM CARIGRUP2"), QStringLiteral("WHERE UPPERTR(GRUP_ADI2)=:GRUP")};
    CariGrup2_Ds.paramByName(QStringLiteral("GRUP")).setValue(buyuk(Grup));
    CariGrup2_Ds.open();
    QStringList l;
    for (CariGrup2_Ds.first(); !CariGrup2_Ds.eof(); CariGrup2_Ds.next()) l << s(CariGrup2_Ds, "GRUP_ADI");
    CariGrup2_Ds.close();
    return l;
}

void TD_Cari::grupKurallari() {
    // The handlers keep their own copies of both texts, since they run long after this method has
    // returned.
    const QString kullanilan = T("Dikkat : Bu grup cari kayıtlarında aktif olarak kullanılmaktadır.\r\n");
    const QString sorunlar = T(" cari grubunun kullanıldığı yerlerde sorunlarla\r\nkarşılaşabilirsiniz. Devam istediğinizden emin misiniz?");
    CariGrup_Ds.beforeInsert = [](db::DataSet&) {
        if (GrupKartiAcik) editorAdiOdakla();
    };
    // An empty remembered name tells afterPost that this is a new group, so no sub-groups are
    // renamed.
    CariGrup_Ds.afterInsert = [this](db::DataSet&) { YedekCariGrubu.clear(); };
    CariGrup_Ds.beforeEdit = [this, kullanilan, sorunlar](db::DataSet& d) {
        // The question comes before the old name is stored. A No aborts the edit and leaves the
        // remembered name as it was.
        if (CariGrupKontrol() &&
            !(ZtGenel1 && ZtGenel1->MesajYESNO(kullanilan + T("Grubun adını değiştirdiğiniz takdirde") + sorunlar) == mrYes))
            db::Abort();
        YedekCariGrubu = s(d, "GRUP_ADI");
    };
    CariGrup_Ds.beforePost = [](db::DataSet& d) {
        GenIdAta(D_Genel->NewKodu_SQL, f(d, "BLCGKODU"), QStringLiteral("CARIGRUP_GEN"));
    };
    CariGrup_Ds.afterPost = [this](db::DataSet& d) {
        const QString yeni = s(d, "GRUP_ADI");
        // Renaming "Toptan" to "Perakende" rewrites GRUP_ADI2 in the sub-groups, which
        // CariAltGrupAdlari searches by. A save with the same name skips the update.
        if (!YedekCariGrubu.isEmpty() && YedekCariGrubu != yeni) {
            // the sub-groups follow the new name in the same commit; the cards keep the old one
            Update_SQL.close();
            Update_SQL.sql() = {QStringLiteral("UPDATE CARIGRUP2"), QStringLiteral("SET GRUP_ADI2=:GRUP_ADI2"),
                                QStringLiteral("WHERE BLCGKODU=:BLCGKODU")};
            Update_SQL.paramByName(QStringLiteral("GRUP_ADI2")).setValue(yeni);
            Update_SQL.paramByName(QStringLiteral("BLCGKODU")).setValue(f(d, "BLCGKODU").value());
            Update_SQL.execSql();
            Update_SQL.close();
        }
        // Commits the group and its sub-groups together. Only then is the list loaded again, so it
        // shows the new parent name.
        commit();
        YedekCariGrubu.clear();
        CariGrup_DsAfterScroll(d);
    };
    CariGrup_Ds.afterCancel = [this](db::DataSet&) { rollback(); };
    CariGrup_Ds.afterDelete = [this](db::DataSet&) { commit(); };
    // the sub-groups deleted before a group delete that fails come back
    CariGrup_Ds.onDeleteError = [this](db::DataSet&, const db::Error&, db::ErrorAction&) { rollback(); };
    CariGrup_Ds.afterScroll = [this](db::DataSet& d) { CariGrup_DsAfterScroll(d); };
    CariGrup_Ds.beforeDelete = [this, kullanilan, sorunlar](db::DataSet& d) {
        // Up to three questions are asked: the group is in use, it has sub-groups, and the delete
        // itself. Nothing is written before the last Yes.
        if (CariGrupKontrol() &&
            !(ZtGenel1 && ZtGenel1->MesajYESNO(kullanilan + T("Grubu sildiğiniz takdirde") + sorunlar) == mrYes))
            db::Abort();
        const QVariant key = f(d, "BLCGKODU").value();
        const bool altlar =
            D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM CARIGRUP2 WHERE BLCGKODU=?"), {key}).toInt() > 0;
        if (altlar && !evetMi(T("Bu Cari grubuna ait Alt Cari Grupları var!..\r\nBu grubu silerseniz tüm Alt Cari Grupları "
                                "silinecektir. \r\nDevam Etmek istiyor musunuz?"),
                              "Dikkat"))
            db::Abort();
        if (!silmeOnayi()) db::Abort();
        SormadanSil sormadan;
        // Goes straight to the database, so the checks in altGrupKurallari do not run for each
        // sub-group. afterDelete commits this together with the group.
        D_Genel->Lumora_DB.execute(QStringLiteral("DELETE FROM CARIGRUP2 WHERE BLCGKODU=?"), {key});
        CariGrup2_Ds.close();
    };
}

void TD_Cari::altGrupKurallari() {
    const QString kullanilan = T("Dikkat : Bu alt grup cari kayıtlarında aktif olarak kullanılmaktadır.\r\n");
    const QString sorunlar =
        T(" cari alt grubunun kullanıldığı yerlerde sorunlarla\r\nkarşılaşabilirsiniz. Devam istediğinizden emin misiniz?");
    CariGrup2_Ds.beforeInsert = [](db::DataSet&) {
        if (AltGrupKartiAcik) editorAdiOdakla();
    };
    CariGrup2_Ds.beforeEdit = [this, kullanilan, sorunlar](db::DataSet&) {
        // The name is tested as it stands before the edit, because that is the one the cards
        // carry.
        if (CariAltGrupKontrol() &&
            !(ZtGenel1 && ZtGenel1->MesajYESNO(kullanilan + T("Alt grubun adını değiştirdiğiniz takdirde") + sorunlar) == mrYes))
            db::Abort();
    };
    CariGrup2_Ds.beforeDelete = [this, kullanilan, sorunlar](db::DataSet&) {
        if (CariAltGrupKontrol() &&
            !(ZtGenel1 && ZtGenel1->MesajYESNO(kullanilan + T("Alt grubu sildiğiniz takdirde") + sorunlar) == mrYes))
            db::Abort();
        // Asked whatever SilmeOnayiSor says, unlike the delete of a credit limit.
        if (!silmeOnayi()) db::Abort();
    };
    CariGrup2_Ds.beforePost = [this](db::DataSet& d) {
        // A new sub-group takes both the key and the name of the current group: the scroll handler
        // finds it by the key, CariAltGrupAdlari by the name.
        if (f(d, "BLCGKODU").isNull()) f(d, "BLCGKODU").setValue(f(CariGrup_Ds, "BLCGKODU").value());
        if (f(d, "GRUP_ADI2").isNull()) f(d, "GRUP_ADI2").setValue(f(CariGrup_Ds, "GRUP_ADI").value());
        GenIdAta(D_Genel->NewKodu_SQL, f(d, "BLC2KODU"), QStringLiteral("CARIGRUP2_GEN"));
    };
    // Each sub-group is committed on its own, without waiting for a save of its group.
    CariGrup2_Ds.afterPost = [this](db::DataSet&) { commit(); };
    CariGrup2_Ds.afterDelete = [this](db::DataSet&) { commit(); };
    CariGrup2_Ds.afterCancel = [this](db::DataSet&) { rollback(); };
}
