#include "fuzz/invariants.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "canvas/decision_overlay.h"
#include "canvas/map_render.h"
#include "canvas/raster_canvas.h"
#include "canvas/trace_drawing.h"
#include "nav/step_explanation.h"
#include "session/client_area.h"
#include "session/route_player.h"

namespace contournav::fuzz {
namespace {

std::string CellText(int x, int y) {
  return "cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// The nearest wall cell straight north, south, west and east of every cell, by one sweep per
// direction; -1 where the sweep meets none (only off the ring of an unchecked map). Beside them,
// which cells are walls: the checks read every cell's kind several times, and a plain array read
// costs a fraction of IsFree's bounds test per read.
struct NearestWalls {
  bool Walls[MapSize][MapSize];
  int N[MapSize][MapSize], S[MapSize][MapSize], W[MapSize][MapSize], E[MapSize][MapSize];

  void Sweep(const GridMap& map) {
    for (int x = 0; x < MapSize; ++x) {
      for (int y = 0; y < MapSize; ++y) Walls[x][y] = map.CellStates[x][y] == csWall;
    }
    for (int a = 0; a < MapSize; ++a) {
      int north = -1, west = -1;
      for (int b = 0; b < MapSize; ++b) {
        N[a][b] = north;  // column a, row b
        if (Walls[a][b]) north = b;
        W[b][a] = west;  // row a, column b
        if (Walls[b][a]) west = b;
      }
      int south = -1, east = -1;
      for (int b = MapSize - 1; b >= 0; --b) {
        S[a][b] = south;
        if (Walls[a][b]) south = b;
        E[b][a] = east;
        if (Walls[b][a]) east = b;
      }
    }
  }

  static bool InGrid(int side, int x, int y) { return x >= 0 && x < side && y >= 0 && y < side; }
};

// A filled corner slot names a wall cell strictly in the slot's quadrant (sx, sy are the signs of
// the direction from the cell to the corner's wall cell).
bool CornerSlotSound(const NearestWalls& walls, int x, int y, CornerCell corner, int sx, int sy) {
  if (corner.X == -1) return true;
  if (!NearestWalls::InGrid(MapSize, corner.X, corner.Y) || !walls.Walls[corner.X][corner.Y]) {
    return false;
  }
  return (corner.X - x) * sx > 0 && (corner.Y - y) * sy > 0;
}

// CheckCell's verdict without its texts: no array on the stack, which AddressSanitizer would
// fence anew for each of the 4624 cells of every check.
bool CellSound(const GridMap& map, const NearestWalls& nearest, int x, int y) {
  const TCellSlices& c = map.CellSlices[x][y];
  if (nearest.Walls[x][y]) {
    return c.WallN == -1 && c.WallS == -1 && c.WallW == -1 && c.WallE == -1 && c.CornerSE.X == -1 &&
           c.CornerSE.Y == -1 && c.CornerSW.X == -1 && c.CornerSW.Y == -1 && c.CornerNE.X == -1 &&
           c.CornerNE.Y == -1 && c.CornerNW.X == -1 && c.CornerNW.Y == -1;
  }
  const auto nearestIs = [](int16_t coord, int expected) {
    return expected != -1 && coord == expected;
  };
  return nearestIs(c.WallN, nearest.N[x][y]) && nearestIs(c.WallS, nearest.S[x][y]) &&
         nearestIs(c.WallW, nearest.W[x][y]) && nearestIs(c.WallE, nearest.E[x][y]) &&
         CornerSlotSound(nearest, x, y, c.CornerSE, 1, 1) &&
         CornerSlotSound(nearest, x, y, c.CornerSW, -1, 1) &&
         CornerSlotSound(nearest, x, y, c.CornerNE, 1, -1) &&
         CornerSlotSound(nearest, x, y, c.CornerNW, -1, -1);
}

// The first violation of the cell's records, named.
std::string CheckCell(const GridMap& map, const NearestWalls& nearest, int x, int y) {
  const TCellSlices& c = map.CellSlices[x][y];
  const int16_t coords[12] = {c.WallN,      c.WallS,      c.WallW,      c.WallE,
                              c.CornerSE.X, c.CornerSE.Y, c.CornerSW.X, c.CornerSW.Y,
                              c.CornerNE.X, c.CornerNE.Y, c.CornerNW.X, c.CornerNW.Y};
  if (nearest.Walls[x][y]) {
    for (int k = 0; k < 12; ++k) {
      if (coords[k] != -1) {
        return CellText(x, y) + " is a wall but field " + std::to_string(k) + " holds " +
               std::to_string(coords[k]);
      }
    }
    return {};
  }
  const int expected[4] = {nearest.N[x][y], nearest.S[x][y], nearest.W[x][y], nearest.E[x][y]};
  static constexpr const char* kNames[4] = {"WallN", "WallS", "WallW", "WallE"};
  for (int k = 0; k < 4; ++k) {
    if (coords[k] != expected[k] || expected[k] == -1) {
      return CellText(x, y) + ": " + kNames[k] + " is " + std::to_string(coords[k]) +
             ", the nearest wall is " + std::to_string(expected[k]);
    }
  }
  if (!CornerSlotSound(nearest, x, y, c.CornerSE, 1, 1) ||
      !CornerSlotSound(nearest, x, y, c.CornerSW, -1, 1) ||
      !CornerSlotSound(nearest, x, y, c.CornerNE, 1, -1) ||
      !CornerSlotSound(nearest, x, y, c.CornerNW, -1, -1)) {
    return CellText(x, y) + ": a corner slot names no wall in its quadrant";
  }
  return {};
}

}  // namespace

std::string CheckPrecalculated(const GridMap& map) {
  if (std::string marks = CheckNoMarks(map); !marks.empty()) return marks;
  // Kept for the process: 74 KB, a fresh mapping per check under AddressSanitizer.
  static const std::unique_ptr<NearestWalls> nearest = std::make_unique<NearestWalls>();
  nearest->Sweep(map);
  int32_t edges = 0;
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (!CellSound(map, *nearest, x, y)) return CheckCell(map, *nearest, x, y);
      const bool wall = nearest->Walls[x][y];
      if (x + 1 < MapSize && wall != nearest->Walls[x + 1][y]) ++edges;
      if (y + 1 < MapSize && wall != nearest->Walls[x][y + 1]) ++edges;
    }
  }
  if (map.ContourLength != edges) {
    return "ContourLength " + std::to_string(map.ContourLength) + " but the map has " +
           std::to_string(edges) + " boundary edges";
  }
  return {};
}

bool SameState(const GridMap& a, const GridMap& b) {
  return a.CellStates == b.CellStates && a.CellSlices == b.CellSlices && a.TargetX == b.TargetX &&
         a.TargetY == b.TargetY && a.ContourLength == b.ContourLength &&
         a.MarksPending == b.MarksPending;
}

bool SameMapAndTarget(const GridMap& a, const GridMap& b) {
  return a.CellStates == b.CellStates && a.CellSlices == b.CellSlices && a.TargetX == b.TargetX &&
         a.TargetY == b.TargetY;
}

CellStateCopy::CellStateCopy(const GridMap& map) {
  std::memcpy(CellStates, map.CellStates.Data(), sizeof CellStates);
}

bool AnyFree(const CellStateCopy& cells) {
  for (const auto& column : cells.CellStates) {
    for (uint8_t state : column) {
      if ((state & 1) != 0) return true;
    }
  }
  return false;
}

bool ReferenceSimplyConnected(const CellStateCopy& map) {
  bool seen[MapSize][MapSize] = {};
  int pieces[2] = {0, 0};  // wall pieces, free pieces
  std::vector<std::array<int, 2>> queue;
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (seen[x][y]) continue;
      const int kind = map.CellStates[x][y] & 1;
      ++pieces[kind];
      seen[x][y] = true;
      queue.assign(1, {x, y});
      while (!queue.empty()) {
        const auto [cx, cy] = queue.back();
        queue.pop_back();
        static constexpr int kDx[4] = {-1, 1, 0, 0};
        static constexpr int kDy[4] = {0, 0, -1, 1};
        for (int d = 0; d < 4; ++d) {
          const int nx = cx + kDx[d];
          const int ny = cy + kDy[d];
          if (nx < 0 || nx >= MapSize || ny < 0 || ny >= MapSize || seen[nx][ny] ||
              (map.CellStates[nx][ny] & 1) != kind)
            continue;
          seen[nx][ny] = true;
          queue.push_back({nx, ny});
        }
      }
    }
  }
  return pieces[0] == 1 && pieces[1] == 1;
}

std::string CheckRingAndStates(const GridMap& map) {
  // Most maps pass: one pass over the states without a branch per cell, then the ring; the
  // cell by cell search below names the first violation.
  const uint8_t* states = map.CellStates.Data();
  const std::size_t count = map.CellStates.Count();  // read once: a byte may alias the grid's
  uint8_t beyond = 0;
  for (std::size_t i = 0; i < count; ++i) beyond |= static_cast<uint8_t>(states[i] >> 2);
  if (beyond == 0 && CheckRing(map).empty()) return {};
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      const uint8_t state = map.CellStates[x][y];
      if (state > csSpaceMark) return CellText(x, y) + " holds state " + std::to_string(state);
      const bool ring = x == 0 || y == 0 || x == MapSize - 1 || y == MapSize - 1;
      if (ring && state != csWall && state != csWallMark) {
        return CellText(x, y) + " on the outer ring is free";
      }
    }
  }
  return {};
}

std::string CheckRing(const GridMap& map) {
  for (int a = 0; a < MapSize; ++a) {
    const int last = MapSize - 1;
    const std::pair<int, int> ring[4] = {{a, 0}, {a, last}, {0, a}, {last, a}};
    for (const auto& [x, y] : ring) {
      if ((map.CellStates[x][y] & 1) != 0) return CellText(x, y) + " on the outer ring is free";
    }
  }
  return {};
}

std::string CheckNoMarks(const GridMap& map) {
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (map.CellStates[x][y] > csSpace) {
        return CellText(x, y) + " still holds mark " + std::to_string(map.CellStates[x][y]);
      }
    }
  }
  return {};
}

std::string CheckSameWalls(const CellStateCopy& before, const GridMap& after) {
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if ((before.CellStates[x][y] & 1) != (after.CellStates[x][y] & 1)) {
        return CellText(x, y) + " changed between wall and free";
      }
    }
  }
  return {};
}

namespace {

// The buffers given back, freed at exit.
struct SpareMaps {
  static constexpr std::size_t kCapacity = 4;
  std::array<GridMap*, kCapacity> Maps{};
  std::size_t Count = 0;
  ~SpareMaps() {
    for (std::size_t i = 0; i < Count; ++i) delete Maps[i];
  }
};

SpareMaps& Spares() {
  static SpareMaps spares;
  return spares;
}

}  // namespace

void GiveBackMap::operator()(GridMap* map) const {
  SpareMaps& spares = Spares();
  if (spares.Count < SpareMaps::kCapacity) {
    spares.Maps[spares.Count++] = map;
  } else {
    delete map;
  }
}

MapCopy CopyMap(const GridMap& map) {
  SpareMaps& spares = Spares();
  if (spares.Count == 0) return MapCopy(new GridMap(map));
  GridMap* copy = spares.Maps[--spares.Count];
  *copy = map;
  return MapCopy(copy);
}

DocumentState::DocumentState(const EditingSession& session)
    : File(session.DocumentFile()),
      Map(CopyMap(session.Map())),
      Unsaved(session.HasUnsavedWork()),
      UndoSteps(session.UndoSteps()),
      RedoSteps(session.RedoSteps()),
      DrawMode(session.DrawMode()) {}

std::string CheckDocumentUnchanged(const DocumentState& before, const EditingSession& after) {
  if (after.DocumentFile() != before.File) {
    return "the map file changed from " + before.File.value_or("(none)").string() + " to " +
           after.DocumentFile().value_or("(none)").string();
  }
  if (!SameState(*before.Map, after.Map())) return "the map changed";
  if (after.HasUnsavedWork() != before.Unsaved) return "the unsaved mark changed";
  if (after.UndoSteps() != before.UndoSteps || after.RedoSteps() != before.RedoSteps) {
    return "the undo history went from " + std::to_string(before.UndoSteps) + " + " +
           std::to_string(before.RedoSteps) + " to " + std::to_string(after.UndoSteps()) + " + " +
           std::to_string(after.RedoSteps()) + " steps";
  }
  if (after.DrawMode() != before.DrawMode) return "the mode changed";
  return {};
}

namespace {

// The walk's picture at the last step, drawn afresh: the map on the window's background (the
// colour of the image's corner, which nothing but the background covers), the whole route, then
// the overlay.
void DrawWalkAtLastStep(const EditingSession& session, RasterCanvas& expected) {
  const RasterCanvas& image = session.Image();
  const RoutePlayer& player = session.Player();
  if (expected.Width() != image.Width() || expected.Height() != image.Height()) {
    expected = RasterCanvas(image.Width(), image.Height());
  }
  expected.SetBrushColor(image.Pixel(0, 0));
  expected.FillRect(0, 0, image.Width(), image.Height());
  DrawMap(session.Map(), expected, MapOrigin, MapOrigin);
  const RouteTrace& trace = player.Trace();
  DrawTraceSteps(trace, expected, player.Style(), 0, trace.DecisionCount());
  const TracePoint p = trace.PositionAt(player.LastStep());
  StepExplanation marker;  // a walk cut by the step limit marks the position only
  marker.X = p.X;
  marker.Y = p.Y;
  DrawDecisionOverlay(
      expected, MapOrigin, MapOrigin,
      player.LastStep() < trace.DecisionCount() ? ExplainStep(session.Map(), p.X, p.Y) : marker);
}

// The buffer of the last picture drawn, and the checker that drew it.
struct LastStepPicture {
  RasterCanvas Pixels{0, 0};
  const LastStepCheck* Owner = nullptr;
};

LastStepPicture& KeptPicture() {
  static LastStepPicture picture;
  return picture;
}

}  // namespace

std::string CheckPlayerAtLastStep(const EditingSession& session) {
  return LastStepCheck().Check(session);
}

std::string LastStepCheck::Check(const EditingSession& session) {
  const RoutePlayer& player = session.Player();
  if (!player.Loaded() || player.Step() != player.LastStep()) return {};
  LastStepPicture& kept = KeptPicture();
  if (!drawn_ || kept.Owner != this) {
    DrawWalkAtLastStep(session, kept.Pixels);
    kept.Owner = this;
    drawn_ = true;
  }
  // 472,000 pixels: one memcmp.
  const std::vector<TColor>& shown = session.Image().Pixels();
  const std::vector<TColor>& expected = kept.Pixels.Pixels();
  if (shown.size() != expected.size() ||
      std::memcmp(shown.data(), expected.data(), shown.size() * sizeof(TColor)) != 0) {
    return "the player's picture at the last step is not the walk's";
  }
  return {};
}

std::string CheckFrameBand(const EditingSession& session) {
  constexpr int kReach = 8;  // of the target cross past its pixel
  constexpr int kIn = MapOrigin;
  constexpr int kOut = kMapEnd + 1;  // past the last grid line
  constexpr PixelRect kBand[4] = {{kIn - kReach, kIn - kReach, kOut + kReach, kIn},
                                  {kIn - kReach, kOut, kOut + kReach, kOut + kReach},
                                  {kIn - kReach, kIn, kIn, kOut},
                                  {kOut, kIn, kOut + kReach, kOut}};
  const RasterCanvas& image = session.Image();
  static RasterCanvas expected(0, 0);  // kept for the process, as the last step's picture
  if (expected.Width() != image.Width() || expected.Height() != image.Height()) {
    expected = RasterCanvas(image.Width(), image.Height());
  }
  expected.SetBrushColor(image.Pixel(0, 0));  // the background: nothing else reaches the corner
  for (const PixelRect& band : kBand) {
    const PixelRect part = Intersection(band, image.Bounds());
    expected.FillRect(part.Left, part.Top, part.Right, part.Bottom);
    DrawMapRegion(session.Map(), expected, MapOrigin, MapOrigin, part);
    for (int y = part.Top; y < part.Bottom; ++y) {
      const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width()) +
                             static_cast<std::size_t>(part.Left);
      if (std::memcmp(image.Pixels().data() + at, expected.Pixels().data() + at,
                      static_cast<std::size_t>(part.Width()) * sizeof(TColor)) != 0) {
        return "the frame around the map keeps pixels of an earlier picture in row " +
               std::to_string(y);
      }
    }
  }
  return {};
}

std::string CheckPicture(const EditingSession& session, bool marks) {
  marks = marks || session.FloodMarksShown();  // a told refusal keeps them until the next redraw
  const GridMap& map = session.Map();
  const RasterCanvas& image = session.Image();
  // The image holds the map's square (client area layout): its pixels are read directly.
  const TColor* pixels = image.Pixels().data();
  const auto width = static_cast<std::size_t>(image.Width());
  bool anyMark = false;
  for (int x = 0; x < MapSize; ++x) {
    const int cx = MapOrigin + CellPx * x + CellPx / 2;
    const bool nearTargetX =
        map.TargetX != -1 && std::abs(cx - MapOrigin - map.TargetX) <= CellPx + 1;
    for (int y = 0; y < MapSize; ++y) {
      const int cy = MapOrigin + CellPx * y + CellPx / 2;
      if (nearTargetX && std::abs(cy - MapOrigin - map.TargetY) <= CellPx + 1) continue;
      const uint8_t state = map.CellStates[x][y];
      const TColor shown =
          pixels[static_cast<std::size_t>(cy) * width + static_cast<std::size_t>(cx)];
      const bool marked = marks && shown == CellColors[state | 2];
      anyMark = anyMark || marked;
      if (shown != CellColors[state] && !marked) {
        return "the picture shows cell (" + std::to_string(x) + ", " + std::to_string(y) +
               ") in colour " + std::to_string(shown);
      }
    }
  }
  if (marks && !anyMark) return "a refused map shows no flood marks";
  return {};
}

}  // namespace contournav::fuzz
