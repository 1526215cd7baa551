#include "accounts/forms/CariFormOrtak.h"

#include "company/BelgeAktarimi.h"
#include "company/KartYardim.h"
#include "core/general/ZtGenel.h"
#include "platform/AppException.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "ui/controls/ZtDBKontrol.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

namespace carif {

QString ayarMetni(const char* Ad) {
    if (!D_Genel) return {};
    TZtAdQuery& a = D_Genel->Ayar_Ds;
    if (!a.active()) a.open();
    const db::Field* f = a.findField(QLatin1String(Ad));
    return f ? f->asString() : QString();
}

QAction* eylem(QWidget* Form, const char* Ad, const char* Baslik, const QKeySequence& Tus, std::function<void()> Is) {
    const QString b = QString::fromUtf8(Baslik);
    auto* a = adli(new QAction(ZtGenel1 ? ZtGenel1->_(b) : b, Form), Ad);
    if (!Tus.isEmpty()) a->setShortcut(Tus);
    Form->addAction(a);
    QObject::connect(a, &QAction::triggered, Form, [Is = std::move(Is)] {
        platform::runAtBoundary([&] {
            Is();
            return true;
        });
    });
    return a;
}

VeriEylemleri veriEylemleri(QWidget* Form, std::function<db::DataSet*()> Ds, std::function<void()> OnceKaydet) {
    VeriEylemleri v{};
    v.Ekle = eylem(Form, "Ekle", "Ekle", QKeySequence(Qt::CTRL | Qt::Key_F2), [Ds] {
        if (auto* d = Ds(); d && d->active()) d->insert();
    });
    v.Sil = eylem(Form, "Sil", "Sil", QKeySequence(Qt::CTRL | Qt::Key_F3), [Ds] {
        if (auto* d = Ds(); d && d->active() && !d->isEmpty()) d->remove();
    });
    v.Kaydet = eylem(Form, "Kaydet", "Kaydet", QKeySequence(Qt::ALT | Qt::Key_F2), [Ds, OnceKaydet] {
        auto* d = Ds();
        if (!d || !d->editing()) return;
        if (OnceKaydet) OnceKaydet();
        // the focused control's pending text reaches its field first
        if (auto* k = dynamic_cast<TZtDBKontrol*>(QApplication::focusWidget()); k && k->FDataLink.isModified())
            k->FDataLink.updateRecord();
        if (d->editing()) d->post();
    });
    v.Iptal = eylem(Form, "Iptal", "Vazgeç", QKeySequence(Qt::Key_F3), [Ds] {
        if (auto* d = Ds(); d && d->editing()) d->cancel();
    });
    return v;
}

bool kapanabilir(db::DataSet& Ds) {
    if (!KapanisSorulur(Ds)) return true;
    const int c = ZtGenel1 ? ZtGenel1->MesajGosterONAY(mtFormClose) : mrNo;
    if (c == mrCancel) return false;
    if (c != mrYes) {
        Ds.cancel();
        return true;
    }
    return platform::runAtBoundary([&Ds] {
               Ds.post();
               return true;
           }) &&
           !Ds.editing();
}

void tekIslemde(db::DataSet& Hr, const std::function<void()>& Is) {
    TBelgeAktarimi tut(D_Genel->Lumora_DB);
    tut.Toplu({&Hr});
    try {
        Is();
        tut.Commit();
    } catch (...) {
        if (Hr.active() && Hr.editing()) Hr.cancel();
        tut.Rollback();
        throw;
    }
}

} // namespace carif
