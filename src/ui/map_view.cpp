#include "ui/map_view.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTransform>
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

// The image a raster painter draws into, when pixels written there land one-to-one at the
// widget's pixels moved by `offset`: a 32-bit image read as 0xffRRGGBB at device pixel ratio 1,
// and no transformation but a whole-pixel move. Null otherwise.
QImage* OneToOneTarget(QPainter& painter, QPoint& offset) {
  QPaintEngine* engine = painter.paintEngine();
  if (engine == nullptr || engine->type() != QPaintEngine::Raster) return nullptr;
  QPaintDevice* device = engine->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  const QImage::Format format = image->format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied) {
    return nullptr;
  }
  const QTransform t = painter.deviceTransform();
  if (image->devicePixelRatio() != 1.0 || t.type() > QTransform::TxTranslate) return nullptr;
  offset = QPoint(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
  if (QPointF(offset) != QPointF(t.dx(), t.dy())) return nullptr;
  return image;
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
  QPoint offset;
  if (QImage* target = OneToOneTarget(painter, offset)) {
    // The pixels go straight into the window's image, inside the part of it this paint owns.
    QRegion area = event->region().intersected(imageRect).translated(offset);
    const QRegion clip = painter.paintEngine()->systemClip();
    if (!clip.isEmpty()) area &= clip;
    area &= QRect(QPoint(0, 0), target->size());
    for (const QRect& r : area)
      ConvertRasterPartTo(*raster_, r.translated(-offset), *target, r.topLeft());
    return;
  }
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
