#pragma once
// "Sipariş Teslim Raporu" by movement: for one stock and one account, the
// order lines and the deliveries (stock movements, or dispatch notes) one
// under the other by date, with the totals ordered, delivered and remaining.
#include "reporting/lists/F_SiparisTeslimU.h"

#include <optional>

class QLabel;

class TF_SiparisTeslimHrF : public TSiparisTeslimCercevesi {
    Q_OBJECT
public:
    explicit TF_SiparisTeslimHrF(QWidget* owner = nullptr);

    TRadyoGrubu* RadioTES = nullptr;
    // The stock's name and the account's title the rows carry for the layout.
    QLabel *LabelSTOKCINSI = nullptr, *LabelCARIUNVANI = nullptr;
    // Filled in by an entry form before the first show: the codes, the
    // order type, the deliveries from notes; the filter then runs at once.
    struct Onceden {
        QString StokKodu, CariKodu;
        bool Verilen = false, Irsaliyeden = false;
    };
    void OncedenDoldur(const Onceden& O);
    // What an open invoice or dispatch-note form gives (none when neither is open).
    static std::optional<Onceden> AcikBelgeden();

protected:
    bool FiltreOnKontrol() override;
    void FiltreUygula() override;
    void showEvent(QShowEvent* e) override;
    QString YazdirDosyasi() const override { return QStringLiteral("DSiparisTesHr.lrb"); }

private:
    std::optional<Onceden> onceden_;
    bool ilk_ = true;
};
