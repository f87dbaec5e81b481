// The grid rules the rival walkers share: the line to the target, the m-line, the turn at a hit
// and the hand on the wall, each written once for the walkers' moves and their explanations.
// Internal to nav/: include it only from the walkers' own sources.
//
// Every choice the pixel grid forces:
//   - A pixel may be entered when StepMayEnter allows it: on the map and in a free cell. A
//     diagonal step needs only its end pixel free, so it may pass between two wall cells that
//     touch at a corner (a diagonal gap), as the shortest route's moves may.
//   - The line to the target (LineStep): the digital straight line from the pixel where the walker
//     set off (its start, or where it left the wall) to the target; the walker steps to the line's
//     pixel after its own. Aiming afresh from every pixel instead would drift: each step would
//     round the same way and the route would bend to 45 degrees and back. The line takes one pixel
//     a step along the axis of the larger distance (x when they are equal) and lies at the pixel
//     nearest the true line on the other axis; where the true line passes exactly halfway, the
//     pixel nearer the line's origin.
//   - The m-line (MLine): the pixels within sqrt(1/2) px of the segment from start to target
//     (distance at most 0.7071, the bound included). That band is 4-connected, so an 8-connected
//     trace along a wall cannot cross it without standing on one of its pixels. Along the m-line
//     a walker steps to the neighbour in the band nearest the target (Euclidean, strictly nearer
//     than where it stands; the first in Dir8 order among equals).
//   - The hand on the wall is the left one, for every walker. A step's heading is its Dir8 index
//     (index + 1 is 45 degrees clockwise on the screen). Following the wall after a step with
//     heading h, the walker tries h - 2 (a right angle to its left), then h - 1, h, h + 1 and so
//     on clockwise up to h + 5, and takes the first pixel it may enter: at a convex corner it cuts
//     the corner pixel diagonally, at a concave one it turns right, and at a diagonal gap it goes
//     through the gap and on along the other wall. The right hand (Bug1 going back against the
//     lap) is the mirror image: h + 2, h + 1, h, h - 1, ... counter-clockwise.
//   - At a hit, with the line's blocked step in direction b, the walker turns right: b + 1,
//     b + 2, ... up to b + 7, and takes the first pixel it may enter, so that the wall it hit is
//     on its left. No pixel to take: the target cannot be reached from here.
//   - Back at the hit point (Lap): a walker that hits a convex wall corner diagonally stands on
//     the corner pixel, which the trace round the wall cuts, so it may never stand on the hit
//     point again. The lap is therefore closed where the trace began: on the pixel the hit's
//     first step reached, when the hand's rule takes there the step it took the first time. From
//     that state on the trace repeats itself, so the lap is one whole lap, also where the trace
//     passes a pixel twice. The walker stands there one step past the hit point, or beside it.
//   - Distances compare as squared integers, so ties are exact: Bug1's L is the first pixel met
//     at the smallest distance, the hit point itself included.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <vector>

#include "map/grid_map.h"
#include "nav/bug_walk.h"
#include "nav/shortest_route.h"

namespace contournav::bug_rules {

// A map pixel. [Units: map px]
struct Pixel {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

inline Pixel Neighbour(Pixel p, int dir) {
  return {p.X + Dir8X[dir], p.Y + Dir8Y[dir]};
}

inline bool MayEnter(const GridMap& map, Pixel p) {
  return StepMayEnter(map, p.X, p.Y);
}

// Squared Euclidean distance. [Units: px^2]
inline int64_t Dist2(Pixel a, Pixel b) {
  const int64_t dx = int64_t{a.X} - b.X;
  const int64_t dy = int64_t{a.Y} - b.Y;
  return dx * dx + dy * dy;
}

// k modulo 8, also for negative k.
inline int Wrap8(int k) {
  return k & 7;
}

// Dir8 index of unit step (dx, dy); -1 for (0, 0).
inline int DirOf(int32_t dx, int32_t dy) {
  for (int k = 0; k < 8; ++k) {
    if (Dir8X[k] == dx && Dir8Y[k] == dy) return k;
  }
  return -1;
}

inline int32_t Sign(int32_t v) {
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// The direction from p to the next pixel of the digital straight line from o to t, for p on that
// line; -1 when p is t or does not lie on the line. The line's pixel k steps along its major axis
// (the axis of the larger distance; x on equal ones) lies round(k * minor / major) pixels along the
// other axis, a half rounded toward o.
inline int LineStep(Pixel o, Pixel p, Pixel t) {
  const int32_t dx = t.X - o.X;
  const int32_t dy = t.Y - o.Y;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const int32_t major = xMajor ? dx : dy;
  const int32_t minor = xMajor ? dy : dx;
  const int64_t b = std::abs(major);
  const int64_t a = std::abs(minor);
  const int64_t i = int64_t{Sign(major)} * (xMajor ? p.X - o.X : p.Y - o.Y);
  const int64_t j = int64_t{Sign(minor)} * (xMajor ? p.Y - o.Y : p.X - o.X);
  const auto minorAt = [&](int64_t k) { return (2 * k * a + b - 1) / (2 * b); };
  if (b == 0 || i < 0 || i >= b || j != minorAt(i)) return -1;
  const int32_t stepMinor = Sign(minor) * static_cast<int32_t>(minorAt(i + 1) - j);
  return xMajor ? DirOf(Sign(major), stepMinor) : DirOf(stepMinor, Sign(major));
}

// The next pixel toward t along the line from `origin`, where the walker set off; a walker that no
// longer stands on that line sets off afresh from where it stands.
inline int HeadingStep(Pixel& origin, Pixel p, Pixel t) {
  const int k = LineStep(origin, p, t);
  if (k >= 0 || p == t) return k;
  origin = p;
  return LineStep(p, p, t);
}

// The m-line from Start to Target: its band of pixels and the step along it.
struct MLine {
  Pixel Start;
  Pixel Target;
  int64_t Vx, Vy, Len2;  // the segment and its squared length

  MLine(Pixel start, Pixel target)
      : Start(start),
        Target(target),
        Vx(int64_t{target.X} - start.X),
        Vy(int64_t{target.Y} - start.Y),
        Len2(Vx * Vx + Vy * Vy) {}

  // Within sqrt(1/2) px of the segment Start-Target.
  bool Holds(Pixel q) const {
    const int64_t wx = int64_t{q.X} - Start.X;
    const int64_t wy = int64_t{q.Y} - Start.Y;
    const int64_t dot = Vx * wx + Vy * wy;
    const int64_t cross = Vx * wy - Vy * wx;
    if (Len2 == 0) return q == Start;
    return dot >= 0 && dot <= Len2 && 2 * cross * cross <= Len2;
  }

  // The direction to the neighbour of p in the band nearest the target and nearer than p; -1
  // when there is none.
  int Next(Pixel p) const {
    int best = -1;
    int64_t bestDist = Dist2(p, Target);
    for (int k = 0; k < 8; ++k) {
      const Pixel q = Neighbour(p, k);
      const int64_t d = Dist2(q, Target);
      if (d < bestDist && Holds(q)) {
        best = k;
        bestDist = d;
      }
    }
    return best;
  }
};

// Which hand is on the wall.
enum class Hand : int8_t { Left = 1, Right = -1 };

// The walls of the grid's cells with a ring of walls round it, so that the cell of every pixel
// next to a map pixel is found without a bounds test: Free[(cx + 1) * Side + cy + 1] is 1 when
// cell (cx, cy) is free, 0 for a wall and for the ring. Built once per walk (a byte a cell). It
// also carries the walks' step limits on its map.
struct WallRing {
  explicit WallRing(const GridMap& map);
  int32_t Side;               // the grid's height plus the ring's two rows
  std::vector<uint8_t> Free;  // (width + 2) columns of Side cells
  int32_t RouteLimit;         // RouteStepLimit(map): Bug0's
  int32_t BugLimit;           // BugStepLimit(map): Bug1's and Bug2's
  // StepMayEnter(map, px, py). [Limit: px in -1..PixelWidth(), py in -1..PixelHeight()]
  bool MayEnter(int32_t px, int32_t py) const {
    return Free[static_cast<std::size_t>((px + CellPx) / CellPx * Side + (py + CellPx) / CellPx)] !=
           0;
  }
};

// The pixels around p that may be entered: bit k for the neighbour in direction k. The eight
// neighbours lie in at most two cell columns, that of p.X - 1 and that of p.X + 1 (p.X itself lies
// in the first, or in the second when it is a cell's first pixel column), and likewise two rows;
// so four cell tests and a table give all eight. [Limit: p on the map]
namespace around {
// Index: bit 5 p.X is a cell's first column, bit 4 p.Y a cell's first row, bits 0..3 the four
// tests (bit 2 * row + column; column 0 is p.X - 1's, row 0 is p.Y - 1's).
inline constexpr std::array<uint8_t, 64> kMasks = [] {
  std::array<uint8_t, 64> masks{};
  for (std::size_t i = 0; i < masks.size(); ++i) {
    const auto side = [](int d, bool first) { return d < 0 ? 0 : (d > 0 || first ? 1 : 0); };
    for (int k = 0; k < 8; ++k) {
      const int bit = 2 * side(Dir8Y[k], (i & 16) != 0) + side(Dir8X[k], (i & 32) != 0);
      if ((i >> bit) & 1u) masks[i] = static_cast<uint8_t>(masks[i] | (1 << k));
    }
  }
  return masks;
}();
}  // namespace around

inline uint8_t EnterableAround(const WallRing& walls, Pixel p) {
  const int tests = walls.MayEnter(p.X - 1, p.Y - 1) | walls.MayEnter(p.X + 1, p.Y - 1) << 1 |
                    walls.MayEnter(p.X - 1, p.Y + 1) << 2 | walls.MayEnter(p.X + 1, p.Y + 1) << 3;
  const int first = (p.X % CellPx == 0 ? 32 : 0) | (p.Y % CellPx == 0 ? 16 : 0);
  return around::kMasks[static_cast<std::size_t>(first | tests)];
}

// The 8 bits of `bits` turned so that bit s comes to bit 0. [Limit: s in 0..7]
inline unsigned RotateRight8(uint8_t bits, int s) {
  const unsigned b = bits;
  return ((b >> s) | (b << (8 - s))) & 0xFFu;
}

// The first direction of `around` (EnterableAround) turning clockwise from `from`, `from`
// itself first; -1 when there is none.
inline int FirstClockwise(uint8_t around, int from) {
  const unsigned turned = RotateRight8(around, Wrap8(from));
  return turned == 0 ? -1 : Wrap8(from + std::countr_zero(turned));
}

// The same turning counter-clockwise.
inline int FirstCounterClockwise(uint8_t around, int from) {
  const unsigned turned = RotateRight8(around, Wrap8(from + 1));
  return turned == 0 ? -1 : Wrap8(from - std::countl_zero(static_cast<uint8_t>(turned)));
}

// The next step along the wall after a step with heading `heading`: the first pixel that may
// be entered from heading - 2 on, clockwise (the left hand; the right hand is the mirror image);
// -1 when no pixel around p may be entered.
inline int FollowStep(uint8_t around, int heading, Hand hand) {
  return hand == Hand::Left ? FirstClockwise(around, heading - 2)
                            : FirstCounterClockwise(around, heading + 2);
}
inline int FollowStep(const WallRing& walls, Pixel p, int heading, Hand hand) {
  return FollowStep(EnterableAround(walls, p), heading, hand);
}

// The first step at a hit whose blocked direction is `blocked`: turning right, so that the wall
// is on the left; -1 when no pixel around p may be entered.
inline int TurnAtHit(uint8_t around, int blocked) {
  return FirstClockwise(static_cast<uint8_t>(around & ~(1u << Wrap8(blocked))), blocked + 1);
}
inline int TurnAtHit(const WallRing& walls, Pixel p, int blocked) {
  return TurnAtHit(EnterableAround(walls, p), blocked);
}

// Whether direction k of `around` (EnterableAround) may be entered.
inline bool Enterable(uint8_t around, int k) {
  return ((around >> k) & 1) != 0;
}

// The neighbour of p that may be entered and lies nearest the target, strictly nearer than p
// (the first in Dir8 order among equals); -1 when there is none.
inline int NearerNeighbour(const GridMap& map, Pixel p, Pixel t) {
  int best = -1;
  int64_t bestDist = Dist2(p, t);
  for (int k = 0; k < 8; ++k) {
    const Pixel q = Neighbour(p, k);
    const int64_t d = Dist2(q, t);
    if (d < bestDist && MayEnter(map, q)) {
      best = k;
      bestDist = d;
    }
  }
  return best;
}

// The lap of a wall from a hit: where the trace began and the step the hand's rule took there.
struct Lap {
  Pixel First;         // the pixel the hit's first step reached
  int FirstRule = -1;  // the step the hand's rule took on it the first time

  // Fed every position along the wall after the hit's own step, with the rule's step k there:
  // true when the lap closes here.
  bool Closes(Pixel p, int k) {
    if (FirstRule < 0) {
      FirstRule = k;
      return false;
    }
    return p == First && k == FirstRule;
  }
};

// Steps of one whole lap of the wall from hit point h whose first step is `first` (Lap); at most
// kBugStepLimit.
int32_t LapLength(const WallRing& walls, Pixel h, int first);

// The first hit of a walk, kept for the bound: the wall's lap from there is P.
struct FirstHit {
  Pixel At{-1, -1};
  int Step = -1;  // the hit's first step; -1: no hit yet

  void Note(Pixel p, int turn) {
    if (Step >= 0) return;
    At = p;
    Step = turn;
  }
  int32_t LapSteps(const WallRing& walls) const {
    return Step < 0 ? 0 : LapLength(walls, At, Step);
  }
};

// The m-line's crossings of the walls: how often its pixels change between those that may be
// entered and those that may not, walking it from its start to its target.
int32_t MLineCrossings(const GridMap& map, const MLine& line);

// A decision without its numbers: what a walk that keeps no decisions needs, small enough to
// come back in a register. Drive and the walkers build either this or a full BugDecision, by the
// same rule code.
struct BugMove {
  int32_t Dir = -1;  // the step's Dir8 index; -1: the zero step
  BugStepKind Kind = BugStepKind::Arrived;
};

// True for a full decision, which carries the numbers of an explanation.
template <typename D>
inline constexpr bool kKeepsNotes = std::is_same_v<D, BugDecision>;

// A decision at p of `kind`, stepping in direction `dir` (-1: the zero step).
template <typename D = BugDecision>
inline D DecisionAt(Pixel p, BugStepKind kind, int dir) {
  D d;
  d.Kind = kind;
  if constexpr (kKeepsNotes<D>) {
    d.X = static_cast<int16_t>(p.X);
    d.Y = static_cast<int16_t>(p.Y);
    if (dir >= 0) {
      d.StepX = static_cast<int8_t>(Dir8X[dir]);
      d.StepY = static_cast<int8_t>(Dir8Y[dir]);
    }
  } else {
    d.Dir = dir;
  }
  return d;
}

// The step of a decision of either kind.
inline int32_t StepX(const BugDecision& d) {
  return d.StepX;
}
inline int32_t StepY(const BugDecision& d) {
  return d.StepY;
}
inline int32_t StepX(const BugMove& d) {
  return d.Dir < 0 ? 0 : Dir8X[d.Dir];
}
inline int32_t StepY(const BugMove& d) {
  return d.Dir < 0 ? 0 : Dir8Y[d.Dir];
}

}  // namespace contournav::bug_rules
