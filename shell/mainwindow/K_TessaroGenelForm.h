#pragma once
// The hidden general form of the main window; here the record-information
// popup of the data navigators ("Kayıt Bilgileri": key, recorded by, edited by).
#include <QWidget>

class QLabel;
class TsDBText;
class TZtPopup;

class TK_TessaroGenelFormF : public QWidget {
    Q_OBJECT
public:
    explicit TK_TessaroGenelFormF(QWidget* owner = nullptr);
    ~TK_TessaroGenelFormF() override;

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
};

// The one instance, made by the main window.
extern TK_TessaroGenelFormF* K_TessaroGenelFormF;
// The instance, made on first use when no main window made one.
TK_TessaroGenelFormF& TessaroGenelForm();
