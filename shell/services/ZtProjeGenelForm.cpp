/*
 * Runs shared modal windows on behalf of other forms, giving them translated texts and button
 * pictures. The base class holds what SetComponent hands over and falls back to the program-wide
 * component; the derived class makes its two message windows at construction and the others on
 * demand. Callers reach it through ProjeGenelForm, which creates the single instance if none
 * exists.
 */
#include "shell/services/ZtProjeGenelForm.h"

#include "core/util/ZtImageList.h"
#include "platform/db/MemDataSet.h"
#include "shell/services/K_PGFFiltreCutomizeU.h"
#include "shell/services/K_PGFFiltreOzelKriterU.h"
#include "shell/services/K_PGFMesajU.h"
#include "shell/services/K_PGFTaskMenuU.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QMdiArea>

TZtProjeGenelForm* ZtProjeGenelForm1 = nullptr;

// ---- TZtProjeGenelFormBase ----

void TZtProjeGenelFormBase::SetComponent(TZtGenelCmp* AZtGenel, TZtImageList* AImageList, TZtAdConnection* ASirket_DB,
                                         int AIconIndexCANCEL, int AIconIndexOK) {
    // The cancel index comes before the OK index in the parameters. Both are plain ints, so the
    // compiler does not notice a swap.
    ZtGenel = AZtGenel;
    ImageList = AImageList;
    Sirket_DB = ASirket_DB;
    IconIndexCANCEL = AIconIndexCANCEL;
    IconIndexOK = AIconIndexOK;
}

TZtGenelCmp* TZtProjeGenelFormBase::Genel() const { return ZtGenel ? ZtGenel : ZtGenel1; }

QString TZtProjeGenelFormBase::Ceviri(const QString& Metin) const {
    TZtGenelCmp* g = Genel();
    return g ? g->_(Metin) : Metin;
}

void TZtProjeGenelFormBase::DugmeResmi(QWidget* Dugme, bool Tamam) const {
    auto* b = qobject_cast<QAbstractButton*>(Dugme);
    // A widget that is no button, a missing image list or an empty picture leaves the widget as it
    // was.
    if (!b || !ImageList) return;
    const QPixmap p = ImageList->Image(Tamam ? IconIndexOK : IconIndexCANCEL);
    if (!p.isNull()) b->setIcon(QIcon(p));
}

// ---- TZtProjeGenelForm ----

TZtProjeGenelForm::TZtProjeGenelForm(QObject* owner) : TZtProjeGenelFormBase(owner) {
    setObjectName(QStringLiteral("ZtProjeGenelForm1"));
    // The two message windows get no parent, so the destructor has to delete them.
    K_MesajF = new TK_PGFMesajF;
    K_MesajF->ZtPGF1 = this;
    K_MesajLVF = new TK_PGFMesajLVF;
    K_MesajLVF->ZtPGF1 = this;
}

TZtProjeGenelForm::~TZtProjeGenelForm() {
    delete K_MesajF;
    delete K_MesajLVF;
    // If the picker's caller has freed it already, the QPointer is null and this delete does
    // nothing.
    delete K_FiltreOzelKriterF.data();
    if (ZtProjeGenelForm1 == this) ZtProjeGenelForm1 = nullptr;
}

void TZtProjeGenelForm::UzunMesaj(const QString& Mesaj) {
    // a message hook that takes the text (a forced log-out, the tests) shows no window
    if (TZtGenelCmp* g = Genel(); g && g->FOnMessageHook) {
        bool kabul = false;
        int sonuc = 0;
        // The hook answers through kabul; while that stays false, the window opens as usual. The
        // value left in sonuc is not used.
        g->FOnMessageHook(kabul, mhtMesajBilgi, Mesaj, sonuc);
        if (kabul) return;
    }
    K_MesajF->MesajAyarla(Mesaj);
    K_MesajF->exec();
}

void TZtProjeGenelForm::CreateFiltreOzelKriterForm() {
    if (K_FiltreOzelKriterF) return;
    auto* f = new TK_PGFFiltreOzelKriterF;
    f->ZtPGF = this;
    if (TZtGenelCmp* g = Genel()) {
        g->ControlDilYukle(f);
        g->FieldToUnicode({&f->Liste_T});
    }
    DugmeResmi(f->ZtWinButton1, true);
    DugmeResmi(f->ZtWinButton2, false);
    K_FiltreOzelKriterF = f;
}

bool TZtProjeGenelForm::ExecuteFiltreCustomizeForm(QWidget* Control) {
    // The focus is read before the customiser runs, since the dialog takes the focus itself.
    if (!Control) Control = QApplication::focusWidget();
    TK_PGFFiltreCutomizeF f;
    f.ZtPGF = this;
    if (!f.KontrolAyarla(Control)) return false;
    if (TZtGenelCmp* g = Genel()) g->ControlDilYukle(&f);
    DugmeResmi(f.BtnTamam, true);
    DugmeResmi(f.BtnIptal, false);
    // The dialog lives on the stack; the QPointer turns null when it is destroyed on return, so it
    // is set only while the dialog exists.
    K_FiltreCustomizeF = &f;
    f.exec();
    return true;
}

void TZtProjeGenelForm::ExecuteTaskMenu() {
    TZtGenelCmp* g = Genel();
    QWidget* ana = g ? g->MainForm : nullptr;
    QMdiArea* alan = ana ? ana->findChild<QMdiArea*>() : nullptr;
    if (!alan || alan->subWindowList().size() < 2) return;
    TK_PGFTaskMenuF f(alan, ImageList);
    if (f.Pencereler.isEmpty()) return;
    TaskMenuF = &f;
    f.exec();
}

// The destructor clears the global pointer, so a call after the instance is gone makes a new one.
TZtProjeGenelForm& ProjeGenelForm() {
    // Made without a main window it lives until the process ends.
    if (!ZtProjeGenelForm1) ZtProjeGenelForm1 = new TZtProjeGenelForm;
    return *ZtProjeGenelForm1;
}

void UzunMesajGoster(const QString& Mesaj) { ProjeGenelForm().UzunMesaj(Mesaj); }
