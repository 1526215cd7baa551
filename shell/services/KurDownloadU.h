#pragma once
// The daily exchange-rate download: the central bank's rates document over
// HTTPS into a memory table the user may correct, then into DOVIZHR.
#include "core/data/ZtMemoryData.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QString>
#include <functional>
#include <memory>

class QCheckBox;
class QSpinBox;
class QStatusBar;
class QTabWidget;
class TZTRXDBGrid;
namespace db { class DataSource; }

namespace kurdownload {
// Scheme and host of the rates document (the workstation setting
// "MBKURSITESI" of Ayar.Ini when it is set).
QString Site();
inline const QString Yol = QStringLiteral("/kurlar/today.xml");
// Time-outs of the download in milliseconds (connect; the whole transfer).
extern int BaglantiSuresi, ToplamSure;
// Bounds of the answer: its body (decompressed) in bytes, its element
// nesting, and the largest rate taken for one unit of a currency.
inline constexpr qint64 EnBuyukYanit = 4LL << 20;
inline constexpr int EnDerinYanit = 32;
inline constexpr double EnBuyukKur = 1e7;

// The status texts of a download, in the order they come; Durum receives each.
// Reads the whole document first: a failed or malformed download fills
// nothing. Returns the rows added (Table emptied first).
int Indir(TZtMemoryData& Table, const std::function<void(const QString&)>& Durum);
// Fills Table from a rates document: one row per currency of DOVIZ that the
// document lists. False when Xml is not a well-formed document, is longer
// than EnBuyukYanit or nests deeper than EnDerinYanit.
bool KurAyarla(const QByteArray& Xml, TZtMemoryData& Table);
// "Geçerli Kurlara Aktar": today's DOVIZHR row of every table row (edited
// when there is one); false with "Kurlar aktarılmadı. Lütfen kontrol ediniz..."
// when the table is empty or a rate is not a positive finite number up to
// EnBuyukKur (nothing written then).
bool Aktar(TZtMemoryData& Table);
// The memory table's fields (DOVIZ, SIMGE, DVZ_ALIS, DVZ_SATIS).
void TabloHazirla(TZtMemoryData& Table);
} // namespace kurdownload

class TKurDownloadF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TKurDownloadF(QWidget* owner = nullptr);
    ~TKurDownloadF() override;
    TZtMemoryData RxMemoryData1;
    QStatusBar* StatusBar1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QTabWidget* Sayfalar = nullptr;
    TZTRXDBGrid* Grid = nullptr;
    // The hidden page "Ayarlar": start and length of each field of the older
    // fixed-column rates text; nothing reads them.
    QWidget* AyarlarSayfasi = nullptr;
    QSpinBox* AlanBaslangic[6] = {};
    QSpinBox* AlanUzunluk[6] = {};
    void VarsayilaniYukle();  // "Varsayılanı Yükle"
    // The download (Timer1, one second after creation).
    void Timer1Timer();
    void AktarClick();  // "Geçerli Kurlara Aktar"

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    std::unique_ptr<db::DataSource> kaynak_;
};
