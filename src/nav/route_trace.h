// The walk as a trace: every decision of a walk, compact, for the route player to go back and
// forth through, and for a walk that loops, where its loop starts and how often it goes round.
//
// A trace keeps the start and one StepDecision (8 bytes) per decision: each position is the start
// plus the steps before it, so positions cost nothing to keep. A walk that loops is recorded with
// its whole laps skipped (WalkRoute's skipLaps): the full walk's decision n is found in the kept
// ones by taking the skipped laps out of n, so the longest walk, 65535 steps, keeps at most 512 KB
// and a looping one only its steps before the loop plus a few laps. Recording costs one push onto
// a vector per decision beyond the bare walk.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "map/grid_map.h"
#include "nav/route.h"
#include "nav/step.h"

namespace contournav {

// A loop of a walk that gives up: from step Start on the walk repeats the same Length decisions,
// and it would go round Laps whole times before the kRouteStepLimit cut.
struct LoopReport {
  int32_t Start = 0;   // the first step of the loop: the earliest step whose position comes back
  int32_t Length = 0;  // [Units: steps] one lap, >= 1
  int32_t Laps = 0;    // (kRouteStepLimit - Start) / Length
  friend bool operator==(const LoopReport&, const LoopReport&) = default;
};

// A map pixel.
struct TracePoint {
  int32_t X = 0;  // [Units: map px]
  int32_t Y = 0;
  friend bool operator==(const TracePoint&, const TracePoint&) = default;
};

class RouteTrace {
 public:
  RouteTrace() = default;

  const RouteResult& Result() const { return result_; }
  TracePoint Start() const { return start_; }
  // The positions of the walk are steps 0..Steps(): step n is the position after n steps.
  int32_t Steps() const { return result_.Steps; }
  // Decisions of the full walk: one at every position, except at the last one of a walk that gave
  // up (the limit cut it there).
  int32_t DecisionCount() const;
  const std::optional<LoopReport>& Loop() const { return loop_; }

  // The decision at step n of the full walk. [Limit: 0 <= n < DecisionCount()]
  const StepDecision& DecisionAt(int32_t n) const { return KeptAt(KeptIndex(n)); }
  // The position at step n. [Limit: 0 <= n <= Steps()] Cost: at most kMarkStride additions
  // once the trace is finished.
  TracePoint PositionAt(int32_t n) const;

  // Where step n of the full walk is kept: n itself before the skipped laps, its place in the
  // kept lap inside them, n less the skipped laps after them. [Limit: 0 <= n <= Steps()]
  int32_t KeptIndex(int32_t n) const;
  // The kept decisions in walk order, the skipped laps left out.
  const std::vector<StepDecision>& Kept() const { return kept_; }
  // The position at kept index i: the start plus the kept steps before i, counted from the
  // nearest mark at or before i. [Limit: 0..Kept size]
  TracePoint KeptPosition(int32_t i) const;
  // Where the laps were skipped: kept decisions [SkipAt - LapLength, SkipAt) are one lap, and the
  // full walk goes round it LapsSkipped more times after kept index SkipAt. LapLength 0: none.
  int32_t SkipAt() const { return skipAt_; }
  int32_t LapLength() const { return lapLength_; }
  int32_t LapsSkipped() const { return lapsSkipped_; }

  // Bytes the trace holds for its decisions.
  std::size_t DecisionBytes() const { return kept_.capacity() * sizeof(StepDecision); }

 private:
  friend class TraceRecorder;

  const StepDecision& KeptAt(int32_t i) const { return kept_[static_cast<std::size_t>(i)]; }

  // Kept indices between two marks of the position.
  static constexpr int32_t kMarkStride = 256;

  TracePoint start_;
  RouteResult result_;
  std::vector<StepDecision> kept_;
  int32_t skipAt_ = 0;
  int32_t lapLength_ = 0;
  int32_t lapsSkipped_ = 0;
  std::optional<LoopReport> loop_;
  // The positions at kept indices 0, kMarkStride, 2 kMarkStride, ..., made when the trace is
  // finished (8 bytes per kMarkStride decisions).
  std::vector<TracePoint> marks_;
};

// The walk's visitor that records a trace; call Finish with the walk's result.
class TraceRecorder {
 public:
  // `limit`: the walk's step limit (RouteStepLimit of its map).
  explicit TraceRecorder(int32_t limit = kRouteStepLimit) : limit_(limit) {}
  // Inline: called once per step of the walk.
  void OnDecision(const RouteDecision& d) {
    if (trace_.kept_.empty()) trace_.start_ = {d.X, d.Y};
    trace_.kept_.push_back(d.Step);
  }
  void OnLoop(const RouteLoop& loop);
  RouteTrace Finish(const RouteResult& result);

 private:
  RouteTrace trace_;
  int32_t limit_;
};

// Walks from map pixel (px, py) toward the map's target (WalkRoute, laps skipped) and records it.
RouteTrace RecordRoute(const GridMap& map, int32_t px, int32_t py);

// The start of the next (direction > 0) or previous (direction < 0) run of one decision kind
// from step n: a run is a longest stretch of steps whose decisions have the same kind, the last
// position of a walk that gave up (where no decision was made) a run of its own. Forward: the first
// run start after n, or the last step when no run starts after n. Backward: the last run start
// before n, so step 0 at the latest. The two are mirror images over the run starts and the last
// step; n itself when there is nowhere to go. Cost: the steps passed over. [Limit: 0..Steps()]
int32_t KindRunStart(const RouteTrace& trace, int32_t n, int direction);

}  // namespace contournav
