#include "accessories/ZtCalcMotor.h"

#include <cmath>

double TZtCalcMotor::Deger() const {
    QString s = Text;
    return s.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

QString TZtCalcMotor::Bicimle(const QString& Ham) {
    if (Ham == QLatin1String("0") || Ham == QLatin1String("Hata")) return Ham;
    QString s = Ham, isaret;
    if (s.startsWith(QLatin1Char('-'))) {
        isaret = QStringLiteral("-");
        s.remove(0, 1);
    }
    const qsizetype v = s.indexOf(QLatin1Char(','));
    QString tam = v < 0 ? s : s.left(v);
    const QString kesir = v < 0 ? QString() : s.mid(v);
    for (qsizetype i = tam.size() - 3; i > 0; i -= 3) tam.insert(i, QLatin1Char('.'));
    return isaret + tam + kesir;
}

QString TZtCalcMotor::SonucYaz(double Deger) {
    if (Deger == 0) Deger = 0;  // no "-0"
    QString s = QString::number(Deger, 'g', 15);
    if (s.contains(QLatin1Char('e'))) s = QString::number(Deger, 'f', 15);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s.left(EnUzun);
}

void TZtCalcMotor::yeniden() {
    if (Durum == IslemYapildi) {
        Text = QStringLiteral("0");
        Durum = Yaziyor;
    }
}

void TZtCalcMotor::Rakam(QChar Digit) {
    if (Durum == Hatali) return;
    yeniden();
    ata(Text == QLatin1String("0") ? QString(Digit) : Text + Digit);
}

void TZtCalcMotor::Virgul() {
    if (Durum == Hatali) return;
    yeniden();
    if (!Text.contains(QLatin1Char(','))) ata(Text + QLatin1Char(','));
}

void TZtCalcMotor::GeriSil() {
    if (Durum == Hatali) return;
    yeniden();
    if (Gosterim().size() > 1)
        ata(Text.chopped(1));
    else
        Text = QStringLiteral("0");
    if (Text.isEmpty() || Text == QLatin1String("-")) Text = QStringLiteral("0");
}

void TZtCalcMotor::Karekok() {
    if (Durum == Hatali) return;
    ata(SonucYaz(std::sqrt(Deger())));
}

void TZtCalcMotor::Islem(QChar Key) {
    if (Durum == Hatali) return;
    if (Durum == Yaziyor) {
        double sag = Deger();
        if (Key == QLatin1Char('%')) {
            if (Op == QLatin1Char('*') || Op == QLatin1Char('/'))
                sag = sag / 100;
            else if (Op == QLatin1Char('+') || Op == QLatin1Char('-'))
                sag = OldValue * sag / 100;
            ata(SonucYaz(sag));
            sag = Deger();
        }
        const QString solS = SonucYaz(OldValue), sagS = Text;
        double sonuc = sag;
        QString isaret;
        if (Op == QLatin1Char('+')) sonuc = OldValue + sag, isaret = QStringLiteral(" + ");
        else if (Op == QLatin1Char('-')) sonuc = OldValue - sag, isaret = QStringLiteral(" - ");
        else if (Op == QLatin1Char('*')) sonuc = OldValue * sag, isaret = QStringLiteral(" * ");
        else if (Op == QLatin1Char('/')) {
            if (sag == 0) {
                Text = QStringLiteral("Hata");
                Durum = Hatali;
                Op = Key;
                return;
            }
            sonuc = OldValue / sag, isaret = QStringLiteral(" / ");
        }
        if (!isaret.isEmpty()) {
            ata(SonucYaz(sonuc));
            Serit << Bicimle(solS) + isaret + Bicimle(sagS) + QStringLiteral(" = ") + Gosterim();
        }
    }
    Op = Key;
    OldValue = Deger();
    Durum = IslemYapildi;
    if (ClipBoardCopy && PanoyaKopyala) PanoyaKopyala(Text);
}

bool TZtCalcMotor::Esc() {
    if (Gosterim() == QLatin1String("0")) return true;
    HepsiniSifirla();
    return false;
}

void TZtCalcMotor::Sil() {
    if (Durum == Hatali) return;
    Text = QStringLiteral("0");
}

void TZtCalcMotor::HepsiniSifirla() {
    Text = QStringLiteral("0");
    OldValue = 0;
    Op = QChar();
    Durum = Yaziyor;
    Serit.clear();
}

void TZtCalcMotor::HafizaEkle() {
    if (Durum == Hatali) return;
    Hafiza += Deger();
    HafizaVar = true;
}

void TZtCalcMotor::HafizaCikar() {
    if (Durum == Hatali) return;
    Hafiza -= Deger();
    HafizaVar = true;
}

void TZtCalcMotor::HafizaGoster() {
    if (Durum == Hatali) return;
    ata(SonucYaz(Hafiza));
    Durum = Yaziyor;
}

void TZtCalcMotor::HafizaSifirla() {
    if (Durum == Hatali) return;
    Hafiza = 0;
    HafizaVar = false;
}
