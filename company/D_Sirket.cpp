#include "company/D_Sirket.h"

#include "company/BelgeAktarimi.h"
#include "company/GenId.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>

TD_Sirket* D_Sirket = nullptr;
bool SirketKartiAcik = false, PersonelKartiAcik = false, PersonelGenelAcik = false;
bool SilmeOnayiSor = true, LocateAktif = false;
double SeciliSirketKodu = 0;
int SeciliCalismaYili = 0;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

db::Field& F(db::DataSet& ds, const char* name) { return ds.fieldByName(QString::fromLatin1(name)); }

// Shows the message and aborts the running post or delete.
[[noreturn]] void dur(const QString& text) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(ZtGenel1->_(text));
    db::Abort();
}

bool evet(const QString& text) { return !ZtGenel1 || ZtGenel1->MesajYESNO(ZtGenel1->_(text)) == 6; }


const char* const kYetkiAlanlari[] = {"CARI_GOR", "KASA_GOR", "STOK_GOR", "FATURA_GOR", "EFATURA_GOR", "IRS_GOR",
                                      "CS_GOR", "TAKSIT_GOR", "TEKLIF_GOR", "SIP_GOR", "BANKA_GOR", "SERVIS_GOR",
                                      "PAZ_GOR", "SERINO_GOR", "YETKILI_GOR", "YETKILI_ONAY"};

} // namespace

void YetkiVarsayilanlari(db::DataSet& PerYetki) {
    for (const char* n : kYetkiAlanlari) F(PerYetki, n).setValue(QStringLiteral("0"));
    F(PerYetki, "DOVIZ_GOR").setValue(QStringLiteral("1"));
}

TD_Sirket::TD_Sirket()
    : Sirket_Tr(Sirket_DB.Transaction()), NewKoduS_Tr(Sirket_DB), Sirket_Ds(Sirket_DB), SYil_Ds(Sirket_DB),
      Personel_Ds(Sirket_DB), PerSirket_Ds(Sirket_DB), PerYetki_DS(Sirket_DB), PerYetAra_Ds(Sirket_DB),
      SirAra_Ds(Sirket_DB), IBSQL1(Sirket_DB), Personel_SQL(Sirket_DB), Sirket_SQL(Sirket_DB),
      NewKoduS_SQL(Sirket_DB, &NewKoduS_Tr) {
    Sirket_DB.SetDriverName(QStringLiteral("IB"));
    Sirket_Ds.name = QStringLiteral("Sirket_Ds");
    Sirket_Ds.setSql(QStringLiteral("SELECT S.* FROM SIRKET S JOIN PERSONEL_SIRKET PS ON S.BLSIRKETKODU=PS.BLSRKODU "
                                    "WHERE PS.BLPRKODU=:PARAM AND PS.YETKI_GORME=1"));
    SYil_Ds.name = QStringLiteral("SYil_Ds");
    SYil_Ds.setSql(QStringLiteral("SELECT * FROM SIRKET_YIL WHERE BLSRKODU IS NULL"));
    Personel_Ds.name = QStringLiteral("Personel_Ds");
    Personel_Ds.setSql(QStringLiteral("SELECT * FROM PERSONEL"));
    PerSirket_Ds.name = QStringLiteral("PerSirket_Ds");
    PerSirket_Ds.setSql(QStringLiteral("SELECT * FROM PERSONEL_SIRKET WHERE BLPRKODU=:BLPRKODU"));
    PerYetki_DS.name = QStringLiteral("PerYetki_DS");
    PerYetki_DS.setSql(QStringLiteral("SELECT * FROM PERSONEL_YETKI WHERE BLPRKODU=:BLPRKODU"));
    PerYetAra_Ds.name = QStringLiteral("PerYetAra_Ds");
    SirAra_Ds.name = QStringLiteral("SirAra_Ds");
    sirketKurallari();
    yilKurallari();
    yetkiKurallari();
}

TD_Sirket::~TD_Sirket() {
    BaglantiKes();
    if (D_Sirket == this) D_Sirket = nullptr;
}

void TD_Sirket::BaglantiKes() {
    for (db::DataSet* ds : std::initializer_list<db::DataSet*>{&Sirket_Ds, &SYil_Ds, &Personel_Ds, &PerSirket_Ds,
                                                              &PerYetki_DS, &PerYetAra_Ds, &SirAra_Ds, &IBSQL1,
                                                              &Personel_SQL, &Sirket_SQL, &NewKoduS_SQL})
        ds->close();
    if (Sirket_DB.Connected()) Sirket_DB.disconnect();
}

QString TD_Sirket::SirketKlasoru(int Yil) const {
    const QString kod = const_cast<TZtAdQuery&>(Sirket_Ds).fieldByName(QStringLiteral("SIRKETKODU")).asString();
    QString kok = VeriDizini;
    auto& ds = const_cast<TZtAdQuery&>(Sirket_Ds);
    if (F(ds, "VERIYOLU_KUL").asString() == QLatin1String("1") && !F(ds, "VERIYOLU").asString().isEmpty()) {
        kok = F(ds, "VERIYOLU").asString();
        if (!kok.endsWith(QLatin1Char('/'))) kok += QLatin1Char('/');
    }
    return Yil ? kok + kod + QLatin1Char('/') + QString::number(Yil) : kok + kod;
}

QString TD_Sirket::tasimaHedefi(int yil) const {
    QString hedef = YedekDizin;
    if (!hedef.endsWith(QLatin1Char('/'))) hedef += QLatin1Char('/');
    hedef += QStringLiteral("Silinenler/") + const_cast<TZtAdQuery&>(Sirket_Ds).fieldByName(QStringLiteral("SIRKETKODU")).asString() +
             QLatin1Char('/') + QString::number(yil);
    if (QFileInfo::exists(hedef))
        hedef += QStringLiteral("_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmm"));
    return hedef;
}

// Moves a folder; a missing source counts as moved (nothing to keep).
static bool klasorTasi(const QString& kaynak, const QString& hedef) {
    if (!QFileInfo::exists(kaynak)) return true;
    QDir().mkpath(QFileInfo(hedef).absolutePath());
    return QDir().rename(kaynak, hedef);
}

void TD_Sirket::sirketKurallari() {
    Sirket_Ds.afterInsert = [](db::DataSet& ds) { F(ds, "VERIYOLU_KUL").setValue(QStringLiteral("0")); };
    Sirket_Ds.beforePost = [this](db::DataSet& ds) {
        const struct { const char* field; const char* text; } zorunlu[] = {
            {"SIRKETKODU", "Şirket kodunu girmelisiniz."}, {"KISAAD", "Şirket kısa adını girmelisiniz."},
            {"TICARIUNVAN", "Şirket ticari ünvanını girmelisiniz."}, {"ILI", "Şirket ilini girmelisiniz."},
            {"ILCESI", "Şirket ilçesini girmelisiniz."}, {"TEL1", "Telefon 1 i girmelisiniz."}};
        for (const auto& z : zorunlu)
            if (F(ds, z.field).asString().trimmed().isEmpty()) dur(S(z.text));
        const bool yeni = ds.state() == db::DataSetState::Insert;
        const QString kod = F(ds, "SIRKETKODU").asString().trimmed();
        const QString klasor = VeriDizini + kod;
        if (yeni && QFileInfo::exists(klasor)) dur(S("Bu kodla daha önce bir şirket kaydı yapılmış"));
        if (SirketKartiAcik && F(ds, "EFATURA_KULLAN").asInteger() == 1) {
            auto bos = [&](const char* n) { return F(ds, n).asString().trimmed().isEmpty(); };
            const QString on = S("Eksik/Geçersiz bilgi girişi : ");
            if (bos("ADR_CADDE") && bos("ADR_MAHALLE")) dur(on + S("Cadde/Mahalle"));
            if (bos("ILCESI")) dur(on + S("İlçesi"));
            if (bos("ILI")) dur(on + S("İli"));
            if (bos("POSTA_KODU")) dur(on + S("Posta Kodu"));
            if (bos("ADR_BINA_NO")) dur(on + S("Dış Kapı No"));
            if (bos("ADR_KAPI_NO")) dur(on + S("İç Kapı No"));
        }
        if (F(ds, "EARSIV_KULLAN").asInteger() == 1 && F(ds, "EARSIV_KULLAN").oldValue().toInt() == 0 && !yeni)
            earsivGecisi(ds);
        // the key first, so that the staff rows below carry it
        db::Field& key = F(ds, "BLSIRKETKODU");
        GenIdAta(NewKoduS_SQL, key, QStringLiteral("SIRKET_GEN"));
        if (!Sirket_Tr.active()) Sirket_Tr.start();
        const double sirket = key.asFloat();
        TZtAdQuery personel(Sirket_DB);
        personel.setSql(QStringLiteral("SELECT BLPRKODU FROM PERSONEL ORDER BY BLPRKODU"));
        personel.open();
        for (personel.first(); !personel.eof(); personel.next()) {
            const double pr = personel.field(0).asFloat();
            if (yeni) {
                const double ps = double(GenIdAl(NewKoduS_SQL, QStringLiteral("PERSONEL_SIRKET_GEN"), 1));
                Sirket_DB.execute(QStringLiteral("INSERT INTO PERSONEL_SIRKET (BLPSKODU, BLPRKODU, BLSRKODU, KISAAD, "
                                                 "TICARIUNVANI, YETKI) VALUES (?, ?, ?, ?, ?, '0')"),
                                  {ps, pr, sirket, F(ds, "KISAAD").asString(),
                                   F(ds, "TICARIUNVAN").asString().left(50)},
                                  &Sirket_Tr);
                TZtAdQuery yetki(Sirket_DB);
                yetki.setSql(QStringLiteral("SELECT * FROM PERSONEL_YETKI WHERE BLPYKODU IS NULL"));
                yetki.open();
                yetki.append();
                YetkiVarsayilanlari(yetki);
                F(yetki, "BLPYKODU").setValue(double(GenIdAl(NewKoduS_SQL, QStringLiteral("PERSONEL_YETKI_GEN"), 1)));
                F(yetki, "BLPRKODU").setValue(ps);
                yetki.post();
            } else {
                Sirket_DB.execute(QStringLiteral("UPDATE PERSONEL_SIRKET SET KISAAD = ?, TICARIUNVANI = ? "
                                                 "WHERE BLPRKODU = ? AND BLSRKODU = ?"),
                                  {F(ds, "KISAAD").asString(), F(ds, "TICARIUNVAN").asString().left(50), pr, sirket},
                                  &Sirket_Tr);
            }
        }
        QDir().mkpath(klasor);
        F(ds, "VERITABANIYOLU").setValue(klasor);
    };
    // the company and its staff rows are one transaction: a failed write takes both back
    Sirket_Ds.onPostError = [this](db::DataSet&, const db::Error&, db::ErrorAction&) { VeriModuluRollback(Sirket_DB); };
    Sirket_Ds.afterPost = [this](db::DataSet& ds) {
        VeriModuluCommit(Sirket_DB);
        if (ds.afterScroll) ds.afterScroll(ds);
    };
    Sirket_Ds.afterCancel = [this](db::DataSet&) { VeriModuluRollback(Sirket_DB); };
    Sirket_Ds.afterScroll = [this](db::DataSet& ds) {
        SYil_Ds.close();
        if (ds.state() == db::DataSetState::Insert || ds.isEmpty()) {
            SYil_Ds.setSql(QStringLiteral("SELECT * FROM SIRKET_YIL WHERE BLSRKODU IS NULL"));
            SYil_Ds.open();
            return;
        }
        SYil_Ds.setSql(QStringLiteral("SELECT * FROM SIRKET_YIL WHERE BLSRKODU=%1 ORDER BY CYILI")
                           .arg(qint64(F(ds, "BLSIRKETKODU").asFloat())));
        SYil_Ds.open();
        SYil_Ds.last();
    };
    Sirket_Ds.beforeDelete = [this](db::DataSet& ds) {
        const double sirket = F(ds, "BLSIRKETKODU").asFloat();
        if (sirket == SeciliSirketKodu) dur(S("Aktif olan şirket kaydını silemezsiniz!.."));
        if (!evet(S("Bu Şirketi silmek istiyor musunuz?"))) db::Abort();
        if (!Sirket_Tr.active()) Sirket_Tr.start();
        // the folders move first: when the move fails nothing is deleted
        tasinanlar_.clear();
        QList<int> yillar;
        TZtAdQuery yil(Sirket_DB);
        yil.setSql(QStringLiteral("SELECT CYILI FROM SIRKET_YIL WHERE BLSRKODU=%1 ORDER BY CYILI").arg(qint64(sirket)));
        yil.open();
        for (yil.first(); !yil.eof(); yil.next()) yillar << yil.field(0).asInteger();
        yil.close();
        QList<std::pair<QString, QString>> tasinan;
        for (int y : yillar) {
            const QString kaynak = SirketKlasoru(y), hedef = tasimaHedefi(y);
            if (!klasorTasi(kaynak, hedef)) {
                for (auto it = tasinan.crbegin(); it != tasinan.crend(); ++it) QDir().rename(it->second, it->first);
                dur(S("Çalışma yılı klasörü taşınamadı: ") + kaynak);
            }
            tasinan.append({kaynak, hedef});
        }
        for (const auto& t : tasinan) tasinanlar_ << t.second;
        Sirket_DB.execute(QStringLiteral("DELETE FROM PERSONEL_YETKI WHERE BLPRKODU IN "
                                         "(SELECT BLPSKODU FROM PERSONEL_SIRKET WHERE BLSRKODU = ?)"),
                          {sirket}, &Sirket_Tr);
        Sirket_DB.execute(QStringLiteral("DELETE FROM PERSONEL_SIRKET WHERE BLSRKODU = ?"), {sirket}, &Sirket_Tr);
        Sirket_DB.execute(QStringLiteral("DELETE FROM SIRKET_YIL WHERE BLSRKODU = ?"), {sirket}, &Sirket_Tr);
        QDir().rmdir(SirketKlasoru());  // only when empty
    };
    Sirket_Ds.onDeleteError = [this](db::DataSet&, const db::Error&, db::ErrorAction&) { VeriModuluRollback(Sirket_DB); };
    Sirket_Ds.afterDelete = [this](db::DataSet&) {
        VeriModuluCommit(Sirket_DB);
        if (!tasinanlar_.isEmpty() && ZtGenel1)
            ZtGenel1->MesajBilgi(S("Silinen şirkete ait çalışma yılları;\r\n") + tasinanlar_.join(QStringLiteral("\r\n")) +
                                 QStringLiteral("\r\n") + S("klasörlerine taşındı."));
        tasinanlar_.clear();
    };
}

// Ticking e-archive use: the current accounts of the latest year that use
// no e-document become e-archive accounts.
void TD_Sirket::earsivGecisi(db::DataSet& ds) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(S("Dikkat : E-Arşiv sistemini kullanmaya başladıktan sonra matbu Fatura kesilemez!"));
    if (!SYil_Ds.active() || SYil_Ds.isEmpty()) return;
    SYil_Ds.last();
    if (!evet(S("Dikkat : Cari E-Fatura Kullan seçeneği \"E-Arşiv\" olarak ayarlanacaktır (E-Fatura kullanıcıları hariç)!\r\n") +
              S("Devam etmek istiyor musunuz?")))
        db::Abort();
    const QString yol = VeritabaniYoluAl(QStringLiteral("%sLUMORA.FDB"), QStringLiteral("S"), &ds, &SYil_Ds, VeriDizini);
    if (GConnection.Connected()) GConnection.disconnect();
    GConnection.setParams(Sirket_DB.params());
    GConnection.setParam(QStringLiteral("Database"), yol);
    GConnection.connect();
    db::Transaction tr(GConnection);
    tr.start();
    GConnection.execute(QStringLiteral("UPDATE CARI SET EFATURA_KULLAN=2, EFATURA_SENARYO=1, EFATURA_GONDTIPI=1 "
                                       "WHERE COALESCE(EFATURA_KULLAN, 0) = 0"),
                        {}, &tr);
    tr.commit();
    GConnection.disconnect();
}

QString VeritabaniYoluAl(const QString& Pattern, const QString& Kind, db::DataSet* Sirket, db::DataSet* Yil,
                         const QString& VeriDizini) {
    if (!Sirket && D_Sirket) Sirket = &D_Sirket->Sirket_Ds;
    if (!Yil && D_Sirket) Yil = &D_Sirket->SYil_Ds;
    QString kok = VeriDizini.isEmpty() && D_Sirket ? D_Sirket->VeriDizini : VeriDizini;
    QString klasor = Kind;
    const bool s = Kind == QLatin1String("S");
    if (s && Sirket && Yil)
        klasor = F(*Sirket, "SIRKETKODU").asString() + QLatin1Char('/') + QString::number(F(*Yil, "CYILI").asInteger()) +
                 QLatin1Char('/');
    if (s && Sirket && F(*Sirket, "VERIYOLU_KUL").asInteger() != 0) {
        kok = F(*Sirket, "VERIYOLU").asString();
        if (!kok.endsWith(QLatin1Char('/'))) kok += QLatin1Char('/');
    }
    return kok + QString(Pattern).replace(QStringLiteral("%s"), klasor);
}

void TD_Sirket::yilKurallari() {
    SYil_Ds.beforePost = [this](db::DataSet& ds) {
        db::Field& key = F(ds, "BLSYKODU");
        GenIdAta(NewKoduS_SQL, key, QStringLiteral("SIRKET_YIL_GEN"));
        if (F(ds, "BLSRKODU").isNull()) F(ds, "BLSRKODU").setValue(F(Sirket_Ds, "BLSIRKETKODU").value());
        if (F(ds, "YOL").isNull())
            F(ds, "YOL").setValue(VeriDizini + F(Sirket_Ds, "SIRKETKODU").asString() + QLatin1Char('/') +
                                  QString::number(F(ds, "CYILI").asInteger()));
    };
    SYil_Ds.afterPost = [this](db::DataSet&) {
        if (SilmeOnayiSor) VeriModuluCommit(Sirket_DB);
    };
    SYil_Ds.beforeDelete = [this](db::DataSet& ds) {
        const int y = F(ds, "CYILI").asInteger();
        if (F(Sirket_Ds, "BLSIRKETKODU").asFloat() == SeciliSirketKodu && y == SeciliCalismaYili)
            dur(S("Aktif olan çalışma yılı silinemez..."));
        if (!SilmeOnayiSor) return;
        if (ZtGenel1 && ZtGenel1->MesajGosterONAY(mtKayitSil) != 6) db::Abort();
        const QString hedef = tasimaHedefi(y);
        if (!klasorTasi(SirketKlasoru(y), hedef)) dur(S("Çalışma yılı klasörü taşınamadı: ") + SirketKlasoru(y));
        tasinanlar_ = {hedef};
    };
    SYil_Ds.afterDelete = [this](db::DataSet&) {
        if (!SilmeOnayiSor) return;
        VeriModuluCommit(Sirket_DB);
        if (!tasinanlar_.isEmpty() && ZtGenel1)
            ZtGenel1->MesajBilgi(S("Silinen çalışma yılı\r\n") + tasinanlar_.first() + QStringLiteral("\r\n") +
                                 S("klasörüne taşındı."));
        tasinanlar_.clear();
    };
    SYil_Ds.afterCancel = [this](db::DataSet&) { VeriModuluRollback(Sirket_DB); };
}

void TD_Sirket::yetkiKurallari() {
    Personel_Ds.afterScroll = [this](db::DataSet& ds) {
        if (LocateAktif) return;
        PerSirket_Ds.close();
        if (ds.state() == db::DataSetState::Insert || ds.isEmpty()) return;
        PerSirket_Ds.setSql(QStringLiteral("SELECT * FROM PERSONEL_SIRKET WHERE BLPRKODU=:BLPRKODU"));
        PerSirket_Ds.paramByName(QStringLiteral("BLPRKODU")).setValue(F(ds, "BLPRKODU").value());
        PerSirket_Ds.open();
    };
    auto personelDuzenle = [this](db::DataSet&) {
        if (Personel_Ds.active() && !Personel_Ds.editing() && !Personel_Ds.isEmpty()) Personel_Ds.edit();
    };
    PerSirket_Ds.beforeEdit = personelDuzenle;
    PerYetki_DS.beforeEdit = personelDuzenle;
    PerSirket_Ds.afterScroll = [this](db::DataSet& ds) {
        PerYetki_DS.close();
        if (ds.state() == db::DataSetState::Insert || ds.isEmpty()) return;
        PerYetki_DS.setSql(QStringLiteral("SELECT * FROM PERSONEL_YETKI WHERE BLPRKODU=:BLPRKODU"));
        PerYetki_DS.paramByName(QStringLiteral("BLPRKODU")).setValue(F(ds, "BLPSKODU").value());
        PerYetki_DS.open();
    };
    PerSirket_Ds.beforePost = [this](db::DataSet& ds) {
        GenIdAta(NewKoduS_SQL, F(ds, "BLPSKODU"), QStringLiteral("PERSONEL_SIRKET_GEN"));
        if (F(ds, "BLPRKODU").isNull()) F(ds, "BLPRKODU").setValue(F(Personel_Ds, "BLPRKODU").value());
        if (F(ds, "BLSRKODU").isNull()) F(ds, "BLSRKODU").setValue(F(Sirket_Ds, "BLSIRKETKODU").value());
        if (PerYetki_DS.editing()) PerYetki_DS.post();
    };
    PerSirket_Ds.afterPost = [this](db::DataSet& ds) {
        VeriModuluCommit(Sirket_DB);
        if (ds.afterScroll) ds.afterScroll(ds);
    };
    PerSirket_Ds.afterDelete = [this](db::DataSet&) { VeriModuluCommit(Sirket_DB); };
    PerSirket_Ds.afterCancel = [this](db::DataSet&) { VeriModuluRollback(Sirket_DB); };
    PerSirket_Ds.beforeDelete = [this](db::DataSet& ds) {
        if (!Sirket_Tr.active()) Sirket_Tr.start();
        Sirket_DB.execute(QStringLiteral("DELETE FROM PERSONEL_YETKI WHERE BLPRKODU = ?"), {F(ds, "BLPSKODU").value()},
                          &Sirket_Tr);
    };
    PerYetki_DS.afterInsert = [](db::DataSet& ds) { YetkiVarsayilanlari(ds); };
    PerYetki_DS.afterEdit = [](db::DataSet& ds) { F(ds, "DOVIZ_GOR").setValue(QStringLiteral("1")); };
    PerYetki_DS.beforePost = [this](db::DataSet& ds) {
        if (F(ds, "YETKILI_ONAY").asString() == QLatin1String("1")) F(ds, "YETKILI_GOR").setValue(QStringLiteral("1"));
        db::Field& key = F(ds, "BLPYKODU");
        GenIdAta(NewKoduS_SQL, key, QStringLiteral("PERSONEL_YETKI_GEN"));
        if (F(ds, "BLPRKODU").isNull()) F(ds, "BLPRKODU").setValue(F(PerSirket_Ds, "BLPSKODU").value());
    };
    PerYetki_DS.afterPost = [this](db::DataSet&) { VeriModuluCommit(Sirket_DB); };
    PerYetki_DS.afterDelete = [this](db::DataSet&) { VeriModuluCommit(Sirket_DB); };
}

bool TD_Sirket::Personel_Ara(const QString& UserName) {
    return Sirket_DB.scalar(QStringLiteral("SELECT COUNT(USERNAME) FROM PERSONEL WHERE USERNAME=?"), {UserName}).toInt() > 0;
}

void TD_Sirket::SirketProcYetkiVer(const QString& UserName) {
    for (const QString& p : Sirket_DB.procedureNames())
        Sirket_DB.execute(QStringLiteral("GRANT EXECUTE ON PROCEDURE ") + p.trimmed() + QStringLiteral(" TO ") + UserName,
                          {}, &Sirket_Tr);
}

void TD_Sirket::SirketProcYetkiKaldir(const QString& UserName) {
    for (const QString& p : Sirket_DB.procedureNames())
        Sirket_DB.execute(QStringLiteral("REVOKE EXECUTE ON PROCEDURE ") + p.trimmed() + QStringLiteral(" FROM ") +
                              UserName,
                          {}, &Sirket_Tr);
}

void ComboKullaniciAktar(QComboBox* Combo) {
    Combo->clear();
    Combo->addItem(QStringLiteral(" "));
    Combo->addItem(QStringLiteral("Yetkili"));
    if (!D_Sirket || !D_Sirket->Personel_Ds.active()) return;
    db::DataSet& p = D_Sirket->Personel_Ds;
    const db::Bookmark b = p.bookmark();
    p.disableControls();
    for (p.first(); !p.eof(); p.next()) Combo->addItem(F(p, "USERNAME").asString());
    if (p.bookmarkValid(b)) p.gotoBookmark(b);
    p.enableControls();
}
