#pragma once
// The query console on the year database: a statement typed or loaded runs
// read-only and its rows show in a read-only grid; the tables and their
// fields are listed. A hidden execute button, revealed by typing the
// installation's access word, runs any statement after a confirmation.
#include "ui/forms/ZtFormBaseU.h"

#include <QDateTime>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QCompleter;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtAdConnection;
class TZtAdQuery;
class TZtGenelCmp;
class TZtImageList;
namespace db {
class DataSource;
class Transaction;
} // namespace db

class TK_SQLMonitorWF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_SQLMonitorWF(QWidget* owner = nullptr);
    ~TK_SQLMonitorWF() override;

    void SetComponent(TZtGenelCmp* ZtGenel2, TZtAdConnection* AConnection, const QString& AParaHasDs,
                      bool KayitSayisiGosterA, bool FormMaximizedA, TZtImageList* ImageList, int IconIndexKapat,
                      int IconIndexFormHeader);

    // Commands (the tool bar's actions run these).
    void Yukle();
    bool Kaydet();
    bool FarkliKaydet();
    void Yeni();
    void Temizle();
    void Ac();
    void Calistir();
    void KayitSayisiGoster();
    // The change check: false stops the action (Cancel, or Yes without a file).
    bool DegisiklikKontrol();

    // Picks a statement file (save: true for the save dialog); tests replace it.
    std::function<bool(bool save, QString& path)> OnDosyaSec;

    QPlainTextEdit* SynEdit1 = nullptr;
    QLabel* LabelDosya = nullptr;
    QLabel* LabelKayitSayisi = nullptr;
    QToolButton* BtnCalistir = nullptr;
    QToolButton* BtnKayitSayisi = nullptr;
    QListWidget* ListBoxTable = nullptr;
    QListWidget* ListBoxField = nullptr;
    TZTRXDBGrid* Grid = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TZtAdQuery* ResultQuery() const { return result_.get(); }
    // What SetComponent was given.
    bool KayitSayisiGosterilir() const { return kayitSayisiGoster_; }
    bool FormMaximized() const { return formMaximized_; }
    TZtImageList* ImageList() const { return imageList_; }
    int IconIndexKapat() const { return iconKapat_; }
    QString AcikDosya;
    bool SQLChange = false;
    // Sort mode of a list: 0 default, 1 ascending, 2 descending.
    int TableSira = 1, FieldSira = 0;
    void ListeSirala(QListWidget* List, int Mode);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void tablolariYukle();
    void alanlariYukle();
    QString dosyaKlasoru() const;
    void dosyaYaz(const QString& path);
    void tusEkle(QKeyEvent* k, bool& yut);

    TZtGenelCmp* genel_ = nullptr;
    TZtAdConnection* conn_ = nullptr;
    QString paraFormat_;
    bool kayitSayisiGoster_ = false;
    bool formMaximized_ = false;
    TZtImageList* imageList_ = nullptr;
    int iconKapat_ = -1;
    std::unique_ptr<db::Transaction> okuma_; // read-only: what open runs cannot change data
    std::unique_ptr<TZtAdQuery> result_, statement_, table_;
    std::unique_ptr<db::DataSource> source_;
    QCompleter* completer_ = nullptr;
    TZTFormHeader* header_ = nullptr;
    QToolButton* kapat_ = nullptr;
    QString keys_;
    QDateTime lastKey_;
    QEvent* lastEvent_ = nullptr;
    QPointer<QObject> lastReceiver_;
    bool closing_ = false;
};
