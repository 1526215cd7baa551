/*
 * Takes a document form through its common stages: first show, header query on nothing or on a
 * key, controls on or off, print and close. The header's edit state steers most of it: an edited
 * header is not replaced by the empty query, refuses to print and asks before closing.
 * yazdirmaMenusu must run before belgeTutuluyor, which uses the P.Yazdirma it creates.
 */
#include "documents/forms/BelgeKartAkisi.h"

#include "core/general/ZtGenel.h"
#include "documents/common/BelgeYasam.h"
#include "platform/AppException.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/SqlQuery.h"
#include "shell/menu/AnaMenu.h"

#include <QAction>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace belgef {

namespace {
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
} // namespace

// The flag is set before the window state changes and FormShow runs, so a show event raised by
// either of them cannot start the first show again.
bool ilkGosterim(QWidget* Form, bool& Gosterildi, const std::function<void()>& FormShow) {
    if (Gosterildi) return false;
    Gosterildi = true;
    Form->setWindowState(Form->windowState() | Qt::WindowMaximized);
    platform::runAtBoundary([&] {
        FormShow();
        return true;
    });
    return true;
}

// An open query is left alone, so a loaded document is never swapped for the empty one; an open
// query without a record still supplies the fields.
void bosBaslikAc(db::SqlQuery& Baslik, const belge::Tanim& Tur) {
    if (Baslik.editing() || Baslik.active()) return;
    Baslik.setSql(QStringLiteral("SELECT * FROM %1 WHERE %2 IS NULL")
                      .arg(QLatin1String(Tur.Tablo), QLatin1String(Tur.Anahtar)));
    Baslik.open();
}

// Kod arrives as a double and is bound as a 64-bit integer, so 1024.0 looks for 1024 and a
// fraction would be cut off.
void belgeYukle(db::SqlQuery& Baslik, const belge::Tanim& Tur, double Kod) {
    // the controls go from the old document to the new one at once
    Baslik.reopen([&] {
        Baslik.setSql(
            QStringLiteral("SELECT * FROM %1 WHERE %2=:K").arg(QLatin1String(Tur.Tablo), QLatin1String(Tur.Anahtar)));
        // Bound after setSql, since K belongs to the new statement.
        Baslik.paramByName(QStringLiteral("K")).setAsLargeInt(qint64(Kod));
    });
}

void belgeTutuluyor(BelgeFormParcalari& P, bool Acik, const TutulanBelge& B) {
    bosBaslikAc(B.Sorgu, B.Tur);
    // a source that stayed on has told its controls everything already
    QList<db::DataSource*> acilan;
    for (db::DataSource* s : B.Kaynaklar) {
        if (Acik && !s->enabled) acilan << s;
        s->enabled = Acik;
    }
    // Notified only after the whole loop, so controls that read one source while refreshing from
    // another find both already enabled.
    for (db::DataSource* s : acilan) s->notifyDataSetChanged();
    for (QWidget* w : {B.Grid, static_cast<QWidget*>(P.PageControl2), P.PanelUst, P.PanelOrta, B.YazdirDugmesi})
        w->setEnabled(Acik);
    // P.Yazdirma is used without a null test, so the print menu must exist by now.
    P.Yazdirma->Ayarla();
    P.PageControl1->setCurrentWidget(B.IlkSekme);
    P.PageControl2->setCurrentWidget(B.AltToplam);
}

// A right is asked once for its whole group. An action listed under two rights ends up as the
// later one decides.
void modulYetkileri(std::initializer_list<std::pair<const char*, std::initializer_list<QAction*>>> Yetkiler) {
    for (const auto& [yetki, eylemler] : Yetkiler) {
        const bool var = anamenu::ModulYetkisi(QLatin1String(yetki));
        for (QAction* a : eylemler) a->setVisible(var);
    }
}

YazdirmaEylemleri yazdirmaMenusu(QWidget* Form, BelgeFormParcalari& P, QToolButton*& Dugme, const char* Ipucu,
                                 YazdirmaAyari Ayar, const char* YazAdi, const char* OnizleAdi,
                                 const char* OnizleBaslik, const char* MenuAdi) {
    // Dugme is the caller's own pointer, filled here first because the print object and its menu
    // are attached to the button.
    Dugme = adli(new QToolButton(P.ToolBar1), "YazdirDugmesi");
    Dugme->setText(T("Yazdır"));
    if (Ipucu) Dugme->setToolTip(T(Ipucu));
    // P is captured by reference, so it must live as long as the print object that keeps this
    // callback.
    if (!Ayar.RaporDosyasi) Ayar.RaporDosyasi = [&P](const QString& d) { P.RpDosya = d; };
    P.Yazdirma = new TBelgeYazdirma(Dugme, std::move(Ayar));
    return yazdirmaEylemleri(Form, Dugme, P.Yazdirma, YazAdi, OnizleAdi, OnizleBaslik, MenuAdi);
}

bool yazdirmaOnayi(db::DataSet& Baslik, const char* Tamamla, const char* Kesildi, const char* Soru) {
    if (Baslik.editing()) {
        kutu(T(Tamamla), "Bilgi", 0x40);
        return false;
    }
    // A document not yet marked passes without a question; the question is reached only when
    // Kesildi is "1".
    return Baslik.fieldByName(QLatin1String(Kesildi)).asString() != QLatin1String("1") ||
           kutu(T(Soru), "Soru", 0x124) == mrYes;
}

void raporDegerleriHazirla(db::DataSet& Baslik, db::DataSet& Kdv, db::DataSet& Kurlar, const char* Kesildi,
                           const std::function<void()>& Ek) {
    auto f = [&Baslik](const char* n) -> db::Field& { return Baslik.fieldByName(QString::fromLatin1(n)); };
    RaporDegerleriYaz(Kdv, f("TOPLAM_GENEL").asFloat(), f("TOPLAM_DOVIZ").asFloat(), f("DVZBRM").asString());
    if (Ek) Ek();
    // Only the first print edits and posts the header; a repeat finds "1" and causes no save. The
    // report values above are written before this post.
    if (f(Kesildi).asString() != QLatin1String("1")) {
        Baslik.edit();
        f(Kesildi).setValue(QStringLiteral("1"));
        Baslik.post();
    }
    // A closed rate query is skipped; an open one is moved to the row of the document's currency
    // for the report.
    if (Kurlar.active()) Kurlar.locate(QStringLiteral("DVZBRM"), f("DVZBRM").value());
}

// A closed or unedited header lets the form close at once, with no question and Kapaniyor
// untouched.
bool kapanisOnayi(db::DataSet& Baslik, bool& Kapaniyor) {
    if (!Baslik.active() || !Baslik.editing()) return true;
    // what the focused control holds is part of what the question saves
    odaktakiniYaz();
    // Kapaniyor refers to the form's own flag, so handlers that run while the question is open can
    // see that a close is under way.
    Kapaniyor = true;
    const bool olur = kapanabilir(Baslik);
    Kapaniyor = false;
    return olur;
}

} // namespace belgef
