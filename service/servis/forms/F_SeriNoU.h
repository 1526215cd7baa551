#pragma once
// "Seri Nolu Hareket Raporu" / "Garanti Takip Raporu": per serial number and
// stock code, the life of the serial in the stock serial register from the
// procedure SERINORAPORU, coloured by its counts; the linked purchase and
// sales documents open from a row. SeriRaporModu chooses the mode when the
// form is shown; in pick mode (SeciciModu, from the service slip card) F7
// hands the row's main serial number back through SeriNoSecilen.
#include "core/data/ZtAdQuery.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"

class QComboBox;
class QLineEdit;
class QMenu;
class QToolButton;

// The main serial number picked with F7 (emptied when the report is shown).
extern QString SeriNoSecilen;

class TF_SeriNoF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_SeriNoF(QWidget* owner = nullptr);
    ~TF_SeriNoF() override;

    TZtAdQuery Seri_Q, Belge_Q;
    db::DataSource Seri_S;
    // tab "Filtre"
    QLineEdit *EditSERINO = nullptr, *EditANASERINO = nullptr, *EditSTOKKODU = nullptr, *EditGRCARI = nullptr,
              *EditCKCARI = nullptr, *EditOZELKODU = nullptr, *EditEVRAKNO = nullptr, *EditSERVISNO = nullptr;
    QComboBox *ComboMARKA = nullptr, *ComboMODEL = nullptr;
    TRadyoGrubu *RadioDURUM = nullptr, *RadioGARANTI = nullptr;
    // tab "Aralıklar"
    TsDBDateEdit *DateGRTRH1 = nullptr, *DateGRTRH2 = nullptr, *DateCKTRH1 = nullptr, *DateCKTRH2 = nullptr,
                 *DateGRNTRH1 = nullptr, *DateGRNTRH2 = nullptr;
    QWidget* GroupBoxGRN = nullptr;
    // below the grid
    TJvCalcEdit* RxCalcDONUSUM = nullptr;
    // actions beyond the frame's
    QAction *GirenCari = nullptr, *CikanCari = nullptr, *AlisAc = nullptr, *SatisAc = nullptr, *SeriAktar = nullptr,
            *GarantiYazdir = nullptr;
    QToolButton *SpeedAlisAc = nullptr, *SpeedSatisAc = nullptr, *SpeedGaranti = nullptr, *SpeedSeriAktar = nullptr;
    QMenu* GarantiMenu = nullptr;

    // The slip card's main serial number, brand and model, kept by the
    // clearing on show (pick mode).
    void KarttanAyarla(const QString& AnaSeriNo, const QString& Marka, const QString& Model);
    // Opens the purchase (true) or sales document of the current row.
    void BelgeAc(bool Alis);
    // The warranty radio's range from today.
    void GarantiUygula();

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    QString YazdirDosyasi() const override { return QStringLiteral("SeriNo.lrd"); }
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void cariBul(QLineEdit* Edit);
    void modelleriDoldur();
    bool garantiModu_ = false;
    bool korunacak_ = false;
    QString kartAna_, kartMarka_, kartModel_;
};

// Registers the report with the menu and the layout printer.
void SeriNoRaporuKaydet();
