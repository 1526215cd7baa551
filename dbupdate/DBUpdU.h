#pragma once
// The database update program: its data module with the three connections,
// the main window that runs the update over a data folder, the help window
// and the login dialog. Its own namespace: the main program has a login
// dialog of the same name.
#include "company/SemaGuncelle.h"
#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "dbupdate/GuncellemeAdimlari.h"

#include <QDialog>
#include <QMainWindow>
#include <QSet>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TZTProgress;
class TZtGenelCmp;

namespace dbupd {

inline const QString ProgramBasligi = QStringLiteral("Lumora Update");
inline const QString PencereBasligi = QStringLiteral("DRAVOSEN Lumora Database Update s7.02.01");

class TDataModule1 {
public:
    TDataModule1();

    TZtAdConnection Sirket_DB, Lumora_DB, Resim_DB;
    TZtAdQuery Sirket_DS, SYil_Ds;

    // GEN_ID of the generator on the year database in a transaction of its
    // own; -1 on any error (a name that is not a plain identifier included).
    qint64 NewKodu(int Step, const QString& GenName);
    // COUNT(Field) of Table with Condition on the company-list database, the
    // first ORDER BY and GROUP BY lines of Condition dropped; -1 on any error.
    int KayitSayisi(const QString& Table, const QString& Field, const QString& Condition);
    // The working years of the company Sirket_DS stands on (none while it is
    // empty or inserting), the key as a parameter.
    void Sirket_DsAfterScroll();
};

// The login dialog: SYSDBA's password, asked once while the program runs.
class TK_PasswordF : public QDialog {
    Q_OBJECT
public:
    explicit TK_PasswordF(QWidget* parent = nullptr);
    QLineEdit* EditKullanici = nullptr;
    QLineEdit* EditPass = nullptr;
    QPushButton* ButtonTamam = nullptr;
    QPushButton* ButtonVazgec = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

// Shows nothing itself: a read-only memo and "Kapat".
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    QPlainTextEdit* Memo1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1(TDataModule1& Dm, TZtGenelCmp& Genel, QWidget* parent = nullptr);
    ~TForm1() override;

    QLineEdit* EditDataYolu = nullptr;
    QPlainTextEdit* RichLOG = nullptr;
    QPushButton* Button9 = nullptr;   // "Update"
    QPushButton* ButtonKapat = nullptr;
    TZTProgress* ZTProgress1 = nullptr;
    TK_PasswordF* K_PasswordF = nullptr;
    TForm2* Form2 = nullptr;

    // The log of the current run; empty until its first line.
    QString LogDosyaAdi;
    // Where logs go: the program folder's "LumoraDBUpd_Loglar/".
    QString LogKlasoru;
    // The login dialog's answer (tests answer it): true for "Tamam".
    std::function<bool(TK_PasswordF&)> GirisSor;
    // Each failing statement shown ("Hata Kodu : …"); no step sets it.
    bool HataRaporla = false;

    // The whole run.
    void Button9Click();
    // Opens one connection on a data file; false (after the message) when it does not open.
    bool IBAc(TZtAdConnection& IDB, const QString& DataYolu);
    // One step on the database of its kind, unless its marker is there.
    // Returns false when the step failed (logged, not recorded).
    bool AdimUygula(const QStringList& Satirlar, const QString& Blok, TVeritabaniTuru Tur,
                    const std::function<void(int)>& Geri, const QString& Isaret);
    TAdimDurumu AdimUygula(const TSemaAdimi& Adim, TVeritabaniTuru Tur);
    // The blocks of one text of procedure blocks, each as one statement.
    void UpdateStoredTriggerMultiString(const QString& Rich, TZtAdConnection& Query_SQL);
    // The same for a text through the year database.
    void UpdateStoredTrigger(const QString& Rich);
    // One log line; the log file is written whole.
    void DosyaKaydet(const QString& Satir);

    // The data folder as typed: a plain folder, or "localhost[/port]:folder"
    // through the server on this machine.
    struct TVeriYolu {
        QString Klasor, Sunucu, Port;
    };
    static TVeriYolu VeriYoluCoz(const QString& Metin);

protected:
    void showEvent(QShowEvent* e) override;

private:
    TZtAdConnection& baglanti(TVeritabaniTuru Tur);
    // The steps of one database and its procedures; true when a step was applied.
    bool veritabaniGuncelle(TVeritabaniTuru Tur);
    void yetkileriYenile(double SirketKodu, bool Yil, bool Resim, bool SirketListesi);
    void baglantiParametreleri(TZtAdConnection& C, const QString& Dosya);
    void olayIsle();

    TDataModule1& dm_;
    TZtGenelCmp& genel_;
    TVeriYolu yol_;
    QString sifre_;
    QSet<QString> ziyaretEdilen_;
    bool ilkGosterim_ = true;
};

} // namespace dbupd
