#pragma once
// The service slips a dispatch note is made from. The service folder
// registers their reader at start-up; unregistered, the slips cannot be
// listed and the conversion of slips stays off.
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace db { class DataSet; }

// Which slips of one account are listed.
struct TServisFiltresi {
    QString CariKodu;  // compared in Turkish upper case
    QString FisNo;     // empty: every number
    enum Durum { Tumu, Muhasebelenenler, Muhasebelenmeyenler } Durumu = Muhasebelenmeyenler;
    QDate Tarih1, Tarih2;  // the slip date's range; an invalid end is open
    double Tutar1 = 0, Tutar2 = 0;  // GEN_TOPLAM's range; each bound only above 0
};

struct TServisFisArayuzu {
    // The slip list (SERVIS's columns: BLSVKODU, CARIKODU, UNVANI, ADISOYADI,
    // FIS_NO, GEL_TARIHI, GEN_TOPLAM, FIS_DURUM, ...), reopened by Listele.
    std::function<db::DataSet&()> Liste;
    std::function<void(const TServisFiltresi&)> Listele;
    // Opened datasets of one slip: its lines ordered by BLSHKODU, its rate
    // rows, and the serials of one of its lines (BLSHKODU = the line's BLSNKODU).
    std::function<std::unique_ptr<db::DataSet>(double Fis)> Satirlar;
    std::function<std::unique_ptr<db::DataSet>(double Fis)> Kurlar;
    std::function<std::unique_ptr<db::DataSet>(double Fis, double Satir)> Seriler;
    // FIS_DURUM := "Muhasebelendi" for every slip, in the year database's
    // open transaction; the caller commits or rolls back. Throws on failure.
    std::function<void(const QList<double>& Fisler)> Isaretle;
};

// An empty reader removes the registration.
void ServisFisArayuzuKaydet(TServisFisArayuzu Arayuz);
// Null while no reader is registered.
const TServisFisArayuzu* ServisFisArayuzu();
