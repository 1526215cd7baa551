// "İşlemler" → "e-Fatura": the preview of an outgoing e-document not sent
// yet (its UBL-TR text with a view template), else the integrator's PDF.
#include "documents/invoice/forms/K_FaturaU.h"
#include "documents/invoice/forms/FaturaFormIc.h"

#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "shell/mainwindow/ModGlobal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using faturaf::F;
using faturaf::T;

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// The view template of an invoice kind: the settings' own, written into the
// temporary folder, else the shipped one. Empty when there is none.
QString onizlemeSablonu(int Tur, bool ETicaret) {
    const QString kayitli = ZtGenel1->TempDizini() + QStringLiteral("sablon.xslt");
    // Ayar is an optional hook. When it is not set the value stays null, and the shipped template
    // is used.
    const QVariant v = FaturaEBelge.Ayar ? FaturaEBelge.Ayar(QStringLiteral("EFATURA_SABLON")) : QVariant();
    const QByteArray blob = v.isNull() ? QByteArray() : v.toByteArray();
    QByteArray sablon;
    if (!blob.isEmpty()) {
        try {
            sablon = TZtGenelCmp::GDBFileContent(blob, true);
        } catch (const std::exception&) {
            // A stored template that cannot be unpacked is treated like a missing one, so the user
            // still gets a preview from the shipped file.
            sablon.clear();
        }
    }
    // a template taken out of the settings is not shown from an earlier copy
    QFile::remove(kayitli);
    if (!sablon.isEmpty()) {
        QFile f(kayitli);
        // Only a complete write counts: write() returns the bytes taken, or -1 on failure. A
        // partial file is removed below so that it is never used as a template.
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(sablon) == sablon.size()) return kayitli;
        f.close();
        QFile::remove(kayitli);
    }
    // Kind 1 wins over the e-commerce flag: kind 1 with the flag gives efatura.xslt, kind 2 with
    // it eticaret.xslt, and kind 2 without it earsiv.xslt.
    const char* ad = Tur == 1 ? "efatura" : ETicaret ? "eticaret" : "earsiv";
    const QString gelen = TZtGenelCmp::UtilsDizini() + QStringLiteral("Xslt/") + QLatin1String(ad) + QStringLiteral(".xslt");
    return QFileInfo(gelen).isFile() ? gelen : QString();
}

} // namespace

void TK_FaturaF::acteFaturaPDFExecute() {
    db::DataSet& d = h();
    if (!d.active() || d.isEmpty()) return;
    // Both routes below work from the record's fields, so an invoice still in edit is refused
    // before either starts.
    if (d.editing()) {
        ZtGenel1->MesajBilgi(T("Öncelikle kayıt yapmalısınız."), 1, findChild<QWidget*>(QStringLiteral("DBNavigator1")));
        db::Abort();
    }
    const int durum = F(d, "EFATURA_DURUM").asInteger();
    const int tur = F(d, "EFATURA_TURU").asInteger();
    const bool giden = FatDurum == 0 || FatDurum == 2 || FatDurum == 5;
    // With FatDurum 0 and EFATURA_KULLAN 1, an EFATURA_DURUM of 1 gives the preview and 2 goes on
    // to the PDF. FatDurum 4 is not in the outgoing list and goes to the PDF whatever its status.
    if (giden && (durum == 0 || durum == 1) && F(d, "EFATURA_KULLAN").asInteger() == 1) {
        if (!FaturaEBelge.Onizleme) return;
        const QString sablon = onizlemeSablonu(tur, F(d, "EFATURA_ETICARET").asInteger() == 1);
        if (sablon.isEmpty()) {
            ZtGenel1->MesajBilgi(T("XSLT Şablon dosyası bulunamadı."));
            db::Abort();
        }
        const QString dosya = ZtGenel1->TempDizini() + QStringLiteral("efatura_onizleme.xml");
        const TFaturaOnizleme o =
            FaturaEBelge.Onizleme({D_Sirket ? &D_Sirket->Sirket_Ds : nullptr, &d}, sablon, dosya);
        // Missing data stops the preview here; the user gets the whole list at once, one entry to
        // a line.
        if (!o.Hatalar.isEmpty()) {
            ZtGenel1->MesajBilgi(T("Aşağıda listelenen bilgiler eksiktir. Lütfen Kontrol Ediniz.") + kCRLF + kCRLF +
                                 o.Hatalar.join(kCRLF));
            db::Abort();
        }
        ZtGenel1->MesajBilgi(T("Önizleme yaptığınız fatura henüz entegratöre gönderilmemiştir.") + kCRLF +
                             T("Faturanın geçerli olması için gönderim sağlayınız."));
        ZtGenel1->MesajBilgi(T("Yaptığınız önizleme resmi değildir."));
        if (o.Goster) o.Goster(this);
        return;
    }
    // The GUID is what the PDF is requested by. One made of blanks counts as none, hence the trim.
    const QString guid = F(d, "EFATURA_GUID").asString().trimmed();
    if (guid.isEmpty()) {
        ZtGenel1->MesajBilgi(T("Aktif fatura e-Fatura/e-Arşiv değil yada e-Fatura/e-Arşiv gönderimi yapılmamış!"));
        db::Abort();
    }
    if (!FaturaEBelge.PDF) return;
    ZtGenel1->FFormFiltreBasla(this, nullptr);
    TFaturaPDF p;
    try {
        p = FaturaEBelge.PDF(guid, tur == 2, !giden);
    } catch (...) {
        // The form filter started above has to be ended on failure too, or it would stay on; the
        // exception then travels on unchanged.
        ZtGenel1->FFormFiltreBitir(this, nullptr);
        throw;
    }
    ZtGenel1->FFormFiltreBitir(this, nullptr);
    // only a whole PDF is opened
    if (p.Dosya.isEmpty()) {
        // The hook's own reason is preferred; the general text stands in when it gives none.
        ZtGenel1->MesajBilgi(p.Hata.isEmpty() ? T("PDF bulunamadı.") : p.Hata);
        return;
    }
    ZtGenel1->ShellExec(p.Dosya, QString());
}
