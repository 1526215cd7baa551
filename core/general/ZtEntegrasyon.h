#pragma once
// The outside libraries the general component binds: the sibling product's
// integration library and the two e-cash-register libraries. Their exports
// are looked up by name; a missing one stays null. Their argument lists are
// the libraries' own; the records below are the types declared with the
// e-cash-register bindings, fields in the libraries' order (a base's fields
// come first).
#include <QList>
#include <QString>

// Exports of the integration library ("tessaro<7|8|9>ent.so").
struct TTessaroEntFonksiyonlari {
    void* FaturaKaydet = nullptr;
    void* FaturaKaydetJ = nullptr;
    void* FaturaIptal = nullptr;
    void* IrsaliyeKaydet = nullptr;
    void* IrsaliyeKaydetJ = nullptr;
    void* IrsaliyeIptal = nullptr;
    void* CariKaydet = nullptr;
    void* CariKaydetJ = nullptr;
    void* CariHrkKaydet = nullptr;
    void* CariHrkKaydetJ = nullptr;
    void* CariHrkIptal = nullptr;
    void* CariTaksitOde = nullptr;
    void* CariTaksitOdeJ = nullptr;
    void* StokKaydet = nullptr;
    void* StokKaydetJ = nullptr;
    void* StokHrkKaydet = nullptr;
    void* StokHrkKaydetJ = nullptr;
    void* StokSayimKaydet = nullptr;
    void* DepoTransferKaydet = nullptr;
    void* DepoTransferKaydetJ = nullptr;
    void* BasitUretimYapKaydet = nullptr;
    void* SiparisKaydet = nullptr;
    void* SiparisKaydetJ = nullptr;
    void* SiparisIptal = nullptr;
    void* TeklifKaydet = nullptr;
    void* TeklifKaydetJ = nullptr;
    void* TeklifIptal = nullptr;
    void* KasaHrkKaydet = nullptr;
    void* KasaHrkKaydetJ = nullptr;
    void* KasaHrkIptal = nullptr;
    void* KasaTransferKaydet = nullptr;
    void* KasaTransferKaydetJ = nullptr;
    void* BankaTransferKaydet = nullptr;
    void* BankaTransferKaydetJ = nullptr;
    void* CekSenetKaydet = nullptr;
    void* CekSenetKaydetJ = nullptr;
    void* ServisFisKaydet = nullptr;
    void* ServisFisKaydetJ = nullptr;
    void* ServisRobotuMiktarGuncelle = nullptr;
    void* ServisRobotuMiktarGuncelleJ = nullptr;
    void* SevkiyatKaydet = nullptr;
    void* SevkiyatKaydetJ = nullptr;
    void* SevkiyatPlanYuklemeKaydet = nullptr;
    void* GMFisKaydet = nullptr;
    void* AdisyonGMEntegrasyon = nullptr;
    void* UnInstall = nullptr;
};

// Exports of "KassaDLL.so".
struct TEKassaFonksiyonlari {
    void* ekassaUninstall = nullptr;
    void* ekassaCallRequests = nullptr;
};

// Exports of "KassaOmniDLL.so".
struct TEKassaOmniFonksiyonlari {
    void* ekassaomniUninstall = nullptr;
    void* ekassaomniCallRequests = nullptr;
};

struct TCaseDeviceParameter {
    int DeviceType = 0;
    QString DeviceAddress;
    QString DeviceUser;
    QString DevicePassword;
    QString DeviceKey;
    QString Operation;
};

struct TItem {
    int ItemId = 0;
    int ItemGroupId = 0;
    QString ItemName;
    QString ItemUuid;
    int ItemCodeType = 0;
    QString ItemCode;
    int ItemQuantityType = 0;
    double ItemQuantity = 0;
    double ItemPrice = 0;
    double ItemSum = 0;
    double ItemVatPercent = 0;
    double VatPercent = 0;
};

struct TRequestResult {
    bool result = false;
    QString status;
    int Code = 0;
    QString FiscalId;
    QString DocumentId;
    QString response;
    QString _message;
};

struct TCaseDeviceParameterOmni : TCaseDeviceParameter {
    QString DeviceToken;
};

struct TItemOmni : TItem {
    double ItemDiscount = 0;
};

// The header of both requests, up to the bonus sum.
struct TRequestBaslik {
    QString DocumentId;
    QString FiscalId;
    QString FiscalIdShort;
    QString DepartmentName;
    QString DepartmentCode;
    QString Cashier;
    QString Currency;
    QString ClientName;
    double Sum = 0;
    double CashSum = 0;
    double CashlessSum = 0;
    double PrepaymentSum = 0;
    double CreditSum = 0;
    double BonusSum = 0;
};

struct TRequest : TRequestBaslik {
    TCaseDeviceParameter DeviceParameter;
    QList<TItem> Items;
};

struct TRequestOmni : TRequestBaslik {
    double IncomingSum = 0;
    TCaseDeviceParameterOmni DeviceParameter;
    QList<TItemOmni> Items;
};

struct TRequestResultOmni {
    bool result = false;
    QString status;
    int code = 0;
    QString fiscalID;
    QString documentID;
    QString access_token;
    QString response;
    QString _message;
};
