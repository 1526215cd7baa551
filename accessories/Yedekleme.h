#pragma once
// The backup and restore wizard: the current company's year and picture
// databases backed up into a dated folder with a project file, or restored
// from a chosen project file (both databases swap together or not at all).
#include "accessories/YedekOrtami.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QString>
#include <functional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimeEdit;

class TYedekF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TYedekF(QWidget* Owner = nullptr, TYedekOrtami Ortam = ProgramYedekOrtami());
    ~TYedekF() override;

    QStackedWidget* Notebook1;
    QWidget *Sayfa1, *Sayfa2, *Sayfa3, *Sayfa4, *Sayfa5, *Sayfa6, *Sayfa7;
    QRadioButton *RbYedekleme, *RbGeriYukleme;
    QLineEdit* EdtAd;
    QPlainTextEdit* MemoAciklama;
    QDateEdit* DtTarih;
    QTimeEdit* TmSaat;
    QCheckBox *ChkSirket, *ChkResim, *ChkDogrula;
    QLineEdit* EdtHedef;
    QLabel* LblDurum;
    QListWidget* ListeCikti;
    QLineEdit* EdtProje;
    QPushButton* BtnProjeSec;
    QLabel *LblProjeAd, *LblProjeKonum, *LblProjeSirket, *LblProjeResim, *LblProjeSurum;
    QPlainTextEdit* MemoProjeAciklama;
    QCheckBox *ChkGeriSirket, *ChkGeriResim;
    QPushButton *BtnGeri, *BtnIleri, *BtnTamam, *BtnVazgec;

    // The chosen project file (what the file dialog gives).
    void ProjeSec(const QString& Dosya);
    QString FixFSSCharSet;
    // The restore (a stand-in replaces it in tests).
    std::function<void(const QString& YedekKlasoru, const QString& DbKlasoru, bool Sirket, bool Resim,
                       const QString& FixFss)>
        GeriYukleIslemi;
    bool YedekModu() const { return mod_ == 1; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

public:
    void done(int r) override;

private:
    void ileri();
    void geri();
    void tamam();
    void yedekle();
    void geriYukle();
    void sunucudaGeriYukle(const QString& Yk, const QString& Db, bool Sirket, bool Resim);
    void projeTemizle();
    void mesaj(const QString& m);
    void bitti(const QString& Metin, bool Basarili);
    void satirEkle(const QString& s);
    void hepsiKapali(bool Kapali);
    TYedekOrtami o_;
    int mod_ = 0;  // 1 backup, 2 restore
    QString proje_;
    bool projeSirket_ = false, projeResim_ = false;
};
