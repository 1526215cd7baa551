/*
 * Turns trees of report controls into XML text and back. Writing goes down each tree through
 * ZrpYazici::yaz and leaves out what a control's class can supply by itself; reading builds the
 * same tree bottom up through oku. ZrpKaydet and ZrpYukle only add the file access around ZrpMetni
 * and ZrpOku. Reading is all or nothing: the first thing it can't accept ends in okunamadi, and
 * the controls built so far are released with their unique_ptrs.
 */
#include "reporting/engine/ZrpDosya.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <stdexcept>

namespace rapor {

struct ZrpYazici {
    static void yaz(QXmlStreamWriter& w, const TRaporNesnesi& n) {
        // Returning before the element is opened drops the control's children too, whatever their
        // own tags are.
        if (n.Tag() == -100) return;
        w.writeStartElement(n.ClassName());
        w.writeAttribute(QStringLiteral("Name"), n.Name);
        for (const OzellikTanimi& o : n.Sinif().Ozellikler) {
            // A property the control holds no value for counts as having its default. It is then
            // written only if HepYaz asks for it, so a file can hold values equal to the default.
            const auto it = n.values_.find(o.Ad);
            const QString v = it == n.values_.end() ? o.Varsayilan : it->second;
            if (o.HepYaz || v != o.Varsayilan) w.writeAttribute(o.Ad, v);
        }
        for (const auto& c : n.children_) yaz(w, *c);
        w.writeEndElement();
    }
};

QByteArray ZrpMetni(const Nesneler& Kontroller) {
    // The pointers are borrowed for this one call; Kontroller keeps the ownership.
    std::vector<const TRaporNesnesi*> l;
    for (const auto& n : Kontroller) l.push_back(n.get());
    return ZrpMetni(l);
}

QByteArray ZrpMetni(const std::vector<const TRaporNesnesi*>& Kontroller) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("zrp"));
    w.writeAttribute(QStringLiteral("version"), QString::number(ZrpSurum));
    for (const TRaporNesnesi* n : Kontroller) ZrpYazici::yaz(w, *n);
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

void ZrpKaydet(const Nesneler& Kontroller, const QString& Dosya) {
    const QByteArray data = ZrpMetni(Kontroller);
    // unbuffered: a write the disk cuts short is seen here, before the commit
    QSaveFile f(Dosya);
    // QSaveFile writes to a temporary file and replaces the target in commit, so after a failure
    // the earlier design is still there.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(data) != data.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("\"%1\" dosyası yazılamadı.").arg(Dosya).toStdString());
}

namespace {
[[noreturn]] void okunamadi(const QString& Ad) {
    throw std::runtime_error((Ad + QStringLiteral(" can not be read")).toStdString());
}

// Controls nest a few levels (a report, its bands, a panel's children): a
// deeper file is damaged or forged, and would exhaust the stack.
constexpr int kEnDerin = 64;

std::unique_ptr<TRaporNesnesi> oku(QXmlStreamReader& r, const QString& Ad, int derinlik = 0) {
    // A top-level control has depth 0, so 65 nested levels are read and the next one is refused.
    if (derinlik > kEnDerin) okunamadi(Ad);
    // The registry must know the classes before Yap looks one up by the element's name.
    RaporSiniflariniKaydet();
    std::unique_ptr<TRaporNesnesi> n = SinifKaydi::Genel().Yap(r.name().toString());
    if (!n) okunamadi(Ad);
    for (const QXmlStreamAttribute& a : r.attributes()) {
        if (a.name() == QLatin1String("Name")) n->Name = a.value().toString();
        else if (!n->Set(a.name().toString(), a.value().toString())) okunamadi(Ad);
    }
    while (r.readNextStartElement()) n->Add(oku(r, Ad, derinlik + 1));
    // readNextStartElement returns false at the closing tag and also on broken XML; only hasError
    // tells the two apart.
    if (r.hasError()) okunamadi(Ad);
    // Runs once the attributes are set and the children added, so a child's Loaded comes before
    // its parent's.
    n->Loaded();
    return n;
}
} // namespace

Nesneler ZrpOku(const QByteArray& Metin, const QString& Ad) {
    QXmlStreamReader r(Metin);
    // The version is compared as text: with ZrpSurum 1 only "1" passes, while "01" or a missing
    // attribute is refused.
    if (!r.readNextStartElement() || r.name() != QLatin1String("zrp") ||
        r.attributes().value(QLatin1String("version")) != QString::number(ZrpSurum))
        okunamadi(Ad);
    Nesneler out;
    while (r.readNextStartElement()) out.push_back(oku(r, Ad));
    if (r.hasError()) okunamadi(Ad);
    return out;
}

Nesneler ZrpYukle(const QString& Dosya) {
    QFile f(Dosya);
    if (!f.open(QIODevice::ReadOnly)) okunamadi(Dosya);
    return ZrpOku(f.readAll(), Dosya);
}

} // namespace rapor
