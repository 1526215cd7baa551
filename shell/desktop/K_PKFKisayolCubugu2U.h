#pragma once
// The menu-tree shortcut bar: a search box over a tree of the whole main
// menu, and beside it large icons of the chosen menu level grouped under
// headers, with the user's favourites ("Sık Kullanılanlar") and, on the top
// level, the quick-access entries grouped by main menu. The form is never
// shown: the main window puts its base panel onto its own client panel.
#include "core/util/ZtStorage.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QScrollArea>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QAction;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QLabel;
class QMenu;
class QMenuBar;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class TZtImageList;
class TZtProjeKisayolForm;

// Icon views stacked one per group under their headers in one scroll area;
// the selection and the arrow keys cross the groups.
class TZtGrupluListe : public QScrollArea {
    Q_OBJECT
public:
    explicit TZtGrupluListe(QWidget* parent = nullptr);
    void Temizle();
    // Adds a group at the end; returns its index.
    int GrupEkle(const QString& Baslik);
    int GrupSayisi() const { return int(gruplar_.size()); }
    QString GrupBasligi(int g) const;
    void GrupBasligiAyarla(int g, const QString& Baslik);
    void GrupSil(int g);
    QListWidget* Liste(int g) const;
    QListWidgetItem* OgeEkle(int g, const QString& Baslik, const QIcon& Ikon, const QVariant& Veri);
    QListWidgetItem* Secili() const;
    int SeciliGrup() const;
    void Sec(QListWidgetItem* Oge);
    // 0 rows left to right, 1 columns top to bottom.
    void SiraTuruAyarla(int Tur);
    // The pictures of the lower corners; the groups end above them, so that
    // no icon stands on a picture however small the view.
    void SetLogo(const QImage& Resim);
    void SetFoto(const QImage& Resim);
    QImage Logo, Foto;
    int Opaklik = 0;
    bool AnimBasladi = false;
signals:
    void Tiklandi(QListWidgetItem* Oge, Qt::MouseButton Tus, bool Cift);
    void Birakildi(QListWidgetItem* Oge);
    void Anahtar(int Tus);
    void SecimDegisti();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Grup {
        QLabel* Baslik;
        QListWidget* Liste;
    };
    void boyutla();
    void altBosluk();
    void komsuyaGec(int g, int yon, bool bastan);
    QWidget* icerik_;
    QVBoxLayout* yerlesim_;
    QList<Grup> gruplar_;
    int siraTuru_ = 0;
};

class TK_PKFKisayolCubugu2F : public QWidget {
    Q_OBJECT
public:
    explicit TK_PKFKisayolCubugu2F(QWidget* owner, QMenuBar* MainMenu);
    ~TK_PKFKisayolCubugu2F() override;

    // The main form's shortcut form object, found when the bar is made; the
    // bar is its K_KisayolCubugu2F while it lives.
    QPointer<TZtProjeKisayolForm> ZtPKF1;
    QWidget* PanelBase = nullptr;
    QWidget* PanelSol = nullptr;
    QLineEdit* EditArama = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    TZtGrupluListe* EasyListview1 = nullptr;
    QMenu* PopupMenuEL = nullptr;
    QAction *HizliErisimeEkle = nullptr, *SkKullanilanlaraEkle = nullptr, *KisayoluCikar = nullptr,
            *TekTiklama = nullptr, *CiftTiklama = nullptr, *SoldanSaga = nullptr, *YukaridanAsagi = nullptr;
    TZtStorage FSAyar;  // MenuAyar.ini: TIKTURU, SIRATUR
    QTimer TimerMenuArama, Timer1;
    int MenuItem_NoneImageIndex = 602;
    int MenuItem_FoldoerIconIndex = 601;
    QStringList SkKulList, SMenuList, SMenuListKisaltma;
    QList<QPointer<QAction>> SMenuItems;  // the item of each search entry
    QString SkListFileName, ProgramAdi;
    QTreeWidgetItem* FSelectedNode = nullptr;
    QPointer<QAction> SelectedMenuItem;

    void SetComponent(TZtImageList* ImageList, const QString& AProgramAdi, int ATesVrs);
    // The favourites of these items' menus when no favourites file exists yet.
    void AddDefaultMenu(const QList<QAction*>& Items);
    void ChanegeMenu();
    void SetUserPhoto(const QImage& AGraphic);
    void SetSelectedNode(QTreeWidgetItem* Value);
    // The width of the left panel, kept by the form storage.
    void PanelGenisligiKaydet();
    // One step of the logo's fade-in.
    void Timer1Timer();
    // Runs the pending search (the timer's work).
    void TimerMenuAramaTimer();
    // The initials of a caption ("Cari Hareket Girişi" gives "CHG").
    static QString Kisaltma(const QString& Baslik);
    // Fills the view for a tree node.
    void ListeDoldur(QTreeWidgetItem* Node);
    // Opens a view item (navigation or its menu item).
    void Ac(QListWidgetItem* Oge);
    // The menu item of a tree node or view item.
    QAction* MenuItemOf(QTreeWidgetItem* Node) const;
    QAction* MenuItemOf(QListWidgetItem* Oge) const;
    // The context menu as it would open on the tree or the view; false: no menu.
    bool PopupHazirla(bool AgacUzerinde);
    void FavoriEkle(bool HizliErisim, bool AgacUzerinde);
    void FavoriCikar();
    void TikTuruAyarla(int Tur);
    void SiraTuruAyarla(int Tur);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void agacKur();
    void ara(const QString& Metin);
    void favorileriDoldur(QTreeWidgetItem* Node);
    void favoriYaz();
    void calistir(QAction* Item);
    void sonraAc(QListWidgetItem* Oge);
    void acVeri(const QVariant& Veri);
    QIcon ikon(int Index) const;
    QMenuBar* menu_;
    TZtImageList* resimler_ = nullptr;
    QHash<QAction*, QTreeWidgetItem*> NodeList;
    bool programTemizliyor_ = false;
    bool TimerIslemDurum = true;
    bool MDown = false;
    QPointer<QListWidgetItem> basilan_;
};


