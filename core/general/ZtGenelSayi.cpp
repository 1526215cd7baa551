// Rounding, amounts in words, date and text helpers of the general component:
// thin members over core/util that pass the component's translation,
// messages and interface language.
#include "core/general/ZtGenel.h"

#include "core/util/MathScript.h"
#include "core/util/MetinYardim.h"
#include "core/util/SayiYazi.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace {
// The returned function keeps the bare pointer, so it may not outlive the component. It suits the
// calls below, where it is built as an argument for a single call.
yardim::Ceviri ceviri(const TZtGenelCmp* g) {
    return [g](const QString& s) { return g->_(s); };
}
} // namespace

long double TZtGenelCmp::SayiYuvarla(long double GelSayi, long double Hassasiyet, TSayiYuvarlaDrmA YuvarlamaTuru) {
    // The :: is essential: the member has the same name and parameters, and would otherwise call
    // itself without end.
    return ::SayiYuvarla(GelSayi, Hassasiyet, YuvarlamaTuru);
}
long double TZtGenelCmp::KDVTutariHesapla(long double Matrah, long double KDVOrani, int Ondalik) {
    return yardim::KDVTutariHesapla(Matrah, KDVOrani, Ondalik);
}
long double TZtGenelCmp::TevkifatHesaplaAlis(long double KDVTutari, int Tev1, int Tev2, int Ondalik) {
    return yardim::TevkifatHesaplaAlis(KDVTutari, Tev1, Tev2, Ondalik);
}
long double TZtGenelCmp::TevkifatHesaplaSatis(long double KDVTutari, int Tev1, int Tev2, int Ondalik) {
    return yardim::TevkifatHesaplaSatis(KDVTutari, Tev1, Tev2, Ondalik);
}
// Both parts of the result come back through Tev1 and Tev2, as the method has no return value.
// Callers should give them a known value first.
void TZtGenelCmp::StringToTevkifat(const QString& Str, int& Tev1, int& Tev2) { yardim::StringToTevkifat(Str, Tev1, Tev2); }
QString TZtGenelCmp::BorcAlacakHesapla(long double Deg1, long double Deg2, int Ondalik, const QString& BorcStr,
                                       const QString& AlacakStr, const QString& SifirStr) const {
    // BorcStr, AlacakStr and SifirStr go through as given; ceviri(this) adds the component's own
    // translation, which is why this member can't do without an instance.
    return yardim::BorcAlacakHesapla(Deg1, Deg2, Ondalik, BorcStr, AlacakStr, SifirStr, ceviri(this));
}
long double TZtGenelCmp::ZtABS(long double Value, int Ondalik) { return yardim::ZtABS(Value, Ondalik); }
long double TZtGenelCmp::ZtMin(long double Value1, long double Value2, bool ZeroCnt) {
    return yardim::ZtMin(Value1, Value2, ZeroCnt);
}
long double TZtGenelCmp::ZtFrac(long double Value) { return yardim::ZtFrac(Value); }
QVariant TZtGenelCmp::ZtIfThenV(bool AValue, const QVariant& ATrue, const QVariant& AFalse) {
    return yardim::ZtIfThenV(AValue, ATrue, AFalse);
}
bool TZtGenelCmp::ZtIn(const QString& Value, const QStringList& Values) { return yardim::ZtIn(Value, Values); }

// Undoes the state a broken-off operation would leave behind, then aborts. An OnZtAbortFiltreBitir
// handler replaces FFormFiltreBitir completely, and ActionList reaches only that handler. A null
// Form skips the filter part, a null Ds the dataset part.
void TZtGenelCmp::ZtAbort(QWidget* Form, QWidget* ActionList, db::DataSet* Ds) {
    if (Form) {
        if (OnZtAbortFiltreBitir) OnZtAbortFiltreBitir(Form, ActionList);
        else FFormFiltreBitir(Form, nullptr); // the remembered actions are enabled again
    }
    // Disabling can be nested, so one enableControls() may not be enough. After two disabling
    // calls the loop runs twice, and the bound controls follow the dataset again.
    if (Ds)
        while (Ds->controlsDisabled()) Ds->enableControls();
    // Kept last, so that the form and the dataset are usable again before the operation is broken
    // off.
    db::Abort();
}

// A negative MSec returns at once, while 0 still waits one millisecond. On the application's
// thread timers, input and slots run during the wait, so the caller must expect its own data to
// have changed, or a second call to have begun, when this returns.
void TZtGenelCmp::ZtDelay(int MSec) {
    if (MSec < 0) return;
    // Waits while the application keeps handling its messages.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        QEventLoop loop;
        // The local loop is the receiver, so the timer can't fire into a loop that is already
        // gone. For an MSec of 100 it is set to 101.
        QTimer::singleShot(MSec + 1, &loop, &QEventLoop::quit);
        loop.exec();
    } else {
        // A worker thread has no messages of the window system to serve, and without an
        // application object there is no loop to run, so a plain sleep is enough.
        QThread::msleep(static_cast<unsigned long>(MSec) + 1);
    }
}

long double TZtGenelCmp::VarToFloat(const QVariant& Value, long double Default) {
    return yardim::VarToFloat(Value, Default);
}
int TZtGenelCmp::VarToInteger(const QVariant& Value, int Default) { return yardim::VarToInteger(Value, Default); }
qint64 TZtGenelCmp::VarToLargeint(const QVariant& Value, qint64 Default) { return yardim::VarToLargeint(Value, Default); }
void TZtGenelCmp::HassasiyetBul(QString& DispVar, QString& EditVar, qint16& DecimalVar, int BasamakSayisi) {
    yardim::HassasiyetBul(DispVar, EditVar, DecimalVar, BasamakSayisi);
}

// Copies number formats between datasets by field name, so the two may differ in field order and
// number. A field the target lacks is passed over.
void TZtGenelCmp::HassasiyetKopyala(db::DataSet& SourceDs, db::DataSet& DestDs) {
    for (int i = 0; i < SourceDs.fieldCount(); ++i) {
        const db::Field& f = SourceDs.field(i);
        // Only the source type is tested. A target field of the same name receives the formats
        // whatever its own type is.
        if (f.dataType() != db::FieldType::Float) continue;
        if (db::Field* d = DestDs.findField(f.name())) {
            d->displayFormat = f.displayFormat;
            d->editFormat = f.editFormat;
        }
    }
}

void TZtGenelCmp::JvCalcHassAyarla(const QList<QObject*>& Edits, int DecimalPlaces, const QString& DisplayFormat) {
    // A cast across to the interface, so edits of unrelated classes can share the list. Objects
    // that don't implement it, and null entries, give a null result and are skipped.
    for (QObject* o : Edits)
        if (auto* e = dynamic_cast<yardim::HassasiyetAlici*>(o)) e->setHassasiyet(DecimalPlaces, DisplayFormat);
}

QString TZtGenelCmp::SayiyiYaziyaCevir(long double Sayi, int ParaOran, const QString& ParaSimge,
                                       const QString& KurusSimge) const {
    // Passes the component's translation along. The Azr and Eng variants below take none, so the
    // interface language set in the component does not reach them.
    return yardim::SayiyiYaziyaCevir(Sayi, ParaOran, ParaSimge, KurusSimge, ceviri(this));
}
QString TZtGenelCmp::SayiyiYaziyaCevirAzr(long double Sayi, int ParaOran, const QString& ParaSimge,
                                          const QString& KurusSimge) {
    return yardim::SayiyiYaziyaCevirAzr(Sayi, ParaOran, ParaSimge, KurusSimge);
}
QString TZtGenelCmp::SayiyiYaziyaCevirEng(long double Sayi, int ParaOran, const QString& ParaSimge,
                                          const QString& KurusSimge) {
    return yardim::SayiyiYaziyaCevirEng(Sayi, ParaOran, ParaSimge, KurusSimge);
}
QString TZtGenelCmp::SureyiYaziyaCevir(int aSaniye) const { return yardim::SureyiYaziyaCevir(aSaniye, ceviri(this)); }

QString TZtGenelCmp::AnalizGunBul(int Analiz, const QDate& Tarih, QDate& YilSira) const {
    // YilSira is a second result, passed on by reference next to the returned text; what the
    // caller had in it may be replaced.
    return yardim::AnalizGunBul(Analiz, Tarih, YilSira, ceviri(this));
}
QString TZtGenelCmp::AnalizGunBulDB(const QString& Value) const { return yardim::AnalizGunBulDB(Value, ceviri(this)); }
long double TZtGenelCmp::KesisenSureExt(long double Baslangic1, long double Bitis1, long double Baslangic2,
                                        long double Bitis2) {
    return yardim::KesisenSureExt(Baslangic1, Bitis1, Baslangic2, Bitis2);
}
int TZtGenelCmp::KesisenSureInt(const QDateTime& Baslangic1, const QDateTime& Bitis1, const QDateTime& Baslangic2,
                                const QDateTime& Bitis2) {
    return yardim::KesisenSureInt(Baslangic1, Bitis1, Baslangic2, Bitis2);
}
bool TZtGenelCmp::IsNumeric(const QString& AValue) { return yardim::IsNumeric(AValue); }
bool TZtGenelCmp::StrToBoolean(const QString& Str, const QString& TrueStr, const QString& FalseStr, bool Default) {
    return yardim::StrToBoolean(Str, TrueStr, FalseStr, Default);
}
QString TZtGenelCmp::BooleanToStr(bool Bool, const QString& TrueStr, const QString& FalseStr) {
    return yardim::BooleanToStr(Bool, TrueStr, FalseStr);
}
int TZtGenelCmp::BooleanToInt(bool Bool, int TrueValue, int FalseValue) {
    return yardim::BooleanToInt(Bool, TrueValue, FalseValue);
}
bool TZtGenelCmp::IntToBoolean(int Bool, int TrueValue, int FalseValue, bool Default) {
    return yardim::IntToBoolean(Bool, TrueValue, FalseValue, Default);
}
bool TZtGenelCmp::StringEmpty(const QString& Text) { return yardim::StringEmpty(Text); }
QStringList TZtGenelCmp::SplitString(const QString& S, const QString& Delimiters) {
    return yardim::SplitString(S, Delimiters);
}
// Works on the caller's own list; copy it first if the old order is still needed.
void TZtGenelCmp::StringListExtendedSort(QStringList& SList) { yardim::StringListExtendedSort(SList); }
// The parameter is a reference to an array of exactly 100 strings, so a call with an array of
// another size does not compile.
void TZtGenelCmp::SetStringArrayYuz(QString (&Dizi)[100], const QStringList& Degerler, bool Temizle) {
    yardim::SetStringArrayYuz(Dizi, Degerler, Temizle);
}
QString TZtGenelCmp::AdSoyadAyir(const QString& Str, qint16 DonusTipi) { return yardim::AdSoyadAyir(Str, DonusTipi); }
QString TZtGenelCmp::StringGetPart(const QString& Value, const QString& BlockName) {
    return yardim::StringGetPart(Value, BlockName);
}
QString TZtGenelCmp::StringSetPart(const QString& OldValue, const QString& BlockName, const QString& BlockValue) {
    return yardim::StringSetPart(OldValue, BlockName, BlockValue);
}
QString TZtGenelCmp::StringDeletePart(const QString& Value, const QString& BlockName) {
    return yardim::StringDeletePart(Value, BlockName);
}
void TZtGenelCmp::StringSaveToFile(const QString& Str, const QString& FileName) {
    yardim::StringSaveToFile(Str, FileName);
}
bool TZtGenelCmp::CheckTCNoA(const QString& TCNo) { return yardim::CheckTCNoA(TCNo); }

// Only warns: there is no return value and no exception, so a caller that has to stop on a wrong
// number must ask CheckTCNoA itself.
void TZtGenelCmp::CheckTCNoB(const QString& TCNo, QWidget* Control) {
    // A blank number counts as not entered and passes. The interface language is asked last, and a
    // wrong number goes unreported outside the Turkish interface.
    if (TCNo.trimmed().isEmpty() || yardim::CheckTCNoA(TCNo) || !TurkceAraYuz()) return;
    // The focus is moved before the message appears, so the user is back in the field once it is
    // closed. Control may be null, and then only the message is shown.
    if (Control) SetFocus(Control);
    MesajBilgi(_(yardim::CheckTCNoMesaji()), MesajTipi, Control);   // "^M" becomes the line break
}

QString TZtGenelCmp::CepTelHarfDuzelt(const QString& AStr) { return yardim::CepTelHarfDuzelt(AStr); }
// The interface language goes along as a flag, so the same number can be judged differently after
// a language change.
QString TZtGenelCmp::CepTelKontrol(const QString& CepTel) const { return yardim::CepTelKontrol(CepTel, TurkceAraYuz()); }
QString TZtGenelCmp::CepTelKontrolInt(const QString& aCepTel, const QString& aUlkeKodu) {
    return yardim::CepTelKontrolInt(aCepTel, aUlkeKodu);
}
bool TZtGenelCmp::ValidateEMail(const QString& aMail) { return yardim::ValidateEMail(aMail); }
long double TZtGenelCmp::StringSearchScoreBase(const QString& aSourceStr, const QString& aSearchStr) {
    return yardim::StringSearchScoreBase(aSourceStr, aSearchStr);
}
void TZtGenelCmp::StringSearchScoreList(const QStringList& aSourceList, QStringList& aDestList,
                                        const QString& aSearchSt, long double aMinScore, int aFirstLine,
                                        QList<int>* kaynakSira) {
    yardim::StringSearchScoreList(aSourceList, aDestList, aSearchSt, aMinScore, aFirstLine, kaynakSira);
}

// The result travels through the field MathScriptDeger, not through a local variable. Calls on the
// same component therefore share it, and a nested call overwrites the value of the outer one.
long double TZtGenelCmp::ExecuteMathScript(const QString& AScript, long double ADefault) {
    // Set beforehand, so ADefault is what comes back if MathScriptSonuc leaves the field as it is.
    MathScriptDeger = ADefault;
    // The script is evaluated first, being the argument, and MathScriptSonuc then receives its
    // value. Messages from the script are shown by this component's MesajBilgi, so the lambda
    // needs the component alive during the call.
    MathScriptSonuc(yardim::ExecuteMathScript(
        AScript, ADefault, [this](const QString& m) { MesajBilgi(m, 1); }, ceviri(this)));
    // Reads the field, not the script's direct result, so what MathScriptSonuc stored is what
    // counts.
    return MathScriptDeger;
}
