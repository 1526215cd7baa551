#pragma once
// The key machine of the desk calculator: the entry, the left operand, the
// pending operator, the memory and the tape, without a window.
#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>

class TZtCalcMotor {
public:
    enum Durumlar { Yaziyor = 0, IslemYapildi = 1, Hatali = 2 };
    static constexpr int EnUzun = 15;

    QString Text = QStringLiteral("0");  // the entry, "," as decimal separator
    double OldValue = 0;
    QChar Op;  // none, '+', '-', '*', '/', '%' or '=' (Enter)
    int Durum = Yaziyor;
    double Hafiza = 0;
    bool HafizaVar = false;  // the memory label reads "Memory"
    QStringList Serit;       // the tape
    bool ClipBoardCopy = true;
    std::function<void(const QString&)> PanoyaKopyala;

    void Rakam(QChar Digit);
    void Virgul();
    void GeriSil();
    void Karekok();
    // '+', '-', '*', '/', '%' and '=' (Enter).
    void Islem(QChar Key);
    // True when the display read "0": the window closes.
    bool Esc();
    void Sil();            // Delete: the entry becomes "0"
    void HepsiniSifirla(); // Shift+Delete
    void HafizaEkle();
    void HafizaCikar();
    void HafizaGoster();
    void HafizaSifirla();

    double Deger() const;
    QString Gosterim() const { return Bicimle(Text); }
    // The raw text with the integer digits grouped by "." in threes.
    static QString Bicimle(const QString& Ham);
    // A result in raw form: 15 significant digits, no trailing zeros, at most 15 characters.
    static QString SonucYaz(double Deger);

private:
    void yeniden();  // the restart after an operator
    void ata(const QString& Ham) { Text = Ham.left(EnUzun); }
};
