#include "accessories/LogListesi.h"

#include "company/D_Sirket.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/D_Genel.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
} // namespace

TLogListesiF::TLogListesiF(const QString& Ad, const char* Baslik, TZtAdQuery& Sorgu, const QString& Tablo,
                           const QString& Anahtar, QWidget* owner)
    : TListeFormF(Ad, Aile::SiralamaSekmesi, owner), Log_Ds(Sorgu), tablo_(Tablo), anahtar_(Anahtar) {
    ZTFormHeader1->SetTitle(T(Baslik));
    ListeSorgusuAta(&Log_Ds);
    Log_S = std::make_unique<db::DataSource>(&Log_Ds);
    ZTRXDBGrid1->SetDataSource(Log_S.get());
    AnaTablolar = {Tablo};
    AlanSql = QStringLiteral("SELECT * FROM ") + Tablo;
    SayimTablosu = Tablo;
    SayimAnahtari = Anahtar;
    TabSheet1 = Sekme("TabSheet1", "Filtreleme ");
    ComboUSERNAME = ComboYap(TabSheet1, "ComboUSERNAME");
    ComboUSERNAME->setEditable(true);
    Satir(TabSheet1, "Kullanıcı", ComboUSERNAME);
    LogSil = eylem("LogSil", "Logları Sil", QKeySequence(Qt::CTRL | Qt::Key_F3), [this] { LogSilExecute(); });
    BtnLogSil = new QPushButton(T("Logları Sil"), Panel1);
    BtnLogSil->setObjectName(QStringLiteral("BtnLogSil"));
    BtnLogSil->setToolTip(T("Filtrelenmiş Sistem Loglarını sil (Ctrl+F3)"));
    BtnLogSil->setAutoDefault(false);
    connect(BtnLogSil, &QPushButton::clicked, LogSil, &QAction::trigger);
    if (auto* l = qobject_cast<QVBoxLayout*>(Panel1->layout())) l->insertWidget(0, BtnLogSil);
}

TLogListesiF::~TLogListesiF() {
    GridleriBirak();
    Log_Ds.close();
}

void TLogListesiF::TarihKutusu() {
    DateTARIHI1 = TarihEdit(TabSheet1, "DateTARIHI1");
    DateTARIHI2 = TarihEdit(TabSheet1, "DateTARIHI2");
    AralikKutusu(TabSheet1, "GroupBoxTARIH", " Tarih Aralıkları ", DateTARIHI1, DateTARIHI2);
}

void TLogListesiF::GosterIlk() {
    ComboKullaniciAktar(ComboUSERNAME);
    Log_Ds.close();
}

void TLogListesiF::TemizleEk() {
    DateTARIHI1->SetDate(QDate::currentDate());
    DateTARIHI2->SetDate(QDate::currentDate());
}

QStringList TLogListesiF::ListeSql(liste::TKosullar& K) const {
    const QString user = ComboUSERNAME->currentText().trimmed().isEmpty() ? QStringLiteral(" ") : ComboUSERNAME->currentText();
    if (user != QLatin1String(" ")) K.Esit(QStringLiteral("USERNAME"), user);
    EkKosullar(K);
    K.TarihAraligi(QStringLiteral("TARIHI"), DateTARIHI1->Date(), DateTARIHI2->Date());
    QStringList sql{QStringLiteral("SELECT * FROM ") + tablo_, QStringLiteral("WHERE ") + anahtar_ + QStringLiteral(" > 0 ")};
    sql << K.Satirlar();
    return sql;
}

void TLogListesiF::FiltreUygula() {
    liste::TKosullar kosul;
    QStringList sql = ListeSql(kosul);
    const QString sira = SiralamaSatiri();
    if (!sira.isEmpty()) sql << sira;
    Log_Ds.close();
    Log_Ds.setSql(sql);
    kosul.Bagla(Log_Ds);
    if (!Log_Ds.transaction().active()) Log_Ds.transaction().start();
    Log_Ds.open();
}

void TLogListesiF::KayitYok() { ZtGenel1->MesajBilgi(T("Listelenmiş kayıt bulunamadı..."), 2); }

void TLogListesiF::LogSilExecute() {
    if (!Log_Ds.active() || Log_Ds.isEmpty()) {
        KayitYok();
        return;
    }
    if (ZtGenel1->MesajYESNO(T("Filtrelenmiş Sistem Logları silinsin mi?"), 256) != mrYes) return;
    QVariantList keys;
    Log_Ds.disableControls();
    for (Log_Ds.first(); !Log_Ds.eof(); Log_Ds.next()) keys << Log_Ds.fieldByName(anahtar_).value();
    Log_Ds.enableControls();
    // one action, one transaction: every listed row goes, or none
    TZtAdConnection& c = D_Genel->Lumora_DB;
    db::Transaction tr(c);
    tr.start();
    try {
        const QString sql = QStringLiteral("DELETE FROM ") + tablo_ + QStringLiteral(" WHERE ") + anahtar_ + QStringLiteral(" = ?");
        for (const QVariant& k : keys) c.execute(sql, {k}, &tr);
        tr.commit();
    } catch (...) {
        tr.rollback();
        throw;
    }
    FiltreleExecute();
}
