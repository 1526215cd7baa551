#pragma once
// The bulk serial-number entry: a run of consecutive serial numbers for one
// stock item, into a document's serial lines (account preset) or into the
// serial-number table.
#include "stock/TopluSeriNo.h"
#include "ui/forms/ZtFormBaseU.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class TZTFormHeader;
class TZtBtnEdit;

class TK_SeriNoOtoF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_SeriNoOtoF(QWidget* owner = nullptr);
    ~TK_SeriNoOtoF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QLineEdit *EditSeriNo = nullptr, *EditMiktar = nullptr, *EditAnaSeriNo = nullptr, *EditMarkasi = nullptr,
              *EditModeli = nullptr, *EditDonusum = nullptr, *EditOzelKodu = nullptr, *EditAciklama = nullptr,
              *EditStokAdi = nullptr;
    TZtBtnEdit *EditCariKodu = nullptr, *EditStokKodu = nullptr;
    QComboBox* ComboIslemTuru = nullptr;  // "Giriş" "1", "Çıkış" "0"
    QPushButton *BtnBasla = nullptr, *BtnKapat = nullptr;

    Q_INVOKABLE void DurumAyarla(const QString& CrKodu, const QString& StKodu, const QString& StAdi,
                                 const QString& IslemTuru, bool IsTuruEnabled, double Miktar);
    void IslemeBasla();  // F2
    void CariBul();      // F5
    void StokBul();      // F6

private:
    void seriNoIsle(const QStringList& SeriNolar, const toplusn::Alanlar& A);
};
