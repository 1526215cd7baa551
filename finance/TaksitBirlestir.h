#pragma once
// The instalment merge: a stored plan added onto the unpaid instalments of
// one of an account's earlier instalment groups, the instalments beyond
// them appended after the last merged one; one transaction.
#include <QDate>
#include <QList>
#include <QString>

class TD_Taksit;

// An earlier instalment group of an account: its first row's description,
// its money (the local symbol unless the group is kept in currency) and number.
struct TEskiTaksitGrubu {
    QString Aciklama, Hesap;
    double Grup = 0;
};
// An unpaid instalment of a group: key, due date, amount in the group's money.
struct TAcikTaksit {
    double Kod = 0;
    QDate Vade;
    double Tutar = 0;
};

// The groups of the account current in D_Cari->Cari_Ds with instalments the
// way of the plan current in Modul, of which some are unpaid, by number.
QList<TEskiTaksitGrubu> EskiTaksitGruplari(TD_Taksit& Modul);
// The group's unpaid instalments falling due today or later, by due date.
QList<TAcikTaksit> AcikTaksitler(const TEskiTaksitGrubu& Grup);
// Adds the stored plan of Modul onto the group's unpaid instalments due today
// or later, at Modul's transaction date; Tekrar: a merge was done in this
// opening already. False when refused or declined. All rows or none.
bool TaksitBirlestir(TD_Taksit& Modul, const TEskiTaksitGrubu* Grup, const QString& Aciklama, bool Tekrar);
