#pragma once
// Pictures saved as GIF files (giflib), 256 colours at most.
#include <QImage>
#include <QString>

namespace gifyaz {

// Writes Resim to Dosya; throws std::runtime_error naming the file on failure.
void Yaz(const QImage& Resim, const QString& Dosya);

} // namespace gifyaz
