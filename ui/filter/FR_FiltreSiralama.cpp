/*
 * Builds the sort page of list forms and connects it to its surroundings. The frame lays out the
 * sort rows; CreateFilterSortPage puts it in a tab, gives the combos their drop-down handler and
 * the row controls a shared key filter, and adds the tab to the caller's widget last.
 */
#include "ui/filter/FR_FiltreSiralama.h"

#include "core/general/ZtGenel.h"
#include "ui/controls/ZtLangComboBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QString tr_(TZtGenelCmp* g, const QString& s) { return g ? g->_(s) : s; }
} // namespace

TFR_FiltreSiralama::TFR_FiltreSiralama(QWidget* parent, TZtGenelCmp* Genel) : QFrame(parent) {
    auto* grid = new QGridLayout(this);
    auto* title = new QLabel(tr_(Genel, QStringLiteral("Sıralanacak Alanlar")), this);
    title->setAlignment(Qt::AlignCenter);
    grid->addWidget(title, 0, 0, 1, 2);
    // Arrays count from 0, object names from 1, and grid row 0 holds the title: index 0 is
    // "ComboSIRA1" in row 1.
    for (int i = 0; i < 5; ++i) {
        ComboSIRA[i] = new TZtLangComboBox(this);
        ComboSIRA[i]->setObjectName(QStringLiteral("ComboSIRA%1").arg(i + 1));
        ComboSIRA[i]->setEditable(false);
        CheckTERS[i] = new QCheckBox(tr_(Genel, QStringLiteral("Ters")), this);
        CheckTERS[i]->setObjectName(QStringLiteral("CheckTERS%1").arg(i + 1));
        grid->addWidget(ComboSIRA[i], i + 1, 0);
        grid->addWidget(CheckTERS[i], i + 1, 1);
    }
    // Row 6 lies below the last sort row and takes the spare height, so the rows stay together at
    // the top.
    grid->setRowStretch(6, 1);
}

QWidget* CreateFilterSortPage(QTabWidget* Page, int PageIndex, TKeyPressEvent KeyPress, TZtGenelCmp* Genel) {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSIRA"));
    auto* l = new QVBoxLayout(tab);
    auto* frame = new TFR_FiltreSiralama(tab, Genel);
    frame->setObjectName(QStringLiteral("FR_FilterSort1"));
    l->addWidget(frame);
    l->addStretch();
    // The handlers live as long as the combos, so the component is held by a guarded pointer: once
    // it is destroyed, a drop-down turns to VarsayilanGenelCmp.
    QPointer<TZtGenelCmp> genel(Genel);
    auto* keys = KeyPress ? TZtGenelCmp::KeyPressFiltresi(std::move(KeyPress), tab) : nullptr;
    for (int i = 0; i < 5; ++i) {
        TZtLangComboBox* c = frame->ComboSIRA[i];
        c->OnDropDown = [genel](QObject* Sender) {
            if (TZtGenelCmp* g = genel ? genel.data() : VarsayilanGenelCmp) g->ComboDropDown(Sender);
            else TZtGenelCmp::ComboBoxAutoDropDownWidht(Sender);
        };
        c->setProperty("ztOnDropDown", true);  // form opening adds no handler of its own
        if (keys) {
            c->installEventFilter(keys);
            frame->CheckTERS[i]->installEventFilter(keys);
        }
    }
    const QString caption = tr_(Genel, QStringLiteral("Sıralama"));
    if (PageIndex == -1) Page->addTab(tab, caption);
    else Page->insertTab(PageIndex, tab, caption);
    return tab;
}
