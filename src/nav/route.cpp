#include "nav/route.h"

#include "nav/step.h"

namespace contournav {

TColor StepKindColor(int32_t kind) {
  switch (kind) {
    case skContour:
      return clRed;
    case skDirect:
      return clFuchsia;
    case skCandidate:
      return 0x0000C0;  // dark red
    default:
      return clBlack;
  }
}

int32_t WalkRoute(const GridMap& map, Canvas& canvas, int originX, int originY, int32_t px,
                  int32_t py, bool showSlices) {
  canvas.SetPenColor(clYellow);
  // The target and the map stay fixed during a walk, so the target is probed once.
  const TProbeResult target = ProbePlace(map, map.TargetX, map.TargetY);
  int32_t count = 0;
  for (;;) {
    const TProbeResult d = NavigateStep(map, target, px, py);
    const TColor dot = StepKindColor(d.Angle);
    if (d.Angle == skCandidate && showSlices) {
      canvas.MoveTo(originX + px, originY + py);
      canvas.LineTo(originX + d.BackX, originY + d.BackY);
    }
    for (int i = -1; i <= 1; ++i) {
      for (int j = -1; j <= 1; ++j) canvas.SetPixel(originX + px + i, originY + py + j, dot);
    }
    if (d.FwdX == 0 && d.FwdY == 0) break;
    px += d.FwdX;
    py += d.FwdY;
    if (++count == kRouteStepLimit) break;
  }
  return count;
}

}  // namespace contournav
