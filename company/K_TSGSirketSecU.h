/*
 * Declares the dialogs for picking a company with its working year and branch, and for searching a
 * company. Both take a TTessaroSirketGenel by reference and keep a pointer to it, so that object
 * has to outlive them. What was picked stays in public fields of the dialog object, and each
 * dialog owns its db::DataSource.
 */
#pragma once
// Choosing company, working year and branch of the sibling product's company
// list (two layouts), and the company search.
#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TTessaroSirketGenel;
class TZTRXDBGrid;
class TZtAdQuery;
namespace db { class DataSource; }

class TK_TSGSirketSecF : public QDialog {
    Q_OBJECT
public:
    TK_TSGSirketSecF(TTessaroSirketGenel& ATSG, bool ASurum9, QWidget* parent = nullptr);
    // Defined out of line because src_ holds a type that is only forward declared here; deleting
    // it needs the complete type.
    ~TK_TSGSirketSecF() override;

    TTessaroSirketGenel* ZtTSG;
    // Fixed at construction, so one instance keeps one layout for life.
    const bool Surum9;
    bool DigerSirketSec = false;
    qint64 Secilen_SirketBlKodu = 0;
    QString Secilen_CalismaYili, Secilen_SubeKodu;

    TZTRXDBGrid* Grid = nullptr;
    QComboBox* ComboYil = nullptr;
    QComboBox* ComboSube = nullptr;
    QLabel* LabelSube = nullptr;
    QLineEdit* EditAra = nullptr;
    QCheckBox* CheckVarsayilan = nullptr;
    QPushButton* BtnTamam = nullptr;
    QPushButton* BtnVazgec = nullptr;
    QLabel* LabelVarsayilan = nullptr;                          // versions 7 and 8: the status panel
    QLabel *LabelVarsSirket = nullptr, *LabelVarsYil = nullptr, *LabelVarsSube = nullptr; // version 9
    QAction *ActKapat = nullptr, *ActSirketAra = nullptr, *ActVarsayilanYap = nullptr;

    void TamamClick();
    // The quick search's filter on code, short name and title.
    void AraDegisti(const QString& Text);
    void VarsayilanYap();

    // QDialog's accept() and reject() both end in done(), which makes this the one place that sees
    // either kind of closing.
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void yillariDoldur();
    void subeleriDoldur();
    void varsayilanGoster();
    void yilSubeSec();
    std::unique_ptr<db::DataSource> src_;
};

// Without Q_OBJECT of its own, this class reports the base class's name through the Qt meta
// object.
class TK_TSGSirketSec9F : public TK_TSGSirketSecF {
public:
    explicit TK_TSGSirketSec9F(TTessaroSirketGenel& ATSG, QWidget* parent = nullptr)
        : TK_TSGSirketSecF(ATSG, true, parent) {}
};

class TA_TSGSirketAramaF : public QDialog {
    Q_OBJECT
public:
    explicit TA_TSGSirketAramaF(TTessaroSirketGenel& ATSG, QWidget* parent = nullptr);
    ~TA_TSGSirketAramaF() override;

    TTessaroSirketGenel* ZtTSG;
    // Members are destroyed in reverse order, so src_, declared further down, goes before this
    // query. Keep that order.
    std::unique_ptr<TZtAdQuery> Arama_Q;
    QLineEdit* EditArama = nullptr;
    QComboBox* ComboKriter = nullptr;
    TZTRXDBGrid* Grid = nullptr;
    QLabel* LabelKayitSayisi = nullptr;
    QPushButton *BtnTamam = nullptr, *BtnVazgec = nullptr;
    qint64 Aktar = 0;

    void Filtrele();
    void Temizle();
    void TamamClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString sonArama_;
    bool filtrelendi_ = false;
    std::unique_ptr<db::DataSource> src_;
};
