/*
 * Copies the component's fields into a modal box at the moment Execute runs, so they must be set
 * first; Goster sets only the caption, name and translator before taking the same path.
 */
#include "accessories/ZTAbout.h"

#include "accessories/AboutU.h"
#include "core/general/ZtGenel.h"

#include <QLabel>
#include <QListWidget>

TZTAbout::TZTAbout(QObject* Owner) : TZTAboutArayuz(Owner) {}

void TZTAbout::Execute() {
    TAboutF f(qobject_cast<QWidget*>(parent()));
    f.LblProgram->setText(ProgramName);
    f.LblVersiyon->setText(ProgramVersion);
    // An empty warning leaves the form's own label text in place.
    if (!UyariMetni.isEmpty()) f.LblUyari->setText(UyariMetni);
    f.setWindowTitle(Caption);
    f.ListEkip->addItems(Team);
    f.LblWeb1->setText(WebAdresi1);
    f.LblWeb2->setText(WebAdresi2);
    TZtGenelCmp* g = ZtGenel;
    f.Ac = [g](const QString& a) {
        if (g) g->WebTo(a);
    };
    if (ZtGenel) ZtGenel->ControlDilYukle(&f);
    f.exec();
}

void TZTAbout::Goster(const QString& Caption_, const QString& ProgramName_, TZtGenelCmp* Genel) {
    Caption = Caption_;
    ProgramName = ProgramName_;
    ZtGenel = Genel;
    Execute();
}
