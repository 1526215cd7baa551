#pragma once
// "Kasa Toplamları": the present balance of every cash desk (the first 20
// by name, one column each) in every money (the local money, then each
// defined currency when currencies are on), with the total of each money.
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QStringList>

class QAction;
class TZTFormHeader;
class TZTRXDBGrid;

namespace kasatoplam {
constexpr int kKolon = 20;
// The desks that get a column: the first 20 by name.
QStringList Kasalar();
// Kasa_T (one row per money, column n the balance in desk n) and Alt_T.
void Hesapla(const QStringList& Kasalar, TZtMemoryData& Kasa_T, TZtMemoryData& Alt_T);
void TablolariKur(TZtMemoryData& Kasa_T, TZtMemoryData& Alt_T);
} // namespace kasatoplam

class TF_DvzBuroKasaF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TF_DvzBuroKasaF(QWidget* owner = nullptr);
    ~TF_DvzBuroKasaF() override;

    TZtMemoryData Kasa_T, Alt_T;
    db::DataSource Kasa_S, Alt_S;
    TZTFormHeader* ZTFormHeader1 = nullptr;
    TZTRXDBGrid *ZTRXDBGrid1 = nullptr, *ZTRXDBGrid2 = nullptr;
    QAction *Yenile = nullptr, *Kapat = nullptr;

    void Filtrele();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool gosterildi_ = false;
};
