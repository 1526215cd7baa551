#pragma once
// The news panel: a drop-down list of news items under the bell, with a close
// icon per item and the links to the full list. Titles and summaries are
// drawn as plain text.
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QLabel;
class QListWidget;
class QListWidgetItem;
class TZtNotifyClient;
class TZtPopup;
struct TNotifyItem;

class TK_NotifyGenelF : public QWidget {
public:
    explicit TK_NotifyGenelF(TZtNotifyClient* Client);
    ~TK_NotifyGenelF() override;

    static constexpr int HucreYuksekligi = 95;
    // Refills, takes the size of Pos and drops down at its top left.
    void Goster(const QRect& Pos);
    void Doldur();
    void Temizle();
    // An item leaves the client's list.
    void OgeCikti(TNotifyItem* Item);
    // "Tüm Haberler" and "...".
    void TumHaberler();
    // A press on row Index at Pos (the list's coordinates); Enter on the selected row.
    void Tikla(int Index, const QPoint& Pos);
    void EnterBasildi();
    void PopupKapandi();
    bool TumListe() const { return tumListe_; }
    QString SeciliID() const { return seciliID_; }
    QListWidget* Liste() const { return liste_; }
    QLabel* TumHaberlerLinki() const { return link1_; }
    TZtPopup* Popup() const { return popup_.get(); }
    TNotifyItem* Oge(int Index) const;
    QPixmap IkonHaber, IkonBildirim, IkonKapat;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void kapatTiklandi(int Index);
    void genislikAyarla();
    TZtNotifyClient* client_;
    QListWidget* liste_ = nullptr;
    QLabel *link1_ = nullptr, *link2_ = nullptr;
    std::unique_ptr<TZtPopup> popup_;
    bool tumListe_ = false;
    QString seciliID_;
};

// Paints the news bell in R: with no news the empty icon at the centre; with
// news the count in bold red 8-point text right-aligned 5 pixels from the
// right edge and the news icon at 7 pixels (count below 10) or 2 pixels,
// centred vertically.
void PaintNotifyButton(QPainter& P, const QRect& R, int Count, const QPixmap& Bos, const QPixmap& Haber);
