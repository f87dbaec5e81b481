// Bug1: head for the target; at a hit point H go once round the wall, left hand on it, back to H,
// keeping the pixel L nearest the target; go back to L the shorter way round and leave there
// toward the target. Leaving L: along the line to the target when its next pixel may be entered,
// else through the neighbour nearest the target that may be entered and lies nearer than L (the
// line's first pixel can be a wall corner while a nearer neighbour is free); no such neighbour
// means the target cannot be reached. Each leave point is strictly nearer the target than the one
// before, so the walk ends.
#include <algorithm>

#include "nav/bug_drive.h"
#include "nav/bug_walkers.h"

namespace contournav::bug_rules {

template <typename D>
D Bug1Walker::Noted(D d) const {
  if constexpr (!kKeepsNotes<D>) {
    return d;
  } else if (mode_ != Mode::Heading || d.Kind == BugStepKind::Leaving ||
             d.Kind == BugStepKind::Unreachable) {
    d.HitX = static_cast<int16_t>(hit_.X);
    d.HitY = static_cast<int16_t>(hit_.Y);
    d.LeaveX = static_cast<int16_t>(leave_.X);
    d.LeaveY = static_cast<int16_t>(leave_.Y);
    d.WallSteps = wallSteps_;
    d.LapSteps = lapSteps_;
    d.Backward = backward_;
    d.StepsToLeave = toGo_;
  }
  return d;
}

template <typename D>
D Bug1Walker::Decide(Pixel p) {
  const GridMap& map = *map_;
  switch (mode_) {
    case Mode::Lap:
      return OnLap<D>(p);
    case Mode::ToLeave:
      return OnWayToLeave<D>(p);
    case Mode::Heading:
      break;
  }
  const int line = HeadingStep(origin_, p, target_);
  if (line >= 0 && MayEnter(map, Neighbour(p, line))) {
    return DecisionAt<D>(p, BugStepKind::Heading, line);
  }
  const int turn = line < 0 ? -1 : TurnAtHit(*walls_, p, line);
  if (turn < 0) return DecisionAt<D>(p, BugStepKind::Unreachable, -1);
  mode_ = Mode::Lap;
  hit_ = leave_ = p;
  leaveDist2_ = Dist2(p, target_);
  leaveAt_ = wallSteps_ = lapSteps_ = toGo_ = 0;
  backward_ = false;
  heading_ = turn;
  lap_ = Lap{Neighbour(p, turn)};
  firstHit_.Note(p, turn);
  const D d = Noted(DecisionAt<D>(p, BugStepKind::Hit, turn));
  ++wallSteps_;
  return d;
}

template <typename D>
D Bug1Walker::OnLap(Pixel p) {
  const int k = FollowStep(*walls_, p, heading_, Hand::Left);
  if (lap_.Closes(p, k)) return BackAtHit<D>(p);
  if (const int64_t d2 = Dist2(p, target_); d2 < leaveDist2_) {
    leave_ = p;
    leaveDist2_ = d2;
    leaveAt_ = wallSteps_;
  }
  const D d = Noted(DecisionAt<D>(p, BugStepKind::Following, k));
  heading_ = k;
  ++wallSteps_;
  return d;
}

// Back where the lap began, on the pixel the hit's first step reached (bug_rules.h's Lap): the
// lap's length, and the shorter way to L.
template <typename D>
D Bug1Walker::BackAtHit(Pixel p) {
  lapSteps_ = wallSteps_ - 1;
  longestLap_ = std::max(longestLap_, lapSteps_);
  // L's steps ahead along the lap from here; the hit point, when it is L, lies one step behind.
  const int32_t ahead = leaveAt_ == 0 ? lapSteps_ - 1 : leaveAt_ - 1;
  const int32_t back = lapSteps_ - ahead;
  backward_ = back < ahead;
  toGo_ = backward_ ? back : ahead;
  if (toGo_ == 0) return Leave<D>(p, BugStepKind::BackAtHit);
  mode_ = Mode::ToLeave;
  // Against the lap the right hand is on the wall, as if the walker had just come back along the
  // step it takes from here.
  heading_ =
      backward_ ? FollowStep(*walls_, p, Wrap8(lap_.FirstRule + 4), Hand::Right) : lap_.FirstRule;
  const D d = Noted(DecisionAt<D>(p, BugStepKind::BackAtHit, heading_));
  --toGo_;
  ++wallSteps_;
  return d;
}

template <typename D>
D Bug1Walker::OnWayToLeave(Pixel p) {
  // At L, or where L should have been after the steps counted (a walker that the right hand took
  // elsewhere leaves from where it stands rather than go round again).
  if (p == leave_ || toGo_ == 0) return Leave<D>(p, BugStepKind::Leaving);
  const int k = FollowStep(*walls_, p, heading_, backward_ ? Hand::Right : Hand::Left);
  const D d = Noted(DecisionAt<D>(p, BugStepKind::ToLeavePoint, k));
  heading_ = k;
  toGo_ = std::max(toGo_ - 1, 0);
  ++wallSteps_;
  return d;
}

// At L: the step that leaves the wall, or Unreachable. `kind` is the decision's kind when a step
// is found (BackAtHit when L is the hit point itself).
template <typename D>
D Bug1Walker::Leave(Pixel p, BugStepKind kind) {
  const int line = LineStep(p, p, target_);
  int k = line >= 0 && MayEnter(*map_, Neighbour(p, line)) ? line : -1;
  origin_ = p;
  if (k < 0) {
    // The line's first pixel is a wall (a corner across it): through a nearer free neighbour,
    // and a fresh line from there.
    k = NearerNeighbour(*map_, p, target_);
    if (k >= 0) origin_ = Neighbour(p, k);
  }
  toGo_ = 0;
  const D d = Noted(DecisionAt<D>(p, k < 0 ? BugStepKind::Unreachable : kind, k));
  mode_ = Mode::Heading;
  return d;
}

void Bug1Walker::FillBound(BugResult& result) const {
  result.HasBound = true;
  // P: the wall's lap, also when the walk arrived before it came round.
  const int32_t firstLap = firstHit_.LapSteps(*walls_);
  result.BoundaryLength = std::max(longestLap_, firstLap);
  result.Bound = result.StartDistance + 1.5 * result.BoundaryLength;
}

BugResult WalkBug1(const GridMap& map, Pixel start, Pixel target, std::vector<BugDecision>* out,
                   bool withBound) {
  const WallRing walls(map);
  return Drive(map, Bug1Walker(map, walls, start, target), start, out, withBound);
}

}  // namespace contournav::bug_rules
