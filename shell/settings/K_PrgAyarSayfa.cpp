// The 26 pages of the program settings form.
#include "shell/settings/K_PrgAyarU.h"

#include "platform/db/DataSource.h"
#include "shell/settings/AyarListeleri.h"
#include "shell/generaldata/D_Genel.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtDBNavigator.h"
#include "ui/controls/ZtHotKey.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Captions are UTF-8 literals; decoding them as Latin-1 would garble the Turkish letters. Column
// and object names are plain ASCII and go through the Latin-1 conversions instead.
QString U(const char* s) { return QString::fromUtf8(s); }

QStringList liste(std::initializer_list<const char*> l) {
    QStringList r;
    for (const char* s : l) r << U(s);
    return r;
}

// These captions are also data: the default for the zero-fill columns is the text "5 Basamağa
// tamamla". Rewording an entry would leave rows already stored without a matching choice.
const QStringList& sifirDoldurma() {
    static const QStringList l = liste({"Soluna Sıfır ekleme", "3 Basamağa tamamla", "4 Basamağa tamamla",
                                        "5 Basamağa tamamla", "6 Basamağa tamamla", "7 Basamağa tamamla",
                                        "8 Basamağa tamamla", "9 Basamağa tamamla"});
    return l;
}

// "Yok", "1 Basamak" … with the values "0" …
QStringList hassasiyet(int enCok) {
    // Builds enCok + 1 captions, the same count as sayilar(enCok), because hassas() pairs the two
    // lists by position: for 5 the entry at index 2 is "2 Basamak" and its value "2".
    QStringList l{QStringLiteral("Yok")};
    for (int i = 1; i <= enCok; ++i) l << QStringLiteral("%1 Basamak").arg(i);
    return l;
}
QStringList sayilar(int enCok) {
    QStringList l;
    for (int i = 0; i <= enCok; ++i) l << QString::number(i);
    return l;
}

} // namespace

// Builds the controls of one container; every bound control is named after
// its AYAR column.
class TAyarSayfaKurucu {
public:
    // Takes the form, the parent for new widgets and the layout they go into. The builder owns
    // none of them; grup() and satir() return a further builder for the nested container, so a
    // page is written as a chain of containers.
    TAyarSayfaKurucu(TK_PrgAyarF& f, QWidget* w, QBoxLayout* l) : f_(f), w_(w), l_(l) {}

    QWidget* w() const { return w_; }

    TAyarSayfaKurucu grup(const QString& baslik, const char* ad = nullptr, bool yatay = false) {
        auto* g = new QGroupBox(baslik, w_);
        if (ad) g->setObjectName(QString::fromLatin1(ad));
        l_->addWidget(g);
        // The cast gives the conditional a common type; the two layout classes do not convert to
        // each other. The layout is installed on the group by its constructor, so later controls
        // land inside the frame.
        QBoxLayout* l = yatay ? static_cast<QBoxLayout*>(new QHBoxLayout(g)) : new QVBoxLayout(g);
        return {f_, g, l};
    }
    // A row of controls side by side.
    TAyarSayfaKurucu satir(const char* ad = nullptr) {
        auto* r = new QWidget(w_);
        if (ad) r->setObjectName(QString::fromLatin1(ad));
        auto* l = new QHBoxLayout(r);
        // Without the zero margins a row would be indented against controls that are added to the
        // same container directly.
        l->setContentsMargins(0, 0, 0, 0);
        l_->addWidget(r);
        return {f_, r, l};
    }
    // Adds stretch after the last control, so call it last: in a row it keeps the controls
    // together at the left, on a page at the top.
    void son() { l_->addStretch(); }

    QLabel* etiket(const QString& t, const char* ad = nullptr) {
        auto* e = new QLabel(t, w_);
        if (ad) e->setObjectName(QString::fromLatin1(ad));
        l_->addWidget(e);
        return e;
    }
    TsDBCheckBox* kutu(const QString& baslik, const QString& kolon) {
        auto* c = new TsDBCheckBox(w_);
        c->setText(baslik);
        // The stored texts for ticked and unticked. They have to be the same "1" and "0" that
        // varsayilanlar() writes.
        c->ValueChecked = QStringLiteral("1");
        c->ValueUnchecked = QStringLiteral("0");
        bagla(c, c, kolon);
        return c;
    }
    TsDBRadioGroup* secim(const QString& baslik, const QString& kolon, const QStringList& ogeler,
                          const QStringList& degerler = {}) {
        auto* r = new TsDBRadioGroup(w_);
        r->setTitle(baslik);
        // Values pair with the items by position. When none are given, as for PR_ORAN, there is no
        // separate code for an item, and the default of that column is a caption, "1/100".
        r->Values = degerler;
        r->SetItems(ogeler);
        bagla(r, r, kolon);
        return r;
    }
    TsDBRadioGroup* kpbDoviz(const QString& baslik, const QString& kolon) {
        // KPB is stored as "1" and Döviz as "0", so the default "1" of the columns ending in
        // KPBDVZ selects KPB.
        return secim(baslik, kolon, liste({"KPB", "Döviz"}), {QStringLiteral("1"), QStringLiteral("0")});
    }
    TsDBRadioGroup* hassas(const QString& baslik, const QString& kolon, int enCok) {
        // Example: KUR_HASS is built with 7, which gives the values "0" to "7", and its default 4
        // falls on "4 Basamak".
        return secim(baslik, kolon, hassasiyet(enCok), sayilar(enCok));
    }
    TsDBComboBox* acilir(const QString& kolon, const QStringList& ogeler, bool sadeceSecim = true,
                         const QString& ad = {}) {
        auto* c = new TsDBComboBox(w_);
        // The list cannot be typed into, whatever sadeceSecim says; that argument just decides
        // whether the combo is also entered in the form's SadeceSecim list. An empty ogeler leaves
        // the list to be filled later, which for desks, banks, warehouses and service kinds is the
        // work of ayarliste.
        c->setEditable(false);
        c->addItems(ogeler);
        if (sadeceSecim) f_.SadeceSecim << c;
        bagla(c, c, kolon, ad);
        return c;
    }
    TsDBEdit* edit(const QString& kolon, int enCok = 0, const QString& ad = {}) {
        auto* e = new TsDBEdit(w_);
        bagla(e, e, kolon, ad);
        // A limit of 0 means that no length is set here. With a limit the field is also made
        // narrow, for the two-character counts that stand inside a sentence.
        if (enCok > 0) {
            e->setMaxLength(enCok);
            e->setMaximumWidth(40);
        }
        return e;
    }
    // Label, edit, and an optional text after it.
    TsDBEdit* etiketliEdit(const QString& etiket_, const QString& kolon, const QString& sonra = {}, int enCok = 0) {
        // The row is a builder of its own, so label, edit and trailing text stand side by side
        // while the caller's container grows by one line. An empty label is left out.
        TAyarSayfaKurucu r = satir();
        if (!etiket_.isEmpty()) r.etiket(etiket_);
        TsDBEdit* e = r.edit(kolon, enCok);
        if (!sonra.isEmpty()) r.etiket(sonra);
        r.son();
        return e;
    }
    TsDBComboBox* etiketliListe(const QString& etiket_, const QString& kolon, const QStringList& ogeler,
                                bool sadeceSecim = true) {
        TAyarSayfaKurucu r = satir();
        r.etiket(etiket_);
        TsDBComboBox* c = r.acilir(kolon, ogeler, sadeceSecim);
        r.son();
        return c;
    }
    // The read-only field of a generator and its change button.
    void uretec(const QString& etiket_, const char* ad) {
        const TAyarUreteci* u = nullptr;
        // Looks the generator up by its text; comparing the two const char pointers directly would
        // compare addresses.
        for (const TAyarUreteci& x : AyarUretecleri())
            if (QLatin1String(x.Ad) == QLatin1String(ad)) u = &x;
        // The name must be one of AyarUretecleri(), because the tooltip below is read through u.
        Q_ASSERT(u);
        TAyarSayfaKurucu r = satir();
        // Label, field and button take their object names from the generator: CARIKODU_GEN gives
        // Lbl_CARIKODU_GEN, Gen_CARIKODU_GEN and SpBtn_CARIKODU_GEN. The temporary byte array
        // lasts until etiket() has copied the text.
        r.etiket(etiket_, (QByteArray("Lbl_") + ad).constData());
        auto* e = new QLineEdit(r.w_);
        e->setObjectName(QStringLiteral("Gen_") + QLatin1String(ad));
        // The field is not bound to a settings column, since the number belongs to the generator.
        // It is read-only so that a change has to go through the button beside it.
        e->setReadOnly(true);
        r.l_->addWidget(e);
        auto* b = new QToolButton(r.w_);
        b->setObjectName(QStringLiteral("SpBtn_") + QLatin1String(ad));
        b->setText(QStringLiteral("..."));
        b->setToolTip(U(u->Ipucu));
        r.l_->addWidget(b);
        const QString gen = QLatin1String(ad);
        QObject::connect(b, &QToolButton::clicked, &f_, [this, gen] { Eylem([this, gen] { f_.SpBtnCRClick(gen); }); });
        r.son();
    }
    // Flag, next number, zero fill, prefix and suffix of one numbering series.
    struct Numara {
        // Pages fill this struct by position in a brace list. The first nine members are strings,
        // so reordering them still compiles but swaps captions and columns.
        QString bayrak, sonraki, basamak, basEk, sonEk;  // captions
        QString kBayrak, kBasamak, kBasEk, kSonEk;       // columns
        const char* uretec;
        // The last member may be left out of the brace list; the transport page is the one that
        // sets it to false.
        bool basamakSadeceSecim = true;
    };
    // Adds the five rows of a series in reading order. The next number shown is that of the
    // generator; the number columns of the defaults, such as CRNO, get no control.
    void numaraSatiri(const Numara& n) {
        kutu(n.bayrak, n.kBayrak);
        uretec(n.sonraki, n.uretec);
        etiketliListe(n.basamak, n.kBasamak, sifirDoldurma(), n.basamakSadeceSecim);
        etiketliEdit(n.basEk, n.kBasEk);
        etiketliEdit(n.sonEk, n.kSonEk);
    }
    QPushButton* dugme(const QString& baslik, const char* ad, const QString& ipucu = {}) {
        auto* b = new QPushButton(baslik, w_);
        b->setObjectName(QString::fromLatin1(ad));
        // In a dialog, Qt makes push buttons auto-default, and Enter in a field could then press
        // one of them. No click is connected here: the button is returned and carries its object
        // name, so the form can find it.
        b->setAutoDefault(false);
        if (!ipucu.isEmpty()) b->setToolTip(ipucu);
        l_->addWidget(b);
        return b;
    }

    // The control is passed twice, as its own type for the data calls and as a QWidget for name
    // and layout, because the bound classes are reached through a template and not a shared base.
    // D_Genel must exist before any page is built.
    template <class T> void bagla(T* c, QWidget* w, const QString& kolon, const QString& ad = {}) {
        // A second control on the same column needs a name of its own, such as SEKTOR_Liste beside
        // SEKTOR; otherwise a search by object name could return either.
        w->setObjectName(ad.isEmpty() ? kolon : ad);
        c->SetDataField(kolon);
        c->SetDataSource(&D_Genel->Ayar_S);
        l_->addWidget(w);
    }

    TK_PrgAyarF& f_;
    QWidget* w_;
    QBoxLayout* l_;
};

namespace {

using K = TAyarSayfaKurucu;

void cariKart(K& k) {
    K g = k.grup(U(" Cari Kart "));
    // Captions first, then the columns in the order flag, zero fill, prefix and suffix, then the
    // generator.
    g.numaraSatiri({U("Cari Kodunu Otomatik Ver"), U("Verilmeye Hazır Cari Kodu"), U("Basamak Sayısı"),
                    U("Cari Kodu Başına Ekle"), U("Cari Kodu Sonuna Ekle"), "CROTONO", "CRBASSAYI", "CRBASEK", "CRSONEK",
                    "CARIKODU_GEN"});
    k.grup(U(" Bakiyelerde ")).kutu(U("KPB ve Döviz hareketleri toplamlarını ayır"), "CRTOPKD");
}

void cariHareket(K& k) {
    K g = k.grup(QString());
    g.numaraSatiri({U("Evrak Numarasını Otomatik Ver"), U("Verilmeye Hazır Evrak No"), U("Basamak Sayısı"),
                    U("Evrak No  Başına Ekle"), U("Evrak No Sonuna Ekle"), "CHOTONO", "CHBASSAYI", "CHBASEK", "CHSONEK",
                    "CARIHRKODU_GEN"});
    K v = k.grup(U(" Varsayılan değerler "));
    K d = v.grup(U(" Döviz "));
    d.kutu(U("Döviz İşlemi Kullan"), "CHDVZKUL");
    d.kpbDoviz(U(" Standart Seçili "), "CHKPBDVZ");
    d.kutu(U("Döviz Hesabına İşle"), "CHDVZ_HES_ISLE");
    // The items come from the shared movement list, so this page offers the same kinds as the
    // movement form. The default "Nakit" is stored as text.
    v.etiketliListe(U("İşlem Türü"), "CH_IS_TURU", CariBorcIslemTurleri());
    // "1" stands for Borç and "0" for Alacak, so the default "0" selects Alacak.
    v.secim(U(" Tutar Türü "), "CH_TUTAR_TURU", liste({"Borç", "Alacak"}), {"1", "0"});
    k.dugme(U("Değişen Cari bilgilerini, Cari Hareketlere Aktar"), "BtnCariAktar",
            U("Daha önceden kaydedilen cari hareketlerini, cari bölümünden bazı alanların değişmesi durumunda "
              "filtreleme yapamayabilirsiniz.\nBunları düzenlemek için tıklayın."))
        ->setEnabled(false);
}

void stokKart(K& k) {
    K g = k.grup(U(" Stok Kart "));
    g.numaraSatiri({U("Stok Kodunu Otomatik Ver "), U("Verilmeye Hazır Stok Kodu"), U("Basamak Sayısı"),
                    U("Stok Kodu Başına Ekle"), U("Stok Kodu Sonuna Ekle"), "STOTONO", "STBASSAYI", "STBASEK", "STSONEK",
                    "STOKKODU_GEN"});
    k.grup(U(" Bakiyelerde ")).kutu(U("KPB ve Döviz hareketleri toplamlarını ayır"), "STTOPKD");
    k.kutu(U("Barkod Kullan"), "BARKOD_KUL");
    K b = k.grup(QString(), "GrpBarkod");
    b.kutu(U("Barkod Kodunu Otomatik Ver"), "BARKOD_OTONO");
    b.uretec(U("Verilmeye Hazır Barkod No"), "BARKODNO_GEN");
    // The code is the position in the list; the default 0 is "Sadece Numara".
    b.secim(U(" Barkod Tipi "), "BARKOD_TIPI", liste({"Sadece Numara", "EAN", "UPC", "Code39"}), {"0", "1", "2", "3"});
    b.kutu(U("Kontrol Numarası Oluştur (Checksum)"), "BARKOD_CHECKSUM");
    b.etiketliEdit(U("EAN Ülke Kodu"), "BARKOD_EANULKE");
    b.dugme(QStringLiteral("..."), "BtnBarkodTipleri", U("Elektronik Terazi için Barkod Tipleri"))->setEnabled(false);
    K l = k.grup(U("Stok Fiyat Loglama"));
    K r = l.satir();
    r.etiket(U("Loglama Türü"));
    // A plain combo that bears the column name without being bound: nothing here moves its value
    // to or from Ayar_Ds, so the form has to load and store it through this pointer.
    k.f_.CmbFiyatLogTuru = new QComboBox(r.w());
    k.f_.CmbFiyatLogTuru->setObjectName(QStringLiteral("STOK_FIYAT_LOG_TURU"));
    k.f_.CmbFiyatLogTuru->addItems(liste({"Hayır", "Alış Fiyatı", "Satış Fiyatı", "Tümü"}));
    r.l_->addWidget(k.f_.CmbFiyatLogTuru);
    k.f_.SadeceSecim << k.f_.CmbFiyatLogTuru;
    r.son();
    l.etiketliEdit(U("Loglama Süresi"), "STOK_FIYAT_LOG_ARALIGI");
    k.kutu(U("Depo Bölümünü Kullan"), "DEPOKUL");
    // Created without items; the warehouse names come from the filler registered for Liste::Depo.
    // Without one, just the stored value is shown.
    k.grup(QString(), "GrpDepo").etiketliListe(U("Varsayılan Depo"), "ST_DEPO", {});
    K h = k.satir();
    // The upper limits differ: 5 places for both quantities, 7 for the unit price. The defaults 2,
    // 3 and 2 lie inside them.
    h.hassas(U(" Miktar Hassasiyet "), "MIKTAR_HAS", 5);
    h.hassas(U(" 2.Birim Hassasiyet "), "BIRIM2_HAS", 5);
    h.hassas(U(" Stok Birim Fiyat Hassasiyeti "), "STOKFIYAT_HAS", 7);
}

void stokHareket(K& k) {
    K g = k.grup(QString());
    g.numaraSatiri({U("Evrak Numarasını Otomatik Ver"), U("Verilmeye Hazır Evrak No"), U("Basamak Sayısı"),
                    U("Evrak No  Başına Ekle"), U("Evrak No Sonuna Ekle"), "SHOTONO", "SHBASSAYI", "SHBASEK", "SHSONEK",
                    "STOKHRKODU_GEN"});
    K v = k.grup(U(" Varsayılan değerler "));
    K d = v.grup(U(" Döviz "));
    d.kutu(U("Döviz İşlemi Kullan"), "SHDVZKUL");
    d.kpbDoviz(U(" Standart Seçili "), "SHKPBDVZ");
    d.kutu(U("Döviz Hesabına İşle"), "SHDVZ_HSISLE");
    v.grup(U(" Depo ")).kutu(U("Depo Kullan"), "SHDEPOKUL");
    // The same coding as on the current-account page, here with "1" for Giriş and "0" for Çıkış.
    v.secim(U(" Tutar Türü "), "SH_TUTAR_TURU", liste({"Giriş", "Çıkış"}), {"1", "0"});
    K s = k.grup(U(" Seri No "));
    // Three independent flags, not a choice of one: any combination of day, month and year can be
    // stored. The defaults 0, 0 and 1 use the year alone.
    s.kutu(U("Gün"), "SERI_GUN");
    s.kutu(U("Ay"), "SERI_AY");
    s.kutu(U("Yıl"), "SERI_YIL");
    s.kutu(U("Fatura Girişlerinde Seri No girilip girilmediğini kontrol et"), "SERINO_FATKONT");
    k.grup(U(" Stok Hareket Ayarları ")).kutu(U("Stok Alış Fiyatlarını otomatik olarak değiştir"), "STOKHR_ALISFYDEG");
    k.dugme(U("Değişen Stok bilgilerini, Stok Hareketlere Aktar"), "BtnStokAktar",
            U("Daha önceden kaydedilen stok hareketlerini, stok bölümünden bazı alanların değişmesi durumunda "
              "filtreleme yapamayabilirsiniz.\nBunları düzenlemek için tıklayın."))
        ->setEnabled(false);
}

void uretim(K& k) {
    k.grup(U(" Üretim Kartı "))
        .numaraSatiri({U("Üretim Kodunu Otomatik Ver"), U("Verilmeye Hazır Üretim Kodu"), U("Basamak Sayısı"),
                       U("Üretim Kodu  Başına Ekle"), U("Üretim Kodu Sonuna Ekle"), "URT_OTONO", "URT_BASSAYI",
                       "URT_BASEK", "URT_SONEK", "URETIM_NO_GEN"});
}

void kasa(K& k) {
    k.grup(U(" Kasa Hareket Ayarları"))
        .numaraSatiri({U("Evrak Numarasını Otomatik Ver"), U("Verilmeye Hazır Evrak No"), U("Basamak Sayısı"),
                       U("Evrak No  Başına Ekle"), U("Evrak No Sonuna Ekle"), "KHOTONO", "KHBASSAYI", "KHBASEK",
                       "KHSONEK", "KASAHRKODU_GEN"});
    k.kutu(U("Cari Hareketlerine Kasadan müdahale edilebilsin"), "KASA_MUDAHALE");
    K v = k.grup(U(" Varsayılan değerler "));
    K d = v.grup(U(" Döviz "));
    d.kpbDoviz(U(" Standart Seçili "), "KHKPBDVZ");
    d.kutu(U("Döviz İşlemi Kullan"), "KHDVZKUL");
    // Filled through Liste::Kasa. Until then the combo can show no more than the stored name,
    // which the defaults set to "KASA1".
    v.grup(U(" Kasa ")).acilir("KASA_ADI", {});
    k.secim(U(" Para Hareket Görünümü "), "KASA_GORUNUM", liste({"Gelir/Gider", "Borç/Alacak"}), {"1", "0"});
}

void paraBirimi(K& k) {
    K p = k.grup(U(" Kendi Para Biriminiz "));
    p.etiketliEdit(U("Para Biriminiz"), "PARA_BIRIMI");
    p.etiketliEdit(U("Simgesi"), "PARA_SIMGE");
    p.hassas(U(" Virgülden Sonraki Basamak Sayısı "), "PRBRHASSAS", 5);
    p.etiketliEdit(U("Küçük Biriminiz"), "PR_KCBIRIMI");
    p.etiketliEdit(U("Simgesi"), "PR_KCSIMGE");
    // No values are passed, so captions and stored texts are the same thing here; changing a
    // caption changes what is written to the column.
    p.secim(QStringLiteral("Oran"), "PR_ORAN", liste({"1/10", "1/100", "1/1000", "1/10000"}));
    p.hassas(U(" Döviz Kur Basamak Sayısı "), "KUR_HASS", 7);
    K t = p.satir();
    // Displays the two symbols a second time as plain text. Both columns already have an edit
    // above, hence the names PARA_SIMGE_Text and PR_KCSIMGE_Text.
    for (const char* kolon : {"PARA_SIMGE", "PR_KCSIMGE"}) {
        auto* x = new TsDBText(t.w());
        t.bagla(x, x, QLatin1String(kolon), QLatin1String(kolon) + QStringLiteral("_Text"));
    }
    t.son();
    k.kutu(U("Döviz Sistemini Kullan"), "DVZKUL");
    // The switch DVZKUL stands outside this named group, so the currency details can be addressed
    // as one block without touching the switch itself.
    K d = k.grup(QString(), "GrpDovizDetay");
    K r = d.satir();
    r.etiket(U("Varsayılan Döviz Birimi"));
    r.acilir("DVZBRM", {});
    r.dugme(U("Döviz Birim Kayıt"), "BtnDovizBirimKayit", U("Döviz Birim Kayıt"));
    r.son();
    d.hassas(U(" Virgülden Sonraki Basamak Sayısı "), "DVZHASSAS", 5);
    // Which rate converts an amount, by the currency it was entered in and the account it is
    // posted to. Each of the four columns stores "1" for the buying rate and "0" for the selling
    // rate; the defaults choose selling in all four.
    const std::pair<const char*, const char*> kurlar[] = {
        {"Hareketlerde KPB Tutarı üzerinden, döviz hesabına işlenirken kullanılacak döviz kuru", "DVZ_ISLEM1"},
        {"Hareketlerde KPB Tutarı üzerinden, KPB hesabına işlenirken kullanılacak döviz kuru", "DVZ_ISLEM2"},
        {"Hareketlerde Döviz Tutarı üzerinden, KPB hesabına işlenirken kullanılacak döviz kuru", "DVZ_ISLEM3"},
        {"Hareketlerde Döviz Tutarı üzerinden, Döviz hesabına işlenirken kullanılacak döviz kuru", "DVZ_ISLEM4"},
    };
    for (const auto& [baslik, kolon] : kurlar) {
        K s = d.satir();
        s.etiket(U(baslik));
        // The group has no title because the label before it already carries the question.
        s.secim(QString(), kolon, liste({"ALIŞ", "SATIŞ"}), {"1", "0"});
    }
    d.kutu(U("Döviz Bürosu Olarak Kullan"), "DVZ_BUROSU_KUL");
    d.kutu(U("Merkez Bankasından Günlük Kurları Al"), "DV_MB");
    d.etiket(U("Dikkat : Bu seçeneğin kullanılması durumunda, döviz birimlerinin Merkez Bankası ile aynı olması "
               "gerekir."));
    // "1" is the DÖVİZ entry and "0" the EFEKTİF one, the reverse of what the column name
    // suggests.
    d.secim(U(" Kur Tipi "), "DVZ_EFEKTIF", liste({"DÖVİZ", "EFEKTİF"}), {"1", "0"});
}

// The eight document kinds: what differs between their pages.
struct BelgeTuru {
    // Put in front of the column names of a page, underscore included: "SF_" and "KDV_ORAN" give
    // SF_KDV_ORAN.
    const char* onEk;
    const char* iskK;   // document discount flag and value (after the prefix)
    const char* iskO;
    const char* iskBaslik;
    const char* dipBaslik;
    // The list must contain the default "Nakit" of KAP_FATTUR wherever it is not empty, as in the
    // two invoice rows.
    QStringList kapali;  // payment kinds of "Kapalı Fatura"; empty: none
    // Positional in the table: return flag, quick sale, separate current-account and stock
    // choices, due date.
    bool iade, hizli, cariStok, vade;
    const char* dovizGrup;
    // belge() tests this pointer alone, so hesapStok and hsIsle have to be set whenever it is set.
    const char* hesapCari;  // captions of the " Döviz Hesabına İşle " boxes; null: none
    const char* hesapStok;
    const char* hsIsle;     // their column stem: "DVZ_HISISLE" or "DVZ_HSISLE"
    // Joined with the prefix and a fixed ending: "SF_", "FT" and "OTONO" make SF_FTOTONO, the name
    // used by the numbering defaults.
    const char* no;         // numbering column stem: FT, IRS, TEK, SIP
    const char* noGrup;
    const char* noBayrak;
    const char* noAd;       // "Fatura Num." …
    const char* noSonraki;
    // Written out in full, as the names follow no common pattern: FATURANOSF for one row,
    // TEKLIFGDNO_GEN for another. Each must be known to AyarUretecleri().
    const char* uretec;
    const char* dipGrup;
};

// The row order is relied on by sayfalariKur(): rows 0 to 3 are pages 7 to 10 and rows 4 to 7 are
// pages 13 to 16. A row moved here appears under another page's title.
const BelgeTuru kBelgeler[8] = {
    {"SF_", "FATALT_ISK_K", "FATALT_ISK_O", "Fatura altı iskonto %", "Fatura Dip Not",
     liste({"Nakit", "Slip", "Dekont", "Çek"}), false, true, true, true, " Döviz ", "Cari Kartına", "Stok Kartına",
     "DVZ_HISISLE", "FT", " Fatura Numarası ", "Fatura Numarasını Otomatik Ver ", "Fatura Num.",
     "Basıma Hazır Fatura Kodu", "FATURANOSF", " Fatura Altı Notlar "},
    {"AF_", "FATALT_ISK_K", "FATALT_ISK_O", "Fatura altı iskonto %", "Fatura Dip Not",
     liste({"Nakit", "Kredi Kartı", "Dekont", "Çek"}), false, false, true, true, " Döviz ", "Cari Kartında",
     "Stok Kartında", "DVZ_HISISLE", "FT", " Fatura Numarası ", "Fatura Numarasını Otomatik Ver ", "Fatura Num.",
     "Basıma Hazır Fatura Kodu", "FATURANOAF", " Fatura Altı Notlar "},
    {"GDI_", "IRSALT_ISK_K", "IRSALT_ISK_O", "İrsaliyealtı iskonto %", "İrsaliye Dip Not", {}, true, true, true, true,
     " Döviz ", "Cari Kartında ", "Stok Kartında ", "DVZ_HSISLE", "IRS", " Giden İrsaliye Numarası ",
     "İrsaliye Numarasını Otomatik Ver ", "İrsaliye Num.", "Basıma Hazır İrsaliye Kodu", "IRSALIYEGDNO_GEN",
     " İrsaliye Altı Notlar "},
    {"GLI_", "IRSALT_ISK_K", "IRSALT_ISK_O", "İrsaliyealtı iskonto %", "İrsaliye Dip Not", {}, true, false, true, true,
     " Döviz ", "Cari Kartında", "Stok Kartında", "DVZ_HSISLE", "IRS", " Gelen İrsaliye Numarası ",
     "İrsaliye Numarasını Otomatik Ver ", "İrsaliye Num.", "Basıma Hazır İrsaliye Kodu", "IRSALIYEGLNO_GEN",
     " İrsaliye Altı Notlar "},
    {"VTK_", "TEKALT_ISK_K", "TEKALT_ISK_O", "Teklif altı iskonto %", "Teklif Dip Not", {}, false, false, false, false,
     " Varsayılan değerler ", nullptr, nullptr, nullptr, "TEK", " Teklif Numarası ", "Teklif Numarasını Otomatik Ver ",
     "Teklif Num.", "Basıma Hazır Teklif Kodu", "TEKLIFGDNO_GEN", " Teklif Altı Notlar "},
    {"ATK_", "TEKALT_ISK_K", "TEKALT_ISK_O", "Teklif altı iskonto %", "Teklif Dip Not", {}, false, false, false, false,
     " Varsayılan değerler ", nullptr, nullptr, nullptr, "TEK", " Teklif Numarası ", "Teklif Numarasını Otomatik Ver ",
     "Teklif Num.", "Basıma Hazır Teklif Kodu", "TEKLIFGLNO_GEN", " Teklif Altı Notlar "},
    {"VSP_", "SIPKALT_ISK_K", "SIPALT_ISK_O", "Sipariş altı iskonto %", "Sipariş Dip Not", {}, false, false, false,
     false, " Varsayılan değerler ", nullptr, nullptr, nullptr, "SIP", " Sipariş Numarası ",
     "Sipariş Numarasını Otomatik Ver ", "Sipariş Num.", "Basıma Hazır Sipariş Kodu", "SIPARISGDNO_GEN",
     " Sipariş Altı Notlar "},
    {"ASP_", "SIPKALT_ISK_K", "SIPALT_ISK_O", "Sipariş altı iskonto %", "Sipariş Dip Not", {}, false, false, false,
     false, " Varsayılan değerler ", nullptr, nullptr, nullptr, "SIP", " Sipariş Numarası ",
     "Sipariş Numarasını Otomatik Ver ", "Sipariş Num.", "Basıma Hazır Sipariş Kodu", "SIPARISGLNO_GEN",
     " Sipariş Altı Notlar "},
};

void belge(K& k, const BelgeTuru& b) {
    const QString p = QLatin1String(b.onEk);
    // Makes the full column name. It refers to p, so it is of use inside this function alone.
    auto c = [&p](const char* ad) { return p + QLatin1String(ad); };
    K v = k.grup(U(" Varsayılan Değerler "));
    v.etiketliEdit(U("KDV Oranı %"), c("KDV_ORAN"));
    v.kutu(U("Kdv Dahil"), c("KDV_DAHIL"));
    // Discount flag and percentage share a row. Their column names come from the table since the
    // stems of the order kinds differ, SIPKALT for the flag and SIPALT for the value.
    K i = v.satir();
    i.kutu(U(b.iskBaslik), c(b.iskK));
    i.edit(c(b.iskO));
    i.son();
    v.kutu(U(b.dipBaslik), c("ALT_BILGI"));
    v.kutu(U("Stok iskontoları"), c("STOK_ISK_KUL"));
    if (!b.kapali.isEmpty()) {
        K r = v.satir();
        r.kutu(U("Kapalı Fatura"), c("KAP_FATURA"));
        r.acilir(c("KAP_FATTUR"), b.kapali);
        r.son();
    }
    if (b.iade) v.kutu(U("İade İrsaliyesi"), c("IADE_IRS"));
    if (b.hizli) v.kutu(U("Hızlı Satış Kullan"), c("HIZLI_SATIS"));
    K d = v.grup(U(b.dovizGrup));
    d.kutu(U("Döviz İşlemi Kullan"), c("DVZKUL"));
    // Invoices and delivery notes decide separately for the current account and the stock side.
    // The other kinds have the single column KPBDVZ, for example VTK_KPBDVZ.
    if (b.cariStok) {
        d.kpbDoviz(U(" Cari Kartında "), c("KPBDVZ_CR"));
        d.kpbDoviz(U(" Stok Kartında "), c("KPBDVZ_ST"));
    } else {
        d.kpbDoviz(U(" Standart Seçili "), c("KPBDVZ"));
    }
    if (b.hesapCari) {
        K h = d.grup(U(" Döviz Hesabına İşle "));
        // The table holds the stem without the last underscore: "GDI_", "DVZ_HSISLE" and "_CR"
        // give GDI_DVZ_HSISLE_CR, the same name the defaults build from other pieces.
        h.kutu(U(b.hesapCari), c(b.hsIsle) + QStringLiteral("_CR"));
        h.kutu(U(b.hesapStok), c(b.hsIsle) + QStringLiteral("_ST"));
    }
    const QString no = QLatin1String(b.no), ad = U(b.noAd);
    // The caption noAd is shared by prefix and suffix: "Fatura Num." becomes "Fatura Num. Başına
    // Ekle" and "Fatura Num. Sonuna Ekle".
    k.grup(U(b.noGrup))
        .numaraSatiri({U(b.noBayrak), U(b.noSonraki), U("Basamak Sayısı"), ad + U(" Başına Ekle"),
                       ad + U(" Sonuna Ekle"), p + no + QStringLiteral("OTONO"), p + no + QStringLiteral("BASSAYI"),
                       p + no + QStringLiteral("BASEK"), p + no + QStringLiteral("SONEK"), b.uretec});
    K n = k.grup(U(b.dipGrup));
    // The columns run from DIPNOT1 to DIPNOT5, the same five names that get an empty default; a
    // sixth line would need its column and default as well.
    for (int j = 1; j <= 5; ++j) n.etiketliEdit(QStringLiteral("Dip Not - %1").arg(j), c("DIPNOT") + QString::number(j));
    if (b.vade) {
        // The controls of this horizontal group read as one sentence, with the months and the days
        // typed into the gaps, so their order is part of the text.
        K s = k.grup(U(" Vade Ayarı "), nullptr, true);
        s.kutu(U("Vade Tarihini"), c("OTOVADE"));
        s.edit(c("OTOVADEAY"));
        s.etiket(QStringLiteral("ay"));
        s.edit(c("OTOVADEGUN"));
        s.etiket(U("gün"));
        s.etiket(QStringLiteral("sonraya otomatik olarak at"));
        s.son();
    }
    K a = k.grup(U(" Açıklama "), nullptr, true);
    // Another sentence with gaps: take OTOACADET characters of the stock kind, starting at
    // character ACIKBSL. Counting starts at 1, so the defaults 1 and 10 mean the first ten
    // characters. Two typed characters limit each number to 99.
    a.kutu(U("Stok cinsinden"), c("OTOACKLM"));
    a.edit(c("ACIKBSL"), 2);
    a.etiket(QStringLiteral(".nci karakterden başlayarak"));
    a.edit(c("OTOACADET"), 2);
    a.etiket(QStringLiteral("karekteri al"));
    a.son();
    // Scale and petrol settings are single columns and not one per document kind, so they are
    // placed on one page, that of the first table row.
    if (p == QLatin1String("SF_")) {
        k.kutu(U("Elektronik Terazi Kullan"), "ELKTERAZI_KUL");
        k.kutu(U("Petrol Sistemi olarak kullan\n(Bu sistem için Stok Birim Hass.yetini minimum 3 basmak yapmanız "
                 "gerekir)"),
               "SF_PETROLSIS");
        k.dugme(QStringLiteral("..."), "BtnSFBarkodTipleri", U("Elektronik Terazi için Barkod Tipleri"))->setEnabled(false);
    }
}

void faturaIrsaliye(K& k) {
    K g = k.grup(U(" Fatura/İrsaliye Ayarları"));
    g.kutu(U("İrsaliye Kullan"), "IRS_KUL");
    K i = g.grup(QString());
    i.kutu(U("Cari Hareketlere İşle"), "IRS_CRHRK_ISLE");
    i.kutu(U("Stok Hareketlere İşle"), "IRS_STHRK_ISLE");
    K f = g.grup(U(" Fatura Ayarları "));
    f.kutu(U("Cari Hareketlere İşle"), "FAT_CRHRK_ISLE");
    f.kutu(U("Stok Hareketlere İşle"), "FAT_STHRK_ISLE");
    k.kutu(U("Cari ve Stok hareketlerine müdahale edilebilsin"), "FATIRS_MUDAHALE");
    // These codes start at 1, not 0; the default "1" goes to the barcode.
    k.secim(U(" Faturaya Yeni Stok Hareketi Eklenince "), "FAT_HRK_INDEX",
            liste({"Barkoduna konumlan", "Stok Koduna konumlan", "Konumlanma"}), {"1", "2", "3"});
    K h = k.grup(U("Hızlı Satış Ayarları"));
    // "0" merges equal stock lines and "1" keeps them apart, so the value must not be read as a
    // yes or no to the column name.
    h.secim(U("Barkod okutulduğunda aynı stok var ise"), "FT_HIZLIST_BIRLESTIR",
            liste({"Stokları birleştir", "Ayrı ayrı aktar"}), {"0", "1"});
    h.secim(U("Barkod okutulduğunda"), "FT_HIZLIST_KONUM", liste({"Yeni satıra geç", "Miktar sütununa geç"}),
            {"0", "1"});
}

void cekSenet(K& k) {
    k.grup(U(" Çek/Senet "))
        .numaraSatiri({U("Çek/Senet Kodunu Otomatik Ver"), U("Verilmeye Hazır Çek/Senet Kodu"), U("Basamak Sayısı"),
                       U("Çek/Senet Kodu Başına Ekle"), U("Çek/Senet Kodu Sonuna Ekle"), "CSOTONO", "CSBASSAYI",
                       "CSBASEK", "CSSONEK", "CEKSENETNO_GEN"});
    // A second series for the bordereau on the same page. Its columns start with CSB_ and keep it
    // apart from CSOTONO and its companions.
    k.grup(U(" Çek/Senet Bordrosu "))
        .numaraSatiri({U("Çek/Senet Bordro Kodunu Otomatik Ver"), U("Verilm.Hazır Çek/Sn.Brd. Kodu"),
                       U("Basamak Sayısı"), U("Çek/Senet Brd.Kodu Başına Ekle"), U("Çek/Senet Brd.Kodu Sonuna Ekle"),
                       "CSB_OTONO", "CSB_BASSAYI", "CSB_BASEK", "CSB_SONEK", "CEKSENET_BORDRO_GEN"});
    K b = k.grup(U(" Varsayılan Değerler ")).grup(U(" Banka "));
    b.acilir("CS_BANKA_ADI", {});
    // Second control on the bank column. It stays hidden and has a separate object name, so that a
    // search for CS_BANKA_ADI finds the combo above.
    b.edit("CS_BANKA_ADI", 0, QStringLiteral("CS_BANKA_ADI_Edit"))->hide();
}

void siparisSabit(K& k) {
    k.kutu(U("Stoklar için otomatik sipariş oluştur"), "ST_OTOSIP");
    K g = k.grup(QString(), "GrpOtoSiparis");
    // Label, number and trailing text read as one sentence: below ST_SIPMIN in stock, ST_SIPEKLE
    // is added to the order list.
    g.etiketliEdit(U("Stok Miktarı "), "ST_SIPMIN", U("miktarın altına düştüğünde"));
    g.etiketliEdit(U("Sipariş listesine"), "ST_SIPEKLE", U("miktar otomatik ekle"));
}

void banka(K& k) {
    k.grup(U(" Banka Hareket Ayarları "))
        .numaraSatiri({U("Evrak Numarasını Kodunu Otomatik Ver"), U("Verilmeye Hazır Evrak Num."), U("Basamak Sayısı"),
                       U("Evrak Numarası Başına Ekle"), U("Evrak Numarası Sonuna Ekle"), "BHOTONO", "BHBASSAYI",
                       "BHBASEK", "BHSONEK", "BANKAHRNO_GEN"});
}

void servis(K& k) {
    k.grup(U(" Servis Numarası "))
        .numaraSatiri({U("Servis Numarasını Otomatik Ver "), U("Basıma Hazır Fiş Kodu"), U("Basamak Sayısı"),
                       U("Fiş Num. Başına Ekle"), U("Fiş Num. Sonuna Ekle"), "SROTONO", "SRBASSAYI", "SRBASEK",
                       "SRSONEK", "SERVISNO_GEN"});
    K v = k.grup(U(" Varsayılan değerler "));
    v.kutu(U("Döviz İşlemi Kullan"), "SRDVZKUL");
    v.kpbDoviz(U(" Standart Seçili "), "SRKPBDVZ");
    K s = k.grup(U(" Servis Kayıtları "));
    // Filled through Liste::ServisTuru; the stored default is "Bilgisayar".
    s.etiketliListe(U("Kullanılacak olan Servis Bölümü"), "SR_SERVISADI", {});
    // The grid shows the service sections and not the settings row, so bagla() is not used: its
    // data source comes from ayarliste::ServisCap(), without which it stays disabled.
    auto* grid = new TZTRXDBGrid(s.w());
    grid->setObjectName(QStringLiteral("GrdServisCap"));
    s.l_->addWidget(grid);
    auto* nav = new TZtDBNavigator(s.w());
    // The form keeps a pointer to the grid but not to the navigator, which therefore has to be
    // found under this name.
    nav->setObjectName(QStringLiteral("NavServisCap"));
    s.l_->addWidget(nav);
    k.f_.GrdServisCap = grid;
    k.kutu(U("Clientlerden muhasebelendirilmiş Servis Fişleri yeniden muhasebelendirilsin"), "SERVIS_CLNFAT");
    // Three codes from "1": transfer, ask first, do not transfer. The default "1" transfers
    // without asking.
    k.secim(U(" Servis Cari Bilgi Aktarımı "), "SERVIS_CRSORU", liste({"Aktar", "Sorarak Aktar", "Aktarma"}),
            {"1", "2", "3"});
}

void nakliye(K& k) {
    // The closing false keeps the zero-fill combo of this series out of the form's SadeceSecim
    // list.
    K::Numara n{U("Fiş Numarasını Otomatik Ver "), U("Basıma Hazır Fiş Kodu"), U("Basamak Sayısı"),
                U("Fiş Kodu Başına Ekle"), U("Fiş Kodu Sonuna Ekle"), "NKOTONO", "NKBASSAYI", "NKBASEK", "NKSONEK",
                "NAK_NO_GEN", false};
    k.grup(U(" Fiş Numarası ")).numaraSatiri(n);
    k.grup(U(" Müdahale ")).kutu(U("Nakliyeden gelen cari hareketlere cariden müdahale edilsin"), "NAK_MUDAHALE");
    k.secim(U("Cari Hareket İşlem Türü"), "NAKLIYE_ISTURU", liste({"Fatura", "Evrak"}), {"1", "2"});
    k.kutu(U("Nakliye Ücretini Otomatik Hesapla"), "NAKLIYE_OTO_HESAPLA");
}

void yazici(K& k) {
    // The margins YAZICI_LEFT and YAZICI_TOP have defaults but no fields on this page.
    k.dugme(QStringLiteral("..."), "BtnYaziciAyar", U("Yazıcı Seçimi ve Ayarları"));
    K g = k.grup(U(" Yazıcı Çıktılarında "));
    g.kutu(U("Zemin rengi kullan"), "YAZICI_ZEMIN");
    g.kutu(U("Şirket Logosu çıktılara eklensin"), "YAZICI_SRKLOGO");
}

// The backup page edits Ayar.Ini, not AYAR: plain controls.
void yedekleme(K& k) {
    // With no data binding on this page, the controls are kept in members of the form, which has
    // to fill them and read them back.
    TK_PrgAyarF& f = k.f_;
    K r = k.satir();
    r.etiket(U("Yedekleme Dizini"));
    f.EdtYedekDizin = new QLineEdit(QStringLiteral("C:\\ZT_YEDEK\\LUMORA7"), r.w());
    f.EdtYedekDizin->setObjectName(QStringLiteral("EdtYedekDizin"));
    r.l_->addWidget(f.EdtYedekDizin);
    auto kutu = [&k](const char* baslik, const char* ad) {
        auto* c = new QCheckBox(U(baslik), k.w());
        c->setObjectName(QString::fromLatin1(ad));
        k.l_->addWidget(c);
        return c;
    };
    f.ChkOtoYedek = kutu("Otomatik Yedekle", "ChkOtoYedek");
    f.ChkSirketYedek = kutu("Şirket veritabanlarını yedekle", "ChkSirketYedek");
    f.ChkResimYedek = kutu("Resim veritabanlarını yedekle", "ChkResimYedek");
    f.ChkYedekDogrula = kutu("Otomatik yedeği doğrula", "ChkYedekDogrula");
    // The verification box starts out ticked, so a backup is checked unless the loaded settings
    // say otherwise.
    f.ChkYedekDogrula->setChecked(true);
    // The button group is handed back through the reference bg, and each button gets its index as
    // id. checkedId() thus returns the position in ogeler: 3 is "Belirlediğim Aralıkta" in the
    // first group. With nothing chosen it is -1.
    auto radyo = [&k](const QString& baslik, const char* ad, const QStringList& ogeler, QButtonGroup*& bg) {
        auto* g = new QGroupBox(baslik, k.w());
        g->setObjectName(QString::fromLatin1(ad));
        auto* l = new QVBoxLayout(g);
        bg = new QButtonGroup(g);
        for (int i = 0; i < ogeler.size(); ++i) {
            auto* b = new QRadioButton(ogeler[i], g);
            l->addWidget(b);
            bg->addButton(b, i);
        }
        k.l_->addWidget(g);
        return g;
    };
    f.RgYedeklemeTipi = radyo(QString(), "RgYedeklemeTipi",
                              liste({"Günlük Yedekle ", "Haftalık Yedekle", "Aylık Yedekle", "Belirlediğim Aralıkta"}),
                              f.BgYedeklemeTipi);
    K a = k.satir();
    a.etiket(U("Yedekleme Aralığı (Gün)"));
    f.EdtYedekAralik = new QLineEdit(a.w());
    f.EdtYedekAralik->setObjectName(QStringLiteral("EdtYedekAralik"));
    // In a Qt input mask, # permits a digit or a sign without requiring one. The field takes up to
    // five characters and may be empty, which a reader of the number has to allow for.
    f.EdtYedekAralik->setInputMask(QStringLiteral("#####"));
    a.l_->addWidget(f.EdtYedekAralik);
    a.son();
    f.LblSonYedekTarih = k.etiket(U("Yapılmış yedekleme yok"), "LblSonYedekTarih");
    f.LblSonYedekSaat = k.etiket(U("Yapılmış yedekleme yok"), "LblSonYedekSaat");
    // Both labels start hidden with a placeholder text; they mean something only once a last
    // backup has been read.
    f.LblSonYedekTarih->hide();
    f.LblSonYedekSaat->hide();
    f.ChkOtoIsimVer = kutu("Yedekleme Adını Otomatik Ver", "ChkOtoIsimVer");
    f.EdtOtoIsim = new QLineEdit(k.w());
    f.EdtOtoIsim->setObjectName(QStringLiteral("EdtOtoIsim"));
    k.l_->addWidget(f.EdtOtoIsim);
    f.RgYedeklemeAni = radyo(U("Yedekleme Zamanı"), "RgYedeklemeAni",
                             liste({"Program Açılırken", "Program Kapanırken"}), f.BgYedeklemeAni);
    // Without word wrap this long sentence would set the minimum width of the page.
    k.etiket(U("Program kapanırken seçeneğini işaretlerseniz diğer yedekleme aralıklarına bakılmaksızın her kapanışta "
               "yedek alınır."))
        ->setWordWrap(true);
    K d = k.satir();
    // The page has its own save and cancel buttons because posting or cancelling the settings row
    // does not reach the ini file.
    f.BitBtn3 = d.dugme(U("Yedekleme Ayarlanı Kaydet"), "BitBtn3");
    f.BitBtn4 = d.dugme(U("Değişiklikleri İptal Et"), "BitBtn4");
    d.son();
}

void genel(K& k) {
    k.kutu(U("Butonlar üzerine gelindiğinde açıklamaları göster"), "BUTTON_HINT");
    K d = k.grup(U(" Diğer Formların "));
    // "0" fills the screen and "1" keeps the standard size. The default 1 for FORM_STATE1 and 0
    // for FORM_STATE2 open forms at standard size in the middle of the screen.
    d.secim(U(" Boyutu "), "FORM_STATE1", liste({"Ekranı Kaplasın", "Standart Boyutunda Olsun"}), {"0", "1"});
    d.secim(U(" Pozisyonu "), "FORM_STATE2", liste({"Ekranın Ortasında", "Masaüstünün Ortasında", "Koordinatlar"}),
            {"0", "1", "2"});
    d.etiketliEdit(U("Üst"), "FORM_TOP", QStringLiteral("pixel"));
    d.etiketliEdit(U("Sol"), "FORM_LEFT", QStringLiteral("pixel"));
    K a = k.grup(U(" Ana Formun"));
    a.secim(U(" Menü Görünümü "), "ANAFORM_STATE", liste({"Tam Ekran", "Pencere"}), {"0", "1"});
    K b = a.grup(U(" Menü Boyutları "), "GrpMenuBoyut");
    // WIDHT is the spelling of the column; the binding goes by this string, so correcting it here
    // alone would cut the field off from its data.
    b.etiketliEdit(QStringLiteral("Eni"), "ANAFORM_WIDHT", QStringLiteral("pixel"));
    b.etiketliEdit(QStringLiteral("Boyu"), "ANAFORM_HEIGHT", QStringLiteral("pixel"));
    K h = k.satir();
    h.etiket(U("Fiyat Bölümlerinde Üç Sıfır Ekle (Kısa Yolu)"));
    // Not bound to a column: the form moves the key between this control and its settings value.
    k.f_.HotKey1 = new TZtHotKey(h.w());
    k.f_.HotKey1->setObjectName(QStringLiteral("HotKey1"));
    h.l_->addWidget(k.f_.HotKey1);
    h.son();
    K p = k.satir();
    // Kept for its width, which the spacer of the next row copies.
    QLabel* tanim = p.etiket(U("Program Tanımı"));
    p.edit("SEKTOR");
    p.son();
    // the suggestions sit under the edit they fill, in the label's column
    K o = k.satir();
    auto* bosluk = new QWidget(o.w());
    // The size hint is the label's natural width, available before the page has been laid out;
    // width() would not be right yet.
    bosluk->setFixedWidth(tanim->sizeHint().width());
    o.l_->addWidget(bosluk);
    // Bound to SEKTOR like the edit above, so a picked suggestion goes into the same column. The
    // edit still accepts other texts, which is why the combo is not entered in SadeceSecim.
    TsDBComboBox* oneriler =
        o.acilir("SEKTOR", liste({"Muhasebe Otomasyonu", "Market Otomasyonu", "Nakliye", "Kredili Satış", "Servis"}),
                 false, QStringLiteral("SEKTOR_Liste"));
    oneriler->setToolTip(U("Program Tanımı"));
    o.son();
    k.kutu(U("Excel' e Aktarım yaparken XLS olarak aktar"), "TXTEXCEL");
    k.kutu(U("Gelişmiş Rapor Dizayn ve Yazdırma Sistemini Kullan"), "GELISMISRAPOR");
}

void ses(K& k) {
    k.kutu(U("Ses Sistemini Kullan"), "SES_KULLAN");
    // Ranges over the sound list, with ilk included and son excluded. 0 to 6, 6 to 8, 8 to 10 and
    // 10 to 11 cover the eleven sounds without gap or overlap; a new sound in the middle shifts
    // the ranges after it.
    const struct {
        const char* grup;
        const char* ad;
        int ilk, son;
    } gruplar[] = {{" Genel ", "GrpSesGenel", 0, 6}, {" Stok ", "GrpSesStok", 6, 8}, {" Kasa ", "GrpSesKasa", 8, 10},
                   {" Döviz ", "GrpSesDoviz", 10, 11}};
    // Parallel to SesOlaylari(): caption i describes the flag and path of entry i there. Both
    // lists need the same order and at least eleven entries, otherwise a caption would switch a
    // different sound.
    static const char* const basliklar[11] = {"Program Açılış Sesini Kullan",
                                              "Kayıt Silinirken  Uyarı Sesini Kullan",
                                              "Kaydetme Uyarısında Uyarı Sesini Kullan",
                                              "Cari Kartı Uyarısında Uyarı Sesi Kullan",
                                              "Not Alarmında Uyarı Sesi Kullan",
                                              "Program Kapanırken Uyarı Sesini Kullan",
                                              "Stok Limitler Dışına Çıkarsa Uyarı Sesini Kullan",
                                              "Stok Eksiye Düşerse Uyarı Sesini Kullan",
                                              "Hedef-Kaynak Kasa Uyarısında Uyarı Sesini Kullan",
                                              "Kasa Trasnferinde Ses Kullan",
                                              "Kur Girişlerinde Uyarı Sesini Kullan"};
    for (const auto& g : gruplar) {
        K gk = k.grup(U(g.grup), g.ad);
        for (int i = g.ilk; i < g.son; ++i) {
            const TSesOlayi& o = SesOlaylari()[i];
            gk.kutu(U(basliklar[i]), QLatin1String(o.Bayrak));
            K r = gk.satir();
            r.edit(QLatin1String(o.Yol));
            auto* b = new QToolButton(r.w());
            b->setObjectName(QStringLiteral("SesBtn_") + QLatin1String(o.Yol));
            b->setText(QStringLiteral("..."));
            b->setToolTip(U("Ses Dosyası Bul"));
            r.l_->addWidget(b);
            // The handler copies the form pointer and the index, since k and i no longer exist
            // when the button is clicked. The form is also the context object, so the connection
            // ends with it.
            TK_PrgAyarF* f = &k.f_;
            QObject::connect(b, &QToolButton::clicked, f, [f, i] { Eylem([f, i] { f->SesSec(i); }); });
        }
    }
    k.dugme(U("Varsayılan sesleri yükle"), "BtnVarsayilanSes");
}

void mail(K& k) {
    K g = k.grup(U(" Raporlar için Mail ayarları "));
    g.etiketliEdit(QStringLiteral("Kimden "), "MAIL_FROM");
    g.etiketliEdit(U("Dönüş Adresi"), "MAIL_REPLYTO");
    g.etiketliEdit(QStringLiteral("Kime"), "MAIL_TO");
    g.etiketliEdit(QStringLiteral("Sunucu Adresi"), "MAIL_HOST");
    g.etiketliEdit(QStringLiteral("Port"), "MAIL_PORT");
    g.etiketliEdit(U("Kullanıcı Adı"), "MAIL_USER");
    K r = g.satir();
    r.etiket(QStringLiteral("Parolası"));
    // The password field bears the column name but is not bound, unlike its neighbours; the form
    // loads and stores it through EdtMailPas. Typing is masked and limited to 30 characters.
    k.f_.EdtMailPas = new QLineEdit(r.w());
    k.f_.EdtMailPas->setObjectName(QStringLiteral("MAIL_PAS"));
    k.f_.EdtMailPas->setEchoMode(QLineEdit::Password);
    k.f_.EdtMailPas->setMaxLength(30);
    r.l_->addWidget(k.f_.EdtMailPas);
    r.son();
}

} // namespace

// Builds one page for each entry of AyarSayfalari(), in that order. The case numbers are positions
// in that list, so inserting or moving a page there means renumbering here. An index without a
// case would yield an empty page.
void TK_PrgAyarF::sayfalariKur() {
    for (int i = 0; i < AyarSayfalari().size(); ++i) {
        QWidget* sayfa = sayfaEkle(i);
        auto* l = new QVBoxLayout(sayfa);
        K k(*this, sayfa, l);
        switch (i) {
        case 0: cariKart(k); break;
        case 1: cariHareket(k); break;
        case 2: stokKart(k); break;
        case 3: stokHareket(k); break;
        case 4: uretim(k); break;
        case 5: kasa(k); break;
        case 6: paraBirimi(k); break;
        // Page 7 takes row 0 (SF_), page 8 row 1 (AF_), pages 9 and 10 the delivery notes.
        case 7: case 8: case 9: case 10: belge(k, kBelgeler[i - 7]); break;
        case 11: faturaIrsaliye(k); break;
        case 12: cekSenet(k); break;
        // Pages 11 and 12 lie between the two blocks, hence the other offset: page 13 takes row 4
        // (VTK_) and page 16 row 7 (ASP_).
        case 13: case 14: case 15: case 16: belge(k, kBelgeler[i - 9]); break;
        case 17: siparisSabit(k); break;
        case 18: banka(k); break;
        case 19: servis(k); break;
        case 20: nakliye(k); break;
        case 21: yazici(k); break;
        case 22: yedekleme(k); break;
        case 23: genel(k); break;
        case 24: ses(k); break;
        case 25: mail(k); break;
        }
        // The stretch goes in after the page's controls, so short pages stay at the top instead of
        // spreading over the height.
        k.son();
    }
}
