#include "fuzz/session_check.h"

#include <memory>
#include <vector>

#include "canvas/map_render.h"
#include "canvas/raster_canvas.h"
#include "fuzz/invariants.h"
#include "fuzz/session_input.h"
#include "map/grid_map.h"
#include "map/map_file.h"
#include "nav/analysis.h"
#include "nav/route.h"
#include "precalc/contour.h"
#include "precalc/precalc.h"

namespace contournav::fuzz {
namespace {

// The window's client area, which its retained raster covers.
constexpr int kClientWidth = 800;
constexpr int kClientHeight = 590;

bool ValidTarget(const GridMap& map) {
  if (map.TargetX == -1) return true;
  return map.TargetX >= 0 && map.TargetX < kMapPx && map.TargetY >= 0 && map.TargetY < kMapPx;
}

constexpr int kMaxRasterPaints = 1;
constexpr int kMaxSaveLoads = 1;  // a save builds a 226584-byte image

// A canvas that draws nothing.
class DiscardCanvas final : public Canvas {
 public:
  void SetPenColor(TColor) override {}
  void SetBrushColor(TColor) override {}
  void FillRect(int, int, int, int) override {}
  void Rectangle(int, int, int, int) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void SetPixel(int, int, TColor) override {}
};

// The window's event handlers, reduced to what they do to the map and the raster. Message boxes
// are left out; the flags they would show are checked instead.
class Session {
 public:
  explicit Session(RasterCanvas& canvas) : map_(std::make_unique<GridMap>()), canvas_(canvas) {
    ResetMap(*map_);
  }

  std::string Run(std::span<const uint8_t> data) {
    SessionReader in(data);
    uint8_t op = 0;
    while (in.ReadU8(op)) {
      const auto event = static_cast<SessionEvent>(op & 7);
      const auto flags = static_cast<uint8_t>(op >> 3);
      if (event == kStampNear || event == kStampFar) {
        if (!ReadStamp(in, event, flags)) break;
        continue;
      }
      if (++heavy_ > kMaxHeavyEvents) break;
      bool complete = true;
      std::string failure = Handle(in, event, flags, complete);
      if (!complete) break;
      if (failure.empty()) failure = CheckRingAndStates(*map_);
      if (!failure.empty()) return failure;
    }
    return CheckRingAndStates(*map_);
  }

 private:
  // Reads a stamp's operands and stamps; false when they are cut off.
  bool ReadStamp(SessionReader& in, SessionEvent event, uint8_t flags) {
    if (event == kStampNear) {
      uint8_t x = 0, y = 0;
      if (!in.ReadU8(x) || !in.ReadU8(y)) return false;
      Stamp(x % kNearCellRange - kNearCellOffset, y % kNearCellRange - kNearCellOffset, flags);
      return true;
    }
    int32_t x = 0, y = 0;
    if (!in.ReadI32(x) || !in.ReadI32(y)) return false;
    Stamp(x, y, flags);
    return true;
  }

  // Every event but a stamp. `complete` turns false when the event's operands are cut off.
  std::string Handle(SessionReader& in, SessionEvent event, uint8_t flags, bool& complete) {
    switch (event) {
      case kRightClick:
      case kLeftClick: {
        uint16_t px = 0, py = 0;
        complete = in.ReadU16(px) && in.ReadU16(py);
        if (!complete) return {};
        return event == kRightClick ? RightClick(DecodePixel(px), DecodePixel(py))
                                    : LeftClick(DecodePixel(px), DecodePixel(py), flags);
      }
      case kModeMove:
        return ModeMove();
      case kModeDraw:
        if (!drawMode_) {  // checking the radio button that is already checked raises nothing
          drawMode_ = true;
          Paint();
        }
        return {};
      case kNewMap:
        return NewMap();
      default:
        if ((flags & kFlagSaveLoad) == 0) {
          Paint();
          return {};
        }
        return ++saveLoads_ <= kMaxSaveLoads ? SaveLoad() : std::string();
    }
  }

  // A left press or a drag in draw mode; the repaint after it is left out: it changes nothing
  // but pixels, and the next repaint draws the same map.
  void Stamp(int32_t x, int32_t y, uint8_t flags) {
    if (!drawMode_) return;
    StampBrush(*map_, x, y, (flags & 15) % 11 + 1, (flags & kFlagBrushWall) == 0);
  }

  // Where a repaint draws: the raster for the first repaint of a session and for the first after
  // each new target (its cross may lie anywhere), else nowhere. Every repaint still runs
  // DrawMap, which also clears the marks; filling 800 x 590 pixels under the sanitizers costs
  // milliseconds and tells nothing new after the first time.
  Canvas& PaintCanvas() {
    if (rasterPaints_ >= kMaxRasterPaints && !targetMoved_) return discard_;
    ++rasterPaints_;
    targetMoved_ = false;
    return canvas_;
  }

  void Paint() { DrawMap(*map_, PaintCanvas(), MapOrigin, MapOrigin); }

  std::string ModeMove() {
    if (!drawMode_) return {};  // already checked: the radio button raises nothing
    bool entered = false;
    std::string failure = SwitchToMoveMode(*map_, PaintCanvas(), entered);
    drawMode_ = !entered;
    return failure;
  }

  std::string NewMap() {
    if (!drawMode_) return {};
    ResetMap(*map_);
    Paint();
    if (map_->TargetX != -1 || map_->TargetY != -1) return "new map kept a target";
    return {};
  }

  std::string RightClick(int32_t px, int32_t py) {
    if (drawMode_) return {};
    map_->TargetX = px;
    map_->TargetY = py;
    targetMoved_ = true;
    Paint();
    return {};
  }

  std::string LeftClick(int32_t px, int32_t py, uint8_t flags) {
    if (drawMode_ || ++walks_ > kMaxWalks) return {};
    Paint();
    if (flags & kFlagAnalyse) {
      const std::optional<int32_t> angle =
          AnalysePlace(*map_, canvas_, MapOrigin, MapOrigin, px, py);
      if (angle && (*angle < 0 || *angle > 65535)) return "analysis angle out of range";
      return {};
    }
    const int32_t steps =
        WalkRoute(*map_, px, py,
                  RouteDrawing{canvas_, MapOrigin, MapOrigin, (flags & kFlagShowSlices) != 0})
            .Steps;
    if (steps < 0 || steps > kRouteStepLimit) {
      return "route of " + std::to_string(steps) + " steps";
    }
    if (canvas_.Width() != kClientWidth || canvas_.Height() != kClientHeight) {
      return "the raster changed its size";
    }
    return {};
  }

  // Save, then Load in draw mode; in move mode the image is only read back into a scratch map.
  // A map the window made always loads back (unless its target is one the window cannot set),
  // and loading it back changes nothing.
  std::string SaveLoad() {
    const std::vector<uint8_t> image = EncodeMapImage(*map_);
    if (image.size() != kMapFileSize) return "saved image of " + std::to_string(image.size());
    const auto before = std::make_unique<GridMap>(*map_);
    std::unique_ptr<GridMap> scratch;
    if (!drawMode_) scratch = std::make_unique<GridMap>(*map_);
    GridMap& into = drawMode_ ? *map_ : *scratch;
    const LoadResult result = DecodeMapImage(image, into);
    const LoadResult expected = ValidTarget(*before) ? LoadResult::Loaded : LoadResult::BadTarget;
    if (result != expected) {
      return "a saved map loads back with result " + std::to_string(static_cast<int>(result));
    }
    if (!SameState(*before, into)) return "save and load changed the state";
    if (drawMode_ && result == LoadResult::Loaded) Paint();
    return {};
  }

  std::unique_ptr<GridMap> map_;
  RasterCanvas& canvas_;
  DiscardCanvas discard_;
  bool drawMode_ = true;
  int rasterPaints_ = 0;
  bool targetMoved_ = false;
  int heavy_ = 0;
  int walks_ = 0;
  int saveLoads_ = 0;
};

}  // namespace

std::string SwitchToMoveMode(GridMap& map, Canvas& canvas, bool& entered) {
  entered = false;
  const auto before = std::make_unique<GridMap>(map);
  const Connectivity result = CheckSimplyConnected(map);
  if (std::string walls = CheckSameWalls(*before, map); !walls.empty()) {
    return "connectivity check: " + walls;
  }
  if (!map.MarksPending) return "connectivity check left MarksPending clear";
  bool anyFree = false;
  for (const auto& column : before->Map) {
    for (uint8_t state : column) anyFree = anyFree || (state & 1) != 0;
  }
  const bool expectPass = anyFree && ReferenceSimplyConnected(*before);
  if ((result == Connectivity::AllWalls) == anyFree) return "all-walls verdict is wrong";
  if ((result == Connectivity::Passes) != expectPass) {
    return "connectivity verdict differs from the reference";
  }
  if (result == Connectivity::Passes) {
    map.ContourLength = 0;
    TraceContour(map);
    if (std::string walls = CheckSameWalls(*before, map); !walls.empty()) {
      return "pre-calculation: " + walls;
    }
    if (std::string pre = CheckPrecalculated(map); !pre.empty()) return "pre-calculation: " + pre;
    entered = true;
  } else if (result == Connectivity::AllWalls) {
    if (std::string marks = CheckNoMarks(map); !marks.empty()) return "all walls: " + marks;
  } else {
    DrawMap(map, canvas, MapOrigin, MapOrigin);  // shows the marks
    ClearPendingMarks(map);
    if (std::string marks = CheckNoMarks(map); !marks.empty()) {
      return "after the paint of a refused map: " + marks;
    }
    if (map.MarksPending) return "the paint left MarksPending set";
  }
  DrawMap(map, canvas, MapOrigin, MapOrigin);
  return {};
}

std::string RunSession(std::span<const uint8_t> data) {
  static RasterCanvas canvas(kClientWidth, kClientHeight);
  Session session(canvas);
  return session.Run(data);
}

}  // namespace contournav::fuzz
