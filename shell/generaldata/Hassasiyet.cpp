#include "shell/generaldata/Hassasiyet.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/FieldLook.h"

#include <QHash>
#include <QStringList>

int KpbHassasiyeti = 0, DvzHassasiyeti = 0, KurHassasiyeti = 0, FiyatHassasiyeti = 0, MiktarHassasiyeti = 0,
    Birim2Hassasiyeti = 0;
QString KpbDisplayFormat, KpbEditFormat, DvzDisplayFormat, DvzEditFormat, KurDisplayFormat, KurEditFormat,
    FiyatDisplayFormat, FiyatEditFormat, MiktarDisplayFormat, MiktarEditFormat, Birim2DisplayFormat,
    Birim2EditFormat;

namespace hassasiyet {

QString DisplayMask(int n) {
    const QString z(n, QLatin1Char('0'));
    return QStringLiteral(",0.") + z + QStringLiteral(";-,0.") + z;
}

QString EditMask(int n) {
    const QString z(n, QLatin1Char('0'));
    return QStringLiteral("0.") + z + QStringLiteral(";-0.") + z;
}

namespace {

// The first character of a text setting as a digit, 0 when it is none.
int ilkRakam(const db::Field* f) {
    if (!f || f->isNull()) return 0;
    const QString s = f->asString();
    return (!s.isEmpty() && s[0].isDigit() && s[0].unicode() < 128) ? s[0].digitValue() : 0;
}

bool tamsayi(const db::Field* f, int* out) {
    if (!f || f->isNull()) return false;
    bool ok = false;
    const int v = f->asString().trimmed().toInt(&ok);
    if (ok) *out = v;
    return ok;
}

void maskeler(int n, int cap, QString& display, QString& edit) {
    n = qBound(0, n, cap);
    display = DisplayMask(n);
    edit = EditMask(n);
}

} // namespace

void Oku(db::DataSet& ayar) {
    KpbHassasiyeti = qMin(ilkRakam(ayar.findField(QStringLiteral("PRBRHASSAS"))), 5);
    DvzHassasiyeti = qMin(ilkRakam(ayar.findField(QStringLiteral("DVZHASSAS"))), 5);
    int v = 0;
    KurHassasiyeti = tamsayi(ayar.findField(QStringLiteral("KUR_HASS")), &v) ? qBound(0, v, 7) : 0;
    v = 0;
    FiyatHassasiyeti = tamsayi(ayar.findField(QStringLiteral("STOKFIYAT_HAS")), &v) ? qBound(0, v, 7) : 0;
    // quantities: null gives 0, an unreadable value keeps the previous count
    for (auto [name, count] : {std::pair{"MIKTAR_HAS", &MiktarHassasiyeti}, std::pair{"BIRIM2_HAS", &Birim2Hassasiyeti}}) {
        const db::Field* f = ayar.findField(QLatin1String(name));
        if (!f || f->isNull()) *count = 0;
        else tamsayi(f, count);
    }
    maskeler(KpbHassasiyeti, 5, KpbDisplayFormat, KpbEditFormat);
    maskeler(DvzHassasiyeti, 5, DvzDisplayFormat, DvzEditFormat);
    maskeler(KurHassasiyeti, 7, KurDisplayFormat, KurEditFormat);
    maskeler(FiyatHassasiyeti, 7, FiyatDisplayFormat, FiyatEditFormat);
    maskeler(MiktarHassasiyeti, 5, MiktarDisplayFormat, MiktarEditFormat);
    maskeler(Birim2Hassasiyeti, 5, Birim2DisplayFormat, Birim2EditFormat);
}

namespace {

// One line per dataset: module, dataset, then groups "<class><mode>:FIELD,FIELD".
// Class: K local amount, D foreign amount, R rate, F price, M quantity,
// B second-unit quantity. Mode: none both masks, d display mask only,
// e edit mask only, x the display mask for both.
const char* const kTablo[] = {
    "D_Stok Stok_Ds F:FIYAT_ALIS,FIYAT_ALIS2,FIYAT_ALIS3,FIYAT_ALIS4,FIYAT_SATIS1,FIYAT_SATIS2,FIYAT_SATIS3,FIYAT_SATIS4",
    "D_Stok Stok_Ara1_Ds F:FIYAT_SATIS1,FIYAT_ALIS Md:MIKTAR_KALAN",
    "D_Stok Stok_Ara2_Ds F:FIYAT_ALIS,FIYAT_ALIS2,FIYAT_ALIS3,FIYAT_ALIS4,FIYAT_SATIS1,FIYAT_SATIS2,FIYAT_SATIS3,FIYAT_SATIS4 Md:MIKTAR_KALAN Dd:DVZ_SATIS1,DVZ_SATIS2,DVZ_SATIS3,DVZ_SATIS4",
    "D_Stok StokDvz_Ds D:FIYAT_ALIS,FIYAT_ALIS2,FIYAT_ALIS3,FIYAT_ALIS4,FIYAT_SATIS1,FIYAT_SATIS2,FIYAT_SATIS3,FIYAT_SATIS4",
    "D_Stok StokDvz_Ara_Ds D:FIYAT_ALIS,FIYAT_ALIS2,FIYAT_ALIS3,FIYAT_ALIS4,FIYAT_SATIS1,FIYAT_SATIS2,FIYAT_SATIS3,FIYAT_SATIS4",
    "D_Stok StokHr_Ds K:KPB_TUTAR F:KPB_FIYAT D:DOVIZ_FIYAT,DOVIZ_TUTAR R:DVZ_ALIS Re:DVZ_SATIS M:MIKTARI B:MIKTAR2",
    "D_Stok StokHr_Ara_Ds K:KPB_TUTAR F:KPB_FIYAT R:DVZ_ALIS,DVZ_SATIS D:DOVIZ_FIYAT,DOVIZ_TUTAR M:MIKTARI Md:MIKTAR_GIREN,MIKTAR_CIKAN B:MIKTAR2",
    "D_Stok StokDepo_Ds Md:DEVIR_MIKTAR,MIKTAR_TRGIREN,MIKTAR_TRCIKAN",
    "D_Stok PaketDt_Ds F:FIYATI M:MIKTARI",
    "D_Stok DepoHr_Ds M:MIKTARI",
    "D_Stok DepoHr_Ara_Ds M:MIKTARI",
    "D_Cari Cari_Ds K:KPB_KLIM",
    "D_Cari Cari_Ara2_Ds K:KPB_KLIM",
    "D_Cari CariHr_Ds K:TUTAR,TK_TUTAR,TK_TUTAR2 Kd:TK_KPBKALAN D:DOVIZ,TK_DOVIZ,TK_DOVIZ2 Dd:TK_DVZKALAN",
    "D_Cari CariHr_Ara_Ds K:TUTAR,TK_TUTAR,TK_TUTAR2,KTPLBKY Kd:TK_KPBKALAN,KPB_BTUT,KPB_ATUT Rx:DVZ_ALIS,DVZ_SATIS D:DOVIZ,TK_DOVIZ,TK_DOVIZ2,DTPLBKY Dd:TK_DVZKALAN,DVZ_BTUT,DVZ_ATUT",
    "D_Cari CariBk_Ds D:KR_LIMITI",
    "D_Cari CariBk_Ara_Ds D:KR_LIMITI",
    "D_Kasa KasaHr_Ds Kx:KPB_TUTAR Rx:DVZ_ALIS,DVZ_SATIS D:DOVIZ_TUTAR",
    "D_Kasa KasaHr_Ara_Ds Kx:KPB_TUTAR Rx:DVZ_ALIS,DVZ_SATIS Kd:KPBBAKIYE Dd:DVZBAKIYE D:DOVIZ_TUTAR",
    "D_Fatura Fatura_Ds K:TOPLAM_ARA,TOPLAM_ISK_OZ,TOPLAM_ISK_ST,TOPLAM_IS_ALT,TOPLAM_ISKONTO,TOPLAM_KDV,TOPLAM_GENEL,TOPLAM,TOPLAM_ISK_YZ,KAPFAT_TUT_K,TPL_CR_ISK,TPL_ISK1,TPL_ISK2,TPL_ISK3,TPL_ST_ISK,TOPLAM_OTV,ISKONTO_OZEL,HESAPLANAN_KDV_KPB,TEVKIFAT_TUTARI_KPB Kd:YUVARLAMA D:TOPLAM_DOVIZ,KAPFAT_TUT_D,DVZ_TOPOTV,HESAPLANAN_KDV_DVZ,TEVKIFAT_TUTARI_DVZ,TPL_CR_ISK_DVZ,TPL_ISK1_DVZ,TPL_ISK2_DVZ,TPL_ISK3_DVZ,TPL_ST_ISK_DVZ,ISKONTO_OZEL_DVZ,TOPLAM_ISK_ST_DVZ,TOPLAM_IS_ALT_DVZ,TOPLAM_ISK_YZ_DVZ,TOPLAM_ISK_OZ_DVZ Dd:DVZ_TOPLAM,DVZ_TOPISK,DVZ_TOPARA,YUVARLAMA_DVZ,DVZ_TOPKDV M:MIKTAR1_TOPLAM B:MIKTAR2_TOPLAM",
    "D_Fatura Fatura_Ara_Ds K:TOPLAM_ARA,TOPLAM_ISK_OZ,TOPLAM_ISK_ST,TOPLAM_IS_ALT,TOPLAM_ISKONTO,TOPLAM_KDV,TOPLAM_GENEL,TOPLAM,TOPLAM_ISK_YZ,KAPFAT_TUT_K,TPL_CR_ISK,TPL_ISK1,TPL_ISK2,TPL_ISK3,TPL_ST_ISK Kd:ISKONTO_OZEL D:TOPLAM_DOVIZ Dd:DVZ_TOPLAM,DVZ_TOPISK,DVZ_TOPARA,DVZ_TOPKDV Dx:KAPFAT_TUT_D",
    "D_Fatura FatKur_Ds R:DVZ_ALIS,DVZ_SATIS",
    "D_Irsaliye Irsaliye_Ds K:TOPLAM_ARA,TOPLAM_ISK_OZ,TOPLAM_ISK_ST,TOPLAM_IS_ALT,TOPLAM_ISKONTO,TOPLAM_KDV,TOPLAM_GENEL,TOPLAM,TOPLAM_ISK_YZ,TPL_CR_ISK,TPL_ISK1,TPL_ISK2,TPL_ISK3,TPL_ST_ISK Kd:YUVARLAMA D:TOPLAM_DOVIZ,TOPLAM_ISK_YZ_DVZ,TOPLAM_ISK_OZ_DVZ,TOPLAM_ISK_ST_DVZ,TOPLAM_IS_ALT_DVZ,TPL_CR_ISK_DVZ,TPL_ISK1_DVZ,TPL_ISK2_DVZ,TPL_ISK3_DVZ,TPL_ST_ISK_DVZ Dd:DVZ_TOPLAM,DVZ_TOPISK,DVZ_TOPARA,DVZ_TOPKDV,YUVARLAMA_DVZ M:MIKTAR1_TOPLAM B:MIKTAR2_TOPLAM",
    "D_Irsaliye Irsaliye_Ara_Ds K:TOPLAM_ARA,TOPLAM_ISK_OZ,TOPLAM_ISK_ST,TOPLAM_IS_ALT,TOPLAM_ISKONTO,TOPLAM_KDV,TOPLAM_GENEL,TOPLAM,TOPLAM_ISK_YZ,TPL_CR_ISK,TPL_ISK1,TPL_ISK2,TPL_ISK3,TPL_ST_ISK D:TOPLAM_DOVIZ Dd:DVZ_TOPLAM,DVZ_TOPISK,DVZ_TOPARA,DVZ_TOPKDV",
    "D_Irsaliye Irsaliye_Ara2_Ds K:TOPLAM_GENEL D:TOPLAM_DOVIZ",
    "D_Teklif Teklif_Ds K:TOPLAM_ARA,TOPLAM_ISK_OZ,TOPLAM_ISK_ST,TOPLAM_IS_ALT,TOPLAM_ISKONTO,TOPLAM_KDV,TOPLAM_GENEL,TOPLAM,TOPLAM_ISK_YZ,TPL_CR_ISK,TPL_ISK1,TPL_ISK2,TPL_ISK3,TPL_ST_ISK Kd:YUVARLAMA D:TOPLAM_DOVIZ,DVZ_TOPLAM,DVZ_TOPISK,DVZ_TOPARA,DVZ_TOPKDV,YUVARLAMA_DVZ,TOPLAM_ISK_YZ_DVZ,TOPLAM_ISK_OZ_DVZ,TOPLAM_ISK_ST_DVZ,TOPLAM_IS_ALT_DVZ,TPL_CR_ISK_DVZ,TPL_ISK1_DVZ,TPL_ISK2_DVZ,TPL_ISK3_DVZ,TPL_ST_ISK_DVZ",
    "D_Teklif Teklif_Ara_Ds K:TOPLAM_ARA,TOPLAM_ISK_OZ,TOPLAM_ISK_ST,TOPLAM_IS_ALT,TOPLAM_ISKONTO,TOPLAM_KDV,TOPLAM_GENEL,TOPLAM,TOPLAM_ISK_YZ,TPL_CR_ISK,TPL_ISK1,TPL_ISK2,TPL_ISK3,TPL_ST_ISK D:TOPLAM_DOVIZ Dd:DVZ_TOPLAM,DVZ_TOPISK,DVZ_TOPARA,DVZ_TOPKDV",
    "D_Teklif TeklifAra2_Ds K:TOPLAM_GENEL D:TOPLAM_DOVIZ",
    "D_Siparis Siparis_Ds K:TOPLAM_ARA,TOPLAM_ISK_OZ,TOPLAM_ISK_ST,TOPLAM_IS_ALT,TOPLAM_ISKONTO,TOPLAM_KDV,TOPLAM_GENEL,TOPLAM,TOPLAM_ISK_YZ,TPL_CR_ISK,TPL_ISK1,TPL_ISK2,TPL_ISK3,TPL_ST_ISK D:TOPLAM_DOVIZ,DVZ_TOPLAM,DVZ_TOPISK,DVZ_TOPARA,DVZ_TOPKDV,TOPLAM_ISK_YZ_DVZ,TOPLAM_ISK_OZ_DVZ,TOPLAM_ISK_ST_DVZ,TOPLAM_IS_ALT_DVZ,TPL_CR_ISK_DVZ,TPL_ISK1_DVZ,TPL_ISK2_DVZ,TPL_ISK3_DVZ,TPL_ST_ISK_DVZ M:MIKTAR1_TOPLAM B:MIKTAR2_TOPLAM",
    "D_Siparis Siparis_Ara_Ds K:TOPLAM_ARA,TOPLAM_ISK_OZ,TOPLAM_ISK_ST,TOPLAM_IS_ALT,TOPLAM_ISKONTO,TOPLAM_KDV,TOPLAM_GENEL,TOPLAM,TOPLAM_ISK_YZ,TPL_CR_ISK,TPL_ISK1,TPL_ISK2,TPL_ISK3,TPL_ST_ISK D:TOPLAM_DOVIZ Dd:DVZ_TOPLAM,DVZ_TOPISK,DVZ_TOPARA,DVZ_TOPKDV",
    "D_Siparis SiparisAra2_Ds K:TOPLAM_GENEL D:TOPLAM_DOVIZ",
    "D_CekSen CekSen_Ds K:KPB_TUTAR D:DVZ_TUTAR",
    "D_CekSen CekSen_Ara_Ds K:KPB_TUTAR D:DVZ_TUTAR",
    "D_CekSen CSHrk_Ara_Ds K:TUTAR D:DOVIZ",
    "D_Genel DovizHr_Ds R:ALIS,SATIS",
    "D_Servis Servis_Ds K:GEN_TOPLAM Kx:PARCA_TOPLAM,ISCILIK_TOPLAM",
    "D_Servis Servis_Ara_Ds K:GEN_TOPLAM Kx:PARCA_TOPLAM,ISCILIK_TOPLAM",
    "D_Servis ServisAra2_Ds K:GEN_TOPLAM",
    "D_Servis Servisis_Ds K:FIYATI",
    "D_Servis ServisHr_Ds F:KPB_FIYAT K:KPB_TOPTUTAR D:DVZ_FIYAT,DVZ_TOPTUTAR",
    "D_Servis ServisDetayAra_Ds F:KPB_FIYAT K:KPB_TOPTUTAR D:DVZ_FIYAT,DVZ_TOPTUTAR",
    "D_Nakliye Nakliye_Ds K:NAK_UCRETI,HAVALE_TUTARI,TOPL_NAKUCR,ISK_TUT Kx:ODENEN_TUTAR,GON_NKUCR,ALC_NKUCR D:DVZ_NAKUCR,DVZ_ISK,DVZ_GENELTOP,DVZ_HAVALE,ODENEN_TUTAR_DVZ",
    "D_Nakliye NakAra_Ds K:NAK_UCRETI,HAVALE_TUTARI Kx:ODENEN_TUTAR,TOPL_NAKUCR,ISK_TUT D:DVZ_NAKUCR,DVZ_ISK,DVZ_GENELTOP,DVZ_HAVALE,ODENEN_TUTAR_DVZ",
    "D_Nakliye Sevk_Ds K:NAKLIYE_UCRET",
    "D_Nakliye NakHarcama_Ds K:TUTAR,DVZ_ALIS,DVZ_SATIS Kd:TUTAR_TOPLAMLARI D:DVZ_TUTAR",
    "D_Uretim Uretim_Ds Kd:KPB_ARATUTAR,KPB_ISCTOPTUTAR,KPB_TOPTUTAR Dd:DVZ_ARATUTAR,DVZ_ISCTOPTUTAR,DVZ_TOPTUTAR",
    "D_Uretim UretimHr_Ds F:KPB_FIYAT Kd:KPB_TUTAR D:DVZ_FIYAT Dd:DVZ_TUTAR M:MIKTARI",
    "D_Uretim UrRapor_Ds Kd:KPB_ARATUTAR,KPB_ISCTOPTUTAR,KPB_TOPTUTAR Dd:DVZ_ARATUTAR,DVZ_ISCTOPTUTAR,DVZ_TOPTUTAR",
};

} // namespace

namespace {
QHash<QString, std::function<db::DataSet*(const QString&)>>& moduller() {
    static QHash<QString, std::function<db::DataSet*(const QString&)>> m;
    return m;
}
} // namespace

void ModulKaydet(const QString& module, std::function<db::DataSet*(const QString& dataSet)> bul) {
    moduller().insert(module, std::move(bul));
}

void ModulSil(const QString& module) { moduller().remove(module); }

db::DataSet* Kayitli(const QString& module, const QString& dataSet) {
    const auto it = moduller().constFind(module);
    return it == moduller().constEnd() || !*it ? nullptr : (*it)(dataSet);
}

void AlanlaraUygula(db::DataSet& ds, const QString& Tanim) {
    const QStringList parts = Tanim.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const qsizetype colon = part.indexOf(QLatin1Char(':'));
        const QString kind = part.left(colon);
        const QString *display = nullptr, *edit = nullptr;
        switch (kind[0].toLatin1()) {
        case 'K': display = &KpbDisplayFormat, edit = &KpbEditFormat; break;
        case 'D': display = &DvzDisplayFormat, edit = &DvzEditFormat; break;
        case 'R': display = &KurDisplayFormat, edit = &KurEditFormat; break;
        case 'F': display = &FiyatDisplayFormat, edit = &FiyatEditFormat; break;
        case 'M': display = &MiktarDisplayFormat, edit = &MiktarEditFormat; break;
        default: display = &Birim2DisplayFormat, edit = &Birim2EditFormat; break;
        }
        const QChar mode = kind.size() > 1 ? kind[1] : QChar();
        // kept by name: a closed query gets them when it opens, a reopened one keeps them
        for (const QString& name : part.mid(colon + 1).split(QLatin1Char(',')))
            db::setFieldLook(ds, name, [&](db::FieldLook& l) {
                if (mode != QLatin1Char('e')) l.displayFormat = *display;
                if (mode == QLatin1Char('x')) l.editFormat = *display;
                else if (mode != QLatin1Char('d')) l.editFormat = *edit;
            });
    }
}

void Uygula(const DataSetBul& bul) {
    for (const char* line : kTablo) {
        const QString satir = QString::fromLatin1(line);
        const QStringList parts = satir.split(QLatin1Char(' '));
        db::DataSet* ds = bul(parts[0], parts[1]);
        if (!ds) continue;
        AlanlaraUygula(*ds, satir.section(QLatin1Char(' '), 2));
    }
}

} // namespace hassasiyet
