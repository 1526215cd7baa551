#pragma once
// The hidden general form of the main window: the translator, the two
// template navigators whose pictures and hints every form's navigators take,
// the balloon hint, and the record-information popup of the data navigators
// ("Kayıt Bilgileri": key, recorded by, edited by).
#include "core/data/ZtMemoryData.h"
#include "core/data/ZtTempData.h"

#include <QWidget>

class QComboBox;
class QLabel;
class TZtAdConnection;
class TZtGenelCmp;
class TZtFiltreLangEdit;
class TFileSearch;
class TsDBText;
class TZtDBNavigator;
class TZtPopup;
class TZTRTDesigner;

// The balloon hint: the general component shows its balloons as tool tips;
// hiding the hint takes the one showing away.
class TBalloonHint : public QWidget {
    Q_OBJECT
public:
    explicit TBalloonHint(QWidget* owner);
    void setVisible(bool visible) override;
};

class TK_TessaroGenelFormF : public QWidget {
    Q_OBJECT
public:
    explicit TK_TessaroGenelFormF(QWidget* owner = nullptr);
    ~TK_TessaroGenelFormF() override;

    TFileSearch* FileSearch1 = nullptr;
    // Invisible; 16- and 32-pixel pictures.
    TZtDBNavigator *Navigator16 = nullptr, *Navigator32 = nullptr;
    TBalloonHint* JvBalloonHint1 = nullptr;
    TZTRTDesigner* ZTRTDesigner1 = nullptr;
    TZtPopup* ZtPopupDBNav = nullptr;
    QWidget* PanelDbNav = nullptr;
    QLabel *LabelBaslik = nullptr, *LabelLog = nullptr;
    // One row each: "Bilg.Kodu" (BLKODU), "Kaydeden" (KAYDEDEN), "Değiştiren" (DUZENLEYEN).
    QWidget *SatirBilkodu = nullptr, *SatirKaydeden = nullptr, *SatirDegistiren = nullptr;
    TsDBText *DBTextNBilkodu = nullptr, *DBTextNKaydeden = nullptr, *DBTextNDegistiren = nullptr;
    static constexpr int SatirYuksekligi = 17;

    // Sender: a navigator's user button (or the navigator). The rows of the
    // fields its dataset has, the key's first field standing in for a missing
    // BLKODU, in a popup under the navigator, right edges aligned.
    void SetNavigatorInfo(QObject* Sender);

    // ---- the group lists (K_TessaroGenelGrup.cpp)
    // Top, intermediate and sub groups of every module but the place names.
    TZtMemoryData Grup_T, AraGrup_T, AltGrup_T;
    // The place names: countries, cities, districts, in temporary tables.
    TZtTempData Ulke_Ds, Sehir_Ds, Ilce_Ds;
    // Fill a combo (a plain one gets a blank item first) or a pick list.
    void OMGrupAktar(QComboBox& Combo, const QString& Modul);
    void OMGrupAktar(QStringList& Liste, const QString& Modul);
    // A check-list filter edit: its items, and the names as its values, in its drop-down list.
    void OMGrupAktar(TZtFiltreLangEdit& Edit, const QString& Modul);
    void OMGrupAraAktar(QComboBox& Combo, const QString& UstGrupAdi, const QString& Modul);
    void OMGrupAltAktar(QComboBox& Combo, const QString& UstGrupAdi, const QString& UstGrupAdi2, const QString& Modul);
    void OMUlkeAktar(QComboBox& Combo);
    void OMSehirAktar(QComboBox& Combo, const QString& UlkeAdi);
    void OMIlceAktar(QComboBox& Combo, const QString& SehirAdi, const QString& UlkeAdi);
    // Load the lists from the year database (nothing in the program calls them yet).
    void OnMuhasebeGrupYukle(TZtAdConnection& DBCon, TZtGenelCmp& ZtGenel);
    void OnMuhasebeUlkeYukle(TZtAdConnection& DBCon, TZtGenelCmp& ZtGenel);

private:
    void grupTablolari();
};

// The one instance, made by the main window.
extern TK_TessaroGenelFormF* K_TessaroGenelFormF;
// The instance, made on first use when no main window made one.
TK_TessaroGenelFormF& TessaroGenelForm();
