/*
 * Records a step decision by running the shared rules with a note object that writes each
 * intermediate result into a StepExplanation. The rules report the position's probe first, then
 * the scan of its points, then the wall tests, so later notes refine entries that earlier ones
 * filled. The query methods afterwards read the finished list of wall tests.
 */
#include "nav/step_explanation.h"

#include "nav/step_rules.h"

namespace contournav {
namespace {

// The notes that keep everything the rules tell, straight into the explanation.
class ExplainingNotes {
 public:
  static constexpr ProbeFill kProbeFill = ProbeFill::Full;  // the distances too

  explicit ExplainingNotes(StepExplanation& e) : e_(e) {}

  // Sets the values that stand if no scan follows: the rules return before scanning when either
  // angle is -1 or both are equal, and GoalGap then stays -1.
  void Position(const TProbeResult& p) {
    e_.Probed = true;
    e_.HereAngle = p.Angle;
    e_.Count = p.Count;
    e_.Nearest = p.Count > 0 ? p.Nearest : -1;
    for (int32_t i = 0; i < p.Count; ++i) {
      SeenPoint& s = e_.Seen[i];
      s.X = p.PointX[i];
      s.Y = p.PointY[i];
      s.TowardX = p.TowardX[i];
      s.TowardY = p.TowardY[i];
      s.Angle = p.CandAngle[i];
      s.Distance = p.CandDist[i];
      s.GoalGap = -1;
      s.Verdict = i == e_.Nearest ? SeenVerdict::Nearest : SeenVerdict::NotCloser;
    }
  }

  // Called in index order, with accepted gaps strictly shrinking. If the nearest point's gap is
  // 900, later gaps of 700, 800 and 300 give Taken, NotCloser, Taken; the 700 point then changes
  // from Won to Overtaken, which needs the old Best before it is replaced.
  void Scan(int32_t i, int32_t gap, step_rules::ScanVerdict verdict) {
    SeenPoint& s = e_.Seen[i];
    s.GoalGap = gap;
    // The nearest point keeps its own verdict whatever the scan reports; only its gap is noted.
    if (i == e_.Nearest) return;
    switch (verdict) {
      case step_rules::ScanVerdict::NotCloser:
        s.Verdict = SeenVerdict::NotCloser;
        break;
      case step_rules::ScanVerdict::WallInWay:
        s.Verdict = SeenVerdict::WallInWay;
        break;
      case step_rules::ScanVerdict::Taken:
        // The best so far is overtaken by this one.
        if (e_.Best >= 0) e_.Seen[e_.Best].Verdict = SeenVerdict::Overtaken;
        s.Verdict = SeenVerdict::Won;
        e_.Best = i;
        break;
    }
  }

  void Contour(bool forward) { e_.Forward = forward; }
  void TurnSense(int32_t turn) { e_.TurnSense = turn; }

  // Divides as ReachesFree does, so the cell noted is the one that was tested. Relies on the
  // position already being in the explanation.
  void Tried(TryKind kind, int32_t dx, int32_t dy, bool free) {
    TriedStep& t = e_.Tries[e_.TryCount++];
    t.What = kind;
    t.StepX = dx;
    t.StepY = dy;
    t.CellX = (e_.X + dx) / CellPx;
    t.CellY = (e_.Y + dy) / CellPx;
    t.Free = free;
  }

 private:
  StepExplanation& e_;
};

}  // namespace

// Searches by kind because an AxisStep test may come before the intended one. With no such entry
// no wall test changed the step, so the decision's own step is the intended one.
int32_t StepExplanation::IntendedX() const {
  for (int32_t i = 0; i < TryCount; ++i) {
    if (Tries[i].What == TryKind::Intended) return Tries[i].StepX;
  }
  return Decision.StepX;
}

int32_t StepExplanation::IntendedY() const {
  for (int32_t i = 0; i < TryCount; ++i) {
    if (Tries[i].What == TryKind::Intended) return Tries[i].StepY;
  }
  return Decision.StepY;
}

// Blocked turns count too: one blocked turn followed by a free one gives 2, a turn of 90 degrees.
int32_t StepExplanation::TurnsTaken() const {
  if (NoFreeTurn()) return 0;
  int32_t turns = 0;
  for (int32_t i = 0; i < TryCount; ++i) turns += Tries[i].What == TryKind::Turn ? 1 : 0;
  return turns;
}

// AvoidWalls stops at the first free turn, so a blocked turn at the end of the list means that all
// seven failed.
bool StepExplanation::NoFreeTurn() const {
  return TryCount > 0 && Tries[TryCount - 1].What == TryKind::Turn && !Tries[TryCount - 1].Free;
}

StepExplanation ExplainStep(const GridMap& map, int32_t px, int32_t py) {
  return ExplainStep(map, ProbePlace(map, map.TargetX, map.TargetY), px, py);
}

StepExplanation ExplainStep(const GridMap& map, const TProbeResult& target, int32_t px,
                            int32_t py) {
  StepExplanation e;
  // Must be set before Decide runs, since Tried adds each step to this position.
  e.X = px;
  e.Y = py;
  if (map.TargetX != -1) {
    e.TargetX = map.TargetX;
    e.TargetY = map.TargetY;
    e.GoalAngle = target.Angle;
    if (target.Angle != -1) {
      e.GoalX = target.PointX[target.Nearest];
      e.GoalY = target.PointY[target.Nearest];
    }
  }
  ExplainingNotes notes(e);
  e.Decision = step_rules::Decide(map, target, px, py, notes);
  // Adding 65536 keeps the dividend positive: goal 500 and here 65000 give 1036, while goal 65000
  // and here 500 give 64500.
  if (e.GoalAngle != -1 && e.HereAngle != -1) {
    e.AheadDistance = (e.GoalAngle - e.HereAngle + 65536) % 65536;
  }
  return e;
}

}  // namespace contournav
