/*
 * Turns map text, or a window of it, into a repaired and pre-calculated grid with a target. The
 * plan made first fixes window, scale, size and position in the report, and resampling reads them
 * from there; repair, the small-result test, the connectivity check and the target test follow in
 * that order. The work happens on a private grid that is copied to the caller's map only after the
 * last test.
 */
#include "import/map_import.h"

#include <algorithm>
#include <memory>

#include "files/file_reader.h"
#include "import/map_text.h"
#include "precalc/connectivity.h"
#include "precalc/precalc.h"

namespace contournav {
namespace {

ImportResult Fail(ImportError error, ImportResult r = {}) {
  r.Error = error;
  return r;
}

// Rounds up, for a >= 0 and b >= 1: CeilDiv(300, 8) is 307 / 8 = 38.
int32_t CeilDiv(int32_t a, int32_t b) {
  return (a + b - 1) / b;
}

// Chooses the window and the scale and checks that the result fits the interior.
ImportResult PlanFit(const SourceGrid& source, const ImportOptions& options) {
  ImportResult r;
  ImportReport& p = r.Report;
  p.Window = options.Window.value_or(SourceWindow{0, 0, source.Width, source.Height});
  const SourceWindow& w = p.Window;
  // Subtracting the window's size, already known to be at least 1, keeps the comparison within
  // int32_t where X + Width could overflow.
  if (w.Width < 1 || w.Height < 1 || w.X < 0 || w.Y < 0 || w.X > source.Width - w.Width ||
      w.Y > source.Height - w.Height) {
    r.Fault.SourceWidth = source.Width;
    r.Fault.SourceHeight = source.Height;
    return Fail(ImportError::WindowOutside, r);
  }
  p.Upsample = options.Upsample;
  // A 512 x 300 window gets K = 8, as 512 / 66 rounds up, and becomes 64 x 38 cells at Left 2, Top
  // 15. With Upsample and no scale given the same formula applies, so a window that fits gets K =
  // 1.
  p.Scale = options.Scale != 0 ? options.Scale
                               : std::max(1, CeilDiv(std::max(w.Width, w.Height), kInteriorSide));
  const int64_t k = p.Scale;
  const int64_t width = p.Upsample ? w.Width * k : CeilDiv(w.Width, p.Scale);
  const int64_t height = p.Upsample ? w.Height * k : CeilDiv(w.Height, p.Scale);
  if (width > kInteriorSide || height > kInteriorSide) {
    r.Fault.NeededWidth = width;
    r.Fault.NeededHeight = height;
    return Fail(ImportError::DoesNotFit, r);
  }
  p.Width = static_cast<int32_t>(width);
  p.Height = static_cast<int32_t>(height);
  p.Left = 1 + (kInteriorSide - p.Width) / 2;
  p.Top = 1 + (kInteriorSide - p.Height) / 2;
  return r;
}

// True when output cell (cx, cy) of the resampled area is free.
bool CellFree(const SourceGrid& source, const ImportReport& p, double freeFraction, int32_t cx,
              int32_t cy) {
  const SourceWindow& w = p.Window;
  // Integer division maps K neighbouring output cells to one source cell: with K = 3, cx 0..2 all
  // read column w.X.
  if (p.Upsample) return source.Passable(w.X + cx / p.Scale, w.Y + cy / p.Scale);
  const int32_t x0 = w.X + cx * p.Scale;
  const int32_t y0 = w.Y + cy * p.Scale;
  // Blocks at the right and bottom edges are cut at the window, and the fraction is taken of what
  // is left: 300 rows at K = 8 leave 4 rows for the last block, so its 8 x 4 cells at 0.5 need 16
  // passable.
  const int32_t x1 = std::min(x0 + p.Scale, w.X + w.Width);
  const int32_t y1 = std::min(y0 + p.Scale, w.Y + w.Height);
  int32_t passable = 0;
  for (int32_t x = x0; x < x1; ++x) {
    for (int32_t y = y0; y < y1; ++y) passable += source.Passable(x, y) ? 1 : 0;
  }
  return passable >= freeFraction * (x1 - x0) * (y1 - y0);
}

bool AnyPassable(const SourceGrid& source, const SourceWindow& w) {
  for (int32_t y = w.Y; y < w.Y + w.Height; ++y) {
    for (int32_t x = w.X; x < w.X + w.Width; ++x) {
      if (source.Passable(x, y)) return true;
    }
  }
  return false;
}

// Resampled cells into a fresh all-wall grid; returns the number of free cells.
int32_t Resample(const SourceGrid& source, const ImportReport& p, double freeFraction,
                 GridMap& grid) {
  ResetMap(grid);
  int32_t free = 0;
  for (int32_t cx = 0; cx < p.Width; ++cx) {
    for (int32_t cy = 0; cy < p.Height; ++cy) {
      if (!CellFree(source, p, freeFraction, cx, cy)) continue;
      grid.CellStates[p.Left + cx][p.Top + cy] = csSpace;
      ++free;
    }
  }
  return free;
}

bool KeptTooLittle(const ImportReport& p) {
  // Multiplying both sides avoids a rounded percentage: of 200 sampled cells, 19 kept gives 1900 <
  // 2000 and is refused, while 20 passes.
  return p.Kept < kMinKeptCells || int64_t{p.Kept} * 100 < int64_t{p.SampledFree} * kMinKeptPercent;
}

}  // namespace

ImportResult ImportMovingAiMap(std::string_view text, const ImportOptions& options, GridMap& map) {
  SourceGrid source;
  const MapTextResult parsed = ParseMovingAiMap(text, source);
  if (parsed.Error != MapTextError::None) {
    ImportResult r;
    r.Fault.Text = parsed;
    return Fail(ImportError::BadText, r);
  }
  ImportResult r = PlanFit(source, options);
  if (r.Error != ImportError::None) return r;
  ImportReport& p = r.Report;
  if (!AnyPassable(source, p.Window)) {
    return Fail(ImportError::NothingPassable, r);
  }
  auto grid = std::make_unique<GridMap>();
  p.SampledFree = Resample(source, p, options.FreeFraction, *grid);
  if (p.SampledFree == 0) {
    return Fail(ImportError::NothingFree, r);
  }
  p.Repair = MakeSimplyConnected(*grid);
  p.Kept = CountFreeCells(*grid);
  if (!options.AllowSmall && KeptTooLittle(p)) {
    return Fail(ImportError::KeptTooLittle, r);
  }

  auto copy = std::make_unique<GridMap>(*grid);
  if (CheckSimplyConnected(*copy) != Connectivity::Passes) {
    return Fail(ImportError::CheckFailed, r);
  }
  const RouteStart target = options.Target.value_or(CentreTarget(*grid));
  if (!IsFree(*grid, target.X / CellPx, target.Y / CellPx)) {
    r.Fault.Target = target;
    return Fail(ImportError::BadTarget, r);
  }
  // The pre-calculation as on entering move mode; it passes, as the copy showed.
  Precalculate(*grid);
  grid->TargetX = target.X;
  grid->TargetY = target.Y;
  map = *grid;
  return r;
}

ImportResult ImportMovingAiFile(const std::filesystem::path& path, const ImportOptions& options,
                                GridMap& map) {
  std::string text;
  if (const FileProblem p = ReadRegularFile(path, kMaxMapTextBytes, text); p != FileProblem::None) {
    ImportResult r;
    r.Problem = p;
    return Fail(ImportError::NotOpened, r);
  }
  return ImportMovingAiMap(text, options, map);
}

std::optional<SourceSize> ReadMovingAiFileSize(const std::filesystem::path& path) {
  std::string text;
  if (ReadRegularFile(path, kMaxMapTextBytes, text) != FileProblem::None) return std::nullopt;
  // Parsing stops after the header, so a file whose grid rows are malformed still yields a size.
  SourceSize size;
  if (ParseMovingAiHeader(text, size).Error != MapTextError::None) return std::nullopt;
  return size;
}

RouteStart CentreTarget(const GridMap& map) {
  // Doubled coordinates: pixel p's middle is 2p + 1, the map's middle is kMapPx.
  RouteStart best{-1, -1};
  int64_t bestDist = -1;
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (map.CellStates[x][y] == csWall) continue;
      // The clamp picks the cell's pixel nearest the middle: cells left of it give their
      // right-most pixel, cells right of it their left-most. Pixels kMapPx / 2 - 1 and kMapPx / 2
      // are equally near, at doubled distance 1.
      const int32_t px = std::clamp(kMapPx / 2 - 1, CellPx * x, CellPx * x + CellPx - 1);
      const int32_t py = std::clamp(kMapPx / 2 - 1, CellPx * y, CellPx * y + CellPx - 1);
      const int64_t dx = 2 * px + 1 - kMapPx;
      const int64_t dy = 2 * py + 1 - kMapPx;
      const int64_t dist = dx * dx + dy * dy;
      // The negative start value lets the first free cell in; after that, ties keep the earlier
      // cell.
      if (bestDist >= 0 && dist >= bestDist) continue;
      bestDist = dist;
      best = {px, py};
    }
  }
  return best;
}

}  // namespace contournav
