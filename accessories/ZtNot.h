#pragma once
// Desk notes: one file per note in the notes folder and one small window per
// note on the owner form, with an alarm that brings the note up, blinks and
// plays a sound.
#include "shell/mainwindow/AksesuarArayuz.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <functional>

class TZtNot1F;
class TNotListeF;

class TZtNot : public TZtNotArayuz {
public:
    explicit TZtNot(QObject* Owner = nullptr);

    // The form that owns the note windows; every operation needs it.
    QWidget* ParentForm() const { return FParentForm; }
    void SetParentForm(QWidget* Value) { FParentForm = Value; }
    QString NotDizini() const { return FNotDizini; }
    void SetNotDizini(const QString& Dizin) override;
    bool Active() const { return FActive; }
    void SetActive(bool Value) override;
    int KontrolAraligi() const { return FKontrolTimerInt; }
    void SetKontrolAraligi(int Value);
    static QString About() { return QStringLiteral("s1.08"); }
    TZtGenelCmp* ZtGenel = nullptr;
    QString NotifySoundFile;
    // Replaceable sources: the random part of a new file name, the sound player.
    std::function<int()> Rastgele;
    std::function<void(const QString& Dosya)> SesCal;

    void NotlariYukle() override;
    void EskiNotKaydet(const QString& EskiDosya) override;
    void TumNotlariKaydet() override;
    void YeniNotEkle(TZTFormHeader* Header) override;
    void NotlariGizle() override;
    void NotlariGoster() override;
    void NotlariListele(TZTFormHeader* Header) override;
    static QString EncodeLineBreak(const QString& Value);
    static QString DecodeLineBreak(const QString& Value);

    // One run of the alarm check (the timer's tick).
    void Kontrol();
    // The note windows of the owner form.
    QList<TZtNot1F*> Pencereler() const;
    TZtNot1F* Pencere(const QString& Dosya) const;
    // Opens the entry form for the note of Dosya (empty: a new note); true
    // when it was saved.
    bool NotDuzenle(const QString& Dosya, TZTFormHeader* Header);
    QString Cevir(const char* Metin) const;
    TNotListeF* ListeForm() const { return FNotListeForm; }

private:
    void parentKontrol() const;
    TZtNot1F* pencereAc(const QString& Dosya);
    QString yeniDosya() const;
    bool FActive = false;
    QTimer FKontrolTimer;
    int FKontrolTimerInt = 30000;
    QString FNotDizini;
    QPointer<QWidget> FParentForm;
    TNotListeF* FNotListeForm = nullptr;  // open only while the list runs
};

// The note windows carry this tag.
inline constexpr int NotPencereTag = 115;
