#include "precalc/axis_sweep.h"

#include <algorithm>

namespace contournav {
namespace {

// The three fields a ray of one kind writes, as CastAxisSlice's table has them, carried along the
// run in registers.
struct Ray {
  int16_t Wall;
  uint16_t Angle1, Angle2;
  bool On;  // inside a run whose first cell started a ray
};

template <int16_t TCellSlices::*Wall, uint16_t TCellSlices::*Angle1, uint16_t TCellSlices::*Angle2>
struct RayFields {
  // One step of a run-carrying pass: a wall ends the run, a started ray begins one, and a cell
  // inside a run takes the fields of the ray's first cell.
  static void Carry(Ray& ray, TCellSlices& cell, bool free, bool starts) {
    if (!free) {
      ray.On = false;
    } else if (starts) {
      ray = Ray{cell.*Wall, cell.*Angle1, cell.*Angle2, true};
    } else if (ray.On) {
      cell.*Wall = ray.Wall;
      cell.*Angle1 = ray.Angle1;
      cell.*Angle2 = ray.Angle2;
    }
  }
};

using NorthRay =
    RayFields<&TCellSlices::WallS, &TCellSlices::WallSAngleE, &TCellSlices::WallSAngleW>;
using EastRay =
    RayFields<&TCellSlices::WallW, &TCellSlices::WallWAngleS, &TCellSlices::WallWAngleN>;
using SouthRay =
    RayFields<&TCellSlices::WallN, &TCellSlices::WallNAngleW, &TCellSlices::WallNAngleE>;
using WestRay =
    RayFields<&TCellSlices::WallE, &TCellSlices::WallEAngleN, &TCellSlices::WallEAngleS>;

constexpr uint8_t kNorth = 1u << 0, kEast = 1u << 1, kSouth = 1u << 2, kWest = 1u << 3;

// What ResetCells leaves in a record, but for the wall fields of the rays that start in it: every
// coordinate field -1, the angle fields as they were.
void EmptySlots(TCellSlices& cell, uint8_t starts) {
  // Selects rather than branches: in a maze the starts come too irregularly to guess.
  const auto keep = [starts](uint8_t kind, int16_t field) {
    return (starts & kind) != 0 ? field : int16_t{-1};
  };
  cell.WallS = keep(kNorth, cell.WallS);
  cell.WallW = keep(kEast, cell.WallW);
  cell.WallN = keep(kSouth, cell.WallN);
  cell.WallE = keep(kWest, cell.WallE);
  cell.CornerSE = cell.CornerSW = cell.CornerNE = cell.CornerNW = CornerCell{-1, -1};
}

}  // namespace

AxisSweep::AxisSweep(const GridMap& map)
    : width_(map.Width()),
      height_(map.Height()),
      starts_(static_cast<std::size_t>(map.Width()) * static_cast<std::size_t>(map.Height()), 0) {}

void AxisSweep::Spread(GridMap& map, bool emptySlots) const {
  // Rays going east carry along a row from column to column: one carried first cell per row.
  std::vector<Ray> rows(static_cast<std::size_t>(height_), Ray{});
  for (int32_t x = 0; x < width_; ++x) {
    Ray south{};
    for (int32_t y = 0; y < height_; ++y) {
      const bool free = map.CellStates[x][y] != csWall;
      const uint8_t starts = starts_[Index(x, y)];
      TCellSlices& cell = map.CellSlices[x][y];
      if (emptySlots) EmptySlots(cell, starts);
      SouthRay::Carry(south, cell, free, (starts & kSouth) != 0);
      EastRay::Carry(rows[static_cast<std::size_t>(y)], cell, free, (starts & kEast) != 0);
    }
  }
  std::fill(rows.begin(), rows.end(), Ray{});
  for (int32_t x = width_ - 1; x >= 0; --x) {
    Ray north{};
    for (int32_t y = height_ - 1; y >= 0; --y) {
      const bool free = map.CellStates[x][y] != csWall;
      const uint8_t starts = starts_[Index(x, y)];
      TCellSlices& cell = map.CellSlices[x][y];
      NorthRay::Carry(north, cell, free, (starts & kNorth) != 0);
      WestRay::Carry(rows[static_cast<std::size_t>(y)], cell, free, (starts & kWest) != 0);
    }
  }
}

}  // namespace contournav
