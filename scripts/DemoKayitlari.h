#pragma once
// The records of the demo company: one working year of a small wholesaler,
// written through the data modules' own save roads (cards, documents and
// movements post as the forms post them), so every balance and link is what
// the program itself stores. The same seed and dates give the same records.
#include <QDate>
#include <QString>
#include <QStringList>

struct TDemoSecenekleri {
    quint32 Tohum = 20261;
    // The last day of the records; the three months up to it (within the
    // working year) hold the documents.
    QDate Bugun;
    int CariSayisi = 60;
    int StokSayisi = 250;
};

struct TDemoSonucu {
    int Cari = 0, Stok = 0, Fatura = 0, Irsaliye = 0, CariHareket = 0, CekSenet = 0;
    QStringList Uyarilar;  // messages the rules showed while writing
};

// Writes the records into the year database at YilDosyasi (LUMORA.FDB of the
// demo company), which holds the default settings and no records yet. The
// general component (ZtGenel1) must be set; its message hook is replaced for
// the run and put back. Throws db::Error when a write fails.
TDemoSonucu DemoKayitlariYaz(const QString& YilDosyasi, const TDemoSecenekleri& Secenek);

// A valid ten-digit tax number (the check digit of the revenue office's
// rule) from the nine digits of n.
QString DemoVergiNo(quint32 n);
