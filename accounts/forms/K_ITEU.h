#pragma once
// "İşlem Türü Esaslı Cari Hareket Raporu": the current-account movements
// totalled by transaction type and side, in local money and per currency,
// with one general total per account kind.
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"

class TK_ITEF : public TListeFormF {
    Q_OBJECT
public:
    explicit TK_ITEF(QWidget* owner = nullptr);
    ~TK_ITEF() override;

    TZtMemoryData RxMemoryData1, RxMemoryData2;
    db::DataSource DataSource1, DataSource2;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    TsDBDateEdit *DateEdit1 = nullptr, *DateEdit2 = nullptr;
    QComboBox *ComboIS_TURU = nullptr, *ComboTUTAR_TURU = nullptr;
    QLineEdit* EditCARIKODU = nullptr;
    QCheckBox* CheckKPBDVZ = nullptr;

    // The tables by component name (layout printing).
    db::DataSet* Veri(const QString& Ad);

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    QString YazdirDosyasi() const override { return QStringLiteral("DCariIsTuru.lrb"); }
    void done(int r) override;
};
