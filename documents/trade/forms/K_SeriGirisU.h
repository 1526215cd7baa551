#pragma once
// The serial-number dialogs of document lines: one dialog for the lines of
// every document kind that keeps serials (TSeriUyesi says which tables and
// rules), and the balance picker that offers the serials still in stock of
// the line's stock card and writes the chosen one into its caller's table.
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "ui/forms/ZtFormBaseU.h"

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class TZTRXDBGrid;
class TZtDBNavigator;
class TZtFormStorage;
namespace db {
class DataSet;
class DataSource;
} // namespace db

// What a document kind gives its line dialog.
struct TSeriUyesi {
    const char* FormAdi;                          // K_IrsSeriF, ...
    std::function<db::DataSet*()> Satir;          // the entry form's current line (STOKKODU, CINSI)
    std::function<db::DataSource*()> Seriler;     // the current line's serial rows (SeriHr_T)
    std::function<void()> Uygula;                 // SeriHr_T into Seri_T, the header into edit
    std::function<void(bool)> Acik;               // the module's serial-row rules act while set
    std::function<bool()> Garanti;                // the warranty column and the balance button are shown
    std::function<QString()> CariKodu;            // the document's account (the bulk entry's preset)
    std::function<QString()> IslemTuru;           // the bulk entry's operation kind, "1" into stock
    std::function<bool()> Bakiye = {};            // the balance button is shown (unset: as Garanti)
    const char* TopluBaslik = "Otomatik Seri No Girişi";  // the bulk entry's button
    bool YeniSatir = false;                       // the stored box: Enter after a serial starts the next row
};
// The dispatch-note line's member.
const TSeriUyesi& IrsaliyeSeriUyesi();
// The order line's member.
const TSeriUyesi& SiparisSeriUyesi();
// The invoice line's member.
const TSeriUyesi& FaturaSeriUyesi();
// Registers the line dialogs and the balance picker with the main menu.
void SeriFormlariniKaydet();
// Registers the invoice line's dialog (the invoice form's Ctrl+S), which
// comes with the service module.
void FaturaSeriFormuKaydet();

class TK_SeriGirisF : public TZtFormBaseF {
    Q_OBJECT
public:
    TK_SeriGirisF(QWidget* owner, const TSeriUyesi& Uye);
    ~TK_SeriGirisF() override;

    QLabel *LabelSTOKKODU = nullptr, *LabelCINSI = nullptr;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;  // its delete asks nothing
    QPushButton *BitBtnUygula = nullptr, *BitBtnIptal = nullptr, *BitBtnOto = nullptr, *BitBtnBakiye = nullptr;
    QAction* Bakiye = nullptr;
    QCheckBox* CheckYENISATIR = nullptr;  // only for a member with YeniSatir
    TZtFormStorage* JvFormStorage1 = nullptr;

    void UygulaClick();
    void IptalClick();
    void OtoClick();
    void BakiyeClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    db::DataSet* seriler() const;
    void yeniSatir();
    const TSeriUyesi& uye_;
    bool gosterildi_ = false;
};

class TK_IrsSeriF : public TK_SeriGirisF {
    Q_OBJECT
public:
    explicit TK_IrsSeriF(QWidget* owner = nullptr) : TK_SeriGirisF(owner, IrsaliyeSeriUyesi()) {}
};

class TK_SipSeriF : public TK_SeriGirisF {
    Q_OBJECT
public:
    explicit TK_SipSeriF(QWidget* owner = nullptr) : TK_SeriGirisF(owner, SiparisSeriUyesi()) {}
};

class TK_FatSeriF : public TK_SeriGirisF {
    Q_OBJECT
public:
    explicit TK_FatSeriF(QWidget* owner = nullptr) : TK_SeriGirisF(owner, FaturaSeriUyesi()) {}
};

class TK_SeriNoBkyF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_SeriNoBkyF(QWidget* owner = nullptr);
    ~TK_SeriNoBkyF() override;

    // Set by the caller before the picker shows: its serial table (nothing is
    // written without one) and the line's stock code (empty: every stock).
    db::DataSet* Hedef = nullptr;
    QString StokKodu;

    TZtMemoryData Rx_T;
    db::DataSource Rx_S;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    QCheckBox* CheckALIS = nullptr;
    QPushButton *BitBtnAktar = nullptr, *BitBtnKapat = nullptr;

    void SeriNoListele();
    void AktarClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool gosterildi_ = false;
};
