#include "accessories/ZtNotifyClientU.h"

#include "accessories/K_NotifyGenelU.h"
#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>
#include <QThread>

TZtNotifyClient::TZtNotifyClient(QObject* AOwner) : TZtNotifyClientArayuz(AOwner) {
    Timer.setInterval(TimerAraligiMs);
    QObject::connect(&Timer, &QTimer::timeout, this, [this] { Poll(); });
}

TZtNotifyClient::~TZtNotifyClient() {
    yikiliyor_ = true;
    Timer.stop();
    if (worker_.joinable()) worker_.join();
    if (panelW_) delete panel_;
    qDeleteAll(NotifyList);
    NotifyList.clear();
}

void TZtNotifyClient::SetComponent(TZtGenelCmp* AZtGenel, db::Connection* AConnection, const QString& APrgKodu) {
    genel_ = AZtGenel;
    conn_ = AConnection;
    prgKodu_ = APrgKodu;
    if (!panelW_) panelW_ = panel_ = new TK_NotifyGenelF(this);
}

TK_NotifyGenelF* TZtNotifyClient::Panel() const { return panelW_ ? panel_ : nullptr; }

void TZtNotifyClient::SetEnabled(bool Value) {
    enabled_ = Value;
    if (Value) {
        Timer.start();
        Poll();
    } else {
        Timer.stop();
    }
}

void TZtNotifyClient::WorkerBekle() {
    while (calisiyor_) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    if (worker_.joinable()) worker_.join();
    QCoreApplication::processEvents();
}

QList<TNotifyItem> TZtNotifyClient::oku(db::Connection& C, const QDateTime& Tarih, const QString& Kullanici,
                                        const QString& PrgKodu, bool GorulmemisKosulu) {
    QList<TNotifyItem> sonuc;
    const QDateTime gun(Tarih.date(), QTime(0, 0));
    QString sql = QStringLiteral(
        "SELECT BLKODU, HABER_BASLIGI, HABER_ICERIGI, HABER_URL FROM HABER_NOTIFY WHERE HABER_TURU=1 "
        "AND (((BASLANGIC_TARIHI<=?) AND (BITIS_TARIHI>=?)) OR ((BASLANGIC_TARIHI IS NULL) AND (BITIS_TARIHI IS NULL))) ");
    QVariantList p = {gun, gun};
    if (GorulmemisKosulu) {
        sql += QStringLiteral(
            "AND ((POSITION(? IN ',' || COALESCE(GOSTERILEN_KULLANICILAR,'')) = 0) OR (BLKODU = (SELECT FIRST 1 BLKODU "
            "FROM HABER_NOTIFY WHERE BASLANGIC_TARIHI IS NOT NULL AND BITIS_TARIHI IS NOT NULL AND "
            "((BASLANGIC_TARIHI<=?) AND (BITIS_TARIHI>=?)) ORDER BY BASLANGIC_TARIHI DESC))) ");
        p << QStringLiteral(",%1,").arg(Kullanici) << gun << gun;
    }
    sql += QStringLiteral("AND ((COALESCE(PRG_KODU,'')='') OR (POSITION(? IN PRG_KODU) > 0)) ORDER BY BLKODU");
    p << QStringLiteral(",%1,").arg(PrgKodu);
    db::Transaction tr(C);
    db::TransactionGuard g(tr);
    db::Statement st(C, &tr);
    st.prepare(sql);
    st.setParams(p);
    st.execute();
    while (st.fetch()) {
        TNotifyItem i;
        i.Data = st.value(0).toString();
        i.ID = QStringLiteral("NEWS_") + i.Data;
        i.NotifyType = ntNews;
        i.Title = st.value(1).toString();
        i.Description = st.value(2).toString();
        i.URL = st.value(3).toString();
        sonuc.append(i);
    }
    g.commit();
    return sonuc;
}

void TZtNotifyClient::Poll() {
    if (calisiyor_ || !conn_ || !conn_->connected() || !genel_) return;
    if (worker_.joinable()) worker_.join();
    const QStringList parametreler = conn_->params();
    const QDateTime tarih = genel_->ServerDate.isValid() ? genel_->ServerDate : platform::now();
    const QString kullanici = genel_->LoginUserName, prg = prgKodu_;
    calisiyor_ = true;
    worker_ = std::thread([this, parametreler, tarih, kullanici, prg] {
        try {
            db::Connection w;
            w.setParams(parametreler);
            w.connect();
            const QList<TNotifyItem> liste = oku(w, tarih, kullanici, prg, true);
            w.disconnect();
            for (const TNotifyItem& i : liste) QMetaObject::invokeMethod(this, [this, i] { al(i, 0); }, Qt::QueuedConnection);
        } catch (const std::exception&) {
            // the next poll tries again
        }
        calisiyor_ = false;
    });
}

void TZtNotifyClient::TumHaberleriOku() {
    if (!conn_ || !conn_->connected() || !genel_) return;
    try {
        const QDateTime tarih = genel_->ServerDate.isValid() ? genel_->ServerDate : platform::now();
        for (TNotifyItem i : oku(*conn_, tarih, genel_->LoginUserName, prgKodu_, false)) {
            i.Silinen = true;
            al(i, 1);
        }
    } catch (const db::Error&) {
        // the full list shows what is there
    }
}

void TZtNotifyClient::AddNotify(TPNotifyItem Item, int Kind) {
    if (!Item) return;
    if (Item->NotifyType == ntNotify) Item->Silinen = false;
    const TNotifyItem kopya = *Item;
    delete Item;
    QMetaObject::invokeMethod(this, [this, kopya, Kind] { al(kopya, Kind); }, Qt::QueuedConnection);
}

void TZtNotifyClient::al(const TNotifyItem& Item, int Kind) {
    if (yikiliyor_ || FindNotify(Item.ID)) return;
    NotifyList.append(new TNotifyItem(Item));
    if (Kind != 1 && OnNotifyChange) OnNotifyChange();
}

TPNotifyItem TZtNotifyClient::FindNotify(const QString& ID) const {
    for (TPNotifyItem i : NotifyList)
        if (i->ID == ID) return i;
    return nullptr;
}

void TZtNotifyClient::DeleteNotify(const QString& ID) {
    TPNotifyItem i = FindNotify(ID);
    if (!i) return;
    if (Panel()) panel_->OgeCikti(i);
    NotifyList.removeOne(i);
    delete i;
    if (OnNotifyChange) OnNotifyChange();
}

void TZtNotifyClient::DeleteNotify(qint64 ID) { DeleteNotify(QStringLiteral("NEWS_%1").arg(ID)); }

void TZtNotifyClient::NotifyListClear(bool ATrigChange) {
    if (Panel()) panel_->Temizle();
    qDeleteAll(NotifyList);
    NotifyList.clear();
    if (ATrigChange && OnNotifyChange) OnNotifyChange();
}

int TZtNotifyClient::NotifyListCount() const {
    int n = 0;
    for (TPNotifyItem i : NotifyList)
        if (!i->Silinen) ++n;
    return n;
}

void TZtNotifyClient::NewsMarkUser(qint64 ID) {
    TPNotifyItem i = FindNotify(QStringLiteral("NEWS_%1").arg(ID));
    if (!i || i->Silinen || !conn_ || !conn_->connected() || !genel_) return;
    try {
        db::Transaction tr(*conn_);
        db::TransactionGuard g(tr);
        conn_->execute(QStringLiteral("UPDATE HABER_NOTIFY SET GOSTERILEN_KULLANICILAR = "
                                      "COALESCE(GOSTERILEN_KULLANICILAR,'') || ? || ',' WHERE BLKODU = ?"),
                       {genel_->LoginUserName, i->Data.toLongLong()}, &tr);
        g.commit();
    } catch (const db::Error&) {
        // not marked: the item comes again at the next poll
    }
}

void TZtNotifyClient::ShowNotifyPanel(const QRect& Pos) {
    if (!panelW_) panelW_ = panel_ = new TK_NotifyGenelF(this);
    panel_->Goster(Pos);
}

