// contournav-makemap: writes a map file that contournav-eval and the window can load, either of one
// of the example kinds or imported from a map of the standard benchmark sets (map_import.h).
//
//   contournav-makemap KIND FILE [--seed S] [--target X,Y]
//   contournav-makemap --from SOURCE.map FILE [--window X,Y,W,H] [--scale K|1/K]
//                      [--free-fraction F] [--allow-small] [--target X,Y]
//   contournav-makemap --scenarios SOURCE.map OUT.map.scen [--seed S] [--per-bucket N]
//                      [--max-buckets B]
//
// The map file is what the window's Save writes in move mode: the map, its computed records and
// the target (by default the middle target of MakeExampleMap, or CentreTarget for an import). The
// scenario file lists problems on the source map at its own size (scenario_maker.h).
// Exit status: 0 written, 1 bad input (nothing written), 2 bad usage.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "eval/eval_cli.h"
#include "eval/import_words.h"
#include "eval/scenario_maker.h"
#include "files/file_reader.h"
#include "files/file_writer.h"
#include "import/map_import.h"
#include "import/map_text.h"
#include "map/map_file.h"
#include "maps/example_maps.h"

namespace {

using contournav::GridMap;
using contournav::ImportError;
using contournav::ImportMovingAiFile;
using contournav::ImportOptions;
using contournav::ImportResult;
using contournav::kInteriorSide;
using contournav::kMaxSourceSide;
using contournav::RouteStart;
using contournav::SourceWindow;
namespace eval = contournav::eval;

// Also the status when the output cannot be written, not just when the source is bad.
constexpr int kExitBadInput = 1;
constexpr int kExitUsage = 2;

// Hands back the exit status so that a caller can report and leave in one statement, `return
// UsageError(...)`.
int UsageError(const std::string& message) {
  std::cerr << "contournav-makemap: " << message << "\nTry 'contournav-makemap --help'.\n";
  return kExitUsage;
}

// "X,Y,W,H" with X, Y >= 0 and W, H >= 1.
std::optional<SourceWindow> ParseWindow(const QString& text) {
  // split keeps empty parts, so "1,2,3,4," makes five parts and is refused by the count, as is
  // "1,2,3".
  const QStringList parts = text.split(',');
  if (parts.size() != 4) return std::nullopt;
  int32_t v[4];
  for (int i = 0; i < 4; ++i) {
    // Parts 0 and 1 (X, Y) start from 0, parts 2 and 3 (W, H) from 1. Each number is bounded by
    // itself; whether X + W and Y + H stay inside the map is known once the source has been read,
    // and the importer then answers with WindowOutside.
    if (!eval::ParseNumber<int32_t>(parts[i].toStdString(), i < 2 ? 0 : 1, kMaxSourceSide, v[i])) {
      return std::nullopt;
    }
  }
  return SourceWindow{v[0], v[1], v[2], v[3]};
}

// "K" (down by K) or "1/K" (up by K).
bool ParseScale(const QString& text, ImportOptions& options) {
  // "8" gives Scale 8 going down, "1/8" gives Scale 8 with Upsample set. rfind with position 0 can
  // match at the start only, so it works as a starts-with test. `options` is written after the
  // number has passed, so a refused text leaves it as it was.
  const std::string s = text.toStdString();
  const bool up = s.rfind("1/", 0) == 0;
  int32_t k = 0;
  // Up-sampling turns one source cell into K x K cells, so a K above the interior's side could not
  // fit even a single cell.
  const int32_t top = up ? kInteriorSide : kMaxSourceSide;
  if (!eval::ParseNumber<int32_t>(up ? s.substr(2) : s, 1, top, k)) return false;
  options.Scale = k;
  options.Upsample = up;
  return true;
}

// Saves the map file, or says on stderr why it could not.
bool WriteMap(const GridMap& map, const std::string& path) {
  const contournav::SaveOutcome saved = contournav::SaveMapFile(map, path);
  if (saved == contournav::SaveResult::Saved) return true;
  std::cerr << "contournav-makemap: cannot write '" << path
            << "': " << eval::FileProblemText(saved.Problem) << "\n";
  return false;
}

// One object holds the option definitions, and main registers them with the parser from it. A new
// option needs a member here, an entry in main's addOptions list and, where it belongs to one
// command, a place in Run's lists of options that do not go together.
struct Options {
  QCommandLineOption From{"from", "Import the Moving AI map SOURCE instead of a KIND.", "SOURCE"};
  QCommandLineOption Window{"window", "With --from: use source cells X..X+W-1, Y..Y+H-1.",
                            "X,Y,W,H"};
  QCommandLineOption Scale{"scale",
                           "With --from: down-sample by K, or up-sample by K with 1/K "
                           "(default: the smallest K that fits 66 x 66 cells).",
                           "K"};
  QCommandLineOption FreeFraction{
      "free-fraction", "With --from: a block is free when this share is passable (default 0.5).",
      "F"};
  // Without a value name the parser treats this option as a plain switch, so Import asks just
  // whether it is set.
  QCommandLineOption AllowSmall{
      "allow-small",
      "With --from: write the map even when it keeps almost nothing of the source's free area."};
  QCommandLineOption Seed{
      "seed", "Seed of the maze and random kinds, or of the scenarios (default 1).", "S"};
  QCommandLineOption Scenarios{
      "scenarios", "Write a scenario file for the Moving AI map SOURCE (at its own size) instead.",
      "SOURCE"};
  QCommandLineOption PerBucket{"per-bucket",
                               "With --scenarios: problems in each bucket (default 10).", "N"};
  QCommandLineOption MaxBuckets{
      "max-buckets", "With --scenarios: at most buckets 0..B-1 (default: all the map has).", "B"};
  QCommandLineOption Target{"target", "Target in map pixels 0..543.", "X,Y"};
};

// Checks its options before it opens the source, so a usage error (status 2) is reported without
// any file being read or written. Flags that are not given leave the defaults of ImportOptions in
// place.
int Import(const QCommandLineParser& parser, const Options& o, const std::string& path) {
  ImportOptions options;
  if (parser.isSet(o.Window)) {
    // An empty optional after a given --window means the text was refused. Leaving here keeps it
    // from reaching the importer as if no window had been asked for.
    options.Window = ParseWindow(parser.value(o.Window));
    if (!options.Window) return UsageError("--window needs X,Y,W,H (W and H at least 1)");
  }
  if (parser.isSet(o.Scale) && !ParseScale(parser.value(o.Scale), options)) {
    return UsageError("--scale needs K or 1/K with K a whole number from 1");
  }
  if (parser.isSet(o.FreeFraction)) {
    bool ok = false;
    options.FreeFraction = parser.value(o.FreeFraction).toDouble(&ok);
    if (!ok || !(options.FreeFraction > 0 && options.FreeFraction <= 1)) {
      return UsageError("--free-fraction needs a number above 0 and at most 1");
    }
  }
  options.AllowSmall = parser.isSet(o.AllowSmall);
  if (parser.isSet(o.Target)) {
    RouteStart t;
    if (!eval::ParseTarget(parser.value(o.Target).toStdString(), t)) {
      return UsageError("--target needs X,Y with X and Y map pixels 0..543");
    }
    options.Target = t;
  }
  const std::string source = parser.value(o.From).toStdString();
  auto map = std::make_unique<GridMap>();
  const ImportResult r = ImportMovingAiFile(source, options, *map);
  if (r.Error != ImportError::None) {
    std::cerr << "contournav-makemap: " << source << ": " << eval::ImportFailureText(r) << "\n";
    return kExitBadInput;
  }
  if (!WriteMap(*map, path)) return kExitBadInput;
  // Printed after the file has been saved, so a success message on stdout means that the map was
  // written. The report text ends its own last line, which puts "target" on a new one.
  std::cout << path << ": imported from " << source << "\n"
            << eval::ImportReportText(r.Report) << "target " << map->TargetX << "," << map->TargetY
            << ", contour " << map->ContourLength << " edges\n";
  return 0;
}

// Makes one of the built-in kinds. The seed stays 1 unless --seed is given and has 32 bits here,
// while Scenarios takes one of 64 bits.
int Example(const QCommandLineParser& parser, const Options& o, const std::string& kind,
            const std::string& path) {
  uint32_t seed = 1;
  if (parser.isSet(o.Seed) &&
      !eval::ParseNumber<uint32_t>(parser.value(o.Seed).toStdString(), 0, UINT32_MAX, seed)) {
    return UsageError("--seed needs a whole number 0..4294967295");
  }
  // -1 stands for "no --target given"; map pixels start at 0, so a parsed target cannot be
  // mistaken for it.
  RouteStart target{-1, -1};
  if (parser.isSet(o.Target) && !eval::ParseTarget(parser.value(o.Target).toStdString(), target)) {
    return UsageError("--target needs X,Y with X and Y map pixels 0..543");
  }
  auto map = std::make_unique<GridMap>();
  // MakeExampleMap itself decides which names are kinds, so a wrong name comes to light here,
  // after the options have been checked. It counts as bad usage (status 2), not as bad input.
  if (!contournav::maps::MakeExampleMap(kind, seed, *map))
    return UsageError("unknown kind '" + kind + "'");
  // Has to follow MakeExampleMap, which sets a target of its own that would otherwise replace the
  // user's.
  if (target.X >= 0) {
    map->TargetX = target.X;
    map->TargetY = target.Y;
  }
  if (!WriteMap(*map, path)) return kExitBadInput;
  std::cout << path << ": " << kind << ", target " << map->TargetX << "," << map->TargetY
            << ", contour " << map->ContourLength << " edges\n";
  return 0;
}

// Reads and parses the Moving AI map `source`, or says on stderr why it could not.
bool ReadSource(const std::string& source, contournav::SourceGrid& grid) {
  std::string text;
  if (const auto p = contournav::ReadRegularFile(source, contournav::kMaxMapTextBytes, text);
      p != contournav::FileProblem::None) {
    // Wraps the file problem in an ImportResult so that an unreadable source is worded just as it
    // is for --from.
    ImportResult r;
    r.Error = ImportError::NotOpened;
    r.Problem = p;
    std::cerr << "contournav-makemap: " << source << ": " << eval::ImportFailureText(r) << "\n";
    return false;
  }
  // `grid` is meant for use only when this function returns true; the caller stops on false.
  const contournav::MapTextResult parsed = contournav::ParseMovingAiMap(text, grid);
  if (parsed.Error == contournav::MapTextError::None) return true;
  std::cerr << "contournav-makemap: " << source << ": " << eval::MapTextErrorText(parsed) << "\n";
  return false;
}

// Works in the order check options, read the source, draw, build the whole text in memory, write.
// The output path is not touched until the text is complete, so a bad source or an empty draw
// leaves an existing file alone.
int Scenarios(const QCommandLineParser& parser, const Options& o, const std::string& path) {
  eval::ScenarioDrawOptions options;
  if (parser.isSet(o.Seed) && !eval::ParseNumber<uint64_t>(parser.value(o.Seed).toStdString(), 0,
                                                           UINT64_MAX, options.Seed)) {
    return UsageError("--seed needs a whole number 0..18446744073709551615");
  }
  if (parser.isSet(o.PerBucket) &&
      !eval::ParseNumber<int32_t>(parser.value(o.PerBucket).toStdString(), 1, 100000,
                                  options.PerBucket)) {
    return UsageError("--per-bucket needs a whole number 1..100000");
  }
  if (parser.isSet(o.MaxBuckets) &&
      !eval::ParseNumber<int32_t>(parser.value(o.MaxBuckets).toStdString(), 1, INT32_MAX,
                                  options.MaxBuckets)) {
    return UsageError("--max-buckets needs a whole number from 1");
  }
  const std::string source = parser.value(o.Scenarios).toStdString();
  contournav::SourceGrid grid;
  if (!ReadSource(source, grid)) return kExitBadInput;
  const std::vector<eval::DrawnProblem> problems = eval::DrawScenario(grid, options);
  // Besides the message, this guards problems.back() in the closing line, which must not be called
  // on an empty vector.
  if (problems.empty()) {
    std::cerr << "contournav-makemap: " << source
              << ": no bucket can be filled: too few passable cells are connected\n";
    return kExitBadInput;
  }
  // The scenario text gets the bare file name: for "maps/a/b.map" it is "b.map", so the folder
  // given on the command line does not end up in the file.
  const std::string text = eval::ScenarioFileText(
      problems, std::filesystem::path(source).filename().string(), grid.Width, grid.Height);
  // A view of the characters as bytes, not a copy; `text` has to stay alive and unchanged until
  // the write has returned.
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const contournav::SaveOutcome saved =
      contournav::WriteFileReplacing(path, std::span<const uint8_t>(bytes, text.size()));
  if (saved != contournav::SaveResult::Saved) {
    std::cerr << "contournav-makemap: cannot write '" << path
              << "': " << eval::FileProblemText(saved.Problem) << "\n";
    return kExitBadInput;
  }
  // Takes the last problem's bucket as the highest one, which relies on DrawScenario returning the
  // problems in bucket order.
  std::cout << path << ": buckets 0 to " << problems.back().Bucket << ", " << options.PerBucket
            << " problems each, on " << source << " (" << grid.Width << " x " << grid.Height
            << " cells)\n";
  return 0;
}

// The command the parsed arguments name: a scenario file, an import or an example kind.
int Run(const QCommandLineParser& parser, const Options& o) {
  // The order of the tests matters: --scenarios is settled first, then --from, and what remains is
  // an example kind. Each step refuses options that belong to another command instead of ignoring
  // them, so a misplaced flag ends with status 2 before any file is touched.
  const QStringList args = parser.positionalArguments();
  if (parser.isSet(o.Scenarios)) {
    // --seed, --per-bucket and --max-buckets are left out because Scenarios reads them. The list
    // holds pointers, so the loop does not copy the options.
    for (const QCommandLineOption* other :
         {&o.From, &o.Window, &o.Scale, &o.FreeFraction, &o.AllowSmall, &o.Target}) {
      if (parser.isSet(*other)) {
        // names() has one entry for these options, the long name, so the message shows the flag as
        // the user types it.
        return UsageError("--" + other->names().front().toStdString() +
                          " does not go with --scenarios");
      }
    }
    if (args.size() != 1) return UsageError("--scenarios needs exactly one FILE to write");
    return Scenarios(parser, o, args[0].toStdString());
  }
  // From here on --scenarios is known to be absent, so the two options that only Scenarios reads
  // have nothing to act on.
  for (const QCommandLineOption* only : {&o.PerBucket, &o.MaxBuckets}) {
    if (parser.isSet(*only)) {
      return UsageError("--" + only->names().front().toStdString() + " needs --scenarios");
    }
  }
  if (parser.isSet(o.From)) {
    if (args.size() != 1) return UsageError("--from needs exactly one FILE to write, and no KIND");
    // --from together with --scenarios has been refused above, so a seed given here could only
    // have been meant for an example kind.
    if (parser.isSet(o.Seed)) return UsageError("--seed applies to the example kinds only");
    return Import(parser, o, args[0].toStdString());
  }
  // --target is not listed since Example reads it too, and --seed is not since it belongs to the
  // kinds.
  for (const QCommandLineOption* only : {&o.Window, &o.Scale, &o.FreeFraction, &o.AllowSmall}) {
    if (parser.isSet(*only)) {
      return UsageError("--" + only->names().front().toStdString() + " needs --from");
    }
  }
  if (args.size() != 2) return UsageError("needs KIND FILE, or --from SOURCE FILE");
  return Example(parser, o, args[0].toStdString(), args[1].toStdString());
}

}  // namespace

// The application object has to exist before QCoreApplication::arguments() is called below.
// Everything after that is parsing; Run picks the command and its result becomes the exit status.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("contournav-makemap");
  QCoreApplication::setApplicationVersion(CONTOURNAV_VERSION);
  QString kinds;
  // The help text lists the kinds from kExampleKinds, so it follows that table. Data and size are
  // passed together because a string_view need not end in a null character.
  for (std::string_view k : contournav::maps::kExampleKinds)
    kinds += " " + QString::fromUtf8(k.data(), static_cast<qsizetype>(k.size()));
  QCommandLineParser parser;
  parser.setApplicationDescription("Writes a map file ready for contournav-eval and the window.");
  parser.addPositionalArgument("KIND", "Example kind:" + kinds + " (not with --from).", "[KIND]");
  parser.addPositionalArgument("FILE", "The map file to write.");
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const Options o;
  // An option missing from this list would be unknown on the command line, and isSet would answer
  // false for it with a warning from Qt.
  parser.addOptions({o.From, o.Window, o.Scale, o.FreeFraction, o.AllowSmall, o.Seed, o.Target,
                     o.Scenarios, o.PerBucket, o.MaxBuckets});
  // parse() is used instead of process(), which would print its own message and exit with status
  // 1; this way a parsing error gets the tool's wording and status 2. The price is that --help and
  // --version must be handled by hand below.
  if (!parser.parse(QCoreApplication::arguments())) {
    return UsageError(parser.errorText().toStdString());
  }
  // showHelp and showVersion end the program themselves, so Run is not reached after either, and
  // with both flags given the help wins. They come before Run's argument checks, so "--help" works
  // without KIND and FILE.
  if (parser.isSet(help)) parser.showHelp(0);
  if (parser.isSet(version)) parser.showVersion();

  return Run(parser, o);
}
