#include "reporting/engine/AyarDiyalogu.h"

#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/RaporNesnesi.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/forms/AcikFormlar.h"

#include <QApplication>
#include <QBoxLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

namespace rapor {

TAyarDiyalogu::TAyarDiyalogu(TZtRapor* Component, QWidget* Parent) : QDialog(Parent), FComponent(Component) {}

QString TAyarDiyalogu::_(const QString& s) const { return FComponent ? FComponent->_(s) : s; }

void TAyarDiyalogu::Dugmeler(QBoxLayout& Layout, QPushButton*& Tamam, QPushButton*& Vazgec) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    Tamam = new QPushButton(_(QStringLiteral("&Tamam")), this);
    Vazgec = new QPushButton(_(QStringLiteral("&Vazgeç")), this);
    Tamam->setDefault(true);
    row->addWidget(Tamam);
    row->addWidget(Vazgec);
    Layout.addLayout(row);
}

void TAyarDiyalogu::showEvent(QShowEvent* e) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w)) {
            setWindowTitle(m->windowTitle());
            break;
        }
    acikform::Kaydet(this);
    QDialog::showEvent(e);
}

void TAyarDiyalogu::Uyari(const QString& Metin) {
    if (FComponent) FComponent->Mesaj(Metin);
    else if (TZtRapor::MesajGoster) TZtRapor::MesajGoster(Metin, QStringLiteral("Bilgi"));
    else QMessageBox::information(this, QStringLiteral("Bilgi"), Metin);
}

void MmBicimi(TJvCalcEdit& Edit) {
    Edit.SetDecimalPlaces(4);
    Edit.SetDisplayFormat(QStringLiteral(",0.0000;-,0.0000"));
    Edit.SetZeroEmpty(false);
}

void AdetBicimi(TJvCalcEdit& Edit) {
    Edit.SetDecimalPlaces(0);
    Edit.SetDisplayFormat(QStringLiteral(",0;-,0"));
    Edit.SetZeroEmpty(false);
}

TRaporNesnesi* AktifRapor(IRaporDizayner* Dizayner, const char* Sinif) {
    TRaporNesnesi* r = Dizayner ? Dizayner->AktifRapor() : nullptr;
    return r && r->ClassName() == QLatin1String(Sinif) ? r : nullptr;
}

TRaporNesnesi* BandBul(TRaporNesnesi& Rapor, const QString& BandType) {
    for (const auto& b : Rapor.Children())
        if (b->Has(QStringLiteral("BandType")) && b->Get(QStringLiteral("BandType")) == BandType) return b.get();
    return nullptr;
}

} // namespace rapor
