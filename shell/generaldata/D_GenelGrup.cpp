// Rules of the country, city and district tree (GRUP, GRUP_ARA, GRUP_ALT;
// MODUL "ULKE"), linked by name: renames and deletions cascade down the tree
// in the same transaction as the row's own post or delete.
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/GrupKaynaklari.h"
#include "shell/services/HataYakala.h"
#include "shell/generaldata/K_GrupU.h"

#include "company/BelgeAktarimi.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "platform/db/Field.h"

#include <QComboBox>
#include <QFile>
#include <QSet>
#include <stdexcept>

namespace {

db::Field& f(db::DataSet& ds, const char* n) { return ds.fieldByName(QLatin1String(n)); }

QString T(const char* s) {
    const QString t = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(t) : t;
}

// The name as it was read (empty for a new row).
QString eskiAd(db::DataSet& ds) {
    const db::Field& a = f(ds, "GRUP_ADI");
    return ds.state() == db::DataSetState::Insert ? QString() : a.oldValue().toString();
}

// An empty name while its editor shows: the message at the editor's name edit.
void bosAdReddi(db::DataSet& ds, bool editorAcik) {
    if (editorAcik && f(ds, "GRUP_ADI").asString().trimmed().isEmpty()) {
        if (ZtGenel1)
            ZtGenel1->MesajBilgi(T("Eksik/Geçersiz bilgi girişi : ") + GrupAdiEtiketi(ds), 1, GrupAdiKutusu(ds));
        db::Abort();
    }
}

bool evet(const QString& s) { return ZtGenel1 && ZtGenel1->MesajYESNO(s) == mrYes; }
bool silmeOnayi() { return ZtGenel1 && ZtGenel1->MesajGosterONAY(mtKayitSil) == mrYes; }

} // namespace

void TD_Genel::grupKomutlariniCalistir() {
    // the row's post and its cascade commit together, or neither
    const QList<Komut> list = std::exchange(SQLList, {});
    try {
        for (const Komut& k : list) Lumora_DB.execute(k.Sql, k.Params);
        VeriModuluCommit(Lumora_DB);
    } catch (...) {
        if (Lumora_DB.Transaction().active()) Lumora_DB.Transaction().rollbackRetaining();
        for (TZtAdQuery* q : {&Grup_Ds, &GrupAra_Ds, &GrupAlt_Ds})
            if (q->active()) q->refresh();
        throw;
    }
}

void TD_Genel::grupKaynaklariniSil() {
    // only this module's rows (another D_Genel may have replaced them)
    for (const char* ad : {"D_Genel.Grup_S", "D_Genel.GrupAra_S"})
        if (const TGrupKaynagi* k = grup::KaynakAdiyla(QLatin1String(ad));
            k && (k->Kaynak == &Grup_S || k->Kaynak == &GrupAra_S))
            grup::KaynakSil(QLatin1String(ad));
}

void TD_Genel::grupKurallari() {
    const QString ulke = QStringLiteral("ULKE");
    constexpr int renk = 16314623;
    grup::KaynakKaydet({QStringLiteral("D_Genel.Grup_S"), &Grup_S, QStringLiteral("GRUP"), QStringLiteral("BLKODU"),
                        &GrupAra_S, QString::fromUtf8("Şehir Kayıtları"), renk, GrupEditoru::GrupAra});
    grup::KaynakKaydet({QStringLiteral("D_Genel.GrupAra_S"), &GrupAra_S, QStringLiteral("GRUP_ARA"),
                        QStringLiteral("BLKODU"), &GrupAlt_S, QString::fromUtf8("İlçe Kayıtları"), renk,
                        GrupEditoru::AltGrup});
    auto geriAl = [this](db::DataSet&) {
        SQLList.clear();
        VeriModuluRollback(Lumora_DB);
    };
    auto sonra = [this](db::DataSet&) { grupKomutlariniCalistir(); };
    for (TZtAdQuery* q : {&Grup_Ds, &GrupAra_Ds, &GrupAlt_Ds}) {
        q->afterPost = sonra;
        q->afterDelete = sonra;
        q->afterCancel = geriAl;
        q->beforeRefresh = [](db::DataSet& ds) { TZtGenelCmp::DataSetYenile(ds); };
    }

    // ---- countries
    Grup_Ds.beforePost = [this, ulke](db::DataSet& ds) {
        SQLList.clear();
        bosAdReddi(ds, GrupKartiAcik);
        f(ds, "MODUL").setValue(ulke);
        GenIdAta(NewKodu_SQL, f(ds, "BLKODU"), QStringLiteral("GRUP_GEN"));
        const QString yeni = f(ds, "GRUP_ADI").asString(), eski = eskiAd(ds);
        if (yeni == eski) return;
        SQLList << Komut{QStringLiteral("UPDATE GRUP_ARA SET UST_GRUP_ADI=? WHERE MODUL=? AND UST_GRUP_ADI=?"),
                         {yeni, ulke, eski}}
                << Komut{QStringLiteral("UPDATE GRUP_ALT SET UST_GRUP_ADI2=? WHERE MODUL=? AND UST_GRUP_ADI2=?"),
                         {yeni, ulke, eski}};
    };
    Grup_Ds.beforeInsert = [](db::DataSet& ds) {
        if (!GrupKartiAcik) return;
        if (QWidget* w = GrupAdiKutusu(ds)) w->setFocus();
    };
    Grup_Ds.beforeDelete = [this](db::DataSet& ds) {
        SQLList.clear();
        const QString ad = f(ds, "GRUP_ADI").asString(), modul = f(ds, "MODUL").asString();
        const int n = Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM GRUP_ARA WHERE UST_GRUP_ADI=? AND MODUL=?"),
                                       {ad, modul}).toInt();
        if (n > 0 && !evet(T("Bu grubu ait ara gruplar var!..\r\nBu grubu silerseniz tüm ara gruplar silinecektir.\r\n") +
                           T("Devam etmek istiyor musunuz?")))
            db::Abort();
        if (!silmeOnayi()) db::Abort();
        SQLList << Komut{QStringLiteral("DELETE FROM GRUP_ARA WHERE UST_GRUP_ADI=? AND MODUL=?"), {ad, modul}}
                << Komut{QStringLiteral("DELETE FROM GRUP_ALT WHERE UST_GRUP_ADI2=? AND MODUL=?"), {ad, modul}};
    };

    // ---- cities: their districts follow them within the same country
    GrupAra_Ds.beforePost = [this, ulke](db::DataSet& ds) {
        SQLList.clear();
        bosAdReddi(ds, GrupAraKartiAcik);
        f(ds, "MODUL").setValue(ulke);
        if (Grup_Ds.active() && !Grup_Ds.isEmpty()) f(ds, "UST_GRUP_ADI").setValue(f(Grup_Ds, "GRUP_ADI").asString());
        f(ds, "WEBDE_GORUNSUN").setValue(0);
        GenIdAta(NewKodu_SQL, f(ds, "BLKODU"), QStringLiteral("GRUP_ARA_GEN"));
        const QString yeni = f(ds, "GRUP_ADI").asString(), eski = eskiAd(ds);
        if (yeni == eski) return;
        SQLList << Komut{QStringLiteral("UPDATE GRUP_ALT SET UST_GRUP_ADI=? WHERE MODUL=? AND UST_GRUP_ADI=? "
                                        "AND UST_GRUP_ADI2=?"),
                         {yeni, ulke, eski, f(ds, "UST_GRUP_ADI").asString()}};
    };
    GrupAra_Ds.beforeDelete = [this](db::DataSet& ds) {
        SQLList.clear();
        const QString ad = f(ds, "GRUP_ADI").asString(), modul = f(ds, "MODUL").asString(),
                      ulkeAdi = f(ds, "UST_GRUP_ADI").asString();
        const int n = Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM GRUP_ALT WHERE UST_GRUP_ADI=? AND MODUL=? "
                                                      "AND UST_GRUP_ADI2=?"),
                                       {ad, modul, ulkeAdi}).toInt();
        if (n > 0 && !evet(T("Bu ara gruba ait alt gruplar var!..\r\nBu grubu silerseniz tüm alt gruplar silinecektir.\r\n") +
                           T("Devam etmek istiyor musunuz?")))
            db::Abort();
        if (!silmeOnayi()) db::Abort();
        SQLList << Komut{QStringLiteral("DELETE FROM GRUP_ALT WHERE UST_GRUP_ADI=? AND MODUL=? AND UST_GRUP_ADI2=?"),
                         {ad, modul, ulkeAdi}};
    };

    // ---- districts
    GrupAlt_Ds.beforePost = [this, ulke](db::DataSet& ds) {
        SQLList.clear();
        bosAdReddi(ds, AltGrupKartiAcik);
        f(ds, "MODUL").setValue(ulke);
        if (GrupAra_Ds.active() && !GrupAra_Ds.isEmpty()) {
            f(ds, "UST_GRUP_ADI").setValue(f(GrupAra_Ds, "GRUP_ADI").asString());
            f(ds, "UST_GRUP_ADI2").setValue(f(GrupAra_Ds, "UST_GRUP_ADI").asString());
        }
        f(ds, "WEBDE_GORUNSUN").setValue(0);
        GenIdAta(NewKodu_SQL, f(ds, "BLKODU"), QStringLiteral("GRUP_ALT_GEN"));
    };
    GrupAlt_Ds.beforeDelete = [this](db::DataSet&) {
        SQLList.clear();
        if (!silmeOnayi()) db::Abort();
    };
}

namespace {

void comboDoldur(QComboBox& c, const QString& sql, const QVariantList& params) {
    c.clear();
    if (c.inherits("TZtDBComboBox")) c.addItem(QStringLiteral(" "));
    TZtAdQuery& ds = D_Genel->Grup_Ds;
    ds.close();
    ds.setSql(sql);
    for (int i = 0; i < params.size(); ++i) ds.paramByName(QStringLiteral("P%1").arg(i + 1)).setValue(params[i]);
    ds.open();
    for (ds.first(); !ds.eof(); ds.next()) c.addItem(f(ds, "GRUP_ADI").asString());
    ds.close();
}

} // namespace

void ComboUlkeAktar(QComboBox& Combo) {
    comboDoldur(Combo, QStringLiteral("SELECT * FROM GRUP WHERE MODUL=:P1"), {QStringLiteral("ULKE")});
}
void ComboSehirAktar(QComboBox& Combo, const QString& Ulke) {
    comboDoldur(Combo,
                QStringLiteral("SELECT * FROM GRUP_ARA WHERE UPPER(UST_GRUP_ADI)=UPPER(CAST(:P1 AS VARCHAR(35) "
                               "CHARACTER SET WIN1254) COLLATE PXW_TURK) ORDER BY WEBDE_GORUNSUN DESC,GRUP_ADI"),
                {Ulke});
}
void ComboIlceAktar(QComboBox& Combo, const QString& Sehir, const QString& Ulke) {
    comboDoldur(Combo,
                QStringLiteral("SELECT * FROM GRUP_ALT WHERE UPPER(UST_GRUP_ADI)=UPPER(CAST(:P1 AS VARCHAR(35) "
                               "CHARACTER SET WIN1254) COLLATE PXW_TURK) AND UPPER(UST_GRUP_ADI2)=UPPER(CAST(:P2 AS "
                               "VARCHAR(35) CHARACTER SET WIN1254) COLLATE PXW_TURK) ORDER BY WEBDE_GORUNSUN DESC,"
                               "GRUP_ADI"),
                {Sehir, Ulke});
}

// ---- the default provinces and districts of Turkey

namespace {

const char* const kIller[] = {
    "Adana", "Adıyaman", "Afyon", "Ağrı", "Amasya", "Ankara", "Antalya", "Artvin", "Aydın", "Balıkesir", "Bilecik",
    "Bingöl", "Bitlis", "Bolu", "Burdur", "Bursa", "Çanakkale", "Çankırı", "Çorum", "Denizli", "Diyarbakır",
    "Edirne", "Elazığ", "Erzincan", "Erzurum", "Eskişehir", "Gaziantep", "Giresun", "Gümüşhane", "Hakkari", "Hatay",
    "Isparta", "Mersin", "İstanbul", "İzmir", "Kars", "Kastamonu", "Kayseri", "Kırklareli", "Kırşehir", "Kocaeli",
    "Konya", "Kütahya", "Malatya", "Manisa", "Kahramanmaraş", "Mardin", "Muğla", "Muş", "Nevşehir", "Niğde", "Ordu",
    "Rize", "Sakarya", "Samsun", "Siirt", "Sinop", "Sivas", "Tekirdağ", "Tokat", "Trabzon", "Tunceli", "Şanlıurfa",
    "Uşak", "Van", "Yozgat", "Zonguldak", "Aksaray", "Bayburt", "Karaman", "Kırıkkale", "Batman", "Şırnak", "Bartın",
    "Ardahan", "Iğdır", "Yalova", "Karabük", "Kilis", "Osmaniye", "Düzce"};

} // namespace

// the resource of a static library is registered by hand (outside any namespace)
static void kaynaklariYukle() { Q_INIT_RESOURCE(shell); }

QStringList VarsayilanIller() {
    QStringList l;
    for (const char* il : kIller) l << QString::fromUtf8(il);
    return l;
}

QStringList VarsayilanIlceler() {
    kaynaklariYukle();
    QFile f(QStringLiteral(":/shell/ilceler.txt"));
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(QStringLiteral("İlçe listesi bulunamadı.").toStdString());
    QStringList l;
    for (QString s : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        s.remove(QLatin1Char('\t'));
        if (s.contains(QLatin1Char('|'))) l << s.trimmed();
    }
    return l;
}

int TD_Genel::IlleriAktar(const QString& Ulke, const std::function<void()>& Adim) {
    const QString ulke = QStringLiteral("ULKE");
    // what the country already has, read once
    QSet<QString> iller, ilceler;
    {
        TZtAdQuery q(Lumora_DB);
        q.setSql(QStringLiteral("SELECT GRUP_ADI FROM GRUP_ARA WHERE MODUL='ULKE' AND UST_GRUP_ADI=:P1"));
        q.paramByName(QStringLiteral("P1")).setValue(Ulke);
        for (q.open(); !q.eof(); q.next()) iller.insert(q.field(0).asString());
        q.close();
        q.setSql(QStringLiteral("SELECT UST_GRUP_ADI, GRUP_ADI FROM GRUP_ALT WHERE MODUL='ULKE' AND UST_GRUP_ADI2=:P1"));
        q.paramByName(QStringLiteral("P1")).setValue(Ulke);
        for (q.open(); !q.eof(); q.next()) ilceler.insert(q.field(0).asString() + QLatin1Char('|') + q.field(1).asString());
    }
    QList<Komut> komutlar;
    for (const QString& il : VarsayilanIller()) {
        if (iller.contains(il)) continue;
        iller.insert(il);
        komutlar << Komut{QStringLiteral("INSERT INTO GRUP_ARA (BLKODU,GRUP_ADI,MODUL,UST_GRUP_ADI,WEBDE_GORUNSUN) "
                                         "VALUES(GEN_ID(GRUP_ARA_GEN,1),?,?,?,0)"),
                          {il, ulke, Ulke}};
    }
    for (const QString& satir : VarsayilanIlceler()) {
        const int bol = satir.indexOf(QLatin1Char('|'));
        const QString il = satir.left(bol), ilce = satir.mid(bol + 1);
        if (Adim) Adim();
        if (ilceler.contains(il + QLatin1Char('|') + ilce)) continue;
        ilceler.insert(il + QLatin1Char('|') + ilce);
        komutlar << Komut{QStringLiteral("INSERT INTO GRUP_ALT (BLKODU,GRUP_ADI,MODUL,UST_GRUP_ADI,UST_GRUP_ADI2,"
                                         "WEBDE_GORUNSUN) VALUES(GEN_ID(GRUP_ALT_GEN,1),?,?,?,?,0)"),
                          {ilce, ulke, il, Ulke}};
    }
    try {
        for (const Komut& k : komutlar) Lumora_DB.execute(k.Sql, k.Params);
        VeriModuluCommit(Lumora_DB);
    } catch (...) {
        VeriModuluRollback(Lumora_DB);
        throw;
    }
    return int(komutlar.size());
}
