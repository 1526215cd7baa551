#pragma once
// The tools menu of outside programs: fixed entries and the user's own, kept
// in two record files and rebuilt into a menu.
#include "accessories/ZtAraclarKayit.h"
#include "shell/mainwindow/AksesuarArayuz.h"

#include <QList>
#include <QMenu>
#include <QPointer>

class QAction;
#include "core/util/ZtImageList.h"

class TZtAraclar : public TZtAraclarArayuz {
public:
    explicit TZtAraclar(QObject* Owner = nullptr);

    QString SbtFileName, TnmFileName;
    TAraclarItems Sabitler, Tanimlar;
    int DefaultItemIndex = -1;
    TZtGenelCmp* ZtGenel = nullptr;
    QMenu* MenuItem() const { return FMenuItem; }
    void SetMenuItem(QMenu* Menu) override { FMenuItem = Menu; }
    TZtImageList* ImageList() const { return FImageList; }
    void SetImageList(TZtImageList* Value) { FImageList = Value; }

    void SetDosyalar(const QString& Sbt, const QString& Tnm) override {
        SbtFileName = Sbt;
        TnmFileName = Tnm;
    }
    void AraclarYukle() override;
    void MenuDuzenle(TZTFormHeader* Header) override;
    // Writes both files (a blank name is skipped).
    void DosyalariYaz();
    QString SabitDosya(int ItemNo) const override;
    QString TanimDosya(int ItemNo) const override;
    // The menu entries of the last rebuild.
    QList<QAction*> Girdiler() const;
    QString Cevir(const QString& Metin) const;

private:
    void dosyaOku(const QString& Dosya, bool Sabit);
    QPointer<QMenu> FMenuItem;
    QPointer<TZtImageList> FImageList;
    QList<QPointer<QAction>> girdiler_;
};
