#include "eval/eval_cli.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <thread>

#include "eval/heatmap.h"
#include "eval/pixel_graph.h"
#include "precalc/precalc.h"

namespace contournav::eval {
namespace {

constexpr const char* kProgram = "contournav-eval";
constexpr unsigned kMaxThreads = 256;

}  // namespace

bool ParseTarget(std::string_view text, RouteStart& target) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  return ParseNumber<int32_t>(text.substr(0, comma), 0, kMapPx - 1, target.x) &&
         ParseNumber<int32_t>(text.substr(comma + 1), 0, kMapPx - 1, target.y);
}

namespace {

ParseResult Fail(std::string message) {
  return {std::nullopt, std::move(message)};
}

std::string StartModeText(const EvalOptions& o, std::size_t starts) {
  switch (o.startMode) {
    case StartMode::CellCentres:
      return "cell centres";
    case StartMode::AllPixels:
      return "all free pixels";
    case StartMode::Sample:
      return "sample of " + std::to_string(starts) + " free pixels, seed " + std::to_string(o.seed);
  }
  return {};
}

std::string Fixed(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  return buf;
}

double Percent(std::size_t part, std::size_t whole) {
  return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

std::string JsonString(const std::string& text) {
  std::string s = "\"";
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      s += '\\';
      s += c;
    } else if (u < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", u);
      s += buf;
    } else {
      s += c;
    }
  }
  return s + "\"";
}

void PrintTable(std::ostream& out, const EvalOptions& o, const GridMap& map, const Summary& s) {
  auto row = [&](const char* name, std::size_t count) {
    out << name << Fixed(Percent(count, s.starts), 2) << " %  (" << count << ")\n";
  };
  out << "map          " << o.mapPath << "\n"
      << "target       " << map.TargetX << "," << map.TargetY << "\n"
      << "starts       " << s.starts << " (" << StartModeText(o, s.starts) << ")\n";
  row("arrived      ", s.arrived);
  row("gave up      ", s.gaveUp);
  row("stopped      ", s.stopped);
  out << "route length / shortest length, " << s.measured << " arrived routes\n";
  if (s.measured == 0) {
    out << "  (none)\n";
    return;
  }
  out << "  median     " << Fixed(s.median, 3) << "\n"
      << "  95th pct   " << Fixed(s.p95, 3) << "\n"
      << "  max        " << Fixed(s.max, 3) << "\n";
}

void PrintJson(std::ostream& out, const EvalOptions& o, const GridMap& map, const Summary& s) {
  const char* mode = o.startMode == StartMode::CellCentres ? "cells"
                     : o.startMode == StartMode::AllPixels ? "all"
                                                           : "sample";
  out << "{\"map\": " << JsonString(o.mapPath) << ", \"target\": [" << map.TargetX << ", "
      << map.TargetY << "], \"start_mode\": \"" << mode << "\"";
  if (o.startMode == StartMode::Sample) out << ", \"seed\": " << o.seed;
  out << ", \"starts\": " << s.starts << ", \"arrived\": " << s.arrived
      << ", \"gave_up\": " << s.gaveUp << ", \"stopped\": " << s.stopped
      << ", \"arrived_pct\": " << Fixed(Percent(s.arrived, s.starts), 2)
      << ", \"gave_up_pct\": " << Fixed(Percent(s.gaveUp, s.starts), 2)
      << ", \"stopped_pct\": " << Fixed(Percent(s.stopped, s.starts), 2)
      << ", \"ratio\": {\"routes\": " << s.measured;
  if (s.measured == 0) {
    out << ", \"median\": null, \"p95\": null, \"max\": null}}\n";
  } else {
    out << ", \"median\": " << Fixed(s.median, 4) << ", \"p95\": " << Fixed(s.p95, 4)
        << ", \"max\": " << Fixed(s.max, 4) << "}}\n";
  }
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

std::string UsageText() {
  return "Usage: contournav-eval [MAP] [options]\n"
         "Walks the route from many starts to the target of MAP (default wendmap.dat) and\n"
         "compares every route with the shortest route under the same one-pixel moves.\n"
         "\n"
         "  --target X,Y      target in map pixels 0..543 instead of the file's\n"
         "  --starts cells    start from pixel (8x+4, 8y+4) of every free cell (default)\n"
         "  --starts all      start from every free pixel\n"
         "  --sample N        start from N different free pixels drawn at random\n"
         "  --seed S          seed of --sample (default 1)\n"
         "  --json            print the summary as JSON\n"
         "  --heatmap FILE    write a PNG of the map with every start cell coloured by its\n"
         "                    route length / shortest length\n"
         "  --threads N       worker threads (default: one per hardware thread)\n"
         "  --help            this text\n"
         "\n"
         "Exit status: 0 done, 1 bad map file or target, 2 bad usage.\n";
}

ParseResult ParseEvalArgs(const std::vector<std::string>& args) {
  EvalOptions o;
  bool havePath = false;
  bool haveSeed = false;
  bool startsAll = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--target") {
      RouteStart t;
      if (!value(v) || !ParseTarget(v, t)) {
        return Fail("--target needs X,Y with X and Y map pixels 0..543");
      }
      o.target = t;
    } else if (a == "--starts") {
      if (!value(v) || (v != "cells" && v != "all")) return Fail("--starts needs 'cells' or 'all'");
      startsAll = v == "all";
    } else if (a == "--sample") {
      if (!value(v) || !ParseNumber<std::size_t>(v, 1, kPixelCount, o.sampleCount)) {
        return Fail("--sample needs a number of starts 1..295936");
      }
    } else if (a == "--seed") {
      if (!value(v) || !ParseNumber<uint64_t>(v, 0, UINT64_MAX, o.seed)) {
        return Fail("--seed needs a whole number 0..18446744073709551615");
      }
      haveSeed = true;
    } else if (a == "--heatmap") {
      if (!value(v) || v.empty()) return Fail("--heatmap needs a file name");
      o.heatmapPath = v;
    } else if (a == "--threads") {
      if (!value(v) || !ParseNumber<unsigned>(v, 1, kMaxThreads, o.threads)) {
        return Fail("--threads needs a number 1..256");
      }
    } else if (!a.empty() && a[0] == '-') {
      return Fail("unknown option '" + a + "'");
    } else if (havePath) {
      return Fail("more than one map file given: '" + o.mapPath + "' and '" + a + "'");
    } else {
      o.mapPath = a;
      havePath = true;
    }
  }
  if (startsAll && o.sampleCount != 0) return Fail("--starts all and --sample exclude each other");
  if (haveSeed && o.sampleCount == 0) return Fail("--seed needs --sample");
  if (startsAll) o.startMode = StartMode::AllPixels;
  if (o.sampleCount != 0) o.startMode = StartMode::Sample;
  return {o, {}};
}

std::string LoadErrorText(LoadResult result, const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  switch (result) {
    case LoadResult::Loaded:
      return {};
    case LoadResult::NotOpened:
      if (!fs::exists(path, ec)) return path + ": no such file";
      if (fs::is_directory(path, ec)) return path + ": a folder, not a map file";
      return path + ": cannot be read";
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

std::string PrepareMap(const EvalOptions& options, GridMap& map) {
  const LoadResult loaded = LoadMapFile(map, options.mapPath);
  if (loaded != LoadResult::Loaded) return LoadErrorText(loaded, options.mapPath);
  if (options.target) {
    map.TargetX = options.target->x;
    map.TargetY = options.target->y;
  }
  if (map.TargetX == -1) return options.mapPath + ": no target set; give one with --target X,Y";
  switch (Precalculate(map)) {
    case Connectivity::AllWalls:
      return options.mapPath + ": Сплошные стены, нет пустого пространства!";
    case Connectivity::NotSimplyConnected:
      return options.mapPath + ": Пустое пространство не односвязно!";
    case Connectivity::Passes:
      break;
  }
  return {};
}

int RunEval(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ParseResult parsed = ParseEvalArgs(args);
  if (!parsed.options) {
    err << kProgram << ": " << parsed.error << "\nTry '" << kProgram << " --help'.\n";
    return kExitUsage;
  }
  const EvalOptions& o = *parsed.options;
  if (o.help) {
    out << UsageText();
    return kExitOk;
  }

  auto map = std::make_unique<GridMap>();
  if (const std::string error = PrepareMap(o, *map); !error.empty()) {
    err << kProgram << ": " << error << "\n";
    return kExitBadInput;
  }

  std::vector<RouteStart> starts;
  switch (o.startMode) {
    case StartMode::CellCentres:
      starts = CellCentreStarts(*map);
      break;
    case StartMode::AllPixels:
      starts = FreePixelStarts(*map);
      break;
    case StartMode::Sample: {
      const std::size_t freePixels = CellCentreStarts(*map).size() * CellPx * CellPx;
      if (o.sampleCount > freePixels) {
        err << kProgram << ": --sample " << o.sampleCount << ": the map has only " << freePixels
            << " free pixels\n";
        return kExitBadInput;
      }
      starts = SampleStarts(*map, o.sampleCount, o.seed);
      break;
    }
  }
  if (!IsFree(*map, map->TargetX / CellPx, map->TargetY / CellPx)) {
    err << kProgram << ": warning: the target lies in a wall cell, so every walk stops at once\n";
  }

  const unsigned threads =
      o.threads != 0 ? o.threads : std::max(1u, std::thread::hardware_concurrency());
  ProgressBar progress(err);
  const std::vector<StartResult> results =
      EvaluateRoutes(*map, starts, threads, [&](std::size_t d, std::size_t t) { progress(d, t); });
  const Summary summary = Summarise(results);

  if (!o.heatmapPath.empty()) {
    const std::unique_ptr<QGuiApplication> app = GuiApplicationIfNone();
    std::string error;
    if (!SaveHeatmapPng(RenderHeatmap(*map, results), o.heatmapPath, error)) {
      err << kProgram << ": " << error << "\n";
      return kExitBadInput;
    }
  }
  if (o.json) {
    PrintJson(out, o, *map, summary);
  } else {
    PrintTable(out, o, *map, summary);
  }
  return kExitOk;
}

}  // namespace contournav::eval
