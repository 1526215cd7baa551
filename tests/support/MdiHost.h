#pragma once
// A host main window with an MDI area, and forms opened into it through the
// general component's form-opening routine.
#include "core/general/ZtFormClass.h"
#include "core/general/ZtGenel.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <memory>

namespace testmdi {

struct Host {
    Host() {
        main = std::make_unique<QMainWindow>();
        area = new QMdiArea;
        main->setCentralWidget(area);
        main->resize(1000, 700);
        main->show();
        genel.MainForm = main.get();
        genel.LoginUserName = QStringLiteral("TEST");
    }
    ~Host() {
        for (QMdiSubWindow* s : area->subWindowList()) delete s;
        main.reset();
    }
    // Opens a new copy of T (state code Code) and shows it.
    template <class T> T* open(short Code = -1) {
        QWidget* f = nullptr;
        genel.FormGoster(ZtFormClassOf<T>(), f, true, true, {}, {}, nullptr, false, false, nullptr, Code);
        if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget())) sub->show();
        else f->show();
        settle();
        return qobject_cast<T*>(f);
    }
    static void settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    TZtGenelCmp genel;
    std::unique_ptr<QMainWindow> main;
    QMdiArea* area = nullptr;
};

// A form with a header; its close can be refused or kept hidden.
class HeaderForm : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit HeaderForm(QWidget* owner = nullptr) : TZtFormBaseF(owner) {
        setObjectName(QStringLiteral("HeaderForm"));
        header = new TZTFormHeader(this);
        header->setObjectName(QStringLiteral("ZtFormHeader1"));
        header->SetTitle(QStringLiteral("Başlıklı Form"));
        resize(300, 200);
    }
    TZTFormHeader* header;
    bool refuse = false;
    int closes = 0; // close events the form's own handler saw

protected:
    void closeEvent(QCloseEvent* e) override {
        ++closes;
        if (refuse) e->ignore();
        else TZtFormBaseF::closeEvent(e);
    }
};

} // namespace testmdi
