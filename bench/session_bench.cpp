// Painting through the editing session: one mouse move of a drag with the largest brush, end to
// end: the stamp, the redraw of the image and the hand-over of what changed to the view, whose
// cost here is converting the changed rectangle to the window's 0xffRRGGBB format (what the
// view's paint of it does). Goal: under 0.5 ms of CPU per event.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "canvas/color.h"
#include "maps/map_kinds.h"
#include "precalc/precalc.h"
#include "session/editing_session.h"

namespace contournav {
namespace {

constexpr int kWidth = EditingSession::kClientWidth;
constexpr int kHeight = EditingSession::kClientHeight;

// A session in draw mode holding a pre-calculated maze with a target, as after a Load: the map
// shows boundary lines and the cross while it is painted over.
std::unique_ptr<EditingSession> LoadedSession() {
  auto map = std::make_unique<GridMap>(maps::Maze(7));
  Precalculate(*map);
  map->TargetX = 271;
  map->TargetY = 300;
  auto session = std::make_unique<EditingSession>(0xF0F0F0);
  session->ReplaceMap(*map);
  return session;
}

// What the view does with the image after an event: takes the rectangle that changed and
// converts those pixels into its shown frame, as its paint of that rectangle does.
void HandToView(EditingSession& session, std::vector<uint32_t>& frame) {
  const PixelRect changed = session.TakeChangedRect();
  const TColor* source = session.Image().Pixels().data();
  for (int y = changed.Top; y < changed.Bottom; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * kWidth;
    for (int x = changed.Left; x < changed.Right; ++x) {
      frame[row + static_cast<std::size_t>(x)] =
          0xff000000u | TColorToRgb(source[row + static_cast<std::size_t>(x)]);
    }
  }
}

// The mouse path: rows of positions `stepCells` cells apart across the map, one row of cells
// below the other 11 cells apart; at the end of the path the brush turns from space to wall or
// back, so that every event paints over cells that change.
class DragPath {
 public:
  explicit DragPath(int stepCells) : step_(stepCells) {}
  int X() const { return MapOrigin + CellPx * cellX_ + 3; }
  int Y() const { return MapOrigin + CellPx * cellY_ + 3; }
  // Moves on; true when the path starts again.
  bool Advance() {
    cellX_ += step_;
    if (cellX_ <= 66) return false;
    cellX_ = 1;
    cellY_ += 11;
    if (cellY_ <= 66) return false;
    cellY_ = 6;
    return true;
  }

 private:
  int step_;
  int cellX_ = 1;
  int cellY_ = 6;
};

// Argument: cells between successive mouse positions (1: a slow drag, 11: a fast one, every
// event on cells the brush has not covered yet).
void BM_PaintDragEvent(benchmark::State& state) {
  const auto session = LoadedSession();
  std::vector<uint32_t> frame(static_cast<std::size_t>(kWidth) * kHeight);
  bool wall = false;
  session->SetBrush(EditingSession::kMaxBrushSize, wall);
  DragPath path(static_cast<int>(state.range(0)));
  session->Press(MouseButton::Left, path.X(), path.Y());
  for (auto _ : state) {
    if (path.Advance()) {
      wall = !wall;
      session->SetBrush(EditingSession::kMaxBrushSize, wall);
    }
    session->Move(true, path.X(), path.Y());
    HandToView(*session, frame);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PaintDragEvent)->Arg(1)->Arg(11)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace contournav
