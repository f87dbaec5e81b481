// Bug2: keep to the m-line, the band of pixels along the segment from the start to the target;
// at a hit point H follow the wall, left hand on it, until it stands on the m-line nearer the
// target than H with the m-line's next pixel free; leave there along the m-line. Back at H (once
// round the wall, bug_rules.h's Lap) the target cannot be reached.
#include <algorithm>
#include <cmath>

#include "nav/bug_drive.h"
#include "nav/bug_walkers.h"

namespace contournav::bug_rules {

template <typename D>
D Bug2Walker::Noted(D d) const {
  if constexpr (kKeepsNotes<D>) {
    d.HitX = static_cast<int16_t>(hit_.X);
    d.HitY = static_cast<int16_t>(hit_.Y);
    d.WallSteps = wallSteps_;
  }
  return d;
}

// The step along the m-line from p: to its neighbour nearest the target; off the band (which the
// walk never is) along the line to the target.
static int LineNext(const MLine& line, Pixel p) {
  const int k = line.Next(p);
  return k >= 0 ? k : LineStep(p, p, line.Target);
}

template <typename D>
D Bug2Walker::Decide(Pixel p) {
  if (following_) return OnWall<D>(p);
  const int next = LineNext(line_, p);
  const uint8_t around = EnterableAround(*walls_, p);
  if (next >= 0 && Enterable(around, next)) return DecisionAt<D>(p, BugStepKind::Heading, next);
  const int turn = next < 0 ? -1 : TurnAtHit(around, next);
  if (turn < 0) return DecisionAt<D>(p, BugStepKind::Unreachable, -1);
  following_ = true;
  hit_ = p;
  hitDist2_ = Dist2(p, line_.Target);
  wallSteps_ = 0;
  heading_ = turn;
  lap_ = Lap{Neighbour(p, turn)};
  firstHit_.Note(p, turn);
  const D d = Noted(DecisionAt<D>(p, BugStepKind::Hit, turn));
  ++wallSteps_;
  return d;
}

template <typename D>
D Bug2Walker::OnWall(Pixel p) {
  const uint8_t around = EnterableAround(*walls_, p);
  if (Dist2(p, line_.Target) < hitDist2_ && line_.Holds(p)) {
    const int next = line_.Next(p);
    if (next >= 0 && Enterable(around, next)) {
      following_ = false;
      return Noted(DecisionAt<D>(p, BugStepKind::Leaving, next));
    }
  }
  const int k = FollowStep(around, heading_, Hand::Left);
  if (k < 0 || lap_.Closes(p, k)) {
    following_ = false;
    return Noted(DecisionAt<D>(p, BugStepKind::Unreachable, -1));
  }
  const D d = Noted(DecisionAt<D>(p, BugStepKind::Following, k));
  heading_ = k;
  ++wallSteps_;
  return d;
}

void Bug2Walker::FillBound(BugResult& result) const {
  result.HasBound = true;
  result.Crossings = MLineCrossings(*map_, line_);
  result.BoundaryLength = firstHit_.LapSteps(*walls_);
  result.Bound = result.StartDistance + result.Crossings * result.BoundaryLength / 2.0;
}

BugResult WalkBug2(const GridMap& map, Pixel start, Pixel target, std::vector<BugDecision>* out,
                   bool withBound) {
  const WallRing walls(map);
  return Drive(map, Bug2Walker(map, walls, start, target), start, out, withBound);
}

}  // namespace contournav::bug_rules
