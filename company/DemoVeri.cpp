/*
 * Builds a demo data folder from empty template databases, once. It copies the templates into
 * place, writes one company and one working year into a company list that still has a temporary
 * name, lets the caller fill the year database, and renames the list to SIRKET.FDB at the end.
 * That name is both the entry test and the last step, so a run that stops halfway is repeated from
 * the start and its leftovers are overwritten.
 */
#include "company/DemoVeri.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <stdexcept>

namespace {

// A copy under a name of its own, then moved over the target in one step:
// what a run stopped before left there is replaced only by a whole copy.
void kopyala(const QString& kaynak, const QString& hedef) {
    // The copy goes through hedef plus ".kopya" in the same folder, so the rename stays within one
    // file system. QFile::copy refuses an existing target, hence the remove first.
    QDir().mkpath(QFileInfo(hedef).absolutePath());
    const QString gecici = hedef + QStringLiteral(".kopya");
    QFile::remove(gecici);
    if (!QFile::copy(kaynak, gecici) ||
        std::rename(QFile::encodeName(gecici).constData(), QFile::encodeName(hedef).constData()) != 0)
        throw std::runtime_error(QStringLiteral("Dosya kopyalanamadı: %1 -> %2").arg(kaynak, hedef).toStdString());
    // QFile::copy takes over the permissions of the source, so a read-only template would
    // otherwise give a database that cannot be written.
    QFile::setPermissions(hedef, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

bool DemoVeriKlasoruHazirla(const QString& VeriDizini, const QString& SablonDizini, int Yil,
                            const std::function<void(const QString& YilDosyasi)>& YilHazirla) {
    QString veri = VeriDizini;
    if (!veri.endsWith(QLatin1Char('/'))) veri += QLatin1Char('/');
    const QString sablon = SablonDizini.endsWith(QLatin1Char('/')) ? SablonDizini : SablonDizini + QLatin1Char('/');
    const QString sirketDb = veri + QStringLiteral("SIRKET.FDB");
    if (QFile::exists(sirketDb)) return false;
    const QString yil = QString::number(Yil);
    // For VeriDizini "/veri" and Yil 2025 this is "/veri/DEMO/2025"; the same text goes into YOL
    // below.
    const QString yilDizini = veri + DemoSirketKodu + QLatin1Char('/') + yil;
    kopyala(sablon + QStringLiteral("DBBackup/Lumora.FDB"), veri + QStringLiteral("DBBackup/Lumora.FDB"));
    kopyala(sablon + QStringLiteral("DBBackup/Resim.FDB"), veri + QStringLiteral("DBBackup/Resim.FDB"));
    kopyala(sablon + QStringLiteral("DBBackup/Lumora.FDB"), yilDizini + QStringLiteral("/LUMORA.FDB"));
    kopyala(sablon + QStringLiteral("DBBackup/Resim.FDB"), yilDizini + QStringLiteral("/RESIM.FDB"));
    // the company list last: its presence marks a finished folder
    const QString gecici = veri + QStringLiteral("SIRKET.FDB.yeni");
    QFile::remove(gecici);
    kopyala(sablon + QStringLiteral("SIRKET.FDB"), gecici);
    {
        // The connection lives in this block so that it is gone before YilHazirla runs and before
        // the file is renamed.
        db::Connection c;
        c.setParam(QStringLiteral("Database"), gecici);
        c.connect();
        db::Transaction& t = c.defaultTransaction();
        // One drawn key serves as BLSIRKETKODU and as BLSRKODU, which ties the year row to the
        // company.
        const QVariant sirket = c.scalar(QStringLiteral("SELECT GEN_ID(SIRKET_GEN, 1) FROM RDB$DATABASE"));
        // every field the company card requires, so its first edit saves
        c.execute(QStringLiteral("INSERT INTO SIRKET (BLSIRKETKODU, SIRKETKODU, KISAAD, TICARIUNVAN, YETKILI, "
                                 "ULKESI, ILI, ILCESI, TEL1, VERIYOLU_KUL, EFATURA_KULLAN, EARSIV_KULLAN, KAYITTARIHI) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '0', 0, 0, CURRENT_DATE)"),
                  {sirket, DemoSirketKodu, QStringLiteral("Demo Şirket"), QStringLiteral("Demo Ticaret Ltd. Şti."),
                   QStringLiteral("Yetkili"), QStringLiteral("Türkiye"), QStringLiteral("İstanbul"),
                   QStringLiteral("Kadıköy"), QStringLiteral("0216 000 00 00")});
        c.execute(QStringLiteral("INSERT INTO SIRKET_YIL (BLSYKODU, BLSRKODU, CYILI, YOL) "
                                 "VALUES (GEN_ID(SIRKET_YIL_GEN, 1), ?, ?, ?)"),
                  {sirket, Yil, yilDizini});
        t.commit();
        c.disconnect();
    }
    if (YilHazirla) YilHazirla(yilDizini + QStringLiteral("/LUMORA.FDB"));
    QFile::setPermissions(veri, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // QFile::rename does not overwrite: a SIRKET.FDB that appeared meanwhile makes this call
    // throw.
    if (!QFile::rename(gecici, sirketDb))
        throw std::runtime_error(QStringLiteral("Dosya taşınamadı: %1").arg(sirketDb).toStdString());
    return true;
}
