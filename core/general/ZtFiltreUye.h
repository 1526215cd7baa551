#pragma once
// What the list-form walks ask of a filter member: its condition for a group
// and the clearing of its input. The filter controls implement it.
#include <QString>

class IZtFiltreUye {
public:
    virtual ~IZtFiltreUye() = default;
    // The member's condition (" AND ..." lines, or empty) for the group.
    virtual QString UyeFiltreKodu(const QString& FiltreGrubu) = 0;
    // Returns the input to its cleared state.
    virtual void UyeTemizle() = 0;
};
