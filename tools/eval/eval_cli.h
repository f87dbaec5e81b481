// The command line of contournav-eval: argument parsing (QCommandLineParser), map loading and
// checking, the run over one or several maps with one progress bar for the whole batch, and the
// report (eval_report.h). main() only forwards its arguments and streams to RunEval.
//
// Exit status: 0 done, 1 bad input (a map file, target, a map that fails the check, an unwritable
// heat map), 2 bad usage. Every map is loaded and checked, and the heat map's path tried, before
// the first walk; a non-zero status from those prints nothing on stdout and writes no file. A heat
// map that still cannot be written after the walks gives status 1 with the report printed.
#pragma once

#include <charconv>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "eval/eval_report.h"
#include "eval/route_eval.h"
#include "map/grid_map.h"
#include "map/map_file.h"
#include "nav/bug_walk.h"

namespace contournav::eval {

// A whole-string decimal number in [lo, hi] into `value`; false (value unchanged) otherwise.
template <typename T>
bool ParseNumber(std::string_view text, T lo, T hi, T& value) {
  T v{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || ptr != end || v < lo || v > hi) return false;
  value = v;
  return true;
}

// "X,Y" with both in 0..543 (a map pixel).
bool ParseTarget(std::string_view text, RouteStart& target);

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitUsage = 2;

enum class OutputFormat { Table, Json, Csv, Markdown };

struct EvalOptions {
  std::vector<std::string> MapPaths = {kMapFileName};
  std::optional<RouteStart> Target;  // --target X,Y; otherwise the file's
  bool CentreTarget = false;         // --target centre: CentreTarget of each map
  eval::StartMode StartMode = eval::StartMode::CellCentres;
  std::size_t SampleCount = 0;  // --sample N
  uint64_t Seed = 1;            // --seed S
  OutputFormat Format = OutputFormat::Table;
  std::string HeatmapPath;                          // empty: no picture; only with one map
  unsigned Threads = 0;                             // 0: one per hardware thread
  std::vector<Walker> Walkers = {Walker::Contour};  // --walkers, in the order given
  std::string ScenarioPath;     // --scen: a scenario run instead of the start runs
  std::string ScenarioMapPath;  // --map; otherwise found beside the scenario (scenario_cli.h)
  bool NoShortest = false;      // --no-shortest: a scenario run without the shortest routes
  bool Help = false;
  bool Version = false;
};

struct ParseResult {
  std::optional<EvalOptions> Options;  // empty when `Error` says why
  std::string Error;
};

// Parses the arguments after the program name.
ParseResult ParseEvalArgs(const std::vector<std::string>& args);

// Why a file could not be opened, read or written, in a few words.
std::string FileProblemText(FileProblem problem);

// The message for a map file that LoadMapFile refused.
std::string LoadErrorText(const LoadOutcome& outcome, const std::string& path);

// Loads and checks the map file `path` (target override, target present, connectivity check)
// and runs the pre-calculation. Returns an empty string on success, else the message.
std::string PrepareMap(const EvalOptions& options, const std::string& path, GridMap& map);

// The whole program. `err` gets messages and the progress bar.
int RunEval(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The text printed by --help.
std::string UsageText();

}  // namespace contournav::eval
