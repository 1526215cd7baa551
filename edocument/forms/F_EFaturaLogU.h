#pragma once
// "Sistem Logları": the e-document event log EFATURA_LOG of the company list,
// by log type and date; "Listelenmiş Kayıtları Sil" deletes the listed rows.
#include "reporting/frame/ListeFormu.h"

#include <memory>

class TZtAdQuery;
class TZtFiltreLangEdit;
namespace db {
class DataSource;
}

class TF_EFaturaLogF : public TListeFormF {
    Q_OBJECT
public:
    explicit TF_EFaturaLogF(QWidget* owner = nullptr);
    ~TF_EFaturaLogF() override;

    std::unique_ptr<TZtAdQuery> Rapor_Q;
    std::unique_ptr<db::DataSource> Rapor_S;
    QWidget* TabSheet1 = nullptr;
    TZtFiltreLangEdit* ComboTIPI = nullptr;
    TsDBDateEdit *DateTARIH1 = nullptr, *DateTARIH2 = nullptr;
    QPushButton* sBitBtnZT1 = nullptr;

    // Every listed row in one transaction: all go, or none.
    void sBitBtnZT1Click();
    // The text of a log type ("" outside 1-3).
    static QString TipMetni(int Tip);

protected:
    void GosterIlk() override;
    void FiltreUygula() override;
    void FiltreSonrasi() override;
    void TemizleEk() override;
    void KayitYok() override;
};
