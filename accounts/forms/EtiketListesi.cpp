#include "accounts/forms/EtiketListesi.h"

#include "core/general/ZtGenel.h"
#include "core/util/MetinYardim.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "platform/AppException.h"
#include "reporting/engine/DizaynPreviewU.h"
#include "reporting/engine/prn_etiketU.h"
#include "reporting/engine/OnizlemeBasligi.h"
#include "accounts/forms/CariFormOrtak.h"
#include "shell/generaldata/GenelRutinler.h"
#include "reporting/engine/DizaynAnaU.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/RaporSecim.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <vector>

namespace etiket {

namespace {

// A piece of the printer file: literal text, or a placeholder of a field
// (Parca 0: the whole value, 1 to 9: that part) until a value fills it.
struct Parca {
    QString Metin;
    QString Alan;
    int Kisim = 0;
    bool Acik = false;  // a placeholder still open
};

std::vector<Parca> sablonParcala(const QString& sablon, const QStringList& alanlar) {
    std::vector<Parca> l;
    QString duz;
    int i = 0;
    while (i < sablon.size()) {
        const int son = sablon[i] == QLatin1Char('[') ? int(sablon.indexOf(QLatin1Char(']'), i)) : -1;
        if (son > i) {
            const QString ic = sablon.mid(i + 1, son - i - 1);
            QString alan = ic;
            int kisim = 0;
            const int tire = int(ic.lastIndexOf(QLatin1Char('-')));
            if (!alanlar.contains(ic) && tire > 0) {
                bool ok = false;
                const int k = ic.mid(tire + 1).toInt(&ok);
                if (ok && k >= 1 && k <= 9) alan = ic.left(tire), kisim = k;
            }
            if (alanlar.contains(alan) && (kisim > 0 || alan == ic)) {
                if (!duz.isEmpty()) l.push_back(Parca{duz, {}, 0, false});
                duz.clear();
                l.push_back({sablon.mid(i, son - i + 1), alan, kisim, true});
                i = son + 1;
                continue;
            }
        }
        duz += sablon[i++];
    }
    if (!duz.isEmpty()) l.push_back(Parca{duz, {}, 0, false});
    return l;
}

} // namespace

QString PrnMetni(const QString& Sablon, db::DataSet& Etiketler, int Bolme) {
    QStringList alanlar;
    for (int i = 0; i < Etiketler.fieldCount(); ++i) alanlar << Etiketler.field(i).name();
    const std::vector<Parca> kalip = sablonParcala(Sablon, alanlar);
    std::vector<Parca> cikti;
    size_t sonKopya = 0;
    auto sonKopyaAcik = [&] {
        for (size_t i = sonKopya; i < cikti.size(); ++i)
            if (cikti[i].Acik) return true;
        return false;
    };
    auto doldur = [&](const QString& alan, int kisim, const QString& deger) {
        for (Parca& p : cikti)
            if (p.Acik && p.Alan == alan && p.Kisim == kisim) {
                p.Metin = deger;
                p.Acik = false;
                return;
            }
    };
    for (Etiketler.first(); !Etiketler.eof(); Etiketler.next()) {
        if (cikti.empty() || !sonKopyaAcik()) {
            sonKopya = cikti.size();
            cikti.insert(cikti.end(), kalip.begin(), kalip.end());
        }
        for (int i = 0; i < Etiketler.fieldCount(); ++i) {
            db::Field& x = Etiketler.field(i);
            QString v = x.displayText();
            v.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
            v = TurkceKarakterCevir(v);
            if (Bolme >= 1)
                for (int k = 1; k <= 9; ++k) doldur(x.name(), k, v.mid((k - 1) * Bolme, Bolme));
            doldur(x.name(), 0, v);
        }
    }
    QString metin;
    for (const Parca& p : cikti) metin += p.Metin;
    return metin;
}

bool Ekle(const QString& Baslik, db::DataSet& Liste, db::DataSet& Etiketler, bool Hepsi,
          const std::function<void()>& Kopyalaninca) {
    QString adet = QStringLiteral("1");
    if (!ZtGenel1 || !ZtGenel1->InputQuery(Baslik, ZtGenel1->_(QStringLiteral("Kaç Adet")), adet)) return false;
    bool ok = false;
    const int n = adet.trimmed().toInt(&ok);
    if (!ok || n < 1) {
        ZtGenel1->MesajBilgi(ZtGenel1->_(QStringLiteral("Lütfen geçerli bir tamsayı giriniz.")));
        return false;
    }
    const auto kopya = [&] {
        for (int i = 0; i < n; ++i) {
            MemoryDataAktar(Liste, Etiketler, false);
            if (Kopyalaninca) Kopyalaninca();
        }
    };
    if (!Hepsi) {
        kopya();
        return true;
    }
    Liste.disableControls();
    const struct Ac {
        db::DataSet& q;
        ~Ac() { q.enableControls(); }
    } ac{Liste};
    for (Liste.first(); !Liste.eof(); Liste.next()) kopya();
    Liste.first();
    return true;
}

void Cikar(db::MemDataSet& Etiketler, bool Hepsi, const std::function<bool()>& Sor) {
    if (!Etiketler.active() || Etiketler.isEmpty()) return;
    if (!Hepsi) Etiketler.remove();
    else if (Sor()) Etiketler.emptyDataSet();
}

bool PrnYazdir(const QString& Yazici, const QString& SablonDosyasi, db::DataSet& Etiketler, int Bolme) {
    const auto dur = [](const char* m) {
        if (ZtGenel1) ZtGenel1->MesajBilgi(ZtGenel1->_(QString::fromUtf8(m)));
        return false;
    };
    if (Yazici.isEmpty()) return dur("Lütfen barkod yazıcısını belirtiniz");
    QFile sablon(SablonDosyasi);
    if (SablonDosyasi.isEmpty() || !sablon.open(QIODevice::ReadOnly))
        return dur("Barkod yazıcı için PRN dosyası tanımlanmamış veya yanlış tanımlanmış.\r\nLütfen kontrol ediniz");
    if (Etiketler.isEmpty())
        return dur("Basılacak etiket kaydı bulunamadı\r\nÖncelikle etiket listesine yazdırmak istediğiniz kayıtları seçerek "
                   "aktarmalısınız.");
    QStringDecoder ansi("windows-1254");
    const QByteArray ham = sablon.readAll();
    const QString metin = PrnMetni(ansi.isValid() ? QString(ansi(ham)) : QString::fromLatin1(ham), Etiketler, Bolme);
    const QString dizin = TZtGenelCmp::ProgramDizini() + QStringLiteral("TEMP/");
    QDir().mkpath(dizin);
    const QString dosya = dizin + QStringLiteral("temp.prn");
    yardim::StringSaveToFile(metin, dosya);
    return DosyayiYaziciyaGonder(dosya, Yazici) == 0;
}

QMenu* SecimMenusu(QWidget* Sahip, const QString& Ad, const QString& Kaynak, bool& OzelYazdirma) {
    auto* m = new QMenu(Sahip);
    const struct {
        const char* metin;
        bool yazdir, goster;
    } ogeler[] = {{"Yazdır", true, false}, {"Önizleme Yap", false, false}, {"Listeden Seç", false, true},
                  {"Ayarlar", false, true}};
    bool* bayrak = &OzelYazdirma;
    for (const auto& o : ogeler) {
        const QString metin = QString::fromUtf8(o.metin);
        QAction* a = m->addAction(ZtGenel1 ? ZtGenel1->_(metin) : metin);
        const bool yazdir = o.yazdir, goster = o.goster;
        QObject::connect(a, &QAction::triggered, m, [Ad, Kaynak, bayrak, yazdir, goster] {
            platform::runAtBoundary([&] {
                *bayrak = false;
                ozelrapor::EtiketKaynagi = Kaynak;
                struct Temiz {
                    ~Temiz() { ozelrapor::EtiketKaynagi.clear(); }
                } temiz;
                ozelrapor::RaporSec(ozelrapor::OzrDosyasi(Ad), yazdir, goster);
                return true;
            });
        });
    }
    return m;
}

void RaporEtiketleri(int Secim, const QString& Baslik, const QString& Liste, const QString& Varsayilan,
                     const QString& VeriAdi, db::MemDataSet& Etiketler) {
    rapor::TZtRapor* r = AnaF ? AnaF->ZtRapor1 : nullptr;
    if (!r || !ZtGenel1 || !D_Genel) return;
    const QString liste = ZtGenel1->IniDizini() + Liste;
    const QString varsayilan = TZtGenelCmp::ProgramDizini() + QStringLiteral("DefDizayn/") + Varsayilan;
    // the labels are the report's VeriAdi while it runs
    struct Tablo {
        rapor::TZtRapor* r;
        rapor::TZtRapor::TGetDataSetEvent onceki;
        ~Tablo() { r->OnGetDataSet = onceki; }
    } tablo{r, r->OnGetDataSet};
    r->OnGetDataSet = [&Etiketler, VeriAdi, onceki = tablo.onceki](rapor::TZtRapor& R, const QString& Ad,
                                                                   db::DataSet*& Ds) {
        if (Ad.compare(VeriAdi, Qt::CaseInsensitive) == 0) Ds = &Etiketler;
        else if (onceki) onceki(R, Ad, Ds);
    };
    if (Secim >= 2) {
        D_Genel->SirketRaporAktar();
        r->Ayarla(liste, varsayilan, true);
        return;
    }
    QString cevap = QStringLiteral("1");
    if (ZtGenel1->InputQuery(Baslik, ZtGenel1->_(QStringLiteral("Kaçıncı etiketten başlanacak")), cevap)) {
        bool sayi = false;
        const int n = cevap.trimmed().toInt(&sayi);
        if (!sayi || n < 1) {
            ZtGenel1->MesajBilgi(ZtGenel1->_(QStringLiteral("Lütfen geçerli bir tamsayı giriniz.")));
        } else {
            // the earlier blank positions go; n - 1 new ones come before the first label
            if (!Etiketler.active()) Etiketler.open();
            for (Etiketler.first(); !Etiketler.eof();) {
                if (Etiketler.fieldByName(QStringLiteral("BAS")).asBoolean()) Etiketler.remove();
                else Etiketler.next();
            }
            for (int i = 1; i < n; ++i) {
                Etiketler.first();
                Etiketler.insert();
                Etiketler.fieldByName(QStringLiteral("BAS")).setValue(true);
                Etiketler.post();
            }
        }
    }
    const QString dosya = r->DefRaporBul(liste, varsayilan, false);
    if (dosya.isEmpty()) return;
    D_Genel->SirketRaporAktar();
    if (Secim == 0) r->Print(dosya);
    else r->Preview(dosya);
}

void RaporDugmesiKur(QToolButton* Dugme, const QString& Liste, const QString& Varsayilan, const QString& VeriAdi,
                     db::MemDataSet& Etiketler) {
    Dugme->setText(ZtGenel1 ? ZtGenel1->_(QStringLiteral("Yazdır")) : QStringLiteral("Yazdır"));
    Dugme->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(Dugme);
    const char* secimler[] = {"Yazdır", "Önizleme Yap", "Listeden Seç", "Ayarlar"};
    for (int i = 0; i < 4; ++i) {
        const QString m = QString::fromUtf8(secimler[i]);
        QObject::connect(menu->addAction(ZtGenel1 ? ZtGenel1->_(m) : m), &QAction::triggered, Dugme,
                         [Dugme, i, Liste, Varsayilan, VeriAdi, &Etiketler] {
                             platform::runAtBoundary([&] {
                                 RaporEtiketleri(i, Dugme->window()->windowTitle(), Liste, Varsayilan, VeriAdi, Etiketler);
                                 return true;
                             });
                         });
    }
    Dugme->setMenu(menu);
    Dugme->setEnabled(AnaF && AnaF->ZtRapor1);
}

int BaslangicSor(const QString& Baslik, const char* Soru, const char* Hata) {
    if (!ZtGenel1) return 0;
    QString cevap = QStringLiteral("1");
    if (!ZtGenel1->InputQuery(Baslik, ZtGenel1->_(QString::fromUtf8(Soru)), cevap)) return 0;
    bool ok = false;
    const int n = cevap.trimmed().toInt(&ok);
    if (!ok) {
        ZtGenel1->MesajBilgi(ZtGenel1->_(QString::fromUtf8(Hata)));
        return 0;
    }
    return qMax(1, n);
}

bool ListeEtiketleri(const QString& Dosya, bool Yazdir, const QString& Baslik, db::DataSet& Liste,
                     db::MemDataSet& Etiketler, bool Seri, const std::function<bool()>& Kontrol) {
    std::unique_ptr<rapor::Tprn_etiketF> kendi;
    rapor::Tprn_etiketF* sayfa = rapor::prn_etiketF;
    if (!sayfa) {
        kendi = std::make_unique<rapor::Tprn_etiketF>();
        sayfa = kendi.get();
    }
    struct Temizle {
        rapor::Tprn_etiketF* s;
        ~Temizle() { s->Temizle(); }
    } temizle{sayfa};
    if (!sayfa->Ac(Dosya, carif::ayarMetni("YAZICI_ZEMIN") == QLatin1String("1"))) return false;
    if (Kontrol && !Kontrol()) return false;
    const int n = BaslangicSor(Baslik, "Kaçıncı etiketten başlanacak?", "Lütfen tam sayi giriniz.");
    if (n < 1) return false;
    sayfa->EtiketBaslangic = n;
    Etiketler.disableControls();
    {
        const struct Ac {
            db::DataSet& t;
            ~Ac() { t.enableControls(); }
        } ac{Etiketler};
        Etiketler.emptyDataSet();
        for (int i = 1; i < n; ++i) {
            Etiketler.append();
            // a label table without the blank mark leaves the row empty
            if (db::Field* bas = Etiketler.findField(QStringLiteral("BAS"))) bas->setValue(true);
            Etiketler.post();
        }
        if (Seri) {
            for (int i = 0; i < sayfa->EtiketSayi; ++i) MemoryDataAktar(Liste, Etiketler, false);
        } else {
            Liste.disableControls();
            const struct Ac {
                db::DataSet& q;
                ~Ac() { q.enableControls(); }
            } ac{Liste};
            for (Liste.first(); !Liste.eof(); Liste.next()) MemoryDataAktar(Liste, Etiketler, false);
            Liste.first();
        }
    }
    rapor::DataSetRows satirlar(&Etiketler);
    sayfa->Calistir(satirlar, Yazdir, rapor::OnizlemeBasligi({}, Dosya));
    return true;
}

} // namespace etiket
