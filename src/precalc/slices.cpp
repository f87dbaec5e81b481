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

// A corner fan of one kind: direction (Dx, Dy), the slot and the angle field it offers, fixed at
// compile time like the axis rays. (firstX, firstY) is the fan's first diagonal cell, from which
// both distances of the offer rule are measured.
template <int32_t Dx, int32_t Dy, CornerCell TCellSlices::*Slot, uint16_t TCellSlices::*Angle>
struct FanKind {
  // Offers the corner to cell (cx, cy): an empty slot takes it, a filled one only when its
  // stored corner lies strictly farther from the fan's first cell than the offered cell does.
  static void Offer(GridMap& map, int32_t firstX, int32_t firstY, CornerCell corner, uint16_t angle,
                    int32_t cx, int32_t cy) {
    TCellSlices& c = map.CellSlices[cx][cy];
    CornerCell& slot = c.*Slot;
    if (slot.X != -1) {
      const int32_t storedDist = std::abs(slot.X - firstX) + std::abs(slot.Y - firstY);
      const int32_t cellDist = std::abs(cx - firstX) + std::abs(cy - firstY);
      if (storedDist <= cellDist) return;
    }
    slot = corner;
    c.*Angle = angle;
  }

  static void Cast(GridMap& map, int32_t x, int32_t y, CornerCell corner, uint16_t angle) {
    for (int32_t dX = x, dY = y; IsFree(map, dX, dY); dX += Dx, dY += Dy) {
      for (int32_t cx = dX; IsFree(map, cx, dY); cx += Dx) Offer(map, x, y, corner, angle, cx, dY);
      for (int32_t cy = dY + Dy; IsFree(map, dX, cy); cy += Dy) {
        Offer(map, x, y, corner, angle, dX, cy);
      }
    }
  }
};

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
  const CornerCell corner{static_cast<int16_t>(wallX), static_cast<int16_t>(wallY)};
  const auto a = static_cast<uint16_t>(angle);
  switch (kind) {
    case 4:
      return FanKind<1, -1, &TCellSlices::CornerSW, &TCellSlices::CornerSWAngle>::Cast(map, x, y,
                                                                                       corner, a);
    case 5:
      return FanKind<1, 1, &TCellSlices::CornerNW, &TCellSlices::CornerNWAngle>::Cast(map, x, y,
                                                                                      corner, a);
    case 6:
      return FanKind<-1, 1, &TCellSlices::CornerNE, &TCellSlices::CornerNEAngle>::Cast(map, x, y,
                                                                                       corner, a);
    case 7:
      return FanKind<-1, -1, &TCellSlices::CornerSE, &TCellSlices::CornerSEAngle>::Cast(map, x, y,
                                                                                        corner, a);
    default:
      return;
  }
}

}  // namespace contournav
