#include "ui/map_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <bit>
#include <cmath>
#include <utility>

namespace contournav {

namespace {

// A TColor 0x00BBGGRR lies in memory as the bytes R, G, B, 0 on a little-endian host, which is
// QImage's byte-ordered RGBX8888: the raster is shown as it is, without a conversion pass.
static_assert(std::endian::native == std::endian::little,
              "the retained image is wrapped as byte-ordered RGBX");

// A logical position [Units: px, fractional] as the client pixel that contains it.
int ClientPixel(qreal v) {
  return static_cast<int>(std::floor(v));
}

}  // namespace

MapView::MapView(const RasterCanvas& raster, QWidget* parent) : QWidget(parent), raster_(raster) {
  setMouseTracking(true);
}

void MapView::SetMouseHandlers(ButtonHandler down, MoveHandler move, ButtonHandler up) {
  down_ = std::move(down);
  move_ = std::move(move);
  up_ = std::move(up);
}

QImage MapView::RetainedImage() const {
  const auto* bits = reinterpret_cast<const uchar*>(raster_.Pixels().data());
  return QImage(bits, raster_.Width(), raster_.Height(),
                static_cast<qsizetype>(raster_.Width()) * 4, QImage::Format_RGBX8888);
}

void MapView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // No smooth transform: at a device pixel ratio above 1 every client pixel becomes a block of
  // whole device pixels.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QRect imageRect(0, 0, raster_.Width(), raster_.Height());
  const QRect dirty = event->rect();
  if (!imageRect.contains(dirty)) {
    painter.fillRect(dirty, palette().color(QPalette::Button));
  }
  painter.drawImage(imageRect, RetainedImage());
}

void MapView::mousePressEvent(QMouseEvent* event) {
  if (down_) {
    down_(event->button(), ClientPixel(event->position().x()), ClientPixel(event->position().y()));
  }
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
  if (move_) {
    move_(event->buttons(), ClientPixel(event->position().x()), ClientPixel(event->position().y()));
  }
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
  if (up_) {
    up_(event->button(), ClientPixel(event->position().x()), ClientPixel(event->position().y()));
  }
}

}  // namespace contournav
