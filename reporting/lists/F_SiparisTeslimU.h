#pragma once
// "Sipariş Teslim Raporu": per stock code, the quantity of the matching
// order lines against the stock movements of the matching direction (out
// for received orders, in for given ones), and what remains; no order is
// linked to a movement. TSiparisTeslimCercevesi holds what the movements
// report of one stock and account shares with it: the one-row totals, the
// order type with its column title, the colours by what remains.
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "reporting/frame/ListeFormu.h"

class QComboBox;
class QLineEdit;

class TSiparisTeslimCercevesi : public TListeFormF {
    Q_OBJECT
public:
    // Teslim: the delivered-quantity field of the rows; Toplam: the name of the totals table.
    TSiparisTeslimCercevesi(const QString& Ad, const char* Teslim, const char* Toplam, QWidget* owner);
    ~TSiparisTeslimCercevesi() override;

    TZtAdQuery SipSQL, StokSQL;
    TZtMemoryData RxMData, ToplamT;
    db::DataSource RxM_S, Toplam_S;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    QLineEdit *EditSTOKKODU = nullptr, *EditCARIKODU = nullptr;
    TRadyoGrubu* RadioSIPTIPI = nullptr;
    TsDBDateEdit *DateTARIH1 = nullptr, *DateTARIH2 = nullptr;
    QWidget* Filtreleme = nullptr;

    // "Alınan": received orders, delivered by stock out (or outgoing notes).
    bool Alinan() const { return RadioSIPTIPI->ItemIndex() != 1; }

protected:
    // The filter tab with the two codes; the lists add their own rows to it.
    void KodlariKur();
    // The rows' sums into the one totals row.
    void ToplamlariAl(const char* Siparis, const char* Teslim);
    int KayitSayisi() override { return RxMData.recordCount(); }
    void GosterIlk() override;

private:
    const char* teslim_;
};

class TF_SiparisTeslimF : public TSiparisTeslimCercevesi {
    Q_OBJECT
public:
    explicit TF_SiparisTeslimF(QWidget* owner = nullptr);

    QComboBox *ComboSTGRUBU = nullptr, *ComboSTGRUPALT = nullptr;

protected:
    void FiltreUygula() override;
    void KartAcIslem() override;
    void KayitYok() override;
    QString YazdirDosyasi() const override { return QStringLiteral("DSiparisTes.lrb"); }
};
