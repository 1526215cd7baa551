#pragma once
// The steps the document forms take alike around their document: the first
// show, the header query on no document or on a stored one, the controls
// with a document held or none, the module rights of the commands, the
// print menu and the start of a print, and the close question.
#include "documents/forms/BelgeFormKit.h"
#include "documents/forms/BelgeYazdir.h"

#include <initializer_list>
#include <utility>

class QToolButton;
namespace db {
class SqlQuery;
}
namespace belge {
struct Tanim;
}

namespace belgef {

// The first show of Form (Gosterildi still off): maximized, then FormShow
// at the event boundary. False on every later show.
bool ilkGosterim(QWidget* Form, bool& Gosterildi, const std::function<void()>& FormShow);

// The header query on no document ("... WHERE <key> IS NULL"), opened while
// it is shut.
void bosBaslikAc(db::SqlQuery& Baslik, const belge::Tanim& Tur);
// The header query on the stored document of key Kod, opened again.
void belgeYukle(db::SqlQuery& Baslik, const belge::Tanim& Tur, double Kod);

// What a document held switches on, and the tabs brought forward with it.
struct TutulanBelge {
    db::SqlQuery& Sorgu;
    const belge::Tanim& Tur;
    QList<db::DataSource*> Kaynaklar;  // the header's and the lines' sources
    QWidget* Grid;
    QWidget* YazdirDugmesi;
    QWidget* IlkSekme;   // of the header tabs
    QWidget* AltToplam;  // of the lower tabs
};
// A document held (Acik) or none: the header query on no document while it
// is shut; the sources on or off (a source switched on: its controls read it again); the
// grid, the lower tabs, the upper and middle bands and the print button with
// them, the print menu set again; the first header tab and the totals tab in front.
void belgeTutuluyor(BelgeFormParcalari& P, bool Acik, const TutulanBelge& B);

// Each command visible only with the module right it comes with, the rights
// asked in this order.
void modulYetkileri(std::initializer_list<std::pair<const char*, std::initializer_list<QAction*>>> Yetkiler);

// The print button "Yazdır" (Ipucu its hint, none without) on P's toolbar
// with the print menu of Ayar, the form's RpDosya set while a print runs
// unless Ayar sets its own; the print commands as yazdirmaEylemleri names them.
YazdirmaEylemleri yazdirmaMenusu(QWidget* Form, BelgeFormParcalari& P, QToolButton*& Dugme, const char* Ipucu,
                                 YazdirmaAyari Ayar, const char* YazAdi, const char* OnizleAdi,
                                 const char* OnizleBaslik, const char* MenuAdi = "Yazdir");
// The start of a print: refused with Tamamla while the header is edited; a
// document whose Kesildi is "1" asks Soru first. True when it may print.
bool yazdirmaOnayi(db::DataSet& Baslik, const char* Tamamla, const char* Kesildi, const char* Soru);
// The report values of the document (RaporDegerleriYaz on Kdv and its
// totals), then Ek, the kind's own; the first print sets Kesildi "1" through
// the whole save; the rates Kurlar on the document's currency.
void raporDegerleriHazirla(db::DataSet& Baslik, db::DataSet& Kdv, db::DataSet& Kurlar, const char* Kesildi,
                           const std::function<void()>& Ek = {});

// The close question while the header is edited (the focused control's text
// taken first), Kapaniyor on while it is asked. True when the form may close.
bool kapanisOnayi(db::DataSet& Baslik, bool& Kapaniyor);

} // namespace belgef
