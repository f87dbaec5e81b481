/*
 * Computes connectivity and cell records with plain loops, as a yardstick for a faster
 * calculation. ReferenceCheck floods walls and free space and looks for cells that neither flood
 * reached. ReferenceCorners and ReferenceRecords empty the slots and then call WalkAndCast, which
 * goes round the contour once to count its sides and again to turn side numbers into angles,
 * stored through Ray, Fan and Offer. RecordDifference compares the results of two maps as text.
 */
#include "support/precalc_reference.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <utility>
#include <vector>

namespace contournav::testing {
namespace {

// A cell marked csWallMark counts as free here, so wall marks must be cleared before a contour
// walk.
bool Free(const GridMap& map, int x, int y) {
  return InGrid(map, x, y) && map.CellStates[x][y] != csWall;
}

// Marks every cell holding `from` that is 4-connected to (x, y) with `to`, from a queue.
void QueueFlood(GridMap& map, int x, int y, uint8_t from, uint8_t to) {
  std::vector<std::pair<int, int>> queue{{x, y}};
  // Cells are marked when they are queued, not when they are taken out, so none enters the queue
  // twice.
  map.CellStates[x][y] = to;
  for (std::size_t next = 0; next < queue.size(); ++next) {
    // Copies the pair, because emplace_back below may move the queue's storage.
    const auto [cx, cy] = queue[next];
    const int nx[4] = {cx, cx + 1, cx, cx - 1};
    const int ny[4] = {cy - 1, cy, cy + 1, cy};
    for (int k = 0; k < 4; ++k) {
      if (!InGrid(map, nx[k], ny[k]) || map.CellStates[nx[k]][ny[k]] != from) continue;
      map.CellStates[nx[k]][ny[k]] = to;
      queue.emplace_back(nx[k], ny[k]);
    }
  }
}

// The first cell, x outer and y inner, whose state is `state`; false when there is none.
bool First(const GridMap& map, uint8_t state, int& x, int& y) {
  for (x = 0; x < map.Width(); ++x) {
    for (y = 0; y < map.Height(); ++y) {
      if (map.CellStates[x][y] == state) return true;
    }
  }
  return false;
}

// The slot and angle of a corner kind (4..7), named for the way back to the corner.
CornerCell& CornerSlot(TCellSlices& c, int kind) {
  // A fan of kind 4 runs north-east (dx 1, dy -1, with y growing south), so its cells have the
  // corner to their south-west.
  CornerCell* slots[4] = {&c.CornerSW, &c.CornerNW, &c.CornerNE, &c.CornerSE};
  return *slots[kind - 4];
}
uint16_t& CornerAngle(TCellSlices& c, int kind) {
  uint16_t* angles[4] = {&c.CornerSWAngle, &c.CornerNWAngle, &c.CornerNEAngle, &c.CornerSEAngle};
  return *angles[kind - 4];
}

void Offer(GridMap& map, int firstX, int firstY, int wallX, int wallY, int angle, int kind, int x,
           int y) {
  TCellSlices& c = map.CellSlices[x][y];
  CornerCell& slot = CornerSlot(c, kind);
  // X = -1 marks an empty slot, which takes the first offer. A filled slot changes only when its
  // corner lies farther from the fan's first cell than this cell does, and a tie keeps the earlier
  // corner. For example, a stored corner 3 steps from the first cell stays for a cell 4 steps away
  // but gives way at a cell 2 steps away.
  if (slot.X != -1) {
    const int stored = std::abs(slot.X - firstX) + std::abs(slot.Y - firstY);
    const int cell = std::abs(x - firstX) + std::abs(y - firstY);
    if (stored <= cell) return;
  }
  slot = CornerCell{static_cast<int16_t>(wallX), static_cast<int16_t>(wallY)};
  CornerAngle(c, kind) = static_cast<uint16_t>(angle);
}

void Fan(GridMap& map, int x, int y, int wallX, int wallY, int angle, int kind) {
  const int dxs[4] = {1, 1, -1, -1}, dys[4] = {-1, 1, 1, -1};
  const int dx = dxs[kind - 4], dy = dys[kind - 4];
  // Follows the diagonal until it meets a wall, casting a row and a column from each free diagonal
  // cell. The column starts one cell further on, so that the diagonal cell is offered once.
  for (int dX = x, dY = y; Free(map, dX, dY); dX += dx, dY += dy) {
    for (int cx = dX; Free(map, cx, dY); cx += dx)
      Offer(map, x, y, wallX, wallY, angle, kind, cx, dY);
    for (int cy = dY + dy; Free(map, dX, cy); cy += dy) {
      Offer(map, x, y, wallX, wallY, angle, kind, dX, cy);
    }
  }
}

void Ray(GridMap& map, int x, int y, int wallX, int wallY, int angle1, int angle2, int kind) {
  const int dxs[4] = {0, 1, 0, -1}, dys[4] = {-1, 0, 1, 0};
  const auto a1 = static_cast<uint16_t>(angle1), a2 = static_cast<uint16_t>(angle2);
  // Needs no distance test: the ray ends at the next wall, so a cell is reached only from the
  // nearest wall on that side. With kind 0 and a wall at y = 7, the cells at y = 6, 5 and so on
  // get WallS = 7.
  for (; Free(map, x, y); x += dxs[kind], y += dys[kind]) {
    TCellSlices& c = map.CellSlices[x][y];
    if (kind == 0) c.WallS = static_cast<int16_t>(wallY), c.WallSAngleE = a1, c.WallSAngleW = a2;
    if (kind == 1) c.WallW = static_cast<int16_t>(wallX), c.WallWAngleS = a1, c.WallWAngleN = a2;
    if (kind == 2) c.WallN = static_cast<int16_t>(wallY), c.WallNAngleW = a1, c.WallNAngleE = a2;
    if (kind == 3) c.WallE = static_cast<int16_t>(wallX), c.WallEAngleN = a1, c.WallEAngleS = a2;
  }
}

// The two walks; the second casts the rays (when `rays`) and the fans.
void WalkAndCast(GridMap& map, bool rays) {
  int startX = 0, startY = 0;
  bool found = false;
  for (int y = 0; y < map.Height() && !found; ++y) {
    for (int x = 0; x < map.Width() && !found; ++x) {
      found = Free(map, x, y);
      // The walk starts on the cell to the left of the first free one in reading order. The scan
      // has just found that cell to be a wall, or it lies off the grid at x = -1.
      startX = x - 1, startY = y;
    }
  }
  // Returns before ContourLength is written, which is why ReferenceRecords sets it to 0
  // beforehand.
  if (!found) return;
  // Counts the pairs of neighbouring cells, 8 * 7 + 8 * 7 = 112 on an 8 x 8 grid, and ends a walk
  // that does not come back to its start.
  const int64_t cap =
      int64_t{map.Width()} * (map.Height() - 1) + int64_t{map.Height()} * (map.Width() - 1);
  int64_t length = 0;
  for (int pass = 0; pass < 2; ++pass) {
    int x = startX, y = startY, row = 0;
    int64_t c = 0;
    do {
      const TContourDir& d = ContourDirs[row];
      // Side c covers the angles from c to c + 1 parts of the length, scaled to 65535. With 4
      // sides, side 0 runs from 0 to 16383 and side 1 from 16383 to 32767. The first pass has no
      // length yet and leaves both values unused.
      const int from = static_cast<int>(c * 65535 / (length > 0 ? length : 1));
      const int to = static_cast<int>((c + 1) * 65535 / (length > 0 ? length : 1));
      if (pass == 1 && rays) Ray(map, x + d.InX, y + d.InY, x, y, from, to, d.AxisKind);
      // With a free cell ahead, the walk stays on this wall cell and turns to its next side; only
      // such corners cast a fan. With walls both ahead and diagonally ahead on the free side, it
      // moves to the diagonal one and turns the other way. Otherwise it goes straight on.
      if (Free(map, x + d.StepX, y + d.StepY)) {
        if (pass == 1) {
          Fan(map, x + d.InX + d.StepX, y + d.InY + d.StepY, x, y, to, d.CornerKind);
        }
        row = (row + 3) % 4;
      } else if (!Free(map, x + d.StepX + d.InX, y + d.StepY + d.InY)) {
        x += d.StepX + d.InX, y += d.StepY + d.InY;
        row = (row + 1) % 4;
      } else {
        x += d.StepX, y += d.StepY;
      }
      ++c;
    } while (!(x == startX && y == startY && row == 0) && c < cap);
    length = c;
  }
  map.ContourLength = static_cast<int32_t>(length);
}

// A field left out of this text would not be compared.
std::string Fields(const TCellSlices& c) {
  std::ostringstream s;
  s << "walls N" << c.WallN << " S" << c.WallS << " W" << c.WallW << " E" << c.WallE << " angles "
    << c.WallNAngleW << "," << c.WallSAngleW << "," << c.WallNAngleE << "," << c.WallSAngleE << ","
    << c.WallWAngleN << "," << c.WallEAngleN << "," << c.WallWAngleS << "," << c.WallEAngleS
    << " SE(" << c.CornerSE.X << "," << c.CornerSE.Y << ")@" << c.CornerSEAngle << " SW("
    << c.CornerSW.X << "," << c.CornerSW.Y << ")@" << c.CornerSWAngle << " NE(" << c.CornerNE.X
    << "," << c.CornerNE.Y << ")@" << c.CornerNEAngle << " NW(" << c.CornerNW.X << ","
    << c.CornerNW.Y << ")@" << c.CornerNWAngle;
  return s.str();
}

}  // namespace

Connectivity ReferenceCheck(GridMap& map) {
  ClearMarks(map);
  map.MarksPending = true;
  int x = 0, y = 0;
  if (!First(map, csSpace, x, y)) return Connectivity::AllWalls;
  if (First(map, csWall, x, y)) QueueFlood(map, x, y, csWall, csWallMark);
  if (First(map, csSpace, x, y)) QueueFlood(map, x, y, csSpace, csSpaceMark);
  // A second wall island or a closed-off pocket keeps its unmarked state. Walls that touch only
  // diagonally count as separate.
  const bool unreached = First(map, csWall, x, y) || First(map, csSpace, x, y);
  return unreached ? Connectivity::NotSimplyConnected : Connectivity::Passes;
}

void ReferenceCorners(GridMap& map) {
  for (int x = 0; x < map.Width(); ++x) {
    for (int y = 0; y < map.Height(); ++y) {
      TCellSlices& c = map.CellSlices[x][y];
      c.CornerSE = c.CornerSW = c.CornerNE = c.CornerNW = CornerCell{-1, -1};
    }
  }
  WalkAndCast(map, false);
}

void ReferenceRecords(GridMap& map) {
  ClearMarks(map);
  for (int x = 0; x < map.Width(); ++x) {
    for (int y = 0; y < map.Height(); ++y) {
      TCellSlices& c = map.CellSlices[x][y];
      c.WallN = c.WallS = c.WallW = c.WallE = -1;
      c.CornerSE = c.CornerSW = c.CornerNE = c.CornerNW = CornerCell{-1, -1};
    }
  }
  map.ContourLength = 0;
  WalkAndCast(map, true);
}

std::string RecordDifference(const GridMap& fast, const GridMap& reference) {
  for (int x = 0; x < fast.Width(); ++x) {
    for (int y = 0; y < fast.Height(); ++y) {
      const std::string a = Fields(fast.CellSlices[x][y]);
      const std::string b = Fields(reference.CellSlices[x][y]);
      if (a == b) continue;
      std::ostringstream s;
      s << "cell (" << x << ", " << y << "): pre-calculation " << a << "; reference " << b;
      return s.str();
    }
  }
  return {};
}

}  // namespace contournav::testing
