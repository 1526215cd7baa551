/*
 * Builds the default program settings as column and value pairs, writes them into the settings
 * row, and does the same inside a freshly made demo year. varsayilanlar() unrolls tables of
 * numbering series, document kinds and sounds into Deger entries, whose column names have to agree
 * with those the settings pages bind to. DefaultAyariYukle() assigns them in one edit, has
 * varsayilanKasa() record the default cash desk, and posts. DemoVerisiKur() runs that on a module
 * of its own, which takes the place of the global D_Genel until the first currency is posted.
 */
#include "shell/settings/AyarVarsayilan.h"

#include "company/DemoVeri.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "shell/generaldata/D_Genel.h"
#include "platform/db/Field.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace {

// One default: a settings column and the value for it. The second constructor takes names put
// together at run time from a document prefix, such as "SF_" and "KDV_ORAN".
struct Deger {
    QString column;
    QVariant value;
    Deger(const char* c, const QVariant& v) : column(QString::fromLatin1(c)), value(v) {}
    Deger(const QString& c, const QVariant& v) : column(c), value(v) {}
};

// Decodes the literal as UTF-8, which the Turkish letters need, and wraps it as a text variant.
// Most flags go through it too, as the "1" and "0" that the form's check boxes use for ticked and
// unticked; numbers are handed to Deger directly.
QVariant T(const char* s) { return QString::fromUtf8(s); }

// The list says nothing about columns it leaves out: they are not reset, so a row that already
// exists keeps its other values when the defaults are loaded again.
QList<Deger> varsayilanlar(const QString& programFolder) {
    QList<Deger> d;
    // numbering series: flag, number, zero-fill, prefix, suffix
    const struct { const char* cols[5]; const char* prefix; bool suffix; } series[] = {
        {{"CROTONO", "CRNO", "CRBASSAYI", "CRBASEK", "CRSONEK"}, "CR", true},
        {{"CHOTONO", "CHNO", "CHBASSAYI", "CHBASEK", "CHSONEK"}, "CH", true},
        {{"STOTONO", "STNO", "STBASSAYI", "STBASEK", "STSONEK"}, "ST", true},
        {{"SHOTONO", "SHNO", "SHBASSAYI", "SHBASEK", "SHSONEK"}, "SH", true},
        {{"KHOTONO", "KHNO", "KHBASSAYI", "KHBASEK", "KHSONEK"}, "KH", true},
        {{"BHOTONO", "BHNO", "BHBASSAYI", "BHBASEK", "BHSONEK"}, "BH", true},
        {{"CSOTONO", "CSNO", "CSBASSAYI", "CSBASEK", "CSSONEK"}, "CS", true},
        {{"CSB_OTONO", "CSB_NO", "CSB_BASSAYI", "CSB_BASEK", "CSB_SONEK"}, "CSB", true},
        {{"SF_FTOTONO", "SF_FTNO", "SF_FTBASSAYI", "SF_FTBASEK", "SF_FTSONEK"}, "SF", true},
        {{"AF_FTOTONO", "AF_FTNO", "AF_FTBASSAYI", "AF_FTBASEK", "AF_FTSONEK"}, "AF", true},
        {{"GDI_IRSOTONO", "GDI_IRSNO", "GDI_IRSBASSAYI", "GDI_IRSBASEK", "GDI_IRSSONEK"}, "GDI", true},
        {{"GLI_IRSOTONO", "GLI_IRSNO", "GLI_IRSBASSAYI", "GLI_IRSBASEK", "GLI_IRSSONEK"}, "GLI", true},
        {{"VTK_TEKOTONO", "VTK_TEKNO", "VTK_TEKBASSAYI", "VTK_TEKBASEK", "VTK_TEKSONEK"}, "VTK", true},
        {{"ATK_TEKOTONO", "ATK_TEKNO", "ATK_TEKBASSAYI", "ATK_TEKBASEK", "ATK_TEKSONEK"}, "ATK", true},
        {{"VSP_SIPOTONO", "VSP_SIPNO", "VSP_SIPBASSAYI", "VSP_SIPBASEK", "VSP_SIPSONEK"}, "VSP", true},
        {{"ASP_SIPOTONO", "ASP_SIPNO", "ASP_SIPBASSAYI", "ASP_SIPBASEK", "ASP_SIPSONEK"}, "ASP", true},
        {{"SROTONO", "SRNO", "SRBASSAYI", "SRBASEK", "SRSONEK"}, "SR", true},
        {{"NKOTONO", "NKNO", "NKBASSAYI", "NKBASEK", "NKSONEK"}, "TF", false},
        {{"URT_OTONO", "URT_NO", "URT_BASSAYI", "URT_BASEK", "URT_SONEK"}, "UR", false},
    };
    // The first row, traced: CROTONO gets "1", CRNO gets 1, CRBASSAYI the zero-fill text, CRBASEK
    // "CR", and then CRSONEK an empty text.
    for (const auto& s : series) {
        // The zero-fill default is the full caption of an entry of sifirDoldurma() in the settings
        // pages, so both wordings must stay identical for the stored text to match a choice.
        d << Deger{s.cols[0], T("1")} << Deger{s.cols[1], 1.0} << Deger{s.cols[2], T("5 Basamağa tamamla")}
          << Deger{s.cols[3], T(s.prefix)};
        // For the NKOTONO and URT_OTONO series the flag is false, so NKSONEK and URT_SONEK are not
        // assigned.
        if (s.suffix) d << Deger{s.cols[4], T("")};
    }
    // Decimal places. The form offers up to 5 for PRBRHASSAS, DVZHASSAS, MIKTAR_HAS and
    // BIRIM2_HAS, and up to 7 for KUR_HASS and STOKFIYAT_HAS; a default outside these ranges would
    // match no radio button.
    d << Deger{"PRBRHASSAS", T("2")} << Deger{"DVZHASSAS", T("2")} << Deger{"KUR_HASS", 4}
      << Deger{"STOKFIYAT_HAS", 2} << Deger{"MIKTAR_HAS", 2} << Deger{"BIRIM2_HAS", 3};
    d << Deger{"PARA_BIRIMI", T("Türk Lirası")} << Deger{"PARA_SIMGE", T("TL")} << Deger{"PR_KCBIRIMI", T("Kuruş")}
      << Deger{"PR_KCSIMGE", T("Kr")} << Deger{"PR_ORAN", T("1/100")} << Deger{"DVZKUL", T("1")}
      << Deger{"DVZ_ISLEM1", T("0")} << Deger{"DVZ_ISLEM2", T("0")} << Deger{"DVZ_ISLEM3", T("0")}
      << Deger{"DVZ_ISLEM4", T("0")} << Deger{"DV_MB", T("1")} << Deger{"DVZ_EFEKTIF", T("1")}
      << Deger{"DVZ_BUROSU_KUL", T("0")};
    d << Deger{"FORM_STATE1", 1.0} << Deger{"FORM_STATE2", 0.0} << Deger{"ANAFORM_STATE", T("0")}
      << Deger{"BUTTON_HINT", T("1")} << Deger{"TXTEXCEL", T("0")};
    // document kinds
    const struct { const char* p; const char* iskK; const char* iskO; bool teklifSiparis, fatura, irsaliye, hizli; } kinds[] = {
        {"SF_", "FATALT_ISK_K", "FATALT_ISK_O", false, true, false, true},
        {"AF_", "FATALT_ISK_K", "FATALT_ISK_O", false, true, false, false},
        {"GDI_", "IRSALT_ISK_K", "IRSALT_ISK_O", false, false, true, true},
        {"GLI_", "IRSALT_ISK_K", "IRSALT_ISK_O", false, false, true, false},
        {"VTK_", "TEKALT_ISK_K", "TEKALT_ISK_O", true, false, false, false},
        {"ATK_", "TEKALT_ISK_K", "TEKALT_ISK_O", true, false, false, false},
        {"VSP_", "SIPKALT_ISK_K", "SIPALT_ISK_O", true, false, false, false},
        {"ASP_", "SIPKALT_ISK_K", "SIPALT_ISK_O", true, false, false, false},
    };
    auto col = [](const char* p, const char* n) { return QString::fromLatin1(p) + QString::fromLatin1(n); };
    // The flags of this table mirror kBelgeler in the settings pages. A kind changed in one table
    // has to be changed in the other, or a page shows a column that gets no default here.
    for (const auto& k : kinds) {
        // The discount names come from the table because flag and value may differ in stem: the
        // order kinds give VSP_SIPKALT_ISK_K for the flag but VSP_SIPALT_ISK_O for the value.
        d << Deger{col(k.p, "KDV_ORAN"), 20.0} << Deger{col(k.p, "KDV_DAHIL"), T("0")}
          << Deger{col(k.p, k.iskK), T("0")} << Deger{col(k.p, k.iskO), 0.0} << Deger{col(k.p, "STOK_ISK_KUL"), T("0")}
          << Deger{col(k.p, "ALT_BILGI"), T("0")};
        for (const char* n : {"DIPNOT1", "DIPNOT2", "DIPNOT3", "DIPNOT4", "DIPNOT5"}) d << Deger{col(k.p, n), T("")};
        d << Deger{col(k.p, "DVZKUL"), T("1")};
        // Quotations and orders have a single KPB or currency choice. Invoices and delivery notes
        // have one for the current account and one for the stock side, plus two flags for posting
        // to the currency account.
        if (k.teklifSiparis) {
            d << Deger{col(k.p, "KPBDVZ"), T("1")};
        } else {
            // The stem is spelled differently by kind: an invoice gives SF_DVZ_HISISLE_CR, a
            // delivery note GDI_DVZ_HSISLE_CR.
            const char* h = k.irsaliye ? "DVZ_HSISLE_" : "DVZ_HISISLE_";
            d << Deger{col(k.p, "KPBDVZ_CR"), T("1")} << Deger{col(k.p, "KPBDVZ_ST"), T("1")}
              << Deger{col(k.p, h) + QStringLiteral("CR"), T("0")} << Deger{col(k.p, h) + QStringLiteral("ST"), T("0")};
        }
        d << Deger{col(k.p, "OTOACKLM"), T("1")} << Deger{col(k.p, "OTOACADET"), 10.0} << Deger{col(k.p, "ACIKBSL"), 1};
        if (!k.teklifSiparis)
            d << Deger{col(k.p, "OTOVADE"), T("0")} << Deger{col(k.p, "OTOVADEAY"), 0.0}
              << Deger{col(k.p, "OTOVADEGUN"), 0.0};
        if (k.fatura) d << Deger{col(k.p, "KAP_FATURA"), T("0")} << Deger{col(k.p, "KAP_FATTUR"), T("Nakit")};
        if (k.irsaliye) d << Deger{col(k.p, "IADE_IRS"), T("0")};
        if (k.hizli) d << Deger{col(k.p, "HIZLI_SATIS"), T("0")};
    }
    d << Deger{"IRS_KUL", T("0")} << Deger{"IRS_STHRK_ISLE", T("0")} << Deger{"IRS_CRHRK_ISLE", T("0")}
      << Deger{"FAT_STHRK_ISLE", T("1")} << Deger{"FAT_CRHRK_ISLE", T("1")} << Deger{"FATIRS_MUDAHALE", T("0")}
      << Deger{"FAT_HRK_INDEX", T("1")} << Deger{"SF_PETROLSIS", T("0")} << Deger{"ELKTERAZI_KUL", T("0")}
      << Deger{"SERINO_FATKONT", T("0")};
    d << Deger{"CRTOPKD", T("1")} << Deger{"CHDVZKUL", T("1")} << Deger{"CHKPBDVZ", T("1")}
      << Deger{"CHDVZ_HES_ISLE", T("0")} << Deger{"CH_IS_TURU", T("Nakit")} << Deger{"CH_TUTAR_TURU", T("0")}
      << Deger{"STTOPKD", T("1")} << Deger{"SHDVZKUL", T("1")} << Deger{"SHKPBDVZ", T("1")}
      << Deger{"SHDVZ_HSISLE", T("0")} << Deger{"SH_TUTAR_TURU", T("0")} << Deger{"DEPOKUL", T("1")}
      << Deger{"SHDEPOKUL", T("1")} << Deger{"ST_OTOSIP", T("0")} << Deger{"BARKOD_KUL", T("0")}
      << Deger{"BARKOD_TIPI", 0} << Deger{"BARKOD_CHECKSUM", T("0")} << Deger{"BARKOD_EANULKE", T("869")}
      << Deger{"SERI_GUN", 0} << Deger{"SERI_AY", 0} << Deger{"SERI_YIL", 1} << Deger{"STOKHR_ALISFYDEG", T("0")}
      << Deger{"KASA_MUDAHALE", T("0")} << Deger{"KASA_GORUNUM", T("1")} << Deger{"KHDVZKUL", T("1")}
      << Deger{"KHKPBDVZ", T("1")};
    // sounds
    d << Deger{"SES_KULLAN", T("1")};
    // Flag and path columns are both written out since no rule derives one from the other:
    // SES_CARIKART1 goes with SES_YOLCARIKARTI, SES_SORUKURGIRISI with SES_YOLSORUKURGIRIS.
    const struct { const char* flag; const char* path; const char* file; } sounds[] = {
        {"SES_ACILIS", "SES_YOLACILIS", "Ses/Welcome.Wav"},
        {"SES_STLIMIT", "SES_YOLSTLIMIT", "Ses/StLimit1.Wav"},
        {"SES_STLIMIT2", "SES_YOLSTLIMIT2", "Ses/StLimit2.Wav"},
        {"SES_SORUDELETE", "SES_YOLSORUDELETE", "Ses/Question1.Wav"},
        {"SES_SORUKAYDET", "SES_YOLSORUKAYDET", "Ses/Question2.Wav"},
        {"SES_SORUKURGIRISI", "SES_YOLSORUKURGIRIS", "Ses/Question3.Wav"},
        {"SES_CARIKART1", "SES_YOLCARIKARTI", "Ses/Cari1.Wav"},
        {"SES_KASAUYARI1", "SES_YOLKASAUYARI1", "Ses/WarningKasa1.Wav"},
        {"SES_KASATRSF", "SES_YOLKASATRSF", "Ses/KasaTrsf.Wav"},
        {"SES_NOT", "SES_YOLNOT", "Ses/Not.Wav"},
        {"SES_SORUEXIT", "SES_YOLSORUEXIT", "Ses/Question4.Wav"},
    };
    // The folder and the file name are joined as they are, so programFolder must end with a slash:
    // "/x/" gives "/x/Ses/Not.Wav", while "/x" would give "/xSes/Not.Wav".
    for (const auto& s : sounds)
        d << Deger{s.flag, T("1")} << Deger{s.path, programFolder + QString::fromLatin1(s.file)};
    d << Deger{"SRDVZKUL", T("0")} << Deger{"SRKPBDVZ", T("1")} << Deger{"SR_SERVISADI", T("Bilgisayar")}
      << Deger{"SERVIS_CLNFAT", T("0")} << Deger{"SERVIS_CRSORU", T("1")};
    d << Deger{"NAK_MUDAHALE", T("0")} << Deger{"NAKLIYE_ISTURU", T("1")} << Deger{"NAKLIYE_OTO_HESAPLA", 1};
    d << Deger{"GELISMISRAPOR", T("1")} << Deger{"YAZICI_LEFT", 10} << Deger{"YAZICI_TOP", 10}
      << Deger{"YAZICI_ZEMIN", T("1")} << Deger{"YAZICI_SRKLOGO", T("1")} << Deger{"UCSIFIR_HOTKEY", 16469}
      << Deger{"MAIL_PORT", 25};
    d << Deger{"STOK_FIYAT_LOG_ARALIGI", 30} << Deger{"STOK_FIYAT_LOG_TURU", 3};
    return d;
}

// The default cash desk: found by name in any letter case, else recorded.
void varsayilanKasa(TD_Genel& g) {
    const QString ad = QStringLiteral("KASA1");
    TZtAdQuery kasa(g.Lumora_DB);
    kasa.name = QStringLiteral("Kasa_Ds");
    // Both sides are compared in upper case, the stored name through UPPERTR and the wanted one
    // through ZtUpperCase, so a desk stored as "Kasa1" counts as found and no second one is added.
    kasa.setSql(QStringLiteral("SELECT * FROM KASA WHERE UPPERTR(KASA_ADI) = '%1'")
                    .arg(TZtGenelCmp::ZtUpperCase(ad)));
    kasa.open();
    if (kasa.isEmpty()) {
        kasa.append();
        kasa.fieldByName(QStringLiteral("YETKILISI")).setValue(QStringLiteral("Yetkili"));
        kasa.fieldByName(QStringLiteral("KASA_ADI")).setValue(ad);
        kasa.fieldByName(QStringLiteral("KAYIT_TARIHI")).setValue(QDate::currentDate());
        // The key is drawn from KASA_GEN before the post, so the new record is stored with it.
        GenIdAta(g.NewKodu_SQL, kasa.fieldByName(QStringLiteral("BLKSKODU")), QStringLiteral("KASA_GEN"));
        kasa.post();
    }
    kasa.close();
}

} // namespace

// The cash desk is recorded while the settings row is still in edit, through a query of its own,
// so the desk named in KASA_ADI is there by the time the row is posted. The menus come last
// because they are to follow the posted settings.
void DefaultAyariYukle(TD_Genel& g, const QString& programFolder, const std::function<void()>& menuAyarla) {
    db::DataSet& a = g.Ayar_Ds;
    // A year without a settings row gets one; otherwise the current row is overwritten in place,
    // which avoids a second row.
    if (a.isEmpty()) a.append();
    else a.edit();
    for (const Deger& d : varsayilanlar(programFolder)) a.fieldByName(d.column).setValue(d.value);
    varsayilanKasa(g);
    a.fieldByName(QStringLiteral("KASA_ADI")).setValue(QStringLiteral("KASA1"));
    a.post();
    // Calling an empty std::function would throw, hence the test; DemoVerisiKur passes none.
    if (menuAyarla) menuAyarla();
}

bool DemoVerisiKur(const QString& VeriDizini, const QString& SablonDizini, int Yil,
                   const std::function<void(const QString& YilDosyasi)>& Kayitlar) {
    // QDir drops a trailing slash from the path. Without that, QFileInfo below would return the
    // data folder itself instead of its parent: "/x/Data" gives "/x", and the sound paths then
    // start with "/x/".
    const QString veri = QDir(VeriDizini).absolutePath();
    return DemoVeriKlasoruHazirla(VeriDizini, SablonDizini, Yil, [&](const QString& YilDosyasi) {
        {
            // The inner block ends the life of the module and restores the globals before Kayitlar
            // runs.
            TD_Genel g;
            // the currency rules read the settings through the program-wide module
            struct Geri {
                TD_Genel* modul = D_Genel;
                QString kullanici = AktifKullanici;
                // geri is declared after g and so is destroyed first: D_Genel points back to the
                // former module before g goes away, also when an exception leaves the block.
                ~Geri() {
                    D_Genel = modul;
                    AktifKullanici = kullanici;
                }
            } geri;
            D_Genel = &g;
            // A user who is already set is kept; only an empty name is replaced, and the
            // destructor above puts the empty name back.
            if (AktifKullanici.isEmpty()) AktifKullanici = YetkiliKullanici;
            g.Lumora_DB.setParam(QStringLiteral("Database"), YilDosyasi);
            g.Lumora_DB.connect();
            g.Ayar_Ds.open();
            DefaultAyariYukle(g, QFileInfo(veri).absolutePath() + QLatin1Char('/'));
            TZtAdQuery& d = g.Doviz_Ds;
            d.setSql(QStringLiteral("SELECT * FROM DOVIZ"));
            d.open();
            d.append();
            d.fieldByName(QStringLiteral("SIMGE")).setValue(QStringLiteral("USD"));
            d.fieldByName(QStringLiteral("DOVIZ")).setValue(QStringLiteral("Amerikan Doları"));
            d.fieldByName(QStringLiteral("KUR_HASSASIYET")).setValue(4);
            d.fieldByName(QStringLiteral("GUNLUKKUR")).setValue(QStringLiteral("0"));  // no rate question at each login
            // Posted while Ayar_Ds is still open, because the currency rules reach the settings
            // through D_Genel, which is g at this point. Closing the settings earlier would take
            // the row away from them.
            d.post();
            d.close();
            g.Ayar_Ds.close();
            g.Lumora_DB.disconnect();
        }
        // By now this connection to the year file is closed, so the callback gets just the path
        // and opens the year for itself.
        if (Kayitlar) Kayitlar(YilDosyasi);
    });
}
