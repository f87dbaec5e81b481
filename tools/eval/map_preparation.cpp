// Loading and checking one map file for contournav-eval, and the words for what went wrong.
#include <filesystem>

#include "eval/eval_cli.h"
#include "import/map_import.h"
#include "precalc/precalc.h"

namespace contournav::eval {

// None leaves the switch and shares its words with Other, so the text is never empty, even for a
// value without a case.
std::string FileProblemText(FileProblem problem) {
  switch (problem) {
    case FileProblem::None:
      break;
    case FileProblem::Missing:
      return "no such file";
    case FileProblem::MissingFolder:
      return "no such folder";
    case FileProblem::IsFolder:
      return "a folder, not a map file";
    case FileProblem::NotRegular:
      return "not an ordinary file";
    case FileProblem::NotAllowed:
      return "permission denied";
    case FileProblem::NoSpace:
      return "no space left";
    case FileProblem::TooLarge:
      return "too large a file";
    case FileProblem::Other:
      return "input/output error";
  }
  return "input/output error";
}

// Gives an empty string for Loaded and otherwise a message that begins with the path.
std::string LoadErrorText(const LoadOutcome& outcome, const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  switch (outcome.Result) {
    case LoadResult::Loaded:
      return {};
    case LoadResult::NotOpened:
      return path + ": " + FileProblemText(outcome.Problem);
    case LoadResult::WrongSize: {
      // The size is asked for afresh by path, after the load has ended. The overload with an error
      // code does not throw, so a file that has vanished by now still gets its message, with the
      // size called unknown.
      const auto size = fs::file_size(path, ec);
      return path + ": not a map file: " +
             (ec ? std::string("its size is unknown") : std::to_string(size) + " bytes") +
             ", a map file has exactly " + std::to_string(kMapFileSize);
    }
    case LoadResult::BadCellState:
      return path + ": not a map file: a cell state outside 0..3";
    case LoadResult::OpenRing:
      return path + ": the outer ring of cells is not all wall";
    case LoadResult::BadTarget:
      return path + ": the stored target is neither -1 (none) nor a map pixel 0..543";
  }
  return path + ": cannot be loaded";
}

// An empty return means the map is ready; on a message the map may already have been changed. A
// later source of the target overrides an earlier one: what the map holds after loading, then
// --target, then the centre.
std::string PrepareMap(const EvalOptions& options, const std::string& path, GridMap& map) {
  const LoadOutcome loaded = LoadMapFile(map, path);
  if (loaded != LoadResult::Loaded) return LoadErrorText(loaded, path);
  if (options.Target) {
    map.TargetX = options.Target->X;
    map.TargetY = options.Target->Y;
  }
  // CentreTarget runs even without the option, as the initialiser comes before the condition. A
  // negative X leaves the earlier target in place.
  if (const RouteStart centre = CentreTarget(map); options.CentreTarget && centre.X >= 0) {
    map.TargetX = centre.X;
    map.TargetY = centre.Y;
  }
  if (map.TargetX == -1) return path + ": no target set; give one with --target X,Y";
  switch (Precalculate(map)) {
    case Connectivity::AllWalls:
      return path + ": walls only, no free space to walk in";
    case Connectivity::NotSimplyConnected:
      return path + ": the free space is not simply connected (one piece without wall islands)";
    case Connectivity::Passes:
      break;
  }
  return {};
}

}  // namespace contournav::eval
