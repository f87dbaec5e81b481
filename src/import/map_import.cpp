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
  r.error = error;
  return r;
}

int32_t CeilDiv(int32_t a, int32_t b) {
  return (a + b - 1) / b;
}

// Chooses the window and the scale and checks that the result fits the interior.
ImportResult PlanFit(const SourceGrid& source, const ImportOptions& options) {
  ImportResult r;
  ImportReport& p = r.report;
  p.window = options.window.value_or(SourceWindow{0, 0, source.width, source.height});
  const SourceWindow& w = p.window;
  if (w.width < 1 || w.height < 1 || w.x < 0 || w.y < 0 || w.x > source.width - w.width ||
      w.y > source.height - w.height) {
    r.fault.sourceWidth = source.width;
    r.fault.sourceHeight = source.height;
    return Fail(ImportError::WindowOutside, r);
  }
  p.upsample = options.upsample;
  p.scale = options.scale != 0 ? options.scale
                               : std::max(1, CeilDiv(std::max(w.width, w.height), kInteriorSide));
  const int64_t k = p.scale;
  const int64_t width = p.upsample ? w.width * k : CeilDiv(w.width, p.scale);
  const int64_t height = p.upsample ? w.height * k : CeilDiv(w.height, p.scale);
  if (width > kInteriorSide || height > kInteriorSide) {
    r.fault.neededWidth = width;
    r.fault.neededHeight = height;
    return Fail(ImportError::DoesNotFit, r);
  }
  p.width = static_cast<int32_t>(width);
  p.height = static_cast<int32_t>(height);
  p.left = 1 + (kInteriorSide - p.width) / 2;
  p.top = 1 + (kInteriorSide - p.height) / 2;
  return r;
}

// True when output cell (cx, cy) of the resampled area is free.
bool CellFree(const SourceGrid& source, const ImportReport& p, double freeFraction, int32_t cx,
              int32_t cy) {
  const SourceWindow& w = p.window;
  if (p.upsample) return source.Passable(w.x + cx / p.scale, w.y + cy / p.scale);
  const int32_t x0 = w.x + cx * p.scale;
  const int32_t y0 = w.y + cy * p.scale;
  const int32_t x1 = std::min(x0 + p.scale, w.x + w.width);
  const int32_t y1 = std::min(y0 + p.scale, w.y + w.height);
  int32_t passable = 0;
  for (int32_t x = x0; x < x1; ++x) {
    for (int32_t y = y0; y < y1; ++y) passable += source.Passable(x, y) ? 1 : 0;
  }
  return passable >= freeFraction * (x1 - x0) * (y1 - y0);
}

bool AnyPassable(const SourceGrid& source, const SourceWindow& w) {
  for (int32_t y = w.y; y < w.y + w.height; ++y) {
    for (int32_t x = w.x; x < w.x + w.width; ++x) {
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
  for (int32_t cx = 0; cx < p.width; ++cx) {
    for (int32_t cy = 0; cy < p.height; ++cy) {
      if (!CellFree(source, p, freeFraction, cx, cy)) continue;
      grid.CellStates[p.left + cx][p.top + cy] = csSpace;
      ++free;
    }
  }
  return free;
}

bool KeptTooLittle(const ImportReport& p) {
  return p.kept < kMinKeptCells || int64_t{p.kept} * 100 < int64_t{p.sampledFree} * kMinKeptPercent;
}

int32_t CountFree(const GridMap& map) {
  int32_t free = 0;
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) free += map.CellStates[x][y] != csWall ? 1 : 0;
  }
  return free;
}

}  // namespace

ImportResult ImportMovingAiMap(std::string_view text, const ImportOptions& options, GridMap& map) {
  SourceGrid source;
  const MapTextResult parsed = ParseMovingAiMap(text, source);
  if (parsed.error != MapTextError::None) {
    ImportResult r;
    r.fault.text = parsed;
    return Fail(ImportError::BadText, r);
  }
  ImportResult r = PlanFit(source, options);
  if (r.error != ImportError::None) return r;
  ImportReport& p = r.report;
  if (!AnyPassable(source, p.window)) {
    return Fail(ImportError::NothingPassable, r);
  }
  auto grid = std::make_unique<GridMap>();
  p.sampledFree = Resample(source, p, options.freeFraction, *grid);
  if (p.sampledFree == 0) {
    return Fail(ImportError::NothingFree, r);
  }
  p.repair = MakeSimplyConnected(*grid);
  p.kept = CountFree(*grid);
  if (!options.allowSmall && KeptTooLittle(p)) {
    return Fail(ImportError::KeptTooLittle, r);
  }

  auto copy = std::make_unique<GridMap>(*grid);
  if (CheckSimplyConnected(*copy) != Connectivity::Passes) {
    return Fail(ImportError::CheckFailed, r);
  }
  const RouteStart target = options.target.value_or(CentreTarget(*grid));
  if (!IsFree(*grid, target.x / CellPx, target.y / CellPx)) {
    r.fault.target = target;
    return Fail(ImportError::BadTarget, r);
  }
  // The pre-calculation as on entering move mode; it passes, as the copy showed.
  Precalculate(*grid);
  grid->TargetX = target.x;
  grid->TargetY = target.y;
  map = *grid;
  return r;
}

ImportResult ImportMovingAiFile(const std::filesystem::path& path, const ImportOptions& options,
                                GridMap& map) {
  std::string text;
  if (const FileProblem p = ReadRegularFile(path, kMaxMapTextBytes, text); p != FileProblem::None) {
    ImportResult r;
    r.problem = p;
    return Fail(ImportError::NotOpened, r);
  }
  return ImportMovingAiMap(text, options, map);
}

RouteStart CentreTarget(const GridMap& map) {
  // Doubled coordinates: pixel p's middle is 2p + 1, the map's middle is kMapPx.
  RouteStart best{-1, -1};
  int64_t bestDist = -1;
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (map.CellStates[x][y] == csWall) continue;
      const int32_t px = std::clamp(kMapPx / 2 - 1, CellPx * x, CellPx * x + CellPx - 1);
      const int32_t py = std::clamp(kMapPx / 2 - 1, CellPx * y, CellPx * y + CellPx - 1);
      const int64_t dx = 2 * px + 1 - kMapPx;
      const int64_t dy = 2 * py + 1 - kMapPx;
      const int64_t dist = dx * dx + dy * dy;
      if (bestDist >= 0 && dist >= bestDist) continue;
      bestDist = dist;
      best = {px, py};
    }
  }
  return best;
}

}  // namespace contournav
