#pragma once
// The variables of text-mode reports as script objects: TZRField ("gfield_"
// and a label's name: its data field and display mask) and TZRAggregator
// ("gfield_Total" and a total label's name: the sum over its field), both
// TZRVariable with the text they print now. They read as freed once the
// run-time form or a new binding drops them.
#include <QString>

namespace pscript {
class Engine;
struct Value;
} // namespace pscript
namespace rapor {
class TDizaynPreviewF;
}

namespace betik {

void MetinDegiskenSiniflariKaydet(pscript::Engine& e);
// The form's variable of that name; nil when there is none.
pscript::Value MetinDegiskeniBul(pscript::Engine& e, rapor::TDizaynPreviewF* Form, const QString& Ad);

} // namespace betik
