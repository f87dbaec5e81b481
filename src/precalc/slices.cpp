#include "precalc/slices.h"

#include <cassert>
#include <cstdlib>

namespace contournav {
namespace {

// An axis ray of one kind: direction (Dx, Dy), the coordinate field and the two angle fields it
// writes, fixed at compile time so that the loop writes straight into the records.
template <int32_t Dx, int32_t Dy, int16_t TCellSlices::*Wall, uint16_t TCellSlices::*Angle1,
          uint16_t TCellSlices::*Angle2>
void CastRay(GridMap& map, int32_t x, int32_t y, int16_t wall, uint16_t angle1, uint16_t angle2) {
  for (; IsFree(map, x, y); x += Dx, y += Dy) {
    TCellSlices& c = map.CellSlices[x][y];
    c.*Wall = wall;
    c.*Angle1 = angle1;
    c.*Angle2 = angle2;
  }
}

struct CornerKind {
  int32_t Dx, Dy;
  CornerCell TCellSlices::*Slot;  // named for the direction back to the corner
  uint16_t TCellSlices::*Angle;
};

constexpr CornerKind kCornerKinds[4] = {
    {1, -1, &TCellSlices::CornerSW, &TCellSlices::CornerSWAngle},
    {1, 1, &TCellSlices::CornerNW, &TCellSlices::CornerNWAngle},
    {-1, 1, &TCellSlices::CornerNE, &TCellSlices::CornerNEAngle},
    {-1, -1, &TCellSlices::CornerSE, &TCellSlices::CornerSEAngle},
};

// The fan being cast: its corner, its angle and its first diagonal cell, from which both
// distances of the offer rule are measured.
struct Fan {
  const CornerKind& Kind;
  int32_t X, Y;
  int32_t WallX, WallY;
  uint16_t Angle;
};

// Offers the fan's corner to cell (cx, cy): an empty slot takes it, a filled one only when its
// stored corner lies strictly farther from the fan's first cell than the offered cell does.
void Offer(GridMap& map, const Fan& fan, int32_t cx, int32_t cy) {
  TCellSlices& c = map.CellSlices[cx][cy];
  CornerCell& slot = c.*fan.Kind.Slot;
  if (slot.X != -1) {
    const int32_t storedDist = std::abs(slot.X - fan.X) + std::abs(slot.Y - fan.Y);
    const int32_t cellDist = std::abs(cx - fan.X) + std::abs(cy - fan.Y);
    if (storedDist <= cellDist) return;
  }
  slot = CornerCell{static_cast<int16_t>(fan.WallX), static_cast<int16_t>(fan.WallY)};
  c.*fan.Kind.Angle = fan.Angle;
}

}  // namespace

void CastAxisSlice(GridMap& map, int32_t x, int32_t y, int32_t wallX, int32_t wallY, int32_t angle1,
                   int32_t angle2, int32_t kind) {
  assert(kind >= 0 && kind < 4);
  const auto a1 = static_cast<uint16_t>(angle1);
  const auto a2 = static_cast<uint16_t>(angle2);
  const auto wx = static_cast<int16_t>(wallX);
  const auto wy = static_cast<int16_t>(wallY);
  switch (kind) {
    case 0:
      return CastRay<0, -1, &TCellSlices::WallS, &TCellSlices::WallSAngleE,
                     &TCellSlices::WallSAngleW>(map, x, y, wy, a1, a2);
    case 1:
      return CastRay<1, 0, &TCellSlices::WallW, &TCellSlices::WallWAngleS,
                     &TCellSlices::WallWAngleN>(map, x, y, wx, a1, a2);
    case 2:
      return CastRay<0, 1, &TCellSlices::WallN, &TCellSlices::WallNAngleW,
                     &TCellSlices::WallNAngleE>(map, x, y, wy, a1, a2);
    case 3:
      return CastRay<-1, 0, &TCellSlices::WallE, &TCellSlices::WallEAngleN,
                     &TCellSlices::WallEAngleS>(map, x, y, wx, a1, a2);
    default:
      return;
  }
}

void CastCornerSlice(GridMap& map, int32_t x, int32_t y, int32_t wallX, int32_t wallY,
                     int32_t angle, int32_t kind) {
  assert(kind >= 4 && kind < 8);
  if (kind < 4 || kind >= 8) return;
  const Fan fan{kCornerKinds[kind - 4], x, y, wallX, wallY, static_cast<uint16_t>(angle)};
  const int32_t dx = fan.Kind.Dx;
  const int32_t dy = fan.Kind.Dy;
  for (int32_t dX = x, dY = y; IsFree(map, dX, dY); dX += dx, dY += dy) {
    for (int32_t cx = dX; IsFree(map, cx, dY); cx += dx) Offer(map, fan, cx, dY);
    for (int32_t cy = dY + dy; IsFree(map, dX, cy); cy += dy) Offer(map, fan, dX, cy);
  }
}

}  // namespace contournav
