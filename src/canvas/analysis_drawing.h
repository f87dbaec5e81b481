// Analysis drawing: what a place sees (AnalysePlace), drawn over the map.
#pragma once

#include "canvas/canvas.h"
#include "canvas/pixel_rect.h"
#include "nav/analysis.h"

namespace contournav {

inline constexpr TColor kAnalysisLineColor = 0x404000;  // dark teal
inline constexpr TColor kAnalysisDotColor = 0x004000;   // dark green

// Draws, with (originX, originY) the client pixel of map pixel (0, 0): red lines from the place to
// every slice end, then, when the place sees the boundary, a teal line and a 3 x 3 green dot at the
// nearest boundary point, then the trail's positions in magenta. The pen is left teal, or red when
// the place sees no boundary.
void DrawPlaceAnalysis(const PlaceAnalysis& analysis, Canvas& canvas, int originX, int originY);

// The client pixels DrawPlaceAnalysis may touch (not clipped to any canvas).
PixelRect PlaceAnalysisBounds(const PlaceAnalysis& analysis, int originX, int originY);

}  // namespace contournav
