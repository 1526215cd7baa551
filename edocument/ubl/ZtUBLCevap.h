#pragma once
// The UBL-TR application response with which the receiver of a commercial
// e-invoice accepts or rejects it: the caller fills the fields, Hazirla
// writes XML and its Base64 form.
#include <QObject>
#include <QString>
#include <memory>

namespace ubl_cevap {

// A party of the response.
class TKisi {
public:
    QString VKnTCKn, TicariUnvan, Il, Ilce;
};

} // namespace ubl_cevap

// Days since 30.12.1899; 0 or below: no date.
using TCevapTarihi = double;

class TZtUBLCevap : public QObject {
public:
    explicit TZtUBLCevap(QObject* AOwner = nullptr);
    ~TZtUBLCevap() override;

    bool KabulEdildi = false;
    ubl_cevap::TKisi* Gonderici;  // the company answering; owned
    ubl_cevap::TKisi* Alici;      // the invoice's supplier; owned
    QString FaturaUUID;
    TCevapTarihi FaturaTarihi = 0;
    QString XMLBase64;
    QString XML;
    QString Aciklama;

    void Hazirla();

private:
    std::unique_ptr<ubl_cevap::TKisi> gonderici_, alici_;
};
