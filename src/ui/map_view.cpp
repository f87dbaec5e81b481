#include "ui/map_view.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <cstddef>
#include <utility>

#include "qt_image/raster_image.h"
#include "session/map_cursor.h"

namespace contournav {

namespace {

// A logical position [Units: px, fractional] as the client pixel that contains it.
int ClientPixel(qreal v) {
  return static_cast<int>(std::floor(v));
}

}  // namespace

MapView::MapView(const RasterCanvas& raster, QWidget* parent) : QWidget(parent), raster_(&raster) {
  setMouseTracking(true);
}

void MapView::SetMouseHandlers(ButtonHandler down, MoveHandler move, ButtonHandler up) {
  down_ = std::move(down);
  move_ = std::move(move);
  up_ = std::move(up);
}

void MapView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // No smooth transform: at a device pixel ratio above 1 every client pixel becomes a block of
  // whole device pixels.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QRect imageRect(0, 0, raster_->Width(), raster_->Height());
  const QRect dirty = event->rect();
  if (!imageRect.contains(dirty)) {
    painter.fillRect(dirty, palette().color(QPalette::Window));
  }
  // Only the part to paint is converted and drawn, so showing a stroke costs its own rectangle.
  const QRect part = dirty.intersected(imageRect);
  if (part.isEmpty()) return;
  ConvertRasterPart(*raster_, part, shown_);
  painter.drawImage(part, shown_, part);
  if (cursor_ != nullptr && cursorShown_) {
    const PixelRect cell = cursor_->CellRect();
    const QRect outer(cell.Left, cell.Top, cell.Width(), cell.Height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    // Two one-pixel rings inside the cell: black outside, white within.
    for (const auto& [ring, colour] :
         {std::pair{outer, QColor(Qt::black)},
          std::pair{outer.adjusted(1, 1, -1, -1), QColor(Qt::white)}}) {
      painter.fillRect(ring.x(), ring.y(), ring.width(), 1, colour);
      painter.fillRect(ring.x(), ring.bottom(), ring.width(), 1, colour);
      painter.fillRect(ring.x(), ring.y(), 1, ring.height(), colour);
      painter.fillRect(ring.right(), ring.y(), 1, ring.height(), colour);
    }
  }
}

void MapView::SetCursorShown(bool shown) {
  if (shown == cursorShown_ || cursor_ == nullptr) return;
  cursorShown_ = shown;
  const PixelRect cell = cursor_->CellRect();
  update(QRect(cell.Left, cell.Top, cell.Width(), cell.Height()));
}

void MapView::focusInEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) SetCursorShown(true);
  QWidget::focusInEvent(event);
}

void MapView::focusOutEvent(QFocusEvent* event) {
  SetCursorShown(false);
  QWidget::focusOutEvent(event);
}

void MapView::mousePressEvent(QMouseEvent* event) {
  SetCursorShown(false);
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
