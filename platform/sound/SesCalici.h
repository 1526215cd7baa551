#pragma once
// Event sounds: one WAV file at a time on the default audio output. Without
// an audio device nothing is heard and nothing is reported.
#include <QObject>
#include <QString>

class QSoundEffect;

namespace platform {

class SesCalici : public QObject {
    Q_OBJECT
public:
    explicit SesCalici(QObject* parent = nullptr);
    ~SesCalici() override;
    // Stops what plays and starts File; false when it cannot be read.
    bool cal(const QString& File);
    void durdur();
    QString calinan() const;

private:
    QSoundEffect* efekt_;
};

} // namespace platform
