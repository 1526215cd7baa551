#pragma once
// The bulk stock movement entry: many movements typed or collected in one
// grid without touching the database, then posted all at once (F9) through
// the movement rules. The rows and their rules are TTopluStokHr's.
#include "stock/TopluStokHr.h"
#include "ui/forms/ZtFormBaseU.h"

class QAction;
class QLabel;
class QStatusBar;
class TZTProgress;
class TZTRXDBGrid;

class TK_TopluStGr : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_TopluStGr(QWidget* owner = nullptr);
    ~TK_TopluStGr() override;

    TTopluStokHr Satirlar;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* KayitSayisi = nullptr;
    TZTProgress* Gauge = nullptr;
    QAction *KartBul = nullptr, *AKTAR = nullptr, *StokKarti = nullptr, *Kopyala = nullptr, *Change = nullptr,
            *Kapat = nullptr;

    // Called by the lists that hand over their stocks (and by the rate dialog).
    void StokBilgAktar(bool EditIns, db::DataSet& Ds) { Satirlar.StokBilgAktar(EditIns, Ds); }
    void Kuraktar2() { Satirlar.Kuraktar2(); }
    void Kurlacarp2() { Satirlar.Kurlacarp2(); }

    void KartBulClick();   // F6
    void AktarClick();     // F9
    void StokKartiClick();
    void KopyalaClick();   // F8
    void ChangeClick();    // F10: the current column's button
    QString AktifKolon() const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void kolonlariGizle();
    void kolonaGit(const QString& Alan);
    void kolonDegisti(const QString& Eski);
};

extern TK_TopluStGr* K_TopluStGr;
