/*
 * Defines the named workstation settings with their defaults and then ties the store to its file.
 * DegerleriTanimla has to run before Baslat, because after a failed read the program works on with
 * what the store already holds. Baslat loads the file, adjusts the database path and saves at
 * once; it turns exceptions into a message for the user and detaches the store by giving it an
 * empty file name.
 */
#include "shell/settings/AyarIni.h"

#include "core/util/ZtStorage.h"
#include "shell/services/Klasor.h"

#include <stdexcept>

namespace ayarini {

// VeriDizini creates its folder, so merely asking for this default makes "Data/" exist. The backup
// folder below is only named, not created.
QString VarsayilanDBYolu() { return VeriDizini() + QStringLiteral("SIRKET.FDB"); }
QString VarsayilanYedekDizin() { return UygulamaDizini() + QStringLiteral("ZT_YEDEK/LUMORA7/"); }

void DegerleriTanimla(TZtStorage& s) {
    struct Def {
        QString name, value;
        bool encode = false;
    };
    const QString T = QStringLiteral("True"), F = QStringLiteral("False");
    auto L = [](const char* t) { return QString::fromLatin1(t); };
    QList<Def> defs = {
        {L("MESAJ_TIPI"), L("1")}, {L("SERVERCLIENT"), T}, {L("SERVERADI"), L("192.168.1.1")},
        {L("DBYOLU"), VarsayilanDBYolu()}, {L("SIRKETKODU"), L("0")}, {L("YEDEKDIZIN"), VarsayilanYedekDizin()},
        {L("OTOYEDEK"), T}, {L("YEDEKLEMETIPI"), L("0")}, {L("YEDEKLEMEARALIK"), L("2")},
        {L("UZERINEYAZ"), F}, {L("SONYEDEKTARIH"), {}}, {L("SONYEDEKSAAT"), {}}, {L("BACKUPNO"), L("0")},
        {L("SIRKETYEDEKLE"), T}, {L("RESIMYEDEKLE"), T}, {L("YEDEKDOGRULA"), T}, {L("IPUCU"), T}, {L("OTOISIMVER"), F},
        {L("OTOISIM"), {}}, {L("YEDEKLEMEANI"), L("0")}, {L("AGENT"), {}}, {L("AGENTMESAJ"), L("0")},
        {L("AGENT_KULLAN"), T}, {L("AGENT_DURUMU"), L("2")}, {L("VARSAYILANSIRKODU"), {}},
        {L("VARSAYILANSIRADI"), {}}, {L("ADPSW"), VarsayilanADPSW, true}, {L("PROGRAMILK"), F},
        {L("VARSAYILANCYILI"), {}}, {L("KURDOWNLOAD"), T}, {L("SMSKULLANICIADI"), {}},
        {L("SMSKULLANICISIFRE"), {}},
    };
    for (int n = 1; n <= 14; ++n) defs.append({QStringLiteral("PRINTER%1").arg(n), L("-1")});
    // The number lists differ and cannot share a loop: KOPYA skips 10 but has 14, while PRINTERSTR
    // has 10 and skips 14.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 18, 19})
        defs.append({QStringLiteral("KOPYA%1").arg(n), L("1")});
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 18, 19})
        defs.append({QStringLiteral("PRINTERSTR%1").arg(n), {}});
    defs += QList<Def>{{L("EMAIL_SUNUCU_SISTEMI"), F}, {L("FT_STOK"), F}, {L("MDI_TURU"), L("0")},
                       {L("MENU_TIPI"), L("1")}, {L("LOGINUSERNAME"), {}}, {L("LOGINPASSWORD"), {}, true},
                       {L("LOGINREMEMBER"), F}, {L("FT_HIZLIST_BIRLESTIR"), L("1")},
                       {L("FT_HIZLIST_KONUM"), L("1")}, {L("ARACLAR537DZNL"), F}};
    // Cleared first, so a second call resets the list instead of doubling it.
    s.StoredValues.Clear();
    for (const Def& d : defs) {
        TStoredValue& v = s.StoredValues.Add();
        v.Name = d.name;
        v.Encode = d.encode;
        // The value is stored by name, so the entry must have its Name by now; Encode is set
        // beforehand as well, so a protected value is marked before it arrives.
        s.SetStoredValue(d.name, d.value);
    }
}

QString Baslat(TZtStorage& s, const QString& fileName) {
    try {
        s.SetFileName(fileName);
    } catch (const std::exception& e) {
        // The store keeps the defaults and lets go of the file: later reads and
        // saves of the session leave it alone.
        s.SetFileName(QString());
        return QStringLiteral("Ayar dosyası okunamadı: %1\n%2\nProgram varsayılan ayarlarla çalışacak; "
                              "ayarlar bu dosyaya kaydedilmeyecek.")
            .arg(fileName, QString::fromLocal8Bit(e.what()));
    }
    const QString db = s.StoredValue1(QStringLiteral("DBYOLU")).toString();
    // The case must match: "SIRKET.GDB" becomes "SIRKET.FDB", while "sirket.gdb" stays as it is.
    if (db.contains(QStringLiteral(".GDB")))
        s.SetStoredValue(QStringLiteral("DBYOLU"), QString(db).replace(QStringLiteral(".GDB"), QStringLiteral(".FDB")));
    try {
        // Saving right away shows at start whether the file can be written, before the user
        // changes a setting.
        s.SaveValues();
    } catch (const std::exception& e) {
        s.SetFileName(QString());
        return QStringLiteral("Ayar dosyası yazılamadı: %1\n%2\nAyarlarda yapılan değişiklikler kaydedilemeyecek.")
            .arg(fileName, QString::fromLocal8Bit(e.what()));
    }
    return {};
}

} // namespace ayarini
