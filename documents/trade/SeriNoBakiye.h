#pragma once
// The serial-number balances the picker of the serial dialogs offers: the
// serials of a stock whose entries into stock outnumber their exits, and the
// choice of one into the calling dialog's serial table.
#include <QList>
#include <QString>

namespace db {
class Connection;
class DataSet;
} // namespace db

struct TSeriNoBakiyesi {
    QString SERINO;  // in Turkish capitals
    int MIKTAR = 0;
};

// Entries (IS_TURU "1") less exits ("0") of SERINO, by serial compared in
// Turkish capitals; StokKodu empty: every stock. Grouped: one row per serial
// with its count. AlisSirali: one row per remaining entry in the order of its
// date, each exit taking the oldest entry of its serial. Rows of 0 or less go.
QList<TSeriNoBakiyesi> SeriNoListele(db::Connection& Baglanti, const QString& StokKodu, bool AlisSirali);

// Appends the chosen serial to Hedef (the caller's serial table, whose own
// rules give the row its defaults) with the main serial, brand and model of
// its first entry row, found by Turkish capitals on both sides; a serial with
// no entry row goes in without them.
void SeriNoAktar(db::Connection& Baglanti, db::DataSet& Hedef, const QString& SeriNo);
