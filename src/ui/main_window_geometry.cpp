// The main window's place and size. The settings keep the window's client top-left (below the
// frame, which is not known before the window is shown) and the client area's size; both are set
// back as such, so a place comes back where it was whatever the frame. A kept value is used only
// when every number in it is one a screen can have, and the window is then fitted to the
// available part of its screen, frame and docks included, in 64-bit arithmetic.
#include <QDockWidget>
#include <QGuiApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QShowEvent>
#include <QTimer>
#include <QVariant>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "ui/main_window.h"
#include "ui/map_editor.h"
#include "ui/settings_keys.h"

namespace contournav {
namespace {

// [Units: px] No screen has a coordinate or a size beyond this: a kept value that does is ignored.
constexpr int64_t kPlausibleLimit = int64_t{1} << 20;
// [Units: px] The widest frame side a kept value may give.
constexpr int kPlausibleFrameSide = 200;
// [Units: px] The least of the client area a screen too small for all of it still shows.
constexpr int kLeastClientSide = 120;
// [Units: px] The outer position of a first run's window.
constexpr QPoint kFirstPlace(192, 107);

QSize ClientSize() {
  return {MapEditor::kClientWidth, MapEditor::kClientHeight};
}

bool Plausible(int64_t value) {
  return -kPlausibleLimit <= value && value <= kPlausibleLimit;
}

// The kept client top-left and client area size, or nothing when `value` is no rectangle or holds
// numbers no screen has. QRect::width() of a crafted rectangle overflows: its edges are read.
std::optional<QRect> KeptGeometry(const QVariant& value) {
  if (value.typeId() != QMetaType::QRect) return std::nullopt;
  const QRect kept = value.toRect();
  const int64_t width = int64_t{kept.right()} - kept.left() + 1;
  const int64_t height = int64_t{kept.bottom()} - kept.top() + 1;
  if (!Plausible(kept.left()) || !Plausible(kept.top()) || width < 1 || height < 1 ||
      width > kPlausibleLimit || height > kPlausibleLimit) {
    return std::nullopt;
  }
  return kept;
}

// The frame's widths kept, or none when they are not four plausible numbers.
QMargins KeptFrameMargins(const QVariant& value) {
  const QVariantList sides = value.toList();
  if (sides.size() != 4) return {};
  int side[4] = {};
  for (int i = 0; i < 4; ++i) {
    bool number = false;
    side[i] = sides[i].toInt(&number);
    if (!number || side[i] < 0 || side[i] > kPlausibleFrameSide) return {};
  }
  return {side[0], side[1], side[2], side[3]};
}

// One axis of `rect` fitted into the room's: no longer than the room, starting inside it.
std::pair<int, int> FitSpan(int64_t start, int64_t length, int64_t roomStart, int64_t roomLength) {
  const int64_t size = std::clamp<int64_t>(length, 1, std::max<int64_t>(roomLength, 1));
  const int64_t last = std::max(roomStart, roomStart + roomLength - size);
  return {static_cast<int>(std::clamp(start, roomStart, last)), static_cast<int>(size)};
}

QRect FitInside(const QRect& rect, const QRect& room) {
  const auto [x, width] = FitSpan(rect.x(), rect.width(), room.x(), room.width());
  const auto [y, height] = FitSpan(rect.y(), rect.height(), room.y(), room.height());
  return {x, y, width, height};
}

}  // namespace

QScrollArea* MainWindow::CreateClientArea() {
  // Frameless and without focus of its own: while the window has room, the client area lies
  // below the menu bar exactly as it would without it, and the keys go where they went.
  clientArea_ = new QScrollArea;
  clientArea_->setObjectName(QStringLiteral("ClientScrollArea"));
  clientArea_->setFrameShape(QFrame::NoFrame);
  clientArea_->setFocusPolicy(Qt::NoFocus);
  clientArea_->setWidgetResizable(true);
  editor_->setMinimumSize(ClientSize());
  clientArea_->setWidget(editor_);
  return clientArea_;
}

void MainWindow::RestoreGeometry() {
  const std::optional<QRect> kept = KeptGeometry(settings_->value(kGeometryKey));
  clientSize_ = kept ? kept->size().expandedTo(ClientSize()) : ClientSize();
  layout()->activate();
  const QSize window = size() - clientArea_->size() + clientSize_;
  if (kept) {
    setGeometry(QRect(kept->topLeft(), window));
  } else {
    move(kFirstPlace);  // the outer position, frame included
    resize(window);
  }
  KeepOnScreen();
}

void MainWindow::SaveGeometry() {
  settings_->setValue(kGeometryKey, QRect(geometry().topLeft(), clientSize_));
  const QMargins frame = FrameMargins();
  settings_->setValue(kFrameMarginsKey,
                      QVariantList{frame.left(), frame.top(), frame.right(), frame.bottom()});
}

QMargins MainWindow::FrameMargins() const {
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  const QMargins known(client.left() - frame.left(), client.top() - frame.top(),
                       frame.right() - client.right(), frame.bottom() - client.bottom());
  // Until the window system tells the frame, the last one seen stands in for it.
  return known.isNull() ? KeptFrameMargins(settings_->value(kFrameMarginsKey)) : known;
}

QRect MainWindow::FitClientAreaToScreen() {
  const QScreen* screen = QGuiApplication::screenAt(geometry().center());
  if (screen == nullptr && windowHandle() != nullptr) screen = windowHandle()->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  const QRect room = screen->availableGeometry();
  layout()->activate();
  // The menu bar and the docks keep their sizes; the client area's scroll area gets the rest.
  const QSize beside = size() - clientArea_->size();
  const QSize fits = room.size().shrunkBy(FrameMargins()) - beside;
  clientArea_->setMinimumSize(
      ClientSize().boundedTo(fits).expandedTo(QSize(kLeastClientSide, kLeastClientSide)));
  layout()->activate();
  return room;
}

void MainWindow::KeepOnScreen() {
  const QRect room = FitClientAreaToScreen();
  if (room.isEmpty()) return;
  const QMargins frame = FrameMargins();
  const QRect placed = FitInside(geometry().marginsAdded(frame), room).marginsRemoved(frame);
  if (placed != geometry()) setGeometry(placed);
}

void MainWindow::SettleLater() {
  settling_ = true;
  QTimer::singleShot(0, this, [this] {
    ResizeClient(clientSize_);
    KeepOnScreen();
    settling_ = false;
  });
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Once shown, the frame is known: the window is placed again, frame included.
  if (settling_ && !event->spontaneous()) SettleLater();
  // On another screen the client area's scroll area may get more or less of it; the window is
  // not moved, as the user may be dragging it there.
  connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::FitClientAreaToScreen,
          Qt::UniqueConnection);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The layout has placed the client area already: this is the size the user gave it.
  if (!settling_) clientSize_ = clientArea_->size().expandedTo(ClientSize());
}

void MainWindow::ResizeClient(QSize size) {
  layout()->activate();
  resize(this->size() + size - clientArea_->size());
}

}  // namespace contournav
