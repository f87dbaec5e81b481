/*
 * Runs a scenario of route problems on its map and writes a report. RunScenarioEval reads the
 * problems first, because the map may have to be found through the name they give, then loads the
 * map, warns where the two disagree, runs the walks and formats the figures. One error string
 * passes through reading, finding and loading, and the step that fails fills it. The report goes
 * to the output stream; warnings, progress and errors go to the error stream.
 */
#include "eval/scenario_cli.h"

#include <filesystem>
#include <ostream>
#include <thread>

#include "eval/progress_bar.h"
#include "eval/scenario_map.h"
#include "eval/scenario_report.h"
#include "eval/scenario_run.h"
#include "eval/scenario_shortest.h"
#include "files/file_reader.h"
#include "import/map_text.h"
#include "precalc/contour.h"

namespace contournav::eval {
namespace {

namespace fs = std::filesystem;
constexpr const char* kProgram = "contournav-eval";

// The error-code overload turns a failed query into false instead of an exception.
bool IsFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// The scenario's problems; an empty string when read, else the message.
std::string ReadScenarioFile(const std::string& path, std::vector<ScenarioProblem>& problems) {
  std::string text;
  if (const FileProblem p = ReadRegularFile(path, kMaxMapTextBytes, text); p != FileProblem::None) {
    return path + ": " + FileProblemText(p);
  }
  ScenarioRead read = ParseScenario(text);
  // An ErrorLine of 0 means the text was read; problems is left untouched on either failure.
  if (read.ErrorLine != 0) return path + ": " + ScenarioErrorText(read);
  problems = std::move(read.Problems);
  return {};
}

std::string FormatReport(OutputFormat format, const ScenarioReport& report) {
  switch (format) {
    case OutputFormat::Table:
      break;
    case OutputFormat::Json:
      return ScenarioJsonText(report);
    case OutputFormat::Csv:
      return ScenarioCsvText(report);
    case OutputFormat::Markdown:
      return ScenarioMarkdownText(report);
  }
  return ScenarioTableText(report);
}

// Notes on stderr when the problems name more than one map, or give the map another size than
// its file has.
void WarnOfMismatch(const std::vector<ScenarioProblem>& problems, const ScenarioMap& map,
                    const std::string& mapPath, std::ostream& err) {
  for (const ScenarioProblem& p : problems) {
    // Names are compared with the first problem's, and one warning is enough however many differ.
    if (p.Map == problems.front().Map) continue;
    err << kProgram << ": warning: the problems name more than one map (" << problems.front().Map
        << ", " << p.Map << "); all are walked on " << mapPath << "\n";
    break;
  }
  for (const ScenarioProblem& p : problems) {
    // The comparison uses the size the source file had, not the width and height of the grid built
    // from it.
    if (p.MapWidth == map.SourceWidth && p.MapHeight == map.SourceHeight) continue;
    err << kProgram << ": warning: problem " << p.Number << " gives the map as " << p.MapWidth
        << " x " << p.MapHeight << " cells, the map file has " << map.SourceWidth << " x "
        << map.SourceHeight << "\n";
    return;
  }
}

}  // namespace

std::optional<std::string> FindScenarioMap(const std::string& scenarioPath,
                                           const std::vector<ScenarioProblem>& problems,
                                           std::string& error) {
  const fs::path scenario(scenarioPath);
  // For "arena.map.scen" the stem is "arena.map", so that file in the scenario's folder is tried
  // first. This needs no problems, unlike the lookups below, which read the first one.
  if (scenario.extension() == ".scen" && scenario.stem().extension() == ".map") {
    const fs::path beside = scenario.parent_path() / scenario.stem();
    if (IsFile(beside)) return beside.string();
  }
  if (problems.empty()) {
    error = scenarioPath + ": no problems name a map; give one with --map";
    return std::nullopt;
  }
  const fs::path named(problems.front().Map);
  // The slash operator drops the scenario's folder when the named path is absolute, so such a path
  // is tried as it stands.
  const fs::path asGiven = scenario.parent_path() / named;
  if (IsFile(asGiven)) return asGiven.string();
  // Last try: a name such as "maps/arena.map" is looked for as "arena.map" right beside the
  // scenario.
  const fs::path byName = scenario.parent_path() / named.filename();
  if (IsFile(byName)) return byName.string();
  error = scenarioPath + ": its map " + asGiven.string() + " is not there; give one with --map";
  return std::nullopt;
}

int RunScenarioEval(const EvalOptions& o, std::ostream& out, std::ostream& err) {
  ScenarioReport report;
  report.ScenarioPath = o.ScenarioPath;
  std::string error = ReadScenarioFile(o.ScenarioPath, report.Problems);
  std::optional<ScenarioMap> map;
  if (error.empty()) {
    // A map path given by the user skips the search, and is not checked until LoadScenarioMap
    // opens it.
    const std::optional<std::string> mapPath =
        o.ScenarioMapPath.empty() ? FindScenarioMap(o.ScenarioPath, report.Problems, error)
                                  : std::optional<std::string>(o.ScenarioMapPath);
    if (mapPath) {
      report.MapPath = *mapPath;
      map = LoadScenarioMap(*mapPath, error);
    }
  }
  if (!map) {
    err << kProgram << ": " << error << "\n";
    return kExitBadInput;
  }
  WarnOfMismatch(report.Problems, *map, report.MapPath, err);
  ScenarioRunInput in;
  // A borrowed pointer: the local map owns the grid and has to stay alive until RunScenario
  // returns.
  in.Map = map->Map.get();
  in.OffsetX = report.OffsetX = map->OffsetX;
  in.OffsetY = report.OffsetY = map->OffsetY;
  in.Problems = report.Problems;
  in.Walkers = report.Walkers = o.Walkers;
  // hardware_concurrency may return 0 when the number is unknown, hence the lower limit of 1.
  in.Threads = o.Threads != 0 ? o.Threads : std::max(1u, std::thread::hardware_concurrency());
  if (!o.NoShortest) in.Shortest = PixelShortest(*map->Map);
  report.Compared = !o.NoShortest;
  report.Repair = map->Import.Repair;
  report.GridWidth = map->Map->Width();
  report.GridHeight = map->Map->Height();
  report.ContourLength = map->Map->ContourLength;
  report.SharedAngles = PointsSharingAnAngle(map->Map->ContourLength);
  ProgressBar progress(err, "problems");
  report.Results = RunScenario(in, progress);
  SummariseScenario(report);
  out << FormatReport(o.Format, report);
  return kExitOk;
}

}  // namespace contournav::eval
