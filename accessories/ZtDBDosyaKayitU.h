#pragma once
// The attached-files form: the files of one master record (or the stored
// designs of one report program), their preview, and adding, replacing,
// opening, printing and saving them.
#include "ui/forms/ZtFormBaseU.h"

#include <QStringList>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QStatusBar;
class QWidget;
class TZtAdQuery;
class TZtDBResDosya;
class TZtGenelCmp;
class TZTRXDBGrid;
namespace db {
class DataSource;
}

class TZtDBDosyaKayitF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TZtDBDosyaKayitF(QWidget* owner = nullptr);
    ~TZtDBDosyaKayitF() override;

    QString KayitMasterTip;
    qint64 KayitMasterKod = 0;
    bool EklemeYetkisi = false, DuzenlemeYetkisi = false, SilmeYetkisi = false;
    TZtDBResDosya* ZtDBResDosya1 = nullptr;
    std::function<void(QObject*)> RunShowEvent;
    QString xVaryantKodu;
    std::unique_ptr<TZtAdQuery> Dosya_Ds;

    // What the store sets before showing: the caption, the title, the web column.
    void Hazirla(const QString& KayitCaption, const QString& Title, bool WEBdeGrns);
    QString BagKodu() const;
    // Design-file mode: a master kind "DIZAYN...", or the report chooser's road.
    bool Tasarim = false;
    bool TasarimModu() const { return Tasarim || KayitMasterTip.startsWith(QLatin1String("DIZAYN")); }
    // The first-activation work: opens the list.
    void IlkAktivasyon();
    // The preview of the current row.
    void Onizle();

    void DosyayiAc(const QString& Verb);
    void FarkliKaydet();
    void DosyayiDegistir();
    void DosyaEkle();
    void WebCam();
    void Tarayici();
    void Esitle();
    void Varyant();
    void Sec();

    // The picture preview; the document viewer (null without one).
    QLabel* Resim() const { return resim_; }
    QWidget* PdfGorunum() const { return pdf_; }

    // File choosers (tests give their own): the files to add, the file to save to.
    static std::function<QStringList(QWidget* Parent, const QString& Filter, bool Multi)> DosyaSecici;
    static std::function<QString(QWidget* Parent, const QString& Proposed)> KayitYeriSecici;
    // The capture steps, registered where they are built: the webcam form (true
    // when it closed with OK and left "WebCam.jpg" in the folder) and the
    // scanner (the error code, 0 when an image was written to the file).
    static std::function<bool(TZtGenelCmp& Genel, QWidget* Parent, const QString& Folder)> WebCamFormu;
    static std::function<int(TZtGenelCmp& Genel, QWidget* Parent, const QString& File)> TarayiciOku;
    // Makes the document viewer inside Parent; null when there is none. It
    // takes a file through an invokable LoadFile(QString).
    static std::function<QWidget*(QWidget* Parent)> PdfGorunumYap;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    TZtGenelCmp& genel() const;
    void kur();
    bool bosMu();
    void kayitSatiri();
    void sayiGoster();
    void ekle(const QStringList& files);
    int soru3(const QString& msg);
    std::unique_ptr<db::DataSource> src_;
    TZTRXDBGrid* grid_ = nullptr;
    QLabel* resim_ = nullptr;
    QWidget* pdf_ = nullptr;
    QWidget* onizleme_ = nullptr;
    QLabel* onizlemeBaslik_ = nullptr;
    QLabel* caption_ = nullptr;
    QWidget* captionPanel_ = nullptr;
    QLabel* header_ = nullptr;
    QLabel* sayi_ = nullptr;
    QWidget* kayitPanel_ = nullptr;
    bool ilk_ = true;
};
