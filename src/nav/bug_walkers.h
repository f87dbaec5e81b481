// The three rival walkers as small state machines that one driver (bug_drive.h) runs: each
// Decide<D>(p) makes the decision at position p, hands it back with the numbers it kept (D is
// BugDecision) or the step alone (D is BugMove, for a walk that keeps no decisions), and takes
// the step into its own state. Internal to nav/.
#pragma once

#include <cstdint>
#include <vector>

#include "map/grid_map.h"
#include "nav/bug_rules.h"
#include "nav/bug_walk.h"

namespace contournav::bug_rules {

// What decides a Bug0 walker's next step: its position, whether it follows a wall, and then its
// heading. Two equal states make equal walks from there on.
struct Bug0State {
  Pixel Where;
  bool Following = false;
  int Heading = -1;  // following: the last step's direction
  Pixel Origin;      // heading: where it set off
  friend bool operator==(const Bug0State&, const Bug0State&) = default;
};

class Bug0Walker {
 public:
  static constexpr bool kMayLoop = true;
  Bug0Walker(const WallRing& walls, Pixel start, Pixel target)
      : walls_(&walls), target_(target), origin_(start) {}
  int32_t StepLimit() const { return walls_->RouteLimit; }
  template <typename D>
  D Decide(Pixel p);
  Bug0State State(Pixel p) const {
    return following_ ? Bug0State{p, true, heading_, {}} : Bug0State{p, false, -1, origin_};
  }
  void FillBound(BugResult&) const {}

 private:
  template <typename D>
  D Noted(D d);

  const WallRing* walls_;
  Pixel target_;
  Pixel origin_;  // where the line it heads along sets off
  bool following_ = false;
  int heading_ = -1;
  // Kept for the explanation only; Bug0's moves never read them.
  Pixel hit_{-1, -1};
  int32_t wallSteps_ = 0;
};

class Bug1Walker {
 public:
  static constexpr bool kMayLoop = false;
  Bug1Walker(const GridMap& map, const WallRing& walls, Pixel start, Pixel target)
      : map_(&map), walls_(&walls), start_(start), target_(target), origin_(start) {}
  int32_t StepLimit() const { return walls_->BugLimit; }
  template <typename D>
  D Decide(Pixel p);
  void FillBound(BugResult& result) const;

 private:
  enum class Mode : uint8_t { Heading, Lap, ToLeave };
  template <typename D>
  D OnLap(Pixel p);
  template <typename D>
  D BackAtHit(Pixel p);
  template <typename D>
  D OnWayToLeave(Pixel p);
  template <typename D>
  D Leave(Pixel p, BugStepKind kind);
  template <typename D>
  D Noted(D d) const;

  const GridMap* map_;
  const WallRing* walls_;
  Pixel start_;
  Pixel target_;
  Pixel origin_;  // where the line it heads along sets off
  Mode mode_ = Mode::Heading;
  int heading_ = -1;
  Lap lap_;
  Pixel hit_{-1, -1};
  Pixel leave_{-1, -1};  // L
  int64_t leaveDist2_ = 0;
  int32_t leaveAt_ = 0;  // [Units: steps] along the lap from the hit point to L
  int32_t wallSteps_ = 0;
  int32_t lapSteps_ = 0;
  int32_t toGo_ = 0;
  bool backward_ = false;
  int32_t longestLap_ = 0;
  FirstHit firstHit_;
};

class Bug2Walker {
 public:
  static constexpr bool kMayLoop = false;
  Bug2Walker(const GridMap& map, const WallRing& walls, Pixel start, Pixel target)
      : map_(&map), walls_(&walls), line_{start, target} {}
  int32_t StepLimit() const { return walls_->BugLimit; }
  template <typename D>
  D Decide(Pixel p);
  void FillBound(BugResult& result) const;

 private:
  template <typename D>
  D OnWall(Pixel p);
  template <typename D>
  D Noted(D d) const;

  const GridMap* map_;
  const WallRing* walls_;
  MLine line_;
  bool following_ = false;
  int heading_ = -1;
  Lap lap_;
  Pixel hit_{-1, -1};
  int64_t hitDist2_ = 0;
  int32_t wallSteps_ = 0;
  FirstHit firstHit_;
};

// Each walker's walk, run by the driver in the walker's own file (see WalkBug).
BugResult WalkBug0(const GridMap& map, Pixel start, Pixel target, std::vector<BugDecision>* out,
                   bool withBound);
BugResult WalkBug1(const GridMap& map, Pixel start, Pixel target, std::vector<BugDecision>* out,
                   bool withBound);
BugResult WalkBug2(const GridMap& map, Pixel start, Pixel target, std::vector<BugDecision>* out,
                   bool withBound);

}  // namespace contournav::bug_rules
