/*
 * Stores an image as a small header and raw pixels, and reads it back from the resources without
 * decoding. readyIcon() loads a picture and its double-size twin through readyImage() and joins
 * them in one icon. Writer and reader must agree on header, pixel format and byte order, as
 * nothing in the data names them.
 */
#include "search/ready_icons_ui.h"

#include <QFile>
#include <QPixmap>
#include <QResource>

#include <cstdint>
#include <cstring>
#include <utility>

namespace navilot {

bool writeReadyImage(const QImage& image, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const std::uint32_t header[2] = {static_cast<std::uint32_t>(image.width()),
                                   static_cast<std::uint32_t>(image.height())};
  file.write(reinterpret_cast<const char*>(header), sizeof header);
  file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
  // QFile buffers what it is given, so a full disk may show only at the flush; success is judged
  // after it.
  return file.flush() && file.error() == QFileDevice::NoError;
}

QImage readyImage(const QString& path) {
  const QByteArray bytes = QResource(path).uncompressedData();
  std::uint32_t size[2] = {0, 0};
  if (static_cast<std::size_t>(bytes.size()) < sizeof size) return {};
  std::memcpy(size, bytes.constData(), sizeof size);
  const auto width = static_cast<int>(size[0]);
  const auto height = static_cast<int>(size[1]);
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // The size must match exactly: a 32 by 32 image needs 32 * 32 * 4 = 4096 bytes after the 8 of
  // the header, 4104 in all. This also keeps the copy below within both buffers.
  if (bytes.size() - static_cast<qsizetype>(sizeof size) != image.sizeInBytes()) return {};
  std::memcpy(image.bits(), bytes.constData() + sizeof size, static_cast<std::size_t>(image.sizeInBytes()));
  return image;
}

QIcon readyIcon(const char* name) {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(readyImage(QStringLiteral(":/icons/%1.argb32").arg(QLatin1String(name)))));
  QImage doubled = readyImage(QStringLiteral(":/icons/%1@2x.argb32").arg(QLatin1String(name)));
  // With a ratio of 2, a 64 pixel image counts as 32 units wide, so the icon treats it as the
  // sharper form of the same size.
  doubled.setDevicePixelRatio(2);
  icon.addPixmap(QPixmap::fromImage(std::move(doubled)));
  return icon;
}

}  // namespace navilot
