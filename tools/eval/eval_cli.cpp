/*
 * Turns the program's arguments into an EvalOptions, loads the maps it names, walks them and
 * writes the report and the optional pictures. ParseEvalArgs reads option values first, then takes
 * over the positional maps, then checks the rules between options, and only then derives the start
 * mode and output format, so the later steps can rely on excluded combinations. RunEval drives the
 * rest: LoadBatch fills a vector of BatchMap, WalkBatch turns it into a BatchReport plus the raw
 * results of the last map, and the heat maps are drawn from those results. The helpers that can
 * fail return a message, empty for success, which RunEval prints and turns into an exit status. A
 * scenario run branches off before any of the batch steps.
 */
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
#include "eval/progress_bar.h"
#include "eval/scenario_cli.h"
#include "eval/walker_choice.h"
#include "import/map_import.h"
#include "nav/shortest_route.h"

namespace contournav::eval {
namespace {

// Serves as application name, as prefix of the messages, as the replacement for Qt's placeholder
// in the help text and as the first element of the list given to the parser.
constexpr const char* kProgram = "contournav-eval";
// The upper limit of --threads. The error text in ReadValues spells out 1..256, so the two have to
// change together.
constexpr unsigned kMaxThreads = 256;

}  // namespace

// Splits at the first comma. A second comma lands in the Y part, where ParseNumber refuses it
// because it wants the whole string to be a number: "10,20,30" fails on "20,30". Blanks and empty
// parts fail too. When X is good and Y is not, target.X has already been written, so a caller uses
// `target` only after true.
bool ParseTarget(std::string_view text, RouteStart& target) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  return ParseNumber<int32_t>(text.substr(0, comma), 0, kMapPx - 1, target.X) &&
         ParseNumber<int32_t>(text.substr(comma + 1), 0, kMapPx - 1, target.Y);
}

namespace {

// The empty Options is what tells RunEval that parsing failed; the message goes along in Error.
ParseResult Fail(std::string message) {
  return {std::nullopt, std::move(message)};
}

}  // namespace

namespace {

// The options and positional arguments of the command line, in the order --help lists them.
struct EvalParser {
  // Must stay the first member: members are initialised in the order of declaration, and Help and
  // Version call functions of Parser in their initialisers.
  QCommandLineParser Parser;
  // Registering the option prints nothing by itself. ParseEvalArgs uses parse(), which unlike
  // process() does not act on --help or --version, so RunEval answers both.
  QCommandLineOption Help = Parser.addHelpOption();
  QCommandLineOption Version = Parser.addVersionOption();
  QCommandLineOption Target{"target",
                            "Target in map pixels 0..543 instead of the file's, or "
                            "'centre': the free pixel nearest the map's middle.",
                            "X,Y|centre"};
  // The default named in this text is not given to Qt; like those of the other options it comes
  // from the initial values in EvalOptions.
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
  QCommandLineOption Scen{"scen",
                          "Walk the problems of a scenario file (Moving AI .scen) on its map and "
                          "report per bucket of optimal length instead.",
                          "FILE"};
  QCommandLineOption Map{"map",
                         "With --scen: the map (Moving AI .map); default: FILE without .scen, "
                         "else the map the problems name, beside FILE.",
                         "FILE"};
  QCommandLineOption NoShortest{"no-shortest",
                                "With --scen: leave out the search for the shortest route."};
  QCommandLineOption Markdown{"markdown", "With --scen: print a Markdown table, a row per walker."};
  QCommandLineOption Walkers{"walkers",
                             "The walkers to walk, comma-separated: contour (ContourNav's walk, "
                             "the default), bug0, bug1, bug2. Any choice but contour alone: a row "
                             "per map and walker, and a heat map per walker (FILE-walker.png).",
                             "LIST"};

  EvalParser() {
    Parser.setApplicationDescription(
        "Walks the route from many starts to the target of each MAP (default wendmap.dat) and\n"
        "compares every route with the shortest route under the same one-pixel moves.\n"
        "With --scen, walks the problems of a scenario file on its map instead.\n"
        "Exit status: 0 done, 1 bad map file, scenario file or target, 2 bad usage.");
    Parser.addPositionalArgument("MAP", "Map files written by the window or contournav-makemap.",
                                 "[MAP...]");
    // An option held as a member but left out of this list is unknown to the parser, and parse()
    // would refuse it. The list also sets the order in the help text, after help and version,
    // which the member initialisers have already registered.
    Parser.addOptions({Target, Starts, Sample, Seed, Json, Csv, Heatmap, Threads, Walkers, Scen,
                       Map, NoShortest, Markdown});
  }
};

// Both setters are static and work without an application object, so UsageText and ParseEvalArgs
// can call this at any time, and more than once.
void SetIdentity() {
  QCoreApplication::setApplicationName(kProgram);
  QCoreApplication::setApplicationVersion(CONTOURNAV_VERSION);
}

// The values of the options that take one; an empty string when all are fine, else the message.
std::string ReadValues(const EvalParser& p, EvalOptions& o) {
  // The first bad value ends the reading, which leaves `o` partly filled; ParseEvalArgs then drops
  // it and passes on the message alone.
  const QCommandLineParser& q = p.Parser;
  // For an option given more than once Qt returns the last value: "--sample 5 --sample 9" reads as
  // 9.
  auto value = [&](const QCommandLineOption& option) { return q.value(option).toStdString(); };
  if (q.isSet(p.Target)) {
    RouteStart t;
    if (value(p.Target) == "centre") {
      // o.Target stays empty here, since the centre depends on the map and is not known until one
      // is loaded.
      o.CentreTarget = true;
    } else if (ParseTarget(value(p.Target), t)) {
      o.Target = t;
    } else {
      return "--target needs X,Y with X and Y map pixels 0..543, or 'centre'";
    }
  }
  // Checks the word and stores nothing. ParseEvalArgs sets the start mode later, once the clash
  // with --sample has been ruled out.
  if (q.isSet(p.Starts) && value(p.Starts) != "cells" && value(p.Starts) != "all") {
    return "--starts needs 'cells' or 'all'";
  }
  // The lower limit 1 keeps SampleCount 0 free to mean that --sample was not given, which
  // CheckCombination and ParseEvalArgs rely on. The upper limit is the pixel count of a whole map;
  // LoadBatch compares N with the free pixels of the actual map.
  if (q.isSet(p.Sample) &&
      !ParseNumber<std::size_t>(value(p.Sample), 1, kPixelCount, o.SampleCount)) {
    return "--sample needs a number of starts 1..295936";
  }
  // The whole 64-bit range is allowed. A minus sign or a number past the maximum makes from_chars
  // fail, so neither wraps round to another seed.
  if (q.isSet(p.Seed) && !ParseNumber<uint64_t>(value(p.Seed), 0, UINT64_MAX, o.Seed)) {
    return "--seed needs a whole number 0..18446744073709551615";
  }
  // Assigns and tests in one go. An empty path has to be refused because in EvalOptions it means
  // that no picture is wanted.
  if (q.isSet(p.Heatmap) && (o.HeatmapPath = value(p.Heatmap)).empty()) {
    return "--heatmap needs a file name";
  }
  // Zero is refused as a value because Threads == 0 stands for one thread per hardware thread.
  if (q.isSet(p.Threads) && !ParseNumber<unsigned>(value(p.Threads), 1, kMaxThreads, o.Threads)) {
    return "--threads needs a number 1..256";
  }
  if (q.isSet(p.Walkers) && !ParseWalkers(value(p.Walkers), o.Walkers)) {
    return "--walkers needs names from contour, bug0, bug1, bug2, comma-separated, each once";
  }
  // An empty name must not pass: RunEval takes a non-empty ScenarioPath as the sign of a scenario
  // run and would otherwise walk the default map.
  if (q.isSet(p.Scen) && (o.ScenarioPath = value(p.Scen)).empty())
    return "--scen needs a file name";
  if (q.isSet(p.Map) && (o.ScenarioMapPath = value(p.Map)).empty())
    return "--map needs a file name";
  o.NoShortest = q.isSet(p.NoShortest);
  return {};
}

// The rules of --scen and the options that go with it; an empty string when they hold.
std::string CheckScenarioCombination(const EvalParser& p) {
  const QCommandLineParser& q = p.Parser;
  // Asks the parser rather than EvalOptions, as a set option and a default value look alike there.
  // The first offender is named in the message, built from the option's own name without its
  // dashes.
  if (!q.isSet(p.Scen)) {
    for (const QCommandLineOption* o : {&p.Map, &p.NoShortest, &p.Markdown}) {
      if (q.isSet(*o)) return "--" + o->names().front().toStdString() + " needs --scen";
    }
    return {};
  }
  // Looks at the arguments themselves because o.MapPaths holds the default map name even when none
  // was given.
  if (!q.positionalArguments().isEmpty()) return "--scen takes no MAP; give its map with --map";
  for (const QCommandLineOption* o : {&p.Target, &p.Starts, &p.Sample, &p.Seed, &p.Heatmap}) {
    if (q.isSet(*o)) return "--" + o->names().front().toStdString() + " does not go with --scen";
  }
  return {};
}

// The rules between options; an empty string when they hold, else the message.
std::string CheckCombination(const EvalParser& p, const EvalOptions& o) {
  const QCommandLineParser& q = p.Parser;
  const bool startsAll = q.isSet(p.Starts) && q.value(p.Starts) == "all";
  // "--starts cells --sample 5" passes this test, and the sample then decides the start mode.
  if (startsAll && o.SampleCount != 0) return "--starts all and --sample exclude each other";
  // Tests whether --seed was typed, not its value, since Seed has a default of 1.
  if (q.isSet(p.Seed) && o.SampleCount == 0) return "--seed needs --sample";
  if (q.isSet(p.Json) && q.isSet(p.Csv)) return "--json and --csv exclude each other";
  if (q.isSet(p.Markdown) && (q.isSet(p.Json) || q.isSet(p.Csv))) {
    return "--markdown excludes --json and --csv, and they exclude each other";
  }
  // Comes before the heat map rule, so --heatmap together with --scen is reported as a clash with
  // --scen.
  if (std::string error = CheckScenarioCombination(p); !error.empty()) return error;
  // Needs the positional arguments already copied into MapPaths. With none given the default entry
  // counts as the one map. RunEval depends on this rule when it pairs the first map with the
  // results of the last.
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
  // When the placeholder is not found the text is left as it is.
  if (const std::size_t at = text.find(placeholder); at != std::string::npos) {
    text.replace(at, placeholder.size(), kProgram);
  }
  return text;
}

ParseResult ParseEvalArgs(const std::vector<std::string>& args) {
  SetIdentity();
  EvalParser p;
  // parse() takes the first element for the program's name and skips it, so without this entry the
  // first real argument would be lost.
  QStringList list{kProgram};
  for (const std::string& a : args) list.append(QString::fromStdString(a));
  if (!p.Parser.parse(list)) return Fail(p.Parser.errorText().toStdString());
  EvalOptions o;
  // Help and version are merely noted here and the remaining options are still checked: "--help
  // --threads 0" ends with the message about --threads.
  o.Help = p.Parser.isSet(p.Help);
  o.Version = p.Parser.isSet(p.Version);
  if (const std::string error = ReadValues(p, o); !error.empty()) return Fail(error);
  const QStringList maps = p.Parser.positionalArguments();
  // The default path is dropped only when there are names to replace it; clearing first keeps it
  // from being walked along with them.
  if (!maps.isEmpty()) {
    o.MapPaths.clear();
    for (const QString& m : maps) o.MapPaths.push_back(m.toStdString());
  }
  if (const std::string error = CheckCombination(p, o); !error.empty()) return Fail(error);
  if (p.Parser.isSet(p.Starts) && p.Parser.value(p.Starts) == "all") {
    o.StartMode = StartMode::AllPixels;
  }
  if (o.SampleCount != 0) o.StartMode = StartMode::Sample;
  // The order of the tests decides nothing, because CheckCombination has refused two formats at
  // once.
  o.Format = p.Parser.isSet(p.Json)       ? OutputFormat::Json
             : p.Parser.isSet(p.Csv)      ? OutputFormat::Csv
             : p.Parser.isSet(p.Markdown) ? OutputFormat::Markdown
                                          : OutputFormat::Table;
  return {o, {}};
}

namespace {

// One map of the batch, loaded, checked and pre-calculated, with its starts.
struct BatchMap {
  std::string Path;
  // On the heap, so that a map keeps its address when the vector of BatchMap grows and moves its
  // elements.
  std::unique_ptr<GridMap> Map = std::make_unique<GridMap>();
  std::vector<RouteStart> Starts;
};

// Loads every map and draws its starts; an empty string on success, else the message.
std::string LoadBatch(const EvalOptions& o, std::vector<BatchMap>& batch, std::ostream& err) {
  for (const std::string& path : o.MapPaths) {
    // The entry is added before its map is loaded, so after a failure the batch ends in an
    // unfinished one; RunEval returns without using the batch then. The reference `b` is good
    // until the next emplace_back.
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
        // A cell is free or wall as a whole, so the free pixels are the free cells times CellPx *
        // CellPx: 100 free cells of 8 by 8 pixels give 6400. The check has to come before
        // SampleStarts, since N different pixels cannot be drawn from fewer than N.
        const std::size_t freePixels = CellCentreStarts(map).size() * CellPx * CellPx;
        if (o.SampleCount > freePixels) {
          return "--sample " + std::to_string(o.SampleCount) + ": " +
                 (o.MapPaths.size() > 1 ? path + " has" : std::string("the map has")) + " only " +
                 std::to_string(freePixels) + " free pixels";
        }
        // The same count and seed go to each map of the batch.
        b.Starts = SampleStarts(map, o.SampleCount, o.Seed);
        break;
      }
    }
    // The division turns the target pixel into its cell: pixel 20 lies in cell 2. A target in a
    // wall is a warning and no error, so the walks still run and are reported.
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
    case OutputFormat::Markdown:
      break;  // scenario runs only
  }
  return {};
}

// Walks every walker from every start of every map; `results` keeps the last map's, per walker.
BatchReport WalkBatch(const EvalOptions& o, const std::vector<BatchMap>& batch,
                      std::vector<std::vector<StartResult>>& results, std::ostream& err) {
  // Counted before the first walk so that the bar's full length stays fixed: two maps with 100 and
  // 50 starts and two walkers make 300 walks.
  std::size_t total = 0;
  for (const BatchMap& b : batch) total += b.Starts.size() * o.Walkers.size();
  // hardware_concurrency() may return 0 when the number is unknown; max makes that one thread.
  const unsigned threads =
      o.Threads != 0 ? o.Threads : std::max(1u, std::thread::hardware_concurrency());
  ProgressBar progress(err);
  BatchReport report{o.StartMode, o.Seed, {}, {}, o.Walkers, {}};
  // Keeps the single results per walker over the whole batch, because a median or percentile of
  // all maps cannot be worked out from those of the separate maps.
  std::vector<std::vector<StartResult>> pooled(o.Walkers.size());
  std::size_t done = 0;
  for (const BatchMap& b : batch) {
    // The reference `m` is valid until the next emplace_back, and it is not used beyond this pass
    // of the loop.
    MapReport& m =
        report.Maps.emplace_back(MapReport{b.Path, {b.Map->TargetX, b.Map->TargetY}, {}, {}});
    results.assign(o.Walkers.size(), {});
    for (std::size_t w = 0; w < o.Walkers.size(); ++w) {
      // The callback's count starts afresh for each call, so `done` adds the walks of the finished
      // calls: 20 walks into the second walker, after a first one with 100 starts, shows 120.
      results[w] = EvaluateRoutes(
          *b.Map, b.Starts, threads, [&](std::size_t d, std::size_t) { progress(done + d, total); },
          o.Walkers[w]);
      done += b.Starts.size();
      m.ByWalker.push_back(Summarise(results[w]));
      pooled[w].insert(pooled[w].end(), results[w].begin(), results[w].end());
    }
    // The plain summary is the first walker's, and so is Overall below; both need at least one
    // walker in the list.
    m.Summary = m.ByWalker.front();
  }
  for (const std::vector<StartResult>& p : pooled) report.OverallByWalker.push_back(Summarise(p));
  report.Overall = report.OverallByWalker.front();
  return report;
}

}  // namespace

int RunEval(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ParseResult parsed = ParseEvalArgs(args);
  // An empty Options is a usage error, and nothing has been loaded or printed to `out` at this
  // point.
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
  // Leaves before LoadBatch, as MapPaths still names the default map, which a scenario run must
  // not walk.
  if (!o.ScenarioPath.empty()) return RunScenarioEval(o, out, err);

  std::vector<BatchMap> batch;
  if (const std::string error = LoadBatch(o, batch, err); !error.empty()) {
    err << kProgram << ": " << error << "\n";
    return kExitBadInput;
  }
  // A heat map that cannot be written is known before the walks, not after them.
  for (const Walker w : o.Walkers) {
    // Each walker's path is worked out by the same call here and after the walks, so the file
    // tried now is the one written later.
    const std::string path = HeatmapPathFor(o.HeatmapPath, w, o.Walkers);
    if (std::string error; !o.HeatmapPath.empty() && !CheckHeatmapWritable(path, error)) {
      err << kProgram << ": " << error << "\n";
      return kExitBadInput;
    }
  }
  std::vector<std::vector<StartResult>> results;  // of the last map, per walker
  const BatchReport report = WalkBatch(o, batch, results, err);

  // The report first: the walks' results are kept even when the picture fails after all.
  out << ReportText(o, report);
  if (o.HeatmapPath.empty()) return kExitOk;
  // Held until the function returns, so that an application object made here outlives the drawing
  // and saving in the loop.
  const std::unique_ptr<QGuiApplication> app = GuiApplicationIfNone();
  for (std::size_t w = 0; w < o.Walkers.size(); ++w) {
    std::string error;
    const std::string path = HeatmapPathFor(o.HeatmapPath, o.Walkers[w], o.Walkers);
    // `results` belongs to the last map and the picture to the first; they match because
    // CheckCombination allows a heat map with one map only. If a later walker's picture fails,
    // those saved before it stay on disk.
    if (!SaveHeatmapPng(RenderHeatmap(*batch.front().Map, results[w]), path, error)) {
      err << kProgram << ": " << error << "\n";
      return kExitBadInput;
    }
  }
  return kExitOk;
}

}  // namespace contournav::eval
