#pragma once
// The exchange rates of an open document: its date (bound to the document
// header), its rate table in a grid with a navigator, the rates fetched
// again for the date ("v"), the rate entry and search of the currency forms.
// Closing with a rate row in edit asks whether to keep it.
#include "ui/forms/ZtFormBaseU.h"

#include <QDate>
#include <functional>

class QAction;
class QToolButton;
class TsDBDateEdit;
class TZTFormHeader;
class TZTRXDBGrid;
namespace db { class DataSource; }

class TK_FatKurGosF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_FatKurGosF(QWidget* owner = nullptr);
    ~TK_FatKurGosF() override;

    // The document's header (its date field, TARIHI unless named), its rate table and its rate fill.
    void Bagla(db::DataSource* Baslik, db::DataSource* Kurlar, std::function<bool()> KurAktar,
               const QString& TarihAlani = QStringLiteral("TARIHI"));

    TZTFormHeader* ZTFormHeader1 = nullptr;
    TsDBDateEdit* DBDateEdit1 = nullptr;
    TZTRXDBGrid* DBGrid1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // "v"
    QAction *Aktar = nullptr, *KurGir = nullptr, *KurAra = nullptr, *Kaydet = nullptr, *Iptal = nullptr,
            *Duzelt = nullptr, *Onceki = nullptr, *Sonraki = nullptr, *Kapat = nullptr;
    QDate IlkTarih;  // the date when it opened

    void SpeedButton1Click();
    void KurGirExecute();
    void KurAraExecute();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    db::DataSource *baslik_ = nullptr, *kurlar_ = nullptr;
    std::function<bool()> kurAktar_;
    QString tarihAlani_ = QStringLiteral("TARIHI");
    bool gosterildi_ = false;
};

// The invoice's rate dialog "Bu Faturaya ait Kurlar" over its header and
// rate table, then Topla. Other documents pass their own title and, when it
// is not TARIHI, their date field.
void BelgeKurlariGoster(db::DataSource& Baslik, db::DataSource& Kurlar, std::function<bool()> KurAktar,
                        const char* Baslik2, const std::function<void()>& Topla, const char* TarihAlani = "TARIHI");
