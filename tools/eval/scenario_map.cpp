/*
 * Turns the importer's outcome into either a filled ScenarioMap or an error text that begins with
 * the path, and carries the importer's placement of the map over as the offset.
 */
#include "eval/scenario_map.h"

#include "eval/import_words.h"
#include "import/full_size_import.h"

namespace contournav::eval {

std::optional<ScenarioMap> LoadScenarioMap(const std::string& path, std::string& error) {
  FullSizeImport r = ImportMovingAiFileFullSize(path);
  // Taken before the general failure below, which would catch this case too and lose the message
  // with the map's size and the limit.
  if (r.Result.Error == ImportError::DoesNotFit) {
    const std::string side = std::to_string(kMaxFullSizeSide);
    error = path + ": a map of " + std::to_string(r.Result.Report.Width) + " x " +
            std::to_string(r.Result.Report.Height) + " cells; scenario runs take maps of at most " +
            side + " x " + side + " cells";
    return std::nullopt;
  }
  if (r.Result.Error != ImportError::None) {
    error = path + ": " + ImportFailureText(r.Result);
    return std::nullopt;
  }
  ScenarioMap m;
  m.Map = std::move(r.Map);
  m.OffsetX = r.Result.Report.Left;
  m.OffsetY = r.Result.Report.Top;
  m.SourceWidth = r.Result.Report.Width;
  m.SourceHeight = r.Result.Report.Height;
  m.Import = r.Result.Report;
  return m;
}

}  // namespace contournav::eval
