// The chart report definitions of the grid menu: the definition panel over the
// memory table GrfRapor_M, the list of saved reports, and the menu's actions.
#include "core/general/ZtGenel.h"
#include "platform/db/Abort.h"
#include "ui/forms/ZtPopupU.h"
#include "ui/grid/K_ZtRxDBGridGenelU.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

namespace {
// Positions matter: the combo box stores the list index minus 1 as item data, so "Yok" is -1,
// "Günlük" 0 and "Haftanın Günü" 7. That number goes into the saved definition as AnalizTipi, so a
// new name belongs at the end.
const QStringList kAnalizAdlari = {QStringLiteral("Yok"),     QStringLiteral("Günlük"),  QStringLiteral("Haftalık"),
                                   QStringLiteral("Aylık"),   QStringLiteral("3 Aylık"), QStringLiteral("6 Aylık"),
                                   QStringLiteral("Yıllık"),  QStringLiteral("Saatlik"), QStringLiteral("Haftanın Günü")};
// A null field counts as no date, which lets GrfGrupDegisti pass its result on when no group field
// is selected.
bool isDateField(const db::Field* f) {
    using T = db::FieldType;
    return f && (f->dataType() == T::Date || f->dataType() == T::DateTime || f->dataType() == T::Timestamp);
}
} // namespace

// Runs once from the form's constructor. The table stays closed until GrfTanimHazirla opens it.
// The table and its data source have no Qt parent here, so the form's destructor deletes them by
// hand.
void TK_ZtRxDBGridGenelF::buildChartPanels() {
    GrfRapor_M = new db::MemDataSet;
    // The three stored fields come first, in the order in which GrfTanimHazirla hands its values
    // to appendRecord: field name, function, colour. The calculated fields after them hold display
    // text only and are not saved.
    GrfRapor_M->addField("FIELD_NAME", db::FieldType::String, 100).setDisplayLabel(QStringLiteral("Veri Alanı"));
    GrfRapor_M->addField("ISLEM_TURU", db::FieldType::SmallInt);
    GrfRapor_M->addField("COLOR", db::FieldType::Integer);
    GrfRapor_M->addField("ISLEM_TURU_STR", db::FieldType::String, 50, db::FieldKind::Calculated)
        .setDisplayLabel(QStringLiteral("İşlem Türü"));
    GrfRapor_M->addField("COLOR_STR", db::FieldType::String, 1, db::FieldKind::Calculated)
        .setDisplayLabel(QStringLiteral("Renk"));
    GrfRapor_M->addField("FIELD_NAME_STR", db::FieldType::String, 100, db::FieldKind::Calculated)
        .setDisplayLabel(QStringLiteral("Veri Alanı"));
    // Builds the display texts of a row. It reads grfAlanlar_, so that list must be filled before
    // rows are loaded, otherwise the stored field name shows instead of a caption.
    GrfRapor_M->onCalcFields = [this](db::DataSet& ds) {
        const int kind = ds.fieldByName("ISLEM_TURU").asInteger();
        // 1 is the sum and 2 the count; another number shows an empty text.
        ds.fieldByName("ISLEM_TURU_STR").setValue(kind == 1 ? tr_(QStringLiteral("Toplamı"))
                                                  : kind == 2 ? tr_(QStringLiteral("Sayısı"))
                                                              : QString());
        // The text stays empty because the cell shows the colour as its background, set in
        // OnGetCellParams below.
        ds.fieldByName("COLOR_STR").setValue(QString());
        const QString v = ds.fieldByName("FIELD_NAME").asString();
        QString caption = v;
        // The raw value stays as the caption when the field is no longer in the grid's data or is
        // not numeric.
        for (const TGrfAlan& a : grfAlanlar_)
            if (a.Value == v && a.Field && a.Field->isNumeric()) caption = a.Caption;
        ds.fieldByName("FIELD_NAME_STR").setValue(caption);
    };
    // A new row starts as a sum with a random colour. Each part is 0 to 254, with red in the
    // lowest byte as TColor keeps it: 10, 20 and 30 give 10 + 20 * 256 + 30 * 65536 = 1971210.
    GrfRapor_M->onNewRecord = [](db::DataSet& ds) {
        ds.fieldByName("ISLEM_TURU").setValue(1);
        auto* rnd = QRandomGenerator::global();
        ds.fieldByName("COLOR").setValue(int(rnd->bounded(255)) | int(rnd->bounded(255)) << 8 |
                                         int(rnd->bounded(255)) << 16);
    };
    // Refuses a row without a data field. The message is shown here, so code that catches the
    // SilentAbort has nothing more to tell the user.
    GrfRapor_M->beforePost = [this](db::DataSet& ds) {
        if (ds.fieldByName("FIELD_NAME").asString().trimmed().isEmpty()) {
            if (TZtGenelCmp* g = ZtGenel()) g->MesajBilgi(g->_(QStringLiteral("Veri alanını seçiniz.")));
            db::Abort();
        }
    };
    GrfRapor_DS = new db::DataSource(GrfRapor_M);

    PanelGrfTanim = new QWidget(this);
    PanelGrfTanim->setObjectName(QStringLiteral("PanelGrfTanim"));
    PanelGrfTanim->hide();
    auto* lay = new QVBoxLayout(PanelGrfTanim);
    auto* head = new QGridLayout;
    head->addWidget(new QLabel(QStringLiteral("Grafik Rapor Adı"), PanelGrfTanim), 0, 0);
    EditGrfRaporAdi = new QLineEdit(PanelGrfTanim);
    EditGrfRaporAdi->setObjectName(QStringLiteral("EditGrfRaporAdi"));
    head->addWidget(EditGrfRaporAdi, 0, 1);
    head->addWidget(new QLabel(QStringLiteral("Gruplanacak Veri Alanı"), PanelGrfTanim), 1, 0);
    ComboGrupAlani = new QComboBox(PanelGrfTanim);
    ComboGrupAlani->setObjectName(QStringLiteral("ComboGrupAlani"));
    head->addWidget(ComboGrupAlani, 1, 1);
    PanelGrfAnaliz = new QWidget(PanelGrfTanim);
    PanelGrfAnaliz->setObjectName(QStringLiteral("PanelGrfAnaliz"));
    auto* al = new QHBoxLayout(PanelGrfAnaliz);
    al->setContentsMargins(0, 0, 0, 0);
    al->addWidget(new QLabel(QStringLiteral("Analiz Tipi"), PanelGrfAnaliz));
    ComboAnalizTipi = new QComboBox(PanelGrfAnaliz);
    ComboAnalizTipi->setObjectName(QStringLiteral("ComboAnalizTipi"));
    // The item data is the analysis type, one less than the index; GrfTanimHazirla finds the item
    // again by this data.
    for (int i = 0; i < kAnalizAdlari.size(); ++i) ComboAnalizTipi->addItem(kAnalizAdlari[i], i - 1);
    al->addWidget(ComboAnalizTipi, 1);
    head->addWidget(PanelGrfAnaliz, 2, 0, 1, 2);
    lay->addLayout(head);
    auto* rowButtons = new QHBoxLayout;
    auto* ekle = new QPushButton(QStringLiteral("Kayıt Ekle"), PanelGrfTanim);
    ekle->setObjectName(QStringLiteral("BtnGrfKayitEkle"));
    auto* sil = new QPushButton(QStringLiteral("Kayıt Sil"), PanelGrfTanim);
    sil->setObjectName(QStringLiteral("BtnGrfKayitSil"));
    rowButtons->addWidget(ekle);
    rowButtons->addWidget(sil);
    rowButtons->addStretch();
    lay->addLayout(rowButtons);
    ZTRXDBGrid1 = new TZTRXDBGrid(PanelGrfTanim);
    ZTRXDBGrid1->setObjectName(QStringLiteral("ZTRXDBGrid1"));
    ZTRXDBGrid1->DefaultPopupMenu = false;
    ZTRXDBGrid1->AlternateColor = ztcolor::clNone;
    ZTRXDBGrid1->SetDataSource(GrfRapor_DS);
    // Cells are not typed into. A double click goes to GrfHucreCiftTik, which picks the right way
    // to change the value for the clicked column.
    ZTRXDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Reads COLOR through the field's own data set, so the cell is painted with the colour of the
    // record being drawn.
    ZTRXDBGrid1->OnGetCellParams = [](TZTRXDBGrid&, db::Field* f, TZtCellParams& p, bool) {
        if (f && f->name() == QLatin1String("COLOR_STR"))
            p.Background = static_cast<ztcolor::TColor>(f->dataSet().fieldByName("COLOR").asInteger());
    };
    lay->addWidget(ZTRXDBGrid1, 1);
    // A child of the form and not of the definition panel, because ZtPopup1 shows it as a popup of
    // its own. The event filter makes Enter choose the item as a double click does.
    ListVeriAlani = new QListWidget(this);
    ListVeriAlani->setObjectName(QStringLiteral("ListVeriAlani"));
    ListVeriAlani->hide();
    ListVeriAlani->installEventFilter(this);
    // The OK button closes the dialog only when GrfTanimTamam returns true, that is, after the
    // definition has been written.
    okIptal(PanelGrfTanim, lay, QStringLiteral("Grf"), [this] { return GrfTanimTamam(); });
    PanelGrfTanim->resize(460, 360);
    // The activated signal comes only from a choice by the user. GrfTanimHazirla sets the index in
    // code and therefore has to call GrfGrupDegisti itself.
    connect(ComboGrupAlani, &QComboBox::activated, this, [this] { GrfGrupDegisti(); });
    connect(ekle, &QPushButton::clicked, this, [this] { GrfKayitEkle(); });
    connect(sil, &QPushButton::clicked, this, [this] { GrfKayitSil(); });
    connect(ZTRXDBGrid1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (db::Field* f = ZTRXDBGrid1->ColumnField(i.column())) GrfHucreCiftTik(f->name());
    });
    connect(ListVeriAlani, &QListWidget::itemDoubleClicked, this, [this] { GrfVeriSecildi(); });

    PanelGrfListe = new QWidget(this);
    PanelGrfListe->setObjectName(QStringLiteral("PanelGrfListe"));
    PanelGrfListe->hide();
    auto* ll = new QVBoxLayout(PanelGrfListe);
    ListGrfRapor = new QListWidget(PanelGrfListe);
    ListGrfRapor->setObjectName(QStringLiteral("ListGrfRapor"));
    ll->addWidget(ListGrfRapor, 1);
    // OK does nothing until a report is selected, so an accepted dialog has a current item for
    // GrfRaporSec to return.
    okIptal(PanelGrfListe, ll, QStringLiteral("GrfListe"), [this] { return ListGrfRapor->currentItem() != nullptr; });
    PanelGrfListe->resize(260, 300);
    connect(ListGrfRapor, &QListWidget::itemDoubleClicked, this, [this] { if (auto* d = qobject_cast<QDialog*>(PanelGrfListe->window())) d->accept(); });
}

// Lists the fields a report can use: the value to store, the caption to show and a pointer to the
// field. The pointers belong to the grid's data set, so the list must be built again for another
// grid or after the fields change.
QList<TK_ZtRxDBGridGenelF::TGrfAlan> TK_ZtRxDBGridGenelF::GrfAlanlari(TZTRXDBGrid& grid) const {
    QList<TGrfAlan> out;
    db::DataSet* ds = grid.DataSet();
    if (!ds) return out;
    for (int i = 0; i < ds->fieldCount(); ++i) {
        db::Field& f = ds->field(i);
        if (f.kind() == db::FieldKind::Calculated) continue;
        // Takes what follows the first dot: "S.TUTAR" gives "TUTAR", and an origin without a dot
        // gives an empty text.
        const QString tail = f.origin.section(QLatin1Char('.'), 1);
        // The origin is stored only if the data set also has a field named like its tail. With
        // origin "S.TUTAR" and a field TUTAR the value is "S.TUTAR"; without such a field it is
        // the plain field name.
        const QString value = !f.origin.trimmed().isEmpty() && ds->findField(tail) ? f.origin : f.name();
        QString caption;
        // A column matches by origin, or by field name when its field has no origin. When several
        // columns match, the last one gives the caption.
        for (int c = 0; c < grid.ColumnCount(); ++c) {
            db::Field* cf = grid.ColumnField(c);
            if (cf && (cf->origin == value || (cf->origin.isEmpty() && cf->name() == value)))
                caption = grid.ColumnTitle(c);
        }
        out.push_back({value, caption.isEmpty() ? tr_(value) : caption, &f});
    }
    return out;
}

// Loads the definition panel for one grid. An empty name starts a new report, another name loads
// the saved one. The grid, file and old name are kept for GrfTanimTamam, which checks and writes
// when the user presses OK.
void TK_ZtRxDBGridGenelF::GrfTanimHazirla(TZTRXDBGrid& grid, const QString& iniFile, const QString& name) {
    grfGrid_ = &grid;
    grfIni_ = iniFile;
    grfEditName_ = name;
    // Filled before the rows are appended, since the table's calculated captions look the fields
    // up here.
    grfAlanlar_ = GrfAlanlari(grid);
    const TGrfRaporTanim t = name.isEmpty() ? TGrfRaporTanim{} : GrfRaporParse(GrfRaporRead(iniFile, name));
    if (!GrfRapor_M->active()) GrfRapor_M->open();
    // The table is reused for each definition, so rows left from the last one are removed first.
    GrfRapor_M->emptyDataSet();
    EditGrfRaporAdi->setText(name);
    ComboGrupAlani->clear();
    ListVeriAlani->clear();
    for (const TGrfAlan& a : grfAlanlar_) {
        ComboGrupAlani->addItem(a.Caption, a.Value);
        // Every listed field may group the report, but only numeric ones are offered as values to
        // sum or count.
        if (a.Field->isNumeric()) {
            auto* it = new QListWidgetItem(a.Caption, ListVeriAlani);
            it->setData(Qt::UserRole, a.Value);
        }
    }
    // findData gives -1 when the saved field is no longer in the grid. The combo box is then
    // blank, and GrfTanimTamam refuses to save until a field is chosen.
    ComboGrupAlani->setCurrentIndex(ComboGrupAlani->findData(t.GrupFieldName));
    for (const TGrfRaporVeri& v : t.Veriler) GrfRapor_M->appendRecord({v.FieldName, v.Islem_Turu, v.Color});
    GrfRapor_M->first();
    GrfGrupDegisti();
    // An analysis type that is not in the list gives -1 from findData, and max turns it into index
    // 0, "Yok".
    ComboAnalizTipi->setCurrentIndex(std::max(0, ComboAnalizTipi->findData(t.AnalizTipi)));
}

// Only a date field can be split by period. For other fields the panel is hidden and the choice
// goes back to "Yok", so a period picked earlier is not saved unseen.
void TK_ZtRxDBGridGenelF::GrfGrupDegisti() {
    const QString v = ComboGrupAlani->currentData().toString();
    db::Field* f = nullptr;
    for (const TGrfAlan& a : grfAlanlar_)
        if (a.Value == v) f = a.Field;
    const bool date = isDateField(f);
    PanelGrfAnaliz->setVisible(date);
    if (!date) ComboAnalizTipi->setCurrentIndex(0);
}

void TK_ZtRxDBGridGenelF::GrfKayitEkle() {
    if (!GrfRapor_M->active()) return;
    // The row being entered is posted first, so beforePost checks it before another row begins.
    if (GrfRapor_M->editing()) GrfRapor_M->post();
    GrfRapor_M->append();
}

void TK_ZtRxDBGridGenelF::GrfKayitSil() {
    if (!GrfRapor_M->active() || GrfRapor_M->isEmpty()) return;
    TZtGenelCmp* g = ZtGenel();
    if (g && g->MesajGosterONAY(mtKayitSil) == mrNo) return;
    // A row still being inserted is not in the table yet, so it is cancelled; a posted row is
    // removed.
    if (GrfRapor_M->state() == db::DataSetState::Insert) GrfRapor_M->cancel();
    else GrfRapor_M->remove();
}

void TK_ZtRxDBGridGenelF::GrfVeriSecildi() {
    // The item is read before the popup closes, and the popup closes even when nothing was
    // selected.
    QListWidgetItem* it = ListVeriAlani->currentItem();
    ZtPopup1->FormPopupClose();
    if (!it || !GrfRapor_M->active() || GrfRapor_M->isEmpty()) return;
    GrfRapor_M->edit();
    GrfRapor_M->fieldByName("FIELD_NAME").setValue(it->data(Qt::UserRole).toString());
    GrfRapor_M->post();
}

// Opens the field list under the current row. The selection is cleared first, so a row without a
// field does not show the choice made for another row.
void TK_ZtRxDBGridGenelF::grfVeriListesiAc() {
    const QString cur = GrfRapor_M->fieldByName("FIELD_NAME").asString();
    ListVeriAlani->setCurrentRow(-1);
    for (int i = 0; i < ListVeriAlani->count(); ++i)
        if (ListVeriAlani->item(i)->data(Qt::UserRole).toString() == cur) ListVeriAlani->setCurrentRow(i);
    // The popup is as wide as the shown caption column, or 200 pixels when the grid has no such
    // column.
    const int col = ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("FIELD_NAME_STR"));
    ListVeriAlani->resize(col >= 0 ? ZTRXDBGrid1->columnWidth(col) : 200, 160);
    ZtPopup1->ShowPopup(ListVeriAlani, ZTRXDBGrid1, true);
}

// Changes the cell by its column: the field opens a list, the function switches at once, the
// colour asks a dialog. Stored and calculated names are both accepted.
void TK_ZtRxDBGridGenelF::GrfHucreCiftTik(const QString& fieldName) {
    if (!GrfRapor_M->active() || GrfRapor_M->isEmpty()) return;
    db::DataSet& m = *GrfRapor_M;
    // beforePost refuses a row without a data field. Its message has been shown by then, so the
    // change is only cancelled and the row does not stay in edit state.
    auto postIt = [&] {
        try {
            m.post();
        } catch (const db::SilentAbort&) {
            m.cancel();
        }
    };
    if (fieldName == QLatin1String("FIELD_NAME") || fieldName == QLatin1String("FIELD_NAME_STR")) {
        grfVeriListesiAc();
    } else if (fieldName == QLatin1String("ISLEM_TURU_STR") || fieldName == QLatin1String("ISLEM_TURU")) {
        m.edit();
        // 1 becomes 2, and any other number becomes 1.
        m.fieldByName("ISLEM_TURU").setValue(m.fieldByName("ISLEM_TURU").asInteger() == 1 ? 2 : 1);
        postIt();
    } else if (fieldName == QLatin1String("COLOR_STR") || fieldName == QLatin1String("COLOR")) {
        QColor c = ztcolor::toQColor(static_cast<ztcolor::TColor>(m.fieldByName("COLOR").asInteger()));
        bool ok = false;
        // The hook takes the place of the colour dialog when it is set; its result tells whether a
        // colour was chosen. QColorDialog reports a cancel by an invalid colour.
        if (GrfRenkDialog) ok = GrfRenkDialog(c);
        else {
            c = QColorDialog::getColor(c, PanelGrfTanim);
            ok = c.isValid();
        }
        if (!ok) return;
        // The row enters edit state only after the choice, so a cancelled dialog leaves it
        // untouched.
        m.edit();
        m.fieldByName("COLOR").setValue(int(ztcolor::fromQColor(c)));
        postIt();
    }
}

// Checks the panel and writes the report. False keeps the dialog open, so each refusal leaves the
// input as the user typed it.
bool TK_ZtRxDBGridGenelF::GrfTanimTamam() {
    TZtGenelCmp* g = ZtGenel();
    auto refuse = [&](const QString& msg, QWidget* at) {
        if (g) g->MesajBilgi(msg, 1, at);
        return false;
    };
    // A row still open must be posted first, otherwise the empty check and the loop below would
    // work without it.
    if (GrfRapor_M->editing()) {
        try {
            GrfRapor_M->post();
        } catch (const db::SilentAbort&) {
            return false;
        }
    }
    const QString eksik = tr_(QStringLiteral("Eksik/Geçersiz bilgi girişi : "));
    const QString name = EditGrfRaporAdi->text().trimmed();
    if (name.isEmpty()) return refuse(eksik + tr_(QStringLiteral("Grafik Rapor Adı")), EditGrfRaporAdi);
    if (ComboGrupAlani->currentIndex() < 0) return refuse(eksik + tr_(QStringLiteral("Gruplanacak Veri Alanı")), ComboGrupAlani);
    if (GrfRapor_M->isEmpty()) return refuse(tr_(QStringLiteral("En az 1 veri alanı giriniz.")), ZTRXDBGrid1);
    // Names are compared without regard to case. With "Stok" saved, a new "STOK" is refused; when
    // "Stok" itself is being edited, it may become "STOK", because the old name is skipped.
    const QString upper = TZtGenelCmp::ZtUpperCase(name);
    for (const QString& other : GrfRaporNames(grfIni_))
        if (other != grfEditName_ && TZtGenelCmp::ZtUpperCase(other) == upper && name != grfEditName_)
            return refuse(tr_(QStringLiteral("Bu isimde bir rapor mevcut.")) + QLatin1Char('\n') +
                              tr_(QStringLiteral("Lütfen rapor adını değiştirin.")),
                          EditGrfRaporAdi);
    TGrfRaporTanim t;
    t.RaporAdi = name;
    t.GrupFieldName = ComboGrupAlani->currentData().toString();
    t.AnalizTipi = ComboAnalizTipi->currentData().toInt();
    db::DataSet& m = *GrfRapor_M;
    for (m.first(); !m.eof(); m.next())
        t.Veriler.push_back({m.fieldByName("FIELD_NAME").asString(), m.fieldByName("ISLEM_TURU").asInteger(),
                             m.fieldByName("COLOR").asInteger()});
    // The old name goes along for a renamed report; it is empty for a new one.
    GrfRaporWrite(grfIni_, t, grfEditName_);
    return true;
}

// Returns the chosen name, or an empty text on cancel or without a general component. GrafikRaporu
// takes the empty text as a stop.
QString TK_ZtRxDBGridGenelF::GrfRaporSec(const QStringList& names) {
    QStringList sorted = names;
    sorted.sort(Qt::CaseInsensitive);
    ListGrfRapor->clear();
    ListGrfRapor->addItems(sorted);
    // A single report is preselected, so OK accepts it at once.
    if (sorted.size() == 1) ListGrfRapor->setCurrentRow(0);
    TZtGenelCmp* g = ZtGenel();
    if (!g || g->PanelFormGoster(PanelGrfListe, tr_(QStringLiteral("Grafik Raporu")), true, true, false) !=
                  QDialog::Accepted)
        return {};
    return ListGrfRapor->currentItem() ? ListGrfRapor->currentItem()->text() : QString();
}

void TK_ZtRxDBGridGenelF::GrafikRaporu(TGrfIslem islem) {
    if (!popupGrid_) return;
    TZTRXDBGrid& grid = *popupGrid_;
    // The grid's own general component comes before the form's, as it also decides the file name
    // of the reports.
    TZtGenelCmp* g = grid.ZtGenel1() ? grid.ZtGenel1() : ZtGenel();
    if (!g) return;
    const QWidget* form = grid.OwnerForm();
    const QString ini = GrfRaporFileName(*g, form ? form->objectName() : QString(), grid.objectName());
    QString name;
    // Only a new report needs no saved one; the other actions first let the user pick a name.
    if (islem != grYeni) {
        const QStringList names = GrfRaporNames(ini);
        if (names.isEmpty()) {
            g->MesajBilgi(g->_(QStringLiteral("Kayıtlı grafik rapor yok")));
            return;
        }
        name = GrfRaporSec(names);
        if (name.isEmpty()) return;
    }
    switch (islem) {
    case grOnizleme:
        if (TZTRXDBGrid::GrfRaporOnizleme) TZTRXDBGrid::GrfRaporOnizleme(grid, ini, name);
        break;
    case grSil:
        if (g->MesajYESNO(g->_(QStringLiteral("Grafik raporu silinecek.")) + QLatin1Char('\n') +
                              g->_(QStringLiteral("Devam etmek istiyor musunuz?")),
                          256) == mrYes)
            GrfRaporDelete(ini, name);
        break;
    // Both open the same panel. For a new report the name is still empty, which makes
    // GrfTanimHazirla start with a blank definition. Saving happens in GrfTanimTamam, so the
    // dialog's result is not needed.
    case grYeni:
    case grTasarla:
        GrfTanimHazirla(grid, ini, name);
        g->PanelFormGoster(PanelGrfTanim, g->_(QStringLiteral("Grafik Rapor Tasarımı")), true, true, false);
        break;
    }
}
