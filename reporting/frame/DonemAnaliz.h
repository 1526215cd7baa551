#pragma once
// The frame of the period analyses (movement totals per day, week, month,
// quarter, half year or year): the "Analiz" tab with the period kind, which
// the main window's remember button keeps and every showing restores, local
// money or one currency (a currency run needs its symbol: the message, the
// tab brought forward, the list left as it is), the split box and the
// chart's columns.
#include "reporting/frame/ListeFormu.h"

class QRadioButton;

class TDonemAnalizF : public TListeFormF {
    Q_OBJECT
public:
    using TListeFormF::TListeFormF;

    QWidget* TabSheetAnaliz = nullptr;
    TRadyoGrubu* RadioANL = nullptr;
    QRadioButton *RadioBKPB = nullptr, *RadioBDVZ = nullptr;
    QComboBox* ComboDVZ = nullptr;
    QCheckBox* CheckKPBDVZ = nullptr;
    // " Grafik Kolonları ", in the order given
    QList<QCheckBox*> GrafikKolonlari;

    // Whether the run is in the chosen currency (currency use on).
    bool DovizHesap() const;
    // The period kind 0..5.
    int AnalizTipi() const;
    QList<bool> GosterilenKolonlar() const;

protected:
    // Builds the tab (after the list's own tabs); Kolonlar: name, caption and
    // whether clearing ticks it.
    void AnalizSekmesiKur(const char* Baslik, const QList<std::tuple<const char*, const char*, bool>>& Kolonlar);
    bool FiltreOnKontrol() override;
    // Monthly, local money (the chart's columns go back by the frame); the split
    // box ticked when currencies are in use and AyirmaAyari is "1".
    void TemizleEk() override;
    const char* AyirmaAyari = "";
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void paraTuru();
    bool ilkGosterim_ = true;
};
