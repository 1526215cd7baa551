#include "documents/common/BelgeModulu.h"

#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "documents/common/BelgeCalisma.h"
#include "documents/common/BelgeRutin.h"
#include "shell/generaldata/D_Genel.h"

namespace belge {

namespace {

QString T(const char* Metin) {
    const QString t = QString::fromUtf8(Metin);
    return ZtGenel1 ? ZtGenel1->_(t) : t;
}

QString metin(db::DataSet& d, const char* Alan) { return d.fieldByName(QString::fromLatin1(Alan)).asString(); }
bool evet(db::DataSet& d, const char* Alan) { return metin(d, Alan) == QLatin1String("1"); }

// A setting of AYAR; empty without the row or the column.
QString ayar(const char* Ad) {
    if (!D_Genel || !D_Genel->Ayar_Ds.active() || D_Genel->Ayar_Ds.isEmpty()) return {};
    const db::Field* f = D_Genel->Ayar_Ds.findField(QLatin1String(Ad));
    return f ? f->asString() : QString();
}

void acHepsi(db::DataSet& Baslik, const Tanim& T, const Detay* Bas, const Detay* Son) {
    const QString anahtar = QString::fromLatin1(T.Anahtar);
    const bool yok = !Baslik.active() || Baslik.state() == db::DataSetState::Insert || Baslik.isEmpty();
    const QString kosul = yok ? QStringLiteral("WHERE %1 IS NULL").arg(anahtar) : QStringLiteral("WHERE %1=:K").arg(anahtar);
    const QVariantList p = yok ? QVariantList{} : QVariantList{Baslik.fieldByName(anahtar).value()};
    for (const Detay* d = Bas; d != Son; ++d) {
        QString sql = QStringLiteral("SELECT * FROM %1\n").arg(QString::fromLatin1(d->Tablo)) + kosul;
        if (d->Sira) sql += QStringLiteral("\nORDER BY ") + QString::fromLatin1(d->Sira);
        ac(*d->Veri, sql, p);
    }
}

void bosalt(TZtMemoryData& t) {
    if (t.editing()) t.cancel();
    if (!t.active()) t.open();
    t.emptyDataSet();
}

} // namespace

Islem::Islem() = default;
Islem::~Islem() = default;

void Islem::al(bool BelgeModulu) { t_ = std::make_unique<TBelgeAktarimi>(D_Genel->Lumora_DB, BelgeModulu); }

void Islem::onayla() {
    if (auto t = std::move(t_)) t->Commit();
    else VeriModuluCommit(D_Genel->Lumora_DB);
}

void Islem::geriAl() {
    if (auto t = std::move(t_)) t->Rollback();
}

void Islem::birak() { t_.reset(); }

db::DataSet* BelgeModulu::DataSetBul(const QString& Ad) const {
    for (db::DataSet* d : adliVeriler_)
        if (d->name == Ad) return d;
    return nullptr;
}

void BelgeModulu::calistir(const QString& Sql, const QVariantList& Degerler) {
    komut_.close();
    komut_.setSql(Sql);
    for (int i = 0; i < Degerler.size(); ++i) komut_.params().at(i).setValue(Degerler[i]);
    komut_.execSql();
}

void BelgeModulu::belgeVerileri(db::DataSet& Baslik, std::initializer_list<Detay> Detaylar,
                                std::initializer_list<TZtMemoryData*> CalismaSeti) {
    baslik_ = &Baslik;
    detaylar_ = Detaylar;
    calismaSeti_ = CalismaSeti;
}

void BelgeModulu::detaylariAc() {
    if (baslik_) acHepsi(*baslik_, tanim_, detaylar_.data(), detaylar_.data() + detaylar_.size());
}

void BelgeModulu::calismaSetiniBosalt() {
    Bayrak y(yukleniyor_, true);
    for (TZtMemoryData* t : calismaSeti_) bosalt(*t);
}

QVariant BelgeModulu::silmeyeBasla(db::DataSet& d, bool FormAcik, TZtMemoryData& Satirlar) {
    if (FormAcik && Satirlar.active()) {
        Bayrak y(yukleniyor_, true);
        Satirlar.emptyDataSet();
    }
    const QVariant k = d.fieldByName(QString::fromLatin1(tanim_.Anahtar)).value();
    SilmeLoguYaz(QString::fromLatin1(tanim_.SilmeLogu), d);
    return k;
}

void BelgeModulu::satirlariHazirla(IBelgeFormu* Form, db::DataSet& Satirlar) {
    if (Form) Form->DBComboGRUBUExit();
    if (Satirlar.editing()) Satirlar.post();
    Bayrak y(yukleniyor_, true), s(SilmeOnayiSor, false);
    bosSatirlariSil(Satirlar);
}

void BelgeModulu::kayitBasarisiz() {
    kayit_.geriAl([this] { detaylariAc(); });
}

void BelgeModulu::silmeBasarisiz() {
    silme_.geriAl([this] { detaylariAc(); });
}

void detaylariAc(db::DataSet& Baslik, const Tanim& T, std::initializer_list<Detay> Detaylar) {
    acHepsi(Baslik, T, Detaylar.begin(), Detaylar.end());
}

void bosalt(std::initializer_list<TZtMemoryData*> Tablolar) {
    for (TZtMemoryData* t : Tablolar) bosalt(*t);
}

void kendiIslemleri(std::initializer_list<db::DataSet*> Detaylar) {
    for (db::DataSet* d : Detaylar) {
        d->afterPost = [](db::DataSet&) { VeriModuluCommit(D_Genel->Lumora_DB); };
        d->afterDelete = [](db::DataSet&) { VeriModuluCommit(D_Genel->Lumora_DB); };
        d->afterCancel = [](db::DataSet&) { VeriModuluRollback(D_Genel->Lumora_DB); };
    }
}

void baslikAnahtari(db::DataSet& d, db::DataSet& Baslik, const Tanim& T) {
    const QString anahtar = QString::fromLatin1(T.Anahtar);
    db::Field& f = d.fieldByName(anahtar);
    if (f.isNull() && Baslik.active()) f.setValue(Baslik.fieldByName(anahtar).value());
}

void dipnotAlanlari(db::DataSet& h, const char* AlinanOnEki, const char* VerilenOnEki) {
    for (int i = 1; i <= 5; ++i)
        h.addField(QStringLiteral("DIPNOT%1").arg(i), db::FieldType::String, 100, db::FieldKind::Calculated);
    h.onCalcFields = [AlinanOnEki, VerilenOnEki](db::DataSet& d) {
        const bool dipnot = evet(d, "DIPNOP_KUL");
        const bool alinan = metin(d, "GELEN_GIDEN") != QLatin1String("0");
        for (int i = 1; i <= 5; ++i) {
            const QByteArray kolon = QByteArray(alinan ? AlinanOnEki : VerilenOnEki) + "DIPNOT" + QByteArray::number(i);
            d.fieldByName(QStringLiteral("DIPNOT%1").arg(i)).setValue(dipnot ? ayar(kolon.constData()) : QVariant());
        }
    };
}

QString durumMetni(const QString& Durum, const char* IlkDurum) {
    if (Durum == QLatin1String("0")) return T(IlkDurum);
    if (Durum == QLatin1String("1")) return T("Muhasebelendi");
    if (Durum == QLatin1String("2")) return T("Onaylandı");
    if (Durum == QLatin1String("3")) return T("Arşivde");
    return {};
}

void listeAlanlari(db::DataSet& Liste, db::DataSet& Liste2, const bool& ListeAcik, const char* IlkDurum) {
    for (const char* n : {"GELEN_GIDEN2", "DVZKUL2", "KPBDVZ2"})
        Liste.addField(QString::fromLatin1(n), db::FieldType::Boolean, 0, db::FieldKind::Calculated);
    Liste.addField(QStringLiteral("FATURALANDI_C"), db::FieldType::String, 15, db::FieldKind::Calculated);
    Liste.onCalcFields = [&ListeAcik, IlkDurum](db::DataSet& d) {
        if (!ListeAcik) return;
        for (const char* n : {"GELEN_GIDEN", "DVZKUL", "KPBDVZ"})
            d.fieldByName(QString::fromLatin1(n) + QLatin1Char('2')).setValue(evet(d, n));
        d.fieldByName(QStringLiteral("FATURALANDI_C")).setValue(durumMetni(metin(d, "FATURALANDI"), IlkDurum));
    };
    Liste2.addField(QStringLiteral("GELEN_GIDEN2"), db::FieldType::Boolean, 0, db::FieldKind::Calculated);
    Liste2.addField(QStringLiteral("FATURALANDI2"), db::FieldType::String, 15, db::FieldKind::Calculated);
    Liste2.onCalcFields = [IlkDurum](db::DataSet& d) {
        d.fieldByName(QStringLiteral("GELEN_GIDEN2")).setValue(evet(d, "GELEN_GIDEN"));
        d.fieldByName(QStringLiteral("FATURALANDI2")).setValue(durumMetni(metin(d, "FATURALANDI"), IlkDurum));
    };
}

void ilkSayfadaOdakla(IBelgeFormu* Form, const char* Kontrol) {
    if (!Form) return;
    Form->Odakla(QStringLiteral("TabSheet1"));
    Form->Odakla(QString::fromLatin1(Kontrol));
}

void kartFiyati(db::DataSet& l, db::DataSet& h, db::DataSet& s, db::DataSet& Doviz, bool Alis, const char* KpbAlani) {
    auto al = [&](db::DataSet& hedef, const char* n, db::DataSet& kaynak, const char* k) {
        hedef.fieldByName(QString::fromLatin1(n)).setValue(kaynak.fieldByName(QString::fromLatin1(k)).value());
    };
    al(l, "CARI_ISK_ORAN", h, "CARI_ISK_ORAN");
    al(l, "ISK_ORAN_1", h, "ISK_ORAN1");
    al(l, "ISK_ORAN_2", h, "ISK_ORAN2");
    al(l, "ISK_ORAN_3", h, "ISK_ORAN3");
    static const char* const satis[] = {"FIYAT_SATIS1", "FIYAT_SATIS2", "FIYAT_SATIS3", "FIYAT_SATIS4"};
    const int liste = h.fieldByName(QStringLiteral("STOK_FIYAT")).asInteger();
    const char* kolon = Alis ? "FIYAT_ALIS" : satis[liste >= 1 && liste <= 4 ? liste - 1 : 0];
    if (evet(h, KpbAlani)) al(l, "KPB_FIYAT", s, kolon);
    else if (Doviz.active() && Doviz.locate(QStringLiteral("SIMGE"), s.fieldByName(QStringLiteral("DVZBRM")).value()))
        al(l, "DVZ_FIYAT", Doviz, kolon);
}

void bosSatirlariSil(db::DataSet& Satirlar) {
    const QString stok = QStringLiteral("BLSTKODU"), cinsi = QStringLiteral("CINSI");
    for (Satirlar.first(); !Satirlar.eof();) {
        if (Satirlar.fieldByName(stok).asFloat() < 1 && Satirlar.fieldByName(cinsi).asString().trimmed().isEmpty())
            Satirlar.remove();
        else
            Satirlar.next();
    }
}

QString numaraUret(const QString& Generator, const QString& OnEk, const QString& Basamak, const QString& SonEk,
                   const char* Hata) {
    QString neden;
    const qint64 n = GenIdAl(D_Genel->NewKodu_SQL, Generator, 1, &neden);
    if (n < 0) throw db::Error(T(Hata) + QLatin1Char(' ') + neden);
    return OnEk + NumaraSifirDoldur(QString::number(n), Basamak) + SonEk;
}

} // namespace belge
