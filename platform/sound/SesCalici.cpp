#include "platform/sound/SesCalici.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

SesCalici::SesCalici(QObject* parent) : QObject(parent), efekt_(new QSoundEffect(this)) {}

SesCalici::~SesCalici() = default;

bool SesCalici::cal(const QString& File) {
    efekt_->stop();
    if (!QFileInfo(File).isReadable()) return false;
    // a sound among the program's resources plays from there
    efekt_->setSource(File.startsWith(QLatin1String(":/")) ? QUrl(QStringLiteral("qrc") + File)
                                                           : QUrl::fromLocalFile(QFileInfo(File).absoluteFilePath()));
    // the effect loads on its own and plays once loaded
    efekt_->play();
    return efekt_->status() != QSoundEffect::Error;
}

void SesCalici::durdur() { efekt_->stop(); }

QString SesCalici::calinan() const {
    const QUrl u = efekt_->source();
    return u.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + u.path() : u.toLocalFile();
}

} // namespace platform
