#pragma once
// An edit for a time of day, "hh:mm" or "hh:mm:ss"; the value 1.0 stands for
// no time. The text is normalised when the edit is left.
#include <QLineEdit>

enum TZtTimeFormat { AtfSSDD, AtfSSDDSS };

class TZtTimeEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TZtTimeEdit(QWidget* parent = nullptr);
    static QString About() { return QStringLiteral("s1.03"); }
    QString GetTanim() const;

    QChar TimeSeperator() const { return sep_; }
    QChar MaskChar() const { return maskChar_; }
    TZtTimeFormat TimeFormat() const { return format_; }
    void SetTimeSeperator(QChar c);
    void SetMaskChar(QChar c);
    void SetTimeFormat(TZtTimeFormat f);

    // A day fraction; 1.0 when the hour is blank.
    double Time() const;
    void SetTime(double Value);
    bool IsEmpty() const { return Time() == 1.0; }
    double GetDate() const { return IsEmpty() ? 0 : Time(); }
    // Completes half-typed fields and drops hours above 23 and minutes or seconds above 59.
    void Normalize();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
private:
    QString field(int pos) const;
    void applyMask();
    QChar sep_ = QLatin1Char(':');
    QChar maskChar_ = QLatin1Char('_');
    TZtTimeFormat format_ = AtfSSDD;
};
