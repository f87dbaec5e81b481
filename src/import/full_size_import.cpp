/*
 * Turns map text into a grid at the source's own size: parse, copy the passable cells into an
 * all-wall grid, repair it, check a copy, pre-calculate. The first step that fails ends the import
 * with a null map and the report as filled by then. The path variant only adds reading the file
 * before the same steps.
 */
#include "import/full_size_import.h"

#include <string>

#include "files/file_reader.h"
#include "precalc/connectivity.h"
#include "precalc/precalc.h"

namespace contournav {
namespace {

FullSizeImport Refuse(ImportError error, ImportResult r = {}) {
  r.Error = error;
  return {r, nullptr};
}

}  // namespace

FullSizeImport ImportMovingAiFullSize(std::string_view text) {
  SourceGrid source;
  ImportResult r;
  const MapTextResult parsed = ParseMovingAiMap(text, source);
  if (parsed.Error != MapTextError::None) {
    r.Fault.Text = parsed;
    return Refuse(ImportError::BadText, r);
  }
  ImportReport& p = r.Report;
  p.Window = {0, 0, source.Width, source.Height};
  p.Left = p.Top = 1;
  p.Width = source.Width;
  p.Height = source.Height;
  if (source.Width > kMaxFullSizeSide || source.Height > kMaxFullSizeSide) {
    r.Fault.NeededWidth = source.Width;
    r.Fault.NeededHeight = source.Height;
    return Refuse(ImportError::DoesNotFit, r);
  }
  // The two extra cells on each axis are the ring: a 512 x 300 source gets a 514 x 302 grid, with
  // its cells at x 1..512 and y 1..300.
  auto map = std::make_unique<GridMap>(source.Width + 2, source.Height + 2);
  ResetMap(*map);
  for (int32_t x = 0; x < source.Width; ++x) {
    uint8_t* column = map->CellStates[x + 1] + 1;
    for (int32_t y = 0; y < source.Height; ++y) {
      if (source.Passable(x, y)) column[y] = csSpace;
    }
  }
  p.SampledFree = CountFreeCells(*map);
  if (p.SampledFree == 0) return Refuse(ImportError::NothingPassable, r);
  p.Repair = MakeSimplyConnected(*map);
  p.Kept = CountFreeCells(*map);
  // The check works on its own copy, so nothing it does to the cells can reach the map handed out.
  auto copy = std::make_unique<GridMap>(*map);
  if (CheckSimplyConnected(*copy) != Connectivity::Passes) {
    return Refuse(ImportError::CheckFailed, r);
  }
  // The pre-calculation as on entering move mode; it passes, as the copy showed.
  Precalculate(*map);
  return {r, std::move(map)};
}

FullSizeImport ImportMovingAiFileFullSize(const std::filesystem::path& path) {
  std::string text;
  if (const FileProblem p = ReadRegularFile(path, kMaxMapTextBytes, text); p != FileProblem::None) {
    ImportResult r;
    r.Problem = p;
    return Refuse(ImportError::NotOpened, r);
  }
  return ImportMovingAiFullSize(text);
}

}  // namespace contournav
