/*
 * Reads one named list from an XML code file into a memory table, one row per code and one text
 * field per child element. The loader finds the list and collects its codes; the filler then
 * derives the fields from all codes before it adds rows. A successful load returns a key made of
 * file, parent and list name, while a list that is not found returns an empty string.
 */
#include "shell/generaldata/XMLKodListesi.h"

#include "core/general/ZtGenel.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

QString XMLKodListesiYukle(TZtGenelCmp& Genel, QDomDocument& Belge, const QString& DosyaAdi, const QString& ListeAdi,
                           const QString& UstAdi, db::MemDataSet& Tablo) {
    if (ListeAdi.isEmpty()) return {};
    if (!QFile::exists(DosyaAdi))
        throw db::Error(Genel._(QStringLiteral("Gerekli XML dosyası bulunamadı.")) + QStringLiteral("\r\n") +
                        QStringLiteral("Required XML file not found.") + QStringLiteral("\r\n\"") + DosyaAdi +
                        QLatin1Char('"'));
    QFile f(DosyaAdi);
    // Cleared first because the caller may reuse the document. If the file cannot be opened, the
    // root is null and the table is left closed and without fields.
    Belge.clear();
    if (f.open(QIODevice::ReadOnly)) (void)Belge.setContent(&f);
    Tablo.close();
    Tablo.clearFields();
    const QDomElement kok = Belge.documentElement();
    QDomElement ust = kok.firstChildElement(UstAdi);
    // The parent may be the root element itself, so the root is tried next and its tag name
    // checked.
    if (ust.isNull()) ust = kok;
    if (ust.isNull() || ust.tagName() != UstAdi) return {};
    const QDomElement liste = ust.firstChildElement(ListeAdi);
    if (liste.isNull()) return {};
    QList<XMLKod> kodlar;
    for (QDomElement kod = liste.firstChildElement(); !kod.isNull(); kod = kod.nextSiblingElement()) {
        XMLKod k;
        for (QDomElement a = kod.firstChildElement(); !a.isNull(); a = a.nextSiblingElement()) k.append({a.tagName(), a.text()});
        kodlar.append(k);
    }
    XMLKodListesiDoldur(kodlar, Tablo, true);
    return QFileInfo(DosyaAdi).fileName() + QLatin1Char('_') + UstAdi + QLatin1Char('_') + ListeAdi;
}

void XMLKodListesiDoldur(const QList<XMLKod>& Kodlar, db::MemDataSet& Tablo, bool BosKodlarAtlanir) {
    // first pass: the field names in order of first appearance, each with its longest text
    std::vector<std::pair<QString, int>> alanlar;
    for (const XMLKod& kod : Kodlar)
        for (const auto& [ad, metin] : kod) {
            // Each field becomes as wide as its longest text: "TR" followed by "TUR" gives 3.
            const int boy = int(metin.size());
            auto it = std::find_if(alanlar.begin(), alanlar.end(), [&](const auto& p) { return p.first == ad; });
            if (it == alanlar.end()) alanlar.emplace_back(ad, boy);
            else it->second = std::max(it->second, boy);
        }
    for (const auto& [ad, boy] : alanlar) Tablo.addField(ad, db::FieldType::String, boy);
    Tablo.open();
    // second pass: the rows
    Tablo.disableControls();
    try {
        for (const XMLKod& kod : Kodlar) {
            Tablo.append();
            // Stays false when all texts of a code are empty; such a row is cancelled if
            // BosKodlarAtlanir is set.
            bool dolu = false;
            for (const auto& [ad, metin] : kod) {
                Tablo.fieldByName(ad).setValue(metin);
                dolu = dolu || !metin.isEmpty();
            }
            if (dolu || !BosKodlarAtlanir) Tablo.post();
            else Tablo.cancel();
        }
    } catch (...) {
        // what was read so far stays
        if (Tablo.editing()) Tablo.cancel();
    }
    // Reached after a failed row as well, since the handler above does not rethrow, so the
    // disableControls call is balanced.
    Tablo.enableControls();
    Tablo.first();
}
