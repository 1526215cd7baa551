#include "stock/forms/StokEnvanterCercevesi.h"

#include "accounts/D_CariU.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeFormu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/FormAc.h"
#include "stock/D_StokU.h"
#include "stock/forms/K_StokU.h"
#include "stock/forms/K_TopluStGrU.h"
#include "stock/forms/StokCombo.h"
#include "stock/forms/StokFormOrtak.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {
QString T(const QString& s) { return ZtGenel1 ? ZtGenel1->_(s) : s; }
QString T(const char* s) { return T(QString::fromUtf8(s)); }
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
QString anahtarSql(db::DataSet& d) {
    return QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU=") + QString::number(F(d, "BLSTKODU").asFloat(), 'f', 0);
}
} // namespace

TStokEnvanterF::TStokEnvanterF(const QString& Ad, const char* Baslik, bool* Acik, int Hedef, QWidget* owner)
    : TListeFormF(Ad, Aile::SiralamaSekmesi, owner), Stok_Q(D_Genel->Lumora_DB), IBQuery1(D_Genel->Lumora_DB),
      Stok_S(&Stok_Q), RxM_S(&RxMData), acik_(Acik), hedef_(Hedef) {
    ZTFormHeader1->SetTitle(T(Baslik));
    setMinimumSize(750, 580);
    Stok_Q.name = QStringLiteral("Stok_Q");
    IBQuery1.name = QStringLiteral("IBQuery1");
    RxMData.name = QStringLiteral("RxMData");
    Stok_Q.onCalcFields = [this](db::DataSet& d) {
        const double c = F(d, "BIRIM_CARPAN").asFloat();
        for (const QString& a : ikinciler_) {
            db::Field& ikinci = d.fieldByName(a + QLatin1Char('2'));
            if (c > 0) ikinci.setValue(double(TZtGenelCmp::SayiYuvarla(d.fieldByName(a).asFloat() / c, Birim2Hassasiyeti)));
            else ikinci.clear();
        }
    };
    ListeSorgusuAta(&Stok_Q);
    ToplamTablosu = &RxMData;
    AnaTablolar = {QStringLiteral("STOK")};
    KayitBilgisiVar = true;
    ZTRXDBGrid1->SetDataSource(&Stok_S);
    DovizGridleri << ZTRXDBGrid1;
    ZTRXDBGrid2 = new TZTRXDBGrid(Splitter1);
    ZTRXDBGrid2->setObjectName(QStringLiteral("ZTRXDBGrid2"));
    ZTRXDBGrid2->SetReadOnly(true);
    ZTRXDBGrid2->SetDataSource(&RxM_S);
    Splitter1->addWidget(ZTRXDBGrid2);

    TopluHar = eylem("TopluHar", "Toplu St.Hr.", QKeySequence(Qt::CTRL | Qt::Key_T), [this] { TopluHarExecute(); });
    TopluHar->setToolTip(T("Toplu Stok Hareket girişi yap"));
    auto* b = new QToolButton(ToolBar1);
    b->setObjectName(QStringLiteral("SpeedTopluHar"));
    b->setDefaultAction(TopluHar);
    ToolBar1->insertWidget(ToolBar1->actions().value(1), b);
    KartAc->setText(T("St.Krt.Aç"));
    KartAc->setToolTip(T("Stok kartını aç"));
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Hepsi"), QStringLiteral("Clear"), QStringLiteral("StokBul"),
                  QStringLiteral("KartAc"), QStringLiteral("TopluHar"), QStringLiteral("Yaz"), QStringLiteral("OzelRapor"),
                  QStringLiteral("Kapat"), QStringLiteral("Onay")});
    EylemKosullari[Onay] = [] { return false; };  // Ctrl+O does nothing on these reports
}

TStokEnvanterF::~TStokEnvanterF() {
    GridleriBirak();
    StokSiraliListeKaydet(acik_, nullptr);
    IBQuery1.close();
    Stok_Q.close();
}

void TStokEnvanterF::IkinciBirimAlanlari(const QStringList& Alanlar) {
    ikinciler_ = Alanlar;
    for (const QString& a : Alanlar)
        Stok_Q.addField(a + QLatin1Char('2'), db::FieldType::Float, 0, db::FieldKind::Calculated);
}

void TStokEnvanterF::BicimleriAyarla(const QStringList& Miktarlar) {
    for (const QString& a : Miktarlar)
        if (db::Field* f = Stok_Q.findField(a)) f->displayFormat = MiktarDisplayFormat;
    for (const QString& a : ikinciler_)
        if (db::Field* f = Stok_Q.findField(a + QLatin1Char('2')))
            f->displayFormat = hassasiyet::DisplayMask(Birim2Hassasiyeti);
    for (const char* a : {"FIYAT_ALIS", "FIYAT_SATIS1"})
        if (db::Field* f = Stok_Q.findField(QLatin1String(a))) f->displayFormat = FiyatDisplayFormat;
}

void TStokEnvanterF::ParaSirasiyla(db::DataSet& Q, const std::function<void(bool Kpb)>& Satir) {
    const QString yerel = liste::AyarMetni("PARA_SIMGE");
    for (int tur = 0; tur < 2; ++tur)
        for (Q.first(); !Q.eof(); Q.next()) {
            const bool kpb = F(Q, "HESAP").asString() == yerel;
            if (kpb == (tur == 0)) Satir(kpb);
        }
}

QString TStokEnvanterF::TarihMetni(const QDate& Tarih) {
    if (!Tarih.isValid() || !ZtGenel1) return {};
    return ZtGenel1->SQLTarihCevir(QDateTime(Tarih, QTime()), QString(), adtDateOrTime);
}

void TStokEnvanterF::showEvent(QShowEvent* e) {
    TListeFormF::showEvent(e);
    if (isVisible()) Ortak.EditBLSTKODU1->setFocus();
}

void TStokEnvanterF::GosterIlk() {
    *acik_ = true;
    FormZinciriKapat = false;
    StokSiraliListeKaydet(acik_, &Stok_Q);
    Ortak.Doldur();
    if (liste::AyarMetni("DEPOKUL") != QLatin1String("1"))
        TZtGenelCmp::GriddeAlanSaklaA(ZTRXDBGrid1, {QStringLiteral("DEPOADI")}, false);
    if (IQGrap6) IQGrap6->setVisible(false);  // no approve button on these reports
    GosterEk();
}

void TStokEnvanterF::done(int r) {
    *acik_ = false;
    StokSiraliListeKaydet(acik_, nullptr);
    TListeFormF::done(r);
}

void TStokEnvanterF::KayitYok() { stokform::Uyari(T("Filtrelenmiş kayıt bulunamadı."), "Dikkat"); }

void TStokEnvanterF::KartAcIslem() {
    ZtGenel1->SQLCalistir2(D_Stok->Stok_Ds, anahtarSql(Stok_Q));
    if (StokKartAcik) {
        FormZinciriKapat = true;
        StokFormHedef = 21;
        reject();
        return;
    }
    StokFormHedef = hedef_;
    QWidget* w = nullptr;
    FormAc(ZtFormClassOf<TK_StokF>(), w);
    if (StokFormHedef != hedef_ && FormZinciriKapat) {
        reject();
        return;
    }
    StokGrupComboYukle(*Ortak.ComboGRUBU);
    if (ZtGenel1->MesajYESNO(T(YenidenSoru), 256, 32) == mrYes) FiltreleExecute();
    FormZinciriKapat = false;
}

void TStokEnvanterF::TopluHarExecute() {
    if (!KayitVar()) {
        KayitYok();
        return;
    }
    if (Sayi > 3000) {
        ZtGenel1->MesajBilgi(T(TopluSinirMesaji));
        return;
    }
    auto* bar = new QProgressBar(StatusBar1);
    bar->setObjectName(QStringLiteral("ProgressBar1"));
    bar->setFormat(T("Toplu Stok Hareketine Aktarılıyor... ") + QStringLiteral("%v"));
    bar->setMaximum(Sayi);
    StatusBar1->addWidget(bar, 1);
    bar->show();
    const struct Kaldir {
        QProgressBar* b;
        ~Kaldir() { b->deleteLater(); }
    } kaldir{bar};
    QWidget* w = nullptr;
    FormAc(ZtFormClassOf<TK_TopluStGr>(), w, false);
    std::unique_ptr<QWidget> sahip(w);
    auto* toplu = qobject_cast<TK_TopluStGr*>(w);
    if (!toplu) return;
    Stok_Q.disableControls();
    Aktariliyor = true;
    try {
        for (Stok_Q.first(); !Stok_Q.eof(); Stok_Q.next()) {
            ZtGenel1->SQLCalistir2(D_Stok->Stok_Ds, anahtarSql(Stok_Q));
            toplu->StokBilgAktar(false, AktarimKaynagi());
            bar->setValue(bar->value() + 1);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    } catch (...) {
        Aktariliyor = false;
        Stok_Q.enableControls();
        throw;
    }
    Aktariliyor = false;
    Stok_Q.enableControls();
    Stok_Q.first();
    toplu->exec();
}
