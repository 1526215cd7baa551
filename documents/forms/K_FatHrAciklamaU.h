#pragma once
// "Hareket Açıklaması": the free-text explanation rows of one document line,
// with the line's stock code and name above them.
#include "ui/forms/ZtFormBaseU.h"

class QAction;
class TsDBText;
class TZTFormHeader;
class TZTRXDBGrid;
namespace db { class DataSource; }

class TK_FatHrAciklamaF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_FatHrAciklamaF(QWidget* owner = nullptr);
    ~TK_FatHrAciklamaF() override;

    // The texts on the line source, the grid and the commands on the explanations.
    void DurumAyarla(db::DataSource* Satir, db::DataSource* Aciklama);
    // Ctrl+D of a document form: the current line's explanations, modally;
    // refused without a stored line. Acik holds the dialog while it is open.
    static void SatirIcinAc(db::DataSource& Satir, db::DataSource& Aciklama, QWidget*& Acik);

    TZTFormHeader* ZTFormHeader1 = nullptr;
    TsDBText *DBTextSTOKKODU = nullptr, *DBTextCINSI = nullptr;
    TZTRXDBGrid* DBGrid1 = nullptr;
    QAction *Ekle = nullptr, *Sil = nullptr, *Kaydet = nullptr, *Iptal = nullptr;

protected:
    void done(int r) override;
    void showEvent(QShowEvent* e) override;

private:
    db::DataSource* aciklama_ = nullptr;
};
