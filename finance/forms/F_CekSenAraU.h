#pragma once
// "Çek/Senet Raporu": the non-guarantee cheques and notes of CEKSENET through
// D_CekSen->CekSen_Ara_Ds, with subtotals per currency, the card of a row,
// approval codes and, by CekSenAraTipi, four uses: customer or own documents
// (1), a picker of portfolio documents (2), all documents (3) and, with
// CekSenIslemleri, the page "İşlemler" that changes the state of many
// selected documents at once (to the bank, collected or paid through a cash
// desk, endorsed to one account) in one transaction.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"

#include <QDate>
#include <QList>
#include <QVariant>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace liste { class TKosullar; }

// The current-account movement of an endorsement, from the document and
// its receiving account (widget-free, for the run and its tests).
namespace ceksenliste {
// The amount-weighted average days to due: TOPLAM_VL ÷ TOPLAM, halves to even.
int OrtalamaValor(double ToplamVl, double Toplam);
// Whole days from Bugun to the due date (0 without one).
int Valor(const QDate& Vade, const QDate& Bugun);
} // namespace ceksenliste

class TF_CekSenAraF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_CekSenAraF(QWidget* owner = nullptr);
    ~TF_CekSenAraF() override;

    // auxiliary statement and memory tables before their sources
    TZtAdQuery IBQuery1;
    TZtMemoryData Alt_T, Takas_T, TakasAlt_T, Ciro_T, CiroAlt_T, CiroShow_T;
    db::DataSource Alt_S;

    // page "Filtreleme"
    QLineEdit *EditBLCSKODU1 = nullptr, *EditBLCSKODU2 = nullptr, *EditGL_CR = nullptr, *EditGD_CR = nullptr,
              *EditEVRAK_NO = nullptr, *EditKESIDE = nullptr, *EditASIL_ALC = nullptr, *EditBANKA = nullptr,
              *EditSUBE = nullptr, *EditBNHSNO = nullptr;
    QPushButton *IQGrap5 = nullptr, *IQGrap4 = nullptr;
    QComboBox *ComboEVRAK_TR = nullptr, *ComboEVRAK_DR = nullptr, *ComboBNDRM = nullptr, *ComboDOVIZ = nullptr,
              *ComboBANKA = nullptr;
    QWidget *PanelDVZ = nullptr, *PanelBANKA = nullptr;
    // page "Aralıklar"
    TsDBDateEdit *DateEditTARIH1 = nullptr, *DateEditTARIH2 = nullptr, *DateEditODEME1 = nullptr,
                 *DateEditODEME2 = nullptr, *DateODTR1 = nullptr, *DateODTR2 = nullptr;
    TJvCalcEdit *RxCalcKPB1 = nullptr, *RxCalcKPB2 = nullptr, *RxCalcDVZ1 = nullptr, *RxCalcDVZ2 = nullptr;
    // the subtotals under the list
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    // the pick button and the toolbar buttons of the endorsement and clearing printouts
    QPushButton* BitBtnCiro = nullptr;
    QAction *CiroEt = nullptr, *CiroYaz = nullptr, *TakasYaz = nullptr;
    QToolButton *SpeedCiroYaz = nullptr, *SpeedTakasYaz = nullptr;
    // page "İşlemler"
    QWidget* TabSheetISLEM = nullptr;
    TRadyoGrubu* RadioEVRAK = nullptr;
    QComboBox *ComboYNEVRDR = nullptr, *ComboISKASA = nullptr, *ComboISBANKA = nullptr;
    QLabel *LabelISKASA = nullptr, *LabelISBANKA = nullptr;
    QPushButton* ZtWinButton1 = nullptr;

    // The list statement for the filters now on the form (its values bound).
    QStringList ListeSql(liste::TKosullar& K, QList<QPair<QString, QVariant>>& Ekler);
    void AltToplamAl(const QStringList& Sql, const liste::TKosullar& K, const QList<QPair<QString, QVariant>>& Ekler);
    void BitBtnCiroClick();
    void IQGrap5Click(bool Alan);  // true: received-from (IQGrap5), false: given-to (IQGrap4)
    void RadioEVRAKClick();
    void ComboYNEVRDRChange();
    void ZtWinButton1Click();
    // The account of the last account search (filter or endorsement); -1 none.
    double SonCariAnahtari = -1;
    // The list's own datasets by component name, for the layout printer.
    db::DataSet* VeriBul(const QString& Bilesen);

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    void KartAcIslem() override;
    QString YazdirDosyasi() const override { return QStringLiteral("DCeksen.lrb"); }
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    QList<double> seciliKodlar();
    bool bankaIslemi(const QList<double>& Kodlar, const QString& Hedef);
    bool kasaIslemi(const QList<double>& Kodlar, const QString& Hedef);
    bool ciroIslemi(const QList<double>& Kodlar);
    void takasDoldur(const QList<double>& Kodlar);
    void ciroDoldur(const QList<double>& Kodlar);
    void gosterildi();
    bool ilkGosterim_ = true;
};

// The list while it exists.
inline TF_CekSenAraF* F_CekSenAraF = nullptr;

// The list as a picker of portfolio documents of the kind CekSenTuru names,
// with "Bu Evrağı Ciro et", shown modally; a pick leaves CekSenSecildi and
// SecilenCekSenKodu. The list mode is restored afterwards.
void CiroIcinEvrakSec();
