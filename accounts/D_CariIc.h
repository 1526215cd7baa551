#pragma once
// Small helpers shared by the parts of the current-account data module.
#include "accounts/D_CariU.h"
#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"

#include <QWidget>

namespace cari {

inline db::Field& f(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }
inline QString s(db::DataSet& d, const char* n) { return f(d, n).asString(); }
inline bool bir(db::DataSet& d, const char* n) { return s(d, n) == QLatin1String("1"); }
inline QString T(const char* t) {
    const QString m = QString::fromUtf8(t);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
// A control of an open form by its name; nullptr when the form or the control is missing.
template <class W = QWidget>
W* kontrol(QWidget* form, const char* name) {
    return form ? form->findChild<W*>(QString::fromLatin1(name)) : nullptr;
}
inline void cagir(const std::function<void()>& h) {
    if (h) h();
}
// A message box with its caption (Windows flags); the message hook answers it first.
inline int kutu(const QString& text, const char* caption, int flags) { return finans::Kutu(text, caption, flags); }
// With the information icon.
inline void bilgiKutusu(const char* text, const char* caption) { kutu(T(text), caption, 0x40); }
// Yes/No with the question icon; true for Yes.
inline bool evetMi(const QString& text, const char* caption) { return kutu(text, caption, 0x24) == mrYes; }
// Shows the page around the control and focuses it.
inline void odakla(QWidget* form, const char* name) {
    if (QWidget* w = kontrol(form, name)) TZtGenelCmp::SetFocus(w);
}
// Clears SilmeOnayiSor for the program's own deletes and sets it again.
struct SormadanSil {
    SormadanSil() { SilmeOnayiSor = false; }
    ~SormadanSil() { SilmeOnayiSor = true; }
};
// The text both ways upper-cased by the Turkish rules.
inline QString buyuk(const QString& v) { return TZtGenelCmp::ZtUpperCase(v); }

} // namespace cari
