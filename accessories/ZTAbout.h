#pragma once
// The about box component: the program's name and version, an optional
// warning and further staff lines, shown modally.
#include "shell/mainwindow/AksesuarArayuz.h"

#include <QStringList>
#include <functional>

class TAboutF;

class TZTAbout : public TZTAboutArayuz {
public:
    explicit TZTAbout(QObject* Owner = nullptr);

    QString ProgramName, ProgramVersion, UyariMetni, Caption;
    QStringList Team;
    static QString About() { return QStringLiteral("s1.04"); }
    TZtGenelCmp* ZtGenel = nullptr;
    // The two web addresses of the box (the help items' settings).
    QString WebAdresi1, WebAdresi2;

    void Execute();
    void Goster(const QString& Caption, const QString& ProgramName, TZtGenelCmp* Genel) override;
};
