/*
 * Declares a ruler widget that holds an orientation, a scale and a start offset and repaints when
 * one of them is set.
 */
#pragma once
// A millimetre ruler: a mark every 5 units, a numbered mark every 10.
#include <QWidget>

namespace tasarim {

class TYORLRuler : public QWidget {
    Q_OBJECT
public:
    enum TYORLRulerOrientation { Vertical, Horizontal };
    explicit TYORLRuler(QWidget* parent = nullptr);

    TYORLRulerOrientation Orientation() const { return FOrientation; }
    void setOrientation(TYORLRulerOrientation o);
    double Faktor() const { return FFaktor; }
    void setFaktor(double f);
    int StatrtMM() const { return FStatrtMM; }
    void setStatrtMM(int s);
    QString About() const { return QStringLiteral("s1.01"); }
    static QString GetTanim();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TYORLRulerOrientation FOrientation = Vertical;
    // Pixels per unit: at 3.0 the numbered marks stand 30 pixels apart.
    double FFaktor = 3.0;
    // Added to pixel positions as it stands, not multiplied by FFaktor.
    int FStatrtMM = 0;
};

} // namespace tasarim
