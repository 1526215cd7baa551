#pragma once
// The bulk movement entry: many movements typed into one grid (the memory
// table CH_T), each row for its own account, posted row by row through the
// movement rules of D_Cari. A posted row leaves the grid; a row lacking an
// amount, a date or a type stays, and a refused row stops the run and stays.
// With automatic numbering each new row draws its document number from the
// generator, so no two workstations ever take the same one.
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "ui/forms/ZtFormBaseU.h"

class QAction;
class QLabel;
class QPushButton;
class QStatusBar;
class QWidget;
class TZTFormHeader;
class TZTRXDBGrid;
namespace db { class DataSet; }

class TK_TopluCrGr : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_TopluCrGr(QWidget* owner = nullptr);
    ~TK_TopluCrGr() override;

    TZtMemoryData CH_T;
    db::DataSource CH_S;
    TZTFormHeader* ZTFormHeader1 = nullptr;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    QLabel *LabelBLCRKODU = nullptr, *LabelCARIKODU = nullptr, *LabelCRUNVAN = nullptr, *LabelCRADI = nullptr;
    QWidget* PanelFatura = nullptr;  // "Fatura Bilgileri"
    QLabel* LabelFaturaBakiye = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* ZtWinButtonKayitSayisi = nullptr;
    QLabel* StatusPanel2 = nullptr;
    QAction *Bul = nullptr, *CrKartAc = nullptr, *AktifCari = nullptr, *HrIsle = nullptr, *OncekiSatirKopyala = nullptr,
            *TumunuKopyala = nullptr, *Change = nullptr, *DataSetInsert1 = nullptr, *DataSetDelete1 = nullptr,
            *DataSetPost1 = nullptr, *DataSetCancel1 = nullptr, *Kapat = nullptr;

    // One row per record of Ds (a current-account list), from its first to
    // its end; a gauge in StatusBar (may be null) up to MaxValue.
    void FiltreAktar(db::DataSet& Ds, QStatusBar* StatusBar, int MaxValue);
    // Rates and amounts of the current row (in edit or insert).
    void KurAktar2();
    void KurlaCarp2();
    void BulExecute();
    void AktifCariExecute();
    void CrKartAcExecute();
    void HrIsleExecute();
    void ChangeExecute();
    // Kopyala 1 (previous row) and Kopyala 2 (all rows) of the focused column.
    void OncekiSatirKopyalaExecute();
    void TumunuKopyalaExecute();
    // The active account shown from the card open in D_Cari->Cari_Ds.
    void AktifCariGoster();
    // The focused column's field name.
    QString OdakAlani() const;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void tablo();
    void kurallar();
    void kasaBankaAyarla();
    void turListesi();
    void hesapAlanlari(db::DataSet& Kart, const char* DvzBrmAlani);
    void vadeAyarla(db::DataSet& Kart);
    void kopyala(bool Hepsi);
    void butonlar();
    bool hesapliyor_ = false;
    bool gosterildi_ = false;
    QString yerel_;
};
