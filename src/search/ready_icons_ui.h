#pragma once

// The toolbar's pictures and the window icon as the build leaves them: each drawn from
// its SVG into an image of its size and one of twice that size for screens scaled by
// two, each kept as it lies in memory (its width and its height, 32 bits each, then its
// premultiplied ARGB32 pixels), so that the start copies pixels instead of parsing and
// drawing SVG or decoding a picture format. The build's tool writes them, the main
// window reads them back from the resources.

#include <QIcon>
#include <QImage>
#include <QString>

namespace navilot {

// Writes `image` (premultiplied ARGB32) to `path` in that form; false when it could not.
bool writeReadyImage(const QImage& image, const QString& path);
// Reads an image of that form from the resource `path`; a null image when it is none.
QImage readyImage(const QString& path);
// The picture `name` with its double-size twin for scaled screens.
QIcon readyIcon(const char* name);

}  // namespace navilot
