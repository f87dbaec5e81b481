#include "precalc/corner_fans.h"

#include <algorithm>

#include "precalc/fan_direction.h"
#include "precalc/free_runs.h"
#include "precalc/slices.h"

namespace contournav {
namespace {

using fan_frames::FanDirection;
using fan_frames::kMaxSide;

// The key rule needs each fan's wall cell one step behind its first cell, as the walk always
// passes them, and no wall whose stored x reads as -1 (an empty slot), which only a map without
// its ring of wall can give.
bool KeyRuleHolds(const std::vector<CornerFan>& fans) {
  constexpr int32_t kDx[4] = {1, 1, -1, -1};
  constexpr int32_t kDy[4] = {-1, 1, 1, -1};
  return std::all_of(fans.begin(), fans.end(), [&](const CornerFan& f) {
    const int32_t k = f.Kind - 4;
    return k < 0 || k >= 4 ||
           (f.WallX == f.X - kDx[k] && f.WallY == f.Y - kDy[k] &&
            static_cast<int16_t>(f.WallX) != -1);
  });
}

// The fans of kind `kind` in the frame of their direction (Dx, Dy).
template <int32_t Dx, int32_t Dy>
FanDirection<Dx, Dy> Direction(const GridMap& map, const std::vector<CornerFan>& fans, int kind) {
  FanDirection<Dx, Dy> direction(map);
  for (const CornerFan& f : fans) {
    if (f.Kind == kind) direction.Add(f);
  }
  return direction;
}

// The fans are resolved in their frames only on grids the keys are made for, and with the shape
// the key rule needs; otherwise they are cast one by one.
bool InFrames(const GridMap& map, const std::vector<CornerFan>& fans) {
  return map.Width() <= kMaxSide && map.Height() <= kMaxSide && KeyRuleHolds(fans);
}

}  // namespace

uint8_t KindsCastOneByOne(const GridMap& map, const std::vector<CornerFan>& fans) {
  if (fans.empty() || !InFrames(map, fans)) return 0;
  // Only measured, in one pass over the fans.
  FanDirection<1, -1> ne(map);
  FanDirection<1, 1> se(map);
  FanDirection<-1, 1> sw(map);
  FanDirection<-1, -1> nw(map);
  for (const CornerFan& f : fans) {
    if (f.Kind == 4) ne.Add(f, false);
    if (f.Kind == 5) se.Add(f, false);
    if (f.Kind == 6) sw.Add(f, false);
    if (f.Kind == 7) nw.Add(f, false);
  }
  return static_cast<uint8_t>(ne.CastsOneByOne() | se.CastsOneByOne() << 1 |
                              sw.CastsOneByOne() << 2 | nw.CastsOneByOne() << 3);
}

void CastCornerFans(GridMap& map, const std::vector<CornerFan>& fans, uint8_t skip) {
  if (fans.empty()) return;
  if (!InFrames(map, fans)) {
    for (const CornerFan& f : fans)
      CastCornerSlice(map, f.X, f.Y, f.WallX, f.WallY, f.Angle, f.Kind);
    return;
  }
  // Made on the first call, in a buffer the thread keeps.
  thread_local FreeRuns kept;
  bool made = false;
  const auto runs = [&]() -> const FreeRuns& {
    if (!made) kept.Make(map);
    made = true;
    return kept;
  };
  if ((skip & 1u) == 0) Direction<1, -1>(map, fans, 4).Resolve(map, runs);
  if ((skip & 2u) == 0) Direction<1, 1>(map, fans, 5).Resolve(map, runs);
  if ((skip & 4u) == 0) Direction<-1, 1>(map, fans, 6).Resolve(map, runs);
  if ((skip & 8u) == 0) Direction<-1, -1>(map, fans, 7).Resolve(map, runs);
}

}  // namespace contournav
