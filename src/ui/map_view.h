// The window's client surface: shows the retained image and reports the mouse in client pixels.
//
// The view owns no state of the program. It shows a RasterCanvas (TColor pixels, 0x00BBGGRR,
// converted to Qt's 0xffRRGGBB once per paint, not per drawing) one-to-one in logical pixels,
// scaled by the device pixel ratio with nearest-neighbour sampling, so every map cell stays crisp
// on a high-DPI screen. Mouse positions are turned back into whole logical pixels (the program's
// client pixels) and handed to the callbacks; mouse tracking is on, so a move with no button held
// is reported as well.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "canvas/raster_canvas.h"

namespace contournav {

class MapView : public QWidget {
  Q_OBJECT

 public:
  // Button and client position [Units: logical px] of a press or release.
  using ButtonHandler = std::function<void(Qt::MouseButton button, int x, int y)>;
  // Buttons held during a move and the client position [Units: logical px].
  using MoveHandler = std::function<void(Qt::MouseButtons buttons, int x, int y)>;

  // Shows `raster`, which must outlive the view and keep its size.
  explicit MapView(const RasterCanvas& raster, QWidget* parent = nullptr);

  void SetMouseHandlers(ButtonHandler down, MoveHandler move, ButtonHandler up);

  // The retained image as the user sees it, converted from the raster's current pixels.
  const QImage& RetainedImage();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  const RasterCanvas& raster_;
  ButtonHandler down_;
  MoveHandler move_;
  ButtonHandler up_;
  QImage shown_;  // Format_RGB32 copy of the raster, refreshed at every paint
};

}  // namespace contournav
