#include "shell/desktop/ZtProjeKisayolForm.h"
#include "core/general/ZtGenel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/desktop/K_AKFKisayolFormU.h"
#include "shell/desktop/K_PKFKisayolCubugu2U.h"
#include "shell/desktop/K_PKFKisayolCubuguDesktop2U.h"
#include "shell/desktop/K_PKFKisayolU.h"

#include <QComboBox>
#include <QMenuBar>

const QStringList& TK_PKFGenelF::KisayolMetinleri() {
    static const QStringList metinler = [] {
        QStringList r{QStringLiteral("Yok")};
        for (const char* on : {"Ctrl+", "Alt+", "Ctrl+Alt+"})
            for (char c = 'A'; c <= 'Z'; ++c) r << QLatin1String(on) + QLatin1Char(c);
        const auto fTuslari = [&r](const char* on) {
            for (int i = 1; i <= 12; ++i) r << QLatin1String(on) + QStringLiteral("F%1").arg(i);
        };
        fTuslari("");
        fTuslari("Ctrl+");
        for (int i = 1; i <= 10; ++i) r << QStringLiteral("Ctrl+%1").arg(i % 10);
        fTuslari("Alt+");
        fTuslari("Shift+");
        fTuslari("Shift+Ctrl+");
        for (const char* t : {"PgDn", "Ctrl+PgDn", "PgUp", "Ctrl+PgUp", "Home", "Ctrl+Home", "End", "Ctrl+End", "Esc",
                              "Enter", "Ctrl+Space", "Shift+Space", "Alt+Space"})
            r << QLatin1String(t);
        return r;
    }();
    return metinler;
}

TK_PKFGenelF::TK_PKFGenelF() {
    setObjectName(QStringLiteral("K_PKFGenelF"));
    ComboKisayol = new QComboBox(this);
    ComboKisayol->setObjectName(QStringLiteral("ComboKisayol"));
    ComboKisayol->addItems(KisayolMetinleri());
    Makro_T.name = QStringLiteral("Makro_T");
    Makro_T.addField(QStringLiteral("NAME"), db::FieldType::String, 100);
    Makro_T.addField(QStringLiteral("CAPTION"), db::FieldType::WideString, 100);
    Makro_T.addField(QStringLiteral("MAKRO_ADI"), db::FieldType::WideString, 50);
    Makro_T.addField(QStringLiteral("SPDBTN_CAPTION"), db::FieldType::WideString, 10);
    Makro_T.open();
}

TZtProjeKisayolFormBase::TZtProjeKisayolFormBase(QObject* owner) : QObject(owner), K_PKFGenelF(new TK_PKFGenelF) {}

TZtProjeKisayolFormBase::~TZtProjeKisayolFormBase() { delete K_PKFGenelF; }

void TZtProjeKisayolFormBase::SetComponent(TZtGenelCmp* AZtGenel, TZtImageList* AImageList, int AIconKapatIndex,
                                           int AKisayolImageIndex, QMenuBar* AMainMenu, QAction* ABenimMenumItem) {
    ZtGenel = AZtGenel;
    ImageList = AImageList;
    IconKapatIndex = AIconKapatIndex;
    KisayolImageIndex = AKisayolImageIndex;
    MainMenu = AMainMenu;
    BenimMenumItem = ABenimMenumItem;
}

TZtProjeKisayolForm::TZtProjeKisayolForm(QObject* owner) : TZtProjeKisayolFormBase(owner) {
    setObjectName(QStringLiteral("ZtPKF"));
    TZtGenelCmp::KisayolFormlari = [](QObject* o) {
        auto* pkf = qobject_cast<TZtProjeKisayolForm*>(o);
        return pkf ? pkf->Formlar() : QList<QWidget*>();
    };
}

TZtProjeKisayolForm::~TZtProjeKisayolForm() { TZtGenelCmp::KisayolFormlari = nullptr; }

QList<QWidget*> TZtProjeKisayolForm::Formlar() const {
    QList<QWidget*> r;
    for (QWidget* w : {K_KisayolFormF.data(), K_KisayolF.data(), K_MakroTanimF.data(), K_MakroBulF.data(),
                       K_KisayolCubuguF.data(), static_cast<QWidget*>(K_KisayolCubugu2F.data()),
                       K_KisayolCubuguDeskF.data(), static_cast<QWidget*>(K_KisayolCubuguDesk2F.data()),
                       K_BenimMenumF.data()})
        if (w) r << w;
    return r;
}

void TZtProjeKisayolForm::ExecuteKisayolFom(TActionList* ActionKS) {
    QWidget* owner = MainMenu ? MainMenu->window() : nullptr;
    auto* f = new TK_AKFKisayolFormF(owner, this, ActionKS);
    K_KisayolFormF = f;
    if (ZtGenel) ZtGenel->ControlDilYukle(f);
    f->exec();
    delete f;
    K_KisayolFormF = nullptr;
}

void TZtProjeKisayolForm::ExecuteKisayolAyarForm() {
    QWidget* owner = MainMenu ? MainMenu->window() : nullptr;
    auto* f = new TK_PKFKisayolF(owner, this);
    K_KisayolF = f;
    if (ZtGenel) ZtGenel->ControlDilYukle(f);
    f->exec();
    delete f;
    K_KisayolF = nullptr;
}

TZtProjeKisayolForm* TZtProjeKisayolForm::Bul() {
    return AnaF ? AnaF->findChild<TZtProjeKisayolForm*>(QStringLiteral("ZtPKF"), Qt::FindDirectChildrenOnly) : nullptr;
}
