#pragma once
// The layout printer: turns a report design file (lrd) of the form designer
// into a band report bound to the program's live datasets, and previews,
// prints or mails it; a merged report file (lrb) prints up to four designs one
// after another. Callers make the form hidden, call one entry point and free
// it; opened through the form registry with YukleDosya set it previews that
// file when shown and closes itself.
//
// Load state, one layout at a time: YukleHatali is set when a table caption
// gives no dataset (the form closes itself first) and cleared when the form
// closes; the carried-forward totals flag and the two placement flags of the
// carried-forward labels hold for the layout being built.
#include "platform/report/BandReport.h"
#include "platform/report/ReportPage.h"
#include "reporting/engine/DizaynPreviewU.h"
#include "reporting/engine/RaporKaydi.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QList>
#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <memory>

class TZtStorage;
namespace db {
class DataSet;
}

// One row of the table captions: the caption, the owner (a module data
// module or a form class) and the component. A conditional row applies only
// while its form is open and otherwise passes to the next row.
struct TOzelRaporTablo {
    const char* Baslik;
    const char* Sahip;    // "D_..." a data module, "T..." a form class; null: no owner
    const char* Bilesen;
    bool Kosullu = false;
};
// The captions in table order.
const QList<TOzelRaporTablo>& OzelRaporTablolari();

// The mail form of the accessories: the page pictures become its message's
// attachments, then it is shown. Unregistered, mail is off.
struct OzelRaporMail {
    std::function<void(const QStringList& Resimler)> Gonder;
};
OzelRaporMail& OzelRaporMailKaydi();

// The translated text and the information message of the general component.
QString OzelRaporCeviri(const char* Metin);
void OzelRaporBilgi(const QString& Metin);

// The settings store the printer and copy values come from; null: the main
// window's (FSAyar).
extern TZtStorage* OzelRaporAyarDeposu;
// The front form's name; empty: the active window's class without its "T".
extern std::function<QString()> OzelRaporOndekiForm;

class TOzelRaporF : public TZtFormBaseF {
    Q_OBJECT
    Q_PROPERTY(QString YukleDosya READ YukleDosya WRITE SetYukleDosya)
public:
    explicit TOzelRaporF(QWidget* owner = nullptr);
    ~TOzelRaporF() override;

    // A page with its seven bands.
    struct Sayfa {
        report::PageReport QR;
        report::Band *PageHeaderBand = nullptr, *TitleBand = nullptr, *ColumnHeaderBand = nullptr,
                     *DetailBand = nullptr, *QRSubDetail = nullptr, *SummaryBand = nullptr,
                     *PageFooterBand = nullptr;
        db::DataSet* DataSet = nullptr;    // the page's
        db::DataSet* AltDataSet = nullptr; // the sub-detail's
        bool Yuklu = false;
    };
    Sayfa QR, QR2, QR3, QR4;
    report::CompositeReport QRCompositeReport1;
    int RepCount = 0;
    double PikselFaktor;  // report surface pixels per millimetre

    // Load one design into QR, QR2, QR3, QR4.
    void Yukle1(const QString& DosyaAdi) { YukleGenel(QR, DosyaAdi); }
    void Yukle2(const QString& DosyaAdi) { YukleGenel(QR2, DosyaAdi); }
    void Yukle3(const QString& DosyaAdi) { YukleGenel(QR3, DosyaAdi); }
    void Yukle4(const QString& DosyaAdi) { YukleGenel(QR4, DosyaAdi); }
    void YukleGenel(Sayfa& QRep, const QString& DosyaAdi);
    // Applies the band record just read to a band.
    void BandAyarla(report::Band& MBand);
    static QString AlanBul(const QString& AlanAdi) { return dizayn::AlanBul(AlanAdi); }
    // The dataset of a table caption; none after the not-open message.
    db::DataSet* DataSetBul(const QString& TabloAdi);

    // Preview, print, mail of a design or merged file.
    void Yukle(const QString& DosyaAdi);
    void YukleYaz(const QString& DosyaAdi);
    void YukleEMail(const QString& DosyaAdi);

    bool YuklemeHatali() const { return loadFailed_; }
    bool NakliYekunAcik() const { return totalsOn_; }
    // The pages of the last preview, print or mail.
    const report::PageStore& Sayfalar() const { return pages_; }
    // The design's items and bands, by the component names they were given.
    report::ReportItem* QRLabelNakliYekun = nullptr;
    report::ReportItem* QRLabelNakliyekunUst = nullptr;

    QString YukleDosya() const { return yukleDosya_; }
    void SetYukleDosya(const QString& v) { yukleDosya_ = v; }

    // "[pf]" names point into the program's "DefDizayn"; folders of a name are
    // found without regard to letter case.
    static QString DosyaCoz(const QString& DosyaAdi);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void sayfaKur(Sayfa& s);
    void olayKur();
    bool yukle(const QString& dosya);
    bool birlesikYukle(const QString& dosya);
    bool tekYukle(const QString& dosya);
    int hazirla();
    void printerAyarla(Sayfa& s);
    void loadFail();
    rapor::DataSetRows* rows(db::DataSet* d);
    void itemBuild(Sayfa& s, const dizayn::TRaporKaydi& k);
    void itemStyle(report::ReportItem& it, const dizayn::TRaporKaydi& k, bool text);
    void frame(std::deque<report::ReportItem>& into, QRectF r, const dizayn::TRaporKaydi& k);
    void detailAfter();
    void nakliyeAra();
    void labelsPlace(Sayfa& s);
    QString yekunMetni() const;
    void disableControls(bool off);

    dizayn::TRaporKaydi kayit_;  // the record just read
    bool loadFailed_ = false;
    bool totalsOn_ = false;
    bool footPlaced_ = false, headPlaced_ = false;
    long double total_ = 0;
    bool summaryPrinted_ = false;
    bool zemin_ = false;  // the colour rule
    QString footText_, headText_;
    std::deque<rapor::DataSetRows> rows_;
    std::map<db::DataSet*, rapor::DataSetRows*> byDs_;
    std::deque<report::ReportItem> extraItems_;  // built, not placed
    report::PageStore pages_;
    QString yukleDosya_;
    bool loadedOnce_ = false;
    bool gunSonu_ = false;
    double bandWidth_ = 190;  // mm between the page margins
    int qrFirstPage_ = 0;     // QR's first page in the run
};
extern TOzelRaporF* OzelRaporF;

// Registers the layout printer with the form registry and the shell's
// entry points (start-up).
void OzelRaporKaydet();
