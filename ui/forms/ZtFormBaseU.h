#pragma once
// The base of the program's module forms: a form prefix, a form state code with
// change notifications and two load flags. Form opening finds FormPrefix and
// FormDurumKodu through the property system, so any form publishing them is
// treated alike.
#include <QDialog>
#include <QString>

class QComboBox;
class TZtGenelCmp;

class TZtFormBaseF : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString FormPrefix READ FormPrefix WRITE SetFormPrefix)
    Q_PROPERTY(short FormDurumKodu READ FormDurumKodu WRITE SetFormDurumKodu)
    Q_PROPERTY(bool NesneOzellestirmeYuklendi MEMBER FNesneOzellestirmeYuklendi)
    // Set by form opening when it makes the form an MDI child.
    Q_PROPERTY(QObject* ZtGenelB READ ZtGenelBObject WRITE SetZtGenelBObject)
public:
    explicit TZtFormBaseF(QWidget* owner = nullptr);

    QString FormPrefix() const { return FFormPrefix; }
    // Stores and calls PrefixChange, also when the value is unchanged.
    void SetFormPrefix(const QString& Value);
    short FormDurumKodu() const { return FFormDurumKodu; }
    // Stores and calls DurumKoduChange only when the value differs.
    void SetFormDurumKodu(short Value);
    bool NesneOzellestirmeYuklendi() const { return FNesneOzellestirmeYuklendi; }

    // The component that made the form an MDI child; nil otherwise.
    TZtGenelCmp* ZtGenelB = nullptr;
    QObject* ZtGenelBObject() const;
    void SetZtGenelBObject(QObject* Value);
    bool ZtFormLoaded = false;

    // Runs from the constructor: state code -1, load flags cleared. The
    // constructor reaches only the base's DurumKoduChange; a derived form that
    // needs its own runs it again (the code then stays -1 and nothing fires).
    void FormCreate();
    // The sort combo of a list form ("ComboSIRA1", inside "FR_FilterSort1" when the form has it).
    QComboBox* GetComboSIRA() const;

    void setVisible(bool visible) override;

protected:
    virtual void DurumKoduChange() {}
    virtual void PrefixChange() {}
    // Window flags before the form is shown: the caption is removed when the
    // component that made it an MDI child fits forms without captions.
    virtual void CreateParams();

private:
    short FFormDurumKodu = 0;
    QString FFormPrefix;
    bool FNesneOzellestirmeYuklendi = false;
};
