#pragma once
// The skin of every form, kept per computer in "Skin_<computer>.ini" of the
// settings folder (section "SKIN"). The internal skin "Topaz (internal)" is a
// palette and style sheet of ours; the others are the Qt styles and the
// ".qss" files of the skin folder. Hue and saturation shift the palette;
// the window animations are opacity fades; shadowed borders are only kept.
#include <QObject>
#include <QPalette>
#include <QString>
#include <QStringList>

class TZtGenelCmp;

class TsSkinManagerZT : public QObject {
    Q_OBJECT
public:
    explicit TsSkinManagerZT(QObject* owner = nullptr);
    ~TsSkinManagerZT() override;

    static QString DahiliTema() { return QStringLiteral("Topaz (internal)"); }
    // "Skins" below the program folder.
    static QString VarsayilanDizin();

    bool DefaultActive = false;
    TZtGenelCmp* ZtGenel = nullptr;

    bool Active() const { return active_; }
    void SetActive(bool v);
    QString SkinName() const { return name_; }
    void SetSkinName(const QString& v);
    QString SkinDirectory() const { return dir_; }
    void SetSkinDirectory(const QString& v) { dir_ = v; }
    int Hue() const { return hue_; }
    void SetHue(int v);
    int Saturation() const { return sat_; }
    void SetSaturation(int v);
    bool WindowAnimation() const { return anim_; }
    void SetWindowAnimation(bool v);
    bool ExtendedBorders() const { return borders_; }
    void SetExtendedBorders(bool v) { borders_ = v; }

    QString IniDizini() const { return ini_; }
    // Stores the folder and loads the settings at once.
    void SetIniDizini(const QString& v);
    QString AyarDosyasi() const;
    void AyarYukle();
    // The seven keys, as the settings form's "Tamam" writes them.
    void AyarKaydet();
    // The skins there are: the internal one, the Qt styles, the ".qss" files.
    QStringList SkinNames() const;
    // The settings form, modal.
    void Customize();
    // The palette of the internal skin shifted by hue and saturation.
    QPalette TemaPaleti() const;

private:
    void uygula();
    bool eventFilter(QObject* o, QEvent* e) override;
    bool active_ = false, anim_ = false, borders_ = false;
    QString name_, dir_, ini_;
    int hue_ = 0, sat_ = 0;
    QPalette eskiPalet_;
    QString eskiStil_;
    bool kaydedildi_ = false;
};
