#pragma once
// The template report designer: a companion window of the word processor.
// It lists the report component's field definitions (groups, tables,
// fields), puts ready-made keys on the clipboard, creates a new empty
// template when the name carries "~1~" and opens the template with the
// program the desktop associates with it. One window per program run: a
// later Dizayn reuses it and only sets the component and the file again.
#include "reporting/engine/RaporArayuzleri.h"
#include "reporting/office/ztWordUnit.h"

#include "platform/db/MemDataSet.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QToolButton;
class TZTRXDBGrid;
class TZtGenelCmp;
namespace db {
class DataSource;
}

namespace rapor {

class TExZtRaporDesign_F : public QWidget {
    Q_OBJECT
public:
    explicit TExZtRaporDesign_F(QWidget* Parent = nullptr);
    ~TExZtRaporDesign_F() override;
    // The open window; null when none.
    static TExZtRaporDesign_F* Acik();

    TZtRapor* ZtRaporCmp() const { return FZtRaporCmp; }
    void SetZtRaporCmp(TZtRapor* Value);
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& Value);
    TZtGenelCmp* ZtGenel() const { return FZtGenelCmp; }
    TWordTip WordTip() const { return FWordTip; }

    // ---- memory tables (string fields of 50)
    db::MemDataSet RxGrup, RxTable, RxT;
    std::unique_ptr<db::DataSource> RxGrup_S, RxTable_S, RxT_S;

    // ---- components
    QTabWidget* PageControl1;
    QWidget *TabRapor, *TabYardim, *TabProgramci;
    QWidget* PanelUst; // the group and table grids
    QSplitter* Splitter1;
    TZTRXDBGrid *ZTRXDBGridGrup, *ZTRXDBGridTablo, *ZTRXDBGrid1;
    QToolButton *btnCopy, *btnPaste, *btnSecimiKaldir, *btnHepsiniSec, *btnSecilenleriGonder, *btnDuzen;
    QLabel* LabelIpucu;
    QToolButton *btnUstteTut, *btnAlttaTut, *btnKisaGorunum, *btnGenisGorunum, *btnKucult, *btnHelp;
    QLabel* LabelBeta;
    QPushButton* sButton1; // "Kapat"
    QMenu* PopupDuzen;
    QAction *K1, *Y1, *T1, *H1, *S3, *S1, *D1, *T2, *S2;
    QWidget* PanelYardim;
    QLabel* LabelYardimBaslik;
    QPlainTextEdit* MemoYardim;
    QPushButton* sButton2; // "Tamam" of the help panel
    QLineEdit* Edit1;      // the clipboard's way for one key
    QPlainTextEdit* Memo1; // and for several

    // ---- operations
    void AlanTanimlariniYukle();
    void AlanEkle(const QString& Grup, const QString& GrupText, const QString& AlanText, const QString& Alan,
                  const QString& TabloText, const QString& Tablo);
    QString DilCevir(const QString& Text) const;
    // "[" + marker + table + "." + field + "]" of the current field row.
    QString AnahtarOlustur(const QString& Isaret);
    void PanoyaKopyala(const QString& Text);
    // The keys of the selected field rows, in their list order; empty (after
    // the message) when none is selected.
    QStringList SecilenAnahtarlar();
    void RxGrupAfterScroll();
    void RxTableAfterScroll();
    // Usable beside the modal form open now (a module form that printed).
    void ModalFormYaninda();

    // ---- handlers
    void btnCopyClick();
    void S1Click();
    void D1Click();
    void T2Click();
    void btnSecilenleriGonderClick();
    void btnHepsiniSecClick();
    void btnSecimiKaldirClick();
    void GorunumSecClick(QToolButton* Sender);
    void btnKucultClick();
    void UstteAlttaTutClick(QToolButton* Sender);
    void btnHelpClick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void kur();
    QString _(const QString& s) const;
    void mesaj(const QString& Metin);
    bool yeniSablon(const QString& Dosya); // false after the message
    void anahtarKopyala(const QString& Isaret);

    TZtRapor* FZtRaporCmp = nullptr;
    TZtGenelCmp* FZtGenelCmp = nullptr;
    std::unique_ptr<TZtGenelCmp> ownGenel_; // tag 9999: the window's own
    QString FFileName;
    TWordTip FWordTip = wtMSWord;
    bool centred_ = false;
};

// The report component's template designer (SablonDizayner).
class TSablonDizayner : public ISablonDizayner {
public:
    void Goster(TZtRapor& Rapor, const QString& Dosya) override;
};

// Registers the template designer (SablonDizayner).
void SablonDizaynerKaydet();

} // namespace rapor
