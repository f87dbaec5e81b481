// The window's client surface: shows the retained image and reports the mouse in client pixels.
//
// The view owns no state of the program. It shows a RasterCanvas (TColor pixels, 0x00BBGGRR)
// one-to-one in logical pixels. A paint converts to Qt's 0xffRRGGBB only the part it is asked to
// paint, so showing a change costs the changed rectangle, not the window: straight into the
// window's image where that image takes the pixels one-to-one (a 32-bit image at device pixel
// ratio 1), else into a copy of its own that it then draws. The image is
// scaled by the device pixel ratio with nearest-neighbour sampling, so every map cell stays crisp
// on a high-DPI screen. Mouse positions are turned back into whole logical pixels (the program's
// client pixels) and handed to the callbacks; mouse tracking is on, so a move with no button held
// is reported as well. While the keyboard works the map (the view took the focus by Tab, or a
// cursor key was pressed, until the focus leaves or the mouse presses) the view draws the map's
// cursor over the image: a black and a white ring around the cursor's cell, seen on any colour of
// the map; a mouse user never sees it.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "canvas/raster_canvas.h"

namespace contournav {

class MapCursor;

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

  const RasterCanvas& Raster() const { return *raster_; }
  // The cursor to draw while the view has the focus (none: nullptr); it must outlive the view.
  void SetCursor(const MapCursor* cursor) { cursor_ = cursor; }
  // Whether the cursor is drawn now (see above); the window sets it as the keys are used.
  bool CursorShown() const { return cursorShown_; }
  void SetCursorShown(bool shown);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  const RasterCanvas* raster_;
  const MapCursor* cursor_ = nullptr;
  bool cursorShown_ = false;
  ButtonHandler down_;
  MoveHandler move_;
  ButtonHandler up_;
  // Format_RGB32 copy of the raster, brought up to date where a paint draws it (when the window's
  // image does not take the pixels directly)
  QImage shown_;
};

}  // namespace contournav
