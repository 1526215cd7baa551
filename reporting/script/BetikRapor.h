#pragma once
// The report classes scripts see: the page report (TCustomQuickRep,
// TQuickRep), its bands (TQRCustomBand, TQRBand, TQRSubDetail, TQRGroup,
// TQRChildBand) and its controls (TQRLabel, TQRDBText, TQRExpr ...), each
// with the properties its design class stores, Font, Pen and Brush, and the
// band, label and report events. A script object stands for a design object
// of the run-time form: before the run builds its pages a change goes into
// the design, afterwards also into what was built from it. Event handlers
// assigned before the build are attached when it is done.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace pscript {
class Engine;
struct Value;
} // namespace pscript
namespace report {
class PageReport;
}
namespace rapor {
class TDizaynPreviewF;
class TRaporNesnesi;
} // namespace rapor

namespace betik {

struct RaporVekili;

class RaporBaglami {
public:
    explicit RaporBaglami(pscript::Engine& e);
    ~RaporBaglami();
    RaporBaglami(const RaporBaglami&) = delete;
    RaporBaglami& operator=(const RaporBaglami&) = delete;

    // A new run on this form (null: none); the objects of the last run read as freed.
    void FormAta(rapor::TDizaynPreviewF* Form);
    rapor::TDizaynPreviewF* Form() const;
    // The design object of that name as a script object; nil when there is none.
    pscript::Value Bul(const QString& Ad);
    // A built page report as a script object (its design object when the form has it).
    pscript::Value RaporDegeri(report::PageReport* Rapor);
    // Forgets the objects made for reports without a form.
    void FormsuzlariBirak();
    // The run built its pages: attach the handlers assigned so far.
    void Kuruldu();
    // An event handler failed (once per run).
    std::function<void(const QString& Metin)> Hata;

    // internal
    pscript::Engine& Motor() const { return e_; }
    void olayHatasi(const QString& metin);
    void bagla(RaporVekili& v, const QString& olay);

private:
    std::shared_ptr<RaporVekili> vekil(rapor::TRaporNesnesi* nesne, report::PageReport* rapor);
    pscript::Engine& e_;
    rapor::TDizaynPreviewF* form_ = nullptr;
    std::vector<std::shared_ptr<RaporVekili>> vekiller_;
    bool hataGosterildi_ = false;
};

// Registers the report classes; their objects reach the run through Baglam.
void RaporSiniflariKaydet(pscript::Engine& e, RaporBaglami& Baglam);

} // namespace betik
