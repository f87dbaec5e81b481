#include "eval/scenario_map.h"

#include "eval/import_words.h"

namespace contournav::eval {

std::optional<ScenarioMap> LoadScenarioMap(const std::string& path, std::string& error) {
  if (const std::optional<SourceSize> size = ReadMovingAiFileSize(path);
      size && (size->Width > kInteriorSide || size->Height > kInteriorSide)) {
    const std::string side = std::to_string(kInteriorSide);
    error = path + ": a map of " + std::to_string(size->Width) + " x " +
            std::to_string(size->Height) + " cells; scenario runs take maps of at most " + side +
            " x " + side + " cells for now";
    return std::nullopt;
  }
  ImportOptions options;
  options.Scale = 1;          // each map cell one grid cell, so the scenario's cells stay cells
  options.AllowSmall = true;  // problems outside what is kept are reported as not applicable
  ScenarioMap m;
  m.Map = std::make_unique<GridMap>();
  const ImportResult r = ImportMovingAiFile(path, options, *m.Map);
  if (r.Error != ImportError::None) {
    error = path + ": " + ImportFailureText(r);
    return std::nullopt;
  }
  m.OffsetX = r.Report.Left - r.Report.Window.X;
  m.OffsetY = r.Report.Top - r.Report.Window.Y;
  m.SourceWidth = r.Report.Window.Width;
  m.SourceHeight = r.Report.Window.Height;
  m.Import = r.Report;
  return m;
}

}  // namespace contournav::eval
