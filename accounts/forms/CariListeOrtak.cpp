#include "accounts/forms/CariListeOrtak.h"
#include "platform/db/DataSource.h"
#include <QVBoxLayout>
#include <QPlainTextEdit>
#include <QTabWidget>
#include "shell/generaldata/Doviz.h"
#include "accounts/forms/CariGrupCombo.h"

#include "accounts/D_CariIc.h"
#include "accounts/forms/CariFormOrtak.h"
#include "accounts/forms/CariFormlari.h"
#include "company/Oturum.h"
#include "documents/common/BelgeRutin.h"
#include "shell/menu/AnaMenu.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "core/general/SmsListesi.h"
#include "platform/db/Field.h"
#include "shell/generaldata/GenelRutinler.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/grid/ZtGridRow.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QColor>
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtLangComboBox.h"
#include "ui/filter/ZtFiltre.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace carif {

db::DataSet* AdliVeri(std::initializer_list<db::DataSet*> Tablolar, const QString& Ad) {
    for (db::DataSet* d : Tablolar)
        if (d->name == Ad) return d;
    return nullptr;
}

QStringList CariHareketTurleri() {
    QStringList l;
    for (const char* t : {" ", "Çek", "Dekont", "Devir", "Evrak", "Fatura", "İrsaliye", "Kredi Kartı", "Nakit", "Senet",
                          "Slip", "Taksit", "Taksit Kart", "Virman"}) {
        const QString m = QString::fromUtf8(t);
        l << (ZtGenel1 ? ZtGenel1->_(m) : m);
    }
    return l;
}

void KosulYazici::ekle(const QString& Kalip, const QVariant& Deger) {
    const QString ad = QStringLiteral("P%1").arg(++n);
    k.Satirlar << QString(Kalip).replace(QStringLiteral("?"), QLatin1Char(':') + ad);
    k.Degerler.insert(ad, Deger);
}

void KosulYazici::metin(const QString& Deger, const char* Kolon, Karsilastir Tur) {
    if (Deger.trimmed().isEmpty()) return;
    const QString b = TZtGenelCmp::ZtUpperCase(Deger), c = QString::fromLatin1(Kolon);
    if (Tur == Karsilastir::Esit) {
        ekle(QStringLiteral(" AND UPPERTR(%1) = ?").arg(c), b);
        return;
    }
    ekle(QStringLiteral(" AND UPPERTR(%1) LIKE ? ESCAPE '\\'").arg(c),
         (Tur == Karsilastir::Icerir ? QStringLiteral("%") : QString()) + ztfiltre::LikeLiteral(b) + QLatin1Char('%'));
}

void KosulYazici::metin(const QLineEdit* Edit, const char* Kolon, Karsilastir Tur) { metin(Edit->text(), Kolon, Tur); }

void KosulYazici::combo(const QComboBox* Combo, const char* Kolon) { metin(Combo->currentText(), Kolon, Karsilastir::Esit); }

void KosulYazici::aralik(const QLineEdit* Ilk, const QLineEdit* Son, const char* Kolon) {
    if (!Ilk->text().isEmpty()) ekle(QStringLiteral(" AND %1 >= ?").arg(QLatin1String(Kolon)), Ilk->text().toLongLong());
    if (!Son->text().isEmpty()) ekle(QStringLiteral(" AND %1 <= ?").arg(QLatin1String(Kolon)), Son->text().toLongLong());
}

void KosulYazici::tutar(const TJvCalcEdit* Ilk, const TJvCalcEdit* Son, const char* Kolon) {
    if (Ilk->Value() > 0) ekle(QStringLiteral(" AND %1 >= ?").arg(QLatin1String(Kolon)), Ilk->Value());
    if (Son->Value() > 0) ekle(QStringLiteral(" AND %1 <= ?").arg(QLatin1String(Kolon)), Son->Value());
}

void KosulYazici::tarih(const TsDBDateEdit* Ilk, const TsDBDateEdit* Son, const char* Kolon) {
    if (Ilk->Date().isValid()) ekle(QStringLiteral(" AND %1 >= ?").arg(QLatin1String(Kolon)), Ilk->Date());
    if (Son->Date().isValid()) ekle(QStringLiteral(" AND %1 <= ?").arg(QLatin1String(Kolon)), Son->Date());
}

void parametreler(TZtAdQuery& Query, const QVariantMap& Degerler) {
    for (auto it = Degerler.begin(); it != Degerler.end(); ++it) Query.paramByName(it.key()).setValue(it.value());
}

QComboBox* kriterCombo(QWidget* Sahip, const char* Ad, int Boy) {
    auto* c = adli(new QComboBox(Sahip), Ad);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    if (Boy) c->lineEdit()->setMaxLength(Boy);
    return c;
}

QLineEdit* rakamEdit(QWidget* Sahip, const char* Ad, int Boy) {
    auto* e = adli(new QLineEdit(Sahip), Ad);
    e->setMaxLength(Boy);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

void OnayKoduVerListe(const std::function<void()>& Filtrele, db::DataSet& Liste) {
    using cari::kutu;
    using cari::T;
    if (AktifKullanici != QLatin1String("Yetkili") && !anamenu::ModulYetkisi(QStringLiteral("YETKILI_ONAY"))) {
        kutu(T("Kayıtları onaylama yetkiniz yok."), "Bilgi", 0x40);
        return;
    }
    if (kutu(T("Bu işlemi yapmadan önce diğer kullanıcıların bağlı olmadıklarından emin olun!..") + QStringLiteral("\r\n") +
                 T("Aksi taktirde problemle karşılaşabilirsiniz!...") + QStringLiteral("\r\n") +
                 T("Devam etmek istiyor musunuz?"),
             "Dikkat", 0x34) != mrYes)
        return;
    Filtrele();
    if (!Liste.active() || Liste.isEmpty()) {
        kutu(T("Listelenmiş Kayıt Bulunamadı..."), "Bilgi", 0x40);
        return;
    }
    OnayKoduVer(Liste);
    kutu(T("Onay Kodu verme işlemi tamamlandı..."), "Bilgi", 0x40);
    Filtrele();
}

void ListedenKartAc(double Bl, const QString& Kod, const std::function<void()>& Kapat,
                    const std::function<void()>& Donus) {
    if (!D_Cari) return;
    if (Bl >= 0) {
        if (!CariYukle(Bl)) return;
    } else if (!Kod.isEmpty()) {
        TZtAdQuery& c = D_Cari->Cari_Ds;
        c.close();
        c.sql() = {QStringLiteral("SELECT * FROM CARI WHERE UPPERTR(CARIKODU) = :CARIKODU")};
        c.paramByName(QStringLiteral("CARIKODU")).setValue(TZtGenelCmp::ZtUpperCase(Kod));
        if (!c.transaction().active()) c.transaction().start();
        c.open();
        if (c.isEmpty()) {
            if (ZtGenel1) ZtGenel1->MesajBilgi(QLatin1Char('"') + Kod + QLatin1Char('"') + cari::T(" kodlu cari kaydı bulunamadı..."));
            return;
        }
    } else if (!CariKartAcik) {
        CariKartiAc(true);
        return;
    }
    if (CariKartAcik) {
        FormZinciriKapat = true;
        CariFormHedef = 11;
        Kapat();
        return;
    }
    CariFormHedef = 15;
    if (CariKartiAc()) Donus();
}

QToolButton* aracDugmesi(QWidget* Satir, QAction* Eylem) {
    auto* b = new QToolButton(Satir);
    b->setDefaultAction(Eylem);
    b->setObjectName(QStringLiteral("Btn") + Eylem->objectName());
    return b;
}

void siralamaSekmesi(QWidget* Sekme, TZtLangComboBox* (&Combo)[5], QCheckBox* (&Ters)[5]) {
    auto* l = new QGridLayout(Sekme);
    l->addWidget(new QLabel(cari::T("Sıralanacak Alanlar"), Sekme), 0, 0, 1, 2);
    for (int i = 0; i < 5; ++i) {
        Combo[i] = new TZtLangComboBox(Sekme);
        Combo[i]->setObjectName(QStringLiteral("ComboSIRA%1").arg(i + 1));
        Ters[i] = new QCheckBox(cari::T("Ters"), Sekme);
        Ters[i]->setObjectName(QStringLiteral("CheckTERS%1").arg(i + 1));
        l->addWidget(Combo[i], i + 1, 0);
        l->addWidget(Ters[i], i + 1, 1);
    }
    l->setRowStretch(6, 1);
}

YetkiliSekmesi yetkiliSekmesi(QWidget* Sekme, const char* Onay) {
    using cari::T;
    auto* y = new QFormLayout(Sekme);
    YetkiliSekmesi t{kriterCombo(Sekme, "ComboKAYDEDEN"), kriterCombo(Sekme, "ComboDUZENLEYEN"),
                     kriterCombo(Sekme, "ComboONAY", 10), adli(new QCheckBox(T("Olmayanları Göster"), Sekme), "CheckBoxONAY"),
                     adli(new QPushButton(T("Filtrelenmiş kayıtları onayla"), Sekme), Onay)};
    t.Onay->addItems({QStringLiteral(" "), T("Onaylananlar"), T("Onaylanmayanlar"), T("Değişenler"), T("Elle Kod Gir")});
    t.OnayKutusu->hide();
    y->addRow(T("Kaydeden"), t.Kaydeden);
    y->addRow(T("Düzenleyen"), t.Duzenleyen);
    y->addRow(T("Onay Kodu"), t.Onay);
    y->addRow(t.OnayKutusu);
    y->addRow(t.OnayDugmesi);
    QCheckBox* kutu = t.OnayKutusu;
    QObject::connect(t.Onay, &QComboBox::currentTextChanged, kutu, [kutu](const QString& m) {
        kutu->setVisible(!(m == T("Onaylananlar") || m == T("Onaylanmayanlar") || m == T("Değişenler")));
    });
    return t;
}

void bosSec(QComboBox* Combo) { Combo->setEditText(QStringLiteral(" ")); }

QColor TarafRengi(const TZtGridRow& Satir, const char* Alan) {
    const QString t = Satir.AsString(Alan);
    if (t == QStringLiteral("Borç")) return QColor(218, 222, 254);
    if (t == QStringLiteral("Alacak")) return QColor(206, 255, 232);
    return QColor(255, 243, 206);
}

bool SmsListesiGonder(db::DataSet& RxSave, const QString& Mesaj,
                      const std::function<QStringList(db::DataSet&)>& Alanlar) {
    QStringList satirlar{Mesaj};
    if (RxSave.active()) {
        const db::Bookmark yer = RxSave.bookmark();
        RxSave.disableControls();
        for (RxSave.first(); !RxSave.eof(); RxSave.next())
            if (RxSave.fieldByName(QStringLiteral("SMSGONDER")).asBoolean() &&
                !RxSave.fieldByName(QStringLiteral("DUZGUNCEPTEL")).asString().contains(QLatin1Char('?')))
                satirlar << sms::SmsAliciSatiri(Alanlar(RxSave));
        RxSave.gotoBookmark(yer);
        RxSave.enableControls();
    }
    if (!ZtGenel1) return false;
    const auto r = sms::TopluSMSGonder(TZtGenelCmp::ProgramDizini(), satirlar, QStringLiteral("TOPLUSMS "));
    if (r.Dosya.isEmpty()) {
        ZtGenel1->MesajBilgi(ZtGenel1->_(QStringLiteral("SMS dosyası yazılamadı.")) + QStringLiteral("\n") + r.Hata);
        return false;
    }
    if (!r.ProgramVar) {
        ZtGenel1->MesajBilgi(ZtGenel1->_(QStringLiteral("Telvira.exe programı bulunamadı.\r\nBu programı Cd nizdeki ZT_ARAC "
                                              "klasöründen veya internet sitemizden edinebilirsiniz.")));
        return false;
    }
    if (!r.Hata.isEmpty()) {
        ZtGenel1->MesajBilgi(r.Hata);
        return false;
    }
    return true;
}

void IslemTuruRengi(const QString& Tur, TZtCellParams& p, bool Genis) {
    static const struct {
        const char* tur;
        ztcolor::TColor renk;
        bool beyaz, genis;
    } renkler[] = {{"Nakit", rgb(0xFF, 0, 0), true, false},          {"Fatura", rgb(0, 0, 0xFF), true, false},
                   {"Kredi Kartı", rgb(0xFF, 0, 0xFF), true, false},  {"Çek", rgb(0, 0, 0x80), true, false},
                   {"Senet", rgb(0x80, 0, 0x80), true, false},       {"Dekont", rgb(0, 0x80, 0), true, false},
                   {"Taksit Kart", rgb(0x80, 0x80, 0x80), true, false}, {"Taksit", rgb(0x80, 0, 0x80), true, false},
                   {"Mahsup", rgb(0, 0xFF, 0), false, false},        {"EFT", rgb(0, 0xFF, 0xFF), false, false},
                   {"Havale", rgb(0xFF, 0xFB, 0xF0), false, false},  {"Slip", rgb(0xC0, 0xDC, 0xC0), false, false},
                   {"Evrak", rgb(0xA6, 0xCA, 0xF0), false, false},   {"Virman", rgb(0xFF, 0x80, 0xFF), false, true},
                   {"Devir", rgb(0xF4, 0xBD, 0x9B), false, true},    {"Tahakkuk", rgb(0xFF, 0xB0, 0xD8), false, true}};
    for (const auto& r : renkler)
        if ((Genis || !r.genis) && Tur == QString::fromUtf8(r.tur)) {
            p.Background = r.renk;
            p.FontColor = r.beyaz ? ztcolor::clWhite : ztcolor::clBlack;
            return;
        }
    p.FontColor = ztcolor::clBlack;
}

void SmsIsaretle(db::DataSet& RxSave, bool Hepsi) {
    if (!RxSave.active() || RxSave.isEmpty()) {
        cari::kutu(cari::T("Listelenmiş kayıt bulunamadı"), "Bilgi", 0x40);
        return;
    }
    for (RxSave.first(); !RxSave.eof(); RxSave.next()) {
        RxSave.edit();
        RxSave.fieldByName(QStringLiteral("SMSGONDER")).setValue(Hepsi);
        RxSave.post();
    }
    RxSave.first();
}

bool ListeZincirDonus(QWidget* Liste, QComboBox* Doviz, QComboBox* Grup) {
    if (CariFormHedef != 15 && FormZinciriKapat) {
        Liste->close();
        return true;
    }
    FormZinciriKapat = false;
    if (DovizKullan()) {
        const QString d = Doviz->currentText();
        Doviz->clear();
        ComboDovizAktarBos(*Doviz);
        Doviz->setEditText(d);
    }
    const QString g = Grup->currentText();
    CariGrupComboYukle(*Grup);
    Grup->setEditText(g);
    return false;
}

bool ListeCariAra(QTabWidget* Sekmeler, QWidget* Sekme, QLineEdit* Kod) {
    CariAra();
    if (SecilenCariBlKodu == -1) return false;
    Sekmeler->setCurrentWidget(Sekme);
    Kod->setFocus();
    if (!CariYukle(SecilenCariBlKodu)) return false;
    Kod->setText(cari::s(D_Cari->Cari_Ds, "CARIKODU"));
    return true;
}

SmsPaneli smsPaneli(QWidget* Sahip, const char* Grid, db::DataSet& RxSave, db::DataSource& Kaynak,
                    const QList<std::pair<QString, QString>>& Kolonlar) {
    using cari::T;
    for (auto [ad, tip, boy] :
         {std::tuple{"SMSGONDER", db::FieldType::Boolean, 0}, std::tuple{"ADISOYADI", db::FieldType::String, 50},
          std::tuple{"TICARIUNVANI", db::FieldType::String, 75}, std::tuple{"ACIKLAMA1", db::FieldType::String, 100},
          std::tuple{"ACIKLAMA2", db::FieldType::String, 100}, std::tuple{"DVZBRM", db::FieldType::String, 10},
          std::tuple{"GSM", db::FieldType::String, 20}, std::tuple{"DUZGUNCEPTEL", db::FieldType::String, 20},
          std::tuple{"BLCRKODU", db::FieldType::Integer, 0}, std::tuple{"MESAJ", db::FieldType::String, 160},
          std::tuple{"DURUM", db::FieldType::String, 15}})
        RxSave.addField(QString::fromLatin1(ad), tip, boy);
    RxSave.name = QStringLiteral("RxSave");
    Kaynak.setDataSet(&RxSave);
    SmsPaneli p{};
    p.Panel = adli(new QWidget(Sahip), "PanelSMS");
    auto* pl = new QVBoxLayout(p.Panel);
    p.Grid = adli(new TZTRXDBGrid(p.Panel), Grid);
    p.Grid->SetReadOnly(true);
    p.Grid->SetDataSource(&Kaynak);
    auto kolonlar = Kolonlar;
    kolonlar.prepend({QStringLiteral("SMSGONDER"), QStringLiteral("X")});
    p.Grid->SetColumns(kolonlar);
    p.Grid->OnGetCellParams = [](TZTRXDBGrid& g, db::Field*, TZtCellParams& c, bool secili) {
        if (secili || !g.DataSet()) return;
        c.Background = g.DataSet()->fieldByName(QStringLiteral("DUZGUNCEPTEL")).asString().contains(QLatin1Char('?'))
                           ? rgb(0xFF, 0xCA, 0xCA)
                           : rgb(0xAE, 0xFF, 0xD7);
    };
    pl->addWidget(p.Grid, 1);
    auto* ml = new QGridLayout;
    p.Mesaj = adli(new QPlainTextEdit(p.Panel), "MemoMesajMetni");
    p.Mesaj->setPlainText(QStringLiteral("SAYIN #1 #2, BU BIR DENEME \nMESAJIDIR."));
    p.Ornek = adli(new QPlainTextEdit(p.Panel), "MemoOrnekMesaj");
    p.Ornek->setReadOnly(true);
    p.Sayac = adli(new QLabel(QStringLiteral("0/160"), p.Panel), "LabelMesajUzunlugu");
    p.Sayac2 = adli(new QLabel(QStringLiteral("0/160"), p.Panel), "LabelMesajUzunlugu2");
    p.Gonder = adli(new QPushButton(T("Gonder"), p.Panel), "Gonder");
    ml->addWidget(new QLabel(T("Mesaj Metni"), p.Panel), 0, 0);
    ml->addWidget(p.Sayac, 0, 1);
    ml->addWidget(p.Mesaj, 1, 0, 1, 2);
    ml->addWidget(new QLabel(T("Örnek Mesaj"), p.Panel), 0, 2);
    ml->addWidget(p.Sayac2, 0, 3);
    ml->addWidget(p.Ornek, 1, 2, 1, 2);
    ml->addWidget(p.Gonder, 2, 3);
    pl->addLayout(ml);
    return p;
}

QString SmsKisiselMesaj(db::DataSet& RxSave, const QString& Mesaj, int Yer) {
    static const char* const kAlanlar[] = {"ADISOYADI", "TICARIUNVANI", "ACIKLAMA1", "ACIKLAMA2", "DVZBRM"};
    QString m = Mesaj;
    if (RxSave.active() && !RxSave.isEmpty())
        for (int i = 0; i < Yer && i < 5; ++i)
            m.replace(QStringLiteral("#%1").arg(i + 1), RxSave.fieldByName(QLatin1String(kAlanlar[i])).asString());
    return SMSKarakterDuzelt(m).left(160);
}

void SmsOrnekGoster(const SmsPaneli& P, db::DataSet& RxSave, int Yer) {
    P.Sayac->setText(QStringLiteral("%1/160").arg(160 - P.Mesaj->toPlainText().size()));
    P.Ornek->setPlainText(SmsKisiselMesaj(RxSave, P.Mesaj->toPlainText(), Yer));
}

void SmsPaneliBagla(const SmsPaneli& P, db::DataSet& RxSave, int Yer, const std::function<void()>& KartAc) {
    QObject::connect(P.Grid, &QAbstractItemView::doubleClicked, P.Panel, [P, &RxSave, KartAc](const QModelIndex& i) {
        if (P.Grid->ColumnFieldName(i.column()) != QLatin1String("SMSGONDER")) {
            KartAc();
            return;
        }
        if (!RxSave.active() || RxSave.isEmpty()) return;
        RxSave.edit();
        db::Field& x = RxSave.fieldByName(QStringLiteral("SMSGONDER"));
        x.setValue(!x.asBoolean());
        RxSave.post();
    });
    QObject::connect(P.Grid, &QAbstractItemView::clicked, P.Panel, [P, &RxSave, Yer] { SmsOrnekGoster(P, RxSave, Yer); });
    QObject::connect(P.Mesaj, &QPlainTextEdit::textChanged, P.Panel, [P, &RxSave, Yer] { SmsOrnekGoster(P, RxSave, Yer); });
    QObject::connect(P.Ornek, &QPlainTextEdit::textChanged, P.Panel, [P] {
        P.Sayac2->setText(QStringLiteral("%1/160").arg(160 - P.Ornek->toPlainText().size()));
    });
}

} // namespace carif
