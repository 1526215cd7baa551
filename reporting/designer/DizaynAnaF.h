#pragma once
// The in-process report designer: report pages laid out on the design stage
// from a palette, moved and sized with the mouse, the keys and the alignment
// tools, their properties edited in the inspector on the left, the design's
// script in the script editor, saved to a zrp file or into its row of the
// database's file store, and previewed through the run-time report form.
//
// The modified flag (Degisti): set by every change of the design, cleared by
// a save that ran to its end, by "Evet" of the save prompt after its write
// and when the form closes. A write that fails leaves it set, keeps Filename
// and abandons the command that asked for it.
#include "reporting/designer/DizaynSahnesi.h"
#include "reporting/engine/RaporArayuzleri.h"

#include "platform/db/MemDataSet.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <functional>

class QAction;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class QStatusBar;
class QTabBar;
class QToolBar;
class QToolButton;
class TZtQuickHelpBtn;

namespace rapor {

class TDizaynAnaF;

// The inspector's panel: its rows drawn into an off-screen picture.
class TDsnPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TDsnPaintBox(TDizaynAnaF* Form, QWidget* Parent);
    QImage Bitmap;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    TDizaynAnaF* form_;
    bool drag_ = false;
    int lastY_ = 0;
};

class TDizaynAnaF : public QDialog, public IRaporDizayner {
    Q_OBJECT
public:
    explicit TDizaynAnaF(QWidget* Parent = nullptr);
    ~TDizaynAnaF() override;

    // ---- IRaporDizayner
    void Dizayn(TZtRapor& Rapor, const QString& Dosya) override;
    QString AktifDosya() const override { return Filename; }
    TRaporNesnesi* AktifRapor() override;
    void TasarimYenile() override;
    db::DataSet* SozlukTablosu(const QString& Ad) override;
    void SozlukEditoruHazir(bool Hazir, bool AlanlarGorunur) override;

    // ---- the seams tests answer: question boxes (result: QMessageBox's
    // button), the file dialogs (empty: cancelled), colour and font dialogs.
    static inline std::function<int(const QString& Metin, const QString& Baslik, int Dugmeler)> Soru;
    static inline std::function<QString(QWidget* Parent, bool Kaydet)> DosyaSor;
    static inline std::function<bool(QWidget* Parent, QColor& Renk)> RenkSor;
    static inline std::function<bool(QWidget* Parent, QFont& Yazi)> FontSor;

    // ---- fields
    int FItemIndex = 1;
    int FPropCount = 0;
    QString Kaydedilsinmi;
    TZtRapor* FZtRaporComponent = nullptr;
    TRaporNesnesi* ActiveReport = nullptr;
    TRaporNesnesi* ActiveZReport = nullptr;
    QString Filename;
    bool Degisti = false;
    bool SayfaKoruma = true;
    bool SessizSil = false;

    // ---- components
    TDsnStage* DsnStage1;
    QWidget* DsnPanel1;
    TDsnDpRegister* DsnDpRegister1;
    TDsnSelect* DsnSelect1;
    QWidget* DsnDpsTsPanel;
    QTabBar* TabControl1;
    QComboBox* ComboBox1;
    QWidget* Panel4;
    QLabel* Panel4Text;
    QWidget* Panel5;
    TDsnPaintBox* PaintBox1;
    QToolBar *ToolBar1, *ToolBarAlignment;
    QScrollBar *ScrollBar1, *ScrollBar2;
    QStatusBar* StatusBar1;
    QMenu* PopupMenu1;
    QButtonGroup* Palet;
    QToolButton* SecmeModu;
    QList<QToolButton*> PaletDugmeleri;
    QList<QToolButton*> HizaDugmeleri; // the twelve alignment tools in their order
    QAction *YeniRapor, *YeniTextRapor, *YeniFatura, *YeniTextFatura, *DosyaAc, *Kaydet, *FarkliKaydet, *Kapat;
    QAction *Kopyala, *Kes, *Yapistir, *Sil, *ScriptDuzenle, *Onizleme, *CetvelGoster, *KilavuzaHizala;
    QAction *YeniSayfa, *SayfayiSil, *EtiketAyarla, *OneGetir, *ArkayaGonder, *OtomatikKarakterNo;
    // inspector editors
    QLineEdit *Edit, *CEdit, *CeInteger, *EditQrImage, *EditDynamicSQL;
    QComboBox *ComboAlignment, *ComboBoolean, *ComboBrush, *ComboShape, *ComboPen, *ComboOrientation,
        *ComboPaperSize, *ComboSysData, *ComboClass, *ComboBarcode, *ComboQrBarcode, *ComboDosya, *ComboDatabase;
    QPushButton* BtnEdit;
    TZtQuickHelpBtn *HelpDynamicSQL, *HelpQrImage;
    static inline std::function<QString(QWidget* Parent)> ResimSor; // the picture dialog: a file name, empty when cancelled
    // the field dictionary: one row per field, the groups, the current
    // group's tables, the current table's fields (string fields of 50)
    db::MemDataSet RxT, RxGrup, RxTable, RxField;
    bool DatabaseEditorHazir = false;
    bool AlanGridiGorunur = false;
    void RxGrupAfterScroll();
    void RxTableAfterScroll();
    // The band-link list's lines; the same built from the page's pictures.
    QString ComboClassStr() const;
    QString ComboClassImageStr() const;

    // ---- operations
    QString _(const QString& Text) const;
    void MesajBilgi(const QString& Mesaj);
    void NewReport(bool ZRpt);
    void AddComponentsCombo();
    void TabControlDuzenle();
    void ZReportDuzenle();
    void ScrollBarDuzenle();
    void ParentBackGroundDuzenle();
    bool IsZReport() const;
    bool IsFatura() const;
    QPoint GetZReportSize(const TRaporNesnesi* Report) const;
    int QuickRepCount() const;
    int ZRepCount() const;
    int TopSelected() const;
    int GetLeftObject() const;
    int GetRightObject() const;
    int GetTopObject() const;
    int GetBottomObject() const;
    bool CommonProps(const QString& PropName) const;
    void DrawInspector();
    void DrawEmpty();
    void SetItemIndex(int Index);
    void SetPropCount(int Value) { FPropCount = Value; }
    void PropEditorChange(QObject* Sender);
    void BtnEditBtnClick();
    void DeleteMessage();

    // ---- commands
    void YeniRaporClick();
    void YeniTextRaporClick();
    void YeniFaturaClick();
    void YeniTextFaturaClick();
    void DosyaAcClick();
    void KaydetClick();
    void FarkliKaydetClick();
    void YeniSayfaClick();
    void SayfayiSilClick();
    void ScriptClick();
    void OnizlemeClick();
    void EtiketAyarlaClick();
    void TabChange();
    void Hizala(int Arac); // 0 … 11: the alignment tools in their order
    void OneGetirClick(bool One);
    void OtomatikKarakterNoClick();

    // The design: the pages and the script memo.
    Nesneler& Tasarim() { return tasarim_; }
    TDsnOge* Oge(const QString& Ad) const;
    QList<TDsnOge*> Secili() const;
    // An inspector row: caption, path, type, value text.
    struct Satir {
        QString Baslik, Yol, Tur, Deger;
    };
    const QList<Satir>& Satirlar() const { return rows_; }
    QWidget* AktifEditor() const { return editor_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void kur();
    void sozlukKur();
    void sablonlar();
    bool kaydetSor(); // the save prompt: false abandons the command
    bool yeniTasarim(bool ZRpt);
    void faturaBitir(TDsnOge* Sayfa);
    bool yaz(const QString& Dosya); // writes the design; false after the message
    bool veritabaninaYaz();
    bool kaydet(); // the save command's write; false when abandoned
    bool yukle(const QString& Dosya); // reads first; false after the message, nothing changed
    void yuklendi();
    void baslangicSayfasi();
    TDsnOge* yeniSayfa(bool Metin);
    void secimDegisti();
    void tasindi();
    void degisti() { Degisti = true; }
    void yenidenKaydet();
    void sahneBoyu();
    TDsnOge* aktifSayfa() const;
    QString degerMetni(const Satir& r) const;
    void satirEkle(const QString& Baslik, const QString& Yol, const QString& Tur, const QString& Deger);
    void hintYaz(TRaporNesnesi& n, const QString& Anahtar, const QString& Deger);
    void sec(TDsnOge* o);

    Nesneler tasarim_;
    Nesneler sablon_;
    std::unique_ptr<TZrpAkisi> akis_;
    std::unique_ptr<TZrpAkisi> sablonAkis_;
    QList<Satir> rows_;
    QPointer<QWidget> editor_;
    bool closing_ = false;
    friend class TDsnPaintBox;
};

// Registers the designer as the report component's and the form with the
// open-form registry.
void RaporDizayneriKaydet();

} // namespace rapor
