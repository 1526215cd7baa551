#pragma once
// "e-Fatura Ayarları": the one-row e-document settings EFATURA_AYAR of the
// year database on its pages, the integrator's credentials (passwords sealed,
// never shown), the connection test, the template files, the optional fields
// EFATURA_OPSALAN by module and the local lists of registered users with
// their update commands.
#include "ui/forms/ZtFormBaseU.h"

#include <QStringList>
#include <memory>

class QButtonGroup;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class TsDBEdit;
class TsDBRadioGroup;
class TZtAdQuery;
class TZtDBNavigator;
class TZTRXDBGrid;
namespace db { class DataSource; }

class TK_EFaturaAyarF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_EFaturaAyarF(QWidget* owner = nullptr);
    ~TK_EFaturaAyarF() override;

    std::unique_ptr<TZtAdQuery> Ayar_Ds, Alan_Ds, Mukellef_Q;
    std::unique_ptr<db::DataSource> Ayar_S, Alan_S, Mukellef_S;
    QTabWidget* sPageControl1 = nullptr;
    QWidget *TabGenel1 = nullptr, *TabGenel2 = nullptr, *TabVarsayilan = nullptr, *TabKullanici = nullptr,
            *TabOpsiyonel = nullptr, *TabMukellef = nullptr;
    TsDBRadioGroup* RadioENTEGRATOR = nullptr;
    TsDBEdit* EditFIRMA_KODU = nullptr;
    QWidget* FirmaKoduSatiri = nullptr;
    QWidget* SablonAdiSatiri = nullptr;
    QPushButton* BtnTaslakYardim = nullptr;
    // typed only: empty with the hint "kayıtlı" while a password is stored
    QLineEdit *EditPortalPwd = nullptr, *EditWsPwd = nullptr;
    QPushButton* BtnBaglantiTesti = nullptr;
    QLabel *LblEFaturaSablon = nullptr, *LblEArsivSablon = nullptr;
    QPushButton *BtnEFaturaSablon = nullptr, *BtnEArsivSablon = nullptr;
    QList<QPushButton*> OpBtnList;
    QButtonGroup* ModulGrubu = nullptr;
    TZTRXDBGrid *GridAlan = nullptr, *GridMukellef = nullptr;
    TZtDBNavigator *NavAlan = nullptr, *NavMukellef = nullptr;
    QLineEdit* EditMukArama = nullptr;
    TsDBRadioGroup* RadioMukellefTuru = nullptr;
    QPushButton* BtnESistem = nullptr;
    QTimer* TimerMukArama = nullptr;
    // the integrator login data changed while the card was open
    bool EFLoginDegisim = false;

    // "Tamam": the row (inserted when missing) and the optional fields,
    // each saved whole or not at all.
    void Tamam();
    // The integrator and credentials the boxes hold, tested without saving.
    void BaglantiTesti();
    // "Var" when a settings row holds the template, else "Yok".
    static QString SablonDurumu(const char* Kolon);
    // The template file: one stored is removed after a question, else a file is chosen and stored.
    void SablonDugmesi(const char* Kolon);
    // Stores the file into the template column (zlib stream).
    void SablonYukle(const char* Kolon, const QString& Dosya);
    void EntegratorAlanlariAyarla();
    QString SeciliModulKodu() const;
    void ModulButonuClick();
    // The local list of the chosen kind, by the search text ("|" any run of characters).
    void MukellefAra();
    // "e-Fatura Mükellef Listesini Güncelle" and "... Temizle ve Güncelle".
    void ListeyiGuncelle();
    void ListeyiTemizleVeGuncelle();
    // The main window's integrator when the card opened.
    int ProgramEntegrator = 0;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void ayarKurallari();
    void alanKurallari();
    void mukellefKurallari();
    void sablonlariGoster();
    void sifreKutulari();
    // the focused control's pending text into its field
    void odaktakiniYaz();
    QFormLayout *Genel1Form = nullptr, *KullaniciForm = nullptr;
    bool kayitliPortal_ = false, kayitliWs_ = false;
    QString eskiWsUser_;
    int eskiOtoSorgu_ = 0;
    bool gosterildi_ = false;
};
