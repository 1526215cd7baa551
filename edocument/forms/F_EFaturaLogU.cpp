/*
 * Shows the rows of EFATURA_LOG filtered by type and date, and deletes the listed ones on request.
 * The frame calls the overridden methods: FiltreUygula builds and opens the query, FiltreSonrasi
 * then sets how its fields are displayed. Deleting works from the rows of that open query, so what
 * is removed is what the last filter listed.
 */
#include "edocument/forms/F_EFaturaLogU.h"

#include "company/D_Sirket.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "reporting/frame/ListeSorgu.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/filter/ZtFiltreKontrol.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"
#include "ui/controls/ZtFieldType.h"

#include <QAction>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Falls back to the untranslated text while ZtGenel1 does not exist.
QString T(const char* s) { return ZtGenel1 ? ZtGenel1->_(QString::fromUtf8(s)) : QString::fromUtf8(s); }
} // namespace

TF_EFaturaLogF::TF_EFaturaLogF(QWidget* owner) : TListeFormF(QStringLiteral("F_EFaturaLogF"), Aile::Sabit, owner) {
    ZTFormHeader1->SetTitle(T("Sistem Logları"));
    Rapor_Q = std::make_unique<TZtAdQuery>(D_Sirket->Sirket_DB, &D_Sirket->Sirket_Tr);
    ListeSorgusuAta(Rapor_Q.get());
    Rapor_S = std::make_unique<db::DataSource>(Rapor_Q.get());
    ZTRXDBGrid1->SetDataSource(Rapor_S.get());
    AnaTablolar = {QStringLiteral("EFATURA_LOG")};
    SayimTablosu = QStringLiteral("EFATURA_LOG");
    SayimAnahtari = QStringLiteral("BLKODU");
    TabSheet1 = Sekme("TabSheet1", "Filtreleme");
    ComboTIPI = new TZtFiltreLangEdit(TabSheet1);
    ComboTIPI->setObjectName(QStringLiteral("ComboTIPI"));
    ComboTIPI->SetZT_Items({TipMetni(1), TipMetni(2), TipMetni(3)});
    // Matches the texts above by position; these numbers are what FiltreUygula gets back for the
    // checked types.
    ComboTIPI->SetZT_Values({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    ComboTIPI->ZT_FieldType = ftInteger;
    ComboTIPI->ZT_FieldName = QStringLiteral("LOG_TIPI");
    ComboTIPI->setReadOnly(true);
    ComboTIPI->AssignItems();
    Satir(TabSheet1, "Tipi", ComboTIPI);
    DateTARIH1 = TarihEdit(TabSheet1, "DateTARIH1");
    DateTARIH2 = TarihEdit(TabSheet1, "DateTARIH2");
    AralikKutusu(TabSheet1, "GroupBoxTARIH", "Tarihi", DateTARIH1, DateTARIH2);
    sBitBtnZT1 = new QPushButton(T("Listelenmiş Kayıtları Sil"), TabSheet1);
    sBitBtnZT1->setObjectName(QStringLiteral("sBitBtnZT1"));
    sBitBtnZT1->setAutoDefault(false);
    if (auto* l = qobject_cast<QVBoxLayout*>(Panel1->layout())) l->insertWidget(1, sBitBtnZT1);
    // The button triggers this action, so both ways of starting the deletion run the same code.
    QAction* sil = eylem("SilA", "Listelenmiş Kayıtları Sil", {}, [this] { sBitBtnZT1Click(); });
    connect(sBitBtnZT1, &QPushButton::clicked, sil, &QAction::trigger);
    Kolonlar(ZTRXDBGrid1, {{"TARIHI", "Tarihi"}, {"LOG_TIPI", "Tipi"}, {"MESAJ", "Mesaj"}, {"BLKODU", "Bilg.Kodu"}});
    // F3 clears the filters ("Temizle"); the frame's "Hepsi" is not offered
    Hepsi->setShortcut({});
    Clear->setShortcut(QKeySequence(Qt::Key_F3));
    EylemleriSec({QStringLiteral("Filtrele"), QStringLiteral("Clear"), QStringLiteral("SilA"), QStringLiteral("Kapat")});
    FormHazirla();
}

// The grids let go of the query before it is closed, and both happen in the body because the
// members are destroyed only after it.
TF_EFaturaLogF::~TF_EFaturaLogF() {
    GridleriBirak();
    Rapor_Q->close();
}

QString TF_EFaturaLogF::TipMetni(int Tip) {
    switch (Tip) {
    case 1: return T("Bilgi");
    case 2: return T("Uyarı");
    case 3: return T("Hata");
    default: return {};
    }
}

void TF_EFaturaLogF::GosterIlk() { Rapor_Q->close(); }

void TF_EFaturaLogF::TemizleEk() { ComboTIPI->ZT_CheckClearSelection(); }

void TF_EFaturaLogF::FiltreUygula() {
    liste::TKosullar kosul;
    // the checked types, only the list's own numbers
    QStringList tipler;
    // A value such as "1, 3,x" ends as 1 and 3: blanks are trimmed, and text or numbers outside 1
    // to 3 are dropped. With nothing left no condition is added and all types are listed.
    for (const QString& v : ComboTIPI->ZT_GetCheckedValue().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int t = v.trimmed().toInt(&ok);
        if (ok && t >= 1 && t <= 3) tipler << QString::number(t);
    }
    if (!tipler.isEmpty()) kosul.Sabit(QStringLiteral(" AND LOG_TIPI IN (%1)").arg(tipler.join(QLatin1Char(','))));
    // both ends by day
    if (DateTARIH1->Date().isValid()) kosul.Karsilastir(QStringLiteral("CAST(TARIHI AS DATE)"), ">=", DateTARIH1->Date());
    // The cast drops the time of day, so an entry made at 23:59 on the last day is still inside
    // the range.
    if (DateTARIH2->Date().isValid()) kosul.Karsilastir(QStringLiteral("CAST(TARIHI AS DATE)"), "<=", DateTARIH2->Date());
    // The condition on BLKODU gives the statement its WHERE, so each filter line can simply begin
    // with AND.
    QStringList sql{QStringLiteral("SELECT * FROM EFATURA_LOG"), QStringLiteral("WHERE BLKODU > 0")};
    sql << kosul.Satirlar();
    Rapor_Q->close();
    Rapor_Q->setSql(sql);
    // Values are bound after setSql, since the parameters belong to the new text.
    kosul.Bagla(*Rapor_Q);
    if (!Rapor_Q->transaction().active()) Rapor_Q->transaction().start();
    Rapor_Q->open();
}

void TF_EFaturaLogF::FiltreSonrasi() {
    // Changes only the displayed text; the field's value stays the number.
    if (db::Field* f = Rapor_Q->findField(QStringLiteral("LOG_TIPI")))
        f->onGetText = [](db::Field& F, QString& Metin, bool) { Metin = F.isNull() ? QString() : TipMetni(F.asInteger()); };
    if (db::Field* f = Rapor_Q->findField(QStringLiteral("MODUL")))
        f->onGetText = [](db::Field&, QString& Metin, bool) { Metin.clear(); };
    KayitSayisiClick();
}

void TF_EFaturaLogF::KayitYok() { ZtGenel1->MesajBilgi(T("Listelenmiş kayıt bulunamadı."), ZtGenel1->MesajTipi, sBitBtnZT1); }

// Reads the keys of the listed rows first and then deletes by key, so log entries written after
// the listing are left alone.
void TF_EFaturaLogF::sBitBtnZT1Click() {
    if (!Rapor_Q->active() || Rapor_Q->isEmpty()) {
        KayitYok();
        return;
    }
    if (ZtGenel1->MesajYESNO(T("Listelenmiş tüm kayıtlar silinecektir.") + QStringLiteral("\r\n") +
                             T("Devam etmek istiyor musunuz?")) == mrNo)
        return;
    QVariantList anahtarlar;
    // The walk moves the cursor through every row; the grid is kept from following it.
    Rapor_Q->disableControls();
    for (Rapor_Q->first(); !Rapor_Q->eof(); Rapor_Q->next()) anahtarlar << Rapor_Q->fieldByName(QStringLiteral("BLKODU")).value();
    Rapor_Q->enableControls();
    TZtAdConnection& c = D_Sirket->Sirket_DB;
    // A transaction of its own, apart from the one the list reads in, so a rollback undoes the
    // deletions and nothing else.
    db::Transaction tr(c);
    tr.start();
    try {
        for (const QVariant& k : anahtarlar) c.execute(QStringLiteral("DELETE FROM EFATURA_LOG WHERE BLKODU = ?"), {k}, &tr);
        tr.commit();
    } catch (...) {
        tr.rollback();
        throw;
    }
    // Lists again with the filters still set, so the deleted rows are gone before the message
    // appears.
    FiltreleExecute();
    ZtGenel1->MesajBilgi(T("İşlem tamamlandı."), ZtGenel1->MesajTipi, sBitBtnZT1);
}
