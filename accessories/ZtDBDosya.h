#pragma once
// The attached-files store: files of records (and stored report designs) in
// table DOSYA of the year database, through a connection of its own.
#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "reporting/engine/RaporArayuzleri.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QObject;
class QWidget;
class TZtGenelCmp;
namespace db {
class Transaction;
}

class TZtDBResDosya : public rapor::IDBDosyaDeposu {
public:
    TZtDBResDosya();
    ~TZtDBResDosya() override;
    TZtDBResDosya(const TZtDBResDosya&) = delete;
    TZtDBResDosya& operator=(const TZtDBResDosya&) = delete;

    TZtAdConnection& AdConnection() { return *conn_; }
    TZtAdQuery& KayitQuery() { return *kayit_; }
    TZtAdQuery& FiltreQuery() { return *filtre_; }
    TZtGenelCmp* ZtGenel = nullptr;
    int ImageMaxWidth = 0;
    bool DoCropImage = true;
    QString FormTitle;
    std::function<void(QObject* ASender, const QString& AVaryantKodu, qint64 ABlKodu)> OnVaryantEvent;
    QString SecilenDosya;
    // The crop step a picture passes before it is stored: the file to store
    // (a cropped copy or the file itself), empty when the user gave it up.
    static std::function<QString(TZtGenelCmp& Genel, const QString& FileName)> KirpmaAdimi;

    void Open(TZtAdConnection& SourceDB, TZtGenelCmp& Genel, const QString& DatabaseName, bool Connected);
    void Close();
    bool Active() const { return active_; }
    void ReOpen();

    // Stores one file under the link code; false when nothing was stored.
    bool DosyaEkle(const QString& FileName, const QString& BagKodu, int MaxFileSize = 0,
                   const QString& PhysGenName = {}, db::Transaction* IBNewKoduTr = nullptr);
    void DosyaSil(const QString& BagKodu);
    void DosyaDetaySil(const QString& ABagKodu, qint64 ABlKodu);
    void DosyaDetayEkle(const QStringList& Sql);
    void DosyaDetayList(qint64 ABlKodu, QStringList& AList);
    bool ResimOku(const QString& BagKodu, QObject* Image);
    bool ResimOku2(qint64 BlKodu, QObject* Image);
    bool ResimOku3(const QString& BagKodu, QObject* Image, const QStringList& Extensions);
    bool FiltreKonumlan(const QString& BagKodu) override;
    bool DosyaYaz(const QString& BaglantiKodu, const QString& Ad, const QString& Kaynak) override;
    int GetRecordCount(const QString& BagKodu);
    void ExecuteKayitForm(const QString& KayitCaption, const QString& MasterTip, qint64 MasterKod, bool YEkleme,
                          bool YDuzenleme, bool YSilme, QObject* ImageList = nullptr, int KapatIconIndex = 0,
                          bool WEBdeGrns = true, std::function<void(QObject*)> ARunShowEvent = {},
                          const QString& AVaryantKodu = {});

    // The report engine's side: a stored design by name, the names, the form.
    bool DosyaKaydet(const QString& Ad, const QString& Hedef) override;
    QStringList Dosyalar() override;
    bool KayitFormu(const QString& Baslik, const QString& BaglantiKodu, QString& Secilen) override;
    QImage ResimAl(qint64 BlKodu) override;
    QImage ResimAl(const QString& BagKodu, const QStringList& Uzantilar) override;

    // The statement of the record query, as the form leaves it.
    static QString KayitSQL();

private:
    TZtGenelCmp& genel() const;
    void temizle(QObject* Image);
    void kayitAc(const QString& BagKodu);
    std::unique_ptr<TZtAdConnection> conn_;
    std::unique_ptr<TZtAdQuery> kayit_, filtre_;
    QString genName_;
    db::Transaction* genTr_ = nullptr;
    bool active_ = false;
    bool tasarim_ = false;
};

// Whether a stored file is a program or script by its name or its first bytes:
// the desktop would run it rather than show it.
bool CalisabilirDosya(const QString& FileName, const QByteArray& Content);
