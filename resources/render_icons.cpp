// render_icons PICTURE.svg SIZE OUT OUT@2x
//
// Draws an SVG picture into a square image of SIZE pixels and one of twice that size for
// screens scaled by two, each written in the form that search/ready_icons_ui reads back.
// The build makes the toolbar's images with it.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

#include "search/ready_icons_ui.h"

namespace {

bool render(QSvgRenderer& svg, int size, const QString& out) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // Kept in proportion and centred, as an icon drawn from the SVG itself would be.
  QSizeF drawn = QSizeF(svg.defaultSize()).scaled(size, size, Qt::KeepAspectRatio);
  QPainter painter(&image);
  svg.render(&painter, QRectF(QPointF((size - drawn.width()) / 2, (size - drawn.height()) / 2), drawn));
  painter.end();
  return navilot::writeReadyImage(image, out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: render_icons PICTURE.svg SIZE OUT OUT@2x\n");
    return 2;
  }
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  const int size = std::atoi(argv[2]);
  if (!svg.isValid() || size <= 0) {
    std::fprintf(stderr, "render_icons: cannot draw %s at %s pixels\n", argv[1], argv[2]);
    return 1;
  }
  const bool ok =
      render(svg, size, QString::fromLocal8Bit(argv[3])) && render(svg, 2 * size, QString::fromLocal8Bit(argv[4]));
  return ok ? 0 : 1;
}
