#include "stock/forms/K_KartKoduDegistirU.h"

#include "stock/D_StokU.h"
#include "stock/forms/StokFormOrtak.h"

#include "company/KartYardim.h"
#include "company/SirketForm.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Error.h"
#include "shell/mainwindow/FormAc.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using stokform::U;

namespace {

bool evet(const QString& m) { return ZtGenel1 && ZtGenel1->MesajYESNO(m, 0) == mrYes; }

} // namespace

TK_KartKoduDegistirF::TK_KartKoduDegistirF(QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_KartKoduDegistirF"));
    FormKonumAyarla(this);
    auto* header = KartBasligi(this, "Kod Değiştirme");
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto sayfa = [this](QWidget*& tab, const char* ad, const char* baslik, QLineEdit*& eski, QLineEdit*& yeni,
                        QLineEdit*& bl, QPushButton*& btn, const char* eskiAd, const char* yeniAd,
                        const char* dugme, bool cari) {
        tab = SayfaEkle(PageControl1, ad, baslik);
        auto* fl = new QFormLayout(tab);
        eski = new QLineEdit(tab);
        eski->setObjectName(QStringLiteral("EditEski") + QString::fromLatin1(baslik));
        eski->setReadOnly(true);
        yeni = new QLineEdit(tab);
        yeni->setObjectName(QStringLiteral("EditYeni") + QString::fromLatin1(baslik));
        yeni->installEventFilter(this);
        bl = new QLineEdit(tab);
        bl->setObjectName(QStringLiteral("Edit") + QString::fromLatin1(baslik) + QStringLiteral("Bl"));
        bl->setVisible(false);
        btn = KartDugmesi(tab, cari ? "BtnCari" : "BtnStok", dugme);
        connect(btn, &QPushButton::clicked, this, [this, cari] { Eylem([this, cari] { Degistir(cari); }); });
        fl->addRow(U(eskiAd), eski);
        fl->addRow(U(yeniAd), yeni);
        fl->addRow(QString(), btn);
    };
    sayfa(TabCari, "TabCari", "Cari", EditEskiCari, EditYeniCari, EditCariBl, BtnCari, "Eski Cari Kodu",
          "Yeni Cari Kodu", "Cari Kodunu Değiştir", true);
    sayfa(TabStok, "TabStok", "Stok", EditEskiStok, EditYeniStok, EditStokBl, BtnStok, "Eski Stok Kodu",
          "Yeni Stok Kodu", "Stok Kodunu Değiştir", false);
    stokform::FormEylemi(this, "Kapat", "Kapat", nullptr, QKeySequence(Qt::Key_Escape), [this] { reject(); });
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(header);
    main->addWidget(PageControl1);
    resize(380, 190);
}

void TK_KartKoduDegistirF::CariAyarla(const QString& EskiKod, const QString& BlKodu) {
    PageControl1->setTabVisible(PageControl1->indexOf(TabStok), false);
    PageControl1->setTabVisible(PageControl1->indexOf(TabCari), true);
    PageControl1->setCurrentWidget(TabCari);
    EditEskiCari->setText(EskiKod);
    EditCariBl->setText(BlKodu);
}

void TK_KartKoduDegistirF::StokAyarla(const QString& EskiKod, const QString& BlKodu) {
    PageControl1->setTabVisible(PageControl1->indexOf(TabCari), false);
    PageControl1->setTabVisible(PageControl1->indexOf(TabStok), true);
    PageControl1->setCurrentWidget(TabStok);
    EditEskiStok->setText(EskiKod);
    EditStokBl->setText(BlKodu);
}

bool TK_KartKoduDegistirF::eventFilter(QObject* o, QEvent* e) {
    if ((o == EditYeniCari || o == EditYeniStok) && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (EnterIleriGit(static_cast<QWidget*>(o), k)) return true;
        if (stokform::BuyukHarfTusu(static_cast<QWidget*>(o), k)) return true;
    }
    return TZtFormBaseF::eventFilter(o, e);
}

void TK_KartKoduDegistirF::Degistir(bool Cari) {
    QLineEdit* yeni = Cari ? EditYeniCari : EditYeniStok;
    const QString eskiKod = (Cari ? EditEskiCari : EditEskiStok)->text();
    const QString yeniKod = yeni->text();
    const QString tur = Cari ? U("cari") : U("stok"), Tur = Cari ? U("Cari") : U("Stok");
    if (yeniKod.trimmed().isEmpty()) {
        stokform::Uyari(U("Yeni %1 kodunu giriniz.").arg(tur), "Bilgi");
        yeni->setFocus();
        return;
    }
    if (yeniKod == eskiKod) {
        stokform::Uyari(U("Eski ve Yeni %1 kodu aynı olamaz.").arg(tur), "Bilgi");
        return;
    }
    if (!evet(U("Dikkat %1 kodu değiştirilecektir.\r\nDevam edilsin mi?").arg(Tur))) return;
    if (!evet(U("Bu işlemi yapmadan önce diğer kullanıcıların bağlı olmadıklarından emin olun!..\r\nAksi taktirde "
                "tüm kodlar değiştirilemeyebilir.\r\nDevam etmek istiyor musunuz?")))
        return;
    if (D_Stok->KartKoduMevcut(Cari, yeniKod)) {
        stokform::Uyari(yeniKod + U(" %1 kodu sistemde mevcut.").arg(tur) + QStringLiteral("\r\n") +
                            U("Lütfen kontrol ediniz."),
                        "Bilgi");
        return;
    }
    setEnabled(false);
    try {
        D_Stok->KartKoduDegistir(Cari, eskiKod, yeniKod, (Cari ? EditCariBl : EditStokBl)->text().toDouble());
    } catch (const db::Error& x) {
        setEnabled(true);
        stokform::Uyari(U("Kod değiştirme işleminde sorun ile karşılaşıldı.\r\n") + x.message(), "Dikkat");
        return;
    }
    setEnabled(true);
    stokform::Uyari(U("%1 kodu değiştirme işlemi tamamlandı.").arg(Tur), "Bilgi");
    accept();
}
