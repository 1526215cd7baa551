#include "ui/forms/ZtFormBaseU.h"

#include "ui/forms/AcikFormlar.h"
#include "ui/forms/EkranaSigdir.h"

#include "core/general/ZtGenel.h"

#include <QComboBox>

TZtFormBaseF::TZtFormBaseF(QWidget* owner) : QDialog(owner) {
    resize(535, 397);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    FormCreate();
}

QObject* TZtFormBaseF::ZtGenelBObject() const { return ZtGenelB; }

void TZtFormBaseF::SetZtGenelBObject(QObject* Value) { ZtGenelB = dynamic_cast<TZtGenelCmp*>(Value); }

void TZtFormBaseF::FormCreate() {
    SetFormDurumKodu(-1);
    ZtFormLoaded = false;
    FNesneOzellestirmeYuklendi = false;
}

void TZtFormBaseF::SetFormDurumKodu(short Value) {
    if (Value == FFormDurumKodu) return;
    FFormDurumKodu = Value;
    DurumKoduChange();
}

void TZtFormBaseF::SetFormPrefix(const QString& Value) {
    FFormPrefix = Value;
    PrefixChange();
}

QComboBox* TZtFormBaseF::GetComboSIRA() const {
    auto named = [](QObject* in, const char* name) -> QObject* {
        for (QObject* o : TZtGenelCmp::OwnedComponents(in))
            if (o->objectName() == QLatin1String(name)) return o;
        return nullptr;
    };
    QObject* self = const_cast<TZtFormBaseF*>(this);
    QObject* frame = named(self, "FR_FilterSort1");
    return qobject_cast<QComboBox*>(named(frame ? frame : self, "ComboSIRA1"));
}

void TZtFormBaseF::CreateParams() {
    if (ZtGenelB && ZtGenelB->FormGosterimTipi == afgtSigdirBaslikGizle)
        setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) &
                       ~(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                         Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));
}

void TZtFormBaseF::setVisible(bool visible) {
    if (visible && !isVisible()) {
        acikform::Kaydet(this);
        CreateParams();
        ekran::Sigdir(*this);
    }
    QDialog::setVisible(visible);
}
