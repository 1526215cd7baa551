#pragma once
// Small services of the main window that no module menu covers: the outside
// SMS program, the price-logging predicates, the transport expense groups,
// the clickable header sections and the answers to a database-maintenance
// request of the database utility (a component registered from above).
#include <QString>
#include <QStringList>
#include <functional>

class QObject;
class QWidget;

namespace anaf {

// Starts "kavrelon" (".exe" optional) of the program folder with the word,
// not waiting; without it, the message.
void SmsProgramiCalistir(const QString& Kelime);
// AYAR.STOK_FIYAT_LOG_ARALIGI above 0 and the log kind 2 or 3 (sales), 1 to 3 (stock).
bool SatisFiyatiLoglama();
bool StokFiyatLoglama();
// The transport expense groups, in result order.
void NakHarComboGrup(QStringList& Liste);

// Makes the main window's database utility ("ZTFBUtil1") with the two
// handlers below and gives its backup-and-restore; empty until registered.
using TBackupRestore = std::function<void(const QStringList& Dosyalar, const QString& Klasor, const QString& Log)>;
extern std::function<TBackupRestore(QObject* AnaPencere, std::function<void()> OnODSServer,
                                    std::function<void()> OnODSClient)>
    VeritabaniAraciKur;
// The utility's backup-and-restore once made (empty before).
extern TBackupRestore DBBackupRestore;
void ZTFBUtil1ODSServer();
void ZTFBUtil1ODSClient();

// The tab strip of open windows reloads its macro list (registered by the tab
// strips when the general component's strip is a smart-tab strip); empty:
// there is no strip, and nothing reloads.
extern std::function<void()> TabMenuRefreshData;

// The header's company line switches the company, its user line logs off.
void BaslikBolumleriniBagla(QWidget* Sirket, QWidget* Kullanici);

} // namespace anaf
