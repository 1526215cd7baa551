#include "company/D_TSGSirket.h"

#include "company/TessaroSirketGenel.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"

namespace {

void openWith(TZtAdQuery& q, const QString& sql, const QVariantList& params) {
    q.close();
    q.setSql(sql);
    for (int i = 0; i < params.size(); ++i) q.params()[i].setValue(params[i]);
    q.open();
}

} // namespace

TD_TSGSirket::TD_TSGSirket(TTessaroSirketGenel* ATSG)
    : ZtTSG(ATSG), Sirket_Q(Sirket_DB), SirketTumu_Q(Sirket_DB), Yil_Q(Sirket_DB), Sube_Q(Sirket_DB), Ayar_Q(Sirket_DB),
      Personel_Q(Sirket_DB), Personel2_Q(Sirket_DB), Muhasebeci_Q(Sirket_DB), Sirket2_Q(Sirket_DB), Genel_Q(Sirket_DB),
      Yil2_Q(Sirket_DB) {
    Ayar_Q.setSql(QStringLiteral("SELECT * FROM AYAR"));
    Ayar_Q.afterPost = [this](db::DataSet&) { Sirket_DB.Transaction().commitRetaining(); };
    Personel2_Q.setSql(QStringLiteral("SELECT * FROM PERSONEL WHERE BLKODU=:P1"));
    Muhasebeci_Q.setSql(QStringLiteral("SELECT * FROM MUHASEBECI WHERE ADI_SOYADI=:P1 "));
    Sirket2_Q.setSql(QStringLiteral("SELECT * FROM SIRKET WHERE BLKODU=:P1"));
    Sirket_Q.afterScroll = [this](db::DataSet&) { SirketRowChanged(); };
    Sirket_Q.afterOpen = [this](db::DataSet&) { SirketRowChanged(); };
}

TD_TSGSirket::~TD_TSGSirket() {
    Sirket_Q.afterScroll = nullptr;
    Sirket_Q.afterOpen = nullptr;
}

void TD_TSGSirket::Connect() {
    Sirket_DB.SetConnected(true);
    Ayar_Q.open();
}

void TD_TSGSirket::OpenSirket(const QString& Sql, const QVariantList& Params) {
    openWith(SirketTumu_Q, Sql, Params);
    openWith(Sirket_Q, Sql, Params);
}

QString TD_TSGSirket::MuhTipiText() const {
    const db::Field& f = Sirket_Q.fieldByName(QStringLiteral("MUH_TIPI"));
    if (f.isNull()) return {};
    const QString t = f.asInteger() == 1 ? QStringLiteral("G.Muhasebe") : QStringLiteral("D.Beyan");
    return ZtTSG->ZtGenel ? ZtTSG->ZtGenel->_(t) : t;
}

void TD_TSGSirket::SirketRowChanged() {
    TZtTessaroGenelCmp& g = *ZtTSG->ZtGenel;
    const qint64 key = Sirket_Q.active() && !Sirket_Q.isEmpty() ? Sirket_Q.fieldByName(QStringLiteral("BLKODU")).asLargeInt() : 0;
    if (key > 0) {
        if (g.Yetkili) {
            openWith(Yil_Q, QStringLiteral("SELECT * FROM SIRKET_YIL WHERE BLMASKODU=:P1 ORDER BY CALISMA_YILI"), {key});
        } else {
            openWith(Yil_Q,
                     QStringLiteral("SELECT Y.* FROM SIRKET_YIL Y WHERE Y.BLMASKODU=:P1 AND EXISTS (SELECT 1 FROM "
                                    "PERSONEL_YETKI P WHERE P.BLPERSONELKODU=:P2 AND P.BLSIRKETKODU=:P3 AND "
                                    "(COALESCE(P.CALISMA_YILI_YETKISI,'')='' OR P.CALISMA_YILI_YETKISI LIKE '%' || "
                                    "CAST(Y.CALISMA_YILI AS VARCHAR(10)) || '%')) ORDER BY Y.CALISMA_YILI"),
                     {key, g.PersonelBlKodu, key});
        }
        Yil_Q.last();
        QString sql = QStringLiteral("SELECT * FROM SUBE WHERE BLSRKODU=:P1");
        QVariantList params{key};
        if (g.TessaroVersion != TesVrs7) sql += QStringLiteral(" AND AKTIF=1");
        if (g.TessaroVersion == TesVrs9 && g.OffLineMode) {
            const qint64 user = g.Yetkili ? 0 : g.PersonelBlKodu;
            sql += QStringLiteral(" AND KULLANICILAR_OFFLINE LIKE :P2");
            params << QStringLiteral("%(") + QString::number(user) + QStringLiteral(")%");
        } else if (!g.Yetkili) {
            sql += QStringLiteral(" AND KULLANICILAR LIKE :P2");
            params << QLatin1Char('%') + g.LoginUserName + QStringLiteral("|%");
        }
        openWith(Sube_Q, sql + QStringLiteral(" ORDER BY SUBE_KODU"), params);
        ZtTSG->SubeList.clear();
        for (Sube_Q.first(); !Sube_Q.eof(); Sube_Q.next())
            ZtTSG->SubeList << Sube_Q.fieldByName(QStringLiteral("SUBE_KODU")).asString();
        Sube_Q.first();
        if (g.Yetkili) {
            ZtTSG->SubeListAll = ZtTSG->SubeList;
        } else {
            openWith(Genel_Q, QStringLiteral("SELECT SUBE_KODU FROM SUBE WHERE BLSRKODU=:P1 ORDER BY SUBE_KODU"), {key});
            ZtTSG->SubeListAll.clear();
            for (Genel_Q.first(); !Genel_Q.eof(); Genel_Q.next())
                ZtTSG->SubeListAll << Genel_Q.fieldByName(QStringLiteral("SUBE_KODU")).asString();
            Genel_Q.close();
        }
        if (SirketTumu_Q.active()) SirketTumu_Q.locate(QStringLiteral("BLKODU"), key);
    } else {
        Yil_Q.close();
        Sube_Q.close();
    }
    g.SubeSayisi = Sirket_DB.Connected()
                       ? Sirket_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM SUBE WHERE BLSRKODU=?"), {key}).toInt()
                       : 0;
}
