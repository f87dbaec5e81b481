/*
 * Keeps pictures of a route as drawn after every full interval of decisions, so that a later
 * position can start from a picture instead of from the first decision. Build draws the route once
 * on a scratch canvas and stores each state as palette indices within the bounds drawn so far. A
 * reader asks Before for the nearest picture, lays it on a canvas with LayOver and has the
 * decisions after it still to draw. All pictures share one palette, in which index 0 means
 * untouched.
 */
#include "session/route_checkpoints.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <iterator>
#include <utility>

#include "canvas/trace_drawing.h"

namespace contournav {
namespace {

// A scratch pixel no decision set: TColor has no alpha byte, so no colour drawn has it.
constexpr TColor kUntouched = 0xFF000000u;

}  // namespace

void RouteCheckpoints::Build(const RouteTrace& trace, const RouteStyle& style, int width,
                             int height) {
  pictures_.clear();
  palette_.clear();
  // Set ahead of the early return, so a trace too short for pictures counts as built too.
  built_ = true;
  if (static_cast<int32_t>(trace.Kept().size()) <= kInterval) return;
  RasterCanvas scratch(width, height, kUntouched);
  PixelRect bounds;
  const int32_t count = trace.DecisionCount();
  // Only full intervals get a picture; the decisions left over at the end have none. The scratch
  // is never cleared, so each picture holds everything drawn since decision 0.
  for (int32_t from = 0; from + kInterval <= count; from += kInterval) {
    const PixelRect drawn = DrawTraceSteps(trace, scratch, style, from, from + kInterval);
    // The bounds only grow, and CopyPicture relies on this: the last picture always fits inside
    // the next.
    bounds = BoundingUnion(bounds, drawn);
    Keep(scratch, from + kInterval, bounds, drawn);
  }
}

void RouteCheckpoints::Keep(const RasterCanvas& scratch, int32_t decisions, const PixelRect& bounds,
                            const PixelRect& drawn) {
  Picture picture{decisions, bounds, {}};
  const auto width = static_cast<std::size_t>(bounds.Width());
  picture.Pixels.resize(width * static_cast<std::size_t>(bounds.Height()));
  // Outside `drawn` the scratch holds what it held at the last picture, whose bounds hold every
  // pixel drawn before: its rows are copied, and only the pixels just drawn are looked up.
  if (!pictures_.empty()) CopyPicture(pictures_.back(), picture);
  const PixelRect part = Intersection(Intersection(drawn, bounds), scratch.Bounds());
  const auto partWidth = static_cast<std::size_t>(part.Width());
  // Starts as the untouched colour with its index 0, so the pair agrees from the first pixel. A
  // run of one colour then costs a single palette search.
  TColor last = kUntouched;
  uint8_t lastIndex = 0;
  for (int y = part.Top; y < part.Bottom; ++y) {
    const TColor* row = scratch.Pixels().data() +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(scratch.Width()) +
                        static_cast<std::size_t>(part.Left);
    uint8_t* out = picture.Pixels.data() + static_cast<std::size_t>(y - bounds.Top) * width +
                   static_cast<std::size_t>(part.Left - bounds.Left);
    for (std::size_t i = 0; i < partWidth; ++i) {
      const TColor c = row[i];
      if (c != last) {
        last = c;
        lastIndex = PaletteIndex(c);
      }
      out[i] = lastIndex;
    }
  }
  pictures_.push_back(std::move(picture));
}

// Copies row by row, as the two pictures differ in width and origin. The bounds of `to` must
// contain those of `from`. If `from` begins at (10, 20) and `to` at (8, 15), the first row lands
// in row 5, 2 pixels in.
void RouteCheckpoints::CopyPicture(const Picture& from, Picture& to) {
  const PixelRect& a = from.Bounds;
  const PixelRect& b = to.Bounds;
  const auto fromWidth = static_cast<std::size_t>(a.Width());
  const auto toWidth = static_cast<std::size_t>(b.Width());
  for (int y = a.Top; y < a.Bottom; ++y) {
    std::memcpy(to.Pixels.data() + static_cast<std::size_t>(y - b.Top) * toWidth +
                    static_cast<std::size_t>(a.Left - b.Left),
                from.Pixels.data() + static_cast<std::size_t>(y - a.Top) * fromWidth, fromWidth);
  }
}

// The index is the place in the palette plus one, 0 being kept for untouched pixels: the second
// colour added gets 2. An index stays valid in older pictures because colours are only appended
// until the next Build.
uint8_t RouteCheckpoints::PaletteIndex(TColor c) {
  if (c == kUntouched) return 0;
  const auto found = std::find(palette_.begin(), palette_.end(), c);
  if (found != palette_.end()) return static_cast<uint8_t>(found - palette_.begin() + 1);
  // With 255 colours the last index is 255, the largest a byte holds.
  assert(palette_.size() < 255);  // a route is drawn in a handful of colours
  palette_.push_back(c);
  return static_cast<uint8_t>(palette_.size());
}

int32_t RouteCheckpoints::Before(int32_t decisions) const {
  const auto after = std::upper_bound(pictures_.begin(), pictures_.end(), decisions,
                                      [](int32_t n, const Picture& p) { return n < p.Decisions; });
  return after == pictures_.begin() ? 0 : std::prev(after)->Decisions;
}

// `decisions` must be the exact count of a kept picture, such as a nonzero result of Before; 0 has
// none. The pictures lie in ascending order, as Build adds them, so a binary search finds it.
PixelRect RouteCheckpoints::LayOver(int32_t decisions, RasterCanvas& canvas,
                                    const PixelRect& part) const {
  const auto it = std::lower_bound(pictures_.begin(), pictures_.end(), decisions,
                                   [](const Picture& p, int32_t n) { return p.Decisions < n; });
  assert(it != pictures_.end() && it->Decisions == decisions);
  const Picture& picture = *it;
  const PixelRect area = Intersection(Intersection(picture.Bounds, part), canvas.Clip());
  TColor colors[256] = {};
  // Shifted by one to match PaletteIndex; entry 0 is never put on the canvas, as untouched pixels
  // are skipped.
  std::copy(palette_.begin(), palette_.end(), colors + 1);
  TColor run[1024];
  for (int y = area.Top; y < area.Bottom; ++y) {
    const uint8_t* source = picture.Pixels.data() +
                            static_cast<std::size_t>(y - picture.Bounds.Top) *
                                static_cast<std::size_t>(picture.Bounds.Width()) +
                            static_cast<std::size_t>(area.Left - picture.Bounds.Left);
    // Runs of touched pixels are put as rows; untouched ones are left as they lie.
    for (int x = area.Left; x < area.Right;) {
      if (*source == 0) {
        ++x;
        ++source;
        continue;
      }
      int count = 0;
      // The buffer's size caps a run, and the outer loop goes on where it ended: 2500 touched
      // pixels are put as rows of 1024, 1024 and 452.
      while (x + count < area.Right && source[count] != 0 && count < 1024) {
        run[count] = colors[source[count]];
        ++count;
      }
      canvas.PutRow(x, y, run, count);
      x += count;
      source += count;
    }
  }
  // The whole area looked at, which may include untouched pixels that were left alone.
  return area;
}

// Counts the pixel indices and the palette's colours, not the picture records or spare capacity.
std::size_t RouteCheckpoints::Bytes() const {
  std::size_t bytes = palette_.size() * sizeof(TColor);
  for (const Picture& p : pictures_) bytes += p.Pixels.size();
  return bytes;
}

}  // namespace contournav
