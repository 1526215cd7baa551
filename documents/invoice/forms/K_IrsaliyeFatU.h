#pragma once
// The invoice from dispatch notes: the notes of one account through
// D_Irsaliye->Irsaliye_Ara2_Ds; the selected ones go, in the order they were
// selected, into the copy buffers of D_Fatura, and a new invoice of the
// matching kind opens by its menu item. When that invoice was saved the
// notes are marked invoiced, all in one transaction.
#include "documents/invoice/D_FaturaU.h"
#include "reporting/frame/ListeFormu.h"

#include <QDate>
#include <QList>

class QCheckBox;
class QLineEdit;

// What the invoice form takes from the conversion: the note numbers and the
// note dates, each followed by two blanks (at most 250 characters; the
// invoice's IRS_NO and NOT2), the first note's date (IRS_TARIHI), and
// whether the note being copied is the first.
extern QString KopyaIrsaliyeNolari, KopyaIrsaliyeTarihleri;
extern QDate KopyaIrsaliyeTarihi;
extern bool IlkIrsaliye;

class TK_IrsaliyeFatF : public TListeFormF, public IIrsaliyeFatF {
    Q_OBJECT
public:
    explicit TK_IrsaliyeFatF(QWidget* owner = nullptr);
    ~TK_IrsaliyeFatF() override;

    QLineEdit *EditCARIKODU = nullptr, *EditIRSNO = nullptr;
    TRadyoGrubu *RadioFAT = nullptr, *RadioIRSTUR = nullptr, *RadioGroup1 = nullptr, *RadioGroupFATTIP = nullptr;
    TsDBDateEdit *DateTARIHI1 = nullptr, *DateTARIHI2 = nullptr;
    TJvCalcEdit *RxCalcKPB1 = nullptr, *RxCalcKPB2 = nullptr, *RxCalcDVZ1 = nullptr, *RxCalcDVZ2 = nullptr;
    QWidget* GroupBoxDVZ = nullptr;
    QCheckBox *CheckCRHRKISLE = nullptr, *CheckSTHRKISLE = nullptr;

    // Lines made in the line buffer so far; the key BLSSNKODU of the next.
    int Sayac = 0;
    // A posting box changed since the last filter.
    bool RequiredFilter = false;

    void FaturalandirExecute();
    // Copies the list's current note into the buffers (lines by the merge
    // option, serial numbers, explanations, rates once per currency).
    void IrsFaturaHrAktar();
    // Marks the notes invoiced in one transaction; on a failure nothing is
    // marked and a message names the invoice and the notes left open.
    static bool IrsaliyeleriIsaretle(const QList<double>& Notlar, const QStringList& Numaralar, double FaturaKodu);

    bool CariHrIsle() const override;
    bool StokHrIsle() const override;

protected:
    void GosterIlk() override;
    bool FiltreOnKontrol() override;
    void FiltreUygula() override;
    void TemizleEk() override;
    void KayitYok() override;
    void done(int r) override;

private:
    QString onDoldur_;  // the account the form opens with
};
