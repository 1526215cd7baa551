#pragma once
// Windows metafiles (WMF, plain or placeable) rendered into an image.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace wmf {

// Whether the bytes begin like a metafile.
bool isMetafile(const QByteArray& data);
// The picture, or a null image with the reason in *error; a damaged file
// (records running past the end, no end record, absurd sizes) is refused
// before the renderer sees it.
QImage render(const QByteArray& data, QString* error = nullptr);

} // namespace wmf
