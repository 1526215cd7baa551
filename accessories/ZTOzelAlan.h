#pragma once
// The custom-field pages of a module form: one page per active category, on
// it a label and an input control per active field, in record mode bound to
// the record dataset, in filter mode filter controls for the list's WHERE
// clause, in update mode a check box and a value per field for an SQL SET
// list. The page control carries the ztOzelAlan property, so the form walks
// (opening, list filter, layouts) descend into it.
#include "accessories/OzelAlanTanim.h"
#include "platform/db/SourceRef.h"

#include <QTabWidget>
#include <functional>
#include <memory>

class TZtAdQuery;
class TZtGenelCmp;
class TZtAdConnection;
class TZtEvaluator;
class TZtGridKolonlari;
class TsBitBtnZT;
class QScrollArea;

enum TZtOzelAlanTip { aotKayit, aotFiltre, aotGuncelleme };

class TZTOzelAlan : public QTabWidget {
    Q_OBJECT
public:
    explicit TZTOzelAlan(QWidget* parent = nullptr);
    ~TZTOzelAlan() override;

    // Forgotten when the source, or either query below, ends before this.
    db::SourceRef DataSource;
    QString ModulKodu;
    bool AyarButonVisible() const { return ayarGorunur_; }
    void SetAyarButonVisible(bool on);
    TZtOzelAlanTip OzelAlanTipi = aotKayit;
    TsBitBtnZT* ZtWinButton() const { return button_; }
    db::DataSetRef<TZtAdQuery> QueryGrup;
    db::DataSetRef<TZtAdQuery> QueryAlan;
    std::function<void(QObject*)> OnDBYenilendi;
    std::function<void(QObject*)> OnActiveChange;
    bool CreateDBComp = true;
    bool CreateDBField = true;
    QString Collate;
    QString FiltreGrubu;
    QStringList OtherTable;

    bool Active() const { return active_; }
    void SetActive(bool on);
    TZtGenelCmp* ZtGenel() const { return genel_; }
    void SetZtGenel(TZtGenelCmp* g);
    bool TanimSifirlamaIptal = false;
    short DatabaseType = 0;

    void Ayarla();
    void GrupEkle(const QString& ModulName, const QString& GroupName);
    void GrupSil(const QString& ModulName, const QString& GroupName);
    QString AlanEkle(const QString& ModulName, const QString& GroupName, const QString& FieldDisName,
                     const QString& FieldValue, int FieldSize, int Aktif, int FiltrelemeAktif);
    void AlanSil(const QString& ModulName, const QString& GroupName, const QString& FieldName);
    void AlanAdiDegistir(const QString& ModulName, const QString& GroupName, const QString& FieldName,
                         const QString& NewDisplayName);
    void QueryReOpen();
    QString GetSQLCode(const QString& aFilterGroup);
    QString GetUpdateCode();
    void GenerateDbGridColumns(TZtGridKolonlari* aGrid = nullptr);
    QWidget* ZtFindComp(const QString& AFieldName) const;
    QWidget* ZtFindCompLabel(const QString& AFieldName) const;

    static void CreateAllFieldA(TZtGenelCmp& aZtGenel, TZtAdConnection& Connection);
    static void CreateAllFieldB(TZtGenelCmp& aZtGenel, TZtAdConnection& Connection, const QString& ModulKodu,
                                const QStringList& Tables);
    static void CreateOddField(TZtGenelCmp& aZtGenel, TZtAdConnection& Connection, int VeriTipi, int FieldSize,
                               const QString& TableName, const QString& BlKodu);

    // The options of the choice control (types 7 and 8) from its definition,
    // the other controls' values as variables.
    QStringList SecenekleriHesapla(QWidget* Control);
    // Puts fresh options into a choice control, keeping what it has checked.
    void SecenekleriYenile(QWidget* Control);
    // The row height of the check lists' rows.
    static int ListeSatirYuksekligi(const QWidget* List);

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Alan {
        qint64 Key = 0;
        QString Baslik;
        int Tip = 0;
        int Uzunluk = 0;
        QString Format;
        QString Secenekler;
        bool ComboReadOnly = false;
        bool Filtre = false;
    };
    struct Kategori {
        qint64 Key = 0;
        QString Baslik;
        QList<Alan> Alanlar;
    };
    QList<Kategori> kategoriler(bool activeOnly) const;
    void tanimKolonlari();
    void olustur();
    void alanlariOlustur();
    void sayfaOlustur(const Kategori& k);
    QWidget* labelOlustur(QWidget* panel, const Alan& a, int w);
    int scrollYuksekligi() const;
    void kaydet(const QString& name, QWidget* control, QWidget* label);
    std::unique_ptr<TOzelAlanAyarVeri> tanimFormu();
    db::DataSet* dataSet() const;
    bool bul(const QString& kolon, Alan& a) const;
    QList<ozelalan::Degisken> degiskenler(QWidget* except) const;
    void secenekleriUygula(QWidget* Control, const QStringList& items);

    bool active_ = false;
    bool built_ = false;
    bool ayarGorunur_ = false;
    TZtGenelCmp* genel_ = nullptr;
    TsBitBtnZT* button_ = nullptr;
    std::unique_ptr<TZtEvaluator> ev_;
    QList<QPair<QString, QWidget*>> controls_;
    QList<QPair<QString, QWidget*>> labels_;
};

// The report field-list rewrite on the component's queries.
inline void OzelAlanRaporListesiGuncelle(QStringList& List, const QString& ModulKodu, const QStringList& Groups,
                                         const QStringList& Tables, db::DataSet& QueryGrup, db::DataSet& QueryAlan) {
    ozelalan::OzelAlanRaporListesiGuncelle(List, ModulKodu, Groups, Tables, QueryGrup, QueryAlan);
}
