#pragma once
// The report form designer's main window: the file commands on the toolbar
// and in the menus, the property panel docked on the left and the design
// surface in the centre, and the start that opens the design named on the
// command line.
#include "designers/EtiketU.h"

#include <QMainWindow>
#include <QStringList>

class QAction;
class QTimer;

namespace tasarim {

class TRaporF;
class TInspectorF;

inline const QString SurumMetni = QStringLiteral("s7.02.01");

class TRaporDizaynF : public QMainWindow {
    Q_OBJECT
public:
    // Etiket: the label designer (label surface, label design files, the preview).
    explicit TRaporDizaynF(const QStringList& Argumanlar = {}, QWidget* parent = nullptr, bool Etiket = false);

    const bool Etiket;

    TRaporF* RaporF;
    TInspectorF* InspectorF;
    QTimer* Timer1;
    QAction *YeniSablon, *SablonuAc, *KaydetButon, *KapatButon, *SecButon, *MetinButon, *VeriButon;
    QAction *YeniRapor, *FaturaDuzenle, *RaporBirlestir, *RaporAc, *KaydetMenu, *FarkliKaydet, *KapatMenu, *Ekle;
    QAction *GeriAl, *Yinele;
    QAction* Onizleme;  // the label designer's preview

    bool Kaydet(const QString& DosyaAdi);
    // Reads the whole file first; a file that cannot be read changes nothing.
    bool Ac(const QString& DosyaAdi);
    bool Sor();
    void Varsayilan();

    void YeniClick();
    void AcClick();
    void KaydetClick();
    void FarkliKaydetClick();
    void ResimEkleClick();
    void FaturaDuzenleClick();
    void RaporBirlestirClick();
    void Timer1Timer();
    void OnizlemeClick();

    QString DosyaAdi() const { return FDosya; }
    QString KomutSatiri() const { return FKomutSatiri; }
    bool Degisti() const { return FDegisti; }
    void setDegisti(bool d);

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void baslik(bool Yol);
    void sayfaSec();
    QString raporlar() const;
    QStringList FArgumanlar;
    QString FDosya, FKomutSatiri;
    bool FDegisti = false, FIlk = true, FKomutHazir = false;
};

// Shows the main window for the given arguments (those after the program name) and runs the program.
int Basla(const QStringList& Argumanlar, bool Etiket = false);

} // namespace tasarim
