// Bug0: head for the target; at a hit follow the wall, left hand on it, until the next pixel
// toward the target may be entered; then head for the target again. It keeps nothing between
// steps beyond whether it follows a wall and its heading, so it can go round a loop for ever; the
// driver finds that loop and the step limit ends the walk.
#include "nav/bug_drive.h"
#include "nav/bug_walkers.h"

namespace contournav::bug_rules {

BugDecision Bug0Walker::Decide(Pixel p) {
  const GridMap& map = *map_;
  // Heading, along the line from where it set off; on the wall, along a line from here.
  if (following_) origin_ = p;
  const int line = HeadingStep(origin_, p, target_);
  const bool lineFree = line >= 0 && MayEnter(map, Neighbour(p, line));
  if (!following_) {
    if (lineFree) return DecisionAt(p, BugStepKind::Heading, line);
    const int turn = line < 0 ? -1 : TurnAtHit(map, p, line);
    if (turn < 0) return DecisionAt(p, BugStepKind::Unreachable, -1);
    following_ = true;
    heading_ = turn;
    hit_ = p;
    wallSteps_ = 0;
    BugDecision d = DecisionAt(p, BugStepKind::Hit, turn);
    d.HitX = static_cast<int16_t>(p.X);
    d.HitY = static_cast<int16_t>(p.Y);
    ++wallSteps_;
    return d;
  }
  BugDecision d;
  if (lineFree) {
    following_ = false;
    d = DecisionAt(p, BugStepKind::Leaving, line);
  } else {
    const int k = FollowStep(map, p, heading_, Hand::Left);
    d = DecisionAt(p, k < 0 ? BugStepKind::Unreachable : BugStepKind::Following, k);
    heading_ = k;
  }
  d.HitX = static_cast<int16_t>(hit_.X);
  d.HitY = static_cast<int16_t>(hit_.Y);
  d.WallSteps = wallSteps_++;
  return d;
}

BugResult WalkBug0(const GridMap& map, Pixel start, Pixel target, std::vector<BugDecision>* out,
                   bool withBound) {
  return Drive(map, Bug0Walker(map, start, target), start, out, withBound);
}

}  // namespace contournav::bug_rules
