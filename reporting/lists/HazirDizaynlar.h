#pragma once
// The layouts shipped with the program, one row a file: its folder below the
// program folder, its name, and its parts (the page's table caption, the
// bands with their heights, the sub-detail's caption and the items, each
// naming a table caption and a field of that caption's field list). A build
// step writes every row's file through the design-file codec into the
// program folder; the issues that ship layouts add their rows here.
#include "reporting/engine/RaporKaydi.h"

#include <QList>
#include <QString>
#include <QStringList>

struct HazirOge {
    int Sahip = 5;         // the band (2..8) or 1 the page
    QString Tablo;         // data item: its table caption; empty: a fixed text
    QString Alan;          // data item: its field name
    QString Metin;         // fixed text, or the data item's caption in its field entry
    int Sol = 0, Ust = 0, Genislik = 120, Yukseklik = 18;
    int Boyut = 9;
    bool Kalin = false;
    int Hiza = 0;          // 0 left, 1 right, 2 centre
    bool Cizgi = false;    // a line below
};

struct HazirDizayn {
    QString Klasor;        // "Raporlar", "DefDizayn"
    QString Ad;            // file name
    QString SayfaTablosu;  // the page's table caption
    int Bantlar[7] = {};   // band heights in pixels by dizayn::Bant; 0: the band is off
    QString AltTablo;      // the sub-detail's table caption
    bool NakliYekun = false;
    QList<HazirOge> Ogeler;
    QStringList Parcalar;  // a merged file (.lrb): its parts' file names; the rest unused
};

// The table; a test or a later row may add to it.
QList<HazirDizayn>& HazirDizaynlar();
// The records of one row's file: the page, seven bands, the items.
QList<dizayn::TRaporKaydi> DizaynKayitlari(const HazirDizayn& D);
// Writes every row's file below ProgramKlasoru; the files written.
QStringList HazirDizaynlariYaz(const QString& ProgramKlasoru);
