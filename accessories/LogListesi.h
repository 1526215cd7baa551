#pragma once
// What the two log viewers share: the user combo, the date range that clears
// to today, "Logları Sil" over the listed rows in one transaction, the list
// statement of a log table with its conditions and sort.
#include "reporting/frame/ListeFormu.h"

#include <memory>

class QComboBox;
class TZtAdQuery;
namespace db {
class DataSource;
}
namespace liste {
class TKosullar;
}

class TLogListesiF : public TListeFormF {
    Q_OBJECT
public:
    // Tablo and Anahtar: the log table and its key column.
    TLogListesiF(const QString& Ad, const char* Baslik, TZtAdQuery& Sorgu, const QString& Tablo, const QString& Anahtar,
                 QWidget* owner);
    ~TLogListesiF() override;

    TZtAdQuery& Log_Ds;
    std::unique_ptr<db::DataSource> Log_S;
    QWidget* TabSheet1 = nullptr;
    QComboBox* ComboUSERNAME = nullptr;
    TsDBDateEdit *DateTARIHI1 = nullptr, *DateTARIHI2 = nullptr;
    QPushButton* BtnLogSil = nullptr;
    QAction* LogSil = nullptr;

    // "Logları Sil": every listed row, or none when one fails.
    void LogSilExecute();
    // The statement of the filter fields without the sort, and its values.
    QStringList ListeSql(liste::TKosullar& K) const;

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    void KayitYok() override;
    // The log's own conditions beyond the user and the dates.
    virtual void EkKosullar(liste::TKosullar&) const {}
    // The date range box, placed by the log after its own fields.
    void TarihKutusu();

private:
    QString tablo_, anahtar_;
};
