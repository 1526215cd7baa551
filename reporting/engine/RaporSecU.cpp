#include "reporting/engine/RaporSecU.h"

#include "core/general/ZtGenel.h"
#include "platform/print/Printers.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/RaporListesi.h"
#include "ui/forms/AcikFormlar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace rapor {

namespace {
constexpr int ImageRole = Qt::UserRole; // 0: the default report, -1: the others
const QString kFiltre = QStringLiteral(
    "Desteklenen Rapor Dosyaları (*.zrp,*.docx,*.doc,*.odt) (*.zrp *.docx *.doc *.odt *.prn);;DRAVOSEN Rapor "
    "Dosyasi (*.zrp) (*.zrp);;Microsoft Word Dosyası (*.docx,*.doc) (*.docx *.doc);;OpenOffice Writer Dosyası(*.odt) "
    "(*.odt);;Barkod Yazıcı "
    "Dosyası (*.prn) (*.prn)");
} // namespace

TRaporSecF::TRaporSecF(TZtRapor* Component, bool Secim, QWidget* Parent)
    : QDialog(Parent), FZtRaporComponent(Component), secim_(Secim) {
    setObjectName(QStringLiteral("RaporSecF"));
    auto* main = new QVBoxLayout(this);
    ZtFormHeader1 = new QLabel(_(Secim ? QStringLiteral("Rapor Seciniz") : QStringLiteral("Rapor Ayarları")), this);
    QFont hf = ZtFormHeader1->font();
    hf.setBold(true);
    hf.setPointSizeF(hf.pointSizeF() * 1.3);
    ZtFormHeader1->setFont(hf);
    main->addWidget(ZtFormHeader1);
    main->addWidget(new QLabel(_(QStringLiteral("Eklenmiş Raporlar")), this));

    auto* middle = new QHBoxLayout;
    ListViewRaporlar = new QTreeWidget(this);
    ListViewRaporlar->setObjectName(QStringLiteral("ListViewRaporlar"));
    ListViewRaporlar->setRootIsDecorated(false);
    ListViewRaporlar->setColumnCount(7);
    ListViewRaporlar->setHeaderLabels({_(QStringLiteral("Açıklama")), _(QStringLiteral("Rapor dosyası")),
                                       _(QStringLiteral("Yazıcı")), _(QStringLiteral("Kopya")), {}, {}, {}});
    for (int c = KolonGrup; c <= KolonAlan; ++c) ListViewRaporlar->setColumnHidden(c, true);
    ListViewRaporlar->setEditTriggers(QAbstractItemView::NoEditTriggers); // captions are not edited in place
    middle->addWidget(ListViewRaporlar, 1);

    PanelIslemler = new QWidget(this);
    auto* ops = new QVBoxLayout(PanelIslemler);
    auto button = [this](QWidget* parent, QLayout* l, const char* name, const QString& text) {
        auto* b = new QPushButton(_(text), parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        l->addWidget(b);
        return b;
    };
    ButtonEkle = button(PanelIslemler, ops, "ButtonEkle", QStringLiteral("Ekle"));
    ButtonDuzenle = button(PanelIslemler, ops, "ButtonDuzenle", QStringLiteral("Düzenle"));
    ButtonSil = button(PanelIslemler, ops, "ButtonSil", QStringLiteral("Sil"));
    ButtonTasarla = button(PanelIslemler, ops, "ButtonTasarla", QStringLiteral("Tasarla"));
    ButtonYeni = button(PanelIslemler, ops, "ButtonYeni", QStringLiteral("Yeni"));
    ButtonYeni->setToolTip(_(QStringLiteral("Yeni Tasarım")));
    ButtonVarsayilan = button(PanelIslemler, ops, "ButtonVarsayilan", QStringLiteral("Varsayılan Yap"));
    ops->addStretch();
    PopupMenu = new QMenu(this);
    const QString yeni[] = {QStringLiteral("Yeni Dravosen Raporu"),
                            QStringLiteral("Yeni Microsoft Word Tabanlı Rapor (Beta)"),
                            QStringLiteral("Yeni Open Office Writer Tabanlı Rapor (Beta)")};
    for (int tag = 0; tag < 3; ++tag)
        connect(PopupMenu->addAction(_(yeni[tag])), &QAction::triggered, this, [this, tag] { YeniTasarimClick(tag); });
    PanelIslemler->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PanelIslemler, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu->popup(PanelIslemler->mapToGlobal(p)); });
    middle->addWidget(PanelIslemler);
    main->addLayout(middle, 1);

    Panel2 = new QWidget(this);
    auto* bottom = new QHBoxLayout(Panel2);
    CheckBoxGoster = new QCheckBox(_(QStringLiteral("Yazdırmadan Önce Rapor Seçeneklerini Bana Göster")), Panel2);
    CheckBoxGoster->setObjectName(QStringLiteral("CheckBoxGoster"));
    bottom->addWidget(CheckBoxGoster, 1);
    Button5 = button(Panel2, bottom, "Button5", QStringLiteral("Kaydet"));
    Button6 = button(Panel2, bottom, "Button6", QStringLiteral("Kapat"));
    main->addWidget(Panel2);
    ButtonRaporSec = new QPushButton(_(QStringLiteral("Tamam")), this);
    ButtonRaporSec->setObjectName(QStringLiteral("ButtonRaporSec"));
    main->addWidget(ButtonRaporSec, 0, Qt::AlignRight);

    // The edit panel, shown as its own modal window.
    PanelEdit = new QDialog(this);
    PanelEdit->setObjectName(QStringLiteral("PanelEdit"));
    auto* form = new QFormLayout(PanelEdit);
    EditAciklama = new QLineEdit(PanelEdit);
    EditAciklama->setObjectName(QStringLiteral("EditAciklama"));
    form->addRow(_(QStringLiteral("Rapor Açıklama")), EditAciklama);
    auto* fileRow = new QHBoxLayout;
    FilenameRapor = new QLineEdit(PanelEdit);
    FilenameRapor->setObjectName(QStringLiteral("FilenameRapor"));
    FilenameRaporButton = new QToolButton(PanelEdit);
    FilenameRaporButton->setText(QStringLiteral("..."));
    fileRow->addWidget(FilenameRapor, 1);
    fileRow->addWidget(FilenameRaporButton);
    form->addRow(_(QStringLiteral("Rapor Dosyası")), fileRow);
    ComboBoxPrinters = new QComboBox(PanelEdit);
    ComboBoxPrinters->setObjectName(QStringLiteral("ComboBoxPrinters"));
    ComboBoxPrinters->addItem(varsayilan());
    ComboBoxPrinters->addItems(platform::printers::Names());
    form->addRow(_(QStringLiteral("Yazıcı")), ComboBoxPrinters);
    ComboBoxKopya = new QComboBox(PanelEdit);
    ComboBoxKopya->setObjectName(QStringLiteral("ComboBoxKopya"));
    ComboBoxKopya->addItem(varsayilan());
    for (int i = 1; i <= 50; ++i) ComboBoxKopya->addItem(QString::number(i));
    form->addRow(_(QStringLiteral("Kopya Sayısı")), ComboBoxKopya);
    PanelEtiketData = new QWidget(PanelEdit);
    auto* label = new QFormLayout(PanelEtiketData);
    label->setContentsMargins(0, 0, 0, 0);
    auto pick = [this, label](QLineEdit*& edit, QToolButton*& b, const char* name, const QString& caption) {
        auto* row = new QHBoxLayout;
        edit = new QLineEdit(PanelEtiketData);
        edit->setObjectName(QString::fromLatin1(name));
        b = new QToolButton(PanelEtiketData);
        b->setText(QStringLiteral("..."));
        row->addWidget(edit, 1);
        row->addWidget(b);
        label->addRow(_(caption), row);
    };
    pick(EditEtiketTablo, EditEtiketTabloButton, "EditEtiketTablo", QStringLiteral("Etiket Tablosu"));
    pick(EditEtiketField, EditEtiketFieldButton, "EditEtiketField", QStringLiteral("Etiket Adet Alanı"));
    EditEtiketGrup = new QLineEdit(PanelEtiketData);
    EditEtiketGrup->setObjectName(QStringLiteral("EditEtiketGrup"));
    EditEtiketGrup->hide();
    form->addRow(PanelEtiketData);
    auto* panelButtons = new QHBoxLayout;
    ButtonDbDizayn = button(PanelEdit, panelButtons, "ButtonDbDizayn", QStringLiteral("Veritabanından Seç"));
    panelButtons->addStretch();
    ButtonOK = button(PanelEdit, panelButtons, "ButtonOK", QStringLiteral("Tamam"));
    ButtonCancel = button(PanelEdit, panelButtons, "ButtonCancel", QStringLiteral("Kapat"));
    form->addRow(panelButtons);
    // The label-data buttons need the dictionary editor.
    const bool sozluk = bool(Kayit().SozlukEditoru);
    EditEtiketTabloButton->setEnabled(sozluk);
    EditEtiketFieldButton->setEnabled(sozluk);
    const bool depo = FZtRaporComponent && FZtRaporComponent->ZtDBDosya;
    ButtonDbDizayn->setVisible(depo);
    ButtonDbDizayn->setEnabled(depo);

    connect(ButtonEkle, &QPushButton::clicked, this, &TRaporSecF::ButtonEkleClick);
    connect(ButtonDuzenle, &QPushButton::clicked, this, &TRaporSecF::ButtonDuzenleClick);
    connect(ButtonSil, &QPushButton::clicked, this, &TRaporSecF::ButtonSilClick);
    connect(ButtonTasarla, &QPushButton::clicked, this, &TRaporSecF::ButtonTasarlaClick);
    connect(ButtonYeni, &QPushButton::clicked, this, &TRaporSecF::ButtonYeniClick);
    connect(ButtonVarsayilan, &QPushButton::clicked, this, &TRaporSecF::ButtonVarsayilanClick);
    connect(Button5, &QPushButton::clicked, this, &TRaporSecF::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonRaporSec, &QPushButton::clicked, this, &TRaporSecF::ButtonRaporSecClick);
    connect(ButtonOK, &QPushButton::clicked, this, &TRaporSecF::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, PanelEdit, &QDialog::reject);
    connect(ButtonDbDizayn, &QPushButton::clicked, this, &TRaporSecF::ButtonDbDizaynClick);
    connect(EditEtiketTabloButton, &QToolButton::clicked, this, &TRaporSecF::EditEtiketTabloButtonClick);
    connect(EditEtiketFieldButton, &QToolButton::clicked, this, &TRaporSecF::EditEtiketFieldButtonClick);
    connect(FilenameRaporButton, &QToolButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(PanelEdit, _(QStringLiteral("Rapor Dosyası")),
                                                       FilenameRapor->text(), kFiltre);
        if (f.isEmpty()) return;
        FilenameRapor->setText(QDir::toNativeSeparators(f));
        FilenameRaporAfterDialog();
    });
    connect(ListViewRaporlar, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (secim_) ButtonRaporSecClick();
        else ButtonDuzenleClick();
    });
    auto* kapat = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(kapat, &QShortcut::activated, this, &QDialog::reject);

    Panel2->setVisible(!Secim);
    PanelIslemler->setVisible(!Secim);
    ButtonRaporSec->setVisible(Secim);
    ButtonRaporSec->setDefault(Secim);
    ButtonRaporSec->setAutoDefault(Secim);
    resize(720, 420);
}

QString TRaporSecF::_(const QString& s) const { return FZtRaporComponent ? FZtRaporComponent->_(s) : s; }
QString TRaporSecF::varsayilan() const { return _(QStringLiteral("Varsayılan")); }

void TRaporSecF::showEvent(QShowEvent* e) {
    acikform::Kaydet(this);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
    QDialog::showEvent(e);
}

QTreeWidgetItem* TRaporSecF::addRow(const QString& Aciklama, const QStringList& Alt, bool Varsayilan) {
    auto* row = new QTreeWidgetItem(ListViewRaporlar);
    row->setText(KolonAciklama, Aciklama);
    for (int i = 0; i < Alt.size() && i < 6; ++i) row->setText(KolonDosya + i, Alt[i]);
    row->setData(KolonAciklama, ImageRole, Varsayilan ? 0 : -1);
    if (Varsayilan) row->setIcon(KolonAciklama, style()->standardIcon(QStyle::SP_DialogApplyButton));
    return row;
}

void TRaporSecF::setDefault(QTreeWidgetItem* Row) {
    for (int i = 0; i < ListViewRaporlar->topLevelItemCount(); ++i) {
        QTreeWidgetItem* r = ListViewRaporlar->topLevelItem(i);
        r->setData(KolonAciklama, ImageRole, r == Row ? 0 : -1);
        r->setIcon(KolonAciklama, r == Row ? style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon());
    }
}

void TRaporSecF::FormShow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w)) {
            setWindowTitle(m->windowTitle());
            break;
        }
    FReportSelected.clear();
    ListViewRaporlar->clear();
    const QString def = varsayilan();
    auto orDefault = [&def](const QString& v) { return v.isEmpty() ? def : v; };
    TRaporListesi l;
    bool marked = false;
    if (l.Yukle(FFileName)) {
        CheckBoxGoster->setChecked(l.SecenekleriGoster());
        for (const QString& line : std::as_const(l.Satirlar)) {
            if (line.startsWith(QLatin1String("[*]"))) continue;
            QString rest = line;
            const bool isDef = rest.startsWith(QLatin1String("[def]"));
            if (isDef) rest = rest.mid(5);
            const qsizetype bar = rest.indexOf(QLatin1Char('|'));
            const QString file = bar >= 0 ? rest.left(bar) : rest;
            const QString text = bar >= 0 ? rest.mid(bar + 1) : QString();
            const QString h = RaporHash(file);
            QTreeWidgetItem* row = addRow(text,
                                          {file, orDefault(l.Deger(QStringLiteral("[*]PRINTER_") + h)),
                                           orDefault(l.Deger(QStringLiteral("[*]COPY_") + h)),
                                           l.Deger(QStringLiteral("[*]DATA_GRUP_") + h),
                                           l.Deger(QStringLiteral("[*]DATA_TABLE_") + h),
                                           l.Deger(QStringLiteral("[*]DATA_FIELD_") + h)},
                                          false);
            if (isDef) {
                setDefault(row);
                ListViewRaporlar->setCurrentItem(row);
                marked = true;
            }
        }
    }
    auto* top = new QTreeWidgetItem;
    top->setText(KolonAciklama, def);
    top->setText(KolonDosya, FVarsayilan);
    top->setText(KolonYazici, orDefault(l.Deger(QStringLiteral("[*]PRINTER"))));
    top->setText(KolonKopya, orDefault(l.Deger(QStringLiteral("[*]COPY"))));
    top->setData(KolonAciklama, ImageRole, -1);
    ListViewRaporlar->insertTopLevelItem(0, top);
    if (ListViewRaporlar->topLevelItemCount() == 1 || !marked) {
        setDefault(top);
        ListViewRaporlar->setCurrentItem(top);
    }
    if (secim_) ListViewRaporlar->setFocus();
}

void TRaporSecF::etiketPaneli() {
    const QFileInfo f(FilenameRapor->text());
    PanelEtiketData->setVisible(f.isFile() && f.suffix().compare(QLatin1String("prn"), Qt::CaseInsensitive) == 0);
}

void TRaporSecF::FilenameRaporAfterDialog() { etiketPaneli(); }

void TRaporSecF::panelAc(QTreeWidgetItem* Row, const QString& Baslik) {
    const bool top = Row && ListViewRaporlar->indexOfTopLevelItem(Row) == 0;
    EditAciklama->setText(Row ? Row->text(KolonAciklama) : QString());
    FilenameRapor->setText(Row ? Row->text(KolonDosya) : QString());
    const QString printer = Row ? Row->text(KolonYazici) : QString();
    const int p = ComboBoxPrinters->findText(printer);
    ComboBoxPrinters->setCurrentIndex(p < 0 ? 0 : p);
    const int k = Row ? ComboBoxKopya->findText(Row->text(KolonKopya)) : -1;
    ComboBoxKopya->setCurrentIndex(k < 0 ? 0 : k);
    EditEtiketGrup->setText(Row ? Row->text(KolonGrup) : QString());
    EditEtiketTablo->setText(Row ? Row->text(KolonTablo) : QString());
    EditEtiketField->setText(Row ? Row->text(KolonAlan) : QString());
    EditAciklama->setEnabled(!top);
    FilenameRapor->setEnabled(!top);
    FilenameRaporButton->setEnabled(!top);
    etiketPaneli();
    PanelEdit->setWindowTitle(_(Baslik));
    (top ? static_cast<QWidget*>(ComboBoxPrinters) : EditAciklama)->setFocus();
}

void TRaporSecF::panelYaz(QTreeWidgetItem* Row) {
    const QString def = varsayilan();
    const QString printer = ComboBoxPrinters->currentText();
    Row->setText(KolonAciklama, EditAciklama->text());
    Row->setText(KolonDosya, FilenameRapor->text());
    Row->setText(KolonYazici, printer.isEmpty() || printer == def ? def : printer);
    Row->setText(KolonKopya, ComboBoxKopya->currentIndex() <= 0 ? def : ComboBoxKopya->currentText());
    Row->setText(KolonGrup, EditEtiketGrup->text());
    Row->setText(KolonTablo, EditEtiketTablo->text());
    Row->setText(KolonAlan, EditEtiketField->text());
}

void TRaporSecF::ButtonEkleClick() {
    panelAc(nullptr, QStringLiteral("Rapor Ekle"));
    if (PanelEdit->exec() != QDialog::Accepted) return;
    QTreeWidgetItem* row = addRow({}, {}, false);
    panelYaz(row);
    ListViewRaporlar->setCurrentItem(row);
}

void TRaporSecF::ButtonDuzenleClick() {
    QTreeWidgetItem* row = ListViewRaporlar->currentItem();
    if (!row) return;
    panelAc(row, QStringLiteral("Rapor Düzenle"));
    if (PanelEdit->exec() != QDialog::Accepted) return;
    panelYaz(row);
}

void TRaporSecF::ButtonOKClick() {
    const QString f = FilenameRapor->text();
    if (!f.contains(QLatin1String("database:")) && !QFileInfo(f).isFile()) {
        if (FZtRaporComponent) FZtRaporComponent->Mesaj(_(QStringLiteral("Rapor dosyası bulunamadı")));
        return;
    }
    PanelEdit->accept();
}

void TRaporSecF::ButtonSilClick() {
    QTreeWidgetItem* row = ListViewRaporlar->currentItem();
    if (!row || ListViewRaporlar->indexOfTopLevelItem(row) == 0) return;
    delete row;
}

void TRaporSecF::ButtonVarsayilanClick() {
    if (QTreeWidgetItem* row = ListViewRaporlar->currentItem()) setDefault(row);
}

void TRaporSecF::ButtonTasarlaClick() {
    QTreeWidgetItem* row = ListViewRaporlar->currentItem();
    if (row && FZtRaporComponent) FZtRaporComponent->Dizayn(row->text(KolonDosya));
}

void TRaporSecF::YeniTasarimClick(int Tag) {
    if (Tag < 0 || Tag > 2) return;
    const QString folder = FVarsayilan.trimmed().isEmpty() ? QCoreApplication::applicationDirPath()
                                                           : QFileInfo(FVarsayilan).absolutePath();
    const QString captions[] = {QStringLiteral("Yeni Dravosen Raporu"), QStringLiteral("Yeni MS-Word Raporu"),
                                QStringLiteral("Yeni OO-Writer Raporu")};
    const char* ext[] = {"~1~.zrp", "~1~.docx", "~1~.odt"};
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, _(captions[Tag]), _(QStringLiteral("Dosya Adı")), QLineEdit::Normal,
                              QStringLiteral("Yeni"), &ok);
    if (!ok) return;
    if (FZtRaporComponent) FZtRaporComponent->Dizayn(QDir(folder).filePath(name + QString::fromLatin1(ext[Tag])));
}

void TRaporSecF::ButtonDbDizaynClick() {
    if (!FZtRaporComponent || !FZtRaporComponent->ZtDBDosya) return;
    QString picked;
    if (FZtRaporComponent->ZtDBDosya->KayitFormu(_(QStringLiteral("Veritabanında kayıtlı dizayn dosyaları")),
                                                 FZtRaporComponent->ZtDbDosyaProgramTanimi, picked) &&
        !picked.isEmpty())
        FilenameRapor->setText(QStringLiteral("database:") + picked);
}

void TRaporSecF::EditEtiketTabloButtonClick() {
    if (!Kayit().SozlukEditoru || !FZtRaporComponent) return;
    auto editor = Kayit().SozlukEditoru();
    QString grup = EditEtiketGrup->text(), tablo = EditEtiketTablo->text(), alan = EditEtiketField->text();
    if (editor && editor->EtiketVerisiSec(*FZtRaporComponent, PanelEdit, false, grup, tablo, alan)) {
        EditEtiketGrup->setText(grup);
        EditEtiketTablo->setText(tablo);
    }
}

void TRaporSecF::EditEtiketFieldButtonClick() {
    if (!Kayit().SozlukEditoru || !FZtRaporComponent) return;
    auto editor = Kayit().SozlukEditoru();
    QString grup = EditEtiketGrup->text(), tablo = EditEtiketTablo->text(), alan = EditEtiketField->text();
    if (editor && editor->EtiketVerisiSec(*FZtRaporComponent, PanelEdit, true, grup, tablo, alan))
        EditEtiketField->setText(alan);
}

void TRaporSecF::Button5Click() {
    const QString def = varsayilan();
    auto value = [&def](const QString& v) { return v == def ? QString() : v; };
    TRaporListesi l;
    for (int i = 1; i < ListViewRaporlar->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* r = ListViewRaporlar->topLevelItem(i);
        const QString file = r->text(KolonDosya);
        l.Satirlar << (r->data(KolonAciklama, ImageRole).toInt() == 0 ? QStringLiteral("[def]") : QString()) + file +
                          QLatin1Char('|') + r->text(KolonAciklama);
        const QString h = RaporHash(file);
        l.DegerYaz(QStringLiteral("[*]PRINTER_") + h, value(r->text(KolonYazici)));
        l.DegerYaz(QStringLiteral("[*]COPY_") + h, value(r->text(KolonKopya)));
        l.DegerYaz(QStringLiteral("[*]DATA_GRUP_") + h, r->text(KolonGrup));
        l.DegerYaz(QStringLiteral("[*]DATA_TABLE_") + h, r->text(KolonTablo));
        l.DegerYaz(QStringLiteral("[*]DATA_FIELD_") + h, r->text(KolonAlan));
    }
    if (CheckBoxGoster->isChecked()) l.Satirlar << QStringLiteral("[*]RAPORSECENEKLERINIGOSTER");
    const QTreeWidgetItem* top = ListViewRaporlar->topLevelItem(0);
    l.Satirlar << QStringLiteral("[*]PRINTER=") + (top ? value(top->text(KolonYazici)) : QString())
               << QStringLiteral("[*]COPY=") + (top ? value(top->text(KolonKopya)) : QString());
    try {
        QDir().mkpath(QFileInfo(FFileName).absolutePath());
        l.Kaydet(FFileName);
    } catch (const std::exception& e) {
        if (FZtRaporComponent) FZtRaporComponent->Mesaj(QString::fromStdString(e.what()), _(QStringLiteral("Hata")));
        return;
    }
    accept();
}

void TRaporSecF::ButtonRaporSecClick() {
    QTreeWidgetItem* row = ListViewRaporlar->currentItem();
    if (!row || !row->isSelected()) return;
    FReportSelected = row->text(KolonDosya);
    accept();
}

} // namespace rapor
