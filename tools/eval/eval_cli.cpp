#include "eval/eval_cli.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <thread>

#include "eval/heatmap.h"
#include "import/map_import.h"
#include "nav/shortest_route.h"
#include "precalc/precalc.h"

namespace contournav::eval {
namespace {

constexpr const char* kProgram = "contournav-eval";
constexpr unsigned kMaxThreads = 256;

}  // namespace

bool ParseTarget(std::string_view text, RouteStart& target) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  return ParseNumber<int32_t>(text.substr(0, comma), 0, kMapPx - 1, target.X) &&
         ParseNumber<int32_t>(text.substr(comma + 1), 0, kMapPx - 1, target.Y);
}

namespace {

ParseResult Fail(std::string message) {
  return {std::nullopt, std::move(message)};
}

// Draws "[#####.....]  45%  1960/4356 starts" on one line of `err`, from one second into the run.
class ProgressBar {
 public:
  explicit ProgressBar(std::ostream& err) : err_(err), start_(Clock::now()) {}

  void operator()(std::size_t done, std::size_t total) {
    if (!shown_ && Clock::now() - start_ < std::chrono::seconds(1)) return;
    const std::size_t percent = total == 0 ? 100 : done * 100 / total;
    if (shown_ && percent == lastPercent_) return;  // one line per percent, also in a log file
    shown_ = true;
    lastPercent_ = percent;
    constexpr std::size_t kWidth = 40;
    const std::size_t filled = total == 0 ? kWidth : done * kWidth / total;
    err_ << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] "
         << percent << "%  " << done << "/" << total << " starts";
    if (done == total) err_ << "\n";
    err_.flush();
  }

 private:
  using Clock = std::chrono::steady_clock;
  std::ostream& err_;
  Clock::time_point start_;
  bool shown_ = false;
  std::size_t lastPercent_ = 0;
};

}  // namespace

namespace {

// The options and positional arguments of the command line, in the order --help lists them.
struct EvalParser {
  QCommandLineParser Parser;
  QCommandLineOption Help = Parser.addHelpOption();
  QCommandLineOption Version = Parser.addVersionOption();
  QCommandLineOption Target{"target",
                            "Target in map pixels 0..543 instead of the file's, or "
                            "'centre': the free pixel nearest the map's middle.",
                            "X,Y|centre"};
  QCommandLineOption Starts{"starts",
                            "cells: pixel (8x+4, 8y+4) of every free cell (default); "
                            "all: every free pixel.",
                            "cells|all"};
  QCommandLineOption Sample{"sample", "Start from N different free pixels drawn at random.", "N"};
  QCommandLineOption Seed{"seed", "Seed of --sample (default 1).", "S"};
  QCommandLineOption Json{"json", "Print the report as one JSON document."};
  QCommandLineOption Csv{"csv", "Print the report as CSV: a row per map and a summary row."};
  QCommandLineOption Heatmap{"heatmap",
                             "Write a PNG of the map with every start cell coloured by its route "
                             "length / shortest length (one map only).",
                             "FILE"};
  QCommandLineOption Threads{"threads", "Worker threads (default: one per hardware thread).", "N"};

  EvalParser() {
    Parser.setApplicationDescription(
        "Walks the route from many starts to the target of each MAP (default wendmap.dat) and\n"
        "compares every route with the shortest route under the same one-pixel moves.\n"
        "Exit status: 0 done, 1 bad map file or target, 2 bad usage.");
    Parser.addPositionalArgument("MAP", "Map files written by the window or contournav-makemap.",
                                 "[MAP...]");
    Parser.addOptions({Target, Starts, Sample, Seed, Json, Csv, Heatmap, Threads});
  }
};

void SetIdentity() {
  QCoreApplication::setApplicationName(kProgram);
  QCoreApplication::setApplicationVersion(CONTOURNAV_VERSION);
}

// The values of the options that take one; an empty string when all are fine, else the message.
std::string ReadValues(const EvalParser& p, EvalOptions& o) {
  const QCommandLineParser& q = p.Parser;
  auto value = [&](const QCommandLineOption& option) { return q.value(option).toStdString(); };
  if (q.isSet(p.Target)) {
    RouteStart t;
    if (value(p.Target) == "centre") {
      o.CentreTarget = true;
    } else if (ParseTarget(value(p.Target), t)) {
      o.Target = t;
    } else {
      return "--target needs X,Y with X and Y map pixels 0..543, or 'centre'";
    }
  }
  if (q.isSet(p.Starts) && value(p.Starts) != "cells" && value(p.Starts) != "all") {
    return "--starts needs 'cells' or 'all'";
  }
  if (q.isSet(p.Sample) &&
      !ParseNumber<std::size_t>(value(p.Sample), 1, kPixelCount, o.SampleCount)) {
    return "--sample needs a number of starts 1..295936";
  }
  if (q.isSet(p.Seed) && !ParseNumber<uint64_t>(value(p.Seed), 0, UINT64_MAX, o.Seed)) {
    return "--seed needs a whole number 0..18446744073709551615";
  }
  if (q.isSet(p.Heatmap) && (o.HeatmapPath = value(p.Heatmap)).empty()) {
    return "--heatmap needs a file name";
  }
  if (q.isSet(p.Threads) && !ParseNumber<unsigned>(value(p.Threads), 1, kMaxThreads, o.Threads)) {
    return "--threads needs a number 1..256";
  }
  return {};
}

// The rules between options; an empty string when they hold, else the message.
std::string CheckCombination(const EvalParser& p, const EvalOptions& o) {
  const QCommandLineParser& q = p.Parser;
  const bool startsAll = q.isSet(p.Starts) && q.value(p.Starts) == "all";
  if (startsAll && o.SampleCount != 0) return "--starts all and --sample exclude each other";
  if (q.isSet(p.Seed) && o.SampleCount == 0) return "--seed needs --sample";
  if (q.isSet(p.Json) && q.isSet(p.Csv)) return "--json and --csv exclude each other";
  if (!o.HeatmapPath.empty() && o.MapPaths.size() > 1) {
    return "--heatmap draws one map; give exactly one map file";
  }
  return {};
}

}  // namespace

std::string UsageText() {
  SetIdentity();
  EvalParser p;
  std::string text = p.Parser.helpText().toStdString();
  // Without an application object the parser does not know the program's name.
  const std::string placeholder = "<executable_name>";
  if (const std::size_t at = text.find(placeholder); at != std::string::npos) {
    text.replace(at, placeholder.size(), kProgram);
  }
  return text;
}

ParseResult ParseEvalArgs(const std::vector<std::string>& args) {
  SetIdentity();
  EvalParser p;
  QStringList list{kProgram};
  for (const std::string& a : args) list.append(QString::fromStdString(a));
  if (!p.Parser.parse(list)) return Fail(p.Parser.errorText().toStdString());
  EvalOptions o;
  o.Help = p.Parser.isSet(p.Help);
  o.Version = p.Parser.isSet(p.Version);
  if (const std::string error = ReadValues(p, o); !error.empty()) return Fail(error);
  const QStringList maps = p.Parser.positionalArguments();
  if (!maps.isEmpty()) {
    o.MapPaths.clear();
    for (const QString& m : maps) o.MapPaths.push_back(m.toStdString());
  }
  if (const std::string error = CheckCombination(p, o); !error.empty()) return Fail(error);
  if (p.Parser.isSet(p.Starts) && p.Parser.value(p.Starts) == "all") {
    o.StartMode = StartMode::AllPixels;
  }
  if (o.SampleCount != 0) o.StartMode = StartMode::Sample;
  o.Format = p.Parser.isSet(p.Json)  ? OutputFormat::Json
             : p.Parser.isSet(p.Csv) ? OutputFormat::Csv
                                     : OutputFormat::Table;
  return {o, {}};
}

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

std::string LoadErrorText(const LoadOutcome& outcome, const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  switch (outcome.Result) {
    case LoadResult::Loaded:
      return {};
    case LoadResult::NotOpened:
      return path + ": " + FileProblemText(outcome.Problem);
    case LoadResult::WrongSize: {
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

std::string PrepareMap(const EvalOptions& options, const std::string& path, GridMap& map) {
  const LoadOutcome loaded = LoadMapFile(map, path);
  if (loaded != LoadResult::Loaded) return LoadErrorText(loaded, path);
  if (options.Target) {
    map.TargetX = options.Target->X;
    map.TargetY = options.Target->Y;
  }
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

namespace {

// One map of the batch, loaded, checked and pre-calculated, with its starts.
struct BatchMap {
  std::string Path;
  std::unique_ptr<GridMap> Map = std::make_unique<GridMap>();
  std::vector<RouteStart> Starts;
};

// Loads every map and draws its starts; an empty string on success, else the message.
std::string LoadBatch(const EvalOptions& o, std::vector<BatchMap>& batch, std::ostream& err) {
  for (const std::string& path : o.MapPaths) {
    BatchMap& b = batch.emplace_back();
    b.Path = path;
    GridMap& map = *b.Map;
    if (std::string error = PrepareMap(o, path, map); !error.empty()) return error;
    switch (o.StartMode) {
      case StartMode::CellCentres:
        b.Starts = CellCentreStarts(map);
        break;
      case StartMode::AllPixels:
        b.Starts = FreePixelStarts(map);
        break;
      case StartMode::Sample: {
        const std::size_t freePixels = CellCentreStarts(map).size() * CellPx * CellPx;
        if (o.SampleCount > freePixels) {
          return "--sample " + std::to_string(o.SampleCount) + ": " +
                 (o.MapPaths.size() > 1 ? path + " has" : std::string("the map has")) + " only " +
                 std::to_string(freePixels) + " free pixels";
        }
        b.Starts = SampleStarts(map, o.SampleCount, o.Seed);
        break;
      }
    }
    if (!IsFree(map, map.TargetX / CellPx, map.TargetY / CellPx)) {
      err << kProgram << ": warning: " << (o.MapPaths.size() > 1 ? path + ": " : std::string())
          << "the target lies in a wall cell, so every walk stops at once\n";
    }
  }
  return {};
}

std::string ReportText(const EvalOptions& o, const BatchReport& report) {
  switch (o.Format) {
    case OutputFormat::Table:
      return TableText(report);
    case OutputFormat::Json:
      return JsonText(report);
    case OutputFormat::Csv:
      return CsvText(report);
  }
  return {};
}

}  // namespace

int RunEval(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ParseResult parsed = ParseEvalArgs(args);
  if (!parsed.Options) {
    err << kProgram << ": " << parsed.Error << "\nTry '" << kProgram << " --help'.\n";
    return kExitUsage;
  }
  const EvalOptions& o = *parsed.Options;
  if (o.Help) {
    out << UsageText();
    return kExitOk;
  }
  if (o.Version) {
    out << kProgram << " " << CONTOURNAV_VERSION << "\n";
    return kExitOk;
  }

  std::vector<BatchMap> batch;
  if (const std::string error = LoadBatch(o, batch, err); !error.empty()) {
    err << kProgram << ": " << error << "\n";
    return kExitBadInput;
  }
  // A heat map that cannot be written is known before the walks, not after them.
  if (std::string error; !o.HeatmapPath.empty() && !CheckHeatmapWritable(o.HeatmapPath, error)) {
    err << kProgram << ": " << error << "\n";
    return kExitBadInput;
  }
  std::size_t total = 0;
  for (const BatchMap& b : batch) total += b.Starts.size();

  const unsigned threads =
      o.Threads != 0 ? o.Threads : std::max(1u, std::thread::hardware_concurrency());
  ProgressBar progress(err);
  BatchReport report{o.StartMode, o.Seed, {}, {}};
  std::vector<StartResult> pooled;
  std::vector<StartResult> results;
  std::size_t done = 0;
  for (const BatchMap& b : batch) {
    results = EvaluateRoutes(*b.Map, b.Starts, threads,
                             [&](std::size_t d, std::size_t) { progress(done + d, total); });
    done += b.Starts.size();
    report.Maps.push_back({b.Path, {b.Map->TargetX, b.Map->TargetY}, Summarise(results)});
    pooled.insert(pooled.end(), results.begin(), results.end());
  }
  report.Overall = Summarise(pooled);

  // The report first: the walks' results are kept even when the picture fails after all.
  out << ReportText(o, report);
  if (!o.HeatmapPath.empty()) {
    const std::unique_ptr<QGuiApplication> app = GuiApplicationIfNone();
    std::string error;
    if (!SaveHeatmapPng(RenderHeatmap(*batch.front().Map, results), o.HeatmapPath, error)) {
      err << kProgram << ": " << error << "\n";
      return kExitBadInput;
    }
  }
  return kExitOk;
}

}  // namespace contournav::eval
