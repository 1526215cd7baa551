#pragma once
// The print menu of a document form: "Yazdır", "Önizleme Yap", "E-Mail Olarak
// Gönder", "Listeden Seç" and "Ayarlar" on the toolbar button, run through the
// layout chooser or, with GELISMISRAPOR "1", through the main window's report
// component with the document's report list; and the report values that no
// table holds (the VAT lines, the totals in words).
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QToolButton;
class QWidget;
namespace db { class DataSet; }

namespace belgef {

struct YazdirmaAyari {
    QString OzrSahibi;         // the form whose layout choice file is used, in the user's folder ("K_IrsaliyeF")
    QString RaporListesi;      // the report list file ("irsaliyeyeni.ini")
    QString VarsayilanDizayn;  // the default design under the program folder
    // The common start of every item; false: nothing runs.
    std::function<bool()> Hazirla;
    // The report file of the running print, preview or mail; empty afterwards.
    std::function<void(const QString&)> RaporDosyasi;
};

class TBelgeYazdirma : public QObject {
public:
    enum Oge { Yazdir, Onizle, EPosta, Listeden, Ayarlar };
    TBelgeYazdirma(QToolButton* Dugme, YazdirmaAyari Ayar);
    QMenu* Menu = nullptr;
    QAction* Ogeler[5] = {};
    // The mail item only in the advanced mode.
    void Ayarla();
    void Calistir(Oge o);

private:
    YazdirmaAyari ayar_;
};

// The form's print commands on Dugme's menu, each acting only while the
// button is on: "Yazdir" (no key) drops the menu, YazAdi (Ctrl+F4) prints,
// OnizleAdi (F4, captioned OnizleBaslik) previews; MenuAdi names the first.
struct YazdirmaEylemleri {
    QAction *Menu = nullptr, *Yaz = nullptr, *Onizle = nullptr;
};
YazdirmaEylemleri yazdirmaEylemleri(QWidget* Form, QToolButton* Dugme, TBelgeYazdirma* Yazdirma, const char* YazAdi,
                                    const char* OnizleAdi, const char* OnizleBaslik, const char* MenuAdi = "Yazdir");
// An amount in words: in local money (PRBRHASSAS, PARA_SIMGE, PR_KCSIMGE,
// PR_ORAN), or in the currency DovizBirimi with its symbols and sub-unit
// digits (DVZHASSAS; empty when DOVIZ has no such currency).
QString tutarYaziyla(double Tutar);
QString dovizYaziyla(double Tutar, const QString& DovizBirimi);
// D_Genel->RxOzelDeger emptied and given one row: KDV_ORAN, KDV_MATRAHI and
// KDV_TOPLAM one line per row of Kdv ("KDV %" and the rate, the base and the
// VAT as displayed), YAZIILE the grand total in words (PRBRHASSAS, PARA_SIMGE,
// PR_KCSIMGE, PR_ORAN) and, with currencies in use, YAZIILE_DVZ the currency
// total in words with that currency's symbols.
void RaporDegerleriYaz(db::DataSet& Kdv, double Genel, double Doviz, const QString& DovizBirimi);

} // namespace belgef
