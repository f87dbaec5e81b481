// contournav-makemap: writes a map file of one of the example kinds, so that contournav-eval can
// be run on reproducible maps without painting them in the window.
//
//   contournav-makemap KIND FILE [--seed S] [--target X,Y]
//
// The file is what the window's Save writes in move mode: the map, its computed records and the
// target (by default the middle target of MakeExampleMap).
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "eval/eval_cli.h"
#include "eval/example_maps.h"
#include "map/map_file.h"

namespace {

using contournav::GridMap;

void PrintUsage() {
  std::cerr << "Usage: contournav-makemap KIND FILE [--seed S] [--target X,Y]\nKIND:";
  for (std::string_view k : contournav::eval::kExampleKinds) std::cerr << " " << k;
  std::cerr << "\n(maze and random use --seed, default 1)\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    PrintUsage();
    return 2;
  }
  const std::string_view kind = argv[1];
  const std::string path = argv[2];
  uint32_t seed = 1;
  contournav::eval::RouteStart target{-1, -1};
  for (int i = 3; i < argc; ++i) {
    const std::string_view a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--seed" && hasValue &&
        contournav::eval::ParseNumber<uint32_t>(argv[i + 1], 0, UINT32_MAX, seed)) {
      ++i;
    } else if (a == "--target" && hasValue && contournav::eval::ParseTarget(argv[i + 1], target)) {
      ++i;
    } else {
      std::cerr << "contournav-makemap: bad argument '" << a << "'\n";
      PrintUsage();
      return 2;
    }
  }

  auto map = std::make_unique<GridMap>();
  if (!contournav::eval::MakeExampleMap(kind, seed, *map)) {
    std::cerr << "contournav-makemap: unknown kind '" << kind << "'\n";
    PrintUsage();
    return 2;
  }
  if (target.x >= 0) {
    map->TargetX = target.x;
    map->TargetY = target.y;
  }
  if (contournav::SaveMapFile(*map, path) != contournav::SaveResult::Saved) {
    std::cerr << "contournav-makemap: cannot write '" << path << "'\n";
    return 1;
  }
  std::cout << path << ": " << kind << ", target " << map->TargetX << "," << map->TargetY
            << ", contour " << map->ContourLength << " edges\n";
  return 0;
}
