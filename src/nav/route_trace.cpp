#include "nav/route_trace.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace contournav {

int32_t RouteTrace::DecisionCount() const {
  return result_.Outcome == RouteOutcome::GaveUp ? result_.Steps : result_.Steps + 1;
}

int32_t RouteTrace::KeptIndex(int32_t n) const {
  if (lapLength_ == 0 || n < skipAt_) return n;
  const int32_t skipped = lapsSkipped_ * lapLength_;
  if (n < skipAt_ + skipped) return skipAt_ - lapLength_ + (n - skipAt_) % lapLength_;
  return n - skipped;
}

TracePoint RouteTrace::KeptPosition(int32_t i) const {
  TracePoint p = start_;
  int32_t k = 0;
  if (!marks_.empty()) {
    const auto mark =
        std::min<std::size_t>(static_cast<std::size_t>(i / kMarkStride), marks_.size() - 1);
    p = marks_[mark];
    k = static_cast<int32_t>(mark) * kMarkStride;
  }
  for (; k < i; ++k) {
    p.X += KeptAt(k).StepX;
    p.Y += KeptAt(k).StepY;
  }
  return p;
}

TracePoint RouteTrace::PositionAt(int32_t n) const {
  return KeptPosition(KeptIndex(n));
}

void TraceRecorder::OnLoop(const RouteLoop& loop) {
  RouteTrace& t = trace_;
  t.skipAt_ = static_cast<int32_t>(t.kept_.size());
  t.lapLength_ = loop.Length;
  t.lapsSkipped_ = loop.LapsSkipped;
  // The lap found ends here; the loop itself may have begun earlier. Step back while the
  // position a lap later is the same position: the first step of the loop is where that stops.
  int32_t start = t.skipAt_ - loop.Length;
  TracePoint p = t.KeptPosition(start);
  TracePoint q = p;  // the position a lap later
  while (start > 0) {
    const StepDecision& before = t.KeptAt(start - 1);
    const StepDecision& lapLater = t.KeptAt(start - 1 + loop.Length);
    p = {p.X - before.StepX, p.Y - before.StepY};
    q = {q.X - lapLater.StepX, q.Y - lapLater.StepY};
    if (p != q) break;
    --start;
  }
  t.loop_ = LoopReport{start, loop.Length, (limit_ - start) / loop.Length};
}

RouteTrace TraceRecorder::Finish(const RouteResult& result) {
  trace_.result_ = result;
  RouteTrace& t = trace_;
  t.marks_.clear();
  TracePoint p = t.start_;
  const auto kept = static_cast<int32_t>(t.kept_.size());
  for (int32_t i = 0; i <= kept; ++i) {
    if (i % RouteTrace::kMarkStride == 0) t.marks_.push_back(p);
    if (i == kept) break;
    p.X += t.KeptAt(i).StepX;
    p.Y += t.KeptAt(i).StepY;
  }
  return std::move(trace_);
}

namespace {

// The kind of step n's decision; a value of no kind at the position where the limit cut the walk.
int KindAt(const RouteTrace& trace, int32_t n) {
  return n < trace.DecisionCount() ? trace.DecisionAt(n).Kind : -2;
}

bool RunStartsAt(const RouteTrace& trace, int32_t n) {
  return n == 0 || KindAt(trace, n) != KindAt(trace, n - 1);
}

}  // namespace

int32_t KindRunStart(const RouteTrace& trace, int32_t n, int direction) {
  if (direction > 0) {
    for (int32_t m = n + 1; m < trace.Steps(); ++m) {
      if (RunStartsAt(trace, m)) return m;
    }
    return trace.Steps();
  }
  for (int32_t m = n - 1; m > 0; --m) {
    if (RunStartsAt(trace, m)) return m;
  }
  return 0;
}

RouteTrace RecordRoute(const GridMap& map, int32_t px, int32_t py) {
  TraceRecorder recorder(RouteStepLimit(map));
  const RouteResult result = WalkRoute(map, px, py, recorder);
  return recorder.Finish(result);
}

}  // namespace contournav
