// The program's route walk against planning the shortest path with Boost.Graph's A*, on the same
// maps and the same start and target pairs.
//
// Without arguments: per map kind (the example maps of contournav-makemap, target in the middle) 32
// starts are drawn from the free pixels with a fixed seed. With map files after Google Benchmark's
// own flags (astar_bench [--benchmark_...] MAP.dat...), one benchmark per file instead, its target
// the file's and its starts the centre pixel of every free cell, the starts of contournav-eval's
// default, so the pairs are the ones whose route quality contournav-eval reports. One iteration
// walks every pair with the NavigateStep loop (WalkRoute without drawing, the window's walk) and
// searches every pair with A* on the implicit 8-connected free pixel graph, to any free pixel of
// the arrival box (AStarToBox). Before timing, every A* length is checked against the
// navigation's breadth-first search.
//
// Counters: walk_us and astar_us, the mean thread CPU time per pair; walk/astar, the ratio of the
// total times; walk/astar_arrived, the same over the pairs where the walk arrives; arrived, the
// share of pairs where the walk arrives; len_ratio_med, the median route length / A* length over
// those.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "eval/astar_to_box.h"
#include "eval/eval_cli.h"
#include "eval/route_eval.h"
#include "maps/example_maps.h"

namespace contournav::eval {
namespace {

constexpr std::size_t kPairs = 32;
constexpr uint64_t kStartSeed = 1;

// CPU time of the calling thread: on a machine shared with other work, wall time would charge
// their share to whichever search happened to run.
double ThreadCpuNs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e9 + static_cast<double>(ts.tv_nsec);
}

struct BenchMap {
  std::unique_ptr<GridMap> Map = std::make_unique<GridMap>();
  std::vector<RouteStart> Starts;
};

std::map<std::string, BenchMap>& Maps() {
  static std::map<std::string, BenchMap> maps;
  return maps;
}

const BenchMap& GetMap(const std::string& name) {
  return Maps().at(name);
}

void BM_WalkVsAStar(benchmark::State& state, const std::string& kind) {
  const BenchMap& m = GetMap(kind);
  AStarToBox astar(*m.Map);
  const std::vector<int32_t> shortest =
      ShortestStepsToArrival(*m.Map, m.Map->TargetX, m.Map->TargetY);
  std::vector<double> lengthRatios;
  for (const RouteStart& s : m.Starts) {
    if (astar.Search(s.X, s.Y) != shortest[PixelIndex(s.X, s.Y)]) {
      state.SkipWithError("A* length differs from the breadth-first search");
      return;
    }
    const RouteResult w = WalkRoute(*m.Map, s.X, s.Y);
    if (w.Outcome == RouteOutcome::Arrived) {
      lengthRatios.push_back(LengthRatio({s, w.Outcome, w.Steps, shortest[PixelIndex(s.X, s.Y)]}));
    }
  }

  double walkNs = 0;
  double astarNs = 0;
  double walkArrivedNs = 0;
  double astarArrivedNs = 0;
  for (auto _ : state) {
    for (const RouteStart& s : m.Starts) {
      const double t0 = ThreadCpuNs();
      const RouteResult w = WalkRoute(*m.Map, s.X, s.Y);
      const double t1 = ThreadCpuNs();
      const int32_t steps = astar.Search(s.X, s.Y);
      const double t2 = ThreadCpuNs();
      benchmark::DoNotOptimize(w);
      benchmark::DoNotOptimize(steps);
      const double walk = t1 - t0;
      const double search = t2 - t1;
      walkNs += walk;
      astarNs += search;
      if (w.Outcome == RouteOutcome::Arrived) {
        walkArrivedNs += walk;
        astarArrivedNs += search;
      }
    }
  }
  const double searches =
      static_cast<double>(state.iterations()) * static_cast<double>(m.Starts.size());
  std::sort(lengthRatios.begin(), lengthRatios.end());
  state.counters["walk_us"] = walkNs / searches / 1000.0;
  state.counters["astar_us"] = astarNs / searches / 1000.0;
  state.counters["walk/astar"] = walkNs / astarNs;
  state.counters["walk/astar_arrived"] = astarArrivedNs > 0 ? walkArrivedNs / astarArrivedNs : 0;
  state.counters["arrived"] =
      static_cast<double>(lengthRatios.size()) / static_cast<double>(m.Starts.size());
  state.counters["len_ratio_med"] = lengthRatios.empty() ? 0 : NearestRank(lengthRatios, 0.5);
  state.counters["pairs"] = static_cast<double>(m.Starts.size());
}

void Register(const std::string& name) {
  benchmark::RegisterBenchmark(("BM_WalkVsAStar/" + name).c_str(), [name](benchmark::State& state) {
    BM_WalkVsAStar(state, name);
  })->Unit(benchmark::kMillisecond);
}

// The example kinds, as contournav-makemap writes them.
void AddExampleMaps() {
  for (const char* kind : {"open", "comb", "maze", "spiral", "pillars", "random"}) {
    BenchMap& m = Maps()[kind];
    maps::MakeExampleMap(kind, 1, *m.Map);
    m.Starts = SampleStarts(*m.Map, kPairs, kStartSeed);
    Register(kind);
  }
}

// A map file, loaded and checked as contournav-eval does; false with a message when it fails.
bool AddMapFile(const std::string& path) {
  const std::string name = std::filesystem::path(path).stem().string();
  if (Maps().count(name) != 0) {
    std::cerr << "astar_bench: two map files named " << name << "\n";
    return false;
  }
  BenchMap& m = Maps()[name];
  if (const std::string error = PrepareMap(EvalOptions{}, path, *m.Map); !error.empty()) {
    std::cerr << "astar_bench: " << error << "\n";
    return false;
  }
  m.Starts = CellCentreStarts(*m.Map);
  Register(name);
  return true;
}

}  // namespace
}  // namespace contournav::eval

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Google Benchmark has taken its own flags out of argv; what is left names map files.
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] == '-') {
      std::cerr << "astar_bench: unknown flag '" << argv[i] << "'\n"
                << "Usage: astar_bench [--benchmark_...] [MAP.dat...]\n";
      return 2;
    }
    if (!contournav::eval::AddMapFile(argv[i])) return 1;
  }
  if (argc == 1) contournav::eval::AddExampleMaps();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
