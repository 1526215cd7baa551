#pragma once
// The version check: asks the version page for the current release of a
// program code, compares it with the release in use, shows the result in
// TSurumKontrolF and offers to open the download address. The request runs
// off the user-interface thread while the form shows its waiting panel.
#include "ui/forms/ZtFormBaseU.h"

#include <QImage>
#include <QString>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class QUrl;

// What the page's answer says against the release in use.
struct TSurumSonucu {
    QString Surum;      // "SURUM" of the answer
    QString Kullanilan; // the release in use without its first character
    QString Link;       // "DOWNLOADLINK" when it is an https address, else empty
    bool Yeni = false;  // the page's release is newer
};
// Answer: lines separated by "<br>", name=value; ProgVers: "s7.04.23".
TSurumSonucu SurumKarsilastir(const QByteArray& Cevap, const QString& ProgVers);

class TSurumKontrolF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TSurumKontrolF(QWidget* owner = nullptr);

    QLabel *Image1 = nullptr, *LabelProgAdi = nullptr, *LabelProgKodu = nullptr, *LabelSurum = nullptr,
           *LabelKullanilan = nullptr, *LabelDurum = nullptr, *LabelAralik = nullptr, *PanelBekle = nullptr;
    QWidget *PanelOto = nullptr, *PanelGuncelle = nullptr, *PanelTamam = nullptr;
    QCheckBox* CheckOto = nullptr;
    QSlider* TrackBar1 = nullptr;
    QPushButton *BtnGuncelle = nullptr, *BtnKapat = nullptr, *BtnTamam = nullptr;
    QTimer* Timer1 = nullptr;

    QString ProgName, ProgKod, ProgVers, DwnlAdres, WebServicePage, UpdateMessageText, AyarDosyasi, HaberSayfasi;
    bool UpdateButtonVisible = true;
    int ZamanAsimiMs = 30000;
    bool Sonuc = false;
    bool Gizli = false;

    void Hazirla();  // the show handler
    void Kontrol();  // the check; waits for the request with the events running
    void Guncelle();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    bool hazir_ = false;
};

class TZTSurumKontrol : public QObject {
    Q_OBJECT
public:
    explicit TZTSurumKontrol(QObject* owner = nullptr);

    QString Caption, ProgName, ProgKod, ProgVers, DwnlAdres, UpdateMessageText, SaveFileName;
    QImage Picture;
    QString WebServicePage;  // a setting
    QString HaberSayfasi;    // the update-news page, a setting
    int ZamanAsimiMs = 30000;
    bool OtoKontrol = false;
    bool UpdateButtonVisible = true;
    static QString Abuout() { return QStringLiteral("s1.05"); }

    // "guncellemeayar_<computer>.ini" of the general component's settings folder.
    QString AyarDosyasi() const;
    // One check; true when a newer release exists. Silent: the form shows
    // only then.
    bool Execute(bool GizliKontrol);
    // The interval-driven check (nothing in the program starts it).
    void OtoKontrolYap();

    // Opens an address in the system browser; tests replace it.
    static std::function<bool(const QUrl&)> AdresAc;
};
