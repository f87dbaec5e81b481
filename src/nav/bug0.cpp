// Bug0: head for the target; at a hit follow the wall, left hand on it, until the next pixel
// toward the target may be entered; then head for the target again. It keeps nothing between
// steps beyond whether it follows a wall and its heading, so it can go round a loop for ever; the
// driver finds that loop and the step limit ends the walk.
#include "nav/bug_drive.h"
#include "nav/bug_walkers.h"

namespace contournav::bug_rules {

template <typename D>
D Bug0Walker::Decide(Pixel p) {
  // Heading, along the line from where it set off; on the wall, along a line from here.
  if (following_) origin_ = p;
  const int line = HeadingStep(origin_, p, target_);
  const uint8_t around = EnterableAround(*walls_, p);
  const bool lineFree = line >= 0 && Enterable(around, line);
  if (!following_) {
    if (lineFree) return DecisionAt<D>(p, BugStepKind::Heading, line);
    const int turn = line < 0 ? -1 : TurnAtHit(around, line);
    if (turn < 0) return DecisionAt<D>(p, BugStepKind::Unreachable, -1);
    following_ = true;
    heading_ = turn;
    hit_ = p;
    wallSteps_ = 0;
    return Noted(DecisionAt<D>(p, BugStepKind::Hit, turn));
  }
  if (lineFree) {
    following_ = false;
    return Noted(DecisionAt<D>(p, BugStepKind::Leaving, line));
  }
  const int k = FollowStep(around, heading_, Hand::Left);
  heading_ = k;
  return Noted(DecisionAt<D>(p, k < 0 ? BugStepKind::Unreachable : BugStepKind::Following, k));
}

// The hit point and the steps along the wall since the hit, counting this one.
template <typename D>
D Bug0Walker::Noted(D d) {
  if constexpr (kKeepsNotes<D>) {
    d.HitX = static_cast<int16_t>(hit_.X);
    d.HitY = static_cast<int16_t>(hit_.Y);
    d.WallSteps = wallSteps_;
  }
  ++wallSteps_;
  return d;
}

BugResult WalkBug0(const GridMap& map, Pixel start, Pixel target, std::vector<BugDecision>* out,
                   bool withBound) {
  const WallRing walls(map);
  return Drive(map, Bug0Walker(walls, start, target), start, out, withBound);
}

}  // namespace contournav::bug_rules
