#pragma once
// The cash count: quantities of each note and coin times their value, per
// page (local money, and foreign money when currencies are used), with a
// list of sub-totals in memory.
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "ui/forms/ZtFormBaseU.h"

#include <array>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TZTFormHeader;
class TZTRXDBGrid;

class TParaSaymaF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TParaSaymaF(QWidget* Owner = nullptr);

    static constexpr int Satir = 11;
    struct Sayfa {
        QWidget* Tab = nullptr;
        std::array<QDoubleSpinBox*, Satir> M{}, BRM{}, T{};
        QDoubleSpinBox *MT = nullptr, *TT = nullptr;
        TZtMemoryData Tablo;
        db::DataSource Kaynak;
        TZTRXDBGrid* Grid = nullptr;
        QLabel* LblALT = nullptr;
        QPushButton *BtnSifirla = nullptr, *BtnAktar = nullptr, *BtnTSifirla = nullptr;
        QString Bicim;  // the display format of its amounts
    };
    TZTFormHeader* ZTFormHeader1;
    QTabWidget* PageControl1;
    Sayfa KPB, DVZ;
    db::DataSet& KPB_T = KPB.Tablo;
    db::DataSet& DVZ_T = DVZ.Tablo;
    QComboBox* ComboDOVIZ;

    void FormShow();
    void Hesapla(Sayfa& S);
    void Aktar(Sayfa& S);      // "Toplamlara Aktar >"
    void Sifirla(Sayfa& S);    // "Sıfırla"
    void TSifirla(Sayfa& S);   // "Toplamları Sıfırla"
    void TumunuTemizle();
    void ComboDOVIZChange();
    // The page shown (the local one while the foreign page is hidden).
    Sayfa& Gosterilen();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void sayfaKur(Sayfa& S, const QString& On, int Tag);
    bool gosterildi_ = false;
};
