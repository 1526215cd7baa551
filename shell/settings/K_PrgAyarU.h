#pragma once
// The program settings form: the settings row of the working year on 26
// pages, the number generators of the year database, this workstation's
// backup settings (Ayar.Ini) and a search over the pages' captions.
#include "company/KartYardim.h"

#include <QKeyCombination>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QTreeWidget;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtHotKey;
class TZtPopup;
class TZtStorage;
class TsDBCheckBox;
class TsDBComboBox;
class TsDBRadioGroup;
namespace db { class DataLink; class DataSource; class FieldDataLink; class MemDataSet; }

// One hit of the search.
struct TSearchObject {
    QWidget* Control = nullptr;
    QList<QWidget*> Parents;  // up to the notebook, nearest first
    QString Caption, PageCap;
};
extern QList<TSearchObject> AramaSonuclari;

// A number generator of the pages: page, generator, button hint, caption
// of the label beside its field.
struct TAyarUreteci {
    int Sayfa;
    const char* Ad;
    const char* Ipucu;
    const char* Etiket;
};
const QList<TAyarUreteci>& AyarUretecleri();
// The 11 sound events: flag and path columns with the default file.
struct TSesOlayi {
    const char* Bayrak;
    const char* Yol;
    const char* Dosya;
};
const QList<TSesOlayi>& SesOlaylari();
// The page captions in page order.
const QStringList& AyarSayfalari();

class TK_PrgAyarF : public TKartF {
    Q_OBJECT
public:
    explicit TK_PrgAyarF(QWidget* owner = nullptr);
    ~TK_PrgAyarF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    QPushButton *BtnKaydet = nullptr, *BtnVazgec = nullptr, *BtnKapat = nullptr;
    // search
    QWidget* PnlAyarHeader = nullptr;
    QLineEdit* EdtSearh = nullptr;
    QTableView* GrdAyarHeader = nullptr;
    std::unique_ptr<db::MemDataSet> CdsAyarHeader;
    std::unique_ptr<db::DataSource> CdsAyarHeader_S;
    QFrame* PnlLine = nullptr;
    TZtPopup* AramaPopup = nullptr;
    // backup page
    QLineEdit *EdtYedekDizin = nullptr, *EdtYedekAralik = nullptr, *EdtOtoIsim = nullptr;
    QCheckBox *ChkOtoYedek = nullptr, *ChkSirketYedek = nullptr, *ChkResimYedek = nullptr, *ChkOtoIsimVer = nullptr,
              *ChkYedekDogrula = nullptr;
    QGroupBox *RgYedeklemeTipi = nullptr, *RgYedeklemeAni = nullptr;
    QButtonGroup *BgYedeklemeTipi = nullptr, *BgYedeklemeAni = nullptr;
    QLabel *LblSonYedekTarih = nullptr, *LblSonYedekSaat = nullptr;
    QPushButton *BitBtn3 = nullptr, *BitBtn4 = nullptr;
    // general page, mail page
    TZtHotKey* HotKey1 = nullptr;
    QComboBox* CmbFiyatLogTuru = nullptr;
    QLineEdit* EdtMailPas = nullptr;
    TZTRXDBGrid* GrdServisCap = nullptr;
    // Lists that may only be chosen from: they ignore keys.
    QList<QWidget*> SadeceSecim;

    // The sound dialog's folder; the dialog itself (tests replace it): the
    // chosen file, empty when none.
    QString SesDizini;
    std::function<QString(QWidget* Parent, const QString& Dizin)> SesDosyasiSec;

    // Page choice by page number.
    void SayfaSec(int Sayfa);
    // Ctrl+Space: the search popup.
    void SearchExecute();
    // Fills AramaSonuclari and CdsAyarHeader.
    void AyarAra(const QString& Metin);
    // Shows the hit of CdsAyarHeader's INDEX Index.
    void AramaSonucunaGit(int Index);
    // The change of a generator through the next-number dialog.
    void SpBtnCRClick(const QString& Uretec);
    // The generator fields from the generators.
    void UretecleriYukle();
    QLineEdit* UretecAlani(const QString& Uretec) const;
    // The backup settings: read, save (false when a check stopped it), cancel.
    void YedekAyarOku();
    bool BitBtn3Click();
    void BitBtn4Click();
    // The sounds: the browse button of event i, the default sounds.
    void SesSec(int i);
    void VarsayilanSesler();
    // The lists the modules fill (warehouses, desks, banks, service kinds, currencies).
    void ListeleriDoldur();
    // The control bound to an AYAR column, or the named control.
    QWidget* Kontrol(const QString& Ad) const;
    TZtStorage& Ayarlar() const;

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class TAyarSayfaKurucu;
    void sayfalariKur();
    void kurallariBagla();
    void gorunurlukKurallari();
    void yedekKurallari();
    void yedekDegisti();
    void mailSifresiGoster();
    void sesGorunurluk();
    TsDBCheckBox* kutu_(const char* Ad) const;
    QWidget* sayfaEkle(int No);
    std::unique_ptr<db::FieldDataLink> logTuruLink_, hotKeyLink_, mailLink_;
    std::unique_ptr<db::DataLink> durumLink_;
    std::unique_ptr<TZtStorage> kendiAyar_;
    bool mailGosteriliyor_ = false;
};
