#pragma once
// A settings folder of its own, the general component and a form holding a grid.
#include "tests/support/TestHome.h"
#include "core/general/ZtGenel.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

class TF_GridDenemeF : public QWidget {
    Q_OBJECT
public:
    explicit TF_GridDenemeF(QWidget* parent = nullptr) : QWidget(parent) {
        setObjectName(QStringLiteral("F_GridDenemeF"));
        grid = new TZTRXDBGrid(this);
        grid->setObjectName(QStringLiteral("ZTRXDBGrid1"));
        auto* l = new QVBoxLayout(this);
        l->addWidget(grid);
        resize(640, 400);
    }
    TZTRXDBGrid* grid;
};

// The folder of the program (and so of the settings) is the test's own.
class GridHome {
public:
    GridHome() {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        genel = std::make_unique<TZtGenelCmp>();
        genel->LoginUserName = QStringLiteral("DENEME");
    }
    ~GridHome() { testdb::restoreHome(); }
    QTemporaryDir dir;
    std::unique_ptr<TZtGenelCmp> genel;
};

// Five columns of a memory table: KOD, ADI, TUTAR, MIKTAR, NOTLAR.
inline void fillSample(db::MemDataSet& ds) {
    ds.addField("KOD", db::FieldType::Integer).origin = "T_GRID.KOD";
    ds.addField("ADI", db::FieldType::String, 40).origin = "T_GRID.ADI";
    ds.addField("TUTAR", db::FieldType::Float).displayFormat = "0.00";
    ds.addField("MIKTAR", db::FieldType::Integer);
    ds.addField("NOTLAR", db::FieldType::Memo);
    ds.open();
    ds.appendRecord({5, "Elma", 10.5, 2, "not"});
    ds.appendRecord({7, "Armut", -4.0, QVariant(), QVariant()});
    ds.appendRecord({9, "Ayva", 20.0, 6, "<HTML><b>kalın</b></HTML>"});
    ds.first();
}

// A form whose grid shows the sample table, attached when a component is given.
struct SampleForm {
    explicit SampleForm(TZtGenelCmp* genel = nullptr) {
        fillSample(ds);
        form.grid->SetDataSource(&src);
        if (genel) form.grid->SetZtGenel1(genel);
    }
    TZTRXDBGrid& grid() { return *form.grid; }
    db::MemDataSet ds;
    db::DataSource src{&ds};
    TF_GridDenemeF form;
};
