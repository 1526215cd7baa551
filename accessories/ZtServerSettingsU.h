#pragma once
// The per-program settings text of the custom settings service, kept as
// "ServerSettings.ini". The file is replaced atomically, and only by a text
// answer within the bound; otherwise the old file stays.
#include <QObject>
#include <QStringList>

class TZtGenelCmp;

class TZtServerSettings : public QObject {
public:
    explicit TZtServerSettings(QObject* AOwner = nullptr) : QObject(AOwner) {}
    QString AnaPrgKodu;
    // The service's base address; empty: the setting "WEB_KULLANIM_ANALIZ".
    QString ServisAdresi;
    QString IniFileName;
    QStringList SonucList;
    // Binds the general component; an empty IniFileName becomes its settings
    // root + "Ini/ServerSettings.ini" (the folder made when missing).
    void SetComponent(TZtGenelCmp* ZtGenelCmp);
    // One request; Result is the answer's text (empty after a failure). True
    // when the file was replaced.
    bool Execute(QString& Result);

private:
    TZtGenelCmp* genel_ = nullptr;
};
